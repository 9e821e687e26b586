// The HART unit-code table: the texts and classes of the HART unit codes, with a maker's own table
// consulted for the codes the built-in table leaves open.
#pragma once

#include "foundation/UnitCodeTableComp.h"
#include "hart/HARTUnitCodeTableType.h"

#include <functional>

class THMSBaseUnitCodeTable;

// One row of the built-in table. The text is UTF-8.
struct THARTUnitCodeTableOneItemType
{
    Word UnitCode;
    const char* UnitStr;
    THARTValueUnitClassType UnitClassType;
};

// The built-in rows in the order of the unit lists.
constexpr int HARTUnitCodeTableRowCount = 142;
extern const THARTUnitCodeTableOneItemType HARTUnitCodeTableRows[HARTUnitCodeTableRowCount];

class THARTUnitCodeTableComp : public TCustomUnitCodeTableComp
{
public:
    explicit THARTUnitCodeTableComp(TComponent* AOwner);
    ~THARTUnitCodeTableComp() override;

    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    THART_VersionType HARTVersion() const { return FHARTVersion; }
    void SetHARTVersion(THART_VersionType Value) { FHARTVersion = Value; }

    // The maker's table, not owned; watched, so it becomes null when that table is freed.
    THMSBaseUnitCodeTable* ManufacturerSpecificUnitCodeTable() const { return FManufacturerSpecificUnitCodeTable; }
    void SetManufacturerSpecificUnitCodeTable(THMSBaseUnitCodeTable* Value);

    // Into another HART unit table: the HART version.
    void AssignTo(TPersistent* Dest) override;

    using TCustomUnitCodeTableComp::GetAndFillUnitCodeListTo;
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;

    // Special codes first, then the built-in table: a row of a class other than the manufacturer class
    // settles the code (also with an empty text). Otherwise the maker's table answers; a built-in row of the
    // manufacturer class leaves its text in aUnitStr when the maker's table does not know the code, and the
    // result is false then.
    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override;
    // The same, with the maker's table answering only for its own manufacturer and device type.
    bool GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID, QString& aUnitStr) override;
    Integer GetUnitClassTypeByUnitCode(Word aUnitCode) override;
    // The built-in rows in their order, then, when asked and set, the maker's table's lines.
    bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                  bool aIncludeMFSUnits, bool aClearItemsBeforeFill) override;

    // 250 and 251 give an empty text, 252 "Unknown", 253 "Special"; false for any other code.
    virtual bool GetUnitStrBySpecialUnitCode(Word aUnitCode, QString& aUnitStr);
    // The class of the first built-in row with the code; for a code without a row, the class of the maker's
    // unit when the maker's table has one, else hvucType_Unknow.
    virtual THARTValueUnitClassType GetUnitClassTypeByUnitCodeATEnumerationType(Word aUnitCode);

private:
    bool LookUpUnitStr(Word aUnitCode, QString& aUnitStr,
                       const std::function<bool(THMSBaseUnitCodeTable*)>& AskManufacturerTable);
    THART_VersionType FHARTVersion = hVerType_V5;
    THMSBaseUnitCodeTable* FManufacturerSpecificUnitCodeTable = nullptr;
};
