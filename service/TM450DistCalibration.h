// The TM450's distance calibration arithmetic: from the distances the device measured at two or three known
// target distances, a new mechanics speed and offset of measure. All distances are in millimetres.
#pragma once

#include "platform/Classes.h"

#include <vector>

// The mechanics speed the calibration may give, and the range its edit and the device's parameter take.
inline constexpr double TM450MechanicsSpeedMin = 0.7;
inline constexpr double TM450MechanicsSpeedMax = 9.99;
// The offset of measure the calibration may give (mm).
inline constexpr double TM450OffsetOfMeasureMin = 0;
inline constexpr double TM450OffsetOfMeasureMax = 24000;

// One calibration point: the distance the device measured and the real (target) distance, in mm.
struct TDistCalPoint
{
    double Measured = 0;
    double Real = 0;
};

enum TDistCalError {
    dce_OK,
    // From one point to the next the measured distance decreases.
    dce_MeasuredDecreases,
    // From one point to the next the real distance decreases.
    dce_RealDecreases,
    // The mechanics speed falls outside its range, or cannot be calculated (equal real distances).
    dce_MechanicsSpeed,
    dce_Offset,
};

struct TDistCalResult
{
    TDistCalError Error = dce_OK;
    // The new mechanics speed (0 when it cannot be calculated).
    Single MechanicsSpeed = 0;
    // The new offset of measure in mm (valid only with dce_OK).
    double Offset = 0;
};

// The tolerance of a real distance T (mm): 5 mm below 10000 mm, else T × 0.0005.
double DistCalTolerance(double aRealMM);

// The calculation over the points in their order (minimum, then middle for three points, then maximum) with
// the device's current mechanics speed and offset of measure (mm). Three points use the middle one through
// the average of the three offset errors; any other count uses the first and the last.
TDistCalResult CalculateDistCal(const std::vector<TDistCalPoint>& aPoints, Single aMechanicsSpeed,
                                double aOffsetMM);
