/*
 * Holds a minimum and a maximum that a value can be checked against, each kept both as a number
 * and as text. A setter stores the form it was given and notifies, then brings the other form into
 * line and notifies again if that changed. The two checks read these stored limits and remember
 * their last result, while the first-limit getters offer a value that satisfies the active limit.
 * In equality mode the maximum stands for both limits, so the minimum setters hand over to the
 * maximum ones.
 */
#include "controls/CheckOnOffSettings.h"

#include "platform/SysUtils.h"

#include <cmath>

TBaseCheckOnOffMaxMinEqSettingsItem::TBaseCheckOnOffMaxMinEqSettingsItem(TCollection* Collection)
    : TBaseItem(Collection)
{
    // Taken once here, after the base constructor has received the collection; -1 marks an item
    // without one.
    FNoIndex = Collection ? Index() : -1;
}

void TBaseCheckOnOffMaxMinEqSettingsItem::SetLimitCheckOn(bool Value)
{
    if (!FEqModeOn)
        return;
    if (FMaxValueCheckOn == Value && FMinValueCheckOn == Value)
        return;
    FMaxValueCheckOn = Value;
    FMinValueCheckOn = Value;
    Notify();
}

QString TBaseCheckOnOffMaxMinEqSettingsItem::GetDisplayName() const
{
    // Padded to two digits: number 3 gives "CheckOnOffItem_03".
    return Format(QStringLiteral("CheckOnOffItem_%0.2d"), {FNoIndex});
}

void TBaseCheckOnOffMaxMinEqSettingsItem::Notify()
{
    Changed(false);
    // The item's own event waits until no update is open, whereas Changed() above is called every
    // time.
    if (UpdateCount() == 0 && FOnChangedEvent)
        FOnChangedEvent(this);
}

// ---------------------------------------------------------------------------------------------------------
// In equality mode the maximum is the one allowed value and setting either limit sets both.
void TNumStrTypeCheckOnOffMaxMinEqSettingsItem::SetMaxValue(double Value)
{
    // In equality mode an unchanged maximum isn't enough to stop: with maximum 5 and minimum 1,
    // setting 5 must still pull the minimum to 5.
    if (Value == FMaxValue && (!FEqModeOn || Value == FMinValue))
        return;
    FMaxValue = Value;
    if (FEqModeOn)
        FMinValue = Value;
    // Listeners called here see the new number beside the old text; the second call follows once
    // the text agrees.
    Notify();
    const QString text = FloatToStr(Value, UserFormatSettings());
    if (text != FMaxValueInStr || (FEqModeOn && text != FMinValueInStr)) {
        FMaxValueInStr = text;
        if (FEqModeOn)
            FMinValueInStr = text;
        Notify();
    }
}

void TNumStrTypeCheckOnOffMaxMinEqSettingsItem::SetMinValue(double Value)
{
    if (FEqModeOn) {
        SetMaxValue(Value);
        return;
    }
    if (Value == FMinValue)
        return;
    FMinValue = Value;
    Notify();
    const QString text = FloatToStr(Value, UserFormatSettings());
    if (text != FMinValueInStr) {
        FMinValueInStr = text;
        Notify();
    }
}

void TNumStrTypeCheckOnOffMaxMinEqSettingsItem::SetMaxValue(const QString& Value)
{
    if (Value == FMaxValueInStr)
        return;
    // The text is kept as typed even if it isn't a number; the numeric limit then keeps its
    // previous value.
    FMaxValueInStr = Value;
    if (FEqModeOn)
        FMinValueInStr = Value;
    Notify();
    Extended number = 0;
    // Going from "5" to "5.00" changes only the text, so there is no second notification.
    if (TryStrToFloat(Value, number, UserFormatSettings()) && static_cast<double>(number) != FMaxValue) {
        FMaxValue = static_cast<double>(number);
        if (FEqModeOn)
            FMinValue = FMaxValue;
        Notify();
    }
}

void TNumStrTypeCheckOnOffMaxMinEqSettingsItem::SetMinValue(const QString& Value)
{
    if (FEqModeOn) {
        SetMaxValue(Value);
        return;
    }
    if (Value == FMinValueInStr)
        return;
    FMinValueInStr = Value;
    Notify();
    Extended number = 0;
    if (TryStrToFloat(Value, number, UserFormatSettings()) && static_cast<double>(number) != FMinValue) {
        FMinValue = static_cast<double>(number);
        Notify();
    }
}

bool TNumStrTypeCheckOnOffMaxMinEqSettingsItem::CheckValueInLimit(double Value) const
{
    bool ok = true;
    if (LimitCheckOn()) {
        if (FEqModeOn)
            ok = Value == FMaxValue;
        else {
            // Written as a negated comparison so that NaN, for which every comparison is false,
            // fails the check.
            if (FMinValueCheckOn && !(Value >= FMinValue))
                ok = false;
            if (FMaxValueCheckOn && !(Value <= FMaxValue))
                ok = false;
        }
    }
    FIsValueCheckOkAtLast = ok;
    return ok;
}

bool TNumStrTypeCheckOnOffMaxMinEqSettingsItem::CheckValueInLimit(const QString& Value) const
{
    bool ok = true;
    if (LimitCheckOn()) {
        if (FEqModeOn)
            ok = Value == FMaxValueInStr;
        else {
            // Texts are ordered character by character, not by numeric value: against a minimum of
            // "9", "10" counts as lower.
            if (FMinValueCheckOn && Value.compare(FMinValueInStr, Qt::CaseSensitive) < 0)
                ok = false;
            if (FMaxValueCheckOn && Value.compare(FMaxValueInStr, Qt::CaseSensitive) > 0)
                ok = false;
        }
    }
    // Recorded even when checking is off, in which case the result is true.
    FIsValueCheckOkAtLast = ok;
    return ok;
}

// Prefers the minimum when both limits are checked outside equality mode. The return value is what
// tells "no limit" from a real limit of -1.
bool TNumStrTypeCheckOnOffMaxMinEqSettingsItem::GetFirstLimitInOkValue(double& OkValue) const
{
    if (FEqModeOn && (FMinValueCheckOn || FMaxValueCheckOn)) {
        OkValue = FMaxValue;
        return true;
    }
    if (FMinValueCheckOn) {
        OkValue = FMinValue;
        return true;
    }
    if (FMaxValueCheckOn) {
        OkValue = FMaxValue;
        return true;
    }
    OkValue = -1.0;
    return false;
}

double TNumStrTypeCheckOnOffMaxMinEqSettingsItem::GetFirstLimitInOkValue() const
{
    double value = -1.0;
    GetFirstLimitInOkValue(value);
    return value;
}

bool TNumStrTypeCheckOnOffMaxMinEqSettingsItem::GetFirstLimitInOkValue(QString& OkText) const
{
    if (FEqModeOn && (FMinValueCheckOn || FMaxValueCheckOn)) {
        OkText = FMaxValueInStr;
        return true;
    }
    if (FMinValueCheckOn) {
        OkText = FMinValueInStr;
        return true;
    }
    if (FMaxValueCheckOn) {
        OkText = FMaxValueInStr;
        return true;
    }
    OkText.clear();
    return false;
}

// Empty text can mean that no limit is checked or that the limit's own text is empty.
QString TNumStrTypeCheckOnOffMaxMinEqSettingsItem::GetFirstLimitInOkValueStr() const
{
    QString text;
    GetFirstLimitInOkValue(text);
    return text;
}

void TNumStrTypeCheckOnOffMaxMinEqSettingsItem::AssignTo(TPersistent* Dest)
{
    // Fields are written directly, not through the setters, so number and text arrive as the pair
    // they were and the target's Notify() isn't called here.
    if (auto* other = dynamic_cast<TNumStrTypeCheckOnOffMaxMinEqSettingsItem*>(Dest)) {
        other->FLimitCheckOnEnabled = FLimitCheckOnEnabled;
        other->FEqModeOn = FEqModeOn;
        other->FIsValueCheckOkAtLast = FIsValueCheckOkAtLast;
        other->FMaxValueCheckOn = FMaxValueCheckOn;
        other->FMinValueCheckOn = FMinValueCheckOn;
        // The copy takes over the source's number too, and with it the same display name.
        other->FNoIndex = FNoIndex;
        other->FMaxValue = FMaxValue;
        other->FMaxValueInStr = FMaxValueInStr;
        other->FMinValue = FMinValue;
        other->FMinValueInStr = FMinValueInStr;
    }
    TBaseItem::AssignTo(Dest);
}
