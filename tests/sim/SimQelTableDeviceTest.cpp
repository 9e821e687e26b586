// The simulated table device read with the tests' own frame reader: page layouts, the 12-bit packing of the
// echo maps, the echo list by row, the sweep block and its writes, the feature flags, and the refusals.
#include "sim/SimQelTableDevice.h"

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
