/*
 * Builds the unit and mode choices of two device families, Lx330 and Y310, and turns chosen unit
 * texts into one-byte codes. Lx330Tables and Y310Tables each bundle a unit system table, a
 * measurement mode table and the operating modes. The code functions compare unit texts exactly,
 * so a text changed in a table needs the same change in the code lists. Every call builds its
 * tables anew, so translated names follow the language installed at that moment.
 */
#include "progwindows/QelEchoMapFamilyTables.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* Text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and returns the source text.
    return QCoreApplication::translate("QelEchoMapFamilyTables", Text);
}

} // namespace

TMultiStringHolder Lx330CalcSystemTable()
{
    // The first list names the unit systems, and the length units of each system follow in the
    // same order. Only the system names are translated; keys and units stay fixed because code
    // compares them.
    return TMultiStringHolder{{QStringLiteral("Mertekegyseg_rendszer"),
                               {Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Metric (EU)")),
                                Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Imperial (US)"))}},
                              {QStringLiteral("Mertekegyseg_EU"), {QStringLiteral("m"), QStringLiteral("cm")}},
                              {QStringLiteral("Mertekegyseg_US"), {QStringLiteral("ft"), QStringLiteral("inch")}}};
}

TMultiStringHolder Lx330MeasureModeTable(const QString& MetricLitreText)
{
    // The six modes come first, then one unit list per mode for metric and one per mode for US, in
    // mode order. Volume is mode 3, so its lists are entry 1 + 3 = 4 and entry 7 + 3 = 10,
    // counting from 0. The percentage modes have empty lists that hold their places. A new mode
    // needs a list in both halves.
    return TMultiStringHolder{
        {QStringLiteral("MesurementMode"),
         {Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Distance")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Level")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Level percentage")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Volume")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Volume percentage")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Flow"))}},
        {QStringLiteral("TavolsagMetrikus"), {FixedUnitMarker}},
        {QStringLiteral("SzintMetrikus"), {FixedUnitMarker}},
        {QStringLiteral("SzintszazalekMetrikus"), {}},
        {QStringLiteral("TerfogatMetrikus"), {QStringLiteral("m3\\tons"), MetricLitreText + QStringLiteral("\\tons")}},
        {QStringLiteral("TerfogatszazalekMetrikus"), {}},
        {QStringLiteral("AramlasMetrikus"), {QStringLiteral("m3/time"), MetricLitreText + QStringLiteral("/time")}},
        {QStringLiteral("TavolsagUsImperial"), {FixedUnitMarker}},
        {QStringLiteral("SzintUsImperial"), {FixedUnitMarker}},
        {QStringLiteral("SzintszazalekUsImperial"), {}},
        {QStringLiteral("TerfogatUsImperial"), {QStringLiteral("ft3\\lb (pound)"), QStringLiteral("gallon\\tons")}},
        {QStringLiteral("TerfogatszazalekUsImperial"), {}},
        {QStringLiteral("AramlasUsImperial"), {QStringLiteral("ft3/time"), QStringLiteral("gallon/time")}}};
}

QStringList Lx330OperatingModes()
{
    return {Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Level measurement"))};
}

TQelEchoMapFamilyTables Lx330Tables(const QString& MetricLitreText)
{
    // The first two tables have the same type, so swapping them would still compile.
    return {Lx330CalcSystemTable(), Lx330MeasureModeTable(MetricLitreText), Lx330OperatingModes()};
}

TMultiStringHolder Y310CalcSystemTable()
{
    // Same layout as the Lx330 table, with "mm" as a third metric length.
    return TMultiStringHolder{
        {QStringLiteral("Mertekegyseg_rendszer"),
         {Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Metric (EU)")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Imperial (US)"))}},
        {QStringLiteral("Mertekegyseg_EU"), {QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm")}},
        {QStringLiteral("Mertekegyseg_US"), {QStringLiteral("ft"), QStringLiteral("inch")}}};
}

TMultiStringHolder Y310MeasureModeTable(const QString& MetricLitreText)
{
    // Four modes here, so the metric lists are entries 1 to 4 and the US ones 5 to 8; Mass, mode
    // 3, has entries 4 and 8. The first key is MeasurementMode, while the Lx330 table has
    // MesurementMode, so a lookup by name needs each table's own key.
    return TMultiStringHolder{
        {QStringLiteral("MeasurementMode"),
         {Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Distance")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Level")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Volume")),
          Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Mass"))}},
        {QStringLiteral("TavolsagMetrikus"), {FixedUnitMarker}},
        {QStringLiteral("SzintMetrikus"), {FixedUnitMarker}},
        {QStringLiteral("TerfogatMetrikus"), {QStringLiteral("m3"), MetricLitreText}},
        {QStringLiteral("TomegMetrikus"), {QStringLiteral("tons"), QStringLiteral("tons")}},
        {QStringLiteral("TavolsagUsImperial"), {FixedUnitMarker}},
        {QStringLiteral("SzintUsImperial"), {FixedUnitMarker}},
        {QStringLiteral("TerfogatUsImperial"), {QStringLiteral("ft3"), QStringLiteral("gallon")}},
        {QStringLiteral("TomegUsImperial"), {QStringLiteral("lb (pound)"), QStringLiteral("tons")}}};
}

QStringList Y310OperatingModes()
{
    return {Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Normal Mode")),
            Tr(QT_TRANSLATE_NOOP("QelEchoMapFamilyTables", "Demo Mode"))};
}

TQelEchoMapFamilyTables Y310Tables(const QString& MetricLitreText)
{
    return {Y310CalcSystemTable(), Y310MeasureModeTable(MetricLitreText), Y310OperatingModes()};
}

Byte QelEchoMapFamilyUnitCode(const QString& aUnit, bool aImperial)
{
    struct TUnitCode
    {
        const char* Unit;
        Byte Code;
    };
    // Both spellings of litre are listed because the metric litre text comes from the caller. A
    // combined text such as "m3\tons" matches nothing, so it has to be split before it is looked
    // up.
    static constexpr TUnitCode Codes[] = {{"m", 45},      {"cm", 48},    {"mm", 49},     {"ft", 44},
                                          {"inch", 47},   {"m3", 43},    {"ft3", 112},   {"gallon", 40},
                                          {"litre", 41},  {"liter", 41}, {"lb (pound)", 63}};
    // The one unit whose code depends on the system, 64 for imperial and 62 for metric, so it is
    // kept out of the list.
    if (aUnit == QLatin1String("tons"))
        return aImperial ? 64 : 62;
    for (const TUnitCode& unit : Codes)
        if (aUnit == QLatin1String(unit.Unit))
            return unit.Code;
    // 0 tells the caller that the unit is unknown, since no listed unit has that code.
    return 0;
}

Byte QelEchoMapFamilyFlowUnitCode(const QString& aVolumeUnit, int aTimeIndex)
{
    struct TFlowCodes
    {
        const char* Unit;
        Byte PerTime[4]; // per second, minute, hour, day
    };
    // Keyed by the volume part alone: "ft3" with time index 2 gives 130, while the whole text
    // "ft3/time" gives 0.
    static constexpr TFlowCodes Codes[] = {{"m3", {28, 131, 19, 29}},
                                           {"litre", {24, 17, 138, 240}},
                                           {"liter", {24, 17, 138, 240}},
                                           {"ft3", {26, 15, 130, 27}},
                                           {"gallon", {22, 16, 30, 31}}};
    // Has to come before the lookup, as the index goes straight into a four-element array; -1 for
    // no choice gives 0.
    if (aTimeIndex < 0 || aTimeIndex > 3)
        return 0;
    for (const TFlowCodes& unit : Codes)
        if (aVolumeUnit == QLatin1String(unit.Unit))
            return unit.PerTime[aTimeIndex];
    return 0;
}
