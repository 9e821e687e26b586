/*
 * Answers the table commands out of the device's own members, which the constructor seeds and the
 * header's accessors can replace at run time. Command collects a payload in a local buffer and
 * passes it to MakerAnswer; a refusal sets a response code and drops the buffer. Both paths return
 * true, since true means the number was dealt with here, and other numbers go on to
 * TSimQelDevice::Command. TablePage lays out the pages of command 144, while SweepBlock and
 * WriteSweepSetting read and change the one FSweep. Writes to the sweep settings or feature flags
 * pass RefuseCalibration first and report Changed afterwards.
 */
#include "sim/SimQelTableDevice.h"

#include <algorithm>
#include <cmath>

using namespace SimHart;

namespace {

constexpr Byte AttributeInteger = 17;
constexpr int RecordsPerPage = 10;
constexpr int SamplesPerPage = 80;

// The cast keeps bytes from 128 up positive where char is signed, so a mode byte 0xFF compares
// equal to 255. The index is not checked: callers test the length with TooFew first.
Byte At(const QByteArray& Bytes, int Index)
{
    return static_cast<Byte>(Bytes[Index]);
}

void Put8(QByteArray& Out, int Value)
{
    Out.append(static_cast<char>(Value & 0xFF));
}

// An index past the end reads as 0, which pads the last page and fills those beyond it. The 12-bit
// mask keeps a larger stored value from spilling into its neighbour's nibble when two samples are
// packed.
Word Sample(const std::vector<Word>& Map, size_t Index)
{
    return Index < Map.size() ? Word(Map[Index] & 0x0FFF) : Word(0);
}

} // namespace

TSimQelTableDevice::TSimQelTableDevice(Word DeviceType, Cardinal DeviceId, Byte HartRevision)
    : TSimQelDevice(DeviceType, DeviceId)
{
    Identity().HartRevision = HartRevision;
    for (int number = 0; number <= 101; ++number) {
        TSimQelParameter parameter;
        parameter.Value = number;
        parameter.Default = number;
        parameter.Attribute = 3; // a single; 0 would mark an unused entry
        Parameters()[Byte(number)] = parameter;
    }
    // Has to run after the loop, which assigns whole entries. Only value and unit change, so the
    // default stays the number: parameter 98 holds 9300 with default 98.
    auto set = [this](Byte Number, double Value, Byte Unit) {
        Parameters()[Number].Value = Value;
        Parameters()[Number].Unit = Unit;
    };
    set(3, 5, 0);      // temperature source: the medium sensor
    set(7, 20, 32);    // medium temperature, degC
    set(64, 25, 32);   // electronics temperature, degC
    set(65, 340, 21);  // sound velocity, m/s
    set(67, 200, 0);   // low A/D reference
    set(68, 3800, 0);  // high A/D reference
    set(98, 9300, 0);  // hardware code
    Parameters()[90].Attribute = AttributeInteger;
    Parameters()[90].Value = 256;
    Linearisation().Pairs = {{0.5F, 10}, {1.5F, 25}, {2.5F, 60}};
    FEchoList = {{1.25F, 42.5F}, {2.5F, 18.0F}, {4.75F, 7.25F}};
    const std::array<int, 4> sizes = {100, 50, 30, 20};
    for (size_t m = 0; m < FMaps.size(); ++m)
        for (int i = 0; i < sizes[m]; ++i)
            FMaps[m].push_back(Word((i * 37 + int(m) * 500) % 4096));
}

// Appends to Out and returns false for an unknown table, by which time the table and page bytes
// are already in Out, so the caller must discard it. Page has no upper limit; rows beyond the data
// are padded.
bool TSimQelTableDevice::TablePage(Byte Table, Byte Page, QByteArray& Out)
{
    Put8(Out, Table);
    Put8(Out, Page);
    switch (Table) {
    case 0:
        for (int i = 0; i < RecordsPerPage; ++i) {
            // Page 25 covers numbers 250 to 259. Without the 255 limit the cast to Byte would
            // wrap, and record 6 (number 256) would show parameter 0.
            const int number = Page * RecordsPerPage + i;
            const TSimQelParameter* parameter = number <= 255 ? Parameter(Byte(number)) : nullptr;
            if (!parameter) {
                // Six bytes match a full record (attribute, unit, four-byte value), so the records
                // after a gap keep their positions.
                Out.append(QByteArray(6, '\0'));
                continue;
            }
            Put8(Out, parameter->Attribute);
            Put8(Out, parameter->Unit);
            // Converting a double outside the unsigned 32-bit range is undefined, hence the clamp:
            // -5 goes out as 0.
            if (parameter->Attribute == AttributeInteger)
                PutCardinal(Out, static_cast<Cardinal>(std::clamp(parameter->Value, 0.0, 4294967295.0)));
            else
                PutSingle(Out, static_cast<Single>(parameter->Value));
        }
        return true;
    case 1: {
        const TSimQelTable& table = Linearisation();
        Put8(Out, int(table.Pairs.size()));
        Put8(Out, table.InputUnit);
        Put8(Out, table.OutputUnit);
        for (int k = 0; k < RecordsPerPage; ++k) {
            const size_t index = size_t(Page * RecordsPerPage + k);
            const TSimQelPair pair = index < table.Pairs.size() ? table.Pairs[index] : TSimQelPair{};
            PutSingle(Out, pair.Input);
            PutSingle(Out, pair.Output);
        }
        return true;
    }
    case 3:
        Put8(Out, int(FEchoList.size()));
        Put8(Out, FSelectedPeak);
        Put8(Out, FEchoDistanceUnit);
        for (int k = 0; k < RecordsPerPage; ++k) {
            const size_t index = size_t(Page * RecordsPerPage + k);
            const TSimEchoListPeak peak = index < FEchoList.size() ? FEchoList[index] : TSimEchoListPeak{};
            PutSingle(Out, peak.Distance);
            PutSingle(Out, peak.Amplitude);
        }
        return true;
    case 4:
    case 5:
    case 6:
    case 7: {
        const std::vector<Word>& map = FMaps[size_t(Table - 4)];
        // The cap stops a longer map's count from wrapping in 16 bits.
        PutWord(Out, Word(std::min<size_t>(map.size(), 65535)));
        for (int g = 0; g < SamplesPerPage / 2; ++g) {
            // Page 1 starts at sample 80, so a map of 100 fills ten of its groups and the other
            // thirty are zero.
            const size_t first = size_t(Page) * SamplesPerPage + size_t(g) * 2;
            const Word a = Sample(map, first);
            const Word b = Sample(map, first + 1);
            Put8(Out, a & 0xFF);
            // The middle byte takes the top nibble of each sample: a = 0x123 and b = 0xABC give 23
            // A1 BC.
            Put8(Out, ((b >> 8) << 4) | (a >> 8));
            Put8(Out, b & 0xFF);
        }
        return true;
    }
    default: return false;
    }
}

void TSimQelTableDevice::AddState(TSimState& State) const
{
    TSimQelDevice::AddState(State);
    State[QStringLiteral("Feature flags")] = {QString::number(FFeatureFlags, 16)};
    State[QStringLiteral("Sweep control")] = {QString::fromLatin1(SweepBlock().toHex(' '))};
}

// Thirty bytes: 6 common, 10 for each sweep, and 4 for the two sampling offsets, which follow both
// sweeps. Commands 202 and 203 and the state dump share this layout, so a change here alters all
// three.
QByteArray TSimQelTableDevice::SweepBlock() const
{
    QByteArray out;
    Put8(out, FSweep.SensorIndex);
    PutCardinal(out, FSweep.Frequency);
    Put8(out, FSweep.AverageNumber);
    for (const TSimSweepControl::TSweep* sweep : {&FSweep.Long, &FSweep.Short}) {
        PutWord(out, sweep->LengthMs);
        PutWord(out, sweep->WindowPosition);
        PutWord(out, sweep->DampingUs);
        Put8(out, sweep->DrivePulses);
        Put8(out, sweep->DepletionPulses);
        Put8(out, sweep->EnergyPercent);
        Put8(out, sweep->FixGain);
    }
    PutWord(out, FSweep.Long.SamplingOffsetTenthUs);
    PutWord(out, FSweep.Short.SamplingOffsetTenthUs);
    return out;
}

// The common indices 3 and 7 are matched whole before bit 7 picks the sweep. So 132 sets the short
// sweep's drive pulses, while 131 and 135 find no case and are refused. Values are cut to the
// field's width: 300 for a byte field stores 44.
bool TSimQelTableDevice::WriteSweepSetting(Byte ControlIndex, Cardinal Value)
{
    if (ControlIndex == 3) {
        FSweep.Frequency = Value;
        return true;
    }
    if (ControlIndex == 7) {
        FSweep.AverageNumber = Byte(Value);
        return true;
    }
    TSimSweepControl::TSweep& sweep = ControlIndex >= 128 ? FSweep.Short : FSweep.Long;
    switch (ControlIndex & 0x7F) {
    case 0: sweep.LengthMs = Word(Value); return true;
    case 1: sweep.WindowPosition = Word(Value); return true;
    case 2: sweep.DampingUs = Word(Value); return true;
    case 4: sweep.DrivePulses = Byte(Value); return true;
    case 5: sweep.DepletionPulses = Byte(Value); return true;
    case 6: sweep.EnergyPercent = Byte(Value); return true;
    case 8: sweep.FixGain = Byte(Value); return true;
    default: return false;
    }
}

bool TSimQelTableDevice::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    QByteArray out;
    switch (Number) {
    case 136: {
        if (TooFew(Data, 1, Result))
            return true;
        const int index = At(Data, 0);
        // Rows count from 1, so an index equal to the size is valid: with three peaks, 3 reads the
        // last and 4 is refused. An empty list still answers index 0.
        if (index > int(FEchoList.size())) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        const TSimEchoListPeak peak = index == 0 ? TSimEchoListPeak{} : FEchoList[size_t(index - 1)];
        Put8(out, int(FEchoList.size()));
        Put8(out, index);
        Put8(out, FSelectedPeak);
        Put8(out, FEchoDistanceUnit);
        PutSingle(out, peak.Distance);
        PutSingle(out, peak.Amplitude);
        MakerAnswer(Result, out);
        return true;
    }
    case 141: {
        const TSimHartVariable& pv = Dynamic(0);
        Put8(out, pv.Unit);
        PutSingle(out, pv.Value);
        Put8(out, FSelectedPeak);
        PutSingle(out, FEchoList.empty() ? 0.0F : FEchoList.front().Distance);
        MakerAnswer(Result, out);
        return true;
    }
    case 144: {
        if (TooFew(Data, 2, Result))
            return true;
        if (!TablePage(At(Data, 0), At(Data, 1), out)) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        MakerAnswer(Result, out);
        return true;
    }
    case 201: {
        if (TooFew(Data, 1, Result))
            return true;
        FLastSweepMode = At(Data, 0);
        // The low seven bits are the cycle count, so mode 133 gives 5. Mode 255 is singled out
        // because the mask would turn it into 127.
        FCyclesLeft = FLastSweepMode == 255 ? 0 : Byte(FLastSweepMode & 0x7F);
        Put8(out, FCyclesLeft);
        MakerAnswer(Result, out);
        return true;
    }
    case 202: MakerAnswer(Result, SweepBlock()); return true;
    case 203: {
        if (TooFew(Data, 5, Result) || RefuseCalibration(Result))
            return true;
        if (!WriteSweepSetting(At(Data, 0), GetCardinal(Data, 1))) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        Changed();
        MakerAnswer(Result, SweepBlock());
        return true;
    }
    case 206: {
        if (TooFew(Data, 4, Result))
            return true;
        const Word code = GetWord(Data, 0);
        const Byte digit = At(Data, 2);
        // Digit 0 reads without checking the code or the calibration mode, though all four request
        // bytes must be present.
        if (digit != 0) {
            if (code != FactoryCode) {
                Result.ResponseCode = rcAccessRestricted;
                return true;
            }
            if (RefuseCalibration(Result))
                return true;
            // Limits the shift below to 28, as shifting a 32-bit value by 32 is undefined. The
            // code is tested earlier, so a wrong code with digit 9 gets rcAccessRestricted.
            if (digit > 8) {
                Result.ResponseCode = rcInvalidSelection;
                return true;
            }
            const int shift = 4 * (digit - 1);
            // Clears one nibble, then sets it: flags 0x00012345 with digit 2 and value 0x0A become
            // 0x000123A5. Masking the value protects the next nibble.
            FFeatureFlags = (FFeatureFlags & ~(Cardinal(0x0F) << shift)) | (Cardinal(At(Data, 3) & 0x0F) << shift);
            Changed();
        }
        Put8(out, digit);
        PutCardinal(out, FFeatureFlags);
        MakerAnswer(Result, out);
        return true;
    }
    default: return TSimQelDevice::Command(Number, Data, Result);
    }
}
