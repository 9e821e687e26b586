// The trend window of the Y310: PV and loop current from the base and, when the driver polls parameter 74,
// its signal-to-noise ratio on an axis of its own. Switching that series in the legend switches the polling
// of parameter 74; closing the window stops every polled parameter of the driver.
#pragma once

#include "trends/ui/GenTrendWinForms.h"

class THART_QelY310;
class TPollingParamItem;

class THARTQelY310TrendWindow : public TGenTrendWindow
{
    Q_OBJECT

public:
    static constexpr Integer SNRParamID = 74;

    THARTQelY310TrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID);
    void BeforeDestruction() override;

    void CreateExtraAxesAndSeries() override;
    // A point set only while the network's polling progress state is 12 or 13.
    bool ReadNewMeasValues() override;
    void RefreshSeriesUnits() override;
    void TrendChartClickLegend(TChartSeries* Series) override;

    TChartSeries* SNRSeries() const { return FSNRSeries; }

private:
    THART_QelY310* Y310Driver() const;
    TPollingParamItem* SNRParam() const;
    // Checked and marked for transfer: its value comes with every poll.
    bool SNRPolled() const;

    TChartSeries* FSNRSeries = nullptr;
};
