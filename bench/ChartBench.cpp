// The chart layer under the load of a long trend: appending one point must not depend on how many points the
// series holds, and a repaint of 100,000 points must stay quick (offscreen).
#include "platform/ui/Charts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

// The widgets need an application object; the benchmarks run on the offscreen platform.
QApplication& App()
{
    static int argc = 1;
    static char name[] = "tarox_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

void Fill(TChartSeries* Series, int Count)
{
    for (int i = 0; i < Count; ++i)
        Series->AddXY(45000.0 + i / 86400.0, std::sin(i * 0.01) * 10 + (i % 17));
}

} // namespace

// state.range(0) points are there already; each iteration appends one more.
static void BM_ChartAppendPoint(benchmark::State& state)
{
    App();
    TChart chart;
    TChartSeries* series = chart.AddSeries(cskLine);
    chart.BottomAxis()->SetDateTimeFormat("h:mm:ss");
    Fill(series, static_cast<int>(state.range(0)));
    double x = 46000;
    for (auto _ : state) {
        series->AddXY(x, std::fmod(x, 7.0));
        x += 1.0 / 86400.0;
    }
    benchmark::DoNotOptimize(series->MaxY());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChartAppendPoint)->Arg(1000)->Arg(1000000);

// A full repaint of a trend of 100,000 points with automatic axes.
static void BM_ChartReplot100k(benchmark::State& state)
{
    App();
    TChart chart;
    chart.resize(1000, 600);
    chart.show();
    chart.SetTitle("Measured values - Trend Diagram");
    chart.BottomAxis()->SetDateTimeFormat("h:mm:ss");
    TChartSeries* series = chart.AddSeries(cskLine);
    Fill(series, 100000);
    for (auto _ : state)
        chart.Replot();
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ChartReplot100k)->Unit(benchmark::kMillisecond);
