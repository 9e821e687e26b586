// The echo data file read as it comes off the disk: the forms a writer may give the maps' items are read straight
// from the bytes, anything else sends the load to the whole document, and either way the store, the count and the
// problem are those the load of the whole document gives; the reading gives the same answer whatever blocks the
// bytes come in.
#include "echo/EchoDataFileStream.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchomapInfoParams.h"
#include "platform/DateUtils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace EchoDataFileStreamTestFile {

namespace {

constexpr char kRoot[] = "EchoInfoStorageHolderSettingsDataBlock";

// A store with peaks, samples in every map (fractions and negative values among them), a threshold map and the
// measured distance.
void FillStore(TEchoInfoStorageHolder* aStore)
{
    aStore->EchoList()->SetDistValueUnit(QStringLiteral("m"), 45);
    for (int i = 0; i < 3; ++i)
        aStore->EchoList()->AddNewItem(1, 1.5 * (i + 1), QStringLiteral("m"), 45, -10.0 - i, QStringLiteral("dB"), 244,
                                       QString());
    const int counts[4] = {40, 30, 20, 10};
    for (int m = 0; m < 4; ++m) {
        TEchoMapItems* map = aStore->EchoMaps()->GetItem(m)->EchoMap();
        map->SetSampleTimeInUSec(m < 2 ? 97.65625 : 9.765625);
        map->SetDistValueUnit(QStringLiteral("m"), 45);
        for (int i = 0; i < counts[m]; ++i)
            map->AddNewItem(Word(101 * i + m), 0.0167 * i, -60.0 + i * 0.125);
    }
    aStore->ThresholdMap()->AddNewItem(1.5, QStringLiteral("m"), 45, -20.0, QStringLiteral("dB"), 244, 900, nullptr,
                                       2, 902, true, false);
    aStore->SetMDistValue(3.25);
    aStore->SetMDistValueUnitStr(QStringLiteral("m"));
    aStore->SetMDistValueUnitCode(45);
    aStore->SetMDistValueValid(true);
}

// Everything a load sets, down to each sample.
QString Describe(TEchoInfoStorageHolder* aStore)
{
    QStringList parts{QString::number(aStore->MDistValue()), QString::number(aStore->EchoList()->Count()),
                      QString::number(aStore->ThresholdMap()->Count()), aStore->LastLoadedModuleVersionStr()};
    for (int m = 0; m < aStore->EchoMaps()->Count(); ++m) {
        const TEchoMapItems* map = aStore->EchoMaps()->GetItem(m)->EchoMap();
        parts << map->DistUnitStr() << QString::number(map->SampleTimeInUSec());
        for (int i = 0; i < map->Count(); ++i) {
            const TEchoMapItem* s = map->GetItem(i);
            parts << QStringLiteral("%1/%2/%3/%4/%5")
                         .arg(s->ADValue())
                         .arg(s->DistValue(), 0, 'g', 17)
                         .arg(s->AmplValue(), 0, 'g', 17)
                         .arg(s->Negativ())
                         .arg(s->DistValueValid());
        }
    }
    return parts.join(u'|');
}

QByteArray Saved(bool aEncoded)
{
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    FillStore(store.get());
    return store->SaveToBytes(aEncoded);
}

// The content of the LF map's "ItemsData".
QByteArray& LFItems(QByteArray& aBytes, const std::function<void(QByteArray&)>& aEdit)
{
    const qsizetype block = aBytes.indexOf("<LFEchoMapData");
    const qsizetype from = aBytes.indexOf('>', aBytes.indexOf("<ItemsData", block)) + 1;
    const qsizetype to = aBytes.indexOf("</ItemsData>", from);
    QByteArray items = aBytes.mid(from, to - from);
    aEdit(items);
    aBytes.replace(from, to - from, items);
    return aBytes;
}

EchoDataStream::TStreamRead ReadAsItComes(const QByteArray& aBytes, qsizetype aBlock)
{
    QBuffer buffer;
    buffer.setData(aBytes);
    buffer.open(QIODevice::ReadOnly);
    return EchoDataStream::ReadEchoDataStream(buffer, aBytes.size(), kRoot, true, {}, aBlock);
}

class EchoDataFileStreamTest : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    TScopedClock Clock{[] { return 46000.25; }};
};

} // namespace

// Files as the program and other writers give them, and damaged ones: read as they come where the pass reads their
// form, else whole; the load from the file gives what the load of the whole document gives, with and without the
// checksum check.
TEST_F(EchoDataFileStreamTest, AFileReadAsItComesLoadsAsItsWholeDocument)
{
    const QByteArray plain = Saved(false);
    const QByteArray encoded = Saved(true);
    ASSERT_TRUE(encoded.contains("&#13;\n"));
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        // Whether the pass reads its maps' items from the bytes (else the file is loaded whole).
        bool AsItComes;
        // Whether it loads with its checksum checked.
        bool Loads;
    };
    QByteArray copy;
    const auto edited = [&](const QByteArray& aBytes, const std::function<void(QByteArray&)>& aEdit) {
        copy = aBytes;
        return LFItems(copy, aEdit);
    };
    const TCase cases[] = {
        {"plain as written", plain, true, true},
        {"encoded as written", encoded, true, true},
        {"encoded, lines ending in a bare LF", QByteArray(encoded).replace("&#13;\n", "\n"), true, true},
        {"encoded, lines ending in a raw CR LF", QByteArray(encoded).replace("&#13;\n", "\r\n"), true, true},
        {"encoded, the CR as a hexadecimal reference", QByteArray(encoded).replace("&#13;", "&#xD;"), true, true},
        {"items with end tags of their own, single quotes and references",
         edited(plain,
                [](QByteArray& items) {
                    items.replace(" />", "></Item >").replace("ID=\"0\"", "ID='0'").replace("ADValue=\"101\"",
                                                                                           "ADValue=\"&#49;0&#x31;\"");
                }),
         true, true},
        // The checksum does not cover the names: a renamed end tag is damage only the names themselves tell.
        {"an item's end tag renamed",
         edited(plain,
                [](QByteArray& items) {
                    items.replace(" />", "></Item >");
                    items.replace(items.indexOf("</Item >", items.size() / 2), 8, "</Itex >");
                }),
         false, false},
        {"a map's end tag renamed", QByteArray(plain).replace("</ItemsData>", "</ItemsDatx>"), false, false},
        {"an encoded map's end tag renamed", QByteArray(encoded).replace("</ItemsData>", "</ItemsDatx>"), false,
         false},
        {"a value with a line end and a tab", edited(plain, [](QByteArray& items) {
             items.replace("Negative=\"false\"", "Negative=\"\tfalse\r\n\"");
         }), true, false},
        {"a comment among the items", edited(plain, [](QByteArray& items) { items.prepend("<!-- note -->"); }), false,
         true},
        {"text among the items", edited(plain, [](QByteArray& items) { items.append("text"); }), false, true},
        {"another element among the items", edited(plain, [](QByteArray& items) { items.append("<Other/>"); }), false,
         false},
        {"an item without its id", edited(plain, [](QByteArray& items) { items.replace("ID=\"3\" ", ""); }), true,
         false},
        {"a sample's value changed", edited(plain, [](QByteArray& items) { items.replace("ADValue=\"202\"", "ADValue=\"203\""); }),
         true, false},
        {"a map of nothing but white space", edited(plain, [](QByteArray& items) { items = "\n   "; }), true, false},
        {"an encoded text changed", edited(encoded, [](QByteArray& items) { items[10] = items[10] == 'A' ? 'B' : 'A'; }),
         true, false},
        {"an encoded text with a character Base64 has not",
         edited(encoded, [](QByteArray& items) { items.insert(10, '!'); }), false, false},
        {"an unknown reference in a value", edited(plain, [](QByteArray& items) {
             items.replace("ADValue=\"101\"", "ADValue=\"&x;\"");
         }), false, false},
        // Left in the skeleton, which then holds the items.
        {"items data with an attribute of another kind",
         QByteArray(encoded).replace("<ItemsData Encoded=\"true\">", "<ItemsData Encoded=\"true\" Note=\"x\">"), false,
         false},
        {"cut short among the items", plain.left(plain.indexOf("<Item", plain.indexOf("<SFEchoMapData")) + 20), false,
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const EchoDataStream::TStreamRead read = ReadAsItComes(c.Bytes, EchoDataStream::DefaultBlockSize);
        EXPECT_EQ(read.Outcome == EchoDataStream::TStreamRead::Read && !read.Maps.empty(), c.AsItComes);
        const QString path = Dir.filePath(QStringLiteral("case.dat"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
        for (const bool check : {true, false}) {
            for (const bool valuesOnly : {false, true}) {
                SCOPED_TRACE(check ? "checked" : "not checked");
                SCOPED_TRACE(valuesOnly ? "values only" : "full");
                TOwnedPtr<TEchoInfoStorageHolder> fromFile = CreateOwned<TEchoInfoStorageHolder>(nullptr);
                TOwnedPtr<TEchoInfoStorageHolder> whole = CreateOwned<TEchoInfoStorageHolder>(nullptr);
                const Integer loaded = valuesOnly ? fromFile->LoadOnlyValuesFromFile(path, check)
                                                  : fromFile->LoadFromFile(path, check);
                EXPECT_EQ(loaded, whole->LoadFromBytes(c.Bytes, check, valuesOnly));
                if (check) {
                    EXPECT_EQ(loaded > 0, c.Loads);
                }
                EXPECT_EQ(fromFile->LastLoadProblem(), whole->LastLoadProblem());
                EXPECT_EQ(fromFile->LastLoadedCRCIsError(), whole->LastLoadedCRCIsError());
                EXPECT_EQ(Describe(fromFile.get()), Describe(whole.get()));
            }
        }
    }
}

// The bytes coming in blocks of any size, down to single bytes, give the same skeleton, samples and sums. A file whose
// lines end in a raw CR LF is read at every block size up to its own, so that a CR stands at a block's end, with its
// LF in the next block, at every line end somewhere in the sweep.
TEST_F(EchoDataFileStreamTest, TheReadingGivesTheSameWhateverBlocksTheBytesComeIn)
{
    const QByteArray encoded = Saved(true);
    const QByteArray rawLines = QByteArray(encoded).replace("&#13;\n", "\r\n");
    ASSERT_NE(rawLines, encoded);
    const struct
    {
        const char* Name;
        QByteArray Bytes;
        bool EveryBlockSize;
    } cases[] = {{"plain", Saved(false), false}, {"encoded", encoded, false}, {"raw CR LF", rawLines, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray& bytes = c.Bytes;
        const EchoDataStream::TStreamRead once = ReadAsItComes(bytes, EchoDataStream::DefaultBlockSize);
        ASSERT_EQ(once.Outcome, EchoDataStream::TStreamRead::Read);
        ASSERT_EQ(once.Maps.size(), 4u);
        EXPECT_EQ(once.Maps[0].Samples.Samples.size(), 40u);
        // The maps' items, most of the file, are not in the skeleton.
        EXPECT_LT(once.Skeleton.size(), bytes.size() / 2);
        std::vector<qsizetype> blocks{1, 3, 97};
        if (c.EveryBlockSize) {
            blocks.clear();
            for (qsizetype block = 1; block <= bytes.size(); ++block)
                blocks.push_back(block);
        }
        int differing = 0;
        for (const qsizetype block : blocks) {
            const EchoDataStream::TStreamRead read = ReadAsItComes(bytes, block);
            bool same = read.Outcome == EchoDataStream::TStreamRead::Read && read.Skeleton == once.Skeleton
                        && read.Maps.size() == once.Maps.size();
            for (std::size_t m = 0; same && m < read.Maps.size(); ++m) {
                const auto& got = read.Maps[m];
                const auto& want = once.Maps[m];
                same = got.Sum == want.Sum && got.SumChars == want.SumChars
                       && got.Samples.Samples.size() == want.Samples.Samples.size();
                for (std::size_t i = 0; same && i < got.Samples.Samples.size(); ++i)
                    same = got.Samples.Samples[i].Ampl == want.Samples.Samples[i].Ampl
                           && got.Samples.Samples[i].AD == want.Samples.Samples[i].AD;
            }
            // Only the first few sizes that differ are named: one fault shows at many of them.
            if (!same && ++differing <= 5)
                ADD_FAILURE() << "blocks of " << block << " bytes read otherwise than the whole file";
        }
        EXPECT_EQ(differing, 0) << "of " << blocks.size() << " block sizes";
    }
}

} // namespace EchoDataFileStreamTestFile
