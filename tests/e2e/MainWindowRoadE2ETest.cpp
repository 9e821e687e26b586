// The whole road of one network in one process: the main window starts, a network is added on the
// simulator's pseudo-terminal, its devices are detected, one is ticked and polled, the network is removed and
// the window closes, writing its settings.
#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "shell/HARTNetwork.h"
#include "hart/HARTTypes.h"
#include "parameters/parametercontener.h"
#include "sim/SimQelDevice.h"
#include "transport/ComEngine.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/IniFiles.h"
#include "platform/PortSources.h"
#include "support/ScriptedDialogs.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "trends/ui/GenericMeasWForms.h"
#include "support/FakeBluetoothDevices.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <iostream>

namespace {

// Records the components that went.
class TFreeWatch : public TComponent
{
public:
    TFreeWatch() : TComponent(nullptr) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            Freed.push_back(AComponent);
    }
    bool Went(const TComponent* Component) const
    {
        return std::find(Freed.begin(), Freed.end(), Component) != Freed.end();
    }
    std::vector<TComponent*> Freed;
};

class MainWindowRoadE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterGenericDeviceWindows();
        RegisterQelGenericDeviceWindows();
        Sim = CreateSimHartDevice(QStringLiteral("ln330"), 1, 0x000331);
        Line.Attach(Sim.get());
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.PortPath();
        IniName = Dir.filePath(QStringLiteral("settings.ini"));
    }

    void TearDown() override
    {
        if (HasFailure() && Window)
            for (int i = 0; i < Window->NodeNums(); ++i)
                if (TNodeListForm* node = Window->GetNodeItem(i)->FNodeForm; node && node->LogForm())
                    std::cerr << Messages(node->LogForm()).join("\n").toStdString() << "\n";
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    void StartWindow()
    {
        TMainFormStartOptions options;
        options.Arguments = {QStringLiteral("LOG_FORM_ON")};
        options.SettingsFileName = IniName;
        options.ShowSplash = false;
        options.TranslationsFolder = Dir.filePath(QStringLiteral("none"));
        // No system port, only the simulator's.
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Port);
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        // Short scans: addresses 1 to 3, no repeats; the gap and the polling cycle as short as the simulator's
        // line allows (the pseudo-terminal hands an answer over in one piece).
        TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
        defaults->SetSDStartAddress(1);
        defaults->SetSDEndAddress(3);
        defaults->SetMaxRetryCount(0);
        defaults->SetOnlyFirstDetect(false);
        defaults->SetCycleTime(20);
        defaults->SetGapTime(20);
        defaults->SetChangedSettings(false);
    }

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
            dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Port));
            dialog->OKGomb()->click();
            return mrNone;
        });
        return Window->AddNetwork();
    }

    // Adds the network, detects its device, ticks it in the network list and starts polling: the node window
    // with the device's measuring window shown, or null.
    TNodeListForm* PollTheDevice()
    {
        if (!AddNetworkOnThePty())
            return nullptr;
        TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
        THARTNetwork* net = node->HartNetwork();
        node->NodeDetectStart();
        // Each step that does not come names where the road stopped.
        const auto stopped = [&](const char* Step) {
            ADD_FAILURE() << Step << ": rows " << node->RowCount() << ", detecting " << net->GetDetectingIsProgress()
                          << ", system status " << net->GetSystemStatus() << ", engine state "
                          << net->ComEngine()->ComState() << ", polling " << net->GetPollingStateIsProgress();
            return nullptr;
        };
        if (!WaitFor([&] { return node->RowCount() >= 1 && Window->NetworkListForm()->FindDevice(0, 0); }))
            return stopped("no device detected");
        if (!WaitFor([&] {
                return !net->GetDetectingIsProgress() && net->GetSystemStatus() == sys_stat_IDLE
                       && net->ComEngine()->ComState() == cst_IDLE && node->RowUsable(0);
            }))
            return stopped("detection did not end with the first row usable");
        Window->NetworkListForm()->FindDevice(0, 0)->tv_item_id->setCheckState(0, Qt::Checked);
        node->PollingON();
        auto* device = static_cast<TDev_HartGeneric*>(net->GetDevice_(0));
        if (!WaitFor([&] {
                auto* meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
                return net->GetPollingStateIsProgress() && meas && meas->isVisible();
            }))
            return stopped("polling did not show the measuring window");
        return node;
    }

    static QStringList Messages(const TLogForm* Log)
    {
        QStringList rows;
        for (int i = 0; i < Log->Log().Count(); ++i)
            rows << Log->Log().Row(i).Message;
        return rows;
    }

    QStringList SystemLog() const
    {
        QStringList rows;
        const TComLog& log = Window->SystemLog()->Log();
        for (int i = 0; i < log.Count(); ++i)
            rows << log.Row(i).Message;
        return rows;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TSimHartDevice> Sim;
    std::unique_ptr<TSimHartDevice> Extra;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    QString IniName;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

} // namespace

TEST_F(MainWindowRoadE2ETest, OneNetworkFromStartToClose)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    EXPECT_TRUE(SystemLog().contains(QStringLiteral("Program started.")));

    ASSERT_TRUE(AddNetworkOnThePty());
    TOneNetworksNodeItem* item = Window->GetNodeItem(0);
    ASSERT_NE(item, nullptr);
    TNodeListForm* node = item->FNodeForm;
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(Window->CommunicationPortsList()->ComportNameIsUsed(Port));

    // Detection through the node window: the device becomes a row and an entry of the network list.
    node->NodeDetectStart();
    ASSERT_TRUE(WaitFor([&] { return node->RowCount() == 1 && Window->NetworkListForm()->FindDevice(0, 0); }));
    ASSERT_TRUE(WaitFor([&] { return !node->HartNetwork()->GetPollingStateIsProgress() && node->RowUsable(0); }));
    EXPECT_EQ(Window->NetworkListForm()->FindNode(0)->node.DeviceNum, 1);

    // A maker parameter read: the device object's copy of the parameter follows the answer.
    THARTNetwork* net = node->HartNetwork();
    ASSERT_TRUE(WaitFor([&] {
        return !net->GetDetectingIsProgress() && net->GetSystemStatus() == sys_stat_IDLE
               && net->ComEngine()->ComState() == cst_IDLE;
    }));
    auto* driver = dynamic_cast<THART_QelGeneric*>(node->HartNetwork()->GetDevice(0));
    ASSERT_NE(driver, nullptr);
    Host.WithModelLocked([&] { static_cast<TSimQelDevice*>(Sim.get())->SetParameterValue(5, 0.75); });
    driver->ClearParamTableChecked();
    driver->SetParamChecked(5, true);
    driver->PrepareParamReadBatch();
    node->HartNetwork()->StartSingleBatchCommandList(0, sys_stat_GETParams);
    TParameterItem* p05 = static_cast<TDev_HartGeneric*>(node->HartNetwork()->GetDevice_(0))
                              ->DeviceParameterHolder()
                              ->Parameters()
                              ->GetItemByPID(5);
    ASSERT_NE(p05, nullptr);
    ASSERT_TRUE(WaitFor([&] { return p05->Value() == 0.75F; }));

    // Ticking the device in the network list and starting polling: its values follow the simulator's.
    QTreeWidgetItem* deviceItem = Window->NetworkListForm()->FindDevice(0, 0)->tv_item_id;
    ASSERT_NE(deviceItem, nullptr);
    deviceItem->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(node->RowChecked(0));
    Host.WithModelLocked([&] { Sim->Dynamic(0).Value = 4.5F; });
    node->PollingON();
    ASSERT_TRUE(WaitFor([&] { return node->HartNetwork()->GetPollingStateIsProgress(); }));
    THART_GenericMeasBlock* block = node->HartNetwork()->GetDevice(0)->MeasBlock();
    ASSERT_TRUE(WaitFor([&] { return block->PV() == 4.5F; }));
    Host.WithModelLocked([&] { Sim->Dynamic(0).Value = 6.25F; });
    ASSERT_TRUE(WaitFor([&] { return block->PV() == 6.25F; }));
    // The device object made the device's measuring window when polling started.
    auto* device = static_cast<TDev_HartGeneric*>(node->HartNetwork()->GetDevice_(0));
    ASSERT_NE(device->DeviceMeasWin(), nullptr);
    // Its polling light follows the polling steps.
    auto* meas = dynamic_cast<TGenericMeasWFormGenGraphic*>(device->DeviceMeasWin());
    ASSERT_NE(meas, nullptr);
    EXPECT_TRUE(WaitFor([&] { return meas->PollingLedColor() != clNone; }));

    // A device that stops answering: the polling error shows in its row's status.
    const QString okStatus = node->CellText(0, nlc_Status);
    Host.WithModelLocked([&] { Sim->Faults().Silent = true; });
    ASSERT_TRUE(WaitFor([&] { return node->CellText(0, nlc_Status) != okStatus; }));
    EXPECT_FALSE(node->CellText(0, nlc_Status).isEmpty());
    Host.WithModelLocked([&] { Sim->Faults().Silent = false; });
    node->PollingOFF();
    ASSERT_TRUE(WaitFor([&] { return !node->HartNetwork()->GetPollingStateIsProgress(); }));

    // Removing the network frees its port.
    ASSERT_TRUE(Window->DeleteNetworkByNodeID(0));
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_FALSE(Window->CommunicationPortsList()->ComportNameIsUsed(Port));
    EXPECT_TRUE(
        SystemLog().contains(QStringLiteral("Network delete: Node [00], com port is free again (%1).").arg(Port)));

    Window->close();
    TMemIniFile ini(IniName);
    EXPECT_FALSE(ini.ReadString(QStringLiteral("MainForm"), QStringLiteral("Program_Version"), QString()).isEmpty());
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("MainForm"), QStringLiteral("Node_Log_Visible")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("MainForm"), QStringLiteral("Node_Log_Default_Docked_State_Index")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("MainForm"), QStringLiteral("Project_Form_Visible")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("ProjectForm"), QStringLiteral("Docked_State_Index")));
}

TEST_F(MainWindowRoadE2ETest, ClosingTheWindowWhilePollingEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = PollTheDevice();
    ASSERT_NE(node, nullptr);
    auto* device = static_cast<TDev_HartGeneric*>(node->HartNetwork()->GetDevice_(0));
    QPointer<QWidget> meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
    QPointer<TNodeListForm> nodeAlive = node;
    // The engine owns the polling timers, the transport the port and its timer.
    TFreeWatch watch;
    THARTNetwork* engine = node->HartNetwork();
    TComEngine* transport = engine->ComEngine();
    engine->FreeNotification(&watch);
    transport->FreeNotification(&watch);

    // The user closes the window while the program's event loop runs: the loop must end by itself. The guard
    // only ends a loop that would otherwise never end.
    QTimer::singleShot(0, Window.get(), [this] { Window->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(30000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    guard.stop();

    EXPECT_TRUE(watch.Went(engine));
    EXPECT_TRUE(watch.Went(transport));
    EXPECT_TRUE(nodeAlive.isNull());
    EXPECT_TRUE(meas.isNull());
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_FALSE(Window->CommunicationPortsList()->ComportNameIsUsed(Port));
    // Nobody holds the port (nor its lock) any more.
    QSerialPort probe(Port);
    EXPECT_TRUE(probe.open(QIODevice::ReadWrite)) << probe.errorString().toStdString();
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible())
            << window->metaObject()->className() << " " << window->windowTitle().toStdString();
    // The settings were written before the networks went.
    EXPECT_FALSE(TMemIniFile(IniName)
                     .ReadString(QStringLiteral("MainForm"), QStringLiteral("Program_Version"), QString())
                     .isEmpty());
}

TEST_F(MainWindowRoadE2ETest, APortLostWhilePollingIsNamedAndKeepsBothListsTicked)
{
    // A second device whose id 0 the network does not take: its row cannot be ticked.
    Extra = CreateSimHartDevice(QStringLiteral("y310"), 3, 0);
    Host.WithModelLocked([&] { Line.Attach(Extra.get()); });
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = PollTheDevice();
    ASSERT_NE(node, nullptr);
    TNodeokListForm* list = Window->NetworkListForm();
    ASSERT_EQ(node->RowCount(), 2);
    EXPECT_TRUE(list->FindDevice(0, 0)->dev.en_state);

    // Ticking the unusable device in the network list is undone in both lists.
    list->FindDevice(0, 1)->tv_item_id->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(node->RowChecked(1));
    EXPECT_FALSE(list->FindDevice(0, 1)->dev.en_state);
    EXPECT_EQ(list->FindDevice(0, 1)->tv_item_id->checkState(0), Qt::Unchecked);

    // The log of the network says why polling ended, with the system's error number and text.
    Window->GetNodeItem(0)->SetNodeLogFormVisible(true);
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    ASSERT_TRUE(WaitFor([&] { return node->IsFormDisabledAtModemError() && !node->PortLossBoxPending(); }));
    EXPECT_FALSE(node->HartNetwork()->GetPollingStateIsProgress());
    const QStringList rows = Messages(node->LogForm());
    EXPECT_TRUE(rows.contains(QStringLiteral("End polling: the communication port was lost.")));
    EXPECT_FALSE(rows.contains(QStringLiteral("End polling by User.")));
    const auto failure = std::find_if(rows.begin(), rows.end(), [](const QString& row) {
        return row.startsWith(QStringLiteral("ComEngineError:  ComportMsg: "));
    });
    ASSERT_NE(failure, rows.end()) << rows.join("\n").toStdString();
    EXPECT_TRUE(failure->contains(QRegularExpression(QStringLiteral(", Error code: [0-9]+, Message: .+$"))))
        << failure->toStdString();
    EXPECT_FALSE(failure->contains(QStringLiteral("Win")));

    // The device stays ticked in the node window and in the network list, for polling to go on once the port is
    // back; the unusable device stays unticked.
    EXPECT_TRUE(node->RowChecked(0));
    EXPECT_TRUE(list->FindDevice(0, 0)->dev.en_state);
    EXPECT_EQ(list->FindDevice(0, 0)->tv_item_id->checkState(0), Qt::Checked);
    EXPECT_FALSE(list->FindDevice(0, 1)->dev.en_state);
    // "Connect" while the port itself stays gone cannot open it: the list stays as the lost port leaves it.
    Dialogs.AnswerMessage(mrOk);
    Window->Actions().Connect->trigger();
    EXPECT_TRUE(node->IsFormDisabledAtModemError());
    EXPECT_TRUE(node->RowChecked(0));
    EXPECT_TRUE(list->FindDevice(0, 0)->dev.en_state);
    EXPECT_TRUE(node->PollingWaitsForThePort());
}
