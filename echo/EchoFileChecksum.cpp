#include "echo/EchoFileChecksum.h"
#include "echo/XmlReferences.h"

#include "foundation/CRC32GeneratorV2.h"
#include "platform/XmlDoc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace EchoFileChecksumFile {

// What each byte is to the pass, looked up rather than compared: the pass runs over every byte of files of
// hundreds of megabytes, most of them names, white space and short values.
enum : unsigned char {
    kSpace = 1,
    kNameStart = 2,
    kNameChar = 4,
    // A byte that may stand in an attribute value as it is: ASCII, no quote, no "<", no reference, no line end
    // or tab (which the parser turns into a space).
    kPlainValue = 8,
};
constexpr std::array<unsigned char, 256> MakeClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            k |= kSpace;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':')
            k |= kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            k |= kNameChar;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\'' && c != '<' && c != '&')
            k |= kPlainValue;
        classes[std::size_t(c)] = k;
    }
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

inline bool HasClass(unsigned char aClass, char c)
{
    return (kClasses[static_cast<unsigned char>(c)] & aClass) != 0;
}

inline bool IsSpace(unsigned char c)
{
    return (kClasses[c] & kSpace) != 0;
}

inline bool IsNameStart(unsigned char c)
{
    return (kClasses[c] & kNameStart) != 0;
}

bool StartsWith(const char* p, const char* e, const char* aText)
{
    const std::size_t n = std::strlen(aText);
    return std::size_t(e - p) >= n && std::memcmp(p, aText, n) == 0;
}

void AppendUtf8(std::string& aOut, unsigned aCode)
{
    if (aCode < 0x80) {
        aOut += char(aCode);
    } else if (aCode < 0x800) {
        aOut += char(0xC0 | (aCode >> 6));
        aOut += char(0x80 | (aCode & 0x3F));
    } else if (aCode < 0x10000) {
        aOut += char(0xE0 | (aCode >> 12));
        aOut += char(0x80 | ((aCode >> 6) & 0x3F));
        aOut += char(0x80 | (aCode & 0x3F));
    } else {
        aOut += char(0xF0 | (aCode >> 18));
        aOut += char(0x80 | ((aCode >> 12) & 0x3F));
        aOut += char(0x80 | ((aCode >> 6) & 0x3F));
        aOut += char(0x80 | (aCode & 0x3F));
    }
}

// A reference at p ("&..."): its character appended and p moved past it; false for one this pass does not take.
bool Reference(const char*& p, const char* e, std::string& aOut)
{
    for (const auto& n : XmlReferences::kNamed)
        if (StartsWith(p, e, n.Name)) {
            aOut += n.Value;
            p += n.Size;
            return true;
        }
    if (!StartsWith(p, e, "&#"))
        return false;
    const char* q = p + 2;
    unsigned code = 0;
    if (XmlReferences::Code(q, e, code) != XmlReferences::TCode::Done || code == 0 || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return false;
    AppendUtf8(aOut, code);
    p = q + 1;
    return true;
}

// An attribute value as the parser leaves it: references replaced, each line end and tab a space.
bool AttributeValue(const char* p, const char* e, std::string& aOut)
{
    aOut.clear();
    while (p < e) {
        const char c = *p;
        if (c == '&') {
            if (!Reference(p, e, aOut))
                return false;
            continue;
        }
        if (c == '\r') {
            aOut += ' ';
            ++p;
            if (p < e && *p == '\n')
                ++p;
            continue;
        }
        aOut += c == '\n' || c == '\t' ? ' ' : c;
        ++p;
    }
    return true;
}

// Character data as the parser leaves it: references replaced, CR LF and a lone CR a LF; with aCrLf every LF
// then stands behind a CR again, as the load gives the encoded texts before it sums them.
bool TextValue(const char* p, const char* e, bool aCrLf, std::string& aOut)
{
    aOut.clear();
    const auto put = [&](char c) {
        if (c == '\n' && aCrLf && (aOut.empty() || aOut.back() != '\r'))
            aOut += '\r';
        aOut += c;
    };
    while (p < e) {
        const char c = *p;
        if (c == '&') {
            const std::size_t before = aOut.size();
            if (!Reference(p, e, aOut))
                return false;
            // A reference gives a character of its own, which the line ends do not touch, save for the CR put
            // back before a LF that the reference gave.
            if (aCrLf && aOut.size() == before + 1 && aOut.back() == '\n') {
                aOut.pop_back();
                put('\n');
            }
            continue;
        }
        if (c == '\r') {
            ++p;
            if (p < e && *p == '\n')
                ++p;
            put('\n');
            continue;
        }
        put(c);
        ++p;
    }
    return true;
}

bool Ascii(const char* p, const char* e)
{
    // Eight bytes at a time: the values of the files are plain ASCII, megabytes of it.
    for (; e - p >= 8; p += 8) {
        std::uint64_t block;
        std::memcpy(&block, p, sizeof block);
        if (block & 0x8080808080808080ull)
            return false;
    }
    for (; p < e; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}

// Whether bytes read as the parser reads the whole document: no NUL, which would cut it short, and well-formed
// UTF-8. Names, white space and plain values are read through the byte classes, which take neither; this is
// for the rest.
bool ValidUtf8(const char* p, const char* e)
{
    if (std::memchr(p, 0, std::size_t(e - p)))
        return false;
    return Ascii(p, e) || FindInvalidUtf8(QByteArray::fromRawData(p, e - p), 0) < 0;
}

// The characters that end a run of plain characters in a value: references, line ends, tabs.
struct TStops
{
    bool Attribute[256] = {};
    bool Text[256] = {};
};
constexpr TStops MakeStops()
{
    TStops stops;
    for (const unsigned char c : {'&', '\r', '\n', '\t'})
        stops.Attribute[c] = true;
    for (const unsigned char c : {'&', '\r', '\n'})
        stops.Text[c] = true;
    return stops;
}
constexpr TStops kStops = MakeStops();

// Whether a word of eight bytes holds the byte aByte: the high bit of each byte that equals it.
inline std::uint64_t Holds(std::uint64_t aWord, unsigned char aByte)
{
    const std::uint64_t x = aWord ^ (0x0101010101010101ull * aByte);
    return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
}

// The first stop of a value at or after p (e when none): eight bytes at a time through the long runs.
const char* NextStop(const char* p, const char* e, bool aAttribute)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor compares them at once.
    {
        const __m128i amp = _mm_set1_epi8('&'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        const __m128i tab = aAttribute ? _mm_set1_epi8('\t') : _mm_set1_epi8('&');
        for (; e - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, amp), _mm_cmpeq_epi8(bytes, cr)),
                                              _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, tab)));
            if (const int mask = _mm_movemask_epi8(hits))
                return p + __builtin_ctz(unsigned(mask));
        }
    }
#endif
    for (; e - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (Holds(word, '&') | Holds(word, '\r') | Holds(word, '\n') | (aAttribute ? Holds(word, '\t') : 0))
            break;
    }
    const bool* stops = aAttribute ? kStops.Attribute : kStops.Text;
    while (p < e && !stops[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

struct TElement
{
    const char* Name = nullptr;
    std::size_t NameSize = 0;
    int Children = 0;
    // The raw character data when it is the first child.
    const char* Text = nullptr;
    const char* TextEnd = nullptr;
    bool TextFirst = false;
    bool Header = false;
    bool Crc = false;
    bool Encoded = false;   // "ItemsData" or "ThCDSettingsData"
    bool HasHeader = false; // the root: its header came
    bool HasCrc = false;    // the header: its "CRC" came
};

class TScanner
{
public:
    // aArriving: where the bytes are still coming in (they are all there without it).
    TScanner(const TCRC32Core& aCore, const char* aData, qsizetype aSize, const char* aRootName,
             TEchoFileSumAlongside::TShared* aArriving)
        : FCore(aCore), p(aData), e(aArriving ? aData : aData + aSize), FFinal(aData + aSize), FBase(aData),
          FArriving(aArriving), FRootName(aRootName)
    {
    }

    TEchoFileSum Run()
    {
        TEchoFileSum result;
        if (!Prolog() || !Tree() || !Have(FFinal) || !Epilog() || !FHeaderSeen)
            return result;
        Flush();
        result.Sure = true;
        result.Sum = FSum;
        result.Stored = FStored;
        return result;
    }

private:
    // The bytes in so far end at e; they end at FFinal once all are in. Wherever the pass would stop at e, it
    // waits for more bytes first: a token is never taken as cut short where its bytes are only not in yet.

    // Waits for more bytes; false when none come any more.
    bool More()
    {
        if (!FArriving || e == FFinal)
            return false;
        const qsizetype have = e - FBase;
        const qsizetype count = FArriving->WaitBeyond(have);
        if (count <= have)
            return false;
        e = FBase + std::min<qsizetype>(count, FFinal - FBase);
        return true;
    }
    // Waits until the bytes before q are in; false when they never come.
    bool Have(const char* q)
    {
        while (e < q)
            if (!More())
                return false;
        return true;
    }
    // Waits for the aCount bytes from q, or for as many as the file has; whether all aCount are in.
    bool HaveAhead(const char* q, std::size_t aCount)
    {
        if (std::size_t(e - q) >= aCount)
            return true;
        Have(std::size_t(FFinal - q) > aCount ? q + aCount : FFinal);
        return std::size_t(e - q) >= aCount;
    }
    // The first aByte from q, waiting for the bytes as they come; null when there is none.
    const char* FindByte(const char* q, char aByte)
    {
        for (;;) {
            if (const void* found = std::memchr(q, aByte, std::size_t(e - q)))
                return static_cast<const char*>(found);
            q = e;
            if (!More())
                return nullptr;
        }
    }

    // Feeds a value, raw from the file, decoded as an attribute or as character data.
    bool Feed(const char* b, const char* x, bool aAttribute, bool aCrLf)
    {
        if (std::memchr(b, 0, std::size_t(x - b)))
            return false;
        if (Ascii(b, x))
            return aAttribute ? FeedAsciiAttribute(b, x) : FeedAsciiText(b, x, aCrLf);
        // Whole, so that its characters are taken as the parsed document's text takes them.
        if (!ValidUtf8(b, x) || !(aAttribute ? AttributeValue(b, x, FValue) : TextValue(b, x, aCrLf, FValue)))
            return false;
        Flush();
        FSum = FCore.ReCountCRCUtf8(FValue.data(), FValue.size(), FSum);
        return true;
    }

    // Plain ASCII values are decoded into a buffer that is summed whenever it is full: the many short values
    // and the long texts (the encoded maps, megabytes with a line end every few dozen characters) go in long
    // runs. What is summed otherwise empties the buffer first.
    void Put(char c)
    {
        if (FLength == sizeof FBuffer)
            Flush();
        FBuffer[FLength++] = c;
    }
    void PutRun(const char* b, const char* x)
    {
        while (b < x) {
            if (FLength == sizeof FBuffer)
                Flush();
            const std::size_t n = std::min(std::size_t(x - b), sizeof FBuffer - FLength);
            std::memcpy(FBuffer + FLength, b, n);
            FLength += n;
            b += n;
        }
    }
    void Flush()
    {
        FSum = TCRC32Core::ReCountCRCLatin1(FBuffer, FLength, FSum);
        FLength = 0;
    }
    // The reference at p fed, p moved past it; aChar its character when it is a single ASCII one (else 0).
    // False for a reference not taken.
    bool FeedReference(const char*& p, const char* e, char& aChar)
    {
        aChar = 0;
        if (StartsWith(p, e, "&#13;")) { // the CR of every line of an encoded text
            aChar = '\r';
            p += 5;
            return true;
        }
        FValue.clear();
        if (!Reference(p, e, FValue))
            return false;
        if (FValue.size() == 1 && static_cast<unsigned char>(FValue[0]) < 0x80) {
            aChar = FValue[0];
        } else {
            Flush();
            FSum = FCore.ReCountCRCUtf8(FValue.data(), FValue.size(), FSum);
        }
        return true;
    }

    bool FeedAsciiAttribute(const char* p, const char* e)
    {
        while (p < e) {
            const char* run = p;
            p = NextStop(p, e, true);
            PutRun(run, p);
            if (p >= e)
                break;
            const char c = *p;
            if (c == '&') {
                char decoded = 0;
                if (!FeedReference(p, e, decoded))
                    return false;
                if (decoded)
                    Put(decoded);
            } else {
                Put(' ');
                ++p;
                if (c == '\r' && p < e && *p == '\n')
                    ++p;
            }
        }
        return true;
    }

    bool FeedAsciiText(const char* p, const char* e, bool aCrLf)
    {
        // With aCrLf a LF comes after a CR, whether the file or a reference gave the CR.
        char last = 0;
        while (p < e) {
            const char* run = p;
            p = NextStop(p, e, false);
            if (p > run) {
                PutRun(run, p);
                last = p[-1];
            }
            if (p >= e)
                break;
            const char c = *p;
            if (c == '&') {
                char decoded = 0;
                if (!FeedReference(p, e, decoded))
                    return false;
                if (decoded == '\n' && aCrLf && last != '\r')
                    Put('\r');
                if (decoded)
                    Put(decoded);
                last = decoded ? decoded : 'x';
            } else {
                // CR LF and a lone CR are a LF, as the parser leaves them.
                ++p;
                if (c == '\r' && p < e && *p == '\n')
                    ++p;
                if (aCrLf && last != '\r')
                    Put('\r');
                Put('\n');
                last = '\n';
            }
        }
        return true;
    }

    bool SkipComment()
    {
        const char* end = Find("-->", p + 4);
        if (!end || !ValidUtf8(p, end))
            return false;
        p = end + 3;
        return true;
    }

    const char* Find(const char* aText, const char* from)
    {
        const std::size_t n = std::strlen(aText);
        for (const char* q = from;; ++q) {
            q = FindByte(q, aText[0]);
            if (!q || !HaveAhead(q, n))
                return nullptr;
            if (std::memcmp(q, aText, n) == 0)
                return q;
        }
    }

    // The BOM, the declaration (UTF-8 only), comments and white space before the root.
    bool Prolog()
    {
        HaveAhead(p, 6);
        if (StartsWith(p, e, "\xEF\xBB\xBF"))
            p += 3;
        else if (p < e && (static_cast<unsigned char>(*p) == 0xFE || static_cast<unsigned char>(*p) == 0xFF || *p == 0))
            return false;
        const char* start = p;
        HaveAhead(p, 6);
        if (StartsWith(p, e, "<?xml") && p + 5 < e && IsSpace(static_cast<unsigned char>(p[5]))) {
            const char* end = Find("?>", p);
            if (!end)
                return false;
            const QByteArray declaration(p, end - p);
            const qsizetype at = declaration.indexOf("encoding");
            if (at >= 0) {
                qsizetype i = at + 8;
                while (i < declaration.size()
                       && (IsSpace(static_cast<unsigned char>(declaration[i])) || declaration[i] == '='))
                    ++i;
                if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
                    return false;
                const qsizetype close = declaration.indexOf(declaration[i], i + 1);
                if (close < 0)
                    return false;
                const QByteArray name = declaration.mid(i + 1, close - i - 1).trimmed().toLower();
                if (!name.isEmpty() && name != "utf-8" && name != "utf8")
                    return false;
            }
            p = end + 2;
        }
        // A NUL, which would cut the parser short, and a broken UTF-8 sequence, which it refuses, are looked for
        // where such bytes may stand (the declaration, values, texts, comments): everything else must be plain
        // ASCII to be read.
        if (!ValidUtf8(start, p))
            return false;
        return Between(true);
    }

    // White space and comments outside the root; p stops at the next "<" that is no comment.
    bool Between(bool aBeforeRoot)
    {
        for (;;) {
            p = Skip(p, kSpace);
            if (p >= e)
                return !aBeforeRoot;
            if (*p != '<')
                return false;
            HaveAhead(p, 4);
            if (StartsWith(p, e, "<!--")) {
                if (!SkipComment())
                    return false;
                continue;
            }
            return aBeforeRoot && p + 1 < e && IsNameStart(static_cast<unsigned char>(p[1]));
        }
    }

    bool Epilog() { return Between(false); }

    // Past the bytes of aClass from q. The loop runs on a position of its own, which stays in a register; run on
    // the member, it would store it at every byte.
    const char* Skip(const char* q, unsigned char aClass)
    {
        for (;;) {
            while (q < e && HasClass(aClass, *q))
                ++q;
            if (q < e || !More())
                return q;
        }
    }

    bool Name(const char*& aName, std::size_t& aSize)
    {
        if (!HaveAhead(p, 1) || !IsNameStart(static_cast<unsigned char>(*p)))
            return false;
        aName = p;
        p = Skip(p, kNameChar);
        aSize = std::size_t(p - aName);
        return true;
    }

    static bool Is(const TElement& aElement, const char* aName)
    {
        return aElement.NameSize == std::strlen(aName) && std::memcmp(aElement.Name, aName, aElement.NameSize) == 0;
    }

    bool Skipping() const { return FSkip > 0; }

    // A start tag at p ("<name"): its attributes fed (not the root's, nor below the emptied "CRC"); false for
    // one that is not well formed.
    bool StartTag(bool& aEmpty)
    {
        ++p;
        TElement element;
        if (!Name(element.Name, element.NameSize))
            return false;
        const bool root = FOpen.empty();
        if (root
            && (element.NameSize != std::strlen(FRootName)
                || std::memcmp(element.Name, FRootName, element.NameSize) != 0))
            return false;
        if (!root) {
            TElement& parent = FOpen.back();
            ++parent.Children;
            if (FOpen.size() == 1 && !parent.HasHeader && Is(element, "Header")) {
                parent.HasHeader = true;
                element.Header = true;
                FHeaderSeen = true;
            } else if (parent.Header && !parent.HasCrc && Is(element, "CRC")) {
                parent.HasCrc = true;
                element.Crc = true;
            }
            element.Encoded = Is(element, "ItemsData") || Is(element, "ThCDSettingsData");
        }
        const bool feed = !root && !Skipping();
        for (;;) {
            const char* before = p;
            p = Skip(p, kSpace);
            if (p >= e)
                return false;
            if (*p == '>') {
                ++p;
                aEmpty = false;
                break;
            }
            if (*p == '/') {
                if (!HaveAhead(p, 2) || p[1] != '>')
                    return false;
                p += 2;
                aEmpty = true;
                break;
            }
            if (p == before)
                return false; // attributes stand apart
            const char* name = nullptr;
            std::size_t nameSize = 0;
            if (!Name(name, nameSize))
                return false;
            p = Skip(p, kSpace);
            if (p >= e || *p != '=')
                return false;
            ++p;
            p = Skip(p, kSpace);
            if (p >= e || (*p != '"' && *p != '\''))
                return false;
            const char quote = *p++;
            const char* value = p;
            // Most values are a few plain characters: taken as they stand, in one look at each byte.
            p = Skip(p, kPlainValue);
            if (p < e && *p == quote) {
                if (feed)
                    PutRun(value, p);
                ++p;
                continue;
            }
            const char* end = FindByte(p, quote);
            if (!end || std::memchr(value, '<', std::size_t(end - value)))
                return false;
            if (feed ? !Feed(value, end, true, false) : !ValidUtf8(value, end))
                return false;
            p = end + 1;
        }
        if (element.Crc)
            ++FSkip;
        if (aEmpty) {
            if (element.Crc)
                --FSkip;
            return true;
        }
        FOpen.push_back(element);
        return true;
    }

    // An end tag at p ("</"): it must close the open element; a text element's text is fed.
    bool EndTag()
    {
        p += 2;
        const char* name = nullptr;
        std::size_t size = 0;
        if (FOpen.empty() || !Name(name, size))
            return false;
        const TElement element = FOpen.back();
        FOpen.pop_back();
        if (size != element.NameSize || std::memcmp(name, element.Name, size) != 0)
            return false;
        p = Skip(p, kSpace);
        if (p >= e || *p != '>')
            return false;
        ++p;
        if (element.Crc) {
            --FSkip;
            // What the load takes as the stored sum: the element's first text.
            if (element.Children == 1 && element.TextFirst) {
                if (!TextValue(element.Text, element.TextEnd, false, FValue))
                    return false;
                FStored = QByteArray(FValue.data(), qsizetype(FValue.size()));
            } else if (element.Children != 0) {
                return false;
            }
            return true;
        }
        if (!FOpen.empty() && !Skipping() && element.Children == 1 && element.TextFirst)
            return Feed(element.Text, element.TextEnd, false, element.Encoded);
        return true;
    }

    // Character data up to the next "<", inside an element; white space alone counts only as the only child
    // right before the end tag, as the parser keeps it.
    bool Text()
    {
        const char* start = p;
        const char* end = FindByte(p, '<');
        if (!end)
            return false;
        HaveAhead(end, 2);
        p = end;
        if (!ValidUtf8(start, end))
            return false;
        bool blank = true;
        for (const char* q = start; q < end && blank; ++q)
            blank = IsSpace(static_cast<unsigned char>(*q));
        TElement& element = FOpen.back();
        if (blank && (!StartsWith(end, e, "</") || element.Children > 0))
            return true;
        if (++element.Children == 1) {
            element.TextFirst = true;
            element.Text = start;
            element.TextEnd = end;
        }
        return true;
    }

    bool Tree()
    {
        bool empty = false;
        if (!StartTag(empty))
            return false;
        if (empty)
            return true;
        while (!FOpen.empty()) {
            if (!HaveAhead(p, 1))
                return false;
            if (*p != '<') {
                // The indentation between tags, which the parser drops, passed over without a look for "<".
                const char* q = Skip(p, kSpace);
                if (HaveAhead(q, 2) && *q == '<' && (q[1] != '/' || FOpen.back().Children > 0)) {
                    p = q;
                    continue;
                }
                if (!Text())
                    return false;
                continue;
            }
            HaveAhead(p, 4);
            if (StartsWith(p, e, "</")) {
                if (!EndTag())
                    return false;
            } else if (StartsWith(p, e, "<!--")) {
                if (!SkipComment())
                    return false;
            } else if (p + 1 < e && IsNameStart(static_cast<unsigned char>(p[1]))) {
                if (!StartTag(empty))
                    return false;
            } else {
                return false; // CDATA, a processing instruction, a document type
            }
        }
        return true;
    }

    const TCRC32Core& FCore;
    const char* p;
    const char* e;
    const char* const FFinal;
    const char* const FBase;
    TEchoFileSumAlongside::TShared* const FArriving;
    const char* FRootName;
    std::vector<TElement> FOpen;
    std::string FValue;
    Cardinal FSum = 0xFFFFFFFFu;
    QByteArray FStored;
    char FBuffer[16384];
    std::size_t FLength = 0;
    int FSkip = 0;
    bool FHeaderSeen = false;
};

} // namespace EchoFileChecksumFile

TEchoFileSum EchoFileSumOfBytes(const TCRC32Core& aCore, const char* aData, qsizetype aSize, const char* aRootName)
{
    if (!aData || aSize <= 0 || !aRootName)
        return {};
    return EchoFileChecksumFile::TScanner(aCore, aData, aSize, aRootName, nullptr).Run();
}

qsizetype TEchoFileSumAlongside::TShared::WaitBeyond(qsizetype aHave)
{
    std::unique_lock<std::mutex> lock(Lock);
    Asked = aHave;
    Taken.notify_all();
    More.wait(lock, [&] { return Count > aHave || Ended; });
    Asked = -1;
    return Count;
}

TEchoFileSumAlongside::TEchoFileSumAlongside(const TCRC32Core& aCore, const char* aData, qsizetype aSize,
                                             const char* aRootName)
    : FData(aData), FSize(aSize)
{
    if (!aData || aSize <= 0 || !aRootName)
        return;
    // Without a thread there is no pass: its sum is not sure, and the load sums the document.
    try {
        FPass = std::thread([this, &aCore, aData, aSize, aRootName] {
            try {
                FSum = EchoFileChecksumFile::TScanner(aCore, aData, aSize, aRootName, &FShared).Run();
            } catch (...) {
                FSum = {}; // out of memory for a value: not sure, the load sums the document
            }
            {
                const std::lock_guard<std::mutex> lock(FShared.Lock);
                FShared.Done = true;
            }
            FShared.Taken.notify_all();
        });
    } catch (const std::system_error&) {
    }
}

TEchoFileSumAlongside::~TEchoFileSumAlongside()
{
    Finish();
}

void TEchoFileSumAlongside::Arrived(qsizetype aCount)
{
    {
        const std::lock_guard<std::mutex> lock(FShared.Lock);
        if (FShared.Ended || aCount <= FShared.Count)
            return;
        FShared.Count = std::min(aCount, FSize);
    }
    FShared.More.notify_one();
}

void TEchoFileSumAlongside::WaitUntilTaken()
{
    std::unique_lock<std::mutex> lock(FShared.Lock);
    if (!FPass.joinable())
        return;
    FShared.Taken.wait(lock, [&] { return FShared.Done || FShared.Asked >= FShared.Count; });
}

TEchoFileSum TEchoFileSumAlongside::Finish()
{
    {
        const std::lock_guard<std::mutex> lock(FShared.Lock);
        FShared.Ended = true;
    }
    FShared.More.notify_one();
    if (FPass.joinable())
        FPass.join();
    return FSum;
}
