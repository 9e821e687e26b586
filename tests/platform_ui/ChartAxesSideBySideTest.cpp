// The axes of one side of a chart stand side by side: an axis whose place lies under the ticks, labels or
// title of an axis nearer the plotting area moves out past them; hidden axes take no room.
#include "platform/ui/Charts.h"

#include "support/ChartAxisColumns.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

TEST(ChartAxisOffsetsSideBySide, MovedOutOnlyWhereCovered)
{
    struct TCase
    {
        const char* Name;
        std::vector<int> Wanted, Depth;
        std::vector<bool> Visible;
        std::vector<int> Expected;
    };
    const TCase cases[] = {
        {"room enough: each as wanted", {0, 55, 110}, {40, 50, 50}, {true, true, true}, {0, 55, 110}},
        {"the middle one's labels reach past the outer one's place",
         {0, 55, 110},
         {40, 70, 50},
         {true, true, true},
         {0, 55, 125}},
        {"the chart's own axis reaches past both", {0, 55, 110}, {60, 70, 50}, {true, true, true}, {0, 60, 130}},
        {"a hidden axis takes no room", {0, 55, 110}, {40, 70, 50}, {true, false, true}, {0, 55, 110}},
        {"a hidden axis keeps its place", {0, 55, 110}, {40, 70, 50}, {true, true, false}, {0, 55, 110}},
        {"by the wanted places, not by the list", {0, 110, 55}, {40, 50, 70}, {true, true, true}, {0, 125, 55}},
        {"equal places: the earlier one nearer the area", {0, 55, 55}, {40, 30, 30}, {true, true, true}, {0, 55, 85}},
        {"the first visible axis keeps its place", {0, 5, 60}, {40, 70, 50}, {false, true, true}, {0, 5, 75}},
        {"nothing to place", {}, {}, {}, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ChartAxisOffsetsSideBySide(c.Wanted, c.Depth, c.Visible), c.Expected) << c.Name;
}

TEST(ChartAxesSideBySide, WideLabelsPushTheOuterAxisOutAndTheAreaIn)
{
    auto chart = std::make_unique<TChart>();
    chart->resize(640, 420);
    chart->show();
    QApplication::processEvents();
    TChartAxis* inner = chart->AddCustomAxis(false, false, "Inner");
    TChartAxis* outer = chart->AddCustomAxis(false, false, "Outer");
    inner->SetPositionPixels(-55);
    outer->SetPositionPixels(-110);
    // Labels as wide as "-123456.789" and a title beside them take far more than the 55 pixels between the
    // two places.
    inner->SetMinMax(-123456.789, 123456.789);
    inner->SetLabelsFormat(QStringLiteral("0.000"));
    inner->SetTitle(QStringLiteral("Inner axis"));
    outer->SetMinMax(0, 100);
    outer->SetTitle(QStringLiteral("Outer"));
    chart->Replot();

    EXPECT_EQ(inner->Handle()->offset(), 55);
    EXPECT_GT(outer->Handle()->offset(), 110);
    const TAxisColumns left = AxisColumns(chart.get(), chart->LeftAxis());
    const TAxisColumns a = AxisColumns(chart.get(), inner);
    const TAxisColumns b = AxisColumns(chart.get(), outer);
    ASSERT_FALSE(a.Empty());
    ASSERT_FALSE(b.Empty());
    EXPECT_FALSE(a.Meets(b)) << a.First << ".." << a.Last << " / " << b.First << ".." << b.Last;
    EXPECT_FALSE(left.Meets(a)) << left.First << ".." << left.Last << " / " << a.First << ".." << a.Last;
    // The plotting area leaves room for the outer axis where it now stands.
    EXPECT_GT(b.First, 0);
    EXPECT_LT(b.Last, chart->PlotArea().left());

    // Hidden, the inner axis leaves its room: the outer one goes back to its own place.
    inner->SetVisible(false);
    chart->Replot();
    EXPECT_EQ(outer->Handle()->offset(), 110);
}
