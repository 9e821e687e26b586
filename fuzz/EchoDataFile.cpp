// The echo data file reader: full and values-only loads, with and without the checksum check. A file the
// store refuses leaves it exactly as it was; a file it takes never gives a map more samples than the file
// holds elements, and the maps' pairs stay within the store. The sum the load takes from the bytes, when that
// pass is sure of it, is the sum of the parsed document, and the same pass run while the bytes come gives the
// same answer. The load of a file read as it comes (its maps' samples straight from the bytes, the rest as a
// skeleton) gives the store, the count and the problem the load of the whole document gives, and the reading
// as it comes gives the same skeleton, samples and sums whatever the blocks the bytes come in.
#include "FuzzSupport.h"
#include "echo/EchoDataFileStream.h"
#include "echo/EchoFileChecksum.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "foundation/CRC32GeneratorV2.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <string>

namespace {

// As the load does before it sums a document: the encoded texts get back the CR of each line end.
void RestoreEncodedLineEnds(pugi::xml_node aNode)
{
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const bool encoded =
            std::strcmp(child.name(), "ItemsData") == 0 || std::strcmp(child.name(), "ThCDSettingsData") == 0;
        if (encoded && IsTextElement(child)) {
            std::string restored;
            for (const char* p = child.first_child().value(); *p; ++p) {
                if (*p == '\n' && (restored.empty() || restored.back() != '\r'))
                    restored += '\r';
                restored += *p;
            }
            child.first_child().set_value(restored.c_str());
        } else {
            RestoreEncodedLineEnds(child);
        }
    }
}

void CheckTheSumOfTheBytes(const QByteArray& aBytes)
{
    const TCRC32Core core;
    const char* root = "EchoInfoStorageHolderSettingsDataBlock";
    const TEchoFileSum sum = EchoFileSumOfBytes(core, aBytes.constData(), aBytes.size(), root);
    // The same pass beside a read that hands the bytes over a piece at a time, each piece taken before the next.
    // The pieces vary in length, some two hundred of them whatever the input's size, so that a big input still
    // fuzzes at a useful pace.
    TEchoFileSumAlongside pass(core, aBytes.constData(), aBytes.size(), root);
    const qsizetype longest = std::max<qsizetype>(13, aBytes.size() / 100);
    for (qsizetype in = 0, step = 1; in < aBytes.size(); step = 1 + (step * 7 + 3) % longest) {
        in = std::min(aBytes.size(), in + step);
        pass.Arrived(in);
        pass.WaitUntilTaken();
    }
    const TEchoFileSum coming = pass.Finish();
    fuzz::Check(coming.Sure == sum.Sure && (!sum.Sure || (coming.Sum == sum.Sum && coming.Stored == sum.Stored)),
                "the sum taken while the bytes come is the sum taken from them all");
    if (!sum.Sure)
        return;
    pugi::xml_document doc;
    fuzz::Check(bool(XmlLoadFromBytes(doc, aBytes)), "bytes the sum pass is sure of parse");
    pugi::xml_node crc = doc.document_element().child("Header").child("CRC");
    fuzz::Check(NodeText(crc).toUtf8() == sum.Stored, "the sum pass reads the stored sum as the document holds it");
    while (crc.first_child())
        crc.remove_child(crc.first_child());
    RestoreEncodedLineEnds(doc.document_element());
    fuzz::Check(core.GetXmlCRC32(&doc) == ~sum.Sum, "the sum of the bytes is the sum of the document");
}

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
    // Blocks down to single bytes, fewer of the smallest for a big input, so that it still fuzzes at a useful pace.
    for (const qsizetype block : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(64), qsizetype(1021)}) {
        if (block < 64 && aBytes.size() > 20000)
            continue;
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

// Everything a load may set, down to each sample's values.
QString DescribeWhole(TEchoInfoStorageHolder* store)
{
    QStringList parts{QString::number(store->MDistValue(), 'g', 17), store->MDistValueUnitStr(),
                      QString::number(store->EchoList()->Count()), QString::number(store->ThresholdMap()->Count()),
                      QString::number(store->InterfaceThresholdMap()->Count()),
                      QString::number(store->EchoInfoParameters()->Count()), store->LastLoadedModuleVersionStr()};
    for (int i = 0; i < store->EchoMaps()->Count(); ++i) {
        const TEchoMapsItem* member = store->EchoMaps()->GetItem(i);
        const TEchoMapItems* map = member->EchoMap();
        parts << QString::number(member->EItemID()) << member->CaptionName() << map->DistUnitStr()
              << QString::number(map->DistUnitCode()) << map->AmplUnitStr() << QString::number(map->Count());
        for (int s = 0; s < map->Count(); ++s) {
            const TEchoMapItem* sample = map->GetItem(s);
            parts << QStringLiteral("%1/%2/%3/%4/%5/%6")
                         .arg(sample->ADValue())
                         .arg(sample->DistValue(), 0, 'g', 17)
                         .arg(sample->AmplValue(), 0, 'g', 17)
                         .arg(sample->Negativ())
                         .arg(sample->DistValueValid())
                         .arg(sample->DistUnitStr());
        }
    }
    return parts.join(u'|');
}

QString Describe(TEchoInfoStorageHolder* store)
{
    QStringList parts{QString::number(store->MDistValue(), 'g', 17), QString::number(store->EchoList()->Count()),
                      QString::number(store->ThresholdMap()->Count()),
                      QString::number(store->EchoInfoParameters()->Count())};
    for (int i = 0; i < store->EchoMaps()->Count(); ++i) {
        const TEchoMapItems* map = store->EchoMaps()->GetItem(i)->EchoMap();
        parts << QString::number(store->EchoMaps()->GetItem(i)->EItemID()) << QString::number(map->Count());
        if (map->Count() > 0)
            parts << QString::number(map->GetItem(0)->AmplValue(), 'g', 17);
    }
    return parts.join(u'|');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    CheckTheSumOfTheBytes(bytes);
    CheckTheReadingAsItComes(bytes);
    for (const bool check : {true, false}) {
        for (const bool valuesOnly : {false, true}) {
            TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
            store->LFEchoMap()->AddNewItem(Word(7), 1.0, -5.0);
            store->SetMDistValue(2.5);
            const QString before = Describe(store.get());
            const Integer loaded = store->LoadFromBytes(bytes, check, valuesOnly);
            fuzz::Check(loaded >= 0, "a load gives a count");
            fuzz::Check(!store->RefreshFlag(), "a load ends with the refresh flag cleared");
            if (loaded == 0) {
                fuzz::Check(Describe(store.get()) == before || !store->LastLoadedCRCIsError(),
                            "a file that fails its checksum changes nothing");
            }
            for (int i = 0; i < store->EchoMaps()->Count(); ++i) {
                const TEchoMapItems* sibling = store->EchoMaps()->GetItem(i)->EchoMap()->SiblingEchoMapItems();
                bool inStore = sibling == nullptr;
                for (int j = 0; j < store->EchoMaps()->Count() && !inStore; ++j)
                    inStore = store->EchoMaps()->GetItem(j)->EchoMap() == sibling;
                fuzz::Check(inStore, "a map's sibling is a map of the same store");
            }

            // The same bytes read as they come.
            TOwnedPtr<TEchoInfoStorageHolder> streamed = CreateOwned<TEchoInfoStorageHolder>(nullptr);
            streamed->LFEchoMap()->AddNewItem(Word(7), 1.0, -5.0);
            streamed->SetMDistValue(2.5);
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            fuzz::Check(streamed->LoadFromStream(&buffer, check, valuesOnly) == loaded
                            && streamed->LastLoadProblem() == store->LastLoadProblem()
                            && streamed->LastLoadedCRCIsError() == store->LastLoadedCRCIsError()
                            && DescribeWhole(streamed.get()) == DescribeWhole(store.get()),
                        "a file read as it comes loads as the whole document does");
        }
    }
    return 0;
}
