/*
 * Wires an entry, its hide box and two buttons into one dialog. SetupPasswordEntry has to run
 * before the form is shown or its masking is used, as the control pointers are null until then.
 * The box and the echo mode follow each other through SetPasswordHide.
 */
#include "progwindows/PasswordEntryForms.h"

#include "progwindows/PasswordEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

void TPasswordEntryForm::SetupPasswordEntry(QLineEdit* Entry, QCheckBox* HideBox, QPushButton* Ok, QPushButton* Cancel)
{
    FEntry = Entry;
    FHideBox = HideBox;
    FOkGomb = Ok;
    FCancelGomb = Cancel;
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetDefaultButton(Ok);
    SetCancelButton(Cancel);
    SetButtonModalResult(Cancel, mrCancel);
    connect(Ok, &QPushButton::clicked, this, [this] { OkGombClick(); });
    connect(HideBox, &QCheckBox::toggled, this, [this](bool on) { SetPasswordHide(on); });
    SetPasswordHide(true);
}

bool TPasswordEntryForm::PasswordHide() const
{
    return FEntry->echoMode() != QLineEdit::Normal;
}

void TPasswordEntryForm::SetPasswordHide(bool Value)
{
    SetPasswordMasked(Value, FHideBox, FEntry);
}

void TPasswordEntryForm::DoShow()
{
    FEntry->clear();
    FEntry->setFocus();
    TForm::DoShow();
}

void TPasswordEntryForm::KeyDown(int& Key, TShiftState Shift)
{
    // Key is cleared before the base class handles it, so the Enter that moved the focus is not
    // acted on twice.
    if (EnterMovesFocusOn(Key, focusWidget(), FEntry, FOkGomb))
        Key = 0;
    TForm::KeyDown(Key, Shift);
}
