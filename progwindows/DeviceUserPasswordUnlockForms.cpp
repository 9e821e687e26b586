#include "progwindows/DeviceUserPasswordUnlockForms.h"

#include "progwindows/PasswordEntry.h"

#include "ui_DeviceUserPasswordUnlockForms.h"

TOpenDevicePasswordForm::TOpenDevicePasswordForm(TComponent* AOwner, bool NumberModeOn)
    : TForm(AOwner), ui(std::make_unique<Ui::TOpenDevicePasswordForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetDefaultButton(ui->OkGomb);
    SetCancelButton(ui->CancelGomb);
    SetButtonModalResult(ui->CancelGomb, mrCancel);
    MakeUpperCaseEntry(ui->PasswordEdit);
    connect(ui->OkGomb, &QPushButton::clicked, this, [this] { OkGombClick(); });
    connect(ui->HidePass, &QCheckBox::toggled, this, [this](bool on) { SetPasswordHide(on); });
    SetPasswordFormModeIsNumberMode(NumberModeOn);
    SetPasswordHide(true);
}

TOpenDevicePasswordForm::~TOpenDevicePasswordForm() = default;

QLineEdit* TOpenDevicePasswordForm::PasswordEdit() const { return ui->PasswordEdit; }
QCheckBox* TOpenDevicePasswordForm::HidePass() const { return ui->HidePass; }
QPushButton* TOpenDevicePasswordForm::OkGomb() const { return ui->OkGomb; }
QPushButton* TOpenDevicePasswordForm::CancelGomb() const { return ui->CancelGomb; }

void TOpenDevicePasswordForm::SetPasswordFormModeIsNumberMode(bool Value)
{
    FNumberMode = Value;
    ui->PasswordEdit->setMaxLength(Value ? 4 : 9);
}

bool TOpenDevicePasswordForm::PasswordHide() const
{
    return ui->PasswordEdit->echoMode() != QLineEdit::Normal;
}

void TOpenDevicePasswordForm::SetPasswordHide(bool Value)
{
    SetPasswordMasked(Value, ui->HidePass, ui->PasswordEdit);
}

void TOpenDevicePasswordForm::DoShow()
{
    ui->PasswordEdit->clear();
    ui->PasswordEdit->setFocus();
    TForm::DoShow();
}

void TOpenDevicePasswordForm::KeyDown(int& Key, TShiftState Shift)
{
    if (EnterMovesFocusOn(Key, focusWidget(), ui->PasswordEdit, ui->OkGomb))
        Key = 0;
    TForm::KeyDown(Key, Shift);
}

bool TOpenDevicePasswordForm::CheckPassword()
{
    const QString text = ui->PasswordEdit->text();
    if (FNumberMode) {
        quint16 number = 0;
        if (!ParseDevicePasswordNumber(text, number)) {
            FPasswordNum = 0;
            return false;
        }
        FPasswordNum = number;
        FPasswordStr = FormatDevicePasswordNumber(number);
        return true;
    }
    if (!IsDevicePasswordLetters(text)) {
        FPasswordStr.clear();
        return false;
    }
    FPasswordStr = text.toUpper();
    return true;
}

void TOpenDevicePasswordForm::OkGombClick()
{
    if (CheckPassword()) {
        SetModalResult(mrOk);
        return;
    }
    MessageDlg(FNumberMode ? tr("Wrong password input!\r\nThe password can only: be a number between 0000-9999!")
                           : tr("Wrong password input!\r\nThe password is only contain E, R, U characters and "
                                "Must be 9 characters long!"),
               mtWarning, {mbOK});
    ui->PasswordEdit->setFocus();
}
