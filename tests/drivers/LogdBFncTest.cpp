// The fixed echo routines: the corner values of every table, the extended last segments, the hardware-code
// keys, and the inputs that would otherwise divide by zero or overflow.
#include "drivers/logdBFnc.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(LogdBFncTest, DecibelFromADValueAcrossTheReferenceSpan)
{
    struct TCase
    {
        Word AD, Low, High;
        double Expected;
    };
    const TCase cases[] = {
        {100, 100, 3000, -80},         // at the low reference
        {3000, 100, 3000, 40.005},     // at the high reference
        {50, 100, 3000, -80},          // below the low reference
        {2000, 500, 500, -80},         // equal references
        {375, 0, 1000, 26.022 - 80},   // a table point
    };
    for (const TCase& c : cases) {
        EXPECT_NEAR(ADValueToDecibel(c.AD, c.Low, c.High, 2), c.Expected, 1e-9) << c.AD << " " << c.Low;
    }
    // The extended last segment: f = 4 lies 3/0.01 segment lengths beyond the last point.
    EXPECT_NEAR(ADValueToDecibel(4000, 0, 1000, 2), 113.984 + (120.005 - 113.984) * (4 - 0.99) / 0.01 - 80, 1e-6);
    // Swapped references read the span with its sign: 200 lies at f = 0.8 of 1000 -> 0.
    EXPECT_NEAR(ADValueToDecibel(200, 1000, 0, 2), 58.065 + (60.003 - 58.065) * (0.8 - 0.7794) / (0.8162 - 0.7794) - 80,
                1e-9);
    // Both tables give the same curve.
    EXPECT_EQ(ADValueToDecibel(1234, 100, 3000, 0), ADValueToDecibel(1234, 100, 3000, 1));
}

TEST(LogdBFncTest, LinearAmplitudeInterpolatesAndNeverDividesByZero)
{
    EXPECT_EQ(ADValueToLinearAmplitude(0, 0), 0);
    EXPECT_EQ(ADValueToLinearAmplitude(997, 0), 10);
    EXPECT_NEAR(ADValueToLinearAmplitude(4095, 0), 500000 + 500000.0 * 245 / 152, 1e-6);
    EXPECT_NEAR(ADValueToLinearAmplitude(800, 0), 5 + 5.0 * (800 - 601) / (997 - 601), 1e-9);
    // Record 1 ends in equal A/D points: above them it gives the record's last value.
    EXPECT_EQ(ADValueToLinearAmplitude(3700, 1), 1000000);
    EXPECT_EQ(ADValueToLinearAmplitude(4095, 1), 1000000);
    EXPECT_NEAR(ADValueToLinearAmplitude(403, 1), 45, 1e-9);
    // A 16-bit value far beyond the table does not wrap around.
    EXPECT_GT(ADValueToLinearAmplitude(65535, 0), ADValueToLinearAmplitude(4095, 0));
}

TEST(LogdBFncTest, TemperatureFactor)
{
    EXPECT_EQ(TemperatureToSoundSpeedFactor(200), 1.0);
    EXPECT_EQ(TemperatureToSoundSpeedFactor(-501), 0.8724699);
    EXPECT_EQ(TemperatureToSoundSpeedFactor(1501), 1.2236765);
    EXPECT_NEAR(TemperatureToSoundSpeedFactor(1500), ((1500 - 1000) * 30652 / 600.0 + 295236) / 262144, 1e-12);
    EXPECT_NEAR(TemperatureToSoundSpeedFactor(-500), ((-500 + 600) * 10254 / 200.0 + 223528) / 262144, 1e-12);
    EXPECT_EQ(TemperatureToSoundSpeedFactor(0), 253043 / 262144.0);
}

TEST(LogdBFncTest, HardwareCodeKeysAndOffsets)
{
    struct TCase
    {
        Single Code;
        int Key; // -1: none
        double Offset;
    };
    const TCase cases[] = {
        {9100, 0x91, 0.03}, {4100, 0x41, 0.042}, {12100, 0xC1, 0.037}, {10100, 0xA1, 0.037},
        {9300, 0x93, 0},    {12500, 0xC5, 0},    {50, 0x00, 0.03},      {9199.9f, 0x91, 0.03},
        {-9100, -1, 0},     {2100, 0x21, 0},     {4600, 0x46, 0},
    };
    for (const TCase& c : cases) {
        Word key = 0;
        EXPECT_EQ(HardwareCodeKey(c.Code, key), c.Key >= 0) << c.Code;
        if (c.Key >= 0) {
            EXPECT_EQ(key, c.Key) << c.Code;
        }
        EXPECT_EQ(HardwareCodeToDistanceOffset(c.Code), c.Offset) << c.Code;
    }
    Word key = 0;
    EXPECT_FALSE(HardwareCodeKey(std::numeric_limits<float>::quiet_NaN(), key));
    EXPECT_FALSE(HardwareCodeKey(1e12f, key));
}

TEST(LogdBFncTest, ADCurveOfAHardwareCode)
{
    EXPECT_EQ(HardwareCodeToADCurveValue(500, false, 9100), 0);
    EXPECT_EQ(HardwareCodeToADCurveValue(59, false, 9100), 1309);
    EXPECT_EQ(HardwareCodeToADCurveValue(0, false, 9100), 1390);
    EXPECT_EQ(HardwareCodeToADCurveValue(0, true, 9100), 844);
    EXPECT_EQ(HardwareCodeToADCurveValue(30, false, 8100), Word(1712 + (1594 - 1712) * 30 / 59.0));
    // No curve for the key, and no key at all.
    EXPECT_EQ(HardwareCodeToADCurveValue(10, false, 9300), 0);
    EXPECT_EQ(HardwareCodeToADCurveValue(10, false, -1), 0);
    // Past the last point the last falling segment goes below zero: 0.
    EXPECT_EQ(HardwareCodeToADCurveValue(2000, false, 8100), 0);
}

TEST(LogdBFncTest, TheWholeCurveAtOnceIsTheCurveAtEachPosition)
{
    // Codes of every curve row, codes without a curve, without a key and not a number.
    const Single codes[] = {9100, 8100, 7100, 6100, 4100,  5100, 10100, 9200, 8200,
                            7200, 6200, 4200, 5200, 10200, 1,    9300,  -1,   std::numeric_limits<float>::quiet_NaN()};
    for (const Single code : codes) {
        const std::vector<Word> curve = HardwareCodeToADCurveValues(code, 65536);
        ASSERT_EQ(curve.size(), 65536u) << code;
        for (int p = 0; p < 65536; ++p)
            ASSERT_EQ(curve[size_t(p)], HardwareCodeToADCurveValue(Word(p), false, code)) << code << " at " << p;
    }
    // A shorter map takes the curve's beginning; a longer one the value at the last position after it.
    const std::vector<Word> full = HardwareCodeToADCurveValues(8100, 65536);
    EXPECT_EQ(HardwareCodeToADCurveValues(8100, 30), std::vector<Word>(full.begin(), full.begin() + 30));
    const std::vector<Word> longer = HardwareCodeToADCurveValues(8100, 70000);
    ASSERT_EQ(longer.size(), 70000u);
    EXPECT_EQ(longer[69999], full[65535]);
    EXPECT_TRUE(HardwareCodeToADCurveValues(9100, 0).empty());
    EXPECT_TRUE(HardwareCodeToADCurveValues(9100, -5).empty());
}

TEST(LogdBFncTest, DistanceToSampleIndex)
{
    EXPECT_EQ(DistanceToSampleIndex(0, 10, 0, 9300, 340, 1), 604);
    EXPECT_EQ(DistanceToSampleIndex(1, 10000, 0, 9300, 340, 1), 604);
    EXPECT_EQ(DistanceToSampleIndex(0, 0.0001, 5, 9300, 340, 1), 0);
    // The hardware offset is taken off the distance: 10 m less 0.03 m.
    EXPECT_EQ(DistanceToSampleIndex(0, 10, 0, 9100, 340, 1), Integer(9.97 * 2e6 / (97.65625 * 340)) + 2);
    EXPECT_EQ(DistanceToSampleIndex(2, 10, 0, 9300, 340, 1), Integer(3.048 * 2e6 / (97.65625 * 340)) + 2);
    EXPECT_EQ(DistanceToSampleIndex(0, 1000, 0, 9300, 340, 1), 5000);
    // Without a speed of sound there is no index.
    EXPECT_EQ(DistanceToSampleIndex(0, 10, 0, 9300, 0, 1), 0);
}

} // namespace
