/*
 * Draws the Y310's primary value, current and, when polled, its SNR over time. After a finished
 * poll ReadNewMeasValues updates the labels and units and adds one point per series. The check on
 * the SNR item in the driver's polling table links the parts: it decides whether SNR points are
 * added, a legend click changes it, and closing the window clears it.
 */
#include "progwindows/HARTQelY310TrendWinForms.h"

#include "drivers/HARTQelY310.h"
#include "drivers/PollingParameterHolder.h"
#include "drivers/Y310_MBlock.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"

#include <QLabel>

THARTQelY310TrendWindow::THARTQelY310TrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID)
    : TGenTrendWindow(AOwner, MyDevID, MyNodeID)
{
    SetLeftManginInPixel(20);
}

void THARTQelY310TrendWindow::BeforeDestruction()
{
    // The checks live in the driver's polling table, not in the window, so without this they would
    // stay set after it closes. Each link of the chain may be null, and then there is nothing to
    // uncheck.
    if (THART_QelY310* driver = Y310Driver())
        if (TPollingParameterHolder* holder = driver->PollingParameterHolder())
            if (TPollingParamItems* table = holder->PollingParameterTable())
                for (int i = 0; i < table->Count(); ++i)
                    table->GetItem(i)->SetChecked(false);
    TGenTrendWindow::BeforeDestruction();
}

THART_QelY310* THARTQelY310TrendWindow::Y310Driver() const
{
    return dynamic_cast<THART_QelY310*>(Driver());
}

// Null when the driver, its holder, the table or the item is missing.
TPollingParamItem* THARTQelY310TrendWindow::SNRParam() const
{
    THART_QelY310* driver = Y310Driver();
    TPollingParameterHolder* holder = driver ? driver->PollingParameterHolder() : nullptr;
    TPollingParamItems* table = holder ? holder->PollingParameterTable() : nullptr;
    return table ? table->FoundItem(SNRParamID) : nullptr;
}

// A true result also guarantees that SNRParam() is not null, which the callers rely on when they
// use it without a test.
bool THARTQelY310TrendWindow::SNRPolled() const
{
    TPollingParamItem* item = SNRParam();
    return item && item->UplDwnl() && item->Checked();
}

void THARTQelY310TrendWindow::CreateExtraAxesAndSeries()
{
    AddExtraAxis(QStringLiteral("SNR_Axis"), QStringLiteral("P74-SNR"), false, -75, clBlue, true, 0.1, 0, 0, true);
    // The item's check decides the state the series starts with; a missing item counts as
    // unchecked.
    TPollingParamItem* snr = SNRParam();
    FSNRSeries = AddExtraSeries(QStringLiteral("Series_SNR"), QStringLiteral("P74-SNR"), nullptr,
                                QStringLiteral("#.###"), 0, nullptr, snr && snr->Checked(), 1, clBlue);
}

void THARTQelY310TrendWindow::RefreshSeriesUnits()
{
    THART_QelY310* driver = Y310Driver();
    const THART_QelGenericMeasBlock* block = driver ? driver->GetMeasBlock() : nullptr;
    if (!block)
        return;
    // Series 0 is the primary value. The SNR series gets its place when it is added, so its index
    // is asked for and not assumed.
    SetSeriesMeasureUnit(block->PVUnit(), 0, block->PVUnitCode());
    if (FSNRSeries && SNRPolled())
        SetSeriesMeasureUnit(SNRParam()->ValueUnitStr(), FSNRSeries->Index(), SNRParam()->ValueUnitCode());
}

bool THARTQelY310TrendWindow::ReadNewMeasValues()
{
    // A partly finished poll is accepted too; in other states nothing is drawn and the labels stay
    // unchanged.
    const TPollingState state = PollingProgressState();
    if (state != TPollingState::DeviceDone && state != TPollingState::DevicePartlyDone)
        return false;
    THART_QelY310* driver = Y310Driver();
    const THART_QelGenericMeasBlock* block = driver ? driver->GetMeasBlock() : nullptr;
    if (!block)
        return false;
    // One time stamp serves the whole reading, so the points of the different series line up on
    // the time axis.
    const TDateTime t = SetLastUpdateTime(Now());
    if (block->PV_Valid()) {
        // A value of 1.23456 in m with the short mode "X" reads "1.235 m (X)"; an empty mode
        // leaves out the brackets.
        QString pv = Format(QStringLiteral("%0.3f %s"), {block->PV(), block->PVUnit()});
        const QString mode = block->ShortModeStateInStr();
        if (!mode.isEmpty())
            pv += QStringLiteral(" (") + mode + QStringLiteral(")");
        PrimaryValueStaticText()->setText(pv);
    } else {
        PrimaryValueStaticText()->setText(tr("Not valid"));
    }
    CurrentValueStaticText()->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
    // The units first: the points held go into a new unit before the values measured in it come.
    RefreshSeriesUnits();
    // The PV goes in whether it is valid or not, so the trend shows the whole time line.
    AddSeriesValue(0, QString(), block->PV(), t);
    AddSeriesValue(1, QString(), block->Current(), t);
    // When SNR is not polled no point is added, so an old value is not drawn as a new one.
    if (FSNRSeries && SNRPolled()) {
        TPollingParamItem* item = SNRParam();
        AddSeriesValue(FSNRSeries->Index(), QString(), item->Value(), t);
    }
    return true;
}

void THARTQelY310TrendWindow::TrendChartClickLegend(TChartSeries* Series)
{
    // The base class handles the click first; the series' Active state is read afterwards and
    // copied to the item's check. A hidden SNR series thus stops getting points, and showing it
    // again resumes them.
    TGenTrendWindow::TrendChartClickLegend(Series);
    TChart* chart = FSNRSeries ? FSNRSeries->Chart() : nullptr;
    for (int i = 0; chart && i < chart->SeriesCount(); ++i)
        if (chart->Series(i)->Name() == QLatin1String("Series_SNR"))
            if (TPollingParamItem* item = SNRParam())
                item->SetChecked(chart->Series(i)->Active());
}
