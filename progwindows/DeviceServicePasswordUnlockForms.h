// The dialog in which the user types the device's service access code (up to four digits), which the
// caller sends to the device to open its service functions. The device decides whether the code is right.
#pragma once

#include "progwindows/PasswordEntryForms.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TOpenDeviceServicePasswordForm;
}

class TOpenDeviceServicePasswordForm : public TPasswordEntryForm
{
    Q_OBJECT

public:
    explicit TOpenDeviceServicePasswordForm(TComponent* AOwner);
    ~TOpenDeviceServicePasswordForm() override;

    // The accepted code; 0 after a refused entry.
    quint16 Password() const { return FPasswordNum; }

    // The entry must be 1 to 4 decimal digits.
    bool CheckPassword();

private:
    void OkGombClick() override;

    std::unique_ptr<Ui::TOpenDeviceServicePasswordForm> ui;
    quint16 FPasswordNum = 0;
};
