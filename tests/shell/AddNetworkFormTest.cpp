// The add-network dialog against a port list built from a fake device tree: a plain serial port and one
// of the maker's USB modems.
#include "shell/addNetworkForms.h"

#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/Exceptions.h"
#include "support/FakeSysfsTree.h"
#include "platform/PortSources.h"
#include "support/ScriptedDialogs.h"
#include "transport/CommPortListHolder.h"
#include "transport/MUT847TComPort.h"
#include "support/FakeBLECentral.h"
#include "support/FakeBluetoothDevices.h"
#include "support/FakePortHolders.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

class AddNetworkFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Tree.AddSerialPort("ttyS0", 4);
        Tree.AddSerialPort("ttyS1", 4);
        TFakeSysfsTree::TUsbDevice modem;
        modem.Product = QStringLiteral("MUT847-2 Tank farm");
        modem.SerialNumber = QStringLiteral("QM000123");
        Tree.AddUsbSerialPort("ttyUSB0", modem);
        TCommPortListSources sources;
        sources.PortSource = std::make_shared<TSysfsPortSource>(Tree.Root(), QString());
        sources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        sources.PortHolders = Holders;
        List = CreateOwned<TCommunicationPortList>(nullptr, sources);
        List->CreateComportListAndRefreshUSBModemToList();
        Defaults = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
        Form = CreateOwned<TAddNetworkForm>(nullptr);
        Form->SetDefaultNetworkSettings(Defaults.get());
        Form->SetCommunicationPortList(List.get());
        Form->RefreshNetworkSettings();
    }

    void TearDown() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
        Form.reset();
        List.reset();
    }

    TCommunicationPortListItem* Item(const QString& Name) const
    {
        return List->ComportListItems()->FoundItemByComportNev(Name);
    }

    // The refresh the dialog started when shown has ended.
    bool WaitRefreshEnd() const
    {
        return WaitUntil(
            [this] { return Form->RefreshModeState() == tSRefM_Idle && !List->IsRefreshUpdateProgress(); });
    }

    // Shows the dialog modally; Script runs once the first refresh has ended.
    TModalResult RunDialog(std::function<void(TAddNetworkForm*)> Script)
    {
        Dialogs.AnswerModal([this, Script](TCustomForm*) {
            EXPECT_TRUE(WaitRefreshEnd());
            Script(Form.get());
            return mrNone;
        });
        return Form->ShowModal();
    }

    void Choose(const QString& Port) { Form->ComPortBox()->setCurrentIndex(Form->ComPortBox()->findData(Port)); }

    QTemporaryDir Dir;
    TFakeSysfsTree Tree{Dir.path()};
    std::shared_ptr<TFakePortHolders> Holders = std::make_shared<TFakePortHolders>();
    TOwnedPtr<TCommunicationPortList> List;
    TOwnedPtr<TNodeNetworkSettingsHolder> Defaults;
    TOwnedPtr<TAddNetworkForm> Form;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(AddNetworkFormTest, OffersSerialAndBluetoothOnlyAndTheCaptionFollowsTheNode)
{
    ASSERT_EQ(Form->ModeBox()->count(), 2);
    EXPECT_EQ(Form->ModeBox()->itemText(0), "Serial / USB");
    EXPECT_EQ(Form->ModeBox()->itemText(1), "Bluetooth");
    EXPECT_EQ(Form->Caption(), "Add networks...");
    Form->SetNodeID(3);
    EXPECT_EQ(Form->Caption(), "Node settings [Node 03]");
    Form->SetNodeID(-1);
    EXPECT_EQ(Form->Caption(), "Add networks...");
    EXPECT_EQ(Form->ComPortBox()->count(), 3);
}

TEST_F(AddNetworkFormTest, OKWithAFreePortMarksItUsed)
{
    const TModalResult result = RunDialog([this](TAddNetworkForm* f) {
        Choose("ttyS1");
        f->TimeoutTimeEdit()->setValue(300);
        f->OKGomb()->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Form->GetSelectedComPort(), "ttyS1");
    EXPECT_EQ(Form->AktNetworkSettings()->CycleTime(), 300);
    EXPECT_TRUE(Item("ttyS1")->Used());
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
}

TEST_F(AddNetworkFormTest, APortInUseIsRefusedWithAQuestion)
{
    struct TCase
    {
        bool OwnUse;
        QString Text;
    };
    const TCase cases[] = {
        {true, "The selected com port (ttyS1) already in use!\r\nChoose another port?"},
        {false, "The selected com port (ttyS1) already in use, this port use by another program!\r\nIt is held by "
                "minicom (process 4242).\r\nChoose another port?"},
    };
    for (const TCase& c : cases) {
        Item("ttyS1")->SetUsed(c.OwnUse);
        Item("ttyS1")->SetOutUsed(!c.OwnUse);
        if (!c.OwnUse)
            Holders->Hold("ttyS1", 4242, "minicom");
        Dialogs.Clear();
        bool stayed = false;
        // Yes: choose another one, the dialog stays; No: the dialog closes as cancelled.
        Dialogs.AnswerModal([&](TCustomForm*) {
            EXPECT_TRUE(WaitRefreshEnd());
            Choose("ttyS1");
            Dialogs.AnswerMessage(mrYes);
            Form->OKGomb()->click();
            stayed = Form->ModalResult() == mrNone;
            Dialogs.AnswerMessage(mrNo);
            Form->OKGomb()->click();
            return mrNone;
        });
        EXPECT_EQ(Form->ShowModal(), mrCancel);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{c.Text, c.Text}));
        EXPECT_EQ(Item("ttyS1")->Used(), c.OwnUse);
    }
}

// OK reads who holds the port now: the program's own lock or descriptor (a network of its own that holds the port
// under a name the list no longer marks) and a mark older than the other program's release let the port be
// taken; a program holding it, marked or taken since the list was read, is named, by its process id when its
// name cannot be read.
TEST_F(AddNetworkFormTest, OKReadsWhoHoldsAPortMarkedHeldByAnotherProgram)
{
    const QString heldText =
        "The selected com port (ttyS1) already in use, this port use by another program!\r\n%1\r\nChoose another port?";
    const struct
    {
        const char* Name;
        bool Marked;
        std::function<void(TFakePortHolders&)> Holding;
        QString Text; // empty: OK takes the port
    } cases[] = {
        {"its own lock", true, [](TFakePortHolders& h) { h.HoldOwn("ttyS1"); }, QString()},
        {"released since", true, [](TFakePortHolders&) {}, QString()},
        {"named", true, [](TFakePortHolders& h) { h.Hold("ttyS1", 777, "picocom"); },
         heldText.arg("It is held by picocom (process 777).")},
        {"unnamed", true, [](TFakePortHolders& h) { h.Hold("ttyS1", 778, QString()); },
         heldText.arg("It is held by the process 778.")},
        {"taken since", false, [](TFakePortHolders& h) { h.Hold("ttyS1", 779, "minicom"); },
         heldText.arg("It is held by minicom (process 779).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Holders->ReleaseAll();
        c.Holding(*Holders);
        Item("ttyS1")->SetUsed(false);
        Item("ttyS1")->SetOutUsed(c.Marked);
        Dialogs.Clear();
        Dialogs.AnswerModal([&](TCustomForm*) {
            EXPECT_TRUE(WaitRefreshEnd());
            Choose("ttyS1");
            if (!c.Text.isEmpty())
                Dialogs.AnswerMessage(mrNo);
            Form->OKGomb()->click();
            return mrNone;
        });
        const TModalResult result = Form->ShowModal();
        if (c.Text.isEmpty()) {
            EXPECT_EQ(result, mrOk);
            EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("\n").toStdString();
            EXPECT_TRUE(Item("ttyS1")->Used());
            EXPECT_FALSE(Item("ttyS1")->OutUsed());
        } else {
            EXPECT_EQ(result, mrCancel);
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Text});
            EXPECT_FALSE(Item("ttyS1")->Used());
            EXPECT_TRUE(Item("ttyS1")->OutUsed());
        }
    }
}

TEST_F(AddNetworkFormTest, EditingANodeKeepsItsOwnPortAndFreesItOnAChange)
{
    Item("ttyS0")->SetUsed(true);
    TOwnedPtr<TNodeNetworkSettingsHolder> node = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    node->SetSelectedComPort("ttyS0");
    Form->SetNodeID(1);
    Form->SetNetworkSettings(node.get());
    EXPECT_EQ(RunDialog([](TAddNetworkForm* f) { f->OKGomb()->click(); }), mrOk);
    EXPECT_EQ(Form->BelepoComport(), "ttyS0");
    EXPECT_TRUE(Item("ttyS0")->Used());
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());

    Form->SetNetworkSettings(node.get());
    EXPECT_EQ(RunDialog([this](TAddNetworkForm* f) {
                  Choose("ttyS1");
                  f->OKGomb()->click();
              }),
              mrOk);
    EXPECT_FALSE(Item("ttyS0")->Used());
    EXPECT_TRUE(Item("ttyS1")->Used());
    EXPECT_TRUE(Form->BelepoComport().isEmpty());
}

// The one dialog edits every network in turn: the port of the network edited before is not the next one's.
TEST_F(AddNetworkFormTest, TheEntryPortIsTheEditedNetworksOwnOnly)
{
    Item("ttyS0")->SetUsed(true);
    TOwnedPtr<TNodeNetworkSettingsHolder> first = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    first->SetSelectedComPort("ttyS0");
    Form->SetNodeID(0);
    Form->SetNetworkSettings(first.get());
    EXPECT_EQ(RunDialog([](TAddNetworkForm* f) { f->CancelGomb()->click(); }), mrCancel);
    EXPECT_EQ(Form->BelepoComport(), "ttyS0");

    // The second network's port has gone from the list: it has no entry port, so the first network's port is
    // as busy as any other, and choosing a free one frees nothing.
    TOwnedPtr<TNodeNetworkSettingsHolder> second = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    second->SetSelectedComPort("ttyS9");
    Form->SetNodeID(1);
    Form->SetNetworkSettings(second.get());
    EXPECT_TRUE(Form->BelepoComport().isEmpty());
    const QString inUse = "The selected com port (ttyS0) already in use!\r\nChoose another port?";
    EXPECT_EQ(RunDialog([this](TAddNetworkForm* f) {
                  EXPECT_TRUE(f->BelepoComport().isEmpty());
                  Choose("ttyS0");
                  Dialogs.AnswerMessage(mrYes);
                  f->OKGomb()->click();
                  EXPECT_EQ(f->ModalResult(), mrNone);
                  Choose("ttyS1");
                  f->OKGomb()->click();
              }),
              mrOk);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{inUse});
    EXPECT_TRUE(Item("ttyS0")->Used());
    EXPECT_TRUE(Item("ttyS1")->Used());
}

TEST_F(AddNetworkFormTest, OKWithoutAChoiceAsksForOne)
{
    const TModalResult result = RunDialog([this](TAddNetworkForm* f) {
        f->ComPortBox()->setCurrentIndex(-1);
        Dialogs.AnswerMessage(mrOk);
        f->OKGomb()->click();
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->CancelGomb()->click();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Please select a communication channel!"});
}

TEST_F(AddNetworkFormTest, ModemButtonsOnlyForAModemPort)
{
    QList<std::tuple<QString, bool, bool>> sent;
    // The modem holds what it was sent last, and the dialog reads it back after each send.
    bool modemLP = true;
    bool modemRS = true;
    Form->OnMoreModemSettingsSendCmd = [&](TObject*, const QString& port, bool lp, bool rs) {
        sent.append({port, lp, rs});
        modemLP = lp;
        modemRS = rs;
        return true;
    };
    Form->OnMoreModemSettingsRefreshStatus = [&](TObject*, const QString&, bool& lp, bool& rs) {
        lp = modemLP;
        rs = modemRS;
        return true;
    };
    Form->SetOnClickMoreModemSettingsGomb([](TObject*, QString&, TCommunicationMode) { return -1; });
    RunDialog([&](TAddNetworkForm* f) {
        Choose("ttyS0");
        EXPECT_TRUE(f->LPGomb()->isHidden());
        EXPECT_TRUE(f->RSGomb()->isHidden());
        EXPECT_TRUE(f->MoreModemSettingsGomb()->isHidden());
        EXPECT_TRUE(f->MoreModBusSettingsGomb()->isHidden());
        Choose("ttyUSB0");
        EXPECT_FALSE(f->LPGomb()->isHidden());
        EXPECT_FALSE(f->RSGomb()->isHidden());
        EXPECT_FALSE(f->MoreModemSettingsGomb()->isHidden());
        EXPECT_TRUE(f->MoreModemSettingsGomb()->isEnabled());
        // The modem's states were read, on the next turn of the event loop: loop power with resistor.
        QApplication::processEvents();
        EXPECT_TRUE(f->LPGomb()->isChecked());
        EXPECT_TRUE(f->RSGomb()->isChecked());
        // Raising RS from LP with RS leaves RS only: loop power off, resistor on.
        f->RSGomb()->click();
        EXPECT_FALSE(f->LPGomb()->isChecked());
        EXPECT_TRUE(f->RSGomb()->isChecked());
        // LP pressed: both on.
        f->LPGomb()->click();
        EXPECT_TRUE(f->LPGomb()->isChecked());
        EXPECT_TRUE(f->RSGomb()->isChecked());
        // A refused command brings the confirmed states back.
        f->OnMoreModemSettingsSendCmd = [](TObject*, const QString&, bool, bool) { return false; };
        f->LPGomb()->click();
        EXPECT_TRUE(f->LPGomb()->isChecked());
        EXPECT_TRUE(f->RSGomb()->isChecked());
        f->RSGomb()->click();
        EXPECT_TRUE(f->LPGomb()->isChecked());
        EXPECT_TRUE(f->RSGomb()->isChecked());
        f->CancelGomb()->click();
    });
    using T = std::tuple<QString, bool, bool>;
    EXPECT_EQ(sent, (QList<T>{T{"ttyUSB0", false, true}, T{"ttyUSB0", true, true}}));
}

// Until something can send the modem's loop-power and resistor states, their switches would only spring back
// when pressed: the dialog does not show them, and the further settings button stays disabled without its
// window.
TEST_F(AddNetworkFormTest, NoModemButtonWithoutItsHandler)
{
    RunDialog([&](TAddNetworkForm* f) {
        Choose("ttyUSB0");
        EXPECT_TRUE(f->LPGomb()->isHidden());
        EXPECT_TRUE(f->RSGomb()->isHidden());
        EXPECT_FALSE(f->MoreModemSettingsGomb()->isEnabled());
        f->OnMoreModemSettingsSendCmd = [](TObject*, const QString&, bool, bool) { return true; };
        Choose("ttyS0");
        Choose("ttyUSB0");
        EXPECT_FALSE(f->LPGomb()->isHidden());
        EXPECT_FALSE(f->RSGomb()->isHidden());
        f->CancelGomb()->click();
    });
}

TEST_F(AddNetworkFormTest, FurtherModemSettingsAnswers)
{
    struct TCase
    {
        Integer Answer;
        QString Returned;
        QString Selected;
        TModalResult Result;
    };
    const TCase cases[] = {
        {0, "ttyS7", "ttyUSB0", mrCancel}, // not listed: the first free maker modem
        {2, "ttyS1", "ttyS1", mrCancel},
        {3, "ttyS1", "ttyS1", mrOk},
        {-2, "ttyS1", "ttyUSB0", mrCancel},
    };
    for (const TCase& c : cases) {
        for (const char* p : {"ttyS0", "ttyS1", "ttyUSB0"})
            Item(p)->SetUsed(false);
        Form->RefreshNetworkSettings();
        Form->SetOnClickMoreModemSettingsGomb([&](TObject*, QString& port, TCommunicationMode mode) {
            EXPECT_EQ(port, "ttyUSB0");
            EXPECT_EQ(mode, tComMode_SerialUsb);
            port = c.Returned;
            return c.Answer;
        });
        const TModalResult result = RunDialog([&](TAddNetworkForm* f) {
            Choose("ttyUSB0");
            f->MoreModemSettingsGomb()->click();
            if (f->ModalResult() == mrNone) {
                EXPECT_EQ(f->GetSelectedComPort(), c.Selected) << c.Answer;
                f->CancelGomb()->click();
            }
        });
        EXPECT_EQ(result, c.Result) << c.Answer;
        if (c.Result == mrOk) {
            EXPECT_TRUE(Item(c.Selected)->Used());
        }
    }
}

TEST_F(AddNetworkFormTest, DefaultSettingsAreMarkedForWritingOnlyWhenTheUserAskedForIt)
{
    EXPECT_EQ(RunDialog([this](TAddNetworkForm* f) {
                  Choose("ttyS0");
                  f->OKGomb()->click();
              }),
              mrOk);
    EXPECT_FALSE(Defaults->ChangedSettings());

    Item("ttyS0")->SetUsed(false);
    EXPECT_EQ(RunDialog([this](TAddNetworkForm* f) {
                  Choose("ttyS0");
                  f->CycleTimeEdit()->setValue(500);
                  f->SaveAsDefaultCheck()->setChecked(true);
                  f->OKGomb()->click();
              }),
              mrOk);
    EXPECT_TRUE(Defaults->ChangedSettings());
    EXPECT_EQ(Defaults->GapTime(), 500);
    EXPECT_EQ(Defaults->SelectedComPort(), "ttyS0");

    // "Clear default settings" shows the cleared settings at once; Cancel leaves the defaults as they were.
    Defaults->SetChangedSettings(false);
    Item("ttyS0")->SetUsed(false);
    EXPECT_EQ(RunDialog([](TAddNetworkForm* f) {
                  f->ClearDefaultGomb()->click();
                  EXPECT_EQ(f->AktNetworkSettings()->GapTime(), 800);
                  f->CancelGomb()->click();
              }),
              mrCancel);
    EXPECT_FALSE(Defaults->ChangedSettings());
    EXPECT_EQ(Defaults->GapTime(), 500);
    // With OK they are cleared and marked for writing.
    EXPECT_EQ(RunDialog([this](TAddNetworkForm* f) {
                  f->ClearDefaultGomb()->click();
                  Choose("ttyS0");
                  f->OKGomb()->click();
              }),
              mrOk);
    EXPECT_TRUE(Defaults->ChangedSettings());
    EXPECT_EQ(Defaults->GapTime(), 800);
    EXPECT_EQ(Form->AktNetworkSettings()->GapTime(), 800);
}

TEST_F(AddNetworkFormTest, AVanishedModemIsReplacedByTheFirstFreePortWithoutAQuestion)
{
    RunDialog([this](TAddNetworkForm* f) {
        Choose("ttyUSB0");
        Tree.RemovePort("ttyUSB0");
        f->CommListDevicesRemoved();
        EXPECT_TRUE(WaitRefreshEnd());
        EXPECT_EQ(f->GetSelectedComPort(), "ttyS0");
        EXPECT_EQ(f->ComPortBox()->currentData().toString(), "ttyS0");
        f->CancelGomb()->click();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
}

TEST_F(AddNetworkFormTest, EditsOnlyTakeSensibleValues)
{
    // A time-out of 0 is none the field takes: its limits start at 1.
    EXPECT_EQ(Form->TimeoutTimeEdit()->minimum(), 1);
    Form->TimeoutTimeEdit()->setValue(0);
    EXPECT_EQ(Form->TimeoutTimeEdit()->value(), 1);
    Form->StartAddressEdit()->setValue(5);
    EXPECT_EQ(Form->AktNetworkSettings()->SDStartAddress(), 5);
    EXPECT_EQ(Form->EndAddressEdit()->minimum(), 5);
    Form->MoreGomb()->click();
    EXPECT_EQ(Form->MoreGomb()->text(), "<< Less");
    EXPECT_TRUE(Form->AktNetworkSettings()->MoreModeOn());
    // The special detection group shows only where the dialog enables it.
    EXPECT_TRUE(Form->SpecialDetectGroup()->isHidden());
    Form->SetSpecialDetectModeEnabledAndVisible(true);
    EXPECT_FALSE(Form->SpecialDetectGroup()->isHidden());
    Form->MoreGomb()->click();
    EXPECT_EQ(Form->MoreGomb()->text(), "More >>");
    EXPECT_TRUE(Form->LowerPanel()->isHidden());
}

TEST_F(AddNetworkFormTest, TellsWhenShownAndClosed)
{
    QStringList events;
    Form->OnAfterShowForm = [&](TObject*) { events << "shown"; };
    Form->OnAfterClosedForm = [&](TObject*) { events << "closed"; };
    RunDialog([&](TAddNetworkForm* f) {
        // The after-show notice comes once the dialog's own message has been handled.
        EXPECT_TRUE(WaitUntil([&] { return events.contains("shown"); }));
        f->CancelGomb()->click();
    });
    EXPECT_EQ(events, (QStringList{"shown", "closed"}));
}

TEST_F(AddNetworkFormTest, APluggedInPortAppearsWhileTheDialogShows)
{
    RunDialog([this](TAddNetworkForm* f) {
        EXPECT_EQ(f->ComPortBox()->findData(QStringLiteral("ttyS7")), -1);
        Tree.AddSerialPort("ttyS7", 4);
        List->DevicePortArrived(QStringLiteral("ttyS7"));
        EXPECT_TRUE(WaitRefreshEnd());
        EXPECT_GE(f->ComPortBox()->findData(QStringLiteral("ttyS7")), 0);
        f->CancelGomb()->click();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
}

TEST_F(AddNetworkFormTest, TheModemUnderTheMouseBlinksWhileTheListIsOpen)
{
    RunDialog([this](TAddNetworkForm* f) {
        TMUT847ComPort* blink = List->DTRBlinkPort();
        f->ComPortBox()->showPopup();
        ASSERT_TRUE(f->ComPortBox()->view()->isVisible());
        emit f->ComPortBox()->highlighted(f->ComPortBox()->findData(QStringLiteral("ttyUSB0")));
        EXPECT_EQ(blink->Port(), QStringLiteral("ttyUSB0"));
        f->ComPortBox()->hidePopup();
        EXPECT_FALSE(blink->FlashingDTREnabled());
        f->CancelGomb()->click();
    });
}

// In Bluetooth mode a refresh searches the Bluetooth LE devices; where no search can start (no adapter, no
// Bluetooth daemon) the warning says why.
TEST_F(AddNetworkFormTest, ABluetoothRefreshWithoutAnAdapterSaysWhy)
{
    TFakeBLECentralSource centrals;
    centrals.Prepare = [](TFakeBLECentral& c) { c.RefuseDiscovery = true; };
    RunDialog([this](TAddNetworkForm* f) {
        Dialogs.AnswerMessage(mrOk);
        f->ModeBox()->setCurrentIndex(1);
        f->RefreshGomb()->click();
        EXPECT_TRUE(WaitUntil([f] { return f->RefreshModeState() == tSRefM_Idle; }));
        f->CancelGomb()->click();
    });
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Paired device not found!\r\nThe search for Bluetooth LE devices could not start: "
                          "No Bluetooth adapter found"});
}

// 64 typed as the end address of a scan whose addresses end at 63: refused with the field's limits when the
// field is left, on Enter and at OK, never taken as the 6 that fits; the field then shows the end address it holds
// again, and the settings keep it.
TEST_F(AddNetworkFormTest, AnEndAddressTypedBeyondTheLimitsIsRefusedNotCut)
{
    Form->SetSpecialDetectModeEnabledAndVisible(true);
    const TModalResult result = RunDialog([this](TAddNetworkForm* f) {
        Choose("ttyS1");
        f->MoreGomb()->click();
        TMyRangeSpinBox* end = f->EndAddressEdit();
        ASSERT_EQ(end->maximum(), 63);
        end->setFocus(Qt::TabFocusReason);
        QTest::keyClick(end, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(end, QStringLiteral("64"));
        Dialogs.AnswerMessage(mrOk);
        f->MaxRetryEdit()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"End address: Value must be between 0 and 63"});
        EXPECT_EQ(end->text(), "15") << "the end address held shown again";
        EXPECT_EQ(end->findChild<QLineEdit*>()->selectedText(), "15");
        EXPECT_EQ(f->AktNetworkSettings()->SDEndAddress(), 15);

        // Enter does not reach OK either; OK itself refuses and the dialog stays.
        QTest::keyClicks(end, QStringLiteral("64"));
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(end, Qt::Key_Return);
        EXPECT_EQ(end->text(), "15");
        QTest::keyClicks(end, QStringLiteral("64"));
        Dialogs.AnswerMessage(mrOk);
        f->OKGomb()->click();
        EXPECT_EQ(Dialogs.MessageTexts().size(), 3);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(Item("ttyS1")->Used());
        EXPECT_EQ(end->text(), "15");

        QTest::keyClicks(end, QStringLiteral("40"));
        f->OKGomb()->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Form->AktNetworkSettings()->SDEndAddress(), 40);
    EXPECT_TRUE(Item("ttyS1")->Used());
}

// A programming error in the handler behind "Further modem settings..." reaches the event loop at the user's click:
// the application's last stop logs it with the button it hit, the dialog's mark that the modem window is open ends
// with it (the dialog reads the modem's switches again, which it skips while that window is open), and the dialog
// goes on.
TEST_F(AddNetworkFormTest, AnExceptionFromTheModemWindowsHandlerLeavesNoMarkBehind)
{
    int reads = 0;
    Form->OnMoreModemSettingsSendCmd = [](TObject*, const QString&, bool, bool) { return true; };
    Form->OnMoreModemSettingsRefreshStatus = [&](TObject*, const QString&, bool& lp, bool& rs) {
        ++reads;
        lp = false;
        rs = true;
        return true;
    };
    Form->SetOnClickMoreModemSettingsGomb([](TObject*, QString&, TCommunicationMode) -> Integer {
        throw EListError(QStringLiteral("List index out of bounds (3)"));
    });
    TEscapedExceptions escaped;
    const TLoggedMessages log;
    RunDialog([&](TAddNetworkForm* f) {
        Choose("ttyUSB0");
        QApplication::processEvents();
        EXPECT_EQ(reads, 1);
        QTest::mouseClick(f->MoreModemSettingsGomb(), Qt::LeftButton);
        EXPECT_EQ(escaped.Take(), QStringList{"EListError: List index out of bounds (3)"});
        Choose("ttyS0");
        Choose("ttyUSB0");
        QApplication::processEvents();
        EXPECT_EQ(reads, 2) << "the switches are read again";
        EXPECT_TRUE(f->RSGomb()->isChecked());
        f->CancelGomb()->click();
    });
    EXPECT_EQ(TLoggedMessages::Lines().filter("reached the event loop"),
              QStringList{"An exception reached the event loop at QPushButton \"MoreModemSettingsGomb\", event "
                          "MouseButtonRelease: EListError: List index out of bounds (3)"});
}
