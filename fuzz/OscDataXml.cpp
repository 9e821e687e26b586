// The oscilloscope picture a recording file carries as an XML fragment: a fragment the holder refuses leaves
// it as it was; one it reads writes back into a fragment that reads back to the same picture.
#include "FuzzSupport.h"

#include "drivers/OscDataHolder.h"
#include "platform/XmlDoc.h"

#include <pugixml.hpp>

namespace {

QByteArray Written(const TOscilloscopeDataHolderForOrvix& aHolder)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("OscData");
    fuzz::Check(aHolder.GetOscDataInXmlNode(root), "a holder writes its picture");
    return XmlNodeToBytes(root, TXmlFormat::Raw);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size))
        return 0;
    pugi::xml_node root = doc.first_child();
    TOwnedPtr<TOscilloscopeDataHolderForOrvix> holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    TPoints_OscFncOrvix samples{};
    samples.fill(0x5A);
    holder->AddOneBlockData(1, samples);
    holder->SetForcedGainValue(3);
    const QByteArray before = Written(*holder);
    if (!holder->LoadOscDataFromXmlNode(root)) {
        fuzz::Check(Written(*holder) == before, "a refused fragment changes nothing");
        fuzz::Check(!holder->IsRefreshingProgress(), "a refused fragment leaves no refresh open");
        return 0;
    }
    const QByteArray first = Written(*holder);
    pugi::xml_document again;
    fuzz::Check(bool(again.load_buffer(first.constData(), size_t(first.size()))), "the written fragment parses");
    TOwnedPtr<TOscilloscopeDataHolderForOrvix> copy = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    fuzz::Check(copy->LoadOscDataFromXmlNode(again.first_child()), "the written fragment reads back");
    fuzz::Check(Written(*copy) == first, "the picture survives a round trip");
    return 0;
}
