// The oscilloscope window's drawing rules (X offset, volts per step, the threshold curve and its guards), the
// threshold editing with its range, the value fields bound to a parameter list, the distance unit, the
// holder's events and the show, after-show and hide events.
#include "support/TestSupport.h"
#include "drivers/OscDataHolder.h"
#include "parameters/parametercontener.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UITimers.h"
#include "support/MenuEntries.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "trends/ui/RecordingVOscilloscopeFormU.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <limits>

TEST(Oscilloscope, XOffsetAndVolts)
{
    EXPECT_EQ(OscXOffsetCount(100, 35, 2), 52);
    EXPECT_DOUBLE_EQ(-OscXOffsetCount(100, 35, 2) * 2.0, -104.0);
    EXPECT_EQ(OscXOffsetCount(100, 35, 0), 0) << "D = 0 gives no offset";
    EXPECT_EQ(OscXOffsetCount(std::numeric_limits<double>::quiet_NaN(), 35, 2), 0);
    EXPECT_DOUBLE_EQ(OscSampleVolts(255), 2.490234375);
    EXPECT_DOUBLE_EQ(OscSampleVolts(0), 0);
}

TEST(Oscilloscope, ThresholdCurveFallsBy50mVAtEveryStep)
{
    TThresholdCurveInput in;
    in.XMin = 0;
    in.XMax = 5000;
    in.Increment = 1;
    in.ThresholdValue = 800;
    in.ThresholdStep = 2000;
    const std::vector<QPointF> curve = ThresholdCurve(in);
    ASSERT_FALSE(curve.empty());
    const auto at = [&](double x) {
        for (const QPointF& p : curve)
            if (p.x() == x)
                return p.y();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(at(0), 0.8);
    EXPECT_DOUBLE_EQ(at(2000), 0.8);
    EXPECT_DOUBLE_EQ(at(2001), 0.75);
    EXPECT_DOUBLE_EQ(at(4000), 0.75);
    EXPECT_DOUBLE_EQ(at(4001), 0.7);
    EXPECT_LT(curve.back().x(), 5000);

    // A known level echo moves the curve through the threshold at the threshold distance.
    in.LevelKnown = true;
    in.ThresholdDistance = 3000;
    const std::vector<QPointF> moved = ThresholdCurve(in);
    for (const QPointF& p : moved)
        if (p.x() == 3000) {
            EXPECT_DOUBLE_EQ(p.y(), 0.8);
        }
}

TEST(Oscilloscope, ThresholdCurveGuards)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* What;
        double Increment, Step, XMax, Value;
    } cases[] = {{"zero step", 1, 0, 100, 800},       {"negative step", 1, -5, 100, 800},
                 {"zero increment", 0, 10, 100, 800}, {"negative increment", -1, 10, 100, 800},
                 {"NaN step", 1, nan, 100, 800},      {"infinite end", 1, 10, inf, 800},
                 {"NaN threshold", 1, 10, 100, nan}};
    for (const auto& c : cases) {
        TThresholdCurveInput in;
        in.XMax = c.XMax;
        in.Increment = c.Increment;
        in.ThresholdStep = c.Step;
        in.ThresholdValue = c.Value;
        EXPECT_TRUE(ThresholdCurve(in).empty()) << c.What;
    }
    TThresholdCurveInput huge;
    huge.XMax = 1e12;
    huge.Increment = 1e-3;
    huge.ThresholdStep = 1;
    huge.ThresholdValue = 800;
    EXPECT_EQ(int(ThresholdCurve(huge).size()), MaxThresholdCurvePoints) << "the loop is bounded";
}

TEST(Oscilloscope, ModifyRangeAndEscape)
{
    TScriptedDialogs dialogs;
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    std::vector<int> raised;
    Byte refuse = 0;
    form->OnThresholdModifyAmplitudeGomb = [&](TObject*, Byte& state) {
        raised.push_back(state);
        if (state == 0)
            state = refuse;
    };
    refuse = 1;
    form->ModifyClick();
    EXPECT_FALSE(form->ThresholdEditing()) << "the owner refused";
    refuse = 0;
    form->SetThresholdSpinValue(700);
    form->ModifyClick();
    ASSERT_TRUE(form->ThresholdEditing());
    EXPECT_EQ(form->ModifyButtonText(), "Save");
    const struct
    {
        int Value;
        bool Accepted;
    } cases[] = {{49, false}, {25001, false}, {50, true}, {25000, true}};
    for (const auto& c : cases) {
        if (!form->ThresholdEditing())
            form->ModifyClick();
        raised.clear();
        form->SetThresholdSpinValue(c.Value);
        if (!c.Accepted)
            dialogs.AnswerMessage(mrOk);
        form->ModifyClick();
        EXPECT_EQ(form->ThresholdEditing(), !c.Accepted) << c.Value;
        EXPECT_EQ(raised, c.Accepted ? std::vector<int>{2} : std::vector<int>{}) << c.Value;
        if (!c.Accepted) {
            EXPECT_EQ(dialogs.Shown().back().Msg,
                      "Entered value of the threshold is not appropriate, outside of the allowable range of values!\r\n"
                      "Please enter the correct value!");
        }
    }
    form->SetThresholdSpinValue(1000);
    form->ModifyClick();
    form->SetThresholdSpinValue(3000);
    form->CancelEditing();
    EXPECT_EQ(form->ThresholdSpinValue(), 1000) << "Escape puts the value before Modify back";
    EXPECT_EQ(form->ModifyButtonText(), "Modify");
}

TEST(Oscilloscope, DrawsTheHolderAndAsksForRefresh)
{
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TPoints_OscFncOrvix samples{};
    samples.fill(255);
    holder->AddOneBlockData(0, samples);
    holder->AddOneBlockData(1, samples);
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->SetOscDataHolder(holder.get());
    EXPECT_EQ(form->Chart()->Series(0)->Count(), 40);
    EXPECT_DOUBLE_EQ(form->Chart()->Series(0)->YValue(0), 2.490234375);
    int asked = -1;
    form->OnRefreshGomb = [&](TObject*, Byte gain) { asked = gain; };
    form->RefreshExecute();
    EXPECT_EQ(asked, 4);
    form->SetRefreshGombDisabled(true);
    asked = -1;
    form->RefreshExecute();
    EXPECT_EQ(asked, -1);
    // The viewer's page never asks.
    auto page = CreateOwned<TRecordingVOscilloscopeForm>(nullptr);
    EXPECT_FALSE(page->Action("Action_Refresh")->isEnabled());
    EXPECT_EQ(page->Caption(), "Record Viewer - Oscilloscope diagram");
    form.reset();
    EXPECT_FALSE(bool(holder->OnEndRefreshingData)) << "the window unlinks itself";
}

TEST(Oscilloscope, ZoomKeysScrollingAndTheProbeLengthAxis)
{
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TPoints_OscFncOrvix samples{};
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = Byte(i * 10);
    for (int b = 0; b < 10; ++b)
        holder->AddOneBlockData(Byte(b), samples);
    // The picture starts 102 samples before 0.
    holder->OtherParamInfo().OffsetOfMeasure_P45 = 100;
    holder->PulseInfo().RefPozInWindow = 35;
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->SetOscDataHolder(holder.get());
    TChart* chart = form->Chart();
    TChartAxis* bottom = chart->BottomAxis();
    ASSERT_NE(form->Bottom2Axis(), nullptr);
    ASSERT_EQ(form->Bottom2Axis()->CustomLabelCount(), 1);
    EXPECT_EQ(form->Bottom2Axis()->CustomLabelText(0), "Probe\rLength");

    // The function keys are the zoom actions' second shortcuts.
    const struct
    {
        const char* Action;
        Qt::Key Key;
    } keys[] = {{"Action_ZoomPlusz", Qt::Key_F5}, {"Action_ZoomMinusz", Qt::Key_F6}, {"Action_ResetZoom", Qt::Key_F7}};
    for (const auto& k : keys)
        EXPECT_TRUE(form->Action(k.Action)->shortcuts().contains(QKeySequence(k.Key))) << k.Action;

    // "Zoom -" does nothing while the distance axis starts at 0 or below; "Zoom +" narrows it.
    chart->AdjustAutoRanges();
    const double span = bottom->Maximum() - bottom->Minimum();
    form->Action("Action_ZoomMinusz")->trigger();
    EXPECT_FALSE(chart->Zoomed());
    form->Action("Action_KeypadZoomPlus")->trigger();
    ASSERT_TRUE(chart->Zoomed());
    const double zoomed = bottom->Maximum() - bottom->Minimum();
    EXPECT_NEAR(zoomed, span / 1.05, span * 1e-6);
    // The second bottom axis follows the zoom and the scrolling.
    EXPECT_DOUBLE_EQ(form->Bottom2Axis()->Minimum(), bottom->Minimum());
    const double before = bottom->Minimum();
    form->Action("Action_ScrollRight")->trigger();
    EXPECT_NEAR(bottom->Minimum(), before + zoomed / 100, 1e-9);
    EXPECT_DOUBLE_EQ(form->Bottom2Axis()->Minimum(), bottom->Minimum());
    // Scrolling stops at the echo curve's ends.
    for (int i = 0; i < 200; ++i)
        form->Action("Action_ScrollLeft")->trigger();
    EXPECT_DOUBLE_EQ(bottom->Minimum(), chart->Series(0)->MinX());
    form->Action("Action_ResetZoom")->trigger();
    EXPECT_FALSE(chart->Zoomed());

    // "Auto refresh oscilloscope diagram" decides whether a successful threshold write asks for new data.
    int asked = 0;
    form->OnRefreshGomb = [&](TObject*, Byte) { ++asked; };
    form->AutoRefreshOscilloDiagramData();
    EXPECT_EQ(asked, 1);
    form->findChild<QCheckBox*>("AutoRefreshCheckBox")->setChecked(false);
    form->AutoRefreshOscilloDiagramData();
    EXPECT_EQ(asked, 1);
    // The viewer's page offers neither.
    auto page = CreateOwned<TRecordingVOscilloscopeForm>(nullptr);
    EXPECT_TRUE(page->findChild<QCheckBox*>("AutoRefreshCheckBox")->isHidden());
}

TEST(Oscilloscope, CursorReadOutOverTheCurves)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TPoints_OscFncOrvix samples{};
    samples.fill(128);
    holder->AddOneBlockData(0, samples);
    holder->SetLengthUnit(QStringLiteral("mm"));
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->resize(900, 560);
    form->show();
    form->SetOscDataHolder(holder.get());
    TChart* chart = form->Chart();
    chart->Replot();
    TChartSeries* echo = chart->Series(0);
    ASSERT_GT(echo->Count(), 5);
    const QPoint onCurve(int(std::lround(chart->BottomAxis()->ValueToPixel(echo->XValue(5)))),
                         int(std::lround(chart->LeftAxis()->ValueToPixel(echo->YValue(5)))));
    EXPECT_EQ(form->CursorReadOut(onCurve), QString()) << "only while \"Cursor on\"";
    form->SetCursorModeOn(true);
    EXPECT_TRUE(form->Action("ActionCursorOn")->isChecked());
    // The echo curve's line, then the threshold's at the same distance.
    const QStringList lines = form->CursorReadOut(onCurve).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Osc: 1.250V %1mm").arg(echo->XValue(5)));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Thres: "))) << lines[1].toStdString();
    // Anywhere over the curve's distances it reads the sample nearest to the mouse, not only on a point.
    const double between = chart->BottomAxis()->ValueToPixel(echo->XValue(5) * 0.7 + echo->XValue(6) * 0.3);
    EXPECT_EQ(form->CursorReadOut(QPoint(int(std::lround(between)), onCurve.y() + 40)).split(QLatin1Char('\n'))[0],
              QStringLiteral("Osc: 1.250V %1mm").arg(echo->XValue(5)));
    EXPECT_EQ(form->CursorReadOut(QPoint(chart->PlotArea().left() - 5, onCurve.y())), QString())
        << "outside the plotting area";
    EXPECT_EQ(form->CursorReadOut(QPoint(int(chart->BottomAxis()->ValueToPixel(echo->MaxX() + 3)), onCurve.y())),
              QString())
        << "past the curve's end";
}

// The read-out stands for the picture it is shown over: a new unit, or a new picture (the next record of a
// recording), reads it again at the mouse's place, never keeping the values and unit of the one before.
TEST(Oscilloscope, TheCursorReadOutFollowsTheUnitAndThePicture)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    const auto holderOf = [](Byte Sample, Byte UnitCode, const char* Unit, Single Spacing) {
        auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
        TPoints_OscFncOrvix samples{};
        samples.fill(Sample);
        holder->AddOneBlockData(0, samples);
        holder->SetLengthUnitCode(UnitCode);
        holder->SetLengthUnit(QString::fromLatin1(Unit));
        holder->SetDistanceBetween2Point(Spacing);
        return holder;
    };
    auto first = holderOf(40, 48, "cm", 6);
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->resize(900, 560);
    form->show();
    form->SetOscDataHolder(first.get());
    form->SetCursorModeOn(true);
    TChart* chart = form->Chart();
    chart->Replot();
    TChartSeries* echo = chart->Series(0);
    ASSERT_GT(echo->Count(), 5);
    const QPoint over(int(std::lround(chart->BottomAxis()->ValueToPixel(echo->XValue(5)))),
                      chart->PlotArea().center().y());
    QMouseEvent move(QEvent::MouseMove, QPointF(over), chart->mapToGlobal(QPointF(over)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    ASSERT_TRUE(form->CursorReadOutShown().startsWith(QStringLiteral("Osc: 0.391V"))) << form->CursorReadOutShown().toStdString();
    ASSERT_TRUE(form->CursorReadOutShown().contains(QStringLiteral("cm")));

    // The device's unit becomes metres: the holder says so, then brings the picture in metres.
    first->SetLengthUnitCode(45);
    first->SetLengthUnit(QStringLiteral("m"));
    EXPECT_FALSE(form->CursorReadOutShown().contains(QStringLiteral("cm"))) << form->CursorReadOutShown().toStdString();
    first->SetDistanceBetween2Point(0.06F);
    form->RedrawFromHolder();
    chart->Replot();
    EXPECT_EQ(form->CursorReadOutShown(), form->CursorReadOut(over));
    EXPECT_FALSE(form->CursorReadOutShown().contains(QStringLiteral("cm")));

    // The next record: another picture, drawn where the mouse stands.
    auto second = holderOf(200, 45, "m", 0.06F);
    form->SetOscDataHolder(second.get());
    chart->Replot();
    EXPECT_FALSE(form->CursorReadOutShown().startsWith(QStringLiteral("Osc: 0.391V"))) << form->CursorReadOutShown().toStdString();
    EXPECT_EQ(form->CursorReadOutShown(), form->CursorReadOut(over));
    form->SetOscDataHolder(nullptr);
}

TEST(Oscilloscope, ThePictureOfADeviceInMetresStartsAtItsOffsetInMillimetres)
{
    // 60 mm between two samples in metres; the offset of measure (263), a factory setting, is millimetres, as
    // the device keeps every length; the probe length, a customer setting, comes in the length unit (5.5 m).
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TPoints_OscFncOrvix samples{};
    samples.fill(20);
    for (int b = 1; b <= 5; ++b)
        holder->AddOneBlockData(Byte(b), samples);
    holder->SetLengthUnitCode(45);
    holder->SetLengthUnit(QStringLiteral("m"));
    holder->SetDistanceBetween2Point(0.06F);
    holder->OtherParamInfo().OffsetOfMeasure_P45 = 263;
    holder->OtherParamInfo().ProbeLength_P7 = 5.5F;
    holder->PulseInfo().RefPozInWindow = 12;
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "record viewer" : "window");
        TOwnedPtr<TOscilloscopeForm> form =
            viewer ? TOwnedPtr<TOscilloscopeForm>(CreateOwned<TRecordingVOscilloscopeForm>(nullptr))
                   : CreateOwned<TOscilloscopeForm>(nullptr);
        form->SetOscDataHolder(holder.get());
        TChartSeries* echo = form->Chart()->Series(0);
        ASSERT_EQ(echo->Count(), 100);
        // trunc(263 / 60) + trunc((12 - 27) / 4) = 4 - 3: one sample before 0.
        EXPECT_NEAR(echo->XValue(0), -0.06, 1e-6);
        EXPECT_NEAR(echo->XValue(99), 5.88, 1e-5);
        ASSERT_EQ(form->Bottom2Axis()->CustomLabelCount(), 1);
        EXPECT_DOUBLE_EQ(form->Bottom2Axis()->CustomLabelValue(0), 5.5);
        form->SetOscDataHolder(nullptr);
    }
}

TEST(Oscilloscope, AutoRefreshReadsAtShowAndAgainWhileTicked)
{
    TManualTimerClock clock;
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->SetOscDataHolder(holder.get());
    form->SetAutoRefreshWhenShowEnabled(true);
    std::vector<bool> asked; // automatic or not, one entry per request
    // The owner reads: the window is locked while the read runs, and the picture comes in at its end.
    form->OnRefreshGomb = [&](TObject* Sender, Byte) {
        asked.push_back(static_cast<TOscilloscopeForm*>(Sender)->RefreshIsAutomatic());
        static_cast<TOscilloscopeForm*>(Sender)->SetRefreshGombDisabled(true);
    };
    const auto readEnds = [&] {
        holder->StartRefreshing();
        holder->EndRefreshing();
        form->SetRefreshGombDisabled(false);
    };
    EXPECT_TRUE(form->AutoRefreshChecked()) << "ticked at creation";
    form->show();
    QCoreApplication::processEvents(); // the message posted at show
    EXPECT_EQ(asked, std::vector<bool>{true});
    // Nothing more while the read runs, however long it takes.
    clock.Advance(3 * OscAutoRefreshIntervalMs);
    EXPECT_EQ(asked.size(), 1u);
    readEnds();
    clock.Advance(OscAutoRefreshIntervalMs - 1);
    EXPECT_EQ(asked.size(), 1u);
    clock.Advance(1);
    EXPECT_EQ(asked, (std::vector<bool>{true, true}));
    readEnds();
    // The user's own Refresh is no automatic one, and the next automatic read counts from its picture.
    clock.Advance(OscAutoRefreshIntervalMs / 2);
    form->RefreshExecute();
    EXPECT_EQ(asked, (std::vector<bool>{true, true, false}));
    readEnds();
    clock.Advance(OscAutoRefreshIntervalMs - 1);
    EXPECT_EQ(asked.size(), 3u);
    clock.Advance(1);
    EXPECT_EQ(asked.size(), 4u);
    readEnds();
    // Unticked, or hidden, the window reads nothing by itself; ticked again it reads at once.
    form->SetAutoRefreshChecked(false);
    clock.Advance(10 * OscAutoRefreshIntervalMs);
    EXPECT_EQ(asked.size(), 4u);
    form->SetAutoRefreshChecked(true);
    EXPECT_EQ(asked.size(), 5u);
    readEnds();
    form->hide();
    clock.Advance(10 * OscAutoRefreshIntervalMs);
    EXPECT_EQ(asked.size(), 5u);
    // A request the owner did not take (nothing read) leaves the next one to the timer.
    form->show();
    form->OnRefreshGomb = [&](TObject*, Byte) { asked.push_back(true); };
    form->SetRefreshGombDisabled(false);
    clock.Advance(OscAutoRefreshIntervalMs);
    EXPECT_EQ(asked.size(), 6u);
    clock.Advance(OscAutoRefreshIntervalMs);
    EXPECT_EQ(asked.size(), 7u);

    // The record viewer's page has nothing to read from.
    auto page = CreateOwned<TRecordingVOscilloscopeForm>(nullptr);
    int pageAsked = 0;
    page->OnRefreshGomb = [&](TObject*, Byte) { ++pageAsked; };
    page->SetAutoRefreshWhenShowEnabled(true);
    page->show();
    QCoreApplication::processEvents();
    clock.Advance(10 * OscAutoRefreshIntervalMs);
    EXPECT_EQ(pageAsked, 0);
}

namespace {

// A picture of two blocks with a known level echo, in centimetres.
TOwnedPtr<TOscilloscopeDataHolderForOrvix> LevelPicture()
{
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TPoints_OscFncOrvix samples{};
    samples.fill(100);
    holder->AddOneBlockData(0, samples);
    holder->AddOneBlockData(1, samples);
    holder->SetDistanceBetween2Point(2);
    holder->SetForcedGainValue(2);
    holder->SetThresholdValue(750);
    holder->SetLevelAmplitude(1.5F);
    holder->PulseInfo().LevelPozInWin = 10;
    TOtherParamInfo& other = holder->OtherParamInfo();
    other.ThresholdAmplitude_P9 = 800;
    other.ThresholdDistance_P10 = 30;
    other.AmplitudeOfLevelPulse_P23 = 1.25F;
    other.GainOfLevelPulse_P22 = 2;
    return holder;
}

TParameterItem* AddParameter(TParameterHolder* aHolder, int aNumber, TParamValueType aType, float aValue,
                             float aMin = 0, float aMax = 0)
{
    TParameterItem* item = aHolder->Parameters()->Add();
    item->SetParameterNumberID(aNumber);
    item->SetValueType(aType);
    item->SetValueDecimalNum(0);
    item->SetUsed(true);
    if (aMax > aMin) {
        item->SetMinValue(aMin);
        item->SetMaxValue(aMax);
        item->SetMinValueCheck(true);
        item->SetMaxValueCheck(true);
    }
    item->SetValue(aValue);
    return item;
}

QDoubleSpinBox* Field(TOscilloscopeForm* aForm, const char* aName)
{
    return aForm->findChild<QDoubleSpinBox*>(QString::fromLatin1(aName));
}

} // namespace

TEST(Oscilloscope, DistanceUnitSetsTitleStepsAndLabel)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    const struct
    {
        const char* Title;
        const char* Unit;
        const char* Expected;
    } titles[] = {
        {"Distance [mm]", "cm", "Distance [cm]"},
        {"Distance [mm]", "mm", "Distance [mm]"},
        {"Distance [mm]", "", "Distance [mm]"},
        {"Distance", "m", "Distance [m]"},
        {"Distance", "", "Distance"},
        {"Distance[mm]", "ft", "Distance [ft]"},
        {"Distance [", "in", "Distance  [in]"},
    };
    for (const auto& t : titles)
        EXPECT_EQ(OscDistanceAxisTitle(t.Title, t.Unit), t.Expected) << t.Title << " / " << t.Unit;

    const struct
    {
        int Code;
        double Increment;
        const char* Format;
    } steps[] = {{44, 0.001, "0.###"}, {45, 0.001, "0.###"}, {47, 0.001, "0.###"},
                 {48, 0.1, "0.#"},     {49, 1, "0"},         {240, 0.001, "0.###"}};
    for (const auto& c : steps) {
        double increment = -1;
        QString format;
        OscDistanceAxisSteps(c.Code, increment, format);
        EXPECT_DOUBLE_EQ(increment, c.Increment) << c.Code;
        EXPECT_EQ(format, c.Format) << c.Code;
    }

    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    TChartAxis* bottom = form->Chart()->BottomAxis();
    auto* unitLabel = form->findChild<QLabel*>("DistanceUnitLabel");
    ASSERT_NE(unitLabel, nullptr);
    form->SetDistanceUnit("cm", 48);
    EXPECT_EQ(bottom->Title(), "Distance [cm]");
    EXPECT_DOUBLE_EQ(bottom->Increment(), 0.1);
    EXPECT_EQ(bottom->LabelsFormat(), "0.#");
    EXPECT_EQ(unitLabel->text(), "cm");
    // The same text with another code changes nothing.
    form->SetDistanceUnit("cm", 49);
    EXPECT_EQ(form->DistanceUnitCode(), 48);
    EXPECT_EQ(bottom->LabelsFormat(), "0.#");

    // The holder's unit event moves the window to the new unit.
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    form->SetOscDataHolder(holder.get());
    holder->SetLengthUnitCode(49);
    holder->SetLengthUnit("mm");
    EXPECT_EQ(form->DistanceUnit(), "mm");
    EXPECT_EQ(bottom->Title(), "Distance [mm]");
    EXPECT_EQ(bottom->LabelsFormat(), "0");

    // Distances before the probe's start carry no label.
    ASSERT_TRUE(bool(bottom->OnGetLabel));
    const struct
    {
        const char* Text;
        const char* Shown;
    } labels[] = {{"-5", ""}, {"-0.5", ""}, {"0", "0"}, {"12", "12"}};
    for (const auto& l : labels) {
        QString text = l.Text;
        bottom->OnGetLabel(bottom, text.toDouble(), text);
        EXPECT_EQ(text, l.Shown) << l.Text;
    }
}

TEST(Oscilloscope, ValueFieldsFollowTheParameterListOrTheHolder)
{
    auto holder = LevelPicture();
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->SetOscDataHolder(holder.get());
    // Without a parameter list the fields show the picture's own values.
    const struct
    {
        const char* Field;
        double Value;
    } fromHolder[] = {
        {"ThresholdValueEdit", 800}, {"DistanceEdit", 30}, {"PulseEchoAmplitudeEdit", 1.25}, {"GainEdit", 2}};
    for (const auto& f : fromHolder) {
        ASSERT_NE(Field(form.get(), f.Field), nullptr) << f.Field;
        EXPECT_DOUBLE_EQ(Field(form.get(), f.Field)->value(), f.Value) << f.Field;
    }
    // The hidden read-out of the picture.
    EXPECT_TRUE(form->findChild<QGroupBox*>("InfoGroupBox")->isHidden());
    EXPECT_EQ(form->findChild<QLabel*>("CurrentGainLabel")->text(), "2");
    EXPECT_EQ(form->findChild<QLabel*>("ThresholdLabel")->text(), "750 mV");
    EXPECT_EQ(form->findChild<QLabel*>("EchoAmplitudeLabel")->text(), "1.500 V");

    auto params = CreateOwned<TParameterHolder>(nullptr);
    TParameterItem* p9 = AddParameter(params.get(), 9, t_pvalue_single, 900, 50, 25000);
    AddParameter(params.get(), 10, t_pvalue_single, 1234.567F);
    AddParameter(params.get(), 22, t_pvalue_integer, 3);
    // The amplitude parameter carries no decimals; the field keeps its three.
    AddParameter(params.get(), 23, t_pvalue_single, 1.875F);
    form->SetParameterHolder(params.get());
    EXPECT_EQ(form->ParameterHolder(), params.get());
    const struct
    {
        const char* Field;
        double Value;
    } fromParams[] = {
        // "Distance:" is the picture's selected peak, in the picture's unit: the list's threshold distance (in the
        // unit chosen in the window, and read before the picture it goes with) is not its number.
        {"ThresholdValueEdit", 900}, {"DistanceEdit", 30}, {"PulseEchoAmplitudeEdit", 1.875}, {"GainEdit", 3}};
    for (const auto& f : fromParams)
        EXPECT_NEAR(Field(form.get(), f.Field)->value(), f.Value, 1e-3) << f.Field;
    EXPECT_EQ(Field(form.get(), "PulseEchoAmplitudeEdit")->decimals(), 3);
    EXPECT_TRUE(Field(form.get(), "DistanceEdit")->isReadOnly());
    // A new picture no longer overwrites what the list says.
    holder->StartRefreshing();
    holder->EndRefreshing();
    EXPECT_DOUBLE_EQ(Field(form.get(), "ThresholdValueEdit")->value(), 900);
    // The list's changes show at once.
    p9->SetValue(1200);
    EXPECT_DOUBLE_EQ(Field(form.get(), "ThresholdValueEdit")->value(), 1200);

    // Editing the threshold edits parameter 9; Escape in the field asks about the number typed and, with "No",
    // puts the value back; Enter saves.
    TScriptedDialogs dialogs;
    std::vector<int> raised;
    form->OnThresholdModifyAmplitudeGomb = [&](TObject*, Byte& state) { raised.push_back(state); };
    form->ModifyClick();
    ASSERT_TRUE(form->ThresholdEditing());
    form->SetThresholdSpinValue(1500);
    EXPECT_FLOAT_EQ(p9->Value(), 1500);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    dialogs.AnswerMessage(mrNo);
    QCoreApplication::sendEvent(Field(form.get(), "ThresholdValueEdit"), &escape);
    EXPECT_FALSE(form->ThresholdEditing());
    EXPECT_FLOAT_EQ(p9->Value(), 1200);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().back().Msg,
              "The threshold value typed (1500 mV) was not saved.\r\nSave it into the device?");
    dialogs.Clear();
    form->ModifyClick();
    form->SetThresholdSpinValue(2000);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(Field(form.get(), "ThresholdValueEdit"), &enter);
    EXPECT_FALSE(form->ThresholdEditing());
    EXPECT_EQ(raised, (std::vector<int>{0, 0, 2}));
    EXPECT_FLOAT_EQ(p9->Value(), 2000);
    // Below the parameter's limit the field still takes the value, so that "Save" can refuse it.
    form->ModifyClick();
    form->SetThresholdSpinValue(49);
    EXPECT_EQ(form->ThresholdSpinValue(), 49);
    dialogs.AnswerMessage(mrOk);
    form->ModifyClick();
    EXPECT_TRUE(form->ThresholdEditing());
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    form->CancelEditing();

    // The list going away leaves the fields unbound.
    params.reset();
    EXPECT_EQ(form->ParameterHolder(), nullptr);
    p9 = nullptr;
    form->SetThresholdSpinValue(700);
}

TEST(Oscilloscope, HolderEventsAndTheSelectedPeak)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    auto holder = LevelPicture();
    holder->SetLengthUnitCode(48);
    holder->SetLengthUnit("cm");
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->SetOscDataHolder(holder.get());
    TChart* chart = form->Chart();
    // The level echo: the pulse amplitude when the picture's gain is the level pulse's gain.
    ASSERT_EQ(chart->Series(2)->Count(), 1);
    EXPECT_DOUBLE_EQ(chart->Series(2)->XValue(0), 30);
    EXPECT_DOUBLE_EQ(chart->Series(2)->YValue(0), 1.25);
    EXPECT_EQ(chart->Series(2)->MarkText(0), "1.25V G2\r30cm\rSelected peak");

    EXPECT_FALSE(form->DataRefreshingProgress());
    holder->StartRefreshing();
    EXPECT_TRUE(form->DataRefreshingProgress());
    holder->SetForcedGainValue(1);
    TPoints_OscFncOrvix samples{};
    holder->AddOneBlockData(2, samples);
    EXPECT_EQ(chart->Series(0)->Count(), 40) << "drawn only at the end of the refresh";
    holder->EndRefreshing();
    EXPECT_FALSE(form->DataRefreshingProgress());
    EXPECT_EQ(chart->Series(0)->Count(), 60);
    // Another gain: the echo's own amplitude.
    ASSERT_EQ(chart->Series(2)->Count(), 1);
    EXPECT_DOUBLE_EQ(chart->Series(2)->YValue(0), 1.5);

    // No level echo: no peak.
    holder->StartRefreshing();
    holder->PulseInfo().LevelPozInWin = 255;
    holder->EndRefreshing();
    EXPECT_EQ(chart->Series(2)->Count(), 0);

    // Another holder takes the events; the first one is let go.
    auto second = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    form->SetOscDataHolder(second.get());
    EXPECT_FALSE(bool(holder->OnDataChanged));
    EXPECT_FALSE(bool(holder->OnEndRefreshingData));
    EXPECT_TRUE(bool(second->OnStartRefreshingData));
    form.reset();
    EXPECT_FALSE(bool(second->OnDataChanged));
    EXPECT_FALSE(bool(second->OnStartRefreshingData));

    // A holder freed while the window still shows it: the window lets go of it and keeps working, and its
    // own end touches nothing of the freed holder.
    form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->SetOscDataHolder(second.get());
    second.reset();
    EXPECT_EQ(form->OscDataHolder(), nullptr);
    form->SetOscDataHolder(holder.get());
    EXPECT_EQ(form->OscDataHolder(), holder.get());
    EXPECT_TRUE(bool(holder->OnDataChanged));
    form.reset();
    EXPECT_FALSE(bool(holder->OnDataChanged));
}

TEST(Oscilloscope, ShowAfterShowAndHideEventsAndTheAskedGain)
{
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    auto* gain = form->findChild<QComboBox*>("GainAskedComboBox");
    ASSERT_NE(gain, nullptr);
    EXPECT_TRUE(gain->isHidden());
    EXPECT_EQ(gain->count(), 5);
    EXPECT_EQ(gain->currentText(), "Auto");
    EXPECT_FALSE(form->AutoRefreshWhenShowEnabled());

    std::vector<std::string> events;
    form->OnWinShowEvent = [&](TObject*) { events.push_back("show"); };
    form->OnWinClosedEvent = [&](TObject*) { events.push_back("closed"); };
    form->OnAfterWinShowEvent = [&](TObject*) { events.push_back("after show"); };
    form->OnRefreshGomb = [&](TObject*, Byte asked) { events.push_back("refresh " + std::to_string(asked)); };

    const struct
    {
        bool AutoRefresh;
        int GainIndex;
        std::vector<std::string> Expected;
    } cases[] = {{false, 4, {"show", "after show", "closed"}},
                 {true, 4, {"show", "after show", "refresh 4", "closed"}},
                 {true, 1, {"show", "after show", "refresh 1", "closed"}}};
    for (const auto& c : cases) {
        events.clear();
        form->SetAutoRefreshWhenShowEnabled(c.AutoRefresh);
        form->SetAskedGainIndex(c.GainIndex);
        TPostedMessageSpy spy;
        form->Show();
        ASSERT_EQ(spy.Count(form.get(), WM_OSCWIN_AFTERSHOW), 1);
        EXPECT_EQ(events, std::vector<std::string>{"show"}) << "the rest waits for the posted message";
        form->Perform(WM_OSCWIN_AFTERSHOW);
        form->Close();
        EXPECT_EQ(events, c.Expected) << c.AutoRefresh << " " << c.GainIndex;
    }
    // "Auto refresh oscilloscope diagram" off: no refresh after the show either.
    form->findChild<QCheckBox*>("AutoRefreshCheckBox")->setChecked(false);
    events.clear();
    form->Perform(WM_OSCWIN_AFTERSHOW);
    EXPECT_EQ(events, std::vector<std::string>{"after show"});
}

// Writes a picture of the window with a picture drawn when TAROX_SCREENSHOT_DIR is set (for looking at the
// layout by eye); otherwise it only checks that the fields are laid out side by side without overlapping.
TEST(Oscilloscope, LayoutKeepsTheFieldsApart)
{
    auto holder = LevelPicture();
    holder->SetLengthUnitCode(49);
    holder->SetLengthUnit("mm");
    holder->OtherParamInfo().ProbeLength_P7 = 70;
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    form->resize(980, 600);
    form->show();
    form->SetOscDataHolder(holder.get());
    QCoreApplication::processEvents();
    const char* names[] = {"ThresholdValueEdit", "DistanceEdit", "PulseEchoAmplitudeEdit", "GainEdit"};
    for (size_t i = 0; i + 1 < std::size(names); ++i) {
        const QRect a = Field(form.get(), names[i])->geometry();
        const QRect b = Field(form.get(), names[i + 1])->geometry();
        EXPECT_FALSE(a.intersects(b)) << names[i];
    }
    if (const QByteArray dir = qgetenv("TAROX_SCREENSHOT_DIR"); !dir.isEmpty())
        form->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/oscilloscope.png"));
}

TEST(Oscilloscope, ARightClickOnTheChartOpensItsPopUpMenu)
{
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TPoints_OscFncOrvix samples{};
    samples.fill(128);
    holder->AddOneBlockData(0, samples);
    auto form = CreateOwned<TOscilloscopeForm>(nullptr);
    auto page = CreateOwned<TRecordingVOscilloscopeForm>(nullptr);
    const struct
    {
        const char* Name;
        TOscilloscopeForm* Form;
        QStringList Entries;
    } cases[] = {
        {"device window", form.get(),
         {"Refresh", "Clear Diagram", "Zoom: Zoom +, Zoom -, Reset Zoom", "Cursor Menu: Cursor on"}},
        // The record viewer's page reads nothing.
        {"record viewer page", page.get(), {"Clear Diagram", "Zoom: Zoom +, Zoom -, Reset Zoom", "Cursor Menu: Cursor on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TOscilloscopeForm* window = c.Form;
        window->SetOscDataHolder(holder.get());
        window->resize(980, 600);
        window->show();
        QApplication::processEvents();
        // The click comes through the window system, as the user's does.
        const QPoint at = window->Chart()->mapTo(window, window->Chart()->rect().center());
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
        ASSERT_TRUE(window->PopupMenu()->isVisible());
        EXPECT_EQ(VisibleMenuEntries(window->PopupMenu()), c.Entries);
        window->PopupMenu()->hide();
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
    }

    // Each entry does its work.
    QMenu* menu = form->PopupMenu();
    int asked = 0;
    form->OnRefreshGomb = [&](TObject*, Byte) { ++asked; };
    MenuEntry(menu, QStringLiteral("Refresh"))->trigger();
    EXPECT_EQ(asked, 1);
    form->SetOscDataHolder(nullptr);
    form->SetOscDataHolder(holder.get());
    ASSERT_GT(form->Chart()->Series(0)->Count(), 0);
    MenuEntry(menu, QStringLiteral("Zoom +"))->trigger();
    EXPECT_TRUE(form->Chart()->Zoomed());
    MenuEntry(menu, QStringLiteral("Reset Zoom"))->trigger();
    EXPECT_FALSE(form->Chart()->Zoomed());
    MenuEntry(menu, QStringLiteral("Cursor on"))->trigger();
    EXPECT_TRUE(form->CursorModeOn());
    EXPECT_TRUE(form->findChild<QCheckBox*>("CursorOnCheckBox")->isChecked());
    MenuEntry(menu, QStringLiteral("Clear Diagram"))->trigger();
    for (int i = 0; i < form->Chart()->SeriesCount(); ++i)
        EXPECT_EQ(form->Chart()->Series(i)->Count(), 0) << i;
}
