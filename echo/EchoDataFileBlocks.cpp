/*
 * Moves echo lists, echo maps, threshold maps, sibling links and the threshold descriptor between
 * objects and XML blocks. Writers put settings in attributes and rows in "ItemsData", optionally
 * encoded; readers check the required attributes before clearing the target, fill it inside an
 * update scope, and compare the rows taken with "RecordNumber". Big echo maps have a second path:
 * WriteEchoMap keeps the samples aside and leaves a mark, SpliceDeferredItems later prints them in
 * its place, and FeedDeferredItems then joins their checksum to the running one.
 */
#include "echo/EchoDataFileBlocks.h"

#include "echo/EchoDataFileStream.h"
#include "echo/EchoXmlValues.h"
#include "foundation/CRC32GeneratorV2.h"
#include "foundation/UpdateScope.h"
#include "platform/XmlDoc.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

using namespace EchoXml;

namespace EchoDataBlocks {

namespace {

// Progress callbacks are optional; calling an empty std::function would throw, so every step goes
// through this test.
void Step(const TItemStep& aStep)
{
    if (aStep)
        aStep();
}

// Adds "ItemsData" (with "Encoded" first when encoding) and writes one item per index through aWrite, which
// answers whether it wrote. Encodes the element at the end. The number written goes to aWritten.
template <class F>
bool WriteItems(pugi::xml_node aBlock, int aCount, bool aDataEncode, const TItemStep& aStep, F&& aWrite)
{
    // Relies on the caller having set "RecordNumber" to aCount already: that attribute is only
    // corrected here, not created.
    pugi::xml_node data = aBlock.append_child("ItemsData");
    if (aDataEncode)
        SetAttr(data, "Encoded", BoolText(true));
    int written = 0;
    for (int i = 0; i < aCount; ++i) {
        if (aWrite(data.append_child("Item"), i))
            ++written;
        Step(aStep);
    }
    // Encoding replaces the finished content as a whole, so it has to wait until the last item is
    // in place.
    if (aDataEncode && !EncodeXmlNodeData(data))
        return false;
    // An empty collection counts as success, because 0 of 0 were written; the failure below is for
    // a collection that had items and wrote none of them.
    if (written == aCount)
        return true;
    if (written == 0)
        return false;
    aBlock.attribute("RecordNumber").set_value(written);
    return true;
}

// The element holding the items of a block's "ItemsData": the element itself, or, when it says it is encoded,
// its decoded form in aDecoded (the file's element stays as it is). Null when "ItemsData" is missing, its
// "Encoded" does not read or its text does not decode.
pugi::xml_node ItemsOf(pugi::xml_node aBlock, TDecodedXml& aDecoded, bool aInPlace)
{
    // A returned node may live inside aDecoded, so the caller has to keep that object alive for as
    // long as it walks the items.
    pugi::xml_node data = aBlock.child("ItemsData");
    if (!data)
        return {};
    bool encoded = false;
    if (HasAttr(data, "Encoded") && !AttrBool(data, "Encoded", encoded))
        return {};
    if (!encoded)
        return data;
    // Decoding in place uses up the text held in the tree, so it suits callers that will not read
    // this element again.
    return aInPlace ? DecodeXmlNodeItemsInPlace(data, aDecoded) : DecodeXmlNodeItems(data, aDecoded);
}

// The "Item" children in document order; false at the first child that is not one with a readable id
// attribute. Text between the elements is layout.
template <class F>
bool ForEachItem(pugi::xml_node aData, const char* aIdName, F&& aRead)
{
    // The walk stops at the first bad child, but the items before it have already gone to aRead. A
    // caller therefore has to judge a false result together with what it has taken so far.
    for (pugi::xml_node child = aData.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        Integer id = 0;
        if (QLatin1String(child.name()) != QLatin1String("Item") || !AttrInt(child, aIdName, id))
            return false;
        if (!aRead(child, id))
            return false;
    }
    return true;
}

// The list-wide units of a block: the texts are required, a code that is missing is 0, one that does not
// read fails the block.
struct TBlockUnits
{
    QString Dist, Ampl;
    Byte DistCode = 0, AmplCode = 0;
};

// An attribute that is present with an empty text passes; only a missing one fails. On failure
// aUnits may be partly filled.
bool ReadUnits(pugi::xml_node aBlock, const char* aDist, const char* aDistCode, const char* aAmpl,
               const char* aAmplCode, TBlockUnits& aUnits)
{
    if (!HasAttr(aBlock, aDist) || !HasAttr(aBlock, aAmpl))
        return false;
    aUnits.Dist = AttrText(aBlock, aDist);
    aUnits.Ampl = AttrText(aBlock, aAmpl);
    if (HasAttr(aBlock, aDistCode) && !AttrByte(aBlock, aDistCode, aUnits.DistCode))
        return false;
    if (HasAttr(aBlock, aAmplCode) && !AttrByte(aBlock, aAmplCode, aUnits.AmplCode))
        return false;
    return true;
}

// The sampling data of a map block; what is missing or unreadable takes its default.
struct TSampling
{
    double SampleTime = 0.0;
    double SampleDist = 1.0;
    Byte SampleDistCode = 0;
};

TSampling ReadSampling(pugi::xml_node aBlock)
{
    TSampling s;
    // The attribute name has to stay spelled as WriteMapSettings writes it, or the value is
    // silently replaced by its default. After a failed read the default is stored again, so the
    // result does not depend on what the reader left behind.
    if (!AttrDouble(aBlock, "SampeTInUsec", s.SampleTime))
        s.SampleTime = 0.0;
    if (!AttrDouble(aBlock, "SampleDist", s.SampleDist))
        s.SampleDist = 1.0;
    if (!AttrByte(aBlock, "SampleDistUCode", s.SampleDistCode))
        s.SampleDistCode = 0;
    return s;
}

template <class TMap>
void WriteMapSettings(pugi::xml_node aBlock, TMap* aMap)
{
    // This is the count expected by readers. WriteItems lowers it later if fewer items were
    // written.
    SetAttr(aBlock, "RecordNumber", IntText(aMap->Count()));
    SetAttr(aBlock, "DistanceValueUnit", aMap->DistUnitStr());
    SetAttr(aBlock, "DistanceValueUnitCode", IntText(aMap->DistUnitCode()));
    SetAttr(aBlock, "AmplitudeValueUnit", aMap->AmplUnitStr());
    SetAttr(aBlock, "AmplitudeValueUnitCode", IntText(aMap->AmplUnitCode()));
    SetAttr(aBlock, "AutoUnitByUnitCodeOn", BoolText(aMap->AutoUnitDimByUnitCode()));
    SetAttr(aBlock, "SampeTInUsec", DoubleText(aMap->SampleTimeInUSec()));
    SetAttr(aBlock, "SampleDist", DoubleText(aMap->OneSampleDistanceValue()));
    SetAttr(aBlock, "SampleDistUCode", IntText(aMap->OneSampleDistanceValueUnitCode()));
    SetAttr(aBlock, "SampleDistValid", BoolText(aMap->OneSampleDistValid()));
    SetAttr(aBlock, "IndexOfSampleAtZeroDistance", IntText(aMap->IndexOfSampleAtZeroDistance()));
}

// Sets the map-wide units and sampling data with automatic unit texts off (they are given by the file).
template <class TMap>
void ApplyMapSettings(TMap* aMap, const TBlockUnits& aUnits, const TSampling& aSampling)
{
    // Must come before the unit setters, because points drop unit texts while automatic texts are
    // on. RestoreAutoUnits is the counterpart, and the caller has to remember the old state for
    // it.
    aMap->SetAutoUnitDimByUnitCode(false);
    aMap->SetDistValueUnit(aUnits.Dist, aUnits.DistCode);
    aMap->SetAmplValueUnit(aUnits.Ampl, aUnits.AmplCode);
    aMap->SetSampleTimeInUSec(aSampling.SampleTime);
    aMap->SetOneSampleDistanceValue(aSampling.SampleDist);
    aMap->SetOneSampleDistanceValueUnitCode(aSampling.SampleDistCode);
}

// After a block: the automatic-unit switch comes back, then the block's own when it reads.
template <class TMap>
void RestoreAutoUnits(pugi::xml_node aBlock, TMap* aMap, bool aBefore)
{
    // Setting the earlier state first gives a defined result for a block whose own switch is
    // missing or unreadable; such a block leaves the object as it was before reading.
    aMap->SetAutoUnitDimByUnitCode(aBefore);
    bool value = aBefore;
    if (AttrBool(aBlock, "AutoUnitByUnitCodeOn", value))
        aMap->SetAutoUnitDimByUnitCode(value);
}

// Reads an attribute with the function that fits T and falls back to the default when it is
// missing or unreadable. Types other than bool, Word and Integer end up at the double reader,
// which is why unit codes of type Byte are read with AttrByte elsewhere.
template <class T>
T AttrOr(pugi::xml_node aNode, const char* aName, T aDefault)
{
    T value = aDefault;
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>)
        ok = AttrBool(aNode, aName, value);
    else if constexpr (std::is_same_v<T, Word>)
        ok = AttrWord(aNode, aName, value);
    else if constexpr (std::is_same_v<T, Integer>)
        ok = AttrInt(aNode, aName, value);
    else
        ok = AttrDouble(aNode, aName, value);
    return ok ? value : aDefault;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Echo list

bool WriteEchoList(pugi::xml_node aBlock, TEchoListItems* aList, bool aDataEncode, const TItemStep& aStep)
{
    if (!aBlock || !aList)
        return false;
    SetAttr(aBlock, "RecordNumber", IntText(aList->Count()));
    SetAttr(aBlock, "DistanceUnit", aList->DistUnitStr());
    SetAttr(aBlock, "DistanceUnitCode", IntText(aList->DistUnitCode()));
    SetAttr(aBlock, "AmplitudeUnit", aList->AmplUnitStr());
    SetAttr(aBlock, "AmplitudeUnitCode", IntText(aList->AmplUnitCode()));
    SetAttr(aBlock, "SelectedPeak", IntText(aList->SelectedPeakIndex()));
    SetAttr(aBlock, "AutoUnitByUnitCodeOn", BoolText(aList->AutoUnitDimByUnitCode()));
    return WriteItems(aBlock, aList->Count(), aDataEncode, aStep, [aList](pugi::xml_node item, int i) {
        const TEchoListItem* row = aList->GetItem(i);
        // The list writes each row's own number as the id, whereas the maps write the position in
        // the map.
        SetAttr(item, "ID", IntText(row->NoIndex()));
        SetAttr(item, "DistanceValue", DoubleText(row->DistValue()));
        SetAttr(item, "AmplitudeValue", DoubleText(row->AmplValue()));
        SetAttr(item, "ExtraValue", DoubleText(row->ExtraValue()));
        SetAttr(item, "ExtraValue2", DoubleText(row->ExtraValue2()));
        SetAttr(item, "AmplADValue", IntText(row->AmplADValue()));
        return true;
    });
}

// Works in two stages. Everything up to the encoding check only reads, so a failure there leaves
// the list untouched. After that the list is cleared and filled, and a bad item ends the reading
// with false while the rows accepted before it remain.
bool ReadEchoList(pugi::xml_node aBlock, TEchoListItems* aList, const TItemStep& aStep, bool aTakeTexts)
{
    if (!aBlock || !aList)
        return false;
    Integer recordNumber = 0;
    Integer selectedPeak = -1;
    TBlockUnits units;
    if (!AttrInt(aBlock, "RecordNumber", recordNumber) || !AttrInt(aBlock, "SelectedPeak", selectedPeak)
        || !ReadUnits(aBlock, "DistanceUnit", "DistanceUnitCode", "AmplitudeUnit", "AmplitudeUnitCode", units))
        return false;
    if (!aBlock.child("ItemsData"))
        return false;
    bool encodedOk = true;
    // The switch is tested here although ItemsOf tests it again: an unreadable one must be found
    // before the list is cleared.
    if (pugi::xml_node data = aBlock.child("ItemsData"); HasAttr(data, "Encoded")) {
        bool encoded = false;
        encodedOk = AttrBool(data, "Encoded", encoded);
    }
    if (!encodedOk)
        return false;

    const bool autoBefore = aList->AutoUnitDimByUnitCode();
    int taken = 0;
    bool whole = false;
    {
        // The inner block closes this scope before the automatic-unit switch is restored, so the
        // rows are complete by then.
        TUpdateScope<TBaseTableItems> scope(aList);
        aList->Clear();
        aList->SetAutoUnitDimByUnitCode(false);
        aList->SetDistValueUnit(units.Dist, units.DistCode);
        aList->SetAmplValueUnit(units.Ampl, units.AmplCode);
        // Declared before the node that may point into it, and kept alive until the last item has
        // been read.
        TDecodedXml decoded;
        const pugi::xml_node data = ItemsOf(aBlock, decoded, aTakeTexts);
        if (data) {
            // Each row is built in a separate list and then offered to the real one, which may
            // turn it down. The rows carry complete data, units and validity before that decision
            // is made.
            TOwnedPtr<TEchoListItems> scratchList = CreateOwned<TEchoListItems>(nullptr);
            whole = ForEachItem(data, "ID", [&](pugi::xml_node item, Integer id) {
                TEchoListItem* row = scratchList->Add();
                row->SetNoIndex(id);
                row->SetDistValue(AttrOr<double>(item, "DistanceValue", 0.0));
                row->SetAmplValue(AttrOr<double>(item, "AmplitudeValue", 0.0));
                // Two defaults apply: an absent attribute means 0, while one that is present but
                // unreadable gives -1.
                row->SetExtraValue(HasAttr(item, "ExtraValue") ? AttrOr<double>(item, "ExtraValue", -1.0) : 0.0);
                row->SetExtraValue2(HasAttr(item, "ExtraValue2") ? AttrOr<double>(item, "ExtraValue2", -1.0) : 0.0);
                row->SetAmplADValue(AttrOr<Word>(item, "AmplADValue", 0));
                row->SetIndexSPeak(selectedPeak);
                row->SetDistUnit(units.Dist, units.DistCode);
                row->SetAmplUnit(units.Ampl, units.AmplCode);
                row->SetValueOkValid(true);
                if (aList->AddFromOtherItem(row))
                    ++taken;
                // Emptied after every row, so the scratch list holds a single row however long the
                // block is.
                scratchList->Clear();
                Step(aStep);
                return true;
            });
        }
    }
    RestoreAutoUnits(aBlock, aList, autoBefore);
    // Both conditions matter: a block announcing 5 rows of which 4 were accepted returns false,
    // though those 4 stay in the list.
    return whole && taken == recordNumber;
}

// ---------------------------------------------------------------------------------------------------------
// Echo maps

void WriteEchoMapWinInfo(pugi::xml_node aElement, const TEchoMapWinInfo* aInfo)
{
    SetAttr(aElement, "ValueOkValid", BoolText(aInfo->ValueOkValid()));
    SetAttr(aElement, "StartPozIndex", IntText(aInfo->StartPozIndex()));
    SetAttr(aElement, "WidthItemCount", IntText(aInfo->WidthItemCount()));
    SetAttr(aElement, "StartPozDist", DoubleText(aInfo->StartPozDist()));
    SetAttr(aElement, "WidthInDist", DoubleText(aInfo->WidthInDist()));
    SetAttr(aElement, "DistUnitCode", IntText(aInfo->DistUnitCode()));
    SetAttr(aElement, "Height", DoubleText(aInfo->Height()));
    SetAttr(aElement, "HeightUnitCode", IntText(aInfo->HeightUnitCode()));
}

// Only the element's name and a readable "ValueOkValid" are required. Other values fall back one
// by one, with -1 for the two index fields and 0 for distances and height.
bool ReadEchoMapWinInfo(pugi::xml_node aElement, TEchoMapWinInfo* aInfo)
{
    bool valid = false;
    if (!aElement || !aInfo || QLatin1String(aElement.name()) != QLatin1String("EchoMapWinInfoData")
        || !AttrBool(aElement, "ValueOkValid", valid))
        return false;
    Byte distCode = 0, heightCode = 0;
    // The results are not tested on purpose of the defaults: both codes start at 0, and a missing
    // attribute is no failure.
    AttrByte(aElement, "DistUnitCode", distCode);
    AttrByte(aElement, "HeightUnitCode", heightCode);
    TUpdateScope<TEchoMapWinInfo> scope(aInfo);
    aInfo->SetValueOkValid(valid);
    aInfo->SetStartPozIndex(AttrOr<Integer>(aElement, "StartPozIndex", -1));
    aInfo->SetWidthItemCount(AttrOr<Integer>(aElement, "WidthItemCount", -1));
    aInfo->SetStartPozDist(AttrOr<double>(aElement, "StartPozDist", 0.0));
    aInfo->SetWidthInDist(AttrOr<double>(aElement, "WidthInDist", 0.0));
    aInfo->SetDistUnitCode(distCode);
    aInfo->SetHeight(AttrOr<double>(aElement, "Height", 0.0));
    aInfo->SetHeightUnitCode(heightCode);
    return true;
}

namespace {

// How deep the element is printed: the document element is at 0.
int PrintDepth(pugi::xml_node aNode)
{
    // Starting at -1 makes the document element come out as 0. An element two levels below it
    // gives 2, from which WriteEchoMap derives its indentation.
    int depth = -1;
    for (pugi::xml_node n = aNode; n && n.type() != pugi::node_document; n = n.parent())
        ++depth;
    return depth;
}

using TChunkSink = std::function<bool(const char*, qsizetype)>;

// Output is handed on in pieces of about this size, so that a big file never sits whole in memory.
constexpr qsizetype kChunk = 64 * 1024;

// A piece being filled: characters are put straight at its end, with room for one more line beyond kChunk.
class TPiece
{
public:
    // The room beyond kChunk is what makes unchecked writing possible: a caller that flushes once
    // the piece is full starts each line below kChunk and can add up to aRoom characters.
    explicit TPiece(qsizetype aRoom) : FData(new char[std::size_t(kChunk + aRoom)]) {}

    char* End() { return FData.get() + FSize; }
    // No bound is tested here, so whoever writes must respect the room given to the constructor
    // and pass a pointer obtained from End.
    void SetEnd(char* aEnd) { FSize = aEnd - FData.get(); }
    bool Full() const { return FSize >= kChunk; }
    // Hands the piece to aSink (when there is one) and empties it.
    bool Flush(const TChunkSink* aSink)
    {
        // The piece is emptied even when the sink fails; the characters are not offered again, so
        // a false result has to end the output.
        const bool ok = !aSink || FSize == 0 || (*aSink)(FData.get(), FSize);
        FSize = 0;
        return ok;
    }

private:
    std::unique_ptr<char[]> FData;
    qsizetype FSize = 0;
};

template <std::size_t N>
char* PutText(char* aAt, const char (&aText)[N])
{
    // N counts the literal's closing zero, which is left out. The pieces carry no terminator, only
    // a size.
    std::memcpy(aAt, aText, N - 1);
    return aAt + N - 1;
}

char* PutBool(char* aAt, bool aValue)
{
    return aValue ? PutText(aAt, "true") : PutText(aAt, "false");
}

// The Base64 characters of every 12-bit half of a 3-byte group.
struct TBase64Pairs
{
    // One lookup yields two characters, so a group of three bytes needs two lookups instead of
    // four.
    char Pair[4096][2];
};

constexpr TBase64Pairs MakeBase64Pairs()
{
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    TBase64Pairs pairs{};
    // The upper six bits choose the first character and the lower six the second: index 65 is 1
    // and 1, hence "BB".
    for (int i = 0; i < 4096; ++i) {
        pairs.Pair[i][0] = kAlphabet[i >> 6];
        pairs.Pair[i][1] = kAlphabet[i & 63];
    }
    return pairs;
}

constexpr TBase64Pairs kBase64Pairs = MakeBase64Pairs();

// Base64 of a byte stream in lines of 76 characters (57 bytes), made once and handed on in two forms: to
// the file with "&#13;" LF before every line after the first, as the printer writes the text, and to the
// checksum with CR LF, as the text is.
class TBase64Lines
{
public:
    // Both sinks are kept by reference and must outlive this object. The room of 128 covers the
    // longest line: 6 characters of separator and 76 of Base64.
    TBase64Lines(const TChunkSink& aFile, const TChunkSink& aSum) : FFile(aFile), FSum(aSum), FFileOut(128), FSumOut(128)
    {
    }

    bool Add(const char* aData, qsizetype aSize)
    {
        const auto* in = reinterpret_cast<const unsigned char*>(aData);
        // Bytes left from the previous call are completed first. With 40 waiting and 100 arriving,
        // 17 finish that line, the next 57 are encoded straight from the input and 26 wait for the
        // following call.
        if (FPendingSize > 0) {
            const qsizetype take = std::min<qsizetype>(kLineBytes - FPendingSize, aSize);
            std::memcpy(FPending + FPendingSize, in, std::size_t(take));
            FPendingSize += int(take);
            in += take;
            aSize -= take;
            if (FPendingSize < kLineBytes)
                return true;
            FPendingSize = 0;
            if (!Line(FPending, kLineBytes))
                return false;
        }
        for (; aSize >= kLineBytes; in += kLineBytes, aSize -= kLineBytes)
            if (!Line(in, kLineBytes))
                return false;
        std::memcpy(FPending, in, std::size_t(aSize));
        FPendingSize = int(aSize);
        return true;
    }

    // Call this once, after the last Add. It is the one place where a line shorter than 57 bytes
    // is encoded, and the padding that may bring would end the Base64 text if more followed.
    bool Finish()
    {
        if (FPendingSize > 0 && !Line(FPending, FPendingSize))
            return false;
        FPendingSize = 0;
        return FlushBoth();
    }

private:
    // A multiple of three, so full lines consist of 19 whole groups and never need padding.
    static constexpr int kLineBytes = 57;

    bool Line(const unsigned char* aIn, int aSize)
    {
        char* file = FFileOut.End();
        char* sum = FSumOut.End();
        // The separator goes in front of a line, not behind it, so the text ends without a line
        // break.
        if (!FFirst) {
            file = PutText(file, "&#13;\n");
            sum = PutText(sum, "\r\n");
        }
        FFirst = false;
        // Marks where the encoded characters begin, after the separator. Only this part is common
        // to both forms and can be copied to the checksum.
        char* const from = file;
        int i = 0;
        for (; i + 3 <= aSize; i += 3) {
            // The bytes 4D 61 6E form 0x4D616E; its halves 0x4D6 and 0x16E give "TW" and "Fu".
            const unsigned v = (unsigned(aIn[i]) << 16) | (unsigned(aIn[i + 1]) << 8) | aIn[i + 2];
            std::memcpy(file, kBase64Pairs.Pair[v >> 12], 2);
            std::memcpy(file + 2, kBase64Pairs.Pair[v & 4095], 2);
            file += 4;
        }
        // One or two bytes remain, and missing ones count as zero bits. A single 4D becomes
        // "TQ==", the pair 4D 61 becomes "TWE=".
        if (i < aSize) {
            const bool two = i + 1 < aSize;
            const unsigned v = (unsigned(aIn[i]) << 16) | (two ? unsigned(aIn[i + 1]) << 8 : 0u);
            std::memcpy(file, kBase64Pairs.Pair[v >> 12], 2);
            file[2] = two ? kBase64Pairs.Pair[v & 4095][0] : '=';
            file[3] = '=';
            file += 4;
        }
        std::memcpy(sum, from, std::size_t(file - from));
        FSumOut.SetEnd(sum + (file - from));
        FFileOut.SetEnd(file);
        // Testing the file piece is enough. Both are flushed together and the checksum's separator
        // is shorter, so its piece is never the fuller one.
        return !FFileOut.Full() || FlushBoth();
    }

    bool FlushBoth()
    {
        // Each flush runs before the results are combined, so a failing sink does not leave the
        // other piece behind.
        const bool file = FFileOut.Flush(&FFile);
        const bool sum = FSumOut.Flush(&FSum);
        return file && sum;
    }

    const TChunkSink& FFile;
    const TChunkSink& FSum;
    TPiece FFileOut;
    TPiece FSumOut;
    unsigned char FPending[kLineBytes];
    int FPendingSize = 0;
    bool FFirst = true;
};

// Item lines being printed: the lines and the values the checksum takes are gathered in pieces and handed
// to their sinks (the values only when there is a sink for them).
class TItemLines
{
public:
    // The indentation is kept by reference and has to outlive the object. Its length is added to
    // the line room, since it is repeated on every line.
    TItemLines(const TChunkSink* aLines, const TChunkSink* aValues, const QByteArray& aIndent)
        : FLinesSink(aLines), FValuesSink(aValues), FIndent(aIndent), FLines(aIndent.size() + kItemRoom),
          FValues(aValues ? kItemRoom : 0)
    {
    }

    // One sample's line. Attribute values of ours (digits, signs, letters) need no escaping.
    bool Add(int aId, const TDeferredItems::TSample& aSample)
    {
        // The line is written straight into the piece while the borders of each value are noted.
        // The checksum part is then copied from those borders, so every number is formatted once
        // and both outputs agree. Names, order and spacing have to match what the tree path of
        // WriteEchoMap prints.
        char* line = FLines.End();
        std::memcpy(line, FIndent.constData(), std::size_t(FIndent.size()));
        line += FIndent.size();
        char* values[7];
        line = PutText(line, "<Item ID=\"");
        values[0] = line;
        // Twelve characters are enough for any 32-bit int, whose longest text has eleven.
        line = std::to_chars(line, line + 12, aId).ptr;
        values[1] = line;
        line = PutText(line, "\" Negative=\"");
        values[2] = line;
        line = PutBool(line, aSample.Negative);
        values[3] = line;
        line = PutText(line, "\" ADValue=\"");
        const char* adFrom = line;
        line = std::to_chars(line, line + 8, unsigned(aSample.AD)).ptr;
        const char* adTo = line;
        line = PutText(line, "\" DistanceValue=\"");
        const char* distFrom = line;
        line = EchoXml::PutDoubleText(line, aSample.Dist);
        const char* distTo = line;
        line = PutText(line, "\" DistanceValueValid=\"");
        const char* validFrom = line;
        line = PutBool(line, aSample.DistValid);
        const char* validTo = line;
        line = PutText(line, "\" AmplitudeValue=\"");
        const char* amplFrom = line;
        line = EchoXml::PutDoubleText(line, aSample.Ampl);
        const char* amplTo = line;
        line = PutText(line, "\" />\n");
        FLines.SetEnd(line);
        // The values are joined without separators and in attribute order: sample 0, not negative,
        // with A/D 100 begins "0false100". Changing the order changes the checksum.
        if (FValuesSink) {
            char* value = FValues.End();
            const auto put = [&value](const char* aFrom, const char* aTo) {
                std::memcpy(value, aFrom, std::size_t(aTo - aFrom));
                value += aTo - aFrom;
            };
            put(values[0], values[1]);
            put(values[2], values[3]);
            put(adFrom, adTo);
            put(distFrom, distTo);
            put(validFrom, validTo);
            put(amplFrom, amplTo);
            FValues.SetEnd(value);
        }
        // The values are part of the line, so their piece fills more slowly and needs no test of
        // its own.
        return !FLines.Full() || Flush();
    }

    bool Flush()
    {
        const bool lines = FLines.Flush(FLinesSink);
        const bool values = FValues.Flush(FValuesSink);
        return lines && values;
    }

private:
    // More than the longest line of a sample takes after its indentation.
    static constexpr qsizetype kItemRoom = 256;

    const TChunkSink* FLinesSink;
    const TChunkSink* FValuesSink;
    const QByteArray& FIndent;
    TPiece FLines;
    TPiece FValues;
};

// The lines of the kept samples, with a step per sample.
bool PrintSamples(const TDeferredItems& aDeferred, TItemLines& aLines, const TItemStep& aStep)
{
    // The position in the vector is the id that gets printed, so the samples must stay in map
    // order.
    const int count = int(aDeferred.Samples.size());
    for (int i = 0; i < count; ++i) {
        if (!aLines.Add(i, aDeferred.Samples[std::size_t(i)]))
            return false;
        Step(aStep);
    }
    // Hands on the last, partly filled pieces; without it the end of the map would be lost.
    return aLines.Flush();
}

// In one pass: the text between the element's tags as printed, handed to aSink, and the part the checksum
// walk takes from the element (its attribute values, then its items' values or its text), summed into
// aDeferred.
bool ProduceDeferred(TDeferredItems& aDeferred, const TChunkSink& aSink, const TItemStep& aStep)
{
    // Reset at the start, so producing the same element again does not add to an earlier result.
    // The sum has to begin at 0 for FeedDeferredItems to combine it.
    aDeferred.Sum = 0;
    aDeferred.SumChars = 0;
    const TChunkSink sum = [&aDeferred](const char* aData, qsizetype aSize) {
        aDeferred.Sum = TCRC32Core::ReCountCRCLatin1(aData, std::size_t(aSize), aDeferred.Sum);
        aDeferred.SumChars += quint64(aSize);
        return true;
    };
    // Plain items go to the file as they are, and only their values enter the checksum. The
    // leading line feed follows the opening tag, and the closing indentation stands before the end
    // tag, which is already in the printed text.
    if (!aDeferred.Encoded) {
        TItemLines lines(&aSink, &sum, aDeferred.ItemIndent);
        return aSink("\n", 1) && PrintSamples(aDeferred, lines, aStep)
               && aSink(aDeferred.CloseIndent.constData(), aDeferred.CloseIndent.size());
    }
    // The element's "Encoded" value, then its text: the element's own XML without its attributes, printed on
    // its own, as the encoding takes it.
    sum("true", 4);
    // For an encoded element the checksum takes the Base64 text itself, so this object feeds both
    // the file and the sum.
    TBase64Lines base64(aSink, sum);
    const TChunkSink toBase64 = [&base64](const char* aData, qsizetype aSize) { return base64.Add(aData, aSize); };
    // The encoded text is a small document of its own with "ItemsData" at depth 0, so its items
    // are indented by one level wherever the block sits in the file.
    static const QByteArray kIndent = QByteArrayLiteral("  ");
    // No sink for the values here: summing them as well would count the samples twice.
    TItemLines lines(&toBase64, nullptr, kIndent);
    // The lengths 12 and 13 are the characters of the literals with their line feed, and must be
    // changed along with them. Finish comes last, after the end tag has been added.
    return base64.Add("<ItemsData>\n", 12) && PrintSamples(aDeferred, lines, aStep)
           && base64.Add("</ItemsData>\n", 13) && base64.Finish();
}

} // namespace

// Writes the map's settings and window information, then its samples in one of two ways. With
// aDeferred and at least one sample they are copied and a mark stands in the tree; otherwise they
// become elements at once. An empty map therefore leaves aDeferred untouched. In the deferred case
// aStep is not called here but while the samples are printed.
bool WriteEchoMap(pugi::xml_node aBlock, TEchoMapsItem* aMember, bool aDataEncode, const TItemStep& aStep,
                  TDeferredItems* aDeferred)
{
    if (!aBlock || !aMember)
        return false;
    TEchoMapItems* map = aMember->EchoMap();
    SetAttr(aBlock, "EMapID", IntText(aMember->EItemID()));
    SetAttr(aBlock, "EMapCaptionName", aMember->CaptionName());
    SetAttr(aBlock, "UplDwlChecked", BoolText(map->UplDwlChecked()));
    WriteMapSettings(aBlock, map);
    WriteEchoMapWinInfo(aBlock.append_child("EchoMapWinInfoData"), map->EchoMapWinInfo());
    if (aDeferred && map->Count() > 0) {
        pugi::xml_node data = aBlock.append_child("ItemsData");
        if (aDataEncode)
            SetAttr(data, "Encoded", BoolText(true));
        // The element must already hang in its final place, because the depth is counted through
        // its parents.
        const int depth = PrintDepth(data);
        aDeferred->Data = data;
        aDeferred->Encoded = aDataEncode;
        // Two spaces for each level: at depth 2 the items get 6 and the end tag gets 4.
        aDeferred->ItemIndent = QByteArray(2 * (depth + 1), ' ');
        aDeferred->CloseIndent = QByteArray(2 * depth, ' ');
        aDeferred->Sum = 0;
        aDeferred->SumChars = 0;
        // The values are taken now: the printing later reads only these.
        const int count = map->Count();
        // Into the room the vector has already (a store keeps it from save to save).
        aDeferred->Samples.clear();
        aDeferred->Samples.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            const TEchoMapItem* sample = map->GetItem(i);
            aDeferred->Samples.push_back({sample->DistValue(), sample->AmplValue(), sample->ADValue(),
                                          sample->Negativ(), sample->DistValueValid()});
        }
        // The mark has to be filled in by the caller beforehand. It stands as the element's only
        // text, which is the form SpliceDeferredItems searches for.
        return data.text().set(aDeferred->Mark.constData());
    }
    return WriteItems(aBlock, map->Count(), aDataEncode, aStep, [map](pugi::xml_node item, int i) {
        const TEchoMapItem* sample = map->GetItem(i);
        // These attributes, in this order, are repeated by TItemLines; a change here needs the
        // same change there.
        SetAttr(item, "ID", IntText(i));
        SetAttr(item, "Negative", BoolText(sample->Negativ()));
        SetAttr(item, "ADValue", IntText(sample->ADValue()));
        SetAttr(item, "DistanceValue", DoubleText(sample->DistValue()));
        SetAttr(item, "DistanceValueValid", BoolText(sample->DistValueValid()));
        SetAttr(item, "AmplitudeValue", DoubleText(sample->AmplValue()));
        return true;
    });
}

Cardinal FeedDeferredItems(const TDeferredItems& aDeferred, Cardinal aCRC)
{
    // Each character is two bytes.
    return TCRC32Core::ShiftCRC(aCRC, 2 * aDeferred.SumChars) ^ aDeferred.Sum;
}

// Copies the printed document to aSink and puts the real items where each mark stands. The entries
// must be in document order, since every search starts behind the previous mark. A missing mark or
// a failing sink returns false, by which time earlier parts have already been handed on.
bool SpliceDeferredItems(const QByteArray& aPrinted, std::vector<TDeferredItems>& aDeferred,
                         const std::function<bool(const char*, qsizetype)>& aSink, const TItemStep& aStep,
                         const std::function<void(const TDeferredItems&, bool)>& aAround)
{
    qsizetype from = 0;
    for (TDeferredItems& d : aDeferred) {
        // Text and attribute values in the tree have their '<' escaped, so only the element's own text
        // followed by its end tag prints as this.
        const QByteArray marked = ">" + d.Mark + "</ItemsData>";
        // The match begins at the '>' of the opening tag, hence the + 1 below: the tag is passed
        // on complete and the mark is not.
        const qsizetype at = aPrinted.indexOf(marked, from);
        if (at < 0 || !aSink(aPrinted.constData() + from, at + 1 - from))
            return false;
        // The callback surrounds the production and is also called afterwards when that failed, so
        // anything begun in the first call can be ended in the second.
        if (aAround)
            aAround(d, true);
        const bool produced = ProduceDeferred(d, aSink, aStep);
        if (aAround)
            aAround(d, false);
        if (!produced)
            return false;
        // Skips only the mark. The end tag stays in the remaining text and goes out with the next
        // stretch.
        from = at + 1 + d.Mark.size();
    }
    return aSink(aPrinted.constData() + from, aPrinted.size() - from);
}

// Fills aSamples from either form of "ItemsData". The result starts out empty and not whole, so
// every early return already means failure. An encoded element is decoded and parsed from its
// bytes, a plain one is walked as a tree.
void ReadMapSamples(pugi::xml_node aData, bool aTakeTexts, TMapSamples& aSamples)
{
    aSamples.Samples.clear();
    aSamples.Whole = false;
    bool encoded = false;
    if (!aData || (HasAttr(aData, "Encoded") && !AttrBool(aData, "Encoded", encoded)))
        return;
    if (encoded) {
        // The decoded text's items are read from its bytes: a map of tens of thousands of samples makes no tree.
        if (!IsTextElement(aData))
            return;
        if (aTakeTexts) {
            // The decoded bytes overwrite the text inside the tree, which saves a second buffer
            // for a large map. Base64 shrinks when decoded, so the result fits, but the element's
            // original text is gone afterwards.
            char* text = const_cast<char*>(aData.first_child().value());
            char* const end = DecodeBase64InPlace(text, qsizetype(std::strlen(text)));
            // A null end means the text did not decode; the result then stays empty and not whole.
            if (end)
                EchoDataStream::ReadDecodedItems(text, end - text, aSamples);
        } else {
            QByteArray bytes;
            if (DecodeBase64Lines(QByteArray(aData.text().get()), bytes))
                EchoDataStream::ReadDecodedItems(bytes.data(), bytes.size(), aSamples);
        }
        return;
    }
    ReadSampleItems(aData, aSamples);
}

// A missing parent gives no samples and not whole. After a bad item the samples before it are
// kept, with Whole false to tell the caller.
void ReadSampleItems(pugi::xml_node aParent, TMapSamples& aSamples)
{
    aSamples.Samples.clear();
    aSamples.Whole = aParent && ForEachItem(aParent, "ID", [&](pugi::xml_node item, Integer) {
        // The values are assigned by position, so their order must follow the fields of the sample
        // type, as in WriteEchoMap.
        aSamples.Samples.push_back({AttrOr<double>(item, "DistanceValue", 0.0), AttrOr<double>(item, "AmplitudeValue", 0.0),
                                    AttrOr<Word>(item, "ADValue", 0), AttrOr<bool>(item, "Negative", false),
                                    AttrOr<bool>(item, "DistanceValueValid", false)});
        return true;
    });
}

// Restores one map from its block. Samples may come ready-made through aRead, in which case the
// items are not read here, although "ItemsData" must still be present. The map is cleared only
// after the required attributes have been checked.
bool ReadEchoMap(pugi::xml_node aBlock, TEchoMapsItem* aMember, const TItemStep& aStep, bool aTakeTexts,
                 const TMapSamples* aRead)
{
    if (!aBlock || !aMember)
        return false;
    Integer mapId = 0;
    if (!AttrInt(aBlock, "EMapID", mapId))
        return false;
    TEchoMapItems* map = aMember->EchoMap();
    {
        // Identity and caption are applied before the remaining checks, so a block that fails
        // later still leaves the member with its new id while its old samples stay.
        TUpdateScope<TEchoMapsItem> scope(aMember);
        aMember->SetEItemID(mapId);
        aMember->SetCaptionName(AttrText(aBlock, "EMapCaptionName"));
        map->SetUplDwlChecked(AttrOr<bool>(aBlock, "UplDwlChecked", false));
    }
    Integer recordNumber = 0;
    TBlockUnits units;
    if (!AttrInt(aBlock, "RecordNumber", recordNumber)
        || !ReadUnits(aBlock, "DistanceValueUnit", "DistanceValueUnitCode", "AmplitudeValueUnit",
                      "AmplitudeValueUnitCode", units)
        || !aBlock.child("ItemsData"))
        return false;
    if (pugi::xml_node data = aBlock.child("ItemsData"); HasAttr(data, "Encoded")) {
        bool encoded = false;
        if (!AttrBool(data, "Encoded", encoded))
            return false;
    }
    const bool autoBefore = map->AutoUnitDimByUnitCode();
    int taken = 0;
    bool whole = false;
    {
        TUpdateScope<TBaseItems> scope(map);
        map->Clear();
        // Runs after Clear and before the first sample is added, so the map-wide units are in
        // force when the samples arrive.
        ApplyMapSettings(map, units, ReadSampling(aBlock));
        TMapSamples own;
        if (!aRead)
            ReadMapSamples(aBlock.child("ItemsData"), aTakeTexts, own);
        const TMapSamples& read = aRead ? *aRead : own;
        // A map has tens of thousands of samples and takes every one it is given: each is filled in its place,
        // inside one update of it, with what a copy of a sample read on its own would hold.
        for (const TSample& s : read.Samples) {
            TEchoMapItem* sample = map->Add();
            {
                // Seven setters run for each sample; the scope makes them one update instead of
                // several reports for every one of them.
                TUpdateScope<TEchoMapItem> sampleScope(sample);
                sample->SetADValue(s.AD);
                sample->SetDistValue(s.Dist);
                sample->SetDistValueValid(s.DistValid);
                sample->SetAmplValue(s.Ampl);
                sample->SetNegativ(s.Negative);
                sample->SetDistUnit(units.Dist, units.DistCode);
                sample->SetAmplUnit(units.Ampl, units.AmplCode);
            }
            ++taken;
            Step(aStep);
        }
        whole = read.Whole;
        // Missing or unreadable window information does not fail the block. The window is only
        // marked invalid.
        if (!ReadEchoMapWinInfo(aBlock.child("EchoMapWinInfoData"), map->EchoMapWinInfo()))
            map->EchoMapWinInfo()->SetValueOkValid(false);
    }
    RestoreAutoUnits(aBlock, map, autoBefore);
    return whole && taken == recordNumber;
}

// ---------------------------------------------------------------------------------------------------------
// Threshold maps

bool WriteThresholdMap(pugi::xml_node aBlock, TThresholdMapItems* aMap, bool aDataEncode, const TItemStep& aStep)
{
    if (!aBlock || !aMap)
        return false;
    // Threshold maps carry their own identity attributes, while the unit and sampling attributes
    // come from the routine shared with echo maps and are read back by the same helpers.
    SetAttr(aBlock, "THMapID", IntText(aMap->TresholdMapID()));
    SetAttr(aBlock, "THMapCaptionName", aMap->CaptionName());
    SetAttr(aBlock, "UplDwlChecked", BoolText(aMap->UplDwlChecked()));
    SetAttr(aBlock, "ShowInhibitItems", BoolText(aMap->ShowInhibitItems()));
    WriteMapSettings(aBlock, aMap);
    return WriteItems(aBlock, aMap->Count(), aDataEncode, aStep, [aMap](pugi::xml_node item, int i) {
        TThresholdMapItem* p = aMap->GetItem(i);
        SetAttr(item, "ID", IntText(i));
        SetAttr(item, "ADValue", IntText(p->ADValue()));
        SetAttr(item, "DistanceValue", DoubleText(p->DistValue()));
        SetAttr(item, "DistanceValueValid", BoolText(p->DistValueValid()));
        SetAttr(item, "AmplitudeValue", DoubleText(p->AmplValue()));
        SetAttr(item, "TrSeItemID", IntText(p->ThreholdSettingsItemID()));
        SetAttr(item, "Visible", BoolText(p->Visible()));
        SetAttr(item, "GroupID", IntText(p->GroupID()));
        SetAttr(item, "TypeID", IntText(p->TypeID()));
        SetAttr(item, "EditableThisPoint", BoolText(p->EditableThisPoint()));
        SetAttr(item, "XAxisCheckOn", BoolText(p->XAxisCheckOn()));
        SetAttr(item, "XAxisMovableMinValue", DoubleText(p->XAxisMovableMinValue()));
        SetAttr(item, "XAxisMovableMaxValue", DoubleText(p->XAxisMovableMaxValue()));
        SetAttr(item, "YAxisCheckOn", BoolText(p->YAxisCheckOn()));
        SetAttr(item, "YAxisMovableMinValue", DoubleText(p->YAxisMovableMinValue()));
        SetAttr(item, "YAxisMovableMaxValue", DoubleText(p->YAxisMovableMaxValue()));
        SetAttr(item, "Locked", BoolText(p->Locked()));
        return true;
    });
}

// Proceeds like ReadEchoList: checks first, then clearing, then points built in a scratch map and
// offered one by one. Nothing is changed when a check fails; after clearing, a false result can
// leave a partly filled map.
bool ReadThresholdMap(pugi::xml_node aBlock, TThresholdMapItems* aMap, const TItemStep& aStep, bool aTakeTexts)
{
    if (!aBlock || !aMap)
        return false;
    Integer recordNumber = 0;
    TBlockUnits units;
    if (!AttrInt(aBlock, "RecordNumber", recordNumber)
        || !ReadUnits(aBlock, "DistanceValueUnit", "DistanceValueUnitCode", "AmplitudeValueUnit",
                      "AmplitudeValueUnitCode", units)
        || !aBlock.child("ItemsData"))
        return false;
    if (pugi::xml_node data = aBlock.child("ItemsData"); HasAttr(data, "Encoded")) {
        bool encoded = false;
        if (!AttrBool(data, "Encoded", encoded))
            return false;
    }
    const bool autoBefore = aMap->AutoUnitDimByUnitCode();
    int taken = 0;
    bool whole = false;
    {
        TUpdateScope<TBaseItems> scope(aMap);
        aMap->Clear();
        ApplyMapSettings(aMap, units, ReadSampling(aBlock));
        aMap->SetTresholdMapID(AttrOr<Integer>(aBlock, "THMapID", -1));
        aMap->SetCaptionName(AttrText(aBlock, "THMapCaptionName"));
        aMap->SetUplDwlChecked(AttrOr<bool>(aBlock, "UplDwlChecked", false));
        aMap->SetShowInhibitItems(AttrOr<bool>(aBlock, "ShowInhibitItems", false));
        // The decoded document is declared in the condition, so it lives for the whole branch in
        // which its nodes are used.
        if (TDecodedXml decoded; const pugi::xml_node data = ItemsOf(aBlock, decoded, aTakeTexts)) {
            TOwnedPtr<TThresholdMapItems> scratchMap = CreateOwned<TThresholdMapItems>(nullptr);
            whole = ForEachItem(data, "ID", [&](pugi::xml_node item, Integer) {
                TThresholdMapItem* p = scratchMap->Add();
                // A point without this attribute is shown, unlike the other switches here, which
                // default to false. Missing ids become -1.
                p->SetVisible(AttrOr<bool>(item, "Visible", true));
                p->SetADValue(AttrOr<Word>(item, "ADValue", 0));
                p->SetDistValue(AttrOr<double>(item, "DistanceValue", 0.0));
                p->SetDistValueValid(AttrOr<bool>(item, "DistanceValueValid", false));
                p->SetAmplValue(AttrOr<double>(item, "AmplitudeValue", 0.0));
                p->SetThreholdSettingsItemID(AttrOr<Integer>(item, "TrSeItemID", -1));
                p->SetGroupID(AttrOr<Integer>(item, "GroupID", -1));
                p->SetTypeID(AttrOr<Integer>(item, "TypeID", -1));
                p->SetLocked(AttrOr<bool>(item, "Locked", false));
                p->SetDistUnit(units.Dist, units.DistCode);
                p->SetAmplUnit(units.Ampl, units.AmplCode);
                // A point that is not accepted is left out of the count, so the comparison with
                // "RecordNumber" at the end fails.
                if (aMap->AddFromOtherItem(p))
                    ++taken;
                scratchMap->Clear();
                Step(aStep);
                return true;
            });
        }
    }
    RestoreAutoUnits(aBlock, aMap, autoBefore);
    return whole && taken == recordNumber;
}

// ---------------------------------------------------------------------------------------------------------
// Siblings and descriptor

bool WriteSiblings(pugi::xml_node aBlock, TEchoMapsItems* aSet)
{
    if (!aBlock || !aSet)
        return false;
    // Written as 0 to put the attribute in place; the true number is known only after the loop.
    SetAttr(aBlock, "RecordNumber", IntText(0));
    int written = 0;
    for (int i = 0; i < aSet->Count(); ++i) {
        const TEchoMapItems* sibling = aSet->GetItem(i)->EchoMap()->SiblingEchoMapItems();
        if (!sibling)
            continue;
        // The link is stored as the id of the member that owns the sibling map, found by comparing
        // addresses. It stays -1 when no member of this set owns that map.
        Integer siblingId = -1;
        for (int j = 0; j < aSet->Count(); ++j)
            if (aSet->GetItem(j)->EchoMap() == sibling) {
                siblingId = aSet->GetItem(j)->EItemID();
                break;
            }
        pugi::xml_node item = aBlock.append_child("Item");
        // Numbered from 1 over the links, not over the maps: if only the third of three maps has a
        // sibling, its item has ID 1.
        SetAttr(item, "ID", IntText(++written));
        SetAttr(item, "EMapID", IntText(aSet->GetItem(i)->EItemID()));
        SetAttr(item, "SiblingID", IntText(siblingId));
    }
    aBlock.attribute("RecordNumber").set_value(written);
    return true;
}

// Tolerant where the other readers are strict: an item with a missing or unreadable attribute is
// passed over, and the count is only checked for being readable, not compared. Links name maps by
// id, so the maps must have received their ids first.
bool ReadSiblings(pugi::xml_node aBlock, TEchoMapsItems* aSet)
{
    if (!aBlock || !aSet)
        return false;
    Integer recordNumber = 0;
    if (HasAttr(aBlock, "RecordNumber") && !AttrInt(aBlock, "RecordNumber", recordNumber))
        return false;
    TUpdateScope<TEchoMapsItems> scope(aSet);
    for (pugi::xml_node item = aBlock.child("Item"); item; item = item.next_sibling("Item")) {
        Integer id = 0, mapId = 0, siblingId = 0;
        if (!AttrInt(item, "ID", id) || !AttrInt(item, "EMapID", mapId) || !AttrInt(item, "SiblingID", siblingId)
            || id == -1)
            continue;
        aSet->SetItemSibling(mapId, siblingId);
    }
    return true;
}

// Without a descriptor the block records a count of 0 and no data element. ReadDescriptor answers
// false for such a block, as it needs that element.
bool WriteDescriptor(pugi::xml_node aBlock, TBaseThresholdCurveDescriptorSettings* aDescriptor, bool aDataEncode)
{
    if (!aBlock)
        return false;
    pugi::xml_node inner = aBlock.append_child("ThresholdCurveDescriptorSettings");
    if (!aDescriptor) {
        SetAttr(inner, "DataCount", IntText(0));
        return true;
    }
    // The count covers main and mask points of both the calibration and the user set.
    int points = 0;
    for (const TSetType type : {tSType_CalSet, tSType_UserSet}) {
        const TTHSettingsType* set = aDescriptor->SettingsSet(type);
        points += set->MainThresholdSettings()->ThresholdSettingsItems()->Count()
                  + set->MaskThresholdSettings()->ThresholdSettingsItems()->Count();
    }
    SetAttr(inner, "DataCount", IntText(points));
    // The switch sits on the settings element here, not on the encoded element itself as with
    // "ItemsData"; ReadDescriptor looks for it in the same place.
    if (aDataEncode)
        SetAttr(inner, "Encoded", BoolText(true));
    pugi::xml_node data = inner.append_child("ThCDSettingsData");
    if (!aDescriptor->GetThresholdCurveDescriptorSettingsInXmlNode(data, AllSetTypes))
        return false;
    // Encoding comes after the descriptor has filled the element, and its result decides the
    // outcome only when encoding was asked for.
    return !aDataEncode || EncodeXmlNodeData(data);
}

// Checks the attributes, decodes if needed, then leaves the content to the descriptor. "DataCount"
// has to be readable but is not compared with the points loaded.
bool ReadDescriptor(pugi::xml_node aBlock, TBaseThresholdCurveDescriptorSettings* aDescriptor)
{
    if (!aBlock || !aDescriptor)
        return false;
    const pugi::xml_node inner = aBlock.child("ThresholdCurveDescriptorSettings");
    Integer dataCount = 0;
    bool encoded = false;
    if (!inner || !AttrInt(inner, "DataCount", dataCount)
        || (HasAttr(inner, "Encoded") && !AttrBool(inner, "Encoded", encoded)))
        return false;
    pugi::xml_node data = inner.child("ThCDSettingsData");
    // Decoding works on the element in the tree, and that same element is loaded below, so it has
    // to succeed first. Up to here the descriptor is unchanged.
    if (!data || (encoded && !DecodeXmlNodeData(data)))
        return false;
    TUpdateScope<TBaseThresholdCurveDescriptorSettings> scope(aDescriptor);
    return aDescriptor->LoadThresholdCurveDescriptorSettingsFromXmlNode(data, false);
}

} // namespace EchoDataBlocks
