/*
 * Keeps two copies of sixteen sweep settings, the device's in FDev and the user's in an owned
 * object, and tells which of them differ. Single values enter both copies through the same Set,
 * which converts a number to the type of its field, so the copies can be compared exactly. A user
 * edit that differs from FDev shows up as a bit in the changed list, and copying a setting in
 * either direction removes the difference. The loops run over the enum's numbers, so the enum's
 * order, the control index table and the bit positions belong together.
 */
#include "drivers/SweepControlDSHolder.h"

#include "platform/DateUtils.h"

#include <cmath>

namespace {

// Entry n is the control index of the setting with enum number n, so a new enum order needs the
// same change here: tUSwC_Frequency is 0 and gives 3, tUSwC_ShortFixGain is 15 and gives 136. The
// entries must stay distinct, because the reverse lookup stops at the first match.
constexpr std::array<Byte, UserSweepSettingCount> ControlIndexes = {3,   7,   0,   1,   2,   4,   5,   6,
                                                                     8,   128, 129, 130, 132, 133, 134, 136};

// Clamps before converting to an unsigned type, because casting a double outside the range of T is
// undefined in C++. For Byte, 12.9 gives 12, 300 gives 255 and -3 gives 0.
template <class T>
T Truncated(double aValue)
{
    // Written as a negated comparison so that NaN, for which >= is false, also ends up as 0.
    if (!(aValue >= 0))
        return T(0);
    // T(~T(0)) is the largest value of an unsigned T, 255 for Byte. A 32-bit maximum is still
    // exact in a double, so the comparison below suffers no rounding.
    const double limit = double(T(~T(0)));
    return aValue >= limit ? T(~T(0)) : T(aValue);
}

} // namespace

Byte SweepControlIndexOf(TUSwChangedType aType)
{
    // A number past the table gives 255, which is not an entry of the table, so
    // SweepSettingOfControlIndex would reject it.
    return aType < UserSweepSettingCount ? ControlIndexes[aType] : Byte(255);
}

bool SweepSettingOfControlIndex(Byte aControlIndex, TUSwChangedType& aType)
{
    // On a miss aType keeps what the caller had in it, so the result must be tested first. Index
    // 132 is found at position 12, tUSwC_ShortDrivePulseCount, while 131 is not found.
    for (int i = 0; i < UserSweepSettingCount; ++i) {
        if (ControlIndexes[size_t(i)] == aControlIndex) {
            aType = TUSwChangedType(i);
            return true;
        }
    }
    return false;
}

double TSweepUserValues::Get(TUSwChangedType aType) const
{
    // The integer fields fit a double exactly, so comparing two Get results is as exact as
    // comparing the fields. A number outside the enum ends at the 0 below.
    switch (aType) {
    case tUSwC_Frequency: return FrequencyInHz;
    case tUSC_AverageNumber: return AverageNumber;
    case tUSwC_LongSweepLengthInMSec: return LongSweepLengthInMSec;
    case tUSwC_LongWindowPosInSampleCount: return LongWindowPosInSampleCount;
    case tUSwC_LongEOSweepDampingInUSec: return EOLongSweepDampingInUSec;
    case tUSwC_LongDrivePulseCount: return LongDrivePulseCount;
    case tUSwC_LongDeplPulseCount: return LongDeplPulseCount;
    case tUSwC_LongSweepEnergyInPercent: return LongSweepEnergyInPercent;
    case tUSwC_LongFixGain: return LongFixGain;
    case tUSwC_ShortSweepLengthInMSec: return ShortSweepLengthInMSec;
    case tUSwC_ShortWindowPosInSampleCount: return ShortWindowPosInSampleCount;
    case tUSwC_ShortEOSweepDampingInUSec: return EOShortSweepDampingInUSec;
    case tUSwC_ShortDrivePulseCount: return ShortDrivePulseCount;
    case tUSwC_ShortDeplPulseCount: return ShortDeplPulseCount;
    case tUSwC_ShortSweepEnergyInPercent: return ShortSweepEnergyInPercent;
    case tUSwC_ShortFixGain: return ShortFixGain;
    }
    return 0;
}

void TSweepUserValues::Set(TUSwChangedType aType, double aValue)
{
    // Integer fields are truncated and clamped; double fields take the value unchanged, even a
    // negative one. A new setting needs a case both here and in Get, or it would be dropped here
    // and read as 0 there.
    switch (aType) {
    case tUSwC_Frequency: FrequencyInHz = Truncated<Cardinal>(aValue); break;
    case tUSC_AverageNumber: AverageNumber = Truncated<Byte>(aValue); break;
    case tUSwC_LongSweepLengthInMSec: LongSweepLengthInMSec = aValue; break;
    case tUSwC_LongWindowPosInSampleCount: LongWindowPosInSampleCount = Truncated<Cardinal>(aValue); break;
    case tUSwC_LongEOSweepDampingInUSec: EOLongSweepDampingInUSec = aValue; break;
    case tUSwC_LongDrivePulseCount: LongDrivePulseCount = Truncated<Byte>(aValue); break;
    case tUSwC_LongDeplPulseCount: LongDeplPulseCount = Truncated<Byte>(aValue); break;
    case tUSwC_LongSweepEnergyInPercent: LongSweepEnergyInPercent = Truncated<Byte>(aValue); break;
    case tUSwC_LongFixGain: LongFixGain = Truncated<Byte>(aValue); break;
    case tUSwC_ShortSweepLengthInMSec: ShortSweepLengthInMSec = aValue; break;
    case tUSwC_ShortWindowPosInSampleCount: ShortWindowPosInSampleCount = Truncated<Cardinal>(aValue); break;
    case tUSwC_ShortEOSweepDampingInUSec: EOShortSweepDampingInUSec = aValue; break;
    case tUSwC_ShortDrivePulseCount: ShortDrivePulseCount = Truncated<Byte>(aValue); break;
    case tUSwC_ShortDeplPulseCount: ShortDeplPulseCount = Truncated<Byte>(aValue); break;
    case tUSwC_ShortSweepEnergyInPercent: ShortSweepEnergyInPercent = Truncated<Byte>(aValue); break;
    case tUSwC_ShortFixGain: ShortFixGain = Truncated<Byte>(aValue); break;
    }
}

Cardinal TSweepUserValues::WireValue(TUSwChangedType aType) const
{
    // A sweep length of 12.7 becomes 12 and a negative one 0; the integer fields pass unchanged.
    return Truncated<Cardinal>(Get(aType));
}

// ---------------------------------------------------------------------------------------------------------

void TUserSweepControlDataSettings::Init()
{
    // The fields are written directly, so this reset does not call Changed.
    FEditModeEnabled = false;
    FValues = {};
}

void TUserSweepControlDataSettings::SetValue(TUSwChangedType aType, double aValue)
{
    // The value is tried on a copy and compared after conversion, so input that truncates to the
    // stored number does not notify: with LongFixGain at 7, setting 7.9 gives 7 again and returns.
    TSweepUserValues values = FValues;
    values.Set(aType, aValue);
    if (values.Get(aType) == FValues.Get(aType))
        return;
    FValues = values;
    Changed();
}

void TUserSweepControlDataSettings::AssignTo(TPersistent* Dest)
{
    // A null or differently typed Dest gives a null target and is left to the base class.
    auto* target = dynamic_cast<TUserSweepControlDataSettings*>(Dest);
    if (!target) {
        TBasePropertyHolderToSubCommandEngine::AssignTo(Dest);
        return;
    }
    target->FEditModeEnabled = FEditModeEnabled;
    target->FValues = FValues;
    // Unlike SetValue, this notifies even when the values were equal, and only once both fields
    // are in place.
    target->Changed();
}

// ---------------------------------------------------------------------------------------------------------

TSweepControlDataSettingsHolder::TSweepControlDataSettingsHolder(TComponent* AOwner)
    : TBasePropertyHolderToSubCommandEngine(AOwner)
{
    FUserSettings = CreateOwned<TUserSweepControlDataSettings>(nullptr);
    // The handler does nothing, so user edits do not reach the holder's Changed through this
    // callback.
    FUserSettings->OnChanged = [](TObject*) {};
}

TSweepControlDataSettingsHolder::~TSweepControlDataSettingsHolder() = default;

void TSweepControlDataSettingsHolder::AfterConstruction()
{
    TBasePropertyHolderToSubCommandEngine::AfterConstruction();
}

void TSweepControlDataSettingsHolder::Init()
{
    FErrorAndStatusBits = {};
    FSensorIndex = 0;
    FDev = {};
    FLongWindowPosInDistance = 0;
    FLongWindowDistanceUnitCode = 0;
    FLongWindowPosDistanceValueValid = false;
    FShortWindowPosInDistance = 0;
    FShortWindowDistanceUnitCode = 0;
    FShortWindowPosDistanceValueValid = false;
    FLongSamplingOffsetInUSec = 0;
    FShortSamplingOffsetInUSec = 0;
    FUplDwlChecked = true;
    // The test covers a call made while the owned object does not exist.
    if (FUserSettings) {
        FUserSettings->SetEditModeEnabled(false);
        FUserSettings->BeginUpdate();
        for (int i = 0; i < UserSweepSettingCount; ++i)
            FUserSettings->SetValue(TUSwChangedType(i), 0);
        FUserSettings->EndUpdate();
    }
}

void TSweepControlDataSettingsHolder::DoEndUpdate()
{
    // The base runs first, so whatever it calls still reads the time of the previous update.
    TBasePropertyHolderToSubCommandEngine::DoEndUpdate();
    FLastUpdateTime = Now();
}

void TSweepControlDataSettingsHolder::SetErrorAndStatusBits(const THART_ERRSTAT& Value)
{
    // As in the plain setters below, Store ignores an equal value and calls Changed for a
    // differing one.
    Store(FErrorAndStatusBits, Value);
}
void TSweepControlDataSettingsHolder::SetSensorIndex(Byte Value)
{
    Store(FSensorIndex, Value);
}

void TSweepControlDataSettingsHolder::SetDevValue(TUSwChangedType aType, double aValue)
{
    // Compared after conversion, as for the user settings: an average number of 16.4 arriving over
    // a stored 16 changes nothing.
    TSweepUserValues values = FDev;
    values.Set(aType, aValue);
    if (values.Get(aType) == FDev.Get(aType))
        return;
    FDev = values;
    Changed();
}

void TSweepControlDataSettingsHolder::SetLongWindowPosInDistance(double Value)
{
    Store(FLongWindowPosInDistance, Value);
}
// Distance, unit code and valid flag are stored by separate calls and not checked against each
// other; the caller keeps the three consistent.
void TSweepControlDataSettingsHolder::SetLongWindowDistanceUnitCode(Byte Value)
{
    Store(FLongWindowDistanceUnitCode, Value);
}
void TSweepControlDataSettingsHolder::SetLongWindowPosDistanceValueValid(bool Value)
{
    Store(FLongWindowPosDistanceValueValid, Value);
}
void TSweepControlDataSettingsHolder::SetShortWindowPosInDistance(double Value)
{
    Store(FShortWindowPosInDistance, Value);
}
void TSweepControlDataSettingsHolder::SetShortWindowDistanceUnitCode(Byte Value)
{
    Store(FShortWindowDistanceUnitCode, Value);
}
void TSweepControlDataSettingsHolder::SetShortWindowPosDistanceValueValid(bool Value)
{
    Store(FShortWindowPosDistanceValueValid, Value);
}
void TSweepControlDataSettingsHolder::SetLongSamplingOffsetInUSec(double Value)
{
    Store(FLongSamplingOffsetInUSec, Value);
}
void TSweepControlDataSettingsHolder::SetShortSamplingOffsetInUSec(double Value)
{
    Store(FShortSamplingOffsetInUSec, Value);
}
void TSweepControlDataSettingsHolder::SetUplDwlChecked(bool Value)
{
    Store(FUplDwlChecked, Value);
}

void TSweepControlDataSettingsHolder::SetUserSweepControlSettings(TUserSweepControlDataSettings* Value)
{
    // Null and the holder's own object are ignored. Otherwise the contents are copied, so a
    // pointer from UserSweepControlSettings still refers to the same object.
    if (Value && Value != FUserSettings.get())
        FUserSettings->Assign(Value);
}

bool TSweepControlDataSettingsHolder::IsThisUserSettingsChanged(TUSwChangedType aUserSettingsID) const
{
    // Stored values are compared, not wire values: sweep lengths of 2.5 and 2.0 count as different
    // although WireValue gives 2 for both.
    return FUserSettings->Value(aUserSettingsID) != FDev.Get(aUserSettingsID);
}

TUSwChangedTypes TSweepControlDataSettingsHolder::GetChangedUserSettingsList() const
{
    // Sixteen settings fill the 16 bits of a Word, so one more would need a wider type. If only
    // frequency (0) and long fix gain (8) differ, the result is 1 + 256 = 257.
    TUSwChangedTypes changed = 0;
    for (int i = 0; i < UserSweepSettingCount; ++i)
        if (IsThisUserSettingsChanged(TUSwChangedType(i)))
            changed |= USwBit(TUSwChangedType(i));
    return changed;
}

void TSweepControlDataSettingsHolder::SetSelectedUserSettingsToDev(TUSwChangedType aUserSettingsID)
{
    SetDevValue(aUserSettingsID, FUserSettings->Value(aUserSettingsID));
}

void TSweepControlDataSettingsHolder::SetSelectedDevSettingsToUser(TUSwChangedType aUserSettingsID)
{
    FUserSettings->SetValue(aUserSettingsID, FDev.Get(aUserSettingsID));
}

void TSweepControlDataSettingsHolder::SetAllUserSettingsToDev()
{
    BeginUpdate();
    for (int i = 0; i < UserSweepSettingCount; ++i)
        SetSelectedUserSettingsToDev(TUSwChangedType(i));
    EndUpdate();
}

void TSweepControlDataSettingsHolder::SetAllDevSettingsToUser()
{
    // The bracket is on the user settings, not on the holder, because their SetValue is what calls
    // Changed here.
    FUserSettings->BeginUpdate();
    for (int i = 0; i < UserSweepSettingCount; ++i)
        SetSelectedDevSettingsToUser(TUSwChangedType(i));
    FUserSettings->EndUpdate();
}

void TSweepControlDataSettingsHolder::AssignTo(TPersistent* Dest)
{
    auto* target = dynamic_cast<TSweepControlDataSettingsHolder*>(Dest);
    if (!target) {
        TBasePropertyHolderToSubCommandEngine::AssignTo(Dest);
        return;
    }
    // The fields are written past the setters, which would each call Changed and show listeners a
    // half-copied target.
    target->FErrorAndStatusBits = FErrorAndStatusBits;
    target->FSensorIndex = FSensorIndex;
    target->FDev = FDev;
    target->FLongWindowPosInDistance = FLongWindowPosInDistance;
    target->FLongWindowDistanceUnitCode = FLongWindowDistanceUnitCode;
    target->FLongWindowPosDistanceValueValid = FLongWindowPosDistanceValueValid;
    target->FShortWindowPosInDistance = FShortWindowPosInDistance;
    target->FShortWindowDistanceUnitCode = FShortWindowDistanceUnitCode;
    target->FShortWindowPosDistanceValueValid = FShortWindowPosDistanceValueValid;
    target->FLongSamplingOffsetInUSec = FLongSamplingOffsetInUSec;
    target->FShortSamplingOffsetInUSec = FShortSamplingOffsetInUSec;
    target->FLastUpdateTime = FLastUpdateTime;
    target->FUplDwlChecked = FUplDwlChecked;
    // Copies into the target's own object, so the two holders never share user settings. It comes
    // before Changed so that listeners of the target find both parts up to date.
    target->FUserSettings->Assign(FUserSettings.get());
    target->Changed();
}
