/*
 * Plots the SV, TV and QV of a HART device beside its PV and loop current, and shows the same
 * readings as text. Every value comes from the measurement block of the window's driver, so
 * without a driver or a block nothing is drawn or changed. Series are addressed by number
 * throughout: 0 is PV, 1 the current, and 2 to 4 are SV, TV and QV in the order they are created
 * here, so the axes and series must exist before units or points are set.
 */
#include "trends/ui/HARTGenTrendWinForms.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"

#include <QLabel>

THARTGenTrendWindow::THARTGenTrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID)
    : TGenTrendWindow(AOwner, MyDevID, MyNodeID)
{
    FSV = AddValueField(tr("SV:"));
    FTV = AddValueField(tr("TV:"));
    FQV = AddValueField(tr("QV:"));
}

void THARTGenTrendWindow::CreateExtraAxesAndSeries()
{
    AddExtraAxis(QStringLiteral("SV_Axis"), QStringLiteral("SV"), false, -55, clBlue, true, 0.001, 0, 0, true);
    AddExtraAxis(QStringLiteral("TV_Axis"), QStringLiteral("TV"), false, -110, clBlue, true, 0.001, 0, 0, true);
    AddExtraAxis(QStringLiteral("QV_Axis"), QStringLiteral("QV"), true, -50, clBlue, true, 0.001, 0, 0, true);
    const QString format = QStringLiteral("#.###");
    // The number after the format picks the extra axis by its order of creation above: 0 for SV, 1
    // for TV, 2 for QV. Reordering the axes means changing these too.
    AddExtraSeries(QStringLiteral("Series_SV"), QStringLiteral("SV"), nullptr, format, 0, nullptr, false, 1, clBlue);
    AddExtraSeries(QStringLiteral("Series_TV"), QStringLiteral("TV"), nullptr, format, 1, nullptr, false, 1, clNavy);
    AddExtraSeries(QStringLiteral("Series_QV"), QStringLiteral("QV"), nullptr, format, 2, nullptr, false, 1, clBlack);
}

void THARTGenTrendWindow::RefreshSeriesUnits()
{
    THART_Generic* driver = Driver();
    const THART_GenericMeasBlock* block = driver ? driver->MeasBlock() : nullptr;
    if (!block)
        return;
    // Series 1 is passed over: the loop current has no unit in the block's calls here and is shown
    // in fixed mA.
    SetSeriesMeasureUnit(block->PVUnit(), 0, block->PVUnitCode());
    SetSeriesMeasureUnit(block->SVUnit(), 2, block->SVUnitCode());
    SetSeriesMeasureUnit(block->TVUnit(), 3, block->TVUnitCode());
    SetSeriesMeasureUnit(block->QVUnit(), 4, block->QPVUnitCode());
}

bool THARTGenTrendWindow::ReadNewMeasValues()
{
    const TPollingState state = PollingProgressState();
    // Leaving here keeps the last update time, the curves and the fields as they were.
    if (state != TPollingState::DeviceDone && state != TPollingState::DevicePartlyDone)
        return false;
    THART_Generic* driver = Driver();
    const THART_GenericMeasBlock* block = driver ? driver->MeasBlock() : nullptr;
    if (!block)
        return false;
    // One time stamp serves all five points, so the values of one reading line up on the time
    // axis.
    const TDateTime t = SetLastUpdateTime(Now());
    // The units first: the points held go into a new unit before the values measured in it come.
    RefreshSeriesUnits();
    AddSeriesValue(0, QString(), block->PV(), t);
    AddSeriesValue(1, QString(), block->Current(), t);
    AddSeriesValue(2, QString(), block->SV(), t);
    AddSeriesValue(3, QString(), block->TV(), t);
    AddSeriesValue(4, QString(), block->QV(), t);
    const QString valueFormat = QStringLiteral("%0.3f %s");
    PrimaryValueStaticText()->setText(Format(valueFormat, {block->PV(), block->PVUnit()}));
    CurrentValueStaticText()->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
    FSV->setText(Format(valueFormat, {block->SV(), block->SVUnit()}));
    FTV->setText(Format(valueFormat, {block->TV(), block->TVUnit()}));
    FQV->setText(Format(valueFormat, {block->QV(), block->QVUnit()}));
    return true;
}
