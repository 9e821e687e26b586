/*
 * Holds the factory identification tables at fixed lengths and supplies the default unit codes.
 * The answer length for a mask is built from the same length constants that size the tables, so a
 * changed constant alters both. Setters and Assign write into the tables and then report; the unit
 * table fills itself after construction if it is still empty.
 */
#include "drivers/Y320FactoryIDTables.h"

int FactoryIDAnswerLength(Byte aMask)
{
    // String and table answers have 5 bytes ahead of the data: one string makes 5 + 16 = 21, all
    // four 5 + 64 = 69, the program version 5 + 76 = 81.
    switch (aMask) {
    case FactIDMaskBasic: return 20;
    case FactIDMaskArticleNumber:
    case FactIDMaskSerialNumber:
    case FactIDMaskElteroSzam:
    case FactIDMaskSensorSerialNumber: return 5 + FactIDStringLength;
    case FactIDMaskAllStrings: return 5 + 4 * FactIDStringLength;
    case FactIDMaskProgramVersion: return 5 + FactIDProgramVersionLength;
    case FactIDMaskFlashID: return 5 + FactIDFlashIDLength;
    default: return 0;
    }
}

void TDeviceFactoryIDTablesDataHolder::SetProgramVersionTableBytes(const QByteArray& Value)
{
    const int n = std::min<int>(int(Value.size()), FactIDProgramVersionLength);
    // Exactly as many bytes are replaced as are put in, so the array stays 76 long. An empty value
    // replaces nothing.
    FProgramVersionTableBytes.replace(0, n, Value.left(n));
    Changed();
}

void TDeviceFactoryIDTablesDataHolder::SetFlashIDTableBytes(const QByteArray& Value)
{
    const int n = std::min<int>(int(Value.size()), FactIDFlashIDLength);
    FFlashIDTableBytes.replace(0, n, Value.left(n));
    Changed();
}

void TDeviceFactoryIDTablesDataHolder::Assign(TPersistent* Source)
{
    auto* o = dynamic_cast<TDeviceFactoryIDTablesDataHolder*>(Source);
    if (!o) {
        TBasePropertyHolderToSubCommandEngine::Assign(Source);
        return;
    }
    // The fields are written directly, not through the setters, so the single Changed at the end
    // reports a complete copy.
    FValid = o->FValid;
    FP94WValue = o->FP94WValue;
    FP95WValue = o->FP95WValue;
    FP96WValue = o->FP96WValue;
    FP98WValue = o->FP98WValue;
    FP19Value = o->FP19Value;
    FP18WValue = o->FP18WValue;
    FHWFeatureSubCode = o->FHWFeatureSubCode;
    FFWFeatureSubCode = o->FFWFeatureSubCode;
    FDeviceCikkszam = o->FDeviceCikkszam;
    FDeviceQelSerialNumber = o->FDeviceQelSerialNumber;
    FDeviceElteroSzam = o->FDeviceElteroSzam;
    FDeviceSensorSerialNumber = o->FDeviceSensorSerialNumber;
    FDeviceLabledName = o->FDeviceLabledName;
    // Reads the full fixed length from the source, which relies on its table never being shorter;
    // the initial value and the setters keep that so.
    FProgramVersionTableBytes = QByteArray(o->FProgramVersionTableBytes.constData(), FactIDProgramVersionLength);
    FFlashIDTableBytes = QByteArray(o->FFlashIDTableBytes.constData(), FactIDFlashIDLength);
    Changed();
}

void TQelDefHMSUnitCodeTableOneDevice::AfterConstruction()
{
    THMSUnitCodeTableOneDevice::AfterConstruction();
    // Only an empty table is filled, so entries already there are not replaced.
    if (UnitCodeTable() && UnitCodeTable()->TableItems() && UnitCodeTable()->TableItems()->Count() == 0)
        FillDefaultUnitTable();
}

void TQelDefHMSUnitCodeTableOneDevice::FillDefaultUnitTable()
{
    THMSUnitCodeTableItem* table = UnitCodeTable();
    if (!table || !table->TableItems())
        return;
    table->SetDevManufactoryID(151);
    THMSUnitCodeTItems* items = table->TableItems();
    items->BeginUpdate();
    // Existing entries are dropped first, so a repeated call does not add the seven units twice.
    items->Clear();
    const struct
    {
        Word Code;
        const char* Symbol;
    } units[] = {{240, "liter/day"}, {241, "kg/m3"}, {242, "msec"}, {243, "ft/hour"},
                 {244, "dB"},        {245, "m/s2"},  {246, "ft/s2"}};
    for (const auto& unit : units)
        items->AddNew(unit.Code, QString::fromLatin1(unit.Symbol), QString(), QString());
    items->EndUpdate();
}
