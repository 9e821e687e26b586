/*
 * Holds two CRC-32 generator classes to one set of results for streams, files, UTF-16 texts and
 * XML trees, with zlib supplying expected values. The typed tests run for both classes; the
 * CrcRuns tests exercise the byte-run functions of TCRC32Core. Two forms of the value appear:
 * finished checksums, and the raw register that the ReCountCRC functions take and return. The
 * register starts at 0xFFFFFFFF and equals the checksum only after its bits are inverted.
 */
#include "foundation/CRC32GeneratorV2.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QLocalServer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <pugixml.hpp>
#include <zlib.h>
#include "support/QStringPrinter.h"

namespace {

// zlib's crc32 is the independent reading of the same standard.
LongWord ZlibCrc(const QByteArray& bytes)
{
    // The inner call with Z_NULL returns zlib's starting value and the outer one continues it.
    // zlib inverts on entry and exit itself, so this is a finished checksum, and 0 for an empty
    // array.
    return static_cast<LongWord>(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                                       static_cast<uInt>(bytes.size())));
}

QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes;
    // The low byte goes first whatever the byte order of the host: U+20AC becomes AC 20.
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray RandomBytes(int size)
{
    QByteArray bytes(size, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(4711);
    for (char& b : bytes)
        b = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Fails every read after the first block.
class FailingBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // -1 is QIODevice's sign for a read error. The check goes by position, so a reader that
        // rewinds and takes blocks of 1024 bytes gets one block before the error.
        if (pos() >= 1024)
            return -1;
        return QBuffer::readData(data, maxSize);
    }
};

// A parse error is reported without ending the test. The default options drop text nodes of white
// space alone.
pugi::xml_document Parse(const char* text, unsigned options = pugi::parse_default)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text, options)) << text;
    return doc;
}

template <class T>
class CrcGeneratorTest : public ::testing::Test
{
protected:
    TOwnedPtr<T> Gen = CreateOwned<T>(nullptr);
};

using Generators = ::testing::Types<TCRC_Generator, TCRC_GeneratorV2>;
// Each TYPED_TEST is instantiated once per listed class, so both must meet the same expectations.
// The fixture is a dependent base there, which is why its members are reached through this->.
TYPED_TEST_SUITE(CrcGeneratorTest, Generators);

} // namespace

TYPED_TEST(CrcGeneratorTest, StreamChecksumIsTheStandardCrc32AcrossBlockBoundaries)
{
    EXPECT_TRUE(this->Gen->CRCTableBuilded());
    const QByteArray fox("The quick brown fox jumps over the lazy dog");
    QByteArray foxCopy = fox;
    QBuffer foxStream(&foxCopy);
    foxStream.open(QIODevice::ReadOnly);
    EXPECT_EQ(this->Gen->GetStreamCRC32(&foxStream), 0x414FA339u);
    EXPECT_EQ(TCRC32Core::LongwordToHex(this->Gen->GetStreamCRC32(&foxStream), false), QStringLiteral("414FA339"));

    QByteArray check("123456789");
    QBuffer checkStream(&check);
    checkStream.open(QIODevice::ReadOnly);
    EXPECT_EQ(this->Gen->GetStreamCRC32(&checkStream), 0xCBF43926u);
    EXPECT_EQ(ZlibCrc(check), 0xCBF43926u);

    // The sizes sit on and beside multiples of 1024: 1023 ends short of a block, 1025 leaves one
    // byte for the next, and 5000 is four blocks and 904 bytes.
    for (const int size : {0, 1, 1023, 1024, 1025, 2048, 5000}) {
        QByteArray bytes = RandomBytes(size);
        const LongWord expected = ZlibCrc(bytes);
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        EXPECT_EQ(this->Gen->GetStreamCRC32(&stream), expected) << size;
    }
}

TYPED_TEST(CrcGeneratorTest, StreamIsReadFromTheStartAndItsPositionRestored)
{
    QByteArray bytes = RandomBytes(3000);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    // Reading on from here would sum only the last 1500 bytes, and a position left at the end
    // would show as 3000.
    stream.seek(1500);
    EXPECT_EQ(this->Gen->GetStreamCRC32(&stream), ZlibCrc(bytes));
    EXPECT_EQ(stream.pos(), 1500);
}

TYPED_TEST(CrcGeneratorTest, MissingUnreadableOrFailingStreamsGiveZero)
{
    EXPECT_EQ(this->Gen->GetStreamCRC32(nullptr), 0u);

    QByteArray empty;
    QBuffer emptyStream(&empty);
    emptyStream.open(QIODevice::ReadOnly);
    EXPECT_EQ(this->Gen->GetStreamCRC32(&emptyStream), 0u);

    QByteArray bytes = RandomBytes(100);
    QBuffer closed(&bytes);
    EXPECT_EQ(this->Gen->GetStreamCRC32(&closed), 0u);

    QByteArray large = RandomBytes(4000);
    FailingBuffer failing(&large);
    failing.open(QIODevice::ReadOnly);
    failing.seek(2500);
    // The first 1024 bytes can be read, but their partial sum must not be returned, and the
    // caller's position has to come back on this path as well.
    EXPECT_EQ(this->Gen->GetStreamCRC32(&failing), 0u);
    EXPECT_EQ(failing.pos(), 2500);
}

TYPED_TEST(CrcGeneratorTest, TextsAreFedAsUtf16LittleEndianCodeUnits)
{
    auto& gen = *this->Gen;
    const Cardinal start = 0xFFFFFFFFu;
    // The nesting reads from the inside out: 0x41 is fed first, then 0x00.
    EXPECT_EQ(gen.ReCountCRC(QStringLiteral("A"), start),
              gen.ReCountCRC(Byte(0x00), gen.ReCountCRC(Byte(0x41), start)));
    EXPECT_EQ(gen.ReCountCRC(QChar(0x20AC), start), gen.ReCountCRC(Byte(0x20), gen.ReCountCRC(Byte(0xAC), start)));
    EXPECT_EQ(gen.ReCountCRC(QString(), 0x12345678u), 0x12345678u);

    // Accents, a character beyond the BMP (two code units) and a NUL.
    const QString text =
        QStringLiteral("Füllstand 12,5 m³ ") + QString::fromUcs4(U"\U0001F600") + QChar(0) + QStringLiteral("x");
    // ReCountCRC leaves out the final inversion, which ~ supplies. U+1F600 is the pair D83D DE00,
    // fed as 3D D8 00 DE, and the x after the NUL shows that the NUL does not end the text.
    EXPECT_EQ(~gen.ReCountCRC(text, start), ZlibCrc(Utf16Le(text)));
}

// Runs taken eight bytes at a time must agree with the byte steps whatever their length, their start in
// memory and the register they continue.
TEST(CrcRuns, EveryLengthAndAlignmentAgreesWithByteSteps)
{
    const TCRC32Core core;
    const QByteArray bytes = RandomBytes(96);
    // Eight successive offsets meet every position relative to an eight-byte boundary, wherever
    // the array itself begins. The lengths start at 0, so runs without a whole group of eight and
    // runs with leftover bytes both occur.
    for (int offset = 0; offset < 8; ++offset) {
        for (int length = 0; length + offset <= bytes.size(); ++length) {
            for (const Cardinal start : {0xFFFFFFFFu, 0u, 0x12345678u}) {
                Cardinal expected = start;
                for (int i = 0; i < length; ++i)
                    expected = core.ReCountCRC(static_cast<Byte>(bytes[offset + i]), expected);
                ASSERT_EQ(TCRC32Core::ReCountCRCBytes(bytes.constData() + offset, std::size_t(length), start), expected)
                    << "offset " << offset << " length " << length;
            }
        }
    }
}

// A run summed from 0 and joined to a register later gives the register the run fed from it would have.
TEST(CrcRuns, RunSummedApartJoinsToAnyRegister)
{
    const QByteArray bytes = RandomBytes(5000);
    for (const int length : {0, 1, 7, 64, 1000, 5000}) {
        for (const Cardinal start : {0xFFFFFFFFu, 0u, 0x12345678u, 0x80000000u}) {
            const Cardinal apart = TCRC32Core::ReCountCRCBytes(bytes.constData(), std::size_t(length), 0u);
            // The CRC step is linear over XOR: feeding a run from a register equals feeding as
            // many zero bytes from that register, XORed with the run fed from 0. ShiftCRC gives
            // the first part from the length alone, so the bytes are not needed again for the
            // joining.
            EXPECT_EQ(TCRC32Core::ShiftCRC(start, quint64(length)) ^ apart,
                      TCRC32Core::ReCountCRCBytes(bytes.constData(), std::size_t(length), start))
                << length << " " << start;
        }
    }
}

// Long attribute values and texts, plain ASCII and with a character beyond ASCII before, at and after the
// point where a long text is taken in pieces, are fed as their UTF-16 code units. U+FEFF is such a character
// too, also where a piece begins with it.
TYPED_TEST(CrcGeneratorTest, LongXmlValuesAreFedAsUtf16)
{
    const QString plain = QString(700, QLatin1Char('x'));
    for (const QChar beyond : {QChar(0x00FC), QChar(0xFEFF)}) {
        for (const int at : {-1, 0, 100, 255, 256, 257, 511, 699}) {
            QString value = plain;
            // The character replaces an x, so the value stays 700 code units, or 1400 bytes as
            // fed, while its UTF-8 form grows by one byte for U+00FC and by two for U+FEFF.
            if (at >= 0)
                value[at] = beyond;
            pugi::xml_document doc;
            pugi::xml_node root = doc.append_child("R");
            root.append_child("A").append_attribute("v") = value.toUtf8().constData();
            root.append_child("T").text().set((value + QStringLiteral("\u20AC")).toUtf8().constData());
            // The attribute of A comes first and the text of T second, hence the value twice. The
            // euro sign makes the text go beyond ASCII even where the value is plain.
            EXPECT_EQ(this->Gen->GetXmlCRC32(&doc), ZlibCrc(Utf16Le(value + value + QStringLiteral("\u20AC"))))
                << int(beyond.unicode()) << " at " << at;
            const QByteArray utf8 = value.toUtf8();
            EXPECT_EQ(this->Gen->ReCountCRCUtf8(utf8.constData(), std::size_t(utf8.size()), 0xFFFFFFFFu),
                      ~ZlibCrc(Utf16Le(value)))
                << int(beyond.unicode()) << " at " << at;
        }
    }
}

TYPED_TEST(CrcGeneratorTest, HexTexts)
{
    EXPECT_EQ(TCRC32Core::WordToHex(0xAB), QStringLiteral("00AB"));
    EXPECT_EQ(TCRC32Core::LongwordToHex(0xABCD, false), QStringLiteral("0000ABCD"));
    // The flag inverts the bits before formatting: 0x0000ABCD becomes 0xFFFF5432.
    EXPECT_EQ(TCRC32Core::LongwordToHex(0xABCD, true), QStringLiteral("FFFF5432"));
    EXPECT_EQ(TCRC32Core::LongwordToHex(0, false), QStringLiteral("00000000"));

    const struct
    {
        const char* text;
        LongWord value;
    } cases[] = {
        {"414fa339", 0x414FA339u},
        {"$414FA339", 0x414FA339u},
        {"414FA339", 0x414FA339u},
        {"1FFFFFFFF", 0xFFFFFFFFu},
        {"0", 0u},
        {"00000000000000000000abc", 0xABCu},
        {"FFFFFFFFFFFFFFFF", 0xFFFFFFFFu},
        // Not hexadecimal, or beyond 64 bits: 0.
        {"", 0u},
        {"xyz", 0u},
        {"$", 0u},
        {"12 34", 0u},
        {"0x12", 0u},
        {"-1", 0u},
        {"$$1", 0u},
        {"10000000000000000", 0u},
    };
    // One leading $ is accepted and letter case does not matter. The value decides, not the number
    // of digits: a long row of zeros before abc still gives 0xABC, while a 1 with sixteen zeros is
    // 2 to the power of 64 and gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(TCRC32Core::HexToLongword(QString::fromLatin1(c.text)), c.value) << c.text;
}

TYPED_TEST(CrcGeneratorTest, FileChecksum)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes = RandomBytes(2500);
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    {
        // The inner scope destroys the QFile, which flushes and closes it before the generator
        // opens the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_EQ(this->Gen->GetFileCRC32(path), ZlibCrc(bytes));
    EXPECT_EQ(this->Gen->GetFileCRC32InHex(path, QStringLiteral("$")),
              QStringLiteral("$") + TCRC32Core::LongwordToHex(ZlibCrc(bytes), false));

    EXPECT_EQ(this->Gen->GetFileCRC32(dir.filePath(QStringLiteral("missing.bin"))), 0u);
    EXPECT_EQ(this->Gen->GetFileCRC32InHex(dir.filePath(QStringLiteral("missing.bin")), QString()),
              QStringLiteral("00000000"));
    // A directory exists too, yet it gives 0 like a missing file and does not raise.
    EXPECT_EQ(this->Gen->GetFileCRC32(dir.path()), 0u);
}

TYPED_TEST(CrcGeneratorTest, FileThatExistsButCannotBeOpenedRaises)
{
    // A socket node exists in the file system but cannot be opened as a file, even by root.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QLocalServer server;
    const QString path = dir.filePath(QStringLiteral("sock"));
    // The server stays in scope so that the socket node is still there when the checksum is asked
    // for.
    ASSERT_TRUE(server.listen(path));
    EXPECT_THROW(this->Gen->GetFileCRC32(path), EFOpenError);
}

TYPED_TEST(CrcGeneratorTest, XmlWalkFeedsAttributeValuesAndLeafTextsInDocumentOrder)
{
    const char* xml = R"(<?xml version="1.0" encoding="utf-8"?>
<Root rootattr="not fed">
  <Header a="1" b="zwei">
    <Title>Füllstand</Title>
    <Empty/>
    <Mixed k="v">mixed text is not fed<Inner>in</Inner></Mixed>
    <Data><![CDATA[raw <data>]]></Data>
  </Header>
  <CRC_Checksum></CRC_Checksum>
</Root>)";
    const pugi::xml_document doc = Parse(xml);
    // Header's attributes give 1 and zwei, Title its text, Mixed the v of its attribute, Inner the
    // in, and Data its CDATA content as it stands. Nothing is put between the values, and empty
    // elements add nothing.
    const QString fed = QStringLiteral("1zweiFüllstandvinraw <data>");
    const LongWord expected = ZlibCrc(Utf16Le(fed));
    EXPECT_EQ(this->Gen->GetXmlCRC32(&doc), expected);
    EXPECT_EQ(this->Gen->GetXmlCRC32InHex(&doc, QStringLiteral("#")),
              QStringLiteral("#") + TCRC32Core::LongwordToHex(expected, false));
    EXPECT_EQ(this->Gen->GetXmlNodeCRC32(doc.document_element()), expected);
    // A node's own attributes and text are not fed.
    const pugi::xml_node header = doc.document_element().child("Header");
    EXPECT_EQ(this->Gen->GetXmlNodeCRC32(header), ZlibCrc(Utf16Le(QStringLiteral("Füllstandvinraw <data>"))));
    // Title has text but no child elements, so nothing is fed and the starting register 0xFFFFFFFF
    // inverts to 0.
    EXPECT_EQ(this->Gen->GetXmlNodeCRC32(header.child("Title")), 0u);
    EXPECT_EQ(this->Gen->GetXmlNodeCRC32InHex(doc.document_element(), QString()),
              TCRC32Core::LongwordToHex(expected, false));

    // A checksum element kept in the document is part of the walk.
    pugi::xml_document filled;
    filled.reset(doc);
    // The element was empty when the expected sum was taken, so that sum can be met again only
    // with the element emptied.
    filled.document_element().child("CRC_Checksum").text().set("414FA339");
    EXPECT_NE(this->Gen->GetXmlCRC32(&filled), expected);
}

TYPED_TEST(CrcGeneratorTest, XmlChecksumIgnoresNamesAndLayoutButNotValueOrder)
{
    const char* base = R"(<R><P id="7" unit="m">1,5</P><Q>abc</Q></R>)";
    const char* renamed = R"(<Other><X key="7" u="m">1,5</X><Y>abc</Y></Other>)";
    const char* indented = "<R>\n  <P id=\"7\"\n     unit=\"m\">1,5</P>\n\t<Q>abc</Q>\n</R>\n";
    const char* swapped = R"(<R><P id="m" unit="7">1,5</P><Q>abc</Q></R>)";
    const char* reordered = R"(<R><P unit="m" id="7">1,5</P><Q>abc</Q></R>)";
    const char* otherText = R"(<R><P id="7" unit="m">1.5</P><Q>abc</Q></R>)";

    const pugi::xml_document baseDoc = Parse(base);
    const LongWord reference = this->Gen->GetXmlCRC32(&baseDoc);
    // parse_ws_pcdata_single keeps white space only where it is the sole child of its element. In
    // the indented text it has sibling elements, so both settings drop it and 7m1,5abc is fed each
    // time.
    for (const unsigned options :
         {unsigned(pugi::parse_default), unsigned(pugi::parse_default | pugi::parse_ws_pcdata_single)}) {
        for (const char* same : {base, renamed, indented}) {
            const pugi::xml_document doc = Parse(same, options);
            EXPECT_EQ(this->Gen->GetXmlCRC32(&doc), reference) << same;
        }
    }
    // The first two feed m71,5abc and the third 7m1.5abc, against 7m1,5abc for the base.
    for (const char* different : {swapped, reordered, otherText}) {
        const pugi::xml_document doc = Parse(different);
        EXPECT_NE(this->Gen->GetXmlCRC32(&doc), reference) << different;
    }
}

TYPED_TEST(CrcGeneratorTest, MissingXmlGivesZero)
{
    EXPECT_EQ(this->Gen->GetXmlCRC32(nullptr), 0u);
    EXPECT_EQ(this->Gen->GetXmlNodeCRC32(pugi::xml_node()), 0u);
    const pugi::xml_document empty;
    EXPECT_EQ(this->Gen->GetXmlCRC32(&empty), 0u);
    // The prefix and all eight digits are written even when there is nothing to sum.
    EXPECT_EQ(this->Gen->GetXmlCRC32InHex(nullptr, QStringLiteral("$")), QStringLiteral("$00000000"));
}
