/*
 * Checks the simulated modem by comparing its replies with known byte strings. Most tests call it
 * directly: Receive hands over bytes and returns the replies, and LineQuiet stands for a pause on
 * the line, so no real time passes. Two tables of cases, binary and text, each run through one
 * shared test body, and the tests after them cover framing, channels and the passing on of HART
 * frames. The last test drives the modem through two pseudo-terminals with real waits. Each test
 * builds its own modem, so none depends on another's state.
 */
#include "ProgramPort.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"

#include <gtest/gtest.h>

#include <termios.h>

#include <functional>

// The file's own names, apart from those of the files compiled with it.
namespace MUT847ModemTestFile {

namespace {

// fromHex skips characters that are not hex digits, so a typing slip shortens the bytes instead of
// failing.
QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

// Everything the replies of one call put on the line, in order.
QByteArray Joined(const TSimReplies& Replies)
{
    // Only the bytes survive: the division into replies and their delays are lost, so checks made
    // through this say nothing about timing.
    QByteArray all;
    for (const TSimReply& reply : Replies)
        all += reply.Bytes;
    return all;
}

// A HART device that records the frames it is given and answers each with a fixed reply.
class TRecordingDevice : public TSimModel
{
public:
    explicit TRecordingDevice(QByteArray Reply) : FReply(std::move(Reply)) {}
    TSimReplies Receive(const QByteArray& Bytes) override
    {
        // One entry for each call, so the size of Frames also shows how the modem cut the line
        // into frames, not just which bytes came through.
        Frames.push_back(Bytes);
        return {{FReply, 0}};
    }
    std::vector<QByteArray> Frames;

private:
    QByteArray FReply;
};

// Frames of the HART master: short address 0 command 0, long address command 0, one expansion byte.
const QByteArray ShortFrame = Hex("ffffffffff02800000"
                                  "82");
// Bit 7 of the start byte 82 marks a five-byte address, here a6 06 12 34 56; command 0 and byte
// count 0 follow. The three frames have 5, 4 and 2 preamble bytes, so the modem cannot rely on a
// fixed number.
const QByteArray LongFrame = Hex("ffffffff82a6061234560000"
                                 "75");
// Bits 5 and 6 of the start byte give the number of expansion bytes: 22 means one, the 07 after
// address 80. A modem that overlooked it would read 07 as the command and 00 as the byte count,
// and end the frame before the data 01 02 03.
const QByteArray ExpansionFrame = Hex("ffff2280070003010203"
                                      "23");

} // namespace

// Binary commands: one byte and its sum, answered by data, status and their sum.
struct TBinaryCase
{
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits or underscores.
    const char* Name;
    // Null when the modem as built will do.
    std::function<void(TSimMUT847Modem&)> Setup;
    const char* Request;
    // Lower-case hex, because it is compared with the text toHex makes; empty when the modem must
    // not answer.
    const char* Answer;
    // Checked for refused commands too: 0x01 is what a new modem holds, so it shows that nothing
    // changed.
    Byte ConfigAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type.
void PrintTo(const TBinaryCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TModemBinary : public ::testing::TestWithParam<TBinaryCase>
{};

TEST_P(TModemBinary, AnswersAndKeepsTheConfiguration)
{
    const TBinaryCase& c = GetParam();
    TSimMUT847Modem modem;
    if (c.Setup)
        c.Setup(modem);
    EXPECT_EQ(Joined(modem.Receive(Hex(c.Request))).toHex(), QByteArray(c.Answer));
    // Asked of the modem itself, because a silent modem's answer cannot show that the command
    // still took effect.
    EXPECT_EQ(modem.Config(), c.ConfigAfter);
}

// The second answer byte holds error flags in its low five bits and the status bits above them:
// SetStatusBits(1) gives 0x20, and 0x15 + 0x20 = 0x35. A refused command reports the unchanged
// configuration with a flag: 0x01 for a wrong sum, 0x02 for an unknown command, 0x04 for a setting
// that cannot be had, 0x08 for baud index 7 (0xe1 >> 5). Bluetooth without its module thus gives
// 0x20 + 0x04 = 0x24.
INSTANTIATE_TEST_SUITE_P(
    Commands, TModemBinary,
    ::testing::Values(
        TBinaryCase{"ReadStatus",
                    [](TSimMUT847Modem& m) {
                        m.SetConfig(0x15);
                        m.SetStatusBits(1);
                    },
                    "0404", "152035", 0x15},
        TBinaryCase{"ReadFirmware", [](TSimMUT847Modem& m) { m.SetFirmwareVersion(71); }, "0707", "4780c7", 0x01},
        TBinaryCase{"CompleteConfiguration", nullptr, "1515", "150015", 0x15},
        TBinaryCase{"ServiceInterfaceFastestBaudRsOnly", nullptr, "aaaa", "aa00aa", 0xAA},
        TBinaryCase{"Reset", [](TSimMUT847Modem& m) { m.SetConfig(0x15); }, "0000", "014041", 0x01},
        TBinaryCase{"SumByteWrong", [](TSimMUT847Modem& m) { m.SetConfig(0x15); }, "1516", "150116", 0x15},
        TBinaryCase{"UnknownCommand", nullptr, "0808", "010203", 0x01},
        TBinaryCase{"BaudIndexSeven", nullptr, "e1e1", "010809", 0x01},
        TBinaryCase{"LoopPowerBitsBothSet", nullptr, "1919", "010405", 0x01},
        // Status bit 0 tells that the module is missing.
        TBinaryCase{"BluetoothWithoutModule", [](TSimMUT847Modem& m) { m.SetHasBluetoothModule(false); }, "0505",
                    "012425", 0x01},
        TBinaryCase{"StatusWithoutModule", [](TSimMUT847Modem& m) { m.SetHasBluetoothModule(false); }, "0404", "012021",
                    0x01},
        TBinaryCase{"SwitchToBluetoothSerial", nullptr, "0303", "050005", 0x05},
        TBinaryCase{"SwitchWithoutModule", [](TSimMUT847Modem& m) { m.SetHasBluetoothModule(false); }, "0303", "012425",
                    0x01},
        TBinaryCase{"ForcedErrorBits", [](TSimMUT847Modem& m) { m.SetForcedErrorBits(0x10); }, "0404", "011011", 0x01},
        TBinaryCase{"CorruptChecksum", [](TSimMUT847Modem& m) { m.SetCorruptChecksum(true); }, "0404", "010002", 0x01},
        TBinaryCase{"Silent", [](TSimMUT847Modem& m) { m.SetSilent(true); }, "1515", "", 0x15},
        // 0x41 is both a configuration byte and the "A" of a text command: the doubled byte decides.
        TBinaryCase{"ConfigurationThatLooksLikeText", nullptr, "4141", "410041", 0x41}),
    [](const ::testing::TestParamInfo<TBinaryCase>& info) { return std::string(info.param.Name); });

TEST(TModemFraming, CommandsSplitOrJoinedAnyWay)
{
    TSimMUT847Modem modem;
    EXPECT_TRUE(modem.Receive(Hex("04")).empty());
    EXPECT_EQ(Joined(modem.Receive(Hex("04"))), Hex("010001"));
    // Two commands in one piece, and a command split across two pieces behind them.
    EXPECT_EQ(Joined(modem.Receive(Hex("040415150707"
                                       "04"))),
              Hex("010001"
                  "150015"
                  "4980c9"));
    // Completes the 04 left over from the call before; the reply shows the 0x15 that the burst's
    // second command set.
    EXPECT_EQ(Joined(modem.Receive(Hex("04"))), Hex("150015"));
}

TEST(TModemFraming, FragmentsEndWithTheQuietLine)
{
    TSimMUT847Modem modem;
    EXPECT_TRUE(modem.Receive(Hex("04")).empty());
    // Above zero while a fragment waits for its rest, and zero again once LineQuiet has thrown it
    // away.
    EXPECT_GT(modem.QuietTimeMs(), 0);
    EXPECT_TRUE(modem.LineQuiet().empty());
    EXPECT_EQ(modem.QuietTimeMs(), 0);
    EXPECT_EQ(Joined(modem.Receive(Hex("0404"))), Hex("010001"));
}

TEST(TModemFraming, AfterAWrongSumTheBurstIsDropped)
{
    TSimMUT847Modem modem;
    // The sum of 0x15 should be 0x15, so 0x16 is refused: configuration 0x01 plus flag 0x01 gives
    // the sum 0x02. The good pair behind it gets no answer.
    EXPECT_EQ(Joined(modem.Receive(Hex("1516"
                                       "0404"))),
              Hex("010102"));
    // The dropping outlasts the call: a sender must let the line fall quiet before it tries again.
    EXPECT_TRUE(modem.Receive(Hex("0404")).empty());
    modem.LineQuiet();
    EXPECT_EQ(Joined(modem.Receive(Hex("0404"))), Hex("010001"));
}

// Text commands, answered in text; the newer module ends values with a line feed.
struct TTextCase
{
    const char* Name;
    std::function<void(TSimMUT847Modem&)> Setup;
    QByteArray Request;
    bool EndsByQuiet; // no end mark: the answer comes when the line falls quiet
    QByteArray Answer;
    // Looks at the modem after the answer; null where the answer alone decides.
    std::function<void(const TSimMUT847Modem&)> Check;
};

void PrintTo(const TTextCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TModemText : public ::testing::TestWithParam<TTextCase>
{};

TEST_P(TModemText, Answers)
{
    const TTextCase& c = GetParam();
    TSimMUT847Modem modem;
    // Set before the case's own setup, so that a case can replace them, as ReadNameOldModule does
    // with the name.
    modem.SetModuleName(QStringLiteral("LT-7*0042*Tank 3"));
    modem.SetModuleType(QStringLiteral("BLE-4"));
    if (c.Setup)
        c.Setup(modem);
    QByteArray answer = Joined(modem.Receive(c.Request));
    if (c.EndsByQuiet) {
        // An answer already here would mean that the modem took a value for complete while more of
        // it could still come.
        EXPECT_TRUE(answer.isEmpty());
        EXPECT_GT(modem.QuietTimeMs(), 0);
        answer = Joined(modem.LineQuiet());
    }
    EXPECT_EQ(answer, c.Answer);
    if (c.Check)
        c.Check(modem);
}

namespace {
// Firmware 65 brings the older module's rules: values read without a line feed, names cut at 10
// characters, and no six-digit PIN.
void OldModule(TSimMUT847Modem& m)
{
    m.SetFirmwareVersion(65);
}
} // namespace

// A line feed ends a value being set, so that case is answered at once, while the others with a
// value wait for quiet. A long name is cut yet acknowledged, at 26 characters or at 10 on the
// older module; an unfit PIN is refused and 8052 stays. Loop power and RS exclude each other:
// AT+RS turns 0x11 into 0x09, clearing bit 4 and setting bit 3. Without a module, a module command
// gets no answer at all, not even ER.
INSTANTIATE_TEST_SUITE_P(
    Commands, TModemText,
    ::testing::Values(
        TTextCase{"ReadName", nullptr, "AT+N?", false, "LT-7*0042*Tank 3\n", nullptr},
        TTextCase{"ReadNameOldModule",
                  [](TSimMUT847Modem& m) {
                      OldModule(m);
                      m.SetModuleName("Tank 3");
                  },
                  "AT+N?", false, "Tank 3", nullptr},
        // Firmware 7.2 counts as the newer module only while status bit 0 is clear.
        TTextCase{"ReadPinFirmware72StatusBit0",
                  [](TSimMUT847Modem& m) {
                      m.SetFirmwareVersion(72);
                      m.SetStatusBits(1);
                  },
                  "AT+P?", false, "8052", nullptr},
        TTextCase{"ReadPin", [](TSimMUT847Modem& m) { m.SetFirmwareVersion(72); }, "AT+P?", false, "8052\n", nullptr},
        TTextCase{"ReadType", nullptr, "AT+T?", false, "BLE-4\n", nullptr},
        TTextCase{"SetNameWithLineFeed", nullptr, "AT+N=Separator tank 12 of the east hall\n", false, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.ModuleName(), "Separator tank 12 of the e"); }},
        TTextCase{"SetNameOldModule", OldModule, "AT+N=Separator tank 12", true, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.ModuleName(), "Separator "); }},
        TTextCase{"SetPin", nullptr, "AT+P=123456", true, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.Pin(), "123456"); }},
        TTextCase{"SetPinTooLongForOldModule", OldModule, "AT+P=123456", true, "ER",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.Pin(), "8052"); }},
        TTextCase{"SetPinNotDigits", nullptr, "AT+P=12a4", true, "ER",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.Pin(), "8052"); }},
        TTextCase{"UnknownText", nullptr, "AT+XY", true, "ER", nullptr},
        TTextCase{"NotAnAtCommand", nullptr, "ATZ\n", false, "ER", nullptr},
        TTextCase{"ReadStatusRsOnly", [](TSimMUT847Modem& m) { m.SetConfig(0x09); }, "AT+S?", false, "RS", nullptr},
        TTextCase{"ReadStatusLoopPower", [](TSimMUT847Modem& m) { m.SetConfig(0x11); }, "AT+S?", false, "LP", nullptr},
        TTextCase{"ReadStatusOff", nullptr, "AT+S?", false, "OF", nullptr},
        TTextCase{"ReadVersion", [](TSimMUT847Modem& m) { m.SetFirmwareVersion(71); }, "AT+V?", false, "71", nullptr},
        TTextCase{"LoopPowerOn", nullptr, "AT+LP", false, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.Config(), 0x11); }},
        TTextCase{"RsOn", [](TSimMUT847Modem& m) { m.SetConfig(0x11); }, "AT+RS", false, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.Config(), 0x09); }},
        TTextCase{"AllOff", [](TSimMUT847Modem& m) { m.SetConfig(0x11); }, "AT+OF", false, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.Config(), 0x01); }},
        TTextCase{"BackToUsbSerial", [](TSimMUT847Modem& m) { m.SetChannel(TSimMUT847Modem::chBluetoothSerial); },
                  "AT+SU", false, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_EQ(m.Channel(), TSimMUT847Modem::chUsbSerial); }},
        TTextCase{"FindWithModuleOff", nullptr, "AT+FB", false, "ER", nullptr},
        TTextCase{"ModuleCommandWithoutModule", [](TSimMUT847Modem& m) { m.SetHasBluetoothModule(false); }, "AT+N?",
                  false, "", nullptr},
        TTextCase{"TurnOff", nullptr, "AT+MO", false, "OK",
                  [](const TSimMUT847Modem& m) { EXPECT_FALSE(m.PoweredOn()); }}),
    [](const ::testing::TestParamInfo<TTextCase>& info) { return std::string(info.param.Name); });

TEST(TModemTextFraming, SumByteAfterATextCommandIsTaken)
{
    TSimMUT847Modem modem;
    const QByteArray text("AT+S?");
    char sum = 0;
    // Only the low eight bits count: 41 + 54 + 2b + 53 + 3f is 0x152, so 0x52 is sent. Left on the
    // line, it would pair with the 04 behind it and spoil the binary command.
    for (char c : text)
        sum = static_cast<char>(sum + c);
    // Sent outside text mode, the text carries its sum; a binary command follows in the same burst.
    EXPECT_EQ(Joined(modem.Receive(text + sum + Hex("0404"))), QByteArray("OF") + Hex("010001"));
}

TEST(TModemTextFraming, FindGreetsOnTheBluetoothSide)
{
    TSimMUT847Modem modem;
    // 0x05 has the Bluetooth module on; with the 0x01 of a new modem the same command is answered
    // ER.
    modem.SetConfig(0x05);
    QByteArray greeting;
    modem.OnFindGreeting = [&](const QByteArray& g) { greeting = g; };
    EXPECT_EQ(Joined(modem.Receive("AT+FB")), "OK");
    EXPECT_EQ(greeting, "HI");
}

TEST(TModemChannels, BluetoothSerialTakesOnlyText)
{
    TSimMUT847Modem modem;
    EXPECT_EQ(Joined(modem.Receive(Hex("0303"))), Hex("050005"));
    EXPECT_EQ(modem.Channel(), TSimMUT847Modem::chBluetoothSerial);
    // The ignored bytes must leave nothing behind, or they would spoil the text command that
    // follows.
    EXPECT_TRUE(modem.Receive(Hex("0404")).empty());
    EXPECT_EQ(Joined(modem.Receive("AT+V?")), "73");
    EXPECT_EQ(Joined(modem.Receive("AT+SU")), "OK");
    EXPECT_EQ(Joined(modem.Receive(Hex("0404"))), Hex("050005"));
}

TEST(TModemChannels, TurnedOffUntilPoweredOn)
{
    TSimMUT847Modem modem;
    modem.SetConfig(0x15);
    EXPECT_EQ(Joined(modem.Receive("AT+MO")), "OK");
    EXPECT_TRUE(modem.Receive(Hex("0404")).empty());
    EXPECT_TRUE(modem.Receive("AT+V?").empty());
    modem.SetPoweredOn(true);
    // Power comes back with the starting configuration: the 0x15 set above is gone.
    EXPECT_EQ(Joined(modem.Receive(Hex("0404"))), Hex("010001"));
}

TEST(TModemHart, WholeFramesGoToTheDevicesBehind)
{
    TSimMUT847Modem modem;
    TRecordingDevice first(Hex("aa"));
    TRecordingDevice second(Hex("bb"));
    modem.AttachHartModel(&first);
    modem.AttachHartModel(&second);
    modem.AttachHartModel(&first); // once is enough

    // Frames of each address form, a modem command between them, all in one burst.
    EXPECT_EQ(Joined(modem.Receive(ShortFrame + LongFrame + Hex("0404") + ExpansionFrame)), Hex("aabb"
                                                                                                "aabb"
                                                                                                "010001"
                                                                                                "aabb"));
    // Three frames, not four, because the modem keeps its own command 0404 to itself. The test
    // must stop here on a mismatch, since the lines below index the list.
    ASSERT_EQ(first.Frames.size(), 3u);
    EXPECT_EQ(first.Frames[0], ShortFrame);
    EXPECT_EQ(first.Frames[1], LongFrame);
    EXPECT_EQ(first.Frames[2], ExpansionFrame);
    EXPECT_EQ(second.Frames, first.Frames);

    // One byte at a time, the device still gets one whole frame.
    modem.DetachHartModel(&second);
    TSimReplies replies;
    for (char c : LongFrame) {
        // Checked before each byte goes in, so a reply to anything but the last byte fails the
        // test.
        EXPECT_TRUE(replies.empty());
        replies = modem.Receive(QByteArray(1, c));
    }
    EXPECT_EQ(Joined(replies), Hex("aa"));
    EXPECT_EQ(first.Frames.back(), LongFrame);
}

TEST(TModemHart, TruncatedFramesServiceModeAndNoDevice)
{
    TSimMUT847Modem modem;
    EXPECT_TRUE(modem.Receive(ShortFrame).empty()); // nobody behind the modem

    TRecordingDevice device(Hex("aa"));
    modem.AttachHartModel(&device);
    // Seven bytes are the preamble, start byte 02 and address 80. If LineQuiet kept them, the 0404
    // sent next would be taken for the frame's command and byte count.
    EXPECT_TRUE(modem.Receive(ShortFrame.left(7)).empty());
    EXPECT_TRUE(modem.LineQuiet().empty());
    EXPECT_TRUE(device.Frames.empty());
    EXPECT_EQ(Joined(modem.Receive(Hex("0404"))), Hex("010001"));

    // In service-interface mode the modem carries no HART.
    EXPECT_EQ(Joined(modem.Receive(Hex("0202"))), Hex("020002"));
    EXPECT_TRUE(modem.Receive(ShortFrame).empty());
    EXPECT_TRUE(device.Frames.empty());
}

// The modem behind two pseudo-terminals: its USB port and its Bluetooth serial port.
TEST(TModemSides, EachSideCarriesItsChannelAndTheGreetingGoesToBluetooth)
{
    TSimMUT847Modem modem;
    modem.SetFirmwareVersion(62);
    // Declared after the modem and before the hosts: locals are destroyed in reverse order, so the
    // hosts, whose threads call into the modem, go first.
    TSimMUT847ModemSides sides(modem);
    TPtyHost usbHost(sides.UsbSide());
    TPtyHost btHost(sides.BluetoothSide());
    sides.SetBluetoothHost(&btHost);
    usbHost.Start();
    btHost.Start();
    {
        // This inner block closes both ports before the hosts are stopped.
        TProgramPort usb(usbHost.SlavePath(), B38400);
        TProgramPort bt(btHost.SlavePath(), B1200);
        ASSERT_TRUE(usb.IsOpen());
        ASSERT_TRUE(bt.IsOpen());

        // On its USB channel the modem does not hear the Bluetooth side.
        ASSERT_TRUE(bt.Write("AT+V?"));
        // Showing silence costs the full 150 ms, since ReadFor returns early only when the line
        // ends.
        EXPECT_TRUE(bt.ReadFor(150).isEmpty());

        // Module on, then the find command: acknowledged on the USB side, greeted on the Bluetooth side.
        ASSERT_TRUE(usb.Write(Hex("0505")));
        EXPECT_EQ(usb.Read(3).toHex(), "050005");
        ASSERT_TRUE(usb.Write("AT+FB"));
        EXPECT_EQ(usb.Read(2), "OK");
        EXPECT_EQ(bt.Read(2), "HI");
        EXPECT_TRUE(usb.ReadFor(50).isEmpty());

        // Switched to Bluetooth-serial: from now on the Bluetooth side carries the commands.
        ASSERT_TRUE(usb.Write(Hex("0303")));
        // The switch itself is still answered on the old side; the configuration was 0x05 already.
        EXPECT_EQ(usb.Read(3).toHex(), "050005");
        ASSERT_TRUE(usb.Write(Hex("0404")));
        EXPECT_TRUE(usb.ReadFor(150).isEmpty());
        ASSERT_TRUE(bt.Write("AT+S?"));
        EXPECT_EQ(bt.Read(2), "OF");
        // The hosts' threads may be inside the modem, so its state is read under the lock.
        sides.WithModemLocked([&] { EXPECT_EQ(modem.Channel(), TSimMUT847Modem::chBluetoothSerial); });
    }
    usbHost.Stop();
    btHost.Stop();
}

} // namespace MUT847ModemTestFile
