// The oscilloscope window: the echo curve a TM450 reports (amplitude samples along the probe), the device's
// threshold curve and the selected level echo, and the editing of the threshold amplitude. The window never
// talks to the device: its owner reads the picture into the oscilloscope holder when the window asks for a
// refresh, and writes the threshold when the window asks for it.
#pragma once

#include "drivers/OscDataHolder.h"
#include "platform/ui/Forms.h"

#include <QPointF>

#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollBar;
class TChartAxis;
class TChartScrollBarLink;
class QPushButton;
class TChart;
class TOscilloscopeDataHolderForOrvix;
class TGenDiagramSettingsForm;
class TOscParamSpinEdit;
class TParameterHolder;
class TUITimer;

// Posted to itself when shown; its handler runs AfterWinShow.
inline constexpr Cardinal WM_OSCWIN_AFTERSHOW = 8935;

// How many sample distances the picture starts before 0: trunc(offset / D) + trunc((reference - 27) / 4),
// the offset and D in one unit; 0 when D is 0 or not finite.
int OscXOffsetCount(double aOffsetOfMeasure, int aRefPozInWindow, double aDistance2Point);

// While "Auto refresh oscilloscope diagram" is ticked and the window is shown, the picture is read again this
// long after the last one came in.
inline constexpr Cardinal OscAutoRefreshIntervalMs = 5000;
// A sample byte in volts (5 / 512 V per step).
double OscSampleVolts(int aSample);
// The threshold amplitudes "Save" takes, in mV: the device holds none outside.
inline constexpr int OscThresholdMinMv = 50;
inline constexpr int OscThresholdMaxMv = 25000;

struct TThresholdCurveInput
{
    double XMin = 0;
    double XMax = 0;
    // The bottom axis's increment: the curve's step.
    double Increment = 1;
    // mV.
    double ThresholdValue = 0;
    // The distance after which the curve falls by 50 mV.
    double ThresholdStep = 0;
    // A level echo is known (its position is not 255 and its amplitude not 0).
    bool LevelKnown = false;
    double ThresholdDistance = 0;
};
// The threshold curve in volts. Empty when the step or the increment is not positive or a value is not
// finite; at most MaxThresholdCurvePoints points.
std::vector<QPointF> ThresholdCurve(const TThresholdCurveInput& aIn);
inline constexpr int MaxThresholdCurvePoints = 200000;

// The distance axis title with the unit between brackets: a title with "[" keeps its words before it and
// gets the new unit when the old one differs; a title without gets " [unit]" appended. An empty unit leaves
// the title alone.
QString OscDistanceAxisTitle(const QString& aTitle, const QString& aUnit);
// The distance axis' increment and label format for a HART length unit code.
void OscDistanceAxisSteps(int aUnitCode, double& aIncrement, QString& aLabelsFormat);

using TRefreshGombEvent = std::function<void(TObject* Sender, Byte AskedGain)>;
using TThresholdModifyAmplitudeGombEvent = std::function<void(TObject* Sender, Byte& aGombAllapota)>;

class TOscilloscopeForm : public TForm
{
    Q_OBJECT

public:
    explicit TOscilloscopeForm(TComponent* AOwner);
    ~TOscilloscopeForm() override;

    TOscilloscopeDataHolderForOrvix* OscDataHolder() const { return FOscData; }
    // Nothing for the same holder; otherwise draws the new one and (while following it) links its events.
    void SetOscDataHolder(TOscilloscopeDataHolderForOrvix* Value);
    // Points the holder's events to this window; UnLinkedDataChangedEvent clears all four.
    void ReLinkedDataChangedEvent();
    void UnLinkedDataChangedEvent();
    bool DataRefreshingProgress() const { return FDataRefreshingProgress; }
    // The parameter list the four value fields show and edit ("Threshold value:" 9, "Distance:" 10, "Gain:"
    // 22, "Pulse Echo Amplitude:" 23); not owned. Without one the fields show the holder's values.
    TParameterHolder* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolder* Value);
    // The distance unit: text and HART unit code (nothing when the text is the present one).
    void SetDistanceUnit(const QString& aUnit, int aUnitCode);
    QString DistanceUnit() const { return FMertekegyseg; }
    int DistanceUnitCode() const { return FMertekegysegCode; }
    // Refreshes once shown (after OnAfterWinShowEvent); off at creation.
    bool AutoRefreshWhenShowEnabled() const { return FAutoRefreshWhenShowEnabled; }
    void SetAutoRefreshWhenShowEnabled(bool Value) { FAutoRefreshWhenShowEnabled = Value; }
    // The gain a refresh asks for: the "Gain asked:" box's item index (0..3, 4 automatic).
    int AskedGainIndex() const;
    void SetAskedGainIndex(int Value);
    bool RefreshGombDisabled() const { return FRefreshDisabled; }
    void SetRefreshGombDisabled(bool Value);
    // Redraws from the holder, the zoom undone unless KeepZoom.
    void RedrawFromHolder(bool KeepZoom = false);

    // "Refresh": undoes the zoom, clears the series and asks the owner for new data. The window's own refresh
    // (RefreshIsAutomatic) keeps the picture and the user's zoom: the new picture replaces it once read, in the
    // same zoom.
    void RefreshExecute();
    // "Modify" / "Save".
    void ModifyClick();
    // Gives up the threshold being edited: the value shown before "Modify" comes back. Escape in the field first
    // asks about a number typed over that one, as the close does ("Cancel" keeps it being edited).
    void CancelEditing();
    // A threshold typed and not saved is asked about: saved (the window stays while it is out of range), given
    // up, or kept with the window open.
    bool CloseQuery() override;
    // The line under the picture that tells how the last "Save" of the threshold ended (what was written and
    // where, or why not); hidden while empty. The owner that writes the threshold fills it.
    void ShowOutcome(const QString& Text, bool Failed);
    // The owner's read of a picture has ended. A failure shows Text (what was not read and why) on the line and
    // holds the window's own refresh until the user's Refresh: a device that does not answer is not asked again
    // and again behind the user's back. A picture read takes a failure's text off the line.
    void ReadEnded(bool Failed, const QString& Text);
    QLabel* OutcomeLine() const { return FOutcomeLine; }
    bool ThresholdEditing() const;
    int ThresholdSpinValue() const;
    void SetThresholdSpinValue(int Value);
    QString ModifyButtonText() const;

    // "Auto refresh oscilloscope diagram": the owner calls it after a successful threshold write; the window
    // itself runs it when ticked, at show (AutoRefreshWhenShowEnabled) and every OscAutoRefreshIntervalMs
    // after a picture came in.
    void AutoRefreshOscilloDiagramData();
    bool AutoRefreshChecked() const;
    void SetAutoRefreshChecked(bool Value);
    // The refresh request on its way to the owner comes from the window's own auto refresh, not the user.
    bool RefreshIsAutomatic() const { return FAutomaticRefresh; }
    // The auto refresh is waiting for its next read.
    bool AutoRefreshPending() const;
    // Moves the bottom axes by a fraction of the echo curve's visible span (Left and Right: -1 % and 1 %).
    void ScrollDistance(double aFraction);
    // "Cursor on": the read-out of the echo and threshold curves under the mouse.
    bool CursorModeOn() const;
    void SetCursorModeOn(bool Value);
    // The read-out for a point of the chart in pixels: "Osc: " amplitude, distance and unit when the echo
    // curve passes there, and "Thres: " likewise for the threshold curve (one line each); empty elsewhere or
    // while "Cursor on" is off.
    QString CursorReadOut(const QPoint& aPixel) const;
    QString CursorReadOutShown() const;
    // The read-out at the chart's point aAt, shown beside it (hidden where there is nothing to read).
    void ShowCursorReadOutAt(const QPoint& aAt);
    // A read-out shown is of the picture as it is now: after a new picture, unit or threshold, the read-out at the
    // same place is read again, not left with the values of the one before.
    void RefreshCursorReadOut();
    // The second bottom axis with the probe-length mark.
    TChartAxis* Bottom2Axis() const { return FBottom2Axes; }

    TChart* Chart() const { return FChart; }
    // The chart's pop-up menu: "Refresh", "Clear Diagram", "Zoom" (Zoom +, Zoom -, Reset Zoom) and
    // "Cursor Menu" ("Cursor on").
    QMenu* PopupMenu() const { return FPopupMenu; }
    QAction* Action(const QString& Name) const;

    TRefreshGombEvent OnRefreshGomb;
    TThresholdModifyAmplitudeGombEvent OnThresholdModifyAmplitudeGomb;
    TNotifyEvent OnWinShowEvent;
    TNotifyEvent OnWinClosedEvent;
    TNotifyEvent OnAfterWinShowEvent;

protected:
    // The marks drawn from the picture carry words: they are drawn again in the language chosen.
    void Retranslate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void DoShow() override;
    void DoHide() override;
    void WndProc(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Run once the window is shown: OnAfterWinShowEvent, then a refresh when AutoRefreshWhenShowEnabled.
    virtual void AfterWinShow();
    // A threshold being edited whose typed number differs from the one shown before "Modify" is asked about:
    // Yes saves it, No gives it up; the answer is returned (mrNone when nothing was typed over).
    TModalResult AskAboutTypedThreshold();

    QPushButton* FModifyGomb = nullptr;
    QLabel* FOutcomeLine = nullptr;
    QAction* FRefreshAction = nullptr;
    QCheckBox* FAutoRefreshCheckBox = nullptr;

private:
    void HolderDataChanged(TChangedDataType Kind);
    // No picture has named the distance unit yet: the list's threshold distance names it.
    void UnitOfTheListUntilAPicture();
    // Arms the next automatic read when it is wanted and nothing is being read; stops it otherwise.
    void ArmAutoRefresh();
    void AutoRefreshTimerFired();
    bool AutoRefreshWanted() const;
    void DrawThresholdCurve();
    void DrawSelectedPeak();
    // The threshold curve above the amplitude axis' end, in the distances shown: the mark at the chart's top edge
    // with its value, where the curve leaves the chart; hidden otherwise.
    void ShowThresholdAboveChart();

    TOscilloscopeDataHolderForOrvix* FOscData = nullptr;
    TParameterHolder* FParameterHolder = nullptr;
    bool FAutoRefreshOn = true;
    bool FLinkedOnDataChangedEvent = false;
    bool FDataRefreshingProgress = false;
    bool FAutoRefreshWhenShowEnabled = false;
    bool FRefreshDisabled = false;
    double FDistance2Point = 1.0;
    double FXNullPontEltolas = 0;
    double FOscDataLastXPoint = 0;
    Single FThresholdValue = 0;
    Single FThresholdAktValue = 0;
    double FThresholLepcsoPont = 0;
    QString FMertekegyseg;
    int FMertekegysegCode = 0;
    int FThresholdBeforeModify = 0;
    TOscParamSpinEdit* FDistanceEdit = nullptr;
    TOscParamSpinEdit* FPulseEchoAmplitudeEdit = nullptr;
    TOscParamSpinEdit* FGainEdit = nullptr;
    QLabel* FDistanceUnitLabel = nullptr;
    QGroupBox* FInfoGroup = nullptr;
    QLabel* FCurrentGainLabel = nullptr;
    QLabel* FEchoAmplitudeLabel = nullptr;
    QLabel* FThresholdLabel = nullptr;
    QComboBox* FGainAskedCombo = nullptr;
    TChart* FChart = nullptr;
    QMenu* FPopupMenu = nullptr;
    TGenDiagramSettingsForm* FDiagramSettingsForm = nullptr;
    TOscParamSpinEdit* FThresholdEdit = nullptr;
    TChartAxis* FBottom2Axes = nullptr;
    // Where the probe's length is marked on the second bottom axis, once a picture marked it: a switch of the
    // language names the mark again, also when the picture's samples are no longer held.
    std::optional<double> FProbeLengthMark;
    QLabel* FCursorLabel = nullptr;
    QLabel* FThresholdAboveMark = nullptr;
    // Where on the chart the mouse last stood for the read-out, while "Cursor on".
    std::optional<QPoint> FCursorAt;
    // A picture is being drawn: its read-out waits for the whole of it.
    bool FRedrawing = false;
    QScrollBar* FScrollBar = nullptr;
    TChartScrollBarLink* FScrollLink = nullptr;
    bool FFollowingBottom = false;
    TUITimer* FAutoRefreshTimer = nullptr;
    bool FAutomaticRefresh = false;
    // The read under way is the window's own: its picture keeps the zoom.
    bool FKeepZoomAtRedraw = false;
    // The last read ended without a picture; the line tells it.
    bool FReadFailed = false;
    // Millimetres in one unit of the picture drawn last (0: none drawn yet).
    double FDrawnMillimetresPerUnit = 0;
};
