// The bar chart of a single-pair echo map: one bar per (distance, amplitude) pair, the selected peak in its
// own colour, the noise area below the peak, and on two extra distance axes the labels of the maximum
// distance, the dead zone and the 4 mA and 20 mA distances. It follows its holder: a finished reading
// redraws it, new overlay values redraw the noise area and the labels. It talks to no device: its "Refresh" and
// "Auto Refresh On" ask its owner (the frame) to read, through OnRefreshStart and OnAutoRefreshChange.
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QScrollBar;
class TChart;
class TChartAxis;
class TChartSeries;
class TEchoMapDiagramSettingsForm;
class TEchoMapHolder;
class TEchomapEventsLink;
struct TChartZoomInfo;

class TEchoMapWindowForm : public TForm
{
    Q_OBJECT

public:
    // The series of the chart, in order.
    enum TSeriesIndex { siEcho, siSelectedEcho, siNoise, siThreshold, siCount };

    explicit TEchoMapWindowForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TEchoMapWindowForm() override;
    void BeforeDestruction() override;

    TEchoMapHolder* EchoMapHolder() const { return FEchoMapHolder; }
    // Another holder: bound and drawn; none: the chart emptied.
    void SetEchoMapHolder(TEchoMapHolder* Value);
    bool ShowNoiseSeries() const { return FShowNoiseSeries; }
    void SetShowNoiseSeries(bool Value) { FShowNoiseSeries = Value; }
    // Negative dB bars rise from just below the lowest amplitude.
    bool EchoOffsetingModeOn() const { return FEchoOffsetingModeOn; }
    void SetEchoOffsetingModeOn(bool Value) { FEchoOffsetingModeOn = Value; }

    // Draws the holder's pairs, the noise area and the marker labels.
    void RefreshDiagram();
    // The noise area and the marker labels from the overlay values.
    void RefreshNoiseArea();
    void RefreshMarkerLabels();

    // Read the map once: fires OnRefreshStart. Enabled by the owner, who reads.
    TNotifyEvent OnRefreshStart;
    // "Auto Refresh On" chosen: the owner reads the map again and again (true) or stops (false).
    std::function<void(TObject* Sender, bool On)> OnAutoRefreshChange;
    void SetRefreshEnabled(bool Value);
    void SetAutoRefreshEnabled(bool Value);
    // Shows whether the owner reads repeatedly now, without asking it for anything.
    void SetAutoRefreshChecked(bool Value);

    // The actions.
    void RefreshExecute();
    // Empties every series; the next reading draws the map again.
    void ClearDiagram();
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    void DiagramSettings();
    // Moves the bottom, top and extra axes by Offset.
    void ScrollBy(double Offset);
    void UpdateScrollBar();

    TChart* EchoMapChart() const { return FChart; }
    TChartSeries* Series(TSeriesIndex Index) const;
    // The first and the second extra distance axis (null when the chart has none).
    TChartAxis* MarkerAxis(int Index) const;
    QScrollBar* ScrollBar() const { return FScrollBar; }
    TEchoMapDiagramSettingsForm* DiagramSettingsForm() const { return FSettingsForm; }
    QMenu* PopupMenu() const { return FMenu; }
    QAction* Action_Refresh() const { return FActionRefresh; }
    QAction* Action_AutoRefreshOn() const { return FActionAutoRefresh; }
    QAction* Action_ClearDiagram() const { return FActionClear; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    // The marks and the axis labels carry words: they are drawn again in the language chosen.
    void Retranslate() override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    void ChartZoomed(const TChartZoomInfo& Info);
    // The marker axes take the bottom axis's range.
    void FollowBottomAxis();
    // 0 to twice the farthest echo, or past the farthest marker.
    void SetDistanceRange();
    void ScrollBarChanged(int Position);
    void UnbindHolder();

    TChart* FChart = nullptr;
    QScrollBar* FScrollBar = nullptr;
    QMenu* FMenu = nullptr;
    QAction* FActionRefresh = nullptr;
    QAction* FActionAutoRefresh = nullptr;
    QAction* FActionClear = nullptr;
    TEchoMapHolder* FEchoMapHolder = nullptr;
    TEchomapEventsLink* FLink = nullptr;
    TEchoMapDiagramSettingsForm* FSettingsForm = nullptr;
    bool FShowNoiseSeries = true;
    bool FEchoOffsetingModeOn = true;
    bool FZoomStep = false;
    bool FFollowingBottom = false;
    bool FZoomIn = false;
    bool FScrollBarUpdating = false;
};
