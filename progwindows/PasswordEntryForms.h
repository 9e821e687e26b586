// The form every one-entry password dialog is: a masked entry with its "hide" box, OK and Cancel. The
// entry is emptied and focused at every show; Enter in the filled entry moves on to OK.
#pragma once

#include "platform/ui/Forms.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TPasswordEntryForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;

    bool PasswordHide() const;
    void SetPasswordHide(bool Value);

    QLineEdit* PasswordEdit() const { return FEntry; }
    QCheckBox* HidePass() const { return FHideBox; }
    QPushButton* OkGomb() const { return FOkGomb; }
    QPushButton* CancelGomb() const { return FCancelGomb; }

protected:
    // Binds the form's controls once its layout is set up: placed at the owner's centre, OK the default
    // button (its click runs OkClick), Cancel closing with mrCancel, the entry masked.
    void SetupPasswordEntry(QLineEdit* Entry, QCheckBox* HideBox, QPushButton* Ok, QPushButton* Cancel);
    virtual void OkGombClick() = 0;
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    QLineEdit* FEntry = nullptr;
    QCheckBox* FHideBox = nullptr;
    QPushButton* FOkGomb = nullptr;
    QPushButton* FCancelGomb = nullptr;
};
