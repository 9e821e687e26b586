#include "sim/SimTM450Device.h"

#include "sim/SimHartFamilies.h"

#include <algorithm>
#include <cmath>

using namespace SimHart;

namespace {

Byte At(const QByteArray& Bytes, int Index)
{
    return static_cast<Byte>(Bytes[Index]);
}

void PutByte(QByteArray& Out, int Value)
{
    Out.append(static_cast<char>(Value & 0xFF));
}

// A text as a fixed number of bytes, zero bytes after its characters.
QByteArray FixedText(const QString& Text, int Count)
{
    QByteArray bytes = Text.toLatin1().left(Count);
    bytes.append(QByteArray(Count - bytes.size(), '\0'));
    return bytes;
}

QString TextFrom(const QByteArray& Bytes)
{
    const int zero = Bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? Bytes : Bytes.left(zero));
}

// The reference pulse's position in its window, as command 156 reports it.
constexpr int ReferencePosition = 12;
// The device variable of the volume (transmitter variable 3).
constexpr Byte TM450VolumeCode = 2;

bool Short(const QByteArray& Data, int Count, TSimHartResult& Result)
{
    if (Data.size() >= Count)
        return false;
    Result.ResponseCode = TSimHartDevice::rcTooFewBytes;
    return true;
}

} // namespace

TSimTM450Device::TSimTM450Device(Cardinal DeviceId)
{
    TSimHartIdentity& id = Identity();
    id.HartRevision = 5;
    id.Manufacturer = 151;
    id.DeviceType = DeviceTypeId;
    id.PrivateLabel = 151;
    id.DeviceId = DeviceId & 0xFFFFFF;
    id.DeviceRevision = 2;
    id.SoftwareRevision = 14;
    id.HardwareRevision = 3;
    id.Tag = QStringLiteral("TM450");
    id.Descriptor = QStringLiteral("LEVEL TRANSMITTR");
    id.Message = QStringLiteral("SIMULATED TM450");
    id.Day = 15;
    id.Month = 3;
    id.Year = 124;
    id.FinalAssembly = 450;
    SetSimLevelVariables(*this, DeviceId);
    // Hardware, voltage, parameter, search-pulse, measure errors, warnings, level status.
    AdditionalStatus() = QByteArray(7, '\0');
    FSerialNumber = DeviceId & 0xFFFFFF;
    FIdentification = {QStringLiteral("FR-2291"), QStringLiteral("DE-7713"), QStringLiteral("V2.14"), QString(),
                       QStringLiteral("TM"),      QStringLiteral("A5C3")};
    // Customer settings: tank 6 m, probe 5.5 m, dead zone 200 mm, detection delay 100 mm, threshold, level
    // output 0-5 m, damping 1 s; factory settings: offset, period, speeds, epsilon, electronic offset.
    FSettings = {{4, 1.0F},    {5, 6000.0F},  {6, 200.0F}, {7, 5500.0F}, {8, 100.0F}, {9, 900.0F},   {10, 3655.0F},
                 {11, 1.0F},   {12, 0.0F},    {13, 2.0F},  {14, 3.0F},   {15, 0.0F},  {22, 2.0F},    {23, 2.0F},
                 {24, 0.0F},   {40, 0.0F},    {41, 0.0F},  {42, 128.0F}, {43, 0.0F},  {44, 12.0F},   {45, 263.0F},
                 {46, 150.0F}, {47, 1.5189F}, {48, 1.0F},  {49, 1.0F},   {50, 0.0F},  {51, 1000.0F}, {52, 77.0F},
                 {53, 3.1F},   {54, -3.05F},  {55, 2.5F},  {56, 2.45F}};
    FPoints = {{0.0F, 0.0F}, {3.0F, 15.99F}, {6.0F, 31.98F}};
    FCalculatedProbeLength = 5480.0F;
    // What the resets of command 171 return to.
    FDefaults = {FSettings, Output(), FLengthUnit, FVolumeUnit, FOptionalUnit};
}

void TSimTM450Device::ResetToDefaults(Byte Kind)
{
    // The customer parameters (171 with 0): the optional unit, the tank and probe lengths, the dead zone and
    // detection delay, the threshold, the output mode, error indication and delay, the units and the current
    // output's range and damping. The factory parameters (171 with 1): the service settings from 40 on.
    const auto reset = [this](int Number) {
        if (const auto found = FDefaults.Settings.find(Number); found != FDefaults.Settings.end())
            FSettings[Number] = found->second;
    };
    if (Kind == 0) {
        // The unit first, with the optional unit's factor still the one the lengths it reports are in: the
        // measured values and the table's levels are converted into it.
        SetLengthUnit(FDefaults.LengthUnit);
        SetVolumeUnit(FDefaults.VolumeUnit);
        FOptionalUnit = FDefaults.OptionalUnit;
        for (int number = 4; number <= 13; ++number)
            reset(number);
        Output().RangeUnit = FDefaults.Output.RangeUnit;
        Output().Lower = FDefaults.Output.Lower;
        Output().Upper = FDefaults.Output.Upper;
        Output().Damping = FDefaults.Output.Damping;
    } else if (Kind == 1) {
        for (const auto& [number, value] : FDefaults.Settings)
            if (number >= 40)
                FSettings[number] = value;
    }
    Changed();
}

double TSimTM450Device::MillimetresPerUnit(Byte Unit) const
{
    switch (Unit) {
    case 44: return 304.8;                                   // ft
    case 45: return 1000.0;                                  // m
    case 47: return 25.4;                                    // in
    case 48: return 10.0;                                    // cm
    case OptionalUnitCode: return Setting(4) != 0 ? Setting(4) : 1.0; // the optional unit, its factor in mm
    default: return 1.0;                                     // mm
    }
}

Single TSimTM450Device::FromMillimetres(Single Value) const
{
    return Single(Value / MillimetresPerUnit(FLengthUnit));
}

Single TSimTM450Device::ToMillimetres(Single Value) const
{
    return Single(Value * MillimetresPerUnit(FLengthUnit));
}

void TSimTM450Device::SetLengthUnit(Byte Value)
{
    const Byte old = FLengthUnit;
    if (Value == old)
        return;
    ConvertReportedLengths(old, Value, MillimetresPerUnit(old) / MillimetresPerUnit(Value));
    FLengthUnit = Value;
}

void TSimTM450Device::SetVolumeUnit(Byte Value)
{
    FVolumeUnit = Value;
    if (TSimHartVariable* volume = Variable(TM450VolumeCode))
        volume->Unit = Value;
}

void TSimTM450Device::SetOptionalUnitFactor(Single Value)
{
    // A new size of the optional unit is a new length unit while the device reports in it.
    const double before = MillimetresPerUnit(OptionalUnitCode);
    FSettings[4] = Value;
    if (FLengthUnit == OptionalUnitCode)
        ConvertReportedLengths(FLengthUnit, FLengthUnit, before / MillimetresPerUnit(OptionalUnitCode));
}

void TSimTM450Device::RangeInOutputUnit()
{
    const int mode = int(Setting(11));
    Output().RangeUnit = mode == 3 || mode == 4 ? FVolumeUnit : FLengthUnit;
}

void TSimTM450Device::ConvertReportedLengths(Byte Old, Byte New, double Factor)
{
    const auto convert = [Factor](Single& Length) { Length = Single(Length * Factor); };
    // The level and the distance.
    for (Byte code : {Byte(0), Byte(1)})
        if (TSimHartVariable* variable = Variable(code); variable && variable->Unit == Old) {
            convert(variable->Value);
            convert(variable->UpperLimit);
            convert(variable->LowerLimit);
            convert(variable->MinimumSpan);
            variable->Unit = New;
        }
    // The range of a PV that is a length.
    TSimHartOutput& output = Output();
    if (output.RangeUnit == Old) {
        convert(output.Upper);
        convert(output.Lower);
        output.RangeUnit = New;
    }
    // The levels of the volume table.
    for (std::pair<Single, Single>& point : FPoints)
        convert(point.first);
}

void TSimTM450Device::AddState(TSimState& State) const
{
    TSimHartDevice::AddState(State);
    // The variables' units and the range's are the length and volume units.
    for (const TSimHartVariable& variable : Variables())
        State.erase(QStringLiteral("Variable %1 unit").arg(variable.Code));
    State.erase(QStringLiteral("Range unit"));
    constexpr Byte Millimetre = 49;
    for (const auto& [number, value] : FSettings) {
        const bool length = number >= 5 && number <= 8;
        const bool inMillimetres = length || number == 10 || number == 24;
        State[QStringLiteral("P%1").arg(number, 3, 10, QLatin1Char('0'))] =
            Number(value, inMillimetres ? Millimetre : 0);
    }
    State[QStringLiteral("Length unit")] = UnitCode(FLengthUnit);
    State[QStringLiteral("Volume unit")] = UnitCode(FVolumeUnit);
    State[QStringLiteral("Optional unit")] = {FOptionalUnit};
    State[QStringLiteral("Customer password")] = {FCustomerPassword};
    for (size_t i = 0; i < FIdentification.size(); ++i)
        State[QStringLiteral("Identification %1").arg(i)] = {FIdentification[i]};
    State[QStringLiteral("Serial number")] = {QString::number(FSerialNumber)};
    State[QStringLiteral("Volume table points")] = {QString::number(FPoints.size())};
    for (size_t i = 0; i < FPoints.size(); ++i) {
        const QString point = QStringLiteral("Volume table point %1 ").arg(i + 1, 2, 10, QLatin1Char('0'));
        State[point + QStringLiteral("level")] = Number(FPoints[i].first, FLengthUnit);
        // The volumes are the table's numbers, whatever the volume unit is.
        State[point + QStringLiteral("volume")] = Number(FPoints[i].second);
    }
}

Single TSimTM450Device::Setting(int Number) const
{
    const auto it = FSettings.find(Number);
    return it == FSettings.end() ? 0.0F : it->second;
}

bool TSimTM450Device::ServiceRefused(const QByteArray& Data, int At, TSimHartResult& Result) const
{
    if (Short(Data, At + 2, Result))
        return true;
    if (GetWord(Data, At) == FSessionServicePassword)
        return false;
    Result.ResponseCode = rcAccessRestricted;
    return true;
}

QByteArray TSimTM450Device::PairData(Byte Pair) const
{
    QByteArray out;
    PutByte(out, Pair);
    switch (Pair) {
    case 0:
        PutSingle(out, FromMillimetres(Setting(5)));
        PutSingle(out, FromMillimetres(Setting(7)));
        break;
    case 1:
        out.append(FixedText(FOptionalUnit, 4));
        PutSingle(out, Setting(4));
        break;
    case 2:
        PutSingle(out, FromMillimetres(Setting(6)));
        PutSingle(out, FromMillimetres(Setting(8)));
        break;
    default:
        PutSingle(out, Setting(9));
        PutSingle(out, Setting(10));
        break;
    }
    return out;
}

QByteArray TSimTM450Device::FactoryPairData(Byte Pair) const
{
    QByteArray out;
    PutByte(out, Pair);
    const int first = Pair == 2 ? 45 : Pair == 3 ? 47 : Pair == 4 ? 49 : -1;
    PutSingle(out, first < 0 ? 0.0F : Setting(first));
    PutSingle(out, first < 0 ? 0.0F : Setting(first + 1));
    return out;
}

QByteArray TSimTM450Device::IdentificationData(Byte Tx) const
{
    QByteArray out;
    PutByte(out, Tx);
    switch (Tx) {
    case 0:
    case 1:
    case 2: out.append(FixedText(FIdentification[Tx], 11)); break;
    case 3: Put24(out, FSerialNumber); break;
    case 4: out.append(FixedText(FIdentification[4], 2)); break;
    default: out.append(FixedText(FIdentification[5], 4)); break;
    }
    return out;
}

Byte TSimTM450Device::PulseByte(double Volts)
{
    return Byte(std::clamp(std::lround(Volts * 512.0 / 5.0), 0L, 255L));
}

double TSimTM450Device::SampleDistanceMm(int Position) const
{
    // The picture starts this many samples before the reference pulse.
    const int before = int(std::trunc(Setting(45) / SampleSpacingMm)) + int(std::trunc((ReferencePosition - 27) / 4.0));
    return (Position - before) * SampleSpacingMm;
}

Byte TSimTM450Device::Sample(int Block, int Index) const
{
    // An echo curve: the reference pulse at distance 0, the level's pulse at the threshold distance and a
    // small one at the probe's end, on a low floor.
    const double at = SampleDistanceMm((Block - 1) * 20 + Index);
    const auto pulse = [at](double Where, double Bytes) {
        return Bytes * std::exp(-std::pow((at - Where) / (3 * SampleSpacingMm), 2));
    };
    const double level = PulseByte(Setting(23)) - 10.0;
    const double curve = 10.0 + pulse(0, 170) + pulse(Setting(10), level) + pulse(Setting(7), 30);
    return Byte(std::clamp(std::lround(curve), 0L, 255L));
}

void TSimTM450Device::ProcessMoved()
{
    // The process hands the level and the distance over in the variables' units, the optional unit excepted:
    // its size is the device's own setting, so the process leaves metres there, which the device brings into
    // it. The level echo is found where the level is: its distance from the reference, in millimetres.
    for (Byte code : {Byte(0), Byte(1)}) {
        TSimHartVariable* variable = Variable(code);
        if (!variable)
            continue;
        const bool inMetres = variable->Unit == OptionalUnitCode;
        const double mm = variable->Value * (inMetres ? 1000.0 : MillimetresPerUnit(variable->Unit));
        if (inMetres)
            variable->Value = Single(mm / MillimetresPerUnit(variable->Unit));
        if (code == 1)
            FSettings[10] = Single(mm);
    }
    // The volume is the device's own: its table's volume at the level, in the volume unit the table's numbers
    // stand in. Without a table to read it from, the plant's volume stays.
    TSimHartVariable* level = Variable(0);
    TSimHartVariable* volume = Variable(TM450VolumeCode);
    if (!level || !volume || FPoints.size() < 2)
        return;
    const double at = level->Value;
    auto upper = std::find_if(FPoints.begin(), FPoints.end(), [at](const auto& Point) { return Point.first >= at; });
    if (upper == FPoints.begin())
        ++upper;
    if (upper == FPoints.end())
        --upper;
    const auto& [x1, y1] = *upper;
    const auto& [x0, y0] = *(upper - 1);
    if (x1 > x0)
        volume->Value = Single(y0 + (at - x0) * (y1 - y0) / (x1 - x0));
}

bool TSimTM450Device::ChangesSettings(Word Number, const QByteArray& Data)
{
    switch (Number) {
    case 133:
    case 135:
    case 141:
    case 143:
    case 151:
    case 161:
    case 163:
    case 165:
    case 171: return true;
    // Transaction 2 saves the probe length found.
    case 174: return !Data.isEmpty() && At(Data, 0) == 2;
    default: return false;
    }
}

bool TSimTM450Device::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    QByteArray& out = Result.Data;
    if (WriteProtected() && ChangesSettings(Number, Data)) {
        Result.ResponseCode = rcWriteProtected;
        return true;
    }
    switch (Number) {
    case 34: {
        // The damping is kept in whole seconds, 1 to 100: the device takes the nearest it can hold and answers
        // with it, a warning when that is not the one asked for.
        if (Short(Data, 4, Result))
            return true;
        const Single asked = GetSingle(Data, 0);
        if (std::isnan(asked)) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        const Single taken = Single(std::clamp(std::round(double(asked)), 1.0, 100.0));
        Output().Damping = taken;
        Changed();
        PutSingle(out, taken);
        if (taken != asked)
            Result.ResponseCode = rcSetToNearest;
        return true;
    }
    case 53: {
        if (Short(Data, 2, Result))
            return true;
        const Byte var = At(Data, 0);
        if (var < 1 || var > 4) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        if (var <= 2)
            SetLengthUnit(At(Data, 1));
        else
            SetVolumeUnit(At(Data, 1));
        RangeInOutputUnit();
        Changed();
        out = Data.left(2);
        return true;
    }
    case 54: {
        if (Short(Data, 1, Result))
            return true;
        const Byte var = At(Data, 0);
        if (var < 1 || var > 4) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        PutByte(out, var);
        Put24(out, FSerialNumber);
        PutByte(out, var <= 2 ? FLengthUnit : FVolumeUnit);
        PutSingle(out, var <= 2 ? FromMillimetres(27000.0F) : 1000.0F);
        PutSingle(out, 0.0F);
        PutSingle(out, Output().Damping);
        PutSingle(out, 0.0F);
        return true;
    }
    case 132:
        for (int n : {11, 12, 13, 14, 15})
            PutByte(out, int(Setting(n)));
        return true;
    case 133:
        if (Short(Data, 3, Result))
            return true;
        for (int i = 0; i < 3; ++i)
            FSettings[11 + i] = At(Data, i);
        RangeInOutputUnit();
        Changed();
        out = Data.left(3);
        return true;
    case 134:
    case 135: {
        if (Short(Data, Number == 134 ? 1 : 9, Result))
            return true;
        const Byte pair = At(Data, 0);
        if (pair > 3) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        if (Number == 135) {
            const Single second = GetSingle(Data, 5);
            // The threshold amplitude the device takes is 50 to 25000 mV: it refuses any other and keeps the pair
            // it has.
            if (pair == 3) {
                const Single amplitude = GetSingle(Data, 1);
                if (std::isnan(amplitude) || std::isnan(second)) {
                    Result.ResponseCode = rcInvalidSelection;
                    return true;
                }
                if (amplitude < MinThresholdMv || amplitude > MaxThresholdMv) {
                    Result.ResponseCode = amplitude < MinThresholdMv ? rcTooSmall : rcTooLarge;
                    return true;
                }
            }
            switch (pair) {
            case 0:
                FSettings[5] = ToMillimetres(GetSingle(Data, 1));
                FSettings[7] = ToMillimetres(second);
                break;
            case 1:
                FOptionalUnit = TextFrom(Data.mid(1, 4));
                SetOptionalUnitFactor(second);
                break;
            case 2:
                FSettings[6] = ToMillimetres(GetSingle(Data, 1));
                FSettings[8] = ToMillimetres(second);
                break;
            default:
                FSettings[9] = GetSingle(Data, 1);
                FSettings[10] = second;
                break;
            }
            Changed();
        }
        out = PairData(pair);
        return true;
    }
    case 137:
        if (Short(Data, 1, Result))
            return true;
        if (At(Data, 0) != 0) {
            if (Short(Data, 10, Result))
                return true;
            const QString given = TextFrom(Data.mid(1, 9));
            if (!WriteProtected()) {
                FCustomerPassword = given;
                SetWriteProtected(true);
            } else if (given == FCustomerPassword) {
                SetWriteProtected(false);
            } else {
                Result.ResponseCode = rcWrongPassword;
                return true;
            }
            Changed();
        }
        out = FixedText(FCustomerPassword, 9);
        return true;
    case 140:
    case 141: {
        if (Short(Data, Number == 140 ? 1 : 9, Result))
            return true;
        const Byte index = At(Data, 0);
        if (index >= MaxPoints) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        if (Number == 141) {
            if (index >= FPoints.size())
                FPoints.resize(index + 1);
            FPoints[index] = {GetSingle(Data, 1), GetSingle(Data, 5)};
            Changed();
        }
        const auto point = index < FPoints.size() ? FPoints[index] : std::pair<Single, Single>{0, 0};
        PutByte(out, index);
        PutSingle(out, point.first);
        PutSingle(out, point.second);
        return true;
    }
    case 142: PutByte(out, FReportedPointCount >= 0 ? FReportedPointCount : int(FPoints.size())); return true;
    case 143: {
        if (Short(Data, 1, Result))
            return true;
        const Byte count = At(Data, 0);
        if (count > MaxPoints) {
            Result.ResponseCode = rcTooLarge;
            return true;
        }
        FPoints.resize(count);
        FReportedPointCount = -1;
        Changed();
        PutByte(out, count);
        return true;
    }
    case 148:
        PutSingle(out, Setting(23));
        PutByte(out, int(Setting(22)));
        return true;
    case 151:
        if (Short(Data, 4, Result))
            return true;
        FSettings[24] = GetSingle(Data, 0);
        PutSingle(out, FSettings[24]);
        return true;
    case 156:
        // Reference, flange and level: window or delay, position, amplitude (1/102.4 V), count.
        for (int b : {3, ReferencePosition, 180, 0, 1, 30, 120, 0, 4, 9, int(PulseByte(Setting(23))), 1})
            PutByte(out, b);
        return true;
    case 159: {
        if (Short(Data, 2, Result))
            return true;
        const Word given = GetWord(Data, 0);
        const bool ok = given == ServicePassword;
        if (ok)
            FSessionServicePassword = given;
        PutWord(out, given);
        PutByte(out, ok ? 1 : 0);
        return true;
    }
    case 160: {
        if (Short(Data, 1, Result))
            return true;
        if (At(Data, 0) > 5) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        out = IdentificationData(At(Data, 0));
        return true;
    }
    case 161: {
        if (ServiceRefused(Data, 0, Result) || Short(Data, 3, Result))
            return true;
        const Byte tx = At(Data, 2);
        const QByteArray rest = Data.mid(3);
        switch (tx) {
        case 0:
        case 1:
            if (Short(Data, 14, Result))
                return true;
            FIdentification[tx] = TextFrom(rest.left(11));
            out = IdentificationData(tx);
            break;
        case 2:
            if (Short(Data, 5, Result))
                return true;
            FIdentification[4] = TextFrom(rest.left(2));
            PutByte(out, tx);
            break;
        case 3:
            if (Short(Data, 6, Result))
                return true;
            FSerialNumber = Get24(rest, 0);
            out = IdentificationData(3);
            break;
        default: Result.ResponseCode = rcInvalidSelection; return true;
        }
        Changed();
        return true;
    }
    case 162:
        for (int n : {40, 41, 42, 43, 44})
            PutByte(out, int(Setting(n)));
        return true;
    case 163:
        if (ServiceRefused(Data, 0, Result) || Short(Data, 5, Result))
            return true;
        FSettings[40] = At(Data, 2);
        FSettings[15] = At(Data, 2);
        FSettings[42] = At(Data, 3);
        FSettings[43] = At(Data, 4);
        Changed();
        for (int n : {40, 41, 42, 43})
            PutByte(out, int(Setting(n)));
        return true;
    case 164:
        if (Short(Data, 1, Result))
            return true;
        out = FactoryPairData(At(Data, 0));
        return true;
    case 165: {
        if (ServiceRefused(Data, 0, Result) || Short(Data, 3, Result))
            return true;
        const Byte pair = At(Data, 2);
        if (pair >= 2 && pair <= 4) {
            if (Short(Data, 11, Result))
                return true;
            const int first = pair == 2 ? 45 : pair == 3 ? 47 : 49;
            FSettings[first] = GetSingle(Data, 3);
            FSettings[first + 1] = GetSingle(Data, 7);
            Changed();
        }
        out = FactoryPairData(pair);
        return true;
    }
    case 171:
        if (ServiceRefused(Data, 0, Result) || Short(Data, 3, Result))
            return true;
        FLastReset = At(Data, 2);
        ResetToDefaults(Byte(FLastReset));
        PutByte(out, FLastReset);
        return true;
    case 174: {
        if (Short(Data, 1, Result))
            return true;
        const Byte tx = At(Data, 0);
        PutByte(out, tx);
        if (tx == 1)
            PutSingle(out, FromMillimetres(FCalculatedProbeLength));
        if (tx == 2) {
            if (Short(Data, 5, Result))
                return true;
            FSettings[7] = ToMillimetres(GetSingle(Data, 1));
            Changed();
            PutSingle(out, FromMillimetres(FSettings[7]));
        }
        return true;
    }
    case 175:
        if (Short(Data, 1, Result) || ServiceRefused(Data, 1, Result))
            return true;
        PutByte(out, At(Data, 0));
        if (At(Data, 0) == 1)
            PutSingle(out, Setting(45));
        return true;
    case 176: {
        if (Short(Data, 3, Result))
            return true;
        const Byte window = At(Data, 0);
        const Byte frame = At(Data, 1);
        if (window >= 10 || frame >= 5) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        PutByte(out, window);
        PutByte(out, frame);
        PutByte(out, At(Data, 2));
        for (int i = 0; i < 20; ++i)
            PutByte(out, Sample(window * 5 + frame + 1, i));
        return true;
    }
    case 177:
        if (Short(Data, 1, Result))
            return true;
        PutByte(out, At(Data, 0));
        return true;
    case 179: {
        if (Short(Data, 1, Result) || ServiceRefused(Data, 1, Result))
            return true;
        const Byte tx = At(Data, 0);
        PutByte(out, tx);
        if (tx == 1) {
            PutSingle(out, Setting(51));
            PutByte(out, int(Setting(52)));
        } else if (tx == 2) {
            for (int n : {53, 54, 55, 56})
                PutSingle(out, Setting(n));
        }
        return true;
    }
    case 180:
    case 182: {
        if (ServiceRefused(Data, 0, Result))
            return true;
        const std::array<Byte, 24>& history = Number == 180 ? FStatusHistory : FMeasureStatusHistory;
        for (Byte b : history)
            PutByte(out, b);
        return true;
    }
    case 184: {
        if (Short(Data, 2, Result))
            return true;
        const Byte tx = At(Data, 0);
        if (tx == 0) {
            FLastAskedGain = At(Data, 1);
            PutByte(out, 0);
            PutByte(out, std::min<int>(FLastAskedGain, 3));
            PutSingle(out, Single(SampleSpacingMm * Setting(47) * Setting(48)));
            PutSingle(out, Setting(9));
            PutSingle(out, Setting(23));
            PutByte(out, FBlockCount);
            return true;
        }
        const Byte block = At(Data, 1);
        if (block < 1 || block > FBlockCount) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        PutByte(out, 1);
        PutByte(out, block);
        for (int i = 0; i < 20; ++i)
            PutByte(out, Sample(block, i));
        return true;
    }
    default: return TSimHartDevice::Command(Number, Data, Result);
    }
}
