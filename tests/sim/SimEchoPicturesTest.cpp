// The echo pictures of the simulated devices read back from the wire: each device shows one tank. The TM450's
// oscilloscope curve has its level pulse at the threshold distance, with the amplitude the settings say. While
// a process moves the level, the picture moves with it.
#include "sim/SimHartFamilies.h"
#include "sim/SimTM450Device.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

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

} // namespace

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
