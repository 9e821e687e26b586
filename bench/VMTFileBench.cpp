// Saving and loading a linearisation device file (".lin", checksum on) of the largest tables: 255 pairs, the
// most a device table can number (its pair number travels in one byte), and 65,535, the most the file's
// 16-bit pair numbers can tell apart. Each iteration runs the program's operation and a reference on the
// same file in the same run: for the save, an atomic write of the very bytes the save produced (the same
// path to the disk, so the difference is the building of the document); for the load, xmllint reading the
// same file (a parser on its own, without a table to fill). The counters give both times and their ratio.
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "platform/FileUtils.h"
#include "service/VMTContainer.h"
#include "service/VMTSaveAndLoaders.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

// A rising table of the given size and a loader on it with the program's formats and the checksum on.
struct TRig
{
    explicit TRig(int Pairs)
    {
        Table->BeginUpdate();
        Table->SetInputAndOutputDimUnit(QStringLiteral("m"), 45, QStringLiteral("m3"), 43);
        for (int i = 0; i < Pairs; ++i)
            Table->AddNewItem(i * 0.01f, i * i * 0.000123f, QString());
        Table->EndUpdate();
        Loader->SetSavingVMTHolder(Table.get());
        Loader->LocalSettings()->SetLocalSettingsMode(LSMode_Manual);
        Loader->LocalSettings()->InitDefaultLocalSettings();
        Loader->DeviceInfo()->SetFactoryID(151);
        Loader->DeviceInfo()->SetTypeID(12);
        Loader->SaveAndLoadSettings()->SetCRCCheckSumOn(true);
    }

    TOwnedPtr<TVMTHolder> Table = CreateOwned<TVMTHolder>(nullptr);
    TOwnedPtr<TVMTSaveAndLoader> Loader = CreateOwned<TVMTSaveAndLoader>(nullptr);
};

} // namespace

static void BM_VMTSaveLin(benchmark::State& state)
{
    const int pairs = static_cast<int>(state.range(0));
    TRig rig(pairs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.lin"));
    const QString copy = dir.filePath(QStringLiteral("copy.lin"));
    double saveMs = 0, writeMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Integer written = rig.Loader->SaveToFile(path, true);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        state.ResumeTiming();
        const auto t2 = std::chrono::steady_clock::now();
        const bool copied = AtomicSaveFile(copy, bytes);
        const auto t3 = std::chrono::steady_clock::now();
        if (written != pairs || !copied)
            state.SkipWithError("the table was not saved");
        saveMs += Milliseconds(t1 - t0);
        writeMs += Milliseconds(t3 - t2);
        state.counters["file_bytes"] = static_cast<double>(bytes.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["raw_write_ms"] = writeMs / n;
    state.counters["ratio"] = writeMs > 0 ? saveMs / writeMs : 0;
}
BENCHMARK(BM_VMTSaveLin)->Arg(255)->Arg(65535)->Unit(benchmark::kMillisecond);

static void BM_VMTLoadLin(benchmark::State& state)
{
    const int pairs = static_cast<int>(state.range(0));
    TRig rig(pairs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.lin"));
    if (rig.Loader->SaveToFile(path, true) != pairs) {
        state.SkipWithError("the table was not saved");
        return;
    }
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        state.SkipWithError("xmllint is missing: scripts/deps installs it");
        return;
    }
    double loadMs = 0, lintMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Integer loaded = rig.Loader->LoadFromFile(path);
        const auto t1 = std::chrono::steady_clock::now();
        const int lint = QProcess::execute(xmllint, {QStringLiteral("--noout"), path});
        const auto t2 = std::chrono::steady_clock::now();
        if (loaded != pairs || lint != 0)
            state.SkipWithError("the table was not loaded");
        loadMs += Milliseconds(t1 - t0);
        lintMs += Milliseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / n;
    state.counters["xmllint_ms"] = lintMs / n;
    state.counters["ratio"] = lintMs > 0 ? loadMs / lintMs : 0;
}
BENCHMARK(BM_VMTLoadLin)->Arg(255)->Arg(65535)->Unit(benchmark::kMillisecond);
