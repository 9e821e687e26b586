// A maker's unit table from its XML block: any bytes are taken or refused without harm; a refused block
// leaves the table as it was, and a taken one reads back the same from the block the table then writes.
#include "FuzzSupport.h"
#include "hart/MSpecUnitCodeTable.h"

#include <QBuffer>
#include <QStringList>

namespace {

// Everything a load may change, as one text.
QString Snapshot(const THMSUnitCodeTableOneDevice& table)
{
    const THMSUnitCodeTableItem* item = table.UnitCodeTable();
    const THMSUnitCodeTItems* items = item->TableItems();
    QStringList parts{QString::number(item->DevManufactoryID()), QString::number(item->DevTypeID()), item->Caption(),
                      QString::number(items->MaxItemsNum()), QString::number(items->Duplicates())};
    for (int i = 0; i < items->Count(); ++i) {
        const THMSUnitCodeTItem* unit = items->GetItem(i);
        parts << QString::number(unit->UnitCode()) << unit->UnitStr() << unit->LongName() << unit->Description();
    }
    return parts.join(QChar(0));
}

void Fill(THMSUnitCodeTableOneDevice& table)
{
    THMSUnitCodeTableItem* item = table.UnitCodeTable();
    item->SetDevManufactoryID(69);
    item->SetDevTypeID(236);
    item->SetCaption(QStringLiteral("before"));
    item->TableItems()->AddNew(240, QStringLiteral("old"), QStringLiteral("old unit"), QStringLiteral("kept"));
    item->TableItems()->AddNew(248, QStringLiteral("m3/d"), {}, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz::Bytes(data, size);
    TOwnedPtr<THMSUnitCodeTableOneDevice> table(Create<THMSUnitCodeTableOneDevice>(nullptr));
    Fill(*table);
    const QString before = Snapshot(*table);
    if (!table->SetUnitCodeTableData(input)) {
        fuzz::Check(Snapshot(*table) == before, "a refused block leaves the table as it was");
        // The stream form refuses it the same way.
        QBuffer stream;
        stream.setData(input);
        stream.open(QIODevice::ReadOnly);
        fuzz::Check(table->LoadFromStream(&stream) == 0, "the stream form refuses it too");
        fuzz::Check(Snapshot(*table) == before, "a refused stream leaves the table as it was");
        return 0;
    }
    const QString taken = Snapshot(*table);
    TOwnedPtr<THMSUnitCodeTableOneDevice> copy(Create<THMSUnitCodeTableOneDevice>(nullptr));
    Fill(*copy);
    fuzz::Check(copy->SetUnitCodeTableData(table->UnitCodeTableData()), "the table's own block is taken");
    fuzz::Check(Snapshot(*copy) == taken, "the table's own block reads back the same");
    return 0;
}
