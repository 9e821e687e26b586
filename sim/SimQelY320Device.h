// The simulated Y320 level transmitter and its YK320 variant (HART 7, manufacturer 151, expanded device type
// 38716): the table device with the family's own commands on top.
//
// It measures the tank of the level presets (sim/SimHartFamilies.h): PV the level, SV the distance, TV the
// volume and QV the electronics temperature, and its parameters say so (P01, P30) and hold what a tank and
// a medium have; P10, P11, P19 and P20 are the range, polling address and damping (whole seconds) that the
// universal commands read and write, and the output conversion table's output is in the PV's unit.
//
// Command 141, the extended device variables: error, status and warning words, PV unit and value, SV unit
// and value, the unit of level and distance, level, distance, the totaliser unit, totalisers 1 and 2 in
// millilitres (64 bits each), sensor temperature unit and value, loop current, sensor and output percent
// (one byte each), P01 (32 bits) - 57 bytes with the maker words; the long form (85 bytes) adds the echo
// amplitude in dB, P76, the level speed unit and value, P02C (one byte), P30 (32 bits), TV unit and value,
// QV unit and value. Singles are IEEE, everything big-endian.
//
// Command 202 answers the four calibration coefficients of the sample grid (the sample index of the transmit
// pulse's rise, the distance of one sample, a second correction and the distance offset, all in metres but
// the first) as singles, then four spare bytes: sample i lies at (i - rise) x one sample + offset.
//
// One picture of the tank (6 m from the sensor to the bottom, SimTankAt): the echo list holds a false echo
// near the top, the level echo (the selected peak) at the distance the device measures and the tank bottom;
// the LF echo map is drawn from that list on the grid of the coefficients, a hump of A/D value
// 10^(dB / 20) x 125 at each peak after the transmit pulse at distance 0; command 141 carries the level and
// the distance of the level variables and the level echo's amplitude, and so do the information parameters
// (P70 the number of peaks, P71 and P72 the selected peak's power and amplitude in dB, P73 its distance, P79
// the loop current it drives; the reserve voltages P67 and P68 in volts, and no inner error, echo loss, level
// speed or head of flow in P69 and P74 to P76). While a process moves
// the level, the level echo and its hump follow. The zero-level distance (P4) is the tank's 6 m, where the
// bottom echo stands, the dead zone (P5) covers the transmit pulse, and the threshold descriptor's points and
// mask lie in the tank.
//
// Table 12 (commands 144 and 145) is the threshold-curve descriptor, page 0 the user set and page 1 the
// calibration set, 95 bytes each whose multi-byte fields are little-endian: distance unit, initialisation
// value, set enabled, fix, transmit peak amplitude, gain (16 bits each after the unit byte), four gain
// multipliers (singles), relative automatic width and height (16 bits), absolute automatic width (single) and
// height (16 bits), the start, mid and end point (distance single, A/D value 16 bits) and four masks
// (distance single, A/D value 16 bits, width single). Only page 0 can be written, in remote mode. Table 10
// gives 30 bytes of thermic histogram, table 20 a few bytes of diagnostic data, table 11 is refused.
//
// Command 170 reads the factory id tables by a mask byte (0 the basic table of words with the hardware and
// firmware feature sub-codes, 1, 2, 4, 8 one 16-character string, 15 all four, 240 the program-version
// table of 76 bytes, 250 the 16-byte flash id); after the maker words one unused byte, then the table.
// Command 171 writes one string (masks 1, 2, 4, 8) in factory calibration mode and answers it back. Bit 0 of
// the firmware feature sub-code is set on a Y320 and clear on a YK320.
//
// Command 180 sets simulation (mode, cycle time, lower and upper trip point, overall time) in remote mode
// and answers the values back; a mode other than 0 sets the simulation bit of the status word. 182 starts
// the HART test signal (mode 1 at 1200 Hz, 0 at 2200 Hz), 183 the relay test (0 online, 1 relay off and
// offline, 2 relay on and online; in factory calibration mode), 137 clears totaliser 1 (in remote mode).
// Command 191 takes the factory code and the modes 10 (the user threshold set from the calibration set), 11
// (both sets from the firmware defaults) and 85 (full factory reset) in a calibration mode, and answers the
// maker words only.
#pragma once

#include "sim/SimQelTableDevice.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

class TSimQelY320Device : public TSimQelTableDevice
{
public:
    // FwSubCode bit 0: 1 for a Y320, 0 for a YK320.
    explicit TSimQelY320Device(Cardinal DeviceId = 0x100320, bool Y320 = true);

    // The long form of command 141.
    bool LongVariables() const { return FLongVariables; }
    void SetLongVariables(bool Value) { FLongVariables = Value; }
    Word WarningBits() const { return FWarningBits; }
    void SetWarningBits(Word Value) { FWarningBits = Value; }
    std::uint64_t Totaliser1Ml() const { return FTotaliser1Ml; }
    void SetTotaliser1Ml(std::uint64_t Value) { FTotaliser1Ml = Value; }
    std::array<float, 4>& Coefficients() { return FCoefficients; }
    // Draws the LF echo map anew from the echo list on the grid of the coefficients.
    void DrawEchoMap();
    // The LF sample at a distance (m) on the grid of the coefficients.
    int SampleAt(double Distance) const;
    // The A/D value of a peak of this amplitude (dB).
    static Word PeakADValue(double Decibel);
    static constexpr int EchoMapSamples = 200;
    // An LF sample with its sign flag set (bit 0), in the noise past the tank bottom.
    static constexpr int NegativeSample = 185;
    QByteArray& DescriptorPage(int Page) { return FDescriptor[size_t(Page & 1)]; }
    // The threshold descriptor as the device holds it, field by field, for a test to compare two moments of
    // it: "<set>.<field>" (set "user" is page 0, "cal" page 1; fields "unit", "inited", "enabled", "fix",
    // "txpeak", "gain", "multiplier1".."4", "autowidthrel", "autoheightrel", "autowidthabs", "autoheightabs",
    // "start."/"mid."/"end." and "mask1." .. "mask4." with "distance", "ad" and, for a mask, "width") to the
    // value's text, singles with up to nine significant digits.
    std::map<QString, QString> ThresholdDescriptorFields() const;
    Word FwFeatureSubCode() const { return FFwSubCode; }
    void SetFwFeatureSubCode(Word Value) { FFwSubCode = Value; }
    // The four strings: part number, serial number, variant number, sensor serial number.
    std::array<QByteArray, 4>& IdStrings() { return FIdStrings; }
    int LastTestSignalMode() const { return FLastTestSignal; }
    int LastRelayTestMode() const { return FLastRelayTest; }
    int Totaliser1Clears() const { return FTotaliserClears; }
    // A short answer to the basic id table (maker words only), as a damaged firmware might send.
    void SetShortBasicIdAnswer(bool Value) { FShortBasicId = Value; }
    // Holds its distances in a metric unit to the millimetre: a finer one written takes the nearest, answered with
    // response code 8 and the value taken. Off, a distance is held as the single sent.
    void SetDistancesToTheMillimetre(bool Value) { FDistancesToTheMillimetre = Value; }

protected:
    bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result) override;
    Word FamilyStatus() const override;
    void AddState(TSimState& State) const override;
    // The threshold descriptor sets, field by field ("Threshold user.start.ad").
    void AddThresholdState(TSimState& State) const;
    void ProcessMoved() override;
    void BeforeCommand() override;
    // The totalisers stay in litres, the totaliser unit, when the volumes follow the unit settings.
    void AfterCommand() override;
    // Range P10 and P11, damping P20 in whole seconds, polling address P19.
    TSimQelOutputLink OutputLink() const override { return {10, 11, 20, 19}; }
    // A distance in a metric unit is held to the millimetre, once SetDistancesToTheMillimetre has said so.
    double HeldValue(Byte Number, double Value) const override;
    // P0: digit 2 the engineering unit, digit 3 the calculation system; the filling and emptying speeds (P26,
    // P27) go with the calculation system: m/h, or the maker's ft/h; the volumes with digit 2 of P2.
    Byte LengthUnit() const override { return LengthUnitOf(ParameterDigit(0, 3), ParameterDigit(0, 2)); }
    Byte SpeedUnit() const override { return ImperialSystem(ParameterDigit(0, 3)) ? 243 : 120; }
    Byte VolumeUnit() const override;
    // P2's first digit in the mass units' list of the calculation system.
    Byte MassUnit() const override;
    // The measured values are held in the units P0 and P2 choose, as the parameters and the range are: command
    // 141's level and distance in the length unit of P04.
    bool MeasuresInItsUnits() const override { return true; }
    // The volume flow's unit: P2's volume unit per its time unit (the third digit).
    Byte FlowUnit() const override;
    // The totalisers' unit, P2's fourth digit in the volume units' list of the calculation system: the unit of
    // command 141's totalisers and of P77 and P78.
    Byte TotaliserUnit() const;
    double DampingValue(double Seconds) const override { return std::clamp(std::round(Seconds), 0.0, 999.0); }
    // The range P10 and P11 is held in the unit of what the PV measures (P1 digits A): a distance or a level in the
    // length unit, a volume in the volume unit, a mass in the mass unit, converted when that changes (the unit
    // settings followed as the other parameters follow them), a flow in the flow unit (the volume unit per the time
    // unit); a percentage in percent, the temperature in the temperature unit (P0's fourth digit), a totaliser in
    // the totaliser unit, converted when those change (by the device itself: a temperature converts with an offset,
    // and a totaliser's unit is not the volume unit). A flow HART has no code for (hectolitres, million litres per
    // second) leaves the range in the unit it had. The output conversion table's output is in the same unit.
    bool RangeFollowsUnits() const override;
    // A threshold page written in a remote session is kept only when the session is left with consent.
    void RemoteLeft(bool Kept) override;

private:
    enum class TRangeQuantity { Length, Volume, Mass, Flow, Percent, Temperature, Totaliser, Other };
    TRangeQuantity RangeQuantity() const;
    // The unit the settings choose for the range of a quantity; 0 for none.
    Byte RangeUnitOf(TRangeQuantity Quantity) const;
    // P0's fourth digit: degC, or degF.
    Byte TemperatureUnit() const { return ParameterDigit(0, 4) == 1 ? 33 : 32; }
    // A PV of another quantity chosen: the range and the table's output take the unit of that quantity, their
    // numbers converted where the unit they had measures the same (a volume, a totaliser), else kept. A new unit of a
    // percentage, temperature or totaliser PV converts them likewise.
    void RangeInPVUnit();
    // A range or table output value in unit From, in unit To: converted between two units of one quantity (degC
    // and degF among them), the number as it is otherwise.
    static double RangeValueIn(double Value, Byte From, Byte To);
    // The temperatures (P64-P66, the temperature variable) in the temperature unit P0's fourth digit chooses,
    // converted when it changes.
    void FollowTemperatureUnit();
    // P77 and P78: the totalisers, in the totaliser unit.
    void ShowTotalisers();
    // The volume unit that digit Digit of P2 chooses.
    Byte VolumeUnitAt(int Digit) const;
    QByteArray Variables() const;
    // The amplitude of the echo list's selected peak.
    Single SelectedAmplitude() const;
    QByteArray DefaultDescriptor(bool Calibration) const;

    bool FLongVariables = true;
    Word FWarningBits = 0;
    std::uint64_t FTotaliser1Ml = 2500000;
    std::uint64_t FTotaliser2Ml = 7000;
    std::array<float, 4> FCoefficients = {20.0F, 0.04F, 0.02F, 0.0F};
    std::array<QByteArray, 2> FDescriptor;
    // The descriptor as it stood when the open remote session first wrote a page of it.
    std::optional<std::array<QByteArray, 2>> FDescriptorAtEntry;
    Word FFwSubCode = 1;
    std::array<QByteArray, 4> FIdStrings;
    int FLastTestSignal = -1;
    int FLastRelayTest = -1;
    int FTotaliserClears = 0;
    bool FShortBasicId = false;
    bool FDistancesToTheMillimetre = false;
    TRangeQuantity FRangeQuantity = TRangeQuantity::Length;
};
