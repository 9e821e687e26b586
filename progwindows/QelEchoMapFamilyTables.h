// The value-name tables the LN330, LP330 and Y310 windows hand to their configuration frames: calculation
// systems with their length units, measuring modes with their units per unit system, operating modes.
#pragma once

#include "platform/Types.h"
#include "progwindows/StringHolder.h"

// Lx330: six measuring modes (distance, level, level %, volume, volume %, flow).
inline constexpr int Lx330MeresModNum = 6;
// Y310: four measuring modes (distance, level, volume, mass).
inline constexpr int Y310MeresModNum = 4;

// The three tables of a family, in the language chosen when they are made.
struct TQelEchoMapFamilyTables
{
    TMultiStringHolder CalcSystems;
    TMultiStringHolder MeasureModes;
    QStringList OperatingModes;
};

TMultiStringHolder Lx330CalcSystemTable();
// The LP330's metric volume and flow units read "litre"; the customer's LP330 window reads "liter".
TMultiStringHolder Lx330MeasureModeTable(const QString& MetricLitreText);
QStringList Lx330OperatingModes();
TQelEchoMapFamilyTables Lx330Tables(const QString& MetricLitreText);

TMultiStringHolder Y310CalcSystemTable();
TMultiStringHolder Y310MeasureModeTable(const QString& MetricLitreText);
QStringList Y310OperatingModes();
TQelEchoMapFamilyTables Y310Tables(const QString& MetricLitreText);

// The HART unit code of a length, volume or mass unit of these tables, told by the table's own symbol (never a
// translated text); "tons" are metric tons in the metric system, US (short) tons in the imperial one. 0 for a
// text that is no such symbol.
Byte QelEchoMapFamilyUnitCode(const QString& aUnit, bool aImperial = false);
// The HART unit code of a flow: a volume symbol of these tables per the time of the time list's entry (0 second,
// 1 minute, 2 hour, 3 day); 0 for another volume or time.
Byte QelEchoMapFamilyFlowUnitCode(const QString& aVolumeUnit, int aTimeIndex);
