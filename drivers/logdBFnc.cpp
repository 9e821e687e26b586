/*
 * Turns raw device readings into physical values through constant tables, so results depend on the
 * arguments alone. The amplitude, temperature and curve routines share one scheme: find the first
 * table point at or above the input, then interpolate linearly from the point before it. An input
 * past a table's last point reuses the last segment, except where a routine cuts its range first.
 * Hardware codes pass through HardwareCodeKey before any row is compared, and
 * DistanceToSampleIndex takes its offset from that same path.
 */
#include "drivers/logdBFnc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QString>

namespace {

// Shared by the decibel curve and both linear records, so the searches can use one bound; a table
// with fewer initialisers would be filled up with zeros and break the ascending order.
constexpr int PointCount = 34;

// Fraction of the reference span and the amplitude before the 80 dB shift.
constexpr std::array<double, PointCount> DecibelX = {
    0,      0,      0.0074, 0.0515, 0.1544, 0.375,  0.4265, 0.4449, 0.4632, 0.5147, 0.5809, 0.6324,
    0.6618, 0.6985, 0.7279, 0.7794, 0.8162, 0.8382, 0.8603, 0.8787, 0.9044, 0.9191, 0.9265, 0.9338,
    0.9412, 0.9485, 0.9632, 0.9706, 0.9739, 0.9779, 0.9823, 0.9853, 0.99,   1};
constexpr std::array<double, PointCount> DecibelY = {
    0,      0,      6.021,  13.98,  20.001, 26.022, 29.544, 32.043, 33.981, 40.002, 46.023, 49.545,
    52.044, 53.982, 55.566, 58.065, 60.003, 61.587, 63.525, 66.024, 69.546, 72.045, 73.983, 75.567,
    78.066, 80.004, 86.025, 89.547, 92.046, 93.984, 96.907, 100.005, 113.984, 120.005};
constexpr double DecibelShift = 80;

// Two parallel columns: AD[k] and Linear[k] form one point. The search needs AD in ascending
// order; equal neighbours are allowed and are handled apart in ADValueToLinearAmplitude.
struct TLinearRecord
{
    std::array<Word, PointCount> AD;
    std::array<Cardinal, PointCount> Linear;
};

constexpr std::array<TLinearRecord, 2> LinearRecords = {{
    {{0,    382,  423,  601,  997,  1666, 1830, 1884, 1952, 2130, 2348, 2526, 2649, 2758, 2867, 3058, 3140,
      3222, 3277, 3359, 3441, 3482, 3509, 3536, 3564, 3577, 3645, 3686, 3700, 3714, 3741, 3768, 3850, 4002},
     {0,    1,    2,    5,    10,   20,    30,    40,    50,    100,    200,    300,    400,    500,    600,    800,
      1000, 1200, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 20000, 30000, 40000, 50000, 70000, 100000,
      500000, 1000000}},
    {{0,    396,  410,  464,  683,  956,  1174, 1475, 1611, 1748, 1830, 1871, 1939, 2021, 2130, 2212, 2266,
      2321, 2430, 2540, 2895, 3140, 3249, 3331, 3413, 3468, 3659, 3700, 3700, 3700, 3700, 3700, 3700, 3700},
     {0,       40,      50,      100,     200,     300,     400,     500,     600,     800,    1000,   1200,
      1500,    2000,    3000,    4000,    5000,    6000,    8000,    10000,   20000,   30000,  40000,  50000,
      70000,   100000,  500000,  1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000}},
}};

constexpr int TemperaturePointCount = 20;
constexpr std::array<Integer, TemperaturePointCount> TemperatureT = {
    -600, -400, -200, -150, -100, -50, 0, 50, 100, 150, 200, 250, 300, 350, 400, 500, 600, 690, 1000, 1600};
// Factors multiplied by TemperatureScale, one for each entry of TemperatureT. The entry for 200
// (20.0 degC) is 262144 itself, which is what makes the factor 1.0 there.
constexpr std::array<Integer, TemperaturePointCount> TemperatureF = {
    223528, 233782, 243607, 245997, 248371, 250707, 253043, 255349, 257632, 259899,
    262144, 264373, 266579, 268763, 270938, 275229, 279458, 283207, 295236, 325888};
constexpr double TemperatureScale = 262144;

// Code is a key as HardwareCodeKey builds it, and OffsetIndex counts from zero into OffsetMetres:
// key 0x41 has index 4 and so 0.042 m, key 0xC1 has index 16 and so 0.037 m.
struct TOffsetRow
{
    Word Code;
    Byte OffsetIndex;
};

constexpr std::array<TOffsetRow, 24> OffsetRows = {{
    {0x91, 0},  {0x92, 0},  {0x93, 15}, {0x81, 1},  {0x82, 1}, {0x83, 14}, {0x71, 2}, {0x72, 2},
    {0x73, 13}, {0x61, 3},  {0x62, 3},  {0x64, 12}, {0x41, 4}, {0x44, 11}, {0x46, 6}, {0x42, 4},
    {0x21, 5},  {0x22, 5},  {0xC1, 16}, {0xA1, 16}, {0x00, 0}, {0x00, 0},  {0x00, 0}, {0x00, 0},
}};

constexpr std::array<double, 17> OffsetMetres = {0.03, 0.03, 0.03, 0.03, 0.042, 0, 0, 0, 0,
                                                 0,    0,    0,    0,    0,     0, 0, 0.037};

// Nine points of a falling curve. Positions must rise strictly within a row, since CurveValueAt
// divides by the distance between neighbours.
struct TCurveRow
{
    Word Code;
    std::array<Integer, 9> Position;
    std::array<Integer, 9> Value;
};

constexpr std::array<TCurveRow, 14> CurveRows = {{
    {0x91, {0, 59, 118, 177, 236, 295, 354, 413, 472}, {1390, 1309, 1228, 1024, 415, 0, 0, 0, 0}},
    {0x81, {0, 59, 118, 177, 236, 295, 354, 413, 472}, {1712, 1594, 1476, 1391, 1191, 765, 666, 327, 0}},
    {0x71, {0, 59, 236, 295, 354, 413, 472, 531, 590}, {1759, 1705, 1361, 1057, 873, 744, 517, 248, 0}},
    {0x61, {0, 59, 354, 413, 472, 531, 590, 649, 708}, {1692, 1678, 1116, 1023, 838, 655, 406, 244, 0}},
    {0x41, {0, 59, 708, 767, 826, 885, 944, 1003, 1062}, {1562, 1530, 854, 727, 599, 429, 264, 150, 0}},
    {0x51, {0, 59, 708, 767, 826, 885, 944, 1003, 1062}, {1562, 1530, 854, 727, 599, 429, 264, 150, 0}},
    {0xA1, {0, 59, 118, 177, 236, 295, 354, 413, 472}, {1228, 1024, 415, 0, 0, 0, 0, 0, 0}},
    {0x92, {0, 59, 118, 177, 236, 295, 354, 413, 472}, {1175, 1042, 909, 770, 488, 210, 0, 0, 0}},
    {0x82, {0, 59, 118, 177, 236, 295, 354, 413, 472}, {1615, 1507, 1384, 1286, 1145, 921, 648, 291, 0}},
    {0x72, {0, 59, 236, 295, 354, 413, 472, 531, 590}, {1340, 1288, 1058, 944, 803, 510, 308, 156, 0}},
    {0x62, {0, 59, 354, 413, 472, 531, 590, 649, 708}, {1733, 1701, 1310, 1137, 808, 659, 462, 160, 0}},
    {0x42, {0, 59, 708, 767, 826, 885, 944, 1003, 1062}, {1401, 1373, 796, 635, 473, 386, 299, 150, 0}},
    {0x52, {0, 59, 708, 767, 826, 885, 944, 1003, 1062}, {1562, 1530, 854, 727, 599, 429, 264, 150, 0}},
    {0xA2, {0, 59, 118, 177, 236, 295, 354, 413, 472}, {1430, 960, 434, 0, 0, 0, 0, 0, 0}},
}};

constexpr Integer CurveFirstValueShift = 546;
constexpr double SamplePeriodUSec = 97.65625;
constexpr Integer MaxSampleIndex = 5000;

} // namespace

// The position between the references is f, looked up in DecibelX. With references 0 and 4000 a
// value of 1500 gives f = 0.375, which is point 5, so the result is 26.022 - 80 = -53.978 dB. A
// value above the high reference is not clamped: no point reaches f, i stays at the last one and
// the final segment is extended.
double ADValueToDecibel(Word aADValue, Word aLowADRef, Word aHighADRef, Byte aTableNumber)
{
    (void)aTableNumber; // both tables carry the same curve
    const Integer span = Integer(aHighADRef) - Integer(aLowADRef);
    // Equal references give f = 0, which ends at the first point and returns -80 without a
    // division.
    const double f = span == 0 ? 0.0 : double(Integer(aADValue) - Integer(aLowADRef)) / double(span);
    if (!(f >= 0))
        return -DecibelShift;
    int i = PointCount - 1;
    for (int k = 0; k < PointCount; ++k) {
        if (DecibelX[size_t(k)] >= f) {
            i = k;
            break;
        }
    }
    // The table starts with two points at 0. Since f = 0 always stops at the first of them, any
    // larger f has i of at least 2, and x1 - x0 below is never zero.
    if (i == 0)
        return -DecibelShift;
    const double x0 = DecibelX[size_t(i - 1)];
    const double x1 = DecibelX[size_t(i)];
    const double y0 = DecibelY[size_t(i - 1)];
    const double y1 = DecibelY[size_t(i)];
    return y0 + (y1 - y0) * (f - x0) / (x1 - x0) - DecibelShift;
}

double ADValueToLinearAmplitude(Word aADValue, Byte aRecordNumber)
{
    const TLinearRecord& record = LinearRecords[aRecordNumber == 1 ? 1 : 0];
    // Starting from the last point lets a value above the whole table use the last segment. In
    // record 0 that segment keeps rising past 4002; record 1 ends in equal points and stays at
    // 1000000 above 3700.
    int i = PointCount - 1;
    for (int k = 0; k < PointCount; ++k) {
        if (record.AD[size_t(k)] >= aADValue) {
            i = k;
            break;
        }
    }
    if (i == 0)
        return 0;
    const Word ad0 = record.AD[size_t(i - 1)];
    const Word ad1 = record.AD[size_t(i)];
    const Cardinal l0 = record.Linear[size_t(i - 1)];
    const Cardinal l1 = record.Linear[size_t(i)];
    // A record that ends in equal points has no slope there: its value at that point stands.
    if (ad1 == ad0)
        return double(l1);
    // The linear values rise with the A/D values; the product is formed wide enough for any 16-bit value.
    const std::int64_t product = std::int64_t(l1) - std::int64_t(l0);
    // For A/D 1000 in record 0 the neighbours are 997 and 1666 with values 10 and 20, so the
    // result is 10 + 10 * 3 / 669, about 10.04. For 65535 the product is 500000 * 61685, far
    // beyond 32 bits.
    const std::int64_t scaled = product * (std::int64_t(aADValue) - std::int64_t(ad0));
    return double(l0) + double(scaled) / double(ad1 - ad0);
}

double TemperatureToSoundSpeedFactor(Integer aTemperatureTenthDegC)
{
    const Integer t = aTemperatureTenthDegC;
    // Outside -50.0 to 150.0 degC a constant is returned. These cuts also protect the search: the
    // table's first point is -600, so any t that gets past them finds i of at least 1 and i - 1
    // stays inside the array.
    if (t < -500)
        return 0.8724699;
    if (t > 1500)
        return 1.2236765;
    int i = TemperaturePointCount - 1;
    for (int k = 0; k < TemperaturePointCount; ++k) {
        if (TemperatureT[size_t(k)] >= t) {
            i = k;
            break;
        }
    }
    const Integer t0 = TemperatureT[size_t(i - 1)];
    const Integer t1 = TemperatureT[size_t(i)];
    const Integer f0 = TemperatureF[size_t(i - 1)];
    const Integer f1 = TemperatureF[size_t(i)];
    // The cuts above keep t - t0 at 500 or less and the factor steps stay near 30000, so this
    // integer product fits 32 bits.
    const Integer product = (t - t0) * (f1 - f0);
    return (double(product) / double(t1 - t0) + double(f0)) / TemperatureScale;
}

// Reduces a code to the key used in the tables. The fraction is dropped, then 9145 gives the
// digits "91", read as hexadecimal 0x91. A five-digit code such as 10145 has 101 before its last
// two digits, which becomes 10 * 16 + 1 = 0xA1. A code below 100 is padded to "00.." and yields
// key 0. When false is returned, aKey must not be used.
bool HardwareCodeKey(Single aHardwareCode, Word& aKey)
{
    // The upper bound is 2 to the power of 31: converting a larger or non-finite float to Integer
    // would be undefined.
    if (!std::isfinite(aHardwareCode) || aHardwareCode < 0 || aHardwareCode >= 2147483648.0f)
        return false;
    const Integer code = Integer(aHardwareCode);
    // The code written with at least four digits.
    QString text = QString::number(code);
    if (text.size() < 4)
        text = text.rightJustified(4, QLatin1Char('0'));
    bool ok = false;
    if (text.size() <= 4) {
        aKey = Word(text.left(2).toUInt(&ok, 16));
        return ok;
    }
    const Integer h = text.left(text.size() - 2).toInt(&ok, 10);
    if (!ok)
        return false;
    if (h <= 99) {
        aKey = Word(text.left(2).toUInt(&ok, 16));
        return ok;
    }
    // The tens as two hexadecimal digits, then the units as one.
    aKey = Word(Cardinal(h / 10) * 16 + Cardinal(h % 10));
    return true;
}

double HardwareCodeToDistanceOffset(Single aHardwareCode)
{
    Word key = 0;
    if (!HardwareCodeKey(aHardwareCode, key))
        return 0;
    // The first matching row wins. Key 0 has rows of its own, so codes 0 to 99 get the 0.03 m of
    // index 0 rather than the 0 of an unmatched code.
    for (const TOffsetRow& row : OffsetRows)
        if (row.Code == key && row.OffsetIndex < OffsetMetres.size())
            return OffsetMetres[row.OffsetIndex];
    return 0;
}

namespace {

// The curve row of a hardware code; null for a code without one.
const TCurveRow* CurveRowOf(Single aHardwareCode)
{
    Word key = 0;
    if (!HardwareCodeKey(aHardwareCode, key))
        return nullptr;
    // The returned pointer refers to the constant table, so callers may keep it and never free it.
    for (const TCurveRow& candidate : CurveRows)
        if (candidate.Code == key)
            return &candidate;
    return nullptr;
}

// Brings a computed curve value into 16 bits: negative and NaN become 0, large values stop at
// 65535, and the fraction is cut off, not rounded.
Word CurveValueOf(double aValue)
{
    if (!(aValue >= 0))
        return 0;
    return aValue >= 65535.0 ? Word(65535) : Word(aValue);
}

Word CurveValueAt(const TCurveRow& aRow, Integer aPosition)
{
    // Points are numbered 1-9 here, positions 0-8 in the arrays; past the last point the last segment is
    // extended.
    int j = 8;
    // Starting at 1 keeps j - 1 valid for position 0. For key 0x91 at position 30 the segment runs
    // from 1390 to 1309 over 59 positions, giving 1348.8 and so 1348. Extending a falling last
    // segment goes below zero, which CurveValueOf turns into 0.
    for (int k = 1; k <= 8; ++k) {
        if (aRow.Position[size_t(k)] >= aPosition) {
            j = k;
            break;
        }
    }
    const double p0 = aRow.Position[size_t(j - 1)];
    const double p1 = aRow.Position[size_t(j)];
    const double v0 = aRow.Value[size_t(j - 1)];
    const double v1 = aRow.Value[size_t(j)];
    return CurveValueOf(v0 + (v1 - v0) * (double(aPosition) - p0) / (p1 - p0));
}

} // namespace

Word HardwareCodeToADCurveValue(Word aSamplePosition, bool aFirstValueMode, Single aHardwareCode)
{
    const TCurveRow* row = CurveRowOf(aHardwareCode);
    if (!row)
        return 0;
    // The sample position plays no part in this mode: key 0x91 gives 1390 - 546 = 844 for every
    // position.
    if (aFirstValueMode)
        return CurveValueOf(double(row->Value[0] - CurveFirstValueShift));
    return CurveValueAt(*row, aSamplePosition);
}

std::vector<Word> HardwareCodeToADCurveValues(Single aHardwareCode, int aCount)
{
    // A negative count would become a huge size_t, so it is raised to 0 and gives an empty vector.
    std::vector<Word> values(size_t(std::max(aCount, 0)), 0);
    const TCurveRow* row = CurveRowOf(aHardwareCode);
    if (!row)
        return values;
    const size_t positions = std::min(values.size(), size_t(65536));
    for (size_t p = 0; p < positions; ++p)
        values[p] = CurveValueAt(*row, Integer(p));
    // The positions are sample numbers of 16 bits: any later sample stands at the last one.
    for (size_t p = positions; p < values.size(); ++p)
        values[p] = values[65535];
    return values;
}

// Converts the distance to metres, takes off the device's offset, and divides the travel time out
// and back by the sampling period. One metre without offset, at 340 m/s and factor 1, gives
// 2000000 / 33203.125 = 60.2, cut to 60, and the result is 62.
Integer DistanceToSampleIndex(Byte aUnitNumber, double aDistance, double aAddedDistance, double aHardwareCode,
                              double aSpeedOfSound, double aTemperatureFactor)
{
    // Written as a negation so that a NaN distance also ends here.
    if (!(aDistance > 0.0001))
        return 0;
    double unitFactor = 1;
    switch (aUnitNumber) {
    case 1: unitFactor = 0.001; break;
    case 2: unitFactor = 0.3048; break;
    case 3: unitFactor = 0.0254; break;
    default: break;
    }
    // The offset is in metres, so it is subtracted after the unit factor has been applied to the
    // sum of both distances. The difference can be negative, and so can the index.
    const double d = (aDistance + aAddedDistance) * unitFactor - HardwareCodeToDistanceOffset(Single(aHardwareCode));
    const double divisor = SamplePeriodUSec * aSpeedOfSound * aTemperatureFactor;
    // No speed of sound gives no index rather than an unbounded one.
    if (!(divisor > 0))
        return 0;
    const double n = std::trunc(d * 2000000.0 / divisor);
    if (!std::isfinite(n))
        return 0;
    // Both limits are tested on the double, before the conversion, because converting a value
    // outside Integer's range is undefined.
    if (n + 2 >= MaxSampleIndex)
        return MaxSampleIndex;
    if (n + 2 <= double(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    return Integer(n) + 2;
}
