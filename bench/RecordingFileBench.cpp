// A recording of a TM450 sampled once a minute: the cost of one sample appended to a file that already holds
// 60, 360 and 1,440 samples (an hour, six hours, a day), and opening the day's file in the record file
// viewer's reader. Every sample is saved through a temporary file and a rename, so that a crash leaves the
// last complete file; the reference of the append is that atomic write of the very bytes of the file, the
// reference of the open is xmllint reading the same file. The counters give both times and their ratio.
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
    TRecordingFileWriter writer;
    Fill(writer, path, samples, data);
    double appendMs = 0, writeMs = 0;
    int added = samples;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        data.Write(writer.AddDataBlock(Start + added++ / 1440.0));
        const bool saved = writer.Save();
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        state.ResumeTiming();
        const auto t2 = std::chrono::steady_clock::now();
        const bool copied = AtomicSaveFile(copy, bytes);
        const auto t3 = std::chrono::steady_clock::now();
        if (!saved || !copied)
            state.SkipWithError("the sample was not saved");
        appendMs += Milliseconds(t1 - t0);
        writeMs += Milliseconds(t3 - t2);
        state.counters["file_bytes"] = static_cast<double>(bytes.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["append_ms"] = appendMs / n;
    state.counters["raw_write_ms"] = writeMs / n;
    state.counters["ratio"] = writeMs > 0 ? appendMs / writeMs : 0;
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
