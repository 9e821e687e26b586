/*
 * Asks for the password in one of two modes, which set both the length limit and the check. OK
 * runs the check and closes with mrOk only when it passes; otherwise a warning for that mode
 * appears and the entry gets the focus back. AskDevicePasswordNumber wraps the number mode in one
 * modal call.
 */
#include "progwindows/DeviceUserPasswordUnlockForms.h"

#include "progwindows/PasswordEntry.h"

#include "ui_DeviceUserPasswordUnlockForms.h"

TOpenDevicePasswordForm::TOpenDevicePasswordForm(TComponent* AOwner, bool NumberModeOn)
    : TPasswordEntryForm(AOwner), ui(std::make_unique<Ui::TOpenDevicePasswordForm>())
{
    ui->setupUi(this);
    SetupPasswordEntry(ui->PasswordEdit, ui->HidePass, ui->OkGomb, ui->CancelGomb);
    MakeUpperCaseEntry(ui->PasswordEdit);
    SetPasswordFormModeIsNumberMode(NumberModeOn);
}

TOpenDevicePasswordForm::~TOpenDevicePasswordForm() = default;

void TOpenDevicePasswordForm::SetPasswordFormModeIsNumberMode(bool Value)
{
    FNumberMode = Value;
    ui->PasswordEdit->setMaxLength(Value ? 4 : 9);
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
        // Padded to four digits: an entry of 7 gives the number 7 and the text 0007.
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

std::optional<quint16> AskDevicePasswordNumber(TComponent* Owner)
{
    TOpenDevicePasswordForm* dialog = Create<TOpenDevicePasswordForm>(Owner, true);
    dialog->SetPasswordHide(true);
    // Stays empty on cancel, which keeps a cancelled dialog apart from the valid password 0.
    std::optional<quint16> given;
    if (dialog->ShowModal() == mrOk)
        given = dialog->Password();
    // The number was copied out above, because the dialog holding it ends here.
    Free(dialog);
    return given;
}
