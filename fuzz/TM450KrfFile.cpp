// The configuration file of the TM450's older PC program: the reader, its header checks and the import into
// a parameter list and a volume table. A file the import refuses before the copy leaves list and table
// exactly as they were; a file it takes never gives the table more rows than its maximum, and every number
// it stores is finite.
#include "FuzzSupport.h"
#include "parameters/parametercontener.h"
#include "service/TM450KrfFile.h"
#include "service/VMTContainer.h"

#include <QStringList>

#include <cmath>

namespace {

QStringList Describe(const TParameterItems* items, const TVMTHolder* table)
{
    QStringList rows;
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* p = items->GetItem(i);
        rows << QStringLiteral("%1=%2|%3").arg(p->ParameterNumberID()).arg(p->ValueBits()).arg(p->ValueInStr());
    }
    for (int i = 0; i < table->TableSize(); ++i)
        rows << QStringLiteral("%1;%2").arg(table->Items(i)->InputValue()).arg(table->Items(i)->OutputValue());
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOwnedPtr<TParameterHolder> list = CreateOwned<TParameterHolder>(nullptr);
    TParameterItems* items = list->Parameters();
    for (int number : TTM450KrfFile::CopiedParameters()) {
        TParameterItem* item = items->AddUsed();
        item->SetParameterNumberID(number);
        const bool text = number == 3 || number == 73 || number == 75 || number == 76;
        item->SetValueType(text ? t_pvalue_string : number == 18 ? t_pvalue_integer : t_pvalue_single);
        if (number == 48) {
            item->SetMinValue(0.7f);
            item->SetMinValueCheck(true);
            item->SetMaxValue(9.99f);
            item->SetMaxValueCheck(true);
            item->SetValue(1);
        }
    }
    TOwnedPtr<TVMTHolder> table = CreateOwned<TVMTHolder>(nullptr);
    table->SetTableMaxSize(20);
    table->AddNewItem(5, 50, QString());

    TTM450KrfFile file(20);
    file.SetText(fuzz::Bytes(data, size));
    const QStringList before = Describe(items, table.get());
    const TKrfImportResult result = ImportKrfIntoDevice(file, 4660, [](qint64 serial) { return serial % 2 == 0; },
                                                        items, table.get());
    if (result == kri_FileRefused || result == kri_SerialNumberDeclined || result == kri_ValueOutsideLimits) {
        fuzz::Check(Describe(items, table.get()) == before, "a refused file changes nothing");
        return 0;
    }
    fuzz::Check(table->TableSize() <= 20, "the table keeps its maximum size");
    for (int i = 0; i < items->Count(); ++i)
        fuzz::Check(std::isfinite(items->GetItem(i)->Value()) || items->GetItem(i)->ValueType() == t_pvalue_string,
                    "every number taken is finite");
    return 0;
}
