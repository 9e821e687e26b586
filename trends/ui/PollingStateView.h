// How a polling state shows: the colour of a window's polling light and the node window's status text.
#pragma once

#include "hart/HARTPollingList.h"
#include "platform/ui/Graphics.h"

#include <QString>

// Yellow while the answer is awaited, green while it comes in, lime for a good answer, red for none or a
// bad one; clNone (the light off) otherwise.
TColor PollingStateLedColor(TPollingState State);

// The node window's status text for the device named Tag; WaitText is the remaining wait of the waiting
// states. Empty for the states that show no text.
QString PollingStateText(TPollingState State, const QString& Tag, const QString& WaitText);
