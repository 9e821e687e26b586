// What the password dialogs share: the syntax of device passwords and the behaviour of a masked,
// upper-case password entry.
#pragma once

#include <QString>
#include <QtGlobal>

class QCheckBox;
class QLineEdit;
class QWidget;

// A device number password: 1 to 4 decimal digits (0000-9999). Sets Number on success.
bool ParseDevicePasswordNumber(const QString& Text, quint16& Number);
// A device letter password: exactly 9 letters, each E, R or U in either case.
bool IsDevicePasswordLetters(const QString& Text);
// Only the letters E, R and U, in either case (length not checked).
bool HasOnlyERULetters(const QString& Text);
// "%0.4d" of a number password.
QString FormatDevicePasswordNumber(quint16 Number);

// Converts what is typed into the entry to upper case as it is typed.
void MakeUpperCaseEntry(QLineEdit* Edit);
// Masks the entries (Second may be null) and ticks the box to match.
void SetPasswordMasked(bool Hide, QCheckBox* Box, QLineEdit* First, QLineEdit* Second = nullptr);
// Enter or Return in the focused, filled entry moves the focus to Next instead of pressing the default
// button; true when it did (the key is then used up).
bool EnterMovesFocusOn(int Key, const QWidget* Focused, QLineEdit* Entry, QWidget* Next);
