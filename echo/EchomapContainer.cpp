/*
 * Keeps an ordered list of distance and amplitude pairs beside a set of overlay parameters, tells
 * listeners about changes, and writes the list to an XML node or reads it back. A pair puts itself
 * on its holder's list in AfterConstruction and takes itself off in BeforeDestruction, so freeing
 * a pair is also how it is removed. A setter that finds a differing value goes through
 * ReportChange to the holder, which calls the linked listeners first and its own handler after
 * them. Pairs, parameters and holder each count their own BeginUpdate and EndUpdate calls, which
 * must be balanced; the outermost EndUpdate reports what was gathered, while selections and
 * parameter changes partly pass through at once.
 */
#include "echo/EchomapContainer.h"

#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <algorithm>
#include <cmath>

namespace {

// Names shared by the writer and the loader, so changing one makes nodes already written
// unreadable. The writer puts units, unit codes and the selected peak on the parent element only;
// the loader also accepts them on an item.
const QString kItem = QStringLiteral("Item");
const QString kID = QStringLiteral("ID");
const QString kRecordNumber = QStringLiteral("Record_Number");
const QString kDistanceValue = QStringLiteral("Distance_Value");
const QString kDistanceUnit = QStringLiteral("Distance_Unit");
const QString kDistanceUnitCode = QStringLiteral("Distance_UnitCode");
const QString kAmplitudeValue = QStringLiteral("Amplitude_Value");
const QString kAmplitudeUnit = QStringLiteral("Amplitude_Unit");
const QString kAmplitudeUnitCode = QStringLiteral("Amplitude_UnitCode");
const QString kSelectedPeak = QStringLiteral("Selected_Peak");

// A NaN on either side counts as a difference, so that a NaN reading is always reported.
bool SameSingle(Single a, Single b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

// Compares, stores and answers in one call, so that a setter reports only when something really
// changed. T is deduced from both arguments, which therefore must have the same type.
template <class T>
bool StoreDiffering(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

// Whole-number overlay values take the parameter truncated toward zero; what no Cardinal can hold (a
// negative number, a NaN, an overflow) becomes 0 or the largest value.
Cardinal TruncToCardinal(Single aValue)
{
    // Written as a negation so that a NaN, for which every comparison is false, also ends here.
    // 2.9 goes on and becomes 2; -3.5 becomes 0.
    if (!(aValue > 0))
        return 0;
    // The literal has no exact Single and rounds up to 4294967296, so this stops exactly the
    // values whose cast would be undefined. The next lower Single, 4294967040, still goes through
    // the cast.
    if (aValue >= 4294967295.0f)
        return 4294967295u;
    return Cardinal(aValue);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEchoMapPairItem

TEchoMapPairItem::~TEchoMapPairItem()
{
    // FEchoMapHolder is still set here only if BeforeDestruction did not run for this pair. The
    // pair is then taken off the list without any event, so that the list keeps no dangling
    // pointer.
    if (FEchoMapHolder) {
        auto& items = FEchoMapHolder->FItems;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        FEchoMapHolder = nullptr;
    }
}

// Joining waits until construction is over, because JoinItem may hand the pair to listeners
// straight away.
void TEchoMapPairItem::AfterConstruction()
{
    TPersistent::AfterConstruction();
    if (FEchoMapHolder)
        FEchoMapHolder->JoinItem(this);
}

// Leaves while the object is still whole, then clears the pointer so that the destructor does not
// touch the list again. While the deletion handlers run the pair is already off the list, though
// its holder is still set.
void TEchoMapPairItem::BeforeDestruction()
{
    if (FEchoMapHolder)
        FEchoMapHolder->LeaveItem(this);
    FEchoMapHolder = nullptr;
    TPersistent::BeforeDestruction();
}

// The position is looked up in the holder's list on each call, not stored, so it follows moves and
// deletions; -1 for a pair without a holder.
int TEchoMapPairItem::Index() const
{
    return FEchoMapHolder ? FEchoMapHolder->IndexOf(this) : -1;
}

void TEchoMapPairItem::SetIndex(int Value)
{
    if (FEchoMapHolder && FEchoMapHolder->MovePair(this, Value))
        ReportChange(false);
}

QString TEchoMapPairItem::GetNamePath() const
{
    if (!FEchoMapHolder)
        return ClassName();
    return Format(QStringLiteral("%s[%d]"), {FEchoMapHolder->Name(), Index()});
}

// The common end of the setters. It marks the pair as changed, stamps the time, passes the change
// to the holder and then calls the pair's own handler.
void TEchoMapPairItem::ReportChange(bool aSelection)
{
    FChanged = true;
    // Inside the pair's bracket a change waits for the bracket's end, which stamps the pair once; a
    // selection reaches the holder at once.
    if (FUpdateCount > 0 && !aSelection)
        return;
    FLastChangedTime = Now();
    if (FEchoMapHolder)
        FEchoMapHolder->ItemChanged(this, aSelection);
    // A selection made inside the bracket has already gone to the holder, but the pair's own
    // handler still waits for EndUpdate.
    if (FUpdateCount == 0 && OnDataChanged)
        OnDataChanged(this, Index());
}

void TEchoMapPairItem::SetNoIndex(int Value)
{
    if (StoreDiffering(FNoIndex, Value))
        ReportChange(false);
}

// Storing a differing value also makes the pair valid. An equal value returns early and leaves the
// valid mark as it was, which is why code that fills a pair sets the mark itself.
void TEchoMapPairItem::SetDistValue(Single Value)
{
    if (SameSingle(FDistValue, Value))
        return;
    FDistValue = Value;
    FValueValidOk = true;
    ReportChange(false);
}

// While FAutoUnitByUnitCodeOn is set the text follows the unit code, and a text given here is
// ignored without a report.
void TEchoMapPairItem::SetDistUnitStr(const QString& Value)
{
    if (!FAutoUnitByUnitCodeOn && StoreDiffering(FDistUnitStr, Value))
        ReportChange(false);
}

void TEchoMapPairItem::SetDistUnitCode(Byte Value)
{
    // Both stores run before the test. Joined directly by || the second would be skipped whenever
    // the code changed, leaving the old text beside the new code.
    const bool codeChanged = StoreDiffering(FDistUnitCode, Value);
    const bool textChanged = FAutoUnitByUnitCodeOn && StoreDiffering(FDistUnitStr, PairTableUnitStrByUnitCode(Value));
    if (codeChanged || textChanged)
        ReportChange(false);
}

// Follows the same rule as SetDistValue: only a differing amplitude marks the pair valid and is
// reported.
void TEchoMapPairItem::SetAmplValue(Single Value)
{
    if (SameSingle(FAmplValue, Value))
        return;
    FAmplValue = Value;
    FValueValidOk = true;
    ReportChange(false);
}

void TEchoMapPairItem::SetAmplUnitStr(const QString& Value)
{
    if (!FAutoUnitByUnitCodeOn && StoreDiffering(FAmplUnitStr, Value))
        ReportChange(false);
}

void TEchoMapPairItem::SetAmplUnitCode(Byte Value)
{
    const bool codeChanged = StoreDiffering(FAmplUnitCode, Value);
    const bool textChanged = FAutoUnitByUnitCodeOn && StoreDiffering(FAmplUnitStr, PairTableUnitStrByUnitCode(Value));
    if (codeChanged || textChanged)
        ReportChange(false);
}

void TEchoMapPairItem::SetDistUnit(const QString& aDistUnitStr, Byte aDistUnitCode)
{
    BeginUpdate();
    SetDistUnitStr(aDistUnitStr);
    SetDistUnitCode(aDistUnitCode);
    if (FChanged)
        ReportChange(false);
    EndUpdate();
}

void TEchoMapPairItem::SetAmplUnit(const QString& aAmplUnitStr, Byte aAmplUnitCode)
{
    BeginUpdate();
    SetAmplUnitStr(aAmplUnitStr);
    SetAmplUnitCode(aAmplUnitCode);
    if (FChanged)
        ReportChange(false);
    EndUpdate();
}

void TEchoMapPairItem::SetAutoUnitByUnitCodeOn(bool Value)
{
    if (FAutoUnitByUnitCodeOn == Value)
        return;
    // Switching on replaces the texts by those of the codes, but a code of 0 keeps the text it
    // has. Switching off leaves both texts as they are and only lets them be set by hand again.
    if (Value) {
        if (FDistUnitCode != 0 && StoreDiffering(FDistUnitStr, PairTableUnitStrByUnitCode(FDistUnitCode)))
            ReportChange(false);
        if (FAmplUnitCode != 0 && StoreDiffering(FAmplUnitStr, PairTableUnitStrByUnitCode(FAmplUnitCode)))
            ReportChange(false);
    }
    FAutoUnitByUnitCodeOn = Value;
}

void TEchoMapPairItem::SetIndexSPeak(int Value)
{
    if (StoreDiffering(FIndexSPeak, Value))
        ReportChange(false);
}

void TEchoMapPairItem::SetStatus(const QString& Value)
{
    if (StoreDiffering(FStatus, Value))
        ReportChange(false);
}

void TEchoMapPairItem::SetValueValidOk(bool Value)
{
    if (StoreDiffering(FValueValidOk, Value))
        ReportChange(false);
}

// Reports as a selection, which reaches the holder's links even inside a pair's or holder's
// bracket.
void TEchoMapPairItem::SetSelected(bool Value)
{
    if (StoreDiffering(FSelected, Value))
        ReportChange(true);
}

bool TEchoMapPairItem::IsSelectedPeak() const
{
    // FIndexSPeak names a position in the list, and the pair is the peak only while it stands
    // there: with 2 stored in every pair, just the one at position 2 answers true. The test for -1
    // is needed because a pair without a holder also has Index() -1 and would match.
    return FIndexSPeak != -1 && FIndexSPeak == Index();
}

void TEchoMapPairItem::SetSelectedPeak(bool aPeakSelected)
{
    if (IsSelectedPeak() == aPeakSelected)
        return;
    // Stores the position of this moment; a later move or a deletion before the pair does not
    // update it.
    SetIndexSPeak(aPeakSelected ? Index() : -1);
}

void TEchoMapPairItem::BeginUpdate()
{
    // Only the outermost bracket starts afresh; a nested one must not forget changes already made.
    if (FUpdateCount == 0)
        FChanged = false;
    ++FUpdateCount;
}

void TEchoMapPairItem::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    // The count is already 0 when ReportChange runs below, so the change now goes all the way to
    // the holder and the handler, once for the whole bracket.
    if (--FUpdateCount != 0 || !FChanged)
        return;
    ReportChange(false);
    // ReportChange has set the mark again, so it is cleared after the call.
    FChanged = false;
}

// Writes the fields directly so that the whole reset makes one report. FNoIndex stays, the
// amplitude gets its default unit instead of a blank one, and the pair no longer counts as valid,
// so it is left out when saving and DelEmptyItems would remove it.
void TEchoMapPairItem::Reset()
{
    FDistValue = 0;
    FDistUnitStr.clear();
    FDistUnitCode = 0;
    FAmplValue = 0;
    FAmplUnitStr = QString::fromLatin1(EchoMapAmplUnitStr);
    FAmplUnitCode = EchoMapAmplUnitCode;
    FIndexSPeak = -1;
    FStatus.clear();
    FSelected = false;
    FValueValidOk = false;
    ReportChange(false);
}

void TEchoMapPairItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TEchoMapPairItem*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    // The fields are copied past the setters, so the unit texts arrive as they are even when the
    // destination derives its texts from codes. The destination keeps its own holder, handler,
    // bracket count and FAutoUnitByUnitCodeOn.
    dest->FNoIndex = FNoIndex;
    dest->FDistValue = FDistValue;
    dest->FDistUnitStr = FDistUnitStr;
    dest->FDistUnitCode = FDistUnitCode;
    dest->FAmplValue = FAmplValue;
    dest->FAmplUnitStr = FAmplUnitStr;
    dest->FAmplUnitCode = FAmplUnitCode;
    dest->FIndexSPeak = FIndexSPeak;
    dest->FStatus = FStatus;
    dest->FValueValidOk = FValueValidOk;
    dest->FSelected = FSelected;
    dest->ReportChange(false);
    // Must follow ReportChange, which stamps the current time; the copy is to carry the source's
    // time.
    dest->FLastChangedTime = FLastChangedTime;
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapParametersInfos

void TEchoMapParametersInfos::ReportChange(int aParamID)
{
    FChanged = true;
    // The holder is told of every parameter even inside this object's bracket; only the object's
    // own OnChanged waits for EndUpdate.
    if (FEchoMapHolder)
        FEchoMapHolder->ParamInfoChanged(aParamID);
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this, aParamID);
}

// The Single setters come through here, and aParamID tells listeners which overlay value moved. A
// NaN is reported each time it is stored, since SameSingle never finds it equal.
void TEchoMapParametersInfos::StoreSingle(Single& aField, Single aValue, Word aParamID)
{
    if (SameSingle(aField, aValue))
        return;
    aField = aValue;
    ReportChange(aParamID);
}

void TEchoMapParametersInfos::StoreCardinal(Cardinal& aField, Cardinal aValue, Word aParamID)
{
    if (StoreDiffering(aField, aValue))
        ReportChange(aParamID);
}

void TEchoMapParametersInfos::SetMaxDistance(Single Value)
{
    StoreSingle(FMaxDistance, Value, ParamID_MaxDistance);
}
void TEchoMapParametersInfos::SetBlockingValue2(Single Value)
{
    StoreSingle(FBlockingValue2, Value, ParamID_BlockingValue2);
}
void TEchoMapParametersInfos::SetAssigned4mAValue(Single Value)
{
    StoreSingle(FAssigned4mAValue, Value, ParamID_Assigned4mAValue);
}
void TEchoMapParametersInfos::SetAssigned20mAValue(Single Value)
{
    StoreSingle(FAssigned20mAValue, Value, ParamID_Assigned20mAValue);
}
void TEchoMapParametersInfos::SetTresholdValue(Single Value)
{
    StoreSingle(FTresholdValue, Value, ParamID_TresholdValue);
}
void TEchoMapParametersInfos::SetEchoNumber(Cardinal Value)
{
    StoreCardinal(FEchoNumber, Value, ParamID_EchoNumber);
}
void TEchoMapParametersInfos::SetMeasureWindowPlace(Cardinal Value)
{
    StoreCardinal(FMeasureWindowPlace, Value, ParamID_MeasureWindowPlace);
}
void TEchoMapParametersInfos::SetEchoSizeInWindow(Cardinal Value)
{
    StoreCardinal(FEchoSizeInWindow, Value, ParamID_EchoSizeInWindow);
}
void TEchoMapParametersInfos::SetEchoPlaceInWindow(Cardinal Value)
{
    StoreCardinal(FEchoPlaceInWindow, Value, ParamID_EchoPlaceInWindow);
}
void TEchoMapParametersInfos::SetSignalNosieRatio(Single Value)
{
    StoreSingle(FSignalNosieRatio, Value, ParamID_SignalNosieRatio);
}
void TEchoMapParametersInfos::SetBlockingValueP75(Single Value)
{
    StoreSingle(FBlockingValueP75, Value, ParamID_BlockingValueP75);
}

// The unit has no parameter number of its own, so its change is reported under the maximum
// distance. Inside the bracket the holder gets that number, while OnChanged gets a single -1 at
// the end.
void TEchoMapParametersInfos::SetDistanceUnit(Byte new_unit_code, const QString& new_unit_str)
{
    BeginUpdate();
    const bool codeChanged = StoreDiffering(FDistanceUnitCode, new_unit_code);
    const bool textChanged = StoreDiffering(FDistanceUnit, new_unit_str);
    if (codeChanged || textChanged)
        ReportChange(ParamID_MaxDistance);
    EndUpdate();
}

void TEchoMapParametersInfos::SetAssigned4And20mAValueUnit(Byte new_unit_code, const QString& new_unit_str)
{
    BeginUpdate();
    const bool codeChanged = StoreDiffering(FAssigned4And20mAValueUnitCode, new_unit_code);
    const bool textChanged = StoreDiffering(FAssigned4And20mAValueUnit, new_unit_str);
    if (codeChanged || textChanged) {
        // One unit serves both current limits, so the holder hears of both parameters; the bracket
        // joins the two into one OnChanged call.
        ReportChange(ParamID_Assigned4mAValue);
        ReportChange(ParamID_Assigned20mAValue);
    }
    EndUpdate();
}

// Sends a value that arrives by parameter number to its field. The whole-number parameters are
// truncated on the way, so 3.7 for ParamID_EchoNumber stores 3. An unknown number changes nothing
// and is not reported.
void TEchoMapParametersInfos::SetValueByParamID(Word paramID, Single new_value)
{
    if (paramID == ParamID_MaxDistance)
        SetMaxDistance(new_value);
    else if (paramID == ParamID_BlockingValue1)
        StoreSingle(FBlockingValue1, new_value, ParamID_BlockingValue1);
    else if (paramID == ParamID_BlockingValue2)
        SetBlockingValue2(new_value);
    else if (paramID == ParamID_Assigned4mAValue)
        SetAssigned4mAValue(new_value);
    else if (paramID == ParamID_Assigned20mAValue)
        SetAssigned20mAValue(new_value);
    else if (paramID == ParamID_TresholdValue)
        SetTresholdValue(new_value);
    else if (paramID == ParamID_EchoNumber)
        SetEchoNumber(TruncToCardinal(new_value));
    else if (paramID == ParamID_MeasureWindowPlace)
        SetMeasureWindowPlace(TruncToCardinal(new_value));
    else if (paramID == ParamID_EchoSizeInWindow)
        SetEchoSizeInWindow(TruncToCardinal(new_value));
    else if (paramID == ParamID_EchoPlaceInWindow)
        SetEchoPlaceInWindow(TruncToCardinal(new_value));
    else if (paramID == ParamID_SignalNosieRatio)
        SetSignalNosieRatio(new_value);
    else if (paramID == ParamID_BlockingValueP75)
        SetBlockingValueP75(new_value);
}

void TEchoMapParametersInfos::BeginUpdate()
{
    if (FUpdateCount == 0)
        FChanged = false;
    ++FUpdateCount;
}

void TEchoMapParametersInfos::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount != 0)
        return;
    // -1 stands for no particular parameter: several may have changed inside the bracket, so a
    // listener has to look at them all.
    if (FChanged && OnChanged)
        OnChanged(this, -1);
    FChanged = false;
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapHolder

TEchoMapHolder::TEchoMapHolder(TComponent* AOwner) : TComponent(AOwner)
{
    // Owned by the holder and deleted in its destructor.
    FEchoMapParamInfos = new TEchoMapParametersInfos(this);
}

TEchoMapHolder::~TEchoMapHolder()
{
    // Takes each remaining pair off the list and cuts its link before deleting it, so that the
    // pair's destructor does not search or change the list being emptied.
    while (!FItems.empty()) {
        TEchoMapPairItem* item = FItems.back();
        FItems.pop_back();
        item->FEchoMapHolder = nullptr;
        delete item;
    }
    delete FEchoMapParamInfos;
}

void TEchoMapHolder::BeforeDestruction()
{
    // The pairs go while the holder and its links still work, so listeners can hear of the
    // deletions before they are told that the holder itself is going.
    DelAllItems();
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TComponent::BeforeDestruction();
}

template <class F>
void TEchoMapHolder::NotifyLinks(F&& aCall)
{
    FEventLinks.ForEach<TEchomapEventsLink>(std::forward<F>(aCall));
}

// Calls one kind of pair event: aHandler picks the member to call in each link, aOwn is the
// holder's matching handler and comes last. Adding, inserting and changing share it because their
// handlers take the same arguments.
void TEchoMapHolder::NotifyItem(TEchoMapItemChangedEvent TEchomapEventsLink::*aHandler,
                                const TEchoMapItemChangedEvent& aOwn, int aPosition, TEchoMapPairItem* aItem)
{
    NotifyLinks([&](TEchomapEventsLink* link) {
        // A copy: the handler may free its own record.
        const TEchoMapItemChangedEvent handler = link->*aHandler;
        if (handler)
            handler(this, aPosition, aItem);
    });
    if (aOwn)
        aOwn(this, aPosition, aItem);
}

// Called by a pair as it comes into being. The pair goes to the end, hence the position
// GetTableSize() - 1 in the event. FHoldAddNotification lets Insert keep this event back and send
// its own.
void TEchoMapHolder::JoinItem(TEchoMapPairItem* aItem)
{
    FItems.push_back(aItem);
    if (FUpdateCount > 0 || FHoldAddNotification)
        return;
    NotifyItem(&TEchomapEventsLink::OnItemAdd, OnItemAdd, GetTableSize() - 1, aItem);
}

void TEchoMapHolder::LeaveItem(TEchoMapPairItem* aItem)
{
    // Taken before the erase: handlers get the position the pair had, while the list they see is
    // already without it.
    const int position = IndexOf(aItem);
    if (position < 0)
        return;
    FItems.erase(FItems.begin() + position);
    if (FUpdateCount > 0)
        return;
    NotifyLinks([&](TEchomapEventsLink* link) {
        const TEchoMapItemDelEvent handler = link->OnItemDel;
        if (handler)
            handler(this, position);
    });
    if (OnItemDel)
        OnItemDel(this, position);
}

void TEchoMapHolder::ItemChanged(TEchoMapPairItem* aItem, bool aSelection)
{
    FLastChanged = aItem->FLastChangedTime;
    // A selection goes to the links at once, whatever brackets are open, and then also counts as
    // an ordinary change below.
    if (aSelection) {
        NotifyLinks([&](TEchomapEventsLink* link) {
            const TEchoMapItemSelectedEvent handler = link->OnItemSelected;
            if (handler)
                handler(this, aItem);
        });
    }
    FChanged = true;
    // Inside the pair's or the holder's bracket the change waits for the bracket's end.
    if (FUpdateCount > 0 || aItem->FUpdateCount > 0)
        return;
    NotifyItem(&TEchomapEventsLink::OnItemChanged, OnItemChanged, IndexOf(aItem), aItem);
}

void TEchoMapHolder::ParamInfoChanged(int aParamID)
{
    FParamInfoChanged = true;
    // Inside the holder's bracket the links wait for EndUpdate, which gives them -1. The holder's
    // own handler below is called with the parameter's number each time.
    if (FUpdateCount == 0) {
        NotifyLinks([&](TEchomapEventsLink* link) {
            const TEchoMapParamInfoChangedEvent handler = link->OnParamInfoChanged;
            if (handler)
                handler(this, aParamID);
        });
    }
    if (OnParamInfoChanged)
        OnParamInfoChanged(this, aParamID);
}

// Reports a change of the table as a whole, such as a new order or an emptied list. Inside a
// bracket it only leaves the mark, and EndUpdate calls it again once the count is 0.
void TEchoMapHolder::DoChanged()
{
    FChanged = true;
    if (FUpdateCount > 0)
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

void TEchoMapHolder::BeginUpdate()
{
    if (FUpdateCount == 0) {
        // Changes outside a bracket also set these marks, so they are cleared here or the next
        // EndUpdate would report old news.
        FChanged = false;
        FParamInfoChanged = false;
        FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
        if (OnBeginUpdate)
            OnBeginUpdate(this);
    }
    ++FUpdateCount;
}

void TEchoMapHolder::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    // The count is 0 before any handler below runs, so a change a handler makes is reported at
    // once and does not wait for another bracket.
    if (--FUpdateCount != 0)
        return;
    if (FChanged)
        DoChanged();
    if (FParamInfoChanged) {
        NotifyLinks([&](TEchomapEventsLink* link) {
            const TEchoMapParamInfoChangedEvent handler = link->OnParamInfoChanged;
            if (handler)
                handler(this, -1);
        });
        if (OnParamInfoChanged)
            OnParamInfoChanged(this, -1);
    }
    // DoChanged sets FChanged again, so the marks are cleared only after the reports. OnEndUpdate
    // comes last, after listeners have heard what changed.
    FChanged = false;
    FParamInfoChanged = false;
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TEchoMapHolder::SetItem(int Index, TEchoMapPairItem* Item)
{
    TEchoMapPairItem* target = GetItem(Index);
    // Copies the contents into the pair already standing there; the list keeps its own object and
    // Item stays with the caller. A missing pair on either side, or a pair given to itself, does
    // nothing.
    if (target && Item && target != Item)
        target->Assign(Item);
}

TEchoMapPairItem* TEchoMapHolder::FoundItem(int ItemNoIndex) const
{
    // The first match wins, as pair numbers are not kept unique: callers may give any number.
    for (TEchoMapPairItem* item : FItems)
        if (item->NoIndex() == ItemNoIndex)
            return item;
    return nullptr;
}

TEchoMapPairItem* TEchoMapHolder::GetSelectedPeakItem() const
{
    // Each pair judges for itself by comparing its stored peak position with where it stands, so
    // the answer can change after a move although no pair was edited.
    for (TEchoMapPairItem* item : FItems)
        if (item->IsSelectedPeak())
            return item;
    return nullptr;
}

int TEchoMapHolder::GetSelectedPeakIndex() const
{
    const TEchoMapPairItem* item = GetSelectedPeakItem();
    return item ? item->Index() : -1;
}

int TEchoMapHolder::GetSelectedPeakNoIndex() const
{
    const TEchoMapPairItem* item = GetSelectedPeakItem();
    return item ? item->NoIndex() : -1;
}

// Creating the pair with this holder as owner puts it on the list through JoinItem. Null when the
// table is full, which callers must check.
TEchoMapPairItem* TEchoMapHolder::Add()
{
    if (TableIsFull())
        return nullptr;
    TEchoMapPairItem* item = Create<TEchoMapPairItem>(this);
    item->FAutoUnitByUnitCodeOn = FAutoUnitByUnitCodeOn;
    // Numbered without a report of its own: the addition was the news.
    item->FNoIndex = GetTableSize();
    return item;
}

TEchoMapPairItem* TEchoMapHolder::Insert(int Index)
{
    // The add event is held back so that listeners hear of one insertion at the final position
    // instead of an addition at the end. The former value is put back, not false, in case the
    // event was already being held.
    const bool held = FHoldAddNotification;
    FHoldAddNotification = true;
    TEchoMapPairItem* item = Add();
    FHoldAddNotification = held;
    if (!item)
        return nullptr;
    // The pair starts at the end and is moved to its place. Its number still comes from the table
    // size, not from Index.
    MovePair(item, Index);
    if (FUpdateCount == 0)
        NotifyItem(&TEchomapEventsLink::OnItemInsert, OnItemInsert, IndexOf(item), item);
    return item;
}

namespace {

// Fills a pair inside its own bracket, so that listeners hear of one change instead of one for
// each field. Selection is not touched.
void FillPair(TEchoMapPairItem* aItem, int aNoIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
              Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode,
              const QString& aStatus)
{
    aItem->BeginUpdate();
    aItem->SetNoIndex(aNoIndex);
    aItem->SetIndexSPeak(aIndexSPeak);
    aItem->SetDistValue(aDistValue);
    aItem->SetDistUnitStr(aDistUnitStr);
    aItem->SetDistUnitCode(aDistUnitCode);
    aItem->SetAmplValue(aAmplValue);
    aItem->SetAmplUnitStr(aAmplUnitStr);
    aItem->SetAmplUnitCode(aAmplUnitCode);
    aItem->SetStatus(aStatus);
    // Needed although the value setters mark the pair valid: a distance and amplitude of 0 given
    // to a pair already holding 0 would return early and leave it invalid.
    aItem->SetValueValidOk(true);
    aItem->EndUpdate();
}

} // namespace

TEchoMapPairItem* TEchoMapHolder::AddNewItem(int aIndexSPeak, Single aDistValue, Byte aDistUnitCode, Single aAmplValue,
                                             Byte aAmplUnitCode, const QString& aStatus)
{
    // No unit texts are given: with FAutoUnitByUnitCodeOn set the codes supply them, otherwise
    // they become empty.
    return AddNewItem(aIndexSPeak, aDistValue, QString(), aDistUnitCode, aAmplValue, QString(), aAmplUnitCode, aStatus);
}

TEchoMapPairItem* TEchoMapHolder::AddNewItem(int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                             Single aAmplValue, const QString& aAmplUnitStr, const QString& aStatus)
{
    return AddNewItem(aIndexSPeak, aDistValue, aDistUnitStr, 0, aAmplValue, aAmplUnitStr, 0, aStatus);
}

TEchoMapPairItem* TEchoMapHolder::AddNewItem(int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                             Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr,
                                             Byte aAmplUnitCode, const QString& aStatus)
{
    // Read before the pair exists, hence the + 1: with three pairs in the table the new one is
    // number 4, the same number Add gives.
    return AddNewItem(GetTableSize() + 1, aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue,
                      aAmplUnitStr, aAmplUnitCode, aStatus);
}

TEchoMapPairItem* TEchoMapHolder::AddNewItem(int aNoIndex, int aIndexSPeak, Single aDistValue,
                                             const QString& aDistUnitStr, Byte aDistUnitCode, Single aAmplValue,
                                             const QString& aAmplUnitStr, Byte aAmplUnitCode, const QString& aStatus)
{
    TEchoMapPairItem* item = Add();
    if (item)
        FillPair(item, aNoIndex, aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue, aAmplUnitStr,
                 aAmplUnitCode, aStatus);
    return item;
}

bool TEchoMapHolder::AddNewItemIsSuccess(int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                         Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr,
                                         Byte aAmplUnitCode, const QString& aStatus)
{
    return AddNewItem(aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue, aAmplUnitStr, aAmplUnitCode,
                      aStatus)
           != nullptr;
}

TEchoMapPairItem* TEchoMapHolder::InsertNewItem(int aIndex, int aIndexSPeak, Single aDistValue, Byte aDistUnitCode,
                                                Single aAmplValue, Byte aAmplUnitCode, const QString& aStatus)
{
    return InsertNewItem(aIndex, aIndexSPeak, aDistValue, QString(), aDistUnitCode, aAmplValue, QString(),
                         aAmplUnitCode, aStatus);
}

TEchoMapPairItem* TEchoMapHolder::InsertNewItem(int aIndex, int aIndexSPeak, Single aDistValue,
                                                const QString& aDistUnitStr, Single aAmplValue,
                                                const QString& aAmplUnitStr, const QString& aStatus)
{
    return InsertNewItem(aIndex, aIndexSPeak, aDistValue, aDistUnitStr, 0, aAmplValue, aAmplUnitStr, 0, aStatus);
}

TEchoMapPairItem* TEchoMapHolder::InsertNewItem(int aIndex, int aIndexSPeak, Single aDistValue,
                                                const QString& aDistUnitStr, Byte aDistUnitCode, Single aAmplValue,
                                                const QString& aAmplUnitStr, Byte aAmplUnitCode, const QString& aStatus)
{
    // The number counts pairs and does not tell the place: inserting at position 0 of a table of
    // three gives number 4.
    return InsertNewItem(aIndex, GetTableSize() + 1, aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue,
                         aAmplUnitStr, aAmplUnitCode, aStatus);
}

TEchoMapPairItem* TEchoMapHolder::InsertNewItem(int aIndex, int aNoIndex, int aIndexSPeak, Single aDistValue,
                                                const QString& aDistUnitStr, Byte aDistUnitCode, Single aAmplValue,
                                                const QString& aAmplUnitStr, Byte aAmplUnitCode, const QString& aStatus)
{
    TEchoMapPairItem* item = Insert(aIndex);
    if (item)
        FillPair(item, aNoIndex, aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue, aAmplUnitStr,
                 aAmplUnitCode, aStatus);
    return item;
}

bool TEchoMapHolder::InsertNewItemIsSuccess(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                            Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr,
                                            Byte aAmplUnitCode, const QString& aStatus)
{
    return InsertNewItem(aIndex, aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue, aAmplUnitStr,
                         aAmplUnitCode, aStatus)
           != nullptr;
}

bool TEchoMapHolder::UpdateItem(int aIndex, int aIndexSPeak, Single aDistValue, Byte aDistUnitCode, Single aAmplValue,
                                Byte aAmplUnitCode, const QString& aStatus)
{
    return UpdateItem(aIndex, aIndexSPeak, aDistValue, QString(), aDistUnitCode, aAmplValue, QString(), aAmplUnitCode,
                      aStatus);
}

bool TEchoMapHolder::UpdateItem(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                Single aAmplValue, const QString& aAmplUnitStr, const QString& aStatus)
{
    return UpdateItem(aIndex, aIndexSPeak, aDistValue, aDistUnitStr, 0, aAmplValue, aAmplUnitStr, 0, aStatus);
}

bool TEchoMapHolder::UpdateItem(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode,
                                const QString& aStatus)
{
    return UpdateItem(aIndex, GetTableSize() + 1, aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue,
                      aAmplUnitStr, aAmplUnitCode, aStatus);
}

bool TEchoMapHolder::UpdateItem(int aIndex, int aNoIndex, int aIndexSPeak, Single aDistValue,
                                const QString& aDistUnitStr, Byte aDistUnitCode, Single aAmplValue,
                                const QString& aAmplUnitStr, Byte aAmplUnitCode, const QString& aStatus)
{
    TEchoMapPairItem* item = GetItem(aIndex);
    if (!item)
        return false;
    FillPair(item, aNoIndex, aIndexSPeak, aDistValue, aDistUnitStr, aDistUnitCode, aAmplValue, aAmplUnitStr,
             aAmplUnitCode, aStatus);
    return true;
}

// Freeing is enough, since the pair takes itself off the list and the deletion event comes from
// LeaveItem. An index without a pair is ignored.
void TEchoMapHolder::DelItem(int Index)
{
    if (TEchoMapPairItem* item = GetItem(Index))
        Free(item);
}

void TEchoMapHolder::DelAllItems()
{
    if (FUpdateCount > 0) {
        // Inside the bracket no pair's leaving is told: the pairs go all at once, in list order.
        decltype(FItems) items;
        items.swap(FItems);
        for (TEchoMapPairItem* item : items) {
            // With the link cut, BeforeDestruction skips LeaveItem, and the swap has already
            // emptied FItems for anyone who looks at it meanwhile.
            item->FEchoMapHolder = nullptr;
            Free(item);
        }
    } else {
        // Each freed pair removes itself from the front in LeaveItem, which is what ends the loop.
        // Every event therefore carries position 0.
        while (!FItems.empty())
            Free(FItems.front());
    }
    DoChanged();
}

void TEchoMapHolder::DelAllSelectedItems()
{
    // Runs backwards because freeing a pair shifts those behind it down; the positions still to be
    // visited stay the same.
    for (int i = GetTableSize() - 1; i >= 0; --i)
        if (TEchoMapPairItem* item = GetItem(i); item && item->Selected())
            Free(item);
}

void TEchoMapHolder::DelEmptyItems()
{
    // Empty means not marked valid, whatever the values are. Backwards for the same reason as
    // above.
    for (int i = GetTableSize() - 1; i >= 0; --i)
        if (TEchoMapPairItem* item = GetItem(i); item && !item->ValueValidOk())
            Free(item);
}

void TEchoMapHolder::ClearAllItemsValue()
{
    // The bracket replaces the holder's change event for each pair by one DoChanged at the end.
    // The pairs stay in the table with their numbers.
    BeginUpdate();
    for (TEchoMapPairItem* item : PairsSnapshot())
        item->Reset();
    EndUpdate();
}

void TEchoMapHolder::ClearAllSelectedItemsValue()
{
    BeginUpdate();
    for (TEchoMapPairItem* item : PairsSnapshot())
        if (item->Selected())
            item->Reset();
    EndUpdate();
}

void TEchoMapHolder::MoveBy(TEchoMapPairItem* aItem, int aStep)
{
    const int position = IndexOf(aItem);
    if (position < 0 || aStep == 0)
        return;
    // The target is kept within the table: from position 1 a step of -5 leads to 0, and in a table
    // of four a step of 10 from position 2 leads to 3. A move is reported as a change of the whole
    // table, since other pairs shift too.
    if (MovePair(aItem, std::clamp(position + aStep, 0, GetTableSize() - 1)))
        DoChanged();
}

void TEchoMapHolder::MoveItemUp(TEchoMapPairItem* WhichItem, Word StepUp)
{
    MoveBy(WhichItem, -static_cast<int>(StepUp));
}

void TEchoMapHolder::MoveItemDown(TEchoMapPairItem* WhichItem, Word StepDown)
{
    MoveBy(WhichItem, static_cast<int>(StepDown));
}

void TEchoMapHolder::SelectAll()
{
    // Links still hear of each pair whose selection changes; the bracket gathers only the general
    // change into one report. Pairs already selected report nothing.
    BeginUpdate();
    for (TEchoMapPairItem* item : PairsSnapshot())
        item->SetSelected(true);
    EndUpdate();
}

void TEchoMapHolder::DeSelectAll()
{
    BeginUpdate();
    for (TEchoMapPairItem* item : PairsSnapshot())
        item->SetSelected(false);
    EndUpdate();
}

void TEchoMapHolder::SelectInvert()
{
    BeginUpdate();
    for (TEchoMapPairItem* item : PairsSnapshot())
        item->SetSelected(!item->Selected());
    EndUpdate();
}

void TEchoMapHolder::SetEnabled(bool Value)
{
    // Only the links are told; the flag itself does not stop any change or event here.
    if (StoreDiffering(FEnabled, Value))
        FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
}

void TEchoMapHolder::SetAutoUnitDimByUnitCode(bool Value)
{
    if (!StoreDiffering(FAutoUnitByUnitCodeOn, Value))
        return;
    BeginUpdate();
    // Existing pairs are switched here, and pairs made later by Add take the flag from the holder.
    // Unit texts may change on the way, which the bracket gathers into one report.
    for (TEchoMapPairItem* item : PairsSnapshot())
        item->SetAutoUnitByUnitCodeOn(Value);
    EndUpdate();
}

void TEchoMapHolder::SetRefreshFlag()
{
    // Two kinds of event: the flag-changed one comes only when the flag flips, the set one at
    // every call, so a repeated request for a refresh is still heard.
    if (!FRefreshFlag) {
        FRefreshFlag = true;
        NotifyLinks([&](TEchomapEventsLink* link) {
            const TEchoMapRefreshFlagChangedEvent handler = link->OnRefreshFlagChanged;
            if (handler)
                handler(this, true);
        });
        if (OnRefreshFlagChanged)
            OnRefreshFlagChanged(this, true);
    }
    NotifyLinks([&](TEchomapEventsLink* link) {
        const TNotifyEvent handler = link->OnSetRefreshFlag;
        if (handler)
            handler(this);
    });
    if (OnSetRefreshFlag)
        OnSetRefreshFlag(this);
}

void TEchoMapHolder::ClearRefreshFlag()
{
    // The counterpart of SetRefreshFlag: the flag-changed event comes only on a flip, the clear
    // event at every call.
    if (FRefreshFlag) {
        FRefreshFlag = false;
        NotifyLinks([&](TEchomapEventsLink* link) {
            const TEchoMapRefreshFlagChangedEvent handler = link->OnRefreshFlagChanged;
            if (handler)
                handler(this, false);
        });
        if (OnRefreshFlagChanged)
            OnRefreshFlagChanged(this, false);
    }
    NotifyLinks([&](TEchomapEventsLink* link) {
        const TNotifyEvent handler = link->OnClearRefreshFlag;
        if (handler)
            handler(this);
    });
    if (OnClearRefreshFlag)
        OnClearRefreshFlag(this);
}

void TEchoMapHolder::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TEchoMapHolder*>(Source);
    if (!source) {
        TComponent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    BeginUpdate();
    // The limit is taken over first, so that the resize is judged by the source's limit and not by
    // the old one.
    FTableMaxSize = source->FTableMaxSize;
    SetTableSize(source->GetTableSize());
    // A limit of 0 refuses every resize, yet the copy must hold exactly the source's pairs.
    while (GetTableSize() > source->GetTableSize())
        Free(FItems.back());
    // Creates pairs directly instead of through Add, whose check for a full table could refuse
    // them.
    while (GetTableSize() < source->GetTableSize())
        Create<TEchoMapPairItem>(this);
    for (int i = 0; i < source->GetTableSize(); ++i)
        SetItem(i, source->GetItem(i));
    // After the pairs, because each copied pair stamps the holder's time through ItemChanged.
    FLastChanged = source->FLastChanged;
    FValid = source->FValid;
    EndUpdate();
}

bool TEchoMapHolder::GetValuesInXmlNode(pugi::xml_node aXmlRootItem)
{
    // The decimal separator of the values comes from the user's settings, so a node has to be read
    // with the same separator it was written with.
    return GetValuesInXmlNode(aXmlRootItem, UserFormatSettings());
}

bool TEchoMapHolder::GetValuesInXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS)
{
    if (!aXmlRootItem)
        return false;
    const auto valid = static_cast<int>(
        std::count_if(FItems.begin(), FItems.end(), [](const TEchoMapPairItem* item) { return item->ValueValidOk(); }));
    // Leaves before any attribute is written or any event is sent, so a table without valid pairs
    // does not touch the node.
    if (valid == 0)
        return false;
    if (OnSaveStart)
        OnSaveStart(this);
    // The selected peak as the position it takes among the pairs written.
    int selectedPeak = -1;
    // Skipped pairs do not count. With five pairs, the one at position 1 invalid and the peak at
    // 3, the node gets 2, which is where the peak stands after loading.
    int position = 0;
    for (const TEchoMapPairItem* item : FItems) {
        if (!item->ValueValidOk())
            continue;
        if (item->IsSelectedPeak()) {
            selectedPeak = position;
            break;
        }
        ++position;
    }
    // One unit for each quantity is written for the whole table, taken from the first pair; units
    // that differ in other pairs are not kept. There is a first pair, since at least one valid
    // pair was counted.
    const TEchoMapPairItem* first = GetFirstItem();
    SetAttributeText(aXmlRootItem, kRecordNumber, IntToStr(valid));
    SetAttributeText(aXmlRootItem, kDistanceUnit, first->DistUnitStr());
    SetAttributeText(aXmlRootItem, kDistanceUnitCode, IntToStr(first->DistUnitCode()));
    SetAttributeText(aXmlRootItem, kAmplitudeUnit, first->AmplUnitStr());
    SetAttributeText(aXmlRootItem, kAmplitudeUnitCode, IntToStr(first->AmplUnitCode()));
    SetAttributeText(aXmlRootItem, kSelectedPeak, IntToStr(selectedPeak));
    int written = 0;
    for (TEchoMapPairItem* item : PairsSnapshot()) {
        if (item->ValueValidOk()) {
            const pugi::xml_node child = AppendChildElement(aXmlRootItem, kItem);
            if (child && SetAttributeText(child, kID, IntToStr(item->NoIndex()))
                && SetAttributeText(child, kDistanceValue,
                                    SingleToRoundTripText(item->DistValue(), FS.DecimalSeparator))
                && SetAttributeText(child, kAmplitudeValue,
                                    SingleToRoundTripText(item->AmplValue(), FS.DecimalSeparator)))
                ++written;
        }
        if (OnSaveProgress)
            OnSaveProgress(this, valid, written);
    }
    // The count was written before the items, so it is corrected when some failed; the loader
    // compares it with the pairs it reads.
    if (written > 0 && written < valid)
        SetAttributeText(aXmlRootItem, kRecordNumber, IntToStr(written));
    if (OnSaveComplete)
        OnSaveComplete(this, written);
    return written > 0;
}

bool TEchoMapHolder::LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem)
{
    return LoadValuesFromXmlNode(aXmlRootItem, UserFormatSettings());
}

namespace {

// False for a text that is no integer or lies outside 0 to 255, so "300" fails; aValue then keeps
// what the caller put there.
bool ReadByteAttribute(pugi::xml_node aNode, const QString& aName, Byte& aValue)
{
    Integer value = 0;
    if (!TryStrToInt(AttributeText(aNode, aName), value) || value < 0 || value > 255)
        return false;
    aValue = static_cast<Byte>(value);
    return true;
}

// One "Item" child as a valid pair: a number and two values that read; the units and the selected peak it
// may carry are read too, though the caller replaces them by the node's.
bool ReadEchoMapPairElement(pugi::xml_node aNode, const TFormatSettings& FS, TEchoMapPairItem& aPair)
{
    if (FromPugi(aNode.name()) != kItem)
        return false;
    const QString idText = AttributeText(aNode, kID);
    Integer id = 0;
    Single dist = 0;
    Single ampl = 0;
    // All required values are read before the pair is touched, so a broken element leaves aPair as
    // it was.
    if (idText.isEmpty() || !TryStrToInt(idText, id) || !TryStrToFloat(AttributeText(aNode, kDistanceValue), dist, FS)
        || !TryStrToFloat(AttributeText(aNode, kAmplitudeValue), ampl, FS))
        return false;
    Byte distCode = 0;
    Byte amplCode = 0;
    // The answer is ignored on purpose: on an item the codes are optional, and 0 stays when one is
    // missing or unreadable.
    ReadByteAttribute(aNode, kDistanceUnitCode, distCode);
    ReadByteAttribute(aNode, kAmplitudeUnitCode, amplCode);
    Integer peak = -1;
    if (!TryStrToInt(AttributeText(aNode, kSelectedPeak), peak))
        peak = -1;
    aPair.BeginUpdate();
    aPair.SetNoIndex(id);
    aPair.SetIndexSPeak(peak);
    aPair.SetDistValue(dist);
    aPair.SetDistUnit(AttributeText(aNode, kDistanceUnit), distCode);
    aPair.SetAmplValue(ampl);
    aPair.SetAmplUnit(AttributeText(aNode, kAmplitudeUnit), amplCode);
    aPair.SetValueValidOk(true);
    aPair.EndUpdate();
    return true;
}

} // namespace

bool TEchoMapHolder::LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS)
{
    if (!aXmlRootItem)
        return false;
    Integer recordNumber = 0;
    Integer selectedPeak = -1;
    Byte distCode = 0;
    Byte amplCode = 0;
    // The head of the node is checked completely before the table is emptied, so a node refused
    // here leaves the present pairs alone and sends no load events.
    if (!HasAttribute(aXmlRootItem, kDistanceUnit) || !HasAttribute(aXmlRootItem, kAmplitudeUnit)
        || !TryStrToInt(AttributeText(aXmlRootItem, kRecordNumber), recordNumber)
        || !TryStrToInt(AttributeText(aXmlRootItem, kSelectedPeak), selectedPeak))
        return false;
    // A missing code is accepted and stays 0, but one that is present and unreadable refuses the
    // whole node.
    if (HasAttribute(aXmlRootItem, kDistanceUnitCode) && !ReadByteAttribute(aXmlRootItem, kDistanceUnitCode, distCode))
        return false;
    if (HasAttribute(aXmlRootItem, kAmplitudeUnitCode)
        && !ReadByteAttribute(aXmlRootItem, kAmplitudeUnitCode, amplCode))
        return false;
    const QString distUnit = AttributeText(aXmlRootItem, kDistanceUnit);
    const QString amplUnit = AttributeText(aXmlRootItem, kAmplitudeUnit);

    if (OnLoadStart)
        OnLoadStart(this);
    // A pair without a holder, used again for each element. An element is checked on it first, so
    // a broken one never adds a pair to the table.
    const TOwnedPtr<TEchoMapPairItem> scratch = CreateOwned<TEchoMapPairItem>(nullptr);
    int loaded = 0;
    BeginUpdate();
    // Inside the bracket, so listeners get no event for each old pair. From here on the former
    // contents are gone, even if an element then fails.
    DelAllItems();
    bool failed = false;
    for (const pugi::xml_node child : aXmlRootItem.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // The first element that does not read ends the loading; the pairs read before it stay in
        // the table.
        if (!ReadEchoMapPairElement(child, FS, *scratch)) {
            failed = true;
            break;
        }
        scratch->BeginUpdate();
        scratch->SetDistUnit(distUnit, distCode);
        scratch->SetAmplUnit(amplUnit, amplCode);
        // Every pair gets the same peak position, and IsSelectedPeak then holds only for the pair
        // standing at it.
        scratch->SetIndexSPeak(selectedPeak);
        scratch->EndUpdate();
        // Add gives null once the table is full. Such an element is not counted, which makes the
        // final comparison fail.
        if (TEchoMapPairItem* item = Add()) {
            item->Assign(scratch.get());
            ++loaded;
        }
        if (OnLoadProgress)
            OnLoadProgress(this, recordNumber, loaded);
    }
    EndUpdate();
    if (OnLoadComplete)
        OnLoadComplete(this, loaded);
    // True only when every element was read and their number is the one the node declares; after a
    // false answer the table may still hold part of the pairs.
    return !failed && loaded == recordNumber;
}
