/*
 * Runs a CRC-32 register over bytes, UTF-16 text, streams, files and XML trees. Several routes
 * must give the same result: a byte table, eight tables for eight bytes a step and, on x86
 * processors that support it, carry-less multiplication. Little-endian machines can feed text to
 * ReCountCRCBytes straight from memory, while others feed each unit's bytes one by one, low byte
 * first. The ReCount functions only pass the running register along; the stream and XML functions
 * start it at all ones and complement it at the end.
 */
#include "foundation/CRC32GeneratorV2.h"

#include "platform/Exceptions.h"
#include "platform/XmlDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSysInfo>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <iterator>
#include <vector>

namespace {

constexpr Cardinal CRCPolynomial = 0xEDB88320u;
// Large enough that the read calls cost little next to the sum.
constexpr qint64 StreamBlockSize = 64 * 1024;

// Eight tables for taking eight bytes a step ("slicing by 8"): Tables[k][b] is the register change of byte b
// followed by k zero bytes. Tables[0] is the classic byte table.
struct TSlicingTables
{
    Cardinal T[8][256];
};

constexpr TSlicingTables MakeSlicingTables()
{
    TSlicingTables t{};
    for (Cardinal i = 0; i < 256; ++i) {
        // Eight shift steps for each byte value. Entry 128 shifts down seven times to 1, and the
        // eighth step then gives the polynomial itself, 0xEDB88320.
        Cardinal entry = i;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1u) ? (entry >> 1) ^ CRCPolynomial : entry >> 1;
        t.T[0][i] = entry;
    }
    // Each table is the one before it pushed through one more zero byte, so table k - 1 must be
    // complete before table k is begun.
    for (int k = 1; k < 8; ++k)
        for (Cardinal i = 0; i < 256; ++i)
            t.T[k][i] = (t.T[k - 1][i] >> 8) ^ t.T[0][t.T[k - 1][i] & 0xFFu];
    return t;
}

constexpr TSlicingTables SlicingTables = MakeSlicingTables();

#if defined(__x86_64__) || defined(__i386__)
#define TAROX_CRC_FOLDING 1
// Folding with carry-less multiplication, as in Intel's paper "Fast CRC Computation for Generic Polynomials
// Using PCLMULQDQ Instruction": four 128-bit lanes take 64 bytes a step, are folded into one, and the last
// 128 bits are reduced to the 32-bit register (Barrett). The constants are the paper's for the reflected
// IEEE polynomial: x^(4*128+-32), x^(128+-32), x^64 mod P, and P with its Barrett quotient. Needs at least
// 64 bytes, a multiple of 16; continues and returns the running register like the table steps.
__attribute__((target("pclmul,sse4.1"))) inline __m128i load(const unsigned char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// a * k (both halves) plus the next data.
__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i a, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11)), next);
}

__attribute__((target("pclmul,sse4.1"))) Cardinal FoldCRC(const unsigned char* p, std::size_t size, Cardinal crc)
{
    alignas(16) static const quint64 kFold4[2] = {0x0154442bd4ull, 0x01c6e41596ull};
    alignas(16) static const quint64 kFold1[2] = {0x01751997d0ull, 0x00ccaa009eull};
    alignas(16) static const quint64 kFold64[2] = {0x0163cd6124ull, 0};
    alignas(16) static const quint64 kBarrett[2] = {0x01db710641ull, 0x01f7011641ull};
    // Xoring the register into the first four bytes makes the run continue from it, just as the
    // byte step xors it with the next byte.
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(int(crc)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    // The first 64 bytes are already in the lanes. With a size of exactly 64 both loops are
    // skipped and only the merging and the reduction remain.
    size -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold4));
    while (size >= 64) {
        x1 = fold(x1, k, load(p));
        x2 = fold(x2, k, load(p + 16));
        x3 = fold(x3, k, load(p + 32));
        x4 = fold(x4, k, load(p + 48));
        p += 64;
        size -= 64;
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold1));
    // The lanes are merged in data order: x1 holds the oldest bytes, and each fold carries it 16
    // bytes further before the next lane is added.
    x1 = fold(x1, k, x2);
    x1 = fold(x1, k, x3);
    x1 = fold(x1, k, x4);
    // Takes the blocks of 16 left by the 64-byte steps, three at most. A tail shorter than 16
    // bytes would be dropped here, which is why the caller passes a multiple of 16.
    while (size >= 16) {
        x1 = fold(x1, k, load(p));
        p += 16;
        size -= 16;
    }

    // 128 bits to 64.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    // k must still hold the kFold1 pair here: selector 0x10 multiplies the low half of x1 by the
    // upper constant of that pair.
    __m128i x2b = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2b);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFold64));
    x2b = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), x2b);

    // Barrett reduction to 32 bits.
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(kBarrett));
    // The first product takes the quotient from the upper half of kBarrett, the second the
    // polynomial from the lower half. The mask limits each factor to its low 32 bits.
    x2b = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
    x2b = _mm_clmulepi64_si128(_mm_and_si128(x2b, low32), k, 0x00);
    x1 = _mm_xor_si128(x1, x2b);
    return Cardinal(_mm_extract_epi32(x1, 1));
}

bool CanFold()
{
    // The processor is asked once, on the first call, and the answer is kept for the life of the
    // program.
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#endif

// Puts the number together byte by byte, so the address needs no alignment and the host's byte
// order does not matter: 01 02 03 04 gives 0x04030201.
inline Cardinal LoadLE32(const unsigned char* p)
{
    return Cardinal(p[0]) | (Cardinal(p[1]) << 8) | (Cardinal(p[2]) << 16) | (Cardinal(p[3]) << 24);
}

// Feeds a UTF-8 text of the tree as its UTF-16 code units; plain ASCII, what the files mostly hold, is widened
// in place without making a string.
Cardinal FeedXmlText(const TCRC32Core& aCore, const pugi::char_t* aText, Cardinal aCRC)
{
    char16_t wide[256];
    const char* p = aText;
    while (*p) {
        std::size_t n = 0;
        while (n < std::size(wide) && p[n] && static_cast<unsigned char>(p[n]) < 0x80u) {
            wide[n] = char16_t(static_cast<unsigned char>(p[n]));
            ++n;
        }
        // The scan stopped at a non-ASCII byte, so the whole rest of the text is decoded from p.
        // The ASCII characters just widened have not been fed yet and are part of that rest. A
        // scan that stopped because the buffer is full goes on below instead and feeds its 256
        // units first.
        if (n < std::size(wide) && p[n])
            return aCore.ReCountCRC(TextOfUtf8(p), aCRC);
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            aCRC = TCRC32Core::ReCountCRCBytes(wide, n * sizeof(char16_t), aCRC);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                aCRC = aCore.ReCountCRC(QChar(wide[i]), aCRC);
        }
        p += n;
    }
    return aCRC;
}

} // namespace

TCRC32Core::TCRC32Core()
{
    // Fills the object's own copy of the byte table, with the same entries as SlicingTables.T[0];
    // the single-byte step reads this copy.
    for (Cardinal i = 0; i < 256; ++i) {
        Cardinal entry = i;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1u) ? (entry >> 1) ^ CRCPolynomial : entry >> 1;
        FCRCTable[i] = entry;
    }
    FCRCTableBuilded = true;
}

Cardinal TCRC32Core::ReCountCRC(Byte b, Cardinal OldCRC) const
{
    // The low register byte xor the data byte picks the entry, and the other three bytes move
    // down. From 0xFFFFFFFF a zero byte picks entry 255, 0x2D02EF8D, and the new register is
    // 0x2D02EF8D xor 0x00FFFFFF = 0x2DFD1072.
    return FCRCTable[(OldCRC ^ b) & 0xFFu] ^ (OldCRC >> 8);
}

Cardinal TCRC32Core::ReCountCRCBytes(const void* aData, std::size_t aSize, Cardinal OldCRC)
{
    const auto& t = SlicingTables.T;
    const auto* p = static_cast<const unsigned char*>(aData);
    Cardinal crc = OldCRC;
#ifdef TAROX_CRC_FOLDING
    if (aSize >= 64 && CanFold()) {
        // Rounds down to a multiple of 16. Of 100 bytes, 96 are folded; the other 4 are too few
        // for the eight-byte loop and go through the byte loop.
        const std::size_t whole = aSize & ~std::size_t(15);
        crc = FoldCRC(p, whole, crc);
        p += whole;
        aSize -= whole;
    }
#endif
    for (; aSize >= 8; aSize -= 8, p += 8) {
        // The register is four bytes wide and so meets only the first four data bytes. The first
        // byte has seven more behind it in this step and uses t[7]; the last has none and uses
        // t[0].
        const Cardinal lo = LoadLE32(p) ^ crc;
        const Cardinal hi = LoadLE32(p + 4);
        crc = t[7][lo & 0xFFu] ^ t[6][(lo >> 8) & 0xFFu] ^ t[5][(lo >> 16) & 0xFFu] ^ t[4][lo >> 24]
              ^ t[3][hi & 0xFFu] ^ t[2][(hi >> 8) & 0xFFu] ^ t[1][(hi >> 16) & 0xFFu] ^ t[0][hi >> 24];
    }
    for (; aSize > 0; --aSize, ++p)
        crc = t[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
    return crc;
}

namespace {

// Products of polynomials modulo the CRC polynomial, in the reflected order of the register (x^0 is the top
// bit); a must not be 0.
Cardinal MultModP(Cardinal a, Cardinal b)
{
    Cardinal m = 1u << 31;
    Cardinal p = 0;
    for (;;) {
        if (a & m) {
            p ^= b;
            // Ends after the lowest set bit of a, which saves the remaining turns. With a equal to
            // 0 this exit would never be reached and the loop would not end.
            if ((a & (m - 1)) == 0)
                break;
        }
        m >>= 1;
        // Multiplies b by x. In the reflected order that is a shift to the right, and a bit
        // leaving at the bottom has become x^32, which the polynomial replaces.
        b = (b & 1u) ? (b >> 1) ^ CRCPolynomial : b >> 1;
    }
    return p;
}

// x^(n * 2^k) modulo the polynomial.
Cardinal XPowerModP(quint64 n, unsigned k)
{
    // Entry j is x^(2^j) modulo the polynomial, each the square of the one before. The table is
    // built once, on the first call.
    static const auto powers = [] {
        std::array<Cardinal, 64> t{};
        Cardinal p = 1u << 30; // x^1
        for (Cardinal& entry : t) {
            entry = p;
            p = MultModP(p, p);
        }
        return t;
    }();
    Cardinal p = 1u << 31; // x^0
    // Every set bit i of n multiplies in x^(2^(k + i)). With n = 5 and k = 3, entries 3 and 5 give
    // x^8 * x^32 = x^40, the shift for five bytes. Since x^(2^32) equals x modulo this polynomial,
    // the entries repeat every 32 places, so an index wrapped at 64 still finds the right power.
    for (; n; n >>= 1, ++k)
        if (n & 1u)
            p = MultModP(powers[k & 63u], p);
    return p;
}

} // namespace

Cardinal TCRC32Core::ShiftCRC(Cardinal OldCRC, quint64 aZeroBytes)
{
    // The 3 turns bytes into bits, n * 2^3. The power of x goes first because MultModP does not
    // accept 0 there: a power of x is never 0, while OldCRC may be. A length of 0 multiplies by
    // x^0 and returns OldCRC unchanged.
    return MultModP(XPowerModP(aZeroBytes, 3), OldCRC);
}

Cardinal TCRC32Core::ReCountCRCUtf8(const char* aText, std::size_t aSize, Cardinal OldCRC) const
{
    std::size_t ascii = 0;
    while (ascii < aSize && static_cast<unsigned char>(aText[ascii]) < 0x80u)
        ++ascii;
    // ASCII bytes mean the same in Latin-1, so this part needs no string. Decoding starts at the
    // first byte of 0x80 or more, which in valid UTF-8 begins a character, so no sequence is cut
    // in two.
    OldCRC = ReCountCRCLatin1(aText, ascii, OldCRC);
    if (ascii < aSize)
        OldCRC = ReCountCRC(TextOfUtf8(QByteArrayView(aText + ascii, qsizetype(aSize - ascii))), OldCRC);
    return OldCRC;
}

Cardinal TCRC32Core::ReCountCRCLatin1(const char* aText, std::size_t aSize, Cardinal OldCRC)
{
    // Long runs (whole pieces of a file's text) are widened a few kilobytes at a time, so that the folding
    // runs over long stretches.
    char16_t wide[2048];
    while (aSize > 0) {
        const std::size_t n = std::min(aSize, std::size(wide));
        std::size_t i = 0;
#if defined(__SSE2__)
        // Sixteen characters at a time: each byte with a zero byte above it.
        for (; i + 16 <= n; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aText + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(wide + i), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(wide + i + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
        }
#endif
        for (; i < n; ++i)
            wide[i] = char16_t(static_cast<unsigned char>(aText[i]));
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            OldCRC = ReCountCRCBytes(wide, n * sizeof(char16_t), OldCRC);
        } else {
            // A static function has no FCRCTable, so the shared byte table is used here, again
            // with the low byte of each unit first.
            for (std::size_t i = 0; i < n; ++i) {
                OldCRC = SlicingTables.T[0][(OldCRC ^ Byte(wide[i])) & 0xFFu] ^ (OldCRC >> 8);
                OldCRC = SlicingTables.T[0][(OldCRC ^ Byte(wide[i] >> 8)) & 0xFFu] ^ (OldCRC >> 8);
            }
        }
        aText += n;
        aSize -= n;
    }
    return OldCRC;
}

Cardinal TCRC32Core::ReCountCRCCardinal(Cardinal aValue, Cardinal OldCRC) const
{
    // Shifting takes the bytes by value, whatever the host's byte order: 0x01020304 is fed as 04,
    // 03, 02, 01.
    for (int shift = 0; shift < 32; shift += 8)
        OldCRC = ReCountCRC(static_cast<Byte>(aValue >> shift), OldCRC);
    return OldCRC;
}

Cardinal TCRC32Core::ReCountCRCSingle(Single aValue, Cardinal OldCRC) const
{
    Cardinal bits = 0;
    // Copies the bits instead of converting the value: 1.0 becomes 0x3F800000 and is fed as 00 00
    // 80 3F. 0.0 and -0.0 are equal as numbers but feed different bits.
    std::memcpy(&bits, &aValue, sizeof bits);
    return ReCountCRCCardinal(bits, OldCRC);
}

Cardinal TCRC32Core::ReCountCRC(QChar c, Cardinal OldCRC) const
{
    const Word unit = c.unicode();
    return ReCountCRC(static_cast<Byte>(unit >> 8), ReCountCRC(static_cast<Byte>(unit & 0xFFu), OldCRC));
}

Cardinal TCRC32Core::ReCountCRC(const QString& s, Cardinal OldCRC) const
{
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        return ReCountCRCBytes(s.constData(), std::size_t(s.size()) * sizeof(QChar), OldCRC);
    Cardinal crc = OldCRC;
    for (const QChar c : s)
        crc = ReCountCRC(c, crc);
    return crc;
}

QString TCRC32Core::WordToHex(Word w)
{
    return QStringLiteral("%1").arg(w, 4, 16, QLatin1Char('0')).toUpper();
}

QString TCRC32Core::LongwordToHex(LongWord lw, bool invert)
{
    const LongWord value = invert ? ~lw : lw;
    return WordToHex(static_cast<Word>(value >> 16)) + WordToHex(static_cast<Word>(value & 0xFFFFu));
}

LongWord TCRC32Core::HexToLongword(const QString& aHex)
{
    if (aHex.isEmpty())
        return 0;
    QStringView digits(aHex);
    if (digits.startsWith(QLatin1Char('$')))
        digits = digits.mid(1);
    // Leading zeros do not count towards the 64 bits.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    // Nothing is left after a lone "$". More than 16 digits would not fit 64 bits, and such a text
    // gives 0 instead of a cut-off number.
    if (digits.isEmpty() || digits.size() > 16)
        return 0;
    quint64 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else
            return 0;
        value = (value << 4) | static_cast<quint64>(digit);
    }
    // Drops the upper half without an error: "$1FFFFFFFF" is read as 0x1FFFFFFFF and returns
    // 0xFFFFFFFF.
    return static_cast<LongWord>(value & 0xFFFFFFFFu);
}

LongWord TCRC32Core::GetStreamCRC32(QIODevice* aStream) const
{
    if (!aStream || !aStream->isReadable())
        return 0;
    const qint64 oldPosition = aStream->pos();
    Cardinal crc = 0xFFFFFFFFu;
    // When the stream cannot go back to its start, the loop is skipped and the result is 0, not
    // the sum of a part.
    bool ok = aStream->seek(0);
    std::vector<char> buffer(StreamBlockSize);
    char* block = buffer.data();
    while (ok) {
        const qint64 count = aStream->read(block, StreamBlockSize);
        if (count < 0) {
            ok = false;
        } else if (count == 0) {
            break;
        } else {
            crc = ReCountCRCBytes(block, std::size_t(count), crc);
        }
    }
    aStream->seek(oldPosition);
    // An empty stream gives 0 as well, because the untouched start value is complemented, so 0
    // alone does not tell a caller that reading failed.
    return ok ? ~crc : 0;
}

LongWord TCRC32Core::GetFileCRC32(const QString& fileName) const
{
    const QFileInfo info(fileName);
    // An empty name and a directory are treated like a missing file and give 0 without raising an
    // error.
    if (fileName.isEmpty() || !info.exists() || info.isDir())
        return 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return GetStreamCRC32(&file);
}

QString TCRC32Core::GetFileCRC32InHex(const QString& fileName, const QString& preSign) const
{
    return preSign + LongwordToHex(GetFileCRC32(fileName), false);
}

Cardinal TCRC32Core::FeedXmlNodeChildren(const pugi::xml_node& aNode, Cardinal CRC) const
{
    return FeedXmlChildren(aNode, CRC, {});
}

Cardinal TCRC32Core::FeedXmlChildren(const pugi::xml_node& aNode, Cardinal CRC, const TXmlFeedHook& aHook) const
{
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling()) {
        // The hook gets the running register by reference. When it answers false the walk goes on
        // with whatever value it left there.
        if (aHook && aHook(child, CRC))
            continue;
        // The order is part of the checksum: attribute values first, then the element's own text,
        // then its children. Element and attribute names are not fed.
        for (pugi::xml_attribute attribute = child.first_attribute(); attribute; attribute = attribute.next_attribute())
            CRC = FeedXmlText(*this, attribute.value(), CRC);
        if (IsTextElement(child))
            CRC = FeedXmlText(*this, child.first_child().value(), CRC);
        // The hook is handed down, so it is asked about nodes at every depth that the walk
        // reaches.
        if (child.first_child())
            CRC = FeedXmlChildren(child, CRC, aHook);
    }
    return CRC;
}

LongWord TCRC32Core::GetXmlNodeCRC32(const pugi::xml_node& aXmlNode) const
{
    if (!aXmlNode)
        return 0;
    return ~FeedXmlNodeChildren(aXmlNode, 0xFFFFFFFFu);
}

QString TCRC32Core::GetXmlNodeCRC32InHex(const pugi::xml_node& aXmlNode, const QString& preSign) const
{
    return preSign + LongwordToHex(GetXmlNodeCRC32(aXmlNode), false);
}

LongWord TCRC32Core::GetXmlCRC32(const pugi::xml_document* aXMLDoc) const
{
    if (!aXMLDoc)
        return 0;
    // Without a document element nothing is fed: the complement of the start value, 0.
    return ~FeedXmlNodeChildren(aXMLDoc->document_element(), 0xFFFFFFFFu);
}

QString TCRC32Core::GetXmlCRC32InHex(const pugi::xml_document* aXMLDoc, const QString& preSign) const
{
    return preSign + LongwordToHex(GetXmlCRC32(aXMLDoc), false);
}
