#include "sim/VDR120Gateway.h"

#include "sim/SimHartFamilies.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

// The file's own names, apart from those of the files compiled with it.
namespace VDR120GatewayTestFile {

using namespace HartTest;

namespace {

std::uint8_t Reflect8(std::uint8_t Value)
{
    std::uint8_t out = 0;
    for (int i = 0; i < 8; ++i)
        if (Value & (1 << i))
            out |= static_cast<std::uint8_t>(1 << (7 - i));
    return out;
}

// The Modbus CRC the other way round: the polynomial 0x8005 shifted in most significant bit first over
// reflected bytes, and the result reflected.
std::uint16_t ReferenceCrc(const QByteArray& Bytes)
{
    std::uint16_t crc = 0xFFFF;
    for (char c : Bytes) {
        const std::uint8_t b = Reflect8(static_cast<std::uint8_t>(c));
        for (int bit = 7; bit >= 0; --bit) {
            const bool top = ((crc >> 15) & 1) != ((b >> bit) & 1);
            crc = static_cast<std::uint16_t>(crc << 1);
            if (top)
                crc ^= 0x8005;
        }
    }
    return static_cast<std::uint16_t>((Reflect8(crc & 0xFF) << 8) | Reflect8(crc >> 8));
}

QByteArray Framed(const QByteArray& Bytes)
{
    const std::uint16_t crc = ReferenceCrc(Bytes);
    return Bytes + QByteArray(1, static_cast<char>(crc & 0xFF)) + QByteArray(1, static_cast<char>(crc >> 8));
}

QByteArray Joined(const TSimReplies& Replies)
{
    QByteArray all;
    for (const TSimReply& reply : Replies)
        all += reply.Bytes;
    return all;
}

// A request as one burst followed by a quiet line.
TSimReplies Exchange(TSimVDR120Gateway& Gateway, const QByteArray& Frame)
{
    TSimReplies out = Gateway.Receive(Frame);
    const TSimReplies quiet = Gateway.LineQuiet();
    out.insert(out.end(), quiet.begin(), quiet.end());
    return out;
}

// A normal answer's data after checking address, function, byte count and CRC; empty when any is wrong.
QByteArray AnswerData(const QByteArray& Answer, int Function, int Address = 1)
{
    if (Answer.size() < 5 || U8(Answer, 0) != Address || U8(Answer, 1) != Function || Answer.size() != U8(Answer, 2) + 5
        || ReferenceCrc(Answer) != 0)
        return {};
    return Answer.mid(3, U8(Answer, 2));
}

} // namespace

TEST(TSimVDR120Gateway, Crc16AgreesWithAnIndependentComputation)
{
    EXPECT_EQ(TSimVDR120Gateway::WithCrc(Hex("010300030004")).toHex(), QByteArray("010300030004b409"));
    EXPECT_EQ(TSimVDR120Gateway::WithCrc(Hex("0141050280000082")).toHex(), QByteArray("014105028000008200f7"));
    EXPECT_EQ(TSimVDR120Gateway::WithCrc(Hex("01c106")).toHex(), QByteArray("01c106f192"));
    std::mt19937 random(7);
    for (int length : {0, 1, 2, 7, 64, 255}) {
        QByteArray bytes;
        for (int i = 0; i < length; ++i)
            bytes.append(static_cast<char>(random() & 0xFF));
        EXPECT_EQ(TSimVDR120Gateway::Crc16(bytes), ReferenceCrc(bytes)) << length;
    }
}

TEST(TSimVDR120Gateway, IdentificationRegisters)
{
    TSimVDR120Gateway gateway;
    gateway.SetFirmwareVersion(0x020A03);
    // The tag request as the program builds it: start 3, quantity 4.
    const QByteArray answer = Joined(gateway.Receive(Hex("010300030004b409")));
    EXPECT_EQ(AnswerData(answer, 3), QByteArray("VDR120  "));
    EXPECT_EQ(AnswerData(Joined(Exchange(gateway, Framed(Hex("010300000003")))), 3).toHex(), QByteArray("0002"
                                                                                                        "0a03"
                                                                                                        "0001"));

    // Function 23 writes first and then reads: a new tag in registers 3-4, read back with 5-6.
    const QByteArray request = Framed(Hex("0117"
                                          "00030004"
                                          "00030002"
                                          "04"
                                          "47572d37"));
    EXPECT_EQ(AnswerData(Joined(Exchange(gateway, request)), 23), QByteArray("GW-720  "));
    EXPECT_EQ(gateway.Tag(), QStringLiteral("GW-720"));

    // Another address is served only once the gateway has it.
    EXPECT_TRUE(Exchange(gateway, Framed(Hex("070300030004"))).empty());
    gateway.SetAddress(7);
    EXPECT_EQ(AnswerData(Joined(Exchange(gateway, Framed(Hex("070300020001")))), 3, 7).toHex(), QByteArray("0007"));
}

// Requests the gateway refuses, and the exception code of the refusal.
struct TExceptionCase
{
    const char* Name;
    const char* Request; // without the CRC
    int Code;
};

void PrintTo(const TExceptionCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TSimVDR120Exceptions : public ::testing::TestWithParam<TExceptionCase>
{};

TEST_P(TSimVDR120Exceptions, AnswerWithTheCode)
{
    TSimVDR120Gateway gateway;
    const QByteArray request = Hex(GetParam().Request);
    const QByteArray answer = Joined(Exchange(gateway, Framed(request)));
    const QByteArray expected = Framed(request.left(1) + QByteArray(1, static_cast<char>(U8(request, 1) | 0x80))
                                       + QByteArray(1, static_cast<char>(GetParam().Code)));
    EXPECT_EQ(answer.toHex(), expected.toHex());
}

INSTANTIATE_TEST_SUITE_P(Cases, TSimVDR120Exceptions,
                         ::testing::Values(TExceptionCase{"UnknownFunction", "0107", 1},
                                           TExceptionCase{"ReadPastTheMap", "0103001e0004", 2},
                                           TExceptionCase{"ReadFarAway", "0103ff000001", 2},
                                           TExceptionCase{"ReadNothing", "010300000000", 3},
                                           TExceptionCase{"ReadTooMany", "01030000007e", 3},
                                           TExceptionCase{"ReadShortRequest", "0103000000", 3},
                                           TExceptionCase{"WriteTheVersion",
                                                          "0117000000010000000102"
                                                          "0001",
                                                          2},
                                           TExceptionCase{"WritePastTheMap",
                                                          "011700000001001f000204"
                                                          "00010002",
                                                          2},
                                           TExceptionCase{"WriteCountMismatch",
                                                          "011700000001000300020200"
                                                          "01",
                                                          3},
                                           TExceptionCase{"HartEmpty", "014100", 3},
                                           TExceptionCase{"HartLengthMismatch", "0141050280000082ff", 3},
                                           TExceptionCase{"HartNobodyThere", "0141050280000082", 6}),
                         [](const ::testing::TestParamInfo<TExceptionCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(TSimVDR120Gateway, HartFramesReachTheDevicesBehindIt)
{
    TSimVDR120Gateway gateway;
    TSimY320Device y320;
    gateway.AttachHartModel(&y320);

    // The frame from the text, without preambles: the gateway puts its own on the HART line.
    TSimReplies replies = gateway.Receive(Hex("014105028000008200f7"));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].DelayMs, gateway.TurnaroundMs());
    const QByteArray hart = AnswerData(replies[0].Bytes, 0x41);
    const TAnswer answer = ReadAnswer(hart);
    ASSERT_TRUE(answer.Valid) << hart.toHex().constData();
    EXPECT_EQ(answer.Command, 0);
    EXPECT_EQ(answer.Data.mid(1, 2).toHex(), QByteArray("973c"));
    EXPECT_EQ(gateway.LastHartFrame().toHex(), QByteArray("0280000082"));

    // A long frame with preambles, as the program sends it, and the device's answer time on top.
    y320.Faults().ReplyDelayMs = 300;
    const QByteArray frame = LongRequest("973c100002", 3);
    replies = Exchange(gateway, Framed(Hex("0141") + QByteArray(1, static_cast<char>(frame.size())) + frame));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].DelayMs, gateway.TurnaroundMs() + 300);
    EXPECT_EQ(ReadAnswer(AnswerData(replies[0].Bytes, 0x41)).Command, 3);

    // The gateway's own HART line at 1200 baud: 11 bits a byte of request and answer.
    y320.Faults().ReplyDelayMs = 0;
    gateway.SetHartBaud(1200);
    replies = Exchange(gateway, Framed(Hex("0141") + QByteArray(1, static_cast<char>(frame.size())) + frame));
    ASSERT_EQ(replies.size(), 1u);
    const int answerBytes = U8(replies[0].Bytes, 2);
    EXPECT_EQ(replies[0].DelayMs, gateway.TurnaroundMs() + frame.size() * 11000 / 1200 + answerBytes * 11000 / 1200);
}

TEST(TSimVDR120Gateway, NoHartAnswerInTimeIsException6AfterTheTimeOut)
{
    TSimVDR120Gateway gateway;
    TSimTM450Device tm450;
    gateway.AttachHartModel(&tm450);
    gateway.SetHartTimeoutMs(500);
    const QByteArray frame = ShortRequest(0, 0);
    const QByteArray request = Framed(Hex("0141") + QByteArray(1, static_cast<char>(frame.size())) + frame);

    const std::function<void(TSimHartFaults&)> faults[] = {[](TSimHartFaults& f) { f.Silent = true; },
                                                           [](TSimHartFaults& f) { f.ReplyDelayMs = 501; }};
    for (const auto& fault : faults) {
        tm450.ClearFaults();
        fault(tm450.Faults());
        const TSimReplies replies = Exchange(gateway, request);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].Bytes.toHex(), QByteArray("01c106f192"));
        EXPECT_EQ(replies[0].DelayMs, gateway.TurnaroundMs() + 500);
    }
    // A garbled HART answer is still an answer: the gateway passes it on as it came.
    tm450.ClearFaults();
    tm450.Faults().BadChecksum = true;
    const QByteArray hart = AnswerData(Joined(Exchange(gateway, request)), 0x41);
    ASSERT_TRUE(ReadAnswer(hart).Valid);
    EXPECT_FALSE(ReadAnswer(hart).ChecksumOk);
}

TEST(TSimVDR120Gateway, RequestsEndByLengthOrByTheGap)
{
    TSimVDR120Gateway gateway;
    const QByteArray request = Hex("010300030004b409");

    // In two pieces without a gap: answered when whole.
    EXPECT_TRUE(gateway.Receive(request.left(3)).empty());
    EXPECT_GT(gateway.QuietTimeMs(), 0);
    EXPECT_FALSE(AnswerData(Joined(gateway.Receive(request.mid(3))), 3).isEmpty());
    EXPECT_EQ(gateway.QuietTimeMs(), 0);

    // A gap inside ends the first piece, which is dropped, and the rest with it.
    EXPECT_TRUE(gateway.Receive(request.left(3)).empty());
    EXPECT_TRUE(gateway.LineQuiet().empty());
    EXPECT_TRUE(Exchange(gateway, request.mid(3)).empty());

    // A byte too many makes one frame with a wrong CRC; so does a wrong CRC; neither is answered.
    EXPECT_TRUE(Exchange(gateway, request + Hex("55")).empty());
    QByteArray corrupt = request;
    corrupt[7] = static_cast<char>(corrupt[7] ^ 0x01);
    EXPECT_TRUE(Exchange(gateway, corrupt).empty());
    // Broadcast is not answered.
    EXPECT_TRUE(Exchange(gateway, Framed(Hex("000300030004"))).empty());

    // The next good request is answered as usual.
    EXPECT_FALSE(AnswerData(Joined(Exchange(gateway, request)), 3).isEmpty());
}

TEST(TSimVDR120Gateway, Faults)
{
    TSimVDR120Gateway gateway;
    const QByteArray request = Hex("010300030004b409");
    gateway.SetCorruptCrc(true);
    QByteArray answer = Joined(Exchange(gateway, request));
    ASSERT_EQ(answer.size(), 13);
    EXPECT_NE(ReferenceCrc(answer), 0);
    gateway.SetCorruptCrc(false);
    gateway.SetForcedException(4);
    EXPECT_EQ(Joined(Exchange(gateway, request)), Framed(Hex("018304")));
    gateway.SetForcedException(0);
    gateway.SetSilent(true);
    EXPECT_TRUE(Exchange(gateway, request).empty());
}

} // namespace VDR120GatewayTestFile
