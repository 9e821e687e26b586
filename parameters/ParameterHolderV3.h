// The second parameter model: typed parameter items grouped into device parameters, with access words,
// value and version limits and the settings by which other items move their limits.
//
// The unit holds the access words, the ten dependence settings, the parameter item with its four kinds,
// the device parameters that items make up, and the parameter collection that keeps them in step.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"
#include "foundation/CompSettingsPBase.h"
#include "parameters/ParamLimitItem.h"
#include "parameters/ValueNameLists.h"

#include <QString>

#include <functional>
#include <vector>

class TBaseValueConverter;
class TCustomUnitCodeTableComp;
class QIODevice;
namespace pugi {
class xml_document;
class xml_node;
}
class TBaseParamItem;
class TRealParamItem;

// ---------------------------------------------------------------------------------------------------------
// Access words. A parameter item's 16-bit word says for which user types it is visible and editable (bits 0
// to 7, two per user type), and whether it may be written to (bit 14) and read from (bit 15) the device.
// Bits 8 to 13 have no meaning of their own, but a word with any of them set no longer counts as a word
// without user bits.

enum TParamAccessLevel {
    pALev_NUserVisible,        // bit 0
    pALev_NUserEditable,       // bit 1
    pALev_SUserVisible,        // bit 2
    pALev_SUserEditable,       // bit 3
    pALev_CalUserVisible,      // bit 4
    pALev_CalUserEditable,     // bit 5
    pALev_ServiceUserVisible,  // bit 6
    pALev_ServiceUserEditable, // bit 7
    paLev_AllUserWriteAccess,  // bit 14
    paLev_AllUserReadAccess,   // bit 15
};
// A set of TParamAccessLevel as a mask: bit n for the member of ordinal n (so the two access members are bits
// 8 and 9 of the set, not of the word).
using TParamAccessLevels = Word;
constexpr TParamAccessLevels ParamAccessLevelBit(TParamAccessLevel Level)
{
    return static_cast<TParamAccessLevels>(1u << static_cast<unsigned>(Level));
}

constexpr Word ParamAccessReadBit = 0x8000;
constexpr Word ParamAccessWriteBit = 0x4000;
// Read access only, no user bits: visible and editable for everyone, never written to the device.
constexpr Word DefaultParamSecurityLevel = 0x8000;

// The user types of the access words; the program's numeric levels 17, 51, 119 and 127 stand for the first
// four.
enum TUserTypeAccessLevel { uALev_NUser, uALev_SUser, uALev_CalUser, uALev_ServiceUser, uALev_Special };
// The user mask of a user type: its own two user bits plus bits 14 and 15 ($C003, $C00C, $C030, $C0C0); 0 for
// uALev_Special (whose mask the holder keeps) and anything else.
Word UserTypeAccessLevelToSecurityLevel(TUserTypeAccessLevel aUserType);

// The tests of one word against a user mask. A word whose bits 0 to 13 are all clear is visible and
// editable for every mask; otherwise a visibility (editability) bit must be set in both.
bool SecurityLevelIsVisibleMe(Word aSecurityLevel, Word aUserSecurityLevel);
bool SecurityLevelIsEditableMe(Word aSecurityLevel, Word aUserSecurityLevel);

// ---------------------------------------------------------------------------------------------------------
// Enumerations of the model. The value type and the group share their names with the first parameter
// model's, so they live in a namespace of their own; the enumerators that do not clash are also global.

namespace ParameterHolderV3 {
enum TParamValueType { pvt_Float, pvt_Integer, pvt_Byte, pvt_String };
enum TParamItemGroupType {
    pt_NotDefined,
    pt_Normal,
    pt_Info,
    pt_Calibrate,
    pt_Service,
    pt_Test,
    pt_Szimulacios,
    pt_UserCalibrate,
    pt_Hidden,
};
// A set of groups: bit n for the group of ordinal n; 0 is the empty set.
using TParamItemGroupTypes = Word;
constexpr TParamItemGroupTypes ParamItemGroupBit(TParamItemGroupType aGroup)
{
    return static_cast<TParamItemGroupTypes>(1u << static_cast<unsigned>(aGroup));
}
} // namespace ParameterHolderV3
using ParameterHolderV3::pvt_Byte;
using ParameterHolderV3::pvt_Float;
using ParameterHolderV3::pvt_Integer;
using ParameterHolderV3::pvt_String;

enum TParamSegmentedType {
    pst_NotDefined,
    pst_NotSegmented,
    pst_SegmentedA,
    pst_SegmentedB,
    pst_SegmentedC,
    pst_SegmentedD,
};
enum TParameterModificationStates { pMSt_Insecure, pMSt_Invalid, pMSt_Modified, pMSt_NoIndication };

enum TRParamType {
    ptype_Float,
    ptype_Integer,
    ptype_Byte,
    ptype_String,
    ptype_Segmented,
    ptype_Segmented_DC_BA,
    ptype_Segmented_D_C_BA,
};
enum TParamDigitType { pDigT_SegmentA, pDigT_SegmentB, pDigT_SegmentC, pDigT_SegmentD };
// A set of digits: bit n for the digit of ordinal n.
using TParamDigits = Byte;
constexpr TParamDigits ParamDigitBit(TParamDigitType aDigit)
{
    return static_cast<TParamDigits>(1u << static_cast<unsigned>(aDigit));
}
// Which part of a device parameter a binding names: the whole of it, or one digit segment.
enum TParamDigitSType { pdst_NotSegmented, pdst_DigitA, pdst_DigitB, pdst_DigitC, pdst_DigitD };

enum TRealParamUploadDownloadState {
    rpUDS_NotDef,
    rpUDS_UplDwnOkSuccess,
    rpUDS_ErrorDwnUplButValueNotEq,
    rpUDS_ErrorWriteProtected,
    rpUDS_ErrorInvalidSelection,
    rpUDS_ErrorUnknownError,
};
// A set of states: bit n for the state of ordinal n.
using TRealParamUploadDownloadStates = Byte;
constexpr TRealParamUploadDownloadStates UploadDownloadStateBit(TRealParamUploadDownloadState aState)
{
    return static_cast<TRealParamUploadDownloadStates>(1u << static_cast<unsigned>(aState));
}

// ---------------------------------------------------------------------------------------------------------
// Dependence settings: each ties one aspect of its owner item to another item of the same collection (the
// source), named by parameter ID and resolved when the collection rebuilds the dependences. A setting
// listens to its source through an observer record of its own and recomputes its effect when the source's
// value, enabled state or unit changes. Setters store a differing value and then have the owner item
// re-resolve its dependences; they never recompute an effect.

class TBaseParamItemDependenceSettings;
class TParameterItemsPHV3;
class TFloatParamItem;
class TIntegerParamItem;
class TByteParamItem;
class TStringParamItem;

enum TDependenceEnabledMode {
    dpeMode_Off,
    dpeMode_Normal,
    dpeMode_OnValue,
    dpeMode_OffValue,
    dpeMode_OnOffValue,
    dpeMode_OnValueSelfVNLTable,
    dpeMode_OffValueSelfVNLTable,
};
enum TSecDepEnabledCalcMode { sdepCalMode_LogicAND, sdepCalMode_LogicOR };
// A byte wide: a stored mode beyond the known ones stays a value the code can test (it offsets nothing).
enum TDependenceMaxMinEqOffsetValueMode : Byte {
    dpeMMEqOffsetVMode_Off,
    dpeMMEqOffsetVMode_OnWithSelfUnitCode,    // OffsetValue in OffsetValueUnitCode
    dpeMMEqOffsetVMode_OnWithoutUnitCode,     // OffsetValue as it stands
    dpeMMEqOffsetVMode_SelfParamItemUnitCode, // OffsetValue in the owner item's own unit code
};
enum TDependenceUnitMode {
    dpuMode_Off,
    dpuMode_OtherParamUnit,
    dpuMode_OtherParamValueAndNameListTable,
    dpuMode_OtherParamValueAndSelfNameListTable,
    dpuMode_OtherParamValueAndSelfVNLTableATParamID,
};
enum TDependenceValueLimitsMode { dpVLMode_Off, dpVLMode_ParamValue, dpVLMode_ParamValueNameListNoIndex };
enum TDependenceValueMode {
    dpVMode_Off,
    dpVMode_OnAlways,
    dpVMode_OnlySelfEnabled,
    dpVMode_OnlyDepParamEnabled,
    dpVMode_OnlySelfAndDepParamEnabled,
};
enum TDependenceValueUnitUseSettings { dpVUnitUSet_UseUnitCode, dpVUnitUSet_NotUseDisableUnitCode };
enum TDependenceValueWhichValueSettings {
    dpVWhichValueSet_SubParamValue,
    dpVWhichValueSet_RealParamValue,
    dpVWhichValueSet_RealToReal,
};

// Per-item hook of the value dependence: (owner item, source item, which value) -> whether it set the value.
using TMySpecValueConvertFunction =
    std::function<bool(TBaseParamItem* aOwner, TBaseParamItem* aDepParamItem, TDependenceValueWhichValueSettings)>;

class TBaseDependenceSettings : public TPersistent
{
public:
    TBaseDependenceSettings(TBaseParamItemDependenceSettings* AOwner, TBaseParamItem* AOwnerParamItem);
    ~TBaseDependenceSettings() override;

    void AfterConstruction() override;
    TPersistent* GetOwner() override;
    TBaseParamItem* OwnerParamItem() const { return FOwnerParamItem; }

    // The source item; null while unresolved. Setting it moves the observer record to the new source and
    // takes its ID; a null source keeps the ID.
    TBaseParamItem* DependenceParamItem() const { return FDependenceParamItem; }
    void SetDependenceParamItem(TBaseParamItem* Value);
    Integer DependenceParamItemID() const { return FDependenceParamItemID; }
    void SetDependenceParamItemID(Integer Value);
    // The kinds with a mode answer whether their mode is not off.
    virtual bool GetDependenceOn() const { return FDependenceOn; }
    bool DependenceOn() const { return GetDependenceOn(); }
    void SetDependenceOn(bool Value);
    bool TemporaryDisabled() const { return FTemporaryDisabled; }
    void SetTemporaryDisabled(bool Value) { FTemporaryDisabled = Value; }

    bool IsOn() const { return GetDependenceOn(); }
    // A source is set, the setting is on and not suspended.
    bool IsActive() const { return FDependenceParamItem && IsOn() && !FTemporaryDisabled; }

    // Recomputes the effect from the current source.
    virtual void RefreshDependence() = 0;
    // Into another setting: the kind's fields, then DependenceOn, the ID and the source.
    void AssignTo(TPersistent* Dest) override;

    // The attributes of the setting's element: the two base ones first, then the kind's.
    bool AddToXMLNode(pugi::xml_node aNode) const;
    // Reads the kind's attributes, then the base ones; false (the setting partly read) on any failure.
    bool GetFromXMLNode(pugi::xml_node aNode);

protected:
    friend class TBaseParamItemDependenceSettings;

    // Has the owner item re-resolve its dependences.
    void DependenceSettingsChanged();
    // Stores a differing value and reports it.
    template <class T>
    void StoreSetting(T& aField, const T& aValue)
    {
        if (aValue == aField)
            return;
        aField = aValue;
        DependenceSettingsChanged();
    }

    // The kind puts its handlers into FLinks.
    virtual void SetLinkEvents() = 0;
    virtual void AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const {}
    virtual bool AddOwnAttributes(pugi::xml_node aNode) const;
    virtual bool GetOwnAttributes(pugi::xml_node aNode);
    // A handler acts only for its own active source on an owner item.
    bool Acts(TObject* Sender) const;

    TBaseParamItemDependenceSettings* FOwner = nullptr;
    TBaseParamItem* FOwnerParamItem = nullptr;
    TBaseParamItem* FDependenceParamItem = nullptr;
    Integer FDependenceParamItemID = -1;
    bool FDependenceOn = false;
    bool FTemporaryDisabled = false;
    // Inside one of the kind's own handlers (see the kinds that guard against re-entry).
    bool FInHandler = false;
    TParamItemEventLink* FLinks = nullptr;
};

// The primary and the secondary enabled dependence.
class TParamItemEnabledDependenceSettingsBase : public TBaseDependenceSettings
{
public:
    using TBaseDependenceSettings::TBaseDependenceSettings;

    TDependenceEnabledMode DependenceMode() const { return FDependenceMode; }
    void SetDependenceMode(TDependenceEnabledMode Value);
    double DependenceOnValue() const { return FDependenceOnValue; }
    void SetDependenceOnValue(double Value) { StoreSetting(FDependenceOnValue, Value); }
    double DependenceOffValue() const { return FDependenceOffValue; }
    void SetDependenceOffValue(double Value) { StoreSetting(FDependenceOffValue, Value); }
    bool UseAndDependenceParamEnabledState() const { return FUseAndDependenceParamEnabledState; }
    void SetUseAndDependenceParamEnabledState(bool Value) { StoreSetting(FUseAndDependenceParamEnabledState, Value); }
    bool GetDependenceOn() const override { return FDependenceMode != dpeMode_Off; }

    // The enabled state this setting alone gives; false while inactive.
    bool CalcEnabledState() const;
    void RefreshDependence() override;

protected:
    void SetLinkEvents() override;
    void AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const override;
    bool AddOwnAttributes(pugi::xml_node aNode) const override;
    bool GetOwnAttributes(pugi::xml_node aNode) override;
    void SourceValueChanged(TObject* Sender);
    void SourceEnabledChanged(TObject* Sender);
    // Combines this setting's state with the other enabled setting's and writes the owner's Enabled.
    void ApplyEnabledState();
    virtual TParamItemEnabledDependenceSettingsBase* OtherSetting() const = 0;

    TDependenceEnabledMode FDependenceMode = dpeMode_Off;
    double FDependenceOnValue = 0;
    double FDependenceOffValue = 0;
    bool FUseAndDependenceParamEnabledState = false;
};

class TParamItemEnabledDependenceSettings : public TParamItemEnabledDependenceSettingsBase
{
public:
    using TParamItemEnabledDependenceSettingsBase::TParamItemEnabledDependenceSettingsBase;

    // How the two enabled settings combine: AND unless this is OR.
    TSecDepEnabledCalcMode SecDepEnabledCalcMode() const { return FSecDepEnabledCalcMode; }
    void SetSecDepEnabledCalcMode(TSecDepEnabledCalcMode Value) { StoreSetting(FSecDepEnabledCalcMode, Value); }

protected:
    TParamItemEnabledDependenceSettingsBase* OtherSetting() const override;
    void AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const override;
    bool AddOwnAttributes(pugi::xml_node aNode) const override;
    bool GetOwnAttributes(pugi::xml_node aNode) override;

    TSecDepEnabledCalcMode FSecDepEnabledCalcMode = sdepCalMode_LogicAND;
};

class TParamItemSecondaryEnabledDependenceSettings : public TParamItemEnabledDependenceSettingsBase
{
public:
    using TParamItemEnabledDependenceSettingsBase::TParamItemEnabledDependenceSettingsBase;

protected:
    TParamItemEnabledDependenceSettingsBase* OtherSetting() const override;
};

// The common part of the maximum, minimum and equal dependences: which limit item they move and by how much.
class TParamItemMaxMinEqBaseDependenceSettings : public TBaseDependenceSettings
{
public:
    using TBaseDependenceSettings::TBaseDependenceSettings;

    // The limit item's index in the owner's value limits; 0 and less are ignored.
    Integer WhichLimitItem() const { return FWhichLimitItem; }
    void SetWhichLimitItem(Integer Value);
    TDependenceMaxMinEqOffsetValueMode OffsetValueMode() const { return FOffsetValueMode; }
    void SetOffsetValueMode(TDependenceMaxMinEqOffsetValueMode Value) { StoreSetting(FOffsetValueMode, Value); }
    double OffsetValue() const { return FOffsetValue; }
    void SetOffsetValue(double Value) { StoreSetting(FOffsetValue, Value); }
    Byte OffsetValueUnitCode() const { return FOffsetValueUnitCode; }
    void SetOffsetValueUnitCode(Byte Value) { StoreSetting(FOffsetValueUnitCode, Value); }
    bool IsOffsetValueModeOn() const { return FOffsetValueMode != dpeMMEqOffsetVMode_Off; }

    void RefreshDependence() override;

protected:
    void SetLinkEvents() override;
    void AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const override;
    bool AddOwnAttributes(pugi::xml_node aNode) const override;
    bool GetOwnAttributes(pugi::xml_node aNode) override;
    void SourceValueChanged(TObject* Sender);
    // Moves the owner's bound from the source.
    virtual void ApplyToLimit() = 0;

    Integer FWhichLimitItem = 1;
    TDependenceMaxMinEqOffsetValueMode FOffsetValueMode = dpeMMEqOffsetVMode_Off;
    double FOffsetValue = 0;
    Byte FOffsetValueUnitCode = 0;
};

class TParamItemMaxDependenceSettings : public TParamItemMaxMinEqBaseDependenceSettings
{
public:
    using TParamItemMaxMinEqBaseDependenceSettings::TParamItemMaxMinEqBaseDependenceSettings;

protected:
    void ApplyToLimit() override;
};

class TParamItemMinDependenceSettings : public TParamItemMaxMinEqBaseDependenceSettings
{
public:
    using TParamItemMaxMinEqBaseDependenceSettings::TParamItemMaxMinEqBaseDependenceSettings;

protected:
    void ApplyToLimit() override;
};

class TParamItemEqDependenceSettings : public TParamItemMaxMinEqBaseDependenceSettings
{
public:
    using TParamItemMaxMinEqBaseDependenceSettings::TParamItemMaxMinEqBaseDependenceSettings;

protected:
    void ApplyToLimit() override;
};

// The owner's unit text and code follow the source's unit, or a value-name entry chosen by a value.
class TParamItemUnitDependenceSettings : public TBaseDependenceSettings
{
public:
    using TBaseDependenceSettings::TBaseDependenceSettings;
    ~TParamItemUnitDependenceSettings() override;

    TDependenceUnitMode DependenceMode() const { return FDependenceMode; }
    void SetDependenceMode(TDependenceUnitMode Value);
    bool GetDependenceOn() const override { return FDependenceMode != dpuMode_Off; }
    // The third items the last mode registered its second record with, in order of registration.
    const std::vector<TBaseParamItem*>& AnyOtherParamItems() const { return FAnyOtherParamItems; }

    void RefreshDependence() override;

protected:
    void SetLinkEvents() override;
    void AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const override;
    bool AddOwnAttributes(pugi::xml_node aNode) const override;
    bool GetOwnAttributes(pugi::xml_node aNode) override;
    void SourceValueChanged(TObject* Sender);
    void SourceUnitChanged(TObject* Sender);
    void ApplyUnit(const QString& aUnit, Byte aUnitCode);
    void ApplyFromThirdItem();

    TDependenceUnitMode FDependenceMode = dpuMode_Off;
    TParamItemEventLink* FAnyOtherParamLink = nullptr;
    std::vector<TBaseParamItem*> FAnyOtherParamItems;
};

// The owner's selected value-name list (primary) or group (secondary) follows the source's value.
class TParamItemValueNameListTablesDependenceSettings : public TBaseDependenceSettings
{
public:
    using TBaseDependenceSettings::TBaseDependenceSettings;

    void RefreshDependence() override;

protected:
    void SetLinkEvents() override;
    void SourceValueChanged(TObject* Sender);
    virtual void SelectOnOwner(Integer aIndex);

private:
    // The source's value at its last change seen (-1 before the first), and whether it came back there to the value
    // it was saved with from another.
    Integer FLastSourceValue = -1;
    bool FSourceChosenBack = false;
};

class TParamItemValueNameListTablesSecondaryDependenceSettings : public TParamItemValueNameListTablesDependenceSettings
{
public:
    using TParamItemValueNameListTablesDependenceSettings::TParamItemValueNameListTablesDependenceSettings;

protected:
    void SelectOnOwner(Integer aIndex) override;
};

// Which set of the owner's value limits is in force follows another item's value; any mode but off puts the
// owner's value limits in dependence mode.
class TParamItemValueLimitsDependenceSettings : public TBaseDependenceSettings
{
public:
    using TBaseDependenceSettings::TBaseDependenceSettings;

    TDependenceValueLimitsMode DependenceMode() const { return FDependenceMode; }
    void SetDependenceMode(TDependenceValueLimitsMode Value);
    bool GetDependenceOn() const override { return FDependenceMode != dpVLMode_Off; }

    void RefreshDependence() override;

protected:
    void SetLinkEvents() override;
    void AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const override;
    bool AddOwnAttributes(pugi::xml_node aNode) const override;
    bool GetOwnAttributes(pugi::xml_node aNode) override;
    void SourceValueChanged(TObject* Sender);

    TDependenceValueLimitsMode FDependenceMode = dpVLMode_Off;
};

class TParamItemValueBaseDependenceSettings : public TBaseDependenceSettings
{
public:
    using TBaseDependenceSettings::TBaseDependenceSettings;

    virtual void SetOwnerValueFromDependence() = 0;
};

// The owner's value (and unit) follows the source's.
class TParamItemValueGetDependenceSettings : public TParamItemValueBaseDependenceSettings
{
public:
    using TParamItemValueBaseDependenceSettings::TParamItemValueBaseDependenceSettings;

    TDependenceValueMode DependenceMode() const { return FDependenceMode; }
    void SetDependenceMode(TDependenceValueMode Value);
    bool GetDependenceOn() const override { return FDependenceMode != dpVMode_Off; }
    TDependenceValueUnitUseSettings UnitUseSettings() const { return FUnitUseSettings; }
    void SetUnitUseSettings(TDependenceValueUnitUseSettings Value) { StoreSetting(FUnitUseSettings, Value); }
    TDependenceValueWhichValueSettings WhichValueUseSettings() const { return FWhichValueUseSettings; }
    void SetWhichValueUseSettings(TDependenceValueWhichValueSettings Value)
    {
        StoreSetting(FWhichValueUseSettings, Value);
    }
    bool MyConvertFunctionEnabled() const { return FMyConvertFunctionEnabled; }
    void SetMyConvertFunctionEnabled(bool Value) { StoreSetting(FMyConvertFunctionEnabled, Value); }

    void SetOwnerValueFromDependence() override;
    void RefreshDependence() override;

protected:
    void SetLinkEvents() override;
    void AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const override;
    bool AddOwnAttributes(pugi::xml_node aNode) const override;
    bool GetOwnAttributes(pugi::xml_node aNode) override;
    void SourceValueChanged(TObject* Sender);
    void SourceEnabledChanged(TObject* Sender);
    void SourceUnitChanged(TObject* Sender);
    void CopyValue();

    TDependenceValueMode FDependenceMode = dpVMode_Off;
    TDependenceValueUnitUseSettings FUnitUseSettings = dpVUnitUSet_UseUnitCode;
    TDependenceValueWhichValueSettings FWhichValueUseSettings = dpVWhichValueSet_SubParamValue;
    bool FMyConvertFunctionEnabled = false;
};

// The ten dependence settings of one parameter item, owned by it (or free-standing, without owner item,
// while a reader fills it).
class TBaseParamItemDependenceSettings : public TPersistent
{
public:
    explicit TBaseParamItemDependenceSettings(TBaseParamItem* AOwner);
    ~TBaseParamItemDependenceSettings() override;

    TPersistent* GetOwner() override;
    TBaseParamItem* Owner() const { return FOwner; }

    TParamItemEnabledDependenceSettings* EnabledDependenceSettings() const { return FEnabled; }
    TParamItemSecondaryEnabledDependenceSettings* SecondaryEnabledDependenceSettings() const
    {
        return FSecondaryEnabled;
    }
    TParamItemMaxDependenceSettings* MaxValueDependenceSettings() const { return FMax; }
    TParamItemMinDependenceSettings* MinValueDependenceSettings() const { return FMin; }
    TParamItemEqDependenceSettings* EqValueDependenceSettings() const { return FEq; }
    TParamItemUnitDependenceSettings* UnitDependenceSettings() const { return FUnit; }
    TParamItemValueNameListTablesDependenceSettings* ValueNameTableDependenceSettings() const { return FVNTable; }
    TParamItemValueNameListTablesSecondaryDependenceSettings* ValueNameTableSecondaryDependenceSettings() const
    {
        return FVNTableSecondary;
    }
    TParamItemValueLimitsDependenceSettings* ValueLimitsDependenceSettings() const { return FValueLimits; }
    TParamItemValueGetDependenceSettings* ValueGetDependenceSettings() const { return FValueGet; }

    // The ten in their order of creation, refresh, copy and storage.
    static constexpr int SettingsCount = 10;
    TBaseDependenceSettings* Settings(int aIndex) const { return FSettings[aIndex]; }

    void AssignTo(TPersistent* Dest) override;
    void RefreshAllDependences();
    void SetTemporaryDisabled(bool Value);

    // Ten children of the "DependenceSettings" element; false at the first that cannot be written.
    bool AddDependenceSettingsToXMLNode(pugi::xml_node aDependenceSettingsXMLRoot) const;
    // All or nothing: a fresh container reads the element, and only a whole read is assigned.
    bool GetDependenceSettingsFromXMLNode(pugi::xml_node aDependenceSettingsXMLRoot);

private:
    TBaseParamItem* FOwner = nullptr;
    TParamItemEnabledDependenceSettings* FEnabled = nullptr;
    TParamItemSecondaryEnabledDependenceSettings* FSecondaryEnabled = nullptr;
    TParamItemMaxDependenceSettings* FMax = nullptr;
    TParamItemMinDependenceSettings* FMin = nullptr;
    TParamItemEqDependenceSettings* FEq = nullptr;
    TParamItemUnitDependenceSettings* FUnit = nullptr;
    TParamItemValueNameListTablesDependenceSettings* FVNTable = nullptr;
    TParamItemValueNameListTablesSecondaryDependenceSettings* FVNTableSecondary = nullptr;
    TParamItemValueLimitsDependenceSettings* FValueLimits = nullptr;
    TParamItemValueGetDependenceSettings* FValueGet = nullptr;
    TBaseDependenceSettings* FSettings[SettingsCount] = {};
};

// ---------------------------------------------------------------------------------------------------------
// A typed value of the second model: a floating, whole-number, byte or text value that stands for a whole
// device parameter or for one digit segment of it, with default, saved and previous values, texts, unit,
// display format, access word, value and version limits, dependences and a value-name table. The item owns
// its dependence settings, value-name table and both limit collections; it never owns its device
// parameter, unit code table, converter or observers.
//
// Every change of a stored property reports Changed once (inside an update bracket the item reports once at
// the outermost EndUpdate). Assignments are guarded: an equal value, or one outside the limits while
// DisabledWrongValueAssigment is on, is refused with false and changes nothing.
class TBaseParamItem : public TBaseItem
{
public:
    TBaseParamItem(TCollection* Collection, Integer aParamID, ParameterHolderV3::TParamValueType aParamType);
    ~TBaseParamItem() override;

    Integer ParameterID() const { return FParamID; }
    ParameterHolderV3::TParamValueType ParameterType() const { return FParamType; }
    Integer ParameterNumberID() const { return FParamNumberID; }
    void SetParameterNumberID(Integer Value);
    TParamSegmentedType ParameterSegmentedType() const { return FParamSegmentTypeID; }
    void SetParameterSegmentedType(TParamSegmentedType Value);
    TRParamType RealParamTypeValue() const { return FRealParamTypeValue; }
    void SetRealParamTypeValue(TRParamType Value) { FRealParamTypeValue = Value; }
    ParameterHolderV3::TParamItemGroupType ParamGroup() const { return FParamGroup; }
    void SetParamGroup(ParameterHolderV3::TParamItemGroupType Value);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    bool Used() const { return FUsed; }
    void SetUsed(bool Value);
    // Changed, then the observers' OnEnabledStateChanged.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    // Marked for upload or download.
    bool UplDwnChecked() const { return FUplDwlChecked; }
    void SetUplDwnChecked(bool Value);
    Integer Attribute() const { return FAttribute; }
    void SetAttribute(Integer Value);
    Integer VisualGroupTag() const { return FVisualGroupTag; }
    void SetVisualGroupTag(Integer Value) { FVisualGroupTag = Value; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    bool ValueInsecure() const { return FValueInsecure; }
    void SetValueInsecure(bool Value);

    // The access word; default $8000.
    Word SecurityLevel() const { return FSecurityLevel; }
    void SetSecurityLevel(Word Value);
    // The word as a set: bits 0 to 7 and the two access bits. Writing it keeps bits 8 to 13.
    TParamAccessLevels SecurityAccessLevel() const;
    void SetSecurityAccessLevel(TParamAccessLevels Value);

    bool IsReadAccess() const { return (FSecurityLevel & ParamAccessReadBit) != 0; }
    bool IsWriteAccess() const { return (FSecurityLevel & ParamAccessWriteBit) != 0; }
    // Read access without write access.
    bool IsReadOnly() const { return (FSecurityLevel & 0xC000) == ParamAccessReadBit; }
    bool ReadOnly() const { return IsReadOnly(); }
    // True takes write access away and gives read access; false gives write access.
    void SetReadOnly(bool aReadOnly);
    // Write access without read access.
    bool IsWriteOnly() const { return (FSecurityLevel & 0xC000) == ParamAccessWriteBit; }
    bool WriteOnly() const { return IsWriteOnly(); }
    // True takes read access away and gives write access; false gives read access.
    void SetWriteOnly(bool aWriteOnly);
    bool IsVisibleMe(Word user_security_level) const
    {
        return SecurityLevelIsVisibleMe(FSecurityLevel, user_security_level);
    }
    bool IsEditableMe(Word user_security_level) const
    {
        return SecurityLevelIsEditableMe(FSecurityLevel, user_security_level);
    }
    bool IsReadableMe(Word user_security_level) const { return IsVisibleMe(user_security_level) && IsReadAccess(); }
    bool IsWriteableMe(Word user_security_level) const { return IsEditableMe(user_security_level) && IsWriteAccess(); }

    // Version limits: true without a version-limit collection.
    bool IsVersionVisibleMe(Cardinal aVersion) const;
    bool IsVersionEditableMe(Cardinal aVersion) const;
    bool IsVersionEditAndVisibleMe(Cardinal aVersion) const
    {
        return IsVersionVisibleMe(aVersion) && IsVersionEditableMe(aVersion);
    }

    // Texts. ValueInStr is the formatted value (text items: the value); setting it takes a text as typed
    // by a user (numbers in the user's format; an unparsable text is ignored). ValueInString gives the text
    // last taken from outside, with the user's decimal separator.
    QString ValueInStr() const { return GetValueInStr(); }
    void SetValueInStr(const QString& Value);
    QString ValueInString() const;
    QString DefaultValueInStr() const { return GetDefaultValueInStr(); }
    void SetDefaultValueInStr(const QString& Value) { SetDefaultValueInStrImpl(Value); }
    QString SavedValueInStr() const { return GetSavedValueInStr(); }
    void SetSavedValueInStr(const QString& Value) { SetSavedValueInStrImpl(Value); }
    // Text items: 0 = unlimited.
    Word StrMaxLength() const { return FValueInStrMaxLength; }
    void SetStrMaxLength(Word Value);

    // Units. ValueUnit is empty while the unit is invisible; it takes a text only while the unit texts do
    // not follow the unit code table.
    QString ValueUnit() const { return GetValueUnit(); }
    void SetValueUnit(const QString& Value);
    QString GetValueUnitForced() const { return FValueUnit; }
    Byte ValueUnitCode() const { return GetValueUnitCode(); }
    // Converts the value when both conversion flags allow it, relabels otherwise (see the unit code rules).
    void SetValueUnitCode(Byte Value);
    const QString& DefaultValueUnit() const { return FDefaultValueUnit; }
    void SetDefaultValueUnit(const QString& Value);
    Byte DefaultValueUnitCode() const { return FDefaultValueCode; }
    void SetDefaultValueUnitCode(Byte Value);
    const QString& SavedValueUnit() const { return FSavedValueUnit; }
    void SetSavedValueUnit(const QString& Value);
    Byte SavedValueUnitCode() const { return FSavedValueUnitCode; }
    void SetSavedValueUnitCode(Byte Value);
    bool ValueUnitVisible() const { return FVisibleValueUnit; }
    void SetValueUnitVisible(bool Value);
    bool AutoValueUnitByValueUnitCodeOn() const { return FAutoValueUnitByValueUnitCodeOn; }
    void SetAutoValueUnitByValueUnitCodeOn(bool Value) { FAutoValueUnitByValueUnitCodeOn = Value; }
    bool AutoValueConvertOnByUnitCode() const { return FAutoValueConvertOnByUnitCode; }
    void SetAutoValueConvertOnByUnitCode(bool Value) { FAutoValueConvertOnByUnitCode = Value; }
    bool AutoValueConvertEnabledByUnitCode() const { return FAutoValueConvertEnabledByUnitCode; }
    void SetAutoValueConvertEnabledByUnitCode(bool Value) { FAutoValueConvertEnabledByUnitCode = Value; }
    bool DisabledAutoValueConvertAtUpdateInProgress() const { return FDisabledAutoValueConvertAtUpdateInProgress; }
    void SetDisabledAutoValueConvertAtUpdateInProgress(bool Value)
    {
        FDisabledAutoValueConvertAtUpdateInProgress = Value;
    }
    TCustomUnitCodeTableComp* UnitCodeTableComp() const { return FMyUnitCodeToUnitConverter; }
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value) { FMyUnitCodeToUnitConverter = Value; }
    // Converts values, limit values and offsets between unit codes; not owned.
    TBaseValueConverter* ValueConverterComp() const { return FMyValueConverter; }
    void SetValueConverterComp(TBaseValueConverter* Value) { FMyValueConverter = Value; }

    // Display format: decimals (above 6 ignored), leading and trailing zeros.
    Byte DecimalNum() const { return FValueDecimalNum; }
    void SetDecimalNum(Byte Value);
    Byte LeadingZeroNum() const { return FValueLeadingZeroNum; }
    void SetLeadingZeroNum(Byte Value);
    Byte TrailingZeroNum() const { return FValueTrailingZeroNum; }
    void SetTrailingZeroNum(Byte Value);
    bool ValueInDateTimeModeOn() const { return FValueInDateTimeModeOn; }
    void SetValueInDateTimeModeOn(bool Value);

    // The value passes the value limits; the value differs from the saved value.
    bool ValueValid() const { return FValueValid; }
    bool ValueChanged() const { return FChanged; }
    // Sets the flag from outside; a change is reported.
    void SetValueChanged(bool Value);
    bool ValueChangedATLastAssignment() const { return FValueChangedAtLastAssignment; }
    bool DisabledWrongValueAssigment() const { return FDisabledWrongValueAssigment; }
    void SetDisabledWrongValueAssigment(bool Value);
    bool LastChangedExcludedOn() const { return FExcludedOnLastChangedTime; }
    void SetLastChangedExcludedOn(bool Value) { FExcludedOnLastChangedTime = Value; }
    TDateTime LastChangedTime() const { return LastChangedTimeStamp(); }
    TDateTime LastValueChangedTime() const { return LastValueChangedTimeStamp(); }
    TParameterModificationStates ModificationStates() const;

    // Limits and dependences.
    TBaseMaxMinEqLimitItems* ValueLimits() const { return FMyValueLimitsList; }
    TVersionLimitMaxMinEqItems* VersionLimits() const { return FMyVersionLimitsList; }
    // The limit at index 0 when it is an equal limit; the limits at indexes 1 and 2.
    TBaseMaxMinEqLimitItem* EqualValueLimit() const;
    TBaseMaxMinEqLimitItem* MaxMinValueLimit1() const;
    TBaseMaxMinEqLimitItem* MaxMinValueLimit2() const;
    TBaseParamItemDependenceSettings* DependenceSettings() const { return FMyDependenceSettings; }
    TMySpecValueConvertFunction MySpecValueConvertFunction;
    bool CallSpecValueConvertFunction(TBaseParamItem* aDepParamItem, TDependenceValueWhichValueSettings aWhich);

    // Value names.
    TValueNameLists* ValueNameListsTable() const { return FMyValueNameTable; }
    // Copies the table into the item's own.
    void SetValueNameListsTable(TValueNameLists* Value);
    Integer SelectedValueNameListIndex() const { return FMySelectedValueNameListIndexInTable; }
    void SetSelectedValueNameListIndex(Integer Value);
    Integer SelectedValueNameListGroupIndex() const { return FMySelectedVNLGroupIndexInTable; }
    void SetSelectedValueNameListGroupIndex(Integer Value);
    // Selects the group in the table, then gives the entry of the selected index; null outside the range.
    TValueNameListsItem* SelectedValueNameListsItem() const;
    TValueNameList* SelectedValueNameList() const;
    QString GetNameFromSelectedVNListByValue(Integer aValue) const;
    Word GetCodeFromSelectedVNListByValue(Integer aValue) const;
    QString GetNameFromSelectedVNListBySelfValue() const;
    Word GetCodeFromSelectedVNListBySelfValue() const;

    // The device parameter that holds the item, null when none.
    TRealParamItem* MyRealParamItem() const { return FRealParamItem; }
    // The value of the item's device parameter was never read (TRealParamItem::ValueNotRead), or, for a value
    // taken from another item, that item's.
    bool ValueNotRead() const;
    // Assign gives the item a value of the user's: known from now on, also when it is the number the item held
    // while it was never read, which is then told to the observers as a change.
    void TakeValueAsGiven(const std::function<void()>& Assign);
    void SetMyRealParamItem(TRealParamItem* Value) { FRealParamItem = Value; }

    // Guarded assignments and restore points.
    virtual bool ReadValueAsDouble(double& aValue) const { return false; }
    virtual bool WriteValueAsDouble(double aValue) { return false; }
    virtual bool SetValueToSaved() = 0;
    virtual bool SetValueToDefault() = 0;
    virtual bool SetValueToLast() = 0;
    virtual void SetValueOkSaved() = 0;
    virtual bool SetValueToFirstLimitOkValue() = 0;
    void SetValueToSavedWithUnit();
    void SetValueToDefaultWithUnit();
    void SetValueOkSavedWithUnit();
    // Nothing while the item's device parameter is being written; otherwise the first acceptable value, or
    // the saved value with its unit when there is none.
    void SetValueToFirstLimitOkValueWithUnit();
    // Whether the value would pass the limits, without assigning it.
    virtual bool NewValueIsPossibleAssignIn(double aValue) const = 0;
    bool NewValueIsPossibleAssignIn(Single aValue) const { return NewValueIsPossibleAssignIn(double(aValue)); }
    virtual bool NewValueIsPossibleAssignIn(Integer aValue) const = 0;
    bool NewValueIsPossibleAssignIn(Byte aValue) const { return NewValueIsPossibleAssignIn(Integer(aValue)); }
    virtual bool NewValueIsPossibleAssignIn(const QString& aValue) const = 0;

    // Re-checks the value against the limits and the saved value; gives whether it passes.
    virtual bool CheckValueValidAndChanged() = 0;
    // Re-checks only when any value limit has its check on; false otherwise.
    bool CheckValueValidIfLimitsOn();
    // Reports a change when any version limit has its check on.
    void VersionLimitsChanged();

    // Observers.
    void RegisterLink(TParamItemEventLink* aParamItemEventLink) { FEventLinkList.Register(aParamItemEventLink); }
    void UnRegisterLink(TParamItemEventLink* aParamItemEventLink) { FEventLinkList.UnRegister(aParamItemEventLink); }
    bool IsLinkRegistered(const TParamItemEventLink* aLink) const { return FEventLinkList.IsRegistered(aLink); }
    // Only the OnValueChanged handlers.
    void NotifyLinksValueChanged();

    // Dependences: look the sources up again by ID (only inside a parameter collection), re-evaluate all ten.
    void ReBuildDepencenceSettings();
    void RefreshDependenceParamsValues();

    // "P05_caption (PID=3)", "P05_A_caption (PID=3)" for a segment; empty without a number.
    QString GetDisplayName() const override;
    // Into an item of the same class: values and every setting (see the collection's copy).
    void AssignTo(TPersistent* Dest) override;

    // The mask of the floating display format: D decimals, L leading and T trailing zeros ("0.###").
    static QString BuildFloatFormatMask(Byte D, Byte L, Byte T);
    // The value with that mask in the user's number format; "0" when formatting fails.
    QString FormatFloatValue(double aValue) const;
    // At least LeadingZeroNum digits.
    QString FormatIntegerValue(Integer aValue) const;

protected:
    friend class TRealParamItem;
    friend class TParamItemUnitDependenceSettings;

    void InitValues() override;
    void DoBeforeDestroy() override;
    void Changed(bool AllItems) override;
    void DoValueChanged() override;
    void DoValidChanged() override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;

    virtual QString GetValueInStr() const { return FValueInStr; }
    QString GetValueUnit() const { return FVisibleValueUnit ? FValueUnit : QString(); }
    Byte GetValueUnitCode() const { return FValueUnitCode; }
    virtual QString GetDefaultValueInStr() const = 0;
    virtual void SetDefaultValueInStrImpl(const QString& Value) = 0;
    virtual QString GetSavedValueInStr() const = 0;
    virtual void SetSavedValueInStrImpl(const QString& Value) = 0;
    // The value-limit collection of the kind.
    virtual TBaseMaxMinEqLimitItems* CreateValueLimits() { return nullptr; }
    // The kinds start with one equal limit followed by two max/min limits, all checks off.
    void FillDefaultValueLimits();
    void SetValueValid(bool Value);
    // Stores the flag and reports a change of it.
    void StoreChangedFlag(bool aChanged);
    // Stores a new value text (and the outside text); a text item's value is cut to StrMaxLength.
    void SetValueText(const QString& aText);
    void NotifyLinksValueUnitChanged();
    bool ConvertValueToUnitCode(Byte aFrom, Byte aTo);
    // The unit code's text from the table when unit texts follow it: true and the text when the table
    // holds the code.
    bool TableUnitText(Byte aCode, QString& aText) const;
    void StoreFlag(bool& aField, bool aValue);
    // Parses a user's number; false for a text that is not one, or one the item's type cannot hold.
    bool ParseUserNumber(const QString& aText, double& aValue) const;
    bool UnitDependenceActive() const;
    // Tells the observers once that the item goes.
    void TellLinksBeforeDestroy();

    TEventLinkList FEventLinkList;
    TBaseParamItemDependenceSettings* FMyDependenceSettings = nullptr;
    TValueNameLists* FMyValueNameTable = nullptr;
    Integer FMySelectedValueNameListIndexInTable = 0;
    Integer FMySelectedVNLGroupIndexInTable = 0;
    TBaseMaxMinEqLimitItems* FMyValueLimitsList = nullptr;
    TVersionLimitMaxMinEqItems* FMyVersionLimitsList = nullptr;
    TRealParamItem* FRealParamItem = nullptr;
    Integer FParamID = 0;
    ParameterHolderV3::TParamValueType FParamType = pvt_Float;
    Integer FParamNumberID = -1;
    TParamSegmentedType FParamSegmentTypeID = pst_NotDefined;
    TRParamType FRealParamTypeValue = ptype_Float;
    ParameterHolderV3::TParamItemGroupType FParamGroup = ParameterHolderV3::pt_Normal;
    QString FCaption;
    bool FUsed = false;
    bool FEnabled = true;
    bool FChecked = false;
    bool FUplDwlChecked = false;
    Word FSecurityLevel = DefaultParamSecurityLevel;
    Integer FAttribute = -1;
    QString FValueInStr;
    QString FValueInStrFromOut;
    Word FValueInStrMaxLength = 0;
    QString FValueUnit;
    Byte FValueUnitCode = 0;
    QString FDefaultValueUnit;
    Byte FDefaultValueCode = 0;
    QString FSavedValueUnit;
    Byte FSavedValueUnitCode = 0;
    bool FVisibleValueUnit = true;
    bool FAutoValueUnitByValueUnitCodeOn = false;
    bool FAutoValueConvertOnByUnitCode = false;
    bool FAutoValueConvertEnabledByUnitCode = true;
    bool FDisabledAutoValueConvertAtUpdateInProgress = true;
    Byte FValueDecimalNum = 3;
    Byte FValueLeadingZeroNum = 0;
    Byte FValueTrailingZeroNum = 0;
    bool FValueInDateTimeModeOn = false;
    Integer FVisualGroupTag = 0;
    bool FValueValid = true;
    bool FChanged = false;
    bool FValueInsecure = false;
    bool FSelected = false;
    bool FDisabledWrongValueAssigment = false;
    bool FValueChangedAtLastAssignment = false;
    bool FExcludedOnLastChangedTime = false;
    bool FToldBeforeDestroy = false;
    bool FRebuildingDependences = false;
    TCustomUnitCodeTableComp* FMyUnitCodeToUnitConverter = nullptr;
    TBaseValueConverter* FMyValueConverter = nullptr;
};

// The three numeric kinds: a value of type T with default, saved and previous values, and its typed limits.
template <class T, class TLimits>
class TNumParamItemT : public TBaseParamItem
{
public:
    using TBaseParamItem::NewValueIsPossibleAssignIn;

    T Value() const { return FValue; }
    // The guarded assignment.
    void SetValue(T Value) { AssignNewValue(Value); }
    T DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(T Value);
    T SavedValue() const { return FSavedValue; }
    // Stores a differing value, re-checks and reports.
    void SetSavedValue(T Value);
    // The value before the last accepted assignment.
    T LastValue() const { return FLastValue; }

    TLimits* ValueLimits() const { return static_cast<TLimits*>(FMyValueLimitsList); }
    bool IsNewValueInLimits(T aValue) const;
    // See the class comment: false for an equal or refused value.
    bool AssignNewValue(T aValue);

    bool CheckValueValidAndChanged() override;
    bool ReadValueAsDouble(double& aValue) const override;
    bool SetValueToSaved() override { return AssignNewValue(FSavedValue); }
    bool SetValueToDefault() override { return AssignNewValue(FDefaultValue); }
    bool SetValueToLast() override { return AssignNewValue(FLastValue); }
    void SetValueOkSaved() override;
    bool SetValueToFirstLimitOkValue() override;
    bool NewValueIsPossibleAssignIn(double aValue) const override;
    bool NewValueIsPossibleAssignIn(Integer aValue) const override;
    bool NewValueIsPossibleAssignIn(const QString& aValue) const override;
    void AssignTo(TPersistent* Dest) override;

protected:
    TNumParamItemT(TCollection* Collection, Integer aParamID, ParameterHolderV3::TParamValueType aType)
        : TBaseParamItem(Collection, aParamID, aType)
    {
    }

    void InitValues() override;
    TBaseMaxMinEqLimitItems* CreateValueLimits() override { return Create<TLimits>(this); }
    QString GetValueInStr() const override { return FormatValue(FValue); }
    QString GetDefaultValueInStr() const override { return FormatValue(FDefaultValue); }
    void SetDefaultValueInStrImpl(const QString& Value) override;
    QString GetSavedValueInStr() const override { return FormatValue(FSavedValue); }
    void SetSavedValueInStrImpl(const QString& Value) override;
    virtual QString FormatValue(T aValue) const = 0;
    // A number given as a double in the kind's type (truncated toward zero for whole kinds).
    virtual T FromDouble(double aValue) const = 0;

    T FValue{};
    T FDefaultValue{};
    T FSavedValue{};
    T FLastValue{};
};

class TFloatParamItem : public TNumParamItemT<double, TFloatParamMaxMinEqLimitItems>
{
public:
    explicit TFloatParamItem(TCollection* Collection, Integer aParamID = 0)
        : TNumParamItemT(Collection, aParamID, pvt_Float)
    {
        FRealParamTypeValue = ptype_Float;
    }
    bool WriteValueAsDouble(double aValue) override { return AssignNewValue(aValue); }

protected:
    QString FormatValue(double aValue) const override { return FormatFloatValue(aValue); }
    double FromDouble(double aValue) const override { return aValue; }
};

class TIntegerParamItem : public TNumParamItemT<Integer, TIntegerParamMaxMinEqLimitItems>
{
public:
    explicit TIntegerParamItem(TCollection* Collection, Integer aParamID = 0)
        : TNumParamItemT(Collection, aParamID, pvt_Integer)
    {
        FRealParamTypeValue = ptype_Integer;
    }
    bool WriteValueAsDouble(double aValue) override { return AssignNewValue(FromDouble(aValue)); }

protected:
    void InitValues() override;
    QString FormatValue(Integer aValue) const override { return FormatIntegerValue(aValue); }
    Integer FromDouble(double aValue) const override { return TruncToInteger(aValue); }
};

// Byte items are also the segments of segmented device parameters. A value given as a wider number keeps
// its low 8 bits.
class TByteParamItem : public TNumParamItemT<Byte, TByteParamMaxMinEqLimitItems>
{
public:
    explicit TByteParamItem(TCollection* Collection, Integer aParamID = 0)
        : TNumParamItemT(Collection, aParamID, pvt_Byte)
    {
        FRealParamTypeValue = ptype_Byte;
    }
    bool WriteValueAsDouble(double aValue) override { return AssignNewValue(FromDouble(aValue)); }
    // Without a limit collection a segment takes only 0 to 9.
    bool CheckValueValidAndChanged() override;

protected:
    QString FormatValue(Byte aValue) const override { return QString::number(aValue); }
    Byte FromDouble(double aValue) const override { return LowByteOfTruncated(aValue); }

public:
    // x truncated toward zero, reduced to its low 8 bits (0 for a value that is no number or beyond 64 bits).
    static Byte LowByteOfTruncated(double aValue);
};

// The value is the value text itself.
class TStringParamItem : public TBaseParamItem
{
public:
    explicit TStringParamItem(TCollection* Collection, Integer aParamID = 0);

    const QString& Value() const { return FValueInStr; }
    void SetValue(const QString& Value) { AssignNewValue(Value); }
    const QString& DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(const QString& Value);
    const QString& SavedValue() const { return FSavedValue; }
    void SetSavedValue(const QString& Value);
    const QString& LastValue() const { return FLastValue; }

    TStringParamMaxMinEqLimitItems* ValueLimits() const
    {
        return static_cast<TStringParamMaxMinEqLimitItems*>(FMyValueLimitsList);
    }
    bool IsNewValueInLimits(const QString& aValue) const;
    bool AssignNewValue(const QString& aValue);
    // Keeps only the characters that pass the limits one by one, when a check is on.
    bool SetValueWithCheck(const QString& aValue);
    // Sets the length of the text directly, with no notification.
    void SetLen(Word aLength) { FValueInStr.truncate(aLength); }

    bool CheckValueValidAndChanged() override;
    bool ReadValueAsDouble(double& aValue) const override;
    bool WriteValueAsDouble(double aValue) override;
    bool SetValueToSaved() override { return AssignNewValue(FSavedValue); }
    bool SetValueToDefault() override { return AssignNewValue(FDefaultValue); }
    bool SetValueToLast() override { return AssignNewValue(FLastValue); }
    void SetValueOkSaved() override;
    bool SetValueToFirstLimitOkValue() override;
    using TBaseParamItem::NewValueIsPossibleAssignIn;
    bool NewValueIsPossibleAssignIn(double aValue) const override;
    bool NewValueIsPossibleAssignIn(Integer aValue) const override;
    bool NewValueIsPossibleAssignIn(const QString& aValue) const override;
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    TBaseMaxMinEqLimitItems* CreateValueLimits() override { return Create<TStringParamMaxMinEqLimitItems>(this); }
    QString GetDefaultValueInStr() const override { return FDefaultValue; }
    void SetDefaultValueInStrImpl(const QString& Value) override { SetDefaultValue(Value); }
    QString GetSavedValueInStr() const override { return FSavedValue; }
    void SetSavedValueInStrImpl(const QString& Value) override { SetSavedValue(Value); }

    QString FDefaultValue;
    QString FSavedValue;
    QString FLastValue;
};

// The item kind of a value type and of a device parameter type (byte items for the segmented types); null
// for the base class.
TBaseParamItem* CreateParamItemByValueType(ParameterHolderV3::TParamValueType aType, TCollection* aCollection,
                                           Integer aParamID);
TBaseParamItem* CreateParamItemByRType(TRParamType aType, TCollection* aCollection, Integer aParamID);

// ---------------------------------------------------------------------------------------------------------
// A device parameter: one parameter item holding the whole value (slot A), or up to four byte items each
// holding a group of decimal digits (segments A to D). It never owns them; each points back to it.
//
// Segment layouts (A lowest): ptype_Segmented one digit each in A, B, C and the rest in D;
// ptype_Segmented_DC_BA value mod 100 in A and value div 100 in C; ptype_Segmented_D_C_BA value mod 100 in
// A, the hundreds digit in C and value div 1000 in D. Read back, a segmented value is A + 10 B + 100 C +
// 1000 D over the present segments. A value whose part for a present segment does not fit a byte is refused
// whole: no segment changes.
class TRealParamItem : public TBaseItem
{
public:
    TRealParamItem(TCollection* Collection, Integer aParamNumberID = -1, TRParamType aParamType = ptype_Float);
    ~TRealParamItem() override;

    Integer ParameterNumberID() const { return FParamNumberID; }
    TRParamType ParameterType() const { return FParamType; }
    bool IsSegmented() const { return FParamType >= ptype_Segmented; }

    const QString& CaptionName() const { return FNameCaption; }
    void SetCaptionName(const QString& Value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    const QString& StatusStr() const { return FStatusStr; }
    void SetStatusStr(const QString& Value);
    Integer StatusIndex() const { return FStatusIndex; }
    void SetStatusIndex(Integer Value);
    bool ValueChangeingProgress() const { return FValueChangeingProgress; }
    TRealParamUploadDownloadState UploadDownloadState() const { return FUploadDownloadState; }
    void SetUploadDownloadState(TRealParamUploadDownloadState aValue);

    // The single sub-item of a single type; null for segmented types. Setting it takes slot A and empties
    // the others (single types only).
    TBaseParamItem* Parameter() const { return IsSegmented() ? nullptr : FParamSegments[pDigT_SegmentA]; }
    void SetParameter(TBaseParamItem* Value);
    // A segment (segmented types only; null for single types).
    TByteParamItem* ParameterSegment(TParamDigitType aDigit) const;
    void SetParameterSegment(TParamDigitType aDigit, TByteParamItem* Value);
    TByteParamItem* Parameter_A_Segment() const { return ParameterSegment(pDigT_SegmentA); }
    void SetParameter_A_Segment(TByteParamItem* Value) { SetParameterSegment(pDigT_SegmentA, Value); }
    TByteParamItem* Parameter_B_Segment() const { return ParameterSegment(pDigT_SegmentB); }
    void SetParameter_B_Segment(TByteParamItem* Value) { SetParameterSegment(pDigT_SegmentB, Value); }
    TByteParamItem* Parameter_C_Segment() const { return ParameterSegment(pDigT_SegmentC); }
    void SetParameter_C_Segment(TByteParamItem* Value) { SetParameterSegment(pDigT_SegmentC, Value); }
    TByteParamItem* Parameter_D_Segment() const { return ParameterSegment(pDigT_SegmentD); }
    void SetParameter_D_Segment(TByteParamItem* Value) { SetParameterSegment(pDigT_SegmentD, Value); }
    // The item in a slot, for any type; null for an index outside 0 to 3.
    TBaseParamItem* GetParamSubItem(TParamDigitType aSubItemDigit) const { return FParamSegments[aSubItemDigit]; }
    TBaseParamItem* GetParamSubItem(Integer aSubItemDigitIndex) const;
    // The number of present segments (0 for single types).
    Byte SegmentedSize() const { return FSegmentedSize; }
    bool SetValueATDigit(TParamDigitType aParamDigit, Byte new_value);
    bool GetValueATDigit(TParamDigitType aParamDigit, Byte& value) const;
    bool IsAssignedEmpty() const;
    bool IsAssignedDigit(TParamDigitType aParamDigit) const { return FParamSegments[aParamDigit] != nullptr; }
    bool ParameterItemIsIn(const TBaseParamItem* aParameterItem, TParamDigitType& WhichDigit) const;
    // Empties the slot and lets go of its item; false when the slot is empty.
    bool RemoveSubitemFromSegment(TParamDigitType Which);
    // The same, and the item is destroyed (which takes it out of its collection).
    bool DelSubitemFromSegment(TParamDigitType Which);

    // The whole value, composed from or spread over the sub-items. Setting it, also to the value held, makes it
    // a value known (see ValueNotRead).
    double Value() const;
    void SetValue(double Value);
    QString ValueInStr() const;
    void SetValueInStr(const QString& Value);
    // The value was never read from the device (nor typed or loaded): the number the sub-items hold is none the
    // device gave, and the views show no value for it. Whoever fills the model from the device's list gives it the
    // list's own mark; a value set or typed ends it.
    bool ValueNotRead() const { return FValueNotRead; }
    void SetValueNotRead(bool Value);
    // Writes the value (or text) with every sub-item's limit guard switched off for the moment.
    void SetForcedValue(double aValue);
    void SetForcedValue(const QString& aValue);

    QString ValueUnit() const;
    void SetValueUnit(const QString& Value);
    QString GetValueUnitForced() const;
    Byte ValueUnitCode() const;
    void SetValueUnitCode(Byte Value);
    bool ValueUnitVisible() const;
    void SetValueUnitVisible(bool Value);
    bool AutoValueUnitByValueUnitCodeOn() const;
    void SetAutoValueUnitByValueUnitCodeOn(bool Value);

    // Composed from the present sub-items.
    ParameterHolderV3::TParamItemGroupType ParamGroup() const;
    void SetParamGroup(ParameterHolderV3::TParamItemGroupType Value);
    bool Used() const;
    bool Enabled() const;
    bool ValueValid() const;
    bool ValueChanged() const;
    bool ValueInsecure() const;
    bool Checked() const;
    void SetChecked(bool Value);
    bool UplDwnChecked() const;
    void SetUplDwnChecked(bool Value);
    Integer Attribute() const;
    void SetAttribute(Integer Value);

    // Restore points on the sub-items (not on read-only ones, except SetValueOkSaved).
    void SetValueToSaved();
    void SetValueToDefault();
    void SetValueToDefaultWithUnit();
    void SetValueToLast();
    void SetValueOkSaved();
    void SetValueToFirstLimitOkValue();

    // True when at least one sub-item is present and every present one passes.
    bool IsReadAccess() const;
    bool IsWriteAccess() const;
    bool IsVisibleMe(Word user_security_level) const;
    bool IsEditableMe(Word user_security_level) const;
    bool IsReadableMe(Word user_security_level) const { return IsVisibleMe(user_security_level) && IsReadAccess(); }
    bool IsWriteableMe(Word user_security_level) const { return IsEditableMe(user_security_level) && IsWriteAccess(); }
    bool ReadOnly() const;
    bool WriteOnly() const;

    // Opens and closes its own bracket, then that of every present sub-item.
    void BeginUpdate() override;
    void EndUpdate() override;

    // "P05", "P05_SEGMENTED_D_C__A"; empty for a negative number.
    QString GetDisplayName() const override;
    // Into another device parameter: number, type, captions, slot references, status and state.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    void DoBeforeDestroy() override;

private:
    friend class TRealParamItems;
    friend class TBaseParamItem;

    template <class Pred>
    bool AllPresent(Pred pred) const;
    template <class Pred>
    bool AnyPresent(Pred pred) const;
    template <class Work>
    void ForEachPresent(Work work) const;
    TBaseParamItem* FirstPresent() const;
    void PutIntoSlot(TParamDigitType aDigit, TBaseParamItem* aItem);
    void CountSegments();
    // Spreads a whole number over the segments; false (nothing written) when a part does not fit a byte.
    bool SpreadOverSegments(long long v);
    void AssignToSubItem(TBaseParamItem* aItem, double aValue);
    void ChangedWhenSubItemTook(TBaseParamItem* aItem);
    template <class Work>
    void WriteInProgress(Work work);

    Integer FParamNumberID = -1;
    TRParamType FParamType = ptype_Float;
    QString FNameCaption;
    QString FDescription;
    TBaseParamItem* FParamSegments[4] = {nullptr, nullptr, nullptr, nullptr};
    Byte FSegmentedSize = 0;
    QString FStatusStr;
    Integer FStatusIndex = 0;
    bool FValueChangeingProgress = false;
    bool FValueNotRead = false;
    // A write made inside a bracket of the caller's: its notices go out when that bracket closes.
    bool FWrittenInOpenBracket = false;
    TRealParamUploadDownloadState FUploadDownloadState = rpUDS_NotDef;
};

using TRealParamItemsItemChangedEvent = std::function<void(TObject* Sender, TRealParamItem* Item)>;
using TRealParamItemsItemDelEvent = std::function<void(TObject* Sender, TRealParamItem* Item)>;

// The device parameters of a parameter collection, kept in step with its items.
class TRealParamItems : public TBaseItems
{
public:
    explicit TRealParamItems(TPersistent* AOwner);

    Integer LastParamNumberID() const { return FLastParamNumberID; }
    bool AutoDelEmptyItem() const { return FDelEmptyItemOn; }
    void SetAutoDelEmptyItem(bool Value) { FDelEmptyItemOn = Value; }

    // Null for a number that exists or is negative.
    TRealParamItem* Add(Integer aParamNumberID, TRParamType aParamType);
    TRealParamItem* Insert(Integer Index, Integer aParamNumberID, TRParamType aParamType);
    bool DeleteItem(Integer aParamNumberID);
    TRealParamItem* GetItem(Integer Index) const { return static_cast<TRealParamItem*>(TBaseItems::GetItem(Index)); }
    TRealParamItem* Items(Integer Index) const { return GetItem(Index); }
    TRealParamItem* FirstItem() const { return GetItem(0); }
    TRealParamItem* LastItem() const { return GetItem(Count() - 1); }
    TRealParamItem* GetItemByParamNumberID(Integer aParamNumberID) const;
    bool ItemIsExist(Integer aParamNumberID) const { return GetItemByParamNumberID(aParamNumberID) != nullptr; }
    bool ItemIsEmpty(Integer aParamNumberID) const;
    bool SetParameterValue(Integer aParamNumberID, double aParameterValue);
    bool SetParameterValue(Integer aParamNumberID, const QString& aParameterValue);

    // Joins the item to the device parameter of its number (adding one when missing).
    bool AddParamFromSubItem(TBaseParamItem* aParamSubItem);
    // Takes the item out of its device parameter; an emptied one may go (AutoDelEmptyItem).
    bool RemoveParamFromSubItem(TBaseParamItem* aParamSubItem);

    bool DwnlUplCheckedParamNumberID(Integer aParamNumberID, bool aDwnlUplSelected);
    void SetAllItemDwnlUplStatusState(TRealParamUploadDownloadState aDwnlUplStatusState, bool aOnlyDwnlUplSelected);
    void ClearAllItemDwnlUplStatusState(bool aOnlyDwnlUplSelected);
    // -1 (not 0) when none is marked.
    Integer GetDwnlUplSCount() const;
    Integer CountDwnlUplStatusStateItems(TRealParamUploadDownloadStates aWhichCount, bool aOnlyDwnlUplSelected) const;

    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TRealParamItemsItemChangedEvent OnItemChanged;
    TRealParamItemsItemChangedEvent OnItemAdd;
    TRealParamItemsItemDelEvent OnItemDel;

protected:
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;

private:
    Integer FLastParamNumberID = -1;
    bool FDelEmptyItemOn = false;
};

// ---------------------------------------------------------------------------------------------------------
// The parameter collection of a holder: its items, the device parameters they make up, and the unit code
// table and value converter handed to every item.

enum TTimeStampModeType {
    tsmt_All,
    tsmt_ExceptReadOnly,
    tsmt_ExceptManual,
    tsmt_AllValue,
    tsmt_ExceptReadOnlyValue,
    tsmt_ExceptManualValue,
};

using TParameterItemsPHV3ParamItemChangedEvent = std::function<void(TObject* Sender, TBaseParamItem* Item)>;
using TParameterItemsPHV3ParamItemDelEvent = std::function<void(TObject* Sender, TBaseParamItem* DeleteItem)>;
using TParameterItemsPHV3ParamItemSelectedEvent = std::function<void(TObject* Sender, TBaseParamItem* SelectedItem)>;

class TParameterItemsPHV3EventLink : public TBaseItemEventLink
{
public:
    using TBaseItemEventLink::TBaseItemEventLink;

    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TParameterItemsPHV3ParamItemChangedEvent OnItemChanged;
    TParameterItemsPHV3ParamItemChangedEvent OnItemAdd;
    TParameterItemsPHV3ParamItemDelEvent OnItemDel;
    TParameterItemsPHV3ParamItemSelectedEvent OnItemSelected;
    TNotifyEvent OnUserSecurityLevelChanged;
    TNotifyEvent OnVersionCInfoChanged;
};

// Answers for the collection's version questions; the holder that owns the collection gives it.
class IParameterItemsVersionCheck
{
public:
    virtual ~IParameterItemsVersionCheck() = default;
    // True when items are to be judged at the device's version, which then is aVersion.
    virtual bool CheckOnActualVersionNow(Cardinal& aVersion) const = 0;
};

class TParameterItemsPHV3 : public TBaseItems
{
public:
    explicit TParameterItemsPHV3(TPersistent* AOwner);
    ~TParameterItemsPHV3() override;
    void BeforeDestruction() override;

    Integer LastParamID() const { return FLastParamID; }
    TRealParamItems* RealParameterItems() const { return FRealParameterItems; }
    Integer ParameterItemsCount() const { return FRealParameterItems->Count(); }
    TCustomUnitCodeTableComp* UnitCodeTableComp() const { return FUnitCodeTableComp; }
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value);
    TBaseValueConverter* ValueConverterComp() const { return FValueConverterComp; }
    void SetValueConverterComp(TBaseValueConverter* Value);
    bool AutoValueConvertByUnitCodeEnabled() const { return FAutoValueConvertByUnitCodeEnabled; }
    void SetAutoValueConvertByUnitCodeEnabled(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    TDateTime LastChanged() const { return FLastChanged; }
    TDateTime LastValuesChanged() const { return FLastValuesChanged; }
    TTimeStampModeType LastChangedTimeMode() const { return FLastChangedTimeMode; }
    void SetLastChangedTimeMode(TTimeStampModeType Value) { FLastChangedTimeMode = Value; }
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    // Every item passes its limits; false for an empty collection.
    bool Valid() const;
    // The version questions of the owning holder; none by default.
    IParameterItemsVersionCheck* VersionCheck() const { return FVersionCheck; }
    void SetVersionCheck(IParameterItemsVersionCheck* Value) { FVersionCheck = Value; }

    // Content.
    TBaseParamItem* Add(Integer aParamID, TRParamType aParamType, Integer aParamNumberID,
                        TParamSegmentedType aSegmentType);
    TBaseParamItem* Add(TRParamType aParamType, Integer aParamNumberID, TParamSegmentedType aSegmentType);
    TBaseParamItem* Insert(Integer Index, Integer aParamID, TRParamType aParamType, Integer aParamNumberID,
                           TParamSegmentedType aSegmentType);
    TBaseParamItem* Insert(Integer Index, TRParamType aParamType, Integer aParamNumberID,
                           TParamSegmentedType aSegmentType);
    TBaseParamItem* AddFromOtherItem(TBaseParamItem* aOtherItem);
    TRealParamItem* AddNewParameters(Integer aParamNumberID, TRParamType aParamType, TParamDigits aParamDigits);
    bool UpdateParameters(Integer aParamNumberID, TParamDigits aParamDigits);
    bool DelParameters(Integer aParamNumberID, bool aDelEmptyItem);
    void DelAllParameters();
    bool DelItem(Integer Index) { return Delete(Index); }
    void DelAllItems();
    void DelAllSelectedItems();
    TBaseParamItem* GetItem(Integer Index) const { return static_cast<TBaseParamItem*>(TBaseItems::GetItem(Index)); }
    TBaseParamItem* Items(Integer Index) const { return GetItem(Index); }
    TBaseParamItem* FirstItem() const { return GetItem(0); }
    TBaseParamItem* LastItem() const { return GetItem(Count() - 1); }
    TRealParamItem* GetRealParameterItem(Integer aIndex) const { return FRealParameterItems->GetItem(aIndex); }
    void MoveItemUp(TBaseParamItem* WhichItem, Integer StepUp);
    void MoveItemDown(TBaseParamItem* WhichItem, Integer StepDown);
    // The smallest free identifier from LastParamID + 1 on; -1 when none is left.
    Integer GetNextFreeParamID();
    // Each device parameter's value := that of the other collection's at the same position; 0.
    Integer CopyValuesOnly(TParameterItemsPHV3* aParameters);
    void Assign(TPersistent* Source) override;

    void RegisterLink(TParameterItemsPHV3EventLink* aEventLink) { FEventLinkList.Register(aEventLink); }
    void UnRegisterLink(TParameterItemsPHV3EventLink* aEventLink) { FEventLinkList.UnRegister(aEventLink); }
    // The holder's two notices, which the collection passes to its observers.
    void NotifyLinksUserSecurityLevelChanged();
    void NotifyLinksVersionCInfoChanged();

    // Lookups: the first match in collection order, or null.
    TBaseParamItem* GetItemByParamID(Integer aParamID) const;
    TBaseParamItem* GetItemByType(Integer aParamID, ParameterHolderV3::TParamValueType aParamType) const;
    TBaseParamItem* GetItemByParamNumberID(Integer aParamNumberID) const;
    TBaseParamItem* GetItemByParamNumberIDByType(Integer aParamNumberID,
                                                 ParameterHolderV3::TParamValueType aParamType) const;
    TBaseParamItem* GetItemByParamNumberIDAndSegmentType(Integer aParamNumberID,
                                                         TParamSegmentedType aSegmentType) const;
    TBaseParamItem* GetItemByParamNumberIDAndParamDigitSType(Integer aParamNumberID,
                                                             TParamDigitSType aParamDigitSType) const;
    TFloatParamItem* GetItemFloatType(Integer aParamID) const;
    TIntegerParamItem* GetItemIntegerType(Integer aParamID) const;
    TByteParamItem* GetItemByteType(Integer aParamID) const;
    TStringParamItem* GetItemStringType(Integer aParamID) const;
    TFloatParamItem* GetItemByParamNumberIDFloatType(Integer aParamNumberID) const;
    TIntegerParamItem* GetItemByParamNumberIDIntegerType(Integer aParamNumberID) const;
    TByteParamItem* GetItemByParamNumberIDByteType(Integer aParamNumberID) const;
    TStringParamItem* GetItemByParamNumberIDStringType(Integer aParamNumberID) const;
    bool ItemIsExist(Integer aParamID) const { return GetItemByParamID(aParamID) != nullptr; }
    bool ItemIsExitByParamNumberID(Integer aParamNumberID) const
    {
        return GetItemByParamNumberID(aParamNumberID) != nullptr;
    }
    bool ItemIsExitByParamNumberIDAndSegmentType(Integer aParamNumberID, TParamSegmentedType aSegmentType) const
    {
        return GetItemByParamNumberIDAndSegmentType(aParamNumberID, aSegmentType) != nullptr;
    }

    // Values by device parameter number and digit.
    bool SetParamValueByParamNumberID(Integer aParamNumberID, double aValue, TParamDigitSType aParamDigitSType);
    bool SetParamValueByParamNumberID(Integer aParamNumberID, Integer aValue, TParamDigitSType aParamDigitSType);
    bool SetParamValueByParamNumberID(Integer aParamNumberID, Byte aValue, TParamDigitSType aParamDigitSType);
    bool SetParamValueByParamNumberID(Integer aParamNumberID, const QString& aValue, TParamDigitSType aParamDigitSType);
    bool SetParamValueChangeStateByParamNumberID(Integer aParamNumberID, bool aValueChangeState);

    // Bulk marks. A group set of 0 takes every group.
    void SelectAll(bool aOnlyUsed);
    void DeSelectAll(bool aOnlyUsed);
    void SelectInvert(bool aOnlyUsed);
    void CheckedAll(bool aOnlyUsed);
    void CheckedAll(ParameterHolderV3::TParamItemGroupTypes aGroupTypes, bool aNotReadOnly, bool aOnlyUsed);
    void UnCheckedAll(bool aOnlyUsed);
    void CheckedInvert(bool aOnlyUsed);
    void CheckedSelected(bool aOnlyUsed);
    void CheckedAllDwnlUpl(ParameterHolderV3::TParamItemGroupTypes aGroupTypes, bool aDwnlUplOnly, bool aOnlyUsed);
    void DwnlUplCheckedAll(bool aOnlyUsed, bool IgnoreEnabled);
    void DwnlUplCheckedAll(ParameterHolderV3::TParamItemGroupTypes aGroupTypes, bool aNotReadOnly, bool aOnlyUsed,
                           bool IgnoreEnabled);
    void DwnlUplCheckedAllChecked(ParameterHolderV3::TParamItemGroupTypes aGroupTypes, bool aCheckedOnly,
                                  bool aOnlyUsed, bool IgnoreEnabled);
    void DwnlUplCheckedAllChanged(ParameterHolderV3::TParamItemGroupTypes aGroupTypes, bool aOnlyUsed,
                                  bool IgnoreEnabled);
    void DwnlUplUnCheckedAll(bool aOnlyUsed, bool IgnoreEnabled);
    void DwnlUplCheckedInvert(bool aOnlyUsed, bool IgnoreEnabled);
    void DwnlUplCheckedSelected(bool aOnlyUsed, bool IgnoreEnabled);
    bool IsAllSelectedItemValid(bool aOnlyUsed) const;
    bool IsAllCheckedItemValid(bool aOnlyUsed) const;
    bool IsAnyParamInvalid(bool aOnlyUsed) const;
    bool IsAnyParamValueChanged(bool aOnlyUsed) const;
    void SetAllAutoValueConvertEnabledByUnitCode(bool aAutoValueConvertEnabled, bool aOnlyUsed);
    void SetAllParamValueToSavedValue(bool aWithUnit, bool aOnlyUsed);
    void SetAllParamValueToDefaultValue(bool aWithUnit, bool aOnlyUsed);
    void SetAllParamValueToLast(bool aOnlyUsed);
    void SetAllParamValueOkSaved(bool aOnlyUsed);
    void ReBuildAllItemsDepencenceSettings();
    void ReRefreshAllParamsValuesFromDepencence();
    // Usable and editable at the holder's version, when the holder checks it.
    bool IsItemVersionUsableAndEditable(const TBaseParamItem* aItem) const;
    // An item's Selected changed.
    void ItemSelectedChanged(TBaseParamItem* aItem);

    // The "Item" elements of the definition block.
    bool AddParamItemToXMLNode(TBaseParamItem* aItem, pugi::xml_node aParameterItemsXMLRoot) const;
    // All or nothing: true when the element was read whole and its item added.
    bool GetParamItemFromXMLNode(pugi::xml_node aItemNode);
    bool AddRealParamItemToXMLNode(TRealParamItem* aItem, pugi::xml_node aRealParameterItemsXMLRoot) const;
    bool GetRealParamItemFromXMLNode(pugi::xml_node aItemNode);

    // The holder's older value forms. The plain form is an "Item" with "ID" (the parameter number), "Type"
    // (0 float; 1 integer and the segmented kinds; 2 byte; 3 string) and "Value", its numbers written with
    // aDecimalSeparator; a string parameter's value is its text.
    bool AddRealParamValueToXMLNode(TRealParamItem* aItem, pugi::xml_node aParentNode, QChar aDecimalSeparator) const;
    // What a plain "Item" says, read whole; false (aValue untouched) for any other element or a number,
    // "Type" or "Value" that does not read.
    struct TRealParamValueRecord
    {
        Integer ParamNumberID = -1;
        Integer Type = 0;
        double Number = 0;
        QString Text;
    };
    static bool ReadRealParamValueXMLNode(pugi::xml_node aItemNode, QChar aDecimalSeparator,
                                          TRealParamValueRecord& aValue);
    // Writes the value into the device parameter of its number by its "Type"; false when the element does
    // not read (nothing changes) or no device parameter has that number.
    bool SetRealParamValueFromXMLNode(pugi::xml_node aItemNode, QChar aDecimalSeparator);
    bool SetRealParamValue(const TRealParamValueRecord& aValue);
    // The form with unit: "Item" with "PID", "CaptionName", "Type" (ordinal of the kind), "Value" (the text
    // for a string parameter, else the number with "."), "UnitCode", and for the segmented kinds "SubItems"
    // with "DigA" to "DigD" ("ID" of the segment item and its "UnitCode") for the segments present.
    bool AddRealParamValueWithUnitToXMLNode(TRealParamItem* aItem, pugi::xml_node aParentNode) const;
    // Applies such an "Item" to the device parameter of its number when the kinds agree: the value or text,
    // then the unit code. False, nothing changed, when the element does not read, no device parameter has
    // the number or its kind differs.
    bool SetRealParamValueWithUnitFromXMLNode(pugi::xml_node aItemNode);
    // "yyyy.mm.dd@h:mm:ss", and its reading; false (stamp untouched) for a text that does not parse.
    static QString TimeStampText(TDateTime aStamp);
    static bool ParseTimeStampText(const QString& aText, TDateTime& aStamp);

    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnEnabledStateChanged;
    TParameterItemsPHV3ParamItemChangedEvent OnItemChanged;
    TParameterItemsPHV3ParamItemChangedEvent OnItemAdd;
    TParameterItemsPHV3ParamItemDelEvent OnItemDel;
    TParameterItemsPHV3ParamItemSelectedEvent OnItemSelected;

protected:
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
    void Update(TCollectionItem* Item) override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;

private:
    bool IsParamNumberSlotTaken(Integer aParamNumberID, TParamSegmentedType aSegmentType) const;
    void TakeItemTimeStamps(TBaseParamItem* aItem);
    template <class Pred>
    TBaseParamItem* FindItem(Pred pred) const;
    template <class Work>
    void ForEachItem(bool aOnlyUsed, ParameterHolderV3::TParamItemGroupTypes aGroups, bool aSkipDisabled, Work work);
    template <class TKind>
    bool SetKindValue(Integer aParamNumberID, TParamDigitSType aDigit, double aValue);

    Integer FLastParamID = -1;
    TEventLinkList FEventLinkList;
    TRealParamItems* FRealParameterItems = nullptr;
    TCustomUnitCodeTableComp* FUnitCodeTableComp = nullptr;
    TBaseValueConverter* FValueConverterComp = nullptr;
    bool FAutoValueConvertByUnitCodeEnabled = false;
    bool FEnabled = true;
    bool FModified = false;
    TDateTime FLastChanged = 0;
    TDateTime FLastValuesChanged = 0;
    TTimeStampModeType FLastChangedTimeMode = tsmt_All;
    TDuplicates FDuplicates = dupIgnore;
    IParameterItemsVersionCheck* FVersionCheck = nullptr;
    bool FDestroying = false;
};

// ---------------------------------------------------------------------------------------------------------
// The holder of the second model: the collection of one programming window, the current user's access level,
// the device's firmware version (taken from one bound parameter), and the definition block that carries the
// whole collection as XML (root "Parameter_Settings_Data_Block"). Numbers in the block always carry ".".

class TParameterHolderV3;

// Module version words.
struct TPHVersionType
{
    Word Major = 0;
    Word Minor = 0;
    Word Release = 0;
    Word Build = 0;
};

using TParameterHolderProgressEvent = std::function<void(TObject* Sender, Integer TotalSize, Integer ProgressPoz)>;
using TParameterHolderLoadSavedCompleteEvent = std::function<void(TObject* Sender, Integer NumberOfItems)>;

// Names one item of a holder by device parameter number and digit, follows it, and turns its value into a
// version number; without a bound item it holds a version set by hand. Every setter stores a differing value,
// re-binds and takes the version again.
class TParameterHolderCompPHSettingsCustom : public TCompSettingsPBase
{
public:
    explicit TParameterHolderCompPHSettingsCustom(TComponent* AOwner);
    ~TParameterHolderCompPHSettingsCustom() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    Integer ParameterNumberID() const { return FSParameterNumberID; }
    void SetParameterNumberID(Integer Value);
    // Stored and copied; the binding goes by number and digit.
    Integer ParameterItemID() const { return FSParameterID; }
    void SetParameterItemID(Integer Value);
    TParamDigitSType ParameterDigit() const { return FSParameterDigit; }
    void SetParameterDigit(TParamDigitSType Value);
    // Take the version from the item when the form has been loaded.
    bool InitAtLoad() const { return FSInitAtLoad; }
    void SetInitAtLoad(bool Value);
    // The version taken from the bound item, or the one set by hand without one.
    Cardinal ActualVersion() const { return FParameterItem ? FVersionValueFromParam : FActualVersionValue; }
    void SetActualVersion(Cardinal Value);
    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Value);
    TBaseParamItem* ParameterItem() const { return FParameterItem; }

    // Into other such settings: number, item identifier, digit, InitAtLoad and the hand-set version (not
    // the holder); then the destination reports the change.
    void AssignTo(TPersistent* Dest) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Tells the owner, then re-binds and takes the version again.
    void DoChanged() override;

protected:
    void Loaded() override;
    void BindVersionParameterItem(TBaseParamItem* aItem);
    void RebindVersionParameterItem();
    void TakeVersionFromParameter();

    Integer FSParameterNumberID = -1;
    Integer FSParameterID = -1;
    TParamDigitSType FSParameterDigit = pdst_NotSegmented;
    bool FSInitAtLoad = false;
    bool FDestroyProgressing = false;
    TParameterHolderV3* FParameterHolder = nullptr;
    TBaseParamItem* FParameterItem = nullptr;
    TParamItemEventLink* FParameterItemLink = nullptr;
    bool FEventLocked = false;
    Cardinal FVersionValueFromParam = 0;
    Cardinal FActualVersionValue = 0;
};

class TParameterHolderCompPHSettings : public TParameterHolderCompPHSettingsCustom
{
public:
    using TParameterHolderCompPHSettingsCustom::TParameterHolderCompPHSettingsCustom;
};

class TParameterHolderV3 : public TMyComponent, public IParameterItemsVersionCheck
{
public:
    explicit TParameterHolderV3(TComponent* AOwner);
    ~TParameterHolderV3() override;
    void BeforeDestruction() override;

    TParameterItemsPHV3* Parameters() const { return FParameters; }
    // Copies the given collection into the holder's own.
    void SetParameters(TParameterItemsPHV3* Value);

    // The access mask of the current user; set directly only while the user type is uALev_Special.
    Word ActualUserSecurityLevel() const { return FActualUserSecurityLevel; }
    void SetActualUserSecurityLevel(Word Value);
    // A user type other than uALev_Special brings its own mask.
    TUserTypeAccessLevel ActualUserTypeAccessLevel() const { return FActualUserTypeAccessLevel; }
    void SetActualUserTypeAccessLevel(TUserTypeAccessLevel Value);
    bool CheckOnUserSecurityLevel() const { return FCheckOnUserSecurityLevel; }
    void SetCheckOnUserSecurityLevel(bool Value);
    bool CheckOnActualVersion() const { return FCheckOnActualVersion; }
    void SetCheckOnActualVersion(bool Value);
    TParameterHolderCompPHSettings* ActualVersionCPHSettings() const { return FActualVersionCPHSettings; }
    // Copies the given settings into the holder's own.
    void SetActualVersionCPHSettings(TParameterHolderCompPHSettings* Value);
    Cardinal ActualVersion() const { return FActualVersionCPHSettings->ActualVersion(); }
    void SetActualVersion(Cardinal Value) { FActualVersionCPHSettings->SetActualVersion(Value); }

    // Forwarded to the collection.
    bool Enabled() const { return FParameters && FParameters->Enabled(); }
    void SetEnabled(bool Value);
    TDuplicates Duplicates() const { return FParameters ? FParameters->Duplicates() : dupIgnore; }
    void SetDuplicates(TDuplicates Value);
    bool AutoValueConvertByUnitCodeEnabled() const
    {
        return FParameters && FParameters->AutoValueConvertByUnitCodeEnabled();
    }
    void SetAutoValueConvertByUnitCodeEnabled(bool Value);
    TCustomUnitCodeTableComp* UnitCodeTableComp() const
    {
        return FParameters ? FParameters->UnitCodeTableComp() : nullptr;
    }
    // The component is asked to tell the holder when it goes.
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value);
    TBaseValueConverter* ValueConverterComp() const
    {
        return FParameters ? FParameters->ValueConverterComp() : nullptr;
    }
    void SetValueConverterComp(TBaseValueConverter* Value);

    void RegisterLink(TParameterItemsPHV3EventLink* aEventLink);
    void UnRegisterLink(TParameterItemsPHV3EventLink* aEventLink);

    // Version questions: true for no item or while versions are not checked.
    bool GetVersionUseable(TBaseParamItem* aParamItem) const;
    bool GetVersionEditable(TBaseParamItem* aParamItem) const;
    bool GetVersionUseAndEditable(TBaseParamItem* aParamItem) const;
    // A device parameter passes when each present segment item does.
    bool GetVersionUseable(TRealParamItem* aRParamItem) const;
    bool GetVersionEditable(TRealParamItem* aRParamItem) const;
    bool GetVersionUseAndEditable(TRealParamItem* aRParamItem) const;
    bool CheckOnActualVersionNow(Cardinal& aVersion) const override;

    // The definition block. The results count parameter items only; 0 on any failure. Reading is all or
    // nothing: a refused block leaves the items as they were.
    int SaveToStream(QIODevice* aStream);
    int LoadFromStream(QIODevice* aStream);
    int SaveToFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite);
    int LoadFromFile(const QString& aFileNameWithPath);
    // The block as the form data stores it.
    QByteArray ParametersData();
    int SetParametersData(const QByteArray& aData);

    // The older file form: root "Parameter_Settings_File" with the common header and one plain value
    // "Item" per device parameter, numbers with ",". The writers answer the number of items written (0
    // without a stream, for an empty name, an existing file not to be overwritten or a file that could not
    // be written; an existing file stays as it was). The readers answer the number of items applied or one
    // of the codes below; a refused file changes no value.
    int SaveToStreamOld(QIODevice* aStream, Integer aTypeID, const QString& aTypeName);
    int LoadFromStreamOld(QIODevice* aStream, Integer aTypeID, const QString& aTypeName);
    int SaveToFileOld(const QString& aFileName, const QString& aFilePath, Integer aTypeID, const QString& aTypeName,
                      bool aIfFileExitOwerWrite);
    // 0 for a missing file.
    int LoadFromFileOld(const QString& aFileName, const QString& aFilePath, Integer aTypeID, const QString& aTypeName);
    static constexpr int OldFileUnreadable = -1;        // not XML, or a module version that does not read
    static constexpr int OldFileTypeIDMismatch = -2;    // another device type's file
    static constexpr int OldFileTypeNameMismatch = -3;
    static constexpr int OldFileRecordNumberBad = -4;   // "Record_Number" not a number, or not the items' count
    static constexpr int OldFileItemDamaged = -5;       // an "Item" whose number, type or value does not read
    static constexpr int OldFileDataMissing = -12;      // no "Parameters_Data"
    static constexpr int OldFileRootMissing = -13;      // another root element
    static constexpr int OldFileNotOpened = -24;
    static constexpr int OldFileHeaderIncomplete = -200; // no "Header", or no readable "LocalSettings"

    // The value snapshot: element aRNodeName appended to aXmlRootItem with "Record_Number" and one "Item"
    // with unit per device parameter. False for a null node or when the XML layer fails.
    bool GetParameterValuesInXmlNode(pugi::xml_node aXmlRootItem,
                                     const QString& aRNodeName = QStringLiteral("ParamHSettingsInXMLStr"));
    // Reads the snapshot element aRNodeName of aXmlRootItem into a copy of the collection. Without
    // aSkipErrorAndStepNext every "Item" up to "Record_Number" must apply; with it, at least one. On
    // success the device parameters take unit, unit code and value from the copy and the result is 1;
    // otherwise 0 and nothing changes.
    int LoadParameterValuesFromXmlNode(pugi::xml_node aXmlRootItem,
                                       const QString& aRNodeName = QStringLiteral("ParamHSettingsInXMLStr"),
                                       bool aSkipErrorAndStepNext = false);
    // The snapshot as a document of its own whose element aNodeName holds the element aRootName.
    QString GetParameterValuesInXmlStr(const QString& aRootName = QStringLiteral("ParamHSettingsInXMLStr"),
                                       const QString& aNodeName = QStringLiteral("PHSMainRoot"));
    // 0 also for a text that is no XML or whose document element is not aNodeName.
    int LoadParameterValuesFromXmlStr(const QString& aXmlStr, bool aSkipErrorAndStepNext = false,
                                      const QString& aRootName = QStringLiteral("ParamHSettingsInXMLStr"),
                                      const QString& aNodeName = QStringLiteral("PHSMainRoot"));

    virtual TPHVersionType GetPHModuleVersion() const;
    TPHVersionType LastLoadedPHModuleVersion() const { return FLastLoadedPHModuleVersion; }
    // "%d.%d.%d" of the first three words.
    QString PHModuleVersionStr() const;
    QString LastLoadedPHModuleVersionStr() const;
    // Three integer parts required, a fourth taken when it is an integer; false (nothing written) otherwise.
    static bool ParsePHModuleVersionText(const QString& aText, TPHVersionType& aVersion);

    // From another holder: the user and check settings as plain values, then the collection and the version
    // settings.
    void Assign(TPersistent* Source) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TNotifyEvent OnLoadStart;
    TParameterHolderProgressEvent OnLoadProgress;
    TParameterHolderLoadSavedCompleteEvent OnLoadComplete;
    TNotifyEvent OnSaveStart;
    TParameterHolderProgressEvent OnSaveProgress;
    TParameterHolderLoadSavedCompleteEvent OnSaveComplete;
    TNotifyEvent OnUserSecurityLevelChanged;
    TNotifyEvent OnActualVersionChanged;

protected:
    // Resolves and refreshes every item's dependences once the form has been read.
    void Loaded() override;
    void UserSecurityLevelChanged();
    void VersionChanged();
    // k: the items accepted so far.
    int LoadFromDocument(const pugi::xml_document& aDoc, int& k);

private:
    TParameterItemsPHV3* FParameters = nullptr;
    TPHVersionType FLastLoadedPHModuleVersion;
    Word FActualUserSecurityLevel = 0xC003;
    TUserTypeAccessLevel FActualUserTypeAccessLevel = uALev_NUser;
    bool FCheckOnUserSecurityLevel = false;
    bool FCheckOnActualVersion = false;
    TParameterHolderCompPHSettings* FActualVersionCPHSettings = nullptr;
};
