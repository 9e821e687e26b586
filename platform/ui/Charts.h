// The chart layer every chart window stands on: a chart widget with a title, a background, a legend with
// check boxes, the four standard axes and up to five named extra axes, series with tags and an active state,
// zoom with an undo stack, rubber-band zoom, middle-button panning and scroll bars kept in step with an axis.
//
// Values
// - Colours are TColor values (Graphics.h) and are kept as given, so system colours and clNone read back
//   exactly what was set.
// - A null point (NaN value) is kept in the series but not drawn: a line has a gap there. Null points take
//   no part in a series' extent.
// - A line series leaves its pointers out while its points in view stand closer together than the pointer
//   size: they could not be told apart and would only cover the line with a band. Zoomed in far enough, they
//   are back; a point series always shows them.
// - Date-time axes carry TDateTime values (days since 1899-12-30, local time).
//
// Automatic axes: before every repaint an axis whose minimum or maximum is automatic takes it from the
// extent of the active series drawn against it (cached per series, so a repaint never rescans the points);
// an axis without such series keeps its range. Zooming and panning make the axes they move fixed; the zoom
// undo puts the ranges and automatic flags back as they were.
//
// Marks: a point's mark stands in a box above the point, or below it where there is no room above; boxes
// stay inside the plotting area (so they cover neither the title nor the axes' labels) and do not cover one
// another. An automatic vertical axis leaves room above its highest point for the mark drawn there.
//
// Custom labels of a horizontal axis are laid out by the chart: each is centred over its value as far as the
// chart's width allows, and a label that would cover another goes to a row of its own further from the
// plotting area; the axis takes the room its rows need.
//
// Zoom: ZoomPercent(P) shows 100/P of the present range about its centre on the axes of the zoom direction
// (the standard axes; extra axes are left to the window, which hears OnZoom). A rubber band drawn with the
// left mouse button from top-left to bottom-right zooms to it; one drawn towards the left undoes the zoom.
// With the wheel zoom on, each notch of the mouse wheel over the plotting area zooms in or out about the
// value under the mouse; zooming out goes no further than the picture before the first zoom.
// Every zoom pushes the state before it on the undo stack.
#pragma once

#include "platform/Types.h"
#include "platform/ui/Graphics.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCustomPlot;
class QCPAxis;
class QCPAbstractPlottable;
class QMouseEvent;
class QScrollBar;
class TChart;
class TChartScrollBarLink;
class TChartSeries;

enum TChartAxisKind { cakLeft, cakRight, cakBottom, cakTop, cakCustom };

class TChartAxis
{
public:
    TChartAxis(const TChartAxis&) = delete;
    TChartAxis& operator=(const TChartAxis&) = delete;

    TChart* Chart() const { return FChart; }
    TChartAxisKind Kind() const { return FKind; }
    bool IsCustom() const { return FKind == cakCustom; }
    bool Horizontal() const { return FHorizontal; }
    // On the right side (vertical) or at the top (horizontal).
    bool OtherSide() const { return FOtherSide; }
    // Index among the chart's extra axes; -1 for a standard axis.
    int Index() const;

    // The name an extra axis is found by; it is not shown.
    const QString& AxisName() const { return FAxisName; }
    void SetAxisName(const QString& Value) { FAxisName = Value; }

    QString Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    bool TitleVisible() const { return FTitleVisible; }
    void SetTitleVisible(bool Value);
    bool TitleBold() const { return FTitleBold; }
    void SetTitleBold(bool Value);
    TColor TitleColor() const { return FTitleColor; }
    void SetTitleColor(TColor Value);
    // The axis line and its ticks.
    TColor AxisColor() const { return FAxisColor; }
    void SetAxisColor(TColor Value);
    TColor LabelsColor() const { return FLabelsColor; }
    void SetLabelsColor(TColor Value);
    bool LabelsBold() const { return FLabelsBold; }
    void SetLabelsBold(bool Value);
    // Without it only the title, line and labels go; the grid stays when asked for.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool GridVisible() const;
    void SetGridVisible(bool Value);
    void SetGridPen(TColor Color, int Width, TPenStyle Style);

    bool Automatic() const { return FAutomatic; }
    void SetAutomatic(bool Value) { FAutomatic = Value; }
    bool AutomaticMinimum() const { return FAutomaticMinimum; }
    void SetAutomaticMinimum(bool Value) { FAutomaticMinimum = Value; }
    bool AutomaticMaximum() const { return FAutomaticMaximum; }
    void SetAutomaticMaximum(bool Value) { FAutomaticMaximum = Value; }
    // The present range. Setting one end keeps the automatic flags; SetMinMax makes the axis fixed.
    double Minimum() const;
    double Maximum() const;
    void SetMinimum(double Value);
    void SetMaximum(double Value);
    void SetMinMax(double Min, double Max);
    bool Inverted() const;
    void SetInverted(bool Value);

    // The smallest step between two labels (0: free).
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value);
    // Labels as FormatFloat writes them with this format ("#.###"); empty: the shortest general form.
    QString LabelsFormat() const { return FLabelsFormat; }
    void SetLabelsFormat(const QString& Value);
    // Labels as FormatDateTime writes the values with this format ("h:mm:ss"); empty: numbers.
    QString DateTimeFormat() const { return FDateTimeFormat; }
    void SetDateTimeFormat(const QString& Value);
    // The value the ticks step from (0 at first): an axis whose labels tell the time since a start puts its ticks
    // at whole steps from that start.
    double TickOrigin() const { return FTickOrigin; }
    void SetTickOrigin(double Value);
    // Lets the window change the text of a tick label (not of a custom label) before it is drawn.
    std::function<void(TChartAxis* Sender, double Value, QString& LabelText)> OnGetLabel;

    // Labels at given values in place of the ticks ("\r" breaks a line); while there are any, the axis shows
    // only these, in its labels colour and boldness.
    void AddCustomLabel(double Value, const QString& Text);
    void ClearCustomLabels();
    int CustomLabelCount() const { return static_cast<int>(FCustomLabels.size()); }
    double CustomLabelValue(int Index) const { return FCustomLabels[static_cast<size_t>(Index)].first; }
    QString CustomLabelText(int Index) const { return FCustomLabels[static_cast<size_t>(Index)].second; }
    // Where the custom labels of a horizontal axis stood at the last repaint (widget pixels), one rectangle
    // per label; an empty one for a label that was not drawn (its value out of range).
    std::vector<QRect> CustomLabelRects() const { return FCustomLabelRects; }
    // The tick labels of the last repaint, and the values they stand at.
    QStringList TickLabels() const;
    std::vector<double> TickValues() const;
    // The colour of the grid lines.
    TColor GridColor() const;

    // Extra vertical axes: distance in pixels from the plotting area, negative outward (the usual case).
    int PositionPixels() const { return FPositionPixels; }
    void SetPositionPixels(int Value);

    // Moves the range by Delta without changing its width; the axis becomes fixed.
    void Scroll(double Delta);
    // Widens (Fraction > 0) or narrows (Fraction < 0) the range by Fraction of its width at each end.
    void GrowRange(double Fraction);
    // Pixel position (widget coordinates) to axis value and back.
    double PixelToValue(double Pixel) const;
    double ValueToPixel(double Value) const;

    QCPAxis* Handle() const { return FAxis; }

private:
    friend class TChart;
    friend class TChartAxisLabelsLayer;
    TChartAxis(TChart* Chart, QCPAxis* Axis, TChartAxisKind Kind, bool Horizontal, bool OtherSide);
    void ApplyLook();
    void ApplyTicker();
    // The chart draws the custom labels of a horizontal axis itself.
    bool OwnCustomLabels() const { return FHorizontal && !FCustomLabels.empty(); }

    TChart* FChart;
    QCPAxis* FAxis;
    TChartAxisKind FKind;
    bool FHorizontal;
    bool FOtherSide;
    QString FAxisName;
    QString FTitle;
    bool FTitleVisible = true;
    bool FTitleBold = false;
    TColor FTitleColor = clBlack;
    TColor FAxisColor = clBlack;
    TColor FLabelsColor = clBlack;
    bool FLabelsBold = false;
    bool FVisible = true;
    bool FAutomatic = true;
    bool FAutomaticMinimum = true;
    bool FAutomaticMaximum = true;
    double FIncrement = 0;
    QString FLabelsFormat;
    QString FDateTimeFormat;
    double FTickOrigin = 0;
    int FPositionPixels = 0;
    std::vector<std::pair<double, QString>> FCustomLabels;
    std::vector<QRect> FCustomLabelRects;
    // The room the laid-out labels took at the last repaint.
    int FCustomLabelsDepth = 0;
};

// The windows know an extra axis by this name: an axis that carries an AxisName.
using TChartAxisWName = TChartAxis;

enum TChartSeriesKind {
    cskLine,     // line with optional points
    cskFastLine, // line without points
    cskPoint,    // points only
    cskBar,      // vertical bars
    cskShape,    // a filled rectangle (the first two points are opposite corners)
};

enum TChartPointerStyle { cpsDiamond, cpsDownTriangle, cpsCircle, cpsRectangle };

class TChartSeries
{
public:
    TChartSeries(const TChartSeries&) = delete;
    TChartSeries& operator=(const TChartSeries&) = delete;
    ~TChartSeries();

    TChart* Chart() const { return FChart; }
    TChartSeriesKind Kind() const { return FKind; }
    bool IsLine() const { return FKind == cskLine || FKind == cskFastLine; }
    // Position in the chart's series list.
    int Index() const;

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { FTag = Value; }
    // Shown and taking part in automatic ranges.
    bool Active() const;
    void SetActive(bool Value);
    bool ShowInLegend() const { return FShowInLegend; }
    void SetShowInLegend(bool Value);
    // Whether the chart look dialog offers the series.
    bool ShowInEditor() const { return FShowInEditor; }
    void SetShowInEditor(bool Value) { FShowInEditor = Value; }
    // The text of a point's mark when it has no label of its own (FormatFloat format).
    QString ValueFormat() const { return FValueFormat; }
    void SetValueFormat(const QString& Value) { FValueFormat = Value; }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int Value);
    TPenStyle PenStyle() const { return FPenStyle; }
    void SetPenStyle(TPenStyle Value);
    bool MarksVisible() const { return FMarksVisible; }
    void SetMarksVisible(bool Value);
    bool PointerVisible() const { return FPointerVisible; }
    void SetPointerVisible(bool Value);
    int PointerSize() const { return FPointerSize; }
    void SetPointerSize(int Value);
    TChartPointerStyle PointerStyle() const { return FPointerStyle; }
    void SetPointerStyle(TChartPointerStyle Value);
    // A line drawn as steps.
    bool Stairs() const { return FStairs; }
    void SetStairs(bool Value);
    // Bars and shapes.
    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor Value);
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle Value);
    // 0 opaque .. 100 invisible.
    int Transparency() const { return FTransparency; }
    void SetTransparency(int Value);
    // Bars: the value they rise from (default 0).
    double BarsOrigin() const { return FBarsOrigin; }
    void SetBarsOrigin(double Value);
    // A colour of the point's own (clNone: the series colour): a bar's fill, a line's or point series' pointer.
    // Index must be below Count.
    TColor PointColor(int Index) const;
    void SetPointColor(int Index, TColor Color);

    TChartAxis* VerticalAxis() const { return FVertAxis; }
    TChartAxis* HorizontalAxis() const { return FHorzAxis; }
    // Both must be of this chart, one vertical and one horizontal; false (and nothing changed) otherwise.
    bool SetAxes(TChartAxis* Horizontal, TChartAxis* Vertical);

    // Appends a point; a NaN Y is a null point. Costs the same however many points the series has while X
    // does not go back; an X below its predecessor is drawn in X order, which moves the points after it.
    void AddXY(double X, double Y, const QString& Label = QString());
    void AddNull(double X);
    void Clear();
    int Count() const { return static_cast<int>(FCount); }
    // Points keep the order they were added in. Index must be below Count.
    double XValue(int Index) const;
    double YValue(int Index) const;
    bool IsNull(int Index) const;
    QString Label(int Index) const;
    // The text a mark of the point shows: its label, else its value in ValueFormat.
    QString MarkText(int Index) const;

    // Extent of the non-null points; false (and the values untouched) when there is none.
    bool HasExtent() const { return FNonNullCount > 0; }
    double MinX() const { return FMinX; }
    double MaxX() const { return FMaxX; }
    double MinY() const { return FMinY; }
    double MaxY() const { return FMaxY; }

    QCPAbstractPlottable* Handle() const { return FPlottable; }

    // The series drawn over the marks' boxes (else under them): a curve the user works on stays in sight where
    // a mark of another series stands over it.
    bool DrawnOverMarks() const;
    void SetDrawnOverMarks(bool Value);

private:
    friend class TChart;
    friend class TChartBars;
    friend class TChartGraph;
    TChartSeries(TChart* Chart, TChartSeriesKind Kind);
    void ApplyLook();
    void RebuildShape();
    void KeepOwnPoints();

    TChart* FChart;
    TChartSeriesKind FKind;
    QCPAbstractPlottable* FPlottable = nullptr;
    class TChartGraph* FGraph = nullptr; // FPlottable for the line and point kinds
    TChartAxis* FHorzAxis = nullptr;
    TChartAxis* FVertAxis = nullptr;
    QString FName;
    QString FTitle;
    Integer FTag = 0;
    bool FShowInLegend = true;
    bool FShowInEditor = true;
    QString FValueFormat;
    TColor FColor = clRed;
    int FPenWidth = 1;
    TPenStyle FPenStyle = psSolid;
    bool FMarksVisible = false;
    bool FPointerVisible = false;
    int FPointerSize = 4;
    TChartPointerStyle FPointerStyle = cpsDiamond;
    bool FStairs = false;
    TColor FBrushColor = clSilver;
    TBrushStyle FBrushStyle = bsSolid;
    int FTransparency = 0;
    double FBarsOrigin = 0;
    std::vector<TColor> FPointColors; // empty until a point gets a colour of its own

    // A graph keeps its points in key order, which is the order they were added in while keys come in order (a
    // trend's case): the series then reads them from the graph and holds no copy of its own. From the first
    // key below its predecessor on, and always for bars (which leave null points out) and shapes, FX and FY
    // hold the points in the order they were added.
    bool FOwnPoints = true;
    std::vector<double> FX;
    std::vector<double> FY;
    qsizetype FCount = 0;
    double FLastX = 0;
    std::vector<QString> FLabels; // empty until a point with a label arrives
    qsizetype FNonNullCount = 0;
    double FMinX = 0, FMaxX = 0, FMinY = 0, FMaxY = 0;
};

enum TChartZoomDirection { czdHorizontal, czdVertical, czdBoth };

// A mark as it stood at the last repaint: the series' index, the point's index and the box (widget pixels).
struct TChartMarkPlace
{
    int Series = -1;
    int Point = -1;
    QRect Box;
};

struct TChartZoomInfo
{
    // A zoom of ZoomPercent (else a rubber band).
    bool FromPercent = false;
    // Zoom in (else out); a rubber band always zooms in.
    bool ZoomIn = true;
    double Percent = 100;
    // The rubber band in widget pixels.
    QRect Rect;
};

using TChartZoomEvent = std::function<void(TChart* Sender, const TChartZoomInfo& Info)>;
using TChartSeriesEvent = std::function<void(TChart* Sender, TChartSeries* Series)>;
using TChartEvent = std::function<void(TChart* Sender)>;

class TChart : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxCustomAxes = 5;

    explicit TChart(QWidget* Parent = nullptr);
    ~TChart() override;

    // ---- title
    QString Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    bool TitleVisible() const { return FTitleVisible; }
    void SetTitleVisible(bool Value);
    TColor TitleColor() const { return FTitleColor; }
    void SetTitleColor(TColor Value);
    bool TitleBold() const { return FTitleBold; }
    void SetTitleBold(bool Value);
    // Whether a switch of the language may put the series' titles into the new language (the legend's texts);
    // off where a window goes by its series' titles.
    bool SeriesTitlesFollowLanguage() const { return FSeriesTitlesFollowLanguage; }
    void SetSeriesTitlesFollowLanguage(bool Value) { FSeriesTitlesFollowLanguage = Value; }
    // What the chart shows for a series' or an axis' title, where the titles themselves stay as they are given
    // (they name a window's fields in its files and settings): the legend and the axes show the text this
    // gives, asked again at every switch of the language. Unset: the titles as they stand.
    using TShownTitle = std::function<QString(const QString& Title)>;
    void SetShownTitle(TShownTitle Value);
    QString ShownTitle(const QString& Title) const { return FShownTitle ? FShownTitle(Title) : Title; }

    // ---- background: a plain colour, or a gradient from top to bottom (clNone as the middle: none).
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value);
    bool GradientVisible() const { return FGradientVisible; }
    void SetGradientVisible(bool Value);
    TColor GradientStartColor() const { return FGradientStart; }
    void SetGradientStartColor(TColor Value);
    TColor GradientMiddleColor() const { return FGradientMiddle; }
    void SetGradientMiddleColor(TColor Value);
    TColor GradientEndColor() const { return FGradientEnd; }
    void SetGradientEndColor(TColor Value);
    // The plotting area's own fill over the background.
    bool SubGradientVisible() const { return FSubGradientVisible; }
    void SetSubGradientVisible(bool Value);
    TColor SubGradientColor() const { return FSubGradientColor; }
    void SetSubGradientColor(TColor Value);

    // ---- legend, below the plotting area, one entry per series shown in it
    bool LegendVisible() const { return FLegendVisible; }
    void SetLegendVisible(bool Value);
    bool LegendTransparent() const { return FLegendTransparent; }
    void SetLegendTransparent(bool Value);
    TColor LegendStartColor() const { return FLegendStart; }
    void SetLegendStartColor(TColor Value);
    TColor LegendMiddleColor() const { return FLegendMiddle; }
    void SetLegendMiddleColor(TColor Value);
    TColor LegendEndColor() const { return FLegendEnd; }
    void SetLegendEndColor(TColor Value);
    // Each entry with a check box that switches its series' Active state.
    bool LegendCheckBoxes() const { return FLegendCheckBoxes; }
    void SetLegendCheckBoxes(bool Value);
    // Toggles the series as a click on its legend check box does (and raises OnLegendCheck).
    void ClickLegendCheckBox(TChartSeries* Series);
    // The check box of a series' legend entry in widget pixels (empty when it has none or is not laid out).
    QRect LegendCheckBoxRect(TChartSeries* Series) const;
    // Entries to a row of the legend: as many as the chart's width holds, at most MaxLegendColumns; the rest
    // wrap into further rows, so a legend of many long titles never makes the chart wider than it is.
    static constexpr int MaxLegendColumns = 8;
    int LegendColumns() const;

    // ---- margins in pixels: the least space beside the plotting area (axes that need more get more)
    int MarginLeft() const { return FMargins[0]; }
    int MarginTop() const { return FMargins[1]; }
    int MarginRight() const { return FMargins[2]; }
    int MarginBottom() const { return FMargins[3]; }
    void SetMargins(int Left, int Top, int Right, int Bottom);
    // The plotting area in widget pixels, as last laid out.
    QRect PlotArea() const;

    // ---- axes
    TChartAxis* LeftAxis() const { return FStandard[0].get(); }
    TChartAxis* RightAxis() const { return FStandard[1].get(); }
    TChartAxis* BottomAxis() const { return FStandard[2].get(); }
    TChartAxis* TopAxis() const { return FStandard[3].get(); }
    int CustomAxisCount() const { return static_cast<int>(FCustom.size()); }
    TChartAxis* CustomAxis(int Index) const;
    // Null when MaxCustomAxes exist already. Vertical axes go left (right with OtherSide); horizontal
    // ones go below (above with OtherSide).
    TChartAxis* AddCustomAxis(bool Horizontal, bool OtherSide, const QString& AxisName = QString());
    // Series drawn against it go back to the left (or bottom) axis. False for an index out of range.
    bool DeleteCustomAxis(int Index);
    TChartAxis* FindCustomAxis(const QString& AxisName) const;

    // ---- series
    int SeriesCount() const { return static_cast<int>(FSeries.size()); }
    TChartSeries* Series(int Index) const;
    // Drawn against the bottom and the left axis, appended to the list and the legend.
    TChartSeries* AddSeries(TChartSeriesKind Kind);
    bool DeleteSeries(int Index);
    int IndexOfSeries(const TChartSeries* Series) const;

    // ---- zoom and panning
    TChartZoomDirection ZoomDirection() const { return FZoomDirection; }
    void SetZoomDirection(TChartZoomDirection Value) { FZoomDirection = Value; }
    bool MouseZoomEnabled() const { return FMouseZoom; }
    void SetMouseZoomEnabled(bool Value);
    TColor ZoomPenColor() const { return FZoomPenColor; }
    void SetZoomPenColor(TColor Value);
    // Panning with the middle mouse button, in the zoom direction.
    bool PanningEnabled() const { return FPanning; }
    void SetPanningEnabled(bool Value) { FPanning = Value; }

    void ZoomPercent(double Percent);
    // As ZoomPercent, about the value under a pixel of the widget in place of the centre.
    void ZoomPercentAt(double Percent, const QPoint& Pixel);
    // The mouse wheel zooms (off at creation).
    bool WheelZoomEnabled() const { return FWheelZoom; }
    void SetWheelZoomEnabled(bool Value) { FWheelZoom = Value; }
    // One notch of the wheel at a pixel: forward zooms in, backward out (no further than before the zoom).
    void WheelZoom(int Notches, const QPoint& Pixel);
    // Zooms to a rectangle of widget pixels, as the rubber band does.
    void ZoomRect(const QRect& Rect);
    // Back to the state before the first zoom; nothing when not zoomed.
    void UndoZoom();
    // Back one zoom step.
    void UndoZoomStep();
    // The vertical axes back to the state before the first zoom; the horizontal ones and the undo stack stay.
    void UndoZoomOfValueAxes();
    bool Zoomed() const { return !FZoomStack.empty(); }
    int ZoomDepth() const { return static_cast<int>(FZoomStack.size()); }

    // ---- painting
    // Brings automatic axes up to date now (a repaint does it too).
    void AdjustAutoRanges();
    // Repaints at once; Invalidate repaints once the event loop turns.
    void Replot();
    void Invalidate();
    // The chart as a picture of its present size.
    QPixmap Grab();
    // The marks of the last repaint.
    const std::vector<TChartMarkPlace>& MarkPlaces() const { return FMarkPlaces; }

    QCustomPlot* Plot() const { return FPlot; }

    // After every zoom (ZoomPercent, a rubber band) and undo.
    TChartZoomEvent OnZoom;
    TChartEvent OnUndoZoom;
    // After panning or scrolling moved an axis.
    TChartEvent OnScroll;
    // A legend check box switched a series.
    TChartSeriesEvent OnLegendCheck;
    // Any range change of an axis (zoom, pan, automatic ranges, code).
    TChartEvent OnRangeChanged;
    // After every repaint, with the plotting area and the axes laid out as shown (PlotArea, ValueToPixel): what a
    // window places over the chart by its values goes where the repaint put them.
    TChartEvent OnAfterReplot;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    friend class TChartAxis;
    friend class TChartSeries;
    friend class TChartLegendItem;
    friend class TChartPlotArea;
    friend class TChartScrollBarLink;
    friend class TChartMarksLayer;
    friend class TChartAxisLabelsLayer;
    struct TAxisState
    {
        TChartAxis* Axis;
        double Min, Max;
        bool Automatic, AutomaticMinimum, AutomaticMaximum;
    };
    using TZoomState = std::vector<TAxisState>;

    std::vector<TChartAxis*> AllAxes() const;
    TZoomState SaveZoomState() const;
    void RestoreZoomState(const TZoomState& State);
    void ZoomAxesTo(const QRect& Rect);
    void ApplyTitle();
    // The shown titles of the axes and series again (a switch of the language).
    void ShowTitlesAgain();
    void ApplyBackground();
    void ApplyLegend();
    void RebuildLegend();
    // Wraps the legend to the chart's width and sets the least width of the plot without the legend's rows.
    void FitLegend();
    void SeriesLegendChanged(TChartSeries* Series);
    void RangeChanged();
    void MousePressed(QMouseEvent* Event);
    void MouseMoved(QMouseEvent* Event);
    void MouseReleased(QMouseEvent* Event);
    QRect BandRect(const QPoint& End) const;
    // The room above the highest point of a vertical axis that its marks need, in pixels (0: no marks).
    int MarksRoomAbove(const TChartAxis* Axis) const;
    QSize MarkBoxSize(const QString& Text) const;

    QCustomPlot* FPlot = nullptr;
    class TChartPlotArea* FArea = nullptr;
    class QCPTextElement* FTitleElement = nullptr;
    class QCPLegend* FLegend = nullptr;
    class QCPLayoutGrid* FLegendRow = nullptr;
    class TChartMarksLayer* FMarks = nullptr;
    class TChartAxisLabelsLayer* FAxisLabels = nullptr;
    std::vector<TChartMarkPlace> FMarkPlaces;
    class TChartZoomBand* FBand = nullptr;
    std::vector<TChartScrollBarLink*> FLinks;
    std::unique_ptr<TChartAxis> FStandard[4];
    std::vector<std::unique_ptr<TChartAxis>> FCustom;
    std::vector<std::unique_ptr<TChartSeries>> FSeries;

    QString FTitle;
    bool FTitleVisible = true;
    TColor FTitleColor = clBlack;
    bool FSeriesTitlesFollowLanguage = true;
    TShownTitle FShownTitle;
    bool FTitleBold = false;
    TColor FBackColor = clBtnFace;
    bool FGradientVisible = false;
    TColor FGradientStart = clWhite;
    TColor FGradientMiddle = clNone;
    TColor FGradientEnd = clSilver;
    bool FSubGradientVisible = false;
    TColor FSubGradientColor = clWhite;
    bool FLegendVisible = true;
    bool FLegendTransparent = false;
    TColor FLegendStart = clWhite;
    TColor FLegendMiddle = clNone;
    TColor FLegendEnd = clWhite;
    bool FLegendCheckBoxes = true;
    int FMargins[4] = {0, 0, 0, 0};

    TChartZoomDirection FZoomDirection = czdBoth;
    bool FMouseZoom = true;
    bool FWheelZoom = false;
    int FWheelRest = 0; // wheel angle not yet a whole notch
    TColor FZoomPenColor = clBlack;
    bool FPanning = true;
    std::vector<TZoomState> FZoomStack;
    bool FBandActive = false;
    QPoint FBandStart;
    bool FPanActive = false;
    QPoint FPanLast;
    int FRangeGuard = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Scroll bars over a data range 0..100: position = (axis minimum - data minimum) x 100 / data range, and a
// position gives the axis minimum = data maximum - (100 - position) x data range / 100 with the visible
// width kept.

// The position for an axis minimum; -1 when the data range is not positive.
int ChartScrollPositionOf(double AxisMin, double DataMin, double DataMax);
// The axis range for a position; false when the new minimum is not below the new maximum, or is negative
// while AllowNegative is off.
bool ChartScrollRangeOf(int Position, double DataMin, double DataMax, double Width, bool AllowNegative, double& Min,
                        double& Max);

// Keeps a scroll bar (0..100) in step with an axis over the extent of a reference series: disabled while the
// axis is automatic or the series is empty; moving it by hand moves the axis. Every range change of the
// chart updates the bar. Lives no longer than the chart and the bar.
class TChartScrollBarLink : public QObject
{
    Q_OBJECT

public:
    // Horizontal axes use the series' X extent, vertical ones its Y extent.
    TChartScrollBarLink(TChart* Chart, QScrollBar* Bar, TChartAxis* Axis, int ReferenceSeries, bool AllowNegative);
    ~TChartScrollBarLink() override;
    void Update();
    // The window sets the bar itself: no axis change follows.
    bool Changing() const { return FChanging; }

private:
    friend class TChart;
    void Moved(int Position);
    bool DataRange(double& Min, double& Max) const;

    TChart* FChart;
    QScrollBar* FBar;
    TChartAxis* FAxis;
    int FSeries;
    bool FAllowNegative;
    bool FChanging = false;
};

// Lays out labels side by side along a horizontal axis: each box (its centre and size in pixels) is kept
// within Left..Right and, taken from left to right, goes to the row nearest the axis where it covers no box
// laid out before it (Gap pixels apart). Answers the boxes with y counted from the axis outward, and in Depth
// the room all rows take.
std::vector<QRect> ChartStackLabels(const std::vector<std::pair<int, QSize>>& Boxes, int Left, int Right, int Gap,
                                    int& Depth);

// The offsets of the axes along one side of the plotting area (pixels from the area outwards). An axis keeps
// its wanted offset unless a visible axis nearer the area still covers it with the Depth pixels it takes
// from its own offset outwards (ticks, labels, title); then it stands just past that one. Hidden axes keep
// their wanted offset and take no room; of equal wanted offsets the earlier axis stands nearer the area.
std::vector<int> ChartAxisOffsetsSideBySide(const std::vector<int>& Wanted, const std::vector<int>& Depth,
                                            const std::vector<bool>& Visible);
