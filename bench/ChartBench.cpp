// The chart layer under the load of a long trend, beside the chart library it stands on. Each iteration runs
// the layer and the bare library on the same work, so both figures come from the same run and machine state;
// the counters give each one's time and their ratio (layer / library).
//
// Repaint: a trend window's line series (pointers on, as the trend windows set them) on a date-time bottom axis
// with automatic ranges, and a bare QCustomPlot graph of the same points, pen and window size on the library's
// own date-time ticker.
//
// Append: blocks of points onto a series that holds between N and 2N points; at 2N it is cleared and refilled
// to N (untimed). Clearing keeps the storage, so once grown it has room and the figures are the work of an
// append itself. (Storage that grows into memory the process never touched pays the system's first touch of
// each page, a cost per byte stored that is the same for any series size, and that here only the larger
// series would meet: the smaller one reuses what the allocator has just freed.)
#include "platform/ui/Charts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <chrono>
#include <cmath>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace ChartBenchFile {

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

constexpr int Width = 1000, Height = 600;
constexpr double Start = 45000.0; // TDateTime days
constexpr double DaysToUnixSeconds(double Days)
{
    return (Days - 25569.0) * 86400.0;
}

// One point a second.
double PointX(int Index)
{
    return Start + Index / 86400.0;
}
double PointY(int Index)
{
    return std::sin(Index * 0.01) * 10 + (Index % 17);
}

void Fill(TChartSeries* Series, int From, int To)
{
    for (int i = From; i < To; ++i)
        Series->AddXY(PointX(i), PointY(i));
}

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

} // namespace

static void BM_ChartReplot(benchmark::State& state)
{
    App();
    const int count = static_cast<int>(state.range(0));

    TChart chart;
    chart.resize(Width, Height);
    chart.show();
    chart.SetTitle("Measured values - Trend Diagram");
    chart.BottomAxis()->SetDateTimeFormat("h:mm:ss");
    TChartSeries* series = chart.AddSeries(cskLine);
    series->SetPenWidth(1);
    series->SetPointerSize(3);
    Fill(series, 0, count);

    // The library's own picture of the same trend: the same points (its date-time keys are Unix seconds), pen,
    // aliasing and label format.
    QCustomPlot plot;
    plot.resize(Width, Height);
    plot.show();
    plot.setPlottingHints(QCP::phFastPolylines | QCP::phCacheLabels);
    QCPGraph* graph = plot.addGraph();
    QVector<double> keys(count), values(count);
    for (int i = 0; i < count; ++i) {
        keys[i] = DaysToUnixSeconds(PointX(i));
        values[i] = PointY(i);
    }
    graph->setData(keys, values, true);
    graph->setPen(QPen(Qt::red, 1));
    graph->setAntialiased(false);
    auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
    ticker->setDateTimeFormat("h:mm:ss");
    plot.xAxis->setTicker(ticker);
    plot.rescaleAxes();

    chart.Replot();
    plot.replot(QCustomPlot::rpImmediateRefresh);
    double layerMs = 0, libraryMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        chart.Replot();
        const auto t1 = std::chrono::steady_clock::now();
        plot.replot(QCustomPlot::rpImmediateRefresh);
        const auto t2 = std::chrono::steady_clock::now();
        layerMs += Milliseconds(t1 - t0);
        libraryMs += Milliseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["layer_ms"] = layerMs / n;
    state.counters["library_ms"] = libraryMs / n;
    state.counters["ratio"] = libraryMs > 0 ? layerMs / libraryMs : 0;
}
BENCHMARK(BM_ChartReplot)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_ChartAppendPoint(benchmark::State& state)
{
    App();
    constexpr int Block = 1000;
    const int base = static_cast<int>(state.range(0));
    std::vector<double> x(2 * static_cast<size_t>(base)), y(x.size()), key(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = PointX(static_cast<int>(i));
        y[i] = PointY(static_cast<int>(i));
        key[i] = DaysToUnixSeconds(x[i]);
    }

    TChart chart;
    chart.BottomAxis()->SetDateTimeFormat("h:mm:ss");
    TChartSeries* series = chart.AddSeries(cskLine);
    QCustomPlot plot;
    QCPGraph* graph = plot.addGraph();
    int next = 0;
    auto fill = [&](int To) {
        for (; next < To; ++next) {
            series->AddXY(x[static_cast<size_t>(next)], y[static_cast<size_t>(next)]);
            graph->addData(key[static_cast<size_t>(next)], y[static_cast<size_t>(next)]);
        }
    };
    auto cutBack = [&] {
        series->Clear();
        graph->data()->clear();
        next = 0;
        fill(base);
    };
    fill(2 * base); // the storage grows once, before the timing
    cutBack();

    double layerNs = 0, libraryNs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = next; i < next + Block; ++i)
            series->AddXY(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]);
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = next; i < next + Block; ++i)
            graph->addData(key[static_cast<size_t>(i)], y[static_cast<size_t>(i)]);
        const auto t2 = std::chrono::steady_clock::now();
        layerNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        libraryNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        next += Block;
        if (next + Block > 2 * base) {
            state.PauseTiming();
            cutBack();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(series->MaxY());
    const double points = static_cast<double>(state.iterations()) * Block;
    state.counters["layer_ns"] = layerNs / points;
    state.counters["library_ns"] = libraryNs / points;
    state.counters["ratio"] = libraryNs > 0 ? layerNs / libraryNs : 0;
}
BENCHMARK(BM_ChartAppendPoint)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace ChartBenchFile
