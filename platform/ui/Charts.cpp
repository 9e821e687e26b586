/*
 * Draws line, point, bar and shape series on a QCustomPlot and adds what the plot lacks:
 * pixel-placed extra axes, marks, stacked axis labels, a legend with check boxes, mouse zoom and
 * linked scroll bars. Setters store a value, hand it to the plot and queue a redraw; before that
 * redraw the automatic axes are fitted to the active series. Ranges live in the plot's own axes,
 * whose change signal leads to the scroll bars and the owner's handler, held back by a guard
 * counter during bulk changes. Zooms push the previous ranges on a stack, so that they can be
 * undone.
 */
#include "platform/ui/Charts.h"

#include "platform/SysUtils.h"

#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Date-time axes count in days, so a second is 1/86400 of a unit.
constexpr double OneSecond = 1.0 / 86400.0;

// A colour without a valid QColor counterpart becomes transparent, so that what is drawn with it
// disappears; an invalid QColor given to a pen would paint black.
QColor QColorOrTransparent(TColor Color)
{
    const QColor c = ColorToQColor(Color);
    return c.isValid() ? c : QColor(Qt::transparent);
}

Qt::PenStyle QtPenStyle(TPenStyle Style)
{
    switch (Style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle QtBrushStyle(TBrushStyle Style)
{
    switch (Style) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

// A vertical gradient over the element it fills; clNone as the middle colour leaves the middle out.
QBrush GradientBrush(TColor Start, TColor Middle, TColor End)
{
    // In object mode the coordinates run from 0 to 1 over the bounds of whatever is painted, so
    // the same brush spans a legend of 20 pixels and a chart of 800 from top to bottom.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, QColorOrTransparent(Start));
    if (Middle != clNone)
        g.setColorAt(0.5, QColorOrTransparent(Middle));
    g.setColorAt(1, QColorOrTransparent(End));
    return QBrush(g);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Ticks at a step no smaller than the axis' increment, with labels in the axis' number or date-time format.
class TChartTicker : public QCPAxisTicker
{
public:
    // Lower bound of the tick step in axis units, which are days when a date-time format is set. 0
    // leaves the step to the range and the room.
    double Increment = 0;
    QString LabelsFormat;
    // A text here switches both the choice of steps and the labels to date-time; LabelsFormat is
    // then ignored.
    QString DateTimeFormat;
    // Gives access to the axis' pixel length and to its OnGetLabel handler. Without it the ticker
    // falls back to the plain tick count and calls no handler.
    TChartAxis* Axis = nullptr;

protected:
    // Divides the range into as many intervals as the tick count asks and the room allows; n
    // labels bound n - 1 intervals, hence labels - 1. With a range of 11, room for 6 labels and a
    // tick count of 5, the wish is 2.2, cleaned to 2. That would need 6.5 labels, so the step is
    // doubled and cleaned to 5.
    double getTickStep(const QCPRange& Range) override
    {
        // No more ticks than the axis' length holds with their labels side by side: a narrow chart gets fewer.
        const int labels = FittingLabels(Range);
        const int count = std::max(1, std::min(tickCount(), labels - 1));
        double step;
        if (DateTimeFormat.isEmpty()) {
            // The tiny addend keeps the division from landing a rounding error above a clean step.
            // The loop below is bounded and stops at a zero step, so a range without width cannot
            // divide by zero.
            step = cleanMantissa(Range.size() / (count + 1e-10));
            // A step rounded down may bring one label more than the room holds.
            for (int i = 0; i < 8 && step > 0 && Range.size() / step + 1 > std::max(labels, 2); ++i)
                step = cleanMantissa(step * 2);
        } else {
            // Steps a clock reader expects, from one second to a day and whole days beyond.
            static const double Seconds[] = {1,   2,   5,    10,   15,   30,    60,    120,   300,
                                             600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
            // The wish in seconds per interval. One day in 5 intervals gives 17280 s, and the
            // first listed step that is not smaller is 21600 s, six hours.
            const double wanted = Range.size() * 86400.0 / count;
            step = 0;
            for (double s : Seconds) {
                if (s >= wanted) {
                    step = s / 86400.0;
                    break;
                }
            }
            // No listed step was long enough, so the wish is rounded up to whole days: 10 days in
            // 4 intervals want 2.5 days and get 3.
            if (step == 0)
                step = std::ceil(wanted / 86400.0);
        }
        // The increment has the last word, even where the room would have allowed a finer step.
        return std::max(step, Increment);
    }

    // Formats one tick by the first format that is set, then hands the text to the axis'
    // OnGetLabel. FittingLabels calls this too, to measure the ends and the middle of the range,
    // so a handler is also asked about values at which no tick stands and must not count its
    // calls.
    QString getTickLabel(double Tick, const QLocale& Locale, QChar FormatChar, int Precision) override
    {
        // In the number branch a tick within 1e-12 of zero is taken as 0, because adding up steps
        // can leave a tiny remainder there that would show as an odd or negative zero.
        QString text;
        if (!DateTimeFormat.isEmpty())
            text = FormatDateTime(DateTimeFormat, Tick);
        else if (!LabelsFormat.isEmpty())
            text = FormatFloat(LabelsFormat, std::abs(Tick) < 1e-12 ? 0.0 : Tick);
        else
            text = QCPAxisTicker::getTickLabel(Tick, Locale, FormatChar, Precision);
        if (Axis && Axis->OnGetLabel)
            Axis->OnGetLabel(Axis, Tick, text);
        return text;
    }

private:
    // How many labels the axis' length holds side by side (one after the other on a vertical axis), each as
    // long as the longest of the range's ends and middle, with a gap between them.
    int FittingLabels(const QCPRange& Range)
    {
        // Without an axis, a plot or a laid-out length there is nothing to measure; tickCount() +
        // 1 labels then give getTickStep exactly tickCount() intervals, so the room sets no limit.
        QCPAxis* axis = Axis ? Axis->Handle() : nullptr;
        if (!axis || !axis->axisRect() || !axis->parentPlot())
            return tickCount() + 1;
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        const int length = horizontal ? axis->axisRect()->width() : axis->axisRect()->height();
        if (length <= 0)
            return tickCount() + 1;
        const QFontMetrics metrics(axis->tickLabelFont());
        const QChar format = axis->numberFormat().isEmpty() ? QLatin1Char('g') : axis->numberFormat().at(0);
        int longest = 1;
        // Three samples stand for all labels of the range, which keeps the measuring cheap however
        // many ticks there will be.
        for (double at : {Range.lower, Range.center(), Range.upper}) {
            const QSize size = metrics.size(0, getTickLabel(at, axis->parentPlot()->locale(), format,
                                                            axis->numberPrecision()));
            longest = std::max(longest, horizontal ? size.width() : size.height());
        }
        const int gap = horizontal ? 12 : 4;
        // n labels need n * longest + (n - 1) * gap pixels, which solves to (length + gap) /
        // (longest + gap). With 400 pixels, labels of 48 and a gap of 12 this is 412 / 60 = 6. At
        // least two are answered, so one interval remains on a very short axis.
        return std::max(2, (length + gap) / (longest + gap));
    }
};

static int PlaceAxesSideBySide(const QList<QCPAxis*>& Axes, const std::vector<int>& Depth);

// The plotting area: extra vertical axes stand at their own pixel distance from it, and each side keeps at
// least the chart's margin.
class TChartPlotArea : public QCPAxisRect
{
public:
    // The true asks the base for its four default axes, which the chart's constructor then wraps
    // as the standard ones.
    TChartPlotArea(TChart* Chart, QCustomPlot* Plot) : QCPAxisRect(Plot, true), FChart(Chart) {}

protected:
    // Called by the layout to learn how much room a side needs outside the plotting area. It is
    // also the place where extra axes get their offsets, so a changed PositionPixels takes effect
    // at the next layout and not before.
    int calculateAutoMargin(QCP::MarginSide Side) override
    {
        // The base stacks the axes of the side one after the other; each axis' own depth is read off the
        // stacking before the extra axes are moved to their pixel positions.
        const int total = QCPAxisRect::calculateAutoMargin(Side);
        const QList<QCPAxis*> list = axes(QCPAxis::marginSideToAxisType(Side));
        // Depth is the distance from an axis' offset to the next one's, and for the outermost to
        // the total. Offsets of 0, 40 and 75 with a total of 110 give depths of 40, 35 and 35. The
        // loop must run before the offsets are changed below.
        std::vector<int> depth(static_cast<size_t>(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i)
            depth[static_cast<size_t>(i)] = (i + 1 < list.size() ? list[i + 1]->offset() : total) - list[i]->offset();
        int need = 0;
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Only vertical custom axes are moved. The sign turns round, as an offset counts
            // outwards: a position of -50 puts the axis 50 pixels outside the edge, a positive
            // position puts it inside the plotting area.
            QCPAxis* axis = list[i];
            for (int k = 0; k < FChart->CustomAxisCount(); ++k) {
                TChartAxis* custom = FChart->CustomAxis(k);
                if (custom->Handle() == axis && !custom->Horizontal())
                    axis->setOffset(-custom->PositionPixels());
            }
            if (axis->visible())
                need = std::max(need, axis->offset() + depth[static_cast<size_t>(i)]);
        }
        // Axes that would now cover each other are pushed apart, which can need more room than the
        // positions asked for; the larger of the two needs counts.
        need = std::max(need, PlaceAxesSideBySide(list, depth));
        int margin = 0;
        // The chart's margin is a minimum: the axes may take more, never less.
        switch (Side) {
        case QCP::msLeft: margin = FChart->MarginLeft(); break;
        case QCP::msTop: margin = FChart->MarginTop(); break;
        case QCP::msRight: margin = FChart->MarginRight(); break;
        default: margin = FChart->MarginBottom(); break;
        }
        return std::max(need, margin);
    }

private:
    TChart* FChart;
};

// A legend entry with a check box in front that shows, and switches, the series' Active state.
class TChartLegendItem : public QCPPlottableLegendItem
{
public:
    // The base is bound to the series' plottable, from which it draws icon and name; the series
    // itself is kept for its Active state and its chart.
    TChartLegendItem(QCPLegend* Legend, TChartSeries* Series)
        : QCPPlottableLegendItem(Legend, Series->Handle()), FSeries(Series)
    {
    }

    TChartSeries* Series() const { return FSeries; }
    bool HasBox() const { return FSeries->Chart()->LegendCheckBoxes(); }
    // The box in plot pixels, derived from the item's current rectangle and so meaningful only
    // after a layout. Its side is the icon height less 2, held between 8 and 12: an icon of 18
    // gives 12, one of 9 gives 8. Empty when the chart shows no boxes, so that no click can hit
    // it.
    QRect BoxRect() const
    {
        if (!HasBox())
            return QRect();
        const int side = std::min(12, std::max(8, mParentLegend->iconSize().height() - 2));
        return QRect(mRect.left(), mRect.center().y() - side / 2, side, side);
    }

protected:
    static constexpr int BoxGap = 4;

    void draw(QCPPainter* Painter) override
    {
        if (!HasBox()) {
            QCPPlottableLegendItem::draw(Painter);
            return;
        }
        const QRect box = BoxRect();
        Painter->setPen(QPen(Qt::black, 1));
        Painter->setBrush(Qt::white);
        // drawRect outlines one pixel beyond the width and height it is given, hence the 1 taken
        // off each.
        Painter->drawRect(box.adjusted(0, 0, -1, -1));
        if (FSeries->Active()) {
            Painter->setPen(QPen(Qt::black, 2));
            Painter->drawPolyline(
                QPolygonF({QPointF(box.left() + box.width() * 0.2, box.top() + box.height() * 0.5),
                           QPointF(box.left() + box.width() * 0.42, box.top() + box.height() * 0.75),
                           QPointF(box.left() + box.width() * 0.8, box.top() + box.height() * 0.25)}));
        }
        // The base draws into mRect, so the rectangle is narrowed for the length of that call to
        // shift icon and name past the box. It must be put back: BoxRect and the layout work from
        // the full rectangle.
        const QRect saved = mRect;
        mRect.setLeft(mRect.left() + box.width() + BoxGap);
        QCPPlottableLegendItem::draw(Painter);
        mRect = saved;
    }

    QSize minimumOuterSizeHint() const override
    {
        // Reserves the widest possible box, 12 pixels, even when a smaller one is drawn. FitLegend
        // computes its columns from this width, so it must cover whatever draw adds.
        QSize size = QCPPlottableLegendItem::minimumOuterSizeHint();
        if (HasBox())
            size.rwidth() += 12 + BoxGap;
        return size;
    }

private:
    TChartSeries* FSeries;
};

// The marks of the series that show them: the point's label (or value) in a small rounded box above it, or
// below it where the plotting area has no room above. A box stays inside the plotting area, so that it covers
// neither the title nor the labels of the axes around it, and keeps clear of the boxes placed before it.
class TChartMarksLayer : public QCPLayerable
{
public:
    // Placed on the layer named "marks", which must exist in the plot before this object is
    // created.
    TChartMarksLayer(TChart* Chart, QCustomPlot* Plot) : QCPLayerable(Plot, QStringLiteral("marks")), FChart(Chart) {}

    // Pixels between a point and its box.
    static constexpr int Gap = 12;

protected:
    // A chart with marks on a million points would only be a grey smear; past this many marks in view the
    // rest are left out.
    static constexpr int MaxMarks = 2000;

    void applyDefaultAntialiasingHint(QCPPainter* Painter) const override { Painter->setAntialiasing(true); }

    // Where a box of this size goes for a point: above, or below it, or further away on either side, the
    // first place inside the area that covers no box placed before; failing that above, held inside.
    static QRect Place(const QPointF& At, QSize Size, const QRect& Area, const std::vector<TChartMarkPlace>& Placed)
    {
        // Works out the left edge first: centred on the point, then pulled in from the right, then
        // from the left. The order matters for a box wider than the area, which ends up starting
        // at the left edge.
        QRect box(QPoint(0, 0), Size);
        int left = int(std::lround(At.x())) - Size.width() / 2;
        left = std::min(left, Area.right() - Size.width());
        left = std::max(left, Area.left());
        const int y = int(std::lround(At.y()));
        // A place is free when it lies wholly inside the area and keeps two pixels away from the
        // boxes already placed.
        const auto free = [&](const QRect& Candidate) {
            if (!Area.contains(Candidate))
                return false;
            const QRect wide = Candidate.adjusted(-2, -2, 2, 2);
            return std::none_of(Placed.begin(), Placed.end(),
                                [&](const TChartMarkPlace& Other) { return Other.Box.intersects(wide); });
        };
        // Tries eight distances, above before below at each. For a box 16 high and a point at y =
        // 100 the tops tried are 72, 112, 52, 132 and so on, each round 20 pixels further out.
        const int step = Size.height() + 4;
        for (int k = 0; k < 8; ++k) {
            box.moveTo(left, y - Gap - Size.height() - k * step);
            if (free(box))
                return box;
            box.moveTo(left, y + Gap + k * step);
            if (free(box))
                return box;
        }
        // Nothing was free, so an overlap is accepted, but not leaving the area. The bottom is
        // corrected last and therefore wins for a box taller than the area.
        box.moveTo(left, y - Gap - Size.height());
        if (box.top() < Area.top())
            box.moveTop(Area.top());
        if (box.bottom() > Area.bottom())
            box.moveBottom(Area.bottom());
        return box;
    }

    void draw(QCPPainter* Painter) override
    {
        // The list belongs to the chart and is rebuilt at each draw, so after a draw it tells
        // which box stands for which point. It also feeds Place, which is why a box is added as
        // soon as it is drawn.
        std::vector<TChartMarkPlace>& placed = FChart->FMarkPlaces;
        placed.clear();
        const QRect area = FChart->PlotArea();
        // Must be the font MarkBoxSize measures with, or the texts would not fit their boxes.
        Painter->setFont(FChart->Plot()->font());
        // Series are served in chart order and points in the order they were added; earlier ones
        // get the better places, and the limit on marks is shared by all series.
        for (int s = 0; s < FChart->SeriesCount(); ++s) {
            TChartSeries* series = FChart->Series(s);
            if (!series->MarksVisible() || !series->Active())
                continue;
            TChartAxis* h = series->HorizontalAxis();
            TChartAxis* v = series->VerticalAxis();
            const double xmin = std::min(h->Minimum(), h->Maximum()), xmax = std::max(h->Minimum(), h->Maximum());
            const double ymin = std::min(v->Minimum(), v->Maximum()), ymax = std::max(v->Minimum(), v->Maximum());
            for (int i = 0; i < series->Count() && int(placed.size()) < MaxMarks; ++i) {
                const double x = series->XValue(i);
                if (series->IsNull(i) || x < xmin || x > xmax)
                    continue;
                // A point outside the vertical range is not in the picture, and neither is its mark.
                const double yv = series->YValue(i);
                if (yv < ymin || yv > ymax)
                    continue;
                // "\r" breaks a mark's line as it does in the labels the windows write.
                const QString text = series->MarkText(i).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                if (text.trimmed().isEmpty())
                    continue;
                const QPointF at(h->ValueToPixel(x), v->ValueToPixel(yv));
                const QRect box = Place(at, FChart->MarkBoxSize(text), area, placed);
                // The line runs from the point to the nearest spot of the box's facing edge: the
                // bottom for a box above the point, the top for one below it. Clamping x keeps the
                // line's end on a box that was pushed sideways.
                const double lineX = std::clamp(at.x(), double(box.left()), double(box.right()));
                const double lineY = box.center().y() < at.y() ? box.bottom() : box.top();
                Painter->setPen(QPen(Qt::black, 1));
                Painter->drawLine(at, QPointF(lineX, lineY));
                Painter->setBrush(QColor(255, 255, 225));
                Painter->drawRoundedRect(box, 3, 3);
                Painter->drawText(box, Qt::AlignCenter, text);
                placed.push_back({s, i, box});
            }
        }
    }

private:
    TChart* FChart;
};

// The custom labels of the horizontal axes, laid out in rows so that none covers another (ChartStackLabels)
// and kept within the chart's width. The axis reserves the room of its rows as padding; when that room
// changes the chart is drawn once more with the new room.
class TChartAxisLabelsLayer : public QCPLayerable
{
public:
    // Sits on the "axislabels" layer, the topmost of the chart's own, so lines, bars and marks
    // cannot cover the labels.
    TChartAxisLabelsLayer(TChart* Chart, QCustomPlot* Plot)
        : QCPLayerable(Plot, QStringLiteral("axislabels")), FChart(Chart)
    {
    }

    static constexpr int LabelGap = 4;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* Painter) const override { Painter->setAntialiasing(true); }

    void draw(QCPPainter* Painter) override
    {
        // Set when the room of some axis changed; one redraw is then asked for after the loop,
        // however many axes are affected.
        bool again = false;
        for (int a = 0; a < FChart->CustomAxisCount(); ++a) {
            TChartAxis* axis = FChart->CustomAxis(a);
            // One rectangle for each custom label, by the same index; those of labels outside the
            // range or on a hidden axis stay empty.
            axis->FCustomLabelRects.assign(axis->FCustomLabels.size(), QRect());
            if (!axis->OwnCustomLabels())
                continue;
            QCPAxis* handle = axis->Handle();
            // The bold setting goes into the font before measuring, as the same font draws the
            // texts below.
            QFont font = handle->tickLabelFont();
            font.setBold(axis->LabelsBold());
            const QFontMetrics metrics(font);
            const double lo = std::min(axis->Minimum(), axis->Maximum());
            const double hi = std::max(axis->Minimum(), axis->Maximum());
            // Three lists run in step, one entry for each label in view; which leads back from
            // such an entry to the label's index in FCustomLabels.
            std::vector<std::pair<int, QSize>> boxes;
            std::vector<size_t> which;
            std::vector<QString> texts;
            for (size_t i = 0; i < axis->FCustomLabels.size(); ++i) {
                const auto& [value, raw] = axis->FCustomLabels[i];
                // Written as a negated test so that a NaN value is left out as well.
                if (!(value >= lo && value <= hi))
                    continue;
                const QString text = QString(raw).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                // The large rectangle keeps long texts from being cut or wrapped while measuring;
                // only their own line breaks count. Four pixels are added to the width as slack.
                const QRect bound = metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignHCenter, text);
                boxes.emplace_back(int(std::lround(axis->ValueToPixel(value))), bound.size() + QSize(4, 0));
                which.push_back(i);
                texts.push_back(text);
            }
            int depth = 0;
            // The limits are those of the whole chart, not of the plotting area, so a label at the
            // end of the axis may reach over the margin but not out of the picture.
            const std::vector<QRect> rects =
                ChartStackLabels(boxes, 0, FChart->Plot()->width() - 1, LabelGap, depth);
            const bool visible = axis->Visible() && handle->visible();
            if (!visible)
                depth = 0;
            // The padding changes the plotting area's height and not, as a rule, the x positions,
            // so the next draw finds the same depth and asks for no further one. A hidden axis has
            // depth 0 and gives its rows back.
            if (depth != axis->FCustomLabelsDepth) {
                axis->FCustomLabelsDepth = depth;
                handle->setPadding(depth + 2);
                again = true;
            }
            if (!visible)
                continue;
            const QRect area = FChart->PlotArea();
            const int start = handle->tickLengthOut() + 2;
            const bool top = handle->axisType() == QCPAxis::atTop;
            // The labels start beyond the outward ticks and two pixels more. With a base of 302 on
            // a bottom axis, rows at 0 and 18 are drawn at 302 and 320; on a top axis with a base
            // of 48 and labels 14 high they go upwards, to 34 and 16.
            const int base = top ? area.top() - handle->offset() - start : area.bottom() + handle->offset() + start;
            Painter->setFont(font);
            Painter->setPen(QColorOrTransparent(axis->LabelsColor()));
            for (size_t k = 0; k < rects.size(); ++k) {
                QRect r = rects[k];
                r.moveTop(top ? base - r.top() - r.height() : base + r.top());
                Painter->drawText(r, Qt::AlignHCenter | Qt::AlignTop, texts[k]);
                axis->FCustomLabelRects[which[k]] = r;
            }
        }
        // Queued, because a plot in the middle of drawing does not start another draw.
        if (again)
            FChart->Plot()->replot(QCustomPlot::rpQueuedReplot);
    }

private:
    TChart* FChart;
};

// The graph of the line and point kinds. A line's pointers cost a symbol each, and on a long trend they merge
// into one band along the line that hides it: while the points in view stand closer together than the pointer
// size, the line is drawn without them.
class TChartGraph : public QCPGraph
{
public:
    // Created by TChartSeries for the kinds that are neither bar nor shape; the plot owns it from
    // then on.
    TChartGraph(QCPAxis* Key, QCPAxis* Value) : QCPGraph(Key, Value) {}

    // Pixels; 0 keeps the pointers at any density.
    double MinPointerSpacing = 0;
    // Source of the point colours and of the points in the order they were added. It is set right
    // after construction; while null, no point has a colour of its own.
    TChartSeries* Series = nullptr;

    // Direct access to the points, sorted by key. As long as keys came in rising order this is
    // also the series' order, and TChartSeries then reads its values from here instead of keeping
    // copies.
    const QCPGraphDataContainer& Points() const { return *mDataContainer; }

protected:
    void draw(QCPPainter* Painter) override
    {
        // Pointers are kept where they are all there is to see (no line), or where they stand far
        // enough apart. Without a scatter style the base draws the line alone, and the coloured
        // pass returns at once.
        if (mScatterStyle.isNone() || mLineStyle == lsNone || PointersApart()) {
            QCPGraph::draw(Painter);
            DrawOwnColouredPointers(Painter);
            return;
        }
        const QCPScatterStyle pointers = mScatterStyle; // the legend still shows them
        // Emptied only while the base draws. Points with their own colour get no pointer here
        // either, as they would crowd the line just as much.
        mScatterStyle = QCPScatterStyle();
        QCPGraph::draw(Painter);
        mScatterStyle = pointers;
    }

private:
    // Points with a colour of their own get their pointer again in that colour, over the series' one.
    void DrawOwnColouredPointers(QCPPainter* Painter)
    {
        if (!Series || Series->FPointColors.empty() || mScatterStyle.isNone())
            return;
        const QCPAxis* key = mKeyAxis.data();
        const QCPAxis* value = mValueAxis.data();
        if (!key || !value)
            return;
        applyScattersAntialiasingHint(Painter);
        // The colour list may be shorter than the series, since it grows only to the highest index
        // coloured. A clNone entry means the series' colour, which the base has already drawn.
        for (size_t i = 0; i < Series->FPointColors.size() && int(i) < Series->Count(); ++i) {
            const TColor colour = Series->FPointColors[i];
            if (colour == clNone || Series->IsNull(int(i)))
                continue;
            const double x = Series->XValue(int(i)), y = Series->YValue(int(i));
            // Points out of view are skipped here, as this pass has none of the base's own
            // clipping to the visible keys.
            if (!key->range().contains(x) || !value->range().contains(y))
                continue;
            QCPScatterStyle style = mScatterStyle;
            style.setPen(QPen(ColorToQColor(colour), 1));
            style.setBrush(ColorToQColor(colour));
            style.applyTo(Painter, mPen);
            style.drawShape(Painter, coordsToPixels(x, y));
        }
    }

    bool PointersApart() const
    {
        // Compares the average distance of the points in view with the limit. 101 points across
        // 400 pixels stand 4 apart and keep pointers at a limit of 4; 201 points stand 2 apart and
        // lose them. Fewer than two points in view are apart by definition.
        const QCPAxis* key = mKeyAxis.data();
        if (!key || MinPointerSpacing <= 0)
            return true;
        const QCPRange range = key->range();
        // Keys are sorted: two binary searches count the points in view.
        const qsizetype inView =
            mDataContainer->findEnd(range.upper, false) - mDataContainer->findBegin(range.lower, false);
        if (inView < 2)
            return true;
        // The absolute value covers an inverted axis, whose upper end has the smaller pixel.
        const double pixels = std::abs(key->coordToPixel(range.upper) - key->coordToPixel(range.lower));
        return pixels / static_cast<double>(inView - 1) >= MinPointerSpacing;
    }
};

// Bars whose points may carry a colour of their own: drawn over the series' bars.
class TChartBars : public QCPBars
{
public:
    // Keeps the series because point colours and unsorted values live there, not in the bar data.
    TChartBars(QCPAxis* Key, QCPAxis* Value, TChartSeries* Series) : QCPBars(Key, Value), FSeries(Series) {}

protected:
    void draw(QCPPainter* Painter) override
    {
        QCPBars::draw(Painter);
        if (FSeries->FPointColors.empty())
            return;
        applyDefaultAntialiasingHint(Painter);
        // Reads FX and FY directly: a series without a graph keeps its own copy of the points, and
        // colour i belongs to the i-th point added. The container of QCPBars is sorted by key and
        // has no nulls, so its indexes would not match.
        for (size_t i = 0; i < FSeries->FPointColors.size() && i < FSeries->FX.size(); ++i) {
            const TColor color = FSeries->FPointColors[i];
            if (color == clNone || std::isnan(FSeries->FY[i]))
                continue;
            Painter->setPen(QPen(ColorToQColor(color), 1));
            Painter->setBrush(ColorToQColor(color));
            // The base's own rectangle for the bar is used, so the coloured one covers it exactly.
            Painter->drawPolygon(getBarRect(FSeries->FX[i], FSeries->FY[i]));
        }
    }

private:
    TChartSeries* FSeries;
};

// The rubber band of a mouse zoom, in the chart's zoom pen colour.
class TChartZoomBand : public QWidget
{
public:
    explicit TChartZoomBand(QWidget* Parent) : QWidget(Parent)
    {
        // The band lies under the cursor while dragging; were it to take mouse events, the plot
        // would miss the moves and the release that end the zoom.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    QColor Color = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Color, 1, Qt::DashLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// =========================================================================================================
TChartAxis::TChartAxis(TChart* Chart, QCPAxis* Axis, TChartAxisKind Kind, bool Horizontal, bool OtherSide)
    : FChart(Chart), FAxis(Axis), FKind(Kind), FHorizontal(Horizontal), FOtherSide(OtherSide)
{
    // The chart is the receiver, which lets its destructor and DeleteCustomAxis cut the connection
    // by naming the chart. The two calls below already queue a redraw, so the chart must have its
    // plot before it creates an axis.
    QObject::connect(FAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), Chart,
                     [Chart] { Chart->RangeChanged(); });
    ApplyTicker();
    ApplyLook();
}

// Position among the custom axes; -1 for the four standard ones.
int TChartAxis::Index() const
{
    for (int i = 0; i < FChart->CustomAxisCount(); ++i)
        if (FChart->CustomAxis(i) == this)
            return i;
    return -1;
}

// Writes the stored look to the plot's axis in one go, so that setters need only store and call
// it. The title passes through the chart's ShownTitle here, which is why a new title function
// takes effect by calling this again.
void TChartAxis::ApplyLook()
{
    FAxis->setVisible(FVisible);
    FAxis->setLabel(FTitleVisible ? FChart->ShownTitle(FTitle) : QString());
    QFont title = FAxis->labelFont();
    title.setBold(FTitleBold);
    FAxis->setLabelFont(title);
    FAxis->setLabelColor(QColorOrTransparent(FTitleColor));
    const QColor line = QColorOrTransparent(FAxisColor);
    FAxis->setBasePen(QPen(line, 1));
    FAxis->setTickPen(QPen(line, 1));
    FAxis->setSubTickPen(QPen(line, 1));
    FAxis->setTickLabelColor(QColorOrTransparent(FLabelsColor));
    QFont labels = FAxis->tickLabelFont();
    labels.setBold(FLabelsBold);
    FAxis->setTickLabelFont(labels);
    FChart->Invalidate();
}

// The first custom label replaces the stepped ticks by ticks at the labelled values alone. The
// ticker is built anew at each call.
void TChartAxis::AddCustomLabel(double Value, const QString& Text)
{
    FCustomLabels.emplace_back(Value, Text);
    ApplyTicker();
    FChart->Invalidate();
}

// Goes back to stepped ticks with the increment and formats stored meanwhile.
void TChartAxis::ClearCustomLabels()
{
    if (FCustomLabels.empty())
        return;
    FCustomLabels.clear();
    ApplyTicker();
    FChart->Invalidate();
}

TColor TChartAxis::GridColor() const
{
    return QColorToColor(FAxis->grid()->pen().color());
}

void TChartAxis::ApplyTicker()
{
    // A horizontal axis' custom labels are the chart's to lay out (TChartAxisLabelsLayer); the ticker only
    // places the grid lines at their values.
    const bool own = OwnCustomLabels();
    // The plot's own labels are switched off for labels the chart lays out, or they would be drawn
    // twice.
    FAxis->setTickLabels(!own);
    // The reserved rows are given back when the axis stops using them; the labels layer skips such
    // an axis and would leave the gap standing.
    if (!own && FCustomLabelsDepth != 0) {
        FCustomLabelsDepth = 0;
        FAxis->setPadding(0);
    }
    // While custom labels exist, increment, formats and tick origin are stored but have no effect.
    // An axis that draws its own labels gets empty texts, so the ticker marks the places and
    // writes nothing.
    if (!FCustomLabels.empty()) {
        auto labels = QSharedPointer<QCPAxisTickerText>::create();
        for (const auto& label : FCustomLabels)
            labels->addTick(label.first,
                            own ? QString() : QString(label.second).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        FAxis->setTicker(labels);
        FChart->Invalidate();
        return;
    }
    // A fresh ticker takes over the current settings, so a change of any of them has to come
    // through here. The shared pointer frees the ticker it replaces.
    auto ticker = QSharedPointer<TChartTicker>::create();
    ticker->Increment = FIncrement;
    ticker->LabelsFormat = FLabelsFormat;
    ticker->DateTimeFormat = FDateTimeFormat;
    ticker->Axis = this;
    ticker->setTickOrigin(FTickOrigin);
    FAxis->setTicker(ticker);
    FChart->Invalidate();
}

// The plot works these out while drawing, so they belong to the last draw and not to settings
// changed since.
QStringList TChartAxis::TickLabels() const
{
    QStringList labels;
    for (const QString& label : FAxis->tickVectorLabels())
        labels << label;
    return labels;
}

std::vector<double> TChartAxis::TickValues() const
{
    const QVector<double> ticks = FAxis->tickVector();
    return std::vector<double>(ticks.begin(), ticks.end());
}

// This setter and those after it return early on an equal value, which spares a redraw when a
// window sets its whole state again. Otherwise they store the value and let ApplyLook carry it
// over.
void TChartAxis::SetTitle(const QString& Value)
{
    if (FTitle == Value)
        return;
    FTitle = Value;
    ApplyLook();
}

void TChartAxis::SetTitleVisible(bool Value)
{
    if (FTitleVisible == Value)
        return;
    FTitleVisible = Value;
    ApplyLook();
}

void TChartAxis::SetTitleBold(bool Value)
{
    if (FTitleBold == Value)
        return;
    FTitleBold = Value;
    ApplyLook();
}

void TChartAxis::SetTitleColor(TColor Value)
{
    if (FTitleColor == Value)
        return;
    FTitleColor = Value;
    ApplyLook();
}

void TChartAxis::SetAxisColor(TColor Value)
{
    if (FAxisColor == Value)
        return;
    FAxisColor = Value;
    ApplyLook();
}

void TChartAxis::SetLabelsColor(TColor Value)
{
    if (FLabelsColor == Value)
        return;
    FLabelsColor = Value;
    ApplyLook();
}

void TChartAxis::SetLabelsBold(bool Value)
{
    if (FLabelsBold == Value)
        return;
    FLabelsBold = Value;
    ApplyLook();
}

void TChartAxis::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    FVisible = Value;
    ApplyLook();
}

bool TChartAxis::GridVisible() const
{
    return FAxis->grid()->visible();
}

// The grid's visibility is kept by the plot's grid object alone, with no copy here that could
// differ.
void TChartAxis::SetGridVisible(bool Value)
{
    FAxis->grid()->setVisible(Value);
    FChart->Invalidate();
}

void TChartAxis::SetGridPen(TColor Color, int Width, TPenStyle Style)
{
    FAxis->grid()->setPen(QPen(QColorOrTransparent(Color), Width, QtPenStyle(Style)));
    FChart->Invalidate();
}

// Both ends are read from the plot's axis, so they are right after zooming, scrolling and
// automatic fitting alike.
double TChartAxis::Minimum() const
{
    return FAxis->range().lower;
}

double TChartAxis::Maximum() const
{
    return FAxis->range().upper;
}

// QCPAxis keeps its range ordered; an end set past the other one is refused, as a range without width has
// nothing to show.
void TChartAxis::SetMinimum(double Value)
{
    // Each end is checked against the current other one, so the order of two calls matters. Going
    // from 0..10 to 20..30, a minimum of 20 set first is refused because 10 is still the maximum;
    // set the maximum first, or use SetMinMax. The automatic flags are left alone, so an automatic
    // end is fitted again at the next draw.
    if (std::isfinite(Value) && Value < Maximum())
        FAxis->setRangeLower(Value);
}

void TChartAxis::SetMaximum(double Value)
{
    if (std::isfinite(Value) && Value > Minimum())
        FAxis->setRangeUpper(Value);
}

// Sets both ends at once and makes the axis manual, or the next draw would fit it to the data
// again. The flags are cleared even for a pair that is then refused for being empty, reversed or
// not finite.
void TChartAxis::SetMinMax(double Min, double Max)
{
    FAutomatic = FAutomaticMinimum = FAutomaticMaximum = false;
    if (std::isfinite(Min) && std::isfinite(Max) && Min < Max)
        FAxis->setRange(Min, Max);
}

bool TChartAxis::Inverted() const
{
    return FAxis->rangeReversed();
}

void TChartAxis::SetInverted(bool Value)
{
    FAxis->setRangeReversed(Value);
    FChart->Invalidate();
}

void TChartAxis::SetIncrement(double Value)
{
    // The negated comparison turns away negative values and NaN together.
    if (FIncrement == Value || !(Value >= 0))
        return;
    FIncrement = Value;
    ApplyTicker();
}

void TChartAxis::SetLabelsFormat(const QString& Value)
{
    if (FLabelsFormat == Value)
        return;
    FLabelsFormat = Value;
    ApplyTicker();
}

void TChartAxis::SetDateTimeFormat(const QString& Value)
{
    if (FDateTimeFormat == Value)
        return;
    FDateTimeFormat = Value;
    ApplyTicker();
}

// Stepped ticks stand at the origin plus whole steps: an origin of 0.5 and a step of 2 give 0.5,
// 2.5, 4.5. Values that are not finite are ignored.
void TChartAxis::SetTickOrigin(double Value)
{
    if (FTickOrigin == Value || !std::isfinite(Value))
        return;
    FTickOrigin = Value;
    ApplyTicker();
}

// Only stored here; the plotting area reads it at the next layout, and only for vertical custom
// axes.
void TChartAxis::SetPositionPixels(int Value)
{
    if (FPositionPixels == Value)
        return;
    FPositionPixels = Value;
    FChart->Invalidate();
}

// Shifts both ends by the same amount and keeps the width. The axis becomes manual, as automatic
// fitting would undo the shift at the next draw.
void TChartAxis::Scroll(double Delta)
{
    FAutomatic = FAutomaticMinimum = FAutomaticMaximum = false;
    FAxis->moveRange(Delta);
}

// Adds the fraction of the width on both sides: 0..100 with 0.1 becomes -10..110. A negative
// fraction shrinks the range; at -0.5 or below nothing would be left of it, and SetMinMax keeps
// the old range.
void TChartAxis::GrowRange(double Fraction)
{
    const double width = Maximum() - Minimum();
    const double min = Minimum() - width * Fraction, max = Maximum() + width * Fraction;
    SetMinMax(min, max);
}

// The pixel is an x of the plot for a horizontal axis and a y for a vertical one. The answer rests
// on the last layout and the current range, so convert before changing the range.
double TChartAxis::PixelToValue(double Pixel) const
{
    return FAxis->pixelToCoord(Pixel);
}

double TChartAxis::ValueToPixel(double Value) const
{
    return FAxis->coordToPixel(Value);
}

// =========================================================================================================
TChartSeries::TChartSeries(TChart* Chart, TChartSeriesKind Kind)
    : FChart(Chart), FKind(Kind), FHorzAxis(Chart->BottomAxis()), FVertAxis(Chart->LeftAxis())
{
    // A series starts on the bottom and left axes, so these must exist first. The plottable
    // created below registers itself with the plot, which owns it; the series only points to it.
    QCPAxis* key = FHorzAxis->Handle();
    QCPAxis* value = FVertAxis->Handle();
    switch (Kind) {
    case cskBar: {
        auto* bars = new TChartBars(key, value, this);
        // The width is a share of the plotting area, so bars keep their size on screen at any
        // zoom: 0.01 of 1000 pixels is 10.
        bars->setWidthType(QCPBars::wtAxisRectRatio);
        bars->setWidth(0.01);
        FPlottable = bars;
        break;
    }
    case cskShape: FPlottable = new QCPCurve(key, value); break;
    default:
        // The graph kinds keep their points in the graph alone, which spares a second copy of a
        // long trend. KeepOwnPoints ends this when the order of the keys requires it.
        FGraph = new TChartGraph(key, value);
        FGraph->Series = this;
        FPlottable = FGraph;
        FOwnPoints = false;
        break;
    }
    FPointerVisible = Kind == cskLine || Kind == cskPoint;
    if (Kind == cskPoint)
        FPointerStyle = cpsDownTriangle;
    if (Kind == cskBar || Kind == cskShape)
        FBrushColor = FColor;
    FPlottable->setAntialiased(false);
    ApplyLook();
}

TChartSeries::~TChartSeries()
{
    // Removing the plottable also deletes it, so the plot must still exist when a series dies. The
    // chart's destructor clears its series for that reason.
    if (FPlottable)
        FChart->Plot()->removePlottable(FPlottable);
}

// Kept in the series for every kind, as AdjustAutoRanges reads it from here; only bars pass it on
// to the plot.
void TChartSeries::SetBarsOrigin(double Value)
{
    FBarsOrigin = Value;
    if (auto* bars = qobject_cast<QCPBars*>(FPlottable))
        bars->setBaseValue(Value);
    FChart->Invalidate();
}

// clNone stands for a point without a colour of its own, and is also the answer for an index
// beyond the list or below zero.
TColor TChartSeries::PointColor(int Index) const
{
    if (Index < 0 || static_cast<size_t>(Index) >= FPointColors.size())
        return clNone;
    return FPointColors[static_cast<size_t>(Index)];
}

void TChartSeries::SetPointColor(int Index, TColor Color)
{
    if (Index < 0 || Index >= Count())
        return;
    // The list grows only as far as needed: colouring point 5 first makes six entries, with 0 to 4
    // at clNone. An empty list lets the drawing code skip the colour pass.
    if (FPointColors.size() <= static_cast<size_t>(Index))
        FPointColors.resize(static_cast<size_t>(Index) + 1, clNone);
    FPointColors[static_cast<size_t>(Index)] = Color;
    FChart->Invalidate();
}

// The layer the plottable stands on is the only record of this setting.
bool TChartSeries::DrawnOverMarks() const
{
    return FPlottable->layer() && FPlottable->layer()->name() == QLatin1String("overmarks");
}

void TChartSeries::SetDrawnOverMarks(bool Value)
{
    if (DrawnOverMarks() == Value)
        return;
    FPlottable->setLayer(Value ? QStringLiteral("overmarks") : QStringLiteral("main"));
    FChart->Invalidate();
}

int TChartSeries::Index() const
{
    return FChart->IndexOfSeries(this);
}

// Turns the stored settings into pens, brushes and pointer shapes for whichever plottable the kind
// uses. Setters of the look end here.
void TChartSeries::ApplyLook()
{
    const QColor color = QColorOrTransparent(FColor);
    const QPen pen(color, FPenWidth, QtPenStyle(FPenStyle));
    // Bars are filled with the series' colour, other kinds with the brush colour. Transparency is
    // a percentage that scales the colour's own alpha, so 25 leaves three quarters of it.
    QColor fill = QColorOrTransparent(FKind == cskBar ? FColor : FBrushColor);
    fill.setAlphaF(fill.alphaF() * (100 - std::clamp(FTransparency, 0, 100)) / 100.0);
    const QBrush brush(fill, QtBrushStyle(FBrushStyle));
    if (TChartGraph* graph = FGraph) {
        graph->setPen(pen);
        // Points have no line at all; stairs hold each value until the next key and then jump.
        QCPGraph::LineStyle line = QCPGraph::lsLine;
        if (FKind == cskPoint)
            line = QCPGraph::lsNone;
        else if (FStairs)
            line = QCPGraph::lsStepLeft;
        graph->setLineStyle(line);
        QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone;
        // Fast lines never get pointers, whatever the setting says.
        if (FPointerVisible && FKind != cskFastLine) {
            switch (FPointerStyle) {
            case cpsDownTriangle: shape = QCPScatterStyle::ssTriangleInverted; break;
            case cpsCircle: shape = QCPScatterStyle::ssCircle; break;
            case cpsRectangle: shape = QCPScatterStyle::ssSquare; break;
            default: shape = QCPScatterStyle::ssDiamond; break;
            }
        }
        // The pointer size counts from the centre, so the symbol is twice as wide. With a size of
        // 4 it spans 8 pixels, and the limit below drops the pointers once the points stand less
        // than 4 apart, when neighbours overlap by more than half.
        graph->setScatterStyle(QCPScatterStyle(shape, QPen(color, 1), QBrush(color), FPointerSize * 2));
        graph->MinPointerSpacing = FPointerSize;
    } else if (auto* bars = qobject_cast<QCPBars*>(FPlottable)) {
        bars->setPen(QPen(color, 1));
        bars->setBrush(brush);
    } else if (auto* curve = qobject_cast<QCPCurve*>(FPlottable)) {
        curve->setPen(pen);
        curve->setBrush(brush);
    }
    FChart->Invalidate();
}

void TChartSeries::SetTitle(const QString& Value)
{
    if (FTitle == Value)
        return;
    // The title is stored as given, and only the name shown in the legend goes through ShownTitle,
    // so it can be worked out again later.
    FTitle = Value;
    FPlottable->setName(FChart->ShownTitle(Value));
    // The legend's entry is as wide as the new title now: the columns and the chart's least width follow it.
    FChart->FitLegend();
    FChart->Invalidate();
}

// The plottable's visibility is the state itself. An inactive series is also left out of marks and
// automatic ranges.
bool TChartSeries::Active() const
{
    return FPlottable->visible();
}

void TChartSeries::SetActive(bool Value)
{
    if (Active() == Value)
        return;
    FPlottable->setVisible(Value);
    FChart->Invalidate();
}

void TChartSeries::SetShowInLegend(bool Value)
{
    if (FShowInLegend == Value)
        return;
    FShowInLegend = Value;
    FChart->SeriesLegendChanged(this);
}

// Makes setters that ignore an equal value, store a new one and reapply the look. Settings that
// need a range check are written out by hand after the list.
#define SERIES_SETTER(Name, Field, Type)                                                                               \
    void TChartSeries::Set##Name(Type Value)                                                                           \
    {                                                                                                                  \
        if (Field == Value)                                                                                            \
            return;                                                                                                    \
        Field = Value;                                                                                                 \
        ApplyLook();                                                                                                   \
    }
SERIES_SETTER(Color, FColor, TColor)
SERIES_SETTER(PenStyle, FPenStyle, TPenStyle)
SERIES_SETTER(PointerVisible, FPointerVisible, bool)
SERIES_SETTER(PointerStyle, FPointerStyle, TChartPointerStyle)
SERIES_SETTER(Stairs, FStairs, bool)
SERIES_SETTER(BrushColor, FBrushColor, TColor)
SERIES_SETTER(BrushStyle, FBrushStyle, TBrushStyle)
#undef SERIES_SETTER

void TChartSeries::SetPenWidth(int Value)
{
    // Limited before the comparison, so that -3 on a width of 0 counts as no change. A width of 0
    // is Qt's thinnest line, one pixel.
    Value = std::max(0, Value);
    if (FPenWidth == Value)
        return;
    FPenWidth = Value;
    ApplyLook();
}

void TChartSeries::SetPointerSize(int Value)
{
    Value = std::max(1, Value);
    if (FPointerSize == Value)
        return;
    FPointerSize = Value;
    ApplyLook();
}

void TChartSeries::SetTransparency(int Value)
{
    Value = std::clamp(Value, 0, 100);
    if (FTransparency == Value)
        return;
    FTransparency = Value;
    ApplyLook();
}

void TChartSeries::SetMarksVisible(bool Value)
{
    if (FMarksVisible == Value)
        return;
    FMarksVisible = Value;
    FChart->Invalidate();
}

// Moves the series to another pair of axes of the same chart. A missing axis, one of another chart
// or one of the wrong direction is refused with false, and neither axis changes.
bool TChartSeries::SetAxes(TChartAxis* Horizontal, TChartAxis* Vertical)
{
    if (!Horizontal || !Vertical || Horizontal->Chart() != FChart || Vertical->Chart() != FChart
        || !Horizontal->Horizontal() || Vertical->Horizontal())
        return false;
    FHorzAxis = Horizontal;
    FVertAxis = Vertical;
    FPlottable->setKeyAxis(Horizontal->Handle());
    FPlottable->setValueAxis(Vertical->Handle());
    FChart->Invalidate();
    return true;
}

void TChartSeries::AddXY(double X, double Y, const QString& Label)
{
    // Labels are kept from the first labelled point on; the points before it get empty ones. The first
    // point of a series may be that point.
    if (!Label.isEmpty() || !FLabels.empty()) {
        // Brings the list up to the points before this one, then adds the new entry, so index i
        // always belongs to point i. If the third point is the first with a label, the list grows
        // from 0 to 2 empty entries and then to 3.
        FLabels.resize(static_cast<size_t>(FCount));
        FLabels.push_back(Label);
    }
    const bool null = std::isnan(Y);
    // The extent takes in only points with both values finite. The first of them sets all four
    // limits, as the zeros from Clear are no data; the counter tells the two cases apart.
    if (!null && std::isfinite(X) && std::isfinite(Y)) {
        if (FNonNullCount == 0) {
            FMinX = FMaxX = X;
            FMinY = FMaxY = Y;
        } else {
            FMinX = std::min(FMinX, X);
            FMaxX = std::max(FMaxX, X);
            FMinY = std::min(FMinY, Y);
            FMaxY = std::max(FMaxY, Y);
        }
        ++FNonNullCount;
    }
    // For keys 1, 3, 2 the graph would hold 1, 2, 3, and index 2 would no longer be the third
    // point added. So the points so far are copied before the 2 goes in, and the series answers
    // from its own lists from then on.
    if (FGraph) {
        // The graph appends a key that is not below its last one and inserts any other in key order; the
        // comparison is the graph's own, so a NaN key appends as it does there.
        if (!FOwnPoints && FCount > 0 && X < FLastX)
            KeepOwnPoints();
        // A NaN value is the gap QCPGraph leaves in its line.
        FGraph->addData(X, Y);
    } else if (auto* bars = qobject_cast<QCPBars*>(FPlottable)) {
        // A null bar is not passed to the plot, but it still counts as a point below and keeps its
        // index.
        if (!null)
            bars->addData(X, Y);
    }
    if (FOwnPoints) {
        FX.push_back(X);
        FY.push_back(Y);
    }
    // Only the last key is needed to tell whether the next one is out of order.
    FLastX = X;
    ++FCount;
    if (FKind == cskShape)
        RebuildShape();
    FChart->Invalidate();
}

// Switches from reading the graph to reading FX and FY. It must run before the out-of-order point
// is added to the graph, because afterwards the order of arrival could not be recovered.
void TChartSeries::KeepOwnPoints()
{
    // Every point so far was appended, so the graph still holds them in the order they came in.
    const QCPGraphDataContainer& points = FGraph->Points();
    // One place more than the points held, for the one AddXY is about to append.
    FX.reserve(static_cast<size_t>(points.size()) + 1);
    FY.reserve(static_cast<size_t>(points.size()) + 1);
    for (auto it = points.constBegin(); it != points.constEnd(); ++it) {
        FX.push_back(it->key);
        FY.push_back(it->value);
    }
    FOwnPoints = true;
}

// The index is not checked and must lie in 0..Count() - 1. While the graph alone holds the points,
// its sorted order is the order of arrival, so both sources give the same answer.
double TChartSeries::XValue(int Index) const
{
    return FOwnPoints ? FX[static_cast<size_t>(Index)] : FGraph->Points().at(Index)->key;
}

double TChartSeries::YValue(int Index) const
{
    return FOwnPoints ? FY[static_cast<size_t>(Index)] : FGraph->Points().at(Index)->value;
}

// A null takes an index and a key but no value. IsNull recognises it by the NaN, and it does not
// widen the extent.
void TChartSeries::AddNull(double X)
{
    AddXY(X, std::numeric_limits<double>::quiet_NaN());
}

// Two points are opposite corners of a rectangle, drawn as a closed curve of five: (1, 2) and (5,
// 6) give (1, 2), (5, 2), (5, 6), (1, 6), (1, 2). The first list numbers the corners, since a
// curve is ordered by that parameter and not by x. With any other number of points, or a null
// corner, the curve stays as it is.
void TChartSeries::RebuildShape()
{
    auto* curve = qobject_cast<QCPCurve*>(FPlottable);
    if (!curve || FX.size() != 2)
        return;
    const double x0 = FX[0], y0 = FY[0], x1 = FX[1], y1 = FY[1];
    if (std::isnan(y0) || std::isnan(y1))
        return;
    curve->setData(QVector<double>{0, 1, 2, 3, 4}, QVector<double>{x0, x1, x1, x0, x0},
                   QVector<double>{y0, y0, y1, y1, y0});
}

// Removes the points with their labels, colours and extent; look, title and axes stay.
void TChartSeries::Clear()
{
    FX.clear();
    FY.clear();
    FLabels.clear();
    FPointColors.clear();
    // A graph series goes back to keeping its points in the graph alone, as an empty one has no
    // order to preserve.
    FOwnPoints = FGraph == nullptr;
    FCount = 0;
    FLastX = 0;
    FNonNullCount = 0;
    FMinX = FMaxX = FMinY = FMaxY = 0;
    if (FGraph)
        FGraph->data()->clear();
    else if (auto* bars = qobject_cast<QCPBars*>(FPlottable))
        bars->data()->clear();
    else if (auto* curve = qobject_cast<QCPCurve*>(FPlottable))
        curve->data()->clear();
    FChart->Invalidate();
}

// Like YValue, this expects an index within the series.
bool TChartSeries::IsNull(int Index) const
{
    return std::isnan(YValue(Index));
}

// The list is empty, not filled with blanks, as long as no point has had a label, so the bounds
// are checked against the list and not against Count().
QString TChartSeries::Label(int Index) const
{
    if (Index < 0 || static_cast<size_t>(Index) >= FLabels.size())
        return QString();
    return FLabels[static_cast<size_t>(Index)];
}

// The point's label comes first, then its value in the series' format or the default number
// format. A null or an index outside the series gives an empty text, which the marks layer skips.
QString TChartSeries::MarkText(int Index) const
{
    const QString label = Label(Index);
    if (!label.isEmpty() || Index < 0 || Index >= Count() || IsNull(Index))
        return label;
    return FValueFormat.isEmpty() ? FloatToStr(YValue(Index)) : FormatFloat(FValueFormat, YValue(Index));
}

// =========================================================================================================
TChart::TChart(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPlot = new QCustomPlot(this);
    // The plot keeps its mouse events to itself; a right click's context menu event must still reach the
    // chart, whose owner gives it its pop-up menu.
    FPlot->setAttribute(Qt::WA_NoMousePropagation, false);
    layout->addWidget(FPlot);
    // Legend entries are built by RebuildLegend with their check boxes, so the plot must not add
    // plain ones.
    FPlot->setAutoAddPlottableToLegend(false);
    // The plot's own dragging, zooming and selecting stay off; the mouse handlers connected below
    // do this work and record it on the zoom stack.
    FPlot->setInteractions(QCP::Interactions());
    FPlot->setNoAntialiasingOnDrag(true);
    FPlot->setPlottingHints(QCP::phFastPolylines | QCP::phCacheLabels);

    // Our own plotting area replaces the default one; the legend moves to a row of its own below it.
    FLegend = FPlot->legend;
    // The legend has to be taken out first: clear() deletes the default area together with what is
    // still inside it.
    FPlot->axisRect()->insetLayout()->take(FLegend);
    FPlot->plotLayout()->clear();
    FArea = new TChartPlotArea(this, FPlot);
    FTitleElement = new QCPTextElement(FPlot, QString());
    FPlot->plotLayout()->addElement(0, 0, FTitleElement);
    FPlot->plotLayout()->addElement(1, 0, FArea);
    // The legend keeps its natural width, centred between two empty cells.
    FLegendRow = new QCPLayoutGrid();
    FPlot->plotLayout()->addElement(2, 0, FLegendRow);
    FLegendRow->addElement(0, 0, new QCPLayoutElement(FPlot));
    FLegendRow->addElement(0, 1, FLegend);
    FLegendRow->addElement(0, 2, new QCPLayoutElement(FPlot));
    // The outer cells share the spare width equally, and the tiny factor in the middle leaves the
    // legend at about its own size. The title and legend rows use the same factor, so spare height
    // goes to the plotting area.
    FLegendRow->setColumnStretchFactors({1, 0.001, 1});
    // The empty cells take what the legend leaves, no more: a gap beside them would come off the legend's
    // columns, which are fitted to the chart's width less the legend's own margins.
    FLegendRow->setColumnSpacing(0);
    FLegendRow->setMargins(QMargins(0, 0, 0, 4));
    FPlot->plotLayout()->setRowStretchFactor(0, 0.001);
    FPlot->plotLayout()->setRowStretchFactor(2, 0.001);
    FLegend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    FLegend->setWrap(8);
    FLegend->setVisible(true);
    FArea->setRangeDrag(Qt::Orientations());
    FArea->setRangeZoom(Qt::Orientations());

    // The axes need the plot, the area, the title and the legend in place, as their constructors
    // already call back into the chart.
    FStandard[0].reset(new TChartAxis(this, FArea->axis(QCPAxis::atLeft), cakLeft, false, false));
    FStandard[1].reset(new TChartAxis(this, FArea->axis(QCPAxis::atRight), cakRight, false, true));
    FStandard[2].reset(new TChartAxis(this, FArea->axis(QCPAxis::atBottom), cakBottom, true, false));
    FStandard[3].reset(new TChartAxis(this, FArea->axis(QCPAxis::atTop), cakTop, true, true));
    RightAxis()->SetVisible(false);
    TopAxis()->SetVisible(false);
    RightAxis()->SetGridVisible(false);
    TopAxis()->SetGridVisible(false);

    // Drawing order from the bottom up is main, marks, overmarks, axislabels. Each layer is added
    // above the one named, and before the object that is created on it.
    FPlot->addLayer(QStringLiteral("marks"), FPlot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    FMarks = new TChartMarksLayer(this, FPlot);
    FPlot->addLayer(QStringLiteral("overmarks"), FPlot->layer(QStringLiteral("marks")), QCustomPlot::limAbove);
    FPlot->addLayer(QStringLiteral("axislabels"), FPlot->layer(QStringLiteral("overmarks")), QCustomPlot::limAbove);
    FAxisLabels = new TChartAxisLabelsLayer(this, FPlot);

    // A child of the plot, so mouse positions in the plot can be used for its geometry unchanged.
    FBand = new TChartZoomBand(FPlot);
    // Every draw goes through this signal, so data added since the last one are in the automatic
    // ranges without the series having to report them.
    connect(FPlot, &QCustomPlot::beforeReplot, this, [this] { AdjustAutoRanges(); });
    connect(FPlot, &QCustomPlot::afterReplot, this, [this] {
        if (OnAfterReplot)
            OnAfterReplot(this);
    });
    connect(FPlot, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { MousePressed(e); });
    connect(FPlot, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) { MouseMoved(e); });
    connect(FPlot, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* e) { MouseReleased(e); });
    connect(FPlot, &QCustomPlot::mouseWheel, this, [this](QWheelEvent* e) {
        if (!FWheelZoom)
            return;
        // A notch is 120 units, but touch pads send smaller amounts, which are saved up: three
        // events of 50 make one notch and leave 30. Division rounds towards zero, so turning back
        // works the same way with negative rests.
        FWheelRest += e->angleDelta().y();
        const int notches = FWheelRest / 120;
        FWheelRest -= notches * 120;
        if (notches != 0)
            WheelZoom(notches, e->position().toPoint());
        e->accept();
    });

    ApplyTitle();
    ApplyBackground();
    ApplyLegend();
}

TChart::~TChart()
{
    // Links are children of the chart and are deleted after this body, when FLinks is gone.
    // Without a chart pointer their destructors leave the list alone.
    for (TChartScrollBarLink* link : FLinks)
        link->FChart = nullptr;
    FLinks.clear();
    // No signal of the plot or its axes may reach a half-destroyed chart.
    QObject::disconnect(FPlot, nullptr, this, nullptr);
    for (TChartAxis* axis : AllAxes())
        QObject::disconnect(axis->Handle(), nullptr, this, nullptr);
    // Done while the plot is alive, since each series removes its plottable from it.
    FSeries.clear();
    FCustom.clear();
    // A hidden title or legend stands outside the plot's layout, which would not free it.
    const QList<QCPLayoutElement*> placed = FPlot->plotLayout()->elements(false);
    if (!placed.contains(FTitleElement))
        delete FTitleElement;
    if (!placed.contains(FLegendRow))
        delete FLegendRow;
}

// Applies text, font and colour, and puts the title's row into the layout or takes it out. Taking
// it out, rather than hiding it, gives its height to the plotting area.
void TChart::ApplyTitle()
{
    // hasElement is asked first because element() complains in the log about an empty cell. When
    // the title is out, row 0 holds another element, hence the comparison.
    const bool inLayout = FPlot->plotLayout()->hasElement(0, 0) && FPlot->plotLayout()->element(0, 0) == FTitleElement;
    if (FTitleVisible && !inLayout) {
        FPlot->plotLayout()->insertRow(0);
        FPlot->plotLayout()->addElement(0, 0, FTitleElement);
        FPlot->plotLayout()->setRowStretchFactor(0, 0.001);
    } else if (!FTitleVisible && inLayout) {
        FPlot->plotLayout()->take(FTitleElement);
        // Removes the row left empty; the insertRow above makes a new one when the title returns.
        FPlot->plotLayout()->simplify();
    }
    FTitleElement->setText(FTitle);
    QFont font = FTitleElement->font();
    font.setBold(FTitleBold);
    FTitleElement->setFont(font);
    FTitleElement->setTextColor(QColorOrTransparent(FTitleColor));
    // The title's width counts towards the chart's least width, so a new text or font has to be
    // fitted too.
    FitLegend();
    Invalidate();
}

void TChart::SetTitle(const QString& Value)
{
    if (FTitle == Value)
        return;
    FTitle = Value;
    ApplyTitle();
}

void TChart::SetTitleVisible(bool Value)
{
    if (FTitleVisible == Value)
        return;
    FTitleVisible = Value;
    ApplyTitle();
}

void TChart::SetTitleColor(TColor Value)
{
    if (FTitleColor == Value)
        return;
    FTitleColor = Value;
    ApplyTitle();
}

void TChart::SetTitleBold(bool Value)
{
    if (FTitleBold == Value)
        return;
    FTitleBold = Value;
    ApplyTitle();
}

void TChart::ApplyBackground()
{
    // The gradient wins over the flat background colour while it is on. The plotting area gets a
    // flat colour of its own or no brush, which lets the chart's background show through.
    if (FGradientVisible)
        FPlot->setBackground(GradientBrush(FGradientStart, FGradientMiddle, FGradientEnd));
    else
        FPlot->setBackground(QBrush(QColorOrTransparent(FBackColor)));
    FArea->setBackground(FSubGradientVisible ? QBrush(QColorOrTransparent(FSubGradientColor)) : QBrush(Qt::NoBrush));
    Invalidate();
}

// Makes setters that ignore an equal value, store a new one and run the given Apply function,
// which writes the whole group of settings to the plot.
#define CHART_SETTER(Name, Field, Type, Apply)                                                                         \
    void TChart::Set##Name(Type Value)                                                                                 \
    {                                                                                                                  \
        if (Field == Value)                                                                                            \
            return;                                                                                                    \
        Field = Value;                                                                                                 \
        Apply();                                                                                                       \
    }
CHART_SETTER(BackColor, FBackColor, TColor, ApplyBackground)
CHART_SETTER(GradientVisible, FGradientVisible, bool, ApplyBackground)
CHART_SETTER(GradientStartColor, FGradientStart, TColor, ApplyBackground)
CHART_SETTER(GradientMiddleColor, FGradientMiddle, TColor, ApplyBackground)
CHART_SETTER(GradientEndColor, FGradientEnd, TColor, ApplyBackground)
CHART_SETTER(SubGradientVisible, FSubGradientVisible, bool, ApplyBackground)
CHART_SETTER(SubGradientColor, FSubGradientColor, TColor, ApplyBackground)
CHART_SETTER(LegendVisible, FLegendVisible, bool, ApplyLegend)
CHART_SETTER(LegendTransparent, FLegendTransparent, bool, ApplyLegend)
CHART_SETTER(LegendStartColor, FLegendStart, TColor, ApplyLegend)
CHART_SETTER(LegendMiddleColor, FLegendMiddle, TColor, ApplyLegend)
CHART_SETTER(LegendEndColor, FLegendEnd, TColor, ApplyLegend)
CHART_SETTER(LegendCheckBoxes, FLegendCheckBoxes, bool, ApplyLegend)
#undef CHART_SETTER

void TChart::ApplyLegend()
{
    // An invisible legend gives its row back to the plotting area.
    QCPLayoutGrid* layout = FPlot->plotLayout();
    // Searched for among the elements and not by row number, because the legend's row moves up
    // when the title is out of the layout.
    const bool inLayout = layout->elements(false).contains(FLegendRow);
    if (FLegendVisible && !inLayout) {
        layout->addElement(layout->rowCount(), 0, FLegendRow);
        layout->setRowStretchFactor(layout->rowCount() - 1, 0.001);
    } else if (!FLegendVisible && inLayout) {
        layout->take(FLegendRow);
        layout->simplify();
    }
    FLegend->setVisible(FLegendVisible);
    FLegend->setBrush(FLegendTransparent ? QBrush(Qt::NoBrush)
                                         : GradientBrush(FLegendStart, FLegendMiddle, FLegendEnd));
    FitLegend();
    Invalidate();
}

// Installs the function that turns stored titles into shown ones and applies it at once to the
// axes and series already there.
void TChart::SetShownTitle(TShownTitle Value)
{
    FShownTitle = std::move(Value);
    ShowTitlesAgain();
}

// Works the shown titles out again from the stored ones, so repeated calls do not build on each
// other. New names change the entries' widths, hence FitLegend.
void TChart::ShowTitlesAgain()
{
    for (const auto& axis : FStandard)
        if (axis)
            axis->ApplyLook();
    for (const auto& axis : FCustom)
        axis->ApplyLook();
    for (auto& series : FSeries)
        series->Handle()->setName(ShownTitle(series->Title()));
    FitLegend();
    Invalidate();
}

void TChart::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // Titles are worth redoing on a change of language only when a function derives them.
    if (Event->type() == QEvent::LanguageChange && FShownTitle)
        ShowTitlesAgain();
}

// Discards the entries and makes new ones in series order, so pointers to legend items must not be
// kept across a call. Adding, deleting or hiding a series comes through here.
void TChart::RebuildLegend()
{
    FLegend->clearItems();
    for (auto& series : FSeries)
        if (series->ShowInLegend())
            FLegend->addItem(new TChartLegendItem(FLegend, series.get()));
    FitLegend();
    Invalidate();
}

// The columns in use: the wrap, or fewer when there are not enough entries to fill one row. Empty
// cells of the grid come back as null and are not counted.
int TChart::LegendColumns() const
{
    int entries = 0;
    for (int i = 0; i < FLegend->itemCount(); ++i)
        entries += FLegend->item(i) ? 1 : 0;
    return std::min(FLegend->wrap(), entries);
}

// Chooses the number of legend columns for the current width and sets the least width of the plot.
// It runs after a resize and after changes to title, legend or series names.
void TChart::FitLegend()
{
    // The legend's grid counts its empty cells among its items.
    std::vector<int> widths;
    int widest = 0;
    for (int i = 0; i < FLegend->itemCount(); ++i)
        if (QCPAbstractLegendItem* item = FLegend->item(i)) {
            widths.push_back(item->minimumOuterSizeHint().width());
            widest = std::max(widest, widths.back());
        }
    const int count = int(widths.size());
    // Entry i stands in column i mod columns: the most columns whose widest entries fit side by side.
    const int frame = FLegend->margins().left() + FLegend->margins().right() + FLegendRow->margins().left()
                      + FLegendRow->margins().right();
    const int available = width() - frame;
    int columns = std::clamp(count, 1, MaxLegendColumns);
    // For widths 100, 60, 80, 70, a spacing of 10 and 250 available, four columns need 340. Three
    // need 100 + 60 + 80 + 20 = 260, as the fourth entry falls under the first. Two need 100 + 70
    // + 10 = 180 and are taken. One column is accepted without a test.
    for (; columns > 1; --columns) {
        int total = FLegend->columnSpacing() * (columns - 1);
        for (int c = 0; c < columns; ++c) {
            int column = 0;
            for (int i = c; i < count; i += columns)
                column = std::max(column, widths[size_t(i)]);
            total += column;
        }
        if (total <= available)
            break;
    }
    // The wrap alone affects only entries added later; the true in setFillOrder makes the grid
    // arrange the present ones again. An unchanged count skips this, which also keeps the redraw
    // from repeating.
    if (FLegend->wrap() != columns) {
        FLegend->setWrap(columns);
        FLegend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        // A resize has drawn the plot already, with the columns of the old width: draw it again with these.
        Invalidate();
    }
    // The chart is as narrow as its plotting area and title allow and one legend entry needs; a wider legend
    // takes more rows instead.
    int least = FArea->minimumOuterSizeHint().width();
    if (FTitleVisible)
        least = std::max(least, static_cast<QCPLayoutElement*>(FTitleElement)->minimumOuterSizeHint().width());
    if (FLegendVisible && count > 0)
        least = std::max(least, widest + frame);
    FPlot->setMinimumWidth(std::max(least, 1));
}

void TChart::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FitLegend();
}

void TChart::SeriesLegendChanged(TChartSeries*)
{
    RebuildLegend();
}

// Acts as a click on the box does. Null or a series of another chart is ignored, and the handler
// is called after the switch, so it sees the new state.
void TChart::ClickLegendCheckBox(TChartSeries* Series)
{
    if (!Series || IndexOfSeries(Series) < 0)
        return;
    Series->SetActive(!Series->Active());
    if (OnLegendCheck)
        OnLegendCheck(this, Series);
    Invalidate();
}

// Empty when the legend or its boxes are hidden or the series has no entry. An empty rectangle
// contains no point, so MouseReleased can test it without asking why.
QRect TChart::LegendCheckBoxRect(TChartSeries* Series) const
{
    if (!Series || !FLegendVisible || !FLegendCheckBoxes)
        return QRect();
    for (int i = 0; i < FLegend->itemCount(); ++i) {
        auto* item = dynamic_cast<TChartLegendItem*>(FLegend->item(i));
        if (item && item->Series() == Series)
            return item->BoxRect();
    }
    return QRect();
}

// Least distances in pixels, which calculateAutoMargin combines with the room the axes need;
// negative values count as 0.
void TChart::SetMargins(int Left, int Top, int Right, int Bottom)
{
    FMargins[0] = std::max(0, Left);
    FMargins[1] = std::max(0, Top);
    FMargins[2] = std::max(0, Right);
    FMargins[3] = std::max(0, Bottom);
    Invalidate();
}

QRect TChart::PlotArea() const
{
    return FArea->rect();
}

TChartAxis* TChart::CustomAxis(int Index) const
{
    if (Index < 0 || Index >= CustomAxisCount())
        return nullptr;
    return FCustom[static_cast<size_t>(Index)].get();
}

// Adds an axis without grid lines on the given side, or answers null when MaxCustomAxes are there
// already. It comes after the standard axis in the side's list, which PlaceAxesSideBySide relies
// on.
TChartAxis* TChart::AddCustomAxis(bool Horizontal, bool OtherSide, const QString& AxisName)
{
    if (CustomAxisCount() >= MaxCustomAxes)
        return nullptr;
    const QCPAxis::AxisType type = Horizontal ? (OtherSide ? QCPAxis::atTop : QCPAxis::atBottom)
                                              : (OtherSide ? QCPAxis::atRight : QCPAxis::atLeft);
    QCPAxis* handle = FArea->addAxis(type);
    handle->grid()->setVisible(false);
    FCustom.emplace_back(new TChartAxis(this, handle, cakCustom, Horizontal, OtherSide));
    FCustom.back()->SetAxisName(AxisName);
    Invalidate();
    return FCustom.back().get();
}

// The order is essential: series are moved to the standard axes and saved zoom states forget the
// axis before the plot deletes its part, then the wrapper goes. An index out of range changes
// nothing and answers false.
bool TChart::DeleteCustomAxis(int Index)
{
    TChartAxis* axis = CustomAxis(Index);
    if (!axis)
        return false;
    for (auto& series : FSeries) {
        if (series->VerticalAxis() == axis)
            series->SetAxes(series->HorizontalAxis(), LeftAxis());
        if (series->HorizontalAxis() == axis)
            series->SetAxes(BottomAxis(), series->VerticalAxis());
    }
    // Zoom states that name the axis would restore a dead one.
    for (auto& state : FZoomStack)
        state.erase(std::remove_if(state.begin(), state.end(), [axis](const TAxisState& s) { return s.Axis == axis; }),
                    state.end());
    QObject::disconnect(axis->Handle(), nullptr, this, nullptr);
    FArea->removeAxis(axis->Handle());
    FCustom.erase(FCustom.begin() + Index);
    Invalidate();
    return true;
}

TChartAxis* TChart::FindCustomAxis(const QString& AxisName) const
{
    for (auto& axis : FCustom)
        if (axis->AxisName() == AxisName)
            return axis.get();
    return nullptr;
}

TChartSeries* TChart::Series(int Index) const
{
    if (Index < 0 || Index >= SeriesCount())
        return nullptr;
    return FSeries[static_cast<size_t>(Index)].get();
}

// The new series belongs to the chart; the pointer returned is valid until DeleteSeries or the end
// of the chart.
TChartSeries* TChart::AddSeries(TChartSeriesKind Kind)
{
    FSeries.emplace_back(new TChartSeries(this, Kind));
    RebuildLegend();
    return FSeries.back().get();
}

// Destroys the series and its plottable. Later series move down by one index, so indexes kept
// elsewhere then mean another series.
bool TChart::DeleteSeries(int Index)
{
    if (Index < 0 || Index >= SeriesCount())
        return false;
    FSeries.erase(FSeries.begin() + Index);
    RebuildLegend();
    return true;
}

int TChart::IndexOfSeries(const TChartSeries* Series) const
{
    for (size_t i = 0; i < FSeries.size(); ++i)
        if (FSeries[i].get() == Series)
            return static_cast<int>(i);
    return -1;
}

void TChart::SetMouseZoomEnabled(bool Value)
{
    FMouseZoom = Value;
    if (!Value)
        FBand->hide();
}

void TChart::SetZoomPenColor(TColor Value)
{
    FZoomPenColor = Value;
    FBand->Color = QColorOrTransparent(Value);
}

std::vector<TChartAxis*> TChart::AllAxes() const
{
    std::vector<TChartAxis*> axes;
    for (auto& axis : FStandard)
        axes.push_back(axis.get());
    for (auto& axis : FCustom)
        axes.push_back(axis.get());
    return axes;
}

// Records the automatic flags along with the ends, as zooming makes an axis manual and an undo
// must bring the fitting back.
TChart::TZoomState TChart::SaveZoomState() const
{
    TZoomState state;
    for (TChartAxis* axis : AllAxes())
        state.push_back({axis, axis->Minimum(), axis->Maximum(), axis->Automatic(), axis->AutomaticMinimum(),
                         axis->AutomaticMaximum()});
    return state;
}

// Writes ranges directly to the plot's axes, because SetMinMax would clear the flags. The guard
// holds back one notice per axis, and a single RangeChanged follows when all values are in place.
void TChart::RestoreZoomState(const TZoomState& State)
{
    ++FRangeGuard;
    for (const TAxisState& s : State) {
        s.Axis->Handle()->setRange(s.Min, s.Max);
        s.Axis->SetAutomatic(s.Automatic);
        s.Axis->SetAutomaticMinimum(s.AutomaticMinimum);
        s.Axis->SetAutomaticMaximum(s.AutomaticMaximum);
    }
    --FRangeGuard;
    RangeChanged();
}

// Zooms the standard axes about their centres: 200 turns 0..100 into 25..75, and 50 turns it into
// -50..150. Zero, negative and non-finite percentages are ignored before anything goes on the
// stack.
void TChart::ZoomPercent(double Percent)
{
    if (!(Percent > 0) || !std::isfinite(Percent))
        return;
    FZoomStack.push_back(SaveZoomState());
    const bool horz = FZoomDirection != czdVertical, vert = FZoomDirection != czdHorizontal;
    for (auto& axis : FStandard) {
        // The zoom direction may limit a zoom to one kind of axis; the others keep their range and
        // their automatic flags.
        if (axis->Horizontal() ? !horz : !vert)
            continue;
        const double centre = (axis->Minimum() + axis->Maximum()) / 2;
        const double half = (axis->Maximum() - axis->Minimum()) * 100.0 / Percent / 2;
        axis->SetMinMax(centre - half, centre + half);
    }
    if (OnZoom) {
        TChartZoomInfo info;
        info.FromPercent = true;
        info.ZoomIn = Percent >= 100;
        info.Percent = Percent;
        OnZoom(this, info);
    }
    Invalidate();
}

void TChart::ZoomPercentAt(double Percent, const QPoint& Pixel)
{
    if (!(Percent > 0) || !std::isfinite(Percent))
        return;
    FZoomStack.push_back(SaveZoomState());
    const bool horz = FZoomDirection != czdVertical, vert = FZoomDirection != czdHorizontal;
    for (auto& axis : FStandard) {
        if (axis->Horizontal() ? !horz : !vert)
            continue;
        // The value under the pixel keeps its place because both distances from it shrink by the
        // same factor. At 200 percent with the cursor on 20 in 0..100, the range becomes 10..60,
        // and 20 is still a fifth of the way along.
        const double at = axis->PixelToValue(axis->Horizontal() ? Pixel.x() : Pixel.y());
        const double min = at - (at - axis->Minimum()) * 100.0 / Percent;
        const double max = at + (axis->Maximum() - at) * 100.0 / Percent;
        axis->SetMinMax(min, max);
    }
    if (OnZoom) {
        TChartZoomInfo info;
        info.FromPercent = true;
        info.ZoomIn = Percent >= 100;
        info.Percent = Percent;
        OnZoom(this, info);
    }
    Invalidate();
}

void TChart::WheelZoom(int Notches, const QPoint& Pixel)
{
    // Turning the wheel over the title, the legend or the axes does nothing.
    if (Notches == 0 || !FArea->rect().contains(Pixel))
        return;
    constexpr double Step = 110;
    if (Notches > 0) {
        for (int i = 0; i < Notches; ++i)
            ZoomPercentAt(Step, Pixel);
        return;
    }
    // Out, but no further than the picture before the first zoom.
    for (int i = 0; i < -Notches && Zoomed(); ++i) {
        // The inverse of a step in, about 90.9 percent, so one notch out cancels one notch in at
        // the same place.
        ZoomPercentAt(100.0 * 100.0 / Step, Pixel);
        // Compares the result with the bottom of the stack, the picture before the first zoom. The
        // small tolerance absorbs rounding, and only axes in the zoom direction count. Past that
        // picture UndoZoom restores it and empties the stack, which brings back automatic fitting
        // as well.
        bool beyond = false;
        for (const TAxisState& s : FZoomStack.front())
            if (!s.Axis->IsCustom() && (s.Axis->Minimum() < s.Min - 1e-9 * std::abs(s.Max - s.Min)
                                        || s.Axis->Maximum() > s.Max + 1e-9 * std::abs(s.Max - s.Min))
                && (s.Axis->Horizontal() ? FZoomDirection != czdVertical : FZoomDirection != czdHorizontal))
                beyond = true;
        if (beyond)
            UndoZoom();
    }
}

// Pixels grow downwards, so the bottom of the rectangle is normally the lower value. Taking
// minimum and maximum afterwards covers inverted axes, where either pair comes out reversed.
void TChart::ZoomAxesTo(const QRect& Rect)
{
    const bool horz = FZoomDirection != czdVertical, vert = FZoomDirection != czdHorizontal;
    for (auto& axis : FStandard) {
        if (axis->Horizontal() ? !horz : !vert)
            continue;
        double a, b;
        if (axis->Horizontal()) {
            a = axis->PixelToValue(Rect.left());
            b = axis->PixelToValue(Rect.right());
        } else {
            a = axis->PixelToValue(Rect.bottom());
            b = axis->PixelToValue(Rect.top());
        }
        axis->SetMinMax(std::min(a, b), std::max(a, b));
    }
}

void TChart::ZoomRect(const QRect& Rect)
{
    if (Rect.width() < 1 || Rect.height() < 1)
        return;
    // Saved before the axes change, and only for a rectangle that is really used, so each entry on
    // the stack is one step to undo.
    FZoomStack.push_back(SaveZoomState());
    ZoomAxesTo(Rect);
    if (OnZoom) {
        TChartZoomInfo info;
        info.Rect = Rect;
        OnZoom(this, info);
    }
    Invalidate();
}

void TChart::UndoZoom()
{
    if (FZoomStack.empty())
        return;
    // A copy, since clearing the stack destroys the entry. It returns to the picture before the
    // first zoom, however many steps followed.
    const TZoomState first = FZoomStack.front();
    FZoomStack.clear();
    RestoreZoomState(first);
    if (OnUndoZoom)
        OnUndoZoom(this);
    Invalidate();
}

// Brings back only the vertical axes from before the first zoom. The stack stays, so the
// horizontal zoom can still be undone, and OnUndoZoom is not called.
void TChart::UndoZoomOfValueAxes()
{
    if (FZoomStack.empty())
        return;
    TZoomState vertical;
    for (const TAxisState& state : FZoomStack.front())
        if (!state.Axis->Horizontal())
            vertical.push_back(state);
    RestoreZoomState(vertical);
    Invalidate();
}

void TChart::UndoZoomStep()
{
    if (FZoomStack.empty())
        return;
    const TZoomState last = FZoomStack.back();
    FZoomStack.pop_back();
    RestoreZoomState(last);
    if (OnUndoZoom)
        OnUndoZoom(this);
    Invalidate();
}

// Fits the automatic ends of each axis to the extent of its active series. It runs before every
// draw, so it writes ranges under the guard and gives one notice at the end.
void TChart::AdjustAutoRanges()
{
    ++FRangeGuard;
    for (TChartAxis* axis : AllAxes()) {
        // One end may be automatic while the other is fixed; the fixed one is kept further down.
        const bool autoMin = axis->Automatic() || axis->AutomaticMinimum();
        const bool autoMax = axis->Automatic() || axis->AutomaticMaximum();
        if (!autoMin && !autoMax)
            continue;
        bool found = false;
        double lo = 0, hi = 0;
        for (auto& series : FSeries) {
            if (!series->Active() || !series->HasExtent())
                continue;
            double a, b;
            if (series->HorizontalAxis() == axis) {
                a = series->MinX();
                b = series->MaxX();
            } else if (series->VerticalAxis() == axis) {
                a = series->MinY();
                b = series->MaxY();
                // Bars rise from their origin: it belongs to what they show.
                if (series->Kind() == cskBar) {
                    a = std::min(a, series->BarsOrigin());
                    b = std::max(b, series->BarsOrigin());
                }
            } else {
                continue;
            }
            lo = found ? std::min(lo, a) : a;
            hi = found ? std::max(hi, b) : b;
            found = true;
        }
        // Without data the last range stays, so an emptied chart does not jump.
        if (!found)
            continue;
        // A single value of 200 becomes 190..210, and 0 becomes -1..1, as a share of zero would
        // leave no width.
        if (lo == hi) {
            // One value: a small window around it (a second on a time axis).
            const double pad = !axis->DateTimeFormat().isEmpty() ? OneSecond : (lo != 0 ? std::abs(lo) * 0.05 : 1.0);
            lo -= pad;
            hi += pad;
        }
        // The marks above the highest points need room inside the plotting area too.
        if (autoMax && !axis->Horizontal() && !axis->Inverted()) {
            const int room = MarksRoomAbove(axis);
            const int height = FArea->rect().height();
            if (room > 0 && height > 2 * room && hi > lo)
                hi += room * (hi - lo) / double(height - room);
        }
        const double min = autoMin ? lo : axis->Minimum();
        const double max = autoMax ? hi : axis->Maximum();
        // Set directly on the plot's axis, because SetMinMax would make it manual. Unchanged
        // ranges are not written, and an automatic end that would cross the fixed one is dropped.
        if (min < max && (min != axis->Minimum() || max != axis->Maximum()))
            axis->Handle()->setRange(min, max);
    }
    --FRangeGuard;
    RangeChanged();
}

// Text size plus three pixels at the sides and one above and below. Both the marks layer and
// MarksRoomAbove use it, so the room reserved matches the boxes drawn.
QSize TChart::MarkBoxSize(const QString& Text) const
{
    const QFontMetrics metrics(FPlot->font());
    QRect box = metrics.boundingRect(QRect(0, 0, 400, 400), Qt::AlignCenter,
                                     QString(Text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box.adjust(-3, -1, 3, 1);
    return box.size();
}

// The pixels the tallest mark near the top needs, with its gap and four to spare; 0 when no series
// on the axis shows marks.
int TChart::MarksRoomAbove(const TChartAxis* Axis) const
{
    int room = 0;
    for (auto& series : FSeries) {
        if (!series->MarksVisible() || !series->Active() || series->VerticalAxis() != Axis || !series->HasExtent())
            continue;
        // The marks of the highest points decide; a few of them are measured, not every one of a long series.
        const double top = series->MaxY();
        // Points in the top quarter of the extent count as high: with values 0..100 those from 75
        // up. At most 50 texts are measured, which bounds the cost before each draw.
        const double near = top - 0.25 * std::abs(top - series->MinY());
        int measured = 0;
        for (int i = 0; i < series->Count() && measured < 50; ++i) {
            if (series->IsNull(i) || series->YValue(i) < near)
                continue;
            const QString text = series->MarkText(i);
            if (text.trimmed().isEmpty())
                continue;
            room = std::max(room, MarkBoxSize(text).height() + TChartMarksLayer::Gap + 4);
            ++measured;
        }
    }
    return room;
}

// Draws and repaints before returning, for callers that need the picture or fresh tick values at
// once.
void TChart::Replot()
{
    FPlot->replot(QCustomPlot::rpImmediateRefresh);
}

// Several calls in a row end in one draw, as the plot keeps at most one queued. That lets setters
// call it freely.
void TChart::Invalidate()
{
    if (FPlot)
        FPlot->replot(QCustomPlot::rpQueuedReplot);
}

QPixmap TChart::Grab()
{
    // Rendering to a pixmap does not send the signal that fits the automatic ranges before a
    // normal draw, so it is done here.
    AdjustAutoRanges();
    return FPlot->toPixmap();
}

// Brings the scroll bars into line first and then tells the owner. Silent while a bulk change
// holds the guard; whoever holds it calls this once afterwards.
void TChart::RangeChanged()
{
    if (FRangeGuard > 0)
        return;
    for (TChartScrollBarLink* link : FLinks)
        link->Update();
    if (OnRangeChanged)
        OnRangeChanged(this);
}

// Only notes what begins: the left button arms the band inside the plotting area, the middle one
// starts a pan. The band is shown by the first move, so a plain click does not flash it.
void TChart::MousePressed(QMouseEvent* Event)
{
    const QPoint pos = Event->pos();
    if (Event->button() == Qt::LeftButton && FMouseZoom && FArea->rect().contains(pos)) {
        FBandActive = true;
        FBandStart = pos;
        FBand->setGeometry(QRect(pos, QSize(1, 1)));
    } else if (Event->button() == Qt::MiddleButton && FPanning) {
        FPanActive = true;
        FPanLast = pos;
    }
}

// The rectangle between start and cursor, whichever way it was drawn. When only one direction is
// zoomed it spans the whole area in the other, showing what will really be taken.
QRect TChart::BandRect(const QPoint& End) const
{
    QRect r = QRect(FBandStart, End).normalized();
    if (FZoomDirection == czdHorizontal)
        r = QRect(r.left(), FArea->rect().top(), r.width(), FArea->rect().height());
    else if (FZoomDirection == czdVertical)
        r = QRect(FArea->rect().left(), r.top(), FArea->rect().width(), r.height());
    return r;
}

// Updates whichever gesture is under way; the band comes before the pan.
void TChart::MouseMoved(QMouseEvent* Event)
{
    const QPoint pos = Event->pos();
    if (FBandActive) {
        FBand->setGeometry(BandRect(pos));
        FBand->show();
        FBand->raise();
    } else if (FPanActive) {
        const bool horz = FZoomDirection != czdVertical, vert = FZoomDirection != czdHorizontal;
        // Panning moves the custom axes too, unlike zooming, so extra scales stay in step with
        // their series. The shift is the value at the old pixel less that at the new one: on
        // 0..100 over 500 pixels, 50 to the right gives -10, hence -10..90.
        for (TChartAxis* axis : AllAxes()) {
            if (axis->Horizontal() ? !horz : !vert)
                continue;
            const double from = axis->Horizontal() ? FPanLast.x() : FPanLast.y();
            const double to = axis->Horizontal() ? pos.x() : pos.y();
            axis->Scroll(axis->PixelToValue(from) - axis->PixelToValue(to));
        }
        // Each move is measured from the one before, as the ranges have changed in between.
        FPanLast = pos;
        if (OnScroll)
            OnScroll(this);
        Invalidate();
    }
}

void TChart::MouseReleased(QMouseEvent* Event)
{
    const QPoint pos = Event->pos();
    if (Event->button() == Qt::LeftButton) {
        if (FBandActive) {
            // Ends the band whatever its size. Movements of up to two pixels are treated as a
            // click and change nothing; the height matters only when the vertical axes are zoomed
            // too.
            FBandActive = false;
            FBand->hide();
            // Drawn towards the left: the user asks for the whole picture back.
            if (pos.x() < FBandStart.x() - 2)
                UndoZoom();
            else if (pos.x() - FBandStart.x() > 2 && (FZoomDirection == czdHorizontal || pos.y() - FBandStart.y() > 2))
                ZoomRect(BandRect(pos));
            return;
        }
        // The legend is tested only when no band was active, so ending a zoom over a check box
        // does not switch the series.
        for (auto& series : FSeries) {
            if (LegendCheckBoxRect(series.get()).contains(pos)) {
                ClickLegendCheckBox(series.get());
                return;
            }
        }
    } else if (Event->button() == Qt::MiddleButton) {
        FPanActive = false;
    }
}

// =========================================================================================================
int ChartScrollPositionOf(double AxisMin, double DataMin, double DataMax)
{
    // Position in percent of the axis' lower end within the data: 50 in 0..200 gives 25. Ends
    // outside the data are held at 0 or 100, and data without width answer -1, meaning no
    // position.
    const double range = DataMax - DataMin;
    if (!(range > 0))
        return -1;
    return std::clamp(static_cast<int>(std::lround((AxisMin - DataMin) * 100.0 / range)), 0, 100);
}

bool ChartScrollRangeOf(int Position, double DataMin, double DataMax, double Width, bool AllowNegative, double& Min,
                        double& Max)
{
    // The reverse of ChartScrollPositionOf: position 25 in 0..200 with a width of 40 gives 50..90,
    // and 100 puts the lower end on the last value. A width that is not positive, or a negative
    // start where none is allowed, answers false and leaves Min and Max untouched.
    const double range = DataMax - DataMin;
    const double min = DataMax - (100 - Position) * range / 100.0;
    const double max = min + Width;
    if (!(min < max) || (!AllowNegative && min < 0))
        return false;
    Min = min;
    Max = max;
    return true;
}

// Ties a scroll bar to an axis, measured against one series. The chart is the parent and deletes
// the link; the series is kept as an index and looked up at each use, so it may be missing.
TChartScrollBarLink::TChartScrollBarLink(TChart* Chart, QScrollBar* Bar, TChartAxis* Axis, int ReferenceSeries,
                                         bool AllowNegative)
    : QObject(Chart), FChart(Chart), FBar(Bar), FAxis(Axis), FSeries(ReferenceSeries), FAllowNegative(AllowNegative)
{
    // Set before the signal is connected, so that adjusting the bar cannot scroll the chart. The
    // bar may die first, and the link then goes idle.
    FBar->setRange(0, 100);
    Chart->FLinks.push_back(this);
    connect(FBar, &QScrollBar::valueChanged, this, [this](int p) { Moved(p); });
    connect(FBar, &QObject::destroyed, this, [this] { FBar = nullptr; });
    Update();
}

TChartScrollBarLink::~TChartScrollBarLink()
{
    // A link deleted on its own leaves the chart's list. When the chart is going, its destructor
    // has already cleared the pointer.
    if (FChart)
        FChart->FLinks.erase(std::remove(FChart->FLinks.begin(), FChart->FLinks.end(), this), FChart->FLinks.end());
}

// The series' extent along the axis' direction. False without a chart, a series or a finite point,
// and the outputs are then unchanged.
bool TChartScrollBarLink::DataRange(double& Min, double& Max) const
{
    TChartSeries* series = FChart ? FChart->Series(FSeries) : nullptr;
    if (!series || series->Count() == 0 || !series->HasExtent())
        return false;
    Min = FAxis->Horizontal() ? series->MinX() : series->MinY();
    Max = FAxis->Horizontal() ? series->MaxX() : series->MaxY();
    return true;
}

// Moves the bar to match the axis; the chart calls it whenever ranges change. The bar is disabled
// without data, and on an automatic axis, whose next fitting would undo any scrolling.
void TChartScrollBarLink::Update()
{
    if (!FBar || !FChart)
        return;
    double min = 0, max = 0;
    const bool data = DataRange(min, max);
    const bool automatic = FAxis->Automatic() || (FAxis->AutomaticMinimum() && FAxis->AutomaticMaximum());
    FBar->setEnabled(data && !automatic);
    if (!data || automatic)
        return;
    const int position = ChartScrollPositionOf(FAxis->Minimum(), min, max);
    if (position < 0)
        return;
    // setValue signals a change, and the flag keeps Moved from answering it. Otherwise the axis
    // would be moved to the whole percent the bar can show.
    FChanging = true;
    FBar->setValue(position);
    FChanging = false;
}

// The user moved the bar: the axis keeps its width and gets a new start. A refused range leaves
// the axis where it was, without calling OnScroll.
void TChartScrollBarLink::Moved(int Position)
{
    if (FChanging || !FChart)
        return;
    double dmin = 0, dmax = 0, min = 0, max = 0;
    if (!DataRange(dmin, dmax))
        return;
    if (!ChartScrollRangeOf(Position, dmin, dmax, FAxis->Maximum() - FAxis->Minimum(), FAllowNegative, min, max))
        return;
    FChanging = true;
    FAxis->SetMinMax(min, max);
    FChanging = false;
    if (FChart->OnScroll)
        FChart->OnScroll(FChart);
    FChart->Invalidate();
}

// =========================================================================================================
std::vector<QRect> ChartStackLabels(const std::vector<std::pair<int, QSize>>& Boxes, int Left, int Right, int Gap,
                                    int& Depth)
{
    // Boxes holds a centre x and a size for each label. The results keep the order of the input,
    // with tops counted from 0 at the first row, and Depth is the height of all rows together.
    std::vector<QRect> rects(Boxes.size());
    std::vector<size_t> order(Boxes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Working from left to right fills the first row as far as it goes. The stable sort keeps
    // labels at the same x in their given order, so they do not swap rows between draws.
    std::stable_sort(order.begin(), order.end(), [&Boxes](size_t A, size_t B) { return Boxes[A].first < Boxes[B].first; });
    std::vector<QRect> placed;
    Depth = 0;
    for (size_t i : order) {
        const QSize size = Boxes[i].second;
        int left = Boxes[i].first - size.width() / 2;
        // Right is the last pixel allowed, hence the + 1. The left limit is applied last, so a
        // label wider than the chart loses its end and not its beginning.
        left = std::min(left, Right - size.width() + 1);
        left = std::max(left, Left);
        // The rows already used, nearest first: the box goes to the first that leaves it clear.
        std::vector<int> tops{0};
        for (const QRect& r : placed)
            tops.push_back(r.bottom() + 1 + Gap);
        std::sort(tops.begin(), tops.end());
        QRect box(QPoint(left, 0), size);
        // Two boxes of 40 by 14 centred at 50 and 70 overlap with a gap of 4: the first stands at
        // top 0, the second at 14 + 4 = 18, and the depth is 32. The last candidate lies below
        // every placed box, so the loop always ends on a clear row.
        for (int top : tops) {
            box.moveTop(top);
            const QRect wide = box.adjusted(-Gap, 0, Gap, 0);
            if (std::none_of(placed.begin(), placed.end(), [&](const QRect& r) { return r.intersects(wide); }))
                break;
        }
        placed.push_back(box);
        rects[i] = box;
        Depth = std::max(Depth, box.bottom() + 1);
    }
    return rects;
}

std::vector<int> ChartAxisOffsetsSideBySide(const std::vector<int>& Wanted, const std::vector<int>& Depth,
                                            const std::vector<bool>& Visible)
{
    // Entries without a partner in the other two lists are ignored, and the result is as long as
    // the shortest list.
    const size_t count = std::min({Wanted.size(), Depth.size(), Visible.size()});
    std::vector<int> offsets(Wanted.begin(), Wanted.begin() + static_cast<std::ptrdiff_t>(count));
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&Wanted](size_t A, size_t B) { return Wanted[A] < Wanted[B]; });
    bool first = true;
    int end = 0;
    // Goes outwards from the smallest wanted offset and pushes an axis only as far as the one
    // before it reaches. Wanted 0, 30, 100 with depths 40, 35, 20 become 0, 40, 100. Hidden axes
    // keep their offset and take no room; the first visible one is not moved.
    for (size_t i : order) {
        if (!Visible[i])
            continue;
        if (!first)
            offsets[i] = std::max(offsets[i], end);
        first = false;
        end = offsets[i] + std::max(Depth[i], 0);
    }
    return offsets;
}

// Moves the axes of one side apart where one would cover the next (Depth: the room each takes from its
// offset outwards); answers the margin the side then needs. The first axis of a side is the chart's own,
// which stands at the area's edge: an offset given to it here would stay, as the stacking starts from it.
static int PlaceAxesSideBySide(const QList<QCPAxis*>& Axes, const std::vector<int>& Depth)
{
    // Collects the wishes by list index, which Depth and the results share. Depth must therefore
    // come from the same list of axes.
    std::vector<int> wanted;
    std::vector<bool> visible;
    for (qsizetype i = 0; i < Axes.size(); ++i) {
        wanted.push_back(i == 0 ? 0 : Axes[i]->offset());
        visible.push_back(Axes[i]->visible());
    }
    const std::vector<int> offsets = ChartAxisOffsetsSideBySide(wanted, Depth, visible);
    int need = 0;
    for (size_t i = 0; i < offsets.size(); ++i) {
        // Hidden axes are written too, with the offset they asked for, but do not count towards
        // the margin.
        Axes[static_cast<qsizetype>(i)]->setOffset(offsets[i]);
        if (visible[i])
            need = std::max(need, offsets[i] + Depth[i]);
    }
    return need;
}
