// The modem settings dialog against the simulated modem on a pseudo-terminal (real port, real timers; the
// tests wait for the port to come to rest), with scripted answers to its questions. The choices of the
// Bluetooth-serial switch are shown on a dialog that is not opened, with a port list filled by hand; the dialog
// of a Bluetooth LE network reads the modem through a fake central.
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"

#include "controls/MyBaseComboBox.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "platform/ui/Localizer.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/FakeBLECentral.h"
#include "support/FakeBluetoothDevices.h"
#include "support/FakeSysfsTree.h"
#include "support/PortLog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "transport/CommPortListHolder.h"
#include "transport/ui/MUT847SelectedBTComportForms.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Config byte of the simulated modem: HART mode, module on, loop power and RS as given (bits 3-4).
constexpr Byte ConfigModuleOn = 0x05;
constexpr Byte LPRSBits(Byte Config)
{
    return static_cast<Byte>((Config >> 3) & 0x03);
}

class MUT847AdditionalModemSettingsFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host.WithModelLocked([&] {
            Modem.SetConfig(ConfigModuleOn);
            Modem.SetModuleName(QStringLiteral("Tank-3"));
        });
        Host.SetModel(&Modem);
        Host.Start();
        Port = Create<TMUT847ComPort>(nullptr);
        Port->SetPort(Host.PortPath());
        Port->SetDevSubTypeID(4); // power supply and Bluetooth module
        Port->OnLogMsg = Log.Handler();
        Form = CreateOwned<TMUT847AdditionalModemSettingsForm>(nullptr);
        Form->SetComPortMUT847(Port);
    }

    void TearDown() override
    {
        Log.PrintIf(HasFailure());
        Form.reset();
        Free(Port);
        Host.Stop();
    }

    // The port has nothing running.
    bool WaitRest()
    {
        return WaitUntil([this] { return !Port->IsDeviceBusy() && !Port->CommandModeActive(); });
    }
    // Waits for the opening read inside a modal script.
    bool WaitOpeningRead()
    {
        return WaitUntil([this] { return Form->FWVersionValueLabel()->text() == "7.3"; }) && WaitRest();
    }
    Byte ModemConfig()
    {
        Byte c = 0;
        Host.WithModelLocked([&] { c = Modem.Config(); });
        return c;
    }
    QString ModemName()
    {
        QString n;
        Host.WithModelLocked([&] { n = Modem.ModuleName(); });
        return n;
    }

    TSimMUT847Modem Modem;
    TPtyHost Host;
    TMUT847ComPort* Port = nullptr;
    TOwnedPtr<TMUT847AdditionalModemSettingsForm> Form;
    TScriptedDialogs Dialogs;
    TPortLog Log;
};

} // namespace

// Opening reads version, status and the module's data and shows them; the handlers of a borrowed port are
// its own again once the dialog closes.
TEST_F(MUT847AdditionalModemSettingsFormTest, TheOpeningReadFillsTheDialog)
{
    bool ownHandlerSeen = false;
    Form->SetComPortMUT847(nullptr);
    Port->OnCommandSuccessfull = [&](TObject*, Word) { ownHandlerSeen = true; };
    Form->SetComPortMUT847(Port);
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        EXPECT_EQ(Form->SerialCommModeValueLabel()->text(), "USB-serial");
        EXPECT_EQ(Form->StatusPanelText(0), "Idle");
        EXPECT_EQ(Form->StatusPanelText(2), "Error: 0");
        EXPECT_EQ(Form->LPRSSettingsCBox()->CaptionValueInInteger(), 0);
        EXPECT_EQ(Form->BluetoothModulOnOffStateCBox()->CaptionValueInInteger(), 1);
        EXPECT_EQ(Form->BluetoothModulANameValueEdit()->text(), "Tank-3");
        EXPECT_TRUE(Form->BluetoothModulANameValueEdit()->isEnabled());
        EXPECT_TRUE(Form->ModemSettingsPageControll()->isTabVisible(1));
        EXPECT_EQ(Form->BTModulePStateValueLabel()->text(), "BT module Ok, present.");
        EXPECT_FALSE(Form->SwitchUSBSerialModeGomb()->isEnabled());
        EXPECT_TRUE(Form->SwitchBTSerialModeGomb()->isEnabled());
        EXPECT_FALSE(Form->WaitWindow()->Visible());
        return mrOk;
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_FALSE(ownHandlerSeen) << "the dialog held the port's events";
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitRest());
    EXPECT_TRUE(ownHandlerSeen) << "the port's own handler is back";
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

// With "Send settings immediately" off a choice waits for "Apply"; an "Apply" after an unrelated change keeps
// the module's name; a typed name goes out with the next "Apply".
TEST_F(MUT847AdditionalModemSettingsFormTest, ApplySendsTheSettingsAndKeepsTheName)
{
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        EXPECT_FALSE(Form->AutoSendCmdImmediatelyCheckBox()->isChecked());
        EXPECT_TRUE(Form->ApplyGomb()->isEnabled());
        Host.ClearReceived();
        Form->LPRSSettingsCBox()->SetCaptionValue("1"); // Only RS On
        EXPECT_TRUE(Form->AnySettingsChanged());
        EXPECT_TRUE(Host.Received().isEmpty()) << "nothing before Apply";

        Form->ApplyGomb()->click();
        EXPECT_TRUE(WaitRest());
        EXPECT_EQ(LPRSBits(ModemConfig()), 1);
        EXPECT_FALSE(Host.Received().contains("AT+N=")) << "the name was not touched";
        EXPECT_EQ(ModemName(), "Tank-3");
        EXPECT_FALSE(Form->AnySettingsChanged());

        Host.ClearReceived();
        Form->BluetoothModulANameValueEdit()->setFocus();
        Form->BluetoothModulANameValueEdit()->selectAll();
        QTest::keyClicks(Form->BluetoothModulANameValueEdit(), "Tank-12345678");
        EXPECT_EQ(Form->BluetoothModulANameValueEdit()->text(), "Tank-12345") << "at most 10 characters";
        Form->ApplyGomb()->click();
        EXPECT_TRUE(WaitRest());
        EXPECT_EQ(ModemName(), "Tank-12345");
        return mrOk;
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

// "Send settings immediately": a choice goes out at once and its answer clears the changed mark.
TEST_F(MUT847AdditionalModemSettingsFormTest, SendingImmediately)
{
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        Form->AutoSendCmdImmediatelyCheckBox()->click();
        EXPECT_TRUE(Port->CommandSendSettings().Contains(CmdSendSet_SendImmediately));
        EXPECT_FALSE(Form->ApplyGomb()->isEnabled());
        Form->LPRSSettingsCBox()->SetCaptionValue("3"); // Loop Power & RS On
        EXPECT_TRUE(Port->IsDeviceBusy() || Port->CommandModeActive()) << "sent at once";
        EXPECT_TRUE(WaitRest());
        EXPECT_EQ(LPRSBits(ModemConfig()), 2);
        EXPECT_FALSE(Form->AnySettingsChanged());
        EXPECT_EQ(ModemName(), "Tank-3");
        Form->OkGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
}

// "Ok" after a change that the modem does not take: the error is shown and the dialog stays open.
TEST_F(MUT847AdditionalModemSettingsFormTest, OkWhoseSendingFailsKeepsTheDialogOpen)
{
    bool stayed = false;
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        Form->LPRSSettingsCBox()->SetCaptionValue("1");
        Host.WithModelLocked([&] { Modem.SetSilent(true); });
        Form->OkGomb()->click();
        EXPECT_TRUE(WaitRest());
        stayed = Form->ModalResult() == mrNone;
        Form->CancelGomb()->click(); // the mark is cleared first: no question
        return mrNone;
    });
    Dialogs.AnswerMessage(mrOk); // the error of the failed step
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(Dialogs.MessageTexts().isEmpty());
    EXPECT_TRUE(Dialogs.MessageTexts().first().startsWith("Error: ")) << Dialogs.MessageTexts().join("|").toStdString();
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

// Esc keeps the changed mark: the close asks, and only Yes leaves.
TEST_F(MUT847AdditionalModemSettingsFormTest, EscapeWithUnsentChangesAsks)
{
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        Form->LPRSSettingsCBox()->SetCaptionValue("1");
        EXPECT_FALSE(Form->CloseQuery()) << "Cancel to the question keeps the dialog";
        QTest::keyClick(Form.get(), Qt::Key_Escape); // the dialog closes once the question is answered Yes
        return mrNone;
    });
    Dialogs.AnswerMessage(mrCancel);
    Dialogs.AnswerMessage(mrYes);
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    const QString question = "The settings changed but not saved!\r\nAre you sure exit whitout save the changed settings?";
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{question, question}));
    EXPECT_EQ(LPRSBits(ModemConfig()), 0) << "nothing was sent";
}

// A modem that does not answer the opening read: the message, and the dialog ends as cancelled.
TEST_F(MUT847AdditionalModemSettingsFormTest, AFailedOpeningReadClosesTheDialog)
{
    Host.WithModelLocked([&] { Modem.SetSilent(true); });
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitUntil([&] { return Form->ModalResult() != mrNone; }));
        return mrNone;
    });
    for (int i = 0; i < 4; ++i)
        Dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    ASSERT_FALSE(Dialogs.MessageTexts().isEmpty());
    EXPECT_EQ(Dialogs.MessageTexts().last(), "The modem settings read failed!\r\nPlease check the modem and try again!");
}

// Standby after the confirmation: the modem is off, the dialog tells so and how it wakes, and ends as
// cancelled.
TEST_F(MUT847AdditionalModemSettingsFormTest, StandbyAfterTheConfirmation)
{
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        Form->SendSwitchModemToSleepModeGomb()->click();
        EXPECT_TRUE(WaitUntil([&] { return Form->ModalResult() != mrNone; }));
        return mrNone;
    });
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_TRUE(Dialogs.MessageTexts().first().startsWith("Attention!\r\nAre you sure that the modem switches"));
    EXPECT_EQ(Dialogs.MessageTexts()[1], "The modem is in standby (sleep) mode now.\r\nIt wakes up only by the buttons "
                                         "on its side or when it is connected again.");
    bool on = true;
    Host.WithModelLocked([&] { on = Modem.PoweredOn(); });
    EXPECT_FALSE(on);
}

// Loop power and RS for the add-network dialog, without showing the dialog.
TEST_F(MUT847AdditionalModemSettingsFormTest, LoopPowerAndRSFromOutside)
{
    Form->SetAndSendLPRSStateFromOut(false, true);
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(LPRSBits(ModemConfig()), 1);
    Host.WithModelLocked([&] { Modem.SetConfig(static_cast<Byte>(ConfigModuleOn | (2 << 3))); });
    bool lp = false;
    bool rs = false;
    Form->RefreshStatusSettingsFromModem(lp, rs);
    EXPECT_TRUE(lp);
    EXPECT_TRUE(rs);
    EXPECT_TRUE(Dialogs.Shown().empty());

    // While the port is busy: the last known configuration, without a read.
    Host.WithModelLocked([&] { Modem.SetConfig(ConfigModuleOn); });
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(Port->IsDeviceBusy());
    Form->RefreshStatusSettingsFromModem(lp, rs);
    EXPECT_TRUE(Port->IsDeviceBusy()) << "returned at once";
    EXPECT_TRUE(lp);
    EXPECT_TRUE(rs);
    ASSERT_TRUE(WaitRest());
}

// The switch back to USB-serial reports the port the modem now answers on: its own USB port when that is
// free, otherwise the first free port of the list.
TEST_F(MUT847AdditionalModemSettingsFormTest, TheSwitchToUSBSerialReportsTheUSBPort)
{
    QTemporaryDir dir;
    TFakeSysfsTree tree{dir.path()};
    TCommPortListSources sources;
    sources.PortSource = std::make_shared<TSysfsPortSource>(tree.Root(), QString());
    sources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    TOwnedPtr<TCommunicationPortList> list = CreateOwned<TCommunicationPortList>(nullptr, sources);
    auto add = [&](const QString& name, bool usb, bool bt, const QString& sibling) {
        TCommunicationPortListItem* item = list->ComportListItems()->Add();
        item->SetComportNev(name);
        item->SetQelUSBModem(usb);
        item->SetQelBTModem(bt);
        item->SetSiblingComportNev(sibling);
        return item;
    };
    add(Host.PortPath(), false, true, "ttyUSB3");
    TCommunicationPortListItem* own = add("ttyUSB3", true, false, Host.PortPath());
    add("ttyUSB5", true, false, QString());

    for (bool ownUsed : {false, true}) {
        SCOPED_TRACE(ownUsed);
        own->SetUsed(ownUsed);
        Host.WithModelLocked([&] { Modem.SetChannel(TSimMUT847Modem::chBluetoothSerial); });
        Form->SetComPortMUT847(nullptr);
        // Back on the modem's Bluetooth serial port.
        Port->SetDevSubTypeID(0);
        Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBTSerial);
        Port->SetPort(Host.PortPath());
        Form->SetEnabledAutoCheckAndSetDevSubTypeID(false);
        Form->SetCommunicationPortList(list.get());
        Form->SetComPortMUT847(Port);
        ASSERT_TRUE(Form->SwitchUSBSerialModeGomb()->isEnabled());
        Form->SwitchUSBSerialModeGomb()->click();
        ASSERT_TRUE(WaitRest());
        EXPECT_EQ(Port->CommunicationMode(), muqCommMode_USBSerialPort);
        EXPECT_EQ(Form->GetSwitchedToUsbSerialPortName(), ownUsed ? "ttyUSB5" : "ttyUSB3");
    }
    Form->SetComPortMUT847(nullptr);
}

// The Bluetooth tab (with the special commands and the module state) only for the variants with a module. The
// variants change while the dialog is hidden, after it was shown and left on the special commands' tab: once it
// shows again, each of its tabs has its place in the tab bar.
TEST_F(MUT847AdditionalModemSettingsFormTest, TheBluetoothTabsFollowTheSubType)
{
    QTabWidget* tabs = Form->ModemSettingsPageControll();
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        tabs->setCurrentIndex(2);
        return mrCancel;
    });
    Form->ShowModal();
    for (Integer sub : {0, 1, 2, 3, 4, 2000, 2001, 4}) {
        SCOPED_TRACE(sub);
        Form->SetComPortMUT847(nullptr);
        Port->SetDevSubTypeID(sub);
        Form->SetComPortMUT847(Port);
        const bool module = sub == 2 || sub == 4 || sub >= 2000;
        EXPECT_EQ(tabs->isTabVisible(1), module);
        EXPECT_EQ(tabs->isTabVisible(2), module);
    }
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        const QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect place = bar->tabRect(i);
            EXPECT_FALSE(place.isEmpty()) << "tab " << i;
            EXPECT_TRUE(bar->rect().contains(place)) << "tab " << i << " ends at " << place.right();
        }
        return mrCancel;
    });
    Form->ShowModal();
}

// The language switched to German while the modem's kind shows no Bluetooth tabs; then a modem with a module
// shows them: they stand side by side in full in German, as in a window opened in German.
TEST_F(MUT847AdditionalModemSettingsFormTest, TabsComingIntoViewAfterASwitchOfTheLanguageStandWhole)
{
    // The program's language component is there before its windows.
    Form.reset();
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    Form = CreateOwned<TMUT847AdditionalModemSettingsForm>(nullptr);
    QTabWidget* tabs = Form->ModemSettingsPageControll();
    Port->SetDevSubTypeID(0);
    Form->SetComPortMUT847(Port);
    ASSERT_FALSE(tabs->isTabVisible(2));
    ASSERT_TRUE(localizer->SetCurrentLocale(0x0407));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ASSERT_EQ(tabs->tabText(2), "Sonderbefehle");

    Form->SetComPortMUT847(nullptr);
    Port->SetDevSubTypeID(4);
    Form->SetComPortMUT847(Port);
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitOpeningRead());
        const QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            EXPECT_TRUE(tabs->isTabVisible(i));
            const QRect place = bar->tabRect(i);
            EXPECT_TRUE(bar->rect().contains(place))
                << tabs->tabText(i).toStdString() << " ends at " << place.right() << ", the bar at " << bar->width();
        }
        return mrCancel;
    });
    Form->ShowModal();
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
    Form.reset();
}

// ---------------------------------------------------------------------------------------------------------
// The choices of "Switch to BT-serial mode".

namespace {

class ModemDialogBTSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TCommPortListSources sources;
        sources.PortSource = std::make_shared<TSysfsPortSource>(Tree.Root(), QString());
        sources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        List = CreateOwned<TCommunicationPortList>(nullptr, sources);
        Port = Create<TMUT847ComPort>(nullptr);
        Port->SetPort("ttyUSB0");
        Form = CreateOwned<TMUT847AdditionalModemSettingsForm>(nullptr);
        Form->SetEnabledAutoCheckAndSetDevSubTypeID(false);
        Form->SetCommunicationPortList(List.get());
        Form->SetComPortMUT847(Port);
    }
    void TearDown() override
    {
        Form.reset();
        Free(Port);
        List.reset();
    }
    TCommunicationPortListItem* Add(const QString& Port, bool Usb, bool Bt, const QString& Sibling = {})
    {
        TCommunicationPortListItem* item = List->ComportListItems()->Add();
        item->SetComportNev(Port);
        item->SetQelUSBModem(Usb);
        item->SetQelBTModem(Bt);
        item->SetAliasName(Bt ? "MUT-847-BT (" + Port + ")" : "MUT-847");
        item->SetSiblingComportNev(Sibling);
        return item;
    }
    // Answers the port dialog with Cancel, keeping what it was given.
    void CancelPortDialog()
    {
        Dialogs.AnswerModal([this](TCustomForm* f) {
            auto* p = static_cast<TMUT847SelectedBTPortForm*>(f);
            Lines = p->ComPortItemsList();
            Hints = p->ComPortItemsHintsList();
            Selected = p->SelectedComPort();
            return mrCancel;
        });
    }

    QTemporaryDir Dir;
    TFakeSysfsTree Tree{Dir.path()};
    TOwnedPtr<TCommunicationPortList> List;
    TMUT847ComPort* Port = nullptr;
    TOwnedPtr<TMUT847AdditionalModemSettingsForm> Form;
    TScriptedDialogs Dialogs;
    QStringList Lines;
    QStringList Hints;
    QString Selected;
};

const QString NotFoundText =
    "Can not find selectable communications port with Bluetooth!\r\nPlease check your Bluetooth modem and/or a pair of!";

} // namespace

TEST_F(ModemDialogBTSwitchTest, TheUSBModemsOwnBluetoothPortIsOfferedAlone)
{
    Add("ttyUSB0", true, false, "rfcomm3");
    Add("rfcomm3", false, true, "ttyUSB0");
    Add("rfcomm4", false, true);
    CancelPortDialog();
    Form->SwitchBTSerialModeGomb()->click();
    EXPECT_EQ(Lines, QStringList{"rfcomm3 (MUT-847-BT (rfcomm3))=rfcomm3"});
    EXPECT_EQ(Hints, QStringList{"rfcomm3 (MUT-847-BT (rfcomm3))"});
    EXPECT_EQ(Selected, "rfcomm3");
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{}) << "no question for the automatic choice";
    EXPECT_TRUE(Port->BTPortNameAtSwitchToBTSerialCommMode().isEmpty()) << "cancelled: no switch";
}

TEST_F(ModemDialogBTSwitchTest, OtherBluetoothPortsOnlyAfterTheWarning)
{
    Add("ttyUSB0", true, false);
    Add("rfcomm3", false, true);
    Add("rfcomm4", false, true);
    Add("ttyS0", false, false);
    Dialogs.AnswerMessage(mrCancel);
    Form->SwitchBTSerialModeGomb()->click();
    ASSERT_EQ(Dialogs.Shown().size(), 1u) << "Cancel: no port dialog";
    EXPECT_TRUE(Dialogs.MessageTexts().first().startsWith(
        "Automatically it failed to find Bluetooth modem for your USB communication port!"));
    EXPECT_TRUE(Dialogs.MessageTexts().first().contains("\"foreign\" Bluetooth"));
    EXPECT_EQ(Dialogs.Shown()[0].Buttons, (TMsgDlgButtons{mbYes, mbCancel}));

    Dialogs.AnswerMessage(mrYes);
    CancelPortDialog();
    Form->SwitchBTSerialModeGomb()->click();
    EXPECT_EQ(Lines, (QStringList{"rfcomm3 (MUT-847-BT (rfcomm3))=rfcomm3", "rfcomm4 (MUT-847-BT (rfcomm4))=rfcomm4"}));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

TEST_F(ModemDialogBTSwitchTest, NoBluetoothPortAtAll)
{
    Add("ttyUSB0", true, false);
    Dialogs.AnswerMessage(mrOk);
    Form->SwitchBTSerialModeGomb()->click();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{NotFoundText});
    EXPECT_EQ(Dialogs.Shown()[0].DlgType, mtWarning);
}

// A Bluetooth LE network puts the port into forced BLE mode, and the dialog reports that mode back.
TEST_F(ModemDialogBTSwitchTest, CommunicationModeFollowsTheForcedBLEMode)
{
    EXPECT_EQ(Form->CommunicationMode(), 0);
    Form->SetCommunicationMode(TMUT847AdditionalModemSettingsForm::CommModeBLE);
    EXPECT_EQ(Port->DevSubTypeID(), TCustomComportMUT847::SubTypeBLE);
    EXPECT_TRUE(Port->ForcedBLEMode());
    EXPECT_EQ(Form->CommunicationMode(), TMUT847AdditionalModemSettingsForm::CommModeBLE);
}

// ---------------------------------------------------------------------------------------------------------
// A Bluetooth LE network: the dialog puts its own port into forced BLE mode and reads the modem over the
// port's Bluetooth LE link; the fake central hands every written frame to the simulated modem on its
// Bluetooth side and notifies its answer.

TEST(MUT847AdditionalModemSettingsFormBLE, TheOpeningReadGoesOverTheLink)
{
    const QString id = QStringLiteral("C8:FD:19:4A:10:01");
    TSimMUT847Modem modem;
    modem.SetChannel(TSimMUT847Modem::chBluetoothSerial);
    modem.SetConfig(0x0D); // HART, module on, RS only
    modem.SetModuleName(QStringLiteral("Tank-3"));
    TFakeBLECentralSource centrals;
    centrals.Prepare = [&](TFakeBLECentral& c) {
        c.AddDevice(id, QStringLiteral("MUT847-BLE 0042"));
        c.Responder = [&](const QByteArray& written) {
            TSimReplies replies = modem.Receive(written);
            if (replies.empty() && modem.QuietTimeMs() > 0)
                replies = modem.LineQuiet();
            QList<QByteArray> notifications;
            for (const TSimReply& r : replies)
                notifications << r.Bytes;
            return notifications;
        };
    };
    TScriptedDialogs dialogs;
    TOwnedPtr<TMUT847AdditionalModemSettingsForm> form = CreateOwned<TMUT847AdditionalModemSettingsForm>(nullptr);
    form->SetCommunicationMode(TMUT847AdditionalModemSettingsForm::CommModeBLE);
    form->SetComPortName(id);
    TMUT847ComPort* port = form->ComPortMUT847();
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->ForcedBLEMode());
    EXPECT_EQ(form->CommunicationMode(), TMUT847AdditionalModemSettingsForm::CommModeBLE);
    dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(WaitUntil([&] { return form->FWVersionValueLabel()->text() == "7.3"; }));
        EXPECT_TRUE(WaitUntil([&] { return !port->IsDeviceBusy() && !form->RefreshingProgress(); }));
        EXPECT_EQ(form->SerialCommModeValueLabel()->text(), "BT-serial");
        EXPECT_EQ(form->LPRSSettingsCBox()->CaptionValueInInteger(), 1);
        EXPECT_TRUE(port->IsBLEConnected());
        return mrOk;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    ASSERT_NE(centrals.Central(), nullptr);
    EXPECT_TRUE(centrals.Central()->Written.contains("AT+V?"));
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
    port->CloseForcedBLEConnection(true);
    EXPECT_FALSE(port->IsBLEConnected());
}

// Ctrl+Shift+Alt+F10 sends the port's log rows to the dialog's event at one press, from wherever they went (the
// main window hands the dialog over with them switched off), and the next press gives them back there; each press
// says which it did. Before, from off the first press only gave them to the port's own handler, told "Enabled" all
// the same, and only a second press sent them into the log.
TEST_F(ModemDialogBTSwitchTest, TheHiddenKeySwitchesTheLog)
{
    for (const TLogMsgOnType before : {TLogMsg_Off, TLogMsg_OnOriginal}) {
        SCOPED_TRACE(int(before));
        Dialogs.Clear();
        QStringList rows;
        Form->OnLogMsgEvent = [&](TObject*, const QString&, const QString& msg, int) { rows << msg; };
        Form->SetLogMsgOnMode(before);
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(Form.get(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_EQ(Form->LogMsgOnMode(), TLogMsg_OnInnerLog);
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Ok - Communication log Enabled"});
        ASSERT_TRUE(Port->OnLogMsg);
        Port->OnLogMsg(Port, QStringLiteral("SYS"), QStringLiteral("a row of the port"), 1);
        EXPECT_EQ(rows, QStringList{"a row of the port"});
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(Form.get(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_EQ(Form->LogMsgOnMode(), before);
        EXPECT_EQ(Dialogs.MessageTexts(),
                  (QStringList{"Ok - Communication log Enabled", "Ok - Communication log Disabled"}));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }
}

// Minimizing the dialog minimizes the program's main window.
TEST_F(ModemDialogBTSwitchTest, MinimizingTheDialogMinimizesTheProgram)
{
    Form->SetComPortMUT847(nullptr); // no opening read
    QWidget main;
    main.show();
    QWidget* previous = ApplicationMainForm();
    SetApplicationMainForm(&main);
    Form->show();
    Form->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(WaitUntil([&] { return main.isMinimized(); }));
    SetApplicationMainForm(previous);
    Form->hide();
    EXPECT_TRUE(Dialogs.Shown().empty());
}
