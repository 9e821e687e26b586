// The echo data file read as it comes, through a buffer used over and over: the same outcome, skeleton, samples
// and sums whatever blocks the bytes come in, down to single bytes, so that every reference, tag, CR LF and
// Base64 line of an input lands on a block's edge somewhere.
#include "FuzzSupport.h"
#include "echo/EchoDataFileStream.h"

#include <QBuffer>

#include <cstring>

namespace {

constexpr char kRootName[] = "EchoInfoStorageHolderSettingsDataBlock";

EchoDataStream::TStreamRead ReadAsItComes(const QByteArray& aBytes, qsizetype aBlock)
{
    QBuffer buffer;
    buffer.setData(aBytes);
    buffer.open(QIODevice::ReadOnly);
    return EchoDataStream::ReadEchoDataStream(buffer, aBytes.size(), kRootName, true, {}, aBlock);
}

bool SameSamples(const EchoDataBlocks::TMapSamples& a, const EchoDataBlocks::TMapSamples& b)
{
    if (a.Whole != b.Whole || a.Samples.size() != b.Samples.size())
        return false;
    for (std::size_t i = 0; i < a.Samples.size(); ++i) {
        const EchoDataBlocks::TSample &x = a.Samples[i], &y = b.Samples[i];
        if (std::memcmp(&x.Dist, &y.Dist, sizeof x.Dist) != 0 || std::memcmp(&x.Ampl, &y.Ampl, sizeof x.Ampl) != 0
            || x.AD != y.AD || x.Negative != y.Negative || x.DistValid != y.DistValid)
            return false;
    }
    return true;
}

void CheckTheReadingAsItComes(const QByteArray& aBytes)
{
    const EchoDataStream::TStreamRead whole = ReadAsItComes(aBytes, EchoDataStream::DefaultBlockSize);
    // Single bytes put every byte on a block's edge; a middle size the input chooses (its length, so that the
    // fuzzer varies it) brings some tokens in whole and cuts others anywhere; the larger ones cut long runs. The
    // reader looks again at a tag cut short from its start, so each smaller block costs more than the last.
    const qsizetype middle = 2 + aBytes.size() % 61;
    for (const qsizetype block : {qsizetype(1), middle, qsizetype(64), qsizetype(1021)}) {
        const EchoDataStream::TStreamRead read = ReadAsItComes(aBytes, block);
        fuzz::Check(read.Outcome == whole.Outcome, "the reading as it comes ends alike in any blocks");
        if (read.Outcome != EchoDataStream::TStreamRead::Read)
            continue;
        fuzz::Check(read.Skeleton == whole.Skeleton && read.Maps.size() == whole.Maps.size(),
                    "the reading as it comes gives the same skeleton in any blocks");
        for (std::size_t i = 0; i < read.Maps.size(); ++i) {
            const EchoDataStream::TMapItemsRead &a = read.Maps[i], &b = whole.Maps[i];
            fuzz::Check(a.Map == b.Map && a.Mark == b.Mark && a.Sum == b.Sum && a.SumChars == b.SumChars
                            && SameSamples(a.Samples, b.Samples),
                        "the reading as it comes gives the same samples and sums in any blocks");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckTheReadingAsItComes(fuzz::Bytes(data, size));
    return 0;
}
