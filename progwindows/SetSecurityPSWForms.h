// The dialog in which the user types a new device write-protection password twice. Number mode: up to four
// digits; letter mode: nine letters E, R and U. It only checks the syntax; the caller sends the accepted
// password to the device.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TSetDeviceSecurityPSW;
}

// In the order the checks report them.
enum TSyntaxError {
    Syntax_ErrCode_Ok,
    Syntax_ErrCode_NemEgyezik2PSW,  // the entries differ
    Syntax_ErrCode_Nem_ERU_karakter, // a letter other than E, R, U
    Syntax_ErrCode_Nem9KarHosszu,    // not nine characters
    Syntax_ErrCode_NemSzam,          // not a number of 1 to 4 digits
    Syntax_ErrCode_Nem4KarMax,       // longer than four
    Syntax_ErrCode_UresPSW1,         // first entry empty
    Syntax_ErrCode_UresPSW2          // second entry empty
};

// The warning shown for an error code (empty for Syntax_ErrCode_Ok).
QString SyntaxErrorMessage(TSyntaxError Code);

class TSetDeviceSecurityPSW : public TForm
{
    Q_OBJECT

public:
    TSetDeviceSecurityPSW(TComponent* AOwner, bool NumberModeOn);
    ~TSetDeviceSecurityPSW() override;

    bool PasswordFormModeIsNumberMode() const { return FPasswordIsNumModeORStringMode; }
    // Limits both entries to 4 characters in number mode, 9 in letter mode.
    void SetPasswordFormModeIsNumberMode(bool Value);
    bool PasswordHide() const;
    void SetPasswordHide(bool Value);
    // The accepted number (number mode).
    quint16 Password() const { return FPasswordNum; }
    // The accepted password as text: "%0.4d" of the number, or the nine letters.
    QString PasswordStr() const { return FPasswordStr; }
    TSyntaxError SyntaxErrCode() const { return FSyntaxErrCode; }

    // The check of the current mode over the two entries; sets Password/PasswordStr on success.
    TSyntaxError CheckPassword();

    QLineEdit* PasswordEdit1() const;
    QLineEdit* PasswordEdit2() const;
    QCheckBox* HidePass() const;
    QPushButton* OkGomb() const;
    QPushButton* CancelGomb() const;

protected:
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    TSyntaxError CheckNumberPassword();
    TSyntaxError CheckLetterPassword();
    void OkGombClick();

    std::unique_ptr<Ui::TSetDeviceSecurityPSW> ui;
    bool FPasswordIsNumModeORStringMode = true;
    TSyntaxError FSyntaxErrCode = Syntax_ErrCode_Ok;
    quint16 FPasswordNum = 0;
    QString FPasswordStr;
};
