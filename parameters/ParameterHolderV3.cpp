#include "parameters/ParameterHolderV3.h"

namespace {

// Bits 0 to 13: a word with none of them set carries no user restriction.
constexpr Word kUserBits = 0x3FFF;
constexpr Word kVisibleBits = 0x0055;
constexpr Word kEditableBits = 0x00AA;
constexpr Word kSetWordBits = 0xC0FF;

} // namespace

Word UserTypeAccessLevelToSecurityLevel(TUserTypeAccessLevel aUserType)
{
    switch (aUserType) {
    case uALev_NUser: return 0xC003;
    case uALev_SUser: return 0xC00C;
    case uALev_CalUser: return 0xC030;
    case uALev_ServiceUser: return 0xC0C0;
    default: return 0;
    }
}

bool SecurityLevelIsVisibleMe(Word aSecurityLevel, Word aUserSecurityLevel)
{
    return (aSecurityLevel & kUserBits) == 0 || (aSecurityLevel & aUserSecurityLevel & kVisibleBits) != 0;
}

bool SecurityLevelIsEditableMe(Word aSecurityLevel, Word aUserSecurityLevel)
{
    return (aSecurityLevel & kUserBits) == 0 || (aSecurityLevel & aUserSecurityLevel & kEditableBits) != 0;
}

// ---------------------------------------------------------------------------------------------------------
// Dependence settings

TPersistent* TBaseDependenceSettings::GetOwner()
{
    return FOwner;
}

void TParamItemMaxMinEqBaseDependenceSettings::SetWhichLimitItem(Integer Value)
{
    if (Value > 0)
        FWhichLimitItem = Value;
}

TBaseParamItemDependenceSettings::TBaseParamItemDependenceSettings(TBaseParamItem* AOwner)
    : FOwner(AOwner), FMaxValueDependenceSettings(Create<TParamItemMaxDependenceSettings>(this, AOwner)),
      FMinValueDependenceSettings(Create<TParamItemMinDependenceSettings>(this, AOwner)),
      FEqValueDependenceSettings(Create<TParamItemEqDependenceSettings>(this, AOwner)),
      FValueLimitsDependenceSettings(Create<TParamItemValueLimitsDependenceSettings>(this, AOwner))
{
}

TBaseParamItemDependenceSettings::~TBaseParamItemDependenceSettings()
{
    Free(FValueLimitsDependenceSettings);
    Free(FEqValueDependenceSettings);
    Free(FMinValueDependenceSettings);
    Free(FMaxValueDependenceSettings);
}

TPersistent* TBaseParamItemDependenceSettings::GetOwner()
{
    return FOwner;
}

// ---------------------------------------------------------------------------------------------------------
// TBaseParamItem

TBaseParamItem::TBaseParamItem(TCollection* Collection, Integer aParamID) : TBaseItem(Collection), FParamID(aParamID)
{
    FMyDependenceSettings = Create<TBaseParamItemDependenceSettings>(this);
    FMyVersionLimitsList = Create<TVersionLimitMaxMinEqItems>(this);
}

TBaseParamItem::~TBaseParamItem()
{
    // The collections must not call back into an item that is going.
    if (FMyValueLimitsList)
        FMyValueLimitsList->DetachOwnerParamItem();
    if (FMyVersionLimitsList)
        FMyVersionLimitsList->DetachOwnerParamItem();
    Free(FMyValueLimitsList);
    Free(FMyVersionLimitsList);
    Free(FMyDependenceSettings);
}

void TBaseParamItem::InitValues()
{
    TBaseItem::InitValues();
    if (!FMyValueLimitsList)
        FMyValueLimitsList = CreateValueLimits();
    if (FMyValueLimitsList)
        FMyValueLimitsList->DelAllItems();
    if (FMyVersionLimitsList)
        FMyVersionLimitsList->DelAllItems();
    FSecurityLevel = DefaultParamSecurityLevel;
    FValueUnitCode = 0;
    FValueValid = true;
    FValueOkValid = true;
}

void TBaseParamItem::FillDefaultValueLimits()
{
    if (!FMyValueLimitsList)
        return;
    FMyValueLimitsList->BeginUpdate();
    FMyValueLimitsList->DelAllItems();
    FMyValueLimitsList->AddEqual();
    FMyValueLimitsList->Add();
    FMyValueLimitsList->Add();
    FMyValueLimitsList->EndUpdate();
}

void TBaseParamItem::DoBeforeDestroy()
{
    TBaseItem::DoBeforeDestroy();
    // A device parameter must not keep an item that is going.
    if (TRealParamItem* device = FRealParamItem) {
        for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
            if (device->GetParamSubItem(static_cast<TParamDigitType>(digit)) == this)
                device->RemoveSubitemFromSegment(static_cast<TParamDigitType>(digit));
        FRealParamItem = nullptr;
    }
}

void TBaseParamItem::SetSecurityLevel(Word Value)
{
    if (Value == FSecurityLevel)
        return;
    FSecurityLevel = Value;
    Changed(false);
}

TParamAccessLevels TBaseParamItem::SecurityAccessLevel() const
{
    TParamAccessLevels set = FSecurityLevel & 0x00FF;
    if (IsWriteAccess())
        set |= ParamAccessLevelBit(paLev_AllUserWriteAccess);
    if (IsReadAccess())
        set |= ParamAccessLevelBit(paLev_AllUserReadAccess);
    return set;
}

void TBaseParamItem::SetSecurityAccessLevel(TParamAccessLevels Value)
{
    Word word = (FSecurityLevel & static_cast<Word>(~kSetWordBits)) | (Value & 0x00FF);
    if (Value & ParamAccessLevelBit(paLev_AllUserWriteAccess))
        word |= ParamAccessWriteBit;
    if (Value & ParamAccessLevelBit(paLev_AllUserReadAccess))
        word |= ParamAccessReadBit;
    SetSecurityLevel(word);
}

void TBaseParamItem::SetReadOnly(bool aReadOnly)
{
    if (aReadOnly)
        SetSecurityLevel((FSecurityLevel | ParamAccessReadBit) & static_cast<Word>(~ParamAccessWriteBit));
    else
        SetSecurityLevel(FSecurityLevel | ParamAccessWriteBit);
}

void TBaseParamItem::SetWriteOnly(bool aWriteOnly)
{
    if (aWriteOnly)
        SetSecurityLevel((FSecurityLevel | ParamAccessWriteBit) & static_cast<Word>(~ParamAccessReadBit));
    else
        SetSecurityLevel(FSecurityLevel | ParamAccessReadBit);
}

void TBaseParamItem::SetValueUnitCode(Byte Value)
{
    if (Value == FValueUnitCode)
        return;
    FValueUnitCode = Value;
    Changed(false);
}

TBaseMaxMinEqLimitItem* TBaseParamItem::EqualValueLimit() const
{
    TBaseMaxMinEqLimitItem* item = FMyValueLimitsList ? FMyValueLimitsList->GetItem(0) : nullptr;
    return item && item->EqModeOn() ? item : nullptr;
}

TBaseMaxMinEqLimitItem* TBaseParamItem::MaxMinValueLimit1() const
{
    return FMyValueLimitsList ? FMyValueLimitsList->GetItem(1) : nullptr;
}

TBaseMaxMinEqLimitItem* TBaseParamItem::MaxMinValueLimit2() const
{
    return FMyValueLimitsList ? FMyValueLimitsList->GetItem(2) : nullptr;
}

bool TBaseParamItem::CheckValueValidIfLimitsOn()
{
    if (!FMyValueLimitsList || !FMyValueLimitsList->IsAnyCheckOn())
        return false;
    return CheckValueValidAndChanged();
}

void TBaseParamItem::VersionLimitsChanged()
{
    if (FMyVersionLimitsList && FMyVersionLimitsList->IsAnyCheckOn())
        Changed(false);
}

void TBaseParamItem::SetValueValid(bool Value)
{
    if (Value == FValueValid)
        return;
    FValueValid = Value;
    SetValueOkValid(Value);
}

// ---------------------------------------------------------------------------------------------------------
// The kinds

namespace {

template <class TLimits, class TValue>
bool ValueInLimits(TBaseMaxMinEqLimitItems* aLimits, Byte aUnitCode, const TValue& aValue)
{
    return !aLimits || static_cast<TLimits*>(aLimits)->IsValueInLimits(aUnitCode, aValue);
}

} // namespace

void TFloatParamItem::SetValue(double Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    CheckValueValidAndChanged();
    DoValueChanged();
}

TFloatParamMaxMinEqLimitItems* TFloatParamItem::ValueLimits() const
{
    return static_cast<TFloatParamMaxMinEqLimitItems*>(FMyValueLimitsList);
}

bool TFloatParamItem::IsNewValueInLimits(double aValue) const
{
    return ValueInLimits<TFloatParamMaxMinEqLimitItems>(FMyValueLimitsList, FValueUnitCode, aValue);
}

bool TFloatParamItem::CheckValueValidAndChanged()
{
    const bool valid = IsNewValueInLimits(FValue);
    SetValueValid(valid);
    return valid;
}

void TFloatParamItem::InitValues()
{
    FValue = 0;
    TBaseParamItem::InitValues();
    FillDefaultValueLimits();
}

TBaseMaxMinEqLimitItems* TFloatParamItem::CreateValueLimits()
{
    return Create<TFloatParamMaxMinEqLimitItems>(this);
}

void TIntegerParamItem::SetValue(Integer Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    CheckValueValidAndChanged();
    DoValueChanged();
}

TIntegerParamMaxMinEqLimitItems* TIntegerParamItem::ValueLimits() const
{
    return static_cast<TIntegerParamMaxMinEqLimitItems*>(FMyValueLimitsList);
}

bool TIntegerParamItem::IsNewValueInLimits(Integer aValue) const
{
    return ValueInLimits<TIntegerParamMaxMinEqLimitItems>(FMyValueLimitsList, FValueUnitCode, aValue);
}

bool TIntegerParamItem::CheckValueValidAndChanged()
{
    const bool valid = IsNewValueInLimits(FValue);
    SetValueValid(valid);
    return valid;
}

void TIntegerParamItem::InitValues()
{
    FValue = 0;
    TBaseParamItem::InitValues();
    FillDefaultValueLimits();
}

TBaseMaxMinEqLimitItems* TIntegerParamItem::CreateValueLimits()
{
    return Create<TIntegerParamMaxMinEqLimitItems>(this);
}

void TByteParamItem::SetValue(Byte Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    CheckValueValidAndChanged();
    DoValueChanged();
}

TByteParamMaxMinEqLimitItems* TByteParamItem::ValueLimits() const
{
    return static_cast<TByteParamMaxMinEqLimitItems*>(FMyValueLimitsList);
}

bool TByteParamItem::IsNewValueInLimits(Byte aValue) const
{
    return ValueInLimits<TByteParamMaxMinEqLimitItems>(FMyValueLimitsList, FValueUnitCode, aValue);
}

bool TByteParamItem::CheckValueValidAndChanged()
{
    const bool valid = IsNewValueInLimits(FValue);
    SetValueValid(valid);
    return valid;
}

void TByteParamItem::InitValues()
{
    FValue = 0;
    TBaseParamItem::InitValues();
    FillDefaultValueLimits();
}

TBaseMaxMinEqLimitItems* TByteParamItem::CreateValueLimits()
{
    return Create<TByteParamMaxMinEqLimitItems>(this);
}

void TStringParamItem::SetValue(const QString& Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    CheckValueValidAndChanged();
    DoValueChanged();
}

TStringParamMaxMinEqLimitItems* TStringParamItem::ValueLimits() const
{
    return static_cast<TStringParamMaxMinEqLimitItems*>(FMyValueLimitsList);
}

bool TStringParamItem::IsNewValueInLimits(const QString& aValue) const
{
    return !FMyValueLimitsList || ValueLimits()->IsValueInLimits(aValue);
}

bool TStringParamItem::CheckValueValidAndChanged()
{
    const bool valid = IsNewValueInLimits(FValue);
    SetValueValid(valid);
    return valid;
}

void TStringParamItem::InitValues()
{
    FValue.clear();
    TBaseParamItem::InitValues();
    FillDefaultValueLimits();
}

TBaseMaxMinEqLimitItems* TStringParamItem::CreateValueLimits()
{
    return Create<TStringParamMaxMinEqLimitItems>(this);
}

// ---------------------------------------------------------------------------------------------------------
// TRealParamItem

TRealParamItem::TRealParamItem(TCollection* Collection, Integer aParamNumberID, TRParamType aParamType)
    : TBaseItem(Collection), FParamNumberID(aParamNumberID), FParamType(aParamType)
{
}

TRealParamItem::~TRealParamItem()
{
    for (TBaseParamItem*& item : FParamSegments) {
        if (item && item->FRealParamItem == this)
            item->FRealParamItem = nullptr;
        item = nullptr;
    }
}

void TRealParamItem::DoBeforeDestroy()
{
    TBaseItem::DoBeforeDestroy();
    for (TBaseParamItem*& item : FParamSegments) {
        if (item && item->FRealParamItem == this)
            item->FRealParamItem = nullptr;
        item = nullptr;
    }
    FSegmentedSize = 0;
}

void TRealParamItem::PutIntoSlot(TParamDigitType aDigit, TBaseParamItem* aItem)
{
    TBaseParamItem*& slot = FParamSegments[aDigit];
    if (slot && slot != aItem && slot->FRealParamItem == this)
        slot->FRealParamItem = nullptr;
    // An item stands in one device parameter only, so that none keeps it after it went.
    if (aItem && aItem->FRealParamItem && aItem->FRealParamItem != this) {
        TRealParamItem* other = aItem->FRealParamItem;
        for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
            if (other->FParamSegments[digit] == aItem)
                other->RemoveSubitemFromSegment(static_cast<TParamDigitType>(digit));
    }
    slot = aItem;
    if (aItem)
        aItem->FRealParamItem = this;
}

void TRealParamItem::SetParameter(TBaseParamItem* Value)
{
    if (IsSegmented() || Value == FParamSegments[pDigT_SegmentA])
        return;
    PutIntoSlot(pDigT_SegmentA, Value);
    for (int digit = pDigT_SegmentB; digit <= pDigT_SegmentD; ++digit)
        PutIntoSlot(static_cast<TParamDigitType>(digit), nullptr);
    FSegmentedSize = 0;
    Changed(false);
}

TByteParamItem* TRealParamItem::ParameterSegment(TParamDigitType aDigit) const
{
    return IsSegmented() ? static_cast<TByteParamItem*>(FParamSegments[aDigit]) : nullptr;
}

void TRealParamItem::SetParameterSegment(TParamDigitType aDigit, TByteParamItem* Value)
{
    if (!IsSegmented() || Value == FParamSegments[aDigit])
        return;
    PutIntoSlot(aDigit, Value);
    CountSegments();
    Changed(false);
}

TBaseParamItem* TRealParamItem::GetParamSubItem(Integer aSubItemDigitIndex) const
{
    if (aSubItemDigitIndex < pDigT_SegmentA || aSubItemDigitIndex > pDigT_SegmentD)
        return nullptr;
    return FParamSegments[aSubItemDigitIndex];
}

bool TRealParamItem::RemoveSubitemFromSegment(TParamDigitType Which)
{
    if (!FParamSegments[Which])
        return false;
    PutIntoSlot(Which, nullptr);
    CountSegments();
    Changed(false);
    return true;
}

void TRealParamItem::CountSegments()
{
    FSegmentedSize = 0;
    if (!IsSegmented())
        return;
    for (TBaseParamItem* item : FParamSegments)
        if (item)
            ++FSegmentedSize;
}

template <class Pred>
bool TRealParamItem::AllPresent(Pred pred) const
{
    bool any = false;
    const int last = IsSegmented() ? pDigT_SegmentD : pDigT_SegmentA;
    for (int digit = pDigT_SegmentA; digit <= last; ++digit) {
        TBaseParamItem* item = FParamSegments[digit];
        if (!item)
            continue;
        if (!pred(item))
            return false;
        any = true;
    }
    return any;
}

bool TRealParamItem::IsReadAccess() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsReadAccess(); });
}

bool TRealParamItem::IsWriteAccess() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsWriteAccess(); });
}

bool TRealParamItem::IsVisibleMe(Word user_security_level) const
{
    return AllPresent([=](TBaseParamItem* item) { return item->IsVisibleMe(user_security_level); });
}

bool TRealParamItem::IsEditableMe(Word user_security_level) const
{
    return AllPresent([=](TBaseParamItem* item) { return item->IsEditableMe(user_security_level); });
}

bool TRealParamItem::ReadOnly() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsReadOnly(); });
}

bool TRealParamItem::WriteOnly() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsWriteOnly(); });
}
