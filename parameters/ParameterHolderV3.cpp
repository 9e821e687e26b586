/*
 * Holds one device parameter as a float, integer, byte or string item, with its display text,
 * unit, limits, access word and default and saved values, and tells linked observers when any of
 * these change. An assignment goes through AssignNewValue, which may refuse a value outside the
 * limits, then rewrites the text through SetValueText and recomputes the valid and changed flags
 * in CheckValueValidAndChanged. Plain setters store a differing value and call Changed. Value
 * limits come into being in InitValues, not in the base constructor. Compound operations run
 * inside InUpdate, which holds OnChanged back while the value notices still go out.
 */
#include "parameters/ParameterHolderV3.h"

#include "foundation/BaseValueConverter.h"
#include "foundation/UnitCodeTableComp.h"
#include "parameters/ItemChangeHelpers.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/TypedNumbers.h"

#include <cmath>

namespace {

// Bits 0 to 13: a word with none of them set carries no user restriction.
constexpr Word kUserBits = 0x3FFF;
// Even bits of the low byte grant sight and the odd bits in kEditableBits grant editing, so each
// user type owns one adjacent pair.
constexpr Word kVisibleBits = 0x0055;
constexpr Word kEditableBits = 0x00AA;
// The bits SetSecurityAccessLevel rewrites: the low byte and the top two. Bits 8 to 13 lie outside
// the mask and survive it.
constexpr Word kSetWordBits = 0xC0FF;

} // namespace

// Gives a user type its bit pair in the low byte plus the two top bits. uALev_SUser gets 0x000C,
// so bit 2 lets it see and bit 3 lets it edit. A type not listed gets 0 and matches only
// parameters that carry no restriction.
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

// The two words must share an even low bit. Level 0x0004 against user word 0xC00C leaves 0x0004,
// so it is visible; against 0xC003 nothing is left. Sharing just the top two bits does not count,
// as the mask drops them.
bool SecurityLevelIsVisibleMe(Word aSecurityLevel, Word aUserSecurityLevel)
{
    return (aSecurityLevel & kUserBits) == 0 || (aSecurityLevel & aUserSecurityLevel & kVisibleBits) != 0;
}

// Same test on the odd bits. A level of 0x0001 is visible to user word 0xC003 but not editable,
// because 0x0001 & 0x00AA is 0.
bool SecurityLevelIsEditableMe(Word aSecurityLevel, Word aUserSecurityLevel)
{
    return (aSecurityLevel & kUserBits) == 0 || (aSecurityLevel & aUserSecurityLevel & kEditableBits) != 0;
}

// ---------------------------------------------------------------------------------------------------------
// TBaseParamItem

using namespace ParameterHolderV3;

// Creates the dependence settings, name table and version limits that AssignTo later copies into
// without a null test on the first two. The value limits are left to InitValues.
TBaseParamItem::TBaseParamItem(TCollection* Collection, Integer aParamID, TParamValueType aParamType)
    : TBaseItem(Collection), FParamID(aParamID), FParamType(aParamType)
{
    FMyDependenceSettings = Create<TBaseParamItemDependenceSettings>(this);
    FMyValueNameTable = Create<TValueNameLists>(nullptr);
    FMyVersionLimitsList = Create<TVersionLimitMaxMinEqItems>(this);
}

TBaseParamItem::~TBaseParamItem()
{
    // An item deleted without Free still lets its observers and its device parameter go.
    TellLinksBeforeDestroy();
    // Still set only if DoBeforeDestroy did not run or did not clear it. Every segment slot that
    // points here is emptied before CountSegments, so the device parameter recounts without this
    // item.
    if (FRealParamItem) {
        for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
            if (FRealParamItem->FParamSegments[digit] == this)
                FRealParamItem->FParamSegments[digit] = nullptr;
        FRealParamItem->CountSegments();
        FRealParamItem = nullptr;
    }
    // The collections must not call back into an item that is going.
    if (FMyValueLimitsList)
        FMyValueLimitsList->DetachOwnerParamItem();
    if (FMyVersionLimitsList)
        FMyVersionLimitsList->DetachOwnerParamItem();
    // Cleared right after the free because SetEnabled, UnitDependenceActive and
    // ReBuildDepencenceSettings take null to mean that there are no dependences.
    Free(FMyDependenceSettings);
    FMyDependenceSettings = nullptr;
    Free(FMyValueLimitsList);
    Free(FMyVersionLimitsList);
    Free(FMyValueNameTable);
}

// Returns the item to its starting state by writing the fields directly, without going through the
// setters. The value limits are created on the first call and just emptied on later ones. The
// parameter id and type, the converters, the name table and the switches for automatic unit
// conversion are not reset here.
void TBaseParamItem::InitValues()
{
    TBaseItem::InitValues();
    if (!FMyValueLimitsList)
        FMyValueLimitsList = CreateValueLimits();
    if (FMyValueLimitsList)
        FMyValueLimitsList->DelAllItems();
    if (FMyVersionLimitsList)
        FMyVersionLimitsList->DelAllItems();
    // A negative number means that none is assigned; GetDisplayName then returns an empty string.
    FParamNumberID = -1;
    FParamSegmentTypeID = pst_NotDefined;
    FRealParamTypeValue = ptype_Float;
    FParamGroup = pt_Normal;
    FCaption.clear();
    FEnabled = true;
    FUsed = FChecked = FUplDwlChecked = false;
    FSecurityLevel = DefaultParamSecurityLevel;
    FAttribute = -1;
    FDisabledWrongValueAssigment = false;
    FValueInStrMaxLength = 0;
    FValueInStr.clear();
    FValueInStrFromOut.clear();
    FValueUnit.clear();
    FDefaultValueUnit.clear();
    FSavedValueUnit.clear();
    FValueUnitCode = FDefaultValueCode = FSavedValueUnitCode = 0;
    FVisibleValueUnit = true;
    FValueDecimalNum = 3;
    FValueLeadingZeroNum = FValueTrailingZeroNum = 0;
    FValueInDateTimeModeOn = FValueChangedAtLastAssignment = FExcludedOnLastChangedTime = FSelected = false;
    FValueValid = true;
    FValueOkValid = true;
    FChanged = false;
    FValueInsecure = false;
}

// The order of these three entries is a contract: EqualValueLimit reads index 0, and
// MaxMinValueLimit1 and MaxMinValueLimit2 read indexes 1 and 2. Old entries are deleted first, so
// a repeated call does not shift them.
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

// Both DoBeforeDestroy and the destructor call this, and the flag makes the observers hear it
// once. It is set before the notice so that a callback leading back here returns at once.
void TBaseParamItem::TellLinksBeforeDestroy()
{
    if (FToldBeforeDestroy)
        return;
    FToldBeforeDestroy = true;
    FEventLinkList.Notify(&TParamItemEventLink::OnBeforeDestroy, this);
}

void TBaseParamItem::DoBeforeDestroy()
{
    TBaseItem::DoBeforeDestroy();
    TellLinksBeforeDestroy();
    // The device parameter lets the item go (and, in a parameter collection, may go itself when emptied).
    if (auto* items = dynamic_cast<TParameterItemsPHV3*>(Collection()))
        items->RealParameterItems()->RemoveParamFromSubItem(this);
    // Covers a link that is still set after the collection's step, for example when the item sits
    // in another kind of collection. The pointer is cleared even if the device parameter does not
    // list the item.
    if (TRealParamItem* device = FRealParamItem) {
        TParamDigitType digit;
        if (device->ParameterItemIsIn(this, digit))
            device->RemoveSubitemFromSegment(digit);
        FRealParamItem = nullptr;
    }
}

// OnChanged is held back while an update is running. The value, valid and unit notices below have
// no such test, so observers can receive those in the middle of an update.
void TBaseParamItem::Changed(bool AllItems)
{
    TBaseItem::Changed(AllItems);
    if (!UpdateInProgress())
        FEventLinkList.Notify(&TParamItemEventLink::OnChanged, this);
}

void TBaseParamItem::DoValueChanged()
{
    TBaseItem::DoValueChanged();
    FEventLinkList.Notify(&TParamItemEventLink::OnValueChanged, this);
}

void TBaseParamItem::DoValidChanged()
{
    TBaseItem::DoValidChanged();
    FEventLinkList.Notify(&TParamItemEventLink::OnValidChanged, this);
}

void TBaseParamItem::DoBeginUpdate()
{
    TBaseItem::DoBeginUpdate();
    FEventLinkList.Notify(&TParamItemEventLink::OnBeginUpdate, this);
}

void TBaseParamItem::DoEndUpdate()
{
    TBaseItem::DoEndUpdate();
    FEventLinkList.Notify(&TParamItemEventLink::OnEndUpdate, this);
}

// Tells the observers alone, without the TBaseItem::DoValueChanged step that DoValueChanged runs
// first.
void TBaseParamItem::NotifyLinksValueChanged()
{
    FEventLinkList.Notify(&TParamItemEventLink::OnValueChanged, this);
}

// During an update Changed stays silent towards the observers, but OnValueUnitChanged is still
// sent.
void TBaseParamItem::NotifyLinksValueUnitChanged()
{
    Changed(false);
    FEventLinkList.Notify(&TParamItemEventLink::OnValueUnitChanged, this);
}

// Storing an equal value sends nothing, which also stops two items that set each other from
// notifying without end.
void TBaseParamItem::StoreFlag(bool& aField, bool aValue)
{
    if (StoreIfDiffers(aField, aValue))
        Changed(false);
}

void TBaseParamItem::SetParameterNumberID(Integer Value)
{
    if (StoreIfDiffers(FParamNumberID, Value))
        Changed(false);
}

void TBaseParamItem::SetParameterSegmentedType(TParamSegmentedType Value)
{
    if (StoreIfDiffers(FParamSegmentTypeID, Value))
        Changed(false);
}

void TBaseParamItem::SetParamGroup(TParamItemGroupType Value)
{
    if (StoreIfDiffers(FParamGroup, Value))
        Changed(false);
}

void TBaseParamItem::SetCaption(const QString& Value)
{
    if (StoreIfDiffers(FCaption, Value))
        Changed(false);
}

void TBaseParamItem::SetUsed(bool Value)
{
    StoreFlag(FUsed, Value);
}

// Enabling may refresh a copied value before OnEnabledChanged goes out; disabling skips that step
// and keeps the value as it is.
void TBaseParamItem::SetEnabled(bool Value)
{
    if (!StoreIfDiffers(FEnabled, Value))
        return;
    Changed(false);
    // A copy of another item that follows it only while this one is enabled takes its value now, before the
    // items that follow this one hear of the change: they would take a value it no longer has.
    if (Value && FMyDependenceSettings)
        if (TParamItemValueGetDependenceSettings* copy = FMyDependenceSettings->ValueGetDependenceSettings();
            copy
            && (copy->DependenceMode() == dpVMode_OnlySelfEnabled
                || copy->DependenceMode() == dpVMode_OnlySelfAndDepParamEnabled))
            copy->RefreshDependence();
    FEventLinkList.Notify(&TParamItemEventLink::OnEnabledChanged, this);
}

void TBaseParamItem::SetChecked(bool Value)
{
    StoreFlag(FChecked, Value);
}

void TBaseParamItem::SetUplDwnChecked(bool Value)
{
    StoreFlag(FUplDwlChecked, Value);
}

void TBaseParamItem::SetAttribute(Integer Value)
{
    if (StoreIfDiffers(FAttribute, Value))
        Changed(false);
}

// The collection is told before the observers, so it has handled the new selection by the time a
// linked object asks it.
void TBaseParamItem::SetSelected(bool Value)
{
    if (!StoreIfDiffers(FSelected, Value))
        return;
    Changed(false);
    if (auto* items = dynamic_cast<TParameterItemsPHV3*>(Collection()))
        items->ItemSelectedChanged(this);
    FEventLinkList.Notify(&TParamItemEventLink::OnSelectedChanged, this);
}

void TBaseParamItem::SetValueInsecure(bool Value)
{
    StoreFlag(FValueInsecure, Value);
}

void TBaseParamItem::SetSecurityLevel(Word Value)
{
    if (StoreIfDiffers(FSecurityLevel, Value))
        Changed(false);
}

// Builds the set from the low byte and adds the two all-user flags from IsWriteAccess and
// IsReadAccess. Bits 8 to 13 of the word are not reported.
TParamAccessLevels TBaseParamItem::SecurityAccessLevel() const
{
    TParamAccessLevels set = FSecurityLevel & 0x00FF;
    if (IsWriteAccess())
        set |= ParamAccessLevelBit(paLev_AllUserWriteAccess);
    if (IsReadAccess())
        set |= ParamAccessLevelBit(paLev_AllUserReadAccess);
    return set;
}

// Replaces the low byte and the two access bits and keeps the rest. With the word at 0x0103 and a
// set of 0x000C without all-user flags, 0x0103 & 0x3F00 leaves 0x0100 and the result is 0x010C.
void TBaseParamItem::SetSecurityAccessLevel(TParamAccessLevels Value)
{
    Word word = (FSecurityLevel & static_cast<Word>(~kSetWordBits)) | (Value & 0x00FF);
    if (Value & ParamAccessLevelBit(paLev_AllUserWriteAccess))
        word |= ParamAccessWriteBit;
    if (Value & ParamAccessLevelBit(paLev_AllUserReadAccess))
        word |= ParamAccessReadBit;
    SetSecurityLevel(word);
}

// True forces reading on and writing off. False only adds the write bit and does not touch the
// read bit, so an item made write-only before stays unreadable. SetWriteOnly mirrors this with the
// bits swapped.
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

// An item without a version list is open to every version; the same holds for IsVersionEditableMe.
bool TBaseParamItem::IsVersionVisibleMe(Cardinal aVersion) const
{
    return !FMyVersionLimitsList || FMyVersionLimitsList->IsValueInLimitsUseable(aVersion);
}

bool TBaseParamItem::IsVersionEditableMe(Cardinal aVersion) const
{
    return !FMyVersionLimitsList || FMyVersionLimitsList->IsValueInLimitsEditable(aVersion);
}

// Zero means no length limit. Shortening cuts a string already held: with "ABCDE" and a new limit
// of 3 the value becomes "ABC", and this is told as a value change. In the other cases just the
// setting has changed.
void TBaseParamItem::SetStrMaxLength(Word Value)
{
    if (!StoreIfDiffers(FValueInStrMaxLength, Value))
        return;
    if (FParamType == pvt_String && Value != 0 && FValueInStr.size() > Value) {
        FValueInStr.truncate(Value);
        FValueInStrFromOut = FValueInStr;
        DoValueChanged();
    } else {
        Changed(false);
    }
}

// A number above 6 is ignored without notice and the old one stays. The range test stands first,
// so a refused number is not stored.
void TBaseParamItem::SetDecimalNum(Byte Value)
{
    if (Value <= 6 && StoreIfDiffers(FValueDecimalNum, Value))
        Changed(false);
}

void TBaseParamItem::SetLeadingZeroNum(Byte Value)
{
    if (StoreIfDiffers(FValueLeadingZeroNum, Value))
        Changed(false);
}

void TBaseParamItem::SetTrailingZeroNum(Byte Value)
{
    if (StoreIfDiffers(FValueTrailingZeroNum, Value))
        Changed(false);
}

// Other parameter types ignore the call, so the flag can be switched on through here only for
// float items.
void TBaseParamItem::SetValueInDateTimeModeOn(bool Value)
{
    if (FParamType == pvt_Float)
        StoreFlag(FValueInDateTimeModeOn, Value);
}

void TBaseParamItem::SetValueChanged(bool Value)
{
    StoreChangedFlag(Value);
}

void TBaseParamItem::StoreChangedFlag(bool aChanged)
{
    StoreFlag(FChanged, aChanged);
}

// Switching it on judges the value already held but does not replace it; the flag makes
// AssignNewValue refuse later values outside the limits.
void TBaseParamItem::SetDisabledWrongValueAssigment(bool Value)
{
    if (!StoreIfDiffers(FDisabledWrongValueAssigment, Value))
        return;
    if (Value && !CheckValueValidAndChanged())
        Changed(false);
}

// One state is reported by priority: insecure hides invalid, and invalid hides modified. An item
// that is both changed and out of its limits reports pMSt_Invalid.
TParameterModificationStates TBaseParamItem::ModificationStates() const
{
    if (FValueInsecure)
        return pMSt_Insecure;
    if (!FValueValid)
        return pMSt_Invalid;
    return FChanged ? pMSt_Modified : pMSt_NoIndication;
}

// Relies on the order set by FillDefaultValueLimits, and gives null while the first entry has its
// equal mode off. The two getters below return their entries without looking at a mode.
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

// False has two meanings: no limit check is switched on, or the value failed one. Callers that
// need to tell them apart must look at the limits or at the valid flag.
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

// Acts only when validity flips. The field is written before SetValueOkValid so that whatever runs
// from there reads the new state.
void TBaseParamItem::SetValueValid(bool Value)
{
    if (Value == FValueValid)
        return;
    FValueValid = Value;
    SetValueOkValid(Value);
}

bool TBaseParamItem::CallSpecValueConvertFunction(TBaseParamItem* aDepParamItem,
                                                  TDependenceValueWhichValueSettings aWhich)
{
    // Without a hook the result is false, the same as from a hook that returned false.
    if (!MySpecValueConvertFunction)
        return false;
    // A copy: the hook may replace itself.
    const TMySpecValueConvertFunction hook = MySpecValueConvertFunction;
    return hook(this, aDepParamItem, aWhich);
}

// Texts ---------------------------------------------------------------------------------------------------

bool TBaseParamItem::ParseUserNumber(const QString& aText, double& aValue) const
{
    // Never a number taken as infinity or cut to the item's type.
    TTypedNumberRules rules;
    // Integer and byte items narrow the rules to what their type can hold; float and string items
    // read with the default rules.
    if (FParamType == pvt_Integer)
        rules.HoldingInteger();
    else if (FParamType == pvt_Byte)
        rules.HoldingByte();
    Extended number = 0;
    // On failure aValue is left untouched, so a caller must test the result and not the number.
    if (ReadTypedNumber(aText, number, rules) != tne_None)
        return false;
    aValue = double(number);
    return true;
}

// Stores the display text for all kinds; for a string item this text is the value itself. Equal
// text ends the call without a notice, which is why the numeric AssignNewValue sends its own
// notice afterwards.
void TBaseParamItem::SetValueText(const QString& aText)
{
    if (aText == FValueInStr)
        return;
    FValueInStr = aText;
    if (FParamType == pvt_String && FValueInStrMaxLength != 0 && FValueInStr.size() > FValueInStrMaxLength) {
        FValueInStr.truncate(FValueInStrMaxLength);
        FValueInStrFromOut = FValueInStr;
        // The cut text is judged again before the notice goes out, since it may meet the limits
        // where the full text did not, or the other way round.
        CheckValueValidAndChanged();
    }
    FValueInStrFromOut = FValueInStr;
    DoValueChanged();
}

void TBaseParamItem::SetValueInStr(const QString& Value)
{
    if (FParamType == pvt_String) {
        SetValueText(Value);
        return;
    }
    // Text that does not read as a number leaves the item as it was, without an error.
    double number = 0;
    if (!ParseUserNumber(Value, number))
        return;
    // Kept after the write, because an assignment that passes through SetValueText sets this field
    // to the formatted text. The user then gets back what was typed, such as "1.50", and it is
    // kept only if the write succeeded.
    if (WriteValueAsDouble(number))
        FValueInStrFromOut = Value;
}

// Swaps the first dot for the user's decimal separator in a copy; with a comma "12.5" is returned
// as "12,5" and the stored text keeps its dot. String values are returned untouched.
QString TBaseParamItem::ValueInString() const
{
    if (FParamType == pvt_String)
        return FValueInStr;
    QString text = FValueInStrFromOut;
    const QChar separator = UserFormatSettings().DecimalSeparator;
    if (separator != QLatin1Char('.')) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            text[dot] = separator;
    }
    return text;
}

// Builds a FormatFloat mask from decimals D, leading zeros L and trailing zeros T, where '0'
// forces a digit and '#' shows one if present. D=3, L=2, T=1 gives "00." plus "0" plus "##", so
// "00.0##".
QString TBaseParamItem::BuildFloatFormatMask(Byte D, Byte L, Byte T)
{
    QString mask(L, QLatin1Char('0'));
    mask += QLatin1Char('.');
    // More forced zeros than decimals win over D: with D=2 and T=4 the value gets four decimals.
    // Testing this first also keeps D - T below from going negative.
    if (T > D) {
        mask += QString(T, QLatin1Char('0'));
    } else if (T > 0) {
        mask += QString(T, QLatin1Char('0'));
        mask += QString(D - T, QLatin1Char('#'));
    } else {
        // With no forced digit on either side the mask would start at the point; one zero is put
        // in front, so D=3 alone gives "0.###".
        if (D > 0 && mask == QLatin1String("."))
            mask.prepend(QLatin1Char('0'));
        mask += QString(D, QLatin1Char('#'));
    }
    // Reached with all three at zero. FormatFloatValue takes the empty mask as a request for plain
    // FloatToStr.
    if (mask == QLatin1String("."))
        mask.clear();
    return mask;
}

QString TBaseParamItem::FormatFloatValue(double aValue) const
{
    const QString mask = BuildFloatFormatMask(FValueDecimalNum, FValueLeadingZeroNum, FValueTrailingZeroNum);
    try {
        if (mask.isEmpty())
            return FloatToStr(aValue, UserFormatSettings());
        return FormatFloat(mask, aValue, UserFormatSettings());
    } catch (const Exception&) {
        // A failed conversion shows as "0" and is not passed on, so the text may then differ from
        // the number held.
        return QStringLiteral("0");
    }
}

QString TBaseParamItem::FormatIntegerValue(Integer aValue) const
{
    // Widened before negating, because the most negative Integer has no positive counterpart in
    // its own type.
    const long long magnitude = aValue < 0 ? -static_cast<long long>(aValue) : aValue;
    QString digits = QString::number(magnitude);
    // The sign is not counted in the padding: with four leading zeros -7 becomes "-0007". A number
    // with more digits, such as 12345, is not shortened.
    if (digits.size() < FValueLeadingZeroNum)
        digits.prepend(QString(FValueLeadingZeroNum - digits.size(), QLatin1Char('0')));
    return aValue < 0 ? QLatin1Char('-') + digits : digits;
}

// Units ---------------------------------------------------------------------------------------------------

bool TBaseParamItem::TableUnitText(Byte aCode, QString& aText) const
{
    // False without a converter, in which case SetValueUnitCode keeps the unit text it had.
    return FMyUnitCodeToUnitConverter && FMyUnitCodeToUnitConverter->GetUnitStrByUnitCode(aCode, aText);
}

// While the unit text follows the unit code, a text set directly is ignored. The restore methods
// can therefore call this and SetValueUnitCode in turn, and the code decides the text in that
// mode.
void TBaseParamItem::SetValueUnit(const QString& Value)
{
    if (FAutoValueUnitByValueUnitCodeOn || !StoreIfDiffers(FValueUnit, Value))
        return;
    NotifyLinksValueUnitChanged();
}

bool TBaseParamItem::UnitDependenceActive() const
{
    return FMyDependenceSettings && FMyDependenceSettings->UnitDependenceSettings()->IsActive();
}

void TBaseParamItem::SetValueUnitCode(Byte Value)
{
    // An unchanged code normally ends here. It goes on when the text follows the code and a unit
    // dependence is active, so that the text is looked up again and the observers are told.
    if (Value == FValueUnitCode && !(FAutoValueUnitByValueUnitCodeOn && UnitDependenceActive()))
        return;
    // The code first: whoever the converted value is told to sees it with its unit.
    const Byte previous = FValueUnitCode;
    FValueUnitCode = Value;
    bool converted = false;
    // Conversion needs both switches on. It can also be barred during an update, which lets a
    // caller set a value and its unit together without the value being converted.
    if (FAutoValueConvertOnByUnitCode && FAutoValueConvertEnabledByUnitCode
        && (!FDisabledAutoValueConvertAtUpdateInProgress || !UpdateInProgress()))
        converted = ConvertValueToUnitCode(previous, Value);
    if (FAutoValueUnitByValueUnitCodeOn) {
        // A code missing from the table leaves the previous unit text in place.
        QString text;
        if (TableUnitText(Value, text))
            FValueUnit = text;
    }
    NotifyLinksValueUnitChanged();
    // Checked once more after the notices, since limits are judged with the unit code and the
    // changed flag may compare it too.
    if (converted)
        CheckValueValidAndChanged();
}

// Reads the value as a double, converts it and writes it back. False covers string items, a
// missing converter, a refused conversion and a write that took nothing; in each of these the
// value stays as it was although the caller has already stored the new code.
bool TBaseParamItem::ConvertValueToUnitCode(Byte aFrom, Byte aTo)
{
    if (FParamType == pvt_String || !FMyValueConverter)
        return false;
    double value = 0;
    if (!ReadValueAsDouble(value))
        return false;
    double converted = value;
    if (!FMyValueConverter->ConvertValueByUnitCode(value, aFrom, aTo, converted, -1))
        return false;
    return WriteValueAsDouble(converted);
}

void TBaseParamItem::SetDefaultValueUnit(const QString& Value)
{
    if (StoreIfDiffers(FDefaultValueUnit, Value))
        Changed(false);
}

// Describes the default only; the current value and its unit are not converted. With the text
// following the code, the default unit text is looked up here as well.
void TBaseParamItem::SetDefaultValueUnitCode(Byte Value)
{
    if (!StoreIfDiffers(FDefaultValueCode, Value))
        return;
    if (FAutoValueUnitByValueUnitCodeOn && FMyUnitCodeToUnitConverter)
        FDefaultValueUnit = FMyUnitCodeToUnitConverter->GetUnitStrByUnitCode(Value);
    Changed(false);
}

void TBaseParamItem::SetSavedValueUnit(const QString& Value)
{
    if (StoreIfDiffers(FSavedValueUnit, Value))
        Changed(false);
}

void TBaseParamItem::SetSavedValueUnitCode(Byte Value)
{
    if (!StoreIfDiffers(FSavedValueUnitCode, Value))
        return;
    if (FAutoValueUnitByValueUnitCodeOn && FMyUnitCodeToUnitConverter)
        FSavedValueUnit = FMyUnitCodeToUnitConverter->GetUnitStrByUnitCode(Value);
    Changed(false);
}

void TBaseParamItem::SetValueUnitVisible(bool Value)
{
    StoreFlag(FVisibleValueUnit, Value);
}

// Value names ---------------------------------------------------------------------------------------------

void TBaseParamItem::SetValueNameListsTable(TValueNameLists* Value)
{
    // The contents are copied into the item's own table, so the caller keeps its object. Null and
    // the item's own table are ignored.
    if (Value && Value != FMyValueNameTable)
        FMyValueNameTable->Assign(Value);
}

void TBaseParamItem::SetSelectedValueNameListIndex(Integer Value)
{
    if (StoreIfDiffers(FMySelectedValueNameListIndexInTable, Value))
        Changed(false);
}

void TBaseParamItem::SetSelectedValueNameListGroupIndex(Integer Value)
{
    if (StoreIfDiffers(FMySelectedVNLGroupIndexInTable, Value))
        Changed(false);
}

TValueNameListsItem* TBaseParamItem::SelectedValueNameListsItem() const
{
    if (!FMyValueNameTable)
        return nullptr;
    // The group has to be selected before the index is used, because the index counts within that
    // group. This moves the selection inside the table even though the method is const.
    FMyValueNameTable->SetSelectedGroupID(FMySelectedVNLGroupIndexInTable);
    return FMyValueNameTable->SelectedGroupListsItems()->GetItem(FMySelectedValueNameListIndexInTable);
}

TValueNameList* TBaseParamItem::SelectedValueNameList() const
{
    TValueNameListsItem* entry = SelectedValueNameListsItem();
    return entry ? entry->ValueNameList() : nullptr;
}

QString TBaseParamItem::GetNameFromSelectedVNListByValue(Integer aValue) const
{
    TValueNameList* list = SelectedValueNameList();
    TValueNameListItem* entry = list ? list->GetItemByValue(aValue) : nullptr;
    return entry ? entry->Caption() : QString();
}

// Returns 0 when no list is selected or the value has no entry, which cannot be told from an entry
// whose code is 0.
Word TBaseParamItem::GetCodeFromSelectedVNListByValue(Integer aValue) const
{
    TValueNameList* list = SelectedValueNameList();
    TValueNameListItem* entry = list ? list->GetItemByValue(aValue) : nullptr;
    return entry ? static_cast<Word>(entry->Code()) : 0;
}

QString TBaseParamItem::GetNameFromSelectedVNListBySelfValue() const
{
    if (FParamType == pvt_String)
        return QString();
    // The cast is there because GetValueTruncated takes a non-const item. String items were turned
    // away above and have no name by number.
    return GetNameFromSelectedVNListByValue(GetValueTruncated(const_cast<TBaseParamItem*>(this)));
}

Word TBaseParamItem::GetCodeFromSelectedVNListBySelfValue() const
{
    if (FParamType == pvt_String)
        return 0;
    return GetCodeFromSelectedVNListByValue(GetValueTruncated(const_cast<TBaseParamItem*>(this)));
}

// Restore points ------------------------------------------------------------------------------------------

void TBaseParamItem::SetValueToSavedWithUnit()
{
    // One update around value, unit text and code, so observers of OnChanged do not see a
    // half-restored item. It also makes FDisabledAutoValueConvertAtUpdateInProgress apply, which
    // keeps the restored code from converting the value just restored.
    InUpdate(this, [this] {
        SetValueToSaved();
        SetValueUnit(FSavedValueUnit);
        SetValueUnitCode(FSavedValueUnitCode);
        CheckValueValidAndChanged();
    });
}

void TBaseParamItem::SetValueToDefaultWithUnit()
{
    InUpdate(this, [this] {
        SetValueToDefault();
        SetValueUnit(FDefaultValueUnit);
        SetValueUnitCode(FDefaultValueCode);
        CheckValueValidAndChanged();
    });
}

// Goes the other way from SetValueToSavedWithUnit: the current value and unit become the saved
// ones.
void TBaseParamItem::SetValueOkSavedWithUnit()
{
    InUpdate(this, [this] {
        SetValueOkSaved();
        SetSavedValueUnit(GetValueUnit());
        SetSavedValueUnitCode(FValueUnitCode);
        // Needed after the unit code is saved: the changed flag of numeric items compares unit
        // codes when conversion by code is on, and SetSavedValueUnitCode does not recompute it.
        CheckValueValidAndChanged();
    });
}

// Does nothing while the device parameter is itself changing its value. If no limit offers an
// acceptable value, the item falls back to its saved value and unit.
void TBaseParamItem::SetValueToFirstLimitOkValueWithUnit()
{
    if (FRealParamItem && FRealParamItem->ValueChangeingProgress())
        return;
    InUpdate(this, [this] {
        if (SetValueToFirstLimitOkValue())
            CheckValueValidAndChanged();
        else
            SetValueToSavedWithUnit();
    });
}

// Dependences ---------------------------------------------------------------------------------------------

void TBaseParamItem::ReBuildDepencenceSettings()
{
    // Dependences are stored by parameter id and resolved to items through the collection, so an
    // item outside a TParameterItemsPHV3 keeps its settings unresolved.
    auto* items = dynamic_cast<TParameterItemsPHV3*>(Collection());
    // Each source change reports back here; one pass resolves all ten.
    if (!items || !FMyDependenceSettings || FRebuildingDependences)
        return;
    FRebuildingDependences = true;
    try {
        for (int i = 0; i < TBaseParamItemDependenceSettings::SettingsCount; ++i) {
            TBaseDependenceSettings* setting = FMyDependenceSettings->Settings(i);
            setting->SetDependenceParamItem(items->GetItemByParamID(setting->DependenceParamItemID()));
        }
    } catch (...) {
        // Reset on an exception as well; left set, it would block every later rebuild of this
        // item.
        FRebuildingDependences = false;
        throw;
    }
    FRebuildingDependences = false;
}

void TBaseParamItem::RefreshDependenceParamsValues()
{
    if (FMyDependenceSettings)
        FMyDependenceSettings->RefreshAllDependences();
}

// Number 7, segment B, caption Gain and id 12 give "P07_B_Gain (PID=12)". The number is padded to
// two digits but not cut, so 123 gives "P123". The letter is counted from pst_SegmentedA, which
// needs the four segment constants to be consecutive.
QString TBaseParamItem::GetDisplayName() const
{
    if (FParamNumberID < 0)
        return QString();
    const QString number = QStringLiteral("P%1").arg(FParamNumberID, 2, 10, QLatin1Char('0'));
    if (FParamSegmentTypeID >= pst_SegmentedA && FParamSegmentTypeID <= pst_SegmentedD) {
        const QChar letter(QLatin1Char('A' + (FParamSegmentTypeID - pst_SegmentedA)));
        return QStringLiteral("%1_%2_%3 (PID=%4)").arg(number).arg(letter).arg(FCaption).arg(FParamID);
    }
    return QStringLiteral("%1_%2 (PID=%3)").arg(number, FCaption).arg(FParamID);
}

// Writes the fields of the destination directly, so its setters neither convert units, refuse
// values nor notify one by one. The observers, the device parameter link and the special convert
// hook stay those of the destination. A destination of another class is left to TBaseItem.
void TBaseParamItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseParamItem*>(Dest);
    if (!dest) {
        TBaseItem::AssignTo(Dest);
        return;
    }
    InUpdate(dest, [&] {
        dest->FParamID = FParamID;
        dest->FParamType = FParamType;
        dest->FParamNumberID = FParamNumberID;
        dest->FParamSegmentTypeID = FParamSegmentTypeID;
        dest->FRealParamTypeValue = FRealParamTypeValue;
        dest->FParamGroup = FParamGroup;
        dest->FCaption = FCaption;
        dest->FEnabled = FEnabled;
        dest->FUsed = FUsed;
        dest->FChecked = FChecked;
        dest->FUplDwlChecked = FUplDwlChecked;
        dest->FSecurityLevel = FSecurityLevel;
        dest->FAttribute = FAttribute;
        dest->FDisabledWrongValueAssigment = FDisabledWrongValueAssigment;
        dest->FAutoValueConvertOnByUnitCode = FAutoValueConvertOnByUnitCode;
        dest->FAutoValueConvertEnabledByUnitCode = FAutoValueConvertEnabledByUnitCode;
        dest->FDisabledAutoValueConvertAtUpdateInProgress = FDisabledAutoValueConvertAtUpdateInProgress;
        dest->FValueInStrMaxLength = FValueInStrMaxLength;
        dest->FValueInStr = FValueInStr;
        dest->FValueInStrFromOut = FValueInStrFromOut;
        dest->FValueUnit = GetValueUnit();
        dest->FValueUnitCode = FValueUnitCode;
        dest->FDefaultValueUnit = FDefaultValueUnit;
        dest->FDefaultValueCode = FDefaultValueCode;
        dest->FSavedValueUnit = FSavedValueUnit;
        dest->FSavedValueUnitCode = FSavedValueUnitCode;
        dest->FVisibleValueUnit = FVisibleValueUnit;
        dest->FValueDecimalNum = FValueDecimalNum;
        dest->FValueLeadingZeroNum = FValueLeadingZeroNum;
        dest->FValueTrailingZeroNum = FValueTrailingZeroNum;
        dest->FValueChangedAtLastAssignment = FValueChangedAtLastAssignment;
        dest->FExcludedOnLastChangedTime = FExcludedOnLastChangedTime;
        dest->FSelected = FSelected;
        dest->FMyDependenceSettings->Assign(FMyDependenceSettings);
        dest->FMyValueNameTable->Assign(FMyValueNameTable);
        // Value limits may be missing on either side, as they are first created in InitValues; the
        // destination then keeps what it has.
        if (dest->FMyValueLimitsList && FMyValueLimitsList)
            dest->FMyValueLimitsList->Assign(FMyValueLimitsList);
        if (dest->FMyVersionLimitsList && FMyVersionLimitsList)
            dest->FMyVersionLimitsList->Assign(FMyVersionLimitsList);
        dest->FMySelectedValueNameListIndexInTable = FMySelectedValueNameListIndexInTable;
        dest->FMySelectedVNLGroupIndexInTable = FMySelectedVNLGroupIndexInTable;
        dest->FVisualGroupTag = FVisualGroupTag;
        dest->FValueValid = FValueValid;
        dest->FChanged = FChanged;
        dest->FValueInsecure = FValueInsecure;
        dest->FMyUnitCodeToUnitConverter = FMyUnitCodeToUnitConverter;
        dest->FMyValueConverter = FMyValueConverter;
        dest->FAutoValueUnitByValueUnitCodeOn = FAutoValueUnitByValueUnitCodeOn;
        dest->FValueInDateTimeModeOn = FValueInDateTimeModeOn;
        TBaseItem::AssignTo(dest);
    });
    // A copy carries the stamps of what it copies, not the time it was made.
    dest->SetLastChangedTimeStamp(LastChangedTimeStamp());
    dest->SetLastValueChangedTimeStamp(LastValueChangedTimeStamp());
    RefreshDependenceParamsValues();
}

// ---------------------------------------------------------------------------------------------------------
// The numeric kinds

template <class T, class TLimits>
void TNumParamItemT<T, TLimits>::InitValues()
{
    // The base call creates and empties the limits, so the default ones are filled in after it.
    // The text also comes after it, because formatting uses the digit counts the base has just
    // set.
    FValue = T{};
    TBaseParamItem::InitValues();
    FillDefaultValueLimits();
    FDefaultValue = FSavedValue = FLastValue = FValue;
    FValueInStr = FormatValue(FValue);
    FValueInStrFromOut = FValueInStr;
}

template <class T, class TLimits>
void TNumParamItemT<T, TLimits>::SetDefaultValue(T Value)
{
    if (StoreIfDiffers(FDefaultValue, Value))
        Changed(false);
}

// The check runs first so that the changed flag already reflects the new saved value when Changed
// tells the observers.
template <class T, class TLimits>
void TNumParamItemT<T, TLimits>::SetSavedValue(T Value)
{
    if (!StoreIfDiffers(FSavedValue, Value))
        return;
    CheckValueValidAndChanged();
    Changed(false);
}

template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::IsNewValueInLimits(T aValue) const
{
    // No list means that every value is accepted. The current unit code is passed along because
    // the limits are judged with it.
    return !FMyValueLimitsList || ValueLimits()->IsValueInLimits(FValueUnitCode, aValue);
}

// False means either that the value is the one already held or that it was refused, so it is not
// an error by itself. A refused value leaves value, text and flags as they were.
template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::AssignNewValue(T aValue)
{
    if (aValue == FValue)
        return false;
    if (FDisabledWrongValueAssigment && !IsNewValueInLimits(aValue))
        return false;
    FLastValue = FValue;
    FValue = aValue;
    FValueChangedAtLastAssignment = !(FLastValue == FValue);
    SetValueText(FormatValue(FValue));
    CheckValueValidAndChanged();
    // Sent even though SetValueText may have sent one. With three decimals 1.0001 and 1.0002 both
    // show as 1, so the text stays equal and this is the only notice. It also reaches the
    // observers after validity has been recomputed.
    DoValueChanged();
    return true;
}

// The item counts as changed if its value differs from the saved one or, with conversion by unit
// code on, if the unit codes differ. A value of 5 saved with code 1 and now held with code 2 is
// therefore changed.
template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::CheckValueValidAndChanged()
{
    const bool valid = IsNewValueInLimits(FValue);
    SetValueValid(valid);
    StoreChangedFlag(!(FValue == FSavedValue)
                     || (FAutoValueConvertOnByUnitCode && FAutoValueConvertEnabledByUnitCode
                         && FSavedValueUnitCode != FValueUnitCode));
    return valid;
}

template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::ReadValueAsDouble(double& aValue) const
{
    aValue = static_cast<double>(FValue);
    return true;
}

template <class T, class TLimits>
void TNumParamItemT<T, TLimits>::SetValueOkSaved()
{
    InUpdate(this, [this] {
        SetSavedValue(FValue);
        // Repeated because SetSavedValue returns early when the saved value is already equal, and
        // the flags would otherwise not be recomputed.
        CheckValueValidAndChanged();
    });
}

// True says that a limit offered a value. The unit text is read before the update and put back
// with the unit code after the assignment, and validity is then judged for the whole set.
template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::SetValueToFirstLimitOkValue()
{
    if (!FMyValueLimitsList)
        return false;
    double ok = 0;
    Byte unitCode = FValueUnitCode;
    if (!FMyValueLimitsList->GetFirstLimitInOkValue(ok, unitCode))
        return false;
    const QString unit = GetValueUnit();
    InUpdate(this, [&] {
        AssignNewValue(FromDouble(ok));
        SetValueUnit(unit);
        SetValueUnitCode(unitCode);
        CheckValueValidAndChanged();
    });
    return true;
}

// The number is first brought to the item's own type, so the limits judge what would really be
// stored.
template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::NewValueIsPossibleAssignIn(double aValue) const
{
    return IsNewValueInLimits(FromDouble(aValue));
}

template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::NewValueIsPossibleAssignIn(Integer aValue) const
{
    return IsNewValueInLimits(FromDouble(static_cast<double>(aValue)));
}

template <class T, class TLimits>
bool TNumParamItemT<T, TLimits>::NewValueIsPossibleAssignIn(const QString& aValue) const
{
    // Nothing is assigned here; text that cannot be read counts as not possible. Integer and byte
    // items use rules of their own instead of ParseUserNumber, held to the range of their type.
    double number = 0;
    if (FParamType == pvt_Float) {
        if (!ParseUserNumber(aValue, number))
            return false;
    } else {
        TTypedNumberRules rules{true, false};
        if (FParamType == pvt_Byte)
            rules.HoldingByte();
        else
            rules.HoldingInteger();
        Extended whole = 0;
        if (ReadTypedNumber(aValue, whole, rules) != tne_None)
            return false;
        number = static_cast<double>(whole);
    }
    return NewValueIsPossibleAssignIn(number);
}

template <class T, class TLimits>
void TNumParamItemT<T, TLimits>::SetDefaultValueInStrImpl(const QString& Value)
{
    double number = 0;
    // Text equal to the present one is dropped before parsing. Writing back what was read
    // therefore cannot replace a value that has more digits than its text shows.
    if (Value != GetDefaultValueInStr() && ParseUserNumber(Value, number))
        SetDefaultValue(FromDouble(number));
}

template <class T, class TLimits>
void TNumParamItemT<T, TLimits>::SetSavedValueInStrImpl(const QString& Value)
{
    double number = 0;
    if (Value != GetSavedValueInStr() && ParseUserNumber(Value, number))
        SetSavedValue(FromDouble(number));
}

template <class T, class TLimits>
void TNumParamItemT<T, TLimits>::AssignTo(TPersistent* Dest)
{
    // The numbers are copied only between items of the same kind, and before the base copies text
    // and flags, so that number and text agree when the base ends its update. The last value
    // becomes the current one, as the copy has no earlier value.
    if (auto* dest = dynamic_cast<TNumParamItemT*>(Dest); dest && dest->FParamType == FParamType) {
        dest->FValue = FValue;
        dest->FDefaultValue = FDefaultValue;
        dest->FSavedValue = FSavedValue;
        dest->FLastValue = FValue;
    }
    TBaseParamItem::AssignTo(Dest);
}

// The member bodies live in this source file, so other sources can link only against the kinds
// instantiated here. A further number type needs its own line.
template class TNumParamItemT<double, TFloatParamMaxMinEqLimitItems>;
template class TNumParamItemT<Integer, TIntegerParamMaxMinEqLimitItems>;
template class TNumParamItemT<Byte, TByteParamMaxMinEqLimitItems>;

void TIntegerParamItem::InitValues()
{
    TNumParamItemT::InitValues();
    // Whole numbers are shown with four digits and no decimals.
    FValueLeadingZeroNum = 4;
    FValueTrailingZeroNum = 0;
    FValueDecimalNum = 0;
    // Formatted again because the base call wrote the text with the general digit settings; zero
    // now reads "0000".
    FValueInStr = FormatValue(FValue);
    FValueInStrFromOut = FValueInStr;
}

// Drops the fraction towards zero and keeps the lowest eight bits: 300.7 becomes 300, which is
// 0x12C, and gives 44, while -1 gives 255. Infinite, NaN and very large numbers give 0, because
// casting them to long long would be undefined.
Byte TByteParamItem::LowByteOfTruncated(double aValue)
{
    if (!std::isfinite(aValue) || std::fabs(aValue) >= 9.2e18)
        return 0;
    return static_cast<Byte>(static_cast<long long>(std::trunc(aValue)) & 0xFF);
}

bool TByteParamItem::CheckValueValidAndChanged()
{
    if (FMyValueLimitsList)
        return TNumParamItemT::CheckValueValidAndChanged();
    // Without limits a segment holds one decimal digit.
    const bool segment = FParamSegmentTypeID >= pst_SegmentedA && FParamSegmentTypeID <= pst_SegmentedD;
    // A segment with 10 is invalid, while an unsegmented byte without limits accepts its full
    // range of 0 to 255.
    const bool valid = !segment || FValue <= 9;
    SetValueValid(valid);
    StoreChangedFlag(FValue != FSavedValue
                     || (FAutoValueConvertOnByUnitCode && FAutoValueConvertEnabledByUnitCode
                         && FSavedValueUnitCode != FValueUnitCode));
    return valid;
}

// ---------------------------------------------------------------------------------------------------------
// TStringParamItem

TStringParamItem::TStringParamItem(TCollection* Collection, Integer aParamID)
    : TBaseParamItem(Collection, aParamID, pvt_String)
{
    FRealParamTypeValue = ptype_String;
}

void TStringParamItem::InitValues()
{
    TBaseParamItem::InitValues();
    FillDefaultValueLimits();
    FValueInStr.clear();
    FDefaultValue.clear();
    FSavedValue.clear();
    FLastValue.clear();
}

void TStringParamItem::SetDefaultValue(const QString& Value)
{
    if (StoreIfDiffers(FDefaultValue, Value))
        Changed(false);
}

void TStringParamItem::SetSavedValue(const QString& Value)
{
    if (!StoreIfDiffers(FSavedValue, Value))
        return;
    CheckValueValidAndChanged();
    Changed(false);
}

bool TStringParamItem::IsNewValueInLimits(const QString& aValue) const
{
    return !FMyValueLimitsList || ValueLimits()->IsValueInLimits(aValue);
}

// SetValueText already sends the value notice, since for a string the text is the value and is
// known to differ here; no second notice follows as it does in the numeric kinds. The text stored
// may be shorter than aValue if a maximum length is set.
bool TStringParamItem::AssignNewValue(const QString& aValue)
{
    if (aValue == FValueInStr)
        return false;
    if (FDisabledWrongValueAssigment && !IsNewValueInLimits(aValue))
        return false;
    FLastValue = FValueInStr;
    FValueChangedAtLastAssignment = true;
    SetValueText(aValue);
    CheckValueValidAndChanged();
    return true;
}

// Filters typed text instead of rejecting it. With no check switched on the text is assigned
// whole. False comes back only when wrong values are barred and the full text fails the limits.
bool TStringParamItem::SetValueWithCheck(const QString& aValue)
{
    if (aValue == FValueInStr)
        return true;
    if (FDisabledWrongValueAssigment && !IsNewValueInLimits(aValue))
        return false;
    if (!FMyValueLimitsList || !FMyValueLimitsList->IsAnyCheckOn()) {
        AssignNewValue(aValue);
        return true;
    }
    QString kept;
    // Each character is judged on its own and dropped if it fails. If the limits accept digits
    // only, "1a2" becomes "12"; if none passes, the empty string is assigned.
    for (const QChar c : aValue)
        if (IsNewValueInLimits(QString(c)))
            kept += c;
    AssignNewValue(kept);
    return true;
}

bool TStringParamItem::CheckValueValidAndChanged()
{
    const bool valid = IsNewValueInLimits(FValueInStr);
    SetValueValid(valid);
    // Unlike the numeric kinds, a unit code that differs from the saved one does not mark a string
    // as changed.
    StoreChangedFlag(FValueInStr != FSavedValue);
    return valid;
}

bool TStringParamItem::ReadValueAsDouble(double& aValue) const
{
    return ParseUserNumber(FValueInStr, aValue);
}

// The number is stored as formatted text, so digits beyond the item's decimals are lost. False
// also results when that text equals the one already held.
bool TStringParamItem::WriteValueAsDouble(double aValue)
{
    if (!AssignNewValue(FormatFloatValue(aValue)))
        return false;
    CheckValueValidAndChanged();
    return true;
}

void TStringParamItem::SetValueOkSaved()
{
    InUpdate(this, [this] {
        SetSavedValue(FValueInStr);
        CheckValueValidAndChanged();
    });
}

// String limits supply just a text, so the unit text and code read before the update are put back
// unchanged.
bool TStringParamItem::SetValueToFirstLimitOkValue()
{
    QString ok;
    if (!FMyValueLimitsList || !ValueLimits()->GetFirstLimitInOkValue(ok))
        return false;
    const QString unit = GetValueUnit();
    const Byte unitCode = FValueUnitCode;
    InUpdate(this, [&] {
        AssignNewValue(ok);
        SetValueUnit(unit);
        SetValueUnitCode(unitCode);
        CheckValueValidAndChanged();
    });
    return true;
}

bool TStringParamItem::NewValueIsPossibleAssignIn(double aValue) const
{
    // String limits work on text, so the number is turned into text before it is judged.
    return IsNewValueInLimits(FloatToStr(aValue, UserFormatSettings()));
}

bool TStringParamItem::NewValueIsPossibleAssignIn(Integer aValue) const
{
    return IsNewValueInLimits(QString::number(aValue));
}

bool TStringParamItem::NewValueIsPossibleAssignIn(const QString& aValue) const
{
    return IsNewValueInLimits(aValue);
}

void TStringParamItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TStringParamItem*>(Dest)) {
        dest->FDefaultValue = FDefaultValue;
        dest->FSavedValue = FSavedValue;
        // Lets the destination's observers hear of the new text. The base AssignTo below then
        // writes the text field directly, whether or not this assignment was taken.
        dest->AssignNewValue(FValueInStr);
        dest->FLastValue = FValueInStr;
    }
    TBaseParamItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------

TBaseParamItem* CreateParamItemByValueType(TParamValueType aType, TCollection* aCollection, Integer aParamID)
{
    switch (aType) {
    case pvt_Float: return Create<TFloatParamItem>(aCollection, aParamID);
    case pvt_Integer: return Create<TIntegerParamItem>(aCollection, aParamID);
    case pvt_Byte: return Create<TByteParamItem>(aCollection, aParamID);
    case pvt_String: return Create<TStringParamItem>(aCollection, aParamID);
    }
    // Reached for a value outside the enumerators above, so a caller that converts raw numbers to
    // the type must test for null.
    return nullptr;
}

TBaseParamItem* CreateParamItemByRType(TRParamType aType, TCollection* aCollection, Integer aParamID)
{
    switch (aType) {
    case ptype_Float: return Create<TFloatParamItem>(aCollection, aParamID);
    case ptype_Integer: return Create<TIntegerParamItem>(aCollection, aParamID);
    case ptype_String: return Create<TStringParamItem>(aCollection, aParamID);
    // The segmented types share the byte item, as each segment is held as a byte of its own.
    case ptype_Byte:
    case ptype_Segmented:
    case ptype_Segmented_DC_BA:
    case ptype_Segmented_D_C_BA: return Create<TByteParamItem>(aCollection, aParamID);
    }
    return nullptr;
}
