// Throughput of the checksum every device file carries: a stream of 1 MiB and a large XML tree.
#include "foundation/CRC32GeneratorV2.h"

#include <QBuffer>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

static void BM_StreamCRC32(benchmark::State& state)
{
    QByteArray data(static_cast<qsizetype>(state.range(0)), '\x5a');
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    auto generator = CreateOwned<TCRC_GeneratorV2>(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator->GetStreamCRC32(&buffer));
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
