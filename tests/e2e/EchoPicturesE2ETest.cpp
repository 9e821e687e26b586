// The pictures of the echo-measuring devices end to end, each window opened from its programming window on
// its simulated device: the TM450's oscilloscope, the Y320's echo diagram and the LN330's echo map. Each
// picture must agree with the data behind it and with itself: the distance axis covers the data and is
// labelled, the echo stands where the device says the level is, labels and marks neither cover one another
// nor leave the picture, and "Auto refresh" keeps the picture current by itself. With TAROX_SCREENSHOT_DIR
// set the windows are also saved as pictures there.
#include "NetworkE2ESupport.h"

#include "controls/BaseTableListView.h"
#include "controls/EInfoParamListView.h"
#include "controls/MySpinEdit.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/HARTQelY320.h"
#include "drivers/OscDataHolder.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "echo/EchoMapItems.h"
#include "echo/EchomapContainer.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ThresholdMapItems.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "echo/ui/ListMapViewerForms.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UITimers.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "sim/SimQelEchoMapDevices.h"
#include "sim/SimQelY320Device.h"
#include "sim/SimTM450Device.h"
#include "support/ActionSweep.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWheelEvent>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace EchoPicturesE2ETestFile {

namespace {

class EchoPicturesE2ETest : public TNetworkE2ETest
{
protected:
    void SetUpFor(const QString& Family)
    {
        RegisterQelGenericDeviceWindows();
        Sim = AddDevice(Family, 1, 0x000700);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevTypeID == 3)
                return Create<TDev_HartQelLN330>(network, network->MyID(), devID);
            if (device.DevTypeID == 236)
                return Create<TDev_HartQelTM450>(network, network->MyID(), devID);
            if (device.DevTypeID == 38716)
                return Create<TDev_HARTQelY320>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
    }
    void TearDown() override
    {
        if (Window)
            Free(Window);
        TNetworkE2ETest::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The programming window its device object's factory makes, shown without a modal loop; the read at
    // show runs.
    template <class TWindow>
    TWindow* Open(const QString& FactoryName)
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(FactoryName);
        EXPECT_TRUE(factory && factory->CreateProgWindow);
        if (!factory || !factory->CreateProgWindow)
            return nullptr;
        auto* window = dynamic_cast<TWindow*>(factory->CreateProgWindow(Device()));
        EXPECT_NE(window, nullptr);
        Window = window;
        if (!window)
            return nullptr;
        window->UpdateDeviceAllFields();
        window->ClearSettingsChanged();
        window->Show();
        EXPECT_TRUE(WaitIdle());
        return window;
    }
    // The Y320's programming window, its echoes read ("Get") and its echo diagram shown; the frame in Frame.
    TY320EchoListMapWForm* OpenY320Diagram(TY320EchoListMapFrame*& Frame)
    {
        auto* window = Open<TQelY320FamilyPrgWForm>(QStringLiteral("QelY320_Device"));
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        Frame = window->EchoListMapFrm();
        Frame->SetEchoMapPossibleUseEnabled(true);
        Frame->GetGomb()->click();
        EXPECT_TRUE(WaitIdle());
        Frame->ShowDiagramGomb()->click();
        EXPECT_TRUE(WaitIdle());
        return dynamic_cast<TY320EchoListMapWForm*>(Frame->EchoListMapDiagramForm());
    }
    bool Asked(Word Command)
    {
        const std::vector<Word> sent = CommandsOf(Sim);
        return std::find(sent.begin(), sent.end(), Command) != sent.end();
    }
    static void Grab(QWidget* aWidget, const QString& aName)
    {
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            aWidget->grab().save(QDir(folder).filePath(aName));
    }
    // Draws the chart as it stands: twice, as an axis takes the room its labels need at the first drawing.
    static void Draw(TChart* aChart)
    {
        aChart->Replot();
        aChart->Replot();
    }
    // The distance axis covers the data without wasting most of the picture, and its tick labels are
    // numbers in order over its range (blank only where they stand for distances before 0).
    static void ExpectLabelledDistanceAxis(TChart* aChart, double aDataMin, double aDataMax)
    {
        TChartAxis* bottom = aChart->BottomAxis();
        EXPECT_LE(bottom->Minimum(), aDataMin);
        EXPECT_GE(bottom->Maximum(), aDataMax);
        EXPECT_LT(bottom->Maximum() - bottom->Minimum(), 1.5 * (aDataMax - aDataMin));
        const QStringList labels = aChart->BottomAxis()->TickLabels();
        const std::vector<double> ticks = aChart->BottomAxis()->TickValues();
        ASSERT_EQ(labels.size(), qsizetype(ticks.size()));
        int shown = 0;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (labels[i].isEmpty()) {
                EXPECT_LT(ticks[size_t(i)], 0) << "a blank label at " << ticks[size_t(i)];
                continue;
            }
            double value = 0;
            ASSERT_TRUE(TryStrToFloat(labels[i], value)) << labels[i].toStdString();
            EXPECT_NEAR(value, ticks[size_t(i)], 1e-3);
            ExpectWrittenWhole(labels[i]);
            EXPECT_GE(value, bottom->Minimum() - 1e-9);
            EXPECT_LE(value, bottom->Maximum() + 1e-9);
            ++shown;
        }
        EXPECT_GE(shown, 4) << labels.join(QLatin1Char('|')).toStdString();
    }
    // A number on an axis is written as every axis writes it: with its zero before the decimal sign ("0.2", not
    // ".2").
    static void ExpectWrittenWhole(const QString& aLabel)
    {
        const QString digits = aLabel.startsWith(QLatin1Char('-')) ? aLabel.mid(1) : aLabel;
        EXPECT_TRUE(!digits.isEmpty() && digits.front().isDigit()) << aLabel.toStdString();
    }
    // The marks stand inside the plotting area and apart; the custom labels of the axes beside it, apart and
    // inside the chart.
    static void ExpectNothingCoveredOrCut(TChart* aChart)
    {
        const QRect area = aChart->PlotArea();
        const std::vector<TChartMarkPlace>& marks = aChart->MarkPlaces();
        std::vector<QRect> boxes;
        for (const TChartMarkPlace& mark : marks) {
            EXPECT_TRUE(area.contains(mark.Box)) << "mark of point " << mark.Point;
            boxes.push_back(mark.Box);
        }
        for (int a = 0; a < aChart->CustomAxisCount(); ++a)
            for (const QRect& r : aChart->CustomAxis(a)->CustomLabelRects()) {
                if (r.isEmpty())
                    continue;
                EXPECT_FALSE(r.intersects(area)) << "axis " << a;
                EXPECT_TRUE(QRect(QPoint(0, 0), aChart->size()).contains(r)) << "axis " << a;
                boxes.push_back(r);
            }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
    }
    static void Wheel(TChart* aChart, const QPoint& aAt, int aDelta)
    {
        QWheelEvent event(QPointF(aAt), aChart->Plot()->mapToGlobal(QPointF(aAt)), QPoint(), QPoint(0, aDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(aChart->Plot(), &event);
    }

    // The line rests: idle, or between two rounds of a repeated read.
    bool WaitQuiet()
    {
        return WaitFor([&] {
            const Integer status = Net->GetSystemStatus();
            return (status == sys_stat_IDLE || status == sys_stat_IDLE_BUT_AutoRepeatTimerActive)
                   && Com->ComState() == cst_IDLE;
        });
    }
    // A sweep of every action of a window, waiting for the line to rest after each.
    std::unique_ptr<TActionSweep> NewSweep()
    {
        auto sweep = std::make_unique<TActionSweep>(Dialogs, SweepDir.path());
        sweep->WaitQuiet = [this] { return WaitQuiet(); };
        sweep->WalksSaves = true;
        return sweep;
    }

    TSimHartDevice* Sim = nullptr;
    TForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir SweepDir;
};

// What the echo windows' actions do not show, by the window's own design, with the reason.
const std::map<QString, QString>& EchoWithoutEffect()
{
    static const std::map<QString, QString> list{
        {QStringLiteral("EchoListMapChart menu: File Operations > Save full diagnostic"),
         QStringLiteral("read by \"Save to file...\" only: a ticked box saves every echo and the diagnostic data, "
                        "which shows in the next saved file")},
        {QStringLiteral("AutoRefreshCheckBox"),
         QStringLiteral("read after a threshold written: a ticked box reads the picture again then")},
        {QStringLiteral("CursorOnCheckBox"),
         QStringLiteral("switches the read-out under the mouse: it shows once the mouse moves over the curve")},
    };
    return list;
}

} // namespace

TEST_F(EchoPicturesE2ETest, TheTM450OscilloscopeShowsTheProbeAndKeepsItselfCurrent)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("tm450")));
    auto* sim = static_cast<TSimTM450Device*>(Sim);
    WithSims([&] { sim->SetSetting(23, 2.5F); });
    // The windows' own timers run on this clock from here on.
    TManualTimerClock clock;
    auto* window = Open<THARTQelTM450PrgWForm>(QStringLiteral("QelTM450_Device"));
    ASSERT_NE(window, nullptr);

    // Opened with "Auto refresh" ticked, the window reads its picture by itself.
    ClearCommandLogs();
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    form->resize(980, 600);
    EXPECT_TRUE(form->AutoRefreshChecked());
    auto* driver = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    TOscilloscopeDataHolderForOrvix* osc = driver->OscilloscopeORVIX();
    ASSERT_TRUE(WaitFor([&] { return Asked(184); }));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(WaitFor([&] { return osc->Valid() && !form->RefreshGombDisabled(); }));
    // A pulse of 2.5 V reads 2.5 V, in the window and on the programming window's page.
    auto* echoAmplitude = form->findChild<QDoubleSpinBox*>(QStringLiteral("PulseEchoAmplitudeEdit"));
    ASSERT_NE(echoAmplitude, nullptr);
    EXPECT_EQ(echoAmplitude->text(), "2.500");
    window->UpdateDeviceAllFields();
    auto* pulse = window->findChild<QLineEdit*>(QStringLiteral("PulseAmplitude_SpinEdit"));
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->text(), "2.500");

    // The curve lies on the probe, in metres: it starts just before the reference pulse at 0, the level's
    // pulse stands where the device measures the level's distance, and the axis is labelled over it.
    TChart* chart = form->Chart();
    Draw(chart);
    TChartSeries* echo = chart->Series(0);
    ASSERT_EQ(echo->Count(), osc->BlocksNumber() * OscBlockSampleCount);
    const double d = osc->DistanceBetween2Point();
    EXPECT_NEAR(d, TSimTM450Device::SampleSpacingMm / 1000, 1e-6);
    EXPECT_LT(echo->MinX(), 0);
    EXPECT_GT(echo->MinX(), -3 * d);
    ASSERT_NO_FATAL_FAILURE(ExpectLabelledDistanceAxis(chart, echo->MinX(), echo->MaxX()));
    int level = -1;
    for (int i = 0; i < echo->Count(); ++i)
        if (echo->XValue(i) > 0.5 && (level < 0 || echo->YValue(i) > echo->YValue(level)))
            level = i;
    ASSERT_GE(level, 0);
    TChartSeries* peak = chart->Series(2);
    ASSERT_EQ(peak->Count(), 1);
    EXPECT_NEAR(peak->XValue(0), echo->XValue(level), d);
    EXPECT_NEAR(peak->XValue(0), 3.655, d) << "the distance of the simulated level";
    EXPECT_NEAR(echo->YValue(level), 2.5, 0.02);
    ASSERT_EQ(form->Bottom2Axis()->CustomLabelCount(), 1);
    EXPECT_DOUBLE_EQ(form->Bottom2Axis()->CustomLabelValue(0), 5.5);
    ExpectNothingCoveredOrCut(chart);
    EXPECT_EQ(chart->MarkPlaces().size(), 1u) << "the selected peak's mark is in the picture";
    Grab(form, QStringLiteral("tm450_oscilloscope.png"));

    // "Cursor on": the mouse over the level's pulse reads it out.
    form->findChild<QCheckBox*>(QStringLiteral("CursorOnCheckBox"))->setChecked(true);
    const QPoint over(int(std::lround(chart->BottomAxis()->ValueToPixel(echo->XValue(level)))),
                      chart->PlotArea().center().y());
    QMouseEvent move(QEvent::MouseMove, QPointF(over), chart->Plot()->mapToGlobal(QPointF(over)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart->Plot(), &move);
    EXPECT_TRUE(form->CursorReadOutShown().startsWith("Osc: 2.4")) << form->CursorReadOutShown().toStdString();
    EXPECT_TRUE(form->CursorReadOutShown().contains(FormatFloat("0.###", echo->XValue(level)) + "m"))
        << form->CursorReadOutShown().toStdString();

    // The level moves; a while after the last picture the window reads a new one by itself.
    WithSims([&] { sim->SetSetting(10, 2500); });
    ClearCommandLogs();
    EXPECT_TRUE(form->AutoRefreshPending());
    clock.Advance(OscAutoRefreshIntervalMs);
    ASSERT_TRUE(WaitFor([&] { return Asked(184); }));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled() && peak->Count() == 1; }));
    EXPECT_NEAR(peak->XValue(0), 2.5, d);
    // The mouse has not moved: the read-out is of the new picture at its place, no longer the level's pulse.
    chart->Replot();
    EXPECT_FALSE(form->CursorReadOutShown().startsWith("Osc: 2.4")) << form->CursorReadOutShown().toStdString();
    EXPECT_EQ(form->CursorReadOutShown(), form->CursorReadOut(over));
    // Unticked, it leaves the device alone.
    form->SetAutoRefreshChecked(false);
    ClearCommandLogs();
    clock.Advance(10 * OscAutoRefreshIntervalMs);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(CommandsOf(Sim).empty());
    form->Close();
}

TEST_F(EchoPicturesE2ETest, TheY320EchoDiagramShowsTheEchoListOnTheMapsGrid)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y320")));
    auto* sim = static_cast<TSimQelY320Device*>(Sim);
    TY320EchoListMapFrame* frame = nullptr;
    TY320EchoListMapWForm* diagram = OpenY320Diagram(frame);
    ASSERT_NE(diagram, nullptr);
    diagram->resize(1000, 640);
    TEchoInfoStorageHolder* store = frame->EchoInfoStorageHolder();
    ASSERT_NE(store, nullptr);
    TEchoListItems* list = store->EchoList();
    TEchoMapItems* map = store->EchoMap();
    ASSERT_EQ(list->Count(), 3);
    ASSERT_GT(map->Count(), 100);
    const double step = map->OneSampleDistanceValue();
    ASSERT_TRUE(map->OneSampleDistValid());

    // The selected peak is the level the device measures, and the measured distance says the same.
    TEchoListItem* selected = list->SelectedPeakItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_NEAR(selected->DistValue(), 3.655, 1e-4);
    EXPECT_TRUE(store->MDistValueValid());
    EXPECT_NEAR(store->MDistValue(), selected->DistValue(), 1e-4);
    // Every peak of the list stands on a hump of the map, within one sample, as high as the list says.
    for (int r = 0; r < list->Count(); ++r) {
        TEchoListItem* row = list->GetItem(r);
        int best = -1;
        for (int i = 0; i < map->Count(); ++i)
            if (std::fabs(map->GetItem(i)->DistValue() - row->DistValue()) <= 3 * step
                && (best < 0 || map->GetItem(i)->ADValue() > map->GetItem(best)->ADValue()))
                best = i;
        ASSERT_GE(best, 0) << r;
        EXPECT_NEAR(map->GetItem(best)->DistValue(), row->DistValue(), step) << r;
        EXPECT_NEAR(map->GetItem(best)->ADValue(), row->AmplADValue(), 2) << r;
    }
    // The thresholds lie in the tank the map shows.
    TThresholdMapItems* threshold = store->ThresholdMap();
    ASSERT_GT(threshold->Count(), 3);
    for (int i = 0; i < threshold->Count(); ++i)
        if (threshold->GetItem(i)->TypeID() >= 700 && threshold->GetItem(i)->TypeID() < 1000) {
            EXPECT_GE(threshold->GetItem(i)->DistValue(), map->FirstItem()->DistValue()) << i;
            EXPECT_LE(threshold->GetItem(i)->DistValue(), map->LastItem()->DistValue()) << i;
        }

    // The picture: the axis over the map, the triangles on the humps, the marks and the markers apart.
    TChart* chart = diagram->EchoListMapChart();
    Draw(chart);
    TChartSeries* curve = diagram->Series(TBaseListMapWForm::siEchoMap);
    TChartSeries* triangles = diagram->Series(TBaseListMapWForm::siEchoListTriangle);
    ASSERT_NO_FATAL_FAILURE(ExpectLabelledDistanceAxis(chart, curve->MinX(), curve->MaxX()));
    ASSERT_EQ(triangles->Count(), 3);
    EXPECT_NEAR(triangles->XValue(1), selected->DistValue(), 1e-3);
    EXPECT_TRUE(triangles->Label(1).endsWith("Selected peak"));
    EXPECT_EQ(chart->MarkPlaces().size(), 3u);
    ExpectNothingCoveredOrCut(chart);
    ASSERT_EQ(diagram->Bottom2Axes()->CustomLabelCount(), 2);
    EXPECT_DOUBLE_EQ(diagram->Bottom2Axes()->CustomLabelValue(0), 6.0) << "the zero level: the tank's bottom";
    Grab(diagram, QStringLiteral("y320_echo_diagram.png"));

    // The mouse wheel zooms along the distance; the markers stay on their distances, the echo labels whole.
    const double span = chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum();
    const QPoint at(int(std::lround(chart->BottomAxis()->ValueToPixel(selected->DistValue()))),
                    chart->PlotArea().center().y());
    Wheel(chart, at, 3 * 120);
    EXPECT_LT(chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum(), 0.8 * span);
    EXPECT_DOUBLE_EQ(diagram->Bottom2Axes()->Minimum(), chart->BottomAxis()->Minimum());
    EXPECT_DOUBLE_EQ(diagram->Bottom2Axes()->Maximum(), chart->BottomAxis()->Maximum());
    Wheel(chart, at, -10 * 120);
    EXPECT_FALSE(chart->Zoomed());
    // So does "Zoom +", and the labels of the echoes in view are whole.
    for (int i = 0; i < 6; ++i)
        diagram->findChild<QAction*>(QStringLiteral("Action_ZoomIn"))->trigger();
    Draw(chart);
    EXPECT_DOUBLE_EQ(diagram->Bottom2Axes()->Maximum(), chart->BottomAxis()->Maximum());
    EXPECT_FALSE(chart->MarkPlaces().empty());
    ExpectNothingCoveredOrCut(chart);
    diagram->findChild<QAction*>(QStringLiteral("Action_ResetZoom"))->trigger();

    // Two markers close together still keep their labels apart.
    WithSims([&] { sim->SetParameterValue(4, 0.5); });
    frame->GetGomb()->click();
    ASSERT_TRUE(WaitIdle());
    Draw(chart);
    EXPECT_DOUBLE_EQ(diagram->Bottom2Axes()->CustomLabelValue(0), 0.5);
    ExpectNothingCoveredOrCut(chart);
    diagram->Close();
}

// A Y320 whose settings show lengths in ft gives its echo data in metres: the echo page's list ("Dim" and the
// distances) and the echo diagram (its axis, the labels of the echoes and of the markers) show the distances in ft
// as the pages do, where they stayed in m beside pages in ft. The echo data keeps the metres the device gave (a
// saved file holds them), and a threshold point dragged on the chart lands where the drawing shows it.
TEST_F(EchoPicturesE2ETest, AY320InFeetShowsItsEchoDistancesInFeet)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y320")));
    auto* sim = static_cast<TSimQelY320Device*>(Sim);
    WithSims([&] { sim->SetParameterValue(0, 100); }); // Imperial (US): lengths in ft
    constexpr double FeetPerMetre = 1 / 0.3048;
    TY320EchoListMapFrame* frame = nullptr;
    TY320EchoListMapWForm* diagram = OpenY320Diagram(frame);
    ASSERT_NE(diagram, nullptr);
    TEchoInfoStorageHolder* store = frame->EchoInfoStorageHolder();
    TEchoListItems* list = store->EchoList();
    ASSERT_EQ(list->Count(), 3);
    TEchoMapInfoParamItem* maxDistance = store->EchoMapParamInfos()->EchoMapInfoParameters()->FindItemByParamNumberID(4);
    ASSERT_NE(maxDistance, nullptr);
    ASSERT_EQ(maxDistance->ValueUnit(), "ft") << "the pages show lengths in ft";

    auto* view = frame->findChild<TEchoListListView*>(QStringLiteral("EchoListLV"));
    ASSERT_NE(view, nullptr);
    const int distColumn = view->FindColumnByTag(TCustomEchoListListView::colDistance);
    const int dimColumn = view->FindColumnByTag(TCustomEchoListListView::colDim);
    ASSERT_GT(distColumn, 0);
    ASSERT_GT(dimColumn, 0);
    for (int r = 0; r < list->Count(); ++r) {
        SCOPED_TRACE(r);
        TEchoListItem* row = list->GetItem(r);
        EXPECT_EQ(row->DistUnitCode(), 45) << "the echo data keeps the device's metres";
        const TListRow shown = view->FetchRow(r);
        EXPECT_EQ(shown.Text(dimColumn), "ft");
        double distance = 0;
        ASSERT_TRUE(TryStrToFloat(shown.Text(distColumn), distance)) << shown.Text(distColumn).toStdString();
        EXPECT_NEAR(distance, row->DistValue() * FeetPerMetre, 0.01);
    }

    TChart* chart = diagram->EchoListMapChart();
    Draw(chart);
    EXPECT_EQ(chart->BottomAxis()->Title(), "Distance [ft]");
    TChartSeries* triangles = diagram->Series(TBaseListMapWForm::siEchoListTriangle);
    ASSERT_EQ(triangles->Count(), 3);
    for (int r = 0; r < triangles->Count(); ++r) {
        EXPECT_NEAR(triangles->XValue(r), list->GetItem(r)->DistValue() * FeetPerMetre, 1e-3) << r;
        EXPECT_TRUE(triangles->Label(r).contains(QStringLiteral(" ft"))) << triangles->Label(r).toStdString();
    }
    TChartSeries* curve = diagram->Series(TBaseListMapWForm::siEchoMap);
    EXPECT_NEAR(curve->MaxX(), store->EchoMap()->LastItem()->DistValue() * FeetPerMetre, 0.01);
    ASSERT_GE(diagram->Bottom2Axes()->CustomLabelCount(), 1);
    EXPECT_NEAR(diagram->Bottom2Axes()->CustomLabelValue(0), maxDistance->Value(), 1e-3)
        << "the maximum distance stands where the page's value says";

    // A main threshold point dragged on the drawing to 10 ft is held at 10 ft in metres.
    TThresholdMapItems* threshold = store->ThresholdMap();
    int mid = -1;
    for (int i = 0; i < threshold->Count(); ++i)
        if (threshold->GetItem(i)->TypeID() == 701)
            mid = i;
    ASSERT_GE(mid, 0);
    TThresholdMapItem* point = threshold->GetItem(mid);
    diagram->SetClickEditOn(true);
    diagram->ThresholdMouseDown(Qt::LeftButton, mid, point->DistValue(), point->AmplValue());
    ASSERT_TRUE(diagram->DragInProgress());
    diagram->ThresholdMouseMove(diagram->HeldX(10.0), point->AmplValue());
    EXPECT_NEAR(point->DistValue(), 10.0 * 0.3048, 1e-6);
    diagram->ThresholdMouseUp();
    diagram->Close();
}

// The side table of the live Y320 echo diagram and that of the echo data file viewer showing the file the
// diagram saved follow one rule: every row shows its value alike in both, and the counts, codes and sample
// positions (the detected peaks P70, the hardware code P98, a point's position P3021) whole.
TEST_F(EchoPicturesE2ETest, TheY320EchoDiagramsSideTableShowsTheValuesAsTheFileViewerDoes)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y320")));
    TY320EchoListMapFrame* frame = nullptr;
    TY320EchoListMapWForm* diagram = OpenY320Diagram(frame);
    ASSERT_NE(diagram, nullptr);
    const auto rowsOf = [](const TEchoInfoParamListView* aList) {
        std::map<Integer, QString> rows;
        for (int r = 0; aList && r < aList->ItemsCount(); ++r) {
            const TListRow row = aList->FetchRow(r);
            if (row.Filled && row.Data)
                rows[static_cast<const TEchoMapInfoParamItem*>(row.Data)->ItemNumberID()] = row.Text(1);
        }
        return rows;
    };
    const std::map<Integer, QString> live =
        rowsOf(diagram->findChild<TEchoInfoParamListView*>(QStringLiteral("EchoInfoParamLV")));
    ASSERT_FALSE(live.empty());

    // The user saves the echo data and opens the file in the echo data file viewer.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("y320.dat"));
    Dialogs.AnswerFile(path);
    Dialogs.AnswerMessage(mrOk);
    frame->findChild<QPushButton*>(QStringLiteral("SaveToFileGomb"))->click();
    ASSERT_TRUE(QFile::exists(path));
    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    Dialogs.AnswerFile(path);
    Dialogs.AnswerMessage(mrOk);
    viewer->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"))->click();
    const std::map<Integer, QString> file = rowsOf(viewer->EchoInfoParamLV());
    EXPECT_EQ(file, live);
    for (Integer whole : {70, 98, 3021}) {
        ASSERT_EQ(live.count(whole), 1u) << whole;
        bool isNumber = false;
        live.at(whole).toLongLong(&isNumber);
        EXPECT_TRUE(isNumber) << whole << " " << live.at(whole).toStdString();
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    diagram->Close();
}

// The echo data file viewer lists the rows that take part: empty, the rows a Y320's file brings, under that
// family's names (it listed "P29 - Treshold", the family's tank full limit, the far block and the sound velocity
// beside them); with a Y320's file, the rows of that device (its threshold P34, no P29, no far block P06 the
// family does not read with its echoes), each with the value the file holds.
TEST_F(EchoPicturesE2ETest, TheEchoFileViewerListsOnlyTheRowsThatTakePart)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y320")));
    const auto rowsOf = [](const TEchoInfoParamListView* aList) {
        std::map<Integer, QString> rows;
        for (int r = 0; aList && r < aList->ItemsCount(); ++r) {
            const TListRow row = aList->FetchRow(r);
            EXPECT_TRUE(row.Filled && row.Data) << r;
            if (row.Filled && row.Data)
                rows[static_cast<const TEchoMapInfoParamItem*>(row.Data)->ItemNumberID()] = row.Text(1);
        }
        return rows;
    };
    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    std::set<Integer> emptyRows;
    for (const auto& [number, value] : rowsOf(viewer->EchoInfoParamLV()))
        emptyRows.insert(number);
    EXPECT_EQ(emptyRows, (std::set<Integer>{4, 5, 10, 11, 34, 70, 71, 72, 73, 74, 75}));

    TY320EchoListMapFrame* frame = nullptr;
    TY320EchoListMapWForm* diagram = OpenY320Diagram(frame);
    ASSERT_NE(diagram, nullptr);
    auto* liveList = diagram->findChild<TEchoInfoParamListView*>(QStringLiteral("EchoInfoParamLV"));
    ASSERT_NE(liveList, nullptr);
    const std::map<Integer, QString> live = rowsOf(liveList);
    std::set<Integer> used;
    TEchoMapInfoParamItems* items = liveList->EchoInfoParamHolder()->EchoMapInfoParameters();
    for (int i = 0; i < items->Count(); ++i)
        if (items->GetItem(i)->UsedOn())
            used.insert(items->GetItem(i)->ItemNumberID());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("y320.dat"));
    Dialogs.AnswerFile(path);
    Dialogs.AnswerMessage(mrOk);
    frame->findChild<QPushButton*>(QStringLiteral("SaveToFileGomb"))->click();
    ASSERT_TRUE(QFile::exists(path));
    Dialogs.AnswerFile(path);
    Dialogs.AnswerMessage(mrOk);
    viewer->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"))->click();
    const std::map<Integer, QString> file = rowsOf(viewer->EchoInfoParamLV());
    std::set<Integer> fileRows;
    for (const auto& [number, value] : file)
        fileRows.insert(number);
    EXPECT_EQ(fileRows, used);
    EXPECT_EQ(fileRows.count(6), 0u);
    EXPECT_EQ(fileRows.count(29), 0u);
    EXPECT_EQ(fileRows.count(34), 1u);
    for (Integer number : emptyRows)
        EXPECT_EQ(fileRows.count(number), 1u) << number << " listed empty, not in the file";
    EXPECT_EQ(file, live);
    // The device's parameters read with the echoes show their values.
    for (Integer number : {4, 5, 10, 11, 34, 70})
        EXPECT_NE(file.count(number) ? file.at(number) : QStringLiteral("-"), QStringLiteral("-")) << number;
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    diagram->Close();
}

TEST_F(EchoPicturesE2ETest, TheLN330EchoMapKeepsItsLabelsApartAndItsBarsUnderTheTopOfTheAxis)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330")));
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    TEchoMapFrame* frame = window->EchoMapFrm();
    frame->Action_GetEchoMap()->trigger();
    ASSERT_TRUE(WaitIdle());
    frame->Action_ShowDiagram()->trigger();
    TEchoMapWindowForm* diagram = frame->DiagramWindow();
    diagram->resize(980, 560);
    TChart* chart = diagram->EchoMapChart();
    Draw(chart);
    TChartSeries* echo = diagram->Series(TEchoMapWindowForm::siEcho);
    ASSERT_EQ(echo->Count(), 4);
    // The distances under the bars are numbers written whole, also zoomed in on the first metre (as a rubber band
    // drawn there does), where they are tenths of a metre.
    const auto expectDistancesWhole = [&] {
        const QStringList labels = chart->BottomAxis()->TickLabels();
        EXPECT_GE(labels.size(), 4) << labels.join(QLatin1Char('|')).toStdString();
        for (const QString& label : labels)
            ExpectWrittenWhole(label);
        return labels;
    };
    expectDistancesWhole();
    const double from = chart->BottomAxis()->Minimum();
    const double to = chart->BottomAxis()->Maximum();
    chart->BottomAxis()->SetMinMax(0, 1);
    Draw(chart);
    const QStringList zoomed = expectDistancesWhole();
    EXPECT_TRUE(zoomed.join(QString()).contains(UserFormatSettings().DecimalSeparator))
        << zoomed.join(QLatin1Char('|')).toStdString();
    chart->BottomAxis()->SetMinMax(from, to);
    Draw(chart);
    // The tallest bar (61 dB) and its mark stand under the top of the amplitude axis.
    EXPECT_GT(chart->LeftAxis()->Maximum(), echo->MaxY());
    EXPECT_EQ(chart->MarkPlaces().size(), 4u);
    ExpectNothingCoveredOrCut(chart);
    // Every marker is labelled, the measuring range included.
    const TEchoMapParametersInfos* infos = frame->EchoMapHolder()->EchoMapParamInfos();
    EXPECT_GE(chart->BottomAxis()->Maximum(), infos->MaxDistance());
    for (int a = 0; a < 2; ++a) {
        ASSERT_EQ(diagram->MarkerAxis(a)->CustomLabelCount(), 2) << a;
        for (const QRect& r : diagram->MarkerAxis(a)->CustomLabelRects())
            EXPECT_FALSE(r.isEmpty()) << a;
    }
    Grab(diagram, QStringLiteral("ln330_echo_map.png"));
    diagram->Close();
}

TEST_F(EchoPicturesE2ETest, TheLN330AutoRefreshReadsTheEchoMapByItselfUntilUnticked)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330")));
    auto* sim = static_cast<TSimQelEchoMapDevice*>(Sim);
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    TEchoMapFrame* frame = window->EchoMapFrm();
    frame->Action_ShowDiagram()->trigger();
    TChartSeries* bars = frame->DiagramWindow()->Series(TEchoMapWindowForm::siEcho);
    const auto selectedText = [&] {
        for (int i = 0; i < frame->EchoMapListView()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = frame->EchoMapListView()->topLevelItem(i);
            if (row->text(TEchoMapFrame::colPeakMark) == "*")
                return row->text(TEchoMapFrame::colDistance);
        }
        return QString();
    };

    // Ticking "Auto Refresh" is enough: the map is read, and read again every period.
    ClearCommandLogs();
    frame->AutoRefreshCheckBox()->click();
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    EXPECT_TRUE(Asked(136));
    EXPECT_EQ(selectedText(), "3.65");
    EXPECT_TRUE(frame->GetGomb()->isChecked());
    EXPECT_EQ(frame->GetGomb()->text(), "Stop");
    EXPECT_TRUE(frame->AutoRefreshCheckBox()->isEnabled());
    WithSims([&] { sim->EchoMap().Peaks[sim->EchoMap().SelectedPeak].Distance = 4.27F; });
    for (int second = 0; second <= frame->AutoRefreshEchoMapTimeValue(); ++second)
        ASSERT_TRUE(RepeatTimer().Fire());
    ASSERT_TRUE(WaitFor([&] { return selectedText() == "4.27"; }));
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    const int peak = frame->EchoMapHolder()->GetSelectedPeakIndex();
    ASSERT_GE(peak, 0);
    EXPECT_NEAR(bars->XValue(peak), 4.27, 1e-3) << "the diagram follows";

    // Unticking stops it; the button says "Get" again.
    frame->AutoRefreshCheckBox()->click();
    EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv());
    EXPECT_FALSE(frame->GetGomb()->isChecked());
    EXPECT_EQ(frame->GetGomb()->text(), "Get");
    // So does "Stop", which unticks the box.
    frame->AutoRefreshCheckBox()->click();
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    frame->GetGomb()->click();
    EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv());
    EXPECT_FALSE(frame->AutoRefreshCheckBox()->isChecked());
    ASSERT_TRUE(WaitIdle());
    frame->DiagramWindow()->Close();
}

// Every action of the LN330's echo map window, swept with a map read.
TEST_F(EchoPicturesE2ETest, OutcomeSweepEchoMapWindow)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330")));
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    TEchoMapFrame* frame = window->EchoMapFrm();
    frame->Action_GetEchoMap()->trigger();
    ASSERT_TRUE(WaitIdle());
    frame->Action_ShowDiagram()->trigger();
    TEchoMapWindowForm* diagram = frame->DiagramWindow();
    diagram->resize(980, 560);
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    // The level moves between the actions, so that a read shows the device's new map; a diagram cleared is
    // read again for the next action, as the user reads it.
    auto* sim = static_cast<TSimQelEchoMapDevice*>(Sim);
    sweep->BeforeTrigger = [&](const QString&) {
        WithSims([&] { sim->EchoMap().Peaks[sim->EchoMap().SelectedPeak].Distance += 0.01F; });
        if (diagram->Series(TEchoMapWindowForm::siEcho)->Count() == 0) {
            frame->Action_GetEchoMap()->trigger();
            EXPECT_TRUE(WaitIdle());
        }
    };
    const QStringList faults = sweep->Run(diagram, QStringLiteral("Echo map window"), EchoWithoutEffect());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // The sweep reached the chart's pop-up menu.
    for (const char* entry : {"EchoMapChart menu: Refresh", "EchoMapChart menu: Auto Refresh On",
                              "EchoMapChart menu: Clear Diagram"}) {
        const auto swept = std::find_if(sweep->Swept().begin(), sweep->Swept().end(),
                                        [&](const TSweptAction& a) { return a.Name == QLatin1String(entry); });
        EXPECT_NE(swept, sweep->Swept().end()) << entry;
    }
    EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv()) << "ticked back, the repetition stopped";
    EXPECT_FALSE(frame->AutoRefreshCheckBox()->isChecked());
}

// The echo map window's pop-up menu reads as the frame does: "Refresh" reads the map once, "Auto Refresh On"
// reads it again every period until chosen again, the frame's "Auto Refresh" box ticked with it and "Refresh"
// greyed meanwhile; "Clear Diagram" empties the chart until the next reading draws it.
TEST_F(EchoPicturesE2ETest, TheEchoMapWindowsMenuReadsAndClearsTheMap)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330")));
    auto* sim = static_cast<TSimQelEchoMapDevice*>(Sim);
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    TEchoMapFrame* frame = window->EchoMapFrm();
    frame->Action_ShowDiagram()->trigger();
    TEchoMapWindowForm* diagram = frame->DiagramWindow();
    TChartSeries* bars = diagram->Series(TEchoMapWindowForm::siEcho);
    ASSERT_EQ(bars->Count(), 0);

    ClearCommandLogs();
    ASSERT_TRUE(diagram->Action_Refresh()->isEnabled());
    diagram->Action_Refresh()->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Asked(136));
    EXPECT_EQ(bars->Count(), 4);
    EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv()) << "read once";

    diagram->Action_ClearDiagram()->trigger();
    for (int s = 0; s < TEchoMapWindowForm::siCount; ++s)
        EXPECT_EQ(diagram->Series(TEchoMapWindowForm::TSeriesIndex(s))->Count(), 0) << s;

    ClearCommandLogs();
    WithSims([&] { sim->EchoMap().Peaks[sim->EchoMap().SelectedPeak].Distance = 4.27F; });
    diagram->Action_AutoRefreshOn()->trigger();
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    EXPECT_TRUE(Asked(136));
    EXPECT_TRUE(diagram->Action_AutoRefreshOn()->isChecked());
    EXPECT_TRUE(frame->AutoRefreshCheckBox()->isChecked());
    EXPECT_FALSE(diagram->Action_Refresh()->isEnabled());
    const int peak = frame->EchoMapHolder()->GetSelectedPeakIndex();
    ASSERT_GE(peak, 0);
    EXPECT_NEAR(bars->XValue(peak), 4.27, 1e-3);

    diagram->Action_AutoRefreshOn()->trigger();
    EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv());
    EXPECT_FALSE(frame->AutoRefreshCheckBox()->isChecked());
    EXPECT_TRUE(diagram->Action_Refresh()->isEnabled());
    ASSERT_TRUE(WaitIdle());
    // The network's word that its repetition ended comes in, as it does before the user's next click.
    QApplication::processEvents();
    // The frame's box works the diagram's entry too.
    frame->AutoRefreshCheckBox()->click();
    EXPECT_TRUE(diagram->Action_AutoRefreshOn()->isChecked());
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE_BUT_AutoRepeatTimerActive; }));
    frame->AutoRefreshCheckBox()->click();
    EXPECT_FALSE(frame->AutoRefreshCheckBox()->isChecked());
    EXPECT_FALSE(frame->GetGomb()->isChecked());
    EXPECT_FALSE(diagram->Action_AutoRefreshOn()->isChecked());
    ASSERT_TRUE(WaitIdle());
    diagram->Close();
}

// Every action of the Y320's echo diagram, swept with its echoes read, and again with threshold editing on.
TEST_F(EchoPicturesE2ETest, OutcomeSweepEchoDiagram)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y320")));
    TY320EchoListMapFrame* frame = nullptr;
    TY320EchoListMapWForm* diagram = OpenY320Diagram(frame);
    ASSERT_NE(diagram, nullptr);
    diagram->resize(1100, 700);
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    // The threshold settings saved to a file.
    sweep->SavesAtLeast = 1;
    // The level moves between the actions, so that a read shows the device's new echoes.
    auto* sim = static_cast<TSimQelY320Device*>(Sim);
    sweep->BeforeTrigger = [&](const QString& Name) {
        WithSims([&] {
            sim->EchoList()[sim->SelectedPeak()].Distance += 0.01;
            sim->DrawEchoMap();
        });
        // A read of the threshold settings meets a threshold edited and not applied: the user drags its first
        // editable point up.
        if (!Name.contains(QLatin1String("ReadTh")) && !Name.contains(QLatin1String("Read Threshold")))
            return;
        TThresholdMapItems* map = diagram->EchoInfoStorageHolder()->ThresholdMap();
        for (int i = 0; i < map->Count(); ++i) {
            const TThresholdMapItem* point = map->GetItem(i);
            if (!point->Visible() || !point->EditableThisPoint())
                continue;
            diagram->ThresholdMouseDown(Qt::LeftButton, i, point->DistValue(), point->AmplValue());
            diagram->ThresholdMouseMove(point->DistValue(), point->AmplValue() + 100);
            diagram->ThresholdMouseUp();
            break;
        }
    };
    EXPECT_TRUE(sweep->Sweep(diagram, QStringLiteral("Echo diagram")));
    diagram->SetClickEditOn(true);
    const QStringList faults = sweep->Run(diagram, QStringLiteral("Echo diagram, editing"), EchoWithoutEffect());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    if (diagram->isVisible())
        diagram->Close();
}

// "Del current Threshold mask point" and "Locked" act on the mask point picked with the right button while the
// threshold is edited: enabled at no other time (they were enabled before any pick, and after the pick they used,
// and did nothing then).
TEST_F(EchoPicturesE2ETest, TheMaskPointActionsWaitForAPointPickedWhileEditing)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y320")));
    TY320EchoListMapFrame* frame = nullptr;
    TY320EchoListMapWForm* diagram = OpenY320Diagram(frame);
    ASSERT_NE(diagram, nullptr);
    QAction* del = diagram->findChild<QAction*>(QStringLiteral("Action_DelThMaskPoint"));
    QAction* locked = diagram->findChild<QAction*>(QStringLiteral("Action_Locked"));
    ASSERT_TRUE(del && locked);
    EXPECT_FALSE(del->isEnabled());
    EXPECT_FALSE(locked->isEnabled());
    TThresholdMapItems* map = diagram->EchoInfoStorageHolder()->ThresholdMap();
    int mask = -1;
    for (int i = 0; i < map->Count() && mask < 0; ++i)
        if (map->GetItem(i)->TypeID() >= 903 && map->GetItem(i)->TypeID() <= 905)
            mask = i;
    ASSERT_GE(mask, 0);
    diagram->PreparePopupAt(mask, 0, 0);
    EXPECT_FALSE(del->isEnabled()) << "editing is off";
    diagram->SetClickEditOn(true);
    diagram->PreparePopupAt(mask, 0, 0);
    EXPECT_TRUE(del->isEnabled());
    EXPECT_TRUE(locked->isEnabled());
    locked->trigger();
    EXPECT_FALSE(del->isEnabled()) << "the pick is used";
    EXPECT_FALSE(locked->isEnabled());
    diagram->Close();
}

// Every action of the echo data file viewer, swept with a file the Y320's echo diagram saved.
TEST_F(EchoPicturesE2ETest, OutcomeSweepEchoFileViewer)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y320")));
    TY320EchoListMapFrame* frame = nullptr;
    TY320EchoListMapWForm* diagram = OpenY320Diagram(frame);
    ASSERT_NE(diagram, nullptr);
    const QString path = SweepDir.filePath(QStringLiteral("y320.dat"));
    Dialogs.AnswerFile(path);
    Dialogs.AnswerMessage(mrOk);
    frame->findChild<QPushButton*>(QStringLiteral("SaveToFileGomb"))->click();
    ASSERT_TRUE(QFile::exists(path));
    diagram->Close();
    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    ASSERT_EQ(viewer->LoadDataFromFile(path, false), 1);
    viewer->resize(1100, 700);
    viewer->show();
    const QStringList faults = NewSweep()->Run(viewer.get(), QStringLiteral("Echo file viewer"), EchoWithoutEffect());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every action of the TM450's oscilloscope window, swept with its picture read.
TEST_F(EchoPicturesE2ETest, OutcomeSweepOscilloscope)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("tm450")));
    TManualTimerClock clock;
    auto* window = Open<THARTQelTM450PrgWForm>(QStringLiteral("QelTM450_Device"));
    ASSERT_NE(window, nullptr);
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    form->resize(980, 600);
    auto* driver = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(WaitFor([&] { return driver->OscilloscopeORVIX()->Valid() && !form->RefreshGombDisabled(); }));
    ASSERT_TRUE(WaitQuiet());
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    // The probe's picture changes between the actions, so that a read shows the device's new one.
    auto* sim = static_cast<TSimTM450Device*>(Sim);
    float pulse = 1.0F;
    sweep->BeforeTrigger = [&](const QString&) {
        pulse += 0.125F;
        WithSims([&] { sim->SetSetting(23, pulse); });
    };
    const QStringList faults = sweep->Run(form, QStringLiteral("Oscilloscope"), EchoWithoutEffect());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    if (form->isVisible())
        form->Close();
}

} // namespace EchoPicturesE2ETestFile
