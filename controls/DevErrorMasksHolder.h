// Error masks: a parameter of the second model that is a bit mask switching the indication of single device
// errors on or off, presented as a 32-bit mask with one named description per error bit. The mask lives in
// the bound parameter while there is one (the holder's own fields are the fallback); the holder's enabled
// state may follow another parameter.
//
// The holder follows the feature-flags holder's design (byte and bit access, state flags, update brackets,
// description collection) and adds its own events, fired after the observers.
#pragma once

#include "controls/CompPHSettings.h"
#include "parameters/FeaturesFlagsHolder.h"

class TBaseDevErrorMasksEventLink : public TBaseDevFeatureFlagsEventLink
{
public:
    using TBaseDevFeatureFlagsEventLink::TBaseDevFeatureFlagsEventLink;
};

class TBaseDevErrorMasksHolder;

// The description of one error bit.
class TErrorMasksBitsItem : public TFeatureBitsItem
{
public:
    explicit TErrorMasksBitsItem(TCollection* Collection) : TFeatureBitsItem(Collection) {}

    // A control shows the bit but does not change it.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // Stored and copied; nothing decides on it.
    Integer ErrorClassID() const { return FErrorClassID; }
    void SetErrorClassID(Integer Value);
    // A longer explanation, offered as a control's hint.
    const QString& CommentHintInfo() const { return FCommentHintInfo; }
    void SetCommentHintInfo(const QString& Value);

    TBaseDevErrorMasksHolder* ErrorMasksHolderObj() const;

    void AssignTo(TPersistent* Dest) override;

protected:
    bool FReadOnly = false;
    Integer FErrorClassID = -1;
    QString FCommentHintInfo;
};

class TErrorMasksBitsItemEventLink : public TBaseItemEventLink
{
public:
    using TBaseItemEventLink::TBaseItemEventLink;
};

class TErrorMasksBitsItemsEventLink : public TFeatureItemsEventLinkT<TErrorMasksBitsItem>
{
public:
    using TFeatureItemsEventLinkT::TFeatureItemsEventLinkT;
};

class TErrorMasksBitsItems : public TFeatureItemsT<TErrorMasksBitsItem, TErrorMasksBitsItemsEventLink>
{
public:
    using TFeatureItemsT::TFeatureItemsT;

    // Null when a description of that byte and bit exists or adding is refused.
    TErrorMasksBitsItem* AddNewItem(Byte aByteIndex, Byte aBitIndex, bool aUsedOn, bool aEnabled,
                                    const QString& aCaptionName, const QString& aCommentHintInfo,
                                    Integer aErrorClassID);
    TErrorMasksBitsItem* InsertNewItem(Integer aIndex, Byte aByteIndex, Byte aBitIndex, bool aUsedOn, bool aEnabled,
                                       const QString& aCaptionName, const QString& aCommentHintInfo,
                                       Integer aErrorClassID);
    TErrorMasksBitsItem* FoundItemByByteAndBitIndex(Byte aByteIndex, Byte aBitIndex) const;
    TErrorMasksBitsItem* FoundItemByByteBitID(Integer aByteBitID) const;
};

class TBaseDevErrorMasksHolder : public TBaseDevFeatureFlagsHolder
{
public:
    using TBaseDevFeatureFlagsHolder::TBaseDevFeatureFlagsHolder;

    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnEnabledStateChanged;
    TNotifyEvent OnValueChanged;

protected:
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;
    void DoValueChanged() override;
    void DoEnabledChanged() override;
};

class TDevErrorMasksHolder : public TBaseDevErrorMasksHolder
{
public:
    explicit TDevErrorMasksHolder(TComponent* AOwner);
    ~TDevErrorMasksHolder() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // The bound parameter's value text read as a number and truncated, or the holder's own field.
    Cardinal ErrorMasksValue() const;
    // The bound parameter's value was never read from the device: the bits hold no value of the device's, only
    // the number the model held (its default), which no control may show or change as the device's.
    bool ErrorMasksNotRead() const;
    // Compared with the holder's own field; a change is also written into the bound parameter.
    void SetErrorMasksValue(Cardinal Value);
    Cardinal DefaultErrorMasksValue() const;
    void SetDefaultErrorMasksValue(Cardinal Value);
    Cardinal SavedErrorMasksValue() const;
    void SetSavedErrorMasksValue(Cardinal Value);

    TErrorMasksBitsItems* ErrorMasksBits() const { return FErrorMasksBitsObj.get(); }

    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Value);
    // Off drops the model; a model must then be set again.
    bool ParameterHolderUsedOn() const { return FUsedParameterHolder; }
    void SetParameterHolderUsedOn(bool Value);
    Integer ErrorMasksParamID() const { return FErrorMasksParamItemID; }
    void SetErrorMasksParamID(Integer Value);
    TParamDigitSType ErrorMasksParamDigit() const { return FErrorMasksParamItemDigit; }
    void SetErrorMasksParamDigit(TParamDigitSType Value);
    TBaseParamItem* ErrorMasksParamItem() const { return FErrorMasksParamItem; }
    TCompPHSEnabledUsedMode* EnabledUsedModeSettings() const { return FEnabledUsedModeSettings; }
    void SetEnabledUsedModeSettings(TCompPHSEnabledUsedMode* Value);

    // Takes effect only while no parameter decides the enabled state.
    void SetEnabled(bool Value);

    void SetSelectedByteModifyState(Byte aByteIndex, bool aModified) override;
    bool IsSelectedByteModified(Byte aByteIndex) override;
    bool IsAnyByteModified() override;
    void SetSelectedByteDownloadedOk(Byte aByteIndex, bool aDownloadedOk) override;
    bool IsSelectedByteDownloadedOk(Byte aByteIndex) override;
    void SetAllByteDownloadedOk() override;
    bool IsAllByteDownlowdedOk() override;

    void AssignTo(TPersistent* Dest) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void InitValues() override;
    bool SetByteValue(Byte aByteIndex, Byte aByteValue) override;
    bool GetByteValue(Byte aByteIndex, Byte& aByteValue) override;
    bool SetSavedByteValue(Byte aByteIndex, Byte aByteValue) override;
    bool GetSavedByteValue(Byte aByteIndex, Byte& aByteValue) override;
    void DoSetValueToSaved() override;
    void DoSetValueToDefault() override;
    void DoSetValueOkSaved() override;
    void UpdateStates() override;
    void UpdateSavedStates() override {}

    void FindParamItems();
    void BindMaskParamItem(TBaseParamItem* aItem);
    void BindModeParamItem(TBaseParamItem* aItem);
    void PullFromParamItem();
    void EvaluateEnabledUsedMode();
    void ForgetModel();

    Cardinal FErrorMasksValue = 0;
    bool FErrorMasksNotRead = false;
    Cardinal FDefaultErrorMasksValue = 0;
    Cardinal FSavedErrorMasksValue = 0;
    TOwnedPtr<TErrorMasksBitsItems> FErrorMasksBitsObj;
    TParameterHolderV3* FParameterHolder = nullptr;
    bool FUsedParameterHolder = true;
    TParameterItemsPHV3EventLink* FPHItemsLink = nullptr;
    TBaseParamItem* FErrorMasksParamItem = nullptr;
    Integer FErrorMasksParamItemID = -1;
    TParamDigitSType FErrorMasksParamItemDigit = pdst_NotSegmented;
    TParamItemEventLink* FErrorMasksParamItemLink = nullptr;
    TCompPHSEnabledUsedMode* FEnabledUsedModeSettings = nullptr;
    TCompPHSEnabledUsedMode* FOwnEnabledUsedModeSettings = nullptr;
    TCompPHSettingsEventLink* FEnabledUsedModeSettingsLink = nullptr;
    TBaseParamItem* FEnabledUsedModeSettingsParamItem = nullptr;
    TParamItemEventLink* FEnabledUsedModeSettingsParamItemLink = nullptr;
};

// The sixteen error bits of the Lx550 Pro devices, built in.
class TLx550ProDevErrorMasksHolder : public TDevErrorMasksHolder
{
public:
    explicit TLx550ProDevErrorMasksHolder(TComponent* AOwner);
};
