// The binding settings of every control of the second parameter model: which parameter (device number and
// digit), which of the item's states the control follows, how the unit and the value text are shown, the
// fonts of a valid and a not-valid value, and the look of the not-valid hint. The settings are a
// sub-component of their control ("CompPHSettings"); every change reaches the observer records registered
// with them and then their own OnChanged.
#pragma once

#include "controls/BaseNotValidHintSettings.h"
#include "foundation/BaseEventLink.h"
#include "foundation/CompSettingsPBase.h"
#include "parameters/ParameterHolderV3.h"

#include <functional>

enum TParamDimUnitMode { pdum_ShowUnitOff, pdum_ShowUnitAuto, pdum_ShowUnitOn, pdum_ShowOnlyUnitOn };
enum TCompPHEnabledUsedMode {
    tcpeUMode_Off,
    tcpeUMode_UsedEnabledState,
    tcpeUMode_UsedUsedState,
    tcpeUMode_UsedParamOnOffValueState,
};

// Observer record of binding settings: OnChanged after every change, OnBeforeDestroy once before they go.
class TCompPHSettingsEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

// One style: a font. A change of the font reaches OnChanged.
class TCompPHSytleProperty : public TPersistent
{
public:
    TCompPHSytleProperty();
    ~TCompPHSytleProperty() override;
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);
    void AssignTo(TPersistent* Dest) override;
    TNotifyEvent OnChanged;

private:
    TFont FFont;
};

// The fonts of a valid value (clWindowText) and of a not-valid one (clRed).
class TCompPHSettingsStyleSettings : public TPersistent
{
public:
    TCompPHSettingsStyleSettings();
    TCompPHSytleProperty* Valid() { return &FValid; }
    const TCompPHSytleProperty* Valid() const { return &FValid; }
    void SetValid(TCompPHSytleProperty* Value);
    TCompPHSytleProperty* NotValid() { return &FNotValid; }
    const TCompPHSytleProperty* NotValid() const { return &FNotValid; }
    void SetNotValid(TCompPHSytleProperty* Value);
    void AssignTo(TPersistent* Dest) override;
    TNotifyEvent OnChanged;

private:
    TCompPHSytleProperty FValid;
    TCompPHSytleProperty FNotValid;
};

class TCompPHSettingsBase : public TCompSettingsPBase
{
public:
    explicit TCompPHSettingsBase(TComponent* AOwner);
    void BeforeDestruction() override;
    ~TCompPHSettingsBase() override;

    // -1 binds nothing.
    Integer ParameterNumberID() const { return FParameterNumberID; }
    void SetParameterNumberID(Integer Value);
    // Stored and copied; no lookup uses it.
    Integer ParameterItemID() const { return FParameterItemID; }
    void SetParameterItemID(Integer Value);
    TParamDigitSType ParameterDigit() const { return FParameterDigit; }
    void SetParameterDigit(TParamDigitSType Value);
    bool InitAtLoad() const { return FInitAtLoad; }
    void SetInitAtLoad(bool Value);
    TParamDimUnitMode DimUnitShowMode() const { return FDimUnitShowMode; }
    void SetDimUnitShowMode(TParamDimUnitMode Value);
    bool CheckUsedState() const { return FCheckUsedState; }
    void SetCheckUsedState(bool Value);
    bool CheckEnabledState() const { return FCheckEnabledState; }
    void SetCheckEnabledState(bool Value);
    bool CheckUserSecurityLevel() const { return FCheckUserSecurityLevel; }
    void SetCheckUserSecurityLevel(bool Value);
    bool CheckVersionCInfo() const { return FCheckVersionCInfo; }
    void SetCheckVersionCInfo(bool Value);

    void RegisterLink(TCompPHSettingsEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TCompPHSettingsEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    // The observers' OnChanged, then the own OnChanged.
    void DoChanged() override;
    // The observers' OnBeforeDestroy, once.
    virtual void DoBeforeDestroy();

    // Into other binding settings: number, item ID, digit, InitAtLoad and the four checks (not the unit mode);
    // then the destination reports the change.
    void AssignTo(TPersistent* Dest) override;

protected:
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aValue == aField)
            return;
        aField = aValue;
        DoChanged();
    }
    // The fields of the kind; the base copies its own.
    virtual void AssignOwnFieldsTo(TCompPHSettingsBase* Dest) const {}

    Integer FParameterNumberID = -1;
    Integer FParameterItemID = -1;
    TParamDigitSType FParameterDigit = pdst_NotSegmented;
    bool FInitAtLoad = false;
    TParamDimUnitMode FDimUnitShowMode = pdum_ShowUnitAuto;
    bool FCheckUsedState = true;
    bool FCheckEnabledState = true;
    bool FCheckUserSecurityLevel = true;
    bool FCheckVersionCInfo = true;
    TEventLinkList FEventLinks;
    bool FToldBeforeDestroy = false;
};

class TCompPHSettingsNonVisualCustom : public TCompPHSettingsBase
{
public:
    using TCompPHSettingsBase::TCompPHSettingsBase;
};

// (settings, item, in-out value text)
using TCustomFormatFunction = std::function<void(TObject* Sender, TBaseParamItem* ParamItem, QString& ValueStr)>;
using TCustomFormatRealFunction =
    std::function<void(TObject* Sender, TRealParamItem* RealParamItem, QString& ValueStr)>;

class TCompPHSettingsVisualCustom : public TCompPHSettingsBase
{
public:
    explicit TCompPHSettingsVisualCustom(TComponent* AOwner);

    bool CustomFormatModeOn() const { return FCustomFormatModeOn; }
    void SetCustomFormatModeOn(bool Value);
    // A format of the program's own formatting, checked against the value's type; default "%0.3f".
    const QString& CustomFormatSettings() const { return FCustomFormatSettings; }
    void SetCustomFormatSettings(const QString& Value);
    bool CheckDecimalState() const { return FCheckDecimalState; }
    void SetCheckDecimalState(bool Value);
    // Write every change into the item at once; false: only on Enter and on leaving the control.
    bool ImmediatelyRefreshFromEdit() const { return FImmediatelyRefreshFromEdit; }
    void SetImmediatelyRefreshFromEdit(bool Value);
    TCompPHSettingsStyleSettings* StyleSettings() { return &FStyleSettings; }
    void SetStyleSettings(TCompPHSettingsStyleSettings* Value);
    TNotValidHintSettings* NotValidHintSettings() { return &FNotValidHintSettings; }
    void SetNotValidHintSettings(TBaseNotValidHintSettings* Value);

    TCustomFormatFunction OnCustomFormat;
    TCustomFormatRealFunction OnRealCustomFormat;

    bool IsCustomFormatFunctionPresent() const { return OnCustomFormat || OnRealCustomFormat; }
    // Result <- InputValue; with an item, the hook's text or the item's value through CustomFormatSettings.
    // A format that does not fit the value's type leaves InputValue.
    void ExecuteCustomFormatFunction(const QString& InputValue, TBaseParamItem* ParamItem, QString& Result);
    void ExecuteCustomFormatFunction(const QString& InputValue, TRealParamItem* RealParamItem, QString& Result);

protected:
    void AssignOwnFieldsTo(TCompPHSettingsBase* Dest) const override;

    bool FCustomFormatModeOn = false;
    QString FCustomFormatSettings = QStringLiteral("%0.3f");
    bool FCheckDecimalState = true;
    bool FImmediatelyRefreshFromEdit = true;
    TCompPHSettingsStyleSettings FStyleSettings;
    TNotValidHintSettings FNotValidHintSettings;
};

class TCompPHSettings : public TCompPHSettingsVisualCustom
{
public:
    using TCompPHSettingsVisualCustom::TCompPHSettingsVisualCustom;
};

// Names a parameter whose state decides whether another component is enabled.
class TCompPHSEnabledUsedMode : public TCompPHSettingsNonVisualCustom
{
public:
    using TCompPHSettingsNonVisualCustom::TCompPHSettingsNonVisualCustom;

    TCompPHEnabledUsedMode UsedMode() const { return FUsedMode; }
    void SetUsedMode(TCompPHEnabledUsedMode Value) { Store(FUsedMode, Value); }
    const QString& ParamOnValue() const { return FParamOnValue; }
    void SetParamOnValue(const QString& Value) { Store(FParamOnValue, Value); }
    const QString& ParamOffValue() const { return FParamOffValue; }
    void SetParamOffValue(const QString& Value) { Store(FParamOffValue, Value); }

protected:
    void AssignOwnFieldsTo(TCompPHSettingsBase* Dest) const override;

    TCompPHEnabledUsedMode FUsedMode = tcpeUMode_Off;
    QString FParamOnValue;
    QString FParamOffValue;
};
