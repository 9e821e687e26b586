#include "sim/SimQelEchoMapDevices.h"

#include "sim/SimHartFamilies.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace SimHart;

namespace {

// HART unit codes of the parameter table; 0 marks a value without unit (dB, indexes, digit codes).
constexpr Byte UnitNone = 0;
constexpr Byte UnitMetre = 45;
constexpr Byte UnitCubicMetre = 43;
constexpr Byte UnitMilliampere = 39;
constexpr Byte UnitSecond = 51;
constexpr Byte UnitMetrePerSecond = 21;
constexpr Byte UnitMetrePerHour = 120;
constexpr Byte UnitKilogramPerCubicDecimetre = 96; // kg/l
constexpr Byte AttributeVersion = 1; // a version number in four decimal digits
constexpr Byte AttributeInteger = 17;

// Device variables of the level presets.
constexpr Byte LevelCode = 0;
constexpr Byte DistanceCode = 1;
constexpr Byte TemperatureCode = 3;

void PutByte(QByteArray& Out, int Value)
{
    Out.append(static_cast<char>(Value & 0xFF));
}

TSimQelParameter Entry(double Default, double Minimum, double Maximum, Byte Unit = UnitNone)
{
    TSimQelParameter parameter;
    parameter.Value = parameter.Default = Default;
    parameter.Minimum = Minimum;
    parameter.Maximum = Maximum;
    parameter.Unit = Unit;
    return parameter;
}

TSimQelParameter ReadOnly(double Value, Byte Unit = UnitNone, Byte Attribute = 0)
{
    TSimQelParameter parameter = Entry(Value, Value, Value, Unit);
    parameter.Attribute = Attribute;
    parameter.ReadOnly = true;
    return parameter;
}

// Parameters 0 to Count-1, digit codes by default, then the entries both families share. MaxDistance is the
// longest distance the device measures.
void CommonParameters(TSimQelDevice& Device, int Count, double MaxDistance, double DeadZone, double Firmware)
{
    std::map<Byte, TSimQelParameter>& table = Device.Parameters();
    table.clear();
    for (int number = 0; number < Count; ++number)
        table[static_cast<Byte>(number)] = Entry(0, 0, 99999);
    table[1] = Entry(1, 0, 99); // measurement mode: level
    table[4] = Entry(MaxDistance, 0.1, MaxDistance, UnitMetre);
    table[5] = Entry(DeadZone, 0, MaxDistance, UnitMetre);
    table[6] = Entry(0, 0, MaxDistance, UnitMetre);
    table[8] = Entry(4, 3.8, 20.5, UnitMilliampere);
    table[10] = Entry(0, -99999, 99999, UnitMetre);
    table[11] = Entry(MaxDistance - DeadZone, -99999, 99999, UnitMetre);
    table[12] = Entry(0, 0, 99);
    table[26] = Entry(60, 0, 9999, UnitMetrePerHour);
    table[27] = Entry(60, 0, 9999, UnitMetrePerHour);
    table[32] = Entry(1, 0, 10, UnitKilogramPerCubicDecimetre); // density of the medium
    table[47] = Entry(0, 0, 1); // linearisation off
    // The tank's dimensions (P41-P45) and the flume's distance (P46), in the length unit.
    for (Byte number = 41; number <= 46; ++number)
        table[number] = Entry(0, 0, 99999, UnitMetre);
    // The blocking distance: echoes nearer than it are not searched (the echo map's start distance).
    table[75] = Entry(0, 0, MaxDistance, UnitMetre);
    // What the device measures, mirrored (RefreshParameters).
    // The echo count and the number of the window the selected echo stands in: counts, no unit.
    table[70] = ReadOnly(0);
    table[71] = ReadOnly(0);
    table[72] = ReadOnly(0);
    table[73] = ReadOnly(12);
    table[74] = ReadOnly(0);
    table[76] = ReadOnly(0);
    table[77] = ReadOnly(0, UnitCubicMetre);
    table[78] = ReadOnly(0, UnitCubicMetre);
    table[97] = ReadOnly(Firmware, UnitNone, AttributeVersion);
    table[98] = ReadOnly(0x00A13C5E, UnitNone, AttributeInteger); // hardware id
    Device.LoadDefaults();
}

// An LN330's or LP330's hardware version: five digits, the first two the version's first part and each further
// digit one part (10566 is a.5.6.6); its tens digit, the hardware code, names the options built in (6: neither
// the relay nor the data logger).
TSimQelParameter Lx330HardwareVersion()
{
    return ReadOnly(10566, UnitNone, AttributeInteger);
}

void Name(TSimHartDevice& Device, const char* Tag, const char* Descriptor, Byte Software, Byte Hardware)
{
    TSimHartIdentity& id = Device.Identity();
    id.Tag = QString::fromLatin1(Tag);
    id.Descriptor = QString::fromLatin1(Descriptor);
    id.Message = QStringLiteral("SIMULATED %1").arg(id.Tag);
    id.DeviceRevision = 1;
    id.SoftwareRevision = Software;
    id.HardwareRevision = Hardware;
    id.Day = 12;
    id.Month = 5;
    id.Year = 118;
    SetSimLevelVariables(Device, id.DeviceId);
}

} // namespace

// ---- echo map

TSimQelEchoMapDevice::TSimQelEchoMapDevice(Word DeviceType, Cardinal DeviceId) : TSimQelDevice(DeviceType, DeviceId)
{
    // A small echo at the top, a false echo, the level echo (selected) and the tank bottom.
    FEchoMap.Peaks = {{0.42F, 38}, {1.85F, 22}, {3.655F, 61}, {6.2F, 17}};
    FEchoMap.SelectedPeak = 2;
}

void TSimQelEchoMapDevice::RefreshParameters()
{
    const int selected = FEchoMap.SelectedPeak;
    const double amplitude = selected < static_cast<int>(FEchoMap.Peaks.size())
                                 ? FEchoMap.Peaks[static_cast<std::size_t>(selected)].Amplitude
                                 : 0.0;
    SetParameterValue(70, static_cast<double>(FEchoMap.Peaks.size()));
    SetParameterValue(71, selected + 1);
    SetParameterValue(72, amplitude);
    SetParameterValue(74, amplitude - ParameterValue(73)); // signal to noise
    SetParameterValue(77, Totalisers().Total1);
    SetParameterValue(78, Totalisers().Total2);
}

void TSimQelEchoMapDevice::ProcessMoved()
{
    const int selected = FEchoMap.SelectedPeak;
    const TSimHartVariable* distance = Variable(DistanceCode);
    if (distance && selected < static_cast<int>(FEchoMap.Peaks.size()))
        FEchoMap.Peaks[static_cast<std::size_t>(selected)].Distance =
            Single(InUnit(distance->Value, distance->Unit, UnitMetre));
}

bool TSimQelEchoMapDevice::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    switch (Number) {
    case 136: {
        if (TooFew(Data, 1, Result))
            return true;
        const int record = static_cast<Byte>(Data[0]);
        const int count = static_cast<int>(FEchoMap.Peaks.size());
        if (record > count) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        const TSimEchoPeak peak = record == 0 ? TSimEchoPeak{} : FEchoMap.Peaks[static_cast<std::size_t>(record - 1)];
        QByteArray out;
        PutByte(out, count);
        PutByte(out, record);
        PutByte(out, FEchoMap.SelectedPeak);
        PutByte(out, FEchoMap.DistanceUnit);
        PutSingle(out, peak.Distance);
        PutSingle(out, peak.Amplitude);
        MakerAnswer(Result, out);
        return true;
    }
    case 137:
    case 138:
        if (RefuseWrite(Result))
            return true;
        (Number == 137 ? Totalisers().Total1 : Totalisers().Total2) = 0;
        MakerAnswer(Result);
        return true;
    default: return TSimQelDevice::Command(Number, Data, Result);
    }
}

// ---- Lx330

namespace {

constexpr double Lx330DampingSteps[] = {0, 3, 6, 10, 30, 60, 100, 300, 600, 1000};

} // namespace

TSimLx330Device::TSimLx330Device(Word DeviceType, Cardinal DeviceId) : TSimQelEchoMapDevice(DeviceType, DeviceId)
{
    Linearisation().Capacity = 32;
    // Relay energised, as the level sits between the switching points.
    SetStatusBits(msRelay);
}

double TSimLx330Device::DampingSeconds(double Value) const
{
    const int step = int(std::trunc(std::fabs(Value))) % 10;
    return Lx330DampingSteps[step];
}

double TSimLx330Device::DampingValue(double Seconds) const
{
    int nearest = 0;
    for (int i = 1; i < int(std::size(Lx330DampingSteps)); ++i)
        if (std::fabs(Lx330DampingSteps[i] - Seconds) < std::fabs(Lx330DampingSteps[nearest] - Seconds))
            nearest = i;
    return nearest;
}

TSimLN330Device::TSimLN330Device(Cardinal DeviceId) : TSimLx330Device(DeviceTypeId, DeviceId)
{
    Name(*this, "LN330", "LEVEL TRANSMITTR", 25, 3);
    CommonParameters(*this, 100, 15, 0.25, 2567);
    std::map<Byte, TSimQelParameter>& table = Parameters();
    table[98] = Lx330HardwareVersion();
    table[13] = Entry(0, 0, 3); // relay function
    table[14] = Entry(4, 0, 15, UnitMetre);
    table[15] = Entry(3, 0, 15, UnitMetre);
    table[29] = Entry(0, 0, 15, UnitMetre); // blocking-out objects
    table[30] = Entry(0, 0, 15, UnitMetre);
    table[31] = Entry(343.5, 300, 400, UnitMetrePerSecond);
    table[33] = Entry(0, 0, 15, UnitMetre);
    // The data logger's real-time clock: the year, then the month and the day as digit pairs.
    table[37] = Entry(2025, 0, 99999);
    table[38] = Entry(714, 0, 99999);
    // Simulation: mode, cycle time, lower and upper trip point.
    table[84] = Entry(0, 0, 3);
    table[85] = Entry(10, 1, 9999, UnitSecond);
    table[86] = Entry(1, -99999, 99999, UnitMetre);
    table[87] = Entry(5, -99999, 99999, UnitMetre);
    LoadDefaults();
    Output().Damping = 3; // a step of the family's list
    LinkOutput();
}

Word TSimLN330Device::FamilyStatus() const
{
    return ParameterValue(84) != 0 ? msSimulation : 0;
}

bool TSimLN330Device::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    if (Number != 180 || ParameterValue(97) < FirstSimulationFirmware)
        return TSimLx330Device::Command(Number, Data, Result);
    if (TooFew(Data, 12, Result) || RefuseWrite(Result))
        return true;
    const double values[4] = {static_cast<double>(GetWord(Data, 0)), static_cast<double>(GetWord(Data, 2)),
                              GetSingle(Data, 4), GetSingle(Data, 8)};
    for (int i = 0; i < 4; ++i) {
        if (const Byte code = CheckParameter(static_cast<Byte>(84 + i), values[i])) {
            Result.ResponseCode = code;
            return true;
        }
    }
    for (int i = 0; i < 4; ++i)
        WriteParameter(static_cast<Byte>(84 + i), values[i]);
    QByteArray out;
    PutWord(out, static_cast<Word>(ParameterValue(84)));
    PutWord(out, static_cast<Word>(ParameterValue(85)));
    PutSingle(out, static_cast<Single>(ParameterValue(86)));
    PutSingle(out, static_cast<Single>(ParameterValue(87)));
    MakerAnswer(Result, out);
    return true;
}

TSimLP330Device::TSimLP330Device(Cardinal DeviceId) : TSimLx330Device(DeviceTypeId, DeviceId)
{
    Name(*this, "LP330", "LEVEL TRANSMITTR", 24, 2);
    CommonParameters(*this, 100, 20, 0.35, 2412);
    std::map<Byte, TSimQelParameter>& table = Parameters();
    table[98] = Lx330HardwareVersion();
    table[13] = Entry(0, 0, 3);
    table[14] = Entry(4, 0, 20, UnitMetre);
    table[15] = Entry(3, 0, 20, UnitMetre);
    table[29] = Entry(0, 0, 20, UnitMetre); // blocking-out objects: a distance each, as on the LN330
    table[30] = Entry(0, 0, 20, UnitMetre);
    table[31] = Entry(343.5, 300, 400, UnitMetrePerSecond);
    table[33] = Entry(0, 0, 20, UnitMetre);
    // The data logger's real-time clock: the year, then the month and the day as digit pairs.
    table[37] = Entry(2025, 0, 99999);
    table[38] = Entry(714, 0, 99999);
    LoadDefaults();
    Output().Damping = 3; // a step of the family's list
    LinkOutput();
}

// ---- Y310

TSimY310Device::TSimY310Device(Cardinal DeviceId) : TSimQelEchoMapDevice(DeviceTypeId, DeviceId)
{
    Name(*this, "Y310", "RADAR LEVEL", 25, 4);
    Linearisation().Capacity = 99;
    CommonParameters(*this, 102, 30, 0.3, 2507);
    std::map<Byte, TSimQelParameter>& table = Parameters();
    table[20] = Entry(60, 0, 999, UnitSecond); // damping time
    table[29] = Entry(3, 0, 100);              // echo threshold, dB
    table[35] = Entry(0, 0, 1);                // use the saved background image
    table[37] = Entry(0, 0, 999, UnitSecond);  // echo-loss delay
    table[BackgroundParameter] = Entry(0, 0, 2);
    LoadDefaults();
    LinkOutput();
}

double TSimY310Device::DampingValue(double Seconds) const
{
    return std::clamp(std::round(Seconds), 0.0, 999.0);
}

Word TSimY310Device::FamilyStatus() const
{
    return FBackgroundImage ? msBackgroundImage : 0;
}

void TSimY310Device::AddState(TSimState& State) const
{
    TSimQelEchoMapDevice::AddState(State);
    State[QStringLiteral("Background image")] = {FBackgroundImage ? QStringLiteral("stored") : QStringLiteral("none")};
}

void TSimY310Device::RemoteLeft(bool Kept)
{
    if (!Kept || FPendingImage == 0) {
        FPendingImage = 0;
        return;
    }
    FCountdown = FBackgroundDelay;
    if (FCountdown != 0)
        return;
    FBackgroundImage = FPendingImage == 1;
    FPendingImage = 0;
    FCountdown = -1;
    SetParameterValue(BackgroundParameter, 0);
}

bool TSimY310Device::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    if (FCountdown > 0 && --FCountdown == 0) {
        FBackgroundImage = FPendingImage == 1;
        FPendingImage = 0;
        FCountdown = -1;
        SetParameterValue(BackgroundParameter, 0);
    }
    QByteArray out;
    auto variable = [this](Byte Code) {
        const TSimHartVariable* found = Variable(Code);
        return found ? *found : TSimHartVariable{};
    };
    const TSimHartVariable& pv = Dynamic(0);
    const TSimHartVariable temperature = variable(TemperatureCode);
    switch (Number) {
    case 128:
        PutByte(out, pv.Unit);
        PutSingle(out, pv.Value);
        PutByte(out, temperature.Unit);
        PutSingle(out, temperature.Value);
        PutSingle(out, PercentOfRange());
        PutSingle(out, LoopCurrent());
        MakerAnswer(Result, out);
        return true;
    case 129:
        PutByte(out, pv.Unit);
        PutSingle(out, pv.Value);
        PutByte(out, temperature.Unit);
        PutSingle(out, temperature.Value);
        PutByte(out, Totalisers().Unit);
        PutSingle(out, Totalisers().Total1);
        PutSingle(out, Totalisers().Total2);
        MakerAnswer(Result, out);
        return true;
    case 132: {
        if (!TSimQelEchoMapDevice::Command(Number, Data, Result))
            return false;
        if (Result.ResponseCode == 0 && static_cast<Byte>(Data[0]) == BackgroundParameter)
            FPendingImage = static_cast<int>(ParameterValue(BackgroundParameter));
        return true;
    }
    case 141: {
        const TSimHartVariable level = variable(LevelCode);
        const TSimHartVariable distance = variable(DistanceCode);
        PutWord(out, FExtended.WarningBits);
        PutByte(out, pv.Unit);
        PutSingle(out, pv.Value);
        PutByte(out, distance.Unit); // the base value: the distance the device measured
        PutSingle(out, distance.Value);
        PutByte(out, level.Unit);
        PutSingle(out, level.Value);
        PutSingle(out, distance.Value);
        PutByte(out, Totalisers().Unit);
        PutSingle(out, Totalisers().Total1);
        PutSingle(out, Totalisers().Total2);
        PutByte(out, temperature.Unit);
        PutSingle(out, temperature.Value);
        PutSingle(out, LoopCurrent());
        PutByte(out, FExtended.SensorPercentExt);
        PutByte(out, FExtended.OutputPercentExt);
        MakerAnswer(Result, out);
        return true;
    }
    default: return TSimQelEchoMapDevice::Command(Number, Data, Result);
    }
}
