// The item-block readers of the echo data file, each given the document's root element: the echo list,
// a sampled map, a threshold map, the sibling pairs and the descriptor. A block never takes more items than
// its "ItemsData" holds, and the map set's pairs stay mutual whatever the sibling block says.
#include "FuzzSupport.h"
#include "echo/EchoDataFileBlocks.h"
#include "echo/EchoXmlValues.h"
#include "platform/XmlDoc.h"

#include <pugixml.hpp>

namespace {

// An upper bound of the items a block may take: every element below the root counts, those an encoded
// "ItemsData" holds included (the readers decode them apart from the tree).
int ElementsBelow(pugi::xml_node aNode)
{
    int count = 0;
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) {
            if (QLatin1String(child.name()) == QLatin1String("ItemsData")) {
                EchoXml::TDecodedXml decoded;
                if (const pugi::xml_node items = EchoXml::DecodeXmlNodeItems(child, decoded))
                    count += ElementsBelow(items);
            }
            count += 1 + ElementsBelow(child);
        }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace EchoDataBlocks;
    const QByteArray bytes = fuzz::Bytes(data, size);
    pugi::xml_document original;
    if (!XmlLoadFromBytes(original, bytes))
        return 0;
    // Encoded blocks may carry many items in a short text; count after decoding.
    const auto fresh = [&](pugi::xml_document& doc) {
        doc.reset(original);
        return doc.document_element();
    };
    {
        pugi::xml_document doc;
        auto list = CreateOwned<TEchoListItems>(nullptr);
        const pugi::xml_node root = fresh(doc);
        ReadEchoList(root, list.get());
        fuzz::Check(list->Count() <= ElementsBelow(root), "the echo list takes no more rows than the block holds");
    }
    {
        pugi::xml_document doc;
        auto set = CreateOwned<TEchoMapsItems>(nullptr);
        TEchoMapsItem* member = set->AddNewItem(1, QStringLiteral("LF-EchoMap"));
        const pugi::xml_node root = fresh(doc);
        ReadEchoMap(root, member);
        fuzz::Check(member->EchoMap()->Count() <= ElementsBelow(root), "a map takes no more samples than it holds");
    }
    {
        pugi::xml_document doc;
        auto map = CreateOwned<TThresholdMapItems>(nullptr);
        const pugi::xml_node root = fresh(doc);
        ReadThresholdMap(root, map.get());
        fuzz::Check(map->Count() <= ElementsBelow(root), "a threshold map takes no more points than it holds");
    }
    {
        pugi::xml_document doc;
        auto set = CreateOwned<TEchoMapsItems>(nullptr);
        for (int id = 1; id <= 4; ++id)
            set->AddNewItem(id, QString());
        set->SetItemSibling(1, 3);
        set->SetItemSibling(2, 4);
        ReadSiblings(fresh(doc), set.get());
        for (int i = 0; i < set->Count(); ++i) {
            const TEchoMapItems* map = set->GetItem(i)->EchoMap();
            const TEchoMapItems* sibling = map->SiblingEchoMapItems();
            fuzz::Check(!sibling || sibling->SiblingEchoMapItems() == map, "sibling pairs stay mutual");
        }
    }
    {
        pugi::xml_document doc;
        auto descriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        ReadDescriptor(fresh(doc), descriptor.get());
        for (const TSetType type : {tSType_CActiveSet, tSType_FactDefSet, tSType_CalSet, tSType_UserSet}) {
            const TTHSettingsType* set = descriptor->SettingsSet(type);
            fuzz::Check(set->MainThresholdSettings()->ThresholdSettingsItems()->Count() <= 3
                            && set->MaskThresholdSettings()->ThresholdSettingsItems()->Count() <= 4,
                        "a descriptor set keeps its point limits");
        }
    }
    return 0;
}
