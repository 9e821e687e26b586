#include "echo/EchoDataFileStream.h"

#include "echo/EchoXmlValues.h"
#include "echo/XmlReferences.h"
#include "foundation/CRC32GeneratorV2.h"
#include "platform/XmlDoc.h"

#include <QIODevice>

#include <pugixml.hpp>

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace EchoDataFileStreamFile {

using EchoDataBlocks::TMapSamples;
using EchoDataBlocks::TSample;
using EchoDataStream::TMapItemsRead;
using EchoDataStream::TStreamRead;

const char* const kMapBlocks[4] = {"LFEchoMapData", "SFEchoMapData", "LWEchoMapData", "SWEchoMapData"};
// White space before a map's first item is kept until the item comes (a map of nothing but white space is left
// in the skeleton); more than this of it is no file the program wrote.
constexpr qsizetype kMaxLeadingSpace = 64 * 1024;

enum : unsigned char {
    kSpace = 1,
    kNameStart = 2,
    kNameChar = 4,
    kBase64 = 8, // a digit of an encoded text, or its padding
};
constexpr std::array<unsigned char, 256> MakeClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            k |= kSpace;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || c == '_' || c == ':')
            k |= kNameStart | kNameChar;
        if (digit || c == '-' || c == '.')
            k |= kNameChar;
        if (letter || digit || c == '+' || c == '/' || c == '=')
            k |= kBase64;
        classes[std::size_t(c)] = k;
    }
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

inline bool Is(unsigned char aClass, char c)
{
    return (kClasses[static_cast<unsigned char>(c)] & aClass) != 0;
}

// What a step of a scan found.
enum class TStep {
    Done,    // it read what it was for
    More,    // the bytes end before it does: the same step again with more
    NotSure, // the bytes hold what the scan does not read
};

// A reference at p ("&..."), one of the five named ones or a character reference of an ASCII character other than
// NUL: its character in aChar, p moved past it.
TStep Reference(const char*& p, const char* e, char& aChar)
{
    const std::size_t have = std::size_t(e - p);
    bool more = false;
    for (const auto& n : XmlReferences::kNamed) {
        if (std::memcmp(p, n.Name, std::min(have, n.Size)) != 0)
            continue;
        if (have < n.Size) {
            more = true;
            continue;
        }
        aChar = n.Value;
        p += n.Size;
        return TStep::Done;
    }
    if (more)
        return TStep::More;
    if (have < 2)
        return TStep::More;
    if (p[1] != '#')
        return TStep::NotSure;
    const char* q = p + 2;
    unsigned code = 0;
    switch (XmlReferences::Code(q, e, code)) {
    case XmlReferences::TCode::Truncated:
        return TStep::More;
    case XmlReferences::TCode::Bad:
        return TStep::NotSure;
    case XmlReferences::TCode::Done:
        break;
    }
    if (code == 0 || code >= 0x80)
        return TStep::NotSure;
    aChar = char(code);
    p = q + 1;
    return TStep::Done;
}

// Characters summed for the checksum from a register of 0, gathered and summed in runs.
class TSumRun
{
public:
    void Put(char c)
    {
        if (FLength == sizeof FBuffer)
            Flush();
        FBuffer[FLength++] = c;
    }
    void Put(const char* aText, std::size_t aSize)
    {
        while (aSize > 0) {
            if (FLength == sizeof FBuffer)
                Flush();
            const std::size_t n = std::min(aSize, sizeof FBuffer - FLength);
            std::memcpy(FBuffer + FLength, aText, n);
            FLength += n;
            aText += n;
            aSize -= n;
        }
    }
    void Flush()
    {
        FSum = TCRC32Core::ReCountCRCLatin1(FBuffer, FLength, FSum);
        FChars += FLength;
        FLength = 0;
    }
    // The part summed so far, and how many characters it took.
    Cardinal Sum()
    {
        Flush();
        return FSum;
    }
    quint64 Chars()
    {
        Flush();
        return FChars;
    }

private:
    char FBuffer[16384];
    std::size_t FLength = 0;
    Cardinal FSum = 0;
    quint64 FChars = 0;
};

// The "Item" elements of a map, read from their bytes: each one's values into the samples, each attribute value
// summed (when there is a sum) as the document's walk feeds it.
class TItemScanner
{
public:
    TItemScanner(TMapSamples& aSamples, TSumRun* aSum) : FSamples(aSamples), FSum(aSum)
    {
        FSamples.Samples.clear();
        FSamples.Whole = true;
    }

    // White space skipped, then one step from p: an item read (Done, p past it), or an end tag at p (End true, p at
    // its "<"). More leaves p where the item starts. At the end of all bytes (aFinal) an item cut short is not sure.
    TStep Step(const char*& p, const char* e, bool aFinal, bool& aEnd)
    {
        aEnd = false;
        const char* q = p;
        while (q < e && Is(kSpace, *q))
            ++q;
        p = q;
        const TStep step = Item(q, e);
        if (step == TStep::More)
            return aFinal ? TStep::NotSure : TStep::More;
        if (step == TStep::NotSure) {
            if (q != p)
                return TStep::NotSure;
            // Not an item: an end tag ends the items; anything else the scan does not read.
            if (e - p < 2)
                return aFinal ? TStep::NotSure : TStep::More;
            aEnd = p[0] == '<' && p[1] == '/';
            return aEnd ? TStep::Done : TStep::NotSure;
        }
        p = q;
        Take();
        return TStep::Done;
    }

private:
    enum TField { fID, fNegative, fAD, fDist, fDistValid, fAmpl, fCount, fNone = fCount };

    static int FieldOf(const char* aName, std::size_t aSize)
    {
        // The names differ in length: one comparison each.
        const auto is = [&](const char* aWanted) { return std::memcmp(aName, aWanted, aSize) == 0; };
        switch (aSize) {
        case 2: return is("ID") ? fID : fNone;
        case 7: return is("ADValue") ? fAD : fNone;
        case 8: return is("Negative") ? fNegative : fNone;
        case 13: return is("DistanceValue") ? fDist : fNone;
        case 14: return is("AmplitudeValue") ? fAmpl : fNone;
        case 18: return is("DistanceValueValid") ? fDistValid : fNone;
        default: return fNone;
        }
    }

    // One "<Item .../>" (or "<Item ...></Item>") from p; q moved past it when Done. NotSure with q at p: no item
    // starts there.
    TStep Item(const char*& q, const char* e)
    {
        const char* const start = q;
        if (e - q < 6)
            return StartsItem(q, e) ? TStep::More : TStep::NotSure;
        if (std::memcmp(q, "<Item", 5) != 0 || !(Is(kSpace, q[5]) || q[5] == '/' || q[5] == '>'))
            return TStep::NotSure;
        const char* r = q + 5;
        FValues.clear();
        for (bool& has : FHas)
            has = false;
        auto fail = [&](TStep aStep) {
            // A cut or an unread item is no item read: the position stays at its start, or past it for "not sure".
            q = aStep == TStep::More ? start : start + 1;
            return aStep;
        };
        for (;;) {
            const char* before = r;
            while (r < e && Is(kSpace, *r))
                ++r;
            if (r == e)
                return fail(TStep::More);
            if (*r == '/') {
                if (r + 1 == e)
                    return fail(TStep::More);
                if (r[1] != '>')
                    return fail(TStep::NotSure);
                r += 2;
                break;
            }
            if (*r == '>') {
                // An item with an end tag of its own and nothing between: anything inside would be a child of it.
                static const char kEnd[] = "</Item";
                const std::size_t n = sizeof kEnd - 1;
                if (std::size_t(e - r - 1) < n + 1)
                    return fail(TStep::More);
                if (std::memcmp(r + 1, kEnd, n) != 0)
                    return fail(TStep::NotSure);
                r += 1 + n;
                while (r < e && Is(kSpace, *r))
                    ++r;
                if (r == e)
                    return fail(TStep::More);
                if (*r != '>')
                    return fail(TStep::NotSure);
                ++r;
                break;
            }
            // Attributes stand apart.
            if (r == before || !Is(kNameStart, *r))
                return fail(TStep::NotSure);
            const char* name = r;
            while (r < e && Is(kNameChar, *r))
                ++r;
            const std::size_t nameSize = std::size_t(r - name);
            while (r < e && Is(kSpace, *r))
                ++r;
            if (r == e)
                return fail(TStep::More);
            if (*r != '=')
                return fail(TStep::NotSure);
            ++r;
            while (r < e && Is(kSpace, *r))
                ++r;
            if (r == e)
                return fail(TStep::More);
            if (*r != '"' && *r != '\'')
                return fail(TStep::NotSure);
            const char quote = *r++;
            const int field = FieldOf(name, nameSize);
            std::string* into = nullptr;
            if (field != fNone && !FHas[field]) {
                FHas[field] = true;
                into = &FField[field];
                into->clear();
            }
            for (;;) {
                // The plain characters of a value in one run.
                const char* run = r;
                while (r < e && *r != quote && *r >= 0x20 && *r != '&' && *r != '<')
                    ++r;
                FValues.append(run, std::size_t(r - run));
                if (into)
                    into->append(run, std::size_t(r - run));
                if (r == e)
                    return fail(TStep::More);
                const char c = *r;
                if (c == quote) {
                    ++r;
                    break;
                }
                char value = ' ';
                if (c == '&') {
                    const TStep step = Reference(r, e, value);
                    if (step != TStep::Done)
                        return fail(step);
                } else if (c == '\r') {
                    // A line end in a value is a blank to the parser, CR LF one blank.
                    if (r + 1 == e)
                        return fail(TStep::More);
                    r += r[1] == '\n' ? 2 : 1;
                } else if (c == '\n' || c == '\t') {
                    ++r;
                } else {
                    // '<', another control character or a byte beyond ASCII.
                    return fail(TStep::NotSure);
                }
                FValues += value;
                if (into)
                    *into += value;
            }
        }
        q = r;
        return TStep::Done;
    }

    // Whether the bytes from q, cut short, may begin an item.
    static bool StartsItem(const char* q, const char* e)
    {
        static const char kStart[] = "<Item";
        const std::size_t have = std::size_t(e - q);
        return have < 6 && std::memcmp(q, kStart, std::min<std::size_t>(have, 5)) == 0;
    }

    // The item just read: its values summed and, while every item before it read, taken.
    void Take()
    {
        if (FSum)
            FSum->Put(FValues.data(), FValues.size());
        if (!FSamples.Whole)
            return;
        Integer id = 0;
        if (!FHas[fID] || !EchoXml::ValueInt(FField[fID].c_str(), id)) {
            FSamples.Whole = false;
            return;
        }
        TSample sample;
        if (FHas[fAD])
            EchoXml::ValueWord(FField[fAD].c_str(), sample.AD);
        if (FHas[fDist])
            EchoXml::ValueDouble(FField[fDist].c_str(), sample.Dist);
        if (FHas[fDistValid])
            EchoXml::ValueBool(FField[fDistValid].c_str(), sample.DistValid);
        if (FHas[fAmpl])
            EchoXml::ValueDouble(FField[fAmpl].c_str(), sample.Ampl);
        if (FHas[fNegative])
            EchoXml::ValueBool(FField[fNegative].c_str(), sample.Negative);
        FSamples.Samples.push_back(sample);
    }

    TMapSamples& FSamples;
    TSumRun* FSum;
    std::string FValues;
    std::string FField[fCount];
    bool FHas[fCount] = {};
};

// "</ItemsData" and its ">" at p, white space allowed before the ">": p moved past it.
TStep ItemsDataEnd(const char*& p, const char* e)
{
    static const char kEnd[] = "</ItemsData";
    const std::size_t n = sizeof kEnd - 1;
    if (std::size_t(e - p) < n)
        return std::memcmp(p, kEnd, std::size_t(e - p)) == 0 ? TStep::More : TStep::NotSure;
    if (std::memcmp(p, kEnd, n) != 0)
        return TStep::NotSure;
    const char* q = p + n;
    while (q < e && Is(kSpace, *q))
        ++q;
    if (q == e)
        return TStep::More;
    if (*q != '>')
        return TStep::NotSure;
    p = q + 1;
    return TStep::Done;
}

// The first reference, CR or tag of a text at or after p (e when none): sixteen bytes at a time through the long
// runs of digits.
const char* NextTextStop(const char* p, const char* e)
{
#if defined(__SSE2__)
    const __m128i amp = _mm_set1_epi8('&'), cr = _mm_set1_epi8('\r'), lt = _mm_set1_epi8('<');
    for (; e - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, amp), _mm_cmpeq_epi8(bytes, cr)), _mm_cmpeq_epi8(bytes, lt));
        if (const int mask = _mm_movemask_epi8(hits))
            return p + __builtin_ctz(unsigned(mask));
    }
#endif
    while (p < e && *p != '&' && *p != '\r' && *p != '<')
        ++p;
    return p;
}

// The pass over the file's bytes.
class TSplitter
{
public:
    TSplitter(QIODevice& aDevice, qint64 aMaxSize, const char* aRootName, bool aSum,
              const std::function<bool(qint64)>& aAfterBlock, qsizetype aBlockSize)
        : FDevice(aDevice), FMaxSize(aMaxSize), FRootName(aRootName), FSumOn(aSum), FAfterBlock(aAfterBlock),
          FBlock(std::max<qsizetype>(aBlockSize, 1))
    {
    }

    TStreamRead Run()
    {
        for (;;) {
            const TStep step = Process();
            if (step == TStep::NotSure)
                return Outcome(TStreamRead::NotSure);
            if (step == TStep::Done)
                break;
            if (FEnded)
                return Outcome(TStreamRead::NotSure); // the file ends inside something
            const TStreamRead::TOutcome read = ReadMore();
            if (read != TStreamRead::Read)
                return Outcome(read);
        }
        // A whole document: its root came and closed.
        if (!FRootSeen || !FOpen.empty())
            return Outcome(TStreamRead::NotSure);
        FResult.Outcome = TStreamRead::Read;
        return std::move(FResult);
    }

private:
    struct TOpenElement
    {
        std::string Name;
        // The map block this element is (0 to 3, the first of its name under the root), else -1.
        int Map = -1;
        // Its first "ItemsData" came.
        bool ItemsSeen = false;
    };

    TStreamRead Outcome(TStreamRead::TOutcome aOutcome)
    {
        TStreamRead result;
        result.Outcome = aOutcome;
        return result;
    }

    // Reads the next block behind the bytes not taken yet, which move to the buffer's start.
    TStreamRead::TOutcome ReadMore()
    {
        const qsizetype left = FEnd - FBegin;
        if (left > 0 && FBegin > 0)
            std::memmove(FBuffer.data(), FBuffer.data() + FBegin, std::size_t(left));
        FBegin = 0;
        FEnd = left;
        // A file of known size needs no room beyond what is left of it (and one byte more, whose read tells the
        // end): a small file does not get a whole block's buffer.
        qsizetype want = FBlock;
        if (!FDevice.isSequential())
            want = qsizetype(std::clamp<qint64>(FDevice.size() - FDevice.pos() + 1, 1, FBlock));
        if (qsizetype(FBuffer.size()) < FEnd + want)
            FBuffer.resize(std::size_t(FEnd + want));
        const qint64 got = FDevice.read(FBuffer.data() + FEnd, want);
        if (got < 0)
            return TStreamRead::ReadError;
        if (got == 0 && !FDevice.atEnd() && !FDevice.isSequential())
            return TStreamRead::ReadError;
        FEnd += got;
        FRead += got;
        if (FRead > FMaxSize)
            return TStreamRead::ReadError;
        if (got == 0)
            FEnded = true;
        if (FAfterBlock && !FAfterBlock(FRead))
            return TStreamRead::Stopped;
        return TStreamRead::Read;
    }

    void Keep(const char* aFrom, const char* aTo) { FResult.Skeleton.append(aFrom, aTo - aFrom); }

    // Takes what the bytes in hold. Done at the end of the file, More when a token runs beyond the bytes in.
    TStep Process()
    {
        const char* p = FBuffer.data() + FBegin;
        const char* const e = FBuffer.data() + FEnd;
        TStep step = TStep::More;
        while (step == TStep::More && p < e)
            step = FMap ? Items(p, e) : Skeleton(p, e);
        FBegin = p - FBuffer.data();
        if (step == TStep::NotSure)
            return step;
        if (p == e && FEnded)
            return TStep::Done;
        return TStep::More;
    }

    // Outside a map's items: the bytes go to the skeleton as they are, token by token. Answers More to go on (with
    // p moved), Done when the bytes in end inside a token (p at its start), NotSure.
    TStep Skeleton(const char*& p, const char* e)
    {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', std::size_t(e - p)));
        if (!lt) {
            Keep(p, e);
            p = e;
            return TStep::More;
        }
        Keep(p, lt);
        p = lt;
        const auto cut = [&] {
            // At the end of the file the rest goes as it is, and the skeleton's parse refuses it.
            if (FEnded) {
                Keep(p, e);
                p = e;
                return TStep::More;
            }
            return TStep::Done;
        };
        if (e - p < 4)
            return cut();
        if (p[1] == '!' || p[1] == '?') {
            const bool comment = std::memcmp(p, "<!--", 4) == 0;
            if (!comment && p[1] == '!')
                return TStep::NotSure; // a document type or CDATA
            const char* end = Find(p + (comment ? 4 : 2), e, comment ? "-->" : "?>");
            if (!end)
                return cut();
            Keep(p, end);
            p = end;
            return TStep::More;
        }
        if (p[1] == '/') {
            const char* gt = static_cast<const char*>(std::memchr(p, '>', std::size_t(e - p)));
            if (!gt)
                return cut();
            if (!FOpen.empty())
                FOpen.pop_back();
            Keep(p, gt + 1);
            p = gt + 1;
            return TStep::More;
        }
        // A start tag: its end is the first ">" outside a quoted value.
        const char* gt = nullptr;
        for (const char* q = p + 1; q < e; ++q) {
            if (*q == '"' || *q == '\'') {
                q = static_cast<const char*>(std::memchr(q + 1, *q, std::size_t(e - q - 1)));
                if (!q)
                    break;
            } else if (*q == '>') {
                gt = q;
                break;
            }
        }
        if (!gt)
            return cut();
        const char* nameEnd = p + 1;
        while (nameEnd < gt && !Is(kSpace, *nameEnd) && *nameEnd != '/' && *nameEnd != '>')
            ++nameEnd;
        const std::string name(p + 1, nameEnd);
        const bool empty = gt[-1] == '/';
        const char* tag = p;
        Keep(p, gt + 1);
        p = gt + 1;
        return StartTag(name, QByteArray::fromRawData(tag, gt + 1 - tag), empty);
    }

    static const char* Find(const char* aFrom, const char* e, const char* aText)
    {
        const std::size_t n = std::strlen(aText);
        for (const char* q = aFrom; std::size_t(e - q) >= n; ++q) {
            q = static_cast<const char*>(std::memchr(q, aText[0], std::size_t(e - q)));
            if (!q || std::size_t(e - q) < n)
                return nullptr;
            if (std::memcmp(q, aText, n) == 0)
                return q + n;
        }
        return nullptr;
    }

    TStep StartTag(const std::string& aName, const QByteArray& aTag, bool aEmpty)
    {
        const std::size_t depth = FOpen.size();
        if (depth == 0 && !FRootSeen) {
            if (aName != FRootName)
                return TStep::NotSure;
            FRootSeen = true;
        }
        TOpenElement element;
        element.Name = aName;
        if (depth == 1) {
            for (int i = 0; i < 4; ++i)
                if (aName == kMapBlocks[i] && !FMapSeen[i]) {
                    FMapSeen[i] = true;
                    element.Map = i;
                }
        } else if (depth == 2 && aName == "ItemsData" && FOpen.back().Map >= 0 && !FOpen.back().ItemsSeen) {
            FOpen.back().ItemsSeen = true;
            // Only the forms the writers give are read apart; another one stays in the skeleton.
            const bool plain = aTag == "<ItemsData>";
            const bool encoded = aTag == "<ItemsData Encoded=\"true\">";
            if (!aEmpty && (plain || encoded))
                BeginItems(FOpen.back().Map, encoded);
        }
        if (!aEmpty)
            FOpen.push_back(std::move(element));
        return TStep::More;
    }

    void BeginItems(int aMap, bool aEncoded)
    {
        FMap = std::make_unique<TMapItemsRead>();
        FMap->Map = aMap;
        FMap->Mark = "#items-" + QByteArray::number(aMap) + "#";
        FEncoded = aEncoded;
        FAnything = false;
        FLast = 0;
        FLeadingSpace.clear();
        if (aEncoded)
            FDecoder = std::make_unique<EchoXml::TBase64Decoder>(FDecode);
        FSum = std::make_unique<TSumRun>();
        FScanner.reset();
    }

    // The map's items end: the mark and the end tag go to the skeleton, the samples to the result.
    void EndItems(const char* aTag, const char* aTagEnd)
    {
        if (FEncoded) {
            FMap->Samples.Samples.clear();
            FMap->Samples.Whole = false;
            if (FDecoder->Finish())
                EchoDataStream::ReadDecodedItems(FDecode.data(), qsizetype(FDecode.size()), FMap->Samples);
        }
        if (FSumOn) {
            FMap->Sum = FSum->Sum();
            FMap->SumChars = FSum->Chars();
        }
        Keep(FMap->Mark.constData(), FMap->Mark.constData() + FMap->Mark.size());
        Keep(aTag, aTagEnd);
        FResult.Maps.push_back(std::move(*FMap));
        FMap.reset();
        FScanner.reset();
        FOpen.pop_back();
    }

    // Nothing inside the element but white space, or nothing at all: it stays in the skeleton as it stands.
    void LeaveItems(const char* aTag, const char* aTagEnd)
    {
        FResult.Skeleton.append(FLeadingSpace.data(), qsizetype(FLeadingSpace.size()));
        Keep(aTag, aTagEnd);
        FMap.reset();
        FScanner.reset();
        FOpen.pop_back();
    }

    TStep Items(const char*& p, const char* e) { return FEncoded ? EncodedItems(p, e) : PlainItems(p, e); }

    // A character of the encoded text as the parsed document holds it, summed as the load sums the text: every
    // line end stands behind a CR.
    void Text(char c)
    {
        if (!FSumOn)
            return;
        if (c == '\n' && FLast != '\r')
            FSum->Put('\r');
        FSum->Put(c);
        FLast = c;
    }

    TStep EncodedItems(const char*& p, const char* e)
    {
        while (p < e) {
            // The digits and line feeds up to the next reference, CR or tag in one run.
            const char* run = p;
            p = NextTextStop(p, e);
            if (p > run) {
                FAnything = true;
                // A character no encoded text holds: the whole file's load tells what it makes of it.
                if (!FDecoder->Add(run, std::size_t(p - run)))
                    return TStep::NotSure;
                if (FSumOn) {
                    // Every LF stands behind a CR in the sum.
                    const char* from = run;
                    for (auto* lf = static_cast<const char*>(std::memchr(run, '\n', std::size_t(p - run))); lf;
                         lf = static_cast<const char*>(std::memchr(lf + 1, '\n', std::size_t(p - lf - 1)))) {
                        if ((lf == run ? FLast : lf[-1]) != '\r') {
                            FSum->Put(from, std::size_t(lf - from));
                            FSum->Put('\r');
                            from = lf;
                        }
                    }
                    FSum->Put(from, std::size_t(p - from));
                    FLast = p[-1];
                }
                continue;
            }
            const char c = *p;
            if (c == '\r') {
                // CR LF and a lone CR are a LF to the parser.
                if (c == '\r' && p + 1 == e && !FEnded)
                    return TStep::Done;
                p += c == '\r' && p + 1 < e && p[1] == '\n' ? 2 : 1;
                FAnything = true;
                Text('\n');
            } else if (c == '&') {
                char value = 0;
                // The CR of every line of the writers' texts, taken at once.
                const TStep step = e - p >= 5 && std::memcmp(p, "&#13;", 5) == 0 ? (p += 5, value = '\r', TStep::Done)
                                                                                 : Reference(p, e, value);
                if (step == TStep::More)
                    return FEnded ? TStep::NotSure : TStep::Done;
                if (step == TStep::NotSure || !(Is(kBase64, value) || Is(kSpace, value)))
                    return TStep::NotSure;
                FAnything = true;
                Text(value);
                if (!Is(kSpace, value) && !FDecoder->Add(&value, 1))
                    return TStep::NotSure;
            } else if (c == '<') {
                const char* tag = p;
                const TStep step = ItemsDataEnd(p, e);
                if (step == TStep::More)
                    return FEnded ? TStep::NotSure : TStep::Done;
                if (step == TStep::NotSure)
                    return step;
                if (FAnything)
                    EndItems(tag, p);
                else
                    LeaveItems(tag, p);
                return TStep::More;
            }
        }
        return TStep::More;
    }

    TStep PlainItems(const char*& p, const char* e)
    {
        if (!FScanner) {
            // White space before the first item is kept: with no item after it, it is the element's text.
            while (p < e && Is(kSpace, *p))
                FLeadingSpace.push_back(*p++);
            if (FLeadingSpace.size() > std::size_t(kMaxLeadingSpace))
                return TStep::NotSure;
            if (p == e)
                return TStep::More;
            if (*p != '<')
                return TStep::NotSure;
            if (e - p < 2)
                return FEnded ? TStep::NotSure : TStep::Done;
            if (p[1] == '/') {
                const char* tag = p;
                const TStep step = ItemsDataEnd(p, e);
                if (step == TStep::More)
                    return FEnded ? TStep::NotSure : TStep::Done;
                if (step == TStep::NotSure)
                    return step;
                LeaveItems(tag, p);
                return TStep::More;
            }
            FScanner = std::make_unique<TItemScanner>(FMap->Samples, FSumOn ? FSum.get() : nullptr);
        }
        while (p < e) {
            bool end = false;
            const TStep step = FScanner->Step(p, e, FEnded, end);
            if (step == TStep::More)
                return TStep::Done;
            if (step == TStep::NotSure)
                return step;
            if (end) {
                const char* tag = p;
                const TStep close = ItemsDataEnd(p, e);
                if (close == TStep::More)
                    return FEnded ? TStep::NotSure : TStep::Done;
                if (close == TStep::NotSure)
                    return close;
                EndItems(tag, p);
                return TStep::More;
            }
        }
        return TStep::More;
    }

    QIODevice& FDevice;
    const qint64 FMaxSize;
    const std::string FRootName;
    const bool FSumOn;
    const std::function<bool(qint64)>& FAfterBlock;
    const qsizetype FBlock;

    std::vector<char> FBuffer;
    qsizetype FBegin = 0;
    qsizetype FEnd = 0;
    qint64 FRead = 0;
    bool FEnded = false;

    TStreamRead FResult;
    std::vector<TOpenElement> FOpen;
    bool FRootSeen = false;
    bool FMapSeen[4] = {};

    // The map whose items are being read, with what its reading needs.
    std::unique_ptr<TMapItemsRead> FMap;
    bool FEncoded = false;
    bool FAnything = false;
    char FLast = 0;
    std::vector<char> FLeadingSpace;
    // The text of an encoded map, decoded as it comes: one buffer for all the maps.
    std::vector<char> FDecode;
    std::unique_ptr<EchoXml::TBase64Decoder> FDecoder;
    std::unique_ptr<TSumRun> FSum;
    std::unique_ptr<TItemScanner> FScanner;
};

} // namespace EchoDataFileStreamFile

namespace EchoDataStream {

TStreamRead ReadEchoDataStream(QIODevice& aDevice, qint64 aMaxSize, const char* aRootName, bool aSum,
                               const std::function<bool(qint64)>& aAfterBlock, qsizetype aBlockSize)
{
    if (!aDevice.isReadable() || !aRootName)
        return {TStreamRead::ReadError, {}, {}};
    return EchoDataFileStreamFile::TSplitter(aDevice, aMaxSize, aRootName, aSum, aAfterBlock, aBlockSize).Run();
}

void ReadDecodedItems(char* aText, qsizetype aSize, EchoDataBlocks::TMapSamples& aSamples)
{
    using namespace EchoDataFileStreamFile;
    aSamples.Samples.clear();
    aSamples.Whole = false;
    // The form the encoding gives: the element without attributes, its items, its end; white space around.
    const char* p = aText;
    const char* const e = aText + aSize;
    const auto space = [&] {
        while (p < e && Is(kSpace, *p))
            ++p;
    };
    space();
    bool sure = p < e && *p == '<' && p + 1 < e && Is(kNameStart, p[1]);
    const char* name = p + 1;
    if (sure) {
        ++p;
        while (p < e && Is(kNameChar, *p))
            ++p;
        sure = p < e && *p == '>';
    }
    const std::size_t nameSize = std::size_t(p - name);
    if (sure) {
        ++p;
        TItemScanner scanner(aSamples, nullptr);
        bool end = false;
        TStep step = TStep::Done;
        while (step == TStep::Done && !end)
            step = scanner.Step(p, e, true, end);
        sure = step == TStep::Done && end && std::size_t(e - p) >= nameSize + 3
               && std::memcmp(p + 2, name, nameSize) == 0;
        if (sure) {
            p += 2 + nameSize;
            space();
            sure = p < e && *p == '>';
            ++p;
            space();
            sure = sure && p == e;
        }
    }
    if (sure)
        return;
    // Any other form is parsed as the document it is.
    aSamples.Samples.clear();
    aSamples.Whole = false;
    pugi::xml_document document;
    if (!XmlLoadInPlace(document, aText, aSize))
        return;
    EchoDataBlocks::ReadSampleItems(document.document_element(), aSamples);
}

} // namespace EchoDataStream
