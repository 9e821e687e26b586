// The password dialogs: the syntax each mode accepts, the OK/Cancel paths through the dialog service and
// the user-level check against digests made here from known entries.
#include "progwindows/DeviceServicePasswordUnlockForms.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/UserSecurityLevelUnlockForms.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Compared with the whole message text, so wording, case and the \r\n must match the dialog
// character for character. The service dialog and the number mode of the device dialog both give
// this text.
const QString NumberMessage = "Wrong password input!\r\nThe password can only: be a number between 0000-9999!";
// The letter mode of the device dialog gives this one text for a bad character and a bad length
// alike. The dialog that sets a new password tells the two apart by error code instead.
const QString LetterMessage =
    "Wrong password input!\r\nThe password is only contain E, R, U characters and Must be 9 characters long!";

// Meant for the end of a test, after the last ShowModal. It fails in both directions: for a dialog
// the script had no answer for, and for a queued answer that was never used, so a test must queue
// exactly as many answers as it expects dialogs.
void ExpectNoSurprises(const TScriptedDialogs& Dialogs)
{
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// New write-protection password, typed twice.

struct TSetCase
{
    const char* First;
    const char* Second;
    // The first rule that refuses the pair decides the code, so a row that breaks several rules
    // also fixes the order of the checks.
    TSyntaxError Code;
    // Stays 0 in letter mode and after a refusal. Since "0000" is accepted and gives 0 as well, a
    // zero here does not tell success from failure; only the code does.
    quint16 Password;
    // The normalised form of an accepted entry: digits padded with zeros to four places, or nine
    // capitals. Empty after a refusal.
    const char* PasswordStr;
};

// CheckPassword is called directly, without showing the form, so neither messages nor focus play a
// part here. An accepted pair must give both the number and its padded text: "7" becomes 7 and
// "0007".
TEST(SetDeviceSecurityPSW, NumberModeSyntax)
{
    // Keep new rows to four characters at most. QLineEdit cuts longer text down to its maxLength
    // on setText, and the row would then check something other than what it says.
    const TSetCase cases[] = {
        {"", "1", Syntax_ErrCode_UresPSW1, 0, ""},
        {"1", "", Syntax_ErrCode_UresPSW2, 0, ""},
        // A mismatch is reported before anything looks at the content.
        {"AB", "CD", Syntax_ErrCode_NemEgyezik2PSW, 0, ""},
        {"12", "13", Syntax_ErrCode_NemEgyezik2PSW, 0, ""},
        {"0000", "0000", Syntax_ErrCode_Ok, 0, "0000"},
        {"7", "7", Syntax_ErrCode_Ok, 7, "0007"},
        {"0042", "0042", Syntax_ErrCode_Ok, 42, "0042"},
        {"9999", "9999", Syntax_ErrCode_Ok, 9999, "9999"},
        // Only decimal digits: a sign, blanks or a hexadecimal prefix leave 0000-9999.
        {"-1", "-1", Syntax_ErrCode_NemSzam, 0, ""},
        {"+12", "+12", Syntax_ErrCode_NemSzam, 0, ""},
        {" 12", " 12", Syntax_ErrCode_NemSzam, 0, ""},
        {"$1F", "$1F", Syntax_ErrCode_NemSzam, 0, ""},
        {"0X1", "0X1", Syntax_ErrCode_NemSzam, 0, ""},
        {"1A", "1A", Syntax_ErrCode_NemSzam, 0, ""},
    };
    for (const TSetCase& c : cases) {
        SCOPED_TRACE(std::string(c.First) + " / " + c.Second);
        // A new form for each row, so a password accepted in one row cannot show up in the next.
        // The second argument, true, selects number mode.
        TOwnedPtr<TSetDeviceSecurityPSW> form = CreateOwned<TSetDeviceSecurityPSW>(nullptr, true);
        form->PasswordEdit1()->setText(c.First);
        form->PasswordEdit2()->setText(c.Second);
        EXPECT_EQ(form->CheckPassword(), c.Code);
        EXPECT_EQ(form->Password(), c.Password);
        EXPECT_EQ(form->PasswordStr(), c.PasswordStr);
    }
}

// Lower-case input counts as valid and comes back in capitals: "eruERUeru" gives "ERUERUERU". The
// numeric password is 0 in each row, accepted or not.
TEST(SetDeviceSecurityPSW, LetterModeSyntax)
{
    // The two rows that expect the character error are nine long, so length cannot be what refuses
    // them. The mismatch row differs only in its last letter, which shows that the whole text is
    // compared.
    const TSetCase cases[] = {
        {"", "ERUERUERU", Syntax_ErrCode_UresPSW1, 0, ""},
        {"ERUERUERU", "", Syntax_ErrCode_UresPSW2, 0, ""},
        {"ERUERUERU", "ERUERUERR", Syntax_ErrCode_NemEgyezik2PSW, 0, ""},
        {"ERUERUERU", "ERUERUERU", Syntax_ErrCode_Ok, 0, "ERUERUERU"},
        {"eruERUeru", "eruERUeru", Syntax_ErrCode_Ok, 0, "ERUERUERU"},
        // Eight valid letters report the length, not the letters.
        {"ERUERUER", "ERUERUER", Syntax_ErrCode_Nem9KarHosszu, 0, ""},
        {"ERUERUERX", "ERUERUERX", Syntax_ErrCode_Nem_ERU_karakter, 0, ""},
        {"123456789", "123456789", Syntax_ErrCode_Nem_ERU_karakter, 0, ""},
    };
    for (const TSetCase& c : cases) {
        SCOPED_TRACE(std::string(c.First) + " / " + c.Second);
        TOwnedPtr<TSetDeviceSecurityPSW> form = CreateOwned<TSetDeviceSecurityPSW>(nullptr, false);
        form->PasswordEdit1()->setText(c.First);
        form->PasswordEdit2()->setText(c.Second);
        EXPECT_EQ(form->CheckPassword(), c.Code);
        EXPECT_EQ(form->Password(), c.Password);
        EXPECT_EQ(form->PasswordStr(), c.PasswordStr);
    }
}

// Covers what the form does to its entries outside CheckPassword: length limit, masking and
// conversion to capitals. The steps build on one another on a single form, so their order matters.
TEST(SetDeviceSecurityPSW, EntriesFollowModeAndMasking)
{
    TOwnedPtr<TSetDeviceSecurityPSW> form = CreateOwned<TSetDeviceSecurityPSW>(nullptr, true);
    EXPECT_EQ(form->PasswordEdit1()->maxLength(), 4);
    EXPECT_EQ(form->PasswordEdit2()->maxLength(), 4);
    EXPECT_TRUE(form->PasswordHide());
    EXPECT_EQ(form->PasswordEdit2()->echoMode(), QLineEdit::Password);
    // The mode can change on an existing form, and the limit of both entries must follow it from 4
    // to 9; otherwise a nine-letter password could not be entered.
    form->SetPasswordFormModeIsNumberMode(false);
    EXPECT_EQ(form->PasswordEdit1()->maxLength(), 9);
    EXPECT_EQ(form->PasswordEdit2()->maxLength(), 9);
    // Masking is tied to the check box in both directions: clearing the box unmasks both entries,
    // and SetPasswordHide below must in turn tick the box.
    form->HidePass()->setChecked(false);
    EXPECT_EQ(form->PasswordEdit1()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(form->PasswordEdit2()->echoMode(), QLineEdit::Normal);
    form->SetPasswordHide(true);
    EXPECT_TRUE(form->HidePass()->isChecked());
    EXPECT_EQ(form->PasswordEdit2()->echoMode(), QLineEdit::Password);
    // Letters convert to capitals as they are typed.
    QTest::keyClicks(form->PasswordEdit1(), "eruRue");
    EXPECT_EQ(form->PasswordEdit1()->text(), "ERURUE");
}

// Walks through two refusals and one success within a single ShowModal. Focus and result are noted
// inside the script and compared after it, because the later steps change them again.
TEST(SetDeviceSecurityPSW, SaveWarnsAndStaysUntilTheEntriesAreRight)
{
    TOwnedPtr<TSetDeviceSecurityPSW> form = CreateOwned<TSetDeviceSecurityPSW>(nullptr, true);
    TScriptedDialogs dialogs;
    bool stayed = false;
    QWidget* focusAfterEmptySecond = nullptr;
    QWidget* focusAfterMismatch = nullptr;
    // The script runs while ShowModal has the form open, and its clicks are what close it. The
    // cast is unchecked, so the answer has to be queued for a form of exactly this type.
    dialogs.AnswerModal([&](TCustomForm* f) {
        auto* p = static_cast<TSetDeviceSecurityPSW*>(f);
        // The entries start empty with the first focused; Enter walks to the second and then to Save.
        EXPECT_TRUE(p->PasswordEdit1()->text().isEmpty());
        QTest::keyClicks(p->PasswordEdit1(), "12");
        QTest::keyClick(p->PasswordEdit1(), Qt::Key_Return);
        EXPECT_EQ(p->focusWidget(), p->PasswordEdit2());
        EXPECT_EQ(p->ModalResult(), mrNone);
        // The second entry is still empty, so this click uses up the first queued message answer.
        // Focus must land on the entry that needs filling in.
        p->OkGomb()->click();
        focusAfterEmptySecond = p->focusWidget();
        QTest::keyClicks(p->PasswordEdit2(), "13");
        p->OkGomb()->click();
        focusAfterMismatch = p->focusWidget();
        // Read after both refusals, so it proves that neither of them closed the dialog.
        stayed = p->ModalResult() == mrNone;
        p->PasswordEdit2()->setText("12");
        // The mismatch moved focus to the first entry. It has to be put back on the second, as
        // Enter there is what leads to Save.
        p->PasswordEdit2()->setFocus();
        QTest::keyClick(p->PasswordEdit2(), Qt::Key_Return);
        EXPECT_EQ(p->focusWidget(), p->OkGomb());
        p->OkGomb()->click();
        // mrNone leaves the outcome to the buttons: ShowModal still returns mrOk below, which came
        // from the Save click.
        return mrNone;
    });
    // Both answers must be queued before ShowModal, since the messages appear while the script
    // above is still running. One is for the empty second entry, one for the mismatch.
    dialogs.AnswerMessage(mrOk);
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(focusAfterEmptySecond, form->PasswordEdit2());
    EXPECT_EQ(focusAfterMismatch, form->PasswordEdit1());
    EXPECT_EQ(dialogs.MessageTexts(),
              QStringList({"Wrong password input!\r\nThe input field can not be empty!",
                           "Wrong password input!\r\nThe two passwords do not match!"}));
    // Shown also lists the password dialog itself at index 0, so index 1 is the first message.
    EXPECT_EQ(dialogs.Shown()[1].DlgType, mtWarning);
    EXPECT_EQ(form->Password(), 12);
    EXPECT_EQ(form->PasswordStr(), "0012");
    ExpectNoSurprises(dialogs);
}

// Leaving by the button or by Escape must not run the syntax check. With only the first entry
// filled, a check would give a warning, and the empty message list rules that out.
TEST(SetDeviceSecurityPSW, CancelAndEscapeCloseWithCancel)
{
    TOwnedPtr<TSetDeviceSecurityPSW> form = CreateOwned<TSetDeviceSecurityPSW>(nullptr, false);
    TScriptedDialogs dialogs;
    dialogs.AnswerModal([](TCustomForm* f) {
        auto* p = static_cast<TSetDeviceSecurityPSW*>(f);
        QTest::keyClicks(p->PasswordEdit1(), "ERUERUERU");
        p->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // The same form is shown a second time, so a new answer has to be queued first.
    dialogs.AnswerModal([](TCustomForm* f) {
        auto* p = static_cast<TSetDeviceSecurityPSW*>(f);
        QTest::keyClick(p->PasswordEdit2(), Qt::Key_Escape);
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(form->PasswordStr().isEmpty());
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());
    ExpectNoSurprises(dialogs);
}

// ---------------------------------------------------------------------------------------------------------
// Service access code.

TEST(OpenDeviceServicePasswordForm, AcceptsOneToFourDigits)
{
    // Zero is a valid code, so Ok has to be compared separately from Password. The refused rows
    // show that signs and a trailing blank are not skipped, as a lenient number conversion might
    // do.
    const struct
    {
        const char* Text;
        bool Ok;
        quint16 Password;
    } cases[] = {
        {"0", true, 0}, {"0000", true, 0}, {"7", true, 7}, {"9999", true, 9999},
        {"", false, 0}, {"-1", false, 0},  {"+1", false, 0}, {"1 ", false, 0}, {"X", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TOwnedPtr<TOpenDeviceServicePasswordForm> form = CreateOwned<TOpenDeviceServicePasswordForm>(nullptr);
        // Gives the form an accepted code of 12 first. Without it, a refused row would read 0
        // simply because nothing had ever been stored. ASSERT ends the test if this preparation
        // fails, as the rest would then prove nothing.
        form->PasswordEdit()->setText("12");
        ASSERT_TRUE(form->CheckPassword());
        form->PasswordEdit()->setText(c.Text);
        EXPECT_EQ(form->CheckPassword(), c.Ok);
        // A refused entry leaves no code behind from the one before.
        EXPECT_EQ(form->Password(), c.Password);
    }
}

// Unlike the dialog for a new password, this one has no separate text for an empty entry: the
// general number message covers it. After the refusal the same open dialog must still accept 305.
TEST(OpenDeviceServicePasswordForm, EmptyEntryWarnsThenCodeCloses)
{
    TOwnedPtr<TOpenDeviceServicePasswordForm> form = CreateOwned<TOpenDeviceServicePasswordForm>(nullptr);
    EXPECT_EQ(form->PasswordEdit()->maxLength(), 4);
    EXPECT_TRUE(form->PasswordHide());
    TScriptedDialogs dialogs;
    bool stayed = false;
    dialogs.AnswerModal([&](TCustomForm* f) {
        auto* p = static_cast<TOpenDeviceServicePasswordForm*>(f);
        p->OkGomb()->click();
        // Both conditions are needed: the dialog is still open, and the user can type at once
        // without clicking into the entry.
        stayed = p->ModalResult() == mrNone && p->focusWidget() == p->PasswordEdit();
        QTest::keyClicks(p->PasswordEdit(), "305");
        QTest::keyClick(p->PasswordEdit(), Qt::Key_Return);
        EXPECT_EQ(p->focusWidget(), p->OkGomb());
        p->OkGomb()->click();
        return mrNone;
    });
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{NumberMessage});
    EXPECT_EQ(form->Password(), 305);

    dialogs.AnswerModal([](TCustomForm* f) {
        auto* p = static_cast<TOpenDeviceServicePasswordForm*>(f);
        // Shown again: the entry starts empty.
        EXPECT_TRUE(p->PasswordEdit()->text().isEmpty());
        QTest::keyClick(p->PasswordEdit(), Qt::Key_Escape);
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    ExpectNoSurprises(dialogs);
}

// ---------------------------------------------------------------------------------------------------------
// Password of a write-protected device.

TEST(OpenDevicePasswordForm, SyntaxOfBothModes)
{
    // CheckPassword only answers yes or no here, so the table cannot tell a wrong length from a
    // wrong character. Password and PasswordStr follow the same rules as in the dialog for a new
    // password.
    const struct
    {
        bool NumberMode;
        const char* Text;
        bool Ok;
        quint16 Password;
        const char* PasswordStr;
    } cases[] = {
        {true, "7", true, 7, "0007"},
        {true, "0000", true, 0, "0000"},
        {true, "9999", true, 9999, "9999"},
        {true, "", false, 0, ""},
        {true, "A", false, 0, ""},
        {true, "-1", false, 0, ""},
        {true, "+1", false, 0, ""},
        {true, "$F", false, 0, ""},
        {false, "ERUERUERU", true, 0, "ERUERUERU"},
        {false, "eruerueru", true, 0, "ERUERUERU"},
        {false, "ERUERUER", false, 0, ""},
        {false, "ERUERUERA", false, 0, ""},
        {false, "", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.NumberMode ? "number " : "letters ") + c.Text);
        TOwnedPtr<TOpenDevicePasswordForm> form = CreateOwned<TOpenDevicePasswordForm>(nullptr, c.NumberMode);
        // The limit has to be right from construction, as the form receives its mode there and the
        // test never switches it.
        EXPECT_EQ(form->PasswordEdit()->maxLength(), c.NumberMode ? 4 : 9);
        form->PasswordEdit()->setText(c.Text);
        EXPECT_EQ(form->CheckPassword(), c.Ok);
        EXPECT_EQ(form->Password(), c.Password);
        EXPECT_EQ(form->PasswordStr(), c.PasswordStr);
    }
}

TEST(OpenDevicePasswordForm, WrongEntryWarnsByModeThenOkReturnsIt)
{
    for (bool numberMode : {true, false}) {
        SCOPED_TRACE(numberMode ? "number" : "letters");
        TOwnedPtr<TOpenDevicePasswordForm> form = CreateOwned<TOpenDevicePasswordForm>(nullptr, numberMode);
        TScriptedDialogs dialogs;
        bool stayed = false;
        dialogs.AnswerModal([&](TCustomForm* f) {
            auto* p = static_cast<TOpenDevicePasswordForm*>(f);
            // An x can be typed in either mode: the entry does not filter keys, and the refusal
            // comes only when OK is clicked. That makes it a wrong entry for both passes of the
            // loop.
            QTest::keyClicks(p->PasswordEdit(), "x");
            // Enter in a non-empty entry only moves to OK; Enter there clicks it.
            QTest::keyClick(p->PasswordEdit(), Qt::Key_Return);
            EXPECT_EQ(p->focusWidget(), p->OkGomb());
            EXPECT_EQ(p->ModalResult(), mrNone);
            p->OkGomb()->click();
            stayed = p->ModalResult() == mrNone && p->focusWidget() == p->PasswordEdit();
            p->PasswordEdit()->clear();
            // The letters are typed in lower case and expected back as "UREUREURE"; the number 42
            // is expected back as the text "0042".
            QTest::keyClicks(p->PasswordEdit(), numberMode ? "42" : "ureureure");
            p->OkGomb()->click();
            return mrNone;
        });
        dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(form->ShowModal(), mrOk);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{numberMode ? NumberMessage : LetterMessage});
        EXPECT_EQ(dialogs.Shown()[1].DlgType, mtWarning);
        EXPECT_EQ(form->Password(), numberMode ? 42 : 0);
        EXPECT_EQ(form->PasswordStr(), numberMode ? "0042" : "UREUREURE");
        ExpectNoSurprises(dialogs);
    }
}

// ---------------------------------------------------------------------------------------------------------
// User level.

// Digests of known entries: the number part starts at the 4th character for the super user and at the 5th
// for the others.
TUserLevelDigests TestDigests()
{
    // Each level has two digests, one of the whole entry and one of its number part, and an entry
    // must match both. The tests use these in place of the form's own digests, so no real password
    // is needed here.
    TUserLevelDigests d;
    d.SuperEntry = UserLevelDigest("SUP1234");
    d.SuperNumber = UserLevelDigest("1234");
    d.CalEntry = UserLevelDigest("CAL-0042");
    // The number is digested as a value, not as typed. From the 5th character "CAL-0042" reads
    // "0042", which is 42, so the digest is made of "42" without the leading zeros.
    d.CalNumber = UserLevelDigest("42");
    d.ServiceEntry = UserLevelDigest("serv777");
    d.ServiceNumber = UserLevelDigest("777");
    return d;
}

TEST(UserSecurityLevel, DigestAndNumberPart)
{
    // The digest is MD5 written as 32 upper-case hexadecimal digits. Case matters because digests
    // are compared as text. The accented letter below is digested as the single byte E9; encoding
    // it as UTF-8 would give two bytes and a different digest.
    EXPECT_EQ(UserLevelDigest("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Characters are single bytes.
    EXPECT_EQ(UserLevelDigest(QString(QChar(0xE9))), "3406877694691DDD1DFB0ACA54681407");
    const struct
    {
        const char* Entry;
        // Counted from 1: position 4 of "SUP1234" is the "1", so the part is "1234". For "SUP" it
        // lies just past the end, and the empty part counts as no number.
        int Position;
        // -1 stands for no number, as with a letter in the part, a lone sign or nothing at all. A
        // signed number is read, so "ABCD-5" gives -5. Eleven nines are refused too, although a
        // qint64 could hold them.
        qint64 Number;
    } cases[] = {
        {"SUP1234", 4, 1234}, {"CAL-0042", 5, 42}, {"ABCD-5", 5, -5}, {"SUP", 4, -1},
        {"SUP", 3, -1},       {"SUP12X", 4, -1},   {"SUP+", 4, -1},   {"SUP99999999999", 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        EXPECT_EQ(UserLevelNumberPart(c.Entry, c.Position), c.Number);
    }
}

// An entry opens only its own level, and only while that level is enabled. Several levels may be
// enabled together: "CAL-0042" still gives calibration when the super user is allowed as well.
TEST(UserSecurityLevel, EnabledLevelsDecide)
{
    const struct
    {
        bool Super, Cal, Service;
        const char* Entry;
        bool Ok;
        quint8 Level;
    } cases[] = {
        {true, false, false, "SUP1234", true, UserLevelSuper},
        {true, true, true, "CAL-0042", true, UserLevelCalibration},
        {true, false, true, "serv777", true, UserLevelService},
        // With only the super user allowed, the calibration entry is refused.
        {true, false, false, "CAL-0042", false, UserLevelNormal},
        {false, true, true, "SUP1234", false, UserLevelNormal},
        // Case is kept.
        {true, true, true, "SERV777", false, UserLevelNormal},
        {true, true, true, "sup1234", false, UserLevelNormal},
        {true, true, true, "", false, UserLevelNormal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        TOwnedPtr<TUserSecurityLevelUnlockForm> form = CreateOwned<TUserSecurityLevelUnlockForm>(nullptr);
        EXPECT_EQ(form->UserSecurityLevel(), UserLevelNormal);
        // Has to come before CheckPassword, which compares against whatever digests the form holds
        // at that moment.
        form->SetDigests(TestDigests());
        form->SuperUserEnabled = c.Super;
        form->CalUserEnabled = c.Cal;
        form->ServiceUserEnabled = c.Service;
        EXPECT_EQ(form->CheckPassword(c.Entry), c.Ok);
        EXPECT_EQ(form->UserSecurityLevel(), c.Level);
    }
}

TEST(UserSecurityLevel, EntryDigestAloneIsNotEnough)
{
    TOwnedPtr<TUserSecurityLevelUnlockForm> form = CreateOwned<TUserSecurityLevelUnlockForm>(nullptr);
    TUserLevelDigests d = TestDigests();
    // The whole entry still matches its digest, but its number part is 1234 while this digest
    // belongs to 4321. The refusal below shows that the second comparison is really made.
    d.SuperNumber = UserLevelDigest("4321");
    form->SetDigests(d);
    // A new form allows the super user only. A caller that wants the calibration or service level
    // has to enable it first.
    EXPECT_TRUE(form->SuperUserEnabled);
    EXPECT_FALSE(form->CalUserEnabled);
    EXPECT_FALSE(form->ServiceUserEnabled);
    EXPECT_FALSE(form->CheckPassword("SUP1234"));
    EXPECT_EQ(form->UserSecurityLevel(), UserLevelNormal);
    // Password returns the last entry tried even when it was refused, so it says nothing about
    // success; UserSecurityLevel does.
    EXPECT_EQ(form->Password(), "SUP1234");
    // A refusal after an acceptance brings the level back down.
    form->SetDigests(TestDigests());
    EXPECT_TRUE(form->CheckPassword("SUP1234"));
    EXPECT_EQ(form->UserSecurityLevel(), UserLevelSuper);
    EXPECT_FALSE(form->CheckPassword("SUP1235"));
    EXPECT_EQ(form->UserSecurityLevel(), UserLevelNormal);
}

// The count of wrong entries belongs to the form, not to one showing of it. Three refusals
// followed by a success leave it at 3, and a single further mistake in the next showing reaches
// the limit.
TEST(UserSecurityLevel, OkAcceptsAndTheFourthWrongEntryCancels)
{
    TOwnedPtr<TUserSecurityLevelUnlockForm> form = CreateOwned<TUserSecurityLevelUnlockForm>(nullptr);
    form->SetDigests(TestDigests());
    EXPECT_EQ(form->PasswordEdit()->maxLength(), 32);
    TScriptedDialogs dialogs;
    QList<TModalResult> afterEach;
    dialogs.AnswerModal([&](TCustomForm* f) {
        auto* p = static_cast<TUserSecurityLevelUnlockForm*>(f);
        QTest::keyClicks(p->PasswordEdit(), "wrong");
        // Each click on OK is checked and counted by itself, although nothing new is typed between
        // them. All three must leave the dialog open.
        for (int i = 0; i < 3; ++i) {
            p->OkGomb()->click();
            afterEach << p->ModalResult();
        }
        p->PasswordEdit()->clear();
        QTest::keyClicks(p->PasswordEdit(), "SUP1234");
        p->OkGomb()->click();
        return mrNone;
    });
    for (int i = 0; i < 3; ++i)
        dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(afterEach, QList<TModalResult>({mrNone, mrNone, mrNone}));
    EXPECT_EQ(form->UserSecurityLevel(), UserLevelSuper);
    // The accepted entry neither raises the count nor resets it.
    EXPECT_EQ(form->WrongEntryCount(), 3);

    // Showing the dialog again keeps the count: the next wrong entry is the fourth and closes it.
    dialogs.AnswerModal([](TCustomForm* f) {
        auto* p = static_cast<TUserSecurityLevelUnlockForm*>(f);
        EXPECT_TRUE(p->PasswordEdit()->text().isEmpty());
        // An empty entry counts as a wrong one. It is the fourth, so its message is still shown
        // and the dialog then closes with mrCancel.
        p->OkGomb()->click();
        return mrNone;
    });
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList(4, "Wrong password input!"));
    // The earlier showing had reached the super level. The refused entry takes it away again, even
    // though the dialog was cancelled.
    EXPECT_EQ(form->UserSecurityLevel(), UserLevelNormal);
    ExpectNoSurprises(dialogs);
}

TEST(UserSecurityLevel, FourWrongEntriesInARowCloseWithCancel)
{
    TOwnedPtr<TUserSecurityLevelUnlockForm> form = CreateOwned<TUserSecurityLevelUnlockForm>(nullptr);
    form->SetDigests(TestDigests());
    TScriptedDialogs dialogs;
    int clicks = 0;
    dialogs.AnswerModal([&](TCustomForm* f) {
        auto* p = static_cast<TUserSecurityLevelUnlockForm*>(f);
        QTest::keyClicks(p->PasswordEdit(), "CAL-0042"); // calibration is not allowed here
        // The limit of 10 keeps a dialog that never closes from hanging the test; the count of
        // clicks then fails below instead.
        while (p->ModalResult() == mrNone && clicks < 10) {
            p->OkGomb()->click();
            ++clicks;
        }
        return mrNone;
    });
    // The fourth refusal shows its message before closing, so four answers are needed, not three.
    for (int i = 0; i < 4; ++i)
        dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(dialogs.MessageTexts().size(), 4);
    EXPECT_EQ(form->UserSecurityLevel(), UserLevelNormal);
    ExpectNoSurprises(dialogs);
}

} // namespace
