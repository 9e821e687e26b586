// The dialog asking for the password of a write-protected device before a window writes to it: a number of
// up to four digits (number mode) or nine letters E, R and U (letter mode). It only checks and returns what
// was typed; the caller sends it to the device.
#pragma once

#include "progwindows/PasswordEntryForms.h"

#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TOpenDevicePasswordForm;
}

class TOpenDevicePasswordForm : public TPasswordEntryForm
{
    Q_OBJECT

public:
    TOpenDevicePasswordForm(TComponent* AOwner, bool NumberModeOn);
    ~TOpenDevicePasswordForm() override;

    bool PasswordFormModeIsNumberMode() const { return FNumberMode; }
    // Limits the entry to 4 characters in number mode, 9 in letter mode.
    void SetPasswordFormModeIsNumberMode(bool Value);
    // The accepted number (number mode), 0 otherwise.
    quint16 Password() const { return FPasswordNum; }
    // The accepted password: "%0.4d" of the number, or the nine letters in upper case.
    QString PasswordStr() const { return FPasswordStr; }

    // The check of the current mode; sets Password/PasswordStr.
    bool CheckPassword();

private:
    void OkGombClick() override;

    std::unique_ptr<Ui::TOpenDevicePasswordForm> ui;
    bool FNumberMode = true;
    quint16 FPasswordNum = 0;
    QString FPasswordStr;
};

// The dialog in number mode, the password hidden, shown modally over Owner: the number the user gave, or none when
// the user cancelled.
std::optional<quint16> AskDevicePasswordNumber(TComponent* Owner);
