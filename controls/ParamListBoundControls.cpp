/*
 * Ties Qt widgets to single items of a parameter list, found by parameter number and, within the
 * item, by digit. The shared base finds the item, registers the event link with it and lets go of
 * a list that is destroyed. Each control adds UpdateFromParameter(), which carries the item's
 * value into the widget, and the editable ones add Change(), which carries the user's input back.
 * FEventTilt is the guard between the two: while it is set, Change() writes nothing to the list. A
 * parameter number of -1 means unbound throughout.
 */
#include "controls/ParamListBoundControls.h"

#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"

#include <QLineEdit>

#include <cmath>

// ---------------------------------------------------------------------------------------------------------
// The binding

template <class QtWidget>
TParamListBoundControl<QtWidget>::TParamListBoundControl(TComponent* AOwner, QWidget* Parent)
    : TControlEx<QtWidget>(AOwner, Parent)
{
    FParamEventLink = Create<TParamEventsLink>(nullptr);
    FParamEventLink->OnChanged = [this](TObject*, int) {
        if (!TiltAroundRefresh()) {
            UpdateFromParameter();
            return;
        }
        if (!FParameters || FParameterNum == -1)
            return;
        // The previous state is saved and put back instead of cleared, so a refresh nested in a
        // guarded section does not open the guard too early.
        const bool tilt = FEventTilt;
        FEventTilt = true;
        UpdateFromParameter();
        FEventTilt = tilt;
    };
}

template <class QtWidget>
TParamListBoundControl<QtWidget>::~TParamListBoundControl()
{
    // The link has to leave the item before it is freed below, or the item would keep a pointer to
    // a dead record. BoundItem() needs FParameters for this, so the order matters.
    if (TParameterItem* item = BoundItem())
        item->UnRegisterLink(FParamEventLink);
    if (FParameters)
        FParameters->RemoveFreeNotification(this);
    FreeAndNil(FParamEventLink);
}

template <class QtWidget>
TParameterItem* TParamListBoundControl<QtWidget>::BoundItem() const
{
    // Looked up anew on each call and not kept, so callers get the item the list holds now. They
    // must expect null.
    return FParameters && FParameterNum != -1 ? FParameters->Parameters()->GetItemByPID(FParameterNum) : nullptr;
}

template <class QtWidget>
void TParamListBoundControl<QtWidget>::SetParametersHolder(TParameterHolder* Value)
{
    if (Value == FParameters)
        return;
    // Must come before FParameters changes, because BoundItem() searches the list that FParameters
    // points to.
    if (TParameterItem* item = BoundItem())
        item->UnRegisterLink(FParamEventLink);
    if (FParameters)
        FParameters->RemoveFreeNotification(this);
    FParameters = Value;
    if (!Value)
        return;
    Value->FreeNotification(this);
    if (TParameterItem* item = BoundItem())
        item->RegisterLink(FParamEventLink);
    // Without FInitValueAtLoad the widget keeps its present content until the item reports its
    // next change.
    if (FInitValueAtLoad)
        UpdateFromParameter();
}

template <class QtWidget>
void TParamListBoundControl<QtWidget>::Loaded()
{
    // The list may have been set while the number was still -1, when there was no item to register
    // with.
    if (TParameterItem* item = BoundItem())
        item->RegisterLink(FParamEventLink);
}

template <class QtWidget>
void TParamListBoundControl<QtWidget>::Notification(TComponent* AComponent, TOperation Operation)
{
    TControlEx<QtWidget>::Notification(AComponent, Operation);
    // From here on BoundItem() returns null, which stops later refreshes and writes before they
    // touch the list.
    if (Operation == opRemove && AComponent == FParameters)
        FParameters = nullptr;
}

// The template's methods are defined in this source file, so each widget type in use must be
// listed here; another one would fail at link time.
template class TParamListBoundControl<QComboBox>;
template class TParamListBoundControl<TMyDoubleSpinBox>;
template class TParamListBoundControl<QLabel>;
template class TParamListBoundControl<QLineEdit>;

// ---------------------------------------------------------------------------------------------------------
// Combo box

TMyComboBox::TMyComboBox(TComponent* AOwner, QWidget* Parent) : TParamListBoundControl<QComboBox>(AOwner, Parent)
{
    // Qt emits activated only for a choice made by the user. Selections set by code do not reach
    // Change(), which is why SetItemIndex() writes to the list itself.
    QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { Change(); });
}

void TMyComboBox::SetCaptionValueMode(bool Value)
{
    FCaptionValueMode = Value;
    // The visible captions depend on the mode, so the list is filled again from the unchanged full
    // texts in FItems.
    SetItems(FItems);
}

QString TMyComboBox::CaptionOf(const QString& Item) const
{
    if (!FCaptionValueMode)
        return Item;
    const int at = Item.indexOf(FCaptionValueSeparator);
    // The first separator splits the item. If it is "=", then "Slow=3" gives the caption "Slow"
    // here and "3" in ValueTextOf(); an item without a separator is all caption and has no value.
    return at < 0 ? Item : Item.left(at);
}

QString TMyComboBox::ValueTextOf(const QString& Item) const
{
    const int at = Item.indexOf(FCaptionValueSeparator);
    return at < 0 ? QString() : Item.mid(at + 1);
}

void TMyComboBox::SetItems(const QStringList& Items)
{
    FItems = Items;
    const bool tilt = FEventTilt;
    FEventTilt = true;
    // Emptying and filling the combo moves its current index. The blocker keeps the combo's
    // signals for this from reaching any listener, not just this class.
    const QSignalBlocker blocker(this);
    clear();
    for (const QString& item : Items)
        addItem(CaptionOf(item));
    FEventTilt = tilt;
}

Integer TMyComboBox::GetItemValue(int Index) const
{
    if (!FCaptionValueMode)
        return Index;
    bool ok = false;
    const Integer value = ValueTextOf(ItemText(Index)).trimmed().toInt(&ok);
    // Falls back to the position when there is no readable number. The flag is needed because
    // toInt() returns 0 both for "0" and for a text that is no number.
    return ok ? value : Index;
}

void TMyComboBox::SetItemIndex(int Index)
{
    setCurrentIndex(Index);
    // An index outside the list leaves the combo with no current entry, index -1, and then nothing
    // is written.
    if (FParameters && FParameterNum != -1 && currentIndex() >= 0)
        FParameters->Parameters()->SetPValueATDigit(Word(FParameterNum), FParameterDigit,
                                                    Single(GetItemValue(currentIndex())));
}

void TMyComboBox::Change()
{
    // Remembered even when nothing is written. UpdateFromParameter() compares with it, so the list
    // reporting this same value back does not move the selection.
    FParamValue = GetItemValue(currentIndex());
    if (FParameters && !FEventTilt && FParameterNum != -1 && currentIndex() >= 0)
        FParameters->Parameters()->SetPValueATDigit(Word(FParameterNum), FParameterDigit, Single(FParamValue));
}

void TMyComboBox::UpdateFromParameter()
{
    if (!FParameters || FParameterNum == -1)
        return;
    TParameterItems* items = FParameters->Parameters();
    const Integer value = items->GetPValueATDigitInteger(Word(FParameterNum), FParameterDigit);
    if (value != FParamValue) {
        int index = -1;
        if (FCaptionValueMode) {
            // The first match wins when a value occurs twice. The comparison is between texts, so
            // values must stand in plain decimal form: "3" matches the number 3, "03" does not.
            for (int i = 0; i < FItems.size() && index < 0; ++i)
                if (ValueTextOf(FItems[i]).trimmed() == QString::number(value))
                    index = i;
        } else if (value >= 0 && value < count()) {
            index = value;
        }
        if (index >= 0) {
            const bool tilt = FEventTilt;
            FEventTilt = true;
            const QSignalBlocker blocker(this);
            setCurrentIndex(index);
            FEventTilt = tilt;
            // Taken over only when an entry was found, so a number missing from the list is
            // searched for again at the next refresh.
            FParamValue = value;
        }
    }
    // A number the list does not hold leaves the combo as it is.
    if (const TParameterItem* item = items->GetItemByPID(FParameterNum))
        setEnabled(item->Used());
}

// ---------------------------------------------------------------------------------------------------------
// Spin edit

TMySpinEditJedi::TMySpinEditJedi(TComponent* AOwner, QWidget* Parent)
    : TParamListBoundControl<TMyDoubleSpinBox>(AOwner, Parent)
{
    setRange(-1e9, 1e9);
    // The parameter keeps a single-precision float: a typed number it would keep as another is refused.
    SetKeptInSingle(true);
    // Unlike the combo's activated, valueChanged also fires when code sets the value, so the
    // refresh has to hold FEventTilt.
    QObject::connect(this, &QDoubleSpinBox::valueChanged, this, [this](double) { Change(); });
}

void TMySpinEditJedi::Loaded()
{
    TParamListBoundControl<TMyDoubleSpinBox>::Loaded();
    FParamItem = BoundItem();
    UpdateFromParameter();
}

void TMySpinEditJedi::UpdateFromParameter()
{
    FParamItem = BoundItem();
    // An unused item leaves the field as it was, limits and decimals included.
    if (!FParamItem || !FParamItem->Used())
        return;
    const bool tilt = FEventTilt;
    FEventTilt = true;
    // Decimals and range come before the value, because QDoubleSpinBox rounds to its decimals:
    // with 2 of them, 1.234 becomes 1.23. Changing either can itself alter the value, so the guard
    // is already set.
    setDecimals(FParamItem->ValueDecimalNum());
    // Each limit counts only when its check is on. With a checked minimum of 0 and no checked
    // maximum, the range is 0 to 1e9.
    SetFieldRange(FParamItem->MinValueCheck() ? double(FParamItem->MinValue()) : -1e9,
                  FParamItem->MaxValueCheck() ? double(FParamItem->MaxValue()) : 1e9);
    // The parameter's value as the list holds it (the device's), also beyond the item's limits: marked, not cut.
    if (FParamItem->ValueType() == t_pvalue_single) {
        ShowHeldValue(FParamItem->Value());
    } else if (FParamItem->ValueType() == t_pvalue_integer) {
        Integer digit = 0;
        // Digit 0 stands for the whole value, cut toward zero: 12.7 shows 12 and -12.7 shows -12.
        // Another digit is fetched on its own, and if that fails the field stays unchanged.
        if (FParameterDigit == 0)
            ShowHeldValue(std::trunc(FParamItem->Value()));
        else if (FParamItem->GetValueATDigit(FParameterDigit, digit))
            ShowHeldValue(digit);
    }
    FEventTilt = tilt;
}

void TMySpinEditJedi::Change()
{
    // The item taken at the last refresh is written only while it is still the bound one: a list that was
    // unbound or destroyed since takes nothing (and a destroyed one must not be touched).
    if (FParamItem && FParamItem != BoundItem())
        FParamItem = nullptr;
    if (FParamItem && !FEventTilt && FParamItem->Used())
        FParamItem->SetValueATDigit(FParameterDigit, Single(value()));
}

// ---------------------------------------------------------------------------------------------------------
// Static text and label

template <class QtWidget>
void TParamListTextControl<QtWidget>::SetParameterCustomFormatModeOn(bool Value)
{
    // The four setters here refresh at once, but only on a real change, so setting the same value
    // again costs nothing.
    if (Value == FCustomFormatMode)
        return;
    FCustomFormatMode = Value;
    UpdateFromParameter();
}

template <class QtWidget>
void TParamListTextControl<QtWidget>::SetParameterCustomFormatSettings(const QString& Value)
{
    if (Value == FCustomFormatSettings)
        return;
    FCustomFormatSettings = Value;
    UpdateFromParameter();
}

template <class QtWidget>
void TParamListTextControl<QtWidget>::SetParameterShowDimUnit(bool Value)
{
    if (Value == FShowParamDimUnitOn)
        return;
    FShowParamDimUnitOn = Value;
    UpdateFromParameter();
}

template <class QtWidget>
void TParamListTextControl<QtWidget>::SetParameterShowOnlyDimUnit(bool Value)
{
    if (Value == FShowParamDimUnitOnlyOn)
        return;
    FShowParamDimUnitOnlyOn = Value;
    UpdateFromParameter();
}

template <class QtWidget>
void TParamListTextControl<QtWidget>::UpdateFromParameter()
{
    TParameterItem* item = this->BoundItem();
    if (!this->FParameters || this->FParameterNum == -1 || !item) {
        // A bound number without an item shows "-", while a control that is not bound at all keeps
        // the text it has.
        if (this->FParameters && this->FParameterNum != -1)
            this->setText(QStringLiteral("-"));
        this->update();
        return;
    }
    const QString unit = FShowParamDimUnitOn ? QStringLiteral(" ") + item->ValueUnitDim() : QString();
    try {
        // The unit alone takes precedence over digit, format and used state, so it also appears
        // for an unused item.
        if (FShowParamDimUnitOnlyOn) {
            this->setText(item->ValueUnitDim());
        } else if (this->FParameterDigit != 0) {
            // The custom format receives an integer here, so it needs an integer placeholder such
            // as %d. If the digit cannot be fetched, the old text stays.
            Integer digit = 0;
            if (!item->Used())
                this->setText(QStringLiteral("-"));
            else if (item->GetValueATDigit(this->FParameterDigit, digit))
                this->setText(Format(FCustomFormatMode ? FCustomFormatSettings : QStringLiteral("%d"), {digit}) + unit);
        } else if (!item->Used()) {
            this->setText(QStringLiteral("-"));
        } else {
            switch (item->ValueType()) {
            case t_pvalue_single:
                this->setText(
                    (FCustomFormatMode ? Format(FCustomFormatSettings, {double(item->Value())}) : item->ValueInStr())
                    + unit);
                break;
            case t_pvalue_integer:
                // The value is cut to a whole number before formatting, so an integer placeholder
                // fits: 12.9 is formatted as 12.
                this->setText((FCustomFormatMode
                                   ? Format(FCustomFormatSettings, {static_cast<long long>(std::trunc(item->Value()))})
                                   : item->ValueInStr())
                              + unit);
                break;
            case t_pvalue_string4:
                this->setText(
                    (FCustomFormatMode ? Format(FCustomFormatSettings, {item->ValueInStr()}) : item->ValueInStr())
                    + unit);
                break;
            // Other value types ignore both the custom format and the unit.
            default: this->setText(item->ValueInStr()); break;
            }
        }
    } catch (...) {
        // A format that does not fit the value.
        this->setText(QStringLiteral("-"));
    }
    // Stands after the try block, so the enabled state follows the item even when formatting
    // failed.
    this->setEnabled(item->Used());
}

template class TParamListTextControl<QLabel>;

// ---------------------------------------------------------------------------------------------------------
// Edit

TMyEdit::TMyEdit(TComponent* AOwner, QWidget* Parent) : TParamListBoundControl<QLineEdit>(AOwner, Parent)
{
    // textChanged fires for each keystroke and for setText() alike, so a refresh also passes
    // through Change().
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString&) { Change(); });
}

void TMyEdit::UpdateFromParameter()
{
    if (!FParameters || FParameterNum == -1) {
        update();
        return;
    }
    const TParameterItem* item = BoundItem();
    // The "-" for a missing or unused item is not written back, because Change() writes only to a
    // used item.
    setText(item && item->Used() ? item->ValueInStr() : QStringLiteral("-"));
    setEnabled(item && item->Used());
}

void TMyEdit::Change()
{
    TParameterItem* item = BoundItem();
    // The raw text goes to the item at each change, half-typed input included; reading it is left
    // to SetValueInStr().
    if (item && !FEventTilt && item->Used())
        item->SetValueInStr(text());
}
