/*
 * Checks the HART frame code against frames written out by hand, with no device or line involved.
 * Requests go through a table of vectors, each built and compared byte for byte, then decoded from
 * the written bytes, so a mistake shared by Encode and Decode can't cancel itself out. Further
 * tests cover answers, frames Decode must refuse, cutting a byte stream into frames, and the
 * packing of text and numbers.
 */
#include "sim/SimHartWire.h"

#include "HartTestFrames.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the files compiled with it.
namespace SimHartWireTestFile {

using namespace SimHart;
using HartTest::Hex;

namespace {

// Takes exactly ten hex digits, since the loop reads five bytes without checking the length.
TAddress Long(const char* Bytes)
{
    const QByteArray raw = Hex(Bytes);
    TAddress address;
    address.Long = true;
    for (int i = 0; i < 5; ++i)
        address.Bytes[i] = static_cast<Byte>(raw[i]);
    // The top two bits of the first byte carry the master and burst flags on the wire, so only six
    // bits belong to the address: 0x97 becomes 0x17.
    address.Bytes[0] &= 0x3F;
    return address;
}

// Leaves the master flag at its default, which is set: polling address 5 goes out as 0x85.
TAddress Short(Byte Polling)
{
    TAddress address;
    address.Polling = Polling;
    return address;
}

} // namespace

// Requests as a master sends them, built and read back against hand-written bytes.
struct TRequestVector
{
    const char* Name;
    TAddress Address;
    Word Command;
    // Hex of the command's own data, without the two-byte number that an expanded command puts
    // before it.
    const char* Data;
    const char* Bytes;
    // The command byte on the wire, 31 when the real number travels in the body.
    Byte CommandByte;
};

// GoogleTest finds this by the parameter's namespace and prints the name in place of a raw byte
// dump.
void PrintTo(const TRequestVector& Vector, std::ostream* Out)
{
    *Out << Vector.Name;
}

class TSimHartRequests : public ::testing::TestWithParam<TRequestVector>
{};

TEST_P(TSimHartRequests, BuildAndReadBack)
{
    const TRequestVector& v = GetParam();
    const QByteArray bytes = Encode(MakeRequest(v.Address, v.Command, Hex(v.Data)));
    EXPECT_EQ(bytes.toHex(), QByteArray(v.Bytes));

    TFrame frame;
    ASSERT_EQ(Decode(Hex(v.Bytes), frame), dcOk);
    EXPECT_EQ(frame.Preambles, 5);
    EXPECT_EQ(frame.Type, TypeRequest);
    EXPECT_TRUE(frame.Address.PrimaryMaster);
    EXPECT_FALSE(frame.Address.Burst);
    EXPECT_EQ(frame.Address.Long, v.Address.Long);
    // A frame carries only one form of address, so only that one is compared.
    if (v.Address.Long)
        EXPECT_EQ(frame.Address.Bytes, v.Address.Bytes);
    else
        EXPECT_EQ(frame.Address.Polling, v.Address.Polling);
    EXPECT_EQ(frame.Command, v.CommandByte);
    // Decode leaves the command byte as sent; RequestCommand takes an expanded number out of the
    // body. For command 254 the body 00feaa gives number 254 and data aa.
    const TCommand command = RequestCommand(frame);
    EXPECT_EQ(command.Number, v.Command);
    EXPECT_EQ(command.Expanded, v.CommandByte == ExpandedCommand);
    EXPECT_EQ(command.Data.toHex(), QByteArray(v.Data));
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, TSimHartRequests,
    ::testing::Values(TRequestVector{"Command3Long", Long("260F001234"), 3, "", "ffffffffff82a60f00123403000e", 3},
                      TRequestVector{"Command0Short", Short(5), 0, "", "ffffffffff0285000087", 0},
                      TRequestVector{"Command300Expanded", Long("260F001234"), 300, "",
                                     "ffffffffff82a60f0012341f02012c3d", 31},
                      TRequestVector{"Command254Expanded", Short(1), 254, "aa", "ffffffffff02811f0300feaacb", 31},
                      TRequestVector{"WithData", Short(0), 6, "03", "ffffffffff028006010386", 6}),
    [](const ::testing::TestParamInfo<TRequestVector>& info) { return std::string(info.param.Name); });

TEST(TSimHartWire, AnswersCarryResponseCodeStatusAndTheExpandedNumberAfterThem)
{
    TFrame answer;
    answer.Type = TypeAnswer;
    answer.Address = Short(5);
    answer.Command = 1;
    // Response code 00 and status 00, then two data bytes, hence the byte count 04.
    answer.Body = Hex("0000abcd");
    EXPECT_EQ(Encode(answer).toHex(), QByteArray("ffffffffff06850104"
                                                 "0000abcd"
                                                 "e0"));

    TFrame expanded;
    expanded.Type = TypeAnswer;
    expanded.Address = Long("973C100002");
    expanded.Address.PrimaryMaster = false;
    expanded.Address.Burst = true;
    expanded.Command = ExpandedCommand;
    // Response code 40, status 10, command number 0x012c = 300, then one byte of data.
    expanded.Body = Hex("4010"
                        "012c"
                        "55");
    const QByteArray bytes = Encode(expanded);
    // The first address byte: 0x17 (0x97 cut to 6 bits) with the burst bit and no master bit.
    EXPECT_EQ(bytes.mid(5, 6).toHex(), QByteArray("86573c100002"));

    TFrame read;
    ASSERT_EQ(Decode(bytes, read), dcOk);
    EXPECT_FALSE(read.Address.PrimaryMaster);
    EXPECT_TRUE(read.Address.Burst);
    TAnswerBody body;
    ASSERT_TRUE(ReadAnswer(read, body));
    EXPECT_EQ(body.Command, 300);
    EXPECT_EQ(body.ResponseCode, 0x40);
    EXPECT_EQ(body.Status, 0x10);
    EXPECT_EQ(body.Data.toHex(), QByteArray("55"));
}

TEST(TSimHartWire, DecodeTellsBadChecksumsAndMalformedFrames)
{
    TFrame frame;
    // The check byte is the XOR from the delimiter on: 02^85^00^00 = 87, so 86 is off by one bit.
    EXPECT_EQ(Decode(Hex("ffffffffff0285000086"), frame), dcBadChecksum);
    EXPECT_EQ(frame.Address.Polling, 5);                            // still read
    EXPECT_EQ(Decode(Hex("0285000087"), frame), dcOk);              // no preambles at all
    EXPECT_EQ(Decode(Hex("ffff02850000"), frame), dcMalformed);     // no check byte
    EXPECT_EQ(Decode(Hex("ffff028500008700"), frame), dcMalformed); // a byte after it
    // 86 is the right checksum here, so the frame type alone causes the refusal.
    EXPECT_EQ(Decode(Hex("ffff0385000086"), frame), dcMalformed);   // frame type 3
    EXPECT_EQ(Decode(Hex("ffffffff"), frame), dcMalformed);
    // Expansion bytes (delimiter bits 5-6) are skipped over and kept.
    ASSERT_EQ(Decode(Hex("ffff22800700030102"
                         "03"
                         "a6"),
                     frame),
              dcOk);
    // Delimiter 22 announces one expansion byte, 07, between address and command; the checksum a6
    // covers it too.
    EXPECT_EQ(frame.Expansion.toHex(), QByteArray("07"));
    EXPECT_EQ(frame.Command, 0);
    EXPECT_EQ(frame.Body.toHex(), QByteArray("010203"));
}

TEST(TSimHartWire, FramerCutsAStreamIntoFrames)
{
    const QByteArray first = Hex("ffffffffff0285000087");
    const QByteArray second = Hex("ffffffffff82a60f00123403000e");

    TFramer framer;
    std::vector<QByteArray> frames;
    // Fed one byte at a time, so the framer has to keep its state between calls.
    for (char c : first + second) {
        for (const QByteArray& f : framer.Feed(QByteArray(1, c)))
            frames.push_back(f);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], first);
    EXPECT_EQ(frames[1], second);
    EXPECT_FALSE(framer.Pending());

    // Garbage, a lone preamble and an unknown delimiter before a frame are skipped.
    frames = framer.Feed(Hex("1234ff02"
                             "ffff07")
                         + first);
    // The 02 after the lone ff would be a valid delimiter; taking it as a start would swallow
    // bytes of the real frame.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], first);

    // A frame cut short waits; Clear drops it.
    EXPECT_TRUE(framer.Feed(second.left(9)).empty());
    EXPECT_TRUE(framer.Pending());
    framer.Clear();
    EXPECT_FALSE(framer.Pending());
    // These are the bytes that would have completed the frame; after Clear they have no preamble
    // or delimiter and yield nothing.
    EXPECT_TRUE(framer.Feed(second.mid(9)).empty());
}

TEST(TSimHartWire, PackedAsciiAndNumbers)
{
    // Six bits per character: A to D are 1 to 4, so 000001 000010 000011 000100 regroups into 04
    // 20 c4.
    EXPECT_EQ(PackAscii(QStringLiteral("ABCD"), 4).toHex(), QByteArray("0420c4"));
    EXPECT_EQ(PackAscii(QStringLiteral("ab"), 4), PackAscii(QStringLiteral("AB  "), 4));
    // Text longer than the field is cut to 8 characters, 48 bits or 6 bytes.
    EXPECT_EQ(PackAscii(QStringLiteral("TAG-0123456"), 8).size(), 6);
    EXPECT_EQ(UnpackAscii(PackAscii(QStringLiteral("TAG-0123456"), 8)), QStringLiteral("TAG-0123"));
    EXPECT_EQ(UnpackAscii(Hex("0420c4")), QStringLiteral("ABCD"));
    // The padding spaces stay when unpacking.
    EXPECT_EQ(UnpackAscii(PackAscii(QStringLiteral("x"), 8)), QStringLiteral("X       "));

    QByteArray out;
    PutSingle(out, 1.0F);
    Put24(out, 0x0A0B0C);
    PutWord(out, 0x1234);
    // High byte first, each value appended to the last: the single at offset 0, the 24-bit number
    // at 4, the word at 7.
    EXPECT_EQ(out.toHex(), QByteArray("3f8000000a0b0c1234"));
    EXPECT_EQ(GetSingle(out, 0), 1.0F);
    EXPECT_EQ(Get24(out, 4), 0x0A0B0Cu);
    EXPECT_EQ(GetWord(out, 7), 0x1234);
}

} // namespace SimHartWireTestFile
