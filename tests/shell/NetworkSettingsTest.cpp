// The settings object of a network, the Modbus settings dialog and the scanning progress window.
#include "shell/ModBusSettingsForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/ScanningNetworkForms.h"

#include "platform/ComPort.h"
#include "support/ScriptedDialogs.h"
#include "transport/MyKestoModbusSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

// Drives the network settings holder, the dialog for its Modbus gateway part and the scanning
// progress window directly, with no engine or network behind them. The holder tests change values
// through setters and watch the begin, changed and end events, or copy one holder into another.
// The dialog tests queue an answer before ShowModal, because it runs while the dialog is modal and
// has to click the button that ends it. The progress window tests feed in addresses and states and
// read back the cell line, the labels and the laid-out widths.
TEST(NodeNetworkSettings, InitialValuesAndOneChangePerUpdate)
{
    TOwnedPtr<TNodeNetworkSettingsHolder> s = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    EXPECT_FALSE(s->AnyChanged());
    EXPECT_EQ(s->SelectedCommunicationMode(), tComMode_SerialUsb);
    EXPECT_EQ(s->CycleTime(), 800);
    EXPECT_EQ(s->GapTime(), 800);
    EXPECT_TRUE(s->SpecialDetectOn());
    EXPECT_TRUE(s->OnlyFirstDetect());
    EXPECT_EQ(s->SDStartAddress(), 0);
    EXPECT_EQ(s->SDEndAddress(), 15);
    EXPECT_EQ(s->MaxRetryCount(), 1);
    EXPECT_EQ(s->MaxPossibleSAddress(), 63);
    EXPECT_TRUE(s->AutoRefreshComportList());
    EXPECT_FALSE(s->ChangedSettings());

    // All three handlers append to one list, so the checks below cover the order of the events as
    // well as their number.
    QStringList events;
    s->OnChanged = [&](TObject*) { events << "changed"; };
    s->OnBeginUpdate = [&](TObject*) { events << "begin"; };
    s->OnEndUpdate = [&](TObject*) { events << "end"; };
    s->SetCycleTime(800); // same value: nothing
    EXPECT_TRUE(events.isEmpty());
    s->BeginUpdate();
    s->SetCycleTime(1000);
    s->SetGapTime(400);
    // The nested pair takes the update depth from 1 to 2 and back to 1. Its EndUpdate therefore
    // raises nothing; the outer one, reaching 0, reports the three setters as a single change.
    s->BeginUpdate();
    s->SetSDEndAddress(20);
    s->EndUpdate();
    EXPECT_EQ(events, QStringList{"begin"});
    s->EndUpdate();
    EXPECT_EQ(events, (QStringList{"begin", "changed", "end"}));

    // A change of the gateway settings is a change of the network settings.
    events.clear();
    // No update is open here, so the change comes through alone, without a begin and end around
    // it.
    s->ModBusSettingsHolder()->SetDeviceMBusAddress(7);
    EXPECT_EQ(events, QStringList{"changed"});

    // Init brings everything back, gateway settings included, as one change.
    events.clear();
    s->Init();
    EXPECT_EQ(events, (QStringList{"begin", "changed", "end"}));
    EXPECT_EQ(s->CycleTime(), 800);
    EXPECT_EQ(s->ModBusSettingsHolder()->DeviceMBusAddress(), 1);
}

TEST(NodeNetworkSettings, ScanEndAddress)
{
    struct TCase
    {
        bool Special;
        bool Full;
        Byte End;
        Byte Expected;
    };
    // Special detection is looked at first and gives the larger of the end address and 15: 7
    // becomes 15, 40 stays. Without it the full range gives 63 whatever the end address is, and
    // with both off the result is 15.
    const TCase cases[] = {
        {true, false, 7, 15},                        // never below 15
        {true, false, 40, 40}, {true, true, 40, 40}, // special detection wins over the full range
        {false, true, 7, 63},                        // the full range's highest address
        {false, false, 3, 15},
    };
    TOwnedPtr<TNodeNetworkSettingsHolder> s = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    for (const TCase& c : cases) {
        // One holder serves all cases, so each case sets all three inputs and nothing carries over
        // from the case before.
        s->SetSpecialDetectOn(c.Special);
        s->SetFullAddressRangeOn(c.Full);
        s->SetSDEndAddress(c.End);
        EXPECT_EQ(s->GetAktMaxSAddressBy(), c.Expected) << c.Special << c.Full << int(c.End);
    }
    // The step lies between types 6 and 7. The function is static and uses no holder's settings.
    EXPECT_EQ(TNodeNetworkSettingsHolder::GetAktMaxSAddressByHARTType(6), 15);
    EXPECT_EQ(TNodeNetworkSettingsHolder::GetAktMaxSAddressByHARTType(7), 63);
    // The last case left the end address at 3, so 63 can only come from this call.
    s->SetEndAddressToMaxPossible();
    EXPECT_EQ(s->SDEndAddress(), 63);
}

TEST(NodeNetworkSettings, AssignCopiesAllButTheChangedFlagAndRefusesOtherKinds)
{
    TOwnedPtr<TNodeNetworkSettingsHolder> a = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    TOwnedPtr<TNodeNetworkSettingsHolder> b = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    // The mode, times, retry count, special detection and gateway address all differ from what a
    // fresh holder has, so a field that Assign skipped would show up in b.
    a->SetSelectedCommunicationMode(tComMode_ModBusOverKBran);
    a->SetSelectedComPort("/dev/pts/9");
    a->SetCycleTime(250);
    a->SetGapTime(120);
    a->SetSpecialDetectOn(false);
    a->SetFullAddressRangeOn(true);
    a->SetMaxRetryCount(4);
    a->SetShowOnlyCompatible(true);
    a->ModBusSettingsHolder()->SetDeviceMBusAddress(9);
    // Set on the source so that the false read from b below proves the flag is not copied.
    a->SetChangedSettings(true);
    // In gateway mode the port is the gateway's port too.
    EXPECT_EQ(a->ModBusSettingsHolder()->Port(), "/dev/pts/9");

    int changes = 0;
    b->OnChanged = [&](TObject*) { ++changes; };
    b->Assign(a.get());
    // The copy has to be announced, but the number of notifications is left open.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(b->SelectedCommunicationMode(), tComMode_ModBusOverKBran);
    EXPECT_EQ(b->SelectedComPort(), "/dev/pts/9");
    EXPECT_EQ(b->CycleTime(), 250);
    EXPECT_EQ(b->GapTime(), 120);
    EXPECT_FALSE(b->SpecialDetectOn());
    EXPECT_TRUE(b->FullAddressRangeOn());
    EXPECT_EQ(b->MaxRetryCount(), 4);
    EXPECT_TRUE(b->ShowOnlyCompatible());
    EXPECT_EQ(b->ModBusSettingsHolder()->DeviceMBusAddress(), 9);
    EXPECT_FALSE(b->ChangedSettings());

    TOwnedPtr<TMyKestoModbusSettings> other = CreateOwned<TMyKestoModbusSettings>(nullptr);
    EXPECT_ANY_THROW(other->Assign(a.get()));
}

TEST(ModBusSettingsForm, ShowsAndWritesTheHolder)
{
    // Declared before the form, so it is destroyed after it; the form gets a plain pointer to this
    // holder.
    TOwnedPtr<TMyKestoModbusSettings> holder = CreateOwned<TMyKestoModbusSettings>(nullptr);
    holder->SetDeviceMBusAddress(12);
    holder->SetTimeOutTimeInMiliSec(1500);
    TOwnedPtr<TModBusSettingsForm> form = CreateOwned<TModBusSettingsForm>(nullptr, holder.get());
    // The fields are filled by the constructor already, before the dialog is shown.
    EXPECT_EQ(form->AddressEdit()->value(), 12);
    EXPECT_EQ(form->TimeOutEdit()->value(), 1500);
    EXPECT_EQ(form->BaudRateBox()->currentText(), "9600");
    EXPECT_FALSE(form->BaudRateBox()->isEnabled());
    EXPECT_EQ(form->ParityBox()->currentText(), "Odd");

    TScriptedDialogs dialogs;
    // Cancel leaves the holder alone.
    dialogs.AnswerModal([](TCustomForm* f) {
        auto* m = static_cast<TModBusSettingsForm*>(f);
        m->AddressEdit()->setValue(99);
        m->CancelGomb()->click();
        // The answer itself gives no result; mrCancel below comes from the clicked button.
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(holder->DeviceMBusAddress(), 12);

    int changes = 0;
    holder->OnChanged = [&](TObject*) { ++changes; };
    dialogs.AnswerModal([](TCustomForm* f) {
        auto* m = static_cast<TModBusSettingsForm*>(f);
        m->AddressEdit()->setValue(33);
        // findText gives -1 for a missing text, which would clear the selection, so the check of
        // the written parity also depends on the item's exact name.
        m->ParityBox()->setCurrentIndex(m->ParityBox()->findText("Even"));
        m->StopBitsBox()->setCurrentIndex(m->StopBitsBox()->findText("Two Stop Bits"));
        m->GapTimeEdit()->setValue(250);
        m->OKGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(holder->DeviceMBusAddress(), 33);
    EXPECT_EQ(holder->Parity()->Bits(), prEven);
    EXPECT_EQ(holder->StopBits(), sbTwo);
    EXPECT_EQ(holder->GapTimeInMiliSec(), 250);
    // Four fields were edited, yet the holder reports one change, so OK has to write them as one
    // update.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

TEST(ModBusSettingsForm, OKWithoutAHolderKeepsTheDialogOpen)
{
    TOwnedPtr<TModBusSettingsForm> form = CreateOwned<TModBusSettingsForm>(nullptr);
    // Without a holder argument the form supplies an inner one; switching that off leaves it with
    // none to read or write.
    EXPECT_NE(form->KestoModbusSettings(), nullptr);
    form->SetInnerHolderUse(false);
    EXPECT_EQ(form->KestoModbusSettings(), nullptr);
    EXPECT_FALSE(form->ApplyTo());
    EXPECT_FALSE(form->UpdateFieldsFromHolder());
    TScriptedDialogs dialogs;
    bool stillOpen = false;
    dialogs.AnswerModal([&](TCustomForm* f) {
        auto* m = static_cast<TModBusSettingsForm*>(f);
        m->OKGomb()->click();
        // Read between the two clicks: mrNone after OK means the dialog goes on. Cancel then has
        // to end it, or ShowModal would not return.
        stillOpen = m->ModalResult() == mrNone;
        m->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(stillOpen);
}

TEST(ScanningNetworkForm, FoundDeviceCells)
{
    TOwnedPtr<TScanningNetworkForm> form = CreateOwned<TScanningNetworkForm>(nullptr);
    form->InitState(15);
    // The argument is the highest address, so 15 gives 16 cells, each two characters and a space.
    EXPECT_EQ(form->FoundDeviceStr(), QString("__ ").repeated(16));
    form->UpdateLabelsAndProgressBar("a", 3, 2);
    form->UpdateLabelsAndProgressBar("b", 5, 1);
    // State 2 writes the address into its cell and state 1 writes xx. Three blanks, 03, a blank,
    // xx and ten blanks make 16 cells.
    EXPECT_EQ(form->FoundDeviceStr(), "__ __ __ 03 __ xx " + QString("__ ").repeated(10));
    EXPECT_EQ(form->MessageLabel()->text(), "b");
    // A state other than 1 or 2 clears the cell; an address beyond the line changes nothing.
    form->UpdateLabelsAndProgressBar("c", 3, 7);
    form->UpdateLabelsAndProgressBar("d", 40, 2);
    EXPECT_EQ(form->FoundDeviceStr(), "__ __ __ __ __ xx " + QString("__ ").repeated(10));
    EXPECT_EQ(form->FoundDeviceLabel()->text(), form->FoundDeviceStr());
}

TEST(ScanningNetworkForm, AbortAsksTheBoundHandler)
{
    TOwnedPtr<TScanningNetworkForm> form = CreateOwned<TScanningNetworkForm>(nullptr);
    // The message label stays empty too: the text about aborting belongs to a bound handler.
    form->AbortGomb()->click(); // unbound: nothing
    EXPECT_TRUE(form->MessageLabel()->text().isEmpty());
    int aborts = 0;
    form->OnAbortNetworkScanning = [&](TObject*) { ++aborts; };
    form->AbortGomb()->click();
    EXPECT_EQ(aborts, 1);
    EXPECT_EQ(form->MessageLabel()->text(), "The aborting in progress...");
}

// The window manager writes the title in a bold font in a bar beside its icon and buttons, and cuts what does not
// fit ("Scanning net… 1[/dev/pts/5])"): the window is as wide as its title there and its texts, in each language,
// shown or set while shown, also with the message of an abort.
TEST(ScanningNetworkForm, TheTitleAndTextsShowWholeInEachLanguage)
{
    const QString port = QStringLiteral("/dev/pts/5");
    const struct
    {
        QString Title;
        QString Message;
    } languages[] = {
        {"Scanning network... (Node 01[" + port + "])", "Detecting...  Short address: 15"},
        {"Netzwerk wird durchsucht... (Knoten 01[" + port + "])", "Suche...  Kurzadresse: 15"},
        {"Hálózat átvizsgálása... (Csomópont 01[" + port + "])", "Keresés...  Rövid cím: 15"},
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    // In the second round the window is already visible when its title and texts arrive, so it has
    // to grow while shown.
    for (bool shownFirst : {false, true})
        for (const auto& language : languages) {
            SCOPED_TRACE(language.Title.toStdString());
            TOwnedPtr<TScanningNetworkForm> form = CreateOwned<TScanningNetworkForm>(nullptr);
            if (shownFirst)
                form->Show();
            form->SetCaption(language.Title);
            form->UpdateLabelsAndProgressBar(language.Message, 15, 2);
            // Comes after the texts on purpose: 64 cells make a line of 192 characters, which the
            // window has to fit as well.
            form->InitState(63);
            form->Show();
            // Lets pending layout and resize events run before the widths are measured.
            QApplication::processEvents();
            // The title is measured in bold, as it is drawn, with 100 pixels more for the icon and
            // buttons beside it.
            EXPECT_GE(form->width(), QFontMetrics(bold).horizontalAdvance(language.Title) + 100);
            // A label that wraps may be narrower than its text, so it is left out.
            for (QLabel* label : form->findChildren<QLabel*>())
                if (!label->wordWrap())
                    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
}
