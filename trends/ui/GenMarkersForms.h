// The markers window: status and error bits of one device over time, one stair line of 0 and 1 per bit of
// the layout, each on a band of its own, all on one time axis. The window keeps at most MaxElemSzam records
// (1000; the oldest goes first) and writes them to the markers file ("Save to file...").
//
// The layout is the window's series and axis settings holder, empty in the base window: a family's window
// fills it and builds the series from it (RebuildSeries).
//
// TQelTM450MarkersForm is the TM450's window with its 23 bits; bound to the TM450's status holder, it adds
// a record at every end of the holder's updates.
#pragma once

#include "platform/ui/Forms.h"
#include "trends/MarkersFile.h"

#include <memory>

class QAction;
class QMenu;
class QScrollBar;
class TChart;
class TChartScrollBarLink;
class TChartSeries;
class TDeviceIdentData;
class TAdditionalTransmitterStatusAndErrorTM450;
class TAdditionalTransStatusErrorEventLink;
class TGenDiagramSettingsForm;
class TSavingProgressForm;
class TSeriesAndAxisSettingsHolder;

// Posted to itself when shown; its handler raises OnWinAfterShow.
inline constexpr Cardinal WM_MARKERSWIN_AFTERSHOW = 10024;

class TGenMarkersForm : public TForm
{
    Q_OBJECT

public:
    // MyNodeID, MyDevID: -1 when the window shows no device of a network.
    TGenMarkersForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID);
    ~TGenMarkersForm() override;

    // Clears every series and the records; "Save to file..." is disabled.
    virtual void ClearMarkersValues();
    // ClearMarkersValues, then the zoom is undone.
    void ClearDiagram();
    void Show();

    // Records added inside an update bracket reach the chart once, at the outermost EndUpdate.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    void SetOneRecordSizeInByte(Integer Value) { FRecords.SetOneRecordSizeInByte(Value); }
    Integer MaxElemSzam() const { return FRecords.MaxElemSzam(); }
    void SetMaxElemSzam(Integer Value);
    Integer RecordCount() const { return FRecords.Count(); }
    const TMarkersRecords& Records() const { return FRecords; }

    // Adds one record at aTime from the status bytes: a point on every series, the oldest record pushed out
    // at the limit.
    void AddRecord(TDateTime aTime, const QByteArray& aStatusBytes);

    // The selection rectangle over [aStart, aEnd].
    void SelectedTimeIntervalum(TDateTime aStartDateTime, TDateTime aEndDateTime);
    void ClearSelectedTimeIntervalum();
    bool HasSelection() const;

    // "Save to file...": the save dialog, then the file; nothing without records.
    void SaveToFileExecute();
    // Writes the markers file; false (with the error message shown) when it cannot be written.
    bool SaveToFile(const QString& aFileName);

    // Moves the time axis by a fraction of its visible span (the Left and Right keys: -1 % and 1 %).
    void ScrollTime(double aFraction);
    // "Auto scroll": each new record stands in the middle of the time axis, its span kept; off gives the
    // axis its automatic range back.
    bool AutoScrollHorizOn() const { return FAutoScrollHorizOn; }
    void SetAutoScrollHorizOn(bool Value);

    // The series layout; RebuildSeries makes the chart follow it.
    TSeriesAndAxisSettingsHolder* SeriesAndAxisSettingsHolder() const { return FSeriesAndAxisSettingsHolder; }
    // Frees every series and builds one per layout item (nothing while the layout is empty); the records
    // held so far are dropped.
    void RebuildSeries();
    // The bands' names beside the chart.
    void LabelBands();
    TMarkersDiagramSaveLoadSettingsClass* SaveLoadSettings() const { return FSaveLoadSettings; }
    // The progress dialog while a save runs, else nullptr.
    TSavingProgressForm* SavingProgressForm() const { return FSavingProgressForm; }

    TChart* Chart() const { return FChart; }
    // The chart's pop-up menu: "Clear Diagram", "Zoom" (Zoom +, Zoom -, Reset Zoom), "Diagram settings".
    QMenu* PopupMenu() const { return FPopupMenu; }
    QScrollBar* ScrollBar() const { return FScrollBar; }
    QAction* Action(const QString& Name) const;
    Integer MyNodeID() const { return FMyNodeID; }
    Integer MyDevID() const { return FMyDevID; }

    TNotifyEvent OnWinShow;
    TNotifyEvent OnWinClose;
    TNotifyEvent OnWinClosed;
    // Raised once the window is on the screen, after each showing.
    TNotifyEvent OnWinAfterShow;

protected:
    void showEvent(QShowEvent* Event) override;
    void WndProc(TMessage& Message) override;
    void DoClose(TCloseAction& Action) override;
    void RefreshRecordsOnChart();
    void UpdateCaption();
    // The caption, and the bands' names on the chart in the language chosen.
    void Retranslate() override;

    TMarkersRecords FRecords;
    const TDeviceIdentData* FDeviceInfo = nullptr;

private:
    Integer FMyNodeID = -1;
    Integer FMyDevID = -1;
    void AutoScroll();
    // The zoom actions: the chart gets the focus.
    void ZoomBy(double Percent);

    int FUpdateCount = 0;
    bool FAutoScrollHorizOn = false;
    bool FChartStale = false;
    bool FPlaced = false;
    TChart* FChart = nullptr;
    QScrollBar* FScrollBar = nullptr;
    TChartScrollBarLink* FScrollLink = nullptr;
    TGenDiagramSettingsForm* FDiagramSettingsForm = nullptr;
    TSeriesAndAxisSettingsHolder* FSeriesAndAxisSettingsHolder = nullptr;
    TMarkersDiagramSaveLoadSettingsClass* FSaveLoadSettings = nullptr;
    TSavingProgressForm* FSavingProgressForm = nullptr;
    TChartSeries* FSelectSeries = nullptr;
    std::vector<TChartSeries*> FSeries;
    QAction* FSaveAction = nullptr;
    QAction* FClearAction = nullptr;
    QMenu* FPopupMenu = nullptr;
    QString FDesignedCaption;
};

class TQelTM450MarkersForm : public TGenMarkersForm
{
    Q_OBJECT

public:
    TQelTM450MarkersForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID);
    ~TQelTM450MarkersForm() override;

    // Binds the status holder (nil unbinds); each end of its updates adds a record at the present time
    // unless the automatic refresh is off.
    void SetStatusANDErrorFields(TAdditionalTransmitterStatusAndErrorTM450* Holder);
    TAdditionalTransmitterStatusAndErrorTM450* StatusANDErrorFields() const { return FHolder; }
    bool AutoRefreshOn() const { return FAutoRefreshOn; }
    void SetAutoRefreshOn(bool Value) { FAutoRefreshOn = Value; }
    // One record from the bound holder at the time stamp (milliseconds cleared).
    void AddStatusAndErrorsPoints(TDateTime aTimeStamp);

private:
    TAdditionalTransmitterStatusAndErrorTM450* FHolder = nullptr;
    std::unique_ptr<TAdditionalTransStatusErrorEventLink> FLink;
    bool FAutoRefreshOn = true;
};
