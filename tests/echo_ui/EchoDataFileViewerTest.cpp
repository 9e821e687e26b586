// The echo data file viewer: its computations, its two drawings, its loads and the file probe.
#include "drivers/logdBFnc.h"
#include "controls/EInfoParamListView.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ui/ListMapViewerForms.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "platform/ui/Charts.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace EchoDataFileViewerTestFile {

using namespace EchoViewer;

namespace {

// An echo data file of a device type (none: no identification), with 100 samples 1 cm apart whose A/D
// values peak at samples 12 and 60, two echo list rows near them and the info parameters the viewer reads.
QString WriteEchoFile(const QString& aPath, const QString& aDevTypeID, double aThreshold = 3021)
{
    auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    TEchoMapItems* map = store->EchoMap();
    for (int i = 0; i < 100; ++i) {
        const Word ad = i == 12 ? 2500 : i == 60 ? 3000 : Word(600 + i);
        map->AddNewItem(0.01 * i, QStringLiteral("m"), 45, -40.0, QStringLiteral("dB"), 244, ad);
    }
    map->SetOneSampleDistanceValue(10.0);
    map->SetOneSampleDistanceValueUnitCode(49); // millimetres
    map->SetIndexOfSampleAtZeroDistance(4);
    TEchoListItems* list = store->EchoList();
    list->AddNewItem(1, 0.10, QStringLiteral("m"), 45, -10.0, QStringLiteral("dB"), 244, QString());
    list->AddNewItem(1, 0.58, QStringLiteral("m"), 45, -12.0, QStringLiteral("dB"), 244, QString());
    TEchoMapInfoParameters* infos = store->EchoMapParamInfos();
    infos->GetByIndex(0)->SetValue(0.9);
    infos->GetByIndex(1)->SetValue(0.05);
    infos->GetByIndex(5)->SetValue(aThreshold);
    infos->GetByIndex(11)->SetValue(0.2);
    TEchoMapInfoParamItems* items = store->EchoInfoParameters();
    items->AddNew(67, pdst_NotSegmented, true, nullptr, QStringLiteral("P67"), 0, 0xC0FF)->SetValue(500);
    items->AddNew(68, pdst_NotSegmented, true, nullptr, QStringLiteral("P68"), 0, 0xC0FF)->SetValue(3000);
    items->AddNew(82, pdst_NotSegmented, true, nullptr, QStringLiteral("P82"), 0, 0xC0FF)->SetValue(1);
    if (!aDevTypeID.isNull())
        store->OnAddExtendedDataToXMLHeader = [aDevTypeID](TObject*, pugi::xml_node aNode) {
            pugi::xml_node info = aNode.append_child("DeviceIdentifyInfo");
            SetNodeText(info.append_child("DevTypeID"), aDevTypeID);
            SetNodeText(info.append_child("DevID"), QStringLiteral("7"));
            return true;
        };
    // Plain, so that a test can change a value in it.
    EXPECT_GT(store->SaveToFile(aPath, true, false), 0);
    return aPath;
}

struct ViewerTest : ::testing::Test
{
    void SetUp() override { viewer = CreateOwned<TListMapViewerForm>(nullptr); }
    void TearDown() override { viewer.reset(); }
    QString Path(const QString& aName) const { return dir.filePath(aName); }
    TChartSeries* Series(int aIndex) const { return viewer->Series(aIndex); }

    QTemporaryDir dir;
    TOwnedPtr<TListMapViewerForm> viewer;
};

} // namespace

TEST(EchoViewerMathTest, PeakSearchWindowsStayInsideTheSamples)
{
    struct Case
    {
        long long centre;
        int count;
        int first, last;
    };
    const Case cases[] = {
        {10, 100, 5, 15},  // a row at 10 x s
        {2, 100, 0, 7},    // a row at 2 x s
        {97, 100, 92, 100}, {150, 100, 95, 100}, // past the end: the last five samples
        {150, 3, 0, 3},    {-20, 100, 0, 0},     {5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TSampleWindow w = PeakSearchWindow(c.centre, c.count);
        EXPECT_EQ(w.First, c.first) << c.centre << "/" << c.count;
        EXPECT_EQ(w.Last, c.last) << c.centre << "/" << c.count;
    }
    // The search is skipped for a one-sample distance that is not a positive number.
    for (double s : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(PeakSearchCentre(0.5, s).has_value()) << s;
    EXPECT_EQ(PeakSearchCentre(0.5, 0.01).value(), 50);
    EXPECT_FALSE(PeakSearchCentre(1e300, 1e-10).has_value());
    // The first of the highest values; A/D 0 never counts.
    EXPECT_EQ(PeakInWindow({0, 5, 9, 9, 1}, {0, 5}), 2);
    EXPECT_EQ(PeakInWindow({0, 0, 0}, {0, 3}), -1);
    EXPECT_EQ(PeakInWindow({1, 2}, {0, 9}), 1);
}

TEST(EchoViewerMathTest, TheEmulatedThresholdNeedsFourDigits)
{
    // "3021": k0 3, k1 0, k2 2, k3 1.
    std::optional<TEmulatedThreshold> t = EmulatedThresholdOf(QStringLiteral("3021"), 500.7, 4000, false, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->N, 16);
    EXPECT_EQ(t->F, 600);
    EXPECT_EQ(t->B, 75);
    EXPECT_EQ(t->A, 1250 + 250); // 4000 x 0.875 - 2250 = 1250
    EXPECT_FALSE(t->Proximity);
    // P68 3000 gives 375, below 900: the start is 900 + 250 x k3; an odd P82 takes 7/8 of it.
    t = EmulatedThresholdOf(QStringLiteral("3021"), 500, 3000, false, 0);
    EXPECT_EQ(t->A, 1150);
    t = EmulatedThresholdOf(QStringLiteral("3021"), 500, 3000, true, 3.9);
    EXPECT_EQ(t->A, 1006);
    EXPECT_TRUE(t->Proximity);
    t = EmulatedThresholdOf(QStringLiteral("3021"), 500, 3000, true, 2);
    EXPECT_EQ(t->A, 1150);
    EXPECT_FALSE(EmulatedThresholdOf(QStringLiteral("3021"), 500, 3000, false, 1)->Proximity);
    // Fewer than four characters, or a sign, a separator or a non-ASCII digit among the first four: none.
    for (const QString& text : {QStringLiteral("123"), QStringLiteral("-123"), QStringLiteral("12.5"),
                                QStringLiteral("1,25"), QString::fromUtf8("12\u0663\u0664"), QString()})
        EXPECT_FALSE(EmulatedThresholdOf(text, 500, 3000, false, 0).has_value()) << qPrintable(text);
    EXPECT_FALSE(EmulatedThresholdOf(QStringLiteral("3021"), std::nan(""), 3000, false, 0).has_value());
}

TEST(EchoViewerMathTest, TheEmulatedCurveFallsInStepsDownToItsFloor)
{
    TEmulatedThreshold t;
    t.A = 1000;
    t.B = 100;
    t.N = 4;
    t.F = 750;
    const std::vector<TLevelPoint> points = EmulatedThresholdLevels(t, 2, 20, 20);
    // Samples 2..5 at 1000, a step at 5 to 900, at 9 to 800 and at 13 to 700: the last step may pass the
    // floor, after which the curve stays where it is.
    std::vector<std::pair<int, double>> got;
    for (const TLevelPoint& p : points)
        got.emplace_back(p.Sample, p.Level);
    const std::vector<std::pair<int, double>> expected = {
        {2, 1000}, {3, 1000}, {4, 1000}, {5, 1000}, {5, 900}, {6, 900},   {7, 900},   {8, 900},  {9, 900},
        {9, 800},  {10, 800}, {11, 800}, {12, 800}, {13, 800}, {13, 700}, {14, 700},  {15, 700}, {16, 700},
        {17, 700}, {18, 700}, {19, 700}};
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(EmulatedThresholdLevels(t, -1, 20, 20).empty());
}

// The A/D increments are named in the language chosen, as the live echo diagram names them, on the file's
// amplitude axis. Before, a Hungarian viewer read "Amplitúdó [ADInc.]" where the diagram said "[AD növ.]".
TEST_F(ViewerTest, TheADIncrementsAreNamedInTheLanguageChosen)
{
    class TIncrements : public QTranslator
    {
    public:
        QString translate(const char*, const char* Source, const char*, int) const override
        {
            return qstrcmp(Source, "ADInc.") == 0 ? QStringLiteral("AD növ.") : QString();
        }
    };
    TIncrements hungarian;
    QCoreApplication::installTranslator(&hungarian);
    const int loaded = viewer->LoadDataFromFile(WriteEchoFile(Path("y320.dat"), QStringLiteral("38716")), false);
    const QString title = viewer->EchoListMapChart()->LeftAxis()->Title();
    QCoreApplication::removeTranslator(&hungarian);
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(title, QStringLiteral("Amplitude [AD növ.]"));
}

TEST_F(ViewerTest, TheDeviceTypeChoosesMicrovoltsOrADIncrements)
{
    TScriptedDialogs dialogs;
    // Without identification: the microvolt drawing of a new viewer.
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("plain.dat"), QString()), false), 1);
    EXPECT_EQ(viewer->LoadedDevDevTypeID(), DevTypeDefault);
    EXPECT_EQ(viewer->EchoListMapChart()->LeftAxis()->Title(), "Amplitude [uV]");
    // The samples before the dead zone (0.05 m) are left out.
    EXPECT_EQ(Series(TBaseListMapWForm::siEchoMap)->Count(), 95);
    // The emulated threshold is drawn, and the odd P82 says so in the corner.
    EXPECT_GT(Series(TBaseListMapWForm::siThreshold)->Count(), 0);
    EXPECT_FALSE(viewer->BalFelsoSarokInfoLabel()->isHidden());
    EXPECT_EQ(viewer->BalFelsoSarokInfoLabel()->text(), "Proximity measurement is active.");

    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("y320.dat"), QStringLiteral("38716")), false), 1);
    EXPECT_EQ(viewer->LoadedDevDevTypeID(), DevTypeY320);
    EXPECT_EQ(viewer->LoadedDevDevID(), 7);
    EXPECT_EQ(viewer->EchoListMapChart()->LeftAxis()->Title(), "Amplitude [ADInc.]");
    // A/D increments, the values as read; the file does not carry the zero-distance sample, so all are drawn.
    TChartSeries* echo = Series(TBaseListMapWForm::siEchoMap);
    ASSERT_EQ(echo->Count(), 100);
    EXPECT_EQ(echo->YValue(12), 2500);
    EXPECT_EQ(Series(TBaseListMapWForm::siThreshold)->Count(), 0);

    // A file the viewer refuses changes nothing: neither a type code that is no number nor the type of another
    // device in a file whose checksum fails switches the drawing of the file shown.
    EXPECT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("bad.dat"), QStringLiteral("Y320")), false), -3);
    EXPECT_EQ(viewer->LoadedDevDevTypeID(), DevTypeY320);
    EXPECT_EQ(viewer->LoadedDevDevID(), 7);
    EXPECT_EQ(viewer->EchoListMapChart()->LeftAxis()->Title(), "Amplitude [ADInc.]");
    EXPECT_EQ(echo->Count(), 100);
    EXPECT_EQ(echo->YValue(12), 2500);
    {
        const QString damaged = WriteEchoFile(Path("damaged.dat"), QString::number(DevTypeDefault));
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const qsizetype crc = bytes.indexOf("<CRC>");
        ASSERT_GT(crc, 0);
        bytes[crc + 5] = bytes[crc + 5] == '1' ? '2' : '1';
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    EXPECT_EQ(viewer->LoadDataFromFile(Path("damaged.dat"), false), -2);
    EXPECT_EQ(viewer->LoadedDevDevTypeID(), DevTypeY320);
    EXPECT_EQ(viewer->EchoListMapChart()->LeftAxis()->Title(), "Amplitude [ADInc.]");
    EXPECT_EQ(echo->Count(), 100);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A Y320's file saved by an older program, with internal names or none: its rows show the names and units the
// program gives the family's parameters; another device's file keeps its own.
TEST_F(ViewerTest, TheRowsOfAY320FileCarryTheFamilysNames)
{
    const QString path = Path("old-y320.dat");
    {
        auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        store->EchoMap()->AddNewItem(0.01, QStringLiteral("m"), 45, -40.0, QStringLiteral("dB"), 244, 700);
        TEchoMapInfoParamItems* items = store->EchoInfoParameters();
        items->FindItemByParamNumberID(70)->SetCaption(QString());
        const std::pair<Integer, const char*> rows[] = {{2026, "P2026_CoarseTxRiseLoc"},
                                                        {3022, "ThS_UserSet_MainTh_Startpoint_AdcVal"},
                                                        {77, "TOT1"}};
        for (const auto& [number, caption] : rows)
            items->AddNew(number, pdst_NotSegmented, true, nullptr, QString::fromLatin1(caption), 3, 0xC0FF);
        for (int i = 0; i < items->Count(); ++i)
            items->GetItem(i)->SetValueValid(true);
        items->FindItemByParamNumberID(77)->SetValue(123456789.25);
        items->FindItemByParamNumberID(3022)->SetValue(1234);
        items->FindItemByParamNumberID(70)->SetValue(3);
        items->AddNew(98, pdst_NotSegmented, true, nullptr, QStringLiteral("HW"), 3, 0xC0FF)->SetValue(9300);
        items->FindItemByParamNumberID(98)->SetValueValid(true);
        store->OnAddExtendedDataToXMLHeader = [](TObject*, pugi::xml_node aNode) {
            SetNodeText(aNode.append_child("DeviceIdentifyInfo").append_child("DevTypeID"), QStringLiteral("38716"));
            return true;
        };
        ASSERT_GT(store->SaveToFile(path, true, false), 0);
    }
    ASSERT_EQ(viewer->LoadDataFromFile(path, false), 1);
    TEchoInfoParamListView* list = viewer->EchoInfoParamLV();
    std::map<Integer, TListRow> rows;
    for (int r = 0; r < list->ItemsCount(); ++r) {
        const TListRow row = list->FetchRow(r);
        rows[static_cast<const TEchoMapInfoParamItem*>(row.Data)->ItemNumberID()] = row;
    }
    EXPECT_EQ(rows[70].Caption, "P70 - Detected peaks number");
    EXPECT_EQ(rows[2026].Caption, "P2026 - Sample of the transmit pulse's rise");
    EXPECT_EQ(rows[3022].Caption, "P3022 - User set: start point, A/D value");
    EXPECT_EQ(rows[3022].Text(2), "ADInc.");
    EXPECT_EQ(rows[4].Caption, "P04 - Zero-level distance");
    // Counts, codes and A/D values show whole; a measured value keeps the list's decimals.
    const std::pair<Integer, QString> whole[] = {{70, "3"}, {98, "9300"}, {3022, "1234"}};
    for (const auto& [number, text] : whole)
        EXPECT_EQ(rows[number].Text(1), text) << number;
    EXPECT_EQ(rows[77].Text(1).size(), QStringLiteral("123456789.250").size());
    // Another device's file: the names it carries.
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("other.dat"), QStringLiteral("38669")), false), 1);
    EXPECT_EQ(viewer->EchoInfoStorageHolder()->EchoInfoParameters()->FindItemByParamNumberID(67)->Caption(), "P67");
    EXPECT_EQ(viewer->EchoInfoStorageHolder()->EchoInfoParameters()->FindItemByParamNumberID(4)->Caption(),
              "Max. distance");
}

// The empty viewer lists the same parameters a Y320 file brings, under the same names: one name per parameter,
// the family's, before a file and after it.
TEST_F(ViewerTest, TheEmptyViewerNamesItsRowsAsAY320FileDoes)
{
    const auto captions = [this] {
        std::map<Integer, QString> byNumber;
        TEchoInfoParamListView* list = viewer->EchoInfoParamLV();
        for (int r = 0; r < list->ItemsCount(); ++r) {
            const TListRow row = list->FetchRow(r);
            byNumber[static_cast<const TEchoMapInfoParamItem*>(row.Data)->ItemNumberID()] = row.Caption;
        }
        return byNumber;
    };
    const std::map<Integer, QString> empty = captions();
    ASSERT_FALSE(empty.empty());
    const QString path = Path("y320-rows.dat");
    {
        auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        store->EchoMap()->AddNewItem(0.01, QStringLiteral("m"), 45, -40.0, QStringLiteral("dB"), 244, 700);
        // The family's threshold row, as its driver numbers it.
        store->EchoMapParamInfos()->TresholdValue()->SetItemNumberID(34);
        store->OnAddExtendedDataToXMLHeader = [](TObject*, pugi::xml_node aNode) {
            SetNodeText(aNode.append_child("DeviceIdentifyInfo").append_child("DevTypeID"), QStringLiteral("38716"));
            return true;
        };
        ASSERT_GT(store->SaveToFile(path, true, false), 0);
    }
    ASSERT_EQ(viewer->LoadDataFromFile(path, false), 1);
    const std::map<Integer, QString> loaded = captions();
    for (const auto& [number, caption] : empty) {
        ASSERT_TRUE(loaded.count(number)) << number;
        EXPECT_EQ(caption, loaded.at(number)) << number;
    }
    EXPECT_EQ(empty.at(4), "P04 - Zero-level distance");
}

// The marker lines stand for the file's distances: the empty viewer, which read nothing, draws none (its marker
// axis drew its own ticks, six dashed lines at 0 to 5 m with their numbers); a file whose P04 and P05 are held in
// centimetres beside echoes in metres has them drawn where they lie and named in metres (they stood at 90 and 5
// on the metre axis, out of sight); a file in metres as it was.
TEST_F(ViewerTest, TheMarkersStandForTheFilesDistancesInTheDiagramsUnit)
{
    viewer->show();
    TChartAxis* markers = viewer->Bottom2Axes();
    ASSERT_NE(markers, nullptr);
    const auto drawn = [&] {
        QStringList labels;
        if (markers->Visible() && markers->GridVisible())
            for (int i = 0; i < markers->CustomLabelCount(); ++i)
                labels << QStringLiteral("%1 %2").arg(markers->CustomLabelValue(i)).arg(markers->CustomLabelText(i));
        if (markers->Visible() && markers->CustomLabelCount() == 0)
            labels << QStringLiteral("ticks of its own");
        return labels;
    };
    for (TChartAxis* axis : {viewer->Bottom2Axes(), viewer->Bottom3Axes()}) {
        EXPECT_FALSE(axis->Visible());
        EXPECT_FALSE(axis->GridVisible());
    }
    EXPECT_TRUE(drawn().isEmpty()) << drawn().join(QStringLiteral(" | ")).toStdString();

    struct TCase
    {
        const char* Name;
        Byte Unit;
        const char* UnitText;
        double Factor;
    } const cases[] = {{"metres.dat", 45, "m", 1}, {"centimetres.dat", 48, "cm", 100}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = WriteEchoFile(Path(QString::fromLatin1(c.Name)), QStringLiteral("38716"));
        {
            // The distances in the file in the unit the device held them in.
            auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
            ASSERT_GT(store->LoadFromFile(path, false), 0);
            TEchoMapInfoParameters* infos = store->EchoMapParamInfos();
            for (const auto& [index, metres] : {std::pair{0, 0.9}, std::pair{1, 0.05}}) {
                TEchoMapInfoParamItem* item = infos->GetByIndex(index);
                item->SetValue(metres * c.Factor);
                item->SetValueUnitCode(c.Unit);
                item->SetValueUnit(QString::fromLatin1(c.UnitText));
                item->SetUsedOn(true);
                item->SetValueValid(true);
            }
            ASSERT_GT(store->SaveToFile(path, true, false), 0);
        }
        ASSERT_EQ(viewer->LoadDataFromFile(path, false), 1);
        const QStringList labels = drawn();
        ASSERT_EQ(labels.size(), 2) << labels.join(QStringLiteral(" | ")).toStdString();
        // The numbers in the user's format, as the labels write them.
        EXPECT_TRUE(labels[0].startsWith(QStringLiteral("0.9 "))
                    && labels[0].endsWith(Format(QStringLiteral("(P04=%0.3fm)"), {0.9})))
            << labels[0].toStdString();
        EXPECT_EQ(labels[1], Format(QStringLiteral("0.05 Dead zone\r(Min. Distance, P05=%0.3fm)"), {0.05}));
    }
}

TEST_F(ViewerTest, MicrovoltAmplitudesFollowTheGainAndThePeakSearch)
{
    const QString path = WriteEchoFile(Path("gain.dat"), QString());
    ASSERT_EQ(viewer->LoadDataFromFile(path, false), 1);
    TEchoInfoStorageHolder* store = viewer->OwnStore();
    // Without parameter 98 there is no gain: the amplitude is the A/D value's.
    EXPECT_EQ(viewer->GainAt(30), 0);
    EXPECT_DOUBLE_EQ(viewer->SampleAmplitude(30, 630, 600), ADValueToLinearAmplitude(630, 0));
    // The rows take the peak of their window: 0.10 m looks at samples 5..14 and finds 12, 0.58 m at 53..62.
    TEchoListItem* first = store->EchoList()->GetItem(0);
    EXPECT_EQ(first->AmplADValue(), 2500);
    EXPECT_DOUBLE_EQ(first->ExtraValue2(), 0.12);
    EXPECT_EQ(store->EchoList()->GetItem(1)->AmplADValue(), 3000);
    TChartSeries* triangles = Series(TBaseListMapWForm::siEchoListTriangle);
    ASSERT_EQ(triangles->Count(), 2);
    EXPECT_DOUBLE_EQ(triangles->YValue(0), first->ExtraValue());
    EXPECT_TRUE(triangles->Label(1).endsWith("Selected peak"));
    // The selected peak takes the selected-echo colour.
    EXPECT_EQ(triangles->PointColor(0), clNone);
    EXPECT_EQ(triangles->PointColor(1), Series(TBaseListMapWForm::siSelectedEchoListBar)->Color());

    // With a hardware code the gain curve is taken off where the sample stands above it.
    store->EchoInfoParameters()->AddNew(98, pdst_NotSegmented, true, nullptr, QStringLiteral("P98"), 0, 0xC0FF)
        ->SetValue(1);
    const Word gain = viewer->GainAt(30);
    const Word a = Word(gain + 700);
    EXPECT_DOUBLE_EQ(viewer->SampleAmplitude(30, a, 600), ADValueToLinearAmplitude(700, 0));
    EXPECT_DOUBLE_EQ(viewer->SampleAmplitude(30, Word(gain + 500), 600), ADValueToLinearAmplitude(600, 0));
    viewer->SetDistGainModeOn(false);
    EXPECT_DOUBLE_EQ(viewer->SampleAmplitude(30, a, 600), ADValueToLinearAmplitude(a, 0));

    // A one-sample distance of 0 leaves the rows' amplitudes alone.
    store->EchoMap()->SetOneSampleDistanceValue(0);
    first->SetAmplADValue(1);
    viewer->RefreshDiagram();
    EXPECT_EQ(first->AmplADValue(), 1);
}

TEST_F(ViewerTest, EachDrawnSampleTakesTheGainAtItsOwnPosition)
{
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("gain.dat"), QString()), false), 1);
    TEchoInfoStorageHolder* store = viewer->OwnStore();
    // A hardware code with a falling gain curve: the two peaks stand above it by amounts that differ from
    // sample to sample.
    store->EchoInfoParameters()->AddNew(98, pdst_NotSegmented, true, nullptr, QStringLiteral("P98"), 0, 0xC0FF)
        ->SetValue(8100);
    ASSERT_NE(viewer->GainAt(12), viewer->GainAt(13));
    viewer->RefreshDiagram();
    TEchoMapItems* map = store->EchoMap();
    const Word minAD = 600;
    TChartSeries* echo = Series(TBaseListMapWForm::siEchoMap);
    // The samples from the dead zone (0.05 m, sample 5) on.
    ASSERT_EQ(echo->Count(), 95);
    for (int k = 0; k < echo->Count(); ++k) {
        const int i = k + 5;
        ASSERT_DOUBLE_EQ(echo->YValue(k), viewer->SampleAmplitude(i, map->GetItem(i)->ADValue(), minAD)) << i;
    }
    EXPECT_NE(echo->YValue(12 - 5), ADValueToLinearAmplitude(minAD, 0));
    // The rows' amplitudes come from their peaks with the gain there.
    EXPECT_DOUBLE_EQ(store->EchoList()->GetItem(0)->ExtraValue(), viewer->SampleAmplitude(12, 2500, minAD));
    EXPECT_DOUBLE_EQ(store->EchoList()->GetItem(1)->ExtraValue(), viewer->SampleAmplitude(60, 3000, minAD));
}

TEST_F(ViewerTest, TheLoadButtonDrawsTheNewFileAndTheStoreStillDrawsLoadsOfItsOwn)
{
    const QString plain = WriteEchoFile(Path("plain.dat"), QString());
    const QString y320 = WriteEchoFile(Path("y320.dat"), QStringLiteral("38716"));
    auto* button = viewer->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"));
    ASSERT_NE(button, nullptr);
    TScriptedDialogs dialogs;
    dialogs.AnswerFile(plain);
    dialogs.AnswerMessage(mrOk);
    button->click();
    // The message names the file it loaded.
    EXPECT_EQ(dialogs.MessageTexts().last(), "Load successful!\r\nLoaded from the file \"" + plain + "\".");
    TChartSeries* echo = Series(TBaseListMapWForm::siEchoMap);
    EXPECT_EQ(echo->Count(), 95);
    EXPECT_GT(Series(TBaseListMapWForm::siThreshold)->Count(), 0);
    // A cancelled dialog reads nothing and leaves the drawing.
    dialogs.CancelFile();
    button->click();
    EXPECT_EQ(echo->Count(), 95);
    // A file the store reads without the window's load is drawn when the store reports the end of its reading.
    ASSERT_GT(viewer->OwnStore()->LoadFromFile(y320, true), 0);
    EXPECT_EQ(viewer->LoadedDevDevTypeID(), DevTypeY320);
    EXPECT_EQ(echo->Count(), 100);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

// A file the viewer refuses leaves the file shown before on show, whole: the title keeps naming it, the drawing and
// the list stay those of its data, and the refusal says which file the diagram still shows. Before any file was
// shown the title names none.
TEST_F(ViewerTest, ARefusedFileLeavesTheFileShownBeforeNamed)
{
    const QString title = QStringLiteral("Echo Diagram - Diagram Viewer");
    EXPECT_EQ(viewer->windowTitle(), title);
    const QString y320 = WriteEchoFile(Path("y320.dat"), QStringLiteral("38716"));
    QFile in(y320);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString cut = Path("cut.dat");
    {
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() / 2));
    }
    auto* button = viewer->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"));
    ASSERT_NE(button, nullptr);
    TScriptedDialogs dialogs;
    // Refused into the empty viewer: nothing was shown, and nothing is said to be.
    dialogs.AnswerFile(cut);
    dialogs.AnswerMessage(mrOk);
    button->click();
    EXPECT_EQ(dialogs.MessageTexts().last(), "Error loading file!\r\nLoading failed!\r\nThe file \"" + cut
                                                 + "\" is cut short: it ends before its content does.");
    EXPECT_EQ(viewer->windowTitle(), title);

    dialogs.AnswerFile(y320);
    dialogs.AnswerMessage(mrOk);
    button->click();
    EXPECT_EQ(viewer->windowTitle(), title + " - y320.dat");
    TChartSeries* echo = Series(TBaseListMapWForm::siEchoMap);
    ASSERT_EQ(echo->Count(), 100);
    const auto drawing = [&] {
        QStringList points;
        for (int i : {int(TBaseListMapWForm::siEchoMap), int(TBaseListMapWForm::siEchoListTriangle)})
            for (int k = 0; k < Series(i)->Count(); ++k)
                points << QStringLiteral("%1/%2").arg(Series(i)->XValue(k)).arg(Series(i)->YValue(k));
        return points;
    };
    const QStringList shown = drawing();

    // A file of a microvolt device whose checksum fails, and one cut short.
    QByteArray changed = bytes;
    changed.replace("<DevTypeID>38716<", "<DevTypeID>38669<");
    const QString other = Path("other.dat");
    {
        QFile out(other);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(changed);
    }
    for (const QString& refused : {other, cut}) {
        SCOPED_TRACE(refused.toStdString());
        dialogs.AnswerFile(refused);
        dialogs.AnswerMessage(mrOk);
        button->click();
        EXPECT_TRUE(dialogs.MessageTexts().last().endsWith("\r\nThe diagram still shows the file \"" + y320 + "\"."))
            << dialogs.MessageTexts().last().toStdString();
        EXPECT_EQ(viewer->windowTitle(), title + " - y320.dat");
        EXPECT_EQ(viewer->ShownFileName(), y320);
        EXPECT_EQ(viewer->LoadedDevDevTypeID(), DevTypeY320);
        EXPECT_EQ(drawing(), shown);
        EXPECT_EQ(viewer->OwnStore()->EchoMap()->Count(), 100);
    }
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(ViewerTest, AThresholdTextWithoutFourDigitsDrawsNoThreshold)
{
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("t.dat"), QString(), 123), false), 1);
    EXPECT_EQ(Series(TBaseListMapWForm::siThreshold)->Count(), 0);
    EXPECT_TRUE(viewer->BalFelsoSarokInfoLabel()->isHidden());
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("n.dat"), QString(), -1234), false), 1);
    EXPECT_EQ(Series(TBaseListMapWForm::siThreshold)->Count(), 0);
}

TEST_F(ViewerTest, AboveTheNormalLevelTheADIncrementSeriesAppear)
{
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("plain.dat"), QString()), false), 1);
    const int fixed = viewer->EchoListMapChart()->SeriesCount();
    viewer->SetUserSecurityLevel(17);
    EXPECT_EQ(viewer->EchoListMapChart()->SeriesCount(), fixed);
    viewer->SetUserSecurityLevel(18);
    ASSERT_EQ(viewer->EchoListMapChart()->SeriesCount(), fixed + 3);
    EXPECT_EQ(Series(6)->Name(), "SeriesEchoMapADInkremens");
    EXPECT_EQ(Series(6)->Count(), 100);
    EXPECT_EQ(Series(8)->Count(), 2);
    EXPECT_FALSE(viewer->IsSeriesActive(TBaseListMapWForm::siEchoMap));
    EXPECT_FALSE(viewer->IsSeriesActive(TBaseListMapWForm::siThreshold));
    EXPECT_NE(viewer->EchoListMapChart()->FindCustomAxis(QStringLiteral("EchoMapADIncremensAxis")), nullptr);
    // Another file type removes the old variant's series before making its own.
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("y.dat"), QStringLiteral("38718")), false), 1);
    EXPECT_EQ(viewer->EchoListMapChart()->SeriesCount(), fixed + 3);
    // The level comes from the unlock dialog the owner offers on Ctrl+Shift+F10.
    viewer->OnUserLevelUnlock = [](Byte& Level) {
        Level = 17;
        return true;
    };
    QTest::keyClick(viewer.get(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(viewer->UserSecurityLevel(), 17);
    EXPECT_EQ(viewer->EchoListMapChart()->SeriesCount(), fixed);
    EXPECT_EQ(viewer->EchoListMapChart()->FindCustomAxis(QStringLiteral("EchoMapADIncremensAxis")), nullptr);
    EXPECT_TRUE(viewer->IsSeriesActive(TBaseListMapWForm::siEchoMap));
}

// Each file the viewer refuses is named in the message, with what is wrong with it, under the error the
// load gives (a changed file the checksum error). The user opens them with the viewer's own Load button.
TEST_F(ViewerTest, HostileFilesAreRefusedWithAClearMessage)
{
    const QString good = WriteEchoFile(Path("good.dat"), QString());
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // A value changed after the checksum was taken.
    QByteArray flipped = bytes;
    const int at = int(flipped.indexOf("Value=\"0.9\""));
    ASSERT_GT(at, 0);
    flipped[at + 9] = '8';
    // Blanks between the elements leave the checksum as it is; megabytes of them make a file far larger
    // than the items its header announces.
    QByteArray padded = bytes;
    padded.insert(padded.lastIndexOf("</EchoInfoStorageHolderSettingsDataBlock>"), QByteArray(5 << 20, ' '));
    const QString failed = QStringLiteral("Error loading file!\r\nLoading failed!\r\nThe file \"%1\" ");
    const struct
    {
        const char* Name;
        QByteArray Content;
        QString Message;
    } cases[] = {
        {"empty.dat", QByteArray(), failed + "is empty."},
        {"half.dat", bytes.left(bytes.size() / 2), failed + "is cut short: it ends before its content does."},
        {"garbage.dat", QByteArray(5000, '\xff'), failed + "is not an echo data file."},
        {"table.dat", "Source [mm];Output [l]\r\n1;2\r\n", failed + "is not an echo data file."},
        {"record.dat", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tarox_Record_Data_file><Header/></Tarox_Record_Data_file>",
         failed + "is not an echo data file."},
        {"padded.dat", padded, failed + "is too big (%2) for a file of its kind."},
        {"changed.dat", flipped,
         "Error loading file :incorrect checksum!\r\nLoading failed!\r\nThe file \"%1\" does not match its "
         "checksum: it was changed or damaged."},
    };
    TScriptedDialogs dialogs;
    viewer->show();
    QPushButton* load = viewer->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"));
    ASSERT_NE(load, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile out(Path(c.Name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.Content);
        out.close();
        dialogs.AnswerFile(Path(c.Name));
        dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(load, Qt::LeftButton);
        ASSERT_EQ(dialogs.Shown().back().Kind, sdkMessage);
        EXPECT_EQ(dialogs.Shown().back().DlgType, mtError);
        EXPECT_EQ(dialogs.Shown().back().Msg,
                  QString(c.Message).arg(Path(c.Name), QLocale().formattedDataSize(c.Content.size())));
    }
    // The store kept nothing of them; a good file still loads.
    EXPECT_EQ(viewer->OwnStore()->EchoMap()->Count(), 0);
    dialogs.AnswerFile(good);
    dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(load, Qt::LeftButton);
    EXPECT_EQ(dialogs.MessageTexts().last(), "Load successful!\r\nLoaded from the file \"" + good + "\".");
    EXPECT_EQ(viewer->OwnStore()->EchoMap()->Count(), 100);
    dialogs.CancelFile();
    EXPECT_EQ(viewer->LoadDataFromFile(QString(), true), -1);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

// A file far larger than the items its header announces is refused from its first bytes: the load never
// starts reading it. A file that is read tells how far the reading has come, up to its whole size, before
// the parse (whose progress has no measure).
TEST_F(ViewerTest, AFileTooBigForItsItemsIsRefusedBeforeItIsRead)
{
    const QString good = WriteEchoFile(Path("good.dat"), QString());
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray padded = in.readAll();
    const qint64 goodSize = padded.size();
    padded.insert(padded.lastIndexOf("</EchoInfoStorageHolderSettingsDataBlock>"), QByteArray(8 << 20, '\n'));
    QFile out(Path("padded.dat"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(padded);
    out.close();

    std::vector<std::pair<qint64, qint64>> reports;
    viewer->OwnStore()->OnLoadReadProgress = [&reports](qint64 aDone, qint64 aTotal) {
        reports.emplace_back(aDone, aTotal);
    };
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(viewer->LoadDataFromFile(Path("padded.dat"), true), -3);
    EXPECT_TRUE(dialogs.MessageTexts().last().endsWith("is too big (" + QLocale().formattedDataSize(padded.size())
                                                       + ") for a file of its kind."))
        << dialogs.MessageTexts().last().toStdString();
    EXPECT_TRUE(reports.empty()) << reports.size() << " reports, the first of " << reports.front().first;

    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(viewer->LoadDataFromFile(good, true), 1);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front(), std::make_pair(qint64(0), goodSize));
    const auto read = std::find(reports.begin(), reports.end(), std::make_pair(goodSize, goodSize));
    ASSERT_NE(read, reports.end());
    EXPECT_EQ(reports.back(), std::make_pair(qint64(0), qint64(0)));
}

TEST_F(ViewerTest, TheProbeTellsEchoDataFilesByTheirContent)
{
    const QString echo = WriteEchoFile(Path("renamed.xml"), QString());
    EXPECT_TRUE(IsEchoDataFile(echo));
    const std::pair<const char*, QByteArray> others[] = {
        {"record.dat", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RecordingFile><Header/></RecordingFile>"},
        {"empty.dat", QByteArray()},
        {"binary.dat", QByteArray(2000, '\0')},
        {"late.dat", QByteArray(2000, ' ') + "<EchoInfoStorageHolderSettingsDataBlock/>"},
    };
    for (const auto& [name, content] : others) {
        QFile out(Path(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        EXPECT_FALSE(IsEchoDataFile(Path(name))) << name;
    }
    EXPECT_FALSE(IsEchoDataFile(Path("missing.dat")));
}

// With TAROX_SCREENSHOT_DIR set the viewer with its loaded file is also saved as a picture there.
TEST_F(ViewerTest, AtItsFirstSizeTheChartKeepsMostOfTheWindow)
{
    ASSERT_EQ(viewer->LoadDataFromFile(WriteEchoFile(Path("y320.dat"), QStringLiteral("38716")), false), 1);
    viewer->Show();
    QApplication::processEvents();
    TChart* chart = viewer->EchoListMapChart();
    chart->Replot();
    const QRect chartRect(chart->mapTo(viewer.get(), QPoint(0, 0)), chart->size());
    const QRect panel(viewer->JobbPanel()->mapTo(viewer.get(), QPoint(0, 0)), viewer->JobbPanel()->size());
    EXPECT_FALSE(viewer->JobbPanel()->isHidden());
    EXPECT_FALSE(chartRect.intersects(panel));
    EXPECT_GE(chartRect.width(), viewer->width() / 2);
    EXPECT_GE(chart->PlotArea().height(), 200);
    const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(viewer->grab().save(QDir(folder).filePath(QStringLiteral("echo-data-file-viewer.png"))));
    }
    viewer->Hide();
}

} // namespace EchoDataFileViewerTestFile
