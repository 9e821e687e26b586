/*
 * Sends hand-built HART frames to simulated devices in memory and checks the answers byte by byte,
 * the commands logged and the state left behind. A request goes through the device's Answer or
 * Receive, the reply pieces are joined into one byte string, and ReadAnswer takes that apart into
 * address, command, response code, status and data. Tables drive the cases for addressing, answer
 * lengths and scripted faults; the other tests walk one device through a sequence in which later
 * checks rest on what earlier requests wrote. Tests build their own devices, so no state passes
 * from one to the next.
 */
#include "sim/SimHartDevice.h"
#include "sim/SimHartFamilies.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// The file's own names, apart from those of the files compiled with it.
namespace SimHartDeviceTestFile {

using namespace HartTest;

namespace {

// Puts the pieces of a reply together in order and leaves out their delays and continuation flags.
// No reply at all gives an empty array, which the tests expect ReadAnswer to report as not valid.
QByteArray Joined(const TSimReplies& Replies)
{
    QByteArray all;
    for (const TSimReply& reply : Replies)
        all += reply.Bytes;
    return all;
}

// Takes one whole request frame, unlike AskPlain, which builds the frame itself and hands back raw
// bytes.
TAnswer Ask(TSimHartDevice& Device, const QByteArray& Request)
{
    return ReadAnswer(Joined(Device.Answer(Request)));
}

// Long addresses of the presets as on the wire (before masking): TM450 id 0x100001, Y320 id 0x100002.
constexpr const char* TM450Address = "97ec100001";
// Byte 0 looks the same before and after masking: 0x97 cut to 6 bits is 0x17, and the primary
// master bit 0x80 makes it 0x97 again. A secondary master sends 0x17.
constexpr const char* Y320Address = "973c100002";

// A revision of 7 or more gives the plain HART 7 device, a lower one the HART 5 device. The device
// id is fixed because PlainAddress ends in the same three bytes; changing one without the other
// leaves AskPlain without answers.
std::unique_ptr<TSimHartDevice> Plain(int Revision, int Polling = 0)
{
    return CreateSimHartDevice(Revision >= 7 ? QStringLiteral("hart7") : QStringLiteral("hart5"),
                               static_cast<Byte>(Polling), 0x0A0B0C);
}

// The plain devices' long address: HART 5 manufacturer 0xE0 and type 0xF0, HART 7 expanded type 0xE0F0, and
// the device id.
constexpr const char* PlainAddress = "e0f00a0b0c";

// Returns the joined bytes undecoded, so that a caller can compare whole frames or pass them to
// ReadAnswer. The polling address plays no part here, so it goes on working after command 6 has
// changed that address.
QByteArray AskPlain(TSimHartDevice& Device, int Command, const QByteArray& Data = {})
{
    return Joined(Device.Answer(LongRequest(PlainAddress, Command, Data)));
}

} // namespace

// The HART 5 answer is compared as a whole frame, preambles and check byte included; the HART 7
// answer is taken apart first.
TEST(TSimHartDevice, Command0InTheHart5AndHart7Layouts)
{
    TSimTM450Device tm450;
    // The count 0e is the two status bytes plus 12 data bytes. The check byte is the XOR of
    // everything from the delimiter 06 to the last data byte, preambles left out, which comes to
    // 08 here.
    const QByteArray hart5 = Joined(tm450.Answer(ShortRequest(0, 0)));
    // Preambles, short answer from address 0 to the primary master, command 0, 14 bytes, check byte.
    EXPECT_EQ(hart5.toHex(), QByteArray("ffffffffff"
                                        "06"
                                        "80"
                                        "00"
                                        "0e"
                                        "0000"
                                        "fe97ec050502"
                                        "0e"
                                        "18"
                                        "00"
                                        "100001"
                                        "08"));

    // At address 1 rather than 0, so that the address byte of the answer shows that the device's
    // own address was used.
    TSimY320Device y320;
    y320.SetPollingAddress(1);
    const TAnswer hart7 = Ask(y320, ShortRequest(1, 0));
    ASSERT_TRUE(hart7.Valid);
    EXPECT_TRUE(hart7.ChecksumOk);
    // Polling address 1 with the primary master bit 0x80.
    EXPECT_EQ(hart7.Address.toHex(), QByteArray("81"));
    // Two status bytes and the 22 data bytes compared below.
    EXPECT_EQ(hart7.ByteCount, 24);
    // Expanded device type 38716 = 97 3C, revision 7, device id, then the HART 7 tail: response preambles,
    // device variables, change counter, extended status, manufacturer 151, private label, profile.
    EXPECT_EQ(hart7.Data.toHex(), QByteArray("fe973c0507010310"
                                             "00"
                                             "100002"
                                             "0504"
                                             "0000"
                                             "00"
                                             "0097"
                                             "0097"
                                             "01"));

    // The same answer to a long frame carries the long address back, byte 0 cut to 6 bits plus the master bit.
    const TAnswer viaLong = Ask(y320, LongRequest(Y320Address, 0));
    ASSERT_TRUE(viaLong.Valid);
    EXPECT_EQ(viaLong.Address.toHex(), QByteArray("973c100002"));
    // The form of addressing changes the frame around the data and not the data themselves.
    EXPECT_EQ(viaLong.Data, hart7.Data);
}

// Which requests a device answers: a Y320 at polling address 1, tag "Y320", and a TM450 at 0.
struct TAddressCase
{
    // Becomes part of the generated test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* Name;
    // Chooses the device asked: the Y320 at address 1 if true, otherwise the TM450 at address 0.
    bool Hart7;
    // A function rather than finished bytes, so the frame is built when the test runs and not
    // while the table is set up.
    std::function<QByteArray()> Request;
    bool Answered;
};

// GoogleTest finds this overload through the type's namespace and prints the name; without it a
// failure would show the raw bytes of the structure.
void PrintTo(const TAddressCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TSimHartAddressing : public ::testing::TestWithParam<TAddressCase>
{};

// Checks the silence from two sides: no valid answer comes back, and the command log stays empty,
// so a request meant for someone else leaves no trace in the device.
TEST_P(TSimHartAddressing, AnswersOnlyWhatIsMeantForIt)
{
    const TAddressCase& c = GetParam();
    TSimY320Device y320;
    y320.SetPollingAddress(1);
    TSimTM450Device tm450;
    // The two devices have different types, so the conditional operator needs one side cast to the
    // base class before it can yield a reference to either.
    TSimHartDevice& device = c.Hart7 ? static_cast<TSimHartDevice&>(y320) : tm450;
    const TAnswer answer = Ask(device, c.Request());
    EXPECT_EQ(answer.Valid, c.Answered);
    EXPECT_EQ(device.CommandLog().size(), c.Answered ? 1u : 0u);
}

// Tags travel as packed ASCII, 6 bits a character. "Y320" is 011001 110011 110010 110000, which
// regroups to 67 3c b0, and four spaces give 82 08 20; turning the last 0 into a 1 changes b0 to
// b1. The frames written out in hex are those of a secondary master, whose address byte lacks the
// bit 0x80, an answer with delimiter 06, and a request that breaks off after its command byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, TSimHartAddressing,
    ::testing::Values(
        TAddressCase{"ShortOwn", true, [] { return ShortRequest(1, 0); }, true},
        TAddressCase{"ShortOther", true, [] { return ShortRequest(2, 0); }, false},
        TAddressCase{"ShortOtherCommand", true, [] { return ShortRequest(1, 1); }, false},
        TAddressCase{"ShortSecondaryMaster", true, [] { return Hex("ffffff0201000003"); }, true},
        TAddressCase{"LongOwn", true, [] { return LongRequest(Y320Address, 1); }, true},
        TAddressCase{"LongSecondaryMaster", true, [] { return Hex("ffffffffff82173c1000020100ba"); }, true},
        TAddressCase{"LongOtherId", true, [] { return LongRequest("973c100003", 1); }, false},
        TAddressCase{"LongOtherType", true, [] { return LongRequest("973d100002", 1); }, false},
        TAddressCase{"Hart5LongOwn", false, [] { return LongRequest(TM450Address, 1); }, true},
        TAddressCase{"Hart5LongOther", false, [] { return LongRequest("97ed100001", 1); }, false},
        TAddressCase{"TagOverBroadcast", true, [] { return LongRequest("0000000000", 11, Hex("673cb0820820")); },
                     true}, // "Y320    "
        TAddressCase{"WrongTagOverBroadcast", true, [] { return LongRequest("0000000000", 11, Hex("673cb1820820")); },
                     false}, // "Y321    "
        TAddressCase{"TagToTheOwnLongAddress", true, [] { return LongRequest(Y320Address, 11, Hex("673cb0820820")); },
                     true},
        // Short frames carry command 0 alone; the commands that find a device by its tag are long-frame ones.
        TAddressCase{"TagInAShortFrame", true, [] { return ShortRequest(1, 11, Hex("673cb0820820")); }, false},
        TAddressCase{"Hart5TagInAShortFrame", false, [] { return ShortRequest(0, 11, Hex("50dd35c20820")); }, false},
        TAddressCase{"Hart5TagOverBroadcast", false, [] { return LongRequest("0000000000", 11, Hex("50dd35c20820")); },
                     true}, // "TM450   "
        TAddressCase{
            "LongTagInAShortFrame", true,
            [] { return ShortRequest(1, 21, QByteArray("Y320 radar level transmitter").leftJustified(32, '\0')); },
            false},
        TAddressCase{"LongTagOverBroadcast", true,
                     [] {
                         // A long tag is 32 bytes: the 28 characters of the text and four zero
                         // bytes.
                         return LongRequest("0000000000", 21,
                                            QByteArray("Y320 radar level transmitter").leftJustified(32, '\0'));
                     },
                     true},
        TAddressCase{"BroadcastOtherCommand", true, [] { return LongRequest("0000000000", 1); }, false},
        TAddressCase{"AnAnswerFrame", true, [] { return Hex("ffffff06810002000085"); }, false},
        TAddressCase{"NotAFrame", true, [] { return Hex("ffff028100"); }, false}),
    [](const ::testing::TestParamInfo<TAddressCase>& info) { return std::string(info.param.Name); });

// The byte count of each command's answer (response code, status and data) by HART revision, with the
// data a master sends. 0 for a command the revision does not have (answered 64 with no data).
struct TLayoutCase
{
    int Command;
    // The request data as hex text; an empty string sends no data.
    const char* Request;
    // The count includes the two status bytes, so a command that answers without data has 2 here,
    // while 0 means the revision lacks the command.
    int Hart5;
    int Hart7;
};

void PrintTo(const TLayoutCase& Case, std::ostream* Out)
{
    *Out << "command " << Case.Command;
}

class TSimHartLayouts : public ::testing::TestWithParam<TLayoutCase>
{};

// Runs each row against a fresh HART 5 and a fresh HART 7 device, so a write such as command 6 or
// 59 cannot affect another row.
TEST_P(TSimHartLayouts, ByteCountsByRevision)
{
    const TLayoutCase& c = GetParam();
    for (int revision : {5, 7}) {
        SCOPED_TRACE(revision);
        auto device = Plain(revision);
        const TAnswer answer = ReadAnswer(AskPlain(*device, c.Command, Hex(c.Request)));
        ASSERT_TRUE(answer.Valid);
        EXPECT_TRUE(answer.ChecksumOk);
        EXPECT_EQ(answer.Command, c.Command);
        // Command 7 shows both ways: its 0 under HART 5 expects code 64 and a bare count of 2, its
        // 4 under HART 7 expects code 0 and two data bytes.
        const int expected = revision >= 7 ? c.Hart7 : c.Hart5;
        EXPECT_EQ(answer.ResponseCode, expected == 0 ? 64 : 0);
        EXPECT_EQ(answer.ByteCount, expected == 0 ? 2 : expected);
    }
}

// The counts can be worked out from the layouts. Command 3 has 2 status bytes, 4 for the current
// and 4 x 5 for unit and value of four variables, 26 in all. Command 9 with two codes has 2 + 1 +
// 2 x 8 + 4 = 23, and command 33 with three codes 2 + 3 x 6 = 20.
INSTANTIATE_TEST_SUITE_P(
    Commands, TSimHartLayouts,
    ::testing::Values(TLayoutCase{0, "", 14, 24}, TLayoutCase{1, "", 7, 7}, TLayoutCase{2, "", 10, 10},
                      TLayoutCase{3, "", 26, 26}, TLayoutCase{6, "00", 3, 4}, TLayoutCase{6, "0001", 3, 4},
                      TLayoutCase{7, "", 0, 4}, TLayoutCase{8, "", 0, 6}, TLayoutCase{9, "00f6", 0, 23},
                      TLayoutCase{12, "", 26, 26}, TLayoutCase{13, "", 23, 23}, TLayoutCase{14, "", 18, 18},
                      TLayoutCase{15, "", 19, 20}, TLayoutCase{16, "", 5, 5}, TLayoutCase{20, "", 0, 34},
                      TLayoutCase{33, "0001f4", 20, 20}, TLayoutCase{38, "", 2, 4}, TLayoutCase{48, "", 8, 11},
                      TLayoutCase{50, "", 6, 6}, TLayoutCase{54, "02", 23, 30}, TLayoutCase{59, "07", 3, 3}),
    [](const ::testing::TestParamInfo<TLayoutCase>& info) {
        // The request is part of the name because command 6 stands in the table twice: the rows
        // become Command6With00 and Command6With0001. GoogleTest does not accept two cases of the
        // same name.
        return "Command" + std::to_string(info.param.Command) + (info.param.Request[0] ? "With" : "")
               + info.param.Request;
    });

// The steps build on each other: the PV set out of range for the current check is read again at
// the end through command 9.
TEST(TSimHartDevice, MeasuredValuesFollowTheVariablesAndTheRange)
{
    auto device = Plain(7);
    device->Dynamic(0).Value = 2.5F; // metres, range 0-5 m: 50 %, 12 mA
    device->Dynamic(1).Unit = 49;
    device->Dynamic(1).Value = -1.25F;
    // With two variables command 3 shortens to the current and two groups of unit and value, 4 + 5
    // + 5 bytes.
    device->SetDynamicCount(2);

    TAnswer a = ReadAnswer(AskPlain(*device, 1));
    EXPECT_EQ(U8(a.Data, 0), 45);
    EXPECT_EQ(SingleAt(a.Data, 1), 2.5F);

    a = ReadAnswer(AskPlain(*device, 2));
    // Half of the range is half of the 16 mA span above 4 mA: 4 + 0.5 x 16 = 12.
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 0), 12.0F);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 4), 50.0F);

    a = ReadAnswer(AskPlain(*device, 3));
    ASSERT_EQ(a.Data.size(), 4 + 5 + 5);
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 0), 12.0F);
    EXPECT_EQ(U8(a.Data, 4), 45);
    EXPECT_EQ(SingleAt(a.Data, 5), 2.5F);
    EXPECT_EQ(U8(a.Data, 9), 49);
    EXPECT_EQ(SingleAt(a.Data, 10), -1.25F);

    // Out of range the current saturates; a fixed current (command 40) overrides it and shows in the status.
    device->Dynamic(0).Value = 50;
    // 50 m on a 5 m range is 1000 %, which would be 164 mA if the current followed the value; it
    // stops at 20.5.
    EXPECT_FLOAT_EQ(SingleAt(ReadAnswer(AskPlain(*device, 2)).Data, 0), 20.5F);
    a = ReadAnswer(AskPlain(*device, 40, SingleBytes(7.5F)));
    EXPECT_EQ(a.Data, SingleBytes(7.5F));
    a = ReadAnswer(AskPlain(*device, 2));
    EXPECT_FLOAT_EQ(SingleAt(a.Data, 0), 7.5F);
    EXPECT_EQ(a.Status & TSimHartDevice::stCurrentFixed, TSimHartDevice::stCurrentFixed);
    // A current of 0 ends the fixed mode rather than setting 0 mA, and the output goes back to
    // following the value, still saturated.
    ReadAnswer(AskPlain(*device, 40, SingleBytes(0)));
    EXPECT_FLOAT_EQ(SingleAt(ReadAnswer(AskPlain(*device, 2)).Data, 0), 20.5F);

    // Device variables with status (HART 7): extended status, per slot code, class, unit, value, status,
    // then the time stamp; code 246 is the PV.
    a = ReadAnswer(AskPlain(*device, 9, Hex("01f6")));
    // The extended status takes 1 byte, each of the two slots 8, the time stamp 4. The second slot
    // therefore starts at offset 9 and its value at 12.
    ASSERT_EQ(a.Data.size(), 1 + 8 + 8 + 4);
    EXPECT_EQ(a.Data.mid(1, 3).toHex(), QByteArray("014531")); // code 1, class 69, unit 49
    EXPECT_EQ(SingleAt(a.Data, 4), -1.25F);
    EXPECT_EQ(U8(a.Data, 8), 0xC0);
    EXPECT_EQ(U8(a.Data, 9), 0xF6);
    EXPECT_EQ(SingleAt(a.Data, 12), 50.0F);
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 9, Hex("07"))).ResponseCode, 2); // no variable 7
}

// Follows one device through its writes in order. The change counter checked at the end is the
// number of successful writes before it, so adding or removing a write shifts the counter values
// expected there.
TEST(TSimHartDevice, IdentityTextsAreReadAsWrittenAndCountAsChanges)
{
    auto device = Plain(7);
    // Set directly on the device and not by a command, so the configuration-changed bit is still
    // clear when command 13 reads them.
    device->Identity().Tag = QStringLiteral("LT-101");
    device->Identity().Descriptor = QStringLiteral("TANK 4");
    device->Identity().Day = 24;
    device->Identity().Month = 12;
    device->Identity().Year = 123;
    TAnswer a = ReadAnswer(AskPlain(*device, 13));
    EXPECT_EQ(a.Data.left(6).toHex(), QByteArray("314b71c31820")); // packed "LT-101  "
    // The date follows 6 bytes of tag and 12 of descriptor: day 24, month 12 and year byte 123 are
    // 18, 0c and 7b.
    EXPECT_EQ(a.Data.mid(18).toHex(), QByteArray("180c7b"));
    EXPECT_EQ(a.Status & TSimHartDevice::stConfigChanged, 0);

    // Writes answer with what they wrote, and the reads give it back.
    const QByteArray message = Hex("20530c3e05cf48c120820820"
                                   "820820820820820820820820"); // "HELLO WORLD"
    a = ReadAnswer(AskPlain(*device, 17, message));
    EXPECT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(a.Data, message);
    // The answer to the write itself already carries the bit.
    EXPECT_EQ(a.Status & TSimHartDevice::stConfigChanged, TSimHartDevice::stConfigChanged);
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 12)).Data, message);

    // 21 bytes: the packed tag "ABCD" filled up with spaces, a descriptor of spaces alone, and the
    // date.
    const QByteArray tagDate = Hex("0420c4820820"
                                   "820820820820820820820820"
                                   "01027c");
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 18, tagDate)).Data, tagDate);
    EXPECT_EQ(device->Identity().Tag, QStringLiteral("ABCD"));
    // The spaces that fill a packed text are dropped when it is stored, so a blank descriptor
    // becomes an empty string. Reading it packs the spaces back in, and the bytes match what was
    // written.
    EXPECT_EQ(device->Identity().Descriptor, QString());
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 13)).Data, tagDate);

    EXPECT_EQ(ReadAnswer(AskPlain(*device, 19, Hex("abcdef"))).Data.toHex(), QByteArray("abcdef"));
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 16)).Data.toHex(), QByteArray("abcdef"));

    // Eight characters and 24 zero bytes make the 32 a long tag needs; the zeros do not become
    // part of the stored text.
    const QByteArray longTag = QByteArray("long tag") + QByteArray(24, '\0');
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 22, longTag)).Data, longTag);
    EXPECT_EQ(device->Identity().LongTag, QStringLiteral("long tag"));
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 20)).Data, longTag);
    // Command 21 finds the device by that long tag.
    EXPECT_TRUE(ReadAnswer(Joined(device->Answer(LongRequest("0000000000", 21, longTag)))).Valid);

    // Four writes so far; command 38 with the counter clears the flag, with another counter it is refused.
    EXPECT_EQ(device->Identity().ConfigChangeCounter, 4);
    // The master has to name the current counter value, so a change it has not seen yet cannot be
    // cleared unnoticed: 3 is refused with code 9, 4 is accepted.
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 38, Hex("0003"))).ResponseCode, 9);
    a = ReadAnswer(AskPlain(*device, 38, Hex("0004")));
    EXPECT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(a.Data.toHex(), QByteArray("0004"));
    EXPECT_EQ(a.Status & TSimHartDevice::stConfigChanged, 0);
}

// Each write is read back through another command, so both the echo and the stored value are
// checked, with the same results under HART 5 and HART 7.
TEST(TSimHartDevice, RangeOutputAndAssignmentWrites)
{
    for (int revision : {5, 7}) {
        SCOPED_TRACE(revision);
        auto device = Plain(revision);
        // Unit, then the upper value 8, then the lower value 2. Command 15 gives them back in the
        // same order from offset 2 on.
        const QByteArray range = QByteArray(1, '\x31') + SingleBytes(8) + SingleBytes(2);
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 35, range)).Data, range);
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 34, SingleBytes(2.5F))).Data, SingleBytes(2.5F));
        // Switched on just to see the flag in command 15. It has to go off again before the writes
        // below, which would otherwise be refused with code 7.
        device->SetWriteProtected(true);
        const TAnswer a = ReadAnswer(AskPlain(*device, 15));
        EXPECT_EQ(U8(a.Data, 2), 0x31);
        EXPECT_EQ(SingleAt(a.Data, 3), 8.0F);
        EXPECT_EQ(SingleAt(a.Data, 7), 2.0F);
        EXPECT_EQ(SingleAt(a.Data, 11), 2.5F);
        EXPECT_EQ(U8(a.Data, 15), 1); // write protected
        device->SetWriteProtected(false);

        EXPECT_EQ(ReadAnswer(AskPlain(*device, 51, Hex("0302"))).Data.toHex(), QByteArray("0302"));
        // Command 51 named the first two of the four slots; the other two keep variables 2 and 3.
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 50)).Data.toHex(), QByteArray("03020203"));
        // There is no variable 9 to assign.
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 51, Hex("09"))).ResponseCode, 2);
        // Command 53 sets the unit of variable 3 by its number. As that variable was made the PV
        // above, command 1 shows the new unit, and command 44 then changes it again by way of the
        // PV.
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 53, Hex("0320"))).Data.toHex(), QByteArray("0320"));
        EXPECT_EQ(U8(ReadAnswer(AskPlain(*device, 1)).Data, 0), 0x20); // PV is now variable 3, in degC
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 44, Hex("21"))).Data.toHex(), QByteArray("21"));
        EXPECT_EQ(U8(ReadAnswer(AskPlain(*device, 1)).Data, 0), 0x21);

        // Response preambles: the next answer starts with that many.
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 59, Hex("0c"))).ResponseCode, 0);
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 1)).Preambles, 12);
        // 0x15 is 21 preambles, refused as too many with code 3; the 4 below is too few and gets
        // code 4.
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 59, Hex("15"))).ResponseCode, 3);
        EXPECT_EQ(ReadAnswer(AskPlain(*device, 59, Hex("04"))).ResponseCode, 4);
    }
}

// HART 5 derives the loop current mode from the address, while HART 7 takes it as a second byte of
// command 6.
TEST(TSimHartDevice, PollingAddressChangesTheShortAddressAndTheLoopCurrentMode)
{
    auto hart5 = Plain(5);
    EXPECT_EQ(ReadAnswer(AskPlain(*hart5, 6, Hex("10"))).ResponseCode, 2); // above 15 before HART 6
    TAnswer a = ReadAnswer(AskPlain(*hart5, 6, Hex("03")));
    EXPECT_EQ(a.Data.toHex(), QByteArray("03"));
    // An address other than 0 switches the loop current mode off and parks the output at 4 mA.
    EXPECT_FALSE(hart5->Output().LoopCurrentMode);
    EXPECT_FLOAT_EQ(hart5->LoopCurrent(), 4.0F);
    // The move takes effect with the next request: the old short address is dead and the new one
    // answers.
    EXPECT_FALSE(ReadAnswer(Joined(hart5->Answer(ShortRequest(0, 0)))).Valid);
    EXPECT_TRUE(ReadAnswer(Joined(hart5->Answer(ShortRequest(3, 0)))).Valid);

    auto hart7 = Plain(7);
    // 0x2a is address 42, and the 1 keeps the loop current mode on although the address is not 0.
    a = ReadAnswer(AskPlain(*hart7, 6, Hex("2a01")));
    EXPECT_EQ(a.Data.toHex(), QByteArray("2a01"));
    EXPECT_EQ(hart7->PollingAddress(), 42);
    EXPECT_TRUE(hart7->Output().LoopCurrentMode);
    EXPECT_EQ(ReadAnswer(AskPlain(*hart7, 7)).Data.toHex(), QByteArray("2a01"));
    // The mode byte may be 0 or 1 but not 2. In the next request it is the address that is
    // refused: 0x40 is 64, one above the highest.
    EXPECT_EQ(ReadAnswer(AskPlain(*hart7, 6, Hex("2a02"))).ResponseCode, 2);
    EXPECT_EQ(ReadAnswer(AskPlain(*hart7, 6, Hex("40"))).ResponseCode, 2);
}

// The polling addresses a revision allows: 0-15 before HART 6, 0-63 from HART 6 on; command 6 takes the
// highest and refuses the one above.
TEST(TSimHartDevice, PollingAddressesTheRevisionAllows)
{
    const struct
    {
        const char* Family;
        int Revision;
        // The highest address accepted; the test also sends this value plus one.
        int Highest;
    } cases[] = {{"hart5", 5, 15}, {"tm450", 5, 15},   {"ln330", 5, 15}, {"lp330", 5, 15},
                 {"y310", 5, 15},  {"foreign", 6, 63}, {"hart7", 7, 63}, {"y320", 7, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Family);
        auto device = CreateSimHartDevice(QString::fromLatin1(c.Family), 0, 0x0A0B0C);
        ASSERT_TRUE(device);
        EXPECT_EQ(device->Identity().HartRevision, c.Revision);
        EXPECT_EQ(device->MaxPollingAddress(), c.Highest);
        // The families differ in manufacturer and type, so the address is taken from the device
        // instead of being written into the table.
        QByteArray address;
        for (Byte b : device->LongAddress())
            address.append(static_cast<char>(b));
        // Sends command 6 with the address byte alone and returns the response code. The long
        // address does not depend on the polling address, so the second write still reaches the
        // device after a change.
        auto write = [&](int Address) {
            return Ask(*device, LongRequest(address.toHex().constData(), 6, QByteArray(1, static_cast<char>(Address))))
                .ResponseCode;
        };
        // The refused value goes first, while the device is still at 0, so the check after it
        // shows that a refusal changes nothing. For a HART 5 family 16 is refused, then 15 is
        // taken.
        EXPECT_EQ(write(c.Highest + 1), 2);
        EXPECT_EQ(device->PollingAddress(), 0);
        EXPECT_EQ(write(c.Highest), 0);
        EXPECT_EQ(device->PollingAddress(), c.Highest);
    }
}

// First the refusals that come from the request's data or its command number, then the one that
// comes from write protection.
TEST(TSimHartDevice, RefusalsCarryTheirResponseCodeAndNoData)
{
    auto device = Plain(7);
    struct TCase
    {
        int Command;
        const char* Data;
        int Code;
    };
    // Code 5 stands for too few data bytes, such as 2 of the 24 that command 17 needs or command
    // 31 without a number in it. Code 2 is for a variable the device lacks, here 9 and 10, and 64
    // for an unknown command.
    const TCase cases[] = {{17, "0102", 5}, {18, "", 5}, {34, "3f80", 5}, {35, "01", 5}, {53, "00", 5}, {54, "", 5},
                           {54, "09", 2},   {33, "", 5}, {9, "", 5},      {33, "0a", 2}, {120, "", 64}, {31, "", 5}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Command);
        const TAnswer a = ReadAnswer(AskPlain(*device, c.Command, Hex(c.Data)));
        ASSERT_TRUE(a.Valid);
        EXPECT_EQ(a.ResponseCode, c.Code);
        EXPECT_TRUE(a.Data.isEmpty());
    }
    EXPECT_EQ(device->Identity().ConfigChangeCounter, 0);

    // Write protection refuses every write and changes nothing; reads still work.
    device->SetWriteProtected(true);
    // 32 bytes are enough for the longest of these writes, the long tag of command 22, so a
    // refusal for too little data cannot be mistaken for the protection.
    for (int command : {6, 17, 18, 19, 22, 34, 35, 44, 51, 53, 59}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(ReadAnswer(AskPlain(*device, command, QByteArray(32, '\x01'))).ResponseCode, 7);
    }
    EXPECT_EQ(device->Identity().ConfigChangeCounter, 0);
    EXPECT_EQ(device->PollingAddress(), 0);
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 1)).ResponseCode, 0);
}

// The two bytes in front of the data are the real command number, high byte first: 0x012C is 300.
TEST(TSimHartDevice, ExpandedCommandsTravelAsCommand31)
{
    auto hart7 = Plain(7);
    // Command 300 unknown: the answer is command 31 with code 64, the status, then the number 01 2C.
    TAnswer a = ReadAnswer(AskPlain(*hart7, 31, Hex("012c")));
    ASSERT_TRUE(a.Valid);
    EXPECT_EQ(a.Command, 31);
    EXPECT_EQ(a.ResponseCode, 64);
    EXPECT_EQ(a.Data.toHex(), QByteArray("012c"));
    // The log holds the number carried inside, not 31.
    EXPECT_EQ(hart7->CommandLog().back(), 300);

    // A handler of the family's own commands answers it.
    hart7->OnCommand = [](Word Command, const QByteArray& Data, TSimHartResult& Result) {
        if (Command != 300)
            return false;
        Result.Data = Data + Data;
        return true;
    };
    a = ReadAnswer(AskPlain(*hart7, 31, Hex("012c55")));
    EXPECT_EQ(a.ResponseCode, 0);
    EXPECT_EQ(a.Data.toHex(), QByteArray("012c5555"));

    // Before HART 7 command 31 is just an unknown command.
    auto hart5 = Plain(5);
    a = ReadAnswer(AskPlain(*hart5, 31, Hex("012c")));
    EXPECT_EQ(a.Command, 31);
    EXPECT_EQ(a.ResponseCode, 64);
    // Not even the two number bytes come back, because to HART 5 they are plain data of an unknown
    // command.
    EXPECT_TRUE(a.Data.isEmpty());
}

TEST(TSimHartDevice, AGarbledRequestGetsTheCommunicationErrorByte)
{
    auto device = Plain(7);
    QByteArray request = LongRequest(PlainAddress, 1);
    // Flipping one bit of the check byte spoils the frame while its address and command stay
    // readable.
    request[request.size() - 1] = static_cast<char>(request.back() ^ 0x01);
    const TAnswer a = ReadAnswer(Joined(device->Answer(request)));
    ASSERT_TRUE(a.Valid);
    EXPECT_TRUE(a.ChecksumOk);
    // The top bit marks a communication error in place of a response code, and 0x08 is the bit for
    // a wrong check byte.
    EXPECT_EQ(a.ResponseCode, 0x88);
    EXPECT_TRUE(a.Data.isEmpty());
    // A garbled request to another device, or to all of them, stays unanswered.
    EXPECT_FALSE(device->Answer(LongRequest("0000000000", 11, Hex("201494de0820"))).empty()); // tag "HART7"
    // The first address differs from the device's own in the last id byte, the second is the
    // broadcast address.
    for (const char* address : {"e0f00a0b0d", "0000000000"}) {
        request = LongRequest(address, 11, Hex("201494de0820"));
        request[request.size() - 1] = static_cast<char>(request.back() ^ 0x01);
        EXPECT_TRUE(device->Answer(request).empty()) << address;
    }
}

// Some bits are set on the device directly, others follow from its state.
TEST(TSimHartDevice, StatusBitsFollowTheDevice)
{
    auto device = Plain(7);
    device->SetStatus(TSimHartDevice::stMalfunction);
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 1)).Status, 0x80);
    // One bit in the additional status is enough to raise 0x10 in the status byte as well, so 0x80
    // becomes 0x90.
    device->AdditionalStatus()[2] = '\x04';
    TAnswer a = ReadAnswer(AskPlain(*device, 48));
    EXPECT_EQ(a.Status, 0x90);
    EXPECT_EQ(a.Data.toHex(), QByteArray("000004000000000000"));
    device->AdditionalStatus() = QByteArray(30, '\x01');
    // The device holds 30 bytes now, but command 48 sends no more than 25.
    EXPECT_EQ(ReadAnswer(AskPlain(*device, 48)).Data.size(), 25);
}

// Faults, each applied to the answer of command 1 of a HART 7 device at polling address 0.
struct TFaultCase
{
    const char* Name;
    // Switches the fault on after the clean answer has been taken.
    std::function<void(TSimHartFaults&)> Set;
    // Gets the reply pieces unjoined, so that their number and delays can be checked, and the
    // answer given before the fault was set.
    std::function<void(const TSimReplies& Replies, const QByteArray& Clean)> Check;
};

void PrintTo(const TFaultCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TSimHartFaultCases : public ::testing::TestWithParam<TFaultCase>
{};

// The same request goes to the same device twice, first without a fault and then with it. Nothing
// else changes in between, so a difference between the two answers is the fault's doing.
TEST_P(TSimHartFaultCases, ChangeTheAnswerAsScripted)
{
    auto device = Plain(7);
    const QByteArray request = LongRequest(PlainAddress, 1);
    const QByteArray clean = Joined(device->Answer(request));
    ASSERT_TRUE(ReadAnswer(clean).Valid);
    GetParam().Set(device->Faults());
    GetParam().Check(device->Answer(request), clean);
}

// Faults that change the content, such as another command or address, still carry a correct check
// byte, so a receiver has to notice them by the content. BadChecksum is the reverse: just the last
// byte differs.
INSTANTIATE_TEST_SUITE_P(
    Faults, TSimHartFaultCases,
    ::testing::Values(
        TFaultCase{"Silent", [](TSimHartFaults& f) { f.Silent = true; },
                   [](const TSimReplies& r, const QByteArray&) { EXPECT_TRUE(r.empty()); }},
        TFaultCase{"Delay", [](TSimHartFaults& f) { f.ReplyDelayMs = 250; },
                   [](const TSimReplies& r, const QByteArray& clean) {
                       ASSERT_EQ(r.size(), 1u);
                       EXPECT_EQ(r[0].DelayMs, 250);
                       EXPECT_EQ(r[0].Bytes, clean);
                   }},
        TFaultCase{"Busy", [](TSimHartFaults& f) { f.Busy = true; },
                   [](const TSimReplies& r, const QByteArray&) {
                       const TAnswer a = ReadAnswer(Joined(r));
                       EXPECT_EQ(a.ResponseCode, 32);
                       EXPECT_TRUE(a.Data.isEmpty());
                       EXPECT_TRUE(a.ChecksumOk);
                   }},
        TFaultCase{"BadChecksum", [](TSimHartFaults& f) { f.BadChecksum = true; },
                   [](const TSimReplies& r, const QByteArray& clean) {
                       const QByteArray bytes = Joined(r);
                       EXPECT_EQ(bytes.chopped(1), clean.chopped(1));
                       EXPECT_FALSE(ReadAnswer(bytes).ChecksumOk);
                   }},
        TFaultCase{"WrongCommand", [](TSimHartFaults& f) { f.WrongCommand = true; },
                   [](const TSimReplies& r, const QByteArray&) {
                       const TAnswer a = ReadAnswer(Joined(r));
                       // Command 1 was asked; the answer names the next number.
                       EXPECT_EQ(a.Command, 2);
                       EXPECT_TRUE(a.ChecksumOk);
                   }},
        TFaultCase{"ForeignAddress", [](TSimHartFaults& f) { f.ForeignAddress = true; },
                   [](const TSimReplies& r, const QByteArray&) {
                       const TAnswer a = ReadAnswer(Joined(r));
                       // The last id byte is 0d instead of 0c. Byte 0 is the 0xE0 of the address
                       // cut to 6 bits, 0x20, with the master bit 0x80.
                       EXPECT_EQ(a.Address.toHex(), QByteArray("a0f00a0b0d"));
                       EXPECT_TRUE(a.ChecksumOk);
                   }},
        TFaultCase{"Truncated", [](TSimHartFaults& f) { f.TruncateBy = 3; },
                   [](const TSimReplies& r, const QByteArray& clean) { EXPECT_EQ(Joined(r), clean.chopped(3)); }},
        TFaultCase{
            "OverLong", [](TSimHartFaults& f) { f.ExtraBytes = 300; },
            [](const TSimReplies& r, const QByteArray& clean) { EXPECT_EQ(Joined(r), clean + QByteArray(300, '\0')); }},
        TFaultCase{"Garbage", [](TSimHartFaults& f) { f.Garbage = Hex("0102"); },
                   [](const TSimReplies& r, const QByteArray& clean) { EXPECT_EQ(Joined(r), Hex("0102") + clean); }},
        TFaultCase{"PauseInside",
                   [](TSimHartFaults& f) {
                       f.ReplyDelayMs = 10;
                       f.ChunkSize = 9;
                       f.ChunkPauseMs = 300;
                   },
                   [](const TSimReplies& r, const QByteArray& clean) {
                       ASSERT_EQ(r.size(), 3u); // 21 bytes: 9, 9 and 3
                       EXPECT_EQ(Joined(r), clean);
                       EXPECT_EQ(r[0].Bytes.size(), 9);
                       EXPECT_EQ(r[0].DelayMs, 10);
                       // The first piece carries the reply delay and starts the answer; those
                       // after it carry the pause and are marked as its continuation.
                       EXPECT_FALSE(r[0].Continues);
                       for (std::size_t i = 1; i < r.size(); ++i) {
                           EXPECT_EQ(r[i].DelayMs, 300);
                           EXPECT_TRUE(r[i].Continues);
                       }
                   }}),
    [](const ::testing::TestParamInfo<TFaultCase>& info) { return std::string(info.param.Name); });

// Times counts answers the fault has been applied to; when it is used up, the fault flags
// themselves are cleared.
TEST(TSimHartDevice, FaultsForACountOfAnswersThenClean)
{
    auto device = Plain(7);
    const QByteArray request = LongRequest(PlainAddress, 1);
    device->Faults().Busy = true;
    device->Faults().Times = 2;
    EXPECT_EQ(ReadAnswer(Joined(device->Answer(request))).ResponseCode, 32);
    EXPECT_EQ(ReadAnswer(Joined(device->Answer(request))).ResponseCode, 32);
    EXPECT_EQ(ReadAnswer(Joined(device->Answer(request))).ResponseCode, 0);
    EXPECT_FALSE(device->Faults().Busy);
    // Requests to other devices do not use up the count.
    device->Faults().Silent = true;
    device->Faults().Times = 1;
    // Sent while one silent answer is outstanding. If it used up the count, the next request would
    // be answered and the check below would fail.
    device->Answer(LongRequest("e0f00a0b0d", 1));
    EXPECT_TRUE(device->Answer(request).empty());
    EXPECT_FALSE(device->Answer(request).empty());
}

// A line cut after two requests: the device takes and answers those, and from the third on nothing reaches it:
// a write behind the cut changes nothing, and requests to other devices count neither way.
TEST(TSimHartDevice, ALineCutAfterSomeRequestsTakesNothingBehindTheCut)
{
    auto device = Plain(7);
    int cuts = 0;
    // Counts the notifications: two requests are lost below, but the cut is reported once.
    device->OnCut = [&cuts] { ++cuts; };
    device->CutAfter(2);
    // Comes before the two requests that count, to show that it does not bring the cut nearer.
    device->Answer(LongRequest("e0f00a0b0d", 1));
    EXPECT_FALSE(device->Answer(LongRequest(PlainAddress, 1)).empty());
    EXPECT_FALSE(device->Answer(LongRequest(PlainAddress, 17, QByteArray(24, '\x41'))).empty());
    // Taken after the last write that got through; the write behind the cut sends other bytes, so
    // it would show if it had been stored.
    const QString message = device->Identity().Message;
    EXPECT_TRUE(device->Answer(LongRequest(PlainAddress, 17, QByteArray(24, '\x82'))).empty());
    EXPECT_TRUE(device->Answer(LongRequest(PlainAddress, 1)).empty());
    EXPECT_EQ(device->Identity().Message, message);
    EXPECT_EQ(device->CommandLog(), (std::vector<Word>{1, 17}));
    EXPECT_EQ(device->RequestsTaken(), 2);
    EXPECT_EQ(device->RequestsLost(), 2);
    EXPECT_EQ(cuts, 1);
    // Joined again: it answers.
    device->CutAfter(-1);
    EXPECT_FALSE(device->Answer(LongRequest(PlainAddress, 1)).empty());
    EXPECT_EQ(device->RequestsTaken(), 1);
}

TEST(TSimHartDevice, ReadsAStreamInPiecesAndDropsAFragmentWhenTheLineFallsQuiet)
{
    auto device = Plain(7);
    // The stray byte in front has to be skipped before the preambles are found.
    const QByteArray request = Hex("00") + LongRequest(PlainAddress, 1);
    TSimReplies replies;
    // One byte at a time, the hardest split for the receiver: it has to keep what it has until the
    // frame is complete and then answer once.
    for (char c : request) {
        const TSimReplies got = device->Receive(QByteArray(1, c));
        replies.insert(replies.end(), got.begin(), got.end());
    }
    EXPECT_EQ(ReadAnswer(Joined(replies)).Command, 1);
    // With no part of a frame waiting there is nothing to time out, so the quiet time is 0; it is
    // above 0 while a fragment is held.
    EXPECT_EQ(device->QuietTimeMs(), 0);

    EXPECT_TRUE(device->Receive(request.left(8)).empty());
    EXPECT_GT(device->QuietTimeMs(), 0);
    // Stands for the pause on the line: the device forgets the first 8 bytes. The rest that
    // follows is no frame by itself, so it gets no answer and the log keeps its one entry.
    device->LineQuiet();
    EXPECT_EQ(device->QuietTimeMs(), 0);
    EXPECT_TRUE(device->Receive(request.mid(8)).empty());
    EXPECT_EQ(device->CommandLog().size(), 1u);
}

} // namespace SimHartDeviceTestFile
