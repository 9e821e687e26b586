#include "sim/SimQelY320Device.h"

#include "sim/SimHartFamilies.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace SimHart;

namespace {

constexpr Byte DescriptorTable = 12;
// The device variables of the level presets.
constexpr Byte LevelCode = 0;
constexpr Byte DistanceCode = 1;
constexpr Byte TemperatureCode = 3;
constexpr Byte LitreUnit = 41;
constexpr Byte MetreUnit = 45;
constexpr Byte DegCUnit = 32;
constexpr Byte DegFUnit = 33;
constexpr Byte PercentUnit = 57;
constexpr int DescriptorBytes = 95;

Byte At(const QByteArray& Bytes, int Index)
{
    return static_cast<Byte>(Bytes[Index]);
}

void Put8(QByteArray& Out, int Value)
{
    Out.append(static_cast<char>(Value & 0xFF));
}

void PutU64(QByteArray& Out, std::uint64_t Value)
{
    for (int shift = 56; shift >= 0; shift -= 8)
        Put8(Out, int((Value >> shift) & 0xFF));
}

void PutLE16(QByteArray& Out, int Value)
{
    Put8(Out, Value);
    Put8(Out, Value >> 8);
}

void PutLESingle(QByteArray& Out, float Value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &Value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        Put8(Out, int(bits >> (8 * i)));
}

QByteArray Field16(const char* Text)
{
    QByteArray field(Text);
    field.resize(16, '\0');
    return field;
}

} // namespace

TSimQelY320Device::TSimQelY320Device(Cardinal DeviceId, bool Y320) : TSimQelTableDevice(DefaultDeviceType, DeviceId, 7)
{
    TSimHartIdentity& id = Identity();
    id.DeviceRevision = 1;
    id.SoftwareRevision = 3;
    id.HardwareRevision = 2;
    id.Tag = Y320 ? QStringLiteral("Y320") : QStringLiteral("YK320");
    id.LongTag = Y320 ? QStringLiteral("Y320 radar level transmitter") : QStringLiteral("YK320 radar level transmitter");
    id.Descriptor = QStringLiteral("RADAR LEVEL");
    id.Message = Y320 ? QStringLiteral("SIMULATED Y320") : QStringLiteral("SIMULATED YK320");
    id.Day = 1;
    id.Month = 9;
    id.Year = 124;
    id.FinalAssembly = 320;
    // Bytes 0-5 the maker's, 6 extended status, 7 operating mode, 8 standardized status 0.
    AdditionalStatus() = QByteArray(9, '\0');
    FFwSubCode = Y320 ? 0x0003 : 0x0002;
    // The firmware version: attribute 2 gives SpecVer, MajorVer and a two-digit MinorVer of parameter 96.
    Parameters()[96].Value = 1304;
    Parameters()[96].Attribute = 2;
    Parameters()[95].Value = 1203;
    // The Y320's distances and dimensions are in metres, its current output in mA.
    for (Byte number : {3, 4, 5, 6, 10, 11, 14, 15, 29, 41, 42, 43, 44, 45, 46, 73, 86, 87})
        Parameters()[number].Unit = 45;
    Parameters()[8].Unit = 39;
    Parameters()[20].Unit = 51;
    Parameters()[26].Unit = Parameters()[27].Unit = 120;
    Parameters()[47].Unit = 43;
    // The information parameters read with the echoes carry their units as the other parameters do.
    Parameters()[67].Unit = Parameters()[68].Unit = 58; // V
    Parameters()[71].Unit = Parameters()[72].Unit = 244; // dB
    Parameters()[74].Unit = 57; // %
    Parameters()[75].Unit = 120; // m/h
    Parameters()[76].Unit = 45;
    Parameters()[79].Unit = 39; // mA
    // The transducer's temperature now, and the highest and lowest it met, in the temperature unit (P0's fourth
    // digit).
    for (Byte number : {64, 65, 66})
        Parameters()[number].Unit = DegCUnit;
    // P79 is the current the device measures on its output, which follows the current it drives: a measurement,
    // not a setting.
    Parameters()[79].ReadOnly = true;
    Parameters()[94].Value = 1203;
    // The device over the tank of the level presets (sim/SimHartFamilies.h): the level, distance, volume
    // and temperature of its device variables, PV the level and SV the distance, TV the volume and QV the
    // temperature, and the parameters that say so; the loop range and damping are the parameters' own. The
    // echo picture shows the same tank.
    SetSimLevelVariables(*this, id.DeviceId);
    // clang-format off
    const std::pair<Byte, double> settings[] = {
        {0, 0},        // normal operation, metres, metric, degC
        {1, 1011},     // PV source level (11), SV source distance (10)
        {2, 2020},     // mass kg, volume m3, time sec, totaliser m3
        {3, 15},       // the longest distance it senses
        {4, 6},        // zero level: the tank's bottom, 6 m from the sensor
        {5, 0.3},      // the nearest distance it measures: a dead zone over the transmit pulse
        {6, 0},        // no far-end blocking
        {8, 4},        // fixed output current when asked
        {12, 0},       // hold on error, automatic current, normal start
        {13, 9},       // relay off (the hardware code has none)
        {14, 4},       // relay switching points
        {15, 3},
        {16, 0},       // relay delay
        {17, 1},       // pulses per m3
        {22, 1},       // slope correction: none
        {23, 2},       // measurement schedule
        {25, 0},       // automatic echo selection
        {26, 2000},    // filling and emptying speeds
        {27, 2000},
        {28, 0},       // echo loss: hold, no delay
        {29, 0.5},     // tank full limit
        {30, 4012},    // TV source volume (12), QV source temperature (40)
        {32, 1},       // specific gravity of the medium
        {33, 1},
        {36, 0},
        {38, 1},       // relay error mask
        {39, 65535},   // field communication error mask
        {40, 0},       // standing cylinder, formula (not the table)
        {41, 6},       // tank height and diameter: 5.33 m2 of surface
        {42, 2.605},
        {43, 0},
        {44, 0},
        {45, 0},
        {46, 0},
        {47, 32},      // total tank volume, m3
        {65, 45},      // highest and lowest electronics temperature
        {66, 5},
        {67, 3.6},     // the supply's reserve voltage after a measurement, and its lowest since the start
        {68, 3.4},
        {69, 0},       // no inner error
        {74, 0},       // no echo lost
        {75, 0},       // the level stands
        {76, 0},       // no flow channel: no head of flow
        {84, 0},       // no simulation running
        {85, 60},      // simulation cycle time, lower and upper value, overall time
        {86, 1},
        {87, 4},
        {88, 10},
        {99, 0},       // no security password
    };
    // clang-format on
    for (const auto& [number, value] : settings)
        Parameters()[number].Value = Parameters()[number].Default = value;
    // The output conversion table turns the level into the PV, so its output is in the PV's unit.
    Linearisation().Pairs = {{0.5F, 0.5F}, {1.5F, 1.52F}, {2.5F, 2.53F}};
    Linearisation().InputUnit = 45;
    Linearisation().OutputUnit = Output().RangeUnit;
    FIdStrings = {Field16(Y320 ? "Y320-100" : "YK320-100"), Field16("Q0001234"), Field16("V2"), Field16("S998877")};
    FDescriptor = {DefaultDescriptor(false), DefaultDescriptor(true)};
    // A false echo near the top (under the threshold mask), the level echo (selected) where the level
    // variables say, the tank bottom at the zero level.
    const TSimHartVariable* distance = Variable(DistanceCode);
    EchoList() = {{0.8F, 20.0F},
                  {distance ? Single(InUnit(distance->Value, distance->Unit, MetreUnit)) : 3.655F, 26.0F},
                  {Single(ParameterValue(4)), 15.0F}};
    SetSelectedPeak(1);
    DrawEchoMap();
    FRangeQuantity = RangeQuantity();
    LinkOutput();
}

double TSimQelY320Device::HeldValue(Byte Number, double Value) const
{
    const TSimQelParameter* parameter = Parameter(Number);
    if (!FDistancesToTheMillimetre || !parameter || parameter->Attribute == 17) // a whole number
        return Value;
    // Millimetres in one unit of m, cm and mm.
    double perUnit = 0;
    switch (parameter->Unit) {
    case MetreUnit: perUnit = 1000; break;
    case 48: perUnit = 10; break;
    case 49: perUnit = 1; break;
    default: return Value;
    }
    return std::round(Value * perUnit) / perUnit;
}

TSimQelY320Device::TRangeQuantity TSimQelY320Device::RangeQuantity() const
{
    switch (int(std::trunc(std::abs(ParameterValue(1)))) % 100) {
    // Distances and levels: the first, the second and the difference of two.
    case 10:
    case 11:
    case 20:
    case 21:
    case 30:
    case 31: return TRangeQuantity::Length;
    // Volumes: the first, the ullage, the second and the difference of two.
    case 12:
    case 15:
    case 22:
    case 32: return TRangeQuantity::Volume;
    // Masses: the first, the second and the difference of two.
    case 13:
    case 23:
    case 33: return TRangeQuantity::Mass;
    case 14: return TRangeQuantity::Flow;
    // The level and the volume in percent.
    case 16:
    case 17: return TRangeQuantity::Percent;
    case 40: return TRangeQuantity::Temperature;
    // The totalisers.
    case 41:
    case 42: return TRangeQuantity::Totaliser;
    default: return TRangeQuantity::Other;
    }
}

Byte TSimQelY320Device::RangeUnitOf(TRangeQuantity Quantity) const
{
    switch (Quantity) {
    case TRangeQuantity::Length: return LengthUnit();
    case TRangeQuantity::Volume: return VolumeUnit();
    case TRangeQuantity::Mass: return MassUnit();
    case TRangeQuantity::Flow: return FlowUnit();
    case TRangeQuantity::Percent: return PercentUnit;
    case TRangeQuantity::Temperature: return TemperatureUnit();
    case TRangeQuantity::Totaliser: return TotaliserUnit();
    case TRangeQuantity::Other: break;
    }
    return 0;
}

bool TSimQelY320Device::RangeFollowsUnits() const
{
    const TRangeQuantity quantity = RangeQuantity();
    return quantity == TRangeQuantity::Length || quantity == TRangeQuantity::Volume || quantity == TRangeQuantity::Mass
           || quantity == TRangeQuantity::Flow;
}

double TSimQelY320Device::RangeValueIn(double Value, Byte From, Byte To)
{
    return From == To ? Value : InUnit(Value, From, To);
}

void TSimQelY320Device::FollowTemperatureUnit()
{
    const Byte unit = TemperatureUnit();
    const auto temperature = [](Byte Unit) { return Unit == DegCUnit || Unit == DegFUnit; };
    // A span of temperatures takes the factor alone.
    const double spanFactor = unit == DegFUnit ? 9.0 / 5.0 : 5.0 / 9.0;
    for (auto& [number, parameter] : Parameters()) {
        if (!temperature(parameter.Unit) || parameter.Unit == unit)
            continue;
        for (double* value : {&parameter.Value, &parameter.Default, &parameter.Minimum, &parameter.Maximum})
            *value = double(Single(InUnit(*value, parameter.Unit, unit)));
        parameter.Unit = unit;
    }
    for (Byte code = 0; code < 4; ++code) {
        TSimHartVariable* variable = Variable(code);
        if (!variable || !temperature(variable->Unit) || variable->Unit == unit)
            continue;
        for (Single* value : {&variable->Value, &variable->UpperLimit, &variable->LowerLimit})
            *value = Single(InUnit(*value, variable->Unit, unit));
        variable->MinimumSpan = Single(variable->MinimumSpan * spanFactor);
        variable->Unit = unit;
    }
}

void TSimQelY320Device::RangeInPVUnit()
{
    const TRangeQuantity quantity = RangeQuantity();
    const Byte unit = RangeUnitOf(quantity);
    // The base follows the units of a length, volume or mass range as it follows the other parameters; the device
    // follows those of the others here.
    const bool newQuantity = quantity != FRangeQuantity;
    FRangeQuantity = quantity;
    if (unit == 0 || (!newQuantity && (RangeFollowsUnits() || unit == Output().RangeUnit)))
        return;
    // A PV of another quantity keeps the range's numbers in the unit of what it measures now, converted where the
    // unit they were in measures the same; the output conversion table's output goes with it.
    TSimHartOutput& output = Output();
    const Byte from = output.RangeUnit;
    output.Lower = Single(RangeValueIn(output.Lower, from, unit));
    output.Upper = Single(RangeValueIn(output.Upper, from, unit));
    output.RangeUnit = unit;
    const Byte table = Linearisation().OutputUnit;
    for (TSimQelPair& pair : Linearisation().Pairs)
        pair.Output = Single(RangeValueIn(pair.Output, table, unit));
    Linearisation().OutputUnit = unit;
    // The range's parameters take the unit at once, so that following the unit settings afterwards does not convert
    // them out of the unit of the quantity the PV measured before.
    for (int number : {OutputLink().Lower, OutputLink().Upper})
        if (TSimQelParameter* parameter = number >= 0 ? Parameter(Byte(number)) : nullptr) {
            if (const double value = RangeValueIn(parameter->Value, parameter->Unit, unit); value != parameter->Value)
                parameter->Value = double(Single(value));
            parameter->Unit = unit;
        }
}

int TSimQelY320Device::SampleAt(double Distance) const
{
    return int(std::lround((Distance - FCoefficients[3]) / FCoefficients[1] + FCoefficients[0]));
}

Word TSimQelY320Device::PeakADValue(double Decibel)
{
    return Word(std::lround(std::pow(10.0, Decibel / 20.0) * 4000.0 / 32.0));
}

void TSimQelY320Device::DrawEchoMap()
{
    std::vector<double> curve(EchoMapSamples);
    for (int i = 0; i < EchoMapSamples; ++i)
        curve[size_t(i)] = 150 + (i * 37) % 60;
    const auto hump = [&](int Centre, double Height, double Width) {
        for (int i = 0; i < EchoMapSamples; ++i)
            curve[size_t(i)] = std::max(curve[size_t(i)], Height * std::exp(-std::pow((i - Centre) / Width, 2)));
    };
    // The transmit pulse rings down within the dead zone.
    hump(SampleAt(0), 3600, 3);
    for (const TSimEchoListPeak& peak : EchoList())
        hump(SampleAt(peak.Distance), PeakADValue(peak.Amplitude), 2.5);
    std::vector<Word>& lf = EchoMap(0);
    lf.assign(size_t(EchoMapSamples), 0);
    // Bit 0 of a sample is its sign flag: the curve's own samples are even, one sample in the noise is not.
    for (int i = 0; i < EchoMapSamples; ++i)
        lf[size_t(i)] = Word(std::min(4094L, std::lround(curve[size_t(i)])) & ~1);
    lf[size_t(NegativeSample)] |= 1;
}

void TSimQelY320Device::ProcessMoved()
{
    const TSimHartVariable* distance = Variable(DistanceCode);
    const size_t selected = SelectedPeak();
    if (!distance || selected >= EchoList().size())
        return;
    // The echoes lie in metres, whatever unit the device measures in.
    EchoList()[selected].Distance = Single(InUnit(distance->Value, distance->Unit, MetreUnit));
    DrawEchoMap();
}

QByteArray TSimQelY320Device::DefaultDescriptor(bool Calibration) const
{
    QByteArray page;
    Put8(page, 45);        // metres
    PutLE16(page, 1);      // initialised
    PutLE16(page, 1);      // set enabled
    PutLE16(page, 0);      // fix
    PutLE16(page, 900);    // transmit peak amplitude
    PutLE16(page, 0);      // gain step 0
    for (float m : {1.0F, 2.111F, 4.4F, 8.927F})
        PutLESingle(page, m);
    PutLE16(page, 10);
    PutLE16(page, 20);
    PutLESingle(page, 0.5F);
    PutLE16(page, 30);
    // Main line: start past the dead zone, mid, end past the tank bottom; above the noise, below the level echo.
    const float distances[3] = {0.3F, 3.0F, 7.0F};
    const int ad[3] = {Calibration ? 1500 : 1200, 800, 600};
    for (int i = 0; i < 3; ++i) {
        PutLESingle(page, distances[i]);
        PutLE16(page, ad[i]);
    }
    // One mask over the false echo near the top, three unused.
    PutLESingle(page, 0.8F);
    PutLE16(page, 2000);
    PutLESingle(page, 0.4F);
    for (int i = 0; i < 3; ++i) {
        PutLESingle(page, 0);
        PutLE16(page, 0);
        PutLESingle(page, 0);
    }
    return page;
}

std::map<QString, QString> TSimQelY320Device::ThresholdDescriptorFields() const
{
    std::map<QString, QString> fields;
    const char* sets[2] = {"user", "cal"};
    for (size_t page = 0; page < FDescriptor.size(); ++page) {
        const QByteArray& d = FDescriptor[page];
        if (d.size() < DescriptorBytes)
            continue;
        const QString set = QString::fromLatin1(sets[page]) + QLatin1Char('.');
        const auto u16 = [&](int At) { return QString::number(int(Byte(d[At])) | int(Byte(d[At + 1])) << 8); };
        const auto single = [&](int At) {
            quint32 bits = 0;
            for (int i = 0; i < 4; ++i)
                bits |= quint32(Byte(d[At + i])) << (8 * i);
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return QString::number(double(value), 'g', 9);
        };
        // Offsets within the page contents (the 95 bytes after the table and page bytes).
        fields[set + QStringLiteral("unit")] = QString::number(int(Byte(d[0])));
        const std::pair<const char*, int> words[] = {{"inited", 1}, {"enabled", 3}, {"fix", 5}, {"txpeak", 7},
                                                     {"gain", 9},   {"autowidthrel", 27}, {"autoheightrel", 29},
                                                     {"autoheightabs", 35}};
        for (const auto& [name, at] : words)
            fields[set + QLatin1String(name)] = u16(at);
        for (int k = 0; k < 4; ++k)
            fields[set + QStringLiteral("multiplier%1").arg(k + 1)] = single(11 + 4 * k);
        fields[set + QStringLiteral("autowidthabs")] = single(31);
        const char* points[3] = {"start.", "mid.", "end."};
        for (int i = 0; i < 3; ++i) {
            fields[set + QLatin1String(points[i]) + QStringLiteral("distance")] = single(37 + 6 * i);
            fields[set + QLatin1String(points[i]) + QStringLiteral("ad")] = u16(41 + 6 * i);
        }
        for (int k = 0; k < 4; ++k) {
            const QString mask = set + QStringLiteral("mask%1.").arg(k + 1);
            fields[mask + QStringLiteral("distance")] = single(55 + 10 * k);
            fields[mask + QStringLiteral("ad")] = u16(59 + 10 * k);
            fields[mask + QStringLiteral("width")] = single(61 + 10 * k);
        }
    }
    return fields;
}

Word TSimQelY320Device::FamilyStatus() const
{
    return ParameterValue(84) != 0 ? msSimulation : Word(0);
}

QByteArray TSimQelY320Device::Variables() const
{
    auto* self = const_cast<TSimQelY320Device*>(this);
    const auto variable = [self](Byte Code) {
        const TSimHartVariable* found = self->Variable(Code);
        return found ? *found : TSimHartVariable{};
    };
    const TSimHartVariable pv = self->Dynamic(0);
    const TSimHartVariable sv = self->Dynamic(1);
    const TSimHartVariable level = variable(LevelCode);
    const TSimHartVariable distance = variable(DistanceCode);
    const TSimHartVariable temperature = variable(TemperatureCode);
    // The sensor's share of its measuring distance (P04) and the output's of its range.
    const double zero = ParameterValue(4);
    const int sensorPercent = zero > 0 ? int(std::clamp(100.0 * level.Value / zero, 0.0, 255.0)) : 0;
    const int outputPercent = int(std::clamp(double(PercentOfRange()), 0.0, 255.0));
    QByteArray out;
    PutWord(out, FWarningBits);
    Put8(out, pv.Unit);
    PutSingle(out, pv.Value);
    Put8(out, sv.Unit);
    PutSingle(out, sv.Value);
    Put8(out, level.Unit);
    PutSingle(out, level.Value);
    PutSingle(out, distance.Value);
    Put8(out, TotaliserUnit());
    PutU64(out, FTotaliser1Ml);
    PutU64(out, FTotaliser2Ml);
    Put8(out, temperature.Unit);
    PutSingle(out, temperature.Value);
    PutSingle(out, LoopCurrent());
    Put8(out, sensorPercent);
    Put8(out, outputPercent);
    PutCardinal(out, Cardinal(ParameterValue(1)));
    if (FLongVariables) {
        const TSimHartVariable tv = self->Dynamic(2);
        const TSimHartVariable qv = self->Dynamic(3);
        PutSingle(out, SelectedAmplitude());
        PutSingle(out, Single(ParameterValue(76)));
        Put8(out, 120);       // m/h
        PutSingle(out, 0.0F); // the level's speed
        Put8(out, int(ParameterValue(2)) / 100 % 10);
        PutCardinal(out, Cardinal(ParameterValue(30)));
        Put8(out, tv.Unit);
        PutSingle(out, tv.Value);
        Put8(out, qv.Unit);
        PutSingle(out, qv.Value);
    }
    return out;
}

Single TSimQelY320Device::SelectedAmplitude() const
{
    auto* self = const_cast<TSimQelY320Device*>(this);
    const std::vector<TSimEchoListPeak>& peaks = self->EchoList();
    return SelectedPeak() < peaks.size() ? peaks[SelectedPeak()].Amplitude : 0.0F;
}

void TSimQelY320Device::BeforeCommand()
{
    TSimQelTableDevice::BeforeCommand();
    // The information parameters show what the device measures now: the echo list's peaks and its selected
    // echo, and the totalisers (in the totaliser unit, P2's fourth digit).
    const std::vector<TSimEchoListPeak>& peaks = EchoList();
    SetParameterValue(70, double(peaks.size()));
    SetParameterValue(71, SelectedAmplitude());
    SetParameterValue(72, SelectedAmplitude());
    // The distance in the device's length unit.
    if (const TSimQelParameter* distance = Parameter(73))
        SetParameterValue(
            73, FromMetres(SelectedPeak() < peaks.size() ? peaks[SelectedPeak()].Distance : 0.0, distance->Unit));
    // The current it measures on its own output is the one it drives.
    SetParameterValue(79, LoopCurrent());
    ShowTotalisers();
}

void TSimQelY320Device::AfterCommand()
{
    RangeInPVUnit();
    FollowTemperatureUnit();
    TSimQelTableDevice::AfterCommand();
    ShowTotalisers();
}

void TSimQelY320Device::ShowTotalisers()
{
    const Byte unit = TotaliserUnit();
    SetParameterValue(77, InUnit(double(FTotaliser1Ml) / 1000.0, LitreUnit, unit));
    SetParameterValue(78, InUnit(double(FTotaliser2Ml) / 1000.0, LitreUnit, unit));
    if (TSimQelParameter* total = Parameter(77))
        total->Unit = unit;
    if (TSimQelParameter* total = Parameter(78))
        total->Unit = unit;
}

void TSimQelY320Device::RemoteLeft(bool Kept)
{
    if (!Kept && FDescriptorAtEntry)
        FDescriptor = *FDescriptorAtEntry;
    FDescriptorAtEntry.reset();
    TSimQelTableDevice::RemoteLeft(Kept);
}

bool TSimQelY320Device::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    QByteArray out;
    switch (Number) {
    case 137:
        if (RefuseWrite(Result))
            return true;
        FTotaliser1Ml = 0;
        ++FTotaliserClears;
        MakerAnswer(Result);
        return true;
    case 141: MakerAnswer(Result, Variables()); return true;
    case 144: {
        if (TooFew(Data, 2, Result))
            return true;
        const Byte table = At(Data, 0), page = At(Data, 1);
        if (table < 10)
            return TSimQelTableDevice::Command(Number, Data, Result);
        Put8(out, table);
        Put8(out, page);
        if (table == DescriptorTable && page <= 1) {
            out += FDescriptor[page];
        } else if (table == 10) {
            out += QByteArray(30, '\x01');
        } else if (table == 20) {
            out += QByteArray(8, '\x02');
        } else {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        MakerAnswer(Result, out);
        return true;
    }
    case 145: {
        if (TooFew(Data, 2, Result))
            return true;
        if (At(Data, 0) != DescriptorTable || At(Data, 1) != 0) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        if (TooFew(Data, 2 + DescriptorBytes, Result) || RefuseWrite(Result))
            return true;
        if (RemoteMode() != 0 && !FDescriptorAtEntry)
            FDescriptorAtEntry = FDescriptor;
        FDescriptor[0] = Data.mid(2, DescriptorBytes);
        Changed();
        out = Data.left(2) + FDescriptor[0];
        MakerAnswer(Result, out);
        return true;
    }
    case 170: {
        if (TooFew(Data, 1, Result))
            return true;
        const Byte mask = At(Data, 0);
        Put8(out, 0);
        switch (mask) {
        case 0:
            if (FShortBasicId) {
                MakerAnswer(Result);
                return true;
            }
            for (Byte p : {94, 95, 96, 98})
                PutWord(out, Word(ParameterValue(p)));
            Put8(out, int(ParameterValue(19)));
            PutWord(out, Word(ParameterValue(18)));
            PutWord(out, 0x0101);
            PutWord(out, FFwSubCode);
            break;
        case 1: out += FIdStrings[0]; break;
        case 2: out += FIdStrings[1]; break;
        case 4: out += FIdStrings[2]; break;
        case 8: out += FIdStrings[3]; break;
        case 15:
            for (const QByteArray& text : FIdStrings)
                out += text;
            break;
        case 240:
            for (int i = 0; i < 76; ++i)
                Put8(out, i);
            break;
        case 250:
            for (int i = 0; i < 16; ++i)
                Put8(out, 0xA0 + i);
            break;
        default: Result.ResponseCode = rcInvalidSelection; return true;
        }
        MakerAnswer(Result, out);
        return true;
    }
    case 171: {
        if (TooFew(Data, 17, Result) || RefuseCalibration(Result))
            return true;
        const Byte mask = At(Data, 0);
        const int slot = mask == 1 ? 0 : mask == 2 ? 1 : mask == 4 ? 2 : mask == 8 ? 3 : -1;
        if (slot < 0) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        FIdStrings[size_t(slot)] = Data.mid(1, 16);
        Changed();
        Put8(out, 0);
        out += FIdStrings[size_t(slot)];
        MakerAnswer(Result, out);
        return true;
    }
    case 180: {
        if (TooFew(Data, 14, Result) || RefuseWrite(Result))
            return true;
        SetParameterValue(84, GetWord(Data, 0));
        SetParameterValue(85, GetWord(Data, 2));
        SetParameterValue(86, GetSingle(Data, 4));
        SetParameterValue(87, GetSingle(Data, 8));
        SetParameterValue(88, GetWord(Data, 12));
        Changed();
        MakerAnswer(Result, Data.left(14));
        return true;
    }
    case 182:
        if (TooFew(Data, 1, Result))
            return true;
        FLastTestSignal = At(Data, 0);
        MakerAnswer(Result);
        return true;
    case 183: {
        if (TooFew(Data, 1, Result) || RefuseCalibration(Result))
            return true;
        const Byte mode = At(Data, 0);
        if (mode > 2) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        FLastRelayTest = mode;
        SetStatusBits(mode == 2 ? Word(StatusBits() | msRelay) : Word(StatusBits() & ~msRelay));
        MakerAnswer(Result);
        return true;
    }
    case 191: {
        if (TooFew(Data, 3, Result) || RefuseCalibration(Result))
            return true;
        if (GetWord(Data, 1) != FactoryCode) {
            Result.ResponseCode = rcAccessRestricted;
            return true;
        }
        const Byte mode = At(Data, 0);
        if (mode == 10) {
            FDescriptor[0] = FDescriptor[1];
        } else if (mode == 11) {
            FDescriptor = {DefaultDescriptor(false), DefaultDescriptor(true)};
        } else if (mode == 85) {
            FDescriptor = {DefaultDescriptor(false), DefaultDescriptor(true)};
            LoadDefaults();
        } else {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        Changed();
        MakerAnswer(Result);
        return true;
    }
    case 202:
        for (float c : FCoefficients)
            PutSingle(out, c);
        out += QByteArray(4, '\0');
        MakerAnswer(Result, out);
        return true;
    default: return TSimQelTableDevice::Command(Number, Data, Result);
    }
}

Byte TSimQelY320Device::VolumeUnitAt(int Digit) const
{
    static constexpr Byte metric[] = {41, 236, 43, 245};   // litre, hL, m3, million litres
    static constexpr Byte imperial[] = {40, 112, 46, 246}; // gallon, ft3, barrel, million gallons
    const int index = std::clamp(ParameterDigit(2, Digit), 0, 3);
    return ImperialSystem(ParameterDigit(0, 3)) ? imperial[index] : metric[index];
}

Byte TSimQelY320Device::VolumeUnit() const
{
    return VolumeUnitAt(2);
}

Byte TSimQelY320Device::MassUnit() const
{
    static constexpr Byte metric[] = {61, 62, 64};   // kg, metric ton, short ton
    static constexpr Byte imperial[] = {63, 64, 62}; // lb, short ton, metric ton
    const int index = std::clamp(ParameterDigit(2, 1), 0, 2);
    return ImperialSystem(ParameterDigit(0, 3)) ? imperial[index] : metric[index];
}

Byte TSimQelY320Device::FlowUnit() const
{
    // By the time unit (P2's third digit: second, minute, hour, day) and the volume unit's item (litre, hL, m3,
    // million litres; gallon, ft3, barrel, million gallons); 0 where HART has no code for the flow.
    static constexpr Byte metric[4][4] = {{24, 0, 28, 0}, {17, 0, 131, 0}, {138, 0, 19, 0}, {240, 0, 29, 25}};
    static constexpr Byte imperial[4][4] = {{22, 26, 132, 0}, {16, 15, 133, 0}, {30, 130, 134, 0}, {31, 27, 135, 23}};
    const int time = std::clamp(ParameterDigit(2, 3), 0, 3), volume = std::clamp(ParameterDigit(2, 2), 0, 3);
    return ImperialSystem(ParameterDigit(0, 3)) ? imperial[time][volume] : metric[time][volume];
}

Byte TSimQelY320Device::TotaliserUnit() const
{
    return VolumeUnitAt(4);
}

void TSimQelY320Device::AddState(TSimState& State) const
{
    TSimQelTableDevice::AddState(State);
    const char* names[] = {"Part number", "Serial number", "Variant number", "Sensor serial number"};
    for (size_t i = 0; i < FIdStrings.size(); ++i)
        State[QString::fromLatin1(names[i])] = {QString::fromLatin1(FIdStrings[i])};
    AddThresholdState(State);
}

void TSimQelY320Device::AddThresholdState(TSimState& State) const
{
    for (const auto& [field, value] : ThresholdDescriptorFields())
        State[QStringLiteral("Threshold ") + field] = {value};
}
