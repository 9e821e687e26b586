/*
 * Plots a polled device's PV, loop current, level and level percentage over time, and shows the
 * latest values as text and a bar. Totaliser 1 and echo amplitude get a series only if the
 * driver's polling table held their parameter when the series were made. The checked flags in that
 * table are the shared state: they decide whether those two series get units and points, a legend
 * click rewrites them, and closing the window clears them. After a finished poll the labels are
 * set first, then the series units, then the points.
 */
#include "progwindows/HARTQelGenTrendWinForms.h"

#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/PollingParameterHolder.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

THARTQelGenTrendWindow::THARTQelGenTrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID)
    : TGenTrendWindow(AOwner, MyDevID, MyNodeID)
{
    // The percentage row is added like any other field, but its text label is hidden and the bar
    // is put into column 1 of the grid's last row instead. The bar therefore has to be placed
    // before another field is added. Its format "-" has no placeholder, so a dash shows until a
    // valid reading replaces it.
    FLevel = AddValueField(tr("Level:"));
    FLevelBar = new QProgressBar(FLevel->parentWidget());
    FLevelBar->setRange(0, 100);
    FLevelBar->setValue(0);
    FLevelBar->setFormat(QStringLiteral("-"));
    FLevelBar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: lime; }"));
    FLevelBar->setAlignment(Qt::AlignCenter);
    AddValueField(tr("Level %:"))->setVisible(false);
    if (auto* grid = qobject_cast<QGridLayout*>(FLevel->parentWidget()->layout()))
        grid->addWidget(FLevelBar, grid->rowCount() - 1, 1);
    SetLeftManginInPixel(35);
}

// A missing driver, holder or table gives null instead of a crash, so callers test only the
// result. The item stays in the driver's table, and a change made through the pointer is seen by
// everyone who looks it up.
TPollingParamItem* QelPollingParam(THART_QelGeneric* Driver, Integer NumberID)
{
    TPollingParameterHolder* holder = Driver ? Driver->PollingParameterHolder() : nullptr;
    TPollingParamItems* table = holder ? holder->PollingParameterTable() : nullptr;
    return table ? table->FoundItem(NumberID) : nullptr;
}

// Both marks are needed: an item marked for transfer but unchecked counts as not polled, so its
// series gets neither unit nor point.
bool QelParamPolled(THART_QelGeneric* Driver, Integer NumberID)
{
    TPollingParamItem* item = QelPollingParam(Driver, NumberID);
    return item && item->UplDwnl() && item->Checked();
}

// Clears the whole table, not just the two parameters this window plots. The null table is tested
// in the loop condition, so without one the loop does not run.
void UncheckQelPollingParams(THART_QelGeneric* Driver)
{
    TPollingParameterHolder* holder = Driver ? Driver->PollingParameterHolder() : nullptr;
    TPollingParamItems* table = holder ? holder->PollingParameterTable() : nullptr;
    for (int i = 0; table && i < table->Count(); ++i)
        table->GetItem(i)->SetChecked(false);
}

// The checks live in the driver's table and would outlast the window; a trend opened later would
// take them as the starting state of its two optional series.
void THARTQelGenTrendWindow::BeforeDestruction()
{
    UncheckQelPollingParams(QelDriver());
    TGenTrendWindow::BeforeDestruction();
}

// Null when there is no driver or it is of another class; the callers here pass that null on or
// return early.
THART_QelGeneric* THARTQelGenTrendWindow::QelDriver() const
{
    return dynamic_cast<THART_QelGeneric*>(Driver());
}

TPollingParamItem* THARTQelGenTrendWindow::PollingParam(Integer NumberID) const
{
    return QelPollingParam(QelDriver(), NumberID);
}

bool THARTQelGenTrendWindow::PolledParam(Integer NumberID) const
{
    return QelParamPolled(QelDriver(), NumberID);
}

// The numbers 0 to 3 given to AddExtraSeries follow the order of the four axes made above them, so
// a new axis belongs after the others or those numbers must change too. All four axes are made
// even when an optional series is not.
void THARTQelGenTrendWindow::CreateExtraAxesAndSeries()
{
    AddExtraAxis(QStringLiteral("Level_Axis"), QStringLiteral("LEV"), false, -55, clBlue, true, 0.0001, 0, 0, true);
    AddExtraAxis(QStringLiteral("LevelSz_Axis"), QStringLiteral("LEV%"), false, -110, clBlue, false, 0.1, 100, 0, true);
    AddExtraAxis(QStringLiteral("TOT_Axis"), QStringLiteral("TOT1"), false, -165, clBlue, true, 0.1, 0, 0, true);
    AddExtraAxis(QStringLiteral("Ampl_Axis"), QStringLiteral("Echo-Amplitude"), true, -55, clBlue, true, 0.1, 0, 0,
                 true);
    const QString format = QStringLiteral("#.###");
    AddExtraSeries(QStringLiteral("Series_Level"), QStringLiteral("LEV"), nullptr, format, 0, nullptr, false, 1,
                   clBlue);
    AddExtraSeries(QStringLiteral("Series_LevelSz"), QStringLiteral("LEV%"), nullptr, format, 1, nullptr, false, 1,
                   clNavy);
    // The series starts in the parameter's present checked state, so that legend and polling agree
    // from the beginning. Without the parameter the pointer stays null, which the other methods
    // test before using it.
    if (TPollingParamItem* tot = PollingParam(TOT1ParamID))
        FTOT1Series = AddExtraSeries(QStringLiteral("Series_TOT1"), QStringLiteral("TOT1"), nullptr, format, 2, nullptr,
                                     tot->Checked(), 1, clNavy);
    if (TPollingParamItem* ampl = PollingParam(AmplParamID))
        FAmplSeries = AddExtraSeries(QStringLiteral("Series_Ampl"), QStringLiteral("Echo-Amplitude"), nullptr, format,
                                     3, nullptr, ampl->Checked(), 1, clBlack);
}

void THARTQelGenTrendWindow::RefreshSeriesUnits()
{
    THART_QelGeneric* driver = QelDriver();
    const THART_QelGenericMeasBlock* block = driver ? driver->GetMeasBlock() : nullptr;
    if (!block)
        return;
    // Series 0 and 1 are the base window's PV and current, 2 and 3 the level and its percentage.
    // The optional series are addressed by their own Index(), because the amplitude's number
    // depends on whether the totaliser's series was made.
    SetSeriesMeasureUnit(block->PVUnit(), 0, block->PVUnitCode());
    SetSeriesMeasureUnit(block->LEVunit(), 2, block->LEVUnitCode());
    SetSeriesMeasureUnit(block->LEVpercentUnit(), 3);
    if (FTOT1Series && PolledParam(TOT1ParamID))
        SetSeriesMeasureUnit(PollingParam(TOT1ParamID)->ValueUnitStr(), FTOT1Series->Index(),
                             PollingParam(TOT1ParamID)->ValueUnitCode());
    if (FAmplSeries && PolledParam(AmplParamID))
        SetSeriesMeasureUnit(PollingParam(AmplParamID)->ValueUnitStr(), FAmplSeries->Index(),
                             PollingParam(AmplParamID)->ValueUnitCode());
}

bool THARTQelGenTrendWindow::ReadNewMeasValues()
{
    // In any other state nothing is touched: no label, unit or point changes while a poll is still
    // under way.
    const TPollingState state = PollingProgressState();
    if (state != TPollingState::DeviceDone && state != TPollingState::DevicePartlyDone)
        return false;
    THART_QelGeneric* driver = QelDriver();
    const THART_QelGenericMeasBlock* block = driver ? driver->GetMeasBlock() : nullptr;
    if (!block)
        return false;
    // One time stamp serves all points of this reading, which keeps the series aligned on the time
    // axis.
    const TDateTime t = SetLastUpdateTime(Now());
    if (block->PV_Valid()) {
        QString pv = Format(QStringLiteral("%0.3f %s"), {block->PV(), block->PVUnit()});
        const QString mode = block->ShortModeStateInStr();
        if (!mode.isEmpty())
            pv += QStringLiteral(" (") + mode + QStringLiteral(")");
        PrimaryValueStaticText()->setText(pv);
        CurrentValueStaticText()->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
        FLevel->setText(Format(QStringLiteral("%0.4f %s"), {block->LEV(), block->LEVunit()}));
        // A percentage of 130.4 fills the bar to 100 while its text still gives the real value.
        // NaN has to be caught first, since clamp would let it through to the int conversion,
        // whose result is undefined.
        const double percent = block->LEVpercent();
        // Half to even, as the measuring window rounds it.
        FLevelBar->setValue(std::isfinite(percent) ? int(std::clamp(std::nearbyint(percent), 0.0, 100.0)) : 0);
        FLevelBar->setFormat(Format(QStringLiteral("%f%%"), {percent}));
    } else {
        PrimaryValueStaticText()->setText(tr("Not valid"));
        CurrentValueStaticText()->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
        FLevel->setText(QStringLiteral("-"));
    }
    // The units first: the points held go into a new unit before the values measured in it come.
    RefreshSeriesUnits();
    // The points go in whether the PV is valid or not, so the trend shows the whole time line.
    AddSeriesValue(0, QString(), block->PV(), t);
    AddSeriesValue(1, QString(), block->Current(), t);
    AddSeriesValue(2, QString(), block->LEV(), t);
    AddSeriesValue(3, QString(), block->LEVpercent(), t);
    // PolledParam has just found the item, so the lookup inside cannot give null. An unpolled
    // series gets no point for this time, rather than an old value repeated.
    if (FTOT1Series && PolledParam(TOT1ParamID)) {
        TPollingParamItem* item = PollingParam(TOT1ParamID);
        AddSeriesValue(FTOT1Series->Index(), QString(), item->Value(), t);
    }
    if (FAmplSeries && PolledParam(AmplParamID)) {
        TPollingParamItem* item = PollingParam(AmplParamID);
        AddSeriesValue(FAmplSeries->Index(), QString(), item->Value(), t);
    }
    return true;
}

// The base class handles the click first, and only then is Active() copied into the table. Both
// parameters are written whichever entry was clicked; for the other one this just repeats its
// state.
void THARTQelGenTrendWindow::TrendChartClickLegend(TChartSeries* Series)
{
    TGenTrendWindow::TrendChartClickLegend(Series);
    if (FTOT1Series)
        if (TPollingParamItem* item = PollingParam(TOT1ParamID))
            item->SetChecked(FTOT1Series->Active());
    if (FAmplSeries)
        if (TPollingParamItem* item = PollingParam(AmplParamID))
            item->SetChecked(FAmplSeries->Active());
}
