// What a number field does with a typed text it cannot take (no number, one that could be read two ways, or a
// number past its limits): the text stays as typed, Enter or leaving the field refuses it once with a message
// that names the field, and then the field shows the value it holds again and the user is put back in the field
// with that text selected.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QAbstractSpinBox;
class QKeyEvent;

class TTypedLimitsGuard
{
public:
    // Refusal is the message that refuses the field's text, empty when the field may take it; ShowHeldAgain puts
    // the value the field holds back in place of the refused text once the user was told.
    TTypedLimitsGuard(QAbstractSpinBox* Field, std::function<QString()> Refusal, std::function<void()> ShowHeldAgain);

    // Enter on a text the field cannot take: refused, and the key taken (the dialog's default button would take
    // the field as it was). False: the field handles the key itself.
    bool TakeEnter(QKeyEvent* Event);
    // The focus has left a field holding a text it cannot take (the field's own handling skipped, which would
    // put its last value back in silence): refused once the focus change has ended, unless another window or a
    // pop-up menu took the focus, which leaves the text for the user's return.
    void FocusLeft(Qt::FocusReason Reason);
    // Takes the typed text as Enter does and answers true; a text the field cannot take is refused instead.
    bool Check();

private:
    void Refuse();

    QPointer<QAbstractSpinBox> FField;
    std::function<QString()> FRefusal;
    std::function<void()> FShowHeldAgain;
    // A refusal waits for the focus change that started it to end.
    bool FRefusalPending = false;
};

// The number part of a field's typed text: the field's prefix and suffix taken off where they stand, blanks
// trimmed.
QString TypedNumberText(QString Text, const QString& Prefix, const QString& Suffix);
