// The language of the About and Preferences dialogs, switched through the Language menu while they are open.
// What the dialogs show besides their texts, and what the user chose, stays as it was.
#include "drivers/DevGeneric.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "platform/Registry.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "shell/AboutForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/ProgramSettingsForms.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "trends/ui/GenericDeviceWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

class LanguageSwitchFramesE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return QTest::qWaitFor(Condition, 30000); }

    void SetUp() override
    {
        RegisterGenericDeviceWindows();
        RegisterGenericDevicePrgWindow();
        RegisterQelGenericDeviceWindows();
        TRegistry::SetStorageFileName(Dir.filePath(QStringLiteral("registry.ini")));
        Sim = CreateSimHartDevice(QStringLiteral("ln330"), 1, 0x000331);
        Line.Attach(Sim.get());
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.SlavePath();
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
        options.TranslationsFolder = QStringLiteral(TAROX_TEST_TRANSLATIONS_DIR);
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Port);
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
        defaults->SetSDStartAddress(1);
        defaults->SetSDEndAddress(1);
        defaults->SetMaxRetryCount(0);
        defaults->SetCycleTime(20);
        defaults->SetGapTime(20);
        defaults->SetChangedSettings(false);
    }

    // The node window of a network on the simulator's line with its device detected, or null.
    TNodeListForm* DetectTheDevice()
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
        if (!Window->AddNetwork())
            return nullptr;
        TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
        THARTNetwork* net = node->HartNetwork();
        node->NodeDetectStart();
        if (!WaitFor([&] {
                return node->RowCount() == 1 && !net->GetDetectingIsProgress()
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

    QTemporaryDir Dir;
    std::unique_ptr<TSimHartDevice> Sim;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

} // namespace

TEST_F(LanguageSwitchFramesE2ETest, AboutAndPreferencesFollowTheSwitchWhileOpen)
{
    StartWindow();
    Window->show();

    bool aboutShown = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* about = dynamic_cast<TAboutForm*>(form);
        if (!about)
            return mrCancel;
        aboutShown = true;
        const QString version = about->VersionLabel()->text();
        EXPECT_FALSE(version.isEmpty());
        const auto expect = [&](const QString& Title, const QString& Ok) {
            EXPECT_EQ(about->windowTitle(), Title);
            EXPECT_EQ(about->OkButton()->text(), Ok);
            EXPECT_EQ(about->VersionLabel()->text(), version);
        };
        expect(QStringLiteral("About"), QStringLiteral("Ok"));
        Choose(QStringLiteral("Deutsch"));
        expect(QStringLiteral("Über"), QStringLiteral("OK"));
        Choose(QStringLiteral("English"));
        expect(QStringLiteral("About"), QStringLiteral("Ok"));
        return mrOk;
    });
    Window->Action(QStringLiteral("About"))->trigger();
    EXPECT_TRUE(aboutShown);

    bool preferencesShown = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* settings = dynamic_cast<TProgramSettingsForm*>(form);
        if (!settings)
            return mrCancel;
        preferencesShown = true;
        // The communication port page, with a port chosen.
        QTreeWidgetItem* root = settings->SettingsTree()->topLevelItem(0);
        QTreeWidgetItem* portPage = root->child(1);
        settings->SettingsTree()->setCurrentItem(portPage);
        const int page = settings->ActivePageTag();
        EXPECT_EQ(page, 2);
        QComboBox* port = settings->PortChoice(0);
        port->setCurrentIndex(port->count() - 1);
        const QString chosenPort = port->currentText();
        const auto pageCaption = [&] {
            QStringList captions;
            for (QLabel* label : settings->Pages()->currentWidget()->findChildren<QLabel*>())
                captions << label->text();
            return captions;
        };
        const auto expect = [&](const QString& Title, const QString& Root, const QString& PortPage,
                                const QString& Cancel) {
            EXPECT_EQ(settings->windowTitle(), Title);
            EXPECT_EQ(root->text(0), Root);
            EXPECT_EQ(portPage->text(0), PortPage);
            EXPECT_TRUE(pageCaption().contains(PortPage)) << pageCaption().join('|').toStdString();
            QStringList buttons;
            for (QPushButton* button : settings->findChildren<QPushButton*>())
                buttons << button->text();
            EXPECT_TRUE(buttons.contains(Cancel)) << buttons.join('|').toStdString();
            // The page and the choice on it stay.
            EXPECT_EQ(settings->ActivePageTag(), page);
            EXPECT_EQ(port->currentText(), chosenPort);
        };
        const QString english[] = {QStringLiteral("Program settings..."), QStringLiteral("Settings"),
                                   QStringLiteral("Communication Port Settings"), QStringLiteral("Cancel")};
        expect(english[0], english[1], english[2], english[3]);
        Choose(QStringLiteral("Deutsch"));
        expect(QStringLiteral("Programmeinstellungen..."), QStringLiteral("Einstellungen"),
               QStringLiteral("Anschlusseinstellungen"), QStringLiteral("Abbrechen"));
        Choose(QStringLiteral("English"));
        expect(english[0], english[1], english[2], english[3]);
        return mrCancel;
    });
    Window->Action(QStringLiteral("Preferences"))->trigger();
    EXPECT_TRUE(preferencesShown);
}
