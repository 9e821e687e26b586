// The Bluetooth PIN dialog and the Bluetooth port dialog: their checks, texts and results through the dialog
// service.
#include "transport/ui/BTModulSetPINCodeForms.h"
#include "transport/ui/MUT847SelectedBTComportForms.h"

#include "controls/MyBaseComboBox.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The file's own names, apart from those of the files compiled with it.
namespace BluetoothDialogsTestFile {

using namespace BTModulSetPINCodeForms;

namespace {

const QString EmptyText = "Wrong password input!\r\nThe input field can not be empty!";
const QString MismatchText = "Wrong password input!\r\nThe two passwords do not match!";

// Checks the script from both sides, so it belongs at the end of a test: no dialog came up beyond
// those scripted, and no queued answer was left unused.
void ExpectNoSurprises(const TScriptedDialogs& Dialogs)
{
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

} // namespace

// The checks in their order: the first failure wins; only digits make a PIN, padded to four.
TEST(BTModulSetPINCodeForm, TheChecksOfOk)
{
    struct TCase
    {
        const char* First;
        const char* Second;
        TSyntaxError Code;
        const char* PIN;
    };
    // "-1" and "$1F" are filled in twice alike, so they pass the checks for empty and differing
    // entries and only the digit check can stop them. A refused entry leaves the PIN at "0000",
    // which a valid "0000" gives as well; the returned code alone tells the two apart.
    const TCase cases[] = {
        {"", "12", Syntax_ErrCode_UresPSW1, "0000"},
        {"12", "", Syntax_ErrCode_UresPSW2, "0000"},
        {"12", "13", Syntax_ErrCode_NemEgyezik2PSW, "0000"},
        {"-1", "-1", Syntax_ErrCode_NemSzam, "0000"},
        {"$1F", "$1F", Syntax_ErrCode_NemSzam, "0000"},
        {"42", "42", Syntax_ErrCode_Ok, "0042"},
        {"8052", "8052", Syntax_ErrCode_Ok, "8052"},
        {"0000", "0000", Syntax_ErrCode_Ok, "0000"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.First) + " / " + c.Second);
        TOwnedPtr<TBTModulSetPINCodeForm> form = CreateOwned<TBTModulSetPINCodeForm>(nullptr);
        // setText is not held back by an input filter as typing is, so "-1" and "$1F" do reach
        // CheckPIN.
        form->PINCodeEdit()->setText(c.First);
        form->RetryPINCodeEdit()->setText(c.Second);
        EXPECT_EQ(form->CheckPIN(), c.Code);
        EXPECT_EQ(form->PINCodeInStr(), c.PIN);
    }
}

// Typing: only digits, at most four; the entries are masked until the box is cleared.
TEST(BTModulSetPINCodeForm, EntriesTakeFourDigitsAndAreMasked)
{
    TOwnedPtr<TBTModulSetPINCodeForm> form = CreateOwned<TBTModulSetPINCodeForm>(nullptr);
    // Key by key: a and - are dropped, 1 2 3 4 are taken, and 5 finds the entry full.
    QTest::keyClicks(form->PINCodeEdit(), "1a2-345");
    EXPECT_EQ(form->PINCodeEdit()->text(), "1234");
    EXPECT_TRUE(form->PasswordHide());
    EXPECT_EQ(form->RetryPINCodeEdit()->echoMode(), QLineEdit::Password);
    form->HidePasswordCheckBox()->click();
    EXPECT_FALSE(form->PasswordHide());
    EXPECT_EQ(form->RetryPINCodeEdit()->echoMode(), QLineEdit::Normal);
}

// The modal run: emptied entries, Enter walks on, each failure warns and keeps the dialog open with the focus
// where its check puts it; OK at last with the padded PIN.
TEST(BTModulSetPINCodeForm, WarningsKeepTheDialogOpenUntilAValidPIN)
{
    TOwnedPtr<TBTModulSetPINCodeForm> form = CreateOwned<TBTModulSetPINCodeForm>(nullptr);
    // Left over on purpose: the script's first check shows that ShowModal empties the entries.
    form->PINCodeEdit()->setText("99");
    TScriptedDialogs dialogs;
    QWidget* focusAfterEmptySecond = nullptr;
    QWidget* focusAfterMismatch = nullptr;
    bool stayed = false;
    // The script is only stored here and runs inside ShowModal, which does not return until the
    // dialog closes; the answers to the two warnings must therefore be queued before that call as
    // well.
    dialogs.AnswerModal([&](TCustomForm* f) {
        auto* p = static_cast<TBTModulSetPINCodeForm*>(f);
        EXPECT_TRUE(p->PINCodeEdit()->text().isEmpty());
        QTest::keyClick(p->PINCodeEdit(), Qt::Key_Return); // empty: stays
        EXPECT_EQ(p->focusWidget(), p->PINCodeEdit());
        QTest::keyClicks(p->PINCodeEdit(), "12");
        QTest::keyClick(p->PINCodeEdit(), Qt::Key_Return);
        EXPECT_EQ(p->focusWidget(), p->RetryPINCodeEdit());
        // The second entry is still empty: first warning, and the focus stays with that entry.
        p->OKGomb()->click();
        focusAfterEmptySecond = p->focusWidget();
        QTest::keyClicks(p->RetryPINCodeEdit(), "13");
        // 12 against 13: second warning, and the focus goes back to the first entry.
        QTest::keyClick(p->RetryPINCodeEdit(), Qt::Key_Return);
        focusAfterMismatch = p->focusWidget();
        stayed = p->ModalResult() == mrNone;
        // The first entry still holds 12, so correcting the second is enough for Return to accept.
        p->RetryPINCodeEdit()->setText("12");
        p->RetryPINCodeEdit()->setFocus();
        QTest::keyClick(p->RetryPINCodeEdit(), Qt::Key_Return);
        // The dialog has already set its own result through Ok; mrNone leaves that as it is.
        return mrNone;
    });
    dialogs.AnswerMessage(mrOk);
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(focusAfterEmptySecond, form->RetryPINCodeEdit());
    EXPECT_EQ(focusAfterMismatch, form->PINCodeEdit());
    EXPECT_EQ(dialogs.MessageTexts(), (QStringList{EmptyText, MismatchText}));
    EXPECT_EQ(dialogs.Shown()[1].DlgType, mtWarning);
    // The number has no leading zeros, so the text form has to pad 12 to "0012".
    EXPECT_EQ(form->PINCode(), 12);
    EXPECT_EQ(form->PINCodeInStr(), "0012");
    ExpectNoSurprises(dialogs);
}

TEST(BTModulSetPINCodeForm, CancelAndEscapeCloseWithCancel)
{
    TOwnedPtr<TBTModulSetPINCodeForm> form = CreateOwned<TBTModulSetPINCodeForm>(nullptr);
    TScriptedDialogs dialogs;
    dialogs.AnswerModal([](TCustomForm* f) {
        auto* p = static_cast<TBTModulSetPINCodeForm*>(f);
        // One entry is filled and the other empty, which Ok would refuse; Cancel must leave
        // without a warning, and none is scripted.
        QTest::keyClicks(p->PINCodeEdit(), "1234");
        p->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    dialogs.AnswerModal([](TCustomForm* f) {
        // The key goes to an entry, not to the form, and must still close the dialog from there.
        // This is the second run of the same form.
        QTest::keyClick(static_cast<TBTModulSetPINCodeForm*>(f)->RetryPINCodeEdit(), Qt::Key_Escape);
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    ExpectNoSurprises(dialogs);
}

// ---------------------------------------------------------------------------------------------------------

// The choice: a preselected port, a single port chosen by itself, none without a list.
TEST(MUT847SelectedBTPortForm, TheChoice)
{
    TOwnedPtr<TMUT847SelectedBTPortForm> form = CreateOwned<TMUT847SelectedBTPortForm>(nullptr);
    EXPECT_EQ(form->SelectedComPort(), "");
    // Set before there is a list: the form has to keep the name and find it once the list arrives.
    form->SetSelectedComPort("rfcomm1");
    // Each line is a caption, an equals sign and the port name; selection goes by the part after
    // the sign, while the hints hold captions alone.
    form->SetComPortItemsList({"rfcomm0 (MUT-847-BT (A))=rfcomm0", "rfcomm1 (MUT-847-BT (B))=rfcomm1"});
    form->SetComPortItemsHintsList({"rfcomm0 (MUT-847-BT (A))", "rfcomm1 (MUT-847-BT (B))"});
    EXPECT_EQ(form->SelectedComPort(), "rfcomm1") << "the stored port is selected again";
    EXPECT_EQ(form->SelectedBTComPortComboBox()->ItemsHints().size(), 2);

    TScriptedDialogs dialogs;
    dialogs.AnswerModal([](TCustomForm* f) {
        auto* p = static_cast<TMUT847SelectedBTPortForm*>(f);
        p->SelectedBTComPortComboBox()->SetCaptionValue("rfcomm0");
        QTest::keyClick(p->SelectedBTComPortComboBox(), Qt::Key_Return);
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->SelectedComPort(), "rfcomm0");

    // One port and nothing selected: it is chosen on show.
    form->SetComPortItemsList({});
    // Cleared after the list was emptied, so that no remembered name can make the choice when the
    // single port is added.
    form->SetSelectedComPort("");
    form->SetComPortItemsList({"rfcomm7 (MUT-847-BT)=rfcomm7"});
    // The script only presses Ok; without the choice made on show, this would bring the warning.
    dialogs.AnswerModal([](TCustomForm* f) {
        static_cast<TMUT847SelectedBTPortForm*>(f)->OkGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->SelectedComPort(), "rfcomm7");
    ExpectNoSurprises(dialogs);
}

// Without a selection "Ok" warns and the dialog stays; Cancel closes with Cancel.
TEST(MUT847SelectedBTPortForm, OkWithoutASelectionWarns)
{
    TOwnedPtr<TMUT847SelectedBTPortForm> form = CreateOwned<TMUT847SelectedBTPortForm>(nullptr);
    TScriptedDialogs dialogs;
    bool stayed = false;
    dialogs.AnswerModal([&](TCustomForm* f) {
        auto* p = static_cast<TMUT847SelectedBTPortForm*>(f);
        p->OkGomb()->click();
        // Read before Cancel is pressed, since that sets a result and ends the dialog.
        stayed = p->ModalResult() == mrNone && p->focusWidget() == p->SelectedBTComPortComboBox();
        p->CancelGomb()->click();
        return mrNone;
    });
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Please select Comport!"});
    EXPECT_EQ(form->SelectedComPort(), "");
    ExpectNoSurprises(dialogs);
}

} // namespace BluetoothDialogsTestFile
