// Throughput of the checksum every device file carries: a stream of 1 MiB and a large XML tree. The stream's
// reference is zlib's crc32 on the same bytes in the same run (the same CRC-32, so the results must agree);
// the counters give both rates and their ratio.
#include "foundation/CRC32GeneratorV2.h"

#include <QBuffer>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <chrono>

static void BM_StreamCRC32(benchmark::State& state)
{
    QByteArray data(static_cast<qsizetype>(state.range(0)), '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char((i * 131 + (i >> 7)) & 0xFF);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    auto generator = CreateOwned<TCRC_GeneratorV2>(nullptr);
    double ownSeconds = 0, zlibSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const LongWord own = generator->GetStreamCRC32(&buffer);
        const auto t1 = std::chrono::steady_clock::now();
        const uLong reference =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(own);
        benchmark::DoNotOptimize(reference);
        if (own != reference)
            state.SkipWithError("the checksum differs from zlib's");
        ownSeconds += std::chrono::duration<double>(t1 - t0).count();
        zlibSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double bytes = double(state.iterations()) * double(state.range(0));
    state.counters["own_MBps"] = ownSeconds > 0 ? bytes / ownSeconds / 1e6 : 0;
    state.counters["zlib_MBps"] = zlibSeconds > 0 ? bytes / zlibSeconds / 1e6 : 0;
    // Own speed as a share of zlib's: the goal is at least 0.8.
    state.counters["ratio"] = ownSeconds > 0 ? zlibSeconds / ownSeconds : 0;
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StreamCRC32)->Arg(1 << 20);

static void BM_XmlCRC32(benchmark::State& state)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Root");
    for (int i = 0; i < state.range(0); ++i) {
        pugi::xml_node row = root.append_child("Row");
        row.append_attribute("Nr") = i;
        row.append_attribute("Value") = "123,456";
        row.append_child(pugi::node_pcdata).set_value("text of a row");
    }
    auto generator = CreateOwned<TCRC_GeneratorV2>(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator->GetXmlCRC32(&doc));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_XmlCRC32)->Arg(10000);
