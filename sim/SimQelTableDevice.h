// A simulated field device of the maker that hands out its tables by pages (the echo-measuring family): on
// top of the maker's commands 128-191 it answers command 144 for the parameter table (table 0), the
// linearisation table (1), the echo list (3) and the four sampled echo maps (4 LF, 5 SF, 6 LW, 7 SW),
// command 136 for the echo list row by row, 141 for its extended device variables, 201 to start and stop a
// one-shot sweep, 202 and 203 to read and write its sweep control block, and 206 to read its 32-bit feature
// flags or write one digit of them.
//
// Every answer opens with the maker error and status words. A page answer then repeats the table and page
// bytes of the request and carries the page:
// - table 0: ten records of attribute, unit code and value (an IEEE single, or an unsigned 32-bit integer for
//   attribute 17); record i of page p is parameter p x 10 + i, zero bytes for a number the device lacks;
// - table 1: number of pairs, input unit, output unit, then ten pairs of singles (input, output);
// - table 3: number of rows, selected peak, distance unit, then ten pairs of singles (distance, dB);
// - tables 4-7: the map's number of samples (16 bits), then 40 groups of three bytes each carrying two 12-bit
//   samples: b0 and the low nibble of b1 the first, b2 and the high nibble of b1 the second.
// Unused rows and samples of a page are zero. A table the device does not have is refused with response
// code 2.
//
// Command 136: index 0 gives only the number of rows, index k (1 and up) row k: number of rows, the row's
// running number, selected peak, distance unit, distance, amplitude; an index past the list is refused with 2.
// The sweep control block (202, and after each 203): sensor index, frequency (32 bits), average number, then
// per sweep (long, short): length in ms, window position in samples, end-of-sweep damping in us (16 bits
// each), drive pulses, depletion pulses, energy in percent, fixed gain; then the long and short sampling
// offsets in tenths of us. Command 203 writes one setting by its control index (0-8 long and common, 128-136
// short) with a 32-bit value; an unknown index is refused with 2. Command 206 carries an access code, a digit
// index and a value: index 0 with code 0 reads; a digit 1-8 (nibble digit - 1 of the value) is written in a
// calibration mode with the factory code only (16 otherwise), and the answer repeats the digit index and
// gives the whole value. Command 201 answers the number of cycles left of a one-shot run (0 once it is back
// in continuous measuring).
#pragma once

#include "sim/SimQelDevice.h"

#include <array>
#include <vector>

struct TSimEchoListPeak
{
    Single Distance = 0;
    Single Amplitude = 0; // dB
};

struct TSimSweepControl
{
    Byte SensorIndex = 1;
    Cardinal Frequency = 50000;
    Byte AverageNumber = 4;
    struct TSweep
    {
        Word LengthMs = 20;
        Word WindowPosition = 100;
        Word DampingUs = 300;
        Byte DrivePulses = 8;
        Byte DepletionPulses = 2;
        Byte EnergyPercent = 80;
        Byte FixGain = 3;
        Word SamplingOffsetTenthUs = 0;
    };
    TSweep Long;
    TSweep Short;
};

class TSimQelTableDevice : public TSimQelDevice
{
public:
    static constexpr Word DefaultDeviceType = 38716;

    // Parameters 0-101 with values equal to their number (parameter 98, the hardware code, 9300), a short
    // linearisation table, an echo list of three peaks and maps of 100 (LF), 50 (SF), 30 (LW) and 20 (SW)
    // samples.
    TSimQelTableDevice(Word DeviceType = DefaultDeviceType, Cardinal DeviceId = 0x100320, Byte HartRevision = 7);

    std::vector<TSimEchoListPeak>& EchoList() { return FEchoList; }
    Byte SelectedPeak() const { return FSelectedPeak; }
    void SetSelectedPeak(Byte Value) { FSelectedPeak = Value; }
    Byte EchoDistanceUnit() const { return FEchoDistanceUnit; }
    void SetEchoDistanceUnit(Byte Value) { FEchoDistanceUnit = Value; }
    // Map 0 LF .. 3 SW; samples are kept to 12 bits on the wire.
    std::vector<Word>& EchoMap(int Map) { return FMaps.at(size_t(Map)); }
    TSimSweepControl& SweepControl() { return FSweep; }
    Cardinal FeatureFlags() const { return FFeatureFlags; }
    void SetFeatureFlags(Cardinal Value) { FFeatureFlags = Value; }
    // The mode byte of the last command 201.
    int LastSweepMode() const { return FLastSweepMode; }

protected:
    bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result) override;
    // Adds the sweep control block and the feature flags.
    void AddState(TSimState& State) const override;

private:
    bool TablePage(Byte Table, Byte Page, QByteArray& Out);
    QByteArray SweepBlock() const;
    bool WriteSweepSetting(Byte ControlIndex, Cardinal Value);

    std::vector<TSimEchoListPeak> FEchoList;
    Byte FSelectedPeak = 1;
    Byte FEchoDistanceUnit = 45; // m
    std::array<std::vector<Word>, 4> FMaps;
    TSimSweepControl FSweep;
    Cardinal FFeatureFlags = 0x00012345;
    int FLastSweepMode = -1;
    Byte FCyclesLeft = 0;
};
