// A simulated field device of the maker (manufacturer 151) with the maker's own commands 128 to 191 on top
// of the universal ones: measured values (128, 129), the remote-mode bracket with the device password (130),
// single parameters (131, 132), linearisation pairs (133, 134), load default (135), password (139), device-id
// change (140), the sensor calibration table (150 to 153) and factory reset (191). The families (Lx330,
// Y310) add theirs.
//
// Every answer to a maker command with response code 0 begins with the maker error word and the maker status
// word, each two bytes big-endian, before the command's own data. Refusals carry their response code and no
// data, as the universal commands do.
//
// The status word: bits 0-2 the measurement mode, 3 the device is in its manual menu, 4 remote mode, 5
// simulation running, 6 a user password is set, 7 relay energised, 8 user lock (a password is set and the
// device is not in remote mode), 9 factory lock, 13 a calibration mode (85 or 170), 15 a stored background
// image. Manual menu, remote mode, simulation and background image follow the device's state; the others
// are scripted with SetStatusBits.
//
// Remote mode: command 130 with mode 1 (normal), 85 (factory calibration) or 170 (sensor and diagnostic)
// enters it when the password matches (or none is set) and the device is not in its manual menu; with the
// factory lock set, the calibration modes are not entered. A refused entry is still answered with response
// code 0: the status word tells that the device stayed locked. Mode 0 leaves and keeps what was written, mode
// 2 leaves and restores the parameters, the linearisation table, the sensor calibration table and the
// password as they were on entry. While the device is in remote mode its state holds "Remote session" (the
// mode): what it took since it entered the mode is not kept yet.
// Outside remote mode (and while write-protected) every writing maker command is refused with response
// code 7; so are the universal writes (and commands 40, 45, 46) while a user password locks the device and it
// is not in remote mode. Factory reset and the writes of the sensor calibration table need a calibration mode.
//
// Sensor calibration table: up to 8 items, each the sensor's raw reading (the distance it measures), the
// output the device gives for it and the electronics temperature when the item was written, kept in rising
// order of the raw reading; items are numbered from 0. Command 150 reads an item (Total, the item's number,
// unit, raw reading, output, temperature unit, temperature; an item past the table reads as zeros, a number
// past the capacity is refused with response code 2). Command 151 writes item n (n + 128: learn, the raw
// reading is taken from the measurement instead of the request): an existing item or the one after the last;
// the answer gives Total and the number the item has once the table is in order again. Command 152 deletes
// an item, or with 255 restores the table the device left the factory with, and answers with Total; 153
// clears the sensor information (mode 0, or 1 for a first calibration).
//
// Protected commands: 140 needs the maker's device-id access code in front of the new id and answers from
// the new long address (id 0 takes back the id the device left the factory with), or, as some firmware
// does, from the old one and takes the new id once that answer is out; 191 needs the factory code.
// A missing or wrong code is refused with response code 16. Parameter writes are refused with 2 for a number
// the device does not have, 16 for a read-only entry, 3 and 4 above and below the entry's range.
#pragma once

#include "sim/SimHartDevice.h"

#include <array>
#include <map>
#include <vector>

// One entry of the device's parameter table.
struct TSimQelParameter
{
    double Value = 0;
    double Default = 0;
    double Minimum = -1e6;
    double Maximum = 1e6;
    Byte Attribute = 0; // 17: the value travels as an unsigned 32-bit integer, else as an IEEE single
    Byte Unit = 0;      // HART unit code; 0 for a value without unit
    bool ReadOnly = false;
};

// One pair of the linearisation table: level in, volume (or flow, mass) out.
struct TSimQelPair
{
    Single Input = 0;
    Single Output = 0;
};

struct TSimQelTable
{
    std::vector<TSimQelPair> Pairs;
    int Capacity = 32;
    Byte InputUnit = 45;  // m
    Byte OutputUnit = 43; // m3
};

// One item of the sensor calibration table.
struct TSimQelCalibrationItem
{
    Single Raw = 0;         // what the sensor reads (m)
    Single Output = 0;      // what the device gives for it (m)
    Single Temperature = 0; // of the electronics when the item was written (degC)
    bool operator==(const TSimQelCalibrationItem&) const = default;
};

struct TSimQelCalibration
{
    std::vector<TSimQelCalibrationItem> Items;   // in rising order of Raw
    std::vector<TSimQelCalibrationItem> Factory; // what a restore brings back
    int Capacity = 8;
    Byte Unit = 45;            // m
    Byte TemperatureUnit = 32; // degC
};

// The maker's parameters that hold what the universal commands read and write as well: the loop current's
// lower and upper range value (in the range unit, which they take as theirs), the damping and the polling
// address; -1 where the family has no such parameter.
struct TSimQelOutputLink
{
    int Lower = -1;
    int Upper = -1;
    int Damping = -1;
    int Address = -1;
};

// The totalisers that command 129 reports.
struct TSimQelTotalisers
{
    Byte Unit = 43; // m3
    Single Total1 = 1234.5F;
    Single Total2 = 67890.25F;
};

class TSimQelDevice : public TSimHartDevice
{
public:
    // A value in the unit From taken into the unit To of the same quantity (a length, speed, volume or
    // temperature); unchanged when the two are not of one quantity.
    static double InUnit(double Value, Byte From, Byte To);
    static constexpr Word Manufacturer = 151;
    // The range, damping and address parameters OutputLink names.
    std::map<QString, int> SharedParameters() const override;
    static constexpr Byte rcAccessRestricted = 16;
    // The maker's fixed codes a device checks: after command 140 (write device id) and with command 191
    // (factory reset). Written here from the wire format, so a test compares them with the program's own.
    static constexpr Word DeviceIdAccessCode = 0x5A3C;
    static constexpr Word FactoryCode = 0x7E15;

    // Maker status word bits.
    static constexpr Word msModeMask = 0x0007;
    static constexpr Word msManualMenu = 0x0008;
    static constexpr Word msRemote = 0x0010;
    static constexpr Word msSimulation = 0x0020;
    static constexpr Word msUserPassword = 0x0040;
    static constexpr Word msRelay = 0x0080;
    static constexpr Word msUserLock = 0x0100;
    static constexpr Word msFactoryLock = 0x0200;
    static constexpr Word msHold = 0x1000;
    static constexpr Word msCalibration = 0x2000;
    static constexpr Word msBackgroundImage = 0x8000;

    // Mode bytes of command 130, and the remote modes the device can be in.
    static constexpr Byte rmExit = 0;
    static constexpr Byte rmNormal = 1;
    static constexpr Byte rmCancel = 2;
    static constexpr Byte rmFactoryCalibration = 85;
    static constexpr Byte rmSensorDiagnostic = 170;

    // HART 5, manufacturer 151, the device type and id given; level variables; no parameters yet (the family
    // fills its table).
    TSimQelDevice(Word DeviceType, Cardinal DeviceId);
    ~TSimQelDevice() override;

    // ---- maker status
    Word ErrorWord() const { return FErrorWord; }
    void SetErrorWord(Word Value) { FErrorWord = Value; }
    // The whole status word as the next answer carries it.
    Word MakerStatus() const;
    // Bits set from outside (relay, factory lock, hold, ...); the state bits are added to them.
    Word StatusBits() const { return FStatusBits; }
    void SetStatusBits(Word Value) { FStatusBits = Value; }
    Byte MeasurementMode() const { return FMeasurementMode; }
    void SetMeasurementMode(Byte Value) { FMeasurementMode = Value & msModeMask; }
    bool ManualMenu() const { return FManualMenu; }
    // Entering the manual menu ends a remote mode (the changes are kept).
    void SetManualMenu(bool Value);

    // ---- remote mode and password
    // 0 when not in remote mode, else 1, 85 or 170.
    Byte RemoteMode() const { return FRemoteMode; }
    // Puts the device into a remote mode (or out of it, keeping the changes) as command 130 would, without
    // the password and lock checks.
    void SetRemoteMode(Byte Mode);
    // The user password, 0 to 9999; 0 is none.
    Word Password() const { return FPassword; }
    void SetPassword(Word Value) { FPassword = Value; }

    // ---- parameters
    std::map<Byte, TSimQelParameter>& Parameters() { return FParameters; }
    // The entry of a number, or nullptr when the device does not have it.
    TSimQelParameter* Parameter(Byte Number);
    const TSimQelParameter* Parameter(Byte Number) const;
    double ParameterValue(Byte Number) const;
    // Stores a value without any check (for scripting); nothing for a number the device does not have.
    void SetParameterValue(Byte Number, double Value);
    // The unit (a HART code) in which the device would hand over a value it holds in Unit, were its parameter Number
    // to hold Value: the unit its settings would choose for that quantity; Unit where they choose none.
    Byte UnitUnder(Byte Number, double Value, Byte Unit);
    // Every parameter to its default value.
    void LoadDefaults();
    int LastLoadDefaultMode() const { return FLastLoadDefaultMode; }
    int LastFactoryResetMode() const { return FLastFactoryResetMode; }

    // The linearisation table (pairs 1 to its size) and the totalisers.
    TSimQelTable& Linearisation() { return FLinearisation; }
    TSimQelTotalisers& Totalisers() { return FTotalisers; }
    // The sensor calibration table, and the mode of the last command 153 (-1 before any).
    TSimQelCalibration& Calibration() { return FCalibration; }
    int LastClearSensorInfoMode() const { return FLastClearSensorInfoMode; }

    // The device id the device takes back when command 140 asks for id 0.
    Cardinal FactoryDeviceId() const { return FFactoryDeviceId; }
    // Command 140 is answered from the old long address; the new id holds from the next request on.
    bool DeviceIdChangeAfterAnswer() const { return FDeviceIdChangeAfterAnswer; }
    void SetDeviceIdChangeAfterAnswer(bool Value) { FDeviceIdChangeAfterAnswer = Value; }

protected:
    bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result) override;

    // The device left its remote mode: Kept is false after a cancel (the entry state is already restored).
    virtual void RemoteLeft(bool Kept) { (void)Kept; }
    // Status bits the family adds (simulation, background image).
    virtual Word FamilyStatus() const { return 0; }
    // Called before a parameter is read, for entries that mirror the device's state.
    virtual void RefreshParameters() {}
    void AnswerBuilt() override;
    // The parameters (by number, "P005"; the read-only ones mirror measurements and are left out), the
    // password and the tables; the universal values the parameters hold are taken out.
    void AddState(TSimState& State) const override;

    // The parameters a family shares with the universal commands (command 15 reads the range and damping,
    // 34 to 37 and 44 write them, 6 the address): once LinkOutput has run at the end of the family's
    // construction (the parameters taking the universal values), whichever side changed last - by a command or
    // by a script - sets the other before and after every command, so both ways read the same.
    virtual TSimQelOutputLink OutputLink() const { return {}; }
    // The seconds a damping parameter's value stands for, and the value it takes for a damping asked in
    // seconds (a device whose parameter holds steps takes the nearest step, and answers with it).
    virtual double DampingSeconds(double Value) const { return Value; }
    virtual double DampingValue(double Seconds) const { return Seconds; }
    void LinkOutput();
    void BeforeCommand() override { SyncOutput(); }
    void AfterCommand() override
    {
        FollowUnits();
        SyncOutput();
    }

    // The length unit (a HART code) the device's unit settings choose: it hands over its lengths (the
    // parameters, range and linearisation levels in a length unit) in it, converted when the unit changes.
    // 0 for a family whose lengths stay in metres.
    virtual Byte LengthUnit() const { return 0; }
    // The same for the speeds (m/h, or the maker's ft/h), the volumes, the velocities per second (a sound
    // velocity in m/s or ft/s) and the densities (kg/dm3 or lb/ft3).
    virtual Byte SpeedUnit() const { return 0; }
    virtual Byte VolumeUnit() const { return 0; }
    virtual Byte VelocityUnit() const { return 0; }
    virtual Byte DensityUnit() const { return 0; }
    // The same for the masses (kg, t, lb, short tons).
    virtual Byte MassUnit() const { return 0; }
    // The same for the volume flows (a volume per second, minute, hour or day).
    virtual Byte FlowUnit() const { return 0; }
    // Digit N (1 the units digit) of a digit-coded parameter.
    int ParameterDigit(Byte Number, int N) const;
    // Whether a calculation system is an imperial one: 1 (US) and 3 (region 2, imperial); the metric one (0) and
    // the regional SI systems (2, 4, 5) are not.
    static bool ImperialSystem(int System) { return System == 1 || System == 3; }
    // The unit codes a length unit setting chooses: calculation system and engineering unit index.
    static Byte LengthUnitOf(int System, int Index);
    // A length in metres in a length unit (unchanged for a code of no length).
    static double FromMetres(double Metres, Byte Unit);
    // Whether the device variables (what it measures) are handed over in the units the settings choose, as
    // the parameters are; false where the family keeps them in their own units.
    virtual bool MeasuresInItsUnits() const { return false; }
    // Whether the range (the parameters linked to it, the universal range and the linearisation's outputs) is held in
    // a unit the unit settings choose, and converted with them here; false where it is held in the unit of another
    // quantity, which the family follows itself or not at all (a flow, whose number stays).
    virtual bool RangeFollowsUnits() const { return true; }

    // The error and status words as every maker answer begins.
    QByteArray MakerHeader() const;
    // Fills Result with the maker header followed by Data.
    void MakerAnswer(TSimHartResult& Result, const QByteArray& Data = {}) const;
    // True (and Result refused with response code 7) when a writing maker command may not run now.
    bool RefuseWrite(TSimHartResult& Result) const;
    // The same for a command that needs a calibration mode.
    bool RefuseCalibration(TSimHartResult& Result) const;
    // True (and Result refused with response code 5) when Data is shorter than Count.
    static bool TooFew(const QByteArray& Data, int Count, TSimHartResult& Result);
    // A parameter's answer: number, attribute, unit code, value.
    QByteArray ParameterData(Byte Number) const;
    // The response code a write of the value would get: 0, or 2 (no such number, or not a number), 16 (read
    // only), 3 or 4 (out of range).
    Byte CheckParameter(Byte Number, double Value) const;
    // Checks and stores a written value; the response code as CheckParameter gives it.
    Byte WriteParameter(Byte Number, double Value);
    // The value nearest to Value that the device can hold in the parameter (a device keeping a setting in
    // steps); a write of another value takes this one and answers with it, warning with response code 8.
    virtual double HeldValue(Byte Number, double Value) const
    {
        (void)Number;
        return Value;
    }
    // A parameter write (command 132) scripted to be answered "set to nearest": the device takes a value one whole
    // unit beside the one asked (below it first), as the parameter can hold it, within the parameter's limits and
    // other than the value it holds already, so that the value it takes is neither the one asked nor the one before.
    QByteArray NearestRequest(Word Number, const QByteArray& Data) const override;

private:
    struct TSnapshot
    {
        std::map<Byte, TSimQelParameter> Parameters;
        TSimQelTable Linearisation;
        Word Password = 0;
        std::vector<TSimQelCalibrationItem> Calibration;
    };

    void EnterRemote(Byte Mode);
    void LeaveRemote(bool Kept);
    void SyncOutput();
    // Brings the lengths, speeds and volumes into the units the settings choose now.
    void FollowUnits();
    QByteArray PairData(int Number) const;
    bool CalibrationCommand(Word Number, const QByteArray& Data, TSimHartResult& Result);
    TSnapshot Snapshot() const;

    Word FErrorWord = 0;
    Word FStatusBits = 0;
    Byte FMeasurementMode = 1; // level
    bool FManualMenu = false;
    Byte FRemoteMode = 0;
    Word FPassword = 0;
    TSnapshot FEntryState;
    std::map<Byte, TSimQelParameter> FParameters;
    TSimQelTable FLinearisation;
    TSimQelTotalisers FTotalisers;
    TSimQelCalibration FCalibration;
    int FLastClearSensorInfoMode = -1;
    int FLastLoadDefaultMode = -1;
    int FLastFactoryResetMode = -1;
    Cardinal FFactoryDeviceId = 0;
    bool FDeviceIdChangeAfterAnswer = false;
    Cardinal FPendingDeviceId = 0; // 0: no id waits for the answer to go out
    // The shared values as the last synchronisation left them, on the universal side and the parameter side.
    struct TLinkSeen
    {
        double Universal = 0;
        double Parameter = 0;
    };
    bool FOutputLinked = false;
    std::array<TLinkSeen, 4> FLinkSeen{};
};
