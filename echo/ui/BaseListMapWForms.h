// The base of every echo diagram window: one chart with six fixed series (echo list bars, the selected echo,
// the echo map, the threshold, the noise area and the echo list triangles), two distance axes for labelled
// markers, up to three more named vertical axes and any number of extra series, the side panels, zoom and
// scrolling, the series menu and the chart look dialog, and an observer record on one echo store. The base
// draws nothing from the store: it calls its hooks when a reading starts and ends, when the info parameters
// change and when the window is first shown, and the derived windows draw.
#pragma once

#include "controls/EchoDistancesShown.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Graphics.h"

#include <QPointer>
#include <QString>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QSplitter;
class TChart;
class TChartAxis;
class TChartSeries;
class TEchoInfoSHEventLink;
class TEchoInfoStorageHolder;
class TEchoMapDiagramSettingsForm;
struct TChartZoomInfo;

// The access level of the echo-map info parameters for a user level byte.
TUserTypeAccessLevel EchoWindowUserLevelToAccessLevel(Byte aLevel);

enum TEDiagramChangedStatesType { tsC_ChangedAxisNum = 1, tsC_ChangedSeriesNum = 2 };

struct TAxisPozVektType
{
    int Poz = 0;
    QString Name;
};

class TBaseListMapWForm : public TForm
{
    Q_OBJECT

public:
    // The fixed series, in chart order.
    enum TSeriesIndex {
        siEchoListBar,
        siSelectedEchoListBar,
        siEchoMap,
        siThreshold,
        siNoise,
        siEchoListTriangle,
        siFixedCount
    };
    static constexpr int MaxExtraAxes = 5;

    explicit TBaseListMapWForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TBaseListMapWForm() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TEchoInfoStorageHolder* EchoInfoStorageHolder() const { return FEchoInfoStorageHolder; }
    void SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value);

    bool ShowNoiseSeries() const { return FShowNoiseSeries; }
    void SetShowNoiseSeries(bool Value);
    // A stored switch; no drawing reads it.
    bool EchoOffsetingModeOn() const { return FEchoOffsetingModeOn; }
    void SetEchoOffsetingModeOn(bool Value) { FEchoOffsetingModeOn = Value; }
    bool RefreshVisible() const;
    void SetRefreshVisible(bool Value);
    bool RefreshEnabled() const;
    void SetRefreshEnabled(bool Value);
    int LeftManginInPixel() const { return FLeftManginInPixel; }
    void SetLeftManginInPixel(int Value);
    int RightManginInPixel() const { return FRightManginInPixel; }
    void SetRightManginInPixel(int Value);
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    void SetUserSecurityLevel(Byte Value);
    bool EnabledRefreshAtFirstStart() const { return FEnabledRefreshAtFirstStart; }
    void SetEnabledRefreshAtFirstStart(bool Value) { FEnabledRefreshAtFirstStart = Value; }
    bool FirstStart() const { return FFirstStart; }

    TNotifyEvent OnRefreshStart;
    TNotifyEvent OnWinShowEvent;
    TNotifyEvent OnWinClosedEvent;
    TNotifyEvent OnAfterShowEvent;
    TNotifyEvent OnFirstStartEvent;

    // ---- series and axis helpers
    TChartAxis* AddExtraAxis(const QString& aName, const QString& aTitle, bool aOtherSide, int aPozInPixel,
                             TColor aColor, bool aAutomatic, double aIncrement, double aMaximum, double aMinimum,
                             bool aVisible);
    virtual bool DeleteExtraAxis(const QString& aName);
    virtual TChartSeries* AddExtraLineSeries(const QString& aName, const QString& aTitle, QMenu* aMenu,
                                             const QString& aValueFormat, int aAxisIndex, TChartAxis* aAxis,
                                             bool aActive, int aPenWidth, TColor aColor);
    virtual TChartSeries* AddExtraPointSeries(const QString& aName, const QString& aTitle, QMenu* aMenu,
                                              const QString& aValueFormat, int aAxisIndex, TChartAxis* aAxis,
                                              bool aActive, int aPenWidth, TColor aColor);
    virtual bool DeleteSeries(int aSeriesIndex, QMenu* aMenu = nullptr);
    bool DeleteSeriesByName(const QString& aName, QMenu* aMenu = nullptr);
    // The unit into the axis title: "Amplitude [dB]" with "ADInc." gives "Amplitude [ADInc.]".
    void SetAxisTitleUnit(const QString& aUnit, TChartAxis* aAxis);
    virtual bool SetSeriesAxisUnit(const QString& aUnit, int aSeriesIndex, bool aApply);
    void AddSeriesXY(int aSeriesIndex, const QString& aLabel, double aX, double aY, TColor aColor = clNone);
    void ClearSeries(int aSeriesIndex);
    bool SetSeriesCustomAxis(int aSeriesIndex, int aCustomAxisIndex);
    void SetSeriesPointerVisible(int aSeriesIndex, bool aVisible);
    void SetSeriesActive(int aSeriesIndex, bool aActive, QMenu* aMenu = nullptr);
    bool IsSeriesActive(int aSeriesIndex) const;
    void ArrangeExtraAxes();
    void UpdateNoiseArea();
    void SetCornerInfoText(const QString& aText);
    void SetCornerInfoVisible(bool aVisible);
    int ExtraAxisNum() const { return FExtraAxisNum; }
    int ExtraSeriesNum() const { return FExtraSeriesNum; }
    const TAxisPozVektType& ExtraAxisPoz(int aIndex) const { return FExtraAxisPozVekt[size_t(aIndex)]; }
    unsigned ChangedStates() const { return FEDiagramChangedStates; }

    // ---- panels
    void SetPossibleUseLeftPanel(bool aValue);
    void SetPossibleUseRightPanel(bool aValue);
    void SetPossibleUseBottomPanel(bool aValue);
    void SetPossibleUseButtonPanel(bool aValue);
    void SetPossibleUseTopCPanel(bool aValue);
    void ShowLeftPanel(bool aShow);
    void ShowRightPanel(bool aShow);
    void ShowBottomPanel(bool aShow);
    void ShowButtonPanel(bool aShow);
    void ShowTopCPanel(bool aShow, bool aForce = false);
    // "Panels" of the pop-up menu: one check item per panel (0 left, 1 right, 2 bottom, 3 buttons, 4 top),
    // offered only for the panels the window offers, and "All Panels On/Off".
    // The check item that shows and hides a panel ("Show Left Panel", ...) and the panel's hide action, which
    // its own pop-up menu offers too; the hide action is enabled only while its panel shows.
    QAction* PanelMenuItem(int aPanel) const { return FPanelActions[aPanel]; }
    QAction* PanelHideAction(int aPanel) const { return FPanelHideActions[aPanel]; }
    QAction* AllPanelsMenuItem() const { return FAllPanelsAction; }

    // ---- the cross-hair: while it is on, the mouse over the plotting area draws a vertical and a horizontal
    // line through the cursor (inverting what lies under them).
    bool CursorOn() const { return FCursorOn; }
    void SetCursorOn(bool Value);
    TColor CrossHairColor() const { return FCrossHairColor; }
    void SetCrossHairColor(TColor Value);
    TPenStyle CrossHairStyle() const { return FCrossHairStyle; }
    void SetCrossHairStyle(TPenStyle Value);
    // The last cross-hair position in chart pixels; (-1, -1) when none is drawn.
    QPoint CrossHairPosition() const { return QPoint(FOldX, FOldY); }

    // ---- the actions
    void RefreshExecute();
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    void ShowAllSeries(bool aActive);
    void UpdateHorizScrollBar();
    void UpdateVertScrollBar();
    // The auto-scroll buttons: down (and enabled) keeps the state; released, the axis is automatic again.
    void SetAutoScrollHoriz(bool aDown);
    void SetAutoScrollVert(bool aDown);
    bool AutoScrollHorizOn() const { return FAutoScrollHorizOn; }
    bool AutoScrollVertOn() const { return FAutoScrollVertOn; }
    // "Auto Alignment - Horizontal Axis": the bottom axis fitted to the data; a fixed axis stays fixed there.
    void AutoAlignHorizontalAxis();

    // The label of a point of the drawing: its distance and amplitude with their units ("%0.3f %s\r%0.2f %s"),
    // the distance without decimals in millimetres, in the user's number format.
    static QString PointLabelText(double aDist, const QString& aDistUnit, Byte aDistUnitCode, double aAmpl,
                                  const QString& aAmplUnit);
    // The distance of a point as its label writes it.
    static QString PointDistText(double aDist, Byte aDistUnitCode);
    // The echo distances drawn in the length unit of the device's settings (see EchoDistancesShown.h) instead
    // of the scale the device gave them in; off by default. ShownDistance gives a held distance as drawn,
    // HeldDistance a drawn one (a mouse position) back in the unit aCode it is held in.
    bool DistancesInSettingsUnit() const { return FDistancesInSettingsUnit; }
    void SetDistancesInSettingsUnit(bool Value) { FDistancesInSettingsUnit = Value; }
    TShownDistance ShownDistance(double aValue, Byte aCode, const QString& aText) const;
    double HeldDistance(double aShown, Byte aCode) const;

    // ---- parts, for the derived windows and tests
    TChart* EchoListMapChart() const { return FChart; }
    TChartSeries* Series(int aIndex) const;
    TChartAxis* Bottom2Axes() const { return FBottom2Axes; }
    TChartAxis* Bottom3Axes() const { return FBottom3Axes; }
    QLabel* NoEchoSignalMsgInfoLabel() const { return FNoEchoSignalLabel; }
    QLabel* BalFelsoSarokInfoLabel() const { return FCornerLabel; }
    QLabel* THInvalidMsgLabel() const { return FTHInvalidLabel; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    QMenu* SeriesMenu() const { return FSeriesMenu; }
    QAction* SeriesMenuItem(int aSeriesIndex) const;
    QAction* Action_Refresh() const { return FActionRefresh; }
    QAction* Action_SaveToFile() const { return FActionSaveToFile; }
    QAction* Action_LoadFromFile() const { return FActionLoadFromFile; }
    QAction* Action_SaveFullDiagnostic() const { return FActionSaveFullDiagnostic; }
    QMenu* FileOperationsMenu() const { return FFileMenu; }
    QWidget* BalPanel() const { return FLeftPanel; }
    QWidget* JobbPanel() const { return FRightPanel; }
    QWidget* BottomPanel() const { return FBottomPanel; }
    QWidget* ButtonsPanel() const { return FButtonPanel; }
    QWidget* TopCPanel() const { return FTopPanel; }
    QScrollBar* HorizScrollBar() const { return FHorizScrollBar; }
    QScrollBar* VertScrollBar() const { return FVertScrollBar; }
    // The panel right of the chart with the vertical scroll bar (hidden at creation).
    QWidget* VertScrollPanel() const { return FVertScrollPanel; }
    QPushButton* AutoScrollHorizGomb() const { return FAutoScrollHorizButton; }
    QPushButton* AutoAlignHorizGomb() const { return FAutoAlignHorizButton; }
    QPushButton* AutoScrollVertGomb() const { return FAutoScrollVertButton; }
    TEchoMapDiagramSettingsForm* DiagramSettingsForm() const { return FDiagramSettingsForm; }

protected:
    virtual void DoRefreshStart();
    virtual void BeforeStorageHolderChange() {}
    virtual void AfterStorageHolderChange();
    virtual void DoAfterShow();
    virtual void DoFirstStart();
    virtual void BeginDiagramUpdate() { ++FUpdateCount; }
    virtual void EndDiagramUpdate();
    virtual void RefreshEnabledChanged() {}
    virtual void StorageRefreshFlagSet();
    virtual void StorageRefreshFlagCleared();
    // A read cut off is told on the chart, where its data is missing.
    void TellReadCutOff();
    // The chart's messages are kept by kind, so that a language switch shows them again in the new language.
    enum class TChartMessage { None, ReadCutOff, NoEchoMap };
    void ShowChartMessage(TChartMessage Message);
    virtual void UserSecurityLevelChanged(Byte aLevel);
    virtual void DiagramSettingsApplied() {}
    virtual void ClearDiagram();
    virtual void RemoveExtraSeries();
    virtual void RefreshDiagram() {}
    virtual void RefreshInfoParamMarkers() {}
    // The info parameters' marks on the axis name them in the language chosen.
    void Retranslate() override;
    virtual void CreateExtraAxesAndSeries();

    void DoShow() override;
    void DoHide() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The cross-hair follows the mouse at this chart pixel (a window that takes the chart's mouse moves for
    // itself passes them on here first).
    void CrossHairMoveTo(const QPoint& aChartPixel);
    // The side panels at the width they need, the chart with the rest.
    void FitSidePanels();
    // The series menu item of a new series.
    void AddSeriesMenuItem(int aSeriesIndex, QMenu* aMenu = nullptr);
    void ApplyUserLevelToStore();
    // The labelled marker of the store's info parameter at aPosition on the first custom horizontal axis, its
    // text aFormat (the number, the value and the unit, "P%0.2d=%0.3f%s") in the user's number format. An
    // unused parameter, or one whose value is not known, has none: the info parameter list shows it as unknown.
    void AddInfoParamMarker(int aPosition, const QString& aFormat);
    // A marker axis shows, with its lines, only while it carries markers: without any it would draw its own
    // ticks as marker lines that stand for nothing read.
    void MarkerAxesFollowTheirMarkers();
    // The panel that the derived windows fill.
    QWidget* FLeftPanel = nullptr;
    QWidget* FRightPanel = nullptr;
    QWidget* FBottomPanel = nullptr;
    QWidget* FButtonPanel = nullptr;
    QWidget* FTopPanel = nullptr;
    QMenu* FPopupMenu = nullptr;
    QMenu* FFileMenu = nullptr;
    QAction* FActionSaveToFile = nullptr;
    QAction* FActionLoadFromFile = nullptr;
    QAction* FActionSaveFullDiagnostic = nullptr;

private:
    void AttachStore(TEchoInfoStorageHolder* Value);
    void ChartZoomed(const TChartZoomInfo& Info);
    // The two marker axes take the bottom axis's range.
    void FollowBottomAxis();
    void ScrollBarMoved(int Position);
    void VertScrollBarMoved(int Position);
    void ScrollHorizontal(double Fraction);
    void ScrollVertical(double Fraction);
    void RefreshSeriesMenuChecks();
    void ShowDiagramSettings();
    void ColourSelectedPeak();
    void ShowPanelByIndex(int aPanel, bool aShow);
    void PlaceChartLabels();
    void UpdatePanelActions();
    QAction* FPanelActions[5] = {};
    QAction* FPanelHideActions[5] = {};
    QMenu* FPanelMenus[5] = {};
    QAction* FAllPanelsAction = nullptr;

    TChart* FChart = nullptr;
    bool FFollowingBottom = false;
    TChartAxis* FBottom2Axes = nullptr;
    TChartAxis* FBottom3Axes = nullptr;
    QLabel* FNoEchoSignalLabel = nullptr;
    TChartMessage FChartMessage = TChartMessage::None;
    QLabel* FCornerLabel = nullptr;
    QLabel* FTHInvalidLabel = nullptr;
    QScrollBar* FHorizScrollBar = nullptr;
    QScrollBar* FVertScrollBar = nullptr;
    QWidget* FVertScrollPanel = nullptr;
    QPushButton* FAutoScrollHorizButton = nullptr;
    QPushButton* FAutoAlignHorizButton = nullptr;
    QPushButton* FAutoScrollVertButton = nullptr;
    QWidget* FCrossHairOverlay = nullptr;
    QSplitter* FSideSplitter = nullptr;
    QSplitter* FBottomSplitter = nullptr;
    QMenu* FSeriesMenu = nullptr;
    QAction* FActionRefresh = nullptr;
    QAction* FNoiseSeriesPopupMenuItem = nullptr;
    TEchoMapDiagramSettingsForm* FDiagramSettingsForm = nullptr;

    TEchoInfoStorageHolder* FEchoInfoStorageHolder = nullptr;
    TEchoInfoSHEventLink* FLinksEchoInfoStorageHolder = nullptr;
    int FUpdateCount = 0;
    unsigned FEDiagramChangedStates = 0;
    int FExtraAxisNum = 0;
    std::array<TAxisPozVektType, MaxExtraAxes> FExtraAxisPozVekt;
    int FExtraSeriesNum = 0;
    int FExtraSeriesAktNum = 0;
    int FLeftManginInPixel = 10;
    int FRightManginInPixel = 10;
    bool FShowNoiseSeries = true;
    bool FDistancesInSettingsUnit = false;
    bool FEchoOffsetingModeOn = true;
    bool FDiagramNagyitasManual = false;
    bool FDiagramNagyit = false;
    bool FDiagramScrollBarChanging = false;
    bool FAutoScrollHorizOn = false;
    bool FAutoScrollVertOn = false;
    bool FCursorOn = false;
    int FOldX = -1;
    int FOldY = -1;
    TColor FCrossHairColor = TColor(0xFFFF);
    TPenStyle FCrossHairStyle = psSolid;
    bool FPossibleUse[5] = {false, false, false, true, false};
    bool FFirstStart = true;
    bool FEnabledRefreshAtFirstStart = false;
    Byte FUserSecurityLevel = 0;
};
