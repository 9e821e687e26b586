// The oscilloscope window: the echo curve a TM450 reports (amplitude samples along the probe), the device's
// threshold curve and the selected level echo, and the editing of the threshold amplitude. The window never
// talks to the device: its owner reads the picture into the oscilloscope holder when the window asks for a
// refresh, and writes the threshold when the window asks for it.
#pragma once

#include "platform/ui/Forms.h"

#include <QPointF>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QScrollBar;
class TChartAxis;
class TChartScrollBarLink;
class QPushButton;
class QSpinBox;
class TChart;
class TOscilloscopeDataHolderForOrvix;
class TGenDiagramSettingsForm;

// How many sample distances the picture starts before 0: trunc(offset / D) + trunc((reference - 27) / 4);
// 0 when D is 0 or not finite.
int OscXOffsetCount(double aOffsetOfMeasure, int aRefPozInWindow, double aDistance2Point);
// A sample byte in volts (5 / 512 V per step).
double OscSampleVolts(int aSample);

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

using TRefreshGombEvent = std::function<void(TObject* Sender, Byte AskedGain)>;
using TThresholdModifyAmplitudeGombEvent = std::function<void(TObject* Sender, Byte& aGombAllapota)>;

class TOscilloscopeForm : public TForm
{
    Q_OBJECT

public:
    explicit TOscilloscopeForm(TComponent* AOwner);
    ~TOscilloscopeForm() override;

    TOscilloscopeDataHolderForOrvix* OscDataHolder() const { return FOscData; }
    void SetOscDataHolder(TOscilloscopeDataHolderForOrvix* Value);
    bool RefreshGombDisabled() const { return FRefreshDisabled; }
    void SetRefreshGombDisabled(bool Value);
    // Redraws from the holder.
    void RedrawFromHolder();

    // "Refresh": undoes the zoom, clears the series and asks the owner for new data.
    void RefreshExecute();
    // "Modify" / "Save".
    void ModifyClick();
    // Escape while editing.
    void CancelEditing();
    bool ThresholdEditing() const;
    int ThresholdSpinValue() const;
    void SetThresholdSpinValue(int Value);
    QString ModifyButtonText() const;

    // "Auto refresh oscilloscope diagram": the owner calls it after a successful threshold write.
    void AutoRefreshOscilloDiagramData();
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
    // The second bottom axis with the probe-length mark.
    TChartAxis* Bottom2Axis() const { return FBottom2Axes; }

    TChart* Chart() const { return FChart; }
    QAction* Action(const QString& Name) const;

    TRefreshGombEvent OnRefreshGomb;
    TThresholdModifyAmplitudeGombEvent OnThresholdModifyAmplitudeGomb;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    QPushButton* FModifyGomb = nullptr;
    QAction* FRefreshAction = nullptr;
    QCheckBox* FAutoRefreshCheckBox = nullptr;

private:
    void UnlinkHolder();

    TOscilloscopeDataHolderForOrvix* FOscData = nullptr;
    bool FRefreshDisabled = false;
    int FThresholdBeforeModify = 0;
    TChart* FChart = nullptr;
    TGenDiagramSettingsForm* FDiagramSettingsForm = nullptr;
    QSpinBox* FThresholdEdit = nullptr;
    TChartAxis* FBottom2Axes = nullptr;
    QLabel* FCursorLabel = nullptr;
    QScrollBar* FScrollBar = nullptr;
    TChartScrollBarLink* FScrollLink = nullptr;
    bool FFollowingBottom = false;
};
