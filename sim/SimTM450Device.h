// A simulated TM450 level transmitter with probe (HART 5, device type 236; manufacturer 151 by default, 69 as
// the older devices report). Beside the universal commands it speaks its own commands 132 to 184, whose
// answers carry only the command's data (no maker error and status words): the customer parameters and
// pairs, the customer password, a volume table of at most 20 points, the dynamic gains, the pulse
// information, the service authorisation, the identification numbers, the service items and factory pairs,
// the resets, the probe-length and offset calculations, the oscilloscope windows (176) and blocks (184), the
// voltage calculation and the two status histories.
//
// Its transmitter variables for commands 53 and 54 are 1 level, 2 distance (in the length unit), 3 volume and
// 4 ullage volume (in the volume unit). Lengths are kept in millimetres; the customer pairs of tank height and
// probe length and of dead zone and detection delay, the found probe length (174) and the variables' limits
// travel in the length unit the device reports (the optional unit counting its factor in millimetres), while
// the threshold distance (pair 3) and the input distance (151) travel in millimetres. The damping of the
// variables and of command 15 is one value. A threshold amplitude (pair 3) outside 50 to 25000 mV is refused
// with response code 4 or 3 (too small, too large), the pair left as it was.
//
// A new length unit (command 53 for the level or the distance) changes no length, nor does a new size of the
// optional unit (pair 1 of command 135) while the device reports in it: the device hands every length over in
// the new unit from then on. The level and the distance (commands 1 to 3 and 9), the range of
// a PV that is a length (command 15) and the levels of the volume table are converted into it.
//
// The oscilloscope picture (184) is the probe as the device sees it: its samples stand SampleSpacingMm
// apart (the step between points of transaction 0 divided by the calibration speed, electrical times
// mechanical), the first one offset of measure (P45) and reference position before the reference pulse at
// distance 0, and the level pulse stands at the threshold distance (P10) with the level pulse amplitude (P23,
// 5/512 V a step), as the pulse information (156) says too. While a process moves the level, P10 follows
// the distance it measures. The threshold of transaction 0 is P9 in millivolts, the level amplitude P23 in
// volts.
// The service commands (161, 163, 165, 171, 175, 179, 180, 182) need the service password, which command 159
// can change for the session; a wrong one is refused with response code 16.
//
// The customer password (137) is the write protection: a device that is not protected takes the password it is
// sent and is write protected from then on; a protected one is open again when it is sent that same password,
// and refuses any other with response code 9. While it is protected it refuses, with response code 7, every
// command that would change what it keeps (its own settings, table, identification numbers, the input distance,
// the probe length it saves, a reset) as well as the universal writes.
#pragma once

#include "sim/SimHartDevice.h"

#include <array>
#include <map>
#include <vector>

class TSimTM450Device : public TSimHartDevice
{
public:
    static constexpr Word DeviceTypeId = 236;
    static constexpr Byte rcAccessRestricted = 16;
    // The device's fixed service password, written here from the wire format.
    static constexpr Word ServicePassword = 0x1C5B;
    static constexpr int MaxPoints = 20;
    static constexpr double SampleSpacingMm = 60;
    // The length unit code of the optional unit, whose size in millimetres is setting 4.
    static constexpr Byte OptionalUnitCode = 240;
    // The threshold amplitudes (customer pair 3) the device takes, in mV.
    static constexpr Single MinThresholdMv = 50;
    static constexpr Single MaxThresholdMv = 25000;

    explicit TSimTM450Device(Cardinal DeviceId = 0x100001);

    // ---- settings (parameter numbers of the TM450; lengths in millimetres)
    // Parameters 16 to 19 of the TM450's numbering are the current output's range, its damping and the polling
    // address: the device keeps them as the universal commands read and write them.
    std::map<QString, int> SharedParameters() const override
    {
        return {{QStringLiteral("Lower range value"), 16},
                {QStringLiteral("Upper range value"), 17},
                {QStringLiteral("Damping"), 18},
                {QStringLiteral("Polling address"), 19}};
    }
    std::map<int, Single>& Settings() { return FSettings; }
    Single Setting(int Number) const;
    void SetSetting(int Number, Single Value) { FSettings[Number] = Value; }
    // Length and volume unit codes of the transmitter variables.
    Byte LengthUnit() const { return FLengthUnit; }
    // As command 53 sets it: the lengths the device reports in the old unit are converted into the new one.
    void SetLengthUnit(Byte Value);
    Byte VolumeUnit() const { return FVolumeUnit; }
    // As command 53 sets it: the volume the device reports is a volume of its table, whose numbers stay; they
    // are named in the new unit from then on.
    void SetVolumeUnit(Byte Value);
    QString OptionalUnit() const { return FOptionalUnit; }
    void SetOptionalUnit(const QString& Value) { FOptionalUnit = Value; }
    QString CustomerPassword() const { return FCustomerPassword; }
    void SetCustomerPassword(const QString& Value) { FCustomerPassword = Value; }
    static constexpr Byte rcWrongPassword = 9;
    // The identification texts: 0 French and 1 German commission numbers, 2 version, 4 nomenclature,
    // 5 checksum.
    std::array<QString, 6>& Identification() { return FIdentification; }
    Cardinal SerialNumber() const { return FSerialNumber; }

    // ---- the volume table: the points the device holds (level, volume)
    std::vector<std::pair<Single, Single>>& Points() { return FPoints; }
    // A scripted count that command 142 reports instead of the points' number (-1: none).
    void SetReportedPointCount(int Value) { FReportedPointCount = Value; }

    // ---- oscilloscope
    Byte BlockCount() const { return FBlockCount; }
    void SetBlockCount(Byte Value) { FBlockCount = Value; }
    // The last gain the device was asked for with command 184.
    Byte LastAskedGain() const { return FLastAskedGain; }
    std::array<Byte, 24>& StatusHistory() { return FStatusHistory; }
    std::array<Byte, 24>& MeasureStatusHistory() { return FMeasureStatusHistory; }
    // The last reset mode of command 171 (-1 before any). A reset returns its kind of settings to those of a new
    // device: 0 the customer settings (lengths, threshold, output mode, error indication and delay, the units,
    // the current output's range and damping), 1 the factory ones (the service settings).
    int LastReset() const { return FLastReset; }

    // The distance of an oscilloscope sample (0-based over all blocks) in millimetres.
    double SampleDistanceMm(int Position) const;

protected:
    bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result) override;
    void ProcessMoved() override;
    // The settings by number ("P005", lengths in millimetres), the length and volume units, the customer
    // password, the identification and the volume table.
    void AddState(TSimState& State) const override;

private:
    // A command that would change what the device keeps, which a write-protected device refuses.
    static bool ChangesSettings(Word Number, const QByteArray& Data);
    // The pulse bytes of the picture: 5/512 V a step.
    static Byte PulseByte(double Volts);
    // Millimetres in the length unit the device reports, and back.
    Single FromMillimetres(Single Value) const;
    Single ToMillimetres(Single Value) const;
    // Millimetres in one unit of a length unit code (the optional unit: its factor).
    double MillimetresPerUnit(Byte Unit) const;
    // The optional unit's size in millimetres.
    void SetOptionalUnitFactor(Single Value);
    // The current output's range is in the unit of what the generator mode (setting 11) puts out: the volume
    // unit in the volume modes (3 and 4), the length unit otherwise. Its numbers stay, as a volume's numbers do.
    void RangeInOutputUnit();
    // What the device reports in the length unit Old, in New: the level, the distance, the range of a PV that is
    // a length and the volume table's levels, each times Factor.
    void ConvertReportedLengths(Byte Old, Byte New, double Factor);
    bool ServiceRefused(const QByteArray& Data, int At, TSimHartResult& Result) const;
    QByteArray PairData(Byte Pair) const;
    QByteArray FactoryPairData(Byte Pair) const;
    QByteArray IdentificationData(Byte Tx) const;
    Byte Sample(int Block, int Index) const;

    std::map<int, Single> FSettings;
    Byte FLengthUnit = 45;
    Byte FVolumeUnit = 43;
    QString FOptionalUnit = QStringLiteral("unit");
    QString FCustomerPassword;
    Word FSessionServicePassword = ServicePassword;
    std::array<QString, 6> FIdentification;
    Cardinal FSerialNumber = 0;
    std::vector<std::pair<Single, Single>> FPoints;
    int FReportedPointCount = -1;
    Byte FBlockCount = 5;
    Byte FLastAskedGain = 0;
    std::array<Byte, 24> FStatusHistory{};
    std::array<Byte, 24> FMeasureStatusHistory{};
    int FLastReset = -1;
    Single FCalculatedProbeLength = 0;
    // The settings a new device holds, to which a reset returns its kind of them.
    struct TDefaults
    {
        std::map<int, Single> Settings;
        TSimHartOutput Output;
        Byte LengthUnit = 45;
        Byte VolumeUnit = 43;
        QString OptionalUnit;
    } FDefaults;
    // Command 171: 0 the customer parameters, 1 the factory ones.
    void ResetToDefaults(Byte Kind);
};
