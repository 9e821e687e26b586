// The "ValueNameListsTable" element of the second parameter model. A refused element changes nothing; an
// element taken, written and read again, gives the same element.
#include "FuzzSupport.h"
#include "parameters/ValueNameLists.h"
#include "platform/XmlDoc.h"

namespace {

// Tables are compared through these bytes, so a difference that is not written out goes unnoticed.
QByteArray Written(const TValueNameLists* table)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("ValueNameListsTable");
    fuzz::Check(table->AddValueNameListsToXMLNode(root), "the table is written");
    return XmlNodeToBytes(root);
}

// Starts from one list with one entry (caption "m", code 45) and group 0 selected, so a read that
// fails halfway has content to damage.
TOwnedPtr<TValueNameLists> KnownTable()
{
    auto table = CreateOwned<TValueNameLists>(nullptr);
    TValueNameList* list = table->Add()->ValueNameList();
    list->SetCaption(QStringLiteral("known"));
    TValueNameListItem* entry = list->Add();
    entry->SetCaption(QStringLiteral("m"));
    entry->SetCode(45);
    table->SetSelectedGroupID(0);
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document doc;
    if (!XmlLoadFromBytes(doc, fuzz::Bytes(data, size)))
        return 0;
    auto table = KnownTable();
    // Taken ahead of the read, which works on this same table in place.
    const QByteArray before = Written(table.get());
    if (!table->GetValueNameListsFromXMLNode(doc.document_element())) {
        fuzz::Check(Written(table.get()) == before, "a refused element changes nothing");
        return 0;
    }
    // The selection holds the entries of the selected group only.
    TSelectedGroupsListsItems* selection = table->SelectedGroupListsItems();
    for (int i = 0; i < selection->Count(); ++i)
        fuzz::Check(selection->GetItem(i)->ValueNameList()->GroupID() == table->SelectedGroupID(),
                    "the selection holds the selected group only");

    // The input may be spelled differently from what the table writes, so the comparison is
    // between two writings, never with the input itself.
    const QByteArray after = Written(table.get());
    pugi::xml_document written;
    fuzz::Check(bool(XmlLoadFromBytes(written, after)), "the written element parses");
    // The second table starts filled too, not empty: a read that added to the old content instead
    // of replacing it would leave the "known" list behind and fail the last comparison.
    auto again = KnownTable();
    fuzz::Check(again->GetValueNameListsFromXMLNode(written.document_element()), "the written element is read");
    fuzz::Check(Written(again.get()) == after, "the written element reads the same");
    return 0;
}
