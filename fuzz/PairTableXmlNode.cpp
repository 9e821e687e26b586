// The XML elements the linearisation table and the single-pair echo map read themselves from (the
// recordings carry them). A reader that refuses the element's attributes leaves its table as it was; one
// that reads never goes beyond the table's limit, and what it read writes back into an element that reads
// back to the same pairs.
#include "FuzzSupport.h"
#include "echo/EchomapContainer.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "service/VMTContainer.h"

#include <QStringList>

namespace {

template <class THolder, class F>
QStringList Describe(const THolder* holder, F&& row)
{
    QStringList rows;
    for (int i = 0; i < holder->GetTableSize(); ++i)
        rows << row(holder->GetItem(i));
    return rows;
}

QStringList DescribeVMT(const TVMTHolder* table)
{
    return Describe(table, [](const TVMTItem* p) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(p->NoIndex())
            .arg(SingleToRoundTripText(p->InputValue(), u'.'), SingleToRoundTripText(p->OutputValue(), u'.'))
            .arg(p->InputDimStr(), p->OutputDimStr())
            .arg(p->ValueOkValid());
    });
}

QStringList DescribeMap(const TEchoMapHolder* holder)
{
    return Describe(holder, [](const TEchoMapPairItem* p) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(p->NoIndex())
            .arg(SingleToRoundTripText(p->DistValue(), u'.'), SingleToRoundTripText(p->AmplValue(), u'.'))
            .arg(p->DistUnitStr(), p->AmplUnitStr())
            .arg(p->IsSelectedPeak());
    });
}

// Reads the element into a fresh holder with a limit and a pair, checks the rules, and on success writes the
// pairs back and reads them into another holder.
template <class THolder>
void ReadAndCheck(pugi::xml_node element, const TFormatSettings& fs, QStringList (*describe)(const THolder*),
                  void (*fill)(THolder*))
{
    TOwnedPtr<THolder> holder = CreateOwned<THolder>(nullptr);
    holder->SetTableMaxSize(40);
    fill(holder.get());
    const QStringList before = describe(holder.get());
    bool started = false;
    holder->OnLoadStart = [&](TObject*) { started = true; };
    const bool ok = holder->LoadValuesFromXmlNode(element, fs);
    fuzz::Check(holder->GetTableSize() <= 40, "a reader keeps the table's limit");
    if (!started) {
        fuzz::Check(!ok && describe(holder.get()) == before, "refused attributes leave the table as it was");
        return;
    }
    if (!ok || holder->GetTableSize() == 0)
        return;
    pugi::xml_document copy;
    const pugi::xml_node written = copy.append_child("Copy");
    fuzz::Check(holder->GetValuesInXmlNode(written, fs), "what was read writes back");
    TOwnedPtr<THolder> again = CreateOwned<THolder>(nullptr);
    fuzz::Check(again->LoadValuesFromXmlNode(written, fs), "what was written reads back");
    fuzz::Check(describe(again.get()) == describe(holder.get()), "the pairs survive the round trip");
}

void FillVMT(TVMTHolder* table)
{
    table->AddNewItem(7, 70, QString());
}

void FillMap(TEchoMapHolder* holder)
{
    holder->AddNewItem(0, 7.0f, 45, -7.0f, 244, QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document doc;
    if (!XmlLoadFromBytes(doc, fuzz::Bytes(data, size)))
        return 0;
    TFormatSettings comma = TFormatSettings::Invariant();
    comma.DecimalSeparator = u',';
    for (const TFormatSettings& fs : {TFormatSettings::Invariant(), comma}) {
        ReadAndCheck<TVMTHolder>(doc.document_element(), fs, DescribeVMT, FillVMT);
        ReadAndCheck<TEchoMapHolder>(doc.document_element(), fs, DescribeMap, FillMap);
    }
    return 0;
}
