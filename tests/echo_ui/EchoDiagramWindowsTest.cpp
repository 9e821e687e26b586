// The echo diagram base, the Y320 echo window with its threshold editing, and the threshold point editors.
#include "controls/EInfoParamListView.h"
#include "controls/MySpinEdit.h"
#include "controls/ThresholdSettingsListView.h"
#include "drivers/DevQelY320.h"
#include "drivers/EchoStoreTransferSink.h"
#include "drivers/HARTQelY320.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/BaseListMapWForms.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "platform/DateUtils.h"
#include "platform/ui/Charts.h"
#include "support/RefusedSave.h"
#include "support/ThresholdSettingsRead.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"
#include "trends/ui/SavingProgressForms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <cmath>
#include <functional>

namespace {

// A store with a descriptor, an echo map of 200 samples (5 mm apart, the zero-distance sample at 9), two echo
// list rows and a threshold map of the given types, each point linked to a settings point of the user set.
struct Y320Store
{
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    TOwnedPtr<TThresholdCurveDescriptorSettings> descriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    int recalcs = 0;

    Y320Store()
    {
        MarkThresholdSettingsRead(descriptor.get());
        store->SetThresholdCurveDescriptorSettings(descriptor.get());
        store->OnStartReCalcThreholdMaps = [this](TObject*) { ++recalcs; };
        TEchoMapItems* map = store->EchoMap();
        map->SetRefreshFlag();
        for (int i = 0; i < 200; ++i)
            map->AddNewItem(Word(500 + (i % 40) * 10), 0.005 * i, -40.0);
        map->SetIndexOfSampleAtZeroDistance(9);
        map->ClearRefreshFlag();
        store->EchoList()->AddNewItem(1, 0.5, QStringLiteral("m"), 45, -10.0, QStringLiteral("dB"), 244, QString());
        store->EchoList()->AddNewItem(1, 0.75, QStringLiteral("m"), 45, -12.0, QStringLiteral("dB"), 244, QString());
    }
    TThresholdSettingsItems* Main() const
    {
        return descriptor->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    }
    TThresholdSettingsItems* Mask() const
    {
        return descriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems();
    }
    // (type, distance, amplitude in A/D increments, settings point)
    void SetThreshold(const std::vector<std::tuple<Integer, double, double, TThresholdSettingsItem*>>& aPoints)
    {
        TThresholdMapItems* map = store->ThresholdMap();
        map->SetRefreshFlag();
        map->DelAllItems();
        for (const auto& [type, dist, ampl, item] : aPoints)
            map->AddNewItem(dist, QStringLiteral("m"), 45, ampl, QStringLiteral("ADInc."), 0, Word(ampl), item,
                            type >= 900 ? 2 : 1, type, true, false);
        map->ClearRefreshFlag();
    }
};

// The X values of the threshold series.
std::vector<double> SeriesX(TChartSeries* aSeries)
{
    std::vector<double> xs;
    for (int i = 0; i < aSeries->Count(); ++i)
        xs.push_back(aSeries->XValue(i));
    return xs;
}

// The saving progress windows shown.
QList<QWidget*> ProgressForms()
{
    QList<QWidget*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TSavingProgressForm*>(widget) && widget->isVisible())
            forms.append(widget);
    return forms;
}

struct Y320WindowTest : ::testing::Test
{
    void SetUp() override
    {
        window = CreateOwned<TY320EchoListMapWForm>(nullptr);
        window->SetEchoInfoStorageHolder(data.store.get());
        window->SetRefreshEnabled(true);
        window->SetClickEditOn(true);
    }
    void TearDown() override { window.reset(); }

    TChartSeries* Threshold() const { return window->Series(TBaseListMapWForm::siThreshold); }

    Y320Store data;
    TOwnedPtr<TY320EchoListMapWForm> window;
};

} // namespace

// ---- the base

TEST(EchoDiagramBaseTest, UserLevelsMapOntoTheInfoParameterAccessLevels)
{
    const std::pair<int, TUserTypeAccessLevel> cases[] = {
        {0, uALev_NUser},     {17, uALev_NUser},   {18, uALev_SUser},   {51, uALev_SUser},
        {52, uALev_CalUser},  {119, uALev_CalUser}, {120, uALev_NUser}, {126, uALev_NUser},
        {127, uALev_ServiceUser}, {255, uALev_ServiceUser}};
    for (const auto& [level, access] : cases)
        EXPECT_EQ(EchoWindowUserLevelToAccessLevel(Byte(level)), access) << level;

    Y320Store data;
    auto window = CreateOwned<TBaseListMapWForm>(nullptr);
    window->SetEchoInfoStorageHolder(data.store.get());
    window->SetUserSecurityLevel(120);
    EXPECT_EQ(data.store->EchoMapParamInfos()->ActualUserTypeAccessLevel(), uALev_NUser);
    window->SetUserSecurityLevel(127);
    EXPECT_EQ(data.store->EchoMapParamInfos()->ActualUserTypeAccessLevel(), uALev_ServiceUser);
}

TEST(EchoDiagramBaseTest, ExtraAxesStopAtFiveAndTheSeriesMenuNamesItsShortCuts)
{
    // The base holds the two distance axes and its own two; the Y320 window adds none of its own.
    auto base = CreateOwned<TBaseListMapWForm>(nullptr);
    EXPECT_EQ(base->ExtraAxisNum(), 4);
    EXPECT_NE(base->AddExtraAxis(QStringLiteral("Fifth"), QStringLiteral("T"), false, -60, clGreen, true, 1, 0, 0, true),
              nullptr);
    EXPECT_EQ(base->AddExtraAxis(QStringLiteral("Sixth"), QStringLiteral("T"), false, -60, clGreen, true, 1, 0, 0, true),
              nullptr);
    EXPECT_EQ(base->ExtraAxisNum(), 5);
    EXPECT_TRUE(base->DeleteExtraAxis(QStringLiteral("Fifth")));
    EXPECT_FALSE(base->DeleteExtraAxis(QStringLiteral("Fifth")));
    EXPECT_EQ(base->ExtraAxisNum(), 4);

    auto window = CreateOwned<TY320EchoListMapWForm>(nullptr);
    EXPECT_EQ(window->ExtraAxisNum(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(window->AddExtraAxis(QStringLiteral("A%1").arg(i), QStringLiteral("T"), i == 1, -55, clRed, true, 1,
                                       0, 0, true),
                  nullptr);
    EXPECT_EQ(window->AddExtraAxis(QStringLiteral("A3"), QStringLiteral("T"), false, -55, clRed, true, 1, 0, 0, true),
              nullptr);

    // Twelve series: Shift+0 .. Shift+9, then Shift+A and Shift+B; a click switches its series.
    ASSERT_EQ(base->EchoListMapChart()->SeriesCount(), 8);
    for (int i = 0; i < 4; ++i)
        base->AddExtraLineSeries(QStringLiteral("S%1").arg(i), QStringLiteral("S%1").arg(i), nullptr, QString(), -1,
                                 nullptr, true, 1, clBlack);
    ASSERT_EQ(base->EchoListMapChart()->SeriesCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const QString key = i < 10 ? QString::number(i) : QString(QChar('A' + i - 10));
        ASSERT_NE(base->SeriesMenuItem(i), nullptr) << i;
        EXPECT_EQ(base->SeriesMenuItem(i)->shortcut(), QKeySequence(QStringLiteral("Shift+") + key)) << i;
    }
    EXPECT_TRUE(base->SeriesMenuItem(11)->isChecked());
    base->SeriesMenuItem(11)->trigger();
    EXPECT_FALSE(base->IsSeriesActive(11));
    // The noise item follows the noise switch.
    base->SetShowNoiseSeries(false);
    EXPECT_FALSE(base->SeriesMenuItem(TBaseListMapWForm::siNoise)->isVisible());
    // Deleting a series by name takes its menu item with it and renumbers the later ones.
    EXPECT_TRUE(base->DeleteSeriesByName(QStringLiteral("S1")));
    EXPECT_EQ(base->SeriesMenuItem(9)->text(), "S2");
    EXPECT_EQ(base->SeriesMenuItem(10)->text(), "S3");
    EXPECT_EQ(base->SeriesMenuItem(11), nullptr);
}

TEST(EchoDiagramBaseTest, AxisTitlesTakeTheirUnitInBrackets)
{
    auto window = CreateOwned<TBaseListMapWForm>(nullptr);
    TChartAxis* axis = window->EchoListMapChart()->LeftAxis();
    const std::tuple<QString, QString, QString> cases[] = {
        {QStringLiteral("Amplitude [dB]"), QStringLiteral("ADInc."), QStringLiteral("Amplitude [ADInc.]")},
        {QStringLiteral("Amplitude [ADInc.]"), QStringLiteral("ADInc."), QStringLiteral("Amplitude [ADInc.]")},
        {QStringLiteral("Amplitude"), QStringLiteral("uV"), QStringLiteral("Amplitude [uV]")},
        {QStringLiteral("Amplitude [dB]"), QString(), QStringLiteral("Amplitude [dB]")},
    };
    for (const auto& [title, unit, expected] : cases) {
        axis->SetTitle(title);
        window->SetAxisTitleUnit(unit, axis);
        EXPECT_EQ(axis->Title(), expected) << qPrintable(title) << " + " << qPrintable(unit);
    }
    window->SetAxisTitleUnit(QStringLiteral("m"), nullptr);
    EXPECT_FALSE(window->SetSeriesAxisUnit(QStringLiteral("m"), 99, true));
}

TEST(EchoDiagramBaseTest, AReadThatBringsNoMapSaysSoAndTheFirstShowingReadsOnce)
{
    Y320Store data;
    data.store->EchoMap()->DelAllItems();
    auto window = CreateOwned<TBaseListMapWForm>(nullptr);
    window->SetEchoInfoStorageHolder(data.store.get());
    data.store->SetRefreshFlag();
    data.store->ClearRefreshFlag();
    EXPECT_FALSE(window->NoEchoSignalMsgInfoLabel()->isHidden());
    EXPECT_EQ(window->NoEchoSignalMsgInfoLabel()->text(), "Attention!\nNo echo map data. Please refresh!");
    data.store->SetRefreshFlag();
    EXPECT_TRUE(window->NoEchoSignalMsgInfoLabel()->isHidden());
    data.store->ClearRefreshFlag();

    int reads = 0, firstStarts = 0;
    window->OnRefreshStart = [&](TObject*) { ++reads; };
    window->OnFirstStartEvent = [&](TObject*) { ++firstStarts; };
    window->SetEnabledRefreshAtFirstStart(true);
    window->SetRefreshEnabled(true);
    window->Show();
    QApplication::processEvents();
    window->Hide();
    window->Show();
    QApplication::processEvents();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(firstStarts, 1);
    // Refresh does nothing while disabled.
    window->SetRefreshEnabled(false);
    window->RefreshExecute();
    EXPECT_EQ(reads, 1);
    window->Hide();
}

TEST(EchoDiagramBaseTest, ThePanelsMenuOffersTheWindowsPanels)
{
    auto window = CreateOwned<TY320EchoListMapWForm>(nullptr);
    // The Y320 window offers the left, right and button panels; the top one only comes with editing.
    EXPECT_TRUE(window->PanelMenuItem(0)->isVisible());
    EXPECT_FALSE(window->PanelMenuItem(2)->isVisible());
    EXPECT_FALSE(window->PanelMenuItem(4)->isVisible());
    window->AllPanelsMenuItem()->trigger();
    EXPECT_FALSE(window->BalPanel()->isHidden());
    EXPECT_FALSE(window->JobbPanel()->isHidden());
    EXPECT_TRUE(window->BottomPanel()->isHidden());
    EXPECT_TRUE(window->AllPanelsMenuItem()->isChecked());
    window->PanelMenuItem(0)->trigger();
    EXPECT_TRUE(window->BalPanel()->isHidden());
    EXPECT_FALSE(window->AllPanelsMenuItem()->isChecked());
    // A panel's hide action works only while it shows, from the menu or from the panel's own pop-up menu.
    EXPECT_FALSE(window->PanelHideAction(0)->isEnabled());
    EXPECT_TRUE(window->PanelHideAction(1)->isEnabled());
    EXPECT_TRUE(window->JobbPanel()->actions().contains(window->PanelHideAction(1)));
    window->PanelHideAction(1)->trigger();
    EXPECT_TRUE(window->JobbPanel()->isHidden());
    EXPECT_FALSE(window->PanelMenuItem(1)->isChecked());
    window->ShowRightPanel(true);
    // Withdrawing a panel hides it, and its show and hide actions.
    window->SetPossibleUseRightPanel(false);
    EXPECT_TRUE(window->JobbPanel()->isHidden());
    EXPECT_FALSE(window->PanelMenuItem(1)->isVisible());
    EXPECT_FALSE(window->PanelHideAction(1)->isVisible());
}

TEST(EchoDiagramBaseTest, ZoomOutNeedsADistanceAboveZero)
{
    auto window = CreateOwned<TBaseListMapWForm>(nullptr);
    TChart* chart = window->EchoListMapChart();
    chart->BottomAxis()->SetMinMax(0, 10);
    window->ZoomOut();
    EXPECT_EQ(chart->ZoomDepth(), 0);
    chart->BottomAxis()->SetMinMax(2, 10);
    window->ZoomOut();
    EXPECT_EQ(chart->ZoomDepth(), 1);
    window->ZoomIn();
    EXPECT_EQ(chart->ZoomDepth(), 2);
    window->ResetZoom();
    EXPECT_EQ(chart->ZoomDepth(), 0);
}

TEST(EchoDiagramBaseTest, TheScrollBarsMoveTheAxesOverTheEchoMap)
{
    auto window = CreateOwned<TBaseListMapWForm>(nullptr);
    TChart* chart = window->EchoListMapChart();
    TChartAxis* left = chart->LeftAxis();
    TChartAxis* bottom = chart->BottomAxis();
    QScrollBar* h = window->HorizScrollBar();
    QScrollBar* v = window->VertScrollBar();
    // The vertical bar waits at 100 in its hidden panel; nothing to scroll over yet.
    EXPECT_TRUE(window->VertScrollPanel()->isHidden());
    EXPECT_EQ(v->value(), 100);
    window->UpdateVertScrollBar();
    EXPECT_FALSE(v->isEnabled());

    // An echo map from (0, 0) to (10, 1000); automatic axes leave the bars disabled.
    for (int i = 0; i <= 10; ++i)
        window->AddSeriesXY(TBaseListMapWForm::siEchoMap, QString(), i, 100.0 * i);
    window->UpdateHorizScrollBar();
    window->UpdateVertScrollBar();
    EXPECT_FALSE(h->isEnabled());
    EXPECT_FALSE(v->isEnabled());

    left->SetMinMax(200, 400);
    bottom->SetMinMax(2, 4);
    window->UpdateHorizScrollBar();
    window->UpdateVertScrollBar();
    ASSERT_TRUE(h->isEnabled());
    ASSERT_TRUE(v->isEnabled());
    EXPECT_EQ(h->value(), 20);
    EXPECT_EQ(v->value(), 20);
    // Moving a bar by hand keeps the visible span; the distance marker axes move with the bottom axis.
    h->setValue(60);
    EXPECT_DOUBLE_EQ(bottom->Minimum(), 6);
    EXPECT_DOUBLE_EQ(bottom->Maximum(), 8);
    EXPECT_DOUBLE_EQ(window->Bottom2Axes()->Minimum(), 6);
    EXPECT_DOUBLE_EQ(window->Bottom3Axes()->Maximum(), 8);
    v->setValue(50);
    EXPECT_DOUBLE_EQ(left->Minimum(), 500);
    EXPECT_DOUBLE_EQ(left->Maximum(), 700);
    // Read back, the bars stand where they were put.
    window->UpdateHorizScrollBar();
    window->UpdateVertScrollBar();
    EXPECT_EQ(h->value(), 60);
    EXPECT_EQ(v->value(), 50);
    // The keys scroll by 1 %; the bar keeps the whole position nearest.
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_NEAR(bottom->Minimum(), 6.02, 1e-9);
    EXPECT_EQ(h->value(), 60);
}

TEST(EchoDiagramBaseTest, AutoScrollButtonsHandTheAxesBackToTheData)
{
    auto window = CreateOwned<TBaseListMapWForm>(nullptr);
    TChart* chart = window->EchoListMapChart();
    for (int i = 0; i <= 10; ++i)
        window->AddSeriesXY(TBaseListMapWForm::siEchoMap, QString(), i, 100.0 * i);
    struct Case
    {
        const char* name;
        QPushButton* button;
        TChartAxis* axis;
        std::function<bool()> on;
        QScrollBar* bar;
    };
    const Case cases[] = {
        {"horizontal", window->AutoScrollHorizGomb(), chart->BottomAxis(), [&] { return window->AutoScrollHorizOn(); },
         window->HorizScrollBar()},
        {"vertical", window->AutoScrollVertGomb(), chart->LeftAxis(), [&] { return window->AutoScrollVertOn(); },
         window->VertScrollBar()},
    };
    for (const Case& c : cases) {
        c.axis->SetMinMax(2, 4);
        c.button->setChecked(true);
        EXPECT_TRUE(c.on()) << c.name;
        EXPECT_FALSE(c.axis->Automatic()) << c.name;
        // Released: automatic again, over the whole map, with nothing left to scroll.
        c.button->setChecked(false);
        EXPECT_FALSE(c.on()) << c.name;
        EXPECT_TRUE(c.axis->Automatic()) << c.name;
        EXPECT_DOUBLE_EQ(c.axis->Minimum(), 0) << c.name;
        EXPECT_DOUBLE_EQ(c.axis->Maximum(), c.axis == chart->LeftAxis() ? 1000 : 10) << c.name;
        EXPECT_FALSE(c.bar->isEnabled()) << c.name;
        // A disabled button held down does not count as on.
        c.button->setEnabled(false);
        c.button->setChecked(true);
        EXPECT_FALSE(c.on()) << c.name;
        c.button->setEnabled(true);
    }

    // Alignment fits a fixed bottom axis to the data and leaves it fixed there.
    TChartAxis* bottom = chart->BottomAxis();
    bottom->SetMinMax(2, 4);
    window->AutoAlignHorizGomb()->click();
    EXPECT_DOUBLE_EQ(bottom->Minimum(), 0);
    EXPECT_DOUBLE_EQ(bottom->Maximum(), 10);
    EXPECT_FALSE(bottom->Automatic() || bottom->AutomaticMinimum() || bottom->AutomaticMaximum());
    // An automatic one keeps following the data.
    bottom->SetAutomatic(true);
    window->AutoAlignHorizontalAxis();
    EXPECT_TRUE(bottom->Automatic() && bottom->AutomaticMinimum() && bottom->AutomaticMaximum());
}

TEST(EchoDiagramBaseTest, TheCrossHairFollowsTheMouseOverThePlottingArea)
{
    auto window = CreateOwned<TBaseListMapWForm>(nullptr);
    window->Show();
    QApplication::processEvents();
    TChart* chart = window->EchoListMapChart();
    chart->Replot();
    QWidget* plot = reinterpret_cast<QWidget*>(chart->Plot());
    const QRect area = chart->PlotArea();
    ASSERT_TRUE(area.width() > 50 && area.height() > 50);
    const auto move = [&](QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    const QPoint inside = area.center();
    const QImage before = chart->grab().toImage();

    // Off (as the window starts) the mouse draws nothing.
    EXPECT_FALSE(window->CursorOn());
    move(inside);
    EXPECT_EQ(window->CrossHairPosition(), QPoint(-1, -1));

    window->SetCursorOn(true);
    move(inside);
    EXPECT_EQ(window->CrossHairPosition(), inside);
    // Both lines run through the cursor, across the plotting area, and change what lies under them.
    const QImage with = chart->grab().toImage();
    EXPECT_NE(with.pixel(inside.x(), area.top() + 3), before.pixel(inside.x(), area.top() + 3));
    EXPECT_NE(with.pixel(area.left() + 3, inside.y()), before.pixel(area.left() + 3, inside.y()));
    EXPECT_EQ(with.pixel(inside.x() + 7, area.top() + 3), before.pixel(inside.x() + 7, area.top() + 3));

    // Outside the plotting area the lines go.
    move(QPoint(area.left() - 5, inside.y()));
    EXPECT_EQ(window->CrossHairPosition(), QPoint(-1, -1));
    EXPECT_EQ(chart->grab().toImage().pixel(inside.x(), area.top() + 3), before.pixel(inside.x(), area.top() + 3));
    window->SetCursorOn(false);
    window->Hide();
}

// ---- the Y320 window: drawing

TEST_F(Y320WindowTest, DrawsTheMapInADIncrementsWithTheTransmitPartOnRequest)
{
    TChartSeries* echo = window->Series(TBaseListMapWForm::siEchoMap);
    EXPECT_EQ(echo->Count(), 200);
    EXPECT_EQ(window->EchoListMapChart()->LeftAxis()->Title(), "Amplitude [ADInc.]");
    EXPECT_EQ(echo->YValue(0), 500);
    window->SetShowAdoJel(false);
    ASSERT_EQ(echo->Count(), 190);
    EXPECT_DOUBLE_EQ(echo->XValue(0), 0.05);
    TChartSeries* triangles = window->Series(TBaseListMapWForm::siEchoListTriangle);
    ASSERT_EQ(triangles->Count(), 2);
    // Written as the user writes numbers.
    EXPECT_EQ(triangles->Label(0), Format(QStringLiteral("%0.3f m\n%0.2f dB"), {0.5, -10.0}));

    // Millimetres: whole distances and an axis step of 1.
    TEchoMapItems* map = data.store->EchoMap();
    map->SetRefreshFlag();
    map->DelAllItems();
    map->SetIndexOfSampleAtZeroDistance(-1);
    for (int i = 0; i < 3; ++i)
        map->AddNewItem(12.4 + i, QStringLiteral("mm"), 49, -40.0, QStringLiteral("dB"), 244, Word(600));
    map->ClearRefreshFlag();
    window->RedrawAll();
    EXPECT_DOUBLE_EQ(echo->XValue(0), 12.0);
    EXPECT_EQ(window->EchoListMapChart()->BottomAxis()->Increment(), 1);
}

TEST_F(Y320WindowTest, ALoadedEchoDataFileIsDrawn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("echo.dat"));
    ASSERT_GT(data.store->SaveToFile(path, false, true), 0);
    Y320Store other;
    auto viewer = CreateOwned<TY320EchoListMapWForm>(nullptr);
    other.store->EchoMap()->DelAllItems();
    viewer->SetEchoInfoStorageHolder(other.store.get());
    TScriptedDialogs dialogs;
    EXPECT_EQ(viewer->LoadEchoDataFromFile(path, false), 1);
    EXPECT_EQ(viewer->Series(TBaseListMapWForm::siEchoMap)->Count(), 200);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(Y320WindowOnADeviceTest, ADeviceObjectOpensTheWindowOnItsStore)
{
    TOwnedPtr<TDev_HARTQelY320> device = CreateOwned<TDev_HARTQelY320>(nullptr, 1, 0);
    auto* driver = dynamic_cast<THART_QelY320*>(device->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    auto* sink = dynamic_cast<TEchoStoreTransferSink*>(driver->EchoInfoStorageHolder());
    ASSERT_NE(sink, nullptr);
    TEchoInfoStorageHolder* store = sink->Store();
    auto* window = Create<TY320EchoListMapWForm>(device.get());
    window->SetEnabledSelfFileSaveLoadMethods(true);
    window->SetEchoInfoStorageHolder(store);
    // The lists show the device's info parameters and the user set of its threshold descriptor.
    EXPECT_EQ(window->EchoInfoParamLV()->Items(), store->EchoInfoParameters());
    EXPECT_EQ(window->MainThresholdSettingsLV()->ThresholdSettingsHolder(),
              driver->ThresholdCurveDescriptorSettings()->UserSettingsSet()->MainThresholdSettings());
    EXPECT_EQ(window->EchoListMapSaveLoadSettingsIntf(), nullptr);
    EXPECT_TRUE(window->FileOperationsMenu()->menuAction()->isVisible());
    // A reading that brings samples draws them.
    store->SetRefreshFlag();
    for (int i = 0; i < 30; ++i)
        store->EchoMap()->AddNewItem(Word(900 + i), 0.01 * i, -40.0);
    store->ClearRefreshFlag();
    EXPECT_EQ(window->Series(TBaseListMapWForm::siEchoMap)->Count(), 30);
    EXPECT_TRUE(window->Action_SaveToFile()->isEnabled());
    // The device object frees the window with itself.
    device.reset();
}

TEST_F(Y320WindowTest, EditablePointsAndTheSelectedPeakTakeTheirColours)
{
    TThresholdMapItems* map = data.store->ThresholdMap();
    map->SetRefreshFlag();
    map->DelAllItems();
    map->AddNewItem(1.0, QStringLiteral("m"), 45, 1000, QStringLiteral("ADInc."), 0, 1000, data.Main()->GetItem(0), 1,
                    700, true, false);
    map->AddNewItem(1.5, QStringLiteral("m"), 45, 800, QStringLiteral("ADInc."), 0, 800, nullptr, 1, 950, false,
                    false);
    map->ClearRefreshFlag();
    // While editing, the points that may move are red; the others keep the series colour.
    EXPECT_EQ(Threshold()->PointColor(0), clRed);
    EXPECT_EQ(Threshold()->PointColor(1), clNone);
    window->SetClickEditOn(false);
    EXPECT_EQ(Threshold()->PointColor(0), clNone);

    // The selected peak's triangle is drawn in the selected-echo colour, the others in the series colour.
    data.store->EchoList()->GetItem(1)->SetSelectedPeak(true);
    window->RedrawAll();
    TChartSeries* triangles = window->Series(TBaseListMapWForm::siEchoListTriangle);
    ASSERT_EQ(triangles->Count(), 2);
    EXPECT_EQ(triangles->PointColor(0), clNone);
    EXPECT_EQ(triangles->PointColor(1), window->Series(TBaseListMapWForm::siSelectedEchoListBar)->Color());
    EXPECT_TRUE(triangles->Label(1).endsWith("Selected peak"));
}

// With TAROX_SCREENSHOT_DIR set the window, editing with the cross-hair on, is also saved as a picture there.
TEST_F(Y320WindowTest, WhileEditingThePanelsLeaveTheChartRoomAndNoButtonIsCut)
{
    data.SetThreshold({{700, 0.1, 900, data.Main()->GetItem(0)},
                       {701, 0.5, 700, data.Main()->GetItem(1)},
                       {702, 0.9, 600, data.Main()->GetItem(2)}});
    window->ShowButtonPanel(true);
    const auto rectOf = [&](QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
    TChart* chart = window->EchoListMapChart();
    const auto check = [&](const char* aCase) {
        QApplication::processEvents();
        chart->Replot();
        const QRect chartRect = rectOf(chart);
        for (QWidget* panel : {window->BalPanel(), window->JobbPanel(), window->TopCPanel(), window->ButtonsPanel()})
            if (!panel->isHidden()) {
                EXPECT_FALSE(chartRect.intersects(rectOf(panel))) << aCase << " " << qPrintable(panel->objectName());
            }
        for (QPushButton* button : window->ButtonsPanel()->findChildren<QPushButton*>())
            if (!button->isHidden()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << aCase << " " << qPrintable(button->text());
            }
        EXPECT_GE(chart->PlotArea().height(), 150) << aCase;
    };
    // As it opens, the top panel above the chart with editing on.
    window->Show();
    check("opened");
    // Widened by the user, with both side panels.
    window->resize(1400, 700);
    window->ShowLeftPanel(true);
    window->ShowRightPanel(true);
    check("side panels");
    EXPECT_GE(chart->width(), 600);

    window->SetCursorOn(true);
    const QPoint at = chart->PlotArea().center();
    QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(reinterpret_cast<QWidget*>(chart->Plot()), &move);
    EXPECT_EQ(window->CrossHairPosition(), at);
    const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("y320-echo-diagram.png"))));
    }
    window->Hide();
}

// The side panels, shown at the window's first size, show every name and value of their lists whole, in English,
// German and Hungarian: no list scrolls sideways, no column is narrower than its heading or its rows, and the chart
// keeps room beside them (the window grows for it as far as the screen lets it). Before, each panel came 260 pixels wide: names were cut ("Start Poin") and the values lay
// beyond the panel's edge until the list was scrolled.
TEST_F(Y320WindowTest, TheSidePanelsShowTheirNamesAndValuesWholeInEveryLanguage)
{
    data.SetThreshold({{700, 0.1, 900, data.Main()->GetItem(0)},
                       {701, 0.5, 700, data.Main()->GetItem(1)},
                       {702, 0.9, 600, data.Main()->GetItem(2)}});
    TEchoMapInfoParameters* infos = data.store->EchoMapParamInfos();
    for (int i = 0; i < infos->EchoMapInfoParameters()->Count(); ++i)
        infos->GetByIndex(i)->SetValue(12345.678);
    const auto wholeIn = [](TCustomModelListViewV2* aList) {
        SCOPED_TRACE(aList->objectName().toStdString());
        EXPECT_EQ(aList->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
        const QFontMetrics metrics(aList->font());
        const QFontMetrics heading(aList->horizontalHeader()->font());
        for (int c = 0; c < aList->ColumnCount(); ++c) {
            const int width = aList->horizontalHeader()->sectionSize(c);
            const QString caption = aList->Columns()[c].Caption;
            EXPECT_GE(width, heading.horizontalAdvance(caption) + 8) << caption.toStdString();
            for (int r = 0; r < aList->ItemsCount(); ++r) {
                const QString text = aList->FetchRow(r).Text(c);
                EXPECT_GE(width, metrics.horizontalAdvance(text) + 4) << text.toStdString();
            }
        }
    };
    for (const char* language : {"", "de", "hu"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        if (*language) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/translations/tarox_%1.qm").arg(QLatin1String(language))));
            QCoreApplication::installTranslator(&translator);
        }
        window = CreateOwned<TY320EchoListMapWForm>(nullptr);
        window->SetEchoInfoStorageHolder(data.store.get());
        window->Show();
        window->ShowLeftPanel(true);
        window->ShowRightPanel(true);
        QApplication::processEvents();
        ASSERT_GT(window->MainThresholdSettingsLV()->ItemsCount(), 0);
        ASSERT_GT(window->EchoInfoParamLV()->ItemsCount(), 0);
        for (TCustomModelListViewV2* list : std::initializer_list<TCustomModelListViewV2*>{
                 window->MainThresholdSettingsLV(), window->MaskThresholdSettingsLV(), window->EchoInfoParamLV()})
            wholeIn(list);
        // The chart keeps room beside them, the window grown for it as far as the screen lets it.
        const QScreen* screen = window->screen();
        EXPECT_TRUE(window->EchoListMapChart()->width() >= 300
                    || (screen && window->width() >= screen->availableGeometry().width()))
            << window->EchoListMapChart()->width() << " of " << window->width();
        window->Hide();
        window.reset();
        QCoreApplication::removeTranslator(&translator);
    }
}

// ---- the Y320 window: mouse editing

TEST_F(Y320WindowTest, DraggingAMaskPointMovesItsEdgesOnTheChart)
{
    TThresholdSettingsItem* maskItem = data.Mask()->GetItem(0);
    maskItem->SetDistWidthValue(0.2);
    const auto mask = [&] {
        data.SetThreshold({{900, 0.9, 100, nullptr},
                           {903, 1.0, 1500, maskItem},
                           {904, 1.1, 1500, maskItem},
                           {905, 1.2, 1500, maskItem},
                           {908, 1.2, 100, nullptr},
                           {909, 1.3, 100, nullptr}});
    };
    struct Case
    {
        int pressed;
        double toX;
        std::vector<double> xs;
        double width;
    };
    const Case cases[] = {
        // The centre carries both edges with it and keeps the width.
        {2, 1.5, {1.4, 1.4, 1.5, 1.6, 1.6, 1.6}, 0.2},
        // An edge makes the mask symmetric about the centre.
        {1, 0.95, {0.95, 0.95, 1.1, 1.25, 1.25, 1.25}, 0.3},
        {3, 1.4, {0.8, 0.8, 1.1, 1.4, 1.4, 1.4}, 0.6},
    };
    for (const Case& c : cases) {
        mask();
        window->ThresholdMouseDown(Qt::LeftButton, c.pressed, 1.0, 1500);
        ASSERT_TRUE(window->DragInProgress());
        window->ThresholdMouseMove(c.toX, 1500);
        const std::vector<double> xs = SeriesX(Threshold());
        ASSERT_EQ(xs.size(), c.xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << "pressed " << c.pressed << " point " << i;
        // Only the dragged point's own values change while moving.
        EXPECT_DOUBLE_EQ(data.store->ThresholdMap()->GetItem(c.pressed)->DistValue(), c.toX);
        EXPECT_DOUBLE_EQ(data.store->ThresholdMap()->GetItem(5)->DistValue(), 1.3);
        window->ThresholdMouseUp();
        EXPECT_NEAR(maskItem->DistWidthValue(), c.width, 1e-9) << c.pressed;
    }
}

TEST_F(Y320WindowTest, ReleasingWritesThePointBackByItsType)
{
    struct Case
    {
        Integer type;
        bool adWritten, distWritten;
        double width; // -1: unchanged
    };
    const Case cases[] = {{700, true, true, 0},   {702, true, true, 0},     {800, true, false, 0},
                          {904, true, true, 0.4}, {903, false, false, 0.4}, {905, false, false, 0.4},
                          // A point of no known kind takes the width of 0 that the move gave it.
                          {950, true, true, 0}};
    for (const Case& c : cases) {
        TThresholdSettingsItem* item = c.type >= 900 ? data.Mask()->GetItem(0) : data.Main()->GetItem(0);
        item->SetADCValue(1000);
        item->SetDistValue(1.0);
        item->SetDistWidthValue(0.4);
        item->SetModified(false);
        data.SetThreshold({{c.type, 1.0, 1000, item}});
        const int before = data.recalcs;
        window->ThresholdMouseDown(Qt::LeftButton, 0, 1.0, 1000);
        ASSERT_TRUE(window->DragInProgress()) << c.type;
        window->ThresholdMouseMove(1.25, 1234.7);
        window->ThresholdMouseUp();
        EXPECT_EQ(item->ADCValue(), c.adWritten ? 1234 : 1000) << c.type;
        EXPECT_DOUBLE_EQ(item->DistValue(), c.distWritten ? 1.25 : 1.0) << c.type;
        EXPECT_DOUBLE_EQ(item->DistWidthValue(), c.width) << c.type;
        EXPECT_TRUE(item->Modified()) << c.type;
        EXPECT_EQ(data.recalcs, before + 1) << c.type;
    }
}

// The point editor above the chart, in the window at the screen's size: every field shows its whole value
// and every button its whole caption, with a point bound and without.
TEST_F(Y320WindowTest, ThePointEditorShowsWholeValuesAndCaptions)
{
    TThresholdSettingsItemEditFrame* frame = window->ThresholdSettingsItemEditFrm();
    window->resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    window->show();
    const auto check = [&](const char* When) {
        QCoreApplication::processEvents();
        const QRect shown = frame->rect();
        for (TMySpinEdit* spin : frame->findChildren<TMySpinEdit*>()) {
            if (!spin->isVisibleTo(window.get()))
                continue;
            const QMargins margins = spin->textMargins();
            const int room = spin->width() - margins.left() - margins.right() - 2 * 2
                             - 2 * spin->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, spin);
            EXPECT_GE(room, spin->fontMetrics().horizontalAdvance(spin->text()))
                << When << ": " << spin->objectName().toStdString() << " shows " << spin->text().toStdString();
        }
        for (QPushButton* button : frame->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window.get()))
                continue;
            EXPECT_GE(button->width(), button->sizeHint().width()) << When << ": " << button->text().toStdString();
            const QRect at(button->mapTo(frame, QPoint(0, 0)), button->size());
            EXPECT_TRUE(shown.contains(at)) << When << ": " << button->text().toStdString();
        }
    };
    frame->DevP04ParamValueSPE()->SetValue(12.345);
    frame->DevP05ParamValueSPE()->SetValue(0.5);
    frame->MainTHOffsetValueSPE()->SetValue(-1200);
    check("no point");
    SaveShotIfAsked(window.get(), QStringLiteral("threshold-editor-no-point.png"));

    TThresholdSettingsItem* item = data.Main()->GetItem(0);
    item->SetADCValue(4000);
    item->SetDistValue(12.345);
    item->SetDistCoarse(1200);
    item->SetWidthCoarse(65535);
    item->SetAmplValue(-123.456);
    frame->SetEditAllFieldsEnabled(true);
    frame->SetThresholdSettingsItem(item);
    check("a point");
    SaveShotIfAsked(window.get(), QStringLiteral("threshold-editor-point.png"));

    // The dialog of one point.
    auto dialog = CreateOwned<TThresholdSettingsItemEditForm>(nullptr);
    dialog->SetThresholdSettingsItem(item);
    dialog->show();
    QCoreApplication::processEvents();
    for (TMySpinEdit* spin : dialog->findChildren<TMySpinEdit*>()) {
        if (!spin->isVisibleTo(dialog.get()))
            continue;
        const QMargins margins = spin->textMargins();
        EXPECT_GE(spin->width() - margins.left() - margins.right(), spin->fontMetrics().horizontalAdvance(spin->text()))
            << "dialog: " << spin->objectName().toStdString();
    }
    SaveShotIfAsked(dialog.get(), QStringLiteral("threshold-editor-dialog.png"));
}

TEST_F(Y320WindowTest, ADragStartsOnlyNearThePointAndNotOnALockedOne)
{
    TThresholdSettingsItem* item = data.Main()->GetItem(0);
    data.SetThreshold({{700, 1.0, 1000, item}});
    window->ThresholdMouseDown(Qt::LeftButton, 0, 1.0, 1000 + 200.6);
    EXPECT_FALSE(window->DragInProgress());
    EXPECT_EQ(window->ThresholdSettingsItemEditFrm()->ThresholdSettingsItem(), nullptr);
    window->ThresholdMouseDown(Qt::LeftButton, 0, 1.0, 1000 - 200.5);
    EXPECT_TRUE(window->DragInProgress());
    EXPECT_EQ(window->ThresholdSettingsItemEditFrm()->ThresholdSettingsItem(), item);
    EXPECT_TRUE(item->Selected());
    window->ThresholdMouseUp();

    // A locked point ends the drag with a warning and stays where it was.
    item->SetLocked(true);
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    window->ThresholdMouseDown(Qt::LeftButton, 0, 1.0, 1000);
    window->ThresholdMouseMove(1.5, 1000);
    EXPECT_FALSE(window->DragInProgress());
    EXPECT_EQ(dialogs.MessageTexts().value(0), "This point cannot be moved, locked!\r\nUnlock the specified point.");
    EXPECT_DOUBLE_EQ(data.store->ThresholdMap()->GetItem(0)->DistValue(), 1.0);

    // Editing off: no drag at all.
    window->SetClickEditOn(false);
    item->SetLocked(false);
    window->ThresholdMouseDown(Qt::LeftButton, 0, 1.0, 1000);
    EXPECT_FALSE(window->DragInProgress());
}

TEST_F(Y320WindowTest, AClickBesideTheThresholdPointsLeavesTheEditFrameWithoutAPoint)
{
    TThresholdSettingsItem* item = data.Main()->GetItem(0);
    data.SetThreshold({{700, 0.2, 700, item}, {701, 0.8, 800, data.Main()->GetItem(1)}});
    window->resize(1000, 700);
    window->Show();
    QApplication::processEvents();
    TChart* chart = window->EchoListMapChart();
    chart->Replot();
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    TThresholdSettingsItemEditFrame* frame = window->ThresholdSettingsItemEditFrm();
    // Clicks as the user's come: through the window system, at the pixel of a chart position.
    const auto click = [&](double aDistance, double aADValue) {
        const QPoint at = chart->mapTo(window.get(),
                                       QPoint(int(std::lround(Threshold()->HorizontalAxis()->ValueToPixel(aDistance))),
                                              int(std::lround(Threshold()->VerticalAxis()->ValueToPixel(aADValue)))));
        ASSERT_TRUE(chart->PlotArea().contains(chart->mapFrom(window.get(), at)));
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    };

    // A click on a point: the frame edits it.
    ASSERT_NO_FATAL_FAILURE(click(0.2, 700));
    ASSERT_EQ(frame->ThresholdSettingsItem(), item);
    EXPECT_TRUE(frame->Fields().Distance->isEnabled());

    // A click on the chart away from every point: the frame lets go, and what is typed there changes no point.
    ASSERT_NO_FATAL_FAILURE(click(0.5, 600));
    EXPECT_EQ(frame->ThresholdSettingsItem(), nullptr);
    EXPECT_FALSE(item->Selected());
    EXPECT_FALSE(frame->Fields().Distance->isEnabled());
    const double distance = item->DistValue();
    QTest::keyClicks(frame->Fields().Distance, QStringLiteral("9"));
    QTest::keyClick(frame->Fields().Distance, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(item->DistValue(), distance);
    window->Hide();
}

TEST_F(Y320WindowTest, MaskPointsArePickedDeletedAndLockedThroughTheStore)
{
    TThresholdSettingsItem* maskItem = data.Mask()->GetItem(0);
    maskItem->SetEnabled(true);
    data.SetThreshold({{700, 0.5, 1000, data.Main()->GetItem(0)},
                       {800, 0.6, 1000, data.Main()->GetItem(1)},
                       {903, 1.0, 1500, maskItem},
                       {904, 1.1, 1500, maskItem},
                       {905, 1.2, 1500, maskItem}});
    // Main and offset points pick nothing.
    for (int index : {0, 1}) {
        window->PreparePopupAt(index, 0.5, 1000);
        EXPECT_EQ(window->PickedThresholdPointIndex(), -1);
        EXPECT_FALSE(window->Action_DelThMaskPoint()->isEnabled());
        EXPECT_FALSE(window->Action_Locked()->isEnabled());
    }
    window->PreparePopupAt(3, 1.1, 1500);
    EXPECT_EQ(window->PickedThresholdPointIndex(), 3);
    EXPECT_TRUE(window->Action_Locked()->isEnabled());
    EXPECT_FALSE(window->Action_Locked()->isChecked());
    window->Action_Locked()->trigger();
    EXPECT_TRUE(maskItem->Locked());
    EXPECT_EQ(window->PickedThresholdPointIndex(), -1);
    window->PreparePopupAt(3, 1.1, 1500);
    EXPECT_TRUE(window->Action_Locked()->isChecked());
    window->Action_Locked()->trigger();
    EXPECT_FALSE(maskItem->Locked());

    window->PreparePopupAt(4, 1.2, 1500);
    const int before = data.recalcs;
    window->Action_DelThMaskPoint()->trigger();
    EXPECT_FALSE(maskItem->Enabled());
    EXPECT_EQ(data.recalcs, before + 1);
    EXPECT_EQ(window->PickedThresholdPointIndex(), -1);

    // Adding: at the pop-up position while allowed; at the limit a warning and nothing added.
    window->PreparePopupAt(-1, 1.75, 2100.9);
    ASSERT_TRUE(window->Action_AddNewThMaskPoint()->isEnabled());
    window->Action_AddNewThMaskPoint()->trigger();
    EXPECT_TRUE(maskItem->Enabled());
    EXPECT_EQ(maskItem->ADCValue(), 2100);
    EXPECT_DOUBLE_EQ(maskItem->DistValue(), 1.75);
    EXPECT_FALSE(window->Action_AddNewThMaskPoint()->isEnabled());
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    window->AddNewThresholdMaskPoint();
    EXPECT_EQ(dialogs.MessageTexts().value(0),
              "You have reached the maximum number of \"threshold mask\" points!\r\nIt is not possible to add another "
              "point!");
}

TEST_F(Y320WindowTest, ANewMaskWaitsForAClickThatACancelForgets)
{
    data.Mask()->GetItem(0)->SetEnabled(false);
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    window->AddNewThresholdMask();
    EXPECT_TRUE(window->WaitingForMaskPointClick());
    EXPECT_FALSE(window->Action_AddNewThMaskPoint()->isEnabled());
    window->RedrawAll();
    EXPECT_FALSE(window->WaitingForMaskPointClick());
    EXPECT_TRUE(window->Action_AddNewThMaskPoint()->isEnabled());
    dialogs.AnswerMessage(mrOk);
    window->AddNewThresholdMask();
    window->PlaceMaskPointAt(2.5, 3000.2);
    EXPECT_TRUE(data.Mask()->GetItem(0)->Enabled());
    EXPECT_EQ(data.Mask()->GetItem(0)->ADCValue(), 3000);

    data.Mask()->GetItem(0)->SetEnabled(false);

    // Esc, a press on the window beside the chart and a change of the Refresh state give up waiting too.
    const std::pair<const char*, std::function<void()>> cancels[] = {
        {"Esc", [&] { QTest::keyClick(window.get(), Qt::Key_Escape); }},
        {"press beside the chart",
         [&] {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
             QApplication::sendEvent(window.get(), &press);
         }},
        {"Refresh state", [&] { window->SetRefreshEnabled(false); }},
    };
    for (const auto& [name, cancel] : cancels) {
        window->SetRefreshEnabled(true);
        dialogs.AnswerMessage(mrOk);
        window->AddNewThresholdMask();
        ASSERT_TRUE(window->WaitingForMaskPointClick()) << name;
        cancel();
        EXPECT_FALSE(window->WaitingForMaskPointClick()) << name;
    }
    EXPECT_FALSE(data.Mask()->GetItem(0)->Enabled());
}

// ---- the Y320 window: device operations and files

TEST_F(Y320WindowTest, AReadRecalculatesOnceTheNetworkIsIdleAndAnApplyDoesNot)
{
    int reads = 0, applies = 0, resets = 0;
    window->OnReadThresholdSettingsFromDevice = [&](TObject*) { ++reads; };
    window->OnApplyThresholdSettingsToDevice = [&](TObject*) { ++applies; };
    window->OnResetThresholdSettingsFromDevice = [&](TObject*) { ++resets; };

    window->SetRefreshEnabled(true);
    window->Action_ApplyThSettings()->trigger();
    EXPECT_EQ(applies, 1);
    window->SetRefreshEnabled(false);
    window->SetRefreshEnabled(true);
    EXPECT_EQ(data.recalcs, 0);

    window->Action_ReadThSettings()->trigger();
    EXPECT_EQ(reads, 1);
    window->SetRefreshEnabled(false);
    EXPECT_EQ(data.recalcs, 0);
    EXPECT_FALSE(window->Action_ReadThSettings()->isEnabled());
    window->SetRefreshEnabled(true);
    window->SetRefreshEnabled(false);
    window->SetRefreshEnabled(true);
    EXPECT_EQ(data.recalcs, 1);

    // A reset asks first; Cancel does nothing.
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrCancel);
    window->Action_ResetThSettings()->trigger();
    EXPECT_EQ(resets, 0);
    dialogs.AnswerMessage(mrYes);
    window->Action_ResetThSettings()->trigger();
    EXPECT_EQ(resets, 1);

    // With editing off every device action is ignored.
    window->SetClickEditOn(false);
    window->ReadThresholdSettings();
    window->ApplyThresholdSettings();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(applies, 1);
}

TEST_F(Y320WindowTest, ThresholdSettingsFilesTakeTheThsExtension)
{
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    dialogs.AnswerFile(dir.filePath(QStringLiteral("curve.txt")), 2);
    dialogs.AnswerMessage(mrOk);
    window->SaveThresholdSettingsToFile();
    const QString ths = dir.filePath(QStringLiteral("curve.ths"));
    ASSERT_TRUE(QFile::exists(ths));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("curve.txt"))));
    // A save that works says so, as saving the echo data does.
    EXPECT_EQ(dialogs.MessageTexts().last(), "Saved to the file \"" + ths + "\".");
    EXPECT_EQ(dialogs.Shown().back().DlgType, mtInformation);

    // An existing file: Cancel asks for a name again, and a cancelled dialog saves nothing.
    QFile::resize(ths, 2);
    dialogs.AnswerFile(ths, 1);
    dialogs.AnswerMessage(mrCancel);
    dialogs.CancelFile();
    window->SaveThresholdSettingsToFile();
    EXPECT_EQ(QFileInfo(ths).size(), 2);

    // A damaged file is refused with a warning.
    dialogs.AnswerFile(ths, 1);
    dialogs.AnswerMessage(mrOk);
    window->LoadThresholdSettingsFromFile();
    EXPECT_EQ(dialogs.MessageTexts().last(),
              "Loading the \"threshold\" setting data from a file failed!\r\nThe file \"" + ths
                  + "\" is cut short: it ends before its content does.");

    // A save that fails says which file and the system's reason.
    for (const TRefusal refusal : AllRefusals) {
        SCOPED_TRACE(RefusalName(refusal));
        QString target;
        QString reason;
        {
            const TRefusedSave refused(refusal, dir.path(), QStringLiteral("other.ths"));
            target = refused.Target();
            reason = refused.Reason();
            dialogs.AnswerFile(target, 1);
            dialogs.AnswerMessage(mrOk);
            window->SaveThresholdSettingsToFile();
        }
        EXPECT_EQ(dialogs.MessageTexts().last(), "Saving the \"threshold\" setting data to a file failed!\r\nThe file \""
                                                     + target + "\" could not be written: " + reason + ".");
    }
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

// Threshold settings never read from the device are the program's blanks: "Save threshold settings to file" says
// there is nothing to save, in a box and on the outcome line, and asks for no file name and writes no file.
// Before, it wrote a file of blanks and said it was saved.
TEST_F(Y320WindowTest, ThresholdSettingsNeverReadAreNotSaved)
{
    data.descriptor->SetValid(false);
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    ASSERT_TRUE(window->Action_SaveThFile()->isEnabled());
    window->Action_SaveThFile()->trigger();
    const QString refusal = QStringLiteral("The threshold settings were not saved to a file: they have not been read "
                                           "from the device yet, so there is nothing to save.");
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{refusal});
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().DlgType, mtWarning);
    EXPECT_EQ(window->OutcomeLine()->text(), refusal);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(Y320WindowTest, OwnEchoDataFilesReportTheFrameResultCodes)
{
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    const QString path = dir.filePath(QStringLiteral("tank.dat"));
    EXPECT_EQ(window->SaveEchoDataToFile(path, false), 1);
    EXPECT_EQ(window->SaveEchoDataToFile(path, false), -3);
    dialogs.CancelFile();
    EXPECT_EQ(window->SaveEchoDataToFile(QString(), true), -1);
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(window->SaveEchoDataToFile(path, true), 1);
    EXPECT_EQ(dialogs.MessageTexts().last(), QStringLiteral("Save successful!\r\nSaved to the file \"%1\".").arg(path));
    // A save that fails says which file and the system's reason; without messages it only answers 0.
    const QString missing = dir.filePath(QStringLiteral("missing/tank.dat"));
    EXPECT_EQ(window->SaveEchoDataToFile(missing, false), 0);
    for (const TRefusal refusal : AllRefusals) {
        SCOPED_TRACE(RefusalName(refusal));
        QString target;
        QString reason;
        {
            const TRefusedSave refused(refusal, dir.path(), QStringLiteral("other.dat"));
            target = refused.Target();
            reason = refused.Reason();
            dialogs.AnswerMessage(mrOk);
            EXPECT_EQ(window->SaveEchoDataToFile(target, true), 0);
        }
        EXPECT_EQ(dialogs.MessageTexts().last(), "The file \"" + target + "\" could not be written: " + reason + ".");
        EXPECT_EQ(dialogs.Shown().back().DlgType, mtError);
    }

    EXPECT_EQ(window->LoadEchoDataFromFile(path, false), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const int at = int(bytes.indexOf("<CRC>")) + 5;
    bytes[at] = bytes[at] == '0' ? '1' : '0';
    file.seek(0);
    file.write(bytes);
    file.close();
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(window->LoadEchoDataFromFile(path, true), -2);
    EXPECT_EQ(dialogs.MessageTexts().last(), "Error loading file :incorrect checksum!\r\nLoading failed!\r\nThe file \""
                                                 + path + "\" does not match its checksum: it was changed or damaged.");
    QFile::resize(path, 40);
    EXPECT_EQ(window->LoadEchoDataFromFile(path, false), -3);
    window->SetEchoInfoStorageHolder(nullptr);
    EXPECT_EQ(window->SaveEchoDataToFile(path, false), -1003);
    EXPECT_EQ(window->LoadEchoDataFromFile(path, false), -1003);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

// A save of more than half a second shows its progress over the window and keeps the program running until
// the file is written: a timer runs meanwhile, and what it does then (a close from the window system, a
// second save, a device answer that empties the map) neither stops nor changes the save; the close is done
// once the file is written. Each look at the clock is 50 ms later.
TEST_F(Y320WindowTest, ALongSaveShowsItsProgressAndKeepsTheProgramRunning)
{
    TEchoMapItems* map = data.store->EchoMap();
    for (int i = 0; i < 5000; ++i)
        map->AddNewItem(Word(i % 4096), 1.0 + 0.005 * i, -40.0 - (i % 7));
    const Integer samples = map->Count();
    double now = 46000.25;
    const TScopedClock clock{[&now] {
        now += 50.0 / 86400000.0;
        return now;
    }};
    window->show();
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    const QString path = dir.filePath(QStringLiteral("long.dat"));
    const QString second = dir.filePath(QStringLiteral("second.dat"));
    int turns = 0;
    bool progressShown = false;
    bool stayedOpen = true;
    int nested = -1;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++turns;
        progressShown = progressShown || !ProgressForms().isEmpty();
        stayedOpen = stayedOpen && window->isVisible();
        if (turns == 1) {
            QCloseEvent close;
            QApplication::sendEvent(window.get(), &close);
            nested = window->SaveEchoDataToFile(second, false);
            map->Clear();
        }
    });
    timer.start();
    EXPECT_EQ(window->SaveEchoDataToFile(path, false), 1);
    timer.stop();
    EXPECT_GT(turns, 1);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(nested, 0);
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(ProgressForms().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    auto loaded = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    EXPECT_GT(loaded->LoadFromFile(path, true), 0);
    EXPECT_EQ(loaded->EchoMap()->Count(), samples);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

// A save done within half a second shows no progress and handles no events on the way: with the clock
// standing still, a timer due all along runs only after the save.
TEST_F(Y320WindowTest, AShortSaveShowsNoProgressAndHandlesNoEvents)
{
    TEchoMapItems* map = data.store->EchoMap();
    for (int i = 0; i < 5000; ++i)
        map->AddNewItem(Word(i % 4096), 1.0 + 0.005 * i, -40.0);
    const TScopedClock clock{[] { return 46000.25; }};
    QTemporaryDir dir;
    int turns = 0;
    bool progressCreated = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++turns; });
    data.store->OnSaveProgress = [&](TObject*, Integer, Integer) {
        progressCreated = progressCreated || !ProgressForms().isEmpty();
    };
    timer.start();
    EXPECT_EQ(window->SaveEchoDataToFile(dir.filePath(QStringLiteral("short.dat")), false), 1);
    EXPECT_EQ(turns, 0);
    EXPECT_FALSE(progressCreated);
    QCoreApplication::processEvents();
    EXPECT_GT(turns, 0);
    timer.stop();
}

// ---- the point editors

struct EditorTest : ::testing::Test
{
    void SetUp() override
    {
        frame = CreateOwned<TThresholdSettingsItemEditFrame>(nullptr);
        frame->SetEchoInfoStorageHolder(data.store.get());
    }
    void TearDown() override { frame.reset(); }
    Y320Store data;
    TOwnedPtr<TThresholdSettingsItemEditFrame> frame;
};

TEST_F(EditorTest, BindingAPointShowsItsPanelsAndMaskPointsTheirWidths)
{
    EXPECT_FALSE(frame->TopTopPanel()->isHidden());
    EXPECT_TRUE(frame->TopPanel1()->isHidden());
    TThresholdSettingsItem* main = data.Main()->GetItem(0);
    TThresholdSettingsItem* mask = data.Mask()->GetItem(0);
    main->SetThGroupID(1);
    mask->SetThGroupID(2);
    frame->SetThresholdSettingsItem(main);
    EXPECT_TRUE(frame->TopTopPanel()->isHidden());
    EXPECT_FALSE(frame->TopPanel2()->isHidden());
    EXPECT_TRUE(frame->TopPanel3()->isHidden());
    EXPECT_FALSE(frame->Fields().DistWidth->isEnabled());
    EXPECT_TRUE(main->Selected());
    frame->SetThresholdSettingsItem(mask);
    EXPECT_FALSE(main->Selected());
    EXPECT_TRUE(mask->Selected());
    EXPECT_TRUE(frame->Fields().DistWidth->isEnabled());

    // Ticking "Locked" sets the lock and Modified and asks for a new threshold.
    mask->SetModified(false);
    frame->Fields().Locked->click();
    EXPECT_TRUE(mask->Locked());
    EXPECT_TRUE(mask->Modified());
    EXPECT_EQ(data.recalcs, 1);
    // A change made elsewhere shows at once.
    mask->SetADCValue(777);
    EXPECT_EQ(frame->Fields().ADCValue->Value(), 777);
}

TEST_F(EditorTest, APointReplacedByADescriptorLoadIsLetGo)
{
    TThresholdSettingsItem* main = data.Main()->GetItem(0);
    frame->SetThresholdSettingsItem(main);
    // A reload replaces every point: the bound one is freed.
    data.Main()->Delete(0);
    EXPECT_EQ(frame->ThresholdSettingsItem(), nullptr);
    EXPECT_FALSE(frame->TopTopPanel()->isHidden());
    frame->Fields().Enabled->click();
    frame->SetThresholdSettingsItem(nullptr);
    SUCCEED();
}

TEST_F(EditorTest, OffsetsAreWrittenToTheInfoParametersThatChanged)
{
    TEchoMapInfoParamItems* items = data.store->EchoInfoParameters();
    TEchoMapInfoParamItem* p35 = items->AddNew(35, pdst_NotSegmented, true, nullptr, QStringLiteral("P35"), 0, 0xC0FF);
    items->AddNew(4000, pdst_NotSegmented, true, nullptr, QStringLiteral("A1"), 0, 0xC0FF)->SetValue(40);
    TEchoMapInfoParamItem* aux2 = items->AddNew(4001, pdst_NotSegmented, true, nullptr, QStringLiteral("A2"), 0, 0xC0FF);
    aux2->SetValue(0);
    frame->SetEchoInfoStorageHolder(nullptr);
    frame->SetEchoInfoStorageHolder(data.store.get());
    TEchoMapInfoParameters* infos = data.store->EchoMapParamInfos();
    for (int i : {0, 1, 5}) {
        infos->GetByIndex(i)->SetValue(1.0);
        infos->GetByIndex(i)->SetValueChanged(false);
        infos->GetByIndex(i)->SetSelectedToDownload(false);
    }
    p35->SetValue(3);
    p35->SetValueChanged(false);
    frame->SetMainThresholdOffsetEditEnabled(true);
    EXPECT_TRUE(frame->MainTHOffsetValueSPE()->isEnabled());
    frame->DevP04ParamValueSPE()->SetValue(7.5);

    // The divisor 0 leaves the interface offset as it is, but P35 is still marked by the rule.
    ASSERT_TRUE(frame->ApplyToParamItemsTo(false));
    EXPECT_DOUBLE_EQ(infos->GetByIndex(0)->Value(), 7.5);
    EXPECT_TRUE(infos->GetByIndex(0)->SelectedToDownload());
    EXPECT_FALSE(infos->GetByIndex(1)->SelectedToDownload());
    EXPECT_FALSE(infos->GetByIndex(5)->SelectedToDownload());
    EXPECT_DOUBLE_EQ(p35->Value(), 3);
    EXPECT_FALSE(p35->SelectedToDownload());
    ASSERT_TRUE(frame->ApplyToParamItemsTo(true));
    for (int i : {0, 1, 5})
        EXPECT_TRUE(infos->GetByIndex(i)->SelectedToDownload()) << i;
    EXPECT_TRUE(p35->SelectedToDownload());
    // The interface offset divided by auxiliary 2, halves to even.
    aux2->SetValue(4);
    frame->IntfMainTHOffsetValueSPE()->SetValue(50);
    frame->ApplyToParamItemsTo(false);
    EXPECT_DOUBLE_EQ(p35->Value(), 12);
}

TEST_F(EditorTest, TheDialogTakesAnEditOnlyOnOk)
{
    TThresholdSettingsItem* item = data.Main()->GetItem(0);
    item->SetADCValue(1000);
    item->SetModified(false);
    auto dialog = CreateOwned<TThresholdSettingsItemEditForm>(nullptr);
    dialog->SetThresholdSettingsItem(item);
    dialog->Fields().ADCValue->SetValue(1200);
    dialog->CancelGombClick();
    EXPECT_EQ(dialog->ModalResult(), mrCancel);
    dialog->SetModalResult(mrNone);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->ModalResult(), mrCancel);
    EXPECT_EQ(item->ADCValue(), 1000);
    EXPECT_FALSE(item->Modified());
    // "Ok" marks the point modified even without a change of value.
    dialog->SetThresholdSettingsItem(nullptr);
    dialog->SetThresholdSettingsItem(item);
    dialog->ApplyGombClick();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(item->ADCValue(), 1000);
    EXPECT_TRUE(item->Modified());
    dialog->NameValueEdit()->setText(QStringLiteral("Renamed"));
    dialog->Fields().ADCValue->SetValue(1200);
    dialog->ApplyGombClick();
    EXPECT_EQ(item->ADCValue(), 1200);
    EXPECT_EQ(item->CaptionName(), "Renamed");
}
