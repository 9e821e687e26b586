/*
 * Derives a new mechanics speed from the ratio of measured to real span, then the offset that fits
 * that speed. Order checks come first, and each failure returns early with its error code.
 */
#include "service/TM450DistCalibration.h"

#include <cmath>

double DistCalTolerance(double aRealMM)
{
    // Both branches meet at 10000 mm, where 10000 × 0.0005 is 5.
    return aRealMM < 10000 ? 5.0 : aRealMM * 0.0005;
}

TDistCalResult CalculateDistCal(const std::vector<TDistCalPoint>& aPoints, Single aMechanicsSpeed, double aOffsetMM)
{
    TDistCalResult result;
    if (aPoints.size() < 2) {
        result.Error = dce_MechanicsSpeed;
        return result;
    }
    for (std::size_t i = 1; i < aPoints.size(); ++i) {
        if (aPoints[i].Measured < aPoints[i - 1].Measured) {
            result.Error = dce_MeasuredDecreases;
            return result;
        }
        if (aPoints[i].Real < aPoints[i - 1].Real) {
            result.Error = dce_RealDecreases;
            return result;
        }
    }
    const TDistCalPoint& first = aPoints.front();
    const TDistCalPoint& last = aPoints.back();
    // Whole millimetres, halves to the even neighbour (the default rounding mode).
    const Single dT = Single(std::nearbyint(last.Real - first.Real));
    const Single dS = Single(std::nearbyint(last.Measured - first.Measured));
    // Equal real distances give no ratio: nothing is calculated, so nothing that is not a number is written.
    if (dT == 0) {
        // The span is already rounded, so real distances up to 0.5 mm apart end here too.
        result.Error = dce_MechanicsSpeed;
        return result;
    }
    const Single k = aMechanicsSpeed * std::fabs(dS / dT);
    result.MechanicsSpeed = k;
    // Equal measured distances give k = 0, which the minimum rejects before the division by k
    // below.
    if (!std::isfinite(k) || k < TM450MechanicsSpeedMin || k > TM450MechanicsSpeedMax) {
        result.Error = dce_MechanicsSpeed;
        return result;
    }
    const double r = double(aMechanicsSpeed) / double(k);
    double offset = 0;
    if (aPoints.size() == 3) {
        const auto error = [&](const TDistCalPoint& p) { return (aOffsetMM + p.Measured) * r - aOffsetMM - p.Real; };
        offset = aOffsetMM + (error(first) + error(last) + error(aPoints[1])) / 3;
    } else {
        // With speed 1, offset 100, measured 1000 and 3000, real 500 and 1500: k = 2, r = 0.5,
        // offset = 1100 × 0.5 - 500 = 50.
        offset = (aOffsetMM + first.Measured) * r - first.Real;
    }
    result.Offset = offset;
    if (!std::isfinite(offset) || offset < TM450OffsetOfMeasureMin || offset > TM450OffsetOfMeasureMax)
        result.Error = dce_Offset;
    return result;
}
