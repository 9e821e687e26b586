#include "progwindows/DeviceServicePasswordUnlockForms.h"

#include "progwindows/PasswordEntry.h"

#include "ui_DeviceServicePasswordUnlockForms.h"

TOpenDeviceServicePasswordForm::TOpenDeviceServicePasswordForm(TComponent* AOwner)
    : TForm(AOwner), ui(std::make_unique<Ui::TOpenDeviceServicePasswordForm>())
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
    SetPasswordHide(true);
}

TOpenDeviceServicePasswordForm::~TOpenDeviceServicePasswordForm() = default;

QLineEdit* TOpenDeviceServicePasswordForm::PasswordEdit() const { return ui->PasswordEdit; }
QCheckBox* TOpenDeviceServicePasswordForm::HidePass() const { return ui->HidePass; }
QPushButton* TOpenDeviceServicePasswordForm::OkGomb() const { return ui->OkGomb; }
QPushButton* TOpenDeviceServicePasswordForm::CancelGomb() const { return ui->CancelGomb; }

bool TOpenDeviceServicePasswordForm::PasswordHide() const
{
    return ui->PasswordEdit->echoMode() != QLineEdit::Normal;
}

void TOpenDeviceServicePasswordForm::SetPasswordHide(bool Value)
{
    SetPasswordMasked(Value, ui->HidePass, ui->PasswordEdit);
}

void TOpenDeviceServicePasswordForm::DoShow()
{
    ui->PasswordEdit->clear();
    ui->PasswordEdit->setFocus();
    TForm::DoShow();
}

void TOpenDeviceServicePasswordForm::KeyDown(int& Key, TShiftState Shift)
{
    if (EnterMovesFocusOn(Key, focusWidget(), ui->PasswordEdit, ui->OkGomb))
        Key = 0;
    TForm::KeyDown(Key, Shift);
}

bool TOpenDeviceServicePasswordForm::CheckPassword()
{
    quint16 number = 0;
    const bool ok = ParseDevicePasswordNumber(ui->PasswordEdit->text(), number);
    FPasswordNum = ok ? number : 0;
    return ok;
}

void TOpenDeviceServicePasswordForm::OkGombClick()
{
    if (CheckPassword()) {
        SetModalResult(mrOk);
        return;
    }
    MessageDlg(tr("Wrong password input!\r\nThe password can only: be a number between 0000-9999!"), mtWarning,
               {mbOK});
    ui->PasswordEdit->setFocus();
}
