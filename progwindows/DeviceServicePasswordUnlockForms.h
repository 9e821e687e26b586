// The dialog in which the user types the device's service access code (up to four digits), which the
// caller sends to the device to open its service functions. The device decides whether the code is right.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TOpenDeviceServicePasswordForm;
}

class TOpenDeviceServicePasswordForm : public TForm
{
    Q_OBJECT

public:
    explicit TOpenDeviceServicePasswordForm(TComponent* AOwner);
    ~TOpenDeviceServicePasswordForm() override;

    bool PasswordHide() const;
    void SetPasswordHide(bool Value);
    // The accepted code; 0 after a refused entry.
    quint16 Password() const { return FPasswordNum; }

    // The entry must be 1 to 4 decimal digits.
    bool CheckPassword();

    QLineEdit* PasswordEdit() const;
    QCheckBox* HidePass() const;
    QPushButton* OkGomb() const;
    QPushButton* CancelGomb() const;

protected:
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    void OkGombClick();

    std::unique_ptr<Ui::TOpenDeviceServicePasswordForm> ui;
    quint16 FPasswordNum = 0;
};
