/*
 * Converts measured values between units given by numeric unit codes, and rounds or formats the
 * result. Each unit class has a table of directed from/to pairs, each with its own formula. The
 * free function ConvertedToUnit tries the plain factors of HARTUnitScale first and the tables
 * second, while the converter class asks its handlers or its unit code table which way to go and
 * then uses the same tables. The numeric conversions report success as a bool and write the
 * caller's result only when they succeed. The converter also keeps the last value before rounding,
 * which its text overload reads straight after calling the numeric one.
 */
#include "hart/ValueConvert.h"

#include "hart/HARTUnitCodeTable.h"
#include "platform/SysUtils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <iterator>

// The constants below are the ones values stored by earlier versions were converted with. Some pairs use
// two different constants (feet: 1/0.0032808 mm one way, 0.0254 m per inch the other; psi: 14.504 per bar
// one way, 6894.76 Pa the other; pounds: 2.2046226218487757 per kg one way, 0.45359237 kg the other), so
// converting there and back does not give the value exactly; that is kept on purpose.
namespace {

using R = THARTValueConvTableRow;

// The most decimals the fixed-point text form writes.
constexpr int MaxFixedDecimals = 18;

// Pressure
constexpr Extended cBarPa = 100000.0L;           // Pa per bar
constexpr Extended cMbarBar = 0.001L;            // bar per mbar
// Used on the way to psi, while cPsiPa serves the way back: 1 bar gives 14.504 psi, and 14.504 *
// 6894.76 / 100000 gives about 1.000016 bar.
constexpr Extended cBarPsi = 14.504L;            // psi per bar
constexpr Extended cPsiPa = 6894.76L;            // Pa per psi
// Must stay in step with cMmH2OMbarFt, which holds the same factor times 1e5 for the rows that
// start from ftH2O.
constexpr Extended cMmH2OMbar = 0.098063754138L; // mbar per mmH2O
constexpr Extended cMmFt = 0.0032808L;           // ft per mm: a foot is 1 / 0.0032808 mm
// Multiplied by cE5 straight afterwards, so the pair equals cMmH2OMbar apart from rounding. For 1
// ftH2O: 1 / 0.0032808 is about 304.804 mm, which gives about 29.89 mbar.
constexpr Extended cMmH2OMbarFt = 9806.3754138L; // mbar per mmH2O times 1e5, in the chains from ftH2O
constexpr Extended cE5 = 1e-05L;
// Length
constexpr Extended cInchM = 0.0254L; // m per inch
constexpr Extended cFtInch = 12.0L;  // inches per ft
constexpr Extended cInchMm = 25.4L;  // mm per inch
// Volume
constexpr Extended cIn3M3 = 1.6387064e-05L;          // m3 per in3
// The same cubic inch as cIn3M3, a thousand times larger in number because it counts litres. With
// cGalIn3 it makes a gallon of 231 * 0.016387064 = 3.785411784 litres, the size HARTUnitScale
// gives for code 40.
constexpr Extended cIn3L = 0.016387064L;             // litres per in3
constexpr Extended cGalIn3 = 231.0L;                 // in3 per US gallon
// Not the barrel of cBblGal: code 124 uses 31.5 gallons and code 46 uses 42, so 3 units of code 46
// make 4 units of code 124.
constexpr Extended cBblLiqGal = 31.5L;               // gallons per liquid barrel
constexpr Extended cBblGal = 42.0L;                  // gallons per oil barrel
// Agrees with the cubic inch: 1728 * 1.6387064e-05 is 0.028316846592, so chains through in3 and
// through ft3 differ only by rounding.
constexpr Extended cFt3M3 = 0.028316846592L;         // m3 per ft3
constexpr Extended cFt3In3 = 1728.0L;                // in3 per ft3
// 1 / 1728 written out, the reciprocal of cFt3In3; a change to one needs the same change to the
// other.
constexpr Extended cIn3Ft3 = 0.0005787037037037037L; // ft3 per in3
// Mass
constexpr Extended cKgLb = 2.2046226218487757L; // lb per kg
constexpr Extended cLbKg = 0.45359237L;         // kg per lb
constexpr Extended cShortTonLb = 2000.0L;
constexpr Extended cLongTonLb = 2240.0L;
// 2240 / 2000, so the direct step between the two tons agrees with going through pounds.
constexpr Extended cLongTonShortTon = 1.12L;
constexpr Extended cLbOunce = 16.0L;

// Temperature: 32 degC, 33 degF, 34 degR, 35 K.
const R TemperatureRows[] = {
    {32, 32, [](Extended x) { return x; }},
    {32, 33, [](Extended x) { return x * 1.8L + 32.0L; }},
    {32, 34, [](Extended x) { return x * 1.8L + 491.67L; }},
    {32, 35, [](Extended x) { return x + 273.15L; }},
    {33, 32, [](Extended x) { return (x - 32.0L) / 1.8L; }},
    {33, 33, [](Extended x) { return x; }},
    {33, 34, [](Extended x) { return (x - 32.0L) + 491.67L; }},
    {33, 35, [](Extended x) { return (x - 32.0L) / 1.8L + 273.15L; }},
    {34, 32, [](Extended x) { return (x - 491.67L) / 1.8L; }},
    {34, 33, [](Extended x) { return (x - 491.67L) + 32.0L; }},
    {34, 34, [](Extended x) { return x; }},
    {34, 35, [](Extended x) { return (x - 491.67L) / 1.8L + 273.15L; }},
    {35, 32, [](Extended x) { return x - 273.15L; }},
    {35, 33, [](Extended x) { return (x - 273.15L) * 1.8L + 32.0L; }},
    {35, 34, [](Extended x) { return (x - 273.15L) * 1.8L + 491.67L; }},
    {35, 35, [](Extended x) { return x; }},
};

// Pressure: 11 Pa, 7 bar, 8 mbar, 6 psi, 239 mmH2O, 3 ftH2O.
const R PressureRows[] = {
    {11, 11, [](Extended x) { return x; }},
    {11, 7, [](Extended x) { return x / cBarPa; }},
    {11, 8, [](Extended x) { return x / cBarPa / cMbarBar; }},
    {11, 6, [](Extended x) { return x / cBarPa * cBarPsi; }},
    {11, 239, [](Extended x) { return x / cBarPa / cMbarBar / cMmH2OMbar; }},
    {11, 3, [](Extended x) { return x / cBarPa / cMbarBar / cMmH2OMbar / cInchMm / cFtInch; }},
    {7, 11, [](Extended x) { return x * cBarPa; }},
    {7, 7, [](Extended x) { return x; }},
    {7, 8, [](Extended x) { return x / cMbarBar; }},
    {7, 6, [](Extended x) { return x * cBarPsi; }},
    {7, 239, [](Extended x) { return x / cMbarBar / cMmH2OMbar; }},
    {7, 3, [](Extended x) { return x / cMbarBar / cMmH2OMbar / cInchMm / cFtInch; }},
    {8, 11, [](Extended x) { return x * cMbarBar * cBarPa; }},
    {8, 7, [](Extended x) { return x * cMbarBar; }},
    {8, 8, [](Extended x) { return x; }},
    {8, 6, [](Extended x) { return x * cMbarBar * cBarPsi; }},
    {8, 239, [](Extended x) { return x / cMmH2OMbar; }},
    {8, 3, [](Extended x) { return x / cMmH2OMbar / cInchMm / cFtInch; }},
    {6, 11, [](Extended x) { return x * cPsiPa; }},
    {6, 7, [](Extended x) { return x * cPsiPa / cBarPa; }},
    {6, 8, [](Extended x) { return x * cPsiPa / cBarPa / cMbarBar; }},
    {6, 6, [](Extended x) { return x; }},
    {6, 239, [](Extended x) { return x * cPsiPa / cBarPa / cMbarBar / cMmH2OMbar; }},
    {6, 3, [](Extended x) { return x * cPsiPa / cBarPa / cMbarBar / cMmH2OMbar / cInchMm / cFtInch; }},
    {239, 11, [](Extended x) { return x * cMmH2OMbar * cMbarBar * cBarPa; }},
    {239, 7, [](Extended x) { return x * cMmH2OMbar * cMbarBar; }},
    {239, 8, [](Extended x) { return x * cMmH2OMbar; }},
    {239, 6, [](Extended x) { return x * cMmH2OMbar * cMbarBar * cBarPsi; }},
    {239, 239, [](Extended x) { return x; }},
    {239, 3, [](Extended x) { return x / cInchMm / cFtInch; }},
    {3, 11, [](Extended x) { return x / cMmFt * cMmH2OMbarFt * cE5 * cMbarBar * cBarPa; }},
    {3, 7, [](Extended x) { return x / cMmFt * cMmH2OMbarFt * cE5 * cMbarBar; }},
    {3, 8, [](Extended x) { return x / cMmFt * cMmH2OMbarFt * cE5; }},
    {3, 6, [](Extended x) { return x / cMmFt * cMmH2OMbarFt * cE5 * cMbarBar * cBarPsi; }},
    {3, 239, [](Extended x) { return x / cMmFt; }},
    {3, 3, [](Extended x) { return x; }},
};

// Volume: 43 m3, 41 litre, 40 gal, 124 liquid barrel, 112 ft3, 113 in3, 46 oil barrel, 236 hL.
const R VolumeRows[] = {
    {43, 43, [](Extended x) { return x; }},
    {43, 41, [](Extended x) { return x * 1000.0L; }},
    {43, 40, [](Extended x) { return x / cIn3M3 / cGalIn3; }},
    {43, 124, [](Extended x) { return x / cIn3M3 / cGalIn3 / cBblLiqGal; }},
    {43, 112, [](Extended x) { return x / cFt3M3; }},
    {43, 113, [](Extended x) { return x / cIn3M3; }},
    {43, 46, [](Extended x) { return x / cIn3M3 / cGalIn3 / cBblGal; }},
    {43, 236, [](Extended x) { return x * 10.0L; }},
    {41, 43, [](Extended x) { return x / 1000.0L; }},
    {41, 41, [](Extended x) { return x; }},
    {41, 40, [](Extended x) { return x / cIn3L / cGalIn3; }},
    {41, 124, [](Extended x) { return x / cIn3L / cGalIn3 / cBblLiqGal; }},
    {41, 112, [](Extended x) { return x / 1000.0L / cFt3M3; }},
    {41, 113, [](Extended x) { return x / cIn3L; }},
    {41, 46, [](Extended x) { return x / cIn3L / cGalIn3 / cBblGal; }},
    {41, 236, [](Extended x) { return x / 100.0L; }},
    {40, 43, [](Extended x) { return x * cGalIn3 * cIn3M3; }},
    {40, 41, [](Extended x) { return x * cGalIn3 * cIn3L; }},
    {40, 40, [](Extended x) { return x; }},
    {40, 124, [](Extended x) { return x / cBblLiqGal; }},
    {40, 112, [](Extended x) { return x * cGalIn3 * cIn3Ft3; }},
    {40, 113, [](Extended x) { return x * cGalIn3; }},
    {40, 46, [](Extended x) { return x / cBblGal; }},
    {40, 236, [](Extended x) { return x * cGalIn3 * cIn3L / 100.0L; }},
    {124, 43, [](Extended x) { return x * cBblLiqGal * cGalIn3 * cIn3M3; }},
    {124, 41, [](Extended x) { return x * cBblLiqGal * cGalIn3 * cIn3L; }},
    {124, 40, [](Extended x) { return x * cBblLiqGal; }},
    {124, 124, [](Extended x) { return x; }},
    {124, 112, [](Extended x) { return x * cBblLiqGal * cGalIn3 * cIn3Ft3; }},
    {124, 113, [](Extended x) { return x * cBblLiqGal * cGalIn3; }},
    {124, 46, [](Extended x) { return x * cBblLiqGal / cBblGal; }},
    {124, 236, [](Extended x) { return x * cBblLiqGal * cGalIn3 * cIn3L / 100.0L; }},
    {112, 43, [](Extended x) { return x * cFt3M3; }},
    {112, 41, [](Extended x) { return x * cFt3M3 * 1000.0L; }},
    {112, 40, [](Extended x) { return x * cFt3In3 / cGalIn3; }},
    {112, 124, [](Extended x) { return x * cFt3In3 / cGalIn3 / cBblLiqGal; }},
    {112, 112, [](Extended x) { return x; }},
    {112, 113, [](Extended x) { return x * cFt3In3; }},
    {112, 46, [](Extended x) { return x * cFt3In3 / cGalIn3 / cBblGal; }},
    {112, 236, [](Extended x) { return x * cFt3M3 * 10.0L; }},
    {113, 43, [](Extended x) { return x * cIn3M3; }},
    {113, 41, [](Extended x) { return x * cIn3L; }},
    {113, 40, [](Extended x) { return x / cGalIn3; }},
    {113, 124, [](Extended x) { return x / cGalIn3 / cBblLiqGal; }},
    {113, 112, [](Extended x) { return x * cIn3Ft3; }},
    {113, 113, [](Extended x) { return x; }},
    {113, 46, [](Extended x) { return x / cGalIn3 / cBblGal; }},
    {113, 236, [](Extended x) { return x * cIn3L / 100.0L; }},
    {46, 43, [](Extended x) { return x * cBblGal * cGalIn3 * cIn3M3; }},
    {46, 41, [](Extended x) { return x * cBblGal * cGalIn3 * cIn3L; }},
    {46, 40, [](Extended x) { return x * cBblGal; }},
    {46, 124, [](Extended x) { return x * cBblGal / cBblLiqGal; }},
    {46, 112, [](Extended x) { return x * cBblGal * cGalIn3 * cIn3Ft3; }},
    {46, 113, [](Extended x) { return x * cBblGal * cGalIn3; }},
    {46, 46, [](Extended x) { return x; }},
    {46, 236, [](Extended x) { return x * cBblGal * cGalIn3 * cIn3L / 100.0L; }},
    {236, 43, [](Extended x) { return x / 10.0L; }},
    {236, 41, [](Extended x) { return x * 100.0L; }},
    {236, 40, [](Extended x) { return x * 100.0L / cIn3L / cGalIn3; }},
    {236, 124, [](Extended x) { return x * 100.0L / cIn3L / cGalIn3 / cBblLiqGal; }},
    {236, 112, [](Extended x) { return x / 10.0L / cFt3M3; }},
    {236, 113, [](Extended x) { return x * 100.0L / cIn3L; }},
    {236, 46, [](Extended x) { return x * 100.0L / cIn3L / cGalIn3 / cBblGal; }},
    {236, 236, [](Extended x) { return x; }},
};

// Length: 44 ft, 45 m, 47 inch, 48 cm, 49 mm.
const R LengthRows[] = {
    {44, 44, [](Extended x) { return x; }},
    {44, 45, [](Extended x) { return x / cMmFt / 1000.0L; }},
    {44, 47, [](Extended x) { return x * cFtInch; }},
    {44, 48, [](Extended x) { return x / cMmFt / 10.0L; }},
    {44, 49, [](Extended x) { return x / cMmFt; }},
    {45, 44, [](Extended x) { return x / cInchM / cFtInch; }},
    {45, 45, [](Extended x) { return x; }},
    {45, 47, [](Extended x) { return x / cInchM; }},
    {45, 48, [](Extended x) { return x * 100.0L; }},
    {45, 49, [](Extended x) { return x * 1000.0L; }},
    {47, 44, [](Extended x) { return x / cFtInch; }},
    {47, 45, [](Extended x) { return x * cInchM; }},
    {47, 47, [](Extended x) { return x; }},
    {47, 48, [](Extended x) { return x * cInchM * 100.0L; }},
    {47, 49, [](Extended x) { return x * cInchMm; }},
    {48, 44, [](Extended x) { return x / 100.0L / cInchM / cFtInch; }},
    {48, 45, [](Extended x) { return x / 100.0L; }},
    {48, 47, [](Extended x) { return x / 100.0L / cInchM; }},
    {48, 48, [](Extended x) { return x; }},
    {48, 49, [](Extended x) { return x * 10.0L; }},
    {49, 44, [](Extended x) { return x / 1000.0L / cInchM / cFtInch; }},
    {49, 45, [](Extended x) { return x / 1000.0L; }},
    {49, 47, [](Extended x) { return x / cInchMm; }},
    {49, 48, [](Extended x) { return x / 10.0L; }},
    {49, 49, [](Extended x) { return x; }},
};

// Time: 50 min, 51 s, 52 h, 53 day.
const R TimeRows[] = {
    {50, 50, [](Extended x) { return x; }},           {50, 51, [](Extended x) { return x * 60.0L; }},
    {50, 52, [](Extended x) { return x / 60.0L; }},   {50, 53, [](Extended x) { return x / 1440.0L; }},
    {51, 50, [](Extended x) { return x / 60.0L; }},   {51, 51, [](Extended x) { return x; }},
    {51, 52, [](Extended x) { return x / 3600.0L; }}, {51, 53, [](Extended x) { return x / 86400.0L; }},
    {52, 50, [](Extended x) { return x * 60.0L; }},   {52, 51, [](Extended x) { return x * 3600.0L; }},
    {52, 52, [](Extended x) { return x; }},           {52, 53, [](Extended x) { return x / 24.0L; }},
    {53, 50, [](Extended x) { return x * 1440.0L; }}, {53, 51, [](Extended x) { return x * 86400.0L; }},
    {53, 52, [](Extended x) { return x * 24.0L; }},   {53, 53, [](Extended x) { return x; }},
};

// Mass: 60 g, 61 kg, 62 metric ton, 63 lb, 64 short ton, 65 long ton, 125 ounce.
const R MassRows[] = {
    {60, 60, [](Extended x) { return x; }},
    {60, 61, [](Extended x) { return x / 1000.0L; }},
    {60, 62, [](Extended x) { return x / 1000000.0L; }},
    {60, 63, [](Extended x) { return x / 1000.0L * cKgLb; }},
    {60, 64, [](Extended x) { return x / 1000.0L * cKgLb / cShortTonLb; }},
    {60, 65, [](Extended x) { return x / 1000.0L * cKgLb / cLongTonLb; }},
    {60, 125, [](Extended x) { return x / 1000.0L * cKgLb * cLbOunce; }},
    {61, 60, [](Extended x) { return x * 1000.0L; }},
    {61, 61, [](Extended x) { return x; }},
    {61, 62, [](Extended x) { return x / 1000.0L; }},
    {61, 63, [](Extended x) { return x * cKgLb; }},
    {61, 64, [](Extended x) { return x * cKgLb / cShortTonLb; }},
    {61, 65, [](Extended x) { return x * cKgLb / cLongTonLb; }},
    {61, 125, [](Extended x) { return x * cKgLb * cLbOunce; }},
    {62, 60, [](Extended x) { return x * 1000000.0L; }},
    {62, 61, [](Extended x) { return x * 1000.0L; }},
    {62, 62, [](Extended x) { return x; }},
    {62, 63, [](Extended x) { return x * 1000.0L * cKgLb; }},
    {62, 64, [](Extended x) { return x * 1000.0L * cKgLb / cShortTonLb; }},
    {62, 65, [](Extended x) { return x * 1000.0L * cKgLb / cLongTonLb; }},
    {62, 125, [](Extended x) { return x * 1000.0L * cKgLb * cLbOunce; }},
    {63, 60, [](Extended x) { return x * cLbKg * 1000.0L; }},
    {63, 61, [](Extended x) { return x * cLbKg; }},
    {63, 62, [](Extended x) { return x * cLbKg / 1000.0L; }},
    {63, 63, [](Extended x) { return x; }},
    {63, 64, [](Extended x) { return x / cShortTonLb; }},
    {63, 65, [](Extended x) { return x / cLongTonLb; }},
    {63, 125, [](Extended x) { return x * cLbOunce; }},
    {64, 60, [](Extended x) { return x * cShortTonLb * cLbKg * 1000.0L; }},
    {64, 61, [](Extended x) { return x * cShortTonLb * cLbKg; }},
    {64, 62, [](Extended x) { return x * cShortTonLb * cLbKg / 1000.0L; }},
    {64, 63, [](Extended x) { return x * cShortTonLb; }},
    {64, 64, [](Extended x) { return x; }},
    {64, 65, [](Extended x) { return x / cLongTonShortTon; }},
    {64, 125, [](Extended x) { return x * cShortTonLb * cLbOunce; }},
    {65, 60, [](Extended x) { return x * cLongTonLb * cLbKg * 1000.0L; }},
    {65, 61, [](Extended x) { return x * cLongTonLb * cLbKg; }},
    {65, 62, [](Extended x) { return x * cLongTonLb * cLbKg / 1000.0L; }},
    {65, 63, [](Extended x) { return x * cLongTonLb; }},
    {65, 64, [](Extended x) { return x * cLongTonShortTon; }},
    {65, 65, [](Extended x) { return x; }},
    {65, 125, [](Extended x) { return x * cLongTonLb * cLbOunce; }},
    {125, 60, [](Extended x) { return x / cLbOunce * cLbKg * 1000.0L; }},
    {125, 61, [](Extended x) { return x / cLbOunce * cLbKg; }},
    {125, 62, [](Extended x) { return x / cLbOunce * cLbKg / 1000.0L; }},
    {125, 63, [](Extended x) { return x / cLbOunce; }},
    {125, 64, [](Extended x) { return x / cLbOunce / cShortTonLb; }},
    {125, 65, [](Extended x) { return x / cLbOunce / cLongTonLb; }},
    {125, 125, [](Extended x) { return x; }},
};

// Electric potential: 36 mV, 58 V.
const R ElectronicPotencialRows[] = {
    {36, 36, [](Extended x) { return x; }},
    {36, 58, [](Extended x) { return x / 1000.0L; }},
    {58, 36, [](Extended x) { return x * 1000.0L; }},
    {58, 58, [](Extended x) { return x; }},
};

// Current: 39 mA.
const R ElectronicCurrentRows[] = {
    {39, 39, [](Extended x) { return x; }},
};

// Resistance: 37 Ohm, 163 kOhm.
const R ResistanceRows[] = {
    {37, 37, [](Extended x) { return x; }},
    {37, 163, [](Extended x) { return x / 1000.0L; }},
    {163, 37, [](Extended x) { return x * 1000.0L; }},
    {163, 163, [](Extended x) { return x; }},
};

// Velocity: 20 ft/s, 21 m/s, 120 m/h.
const R VelocityRows[] = {
    {20, 20, [](Extended x) { return x; }},
    {20, 21, [](Extended x) { return x / cMmFt / 1000.0L; }},
    {20, 120, [](Extended x) { return x / cMmFt / 1000.0L * 3600.0L; }},
    {21, 20, [](Extended x) { return x / cInchM / cFtInch; }},
    {21, 21, [](Extended x) { return x; }},
    {21, 120, [](Extended x) { return x * 3600.0L; }},
    {120, 20, [](Extended x) { return x / 3600.0L / cInchM / cFtInch; }},
    {120, 21, [](Extended x) { return x / 3600.0L; }},
    {120, 120, [](Extended x) { return x; }},
};

// Density: 91 g/cm3, 92 kg/m3, 95 g/ml, 96 kg/l, 97 g/l, 94 lb/ft3, 98 lb/in3, 93 lb/gal. The first group
// of metric units is 1000 kg/m3 per unit, the second 1 kg/m3.
const R MassPerVolumeRows[] = {
    {91, 91, [](Extended x) { return x; }},
    {91, 92, [](Extended x) { return x * 1000.0L; }},
    {91, 95, [](Extended x) { return x; }},
    {91, 96, [](Extended x) { return x; }},
    {91, 97, [](Extended x) { return x * 1000.0L; }},
    {91, 94, [](Extended x) { return x * 1000.0L * cKgLb * cFt3M3; }},
    {91, 98, [](Extended x) { return x * 1000.0L * cKgLb * cIn3M3; }},
    {91, 93, [](Extended x) { return x * 1000.0L * cKgLb * cIn3M3 * cGalIn3; }},
    {92, 91, [](Extended x) { return x / 1000.0L; }},
    {92, 92, [](Extended x) { return x; }},
    {92, 95, [](Extended x) { return x / 1000.0L; }},
    {92, 96, [](Extended x) { return x / 1000.0L; }},
    {92, 97, [](Extended x) { return x; }},
    {92, 94, [](Extended x) { return x * cKgLb * cFt3M3; }},
    {92, 98, [](Extended x) { return x * cKgLb * cIn3M3; }},
    {92, 93, [](Extended x) { return x * cKgLb * cIn3M3 * cGalIn3; }},
    {95, 91, [](Extended x) { return x; }},
    {95, 92, [](Extended x) { return x * 1000.0L; }},
    {95, 95, [](Extended x) { return x; }},
    {95, 96, [](Extended x) { return x; }},
    {95, 97, [](Extended x) { return x * 1000.0L; }},
    {95, 94, [](Extended x) { return x * 1000.0L * cKgLb * cFt3M3; }},
    {95, 98, [](Extended x) { return x * 1000.0L * cKgLb * cIn3M3; }},
    {95, 93, [](Extended x) { return x * 1000.0L * cKgLb * cIn3M3 * cGalIn3; }},
    {96, 91, [](Extended x) { return x; }},
    {96, 92, [](Extended x) { return x * 1000.0L; }},
    {96, 95, [](Extended x) { return x; }},
    {96, 96, [](Extended x) { return x; }},
    {96, 97, [](Extended x) { return x * 1000.0L; }},
    {96, 94, [](Extended x) { return x * 1000.0L * cKgLb * cFt3M3; }},
    {96, 98, [](Extended x) { return x * 1000.0L * cKgLb * cIn3M3; }},
    {96, 93, [](Extended x) { return x * 1000.0L * cKgLb * cIn3M3 * cGalIn3; }},
    {97, 91, [](Extended x) { return x / 1000.0L; }},
    {97, 92, [](Extended x) { return x; }},
    {97, 95, [](Extended x) { return x / 1000.0L; }},
    {97, 96, [](Extended x) { return x / 1000.0L; }},
    {97, 97, [](Extended x) { return x; }},
    {97, 94, [](Extended x) { return x * cKgLb * cFt3M3; }},
    {97, 98, [](Extended x) { return x * cKgLb * cIn3M3; }},
    {97, 93, [](Extended x) { return x * cKgLb * cIn3M3 * cGalIn3; }},
    {94, 91, [](Extended x) { return x / cKgLb / cFt3M3 / 1000.0L; }},
    {94, 92, [](Extended x) { return x / cKgLb / cFt3M3; }},
    {94, 95, [](Extended x) { return x / cKgLb / cFt3M3 / 1000.0L; }},
    {94, 96, [](Extended x) { return x / cKgLb / cFt3M3 / 1000.0L; }},
    {94, 97, [](Extended x) { return x / cKgLb / cFt3M3; }},
    {94, 94, [](Extended x) { return x; }},
    {94, 98, [](Extended x) { return x * cIn3Ft3; }},
    {94, 93, [](Extended x) { return x * cGalIn3 * cIn3Ft3; }},
    {98, 91, [](Extended x) { return x / cKgLb / cIn3M3 / 1000.0L; }},
    {98, 92, [](Extended x) { return x / cKgLb / cIn3M3; }},
    {98, 95, [](Extended x) { return x / cKgLb / cIn3M3 / 1000.0L; }},
    {98, 96, [](Extended x) { return x / cKgLb / cIn3M3 / 1000.0L; }},
    {98, 97, [](Extended x) { return x / cKgLb / cIn3M3; }},
    {98, 94, [](Extended x) { return x * cFt3In3; }},
    {98, 98, [](Extended x) { return x; }},
    {98, 93, [](Extended x) { return x * cGalIn3; }},
    {93, 91, [](Extended x) { return x / cKgLb / cGalIn3 / cIn3M3 / 1000.0L; }},
    {93, 92, [](Extended x) { return x / cKgLb / cGalIn3 / cIn3M3; }},
    {93, 95, [](Extended x) { return x / cKgLb / cGalIn3 / cIn3M3 / 1000.0L; }},
    {93, 96, [](Extended x) { return x / cKgLb / cGalIn3 / cIn3M3 / 1000.0L; }},
    {93, 97, [](Extended x) { return x / cKgLb / cGalIn3 / cIn3M3; }},
    {93, 94, [](Extended x) { return x * cFt3In3 / cGalIn3; }},
    {93, 98, [](Extended x) { return x / cGalIn3; }},
    {93, 93, [](Extended x) { return x; }},
};

// Takes the array by reference so that its length is deduced from the type. A row added to a table
// is counted without further change, and a bare pointer, whose length is unknown, does not
// compile.
template <size_t N>
constexpr int RowCount(const R (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

// Pairs each unit class with its rows. No unit code occurs in two of these tables, so at most one
// of them can answer for a given pair and their order does not affect ConvertedToUnit. Keep one
// entry per class, because FindHARTValueConvTable stops at the first match.
const THARTValueConvTable HARTValueConvTables[] = {
    {hvucType_Temperature, TemperatureRows, RowCount(TemperatureRows)},
    {hvucType_Pressure, PressureRows, RowCount(PressureRows)},
    {hvucType_Volume, VolumeRows, RowCount(VolumeRows)},
    {hvucType_Length, LengthRows, RowCount(LengthRows)},
    {hvucType_Time, TimeRows, RowCount(TimeRows)},
    {hvucType_Mass, MassRows, RowCount(MassRows)},
    {hvucType_ElectronicPotencial, ElectronicPotencialRows, RowCount(ElectronicPotencialRows)},
    {hvucType_ElectronicCurrent, ElectronicCurrentRows, RowCount(ElectronicCurrentRows)},
    {hvucType_Resistance, ResistanceRows, RowCount(ResistanceRows)},
    {hvucType_Velocity, VelocityRows, RowCount(VelocityRows)},
    {hvucType_MassPerVolume, MassPerVolumeRows, RowCount(MassPerVolumeRows)},
};
// Taken from the array itself, so a class added above needs no change here.
const int HARTValueConvTableCount = static_cast<int>(std::size(HARTValueConvTables));

// Finds the rows of a class by a linear search. The result points into the static array, so it
// stays valid for the whole run and the caller must not free it.
const THARTValueConvTable* FindHARTValueConvTable(THARTValueUnitClassType aUnitClass)
{
    for (const THARTValueConvTable& table : HARTValueConvTables)
        if (table.UnitClass == aUnitClass)
            return &table;
    // A class without a table is an ordinary outcome, so callers have to test for null before they
    // read the rows.
    return nullptr;
}

// Gives the size of a length unit in millimetres, for the same five codes as LengthRows. For other
// codes it returns 0, which HARTUnitScale takes to mean "not a length", so a real unit must never
// have size 0 here.
double MillimetresPerLengthUnit(Word aUnitCode)
{
    switch (aUnitCode) {
    // The exact foot, unlike the table's 1 / 0.0032808, which is about 304.8037 mm. Code that
    // scales with this value therefore gets a slightly different result from code that goes
    // through LengthRows.
    case 44: return 304.8;
    case 45: return 1000.0;
    case 47: return 25.4;
    case 48: return 10.0;
    case 49: return 1.0;
    default: return 0.0;
    }
}

// Describes a unit as a quantity and its size in that quantity's base: millimetres for length,
// millimetres per hour for rate, millimetres per second for velocity and litres for volume. Two
// units of one quantity then convert by the ratio of their sizes. Only units without an offset fit
// this form, so temperatures have to go through their table.
THARTUnitScale HARTUnitScale(Word aUnitCode)
{
    // Lengths are asked for first so that their codes and sizes stand in one place only; the
    // switch below deals with the rest.
    if (const double mm = MillimetresPerLengthUnit(aUnitCode); mm > 0)
        return {hsqLength, mm};
    switch (aUnitCode) {
    // Per-hour units form a quantity apart from the per-second ones below. ScaledToUnit therefore
    // refuses m/h to m/s, and ConvertedToUnit finds that pair in VelocityRows instead.
    case 120: return {hsqRate, 1000.0};
    // This code has no row in VelocityRows, so ConvertedToUnit can take it only to or from code
    // 120, or to itself.
    case 243: return {hsqRate, 304.8};
    case 21: return {hsqVelocity, 1000.0};
    case 20: return {hsqVelocity, 304.8};
    case 40: return {hsqVolume, 3.785411784};
    case 41: return {hsqVolume, 1.0};
    case 43: return {hsqVolume, 1000.0};
    // 42 gallons of 3.785411784 litres. The liquid barrel (124) and the cubic inch (113) are not
    // listed in this switch and convert through VolumeRows.
    case 46: return {hsqVolume, 158.987294928};
    case 112: return {hsqVolume, 28.316846592};
    case 236: return {hsqVolume, 100.0};
    case 245: return {hsqVolume, 1e6};
    // A million times the size of code 40, so the two must change together.
    case 246: return {hsqVolume, 3785411.784};
    // An unlisted code gives the default scale. ScaledToUnit relies on its quantity being hsqNone
    // to turn the unit down.
    default: return {};
    }
}

// Converts by the ratio of two unit sizes and leaves aResult alone when it returns false. For 2 ft
// to metres (44 to 45): 2 * 304.8 / 1000 = 0.6096.
bool ScaledToUnit(double aValue, Word aFrom, Word aTo, double& aResult)
{
    const THARTUnitScale from = HARTUnitScale(aFrom), to = HARTUnitScale(aTo);
    // The test for hsqNone has to stand beside the comparison: two unlisted units have equal
    // quantities too, and would otherwise pass as convertible.
    if (from.Quantity == hsqNone || from.Quantity != to.Quantity)
        return false;
    // Equal codes hand the value back untouched, since multiplying and dividing by the same size
    // could change its last bit.
    aResult = aFrom == aTo ? aValue : aValue * from.Size / to.Size;
    return true;
}

// Converts without a converter object: no handlers, no unit code table and no rounding. Its
// results can differ slightly from THARTValueConverter's, because the factors come before the
// tables here: 1 ft to mm gives 304.8, while the table gives about 304.8037.
bool ConvertedToUnit(double aValue, Word aFrom, Word aTo, double& aResult)
{
    // Must come before the other two ways, as neither accepts a code it does not know. Here an
    // unknown unit still converts to itself.
    if (aFrom == aTo) {
        aResult = aValue;
        return true;
    }
    // Tried before the tables so that lengths and the listed volumes use the plain factors. A
    // refusal is not final: psi to bar, for example, fails here and succeeds in the loop below.
    if (ScaledToUnit(aValue, aFrom, aTo, aResult))
        return true;
    // A table has a row only for two units of its class.
    for (const THARTValueConvTable& table : HARTValueConvTables)
        if (ConvertByHARTValueConvTable(table.Rows, table.RowCount, aFrom, aTo, aValue, aResult))
            return true;
    // Neither way writes on failure, so aResult still holds what the caller put there.
    return false;
}

// Looks a unit's code up by its text. The match is exact, with letter case and spaces counting.
// The answer is 0 for an empty text, for an unknown one and for one that the unit table gives to
// several codes.
Word HARTUnitCodeOfText(const QString& aText)
{
    if (aText.isEmpty())
        return 0;
    // The windows' own names of units, beside those of the HART unit table.
    struct TNamed
    {
        // Compared as Latin-1, so a name added here must not hold characters outside that set; the
        // rows of the unit table are read as UTF-8 instead.
        const char* Text;
        Word Code;
    };
    // These names are checked before the unit table and return at once, so they keep their code
    // even where the table has the same text under another one.
    static constexpr TNamed Own[] = {{"m3", 43},     {"ft3", 112},         {"gallon", 40}, {"US gallon", 40},
                                     {"litre", 41},  {"l", 41},            {"hl", 236},    {"lb (pound)", 63},
                                     {"ft/h", 243},  {"m/h", 120}};
    for (const TNamed& named : Own)
        if (aText == QLatin1String(named.Text))
            return named.Code;
    // 0 stands for "nothing found yet" as well as for the failing answer, so a row with code 0 can
    // never be the result.
    Word found = 0;
    for (const THARTUnitCodeTableOneItemType& row : HARTUnitCodeTableRows) {
        // Rows without text are passed over, and so is a repeat of the code already found: the
        // same text listed twice under one code is not ambiguous.
        if (row.UnitStr[0] == '\0' || aText != QString::fromUtf8(row.UnitStr) || row.UnitCode == found)
            continue;
        // A second, different code for the same text makes the name ambiguous. The search gives up
        // rather than let the order of the rows decide.
        if (found != 0)
            return 0;
        found = row.UnitCode;
    }
    return found;
}

// Removes the small error a value picks up when it is converted to another unit and back. It takes
// the decimal with the fewest significant digits that lies within four float steps of the value.
// For 25.400001 the step is about 0.0000019; one digit gives 30, two give 25, and three give 25.4,
// which is only 0.000001 away and is returned.
Single WithoutRoundTripNoise(double aValue)
{
    // Infinities and NaN have no decimal digits to shorten, and zero is already as short as it can
    // be.
    if (!std::isfinite(aValue) || aValue == 0.0)
        return Single(aValue);
    const float value = float(aValue);
    // The gap to the next float above, which grows with the size of the value. The tolerance below
    // is thus relative to what a float can hold, not a fixed amount.
    const double step = std::abs(double(std::nextafter(value, std::numeric_limits<float>::infinity())) - double(value));
    // Room enough for nine digits with sign, point and a three-digit exponent; to_chars writes no
    // terminating zero, so the text ends at written.ptr.
    char text[32];
    // Counts upwards so that the first hit is the shortest. Nine significant digits tell any two
    // floats apart, so there is no point in going further.
    for (int digits = 1; digits <= 9; ++digits) {
        // Rounds from the double, not from its float copy, so that no second rounding comes in.
        // to_chars and from_chars ignore the locale, which keeps the decimal point the same on
        // both sides.
        const auto written = std::to_chars(text, text + sizeof text, aValue, std::chars_format::general, digits);
        double shortest = 0.0;
        if (written.ec != std::errc() || std::from_chars(text, written.ptr, shortest).ec != std::errc())
            break;
        if (std::abs(shortest - aValue) <= 4 * step)
            return Single(shortest);
    }
    // The fallback when the text could not be written or read back: the value is only narrowed to
    // a float.
    return Single(aValue);
}

// Searches the rows for this exact direction, since 6 to 7 and 7 to 6 are separate rows with
// formulas of their own. For 1 psi to bar (6 to 7): 1 * 6894.76 / 100000 = 0.0689476. Equal codes
// succeed only if the table holds a row for them, and aResult is written only on a match.
bool ConvertByHARTValueConvTable(const THARTValueConvTableRow* aRows, int aRowCount, Word aFromUnitCode,
                                 Word aToUnitCode, double aValue, double& aResult)
{
    // No rows counts as "no such conversion"; a count of zero or less ends the same way, because
    // the loop does not run.
    if (!aRows)
        return false;
    for (int i = 0; i < aRowCount; ++i) {
        const THARTValueConvTableRow& row = aRows[i];
        if (row.FromUnitCode == aFromUnitCode && row.ToUnitCode == aToUnitCode) {
            // The whole formula runs in Extended and is narrowed once at the end, so the steps of
            // a long chain are not each rounded to double.
            aResult = static_cast<double>(row.Formula(aValue));
            return true;
        }
    }
    return false;
}

// Goes through inches: 1 / 0.0254 / 12 is about 3.28084 ft/h for 1 m/h.
Extended HARTConv_MeterPerHour_To_FeetPerHour(Extended x)
{
    return x / cInchM / cFtInch;
}

// Uses the rounded foot of cMmFt, not the inch of the function above, so the two are not exact
// inverses: 1 m/h there and back gives about 1.000012.
Extended HARTConv_FeetPerHour_To_MeterPerHour(Extended x)
{
    return x / cMmFt / 1000.0L;
}

// ---------------------------------------------------------------------------------------------------------
TCustomUnitCodeTableComp* THARTValueConverter::CreateDefaultUnitCodeTable()
{
    auto* table = Create<THARTUnitCodeTableComp>(this);
    table->SetSubComponent(true);
    return table;
}

// Rounds to a number of decimals, with halves going away from zero. For 1.236 and 2 decimals: the
// step is 0.01, 123.6 + 0.5 = 124.1 is cut to 124, and the result is 1.24.
double THARTValueConverter::RoundToDecimals(double aValue, Integer aDecimals)
{
    // A count outside 0 to 18 means no rounding rather than an error, and NaN and infinities pass
    // through unchanged.
    if (aDecimals < 0 || aDecimals > 18 || !std::isfinite(aValue))
        return aValue;
    const Extended step = std::pow(10.0L, static_cast<Extended>(-aDecimals));
    Extended scaled = static_cast<Extended>(aValue) / step;
    // trunc cuts towards zero, so the half must carry the sign of the value: -2.5 to 0 decimals
    // becomes -3.0 and then -3. Adding +0.5 instead would give -2.
    scaled += aValue < 0 ? -0.5L : 0.5L;
    return static_cast<double>(std::trunc(scaled) * step);
}

// Hands the conversion to the owner's handler and returns the handler's own verdict.
bool THARTValueConverter::CallManufacturerSpecific(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                                   double& aValue)
{
    if (!OnManufacturerSpecificValueConvert)
        return false;
    // Starts as false, so a handler that does not set it counts as having refused, whatever it
    // wrote to aValue.
    bool ok = false;
    OnManufacturerSpecificValueConvert(this, aOValue, aOValueUnitCode, aNewUnitCode, aValue, ok);
    return ok;
}

bool THARTValueConverter::ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                                 double& aNewConvertedValue, Integer aDecimalNum)
{
    // A handler works on a copy, so that a failed conversion leaves the caller's value as it was.
    double value = aNewConvertedValue;
    // Stays false on each path that finds no conversion: no unit table, two different classes, a
    // class without rows, or a pair missing from them.
    bool ok = false;
    // A custom handler replaces everything below, even the case of equal units, and works without
    // a unit code table. If it refuses, the built-in ways are not tried.
    if (OnCustomValueConvert) {
        OnCustomValueConvert(this, aOValue, aOValueUnitCode, aNewUnitCode, value, ok);
    } else if (!FMyUnitCodeTable) {
        // Without the table a unit's class is unknown, so even equal units fail here, unlike in
        // ConvertedToUnit.
        ok = false;
    } else if (aOValueUnitCode == aNewUnitCode) {
        // Taken before the classes are looked up, so a manufacturer-specific unit converts to
        // itself without a handler.
        value = aOValue;
        ok = true;
    } else {
        const Integer fromClass = FMyUnitCodeTable->GetUnitClassTypeByUnitCode(aOValueUnitCode);
        const Integer toClass = FMyUnitCodeTable->GetUnitClassTypeByUnitCode(aNewUnitCode);
        // One such unit on either side is enough: no built-in formula applies to it, so the
        // handler decides even when the other unit is a standard one.
        if (fromClass == hvucType_ManufacturerSpecific || toClass == hvucType_ManufacturerSpecific) {
            ok = CallManufacturerSpecific(aOValue, aOValueUnitCode, aNewUnitCode, value);
        } else if (fromClass == toClass) {
            // A class may have no table; the null then leaves ok false. Units of different classes
            // do not get this far.
            if (const THARTValueConvTable* table =
                    FindHARTValueConvTable(static_cast<THARTValueUnitClassType>(fromClass)))
                ok = ConvertByHARTValueConvTable(table->Rows, table->RowCount, aOValueUnitCode, aNewUnitCode, aOValue,
                                                 value);
        }
    }
    if (ok)
        aNewConvertedValue = value;
    // Must come before the rounding, since the text overload reads the unrounded value from here.
    // It is set after a failure too, and then holds the value the caller passed in.
    FLastConvertedRAWValue = aNewConvertedValue;
    if (ok) {
        // -2 asks for the converter's own settings, which round only if FRoundModeOn is set and
        // FDecimalNum is not -1. A count of 0 or more is used as given, even with FRoundModeOn
        // off. Other negative numbers, such as -1, leave the value unrounded.
        if (FRoundModeOn && FDecimalNum != -1 && aDecimalNum == -2)
            aNewConvertedValue = RoundToDecimals(aNewConvertedValue, FDecimalNum);
        else if (aDecimalNum >= 0)
            aNewConvertedValue = RoundToDecimals(aNewConvertedValue, aDecimalNum);
    }
    return ok;
}

bool THARTValueConverter::ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                                 double& aNewConvertedValue)
{
    // -2 is the mark for "use the converter's own rounding settings", not a number of decimals.
    return ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, aNewConvertedValue, -2);
}

// Gives the result as text in the user's number format. A text is written even on failure, showing
// the value as it came in, so the caller needs the returned bool to know whether it is in the new
// unit.
bool THARTValueConverter::ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                                 QString& aNewConvertedValueInStr, Integer aDecimalNum)
{
    double converted = aOValue;
    // Goes through the overload that rounds by the converter's own settings, and leaves the
    // unrounded value in FLastConvertedRAWValue for the choice below.
    const bool ok = ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, converted);
    double shown = converted;
    if (!ok)
        shown = aOValue;
    else if (aDecimalNum != -2)
        shown = FLastConvertedRAWValue;
    // FRoundModeOn plays no part here: it only affects the number, while the text takes
    // FDecimalNum decimals either way. If that is negative, the trimming below applies.
    const Integer decimals = aDecimalNum == -2 ? FDecimalNum : aDecimalNum;
    // The same settings must serve the formatting and the search for the separator below, or the
    // zeros would not be found behind a decimal comma.
    const TFormatSettings& settings = UserFormatSettings();
    if (decimals >= 0) {
        // Trailing zeros stay here, since the number of decimals was asked for.
        aNewConvertedValueInStr = FloatToStrF(shown, ffFixed, FPrecision, decimals, settings);
        return ok;
    }
    // No rounding asked: the value keeps the decimals it has, as far as the precision reaches.
    QString text = FloatToStrF(shown, ffFixed, FPrecision, MaxFixedDecimals, settings);
    const int separator = text.indexOf(settings.DecimalSeparator);
    // Zeros may be cut only behind a separator, as those of "100" belong to the number. A text
    // with an exponent is left alone, because trimming would turn 1.5E20 into 1.5E2.
    if (separator >= 0 && !text.contains(QLatin1Char('E'))) {
        int end = text.size();
        // Stops just behind the separator at the latest. For "12.500" the separator is at 2 and
        // end goes from 6 to 4, leaving "12.5".
        while (end > separator + 1 && text.at(end - 1) == QLatin1Char('0'))
            --end;
        // All the decimals were zeros, so the separator goes as well: "7.000" becomes "7", not
        // "7.".
        if (end == separator + 1)
            end = separator;
        text.truncate(end);
        // A negative value too small for the decimals written can end up as a bare "-0" once its
        // zeros are cut; it is shown without the sign.
        if (text == QStringLiteral("-0"))
            text = QStringLiteral("0");
    }
    aNewConvertedValueInStr = text;
    return ok;
}
