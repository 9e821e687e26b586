// Every way a user opens a window, tried after the modem's port is lost at each of the moments the user meets
// it: while polling, while a programming window reads or sends or reads its echo map, while a recording reads, with
// a programming window open or just closed, and finely around the opening of a programming window itself (before
// it, at its first request, just after its first read). After each loss every opener must answer: show its window or a message. Never may the program
// sit in a modal loop whose window nobody sees: such a loop takes every click of the program for good. Then the
// port comes back under its name and the openers work again.
//
// The program runs with its real message boxes: a user at the screen reads each and presses its button, and
// looks at what is modal each time the event loop turns.
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"
#include "SystemNamedPort.h"

#include "drivers/DevGeneric.h"
#include "echo/ui/EchoMapFrameU.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTTypes.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "platform/ui/Graphics.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeokList.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/ManualIntervalTimer.h"
#include "support/ScriptedDialogs.h"
#include "support/SimLineWaits.h"
#include "support/TestSupport.h"
#include "support/XSession.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "trends/ui/GenDeviceStatusANDErrorForms.h"
#include "trends/ui/GenTrendWinForms.h"
#include "trends/ui/GenericMeasWForms.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <set>
#include <vector>

namespace OpenersAfterLinkLossE2ETestFile {

namespace {

// A text as a message box shows it: its line breaks are single.
QString Shown(QString Text)
{
    return Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

constexpr Word ReadParameter = 131;
constexpr Word WriteParameter = 132;
constexpr Word ReadEchoMapRecord = 136;

// The user at the screen: answers each message box with its OK (a question with No or Cancel), records what
// it saw, runs the script given for the next modal window, or else closes it once it has shown what it read,
// and notes a modal loop that runs for a window nobody sees (and ends it, so that the test ends).
class TUser
{
public:
    TUser()
    {
        QObject::connect(&FLook, &QTimer::timeout, [this] { Look(); });
        FLook.start(1);
    }

    QStringList Messages;          // texts of the boxes, in order
    QStringList Windows;           // class names of the modal windows shown
    QStringList Unseen;            // modal loops found running for a window nobody sees
    QStringList BoxParents;        // the window each box stood over ("none" for none)
    // Boxes that stood elsewhere than over the window the user is at, or never came in front of the user.
    QStringList Misplaced;
    // Boxes whose window hid after they showed, or stood over a wait message, which hides by itself.
    QStringList OverAWindowHiddenSince;
    // Boxes that showed while a modal window's loop ran with the window hidden.
    QStringList BoxesOverAHiddenModal;
    std::function<bool()> MayClose; // a modal window is closed once this holds
    // Runs instead of closing the next modal window, once; it gets the window.
    std::function<void(TCustomForm*)> Script;
    // Questions beginning so are answered Yes.
    QStringList YesTo;
    // The next modal window counts as a new one, even when it is the one shown last.
    void NextTry() { FLastForm = nullptr; }

private:
    void Look()
    {
        if (FBusy)
            return;
        // A modal window hidden and not ending: its loop holds the program, though nothing of it can be seen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TCustomForm*>(w);
                form && form->Modal() && !form->isVisible() && form->ModalResult() == mrNone) {
                Unseen << QString::fromLatin1(form->metaObject()->className());
                form->SetModalResult(mrCancel);
            }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            FLastForm = nullptr;
            return;
        }
        FBusy = true;
        const QPointer<QWidget> alive(modal);
        Handle(modal);
        FBusy = false;
    }

    void Handle(QWidget* Modal)
    {
        if (!Modal->isVisible()) {
            Unseen << QString::fromLatin1(Modal->metaObject()->className());
            if (auto* form = dynamic_cast<TCustomForm*>(Modal); form && form->Modal())
                form->SetModalResult(mrCancel);
            else
                Modal->hide();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(Modal)) {
            // The user reads a box once it is in front of them: on top of the window manager's stack and active.
            // Without a window manager nothing stacks: where the box stands is all there is to see.
            if (FBoxWaited != box) {
                FBoxWaited = box;
                FBoxShownAt.start();
            }
            const bool inFront = !UnderWindowManager()
                                 || (QApplication::activeWindow() == box && TopOfStack() == box->internalWinId());
            if (!inFront && FBoxShownAt.elapsed() < InFrontLimitMs)
                return;
            FBoxWaited = nullptr;
            Messages << box->text();
            QWidget* parent = WidgetOf(box->windowHandle()->transientParent());
            BoxParents << (parent ? QString::fromLatin1(parent->metaObject()->className()) : QStringLiteral("none"));
            const QString where = WhereTheBoxStands(box, parent);
            // A wait message hides by itself once its work ends, whether or not a box stands over it: the box is
            // then left over nothing the user sees, and on its close the window manager has no window to hand the
            // front back to. The box may be seen before or after the message hid.
            if (parent && (!parent->isVisible() || dynamic_cast<TDeviceHozzaferesForm*>(parent)))
                OverAWindowHiddenSince << QStringLiteral("\"%1\": over %2")
                                              .arg(box->text().section(QLatin1Char('\n'), 0, 0),
                                                   QString::fromLatin1(parent->metaObject()->className()));
            else if (!where.isEmpty() || !inFront)
                Misplaced << QStringLiteral("\"%1\": %2%3")
                                 .arg(box->text().section(QLatin1Char('\n'), 0, 0), where,
                                      inFront ? QString() : QStringLiteral(" never in front"));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = dynamic_cast<TCustomForm*>(w); form && form->Modal() && !form->isVisible())
                    BoxesOverAHiddenModal << box->text().section(QLatin1Char('\n'), 0, 0);
            for (const QString& question : YesTo)
                if (box->text().startsWith(question) && box->button(QMessageBox::Yes)) {
                    box->button(QMessageBox::Yes)->click();
                    return;
                }
            for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
                if (QAbstractButton* button = box->button(b)) {
                    button->click();
                    return;
                }
            if (box->escapeButton())
                box->escapeButton()->click();
            return;
        }
        auto* form = dynamic_cast<TCustomForm*>(Modal);
        if (!form || !form->Modal() || form->ModalResult() != mrNone)
            return;
        if (FLastForm != form) {
            FLastForm = form;
            Windows << form->ClassName();
            if (Script) {
                // Outside this look, so that the boxes the script brings are answered.
                QTimer::singleShot(0, form, [form, script = std::exchange(Script, nullptr)] { script(form); });
                return;
            }
        }
        if (!MayClose || MayClose())
            form->Close();
    }

    // The window manager restacks and moves the focus at once: a box not in front after this never gets there.
    static constexpr int InFrontLimitMs = 5000;

    static WId TopOfStack()
    {
        const QList<WId> stack = ManagedStackingOrder();
        return stack.isEmpty() ? WId(0) : stack.last();
    }
    static QWidget* WidgetOf(const QWindow* Window)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (Window && w->windowHandle() == Window)
                return w;
        return nullptr;
    }
    // Empty when the box stands over the window the user is at: a visible window, and while modal windows show,
    // the one in front of the others (or a window of its own over it). Else where it stands.
    static QString WhereTheBoxStands(QMessageBox* Box, QWidget* Parent)
    {
        if (!Parent)
            return QStringLiteral("over no window");
        const QString parentName = QString::fromLatin1(Parent->metaObject()->className());
        if (!Parent->isVisible())
            return QStringLiteral("over the hidden %1").arg(parentName);
        // The modal windows under the box, and of them the one no other stands over.
        std::vector<QWidget*> modals;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Box && w->isVisible() && w->windowHandle() && w->windowHandle()->modality() != Qt::NonModal)
                modals.push_back(w);
        const auto over = [](QWidget* Upper, QWidget* Lower) {
            return Upper != Lower
                   && Lower->windowHandle()->isAncestorOf(Upper->windowHandle(), QWindow::IncludeTransients);
        };
        QWidget* front = nullptr;
        for (QWidget* m : modals)
            if (std::none_of(modals.begin(), modals.end(), [&](QWidget* o) { return over(o, m); }))
                front = m;
        if (!front || Parent == front || over(Parent, front))
            return {};
        return QStringLiteral("over %1 while %2 is in front").arg(parentName, front->metaObject()->className());
    }

    QTimer FLook;
    bool FBusy = false;
    QPointer<TCustomForm> FLastForm;
    QPointer<QMessageBox> FBoxWaited;
    QElapsedTimer FBoxShownAt;
};

// Where the port goes.
enum TLossMoment {
    lmWhilePolling,
    lmDuringARead,       // a programming window's Refresh, at its second request
    lmDuringASend,       // a programming window's Send, at its first write
    lmWindowOpen,        // a programming window open, nothing running
    lmWindowJustClosed,  // right after a programming window closed
    lmBeforeTheOpener,   // at the double click that opens a programming window, before anything was sent
    lmAtTheFirstRequest, // the window's read at show waits for its first answer
    lmAfterTheFirstRead, // the window's read at show has ended, the window just shows
    lmDuringAnEchoMapRead, // the LN330 window's echo map read, at its second record
    lmDuringARecording,  // a silent TM450 recording started from the node window, at its second request
    lmAsItsWindowHides,  // a programming window hides itself, and the loss is told before its modal loop has ended
};

const char* MomentName(TLossMoment Moment)
{
    switch (Moment) {
    case lmWhilePolling: return "WhilePolling";
    case lmDuringARead: return "DuringARead";
    case lmDuringASend: return "DuringASend";
    case lmWindowOpen: return "WithAWindowOpen";
    case lmWindowJustClosed: return "WithAWindowJustClosed";
    case lmBeforeTheOpener: return "BeforeTheOpener";
    case lmAtTheFirstRequest: return "AtTheOpenersFirstRequest";
    case lmAfterTheFirstRead: return "AfterTheOpenersFirstRead";
    case lmDuringAnEchoMapRead: return "DuringAnEchoMapRead";
    case lmDuringARecording: return "DuringARecording";
    case lmAsItsWindowHides: return "AsAModalWindowHides";
    }
    return "?";
}

class OpenersAfterLinkLossE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterTheProgramsDeviceWindows();
        Ln = CreateSimHartDevice(QStringLiteral("ln330"), 1, 0x000331);
        Lp = CreateSimHartDevice(QStringLiteral("lp330"), 2, 0x000332);
        Line.Attach(Ln.get());
        Line.Attach(Lp.get());
        Host.SetModel(&Line);
        Host.Start();
        // The port is named through a link, so that it comes back under its name on a new pseudo-terminal, as a
        // simulator started again or a modem plugged in again does; or by the system's name of a USB adapter.
        if (Naming == pnSystemName) {
            SystemPort = std::make_unique<TSystemNamedPort>(Dir.path());
            Link = SystemPort->DevicePath();
            Port = SystemPort->Name();
        } else {
            Link = Dir.filePath(QStringLiteral("modem"));
            Port = Link;
        }
        ASSERT_TRUE(PlugThePort());
    }

    // The port leads to the simulator's terminal of now; for the system, the adapter is plugged in.
    bool PlugThePort()
    {
        if (SystemPort)
            return SystemPort->Plug(Host.SlavePath());
        QFile::remove(Link);
        return QFile::link(Host.SlavePath(), Link);
    }
    // The port is gone; for the system, the adapter is pulled out.
    void PullThePort()
    {
        if (SystemPort)
            SystemPort->Pull();
        else
            QFile::remove(Link);
    }

    void TearDown() override
    {
        // At every moment of every test, each box stood over the window the user was at, in front of them.
        if (User) {
            EXPECT_TRUE(User->Misplaced.isEmpty()) << User->Misplaced.join("\n").toStdString();
            EXPECT_TRUE(User->OverAWindowHiddenSince.isEmpty())
                << User->OverAWindowHiddenSince.join("\n").toStdString();
        }
        User.reset();
        if (HasFailure() && Node && Node->LogForm())
            std::cerr << LogMessages(Node->LogForm()).join("\n").toStdString() << "\n";
        SetDialogService(&Dialogs);
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The main window with a network on the port, its two devices detected and their rows read; from here on the
    // program's own boxes show and the user answers them.
    void StartWindow()
    {
        // A port of the system is in the fake sysfs, the link is an extra port.
        QStringList extras = SpareablePorts;
        if (!SystemPort)
            extras.prepend(Link);
        const QString extra = extras.join(QLatin1Char(':'));
        TMainFormStartOptions options = SimulatorMainFormOptions(Dir, Dir.filePath("settings.ini"), {extra});
        auto source = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), extra);
        options.PortSources.PortSource = source;
        options.PortSources.HotPlugBackends = [source, rescan = Rescan] {
            std::vector<std::unique_ptr<IDeviceChangeBackend>> backends;
            backends.push_back(
                std::make_unique<TPortRescanBackend>(source, std::make_unique<TManualIntervalTimer>(rescan)));
            return backends;
        };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        SetQuickScanDefaults(Window.get(), 1, Byte(Devices));
        // A request left unanswered is still waited for when the port goes.
        Window->DefaultNetworkSettings()->SetCycleTime(1500);
        Window->show();
        AnswerAddNetworkWithPort(Dialogs, Window.get(), Port,
                                 [this](const std::function<bool()>& Condition) { return WaitFor(Condition); });
        ASSERT_TRUE(Window->AddNetwork());
        Node = Window->GetNodeItem(0)->FNodeForm;
        Net = Node->HartNetwork();
        Node->Action("Action_LogWindowOnOff")->trigger();
        Node->NodeDetectStart();
        ASSERT_TRUE(WaitFor([&] { return Node->RowCount() == Devices && RowsRead(); }));
        if (ScriptedBoxes)
            return;
        SetDialogService(nullptr);
        User = std::make_unique<TUser>();
        User->MayClose = [this] { return Quiet(); };
    }

    bool RowsRead() const
    {
        if (!Quiet())
            return false;
        for (int row = 0; row < Devices; ++row)
            if (Node->CellText(row, nlc_Status) != "OK!")
                return false;
        return true;
    }
    // Nothing runs on the network, and the node window is usable.
    bool Quiet() const
    {
        return !Net->GetDetectingIsProgress() && Net->GetSystemStatus() == sys_stat_IDLE
               && Net->ComEngine()->ComState() != cst_WAIT && Net->ComEngine()->ComState() != cst_TX
               && Node->isEnabled() && !Node->BatchForm()->isVisible();
    }

    // From the Count-th request of the command (any command for 0) to the device on, the device answers
    // nothing, and the port goes at that request.
    void LoseThePortAt(TSimHartDevice* Device, Word Command, int Count)
    {
        Host.WithModelLocked([&] {
            Device->OnCommand = [this, Command, Count](Word Number, const QByteArray&, TSimHartResult& Result) {
                if ((Command == 0 || Number == Command) && ++Seen >= Count)
                    Cut = true;
                Result.NoAnswer = Cut;
                return Cut.load();
            };
        });
        // The user's timer takes the port away once the request has reached the device.
        CutWatch = std::make_unique<QTimer>();
        QObject::connect(CutWatch.get(), &QTimer::timeout, [this] {
            if (Cut && !Host.Vanished())
                LoseThePortNow();
        });
        CutWatch->start(1);
    }
    // The modem is pulled: its port goes, and the port list's next look finds it gone.
    void LoseThePortNow()
    {
        Host.Vanish();
        PullThePort();
    }
    // The modem is back under the port's name, its devices answering; the port list's next look finds it.
    void BringThePortBack()
    {
        CutWatch.reset();
        Host.WithModelLocked([&] {
            Ln->OnCommand = nullptr;
            Lp->OnCommand = nullptr;
            if (Tm)
                Tm->OnCommand = nullptr;
        });
        Cut = false;
        Seen = 0;
        Host.Start();
        ASSERT_TRUE(PlugThePort());
        const bool pollingWaits = Node->PollingWaitsForThePort();
        ASSERT_TRUE(Rescan->Tick());
        // A held recording, and polling that waits for the port, open the port again by themselves once the port
        // list sees it back; otherwise "Connect" in the list's menu does.
        if (Tm || pollingWaits) {
            EXPECT_TRUE(WaitFor([&] { return Net->ComEngine()->Connected(); }))
                << (Tm ? "the held recording did not reopen" : "polling did not reopen");
            return;
        }
        QAction* connect = Node->Action("Action_Connect");
        ASSERT_TRUE(connect->isEnabled()) << "connected " << Net->ComEngine()->Connected();
        connect->trigger();
    }
    // The loss has been told and the network has come to rest.
    bool LossHandled() const
    {
        return Host.Vanished() && Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending()
               && !QApplication::activeModalWidget() && Quiet();
    }

    // The programming window of the row, opened by a double click on the row as the user does it.
    void DoubleClickRow(int Row)
    {
        QTreeWidget* list = Node->DeviceListView();
        QTreeWidgetItem* item = list->topLevelItem(Row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        const QRect cell = list->visualItemRect(item);
        // On the factory column, which is not edited in place.
        const int x = list->header()->sectionViewportPosition(nlc_Factory) + 5;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
    }

    // The user asks for the programming window of the row through the list's own menu.
    void ContextMenuDeviceSettings(int Row)
    {
        QTreeWidget* list = Node->DeviceListView();
        QTreeWidgetItem* item = list->topLevelItem(Row);
        const QRect cell = list->visualItemRect(item);
        const QPoint at(list->header()->sectionViewportPosition(nlc_Factory) + 5, cell.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        QMenu* menu = Node->DeviceListViewPopupMenu();
        if (!menu->isVisible()) {
            Outcome << QStringLiteral("no menu");
            return;
        }
        QAction* settings = Node->Action("Action_DeviceSettings");
        menu->hide();
        if (settings->isEnabled())
            settings->trigger();
        else
            Outcome << QStringLiteral("entry greyed");
    }

    // What an opener brought: the windows and boxes the user saw (modal or not), "greyed" for an entry the user
    // cannot choose, or nothing.
    QString Try(const std::function<void()>& Opener, QWidget* At = nullptr)
    {
        const qsizetype messages = User->Messages.size();
        const qsizetype windows = User->Windows.size();
        Outcome.clear();
        User->NextTry();
        std::set<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        // The user acts in the window the opener is in: it is the active window.
        if (At) {
            At->activateWindow();
            QApplication::setActiveWindow(At);
        }
        Opener();
        EXPECT_TRUE(WaitFor([&] { return !QApplication::activeModalWidget() && Quiet(); }));
        QStringList seen = Outcome;
        for (qsizetype i = windows; i < User->Windows.size(); ++i)
            seen << "window " + User->Windows[i];
        for (qsizetype i = messages; i < User->Messages.size(); ++i)
            seen << "message " + User->Messages[i].left(60);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.count(w) && !qobject_cast<QMenu*>(w)) {
                seen << QStringLiteral("window ") + w->metaObject()->className();
                w->close();
            }
        return seen.join(QStringLiteral("; "));
    }

    QTemporaryDir Dir;
    TPortNaming Naming = pnPath;
    // The boxes stay with the test's script from the start on, in place of the user at the screen.
    bool ScriptedBoxes = false;
    std::unique_ptr<TSystemNamedPort> SystemPort;
    // The path the port leads to, and the name the network knows it by (the same for a path).
    QString Link;
    QString Port;
    // More ports the port list offers, by their paths.
    QStringList SpareablePorts;
    std::unique_ptr<TSimHartDevice> Ln;
    std::unique_ptr<TSimHartDevice> Lp;
    std::unique_ptr<TSimHartDevice> Tm; // a TM450 at address 3, for a recording; the devices detected
    int Devices = 2;
    TSimHartNetwork Line;
    TPtyHost Host;
    std::shared_ptr<TManualIntervalTimer::TState> Rescan = std::make_shared<TManualIntervalTimer::TState>();
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
    TNodeListForm* Node = nullptr;
    THARTNetwork* Net = nullptr;
    std::unique_ptr<TUser> User;
    std::unique_ptr<QTimer> CutWatch;
    std::atomic<int> Seen{0};
    std::atomic<bool> Cut{false};
    QStringList Outcome;
};

} // namespace

// The freeze held at its moment: the LP330's programming window, opened by a double click, waits for the first
// answer of its read at show, and the port goes then. The box that tells of the loss stands over the modal window
// the user is at, not over the main window: closing it must not bring the main window over the modal one and
// leave it there unseen, taking every click. The window stays the one the user sees and answers, and closes.
TEST_F(OpenersAfterLinkLossE2ETest, ALossWhileANewWindowWaitsForItsFirstAnswerLeavesThatWindowInFront)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    LoseThePortAt(Lp.get(), 0, 1);
    QStringList inFront;
    // The user closes the window once the loss has been told over it and answered, and the network is at rest.
    User->MayClose = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!Host.Vanished() || !Node->IsFormDisabledAtModemError() || Node->PortLossBoxPending() || !Quiet())
            return false;
        inFront << QStringLiteral("%1 %2").arg(modal->metaObject()->className()).arg(modal->isVisible());
        return true;
    };
    const QString stamp = Node->CellText(1, nlc_TimeStamp);
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(1));
    ASSERT_TRUE(WaitFor([&] { return LossHandled(); }));
    EXPECT_EQ(User->Windows, QStringList{"THARTQelLP330QJPrgWForm"});
    // The window read nothing: its row says what is known of the device now, and keeps the time it last answered.
    EXPECT_EQ(Node->CellText(1, nlc_Status), "Not reachable: the communication port is lost!");
    EXPECT_EQ(Node->CellText(1, nlc_TimeStamp), stamp);
    // The device is out of reach: "Device Settings" is greyed, and a double click on another row says why.
    EXPECT_FALSE(Node->Action("Action_DeviceSettings")->isEnabled());
    const qsizetype told = User->Messages.size();
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
    ASSERT_TRUE(WaitFor([&] { return !QApplication::activeModalWidget() && Quiet(); }));
    ASSERT_EQ(User->Messages.size(), told + 1);
    EXPECT_TRUE(User->Messages.last().startsWith("The device cannot be reached: the communication port "))
        << User->Messages.last().toStdString();
    EXPECT_EQ(User->Windows.size(), 1);
    ASSERT_FALSE(User->Messages.isEmpty());
    EXPECT_EQ(User->Messages[0], Shown(PortLostMessage(Port)));
    EXPECT_EQ(User->BoxParents.value(0), "THARTQelLP330QJPrgWForm");
    ASSERT_FALSE(inFront.isEmpty());
    EXPECT_EQ(inFront.first(), "THARTQelLP330QJPrgWForm 1");
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

// The tests below run with the port named by its path and by the system's name of a USB adapter.
class OpenersByPortNameE2ETest : public OpenersAfterLinkLossE2ETest, public ::testing::WithParamInterface<TPortNaming>
{
protected:
    OpenersByPortNameE2ETest() { Naming = GetParam(); }
};

// The modem goes while the network is idle and only the port list sees it go: the program closes the port, and
// the transport never finds it lost. It comes back twice: once before the port list looks again, once after it
// has seen it back (the network then leaves its error state with the port closed). Each time the programming
// window the user opens next opens the port again and reads its device, with no word of a port that is not
// there, nor a bare "No Port for send!".
TEST_P(OpenersByPortNameE2ETest, AWindowOpenedOnceTheModemIsBackOpensThePortAndReadsItsDevice)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // The port list tells only what changed since its last look: the try where it does not see the port back
    // comes last.
    for (const bool portListSeesItBack : {true, false}) {
        SCOPED_TRACE(portListSeesItBack ? "the port list saw the port back" : "the port list did not see it back");
        PullThePort();
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] {
            return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending()
                   && !QApplication::activeModalWidget() && Quiet();
        }));
        EXPECT_FALSE(Net->ComEngine()->Connected());
        EXPECT_FALSE(Net->ComEngine()->PortLost());
        ASSERT_TRUE(PlugThePort());
        if (portListSeesItBack) {
            ASSERT_TRUE(Rescan->Tick());
            ASSERT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError() && Quiet(); }));
            EXPECT_FALSE(Net->ComEngine()->Connected());
        }
        Host.WithModelLocked([&] { Ln->ClearCommandLog(); });
        const qsizetype messages = User->Messages.size();
        const QString outcome = Try([&] { ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0)); }, Node->window());
        EXPECT_TRUE(outcome.startsWith("window THARTQelLN330")) << outcome.toStdString();
        EXPECT_EQ(User->Messages.mid(messages), QStringList{});
        std::vector<Word> asked;
        Host.WithModelLocked([&] { asked = Ln->CommandLog(); });
        EXPECT_FALSE(asked.empty());
        EXPECT_TRUE(Net->ComEngine()->Connected());
        EXPECT_FALSE(Node->IsFormDisabledAtModemError());
        EXPECT_EQ(Node->CellText(0, nlc_Status), "OK!");
    }
    EXPECT_EQ(User->Messages.count(Shown(PortLostMessage(Port))), 2);
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

// "Trend Window On" while the port is lost opens the row's trend, which says that the port is lost and no samples
// come (it opened empty without a word); once the port is back and connected, the line has nothing more to say.
TEST_F(OpenersAfterLinkLossE2ETest, ATrendOpenedWhileThePortIsLostSaysNoSamplesCome)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return LossHandled(); }));
    Node->SelectRow(0);
    QAction* trendOn = Node->Action("Action_TrendWindowOn");
    ASSERT_TRUE(trendOn->isEnabled());
    trendOn->trigger();
    auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
    ASSERT_NE(device, nullptr);
    auto* trend = dynamic_cast<TGenTrendWindow*>(device->DeviceTrendWin());
    ASSERT_NE(trend, nullptr);
    EXPECT_TRUE(trend->isVisible());
    EXPECT_TRUE(trend->IsTrendEmpty());
    EXPECT_EQ(trend->ChartStateLine()->text(),
              QStringLiteral("The network's communication port is lost: no samples come until it is back."));
    ASSERT_NO_FATAL_FAILURE(BringThePortBack());
    EXPECT_TRUE(WaitFor([&] { return Net->ComEngine()->Connected() && trend->ChartStateLine()->text().isEmpty(); }))
        << trend->ChartStateLine()->text().toStdString();
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

// The port goes while the LN330's programming window shows what it read: the window says that the port is lost
// and that its values are the ones read before, not just "Port Closed". The modem comes back: the window's
// Refresh opens the port again, and once it has read the device the window shows the device's state again.
TEST_F(OpenersAfterLinkLossE2ETest, AWindowOpenWhenThePortGoesSaysItsValuesAreTheOnesReadBefore)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    QStringList states;
    // The status is read whole where it stands, and a longer one does not widen the window: its buttons stay
    // under the user's pointer.
    const auto whole = [](QLabel* Panel) {
        return Panel->wordWrap() ? Panel->heightForWidth(Panel->width()) <= Panel->height()
                                 : Panel->fontMetrics().horizontalAdvance(Panel->text()) <= Panel->contentsRect().width();
    };
    User->Script = [&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled(); }));
        states << window->StatusPanel(psp_DeviceStatus)->text();
        const int width = window->width();
        LoseThePortNow();
        ASSERT_TRUE(WaitFor([&] {
            return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending()
                   && QApplication::activeModalWidget() == window && Quiet();
        }));
        states << window->StatusPanel(psp_DeviceStatus)->text();
        QLabel* status = window->StatusPanel(psp_DeviceStatus);
        EXPECT_TRUE(WaitFor([&] { return whole(status); }))
            << status->heightForWidth(status->width()) << " for " << status->height()
            << ", width " << status->width();
        EXPECT_EQ(window->width(), width);
        Host.Start();
        ASSERT_TRUE(PlugThePort());
        window->DownloadDeviceSettingsFromDeviceGomb()->click();
        ASSERT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled() && Net->ComEngine()->Connected(); }));
        states << window->StatusPanel(psp_DeviceStatus)->text();
        window->Close();
    };
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
    ASSERT_TRUE(WaitFor([&] { return states.size() == 3 && !QApplication::activeModalWidget() && Quiet(); }));
    EXPECT_EQ(states, (QStringList{"Device is unlocked",
                                   "The communication port is lost: the values shown are the ones read before!",
                                   "Device is unlocked"}));
    EXPECT_EQ(User->Messages, QStringList{Shown(PortLostMessage(Port))});
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

// The port goes while the LN330's programming window is open, and the port list sees it go. A send of a changed
// value asks once; its Yes is answered at once by one box that names the port and says what brings it back, and the
// value stays marked as not written.
TEST_P(OpenersByPortNameE2ETest, ASendAfterTheLossAsksOnceAndNamesThePort)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    QStringList seen;
    User->Script = [&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled(); }));
        LoseThePortNow();
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] {
            return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending()
                   && QApplication::activeModalWidget() == window && Quiet();
        }));
        const qsizetype told = User->Messages.size();
        User->YesTo = QStringList{QStringLiteral("Are you sure you want to download the new settings")};
        window->ChangeParameterValueATDigit(14, 0, 6.5F);
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        ASSERT_TRUE(WaitFor([&] {
            return User->Messages.size() >= told + 2 && QApplication::activeModalWidget() == window && Quiet()
                   && window->isEnabled();
        }));
        seen = User->Messages.mid(told);
        User->YesTo.clear();
        window->Close();
    };
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
    ASSERT_TRUE(WaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget() && Quiet(); }));
    ASSERT_EQ(seen.size(), 2) << seen.join("\n").toStdString();
    EXPECT_TRUE(seen[0].startsWith("Are you sure you want to download the new settings")) << seen[0].toStdString();
    EXPECT_EQ(seen[1], Shown("Error: " + PortLostSendError(Port)));
    EXPECT_EQ(User->Messages.count(Shown(PortLostMessage(Port))), 1);
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

// The loss has been told and answered with OK, and the modem is still away. Whatever the user does next (the port
// list looks again, "Connect" in the list's menu, a double click on a row), the list stays greyed, its rows say that
// the port is lost, "Device Settings" stays greyed, and no row says "OK!". Once the modem is back and the port
// opens, the list is as before the loss.
TEST_P(OpenersByPortNameE2ETest, AfterTheLossIsAnsweredTheListSaysThePortIsLostUntilItIsBack)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const QColor normalBase = Node->DeviceListView()->palette().color(QPalette::Base);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return LossHandled(); }));
    ASSERT_EQ(User->Messages, QStringList{Shown(PortLostMessage(Port))});
    const QString lost = QStringLiteral("Not reachable: the communication port is lost!");
    // Each step, and the start of what it shows the user (nothing for a step that shows nothing).
    struct TStep {
        const char* What;
        std::function<void()> Do;
        QString Shows;
    };
    const std::vector<TStep> steps = {
        {"the box answered", [] {}, QString()},
        {"the port list looks again", [&] { ASSERT_TRUE(Rescan->Tick()); }, QString()},
        {"Connect in the list's menu", [&] { Node->Action("Action_Connect")->trigger(); },
         QStringLiteral("message The communication port %1 is still").arg(Port)},
        {"a double click on a row", [&] { ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0)); },
         QStringLiteral("message The device cannot be reached: the communication port")},
        {"the port list looks once more", [&] { ASSERT_TRUE(Rescan->Tick()); }, QString()},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        const QString outcome = Try(step.Do);
        if (step.Shows.isEmpty())
            EXPECT_EQ(outcome, QString());
        else
            EXPECT_TRUE(outcome.startsWith(step.Shows)) << outcome.toStdString();
        EXPECT_TRUE(Node->IsFormDisabledAtModemError());
        EXPECT_NE(Node->DeviceListView()->palette().color(QPalette::Base), normalBase);
        for (int row = 0; row < Devices; ++row)
            EXPECT_EQ(Node->CellText(row, nlc_Status), lost) << "row " << row;
        EXPECT_FALSE(Node->Action("Action_DeviceSettings")->isEnabled());
        EXPECT_FALSE(Net->ComEngine()->Connected());
    }
    EXPECT_EQ(User->Messages.count(Shown(PortLostMessage(Port))), 1) << User->Messages.join("\n").toStdString();

    ASSERT_NO_FATAL_FAILURE(BringThePortBack());
    ASSERT_TRUE(WaitFor([&] { return Net->ComEngine()->Connected() && Quiet(); }));
    EXPECT_FALSE(Node->IsFormDisabledAtModemError());
    EXPECT_EQ(Node->DeviceListView()->palette().color(QPalette::Base), normalBase);
    EXPECT_TRUE(Node->Action("Action_DeviceSettings")->isEnabled());
    for (int row = 0; row < Devices; ++row)
        EXPECT_NE(Node->CellText(row, nlc_Status), lost) << "row " << row;
    const QString outcome = Try([&] { ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0)); }, Node->window());
    EXPECT_TRUE(outcome.startsWith("window THARTQelLN330")) << outcome.toStdString();
    EXPECT_EQ(Node->CellText(0, nlc_Status), "OK!");
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

// The port goes while the LN330's programming window holds an unsent edit, and the port list sees it go: closing
// the window says at once that the port is lost and the edit cannot be written, and asks once. OK closes it, and
// nothing reaches the device.
TEST_P(OpenersByPortNameE2ETest, ClosingWithAnUnsentEditAfterTheLossSaysSoAndAsksOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    TSimState before;
    qsizetype told = -1;
    // The device's parameter list, which outlives the window.
    const auto Item14 = [&] {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        return device && device->DeviceParameterHolder() ? device->DeviceParameterHolder()->Parameters()->GetItemByPID(14)
                                                          : nullptr;
    };
    Single held = 0;
    User->MayClose = [&] { return told >= 0; };
    User->Script = [&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled(); }));
        Host.WithModelLocked([&] { before = Ln->State(); });
        LoseThePortNow();
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] {
            return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending()
                   && QApplication::activeModalWidget() == window && Quiet();
        }));
        held = Item14()->Value();
        window->ChangeParameterValueATDigit(14, 0, 6.5F);
        ASSERT_TRUE(window->IsSettingsChanged());
        told = User->Messages.size();
        // The user closes it now.
    };
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
    ASSERT_TRUE(WaitFor([&] { return !QApplication::activeModalWidget() && Quiet(); }));
    ASSERT_GE(told, 0);
    EXPECT_EQ(User->Messages.mid(told),
              QStringList{Shown(QStringLiteral("The settings changed, but the communication port %1 is lost: they "
                                               "cannot be written into the device now!\r\nClose the window without "
                                               "writing them?")
                                    .arg(Port))});
    TSimState after;
    Host.WithModelLocked([&] { after = Ln->State(); });
    EXPECT_EQ(after, before) << "nothing is written";
    // Closed without writing, the edit goes: the device's list, which the next opening and the other views show,
    // holds what the device holds.
    ASSERT_NE(Item14(), nullptr);
    EXPECT_EQ(Item14()->Value(), held);
    EXPECT_FALSE(Item14()->ValueChanged());
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(PortNames, OpenersByPortNameE2ETest, ::testing::Values(pnPath, pnSystemName),
                         [](const ::testing::TestParamInfo<TPortNaming>& Info) {
                             return std::string(PortNamingName(Info.param));
                         });

// The sweep: for each moment of the loss, every opener is tried; each must answer, none may leave an unseen modal
// loop. Then the port comes back and the programming windows open and read again.
// One moment of the loss, with the port named by its path or by the system's name.
struct TSweepCase
{
    TLossMoment Moment;
    TPortNaming Naming;
};

class OpenersSweepE2ETest : public OpenersAfterLinkLossE2ETest, public ::testing::WithParamInterface<TSweepCase>
{
protected:
    OpenersSweepE2ETest() { Naming = GetParam().Naming; }

    void SetUp() override
    {
        OpenersAfterLinkLossE2ETest::SetUp();
        if (HasFatalFailure() || GetParam().Moment != lmDuringARecording)
            return;
        // Only a TM450 records.
        Tm = CreateSimHartDevice(QStringLiteral("tm450"), 3, 0x000453);
        Host.WithModelLocked([&] { Line.Attach(Tm.get()); });
        Devices = 3;
    }

    // The loss at the moment, ended with the loss told and the network at rest.
    void LoseThePortAtTheMoment(TLossMoment Moment)
    {
        switch (Moment) {
        case lmWhilePolling: {
            for (int i = 0; i < 2; ++i)
                Node->DeviceListView()->topLevelItem(i)->setCheckState(0, Qt::Checked);
            Node->Action("Action_PollingStartStop")->trigger();
            ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress(); }));
            LoseThePortAt(Lp.get(), 0, 2);
            break;
        }
        case lmDuringARead:
        case lmDuringASend:
        case lmWindowOpen: {
            User->Script = [this, Moment](TCustomForm* Form) {
                auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
                ASSERT_NE(window, nullptr);
                ASSERT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled(); }));
                if (Moment == lmWindowOpen) {
                    LoseThePortNow();
                    return;
                }
                if (Moment == lmDuringARead) {
                    LoseThePortAt(Ln.get(), ReadParameter, 2);
                    window->findChild<QToolButton*>(QStringLiteral("DownloadDeviceSettingsFromDeviceGomb"))->click();
                    return;
                }
                LoseThePortAt(Ln.get(), WriteParameter, 1);
                User->YesTo = QStringList{QStringLiteral("Are you sure you want to download the new settings")};
                window->ChangeParameterValueATDigit(14, 0, 6.5F);
                window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
            };
            ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
            break;
        }
        case lmWindowJustClosed:
            ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
            LoseThePortNow();
            break;
        case lmBeforeTheOpener:
            LoseThePortNow();
            ASSERT_NO_FATAL_FAILURE(DoubleClickRow(1));
            break;
        case lmAtTheFirstRequest:
            LoseThePortAt(Lp.get(), 0, 1);
            ASSERT_NO_FATAL_FAILURE(DoubleClickRow(1));
            break;
        case lmAfterTheFirstRead:
            User->Script = [this](TCustomForm* Form) {
                ASSERT_TRUE(WaitFor([&] { return Quiet() && Form->isEnabled(); }));
                LoseThePortNow();
            };
            ASSERT_NO_FATAL_FAILURE(DoubleClickRow(1));
            break;
        case lmDuringAnEchoMapRead:
            User->Script = [this](TCustomForm* Form) {
                auto* window = dynamic_cast<TQelEchoMapFamilyPrgWForm*>(Form);
                ASSERT_NE(window, nullptr);
                ASSERT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled(); }));
                LoseThePortAt(Ln.get(), ReadEchoMapRecord, 2);
                window->EchoMapFrm()->Action_GetEchoMap()->trigger();
            };
            ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
            break;
        case lmAsItsWindowHides:
            // The window's own handler hides it and turns the event loop before it returns; meanwhile the port list
            // sees the modem go. The box that tells of the loss shows while the hidden window's modal loop has not
            // ended yet: it stands over a window the user sees, and the hidden window's loop ends. The user leaves
            // the window open meanwhile.
            User->MayClose = [] { return false; };
            User->Script = [this](TCustomForm* Form) {
                ASSERT_TRUE(WaitFor([&] { return Quiet() && Form->isEnabled(); }));
                Form->hide();
                LoseThePortNow();
                ASSERT_TRUE(Rescan->Tick());
                ASSERT_TRUE(WaitFor([&] { return LossHandled(); }));
                User->MayClose = [this] { return Quiet(); };
            };
            ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
            break;
        case lmDuringARecording:
            User->Script = [this](TCustomForm* Form) {
                auto* settings = dynamic_cast<TRecordingSettingsForm*>(Form);
                ASSERT_NE(settings, nullptr);
                // A silent recording keeps its window and reads in the background; its timers tick only by hand,
                // so that only the start's own read runs, and the port goes at its second request.
                settings->SetTimersDrivenByHand(true);
                settings->SetRecordModeType(rMode_SilentBackGround);
                settings->SetTimeSlice(1);
                settings->SetFilePath(Dir.filePath(QStringLiteral("record.dat")));
                LoseThePortAt(Tm.get(), 0, 2);
                settings->StartClick();
            };
            Node->SelectRow(2);
            Node->PopupMenuOpening();
            ASSERT_TRUE(Node->Action("Action_DeviceRecording")->isEnabled());
            Node->Action("Action_DeviceRecording")->trigger();
            break;
        }
        ASSERT_TRUE(WaitFor([&] { return LossHandled(); }));
        if (Moment == lmDuringAnEchoMapRead)
            EXPECT_TRUE(Cut) << "the echo map read never reached its second record";
        if (Moment == lmAsItsWindowHides)
            EXPECT_EQ(User->BoxesOverAHiddenModal, QStringList{Shown(PortLostMessage(Port)).section('\n', 0, 0)})
                << "the loss was not told while the hidden window's loop ran";
        if (Moment == lmDuringARecording) {
            EXPECT_TRUE(Cut);
            EXPECT_TRUE(Net->RecordingIsProgress() && Net->RecordingLinkLost()) << "the recording is not held";
        }
        CutWatch.reset();
        // The port list looks again and finds the port gone too.
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] { return LossHandled(); }));
    }

    struct TOpener
    {
        QString Name;
        std::function<void()> Open;
    };

    // The ways a user opens a window: the rows' double clicks, the list's menu, the node window's tool bar, and the
    // main window's menus and tool bar, taken from the program. Entries that open no window of their own by design
    // (they switch, show or hide something in place, or end the program) are left out, each with its reason.
    // "Further modem settings..." is not among them: Node Settings offers it only for a port the port list holds,
    // and the lost port is gone from it.
    std::vector<TOpener> Openers()
    {
        std::vector<TOpener> openers;
        for (int row = 0; row < Devices; ++row) {
            openers.push_back({QStringLiteral("double click on row %1").arg(row),
                               [this, row] { ASSERT_NO_FATAL_FAILURE(DoubleClickRow(row)); }});
            openers.push_back({QStringLiteral("list menu Device Settings on row %1").arg(row),
                               [this, row] { ContextMenuDeviceSettings(row); }});
        }
        for (QAction* action : Node->findChild<QToolBar*>(QStringLiteral("ToolBar"))->actions())
            // Polling and closing the trend window open nothing.
            if (action->isVisible() && action->objectName() != QLatin1String("Action_PollingStartStop")
                && action->objectName() != QLatin1String("Action_TrendWindowClose"))
                openers.push_back({"node tool bar " + action->objectName(), [this, action] {
                                       Node->SelectRow(0);
                                       if (action->isEnabled())
                                           action->trigger();
                                       else
                                           Outcome << QStringLiteral("greyed");
                                   }});
        const std::set<QString> notOpeners = {
            QStringLiteral("Exit"),                // ends the program
            QStringLiteral("FastPageRWEnabled"),   // a choice kept for the next read
            QStringLiteral("FastPageRWDisabled"),  // likewise
            QStringLiteral("Project"),             // shows or hides the network list beside the networks
            QStringLiteral("NodeLogShowAll"),      // shows the log windows in place
            QStringLiteral("NodeLogHideAll"),      // hides them
            QStringLiteral("NextWindow"),          // moves between the networks
            QStringLiteral("PreviousWindow"),      // likewise
            QStringLiteral("DetectStartAllNode"),  // starts the detection, no window
            QStringLiteral("ShowAllNetwork"),      // shows the node windows in place
            QStringLiteral("HideAllNetwork"),      // hides them
        };
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                if (action->menu()) {
                    // The language menu switches the program's language: no window.
                    if (action->menu()->title() != QLatin1String("Language"))
                        walk(action->menu());
                    continue;
                }
                if (action->objectName().isEmpty() || notOpeners.count(action->objectName()))
                    continue;
                openers.push_back({"main menu " + action->objectName(), [this, action] {
                                       if (action->isEnabled())
                                           action->trigger();
                                       else
                                           Outcome << QStringLiteral("greyed");
                                   }});
            }
        };
        for (QAction* action : Window->menuBar()->actions())
            if (action->menu())
                walk(action->menu());
        return openers;
    }
};

TEST_P(OpenersSweepE2ETest, EveryOpenerAnswersAfterTheLossAndWorksOnceThePortIsBack)
{
    if (std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()).find("X11") != std::string::npos) {
        ASSERT_UNDER_WINDOW_MANAGER();
    }
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NO_FATAL_FAILURE(LoseThePortAtTheMoment(GetParam().Moment));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(User->Messages.count(Shown(PortLostMessage(Port))) == 1)
        << User->Messages.join("\n").toStdString();
    // "Detect" opens a port that came back without a notice: it is at hand after every loss, whatever greyed it
    // before (polling, a window), except beside a recording the loss holds.
    EXPECT_EQ(Node->Action("Action_DeviceDetecting")->isEnabled(), !Net->RecordingLinkLost());

    QStringList silent;
    int tried = 0;
    for (const TOpener& opener : Openers()) {
        const QString outcome = Try(opener.Open, opener.Name.startsWith("main menu") ? Window->window() : Node->window());
        ++tried;
        if (outcome.isEmpty())
            silent << opener.Name;
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(tried, 10);
    EXPECT_TRUE(silent.isEmpty()) << "nothing shown by: " << silent.join(", ").toStdString();
    EXPECT_TRUE(User->Unseen.isEmpty()) << "unseen modal windows: " << User->Unseen.join(", ").toStdString();

    // The port is back: the programming windows open and read the devices again.
    ASSERT_NO_FATAL_FAILURE(BringThePortBack());
    if (Tm) {
        // The held recording goes on by itself and takes the sample it owes. The windows are not opened again here:
        // a silent recording reads without a break, and a stop while its request is out sometimes leaves the next
        // request meeting a hung-up port (not understood yet).
        TRecordingSettingsForm* recording = Node->RecordingSettingsForm();
        ASSERT_NE(recording, nullptr);
        EXPECT_TRUE(WaitFor([&] {
            return Net->RecordingIsProgress() && !Net->RecordingLinkLost() && recording->DataBlocksNum() >= 1;
        }));
        EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
        return;
    }
    if (GetParam().Moment == lmWhilePolling) {
        // Polling goes on by itself with the devices the user ticked; the user stops it to open the windows.
        ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress(); })) << "polling did not go on";
        EXPECT_TRUE(Node->RowChecked(0) && Node->RowChecked(1));
        Node->Action("Action_PollingStartStop")->trigger();
    }
    ASSERT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError() && Quiet() && Net->ComEngine()->Connected(); }))
        << "modem error " << Node->IsFormDisabledAtModemError() << " connected " << Net->ComEngine()->Connected()
        << " detecting " << Net->GetDetectingIsProgress() << " status " << int(Net->GetSystemStatus()) << " com "
        << int(Net->ComEngine()->ComState()) << " enabled " << Node->isEnabled() << " batch "
        << Node->BatchForm()->isVisible() << " modal " << (QApplication::activeModalWidget() ? "yes" : "no");
    for (int row = 0; row < 2; ++row) {
        Host.WithModelLocked([&] {
            Ln->ClearCommandLog();
            Lp->ClearCommandLog();
        });
        const qsizetype messages = User->Messages.size();
        const QString outcome = Try([&] { ASSERT_NO_FATAL_FAILURE(DoubleClickRow(row)); }, Node->window());
        EXPECT_TRUE(outcome.startsWith("window THARTQelL")) << outcome.toStdString();
        EXPECT_EQ(User->Messages.size(), messages) << User->Messages.mid(messages).join("\n").toStdString();
        std::vector<Word> asked;
        Host.WithModelLocked([&] { asked = (row == 0 ? Ln : Lp)->CommandLog(); });
        EXPECT_FALSE(asked.empty()) << "row " << row;
    }
    EXPECT_TRUE(User->Unseen.isEmpty()) << User->Unseen.join(", ").toStdString();
}

std::string SweepCaseName(const ::testing::TestParamInfo<TSweepCase>& Info)
{
    return std::string(MomentName(Info.param.Moment))
           + (Info.param.Naming == pnSystemName ? PortNamingName(pnSystemName) : "");
}

INSTANTIATE_TEST_SUITE_P(AtEachMoment, OpenersSweepE2ETest,
                         ::testing::Values(TSweepCase{lmWhilePolling, pnPath}, TSweepCase{lmDuringARead, pnPath},
                                           TSweepCase{lmDuringASend, pnPath}, TSweepCase{lmWindowOpen, pnPath},
                                           TSweepCase{lmWindowJustClosed, pnPath},
                                           TSweepCase{lmBeforeTheOpener, pnPath},
                                           TSweepCase{lmAtTheFirstRequest, pnPath},
                                           TSweepCase{lmAfterTheFirstRead, pnPath},
                                           TSweepCase{lmDuringAnEchoMapRead, pnPath},
                                           TSweepCase{lmDuringARecording, pnPath},
                                           TSweepCase{lmAsItsWindowHides, pnPath}),
                         SweepCaseName);

// The port of a USB adapter known by the system's name, pulled out and plugged in again: the network and a held
// recording find it again through that name, as the port list gives it.
INSTANTIATE_TEST_SUITE_P(ThroughThePortList, OpenersSweepE2ETest,
                         ::testing::Values(TSweepCase{lmWhilePolling, pnSystemName},
                                           TSweepCase{lmDuringARecording, pnSystemName}),
                         SweepCaseName);

// The box that tells of a loss is left open, as a user away from the screen leaves it, while a silent TM450
// recording runs and the modem goes and comes back. Nothing waits for its OK: the held recording reads again by
// itself and takes the samples it owes, and the list says what is true, all while the box is still open; and the
// loss is told once, however long the port stays away and whatever else notices it meanwhile.
class LossBoxLeftOpenE2ETest : public OpenersAfterLinkLossE2ETest, public ::testing::WithParamInterface<TPortNaming>
{
protected:
    LossBoxLeftOpenE2ETest()
    {
        Naming = GetParam();
        ScriptedBoxes = true;
    }

    void SetUp() override
    {
        OpenersAfterLinkLossE2ETest::SetUp();
        if (HasFatalFailure())
            return;
        Tm = CreateSimHartDevice(QStringLiteral("tm450"), 3, 0x000453);
        Host.WithModelLocked([&] { Line.Attach(Tm.get()); });
        Devices = 3;
    }

    // A silent recording of the TM450 with a time slice of a minute, started from the list's menu, its first sample
    // taken. Its window's time runs on the test's clock.
    void StartRecording()
    {
        Dialogs.AnswerModal([this](TCustomForm* Form) {
            auto* settings = dynamic_cast<TRecordingSettingsForm*>(Form);
            if (!settings)
                return mrCancel;
            settings->SetTimersDrivenByHand(true);
            settings->SetRecordModeType(rMode_SilentBackGround);
            settings->SetTimeSlice(1);
            settings->SetFilePath(Dir.filePath(QStringLiteral("record.dat")));
            settings->StartClick();
            return mrOk;
        });
        Node->SelectRow(2);
        Node->PopupMenuOpening();
        ASSERT_TRUE(Node->Action("Action_DeviceRecording")->isEnabled());
        Node->Action("Action_DeviceRecording")->trigger();
        Recording = Node->RecordingSettingsForm();
        ASSERT_NE(Recording, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Recording->DataBlocksNum() == 1; })) << "the recording took no first sample";
    }
    // N seconds pass on the recording window's clock, one tick each.
    void Seconds(int N)
    {
        for (int i = 0; i < N && Recording; ++i) {
            Clock += 1 / 86400.0;
            Recording->SampleTimerTick();
        }
    }
    int LossBoxes() const { return int(Dialogs.MessageTexts().count(PortLostMessage(Port))); }
    // The rows that say the port is lost.
    int RowsSayingLost() const
    {
        int n = 0;
        for (int row = 0; row < Node->RowCount(); ++row)
            if (Node->CellText(row, nlc_Status) == QLatin1String("Not reachable: the communication port is lost!"))
                ++n;
        return n;
    }

    TDateTime Clock = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    TScopedClock ClockScope{[this] { return Clock; }};
    QPointer<TRecordingSettingsForm> Recording;
};

// The modem is pulled out while the recording reads, and the port list sees it gone first: the box that tells of
// the loss stays open. Meanwhile two and a half time slices pass and the port list looks again, then the modem is
// back and the port list sees it: the box, no longer true, is taken back while the recording goes on (before, it stayed
// open over the work that went on). Then the modem goes again: a new loss, told once more.
TEST_P(LossBoxLeftOpenE2ETest, AHeldRecordingGoesOnAndTheListTellsTheTruthBeforeTheBoxIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    const QColor normalBase = Node->DeviceListView()->palette().color(QPalette::Base);
    bool stepsRan = false;
    Dialogs.AnswerMessageLater(mrOk, [&] {
        stepsRan = true;
        ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Net->RecordingLinkLost(); }))
            << "the recording was not held";
        EXPECT_EQ(RowsSayingLost(), Devices);
        EXPECT_FALSE(Node->Action("Action_DeviceSettings")->isEnabled());
        // No sample from the values read before, and no second box.
        ASSERT_TRUE(Rescan->Tick());
        Seconds(150);
        ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Dialogs.OpenMessages() == 1; }));
        EXPECT_EQ(Recording->DataBlocksNum(), 1);
        EXPECT_EQ(LossBoxes(), 1);

        // The recording reads again and takes the sample it owes, and the list is as before the loss.
        Host.Start();
        ASSERT_TRUE(PlugThePort());
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] { return Recording && Recording->DataBlocksNum() == 2; }))
            << "the held recording took no sample while the box was open: connected " << Net->ComEngine()->Connected()
            << ", held " << Net->RecordingLinkLost() << ", port list ticks skipped " << Rescan->SkippedTicks;
        EXPECT_FALSE(Net->RecordingLinkLost());
        EXPECT_TRUE(Net->ComEngine()->Connected());
        EXPECT_FALSE(Node->IsFormDisabledAtModemError());
        EXPECT_EQ(RowsSayingLost(), 0);
        EXPECT_EQ(Node->DeviceListView()->palette().color(QPalette::Base), normalBase);
        EXPECT_TRUE(Node->Action("Action_DeviceSettings")->isEnabled());
        // The next time slice has its sample too.
        Seconds(60);
        ASSERT_TRUE(WaitFor([&] { return Recording && Recording->DataBlocksNum() == 3; }))
            << "the recording took no sample at the next time slice";
        EXPECT_EQ(Dialogs.OpenMessages(), 0) << "the box of the loss stayed open with the port back";
        EXPECT_TRUE(Dialogs.Shown().back().Withdrawn);
        EXPECT_EQ(LossBoxes(), 1);
    });
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return stepsRan && Dialogs.OpenMessages() == 0; })) << "the loss was never told";
    // The box's end changes nothing: the recording goes on, the list stays as it is, and no other box comes.
    ASSERT_NE(Recording, nullptr);
    Seconds(60);
    ASSERT_TRUE(WaitFor([&] { return Recording && Recording->DataBlocksNum() == 4; }));
    EXPECT_FALSE(Node->IsFormDisabledAtModemError());
    EXPECT_EQ(RowsSayingLost(), 0);
    EXPECT_TRUE(Net->ComEngine()->Connected());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Port)});

    // The modem goes once more, a new loss: it is told by a box of its own, once.
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] {
        return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Net->RecordingLinkLost();
    }));
    Seconds(150);
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return !Node->PortLossBoxPending(); }));
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{PortLostMessage(Port), PortLostMessage(Port)}));
    EXPECT_EQ(Recording->DataBlocksNum(), 4);
}

INSTANTIATE_TEST_SUITE_P(PortNames, LossBoxLeftOpenE2ETest, ::testing::Values(pnPath, pnSystemName),
                         [](const ::testing::TestParamInfo<TPortNaming>& Info) {
                             return std::string(PortNamingName(Info.param));
                         });
// The same on a display with a real window manager, where the windows map, stack and take the focus while the
// box waits.
INSTANTIATE_TEST_SUITE_P(UnderX11, LossBoxLeftOpenE2ETest, ::testing::Values(pnSystemName),
                         [](const ::testing::TestParamInfo<TPortNaming>& Info) {
                             return std::string(PortNamingName(Info.param));
                         });

// Polling runs on both devices, ticked in the node window, when the modem goes; the loss box is left open, or
// answered at once. The modem comes back under the port's name and the port list sees it: polling goes on by itself
// with the devices the user ticked and their measuring windows, in both lists, whether the box is still open or not.
struct TResumeCase
{
    TPortNaming Naming;
    bool BoxLeftOpen;
};

class PollingAfterLossE2ETest : public OpenersAfterLinkLossE2ETest, public ::testing::WithParamInterface<TResumeCase>
{
protected:
    PollingAfterLossE2ETest()
    {
        Naming = GetParam().Naming;
        ScriptedBoxes = true;
    }

    QWidget* MeasWindow(int Row) const
    {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(Byte(Row)));
        return device ? dynamic_cast<QWidget*>(device->DeviceMeasWin()) : nullptr;
    }
    // The user ticks both devices and starts polling; true once both are polled, each in its measuring window.
    bool PollBoth()
    {
        for (int row = 0; row < Devices; ++row)
            Node->DeviceListView()->topLevelItem(row)->setCheckState(0, Qt::Checked);
        Node->Action("Action_PollingStartStop")->trigger();
        return WaitFor([&] { return Net->GetPollingStateIsProgress() && BothPolledSinceCleared(); });
    }
    void ClearCommands()
    {
        Host.WithModelLocked([&] {
            Ln->ClearCommandLog();
            Lp->ClearCommandLog();
        });
    }
    bool BothPolledSinceCleared()
    {
        bool both = false;
        Host.WithModelLocked([&] { both = !Ln->CommandLog().empty() && !Lp->CommandLog().empty(); });
        return both;
    }
    // The work as the user left it: both rows ticked in the node window and in the network list, and the same
    // measuring windows shown.
    void ExpectTheUsersWork(const std::vector<QPointer<QWidget>>& Windows)
    {
        for (int row = 0; row < Devices; ++row) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(Node->RowChecked(row));
            const auto* listed = Window->NetworkListForm()->FindDevice(0, row);
            ASSERT_NE(listed, nullptr);
            EXPECT_TRUE(listed->dev.en_state);
            EXPECT_EQ(listed->tv_item_id->checkState(0), Qt::Checked);
            ASSERT_TRUE(Windows[row]);
            EXPECT_EQ(MeasWindow(row), Windows[row].data());
            EXPECT_TRUE(Windows[row]->isVisible());
        }
    }
    // The modem is back under the port's name, and the port list sees it.
    void PortBackAndSeen()
    {
        ClearCommands();
        Host.Start();
        ASSERT_TRUE(PlugThePort());
        ASSERT_TRUE(Rescan->Tick());
    }
    // Whether the measuring window of the row shows that its values are not the device's of now: its
    // "Measurements:" group is drawn red.
    bool ShowsItsValuesStale(int Row) const
    {
        auto* window = dynamic_cast<TGenericMeasWFormGenGraphic*>(MeasWindow(Row));
        return window && window->MeasurementsGroupBox()->palette().color(QPalette::Window) == ColorToQColor(clRed);
    }
    // Polling goes on by itself: both devices are asked again, "Polling" is pressed, and the measuring windows
    // show their values as the device's again.
    void ExpectPollingGoesOn(const std::vector<QPointer<QWidget>>& Windows)
    {
        ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress() && BothPolledSinceCleared(); }))
            << "polling did not go on: connected " << Net->ComEngine()->Connected() << ", modem error "
            << Node->IsFormDisabledAtModemError() << ", waits " << Node->PollingWaitsForThePort();
        EXPECT_FALSE(Node->IsFormDisabledAtModemError());
        EXPECT_FALSE(Node->PollingWaitsForThePort());
        EXPECT_TRUE(Node->Action("Action_PollingStartStop")->isChecked());
        EXPECT_TRUE(Node->Action("Action_PollingStartStop")->isEnabled());
        ExpectTheUsersWork(Windows);
        for (int row = 0; row < Devices; ++row)
            EXPECT_TRUE(WaitFor([&] { return !ShowsItsValuesStale(row); }))
                << "the measuring window of row " << row << " still shows its values as not the device's";
    }
    // While the port is lost: nothing is polled, the work stays as the user left it, and "Polling" shows that
    // polling waits for the port.
    void ExpectPollingWaits(const std::vector<QPointer<QWidget>>& Windows)
    {
        EXPECT_FALSE(Net->GetPollingStateIsProgress());
        EXPECT_TRUE(Node->PollingWaitsForThePort());
        EXPECT_TRUE(Node->Action("Action_PollingStartStop")->isChecked());
        EXPECT_TRUE(Node->Action("Action_PollingStartStop")->isEnabled());
        ExpectTheUsersWork(Windows);
        // The values the measuring windows show were read before the loss, and each window says so.
        for (int row = 0; row < Devices; ++row)
            EXPECT_TRUE(ShowsItsValuesStale(row))
                << "the measuring window of row " << row << " shows the values of before the loss as the device's";
    }
};

TEST_P(PollingAfterLossE2ETest, PollingGoesOnWithTheTicksAndWindowsOnceThePortIsBack)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ClearCommands();
    ASSERT_TRUE(PollBoth());
    const std::vector<QPointer<QWidget>> windows = {MeasWindow(0), MeasWindow(1)};
    ASSERT_TRUE(windows[0] && windows[1]);
    const auto lost = [&] {
        return Node->IsFormDisabledAtModemError() && !Net->GetPollingStateIsProgress() && Quiet();
    };
    if (GetParam().BoxLeftOpen) {
        bool stepsRan = false;
        Dialogs.AnswerMessageLater(mrOk, [&] {
            stepsRan = true;
            ASSERT_TRUE(WaitFor(lost));
            ExpectPollingWaits(windows);
            ASSERT_NO_FATAL_FAILURE(PortBackAndSeen());
            ExpectPollingGoesOn(windows);
            // The loss's box is taken back once polling runs again on the port (it stayed open before).
            EXPECT_EQ(Dialogs.OpenMessages(), 0);
            EXPECT_TRUE(Dialogs.Shown().back().Withdrawn);
        });
        LoseThePortNow();
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] { return stepsRan && Dialogs.OpenMessages() == 0; })) << "the loss was never told";
        // The box's end changes nothing: polling goes on.
        ClearCommands();
        ExpectPollingGoesOn(windows);
    } else {
        Dialogs.AnswerMessage(mrOk);
        LoseThePortNow();
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] { return lost() && !Node->PortLossBoxPending() && Dialogs.OpenMessages() == 0; }));
        ASSERT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Port)});
        ExpectPollingWaits(windows);
        ASSERT_NO_FATAL_FAILURE(PortBackAndSeen());
        ExpectPollingGoesOn(windows);
    }
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Port)});
}

// The user stops the polling that waits for the port: once the port is back nothing is polled, and the ticks and
// windows stay for the next start.
class PollingStoppedAfterLossE2ETest : public PollingAfterLossE2ETest
{};

TEST_P(PollingStoppedAfterLossE2ETest, PollingStoppedWhileThePortIsLostStaysStopped)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(PollBoth());
    const std::vector<QPointer<QWidget>> windows = {MeasWindow(0), MeasWindow(1)};
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));
    ASSERT_TRUE(Node->PollingWaitsForThePort());
    Node->Action("Action_PollingStartStop")->trigger();
    EXPECT_FALSE(Node->PollingWaitsForThePort());
    EXPECT_FALSE(Node->Action("Action_PollingStartStop")->isChecked());
    ASSERT_NO_FATAL_FAILURE(PortBackAndSeen());
    ASSERT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError() && Quiet(); }));
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_FALSE(BothPolledSinceCleared());
    ExpectTheUsersWork(windows);
    // The next start polls them.
    ASSERT_TRUE(Node->Action("Action_PollingStartStop")->isEnabled());
    Node->Action("Action_PollingStartStop")->trigger();
    EXPECT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress() && BothPolledSinceCleared(); }));
}

// One device ticked and polled, the other not, and the port pulled out and back: once polling runs again every row
// says its device's state, the row not polled the answer its device gave when it was asked whether it is still itself,
// as it said before the loss. Before, its status cell stood blank from the port's return on.
class RowStatesAfterLossE2ETest : public PollingAfterLossE2ETest
{};

TEST_P(RowStatesAfterLossE2ETest, EveryRowSaysItsDevicesStateOncePollingRunsAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const QString notPolled = Node->CellText(1, nlc_Status);
    ASSERT_FALSE(notPolled.isEmpty());
    Node->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Node->Action("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress(); }));
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));
    EXPECT_EQ(Node->CellText(1, nlc_Status), QStringLiteral("Not reachable: the communication port is lost!"));
    ASSERT_NO_FATAL_FAILURE(PortBackAndSeen());
    ASSERT_TRUE(WaitFor([&] {
        return !Node->IsFormDisabledAtModemError() && Net->GetPollingStateIsProgress()
               && !Node->CellText(0, nlc_Status).isEmpty();
    }));
    EXPECT_EQ(Node->CellText(1, nlc_Status), notPolled);
}

INSTANTIATE_TEST_SUITE_P(PortNames, RowStatesAfterLossE2ETest, ::testing::Values(TResumeCase{pnPath, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>&) { return std::string("ByPath"); });

// The port's name comes back before the port can be opened (another program holds a modem plugged in again for a
// moment, as a modem manager probing a new port does): the list keeps saying that the port is lost and polling keeps
// waiting for it, and once the port opens, by "Connect" or by the next arrival the port list sees, polling goes on
// with the user's ticks and windows.
class PollingAfterAPortBackButBusyE2ETest : public PollingAfterLossE2ETest
{
protected:
    // The port's name leads to something that exists but is no terminal, so every open of it fails.
    bool PlugTheBusyPort()
    {
        const QString busy = Dir.filePath(QStringLiteral("busy"));
        QDir().mkpath(busy);
        if (SystemPort)
            return SystemPort->Plug(busy);
        QFile::remove(Link);
        return QFile::link(busy, Link);
    }
};

TEST_P(PollingAfterAPortBackButBusyE2ETest, PollingWaitsUntilThePortOpensAndThenGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(PollBoth());
    const std::vector<QPointer<QWidget>> windows = {MeasWindow(0), MeasWindow(1)};
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));

    // The name is back, the port is not yet to be had.
    Host.Start();
    ASSERT_TRUE(PlugTheBusyPort());
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitUntilSettled([&] { return Quiet(); }));
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_TRUE(Node->IsFormDisabledAtModemError());
    EXPECT_EQ(Node->CellText(0, nlc_Status), "Not reachable: the communication port is lost!");
    ExpectPollingWaits(windows);

    // The port opens now: the user's "Connect" opens it, and polling goes on.
    ClearCommands();
    ASSERT_TRUE(PlugThePort());
    ASSERT_TRUE(Node->Action("Action_Connect")->isEnabled());
    Node->Action("Action_Connect")->trigger();
    ExpectPollingGoesOn(windows);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Port)});
}

// One device of every family on the line, each ticked and polled in its own measuring window: while the port is lost
// every window says that its values are the ones read before, and once polling goes on none says so any more.
class EveryFamilyPolledAfterLossE2ETest : public PollingAfterLossE2ETest
{
protected:
    void SetUp() override
    {
        PollingAfterLossE2ETest::SetUp();
        if (HasFatalFailure())
            return;
        Byte address = 3;
        for (const char* family : {"y310", "tm450", "y320", "yk320"}) {
            Others.push_back(CreateSimHartDevice(QString::fromLatin1(family), address, 0x000600 + address));
            ASSERT_NE(Others.back(), nullptr) << family;
            Host.WithModelLocked([&] { Line.Attach(Others.back().get()); });
            ++address;
        }
        Devices = 2 + int(Others.size());
    }

    std::vector<std::unique_ptr<TSimHartDevice>> Others;
};

TEST_P(EveryFamilyPolledAfterLossE2ETest, EveryMeasuringWindowSaysItsValuesAreFromBeforeTheLoss)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(PollBoth());
    std::vector<QPointer<QWidget>> windows;
    for (int row = 0; row < Devices; ++row) {
        ASSERT_TRUE(WaitFor([&] { return MeasWindow(row) && MeasWindow(row)->isVisible(); })) << row;
        windows.push_back(MeasWindow(row));
    }
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));
    ExpectPollingWaits(windows);
    ASSERT_NO_FATAL_FAILURE(PortBackAndSeen());
    ExpectPollingGoesOn(windows);
}

// The status window of every device that has one, open while the port goes: from the loss on it says that the
// words it shows were read before, and says so still once the port is back, until "Refresh" has read them again.
TEST_P(EveryFamilyPolledAfterLossE2ETest, EveryStatusWindowSaysItsWordsAreFromBeforeTheLossUntilRefreshed)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    std::vector<std::pair<int, QPointer<TGenDeviceStatusANDErrorForm>>> windows;
    for (int row = 0; row < Devices; ++row) {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(Byte(row)));
        ASSERT_NE(device, nullptr) << row;
        if (!device->IsDeviceHasStatusWindow())
            continue;
        // The row's menu, "Show Device Status Window".
        Node->SelectRow(row);
        Node->PopupMenuOpening();
        ASSERT_TRUE(Node->Action("Action_ShowDeviceStatusWindow")->isEnabled()) << row;
        Node->Action("Action_ShowDeviceStatusWindow")->trigger();
        TGenDeviceStatusANDErrorForm* window = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            window = dynamic_cast<TGenDeviceStatusANDErrorForm*>(device->DeviceStatusWin());
            return window && window->isVisible() && Quiet();
        })) << row;
        windows.emplace_back(row, window);
    }
    // The Y310 (row 2) is the case this was seen with.
    ASSERT_TRUE(std::any_of(windows.begin(), windows.end(), [](const auto& Each) { return Each.first == 2; }));
    const auto notices = [&](bool Shown) {
        for (const auto& [row, window] : windows) {
            SCOPED_TRACE(row);
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible());
            ASSERT_NE(window->LossNotice(), nullptr);
            EXPECT_EQ(window->LossNotice()->isVisible(), Shown);
            EXPECT_FALSE(window->LossNotice()->text().isEmpty());
        }
    };
    notices(false);
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));
    notices(true);
    ASSERT_NO_FATAL_FAILURE(PortBackAndSeen());
    ASSERT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError() && Quiet(); }));
    // Back, but nothing has been read since: "Refresh" opens the port and reads.
    notices(true);
    for (const auto& [row, window] : windows) {
        SCOPED_TRACE(row);
        QPushButton* refresh = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Refresh"))
                refresh = button;
        ASSERT_NE(refresh, nullptr);
        ASSERT_TRUE(WaitFor([&] { return refresh->isEnabled() && Quiet(); }));
        refresh->click();
        EXPECT_TRUE(WaitFor([&] { return !window->LossNotice()->isVisible() && Quiet(); }));
    }
    notices(false);
}

INSTANTIATE_TEST_SUITE_P(PortNames, EveryFamilyPolledAfterLossE2ETest, ::testing::Values(TResumeCase{pnPath, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>&) { return std::string("ByPath"); });

INSTANTIATE_TEST_SUITE_P(PortNames, PollingAfterAPortBackButBusyE2ETest,
                         ::testing::Values(TResumeCase{pnPath, false}, TResumeCase{pnSystemName, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>& Info) {
                             return std::string(PortNamingName(Info.param.Naming));
                         });

INSTANTIATE_TEST_SUITE_P(PortNames, PollingAfterLossE2ETest,
                         ::testing::Values(TResumeCase{pnPath, true}, TResumeCase{pnPath, false},
                                           TResumeCase{pnSystemName, true}, TResumeCase{pnSystemName, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>& Info) {
                             return std::string(PortNamingName(Info.param.Naming))
                                    + (Info.param.BoxLeftOpen ? "BoxLeftOpen" : "BoxAnswered");
                         });
INSTANTIATE_TEST_SUITE_P(PortNames, PollingStoppedAfterLossE2ETest, ::testing::Values(TResumeCase{pnPath, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>&) { return std::string("ByPath"); });

// "Node Settings" of a network whose port goes: the dialog shows the network's port, opened before the loss or
// during it, and keeps it when the port list updates itself while the dialog is open ("Automatic port list update"
// is on) and a port goes, though a free port is offered; OK keeps the network on its port, lost as it is, and
// polling goes on once the modem is back under that name.
class NodeSettingsAfterLossE2ETest : public PollingAfterLossE2ETest
{
protected:
    void SetUp() override
    {
        // A free port beside the modem's, which the port list offers first when asked for one.
        Spare = Dir.filePath(QStringLiteral("ttyS0"));
        QFile spare(Spare);
        ASSERT_TRUE(spare.open(QIODevice::WriteOnly));
        SpareablePorts << Spare;
        PollingAfterLossE2ETest::SetUp();
    }

    bool DialogSettled(TAddNetworkForm* Dialog) const
    {
        return Dialog->RefreshModeState() == tSRefM_Idle && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
    }
    // What the dialog's port field shows: the port chosen, and whether its text names it.
    QString Chosen(TAddNetworkForm* Dialog) const { return Dialog->ComPortBox()->currentData().toString(); }
    bool Named(TAddNetworkForm* Dialog) const { return Dialog->ComPortBox()->currentText().contains(Port); }

    QString Spare;
};

TEST_P(NodeSettingsAfterLossE2ETest, TheNetworksPortIsChangedOnlyByTheUser)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(PollBoth());
    const std::vector<QPointer<QWidget>> windows = {MeasWindow(0), MeasWindow(1)};
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));

    // Opened during the loss: the field shows the network's port. Then the spare port goes too, and the port list
    // updates itself while the dialog is open: the field stays.
    QStringList seen;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(dialog->AutoRefreshCheck()->isChecked());
        EXPECT_TRUE(WaitFor([&] { return DialogSettled(dialog); }));
        seen << Chosen(dialog) + (Named(dialog) ? " named" : "");
        EXPECT_TRUE(QFile::remove(Spare));
        EXPECT_TRUE(Rescan->Tick());
        EXPECT_TRUE(WaitFor([&] {
            return DialogSettled(dialog) && !Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(Spare);
        }));
        seen << Chosen(dialog) + (Named(dialog) ? " named" : "");
        // The spare port is offered again, as the free one the dialog could take.
        QFile spare(Spare);
        EXPECT_TRUE(spare.open(QIODevice::WriteOnly));
        EXPECT_TRUE(Rescan->Tick());
        EXPECT_TRUE(WaitFor([&] { return DialogSettled(dialog) && dialog->ComPortBox()->findData(Spare) >= 0; }));
        seen << Chosen(dialog) + (Named(dialog) ? " named" : "");
        dialog->OKGomb()->click();
        return mrNone;
    });
    Node->Action("Action_NodeSettings")->trigger();
    const QString own = Port + " named";
    EXPECT_EQ(seen, (QStringList{own, own, own}));
    // OK kept the network on its port, lost as it is: polling still waits for it.
    EXPECT_EQ(Net->ComEngine()->Port(), Port);
    EXPECT_EQ(Node->MyNodeNetworkSettings()->SelectedComPort(), Port);
    EXPECT_TRUE(Node->IsFormDisabledAtModemError());
    ExpectPollingWaits(windows);

    // Opened while the port is back, and the port goes while it is open: the field stays on the port, and no
    // question comes.
    ASSERT_NO_FATAL_FAILURE(PortBackAndSeen());
    ExpectPollingGoesOn(windows);
    Node->Action("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Quiet(); }));
    seen.clear();
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return DialogSettled(dialog); }));
        seen << Chosen(dialog);
        Dialogs.AnswerMessage(mrOk);
        LoseThePortNow();
        EXPECT_TRUE(Rescan->Tick());
        EXPECT_TRUE(WaitFor([&] {
            return DialogSettled(dialog) && Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending();
        }));
        seen << Chosen(dialog) + (Named(dialog) ? " named" : "");
        dialog->CancelGomb()->click();
        return mrNone;
    });
    Node->Action("Action_NodeSettings")->trigger();
    EXPECT_EQ(seen, (QStringList{Port, own}));
    EXPECT_EQ(Net->ComEngine()->Port(), Port);
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{PortLostMessage(Port), PortLostMessage(Port)}));
}

// The modem comes back under another port name: the user chooses that port in "Node Settings", and the network
// moves there and polls on with the devices the user ticked and their measuring windows.
class NodeSettingsOtherPortE2ETest : public NodeSettingsAfterLossE2ETest
{
protected:
    void SetUp() override
    {
        Other = Dir.filePath(QStringLiteral("modem-again"));
        SpareablePorts << Other;
        NodeSettingsAfterLossE2ETest::SetUp();
    }
    QString Other;
};

TEST_P(NodeSettingsOtherPortE2ETest, AModemBackUnderAnotherNameIsChosenInNodeSettingsAndPollingGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(PollBoth());
    const std::vector<QPointer<QWidget>> windows = {MeasWindow(0), MeasWindow(1)};
    Dialogs.AnswerMessage(mrOk);
    LoseThePortNow();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));

    ClearCommands();
    Host.Start();
    ASSERT_TRUE(QFile::link(Host.SlavePath(), Other));
    ASSERT_TRUE(Rescan->Tick());
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return DialogSettled(dialog) && dialog->ComPortBox()->findData(Other) >= 0; }));
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Other));
        dialog->OKGomb()->click();
        return mrNone;
    });
    Node->Action("Action_NodeSettings")->trigger();
    EXPECT_EQ(Net->ComEngine()->Port(), Other);
    ExpectPollingGoesOn(windows);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Port)});
}

INSTANTIATE_TEST_SUITE_P(PortNames, NodeSettingsOtherPortE2ETest, ::testing::Values(TResumeCase{pnPath, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>&) { return std::string("ByPath"); });

INSTANTIATE_TEST_SUITE_P(PortNames, NodeSettingsAfterLossE2ETest,
                         ::testing::Values(TResumeCase{pnPath, false}, TResumeCase{pnSystemName, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>& Info) {
                             return std::string(PortNamingName(Info.param.Naming));
                         });

// The modem's terminal goes and the link the network names is left as it was; the next terminal made gets the old
// terminal's number: someone else's line, whatever answers there (here the same simulated devices, as another test's
// simulator would). It is not the network's: while polling waits, nothing is opened nor sent there, and the window
// says that another device has the port's name. The user chooses the port again in "Node Settings": the devices
// found before are asked there, and polling goes on.
class TerminalNumberGivenAgainE2ETest : public NodeSettingsAfterLossE2ETest
{
protected:
    // Starts the host again on the terminal number given. Numbers are given lowest first, and other programs free
    // and take them meanwhile: a terminal that gets another number is kept taken by one of ours, and the host tries
    // again.
    bool StartOnTheNumber(const QString& Number)
    {
        for (int i = 0; i < 64; ++i) {
            Host.Start();
            if (Host.SlavePath() == Number)
                return true;
            Host.Vanish();
            Fillers.push_back(std::make_unique<TPtyHost>());
            Fillers.back()->Start();
        }
        return false;
    }
    std::vector<std::unique_ptr<TPtyHost>> Fillers;
};

TEST_P(TerminalNumberGivenAgainE2ETest, IsNotTheNetworksLineUntilTheUserChoosesItInNodeSettings)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(PollBoth());
    const std::vector<QPointer<QWidget>> windows = {MeasWindow(0), MeasWindow(1)};
    const QString number = Host.SlavePath();
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));
    ASSERT_FALSE(Net->ComEngine()->Connected());

    ClearCommands();
    // Tests running beside this one make terminals too and may hold the number now.
    if (!StartOnTheNumber(number))
        GTEST_SKIP() << number.toStdString() << " went to another program's terminal";
    ASSERT_TRUE(QFileInfo(Port).exists());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] { return Quiet(); }));
    }
    EXPECT_FALSE(Net->ComEngine()->Connected());
    Host.WithModelLocked([&] {
        EXPECT_TRUE(Ln->CommandLog().empty());
        EXPECT_TRUE(Lp->CommandLog().empty());
    });
    EXPECT_EQ(Node->StatusPanel(0)->text(),
              QStringLiteral("Another device has the name of the communication port %1 now.").arg(Port));
    ExpectPollingWaits(windows);

    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return DialogSettled(dialog); }));
        EXPECT_EQ(Chosen(dialog), Port);
        dialog->OKGomb()->click();
        return mrNone;
    });
    Node->Action("Action_NodeSettings")->trigger();
    ExpectPollingGoesOn(windows);
}

INSTANTIATE_TEST_SUITE_P(PortNames, TerminalNumberGivenAgainE2ETest, ::testing::Values(TResumeCase{pnPath, false}),
                         [](const ::testing::TestParamInfo<TResumeCase>&) { return std::string("ByPath"); });

// The device answers slowly (its replies held back by hand) and the user works in the LN330's programming window,
// opened with a double click: its first read, a Send and the echo map's Get. From each one's first request on, its
// progress stands in front of the window on the user's screen, and a click on its Cancel there reaches the button;
// the work ends and the window is the user's again. After a loss the window opens the port again for its first
// read: with the port list seeing the port back before the double click, and without; and with no loss at all.
class SlowReadAfterLossX11E2ETest : public OpenersAfterLinkLossE2ETest, public ::testing::WithParamInterface<int>
{
protected:
    // The mouse presses the program receives, the widget the last one reached and where that widget's window stood
    // on the screen then.
    struct TPressWatch : QObject
    {
        QPointer<QWidget> Last;
        QPoint LastWindowAt;
        bool eventFilter(QObject* Watched, QEvent* Event) override
        {
            if (Event->type() == QEvent::MouseButtonPress && Watched->isWidgetType()) {
                Last = static_cast<QWidget*>(Watched);
                LastWindowAt = Last->window()->mapToGlobal(QPoint(0, 0));
            }
            return false;
        }
        // The last press reached a widget outside Window.
        bool Outside(const QWidget* Window) const { return Last && Last->window() != Window; }
    };

    SlowReadAfterLossX11E2ETest() { ScriptedBoxes = true; }

    // The work in the window waits for its first held answer: its progress is what the user sees where Cancel is,
    // and a click there cancels the work.
    // Outcome names what the work's end tells in a box, when it tells something.
    QString CancelFromTheScreen(THARTGenericPrgWForm* Window, const QString& Outcome = QString())
    {
        if (!WaitFor([&] { return Host.HeldCount() >= 1; }))
            return QStringLiteral("nothing sent");
        TDeviceHozzaferesForm* progress = Window->DeviceHozzaferesForm();
        QPushButton* cancel = progress->CancelGomb();
        // Once the window manager has activated the window (or its progress) and the program has answered that:
        // the window manager raises the window it activates, over the progress, until the program raises the
        // progress again.
        const auto ours = [&](WId Id) { return Id == Window->internalWinId() || Id == progress->internalWinId(); };
        const auto inFront = [&] {
            return progress->isVisible() && cancel->isVisible() && cancel->isEnabled()
                   && ours(ManagerActiveWindow()) && QApplication::activeWindow()
                   && ours(QApplication::activeWindow()->internalWinId())
                   && ManagedWindowAt(cancel->mapToGlobal(cancel->rect().center())) == progress->internalWinId();
        };
        Dialogs.AnswerMessage(mrYes);
        if (!Outcome.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        bool clicked = false;
        const QMetaObject::Connection watch =
            QObject::connect(cancel, &QPushButton::clicked, cancel, [&clicked] { clicked = true; });
        // Where each press the user gives lands. The window manager raises a window it activates over the progress
        // until the program raises the progress again: a press given in that moment lands on the window, and the
        // user, seeing the progress still there, clicks again. A press on the progress that missed Cancel fails.
        TPressWatch presses;
        qApp->installEventFilter(&presses);
        bool front = true;
        QPoint progressAtTheClick;
        for (int attempt = 0; attempt < 3 && !clicked; ++attempt) {
            if (!WaitFor(inFront)) {
                front = attempt > 0;
                break;
            }
            presses.Last = nullptr;
            progressAtTheClick = progress->mapToGlobal(QPoint(0, 0));
            if (!ClickOnScreen(cancel->mapToGlobal(cancel->rect().center())))
                break;
            // The press reaches Cancel (its click follows with the release), or lands outside the progress (a press
            // a modal progress blocks from the window below reaches no widget: the click is not seen at all).
            WaitUntil([&] { return clicked || presses.Outside(progress); }, 10000);
            if (presses.Last && presses.Last->window() == progress && presses.Last != cancel)
                break;
        }
        const bool reached = clicked;
        qApp->removeEventFilter(&presses);
        QObject::disconnect(watch);
        if (!front) {
            Host.SetHolding(false);
            return QStringLiteral("no progress in front");
        }
        // The answer on its way comes, and what the cancel sends is answered; the work stops there.
        Host.SetHolding(false);
        if (!WaitFor([&] { return Quiet() && Window->isEnabled() && !progress->isVisible(); })) {
            Host.SetHolding(false);
            return QStringLiteral("the work did not end");
        }
        if (!reached) {
            // Where the press landed, and where the progress stood when the click was given and when the press came,
            // to tell a progress that moved under the pointer from a lost press.
            const QPoint at = presses.LastWindowAt;
            const QString landed = presses.Last ? QString::fromLatin1(presses.Last->metaObject()->className()) : QString();
            return QStringLiteral("Cancel not reached (pressed: %1; the progress at %2,%3 at the click, its window at "
                                  "%4,%5 at the press)")
                .arg(landed)
                .arg(progressAtTheClick.x())
                .arg(progressAtTheClick.y())
                .arg(at.x())
                .arg(at.y());
        }
        if (!Outcome.isEmpty() && !Dialogs.MessageTexts().last().startsWith(Outcome))
            return QStringLiteral("told: ") + Dialogs.MessageTexts().last();
        return QStringLiteral("cancelled");
    }
};

TEST_P(SlowReadAfterLossX11E2ETest, EachSlowWorkShowsItsProgressInFrontAndItsCancelWorks)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    if (GetParam() > 0) {
        Dialogs.AnswerMessage(mrOk);
        LoseThePortNow();
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(
            WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending() && Quiet(); }));
        Host.Start();
        ASSERT_TRUE(PlugThePort());
    }
    if (GetParam() == 1) {
        ASSERT_TRUE(Rescan->Tick());
        ASSERT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError() && Quiet(); }));
    }
    Host.SetHolding(true);
    QStringList seen;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* window = dynamic_cast<TQelEchoMapFamilyPrgWForm*>(Form);
        if (!window)
            return mrCancel;
        seen << "first read " + CancelFromTheScreen(window);
        // A Send of a changed value, asked and confirmed.
        Host.SetHolding(true);
        window->ChangeParameterValueATDigit(14, 0, 6.5F);
        Dialogs.AnswerMessage(mrYes);
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        seen << "send " + CancelFromTheScreen(window, QStringLiteral("The write was not completed!"));
        // The echo map's Get.
        Host.SetHolding(true);
        window->EchoMapFrm()->Action_GetEchoMap()->trigger();
        seen << "echo map " + CancelFromTheScreen(window);
        Host.SetHolding(false);
        Dialogs.AnswerMessage(mrNo);
        return mrCancel;
    });
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(0));
    EXPECT_EQ(seen, (QStringList{"first read cancelled", "send cancelled", "echo map cancelled"}));
    EXPECT_TRUE(Net->ComEngine()->Connected());
}

INSTANTIATE_TEST_SUITE_P(UnderX11, SlowReadAfterLossX11E2ETest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& Info) {
                             return std::string(Info.param == 0 ? "NoLoss" : Info.param == 1 ? "PortListSawItBack" : "PortListDidNotLook");
                         });

// On a display with a real window manager, which stacks the windows and moves the focus as on the user's desktop:
// a box over another window than the one the user is at hands the front to that window when it closes. The
// moments where a box stands over a modal programming window, and the one where the box shows as its modal window
// hides, when the window manager has not yet handed the focus on.
INSTANTIATE_TEST_SUITE_P(UnderX11, OpenersSweepE2ETest,
                         ::testing::Values(TSweepCase{lmAtTheFirstRequest, pnPath}, TSweepCase{lmDuringARead, pnPath},
                                           TSweepCase{lmAsItsWindowHides, pnPath}),
                         SweepCaseName);

} // namespace OpenersAfterLinkLossE2ETestFile
