// The echo store: its members and notifications, the threshold requests and mask-point operations, and the
// echo data file with its checksum (also read back by a second reader that shares no code with the
// program) and its CSV export.
#include "echo/EchoInfoStorageHolderComp.h"

#include "echo/EchoFileChecksum.h"
#include "echo/EchomapInfoParams.h"
#include "foundation/CRC32GeneratorV2.h"

#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/XmlDoc.h"
#include "support/RunTool.h"
#include "support/TestSupport.h"
#include "support/ThresholdSettingsRead.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace EchoInfoStorageHolderTestFile {

namespace {

// A store as a reading leaves it: three peaks, samples in every map, a threshold map, info values and the
// measured distance.
void Fill(TEchoInfoStorageHolder* store, int seed)
{
    // The seed shifts the distances, the sample values and the measured distance, so two stores
    // filled with different seeds have the same shape but describe differently. With seed 1 the
    // peaks lie at 2.5, 4.0 and 5.5, the measured distance is 4.25 and the maximum distance 11.0;
    // later tests compare with these last two numbers directly.
    TEchoListItems* list = store->EchoList();
    list->SetDistValueUnit(QStringLiteral("m"), 45);
    for (int i = 0; i < 3; ++i)
        list->AddNewItem(1, 1.5 * (i + 1) + seed, QStringLiteral("m"), 45, -10.0 - i, QStringLiteral("dB"), 244,
                         QString());
    // Four different counts, so that a load which put one map's samples into another would show.
    // They add up to the 14 samples in kItems, and the 5 of the first map is what the damaged-file
    // cases look for as RecordNumber="5". Changing a count means changing both.
    const int counts[4] = {5, 4, 3, 2};
    for (int m = 0; m < 4; ++m) {
        TEchoMapItems* map = store->EchoMaps()->GetItem(m)->EchoMap();
        // The first two maps get ten times the sample time of the last two. The tampering test
        // searches the saved text for exactly 97.65625, so this value and that search string
        // belong together.
        map->SetSampleTimeInUSec(m < 2 ? 97.65625 : 9.765625);
        map->SetDistValueUnit(QStringLiteral("m"), 45);
        for (int i = 0; i < counts[m]; ++i)
            map->AddNewItem(Word(100 * i + seed), 0.0167 * i, -60.0 + i + seed);
    }
    // Neither threshold point refers to a point of a descriptor (the nullptr), so the store can be
    // filled without one attached. The two differ in type, 2 and 1, which Describe prints beside
    // the distance.
    store->ThresholdMap()->AddNewItem(1.5, QStringLiteral("m"), 45, -20.0, QStringLiteral("dB"), 244, 900, nullptr, 2,
                                      902, true, false);
    store->ThresholdMap()->AddNewItem(2.5, QStringLiteral("m"), 45, -22.0, QStringLiteral("dB"), 244, 950, nullptr, 1,
                                      901, false, false);
    store->EchoMapParamInfos()->MaxDistance()->SetValue(10.0 + seed);
    store->EchoMapParamInfos()->MaxDistance()->SetValueUnit(QStringLiteral("m"));
    store->SetMDistValue(3.25 + seed);
    store->SetMDistValueUnitStr(QStringLiteral("m"));
    store->SetMDistValueUnitCode(45);
    store->SetMDistValueValid(true);
}

// Flattens the store's values into one line, so that a single comparison shows whether a load
// brought all of them or changed none. It holds values and no addresses; tests that care whether
// an object was replaced compare pointers themselves. Amplitudes of peaks and threshold points,
// their units and the attached descriptor are not in it. Numbers go through arg() with its default
// of six significant digits, so a difference beyond the sixth digit does not show here.
QString Describe(TEchoInfoStorageHolder* store)
{
    QString text = QStringLiteral("%1/%2/%3/%4|")
                       .arg(store->MDistValue())
                       .arg(store->MDistValueUnitStr())
                       .arg(store->MDistValueValid())
                       .arg(store->EchoList()->Count());
    for (int i = 0; i < store->EchoList()->Count(); ++i)
        text += QStringLiteral("%1,").arg(store->EchoList()->GetItem(i)->DistValue());
    for (int m = 0; m < store->EchoMaps()->Count(); ++m) {
        const TEchoMapsItem* member = store->EchoMaps()->GetItem(m);
        const TEchoMapItems* map = member->EchoMap();
        text += QStringLiteral("|%1:%2:%3:%4")
                    .arg(member->EItemID())
                    .arg(member->CaptionName())
                    .arg(map->Count())
                    .arg(map->SampleTimeInUSec());
        for (int i = 0; i < map->Count(); ++i)
            text += QStringLiteral(",%1/%2").arg(map->GetItem(i)->ADValue()).arg(map->GetItem(i)->AmplValue());
    }
    // Fill puts nothing into the interface threshold map, so after it this part reads "th2" with
    // two points and then "th0". Printing the empty map too makes points that a load put into the
    // wrong one of the two visible.
    for (const TThresholdMapItems* map : {store->ThresholdMap(), store->InterfaceThresholdMap()}) {
        text += QStringLiteral("|th%1").arg(map->Count());
        for (int i = 0; i < map->Count(); ++i)
            text += QStringLiteral(",%1/%2").arg(map->GetItem(i)->DistValue()).arg(map->GetItem(i)->TypeID());
    }
    const TEchoMapInfoParamItems* info = store->EchoInfoParameters();
    text += QStringLiteral("|info%1").arg(info->Count());
    for (int i = 0; i < info->Count(); ++i)
        text += QStringLiteral(",%1=%2").arg(info->GetItem(i)->ItemNumberID()).arg(info->GetItem(i)->Value());
    return text;
}

// The script takes the path as its one argument and answers with a JSON object; the tests read its
// "root", "stored" and "computed". Text that does not parse as a JSON object gives an empty object
// here rather than an error.
QJsonObject CheckCrc(const QString& path)
{
    const QString script = QStringLiteral(TAROX_SOURCE_DIR "/tests/support/check_echo_xml_crc.py");
    return QJsonDocument::fromJson(RunPythonScript(script, {path})).object();
}

// Every test gets a temporary folder of its own, removed with the fixture, and a source store
// filled with seed 1. The clock answers the same moment for the fixture's whole life, so the time
// cannot make two saves within a test differ; the keep-alive test compares such saves byte for
// byte.
class EchoStoreFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes files when the
    // temporary folder could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Fill(Source.get(), 1);
    }
    QString Path(const QString& name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;
    TOwnedPtr<TEchoInfoStorageHolder> Source = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    TScopedClock Clock{[] { return 46000.25; }};
};

// 3 rows, 5 + 4 + 3 + 2 samples, 2 threshold points, 13 info parameters.
constexpr Integer kItems = 3 + 14 + 2 + 13;

// The root element's name, which the pass over the bytes is given in advance. Bytes with another
// root give no sure sum, as the case "another root" shows.
constexpr const char* kRoot = "EchoInfoStorageHolderSettingsDataBlock";

// The pass over the bytes as a read runs it: the bytes handed over a few at a time (1, 2, 3, 5, 8, 13, ...), and a
// piece ending right behind every "<", the pass meeting the end of each piece before the next comes, so that it
// waits wherever a piece may end, also inside every tag's first bytes.
TEchoFileSum SumAsTheBytesCome(const QByteArray& aBytes)
{
    const TCRC32Core core;
    // The pass knows the full size from the start, while Arrived tells it how far it may read by
    // now. From the two it can tell a pause in the read from the end of the file.
    TEchoFileSumAlongside pass(core, aBytes.constData(), aBytes.size(), kRoot);
    static constexpr qsizetype kPieces[] = {1, 2, 3, 5, 8, 13};
    qsizetype in = 0;
    // The six piece sizes repeat in turn. For bytes that open with "<?xml" and have no further "<"
    // nearby, the ends fall at 1, 3, 6, 11 and so on. A "<" inside a piece cuts that piece right
    // behind it. Since the search starts at the old end, the new end lies at least one byte
    // further, so the loop comes to the last byte and stops exactly there.
    for (int i = 0; in < aBytes.size(); ++i) {
        const qsizetype tag = aBytes.indexOf('<', in);
        in = std::min(aBytes.size(), in + kPieces[i % std::size(kPieces)]);
        if (tag >= 0 && tag < in)
            in = tag + 1;
        pass.Arrived(in);
        pass.WaitUntilTaken();
    }
    return pass.Finish();
}

} // namespace

// Checks a new store first and then its notifications, which reach two kinds of receivers: the
// registered link records and the store's own handlers. The links are declared after the store and
// so are destroyed before it, the first one while still registered.
TEST(EchoInfoStorageHolderTest, NewStoreAndItsNotifications)
{
    auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    EXPECT_EQ(store->ModuleVersionStr(), QStringLiteral("4.7.0"));
    const char* captions[] = {"LF-EchoMap", "SF-EchoMap", "LW-EchoMap", "SW-EchoMap"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(store->EchoMaps()->GetItem(i)->EItemID(), i + 1);
        EXPECT_EQ(store->EchoMaps()->GetItem(i)->CaptionName(), QString::fromLatin1(captions[i]));
    }
    // The maps are paired across the LF/SF and LW/SW captions: LF with LW and SF with SW. The full
    // load test asks for the same pairs again, because a load puts new map objects in place.
    EXPECT_EQ(store->LFEchoMap()->SiblingEchoMapItems(), store->LWEchoMap());
    EXPECT_EQ(store->SWEchoMap()->SiblingEchoMapItems(), store->SFEchoMap());
    EXPECT_EQ(store->EchoMapParamInfos()->Name(), QStringLiteral("EchoInfoParameters"));

    std::vector<std::string> log;
    auto first = CreateOwned<TEchoInfoSHEventLink>(nullptr);
    auto second = CreateOwned<TEchoInfoSHEventLink>(nullptr);
    first->OnRefreshFlagChanged = [&](TObject*, bool on) { log.push_back(on ? "changed:on" : "changed:off"); };
    first->OnSetRefreshFlag = [&](TObject*) { log.push_back("set"); };
    store->OnSetRefreshFlag = [&](TObject*) { log.push_back("own set"); };
    store->RegisterLink(first.get());
    // Registering a link a second time must not enter it twice. If it did, the log below would
    // hold two "set" entries for each call.
    store->RegisterLink(first.get());
    store->SetRefreshFlag();
    store->SetRefreshFlag();
    // The change is reported once, since the second call finds the flag already on, while the
    // "set" notice goes out on both calls. The link record hears it before the store's own handler
    // does.
    EXPECT_EQ(log, (std::vector<std::string>{"changed:on", "set", "own set", "set", "own set"}));

    // The recalculation request: nobody handles it, then only a record.
    EXPECT_FALSE(store->StartReCalcThresholdMaps());
    // The handlers are given to a link that is already registered, so the store has to look them
    // up at the time of the request. An empty start handler is enough for the request to count as
    // handled, and the store itself then sends the end notice, once.
    int ends = 0;
    first->OnStartReCalcThreholdMaps = [&](TObject*) {};
    first->OnEndReCalcThresholdMaps = [&](TObject*) { ++ends; };
    EXPECT_TRUE(store->StartReCalcThresholdMaps());
    EXPECT_EQ(ends, 1);

    // The apply request: the own handler's answer wins, else the last record's.
    first->OnApplyThresholdCurveDescriptorSettingsTo = [](TObject*) { return true; };
    // The second link is registered after the first, so its false is the last answer and wins over
    // the first link's true. As soon as the store has a handler of its own, that one's true
    // decides, although the last link still says false.
    second->OnApplyThresholdCurveDescriptorSettingsTo = [](TObject*) { return false; };
    store->RegisterLink(second.get());
    EXPECT_FALSE(store->ApplyThresholdCurveDescriptorSettingsTo());
    store->OnApplyThresholdCurveDescriptorSettingsTo = [](TObject*) { return true; };
    EXPECT_TRUE(store->ApplyThresholdCurveDescriptorSettingsTo());
    // The second call asks for a link that is already out of the list, which must be accepted
    // quietly.
    store->UnRegisterLink(second.get());
    store->UnRegisterLink(second.get());

    // The value is set on the parameter and not through the store, so the count proves that the
    // store listens to its parameters and passes a change on.
    int infoChanges = 0;
    store->OnParamInfoChanged = [&](TObject*) { ++infoChanges; };
    store->EchoMapParamInfos()->EchoNumber()->SetValue(2.0);
    EXPECT_EQ(infoChanges, 1);
}

TEST(EchoInfoStorageHolderTest, MaskPointOperationsGoThroughTheDescriptor)
{
    // Without a descriptor there is nowhere to keep a mask point, so both the question and the
    // request are answered with false until one is attached.
    auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    auto descriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    EXPECT_FALSE(store->IsPossibleAddNewThresholdMaskPoint());
    EXPECT_FALSE(store->AddToNewThreholdMaskPoint(10, 100, 0, 0.0, false));
    store->SetThresholdCurveDescriptorSettings(descriptor.get());
    // Both lists belong to the descriptor's user set and are reached here directly, so the test
    // can see what the store's operations did to the settings behind the map.
    TThresholdSettingsItems* mask = descriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems();
    TThresholdSettingsItems* main = descriptor->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    int recalcs = 0;
    store->OnStartReCalcThreholdMaps = [&](TObject*) { ++recalcs; };

    // The operations take an index into this threshold map, not into the mask list. Index 0 leads
    // to a main threshold point, index 1 to an editable mask point and index 2 to a mask point
    // that is not editable. Map index 1 and mask item 1 only happen to carry the same number.
    TThresholdMapItems* map = store->ThresholdMap();
    map->AddNewItem(1.0, QString(), 0, 0.0, QString(), 0, 0, main->GetItem(0), 1, 1, true, false);
    map->AddNewItem(2.0, QString(), 0, 0.0, QString(), 0, 0, mask->GetItem(1), 2, 1, true, false);
    map->AddNewItem(3.0, QString(), 0, 0.0, QString(), 0, 0, mask->GetItem(2), 2, 1, false, false);

    // A main threshold point, a point not editable and a missing point are refused.
    EXPECT_FALSE(store->DelCurrentThresholdMaskPoint(0, true));
    // A refusal must leave the settings point behind the map point alone and ask for no
    // recalculation, which the count of 0 below confirms.
    EXPECT_TRUE(main->GetItem(0)->Enabled());
    EXPECT_FALSE(store->DelCurrentThresholdMaskPoint(2, true));
    EXPECT_FALSE(store->DelCurrentThresholdMaskPoint(7, true));
    EXPECT_EQ(recalcs, 0);
    // Deleting a mask point means switching off the settings point that the map point refers to;
    // the point itself stays in its list. One recalculation follows, so that the threshold map can
    // catch up with the settings.
    ASSERT_TRUE(store->DelCurrentThresholdMaskPoint(1, true));
    EXPECT_FALSE(mask->GetItem(1)->Enabled());
    EXPECT_EQ(recalcs, 1);

    // The point switched off above is the free place that adding a point needs. The request takes
    // it over, so mask item 1 is enabled again. After that no place is left, and the same request
    // is refused.
    EXPECT_TRUE(store->IsPossibleAddNewThresholdMaskPoint());
    ASSERT_TRUE(store->AddToNewThreholdMaskPoint(300, 2000, 0, 1.5, true));
    EXPECT_TRUE(mask->GetItem(1)->Enabled());
    EXPECT_EQ(mask->GetItem(1)->WidthCoarse(), 20);
    EXPECT_FALSE(store->IsPossibleAddNewThresholdMaskPoint());
    EXPECT_FALSE(store->AddToNewThreholdMaskPoint(300, 2000, 0, 1.5, true));

    // The lock goes through the map index to the settings point as well and is read back on both
    // sides. Index 9 has no map point, and asking for its lock gives false instead of failing.
    ASSERT_TRUE(store->SetCurrentThresholdPointLockedStateTo(1, true, false));
    EXPECT_TRUE(mask->GetItem(1)->Locked());
    EXPECT_TRUE(store->GetCurrentThresholdPointLockedState(1));
    EXPECT_FALSE(store->GetCurrentThresholdPointLockedState(9));

    // Back to the calibration set's points.
    descriptor->CalSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems()->GetItem(1)->SetADCValue(1234);
    // The user point is marked as modified, so that clearing the mark can be seen. The value 1234
    // was put into the calibration set alone, so the user point can have it only if the reset
    // copied it. The count starts again from 0 to catch the one recalculation the reset asks for.
    mask->GetItem(1)->SetModified(true);
    recalcs = 0;
    ASSERT_TRUE(store->SetResetUserThresholdSetToCalSet());
    EXPECT_EQ(mask->GetItem(1)->ADCValue(), 1234);
    EXPECT_FALSE(mask->GetItem(1)->Modified());
    EXPECT_EQ(recalcs, 1);
    store->SetThresholdCurveDescriptorSettings(nullptr);
    EXPECT_FALSE(store->SetResetUserThresholdSetToCalSet());
}

TEST_F(EchoStoreFileTest, FullLoadReadsBackEveryBlockPlainAndEncoded)
{
    // Both forms of the file go through the same checks, so the encoding of the item blocks must
    // change neither the number of items nor what a load gives back.
    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        const QString path = Path(encode ? QStringLiteral("enc.dat") : QStringLiteral("plain.dat"));
        ASSERT_EQ(Source->SaveToFile(path, false, encode), kItems);
        RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        const QJsonObject crc = CheckCrc(path);
        // The root name is compared as well, because the two checksum values in the next check
        // would also be equal if the script's answer held neither of them.
        EXPECT_EQ(crc.value(QStringLiteral("root")).toString(),
                  QStringLiteral("EchoInfoStorageHolderSettingsDataBlock"));
        EXPECT_EQ(crc.value(QStringLiteral("stored")), crc.value(QStringLiteral("computed")));
        // The total stands in the file as readable text in the encoded form too. It counts 3
        // peaks, 14 samples, 2 threshold points and 13 info parameters, which makes 32.
        EXPECT_TRUE(ReadAll(path).contains(QByteArray("<AllRecordCount>") + QByteArray::number(kItems)));

        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        // Seed 5 gives the target as many items as the source but other values. Equal descriptions
        // after the load therefore show that the old contents were replaced.
        Fill(target.get(), 5);
        // Kept for its address alone. A full load puts new map objects in place, so a map pointer
        // taken before it must not be used afterwards. The values-only load, in contrast, keeps
        // the objects.
        TEchoMapItems* oldLF = target->LFEchoMap();
        std::vector<std::string> events;
        target->OnLoadStart = [&](TObject*) { events.push_back("start"); };
        target->OnLoadComplete = [&](TObject*, Integer n) { events.push_back("complete " + std::to_string(n)); };
        target->OnRefreshFlagChanged = [&](TObject*, bool on) { events.push_back(on ? "refresh" : "done"); };
        EXPECT_EQ(target->LoadFromFile(path, true), kItems);
        EXPECT_EQ(Describe(target.get()), Describe(Source.get()));
        EXPECT_EQ(target->LastLoadedModuleVersionStr(), QStringLiteral("4.7.0"));
        // The order matters to listeners: the refresh flag goes on after the start notice, and it
        // goes off again only after the completion notice has carried the number of items.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "refresh", "complete " + std::to_string(kItems), "done"}));
        // New map objects, paired among the store's own members.
        EXPECT_NE(target->LFEchoMap(), oldLF);
        EXPECT_EQ(target->LFEchoMap()->SiblingEchoMapItems(), target->LWEchoMap());
        EXPECT_EQ(target->SFEchoMap()->SiblingEchoMapItems(), target->SWEchoMap());
    }
}

// Each case changes a freshly saved file in one way and says whether a load with the checksum
// check on must still take it. Blanks between elements and the kind of line end inside encoded
// texts do not count; a value, an encoded character and the stored sum itself do.
TEST_F(EchoStoreFileTest, TamperingFailsTheChecksumWhileLayoutAndLineEndsDoNot)
{
    const QString path = Path(QStringLiteral("t.dat"));
    struct Case
    {
        const char* name;
        bool encode;
        std::function<void(QByteArray&)> change;
        bool passes;
    };
    const Case cases[] = {
        {"a value", false, [](QByteArray& b) { b.replace("SampeTInUsec=\"97.65625\"", "SampeTInUsec=\"97.75625\""); },
         false},
        {"a Base64 character", true,
         [](QByteArray& b) {
             // The opening tag is 26 bytes long, so 30 bytes from its start is the fifth character
             // of the encoded text. An 'A' becomes 'B' and anything else becomes 'A', so the
             // character is sure to change and stays a Base64 letter; the sum, not the decoding,
             // has to notice it.
             const qsizetype at = b.indexOf("<ItemsData Encoded=\"true\">") + 30;
             b[at] = b[at] == 'A' ? 'B' : 'A';
         },
         false},
        {"the layout between elements", false, [](QByteArray& b) { b.replace("\n  <", "\r\n\t \t<"); }, true},
        {"bare LF in the encoded texts", true, [](QByteArray& b) { b.replace("&#13;", ""); }, true},
        {"no CRC element", false,
         [](QByteArray& b) {
             // The sum's digits depend on the contents, so the element is first found by its
             // pattern and then replaced as literal text.
             b.replace(QRegularExpression(QStringLiteral("<CRC>[0-9A-F]*</CRC>"))
                           .match(QString::fromUtf8(b))
                           .captured(0)
                           .toUtf8(),
                       "");
         },
         false},
        {"an unreadable CRC", false,
         [](QByteArray& b) {
             b.replace(QRegularExpression(QStringLiteral("<CRC>[0-9A-F]*</CRC>"))
                           .match(QString::fromUtf8(b))
                           .captured(0)
                           .toUtf8(),
                       "<CRC>not hex</CRC>");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Source->SaveToFile(path, true, c.encode), kItems);
        QByteArray bytes = ReadAll(path);
        const QByteArray before = bytes;
        c.change(bytes);
        // A search text that no longer occurs in the file would leave the bytes as they were, and
        // the case would then test nothing. This stops the test when that happens, for example
        // after a change of the file's format.
        ASSERT_NE(bytes, before);
        ASSERT_TRUE(WriteRaw(path, bytes));
        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        // Seed 7 differs from the source's seed 1, so the description tells a store that was
        // loaded from one that was kept.
        Fill(target.get(), 7);
        const QString kept = Describe(target.get());
        EXPECT_EQ(target->LoadFromFile(path, true), c.passes ? kItems : 0);
        EXPECT_EQ(target->LastLoadedCRCIsError(), !c.passes);
        EXPECT_EQ(Describe(target.get()), c.passes ? Describe(Source.get()) : kept);
        if (!c.passes) {
            // A refused load resets the version it reports, even though the file's own version may
            // have been readable.
            EXPECT_EQ(target->LastLoadedModuleVersionStr(), QStringLiteral("0.0.0"));
        }
    }
}

// The sum a load takes straight from a file's bytes, before it builds the document, is the sum of the document
// (the header's "CRC" emptied): for the files the program writes, plain and encoded, with texts that need
// references, and for what a hand may change in them. What the pass does not read for sure it says so of.
TEST_F(EchoStoreFileTest, TheSumFromTheBytesIsTheSumOfTheDocument)
{
    // Puts characters into an attribute that XML must escape or that take several UTF-8 bytes,
    // together with a tab and a line break, so that the pass has to resolve references just as the
    // document parser does.
    TEchoMapInfoParamItem* info = Source->EchoInfoParameters()->GetItem(0);
    info->SetCaption(QStringLiteral("Füllstand <&> \"q\" 'a'\ttab\r\nline"));
    info->SetValueUnit(QStringLiteral("µs"));
    // The reference result: it parses the bytes into a document, remembers the stored sum, empties
    // the element that holds it and sums the document. The stored sum has to go first because it
    // cannot be part of what it was computed over. The element itself stays, and the loop removes
    // all its children, since there may be more than one. If there is no such element, the loop
    // has nothing to do.
    const auto documentSum = [](const QByteArray& aBytes, LongWord& aSum, QString& aStored) {
        pugi::xml_document doc;
        if (!XmlLoadFromBytes(doc, aBytes))
            return false;
        pugi::xml_node crc = doc.document_element().child("Header").child("CRC");
        aStored = NodeText(crc);
        while (crc.first_child())
            crc.remove_child(crc.first_child());
        aSum = TCRC32Core().GetXmlCRC32(&doc);
        return true;
    };
    // Changes after which the pass must still be sure and agree with the document. Unlike the loop
    // over the unsure cases, the loop over these does not demand that the bytes differ: "as saved"
    // changes nothing, and a search text that is missing from one of the two forms simply leaves
    // the saved bytes.
    const struct
    {
        const char* Name;
        std::function<void(QByteArray&)> Change;
    } sure[] = {
        {"as saved", [](QByteArray&) {}},
        {"another layout", [](QByteArray& b) { b.replace("\n  <", "\r\n\t <"); }},
        {"a comment between texts", [](QByteArray& b) { b.replace("<VersionInfo>", "<VersionInfo><!-- a note -->"); }},
        {"line ends and tabs in a value", [](QByteArray& b) { b.replace("Unit=\"m\"", "Unit=\"m\r\n\tx\ry\""); }},
        {"single quotes and references",
         [](QByteArray& b) { b.replace("Unit=\"m\"", "Unit='&#x41;&#66;&lt;\"&#252;&#x20AC;&#x1F600;'"); }},
        {"references in a text", [](QByteArray& b) { b.replace("<VersionInfo>", "<VersionInfo>&#252;&amp;&#10;"); }},
        {"a text of blanks", [](QByteArray& b) { b.replace("<OtherData />", "<OtherData>  </OtherData>"); }},
        // U+FEFF is a character of a value or text wherever it stands.
        {"U+FEFF opening a value", [](QByteArray& b) { b.replace("Unit=\"m\"", "Unit=\"\xEF\xBB\xBFm\""); }},
        {"U+FEFF after a letter", [](QByteArray& b) { b.replace("<VersionInfo>", "<VersionInfo>a\xEF\xBB\xBF"); }},
        {"U+FEFF twice opening a text",
         [](QByteArray& b) { b.replace("<VersionInfo>", "<VersionInfo>\xEF\xBB\xBF\xEF\xBB\xBF"); }},
        {"U+FEFF after 256 letters",
         [](QByteArray& b) { b.replace("<VersionInfo>", "<VersionInfo>" + QByteArray(256, 'a') + "\xEF\xBB\xBF"); }},
        {"a text beside an element",
         [](QByteArray& b) { b.replace("<OtherData />", "<OtherData>text<Inner A=\"1\">x</Inner></OtherData>"); }},
        {"no CRC element",
         [](QByteArray& b) {
             // Cuts from the opening tag up to and including the closing one; the 6 is the length
             // of "</CRC>".
             const qsizetype at = b.indexOf("<CRC>");
             b.remove(at, b.indexOf("</CRC>") + 6 - at);
         }},
    };
    for (const bool encode : {false, true}) {
        const QString path = Path(QStringLiteral("sum.dat"));
        ASSERT_GT(Source->SaveToFile(path, true, encode), 0);
        const QByteArray saved = ReadAll(path);
        for (const auto& c : sure) {
            SCOPED_TRACE(std::string(c.Name) + (encode ? " (encoded)" : " (plain)"));
            QByteArray bytes = saved;
            c.Change(bytes);
            LongWord expected = 0;
            QString stored;
            ASSERT_TRUE(documentSum(bytes, expected, stored));
            // The same bytes are summed twice, once with all of them present and once as they
            // arrive in small pieces. A result that depended on where a piece ends would show as a
            // difference between the two.
            const TEchoFileSum whole = EchoFileSumOfBytes(TCRC32Core(), bytes.constData(), bytes.size(), kRoot);
            const TEchoFileSum coming = SumAsTheBytesCome(bytes);
            for (const TEchoFileSum& sum : {whole, coming}) {
                ASSERT_TRUE(sum.Sure);
                // The pass gives the sum before the final inversion, so its bits are flipped for
                // the comparison. A Sum of 0x0000000F, for instance, corresponds to a document sum
                // of 0xFFFFFFF0.
                EXPECT_EQ(~sum.Sum, expected);
                EXPECT_EQ(QString::fromUtf8(sum.Stored), stored);
            }
        }
    }
    ASSERT_GT(Source->SaveToFile(Path(QStringLiteral("sum.dat")), true, false), 0);
    const QByteArray saved = ReadAll(Path(QStringLiteral("sum.dat")));
    // Here the pass must admit that it cannot tell, so that the caller does not rely on its sum.
    // Some of these are still well-formed XML, such as CDATA or another root. "no header" renames
    // the opening and the closing tag alike, whereas "a wrong end tag" changes the closing one
    // alone. The byte arrays with a NUL are given their length, because a plain C string would end
    // at the NUL.
    const struct
    {
        const char* Name;
        std::function<void(QByteArray&)> Change;
    } unsure[] = {
        {"CDATA", [](QByteArray& b) { b.replace("<OtherData />", "<OtherData><![CDATA[x]]></OtherData>"); }},
        {"a document type", [](QByteArray& b) { b.replace("<EchoInfo", "<!DOCTYPE x><EchoInfo"); }},
        {"an unknown reference", [](QByteArray& b) { b.replace("Unit=\"m\"", "Unit=\"&nbsp;\""); }},
        {"a processing instruction", [](QByteArray& b) { b.replace("<OtherData />", "<?pi x?><OtherData />"); }},
        {"a wrong end tag", [](QByteArray& b) { b.replace("</Header>", "</Heather>"); }},
        {"another encoding", [](QByteArray& b) { b.replace("encoding=\"utf-8\"", "encoding=\"ISO-8859-1\""); }},
        {"a broken UTF-8 byte", [](QByteArray& b) { b.replace("Unit=\"m\"", "Unit=\"\xC3\""); }},
        {"a NUL", [](QByteArray& b) { b.replace("Unit=\"m\"", QByteArray("Unit=\"\0\"", 9)); }},
        {"a NUL in a text", [](QByteArray& b) { b.replace("<VersionInfo>", QByteArray("<VersionInfo>\0", 14)); }},
        {"a NUL between tags", [](QByteArray& b) { b.replace("\n  <", QByteArray("\n \0<", 4)); }},
        {"a NUL in a name", [](QByteArray& b) { b.replace("<VersionInfo>", QByteArray("<Version\0Info>", 14)); }},
        {"a NUL in a comment",
         [](QByteArray& b) { b.replace("<VersionInfo>", QByteArray("<VersionInfo><!-- \0 -->", 23)); }},
        {"a < in a value", [](QByteArray& b) { b.replace("Unit=\"m\"", "Unit=\"m<\""); }},
        {"a value without quotes", [](QByteArray& b) { b.replace("Unit=\"m\"", "Unit=m"); }},
        {"another root", [](QByteArray& b) { b.replace("EchoInfoStorageHolderSettingsDataBlock", "Other"); }},
        {"no header", [](QByteArray& b) { b.replace("Header>", "Heading>"); }},
        {"cut short", [](QByteArray& b) { b.chop(40); }},
    };
    for (const auto& c : unsure) {
        SCOPED_TRACE(c.Name);
        QByteArray bytes = saved;
        c.Change(bytes);
        // Every change here has to hit something; an untouched file would give a sure sum and the
        // case would fail for a misleading reason.
        ASSERT_NE(bytes, saved);
        EXPECT_FALSE(EchoFileSumOfBytes(TCRC32Core(), bytes.constData(), bytes.size(), kRoot).Sure);
        EXPECT_FALSE(SumAsTheBytesCome(bytes).Sure);
    }
    // A read that ends before the last byte (a failure, a file cut while it was read) gives no sure sum, however
    // far it came; the pass does not wait for the rest.
    for (const qsizetype in : {qsizetype(0), saved.size() / 2, saved.size() - 1}) {
        SCOPED_TRACE(in);
        const TCRC32Core core;
        TEchoFileSumAlongside pass(core, saved.constData(), saved.size(), kRoot);
        pass.Arrived(in);
        EXPECT_FALSE(pass.Finish().Sure);
    }
}

TEST_F(EchoStoreFileTest, DamagedAndHostileFilesAreRefusedAndChangeNothing)
{
    ASSERT_EQ(Source->SaveToFile(Path(QStringLiteral("good.dat")), false, false), kItems);
    ASSERT_EQ(Source->SaveToFile(Path(QStringLiteral("enc.dat")), false, true), kItems);
    const QByteArray good = ReadAll(Path(QStringLiteral("good.dat")));
    const QByteArray encoded = ReadAll(Path(QStringLiteral("enc.dat")));
    // Replaces every match and not just the first, so the Base64 cases touch all encoded blocks of
    // the file. The bytes go through QString and back as UTF-8, because the patterns work on text.
    const auto edit = [](QByteArray b, const QRegularExpression& re, const char* to) {
        return QString::fromUtf8(b).replace(re, QString::fromLatin1(to)).toUtf8();
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // Each case breaks the structure in a different place. The differing record number announces 6
    // where 5 records follow. The huge one is the largest signed 32-bit value, so a load must not
    // go by that number before it has compared it with the records that are there.
    const Case cases[] = {
        {"cut", good.left(good.size() * 2 / 3)},
        {"empty", QByteArray()},
        {"not XML", QByteArray("EchoInfoStorageHolderSettingsDataBlock")},
        {"a record number that differs",
         edit(good, QRegularExpression(QStringLiteral("RecordNumber=\"5\"")), "RecordNumber=\"6\"")},
        {"a huge record number",
         edit(good, QRegularExpression(QStringLiteral("RecordNumber=\"5\"")), "RecordNumber=\"2147483647\"")},
        {"a sample without ID",
         edit(good, QRegularExpression(QStringLiteral("<Item ID=\"1\" Negative")), "<Item Negative")},
        {"no info parameters",
         edit(good, QRegularExpression(QStringLiteral("<EchoInfoParamData[\\s\\S]*</EchoInfoParamData>")), "")},
        {"bad Base64", edit(encoded, QRegularExpression(QStringLiteral("<ItemsData Encoded=\"true\">")),
                            "<ItemsData Encoded=\"true\">*!")},
        {"an encoded block with no text",
         edit(encoded, QRegularExpression(QStringLiteral("<ItemsData Encoded=\"true\">[^<]*</ItemsData>")),
              "<ItemsData Encoded=\"true\" />")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteRaw(Path(QStringLiteral("bad.dat")), c.bytes));
        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        Fill(target.get(), 7);
        TEchoMapItems* lf = target->LFEchoMap();
        const QString kept = Describe(target.get());
        // The checksum check is off, so it cannot be what turns these files down: the edits break
        // the sum anyway, and with the check on the structural checks would not be put to the
        // test.
        EXPECT_EQ(target->LoadFromFile(Path(QStringLiteral("bad.dat")), false), 0);
        EXPECT_EQ(Describe(target.get()), kept);
        // A refused full load must not have put new map objects in place either, so pointers taken
        // before it stay usable.
        EXPECT_EQ(target->LFEchoMap(), lf);
        EXPECT_FALSE(target->RefreshFlag());

        // A store whose device read was cut short (its refresh flag left set) stays so: it still holds that read's
        // part, which a save must not take for whole.
        target->SetRefreshFlag();
        QStringList told;
        // The handlers are attached after the flag was set, so the list starts empty and holds
        // only what the load itself reports. The one thing not allowed in it is "off"; "end" is
        // written down just to make a failure message easier to understand.
        target->OnRefreshFlagChanged = [&](TObject*, bool on) { told << (on ? "on" : "off"); };
        target->OnClearRefreshFlag = [&](TObject*) { told << "end"; };
        EXPECT_EQ(target->LoadOnlyValuesFromFile(Path(QStringLiteral("bad.dat")), true), 0);
        EXPECT_EQ(Describe(target.get()), kept);
        EXPECT_TRUE(target->RefreshFlag());
        EXPECT_FALSE(told.contains("off")) << told.join(' ').toStdString();
    }
    // A file that loads ends it.
    {
        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        target->SetRefreshFlag();
        EXPECT_EQ(target->LoadFromFile(Path(QStringLiteral("good.dat")), true), kItems);
        EXPECT_FALSE(target->RefreshFlag());
    }

    // Without threshold maps the file loads with both maps empty.
    ASSERT_TRUE(
        WriteRaw(Path(QStringLiteral("nothreshold.dat")),
                 edit(good, QRegularExpression(QStringLiteral("<ThresholdMapData[\\s\\S]*?</ThresholdMapData>")), "")));
    // The target has two threshold points of its own beforehand, so an empty map afterwards shows
    // that the load cleared them.
    auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    Fill(target.get(), 7);
    // The edited file lacks the two threshold points, which leaves 30 of the 32 items. The check
    // is off because the edit made the stored sum wrong.
    EXPECT_EQ(target->LoadFromFile(Path(QStringLiteral("nothreshold.dat")), false), kItems - 2);
    EXPECT_EQ(target->ThresholdMap()->Count(), 0);
    EXPECT_EQ(target->LoadFromFile(Path(QStringLiteral("missing.dat")), false), 0);
}

TEST_F(EchoStoreFileTest, ValuesOnlyLoadKeepsTheObjectsAndNeverDoublesThresholdPoints)
{
    const QString path = Path(QStringLiteral("v.dat"));
    ASSERT_EQ(Source->SaveToFile(path, false, false), kItems);
    auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    // Takes away the last of the 13 info parameters. The file still brings 13, and a values-only
    // load fills the items that are there without adding the missing one, yet it returns the full
    // item count of the file.
    target->EchoInfoParameters()->DelItem(12);
    TEchoMapItems* lf = target->LFEchoMap();
    TEchoMapInfoParamItem* maxDistance = target->EchoMapParamInfos()->MaxDistance();
    // The second round loads into maps that are already full. The counts must stay at 5 samples
    // and 2 threshold points; a load that appended without clearing would give 10 and 4. The
    // pointers are the same after both rounds, which is what a holder of such an object relies on
    // with this kind of load.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(target->LoadOnlyValuesFromFile(path, true), kItems);
        EXPECT_EQ(target->LFEchoMap(), lf);
        EXPECT_EQ(target->EchoMapParamInfos()->MaxDistance(), maxDistance);
        EXPECT_EQ(lf->Count(), 5);
        EXPECT_EQ(target->ThresholdMap()->Count(), 2);
        EXPECT_EQ(maxDistance->Value(), 11.0);
        EXPECT_EQ(target->MDistValue(), 4.25);
    }
    // The item the store lacks is dropped.
    EXPECT_EQ(target->EchoInfoParameters()->Count(), 12);
}

TEST_F(EchoStoreFileTest, SavesReplaceAFileOnlyWhole)
{
    const QString path = Path(QStringLiteral("s.dat"));
    ASSERT_TRUE(WriteRaw(path, "old"));
    // The second argument allows replacing an existing file. Without it the save returns 0 and the
    // old contents stay.
    EXPECT_EQ(Source->SaveToFile(path, false, false), 0);
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
    EXPECT_EQ(Source->SaveToFile(QString(), true, false), 0);
    // A name that is a folder cannot take the file; the folder stays.
    const QString folder = Path(QStringLiteral("folder.dat"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(Source->SaveToFile(folder, true, false), 0);
    EXPECT_TRUE(DirectoryExists(folder));

    std::vector<std::pair<Integer, Integer>> progress;
    // Starts at -1, so that a completion reported with 0 items could be told from none at all.
    Integer completed = -1;
    Source->OnSaveProgress = [&](TObject*, Integer total, Integer at) { progress.emplace_back(total, at); };
    Source->OnSaveComplete = [&](TObject*, Integer n) { completed = n; };
    EXPECT_EQ(Source->SaveToFile(path, true, false), kItems);
    EXPECT_EQ(completed, kItems);
    ASSERT_FALSE(progress.empty());
    // Progress is reported as total and position, and the last report has to reach the total, here
    // 32 of 32.
    EXPECT_EQ(progress.back(), std::make_pair(kItems, kItems));
}

// While the maps print, the save calls its keep-alive handler; what runs from there (a device answer that
// empties a map, a second save) changes neither the running save nor its file, and the second save is
// refused without touching its file.
TEST_F(EchoStoreFileTest, TheKeepAliveHandlerMayChangeTheStoreWithoutChangingTheFile)
{
    TEchoMapItems* sf = Source->SFEchoMap();
    // The four samples that Fill gave this map are exchanged for 1000, so a save holds 32 - 4 +
    // 1000 = 1028 items, enough for the handler to be called several times.
    const Integer items = kItems - 4 + 1000;
    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        // The handler empties this map during each round, so every round has to fill it again.
        sf->Clear();
        for (int i = 0; i < 1000; ++i)
            sf->AddNewItem(Word(i), 0.0167 * i, -50.0 + 0.001 * i);
        const QString expected = Describe(Source.get());
        // Taken before the handler is attached, so these are the bytes of a save that nothing
        // disturbed; the file written later must match them exactly.
        const QByteArray undisturbed = Source->SaveToBytes(encode);
        const QString path = Path(QStringLiteral("alive.dat"));
        const QString nestedPath = Path(QStringLiteral("nested.dat"));
        std::vector<std::pair<Integer, Integer>> alive;
        Integer nested = -1;
        QByteArray nestedBytes = "not asked";
        Source->OnSaveKeepAlive = [&](TObject*, Integer total, Integer done) {
            alive.emplace_back(total, done);
            // Interferes in the first call alone, while most of the save is still to come. The
            // nested saves are tried before the map is emptied, and the starting values -1 and
            // "not asked" make a refusal distinguishable from a call that did not happen.
            if (alive.size() == 1) {
                nested = Source->SaveToFile(nestedPath, true, encode);
                nestedBytes = Source->SaveToBytes(encode);
                sf->Clear();
            }
        };
        EXPECT_EQ(Source->SaveToFile(path, true, encode), items);
        // The handler refers to variables of this round, so it has to be gone before they are. It
        // must not run during the undisturbed save of the next round either.
        Source->OnSaveKeepAlive = {};
        EXPECT_EQ(nested, 0);
        EXPECT_TRUE(nestedBytes.isEmpty());
        EXPECT_FALSE(QFile::exists(nestedPath));
        EXPECT_EQ(ReadAll(path), undisturbed);
        ASSERT_GE(alive.size(), 3u);
        for (std::size_t i = 0; i < alive.size(); ++i) {
            EXPECT_EQ(alive[i].first, items);
            // The reported position rises from call to call and stays below the total, so a
            // handler cannot mistake a keep-alive call for the end of the save.
            EXPECT_LT(alive[i].second, items);
            if (i > 0) {
                EXPECT_GT(alive[i].second, alive[i - 1].second);
            }
        }
        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        EXPECT_EQ(target->LoadFromFile(path, true), items);
        EXPECT_EQ(Describe(target.get()), expected);
    }
}

TEST(EchoInfoStorageHolderTest, CsvExportLinesAndTrailingSeparators)
{
    auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    store->EchoList()->SetDistValueUnit(QStringLiteral("m"), 45);
    for (int i = 0; i < 3; ++i)
        store->EchoList()->AddNewItem(1, 1.5 + i, QStringLiteral("m"), 45, -10.25, QStringLiteral("dB"), 244,
                                      QString());
    // The echo map gets another unit than the echo list, so the header line shows that each
    // distance column takes its unit from its own source.
    store->LFEchoMap()->SetDistValueUnit(QStringLiteral("ft"), 44);
    for (int i = 0; i < 5; ++i)
        store->LFEchoMap()->AddNewItem(Word(10 * i), 0.5 * i, -60.0);
    store->SWEchoMap()->AddNewItem(0.0, 0.0);
    Integer count = 0;
    const QByteArray csv = store->SaveToCSVBytes(&count);
    // The count is that of items and not of lines: 5 and 1 samples and 3 peaks make 9, while the
    // text has 5 data lines because samples and peaks share lines.
    EXPECT_EQ(count, 5 + 1 + 3);
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 7); // six lines, each ended by CR LF
    EXPECT_EQ(lines[0], QByteArray("Distance [ft];Echo map [ft];Threshold [ADinc];AD inc. [ADinc];Ampl [uV];"
                                   "EchoList distance [m];Echo list [dB];EchoList Selected peak\r"));
    // The second sample, at 0.5 with the AD value 10, stands beside the second peak, at 2.5 with
    // -10.25. Numbers with decimals get a comma and four places. The fourth sample has no peak
    // beside it, as there are three, so its last three fields are empty while their separators
    // remain.
    EXPECT_EQ(lines[2], QByteArray("0,5000;null;null;10;null;2,5000;-10,2500;true\r"));
    EXPECT_EQ(lines[4], QByteArray("1,5000;null;null;30;null;;;\r"));
    EXPECT_TRUE(lines[6].isEmpty());
}

TEST_F(EchoStoreFileTest, HeaderDataOfTheDriverAndTheAttachedDescriptor)
{
    auto descriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    MarkThresholdSettingsRead(descriptor.get());
    descriptor->SetTxPkAmplitude(1450);
    descriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems()->GetItem(3)->SetADCValue(2500);
    Source->SetThresholdCurveDescriptorSettings(descriptor.get());
    // The handler adds an element of its own to the header while the file is being written. The
    // element stays readable in an encoded file, and the sum still agrees with that of the
    // independent reader, so the sum is computed after the handler has run.
    Source->OnAddExtendedDataToXMLHeader = [](TObject*, pugi::xml_node node) {
        node.append_child("DeviceIdentifyInfo").append_child("DevTypeID").text().set("38716");
        return true;
    };
    const QString path = Path(QStringLiteral("h.dat"));
    ASSERT_EQ(Source->SaveToFile(path, false, true), kItems);
    EXPECT_TRUE(ReadAll(path).contains("<DevTypeID>38716</DevTypeID>"));
    const QJsonObject crc = CheckCrc(path);
    EXPECT_EQ(crc.value(QStringLiteral("stored")), crc.value(QStringLiteral("computed")));

    // A header handler that refuses fails the load; one that agrees sees the block.
    auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    auto targetDescriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    target->SetThresholdCurveDescriptorSettings(targetDescriptor.get());
    target->OnEndReadExtendedDataFromXMLHeader = [](TObject*, pugi::xml_node) { return false; };
    EXPECT_EQ(target->LoadFromFile(path, true), 0);
    // The refused load must not have touched the attached descriptor either; it still has its
    // initial amplitude and not the 1450 of the file.
    EXPECT_EQ(targetDescriptor->TxPkAmplitude(), 0);
    QString seen;
    target->OnEndReadExtendedDataFromXMLHeader = [&](TObject*, pugi::xml_node node) {
        seen = QString::fromUtf8(node.child("DeviceIdentifyInfo").child_value("DevTypeID"));
        return true;
    };
    EXPECT_EQ(target->LoadFromFile(path, true), kItems);
    EXPECT_EQ(seen, QStringLiteral("38716"));
    // The descriptor travels in the file, encoded too, with its scalar settings.
    EXPECT_EQ(targetDescriptor->TxPkAmplitude(), 1450);
    EXPECT_EQ(
        targetDescriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems()->GetItem(3)->ADCValue(),
        2500);

    // The ".ths" entry points go through the attached descriptor and ask for a new threshold map.
    const QString ths = Path(QStringLiteral("user.ths"));
    EXPECT_EQ(Source->SaveToFileOnlyUserThresholdDescriptorSettings(ths, false, false), 1);
    int recalcs = 0;
    target->OnStartReCalcThreholdMaps = [&](TObject*) { ++recalcs; };
    // Moves the point away from 2500, so that finding 2500 after the load proves that the value
    // came from the file.
    targetDescriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems()->GetItem(3)->SetADCValue(7);
    EXPECT_EQ(target->LoadOnlyThresholdDescriptorSettingsValuesFromFile(ths, true), 1);
    EXPECT_EQ(
        targetDescriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems()->GetItem(3)->ADCValue(),
        2500);
    EXPECT_EQ(recalcs, 1);
    // With no descriptor attached there is nothing to write, so the save returns 0 even though
    // replacing the file is allowed.
    Source->SetThresholdCurveDescriptorSettings(nullptr);
    EXPECT_EQ(Source->SaveToFileOnlyUserThresholdDescriptorSettings(ths, true, false), 0);
}

TEST_F(EchoStoreFileTest, AFullLoadKeepsTheInfoParametersBoundToTheStoresHolder)
{
    const QString path = Path(QStringLiteral("b.dat"));
    ASSERT_EQ(Source->SaveToFile(path, false, false), kItems);
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    // The maximum distance is bound to the holder's float parameter with the number 4, so the
    // holder needs such a parameter before it is attached to the store.
    ASSERT_NE(holder->Parameters()->AddNewParameters(4, ptype_Float, 0), nullptr);
    auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    target->SetParameterHolder(holder.get());
    ASSERT_EQ(target->EchoMapParamInfos()->MaxDistance()->ParamItem(),
              holder->Parameters()->GetItemByParamNumberIDFloatType(4));
    // A full load must not lose the binding: afterwards the maximum distance has to lead to the
    // same parameter of the same holder as before.
    ASSERT_EQ(target->LoadFromFile(path, true), kItems);
    EXPECT_EQ(target->ParameterHolder(), holder.get());
    EXPECT_EQ(target->EchoMapParamInfos()->MaxDistance()->ParamItem(),
              holder->Parameters()->GetItemByParamNumberIDFloatType(4));
    // The holder is freed before the store. The store has to notice this and forget its pointer,
    // and the maximum distance keeps its loaded value of 11.0 without the parameter behind it.
    holder.reset();
    EXPECT_EQ(target->ParameterHolder(), nullptr);
    EXPECT_EQ(target->EchoMapParamInfos()->MaxDistance()->Value(), 11.0);
}

} // namespace EchoInfoStorageHolderTestFile

namespace EchoInfoStorageHolderTestFile {

// A big file loads with turns for the window: while the file is read and between the stages and the items of
// the load. A load started in a turn is refused and leaves the running one whole; a store freed in a turn
// ends its load there.
TEST_F(EchoStoreFileTest, ALongLoadGivesTheWindowTurnsAndSurvivesWhatHappensInThem)
{
    constexpr int kSamples = 20000;
    TEchoMapItems* lf = Source->LFEchoMap();
    for (int i = 0; i < kSamples; ++i)
        lf->AddNewItem(Word(i % 4096), 0.001 * i, -50.0 + (i % 100));
    // The new samples come on top of the five that Fill added, so the map has 20005 and the file
    // 20032 items.
    const Integer total = kItems + kSamples;
    const QString path = Path(QStringLiteral("big.dat"));
    ASSERT_EQ(Source->SaveToFile(path, false, true), total);
    ASSERT_GT(QFileInfo(path).size(), 2 * 256 * 1024); // read in more than two blocks

    for (const bool valuesOnly : {false, true}) {
        SCOPED_TRACE(valuesOnly ? "values only" : "full");
        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        int progressEvents = 0, progressAtLastTurn = -1;
        int turns = 0, turnsWhileReading = 0;
        Integer nested = -1;
        // The start notice comes after the file has been read, so the turns counted up to then are
        // those given during the read, and the rest belong to building the store.
        target->OnLoadStart = [&](TObject*) { turnsWhileReading = turns; };
        target->OnLoadProgress = [&](TObject*, Integer, Integer) { ++progressEvents; };
        target->OnLoadProcessMessages = [&] {
            ++turns;
            progressAtLastTurn = progressEvents;
            // The third turn starts a second load of the same kind on the same store. It must
            // return 0 at once, and the outer load must still deliver every item.
            if (turns == 3)
                nested = valuesOnly ? target->LoadOnlyValuesFromFile(path, true) : target->LoadFromFile(path, true);
        };
        EXPECT_EQ(valuesOnly ? target->LoadOnlyValuesFromFile(path, true) : target->LoadFromFile(path, true), total);
        EXPECT_EQ(nested, 0);
        EXPECT_EQ(target->LFEchoMap()->Count(), 5 + kSamples);
        EXPECT_GE(turnsWhileReading, 2);
        // At least one turn for every few thousand samples, and one after the last block.
        EXPECT_GE(turns - turnsWhileReading, kSamples / 4096);
        // No progress may be reported after the last turn; otherwise the window would not get to
        // show the final state.
        EXPECT_EQ(progressAtLastTurn, progressEvents);
        // A load after it runs as any other.
        target->OnLoadProcessMessages = {};
        EXPECT_EQ(target->LoadFromFile(path, true), total);
    }

    // The store freed in the n-th turn, wherever that falls.
    for (const int freeAt : {1, 3, 8, 12, 20}) {
        SCOPED_TRACE(freeAt);
        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        // The load is called through a plain pointer because the owning one is reset in the middle
        // of it. After the call the pointer may be dangling, so the test looks at the token alone,
        // which expires together with the store.
        TEchoInfoStorageHolder* raw = target.get();
        const std::weak_ptr<const int> alive = raw->AliveToken();
        int turns = 0;
        raw->OnLoadProcessMessages = [&] {
            if (++turns == freeAt)
                target.reset();
        };
        const Integer loaded = raw->LoadFromFile(path, true);
        if (alive.expired())
            EXPECT_EQ(loaded, 0);
        else
            EXPECT_EQ(loaded, total);
        // Asked for in every case, so each of the chosen turns must really be reached: a load that
        // gave fewer than 20 turns would leave the store alive in the last case and fail here.
        EXPECT_TRUE(alive.expired());
    }
}

// A big file, read in many blocks while its sum is taken beside the read, is refused for a change far behind
// its first block and keeps the store as it was; unchanged, it loads (see the test above).
TEST_F(EchoStoreFileTest, ABigFileChangedFarIntoItIsRefusedForItsSum)
{
    TEchoMapItems* lf = Source->LFEchoMap();
    for (int i = 0; i < 20000; ++i)
        lf->AddNewItem(Word(i % 4096), 0.001 * i, -50.0 + (i % 100));
    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        const QString path = Path(QStringLiteral("big.dat"));
        ASSERT_GT(Source->SaveToFile(path, true, encode), kItems);
        QByteArray bytes = ReadAll(path);
        // Picks a character near the end: in the encoded form the fifth one of the last encoded
        // block, behind a tag of 26 bytes, and in the plain form the first digit of the last AD
        // value, since the search text is 9 bytes long.
        const qsizetype at = encode ? bytes.lastIndexOf("<ItemsData Encoded=\"true\">") + 30
                                    : bytes.lastIndexOf("ADValue=\"") + 9;
        // More than 1048576 bytes in, so several blocks of the read have already been summed
        // before the changed one arrives.
        ASSERT_GT(at, 4 * 256 * 1024);
        // Writes '2' over a '1' and '1' over anything else. The byte is sure to differ and remains
        // a digit that is valid in both forms, so the file can still be read as XML and only its
        // sum is wrong.
        bytes[at] = bytes[at] == '1' ? '2' : '1';
        ASSERT_TRUE(WriteRaw(path, bytes));
        auto target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        Fill(target.get(), 7);
        const QString kept = Describe(target.get());
        EXPECT_EQ(target->LoadFromFile(path, true), 0);
        // The reason is checked as well, because a file that could not be parsed would also return
        // 0.
        EXPECT_EQ(target->LastLoadProblem(), TFileProblem::Checksum);
        EXPECT_TRUE(target->LastLoadedCRCIsError());
        EXPECT_EQ(Describe(target.get()), kept);
    }
}

} // namespace EchoInfoStorageHolderTestFile
