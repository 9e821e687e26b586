// The measured-value trend window: which polling states give a point set, the axis titles with unit and
// name, the layout of the extra axes, closing and the recording question, zoom and scroll on the extra and
// bottom axes, the archive controls, and the generic device's registration.
#include "support/TestSupport.h"
#include "trends/ui/GenTrendWinForms.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "trends/ui/HARTGenTrendWinForms.h"

#include "drivers/DevGeneric.h"
#include "foundation/SettingsIniFile.h"
#include "platform/IniFiles.h"
#include "drivers/DevWindowFactory.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"
#include "platform/ui/Charts.h"
#include "support/ScriptedDialogs.h"
#include "trends/ArchiveSettings.h"
#include "trends/ui/ArchiveSettingsForm.h"
#include "trends/ui/ArchiveCheckListFrame.h"
#include "trends/ui/GenDiagramSettings.h"
#include "ui_GenDiagramSettingsSeriesFrame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <QWindow>

namespace {

// 2026-03-04 10:20:30.750
TDateTime Clock()
{
    return EncodeDate(2026, 3, 4) + EncodeTime(10, 20, 30, 750);
}

class TTestTrendWindow : public THARTGenTrendWindow
{
public:
    using TGenTrendWindow::AddExtraAxis;
    using TGenTrendWindow::AddExtraSeries;
    using THARTGenTrendWindow::THARTGenTrendWindow;
    TPollingState PollingProgressState() const override { return TPollingState(State); }
    Integer State = 12;
};

class GenTrendWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.reset(Create<THART_Generic>(nullptr));
        TDevice identity;
        identity.DevFactID = 0x26;
        identity.DevTypeID = 7;
        identity.DevID = 0x0A0B0C;
        identity.DevHARTType = 5;
        Driver->SetDeviceIDData(identity);
        Driver->SetTag(QStringLiteral("TANK1"));
        SetValues(1.5f, 12.0f);
        Window = Create<TTestTrendWindow>(Driver.get(), 4, 2);
    }
    void TearDown() override
    {
        if (Window)
            Window->FreeAndNotQuestion();
        Driver.reset();
    }
    void SetValues(Single PV, Single Current)
    {
        THART_GenericMeasBlock* block = Driver->MeasBlock();
        block->SetPV(PV);
        block->SetPVUnit(QStringLiteral("m"));
        block->SetCurrent(Current);
        block->SetSV(2.5f);
        block->SetSVUnit(QStringLiteral("degC"));
        block->SetTV(3.5f);
        block->SetTVUnit(QStringLiteral("bar"));
        block->SetQV(4.5f);
        block->SetQVUnit(QStringLiteral("l"));
    }
    TChart* Chart() const { return Window->Chart(); }
    TChartSeries* Series(int i) const { return Chart()->Series(i); }
    // The archive path through the settings dialog, as the user sets it.
    void ChooseArchive(const QString& Path)
    {
        Dialogs.AnswerModal([Path](TCustomForm* Form) {
            Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"))->setText(Path);
            Form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            return mrNone;
        });
        Window->ArchiveSettings();
    }
    void StartRecordingIn(const QString& Path)
    {
        Window->Archive()->FreeSpaceQuery = [](const QString&) { return Int64(1) << 40; };
        ChooseArchive(Path);
        Window->StartRecording();
        ASSERT_TRUE(Window->Archive()->RecordingOn());
    }

    TScriptedDialogs Dialogs;
    // The time the program reads; a test moves it by hand.
    TDateTime Time = Clock();
    TScopedClock ClockGuard{[this] { return Time; }};
    TOwnedPtr<THART_Generic> Driver;
    QPointer<TTestTrendWindow> Window;
    QTemporaryDir Dir;
};

} // namespace

TEST_F(GenTrendWindowTest, APointSetOnlyWhenEveryOrSomePolledCommandWasAnswered)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    struct TCase
    {
        Integer State;
        bool Taken;
    };
    const TCase cases[] = {{-1, false}, {0, false},  {1, false}, {2, false}, {3, false}, {5, false},
                           {8, false},  {11, false}, {12, true}, {13, true}, {14, false}};
    int expected = 0;
    for (const TCase& c : cases) {
        Window->State = c.State;
        Window->UpdateMeasValuesWithState(TPollingState(c.State));
        expected += c.Taken ? 1 : 0;
        EXPECT_EQ(Series(0)->Count(), expected) << c.State;
        EXPECT_EQ(Window->Archive()->MeasuredRecordNum(), expected == 0 ? -1 : expected) << c.State;
    }
    EXPECT_EQ(Window->TrendSizeStaticText()->text(), QStringLiteral("02"));
    // One point on each of the five series.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(Series(i)->Count(), 2) << i;
    EXPECT_FLOAT_EQ(Series(0)->YValue(0), 1.5f);
    EXPECT_FLOAT_EQ(Series(1)->YValue(0), 12.0f);
    EXPECT_FLOAT_EQ(Series(4)->YValue(0), 4.5f);
    EXPECT_EQ(Window->LastUpdateStaticText()->text(), QStringLiteral("10:20:30"));
    EXPECT_EQ(Window->PrimaryValueStaticText()->text(), QStringLiteral("1.500 m"));
    EXPECT_EQ(Window->CurrentValueStaticText()->text(), QStringLiteral("12.00 mA"));
    EXPECT_EQ(Window->QVStaticText()->text(), QStringLiteral("4.500 l"));
    // The units go into the axis titles and the archive fields.
    EXPECT_EQ(Chart()->LeftAxis()->Title(), QStringLiteral("PV [m]"));
    EXPECT_EQ(Chart()->CustomAxis(0)->Title(), QStringLiteral("SV [degC]"));
    EXPECT_EQ(Chart()->CustomAxis(2)->Title(), QStringLiteral("QV [l]"));
    TDataFieldsMapping* map = Window->ArchiveSettingsForm()->Settings()->DataFieldsMap();
    EXPECT_EQ(map->GetItemByFieldName(QStringLiteral("TV"))->MeasureUnit(), QStringLiteral("bar"));
    EXPECT_FALSE(Window->IsTrendEmpty());
}

TEST_F(GenTrendWindowTest, EveryPointSetStandsAtItsOwnTimeToTheMillisecond)
{
    // Fast polling: four sets within one second, then one in the next; the last update shows the second.
    const TDateTime start = EncodeDate(2026, 3, 4) + EncodeTime(10, 20, 30, 0);
    const Word ms[] = {100, 350, 600, 999, 1250};
    for (Word m : ms) {
        Time = IncMilliSecond(start, m);
        Window->UpdateMeasValuesWithState(TPollingState(12));
    }
    const int sets = int(std::size(ms));
    for (int s = 0; s < 5; ++s) {
        ASSERT_EQ(Series(s)->Count(), sets) << s;
        for (int i = 0; i < sets; ++i)
            EXPECT_EQ(MilliSecondsBetween(Series(s)->XValue(i), start), ms[i]) << "series " << s << ", set " << i;
    }
    EXPECT_EQ(Window->LastUpdateStaticText()->text(), QStringLiteral("10:20:31"));
}

TEST_F(GenTrendWindowTest, ARightClickOnTheChartOpensThePopUpMenu)
{
    Window->Show();
    QWindow* handle = Window->windowHandle();
    ASSERT_NE(handle, nullptr);
    // The click comes through the window system, as the user's does: the window hands it to the innermost
    // widget under the pointer, inside the chart.
    const QPoint at = Chart()->mapTo(Window.data(), Chart()->rect().center());
    QTest::mousePress(handle, Qt::RightButton, {}, at);
    EXPECT_TRUE(Window->PopupMenu()->isVisible());
    Window->PopupMenu()->hide();
    QTest::mouseRelease(handle, Qt::RightButton, {}, at);
}

TEST(TrendAxisTitle, UnitAndNameParts)
{
    struct TCase
    {
        const char* Title;
        const char* Unit;
        const char* Expected;
    };
    const TCase units[] = {
        {"PV", "m", "PV [m]"},
        {"PV [m]", "m", "PV [m]"}, // unchanged
        {"PV [m]", "ft", "PV [ft]"},
        {"PV [m] - (Level)", "ft", "PV [ft] - (Level)"}, // the name stays after the unit
        {"PV - (Level)", "ft", "PV [ft] - (Level)"},
        {"PV [m] - (Level)", "", "PV - (Level)"},         // an empty unit drops the unit part
        {"Tank [A] [m]", "ft", "Tank [m] [ft]"},          // only the first unit part goes
        {"Flow] rate [m3/h]", "l/s", "Flow] rate [l/s]"}, // a "]" before the unit part is base text
    };
    for (const TCase& c : units)
        EXPECT_EQ(AxisTitleWithUnit(QString::fromUtf8(c.Title), QString::fromUtf8(c.Unit)),
                  QString::fromUtf8(c.Expected))
            << c.Title << " / " << c.Unit;
    const TCase names[] = {
        {"PV [m]", "Level", "PV [m] - (Level)"},
        {"PV [m] - (Level)", "Distance", "PV [m] - (Distance)"},
        {"PV - (Level)", "Level", "PV - (Level)"},
        {"PV [m] - (Level)", "", "PV [m]"},
    };
    for (const TCase& c : names)
        EXPECT_EQ(AxisTitleWithName(QString::fromUtf8(c.Title), QString::fromUtf8(c.Unit)),
                  QString::fromUtf8(c.Expected))
            << c.Title << " / " << c.Unit;
    EXPECT_EQ(AxisTitleUnit(QStringLiteral("PV [m] - (Level)")), QStringLiteral("m"));
    EXPECT_EQ(AxisTitleName(QStringLiteral("PV [m] - (Level)")), QStringLiteral("Level"));
    EXPECT_EQ(AxisTitleUnit(QStringLiteral("PV [m")), QString());
}

TEST_F(GenTrendWindowTest, ExtraAxesTakeMarginsAndCloseUpByTheActiveSeries)
{
    // Series 2..4 (SV, TV, QV) start off: no room for their axes.
    ASSERT_EQ(Chart()->SeriesCount(), 5);
    EXPECT_EQ(Window->ExtraAxisPozVekt(), (std::vector<int>{-55, -110, -50}));
    // Only the user's margins, 10 pixels each.
    EXPECT_EQ(Chart()->MarginLeft(), 10);
    EXPECT_EQ(Chart()->MarginRight(), 10);
    TChartAxis* sv = Chart()->CustomAxis(0);
    TChartAxis* tv = Chart()->CustomAxis(1);
    TChartAxis* qv = Chart()->CustomAxis(2);
    struct TCase
    {
        bool PV, Current, SV, TV, QV;
        int Left, Right;
        int SVPos, TVPos, QVPos; // 1 = not checked
    };
    const TCase cases[] = {
        // SV alone on the left, next to the PV axis.
        {true, true, true, false, false, 65, 10, -55, 1, 1},
        // TV alone closes up into the first slot.
        {true, true, false, true, false, 65, 10, 1, -55, 1},
        // Both left axes: each in its own slot.
        {true, true, true, true, false, 120, 10, -55, -110, 1},
        // QV on the right next to the current axis; without the current series it moves in by 45.
        {true, true, false, false, true, 10, 65, 1, 1, -50},
        {true, false, false, false, true, 10, 65, 1, 1, -5},
        // Without any series on the left axis the left extra axes move in by 50.
        {false, true, true, true, false, 120, 10, -5, -60, 1},
    };
    for (const TCase& c : cases) {
        const bool active[] = {c.PV, c.Current, c.SV, c.TV, c.QV};
        for (int i = 0; i < 5; ++i)
            Series(i)->SetActive(active[i]);
        Window->ArrangeExtraAxes();
        // A margin change lays out again even where the number of active series did not change.
        Window->SetLeftManginInPixel(1);
        Window->SetLeftManginInPixel(10);
        EXPECT_EQ(Chart()->MarginLeft(), c.Left) << &c - cases;
        EXPECT_EQ(Chart()->MarginRight(), c.Right) << &c - cases;
        if (c.SVPos != 1) {
            EXPECT_EQ(sv->PositionPixels(), c.SVPos) << &c - cases;
        }
        if (c.TVPos != 1) {
            EXPECT_EQ(tv->PositionPixels(), c.TVPos) << &c - cases;
        }
        if (c.QVPos != 1) {
            EXPECT_EQ(qv->PositionPixels(), c.QVPos) << &c - cases;
        }
        // An axis shows while a shown series uses it.
        EXPECT_EQ(sv->Visible(), c.SV) << &c - cases;
        EXPECT_EQ(tv->Visible(), c.TV) << &c - cases;
        EXPECT_EQ(qv->Visible(), c.QV) << &c - cases;
        EXPECT_EQ(Chart()->LeftAxis()->Visible(), c.PV) << &c - cases;
        EXPECT_EQ(Chart()->RightAxis()->Visible(), c.Current) << &c - cases;
    }
    // The user's margins are added to the axes' room, each change in a row taking effect.
    Window->SetRightManginInPixel(15);
    EXPECT_EQ(Chart()->MarginRight(), 15);
    Window->SetRightManginInPixel(20);
    EXPECT_EQ(Chart()->MarginRight(), 20);
    Window->SetLeftManginInPixel(35);
    EXPECT_EQ(Chart()->MarginLeft(), 35 + 110);
    // No active series at all: the extra axes hide.
    Window->HideAllSeries();
    EXPECT_FALSE(sv->Visible());
    EXPECT_FALSE(qv->Visible());
    Window->ShowAllSeries();
    EXPECT_TRUE(qv->Visible());
    EXPECT_EQ(Chart()->MarginLeft(), 35 + 110);
    EXPECT_EQ(Chart()->MarginRight(), 20 + 55);
}

TEST_F(GenTrendWindowTest, AxisAndSeriesLimits)
{
    // Three axes exist: two more are taken, a sixth is not.
    EXPECT_NE(Window->AddExtraAxis(QStringLiteral("A4"), QStringLiteral("A4"), false, -165, clRed, true, 0, 0, 0, true),
              nullptr);
    EXPECT_NE(
        Window->AddExtraAxis(QStringLiteral("A5"), QStringLiteral("A5"), true, -105, clRed, false, 1, 10, 2, true),
        nullptr);
    EXPECT_EQ(Window->AddExtraAxis(QStringLiteral("A6"), QStringLiteral("A6"), false, -220, clRed, true, 0, 0, 0, true),
              nullptr);
    EXPECT_EQ(Chart()->CustomAxisCount(), 5);
    EXPECT_EQ(Chart()->CustomAxis(4)->Minimum(), 2);
    EXPECT_EQ(Chart()->CustomAxis(4)->Maximum(), 10);
    EXPECT_TRUE(Window->DiagramChanged());
    // An axis index past the extra axes puts the series on the left axis.
    TChartSeries* s = Window->AddExtraSeries(QStringLiteral("S"), QStringLiteral("Extra"), nullptr,
                                             QStringLiteral("#.#"), 9, nullptr, true, 1, clRed);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->VerticalAxis(), Chart()->LeftAxis());
    // Its tag names the left axis as the chart look dialog does, so that the dialog offers the series.
    EXPECT_EQ(s->Tag(), TMyAxisItem::LeftAxisID);
    // Its menu entry and archive field.
    Window->RefreshSeriesMenu();
    QList<QAction*> entries;
    for (QAction* action : Window->SeriesMenu()->actions())
        if (action->data().toInt() >= 100)
            entries << action;
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_0));
    EXPECT_EQ(entries[5]->text(), QStringLiteral("Extra"));
    EXPECT_EQ(entries[5]->data().toInt(), 105);
    EXPECT_TRUE(entries[5]->isChecked());
    EXPECT_FALSE(entries[2]->isChecked());
    entries[2]->trigger();
    EXPECT_TRUE(Series(2)->Active());
    EXPECT_EQ(Window->ArchiveSettingsForm()->Settings()->DataFieldsMap()->Count(), 6);
}

TEST_F(GenTrendWindowTest, CloseFollowsTheCloseSettings)
{
    int closeEvents = 0;
    Window->OnTrendWinClose = [&](TObject*) { ++closeEvents; };
    Window->Show();
    EXPECT_EQ(Window->CloseSettings(), twcs_WinCloseMinimize);
    Window->Close();
    EXPECT_TRUE(Window->isMinimized());
    EXPECT_EQ(closeEvents, 1);

    // Hiding keeps the recording going and asks nothing.
    ASSERT_NO_FATAL_FAILURE(StartRecordingIn(Dir.filePath(QStringLiteral("a.csv"))));
    Window->Show();
    Window->SetCloseSettings(twcs_WinCloseHide);
    Window->Close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(closeEvents, 2);
    EXPECT_TRUE(Window->Archive()->RecordingOn());

    // The query handler may change what closing does.
    Window->Show();
    Window->OnTrendWinCloseQwery = [](TObject*, TTrendWinCloseSettings& s) { s = twcs_None; };
    Window->Close();
    EXPECT_TRUE(Window->isVisible());

    // Freeing while recording asks; No keeps the window.
    Window->OnTrendWinCloseQwery = [](TObject*, TTrendWinCloseSettings& s) { s = twcs_WinCloseFree; };
    Dialogs.AnswerMessage(mrNo);
    Window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Window);
    EXPECT_TRUE(Window->isVisible());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_EQ(
        Dialogs.MessageTexts().back(),
        QStringLiteral("The recording is in progress now!\r\nAre you sure Exit and Cancel the current recording?"));
    EXPECT_EQ(Dialogs.Shown().back().DlgType, mtWarning);

    bool closed = false;
    Window->OnTrendWinClosed = [&](TObject*) { closed = true; };
    Dialogs.AnswerMessage(mrYes);
    Window->Close();
    EXPECT_TRUE(Window->Closing());
    for (int i = 0; i < 5 && Window; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(Window);
    EXPECT_TRUE(closed);
    // The archive was closed with the window: what was written stays.
    EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("a.csv"))));
}

TEST_F(GenTrendWindowTest, FreeingAsksOnlyWhileRecording)
{
    EXPECT_TRUE(Window->FreeWithQuestion());
    EXPECT_FALSE(Window);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());

    Window = Create<TTestTrendWindow>(Driver.get(), 4, 2);
    ASSERT_NO_FATAL_FAILURE(StartRecordingIn(Dir.filePath(QStringLiteral("b.csv"))));
    Dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(Window->CloseANDFree());
    ASSERT_TRUE(Window);
    Dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(Window->CloseANDFree());
    EXPECT_FALSE(Window);
    EXPECT_EQ(Dialogs.MessageTexts().size(), 2);
}

TEST_F(GenTrendWindowTest, ZoomScrollAndAutoScroll)
{
    // Zoom - does nothing while the bottom axis starts at 0.
    Chart()->BottomAxis()->SetMinMax(0, 10);
    Window->ZoomOut();
    EXPECT_FALSE(Chart()->Zoomed());
    Chart()->BottomAxis()->SetAutomatic(true);

    Series(2)->SetActive(true);
    const TDateTime t0 = EncodeDate(2026, 3, 4) + EncodeTime(10, 0, 0, 0);
    for (int i = 0; i <= 100; ++i) {
        Window->BeginUpdate();
        Series(0)->AddXY(t0 + i / 86400.0, i);
        Series(2)->AddXY(t0 + i / 86400.0, i);
        Window->EndUpdate();
    }
    Chart()->AdjustAutoRanges();
    // Automatic bottom axis: no scrolling.
    EXPECT_FALSE(Window->HorzScrollBar()->isEnabled());

    TChartAxis* sv = Chart()->CustomAxis(0);
    sv->SetMinMax(0, 100);
    Window->ZoomIn();
    // The extra axis narrows by 5 % of its range at both ends.
    EXPECT_NEAR(sv->Minimum(), 5, 1e-9);
    EXPECT_NEAR(sv->Maximum(), 95, 1e-9);
    // The bottom axis is fixed now: the bar shows where its minimum lies in the data.
    ASSERT_TRUE(Window->HorzScrollBar()->isEnabled());
    const double min = Chart()->BottomAxis()->Minimum();
    EXPECT_EQ(Window->HorzScrollBar()->value(), int((min - t0) * 100 / (100 / 86400.0)));
    Window->ZoomOut();
    EXPECT_NEAR(sv->Minimum(), 5 - 4.5, 1e-9);
    EXPECT_NEAR(sv->Maximum(), 95 + 4.5, 1e-9);
    Window->ResetZoom();
    EXPECT_FALSE(Chart()->Zoomed());

    // Moving the bar puts the axis minimum at that share of the data range, its width kept.
    Chart()->BottomAxis()->SetMinMax(t0, t0 + 10 / 86400.0);
    Window->HorzScrollBar()->setValue(40);
    EXPECT_NEAR(Chart()->BottomAxis()->Minimum(), t0 + 40 / 86400.0, 1e-9);
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum() - Chart()->BottomAxis()->Minimum(), 10 / 86400.0, 1e-9);

    // The arrow keys scroll by 1 % of the width.
    const double before = Chart()->BottomAxis()->Minimum();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(Window, &press);
    EXPECT_NEAR(Chart()->BottomAxis()->Minimum(), before - 0.1 / 86400.0, 1e-9);

    // Auto scroll: each new PV point moves the window to end one second after it.
    Window->SetAutoScroll(true);
    Window->UpdateMeasValuesWithState(TPollingState(12));
    const double last = Series(0)->MaxX();
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum(), last + 1 / 86400.0, 1e-9);
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum() - Chart()->BottomAxis()->Minimum(), 10 / 86400.0, 1e-9);
    Window->SetAutoScroll(false);
    EXPECT_TRUE(Chart()->BottomAxis()->Automatic());

    // Auto alignment of a fixed bottom axis fits it to the data once and leaves it fixed there.
    Chart()->BottomAxis()->SetMinMax(t0, t0 + 5 / 86400.0);
    Window->AutoAlignmentHorizontalAxis();
    EXPECT_FALSE(Chart()->BottomAxis()->Automatic());
    EXPECT_NEAR(Chart()->BottomAxis()->Minimum(), Series(0)->MinX(), 1e-9);
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum(), Series(0)->MaxX(), 1e-9);

    // Alt+F4 closes the window (minimises it with the default close settings).
    Window->Show();
    QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    QCoreApplication::sendEvent(Window, &altF4);
    EXPECT_TRUE(Window->isMinimized());
}

// The user zooms into a trend that polling fills (Page Up twice), and polling goes on for 35 minutes. The time
// axis stays where the zoom put it: the window says so, and how to follow the samples again; "Auto scroll" follows
// the next one. "Auto Alignment" fits the time axis to every sample and puts the PV axis the zoom narrowed back to
// fitting every value. The time axis tells the time since the first sample, as its title says, in the form the
// "Last update:" time has.
TEST_F(GenTrendWindowTest, AZoomedTrendSaysItDoesNotFollowAndAutoAlignmentShowsEverySample)
{
    Window->Show();
    QApplication::setActiveWindow(Window);
    const TDateTime start = EncodeDate(2026, 3, 4) + EncodeTime(10, 0, 0, 0);
    int taken = 0;
    // A sample every ten seconds; the PV swings between 1 and 4 m.
    const auto poll = [&](int Samples) {
        for (int i = 0; i < Samples; ++i, ++taken) {
            Time = start + taken * 10 / 86400.0;
            SetValues(Single(2.5 + 1.5 * std::sin(taken / 7.0)), 12.0f);
            Window->UpdateMeasValuesWithState(TPollingState(12));
        }
        Chart()->AdjustAutoRanges();
    };
    const QString notFollowing = QStringLiteral(
        "The time axis stays where it is and does not follow new samples: \"Auto scroll\" follows them, \"Reset "
        "Zoom\" shows the whole trend again.");
    poll(30);
    EXPECT_EQ(Window->ChartStateLine()->text(), QString()) << "following";
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum(), Series(0)->MaxX(), 1e-9);

    QTest::keyClick(Window.data(), Qt::Key_PageUp);
    QTest::keyClick(Window.data(), Qt::Key_PageUp);
    ASSERT_EQ(Chart()->ZoomDepth(), 2);
    const double heldMax = Chart()->BottomAxis()->Maximum();
    poll(35 * 6);
    EXPECT_DOUBLE_EQ(Chart()->BottomAxis()->Maximum(), heldMax) << "the zoom holds the time axis";
    EXPECT_EQ(Window->ChartStateLine()->text(), notFollowing);
    EXPECT_TRUE(Window->ChartStateLine()->isVisible());

    // "Auto scroll" follows the next sample: the axis ends a second after it, and the line has nothing to say.
    QPushButton* autoScroll = nullptr;
    QPushButton* alignment = nullptr;
    for (QPushButton* button : Window->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Auto scroll"))
            autoScroll = button;
        if (button->text() == QStringLiteral("Auto Alignment - Horizontal Axis"))
            alignment = button;
    }
    ASSERT_TRUE(autoScroll && alignment);
    autoScroll->click();
    poll(1);
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum(), Series(0)->MaxX() + 1 / 86400.0, 1e-9);
    EXPECT_EQ(Window->ChartStateLine()->text(), QString());
    autoScroll->click();

    // Zoomed again, then aligned: every sample and every value in view, the time axis held there.
    QTest::keyClick(Window.data(), Qt::Key_PageUp);
    QTest::keyClick(Window.data(), Qt::Key_PageUp);
    const TChartAxis* pv = Chart()->LeftAxis();
    ASSERT_GT(pv->Minimum(), Series(0)->MinY()) << "the zoom cut the lowest values off";
    alignment->click();
    Chart()->AdjustAutoRanges();
    EXPECT_NEAR(Chart()->BottomAxis()->Minimum(), Series(0)->MinX(), 1e-9);
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum(), Series(0)->MaxX(), 1e-9);
    EXPECT_LE(pv->Minimum(), Series(0)->MinY());
    EXPECT_GE(pv->Maximum(), Series(0)->MaxY());
    EXPECT_LT(Series(0)->MinY(), 1.01);
    EXPECT_GT(Series(0)->MaxY(), 3.99);
    EXPECT_EQ(Window->ChartStateLine()->text(), notFollowing);
    // Reset Zoom: following again.
    QTest::keyClick(Window.data(), Qt::Key_Home);
    EXPECT_EQ(Window->ChartStateLine()->text(), QString());

    // The time axis: the time since the first sample, two digits each as "Last update:" shows the clock.
    Chart()->Replot();
    Chart()->Replot();
    const QStringList labels = Chart()->BottomAxis()->TickLabels();
    ASSERT_FALSE(labels.isEmpty());
    const QRegularExpression form(QStringLiteral("^\\d\\d+:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(form.match(Window->LastUpdateStaticText()->text()).hasMatch())
        << Window->LastUpdateStaticText()->text().toStdString();
    const std::vector<double> at = Chart()->BottomAxis()->TickValues();
    ASSERT_EQ(at.size(), size_t(labels.size()));
    for (int i = 0; i < labels.size(); ++i) {
        ASSERT_TRUE(form.match(labels[i]).hasMatch()) << labels[i].toStdString();
        const QStringList parts = labels[i].split(QLatin1Char(':'));
        const int seconds = parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
        EXPECT_NEAR(seconds, (at[size_t(i)] - start) * 86400.0, 0.5) << labels[i].toStdString();
    }
    EXPECT_EQ(labels.front(), QStringLiteral("00:00:00"));
}

TEST_F(GenTrendWindowTest, ArchiveControlsFollowTheTrendAndTheRecording)
{
    Window->SetPanelVisible(2, true);
    // Nothing to save yet.
    EXPECT_FALSE(Window->SaveTrendButton()->isEnabled());
    // Start without a path opens the settings first; cancelled, it does not start and says why.
    Dialogs.AnswerModal(mrCancel);
    Dialogs.AnswerMessage(mrOk);
    Window->StartButton()->click();
    EXPECT_FALSE(Window->Archive()->RecordingOn());
    EXPECT_FALSE(Window->StartButton()->isChecked());
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{QStringLiteral("The recording is not started: no file was chosen for it.")});
    Dialogs.Clear();

    Window->UpdateMeasValuesWithState(TPollingState(12));
    EXPECT_TRUE(Window->SaveTrendButton()->isEnabled());
    const QString path = Dir.filePath(QStringLiteral("rec.csv"));
    ASSERT_NO_FATAL_FAILURE(StartRecordingIn(path));
    EXPECT_EQ(Window->ArchivePathEdit()->text(), path);
    EXPECT_TRUE(Window->StartButton()->isChecked());
    EXPECT_FALSE(Window->StopButton()->isChecked());
    for (QWidget* w :
         {static_cast<QWidget*>(Window->SaveTrendButton()), static_cast<QWidget*>(Window->SettingsButton()),
          static_cast<QWidget*>(Window->BrowseButton()), static_cast<QWidget*>(Window->ClearButton())})
        EXPECT_FALSE(w->isEnabled());
    // No network: no polling question.
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());

    Window->UpdateMeasValuesWithState(TPollingState(13));
    EXPECT_EQ(Window->Archive()->SavedRecordNum(), 1);
    // Clearing is refused while recording.
    Window->ClearDiagram();
    EXPECT_EQ(Series(0)->Count(), 2);

    Window->StopRecording();
    EXPECT_FALSE(Window->StartButton()->isChecked());
    EXPECT_TRUE(Window->StopButton()->isChecked());
    EXPECT_TRUE(Window->SaveTrendButton()->isEnabled());
    Window->ClearDiagram();
    EXPECT_TRUE(Window->IsTrendEmpty());
    EXPECT_EQ(Window->TrendSizeStaticText()->text(), QStringLiteral("-"));
    EXPECT_FALSE(Window->SaveTrendButton()->isEnabled());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

TEST_F(GenTrendWindowTest, PanelsStartHiddenAndThePollingIndicatorFollowsTheState)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Window->PanelVisible(i)) << i;
    EXPECT_FALSE(Window->AllPanelVisibleState());
    for (int i = 0; i < 4; ++i)
        Window->SetPanelVisible(i, true);
    EXPECT_TRUE(Window->AllPanelVisibleState());
    // The right panel does not stay empty: its last group going hides the panel, the toggle stays on.
    Window->SetGroupVisible(2, false);
    EXPECT_TRUE(Window->Group(2)->isHidden());
    EXPECT_TRUE(Window->PanelVisible(1));
    Window->SetGroupVisible(3, false);
    EXPECT_FALSE(Window->PanelVisible(1));
    EXPECT_TRUE(Window->GroupChecked(3));
    EXPECT_FALSE(Window->Group(3)->isHidden());
    EXPECT_FALSE(Window->AllPanelVisibleState());
    // The left panel stays, empty.
    Window->SetGroupVisible(0, false);
    Window->SetGroupVisible(1, false);
    EXPECT_TRUE(Window->PanelVisible(0));
    EXPECT_TRUE(Window->Group(0)->isHidden() && Window->Group(1)->isHidden());
    Window->SetGroupVisible(1, true);
    EXPECT_FALSE(Window->Group(1)->isHidden());
    Window->SetPanelVisible(1, true);
    EXPECT_TRUE(Window->AllPanelVisibleState());
    const std::pair<Integer, TColor> leds[] = {{1, clYellow}, {2, clGreen}, {3, clLime}, {5, clRed},
                                               {6, clRed},    {4, clNone},  {12, clNone}};
    for (const auto& [state, colour] : leds) {
        Window->UpdatePollingState(TPollingState(state));
        EXPECT_EQ(Window->PollingLedColor(), colour) << state;
    }
    EXPECT_EQ(Window->MyConnectedIDInStr(), QStringLiteral("Node [02] Device: ([26.07.0A0B0C] - TANK1)"));
    Window->Show();
    EXPECT_EQ(Window->Caption(),
              QStringLiteral("Measured Values Trend Diagram - Node [02] Device: ([26.07.0A0B0C] - TANK1)"));
    bool afterShow = false;
    Window->OnTrendWinAfterShow = [&](TObject*) { afterShow = true; };
    QCoreApplication::processEvents();
    EXPECT_TRUE(afterShow);
}

TEST(GenericDeviceTrendWindow, TheDeviceObjectMakesAHiddenClosingHARTTrendWindow)
{
    RegisterGenericDeviceWindows();
    TOwnedPtr<TDev_HartGeneric> device(Create<TDev_HartGeneric>(nullptr, 1, 3));
    IDevTrendWindow* window = device->ShowDevTrendWin();
    ASSERT_NE(window, nullptr);
    auto* trend = dynamic_cast<THARTGenTrendWindow*>(window);
    ASSERT_NE(trend, nullptr);
    EXPECT_EQ(trend->CloseSettings(), twcs_WinCloseHide);
    EXPECT_TRUE(trend->IsShowing());
    EXPECT_EQ(trend->Driver(), device->DeviceHARTEngine());
    trend->Close();
    EXPECT_FALSE(trend->IsShowing());
    EXPECT_EQ(device->DeviceTrendWin(), window);
    UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
}

TEST_F(GenTrendWindowTest, SaveTrendShowsItsProgressAndWritesTheWholeTrend)
{
    // Without a path the settings come first; cancelled, nothing is saved.
    Window->UpdateMeasValuesWithState(TPollingState(12));
    Dialogs.AnswerModal(mrCancel);
    Window->SaveTrend();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());

    Window->UpdateMeasValuesWithState(TPollingState(12));
    Window->UpdateMeasValuesWithState(TPollingState(13));
    Window->Archive()->FreeSpaceQuery = [](const QString&) { return Int64(1) << 40; };
    const QString path = Dir.filePath(QStringLiteral("saved.csv"));
    ChooseArchive(path);
    Window->Show();
    int maxSeen = -1;
    bool disabledWhileSaving = false;
    bool progressShown = false;
    const auto start = Window->Archive()->OnSaveProgressStart;
    Window->Archive()->OnSaveProgressStart = [&](int Max) {
        start(Max);
        maxSeen = Max;
        disabledWhileSaving = !Window->isEnabled();
    };
    const auto progress = Window->Archive()->OnSaveProgress;
    Window->Archive()->OnSaveProgress = [&](int Position) {
        progress(Position);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TGenTrendProgressForm*>(w); form && form->isVisible() && form->isEnabled())
                progressShown = form->ProgressBar()->value() == Position;
    };
    Dialogs.AnswerMessage(mrOk);
    Window->SaveTrend();
    EXPECT_EQ(maxSeen, 2);
    EXPECT_TRUE(disabledWhileSaving);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(Window->isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TGenTrendProgressForm*>(w), nullptr);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{QStringLiteral("Trend saved successfully.\r\nSaved to the file \"%1\".").arg(path)});
    EXPECT_EQ(Window->Archive()->SavedRecordNum(), 3);
    EXPECT_EQ(Window->SavedRecordsStaticText()->text(), QStringLiteral("03"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 4); // header and three records

    // Nothing new: nothing written and no message.
    Window->SaveTrend();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

// "Save Trend" into a folder that is a file: the file is named with the system's reason, not a lack of space on the
// disk nor a folder that "is not there" (its free space cannot be known, which is no reason of its own). Nothing is
// written.
TEST_F(GenTrendWindowTest, SaveTrendIntoAFolderThatIsAFileNamesTheFileAndTheSystemsReason)
{
    const QString plain = Dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(WriteRaw(plain, "not a folder"));
    Window->UpdateMeasValuesWithState(TPollingState(12));
    Time += 1.0 / 86400;
    Window->UpdateMeasValuesWithState(TPollingState(13));
    const QString path = plain + QStringLiteral("/trend.csv");
    ChooseArchive(path);
    Window->Show();
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(Window->SaveTrendButton(), Qt::LeftButton);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{ArchiveErrorText(arcOpenError)
                          + QStringLiteral("\r\nThe file \"%1\" could not be written: %2.")
                                .arg(path, QString::fromLocal8Bit(std::strerror(ENOTDIR)))});
    EXPECT_EQ(ReadAll(plain), QByteArray("not a folder"));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

TEST_F(GenTrendWindowTest, TheChartLookDialogIsRefreshedAfterNewSeries)
{
    EXPECT_FALSE(Window->DiagramChanged());
    // The dialog lists every series of the chart: a new one must show up in it.
    Window->AddExtraSeries(QStringLiteral("S"), QStringLiteral("Extra"), nullptr, QString(), 0, nullptr, true, 1,
                           clRed);
    EXPECT_TRUE(Window->DiagramChanged());
    size_t seriesInDialog = 0;
    Dialogs.AnswerModal([&](TCustomForm*) {
        seriesInDialog = Window->DiagramSettingsForm()->SeriesItems().size();
        return mrCancel;
    });
    Window->DiagramSettings();
    EXPECT_EQ(seriesInDialog, 6u);
    EXPECT_FALSE(Window->DiagramChanged());
}

TEST_F(GenTrendWindowTest, TheWindowIsBuiltWithItsTitlesAxesAndFormats)
{
    EXPECT_EQ(Chart()->Title(), QStringLiteral("Measured values - Trend Diagram"));
    EXPECT_TRUE(Chart()->TitleBold());
    EXPECT_EQ(Chart()->TitleColor(), clBlack);
    TChartAxis* bottom = Chart()->BottomAxis();
    EXPECT_EQ(bottom->Title(), QStringLiteral("Elapsed Time"));
    EXPECT_EQ(bottom->DateTimeFormat(), QStringLiteral("h:mm:ss"));
    EXPECT_DOUBLE_EQ(bottom->Increment(), 1.0 / 86400.0);
    struct TAxisCase
    {
        TChartAxis* Axis;
        const char* Title;
        TColor Colour;
        double Increment;
    };
    const TAxisCase axes[] = {{Chart()->LeftAxis(), "PV", clRed, 0.001},
                              {Chart()->RightAxis(), "Current [mA]", clGreen, 0.01}};
    for (const TAxisCase& c : axes) {
        EXPECT_EQ(c.Axis->Title(), QString::fromUtf8(c.Title));
        EXPECT_EQ(c.Axis->TitleColor(), c.Colour) << c.Title;
        EXPECT_TRUE(c.Axis->TitleBold()) << c.Title;
        EXPECT_DOUBLE_EQ(c.Axis->Increment(), c.Increment) << c.Title;
    }
    EXPECT_EQ(Series(0)->ValueFormat(), QStringLiteral("#.###"));
    EXPECT_EQ(Series(1)->ValueFormat(), QStringLiteral("#.##"));

    // The current axis keeps 0..22 mA whatever the loop carries.
    SetValues(1.5f, 30.0f);
    Window->UpdateMeasValuesWithState(TPollingState(12));
    Chart()->AdjustAutoRanges();
    EXPECT_FALSE(Chart()->RightAxis()->Automatic());
    EXPECT_DOUBLE_EQ(Chart()->RightAxis()->Minimum(), 0);
    EXPECT_DOUBLE_EQ(Chart()->RightAxis()->Maximum(), 22);

    // Margins of 10 pixels beside the room of the extra axes.
    EXPECT_EQ(Window->LeftManginInPixel(), 10);
    EXPECT_EQ(Window->RightManginInPixel(), 10);
    EXPECT_EQ(Chart()->MarginLeft(), 10);
    EXPECT_EQ(Chart()->MarginRight(), 10);

    EXPECT_EQ(Window->minimumSize(), QSize(500, 500));
    EXPECT_EQ(Window->height(), 500);

    auto* values = qobject_cast<QGroupBox*>(Window->Group(0));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->title(), QStringLiteral("Last Measured Values"));
    EXPECT_EQ(Window->LastUpdateStaticText()->parentWidget()->parentWidget(), values);
    QStringList captions;
    for (QLabel* label : Window->Group(1)->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"Device ID:", "Factory ID:", "Device Type:", "Tag:", "Descriptor:"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    // The values stand out in bold blue.
    for (QLabel* value : {Window->PrimaryValueStaticText(), Window->CurrentValueStaticText(), Window->SVStaticText()}) {
        EXPECT_TRUE(value->font().bold());
        EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
}

TEST_F(GenTrendWindowTest, ThePopUpMenusHoldTheirEntries)
{
    const auto captions = [](const QMenu* Menu) {
        QStringList list;
        for (const QAction* action : Menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    const auto sub = [](const QMenu* Menu, const QString& Caption) -> QMenu* {
        for (const QAction* action : Menu->actions())
            if (action->text() == Caption)
                return action->menu();
        return nullptr;
    };
    const auto entry = [](const QMenu* Menu, const QString& Caption) -> QAction* {
        for (QAction* action : Menu->actions())
            if (action->text() == Caption)
                return action;
        return nullptr;
    };
    QMenu* popup = Window->PopupMenu();
    EXPECT_EQ(captions(popup), QStringList({"Recording", "Save Trend", "Clear Diagram", "Zoom", "Panels",
                                            "Archive Settings", "Series", "Diagram settings"}));
    struct TSubCase
    {
        const char* Caption;
        QStringList Entries;
    };
    const TSubCase subs[] = {
        {"Recording", {"Start", "Stop"}},
        {"Zoom", {"Zoom +", "Zoom -", "Reset Zoom"}},
        {"Panels",
         {"Show Left Panel", "Show Measured Values", "Show Device Info", "-", "Show Right Panel",
          "Show Archive Settings", "Show Archive Info", "-", "Show Bottom Panel", "Show Buttons Panel", "-",
          "All Panels On/Off"}},
        {"Archive Settings", {"Settings", "Archive Save List"}},
        {"Series", {"Show All", "Hide All", "-", "PV", "Current", "SV", "TV", "QV"}},
    };
    for (const TSubCase& c : subs) {
        const QMenu* menu = sub(popup, QString::fromUtf8(c.Caption));
        ASSERT_NE(menu, nullptr) << c.Caption;
        EXPECT_EQ(captions(menu), c.Entries) << c.Caption;
    }
    const QStringList panelMenus[] = {
        {"Hide Left Panel", "-", "Show Measured Values", "Show Device Info"},
        {"Hide Right Panel", "-", "Show Archive Settings", "Show Archive Info"},
        {"Hide Bottom Panel"},
        {"Hide Buttons Panel"},
    };
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(Window->PanelPopupMenu(i), nullptr) << i;
        EXPECT_EQ(captions(Window->PanelPopupMenu(i)), panelMenus[i]) << i;
    }

    // A panel's own actions work only while it shows.
    QMenu* panels = sub(popup, QStringLiteral("Panels"));
    QAction* deviceInfo = entry(panels, QStringLiteral("Show Device Info"));
    QAction* hideLeft = Window->PanelPopupMenu(0)->actions().first();
    EXPECT_FALSE(deviceInfo->isEnabled());
    EXPECT_FALSE(hideLeft->isEnabled());
    // "All Panels On/Off" turns all four to the opposite of "all shown".
    entry(panels, QStringLiteral("All Panels On/Off"))->trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Window->PanelVisible(i)) << i;
    EXPECT_TRUE(deviceInfo->isEnabled());
    EXPECT_TRUE(entry(panels, QStringLiteral("Show Left Panel"))->isChecked());
    hideLeft->trigger();
    EXPECT_FALSE(Window->PanelVisible(0));
    EXPECT_FALSE(Window->AllPanelVisibleState());
    entry(panels, QStringLiteral("All Panels On/Off"))->trigger();
    EXPECT_TRUE(Window->AllPanelVisibleState());
    entry(panels, QStringLiteral("All Panels On/Off"))->trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Window->PanelVisible(i)) << i;

    // A right click on a panel opens the panel's own pop-up.
    Window->SetPanelVisible(0, true);
    Window->Show();
    QWidget* left = Window->Panel(0);
    const QPoint at = left->mapTo(Window.data(), QPoint(left->width() / 2, left->height() - 3));
    ASSERT_EQ(Window->childAt(at), left);
    QTest::mousePress(Window->windowHandle(), Qt::RightButton, {}, at);
    EXPECT_TRUE(Window->PanelPopupMenu(0)->isVisible());
    Window->PanelPopupMenu(0)->hide();
    QTest::mouseRelease(Window->windowHandle(), Qt::RightButton, {}, at);
}

TEST_F(GenTrendWindowTest, TheShortcutsRunTheirActions)
{
    Window->Show();
    QApplication::setActiveWindow(Window);
    ASSERT_EQ(QApplication::activeWindow(), Window.data());
    const auto press = [this](int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QTest::keyClick(Window.data(), Qt::Key(Key), Modifiers);
    };
    Chart()->BottomAxis()->SetMinMax(10, 20);
    press(Qt::Key_PageUp);
    EXPECT_EQ(Chart()->ZoomDepth(), 1);
    EXPECT_NEAR(Chart()->BottomAxis()->Maximum() - Chart()->BottomAxis()->Minimum(), 10 / 1.05, 1e-9);
    press(Qt::Key_PageDown);
    EXPECT_EQ(Chart()->ZoomDepth(), 2);
    press(Qt::Key_Home);
    EXPECT_FALSE(Chart()->Zoomed());

    press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Series(i)->Active()) << i;
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Series(i)->Active()) << i;

    // F6 starts recording, F7 stops it, Ctrl+F6 saves the trend.
    Window->UpdateMeasValuesWithState(TPollingState(12));
    Window->Archive()->FreeSpaceQuery = [](const QString&) { return Int64(1) << 40; };
    const QString keys = Dir.filePath(QStringLiteral("keys.csv"));
    ChooseArchive(keys);
    QApplication::setActiveWindow(Window);
    // Each key's act is told on the recording's line, and so is a key whose act cannot run now (before, such a key
    // did nothing and said nothing).
    const auto line = [this] { return Window->RecordingStateLine()->text(); };
    press(Qt::Key_F7);
    EXPECT_EQ(line(), QStringLiteral("No recording runs: \"Start\" (F6) starts one."));
    press(Qt::Key_F6);
    EXPECT_TRUE(Window->Archive()->RecordingOn());
    EXPECT_EQ(line(), QStringLiteral("The recording started into the file \"%1\".").arg(keys));
    press(Qt::Key_F6);
    EXPECT_TRUE(Window->Archive()->RecordingOn());
    EXPECT_EQ(line(), QStringLiteral("The recording runs already into the file \"%1\": \"Stop\" (F7) ends it.").arg(keys));
    press(Qt::Key_F7);
    EXPECT_FALSE(Window->Archive()->RecordingOn());
    EXPECT_TRUE(line().startsWith(QStringLiteral("The recording stopped: "))) << line().toStdString();
    Dialogs.AnswerMessage(mrOk);
    press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{QStringLiteral("Trend saved successfully.\r\nSaved to the file \"%1\".").arg(keys)});
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

// The window's "Archive file:" shows the file the archive settings chose: it takes no typing, Tab passes it over
// and it looks read-only, as the recording window's file field does. Before, it took the focus and looked like a
// field to type a path into, which no start would take.
TEST_F(GenTrendWindowTest, TheArchiveFileFieldShowsTheChosenFileAndTakesNoTyping)
{
    const QString path = Dir.filePath(QStringLiteral("chosen.csv"));
    ChooseArchive(path);
    QLineEdit* edit = Window->ArchivePathEdit();
    ASSERT_EQ(edit->text(), path);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("typed.csv"));
    EXPECT_EQ(edit->text(), path);
}

// The first "Save Trend" of a window asks where to in the archive settings; their Ok saves the trend into the path
// typed or browsed there, and an Ok without a path says that nothing was saved. A file that holds something from
// before takes the trend at its end only when the user says so. The message of a save names its file.
TEST_F(GenTrendWindowTest, TheFirstSaveTrendSavesIntoThePathChosenInItsSettings)
{
    const QString saved = QStringLiteral("Trend saved successfully.\r\nSaved to the file \"%1\".");
    const auto newWindow = [this] {
        if (Window)
            Window->FreeAndNotQuestion();
        Window = Create<TTestTrendWindow>(Driver.get(), 4, 2);
        Window->Archive()->FreeSpaceQuery = [](const QString&) { return Int64(1) << 40; };
        Window->UpdateMeasValuesWithState(TPollingState(12));
        Time += 1.0 / 86400;
        Window->UpdateMeasValuesWithState(TPollingState(12));
        Window->Show();
    };
    // The settings as the user fills them: a path typed with the keys, or browsed, then Ok.
    const auto inSettings = [this](const QString& aTyped, bool aBrowse) {
        Dialogs.AnswerModal([aTyped, aBrowse](TCustomForm* Form) {
            auto* edit = Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"));
            if (aBrowse) {
                QTest::mouseClick(Form->findChild<QPushButton*>(QStringLiteral("BrowseButton")), Qt::LeftButton);
            } else {
                edit->setFocus();
                QTest::keyClicks(edit, aTyped);
            }
            QTest::mouseClick(Form->findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
            return mrNone;
        });
    };
    const auto lines = [](const QString& aPath) {
        QFile file(aPath);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("\r\n")) : -1;
    };

    // Typed.
    newWindow();
    const QString typed = Dir.filePath(QStringLiteral("typed.csv"));
    inSettings(typed, false);
    Dialogs.AnswerMessage(mrOk);
    Window->SaveTrend();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{saved.arg(typed)});
    EXPECT_EQ(lines(typed), 3) << "the header and two records";

    // Browsed.
    newWindow();
    Dialogs.Clear();
    const QString browsed = Dir.filePath(QStringLiteral("browsed.csv"));
    inSettings(QString(), true);
    Dialogs.AnswerFile(browsed);
    Dialogs.AnswerMessage(mrOk);
    Window->SaveTrend();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{saved.arg(browsed)});
    EXPECT_EQ(lines(browsed), 3);

    // No path: nothing saved, and the user is told why.
    newWindow();
    Dialogs.Clear();
    inSettings(QString(), false);
    Dialogs.AnswerMessage(mrOk);
    Window->SaveTrend();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("The trend is not saved: no file was chosen for it.")});

    // A file of before: asked first; No writes nothing, Yes adds the trend at the file's end.
    newWindow();
    Dialogs.Clear();
    QFile old(typed);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray held = old.readAll();
    old.close();
    const QString question = QStringLiteral("The file already exists!\r\n%1\r\nAdd the trend at its end?").arg(typed);
    inSettings(typed, false);
    Dialogs.AnswerMessage(mrNo);
    Window->SaveTrend();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), held);
    old.close();
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    Window->SaveTrend();
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{question, saved.arg(typed)}));
    EXPECT_EQ(lines(typed), 5) << "the file's header and records, and the new two";
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

TEST_F(GenTrendWindowTest, ArchiveFieldsFollowTheirSeriesAndTheSaveListEditsThem)
{
    // New fields take their series' active flag: the hidden SV, TV and QV are not archived.
    TDataFieldsMapping* map = Window->ArchiveSettingsForm()->Settings()->DataFieldsMap();
    ASSERT_EQ(map->Count(), 5);
    const bool active[] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(map->GetItem(i)->Active(), active[i]) << i;
    EXPECT_TRUE(Window->Archive()->BuildArchiveHeader().endsWith(QStringLiteral("PV,Current [mA]\r\n"))
                || Window->Archive()->BuildArchiveHeader().endsWith(QStringLiteral("PV;Current [mA]\r\n")))
        << Window->Archive()->BuildArchiveHeader().toStdString();

    // "Archive Save List" shows the fields; ticking one there archives it.
    int entries = 0;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* list = dynamic_cast<TArchiveListSettingsForm*>(Form);
        if (!list)
            return mrCancel;
        QListWidget* checks = list->CheckListFrame()->CheckList();
        entries = checks->count();
        checks->item(3)->setCheckState(Qt::Checked);
        return mrOk;
    });
    Window->ArchiveSaveList();
    EXPECT_EQ(entries, 5);
    EXPECT_TRUE(map->GetItem(3)->Active());
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);

    // Not while recording.
    ASSERT_NO_FATAL_FAILURE(StartRecordingIn(Dir.filePath(QStringLiteral("list.csv"))));
    Dialogs.AnswerModal(mrCancel);
    Window->ArchiveSaveList();
    EXPECT_EQ(Dialogs.PendingAnswers(), 1);
    Dialogs.Clear();
}

TEST_F(GenTrendWindowTest, ThePVAndCurrentSeriesKeepTheirLookInTheSettingsFile)
{
    const QString saved = SettingsIniFileName;
    const QString ini = Dir.filePath(QStringLiteral("tarox.ini"));
    SettingsIniFileName = ini;
    const auto pickColour = TDiagramColorBox::ColorDialog;
    TDiagramColorBox::ColorDialog = [](QWidget*, TColor& Colour) {
        Colour = clBlue;
        return true;
    };
    struct TRestore
    {
        std::function<void()> Do;
        ~TRestore() { Do(); }
    } restore{[&] {
        SettingsIniFileName = saved;
        TDiagramColorBox::ColorDialog = pickColour;
    }};

    QPointer<TTestTrendWindow> window = Create<TTestTrendWindow>(Driver.get(), 5, 2);
    TGenDiagramSettingsForm* look = window->DiagramSettingsForm();
    std::vector<Integer> ids;
    QStringList entries;
    for (const auto& item : look->SeriesItems()) {
        ids.push_back(item->SeriesIndexID);
        entries << item->TreeItem->text(0);
    }
    EXPECT_EQ(ids, (std::vector<Integer>{0, 1, 2, 3, 4}));
    EXPECT_EQ(entries.mid(0, 2), QStringList({"PV Series", "Current Series"}));

    // The user makes the PV line wider and the current blue.
    look->SeriesItems()[0]->SeriesFrameItem->Ui()->SeriesWidthSpinEdit->setValue(5);
    look->SeriesItems()[1]->SeriesFrameItem->Ui()->SeriesColorBox->PickColor();
    look->ApplyClick();
    EXPECT_EQ(window->Chart()->Series(0)->PenWidth(), 5);
    TMemIniFile file(ini);
    EXPECT_EQ(file.ReadInteger(QStringLiteral("TrendDiagram.Series_00"), QStringLiteral("Series_Width"), 0), 5);
    EXPECT_EQ(file.ReadInteger(QStringLiteral("TrendDiagram.Series_01"), QStringLiteral("Series_Color"), 0), clBlue);
    window->FreeAndNotQuestion();

    // The next trend window looks the same.
    window = Create<TTestTrendWindow>(Driver.get(), 5, 2);
    EXPECT_EQ(window->Chart()->Series(0)->PenWidth(), 5);
    EXPECT_EQ(window->Chart()->Series(1)->Color(), clBlue);
    window->FreeAndNotQuestion();
}

// At its least size the window gives every caption, value and button the room it needs, whichever panels are
// shown; the least size grows with what the panels need and comes back to the designed one when they go.
TEST_F(GenTrendWindowTest, EveryTextHasItsRoomAtTheLeastSizeWhateverPanelsShow)
{
    Window->Show();
    const std::vector<std::vector<int>> shownPanels = {{}, {0}, {1}, {2}, {3}, {0, 1}, {0, 1, 2, 3}};
    for (const std::vector<int>& panels : shownPanels) {
        for (int i = 0; i < 4; ++i)
            Window->SetPanelVisible(i, std::count(panels.begin(), panels.end(), i) > 0);
        QApplication::processEvents();
        Window->resize(Window->minimumSize());
        QApplication::processEvents();
        const std::string shown = ::testing::PrintToString(panels);
        EXPECT_EQ(Window->size(), Window->minimumSize()) << shown;
        // The chart keeps room to be read beside the panels.
        EXPECT_GE(Chart()->width(), 300) << shown;
        for (QWidget* w : Window->findChildren<QWidget*>()) {
            if (!w->isVisible()
                || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<TChart*>(w)))
                continue;
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << shown << " " << w->metaObject()->className() << " \""
                                                                << w->property("text").toString().toStdString() << "\"";
        }
    }
    // Both side panels and the chart's least width are more than the designed width holds.
    EXPECT_GT(Window->minimumWidth(), 500);
    for (int i = 0; i < 4; ++i)
        Window->SetPanelVisible(i, false);
    QApplication::processEvents();
    EXPECT_EQ(Window->minimumSize(), QSize(500, 500));
}
