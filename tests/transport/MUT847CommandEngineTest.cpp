/*
 * Drives the modem command engine without any port: a request such as SendCmd hands an assembled
 * frame to a callback, which records it, and the test then plays the modem by passing answer bytes
 * to ExecuteProcessRecivedData. The engine reads an answer in the light of the last command it
 * sent, so a test sends before it answers, and the same bytes can mean different things after
 * different requests. Results are checked in the engine's error codes, in its two settings
 * objects, in the change counter and in the log. The last tests take the settings objects by
 * themselves and cover update brackets, name fields and copies.
 */
#include "transport/MUT847CommandEngine.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace MUT847CommandEngineTestFile {

namespace {

// Takes ints so that values above 0x7F can be written without a cast at each call; 0xC7 becomes
// the single byte C7, whatever the signedness of char.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result += static_cast<char>(v);
    return result;
}

class MUT847CommandEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new engine for each test, so expectations may rely on the starting values: HART mode,
        // 38400 baud, Bluetooth off, loop power and RS off, which together encode as 0x01.
        Engine = CreateOwned<TMUT847CommandEngine>(nullptr);
        Engine->OnOutgoingFrameAssembledComplete = [this](TObject*, const TCommandEngineFrameBufferType& frame,
                                                          int count) {
            // Copies just the first count bytes, since the buffer may be larger than the frame.
            // The copy also keeps earlier frames intact when the engine assembles the next one.
            Frames.push_back(QByteArray(reinterpret_cast<const char*>(frame.data()), count));
        };
        Engine->OnChanged = [this](TObject*) { ++Changes; };
        Engine->OnLogMsg = [this](TObject*, const QString&, const QString& msg, int type) {
            LastLog = msg;
            LastLogType = type;
        };
    }

    // Sends a command through SendCmd and answers it.
    bool Answer(const QByteArray& answer)
    {
        // Returns the engine's verdict on the processing, not on the content: a modem that reports
        // an error in a well-formed answer still gives true. Nothing is sent here, so the answer
        // belongs to whichever command went out before.
        return Engine->ExecuteProcessRecivedData(reinterpret_cast<const Byte*>(answer.constData()), answer.size());
    }

    // Reads the firmware version through command 2 with the given status byte.
    void SetFirmware(int versionInDec, int statusByte = 0x80)
    {
        // The ASSERT macros leave only this helper, not the test that calls it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with the wrong firmware
        // version.
        ASSERT_TRUE(Engine->SendCmd(2, -1));
        // The third byte is the low byte of the sum of the first two: version 73 with status 0x80
        // gives 73 + 128 = 201, or 0xC9.
        const int sum = (versionInDec + statusByte) & 0xFF;
        ASSERT_TRUE(Answer(Bytes({versionInDec, statusByte, sum})));
        ASSERT_EQ(Engine->FWVersionInDec(), versionInDec);
    }

    // Gives an empty array when nothing was sent, because back() on an empty vector is undefined;
    // the comparison in the test then fails in the ordinary way.
    QByteArray LastFrame() const { return Frames.empty() ? QByteArray() : Frames.back(); }

    TOwnedPtr<TMUT847CommandEngine> Engine;
    std::vector<QByteArray> Frames;
    int Changes = 0;
    QString LastLog;
    // Starts at -1 so that a missing log message can't pass for one. The tests below expect 1 for
    // a good frame, 3 for an error and 8 for a warning.
    int LastLogType = -1;
};

} // namespace

// The byte is built from bit fields: bits 0 and 1 hold the operating mode, bit 2 Bluetooth, bits 3
// and 4 loop power and RS, and bits 5 to 7 the baud index. The first row is 0x01 for HART, 0x04
// for Bluetooth and 0x10 for loop power with RS, with baud index 0, so 0x15. The second is 0x02 +
// 0x08 + 0xA0 = 0xAA, where 0xA0 is baud index 5.
TEST(MUT847ConfigByteTest, EncodesEveryField)
{
    struct TCase
    {
        TMUT847ModemMode Mode;
        TMUT847SerIntfBaud Baud;
        TMUT847LPRSMode LPRS;
        TMUT847BluetoothModulMode BT;
        int Expected;
    };
    const TCase cases[] = {
        {muqMMode_HART, muqServIntfBaudRate38400, muqLPRSMode_LoopPowerOnRSOn, muqBTMode_On, 0x15},
        {muqMMode_ServiceIntf, muqServIntfBaudRate921600, muqLPRSMode_RSOnlyOn, muqBTMode_Off, 0xAA},
        {muqMMode_HART, muqServIntfBaudRate115200, muqLPRSMode_RSOnlyOff, muqBTMode_Off, 0x41},
        {muqMMode_HART, muqServIntfBaudRate57600, muqLPRSMode_LoopPowerOffRSOff, muqBTMode_On, 0x25},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(EncodeConfigByte(c.Mode, c.Baud, c.LPRS, c.BT), c.Expected) << c.Expected;
}

// A binary command is one byte followed by its sum, and the sum of a single byte is that byte
// again, hence the pairs.
TEST_F(MUT847CommandEngineTest, BinaryCommandFramesCarryTheirSum)
{
    struct TCase
    {
        int Cmd;
        Integer Param;
        QByteArray Frame;
    };
    // The rows share one engine, yet don't build on each other: after command 3 has sent service
    // mode as 0x02, command 4 still goes out as 0xA1, with the HART bit. A sent value is not taken
    // into the stored configuration by sending alone, so each setting is combined with the
    // starting values. The parameter -1 stands where a command takes none.
    const TCase cases[] = {
        {0, -1, Bytes({0x00, 0x00})},
        {1, -1, Bytes({0x04, 0x04})},
        {2, -1, Bytes({0x07, 0x07})},
        {8, -1, Bytes({0x03, 0x03})},
        {3, muqMMode_ServiceIntf, Bytes({0x02, 0x02})},
        {4, muqServIntfBaudRate921600, Bytes({0xA1, 0xA1})},
        {5, 1, Bytes({0x09, 0x09})},
        {5, 0, Bytes({0x01, 0x01})},
        {6, 1, Bytes({0x11, 0x11})},
        {6, 0, Bytes({0x01, 0x01})},
        {7, 1, Bytes({0x05, 0x05})},
        {7, 0, Bytes({0x01, 0x01})},
        {255, -1, Bytes({0x01, 0x01})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cmd);
        ASSERT_TRUE(Engine->SendCmd(Byte(c.Cmd), c.Param));
        EXPECT_EQ(LastFrame().toHex(' '), c.Frame.toHex(' '));
        EXPECT_EQ(Engine->LastTransmittedCmdNum(), c.Cmd);
    }
    // An unsupported number gives false. 111 is refused here too, although the search for a modem
    // reports that number as its last transmitted command.
    EXPECT_FALSE(Engine->SendCmd(16, 0));
    EXPECT_FALSE(Engine->SendCmd(111, 0));

    // Takes all four fields at once and must give the same 0x15 as the first row of the encoding
    // test.
    ASSERT_TRUE(Engine->SendCompleteConfigSettings(muqMMode_HART, muqServIntfBaudRate38400, muqLPRSMode_LoopPowerOnRSOn,
                                                   muqBTMode_On));
    EXPECT_EQ(LastFrame(), Bytes({0x15, 0x15}));
    // The cast selects the overload that takes a settings pointer; a null pointer is refused
    // instead of being read.
    EXPECT_FALSE(Engine->SendCompleteConfigSettings(static_cast<const TMUT847CmdEConfigSettings*>(nullptr)));
}

TEST_F(MUT847CommandEngineTest, StatusAnswerDecodesTheConfiguration)
{
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    // The answer is configuration, status and sum: 0x15 + 0x20 = 0x35. In the status byte, bit 5
    // comes out as Status 1, while the low bits carry the error and are zero here.
    EXPECT_TRUE(Answer(Bytes({0x15, 0x20, 0x35})));
    EXPECT_EQ(Engine->LastFrameError(), scfErr_None);
    EXPECT_EQ(Engine->ErrorAndStatus().Error, 0);
    EXPECT_EQ(Engine->ErrorAndStatus().Status, 1);
    EXPECT_EQ(Engine->LastReceivedCmdNum(), 1);
    // Points at the engine's own settings object, so the checks after the second answer see the
    // new state without fetching it again.
    const TMUT847CmdEConfigSettings* s = Engine->ConfigSettings();
    EXPECT_EQ(s->OperatingMode(), muqMMode_HART);
    EXPECT_EQ(s->ServiceInterfaceBaudSettings(), muqServIntfBaudRate38400);
    EXPECT_EQ(s->LPRSSettings(), muqLPRSMode_LoopPowerOnRSOn);
    EXPECT_EQ(s->BluetoothModuleMode(), muqBTMode_On);
    // Several fields changed with this answer, but the engine reports them as one change.
    EXPECT_EQ(Changes, 1);
    // Decoding does not send the configuration back.
    EXPECT_EQ(Frames.size(), 1u);
    EXPECT_EQ(LastLogType, 1);

    // Baud indexes 6 and 7 count as 38400; operating mode 11 leaves the mode; RS bits 11 leave the setting.
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    EXPECT_TRUE(Answer(Bytes({0xFF, 0x00, 0xFF})));
    EXPECT_EQ(s->ServiceInterfaceBaudSettings(), muqServIntfBaudRate38400);
    EXPECT_EQ(s->OperatingMode(), muqMMode_HART);
    EXPECT_EQ(s->LPRSSettings(), muqLPRSMode_LoopPowerOnRSOn);
}

TEST_F(MUT847CommandEngineTest, FirmwareAnswerAndChecksumError)
{
    ASSERT_TRUE(Engine->SendCMDReadFWVersion());
    // 0x47 is 71 in decimal: the tens give major version 7 and the units minor version 1. The sum
    // is 0x47 + 0x80 = 0xC7.
    EXPECT_TRUE(Answer(Bytes({0x47, 0x80, 0xC7})));
    EXPECT_EQ(Engine->FWVersion().MajorVer, 7);
    EXPECT_EQ(Engine->FWVersion().MinorVer, 1);
    EXPECT_EQ(Engine->FWVersionInDec(), 71);
    EXPECT_EQ(Changes, 1);

    Changes = 0;
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    // The sum of the first two bytes is 0x35, so 0x36 must be rejected before anything is decoded.
    EXPECT_FALSE(Answer(Bytes({0x15, 0x20, 0x36})));
    EXPECT_EQ(Engine->LastFrameError(), scfErr_CRC);
    // Two levels of error are kept: the frame error says what was wrong with the bytes, the
    // communication error that the exchange failed for a frame reason.
    EXPECT_EQ(Engine->LastCommError(), SCmErr_FRAMEERROR);
    EXPECT_EQ(Changes, 0);
    // Still the starting value; the 0x15 in the rejected frame would have switched loop power and
    // RS on.
    EXPECT_EQ(Engine->ConfigSettings()->LPRSSettings(), muqLPRSMode_RSOnlyOff);
    EXPECT_EQ(LastLogType, 3);
    EXPECT_TRUE(LastLog.contains("CRC Error (Calculated: 0035; Received: 0036)")) << LastLog.toStdString();

    // An empty answer is no frame at all.
    EXPECT_FALSE(Answer({}));
    EXPECT_EQ(Engine->LastFrameError(), scfErr_NoFrame);
    EXPECT_EQ(Engine->LastCommError(), SCmErr_FRAMEERROR);
}

TEST_F(MUT847CommandEngineTest, AnswersWithErrorBitsOrWrongLength)
{
    // Error bits set: not decoded, yet not an error of processing.
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    // 0x22 is the good status 0x20 with error value 2 added, and the sum follows it: 0x15 + 0x22 =
    // 0x37. The frame is valid, so only the modem's own report keeps the configuration from being
    // taken over.
    EXPECT_TRUE(Answer(Bytes({0x15, 0x22, 0x37})));
    EXPECT_EQ(Engine->ErrorAndStatus().Error, 2);
    EXPECT_EQ(Engine->ConfigSettings()->LPRSSettings(), muqLPRSMode_RSOnlyOff);
    EXPECT_EQ(Changes, 0);

    // A trailing byte after a good answer: a length warning, still decoded.
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    // The sum is checked at the third byte, 0x35, and the extra zero takes no part in it.
    EXPECT_TRUE(Answer(Bytes({0x15, 0x20, 0x35, 0x00})));
    EXPECT_EQ(Engine->LastFrameError(), scfErr_Length);
    EXPECT_EQ(Engine->ConfigSettings()->LPRSSettings(), muqLPRSMode_LoopPowerOnRSOn);
    EXPECT_EQ(LastLogType, 8);

    // Too short for a binary decoder.
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    // Here the decoder gives up, not the frame check, which is why the communication error is a
    // slave error and not a frame error as with a bad sum.
    EXPECT_FALSE(Answer(Bytes({0x00, 0x00})));
    EXPECT_EQ(Engine->LastCommError(), SCmErr_SLAVEERROR);
}

TEST_F(MUT847CommandEngineTest, NameCommandIsCutByFirmware)
{
    // Thirty characters are longer than either firmware's limit, so both cuts show.
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    ASSERT_EQ(name.size(), 30);

    // From the newer firmware the command carries 26 characters and a line end. The cut applies to
    // the frame alone; the settings keep all 30.
    ASSERT_NO_FATAL_FAILURE(SetFirmware(73));
    ASSERT_TRUE(Engine->SendCMDSetBTModuleName(name));
    EXPECT_EQ(LastFrame(), QByteArray("AT+N=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"));
    EXPECT_EQ(Engine->BTModulAdditionalSettings()->BTModulAdditionalName(), name);

    // With 6.5 the limit is 10 characters, and no line end is added. Command 9 with -1 sends the
    // name stored by the call above, so this half depends on the first.
    ASSERT_NO_FATAL_FAILURE(SetFirmware(65));
    ASSERT_TRUE(Engine->SendCmd(9, -1));
    EXPECT_EQ(LastFrame(), QByteArray("AT+N=ABCDEFGHIJ"));
}

// Version 7.2 is the border. Above it the new command type applies whatever the status says, below
// it does not, and at 7.2 itself bit 5 of the status byte decides: 0x80 gives true, 0xA0 false.
TEST_F(MUT847CommandEngineTest, NewModuleCommandTypeByFirmwareAndStatus)
{
    struct TCase
    {
        int Version;
        int StatusByte;
        bool Expected;
    };
    const TCase cases[] = {
        {73, 0x80, true}, {72, 0x80, true}, {72, 0xA0, false}, {71, 0x80, false}, {80, 0xA0, true}, {0, 0x80, false},
    };
    for (const TCase& c : cases) {
        // Packs both inputs into one number for the failure message: version 72 with status 0xA0
        // (160) shows as 72160.
        SCOPED_TRACE(c.Version * 1000 + c.StatusByte);
        ASSERT_NO_FATAL_FAILURE(SetFirmware(c.Version, c.StatusByte));
        EXPECT_EQ(Engine->IsBLEModulNewCmdType(), c.Expected);
    }
}

TEST_F(MUT847CommandEngineTest, PinCommand)
{
    // A number too large for the command is not sent; the PIN that a new engine holds goes out in
    // its place.
    ASSERT_TRUE(Engine->SendCmd(10, 5000000));
    EXPECT_EQ(LastFrame(), QByteArray("AT+P=8052"));
    ASSERT_TRUE(Engine->SendCmd(10, 1234));
    EXPECT_EQ(LastFrame(), QByteArray("AT+P=1234"));
    // The text form keeps leading zeros, which a number would lose, and allows six digits. Seven
    // are refused, and the refused text must not replace the stored PIN.
    ASSERT_TRUE(Engine->SendCMDSetBTModulePSW(QStringLiteral("001122")));
    EXPECT_EQ(LastFrame(), QByteArray("AT+P=001122"));
    EXPECT_FALSE(Engine->SendCMDSetBTModulePSW(QStringLiteral("1234567")));
    EXPECT_EQ(Engine->BTModulAdditionalSettings()->PINCode(), "001122");
}

TEST_F(MUT847CommandEngineTest, LoopPowerAndRSInEitherChannelMode)
{
    // In the starting mode this becomes binary command 5 with RS on: 0x01 for HART plus 0x08 gives
    // 0x09.
    ASSERT_TRUE(Engine->SendCMDSetModemLPRSSettings(muqLPRSMode_RSOnlyOn));
    EXPECT_EQ(Engine->LastTransmittedCmdNum(), 5);
    EXPECT_EQ(LastFrame(), Bytes({0x09, 0x09}));

    // Only tells the engine which channel is in use. From here on its commands are text, and
    // Bluetooth counts as on, since the link runs over it.
    Engine->SetCommunicationModeState(muqCommMode_BTSerialPort);
    EXPECT_TRUE(Engine->SendCommandThroughBluetooth());
    EXPECT_EQ(Engine->ConfigSettings()->BluetoothModuleMode(), muqBTMode_On);
    const size_t framesBefore = Frames.size();
    Engine->SetCommunicationModeState(muqCommMode_BTSerialPort);
    EXPECT_EQ(Frames.size(), framesBefore) << "mode changes send nothing";

    struct TCase
    {
        TMUT847LPRSMode Mode;
        int Cmd;
        const char* Text;
    };
    // The text commands are numbered from the binary ones 5 and 6, plus 100 for on and 200 for
    // off. Both off rows send the same text, so the command number is the only thing that tells
    // them apart when the answer arrives.
    const TCase cases[] = {{muqLPRSMode_RSOnlyOn, 105, "AT+RS"},
                           {muqLPRSMode_RSOnlyOff, 205, "AT+OF"},
                           {muqLPRSMode_LoopPowerOnRSOn, 106, "AT+LP"},
                           {muqLPRSMode_LoopPowerOffRSOff, 206, "AT+OF"}};
    for (const TCase& c : cases) {
        ASSERT_TRUE(Engine->SendCMDSetModemLPRSSettings(c.Mode));
        EXPECT_EQ(Engine->LastTransmittedCmdNum(), c.Cmd);
        EXPECT_EQ(LastFrame(), QByteArray(c.Text));
        // The answer names no setting. The engine takes the new mode from the command it sent
        // last, so a wrong number there would store the wrong mode.
        EXPECT_TRUE(Answer("OK"));
        EXPECT_EQ(Engine->ConfigSettings()->LPRSSettings(), c.Mode);
    }
    // Text mode refuses the binary-only commands.
    EXPECT_FALSE(Engine->SendCMDResetDevice());
    EXPECT_FALSE(Engine->SendCmd(7, 1));
    EXPECT_FALSE(Engine->SendCmd(8, -1));
    EXPECT_FALSE(Engine->SendCMDSetBTModuleName(QStringLiteral("x")));
    EXPECT_FALSE(Engine->SendCMDSwitchToBTSerialCommMode());

    // Text status and version.
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    EXPECT_EQ(LastFrame(), QByteArray("AT+S?"));
    // The loop above ended with everything off, so RS on can only come from this answer.
    EXPECT_TRUE(Answer("RS"));
    EXPECT_EQ(Engine->ConfigSettings()->LPRSSettings(), muqLPRSMode_RSOnlyOn);
    ASSERT_TRUE(Engine->SendCMDReadFWVersion());
    EXPECT_EQ(LastFrame(), QByteArray("AT+V?"));
    // In text mode the version arrives as decimal digits, without a status byte or a sum.
    EXPECT_TRUE(Answer("74"));
    EXPECT_EQ(Engine->FWVersionInDec(), 74);

    // And back to USB serial.
    ASSERT_TRUE(Engine->SendCMDSwitchToUsbSerialCommMode());
    EXPECT_EQ(LastFrame(), QByteArray("AT+SU"));
    EXPECT_TRUE(Answer("OK"));
    EXPECT_EQ(Engine->CommunicationMode(), muqCommMode_USBSerialPort);
    EXPECT_FALSE(Engine->SendCommandThroughBluetooth());
}

TEST_F(MUT847CommandEngineTest, TextCommandsOutsideTextModeCarryTheSum)
{
    ASSERT_TRUE(Engine->SendCmd(105, 0));
    // Outside text mode the command ends with the low byte of its character sum: 65 + 84 + 43 + 82
    // + 83 = 357, and 357 - 256 = 101, the letter e. The name query below goes out without one, so
    // the sum depends on the command as well as on the mode.
    EXPECT_EQ(LastFrame(), QByteArray("AT+RS") + char(('A' + 'T' + '+' + 'R' + 'S') & 0xFF));
    ASSERT_TRUE(Engine->SendCmd(13, 0));
    EXPECT_EQ(LastFrame(), QByteArray("AT+N?"));
}

TEST_F(MUT847CommandEngineTest, SwitchToBluetoothSerialAnswer)
{
    ASSERT_TRUE(Engine->SendCMDSwitchToBTSerialCommMode());
    // The request left in binary mode, so its answer still has the binary form of configuration,
    // status and sum. The new mode and the decoded configuration count as one change.
    EXPECT_TRUE(Answer(Bytes({0x15, 0x20, 0x35})));
    EXPECT_EQ(Engine->CommunicationMode(), muqCommMode_BTSerialPort);
    EXPECT_TRUE(Engine->SendCommandThroughBluetooth());
    EXPECT_EQ(Changes, 1);
}

TEST_F(MUT847CommandEngineTest, ModuleReadsAndRefusals)
{
    // A marker value, to show that a refusal leaves the stored name alone.
    Engine->BTModulAdditionalSettings()->SetBTModulAdditionalName(QStringLiteral("keep"));
    ASSERT_TRUE(Engine->SendCMDGetBTModuleName());
    // A refusal is a proper answer: it sets bit 0x8000 in the error value, but the communication
    // itself stays OK.
    EXPECT_TRUE(Answer("ER"));
    EXPECT_EQ(Engine->ErrorAndStatus().Error & 0x8000, 0x8000);
    EXPECT_EQ(Engine->BTModulAdditionalSettings()->BTModulAdditionalName(), "keep");
    EXPECT_EQ(Engine->LastCommError(), SCmErr_OK);

    ASSERT_TRUE(Engine->SendCMDGetBTModuleName());
    // Starts with the same two letters as a refusal and must still be read as a name. The line end
    // is dropped and the name is cut to 10 characters.
    EXPECT_TRUE(Answer("ERIK-0123456789\r\n"));
    EXPECT_EQ(Engine->BTModulAdditionalSettings()->BTModulAdditionalName(), "ERIK-01234");
    // A name that was just read matches the module, so it must not be marked as changed.
    EXPECT_FALSE(Engine->BTModulAdditionalSettings()->IsChanged());

    ASSERT_TRUE(Engine->SendCMDGetBTModulePSW());
    // The stored PIN is cut to four digits here, and the module type below to 16 characters.
    EXPECT_TRUE(Answer("123456"));
    EXPECT_EQ(Engine->BTModulAdditionalSettings()->PINCode(), "1234");
    ASSERT_TRUE(Engine->SendCMDGetBTModuleType());
    EXPECT_TRUE(Answer("TYPE-ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(Engine->BTModulAdditionalSettings()->BluetoothModulType(), "TYPE-ABCDEFGHIJK");

    ASSERT_TRUE(Engine->SendCMDGetBTModuleType());
    EXPECT_FALSE(Answer("X"));
    EXPECT_EQ(Engine->LastCommError(), SCmErr_SLAVEERROR);
}

// A text answer is as long as its text: a name or a PIN with its line end is a good frame, logged as such;
// only one shorter than the two letters of the shortest answer is wrong in length.
TEST_F(MUT847CommandEngineTest, TextAnswersAreGoodFramesOfTheirOwnLength)
{
    struct TCase
    {
        const char* Answer;
        TCommandEngineFrameError Frame;
        int LogType;
    };
    const TCase cases[] = {
        {"OK", scfErr_None, 1},
        {"Tank-3\n", scfErr_None, 1},
        {"ERIK-0123456789\r\n", scfErr_None, 1},
        {"X", scfErr_Length, 3}, // and too short for the decoder: an error of processing
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        ASSERT_TRUE(Engine->SendCMDGetBTModuleName());
        // The result is left unchecked because the last row fails in processing while the others
        // pass; the frame error and the log tell them apart.
        Answer(QByteArray(c.Answer));
        EXPECT_EQ(Engine->LastFrameError(), c.Frame);
        EXPECT_EQ(LastLogType, c.LogType);
        EXPECT_EQ(LastLog.contains("FrameError: None"), c.Frame == scfErr_None) << LastLog.toStdString();
    }
}

// The module's PIN never reaches the log: the request that sets it and the answer that reads it show "**" for
// each of its bytes; a refusal, which holds no PIN, shows as it is.
TEST_F(MUT847CommandEngineTest, ThePinShowsMaskedInTheLog)
{
    QStringList rows;
    // Replaces the fixture's handler, which keeps only the last message; the masking has to hold
    // over all rows.
    Engine->OnLogMsg = [&](TObject*, const QString&, const QString& msg, int) { rows << msg; };
    ASSERT_TRUE(Engine->SendCMDSetBTModulePSW(QStringLiteral("4321")));
    // Only the log is masked, the frame itself must carry the real digits.
    EXPECT_EQ(LastFrame(), QByteArray("AT+P=4321"));
    ASSERT_TRUE(Engine->SendCMDGetBTModulePSW());
    Answer(QByteArray("8052\n"));
    ASSERT_TRUE(Engine->SendCMDGetBTModulePSW());
    Answer(QByteArray("ER"));
    const QString all = rows.join('\n');
    EXPECT_TRUE(all.contains("OutFrame: 41 54 2b 50 3d ** ** ** ** ")) << all.toStdString();
    // The line end after the PIN stays visible, so the mask covers the digits and not the whole
    // answer.
    EXPECT_TRUE(all.contains("Received frame: ** ** ** ** 0a ")) << all.toStdString();
    EXPECT_TRUE(all.contains("Received frame: 45 52 ")) << all.toStdString();
    EXPECT_FALSE(all.contains("34 33 32 31")) << all.toStdString();
    EXPECT_FALSE(all.contains("38 30 35 32")) << all.toStdString();

    const QByteArray set("AT+P=4321");
    // These bytes look like a request that sets the PIN, but what counts as secret follows from
    // the last command sent, not from the text of the frame.
    const TCommandEngineFrameSecret none =
        Engine->FrameSecret(reinterpret_cast<const Byte*>(set.constData()), int(set.size()), true);
    EXPECT_EQ(none.Count, 0) << "the last command read the PIN, it did not set one";
}

TEST_F(MUT847CommandEngineTest, AnswerAsLongAsTheFrameIsReadAndALongerOneRefused)
{
    struct TCase
    {
        int Length;
        bool Ok;
        QString Type;
    };
    // The limit is 257 bytes; 258 is the first length refused. 514 is 2 modulo 256, so a length
    // squeezed into one byte would pass for a two-letter answer.
    const TCase cases[] = {
        {255, true, "TYPE-ABCDEFGHIJK"}, {256, true, "TYPE-ABCDEFGHIJK"},
        {257, true, "TYPE-ABCDEFGHIJK"}, {258, false, "keep"},
        {512 + 2, false, "keep"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Length);
        Engine->BTModulAdditionalSettings()->SetBluetoothModulType(QStringLiteral("keep"));
        ASSERT_TRUE(Engine->SendCMDGetBTModuleType());
        // Padding after the first 20 characters changes only the length, so the accepted rows
        // share one result. A refused answer must leave the marker set above.
        const QByteArray answer = QByteArray("TYPE-ABCDEFGHIJKLMNOP").leftJustified(c.Length, 'Z');
        EXPECT_EQ(Answer(answer), c.Ok);
        EXPECT_EQ(Engine->LastCommError(), c.Ok ? SCmErr_OK : SCmErr_FRAMEERROR);
        EXPECT_EQ(Engine->BTModulAdditionalSettings()->BluetoothModulType(), c.Type);
    }
}

TEST_F(MUT847CommandEngineTest, FindModemThenGreeting)
{
    ASSERT_TRUE(Engine->SendCMDFindBTModem());
    EXPECT_EQ(LastFrame(), QByteArray("AT+FB"));
    EXPECT_TRUE(Answer("OK"));
    // The answer is booked under 11 although 111 was sent. The OK only confirms that the search
    // has begun.
    EXPECT_EQ(Engine->LastReceivedCmdNum(), 11);
    EXPECT_EQ(Engine->LastTransmittedCmdNum(), 111);
    EXPECT_FALSE(Engine->FindModemBTSuccessed());
    // The greeting comes as a second answer to the same request, with nothing sent in between, and
    // only this one marks the modem as found.
    EXPECT_TRUE(Answer("HI"));
    EXPECT_TRUE(Engine->FindModemBTSuccessed());

    ASSERT_TRUE(Engine->SendCMDFindBTModem());
    // A new search clears the earlier success at once, before any answer.
    EXPECT_FALSE(Engine->FindModemBTSuccessed());
    EXPECT_TRUE(Answer("ER"));
    EXPECT_NE(Engine->ErrorAndStatus().Error, 0);
}

TEST_F(MUT847CommandEngineTest, TurnOffIsForgottenByTheNextAnswer)
{
    ASSERT_TRUE(Engine->SendCMDModemTurnOff());
    EXPECT_EQ(LastFrame(), QByteArray("AT+MO"));
    EXPECT_TRUE(Answer("OK"));
    // The flag describes the latest answer only, so callers have to read it before the next
    // exchange.
    EXPECT_TRUE(Engine->ModemTurnOffSuccesfulled());
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    EXPECT_TRUE(Answer(Bytes({0x15, 0x20, 0x35})));
    EXPECT_FALSE(Engine->ModemTurnOffSuccesfulled());
}

TEST_F(MUT847CommandEngineTest, ConfigurationSettersSendTheWholeConfigurationButNotWhileProcessing)
{
    TMUT847CmdEConfigSettings* s = Engine->ConfigSettings();
    int settingChanges = 0;
    s->OnChanged = [&](TObject*) { ++settingChanges; };
    // A setter on the engine's settings sends command 255 with the whole configuration: 0x01 for
    // HART plus 0x10 for loop power with RS gives 0x11.
    s->SetLPRSSettings(muqLPRSMode_LoopPowerOnRSOn);
    EXPECT_EQ(settingChanges, 1);
    EXPECT_EQ(Engine->LastTransmittedCmdNum(), 255);
    EXPECT_EQ(LastFrame(), Bytes({0x11, 0x11}));
    s->SetLPRSSettings(muqLPRSMode_LoopPowerOnRSOn);
    EXPECT_EQ(settingChanges, 1);
    EXPECT_EQ(Frames.size(), 2u) << "an unchanged value is sent too";

    // A handler that runs while an answer is processed cannot send.
    Engine->OnChanged = [&](TObject*) {
        // While an answer is processed the engine refuses new requests, and the setter below
        // changes its value without sending. The frame count after the answer proves both.
        EXPECT_FALSE(Engine->SendCMDGetStatus());
        s->SetOperatingMode(muqMMode_ServiceIntf);
    };
    ASSERT_TRUE(Engine->SendCMDGetStatus());
    const size_t before = Frames.size();
    EXPECT_TRUE(Answer(Bytes({0x15, 0x20, 0x35})));
    EXPECT_EQ(Frames.size(), before);

    // A free copy sends nothing.
    auto copy = CreateOwned<TMUT847CmdEConfigSettings>();
    copy->SetBluetoothModuleMode(muqBTMode_On);
    EXPECT_EQ(Frames.size(), before);
    copy->Assign(s);
    EXPECT_TRUE(copy->IsEqual(s));
}

TEST(MUT847SettingsTest, UpdateBracketReportsOnce)
{
    auto s = CreateOwned<TMUT847CmdEConfigSettings>();
    std::vector<QString> events;
    s->OnChanged = [&](TObject*) { events.push_back("changed"); };
    s->OnBeginUpdate = [&](TObject*) { events.push_back("begin"); };
    s->OnEndUpdate = [&](TObject*) { events.push_back("end"); };
    // An end without a begin must be ignored; otherwise the nesting count would be off for the
    // next bracket.
    s->EndUpdate();
    EXPECT_TRUE(events.empty());
    s->BeginUpdate();
    s->BeginUpdate();
    s->SetOperatingMode(muqMMode_ServiceIntf);
    s->SetServiceInterfaceBaudSettings(muqServIntfBaudRate57600);
    // Closes only the inner bracket: the object is still updating and holds the change back until
    // the outer one ends.
    s->EndUpdate();
    EXPECT_TRUE(s->IsUpdating());
    EXPECT_TRUE(s->IsChanged());
    s->EndUpdate();
    // Two changed fields give one event, placed between begin and end. The parentheses around the
    // vector keep the macro from splitting it at the commas.
    EXPECT_EQ(events, (std::vector<QString>{"begin", "changed", "end"}));
    EXPECT_FALSE(s->IsChanged());

    events.clear();
    s->BeginUpdate();
    // The value is already set, so the bracket opens and closes without a change event.
    s->SetOperatingMode(muqMMode_ServiceIntf);
    s->EndUpdate();
    EXPECT_EQ(events, (std::vector<QString>{"begin", "end"}));
}

TEST(MUT847SettingsTest, ModuleNameFields)
{
    // The settings are taken from an engine because the displayed name depends on the firmware
    // version the engine has read.
    auto engine = CreateOwned<TMUT847CommandEngine>(nullptr);
    TMUT847BTModulAdditionalSettings* s = engine->BTModulAdditionalSettings();
    EXPECT_EQ(s->PINCode(), "8052");
    EXPECT_EQ(s->BLENameStringSeparator(), QLatin1Char('*'));

    struct TCase
    {
        const char* Name;
        const char* Part;
        const char* Serial;
        const char* BLE;
    };
    // The separator cuts the name into part number, serial number and BLE name, in that order.
    // Without a separator all three are empty, so a plain name is not taken for a part number; an
    // empty first part stays empty and does not shift the others.
    const TCase cases[] = {
        {"plain", "", "", ""},
        {"PN-1*SN42*Tank-3", "PN-1", "SN42", "Tank-3"},
        {"PN-1*SN42", "PN-1", "SN42", ""},
        {"*SN42*", "", "SN42", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        s->SetBTModulAdditionalName(QString::fromLatin1(c.Name));
        EXPECT_EQ(s->GetPartNumberTypeCodeStr(), QString::fromLatin1(c.Part));
        EXPECT_EQ(s->GetSerialNumberStr(), QString::fromLatin1(c.Serial));
        EXPECT_EQ(s->BLENameStr(), QString::fromLatin1(c.BLE));
    }
    // Past the eleventh separator the text is not split further.
    s->SetBTModulAdditionalName(QStringLiteral("0*1*2*3*4*5*6*7*8*9*10*11*12*13"));
    EXPECT_EQ(s->NameField(10), "10");
    // Index 11 takes everything that is left, separators included, so there is no field 12.
    EXPECT_EQ(s->NameField(11), "11*12*13");
    EXPECT_EQ(s->NameField(12), "");

    // The name shown has the prefix only before firmware 7.1.
    s->SetBTModulAdditionalName(QStringLiteral("X1"));
    EXPECT_EQ(s->BTModulName(), "MUT847-BTX1");
    ASSERT_TRUE(engine->SendCMDReadFWVersion());
    const Byte answer[] = {71, 0x80, 71 + 0x80};
    ASSERT_TRUE(engine->ExecuteProcessRecivedData(answer, 3));
    EXPECT_EQ(s->BTModulName(), "X1");

    auto copy = CreateOwned<TMUT847BTModulAdditionalSettings>();
    copy->Assign(s);
    EXPECT_TRUE(copy->IsEqual(s));
    // The copy has no engine and so no firmware version, and shows the prefix again. The two are
    // equal all the same, as the comparison does not depend on the displayed name.
    EXPECT_EQ(copy->BTModulName(), "MUT847-BTX1");
}

} // namespace MUT847CommandEngineTestFile
