// The "Item" element of the second parameter model's collection, with its limits, dependences and value
// names, and the "DependenceSettings" element alone. A refused element adds or changes nothing; an element
// taken, written and read again, gives the same element.
#include "FuzzSupport.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/XmlDoc.h"

namespace {

// The item goes under a temporary root, and only that root's first child is turned into bytes. The
// result is the bare element, so it can be parsed again with the item as document root.
QByteArray WrittenItem(const TParameterItemsPHV3* items, TBaseParamItem* item)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("ParameterItems");
    fuzz::Check(items->AddParamItemToXMLNode(item, root), "the item is written");
    return XmlNodeToBytes(root.first_child());
}

// Unlike an item, the settings fill the given node itself, so the root is returned and not a
// child.
QByteArray WrittenSettings(const TBaseParamItemDependenceSettings* settings)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DependenceSettings");
    fuzz::Check(settings->AddDependenceSettingsToXMLNode(root), "the settings are written");
    return XmlNodeToBytes(root);
}

// The collection starts empty, so a count of 0 after a refusal proves that nothing was added. For
// an accepted element the first and second writing are compared, not the input, which may be laid
// out differently.
void OfferItem(pugi::xml_node root)
{
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    if (!items->GetParamItemFromXMLNode(root)) {
        fuzz::Check(items->Count() == 0 && items->ParameterItemsCount() == 0, "a refused item adds nothing");
        return;
    }
    fuzz::Check(items->Count() == 1, "an item read is added once");
    const QByteArray written = WrittenItem(items.get(), items->GetItem(0));
    auto again = CreateOwned<TParameterItemsPHV3>(nullptr);
    pugi::xml_document doc;
    fuzz::Check(XmlLoadFromBytes(doc, written) && again->GetParamItemFromXMLNode(doc.document_element()),
                "the written item is read");
    fuzz::Check(WrittenItem(again.get(), again->GetItem(0)) == written, "the written item reads the same");
    // Run after the comparison, so recalculated values cannot affect it. Only completion matters
    // here, with dependences that came from the input.
    items->ReBuildAllItemsDepencenceSettings();
    items->ReRefreshAllParamsValuesFromDepencence();
}

void OfferSettings(pugi::xml_node root)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    TBaseParamItemDependenceSettings* settings = item->DependenceSettings();
    // Set ahead of the snapshot, so the mode belongs to the state that a refusal has to keep.
    settings->UnitDependenceSettings()->SetDependenceMode(dpuMode_OtherParamUnit);
    const QByteArray before = WrittenSettings(settings);
    if (!settings->GetDependenceSettingsFromXMLNode(root)) {
        fuzz::Check(WrittenSettings(settings) == before, "refused settings change nothing");
        return;
    }
    const QByteArray after = WrittenSettings(settings);
    // Built with 2 instead of 1 and without the mode set above, so equal text shows that the
    // written element alone carries the settings.
    auto again = CreateOwned<TFloatParamItem>(nullptr, 2);
    pugi::xml_document doc;
    fuzz::Check(XmlLoadFromBytes(doc, after)
                    && again->DependenceSettings()->GetDependenceSettingsFromXMLNode(doc.document_element()),
                "the written settings are read");
    fuzz::Check(WrittenSettings(again->DependenceSettings()) == after, "the written settings read the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document doc;
    if (!XmlLoadFromBytes(doc, fuzz::Bytes(data, size)))
        return 0;
    const pugi::xml_node root = doc.document_element();
    OfferItem(root);
    OfferSettings(root);
    // When the root is an item, its first nested settings element is also tried by itself.
    if (pugi::xml_node child = root.child("DependenceSettings"))
        OfferSettings(child);
    return 0;
}
