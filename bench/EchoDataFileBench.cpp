// Writing and loading an echo data file (".dat") of four full maps of 65,535 samples each, with the
// checksum checked on load. Each benchmark runs the program's operation and a reference on the same file in
// the same run: for the save, an atomic write of the very bytes the save produced; for the load, xmllint
// reading the same file (with "--huge", since an encoded map is one text of megabytes). The load is the echo
// window's own: the file loaded with the window's progress, its parse and checksum beside the window on a
// worker thread, in a fresh process with an application of its own, as the user meets it; its peak memory is
// given beside xmllint's.
//
// How to run the loads, each variant alone and pinned to two cores, as the figures are compared:
//   taskset -c 0,1 build/bench/tarox_bench --benchmark_filter='EchoDatLoad/0/'   (plain, full load)
//   taskset -c 0,1 build/bench/tarox_bench --benchmark_filter='EchoDatLoad/1/'   (encoded, full load)
//   taskset -c 0,1 build/bench/tarox_bench --benchmark_filter='EchoDatLoad/2/'   (encoded, values only)
// Every load runs in a fresh process of its own whatever the filter (see BM_EchoDatLoad); the counters give the
// medians of both programs, their spread and the ratio, of the times and of the peak memory.
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "platform/FileUtils.h"

#include <QApplication>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The option that makes this program one load of an echo data file (BenchMain.cpp).
extern const char* const kEchoDatLoadOnceOption = "--echo-dat-load-once";

// The file's own names, apart from those of the files compiled with it.
namespace EchoDataFileBenchFile {

namespace {

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

double Milliseconds(const timeval& aTime)
{
    return double(aTime.tv_sec) * 1000.0 + double(aTime.tv_usec) / 1000.0;
}

// The processor time this process has used, in milliseconds: on a machine that others share, wall times of two
// programs run one after the other are not comparable, their processor times are.
double CpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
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

// The figures of one run of a program.
struct TRun
{
    double WallMs = 0;
    double CpuMs = 0;
    // The most memory the run held at once, in MiB: for the program's load, what the load took above what the
    // process held before it (its application and windows are no part of the load); for xmllint, its whole run.
    double PeakMb = 0;
};

// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when it is not there.
long StatusKiB(const char* aKey)
{
    std::ifstream status("/proc/self/status");
    const std::string key(aKey);
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// Starts the peak of the resident memory (VmHWM) again from what the process holds now.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Median(std::vector<double> aValues)
{
    if (aValues.empty())
        return 0;
    std::sort(aValues.begin(), aValues.end());
    const std::size_t half = aValues.size() / 2;
    return aValues.size() % 2 ? aValues[half] : (aValues[half - 1] + aValues[half]) / 2;
}

// Drops the file's pages from the system's cache, so that its next reader takes it from the disk. Whether none
// of them stayed.
bool DropFromCache(const QString& aPath)
{
    const int fd = ::open(QFile::encodeName(aPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st{};
    bool dropped = ::fstat(fd, &st) == 0 && ::fdatasync(fd) == 0 // written pages are dropped once on the disk
                   && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    if (dropped && st.st_size > 0) {
        const std::size_t size = std::size_t(st.st_size);
        const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        std::vector<unsigned char> resident((size + page - 1) / page);
        dropped = map != MAP_FAILED && ::mincore(map, size, resident.data()) == 0
                  && std::none_of(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; });
        if (map != MAP_FAILED)
            ::munmap(map, size);
    }
    ::close(fd);
    return dropped;
}

// One load in a fresh process of this program; false when it did not load the whole file.
bool RunOnce(const QString& aSelf, const QString& aPath, bool aValuesOnly, TRun& aRun)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(aSelf, {QString::fromLatin1(kEchoDatLoadOnceOption), aPath,
                        aValuesOnly ? QStringLiteral("1") : QStringLiteral("0")});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    long items = 0;
    const QByteArray out = child.readAllStandardOutput();
    return std::sscanf(out.constData(), "%ld %lf %lf %lf", &items, &aRun.WallMs, &aRun.CpuMs, &aRun.PeakMb) == 4
           && items == kItems;
}

// xmllint reading the file: its whole run, from its start to its end, and the most memory it held.
bool RunXmllint(const QString& aXmllint, const QString& aPath, TRun& aRun)
{
    const QByteArray program = QFile::encodeName(aXmllint);
    const QByteArray file = QFile::encodeName(aPath);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            ::dup2(null, STDOUT_FILENO);
        char* const argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("--noout"),
                              const_cast<char*>("--huge"), const_cast<char*>(file.constData()), nullptr};
        ::execv(program.constData(), argv);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return false;
    const auto t1 = std::chrono::steady_clock::now();
    aRun.WallMs = Milliseconds(t1 - t0);
    aRun.CpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    aRun.PeakMb = double(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

// The load as a user meets it: the first load of a file in a program that has not read it before. Each load runs
// in a fresh process (this program started again with kEchoDatLoadOnceOption, which times one load and prints
// its figures), never after another load, so that what a first load pays (the heap growing to the file's size,
// the pass's thread, tables first touched) is counted as the user pays it. The reference is xmllint reading the
// same file in the same run, each run its own process too; the two take turns at going first.
// Before every run of either, the file's pages are dropped from the system's cache, so both take the file from
// the disk, as a file recorded another day or copied from elsewhere is met. Only the file's own pages are
// dropped: dropping the whole cache would slow every other program on the machine and, with them, the figures;
// both programs' libraries stay cached, as the user's running program has its own.
// A figure is the median of the runs; min and max give the spread. ratio is the median of the ratios of the
// runs taken side by side (ours over xmllint's), which a machine that others share changes less than single
// runs; cpu_ratio the same of the processor times. peak_mb is the most memory the load took above what the
// process held before it, xmllint_peak_mb the most xmllint held in its whole run, mem_ratio the median of their
// ratios.
// Arg 0: the full load of a plain file, 1: of an encoded one, 2: the values-only load of the encoded one.
static void BM_EchoDatLoad(benchmark::State& state)
{
    const bool encode = state.range(0) != 0;
    const bool valuesOnly = state.range(0) == 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("echo.dat"));
    {
        TOwnedPtr<TEchoInfoStorageHolder> source = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        FillStore(source.get());
        if (source->SaveToFile(path, true, encode) != kItems) {
            state.SkipWithError("the store was not saved");
            return;
        }
    }
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        state.SkipWithError("xmllint is missing: scripts/deps installs it");
        return;
    }
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    std::vector<double> ours, lint, oursCpu, lintCpu, ratios, cpuRatios, oursPeak, lintPeak, memRatios;
    bool dropped = true;
    for (auto _ : state) {
        TRun own, reference;
        bool ok = true;
        for (int turn = 0; turn < 2 && ok; ++turn) {
            dropped = DropFromCache(path) && dropped;
            ok = (turn == 0) == (state.iterations() % 2 == 0) ? RunOnce(self, path, valuesOnly, own)
                                                              : RunXmllint(xmllint, path, reference);
        }
        if (!ok) {
            state.SkipWithError("a load failed");
            return;
        }
        state.SetIterationTime(own.WallMs / 1000.0);
        ours.push_back(own.WallMs);
        lint.push_back(reference.WallMs);
        oursCpu.push_back(own.CpuMs);
        lintCpu.push_back(reference.CpuMs);
        ratios.push_back(reference.WallMs > 0 ? own.WallMs / reference.WallMs : 0);
        cpuRatios.push_back(reference.CpuMs > 0 ? own.CpuMs / reference.CpuMs : 0);
        oursPeak.push_back(own.PeakMb);
        lintPeak.push_back(reference.PeakMb);
        memRatios.push_back(reference.PeakMb > 0 ? own.PeakMb / reference.PeakMb : 0);
    }
    state.counters["load_ms"] = Median(ours);
    state.counters["load_min"] = *std::min_element(ours.begin(), ours.end());
    state.counters["load_max"] = *std::max_element(ours.begin(), ours.end());
    state.counters["xmllint_ms"] = Median(lint);
    state.counters["xmllint_min"] = *std::min_element(lint.begin(), lint.end());
    state.counters["xmllint_max"] = *std::max_element(lint.begin(), lint.end());
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["load_cpu_ms"] = Median(oursCpu);
    state.counters["xmllint_cpu_ms"] = Median(lintCpu);
    state.counters["cpu_ratio"] = Median(cpuRatios);
    state.counters["peak_mb"] = Median(oursPeak);
    state.counters["xmllint_peak_mb"] = Median(lintPeak);
    state.counters["mem_ratio"] = Median(memRatios);
    // 0 when the system kept some of the file's pages: both then read part of it from the cache.
    state.counters["dropped"] = dropped ? 1 : 0;
}
BENCHMARK(BM_EchoDatLoad)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace EchoDataFileBenchFile

// A fresh process's first load, as the echo window loads a file the user chose: the figures "<items loaded> <wall
// ms> <processor ms> <peak MiB>" on standard output, the peak being what the load took above what the process
// held before it. Arguments: the file, then "1" for the values-only load or "0" for the full one. The values-only
// load goes into a new store, as into the program's store before its first load.
int EchoDatLoadOnce(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    QApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const bool valuesOnly = std::strcmp(argv[3], "1") == 0;
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    Integer loaded = 0;
    store->OnLoadComplete = [&loaded](TObject*, Integer aItems) { loaded = aItems; };
    EchoDataFileBenchFile::ResetPeak();
    const long before = EchoDataFileBenchFile::StatusKiB("VmRSS:");
    const double c0 = EchoDataFileBenchFile::CpuMilliseconds();
    const auto t0 = std::chrono::steady_clock::now();
    const int result = LoadEchoDataFileWithDialog(store.get(), nullptr, path, false, valuesOnly);
    const auto t1 = std::chrono::steady_clock::now();
    const double c1 = EchoDataFileBenchFile::CpuMilliseconds();
    const double peakMb = double(EchoDataFileBenchFile::StatusKiB("VmHWM:") - before) / 1024.0;
    std::printf("%ld %.3f %.3f %.3f\n", long(result == 1 ? loaded : 0), EchoDataFileBenchFile::Milliseconds(t1 - t0),
                c1 - c0, peakMb);
    std::fflush(stdout);
    // The store's teardown is no part of the load; the process ends without it.
    std::_Exit(result == 1 ? 0 : 1);
}
