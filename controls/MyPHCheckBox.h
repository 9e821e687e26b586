// The check box bound to one item of the second parameter model. Three value tests say which values mean
// checked, unchecked and grayed: a refresh derives the state from the item's value, and a click writes into
// the item the first value that passes the test of the new state.
//
// And the group box whose click hands the focus on.
#pragma once

#include "controls/CheckOnOffSettings.h"
#include "controls/MyStdCtrls.h"
#include "controls/ParamItemBinding.h"

#include <QGroupBox>

class TMyPHCheckBoxCustom : public TMyBaseCheckBox
{
public:
    TMyPHCheckBoxCustom(TComponent* AOwner, QWidget* Parent);
    explicit TMyPHCheckBoxCustom(QWidget* Parent = nullptr) : TMyPHCheckBoxCustom(nullptr, Parent) {}
    ~TMyPHCheckBoxCustom() override;

    TParamItemBinding* Binding() const { return FBinding; }
    TParameterHolderV3* ParameterHolder() const { return FBinding->ParameterHolder(); }
    void SetParameterHolder(TParameterHolderV3* Holder) { FBinding->SetParameterHolder(Holder); }
    TBaseParamItem* ParameterItem() const { return FBinding->ParameterItem(); }
    void SetParameterItem(TBaseParamItem* Item) { FBinding->SetParameterItem(Item); }
    void UpdateParameterItem() { FBinding->UpdateParameterItem(); }
    TCompPHSettings* CPHSettings() const { return FBinding->CPHSettings(); }
    void SetCPHSettings(TCompPHSettings* Settings) { FBinding->SetCPHSettings(Settings); }
    bool IsValueWrong() const { return FBinding->IsValueWrong(); }

    TCheckOnOffMaxMinEqSettingsItem* ParameterCheckedValueSettings() const { return FCheckedValueSettings; }
    TCheckOnOffMaxMinEqSettingsItem* ParameterUnCheckedValueSettings() const { return FUnCheckedValueSettings; }
    TCheckOnOffMaxMinEqSettingsItem* ParamterGrayedValueSettings() const { return FGrayedValueSettings; }
    // Copy another test into the box's own.
    void SetParameterCheckedValueSettings(TCheckOnOffMaxMinEqSettingsItem* Value);
    void SetParameterUnCheckedValueSettings(TCheckOnOffMaxMinEqSettingsItem* Value);
    void SetParamterGrayedValueSettings(TCheckOnOffMaxMinEqSettingsItem* Value);
    // Show grayed when the value fits no state; default true.
    bool WrongNotValidValueGrayed() const { return FWrongNotValidValueGrayed; }
    void SetWrongNotValidValueGrayed(bool Value);
    // The state after the last refresh or write-back.
    TCheckBoxState LastBeforeState() const { return FLastBeforeState; }

    bool GetIsChecked() const { return Checked(); }
    TCheckBoxState GetIsState() const { return State(); }
    void SetChecked(bool Value) override;

    void RefreshFromParamItem() { FBinding->RefreshFromParamItem(); }
    void WriteToParamItem();

protected:
    void ShowValue(TBaseParamItem* aItem);
    void ShowNotRead();
    bool Passes(const TCheckOnOffMaxMinEqSettingsItem* aTest, TBaseParamItem* aItem) const;
    void Toggle() override;
    void Click() override;
    void FocusReceived(QWidget* PreviousWindow) override;
    void FocusLost(QWidget* NextWindow) override;
    void MouseEnter(QWidget* Control) override;
    void MouseLeave(QWidget* Control) override;
    void Loaded() override;

    TCheckBoxState FLastBeforeState = cbUnchecked;
    TParamItemBinding* FBinding = nullptr;
    TCheckOnOffMaxMinEqSettingsItem* FCheckedValueSettings = nullptr;
    TCheckOnOffMaxMinEqSettingsItem* FUnCheckedValueSettings = nullptr;
    TCheckOnOffMaxMinEqSettingsItem* FGrayedValueSettings = nullptr;
    bool FWrongNotValidValueGrayed = true;
};

class TMyPHCheckBox : public TMyPHCheckBoxCustom
{
public:
    using TMyPHCheckBoxCustom::TMyPHCheckBoxCustom;
};

// A click hands the focus to the parent group box, or else to the grandparent; OnClick never fires.
class TMyGroupBox : public TMyNotifyControlExT<QGroupBox>
{
public:
    TMyGroupBox(TComponent* AOwner, QWidget* Parent);
    explicit TMyGroupBox(QWidget* Parent = nullptr) : TMyGroupBox(nullptr, Parent) {}

    TNotifyEvent OnClick;

protected:
    virtual void Click();
    void mouseReleaseEvent(QMouseEvent* Event) override;
};
