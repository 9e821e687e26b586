// The TM450's oscilloscope opened from its programming window against the simulated device, as the user opens it:
// a device that no longer answers leaves no number that was never read and no picture, and the oscilloscope and
// the window say so; the threshold curve is the one the device's threshold data gives, whatever the order of the
// opens and the unit the device works in. The oscilloscope's own timed refresh runs on a clock of the test's.
#include "NetworkE2ESupport.h"
#include "support/TM450Network.h"

#include "controls/MySpinEdit.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "platform/ui/Charts.h"
#include "platform/ui/UITimers.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/thresholdfrmU_TM450.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"
#include "support/TextPaintRecorder.h"
#include "support/ThresholdCurveChecks.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

#include <qcustomplot.h>

namespace TM450OscilloscopeE2ETestFile {

using namespace ThresholdCurveChecks;

namespace {

class TM450OscilloscopeE2ETest : public TTM450NetworkE2ETest
{
protected:
    void TearDown() override
    {
        TTM450NetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    // The user clicks "Oscilloscope"; it reads its picture once shown. The read has ended when this returns.
    TOscilloscopeForm* OpenTheOscilloscope(THARTQelTM450PrgWForm* Window)
    {
        QTest::mouseClick(Window->ShowOscilloscopeWindowGomb(), Qt::LeftButton);
        TOscilloscopeForm* form = Window->OscilloscopeDiagram();
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        QApplication::processEvents();
        EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && !form->RefreshGombDisabled(); }));
        EXPECT_TRUE(WaitIdle());
        return form;
    }

    static QString Text(const TOscilloscopeForm* Form, const char* Name)
    {
        const auto* field = Form->findChild<QAbstractSpinBox*>(QString::fromLatin1(Name));
        return field ? field->text() : QStringLiteral("(none)");
    }

    // The user clicks "Modify", selects the threshold's text and types Keys, then Enter, on the keyboard: the keys go
    // where the focus is, as a typist's do.
    static void TypeThreshold(TOscilloscopeForm* Form, const QString& Keys)
    {
        Form->activateWindow();
        QApplication::processEvents();
        QTest::mouseClick(Form->findChild<QPushButton*>(QStringLiteral("ModifyGomb")), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(Form->ThresholdEditing());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        if (!focus)
            return;
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, Keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // On the window's "Measurement optimalization" page the user clicks the threshold's "Modify", types Keys over the
    // value and clicks "Save".
    static void SaveThresholdOnThePage(THARTQelTM450PrgWForm* Window, const QString& Keys)
    {
        Window->activateWindow();
        QTreeWidget* tree = Window->NavigationTree();
        const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("Measurement optimalization"),
                                                              Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1);
        if (!found.isEmpty())
            tree->setCurrentItem(found.front());
        QApplication::processEvents();
        TMeasureOptimalizeFrame_TM450* page = Window->MeasureOptimalizeFrame();
        QTest::mouseClick(page->ThresholdModifyAmplitudeGomb(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(page->ThresholdEditing());
        TMySpinEdit* field = page->ThresholdAmplitude_SpinEdit();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, Keys);
        QTest::mouseClick(page->ThresholdModifyAmplitudeGomb(), Qt::LeftButton);
    }

    TScriptedDialogs Dialogs;
};

} // namespace

// The device stops answering once its window has read it; the oscilloscope then opened shows none of the numbers it
// never got (no 0.000 V, no gain 0, no distance: it is the picture's), the distance's unit and the axis in the
// device's unit, no picture, and says that the device did not answer, with its buttons usable for another try; its own
// refresh does not ask the silent device again and again. The window's line tells it after the oscilloscope is
// closed. The user's Refresh asks again (the box of the window's reads), and once the device answers, the picture
// and its numbers come and the failure leaves the line.
TEST_F(TM450OscilloscopeE2ETest, AnOscilloscopeTheDeviceNoLongerAnswersShowsNothingNeverReadAndTellsIt)
{
    TManualTimerClock windowTimers;
    const QString notRead = QStringLiteral("The oscilloscope's picture was not read from the device. No answer!");
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
        WithSims([&] { Sim->CutAfter(0); });
        TOscilloscopeForm* form = OpenTheOscilloscope(Window);
        if (!form)
            return mrCancel;
        EXPECT_EQ(Text(form, "PulseEchoAmplitudeEdit"), "-");
        EXPECT_EQ(Text(form, "GainEdit"), "-");
        EXPECT_EQ(Text(form, "DistanceEdit"), "-");
        EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("DistanceUnitLabel"))->text(), "m");
        EXPECT_EQ(form->Chart()->BottomAxis()->Title(), "Distance [m]");
        EXPECT_EQ(form->Chart()->Series(0)->Count(), 0);
        EXPECT_EQ(form->OutcomeLine()->text(), notRead);
        EXPECT_TRUE(form->OutcomeLine()->isVisible());
        EXPECT_TRUE(form->Action(QStringLiteral("Action_Refresh"))->isEnabled());
        EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("ModifyGomb"))->isEnabled());
        // Nothing waits for the silent device.
        EXPECT_FALSE(form->AutoRefreshPending());
        windowTimers.Advance(3 * OscAutoRefreshIntervalMs);
        EXPECT_FALSE(Net->OneDeviceCmdInProgress());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << "the window's own read brings up no box";

        // The user's Refresh asks again: the window's box of a read the device did not answer, Cancel.
        Dialogs.AnswerMessage(mrCancel);
        form->Action(QStringLiteral("Action_Refresh"))->trigger();
        EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && !form->RefreshGombDisabled(); }));
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
        EXPECT_TRUE(Dialogs.MessageTexts().value(0).contains("No answer!")) << Dialogs.MessageTexts().join('|').toStdString();
        EXPECT_EQ(form->OutcomeLine()->text(), notRead);
        EXPECT_EQ(Text(form, "PulseEchoAmplitudeEdit"), "-");

        // Closed, the oscilloscope leaves the outcome on the window's line.
        form->Close();
        QApplication::processEvents();
        EXPECT_EQ(Window->OutcomeLine()->text(), notRead);

        // The device answers again: the oscilloscope opened again reads its picture and the numbers it brings.
        WithSims([&] { Sim->CutAfter(-1); });
        form = OpenTheOscilloscope(Window);
        EXPECT_GT(form->Chart()->Series(0)->Count(), 0);
        EXPECT_TRUE(form->OutcomeLine()->text().isEmpty()) << form->OutcomeLine()->text().toStdString();
        Single amplitude = 0, gain = 0;
        WithSims([&] {
            amplitude = Sim->Setting(23);
            gain = Sim->Setting(22);
        });
        EXPECT_EQ(Text(form, "PulseEchoAmplitudeEdit"), QString::number(amplitude, 'f', 3));
        EXPECT_EQ(Text(form, "GainEdit"), QString::number(gain, 'f', 0));
        form->Close();
        return mrCancel;
    }));
}

// The threshold curve of the live oscilloscope is the one the device's threshold data gives (its amplitude, its
// distance, a step of 2 m in the device's unit), at every open: the window opened again and again, the oscilloscope
// closed and opened again in one window, the device's unit changed between the opens, in any order.
TEST_F(TM450OscilloscopeE2ETest, TheThresholdCurveIsTheDevicesAtEveryOpenInEveryUnit)
{
    struct TUnit
    {
        const char* Name;
        Byte Code;
        double Millimetres;
    };
    const TUnit m{"m", 45, 1000}, cm{"cm", 48, 10}, mm{"mm", 49, 1}, ft{"ft", 44, 304.8};
    const std::vector<std::vector<TUnit>> orders = {{m, m, m}, {cm, m, m}, {m, cm, m}, {m, mm, cm, m}, {ft, m, ft}};
    TManualTimerClock windowTimers;
    for (const std::vector<TUnit>& order : orders) {
        std::string name;
        for (const TUnit& unit : order)
            name += std::string(name.empty() ? "" : ", ") + unit.Name;
        SCOPED_TRACE(name);
        for (size_t open = 0; open < order.size(); ++open) {
            const TUnit& unit = order[open];
            SCOPED_TRACE("open " + std::to_string(open + 1) + " in " + unit.Name);
            WithSims([&] { Sim->SetLengthUnit(unit.Code); });
            TThresholdData device;
            WithSims([&] {
                device = {Sim->Setting(9), Sim->Setting(10) / unit.Millimetres, 2000 / unit.Millimetres};
            });
            EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
                // The oscilloscope opened, closed and opened again in the window.
                for (int again = 0; again < 2; ++again) {
                    TOscilloscopeForm* form = OpenTheOscilloscope(Window);
                    if (!form)
                        break;
                    ExpectThresholdCurve(SeriesPoints(form->Chart()->Series(1)), device,
                                         again == 0 ? "the first open in the window" : "opened again");
                    const QStringList fields = FieldTexts(form);
                    EXPECT_EQ(fields.value(0).toDouble(), device.AmplitudeMv) << fields.join(", ").toStdString();
                    EXPECT_NEAR(fields.value(1).toDouble(), device.Distance, 0.0005 * std::max(1.0, device.Distance))
                        << fields.join(", ").toStdString();
                    EXPECT_EQ(fields.value(2), unit.Name);
                    form->Close();
                    QApplication::processEvents();
                }
                return mrCancel;
            }));
        }
    }
}

// A threshold typed in the oscilloscope is told as written only when the device took it, and the field shows what
// the device holds after any save that did not go through. Out of the device's range (50 to 25000 mV) the range
// warning comes and nothing is sent; a device that refuses it, or does not answer, leaves its own value, which the
// field shows again, and the line tells the value typed as not written, with the device's reason.
TEST_F(TM450OscilloscopeE2ETest, AThresholdTheDeviceDidNotTakeIsNeverToldAsWritten)
{
    TManualTimerClock windowTimers;
    const QString range = QStringLiteral("Entered value of the threshold is not appropriate, outside of the allowable "
                                         "range of values!\r\nPlease enter the correct value!");
    enum TDevice { Takes, Refuses, Silent };
    const struct
    {
        const char* Name;
        const char* Typed;
        TDevice Device;
        bool Warned;      // the range warning came, nothing went out
        const char* Line; // the oscilloscope's line; %1 the value typed
    } cases[] = {
        {"below the range", "49", Takes, true, ""},
        {"above the range", "30000", Takes, true, ""},
        {"refused", "1000", Refuses, false,
         "The threshold value %1 mV was not written into the device. The device refused the request: PARAMETER TOO "
         "LARGE!"},
        {"no answer", "1000", Silent, false, "The threshold value %1 mV was not written into the device. No answer!"},
        {"taken", "1000", Takes, false, "The threshold value %1 mV was written into the device (P09)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Single before = 0;
        WithSims([&] {
            Sim->SetSetting(9, 1200);
            before = Sim->Setting(9);
        });
        Dialogs.Clear();
        EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
            TOscilloscopeForm* form = OpenTheOscilloscope(Window);
            if (!form)
                return mrCancel;
            EXPECT_EQ(Text(form, "ThresholdValueEdit"), "1200");
            ClearCommandLogs();
            WithSims([&] {
                if (c.Device == Refuses)
                    Sim->RefuseRequest(1, TSimHartDevice::rcTooLarge);
                if (c.Device == Silent)
                    Sim->CutAfter(0);
            });
            if (c.Warned)
                Dialogs.AnswerMessage(mrOk);
            if (c.Device != Takes)
                Dialogs.AnswerMessage(mrCancel); // the window's box of the failed write
            TypeThreshold(form, QString::fromLatin1(c.Typed));
            EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && !form->RefreshGombDisabled(); }));
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            const std::vector<Word> sent = CommandsOf(Sim);
            const bool written = std::find(sent.begin(), sent.end(), Word(135)) != sent.end();
            if (c.Warned) {
                EXPECT_EQ(Dialogs.MessageTexts(), QStringList{range});
                EXPECT_FALSE(written) << "nothing is sent";
                EXPECT_TRUE(form->ThresholdEditing()) << "the value stays to be corrected";
                EXPECT_TRUE(form->OutcomeLine()->text().isEmpty()) << form->OutcomeLine()->text().toStdString();
                // The user gives the value up.
                Dialogs.AnswerMessage(mrNo);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QApplication::processEvents();
            } else {
                EXPECT_EQ(form->OutcomeLine()->text(), QString::fromLatin1(c.Line).arg(c.Typed));
                EXPECT_EQ(Window->OutcomeLine()->text(), QString::fromLatin1(c.Line).arg(c.Typed));
            }
            WithSims([&] {
                Sim->CutAfter(-1);
                Sim->RefuseRequest(0, 0);
            });
            Single device = 0;
            WithSims([&] { device = Sim->Setting(9); });
            EXPECT_EQ(device, c.Device == Takes && !c.Warned ? QString::fromLatin1(c.Typed).toFloat() : before);
            EXPECT_FALSE(form->ThresholdEditing());
            EXPECT_EQ(Text(form, "ThresholdValueEdit"), QString::number(device)) << "the device's value";
            EXPECT_EQ(Param(9)->Value(), device);
            form->Close();
            QApplication::processEvents();
            return mrCancel;
        }));
    }
}

// The threshold field looks as it works: greyed while it only shows the device's threshold, not greyed while
// "Modify" has opened it for typing (it was painted greyed while it took what was typed).
TEST_F(TM450OscilloscopeE2ETest, TheThresholdFieldLooksGreyedExactlyWhileItTakesNoTyping)
{
    TManualTimerClock windowTimers;
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
        TOscilloscopeForm* form = OpenTheOscilloscope(Window);
        if (!form)
            return mrCancel;
        auto* field = form->findChild<QAbstractSpinBox*>(QStringLiteral("ThresholdValueEdit"));
        EXPECT_NE(field, nullptr);
        if (!field)
            return mrCancel;
        const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        const auto paintedGreyed = [&] {
            TTextPaintRecorder painted(field->size());
            field->render(&painted);
            const std::vector<QColor> colors = painted.ColorsOf(field->text());
            EXPECT_FALSE(colors.empty()) << "the field paints " << field->text().toStdString();
            return !colors.empty() && colors.front() == greyed;
        };
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(paintedGreyed()) << "before Modify";
        form->ModifyClick();
        EXPECT_TRUE(field->isEnabled());
        EXPECT_FALSE(paintedGreyed()) << "opened by Modify";
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("1300"));
        EXPECT_FALSE(paintedGreyed()) << "while typing";
        Dialogs.AnswerMessage(mrNo);
        QTest::keyClick(field, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(paintedGreyed()) << "given up";
        form->Close();
        QApplication::processEvents();
        return mrCancel;
    }));
}

// The oscilloscope shows each picture's distance in the unit the device holds: with a length unit chosen on the
// Application page and not sent, the level moves and "Distance:" and the selected peak follow it, each picture, at
// the level echo of the device (its threshold distance, in metres), in both of the units the window may hold. The
// "Measurement optimalization" page's greyed threshold distance follows it too, in the unit chosen, as the page's
// other lengths show, and stays no edit. (It stood at the distance of the moment the unit was chosen.)
TEST_F(TM450OscilloscopeE2ETest, TheDistanceAndThePeakFollowEachPictureUnderAUnitNotSent)
{
    TManualTimerClock windowTimers;
    const struct
    {
        const char* Name;
        double Millimetres;
    } units[] = {{"mm", 1}, {"cm", 10}};
    for (const auto& [unit, millimetres] : units) {
        SCOPED_TRACE(unit);
        EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
            TOscilloscopeForm* form = OpenTheOscilloscope(Window);
            if (!form)
                return mrCancel;
            QComboBox* units = Window->ApplicationFrame()->EngineeringUnits_ComboBox();
            const int index = units->findText(QString::fromLatin1(unit));
            EXPECT_GE(index, 0);
            units->setCurrentIndex(index);
            emit units->activated(index);
            EXPECT_TRUE(Param(1)->Checked()) << "the unit is an edit not sent";
            TMeasureOptimalizeFrame_TM450* page = Window->MeasureOptimalizeFrame();
            for (const Single level : {4998.0F, 4300.0F, 3900.0F}) {
                SCOPED_TRACE(level);
                WithSims([&] { Sim->SetSetting(10, level); });
                EXPECT_TRUE(form->AutoRefreshPending());
                windowTimers.Advance(OscAutoRefreshIntervalMs);
                EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && !form->RefreshGombDisabled(); }));
                EXPECT_TRUE(WaitIdle());
                WithSims([&] { EXPECT_EQ(Sim->LengthUnit(), 45) << "the device works in metres"; });
                EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("DistanceUnitLabel"))->text(), "m");
                EXPECT_NEAR(form->findChild<QDoubleSpinBox*>(QStringLiteral("DistanceEdit"))->value(), level / 1000,
                            0.0005);
                TChartSeries* peak = form->Chart()->Series(2);
                EXPECT_EQ(peak->Count(), 1);
                if (peak->Count() == 1)
                    EXPECT_NEAR(peak->XValue(0), level / 1000, 0.0005) << "the mark at the level echo";
                EXPECT_EQ(page->ThresholdFrm()->ThresholdDistanceUnitLabel()->text(), unit);
                EXPECT_NEAR(double(page->ThresholdDistance_SpinEdit()->Value()), level / millimetres, 0.0005)
                    << "the page's distance, in the unit it names";
                EXPECT_FALSE(Param(10)->Checked()) << "the device's distance is no edit";
            }
            EXPECT_TRUE(Param(1)->Checked()) << "the unit stays an edit to send";
            form->Close();
            Dialogs.AnswerMessage(mrNo); // the window's question about the unit not sent: it is not
            return mrCancel;
        }));
    }
}

// The oscilloscope's line tells its own "Save" (1000 written); a threshold saved afterwards on the window's page
// replaces that on the oscilloscope's line as well: the value the page wrote, or that it did not and why, as the
// window's line tells it. (The oscilloscope went on telling 1000 as written while the device held another.)
TEST_F(TM450OscilloscopeE2ETest, ThePagesThresholdSaveReplacesTheOscilloscopesOutcome)
{
    TManualTimerClock windowTimers;
    const struct
    {
        const char* Typed;
        bool Refused;
        const char* Line;
        Single Held;
    } cases[] = {
        {"1300", false, "The threshold value 1300 mV was written into the device (P09).", 1300},
        {"1400", true,
         "The threshold value 1400 mV was not written into the device. The device refused the request: PARAMETER "
         "TOO LARGE!",
         1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        WithSims([&] { Sim->SetSetting(9, 1200); });
        Dialogs.Clear();
        EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
            TOscilloscopeForm* form = OpenTheOscilloscope(Window);
            if (!form)
                return mrCancel;
            TypeThreshold(form, QStringLiteral("1000"));
            EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && !form->RefreshGombDisabled(); }));
            EXPECT_TRUE(WaitIdle());
            EXPECT_EQ(form->OutcomeLine()->text(), "The threshold value 1000 mV was written into the device (P09).");

            if (c.Refused) {
                WithSims([&] { Sim->RefuseRequest(1, TSimHartDevice::rcTooLarge); });
                Dialogs.AnswerMessage(mrCancel); // the window's box of the refused write
            }
            SaveThresholdOnThePage(Window, QString::fromLatin1(c.Typed));
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            WithSims([&] {
                Sim->RefuseRequest(0, 0);
                EXPECT_EQ(Sim->Setting(9), c.Held);
            });
            EXPECT_EQ(Window->OutcomeLine()->text(), QString::fromLatin1(c.Line));
            EXPECT_EQ(form->OutcomeLine()->text(), QString::fromLatin1(c.Line)) << "the oscilloscope's line";
            EXPECT_TRUE(form->OutcomeLine()->isVisible());
            form->Close();
            QApplication::processEvents();
            return mrCancel;
        }));
    }
}

// The amplitude axis ends at 2.55 V; the device takes a threshold up to 25000 mV. A threshold above the axis is
// marked at the chart's top edge, inside the chart, with its value; one on the chart has no mark. The user saves each
// in the oscilloscope, and the picture read after the save shows it. (The curve went off the chart without a word.)
TEST_F(TM450OscilloscopeE2ETest, AThresholdAboveTheChartIsMarkedAtItsTopEdge)
{
    TManualTimerClock windowTimers;
    WithSims([&] { Sim->SetSetting(9, 1200); });
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
        TOscilloscopeForm* form = OpenTheOscilloscope(Window);
        if (!form)
            return mrCancel;
        TChart* chart = form->Chart();
        auto* mark = form->findChild<QLabel*>(QStringLiteral("ThresholdAboveChartMark"));
        EXPECT_NE(mark, nullptr);
        if (!mark)
            return mrCancel;
        chart->Replot();
        EXPECT_FALSE(mark->isVisible()) << "1200 mV is on the chart";
        EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 2.55) << "the axis keeps its range";
        for (const char* typed : {"3000", "25000", "2000"}) {
            SCOPED_TRACE(typed);
            const bool above = QString::fromLatin1(typed).toDouble() / 1000 > 2.55;
            TypeThreshold(form, QString::fromLatin1(typed));
            EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && !form->RefreshGombDisabled(); }));
            EXPECT_TRUE(WaitIdle());
            WithSims([&] { EXPECT_EQ(Sim->Setting(9), QString::fromLatin1(typed).toFloat()); });
            chart->Replot();
            EXPECT_GT(chart->Series(1)->Count(), 0);
            EXPECT_EQ(chart->Series(1)->MaxY() > 2.55, above) << "the picture's curve";
            EXPECT_EQ(mark->isVisible(), above);
            if (!above)
                continue;
            EXPECT_EQ(mark->text(),
                      QString(QChar(0x25B2)) + QStringLiteral(" Threshold %1 mV, above the chart").arg(typed));
            const QRect area = chart->PlotArea();
            EXPECT_TRUE(area.contains(mark->geometry())) << "inside the chart";
            EXPECT_LE(std::abs(mark->geometry().top() - area.top()), 2) << "at its top edge";
        }
        EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 2.55);
        form->Close();
        return mrCancel;
    }));
}

// With "Cursor on" the read-out follows the mouse over the chart and goes when the mouse leaves the chart; the next
// picture does not bring it back where the mouse was.
TEST_F(TM450OscilloscopeE2ETest, TheCursorReadOutGoesWhenTheMouseLeavesTheChart)
{
    TManualTimerClock windowTimers;
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Window) {
        TOscilloscopeForm* form = OpenTheOscilloscope(Window);
        if (!form)
            return mrCancel;
        // On its box: a click at the middle of a wide check box is beside it.
        auto* cursorOn = form->findChild<QCheckBox*>(QStringLiteral("CursorOnCheckBox"));
        QStyleOptionButton box;
        box.initFrom(cursorOn);
        QTest::mouseClick(cursorOn, Qt::LeftButton, {},
                          cursorOn->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, cursorOn).center());
        EXPECT_TRUE(form->CursorModeOn());
        TChart* chart = form->Chart();
        chart->Replot();
        // Over the echo curve, at the level's peak (the plot's pixels).
        TChartSeries* peak = chart->Series(2);
        EXPECT_EQ(peak->Count(), 1);
        if (peak->Count() != 1)
            return mrCancel;
        const QRect area = chart->PlotArea();
        const QPoint over(int(std::lround(chart->BottomAxis()->ValueToPixel(peak->XValue(0)))), area.center().y());
        // The window system's moves and leaving, as it delivers them (a test's cursor moves none off a screen).
        const auto moveOver = [&] {
            QMouseEvent move(QEvent::MouseMove, QPointF(over), chart->Plot()->mapToGlobal(QPointF(over)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(chart->Plot(), &move);
        };
        moveOver();
        EXPECT_TRUE(form->CursorReadOutShown().startsWith("Osc: ")) << form->CursorReadOutShown().toStdString();
        // The mouse goes off the chart: the plot and the chart it lies in are left.
        for (QWidget* left : {static_cast<QWidget*>(chart->Plot()), static_cast<QWidget*>(chart)}) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(left, &leave);
        }
        EXPECT_EQ(form->CursorReadOutShown(), "") << "the mouse left the chart";
        // The level moves and a new picture comes.
        WithSims([&] { Sim->SetSetting(10, Sim->Setting(10) - 400); });
        EXPECT_TRUE(form->AutoRefreshPending());
        windowTimers.Advance(OscAutoRefreshIntervalMs);
        EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && !form->RefreshGombDisabled(); }));
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(form->CursorReadOutShown(), "") << "no read-out where the mouse no longer is";
        // Back over the chart, the read-out is the new picture's.
        moveOver();
        EXPECT_TRUE(form->CursorReadOutShown().startsWith("Osc: ")) << form->CursorReadOutShown().toStdString();
        form->Close();
        return mrCancel;
    }));
}

} // namespace TM450OscilloscopeE2ETestFile
