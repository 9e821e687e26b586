/*
 * Drives a chart through its calls and through simulated mouse and wheel events, and checks the
 * axis ranges, callbacks, rectangles and drawn pixels that result. Points go in through series;
 * ranges are set on the axes or worked out from the active series; rectangles and pixels are then
 * read, as a rule after a Replot has settled the layout. Drawing is judged by counting red pixels
 * in a column of a grabbed image, so the series or points under test are coloured red. Two plain
 * tests check the scroll and label stacking formulas on tables of cases; the others share a
 * fixture with a shown chart of fixed size.
 */
#include "platform/DateUtils.h"
#include "platform/ui/Charts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <qcustomplot.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// As a y value it makes a point null. NaN is not equal to itself, so the tests ask IsNull or
// std::isnan rather than compare with it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A shown chart of a fixed size, so that layouts and pixels are known.
class ChartTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no series, range or zoom step is carried
    // over. The events are processed here so that showing and resizing are done before a test
    // reads pixels.
    void SetUp() override
    {
        chart = std::make_unique<TChart>();
        chart->resize(640, 420);
        chart->show();
        QApplication::processEvents();
    }

    // One test resets this early, to see how a scroll bar link behaves once its chart is gone.
    std::unique_ptr<TChart> chart;
};

// Counts from Top to Bottom, both included, which fits QRect::bottom() as the last row inside.
// White fails the test for green and blue, and so does a half blended edge pixel such as (255,
// 128, 128); the callers therefore use thick pens or leave a margin in their limits.
int RedPixelsInColumn(const QImage& Image, int X, int Top, int Bottom)
{
    int n = 0;
    for (int y = Top; y <= Bottom; ++y) {
        const QColor c = Image.pixelColor(X, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
            ++n;
    }
    return n;
}

} // namespace

TEST_F(ChartTest, AutomaticAxesFollowTheActiveSeriesAndSkipNullPoints)
{
    TChartSeries* a = chart->AddSeries(cskLine);
    a->AddXY(1, 10);
    a->AddXY(2, NaN); // a null point takes no part in the extent
    // Added with x = 50, far beyond the other points: were null points counted, the bottom axis
    // would end at 50 instead of 3.
    a->AddNull(50);
    a->AddXY(3, -4);
    TChartSeries* b = chart->AddSeries(cskLine);
    b->AddXY(-5, 100);
    b->SetActive(false);

    chart->AdjustAutoRanges();
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), 1);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 3);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), -4);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 10);
    // The count includes the two null points, although they take no part in the ranges.
    EXPECT_EQ(a->Count(), 4);
    EXPECT_TRUE(a->IsNull(1));

    // Only the automatic end moves.
    chart->LeftAxis()->SetAutomatic(false);
    chart->LeftAxis()->SetAutomaticMaximum(false);
    chart->LeftAxis()->SetMaximum(20);
    // Now b's point (-5, 100) counts. It would raise the left maximum to 100 if that end were
    // still automatic, but 20 stays; the bottom axis is still automatic and goes down to -5.
    b->SetActive(true);
    chart->AdjustAutoRanges();
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), -4);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 20);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), -5);

    // A fixed axis keeps its range whatever the data.
    chart->BottomAxis()->SetMinMax(0, 1);
    a->AddXY(1000, 1);
    chart->AdjustAutoRanges();
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 1);

    a->Clear();
    EXPECT_FALSE(a->HasExtent());
    EXPECT_EQ(a->Count(), 0);
}

// The nulls at 5 and 6 split the line into 0 to 4 and 7 to 10. Columns 2.5 and 8.5 prove that both
// parts are drawn. Column 5.5 would show a segment joining 4 to 7, and column 4.5 also one that
// runs from 4 towards the null point.
TEST_F(ChartTest, ANullPointLeavesAGapInTheLine)
{
    TChartSeries* s = chart->AddSeries(cskFastLine);
    s->SetColor(clRed);
    s->SetPenWidth(3);
    for (int x = 0; x <= 10; ++x)
        s->AddXY(x, (x == 5 || x == 6) ? NaN : 0.0);
    chart->BottomAxis()->SetMinMax(0, 10);
    chart->LeftAxis()->SetMinMax(-1, 1);
    chart->SetLegendVisible(false);
    chart->Replot();
    const QImage image = chart->Grab().toImage();

    const QRect area = chart->PlotArea();
    // Turns an axis value into an image column. This takes one image pixel for one widget pixel,
    // so it holds where the grab is not scaled for a high resolution screen.
    auto column = [&](double x) { return int(std::lround(chart->BottomAxis()->ValueToPixel(x))); };
    EXPECT_GT(RedPixelsInColumn(image, column(2.5), area.top(), area.bottom()), 0);
    EXPECT_GT(RedPixelsInColumn(image, column(8.5), area.top(), area.bottom()), 0);
    // Between 4 and 7 no segment joins the two parts.
    EXPECT_EQ(RedPixelsInColumn(image, column(5.5), area.top(), area.bottom()), 0);
    EXPECT_EQ(RedPixelsInColumn(image, column(4.5), area.top(), area.bottom()), 0);
}

TEST_F(ChartTest, ZoomPercentWorksAboutTheCentreAndUndoes)
{
    chart->BottomAxis()->SetMinMax(0, 100);
    chart->LeftAxis()->SetMinMax(-10, 10);
    // Must come after SetMinMax, which switches the automatic mode off. The range stays -10 to 10,
    // since the zoom does not work out the ranges from data first.
    chart->LeftAxis()->SetAutomatic(true); // the undo must give this flag back
    int zooms = 0;
    TChartZoomInfo last;
    chart->OnZoom = [&](TChart*, const TChartZoomInfo& Info) {
        ++zooms;
        last = Info;
    };

    chart->ZoomPercent(105);
    // The range is divided by the percentage: 100 / 1.05 is about 95.24, so with the centre kept
    // at 50 the axis runs from about 2.38 to 97.62.
    EXPECT_NEAR(chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum(), 100 / 1.05, 1e-9);
    EXPECT_NEAR((chart->BottomAxis()->Maximum() + chart->BottomAxis()->Minimum()) / 2, 50, 1e-9);
    EXPECT_NEAR(chart->LeftAxis()->Maximum(), 10 / 1.05, 1e-9);
    // A zoomed axis is fixed, as otherwise the next automatic adjustment would throw the zoom
    // away.
    EXPECT_FALSE(chart->LeftAxis()->Automatic());
    EXPECT_TRUE(last.FromPercent);
    EXPECT_TRUE(last.ZoomIn);

    chart->ZoomPercent(95);
    // 95 percent divides by 0.95 and so widens the range. 105 followed by 95 does not lead back to
    // the start: 100 / 1.05 / 0.95 is about 100.25. Each call is also a step of its own, hence the
    // depth of 2.
    EXPECT_NEAR(chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum(), 100 / 1.05 / 0.95, 1e-9);
    EXPECT_FALSE(last.ZoomIn);
    EXPECT_EQ(zooms, 2);
    EXPECT_EQ(chart->ZoomDepth(), 2);

    // Takes back the last step alone, leaving the width of about 95.24 from the first zoom.
    chart->UndoZoomStep();
    EXPECT_NEAR(chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum(), 100 / 1.05, 1e-9);
    chart->ZoomPercent(105);
    // Takes back all steps at once: besides the range from before the first zoom, the automatic
    // flag of the left axis returns too.
    chart->UndoZoom();
    EXPECT_FALSE(chart->Zoomed());
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), 0);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 100);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), -10);
    EXPECT_TRUE(chart->LeftAxis()->Automatic());

    // Horizontal only: the vertical axes stay.
    chart->SetZoomDirection(czdHorizontal);
    chart->ZoomPercent(105);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), -10);
    EXPECT_LT(chart->BottomAxis()->Maximum(), 100);
}

TEST_F(ChartTest, RubberBandZoomsAndABackwardBandUndoes)
{
    chart->BottomAxis()->SetMinMax(0, 100);
    chart->LeftAxis()->SetMinMax(0, 50);
    chart->Replot();
    QWidget* plot = chart->Plot();
    const QRect area = chart->PlotArea();
    const QPoint from(area.left() + area.width() / 4, area.top() + area.height() / 4);
    const QPoint to(area.left() + area.width() / 2, area.top() + area.height() / 2);
    // The values must be read before the band is drawn, because the zoom changes the scale. Pixel
    // rows grow downwards, so the lower corner "to" gives the smaller value y0 and "from" the
    // larger y1.
    const double x0 = chart->BottomAxis()->PixelToValue(from.x()), x1 = chart->BottomAxis()->PixelToValue(to.x());
    const double y0 = chart->LeftAxis()->PixelToValue(to.y()), y1 = chart->LeftAxis()->PixelToValue(from.y());

    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_NEAR(chart->BottomAxis()->Minimum(), x0, 1e-9);
    EXPECT_NEAR(chart->BottomAxis()->Maximum(), x1, 1e-9);
    EXPECT_NEAR(chart->LeftAxis()->Minimum(), y0, 1e-9);
    EXPECT_NEAR(chart->LeftAxis()->Maximum(), y1, 1e-9);
    EXPECT_TRUE(chart->Zoomed());

    chart->Replot();
    // The same band drawn from its lower right corner to its upper left one. It does not zoom to
    // that area but undoes the zoom, back to 0 to 100 and 0 to 50.
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, to);
    QTest::mouseMove(plot, from);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, from);
    EXPECT_FALSE(chart->Zoomed());
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 100);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 50);

    // A horizontal-only band keeps the vertical range, however the mouse moved up or down.
    chart->SetZoomDirection(czdHorizontal);
    chart->Replot();
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, to);
    // x0 can be used again because the undo has put the bottom axis back on 0 to 100, so the same
    // pixels stand for the same values.
    EXPECT_NEAR(chart->BottomAxis()->Minimum(), x0, 1e-9);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), 0);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 50);
}

TEST(ChartScrollFormulas, PositionAndRange)
{
    EXPECT_EQ(ChartScrollPositionOf(0, 0, 100), 0);
    EXPECT_EQ(ChartScrollPositionOf(25, 0, 100), 25);
    // The position is the value's place in the data range in percent: (12.6 - 10) / (20 - 10) is
    // 26 percent.
    EXPECT_EQ(ChartScrollPositionOf(12.6, 10, 20), 26);
    EXPECT_EQ(ChartScrollPositionOf(5, 5, 5), -1); // no data range: no position

    struct Case
    {
        int Position;
        double DataMin, DataMax, Width;
        bool AllowNegative;
        bool Ok;
        double Min, Max;
    };
    // The window starts at the position's percentage of the data range and is Width wide. Position
    // 50 in 0 to 100 with width 10 gives 50 to 60; position 0 in 20 to 120 with width 30 gives 20
    // to 50. At position 100 it starts at the data's maximum and so reaches beyond it, to 110.
    const Case cases[] = {
        {100, 0, 100, 10, false, true, 100, 110}, {50, 0, 100, 10, false, true, 50, 60},
        {0, 20, 120, 30, false, true, 20, 50},    {0, -20, 80, 10, false, false, 0, 0}, // a negative minimum is refused
        {0, -20, 80, 10, true, true, -20, -10},   {40, 0, 100, 0, false, false, 0, 0},  // no width: nothing to show
    };
    for (const Case& c : cases) {
        // Marker values no case yields. When the function refuses, the check below sees that it
        // has left min untouched.
        double min = -999, max = -999;
        EXPECT_EQ(ChartScrollRangeOf(c.Position, c.DataMin, c.DataMax, c.Width, c.AllowNegative, min, max), c.Ok)
            << c.Position << " " << c.DataMin;
        if (c.Ok) {
            EXPECT_DOUBLE_EQ(min, c.Min);
            EXPECT_DOUBLE_EQ(max, c.Max);
        } else {
            EXPECT_EQ(min, -999);
        }
    }
}

TEST_F(ChartTest, ScrollBarKeepsInStepWithTheAxis)
{
    QScrollBar bar(Qt::Horizontal);
    TChartSeries* s = chart->AddSeries(cskLine);
    auto* link = new TChartScrollBarLink(chart.get(), &bar, chart->BottomAxis(), 0, false);
    EXPECT_FALSE(bar.isEnabled()); // no points

    for (int x = 0; x <= 200; ++x)
        s->AddXY(x, x % 7);
    chart->AdjustAutoRanges();
    EXPECT_FALSE(bar.isEnabled()); // automatic axis

    // The bar must follow the new range without a call to Update. The data runs from 0 to 200, so
    // a minimum of 50 is position 25.
    chart->BottomAxis()->SetMinMax(50, 70);
    EXPECT_TRUE(bar.isEnabled());
    EXPECT_EQ(bar.value(), 25);

    int scrolls = 0;
    chart->OnScroll = [&](TChart*) { ++scrolls; };
    // Position 80 of 0 to 200 is 160, and the axis keeps its width of 20. One scroll is expected:
    // the axis change must not come back through the bar as a second one.
    bar.setValue(80);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), 160);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 180);
    EXPECT_EQ(scrolls, 1);

    // Zooming moves the bar with the axis.
    chart->BottomAxis()->SetMinMax(100, 120);
    EXPECT_EQ(bar.value(), 50);
    chart->UndoZoom();
    // About the centre 110 the width shrinks from 20 to about 19.05, so the minimum rises to about
    // 100.48. The expected position comes from the same formula that the table test checks.
    chart->ZoomPercent(105);
    EXPECT_EQ(bar.value(), ChartScrollPositionOf(chart->BottomAxis()->Minimum(), 0, 200));
    // An automatic axis has no window to scroll, so after Update the bar is disabled again
    // although the series has points.
    chart->BottomAxis()->SetAutomatic(true);
    link->Update();
    EXPECT_FALSE(bar.isEnabled());

    // The chart may go first; the link and the bar stay harmless.
    chart.reset();
    bar.setValue(10);
}

TEST_F(ChartTest, LegendCheckBoxesSwitchTheirSeries)
{
    TChartSeries* pv = chart->AddSeries(cskLine);
    pv->SetTitle("PV");
    TChartSeries* hidden = chart->AddSeries(cskLine);
    hidden->SetTitle("Selected");
    hidden->SetShowInLegend(false);
    TChartSeries* current = chart->AddSeries(cskLine);
    current->SetTitle("Current");
    current->SetActive(false);
    std::vector<TChartSeries*> checked;
    chart->OnLegendCheck = [&](TChart*, TChartSeries* Series) { checked.push_back(Series); };
    chart->Replot();

    // A series kept out of the legend has no check box, and the chart reports that as an empty
    // rectangle.
    EXPECT_TRUE(chart->LegendCheckBoxRect(hidden).isEmpty());
    // A switched off series still has its entry and box; without them the user could not switch it
    // on again.
    const QRect box = chart->LegendCheckBoxRect(current);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NE(box, chart->LegendCheckBoxRect(pv));

    QWidget* plot = chart->Plot();
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_TRUE(current->Active());
    EXPECT_TRUE(pv->Active());
    // One click gives one callback, with the clicked series. pv staying active above shows that
    // the click touched no other entry.
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0], current);
    chart->Replot();
    // The box is looked up again after the replot rather than reused, as a click may change the
    // layout.
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, chart->LegendCheckBoxRect(pv).center());
    EXPECT_FALSE(pv->Active());

    chart->SetLegendCheckBoxes(false);
    chart->Replot();
    EXPECT_TRUE(chart->LegendCheckBoxRect(pv).isEmpty());
}

TEST_F(ChartTest, ALegendOfManyLongTitlesWrapsToTheChartsWidth)
{
    for (int i = 0; i < 20; ++i)
        chart->AddSeries(cskLine)->SetTitle(QStringLiteral("A rather long series title %1").arg(i));
    chart->Replot();
    // The chart asks for no more width than it has; the entries take rows instead, every one inside the chart.
    EXPECT_LE(chart->minimumSizeHint().width(), chart->width());
    EXPECT_LT(chart->LegendColumns(), TChart::MaxLegendColumns);
    EXPECT_GE(chart->LegendColumns(), 1);
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        const QRect box = chart->LegendCheckBoxRect(chart->Series(i));
        EXPECT_TRUE(chart->rect().contains(box)) << i;
    }
    // A wider chart takes more entries to a row.
    const int narrow = chart->LegendColumns();
    // No Replot follows: the number of columns must be right as soon as the chart has its new
    // size.
    chart->resize(3000, 420);
    EXPECT_EQ(chart->LegendColumns(), TChart::MaxLegendColumns);
    EXPECT_GT(chart->LegendColumns(), narrow);
}

// Whatever the chart's width, each legend entry has the room its title needs: the columns chosen fit the room the
// legend's row leaves, between its two empty cells, and are laid out anew when the width changes.
TEST_F(ChartTest, EveryLegendEntryHasItsRoomAtEveryWidth)
{
    for (const char* title : {"PV", "Current", "Level", "Distance", "Echo-Amplitude"})
        chart->AddSeries(cskLine)->SetTitle(QString::fromLatin1(title));
    QCPLegend* legend = chart->Plot()->legend;
    chart->Replot();
    // The least width the chart asks for holds the widest entry, with the titles just given.
    int widest = 0;
    // The legend is a grid and itemCount counts its cells, empty ones included. Five entries in
    // two columns take three rows, so one of the six cells has no item and item(i) returns null.
    for (int i = 0; i < legend->itemCount(); ++i)
        if (QCPAbstractLegendItem* item = legend->item(i))
            widest = std::max(widest, item->minimumOuterSizeHint().width());
    EXPECT_GE(chart->minimumSizeHint().width(), widest);
    const int least = chart->minimumSizeHint().width();
    // Narrowed step by step, where entries laid out for a wider chart would be cut.
    for (int width = 700; width >= least; --width) {
        // Resized as the user resizes its window: the chart redraws itself.
        chart->resize(width, 420);
        // Lets the redraw caused by the resize run. An explicit Replot here would hide a chart
        // that does not lay out its legend anew by itself.
        QApplication::processEvents();
        for (int i = 0; i < legend->itemCount(); ++i) {
            if (QCPAbstractLegendItem* item = legend->item(i)) {
                ASSERT_GE(item->outerRect().width(), item->minimumOuterSizeHint().width())
                    << "entry " << i << " at a width of " << width << " in " << chart->LegendColumns() << " columns";
            }
        }
    }
}

TEST_F(ChartTest, ExtraAxesStandAtTheirPixelPositionsAndAreLimitedToFive)
{
    TChartAxis* sv = chart->AddCustomAxis(false, false, "SV_Axis");
    TChartAxis* tv = chart->AddCustomAxis(false, false, "TV_Axis");
    TChartAxis* qv = chart->AddCustomAxis(false, true, "QV_Axis");
    ASSERT_TRUE(sv && tv && qv);
    // A negative position lies outwards from the plotting area. QCustomPlot's offset counts
    // outwards as positive, so -55 appears as 55 below.
    sv->SetPositionPixels(-55);
    tv->SetPositionPixels(-110);
    qv->SetPositionPixels(-50);
    tv->SetTitle("TV");
    chart->SetMargins(10, 0, 10, 0);
    chart->Replot();

    EXPECT_EQ(sv->Handle()->offset(), 55);
    EXPECT_EQ(tv->Handle()->offset(), 110);
    EXPECT_EQ(qv->Handle()->offset(), 50);
    EXPECT_EQ(chart->FindCustomAxis("TV_Axis"), tv);
    EXPECT_EQ(tv->Index(), 1);
    // The plotting area leaves room for the outermost axis with its labels and title.
    EXPECT_GT(chart->PlotArea().left(), 110);

    EXPECT_NE(chart->AddCustomAxis(false, false), nullptr);
    EXPECT_NE(chart->AddCustomAxis(true, false), nullptr);
    // Three axes above and two here make five, the limit; a sixth is refused with a null pointer,
    // so callers must check the result.
    EXPECT_EQ(chart->AddCustomAxis(false, false), nullptr);
    EXPECT_EQ(chart->CustomAxisCount(), TChart::MaxCustomAxes);

    // Deleting an axis moves its series back to the left axis.
    TChartSeries* s = chart->AddSeries(cskLine);
    EXPECT_TRUE(s->SetAxes(chart->BottomAxis(), tv));
    // The first axis must be horizontal and the second vertical. tv is vertical, so it cannot
    // serve as both and the call returns false.
    EXPECT_FALSE(s->SetAxes(tv, tv));
    s->AddXY(1, 1);
    // Zooms while tv still exists, so that the step undone further down was taken before the axis
    // was deleted.
    chart->ZoomPercent(105);
    EXPECT_TRUE(chart->DeleteCustomAxis(1));
    EXPECT_EQ(s->VerticalAxis(), chart->LeftAxis());
    EXPECT_EQ(chart->FindCustomAxis("TV_Axis"), nullptr);
    EXPECT_FALSE(chart->DeleteCustomAxis(7));
    chart->UndoZoom(); // the undo must not touch the deleted axis
    chart->Replot();
}

TEST_F(ChartTest, DateTimeAxisLabelsShowTheClock)
{
    TChartAxis* bottom = chart->BottomAxis();
    bottom->SetDateTimeFormat("h:mm:ss");
    // Date values count days, so 1 / 86400 is one second. The points below lie a second apart and
    // span 40 seconds.
    bottom->SetIncrement(1.0 / 86400);
    const TDateTime start = EncodeDateTime(2026, 3, 14, 9, 5, 0, 0);
    TChartSeries* s = chart->AddSeries(cskLine);
    for (int i = 0; i <= 40; ++i)
        s->AddXY(start + i / 86400.0, i);
    chart->Replot();

    const QVector<QString> labels = bottom->Handle()->tickVectorLabels();
    const QVector<double> ticks = bottom->Handle()->tickVector();
    ASSERT_GE(labels.size(), 2);
    EXPECT_TRUE(labels.contains("9:05:10")) << labels.join(' ').toStdString();
    // Ticks sit on whole seconds.
    for (double t : ticks)
        EXPECT_NEAR(t * 86400, std::round(t * 86400), 1e-3);

    // A range of a tenth of a second still gets steps of one second at least.
    bottom->SetMinMax(start, start + 0.1 / 86400);
    chart->Replot();
    // A step made to fit the range would give several ticks within the same second, with equal
    // labels. At steps of a second, a range of 0.1 seconds holds one whole second at most.
    EXPECT_LE(bottom->Handle()->tickVector().size(), 2);
}

TEST_F(ChartTest, MarksShowTheLabelOrTheFormattedValue)
{
    TChartSeries* s = chart->AddSeries(cskPoint);
    s->SetValueFormat("#.###");
    s->AddXY(1, 2.34567);
    s->AddXY(2, 3, "Peak 1");
    s->AddNull(3);
    // The mark's text is the point's label if it has one, else the value in the series' format,
    // where 2.34567 becomes 2.346. A null point has no text. Label() itself stays empty for a
    // point that was given none.
    EXPECT_EQ(s->MarkText(0), "2.346");
    EXPECT_EQ(s->MarkText(1), "Peak 1");
    EXPECT_EQ(s->MarkText(2), "");
    EXPECT_EQ(s->Label(0), "");
    s->SetMarksVisible(true);
    chart->Replot(); // draws the marks
}

TEST_F(ChartTest, LookSettersKeepTheValuesAsGiven)
{
    chart->SetTitle("Measured values - Trend Diagram");
    chart->SetTitleVisible(false);
    chart->SetGradientVisible(true);
    chart->SetGradientMiddleColor(clNone);
    chart->SetBackColor(clBtnFace);
    chart->SetLegendVisible(false);
    chart->SetLegendVisible(true);
    TChartSeries* shape = chart->AddSeries(cskShape);
    shape->SetTransparency(150);
    shape->SetBrushStyle(bsDiagCross);
    shape->AddXY(1, 1);
    shape->AddXY(3, 4);
    chart->Replot();
    EXPECT_EQ(chart->BackColor(), clBtnFace);
    EXPECT_EQ(chart->GradientMiddleColor(), clNone);
    // The colours and the brush style come back as they were set, but the transparency is a
    // percentage and 150 is limited to 100.
    EXPECT_EQ(shape->Transparency(), 100);
    EXPECT_EQ(shape->BrushStyle(), bsDiagCross);
    EXPECT_TRUE(shape->HasExtent());
    EXPECT_DOUBLE_EQ(shape->MaxY(), 4);

    EXPECT_EQ(chart->SeriesCount(), 1);
    EXPECT_TRUE(chart->DeleteSeries(0));
    // With no series left, deleting returns false and asking for the series gives a null pointer,
    // so an index out of range is an answer and not an error.
    EXPECT_FALSE(chart->DeleteSeries(0));
    EXPECT_EQ(chart->Series(0), nullptr);
}

TEST_F(ChartTest, MiddleButtonPansAndASinglePointStillGetsARange)
{
    TChartSeries* s = chart->AddSeries(cskLine);
    const TDateTime t = EncodeDateTime(2026, 3, 14, 9, 5, 0, 0);
    s->AddXY(t, 0);
    chart->BottomAxis()->SetDateTimeFormat("h:mm:ss");
    chart->AdjustAutoRanges();
    // One point: a second either side on a time axis, one unit around a zero value.
    EXPECT_NEAR((chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum()) * 86400, 2, 1e-6);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), -1);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 1);

    chart->BottomAxis()->SetDateTimeFormat("");
    chart->BottomAxis()->SetMinMax(0, 100);
    chart->LeftAxis()->SetMinMax(0, 10);
    chart->Replot();
    int scrolls = 0;
    chart->OnScroll = [&](TChart*) { ++scrolls; };
    const QRect area = chart->PlotArea();
    const QPoint from = area.center();
    const QPoint to = from + QPoint(area.width() / 10, 0);
    // Read before the drag, while the scale is still 0 to 100. Dragging right by a tenth of the
    // width gives a shift of about -10, as the picture moves with the mouse and smaller values
    // come into view.
    const double shift = chart->BottomAxis()->PixelToValue(from.x()) - chart->BottomAxis()->PixelToValue(to.x());
    QTest::mousePress(chart->Plot(), Qt::MiddleButton, Qt::NoModifier, from);
    QTest::mouseMove(chart->Plot(), to);
    QTest::mouseRelease(chart->Plot(), Qt::MiddleButton, Qt::NoModifier, to);
    EXPECT_NEAR(chart->BottomAxis()->Minimum(), shift, 1e-9);
    EXPECT_NEAR(chart->BottomAxis()->Maximum(), 100 + shift, 1e-9);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), 0); // moved only sideways
    EXPECT_EQ(scrolls, 1);
    // Panning reports a scroll and leaves no zoom step, so there is nothing for an undo to take
    // back.
    EXPECT_FALSE(chart->Zoomed());
}

TEST_F(ChartTest, PointsKeepTheOrderTheyCameInWhateverTheirKeys)
{
    for (TChartSeriesKind kind : {cskLine, cskFastLine, cskPoint, cskBar}) {
        SCOPED_TRACE(kind);
        TChartSeries* s = chart->AddSeries(kind);
        s->AddXY(1, 10);
        s->AddXY(2, 20);
        s->AddXY(2, 21); // an equal key is still in order
        s->AddNull(3);
        s->AddXY(1.5, 15, "late"); // below its predecessor
        s->AddXY(4, 40);
        // The expected points in the order of adding. QCustomPlot sorts its data by key, which
        // would put 1.5 between 1 and 2; the series must still give it back at index 4, with its
        // label.
        const double x[] = {1, 2, 2, 3, 1.5, 4};
        const double y[] = {10, 20, 21, NaN, 15, 40};
        ASSERT_EQ(s->Count(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(s->XValue(i), x[i]) << i;
            EXPECT_EQ(s->IsNull(i), std::isnan(y[i])) << i;
            if (!std::isnan(y[i])) {
                EXPECT_EQ(s->YValue(i), y[i]) << i;
            }
        }
        EXPECT_EQ(s->Label(4), "late");
        EXPECT_EQ(s->Label(5), "");
        // The point at 1.5 lies inside the extent and the null at 3 adds nothing to y, so the ends
        // are those of the remaining points.
        EXPECT_DOUBLE_EQ(s->MinX(), 1);
        EXPECT_DOUBLE_EQ(s->MaxX(), 4);
        EXPECT_DOUBLE_EQ(s->MinY(), 10);
        EXPECT_DOUBLE_EQ(s->MaxY(), 40);

        // A cleared series starts over: no point, label or extent of before.
        s->Clear();
        s->AddXY(100, -5);
        ASSERT_EQ(s->Count(), 1);
        EXPECT_EQ(s->XValue(0), 100);
        EXPECT_EQ(s->YValue(0), -5);
        EXPECT_EQ(s->Label(0), "");
        EXPECT_DOUBLE_EQ(s->MinX(), 100);
        EXPECT_DOUBLE_EQ(s->MaxY(), -5);
        s->AddXY(50, 1);
        EXPECT_EQ(s->XValue(1), 50);
        EXPECT_DOUBLE_EQ(s->MinX(), 50);
        EXPECT_DOUBLE_EQ(s->MaxY(), 1);
        chart->Replot();
    }
}

namespace {

// The most red pixels any column of the plotting area holds: 1 for a flat line of width 1, the symbol's height
// where a pointer stands on it.
int TallestRedColumn(TChart& Chart)
{
    // Draws first, so that callers can change a range or a pointer setting and measure straight
    // away.
    Chart.Replot();
    const QImage image = Chart.Grab().toImage();
    const QRect area = Chart.PlotArea();
    int tallest = 0;
    // Looks at the whole width, as the caller does not know in which columns the symbols stand.
    // The outermost column at each end is left out.
    for (int x = area.left() + 1; x < area.right(); ++x)
        tallest = std::max(tallest, RedPixelsInColumn(image, x, area.top(), area.bottom()));
    return tallest;
}

} // namespace

TEST_F(ChartTest, PointersShowOnlyWhereTheyCanBeToldApart)
{
    chart->SetLegendVisible(false);
    chart->LeftAxis()->SetMinMax(-1, 1);
    chart->BottomAxis()->SetMinMax(0, 1);
    chart->Replot();
    const int width = chart->PlotArea().width();
    ASSERT_GT(width, 300);

    // Points a pixel count apart across the whole width; the pointers are 4 (a symbol of 8 pixels).
    auto flat = [&](TChartSeriesKind Kind, double Spacing) {
        // Series from an earlier case would add red pixels of their own, so the chart is emptied
        // first. Pointers returned by earlier calls are no longer valid after this.
        while (chart->SeriesCount() > 0)
            chart->DeleteSeries(0);
        TChartSeries* s = chart->AddSeries(Kind);
        s->SetColor(clRed);
        s->SetPointerVisible(true);
        s->SetPointerSize(4);
        // The number of steps that fit the width. With 500 pixels and a spacing of 5 that is 100
        // steps, and showing exactly 0 to 100 puts the points 5 pixels apart. A spacing of 0.1
        // puts ten points on each pixel.
        const int last = static_cast<int>(width / Spacing);
        for (int i = 0; i <= last; ++i)
            s->AddXY(i, 0);
        chart->BottomAxis()->SetMinMax(0, last);
        return s;
    };
    struct Case
    {
        TChartSeriesKind Kind;
        double Spacing;
        bool Pointers;
    };
    const Case cases[] = {
        {cskLine, 50, true},   {cskLine, 5, true},    // overlapping a little, still told apart
        {cskLine, 3, false},   {cskLine, 0.1, false}, // closer than the pointer size: the line alone
        {cskPoint, 0.1, true},                        // a point series is nothing but its pointers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kind << " " << c.Spacing);
        flat(c.Kind, c.Spacing);
        // A drawn pointer is about 8 pixels high and the bare line about 1. The limits 6 and 2 lie
        // between the two and leave room for blended edges.
        if (c.Pointers)
            EXPECT_GE(TallestRedColumn(*chart), 6);
        else
            EXPECT_LE(TallestRedColumn(*chart), 2);
    }

    // Zoomed in on a dense line, the few points in view get their pointers back; switched off they stay off.
    TChartSeries* dense = flat(cskLine, 0.1);
    // Eleven points now share more than 300 pixels, about 30 or more apiece. The density must
    // therefore be judged by the points in view and not by the length of the series.
    chart->BottomAxis()->SetMinMax(100, 110);
    EXPECT_GE(TallestRedColumn(*chart), 6);
    dense->SetPointerVisible(false);
    EXPECT_LE(TallestRedColumn(*chart), 2);
}

TEST_F(ChartTest, ADenseLineStillBreaksAtNullPoints)
{
    TChartSeries* s = chart->AddSeries(cskLine); // pointers on, but far too dense to draw
    s->SetColor(clRed);
    s->SetPenWidth(3);
    // The chart is 640 pixels wide, so more than 150 points fall on each pixel column. Drawing so
    // dense a line by a few points per column must not lose the 20000 nulls in the middle.
    for (int x = 0; x < 100000; ++x)
        s->AddXY(x, (x >= 40000 && x < 60000) ? NaN : std::sin(x * 0.01) * 0.5);
    chart->BottomAxis()->SetMinMax(0, 99999);
    chart->LeftAxis()->SetMinMax(-1, 1);
    chart->SetLegendVisible(false);
    chart->Replot();
    const QImage image = chart->Grab().toImage();

    const QRect area = chart->PlotArea();
    auto column = [&](double x) { return int(std::lround(chart->BottomAxis()->ValueToPixel(x))); };
    EXPECT_GT(RedPixelsInColumn(image, column(20000), area.top(), area.bottom()), 0);
    EXPECT_GT(RedPixelsInColumn(image, column(80000), area.top(), area.bottom()), 0);
    // 41000 and 59000 lie just inside the two ends of the gap, a few pixels in, so that the thick
    // pen of the line beside it does not reach them.
    for (double x : {41000, 50000, 59000})
        EXPECT_EQ(RedPixelsInColumn(image, column(x), area.top(), area.bottom()), 0) << x;
}

TEST_F(ChartTest, BarsKeepTheirLabelsOriginAndOwnColours)
{
    TChartSeries* bars = chart->AddSeries(cskBar);
    bars->SetColor(clBlue);
    // The first point's label is kept like any other.
    bars->AddXY(1, -20, "first");
    bars->AddXY(2, -10);
    bars->AddXY(3, -5, "third");
    EXPECT_EQ(bars->Label(0), "first");
    EXPECT_EQ(bars->Label(1), "");
    EXPECT_EQ(bars->Label(2), "third");
    bars->SetBarsOrigin(-21);
    // Looks at the QCustomPlot object itself, to see that the origin has reached the bars that are
    // drawn.
    EXPECT_DOUBLE_EQ(qobject_cast<QCPBars*>(bars->Handle())->baseValue(), -21);
    bars->SetPointColor(2, clRed);
    // There is no point 7. The call must have no effect, and the points that exist keep their
    // colours.
    bars->SetPointColor(7, clRed);
    EXPECT_EQ(bars->PointColor(2), clRed);
    // clNone says that the point has no colour of its own and is drawn in that of the series.
    EXPECT_EQ(bars->PointColor(0), clNone);
    chart->LeftAxis()->SetAutomatic(false);
    chart->LeftAxis()->SetMinMax(-25, 0);
    chart->BottomAxis()->SetMinMax(0, 4);
    const QImage image = chart->Grab().toImage();
    const int x3 = int(chart->BottomAxis()->ValueToPixel(3));
    const int x1 = int(chart->BottomAxis()->ValueToPixel(1));
    const QRect area = chart->PlotArea();
    // The third bar runs from the origin -21 up to -5, which is 16 of the 25 units shown, so its
    // column holds far more than 10 red pixels. The first bar stays blue.
    EXPECT_GT(RedPixelsInColumn(image, x3, area.top(), area.bottom()), 10);
    EXPECT_EQ(RedPixelsInColumn(image, x1, area.top(), area.bottom()), 0);
    bars->Clear();
    EXPECT_EQ(bars->Count(), 0);
}

TEST_F(ChartTest, PointersOfLinesAndPointsTakeTheirPointsOwnColour)
{
    for (TChartSeriesKind kind : {cskLine, cskPoint}) {
        TChartSeries* series = chart->AddSeries(kind);
        series->SetColor(clBlue);
        series->SetPointerVisible(true);
        series->SetPointerSize(5);
        for (int x = 1; x <= 3; ++x)
            series->AddXY(x, 0);
        // Index 2 is the third point, at x = 3. The line through it stays blue, so red in that
        // column can come from the pointer alone.
        series->SetPointColor(2, clRed);
        chart->LeftAxis()->SetMinMax(-1, 1);
        chart->BottomAxis()->SetMinMax(0, 4);
        chart->SetLegendVisible(false);
        chart->Replot();
        const QImage image = chart->Grab().toImage();
        const QRect area = chart->PlotArea();
        const auto column = [&](double x) { return int(std::lround(chart->BottomAxis()->ValueToPixel(x))); };
        EXPECT_GT(RedPixelsInColumn(image, column(3), area.top(), area.bottom()), 3) << kind;
        EXPECT_EQ(RedPixelsInColumn(image, column(1), area.top(), area.bottom()), 0) << kind;
        // Without pointers there is nothing to colour.
        series->SetPointerVisible(false);
        chart->Replot();
        EXPECT_EQ(RedPixelsInColumn(chart->Grab().toImage(), column(3), area.top(), area.bottom()), 0) << kind;
        // Leaves the chart empty, so that the next kind is again series 0 and no pointer of this
        // one is in its picture.
        chart->DeleteSeries(0);
    }
}

TEST_F(ChartTest, CustomLabelsReplaceTheTicksOfAnAxis)
{
    TChartAxis* axis = chart->AddCustomAxis(true, true, "Markers");
    axis->SetMinMax(0, 10);
    axis->AddCustomLabel(8, "Max.\rDistance");
    axis->AddCustomLabel(0.5, "Dead zone");
    ASSERT_EQ(axis->CustomLabelCount(), 2);
    // The text comes back as given, with its carriage return, and the index follows the order of
    // adding: 8 came first.
    EXPECT_EQ(axis->CustomLabelText(0), "Max.\rDistance");
    // The grid stands at the labels' values; the chart draws the labels of a horizontal axis itself.
    auto* ticker = dynamic_cast<QCPAxisTickerText*>(axis->Handle()->ticker().data());
    ASSERT_NE(ticker, nullptr);
    // The ticker holds its ticks in a map sorted by value, so 0.5 comes before 8 here although it
    // was added later.
    EXPECT_EQ(ticker->ticks().keys(), (QList<double>{0.5, 8}));
    EXPECT_FALSE(axis->Handle()->tickLabels());
    // A vertical axis keeps them as tick labels.
    TChartAxis* vertical = chart->AddCustomAxis(false, false, "Levels");
    vertical->AddCustomLabel(3, "Top\rlevel");
    auto* text = dynamic_cast<QCPAxisTickerText*>(vertical->Handle()->ticker().data());
    ASSERT_NE(text, nullptr);
    // For the tick labels the carriage return becomes a line feed, which Qt draws as a line break.
    EXPECT_EQ(text->ticks().value(3), "Top\nlevel");
    axis->ClearCustomLabels();
    EXPECT_EQ(axis->CustomLabelCount(), 0);
    // Clearing the labels must also give the axis another ticker; a text ticker without entries
    // would leave it with no ticks at all.
    EXPECT_EQ(dynamic_cast<QCPAxisTickerText*>(axis->Handle()->ticker().data()), nullptr);
    EXPECT_TRUE(axis->Handle()->tickLabels());
}

TEST(ChartStackLabels, LabelsThatWouldCoverOneAnotherTakeRowsOfTheirOwn)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::pair<int, QSize>> Boxes;
        std::vector<QRect> Expected;
        int Depth;
    };
    // Each box is given by the x of its centre and its size, so a box 100 wide at 100 starts at
    // 50.
    const QSize wide(100, 14), tall(100, 28);
    // The boxes are placed from left to right, but the results come back in the order of the
    // input. In "close" the box at 100 is placed first, in row 0; the one at 120 would cover it
    // and goes to 14 + 4 = 18, which makes the depth 18 + 14 = 32. In "ends" the box at 10 would
    // start at -40 and is moved to 0, and the one at 590 is moved left to end at 599.
    const TCase cases[] = {
        {"apart", {{100, wide}, {300, wide}}, {QRect(50, 0, 100, 14), QRect(250, 0, 100, 14)}, 14},
        // The second is laid out after the first (left to right) and goes below it.
        {"close", {{120, wide}, {100, wide}}, {QRect(70, 18, 100, 14), QRect(50, 0, 100, 14)}, 32},
        {"a tall one first", {{100, tall}, {150, wide}, {400, wide}},
         {QRect(50, 0, 100, 28), QRect(100, 32, 100, 14), QRect(350, 0, 100, 14)}, 46},
        // Held within the chart's width at both ends.
        {"ends", {{10, wide}, {590, wide}}, {QRect(0, 0, 100, 14), QRect(500, 0, 100, 14)}, 14},
        // Three at one place stack up; a fourth further on has the first row free again.
        {"stack", {{200, wide}, {200, wide}, {200, wide}, {400, wide}},
         {QRect(150, 0, 100, 14), QRect(150, 18, 100, 14), QRect(150, 36, 100, 14), QRect(350, 0, 100, 14)}, 50},
        {"none", {}, {}, 0},
    };
    for (const TCase& c : cases) {
        // Starts at a value no case expects, so that the empty case shows that the function itself
        // sets the depth to 0.
        int depth = -1;
        EXPECT_EQ(ChartStackLabels(c.Boxes, 0, 599, 4, depth), c.Expected) << c.Name;
        EXPECT_EQ(depth, c.Depth) << c.Name;
    }
}

TEST_F(ChartTest, CustomLabelsOfAHorizontalAxisStandApartBesideThePlottingArea)
{
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top ? "above" : "below");
        auto fresh = std::make_unique<TChart>();
        fresh->resize(640, 420);
        fresh->show();
        TChartAxis* axis = fresh->AddCustomAxis(true, top, "Markers");
        axis->SetMinMax(0, 10);
        // Two wide labels 0.2 apart, one at the very end of the range, one out of it.
        axis->AddCustomLabel(0.3, "Dead zone\r(Close-end blocking, Min. Distance, P05=0.300m)");
        // 0.2 of a range of 10 is less than 13 pixels on a chart 640 wide, so this label and the
        // one before cannot share a row.
        axis->AddCustomLabel(0.5, "Zero-level Distance (P04=0.500m)");
        axis->AddCustomLabel(10, "Max. Distance (P04=10.000m)");
        axis->AddCustomLabel(12, "Beyond");
        axis->AddCustomLabel(5, "Middle");
        fresh->Replot();
        fresh->Replot(); // the axis takes the room its rows need
        // The rectangles come in the order in which the labels were added. Index 3 is "Beyond",
        // which the loops below leave out, and index 4 is "Middle".
        const std::vector<QRect> rects = axis->CustomLabelRects();
        ASSERT_EQ(rects.size(), 5u);
        EXPECT_TRUE(rects[3].isEmpty()) << "a value out of the axis' range has no label";
        const QRect area = fresh->PlotArea();
        for (int i : {0, 1, 2, 4}) {
            EXPECT_FALSE(rects[size_t(i)].isEmpty()) << i;
            EXPECT_FALSE(rects[size_t(i)].intersects(area)) << i;
            EXPECT_TRUE(QRect(QPoint(0, 0), fresh->size()).contains(rects[size_t(i)])) << i;
            for (int j : {0, 1, 2, 4})
                EXPECT_TRUE(i == j || !rects[size_t(i)].intersects(rects[size_t(j)])) << i << " " << j;
        }
        // Each stands over its value as far as the chart's width allows.
        EXPECT_NEAR(rects[4].center().x(), axis->ValueToPixel(5), 2);
        // Centred on the end of the range, this label would run out of the chart; it is pushed
        // back until it ends on the last pixel column.
        EXPECT_EQ(rects[2].right(), fresh->width() - 1);
    }
}

TEST_F(ChartTest, MarksStayInsideThePlottingAreaWithoutCoveringOneAnother)
{
    chart->SetTitle("Title");
    TChartSeries* s = chart->AddSeries(cskPoint);
    s->SetMarksVisible(true);
    s->SetPointerVisible(true);
    // Points at the top edge, at the left and right ends and two close together, each with a long label.
    s->AddXY(0, 10, "0.000 m\r10.00 dB\rSelected peak");
    s->AddXY(5, 4, "5.000 m\r4.00 dB");
    s->AddXY(5.05, 4.2, "5.050 m\r4.20 dB");
    s->AddXY(10, 9.8, "10.000 m\r9.80 dB");
    chart->BottomAxis()->SetMinMax(0, 10);
    chart->LeftAxis()->SetMinMax(0, 10);
    chart->Replot();
    const std::vector<TChartMarkPlace>& marks = chart->MarkPlaces();
    ASSERT_EQ(marks.size(), 4u);
    const QRect area = chart->PlotArea();
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_TRUE(area.contains(marks[i].Box)) << i;
        for (size_t j = i + 1; j < marks.size(); ++j)
            EXPECT_FALSE(marks[i].Box.intersects(marks[j].Box)) << i << " " << j;
    }
    // A mark with no room above its point stands below it.
    EXPECT_GT(marks[0].Box.top(), chart->LeftAxis()->ValueToPixel(10));
    EXPECT_LT(marks[1].Box.bottom(), chart->LeftAxis()->ValueToPixel(4));
    // A point out of the picture has no mark.
    chart->LeftAxis()->SetMinMax(0, 9);
    chart->Replot();
    // The points at 10 and 9.8 are now above the range; those at 4 and 4.2 keep their marks.
    EXPECT_EQ(chart->MarkPlaces().size(), 2u);
}

TEST_F(ChartTest, AnAutomaticAxisLeavesRoomForTheMarksAboveItsHighestPoint)
{
    TChartSeries* bars = chart->AddSeries(cskBar);
    bars->AddXY(1, 17, "1.000 m\r17.0 dB");
    bars->AddXY(2, 61, "2.000 m\r61.0 dB\rSelected peak");
    bars->SetMarksVisible(true);
    chart->Replot();
    // The second replot lets the range and the marks settle on each other, since the room needed
    // depends on marks that have been placed.
    chart->Replot();
    // Without marks the maximum would be the highest value itself, 61, as the last test shows for
    // the same bars.
    EXPECT_GT(chart->LeftAxis()->Maximum(), 61);
    const std::vector<TChartMarkPlace>& marks = chart->MarkPlaces();
    ASSERT_EQ(marks.size(), 2u);
    // The tall bar's mark stands above it, inside the plotting area.
    EXPECT_LT(marks[1].Box.bottom(), chart->LeftAxis()->ValueToPixel(61));
    EXPECT_TRUE(chart->PlotArea().contains(marks[1].Box));
}

TEST_F(ChartTest, TheWheelZoomsAboutTheMouseAndOutNoFurtherThanThePicture)
{
    chart->SetZoomDirection(czdHorizontal);
    chart->BottomAxis()->SetMinMax(0, 100);
    chart->LeftAxis()->SetMinMax(0, 10);
    chart->Replot();
    const QRect area = chart->PlotArea();
    const QPoint at(area.left() + area.width() / 4, area.center().y());
    const double under = chart->BottomAxis()->PixelToValue(at.x());
    const auto wheel = [&](int Delta) {
        // The turn goes in as the angle, where 120 is one notch of a usual wheel; the pixel
        // distance is left empty. The position decides about which value the chart zooms.
        QWheelEvent event(QPointF(at), chart->Plot()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, Delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart->Plot(), &event);
    };
    wheel(120);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), 0) << "the wheel is off at creation";
    chart->SetWheelZoomEnabled(true);
    int zooms = 0;
    chart->OnZoom = [&](TChart*, const TChartZoomInfo&) { ++zooms; };
    wheel(240);
    // 240 is two notches, and each counts as a zoom of its own.
    EXPECT_EQ(zooms, 2);
    EXPECT_LT(chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum(), 90);
    // The value under the mouse stays under it; the other direction is left alone.
    EXPECT_NEAR(chart->BottomAxis()->ValueToPixel(under), at.x(), 1);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 10);
    // Five notches out after two in. The zoom must stop at the range it started from, 0 to 100,
    // and then no longer count as zoomed.
    wheel(-120 * 5);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), 0);
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 100);
    EXPECT_FALSE(chart->Zoomed());
}

TEST_F(ChartTest, AnAutomaticAxisShowsTheBarsFromTheirOrigin)
{
    TChartSeries* bars = chart->AddSeries(cskBar);
    bars->AddXY(1, 17);
    bars->AddXY(2, 61);
    chart->AdjustAutoRanges();
    // The lowest value is 17, but bars are drawn from their origin, 0 unless set. The axis must
    // include it, or the feet of the bars would be cut off; with the origin at -21 the minimum
    // follows it down.
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), 0);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), 61);
    bars->SetBarsOrigin(-21);
    chart->AdjustAutoRanges();
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), -21);
}
