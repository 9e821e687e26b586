// Settings files with 40,000 keys: listing the keys of one section, and the names of 40,000 sections, next
// to loading the same file, which is the figure to compare them with (listing is a walk over what loading
// built, so it should take no longer than the load).
#include "platform/IniFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Sizes both kinds of file and is also the length the listing benchmarks expect back, so a change
// here has to be followed in the benchmark names, which spell the figure out.
constexpr int KeyCount = 40000;

// Builds the whole text in memory and writes it in one go. Without sections, all keys follow one
// [Big] header; with sections, each key gets its own header, so i = 2 gives [Section_2] and then
// Key_2=14. A failed open or a short write returns an empty path. The file closes on return, so
// its buffer is on disk before a caller loads it.
QString WriteFile(const QTemporaryDir& dir, bool sections)
{
    QByteArray text;
    if (!sections)
        text += "[Big]\r\n";
    for (int i = 0; i < KeyCount; ++i) {
        if (sections)
            text += "[Section_" + QByteArray::number(i) + "]\r\n";
        text += "Key_" + QByteArray::number(i) + "=" + QByteArray::number(i * 7) + "\r\n";
    }
    const QString path = dir.filePath(sections ? QStringLiteral("sections.ini") : QStringLiteral("keys.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

} // namespace

static void BM_IniLoad40000Keys(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, false);
    for (auto _ : state) {
        // Constructed inside the loop so that each pass pays for a load; DoNotOptimize keeps the
        // compiler from dropping the lookup's result.
        TMemIniFile ini(path);
        benchmark::DoNotOptimize(ini.SectionExists(QStringLiteral("Big")));
    }
}
BENCHMARK(BM_IniLoad40000Keys)->Unit(benchmark::kMillisecond);

static void BM_IniReadSection40000Keys(benchmark::State& state)
{
    QTemporaryDir dir;
    // Loaded once, ahead of the loop, so that the timed part holds the listing alone.
    TMemIniFile ini(WriteFile(dir, false));
    for (auto _ : state) {
        if (ini.ReadSection(QStringLiteral("Big")).size() != KeyCount)
            state.SkipWithError("keys missing");
    }
}
BENCHMARK(BM_IniReadSection40000Keys)->Unit(benchmark::kMillisecond);

static void BM_IniReadSectionValues40000Keys(benchmark::State& state)
{
    QTemporaryDir dir;
    TMemIniFile ini(WriteFile(dir, false));
    for (auto _ : state) {
        if (ini.ReadSectionValues(QStringLiteral("Big")).size() != KeyCount)
            state.SkipWithError("values missing");
    }
}
BENCHMARK(BM_IniReadSectionValues40000Keys)->Unit(benchmark::kMillisecond);

static void BM_IniLoad40000Sections(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, true);
    for (auto _ : state) {
        TMemIniFile ini(path);
        benchmark::DoNotOptimize(ini.SectionExists(QStringLiteral("Section_0")));
    }
}
BENCHMARK(BM_IniLoad40000Sections)->Unit(benchmark::kMillisecond);

static void BM_IniReadSections40000Sections(benchmark::State& state)
{
    QTemporaryDir dir;
    TMemIniFile ini(WriteFile(dir, true));
    for (auto _ : state) {
        // The length check keeps an incomplete list from being reported as a fast one.
        if (ini.ReadSections().size() != KeyCount)
            state.SkipWithError("sections missing");
    }
}
BENCHMARK(BM_IniReadSections40000Sections)->Unit(benchmark::kMillisecond);
