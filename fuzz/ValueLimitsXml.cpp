// The "ValueLimits" and "ParamVersionLimits" elements of the second parameter model, offered to the value
// limits of every item kind and to the version limits. A refused element changes nothing; an element taken,
// written and read again, gives the same element.
#include "FuzzSupport.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/XmlDoc.h"

namespace {

template <class TLimits>
QByteArray Written(const TLimits* limits)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Limits");
    fuzz::Check(limits->AddMaxMinEqLimitItemsToXMLNode(root), "the limits are written");
    return XmlNodeToBytes(root);
}

template <class TLimits>
bool Read(TLimits* limits, const QByteArray& xml)
{
    pugi::xml_document doc;
    return XmlLoadFromBytes(doc, xml) && limits->GetMaxMinEqLimitItemsFromXMLNode(doc.document_element());
}

// The limits of a fresh item of the kind, with one limit switched on so that a refusal has something to keep.
template <class TItem, class TLimits>
void Offer(pugi::xml_node root, TLimits* (*limitsOf)(TItem*))
{
    auto item = CreateOwned<TItem>(nullptr, 1);
    TLimits* limits = limitsOf(item.get());
    if (auto* first = limits->TBaseMaxMinEqLimitItems::GetItem(1)) {
        first->SetMaxValueCheckOn(true);
        first->SetLimitCaption(QStringLiteral("known"));
    }
    const QByteArray before = Written(limits);
    if (!limits->GetMaxMinEqLimitItemsFromXMLNode(root)) {
        fuzz::Check(Written(limits) == before, "a refused element changes nothing");
        return;
    }
    const QByteArray after = Written(limits);
    auto again = CreateOwned<TItem>(nullptr, 2);
    fuzz::Check(Read(limitsOf(again.get()), after), "the written element is read");
    fuzz::Check(Written(limitsOf(again.get())) == after, "the written element reads the same");
}

template <class TItem>
auto ValueLimitsOf(TItem* item)
{
    return item->ValueLimits();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document doc;
    if (!XmlLoadFromBytes(doc, fuzz::Bytes(data, size)))
        return 0;
    const pugi::xml_node root = doc.document_element();
    Offer<TFloatParamItem>(root, &ValueLimitsOf<TFloatParamItem>);
    Offer<TIntegerParamItem>(root, &ValueLimitsOf<TIntegerParamItem>);
    Offer<TByteParamItem>(root, &ValueLimitsOf<TByteParamItem>);
    Offer<TStringParamItem>(root, &ValueLimitsOf<TStringParamItem>);

    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    TVersionLimitMaxMinEqItems* versions = item->VersionLimits();
    versions->Add()->SetLimitCaption(QStringLiteral("known"));
    const QByteArray before = Written(versions);
    if (!versions->GetMaxMinEqLimitItemsFromXMLNode(root)) {
        fuzz::Check(Written(versions) == before, "a refused element changes nothing");
        return 0;
    }
    const QByteArray after = Written(versions);
    auto again = CreateOwned<TFloatParamItem>(nullptr, 2);
    fuzz::Check(Read(again->VersionLimits(), after), "the written element is read");
    fuzz::Check(Written(again->VersionLimits()) == after, "the written element reads the same");
    return 0;
}
