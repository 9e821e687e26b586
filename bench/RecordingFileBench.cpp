// A recording of a TM450 sampled once a minute: the cost of one sample appended to a file that already holds
// 60, 360 and 1,440 samples (an hour, six hours, a day), and opening the day's file in the record file
// viewer's reader. A sample is written in place at the end of the file and flushed, so its cost stays flat as
// the file grows. The reference of the append is the least any writer has to do for it, measured in the same
// run: the sample's bytes appended to a copy of the file and flushed (raw_append_ms; ratio = append_ms /
// raw_append_ms). whole_rewrite_ms is what the sample would cost if the whole file went through a temporary
// file and a rename, as the checksum at the end does. The reference of the open is xmllint reading the same
// file.
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "foundation/DeviceIdentData.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/XmlDoc.h"
#include "trends/RecordingFile.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/RecordingHolders.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

// The file's own names, apart from those of the files compiled with it.
namespace RecordingFileBenchFile {

namespace {

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

// The data a TM450 sample holds: measured values, a ten-block oscilloscope picture and the status bytes.
struct TSampleData
{
    TSampleData()
    {
        Meas->SetPV(1.25f);
        Meas->SetCurrent(5.25f);
        TPoints_OscFncOrvix samples{};
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = Byte(i * 13);
        for (int b = 0; b < 10; ++b)
            Osc->AddOneBlockData(Byte(b), samples);
        for (int i = 0; i < 7; ++i)
            Status->SetValueAndIncUsedByteNum(i, Byte(i));
    }
    void Write(pugi::xml_node Block) const
    {
        Meas->GetMeasValuesInXmlNode(AppendChildElement(Block, QStringLiteral("MeasureValues")));
        Osc->GetOscDataInXmlNode(AppendChildElement(Block, QStringLiteral("OscilloData")));
        Status->GetAStatusAndErrorValuesInXmlNode(AppendChildElement(Block, QStringLiteral("AdditionalStatusData")));
    }

    TOwnedPtr<THART_QelTM450MeasBlock> Meas{Create<THART_QelTM450MeasBlock>()};
    TOwnedPtr<TOscilloscopeDataHolderForOrvix> Osc = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TOwnedPtr<TAdditionalTransmitterStatusAndErrorTM450> Status =
        CreateOwned<TAdditionalTransmitterStatusAndErrorTM450>(nullptr);
};

const TDateTime Start = EncodeDateTime(2026, 12, 12, 0, 0, 0, 0);

// A recording file of aSamples samples, the writer left open on it.
void Fill(TRecordingFileWriter& aWriter, const QString& aPath, int aSamples, const TSampleData& aData)
{
    aWriter.Open(aPath, true);
    TRecordingHeaderData header;
    static TOwnedPtr<TDeviceIdentData> ident = [] {
        TOwnedPtr<TDeviceIdentData> d = CreateOwned<TDeviceIdentData>(nullptr);
        d->SetFactoryID(69);
        d->SetTypeID(236);
        return d;
    }();
    header.DeviceInfo = ident.get();
    header.Version = QStringLiteral("2.5.0.211");
    header.Start = Start;
    header.End = Start + 1;
    header.WriteOptions = [](pugi::xml_node Options) {
        AppendTextElement(Options, QStringLiteral("OscilloscopeOn"), QStringLiteral("1"));
        return true;
    };
    aWriter.WriteHeader(header);
    pugi::xml_node config = aWriter.AddConfigBlock(Start);
    SetAttributeText(AppendChildElement(config, QStringLiteral("Parameters")), QStringLiteral("Record_Number"),
                     QStringLiteral("0"));
    AppendChildElement(config, QStringLiteral("VolumeMassTable"));
    for (int i = 0; i < aSamples; ++i)
        aData.Write(aWriter.AddDataBlock(Start + i / 1440.0));
    aWriter.Save();
}

} // namespace

static void BM_RecordingAppendOneSample(benchmark::State& state)
{
    const int samples = static_cast<int>(state.range(0));
    TSampleData data;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.dat"));
    const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    const QString whole = dir.filePath(QStringLiteral("whole.dat"));
    TRecordingFileWriter writer;
    Fill(writer, path, samples, data);
    QFile::copy(path, copy);
    const int copyFd = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    double appendMs = 0, rawMs = 0, wholeMs = 0;
    int added = samples;
    int wholeSaves = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const pugi::xml_node block = writer.AddDataBlock(Start + added++ / 1440.0);
        data.Write(block);
        const bool saved = writer.Save();
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        // A block count that gains a digit (at 100, 1,000, ... samples) changes the header's length: that one
        // sample goes through a whole save.
        wholeSaves += writer.LastSave() != TRecordingFileWriter::lsInPlace;
        const QByteArray blockBytes = XmlNodeToBytes(block, TXmlFormat::Indented, 2);
        const QByteArray fileBytes = XmlSaveToBytes(writer.Content());
        state.ResumeTiming();
        const auto t2 = std::chrono::steady_clock::now();
        const bool appended = ::write(copyFd, blockBytes.constData(), size_t(blockBytes.size())) == blockBytes.size()
                              && ::fdatasync(copyFd) == 0;
        const auto t3 = std::chrono::steady_clock::now();
        const bool rewritten = AtomicSaveFile(whole, fileBytes);
        const auto t4 = std::chrono::steady_clock::now();
        if (!saved || !appended || !rewritten)
            state.SkipWithError("the sample was not saved");
        appendMs += Milliseconds(t1 - t0);
        rawMs += Milliseconds(t3 - t2);
        wholeMs += Milliseconds(t4 - t3);
        state.counters["file_bytes"] = static_cast<double>(fileBytes.size());
    }
    ::close(copyFd);
    const double n = static_cast<double>(state.iterations());
    state.counters["append_ms"] = appendMs / n;
    state.counters["raw_append_ms"] = rawMs / n;
    state.counters["ratio"] = rawMs > 0 ? appendMs / rawMs : 0;
    state.counters["whole_rewrite_ms"] = wholeMs / n;
    state.counters["whole_saves"] = wholeSaves;
}
BENCHMARK(BM_RecordingAppendOneSample)->Arg(60)->Arg(360)->Arg(1440)->Unit(benchmark::kMillisecond);

static void BM_RecordingOpenInViewer(benchmark::State& state)
{
    const int samples = static_cast<int>(state.range(0));
    TSampleData data;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.dat"));
    {
        TRecordingFileWriter writer;
        Fill(writer, path, samples, data);
        writer.CloseWithChecksum();
    }
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        state.SkipWithError("xmllint is missing: scripts/deps installs it");
        return;
    }
    TOwnedPtr<TRecordingFileReader> reader = CreateOwned<TRecordingFileReader>(nullptr);
    double openMs = 0, lintMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = reader->CheckFileType(path, true) == ft_RecordFile && reader->LoadRecordFile();
        const auto t1 = std::chrono::steady_clock::now();
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--noout"), path});
        lint.waitForFinished(-1);
        const auto t2 = std::chrono::steady_clock::now();
        if (!ok || reader->RecordingItemsHolder()->GetCount() != samples)
            state.SkipWithError(reader->ErrorText().toUtf8().constData());
        openMs += Milliseconds(t1 - t0);
        lintMs += Milliseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = openMs / n;
    state.counters["xmllint_ms"] = lintMs / n;
    state.counters["ratio"] = lintMs > 0 ? openMs / lintMs : 0;
}
BENCHMARK(BM_RecordingOpenInViewer)->Arg(1440)->Unit(benchmark::kMillisecond);

} // namespace RecordingFileBenchFile
