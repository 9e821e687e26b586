// The question a window asks when a single-device batch meets an error the engine leaves to the user.
#pragma once

#include "hart/BaseHARTNetwork.h"

#include <QString>

// With rt_errMode_Next the error and, on a line of its own, NextItemQuestion, with Cancel, Retry and Ignore
// (go on with the next item); with any other mode the error alone with Cancel and Retry. Cancel is the
// default. The answer as the engine's mode: Retry rt_errMode_Retry, Ignore rt_errMode_Next, else rt_errMode_End.
TRetryErrorMode AskBatchErrorQuestion(const QString& Error, const QString& NextItemQuestion, TRetryErrorMode Mode);
