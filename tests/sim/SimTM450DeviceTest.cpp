// The simulated TM450: its own commands in their wire layout, answered without maker words; the service
// password; the volume table limits; the oscilloscope blocks; a moving level in every length unit.
#include "sim/SimTM450Device.h"
#include "sim/SimClock.h"
#include "sim/SimHartFamilies.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

#include <limits>

// The file's own names, apart from those of the files compiled with it.
namespace SimTM450DeviceTestFile {

using namespace HartTest;

namespace {

// The TM450 preset's long address (manufacturer 151 = 0x97, type 236 = 0xEC, id 0x100001).
constexpr const char* Address = "97ec100001";

TAnswer Ask(TSimTM450Device& Device, int Command, const QByteArray& Data = {})
{
    QByteArray all;
    for (const TSimReply& reply : Device.Answer(LongRequest(Address, Command, Data)))
        all += reply.Bytes;
    return ReadAnswer(all);
}

QByteArray Service(const QByteArray& Rest = {})
{
    return Hex("1c5b") + Rest;
}

} // namespace

TEST(TSimTM450Device, OwnCommandsAnswerWithTheirDataOnly)
{
    TSimTM450Device device;
    struct TCase
    {
        int Command;
        QByteArray Request;
        int Length;
    };
    const TCase cases[] = {
        {132, {}, 5},
        {134, Hex("00"), 9},
        {134, Hex("03"), 9},
        {137, Hex("00"), 9},
        {140, Hex("01"), 9},
        {142, {}, 1},
        {148, {}, 5},
        {156, {}, 12},
        {160, Hex("00"), 12},
        {160, Hex("03"), 4},
        {160, Hex("04"), 3},
        {160, Hex("05"), 5},
        {162, {}, 5},
        {164, Hex("03"), 9},
        {174, Hex("01"), 5},
        {176, Hex("000402"), 23},
        {179, Hex("02") + Service(), 17},
        {180, Service(), 24},
        {184, Hex("0004"), 15},
        {184, Hex("0103"), 22},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Ask(device, c.Command, c.Request);
        ASSERT_TRUE(answer.Valid && answer.ChecksumOk) << c.Command;
        EXPECT_EQ(answer.ResponseCode, 0) << c.Command;
        EXPECT_EQ(answer.Data.size(), c.Length) << c.Command;
    }
    const TAnswer pair = Ask(device, 134, Hex("00"));
    EXPECT_EQ(SingleAt(pair.Data, 1), 6.0f) << "tank height in the length unit, metres";
    EXPECT_EQ(SingleAt(pair.Data, 5), 5.5f);
    EXPECT_EQ(Ask(device, 160, Hex("03")).Data, Hex("03100001"));
    // The asked gain above 3 is the device's own: it reports the gain it used.
    EXPECT_EQ(Ask(device, 184, Hex("0004")).Data.at(1), 3);
    EXPECT_EQ(device.LastAskedGain(), 4);
}

TEST(TSimTM450Device, TheCustomerLengthsTravelInTheLengthUnitItReports)
{
    // Tank height and probe length, dead zone and detection delay, the found probe length and the variables'
    // upper limit follow the unit of commands 53 and 54; the threshold distance stays in millimetres.
    const struct
    {
        const char* Unit;
        float TankHeight, DeadZone, FoundProbe, Limit;
    } cases[] = {{"2d", 6.0f, 0.2f, 5.48f, 27.0f},
                 {"31", 6000.0f, 200.0f, 5480.0f, 27000.0f},
                 {"30", 600.0f, 20.0f, 548.0f, 2700.0f}};
    for (const auto& c : cases) {
        TSimTM450Device device;
        ASSERT_EQ(Ask(device, 53, Hex("01") + Hex(c.Unit)).ResponseCode, 0) << c.Unit;
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 134, Hex("00")).Data, 1), c.TankHeight) << c.Unit;
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 134, Hex("02")).Data, 1), c.DeadZone) << c.Unit;
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 134, Hex("03")).Data, 5), device.Setting(10)) << c.Unit;
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 174, Hex("01")).Data, 1), c.FoundProbe) << c.Unit;
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 54, Hex("01")).Data, 5), c.Limit) << c.Unit;
        // A tank height written in the unit is the same height in millimetres.
        QByteArray write = Hex("00");
        write += Ask(device, 134, Hex("00")).Data.mid(1, 8);
        ASSERT_EQ(Ask(device, 135, write).ResponseCode, 0) << c.Unit;
        EXPECT_FLOAT_EQ(device.Setting(5), 6000.0f) << c.Unit;
    }
}

// The threshold amplitude (customer pair 3) is 50 to 25000 mV: any other, or no number, is refused with its response
// code and the pair stays as it was, its distance too.
TEST(TSimTM450Device, AThresholdOutsideItsRangeIsRefusedAndThePairKept)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float Amplitude;
        int ResponseCode;
    } cases[] = {{50, 0}, {25000, 0}, {1000, 0}, {49, 4}, {49.9F, 4}, {25000.5F, 3}, {30000, 3}, {nan, 2}};
    for (const auto& c : cases) {
        TSimTM450Device device;
        device.SetSetting(9, 1200);
        const float distance = device.Setting(10);
        const TAnswer answer = Ask(device, 135, Hex("03") + SingleBytes(c.Amplitude) + SingleBytes(distance + 100));
        EXPECT_EQ(answer.ResponseCode, c.ResponseCode) << c.Amplitude;
        const QByteArray held = Ask(device, 134, Hex("03")).Data;
        EXPECT_FLOAT_EQ(SingleAt(held, 1), c.ResponseCode == 0 ? c.Amplitude : 1200) << c.Amplitude;
        EXPECT_FLOAT_EQ(SingleAt(held, 5), c.ResponseCode == 0 ? distance + 100 : distance) << c.Amplitude;
    }
}

// The damping is kept in whole seconds, 1 to 100: command 34 takes the nearest it can hold, answers with it and
// warns (set to the nearest value) when that is not the one asked; command 15 reads what it took.
TEST(TSimTM450Device, TheDampingIsKeptInWholeSecondsAndTheNearestIsAnswered)
{
    struct TCase
    {
        float Asked;
        float Taken;
        int ResponseCode;
    };
    const TCase cases[] = {{7, 7, 0}, {1.375F, 1, 8}, {2.5F, 3, 8}, {99.6F, 100, 8}, {250, 100, 8}, {0, 1, 8},
                           {-3, 1, 8}};
    for (const TCase& c : cases) {
        TSimTM450Device device;
        const TAnswer answer = Ask(device, 34, SingleBytes(c.Asked));
        EXPECT_EQ(answer.ResponseCode, c.ResponseCode) << c.Asked;
        ASSERT_EQ(answer.Data.size(), 4) << c.Asked;
        EXPECT_FLOAT_EQ(SingleAt(answer.Data, 0), c.Taken) << c.Asked;
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 15).Data, 11), c.Taken) << c.Asked;
    }
    TSimTM450Device device;
    EXPECT_EQ(Ask(device, 34, SingleBytes(std::numeric_limits<float>::quiet_NaN())).ResponseCode, 2);
    EXPECT_FLOAT_EQ(SingleAt(Ask(device, 15).Data, 11), 1);
}

TEST(TSimTM450Device, ANewLengthUnitKeepsEveryLengthTheDeviceReports)
{
    // Metres to centimetres: the level and the distance (command 3), the range of the level PV (command 15)
    // and the volume table's levels (command 140) are the same lengths in the new unit; the volumes stay.
    TSimTM450Device device;
    device.Output().Upper = 4;
    device.Output().Lower = 0.5F;
    const TAnswer before = Ask(device, 3);
    ASSERT_EQ(Ask(device, 53, Hex("0130")).ResponseCode, 0);
    const TAnswer after = Ask(device, 3);
    // Command 3: current, then unit and value of PV, SV, TV, QV.
    EXPECT_EQ(U8(before.Data, 4), 45);
    EXPECT_EQ(U8(after.Data, 4), 48);
    EXPECT_FLOAT_EQ(SingleAt(after.Data, 5), SingleAt(before.Data, 5) * 100);
    EXPECT_EQ(U8(after.Data, 9), 48);
    EXPECT_FLOAT_EQ(SingleAt(after.Data, 10), SingleAt(before.Data, 10) * 100);
    EXPECT_EQ(U8(after.Data, 14), U8(before.Data, 14)) << "the volume keeps its unit";
    EXPECT_FLOAT_EQ(SingleAt(after.Data, 15), SingleAt(before.Data, 15));
    // Command 15: alarm, transfer function, range unit, upper, lower.
    const TAnswer range = Ask(device, 15);
    EXPECT_EQ(U8(range.Data, 2), 48);
    EXPECT_FLOAT_EQ(SingleAt(range.Data, 3), 400);
    EXPECT_FLOAT_EQ(SingleAt(range.Data, 7), 50);
    const TAnswer point = Ask(device, 140, Hex("02"));
    EXPECT_FLOAT_EQ(SingleAt(point.Data, 1), 600);
    EXPECT_FLOAT_EQ(SingleAt(point.Data, 5), 31.98F);
    // Back to metres: the same lengths again.
    ASSERT_EQ(Ask(device, 53, Hex("022d")).ResponseCode, 0);
    EXPECT_FLOAT_EQ(SingleAt(Ask(device, 15).Data, 3), 4);
    EXPECT_FLOAT_EQ(SingleAt(Ask(device, 3).Data, 5), SingleAt(before.Data, 5));
}

// A new size of the optional unit (pair 1 of command 135) while the device reports in it is a new length unit:
// the range of the level PV (command 15) and the volume table's levels (command 140) are the same lengths in
// it. While the device reports in another unit, the size changes nothing it reports.
TEST(TSimTM450Device, ANewSizeOfTheOptionalUnitKeepsEveryLengthTheDeviceReports)
{
    for (const bool reportedIn : {true, false}) {
        SCOPED_TRACE(reportedIn ? "reported in the optional unit" : "reported in metres");
        TSimTM450Device device;
        device.Output().Upper = 4;
        device.Output().Lower = 0.5F;
        device.SetSetting(4, 100);
        if (reportedIn)
            ASSERT_EQ(Ask(device, 53, Hex("01f0")).ResponseCode, 0);
        const TAnswer range = Ask(device, 15);
        const TAnswer point = Ask(device, 140, Hex("02"));
        ASSERT_EQ(Ask(device, 135, Hex("01") + QByteArray("cm\0\0", 4) + SingleBytes(10)).ResponseCode, 0);
        EXPECT_FLOAT_EQ(device.Setting(4), 10);
        EXPECT_EQ(device.OptionalUnit(), QStringLiteral("cm"));
        const float factor = reportedIn ? 10 : 1;
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 15).Data, 3), SingleAt(range.Data, 3) * factor);
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 15).Data, 7), SingleAt(range.Data, 7) * factor);
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 140, Hex("02")).Data, 1), SingleAt(point.Data, 1) * factor);
        EXPECT_FLOAT_EQ(SingleAt(Ask(device, 140, Hex("02")).Data, 5), SingleAt(point.Data, 5)) << "a volume";
    }
}

// The current output's range (command 15) is in the unit of what the generator mode puts out: the volume unit
// in the volume modes, the length unit otherwise; its numbers stay.
TEST(TSimTM450Device, TheRangeIsInTheUnitOfWhatTheGeneratorModePutsOut)
{
    TSimTM450Device device;
    device.Output().Upper = 4;
    const struct
    {
        const char* Mode;
        QByteArray Write; // command 133: mode, error indication, error delay
        Byte Unit;
    } steps[] = {{"volume", Hex("030002"), 43}, {"ullage volume", Hex("040002"), 43}, {"level", Hex("010002"), 45}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Mode);
        ASSERT_EQ(Ask(device, 133, step.Write).ResponseCode, 0);
        const TAnswer range = Ask(device, 15);
        EXPECT_EQ(U8(range.Data, 2), step.Unit);
        EXPECT_FLOAT_EQ(SingleAt(range.Data, 3), 4);
    }
    // A new volume unit in a volume mode is the range's.
    ASSERT_EQ(Ask(device, 133, Hex("030002")).ResponseCode, 0);
    ASSERT_EQ(Ask(device, 53, Hex("0329")).ResponseCode, 0);
    EXPECT_EQ(U8(Ask(device, 15).Data, 2), 41);
}

// While a process moves the level, the device measures the same tank in every length unit: the level and
// the distance it reports (command 3) are the plant's in that unit, and the threshold distance (the level
// echo, in millimetres) is that distance, inside the 6 m tank.
TEST(TSimTM450Device, AMovingLevelIsTheSameTankInEveryLengthUnit)
{
    const struct
    {
        Byte Code;
        double Millimetres; // in one unit
    } units[] = {{45, 1000}, {48, 10}, {49, 1}, {47, 25.4}, {44, 304.8}, {240, 100}};
    for (const auto& u : units) {
        SCOPED_TRACE(int(u.Code));
        TSimTM450Device device;
        TSimManualClock clock;
        device.SetSetting(4, Single(u.Millimetres)); // the optional unit's factor
        ASSERT_EQ(Ask(device, 53, QByteArray("\x01", 1) + char(u.Code)).ResponseCode, 0);
        SetSimMovingLevel(device, &clock);
        for (qint64 ms : {30'000, 95'000, 170'000}) {
            clock.Set(ms);
            const TSimTankState tank = SimTankAt(ms, device.Identity().DeviceId);
            const TAnswer three = Ask(device, 3);
            ASSERT_EQ(three.ResponseCode, 0);
            EXPECT_EQ(U8(three.Data, 4), u.Code);
            EXPECT_NEAR(SingleAt(three.Data, 5) * u.Millimetres, tank.Level * 1000.0, 0.01) << ms;
            EXPECT_NEAR(SingleAt(three.Data, 10) * u.Millimetres, tank.Distance * 1000.0, 0.01) << ms;
            EXPECT_NEAR(device.Setting(10), tank.Distance * 1000.0, 0.01) << ms;
            EXPECT_GT(device.Setting(10), 0) << ms;
            EXPECT_LT(device.Setting(10), device.Setting(5)) << ms;
            EXPECT_FLOAT_EQ(SingleAt(Ask(device, 134, Hex("03")).Data, 5), device.Setting(10)) << ms;
        }
    }
}

TEST(TSimTM450Device, VariablesOneToFourCarryTheLengthAndVolumeUnits)
{
    TSimTM450Device device;
    EXPECT_EQ(Ask(device, 53, Hex("0130")).ResponseCode, 0);
    EXPECT_EQ(device.LengthUnit(), 0x30);
    EXPECT_EQ(U8(Ask(device, 54, Hex("02")).Data, 4), 0x30);
    EXPECT_EQ(U8(Ask(device, 54, Hex("04")).Data, 4), 43);
    EXPECT_EQ(Ask(device, 54, Hex("00")).ResponseCode, TSimHartDevice::rcInvalidSelection);
    EXPECT_EQ(Ask(device, 53, Hex("05")).ResponseCode, TSimHartDevice::rcTooFewBytes);
}

// The volume the device reports (TV of command 3) is a volume of its table, in the unit its transmitter
// variable 3 names: a new volume unit names the same numbers, and a moving level reads its volume off the table.
TEST(TSimTM450Device, TheVolumeItReportsStandsInItsVolumeUnitAndFollowsItsTable)
{
    TSimTM450Device device;
    TSimManualClock clock;
    ASSERT_EQ(Ask(device, 53, Hex("0329")).ResponseCode, 0); // litre
    const TAnswer fixed = Ask(device, 3);
    EXPECT_EQ(U8(fixed.Data, 14), 41);
    EXPECT_EQ(U8(Ask(device, 54, Hex("03")).Data, 4), 41);
    EXPECT_FLOAT_EQ(SingleAt(fixed.Data, 15), 12.5F) << "a new unit names the same number";
    SetSimMovingLevel(device, &clock);
    for (qint64 ms : {30'000, 95'000, 170'000}) {
        clock.Set(ms);
        const TAnswer three = Ask(device, 3);
        ASSERT_EQ(U8(three.Data, 4), 45);
        const double level = SingleAt(three.Data, 5);
        // The table: 0 m 0, 3 m 15.99, 6 m 31.98.
        EXPECT_EQ(U8(three.Data, 14), 41) << ms;
        EXPECT_NEAR(SingleAt(three.Data, 15), level * 15.99 / 3, 1e-4) << ms;
    }
}

TEST(TSimTM450Device, ServiceCommandsNeedTheServicePassword)
{
    TSimTM450Device device;
    EXPECT_EQ(Ask(device, 180, Hex("0000")).ResponseCode, TSimTM450Device::rcAccessRestricted);
    EXPECT_EQ(Ask(device, 165, Hex("1234") + Hex("02") + SingleBytes(1) + SingleBytes(2)).ResponseCode,
              TSimTM450Device::rcAccessRestricted);
    EXPECT_EQ(device.Setting(45), 263.0f);
    EXPECT_EQ(Ask(device, 165, Service(Hex("02") + SingleBytes(270) + SingleBytes(160))).ResponseCode, 0);
    EXPECT_EQ(device.Setting(45), 270.0f);
    const TAnswer wrong = Ask(device, 159, Hex("1234"));
    EXPECT_EQ(wrong.Data, Hex("123400"));
    EXPECT_EQ(Ask(device, 159, Hex("1c5b")).Data, Hex("1c5b01"));
    EXPECT_EQ(Ask(device, 171, Service(Hex("01"))).ResponseCode, 0);
    EXPECT_EQ(device.LastReset(), 1);
}

TEST(TSimTM450Device, VolumeTableAndOscilloscopeLimits)
{
    TSimTM450Device device;
    EXPECT_EQ(Ask(device, 142).Data, Hex("03"));
    EXPECT_EQ(Ask(device, 141, Hex("03") + SingleBytes(7) + SingleBytes(40)).ResponseCode, 0);
    EXPECT_EQ(Ask(device, 143, Hex("04")).Data, Hex("04"));
    EXPECT_EQ(device.Points().size(), 4u);
    EXPECT_EQ(Ask(device, 143, Hex("15")).ResponseCode, TSimHartDevice::rcTooLarge);
    EXPECT_EQ(Ask(device, 140, Hex("14")).ResponseCode, TSimHartDevice::rcInvalidSelection);
    device.SetReportedPointCount(25);
    EXPECT_EQ(Ask(device, 142).Data, Hex("19"));

    device.SetBlockCount(2);
    EXPECT_EQ(Ask(device, 184, Hex("0102")).ResponseCode, 0);
    EXPECT_EQ(Ask(device, 184, Hex("0103")).ResponseCode, TSimHartDevice::rcInvalidSelection);
    EXPECT_EQ(Ask(device, 184, Hex("0100")).ResponseCode, TSimHartDevice::rcInvalidSelection);
    EXPECT_EQ(Ask(device, 176, Hex("0a0000")).ResponseCode, TSimHartDevice::rcInvalidSelection);
    EXPECT_EQ(Ask(device, 176, Hex("000500")).ResponseCode, TSimHartDevice::rcInvalidSelection);
}

TEST(TSimTM450Device, TheCustomerPasswordIsTheWriteProtection)
{
    // The password set protects the device; only that password opens it again.
    const QByteArray set = Hex("01") + QByteArray("ERUUREERU");
    const QByteArray other = Hex("01") + QByteArray("RRRRRRRRR");
    TSimTM450Device device;
    const struct
    {
        const char* Step;
        QByteArray Request;
        int Response;
        bool Protected;
    } steps[] = {
        {"set", set, 0, true},
        {"another password", other, TSimTM450Device::rcWrongPassword, true},
        {"the same password", set, 0, false},
        {"set another", other, 0, true},
        {"the first password", set, TSimTM450Device::rcWrongPassword, true},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Ask(device, 137, step.Request).ResponseCode, step.Response) << step.Step;
        EXPECT_EQ(device.WriteProtected(), step.Protected) << step.Step;
        // Command 15 reports the protection (its write-protect code).
        EXPECT_EQ(U8(Ask(device, 15).Data, 15), step.Protected ? 1 : 0) << step.Step;
    }
    EXPECT_EQ(device.CustomerPassword(), "RRRRRRRRR");
    // Reading the password changes nothing.
    EXPECT_EQ(Ask(device, 137, Hex("00")).ResponseCode, 0);
    EXPECT_TRUE(device.WriteProtected());
}

TEST(TSimTM450Device, AProtectedDeviceRefusesWhatWouldChangeItsSettings)
{
    TSimTM450Device device;
    device.SetWriteProtected(true);
    const TSimState before = device.State();
    const struct
    {
        int Command;
        QByteArray Request;
    } writes[] = {
        {133, Hex("020103")},
        {135, Hex("00") + SingleBytes(5) + SingleBytes(4)},
        {141, Hex("00") + SingleBytes(1) + SingleBytes(2)},
        {143, Hex("00")},
        {151, SingleBytes(1000)},
        {161, Service(Hex("03") + Hex("000001"))},
        {163, Service(Hex("010203"))},
        {165, Service(Hex("02") + SingleBytes(270) + SingleBytes(160))},
        {171, Service(Hex("00"))},
        {174, Hex("02") + SingleBytes(4)},
        {34, SingleBytes(9)},
        {53, Hex("0130")},
    };
    for (const auto& write : writes)
        EXPECT_EQ(Ask(device, write.Command, write.Request).ResponseCode, TSimHartDevice::rcWriteProtected)
            << write.Command;
    EXPECT_EQ(device.State(), before);
    EXPECT_EQ(device.LastReset(), -1);
    // Reads go on.
    for (int command : {132, 15})
        EXPECT_EQ(Ask(device, command).ResponseCode, 0) << command;
    EXPECT_EQ(Ask(device, 134, Hex("00")).ResponseCode, 0);
}

} // namespace SimTM450DeviceTestFile
