#include "service/VMTContainer.h"

#include "platform/DateUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// A NaN on either side counts as a difference, so that a NaN reading is always reported.
bool SameSingle(Single a, Single b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

template <class T>
bool StoreDiffering(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TVMTItem

TVMTItem::~TVMTItem()
{
    // Freed without BeforeDestruction: leave the table quietly, it must not keep a dangling pair.
    if (FVMTHolder) {
        auto& items = FVMTHolder->FItems;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        FVMTHolder = nullptr;
    }
}

void TVMTItem::AfterConstruction()
{
    TPersistent::AfterConstruction();
    if (FVMTHolder)
        FVMTHolder->JoinItem(this);
}

void TVMTItem::BeforeDestruction()
{
    if (FVMTHolder)
        FVMTHolder->LeaveItem(this);
    FVMTHolder = nullptr;
    TPersistent::BeforeDestruction();
}

int TVMTItem::Index() const
{
    return FVMTHolder ? FVMTHolder->IndexOf(this) : -1;
}

void TVMTItem::ReportChange(TVMTItemChangedList aKind)
{
    FChanged = true;
    FLastChangedTimeStamp = Now();
    if (aKind >= vmcInputValue && aKind <= vmcOutputDim)
        FLastValueChangedTimeStamp = FLastChangedTimeStamp;
    // A selection reaches the views at once, inside the pair's bracket too.
    if (FUpdateCount > 0 && aKind != vmcSelectedState)
        return;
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
    if (StoreDiffering(FInputDimStr, Value))
        ReportChange(vmcInputDim);
}

void TVMTItem::SetInputDimCode(Byte Value)
{
    if (StoreDiffering(FInputDimCode, Value))
        ReportChange(vmcInputDim);
}

void TVMTItem::SetOutputDimStr(const QString& Value)
{
    if (StoreDiffering(FOutputDimStr, Value))
        ReportChange(vmcOutputDim);
}

void TVMTItem::SetOutputDimCode(Byte Value)
{
    if (StoreDiffering(FOutputDimCode, Value))
        ReportChange(vmcOutputDim);
}

void TVMTItem::SetInputDimUnit(const QString& aDimStr, Byte aDimCode)
{
    const bool textChanged = StoreDiffering(FInputDimStr, aDimStr);
    const bool codeChanged = StoreDiffering(FInputDimCode, aDimCode);
    if (textChanged || codeChanged)
        ReportChange(vmcInputDim);
}

void TVMTItem::SetOutputDimUnit(const QString& aDimStr, Byte aDimCode)
{
    const bool textChanged = StoreDiffering(FOutputDimStr, aDimStr);
    const bool codeChanged = StoreDiffering(FOutputDimCode, aDimCode);
    if (textChanged || codeChanged)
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

void TVMTItem::BeginUpdate()
{
    if (FUpdateCount == 0)
        FChanged = false;
    ++FUpdateCount;
}

void TVMTItem::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount != 0 || !FChanged)
        return;
    ReportChange(vmcAll);
    FChanged = false;
}

void TVMTItem::ClearValues()
{
    BeginUpdate();
    SetInputValue(0);
    SetOutputValue(0);
    SetInputDimUnit(QString(), 0);
    SetOutputDimUnit(QString(), 0);
    SetStatus(QString());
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
    dest->ReportChange(vmcAll);
    // The copy keeps the source's stamps, not the moment of copying.
    dest->FLastChangedTimeStamp = FLastChangedTimeStamp;
    dest->FLastValueChangedTimeStamp = FLastValueChangedTimeStamp;
}

// ---------------------------------------------------------------------------------------------------------
// TVMTHolder

TVMTHolder::~TVMTHolder()
{
    while (!FItems.empty()) {
        TVMTItem* item = FItems.back();
        FItems.pop_back();
        item->FVMTHolder = nullptr;
        delete item;
    }
}

void TVMTHolder::BeforeDestruction()
{
    DelAllItems();
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TComponent::BeforeDestruction();
}

void TVMTHolder::JoinItem(TVMTItem* aItem)
{
    FItems.push_back(aItem);
    if (FUpdateCount > 0)
        return;
    const int position = int(FItems.size()) - 1;
    FEventLinks.ForEach<TVMTHolderEventsLink>([&](TVMTHolderEventsLink* link) {
        const TVMTItemChangedEvent handler = link->OnItemAdd;
        if (handler)
            handler(this, position, aItem);
    });
    if (OnItemAdd)
        OnItemAdd(this, position, aItem);
}

void TVMTHolder::LeaveItem(TVMTItem* aItem)
{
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
    const int position = IndexOf(aItem);
    FEventLinks.ForEach<TVMTHolderEventsLink>([&](TVMTHolderEventsLink* link) {
        const TVMTItemChangedEvent handler = link->OnItemChanged;
        if (handler)
            handler(this, position, aItem);
    });
    if (OnItemChanged)
        OnItemChanged(this, position, aItem);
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
    if (FChanged)
        DoChanged();
    FChanged = false;
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

TVMTItem* TVMTHolder::Add()
{
    if (TableIsFull())
        return nullptr;
    TVMTItem* item = Create<TVMTItem>(this);
    // Numbered without a report of its own: the addition was the news.
    item->FNoIndex = GetTableSize();
    return item;
}

TVMTItem* TVMTHolder::AddNewItem(Single aInputValue, Single aOutputValue, const QString& aStatus)
{
    TVMTItem* item = Add();
    if (!item)
        return nullptr;
    item->BeginUpdate();
    item->SetInputValue(aInputValue);
    item->SetOutputValue(aOutputValue);
    item->SetInputDimUnit(FInputDimStr, FInputDimCode);
    item->SetOutputDimUnit(FOutputDimStr, FOutputDimCode);
    item->SetStatus(aStatus);
    item->SetValueOkValid(true);
    item->EndUpdate();
    return item;
}

void TVMTHolder::DelItem(int Index)
{
    if (TVMTItem* item = GetItem(Index))
        Free(item);
}

void TVMTHolder::DelAllItems()
{
    while (!FItems.empty())
        Free(FItems.front());
    DoChanged();
}

void TVMTHolder::DelEmptyItems()
{
    for (int i = GetTableSize() - 1; i >= 0; --i)
        if (!FItems[size_t(i)]->ValueOkValid())
            Free(FItems[size_t(i)]);
}

void TVMTHolder::ClearAllItemsValue()
{
    BeginUpdate();
    for (TVMTItem* item : std::vector<TVMTItem*>(FItems))
        item->ClearValues();
    EndUpdate();
}

void TVMTHolder::SetEnabled(bool Value)
{
    if (!StoreDiffering(FEnabled, Value))
        return;
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
}

QString TVMTHolder::InputDimStr() const
{
    return FItems.empty() ? FInputDimStr : FItems.front()->InputDimStr();
}

Byte TVMTHolder::InputDimCode() const
{
    return FItems.empty() ? FInputDimCode : FItems.front()->InputDimCode();
}

QString TVMTHolder::OutputDimStr() const
{
    return FItems.empty() ? FOutputDimStr : FItems.front()->OutputDimStr();
}

Byte TVMTHolder::OutputDimCode() const
{
    return FItems.empty() ? FOutputDimCode : FItems.front()->OutputDimCode();
}

void TVMTHolder::SetInputAndOutputDimUnit(const QString& aInputDimStr, Byte aInputDimCode, const QString& aOutputDimStr,
                                          Byte aOutputDimCode)
{
    FInputDimStr = aInputDimStr;
    FInputDimCode = aInputDimCode;
    FOutputDimStr = aOutputDimStr;
    FOutputDimCode = aOutputDimCode;
    BeginUpdate();
    for (TVMTItem* item : std::vector<TVMTItem*>(FItems)) {
        item->BeginUpdate();
        item->SetInputDimUnit(aInputDimStr, aInputDimCode);
        item->SetOutputDimUnit(aOutputDimStr, aOutputDimCode);
        item->EndUpdate();
    }
    EndUpdate();
}
