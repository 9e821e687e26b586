/*
 * Keeps an ordered table of input/output value pairs with units, tells listeners about changes,
 * checks that the values rise, and saves or loads the table as XML. A pair's setters report real
 * changes through ReportChange to the table, whose ItemChanged takes over the time stamps and
 * passes the news to the event links and then to its own handler. Pairs and table each have a
 * nestable BeginUpdate/EndUpdate bracket that gathers changes into one report at its end. The
 * table-wide units are a cache, refreshed from the first pair while there is one.
 */
#include "service/VMTContainer.h"

#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <algorithm>
#include <cmath>

namespace {

// These element and attribute names are shared by the saving and the loading code; changing one
// cuts off tables already saved under it.
const QString kItem = QStringLiteral("Item");
const QString kID = QStringLiteral("ID");
const QString kInputValue = QStringLiteral("InputValue");
const QString kOutputValue = QStringLiteral("OutputValue");
const QString kInputUnit = QStringLiteral("InputUnit");
const QString kInputUnitCode = QStringLiteral("InputUnitCode");
const QString kOutputUnit = QStringLiteral("OutputUnit");
const QString kOutputUnitCode = QStringLiteral("OutputUnitCode");
const QString kRecordNumber = QStringLiteral("Record_Number");

// A NaN on either side counts as a difference, so that a NaN reading is always reported.
bool SameSingle(Single a, Single b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

// Anything but exactly 0 (a NaN too) counts as a value.
bool NonZero(Single a)
{
    return !(a == 0);
}

// Returns true only when the field really changed, which is what lets the setters stay silent on
// equal values. Single values go through SameSingle instead because of NaN.
template <class T>
bool StoreDiffering(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

bool ReadUnitCode(const QString& aText, Byte& aCode)
{
    // The range is tested before narrowing: 256 cast straight to a Byte would become 0. On failure
    // aCode keeps its value.
    Integer value = 0;
    if (!TryStrToInt(aText, value) || value < 0 || value > 255)
        return false;
    aCode = static_cast<Byte>(value);
    return true;
}

// One "Item" child as a pair: a number ("ID") and two values that read; the units it may carry are left to
// the caller, which gives every pair the table-wide ones.
bool ReadPairElement(pugi::xml_node aNode, const TFormatSettings& FS, TVMTItem& aPair)
{
    if (FromPugi(aNode.name()) != kItem)
        return false;
    const QString idText = AttributeText(aNode, kID);
    Integer id = 0;
    // All three texts are read into locals first, so a child that fails leaves aPair untouched.
    Single input = 0;
    Single output = 0;
    if (idText.isEmpty() || !TryStrToInt(idText, id) || !TryStrToFloat(AttributeText(aNode, kInputValue), input, FS)
        || !TryStrToFloat(AttributeText(aNode, kOutputValue), output, FS))
        return false;
    aPair.BeginUpdate();
    aPair.SetNoIndex(id);
    aPair.SetInputValue(input);
    aPair.SetOutputValue(output);
    // The value setters mark a pair valid only when a value changes, so a pair that already holds
    // the same two numbers needs this call.
    aPair.SetValueOkValid(true);
    aPair.EndUpdate();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TVMTItem

TVMTItem::~TVMTItem()
{
    // Freed without BeforeDestruction: leave the table quietly, it must not keep a dangling pair.
    if (FVMTHolder) {
        // The list is edited directly instead of through LeaveItem, so no handler sees a
        // half-destroyed pair. After BeforeDestruction the holder is already null and this branch
        // is skipped.
        auto& items = FVMTHolder->FItems;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        FVMTHolder = nullptr;
    }
}

// Joining waits until construction is complete, because OnItemAdd handlers may use the pair at
// once.
void TVMTItem::AfterConstruction()
{
    TPersistent::AfterConstruction();
    if (FVMTHolder)
        FVMTHolder->JoinItem(this);
}

void TVMTItem::BeforeDestruction()
{
    // Must come before the holder is cleared: the handlers told by LeaveItem may still ask the
    // pair about its table.
    if (FVMTHolder)
        FVMTHolder->LeaveItem(this);
    FVMTHolder = nullptr;
    TPersistent::BeforeDestruction();
}

int TVMTItem::Index() const
{
    // Zero-based position, or -1 for a pair outside a table. It differs from NoIndex, the number
    // stored in the pair.
    return FVMTHolder ? FVMTHolder->IndexOf(this) : -1;
}

void TVMTItem::SetIndex(int Value)
{
    // Nothing is reported when MovePair did not move the pair.
    if (FVMTHolder && FVMTHolder->MovePair(this, Value))
        ReportChange(vmcAll);
}

QString TVMTItem::DisplayName() const
{
    if (!FVMTHolder)
        return QStringLiteral("VMT_Item_xx");
    // The position is padded to two digits: the pair at 3 is called VMT_Item_03.
    return Format(QStringLiteral("VMT_Item_%0.2d"), {Index()});
}

QString TVMTItem::GetNamePath() const
{
    if (!FVMTHolder)
        return ClassName();
    return Format(QStringLiteral("%s[%d]"), {FVMTHolder->Name(), Index()});
}

void TVMTItem::ReportChange(TVMTItemChangedList aKind)
{
    FChanged = true;
    // Relies on the order of the enumeration: every kind from vmcInputValue to vmcOutputDim moves
    // the value stamp, so a kind inserted between them would do so too.
    const bool valueChange = aKind >= vmcInputValue && aKind <= vmcOutputDim;
    // Inside the pair's bracket a change waits for the bracket's end, which stamps the pair once (a table
    // filled pair by pair asks the clock once per pair); a selection reaches the views at once.
    if (FUpdateCount > 0 && aKind != vmcSelectedState) {
        // Remembered because the closing report arrives as vmcAll, which does not say whether a
        // value was among the changes.
        FValueChangedInBracket = FValueChangedInBracket || valueChange;
        return;
    }
    FLastChangedTimeStamp = Now();
    if (valueChange || (aKind == vmcAll && FValueChangedInBracket))
        FLastValueChangedTimeStamp = FLastChangedTimeStamp;
    // A selection passes through here while the bracket is still open; clearing the flag then
    // would lose the value changes gathered so far.
    if (FUpdateCount == 0)
        FValueChangedInBracket = false;
    // The table hears first, so the pair's own OnChanged handler already finds the table's stamps
    // updated.
    if (FVMTHolder)
        FVMTHolder->ItemChanged(this, aKind);
    if (OnChanged)
        OnChanged(this, aKind);
}

void TVMTItem::SetNoIndex(int Value)
{
    if (StoreDiffering(FNoIndex, Value))
        ReportChange(vmcMyNoIndex);
}

void TVMTItem::SetInputValue(Single Value)
{
    if (SameSingle(FInputValue, Value))
        return;
    FInputValue = Value;
    // Set directly: the value report that follows covers the validity as well, so listeners are
    // told once.
    FValueOkValid = true;
    ReportChange(vmcInputValue);
}

void TVMTItem::SetOutputValue(Single Value)
{
    if (SameSingle(FOutputValue, Value))
        return;
    FOutputValue = Value;
    FValueOkValid = true;
    ReportChange(vmcOutputValue);
}

void TVMTItem::SetInputDimStr(const QString& Value)
{
    // While texts follow the codes, a text given by hand is ignored, since the code alone decides
    // it.
    if (!FAutoUnitByUnitCodeOn && StoreDiffering(FInputDimStr, Value))
        ReportChange(vmcInputDim);
}

void TVMTItem::SetInputDimCode(Byte Value)
{
    // Goes through the combined setter so that the text follows the new code when automatic units
    // are on; otherwise the pair's present text is passed back and stays.
    SetInputDimUnit(FInputDimStr, Value);
}

void TVMTItem::SetOutputDimStr(const QString& Value)
{
    if (!FAutoUnitByUnitCodeOn && StoreDiffering(FOutputDimStr, Value))
        ReportChange(vmcOutputDim);
}

void TVMTItem::SetOutputDimCode(Byte Value)
{
    SetOutputDimUnit(FOutputDimStr, Value);
}

void TVMTItem::SetInputDimUnit(const QString& aDimStr, Byte aDimCode)
{
    // Both fields are stored before either result is tested; joining the two calls with || would
    // skip the text whenever the code changed.
    const bool codeChanged = StoreDiffering(FInputDimCode, aDimCode);
    const bool textChanged =
        StoreDiffering(FInputDimStr, FAutoUnitByUnitCodeOn ? PairTableUnitStrByUnitCode(aDimCode) : aDimStr);
    if (codeChanged || textChanged)
        ReportChange(vmcInputDim);
}

void TVMTItem::SetOutputDimUnit(const QString& aDimStr, Byte aDimCode)
{
    const bool codeChanged = StoreDiffering(FOutputDimCode, aDimCode);
    const bool textChanged =
        StoreDiffering(FOutputDimStr, FAutoUnitByUnitCodeOn ? PairTableUnitStrByUnitCode(aDimCode) : aDimStr);
    if (codeChanged || textChanged)
        ReportChange(vmcOutputDim);
}

void TVMTItem::SetStatus(const QString& Value)
{
    if (StoreDiffering(FStatus, Value))
        ReportChange(vmcStatus);
}

void TVMTItem::SetValueOkValid(bool Value)
{
    if (StoreDiffering(FValueOkValid, Value))
        ReportChange(vmcValidState);
}

void TVMTItem::SetSelected(bool Value)
{
    if (StoreDiffering(FSelected, Value))
        ReportChange(vmcSelectedState);
}

void TVMTItem::SetAutoUnitByUnitCodeOn(bool Value)
{
    if (FAutoUnitByUnitCodeOn == Value)
        return;
    // Only a nonzero code replaces its text; with code 0 the text entered by hand stays. Switching
    // off leaves the texts as they are.
    if (Value) {
        if (FInputDimCode != 0 && StoreDiffering(FInputDimStr, PairTableUnitStrByUnitCode(FInputDimCode)))
            ReportChange(vmcInputDim);
        if (FOutputDimCode != 0 && StoreDiffering(FOutputDimStr, PairTableUnitStrByUnitCode(FOutputDimCode)))
            ReportChange(vmcOutputDim);
    }
    FAutoUnitByUnitCodeOn = Value;
}

void TVMTItem::BeginUpdate()
{
    if (FUpdateCount == 0) {
        // Only the outermost bracket resets the flags, so a nested one cannot discard changes
        // noted before it.
        FChanged = false;
        FValueChangedInBracket = false;
    }
    ++FUpdateCount;
}

void TVMTItem::EndUpdate()
{
    // An EndUpdate without its BeginUpdate is ignored and the count never drops below 0.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount != 0 || !FChanged)
        return;
    // The count is 0 by now, so this report gets through. It sets FChanged again itself, which is
    // why the flag is cleared afterwards.
    ReportChange(vmcAll);
    FChanged = false;
}

void TVMTItem::ClearValues()
{
    BeginUpdate();
    SetInputValue(0);
    SetOutputValue(0);
    // Straight to the fields: a pair whose texts follow its codes is emptied too.
    const bool inputDimChanged = StoreDiffering(FInputDimCode, Byte(0));
    // The text is stored first and the code's result tested second, so the || cannot skip the
    // store.
    if (StoreDiffering(FInputDimStr, QString()) || inputDimChanged)
        ReportChange(vmcInputDim);
    const bool outputDimChanged = StoreDiffering(FOutputDimCode, Byte(0));
    if (StoreDiffering(FOutputDimStr, QString()) || outputDimChanged)
        ReportChange(vmcOutputDim);
    SetStatus(QString());
    // Has to follow the values, because changing a value to 0 marks the pair valid again.
    SetValueOkValid(false);
    EndUpdate();
}

void TVMTItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TVMTItem*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    // Fields are copied without the setters, which gives one report for the whole pair instead of
    // one per field. The automatic-unit setting is not copied; the target keeps its own.
    dest->FNoIndex = FNoIndex;
    dest->FInputValue = FInputValue;
    dest->FInputDimStr = FInputDimStr;
    dest->FInputDimCode = FInputDimCode;
    dest->FOutputValue = FOutputValue;
    dest->FOutputDimStr = FOutputDimStr;
    dest->FOutputDimCode = FOutputDimCode;
    dest->FStatus = FStatus;
    dest->FValueOkValid = FValueOkValid;
    dest->FSelected = FSelected;
    // Comes before the stamps are copied because ReportChange may write the current time into
    // them.
    dest->ReportChange(vmcAll);
    // The copy keeps the source's stamps, not the moment of copying.
    dest->FLastChangedTimeStamp = FLastChangedTimeStamp;
    dest->FLastValueChangedTimeStamp = FLastValueChangedTimeStamp;
}

// ---------------------------------------------------------------------------------------------------------
// TVMTHolder

TVMTHolder::~TVMTHolder()
{
    // BeforeDestruction normally empties the table first. What is left is taken off the list and
    // detached before the delete, so the pair's destructor does not search FItems.
    while (!FItems.empty()) {
        TVMTItem* item = FItems.back();
        FItems.pop_back();
        item->FVMTHolder = nullptr;
        delete item;
    }
}

void TVMTHolder::BeforeDestruction()
{
    // The pairs go while the event links still work, so listeners learn of the emptied table
    // before they hear OnBeforeDestroy.
    DelAllItems();
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TComponent::BeforeDestruction();
}

void TVMTHolder::NotifyItem(TVMTItemChangedEvent TVMTHolderEventsLink::*aHandler, const TVMTItemChangedEvent& aOwn,
                            int aPosition, TVMTItem* aItem)
{
    // The member pointer selects which handler of each link is called, so add, insert and change
    // share this path. Links are served before the table's own handler.
    FEventLinks.ForEach<TVMTHolderEventsLink>([&](TVMTHolderEventsLink* link) {
        // A copy: the handler may free its own record.
        const TVMTItemChangedEvent handler = link->*aHandler;
        if (handler)
            handler(this, aPosition, aItem);
    });
    if (aOwn)
        aOwn(this, aPosition, aItem);
}

void TVMTHolder::JoinItem(TVMTItem* aItem)
{
    FItems.push_back(aItem);
    // Quiet inside a bracket, and also during Insert, which reports the pair itself once it stands
    // in its final place.
    if (FUpdateCount > 0 || FHoldAddNotification)
        return;
    NotifyItem(&TVMTHolderEventsLink::OnItemAdd, OnItemAdd, GetTableSize() - 1, aItem);
}

void TVMTHolder::LeaveItem(TVMTItem* aItem)
{
    // Taken before the erase because the deletion handlers are told where the pair used to be.
    const int position = IndexOf(aItem);
    if (position < 0)
        return;
    FItems.erase(FItems.begin() + position);
    if (FUpdateCount > 0)
        return;
    FEventLinks.ForEach<TVMTHolderEventsLink>([&](TVMTHolderEventsLink* link) {
        const TVMTItemDelEvent handler = link->OnItemDel;
        if (handler)
            handler(this, position);
    });
    if (OnItemDel)
        OnItemDel(this, position);
}

void TVMTHolder::ItemChanged(TVMTItem* aItem, TVMTItemChangedList aKind)
{
    FChangedTimeStamp = aItem->FLastChangedTimeStamp;
    FValuesChangedTimeStamp = aItem->FLastValueChangedTimeStamp;
    // Inside a table bracket the cached units are not touched here; the unit getters refresh them
    // from the first pair when asked.
    if (FUpdateCount == 0) {
        if (aKind == vmcAll || aKind == vmcInputDim) {
            FInputDimStr = aItem->FInputDimStr;
            FInputDimCode = aItem->FInputDimCode;
        }
        if (aKind == vmcAll || aKind == vmcOutputDim) {
            FOutputDimStr = aItem->FOutputDimStr;
            FOutputDimCode = aItem->FOutputDimCode;
        }
    }
    // Selection is told to the links even inside a bracket, so SelectAll on ten unselected pairs
    // sends ten of these events and one OnChanged at its end.
    if (aKind == vmcSelectedState) {
        FEventLinks.ForEach<TVMTHolderEventsLink>([&](TVMTHolderEventsLink* link) {
            const TVMTItemSelectedEvent handler = link->OnItemSelected;
            if (handler)
                handler(this, aItem);
        });
    }
    FChanged = true;
    if (FUpdateCount > 0)
        return;
    NotifyItem(&TVMTHolderEventsLink::OnItemChanged, OnItemChanged, IndexOf(aItem), aItem);
}

void TVMTHolder::DoChanged()
{
    FChanged = true;
    if (FUpdateCount > 0)
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

void TVMTHolder::BeginUpdate()
{
    // Listeners hear of the outermost bracket only, and before the count goes up.
    if (FUpdateCount == 0) {
        FChanged = false;
        FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
        if (OnBeginUpdate)
            OnBeginUpdate(this);
    }
    ++FUpdateCount;
}

void TVMTHolder::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount != 0)
        return;
    // The count is already 0, so DoChanged notifies at once. It also sets FChanged, hence the
    // reset below; OnChanged always precedes OnEndUpdate.
    if (FChanged)
        DoChanged();
    FChanged = false;
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TVMTHolder::SetItem(int Index, TVMTItem* Item)
{
    // The content is copied into the pair already at that place; Item itself does not join the
    // table. An index without a pair changes nothing.
    TVMTItem* target = GetItem(Index);
    if (target && Item && target != Item)
        target->Assign(Item);
}

TVMTItem* TVMTHolder::FoundItem(int ItemNoIndex) const
{
    // Searches by the stored number, not the position. Numbers may repeat, and the first match in
    // list order wins.
    for (TVMTItem* item : FItems)
        if (item->NoIndex() == ItemNoIndex)
            return item;
    return nullptr;
}

TVMTItem* TVMTHolder::GetItemWhereMaxInputValue() const
{
    TVMTItem* best = GetFirstItem();
    // The strict comparison keeps the earliest pair among equal maxima. In an empty table the loop
    // never runs, so best is not dereferenced.
    for (TVMTItem* item : FItems)
        if (item->InputValue() > best->InputValue())
            best = item;
    return best;
}

TVMTItem* TVMTHolder::GetItemWhereMaxOutputValue() const
{
    TVMTItem* best = GetFirstItem();
    for (TVMTItem* item : FItems)
        if (item->OutputValue() > best->OutputValue())
            best = item;
    return best;
}

TVMTItem* TVMTHolder::Add()
{
    if (TableIsFull())
        return nullptr;
    TVMTItem* item = Create<TVMTItem>(this);
    // The pair joined the list during creation, so the size below already counts it: the fourth
    // pair gets number 4.
    item->FAutoUnitByUnitCodeOn = FAutoUnitByUnitCodeOn;
    // Numbered without a report of its own: the addition was the news.
    item->FNoIndex = GetTableSize();
    return item;
}

TVMTItem* TVMTHolder::Insert(int Index)
{
    // The pair is first added at the end and then moved. Holding back OnItemAdd keeps listeners
    // from seeing that temporary place, and the earlier state is restored for nested calls.
    const bool held = FHoldAddNotification;
    FHoldAddNotification = true;
    TVMTItem* item = Add();
    FHoldAddNotification = held;
    if (!item)
        return nullptr;
    // Only the position changes, not the number: a pair inserted at 0 into a table of three has
    // NoIndex 4 until ReNumbering is called.
    MovePair(item, Index);
    if (FUpdateCount == 0)
        NotifyItem(&TVMTHolderEventsLink::OnItemInsert, OnItemInsert, IndexOf(item), item);
    return item;
}

namespace {

// The pair takes both values, the units, the status and validity inside its bracket.
void FillPair(TVMTItem* aItem, Single aInputValue, const QString& aInputDimStr, Byte aInputDimCode, Single aOutputValue,
              const QString& aOutputDimStr, Byte aOutputDimCode, const QString& aStatus)
{
    aItem->BeginUpdate();
    aItem->SetInputValue(aInputValue);
    aItem->SetOutputValue(aOutputValue);
    aItem->SetInputDimUnit(aInputDimStr, aInputDimCode);
    aItem->SetOutputDimUnit(aOutputDimStr, aOutputDimCode);
    aItem->SetStatus(aStatus);
    // Filling a cleared pair with 0 and 0 changes neither value, so without this call it would
    // still count as empty.
    aItem->SetValueOkValid(true);
    aItem->EndUpdate();
}

} // namespace

TVMTItem* TVMTHolder::AddNewItem(Single aInputValue, Single aOutputValue, const QString& aStatus)
{
    // The units are read before the new pair exists, because a blank pair that becomes the first
    // one would otherwise supply them.
    SyncUnitsFromFirstItem();
    return FillNewItem(Add(), aInputValue, aOutputValue, aStatus);
}

bool TVMTHolder::AddNewItemIsSuccess(Single aInputValue, Single aOutputValue, const QString& aStatus)
{
    return AddNewItem(aInputValue, aOutputValue, aStatus) != nullptr;
}

TVMTItem* TVMTHolder::InsertNewItem(int aIndex, Single aInputValue, Single aOutputValue, const QString& aStatus)
{
    // Most important for index 0, where the inserted blank pair takes the first place that
    // SyncUnitsFromFirstItem reads.
    SyncUnitsFromFirstItem();
    return FillNewItem(Insert(aIndex), aInputValue, aOutputValue, aStatus);
}

TVMTItem* TVMTHolder::FillNewItem(TVMTItem* aItem, Single aInputValue, Single aOutputValue, const QString& aStatus)
{
    // Null comes from a full table and is passed on, which is what the IsSuccess variants test.
    if (!aItem)
        return nullptr;
    // The table's units as they stood before the new pair, which may now be the first one.
    FillPair(aItem, aInputValue, FInputDimStr, FInputDimCode, aOutputValue, FOutputDimStr, FOutputDimCode, aStatus);
    return aItem;
}

bool TVMTHolder::InsertNewItemIsSuccess(int aIndex, Single aInputValue, Single aOutputValue, const QString& aStatus)
{
    return InsertNewItem(aIndex, aInputValue, aOutputValue, aStatus) != nullptr;
}

bool TVMTHolder::UpdateItem(int aIndex, Single aInputValue, const QString& aInputDimStr, Byte aInputDimCode,
                            Single aOutputValue, const QString& aOutputDimStr, Byte aOutputDimCode,
                            const QString& aStatus)
{
    TVMTItem* item = GetItem(aIndex);
    if (!item)
        return false;
    FillPair(item, aInputValue, aInputDimStr, aInputDimCode, aOutputValue, aOutputDimStr, aOutputDimCode, aStatus);
    return true;
}

bool TVMTHolder::UpdateItem(int aIndex, Single aInputValue, const QString& aInputDimStr, Single aOutputValue,
                            const QString& aOutputDimStr, const QString& aStatus)
{
    // The codes are the table's, that is the first pair's, and not those the updated pair held
    // before.
    return UpdateItem(aIndex, aInputValue, aInputDimStr, InputDimCode(), aOutputValue, aOutputDimStr, OutputDimCode(),
                      aStatus);
}

void TVMTHolder::DelItem(int Index)
{
    // Freeing is enough: BeforeDestruction takes the pair off the list through LeaveItem, which
    // also tells the listeners.
    if (TVMTItem* item = GetItem(Index))
        Free(item);
}

void TVMTHolder::DelAllItems()
{
    if (FUpdateCount > 0) {
        // Inside the bracket no pair's leaving is told: the pairs go all at once, in list order.
        decltype(FItems) items;
        // The table is empty before the first pair is freed, and cleared holders keep LeaveItem
        // from searching the list for each one.
        items.swap(FItems);
        for (TVMTItem* item : items) {
            item->FVMTHolder = nullptr;
            Free(item);
        }
    } else {
        // The loop ends only because each freed pair removes itself from FItems through LeaveItem.
        // Listeners get position 0 every time.
        while (!FItems.empty())
            Free(FItems.front());
    }
    DoChanged();
}

void TVMTHolder::DelAllSelectedItems()
{
    // Runs backwards so that a removal moves only pairs already visited: freeing position 3 of
    // five shifts just the one at 4. The item is tested because deletion handlers may shorten the
    // table meanwhile.
    for (int i = GetTableSize() - 1; i >= 0; --i)
        if (TVMTItem* item = GetItem(i); item && item->Selected())
            Free(item);
}

void TVMTHolder::DelEmptyItems()
{
    // Empty means not marked valid, whatever the numbers are; a valid pair of 0 and 0 stays.
    // Backwards for the same reason as the selected pairs.
    for (int i = GetTableSize() - 1; i >= 0; --i)
        if (TVMTItem* item = GetItem(i); item && !item->ValueOkValid())
            Free(item);
}

void TVMTHolder::ClearAllItemsValue()
{
    BeginUpdate();
    // A pair's own OnChanged handler runs even inside the table's bracket and could alter FItems,
    // so the loop does not iterate over that list directly.
    for (TVMTItem* item : PairsSnapshot())
        item->ClearValues();
    EndUpdate();
}

void TVMTHolder::ClearAllSelectedItemsValue()
{
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        if (item->Selected())
            item->ClearValues();
    EndUpdate();
}

void TVMTHolder::ReNumbering()
{
    BeginUpdate();
    // Numbers start at 1 while positions start at 0. Pairs that already have the right number
    // report nothing.
    for (int i = 0; i < GetTableSize(); ++i)
        FItems[static_cast<size_t>(i)]->SetNoIndex(i + 1);
    EndUpdate();
}

void TVMTHolder::MoveBy(TVMTItem* aItem, int aStep)
{
    const int position = IndexOf(aItem);
    if (position < 0 || aStep == 0)
        return;
    // Steps beyond the ends stop there: from position 3 of five, a step of 10 leads to 4 and a
    // step of -10 to 0. The found position proves the table is not empty, as clamp needs a valid
    // range.
    const int target = std::clamp(position + aStep, 0, GetTableSize() - 1);
    if (MovePair(aItem, target))
        DoChanged();
}

void TVMTHolder::MoveItemUp(TVMTItem* WhichItem, Word StepUp)
{
    // Up means toward position 0.
    MoveBy(WhichItem, -static_cast<int>(StepUp));
}

void TVMTHolder::MoveItemDown(TVMTItem* WhichItem, Word StepDown)
{
    MoveBy(WhichItem, static_cast<int>(StepDown));
}

void TVMTHolder::SelectAll()
{
    // The bracket gathers the table's news, so listeners get one OnChanged after the individual
    // selection events.
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        item->SetSelected(true);
    EndUpdate();
}

void TVMTHolder::DeSelectAll()
{
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        item->SetSelected(false);
    EndUpdate();
}

void TVMTHolder::SelectInvert()
{
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        item->SetSelected(!item->Selected());
    EndUpdate();
}

void TVMTHolder::SetEnabled(bool Value)
{
    if (!StoreDiffering(FEnabled, Value))
        return;
    // Only the event links hear of this; neither OnChanged nor the time stamps are involved.
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
}

void TVMTHolder::SetAutoUnitDimByUnitCode(bool Value)
{
    if (!StoreDiffering(FAutoUnitByUnitCodeOn, Value))
        return;
    BeginUpdate();
    // The pairs carry their own copy of the setting and must follow; switching on also rewrites
    // the texts of pairs with a nonzero code.
    for (TVMTItem* item : PairsSnapshot())
        item->SetAutoUnitByUnitCodeOn(Value);
    EndUpdate();
}

void TVMTHolder::SyncUnitsFromFirstItem() const
{
    // Runs in const getters and still writes the cached units. An empty table has no first pair,
    // so the units last held stay available for the next pair added.
    if (const TVMTItem* first = GetFirstItem()) {
        FInputDimStr = first->InputDimStr();
        FInputDimCode = first->InputDimCode();
        FOutputDimStr = first->OutputDimStr();
        FOutputDimCode = first->OutputDimCode();
    }
}

QString TVMTHolder::InputDimStr() const
{
    SyncUnitsFromFirstItem();
    return FInputDimStr;
}

Byte TVMTHolder::InputDimCode() const
{
    SyncUnitsFromFirstItem();
    return FInputDimCode;
}

QString TVMTHolder::OutputDimStr() const
{
    SyncUnitsFromFirstItem();
    return FOutputDimStr;
}

Byte TVMTHolder::OutputDimCode() const
{
    SyncUnitsFromFirstItem();
    return FOutputDimCode;
}

QString TVMTHolder::InputDimNameOf(Byte aCode, const QString& Otherwise) const
{
    // A pair that names the unit (an empty pair names none), else the table-wide unit.
    for (const TVMTItem* item : FItems)
        if (item->InputDimCode() == aCode && !item->InputDimStr().isEmpty())
            return item->InputDimStr();
    // The cached units are used as they stand, without a refresh; Otherwise is returned when
    // neither a pair nor the table names the code.
    return FInputDimCode == aCode && !FInputDimStr.isEmpty() ? FInputDimStr : Otherwise;
}

QString TVMTHolder::OutputDimNameOf(Byte aCode, const QString& Otherwise) const
{
    for (const TVMTItem* item : FItems)
        if (item->OutputDimCode() == aCode && !item->OutputDimStr().isEmpty())
            return item->OutputDimStr();
    return FOutputDimCode == aCode && !FOutputDimStr.isEmpty() ? FOutputDimStr : Otherwise;
}

void TVMTHolder::SetInputDimStr(const QString& Value)
{
    // Stored at table level too, since an empty table has no pair to keep it. With automatic units
    // on, the pairs refuse the text, and the next refresh brings the first pair's text back.
    FInputDimStr = Value;
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        item->SetInputDimStr(Value);
    EndUpdate();
}

void TVMTHolder::SetInputDimCode(Byte Value)
{
    FInputDimCode = Value;
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        item->SetInputDimCode(Value);
    EndUpdate();
}

void TVMTHolder::SetOutputDimStr(const QString& Value)
{
    FOutputDimStr = Value;
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        item->SetOutputDimStr(Value);
    EndUpdate();
}

void TVMTHolder::SetOutputDimCode(Byte Value)
{
    FOutputDimCode = Value;
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot())
        item->SetOutputDimCode(Value);
    EndUpdate();
}

void TVMTHolder::SetInputDimUnit(const QString& aDimStr, Byte aDimCode)
{
    BeginUpdate();
    // Text before code: with automatic units on, the code step then sets the matching text in each
    // pair. The nested brackets of both calls merge into the outer one.
    SetInputDimStr(aDimStr);
    SetInputDimCode(aDimCode);
    EndUpdate();
}

void TVMTHolder::SetOutputDimUnit(const QString& aDimStr, Byte aDimCode)
{
    BeginUpdate();
    SetOutputDimStr(aDimStr);
    SetOutputDimCode(aDimCode);
    EndUpdate();
}

void TVMTHolder::SetInputAndOutputDimUnit(const QString& aInputDimStr, Byte aInputDimCode, const QString& aOutputDimStr,
                                          Byte aOutputDimCode)
{
    FInputDimStr = aInputDimStr;
    FInputDimCode = aInputDimCode;
    FOutputDimStr = aOutputDimStr;
    FOutputDimCode = aOutputDimCode;
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot()) {
        // The pair's own bracket turns the input and output changes into a single vmcAll report
        // with one time stamp.
        item->BeginUpdate();
        item->SetInputDimUnit(aInputDimStr, aInputDimCode);
        item->SetOutputDimUnit(aOutputDimStr, aOutputDimCode);
        item->EndUpdate();
    }
    EndUpdate();
}

void TVMTHolder::SetInputAndOutputDimUnit(const QString& aInputDimStr, const QString& aOutputDimStr)
{
    FInputDimStr = aInputDimStr;
    FOutputDimStr = aOutputDimStr;
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot()) {
        item->BeginUpdate();
        // The codes stay as they are, and pairs with automatic units ignore both texts.
        item->SetInputDimStr(aInputDimStr);
        item->SetOutputDimStr(aOutputDimStr);
        item->EndUpdate();
    }
    EndUpdate();
}

void TVMTHolder::SetInputAndOutputDimUnit(Byte aInputDimCode, Byte aOutputDimCode)
{
    FInputDimCode = aInputDimCode;
    FOutputDimCode = aOutputDimCode;
    BeginUpdate();
    for (TVMTItem* item : PairsSnapshot()) {
        item->BeginUpdate();
        // A changed code also replaces the pair's text when automatic units are on; otherwise the
        // text stays.
        item->SetInputDimCode(aInputDimCode);
        item->SetOutputDimCode(aOutputDimCode);
        item->EndUpdate();
    }
    EndUpdate();
}

void TVMTHolder::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TVMTHolder*>(Source);
    if (!source) {
        TComponent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    BeginUpdate();
    // The limit goes first because the resize that follows has to work with the source's limit,
    // not the old one.
    FTableMaxSize = source->FTableMaxSize;
    SetTableSize(source->GetTableSize());
    // A limit of 0 refuses every resize, yet the copy must hold exactly the source's pairs.
    while (GetTableSize() > source->GetTableSize())
        Free(FItems.back());
    // Creates pairs directly instead of through Add, which would refuse them in a table it regards
    // as full.
    while (GetTableSize() < source->GetTableSize())
        Create<TVMTItem>(this);
    for (int i = 0; i < source->GetTableSize(); ++i)
        SetItem(i, source->GetItem(i));
    // The source's getters refresh its cache from its first pair before the units are taken over.
    FInputDimStr = source->InputDimStr();
    FInputDimCode = source->InputDimCode();
    FOutputDimStr = source->OutputDimStr();
    FOutputDimCode = source->OutputDimCode();
    // After the pairs, because every copied pair reports to ItemChanged, which overwrites both
    // stamps.
    FChangedTimeStamp = source->FChangedTimeStamp;
    FValuesChangedTimeStamp = source->FValuesChangedTimeStamp;
    FValid = source->FValid;
    if (FPairsReadInPart != source->FPairsReadInPart) {
        FPairsReadInPart = source->FPairsReadInPart;
        // This state belongs to no pair, so a difference must be flagged by hand for EndUpdate to
        // report it.
        FChanged = true;
    }
    FAutoUnitByUnitCodeOn = source->FAutoUnitByUnitCodeOn;
    EndUpdate();
}

void TVMTHolder::TakePairsOf(const TVMTHolder& Source)
{
    if (&Source == this)
        return;
    BeginUpdate();
    // Unlike Assign, the table keeps its own limit: 30 source pairs with a limit of 20 give 20. A
    // negative limit means no cap.
    SetTableSize(TableMaxSize() >= 0 ? std::min(Source.GetTableSize(), TableMaxSize()) : Source.GetTableSize());
    // Bound by this table's size after the resize, which need not equal the requested one.
    for (int i = 0; i < GetTableSize(); ++i) {
        const TVMTItem* from = Source.GetItem(i);
        TVMTItem* to = GetItem(i);
        if (!from)
            break;
        // Works through the setters, so equal fields report nothing and changed pairs are stamped
        // now instead of inheriting the source's stamps.
        to->BeginUpdate();
        to->SetNoIndex(from->NoIndex());
        to->SetInputDimUnit(from->InputDimStr(), from->InputDimCode());
        to->SetOutputDimUnit(from->OutputDimStr(), from->OutputDimCode());
        to->SetInputValue(from->InputValue());
        to->SetOutputValue(from->OutputValue());
        to->SetStatus(from->Status());
        // After the values, which make a pair valid.
        to->SetValueOkValid(from->ValueOkValid());
        to->EndUpdate();
    }
    // An empty table keeps its units table-wide alone.
    if (TableIsEmpty()) {
        FInputDimStr = Source.InputDimStr();
        FInputDimCode = Source.InputDimCode();
        FOutputDimStr = Source.OutputDimStr();
        FOutputDimCode = Source.OutputDimCode();
    }
    FValid = Source.FValid;
    if (FPairsReadInPart != Source.FPairsReadInPart) {
        FPairsReadInPart = Source.FPairsReadInPart;
        FChanged = true;
    }
    EndUpdate();
}

void TVMTHolder::SetPairsReadInPart(int Value)
{
    // The pairs behind those read all holding a value (every pair read, or a read over the same table that has not
    // emptied it): nothing of the table is missing, and a Send cuts nothing.
    bool missing = false;
    // Looks for an empty pair behind the first Value ones. In a table of ten with Value 6,
    // positions 6 to 9 are tested: one empty pair keeps 6, none gives -1, meaning that nothing is
    // missing.
    for (int i = std::max(Value, 0); Value >= 0 && i < GetTableSize() && !missing; ++i)
        missing = !GetItem(i)->ValueOkValid();
    Value = missing ? Value : -1;
    if (Value == FPairsReadInPart)
        return;
    // True when the partial state starts or ends. Going from 6 to 7 pairs read changes the number
    // silently.
    const bool began = ReadInPart() != (Value >= 0);
    FPairsReadInPart = Value;
    if (!began)
        return;
    BeginUpdate();
    // Set after BeginUpdate, which clears the flag in the outermost bracket; EndUpdate then sends
    // OnChanged.
    FChanged = true;
    EndUpdate();
}

void TVMTHolder::PairsReadUpTo(int Count)
{
    // The count only moves forward; a smaller or equal one is ignored, as is every call outside a
    // partial read.
    if (ReadInPart() && Count > FPairsReadInPart)
        SetPairsReadInPart(Count);
}

void TVMTHolder::EndPartRead()
{
    // Ends the partial state only when the count covers the whole table; a read broken off earlier
    // keeps it.
    if (ReadInPart() && FPairsReadInPart >= GetTableSize())
        SetPairsReadInPart(-1);
}

bool TVMTHolder::HoldsPairsOf(const TVMTHolder& Source) const
{
    if (GetTableSize() != Source.GetTableSize())
        return false;
    for (int i = 0; i < GetTableSize(); ++i) {
        const TVMTItem* mine = GetItem(i);
        const TVMTItem* theirs = Source.GetItem(i);
        // Compares value and validity place by place; units, numbers and status are left out. A
        // NaN equals nothing, so a pair holding one always counts as different.
        if (mine->ValueOkValid() != theirs->ValueOkValid() || mine->InputValue() != theirs->InputValue()
            || mine->OutputValue() != theirs->OutputValue())
            return false;
    }
    return true;
}

bool TVMTHolder::TableCheckIsOk(VMTContainer::TTableCheckError& aTableError, bool SelectFirstWrongItem)
{
    using namespace VMTContainer;
    bool result = false;
    if (FAutoRemoveEmptyItemsBeforeCheck)
        DelEmptyItems();
    // Taken after the empty pairs went, so that it never names a freed pair.
    TVMTItem* wrong = GetFirstItem();
    const int count = GetTableSize();
    if (count == 0) {
        aTableError = tce_TableIsEmpty;
    } else if (count == 1) {
        // A single pair never makes a table; only the zero input with a real output has a name of its own.
        const TVMTItem* only = FItems.front();
        // Of all single pairs, only input 0 with a nonzero output gets the all-zero code; every
        // other one, even 5 and 10, gets the undefined error.
        aTableError = only->InputValue() == 0 && NonZero(only->OutputValue()) ? tce_TableItemsIsAllZero
                                                                              : tce_TableIsWrongErrorNotDefined;
    } else {
        bool rising = true;
        for (int i = 0; rising && i + 1 < count; ++i) {
            TVMTItem* a = FItems[static_cast<size_t>(i)];
            TVMTItem* b = FItems[static_cast<size_t>(i) + 1];
            // Written as "not less", so that equal inputs and NaN fail too. Inputs 10, 20, 20 fail
            // at the third pair, and the later pair of the two is the one marked.
            if (!(a->InputValue() < b->InputValue())) {
                aTableError = tce_TableInputFieldsNotMonotonIncrescen;
                wrong = b;
                rising = false;
            } else if (!(a->OutputValue() < b->OutputValue())) {
                aTableError = tce_TableOutputFieldsNotMonotonIncrescen;
                wrong = b;
                rising = false;
            }
        }
        if (rising) {
            // Rising values alone are not enough: the pairs (0, -3) and (5, 0) rise in both
            // columns, yet neither has two nonzero values, so the table is refused.
            const bool anyPair = std::any_of(FItems.begin(), FItems.end(), [](const TVMTItem* item) {
                return NonZero(item->InputValue()) && NonZero(item->OutputValue());
            });
            if (anyPair) {
                result = true;
                aTableError = tce_NoError;
            } else {
                aTableError = tce_TableItemsIsAllZero;
                wrong = GetFirstItem();
            }
        }
    }
    // The handler is called after a successful check too, and then receives the first pair as the
    // last argument.
    if (OnTableCheckIsOk)
        OnTableCheckIsOk(this, result, aTableError, wrong);
    // IndexOf makes sure that the handler has not removed the pair in the meantime; it is asked
    // before the pair is touched.
    if ((!result || aTableError != tce_NoError) && SelectFirstWrongItem && wrong && IndexOf(wrong) >= 0) {
        DeSelectAll();
        wrong->SetSelected(true);
    }
    return result;
}

bool TVMTHolder::TableCheckIsOk(bool SelectFirstWrongItem)
{
    VMTContainer::TTableCheckError error = VMTContainer::tce_NoError;
    return TableCheckIsOk(error, SelectFirstWrongItem);
}

bool TVMTHolder::GetValuesInXmlNode(pugi::xml_node aXmlRootItem)
{
    // Numbers are written with the user's decimal separator, so loading has to use the same
    // settings.
    return GetValuesInXmlNode(aXmlRootItem, UserFormatSettings());
}

bool TVMTHolder::GetValuesInXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS)
{
    if (!aXmlRootItem)
        return false;
    // Only pairs holding a value are saved. With none, the node stays untouched and no save event
    // is sent.
    const auto valid = static_cast<int>(
        std::count_if(FItems.begin(), FItems.end(), [](const TVMTItem* item) { return item->ValueOkValid(); }));
    if (valid == 0)
        return false;
    if (OnSaveStart)
        OnSaveStart(this);
    // Written with the expected count first and corrected after the loop: with five valid pairs of
    // which four could be written, it ends as 4. Loading compares this number with the pairs it
    // read.
    SetAttributeText(aXmlRootItem, kRecordNumber, IntToStr(valid));
    SetAttributeText(aXmlRootItem, kInputUnit, InputDimStr());
    SetAttributeText(aXmlRootItem, kInputUnitCode, IntToStr(InputDimCode()));
    SetAttributeText(aXmlRootItem, kOutputUnit, OutputDimStr());
    SetAttributeText(aXmlRootItem, kOutputUnitCode, IntToStr(OutputDimCode()));
    int written = 0;
    for (TVMTItem* item : PairsSnapshot()) {
        if (item->ValueOkValid()) {
            const pugi::xml_node child = AppendChildElement(aXmlRootItem, kItem);
            if (child && SetAttributeText(child, kID, IntToStr(item->NoIndex()))
                && SetAttributeText(child, kInputValue, SingleToRoundTripText(item->InputValue(), FS.DecimalSeparator))
                && SetAttributeText(child, kOutputValue,
                                    SingleToRoundTripText(item->OutputValue(), FS.DecimalSeparator)))
                ++written;
        }
        // Also called for skipped empty pairs, so the same written count may arrive several times.
        if (OnSaveProgress)
            OnSaveProgress(this, valid, written);
    }
    if (written > 0 && written < valid)
        SetAttributeText(aXmlRootItem, kRecordNumber, IntToStr(written));
    if (OnSaveComplete)
        OnSaveComplete(this, written);
    return written > 0;
}

bool TVMTHolder::LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem)
{
    return LoadValuesFromXmlNode(aXmlRootItem, UserFormatSettings());
}

bool TVMTHolder::LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS)
{
    if (!aXmlRootItem)
        return false;
    // The count and unit codes are read before anything is deleted, so a node refused here leaves
    // the table as it was.
    Integer recordNumber = 0;
    if (!TryStrToInt(AttributeText(aXmlRootItem, kRecordNumber), recordNumber))
        return false;
    const QString inputUnit = AttributeText(aXmlRootItem, kInputUnit);
    const QString outputUnit = AttributeText(aXmlRootItem, kOutputUnit);
    Byte inputCode = 0;
    Byte outputCode = 0;
    // A missing unit code counts as 0, but one that is present and unreadable refuses the whole
    // node.
    if (HasAttribute(aXmlRootItem, kInputUnitCode)
        && !ReadUnitCode(AttributeText(aXmlRootItem, kInputUnitCode), inputCode))
        return false;
    if (HasAttribute(aXmlRootItem, kOutputUnitCode)
        && !ReadUnitCode(AttributeText(aXmlRootItem, kOutputUnitCode), outputCode))
        return false;

    if (OnLoadStart)
        OnLoadStart(this);
    // The pairs take the element's units as they stand, not the built-in texts of their codes.
    const bool followed = FAutoUnitByUnitCodeOn;
    FAutoUnitByUnitCodeOn = false;
    // Each child is read into this pair outside the table, so a bad one never becomes a row and
    // its reading sends no table events.
    const TOwnedPtr<TVMTItem> scratch = CreateOwned<TVMTItem>(nullptr);
    int loaded = 0;
    bool failed = false;
    BeginUpdate();
    DelAllItems();
    SetInputAndOutputDimUnit(inputUnit, inputCode, outputUnit, outputCode);
    for (const pugi::xml_node child : aXmlRootItem.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (!ReadPairElement(child, FS, *scratch)) {
            // Reading stops at the first bad child. The old pairs are already gone and those
            // loaded so far stay, although the result is false.
            failed = true;
            break;
        }
        scratch->SetInputDimUnit(inputUnit, inputCode);
        scratch->SetOutputDimUnit(outputUnit, outputCode);
        // A full table yields no pair, so loaded falls behind the recorded count and the result
        // becomes false.
        if (TVMTItem* item = Add()) {
            item->Assign(scratch.get());
            ++loaded;
        }
        if (OnLoadProgress)
            OnLoadProgress(this, recordNumber, loaded);
    }
    EndUpdate();
    if (OnLoadComplete)
        OnLoadComplete(this, loaded);
    // Restored as a plain field and not through SetAutoUnitDimByUnitCode, which would rewrite the
    // loaded texts from their codes.
    FAutoUnitByUnitCodeOn = followed;
    // Five recorded and four loaded pairs give false, with the four kept. A count of 0 without
    // children gives true and an empty table.
    return !failed && loaded == recordNumber;
}

// ---------------------------------------------------------------------------------------------------------

bool CheckVMTTable(const TVMTHolder* aVMTHolder, bool LehetNullaKetOutElem, Integer& ErrorCode, Integer& ErrorHely)
{
    // Unlike TableCheckIsOk, this check changes nothing in the table and skips empty pairs instead
    // of deleting them. ErrorHely stays -1 when no single row is to blame.
    ErrorCode = 0;
    ErrorHely = -1;
    if (!aVMTHolder) {
        ErrorCode = VMTCheck_NoTable;
        return false;
    }
    // The pairs that hold a value, by their row in the table.
    std::vector<int> rows;
    for (int i = 0; i < aVMTHolder->GetTableSize(); ++i)
        if (aVMTHolder->GetItem(i)->ValueOkValid())
            rows.push_back(i);
    const auto pair = [&](size_t k) { return aVMTHolder->GetItem(rows[k]); };
    const auto fail = [&](Integer code, size_t k) {
        ErrorCode = code;
        // Reports the row in the full table, counted from 1: with values at positions 0, 2 and 3,
        // a fault in the second filled pair is row 3.
        ErrorHely = rows[k] + 1;
        return false;
    };
    if (rows.empty()) {
        ErrorCode = VMTCheck_NotFilled;
        return false;
    }
    if (rows.size() == 1) {
        // A single filled pair is accepted here if both values are nonzero, whereas TableCheckIsOk
        // refuses every single pair.
        if (NonZero(pair(0)->InputValue()) && NonZero(pair(0)->OutputValue()))
            return true;
        return fail(VMTCheck_ZeroValuesOnly, 0);
    }
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
        const TVMTItem* a = pair(k);
        const TVMTItem* b = pair(k + 1);
        // Tested before the outputs, so a row wrong in both columns gets the input error. Equal
        // values and NaN fail as well.
        if (!(a->InputValue() < b->InputValue()))
            return fail(VMTCheck_InputsNotRising, k + 1);
        // With the flag set, the first two filled pairs may have output 0 and skip the comparison.
        // Outputs 0, 0, 5 pass; 0, 0, 0, 5 fail at k = 2, reported on the fourth filled pair.
        // Without the flag, 0, 0 already fails at the second.
        if (LehetNullaKetOutElem && a->OutputValue() == 0) {
            if (k <= 1)
                continue;
            return fail(VMTCheck_OutputsNotRising, k + 1);
        }
        if (!(a->OutputValue() < b->OutputValue()))
            return fail(VMTCheck_OutputsNotRising, k + 1);
    }
    return true;
}
