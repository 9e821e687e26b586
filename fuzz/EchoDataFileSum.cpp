// The checksum of an echo data file taken straight from its bytes. When the pass is sure of the bytes, they parse,
// the stored sum it reads is the one the document holds, and its sum is the sum of the parsed document; the same
// pass run while the bytes come, a piece at a time, gives the same answer as the pass over them all.
#include "FuzzSupport.h"
#include "echo/EchoFileChecksum.h"
#include "foundation/CRC32GeneratorV2.h"
#include "platform/XmlDoc.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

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
    // Each hand-over waits for the pass's thread, which on a busy machine waits its turn for a processor: a few
    // cuts an input, each followed by a cut one byte on, at places the input's bytes choose, so that the fuzzer
    // moves the cuts as it changes the input.
    TEchoFileSumAlongside pass(core, aBytes.constData(), aBytes.size(), root);
    std::vector<qsizetype> cuts{aBytes.size()};
    if (!aBytes.isEmpty()) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : aBytes)
            hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
        for (int i = 0; i < 8; ++i) {
            hash = hash * 6364136223846793005ull + 1442695040888963407ull;
            const qsizetype at = qsizetype((hash >> 33) % std::uint64_t(aBytes.size()));
            cuts.push_back(at);
            cuts.push_back(std::min(aBytes.size(), at + 1));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    for (const qsizetype in : cuts) {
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckTheSumOfTheBytes(fuzz::Bytes(data, size));
    return 0;
}
