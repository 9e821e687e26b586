#include "sim/SimQelY320Device.h"

#include "sim/SimHartFamilies.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace SimHart;

namespace {

constexpr Byte DescriptorTable = 12;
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
    // The level, distance, volume and temperature of the tank the echo picture shows.
    SetSimLevelVariables(*this, id.DeviceId);
    FFwSubCode = Y320 ? 0x0003 : 0x0002;
    // The firmware version: attribute 2 gives SpecVer, MajorVer and a two-digit MinorVer of parameter 96.
    Parameters()[96].Value = 1304;
    Parameters()[96].Attribute = 2;
    Parameters()[95].Value = 1203;
    // The Y320's distances and dimensions are in metres, its current output in mA.
    for (Byte number : {3, 4, 5, 6, 10, 11, 29, 41, 42, 43, 44, 45, 46, 86, 87})
        Parameters()[number].Unit = 45;
    // The tank: the zero level 6 m from the sensor, a dead zone over the transmit pulse.
    Parameters()[4].Value = Parameters()[4].Default = 6.0;
    Parameters()[5].Value = Parameters()[5].Default = 0.3;
    Parameters()[8].Unit = 39;
    Parameters()[94].Value = 1203;
    FIdStrings = {Field16(Y320 ? "Y320-100" : "YK320-100"), Field16("Q0001234"), Field16("V2"), Field16("S998877")};
    FDescriptor = {DefaultDescriptor(false), DefaultDescriptor(true)};
    // A false echo near the top (under the threshold mask), the level echo (selected) where the level
    // variables say, the tank bottom.
    const TSimHartVariable* distance = Variable(1);
    EchoList() = {{0.8F, 20.0F}, {distance ? distance->Value : 3.655F, 26.0F}, {6.0F, 15.0F}};
    SetSelectedPeak(1);
    DrawEchoMap();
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
    const TSimHartVariable* distance = Variable(1);
    const size_t selected = SelectedPeak();
    if (!distance || selected >= EchoList().size())
        return;
    EchoList()[selected].Distance = distance->Value;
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

Word TSimQelY320Device::FamilyStatus() const
{
    return ParameterValue(84) != 0 ? msSimulation : Word(0);
}

QByteArray TSimQelY320Device::Variables() const
{
    auto* self = const_cast<TSimQelY320Device*>(this);
    const TSimHartVariable& pv = self->Dynamic(0);
    QByteArray out;
    const TSimHartVariable* level = self->Variable(0);
    const TSimHartVariable* distance = self->Variable(1);
    const TSimEchoListPeak echo =
        SelectedPeak() < self->EchoList().size() ? self->EchoList()[SelectedPeak()] : TSimEchoListPeak{};
    PutWord(out, FWarningBits);
    Put8(out, pv.Unit);
    PutSingle(out, pv.Value);
    Put8(out, 45);
    PutSingle(out, 2.0F);
    Put8(out, 45);
    PutSingle(out, level ? level->Value : 0.0F);
    PutSingle(out, distance ? distance->Value : 0.0F);
    Put8(out, 41);         // litres
    PutU64(out, FTotaliser1Ml);
    PutU64(out, FTotaliser2Ml);
    Put8(out, 32);
    PutSingle(out, 21.5F);
    PutSingle(out, 12.0F);
    Put8(out, 50);
    Put8(out, 50);
    PutCardinal(out, 1);
    if (FLongVariables) {
        PutSingle(out, echo.Amplitude);
        PutSingle(out, 7.0F);
        Put8(out, 21);
        PutSingle(out, 0.01F);
        Put8(out, 1);
        PutCardinal(out, 2);
        Put8(out, 43);
        PutSingle(out, 3.5F);
        Put8(out, 41);
        PutSingle(out, 3500.0F);
    }
    return out;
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
