/*
 * Builds simulated HART devices by family name and gives them values that all belong to one 6 m
 * tank. Plain and the two constructors here fill the identity, load fixed values through
 * SetSimLevelVariables and size the additional status. SetSimMovingLevel can then swap the fixed
 * values for a callback that reads a clock, asks SimTankAt for the tank and writes the result into
 * the device's variables. No tank state is stored between calls: it is computed from the time and
 * the device id alone. The id must therefore be set before SetSimMovingLevel is called.
 */
#include "sim/SimHartFamilies.h"

#include "sim/SimQelEchoMapDevices.h"
#include "sim/SimQelY320Device.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

// HART unit codes and device-variable classes used by the presets.
constexpr Byte UnitMetre = 45;
constexpr Byte UnitCubicMetre = 43;
constexpr Byte UnitDegC = 32;
constexpr Byte ClassLength = 69;
constexpr Byte ClassVolume = 68;
constexpr Byte ClassTemperature = 64;

// The device variables of the level presets.
constexpr Byte LevelCode = 0;
constexpr Byte DistanceCode = 1;
constexpr Byte VolumeCode = 2;
constexpr Byte TemperatureCode = 3;

// The tank of the presets: level 2.345 m, distance 3.655 m and 12.5 m3 belong together.
constexpr double TankHeight = 6.0;
// About 5.33 m2, derived from the preset pair so that a level of 2.345 m gives exactly the preset
// 12.5 m3. Changing either preset means changing this too.
constexpr double TankArea = 12.5 / 2.345;
constexpr double LevelMiddle = 2.5;
// 2.5 m plus or minus 1.5 m keeps the level between 1 and 4 m, inside the 0-5 m output range even
// with the noise added.
constexpr double LevelSwing = 1.5;
// A double on purpose: Ms / CycleMs must keep its fraction, as an integer division would hold the
// level still for four minutes.
constexpr double CycleMs = 4 * 60 * 1000;
constexpr double NoiseMetres = 0.004;
constexpr qint64 NoiseStepMs = 1000; // a new noise value each second
constexpr double TemperatureMiddle = 21.5;
constexpr double TemperatureSwing = 0.5;
constexpr double TemperatureCycleMs = 3 * CycleMs;

// A number in [0, 1) from two integers, always the same for the same pair.
double Scatter(quint64 A, quint64 B)
{
    // The arithmetic is unsigned, so overflow simply wraps and the result is the same on each run.
    // The shifts and multiplications spread a small change of A or B over the whole word.
    quint64 x = A * 0x9E3779B97F4A7C15ULL ^ (B + 0x632BE59BD9B4E019ULL);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 29;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 32;
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the quotient stays below 1
    // and is never rounded up to it.
    return static_cast<double>(x >> 11) / static_cast<double>(1ULL << 53);
}

} // namespace

TSimTankState SimTankAt(qint64 Ms, Cardinal DeviceId)
{
    // Used as a fraction of a whole cycle: a phase of 0.25 starts the device at the top of its
    // swing.
    const double phase = Scatter(DeviceId, 0);
    const double turn = 2 * std::numbers::pi;
    // Rounds down for negative times as well: -1 ms gives step -1, while plain division would give
    // 0 and make step 0 nearly two seconds long.
    const qint64 step = Ms >= 0 ? Ms / NoiseStepMs : (Ms - NoiseStepMs + 1) / NoiseStepMs;
    // Maps [0, 1) to [-4 mm, +4 mm). The + 1 keeps step 0 away from the pair (DeviceId, 0), which
    // already supplies the phase.
    const double noise = (2 * Scatter(DeviceId, static_cast<quint64>(step) + 1) - 1) * NoiseMetres;
    const double level = LevelMiddle + LevelSwing * std::sin(turn * (Ms / CycleMs + phase)) + noise;
    TSimTankState state;
    state.Level = static_cast<Single>(level);
    // Distance and volume are derived from the same noisy level, so the three agree in each
    // answer: a level of 2.5 m gives 3.5 m and about 13.33 m3.
    state.Distance = static_cast<Single>(TankHeight - level);
    state.Volume = static_cast<Single>(level * TankArea);
    state.Temperature =
        static_cast<Single>(TemperatureMiddle + TemperatureSwing * std::sin(turn * (Ms / TemperatureCycleMs + phase)));
    return state;
}

void SetSimMovingLevel(TSimHartDevice& Device, const TSimClock* Clock)
{
    if (!Clock) {
        Device.SetProcess({});
        return;
    }
    // The id of now: a later change of the id (command 140) does not make the level jump.
    const Cardinal id = Device.Identity().DeviceId;
    // The callback keeps the clock as a bare pointer but the id by value. It works on the device
    // passed in as Self, not on a captured reference.
    Device.SetProcess([Clock, id](TSimHartDevice& Self) {
        const TSimTankState tank = SimTankAt(Clock->NowMs(), id);
        // The plant's values in metres and cubic metres, each handed over in its variable's unit.
        const std::tuple<Byte, Byte, Single> values[] = {{LevelCode, UnitMetre, tank.Level},
                                                         {DistanceCode, UnitMetre, tank.Distance},
                                                         {VolumeCode, UnitCubicMetre, tank.Volume},
                                                         {TemperatureCode, UnitDegC, tank.Temperature}};
        // A code the device does not have is skipped. The conversion goes from the plant's unit to
        // the variable's current unit, so a changed unit shows up in the next value written.
        for (const auto& [code, unit, value] : values)
            if (TSimHartVariable* variable = Self.Variable(code))
                variable->Value = Single(TSimQelDevice::InUnit(value, unit, variable->Unit));
    });
}

// Overwrites variables 0 to 3 and the output range, but leaves the identity alone. The device must
// already have these four variables, because the pointers are dereferenced directly.
void SetSimLevelVariables(TSimHartDevice& Device, Cardinal Serial)
{
    struct TPreset
    {
        Byte Unit;
        Byte Class;
        Single Value;
        Single Upper;
        Single Lower;
    };
    // Indexed by device variable code, so the rows must stay in the order level, distance, volume,
    // temperature.
    const TPreset presets[4] = {{UnitMetre, ClassLength, 2.345F, 10, 0},
                                {UnitMetre, ClassLength, 3.655F, 10, 0},
                                {UnitCubicMetre, ClassVolume, 12.5F, 100, 0},
                                {UnitDegC, ClassTemperature, 21.5F, 85, -40}};
    for (Byte code = 0; code < 4; ++code) {
        TSimHartVariable& variable = *Device.Variable(code);
        variable.Unit = presets[code].Unit;
        variable.Class = presets[code].Class;
        variable.Value = presets[code].Value;
        variable.UpperLimit = presets[code].Upper;
        variable.LowerLimit = presets[code].Lower;
        variable.MinimumSpan = 0.1F;
        variable.Damping = 1;
        variable.SensorSerial = Serial;
    }
    // The range is narrower than the 10 m limit of the level variable: 2.345 m is 46.9 percent of
    // 0-5 m.
    TSimHartOutput& output = Device.Output();
    output.RangeUnit = UnitMetre;
    output.Upper = 5;
    output.Lower = 0;
    output.Damping = 1;
}

namespace {

void Plain(TSimHartDevice& Device, Byte Revision, Cardinal DeviceId)
{
    TSimHartIdentity& id = Device.Identity();
    id.HartRevision = Revision;
    // The id has three bytes in a HART address, so 0x12345678 becomes 0x345678. The sensor serial
    // below is handed the uncut number.
    id.DeviceId = DeviceId & 0xFFFFFF;
    // From HART 7 on the device type is two bytes wide, here with the manufacturer's 0xE0 as its
    // high byte; earlier revisions use a single byte.
    id.DeviceType = Revision >= 7 ? 0xE0F0 : 0xF0;
    id.Manufacturer = Revision >= 7 ? 0x00E0 : 0xE0;
    id.PrivateLabel = id.Manufacturer;
    id.Tag = QStringLiteral("HART%1").arg(Revision);
    id.Descriptor = QStringLiteral("SIMULATED DEVICE");
    SetSimLevelVariables(Device, DeviceId);
    Device.AdditionalStatus() = QByteArray(Revision >= 7 ? 9 : 6, '\0');
}

} // namespace

TSimY320Device::TSimY320Device(Cardinal DeviceId)
{
    TSimHartIdentity& id = Identity();
    id.HartRevision = 7;
    id.Manufacturer = 151;
    // 38716 is 0x973C, whose high byte 0x97 is the manufacturer number 151, so the two must be
    // changed together.
    id.DeviceType = DeviceTypeId;
    id.PrivateLabel = 151;
    id.DeviceId = DeviceId & 0xFFFFFF;
    id.DeviceRevision = 1;
    id.SoftwareRevision = 3;
    id.HardwareRevision = 2;
    id.MaxDeviceVariables = 4;
    id.Tag = QStringLiteral("Y320");
    id.LongTag = QStringLiteral("Y320 radar level transmitter");
    id.Descriptor = QStringLiteral("RADAR LEVEL");
    id.Message = QStringLiteral("SIMULATED Y320");
    id.Day = 1;
    id.Month = 9;
    id.Year = 124;
    id.FinalAssembly = 320;
    SetSimLevelVariables(*this, DeviceId);
    // Bytes 0-5 the maker's, 6 extended status, 7 operating mode, 8 standardized status 0.
    AdditionalStatus() = QByteArray(9, '\0');
}

TSimForeignDevice::TSimForeignDevice(Cardinal DeviceId)
{
    TSimHartIdentity& id = Identity();
    id.HartRevision = 6;
    id.Manufacturer = ManufacturerId;
    id.PrivateLabel = ManufacturerId;
    id.DeviceType = DeviceTypeId;
    id.DeviceId = DeviceId & 0xFFFFFF;
    id.DeviceRevision = 3;
    id.SoftwareRevision = 7;
    id.HardwareRevision = 1;
    id.Tag = QStringLiteral("FT101");
    id.LongTag = QStringLiteral("FT101 flow transmitter");
    id.Descriptor = QStringLiteral("FLOW TRANSMITTER");
    id.Message = QStringLiteral("SIMULATED FOREIGN DEVICE");
    id.Day = 20;
    id.Month = 11;
    id.Year = 121;
    id.FinalAssembly = 101;
    SetSimLevelVariables(*this, DeviceId);
    AdditionalStatus() = QByteArray(6, '\0');
}

// Must match the branches of CreateSimHartDevice: a name listed here without a branch there yields
// nullptr. Lower case is required because the factory compares lowered names.
QStringList SimHartFamilyNames()
{
    return {QStringLiteral("tm450"), QStringLiteral("y320"),    QStringLiteral("yk320"), QStringLiteral("ln330"),
            QStringLiteral("lp330"), QStringLiteral("y310"),    QStringLiteral("foreign"), QStringLiteral("hart5"),
            QStringLiteral("hart7")};
}

std::unique_ptr<TSimHartDevice> CreateSimHartDevice(const QString& Family, Byte PollingAddress, Cardinal DeviceId)
{
    const QString name = Family.toLower();
    std::unique_ptr<TSimHartDevice> device;
    if (name == QLatin1String("tm450")) {
        device = std::make_unique<TSimTM450Device>(DeviceId);
    } else if (name == QLatin1String("y320") || name == QLatin1String("yk320")) {
        // Both names share one class; the flag is true for "y320" and false for "yk320".
        device = std::make_unique<TSimQelY320Device>(DeviceId, name == QLatin1String("y320"));
    } else if (name == QLatin1String("ln330")) {
        device = std::make_unique<TSimLN330Device>(DeviceId);
    } else if (name == QLatin1String("lp330")) {
        device = std::make_unique<TSimLP330Device>(DeviceId);
    } else if (name == QLatin1String("y310")) {
        device = std::make_unique<TSimY310Device>(DeviceId);
    } else if (name == QLatin1String("foreign")) {
        device = std::make_unique<TSimForeignDevice>(DeviceId);
    } else if (name == QLatin1String("hart5") || name == QLatin1String("hart7")) {
        device = std::make_unique<TSimHartDevice>();
        Plain(*device, name == QLatin1String("hart5") ? 5 : 7, DeviceId);
    } else {
        return nullptr;
    }
    // Done after construction, so the address and the loop current mode set here replace whatever
    // the constructor chose.
    device->SetPollingAddress(PollingAddress);
    // Only the device at address 0 drives the loop current; the others sit at 4 mA, as in multidrop.
    device->Output().LoopCurrentMode = PollingAddress == 0;
    return device;
}
