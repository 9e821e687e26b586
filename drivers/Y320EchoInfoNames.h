// What the rows of the Y320 family's echo info list are called and in which unit their values stand, in the
// user's language: the device parameters by the names the family's parameter list gives them, the sample-grid
// coefficients and the mirror of the threshold-curve descriptor by what they mean. The driver names its rows
// with them, and the echo data file viewer names the rows of a Y320 file with them, whatever an older program
// wrote into the file.
#pragma once

#include "platform/Types.h"

#include <QString>

// The family's threshold row, at the place of the echo store's default threshold (P29).
constexpr Integer Y320ThresholdInfoNumber = 34;

// The name of the row of parameter aNumber; empty for a number the family does not show.
QString Y320EchoInfoName(Integer aNumber);
// The unit of a row whose value the device sends without a unit code (A/D values, sample positions); empty
// for every other row, whose unit comes with its value.
QString Y320EchoInfoUnit(Integer aNumber);
// Whether the row holds a whole number (a count, a code, an A/D value, a sample position), which is shown
// without decimals.
bool Y320EchoInfoIsWhole(Integer aNumber);
