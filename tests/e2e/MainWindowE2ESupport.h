// The program's main window as the end-to-end tests start it against the simulator: the device windows
// registered as the program block registers them, the window's start options, the default network settings
// of a quick scan, and two ways the tests look at the windows.
#pragma once

#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/addNetworkForms.h"
#include "shell/Tarox2MainForms.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/GenericDeviceWindows.h"

#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// The device objects get their windows as the program block gives them.
inline void RegisterTheProgramsDeviceWindows()
{
    RegisterGenericDeviceWindows();
    RegisterGenericDevicePrgWindow();
    RegisterGenericDeviceStatusWindow();
    RegisterQelGenericDeviceWindows();
    RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
}

// The settings file SettingsFile, no splash, no translation, the node log windows on; the port list offers only
// Ports (who holds them it reads from the system, as the program does), sees no Bluetooth and no hot-plug.
inline TMainFormStartOptions SimulatorMainFormOptions(const QTemporaryDir& Dir, const QString& SettingsFile,
                                                      const QStringList& Ports)
{
    TMainFormStartOptions options;
    options.Arguments = {QStringLiteral("LOG_FORM_ON")};
    options.SettingsFileName = SettingsFile;
    options.ShowSplash = false;
    options.TranslationsFolder = Dir.filePath(QStringLiteral("none"));
    options.PortSources.PortSource =
        std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Ports.join(QLatin1Char(':')));
    options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
    options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    return options;
}

// New networks scan the addresses First to Last once each, find every device there, and wait briefly.
inline void SetQuickScanDefaults(TTarox2_MainForm* Window, Byte First, Byte Last)
{
    TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
    defaults->SetSDStartAddress(First);
    defaults->SetSDEndAddress(Last);
    defaults->SetMaxRetryCount(0);
    defaults->SetOnlyFirstDetect(false);
    defaults->SetCycleTime(300);
    defaults->SetGapTime(20);
    defaults->SetChangedSettings(false);
}

// Brings the page that holds the control to the front of every page stack above it.
inline void ShowPageOf(QWidget* Control)
{
    for (QWidget* page = Control; page && page->parentWidget(); page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(page);
            else
                stack->setCurrentWidget(page);
        }
}

// The messages of a log window's rows, oldest first.
inline QStringList LogMessages(const TLogForm* Log)
{
    QStringList rows;
    for (int i = 0; i < Log->Log().Count(); ++i)
        rows << Log->Log().Row(i).Message;
    return rows;
}

// Answers the next "Add network" dialog as the user does: once the port list has been refreshed, Port is chosen
// and OK clicked. Wait waits for a condition the way the test's fixture does; BeforeOk (when given) works the dialog
// further before OK is clicked.
inline void AnswerAddNetworkWithPort(TScriptedDialogs& Dialogs, TTarox2_MainForm* Window, const QString& Port,
                                     const std::function<bool(const std::function<bool()>&)>& Wait,
                                     const std::function<void(TAddNetworkForm*)>& BeforeOk = {})
{
    Dialogs.AnswerModal([Window, Port, Wait, BeforeOk](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(Wait([&] {
            return dialog->RefreshModeState() == tSRefM_Idle
                   && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        }));
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Port));
        if (BeforeOk)
            BeforeOk(dialog);
        dialog->OKGomb()->click();
        return mrNone;
    });
}
