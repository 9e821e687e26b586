// The end of a batch that may have been a parameter write: a write that stopped before its last parameter
// (an error, a cancel, a port that went) leaves the device with only part of it, and the user is told which
// parameters it does not hold.
#pragma once

#include "hart/BaseHARTNetwork.h"

#include <QString>

#include <functional>

class THART_Generic;

// Called at every end of a batch on Driver, with the network's status at that end. A parameter write (status
// sys_stat_SendParams or sys_stat_SendSettings) that ended early marks each parameter the device did not
// confirm through MarkNotWritten (number, "Not written!") and names them all in one message; the driver's
// record of the write ends in any case. True when parameters were named.
bool EndOfParameterWrite(THART_Generic* Driver, TSystemStatus Status, bool EndedEarly,
                         const std::function<void(int Number, const QString& Text)>& MarkNotWritten);
