// The main window and its networks as the user keeps them over a session against the simulator: the network's
// settings looked at again, a second network wanted on a port another one holds, the settings file that cannot be
// written, and File > Exit whatever window is open.
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"
#include "SystemNamedPort.h"

#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "support/ManualPortLifeTimers.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "support/XSession.h"
#include "platform/Application.h"
#include "support/FakeSysfsTree.h"
#include "transport/CommPortListHolder.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends_ui/RecordingViewerScript.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <iostream>

namespace MainWindowNetworksE2ETestFile {

namespace {

class MainWindowNetworksE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterTheProgramsDeviceWindows();
        Ln = CreateSimHartDevice(QStringLiteral("ln330"), 1, 0x000331);
        Line.Attach(Ln.get());
        IniName = Dir.filePath(QStringLiteral("settings.ini"));
    }

    // The simulator on its pseudo-terminal: the device on a plain line, offered by its path; or behind the maker's
    // modem, whose port the system offers as the USB modem it is.
    void StartSimulator(bool BehindTheModem = false)
    {
        if (!BehindTheModem) {
            Host.SetModel(&Line);
            Host.Start();
            Port = Host.SlavePath();
            return;
        }
        Modem.AttachHartModel(&Line);
        Host.SetModel(&Modem);
        Host.Start();
        SystemPort = std::make_unique<TSystemNamedPort>(Dir.path(), TSystemNamedPort::MakersModem());
        ASSERT_TRUE(SystemPort->Plug(Host.SlavePath()));
        Port = SystemPort->Name();
    }

    void TearDown() override
    {
        if (HasFailure() && Node && Node->LogForm())
            std::cerr << LogMessages(Node->LogForm()).join("\n").toStdString() << "\n";
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The main window, its port list offering the simulator's port and Others.
    void StartWindow(const QStringList& Others = {})
    {
        const QStringList extra = SystemPort ? Others : QStringList{Port} + Others;
        Window = CreateOwned<TTarox2_MainForm>(nullptr, SimulatorMainFormOptions(Dir, IniName, extra));
        SetQuickScanDefaults(Window.get(), 1, 1);
        Window->show();
    }

    bool AddNetwork(const QString& OnPort)
    {
        AnswerAddNetworkWithPort(Dialogs, Window.get(), OnPort,
                                 [](const std::function<bool()>& Condition) { return WaitFor(Condition); });
        return Window->AddNetwork();
    }

    // The network on the simulator's port with its device detected and its row read.
    bool StartTheNetwork()
    {
        if (!AddNetwork(Port))
            return false;
        Node = Window->GetNodeItem(0)->FNodeForm;
        Net = Node->HartNetwork();
        Node->NodeDetectStart();
        return WaitFor([&] { return Node->RowCount() == 1 && Quiet() && Node->CellText(0, nlc_Status) == "OK!"; });
    }

    bool Quiet() const
    {
        return !Net->GetDetectingIsProgress() && Net->GetSystemStatus() == sys_stat_IDLE
               && Net->ComEngine()->ComState() != cst_WAIT && Net->ComEngine()->ComState() != cst_TX
               && Node->isEnabled() && !Node->BatchForm()->isVisible();
    }

    // The dialog once its port list is read.
    static TAddNetworkForm* ReadyDialog(TTarox2_MainForm* Window, TCustomForm* Form)
    {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            EXPECT_TRUE(WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
        return dialog;
    }

    QTemporaryDir Dir;
    QString IniName;
    QString Port;
    std::unique_ptr<TSimHartDevice> Ln;
    TSimHartNetwork Line;
    TSimMUT847Modem Modem;
    TPtyHost Host;
    std::unique_ptr<TSystemNamedPort> SystemPort;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
    TNodeListForm* Node = nullptr;
    THARTNetwork* Net = nullptr;
};

} // namespace

// Node Settings looked at and closed, with Cancel or with OK and the port and mode as they were: the network's port
// stays open, and the device window opened next reads its device. Cancel keeps what was typed out of the settings.
// The port is the maker's modem, whose switches the dialog reads through the network's port.
TEST_F(MainWindowNetworksE2ETest, NodeSettingsClosedWithoutAnotherPortLeaveThePortOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator(true));
    StartWindow();
    ASSERT_TRUE(StartTheNetwork());
    ASSERT_TRUE(Net->ComEngine()->Connected());
    const Integer cycle = Node->MyNodeNetworkSettings()->CycleTime();
    const struct
    {
        const char* Name;
        bool Ok;
        Integer Timeout; // typed into the dialog
        Integer Kept;    // what the network then waits for an answer
    } cases[] = {{"Cancel", false, 900, cycle}, {"OK", true, 700, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const qsizetype rows = LogMessages(Node->LogForm()).size();
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            TAddNetworkForm* dialog = ReadyDialog(Window.get(), Form);
            if (!dialog)
                return mrCancel;
            EXPECT_EQ(dialog->GetSelectedComPort(), Port);
            dialog->TimeoutTimeEdit()->setValue(int(c.Timeout));
            (c.Ok ? dialog->OKGomb() : dialog->CancelGomb())->click();
            return mrNone;
        });
        Node->Action("Action_NodeSettings")->trigger();
        EXPECT_TRUE(Net->ComEngine()->Connected());
        EXPECT_EQ(Node->MyNodeNetworkSettings()->CycleTime(), c.Kept);
        EXPECT_EQ(Net->ComEngine()->WaitTimeout(), c.Kept);
        const QStringList logged = LogMessages(Node->LogForm()).mid(rows);
        EXPECT_TRUE(logged.filter(QStringLiteral("Closed")).isEmpty()) << logged.join("\n").toStdString();

        // The device window reads its device at once.
        Host.WithModelLocked([&] { Ln->ClearCommandLog(); });
        QString status;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            EXPECT_TRUE(WaitFor([&] { return Quiet() && Form->isEnabled(); }));
            return mrCancel;
        });
        Node->SelectRow(0);
        Node->Action("Action_DeviceSettings")->trigger();
        ASSERT_TRUE(WaitFor([&] { return Quiet(); }));
        std::vector<Word> asked;
        Host.WithModelLocked([&] { asked = Ln->CommandLog(); });
        EXPECT_FALSE(asked.empty());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("\n").toStdString();
    }
}

// A second network on the port the first one holds is refused, naming the port and the network that holds it; the
// dialog stays for another choice, and the other port is taken.
TEST_F(MainWindowNetworksE2ETest, ASecondNetworkOnAPortInUseIsRefusedNamingTheNetwork)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    TPtyHost other;
    TSimHartNetwork otherLine;
    other.SetModel(&otherLine);
    other.Start();
    StartWindow({other.SlavePath()});
    ASSERT_TRUE(AddNetwork(Port));
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        TAddNetworkForm* dialog = ReadyDialog(Window.get(), Form);
        if (!dialog)
            return mrCancel;
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Port));
        Dialogs.AnswerMessage(mrOk);
        dialog->OKGomb()->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(other.SlavePath()));
        dialog->OKGomb()->click();
        return mrNone;
    });
    ASSERT_TRUE(Window->AddNetwork());
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"The communication port " + Port
                          + " is used by the network Node [00]!\r\nA port serves one network only: choose another "
                            "port."});
    ASSERT_EQ(Window->NodeNums(), 2);
    EXPECT_EQ(Window->GetNodeItem(1)->FNodeForm->HartNetwork()->ComEngine()->Port(), other.SlavePath());
    Window.reset();
    other.Stop();
}

// File > Exit ends the program also while the record file viewer shows a recording with its measured values page
// beside it: the event loop ends and no window is left showing.
TEST_F(MainWindowNetworksE2ETest, ExitEndsTheProgramWithTheRecordFileViewerOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    StartWindow();
    AnswerStartLoading(Dialogs);
    Window->Action(QStringLiteral("ShowRecordFileViewer"))->trigger();
    const QPointer<TTM450RecordingViewerForm> viewer = Window->RecordFileViewer();
    ASSERT_TRUE(viewer && viewer->isVisible());
    viewer->SetMoreInfoShowAuto(false);
    ASSERT_TRUE(viewer->OpenFile(QStringLiteral(TAROX_SOURCE_DIR "/fuzz/corpus/RecordingFile/small.dat")))
        << viewer->Reader()->ErrorText().toStdString();
    // Its measured values page, a window of its own beside it; and a window of the program that is no page of the
    // viewer's (Qt's round over the windows at a quit takes them in no fixed order).
    viewer->Action(QStringLiteral("Action_ShowMeasValues"))->trigger();
    TOwnedPtr<TForm> other = CreateOwned<TForm>(nullptr);
    other->Show();
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << QString::fromLatin1(window->metaObject()->className());
    ASSERT_GE(shown.size(), 4) << shown.join(", ").toStdString();

    // Once Exit has run, a program still running ends its event loop with 1.
    QAction* exit = Window->Action(QStringLiteral("Exit"));
    QStringList left;
    QTimer::singleShot(0, exit, [exit, &left] {
        exit->trigger();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                left << QString::fromLatin1(window->metaObject()->className());
        if (!left.isEmpty())
            QCoreApplication::exit(1);
    });
    QTimer hung;
    hung.setSingleShot(true);
    QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    hung.start(HungLimitMs);
    EXPECT_EQ(QApplication::exec(), 0) << "still showing: " << left.join(", ").toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    EXPECT_FALSE(Window->isVisible());
}

// A settings file that leads where no file can be made (a link into a folder that is not there) is told once, when
// the window shows, and not again at the close.
TEST_F(MainWindowNetworksE2ETest, ASettingsFileThatCannotBeWrittenIsToldOnceAtTheStart)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_TRUE(QFile::link(Dir.filePath(QStringLiteral("gone/settings.ini")), IniName));
    Dialogs.AnswerMessage(mrOk);
    StartWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().front().startsWith(QStringLiteral("The settings cannot be saved: ")))
        << Dialogs.MessageTexts().front().toStdString();
    Window->close();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
}

// The user floats the network list out of the main window, which fills the screen, and docks it back, again and again,
// by its float button and by a double click on its title, on the screen as a mouse does: with fresh settings, and with
// the list left floating at the last close (docked first, the window system puts its next float where it likes). Each
// time it floats it stands whole on the screen and clear of the main window's menu bar and tool bars, which stay at
// hand.
TEST_F(MainWindowNetworksE2ETest, AFloatedNetworkListStandsClearOfTheMenuAndToolBarsX11)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    StartSimulator();
    const auto globalRect = [](const QWidget* W) { return QRect(W->mapToGlobal(QPoint(0, 0)), W->size()); };
    // The two clicks of a double click are two clicks on the screen, which a loaded machine may give far apart.
    const int doubleClickTime = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(10000);
    const auto restore =
        qScopeGuard([&] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClickTime); });
    QStringList found;
    for (const bool leftFloating : {false, true}) {
        Window.reset();
        QFile::remove(IniName);
        if (leftFloating) {
            ASSERT_TRUE(WriteRaw(IniName,
                                 "[MainForm]\r\nOnly_be_start_once=0\r\n[ProjectForm]\r\nDocked_State_Index=0\r\n"
                                 "Visible=1\r\nFloat_Left=400\r\nFloat_Top=300\r\nOriginal_Width=240\r\n"
                                 "Original_Height=400\r\n"));
        }
        StartWindow();
        // Docked back without the slide, which runs on the clock and would move the float button under the click.
        Window->setAnimated(false);
        Window->showMaximized();
        // Maximized where the window system put it, below its title bar, so that the bars are where the user sees
        // them when the list floats.
        ASSERT_TRUE(WaitFor([&] {
            const QRect screen = Window->screen()->availableGeometry();
            return Window->windowHandle()->isExposed() && Window->isMaximized()
                   && Window->geometry().top() > screen.top();
        }));
        QDockWidget* panel = Window->ProjectDockPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->isFloating(), leftFloating);
        const auto floatButton = [&] {
            return panel->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
        };
        ASSERT_NE(floatButton(), nullptr);
        // Back into the main window, laid out there: the user sees its float button in the main window.
        const auto dock = [&] {
            panel->setFloating(false);
            return WaitFor([&] {
                const QPoint button = floatButton()->mapToGlobal(floatButton()->rect().center());
                return !panel->isFloating() && floatButton()->isVisible()
                       && ManagedWindowAt(button) == Window->windowHandle()->winId()
                       && Window->childAt(Window->mapFromGlobal(button)) == floatButton();
            });
        };
        if (leftFloating) {
            ASSERT_TRUE(dock());
        }
        // What the floating list covers of the bars, or of the screen's edge; empty when it stands clear.
        const auto covered = [&] {
            QStringList what;
            const QRect list = panel->frameGeometry();
            if (list.intersects(globalRect(Window->menuBar())))
                what << QStringLiteral("the menu bar");
            for (QToolBar* bar : Window->findChildren<QToolBar*>())
                if (bar->isVisible() && list.intersects(globalRect(bar)))
                    what << QStringLiteral("the tool bar ") + bar->objectName();
            if (!panel->screen()->availableGeometry().contains(list))
                what << QStringLiteral("beyond the screen");
            return what.join(QStringLiteral(", "));
        };
        for (int round = 0; round < 3; ++round)
            for (const bool byButton : {true, false}) {
                const QString way = QStringLiteral("%1, %2, round %3")
                                        .arg(leftFloating ? "left floating" : "fresh settings")
                                        .arg(byButton ? "float button" : "double click")
                                        .arg(round);
                if (byButton) {
                    ASSERT_TRUE(ClickOnScreen(floatButton()->mapToGlobal(floatButton()->rect().center())));
                } else {
                    // The title bar's middle, left of its buttons.
                    const QPoint at(panel->mapToGlobal(QPoint(20, 0)).x(),
                                    floatButton()->mapToGlobal(QPoint(0, floatButton()->height() / 2)).y());
                    ASSERT_TRUE(ClickOnScreen(at));
                    ASSERT_TRUE(ClickOnScreen(at));
                }
                if (!WaitFor([&] {
                        return panel->isFloating() && panel->windowHandle() && panel->windowHandle()->isExposed();
                    })) {
                    found << way + ": did not float";
                    continue;
                }
                // The list settles where the program puts it.
                if (!WaitUntil([&] { return covered().isEmpty(); }, 5000))
                    found << way + ": covers " + covered();
                ASSERT_TRUE(dock()) << way.toStdString();
            }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}


// A second network wanted on the port of a network that polled and so holds its port open, chosen after another
// modem whose switches the dialog read: the dialog neither opens nor commands the held port (it is the other
// network's line), nothing escapes to the event loop, and OK names the network that holds the port.
TEST_F(MainWindowNetworksE2ETest, TheHeldPortOfAPolledNetworkChosenAfterAnotherModemIsRefusedWithoutACrash)
{
    std::vector<QString> escaped;
    const TScopedApplicationExceptionHandler record([&](std::exception_ptr E) {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& Error) {
            escaped.push_back(QString::fromUtf8(Error.what()));
        } catch (...) {
            escaped.push_back(QStringLiteral("(unknown)"));
        }
    });
    ASSERT_NO_FATAL_FAILURE(StartSimulator(true));
    TSimMUT847Modem otherModem;
    TPtyHost otherHost;
    otherHost.SetModel(&otherModem);
    otherHost.Start();
    TFakeSysfsTree::TUsbDevice adapter = TSystemNamedPort::MakersModem();
    adapter.Location = QStringLiteral("1-2");
    adapter.SerialNumber = QStringLiteral("SIM0002");
    TSystemNamedPort otherPort(Dir.path(), adapter, QStringLiteral("ttyUSB1"));
    ASSERT_TRUE(otherPort.Plug(otherHost.SlavePath()));
    StartWindow();
    ASSERT_TRUE(StartTheNetwork());
    Node->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Node->Action("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress() && Node->CellText(0, nlc_Status) == "OK!"; }));
    Node->Action("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Quiet() && !Net->GetPollingStateIsProgress(); }));
    ASSERT_TRUE(Net->ComEngine()->Connected());
    Host.ClearReceived();

    Dialogs.AnswerModal([&](TCustomForm* Form) {
        TAddNetworkForm* dialog = ReadyDialog(Window.get(), Form);
        if (!dialog)
            return mrCancel;
        // The free modem first: its switches are read through the dialog's own port.
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(otherPort.Name()));
        EXPECT_TRUE(WaitFor([&] { return !otherHost.Received().isEmpty() && dialog->LPGomb()->isVisible(); }));
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Port));
        // The dialog reads a modem's switches on the event loop's next turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Dialogs.AnswerMessage(mrOk);
        dialog->OKGomb()->click();
        EXPECT_TRUE(dialog->isVisible());
        return mrCancel;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_TRUE(escaped.empty()) << QStringList(escaped.begin(), escaped.end()).join("\n").toStdString();
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"The communication port " + Port
                          + " is used by the network Node [00]!\r\nA port serves one network only: choose another "
                            "port."});
    // Not a byte reached the held port's modem from the dialog.
    EXPECT_TRUE(Host.Received().isEmpty()) << Host.Received().toHex().toStdString();
    EXPECT_EQ(Window->NodeNums(), 1);
    EXPECT_TRUE(Net->ComEngine()->Connected());
    Window.reset();
    otherHost.Stop();
}


// A polled network loses its modem; the modem is back in its socket before the network looked again. A second
// network wanted on that port, and "Further modem settings..." pressed on it: the port is the first network's, whose
// polling waits to go on there, so the dialog opens nothing and says whose port it is; the first network then goes
// on with its modem.
TEST_F(MainWindowNetworksE2ETest, ThePortOfANetworkWaitingToGoOnIsNotTakenByTheModemWindow)
{
    // The network looks for its port only when told here.
    const TManualPortLifeTimers watches;
    ASSERT_NO_FATAL_FAILURE(StartSimulator(true));
    StartWindow();
    ASSERT_TRUE(StartTheNetwork());
    Node->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Node->Action("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress(); }));
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    SystemPort->Pull();
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending(); }));
    ASSERT_TRUE(Node->PollingWaitsForThePort());
    Host.Start();
    ASSERT_TRUE(SystemPort->Plug(Host.SlavePath()));
    Host.ClearReceived();

    Dialogs.AnswerModal([&](TCustomForm* Form) {
        TAddNetworkForm* dialog = ReadyDialog(Window.get(), Form);
        if (!dialog)
            return mrCancel;
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Port));
        QCoreApplication::processEvents();
        Dialogs.AnswerMessage(mrOk);
        if (dialog->MoreModemSettingsGomb()->isVisible())
            dialog->MoreModemSettingsGomb()->click();
        return mrCancel;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_TRUE(Host.Received().isEmpty()) << Host.Received().toHex().toStdString();
    EXPECT_FALSE(Dialogs.MessageTexts().filter(QStringLiteral("is used by the network Node [00]")).isEmpty())
        << Dialogs.MessageTexts().join("\n").toStdString();
    // The first network goes on with its modem.
    Node->PortListChanged();
    ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress(); }));
    Node->Action("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Net->GetPollingStateIsProgress() && Quiet(); }));
}

// The modem comes back with no device on its loop, and while the program asks for the devices found before, the
// user deletes the network: the asking runs on the event loop, no wait of its own under the click, so the asking
// ends and the network goes at the first try; nothing is told of devices that no longer matter.
TEST_F(MainWindowNetworksE2ETest, ANetworkDeletedWhileItsDevicesAreAskedGoesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator(true));
    StartWindow();
    ASSERT_TRUE(StartTheNetwork());
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    SystemPort->Pull();
    Node->SetEnableDisableFormAtModemError(false);
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending(); }));
    Host.WithModelLocked([&] { Line.Detach(Ln.get()); });
    Host.Start();
    ASSERT_TRUE(SystemPort->Plug(Host.SlavePath()));

    const QPointer<TNodeListForm> node(Node);
    Node->Action("Action_Connect")->trigger();
    ASSERT_TRUE(node && node->ConfirmingDevices());
    Dialogs.AnswerMessage(mrYes);
    Window->Action(QStringLiteral("DelNetwork"))->trigger();
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_FALSE(node);
    // Whatever the asking had on its way finds nothing to tell.
    ASSERT_TRUE(WaitUntilSettled([] { return true; }));
    const QStringList told = Dialogs.MessageTexts();
    EXPECT_TRUE(told.filter(QStringLiteral("do not answer")).isEmpty()) << told.join("\n").toStdString();
    Host.Stop();
}

} // namespace MainWindowNetworksE2ETestFile
