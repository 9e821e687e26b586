// The dialog that takes a new pairing PIN for the modem's Bluetooth module, typed twice. It only checks and
// returns the PIN; the modem dialog sends it.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TBTModulSetPINCodeForm;
}

namespace BTModulSetPINCodeForms {
enum TSyntaxError {
    Syntax_ErrCode_Ok,
    Syntax_ErrCode_NemEgyezik2PSW, // the two entries differ
    Syntax_ErrCode_NemSzam,        // not a number of digits
    Syntax_ErrCode_Nem4KarMax,     // longer than four
    Syntax_ErrCode_UresPSW1,       // first entry empty
    Syntax_ErrCode_UresPSW2,       // second entry empty
};
} // namespace BTModulSetPINCodeForms

class TBTModulSetPINCodeForm : public TForm
{
    Q_OBJECT

public:
    using TSyntaxError = BTModulSetPINCodeForms::TSyntaxError;

    explicit TBTModulSetPINCodeForm(TComponent* AOwner);
    ~TBTModulSetPINCodeForm() override;

    // Both entries masked ("*") and the box ticked; true at creation.
    bool PasswordHide() const;
    void SetPasswordHide(bool Value);
    // The accepted PIN, and as four digits with leading zeros.
    Word PINCode() const { return static_cast<Word>(FPasswordNum); }
    QString PINCodeInStr() const;
    TSyntaxError SyntaxErrCode() const { return FSyntaxErrCode; }

    // The checks of "Ok" in their order, without messages: the first failure, or Syntax_ErrCode_Ok with the
    // number taken. Only decimal digits make a PIN (0000-9999).
    TSyntaxError CheckPIN();

    QLineEdit* PINCodeEdit() const;
    QLineEdit* RetryPINCodeEdit() const;
    QCheckBox* HidePasswordCheckBox() const;
    QPushButton* OKGomb() const;
    QPushButton* CancelGomb() const;

protected:
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    void OKGombClick();

    std::unique_ptr<Ui::TBTModulSetPINCodeForm> ui;
    TSyntaxError FSyntaxErrCode = BTModulSetPINCodeForms::Syntax_ErrCode_Ok;
    Integer FPasswordNum = 0;
};
