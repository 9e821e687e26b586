/*
 * Checks and formats the two kinds of device password, digits and letters, and gives entry fields
 * their upper-case, masking and Enter behaviour. The functions keep no state of their own:
 * everything lives in the texts and widgets passed in.
 */
#include "progwindows/PasswordEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QValidator>

namespace {

class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& Input, int& /*Pos*/) const override
    {
        // The text is rewritten in place and then accepted whatever it holds, so this validator
        // converts and does not filter.
        Input = Input.toUpper();
        return Acceptable;
    }
};

} // namespace

bool ParseDevicePasswordNumber(const QString& Text, quint16& Number)
{
    // Digits only: a sign, blanks or a hexadecimal prefix would let texts outside 0000-9999 through.
    if (Text.isEmpty() || Text.size() > 4)
        return false;
    // Four digits give at most 9999, which fits quint16. Leading zeros are dropped, so "0042"
    // gives 42; on failure Number keeps its old value.
    int value = 0;
    for (QChar c : Text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    Number = static_cast<quint16>(value);
    return true;
}

bool HasOnlyERULetters(const QString& Text)
{
    for (QChar c : Text) {
        const QChar u = c.toUpper();
        if (u != QLatin1Char('E') && u != QLatin1Char('R') && u != QLatin1Char('U'))
            return false;
    }
    // Empty text passes too, which is why IsDevicePasswordLetters checks the length as well.
    return true;
}

bool IsDevicePasswordLetters(const QString& Text)
{
    return Text.size() == 9 && HasOnlyERULetters(Text);
}

QString FormatDevicePasswordNumber(quint16 Number)
{
    return QStringLiteral("%1").arg(Number, 4, 10, QLatin1Char('0'));
}

void MakeUpperCaseEntry(QLineEdit* Edit)
{
    // The entry is the validator's parent and deletes it with itself.
    Edit->setValidator(new TUpperCaseValidator(Edit));
}

void SetPasswordMasked(bool Hide, QCheckBox* Box, QLineEdit* First, QLineEdit* Second)
{
    const auto mode = Hide ? QLineEdit::Password : QLineEdit::Normal;
    First->setEchoMode(mode);
    if (Second)
        Second->setEchoMode(mode);
    // Where the box's toggled signal leads back here, the second pass finds the box matching and
    // the chain ends.
    if (Box->isChecked() != Hide)
        Box->setChecked(Hide);
}

bool EnterMovesFocusOn(int Key, const QWidget* Focused, QLineEdit* Entry, QWidget* Next)
{
    if ((Key != Qt::Key_Return && Key != Qt::Key_Enter) || Focused != Entry || Entry->text().isEmpty())
        return false;
    Next->setFocus();
    return true;
}
