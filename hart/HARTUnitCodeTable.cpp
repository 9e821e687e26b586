/*
 * Turns a HART unit code into its text and unit class. Text lookups run through one private
 * method: special codes first, then the static rows, then the maker's table, which is reached
 * through a callable so that the lookups with and without device ids share the same order. The
 * class lookup takes a shorter path that passes over the special codes and the HART version. The
 * link to the maker's table is the one piece of shared state with a lifetime concern: the
 * component does not own that table and relies on free notifications to forget it in time.
 */
#include "hart/HARTUnitCodeTable.h"

#include "hart/MSpecUnitCodeTable.h"

#include <QStringList>

// The rows are not sorted by code: 163 stands between 37 and 38, and 66 and 67 come before 60.
// Texts are not unique either, as 16 and 18 both read "gal/min", so a text cannot be mapped back
// to one code. When adding a row, raise HARTUnitCodeTableRowCount with it: too many rows do not
// compile, while a count that is too high leaves zero-filled rows with code 0 and a null text.
const THARTUnitCodeTableOneItemType HARTUnitCodeTableRows[HARTUnitCodeTableRowCount] = {
    {1, "", hvucType_Pressure},
    {2, "", hvucType_Pressure},
    {3, "ftH2O", hvucType_Pressure},
    {4, "mmH2O", hvucType_Pressure},
    {5, "Hgmm", hvucType_Pressure},
    {6, "psi", hvucType_Pressure},
    {7, "Bar", hvucType_Pressure},
    {8, "mBar", hvucType_Pressure},
    {9, "", hvucType_Pressure},
    {10, "", hvucType_Pressure},
    {11, "Pa", hvucType_Pressure},
    {12, "kPa", hvucType_Pressure},
    {13, "", hvucType_Pressure},
    {14, "", hvucType_Pressure},
    {15, "cuft/min", hvucType_VolumetricFlow},
    {16, "gal/min", hvucType_VolumetricFlow},
    {17, "liter/min", hvucType_VolumetricFlow},
    {18, "gal/min", hvucType_VolumetricFlow},
    {19, "cum/hour", hvucType_VolumetricFlow},
    {20, "ft/s", hvucType_Velocity},
    {21, "m/s", hvucType_Velocity},
    {22, "gal/s", hvucType_VolumetricFlow},
    {23, "", hvucType_VolumetricFlow},
    {24, "liter/s", hvucType_VolumetricFlow},
    {25, "", hvucType_VolumetricFlow},
    {26, "cuft/sec", hvucType_VolumetricFlow},
    {27, "cuft/day", hvucType_VolumetricFlow},
    {28, "cum/sec", hvucType_VolumetricFlow},
    {29, "cum/day", hvucType_VolumetricFlow},
    {30, "gal/hour", hvucType_VolumetricFlow},
    {31, "gal/day", hvucType_VolumetricFlow},
    {32, "degC", hvucType_Temperature},
    {33, "degF", hvucType_Temperature},
    {34, "degR", hvucType_Temperature},
    {35, "gradK", hvucType_Temperature},
    {36, "mV", hvucType_ElectronicPotencial},
    {37, "Ohm", hvucType_Resistance},
    {163, "kOhm", hvucType_Resistance},
    {38, "Hz", hvucType_Miscellaneous},
    {39, "mA", hvucType_ElectronicCurrent},
    {40, "gal", hvucType_Volume},
    {41, "liter", hvucType_Volume},
    {42, "ImpGal", hvucType_Volume},
    {43, "cum", hvucType_Volume},
    {44, "ft", hvucType_Length},
    {45, "m", hvucType_Length},
    {46, "bbl", hvucType_Volume},
    {47, "inch", hvucType_Length},
    {48, "cm", hvucType_Length},
    {49, "mm", hvucType_Length},
    {50, "min", hvucType_Time},
    {51, "sec", hvucType_Time},
    {52, "hour", hvucType_Time},
    {53, "day", hvucType_Time},
    {54, "cSt", hvucType_Viscosity},
    {55, "cP", hvucType_Viscosity},
    {56, "", hvucType_Miscellaneous},
    {57, "%", hvucType_Miscellaneous},
    {58, "V", hvucType_ElectronicPotencial},
    {59, "pH", hvucType_Miscellaneous},
    {66, "mSiemen", hvucType_Miscellaneous},
    {67, "uSiemen", hvucType_Miscellaneous},
    {60, "gram", hvucType_Mass},
    {61, "kg", hvucType_Mass},
    {62, "t", hvucType_Mass},
    {63, "lb", hvucType_Mass},
    {64, "t", hvucType_Mass},
    {65, "t", hvucType_Mass},
    {125, "ounce", hvucType_Mass},
    {70, "", hvucType_MassFlow},
    {71, "", hvucType_MassFlow},
    {72, "", hvucType_MassFlow},
    {73, "", hvucType_MassFlow},
    {74, "", hvucType_MassFlow},
    {75, "", hvucType_MassFlow},
    {76, "", hvucType_MassFlow},
    {77, "t/min", hvucType_MassFlow},
    {78, "t/hour", hvucType_MassFlow},
    {79, "t/day", hvucType_MassFlow},
    {80, "lb/sec", hvucType_MassFlow},
    {81, "lb/min", hvucType_MassFlow},
    {82, "lb/hour", hvucType_MassFlow},
    {83, "lb/day", hvucType_MassFlow},
    {84, "t/min", hvucType_MassFlow},
    {85, "t/hour", hvucType_MassFlow},
    {86, "t/day", hvucType_MassFlow},
    {87, "t/hour", hvucType_MassFlow},
    {88, "t/day", hvucType_MassFlow},
    {89, "", hvucType_Energy},
    {90, "", hvucType_MassPerVolume},
    {91, "g/cucm", hvucType_MassPerVolume},
    {92, "kg/cum", hvucType_MassPerVolume},
    {93, "lb/gal", hvucType_MassPerVolume},
    {94, "lb/cuft", hvucType_MassPerVolume},
    {95, "g/ml", hvucType_MassPerVolume},
    {96, "kg/l", hvucType_MassPerVolume},
    {97, "g/l", hvucType_MassPerVolume},
    {98, "lb/cuinch", hvucType_MassPerVolume},
    {99, "", hvucType_MassPerVolume},
    {100, "", hvucType_MassPerVolume},
    {101, "", hvucType_Miscellaneous},
    {102, "", hvucType_MassPerVolume},
    {103, "", hvucType_MassPerVolume},
    {104, "", hvucType_MassPerVolume},
    {105, "", hvucType_Miscellaneous},
    {106, "", hvucType_Miscellaneous},
    {107, "", hvucType_Miscellaneous},
    {108, "", hvucType_Miscellaneous},
    {109, "", hvucType_Miscellaneous},
    {110, "", hvucType_Volume},
    {111, "", hvucType_Volume},
    {112, "cuft", hvucType_Volume},
    {113, "", hvucType_Volume},
    {124, "bbl liq", hvucType_Volume},
    {120, "m/h", hvucType_Velocity},
    {130, "", hvucType_VolumetricFlow},
    {131, "", hvucType_VolumetricFlow},
    {132, "", hvucType_VolumetricFlow},
    {133, "", hvucType_VolumetricFlow},
    {134, "", hvucType_VolumetricFlow},
    {135, "", hvucType_VolumetricFlow},
    {136, "", hvucType_VolumetricFlow},
    {137, "", hvucType_VolumetricFlow},
    {138, "liter/hour", hvucType_VolumetricFlow},
    {139, "ppm", hvucType_Miscellaneous},
    {143, "\u00B0", hvucType_Miscellaneous},
    {150, "", hvucType_Miscellaneous},
    {151, "", hvucType_Miscellaneous},
    {152, "", hvucType_Miscellaneous},
    {153, "", hvucType_Miscellaneous},
    {160, "", hvucType_Miscellaneous},
    {235, "", hvucType_VolumetricFlow},
    {236, "hL", hvucType_Volume},
    {237, "", hvucType_Pressure},
    {238, "InH2O", hvucType_Pressure},
    {239, "mmH2O", hvucType_Pressure},
    {240, "liter/day", hvucType_ManufacturerSpecific},
    {241, "", hvucType_ManufacturerSpecific},
    {242, "ms", hvucType_ManufacturerSpecific},
    {243, "ft/h", hvucType_ManufacturerSpecific},
    {244, "dB", hvucType_ManufacturerSpecific},
    {245, "m/s2", hvucType_ManufacturerSpecific},
};

namespace {

// Scans from the front because the rows are in list order, not code order; a binary search would
// miss codes such as 163. The result points into the static array, so it stays valid and must not
// be freed.
const THARTUnitCodeTableOneItemType* FindBuiltInRow(Word aUnitCode)
{
    for (const THARTUnitCodeTableOneItemType& row : HARTUnitCodeTableRows)
        if (row.UnitCode == aUnitCode)
            return &row;
    return nullptr;
}

} // namespace

THARTUnitCodeTableComp::THARTUnitCodeTableComp(TComponent* AOwner) : TCustomUnitCodeTableComp(AOwner) {}

THARTUnitCodeTableComp::~THARTUnitCodeTableComp()
{
    // Does nothing when BeforeDestruction has already cleared the link; otherwise it withdraws the
    // free notification, so the maker's table is not left with a pointer to a destroyed component.
    SetManufacturerSpecificUnitCodeTable(nullptr);
}

void THARTUnitCodeTableComp::BeforeDestruction()
{
    // The link goes first, while this object is still whole, and the base class does its own
    // teardown after that.
    SetManufacturerSpecificUnitCodeTable(nullptr);
    TCustomUnitCodeTableComp::BeforeDestruction();
}

void THARTUnitCodeTableComp::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomUnitCodeTableComp::Notification(AComponent, Operation);
    // The watched table is leaving, so the pointer is simply dropped and no call is made on it.
    // Other components that are removed do not touch the link.
    if (Operation == opRemove && AComponent && AComponent == FManufacturerSpecificUnitCodeTable)
        FManufacturerSpecificUnitCodeTable = nullptr;
}

// Moves the free notification along with the pointer: the old table is released before the new one
// is registered. Setting the same table again returns early and keeps the existing registration,
// and null just detaches.
void THARTUnitCodeTableComp::SetManufacturerSpecificUnitCodeTable(THMSBaseUnitCodeTable* Value)
{
    if (Value == FManufacturerSpecificUnitCodeTable)
        return;
    if (FManufacturerSpecificUnitCodeTable)
        RemoveFreeNotification(FManufacturerSpecificUnitCodeTable);
    FManufacturerSpecificUnitCodeTable = Value;
    if (Value)
        Value->FreeNotification(this);
}

void THARTUnitCodeTableComp::AssignTo(TPersistent* Dest)
{
    // The link to the maker's table is not copied, so the destination keeps the one it has.
    // Destinations of other types are left to the base class.
    if (auto* dest = dynamic_cast<THARTUnitCodeTableComp*>(Dest)) {
        dest->SetHARTVersion(FHARTVersion);
        return;
    }
    TCustomUnitCodeTableComp::AssignTo(Dest);
}

// The result says whether the code is special, not whether there is a text: 250 returns true with
// an empty string. For other codes aUnitStr is left untouched, so the lookup can go on with it.
bool THARTUnitCodeTableComp::GetUnitStrBySpecialUnitCode(Word aUnitCode, QString& aUnitStr)
{
    switch (aUnitCode) {
    case 250:
    case 251: aUnitStr.clear(); return true;
    case 252: aUnitStr = QStringLiteral("Unknown"); return true;
    case 253: aUnitStr = QStringLiteral("Special"); return true;
    default: return false;
    }
}

bool THARTUnitCodeTableComp::GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr)
{
    // The callable captures the arguments by reference, which holds because LookUpUnitStr runs it,
    // if at all, before returning.
    return LookUpUnitStr(aUnitCode, aUnitStr, [&](THMSBaseUnitCodeTable* table) {
        return table->GetUnitStrByUnitCode(aUnitCode, aUnitStr);
    });
}

bool THARTUnitCodeTableComp::GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID,
                                                  QString& aUnitStr)
{
    // The ids matter only once the maker's table is asked. Code 32 gives "degC" whatever ids are
    // passed.
    return LookUpUnitStr(aUnitCode, aUnitStr, [&](THMSBaseUnitCodeTable* table) {
        return table->GetUnitStrByUnitCode(aUnitCode, aDevManufactoryID, aDevTypeID, aUnitStr);
    });
}

// Shared order of both text lookups. For code 242 the row first puts "ms" into aUnitStr; a maker's
// table that knows 242 then replaces it and the result is true, otherwise "ms" stays and the
// result is false.
bool THARTUnitCodeTableComp::LookUpUnitStr(Word aUnitCode, QString& aUnitStr,
                                           const std::function<bool(THMSBaseUnitCodeTable*)>& AskManufacturerTable)
{
    if (GetUnitStrBySpecialUnitCode(aUnitCode, aUnitStr))
        return true;
    // Any version other than hVerType_V5 would bypass the built-in rows and leave the answer to
    // the maker's table. A new version in the enumeration therefore needs a decision here.
    if (FHARTVersion == hVerType_V5) {
        if (const THARTUnitCodeTableOneItemType* row = FindBuiltInRow(aUnitCode)) {
            aUnitStr = QString::fromUtf8(row->UnitStr);
            // The text is stored before this test on purpose of the fallback: a manufacturer-class
            // row offers its text but does not settle the code.
            if (row->UnitClassType != hvucType_ManufacturerSpecific)
                return true;
        }
    }
    // Not built in, or a code the maker defines: the manufacturer's table answers when there is one.
    return FManufacturerSpecificUnitCodeTable && AskManufacturerTable(FManufacturerSpecificUnitCodeTable);
}

THARTValueUnitClassType THARTUnitCodeTableComp::GetUnitClassTypeByUnitCodeATEnumerationType(Word aUnitCode)
{
    // Any built-in row ends the search, so 240 to 245 give hvucType_ManufacturerSpecific without
    // asking the maker's table. Codes 250 to 253 have no row and get no special treatment here.
    if (const THARTUnitCodeTableOneItemType* row = FindBuiltInRow(aUnitCode))
        return row->UnitClassType;
    if (FManufacturerSpecificUnitCodeTable) {
        if (const THMSUnitCodeTItem* item = FManufacturerSpecificUnitCodeTable->FindItemByUnitCode(aUnitCode))
            return item->UnitClassType();
    }
    return hvucType_Unknow;
}

Integer THARTUnitCodeTableComp::GetUnitClassTypeByUnitCode(Word aUnitCode)
{
    // The number is the position in THARTValueUnitClassType, for example 2 for hvucType_Pressure,
    // so inserting or reordering enumerators changes what callers receive.
    return GetUnitClassTypeByUnitCodeATEnumerationType(aUnitCode);
}

bool THARTUnitCodeTableComp::GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn,
                                                      QChar aCaptionValueSeparator, bool aIncludeMFSUnits,
                                                      bool aClearItemsBeforeFill)
{
    if (!aStrings)
        return false;
    if (aClearItemsBeforeFill)
        aStrings->clear();
    // Rows with an empty text are listed too, and the special codes 250 to 253 are not, since they
    // have no row.
    for (const THARTUnitCodeTableOneItemType& row : HARTUnitCodeTableRows)
        aStrings->append(UnitCodeListLine(QString::fromUtf8(row.UnitStr), row.UnitCode, aCaptionValueModeOn,
                                          aCaptionValueSeparator));
    // The last argument is false so that the maker's table appends instead of clearing the rows
    // just added. Codes are not merged: a maker's unit 242 appears in addition to the built-in
    // 242.
    if (aIncludeMFSUnits && FManufacturerSpecificUnitCodeTable)
        FManufacturerSpecificUnitCodeTable->GetAndFillUnitCodeListTo(aStrings, aCaptionValueModeOn,
                                                                     aCaptionValueSeparator, false);
    return !aStrings->isEmpty();
}
