// The second parameter model: typed parameter items grouped into device parameters, with access words,
// value and version limits and the settings by which other items move their limits.
//
// This unit holds so far what the limits and the access words stand on: the access word and the user
// masks, the parameter item with its four kinds (a value, a unit code, a converter, the two limit
// collections and the max/min/equal and value-limit dependence settings), and the device parameter as far
// as its access tests go.
#pragma once

#include "foundation/BaseItem.h"
#include "parameters/ParamLimitItem.h"

#include <QString>

class TBaseValueConverter;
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
// Dependence settings: what of them the limits use so far.

// A byte wide: a stored mode beyond the known ones stays a value the code can test (it offsets nothing).
enum TDependenceMaxMinEqOffsetValueMode : Byte {
    dpeMMEqOffsetVMode_Off,
    dpeMMEqOffsetVMode_OnWithSelfUnitCode,    // OffsetValue in OffsetValueUnitCode
    dpeMMEqOffsetVMode_OnWithoutUnitCode,     // OffsetValue as it stands
    dpeMMEqOffsetVMode_SelfParamItemUnitCode, // OffsetValue in the owner item's own unit code
};
enum TDependenceValueLimitsMode { dpVLMode_Off, dpVLMode_ParamValue, dpVLMode_ParamValueNameListNoIndex };

class TBaseParamItemDependenceSettings;

class TBaseDependenceSettings : public TPersistent
{
public:
    TBaseDependenceSettings(TBaseParamItemDependenceSettings* AOwner, TBaseParamItem* AOwnerParamItem)
        : FOwner(AOwner), FOwnerParamItem(AOwnerParamItem)
    {
    }
    TPersistent* GetOwner() override;
    TBaseParamItem* OwnerParamItem() const { return FOwnerParamItem; }

protected:
    TBaseParamItemDependenceSettings* FOwner = nullptr;
    TBaseParamItem* FOwnerParamItem = nullptr;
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
    void SetOffsetValueMode(TDependenceMaxMinEqOffsetValueMode Value) { FOffsetValueMode = Value; }
    double OffsetValue() const { return FOffsetValue; }
    void SetOffsetValue(double Value) { FOffsetValue = Value; }
    Byte OffsetValueUnitCode() const { return FOffsetValueUnitCode; }
    void SetOffsetValueUnitCode(Byte Value) { FOffsetValueUnitCode = Value; }
    bool IsOffsetValueModeOn() const { return FOffsetValueMode != dpeMMEqOffsetVMode_Off; }

protected:
    Integer FWhichLimitItem = 1;
    TDependenceMaxMinEqOffsetValueMode FOffsetValueMode = dpeMMEqOffsetVMode_Off;
    double FOffsetValue = 0;
    Byte FOffsetValueUnitCode = 0;
};

class TParamItemMaxDependenceSettings : public TParamItemMaxMinEqBaseDependenceSettings
{
public:
    using TParamItemMaxMinEqBaseDependenceSettings::TParamItemMaxMinEqBaseDependenceSettings;
};

class TParamItemMinDependenceSettings : public TParamItemMaxMinEqBaseDependenceSettings
{
public:
    using TParamItemMaxMinEqBaseDependenceSettings::TParamItemMaxMinEqBaseDependenceSettings;
};

class TParamItemEqDependenceSettings : public TParamItemMaxMinEqBaseDependenceSettings
{
public:
    using TParamItemMaxMinEqBaseDependenceSettings::TParamItemMaxMinEqBaseDependenceSettings;
};

// Which set of the owner's value limits is in force follows another item's value; any mode but off puts the
// owner's value limits in dependence mode.
class TParamItemValueLimitsDependenceSettings : public TBaseDependenceSettings
{
public:
    using TBaseDependenceSettings::TBaseDependenceSettings;

    TDependenceValueLimitsMode DependenceMode() const { return FDependenceMode; }
    void SetDependenceMode(TDependenceValueLimitsMode Value) { FDependenceMode = Value; }
    bool DependenceOn() const { return FDependenceMode != dpVLMode_Off; }

protected:
    TDependenceValueLimitsMode FDependenceMode = dpVLMode_Off;
};

// The dependence settings of one parameter item, owned by it.
class TBaseParamItemDependenceSettings : public TPersistent
{
public:
    explicit TBaseParamItemDependenceSettings(TBaseParamItem* AOwner);
    ~TBaseParamItemDependenceSettings() override;

    TPersistent* GetOwner() override;
    TBaseParamItem* Owner() const { return FOwner; }

    TParamItemMaxDependenceSettings* MaxValueDependenceSettings() const { return FMaxValueDependenceSettings; }
    TParamItemMinDependenceSettings* MinValueDependenceSettings() const { return FMinValueDependenceSettings; }
    TParamItemEqDependenceSettings* EqValueDependenceSettings() const { return FEqValueDependenceSettings; }
    TParamItemValueLimitsDependenceSettings* ValueLimitsDependenceSettings() const
    {
        return FValueLimitsDependenceSettings;
    }

private:
    TBaseParamItem* FOwner = nullptr;
    TParamItemMaxDependenceSettings* FMaxValueDependenceSettings = nullptr;
    TParamItemMinDependenceSettings* FMinValueDependenceSettings = nullptr;
    TParamItemEqDependenceSettings* FEqValueDependenceSettings = nullptr;
    TParamItemValueLimitsDependenceSettings* FValueLimitsDependenceSettings = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// A typed value of the second model. The item owns its dependence settings and both limit collections; it
// never owns its device parameter or its converter.
class TBaseParamItem : public TBaseItem
{
public:
    TBaseParamItem(TCollection* Collection, Integer aParamID);
    ~TBaseParamItem() override;

    Integer ParameterID() const { return FParamID; }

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

    Byte ValueUnitCode() const { return FValueUnitCode; }
    void SetValueUnitCode(Byte Value);
    // Converts limit values and offsets between unit codes; not owned.
    TBaseValueConverter* ValueConverterComp() const { return FMyValueConverter; }
    void SetValueConverterComp(TBaseValueConverter* Value) { FMyValueConverter = Value; }

    TBaseMaxMinEqLimitItems* ValueLimits() const { return FMyValueLimitsList; }
    TVersionLimitMaxMinEqItems* VersionLimits() const { return FMyVersionLimitsList; }
    // The limit at index 0 when it is an equal limit; the limits at indexes 1 and 2.
    TBaseMaxMinEqLimitItem* EqualValueLimit() const;
    TBaseMaxMinEqLimitItem* MaxMinValueLimit1() const;
    TBaseMaxMinEqLimitItem* MaxMinValueLimit2() const;
    TBaseParamItemDependenceSettings* DependenceSettings() const { return FMyDependenceSettings; }

    // The device parameter that holds the item, null when none.
    TRealParamItem* MyRealParamItem() const { return FRealParamItem; }

    // The value passes the value limits.
    bool ValueValid() const { return FValueValid; }
    // Re-checks the value when any value limit has its check on; false otherwise.
    bool CheckValueValidIfLimitsOn();
    // Re-checks the value against the value limits and gives the verdict.
    virtual bool CheckValueValidAndChanged() { return FValueValid; }
    // Reports a change when any version limit has its check on.
    void VersionLimitsChanged();

protected:
    friend class TRealParamItem;

    void InitValues() override;
    void DoBeforeDestroy() override;
    // The value-limit collection of the kind.
    virtual TBaseMaxMinEqLimitItems* CreateValueLimits() { return nullptr; }
    // The kinds start with one equal limit followed by two max/min limits, all checks off.
    void FillDefaultValueLimits();
    void SetValueValid(bool Value);

    TBaseParamItemDependenceSettings* FMyDependenceSettings = nullptr;
    TBaseMaxMinEqLimitItems* FMyValueLimitsList = nullptr;
    TVersionLimitMaxMinEqItems* FMyVersionLimitsList = nullptr;
    TRealParamItem* FRealParamItem = nullptr;
    Integer FParamID = 0;
    Word FSecurityLevel = DefaultParamSecurityLevel;
    Byte FValueUnitCode = 0;
    bool FValueValid = true;
    TBaseValueConverter* FMyValueConverter = nullptr;
};

class TFloatParamItem : public TBaseParamItem
{
public:
    TFloatParamItem(TCollection* Collection, Integer aParamID) : TBaseParamItem(Collection, aParamID) {}

    double Value() const { return FValue; }
    // Stores a differing value (NaN always differs) and re-checks it.
    void SetValue(double Value);
    TFloatParamMaxMinEqLimitItems* ValueLimits() const;
    bool IsNewValueInLimits(double aValue) const;
    bool CheckValueValidAndChanged() override;

protected:
    void InitValues() override;
    TBaseMaxMinEqLimitItems* CreateValueLimits() override;

    double FValue = 0;
};

class TIntegerParamItem : public TBaseParamItem
{
public:
    TIntegerParamItem(TCollection* Collection, Integer aParamID) : TBaseParamItem(Collection, aParamID) {}

    Integer Value() const { return FValue; }
    void SetValue(Integer Value);
    TIntegerParamMaxMinEqLimitItems* ValueLimits() const;
    bool IsNewValueInLimits(Integer aValue) const;
    bool CheckValueValidAndChanged() override;

protected:
    void InitValues() override;
    TBaseMaxMinEqLimitItems* CreateValueLimits() override;

    Integer FValue = 0;
};

class TByteParamItem : public TBaseParamItem
{
public:
    TByteParamItem(TCollection* Collection, Integer aParamID) : TBaseParamItem(Collection, aParamID) {}

    Byte Value() const { return FValue; }
    void SetValue(Byte Value);
    TByteParamMaxMinEqLimitItems* ValueLimits() const;
    bool IsNewValueInLimits(Byte aValue) const;
    bool CheckValueValidAndChanged() override;

protected:
    void InitValues() override;
    TBaseMaxMinEqLimitItems* CreateValueLimits() override;

    Byte FValue = 0;
};

class TStringParamItem : public TBaseParamItem
{
public:
    TStringParamItem(TCollection* Collection, Integer aParamID) : TBaseParamItem(Collection, aParamID) {}

    const QString& Value() const { return FValue; }
    void SetValue(const QString& Value);
    TStringParamMaxMinEqLimitItems* ValueLimits() const;
    bool IsNewValueInLimits(const QString& aValue) const;
    bool CheckValueValidAndChanged() override;

protected:
    void InitValues() override;
    TBaseMaxMinEqLimitItems* CreateValueLimits() override;

    QString FValue;
};

// ---------------------------------------------------------------------------------------------------------
// A device parameter: one parameter item holding the whole value (slot A), or up to four byte items each
// holding a group of decimal digits (segments A to D). It never owns them; each points back to it.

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

class TRealParamItem : public TBaseItem
{
public:
    TRealParamItem(TCollection* Collection, Integer aParamNumberID, TRParamType aParamType);
    ~TRealParamItem() override;

    Integer ParameterNumberID() const { return FParamNumberID; }
    TRParamType ParameterType() const { return FParamType; }
    bool IsSegmented() const { return FParamType >= ptype_Segmented; }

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
    // Empties the slot and lets go of its item; false when the slot is empty.
    bool RemoveSubitemFromSegment(TParamDigitType Which);

    // True when at least one sub-item is present and every present one passes.
    bool IsReadAccess() const;
    bool IsWriteAccess() const;
    bool IsVisibleMe(Word user_security_level) const;
    bool IsEditableMe(Word user_security_level) const;
    bool IsReadableMe(Word user_security_level) const { return IsVisibleMe(user_security_level) && IsReadAccess(); }
    bool IsWriteableMe(Word user_security_level) const { return IsEditableMe(user_security_level) && IsWriteAccess(); }
    bool ReadOnly() const;
    bool WriteOnly() const;

protected:
    void DoBeforeDestroy() override;

private:
    template <class Pred>
    bool AllPresent(Pred pred) const;
    void PutIntoSlot(TParamDigitType aDigit, TBaseParamItem* aItem);
    void CountSegments();

    Integer FParamNumberID = -1;
    TRParamType FParamType = ptype_Float;
    TBaseParamItem* FParamSegments[4] = {nullptr, nullptr, nullptr, nullptr};
    Byte FSegmentedSize = 0;
};
