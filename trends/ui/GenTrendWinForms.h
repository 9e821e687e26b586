// The measured-value trend window of one device: a chart of the device's values over time, the last values
// and the device's identity beside it, and the trend archive (recording, Save Trend, archive settings and
// figures) below and to the right.
//
// TGenTrendWindow owns the PV (series 0, left axis) and loop-current (series 1, right axis) series and all
// that does not depend on the device family: the panels, zoom and scroll, the layout of the extra axes, the
// close behaviour and the archive. A subclass adds its series and extra axes (CreateExtraAxesAndSeries),
// takes a point set when the polling state allows (ReadNewMeasValues) and refreshes the units of its series
// (RefreshSeriesUnits).
//
// The owner component is the device's driver; the driver's owner is its network, whose polling progress
// state decides whether a point set is taken. The archive model is TTrendArchive; the window is its series
// source and shows its messages through the dialog service.
#pragma once

#include "drivers/DevGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "trends/TrendArchive.h"
#include "trends/ui/ArchiveCheckListFrame.h"
#include "trends/ui/MyDeviceConnectID.h"

#include <QKeySequence>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;
class TArchiveListSettingsForm;
class TArchiveSettingsForm;
class TBaseHARTNetwork;
class TChart;
class TChartAxis;
class TChartScrollBarLink;
class TChartSeries;
class TGenDiagramSettingsForm;
class THART_Generic;
struct TChartZoomInfo;

// The message the window posts to itself once it is shown.
constexpr Cardinal WM_TRENDWIN_AFTERSHOW = 3024;

// The time with its milliseconds set to 0 (whole seconds from the epoch of the day count).
TDateTime ClearMilliSecondsOfDateTime(TDateTime Value);

// Vertical axis titles: a base text, then optionally a unit part " [unit]" and a name part " - (name)".
// The present unit and name of a title; empty when the title has none.
QString AxisTitleUnit(const QString& Title);
QString AxisTitleName(const QString& Title);
// The title with another unit (an empty unit drops the unit part) or another name; the unit part stays
// before the name part. An unchanged unit or name returns the title as it is.
QString AxisTitleWithUnit(const QString& Title, const QString& Unit);
QString AxisTitleWithName(const QString& Title, const QString& Name);

// The "Archiving progress..." dialog of a Save Trend.
class TGenTrendProgressForm : public TForm
{
    Q_OBJECT

public:
    explicit TGenTrendProgressForm(TComponent* AOwner);
    QProgressBar* ProgressBar() const { return FBar; }

private:
    QProgressBar* FBar = nullptr;
};

class TGenTrendWindow : public TForm, public IDevTrendWindow, public TTrendSeriesSource
{
    Q_OBJECT

public:
    static constexpr int MaxExtraAxes = 5;

    // AOwner: the device's driver.
    TGenTrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID);
    ~TGenTrendWindow() override;
    // Builds the subclass' axes and series (CreateExtraAxesAndSeries) once the object is whole.
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // ---- what a subclass supplies
    virtual void CreateExtraAxesAndSeries() = 0;
    // Takes a point set when the polling state allows; true when it added one.
    virtual bool ReadNewMeasValues() = 0;
    // Refreshes the units of the series before recording opens the archive.
    virtual void RefreshSeriesUnits() = 0;
    // After the base handling of a legend check box.
    virtual void TrendChartClickLegend(TChartSeries* Series);

    // ---- public operations
    void Show();
    // Frees the window unless a recording or a Save Trend runs and the user answers No; whether it was freed.
    bool CloseANDFree();
    // Frees the window without asking; its events are cleared first.
    void FreeAndNotQuestion();
    // Takes a point set when ReadNewMeasValues allows, counts it and hands it to the recording.
    void UpdateMeasValues();
    // The polling progress state of the device's network: the indicator, then UpdateMeasValues.
    void UpdateMeasValuesWithState(TPollingState pstate);
    // The polling indicator: 1 yellow, 2 green, 3 lime, 5 and 6 red, any other state off.
    void UpdatePollingState(TPollingState pstate);
    // With ShowPVModeEnabled the left axis title names what the PV measures (the measurement block's
    // quantity name) as its name part; without it the title has no name part.
    virtual void RefreshShowPVMode();
    bool ShowPVModeEnabled() const { return FShowPVModeEnabled; }
    void SetShowPVModeEnabled(bool Value);
    // "Node [..] Device: ([..]) - tag)".
    QString MyConnectedIDInStr() const;
    void BeginUpdate();
    void EndUpdate();

    // ---- the chart's look and the extra axes
    int LeftManginInPixel() const { return FLeftManginInPixel; }
    void SetLeftManginInPixel(int Value);
    int RightManginInPixel() const { return FRightManginInPixel; }
    void SetRightManginInPixel(int Value);
    // Lays the extra axes out by the active series (see the source for the rules).
    void ArrangeExtraAxes();
    // A pass whatever the number of active series (a margin or the chart's look changed).
    void ForceArrangeExtraAxes();

    // ---- user actions
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    void SetAutoScroll(bool Value);
    bool AutoScroll() const { return FAutoScroll; }
    void AutoAlignmentHorizontalAxis();
    // Not while recording or saving.
    void ClearDiagram();
    void DiagramSettings();
    void StartRecording();
    void StopRecording();
    // The first save without a path runs the archive settings and saves into the path taken with their OK, or
    // says why nothing was saved.
    void SaveTrend();
    // The archive settings dialog; OK takes its path. True when the user took them with OK.
    bool ArchiveSettings();
    // The archive field check list on its own, modal; not while recording or saving.
    void ArchiveSaveList();
    void ShowAllSeries();
    void HideAllSeries();
    // Panels: 0 left (last values, device info), 1 right (archive, archive info), 2 bottom (archive file),
    // 3 the buttons under the chart. Showing or hiding one also enables or disables its own actions (its
    // Hide entry and its group toggles).
    void SetPanelVisible(int Panel, bool Value);
    bool PanelVisible(int Panel) const;
    bool AllPanelVisibleState() const { return FAllPanelVisibleState; }
    // "All Panels On/Off": all four panels to the opposite of AllPanelVisibleState.
    void AllPanelsOnOff();
    // Group toggles: 0 "Last Measured Values" and 1 "Device Info" (left panel), 2 "Archive" and
    // 3 "Archive Info" (right panel). Switching off the last checked toggle of the right panel hides the
    // panel instead and keeps the toggle checked; the left panel stays, empty, without groups.
    void SetGroupVisible(int Group, bool Value);
    bool GroupChecked(int Group) const;
    QWidget* Group(int Index) const { return FGroups[Index]; }

    // ---- state
    TTrendWinCloseSettings CloseSettings() const override { return FCloseSettings; }
    void SetCloseSettings(TTrendWinCloseSettings Value) override { FCloseSettings = Value; }
    bool Closing() const { return FClosing; }
    THART_Generic* Driver() const;
    TBaseHARTNetwork* Network() const;
    const TMyDeviceConnectID& MyConnetedID() const { return FMyConnectID; }
    TChart* Chart() const { return FChart; }
    TTrendArchive* Archive() const { return FArchive; }
    TArchiveSettingsForm* ArchiveSettingsForm() const { return FArchiveSettingsForm; }
    TArchiveListSettingsForm* ArchiveListSettingsForm() const { return FArchiveListSettings; }
    TGenDiagramSettingsForm* DiagramSettingsForm() const { return FDiagramSettingsForm; }
    bool DiagramChanged() const { return !FDiagramChangedStates.empty(); }
    TColor PollingLedColor() const { return FPollingLedColor; }
    const std::vector<int>& ExtraAxisPozVekt() const { return FExtraAxisPozVekt; }
    QMenu* SeriesMenu() const { return FSeriesMenu; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    // The small pop-up of a panel (numbered as in SetPanelVisible).
    QMenu* PanelPopupMenu(int Panel) const { return Panel >= 0 && Panel <= 3 ? FPanelMenus[Panel] : nullptr; }
    // Refreshes the series entries' check marks and the "Series" entry (done before the menu opens).
    void RefreshSeriesMenu();

    // ---- controls (tests and subclasses)
    QScrollBar* HorzScrollBar() const { return FScrollBar; }
    QLabel* LastUpdateStaticText() const { return FLastUpdate; }
    QLabel* PrimaryValueStaticText() const { return FPrimaryValue; }
    QLabel* CurrentValueStaticText() const { return FCurrentValue; }
    QLabel* TrendSizeStaticText() const { return FTrendSize; }
    QLabel* SavedRecordsStaticText() const { return FSavedRecords; }
    QLabel* FileSizeStaticText() const { return FFileSize; }
    QLabel* DiskFreeStaticText() const { return FDiskFree; }
    QLineEdit* ArchivePathEdit() const { return FPathEdit; }
    QPushButton* StartButton() const { return FStartButton; }
    QPushButton* StopButton() const { return FStopButton; }
    QPushButton* SaveTrendButton() const { return FSaveTrendButton; }
    QPushButton* SettingsButton() const { return FSettingsButton; }
    QPushButton* BrowseButton() const { return FBrowseButton; }
    QPushButton* ClearButton() const { return FClearButton; }
    QPushButton* ZoomOutButton() const { return FZoomOutButton; }
    TArchiveCheckListFrame* FieldCheckList() const { return FFieldCheckList; }
    QWidget* Panel(int Index) const { return FPanels[Index]; }
    // The line under the chart that tells what the recording did; it shows with every panel hidden.
    QLabel* RecordingStateLine() const { return FRecordingStateLine; }
    // The line under the chart that says why no new samples show: the network's port is lost, or the time axis is
    // held where a zoom, the scroll bar or the keys put it (and how to follow them again).
    QLabel* ChartStateLine() const { return FChartStateLine; }

    // ---- IDevTrendWindow
    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsShowing() const override { return isVisible(); }
    void FreeWindow() override { FreeAndNotQuestion(); }
    void HideWindow() override { Hide(); }
    bool FreeWithQuestion() override { return CloseANDFree(); }
    // The node window calls it on every polling progress event; the state is read from the network.
    void UpdateMeasValues(bool State) override;
    bool IsTrendEmpty() const override;
    QString GetMyConnectedIDInStr() const override { return MyConnectedIDInStr(); }
    void DeviceIdentityChanged() override { RefreshCaptionAndDeviceInfo(); }
    // The network's port was lost or is back: the window says whether samples can come.
    void PortReachChanged() override;

    // ---- TTrendSeriesSource
    int SeriesCount() const override;
    int PointCount(int Series) const override;
    double PointX(int Series, int Index) const override;
    double PointY(int Series, int Index) const override;
    QString PVQuantityName() const override;
    QString PVQuantityNameIn(const QTranslator& Language) const override;
    QString FieldHeaderTextIn(const QString& aFieldValue, const QTranslator& Language) const override;
    bool IsBreak(int Index) const override;

    TNotifyEvent OnTrendWinAfterShow;

protected:
    // The caption names the node and the device, and the PV axis what the PV measures, in the language chosen.
    void Retranslate() override
    {
        RefreshCaptionAndDeviceInfo();
        RefreshShowPVMode();
        ShowRecordingState();
        ShowChartState();
    }
    // The window's least size follows what its shown panels need, in the language shown, and is never less than
    // designed: a panel shown, a longer caption or value widens the window rather than cut a text.
    bool event(QEvent* Event) override;
    // ---- for subclasses
    // Nothing when MaxExtraAxes exist already; failures are swallowed, the layout runs in any case.
    TChartAxis* AddExtraAxis(const QString& AxisName, const QString& Caption, bool OtherSide, int Position,
                             TColor Color, bool Automatic, double Increment, double Maximum, double Minimum,
                             bool Visible);
    TChartSeries* AddExtraSeries(const QString& SeriesName, const QString& Title, QMenu* MenuParent,
                                 const QString& ValueFormat, int AxisIndex, TChartAxis* Axis, bool Active,
                                 int LineWidth, TColor Color);
    // The unit of the series' values from now on, with its HART code where the window knows it (0 or less: not known).
    // Call it before the values in the new unit are added: the points the series holds go into the new unit by
    // the units' exact sizes when both are of one quantity (a length, a volume), and become null points (the line
    // breaks) when they cannot, so that no point stands under a unit it was not measured in.
    void SetSeriesMeasureUnit(const QString& Unit, int SeriesIndex, int UnitCode = -1);
    void AddSeriesValue(int SeriesIndex, const QString& Label, double Value, TDateTime Time);
    // Shows the time in "Last update:" (to the second) and returns it whole, milliseconds and all, as the X
    // value of the next point set: sets taken within one second stand apart on the time axis.
    TDateTime SetLastUpdateTime(TDateTime Time);
    // The value column of the left panel: a row "Caption" value (bold blue); the value label.
    QLabel* AddValueField(const QString& Caption);
    // The network's polling progress state; -1 without a network or while it does not poll.
    virtual TPollingState PollingProgressState() const;

    void DoShow() override;
    void DoHide() override;
    void DoClose(TCloseAction& Action) override;
    bool CloseQuery() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    // F6 or F7 pressed while its act cannot run: the recording's line says why.
    void TellRecordingKeyRefused(bool Start);
    void WndProc(TMessage& Message) override;
    virtual void AfterShow();

    TMyDeviceConnectID FMyConnectID;

private:
    // Whether the archive may be written: a file that holds something from before takes the trend at its end only
    // when the user says so.
    bool MayWriteIntoArchive();
    void BuildWindow();
    void ShowUsedVerticalAxes();
    // The points of the series, held in the unit the series had, in the unit given (SetSeriesMeasureUnit).
    void TakeSeriesPointsIntoUnit(int SeriesIndex, const QString& Unit, int UnitCode);
    void WireArchive();
    TChartSeries* AddLineSeries(const QString& Name, const QString& Title, TChartAxis* Axis, bool Active, int LineWidth,
                                TColor Color, const QString& ValueFormat);
    void AddSeriesMenuItem(TChartSeries* Series, QMenu* Parent);
    // Kept inside the class: the echo windows name their own changes alike, and a unit may see both.
    enum TTrendDiagramChangedStatesType { tsC_ChangedAxisNum, tsC_ChangedSeriesNum };
    void MarkChanged(TTrendDiagramChangedStatesType Kind);
    void ChartZoomed(const TChartZoomInfo& Info);
    void LegendChecked(TChartSeries* Series);
    void RefreshArchiveInfo();
    void ShowArchiveInfo();
    void RefreshControlsEnabled();
    // The recording's state line after the archive's state changed: a recording that has ended, by Stop or by a
    // failure, tells what it wrote.
    void RecordingStateChanged();
    void ShowRecordingState();
    void ShowChartState();
    // The chart state line keeps the height its longest text needs at its width.
    void KeepChartStateLineRoom();
    // The network's port is lost: the work that ran on it waits for it.
    bool PortLost() const;
    void RefreshCaptionAndDeviceInfo();
    void ArchiveMessage(const QString& Msg, TArchiveMessageKind Kind);
    bool AskRecordingCancel();
    void SetPathFromSettings();
    std::vector<TArchiveSeriesState> ArchiveSeriesList() const;
    // The number of the device's polling turn now; false without a network that knows the device.
    bool PollingTurn(Cardinal& Turn) const;
    // A point set of null points (no value in any series) between the newest set and now: the lines break
    // there and the archive writes "null" for every field. False when the trend holds no set before now.
    bool AddBreakSet();
    QAction* NewAction(const QString& Caption, const QKeySequence& Shortcut, const std::function<void()>& Execute);

    TChart* FChart = nullptr;
    TChartScrollBarLink* FScrollLink = nullptr;
    TTrendArchive* FArchive = nullptr;
    TArchiveSettingsForm* FArchiveSettingsForm = nullptr;
    TArchiveListSettingsForm* FArchiveListSettings = nullptr;
    TGenDiagramSettingsForm* FDiagramSettingsForm = nullptr;
    TGenTrendProgressForm* FProgressForm = nullptr;

    TTrendWinCloseSettings FCloseSettings = twcs_WinCloseMinimize;
    TTrendWinCloseSettings FPendingCloseSettings = twcs_WinCloseMinimize;
    bool FClosing = false;
    int FUpdateCount = 0;
    // The polling turn of the newest point set, while the line goes on from it.
    bool FLineGoesOnFromTurn = false;
    Cardinal FTurnOfNewestSet = 0;
    // The indexes of the point sets that stand where no sample was taken, ascending.
    std::vector<int> FBreakSets;
    std::vector<TTrendDiagramChangedStatesType> FDiagramChangedStates;
    std::vector<int> FExtraAxisPozVekt;
    int FExtraAxisNum = 0;
    int FExtraSeriesNum = 0;
    int FLastActiveSeriesNum = -1;
    int FLeftManginInPixel = 10;
    int FRightManginInPixel = 10;
    bool FShowPVModeEnabled = true;
    // What the PV measures as the axis title names it, untranslated with its translation context; null when the
    // title names nothing.
    THART_GenericMeasBlock::TSourceText FPVQuantity;
    bool FAutoScroll = false;
    bool FAllPanelVisibleState = false;
    TColor FPollingLedColor = clNone;
    QString FFreeSpaceHint;

    QWidget* FPanels[4] = {};
    QAction* FPanelActions[4] = {};
    QAction* FHidePanelActions[4] = {};
    QMenu* FPanelMenus[4] = {};
    QWidget* FGroups[4] = {};
    QAction* FGroupActions[4] = {};
    QGridLayout* FValueGrid = nullptr;
    QWidget* FPollingLed = nullptr;
    QLabel* FLastUpdate = nullptr;
    QLabel* FPrimaryValue = nullptr;
    QLabel* FCurrentValue = nullptr;
    QGroupBox* FDeviceInfoGroup = nullptr;
    QLabel* FDevIDText = nullptr;
    QLabel* FFactoryIDText = nullptr;
    QLabel* FDevTypeText = nullptr;
    QLabel* FTagText = nullptr;
    QLabel* FDescriptorText = nullptr;
    QLabel* FTrendSize = nullptr;
    QLabel* FSavedRecords = nullptr;
    QLabel* FFileSize = nullptr;
    QLabel* FDiskFree = nullptr;
    QLabel* FRecordingStateLine = nullptr;
    QLabel* FChartStateLine = nullptr;
    // What the line tells, made again in the language chosen.
    std::function<QString()> FRecordingStateText;
    // The recording the line told of as started: into which file, and the records the open file had before it.
    bool FRecordingTold = false;
    QString FRecordingFile;
    int FRecordsBeforeRecording = 0;
    // The most records the open file was seen to hold while recording: a failure closes the file and forgets them.
    int FRecordsSeen = 0;
    TArchiveCheckListFrame* FFieldCheckList = nullptr;
    QLineEdit* FPathEdit = nullptr;
    QPushButton* FBrowseButton = nullptr;
    QPushButton* FSettingsButton = nullptr;
    QPushButton* FStartButton = nullptr;
    QPushButton* FStopButton = nullptr;
    QPushButton* FSaveTrendButton = nullptr;
    QPushButton* FClearButton = nullptr;
    QPushButton* FZoomInButton = nullptr;
    QPushButton* FZoomOutButton = nullptr;
    QPushButton* FAutoScrollButton = nullptr;
    QScrollBar* FScrollBar = nullptr;
    QMenu* FPopupMenu = nullptr;
    QMenu* FSeriesMenu = nullptr;
    QAction* FStartAction = nullptr;
    QAction* FStopAction = nullptr;
    QAction* FSaveTrendAction = nullptr;
    QAction* FArchiveSettingsAction = nullptr;
    QAction* FArchiveSaveListAction = nullptr;
    QAction* FClearAction = nullptr;
    // The unit each series' points are in (text, and HART code; 0 or less: not known), by series index.
    struct TPointsUnit
    {
        QString Text;
        int Code = -1;
    };
    std::map<int, TPointsUnit> FPointsUnits;
};
