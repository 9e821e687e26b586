/*
 * Asks for a four-digit PIN twice and hands it on as a number or as text padded with zeros. A
 * click on OK runs CheckPIN, which compares the two entries, converts the digits and stores the
 * number in FPasswordNum; success closes the dialog with mrOk, a failure shows a message and puts
 * the focus back in an entry. The caller reads the PIN after mrOk, since the stored number belongs
 * to the last successful check. Both entries are emptied at each showing, and one masking setting
 * governs both of them and the check box.
 */
#include "transport/ui/BTModulSetPINCodeForms.h"

#include "platform/ui/Dialogs.h"
#include "ui_BTModulSetPINCodeForms.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace BTModulSetPINCodeForms;

TBTModulSetPINCodeForm::TBTModulSetPINCodeForm(TComponent* AOwner)
    : TForm(AOwner), ui(std::make_unique<Ui::TBTModulSetPINCodeForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetCancelButton(ui->CancelGomb);
    SetButtonModalResult(ui->CancelGomb, mrCancel);
    connect(ui->OKGomb, &QPushButton::clicked, this, [this] { OKGombClick(); });
    // Ticking the box and calling SetPasswordHide from code end in the same method, so the entries
    // and the box cannot drift apart.
    connect(ui->HidePasswordCheckBox, &QCheckBox::toggled, this, [this](bool on) { SetPasswordHide(on); });
    // Digits only, at most four.
    for (QLineEdit* edit : {ui->PINCodeEdit, ui->RetryPINCodeEdit})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
    SetPasswordHide(true);
}

TBTModulSetPINCodeForm::~TBTModulSetPINCodeForm() = default;

QLineEdit* TBTModulSetPINCodeForm::PINCodeEdit() const
{
    return ui->PINCodeEdit;
}
QLineEdit* TBTModulSetPINCodeForm::RetryPINCodeEdit() const
{
    return ui->RetryPINCodeEdit;
}
QCheckBox* TBTModulSetPINCodeForm::HidePasswordCheckBox() const
{
    return ui->HidePasswordCheckBox;
}
QPushButton* TBTModulSetPINCodeForm::OKGomb() const
{
    return ui->OKGomb;
}
QPushButton* TBTModulSetPINCodeForm::CancelGomb() const
{
    return ui->CancelGomb;
}

bool TBTModulSetPINCodeForm::PasswordHide() const
{
    return ui->PINCodeEdit->echoMode() != QLineEdit::Normal;
}

void TBTModulSetPINCodeForm::SetPasswordHide(bool Value)
{
    const QLineEdit::EchoMode mode = Value ? QLineEdit::Password : QLineEdit::Normal;
    // Both entries change together, because PasswordHide() looks at the first one alone and
    // answers for both.
    ui->PINCodeEdit->setEchoMode(mode);
    ui->RetryPINCodeEdit->setEchoMode(mode);
    // The masked entries show a star for every character.
    const QString star = QStringLiteral("QLineEdit[echoMode=\"2\"] { lineedit-password-character: 42; }");
    ui->PINCodeEdit->setStyleSheet(star);
    ui->RetryPINCodeEdit->setStyleSheet(star);
    // The tick follows a call from code. The blocker keeps toggled from calling this method again
    // for a change it is making itself; when the user clicked the box, it already has the value
    // and nothing happens here.
    if (ui->HidePasswordCheckBox->isChecked() != Value) {
        const QSignalBlocker block(ui->HidePasswordCheckBox);
        ui->HidePasswordCheckBox->setChecked(Value);
    }
}

QString TBTModulSetPINCodeForm::PINCodeInStr() const
{
    // Pads to width 4 in base 10: the number 52 gives "0052", and 0 gives "0000".
    return QStringLiteral("%1").arg(FPasswordNum, 4, 10, QLatin1Char('0'));
}

// Stops at the first failure and records it in FSyntaxErrCode. Empty entries come before the
// comparison, so that a missing repeat is reported as empty and not as a mismatch. The stored
// number is meaningful only after Syntax_ErrCode_Ok: a non-digit sets it to 0, while the other
// failures leave the earlier number in place.
TBTModulSetPINCodeForm::TSyntaxError TBTModulSetPINCodeForm::CheckPIN()
{
    const QString first = ui->PINCodeEdit->text();
    const QString second = ui->RetryPINCodeEdit->text();
    if (first.isEmpty())
        return FSyntaxErrCode = Syntax_ErrCode_UresPSW1;
    if (second.isEmpty())
        return FSyntaxErrCode = Syntax_ErrCode_UresPSW2;
    if (first != second)
        return FSyntaxErrCode = Syntax_ErrCode_NemEgyezik2PSW;
    if (first.size() > 4)
        return FSyntaxErrCode = Syntax_ErrCode_Nem4KarMax;
    // Digits only: a sign, blanks or a hexadecimal prefix would give a PIN outside 0000-9999.
    Integer value = 0;
    for (QChar c : first) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            FPasswordNum = 0;
            return FSyntaxErrCode = Syntax_ErrCode_NemSzam;
        }
        // Builds the number from the left: "0805" runs through 0, 8, 80 and ends at 805. At most
        // four digits get here, so the value stays within 9999.
        value = value * 10 + (c.unicode() - '0');
    }
    FPasswordNum = value;
    return FSyntaxErrCode = Syntax_ErrCode_Ok;
}

void TBTModulSetPINCodeForm::OKGombClick()
{
    const QString empty = tr("Wrong password input!\r\nThe input field can not be empty!");
    switch (CheckPIN()) {
    case Syntax_ErrCode_Ok: SetModalResult(mrOk); return;
    case Syntax_ErrCode_UresPSW1:
        MessageDlg(empty, mtWarning, {mbOK});
        ui->PINCodeEdit->setFocus();
        return;
    case Syntax_ErrCode_UresPSW2:
        MessageDlg(empty, mtWarning, {mbOK});
        ui->RetryPINCodeEdit->setFocus();
        return;
    case Syntax_ErrCode_NemEgyezik2PSW:
        MessageDlg(tr("Wrong password input!\r\nThe two passwords do not match!"), mtWarning, {mbOK});
        break;
    case Syntax_ErrCode_Nem4KarMax:
        MessageDlg(tr("Wrong password input!\r\nThe password length is max 4!"), mtWarning, {mbOK});
        break;
    case Syntax_ErrCode_NemSzam:
        MessageDlg(tr("Wrong password input!\r\nThe password can only: be a number between 0000-9999!"), mtWarning,
                   {mbOK});
        break;
    }
    // The failures that concern both entries put the focus in the first one; the empty cases have
    // returned with the focus in the entry concerned.
    ui->PINCodeEdit->setFocus();
}

void TBTModulSetPINCodeForm::DoShow()
{
    // A form shown a second time starts blank and does not offer the PIN typed before.
    ui->PINCodeEdit->clear();
    ui->RetryPINCodeEdit->clear();
    ui->PINCodeEdit->setFocus();
    TForm::DoShow();
}

void TBTModulSetPINCodeForm::KeyDown(int& Key, TShiftState Shift)
{
    // Enter walks through the dialog: from a filled first entry to the second, and from a filled
    // second entry to OK. In an empty entry the key is left as it is and goes to the base class.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        QWidget* focus = focusWidget();
        if (focus == ui->PINCodeEdit && !ui->PINCodeEdit->text().isEmpty()) {
            ui->RetryPINCodeEdit->setFocus();
            Key = 0;
        } else if (focus == ui->RetryPINCodeEdit && !ui->RetryPINCodeEdit->text().isEmpty()) {
            // The key is marked as used before the click, as the click may open a message box or
            // close the dialog.
            Key = 0;
            ui->OKGomb->click();
        }
    }
    TForm::KeyDown(Key, Shift);
}
