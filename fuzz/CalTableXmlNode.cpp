// The XML element the calibration point table reads itself from. A reader that refuses the element's own
// attributes leaves the table as it was and says nothing; one that reads keeps the table's limit, and what
// it read writes back into an element that reads back to the same rows.
#include "FuzzSupport.h"
#include "platform/XmlDoc.h"
#include "service/CalTableContainer3.h"

#include <QStringList>

namespace {

QStringList Describe(const TCalTableItems_V3* table)
{
    QStringList rows;
    for (int i = 0; i < table->Count(); ++i) {
        const TCalTableItem_V3* row = table->GetItem(i);
        QString text = QString::number(row->NoIndex());
        for (int k = 0; k < cvk_Count; ++k)
            text += u'|' + QString::number(row->Kind(TCalValueKind(k)).Value, 'g', 17);
        rows << text;
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document doc;
    if (!XmlLoadFromBytes(doc, fuzz::Bytes(data, size)))
        return 0;
    TOwnedPtr<TCalTableHolder_V3> holder = CreateOwned<TCalTableHolder_V3>(nullptr);
    TCalTableItems_V3* table = holder->CalTable();
    table->SetTableMaxSize(40);
    table->AddNewItem(1, 2, 3, QString());
    const QStringList before = Describe(table);
    bool started = false;
    holder->OnLoadStart = [&](TObject*) { started = true; };
    const bool ok = holder->LoadValuesFromXmlNode(doc.document_element());
    fuzz::Check(table->Count() <= 40, "a reader keeps the table's limit");
    if (!started) {
        fuzz::Check(!ok && Describe(table) == before, "refused attributes leave the table as it was");
        return 0;
    }
    if (!ok || table->Count() == 0)
        return 0;
    pugi::xml_document copy;
    const pugi::xml_node written = copy.append_child("Copy");
    fuzz::Check(holder->GetValuesInXmlNode(written, false, true), "what was read writes back");
    TOwnedPtr<TCalTableHolder_V3> again = CreateOwned<TCalTableHolder_V3>(nullptr);
    fuzz::Check(again->LoadValuesFromXmlNode(written), "what was written reads back");
    fuzz::Check(Describe(again->CalTable()) == Describe(table), "the rows survive the round trip");
    return 0;
}
