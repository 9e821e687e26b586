/*
 * Keeps a table of parameter values looked up by parameter number, reports its changes to
 * listeners, and stores it as XML. Row setters report only real changes; the table's Update and
 * Notify pass row events to the linked listeners first, then to the table's own handler, and mark
 * the table as modified. Changes to many rows run between BeginUpdate and EndUpdate, which is also
 * reached when an exception passes through. The holder owns one table. Loading from XML fills a
 * scratch table first and copies it over by Assign only when its row count agrees with the stored
 * one.
 */
#include "drivers/PollingParameterHolder.h"

#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <cmath>

namespace {

// Returns true only when the value differed and was stored. The setters report on that result, so
// a handler that sets the same value again does not start another round of events.
template <class T>
bool StoreDiffering(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

bool SameDouble(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TPollingParamItem

void TPollingParamItem::InitValues()
{
    // The defaults go straight into the fields, past the setters and their reports. A new row is
    // checked but not selected, and carries -1 as number and group until these are set.
    TBaseItem::InitValues();
    FSelected = false;
    FChecked = true;
    FUplDwnl = false;
    FValidValue = false;
    FNumberID = -1;
    FValue = 0;
    FValueUnitCode = 0;
    FValueUnitStr.clear();
    FCaptionName.clear();
    FGroupID = -1;
}

void TPollingParamItem::Changed(bool AllItems)
{
    TBaseItem::Changed(AllItems);
    // The base class hears of the change in any case, but the row's own handler is skipped while
    // an update is open on the row.
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this, Index());
}

// Deselecting is reported to the table as well as selecting, and that report does not wait for the
// end of an update. SelectAll on 10 rows, 4 of them already selected, therefore sends 6 selection
// events.
void TPollingParamItem::SetSelected(bool Value)
{
    if (!StoreDiffering(FSelected, Value))
        return;
    Changed(false);
    if (auto* table = dynamic_cast<TPollingParamItems*>(Collection()))
        table->ItemSelected(this);
}

void TPollingParamItem::SetChecked(bool Value)
{
    if (StoreDiffering(FChecked, Value))
        Changed(false);
}

void TPollingParamItem::SetUplDwnl(bool Value)
{
    if (StoreDiffering(FUplDwnl, Value))
        Changed(false);
}

void TPollingParamItem::SetValidValue(bool Value)
{
    if (StoreDiffering(FValidValue, Value))
        Changed(false);
}

void TPollingParamItem::SetNumberID(Integer Value)
{
    if (StoreDiffering(FNumberID, Value))
        Changed(false);
}

// Reports through DoValueChanged, where the other setters call Changed.
void TPollingParamItem::SetValue(double Value)
{
    if (SameDouble(FValue, Value))
        return;
    FValue = Value;
    DoValueChanged();
}

void TPollingParamItem::SetValueUnitCode(Integer Value)
{
    if (StoreDiffering(FValueUnitCode, Value))
        Changed(false);
}

void TPollingParamItem::SetValueUnitStr(const QString& Value)
{
    if (StoreDiffering(FValueUnitStr, Value))
        Changed(false);
}

void TPollingParamItem::SetCaptionName(const QString& Value)
{
    if (StoreDiffering(FCaptionName, Value))
        Changed(false);
}

void TPollingParamItem::SetGroupID(Integer Value)
{
    if (StoreDiffering(FGroupID, Value))
        Changed(false);
}

// Copies field by field without the setters, so no single field is reported. The number is copied
// too, and nothing here checks whether another row already has it. The base class gets its turn
// for any Dest, also one of another type.
void TPollingParamItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TPollingParamItem*>(Dest)) {
        dest->FSelected = FSelected;
        dest->FChecked = FChecked;
        dest->FUplDwnl = FUplDwnl;
        dest->FValidValue = FValidValue;
        dest->FNumberID = FNumberID;
        dest->FValue = FValue;
        dest->FValueUnitCode = FValueUnitCode;
        dest->FValueUnitStr = FValueUnitStr;
        dest->FCaptionName = FCaptionName;
        dest->FGroupID = FGroupID;
    }
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TPollingParamItems

TPollingParamItems::TPollingParamItems(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<TPollingParamItem>())
{
}

// The linked listeners are told first, before the base class begins its own part of the
// destruction, so that they can let go of the table in time.
void TPollingParamItems::BeforeDestruction()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TBaseItems::BeforeDestruction();
}

// The member pointer picks which event of a link to call, so one routine serves the add, delete,
// change and selection events.
void TPollingParamItems::NotifyItem(TPollingParamItemEvent TPollingParamTableEventLinks::*aHandler,
                                    const TPollingParamItemEvent& aOwn, TPollingParamItem* aItem)
{
    FEventLinks.ForEach<TPollingParamTableEventLinks>([&](TPollingParamTableEventLinks* link) {
        // A copy is called, so the handler stays alive even if the call replaces or clears the
        // link's member.
        const TPollingParamItemEvent handler = link->*aHandler;
        if (handler)
            handler(this, aItem);
    });
    if (aOwn)
        aOwn(this, aItem);
}

void TPollingParamItems::Update(TCollectionItem* Item)
{
    // Without a row (a null Item or one of another type) no row event goes out and the modified
    // flag stays as it is.
    auto* row = dynamic_cast<TPollingParamItem*>(Item);
    if (row)
        NotifyItem(&TPollingParamTableEventLinks::OnItemChanged, OnItemChanged, row);
    TBaseItems::Update(Item);
    if (row)
        SetModified(true);
}

void TPollingParamItems::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    TBaseItems::Notify(Item, Action);
    auto* row = dynamic_cast<TPollingParamItem*>(Item);
    if (!row)
        return;
    // Every way out of the table extracts the row, so a row that leaves is told exactly once.
    if (Action == cnAdded)
        NotifyItem(&TPollingParamTableEventLinks::OnItemAdd, OnItemAdd, row);
    else if (Action == cnExtracting)
        NotifyItem(&TPollingParamTableEventLinks::OnItemDel, OnItemDel, row);
    else
        return;
    SetModified(true);
}

// Called by the row's SetSelected; unlike the other row events it does not mark the table as
// modified by itself.
void TPollingParamItems::ItemSelected(TPollingParamItem* aItem)
{
    NotifyItem(&TPollingParamTableEventLinks::OnItemSelected, OnItemSelected, aItem);
}

void TPollingParamItems::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TPollingParamItems::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TPollingParamItems::DoChanged()
{
    // While an update is open nothing is sent from here, so a bulk change such as ForEachItem does
    // not reach these listeners row by row.
    if (UpdateInProgress())
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

// Switching has its own event and does not set the modified flag.
void TPollingParamItems::SetEnabled(bool Value)
{
    if (!StoreDiffering(FEnabled, Value))
        return;
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
    if (OnEnabledStateChanged)
        OnEnabledStateChanged(this);
}

void TPollingParamItems::SetModified(bool Value)
{
    // Only a flip of the flag calls Changed: the first row change after SetModified(false) causes
    // one from here, the next ones none until the flag is cleared again.
    if (StoreDiffering(FModified, Value))
        Changed();
}

// Searches from the front, so with a number present twice the row with the lower index is found.
// Nullptr means that no row has the number.
TPollingParamItem* TPollingParamItems::FoundItem(Integer aParameterNumID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->NumberID() == aParameterNumID)
            return GetItem(i);
    return nullptr;
}

bool TPollingParamItems::AddFromOtherItem(TPollingParamItem* aOtherItem)
{
    if (!aOtherItem)
        return false;
    // Copies the whole row, number included, without asking FoundItem, so a number already in the
    // table then appears twice. Assign uses this to take over rows exactly as the source has them.
    Add()->Assign(aOtherItem);
    return true;
}

namespace {

void FillRow(TPollingParamItem* aRow, Integer aParameterNumID, const QString* aCaption, double aValue,
             Integer aValueUnitCode, const QString& aValueUnitStr, Integer aGroupID)
{
    // The update stays open over the setters, so the row's OnChanged is not called for a
    // half-filled row. A null aCaption leaves the caption alone.
    aRow->BeginUpdate();
    aRow->SetNumberID(aParameterNumID);
    if (aCaption)
        aRow->SetCaptionName(*aCaption);
    aRow->SetValue(aValue);
    aRow->SetValueUnitCode(aValueUnitCode);
    aRow->SetValueUnitStr(aValueUnitStr);
    aRow->SetValueOkValid(true);
    aRow->SetGroupID(aGroupID);
    aRow->EndUpdate();
}

} // namespace

TPollingParamItem* TPollingParamItems::AddNewItem(Integer aParameterNumID, const QString& aParameterCaptionName,
                                                  double aValue, Integer aValueUnitCode, const QString& aValueUnitStr,
                                                  Integer aGroupID)
{
    // A known number is refused with nullptr and its row stays unchanged. The XML reader relies on
    // this to detect a number that comes twice.
    if (FoundItem(aParameterNumID))
        return nullptr;
    // The row gets its number only in FillRow, after Add has returned; a listener called from
    // inside Add does not see it yet.
    TPollingParamItem* row = Add();
    FillRow(row, aParameterNumID, &aParameterCaptionName, aValue, aValueUnitCode, aValueUnitStr, aGroupID);
    return row;
}

// As above but without a caption, which stays empty in the new row.
TPollingParamItem* TPollingParamItems::AddNewItem(Integer aParameterNumID, double aValue, Integer aValueUnitCode,
                                                  const QString& aValueUnitStr, Integer aGroupID)
{
    if (FoundItem(aParameterNumID))
        return nullptr;
    TPollingParamItem* row = Add();
    FillRow(row, aParameterNumID, nullptr, aValue, aValueUnitCode, aValueUnitStr, aGroupID);
    return row;
}

TPollingParamItem* TPollingParamItems::InsertNewItem(int aIndex, Integer aParameterNumID,
                                                     const QString& aParameterCaptionName, double aValue,
                                                     Integer aValueUnitCode, const QString& aValueUnitStr,
                                                     Integer aGroupID)
{
    // Checked before the insertion, so a refused number does not shift the rows behind aIndex.
    if (FoundItem(aParameterNumID))
        return nullptr;
    TPollingParamItem* row = Insert(aIndex);
    FillRow(row, aParameterNumID, &aParameterCaptionName, aValue, aValueUnitCode, aValueUnitStr, aGroupID);
    return row;
}

// The caption of the inserted row stays empty; a known number gives nullptr here too.
TPollingParamItem* TPollingParamItems::InsertNewItem(int aIndex, Integer aParameterNumID, double aValue,
                                                     Integer aValueUnitCode, const QString& aValueUnitStr,
                                                     Integer aGroupID)
{
    if (FoundItem(aParameterNumID))
        return nullptr;
    TPollingParamItem* row = Insert(aIndex);
    FillRow(row, aParameterNumID, nullptr, aValue, aValueUnitCode, aValueUnitStr, aGroupID);
    return row;
}

namespace {

void ApplyUnit(TPollingParamItem* aRow, Integer aValueUnitCode, const QString& aValueUnitStr)
{
    // The sign of the code chooses what is stored. For a row with code 5 and text "m", the call
    // (7, "mm") gives 7 and "mm", (-2, "mm") keeps 5 and sets "mm", and (-1, "mm") changes
    // neither.
    if (aValueUnitCode >= 0) {
        aRow->SetValueUnitCode(aValueUnitCode);
        aRow->SetValueUnitStr(aValueUnitStr);
    } else if (aValueUnitCode <= -2) {
        aRow->SetValueUnitStr(aValueUnitStr);
    }
}

} // namespace

bool TPollingParamItems::UpdateItem(Integer aParameterNumID, const QString& aParameterCaptionName, double aValue,
                                    Integer aValueUnitCode, const QString& aValueUnitStr)
{
    TPollingParamItem* row = FoundItem(aParameterNumID);
    // An unknown number gets a new row only if FAddNewItemAtUpdate is set; otherwise the call
    // returns false and changes nothing.
    if (!row && FAddNewItemAtUpdate)
        row = Add();
    if (!row)
        return false;
    row->BeginUpdate();
    // Needed for a row just added, which has no number yet; on a found row it is the same number
    // and reports nothing. The group is not touched, so an added row keeps -1.
    row->SetNumberID(aParameterNumID);
    row->SetCaptionName(aParameterCaptionName);
    row->SetValue(aValue);
    ApplyUnit(row, aValueUnitCode, aValueUnitStr);
    row->SetValueOkValid(true);
    row->EndUpdate();
    return true;
}

// Leaves the caption as it is: a found row keeps its own, an added one has none.
bool TPollingParamItems::UpdateItem(Integer aParameterNumID, double aValue, Integer aValueUnitCode,
                                    const QString& aValueUnitStr)
{
    TPollingParamItem* row = FoundItem(aParameterNumID);
    if (!row && FAddNewItemAtUpdate)
        row = Add();
    if (!row)
        return false;
    row->BeginUpdate();
    row->SetNumberID(aParameterNumID);
    row->SetValue(aValue);
    ApplyUnit(row, aValueUnitCode, aValueUnitStr);
    row->SetValueOkValid(true);
    row->EndUpdate();
    return true;
}

bool TPollingParamItems::UpdateItemUnit(Integer aParameterNumID, Integer aValueUnitCode, const QString& aValueUnitStr)
{
    // Does not add a row, whatever FAddNewItemAtUpdate says. The value stays as it is and is not
    // converted to the new unit.
    TPollingParamItem* row = FoundItem(aParameterNumID);
    if (!row)
        return false;
    row->BeginUpdate();
    ApplyUnit(row, aValueUnitCode, aValueUnitStr);
    row->EndUpdate();
    return true;
}

Single TPollingParamItems::GetValue(Integer aParameterNumID) const
{
    const TPollingParamItem* row = FoundItem(aParameterNumID);
    // An unknown number gives 0, just like a stored 0; FoundItem tells them apart. The valid flag
    // is not looked at, and the double is narrowed to single precision.
    return row ? Single(row->Value()) : 0.0f;
}

QString TPollingParamItems::GetValueUnitStr(Integer aParameterNumID) const
{
    const TPollingParamItem* row = FoundItem(aParameterNumID);
    return row ? row->ValueUnitStr() : QString();
}

// Runs the action on the rows inside one update. The action must not remove rows: the following
// row would move into the freed index and be skipped.
template <class F>
void TPollingParamItems::ForEachItem(F&& aAction)
{
    BeginUpdate();
    try {
        for (int i = 0; i < Count(); ++i)
            aAction(GetItem(i));
    } catch (...) {
        // Without this an exception from a row's handler would leave the update open, and
        // DoChanged would stay silent from then on.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TPollingParamItems::SelectAll()
{
    ForEachItem([](TPollingParamItem* r) { r->SetSelected(true); });
}
void TPollingParamItems::DeSelectAll()
{
    ForEachItem([](TPollingParamItem* r) { r->SetSelected(false); });
}
// Flips every row, so each one reports a change: with 3 of 5 rows selected, 2 are selected
// afterwards.
void TPollingParamItems::SelectInvert()
{
    ForEachItem([](TPollingParamItem* r) { r->SetSelected(!r->Selected()); });
}
// Rows start out checked, so on a freshly filled table this changes and reports nothing.
void TPollingParamItems::CheckedAll()
{
    ForEachItem([](TPollingParamItem* r) { r->SetChecked(true); });
}
void TPollingParamItems::UnCheckedAll()
{
    ForEachItem([](TPollingParamItem* r) { r->SetChecked(false); });
}
void TPollingParamItems::CheckedInvert()
{
    ForEachItem([](TPollingParamItem* r) { r->SetChecked(!r->Checked()); });
}
void TPollingParamItems::UplDwnlCheckedAll()
{
    ForEachItem([](TPollingParamItem* r) { r->SetUplDwnl(true); });
}
void TPollingParamItems::UplDwnlUnCheckedAll()
{
    ForEachItem([](TPollingParamItem* r) { r->SetUplDwnl(false); });
}
void TPollingParamItems::UplDwnlCheckInvert()
{
    ForEachItem([](TPollingParamItem* r) { r->SetUplDwnl(!r->UplDwnl()); });
}
// Only the flags are cleared. The values stay, and GetValue goes on returning them.
void TPollingParamItems::ClearAllItemValidState()
{
    ForEachItem([](TPollingParamItem* r) { r->SetValidValue(false); });
}
void TPollingParamItems::SetAllItemValidState()
{
    ForEachItem([](TPollingParamItem* r) { r->SetValidValue(true); });
}

bool TPollingParamItems::IsAnyUplDwnlChecked() const
{
    return GetUplDwnlItemCount() > 0;
}

// Counted anew on each call, so the result is also right in the middle of an update; the two
// counts below work the same way.
int TPollingParamItems::GetSelectedItemCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->Selected() ? 1 : 0;
    return n;
}

int TPollingParamItems::GetCheckedItemCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->Checked() ? 1 : 0;
    return n;
}

int TPollingParamItems::GetUplDwnlItemCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->UplDwnl() ? 1 : 0;
    return n;
}

void TPollingParamItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TPollingParamItems*>(Source);
    // A source of another type, or null, is left to the base class.
    if (!source) {
        TBaseItems::Assign(Source);
        return;
    }
    // Without this check Clear would empty the source before its rows were copied.
    if (source == this)
        return;
    BeginUpdate();
    try {
        Clear();
        // The two settings come along with the rows; SetEnabled reports the switch if the state
        // differs.
        FAddNewItemAtUpdate = source->FAddNewItemAtUpdate;
        SetEnabled(source->FEnabled);
        for (int i = 0; i < source->Count(); ++i)
            AddFromOtherItem(source->GetItem(i));
        // The source's own flag is not copied: the target counts as modified even after taking
        // over an empty table.
        SetModified(true);
    } catch (...) {
        // The rows copied before the exception stay and the former ones are gone, as nothing is
        // rolled back; only the update is closed.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// ---------------------------------------------------------------------------------------------------------
// TPollingParameterHolder

TPollingParameterHolder::TPollingParameterHolder(TComponent* AOwner) : TMyComponent(AOwner)
{
    // The table exists from here until the destructor, so the other methods use the pointer
    // without a check.
    FPollingParameterTable = Create<TPollingParamItems>(this);
}

TPollingParameterHolder::~TPollingParameterHolder()
{
    FreeAndNil(FPollingParameterTable);
}

void TPollingParameterHolder::SetPollingParameterTable(TPollingParamItems* Value)
{
    // Copies the content; the holder keeps its own table object and the caller keeps Value. Null
    // is ignored.
    if (Value)
        FPollingParameterTable->Assign(Value);
}

void TPollingParameterHolder::SetEnabled(bool Value)
{
    FPollingParameterTable->SetEnabled(Value);
}

void TPollingParameterHolder::Assign(TPersistent* Source)
{
    if (auto* source = dynamic_cast<TPollingParameterHolder*>(Source)) {
        FPollingParameterTable->Assign(source->FPollingParameterTable);
        return;
    }
    TMyComponent::Assign(Source);
}

namespace {
// "Value" is written with "." whatever the user's format is, so that the node reads back on any desktop; one
// written in the user's format by an earlier version still reads through the program's conversion.
bool ReadValueText(const QString& aText, double& aValue)
{
    // The "." form is tried first, so "1.5" reads as 1.5 whatever the user's format makes of the
    // point. Only a text that this rejects goes to the second conversion.
    return TryStrToFloat(aText, aValue, TFormatSettings::Invariant()) || TextValueToFloat(aText, aValue);
}
} // namespace

// Writes number, caption, value, unit and group of the rows. The selected, checked, UplDwnl and
// valid flags are not written, so after loading they have the state of a newly added row.
bool TPollingParameterHolder::AddParametersToXMLNode(pugi::xml_node aXMLRoot, const QString& aItemsRootName)
{
    if (!aXMLRoot || aItemsRootName.isEmpty())
        return false;
    pugi::xml_node root = AppendChildElement(aXMLRoot, aItemsRootName);
    // The count starts at 0 because the number of rows written is known only after the loop.
    if (!root || !SetAttributeText(root, QStringLiteral("RecordCount"), QStringLiteral("0")))
        return false;
    int written = 0;
    for (int i = 0; i < FPollingParameterTable->Count(); ++i) {
        const TPollingParamItem* row = FPollingParameterTable->GetItem(i);
        pugi::xml_node item = AppendChildElement(root, QStringLiteral("Item"));
        const bool ok =
            item && SetAttributeText(item, QStringLiteral("PID"), IntToStr(row->NumberID()))
            && SetAttributeText(item, QStringLiteral("CaptionName"), row->CaptionName())
            && SetAttributeText(item, QStringLiteral("Value"), FloatToStr(row->Value(), TFormatSettings::Invariant()))
            && SetAttributeText(item, QStringLiteral("Unit"), row->ValueUnitStr())
            && SetAttributeText(item, QStringLiteral("UnitCode"), IntToStr(row->ValueUnitCode()))
            && SetAttributeText(item, QStringLiteral("Group"), IntToStr(row->GroupID()));
        // A row that fails part way is removed again, so RecordCount equals the number of Item
        // elements left under the root.
        if (ok)
            ++written;
        else if (item)
            root.remove_child(item);
    }
    SetAttributeText(root, QStringLiteral("RecordCount"), IntToStr(written));
    // If 1 of 10 rows fails, the node holds 9 items with RecordCount 9 and the result is false.
    return written == FPollingParameterTable->Count();
}

bool TPollingParameterHolder::GetParametersFromXMLNode(pugi::xml_node aXMLRoot, TPollingParamItems* aParameterTable,
                                                       const QString& aItemsRootName)
{
    if (!aXMLRoot || aItemsRootName.isEmpty())
        return false;
    pugi::xml_node root = ChildByName(aXMLRoot, aItemsRootName);
    if (!root)
        return false;
    Integer recordCount = 0;
    // Without a readable count a damaged list could not be told from a complete one, so loading
    // ends here with the table unchanged.
    if (!HasAttribute(root, QStringLiteral("RecordCount"))
        || !TryStrToInt(AttributeText(root, QStringLiteral("RecordCount")), recordCount))
        return false;

    // Filled in place of the target, so that a failed load leaves the target's rows alone; it is
    // freed on every way out.
    auto scratch = CreateOwned<TPollingParamItems>(nullptr);
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        // Other elements, text and comments between the items are passed over and do not count as
        // errors.
        if (child.type() != pugi::node_element || FromPugi(child.name()) != QLatin1String("Item"))
            continue;
        const QString names[6] = {QStringLiteral("PID"),  QStringLiteral("CaptionName"), QStringLiteral("Value"),
                                  QStringLiteral("Unit"), QStringLiteral("UnitCode"),    QStringLiteral("Group")};
        bool present = true;
        for (const QString& name : names)
            present = present && HasAttribute(child, name);
        Integer pid = 0, unitCode = 0, group = 0;
        double value = 0;
        // An item with a missing attribute or an unreadable number is skipped without ending the
        // loop; the count check below then rejects the list.
        if (!present || !TryStrToInt(AttributeText(child, names[0]), pid)
            || !ReadValueText(AttributeText(child, names[2]), value)
            || !TryStrToInt(AttributeText(child, names[4]), unitCode)
            || !TryStrToInt(AttributeText(child, names[5]), group))
            continue;
        // A number read before makes the child fail.
        if (!scratch->AddNewItem(pid, AttributeText(child, names[1]), value, unitCode, AttributeText(child, names[3]),
                                 group))
            continue;
    }
    // With RecordCount 3 and items numbered 1, 2, 2 the scratch table has 2 rows, so the load
    // fails. A count of 0 without items is a success and empties the target.
    if (scratch->Count() != recordCount) {
        // Only this mismatch sets -1; the returns further up leave the number of the load before.
        FLastLoadedPNum = -1;
        return false;
    }
    // Set before the copy, so listeners called during Assign already find the new count. A null
    // aParameterTable means the holder's own table.
    FLastLoadedPNum = recordCount;
    (aParameterTable ? aParameterTable : FPollingParameterTable)->Assign(scratch.get());
    return true;
}
