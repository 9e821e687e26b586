// The maker's commands on the simulated LN330, LP330 and Y310, read back with the tests' own frame reader.
#include "sim/SimClock.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimQelEchoMapDevices.h"
#include "sim/SimQelY320Device.h"

#include "drivers/QelMakerCodes.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

// The file's own names, apart from those of the files compiled with it.
namespace SimQelDeviceTestFile {

using namespace HartTest;

namespace {

QByteArray Joined(const TSimReplies& Replies)
{
    QByteArray all;
    for (const TSimReply& reply : Replies)
        all += reply.Bytes;
    return all;
}

// The device's long address as hex, for requests that follow the device wherever its id goes.
QByteArray AddressHex(const TSimHartDevice& Device)
{
    QByteArray bytes;
    for (Byte b : Device.LongAddress())
        bytes.append(static_cast<char>(b));
    return bytes.toHex();
}

TAnswer Ask(TSimHartDevice& Device, int Command, const QByteArray& Data = {})
{
    return ReadAnswer(Joined(Device.Answer(LongRequest(AddressHex(Device).constData(), Command, Data))));
}

int Word16(const QByteArray& Bytes, int At)
{
    return U8(Bytes, At) << 8 | U8(Bytes, At + 1);
}

QByteArray Code16(int Value)
{
    QByteArray out;
    out.append(static_cast<char>((Value >> 8) & 0xFF));
    out.append(static_cast<char>(Value & 0xFF));
    return out;
}

// Command 130: the password in packed BCD ("1234"), then the mode byte.
TAnswer Remote(TSimHartDevice& Device, int Mode, const char* PasswordBcd = "0000")
{
    return Ask(Device, 130, Hex(PasswordBcd) + QByteArray(1, static_cast<char>(Mode)));
}

TAnswer WriteParam(TSimHartDevice& Device, int Number, float Value)
{
    return Ask(Device, 132, QByteArray(1, static_cast<char>(Number)) + SingleBytes(Value));
}

TAnswer WritePair(TSimHartDevice& Device, int Number, float Input, float Output)
{
    return Ask(Device, 134, QByteArray(1, static_cast<char>(Number)) + SingleBytes(Input) + SingleBytes(Output));
}

float ReadParam(TSimHartDevice& Device, int Number)
{
    const TAnswer a = Ask(Device, 131, QByteArray(1, static_cast<char>(Number)));
    return a.Data.size() >= 11 ? SingleAt(a.Data, 7) : std::numeric_limits<float>::quiet_NaN();
}

// The maker status word of an answer.
int Status(const TAnswer& Answer)
{
    return Word16(Answer.Data, 2);
}

constexpr int RemoteBit = 0x0010;
constexpr int UserPassword = 0x0040;
constexpr int UserLock = 0x0100;

enum TFamily { fLN330, fLP330, fY310 };

std::unique_ptr<TSimQelEchoMapDevice> Make(TFamily Family)
{
    switch (Family) {
    case fLN330: return std::make_unique<TSimLN330Device>();
    case fLP330: return std::make_unique<TSimLP330Device>();
    default: return std::make_unique<TSimY310Device>();
    }
}

const char* FamilyName(TFamily Family)
{
    return Family == fLN330 ? "LN330" : Family == fLP330 ? "LP330" : "Y310";
}

} // namespace

// ---- every maker answer: response code 0, error word, status word, then the command's data

struct TMakerCommand
{
    int Command;
    QByteArray Request;
    int DataBytes; // after response code and device status, the four header bytes included
};

class TSimQelHeader : public ::testing::TestWithParam<TFamily>
{};

TEST_P(TSimQelHeader, EveryMakerAnswerBeginsWithTheErrorAndStatusWords)
{
    auto device = Make(GetParam());
    device->SetErrorWord(0x0402);
    device->SetStatusBits(TSimQelDevice::msRelay | TSimQelDevice::msHold);
    device->SetMeasurementMode(3);
    const int status = 3 | 0x0080 | 0x1000 | RemoteBit;

    std::vector<TMakerCommand> commands = {
        {130, Hex("000001"), 4},
        {128, {}, 22},
        {129, {}, 23},
        {131, Hex("04"), 11},
        {132, Hex("04") + SingleBytes(5), 11},
        {133, Hex("00"), 16},
        {134, Hex("01") + SingleBytes(1) + SingleBytes(2), 16},
        {135, Hex("00"), 4},
        {136, Hex("00"), 16},
        {137, {}, 4},
        {138, {}, 4},
        {139, Hex("0000"), 4},
        {140, Code16(QelMakerCodes::DeviceIdAccessCode) + Hex("123456"), 7},
        {150, Hex("00"), 20},
    };
    if (GetParam() == fY310)
        commands.push_back({141, {}, 45});
    if (GetParam() == fLN330)
        commands.push_back({180, Hex("0000000a") + SingleBytes(1) + SingleBytes(2), 16});

    for (const TMakerCommand& c : commands) {
        const TAnswer a = Ask(*device, c.Command, c.Request);
        ASSERT_TRUE(a.Valid) << c.Command;
        EXPECT_TRUE(a.ChecksumOk) << c.Command;
        EXPECT_EQ(a.Command, c.Command);
        EXPECT_EQ(a.ResponseCode, 0) << c.Command;
        ASSERT_EQ(a.Data.size(), c.DataBytes) << c.Command;
        EXPECT_EQ(Word16(a.Data, 0), 0x0402) << c.Command;
        EXPECT_EQ(Status(a), status) << c.Command;
    }
    // A refusal carries its response code alone.
    const TAnswer refused = Ask(*device, 131, Hex("ff"));
    EXPECT_EQ(refused.ResponseCode, 2);
    EXPECT_TRUE(refused.Data.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Families, TSimQelHeader, ::testing::Values(fLN330, fLP330, fY310),
                         [](const ::testing::TestParamInfo<TFamily>& info) {
                             return std::string(FamilyName(info.param));
                         });

// ---- measured values

TEST(TSimQelDevice, MeasuredValuesInTheGenericAndTheY310Layouts)
{
    // PV is the volume (12.5 m3 on a 0-50 range: 25 %, 8 mA), so that PV and level differ.
    auto prepare = [](TSimQelDevice& Device) {
        Device.Assignment()[0] = 2;
        Device.Output().Upper = 50;
    };
    TSimLN330Device ln330;
    prepare(ln330);
    TAnswer a = Ask(ln330, 128);
    EXPECT_EQ(U8(a.Data, 4), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 5), 12.5F);
    EXPECT_EQ(U8(a.Data, 9), 45);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 10), 2.345F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 14), 25);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 18), 8);
    a = Ask(ln330, 129);
    EXPECT_EQ(U8(a.Data, 4), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 5), 12.5F);
    EXPECT_EQ(U8(a.Data, 9), 45);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 10), 2.345F);
    EXPECT_EQ(U8(a.Data, 14), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 15), 1234.5F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 19), 67890.25F);

    // The Y310 carries the temperature where the others carry the level.
    TSimY310Device y310;
    prepare(y310);
    a = Ask(y310, 128);
    EXPECT_EQ(U8(a.Data, 4), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 5), 12.5F);
    EXPECT_EQ(U8(a.Data, 9), 32);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 10), 21.5F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 14), 25);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 18), 8);
    a = Ask(y310, 129);
    EXPECT_EQ(U8(a.Data, 9), 32);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 10), 21.5F);
    EXPECT_EQ(U8(a.Data, 14), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 15), 1234.5F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 19), 67890.25F);
}

TEST(TSimQelDevice, Y310Command141CarriesEveryValue)
{
    TSimY310Device y310;
    y310.Assignment()[0] = 2;
    y310.Output().Upper = 50;
    y310.Extended() = {0x0102, 7, 9};
    y310.Totalisers().Total2 = 5;
    const TAnswer a = Ask(y310, 141);
    ASSERT_EQ(a.Data.size(), 45);
    EXPECT_EQ(Word16(a.Data, 4), 0x0102);
    EXPECT_EQ(U8(a.Data, 6), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 7), 12.5F);
    EXPECT_EQ(U8(a.Data, 11), 45);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 12), 3.655F); // base value: the distance measured
    EXPECT_EQ(U8(a.Data, 16), 45);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 17), 2.345F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 21), 3.655F);
    EXPECT_EQ(U8(a.Data, 25), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 26), 1234.5F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 30), 5);
    EXPECT_EQ(U8(a.Data, 34), 32);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 35), 21.5F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 39), 8);
    EXPECT_EQ(U8(a.Data, 43), 7);
    EXPECT_EQ(U8(a.Data, 44), 9);
    // The other families do not know it.
    TSimLN330Device ln330;
    EXPECT_EQ(Ask(ln330, 141).ResponseCode, 64);
}

// ---- parameters

TEST(TSimQelDevice, ParameterReadsCarryNumberAttributeUnitAndValue)
{
    TSimLN330Device ln330;
    TAnswer a = Ask(ln330, 131, Hex("04"));
    EXPECT_EQ(a.Data.mid(4, 3).toHex(), "04002d"); // P04, attribute 0, metres
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 7), 15);
    // Attribute 1: a version number, still as a single.
    a = Ask(ln330, 131, Hex("61"));
    EXPECT_EQ(U8(a.Data, 5), 1);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 7), 2567);
    // Attribute 17: the value as an unsigned 32-bit integer (the LN330's hardware version, the Y310's id).
    a = Ask(ln330, 131, Hex("62"));
    EXPECT_EQ(U8(a.Data, 5), 17);
    EXPECT_EQ(a.Data.mid(7, 4).toHex(), "00002946");
    TSimY310Device y310;
    a = Ask(y310, 131, Hex("62"));
    EXPECT_EQ(U8(a.Data, 5), 17);
    EXPECT_EQ(a.Data.mid(7, 4).toHex(), "00a13c5e");
    // The mirrored entries follow the device: amplitude of the selected echo, totaliser 1.
    ln330.EchoMap().Peaks[2].Amplitude = 55;
    ln330.Totalisers().Total1 = 42;
    EXPECT_FLOAT_EQ(ReadParam(ln330, 72), 55);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 77), 42);
    // The echo count and the selected echo's window are the echo map's, as counts without a unit (they once
    // mirrored the distance and level in metres, which the parameter list showed as "0004 m").
    for (const char* number : {"46", "47"}) // P70, P71
        EXPECT_EQ(U8(Ask(ln330, 131, Hex(number)).Data, 6), 0) << number << ": a unit";
    EXPECT_FLOAT_EQ(ReadParam(ln330, 70), float(ln330.EchoMap().Peaks.size()));
    EXPECT_FLOAT_EQ(ReadParam(ln330, 71), float(ln330.EchoMap().SelectedPeak + 1));
    ln330.EchoMap().Peaks.pop_back();
    EXPECT_FLOAT_EQ(ReadParam(ln330, 70), 3);

    // The Lx330 have P00 to P99, the Y310 P00 to P101.
    EXPECT_EQ(Ask(ln330, 131, Hex("64")).ResponseCode, 2);
    EXPECT_EQ(Ask(y310, 131, Hex("65")).ResponseCode, 0);
    EXPECT_EQ(Ask(y310, 131, Hex("66")).ResponseCode, 2);
    EXPECT_EQ(Ask(y310, 131).ResponseCode, 5);
}

struct TWriteCase
{
    const char* Name;
    int Number;
    float Value;
    int ResponseCode;
};

void PrintTo(const TWriteCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TSimQelWrites : public ::testing::TestWithParam<TWriteCase>
{};

TEST_P(TSimQelWrites, InRemoteModeWithinTheFamilysRanges)
{
    const TWriteCase& c = GetParam();
    TSimLN330Device ln330;
    ASSERT_EQ(Status(Remote(ln330, 1)) & RemoteBit, RemoteBit);
    const TAnswer a = WriteParam(ln330, c.Number, c.Value);
    EXPECT_EQ(a.ResponseCode, c.ResponseCode);
    if (c.ResponseCode != 0) {
        EXPECT_TRUE(a.Data.isEmpty());
        EXPECT_EQ(a.Status & 0x40, 0); // nothing changed
        return;
    }
    EXPECT_EQ(U8(a.Data, 4), c.Number);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 7), c.Value);
    EXPECT_FLOAT_EQ(ReadParam(ln330, c.Number), c.Value);
    EXPECT_EQ(a.Status & 0x40, 0x40); // configuration changed
}

INSTANTIATE_TEST_SUITE_P(Cases, TSimQelWrites,
                         ::testing::Values(TWriteCase{"InRange", 4, 7.5F, 0}, TWriteCase{"Maximum", 4, 15, 0},
                                           TWriteCase{"TooLarge", 4, 15.5F, 3}, TWriteCase{"TooSmall", 4, 0.05F, 4},
                                           TWriteCase{"SimulationMode", 84, 2, 0}, TWriteCase{"ReadOnly", 97, 3000, 16},
                                           TWriteCase{"Mirrored", 77, 0, 16}, TWriteCase{"NotThere", 100, 1, 2},
                                           TWriteCase{"NotANumber", 4, std::numeric_limits<float>::quiet_NaN(), 2}),
                         [](const ::testing::TestParamInfo<TWriteCase>& info) { return std::string(info.param.Name); });

TEST(TSimQelDevice, WritesAreRefusedOutsideRemoteModeAndWhileWriteProtected)
{
    TSimLP330Device lp330;
    const float before = ReadParam(lp330, 4);
    const std::vector<std::pair<int, QByteArray>> writes = {
        {132, Hex("04") + SingleBytes(5)},
        {134, Hex("01") + SingleBytes(1) + SingleBytes(2)},
        {135, Hex("00")},
        {137, {}},
        {139, Hex("1111")},
        {140, Code16(QelMakerCodes::DeviceIdAccessCode) + Hex("222222")},
        {191, Hex("00") + Code16(QelMakerCodes::FactoryCode)},
    };
    for (const auto& [command, data] : writes) {
        const TAnswer a = Ask(lp330, command, data);
        EXPECT_EQ(a.ResponseCode, 7) << command;
        EXPECT_TRUE(a.Data.isEmpty()) << command;
    }
    EXPECT_FLOAT_EQ(ReadParam(lp330, 4), before);
    EXPECT_EQ(lp330.Password(), 0);

    Remote(lp330, 1);
    lp330.SetWriteProtected(true);
    EXPECT_EQ(WriteParam(lp330, 4, 5).ResponseCode, 7);
    lp330.SetWriteProtected(false);
    EXPECT_EQ(WriteParam(lp330, 4, 5).ResponseCode, 0);
    // Reads need no remote mode.
    Remote(lp330, 0);
    EXPECT_FLOAT_EQ(ReadParam(lp330, 4), 5);
}

// ---- remote mode, password, manual menu

TEST(TSimQelDevice, RemoteModeNeedsThePasswordAndNoManualMenu)
{
    TSimLN330Device ln330;
    ln330.SetPassword(1234);
    TAnswer a = Ask(ln330, 128);
    EXPECT_EQ(Status(a) & (UserPassword | UserLock | RemoteBit), UserPassword | UserLock);

    // A wrong password is answered, and the status word tells that the device stayed locked.
    a = Remote(ln330, 1, "1235");
    EXPECT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(Status(a) & (UserLock | RemoteBit), UserLock);
    EXPECT_EQ(WriteParam(ln330, 4, 5).ResponseCode, 7);

    a = Remote(ln330, 1, "1234");
    EXPECT_EQ(Status(a) & (UserPassword | UserLock | RemoteBit), UserPassword | RemoteBit);
    EXPECT_EQ(WriteParam(ln330, 4, 5).ResponseCode, 0);
    a = Remote(ln330, 0);
    EXPECT_EQ(Status(a) & (UserLock | RemoteBit), UserLock);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 4), 5);

    // The manual menu keeps the device out of remote mode, and ends one that runs.
    ln330.SetPassword(0);
    ln330.SetManualMenu(true);
    a = Remote(ln330, 1);
    EXPECT_EQ(Status(a) & (0x0008 | RemoteBit), 0x0008);
    ln330.SetManualMenu(false);
    EXPECT_EQ(Status(Remote(ln330, 1)) & RemoteBit, RemoteBit);
    ln330.SetManualMenu(true);
    EXPECT_EQ(Status(Ask(ln330, 128)) & (0x0008 | RemoteBit), 0x0008);

    EXPECT_EQ(Remote(ln330, 3).ResponseCode, 2);
    EXPECT_EQ(Ask(ln330, 130, Hex("0000")).ResponseCode, 5);
}

TEST(TSimQelDevice, CalibrationModesAndTheFactoryLock)
{
    TSimY310Device y310;
    for (int mode : {85, 170}) {
        const TAnswer a = Remote(y310, mode);
        EXPECT_EQ(Status(a) & (0x2000 | RemoteBit), 0x2000 | RemoteBit) << mode;
        EXPECT_EQ(y310.RemoteMode(), mode);
        Remote(y310, 0);
    }
    EXPECT_EQ(Status(Remote(y310, 1)) & 0x2000, 0);
    Remote(y310, 0);

    y310.SetStatusBits(TSimQelDevice::msFactoryLock);
    EXPECT_EQ(Status(Remote(y310, 170)) & (0x0200 | RemoteBit), 0x0200);
    EXPECT_EQ(Status(Remote(y310, 1)) & RemoteBit, RemoteBit);
}

TEST(TSimQelDevice, CancelDropsWhatWasWrittenExitKeepsIt)
{
    TSimY310Device y310;
    Remote(y310, 1);
    WriteParam(y310, 4, 12);
    WritePair(y310, 1, 1, 10);
    Ask(y310, 139, Hex("0042"));
    Remote(y310, 2);
    EXPECT_FLOAT_EQ(ReadParam(y310, 4), 30);
    EXPECT_TRUE(y310.Linearisation().Pairs.empty());
    EXPECT_EQ(y310.Password(), 0);

    Remote(y310, 1);
    WriteParam(y310, 4, 12);
    Ask(y310, 139, Hex("0042"));
    const TAnswer a = Remote(y310, 0);
    EXPECT_EQ(Status(a) & (UserPassword | UserLock), UserPassword | UserLock);
    EXPECT_FLOAT_EQ(ReadParam(y310, 4), 12);
    // The new password opens the device; packed BCD 0042 is forty-two.
    EXPECT_EQ(y310.Password(), 42);
    EXPECT_EQ(Status(Remote(y310, 1, "0042")) & RemoteBit, RemoteBit);
    EXPECT_EQ(Ask(y310, 139, Hex("004a")).ResponseCode, 2); // not a BCD digit
}

TEST(TSimQelDevice, RangeAndDampingParametersAreTheUniversalOutputSettings)
{
    // P10, P11 and P20 hold what commands 15, 34 and 35 read and write: whichever way a value is written, it
    // reads the same both ways. The Lx330's damping is a step of its list, the Y310's whole seconds.
    const auto range = [](TSimHartDevice& Device) {
        const QByteArray data = Ask(Device, 15).Data;
        return std::tuple(U8(data, 2), SingleAt(data, 3), SingleAt(data, 7), SingleAt(data, 11));
    };
    TSimLN330Device ln330;
    EXPECT_EQ(range(ln330), std::tuple(45, 5.0f, 0.0f, 3.0f)) << "the level range of the preset";
    EXPECT_FLOAT_EQ(ReadParam(ln330, 11), 5);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 20), 1) << "step 1 of the list: 3 s";

    // Written as parameters in remote mode, read through command 15.
    Remote(ln330, 1);
    WriteParam(ln330, 10, 0.5f);
    WriteParam(ln330, 11, 4.5f);
    WriteParam(ln330, 20, 4);
    EXPECT_EQ(range(ln330), std::tuple(45, 4.5f, 0.5f, 30.0f));
    // Written through commands 35 and 34, read as parameters; the damping asked goes to the nearest step and
    // the answer tells it, with response code 8 (set to the nearest possible value); a step is taken as asked.
    EXPECT_EQ(Ask(ln330, 35, Hex("2d") + SingleBytes(3.0f) + SingleBytes(1.0f)).ResponseCode, 0);
    EXPECT_EQ(Ask(ln330, 34, SingleBytes(10.0f)).ResponseCode, 0);
    const TAnswer nearest = Ask(ln330, 34, SingleBytes(5.0f));
    EXPECT_EQ(nearest.ResponseCode, 8);
    EXPECT_FLOAT_EQ(SingleAt(nearest.Data, 0), 6.0f);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 10), 1);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 11), 3);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 20), 2);
    // A cancel of the remote mode takes back the parameters, and with them the output settings.
    Remote(ln330, 2);
    EXPECT_EQ(range(ln330), std::tuple(45, 5.0f, 0.0f, 3.0f));
    // A script on either side reaches the other.
    ln330.Output().Upper = 7;
    EXPECT_FLOAT_EQ(ReadParam(ln330, 11), 7);
    ln330.SetParameterValue(20, 9);
    EXPECT_FLOAT_EQ(std::get<3>(range(ln330)), 1000.0f);

    TSimY310Device y310;
    EXPECT_FLOAT_EQ(ReadParam(y310, 20), 1);
    const TAnswer whole = Ask(y310, 34, SingleBytes(12.4f));
    EXPECT_EQ(whole.ResponseCode, 8);
    EXPECT_FLOAT_EQ(SingleAt(whole.Data, 0), 12.0f);
    EXPECT_FLOAT_EQ(ReadParam(y310, 20), 12);
    EXPECT_EQ(Ask(y310, 34, SingleBytes(std::numeric_limits<float>::quiet_NaN())).ResponseCode, 2);
}

TEST(TSimQelDevice, ANewLengthUnitHandsEveryLengthOverInIt)
{
    // P0's digit 3 is the calculation system and digit 2 the engineering unit: imperial feet, then inches. The
    // device keeps its lengths and hands them over in the unit chosen: its distances, its range and the
    // linearisation's levels, each answer naming the unit.
    const auto parameter = [](TSimHartDevice& Device, int Number) {
        const TAnswer a = Ask(Device, 131, QByteArray(1, static_cast<char>(Number)));
        return std::pair(int(U8(a.Data, 6)), SingleAt(a.Data, 7));
    };
    TSimLN330Device ln330;
    ln330.Linearisation().Pairs = {{1.0F, 2.0F}};
    Remote(ln330, 1);
    ASSERT_EQ(WriteParam(ln330, 0, 100).ResponseCode, 0);
    EXPECT_EQ(parameter(ln330, 4), std::pair(44, 15 / 0.3048F));
    EXPECT_EQ(parameter(ln330, 11), std::pair(44, 5 / 0.3048F));
    const QByteArray range = Ask(ln330, 15).Data;
    EXPECT_EQ(U8(range, 2), 44);
    EXPECT_FLOAT_EQ(SingleAt(range, 3), 5 / 0.3048F);
    EXPECT_EQ(ln330.Linearisation().InputUnit, 44);
    EXPECT_FLOAT_EQ(ln330.Linearisation().Pairs[0].Input, 1 / 0.3048F);
    ASSERT_EQ(WriteParam(ln330, 0, 110).ResponseCode, 0);
    EXPECT_EQ(parameter(ln330, 4).first, 47);
    EXPECT_NEAR(parameter(ln330, 4).second, 15 / 0.0254, 1e-3);
    // The state names each value once: the range is the parameters' P10 and P11.
    const TSimState state = ln330.State();
    EXPECT_EQ(state.at(QStringLiteral("P004")).Unit, 47);
    EXPECT_TRUE(state.count(QStringLiteral("P011")));
    EXPECT_FALSE(state.count(QStringLiteral("Upper range value")));
}

// The Y320 holds its range (P10, P11) and its output conversion table's output in the unit of what its PV
// measures: a distance or a level in the length unit, converted along with the other lengths when the imperial
// system is chosen; a volume in the volume unit (P2 digit 2), converted with it; a flow in the volume unit per the
// time unit (P2 digits 2 and 3; cubic metres per second first), converted when the imperial system makes it barrels
// per second or P2 litres per second, on its own command and on the universal one. A PV of another quantity keeps
// the numbers.
TEST(TSimQelDevice, TheY320sRangeFollowsTheUnitOfWhatThePVMeasures)
{
    const struct
    {
        int PvSource;
        int Setting;
        float Value;
        Byte Unit; // of the range once the PV is chosen
        float Factor;
    } cases[] = {{10, 0, 100, 45, 1 / 0.3048F},  {11, 0, 100, 45, 1 / 0.3048F}, {14, 0, 100, 28, 1000 / 158.987294928F},
                 {12, 2, 2000, 43, 1000},        {15, 2, 2000, 43, 1000},       {11, 2, 2000, 45, 1},
                 {14, 2, 2000, 28, 1000}};
    const auto unitOf = [](TSimHartDevice& Device, int Number) {
        return U8(Ask(Device, 131, QByteArray(1, static_cast<char>(Number))).Data, 6);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("PV %1, P%2 = %3").arg(c.PvSource).arg(c.Setting).arg(c.Value).toStdString());
        auto device = CreateSimHartDevice(QStringLiteral("y320"), 0, 0x000320);
        ASSERT_NE(device, nullptr);
        auto& y320 = dynamic_cast<TSimQelDevice&>(*device);
        Remote(*device, 1);
        const float upper = ReadParam(*device, 11);
        const float output = y320.Linearisation().Pairs[1].Output;
        ASSERT_EQ(WriteParam(*device, 1, float(1000 + c.PvSource)).ResponseCode, 0);
        EXPECT_FLOAT_EQ(ReadParam(*device, 11), upper) << "the number kept with another PV";
        EXPECT_EQ(unitOf(*device, 11), c.Unit);
        EXPECT_EQ(y320.Linearisation().OutputUnit, c.Unit);
        ASSERT_EQ(WriteParam(*device, c.Setting, c.Value).ResponseCode, 0);
        EXPECT_FLOAT_EQ(ReadParam(*device, 11), upper * c.Factor);
        EXPECT_FLOAT_EQ(SingleAt(Ask(*device, 15).Data, 3), ReadParam(*device, 11)) << "the universal range";
        EXPECT_FLOAT_EQ(y320.Linearisation().Pairs[1].Output, output * c.Factor) << "the table's output";
    }
}

// The calculation system chooses the unit of the level rates (m/h or ft/h), of the sound velocity (m/s or ft/s) and of
// the density (kg/dm3 or lb/ft3), whatever the length unit: an imperial system hands them over in feet and pounds, the
// metric one back in metres and kilograms, as the window's labels name them.
TEST(TSimQelDevice, ACalculationSystemHandsTheRatesAndTheSoundVelocityOverInItsUnits)
{
    const auto parameter = [](TSimHartDevice& Device, int Number) {
        const TAnswer a = Ask(Device, 131, QByteArray(1, static_cast<char>(Number)));
        return std::pair(int(U8(a.Data, 6)), SingleAt(a.Data, 7));
    };
    const struct
    {
        const char* Family;
        bool SoundVelocity;
    } families[] = {{"ln330", true}, {"lp330", true}, {"y310", false}};
    for (const auto& family : families) {
        SCOPED_TRACE(family.Family);
        auto device = CreateSimHartDevice(QString::fromLatin1(family.Family), 0, 0x000331);
        ASSERT_NE(device, nullptr);
        Remote(*device, 1);
        // Asked before the write: the units that system would choose, the device holding its own meanwhile.
        auto* qel = dynamic_cast<TSimQelDevice*>(device.get());
        ASSERT_NE(qel, nullptr);
        EXPECT_EQ(qel->UnitUnder(0, 110, 120), 243);
        EXPECT_EQ(qel->UnitUnder(0, 110, 21), 20);
        EXPECT_EQ(qel->UnitUnder(0, 110, 96), 94);
        EXPECT_EQ(qel->UnitUnder(0, 110, 45), 47);
        EXPECT_EQ(qel->UnitUnder(0, 110, 39), 39) << "no unit the settings choose";
        EXPECT_EQ(parameter(*device, 26).first, 120);
        EXPECT_NEAR(parameter(*device, 26).second, 60, 1e-3);
        // Imperial, in inches: the rates in ft/h all the same.
        ASSERT_EQ(WriteParam(*device, 0, 110).ResponseCode, 0);
        EXPECT_EQ(parameter(*device, 26).first, 243);
        EXPECT_NEAR(parameter(*device, 26).second, 60 / 0.3048, 1e-3);
        EXPECT_EQ(parameter(*device, 27).first, 243);
        // A pound per cubic foot is 0.45359237 kg in 28.316846592 dm3.
        EXPECT_EQ(parameter(*device, 32).first, 94);
        EXPECT_NEAR(parameter(*device, 32).second, 28.316846592 / 0.45359237, 1e-4);
        if (family.SoundVelocity) {
            EXPECT_EQ(parameter(*device, 31).first, 20);
            EXPECT_NEAR(parameter(*device, 31).second, 343.5 / 0.3048, 1e-2);
        }
        // Metric again, in millimetres.
        ASSERT_EQ(WriteParam(*device, 0, 20).ResponseCode, 0);
        EXPECT_EQ(parameter(*device, 26).first, 120);
        EXPECT_NEAR(parameter(*device, 26).second, 60, 1e-3);
        EXPECT_EQ(parameter(*device, 32).first, 96);
        EXPECT_NEAR(parameter(*device, 32).second, 1, 1e-6);
        if (family.SoundVelocity) {
            EXPECT_EQ(parameter(*device, 31).first, 21);
            EXPECT_NEAR(parameter(*device, 31).second, 343.5, 1e-3);
        }
    }
}

// What the device measures is handed over in the unit chosen too: its level in feet after the change, the
// plant's moving level as well.
TEST(TSimQelDevice, ANewLengthUnitHandsTheMeasuredValuesOverInIt)
{
    TSimManualClock clock;
    for (const char* family : {"ln330", "y310"}) {
        SCOPED_TRACE(family);
        auto device = CreateSimHartDevice(QString::fromLatin1(family), 0, 0x000331);
        ASSERT_NE(device, nullptr);
        SetSimMovingLevel(*device, &clock);
        clock.Set(50'000);
        const QByteArray metres = Ask(*device, 1).Data;
        ASSERT_GE(metres.size(), 5);
        EXPECT_EQ(U8(metres, 0), 45);
        EXPECT_NEAR(SingleAt(metres, 1), SimTankAt(50'000, device->Identity().DeviceId).Level, 1e-4);
        Remote(*device, 1);
        ASSERT_EQ(WriteParam(*device, 0, 100).ResponseCode, 0);
        for (qint64 ms : {50'000, 60'000}) {
            clock.Set(ms);
            const float level = SimTankAt(ms, device->Identity().DeviceId).Level;
            const QByteArray pv = Ask(*device, 1).Data;
            EXPECT_EQ(U8(pv, 0), 44) << ms;
            EXPECT_NEAR(SingleAt(pv, 1), level / 0.3048, 1e-3) << ms;
            const QByteArray all = Ask(*device, 3).Data;
            EXPECT_EQ(U8(all, 4), 44) << ms;
            EXPECT_NEAR(SingleAt(all, 5), level / 0.3048, 1e-3) << ms;
        }
    }
}

// The Y320 and the YK320 measure in the length unit P0 chooses, as their parameters and their range are held:
// centimetres chosen, command 141 hands the level and the distance over in centimetres and names them so, as
// command 15 names its range and the parameter P04 its distance (it answered the level in metres, code 45, beside
// a range in centimetres).
// The Y320's six calculation systems: the US and the regional imperial one (1 and 3) hand the lengths over in feet,
// the metric one and the regional SI ones (0, 2, 4 and 5) in metres, and so the level rates and the volumes (the
// third of each list, m3 or barrel, as set).
TEST(TSimQelDevice, TheY320sRegionalSISystemsAreMetric)
{
    const struct
    {
        int System;
        int Length, Rate, Volume;
    } cases[] = {{0, 45, 120, 43}, {1, 44, 243, 46}, {2, 45, 120, 43},
                 {3, 44, 243, 46}, {4, 45, 120, 43}, {5, 45, 120, 43}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.System);
        auto device = CreateSimHartDevice(QStringLiteral("y320"), 0, 0x000320);
        ASSERT_NE(device, nullptr);
        Remote(*device, 1);
        ASSERT_EQ(WriteParam(*device, 0, 100 * c.System).ResponseCode, 0);
        const auto unit = [&](int Number) { return int(U8(Ask(*device, 131, QByteArray(1, char(Number))).Data, 6)); };
        EXPECT_EQ(unit(4), c.Length) << "P04";
        EXPECT_EQ(unit(41), c.Length) << "P41";
        EXPECT_EQ(unit(26), c.Rate) << "P26";
        EXPECT_EQ(unit(47), c.Volume) << "P47";
    }
}

// The Y320 and the YK320 hand every temperature over in the temperature unit of P0's fourth digit: the transducer's
// temperature now, highest and lowest (P64-P66; P65 was named in the sound velocity's m/s) and the temperature
// variable, converted as the unit changes (P64 kept degC when degF was chosen) and back again to the same numbers.
TEST(TSimQelDevice, TheY320sTemperaturesFollowItsTemperatureUnit)
{
    TSimManualClock clock;
    for (const char* family : {"y320", "yk320"}) {
        SCOPED_TRACE(family);
        auto device = CreateSimHartDevice(QString::fromLatin1(family), 0, 0x000320);
        ASSERT_NE(device, nullptr);
        SetSimMovingLevel(*device, &clock);
        clock.Set(50'000);
        const auto parameter = [&](int Number) {
            const TAnswer a = Ask(*device, 131, QByteArray(1, static_cast<char>(Number)));
            return std::pair(int(U8(a.Data, 6)), SingleAt(a.Data, 7));
        };
        const auto temperature = [&] {
            const TSimHartVariable* variable = device->Variable(3);
            return variable ? std::pair(int(variable->Unit), variable->Value) : std::pair(0, 0.0F);
        };
        const float held[] = {parameter(64).second, parameter(65).second, parameter(66).second};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(parameter(64 + i).first, 32) << "P" << 64 + i;
        EXPECT_EQ(temperature().first, 32);
        const float celsius = SimTankAt(50'000, device->Identity().DeviceId).Temperature;
        EXPECT_NEAR(temperature().second, celsius, 1e-4);
        Remote(*device, 1);
        ASSERT_EQ(WriteParam(*device, 0, 1000).ResponseCode, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(parameter(64 + i).first, 33) << "P" << 64 + i;
            EXPECT_NEAR(parameter(64 + i).second, held[i] * 9 / 5 + 32, 1e-3) << "P" << 64 + i;
        }
        Ask(*device, 1);
        EXPECT_EQ(temperature().first, 33);
        EXPECT_NEAR(temperature().second, celsius * 9 / 5 + 32, 1e-3) << "the plant's temperature in degF";
        ASSERT_EQ(WriteParam(*device, 0, 0).ResponseCode, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(parameter(64 + i).first, 32) << "P" << 64 + i;
            EXPECT_NEAR(parameter(64 + i).second, held[i], 1e-4) << "P" << 64 + i;
        }
    }
}

// The Y320 holds a distance in a metric unit to the millimetre: a write of a finer one takes the nearest it can
// hold, answered with response code 8 (set to the nearest possible value) and the value taken; one it holds as
// sent is answered plainly. In feet the value is held as sent.
TEST(TSimQelDevice, TheY320HoldsItsMetricDistancesToTheMillimetre)
{
    const struct
    {
        int Setting; // P0: the length unit
        float Sent, Held;
        int Code;
    } cases[] = {{0, 5.5004F, 5.5F, 8}, {0, 5.5F, 5.5F, 0},     {0, 5.5006F, 5.501F, 8},
                 {10, 550.27F, 550.3F, 8}, {10, 550.2F, 550.2F, 0}, {100, 18.0451F, 18.0451F, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sent);
        TSimQelY320Device device(0x000320, true);
        device.SetDistancesToTheMillimetre(true);
        Remote(device, 1);
        ASSERT_EQ(WriteParam(device, 0, float(c.Setting)).ResponseCode, 0);
        const TAnswer a = WriteParam(device, 4, c.Sent);
        EXPECT_EQ(a.ResponseCode, c.Code);
        ASSERT_GE(a.Data.size(), 11);
        EXPECT_EQ(U8(a.Data, 4), 4);
        EXPECT_FLOAT_EQ(SingleAt(a.Data, 7), c.Held) << "the answer carries the value taken";
        EXPECT_FLOAT_EQ(ReadParam(device, 4), c.Held);
    }
}

TEST(TSimQelDevice, TheY320sMeasuredValuesFollowItsLengthUnit)
{
    TSimManualClock clock;
    for (const char* family : {"y320", "yk320"}) {
        SCOPED_TRACE(family);
        auto device = CreateSimHartDevice(QString::fromLatin1(family), 0, 0x000320);
        ASSERT_NE(device, nullptr);
        SetSimMovingLevel(*device, &clock);
        clock.Set(50'000);
        Remote(*device, 1);
        ASSERT_EQ(WriteParam(*device, 0, 10).ResponseCode, 0);
        EXPECT_EQ(U8(Ask(*device, 131, QByteArray(1, char(4))).Data, 6), 48) << "P04 in cm";
        EXPECT_EQ(U8(Ask(*device, 15).Data, 2), 48) << "the range in cm";
        for (qint64 ms : {50'000, 60'000}) {
            clock.Set(ms);
            const TSimTankState tank = SimTankAt(ms, device->Identity().DeviceId);
            const QByteArray v = Ask(*device, 141).Data;
            ASSERT_GE(v.size(), 25) << ms;
            EXPECT_EQ(U8(v, 16), 48) << ms;
            EXPECT_NEAR(SingleAt(v, 17), tank.Level * 100, 1e-2) << ms;
            EXPECT_NEAR(SingleAt(v, 21), tank.Distance * 100, 1e-2) << ms;
        }
    }
}

TEST(TSimQelDevice, LoadDefaultRestoresTheParameters)
{
    TSimLN330Device ln330;
    Remote(ln330, 1);
    WriteParam(ln330, 4, 9);
    WriteParam(ln330, 31, 340);
    WritePair(ln330, 1, 1, 2);
    EXPECT_EQ(Ask(ln330, 135, Hex("01")).ResponseCode, 0);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 4), 15);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 31), 343.5F);
    EXPECT_EQ(ln330.Linearisation().Pairs.size(), 1u); // the table is not a parameter
    EXPECT_EQ(ln330.LastLoadDefaultMode(), 1);
}

// ---- linearisation

TEST(TSimQelDevice, LinearisationPairsAreWrittenInOrderAndClosedByAZeroPair)
{
    TSimLN330Device ln330;
    TAnswer a = Ask(ln330, 133, Hex("00"));
    EXPECT_EQ(U8(a.Data, 4), 0);
    EXPECT_EQ(Ask(ln330, 133, Hex("01")).ResponseCode, 2);

    Remote(ln330, 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(WritePair(ln330, i, static_cast<float>(i), static_cast<float>(i * 10)).ResponseCode, 0) << i;
    EXPECT_EQ(WritePair(ln330, 5, 5, 50).ResponseCode, 2); // no gaps
    a = WritePair(ln330, 4, 0, 0);                         // the closing pair
    EXPECT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(U8(a.Data, 4), 3);
    EXPECT_EQ(a.Data.mid(5).toHex(), "042d000000002b00000000");
    Remote(ln330, 0);

    a = Ask(ln330, 133, Hex("00"));
    EXPECT_EQ(U8(a.Data, 4), 3);
    a = Ask(ln330, 133, Hex("02"));
    ASSERT_EQ(a.Data.size(), 16);
    EXPECT_EQ(U8(a.Data, 4), 3);
    EXPECT_EQ(U8(a.Data, 6), 45);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 7), 2);
    EXPECT_EQ(U8(a.Data, 11), 43);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 12), 20);
    EXPECT_EQ(Ask(ln330, 133, Hex("04")).ResponseCode, 2);

    // A zero pair inside the table ends it there; the table holds at most its capacity.
    Remote(ln330, 1);
    WritePair(ln330, 2, 0, 0);
    EXPECT_EQ(ln330.Linearisation().Pairs.size(), 1u);
    EXPECT_EQ(WritePair(ln330, 0, 1, 1).ResponseCode, 2);
    // A zero pair as the first point is the empty tank's point, not the end: the table goes on after it.
    ln330.Linearisation().Pairs.clear();
    EXPECT_EQ(WritePair(ln330, 1, 0, 0).ResponseCode, 0);
    EXPECT_EQ(WritePair(ln330, 2, 1, 10).ResponseCode, 0);
    ASSERT_EQ(ln330.Linearisation().Pairs.size(), 2u);
    EXPECT_FLOAT_EQ(ln330.Linearisation().Pairs[0].Output, 0);
    ln330.Linearisation().Pairs.resize(32, TSimQelPair{1, 1});
    EXPECT_EQ(WritePair(ln330, 33, 0, 0).ResponseCode, 2);
    EXPECT_EQ(WritePair(ln330, 32, 9, 9).ResponseCode, 0);
}

// ---- device id and factory reset

TEST(TSimQelDevice, DeviceIdChangeAnswersFromTheNewAddress)
{
    TSimLN330Device ln330(0x100003);
    const QByteArray access = Code16(QelMakerCodes::DeviceIdAccessCode);
    ReadAnswer(Joined(ln330.Answer(LongRequest("9703100003", 130, Hex("000001")))));

    // Without the access code, or with a wrong one: refused, from the old address.
    TAnswer a = ReadAnswer(Joined(ln330.Answer(LongRequest("9703100003", 140, Hex("abcdef")))));
    EXPECT_EQ(a.ResponseCode, 16);
    a = ReadAnswer(Joined(ln330.Answer(LongRequest("9703100003", 140, Code16(0x1111) + Hex("abcdef")))));
    EXPECT_EQ(a.ResponseCode, 16);
    EXPECT_EQ(a.Address.toHex(), "9703100003");

    a = ReadAnswer(Joined(ln330.Answer(LongRequest("9703100003", 140, access + Hex("abcdef")))));
    EXPECT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(a.Address.toHex(), "9703abcdef");
    EXPECT_EQ(a.Data.mid(4).toHex(), "abcdef");
    EXPECT_TRUE(ln330.Answer(LongRequest("9703100003", 128)).empty());
    EXPECT_EQ(ReadAnswer(Joined(ln330.Answer(LongRequest("9703abcdef", 128)))).ResponseCode, 0);

    // Id 0 takes back the factory's id.
    a = ReadAnswer(Joined(ln330.Answer(LongRequest("9703abcdef", 140, access + Hex("000000")))));
    EXPECT_EQ(a.Address.toHex(), "9703100003");
    EXPECT_EQ(a.Data.mid(4).toHex(), "100003");
}

TEST(TSimQelDevice, DeviceIdChangeAfterTheAnswerAnswersFromTheOldAddress)
{
    TSimLN330Device ln330(0x100003);
    ln330.SetDeviceIdChangeAfterAnswer(true);
    const QByteArray access = Code16(QelMakerCodes::DeviceIdAccessCode);
    ReadAnswer(Joined(ln330.Answer(LongRequest("9703100003", 130, Hex("000001")))));

    TAnswer a = ReadAnswer(Joined(ln330.Answer(LongRequest("9703100003", 140, access + Hex("abcdef")))));
    EXPECT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(a.Address.toHex(), "9703100003");
    EXPECT_EQ(a.Data.mid(4).toHex(), "abcdef");
    // From the next request on only the new address reaches the device.
    EXPECT_TRUE(ln330.Answer(LongRequest("9703100003", 128)).empty());
    EXPECT_EQ(ReadAnswer(Joined(ln330.Answer(LongRequest("9703abcdef", 128)))).ResponseCode, 0);

    // A refused change leaves the id alone.
    a = ReadAnswer(Joined(ln330.Answer(LongRequest("9703abcdef", 140, Code16(0x1111) + Hex("222222")))));
    EXPECT_EQ(a.ResponseCode, 16);
    EXPECT_EQ(ReadAnswer(Joined(ln330.Answer(LongRequest("9703abcdef", 128)))).ResponseCode, 0);
}

TEST(TSimQelDevice, FactoryResetNeedsTheFactoryCodeAndACalibrationMode)
{
    TSimY310Device y310;
    const QByteArray code = Code16(QelMakerCodes::FactoryCode);
    Remote(y310, 1);
    WriteParam(y310, 4, 12);
    WritePair(y310, 1, 1, 2);
    Ask(y310, 139, Hex("4321"));
    EXPECT_EQ(Ask(y310, 191, Hex("00") + code).ResponseCode, 7); // normal remote mode is not enough
    Remote(y310, 0);

    Remote(y310, 170, "4321");
    TAnswer a = Ask(y310, 191, Hex("00") + Code16(QelMakerCodes::FactoryCode ^ 1));
    EXPECT_EQ(a.ResponseCode, 16);
    EXPECT_TRUE(a.Data.isEmpty());
    EXPECT_FLOAT_EQ(ReadParam(y310, 4), 12);
    EXPECT_EQ(Ask(y310, 191, Hex("05") + code).ResponseCode, 2);
    EXPECT_EQ(y310.LastFactoryResetMode(), -1);

    // Mode 1 clears the user lock only, mode 0 parameters and table; the state byte tells the mode.
    a = Ask(y310, 191, Hex("01") + code);
    ASSERT_EQ(a.Data.size(), 5);
    EXPECT_EQ(U8(a.Data, 4), 1);
    EXPECT_EQ(Status(a) & UserPassword, 0);
    EXPECT_FLOAT_EQ(ReadParam(y310, 4), 12);
    a = Ask(y310, 191, Hex("00") + code);
    EXPECT_EQ(U8(a.Data, 4), 0);
    EXPECT_FLOAT_EQ(ReadParam(y310, 4), 30);
    EXPECT_TRUE(y310.Linearisation().Pairs.empty());
    // A cancel does not bring back what the reset cleared.
    Remote(y310, 2);
    EXPECT_FLOAT_EQ(ReadParam(y310, 4), 30);
    EXPECT_EQ(y310.Password(), 0);
}

// ---- sensor calibration table

namespace {

struct TCalibrationItem
{
    int Total = -1, Number = -1;
    float Raw = 0, Output = 0, Temperature = 0;
};

TCalibrationItem ReadCalibration(TSimHartDevice& Device, int Number)
{
    const TAnswer a = Ask(Device, 150, QByteArray(1, static_cast<char>(Number)));
    if (a.ResponseCode != 0 || a.Data.size() != 20)
        return {};
    EXPECT_EQ(U8(a.Data, 6), 45);  // m
    EXPECT_EQ(U8(a.Data, 15), 32); // degC
    return {U8(a.Data, 4), U8(a.Data, 5), SingleAt(a.Data, 7), SingleAt(a.Data, 11), SingleAt(a.Data, 16)};
}

// Command 151: the response code, and the total and the item's new number from the answer.
struct TCalibrationWrite
{
    int ResponseCode = -1, Total = -1, Number = -1;
};

TCalibrationWrite WriteCalibration(TSimHartDevice& Device, int NumberByte, float Raw, float Output)
{
    const TAnswer a =
        Ask(Device, 151, QByteArray(1, static_cast<char>(NumberByte)) + SingleBytes(Raw) + SingleBytes(Output));
    if (a.ResponseCode != 0)
        return {a.ResponseCode};
    EXPECT_EQ(a.Data.size(), 6);
    return {0, U8(a.Data, 4), U8(a.Data, 5)};
}

std::vector<float> Raws(TSimQelDevice& Device)
{
    std::vector<float> out;
    for (const TSimQelCalibrationItem& item : Device.Calibration().Items)
        out.push_back(item.Raw);
    return out;
}

} // namespace

TEST(TSimQelDevice, CalibrationTableIsReadItemByItem)
{
    for (TFamily family : {fLN330, fLP330, fY310}) {
        SCOPED_TRACE(FamilyName(family));
        auto device = Make(family);
        // The factory's three points; an item past the table reads as zeros, one past the capacity is refused.
        TCalibrationItem item = ReadCalibration(*device, 0);
        EXPECT_EQ(item.Total, 3);
        EXPECT_EQ(item.Number, 0);
        EXPECT_FLOAT_EQ(item.Raw, 0.5F);
        EXPECT_FLOAT_EQ(item.Output, 0.5F);
        EXPECT_FLOAT_EQ(item.Temperature, 21.5F);
        EXPECT_FLOAT_EQ(ReadCalibration(*device, 2).Raw, 12);
        item = ReadCalibration(*device, 7);
        EXPECT_EQ(item.Total, 3);
        EXPECT_EQ(item.Number, 7);
        EXPECT_EQ(item.Raw, 0);
        EXPECT_EQ(Ask(*device, 150, Hex("08")).ResponseCode, 2);
        EXPECT_EQ(Ask(*device, 150).ResponseCode, 5);
    }
}

TEST(TSimQelDevice, CalibrationWritesNeedACalibrationModeAndKeepTheTableInOrder)
{
    TSimLN330Device ln330;
    for (int mode : {0, 1}) {
        Remote(ln330, mode);
        EXPECT_EQ(WriteCalibration(ln330, 0, 0.6F, 0.6F).ResponseCode, 7) << mode;
        EXPECT_EQ(Ask(ln330, 152, Hex("00")).ResponseCode, 7) << mode;
        EXPECT_EQ(Ask(ln330, 153, Hex("00")).ResponseCode, 7) << mode;
    }
    Remote(ln330, 85);
    // An item in place, then one after the last, which sorts in between; a gap is refused.
    TCalibrationWrite w = WriteCalibration(ln330, 1, 5, 5.02F);
    EXPECT_EQ(w.ResponseCode, 0);
    EXPECT_EQ(w.Total, 3);
    EXPECT_EQ(w.Number, 1);
    w = WriteCalibration(ln330, 3, 2, 2.01F);
    EXPECT_EQ(w.Total, 4);
    EXPECT_EQ(w.Number, 1);
    EXPECT_EQ(Raws(ln330), (std::vector<float>{0.5F, 2, 5, 12}));
    EXPECT_FLOAT_EQ(ReadCalibration(ln330, 2).Output, 5.02F);
    EXPECT_EQ(WriteCalibration(ln330, 5, 3, 3).ResponseCode, 2);
    EXPECT_EQ(Ask(ln330, 151, Hex("04")).ResponseCode, 5);
    // Learning: the raw reading is the distance the device measures now, not the request's.
    ln330.Variable(1)->Value = 3.5F;
    ln330.Variable(3)->Value = 24;
    w = WriteCalibration(ln330, 4 + 128, 99, 3.52F);
    EXPECT_EQ(w.Total, 5);
    EXPECT_EQ(w.Number, 2);
    const TCalibrationItem learnt = ReadCalibration(ln330, 2);
    EXPECT_FLOAT_EQ(learnt.Raw, 3.5F);
    EXPECT_FLOAT_EQ(learnt.Output, 3.52F);
    EXPECT_FLOAT_EQ(learnt.Temperature, 24);
    // Eight items at most.
    for (int number = 5; number < 8; ++number)
        EXPECT_EQ(WriteCalibration(ln330, number, 13.0F + number, 13.0F + number).Total, number + 1);
    EXPECT_EQ(WriteCalibration(ln330, 8, 30, 30).ResponseCode, 2);

    // Deleting answers with the total; 255 brings the factory table back.
    TAnswer a = Ask(ln330, 152, Hex("00"));
    ASSERT_EQ(a.Data.size(), 5);
    EXPECT_EQ(U8(a.Data, 4), 7);
    EXPECT_FLOAT_EQ(ReadCalibration(ln330, 0).Raw, 2);
    EXPECT_EQ(Ask(ln330, 152, Hex("07")).ResponseCode, 2);
    a = Ask(ln330, 152, Hex("ff"));
    EXPECT_EQ(U8(a.Data, 4), 3);
    EXPECT_EQ(ln330.Calibration().Items, ln330.Calibration().Factory);

    // Clearing the sensor information: mode 0 or 1.
    EXPECT_EQ(Ask(ln330, 153, Hex("01")).Data.size(), 4);
    EXPECT_EQ(ln330.LastClearSensorInfoMode(), 1);
    EXPECT_EQ(Ask(ln330, 153, Hex("02")).ResponseCode, 2);
    EXPECT_EQ(ln330.LastClearSensorInfoMode(), 1);
    Remote(ln330, 0);
}

TEST(TSimQelDevice, CalibrationTableFollowsCancelAndFactoryReset)
{
    TSimY310Device y310;
    Remote(y310, 170);
    WriteCalibration(y310, 0, 0.4F, 0.45F);
    Remote(y310, 2); // cancel: the table as on entry
    EXPECT_EQ(y310.Calibration().Items, y310.Calibration().Factory);
    Remote(y310, 85);
    WriteCalibration(y310, 0, 0.4F, 0.45F);
    Remote(y310, 0); // exit keeps it
    EXPECT_FLOAT_EQ(ReadCalibration(y310, 0).Output, 0.45F);
    y310.SetWriteProtected(true);
    Remote(y310, 85);
    EXPECT_EQ(WriteCalibration(y310, 0, 0.4F, 0.5F).ResponseCode, 7);
    y310.SetWriteProtected(false);

    // The factory reset of the calibration data (mode 4) restores the factory's table.
    Remote(y310, 170);
    EXPECT_EQ(Ask(y310, 191, Hex("04") + Code16(QelMakerCodes::FactoryCode)).ResponseCode, 0);
    EXPECT_EQ(y310.Calibration().Items, y310.Calibration().Factory);
}

// ---- echo map, totaliser, simulation, background image

TEST(TSimQelDevice, EchoMapRecordByRecord)
{
    TSimLP330Device lp330;
    TAnswer a = Ask(lp330, 136, Hex("00"));
    EXPECT_EQ(a.Data.mid(4).toHex(), "0400022d"
                                     "00000000"
                                     "00000000"); // 4 pairs, the third selected

    a = Ask(lp330, 136, Hex("03"));
    EXPECT_EQ(a.Data.mid(4, 4).toHex(), "0403022d");
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 8), 3.655F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 12), 61);
    EXPECT_EQ(Ask(lp330, 136, Hex("05")).ResponseCode, 2);

    lp330.EchoMap().Peaks.clear();
    a = Ask(lp330, 136, Hex("00"));
    EXPECT_EQ(U8(a.Data, 4), 0);
    EXPECT_EQ(Ask(lp330, 136, Hex("01")).ResponseCode, 2);
}

TEST(TSimQelDevice, ClearTotaliser1Or2InRemoteMode)
{
    for (const int command : {137, 138}) {
        SCOPED_TRACE(command);
        TSimLN330Device ln330;
        EXPECT_EQ(Ask(ln330, command).ResponseCode, 7);
        Remote(ln330, 1);
        EXPECT_EQ(Ask(ln330, command).ResponseCode, 0);
        Remote(ln330, 0);
        const TAnswer a = Ask(ln330, 129);
        EXPECT_FLOAT_EQ(SingleAt(a.Data, 15), command == 137 ? 0 : 1234.5F);
        EXPECT_FLOAT_EQ(SingleAt(a.Data, 19), command == 138 ? 0 : 67890.25F);
    }
}

TEST(TSimQelDevice, LN330SimulationByCommand180)
{
    TSimLN330Device ln330;
    const QByteArray start = Hex("0002001e") + SingleBytes(1.5F) + SingleBytes(4.5F); // mode 2, 30 s
    Remote(ln330, 1);
    TAnswer a = Ask(ln330, 180, start);
    ASSERT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(a.Data.mid(4, 4).toHex(), "0002001e");
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 8), 1.5F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 12), 4.5F);
    EXPECT_EQ(Status(a) & 0x0020, 0x0020);
    EXPECT_FLOAT_EQ(ReadParam(ln330, 85), 30);

    EXPECT_EQ(Ask(ln330, 180, Hex("0009001e") + SingleBytes(1.5F) + SingleBytes(4.5F)).ResponseCode, 3);
    EXPECT_EQ(Ask(ln330, 180, Hex("0000")).ResponseCode, 5);
    a = Ask(ln330, 180, Hex("0000001e") + SingleBytes(1.5F) + SingleBytes(4.5F));
    EXPECT_EQ(Status(a) & 0x0020, 0);
    Remote(ln330, 0);
    EXPECT_EQ(Ask(ln330, 180, start).ResponseCode, 7);

    // Firmware before the simulation, and the LP330, do not know the command.
    ln330.SetParameterValue(97, 235);
    Remote(ln330, 1);
    EXPECT_EQ(Ask(ln330, 180, start).ResponseCode, 64);
    TSimLP330Device lp330;
    Remote(lp330, 1);
    EXPECT_EQ(Ask(lp330, 180, start).ResponseCode, 64);
}

TEST(TSimQelDevice, Y310BackgroundImageFollowsParameter49AfterTheExit)
{
    TSimY310Device y310;
    y310.SetBackgroundDelay(2);
    constexpr int Image = 0x8000;
    auto image = [&] { return Status(Ask(y310, 141)) & Image; };

    EXPECT_EQ(image(), 0);
    Remote(y310, 1);
    EXPECT_EQ(WriteParam(y310, 49, 1).ResponseCode, 0);
    EXPECT_EQ(Status(Remote(y310, 0)) & Image, 0);
    EXPECT_EQ(image(), 0);
    EXPECT_EQ(image(), Image); // the second answer after the exit
    EXPECT_FLOAT_EQ(ReadParam(y310, 49), 0);

    // A cancelled clear does nothing; a device that never finishes keeps its state.
    Remote(y310, 1);
    WriteParam(y310, 49, 2);
    Remote(y310, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(image(), Image);
    y310.SetBackgroundDelay(-1);
    Remote(y310, 1);
    WriteParam(y310, 49, 2);
    Remote(y310, 0);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(image(), Image) << i;

    // Delay 0: the exit's own answer shows it.
    y310.SetBackgroundDelay(0);
    Remote(y310, 1);
    WriteParam(y310, 49, 2);
    EXPECT_EQ(Status(Remote(y310, 0)) & Image, 0);
    y310.SetBackgroundImage(true);
    EXPECT_EQ(image(), Image);
}

// ---- the factory, the foreign device and the base's knobs

TEST(TSimQelDevice, FactoryMakesTheFamiliesAtTheirAddresses)
{
    struct TCase
    {
        const char* Family;
        const char* Address;
        int Revision;
    };
    for (const TCase& c : {TCase{"ln330", "9703000007", 5}, TCase{"LP330", "9704000007", 5},
                           TCase{"y310", "970c000007", 5}, TCase{"foreign", "2681000007", 6}}) {
        auto device = CreateSimHartDevice(QString::fromLatin1(c.Family), 2, 7);
        ASSERT_TRUE(device) << c.Family;
        EXPECT_EQ(AddressHex(*device), QByteArray(c.Address)) << c.Family;
        const TAnswer a = ReadAnswer(Joined(device->Answer(ShortRequest(2, 0))));
        ASSERT_TRUE(a.Valid) << c.Family;
        EXPECT_EQ(a.Data.mid(1, 2).toHex(), QByteArray(c.Address).left(4)) << c.Family;
        EXPECT_EQ(U8(a.Data, 4), c.Revision) << c.Family;
    }
    for (const char* name : {"ln330", "lp330", "y310", "foreign"})
        EXPECT_TRUE(SimHartFamilyNames().contains(QString::fromLatin1(name))) << name;
}

TEST(TSimQelDevice, TheForeignDeviceKnowsNoMakerCommand)
{
    TSimForeignDevice foreign;
    for (int command : {128, 129, 130, 131, 136, 141, 191}) {
        const TAnswer a = Ask(foreign, command, Hex("000001"));
        EXPECT_EQ(a.ResponseCode, 64) << command;
        EXPECT_TRUE(a.Data.isEmpty()) << command;
    }
    EXPECT_EQ(Ask(foreign, 1).ResponseCode, 0);
}

TEST(TSimQelDevice, FaultsOfTheBaseApplyToMakerCommands)
{
    TSimY310Device y310;
    y310.Faults().Busy = true;
    y310.Faults().Times = 1;
    TAnswer a = Ask(y310, 141);
    EXPECT_EQ(a.ResponseCode, 32);
    EXPECT_TRUE(a.Data.isEmpty());
    EXPECT_EQ(Ask(y310, 141).Data.size(), 45);

    y310.Faults().TruncateBy = 2;
    y310.Faults().Times = 1;
    EXPECT_FALSE(Ask(y310, 128).Valid);
    y310.Faults().Silent = true;
    EXPECT_TRUE(y310.Answer(LongRequest(AddressHex(y310).constData(), 136, Hex("00"))).empty());
    y310.ClearFaults();

    // A script may answer in the device's place.
    y310.OnCommand = [](Word Command, const QByteArray&, TSimHartResult& Result) {
        if (Command != 131)
            return false;
        Result.ResponseCode = 32;
        return true;
    };
    EXPECT_EQ(Ask(y310, 131, Hex("04")).ResponseCode, 32);
    EXPECT_EQ(Ask(y310, 128).ResponseCode, 0);
}

} // namespace SimQelDeviceTestFile
