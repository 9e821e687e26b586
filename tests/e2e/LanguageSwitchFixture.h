// What the language switch tests share: the program's main window with the program's own German and
// Hungarian, a simulated device of one family on a pseudo-terminal, its network added and the device detected,
// and the language chosen as the user chooses it.
#pragma once

#include "drivers/DevGeneric.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "platform/Registry.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

class TLanguageSwitchFixture : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterGenericDeviceWindows();
        RegisterGenericDevicePrgWindow();
        RegisterQelGenericDeviceWindows();
        TRegistry::SetStorageFileName(Dir.filePath(QStringLiteral("registry.ini")));
        Sim = CreateSimHartDevice(DeviceKind, 1, DeviceId);
        Line.Attach(Sim.get());
        for (size_t i = 0; i < MoreDevices.size(); ++i) {
            MoreSims.push_back(CreateSimHartDevice(MoreDevices[i].first, Byte(2 + i), MoreDevices[i].second));
            Line.Attach(MoreSims.back().get());
        }
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.PortPath();
    }

    void TearDown() override
    {
        Window.reset();
        Host.Stop();
        TRegistry::SetStorageFileName(QString());
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    void StartWindow()
    {
        TMainFormStartOptions options;
        options.SettingsFileName = Dir.filePath(QStringLiteral("settings.ini"));
        options.ShowSplash = false;
        options.PortSources.PortSource =
            std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Port + MorePorts);
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
        defaults->SetSDStartAddress(1);
        defaults->SetSDEndAddress(Byte(1 + MoreDevices.size()));
        defaults->SetOnlyFirstDetect(MoreDevices.empty());
        defaults->SetMaxRetryCount(0);
        defaults->SetCycleTime(20);
        defaults->SetGapTime(20);
        defaults->SetChangedSettings(false);
    }

    // The add-network dialog once its port list is built; null for another window.
    TAddNetworkForm* ReadyAddNetworkDialog(TCustomForm* Form)
    {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (dialog)
            EXPECT_TRUE(WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
        return dialog;
    }

    // The node window of a network on the simulator's line with its devices detected, or null.
    TNodeListForm* DetectTheDevice()
    {
        Dialogs.AnswerModal([this](TCustomForm* form) {
            TAddNetworkForm* dialog = ReadyAddNetworkDialog(form);
            if (!dialog)
                return mrCancel;
            dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Port));
            dialog->OKGomb()->click();
            return mrNone;
        });
        if (!Window->AddNetwork())
            return nullptr;
        TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
        THARTNetwork* net = node->HartNetwork();
        node->NodeDetectStart();
        if (!WaitFor([&] {
                return node->RowCount() == 1 + int(MoreDevices.size()) && !net->GetDetectingIsProgress()
                       && net->GetSystemStatus() == sys_stat_IDLE && net->ComEngine()->ComState() == cst_IDLE
                       && node->RowUsable(0);
            }))
            return nullptr;
        return node;
    }

    // Chooses a language as the user does, through its item of the Language menu.
    void Choose(const QString& NativeName)
    {
        QAction* item = nullptr;
        for (QAction* action : Window->LanguageMenu()->actions())
            if (action->text() == NativeName)
                item = action;
        ASSERT_NE(item, nullptr) << NativeName.toStdString();
        item->trigger();
        // The windows are told through posted events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }

    // Opens the programming window of the detected device through "Device Settings" and runs Check while
    // it is open and has read the device.
    void WithProgrammingWindow(TNodeListForm* Node, const std::function<void(TCustomForm*)>& Check)
    {
        QAction* deviceSettings = Node->Action(QStringLiteral("Action_DeviceSettings"));
        Node->SelectRow(0);
        ASSERT_TRUE(WaitFor([&] { return deviceSettings->isEnabled(); }));
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            shown = true;
            EXPECT_TRUE(WaitFor([&] { return Node->HartNetwork()->GetSystemStatus() == sys_stat_IDLE; }));
            Check(form);
            return mrCancel;
        });
        deviceSettings->trigger();
        EXPECT_TRUE(shown);
        ASSERT_TRUE(WaitFor([&] { return Node->HartNetwork()->GetSystemStatus() == sys_stat_IDLE; }));
    }
    // The texts of a drop-down list's items.
    static QStringList ItemTexts(const QComboBox* Box)
    {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items << Box->itemText(i);
        return items;
    }

    // A simulated modem on a line of its own (HART, its module on, loop power and RS off), which the port list
    // offers beside the devices' line and leaves alone (no program holds its port): started before SetUp, stopped
    // after TearDown.
    void StartModemLine()
    {
        Modem.SetConfig(0x05);
        Modem.SetModuleName(QStringLiteral("Tank-3"));
        ModemHost.SetModel(&Modem);
        ModemHost.Start();
        ModemPort = ModemHost.PortPath();
        MorePorts = QStringLiteral(":") + ModemPort;
    }
    // The modem settings dialog, opened as the user opens it: the add-network dialog on the modem's port (where
    // InAddNetwork runs first), "Further modem settings...", and the add-network dialog cancelled once it closes.
    // Script runs once the dialog has read the modem (the simulated one has firmware 7.3) and answers as a modal
    // script does. Shown tells whether the dialog came.
    void OpenModemSettingsDialog(const std::function<TModalResult(TMUT847AdditionalModemSettingsForm*)>& Script,
                                 bool& Shown, const std::function<void(TAddNetworkForm*)>& InAddNetwork = {})
    {
        Shown = false;
        ASSERT_TRUE(WaitFor([&] { return !Window->CommunicationPortsList()->IsRefreshUpdateProgress(); }));
        TCommunicationPortListItem* modemItem =
            Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(ModemPort);
        ASSERT_NE(modemItem, nullptr);
        modemItem->SetQelUSBModem(true);
        modemItem->SetHasMoreModemSettings(true);
        modemItem->SetEnabledMoreModemSettings(true);
        if (ModemSubType)
            modemItem->SetSubTypeID(ModemSubType);
        Dialogs.AnswerModal([this, InAddNetwork](TCustomForm* Form) {
            TAddNetworkForm* dialog = ReadyAddNetworkDialog(Form);
            if (!dialog)
                return mrCancel;
            dialog->SetSelectedComPort(ModemPort);
            if (InAddNetwork)
                InAddNetwork(dialog);
            dialog->MoreModemSettingsGomb()->click();
            dialog->CancelGomb()->click();
            return mrNone;
        });
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(Form);
            if (!dialog)
                return mrCancel;
            Shown = true;
            EXPECT_TRUE(WaitFor([&] {
                return dialog->FWVersionValueLabel()->text() == QStringLiteral("7.3") && !dialog->RefreshingProgress()
                       && !dialog->ComPortMUT847()->IsDeviceBusy();
            }));
            return Script(dialog);
        });
        Window->AddNetwork();
    }

    // The kind of the simulated modem as the port list takes it (4: with a Bluetooth module, whose tabs its
    // settings dialog shows); 0 leaves the list's own.
    int ModemSubType = 0;
    // The simulated device on the line; a test of another family sets these in its constructor.
    QString DeviceKind = QStringLiteral("ln330");
    Word DeviceId = 0x0331;
    // Further devices (family, device id) at the polling addresses from 2 on.
    std::vector<std::pair<QString, Word>> MoreDevices;
    std::vector<std::unique_ptr<TSimHartDevice>> MoreSims;
    // Further ports the port list offers (":" and a path each).
    QString MorePorts;
    QTemporaryDir Dir;
    std::unique_ptr<TSimHartDevice> Sim;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
    // The modem's line, when StartModemLine started it.
    TSimMUT847Modem Modem;
    TPtyHost ModemHost;
    QString ModemPort;
};
