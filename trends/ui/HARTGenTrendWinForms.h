// The trend window of a generic HART device: PV and loop current from the base, and the SV, TV and QV on
// extra axes of their own (switched off at first; the user switches them on in the legend or the menu).
#pragma once

#include "trends/ui/GenTrendWinForms.h"

class THARTGenTrendWindow : public TGenTrendWindow
{
    Q_OBJECT

public:
    THARTGenTrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID);

    void CreateExtraAxesAndSeries() override;
    // A point set only while the network's polling progress state is 12 (all of the device's commands were
    // answered in this round) or 13 (some were).
    bool ReadNewMeasValues() override;
    void RefreshSeriesUnits() override;

    QLabel* SVStaticText() const { return FSV; }
    QLabel* TVStaticText() const { return FTV; }
    QLabel* QVStaticText() const { return FQV; }

private:
    QLabel* FSV = nullptr;
    QLabel* FTV = nullptr;
    QLabel* FQV = nullptr;
};
