// Save Trend of a day of one-second point sets (86,400 sets of five series) into a new archive. Each
// iteration also writes the very bytes the save produced with an atomic save in the same run, the reference;
// the counters give both times and their ratio.
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "trends/ArchiveSettings.h"
#include "trends/TrendArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

// Serves the points from memory, so that fetching them adds little to the measured save. One X
// vector is shared by all series, and the indexes are not checked: callers must stay within
// SeriesCount and PointCount.
class TBenchSeries : public TTrendSeriesSource
{
public:
    TBenchSeries(int Sets, int Count) : X(Sets), Y(Count, std::vector<double>(Sets))
    {
        // X is a day count, so one second is 1/86400: set 43,200 lies at start + 0.5, which is
        // noon. The series are kept 100 apart, so series 2 at set 1,000 has the value 200 + 1 =
        // 201.
        const double start = EncodeDateTime(2026, 12, 12, 0, 0, 0, 0);
        for (int i = 0; i < Sets; ++i) {
            X[i] = start + i / 86400.0;
            for (int s = 0; s < Count; ++s)
                Y[s][i] = s * 100.0 + i * 0.001;
        }
    }
    int SeriesCount() const override { return static_cast<int>(Y.size()); }
    int PointCount(int) const override { return static_cast<int>(X.size()); }
    double PointX(int, int Index) const override { return X[Index]; }
    double PointY(int Series, int Index) const override { return Y[Series][Index]; }

    std::vector<double> X;
    std::vector<std::vector<double>> Y;
};

} // namespace

static void BM_SaveTrend(benchmark::State& state)
{
    const int sets = static_cast<int>(state.range(0));
    TBenchSeries series(sets, 5);
    auto settings = CreateOwned<TArchiveSettings>(nullptr);
    settings->SetFileSaveMode(sfMode_CSV);
    // Five fields, as many as the series built above; each uses its title both as name and as
    // value.
    for (const char* title : {"PV", "Current", "SV", "TV", "QV"}) {
        TMappingDataFieldsItem* item = settings->DataFieldsMap()->AddItem();
        item->SetFieldName(QString::fromLatin1(title));
        item->SetFieldValue(QString::fromLatin1(title));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trend.csv"));
    const QString copy = dir.filePath(QStringLiteral("copy.csv"));
    double saveMs = 0, writeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Takes away the file of the previous pass, which the new archive would otherwise find at
        // its path.
        QFile::remove(path);
        auto archive = CreateOwned<TTrendArchive>(nullptr);
        // The archive gets plain pointers to the settings and the series. Both are declared
        // outside the loop and so outlive the archive of each pass.
        archive->SetSettings(settings.get());
        archive->SetSeriesSource(&series);
        archive->SetArchivePath(path);
        // Announces the sets one by one while the timing is paused; the save is then checked to
        // have recorded just as many.
        for (int i = 0; i < sets; ++i)
            archive->NewPointSetAdded();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!archive->SaveTrend() || archive->SavedRecordNum() != sets)
            state.SkipWithError("the trend was not saved");
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The reference, like the save, starts without a file at its target path.
        QFile::remove(copy);
        state.ResumeTiming();
        const auto t2 = std::chrono::steady_clock::now();
        if (!AtomicSaveFile(copy, bytes))
            state.SkipWithError("the reference was not written");
        const auto t3 = std::chrono::steady_clock::now();
        // The benchmark's own time covers the save and the reference together, so the two are
        // summed separately here and divided by the number of passes below.
        saveMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        writeMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
        state.counters["file_bytes"] = static_cast<double>(bytes.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["raw_write_ms"] = writeMs / n;
    state.counters["ratio"] = writeMs > 0 ? saveMs / writeMs : 0;
    state.SetItemsProcessed(state.iterations() * sets);
}
// 86,400 is 24 * 3,600, one set for each second of a day; the body reads it through range(0).
BENCHMARK(BM_SaveTrend)->Arg(86400)->Unit(benchmark::kMillisecond);
