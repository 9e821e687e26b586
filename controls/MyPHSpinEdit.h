// The spin edit bound to one item of the second parameter model. It shows the item's value with the item's
// decimals and, while it has no focus, the item's unit after the number; what the user types or spins is
// written back into the item, and a value the item refuses is not taken (message 3011 and the not-valid
// font report it; a typed one is refused when it would be taken, naming the field and the item's limits). The
// item's own limits take the place of the spin edit's limits.
#pragma once

#include "controls/MySpinEdit.h"
#include "controls/ParamItemBinding.h"

#include <optional>

// The message that refuses a number for the item, naming the field: the item's limits, or that it does not take
// the number; empty when the item takes it.
QString ParamItemValueRefusal(const TBaseParamItem* Item, double Value, const QString& Field, const TFormatSettings& FS);

class TMyPHSpinEditCustom : public TMyCustomSpinEdit
{
public:
    TMyPHSpinEditCustom(TComponent* AOwner, QWidget* Parent);
    explicit TMyPHSpinEditCustom(QWidget* Parent = nullptr) : TMyPHSpinEditCustom(nullptr, Parent) {}
    ~TMyPHSpinEditCustom() override;

    TParamItemBinding* Binding() const { return FBinding; }
    TParameterHolderV3* ParameterHolder() const { return FBinding->ParameterHolder(); }
    void SetParameterHolder(TParameterHolderV3* Holder) { FBinding->SetParameterHolder(Holder); }
    TBaseParamItem* ParameterItem() const { return FBinding->ParameterItem(); }
    void SetParameterItem(TBaseParamItem* Item) { FBinding->SetParameterItem(Item); }
    void UpdateParameterItem() { FBinding->UpdateParameterItem(); }
    TCompPHSettings* CPHSettings() const { return FBinding->CPHSettings(); }
    void SetCPHSettings(TCompPHSettings* Settings) { FBinding->SetCPHSettings(Settings); }
    void SetUseExternalCPHSettings(bool Value) { FBinding->SetUseExternalCPHSettings(Value); }
    bool IsValueWrong() const { return FBinding->IsValueWrong(); }

    // Decimals used when the settings do not take them from the item.
    Byte OwnDecimals() const { return FOwnDecimals; }
    void SetOwnDecimals(Byte Value) { FOwnDecimals = Value; }

    virtual void RefreshFromParamItem() { FBinding->RefreshFromParamItem(); }
    void WriteToParamItem();
    // A typed text taken goes into the item as Enter puts it there; nothing when nothing was typed.
    bool TakeTypedValueForUse() override;

    // The text without the item's unit (its first occurrence and the blank before it).
    QString GetText() const override;
    // A value the item refuses gives the value shown now; without an item the value itself.
    Extended CheckValue(Extended NewValue) const override;
    Extended CheckValue(bool RaiseError, Extended NewValue) const override;

protected:
    void ShowValue(TBaseParamItem* aItem);
    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(QChar& Key) override;
    // A typed number the item refuses (beyond its own limits) is refused when it would be taken, naming the field
    // and the limits; the item, which may have taken every keystroke on the way, gets back the value it held.
    QString ValueRefusal(Extended Value) const override;
    void MouseEnter(QWidget* Control) override;
    void MouseLeave(QWidget* Control) override;
    void Loaded() override;
    // After a refusal the item's value shows again, and the item, which takes every keystroke where the settings
    // say so, holds again the value it held before the first one, so that no part of a refused text stays in it.
    void ShowHeldValueAgain() override;

    TParamItemBinding* FBinding = nullptr;
    Byte FOwnDecimals = 0;

private:
    void WriteTextToItem(const QString& aText);
    void RememberItemValue();
    // The item holds again the value remembered before the first keystroke of the refused text.
    void GiveItemBackItsValue();

    bool FWritingTypedText = false;
    std::optional<double> FItemValueBeforeTyping;
};

class TMyPHSpinEdit : public TMyPHSpinEditCustom
{
public:
    using TMyPHSpinEditCustom::TMyPHSpinEditCustom;
};
