// The maker's older level transmitters, which hand out a single-pair echo map: the LN330 and LP330 (the
// Lx330 family, device types 3 and 4) and the Y310 (device type 12), all HART 5.
//
// Shared: command 136 reads the echo map record by record (record 0 the number of pairs, records 1 to N one
// pair each: running number, selected-peak index, distance unit, distance, amplitude in dB; a record past the
// map is refused with response code 2), commands 137 and 138 clear totaliser 1 and 2 (remote mode only).
// Parameters 70 to 78 mirror the measurement (distance, level, amplitude of the selected echo, temperature,
// totalisers) and are read-only. While a process moves the values, the selected echo follows the distance.
// P10 and P11 are the loop current's range and P20 the damping that the universal commands read and write
// (sim/SimQelDevice.h).
//
// LN330: command 180 starts and ends the simulation (mode, cycle time, lower and upper trip point in
// parameters 84 to 87; status bit 5 while the mode is not 0); a firmware version in parameter 97 below 236
// does not know the command. LP330: no simulation. Y310: command 141 with every measured value, commands 128
// and 129 in its own layout (temperature in place of the level), and the background echo image: writing 1
// (save) or 2 (clear) to parameter 49 starts the operation when the device leaves remote mode (a cancel drops
// it); a set number of answers later status bit 15 follows and parameter 49 returns to 0.
#pragma once

#include "sim/SimQelDevice.h"

struct TSimEchoPeak
{
    Single Distance = 0;
    Single Amplitude = 0; // dB
};

struct TSimEchoMap
{
    std::vector<TSimEchoPeak> Peaks;
    Byte SelectedPeak = 0;  // 0-based position of the pair; 255 none
    Byte DistanceUnit = 45; // m
};

class TSimQelEchoMapDevice : public TSimQelDevice
{
public:
    TSimEchoMap& EchoMap() { return FEchoMap; }

protected:
    TSimQelEchoMapDevice(Word DeviceType, Cardinal DeviceId);
    bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result) override;
    void RefreshParameters() override;
    void ProcessMoved() override;
    bool MeasuresInItsUnits() const override { return true; }

private:
    TSimEchoMap FEchoMap;
};

// The Lx330's damping (P20, its units digit) is a step of the list 0 (no damping), 3, 6, 10, 30, 60, 100,
// 300, 600 and 1000 s; its range is P10 and P11.
class TSimLx330Device : public TSimQelEchoMapDevice
{
protected:
    TSimLx330Device(Word DeviceType, Cardinal DeviceId);
    TSimQelOutputLink OutputLink() const override { return {10, 11, 20, -1}; }
    double DampingSeconds(double Value) const override;
    double DampingValue(double Seconds) const override;
    // P0: digit 2 the engineering unit, digit 3 the calculation system; the device converts its lengths, and with
    // the system its level rates (m/h or ft/h), sound velocity (m/s or ft/s) and density (kg/dm3 or lb/ft3).
    Byte LengthUnit() const override { return LengthUnitOf(ParameterDigit(0, 3), ParameterDigit(0, 2)); }
    Byte SpeedUnit() const override { return ImperialSystem(ParameterDigit(0, 3)) ? 243 : 120; }
    Byte VelocityUnit() const override { return ImperialSystem(ParameterDigit(0, 3)) ? 20 : 21; }
    Byte DensityUnit() const override { return ImperialSystem(ParameterDigit(0, 3)) ? 94 : 96; }
};

class TSimLN330Device : public TSimLx330Device
{
public:
    static constexpr Word DeviceTypeId = 3;
    static constexpr Word FirstSimulationFirmware = 236;
    explicit TSimLN330Device(Cardinal DeviceId = 0x100003);

protected:
    bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result) override;
    Word FamilyStatus() const override;
};

class TSimLP330Device : public TSimLx330Device
{
public:
    static constexpr Word DeviceTypeId = 4;
    explicit TSimLP330Device(Cardinal DeviceId = 0x100004);
};

// The values of command 141 that the other commands do not carry.
struct TSimY310Extended
{
    Word WarningBits = 0;
    Byte SensorPercentExt = 0;
    Byte OutputPercentExt = 0;
};

class TSimY310Device : public TSimQelEchoMapDevice
{
public:
    static constexpr Word DeviceTypeId = 12;
    static constexpr Byte BackgroundParameter = 49;
    explicit TSimY310Device(Cardinal DeviceId = 0x10000C);

    TSimY310Extended& Extended() { return FExtended; }
    bool BackgroundImage() const { return FBackgroundImage; }
    void SetBackgroundImage(bool Value) { FBackgroundImage = Value; }
    // Answers (to any command) after the exit from remote mode before a save or clear shows in the status
    // word; -1: never.
    int BackgroundDelay() const { return FBackgroundDelay; }
    void SetBackgroundDelay(int Value) { FBackgroundDelay = Value; }

protected:
    bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result) override;
    Word FamilyStatus() const override;
    void RemoteLeft(bool Kept) override;
    void AddState(TSimState& State) const override;
    // Damping in whole seconds (P20), range P10 and P11.
    TSimQelOutputLink OutputLink() const override { return {10, 11, 20, -1}; }
    double DampingValue(double Seconds) const override;
    // P0: digit 2 the engineering unit, digit 3 the calculation system; the device converts its lengths, and with
    // the system its level rates (m/h or ft/h), sound velocity (m/s or ft/s) and density (kg/dm3 or lb/ft3).
    Byte LengthUnit() const override { return LengthUnitOf(ParameterDigit(0, 3), ParameterDigit(0, 2)); }
    Byte SpeedUnit() const override { return ImperialSystem(ParameterDigit(0, 3)) ? 243 : 120; }
    Byte VelocityUnit() const override { return ImperialSystem(ParameterDigit(0, 3)) ? 20 : 21; }
    Byte DensityUnit() const override { return ImperialSystem(ParameterDigit(0, 3)) ? 94 : 96; }

private:
    TSimY310Extended FExtended;
    bool FBackgroundImage = false;
    int FBackgroundDelay = 3;
    int FPendingImage = 0; // 1 save, 2 clear
    int FCountdown = -1;   // answers until the pending operation is done
};
