/*
 * Passes changes of nested fonts and hint settings up to their settings object, copies settings
 * between objects and turns a parameter's value into display text. A font tells its style, the
 * style tells the pair of styles, and the pair tells the settings, whose DoChanged informs the
 * registered observers before the object's own handler. Copying between settings writes the fields
 * silently, lets the source's kind add its own through AssignOwnFieldsTo and closes with one
 * DoChanged on the destination. Observers hear of the destruction once, whichever way it starts.
 */
#include "controls/CompPHSettings.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

using namespace ParameterHolderV3;

// ---------------------------------------------------------------------------------------------------------
// Styles

TCompPHSytleProperty::TCompPHSytleProperty()
{
    FFont.OnChange = [this](TObject*) {
        if (OnChanged)
            OnChanged(this);
    };
}

TCompPHSytleProperty::~TCompPHSytleProperty()
{
    // The handler captures this style, so it is taken off while the style is still whole; nothing
    // the font does during its own destruction can then call back.
    FFont.OnChange = nullptr;
}

void TCompPHSytleProperty::SetFont(const TFont& Value)
{
    FFont.Assign(const_cast<TFont*>(&Value));
}

void TCompPHSytleProperty::AssignTo(TPersistent* Dest)
{
    // Only the font is copied. The destination keeps its own OnChanged and goes on reporting to
    // its own owner.
    if (auto* dest = dynamic_cast<TCompPHSytleProperty*>(Dest)) {
        dest->SetFont(FFont);
        return;
    }
    TPersistent::AssignTo(Dest);
}

TCompPHSettingsStyleSettings::TCompPHSettingsStyleSettings()
{
    // The colours are set before the handlers below are attached, so building the pair reports
    // nothing.
    FValid.Font().SetColor(clWindowText);
    FNotValid.Font().SetColor(clRed);
    auto tell = [this](TObject*) {
        if (OnChanged)
            OnChanged(this);
    };
    FValid.OnChanged = tell;
    FNotValid.OnChanged = tell;
}

void TCompPHSettingsStyleSettings::SetValid(TCompPHSytleProperty* Value)
{
    // Null and the pair's own style are ignored. Another style is copied into the member, so the
    // caller keeps ownership of what it passed.
    if (Value && Value != &FValid)
        FValid.Assign(Value);
}

void TCompPHSettingsStyleSettings::SetNotValid(TCompPHSytleProperty* Value)
{
    if (Value && Value != &FNotValid)
        FNotValid.Assign(Value);
}

void TCompPHSettingsStyleSettings::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TCompPHSettingsStyleSettings*>(Dest)) {
        dest->SetValid(&FValid);
        dest->SetNotValid(&FNotValid);
        return;
    }
    TPersistent::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TCompPHSettingsBase

TCompPHSettingsBase::TCompPHSettingsBase(TComponent* AOwner) : TCompSettingsPBase(AOwner)
{
    SetName(QStringLiteral("CompPHSettings"));
}

void TCompPHSettingsBase::BeforeDestruction()
{
    DoBeforeDestroy();
    TCompSettingsPBase::BeforeDestruction();
}

TCompPHSettingsBase::~TCompPHSettingsBase()
{
    // Covers a destruction that did not pass through BeforeDestruction. A virtual call from a
    // destructor stops at this class, so an override in a derived class is not reached from here.
    DoBeforeDestroy();
}

void TCompPHSettingsBase::DoBeforeDestroy()
{
    if (FToldBeforeDestroy)
        return;
    // The flag goes up before the observers are told, so an observer that leads back here, or the
    // later call from the destructor, finds the message already sent.
    FToldBeforeDestroy = true;
    FEventLinks.Notify(&TCompPHSettingsEventLink::OnBeforeDestroy, this);
}

void TCompPHSettingsBase::DoChanged()
{
    FEventLinks.Notify(&TCompPHSettingsEventLink::OnChanged, this);
    TCompSettingsPBase::DoChanged();
}

void TCompPHSettingsBase::SetParameterNumberID(Integer Value)
{
    // Store compares first: writing -1 over -1 tells nobody, while writing 7 over -1 stores 7 and
    // then calls DoChanged, so observers already read the new number.
    Store(FParameterNumberID, Value);
}

void TCompPHSettingsBase::SetParameterItemID(Integer Value)
{
    Store(FParameterItemID, Value);
}

void TCompPHSettingsBase::SetParameterDigit(TParamDigitSType Value)
{
    Store(FParameterDigit, Value);
}

void TCompPHSettingsBase::SetInitAtLoad(bool Value)
{
    Store(FInitAtLoad, Value);
}

void TCompPHSettingsBase::SetDimUnitShowMode(TParamDimUnitMode Value)
{
    Store(FDimUnitShowMode, Value);
}

void TCompPHSettingsBase::SetCheckUsedState(bool Value)
{
    Store(FCheckUsedState, Value);
}

void TCompPHSettingsBase::SetCheckEnabledState(bool Value)
{
    Store(FCheckEnabledState, Value);
}

void TCompPHSettingsBase::SetCheckUserSecurityLevel(bool Value)
{
    Store(FCheckUserSecurityLevel, Value);
}

void TCompPHSettingsBase::SetCheckVersionCInfo(bool Value)
{
    Store(FCheckVersionCInfo, Value);
}

void TCompPHSettingsBase::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TCompPHSettingsBase*>(Dest);
    if (!dest) {
        TCompSettingsPBase::AssignTo(Dest);
        return;
    }
    // The fields are written directly because each setter would report on its own, and observers
    // would see a mix of old and new settings.
    dest->FParameterNumberID = FParameterNumberID;
    dest->FParameterItemID = FParameterItemID;
    dest->FParameterDigit = FParameterDigit;
    dest->FInitAtLoad = FInitAtLoad;
    dest->FCheckUsedState = FCheckUsedState;
    dest->FCheckEnabledState = FCheckEnabledState;
    dest->FCheckUserSecurityLevel = FCheckUserSecurityLevel;
    dest->FCheckVersionCInfo = FCheckVersionCInfo;
    // The source's kind chooses the extra fields, and its override tests whether the destination
    // can hold them. This has to come before the report, so that observers find the copy complete.
    AssignOwnFieldsTo(dest);
    dest->DoChanged();
}

// ---------------------------------------------------------------------------------------------------------
// TCompPHSettingsVisualCustom

TCompPHSettingsVisualCustom::TCompPHSettingsVisualCustom(TComponent* AOwner) : TCompPHSettingsBase(AOwner)
{
    FStyleSettings.OnChanged = [this](TObject*) { DoChanged(); };
    FNotValidHintSettings.OnChanged = [this](TObject*) { DoChanged(); };
}

void TCompPHSettingsVisualCustom::SetCustomFormatModeOn(bool Value)
{
    Store(FCustomFormatModeOn, Value);
}

void TCompPHSettingsVisualCustom::SetCustomFormatSettings(const QString& Value)
{
    Store(FCustomFormatSettings, Value);
}

void TCompPHSettingsVisualCustom::SetCheckDecimalState(bool Value)
{
    Store(FCheckDecimalState, Value);
}

void TCompPHSettingsVisualCustom::SetImmediatelyRefreshFromEdit(bool Value)
{
    Store(FImmediatelyRefreshFromEdit, Value);
}

void TCompPHSettingsVisualCustom::SetStyleSettings(TCompPHSettingsStyleSettings* Value)
{
    if (Value && Value != &FStyleSettings)
        FStyleSettings.Assign(Value);
    DoChanged();
}

void TCompPHSettingsVisualCustom::SetNotValidHintSettings(TBaseNotValidHintSettings* Value)
{
    if (Value && Value != &FNotValidHintSettings)
        FNotValidHintSettings.Assign(Value);
    DoChanged();
}

void TCompPHSettingsVisualCustom::AssignOwnFieldsTo(TCompPHSettingsBase* Dest) const
{
    // A destination of another kind keeps just the common fields that the base has copied.
    auto* dest = dynamic_cast<TCompPHSettingsVisualCustom*>(Dest);
    if (!dest)
        return;
    dest->FCustomFormatModeOn = FCustomFormatModeOn;
    dest->FCustomFormatSettings = FCustomFormatSettings;
    dest->FCheckDecimalState = FCheckDecimalState;
    // The copies tell only through the destination's one report at the end.
    const TNotifyEvent styleTell = dest->FStyleSettings.OnChanged;
    const TNotifyEvent hintTell = dest->FNotValidHintSettings.OnChanged;
    dest->FStyleSettings.OnChanged = nullptr;
    dest->FNotValidHintSettings.OnChanged = nullptr;
    dest->FStyleSettings.Assign(const_cast<TCompPHSettingsStyleSettings*>(&FStyleSettings));
    dest->FNotValidHintSettings.Assign(const_cast<TNotValidHintSettings*>(&FNotValidHintSettings));
    // The destination gets its own handlers back; those of the source capture the source and would
    // report to the wrong object.
    dest->FStyleSettings.OnChanged = styleTell;
    dest->FNotValidHintSettings.OnChanged = hintTell;
    dest->OnCustomFormat = OnCustomFormat;
}

void TCompPHSettingsVisualCustom::ExecuteCustomFormatFunction(const QString& InputValue, TBaseParamItem* ParamItem,
                                                              QString& Result)
{
    // Set first, because the hook receives the input text in Result and may edit or replace it.
    // CustomFormatModeOn is not tested here, so that decision lies with the caller.
    Result = InputValue;
    if (!ParamItem)
        return;
    if (OnCustomFormat) {
        OnCustomFormat(this, ParamItem, Result);
        return;
    }
    // The format comes from stored form data: the checked formatting refuses a specifier that does not fit
    // the value's type, and the input text stays.
    try {
        // Each kind of item passes its value in its own type, since the specifier must fit it.
        // With the default "%0.3f" a float item holding 1.5 gives 1.500, written with the user's
        // decimal separator, while an integer item holding 5 raises an exception and the input
        // text stays.
        if (auto* f = dynamic_cast<TFloatParamItem*>(ParamItem))
            Result = Format(FCustomFormatSettings, {f->Value()}, UserFormatSettings());
        else if (auto* i = dynamic_cast<TIntegerParamItem*>(ParamItem))
            Result = Format(FCustomFormatSettings, {i->Value()}, UserFormatSettings());
        else if (auto* b = dynamic_cast<TByteParamItem*>(ParamItem))
            Result = Format(FCustomFormatSettings, {Integer(b->Value())}, UserFormatSettings());
        else
            Result = Format(FCustomFormatSettings, {ParamItem->ValueInStr()}, UserFormatSettings());
    } catch (const Exception&) {
        Result = InputValue;
    }
}

void TCompPHSettingsVisualCustom::ExecuteCustomFormatFunction(const QString& InputValue, TRealParamItem* RealParamItem,
                                                              QString& Result)
{
    Result = InputValue;
    if (!RealParamItem)
        return;
    // A real item has its own hook; OnCustomFormat is not consulted for it.
    if (OnRealCustomFormat) {
        OnRealCustomFormat(this, RealParamItem, Result);
        return;
    }
    try {
        Result = Format(FCustomFormatSettings, {RealParamItem->Value()}, UserFormatSettings());
    } catch (const Exception&) {
        Result = InputValue;
    }
}

void TCompPHSEnabledUsedMode::AssignOwnFieldsTo(TCompPHSettingsBase* Dest) const
{
    // A destination of another kind gets nothing here. These writes are silent, as the base
    // reports once afterwards.
    if (auto* dest = dynamic_cast<TCompPHSEnabledUsedMode*>(Dest)) {
        dest->FUsedMode = FUsedMode;
        dest->FParamOnValue = FParamOnValue;
        dest->FParamOffValue = FParamOffValue;
    }
}
