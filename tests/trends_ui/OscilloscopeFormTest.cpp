// The oscilloscope window's drawing rules (X offset, volts per step, the threshold curve and its guards) and
// the threshold editing with its range.
#include "drivers/OscDataHolder.h"
#include "platform/ui/Charts.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "trends/ui/RecordingVOscilloscopeFormU.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>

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
        if (p.x() == 3000)
            EXPECT_DOUBLE_EQ(p.y(), 0.8);
}

TEST(Oscilloscope, ThresholdCurveGuards)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* What;
        double Increment, Step, XMax, Value;
    } cases[] = {{"zero step", 1, 0, 100, 800},        {"negative step", 1, -5, 100, 800},
                 {"zero increment", 0, 10, 100, 800},  {"negative increment", -1, 10, 100, 800},
                 {"NaN step", 1, nan, 100, 800},       {"infinite end", 1, 10, inf, 800},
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
    const struct {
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
        if (!c.Accepted)
            EXPECT_EQ(dialogs.Shown().back().Msg,
                      "Entered value of the threshold is not appropriate, outside of the allowable range of values!\r\n"
                      "Please enter the correct value!");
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
    const struct {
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
    EXPECT_EQ(form->CursorReadOut(onCurve), QStringLiteral("Osc: 1.250V %1mm").arg(echo->XValue(5)));
    EXPECT_EQ(form->CursorReadOut(onCurve + QPoint(0, 40)), QString()) << "away from the curve";
}
