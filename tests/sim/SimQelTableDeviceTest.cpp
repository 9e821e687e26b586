// The simulated table device read with the tests' own frame reader: page layouts, the 12-bit packing of the
// echo maps, the echo list by row, the sweep block and its writes, the feature flags, and the refusals.
#include "sim/SimQelTableDevice.h"
#include "sim/SimQelY320Device.h"

#include "drivers/QelMakerCodes.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the files compiled with it.
namespace SimQelTableDeviceTestFile {

using namespace HartTest;

namespace {

QByteArray Joined(const TSimReplies& Replies)
{
    QByteArray all;
    for (const TSimReply& reply : Replies)
        all += reply.Bytes;
    return all;
}

TAnswer Ask(TSimHartDevice& Device, int Command, const QByteArray& Data = {})
{
    QByteArray address;
    for (Byte b : Device.LongAddress())
        address.append(static_cast<char>(b));
    return ReadAnswer(Joined(Device.Answer(LongRequest(address.toHex().constData(), Command, Data))));
}

int Word16(const QByteArray& Bytes, int At)
{
    return U8(Bytes, At) << 8 | U8(Bytes, At + 1);
}

QByteArray Bytes(std::initializer_list<int> aValues)
{
    QByteArray out;
    for (int v : aValues)
        out.append(static_cast<char>(v & 0xFF));
    return out;
}

TEST(SimQelTableDeviceTest, PagesOfEveryTable)
{
    TSimQelTableDevice device(0x3C, 0x123456, 5);
    device.EchoMap(0) = {0x234, 0x156, 0xFFF};
    struct TCase
    {
        int Table, Page, Size;
    };
    for (const TCase& c : {TCase{0, 0, 66}, TCase{0, 10, 66}, TCase{1, 0, 89}, TCase{3, 0, 89}, TCase{4, 0, 128},
                           TCase{7, 3, 128}}) {
        const TAnswer a = Ask(device, 144, Bytes({c.Table, c.Page}));
        ASSERT_TRUE(a.Valid && a.ChecksumOk) << c.Table;
        EXPECT_EQ(a.ResponseCode, 0);
        ASSERT_EQ(a.Data.size(), c.Size) << c.Table;
        EXPECT_EQ(U8(a.Data, 4), c.Table);
        EXPECT_EQ(U8(a.Data, 5), c.Page);
    }
    // Parameter 7 on page 0: attribute, unit degC, 20.0; parameter 102 on page 10 does not exist.
    const TAnswer params = Ask(device, 144, Bytes({0, 0}));
    EXPECT_EQ(params.Data.mid(6 + 7 * 6, 6), Bytes({3, 32, 0x41, 0xA0, 0, 0}));
    EXPECT_EQ(Ask(device, 144, Bytes({0, 10})).Data.mid(6 + 2 * 6, 6), QByteArray(6, '\0'));
    // The echo map: the number of samples, then 0x234 and 0x156 packed into 34 12 56, the rest zero.
    const TAnswer map = Ask(device, 144, Bytes({4, 0}));
    EXPECT_EQ(map.Data.mid(6, 8), Bytes({0, 3, 0x34, 0x12, 0x56, 0xFF, 0x0F, 0x00}));
    // Refusals: a table the device lacks, too few bytes.
    EXPECT_EQ(Ask(device, 144, Bytes({2, 0})).ResponseCode, 2);
    EXPECT_EQ(Ask(device, 144, Bytes({0})).ResponseCode, 5);
}

TEST(SimQelTableDeviceTest, TheY320ReadsTheSameThroughItsOwnAndTheUniversalCommands)
{
    TSimQelY320Device device;
    // A parameter from its page: attribute, unit, value (a single, big-endian).
    const auto parameter = [&](int Number) {
        const TAnswer page = Ask(device, 144, Bytes({0, Number / 10}));
        const int at = 6 + (Number % 10) * 6;
        return std::pair(int(U8(page.Data, at + 1)), SingleAt(page.Data, at + 2));
    };
    // Command 141's level and distance and the PV are the device variables, with their units; they follow
    // the variables when the level moves.
    for (float level : {2.345f, 3.5f}) {
        device.Variable(0)->Value = level;
        device.Variable(1)->Value = 6 - level;
        const QByteArray v = Ask(device, 141).Data;
        EXPECT_EQ(U8(v, 6), 45) << "PV unit";
        EXPECT_FLOAT_EQ(SingleAt(v, 7), level);
        EXPECT_EQ(U8(v, 16), 45) << "level unit";
        EXPECT_FLOAT_EQ(SingleAt(v, 17), level);
        EXPECT_FLOAT_EQ(SingleAt(v, 21), 6 - level);
        EXPECT_FLOAT_EQ(SingleAt(v, 47), device.LoopCurrent());
    }
    // The range, the damping and the address are P10, P11, P20 and P19.
    const QByteArray output = Ask(device, 15).Data;
    EXPECT_EQ(parameter(10), std::pair(45, SingleAt(output, 7)));
    EXPECT_EQ(parameter(11), std::pair(45, SingleAt(output, 3)));
    EXPECT_FLOAT_EQ(parameter(20).second, SingleAt(output, 11));
    device.SetPollingAddress(5);
    EXPECT_FLOAT_EQ(parameter(19).second, 5);
    // The values a medium and a tank have, no simulation running, and a table whose output is the PV's unit.
    EXPECT_FLOAT_EQ(parameter(32).second, 1);
    EXPECT_FLOAT_EQ(parameter(84).second, 0);
    EXPECT_EQ(Word16(Ask(device, 141).Data, 2) & TSimQelDevice::msSimulation, 0);
    EXPECT_EQ(U8(Ask(device, 144, Bytes({1, 0})).Data, 8), U8(output, 2)) << "table output unit";
}

TEST(SimQelTableDeviceTest, EchoListByRow)
{
    TSimQelTableDevice device(0x3C, 0x123456, 5);
    const TAnswer count = Ask(device, 136, Bytes({0}));
    EXPECT_EQ(count.Data.mid(4, 4), Bytes({3, 0, 1, 45}));
    const TAnswer row = Ask(device, 136, Bytes({2}));
    EXPECT_EQ(row.Data.mid(4, 12), Bytes({3, 2, 1, 45, 0x40, 0x20, 0, 0, 0x41, 0x90, 0, 0}));
    EXPECT_EQ(Ask(device, 136, Bytes({4})).ResponseCode, 2);
}

TEST(SimQelTableDeviceTest, SweepControlAndFeatureFlags)
{
    TSimQelTableDevice device(0x3C, 0x123456, 5);
    const TAnswer block = Ask(device, 202);
    ASSERT_EQ(block.Data.size(), 34);
    EXPECT_EQ(block.Data.mid(4, 6), Bytes({1, 0, 0, 0xC3, 0x50, 4}));

    // Writes need a calibration mode.
    EXPECT_EQ(Ask(device, 203, Bytes({8, 0, 0, 0, 6})).ResponseCode, 7);
    device.SetRemoteMode(TSimQelDevice::rmFactoryCalibration);
    const TAnswer written = Ask(device, 203, Bytes({136, 0, 0, 0, 6}));
    EXPECT_EQ(written.ResponseCode, 0);
    EXPECT_EQ(U8(written.Data, 29), 6);
    EXPECT_EQ(Ask(device, 203, Bytes({131, 0, 0, 0, 6})).ResponseCode, 2);

    const QByteArray code = Bytes({QelMakerCodes::FactoryCode >> 8, QelMakerCodes::FactoryCode & 0xFF});
    EXPECT_EQ(Ask(device, 206, code + Bytes({3, 9})).Data.mid(4, 5), Bytes({3, 0x00, 0x01, 0x29, 0x45}));
    EXPECT_EQ(Ask(device, 206, Bytes({0, 0, 3, 9})).ResponseCode, 16);
    EXPECT_EQ(Ask(device, 206, Bytes({0, 0, 0, 0})).Data.mid(4, 5), Bytes({0, 0x00, 0x01, 0x29, 0x45}));

    EXPECT_EQ(U8(Ask(device, 201, Bytes({1})).Data, 4), 1);
    EXPECT_EQ(U8(Ask(device, 201, Bytes({255})).Data, 4), 0);
    EXPECT_EQ(device.LastSweepMode(), 255);
}

} // namespace

} // namespace SimQelTableDeviceTestFile
