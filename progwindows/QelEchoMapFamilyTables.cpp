#include "progwindows/QelEchoMapFamilyTables.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* Text)
{
    return QCoreApplication::translate("QelEchoMapFamilyTables", Text);
}

} // namespace

TMultiStringHolder Lx330CalcSystemTable()
{
    return TMultiStringHolder{{QStringLiteral("Mertekegyseg_rendszer"), {Tr("Metric (EU)"), Tr("Imperial (US)")}},
                              {QStringLiteral("Mertekegyseg_EU"), {QStringLiteral("m"), QStringLiteral("cm")}},
                              {QStringLiteral("Mertekegyseg_US"), {QStringLiteral("ft"), QStringLiteral("inch")}}};
}

TMultiStringHolder Lx330MeasureModeTable(const QString& MetricLitreText)
{
    return TMultiStringHolder{
        {QStringLiteral("MesurementMode"),
         {Tr("Distance"), Tr("Level"), Tr("Level percentage"), Tr("Volume"), Tr("Volume percentage"), Tr("Flow")}},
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
    return {Tr("Level measurement")};
}

TMultiStringHolder Y310CalcSystemTable()
{
    return TMultiStringHolder{
        {QStringLiteral("Mertekegyseg_rendszer"), {Tr("Metric (EU)"), Tr("Imperial (US)")}},
        {QStringLiteral("Mertekegyseg_EU"), {QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm")}},
        {QStringLiteral("Mertekegyseg_US"), {QStringLiteral("ft"), QStringLiteral("inch")}}};
}

TMultiStringHolder Y310MeasureModeTable(const QString& MetricLitreText)
{
    return TMultiStringHolder{
        {QStringLiteral("MeasurementMode"), {Tr("Distance"), Tr("Level"), Tr("Volume"), Tr("Mass")}},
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
    return {Tr("Normal Mode"), Tr("Demo Mode")};
}
