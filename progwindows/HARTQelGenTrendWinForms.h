// The trend window of a maker device: PV and loop current from the base, level and level percentage, and —
// when the driver's polling-parameter table holds them — totaliser 1 (parameter 77) and the echo amplitude
// (parameter 72). Switching those two series in the legend switches the polling of their parameter.
#pragma once

#include "trends/ui/GenTrendWinForms.h"

class QProgressBar;
class THART_QelGeneric;
class TPollingParamItem;

// The polling parameter of that number in a maker driver's polling table, or null; whether it is polled
// (checked and marked for transfer, so its value comes with every poll); and all of them unchecked, as a closed
// trend window leaves them.
TPollingParamItem* QelPollingParam(THART_QelGeneric* Driver, Integer NumberID);
bool QelParamPolled(THART_QelGeneric* Driver, Integer NumberID);
void UncheckQelPollingParams(THART_QelGeneric* Driver);

class THARTQelGenTrendWindow : public TGenTrendWindow
{
    Q_OBJECT

public:
    static constexpr Integer TOT1ParamID = 77;
    static constexpr Integer AmplParamID = 72;

    THARTQelGenTrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID);
    // The driver's polling parameters are all unchecked: nothing is polled for a closed trend.
    void BeforeDestruction() override;

    void CreateExtraAxesAndSeries() override;
    // A point set only while the network's polling progress state is 12 or 13.
    bool ReadNewMeasValues() override;
    void RefreshSeriesUnits() override;
    void TrendChartClickLegend(TChartSeries* Series) override;

    TChartSeries* TOT1Series() const { return FTOT1Series; }
    TChartSeries* AmplSeries() const { return FAmplSeries; }
    QLabel* LevelValueStaticText() const { return FLevel; }
    QProgressBar* LevelProgressBar() const { return FLevelBar; }

private:
    THART_QelGeneric* QelDriver() const;
    // The polling parameter of that number, when the driver has one.
    TPollingParamItem* PollingParam(Integer NumberID) const;
    // Checked and marked for transfer: its value comes with every poll.
    bool PolledParam(Integer NumberID) const;

    QLabel* FLevel = nullptr;
    QProgressBar* FLevelBar = nullptr;
    TChartSeries* FTOT1Series = nullptr;
    TChartSeries* FAmplSeries = nullptr;
};
