// Measured values that move with a clock: the tank behind the level presets, read through the universal
// commands and the maker's own, on a manual clock.
#include "sim/SimClock.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimQelEchoMapDevices.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The file's own names, apart from those of the files compiled with it.
namespace SimMovingValuesTestFile {

using namespace HartTest;

namespace {

constexpr float TankHeight = 6.0F;
constexpr float TankArea = 12.5F / 2.345F;
constexpr float RangeUpper = 5.0F; // the loop current's range, 0-5 m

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

// The universal view of one moment: commands 2 and 3.
struct TReading
{
    float Current = 0;
    float Percent = 0;
    float Level = 0, Distance = 0, Volume = 0, Temperature = 0;
};

TReading Read(TSimHartDevice& Device)
{
    const TAnswer two = Ask(Device, 2);
    const TAnswer three = Ask(Device, 3);
    EXPECT_EQ(two.Data.size(), 8);
    EXPECT_EQ(three.Data.size(), 24);
    TReading r;
    r.Current = SingleAt(two.Data, 0);
    r.Percent = SingleAt(two.Data, 4);
    EXPECT_EQ(SingleAt(three.Data, 0), r.Current);
    r.Level = SingleAt(three.Data, 5);
    r.Distance = SingleAt(three.Data, 10);
    r.Volume = SingleAt(three.Data, 15);
    r.Temperature = SingleAt(three.Data, 20);
    return r;
}

} // namespace

// Over one four-minute cycle the level runs from near 1 m up to near 4 m and back, and at every moment the
// other values belong to it: distance and volume of the same tank, percent of the 0-5 m range, the loop
// current from that percent (the device at polling address 0 drives it).
TEST(TSimMovingValues, FollowTheClockAndHangTogether)
{
    TSimManualClock clock;
    auto device = CreateSimHartDevice(QStringLiteral("hart7"), 0, 0x0A0B0C);
    SetSimMovingLevel(*device, &clock);
    float lowest = 10, highest = 0;
    for (qint64 ms = 0; ms <= 240'000; ms += 5'000) {
        SCOPED_TRACE(ms);
        clock.Set(ms);
        const TReading r = Read(*device);
        EXPECT_GE(r.Level, 0.99F);
        EXPECT_LE(r.Level, 4.01F);
        EXPECT_NEAR(r.Level + r.Distance, TankHeight, 1e-5);
        EXPECT_NEAR(r.Volume, r.Level * TankArea, 1e-4);
        EXPECT_GE(r.Temperature, 21.0F);
        EXPECT_LE(r.Temperature, 22.0F);
        EXPECT_FLOAT_EQ(r.Percent, r.Level / RangeUpper * 100);
        EXPECT_FLOAT_EQ(r.Current, 4 + 16 * r.Percent / 100);
        lowest = std::min(lowest, r.Level);
        highest = std::max(highest, r.Level);
    }
    EXPECT_LT(lowest, 1.1F);
    EXPECT_GT(highest, 3.9F);

    // Slowly: a second moves the level by centimetres at most, but it does move; the same moment gives the
    // same values again.
    clock.Set(100'000);
    const float before = Read(*device).Level;
    clock.Advance(1'000);
    const float after = Read(*device).Level;
    EXPECT_NE(after, before);
    EXPECT_LT(std::fabs(after - before), 0.05F);
    clock.Set(100'000);
    EXPECT_EQ(Read(*device).Level, before);
}

// Fixed values are the default; a process set and taken away again leaves the values where it left them.
TEST(TSimMovingValues, FixedUnlessAProcessMovesThem)
{
    TSimManualClock clock;
    auto device = CreateSimHartDevice(QStringLiteral("tm450"), 0, 0x100001);
    EXPECT_FALSE(device->HasProcess());
    for (qint64 ms : {0, 30'000, 90'000}) {
        clock.Set(ms);
        const TReading r = Read(*device);
        EXPECT_EQ(r.Level, 2.345F);
        EXPECT_EQ(r.Distance, 3.655F);
        EXPECT_EQ(r.Volume, 12.5F);
        EXPECT_EQ(r.Temperature, 21.5F);
    }

    SetSimMovingLevel(*device, &clock);
    EXPECT_TRUE(device->HasProcess());
    const float moved = Read(*device).Level;
    EXPECT_NE(moved, 2.345F);
    SetSimMovingLevel(*device, nullptr);
    clock.Advance(60'000);
    EXPECT_EQ(Read(*device).Level, moved);

    // Devices on one line do not move in step.
    EXPECT_NE(SimTankAt(0, 0x100001).Level, SimTankAt(0, 0x100002).Level);
}

// The maker's measured-value commands, the echo map and the mirroring parameters carry the same moment as
// the universal commands.
TEST(TSimMovingValues, MakerCommandsCarryTheSameMoment)
{
    TSimManualClock clock;
    clock.Set(70'000);
    for (const char* family : {"ln330", "lp330", "y310"}) {
        SCOPED_TRACE(family);
        auto device = CreateSimHartDevice(QString::fromLatin1(family), 0, 0x100003);
        SetSimMovingLevel(*device, &clock);
        const TReading r = Read(*device);
        ASSERT_NE(r.Level, 2.345F);

        TAnswer a = Ask(*device, 128);
        ASSERT_EQ(a.Data.size(), 22);
        EXPECT_EQ(SingleAt(a.Data, 5), r.Level); // PV
        EXPECT_EQ(SingleAt(a.Data, 10), QByteArray(family) == "y310" ? r.Temperature : r.Level);
        EXPECT_EQ(SingleAt(a.Data, 14), r.Percent);
        EXPECT_EQ(SingleAt(a.Data, 18), r.Current);
        a = Ask(*device, 129);
        EXPECT_EQ(SingleAt(a.Data, 5), r.Level);

        // The selected echo (the third) lies at the distance measured.
        a = Ask(*device, 136, Hex("03"));
        EXPECT_EQ(SingleAt(a.Data, 8), r.Distance);
        // Parameters 70 and 71 count the echo map's echoes and name the selected one's window, as the map does.
        a = Ask(*device, 136, Hex("00"));
        const int echoes = static_cast<unsigned char>(a.Data.at(4));
        const int selected = static_cast<unsigned char>(a.Data.at(6));
        for (const auto& [number, value] : {std::pair{70, echoes}, {71, selected + 1}}) {
            a = Ask(*device, 131, QByteArray(1, static_cast<char>(number)));
            EXPECT_EQ(SingleAt(a.Data, 7), float(value)) << number;
        }
        if (QByteArray(family) != "y310")
            continue;
        a = Ask(*device, 141);
        ASSERT_EQ(a.Data.size(), 45);
        EXPECT_EQ(SingleAt(a.Data, 7), r.Level);        // PV
        EXPECT_EQ(SingleAt(a.Data, 12), r.Distance);    // the base value
        EXPECT_EQ(SingleAt(a.Data, 17), r.Level);       // level
        EXPECT_EQ(SingleAt(a.Data, 21), r.Distance);    // distance
        EXPECT_EQ(SingleAt(a.Data, 35), r.Temperature); // temperature
        EXPECT_EQ(SingleAt(a.Data, 39), r.Current);
    }
}

} // namespace SimMovingValuesTestFile
