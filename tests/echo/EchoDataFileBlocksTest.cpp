// The item blocks of the echo data file: each list written plain and encoded reads back the same, and a
// damaged block is refused as its kind says.
#include "echo/EchoDataFileBlocks.h"

#include "echo/EchoXmlValues.h"
#include "foundation/CRC32GeneratorV2.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <limits>
#include <random>

// The file's own names, apart from those of the files compiled with it.
namespace EchoDataFileBlocksTestFile {

namespace {

using namespace EchoDataBlocks;

// Builds three rows with distances 1.5, 3.0 and 4.5 m, amplitudes -10, -11 and -12 dB, extra
// values 0, 0.5 and 1.0 and AD values 1000 to 1002. The rows differ in these four values, so a
// reader that mixes up rows or fields changes the text Describe gives. The damage test below edits
// the written form of this list, so its patterns depend on the unit code 45 and on the row count.
TOwnedPtr<TEchoListItems> SampleList()
{
    auto list = CreateOwned<TEchoListItems>(nullptr);
    list->SetDistValueUnit(QStringLiteral("m"), 45);
    for (int i = 0; i < 3; ++i) {
        TEchoListItem* row = list->AddNewItem(1, 1.5 * (i + 1), QStringLiteral("m"), 45, -10.0 - i,
                                              QStringLiteral("dB"), 244, QString());
        row->SetExtraValue(0.5 * i);
        row->SetAmplADValue(Word(1000 + i));
    }
    return list;
}

// Flattens a list into one text, header first and then a ";" group for each row, so that a single
// comparison covers the whole list and a failure prints both sides. The doubles go through the
// default format of QString::arg, which gives six significant digits: a difference beyond those
// does not show here.
QString Describe(const TEchoListItems* list)
{
    QString text = QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(list->DistUnitStr())
                       .arg(list->DistUnitCode())
                       .arg(list->AmplUnitStr())
                       .arg(list->AmplUnitCode())
                       .arg(list->SelectedPeakIndex());
    for (int i = 0; i < list->Count(); ++i) {
        const TEchoListItem* r = list->GetItem(i);
        text += QStringLiteral(";%1:%2:%3:%4:%5:%6:%7")
                    .arg(r->NoIndex())
                    .arg(r->DistValue())
                    .arg(r->AmplValue())
                    .arg(r->ExtraValue())
                    .arg(r->ExtraValue2())
                    .arg(r->AmplADValue())
                    .arg(r->ValueOkValid());
    }
    return text;
}

// The member's id and caption, its map's header, the window after the "|" and then the samples.
// The arg calls fill the lowest numbered marker left, so a caption holding something like "%5"
// would be filled in by a later value; captions used with this function must not contain such
// markers.
QString Describe(const TEchoMapsItem* member)
{
    const TEchoMapItems* map = member->EchoMap();
    const TEchoMapWinInfo* w = map->EchoMapWinInfo();
    QString text = QStringLiteral("%1/%2/%3/%4/%5/%6/%7|%8:%9:%10:%11")
                       .arg(member->EItemID())
                       .arg(member->CaptionName())
                       .arg(map->UplDwlChecked())
                       .arg(map->DistUnitStr())
                       .arg(map->SampleTimeInUSec())
                       .arg(map->OneSampleDistanceValue())
                       .arg(map->OneSampleDistanceValueUnitCode())
                       .arg(w->ValueOkValid())
                       .arg(w->StartPozIndex())
                       .arg(w->WidthInDist())
                       .arg(w->Height());
    for (int i = 0; i < map->Count(); ++i) {
        const TEchoMapItem* s = map->GetItem(i);
        text += QStringLiteral(";%1:%2:%3:%4:%5")
                    .arg(s->ADValue())
                    .arg(s->DistValue())
                    .arg(s->DistValueValid())
                    .arg(s->AmplValue())
                    .arg(s->Negativ());
    }
    return text;
}

// Same scheme for a threshold map. The group, type, locked and visible values of a point are part
// of the text, so the flags must come back as well as the numbers.
QString Describe(const TThresholdMapItems* map)
{
    QString text = QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(map->TresholdMapID())
                       .arg(map->CaptionName())
                       .arg(map->ShowInhibitItems())
                       .arg(map->AmplUnitStr())
                       .arg(map->SampleTimeInUSec());
    for (int i = 0; i < map->Count(); ++i) {
        TThresholdMapItem* p = map->GetItem(i);
        text += QStringLiteral(";%1:%2:%3:%4:%5:%6:%7:%8")
                    .arg(p->ADValue())
                    .arg(p->DistValue())
                    .arg(p->AmplValue())
                    .arg(p->ThreholdSettingsItemID())
                    .arg(p->GroupID())
                    .arg(p->TypeID())
                    .arg(p->Locked())
                    .arg(p->Visible());
    }
    return text;
}

// Writes through aWrite into a fresh document and parses the saved bytes again, as a file would be.
template <class F>
pugi::xml_node Reread(pugi::xml_document& doc, const char* name, F&& aWrite)
{
    // The written tree lives only inside this function; the node returned belongs to the caller's
    // doc, which has to outlive it. Going through bytes means that escaping and parsing are part
    // of what the callers check.
    pugi::xml_document written;
    pugi::xml_node block = written.append_child(name);
    // A function that returns a value cannot use the ASSERT macros, so a failed write is recorded
    // here and the parse is still tried.
    EXPECT_TRUE(aWrite(block));
    EXPECT_TRUE(XmlLoadFromBytes(doc, XmlSaveToBytes(written)));
    return doc.document_element();
}

} // namespace

TEST(EchoDataBlocksTest, EchoListReadsBackPlainAndEncoded)
{
    auto source = SampleList();
    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        pugi::xml_document doc;
        const pugi::xml_node block =
            Reread(doc, "EchoListData", [&](pugi::xml_node b) { return WriteEchoList(b, source.get(), encode); });
        // Written plain, ItemsData holds the rows as elements; encoded, it holds a single text.
        // This proves that the encode flag reached the file form, which the round trip alone would
        // not show.
        EXPECT_EQ(IsTextElement(block.child("ItemsData")), encode);
        auto target = CreateOwned<TEchoListItems>(nullptr);
        // A row that is not in the block stands in the target beforehand. If the reader added to
        // the list instead of replacing its content, four rows would come back and the comparison
        // would fail.
        target->AddNewItem(9.0, 9.0, QString());
        int steps = 0;
        // The step callback runs once for a row read, so three rows give three steps, plain or
        // encoded.
        ASSERT_TRUE(ReadEchoList(block, target.get(), [&] { ++steps; }));
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(Describe(target.get()), Describe(source.get()));
        // Compared with a literal as well, because the equality above would also hold if both
        // lists had the same wrong index.
        EXPECT_EQ(target->SelectedPeakIndex(), 1);
    }
}

TEST(EchoDataBlocksTest, EchoMapAndThresholdMapReadBack)
{
    auto set = CreateOwned<TEchoMapsItems>(nullptr);
    TEchoMapsItem* member = set->AddNewItem(3, QStringLiteral("LW-EchoMap"));
    TEchoMapItems* map = member->EchoMap();
    map->SetDistValueUnit(QStringLiteral("m"), 45);
    map->SetSampleTimeInUSec(9.765625);
    map->SetOneSampleDistanceValue(0.0016764);
    map->SetOneSampleDistanceValueUnitCode(45);
    map->SetUplDwlChecked(false);
    map->EchoMapWinInfo()->SetValueOkValid(true);
    map->EchoMapWinInfo()->SetStartPozIndex(150);
    map->EchoMapWinInfo()->SetWidthInDist(0.25);
    map->EchoMapWinInfo()->SetHeight(4096);
    // The AD values run from 0 to 3920 and the amplitudes from -60 to -11, and a third of the
    // samples carry the negative flag (0, 3, 6 and so on), so a flag shifted by one sample is
    // noticed.
    for (int i = 0; i < 50; ++i)
        map->AddNewItem(Word(i * 80), i * 0.0016764, -60.0 + i)->SetNegativ(i % 3 == 0);

    auto thresholds = CreateOwned<TThresholdMapItems>(nullptr);
    thresholds->SetTresholdMapID(7);
    thresholds->SetCaptionName(QStringLiteral("Threshold"));
    thresholds->SetShowInhibitItems(false);
    // The two points differ in distance, amplitude, the numbers after the unit code and both
    // flags; the second is also made invisible. A field read from the wrong attribute or the wrong
    // point therefore changes the description.
    thresholds->AddNewItem(1.5, QStringLiteral("m"), 45, -20.0, QStringLiteral("dB"), 244, 900, nullptr, 2, 902, true,
                           true);
    thresholds
        ->AddNewItem(2.5, QStringLiteral("m"), 45, -25.0, QStringLiteral("dB"), 244, 800, nullptr, 1, 901, false, false)
        ->SetVisible(false);

    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        pugi::xml_document mapDoc;
        const pugi::xml_node mapBlock =
            Reread(mapDoc, "LWEchoMapData", [&](pugi::xml_node b) { return WriteEchoMap(b, member, encode); });
        auto targetSet = CreateOwned<TEchoMapsItems>(nullptr);
        // The target starts with another id and another caption. Describe contains both, so the
        // comparison holds only if ReadEchoMap takes them over from the block, here 3 and
        // "LW-EchoMap".
        TEchoMapsItem* target = targetSet->AddNewItem(1, QStringLiteral("other"));
        ASSERT_TRUE(ReadEchoMap(mapBlock, target));
        EXPECT_EQ(Describe(target), Describe(member));

        pugi::xml_document thDoc;
        const pugi::xml_node thBlock = Reread(thDoc, "ThresholdMapData", [&](pugi::xml_node b) {
            return WriteThresholdMap(b, thresholds.get(), encode);
        });
        auto targetMap = CreateOwned<TThresholdMapItems>(nullptr);
        ASSERT_TRUE(ReadThresholdMap(thBlock, targetMap.get()));
        EXPECT_EQ(Describe(targetMap.get()), Describe(thresholds.get()));
    }
}

TEST(EchoDataBlocksTest, DamagedBlocksAreRefused)
{
    auto source = SampleList();
    pugi::xml_document doc;
    Reread(doc, "EchoListData", [&](pugi::xml_node b) { return WriteEchoList(b, source.get(), false); });
    // The cases are made by replacing text in these saved bytes, not by changing the tree, so
    // their patterns must match the printed form exactly, quotes and attribute order included.
    const QByteArray good = XmlSaveToBytes(doc);
    pugi::xml_document encodedDoc;
    Reread(encodedDoc, "EchoListData", [&](pugi::xml_node b) { return WriteEchoList(b, source.get(), true); });
    const QByteArray goodEncoded = XmlSaveToBytes(encodedDoc);

    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool result;
        // Rows in the target after the read; it held one row before. A refusal with 1 for a bad
        // header or a missing ItemsData means that old row is still there, while 0 means the list
        // was emptied before the content failed. Damage among the items leaves the rows in front
        // of it: a broken second item leaves 1, a broken third leaves 2.
        int rows;
    };
    // QByteArray::replace returns the text unchanged if the pattern is not found. Such a case
    // would then read as the whole block, true with 3 rows, and fail against its entry, so a
    // pattern that has gone stale does not pass silently.
    const auto edit = [](QByteArray bytes, const char* from, const char* to) { return bytes.replace(from, to); };
    // A RecordNumber of 5 over three items is refused although the three rows have been read: the
    // number is compared with what was found. An empty ItemsData with RecordNumber 0 is a good,
    // empty list, but the same element marked as encoded is refused.
    const Case cases[] = {
        {"whole", good, true, 3},
        {"record number above the items", edit(good, "RecordNumber=\"3\"", "RecordNumber=\"5\""), false, 3},
        {"an item without ID", edit(good, "<Item ID=\"2\"", "<Item"), false, 1},
        {"another element among the items", edit(good, "<Item ID=\"3\"", "<Row ID=\"3\""), false, 2},
        {"missing SelectedPeak", edit(good, "SelectedPeak=", "Peak="), false, 1},
        {"unreadable unit code", edit(good, "DistanceUnitCode=\"45\"", "DistanceUnitCode=\"m\""), false, 1},
        {"no items", edit(good, "ItemsData", "Data"), false, 1},
        {"encoded with an empty text",
         QByteArray("<EchoListData RecordNumber=\"0\" DistanceUnit=\"\" AmplitudeUnit=\"\" "
                    "SelectedPeak=\"-1\"><ItemsData Encoded=\"true\"/></EchoListData>"),
         false, 0},
        {"unreadable Encoded", edit(goodEncoded, "Encoded=\"true\"", "Encoded=\"perhaps\""), false, 1},
        {"bad Base64", edit(goodEncoded, "Encoded=\"true\">", "Encoded=\"true\">%%"), false, 0},
        {"an empty list",
         QByteArray("<EchoListData RecordNumber=\"0\" DistanceUnit=\"m\" AmplitudeUnit=\"dB\" "
                    "SelectedPeak=\"-1\"><ItemsData/></EchoListData>"),
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_document damaged;
        // The damage concerns the block's content; the XML itself has to stay well formed, or
        // ReadEchoList would not be reached.
        ASSERT_TRUE(XmlLoadFromBytes(damaged, c.bytes));
        auto target = CreateOwned<TEchoListItems>(nullptr);
        target->AddNewItem(9.0, 9.0, QString());
        EXPECT_EQ(ReadEchoList(damaged.document_element(), target.get()), c.result);
        EXPECT_EQ(target->Count(), c.rows);
    }

    // A map block needs its id.
    pugi::xml_document mapDoc;
    // No EMapID is given here. The rest of the block is complete, which the second read shows.
    ASSERT_TRUE(XmlLoadFromString(mapDoc, QStringLiteral("<LFEchoMapData RecordNumber=\"0\" DistanceValueUnit=\"m\" "
                                                         "AmplitudeValueUnit=\"dB\"><ItemsData/></LFEchoMapData>")));
    auto set = CreateOwned<TEchoMapsItems>(nullptr);
    TEchoMapsItem* member = set->AddNewItem(1, QStringLiteral("LF-EchoMap"));
    EXPECT_FALSE(ReadEchoMap(mapDoc.document_element(), member));
    // Only the id is added and the same block is then accepted, so its absence was the one reason
    // for the refusal.
    mapDoc.document_element().append_attribute("EMapID").set_value(1);
    EXPECT_TRUE(ReadEchoMap(mapDoc.document_element(), member));
    // Without its window element the map's window is not valid.
    EXPECT_FALSE(member->EchoMap()->EchoMapWinInfo()->ValueOkValid());
}

TEST(EchoDataBlocksTest, SiblingsAndDescriptorBlocks)
{
    auto set = CreateOwned<TEchoMapsItems>(nullptr);
    for (int id = 1; id <= 4; ++id)
        set->AddNewItem(id, QString());
    // One call links both members: 1 and 3 point to each other, then 2 and 4. The written block
    // shows it below, where the last entry, member 4, names 2 as its sibling.
    set->SetItemSibling(1, 3);
    set->SetItemSibling(2, 4);
    pugi::xml_document doc;
    const pugi::xml_node block =
        Reread(doc, "EchoMapsSiblingsSettings", [&](pugi::xml_node b) { return WriteSiblings(b, set.get()); });
    EXPECT_EQ(block.attribute("RecordNumber").as_int(), 4);
    EXPECT_STREQ(block.last_child().attribute("SiblingID").value(), "2");

    auto other = CreateOwned<TEchoMapsItems>(nullptr);
    // The reader links members that exist already, so the second set gets the same four ids,
    // without links, before the block is read.
    for (int id = 1; id <= 4; ++id)
        other->AddNewItem(id, QString());
    ASSERT_TRUE(ReadSiblings(block, other.get()));
    // GetItem counts from 0, so index 0 is id 1 and index 2 is id 3. The link is held between the
    // maps, not between the members. The next check takes a pair from its other end, id 4 back to
    // id 2.
    EXPECT_EQ(other->GetItem(0)->EchoMap()->SiblingEchoMapItems(), other->GetItem(2)->EchoMap());
    EXPECT_EQ(other->GetItem(3)->EchoMap()->SiblingEchoMapItems(), other->GetItem(1)->EchoMap());

    auto descriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    descriptor->SetTxPkAmplitude(1400);
    // One value deep in the nested settings and one scalar at the top: the first has to pass
    // through the encoded content, the second does not.
    descriptor->CalSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(2)->SetADCValue(3210);
    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        pugi::xml_document dDoc;
        const pugi::xml_node dBlock = Reread(dDoc, "ThresholdCurveDescriptorSettings", [&](pugi::xml_node b) {
            return WriteDescriptor(b, descriptor.get(), encode);
        });
        // The count stands on the inner element as an attribute, so it can be read without
        // decoding and is 14 in both forms.
        EXPECT_EQ(dBlock.first_child().attribute("DataCount").as_int(), 14);
        auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        ASSERT_TRUE(ReadDescriptor(dBlock, target.get()));
        // The scalar settings ride on the encoded element itself and survive its decoding.
        EXPECT_EQ(target->TxPkAmplitude(), 1400);
        EXPECT_EQ(target->CalSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(2)->ADCValue(),
                  3210);
    }
    // Without a descriptor the inner element is empty, and it reads as nothing.
    pugi::xml_document empty;
    const pugi::xml_node eBlock = Reread(empty, "ThresholdCurveDescriptorSettings",
                                         [&](pugi::xml_node b) { return WriteDescriptor(b, nullptr, false); });
    auto untouched = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    // A value set beforehand shows that a refused read leaves the settings alone instead of
    // resetting them.
    untouched->SetGain(3);
    EXPECT_FALSE(ReadDescriptor(eBlock, untouched.get()));
    EXPECT_EQ(untouched->Gain(), 3);
}

} // namespace EchoDataFileBlocksTestFile

namespace EchoDataFileBlocksTestFile {

// The number text written straight into a buffer is the file's number text, on the values where rounding,
// notation and sign change.
TEST(EchoDataBlocksTest, BufferedNumberTextIsTheFileNumberText)
{
    // Pairs on both sides of a switch stand together: 0.0 and -0.0 for the sign, 1e-4 and a value
    // just below it for the notation, and 999999999999999.5 and 0.9999999999999995, where rounding
    // to 15 digits carries through all the nines.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 1e-4, 9.99999999999999e-5, 1e-5, 123456789012345.0,
                                  1234567890123456.0, 999999999999999.5, 0.9999999999999995, 1e300, -2.5e-300,
                                  5e-324, 0.0167 * 3, 97.65625, 1.0 / 3.0, 2.0 / 3.0, 0.5, 12.5, 1e15, 1e16,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  // where the shortest text and the rounding to 15 digits may part: subnormals,
                                  // the smallest normal number, halves at the 16th digit, 17-digit values
                                  std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min() * 12345,
                                  2.2250738585072009e-308, -1e-310, 1234567890123455.0, 1234567890123445.0,
                                  0.1 + 0.2, 1.0 - 1e-16, 9.999999999999995e22};
    // Multiples of the smallest subnormal, up to i = 1996, whose cube is about 8e9 and gives
    // roughly 4e-314, still subnormal. The product is taken from the left in double; i * i * i in
    // int would overflow.
    for (int i = 1; i < 2000; i += 7)
        values.push_back(std::numeric_limits<double>::denorm_min() * i * i * i);
    // Every binary place around the half of the 15th digit, where the shortest text alone cannot round.
    for (const double base : {1.234567890123455, 9.876543210987655, 5.000000000000005e-7, 1.000000000000005e200}) {
        // Walks 120 representable values down from the base and then 240 up, storing each, so the
        // base itself comes at step 120 and both sides of the half are covered.
        double v = base;
        for (int i = 0; i < 120; ++i)
            v = std::nextafter(v, 0.0);
        for (int i = 0; i < 240; ++i, v = std::nextafter(v, 1e300))
            values.push_back(v);
    }
    // A fixed seed repeats the same numbers from run to run, so a failure can be reproduced.
    std::mt19937_64 random(4711);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 2000; ++i)
        values.push_back(i * 0.00167 - 1.0);
    for (const double v : values) {
        // The text already holds an "x": the function must append behind it. If it overwrote the
        // buffer, cutting off the first character would leave a wrong number text.
        QByteArray text("x");
        EchoXml::AppendDoubleText(text, v);
        // ASSERT stops at the first value that differs; with more than 23,000 values an EXPECT
        // could flood the output.
        ASSERT_EQ(QString::fromLatin1(text.mid(1)), EchoXml::DoubleText(v)) << v;
    }
}

// A map written with its items kept out of the tree gives, once spliced, the very bytes and checksum of the
// map written into the tree, plain and encoded.
TEST(EchoDataBlocksTest, DeferredMapItemsPrintAndSumAsTheTree)
{
    auto set = CreateOwned<TEchoMapsItems>(nullptr);
    // The caption has a letter outside ASCII and the characters XML must escape, so the skeleton
    // and the full tree have to agree on encoding and escaping too.
    TEchoMapsItem* member = set->AddNewItem(2, QStringLiteral("Füllstand <&> \"x\""));
    TEchoMapItems* map = member->EchoMap();
    map->SetDistValueUnit(QStringLiteral("m"), 45);
    // Every fiftieth amplitude is tiny, from 5e-6 at i = 50 to 6.5e-5 at i = 650, among values
    // near -80, so both notations of the number text occur in the items.
    for (int i = 0; i < 700; ++i)
        map->AddNewItem(Word(i * 7), i * 0.0167 - 2.0, i % 50 == 0 ? 1e-7 * i : -80.0 + std::sin(i * 0.01))
            ->SetNegativ(i % 3 == 0);
    const TCRC32Core crc;
    // The loop changes this amplitude in the middle of each turn and puts it back afterwards;
    // otherwise the second turn would start from another map.
    const double before = map->GetItem(3)->AmplValue();
    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        // The reference: the same document with the items in the tree. The elements before and
        // after the map show that the spliced text lands in its place and disturbs nothing around
        // it.
        pugi::xml_document tree;
        pugi::xml_node treeRoot = tree.append_child("Root");
        treeRoot.append_child("Before").append_attribute("v") = "1";
        ASSERT_TRUE(WriteEchoMap(treeRoot.append_child("SFEchoMapData"), member, encode));
        treeRoot.append_child("After").text().set("2");

        pugi::xml_document skeleton;
        pugi::xml_node root = skeleton.append_child("Root");
        root.append_child("Before").append_attribute("v") = "1";
        // The address of the entry is handed to WriteEchoMap and the vector to the splice, so the
        // vector must not grow in between.
        std::vector<TDeferredItems> deferred(1);
        deferred[0].Mark = "#items#";
        int steps = 0;
        ASSERT_TRUE(WriteEchoMap(root.append_child("SFEchoMapData"), member, encode, [&] { ++steps; }, &deferred[0]));
        root.append_child("After").text().set("2");
        // With deferred items the write makes no steps. They come during the splice, one for each
        // of the 700 items, so progress is not counted twice.
        EXPECT_EQ(steps, 0);
        const QByteArray printed = XmlSaveToBytes(skeleton, TXmlFormat::Indented);
        // The values were taken when the block was written: a map changed before the printing changes
        // nothing in it.
        map->GetItem(3)->SetAmplValue(12345.0);

        QByteArray spliced;
        // Records the step count at each call around the items: the start call must come before
        // the first step and the end call after the last, hence 0 and 700.
        std::vector<std::pair<int, bool>> around;
        ASSERT_TRUE(SpliceDeferredItems(
            printed, deferred,
            [&](const char* aData, qsizetype aSize) {
                // The output may arrive in several pieces, so they are joined before the
                // comparison.
                spliced.append(aData, aSize);
                return true;
            },
            [&] { ++steps; }, [&](const TDeferredItems&, bool aStart) { around.emplace_back(steps, aStart); }));
        map->GetItem(3)->SetAmplValue(before);
        EXPECT_EQ(steps, 700);
        EXPECT_EQ(around, (std::vector<std::pair<int, bool>>{{0, true}, {700, false}}));
        EXPECT_EQ(spliced, XmlSaveToBytes(tree, TXmlFormat::Indented));
        // The sum is formed over the skeleton. At the node whose items were deferred, the callback
        // feeds the stored items and returns true; for other nodes it returns false and leaves
        // them to the ordinary walk. The map's amplitude is restored by now, but the deferred
        // items hold their own values anyway.
        const Cardinal sum = crc.FeedXmlChildren(root, 0xFFFFFFFFu, [&](const pugi::xml_node& node, Cardinal& reg) {
            if (node != deferred[0].Data)
                return false;
            reg = FeedDeferredItems(deferred[0], reg);
            return true;
        });
        // The register starts with all bits set and is inverted at the end, as CRC-32 is usually
        // formed; GetXmlCRC32 returns the finished value, so the inversion has to be done here.
        EXPECT_EQ(~sum, crc.GetXmlCRC32(&tree));
    }
}

} // namespace EchoDataFileBlocksTestFile

namespace EchoDataFileBlocksTestFile {

// The attribute readers take the plain forms straight from the parser's bytes; every text, plain or not,
// must read exactly as the text readers read it.
TEST(EchoDataBlocksTest, AttributeReadersReadAsTheTextReaders)
{
    // The limits of Byte, Word and Integer stand here with their neighbours. 18446744073709551621
    // is 2 to the 64th plus 5: a reader that adds up digits in 64 bits without an overflow check
    // would take it for 5. The others vary sign, blanks, hexadecimal prefixes, exponents and
    // letter case.
    const char* const texts[] = {
        "0",
        "7",
        "-1",
        "007",
        "65535",
        "65536",
        "255",
        "256",
        "-0",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "123456789012345678",
        "1234567890123456789",
        "99999999999999999999",
        "18446744073709551621",
        " 5",
        "5 ",
        "+5",
        "$1F",
        "0x10",
        "-$10",
        "",
        "-",
        "1.5",
        "-80.125",
        ".5",
        "5.",
        "1E3",
        "1e-3",
        "1.5E+300",
        "1E400",
        "-1E400",
        "1E-400",
        "4.9E-324",
        "2.2250738585072014E-308",
        "0.1000000000000000055511151231257827",
        "1..5",
        "1.5.",
        "1,5",
        "1E",
        "1E+",
        "E5",
        "INF",
        "-inf",
        "NaN",
        "true",
        "false",
        "TRUE",
        "False",
        "yes",
        "1x",
        "\xC3\xA9",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        pugi::xml_document doc;
        pugi::xml_node node = doc.append_child("Item");
        node.append_attribute("A").set_value(text);
        const QString asText = QString::fromUtf8(text);

        // Both variables start at 11, a value none of the texts stands for. Where a text is
        // refused, the comparison still shows whether the two readers leave the same value behind.
        Integer i = 11, iText = 11;
        EXPECT_EQ(EchoXml::AttrInt(node, "A", i), EchoXml::TextToInt(asText, iText));
        EXPECT_EQ(i, iText);
        Word w = 11, wText = 11;
        EXPECT_EQ(EchoXml::AttrWord(node, "A", w), EchoXml::TextToWord(asText, wText));
        EXPECT_EQ(w, wText);
        Byte b = 11, bText = 11;
        EXPECT_EQ(EchoXml::AttrByte(node, "A", b), EchoXml::TextToByte(asText, bText));
        EXPECT_EQ(b, bText);
        bool f = true, fText = true;
        EXPECT_EQ(EchoXml::AttrBool(node, "A", f), EchoXml::TextToBool(asText, fText));
        EXPECT_EQ(f, fText);
        double d = 11.0, dText = 11.0;
        EXPECT_EQ(EchoXml::AttrDouble(node, "A", d), EchoXml::TextToDouble(asText, dText));
        // NaN is not equal to itself, so two NaN results are accepted separately.
        EXPECT_TRUE(d == dText || (std::isnan(d) && std::isnan(dText))) << d << " " << dText;
        // 0.0 == -0.0 holds, so a lost minus sign, as in "-0", would show only here.
        EXPECT_EQ(std::signbit(d), std::signbit(dText));
    }

    // A missing attribute reads as nothing and leaves the value.
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("Item");
    double d = 3.0;
    Integer i = 3;
    bool f = true;
    EXPECT_FALSE(EchoXml::AttrDouble(node, "A", d));
    EXPECT_FALSE(EchoXml::AttrInt(node, "A", i));
    EXPECT_FALSE(EchoXml::AttrBool(node, "A", f));
    EXPECT_EQ(d, 3.0);
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(f);
}

// An encoded element's items are read from its decoded copy: the same elements DecodeXmlNodeData gives the
// element, with the file's element left as it is; a text that does not decode or parse gives nothing.
TEST(EchoDataBlocksTest, EncodedItemsReadAsTheDecodedElementWithoutChangingIt)
{
    pugi::xml_document written;
    pugi::xml_node data = written.append_child("ItemsData");
    data.append_attribute("Encoded").set_value("true");
    data.append_attribute("Kept").set_value("1");
    for (int i = 0; i < 3; ++i) {
        pugi::xml_node item = data.append_child("Item");
        item.append_attribute("ID").set_value(i);
        item.append_attribute("Value").set_value(1.5 * i);
    }
    // Replaces the child items by one encoded text; the attributes of the element stay outside it.
    ASSERT_TRUE(EchoXml::EncodeXmlNodeData(data));
    pugi::xml_document file;
    ASSERT_TRUE(XmlLoadFromBytes(file, XmlSaveToBytes(written)));
    const QByteArray before = XmlSaveToBytes(file);

    // Owns the decoded copy. The node returned next points into it, so it has to live as long as
    // the items are read.
    EchoXml::TDecodedXml decoded;
    const pugi::xml_node items = EchoXml::DecodeXmlNodeItems(file.document_element(), decoded);
    ASSERT_TRUE(items);
    EXPECT_EQ(XmlSaveToBytes(file), before);

    pugi::xml_document reference;
    // reset with a document makes a deep copy. DecodeXmlNodeData works on the element in place,
    // and the file's tree has to stay as it was read.
    reference.reset(file);
    ASSERT_TRUE(EchoXml::DecodeXmlNodeData(reference.document_element()));
    QByteArray fromDecoded, fromReference;
    for (pugi::xml_node child = items.first_child(); child; child = child.next_sibling())
        XmlAppendNodeBytes(fromDecoded, child, TXmlFormat::Raw);
    for (pugi::xml_node child = reference.document_element().first_child(); child; child = child.next_sibling())
        XmlAppendNodeBytes(fromReference, child, TXmlFormat::Raw);
    EXPECT_EQ(fromDecoded, fromReference);
    // Two empty texts would be equal as well; the count makes sure that the three items are really
    // there.
    EXPECT_EQ(fromDecoded.count("<Item "), 3);

    // The failures come at different stages: no text, a character outside the alphabet, a
    // character after the padding, a decoded text that does not parse, and an element where the
    // text should be.
    const char* const bad[] = {
        "<ItemsData Encoded=\"true\"/>",
        "<ItemsData Encoded=\"true\">%%</ItemsData>",
        "<ItemsData Encoded=\"true\">PEl0ZW0=x</ItemsData>",
        // "<Item>" without its end: Base64 of a text that does not parse.
        "<ItemsData Encoded=\"true\">PEl0ZW0+</ItemsData>",
        "<ItemsData Encoded=\"true\"><Item/></ItemsData>",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        pugi::xml_document doc;
        ASSERT_TRUE(XmlLoadFromBytes(doc, QByteArray(text)));
        pugi::xml_document copy;
        copy.reset(doc);
        // The decoded object still comes from the good element above, so a failed decode must
        // return an empty node and not the items of the earlier one.
        EXPECT_FALSE(EchoXml::DecodeXmlNodeItems(doc.document_element(), decoded));
        EXPECT_FALSE(EchoXml::DecodeXmlNodeData(copy.document_element()));
    }
}

// Every length of data comes back from its lines, whatever line breaks and blanks stand between the characters
// and with or without its padding; a buffer that held a longer text before gives exactly the new data.
TEST(EchoDataBlocksTest, Base64LinesDecodeBackWithTheirLayout)
{
    std::mt19937 random(7);
    // Longer than the data of any round. Without being cut to the new size, the buffer would still
    // end in old bytes and the comparison would fail.
    QByteArray reused(4096, 'x');
    // The lengths pass through all three remainders by 3, so texts with no, one and two padding
    // signs occur; 130 bytes give 176 characters.
    for (int size = 1; size <= 130; ++size) {
        SCOPED_TRACE(size);
        QByteArray data(size, Qt::Uninitialized);
        for (char& c : data)
            c = char(random());
        const QByteArray lines = EchoXml::Base64Lines(data);
        QByteArray bareLf = lines;
        bareLf.replace("\r\n", "\n");
        QByteArray blanks;
        // About one character in five is followed by a space, tab, CR or LF, which can also fall
        // between two padding signs.
        for (const char c : lines) {
            blanks.append(c);
            if (random() % 5 == 0)
                blanks.append(" \t\r\n"[random() % 4]);
        }
        QByteArray unpadded = lines;
        unpadded.replace('=', "");
        // The same data in five layouts: as written, with bare LF, with scattered blanks, without
        // padding, and with blanks around the whole text.
        for (const QByteArray& text : {lines, bareLf, blanks, unpadded, QByteArray(" \r\n" + lines + "\r\n\t")}) {
            ASSERT_TRUE(EchoXml::DecodeBase64Lines(text, reused)) << text.constData();
            EXPECT_EQ(reused, data);
        }
    }
}

// A damaged text is refused: a character outside the alphabet, padding in the wrong place or of the wrong
// length, a single digit left over, or no digits at all. Blanks around the padding are allowed.
TEST(EchoDataBlocksTest, DamagedBase64IsRefused)
{
    // Four digits give three bytes, three give two and two give one; a single digit left over has
    // 6 bits, too few for a byte. Padding may be missing altogether, but if it is there it must be
    // complete and at the end: "QQ" and "QQ==" are both "A", while "QQ=" is refused. The digits
    // "-" and "_" of the URL alphabet are refused, and a vertical tab does not count as a blank.
    const struct
    {
        const char* Text;
        bool Ok;
        const char* Data;
    } cases[] = {
        {"QUJD", true, "ABC"},
        {"QUI=", true, "AB"},
        {"QQ==", true, "A"},
        {"QUI", true, "AB"},
        {"QQ", true, "A"},
        {"QU\r\nJD", true, "ABC"},
        {"QUI\r\n=", true, "AB"},
        {"QQ=\r\n=\r\n", true, "A"},
        {"", false, ""},
        {" \r\n\t", false, ""},
        {"QUJD!", false, ""},
        {"QU-D", false, ""},
        {"QU_D", false, ""},
        {"QUJ\x80", false, ""},
        {"QUJ\vD", false, ""},
        {"QUJD%%", false, ""},
        {"Q", false, ""},
        {"QUJDQ", false, ""},
        {"QUJDQ\r\n", false, ""},
        {"=", false, ""},
        {"====", false, ""},
        {"Q===", false, ""},
        {"QU=D", false, ""},
        {"QUJD=", false, ""},
        {"QUJD====", false, ""},
        {"QUI==", false, ""},
        {"QQ=", false, ""},
        {"QUI=QUJD", false, ""},
        {"QQ==QQ==", false, ""},
        {"QUI=\r\n=", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        QByteArray data;
        EXPECT_EQ(EchoXml::DecodeBase64Lines(QByteArray(c.Text), data), c.Ok);
        // For a refused text nothing is asked of the buffer's content, so callers cannot rely on
        // it after a failure.
        if (c.Ok) {
            EXPECT_EQ(data, QByteArray(c.Data));
        }
    }
}

} // namespace EchoDataFileBlocksTestFile
