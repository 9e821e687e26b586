/*
 * Asks for a new password twice and lets the dialog close with OK only when both entries pass the
 * check of the current mode. The OK click runs CheckPassword, which picks the number or letter
 * check and stores its result code; that code then selects the warning text and the entry that
 * gets the focus. Callers read Password or PasswordStr after an OK result, since a failed check
 * need not reset them.
 */
#include "progwindows/SetSecurityPSWForms.h"

#include "progwindows/PasswordEntry.h"

#include "ui_SetSecurityPSWForms.h"

QString SyntaxErrorMessage(TSyntaxError Code)
{
    switch (Code) {
    case Syntax_ErrCode_Ok:
        return {};
    case Syntax_ErrCode_NemEgyezik2PSW:
        return TSetDeviceSecurityPSW::tr("Wrong password input!\r\nThe two passwords do not match!");
    case Syntax_ErrCode_Nem_ERU_karakter:
        return TSetDeviceSecurityPSW::tr("Wrong password input!\r\nThe password is only contain E, R, U characters!");
    case Syntax_ErrCode_Nem9KarHosszu:
        return TSetDeviceSecurityPSW::tr("Wrong password input!\r\nThe password is only contain E, R, U characters "
                                         "and Must be 9 characters long!");
    case Syntax_ErrCode_NemSzam:
        return TSetDeviceSecurityPSW::tr("Wrong password input!\r\nThe password can only: be a number between "
                                         "0000-9999!");
    case Syntax_ErrCode_Nem4KarMax:
        return TSetDeviceSecurityPSW::tr("Wrong password input!\r\nThe password length is max 4!");
    case Syntax_ErrCode_UresPSW1:
    case Syntax_ErrCode_UresPSW2:
        return TSetDeviceSecurityPSW::tr("Wrong password input!\r\nThe input field can not be empty!");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new code lacks its text.
    return {};
}

TSetDeviceSecurityPSW::TSetDeviceSecurityPSW(TComponent* AOwner, bool NumberModeOn)
    : TForm(AOwner), ui(std::make_unique<Ui::TSetDeviceSecurityPSW>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetCancelButton(ui->CancelGomb);
    SetButtonModalResult(ui->CancelGomb, mrCancel);
    MakeUpperCaseEntry(ui->PasswordEdit1);
    MakeUpperCaseEntry(ui->PasswordEdit2);
    connect(ui->OkGomb, &QPushButton::clicked, this, [this] { OkGombClick(); });
    connect(ui->HidePass, &QCheckBox::toggled, this, [this](bool on) { SetPasswordHide(on); });
    SetPasswordFormModeIsNumberMode(NumberModeOn);
    SetPasswordHide(true);
}

TSetDeviceSecurityPSW::~TSetDeviceSecurityPSW() = default;

QLineEdit* TSetDeviceSecurityPSW::PasswordEdit1() const { return ui->PasswordEdit1; }
QLineEdit* TSetDeviceSecurityPSW::PasswordEdit2() const { return ui->PasswordEdit2; }
QCheckBox* TSetDeviceSecurityPSW::HidePass() const { return ui->HidePass; }
QPushButton* TSetDeviceSecurityPSW::OkGomb() const { return ui->OkGomb; }
QPushButton* TSetDeviceSecurityPSW::CancelGomb() const { return ui->CancelGomb; }

// Qt cuts text already in an entry down to the new limit, so going from letter to number mode
// keeps at most four characters.
void TSetDeviceSecurityPSW::SetPasswordFormModeIsNumberMode(bool Value)
{
    FPasswordIsNumModeORStringMode = Value;
    const int length = Value ? 4 : 9;
    ui->PasswordEdit1->setMaxLength(length);
    ui->PasswordEdit2->setMaxLength(length);
}

bool TSetDeviceSecurityPSW::PasswordHide() const
{
    return ui->PasswordEdit1->echoMode() != QLineEdit::Normal;
}

void TSetDeviceSecurityPSW::SetPasswordHide(bool Value)
{
    SetPasswordMasked(Value, ui->HidePass, ui->PasswordEdit1, ui->PasswordEdit2);
}

// Both entries start empty at each show, but the result of an earlier check stays readable.
void TSetDeviceSecurityPSW::DoShow()
{
    ui->PasswordEdit1->clear();
    ui->PasswordEdit2->clear();
    ui->PasswordEdit1->setFocus();
    TForm::DoShow();
}

// Enter moves from a filled first entry to the second, then to the OK button. Zeroing Key before
// the base call marks the key as used up; on an empty entry it goes on unchanged.
void TSetDeviceSecurityPSW::KeyDown(int& Key, TShiftState Shift)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        if (focusWidget() == ui->PasswordEdit1 && !ui->PasswordEdit1->text().isEmpty()) {
            ui->PasswordEdit2->setFocus();
            Key = 0;
        } else if (focusWidget() == ui->PasswordEdit2 && !ui->PasswordEdit2->text().isEmpty()) {
            ui->OkGomb->setFocus();
            Key = 0;
        }
    }
    TForm::KeyDown(Key, Shift);
}

TSyntaxError TSetDeviceSecurityPSW::CheckNumberPassword()
{
    const QString first = ui->PasswordEdit1->text();
    const QString second = ui->PasswordEdit2->text();
    if (first.isEmpty())
        return Syntax_ErrCode_UresPSW1;
    if (second.isEmpty())
        return Syntax_ErrCode_UresPSW2;
    // The texts are compared, not the numbers: "12" and "0012" count as different.
    if (first != second)
        return Syntax_ErrCode_NemEgyezik2PSW;
    if (first.size() > 4)
        return Syntax_ErrCode_Nem4KarMax;
    quint16 number = 0;
    if (!ParseDevicePasswordNumber(first, number)) {
        FPasswordNum = 0;
        return Syntax_ErrCode_NemSzam;
    }
    // Typing "7" twice gives Password 7 and PasswordStr "0007".
    FPasswordNum = number;
    FPasswordStr = FormatDevicePasswordNumber(number);
    return Syntax_ErrCode_Ok;
}

TSyntaxError TSetDeviceSecurityPSW::CheckLetterPassword()
{
    const QString first = ui->PasswordEdit1->text();
    const QString second = ui->PasswordEdit2->text();
    if (first.isEmpty())
        return Syntax_ErrCode_UresPSW1;
    if (second.isEmpty())
        return Syntax_ErrCode_UresPSW2;
    if (first != second)
        return Syntax_ErrCode_NemEgyezik2PSW;
    // Length is tested before the letters, so "ABC" typed twice reports the length, not the wrong
    // characters.
    if (first.size() != 9)
        return Syntax_ErrCode_Nem9KarHosszu;
    if (!HasOnlyERULetters(first)) {
        FPasswordStr.clear();
        return Syntax_ErrCode_Nem_ERU_karakter;
    }
    FPasswordStr = first.toUpper();
    return Syntax_ErrCode_Ok;
}

TSyntaxError TSetDeviceSecurityPSW::CheckPassword()
{
    FSyntaxErrCode = FPasswordIsNumModeORStringMode ? CheckNumberPassword() : CheckLetterPassword();
    return FSyntaxErrCode;
}

// The modal result is set only on success, so a refused password leaves the dialog open for
// another try. The focus moves after the message box has closed. Only an empty second entry sends
// it there; a mismatch, like the other errors, goes back to the first.
void TSetDeviceSecurityPSW::OkGombClick()
{
    if (CheckPassword() == Syntax_ErrCode_Ok) {
        SetModalResult(mrOk);
        return;
    }
    MessageDlg(SyntaxErrorMessage(FSyntaxErrCode), mtWarning, {mbOK});
    if (FSyntaxErrCode == Syntax_ErrCode_UresPSW2)
        ui->PasswordEdit2->setFocus();
    else
        ui->PasswordEdit1->setFocus();
}
