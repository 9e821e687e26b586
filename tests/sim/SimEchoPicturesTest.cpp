// The echo pictures of the simulated devices read back from the wire: each device shows one tank. The Y320's
// echo list, its LF echo map on the grid of its coefficients and its extended variables agree; the TM450's
// oscilloscope curve has its level pulse at the threshold distance, with the amplitude the settings say. While
// a process moves the level, the pictures move with it.
#include "sim/SimHartFamilies.h"
#include "sim/SimQelY320Device.h"
#include "sim/SimTM450Device.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SimEchoPicturesTestFile {

using namespace HartTest;

namespace {

TAnswer Ask(TSimHartDevice& Device, int Command, const QByteArray& Data = {})
{
    QByteArray address;
    for (Byte b : Device.LongAddress())
        address.append(static_cast<char>(b));
    QByteArray all;
    for (const TSimReply& reply : Device.Answer(LongRequest(address.toHex().constData(), Command, Data)))
        all += reply.Bytes;
    return ReadAnswer(all);
}

struct TY320Picture
{
    float Rise = 0, Step = 0, Offset = 0; // the grid: sample i at (i - Rise) x Step + Offset
    float Level = 0, Distance = 0, EchoDb = 0;
    int Selected = -1;
    std::vector<std::pair<float, float>> List; // distance, dB
    std::vector<int> Samples;                  // sign flags cleared
    float ZeroLevel = 0;                       // P4
    float PeakDb = 0, PeakDistance = 0;        // P72 and P73, the selected peak's
};

// A maker parameter's value from its page of table 0: attribute, unit, value for each of ten parameters.
float ParameterOf(TSimQelY320Device& Device, int Number)
{
    const QByteArray page = Ask(Device, 144, QByteArray("\x00", 1) + char(Number / 10)).Data;
    return SingleAt(page, 6 + (Number % 10) * 6 + 2);
}

// Everything read with the device's own commands: 202, 141, table 3 and table 4 (pages of 80 samples).
TY320Picture ReadY320(TSimQelY320Device& Device)
{
    TY320Picture p;
    // Maker answers open with the error and status words.
    const QByteArray grid = Ask(Device, 202).Data;
    p.Rise = SingleAt(grid, 4);
    p.Step = SingleAt(grid, 8);
    p.Offset = SingleAt(grid, 16);
    const QByteArray variables = Ask(Device, 141).Data;
    p.Level = SingleAt(variables, 17);
    p.Distance = SingleAt(variables, 21);
    p.EchoDb = SingleAt(variables, 57);
    const QByteArray list = Ask(Device, 144, Hex("0300")).Data;
    p.Selected = U8(list, 7);
    for (int k = 0; k < U8(list, 6); ++k)
        p.List.emplace_back(SingleAt(list, 9 + 8 * k), SingleAt(list, 13 + 8 * k));
    for (int page = 0;; ++page) {
        const QByteArray map = Ask(Device, 144, QByteArray("\x04", 1) + char(page)).Data;
        const int count = U8(map, 6) * 256 + U8(map, 7);
        for (int g = 0; g < 40 && int(p.Samples.size()) < count; ++g) {
            const int b0 = U8(map, 8 + 3 * g), b1 = U8(map, 9 + 3 * g), b2 = U8(map, 10 + 3 * g);
            p.Samples.push_back((b0 + 256 * (b1 & 0x0F)) & ~1);
            if (int(p.Samples.size()) < count)
                p.Samples.push_back((b2 + 256 * (b1 >> 4)) & ~1);
        }
        if (int(p.Samples.size()) >= count)
            break;
    }
    p.ZeroLevel = ParameterOf(Device, 4);
    p.PeakDb = ParameterOf(Device, 72);
    p.PeakDistance = ParameterOf(Device, 73);
    return p;
}

// The highest sample within a few samples of a distance on the grid.
int HumpAt(const TY320Picture& p, float Distance)
{
    const int centre = int(std::lround((Distance - p.Offset) / p.Step + p.Rise));
    int best = -1;
    for (int i = std::max(0, centre - 3); i <= centre + 3 && i < int(p.Samples.size()); ++i)
        if (best < 0 || p.Samples[size_t(i)] > p.Samples[size_t(best)])
            best = i;
    return best;
}

} // namespace

TEST(SimEchoPictures, TheY320ShowsOneTankInItsListItsMapAndItsVariables)
{
    TSimQelY320Device device(0x100320, true);
    TSimManualClock clock;
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after the level moved" : "as made");
        if (moved) {
            SetSimMovingLevel(device, &clock);
            clock.Advance(60000);
        }
        const TY320Picture p = ReadY320(device);
        ASSERT_GT(p.Step, 0);
        ASSERT_EQ(p.List.size(), 3u);
        ASSERT_EQ(p.Selected, 1);
        // The level echo is where the device measures the distance, and level and distance fill the 6 m.
        EXPECT_FLOAT_EQ(p.List[1].first, p.Distance);
        EXPECT_NEAR(p.Level + p.Distance, 6.0, 1e-3);
        EXPECT_FLOAT_EQ(p.EchoDb, p.List[1].second);
        // The information parameters name the same echo, and the bottom echo stands at the zero level.
        EXPECT_FLOAT_EQ(p.PeakDistance, p.Distance);
        EXPECT_FLOAT_EQ(p.PeakDb, p.EchoDb);
        EXPECT_FLOAT_EQ(p.List[2].first, p.ZeroLevel);
        // The grid starts before the transmit pulse and reaches past the tank's bottom.
        EXPECT_LT(p.Offset - p.Rise * p.Step, 0);
        EXPECT_GT((int(p.Samples.size()) - 1 - p.Rise) * p.Step + p.Offset, 6.0);
        // Every echo of the list is a hump of the map, on its sample and as high as its amplitude.
        for (const auto& [distance, db] : p.List) {
            const int hump = HumpAt(p, distance);
            ASSERT_GE(hump, 0) << distance;
            EXPECT_NEAR((hump - p.Rise) * p.Step + p.Offset, distance, p.Step) << distance;
            EXPECT_NEAR(p.Samples[size_t(hump)], std::pow(10.0, db / 20.0) * 125.0, 2) << distance;
        }
        if (moved)
            EXPECT_NE(p.Distance, 3.655F) << "the process moved the level";
    }
    // Its zero level is the tank's bottom, its dead zone short of the first echo.
    EXPECT_DOUBLE_EQ(device.ParameterValue(4), 6.0);
    EXPECT_LT(device.ParameterValue(5), 0.8);
}

TEST(SimEchoPictures, TheTM450OscilloscopeHasItsLevelPulseAtTheThresholdDistance)
{
    TSimTM450Device device;
    TSimManualClock clock;
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after the level moved" : "as made");
        if (moved) {
            SetSimMovingLevel(device, &clock);
            clock.Advance(90000);
        }
        // Transaction 0: the step between two samples over the calibration speed gives their distance;
        // the threshold in millivolts, the level amplitude in volts.
        const QByteArray head = Ask(device, 184, Hex("0004")).Data;
        const double speed = device.Setting(47) * device.Setting(48);
        EXPECT_NEAR(SingleAt(head, 2) / speed, TSimTM450Device::SampleSpacingMm, 1e-3);
        EXPECT_FLOAT_EQ(SingleAt(head, 6), device.Setting(9));
        EXPECT_FLOAT_EQ(SingleAt(head, 10), device.Setting(23));
        std::vector<int> samples;
        for (int block = 1; block <= U8(head, 14); ++block) {
            const QByteArray data = Ask(device, 184, QByteArray("\x01", 1) + char(block)).Data;
            for (int i = 0; i < 20; ++i)
                samples.push_back(U8(data, 2 + i));
        }
        // The level's pulse, past the reference pulse at 0, stands at the threshold distance (P10), which is
        // the distance the device measures.
        int level = -1;
        for (int k = 0; k < int(samples.size()); ++k)
            if (device.SampleDistanceMm(k) > 500 && (level < 0 || samples[size_t(k)] > samples[size_t(level)]))
                level = k;
        ASSERT_GE(level, 0);
        EXPECT_NEAR(device.SampleDistanceMm(level), device.Setting(10), TSimTM450Device::SampleSpacingMm / 2);
        EXPECT_NEAR(device.Setting(10), device.Variable(1)->Value * 1000.0, 1e-3);
        // As high as the level pulse's amplitude, short of what the sampling between two samples loses.
        EXPECT_NEAR(samples[size_t(level)] * 5.0 / 512.0, device.Setting(23), 0.06);
        EXPECT_NEAR(U8(Ask(device, 156).Data, 10), samples[size_t(level)], 6) << "the pulse information agrees";
        // The picture starts just before the reference pulse.
        EXPECT_LT(device.SampleDistanceMm(0), 0);
        EXPECT_GT(device.SampleDistanceMm(0), -3 * TSimTM450Device::SampleSpacingMm);
        if (moved)
            EXPECT_NE(device.Setting(10), 3655.0F) << "the process moved the level";
    }
}

} // namespace SimEchoPicturesTestFile
