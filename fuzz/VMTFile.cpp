// The linearisation-file readers: the device file, plain XML, CSV and the old text form by name, and a name
// without extension (the kind taken from the content); with and without the checksum check, with and
// without a table limit. A file the loader refuses leaves the table exactly as it was and loads nothing; a
// file it takes fills the table with the pairs it reports, never beyond the table's limit, and with rising
// inputs.
#include "FuzzSupport.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "service/VMTContainer.h"
#include "service/VMTSaveAndLoaders.h"

#include <QStringList>

#include <cstring>

namespace {

QStringList Describe(const TVMTHolder* table)
{
    QStringList rows;
    for (int i = 0; i < table->GetTableSize(); ++i) {
        const TVMTItem* p = table->GetItem(i);
        Cardinal in = 0, out = 0;
        const Single input = p->InputValue(), output = p->OutputValue();
        std::memcpy(&in, &input, sizeof in);
        std::memcpy(&out, &output, sizeof out);
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(p->NoIndex())
                    .arg(in, 8, 16)
                    .arg(out, 8, 16)
                    .arg(p->InputDimStr(), p->OutputDimStr())
                    .arg(p->ValueOkValid())
                    .arg(p->InputDimCode());
    }
    return rows;
}

struct TCase
{
    const char* Name;
    bool CRCOn;
    int TableMaxSize;
    QChar DecimalSeparator;
};

void LoadAndCheck(const TCase& c, const std::uint8_t* data, std::size_t size)
{
    TOwnedPtr<TVMTHolder> table = CreateOwned<TVMTHolder>(nullptr);
    table->SetTableMaxSize(c.TableMaxSize);
    table->SetInputAndOutputDimUnit(QStringLiteral("m"), 45, QStringLiteral("m3"), 43);
    table->AddNewItem(7, 70, QStringLiteral("kept"));
    TOwnedPtr<TVMTSaveAndLoader> loader = CreateOwned<TVMTSaveAndLoader>(nullptr);
    loader->SetSavingVMTHolder(table.get());
    TMyLocalSettingsInfo* formats = loader->LocalSettings();
    formats->SetLocalSettingsMode(LSMode_Manual);
    formats->InitDefaultLocalSettings();
    formats->SetDecimalSeparator(c.DecimalSeparator);
    loader->DeviceInfo()->SetFactoryID(151);
    loader->DeviceInfo()->SetTypeID(12);
    loader->OnLoadedDeviceInfoMismatch = [](TObject*, TDeviceIdentData*, TDeviceIdentData* loaded, bool& go) {
        go = loaded->TypeID() == 0;
    };
    loader->SaveAndLoadSettings()->SetCRCCheckSumOn(c.CRCOn);

    const QStringList before = Describe(table.get());
    const Integer loaded = loader->LoadFromFile(fuzz::WriteScratchFile(QString::fromLatin1(c.Name), data, size));
    const Integer code = loader->LastErrorCodeATLoad();
    fuzz::Check(loaded >= 0, "a load gives a number of pairs");
    // A file of more or fewer pairs than it announces is damaged and refused as any other.
    const bool taken = code == SLE_NoError || code == SLE_RecordNumberMissing || code == SLE_NotATable;
    if (!taken) {
        fuzz::Check(loaded == 0, "a refused file loads nothing");
        fuzz::Check(Describe(table.get()) == before, "a refused file leaves the table as it was");
        return;
    }
    fuzz::Check(loaded > 0 && loaded == table->GetTableSize(), "a taken file gives the table the pairs it reports");
    fuzz::Check(c.TableMaxSize < 0 || table->GetTableSize() <= c.TableMaxSize, "the table keeps its limit");
    fuzz::Check(table->GetItem(0)->InputDimCode() == 45, "the table keeps its unit codes");
    // A table whose inputs do not rise is taken only with the code that says so.
    bool rises = true;
    const TVMTItem* previous = nullptr;
    for (int i = 0; i < table->GetTableSize(); ++i) {
        const TVMTItem* p = table->GetItem(i);
        if (!p->ValueOkValid())
            continue;
        rises = rises && (!previous || previous->InputValue() < p->InputValue());
        previous = p;
    }
    fuzz::Check(rises || code == SLE_NotATable, "a taken table whose inputs do not rise is reported");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const TCase& c : {TCase{"fuzz.lin", false, -1, u','}, TCase{"fuzz.XML", true, 32, u'.'},
                           TCase{"fuzz.CSV", false, 3, u','}, TCase{"fuzz", true, -1, u';'}})
        LoadAndCheck(c, data, size);
    return 0;
}
