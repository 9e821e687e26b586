/*
 * Tests a Modbus RTU command engine with no serial port: the tests ask for requests, catch the
 * frames the engine announces through a callback, and hand it answers as byte arrays. The fixture
 * joins the engine to a settings object that supplies the device address, and turns "no frame"
 * into an empty array so that results compare directly. An answer is judged against the request
 * before it, so a test sends first and answers second. Expected CRCs come from a separate bitwise
 * calculation or from literal bytes, which keeps the engine from confirming its own arithmetic.
 */
#include "transport/DeviceInfoVDR120.h"
#include "transport/MyKestoModbusSettings.h"
#include "transport/VDR120CommandEngine.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <array>
#include <vector>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result += static_cast<char>(v);
    return result;
}

const Byte* Data(const QByteArray& bytes)
{
    return reinterpret_cast<const Byte*>(bytes.constData());
}

// The Modbus CRC computed bit by bit, written independently of the engine.
Word BitwiseCRC16(const QByteArray& bytes)
{
    unsigned crc = 0xFFFF;
    for (char c : bytes) {
        // Plain char may be signed; without this cast 0x80 would widen to 0xFFFFFF80 and spoil the
        // upper bits of the register.
        crc ^= static_cast<unsigned char>(c);
        // Bits leave at the low end, so 0xA001 is the Modbus polynomial 0x8005 with its bits
        // reversed. For the byte 0x01 the register goes from 0xFFFE to 0x7FFF (low bit 0, shift
        // only), then to 0x3FFF ^ 0xA001 = 0x9FFE.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xA001u : crc >> 1;
    }
    return static_cast<Word>(crc);
}

// The bytes followed by their CRC, low byte first.
QByteArray WithCRC(QByteArray bytes)
{
    // Taken before the first append, because the CRC covers the payload alone. For 01 03 00 03 00
    // 04 it is 0x09B4, sent as B4 09.
    const Word crc = BitwiseCRC16(bytes);
    bytes += static_cast<char>(crc & 0xFF);
    bytes += static_cast<char>(crc >> 8);
    return bytes;
}

class VDR120CommandEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings = CreateOwned<TMyKestoModbusSettings>(nullptr);
        Engine = CreateOwned<TVDR120CommandEngine>(nullptr);
        // The engine works with this object from now on, not with a copy of its values: a later
        // change of the address there shows in the next request.
        Engine->SetKestoModbusSettings(Settings.get());
        Engine->OnOutgoingFrameAssembledComplete = [this](TObject*, const TCommandEngineFrameBufferType& frame,
                                                          int count) {
            Frames.push_back(QByteArray(reinterpret_cast<const char*>(frame.data()), count));
        };
        Engine->OnLogMsg = [this](TObject*, const QString&, const QString& msg, int) { LastLog = msg; };
    }

    QByteArray OutgoingFrame() const
    {
        TCommandEngineFrameBufferType frame{};
        int count = 0;
        if (!Engine->GetOutgoingFrame(frame, count))
            return QByteArray();
        return QByteArray(reinterpret_cast<const char*>(frame.data()), count);
    }

    bool Answer(const QByteArray& answer) { return Engine->ExecuteProcessRecivedData(Data(answer), answer.size()); }

    QByteArray ReceivedHARTFrame() const
    {
        // Larger than the 251 data bytes of the longest answer. A refusal gives an empty array, so
        // an accepted answer without data would look the same here.
        std::array<Byte, 300> buffer{};
        Word count = 0;
        if (!Engine->GetReceivedHARTFrame(buffer, count))
            return QByteArray();
        return QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
    }

    // A fatal assertion leaves only this helper, not the test that called it; callers therefore
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void SendHART(const QByteArray& frame) { ASSERT_TRUE(Engine->SendHARTFrame(Data(frame), frame.size())); }

    // Declared before Engine and so destroyed after it, since the engine is given only a raw
    // pointer to it.
    TOwnedPtr<TMyKestoModbusSettings> Settings;
    TOwnedPtr<TVDR120CommandEngine> Engine;
    std::vector<QByteArray> Frames;
    QString LastLog;
};

} // namespace

TEST(ModbusCRC16Test, MatchesABitwiseComputation)
{
    EXPECT_EQ(ModbusCRC16(nullptr, 0), 0xFFFF);
    QRandomGenerator random(847);
    for (int length : {1, 2, 3, 8, 64, 255, 1024}) {
        QByteArray bytes(length, Qt::Uninitialized);
        for (char& c : bytes)
            c = static_cast<char>(random.bounded(256));
        EXPECT_EQ(ModbusCRC16(Data(bytes), bytes.size()), BitwiseCRC16(bytes)) << length;
    }
}

TEST_F(VDR120CommandEngineTest, AssemblesTheRequests)
{
    ASSERT_TRUE(Engine->SendCMDGetDevTag());
    EXPECT_EQ(OutgoingFrame(), Bytes({0x01, 0x03, 0x00, 0x03, 0x00, 0x04, 0xb4, 0x09}));

    ASSERT_NO_FATAL_FAILURE(SendHART(Bytes({0x02, 0x80, 0x00, 0x00, 0x82})));
    EXPECT_EQ(OutgoingFrame(), Bytes({0x01, 0x41, 0x05, 0x02, 0x80, 0x00, 0x00, 0x82, 0x00, 0xf7}));
    EXPECT_EQ(Engine->SendedModbusFunctionCode(), 65);

    // Function 23 pads an odd data count to even.
    const QByteArray data = Bytes({0xAA, 0xBB, 0xCC});
    // The arguments follow the frame: read start, read quantity, write start, write quantity.
    // Three data bytes are announced as four, and a zero fills the last place.
    ASSERT_TRUE(Engine->SendMBusFncCmd(23, 0x0102, 0x0003, 0x0405, 0x0002, Data(data), data.size()));
    EXPECT_EQ(OutgoingFrame(), WithCRC(Bytes({0x01, 0x17, 0x01, 0x02, 0x00, 0x03, 0x04, 0x05, 0x00, 0x02, 0x04, 0xAA,
                                              0xBB, 0xCC, 0x00})));

    // The announced frames are the fetched ones; the address comes from the settings.
    EXPECT_EQ(Frames.size(), 3u);
    EXPECT_EQ(Frames.back(), OutgoingFrame());
    Settings->SetDeviceMBusAddress(0x2A);
    ASSERT_TRUE(Engine->SendCMDGetDevTag());
    // The address is looked up when a frame is built, so the change takes effect without telling
    // the engine.
    EXPECT_EQ(OutgoingFrame(), WithCRC(Bytes({0x2A, 0x03, 0x00, 0x03, 0x00, 0x04})));
}

TEST_F(VDR120CommandEngineTest, RefusesRequestsItCannotBuild)
{
    const QByteArray hart(253, '\x11');
    struct Case
    {
        const char* Name;
        std::function<bool()> Send;
    } cases[] = {
        {"65 without bytes", [&] { return Engine->SendHARTFrame(Data(hart), 0); }},
        {"65 without data", [&] { return Engine->SendMBusFncCmd(65, 0, 0, nullptr, 5); }},
        {"65 over 251 bytes: the RTU frame would exceed 256", [&] { return Engine->SendHARTFrame(Data(hart), 252); }},
        {"23 in the short form", [&] { return Engine->SendMBusFncCmd(23, 0, 0, Data(hart), 2); }},
        {"unknown function", [&] { return Engine->SendMBusFncCmd(16, 0, 1, Data(hart), 2); }},
        {"65 in the long form", [&] { return Engine->SendMBusFncCmd(65, 0, 0, 0, 0, Data(hart), 2); }},
        {"23 over 242 data bytes: the RTU frame would exceed 256",
         [&] { return Engine->SendMBusFncCmd(23, 0, 0, 0, 0, Data(hart), 243); }},
    };
    // Frames gathers over the whole loop, so the accepted requests have to come after it.
    for (const Case& c : cases) {
        EXPECT_FALSE(c.Send()) << c.Name;
        EXPECT_TRUE(Frames.empty()) << c.Name;
    }

    // The largest function 65 request is the longest RTU frame.
    ASSERT_TRUE(Engine->SendHARTFrame(Data(hart), 251));
    EXPECT_EQ(OutgoingFrame(), WithCRC(Bytes({0x01, 0x41, 251}) + hart.left(251)));
    EXPECT_EQ(OutgoingFrame().size(), 256);
    // The largest function 23 request: 13 bytes of address, function, registers, length and CRC, and the
    // largest even data count that keeps it within 256 bytes; an odd count is padded to that.
    for (const int count : {242, 241}) {
        // 241 is padded to 242 and gives 13 + 242 = 255 bytes. The refused 243 would be padded to
        // 244 and need 257, so a frame of exactly 256 cannot occur here.
        ASSERT_TRUE(Engine->SendMBusFncCmd(23, 0, 0, 0, 0, Data(hart), count)) << count;
        EXPECT_EQ(OutgoingFrame().size(), 255) << count;
        // Index 10 is the byte count, after address, function and four two-byte fields. The cast
        // is needed because 242 in a signed char reads as -14.
        EXPECT_EQ(Byte(OutgoingFrame()[10]), 242) << count;
    }
}

TEST_F(VDR120CommandEngineTest, CarriesTheHARTAnswerBack)
{
    ASSERT_NO_FATAL_FAILURE(SendHART(Bytes({0x02, 0x80, 0x00, 0x00, 0x82})));
    const QByteArray hartAnswer = Bytes({0x06, 0x80, 0x00, 0x02, 0x00, 0x00, 0x84});
    ASSERT_TRUE(Answer(WithCRC(Bytes({0x01, 0x41, int(hartAnswer.size())}) + hartAnswer)));
    EXPECT_EQ(Engine->LastFrameError(), scfErr_None);
    EXPECT_EQ(Engine->ModbusErrorCode(), 0);
    EXPECT_EQ(Engine->ReceivedModbusFunctionCode(), 65);
    EXPECT_EQ(ReceivedHARTFrame(), hartAnswer);

    // A new request forgets the old answer.
    ASSERT_NO_FATAL_FAILURE(SendHART(Bytes({0x02, 0x80, 0x00, 0x00, 0x82})));
    EXPECT_EQ(ReceivedHARTFrame(), QByteArray());
}

TEST_F(VDR120CommandEngineTest, ExceptionAnswerCarriesItsCode)
{
    ASSERT_NO_FATAL_FAILURE(SendHART(Bytes({0x02, 0x80, 0x00, 0x00, 0x82})));
    // 0xC1 is function 65 (0x41) with the exception bit 0x80 set, followed by the code 6 and the
    // CRC. The frame is well formed, so processing succeeds without a frame error; the refusal
    // shows in the Modbus error code instead, and the function is reported without the bit.
    ASSERT_TRUE(Answer(Bytes({0x01, 0xc1, 0x06, 0xf1, 0x92})));
    EXPECT_EQ(Engine->LastFrameError(), scfErr_None);
    EXPECT_EQ(Engine->ModbusErrorCode(), 6);
    EXPECT_EQ(Engine->ErrorAndStatus().Error, 6);
    EXPECT_EQ(Engine->ReceivedModbusFunctionCode(), 65);
    EXPECT_EQ(ReceivedHARTFrame(), QByteArray());
    EXPECT_EQ(TVDR120CommandEngine::GetErrorMsgAtMBusErrorCode(6), QStringLiteral("Error during HART communication"));
}

TEST(VDR120ErrorTextTest, NamesTheExceptionCodes)
{
    // 0 and 7 lie just outside the known codes 1 to 6 and share the fallback text. The comparison
    // is exact, spelling included.
    const std::pair<int, const char*> texts[] = {
        {1, "Unknow command"},
        {2, "Wrong \"Start\" value"},
        {3, "Wrong \"Quantity\" value"},
        {4, "Index error"},
        {5, "Other error at receiving or processing"},
        {6, "Error during HART communication"},
        {0, "unknow error code!"},
        {7, "unknow error code!"},
    };
    for (const auto& [code, text] : texts)
        EXPECT_EQ(TVDR120CommandEngine::GetErrorMsgAtMBusErrorCode(static_cast<Byte>(code)), QString::fromUtf8(text));
}

TEST_F(VDR120CommandEngineTest, RejectsDamagedAnswers)
{
    const QByteArray good = WithCRC(Bytes({0x01, 0x41, 0x03, 0x06, 0x80, 0x00}));
    QByteArray badCRC = good;
    // Flipping one bit of the last byte keeps address, function and length true, so the CRC alone
    // can reject this one.
    badCRC[badCRC.size() - 1] = static_cast<char>(badCRC.back() ^ 0x01);
    QByteArray oversized = WithCRC(Bytes({0x01, 0x41, 0x03, 0x06, 0x80, 0x00})) + QByteArray(260, '\0');
    // 257 bytes with a true byte count and CRC: one byte over the RTU frame.
    const QByteArray overRTU = WithCRC(Bytes({0x01, 0x41, 252}) + QByteArray(252, '\x01'));
    // The cases with a wrong address or function carry a true CRC and byte count, so only the
    // mismatch with the request can reject them. In "shorter than its byte count" the count 9
    // calls for 3 + 9 + 2 = 14 bytes, and 8 are there.
    struct Case
    {
        const char* Name;
        QByteArray Answer;
        TCommandEngineFrameError Error;
    } cases[] = {
        {"empty", QByteArray(), scfErr_NoFrame},
        {"another address", WithCRC(Bytes({0x02, 0x41, 0x03, 0x06, 0x80, 0x00})), scfErr_InvalidFrame},
        {"another function", WithCRC(Bytes({0x01, 0x03, 0x03, 0x06, 0x80, 0x00})), scfErr_InvalidFrame},
        {"bad CRC", badCRC, scfErr_CRC},
        {"shorter than its byte count", WithCRC(Bytes({0x01, 0x41, 0x09, 0x06, 0x80, 0x00})), scfErr_Length},
        {"byte count beyond the buffer", WithCRC(Bytes({0x01, 0x41, 0xFF}) + QByteArray(252, '\x01')), scfErr_Length},
        {"exception cut short", Bytes({0x01, 0xc1, 0x06, 0xf1}), scfErr_Length},
        {"one byte", Bytes({0x01}), scfErr_Length},
        {"longer than any answer", oversized, scfErr_Length},
        {"longer than an RTU frame", overRTU, scfErr_Length},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(SendHART(Bytes({0x02, 0x80, 0x00, 0x00, 0x82})));
        EXPECT_FALSE(Answer(c.Answer)) << c.Name;
        EXPECT_EQ(Engine->LastFrameError(), c.Error) << c.Name;
        EXPECT_EQ(Engine->LastCommError(), SCmErr_FRAMEERROR) << c.Name;
        // The exception cut short does contain the code 6, but a rejected frame must not report
        // it.
        EXPECT_EQ(Engine->ModbusErrorCode(), 0) << c.Name;
        EXPECT_EQ(ReceivedHARTFrame(), QByteArray()) << c.Name;
        // The busy flag has to fall on the failure path too, or later tag requests would be
        // refused.
        EXPECT_FALSE(Engine->ProcessingProgress());
    }
}

TEST_F(VDR120CommandEngineTest, AcceptsTheLargestAnswerWhole)
{
    // 256 bytes: address, function, 251, the data and the CRC.
    QByteArray hart(251, Qt::Uninitialized);
    // The values 0 to 250 are all different, so a lost or shifted byte shows in the comparison.
    for (int i = 0; i < hart.size(); ++i)
        hart[i] = static_cast<char>(i);
    ASSERT_NO_FATAL_FAILURE(SendHART(Bytes({0x02, 0x80, 0x00, 0x00, 0x82})));
    const QByteArray answer = WithCRC(Bytes({0x01, 0x41, 251}) + hart);
    ASSERT_EQ(answer.size(), 256);
    ASSERT_TRUE(Answer(answer));
    EXPECT_EQ(ReceivedHARTFrame(), hart);
}

TEST_F(VDR120CommandEngineTest, DecodesTheModuleTag)
{
    int tagChanges = 0;
    int engineChanges = 0;
    Engine->DeviceInfo()->OnChanged = [&](TObject*) { ++tagChanges; };
    Engine->OnChanged = [&](TObject*) { ++engineChanges; };
    ASSERT_TRUE(Engine->SendCMDGetDevTag());
    // From 41 42 00 43 20 20 the zero in the middle is dropped without ending the text, and the
    // trailing spaces go, which leaves ABC.
    ASSERT_TRUE(Answer(WithCRC(Bytes({0x01, 0x03, 0x06, 0x41, 0x42, 0x00, 0x43, 0x20, 0x20}))));
    EXPECT_EQ(Engine->DeviceInfo()->DeviceTag(), QStringLiteral("ABC"));
    EXPECT_EQ(tagChanges, 1);
    EXPECT_EQ(engineChanges, 1);

    // A read that did not start at register 3 leaves the tag alone.
    ASSERT_TRUE(Engine->SendMBusFncCmd(3, 10, 4, nullptr, 0));
    // These bytes would read XY as a tag. The answer holds no register number, so the engine must
    // go by the start register of its request.
    ASSERT_TRUE(Answer(WithCRC(Bytes({0x01, 0x03, 0x02, 0x58, 0x59}))));
    EXPECT_EQ(Engine->DeviceInfo()->DeviceTag(), QStringLiteral("ABC"));
    EXPECT_EQ(tagChanges, 1);
}

TEST_F(VDR120CommandEngineTest, TagRequestIsRefusedWhileAnAnswerIsProcessed)
{
    ASSERT_TRUE(Engine->SendCMDGetDevTag());
    bool refused = false;
    // Sends from inside the engine's own processing by way of the log callback. The check of
    // ProcessingProgress keeps messages logged at other times from starting a request.
    Engine->OnLogMsg = [&](TObject*, const QString&, const QString&, int) {
        if (Engine->ProcessingProgress())
            refused = !Engine->SendCMDGetDevTag();
    };
    Answer(WithCRC(Bytes({0x01, 0x03, 0x02, 0x41, 0x42})));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(Engine->SendCMDGetDevTag());
}

TEST_F(VDR120CommandEngineTest, ModbusAddressGoesToTheSettings)
{
    Engine->SetModbusAddress(5);
    EXPECT_EQ(Settings->DeviceMBusAddress(), 5);
    // Detaching keeps the last address, 5, in the engine; from here on a new one stays there and
    // the settings are left as they were.
    Engine->SetKestoModbusSettings(nullptr);
    EXPECT_EQ(Engine->ModbusAddress(), 5);
    Engine->SetModbusAddress(6);
    EXPECT_EQ(Engine->ModbusAddress(), 6);
    EXPECT_EQ(Settings->DeviceMBusAddress(), 5);
}

// The length rule by which the transport ends a gateway answer early: function 65's own byte count, or an
// exception frame; the CRC is left to the answer's processing.
TEST(VDR120AnswerCompletionTest, TheAnswersOwnLength)
{
    // Nine bytes, so the whole answer is 3 + 9 + 2 = 14. Cut to 8 bytes it has its count but not
    // its end, and is incomplete.
    const QByteArray hart = Bytes({0xff, 0xff, 0x06, 0x80, 0x00, 0x02, 0x00, 0x00, 0x84});
    const QByteArray answer = WithCRC(Bytes({0x01, 0x41, int(hart.size())}) + hart);
    const QByteArray exception = WithCRC(Bytes({0x01, 0xc1, 0x06}));
    QByteArray badCRC = answer;
    badCRC[badCRC.size() - 1] = static_cast<char>(badCRC.back() ^ 0x55);
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        // Incomplete means that more bytes may still finish the frame. NotCompletable is for bytes
        // the rule cannot end: a foreign address or function, or bytes past the end, even where
        // the CRC is right.
        TComFrameCompletion Expected;
    } cases[] = {
        {"nothing", {}, cfc_Incomplete},
        {"address only", Bytes({0x01}), cfc_Incomplete},
        {"no byte count yet", Bytes({0x01, 0x41}), cfc_Incomplete},
        {"whole function 65 answer", answer, cfc_Complete},
        {"one byte short", answer.chopped(1), cfc_Incomplete},
        {"byte count past the end", answer.left(8), cfc_Incomplete},
        {"damaged CRC, whole by length", badCRC, cfc_Complete},
        {"bytes after the answer", answer + Bytes({0x00}), cfc_NotCompletable},
        {"whole exception frame", exception, cfc_Complete},
        {"exception without its CRC", exception.chopped(2), cfc_Incomplete},
        {"another address", WithCRC(Bytes({0x02, 0x41, 0x00})), cfc_NotCompletable},
        {"another function", WithCRC(Bytes({0x01, 0x03, 0x00})), cfc_NotCompletable},
    };
    // The empty case goes in as a null pointer with length 0, so the length must be looked at
    // before the first byte.
    for (const Case& c : cases)
        EXPECT_EQ(TVDR120CommandEngine::AnswerCompletion(c.Bytes.isEmpty() ? nullptr : Data(c.Bytes),
                                                         int(c.Bytes.size()), 0x01, TVDR120CommandEngine::fncHARTFrame),
                  c.Expected)
            << c.Name;
}
