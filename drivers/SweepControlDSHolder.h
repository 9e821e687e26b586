// The sweep control of the maker's echo-measuring devices: the device's values as its last command 202 or
// 203 answer gave them, and in a separate object the values the user wants written. Only settings whose
// user value differs from the device value are written, one command 203 each.
#pragma once

#include "drivers/HARTQelErrStat.h"
#include "transport/BasePropertyHolders.h"

#include <array>

// The 16 user settings, in the order a write batch sends them.
enum TUSwChangedType : Byte {
    tUSwC_Frequency,
    tUSC_AverageNumber,
    tUSwC_LongSweepLengthInMSec,
    tUSwC_LongWindowPosInSampleCount,
    tUSwC_LongEOSweepDampingInUSec,
    tUSwC_LongDrivePulseCount,
    tUSwC_LongDeplPulseCount,
    tUSwC_LongSweepEnergyInPercent,
    tUSwC_LongFixGain,
    tUSwC_ShortSweepLengthInMSec,
    tUSwC_ShortWindowPosInSampleCount,
    tUSwC_ShortEOSweepDampingInUSec,
    tUSwC_ShortDrivePulseCount,
    tUSwC_ShortDeplPulseCount,
    tUSwC_ShortSweepEnergyInPercent,
    tUSwC_ShortFixGain,
};
inline constexpr int UserSweepSettingCount = 16;

// A set of user settings, bit n for setting n.
using TUSwChangedTypes = Word;
constexpr TUSwChangedTypes USwBit(TUSwChangedType aType)
{
    return TUSwChangedTypes(1u << aType);
}

// The control index command 203 carries for a setting.
Byte SweepControlIndexOf(TUSwChangedType aType);
// The setting of a control index; false for an index no setting uses.
bool SweepSettingOfControlIndex(Byte aControlIndex, TUSwChangedType& aType);

// The 16 values a user can set, as the device keeps them.
struct TSweepUserValues
{
    Cardinal FrequencyInHz = 0;
    Byte AverageNumber = 0;
    double LongSweepLengthInMSec = 0;
    Cardinal LongWindowPosInSampleCount = 0;
    double EOLongSweepDampingInUSec = 0;
    Byte LongDrivePulseCount = 0;
    Byte LongDeplPulseCount = 0;
    Byte LongSweepEnergyInPercent = 0;
    Byte LongFixGain = 0;
    double ShortSweepLengthInMSec = 0;
    Cardinal ShortWindowPosInSampleCount = 0;
    double EOShortSweepDampingInUSec = 0;
    Byte ShortDrivePulseCount = 0;
    Byte ShortDeplPulseCount = 0;
    Byte ShortSweepEnergyInPercent = 0;
    Byte ShortFixGain = 0;

    // The value of a setting as a number; Set stores it in the setting's own type (integers truncated).
    double Get(TUSwChangedType aType) const;
    void Set(TUSwChangedType aType, double aValue);
    // The 32-bit value command 203 sends: sweep lengths and dampings truncated.
    Cardinal WireValue(TUSwChangedType aType) const;
};

class TUserSweepControlDataSettings : public TBasePropertyHolderToSubCommandEngine
{
public:
    using TBasePropertyHolderToSubCommandEngine::TBasePropertyHolderToSubCommandEngine;

    // A plain switch of the windows; no notification.
    bool EditModeEnabled() const { return FEditModeEnabled; }
    void SetEditModeEnabled(bool Value) { FEditModeEnabled = Value; }

    const TSweepUserValues& Values() const { return FValues; }
    double Value(TUSwChangedType aType) const { return FValues.Get(aType); }
    // Stores a differing value and notifies.
    void SetValue(TUSwChangedType aType, double aValue);

    Cardinal FrequencyInHz() const { return FValues.FrequencyInHz; }
    void SetFrequencyInHz(Cardinal Value) { SetValue(tUSwC_Frequency, Value); }
    Byte LongFixGain() const { return FValues.LongFixGain; }
    void SetLongFixGain(Byte Value) { SetValue(tUSwC_LongFixGain, Value); }
    double LongSweepLengthInMSec() const { return FValues.LongSweepLengthInMSec; }
    void SetLongSweepLengthInMSec(double Value) { SetValue(tUSwC_LongSweepLengthInMSec, Value); }
    double ShortSweepLengthInMSec() const { return FValues.ShortSweepLengthInMSec; }
    void SetShortSweepLengthInMSec(double Value) { SetValue(tUSwC_ShortSweepLengthInMSec, Value); }

    // EditModeEnabled and the 16 values, then one change notification.
    void AssignTo(TPersistent* Dest) override;

protected:
    void Init() override;

private:
    bool FEditModeEnabled = false;
    TSweepUserValues FValues;
};

class TSweepControlDataSettingsHolder : public TBasePropertyHolderToSubCommandEngine
{
public:
    explicit TSweepControlDataSettingsHolder(TComponent* AOwner);
    ~TSweepControlDataSettingsHolder() override;
    void AfterConstruction() override;

    const THART_ERRSTAT& ErrorAndStatusBits() const { return FErrorAndStatusBits; }
    void SetErrorAndStatusBits(const THART_ERRSTAT& Value);
    Byte SensorIndex() const { return FSensorIndex; }
    void SetSensorIndex(Byte Value);
    // The device's values of the 16 user settings.
    const TSweepUserValues& DevValues() const { return FDev; }
    double DevValue(TUSwChangedType aType) const { return FDev.Get(aType); }
    void SetDevValue(TUSwChangedType aType, double aValue);

    Cardinal FrequencyInHz() const { return FDev.FrequencyInHz; }
    Byte AverageNumber() const { return FDev.AverageNumber; }
    double LongSweepLengthInMSec() const { return FDev.LongSweepLengthInMSec; }
    Cardinal LongWindowPosInSampleCount() const { return FDev.LongWindowPosInSampleCount; }
    Byte LongFixGain() const { return FDev.LongFixGain; }
    double ShortSweepLengthInMSec() const { return FDev.ShortSweepLengthInMSec; }
    Cardinal ShortWindowPosInSampleCount() const { return FDev.ShortWindowPosInSampleCount; }

    // The window positions as distances (from the LF and SF echo maps).
    double LongWindowPosInDistance() const { return FLongWindowPosInDistance; }
    void SetLongWindowPosInDistance(double Value);
    Byte LongWindowDistanceUnitCode() const { return FLongWindowDistanceUnitCode; }
    void SetLongWindowDistanceUnitCode(Byte Value);
    bool LongWindowPosDistanceValueValid() const { return FLongWindowPosDistanceValueValid; }
    void SetLongWindowPosDistanceValueValid(bool Value);
    double ShortWindowPosInDistance() const { return FShortWindowPosInDistance; }
    void SetShortWindowPosInDistance(double Value);
    Byte ShortWindowDistanceUnitCode() const { return FShortWindowDistanceUnitCode; }
    void SetShortWindowDistanceUnitCode(Byte Value);
    bool ShortWindowPosDistanceValueValid() const { return FShortWindowPosDistanceValueValid; }
    void SetShortWindowPosDistanceValueValid(bool Value);

    double LongSamplingOffsetInUSec() const { return FLongSamplingOffsetInUSec; }
    void SetLongSamplingOffsetInUSec(double Value);
    double ShortSamplingOffsetInUSec() const { return FShortSamplingOffsetInUSec; }
    void SetShortSamplingOffsetInUSec(double Value);

    // Local date and time of the end of the last update bracket.
    TDateTime LastUpdateTime() const { return FLastUpdateTime; }
    bool UplDwlChecked() const { return FUplDwlChecked; }
    void SetUplDwlChecked(bool Value);

    TUserSweepControlDataSettings* UserSweepControlSettings() const { return FUserSettings.get(); }
    // Copies the given settings into the owned object.
    void SetUserSweepControlSettings(TUserSweepControlDataSettings* Value);

    bool IsThisUserSettingsChanged(TUSwChangedType aUserSettingsID) const;
    bool IsAnyUserSettingsChanged() const { return GetChangedUserSettingsList() != 0; }
    TUSwChangedTypes GetChangedUserSettingsList() const;
    void SetSelectedUserSettingsToDev(TUSwChangedType aUserSettingsID);
    void SetSelectedDevSettingsToUser(TUSwChangedType aUserSettingsID);
    // All 16 inside one update of the holder.
    void SetAllUserSettingsToDev();
    // All 16 inside one update of the user settings.
    void SetAllDevSettingsToUser();

    // Every field including LastUpdateTime, the user settings assigned; one change notification.
    void AssignTo(TPersistent* Dest) override;

protected:
    void Init() override;
    void DoEndUpdate() override;

private:
    template <class T>
    void Store(T& aField, T aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed();
    }

    THART_ERRSTAT FErrorAndStatusBits;
    Byte FSensorIndex = 0;
    TSweepUserValues FDev;
    double FLongWindowPosInDistance = 0;
    Byte FLongWindowDistanceUnitCode = 0;
    bool FLongWindowPosDistanceValueValid = false;
    double FShortWindowPosInDistance = 0;
    Byte FShortWindowDistanceUnitCode = 0;
    bool FShortWindowPosDistanceValueValid = false;
    double FLongSamplingOffsetInUSec = 0;
    double FShortSamplingOffsetInUSec = 0;
    TDateTime FLastUpdateTime = 0;
    bool FUplDwlChecked = true;
    TOwnedPtr<TUserSweepControlDataSettings> FUserSettings;
};

// Gives a window the sweep control holder of a driver without knowing the driver's class.
class ISweepControlDataSettings
{
public:
    virtual ~ISweepControlDataSettings() = default;
    virtual TSweepControlDataSettingsHolder* GetSweepControlDataSettings() = 0;
};
