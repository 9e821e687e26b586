// Fixed conversions of the raw data of the maker's echo-measuring level transmitters: a 12-bit A/D echo
// sample to an amplitude in dB or to a linear amplitude, a medium temperature to a speed-of-sound factor, the
// device's hardware code (parameter 98) to a distance offset or to an A/D threshold curve, and a distance to
// an echo-map sample index at the fixed sampling period of 97.65625 us. The routines keep no state.
#pragma once

#include "platform/Types.h"

#include <vector>

// Amplitude in dB of an A/D value between the low (parameter 67) and high (parameter 68) A/D references;
// -80 at or below the low reference and with equal references. Only bit 0 of the table number counts, and
// both tables hold the same curve.
double ADValueToDecibel(Word aADValue, Word aLowADRef, Word aHighADRef, Byte aTableNumber = 2);

// Linear amplitude of an A/D value by record 0 or 1 of the fixed table; any other record number reads
// record 0. Where two neighbouring A/D points of a record are equal the routine gives the record's value at
// that point instead of dividing by zero.
double ADValueToLinearAmplitude(Word aADValue, Byte aRecordNumber = 0);

// Speed-of-sound factor of a medium temperature in tenths of degrees Celsius (1.0 at 20.0 degC).
double TemperatureToSoundSpeedFactor(Integer aTemperatureTenthDegC);

// Distance offset in metres of a hardware code; 0 for a code that matches no row.
double HardwareCodeToDistanceOffset(Single aHardwareCode);

// A/D value of the threshold curve of a hardware code at a sample position; in first-value mode the curve's
// first value less 546. 0 for a code without a curve and for negative values.
Word HardwareCodeToADCurveValue(Word aSamplePosition, bool aFirstValueMode, Single aHardwareCode);
// The same curve at sample positions 0 .. aCount - 1 at once (positions past 65535 take the value at 65535),
// for a drawing of a whole echo map: the code is read once, not once a sample. All 0 for a code without a
// curve.
std::vector<Word> HardwareCodeToADCurveValues(Single aHardwareCode, int aCount);

// Sample index of a distance (unit number 0 m, 1 mm, 2 ft, 3 in; any other counts as metres) at the fixed
// sampling period; 0 for a distance of 0.0001 or less, at most 5000.
Integer DistanceToSampleIndex(Byte aUnitNumber, double aDistance, double aAddedDistance, double aHardwareCode,
                              double aSpeedOfSound, double aTemperatureFactor);

// The key of a hardware code as the two hardware-code routines compare it; false when the code has none
// (negative, or not readable).
bool HardwareCodeKey(Single aHardwareCode, Word& aKey);
