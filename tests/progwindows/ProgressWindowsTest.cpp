/*
 * Drives three windows that show the progress of a longer task and compares their labels, bars,
 * geometry and results with fixed values. The device window is created on an owner form that is
 * already shown, because its placement is measured against that form. The count-down runs inside a
 * modal call, where a scripted answer moves a manual clock forward, so its seconds pass without
 * waiting. The windows share one rule: with OnAbortDevice set, cancelling only calls the handler,
 * and the window stays until the owner ends it.
 */
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/DeviceWaitingParametersForms.h"
#include "progwindows/TimerProgressForms.h"
#include "support/ScriptedDialogs.h"
#include "platform/ui/UITimers.h"

#include "platform_ui/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Each test gets a fresh owner and window. The window is created but not shown, so a test can set
// texts or the bar before its first Show.
struct DeviceHozzaferesFormTest : ::testing::Test
{
    void SetUp() override
    {
        owner = CreateOwned<TForm>(nullptr);
        owner->resize(500, 400);
        // Far enough from the origin that the windows placed outside it keep positive coordinates.
        MoveOuterTo(owner.get(), QPoint(600, 500));
        owner->Show();
        // Created with the owner form as its owner, which is what the placements refer to. The
        // fixture keeps only a plain pointer, and no test deletes the window itself.
        window = Create<TDeviceHozzaferesForm>(owner.get());
        // Lets pending show and move events run, so that geometry read by the tests is settled.
        QApplication::processEvents();
    }

    TOwnedPtr<TForm> owner;
    TDeviceHozzaferesForm* window = nullptr;
};

} // namespace

// A title or message longer than the designed window (a longer language) widens the window: nothing is cut.
TEST_F(DeviceHozzaferesFormTest, ALongTextWidensTheWindow)
{
    window->Show();
    // Taken before the long texts are set, as the width to beat.
    const int designed = window->width();
    window->SetMessageTitle(QStringLiteral("Das Gerät wird gelesen und beschrieben, bitte warten Sie einen Moment"));
    window->SetMessageStr(
        QStringLiteral("Gerät: 02 [000320], Lesen der Sweep-Steuerung und der Echokurven-Einstellungen"));
    QApplication::processEvents();
    EXPECT_GT(window->width(), designed);
    // sizeHint is the room a label needs for its text, so a label at least that wide shows all of
    // it. Checking both matters, as the window could fit one text and cut the other.
    for (QLabel* label : {window->MessageTitleLabel(), window->MessageLabel()})
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

TEST_F(DeviceHozzaferesFormTest, NinePlacementsAgainstTheOwner)
{
    EXPECT_EQ(window->OwnerFormPozSettings(), fp_Center);
    window->Show();
    QApplication::processEvents();
    const QRect o = OuterRect(owner.get());
    const int w = OuterRect(window).width();
    const int h = OuterRect(window).height();
    // Centres one rectangle on the other: an owner 500 wide and a window 300 wide give an offset
    // of 100 on each side.
    const int dx = (o.width() - w) / 2;
    const int dy = (o.height() - h) / 2;
    // Left plus width is the first column outside the owner. QRect::right() would be one less and
    // make the window overlap the owner by a pixel.
    const int right = o.left() + o.width();
    const int bottom = o.top() + o.height();
    // A single edge name puts the window outside the owner against that edge, a doubled one inside
    // along it. With the owner's top at 500 and a window 143 high, fp_Top starts at 357 and
    // fp_TopTop at 500.
    struct Case
    {
        TFormPozType poz;
        QPoint topLeft;
    } cases[] = {
        {fp_Top, {o.left() + dx, o.top() - h}},     {fp_TopTop, {o.left() + dx, o.top()}},
        {fp_Bottom, {o.left() + dx, bottom}},       {fp_BottomBottom, {o.left() + dx, bottom - h}},
        {fp_Left, {o.left() - w, o.top() + dy}},    {fp_LeftLeft, {o.left(), o.top() + dy}},
        {fp_Right, {right, o.top() + dy}},          {fp_RightRight, {right - w, o.top() + dy}},
        {fp_Center, {o.left() + dx, o.top() + dy}},
    };
    for (const Case& c : cases) {
        window->FormRepozToOwnerFormPoz(owner.get(), c.poz);
        EXPECT_EQ(OuterRect(window).topLeft(), c.topLeft) << "placement " << c.poz;
        EXPECT_EQ(OuterRect(window).size(), QSize(w, h));
    }

    // A changed setting places a shown window again; an owner that is no form leaves it where it is.
    window->SetOwnerFormPozSettings(fp_Bottom);
    EXPECT_EQ(OuterRect(window).topLeft(), QPoint(o.left() + dx, bottom));
    TOwnedPtr<TComponent> notAForm = CreateOwned<TComponent>(nullptr);
    window->FormRepozToOwnerFormPoz(notAForm.get(), fp_Center);
    EXPECT_EQ(OuterRect(window).topLeft(), QPoint(o.left() + dx, bottom));

    // The setting is changed while the window is hidden, so it has to be remembered and applied by
    // ShowInOwnerFormPoz.
    window->Close();
    EXPECT_FALSE(window->Showing());
    window->SetOwnerFormPozSettings(fp_Top);
    window->ShowInOwnerFormPoz();
    EXPECT_TRUE(window->Showing());
    EXPECT_EQ(OuterRect(window).topLeft(), QPoint(o.left() + dx, o.top() - h));
}

// Hiding the button also gives back its room: 177 with it, 143 without, 34 pixels less. The height
// is compared as an outer size, the same measure as in the placement test.
TEST_F(DeviceHozzaferesFormTest, CancelButtonDecidesTheHeight)
{
    window->Show();
    window->SetCancelAbortGombVisible(true);
    EXPECT_TRUE(window->CancelAbortGombVisible());
    EXPECT_TRUE(window->CancelGomb()->isVisible());
    EXPECT_EQ(OuterRect(window).height(), 177);
    window->SetCancelAbortGombVisible(false);
    EXPECT_FALSE(window->CancelGomb()->isVisible());
    EXPECT_EQ(OuterRect(window).height(), 143);
}

// The fixed text takes the place of exactly one later message. "Connecting" shows at once,
// "Command 1" is swallowed, and "Command 2" appears and leaves the fixed text empty.
TEST_F(DeviceHozzaferesFormTest, FixedMessageShowsForOneCycle)
{
    window->SetMessageStr(QStringLiteral("Command 0"));
    window->SetFixMessageOneCycle(QStringLiteral("Connecting"));
    window->Show();
    EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("Connecting"));
    window->SetMessageStr(QStringLiteral("Command 1"));
    EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("Connecting")) << "in place of the next message";
    window->SetMessageStr(QStringLiteral("Command 2"));
    EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("Command 2"));
    EXPECT_EQ(window->FixMessageOneCycle(), QString());

    // An empty title does not blank the label but brings back the default text.
    window->SetMessageTitle(QString());
    EXPECT_EQ(window->MessageTitleLabel()->text(), QStringLiteral("Device read / write in progress..."));
    window->SetMessageTitle(QStringLiteral("Reading parameters"));
    EXPECT_EQ(window->MessageTitleLabel()->text(), QStringLiteral("Reading parameters"));
}

TEST_F(DeviceHozzaferesFormTest, ProgressFollowsOnlyWhileTheBarIsShown)
{
    QProgressBar* bar = window->ProgressBar();
    EXPECT_TRUE(bar->isHidden()) << "hidden until asked for";
    // The maximum of 10 is taken even while the bar stays hidden. The two updates after it may
    // change the message, but must leave the bar at 0 of 10.
    window->SetProgressBarState(10, false);
    window->UpdateForm(QStringLiteral("Command 3"), 5, 20);
    window->UpdateProgressBar(30, 7);
    EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("Command 3"));
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 0);

    window->SetProgressBarState(10, true);
    window->UpdateForm(QStringLiteral("Command 4"), 5, 20);
    EXPECT_EQ(bar->maximum(), 20);
    EXPECT_EQ(bar->value(), 5);
    // Without a maximum argument the end set before, 20, stays in force.
    window->UpdateForm(QStringLiteral("Command 5"), 6);
    EXPECT_EQ(bar->value(), 6);
    window->UpdateProgressbarMax(8);
    EXPECT_EQ(bar->maximum(), 8);
    // QProgressBar ignores a value outside its range and would stay at 6, so the window has to
    // limit 12 to the maximum of 8 itself.
    window->UpdateForm(QStringLiteral("Command 6"), 12);
    EXPECT_EQ(bar->value(), 8) << "a position beyond the end shows a full bar";
    window->Show();
    EXPECT_EQ(bar->value(), 0) << "every show starts at 0";
}

TEST_F(DeviceHozzaferesFormTest, CancelAsksTheOwnerAndTheWindowStays)
{
    int aborts = 0;
    window->SetCancelAbortGombVisible(true);
    window->Show();
    window->CancelGomb()->click();
    EXPECT_EQ(window->MessageLabel()->text(), QString()) << "nobody listens: nothing happens";

    window->OnAbortDevice = [&](TObject* Sender) {
        EXPECT_EQ(Sender, window);
        ++aborts;
    };
    window->CancelGomb()->click();
    // Escape takes the same way as the button, which makes this the second abort.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(aborts, 2);
    EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("The aborting in progress"));
    EXPECT_TRUE(window->isVisible());

    // The window system's close request (Alt+F4) is ignored; the program's own Close hides it.
    window->close();
    EXPECT_TRUE(window->isVisible());
    // Close with a capital is the form's own method and really hides the window; close in lower
    // case, used above, is the QWidget slot that stands in for the window system's request.
    window->Close();
    EXPECT_FALSE(window->isVisible());
}

TEST(DeviceWaitingParameterFormTest, ShowsProgressAndPassesCancelOn)
{
    TOwnedPtr<TDeviceWaitingParameterForm> window = CreateOwned<TDeviceWaitingParameterForm>(nullptr);
    window->Show(QStringLiteral("Scanning"), QStringLiteral("Address 0"), 15);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Caption(), QStringLiteral("Scanning"));
    EXPECT_EQ(window->ScanningNetworkProgressBar()->maximum(), 15);
    window->Update(QStringLiteral("Address 3"), 3);
    // An empty text keeps the message on display and moves only the bar, so the label stays at
    // "Address 3" while the value goes to 4.
    window->Update(QString(), 4);
    EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("Address 3"));
    EXPECT_EQ(window->ScanningNetworkProgressBar()->value(), 4);

    int aborts = 0;
    window->OnAbortDevice = [&](TObject*) { ++aborts; };
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(aborts, 1);
    EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("The aborting in progress"));
    window->close();
    EXPECT_TRUE(window->isVisible()) << "Alt+F4 does not close it";
}

namespace {

// The handlers are set before any count-down starts, because the first report comes at the start
// itself and would otherwise be missed.
struct TimerProgressFormTest : ::testing::Test
{
    void SetUp() override
    {
        window = CreateOwned<TTimerProgressForm>(nullptr);
        window->OnTimerProgress = [this](TObject*, int Remaining) { progress.push_back(Remaining); };
        window->OnTimerTimout = [this](TObject*) { ++timeouts; };
    }

    // Declared before the window, so the clock and the script exist when the window is created and
    // are destroyed only after it.
    TManualTimerClock clock;
    TScriptedDialogs dialogs;
    TOwnedPtr<TTimerProgressForm> window;
    std::vector<int> progress;
    int timeouts = 0;
};

} // namespace

// The progress handler is called once at the start with 30 and then once a second down to 0, which
// makes 31 calls. The time-out handler runs once, and reaching 0 closes the window with mrOk.
TEST_F(TimerProgressFormTest, CountsDownThirtySecondsAndClosesWithOk)
{
    EXPECT_EQ(window->TimerTimeValue(), 30);
    EXPECT_FALSE(window->TimerOn());
    EXPECT_FALSE(window->CancelButtonOn());
    QStringList lines;
    dialogs.AnswerModal([&](TCustomForm*) {
        // Still empty here: the remaining time appears with the first tick, not at the start.
        lines << window->MessageLabel()->text();
        clock.Advance(1000);
        lines << window->MessageLabel()->text();
        window->close();
        EXPECT_TRUE(window->Modal()) << "Alt+F4 does not close it";
        // With the first second this makes 29, so one is left: the label reads "0:01", the bar
        // stands at 29 and the time-out must not have come yet.
        clock.Advance(28000);
        lines << window->MessageLabel()->text();
        EXPECT_EQ(window->ProgressBar()->value(), 29);
        EXPECT_EQ(timeouts, 0);
        clock.Advance(1000);
        return mrNone;
    });
    EXPECT_EQ(window->TimerStart(), mrOk);
    EXPECT_EQ(lines, (QStringList{"", "0:29", "0:01"}));
    EXPECT_EQ(progress.size(), 31u);
    EXPECT_EQ(progress.front(), 30);
    EXPECT_EQ(progress[1], 29);
    EXPECT_EQ(progress.back(), 0);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(window->TimerOn());
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

TEST_F(TimerProgressFormTest, PausedCountDownResumesWhereItStopped)
{
    window->SetTimerTimeValue(90);
    window->SetReverseProgressbarMode(true);
    QStringList lines;
    dialogs.AnswerModal([&](TCustomForm*) {
        clock.Advance(5000);
        EXPECT_EQ(window->ProgressBar()->value(), 85) << "the reversed bar empties";
        window->TimerPaused();
        EXPECT_TRUE(window->Paused());
        // Ten seconds pass during the pause and must not count, so the elapsed time stays at 5.
        clock.Advance(10000);
        EXPECT_EQ(window->ElapsedSeconds(), 5);
        // Drops the reports made so far, so the list holds only 85, sent on resuming, and 84 from
        // the next tick.
        progress.clear();
        // TimerStart has two roles: the outer call below opens the window and blocks until it
        // closes, while a call during a pause only resumes the count and returns at once.
        EXPECT_EQ(window->TimerStart(), mrNone) << "resuming does not block";
        lines << window->MessageLabel()->text();
        clock.Advance(1000);
        lines << window->MessageLabel()->text();
        window->TimerStop();
        return mrNone;
    });
    EXPECT_EQ(window->TimerStart(), mrCancel);
    // 85 seconds left read as "1:25", one minute and 25 seconds.
    EXPECT_EQ(lines, (QStringList{"1:25", "1:24"}));
    EXPECT_EQ(progress, (std::vector<int>{85, 84}));
    EXPECT_EQ(timeouts, 0);
}

// Shows the window three times: nobody listening, a listener that ends it, and Cancel switched
// off. The settings carry over from one run to the next, so the order matters.
TEST_F(TimerProgressFormTest, CancelEndsWithCancelUnlessTheOwnerListens)
{
    window->SetCancelButtonOn(true);
    window->SetMSGLabel(QStringLiteral("Waiting for the device"));
    EXPECT_FALSE(window->ShowTimerValueOn()) << "a message of its own replaces the remaining time";
    dialogs.AnswerModal([&](TCustomForm*) {
        clock.Advance(3000);
        EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("Waiting for the device"));
        // With no handler set, Escape itself ends the window, and TimerStart returns mrCancel.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        return mrNone;
    });
    EXPECT_EQ(window->TimerStart(), mrCancel);

    int aborts = 0;
    window->OnAbortDevice = [&](TObject*) { ++aborts; };
    dialogs.AnswerModal([&](TCustomForm*) {
        window->CancelGomb()->click();
        EXPECT_TRUE(window->Modal()) << "the owner ends the window";
        EXPECT_EQ(window->MessageLabel()->text(), QStringLiteral("The cancel is progressing..."));
        // The handler only counted the request. The window stays open until this call, which also
        // makes TimerStart return mrCancel.
        window->TimerStop();
        return mrNone;
    });
    EXPECT_EQ(window->TimerStart(), mrCancel);
    EXPECT_EQ(aborts, 1);

    // Escape does nothing while Cancel is off.
    window->SetCancelButtonOn(false);
    dialogs.AnswerModal([&](TCustomForm*) {
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(window->Modal());
        // Runs the full thirty seconds, so the window ends by time-out with mrOk. The handler is
        // still set, and the unchanged abort count shows that Escape never reached it.
        clock.Advance(30000);
        return mrNone;
    });
    EXPECT_EQ(window->TimerStart(), mrOk);
    EXPECT_EQ(aborts, 1);
}
