// Writing and loading an echo data file (".dat") of four full maps of 65,535 samples each, with the
// checksum checked on load. Each iteration runs the program's operation and a reference on the same file in
// the same run: for the save, an atomic write of the very bytes the save produced; for the load, xmllint
// reading the same file (with "--huge", since an encoded map is one text of megabytes). The counters give
// both times and their ratio, and the processor times of both and their ratio (cpu_ratio), which a machine that
// others share changes less than the wall times.
#include "echo/EchoInfoStorageHolderComp.h"
#include "platform/FileUtils.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include <sys/resource.h>

// The file's own names, apart from those of the files compiled with it.
namespace EchoDataFileBenchFile {

namespace {

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

// The processor time this process (aChildren: its ended children) has used, in milliseconds: on a machine that
// others share, wall times of two programs run one after the other are not comparable, their processor times are.
double CpuMilliseconds(bool aChildren)
{
    rusage usage{};
    getrusage(aChildren ? RUSAGE_CHILDREN : RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

constexpr int kSamples = 65535;
constexpr Integer kItems = 4 * kSamples + 13;

void FillStore(TEchoInfoStorageHolder* store)
{
    for (int m = 0; m < 4; ++m) {
        TEchoMapItems* map = store->EchoMaps()->GetItem(m)->EchoMap();
        map->BeginUpdate();
        map->SetDistValueUnit(QStringLiteral("m"), 45);
        map->SetSampleTimeInUSec(m < 2 ? 97.65625 : 9.765625);
        const double step = m < 2 ? 0.0167 : 0.00167;
        for (int i = 0; i < kSamples; ++i)
            map->AddNewItem(Word((i * 37) % 4096), i * step, -80.0 + 60.0 * std::sin(i * 0.001));
        map->EndUpdate();
    }
}

} // namespace

static void BM_EchoDatSave(benchmark::State& state)
{
    const bool encode = state.range(0) != 0;
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    FillStore(store.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("echo.dat"));
    const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    double saveMs = 0, writeMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Integer written = store->SaveToFile(path, true, encode);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        state.ResumeTiming();
        const auto t2 = std::chrono::steady_clock::now();
        const bool copied = AtomicSaveFile(copy, bytes);
        const auto t3 = std::chrono::steady_clock::now();
        if (written != kItems || !copied)
            state.SkipWithError("the store was not saved");
        saveMs += Milliseconds(t1 - t0);
        writeMs += Milliseconds(t3 - t2);
        state.counters["file_bytes"] = static_cast<double>(bytes.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["raw_write_ms"] = writeMs / n;
    state.counters["ratio"] = writeMs > 0 ? saveMs / writeMs : 0;
}
BENCHMARK(BM_EchoDatSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// Arg 0: the full load of a plain file, 1: of an encoded one, 2: the values-only load of the encoded one (into a
// store that holds the maps already).
static void BM_EchoDatLoad(benchmark::State& state)
{
    const bool encode = state.range(0) != 0;
    const bool valuesOnly = state.range(0) == 2;
    TOwnedPtr<TEchoInfoStorageHolder> source = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    FillStore(source.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("echo.dat"));
    if (source->SaveToFile(path, true, encode) != kItems) {
        state.SkipWithError("the store was not saved");
        return;
    }
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        state.SkipWithError("xmllint is missing: scripts/deps installs it");
        return;
    }
    TOwnedPtr<TEchoInfoStorageHolder> target = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    double loadMs = 0, lintMs = 0, loadCpuMs = 0, lintCpuMs = 0;
    for (auto _ : state) {
        const double c0 = CpuMilliseconds(false);
        const auto t0 = std::chrono::steady_clock::now();
        const Integer loaded =
            valuesOnly ? target->LoadOnlyValuesFromFile(path, true) : target->LoadFromFile(path, true);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = CpuMilliseconds(false), k1 = CpuMilliseconds(true);
        const int lint = QProcess::execute(xmllint, {QStringLiteral("--noout"), QStringLiteral("--huge"), path});
        const auto t2 = std::chrono::steady_clock::now();
        const double k2 = CpuMilliseconds(true);
        if (loaded != kItems || lint != 0)
            state.SkipWithError("the store was not loaded");
        loadMs += Milliseconds(t1 - t0);
        lintMs += Milliseconds(t2 - t1);
        loadCpuMs += c1 - c0;
        lintCpuMs += k2 - k1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / n;
    state.counters["xmllint_ms"] = lintMs / n;
    state.counters["ratio"] = lintMs > 0 ? loadMs / lintMs : 0;
    state.counters["load_cpu_ms"] = loadCpuMs / n;
    state.counters["xmllint_cpu_ms"] = lintCpuMs / n;
    state.counters["cpu_ratio"] = lintCpuMs > 0 ? loadCpuMs / lintCpuMs : 0;
}
BENCHMARK(BM_EchoDatLoad)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace EchoDataFileBenchFile
