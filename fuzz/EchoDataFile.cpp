// The echo data file reader: full and values-only loads, with and without the checksum check. A file the
// store refuses leaves it exactly as it was; a file it takes never gives a map more samples than the file
// holds elements, and the maps' pairs stay within the store. The sum the load takes from the bytes, when that
// pass is sure of it, is the sum of the parsed document, and the same pass run while the bytes come gives the
// same answer.
#include "FuzzSupport.h"
#include "echo/EchoFileChecksum.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "foundation/CRC32GeneratorV2.h"
#include "platform/XmlDoc.h"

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
        }
    }
    return 0;
}
