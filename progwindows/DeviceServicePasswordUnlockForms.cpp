/*
 * Runs the modal entry of a service code: OK parses the text into FPasswordNum and closes with
 * mrOk only when that succeeds; otherwise a warning comes up and the dialog stays open for another
 * try.
 */
#include "progwindows/DeviceServicePasswordUnlockForms.h"

#include "progwindows/PasswordEntry.h"

#include "ui_DeviceServicePasswordUnlockForms.h"

TOpenDeviceServicePasswordForm::TOpenDeviceServicePasswordForm(TComponent* AOwner)
    : TPasswordEntryForm(AOwner), ui(std::make_unique<Ui::TOpenDeviceServicePasswordForm>())
{
    ui->setupUi(this);
    SetupPasswordEntry(ui->PasswordEdit, ui->HidePass, ui->OkGomb, ui->CancelGomb);
    MakeUpperCaseEntry(ui->PasswordEdit);
}

TOpenDeviceServicePasswordForm::~TOpenDeviceServicePasswordForm() = default;

bool TOpenDeviceServicePasswordForm::CheckPassword()
{
    quint16 number = 0;
    const bool ok = ParseDevicePasswordNumber(ui->PasswordEdit->text(), number);
    // A typed 0000 also gives 0, so the return value, not the number, tells a refusal.
    FPasswordNum = ok ? number : 0;
    return ok;
}

void TOpenDeviceServicePasswordForm::OkGombClick()
{
    if (CheckPassword()) {
        SetModalResult(mrOk);
        return;
    }
    MessageDlg(tr("Wrong password input!\r\nThe password can only: be a number between 0000-9999!"), mtWarning, {mbOK});
    ui->PasswordEdit->setFocus();
}
