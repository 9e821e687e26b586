// A check box bound to one bit of an error-mask holder: it shows the bit's value (or saved value), hides or
// disables itself by the bit's used and enabled marks, shows a modified bit in bold and writes the user's
// click back into the bit, which writes the mask parameter.
#pragma once

#include "controls/DevErrorMasksHolder.h"
#include "controls/MyStdCtrls.h"
#include "foundation/CompSettingsPBase.h"

class TCompErrorMasksSettingsEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

class TCompErrorMasksSettingsBase : public TCompSettingsPBase
{
public:
    // A sub-component named "CompErrorMasksSettings".
    explicit TCompErrorMasksSettingsBase(TComponent* AOwner);
    ~TCompErrorMasksSettingsBase() override;
    void BeforeDestruction() override;

    // ByteIndex * 8 + BitIndex of the bit shown; -1 none.
    Integer BitID() const { return FSelBitID; }
    void SetBitID(Integer Value) { Store(FSelBitID, Value); }
    // BitID div 8 and BitID mod 8; -1 without a bit. Values outside 0-3 and 0-7 change nothing.
    Integer ByteIndexID() const { return FSelBitID < 0 ? -1 : FSelBitID / 8; }
    void SetByteIndexID(Integer Value);
    Integer BitIndexIDAtByte() const { return FSelBitID < 0 ? -1 : FSelBitID % 8; }
    void SetBitIndexIDAtByte(Integer Value);
    bool InitAtLoad() const { return FSInitAtLoad; }
    void SetInitAtLoad(bool Value) { Store(FSInitAtLoad, Value); }
    bool CheckUsedState() const { return FCheckUsedState; }
    void SetCheckUsedState(bool Value) { Store(FCheckUsedState, Value); }
    bool CheckEnabledState() const { return FCheckEnabledState; }
    void SetCheckEnabledState(bool Value) { Store(FCheckEnabledState, Value); }
    // Show the saved bit; the control then writes nothing.
    bool SavedValueModeOn() const { return FSavedValueModeOn; }
    void SetSavedValueModeOn(bool Value) { Store(FSavedValueModeOn, Value); }
    bool UseCaptionValueFromItemsCaptionName() const { return FUseCaptionValueFromItemsCaptionName; }
    void SetUseCaptionValueFromItemsCaptionName(bool Value) { Store(FUseCaptionValueFromItemsCaptionName, Value); }
    bool UseHintValueFromItemsHitInfo() const { return FUseHintValueFromItemsHitInfo; }
    void SetUseHintValueFromItemsHitInfo(bool Value) { Store(FUseHintValueFromItemsHitInfo, Value); }

    void RegisterLink(TCompErrorMasksSettingsEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TCompErrorMasksSettingsEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    void DoChanged() override;
    virtual void DoBeforeDestroy();
    // Into settings of this family: the bit and the switches; then the destination reports the change.
    void AssignTo(TPersistent* Dest) override;

protected:
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        DoChanged();
    }

    Integer FSelBitID = -1;
    bool FSInitAtLoad = false;
    bool FCheckUsedState = true;
    bool FCheckEnabledState = true;
    bool FSavedValueModeOn = false;
    bool FUseCaptionValueFromItemsCaptionName = true;
    bool FUseHintValueFromItemsHitInfo = false;
    bool FDestroyProgressing = false;
    TEventLinkList FEventLinks;
};

class TCompErrorMasksSettingsVisualCustom : public TCompErrorMasksSettingsBase
{
public:
    using TCompErrorMasksSettingsBase::TCompErrorMasksSettingsBase;
    // For controls that edit a value; the check box does not consult it.
    bool ImmediatelyRefreshFromEdit() const { return FImmediatelyRefreshFromEdit; }
    void SetImmediatelyRefreshFromEdit(bool Value) { Store(FImmediatelyRefreshFromEdit, Value); }

protected:
    bool FImmediatelyRefreshFromEdit = true;
};

class TCompErrorMasksSettingsWOnlyBitsItem : public TCompErrorMasksSettingsVisualCustom
{
public:
    using TCompErrorMasksSettingsVisualCustom::TCompErrorMasksSettingsVisualCustom;
};

class TMyErrorMasksCheckBoxCustom : public TMyBaseCheckBox
{
public:
    TMyErrorMasksCheckBoxCustom(TComponent* AOwner, QWidget* Parent);
    explicit TMyErrorMasksCheckBoxCustom(QWidget* Parent = nullptr) : TMyErrorMasksCheckBoxCustom(nullptr, Parent) {}
    ~TMyErrorMasksCheckBoxCustom() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TDevErrorMasksHolder* DevErrorMasksHolder() const { return FErrorMasksHolder; }
    void SetDevErrorMasksHolder(TDevErrorMasksHolder* Value);
    TCompErrorMasksSettingsWOnlyBitsItem* CEMHSettings() const { return FCEMHSettings; }
    // Copies the settings into the own ones.
    void SetCEMHSettings(TCompErrorMasksSettingsWOnlyBitsItem* Value);
    TErrorMasksBitsItem* ErrorMasksBitsItem() const { return FErrorMasksBitsItem; }
    void SetErrorMasksBitsItem(TErrorMasksBitsItem* Value);
    // Binds the bit of the holder that BitID names.
    void UpdateErrorMasksBitsItem();
    bool EventLocked() const { return FEventLocked; }
    void SetEventLocked(bool Value) { FEventLocked = Value; }

    virtual void RefreshFromBit();
    bool GetIsChecked() const { return Checked(); }
    TCheckBoxState GetIsState() const { return State(); }
    void SetChecked(bool Value) override;

    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void Toggle() override;
    void Click() override;
    void Loaded() override;
    void SettingsChanged();
    bool BitIsReadOnly() const { return FErrorMasksBitsItem && FErrorMasksBitsItem->ReadOnly(); }

    TDevErrorMasksHolder* FErrorMasksHolder = nullptr;
    TBaseDevErrorMasksEventLink* FEMHLink = nullptr;
    TErrorMasksBitsItem* FErrorMasksBitsItem = nullptr;
    TErrorMasksBitsItemEventLink* FEMBitsItemLink = nullptr;
    bool FEventLocked = false;
    // Disabled here because the mask was never read: enabled again once it is.
    bool FDisabledAsNotRead = false;
    TCompErrorMasksSettingsWOnlyBitsItem* FCEMHSettings = nullptr;
};

class TMyErrorMasksCheckBox : public TMyErrorMasksCheckBoxCustom
{
public:
    using TMyErrorMasksCheckBoxCustom::TMyErrorMasksCheckBoxCustom;
};
