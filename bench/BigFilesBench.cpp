// Big files the viewers refuse or load, each measured against reading the file's bytes in the same run (a
// plain read of the whole file through a buffer, read_ms; ratio = the operation's time / read_ms), with the
// memory the operation took at its peak (peak_mb, above what the process held before; peak_ratio = peak_mb /
// file_mb) and what it kept once it was over (kept_mb):
// - an echo data file of some 200 MB whose checksum does not match (one digit changed): its sum taken from its
//   bytes while they are read, without parsing them, and the file refused once the last byte is in;
// - an echo data file that announces a few items and is padded to some 200 MB: refused from its header;
// - a recording of three samples followed by some 200 MB of comment lines: refused from its header;
// - a recording of 20,000 samples (some 60 MB) opened whole.
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "foundation/DeviceIdentData.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/HeavyWork.h"
#include "platform/XmlDoc.h"
#include "trends/RecordingFile.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/RecordingHolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

// The file's own names, apart from those of the files compiled with it.
namespace BigFilesBenchFile {

namespace {

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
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

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// Times aWork and the read of aPath's bytes, and the memory aWork took, into the counters; false when aWork
// answered false. The memory is that of the first iteration, when the process holds nothing of a big file yet
// (later ones reuse what it kept).
void Measure(benchmark::State& aState, const QString& aPath, const std::function<bool()>& aWork)
{
    double workMs = 0, readMs = 0, peakMb = 0, keptMb = 0;
    bool first = true;
    for (auto _ : aState) {
        const auto r0 = std::chrono::steady_clock::now();
        {
            QFile file(aPath);
            QByteArray bytes;
            if (!file.open(QIODevice::ReadOnly)
                || !ReadDeviceThroughBuffer(file, bytes, std::numeric_limits<qint64>::max()))
                aState.SkipWithError("the file does not read");
            benchmark::DoNotOptimize(bytes.data());
        }
        const auto r1 = std::chrono::steady_clock::now();
        // What the making of the file left free in the heap is not counted as the operation's.
        ReturnFreedMemory();
        ResetPeak();
        const long before = StatusKiB("VmRSS:");
        const auto w0 = std::chrono::steady_clock::now();
        if (!aWork())
            aState.SkipWithError("the operation did not end as it should");
        const auto w1 = std::chrono::steady_clock::now();
        if (first) {
            peakMb = double(StatusKiB("VmHWM:") - before) / 1024.0;
            keptMb = double(StatusKiB("VmRSS:") - before) / 1024.0;
            first = false;
        }
        workMs += Milliseconds(w1 - w0);
        readMs += Milliseconds(r1 - r0);
    }
    const double n = static_cast<double>(aState.iterations());
    aState.counters["file_mb"] = double(QFile(aPath).size()) / (1024.0 * 1024.0);
    aState.counters["ms"] = workMs / n;
    aState.counters["read_ms"] = readMs / n;
    aState.counters["ratio"] = readMs > 0 ? workMs / readMs : 0;
    aState.counters["peak_mb"] = peakMb;
    aState.counters["peak_ratio"] = aState.counters["file_mb"] > 0 ? peakMb / aState.counters["file_mb"] : 0;
    aState.counters["kept_mb"] = keptMb;
}

// An echo data file of four maps of aSamples samples each.
QString EchoFile(const QString& aName, int aSamples)
{
    const QString path = Dir().filePath(aName);
    if (QFile::exists(path))
        return path;
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    for (int m = 0; m < 4; ++m) {
        TEchoMapItems* map = store->EchoMaps()->GetItem(m)->EchoMap();
        map->BeginUpdate();
        map->SetDistValueUnit(QStringLiteral("m"), 45);
        for (int i = 0; i < aSamples; ++i)
            map->AddNewItem(Word(i % 4096), i * 0.0167, -80.0 + i * 1e-5);
        map->EndUpdate();
    }
    store->SaveToFile(path, true, false);
    return path;
}

const QString& ChangedEchoFile()
{
    static const QString path = [] {
        const QString file = EchoFile(QStringLiteral("changed.dat"), 400000);
        QFile f(file);
        if (f.open(QIODevice::ReadWrite)) {
            QByteArray bytes = f.readAll();
            const qsizetype at = bytes.indexOf("ADValue=\"5\"");
            if (at > 0) {
                bytes[at + 9] = '6';
                f.seek(0);
                f.write(bytes);
            }
        }
        return file;
    }();
    return path;
}

const QString& PaddedEchoFile()
{
    static const QString path = [] {
        const QString file = EchoFile(QStringLiteral("padded.dat"), 1000);
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray bytes = f.readAll();
            f.close();
            bytes.insert(bytes.lastIndexOf("</EchoInfoStorageHolderSettingsDataBlock>"),
                         QByteArray(200 << 20, ' '));
            AtomicSaveFile(file, bytes);
        }
        return file;
    }();
    return path;
}

// A recording of aSamples TM450 samples (measured values, a ten-block oscilloscope picture, the status bytes)
// and one configuration block, closed with its checksum.
QString RecordingFile(const QString& aName, int aSamples)
{
    const QString path = Dir().filePath(aName);
    TRecordingFileWriter writer;
    writer.Open(path, true);
    TOwnedPtr<TDeviceIdentData> ident = CreateOwned<TDeviceIdentData>(nullptr);
    ident->SetFactoryID(69);
    ident->SetTypeID(236);
    TRecordingHeaderData header;
    header.Version = QStringLiteral("2.5.0.211");
    header.Creation = EncodeDateTime(2026, 12, 12, 0, 0, 0, 0);
    header.DeviceInfo = ident.get();
    header.Start = header.Creation;
    header.End = header.Creation + 30;
    header.WriteOptions = [](pugi::xml_node aOptions) {
        AppendTextElement(aOptions, QStringLiteral("OscilloscopeOn"), QStringLiteral("1"));
        return true;
    };
    writer.WriteHeader(header);
    TOwnedPtr<THART_QelTM450MeasBlock> meas{Create<THART_QelTM450MeasBlock>()};
    TOwnedPtr<TOscilloscopeDataHolderForOrvix> osc = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TOwnedPtr<TAdditionalTransmitterStatusAndErrorTM450> status =
        CreateOwned<TAdditionalTransmitterStatusAndErrorTM450>(nullptr);
    TPoints_OscFncOrvix samples{};
    for (int b = 0; b < 10; ++b)
        osc->AddOneBlockData(Byte(b), samples);
    for (int i = 0; i < 7; ++i)
        status->SetValueAndIncUsedByteNum(i, Byte(i));
    pugi::xml_node config = writer.AddConfigBlock(header.Start);
    SetAttributeText(AppendChildElement(config, QStringLiteral("Parameters")), QStringLiteral("Record_Number"),
                     QStringLiteral("0"));
    AppendChildElement(config, QStringLiteral("VolumeMassTable"));
    for (int i = 0; i < aSamples; ++i) {
        const pugi::xml_node block = writer.AddDataBlock(header.Start + i / 1440.0);
        meas->GetMeasValuesInXmlNode(AppendChildElement(block, QStringLiteral("MeasureValues")));
        osc->GetOscDataInXmlNode(AppendChildElement(block, QStringLiteral("OscilloData")));
        status->GetAStatusAndErrorValuesInXmlNode(AppendChildElement(block, QStringLiteral("AdditionalStatusData")));
    }
    writer.CloseWithChecksum();
    return path;
}

const QString& CommentedRecordingFile()
{
    static const QString path = [] {
        const QString file = RecordingFile(QStringLiteral("commented.dat"), 3);
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray bytes = f.readAll();
            f.close();
            QByteArray comments;
            const QByteArray line = "<!-- a comment line that no recording holds, over and over again -->\n";
            comments.reserve(200 << 20);
            while (comments.size() < (200 << 20))
                comments += line;
            bytes.insert(bytes.lastIndexOf("</Tarox_Record_Data_file>"), comments);
            AtomicSaveFile(file, bytes);
        }
        return file;
    }();
    return path;
}

} // namespace

static void BM_EchoDatChecksumRefused(benchmark::State& state)
{
    const QString path = ChangedEchoFile();
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    Measure(state, path, [&] {
        return store->LoadFromFile(path, true) == 0 && store->LastLoadProblem() == TFileProblem::Checksum;
    });
}
BENCHMARK(BM_EchoDatChecksumRefused)->Unit(benchmark::kMillisecond)->Iterations(2);

static void BM_EchoDatTooBigForItsItems(benchmark::State& state)
{
    const QString path = PaddedEchoFile();
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    Measure(state, path, [&] {
        return store->LoadFromFile(path, true) == 0 && store->LastLoadProblem() == TFileProblem::TooBig;
    });
}
BENCHMARK(BM_EchoDatTooBigForItsItems)->Unit(benchmark::kMillisecond)->Iterations(2);

static void BM_RecordingOfCommentsRefused(benchmark::State& state)
{
    const QString path = CommentedRecordingFile();
    Measure(state, path, [&] {
        TOwnedPtr<TRecordingFileReader> reader = CreateOwned<TRecordingFileReader>(nullptr);
        return reader->CheckFileType(path, true) == ft_RecordFile && !reader->LoadRecordFile()
               && reader->LoadProblem() == TFileProblem::TooBig;
    });
}
BENCHMARK(BM_RecordingOfCommentsRefused)->Unit(benchmark::kMillisecond)->Iterations(2);

static void BM_RecordingOpened(benchmark::State& state)
{
    static const QString path = RecordingFile(QStringLiteral("long.dat"), 20000);
    TOwnedPtr<TRecordingFileReader> reader = CreateOwned<TRecordingFileReader>(nullptr);
    Measure(state, path, [&] {
        const bool ok = reader->CheckFileType(path, true) == ft_RecordFile && reader->LoadRecordFile()
                        && reader->RecordingItemsHolder()->GetCount() == 20000;
        return ok;
    });
}
BENCHMARK(BM_RecordingOpened)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace BigFilesBenchFile
