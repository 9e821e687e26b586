// A device that answers slowly, as the user meets it: every family's programming window opened on its
// simulated device while the device holds its answers back, the test letting them go one by one (a reply
// delay driven by hand, so that no test waits on the clock). Within the first answers of the window's read the
// progress window stands over the programming window with the read's progress and a Cancel the user can
// click; the Cancel ends the read, the window is usable again, nothing reached the device, and the window says
// that what it shows was not read.
#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevWindowFactory.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/parameters_frameU.h"
#include "controls/ThresholdSettingsListView.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "platform_ui/QtPrinters.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/CutSweep.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/XSession.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <ostream>

namespace SlowReadE2ETestFile {

namespace {

struct TSlowFamily
{
    const char* Name;
    const char* SimFamily;
    Cardinal DeviceId;
    // The button of a read that takes more than one answer; empty: the window's "Refresh".
    const char* ReadButton;
    // The window reads the device's settings when it opens.
    bool ReadsAtShow;
    // A cancelled read at opening closes the window, saying that the settings could not be read.
    bool ClosesWhenItsFirstReadIsCancelled;
};

void PrintTo(const TSlowFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string FamilyName(const ::testing::TestParamInfo<TSlowFamily>& Info)
{
    return Info.param.Name;
}

const QString AbortQuestion = QStringLiteral("Are you sure abort the current process?");

class SlowReadE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TSlowFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        const TSlowFamily& family = GetParam();
        Sim = AddDevice(QString::fromLatin1(family.SimFamily), 1, family.DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (THARTNetworkDeviceObject* maker = CreateMakerFamilyDevice(network, device, devID))
                return maker;
            // Another maker's device: the generic HART window.
            return Create<TDev_HartGeneric>(network, network->MyID(), devID);
        };
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
        // The device answers within the wait, however slowly: the transport never gives up on it.
        Com->SetWaitTimeout(1500);
    }
    void TearDown() override
    {
        Host.SetHolding(false);
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    TSimState SimState()
    {
        TSimState state;
        WithSims([&] { state = Sim->State(); });
        return state;
    }

    // The next request has reached the device, and its answer is held back.
    bool NextRequestHeld(int Held = 1)
    {
        return WaitFor([&] { return Host.HeldCount() >= Held; });
    }

    // The progress window stands shown over the programming window with the read's progress, and its Cancel can be
    // clicked: it is not behind the programming window's modality, nor greyed with it.
    static void ExpectProgressWithCancel(THARTGenericPrgWForm* Window, bool Steps)
    {
        TDeviceHozzaferesForm* progress = Window->DeviceHozzaferesForm();
        ASSERT_NE(progress, nullptr);
        ASSERT_TRUE(progress->isVisible()) << "no progress is shown";
        EXPECT_TRUE(progress->isWindow());
        // A read of many answers shows how far it has come; one of a single answer has no steps to show.
        if (Steps) {
            EXPECT_TRUE(progress->ProgressBar()->isVisible()) << "the read's progress";
            EXPECT_GT(progress->ProgressBar()->maximum(), 1);
            EXPECT_GE(progress->ProgressBar()->value(), 1);
        }
        QPushButton* cancel = progress->CancelGomb();
        EXPECT_TRUE(cancel->isVisible());
        EXPECT_TRUE(cancel->isEnabled()) << "Cancel is greyed";
        ASSERT_NE(progress->windowHandle(), nullptr);
        EXPECT_TRUE(progress->windowHandle()->isVisible());
        // Above the programming window: the window system keeps it over its parent.
        EXPECT_EQ(progress->windowHandle()->transientParent(), Window->windowHandle());
    }

    // The user clicks Cancel: the click goes through the window system, which passes over a window that a modal
    // one blocks. Under a window manager the click is the mouse's on the screen, where the user sees Cancel: the
    // progress must stand in front of the programming window there.
    bool ClickCancelAsTheUser(THARTGenericPrgWForm* Window)
    {
        TDeviceHozzaferesForm* progress = Window->DeviceHozzaferesForm();
        QPushButton* cancel = progress->CancelGomb();
        bool clicked = false;
        const QMetaObject::Connection seen =
            QObject::connect(cancel, &QPushButton::clicked, cancel, [&clicked] { clicked = true; });
        if (UnderWindowManager()) {
            const auto centre = [cancel] { return cancel->mapToGlobal(cancel->rect().center()); };
            EXPECT_TRUE(WaitFor([&] { return ManagedWindowAt(centre()) == progress->internalWinId(); }))
                << "the progress is not in front of the window where its Cancel is";
            EXPECT_TRUE(ClickOnScreen(centre()));
            WaitFor([&] { return clicked; });
        } else {
            const QPoint at = cancel->mapTo(progress, cancel->rect().center());
            QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QObject::disconnect(seen);
        return clicked;
    }

    // The read runs with its answers held: progress and Cancel show within its first answers; Cancel ends it
    // once the answer on its way has come, and the window is usable again with the progress gone.
    void CancelTheHeldRead(THARTGenericPrgWForm* Window, bool AtOpening = false)
    {
        ASSERT_TRUE(NextRequestHeld());
        // From its first request on, before any answer, the read shows its progress and its Cancel.
        ASSERT_TRUE(WaitFor([&] { return Window->DeviceHozzaferesForm()->isVisible(); })) << "no progress is shown";
        ASSERT_NO_FATAL_FAILURE(ExpectProgressWithCancel(Window, false));
        // A read of many answers is under way: its first answer has come.
        if (!*GetParam().ReadButton) {
            Host.ReleaseHeld();
            ASSERT_TRUE(NextRequestHeld());
        }
        QApplication::processEvents();
        ASSERT_TRUE(Net->OneDeviceCmdInProgress()) << "the read runs";
        ASSERT_NO_FATAL_FAILURE(ExpectProgressWithCancel(Window, !*GetParam().ReadButton));
        // A read of one answer has nothing left to cancel once its request is out: Cancel then asks nothing, and
        // the answer on its way ends the read as done.
        const bool oneAnswer = *GetParam().ReadButton;
        if (!oneAnswer)
            Dialogs.AnswerMessage(mrYes);
        if (AtOpening && GetParam().ClosesWhenItsFirstReadIsCancelled)
            Dialogs.AnswerMessage(mrOk);
        ASSERT_TRUE(ClickCancelAsTheUser(Window)) << "the click on Cancel did not reach it";
        // The answer on its way comes; the read stops there.
        Host.ReleaseHeld();
        ASSERT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() || Host.HeldCount() > 0; }));
        EXPECT_EQ(Host.HeldCount(), 0) << "the read went on after Cancel";
        Host.SetHolding(false);
        ASSERT_TRUE(WaitFor([&] {
            return Net->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE && Window->isEnabled()
                   && !Window->DeviceHozzaferesForm()->isVisible();
        }));
        QApplication::processEvents();
        EXPECT_EQ(Dialogs.MessageTexts().filter(AbortQuestion).size(), oneAnswer ? 0 : 1)
            << Dialogs.MessageTexts().join("\n").toStdString();
    }

    QAbstractButton* ReadButton(THARTGenericPrgWForm* Window)
    {
        const char* name = GetParam().ReadButton;
        if (!*name)
            name = "DownloadDeviceSettingsFromDeviceGomb";
        auto* button = Window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        if (!button)
            return nullptr;
        // Its page in front, as the user brings it.
        ShowPageOf(button);
        QApplication::processEvents();
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name;
        return button;
    }

    TSimHartDevice* Sim = nullptr;
    TScriptedDialogs Dialogs;
};

// The families whose window reads the device's settings when it opens.
class SlowReadAtOpeningE2ETest : public SlowReadE2ETest
{};

} // namespace

// The read that the window starts as it opens, cancelled within its first answers: nothing reaches the device,
// and the window says that its values were not read. Its Refresh then reads them.
TEST_P(SlowReadAtOpeningE2ETest, TheReadAtOpeningShowsItsProgressAndCancelEndsIt)
{
    const TSimState before = SimState();
    Host.SetHolding(true);
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        shown = true;
        auto* window = dynamic_cast<THARTGenericPrgWForm*>(Form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        EXPECT_NO_FATAL_FAILURE(CancelTheHeldRead(window, true));
        if (GetParam().ClosesWhenItsFirstReadIsCancelled) {
            EXPECT_EQ(Dialogs.MessageTexts().last(),
                      "The device's current settings, and download parameters failed!\r\nCheck the device and try "
                      "again!");
            EXPECT_NE(window->ModalResult(), mrNone) << "the window stays open";
            return mrNone;
        }
        EXPECT_FALSE(window->ValuesReadFromDevice());
        EXPECT_TRUE(window->StatusPanel(psp_DeviceStatus)->text().startsWith("Not read from the device"))
            << window->StatusPanel(psp_DeviceStatus)->text().toStdString();
        // The window is the user's again: its Refresh reads the device.
        QAbstractButton* refresh = ReadButton(window);
        if (refresh) {
            EXPECT_TRUE(refresh->isEnabled());
            QTest::mouseClick(refresh, Qt::LeftButton);
            EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && window->isEnabled(); }));
            EXPECT_TRUE(window->ValuesReadFromDevice());
        }
        return mrOk;
    });
    Device()->ShowDevProgWin();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Device()->DeviceProgWin(), nullptr);
    EXPECT_EQ(SimState(), before) << "nothing is written";
}

// The progress of a read tells how far it has come: once its first answer is in, the length it shows is the whole
// read's, not a little more than what is done (the read at opening grew with every parameter it read and always
// looked nearly done; a Refresh of the LN330, LP330 and Y310 counted no parameter and was full almost at once).
TEST_P(SlowReadAtOpeningE2ETest, TheProgressOfAReadTellsHowFarItHasCome)
{
    struct TRead
    {
        const char* Name;
        bool AtOpening;
    };
    for (const TRead& read : {TRead{"at opening", true}, TRead{"Refresh", false}}) {
        SCOPED_TRACE(read.Name);
        int length = 0;
        int done = 0;
        int requests = 0;
        // The progress once the first answer is in; the read then runs to its end.
        const auto watch = [&](THARTGenericPrgWForm* Window) {
            EXPECT_TRUE(NextRequestHeld());
            Host.ReleaseHeld();
            EXPECT_TRUE(NextRequestHeld());
            const QProgressBar* bar = Window->DeviceHozzaferesForm()->ProgressBar();
            EXPECT_TRUE(WaitFor([&] { return bar->isVisible(); }));
            length = bar->maximum();
            done = bar->value();
            Host.SetHolding(false);
            EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && Window->isEnabled(); }));
            requests = int(CommandsOf(Sim).size());
        };
        ClearCommandLogs();
        Host.SetHolding(read.AtOpening);
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* window = dynamic_cast<THARTGenericPrgWForm*>(Form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            if (read.AtOpening) {
                watch(window);
                return mrOk;
            }
            EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && window->isEnabled(); }));
            QAbstractButton* refresh = ReadButton(window);
            if (!refresh)
                return mrOk;
            ClearCommandLogs();
            Host.SetHolding(true);
            QTest::mouseClick(refresh, Qt::LeftButton);
            watch(window);
            return mrOk;
        });
        Device()->ShowDevProgWin();
        ASSERT_GT(requests, 2);
        EXPECT_GE(done, 1);
        EXPECT_LE(done, 2);
        // Every request the read sent, and the few steps of its list that send nothing.
        EXPECT_GE(length, requests) << done << "/" << length << " after the first answer";
        EXPECT_LE(length, requests + 8) << done << "/" << length << " after the first answer";
    }
}

// A read the user starts in the window, cancelled within its first answers.
TEST_P(SlowReadE2ETest, ARefreshShowsItsProgressAndCancelEndsIt)
{
    const TSimState before = SimState();
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        shown = true;
        auto* window = dynamic_cast<THARTGenericPrgWForm*>(Form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && window->isEnabled(); }));
        QAbstractButton* read = ReadButton(window);
        if (!read)
            return mrOk;
        Host.SetHolding(true);
        QTest::mouseClick(read, Qt::LeftButton);
        EXPECT_NO_FATAL_FAILURE(CancelTheHeldRead(window));
        EXPECT_TRUE(window->isEnabled());
        return mrOk;
    });
    Device()->ShowDevProgWin();
    EXPECT_TRUE(shown);
    EXPECT_EQ(SimState(), before) << "nothing is written";
}

// A Send of a changed parameter with the device's answers held back, Cancel clicked while the answer to each of its
// requests in turn is on its way. With a request of the Send still to come, the Send stops with that answer: after
// it the device gets nothing more of the Send, only the command that takes it out of its remote mode without
// keeping what it took there; the abort question comes once, the device holds what it held before, the window
// tells that the Send was cancelled and what was not written. Clicked while the answer to the last request (the
// exit that keeps what was written) is on its way, Cancel cancels nothing: the device has kept the value, and the
// Send is told as done, with no question and no box. Either way the window is the user's again, its progress gone, and
// what it tells of the parameters agrees with the device: after a cancel the list's rows say "Not written!", the
// window holds changes and its "Send" writes them; after the last answer the rows say "OK!" and nothing is left.
class SlowSendE2ETest : public SlowReadE2ETest
{
protected:
    // The Send of Count parameters, the first of Candidates that the device's list and the window have, cancelled
    // at each of its steps in turn.
    void CancelAtEachStep(const std::vector<Byte>& Candidates, size_t Count);
};

void SlowSendE2ETest::CancelAtEachStep(const std::vector<Byte>& Candidates, size_t Count)
{
    constexpr Word RemoteModeCommand = 130;
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        shown = true;
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        TDeviceHozzaferesForm* progress = window->DeviceHozzaferesForm();
        auto* send = window->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        const auto idle = [&] {
            return WaitFor([&] {
                return Net->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE && window->isEnabled()
                       && !progress->isVisible();
            });
        };
        EXPECT_TRUE(idle());
        // The parameters the device and the window both have.
        std::vector<Byte> parameters;
        for (Byte number : Candidates) {
            bool takes = false;
            WithSims([&] {
                if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                    if (const TSimQelParameter* parameter = qel->Parameter(number))
                        takes = !parameter->ReadOnly && parameter->Maximum >= 10;
            });
            if (parameters.size() < Count && takes && window->ParameterHolder()->Parameters()->GetItemByPID(number))
                parameters.push_back(number);
        }
        EXPECT_EQ(parameters.size(), Count);
        QStringList names;
        QStringList stateNames;
        for (Byte number : parameters) {
            names << QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0'));
            stateNames << QStringLiteral("P%1").arg(number, 3, 10, QLatin1Char('0'));
        }
        // Each Send writes other values; the first runs whole and counts the Send's requests.
        float value = 6.5F;
        const auto startSend = [&] {
            ClearCommandLogs();
            value += 0.25F;
            for (size_t i = 0; i < parameters.size(); ++i)
                window->ChangeParameterValueATDigit(parameters[i], 0, value + float(i) * 0.5F);
            Dialogs.AnswerMessage(mrYes);
            QTest::mouseClick(send, Qt::LeftButton);
        };
        startSend();
        EXPECT_TRUE(idle());
        const int requests = int(CommandsOf(Sim).size());
        EXPECT_GT(requests, 2);
        // The status the parameter list's rows give the parameters sent, by name.
        const auto rowStatuses = [&] {
            QStringList statuses;
            TParameters_Frame* list = window->Parameters_Frm();
            for (Byte number : parameters)
                for (int i = 0; i < list->RowCount(); ++i)
                    if (list->Row(i)->data(0, TParameters_Frame::rrParamNum).toInt() == number)
                        statuses << QStringLiteral("P%1 %2").arg(number, 2, 10, QLatin1Char('0')).arg(list->Row(i)->text(3));
            return statuses;
        };
        const auto statusesOf = [&](const QString& Status) {
            QStringList statuses;
            for (const QString& name : names)
                statuses << name + QLatin1Char(' ') + Status;
            return statuses;
        };
        // Cancel clicked while the answer to the Send's request of this step is held back.
        const auto cancelAt = [&](int step) {
            const qsizetype asked = Dialogs.MessageTexts().filter(AbortQuestion).size();
            const TSimState before = SimState();
            Host.SetHolding(true);
            startSend();
            for (int answered = 1; answered < step; ++answered) {
                ASSERT_TRUE(NextRequestHeld()) << "request " << answered;
                Host.ReleaseHeld();
            }
            ASSERT_TRUE(NextRequestHeld());
            ASSERT_TRUE(Net->OneDeviceCmdInProgress()) << "the Send ended before this step";
            const std::vector<Word> sent = CommandsOf(Sim);
            ASSERT_EQ(int(sent.size()), step);
            EXPECT_TRUE(progress->isVisible() && progress->CancelGomb()->isVisible()
                        && progress->CancelGomb()->isEnabled());
            // The last answer leaves nothing to cancel: a question or a box then finds no answer.
            const bool last = step == requests;
            if (!last) {
                Dialogs.AnswerMessage(mrYes);
                Dialogs.AnswerMessage(mrOk);
            }
            const QPoint at = progress->CancelGomb()->mapTo(progress, progress->CancelGomb()->rect().center());
            QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            Host.SetHolding(false);
            ASSERT_TRUE(idle());
            const std::vector<Word> all = CommandsOf(Sim);
            const std::vector<Word> after(all.begin() + step, all.end());
            if (last) {
                EXPECT_EQ(after, std::vector<Word>()) << "a request after the last";
                EXPECT_EQ(Dialogs.MessageTexts().filter(AbortQuestion).size(), asked) << "nothing was left to cancel";
                QStringList kept;
                for (const auto& [name, held] : SimState())
                    if (!before.count(name) || !(before.at(name) == held))
                        kept << name;
                EXPECT_EQ(kept, stateNames) << "the device keeps the values sent";
                EXPECT_EQ(window->OutcomeLine()->text(),
                          QStringLiteral("The settings were written into the device: %1 %2.")
                              .arg(names.size() == 1 ? QStringLiteral("parameter") : QStringLiteral("parameters"),
                                   names.join(QStringLiteral(", "))));
                EXPECT_TRUE(window->UnsentParameterEdits().empty());
                EXPECT_EQ(rowStatuses(), statusesOf(QStringLiteral("OK!")));
                EXPECT_FALSE(window->IsSettingsChanged());
                EXPECT_FALSE(send->isEnabled()) << "nothing is left to send";
                return;
            }
            EXPECT_LE(after.size(), 1u) << "the Send went on after Cancel";
            for (Word command : after)
                EXPECT_EQ(command, RemoteModeCommand);
            EXPECT_EQ(Dialogs.MessageTexts().filter(AbortQuestion).size(), asked + 1);
            EXPECT_EQ(CutSweep::Differences(before, SimState()), QStringList())
                << "the device kept a value of the cancelled Send";
            // The parameters whose write request had not gone out when the Send stopped are named as not sent.
            const auto written = std::count(sent.begin(), sent.end(), Word(132));
            QStringList named;
            for (qsizetype i = 0; i < names.size(); ++i)
                named << (i < written ? names[i] : names[i] + QStringLiteral(" (not sent)"));
            EXPECT_EQ(Dialogs.MessageTexts().last(),
                      "The write was not completed!\r\nThe following parameters were not written: " + named.join(", "));
            EXPECT_EQ(window->OutcomeLine()->text(),
                      "The settings were not written into the device. Cancelled. Not written: " + named.join(", ") + ".");
            EXPECT_EQ(window->UnsentParameterEdits().size(), parameters.size());
            // Not written wherever the window tells it: the list's rows, the window's changes and its "Send"; and the
            // user's way on, "Send" clicked again with nothing typed, writes every parameter of the cancelled Send.
            EXPECT_EQ(rowStatuses(), statusesOf(QStringLiteral("Not written!")));
            EXPECT_TRUE(window->IsSettingsChanged());
            ASSERT_TRUE(send->isEnabled()) << "the cancelled edits have no Send";
            const TSimState cancelled = SimState();
            Dialogs.AnswerMessage(mrYes);
            QTest::mouseClick(send, Qt::LeftButton);
            ASSERT_TRUE(idle());
            const TSimState resent = SimState();
            QStringList taken;
            for (const auto& [name, held] : resent)
                if (!cancelled.count(name) || !(cancelled.at(name) == held))
                    taken << name;
            EXPECT_EQ(taken, stateNames) << "the Send after the cancel wrote other than the parameters cancelled";
            for (size_t i = 0; i < parameters.size(); ++i)
                EXPECT_NEAR(resent.count(stateNames[qsizetype(i)]) ? resent.at(stateNames[qsizetype(i)]).Text.toDouble() : -1,
                            double(value + float(i) * 0.5F), 1e-4)
                    << names[qsizetype(i)].toStdString();
            EXPECT_TRUE(window->UnsentParameterEdits().empty());
        };
        for (int step = 1; step <= requests && !::testing::Test::HasFatalFailure(); ++step) {
            SCOPED_TRACE(step);
            cancelAt(step);
        }
        Host.SetHolding(false);
        Dialogs.AnswerMessage(mrNo);
        return mrCancel;
    });
    Device()->ShowDevProgWin();
    EXPECT_TRUE(shown);
}

TEST_P(SlowSendE2ETest, ASendCancelledAtEachOfItsStepsStopsThere)
{
    CancelAtEachStep({14}, 1);
}

// Three parameters: cancelled between two of them, the device keeps none, and all three are named and stay marked.
TEST_P(SlowSendE2ETest, ASendOfThreeParametersCancelledAtEachOfItsStepsStopsThere)
{
    CancelAtEachStep({14, 26, 27, 15, 29, 41}, 3);
}

// A table write with the device's answers held back, Cancel clicked while the answer to each of its requests in turn
// is on its way. With a request still to come, the write stops there after the question: the device keeps nothing of
// it, and the window tells it as not written and keeps the table marked to be sent. Clicked while the answer to the
// last request is on its way (the exit of the remote mode that keeps the table; the TM450's size of its level/volume
// table), Cancel cancels nothing: the device has taken the whole table, the write is told as the whole write is told,
// with no question and no box, nothing follows the last request, and no part of the table stays marked. Each table
// kind of the family's window: the linearisation table (the TM450's level/volume table), and the threshold settings
// of the Y320 family.
class SlowTableSendE2ETest : public SlowReadE2ETest
{
protected:
    enum TTableKind { tkLinearisation, tkThreshold };

    // The device holds a table of three pairs from the start.
    void GiveTheDeviceATable()
    {
        WithSims([&] {
            const std::vector<std::pair<Single, Single>> pairs{{1.0F, 10.0F}, {2.0F, 20.0F}, {3.0F, 30.0F}};
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim)) {
                tm450->Points() = pairs;
            } else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim)) {
                qel->Linearisation().Pairs.clear();
                for (const auto& [input, output] : pairs)
                    qel->Linearisation().Pairs.push_back({input, output});
            }
        });
    }
    // The page of the window's table shown, as the user finds it in the navigation tree (in the other view where
    // the first has none); its frame.
    TVMTList_Frame* ShowTable(THARTGenericPrgWForm* Window)
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        QToolButton* views = profile ? profile->ProfileModeSwitchButton() : nullptr;
        const bool two = views && views->isVisible() && views->isEnabled();
        QTreeWidget* tree = Window->NavigationTree();
        for (int pass = 0; pass < (two ? 2 : 1); ++pass) {
            if (pass > 0)
                QTest::mouseClick(views, Qt::LeftButton);
            // The tree of the view shown: the switch builds it anew.
            std::vector<QTreeWidgetItem*> nodes;
            std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* Item) {
                nodes.push_back(Item);
                for (int c = 0; c < Item->childCount(); ++c)
                    walk(Item->child(c));
            };
            for (int t = 0; t < tree->topLevelItemCount(); ++t)
                walk(tree->topLevelItem(t));
            for (QTreeWidgetItem* node : nodes) {
                tree->setCurrentItem(node);
                QApplication::processEvents();
                for (TVMTList_Frame* frame : Window->PageControl()->currentWidget()->findChildren<TVMTList_Frame*>())
                    if (frame->isVisible() && frame->VMT_TableListView()->isEnabled()
                        && frame->findChild<QPushButton*>(QStringLiteral("VMT_ElkuldGomb")))
                        return frame;
            }
        }
        return nullptr;
    }
    static QPushButton* FrameButton(QWidget* Frame, const char* Name)
    {
        return Frame->findChild<QPushButton*>(QString::fromLatin1(Name));
    }
    // The last pair of the table given another output with the pair dialog, as the user changes it; the table is
    // read first where the window has not read it.
    void EditTheTable(THARTGenericPrgWForm* Window, int Run)
    {
        TVMTList_Frame* frame = ShowTable(Window);
        ASSERT_NE(frame, nullptr);
        QTableWidget* list = frame->VMT_TableListView();
        if (list->rowCount() == 0) {
            QPushButton* get = FrameButton(frame, "VMT_LekerGomb");
            ASSERT_TRUE(get && get->isEnabled());
            QTest::mouseClick(get, Qt::LeftButton);
            ASSERT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && Window->isEnabled(); }));
        }
        ASSERT_EQ(list->rowCount(), 3);
        Dialogs.AnswerModal([Run](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            TypeOver(dialog->OutputValueSpinEdit(), QString::number(40 + Run));
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return mrNone;
        });
        QApplication::setActiveWindow(list->window());
        list->setFocus(Qt::MouseFocusReason);
        const QRect cell = list->visualRect(list->model()->index(2, TVMTList_Frame::colInput));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(Dialogs.PendingAnswers(), 0) << "no pair dialog came";
        ASSERT_TRUE(Window->IsSettingsChanged()) << "the table took no edit";
    }
    // The A/D value of the main threshold line's second point changed with the point editor, on the threshold page
    // of the Advanced view, after the page's read.
    void EditTheThreshold(THARTGenericPrgWForm* Window, int Run)
    {
        auto* y320 = dynamic_cast<TQelY320FamilyPrgWForm*>(Window);
        ASSERT_NE(y320, nullptr);
        if (QToolButton* view = y320->ProfileModeSwitchButton();
            view->isVisible() && view->text() == QLatin1String("Advanced"))
            QTest::mouseClick(view, Qt::LeftButton);
        TThresholdSettingsListView* main = y320->MainThresholdSettingsLV();
        ShowPageOf(main);
        QApplication::processEvents();
        if (Run == 0) {
            QPushButton* refresh = Window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"));
            ASSERT_TRUE(refresh && refresh->isVisible() && refresh->isEnabled());
            QTest::mouseClick(refresh, Qt::LeftButton);
            ASSERT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && Window->isEnabled(); }));
        }
        main->setFocus();
        const QRect row = main->visualRect(main->model()->index(1, 0));
        QTest::mouseClick(main->viewport(), Qt::LeftButton, {}, row.center());
        Dialogs.AnswerModal([Run](TCustomForm* Shown) {
            auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return mrCancel;
            TypeOver(editor->Fields().ADCValue, QString::number(900 + 10 * Run));
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ApplyGomb")), Qt::LeftButton);
            return mrNone;
        });
        QTest::mouseDClick(main->viewport(), Qt::LeftButton, {}, row.center());
        QApplication::processEvents();
        ASSERT_EQ(Dialogs.PendingAnswers(), 0) << "no point editor came";
        ASSERT_TRUE(Window->IsSettingsChanged()) << "the threshold settings took no edit";
    }
    QPushButton* SendButton(THARTGenericPrgWForm* Window, TTableKind Kind)
    {
        if (Kind == tkThreshold)
            return Window->findChild<QPushButton*>(QStringLiteral("SendThresholdSettingsGomb"));
        TVMTList_Frame* frame = ShowTable(Window);
        return frame ? FrameButton(frame, "VMT_ElkuldGomb") : nullptr;
    }
    // What the device holds of the table kind.
    static bool OfTheTable(const QString& Name, TTableKind Kind)
    {
        if (Kind == tkThreshold)
            return Name.startsWith(QLatin1String("Threshold "));
        return Name.startsWith(QLatin1String("Linearisation pair")) || Name.startsWith(QLatin1String("Volume table"));
    }
    // The write of the table kind run whole once, then again with Cancel clicked at each of its steps.
    void CancelAtTheLastStep(THARTGenericPrgWForm* window, TTableKind kind)
    {
        TDeviceHozzaferesForm* progress = window->DeviceHozzaferesForm();
        const auto idle = [&] {
            return WaitFor([&] {
                return Net->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE && window->isEnabled()
                       && !progress->isVisible();
            });
        };
        const auto edit = [&](int Run) {
            if (kind == tkThreshold)
                EditTheThreshold(window, Run);
            else
                EditTheTable(window, Run);
        };
        // The first write runs whole and counts the write's requests.
        ASSERT_NO_FATAL_FAILURE(edit(0));
        ClearCommandLogs();
        QPushButton* send = SendButton(window, kind);
        ASSERT_TRUE(send && send->isVisible() && send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        ASSERT_TRUE(idle());
        const int requests = int(CommandsOf(Sim).size());
        ASSERT_GT(requests, 1);
        ASSERT_FALSE(window->IsSettingsChanged());
        const QString written = window->OutcomeLine()->text();
        EXPECT_FALSE(written.contains(QLatin1String(" not "))) << written.toStdString();

        // The same write again, Cancel clicked while the answer to the request of each step in turn is held back.
        // The TM450 writes its points without a session that a cancel could drop: only its last step is tried.
        const bool session = std::string(GetParam().SimFamily) != "tm450";
        for (int step = session ? 1 : requests; step <= requests; ++step) {
            SCOPED_TRACE(step);
            ASSERT_NO_FATAL_FAILURE(edit(step));
            const TSimState before = SimState();
            const qsizetype asked = Dialogs.MessageTexts().filter(AbortQuestion).size();
            const QStringList boxes = Dialogs.MessageTexts();
            ClearCommandLogs();
            Host.SetHolding(true);
            QTest::mouseClick(send, Qt::LeftButton);
            for (int answered = 1; answered < step; ++answered) {
                ASSERT_TRUE(NextRequestHeld()) << "request " << answered;
                Host.ReleaseHeld();
            }
            ASSERT_TRUE(NextRequestHeld());
            ASSERT_TRUE(Net->OneDeviceCmdInProgress()) << "the write ended before this step";
            ASSERT_EQ(int(CommandsOf(Sim).size()), step);
            ASSERT_TRUE(progress->isVisible() && progress->CancelGomb()->isVisible()
                        && progress->CancelGomb()->isEnabled());
            const bool last = step == requests;
            if (!last)
                Dialogs.AnswerMessage(mrYes);
            const QPoint at = progress->CancelGomb()->mapTo(progress, progress->CancelGomb()->rect().center());
            QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            Host.SetHolding(false);
            ASSERT_TRUE(idle());
            if (!last) {
                // The write stops there and the device keeps nothing of it: the table stays to be sent.
                EXPECT_EQ(Dialogs.MessageTexts().filter(AbortQuestion).size(), asked + 1);
                EXPECT_EQ(CutSweep::Differences(before, SimState()), QStringList())
                    << "the device kept a part of the cancelled write";
                EXPECT_TRUE(window->IsSettingsChanged()) << "the table not written is not marked to be sent";
                const QString outcome = window->OutcomeLine()->text();
                EXPECT_TRUE(outcome.contains(QLatin1String(" not ")) && outcome.contains(QLatin1String("Cancelled")))
                    << outcome.toStdString();
                continue;
            }
            EXPECT_EQ(int(CommandsOf(Sim).size()), requests) << "a request after the last";
            EXPECT_EQ(Dialogs.MessageTexts(), boxes) << "nothing was left to cancel";
            QStringList kept;
            for (const auto& [name, held] : SimState())
                if (before.count(name) && !(before.at(name) == held))
                    kept << name;
            EXPECT_FALSE(kept.isEmpty()) << "the device keeps the table sent";
            for (const QString& name : kept)
                EXPECT_TRUE(OfTheTable(name, kind)) << name.toStdString();
            EXPECT_FALSE(window->IsSettingsChanged()) << "the table sent stays marked to be sent";
            // Told as the whole write is told.
            EXPECT_EQ(window->OutcomeLine()->text(), written);
        }
    }
};

TEST_P(SlowTableSendE2ETest, ATableWriteCancelledAtEachOfItsStepsStopsThereAndAtItsLastIsToldAsDone)
{
    const bool y320Family = GetParam().SimFamily == std::string("y320") || GetParam().SimFamily == std::string("yk320");
    std::vector<TTableKind> kinds{tkLinearisation};
    if (y320Family)
        kinds.push_back(tkThreshold);
    GiveTheDeviceATable();
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        shown = true;
        auto* window = dynamic_cast<THARTGenericPrgWForm*>(Form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress() && window->isEnabled(); }));
        for (TTableKind kind : kinds) {
            SCOPED_TRACE(kind == tkThreshold ? "threshold settings" : "linearisation table");
            EXPECT_NO_FATAL_FAILURE(CancelAtTheLastStep(window, kind));
            Host.SetHolding(false);
        }
        Dialogs.AnswerMessage(mrNo);
        return mrCancel;
    });
    Device()->ShowDevProgWin();
    EXPECT_TRUE(shown);
}

const std::vector<TSlowFamily> SlowFamilies = {
    TSlowFamily{"hart5", "hart5", 0x00A005, "ReadSensorInfoGomb", false, false},
    TSlowFamily{"hart7", "hart7", 0x00A007, "ReadSensorInfoGomb", false, false},
    TSlowFamily{"ln330", "ln330", 0x000331, "", true, false},
    TSlowFamily{"lp330", "lp330", 0x000332, "", true, false},
    TSlowFamily{"y310", "y310", 0x000310, "", true, false},
    TSlowFamily{"tm450", "tm450", 0x000451, "", true, true},
    TSlowFamily{"y320", "y320", 0x000320, "", true, false},
    TSlowFamily{"yk320", "yk320", 0x000321, "", true, false}};

std::vector<TSlowFamily> FamiliesReadingAtShow()
{
    std::vector<TSlowFamily> families;
    for (const TSlowFamily& family : SlowFamilies)
        if (family.ReadsAtShow)
            families.push_back(family);
    return families;
}

INSTANTIATE_TEST_SUITE_P(Families, SlowReadE2ETest, ::testing::ValuesIn(SlowFamilies), FamilyName);
// The families whose Send is the maker's parameter write of one window kind, each in its own remote bracket.
INSTANTIATE_TEST_SUITE_P(Families, SlowSendE2ETest,
                         ::testing::Values(SlowFamilies[2], SlowFamilies[3], SlowFamilies[4], SlowFamilies[6],
                                           SlowFamilies[7]),
                         FamilyName);
// The families whose windows write a table: the maker's.
INSTANTIATE_TEST_SUITE_P(Families, SlowTableSendE2ETest,
                         ::testing::Values(SlowFamilies[2], SlowFamilies[3], SlowFamilies[4], SlowFamilies[5],
                                           SlowFamilies[6], SlowFamilies[7]),
                         FamilyName);
// The generic HART windows read nothing when they open.
INSTANTIATE_TEST_SUITE_P(Families, SlowReadAtOpeningE2ETest, ::testing::ValuesIn(FamiliesReadingAtShow()), FamilyName);
// On a display with a real window manager, which stacks the windows as on the user's desktop: the user clicks the
// Cancel that the screen shows.
INSTANTIATE_TEST_SUITE_P(UnderX11, SlowReadE2ETest, ::testing::Values(SlowFamilies[2], SlowFamilies[5]), FamilyName);
INSTANTIATE_TEST_SUITE_P(UnderX11, SlowReadAtOpeningE2ETest, ::testing::Values(SlowFamilies[2], SlowFamilies[5]),
                         FamilyName);

} // namespace SlowReadE2ETestFile
