#include "controls/TypedLimitsGuard.h"

#include "platform/ui/Dialogs.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QMetaObject>

TTypedLimitsGuard::TTypedLimitsGuard(QAbstractSpinBox* Field, std::function<QString()> Refusal,
                                     std::function<void()> ShowHeldAgain)
    : FField(Field), FRefusal(std::move(Refusal)), FShowHeldAgain(std::move(ShowHeldAgain))
{
}

bool TTypedLimitsGuard::TakeEnter(QKeyEvent* Event)
{
    if ((Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter) || FRefusal().isEmpty())
        return false;
    Event->accept();
    Refuse();
    return true;
}

void TTypedLimitsGuard::FocusLeft(Qt::FocusReason Reason)
{
    if (Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason || FRefusalPending || !FField)
        return;
    FRefusalPending = true;
    QPointer<QAbstractSpinBox> field = FField;
    QMetaObject::invokeMethod(
        FField,
        [this, field] {
            // The guard lives in its field: the field still being there keeps it too.
            if (!field || !FRefusalPending)
                return;
            if (FRefusal().isEmpty() || !field->isVisible()) {
                FRefusalPending = false;
                return;
            }
            Refuse();
        },
        Qt::QueuedConnection);
}

bool TTypedLimitsGuard::Check()
{
    if (!FRefusal().isEmpty()) {
        // A refusal already on its way tells the user once.
        if (!FRefusalPending)
            Refuse();
        return false;
    }
    if (FField)
        FField->interpretText();
    return true;
}

void TTypedLimitsGuard::Refuse()
{
    FRefusalPending = false;
    const QPointer<QAbstractSpinBox> field = FField;
    MessageDlg(FRefusal(), mtError, {mbOK});
    if (!field)
        return;
    // Nothing of the refused text is taken or left on show: the field shows the value it holds, selected, so that
    // the user types the correction straight over it.
    if (FShowHeldAgain)
        FShowHeldAgain();
    if (field->isVisible() && field->isEnabled()) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

QString TypedNumberText(QString Text, const QString& Prefix, const QString& Suffix)
{
    if (!Prefix.isEmpty() && Text.startsWith(Prefix))
        Text.remove(0, Prefix.size());
    if (!Suffix.isEmpty() && Text.endsWith(Suffix))
        Text.chop(Suffix.size());
    return Text.trimmed();
}
