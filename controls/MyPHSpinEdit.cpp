#include "controls/MyPHSpinEdit.h"

#include "parameters/ParamLimitItem.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

using namespace ParameterHolderV3;

TMyPHSpinEditCustom::TMyPHSpinEditCustom(TComponent* AOwner, QWidget* Parent) : TMyCustomSpinEdit(AOwner, Parent)
{
    // The item's limits rule; the spin edit never clamps by itself.
    SetCheckOptions(0);
    SetMinValue(0);
    SetMaxValue(0);
    SetCheckMinValue(false);
    SetCheckMaxValue(false);
    FBinding = Create<TParamItemBinding>(this);
    FBinding->OnSetReadOnly = [this](bool Value) { SetReadOnly(Value); };
    FBinding->OnSetFont = [this](const TFont& Font) { ApplyBindingFont(this, Font); };
    FBinding->OnShowValue = [this](TBaseParamItem* Item) { ShowValue(Item); };
    FBinding->OnShowNoItem = [this] { SetText(QStringLiteral("-")); };
    FBinding->OnShowNotRead = [this] {
        if (!FWritingTypedText)
            ShowNoValue();
    };
    // One text, one reading: the item gets the number the field reads from the same text.
    FBinding->OnReadNumber = [this](const QString& Text, Extended& Value) { return ReadShownNumberText(Text, Value); };
}

TMyPHSpinEditCustom::~TMyPHSpinEditCustom() = default;

QString TMyPHSpinEditCustom::GetText() const
{
    QString text = TMyCustomSpinEdit::GetText();
    TBaseParamItem* item = FBinding ? FBinding->ParameterItem() : nullptr;
    if (!item)
        return text;
    const QString unit = item->GetValueUnitForced();
    if (unit.isEmpty())
        return text;
    const qsizetype p = text.indexOf(unit);
    if (p > 0 && text.at(p - 1) == u' ')
        text.remove(p - 1, unit.size() + 1);
    else if (p == 0)
        text.remove(0, unit.size());
    return text;
}

Extended TMyPHSpinEditCustom::CheckValue(Extended NewValue) const
{
    TBaseParamItem* item = FBinding ? FBinding->ParameterItem() : nullptr;
    if (!FBinding || !FBinding->ParameterHolder() || !item)
        return NewValue;
    if (item->ParameterType() == pvt_String)
        return GetValue();
    // A refresh shows what the item holds, also a value the item would refuse from the user: the screen
    // never shows a number the device does not have. The font and message 3011 of the refresh mark it.
    if (FBinding->EventLocked())
        return NewValue;
    FBinding->SetValueWrong(false);
    if (!item->DisabledWrongValueAssigment())
        return NewValue;
    const bool possible = item->ParameterType() == pvt_Float
                              ? item->NewValueIsPossibleAssignIn(static_cast<double>(NewValue))
                              : item->NewValueIsPossibleAssignIn(static_cast<double>(std::trunc(NewValue)));
    if (possible) {
        FBinding->HideValueNotAssignedHint();
        return NewValue;
    }
    FBinding->SetValueWrong(true);
    FBinding->SetNotValidFont();
    if (hasFocus())
        FBinding->ShowValueNotAssignedHint();
    return GetValue();
}

Extended TMyPHSpinEditCustom::CheckValue(bool, Extended NewValue) const
{
    return CheckValue(NewValue);
}

void TMyPHSpinEditCustom::ShowValue(TBaseParamItem* aItem)
{
    if (FWritingTypedText)
        return;
    TCompPHSettings* settings = FBinding->CPHSettings();
    SetDisplayFormat(settings && settings->CustomFormatModeOn() ? settings->CustomFormatSettings() : QString());
    const bool itemDecimals = !settings || settings->CheckDecimalState();
    double value = 0;
    switch (aItem->ParameterType()) {
    case pvt_Float:
        ResetTypeRange();
        SetValueType(vtFloat);
        SetDecimal(itemDecimals ? aItem->DecimalNum() : FOwnDecimals);
        aItem->ReadValueAsDouble(value);
        SetValue(value);
        break;
    case pvt_Integer:
    case pvt_Byte:
        // A byte takes no number beyond 0 to 255 (it would keep only its low eight bits).
        if (aItem->ParameterType() == pvt_Byte)
            SetTypeRange(0, 255);
        else
            ResetTypeRange();
        SetValueType(vtInteger);
        SetDecimal(itemDecimals ? 0 : FOwnDecimals);
        aItem->ReadValueAsDouble(value);
        SetValue(value);
        break;
    case pvt_String:
        // A text item leaves the number as it stands.
        break;
    }
    if (!settings || hasFocus() || FBinding->UseExternalCPHSettings())
        return;
    const QString number = GetText();
    if (number.isEmpty())
        return;
    switch (settings->DimUnitShowMode()) {
    case pdum_ShowUnitAuto:
        if (aItem->ValueUnitVisible() && !aItem->ValueUnit().isEmpty())
            SetText(number + u' ' + aItem->ValueUnit());
        break;
    case pdum_ShowUnitOn:
        if (!aItem->GetValueUnitForced().isEmpty())
            SetText(number + u' ' + aItem->GetValueUnitForced());
        break;
    case pdum_ShowUnitOff:
    case pdum_ShowOnlyUnitOn: break;
    }
}

void TMyPHSpinEditCustom::WriteToParamItem()
{
    WriteTextToItem(GetText());
}

void TMyPHSpinEditCustom::WriteTextToItem(const QString& aText)
{
    const int caret = cursorPosition();
    // The item's refresh that answers a write of text still being typed leaves that text as it stands.
    const bool writingTyped = std::exchange(FWritingTypedText, UserEditing() || TypedValuePending());
    try {
        FBinding->WriteToParamItem(aText);
    } catch (...) {
        FWritingTypedText = writingTyped;
        setCursorPosition(caret);
        throw;
    }
    FWritingTypedText = writingTyped;
    setCursorPosition(std::min(caret, static_cast<int>(text().size())));
}

void TMyPHSpinEditCustom::Change()
{
    if (ControlDestroying())
        return;
    // Where the item takes every keystroke, the value it held before the first one is what a refusal gives back.
    if (!FChanging && UserEditing() && !TypedValuePending())
        RememberItemValue();
    if (!FChanging && FBinding->WritesImmediately())
        WriteToParamItem();
    TMyCustomSpinEdit::Change();
}

void TMyPHSpinEditCustom::DoEnter()
{
    TMyCustomSpinEdit::DoEnter();
    FBinding->FocusEntered();
    const bool locked = FBinding->EventLocked();
    FBinding->SetEventLocked(true);
    SetText(GetText());
    FBinding->SetEventLocked(locked);
}

void TMyPHSpinEditCustom::DoExit()
{
    TMyCustomSpinEdit::DoExit();
    FBinding->FocusLeft();
    // A text the field refuses is told once the focus change has ended, and the field then shows the item's value
    // again; the item, which may have taken its keystrokes, gets back the value it held at once, before anything
    // that took the focus uses it.
    if (TypedValuePending()) {
        GiveItemBackItsValue();
        return;
    }
    if (FBinding->CPHSettings() && !FBinding->WritesImmediately())
        WriteToParamItem();
    RefreshFromParamItem();
}

void TMyPHSpinEditCustom::KeyPress(QChar& Key)
{
    if (Key == QChar(0x0D)) {
        // Enter takes the typed text here: the spin edit base never sees this key. A refused text is not
        // written.
        if (CheckTypedValue() && FBinding->CPHSettings() && !FBinding->WritesImmediately())
            WriteToParamItem();
        // Enter never reaches the form as a dialog key.
        Key = QChar();
    }
    TMyCustomSpinEdit::KeyPress(Key);
}

bool TMyPHSpinEditCustom::TakeTypedValueForUse()
{
    // Only a text typed: the value shown rounds the item's, which must not come back as an edit.
    const bool typed = TypedValuePending();
    if (!CheckTypedValue())
        return false;
    if (typed && FBinding->CPHSettings() && !FBinding->WritesImmediately())
        WriteToParamItem();
    return true;
}

QString TMyPHSpinEditCustom::ValueRefusal(Extended Value) const
{
    TBaseParamItem* item = FBinding ? FBinding->ParameterItem() : nullptr;
    if (!FBinding || !FBinding->ParameterHolder() || !item || item->ParameterType() == pvt_String
        || !item->DisabledWrongValueAssigment())
        return QString();
    const double number = item->ParameterType() == pvt_Float ? double(Value) : double(std::trunc(Value));
    return ParamItemValueRefusal(item, number, FieldCaption(this), FormatSettings());
}

QString ParamItemValueRefusal(const TBaseParamItem* Item, double Value, const QString& Field, const TFormatSettings& FS)
{
    if (!Item || Item->NewValueIsPossibleAssignIn(Value))
        return QString();
    const auto* limits = dynamic_cast<const TNumTypeMaxMinLimitItem*>(Item->MaxMinValueLimit1());
    if (!limits || !limits->LimitCheckOn())
        return FieldMessage(Field, QCoreApplication::translate("TMySpinEdit", "The parameter does not take this value."));
    return FieldMessage(Field, TMyBaseSpinEdit::LimitsText(limits->MinValueCheckOn(), limits->MinValueInFloat(),
                                                           limits->MaxValueCheckOn(), limits->MaxValueInFloat(), FS));
}

void TMyPHSpinEditCustom::RememberItemValue()
{
    TBaseParamItem* item = FBinding->ParameterItem();
    double value = 0;
    FItemValueBeforeTyping.reset();
    if (item && item->ParameterType() != pvt_String && item->ReadValueAsDouble(value))
        FItemValueBeforeTyping = value;
}

void TMyPHSpinEditCustom::GiveItemBackItsValue()
{
    const std::optional<double> before = std::exchange(FItemValueBeforeTyping, std::nullopt);
    TBaseParamItem* item = FBinding->ParameterItem();
    double now = 0;
    if (!before || !item || item->ParameterType() == pvt_String || !item->ReadValueAsDouble(now) || now == *before)
        return;
    // The very value it held, not the field's rounding of it; also one beyond the item's limits (the device's),
    // which the item's check would refuse from the user. The item's refresh leaves a typed text waiting for its
    // refusal as it stands.
    const bool checked = item->DisabledWrongValueAssigment();
    const bool writingTyped = std::exchange(FWritingTypedText, TypedValuePending());
    auto restore = [&] {
        item->SetDisabledWrongValueAssigment(checked);
        FWritingTypedText = writingTyped;
    };
    item->SetDisabledWrongValueAssigment(false);
    try {
        item->WriteValueAsDouble(*before);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TMyPHSpinEditCustom::ShowHeldValueAgain()
{
    if (!TypedValuePending())
        return;
    GiveItemBackItsValue();
    TMyCustomSpinEdit::ShowHeldValueAgain();
    // The item's value in the field's form, with the item's own font (a keystroke it refused marked the field
    // not valid).
    RefreshFromParamItem();
}

void TMyPHSpinEditCustom::MouseEnter(QWidget* Control)
{
    TMyCustomSpinEdit::MouseEnter(Control);
    FBinding->MouseEntered();
}

void TMyPHSpinEditCustom::MouseLeave(QWidget* Control)
{
    TMyCustomSpinEdit::MouseLeave(Control);
    FBinding->MouseLeft();
}

void TMyPHSpinEditCustom::Loaded()
{
    TMyCustomSpinEdit::Loaded();
    FBinding->ControlLoaded();
}
