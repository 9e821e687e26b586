// The distance calibration arithmetic: the new mechanics speed and offset from two and three points, the
// order check, the range checks, equal real distances, and the tolerance of a real distance.
#include "service/TM450DistCalibration.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TM450DistCalibrationTest, MechanicsSpeedAndOffsetFromTwoAndThreePoints)
{
    // The device reads 10 % short over the span: K = M × 900 / 1000.
    const TDistCalResult two = CalculateDistCal({{1000, 1100}, {1900, 2100}}, 2.0f, 263);
    ASSERT_EQ(two.Error, dce_OK);
    EXPECT_FLOAT_EQ(two.MechanicsSpeed, 1.8f);
    // O = (O_old + S_first) × M / K − T_first.
    EXPECT_NEAR(two.Offset, (263 + 1000) * (2.0 / double(1.8f)) - 1100, 1e-6);

    // Three points: the average of the three offset errors corrects the old offset; a middle point on the
    // line of the other two gives the two-point answer.
    const TDistCalResult onLine = CalculateDistCal({{1000, 1100}, {1450, 1600}, {1900, 2100}}, 2.0f, 263);
    ASSERT_EQ(onLine.Error, dce_OK);
    EXPECT_FLOAT_EQ(onLine.MechanicsSpeed, 1.8f);
    const double r = 2.0 / double(1.8f);
    const auto d = [&](double S, double T) { return (263 + S) * r - 263 - T; };
    EXPECT_NEAR(onLine.Offset, 263 + (d(1000, 1100) + d(1900, 2100) + d(1450, 1600)) / 3, 1e-9);
    const TDistCalResult offLine = CalculateDistCal({{1000, 1100}, {1500, 1600}, {1900, 2100}}, 2.0f, 263);
    ASSERT_EQ(offLine.Error, dce_OK);
    EXPECT_NEAR(offLine.Offset, 263 + (d(1000, 1100) + d(1900, 2100) + d(1500, 1600)) / 3, 1e-9);
    // A middle point measured longer than the line of the others moves the offset up.
    EXPECT_GT(offLine.Offset, onLine.Offset);

    // The spans are whole millimetres, halves to the even neighbour: 900.5 → 900, 1001.5 → 1002.
    const TDistCalResult rounded = CalculateDistCal({{0, 0}, {900.5, 1001.5}}, 1.0f, 0);
    EXPECT_FLOAT_EQ(rounded.MechanicsSpeed, Single(900.0f / 1002.0f));
}

TEST(TM450DistCalibrationTest, ErrorsAndRanges)
{
    struct TCase
    {
        const char* Name;
        std::vector<TDistCalPoint> Points;
        Single Mechanics;
        double Offset;
        TDistCalError Expected;
        Single ExpectedK;
    };
    const std::vector<TCase> cases = {
        {"measured decreases", {{2000, 1000}, {1000, 2000}}, 1, 263, dce_MeasuredDecreases, 0},
        {"real decreases", {{1000, 2000}, {2000, 1000}}, 1, 263, dce_RealDecreases, 0},
        {"middle measured below minimum", {{1000, 1000}, {900, 1500}, {2000, 2000}}, 1, 263, dce_MeasuredDecreases, 0},
        // Equal measured values pass the order check: K is 0, below the range.
        {"equal measured", {{1000, 1000}, {1000, 2000}}, 1, 263, dce_MechanicsSpeed, 0},
        // Equal real distances give no ratio: stopped with K 0 (nothing that is not a number).
        {"equal real", {{1000, 1500}, {2000, 1500}}, 1, 263, dce_MechanicsSpeed, 0},
        {"K above the edit's range", {{0, 0}, {1000, 100}}, 1, 263, dce_MechanicsSpeed, 10.0f},
        {"K at the top of the range", {{0, 0}, {999, 100}}, 1, 263, dce_OK, 9.99f},
        {"K below 0.7", {{0, 0}, {690, 1000}}, 1, 263, dce_MechanicsSpeed, 0.69f},
        {"missing mechanics speed", {{0, 0}, {1000, 1000}}, 0, 263, dce_MechanicsSpeed, 0},
        {"offset below 0", {{0, 1000}, {1000, 2000}}, 1, 263, dce_Offset, 1.0f},
        {"offset above 24000", {{0, 0}, {1000, 1000}}, 1, 24001, dce_Offset, 1.0f},
    };
    for (const TCase& c : cases) {
        const TDistCalResult result = CalculateDistCal(c.Points, c.Mechanics, c.Offset);
        EXPECT_EQ(result.Error, c.Expected) << c.Name;
        EXPECT_NEAR(result.MechanicsSpeed, c.ExpectedK, 1e-5) << c.Name;
        EXPECT_TRUE(std::isfinite(result.MechanicsSpeed)) << c.Name;
    }
}

TEST(TM450DistCalibrationTest, ToleranceOfARealDistance)
{
    for (const auto& [real, tolerance] :
         std::vector<std::pair<double, double>>{{0, 5}, {9999.9, 5}, {10000, 5}, {20000, 10}, {24000, 12}})
        EXPECT_DOUBLE_EQ(DistCalTolerance(real), tolerance) << real;
}
