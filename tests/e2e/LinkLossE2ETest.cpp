// The simulator's process ends while the program polls three devices of different families with their
// measuring windows open: the far side of the pseudo-terminal goes, and the port hangs up under the running
// poll. The program says so in a real message box, and while the box waits for the user the port list's
// rescan finds the port gone as well, as it does within two seconds in the running program.
#include "HartsimProcess.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ManualIntervalTimer.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <iostream>

namespace {

class LinkLossE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        // The device objects get their windows as the program block gives them.
        RegisterGenericDeviceWindows();
        RegisterGenericDevicePrgWindow();
        RegisterGenericDeviceStatusWindow();
        RegisterQelGenericDeviceWindows();
        RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
        IniName = Dir.filePath(QStringLiteral("settings.ini"));
        const QString pty = Sim.Start(
            {QStringLiteral("--keep-running"), QStringLiteral("--devices"), QStringLiteral("ln330@1,tm450@2,y320@3")});
        ASSERT_TRUE(pty.startsWith(QStringLiteral("/dev/pts/"))) << pty.toStdString();
        // The program is given the port under a name of its own: no lock file named after the pseudo-terminal's
        // number, which another program may hold, stands on it.
        Port = Dir.filePath(QStringLiteral("modem"));
        ASSERT_TRUE(QFile::link(pty, Port));
    }

    void TearDown() override
    {
        if (HasFailure() && Window)
            for (int i = 0; i < Window->NodeNums(); ++i)
                if (TNodeListForm* node = Window->GetNodeItem(i)->FNodeForm; node && node->LogForm())
                    std::cerr << Messages(node->LogForm()).join("\n").toStdString() << "\n";
        Window.reset();
        if (Sim.state() != QProcess::NotRunning) {
            Sim.kill();
            Sim.waitForFinished(10000);
        }
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The main window with only the simulator's port, watched by a rescan whose ticks the test gives.
    void StartWindow()
    {
        TMainFormStartOptions options;
        // The port list does not open the ports to try them: the modem behind one would take it for a request.
        options.Arguments = {QStringLiteral("LOG_FORM_ON")};
        options.SettingsFileName = IniName;
        options.ShowSplash = false;
        options.TranslationsFolder = Dir.filePath(QStringLiteral("none"));
        auto source = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Port);
        options.PortSources.PortSource = source;
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [source, rescan = Rescan] {
            std::vector<std::unique_ptr<IDeviceChangeBackend>> backends;
            backends.push_back(
                std::make_unique<TPortRescanBackend>(source, std::make_unique<TManualIntervalTimer>(rescan)));
            return backends;
        };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        // Scans of addresses 1 to 3, no repeats, short times.
        TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
        defaults->SetSDStartAddress(1);
        defaults->SetSDEndAddress(3);
        defaults->SetMaxRetryCount(0);
        defaults->SetOnlyFirstDetect(false);
        defaults->SetCycleTime(300);
        defaults->SetGapTime(20);
        defaults->SetChangedSettings(false);
        Window->show();
    }

    // The add-network dialog: the pty chosen, then OK.
    bool AddNetworkOnThePty()
    {
        Dialogs.AnswerModal([this](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
            const int index = dialog->ComPortBox()->findData(Port);
            EXPECT_GE(index, 0) << Port.toStdString();
            dialog->ComPortBox()->setCurrentIndex(index);
            dialog->OKGomb()->click();
            return mrNone;
        });
        return Window->AddNetwork();
    }

    static QStringList Messages(const TLogForm* Log)
    {
        QStringList rows;
        for (int i = 0; i < Log->Log().Count(); ++i)
            rows << Log->Log().Row(i).Message;
        return rows;
    }

    QTemporaryDir Dir;
    THartsimProcess Sim;
    QString Port;
    QString IniName;
    std::shared_ptr<TManualIntervalTimer::TState> Rescan = std::make_shared<TManualIntervalTimer::TState>();
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

// The user at a real message box: once one shows, Meanwhile runs (what happens while the user reads it),
// then the user presses OK if the box is still there.
class TUserAtTheMessageBox
{
public:
    explicit TUserAtTheMessageBox(std::function<void()> Meanwhile) : FMeanwhile(std::move(Meanwhile))
    {
        QObject::connect(&FLook, &QTimer::timeout, [this] { Look(); });
        FLook.start(10);
    }

    QStringList Texts; // of the boxes seen
    int Pressed = 0;   // boxes the user could answer

private:
    void Look()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            Texts << box->text();
            const QPointer<QMessageBox> alive(box);
            if (FMeanwhile)
                FMeanwhile();
            if (alive && alive->isVisible() && alive->button(QMessageBox::Ok)) {
                alive->button(QMessageBox::Ok)->click();
                ++Pressed;
            }
            return;
        }
    }

    std::function<void()> FMeanwhile;
    QTimer FLook;
};

} // namespace

TEST_F(LinkLossE2ETest, TheSimulatorKilledWhileThreeDevicesArePolledEndsPollingAndNamesTheLoss)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(AddNetworkOnThePty());
    TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
    THARTNetwork* net = node->HartNetwork();
    const TNodeListForm::TActions& actions = node->Actions();
    actions.LogWindowOnOff->trigger();

    // Detected, ticked, polled: the LN330, TM450 and Y320 each answer in their own measuring window.
    actions.DeviceDetecting->trigger();
    ASSERT_TRUE(WaitFor([&] {
        return node->RowCount() == 3 && !net->GetDetectingIsProgress() && net->GetSystemStatus() == sys_stat_IDLE
               && net->ComEngine()->ComState() == cst_IDLE && node->isEnabled();
    }));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(node->RowUsable(i));
        node->DeviceListView()->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    ASSERT_TRUE(actions.PollingStartStop->isEnabled());
    actions.PollingStartStop->trigger();
    std::vector<QPointer<QWidget>> measuring;
    for (int i = 0; i < 3; ++i) {
        auto* device = dynamic_cast<TDev_HartGeneric*>(net->GetDevice_(Byte(i)));
        ASSERT_NE(device, nullptr);
        const bool answering = WaitFor([&] {
            auto* window = dynamic_cast<QWidget*>(device->DeviceMeasWin());
            return window && window->isVisible() && device->DeviceHARTEngine()->RxCount() >= 2;
        });
        ASSERT_TRUE(answering) << "device " << i;
        measuring.emplace_back(dynamic_cast<QWidget*>(device->DeviceMeasWin()));
    }
    ASSERT_TRUE(net->GetPollingStateIsProgress());

    // The program's own message boxes from here on; the port list rescans while the user reads the box.
    QStringList texts;
    int pressed = 0;
    {
        SetDialogService(nullptr);
        TUserAtTheMessageBox user([this] { ASSERT_TRUE(Rescan->Tick()); });
        Sim.kill();
        ASSERT_TRUE(Sim.waitForFinished(10000));
        const bool handled = WaitFor([&] {
            return !user.Texts.isEmpty() && node->IsFormDisabledAtModemError() && !QApplication::activeModalWidget();
        });
        SetDialogService(&Dialogs);
        ASSERT_TRUE(handled);
        texts = user.Texts;
        pressed = user.Pressed;
    }

    // The loss was named in a box that stayed until the user answered it.
    EXPECT_EQ(texts, QStringList{PortLostMessage(Port).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))});
    EXPECT_EQ(pressed, 1);
    // Polling ended and the list is greyed; polling waits for the port, "Polling" pressed so that the user can
    // stop the wait, and the devices stay ticked with their measuring windows.
    EXPECT_FALSE(net->GetPollingStateIsProgress());
    EXPECT_EQ(net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_TRUE(node->PollingWaitsForThePort());
    EXPECT_TRUE(actions.PollingStartStop->isChecked());
    EXPECT_TRUE(actions.PollingStartStop->isEnabled());
    EXPECT_TRUE(actions.Connect->isEnabled());
    // The rows say that their devices are out of reach now, not what they answered last.
    EXPECT_TRUE(node->IsFormDisabledAtModemError());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(node->CellText(i, nlc_Status), "Not reachable: the communication port is lost!") << i;
    for (const QPointer<QWidget>& window : measuring)
        EXPECT_TRUE(window && window->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(node->RowChecked(i));
    const QStringList rows = Messages(node->LogForm());
    EXPECT_TRUE(rows.contains(QStringLiteral("End polling: the communication port was lost.")))
        << rows.join("\n").toStdString();

    // The program closes cleanly, the network and its windows with it.
    const QPointer<TNodeListForm> nodeAlive = node;
    Window->close();
    Window.reset();
    EXPECT_TRUE(nodeAlive.isNull());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}
