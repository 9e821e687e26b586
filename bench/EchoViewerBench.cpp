// The echo data file viewer with a full file: four maps of 65,535 samples and an echo list. Opening reads,
// checks and takes over the file and draws it (the microvolt drawing: gain, peak search, emulated threshold);
// a zoom step redraws the zoomed chart. Beside each, in the same run: the store's load of the same file
// alone, which opening is measured against (ratio is viewer_ms / load_ms), and the chart library drawing the
// same 65,535 points of the first map in a bare graph of the same size. draw_ms is the viewer's drawing of the
// loaded store alone, the viewer's own work in an opening, and draw_ratio sets it against the library.
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/ListMapViewerForms.h"
#include "platform/ui/Charts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <chrono>
#include <cmath>

// The file's own names, apart from those of the files compiled with it.
namespace EchoViewerBenchFile {

namespace {

QApplication& EchoApp()
{
    static int argc = 1;
    static char name[] = "tarox_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
            return existing;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

constexpr int Samples = 65535;
constexpr int Width = 1000, Height = 600;

Word SampleAD(int Map, int Index)
{
    return Word(600 + (Index * 7 + Map * 13) % 900 + (Index % 4000 == 2000 ? 2500 : 0));
}

const QString& EchoFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("full.dat"));
        auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        for (int m = 0; m < 4; ++m) {
            TEchoMapItems* map = store->EchoMaps()->GetItem(m)->EchoMap();
            map->SetOneSampleDistanceValue(1.0);
            map->SetOneSampleDistanceValueUnitCode(49);
            for (int i = 0; i < Samples; ++i)
                map->AddNewItem(0.001 * i, QStringLiteral("m"), 45, -40.0, QStringLiteral("dB"), 244, SampleAD(m, i));
        }
        for (int r = 0; r < 16; ++r)
            store->EchoList()->AddNewItem(3, 2.0 + 4.0 * r, QStringLiteral("m"), 45, -10.0, QStringLiteral("dB"), 244,
                                          QString());
        TEchoMapInfoParameters* infos = store->EchoMapParamInfos();
        infos->GetByIndex(0)->SetValue(60);
        infos->GetByIndex(1)->SetValue(0.3);
        infos->GetByIndex(5)->SetValue(3021);
        infos->GetByIndex(11)->SetValue(0.5);
        TEchoMapInfoParamItems* items = store->EchoInfoParameters();
        items->AddNew(67, pdst_NotSegmented, true, nullptr, QStringLiteral("P67"), 0, 0xC0FF)->SetValue(500);
        items->AddNew(68, pdst_NotSegmented, true, nullptr, QStringLiteral("P68"), 0, 0xC0FF)->SetValue(4000);
        items->AddNew(82, pdst_NotSegmented, true, nullptr, QStringLiteral("P82"), 0, 0xC0FF)->SetValue(0);
        items->AddNew(98, pdst_NotSegmented, true, nullptr, QStringLiteral("P98"), 0, 0xC0FF)->SetValue(1);
        store->SaveToFile(file, true, true);
        return file;
    }();
    return path;
}

// The library's picture of the first map.
struct LibraryPlot
{
    QCustomPlot plot;
    QCPGraph* graph;
    LibraryPlot()
    {
        plot.resize(Width, Height);
        plot.show();
        plot.setPlottingHints(QCP::phFastPolylines | QCP::phCacheLabels);
        graph = plot.addGraph();
        QVector<double> keys(Samples), values(Samples);
        for (int i = 0; i < Samples; ++i) {
            keys[i] = 0.001 * i;
            values[i] = SampleAD(0, i);
        }
        graph->setData(keys, values, true);
        graph->setPen(QPen(Qt::blue, 2));
        plot.rescaleAxes();
    }
};

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

} // namespace

static void BM_EchoViewerOpenAndDraw(benchmark::State& state)
{
    EchoApp();
    const QString& file = EchoFile();
    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    viewer->resize(Width + 300, Height + 100);
    viewer->show();
    LibraryPlot library;
    // The load alone: a store of its own, as the viewer's, reading the same file the same way.
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    // The first read of the process grows the heap for everything: one untimed read of each first.
    if (store->LoadFromFile(file, true) <= 0 || viewer->LoadDataFromFile(file, false) != 1) {
        state.SkipWithError("the file did not load");
        return;
    }
    double loadMs = 0, viewerMs = 0, libraryMs = 0, drawMs = 0;
    int round = 0;
    for (auto _ : state) {
        // The two reads share the heap, and which comes first in a round changes their times: the order
        // alternates from round to round.
        const auto load = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            if (store->LoadFromFile(file, true) <= 0)
                state.SkipWithError("the file did not load alone");
            loadMs += Milliseconds(std::chrono::steady_clock::now() - t0);
        };
        const auto open = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            if (viewer->LoadDataFromFile(file, false) != 1)
                state.SkipWithError("the file did not load");
            viewer->EchoListMapChart()->Replot();
            viewerMs += Milliseconds(std::chrono::steady_clock::now() - t0);
        };
        if (round++ % 2 == 0) {
            load();
            open();
        } else {
            open();
            load();
        }
        const auto t0 = std::chrono::steady_clock::now();
        library.plot.replot(QCustomPlot::rpImmediateRefresh);
        const auto t1 = std::chrono::steady_clock::now();
        viewer->RefreshDiagram();
        viewer->EchoListMapChart()->Replot();
        const auto t2 = std::chrono::steady_clock::now();
        libraryMs += Milliseconds(t1 - t0);
        drawMs += Milliseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / n;
    state.counters["viewer_ms"] = viewerMs / n;
    state.counters["ratio"] = loadMs > 0 ? viewerMs / loadMs : 0;
    state.counters["library_ms"] = libraryMs / n;
    state.counters["draw_ms"] = drawMs / n;
    state.counters["draw_ratio"] = libraryMs > 0 ? drawMs / libraryMs : 0;
}
BENCHMARK(BM_EchoViewerOpenAndDraw)->Unit(benchmark::kMillisecond)->Iterations(4);

static void BM_EchoViewerZoomAndRedraw(benchmark::State& state)
{
    EchoApp();
    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    viewer->resize(Width + 300, Height + 100);
    viewer->show();
    viewer->LoadDataFromFile(EchoFile(), false);
    TChart* chart = viewer->EchoListMapChart();
    chart->Replot();
    LibraryPlot library;
    double viewerMs = 0, libraryMs = 0;
    int steps = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Ten steps in, then back out at once.
        if (++steps % 10 == 0)
            viewer->ResetZoom();
        else
            viewer->ZoomIn();
        chart->Replot();
        const auto t1 = std::chrono::steady_clock::now();
        QCPRange range = library.plot.xAxis->range();
        if (steps % 10 == 0)
            library.plot.rescaleAxes();
        else
            library.plot.xAxis->scaleRange(100.0 / 105.0, range.center());
        library.plot.replot(QCustomPlot::rpImmediateRefresh);
        const auto t2 = std::chrono::steady_clock::now();
        viewerMs += Milliseconds(t1 - t0);
        libraryMs += Milliseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["viewer_ms"] = viewerMs / n;
    state.counters["library_ms"] = libraryMs / n;
    state.counters["ratio"] = libraryMs > 0 ? viewerMs / libraryMs : 0;
}
BENCHMARK(BM_EchoViewerZoomAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace EchoViewerBenchFile
