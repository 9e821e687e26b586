#include "echo/EchomapContainer.h"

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

// Whole-number overlay values take the parameter truncated toward zero; what no Cardinal can hold (a
// negative number, a NaN, an overflow) becomes 0 or the largest value.
Cardinal TruncToCardinal(Single aValue)
{
    if (!(aValue > 0))
        return 0;
    if (aValue >= 4294967295.0f)
        return 4294967295u;
    return Cardinal(aValue);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEchoMapPairItem

TEchoMapPairItem::~TEchoMapPairItem()
{
    if (FEchoMapHolder) {
        auto& items = FEchoMapHolder->FItems;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        FEchoMapHolder = nullptr;
    }
}

void TEchoMapPairItem::AfterConstruction()
{
    TPersistent::AfterConstruction();
    if (FEchoMapHolder)
        FEchoMapHolder->JoinItem(this);
}

void TEchoMapPairItem::BeforeDestruction()
{
    if (FEchoMapHolder)
        FEchoMapHolder->LeaveItem(this);
    FEchoMapHolder = nullptr;
    TPersistent::BeforeDestruction();
}

int TEchoMapPairItem::Index() const
{
    return FEchoMapHolder ? FEchoMapHolder->IndexOf(this) : -1;
}

void TEchoMapPairItem::ReportChange(bool aSelection)
{
    FChanged = true;
    FLastChangedTime = Now();
    if (FEchoMapHolder)
        FEchoMapHolder->ItemChanged(this, aSelection);
    if (FUpdateCount == 0 && OnDataChanged)
        OnDataChanged(this, Index());
}

void TEchoMapPairItem::SetNoIndex(int Value)
{
    if (StoreDiffering(FNoIndex, Value))
        ReportChange(false);
}

void TEchoMapPairItem::SetDistValue(Single Value)
{
    if (SameSingle(FDistValue, Value))
        return;
    FDistValue = Value;
    FValueValidOk = true;
    ReportChange(false);
}

void TEchoMapPairItem::SetDistUnitStr(const QString& Value)
{
    if (StoreDiffering(FDistUnitStr, Value))
        ReportChange(false);
}

void TEchoMapPairItem::SetDistUnitCode(Byte Value)
{
    if (StoreDiffering(FDistUnitCode, Value))
        ReportChange(false);
}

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
    if (StoreDiffering(FAmplUnitStr, Value))
        ReportChange(false);
}

void TEchoMapPairItem::SetAmplUnitCode(Byte Value)
{
    if (StoreDiffering(FAmplUnitCode, Value))
        ReportChange(false);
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

void TEchoMapPairItem::SetSelected(bool Value)
{
    if (StoreDiffering(FSelected, Value))
        ReportChange(true);
}

bool TEchoMapPairItem::IsSelectedPeak() const
{
    return FIndexSPeak != -1 && FIndexSPeak == Index();
}

void TEchoMapPairItem::BeginUpdate()
{
    if (FUpdateCount == 0)
        FChanged = false;
    ++FUpdateCount;
}

void TEchoMapPairItem::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount != 0 || !FChanged)
        return;
    ReportChange(false);
    FChanged = false;
}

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
    dest->FLastChangedTime = FLastChangedTime;
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapParametersInfos

void TEchoMapParametersInfos::ReportChange(int aParamID)
{
    FChanged = true;
    if (FEchoMapHolder)
        FEchoMapHolder->ParamInfoChanged(aParamID);
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this, aParamID);
}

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
        ReportChange(ParamID_Assigned4mAValue);
        ReportChange(ParamID_Assigned20mAValue);
    }
    EndUpdate();
}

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
    if (FChanged && OnChanged)
        OnChanged(this, -1);
    FChanged = false;
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapHolder

TEchoMapHolder::TEchoMapHolder(TComponent* AOwner) : TComponent(AOwner)
{
    FEchoMapParamInfos = new TEchoMapParametersInfos(this);
}

TEchoMapHolder::~TEchoMapHolder()
{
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
    DelAllItems();
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TComponent::BeforeDestruction();
}

template <class F>
void TEchoMapHolder::NotifyLinks(F&& aCall)
{
    FEventLinks.ForEach<TEchomapEventsLink>(std::forward<F>(aCall));
}

void TEchoMapHolder::JoinItem(TEchoMapPairItem* aItem)
{
    FItems.push_back(aItem);
    if (FUpdateCount > 0)
        return;
    const int position = GetTableSize() - 1;
    NotifyLinks([&](TEchomapEventsLink* link) {
        const TEchoMapItemChangedEvent handler = link->OnItemAdd;
        if (handler)
            handler(this, position, aItem);
    });
    if (OnItemAdd)
        OnItemAdd(this, position, aItem);
}

void TEchoMapHolder::LeaveItem(TEchoMapPairItem* aItem)
{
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
    const int position = IndexOf(aItem);
    NotifyLinks([&](TEchomapEventsLink* link) {
        const TEchoMapItemChangedEvent handler = link->OnItemChanged;
        if (handler)
            handler(this, position, aItem);
    });
    if (OnItemChanged)
        OnItemChanged(this, position, aItem);
}

void TEchoMapHolder::ParamInfoChanged(int aParamID)
{
    FParamInfoChanged = true;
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
    FChanged = false;
    FParamInfoChanged = false;
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

TEchoMapPairItem* TEchoMapHolder::GetSelectedPeakItem() const
{
    for (TEchoMapPairItem* item : FItems)
        if (item->IsSelectedPeak())
            return item;
    return nullptr;
}

TEchoMapPairItem* TEchoMapHolder::Add()
{
    if (TableIsFull())
        return nullptr;
    TEchoMapPairItem* item = Create<TEchoMapPairItem>(this);
    item->FNoIndex = GetTableSize();
    return item;
}

void TEchoMapHolder::DelAllItems()
{
    while (!FItems.empty())
        Free(FItems.front());
    DoChanged();
}

void TEchoMapHolder::ClearAllItemsValue()
{
    BeginUpdate();
    for (TEchoMapPairItem* item : std::vector<TEchoMapPairItem*>(FItems))
        item->Reset();
    EndUpdate();
}

void TEchoMapHolder::SetEnabled(bool Value)
{
    if (StoreDiffering(FEnabled, Value))
        FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
}

void TEchoMapHolder::SetRefreshFlag()
{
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
