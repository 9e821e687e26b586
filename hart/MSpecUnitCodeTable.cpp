/*
 * Holds the unit codes a device maker defines, answers lookups in them, and saves and loads them
 * as an XML block. A unit item lives in a collection that enforces the size limit and the
 * duplicate rule; a table item adds the manufacturer id, device type and caption; the component
 * wraps one such table and answers only for its ids. Files and byte arrays both go through the
 * stream methods. Loading fills a temporary collection first and copies it into the live table
 * only after the whole block has been accepted, so a failed load leaves the current units in
 * place.
 */
#include "hart/MSpecUnitCodeTable.h"

#include "foundation/UnitCodeTableComp.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QStringList>

#include <limits>

namespace {

// Written by SaveToStream and compared by Load, so changing this name makes blocks saved earlier
// unreadable.
const QString RootName = QStringLiteral("Manufacturer_Specific_Unit_CODE_Table_Data_Block");
const QString ModuleVersion = QStringLiteral("1.0.0");

// An integer attribute or element text; false when it is missing, empty or not a number.
bool ReadInteger(const QString& text, Integer& value)
{
    if (text.trimmed().isEmpty())
        return false;
    return TryStrToInt(text, value);
}

bool ReadIntegerAttribute(pugi::xml_node node, const QString& name, Integer& value)
{
    // A missing attribute leaves value as it was, so callers set their default before the call.
    if (!HasAttribute(node, name))
        return false;
    return ReadInteger(AttributeText(node, name), value);
}

// A 16-bit id from an element's text; 0 when it is missing or unreadable.
Word ReadWordElement(pugi::xml_node parent, const QString& name)
{
    Integer value = 0;
    // The range is tested on the wider Integer before narrowing: 65537 cast straight to 16 bits
    // would become 1, while here it gives 0, as -1 does.
    if (!ReadInteger(NodeText(ChildByName(parent, name)), value) || value < 0
        || value > std::numeric_limits<Word>::max())
        return 0;
    return static_cast<Word>(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
void THMSUnitCodeTItem::InitValues()
{
    // The fields are set directly instead of through the setters, so resetting an item does not
    // call DoValueChanged for each field.
    TBaseItem::InitValues();
    FUnitCode = 0;
    FUnitStr.clear();
    FLongName.clear();
    FDescription.clear();
    FUnitClassType = hvucType_ManufacturerSpecific;
}

void THMSUnitCodeTItem::SetUnitCode(Word Value)
{
    // A code above 255 is ignored and the old one stays, without any signal to the caller.
    // Uniqueness is not checked here either; that happens in CanAccept, when a unit enters a
    // collection.
    if (Value > 255 || Value == FUnitCode)
        return;
    FUnitCode = Value;
    DoValueChanged();
}

void THMSUnitCodeTItem::SetUnitStr(const QString& Value)
{
    // Writing the same value again is not a change, so DoValueChanged is not called. The other
    // setters follow the same pattern.
    if (Value == FUnitStr)
        return;
    FUnitStr = Value;
    DoValueChanged();
}

void THMSUnitCodeTItem::SetLongName(const QString& Value)
{
    if (Value == FLongName)
        return;
    FLongName = Value;
    DoValueChanged();
}

void THMSUnitCodeTItem::SetDescription(const QString& Value)
{
    if (Value == FDescription)
        return;
    FDescription = Value;
    DoValueChanged();
}

void THMSUnitCodeTItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<THMSUnitCodeTItem*>(Dest);
    if (!dest) {
        TBaseItem::AssignTo(Dest);
        return;
    }
    // The update block groups the four setter calls into one change of the destination. The unit
    // class is not part of the copy, so the destination keeps its own.
    dest->BeginUpdate();
    dest->SetUnitCode(FUnitCode);
    dest->SetUnitStr(FUnitStr);
    dest->SetLongName(FLongName);
    dest->SetDescription(FDescription);
    dest->EndUpdate();
}

QString THMSUnitCodeTItem::GetDisplayName() const
{
    // Code 240 gives "UCItem_240".
    return QStringLiteral("UCItem_") + QString::number(FUnitCode);
}

// ---------------------------------------------------------------------------------------------------------
THMSUnitCodeTItems::THMSUnitCodeTItems(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<THMSUnitCodeTItem>())
{
}

void THMSUnitCodeTItems::SetMaxItemsNum(Integer Value)
{
    // Only later additions are measured against the limit; units already in the collection stay
    // even if there are more of them than the new limit allows.
    FMaxItemsNum = Value;
}

void THMSUnitCodeTItems::SetDuplicates(TDuplicates Value)
{
    // Units already present are not rechecked, so codes that were accepted twice remain after a
    // switch to a stricter rule.
    FDuplicates = Value;
}

void THMSUnitCodeTItems::DoChanged()
{
    // Silent while an update block is open, so that filling the collection in Assign or during a
    // load does not call OnChanged for each unit.
    if (!UpdateInProgress() && OnChanged)
        OnChanged(this);
}

// Gate for units entering through InsertNew and AddFromOtherItem. Both ask before they create
// anything, so a refusal leaves the collection unchanged.
bool THMSUnitCodeTItems::CanAccept(Word aUnitCode) const
{
    // A code that does not fit the unit's one byte would silently turn into another unit.
    if (aUnitCode > 255)
        return false;
    // A limit of 0 or less means no limit. With a limit of 10, the tenth unit is accepted and the
    // eleventh refused.
    if (FMaxItemsNum >= 1 && Count() >= FMaxItemsNum)
        return false;
    // dupIgnore and dupError act alike here: a code already present is refused, and no exception
    // is raised.
    if (FDuplicates != dupAccept && FindItemByUnitCode(aUnitCode))
        return false;
    return true;
}

THMSUnitCodeTItem* THMSUnitCodeTItems::AddNew(Word aUnitCode, const QString& aUnitStr, const QString& aUnitLongName,
                                              const QString& aUnitDescription)
{
    // Count() is the index just past the last unit, so this appends, and it returns null in the
    // same cases as InsertNew.
    return InsertNew(Count(), aUnitCode, aUnitStr, aUnitLongName, aUnitDescription);
}

THMSUnitCodeTItem* THMSUnitCodeTItems::InsertNew(Integer Index, Word aUnitCode, const QString& aUnitStr,
                                                 const QString& aUnitLongName, const QString& aUnitDescription)
{
    // Index may equal Count(), which means append. A bad index or a refused code returns null
    // before Add has created an item.
    if (Index < 0 || Index > Count() || !CanAccept(aUnitCode))
        return nullptr;
    auto* item = static_cast<THMSUnitCodeTItem*>(Add());
    item->BeginUpdate();
    item->SetUnitCode(aUnitCode);
    item->SetUnitStr(aUnitStr);
    item->SetLongName(aUnitLongName);
    item->SetDescription(aUnitDescription);
    item->EndUpdate();
    // Add has no position argument, so the finished item is moved afterwards, and only when it did
    // not already land on the requested index.
    if (Index != item->Index())
        item->SetIndex(Index);
    return item;
}

// Adds a copy; the given item stays where it is and still belongs to its owner. Null, an item of
// another type and a unit CanAccept refuses all return false.
bool THMSUnitCodeTItems::AddFromOtherItem(TCollectionItem* aOtherItem)
{
    auto* other = dynamic_cast<THMSUnitCodeTItem*>(aOtherItem);
    if (!other || !CanAccept(other->UnitCode()))
        return false;
    Add()->Assign(other);
    return true;
}

// Linear search in index order. Where dupAccept has let a code in twice, the unit with the lower
// index is found.
THMSUnitCodeTItem* THMSUnitCodeTItems::FindItemByUnitCode(Word aUnitCode) const
{
    for (Integer i = 0; i < Count(); ++i) {
        THMSUnitCodeTItem* item = GetItem(i);
        if (item->UnitCode() == aUnitCode)
            return item;
    }
    return nullptr;
}

// Offers the lowest unused code from 240 to 249, directly below the codes the HART table treats as
// special. With 240, 241 and 243 taken the result is 242; with all ten taken it is 0, which
// callers must read as "none free".
Word THMSUnitCodeTItems::GetNextFreeUnitCode() const
{
    for (Word code = 240; code <= 249; ++code)
        if (!FindItemByUnitCode(code))
            return code;
    return 0;
}

THMSUnitCodeTItem* THMSUnitCodeTItems::GetItem(Integer Index) const
{
    // The cast holds because the constructor names THMSUnitCodeTItem as the item class of the
    // collection.
    return static_cast<THMSUnitCodeTItem*>(TBaseItems::GetItem(Index));
}

THMSUnitCodeTItem* THMSUnitCodeTItems::FirstItem() const
{
    return GetItem(0);
}

THMSUnitCodeTItem* THMSUnitCodeTItems::LastItem() const
{
    // Expects at least one unit; with none, the index passed on is -1.
    return GetItem(Count() - 1);
}

void THMSUnitCodeTItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<THMSUnitCodeTItems*>(Source);
    if (!source) {
        TBaseItems::Assign(Source);
        return;
    }
    // Without this test, Clear would empty the source before anything was copied.
    if (source == this)
        return;
    BeginUpdate();
    Clear();
    // The limit and the duplicate rule must be in place before the units, because AddFromOtherItem
    // checks against them: an old limit of 2 would refuse the third unit. If the source holds 5
    // units and its limit was later lowered to 3, the copy gets the first 3.
    FMaxItemsNum = source->FMaxItemsNum;
    FDuplicates = source->FDuplicates;
    for (Integer i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
    EndUpdate();
}

bool THMSUnitCodeTItems::GetValuesInXmlNode(pugi::xml_node aXmlRootItem) const
{
    if (!aXmlRootItem)
        return false;
    // Record_Number announces the number of units, and LoadValuesFromXmlNode later requires
    // exactly that many.
    const bool listOk = SetAttributeText(aXmlRootItem, QStringLiteral("MaxItemsNum"), IntToStr(FMaxItemsNum))
                        && SetAttributeText(aXmlRootItem, QStringLiteral("Duplicates"), IntToStr(int(FDuplicates)))
                        && SetAttributeText(aXmlRootItem, QStringLiteral("Record_Number"), IntToStr(Count()));
    if (!listOk)
        return false;
    Integer written = 0;
    for (Integer i = 0; i < Count(); ++i) {
        const THMSUnitCodeTItem* item = GetItem(i);
        pugi::xml_node node = AppendChildElement(aXmlRootItem, QStringLiteral("Item"));
        // ID is the position in the list. The chain stops at the first attribute that fails, so an
        // element may be left incomplete.
        const bool ok =
            node && SetAttributeText(node, QStringLiteral("ID"), IntToStr(i))
            && SetAttributeText(node, QStringLiteral("UnitCode"), IntToStr(item->UnitCode()))
            && SetAttributeText(node, QStringLiteral("UnitCodeStr"), item->UnitStr())
            && SetAttributeText(node, QStringLiteral("UnitLongName"), item->LongName())
            && SetAttributeText(node, QStringLiteral("UnitDescriptor"), item->Description())
            && SetAttributeText(node, QStringLiteral("UnitClassType"), IntToStr(int(item->UnitClassType())));
        if (ok) {
            ++written;
        } else if (node) {
            // An incomplete Item is taken out again, because the loader would otherwise meet a
            // unit with missing attributes.
            aXmlRootItem.remove_child(node);
        }
    }
    if (written != Count()) {
        // The count must describe what a reader finds.
        SetAttributeText(aXmlRootItem, QStringLiteral("Record_Number"), IntToStr(written));
        return false;
    }
    return true;
}

bool THMSUnitCodeTItems::LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem,
                                               const std::function<void(Integer)>& aProgress)
{
    Integer maxItemsNum = 0;
    Integer duplicates = 0;
    Integer recordNumber = 0;
    // All three attributes are checked before Clear, so a bad heading leaves the collection as it
    // was. A failure further down leaves it partly filled, which is why Load calls this on a
    // temporary collection.
    if (!aXmlRootItem || !ReadIntegerAttribute(aXmlRootItem, QStringLiteral("MaxItemsNum"), maxItemsNum)
        || !ReadIntegerAttribute(aXmlRootItem, QStringLiteral("Duplicates"), duplicates)
        || !ReadIntegerAttribute(aXmlRootItem, QStringLiteral("Record_Number"), recordNumber) || duplicates < dupIgnore
        || duplicates > dupError)
        return false;

    bool ok = true;
    Integer taken = 0;
    BeginUpdate();
    Clear();
    FMaxItemsNum = maxItemsNum;
    FDuplicates = static_cast<TDuplicates>(duplicates);
    // One scratch unit outside any collection serves all elements. Each round sets its code and
    // three texts anew, and AddFromOtherItem stores a copy.
    TOwnedPtr<THMSUnitCodeTItem> unit(Create<THMSUnitCodeTItem>(nullptr));
    for (pugi::xml_node child = aXmlRootItem.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            // Whitespace between the elements of an indented document is layout, not a child.
            if (child.type() == pugi::node_pcdata && NodeText(child).trimmed().isEmpty())
                continue;
            ok = false;
            break;
        }
        Integer code = 0;
        // A unit without a readable one-byte code would be stored under a code it never had.
        if (FromPugi(child.name()) != QLatin1String("Item") || AttributeText(child, QStringLiteral("ID")).isEmpty()
            || !ReadIntegerAttribute(child, QStringLiteral("UnitCode"), code) || code < 0 || code > 255) {
            ok = false;
            break;
        }
        unit->BeginUpdate();
        unit->SetUnitCode(static_cast<Word>(code));
        unit->SetUnitStr(AttributeText(child, QStringLiteral("UnitCodeStr")));
        unit->SetLongName(AttributeText(child, QStringLiteral("UnitLongName")));
        unit->SetDescription(AttributeText(child, QStringLiteral("UnitDescriptor")));
        unit->EndUpdate();
        // A refused unit does not stop the loop, but taken falls behind Record_Number. With
        // Record_Number 3 and two units coded 240 under dupIgnore, taken ends at 2 and the load
        // fails.
        if (AddFromOtherItem(unit.get()))
            ++taken;
        // Called after each readable element, also a refused one, in which case the number
        // repeats.
        if (aProgress)
            aProgress(taken);
    }
    EndUpdate();
    // Both conditions are needed: ok catches malformed content, and the count catches refused,
    // absent or surplus units.
    return ok && taken == recordNumber;
}

bool THMSUnitCodeTItems::GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn,
                                                  QChar aCaptionValueSeparator, bool aClearItemsBeforeFill) const
{
    if (!aStrings)
        return false;
    if (aClearItemsBeforeFill)
        aStrings->clear();
    for (Integer i = 0; i < Count(); ++i) {
        const THMSUnitCodeTItem* item = GetItem(i);
        // The base component's formatter is also the one used for the built-in rows, so the lines
        // of both tables look alike in a combined list.
        aStrings->append(TCustomUnitCodeTableComp::UnitCodeListLine(item->UnitStr(), item->UnitCode(),
                                                                    aCaptionValueModeOn, aCaptionValueSeparator));
    }
    // Judges the list as a whole: lines that were there before the call make the result true even
    // if this collection is empty.
    return !aStrings->isEmpty();
}

// ---------------------------------------------------------------------------------------------------------
THMSUnitCodeTableItem::THMSUnitCodeTableItem(TCollection* Collection)
    : TBaseItem(Collection), FTableItems(Create<THMSUnitCodeTItems>(this))
{
}

THMSUnitCodeTableItem::~THMSUnitCodeTableItem()
{
    // The collection was created in the constructor and belongs to this item alone; SetTableItems
    // copies into it and never replaces the pointer.
    FreeAndNil(FTableItems);
}

void THMSUnitCodeTableItem::SetDevManufactoryID(Word Value)
{
    if (Value == FDevManufactoryID)
        return;
    FDevManufactoryID = Value;
    DoValueChanged();
}

void THMSUnitCodeTableItem::SetDevTypeID(Word Value)
{
    if (Value == FDevTypeID)
        return;
    FDevTypeID = Value;
    DoValueChanged();
}

void THMSUnitCodeTableItem::SetTableItems(THMSUnitCodeTItems* Value)
{
    // Copies the content, so the caller keeps ownership of Value. Null is ignored and does not
    // empty the table.
    if (Value)
        FTableItems->Assign(Value);
}

void THMSUnitCodeTableItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<THMSUnitCodeTableItem*>(Dest);
    if (!dest) {
        TBaseItem::AssignTo(Dest);
        return;
    }
    if (dest == this)
        return;
    dest->BeginUpdate();
    dest->SetDevManufactoryID(FDevManufactoryID);
    dest->SetDevTypeID(FDevTypeID);
    // Goes through the collection's Assign, so both tables have separate units afterwards.
    dest->SetTableItems(FTableItems);
    dest->SetCaption(FCaption);
    dest->EndUpdate();
}

QString THMSUnitCodeTableItem::GetDisplayName() const
{
    // With caption "Flow" and ids 38 and 12 the name is "UCTableItem_Flow (DMID: 38, DTID: 12)";
    // without a caption it is "UCTableItem_MID: 38, TID: 12".
    if (!FCaption.isEmpty())
        return QStringLiteral("UCTableItem_%1 (DMID: %2, DTID: %3)")
            .arg(FCaption)
            .arg(FDevManufactoryID)
            .arg(FDevTypeID);
    return QStringLiteral("UCTableItem_MID: %1, TID: %2").arg(FDevManufactoryID).arg(FDevTypeID);
}

// ---------------------------------------------------------------------------------------------------------
Integer THMSBaseUnitCodeTable::SaveToFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite)
{
    if (aFileNameWithPath.isEmpty())
        return 0;
    if (FileExists(aFileNameWithPath) && !aIfFileExitOwerWrite)
        return 0;
    // The block is built completely in memory first, so a failure while producing it does not
    // touch an existing file. The save events fire during this step, before the file is written,
    // so only the return value tells whether the file was stored.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const Integer result = SaveToStream(&buffer);
    buffer.close();
    if (result == 0 || !AtomicSaveFile(aFileNameWithPath, buffer.data()))
        return 0;
    return result;
}

Integer THMSBaseUnitCodeTable::LoadFromFile(const QString& aFileNameWithPath)
{
    // A missing or unopenable file returns 0 without reaching LoadFromStream, so the load events
    // do not fire for it.
    if (aFileNameWithPath.isEmpty() || !FileExists(aFileNameWithPath))
        return 0;
    QFile file(aFileNameWithPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return LoadFromStream(&file);
}

// ---------------------------------------------------------------------------------------------------------
THMSUnitCodeTableOneDevice::THMSUnitCodeTableOneDevice(TComponent* AOwner)
    : THMSBaseUnitCodeTable(AOwner), FUnitCodeTable(Create<THMSUnitCodeTableItem>(nullptr))
{
}

THMSUnitCodeTableOneDevice::~THMSUnitCodeTableOneDevice()
{
    // The table was created without a collection, so nothing else frees it.
    FreeAndNil(FUnitCodeTable);
}

void THMSUnitCodeTableOneDevice::SetUnitCodeTable(THMSUnitCodeTableItem* Value)
{
    if (Value)
        FUnitCodeTable->Assign(Value);
}

THMSUnitCodeTItem* THMSUnitCodeTableOneDevice::FindItemByUnitCode(Word aUnitCode)
{
    // Passing the table's own ids makes the id test succeed, so only the code decides.
    return FindItemByUnitCode(aUnitCode, FUnitCodeTable->DevManufactoryID(), FUnitCodeTable->DevTypeID());
}

THMSUnitCodeTItem* THMSUnitCodeTableOneDevice::FindItemByUnitCode(Word aUnitCode, Word aDevManufactoryID,
                                                                  Word aDevTypeID)
{
    // Both ids must match; otherwise the code is treated as unknown even if a unit with it exists.
    if (aDevManufactoryID != FUnitCodeTable->DevManufactoryID() || aDevTypeID != FUnitCodeTable->DevTypeID())
        return nullptr;
    return FUnitCodeTable->TableItems()->FindItemByUnitCode(aUnitCode);
}

bool THMSUnitCodeTableOneDevice::GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr)
{
    return GetUnitStrByUnitCode(aUnitCode, FUnitCodeTable->DevManufactoryID(), FUnitCodeTable->DevTypeID(), aUnitStr);
}

bool THMSUnitCodeTableOneDevice::GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID,
                                                      QString& aUnitStr)
{
    const THMSUnitCodeTItem* item = FindItemByUnitCode(aUnitCode, aDevManufactoryID, aDevTypeID);
    // aUnitStr is left alone on failure. The HART table depends on this to keep its built-in text
    // for codes such as 242.
    if (!item)
        return false;
    aUnitStr = item->UnitStr();
    return true;
}

bool THMSUnitCodeTableOneDevice::GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn,
                                                          QChar aCaptionValueSeparator, bool aClearItemsBeforeFill,
                                                          Word aDevManufactoryID, Word aDevTypeID)
{
    // Foreign ids return before the list is cleared, so aStrings keeps its content even when
    // clearing was asked for.
    if (!aStrings || aDevManufactoryID != FUnitCodeTable->DevManufactoryID()
        || aDevTypeID != FUnitCodeTable->DevTypeID())
        return false;
    return FUnitCodeTable->TableItems()->GetAndFillUnitCodeListTo(aStrings, aCaptionValueModeOn, aCaptionValueSeparator,
                                                                  aClearItemsBeforeFill);
}

bool THMSUnitCodeTableOneDevice::GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn,
                                                          QChar aCaptionValueSeparator, bool aClearItemsBeforeFill)
{
    return GetAndFillUnitCodeListTo(aStrings, aCaptionValueModeOn, aCaptionValueSeparator, aClearItemsBeforeFill,
                                    FUnitCodeTable->DevManufactoryID(), FUnitCodeTable->DevTypeID());
}

bool THMSUnitCodeTableOneDevice::GetAndFillUnitCodeListTo(QStringList* aStrings)
{
    return GetAndFillUnitCodeListTo(aStrings, true, QLatin1Char('='), false);
}

void THMSUnitCodeTableOneDevice::Assign(TPersistent* Source)
{
    if (auto* source = dynamic_cast<THMSUnitCodeTableOneDevice*>(Source)) {
        // Copies the table only, units, ids and caption; event handlers stay as they are.
        // Assigning to itself is skipped.
        if (source != this)
            FUnitCodeTable->Assign(source->FUnitCodeTable);
        return;
    }
    THMSBaseUnitCodeTable::Assign(Source);
}

Integer THMSUnitCodeTableOneDevice::SaveToStream(QIODevice* aStream)
{
    // An unusable stream returns 0 before OnSaveStart. Once that event has fired, OnSaveComplete
    // follows on each path, whether or not the save succeeds.
    if (!aStream || !aStream->isWritable())
        return 0;
    if (OnSaveStart)
        OnSaveStart(this);

    // Explicit settings: the block reads the same whatever the user's locale is.
    const TFormatSettings fs = TFormatSettings::Invariant();
    // One clock reading serves both attributes, so the date and the time cannot fall on different
    // sides of midnight.
    const TDateTime now = Now();
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, RootName);
    pugi::xml_node header = AppendChildElement(root, QStringLiteral("Header"));
    AppendTextElement(header, QStringLiteral("ModuleVersion"), ModuleVersion);
    pugi::xml_node creation = AppendChildElement(header, QStringLiteral("Creation"));
    SetAttributeText(creation, QStringLiteral("Date"), FormatDateTime(QStringLiteral("yyyy.mm.dd"), now, fs));
    SetAttributeText(creation, QStringLiteral("Time"), FormatDateTime(QStringLiteral("h:mm:ss"), now, fs));
    pugi::xml_node data = AppendChildElement(root, QStringLiteral("UnitCodeTableData"));
    AppendTextElement(data, QStringLiteral("DevManufactoryID"), IntToStr(FUnitCodeTable->DevManufactoryID()));
    AppendTextElement(data, QStringLiteral("DevTypeID"), IntToStr(FUnitCodeTable->DevTypeID()));
    AppendTextElement(data, QStringLiteral("Caption"), FUnitCodeTable->Caption());
    pugi::xml_node items = AppendChildElement(data, QStringLiteral("TItems"));
    // If a unit could not be turned into XML, the write below is skipped and the save reports 0.
    bool written = FUnitCodeTable->TableItems()->GetValuesInXmlNode(items);

    const QByteArray bytes = XmlSaveToBytes(doc);
    // The stream is emptied: written from its start and cut after the block.
    if (!aStream->isSequential() && !aStream->seek(0))
        written = false;
    // A short write counts as failure, since a block cut off in the middle cannot be loaded.
    if (written && aStream->write(bytes) != bytes.size())
        written = false;
    if (written) {
        // Writing 500 bytes over an old block of 800 would leave 300 bytes behind the closing tag.
        // Buffers and files are cut to the new length; other devices have no cut here.
        if (auto* buffer = qobject_cast<QBuffer*>(aStream))
            buffer->buffer().truncate(bytes.size());
        else if (auto* file = qobject_cast<QFileDevice*>(aStream))
            written = file->resize(bytes.size());
    }

    // Saving returns 1 or 0, unlike loading, which returns the number of units.
    const Integer result = written ? 1 : 0;
    if (OnSaveProgressItems)
        OnSaveProgressItems(this, FUnitCodeTable->TableItems()->Count(), result);
    if (OnSaveComplete)
        OnSaveComplete(this, result);
    return result;
}

Integer THMSUnitCodeTableOneDevice::LoadFromStream(QIODevice* aStream)
{
    bool taken = false;
    return Load(aStream, taken);
}

// Does the work for streams and byte arrays. An accepted block without units returns 0, just like
// a failure, so aTaken carries the difference.
Integer THMSUnitCodeTableOneDevice::Load(QIODevice* aStream, bool& aTaken)
{
    aTaken = false;
    if (OnLoadStart)
        OnLoadStart(this);
    // Each exit after OnLoadStart passes through this helper, so the two events stay paired.
    const auto complete = [this](Integer result) {
        if (OnLoadComplete)
            OnLoadComplete(this, result);
        return result;
    };
    if (!aStream || !aStream->isReadable())
        return complete(0);
    // Seekable devices are read from the start wherever their position was; sequential ones are
    // read from where they stand.
    if (!aStream->isSequential() && !aStream->seek(0))
        return complete(0);
    pugi::xml_document doc;
    if (!XmlLoadFromDevice(doc, *aStream))
        return complete(0);

    const pugi::xml_node root = doc.document_element();
    if (FromPugi(root.name()) != RootName)
        return complete(0);
    // The header must be present, though nothing inside it is read.
    const pugi::xml_node header = ChildByName(root, QStringLiteral("Header"));
    if (!header)
        return complete(0);
    // The version and the creation time are informative only.
    const pugi::xml_node data = ChildByName(root, QStringLiteral("UnitCodeTableData"));
    // An unreadable id becomes 0 and does not reject the block, unlike a missing unit list.
    const Word manufactoryID = ReadWordElement(data, QStringLiteral("DevManufactoryID"));
    const Word typeID = ReadWordElement(data, QStringLiteral("DevTypeID"));
    const QString caption = NodeText(ChildByName(data, QStringLiteral("Caption")));
    const pugi::xml_node items = ChildByName(data, QStringLiteral("TItems"));
    if (!items)
        return complete(0);

    Integer recordNumber = 0;
    // Needed only for the progress events, so a failure is ignored here; LoadValuesFromXmlNode
    // reads the attribute again and rejects the block without it.
    ReadIntegerAttribute(items, QStringLiteral("Record_Number"), recordNumber);
    if (OnLoadProgressItems)
        OnLoadProgressItems(this, recordNumber, 0);
    TOwnedPtr<THMSUnitCodeTItems> loaded(Create<THMSUnitCodeTItems>(nullptr));
    const bool ok = loaded->LoadValuesFromXmlNode(items, [this, recordNumber](Integer taken) {
        if (OnLoadProgressItems)
            OnLoadProgressItems(this, recordNumber, taken);
    });
    // Fires before the result is judged, so a rejected block also reports how many units had been
    // read.
    if (OnLoadProgressItems)
        OnLoadProgressItems(this, recordNumber, loaded->Count());
    if (!ok)
        return complete(0);

    // From here on the load can no longer be rejected. The update block groups units, ids and
    // caption into one change, and SetTableItems copies, so the temporary collection can be freed
    // on return.
    FUnitCodeTable->BeginUpdate();
    FUnitCodeTable->SetTableItems(loaded.get());
    FUnitCodeTable->SetDevManufactoryID(manufactoryID);
    FUnitCodeTable->SetDevTypeID(typeID);
    FUnitCodeTable->SetCaption(caption);
    FUnitCodeTable->EndUpdate();
    aTaken = true;
    return complete(loaded->Count());
}

QByteArray THMSUnitCodeTableOneDevice::UnitCodeTableData()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The result is not passed on: if the units cannot be turned into XML, nothing reaches the
    // buffer and the array is empty. Reading the data this way also fires the save events.
    SaveToStream(&buffer);
    buffer.close();
    return buffer.data();
}

bool THMSUnitCodeTableOneDevice::SetUnitCodeTableData(const QByteArray& Value)
{
    // QBuffer needs a pointer to a non-const array, so it works on a local copy that must outlive
    // it.
    QByteArray data = Value;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    bool taken = false;
    Load(&buffer, taken);
    // Returns aTaken instead of the count, so a valid block with no units is a success.
    return taken;
}
