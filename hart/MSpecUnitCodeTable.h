// Manufacturer-specific unit tables. HART leaves the unit codes 240 to 249 to the device maker; these
// classes hold one maker's unit list for one device (manufacturer id and device type) and keep it as an XML
// block in streams, files and the stored data of the device windows.
#pragma once

#include "foundation/BaseItem.h"
#include "hart/HARTUnitCodeTableType.h"

#include <QChar>
#include <QString>
#include <functional>

class QByteArray;
class QIODevice;
#include <QtCore/qcontainerfwd.h>
namespace pugi {
class xml_node;
}

// One unit of a maker's list.
class THMSUnitCodeTItem : public TBaseItem
{
public:
    explicit THMSUnitCodeTItem(TCollection* Collection) : TBaseItem(Collection) {}

    Word UnitCode() const { return FUnitCode; }
    // Unit codes are one byte: values above 255 are ignored.
    void SetUnitCode(Word Value);
    // The unit symbol.
    const QString& UnitStr() const { return FUnitStr; }
    void SetUnitStr(const QString& Value);
    const QString& LongName() const { return FLongName; }
    void SetLongName(const QString& Value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    // Always hvucType_ManufacturerSpecific.
    THARTValueUnitClassType UnitClassType() const { return FUnitClassType; }

    // Into another unit: code, symbol, long name and description (not the class), reported as one change.
    void AssignTo(TPersistent* Dest) override;
    // "UCItem_" and the code.
    QString GetDisplayName() const override;

protected:
    void InitValues() override;

private:
    Word FUnitCode = 0;
    QString FUnitStr;
    QString FLongName;
    QString FDescription;
    THARTValueUnitClassType FUnitClassType = hvucType_ManufacturerSpecific;
};

// A maker's unit list. A new code is refused when the list already holds it (unless Duplicates is
// dupAccept), when it is above 255, or when the list is full (MaxItemsNum of 1 or more items).
class THMSUnitCodeTItems : public TBaseItems
{
public:
    explicit THMSUnitCodeTItems(TPersistent* AOwner);

    // 10 at creation; 0 or less means no limit.
    Integer MaxItemsNum() const { return FMaxItemsNum; }
    void SetMaxItemsNum(Integer Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value);

    // A new unit filled inside its update bracket, or null when the code is refused or the list is full.
    THMSUnitCodeTItem* AddNew(Word aUnitCode, const QString& aUnitStr, const QString& aUnitLongName,
                              const QString& aUnitDescription);
    // The same at Index (0 to Count); null also for an Index outside that range.
    THMSUnitCodeTItem* InsertNew(Integer Index, Word aUnitCode, const QString& aUnitStr, const QString& aUnitLongName,
                                 const QString& aUnitDescription);
    // Adds a copy of another unit under the same acceptance rules; false for null or a non-unit item.
    bool AddFromOtherItem(TCollectionItem* aOtherItem);
    // The first unit with the code, or null.
    THMSUnitCodeTItem* FindItemByUnitCode(Word aUnitCode) const;
    // The lowest code from 240 to 249 that no unit uses; 0 when all ten are used.
    Word GetNextFreeUnitCode() const;

    THMSUnitCodeTItem* GetItem(Integer Index) const;
    THMSUnitCodeTItem* Items(Integer Index) const { return GetItem(Index); }
    THMSUnitCodeTItem* FirstItem() const;
    THMSUnitCodeTItem* LastItem() const;

    // From another unit list, inside one update bracket: its limit, its duplicate rule and its units.
    void Assign(TPersistent* Source) override;

    // Writes the attributes "MaxItemsNum", "Duplicates" and "Record_Number" on aXmlRootItem and one "Item"
    // child per unit; true when every unit was written.
    bool GetValuesInXmlNode(pugi::xml_node aXmlRootItem) const;
    // Reads what GetValuesInXmlNode writes. False, with the list unchanged, when one of the three list
    // attributes is missing or not a number; false too when a child is not a complete "Item" or the number
    // of units taken differs from "Record_Number" (the list then holds what was taken). aProgress hears
    // the number of units taken after each child.
    bool LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem, const std::function<void(Integer)>& aProgress = {});

    // One line per unit, in list order, as the built-in unit list writes them. False without a list;
    // otherwise true when the list holds a line afterwards.
    bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                  bool aClearItemsBeforeFill) const;

    // Called on every change notification of the list outside an update bracket.
    TNotifyEvent OnChanged;

protected:
    void DoChanged() override;

private:
    bool CanAccept(Word aUnitCode) const;

    Integer FMaxItemsNum = 10;
    TDuplicates FDuplicates = dupIgnore;
};

// The unit list of one device.
class THMSUnitCodeTableItem : public TBaseItem
{
public:
    explicit THMSUnitCodeTableItem(TCollection* Collection);
    ~THMSUnitCodeTableItem() override;

    Word DevManufactoryID() const { return FDevManufactoryID; }
    void SetDevManufactoryID(Word Value);
    Word DevTypeID() const { return FDevTypeID; }
    void SetDevTypeID(Word Value);
    THMSUnitCodeTItems* TableItems() const { return FTableItems; }
    // Copies the other list.
    void SetTableItems(THMSUnitCodeTItems* Value);
    const QString& Caption() const { return FCaption; }
    // Stored without a change report.
    void SetCaption(const QString& Value) { FCaption = Value; }

    // Both ids, the unit list and the caption.
    void AssignTo(TPersistent* Dest) override;
    // "UCTableItem_<caption> (DMID: 151, DTID: 38716)", or "UCTableItem_MID: 151, TID: 38716" without a caption.
    QString GetDisplayName() const override;

private:
    Word FDevManufactoryID = 0;
    Word FDevTypeID = 0;
    THMSUnitCodeTItems* FTableItems = nullptr;
    QString FCaption;
};

// The abstract table component that the HART unit table consults for codes it does not settle itself.
class THMSBaseUnitCodeTable : public TMyComponent
{
public:
    explicit THMSBaseUnitCodeTable(TComponent* AOwner) : TMyComponent(AOwner) {}

    virtual THMSUnitCodeTItem* FindItemByUnitCode(Word aUnitCode) = 0;
    virtual THMSUnitCodeTItem* FindItemByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID) = 0;
    virtual bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) = 0;
    virtual bool GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID, QString& aUnitStr) = 0;
    // The XML block into the stream (emptied first); 1 when the units were written, else 0.
    virtual Integer SaveToStream(QIODevice* aStream) = 0;
    // The XML block from the stream's start; the number of units taken. 0 when the block is refused (nothing
    // changes then), but also for a block taken with an empty list, which empties the table.
    virtual Integer LoadFromStream(QIODevice* aStream) = 0;
    virtual bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                          bool aClearItemsBeforeFill, Word aDevManufactoryID, Word aDevTypeID) = 0;
    virtual bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                          bool aClearItemsBeforeFill) = 0;
    virtual bool GetAndFillUnitCodeListTo(QStringList* aStrings) = 0;

    // 0 for an empty name, for an existing file that may not be overwritten, and when the file cannot be
    // written (the old file then stays as it was); else SaveToStream's result. The file is replaced
    // atomically.
    Integer SaveToFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite);
    // 0 when the name is empty or the file does not exist or cannot be opened; else LoadFromStream's result.
    Integer LoadFromFile(const QString& aFileNameWithPath);

    TNotifyEvent OnLoadStart;
    TNotifyEvent OnSaveStart;
    std::function<void(TObject* Sender, Integer TotalSize, Integer ProgressPoz)> OnLoadProgressItems;
    std::function<void(TObject* Sender, Integer TotalSize, Integer ProgressPoz)> OnSaveProgressItems;
    std::function<void(TObject* Sender, Integer NumberOfItems)> OnLoadComplete;
    std::function<void(TObject* Sender, Integer NumberOfItems)> OnSaveComplete;
};

// The unit table of one device, as the device windows hold it.
class THMSUnitCodeTableOneDevice : public THMSBaseUnitCodeTable
{
public:
    explicit THMSUnitCodeTableOneDevice(TComponent* AOwner);
    ~THMSUnitCodeTableOneDevice() override;

    THMSUnitCodeTableItem* UnitCodeTable() const { return FUnitCodeTable; }
    // Copies the other table.
    void SetUnitCodeTable(THMSUnitCodeTableItem* Value);

    // Lookups with the table's own ids.
    THMSUnitCodeTItem* FindItemByUnitCode(Word aUnitCode) override;
    // The unit only when both ids are the table's.
    THMSUnitCodeTItem* FindItemByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID) override;
    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override;
    // True and the unit's symbol when both ids are the table's and the list holds the code; otherwise false
    // with aUnitStr unchanged.
    bool GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID, QString& aUnitStr) override;

    Integer SaveToStream(QIODevice* aStream) override;
    Integer LoadFromStream(QIODevice* aStream) override;

    // Fills only when a list is given and both ids are the table's.
    bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                  bool aClearItemsBeforeFill, Word aDevManufactoryID, Word aDevTypeID) override;
    bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                  bool aClearItemsBeforeFill) override;
    // Caption-value mode with "=", the list not cleared.
    bool GetAndFillUnitCodeListTo(QStringList* aStrings) override;

    // From another one-device table: its table item.
    void Assign(TPersistent* Source) override;

    // The stored-data form of the table: the XML block as bytes.
    QByteArray UnitCodeTableData();
    // Loads the XML block as LoadFromStream does: true when the table took it (an empty list included),
    // false when it was refused and the table is unchanged.
    bool SetUnitCodeTableData(const QByteArray& Value);

private:
    Integer Load(QIODevice* aStream, bool& aTaken);

    THMSUnitCodeTableItem* FUnitCodeTable = nullptr;
};
