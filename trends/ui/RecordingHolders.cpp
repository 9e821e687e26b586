#include "trends/ui/RecordingHolders.h"

#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"

#include <cmath>
#include <utility>

Int64 RecordingSecondOf(TDateTime aValue)
{
    return std::isfinite(aValue) ? Int64(std::llround(double(aValue) * 86400.0)) : 0;
}

void TRecordingFileInfo::InitValues()
{
    FStartRecordingDateTime = 0;
    FEndRecordingDateTime = 0;
    FRecordingTimeSlice = 1;
    FRecordingOptions = 0;
    FRecordingComments.clear();
    FRecordingConfigBlockNum = 0;
    FRecordingDataBlockNum = 0;
    FValidOk = false;
}

template <class T>
void TRecordingFileInfo::Store(T& Field, const T& Value)
{
    if (Field == Value)
        return;
    Field = Value;
    FValidOk = true;
    if (OnChanged)
        OnChanged(this);
}

void TRecordingFileInfo::SetStartDateTime(TDateTime Value) { Store(FStartRecordingDateTime, Value); }
void TRecordingFileInfo::SetEndDateTime(TDateTime Value) { Store(FEndRecordingDateTime, Value); }
void TRecordingFileInfo::SetTimeSlice(Word Value) { Store(FRecordingTimeSlice, Value); }
void TRecordingFileInfo::SetOptions(Integer Value) { Store(FRecordingOptions, Value); }
void TRecordingFileInfo::SetComments(const QString& Value) { Store(FRecordingComments, Value); }
void TRecordingFileInfo::SetConfigBlocksNumber(Integer Value) { Store(FRecordingConfigBlockNum, Value); }
void TRecordingFileInfo::SetDataBlocksNumber(Integer Value) { Store(FRecordingDataBlockNum, Value); }

void TRecordingFileInfo::AssignTo(TPersistent* Dest)
{
    auto* target = dynamic_cast<TRecordingFileInfo*>(Dest);
    if (!target) {
        TComponent::AssignTo(Dest);
        return;
    }
    target->FStartRecordingDateTime = FStartRecordingDateTime;
    target->FEndRecordingDateTime = FEndRecordingDateTime;
    target->FRecordingTimeSlice = FRecordingTimeSlice;
    target->FRecordingOptions = FRecordingOptions;
    target->FRecordingComments = FRecordingComments;
    target->FRecordingConfigBlockNum = FRecordingConfigBlockNum;
    target->FRecordingDataBlockNum = FRecordingDataBlockNum;
    target->FValidOk = FValidOk;
}

TRecordingOneConfigDataItem::TRecordingOneConfigDataItem(TComponent* AOwner) : TComponent(AOwner)
{
    FParameterItems = Create<TParameterHolder>(this);
    FVMTItems = Create<TVMTHolder>(this);
}

TRecordingOneDataItem::TRecordingOneDataItem(TComponent* AOwner) : TComponent(AOwner)
{
    FMeasValues = Create<THART_QelTM450MeasBlock>();
    FMarkersValues = Create<TAdditionalTransmitterStatusAndErrorTM450>(this);
    FOscilloData = Create<TOscilloscopeDataHolderForOrvix>(this);
}

TRecordingOneDataItem::~TRecordingOneDataItem()
{
    Free(FMeasValues);
}

TRecordingRecordItem::TRecordingRecordItem(TComponent* AOwner, Integer aIndexID, TDateTime aDateTime,
                                           bool aCreateConfigData)
    : TComponent(AOwner), FRecordingDateTime(aDateTime), FIndexID(aIndexID)
{
    FData = Create<TRecordingOneDataItem>(this);
    if (aCreateConfigData)
        AddConfigData();
}

TRecordingOneConfigDataItem* TRecordingRecordItem::AddConfigData()
{
    if (!FConfigData)
        FConfigData = Create<TRecordingOneConfigDataItem>(this);
    return FConfigData;
}

TRecordingRecordItems::~TRecordingRecordItems()
{
    DelAllItem();
}

TRecordingRecordItem* TRecordingRecordItems::AddNewItem(Integer aIndexID, TDateTime aDateTime, bool aCreateConfigData)
{
    auto* item = Create<TRecordingRecordItem>(nullptr, aIndexID, aDateTime, aCreateConfigData);
    FItems.push_back(item);
    return item;
}

TRecordingRecordItem* TRecordingRecordItems::GetItem(Integer aItemIndex) const
{
    return aItemIndex >= 0 && aItemIndex < GetCount() ? FItems[size_t(aItemIndex)] : nullptr;
}

bool TRecordingRecordItems::DelItem(Integer aItemIndex)
{
    TRecordingRecordItem* item = GetItem(aItemIndex);
    if (!item)
        return false;
    FItems.erase(FItems.begin() + aItemIndex);
    Free(item);
    return true;
}

void TRecordingRecordItems::DelAllItem()
{
    while (!FItems.empty())
        DelItem(0);
}

void TRecordingRecordItems::TakeItemsFrom(TRecordingRecordItems* aOther)
{
    if (!aOther || aOther == this)
        return;
    DelAllItem();
    FItems = std::move(aOther->FItems);
    aOther->FItems.clear();
}

TRecordingRecordItem* TRecordingRecordItems::FindRecordItem(TDateTime aDateTime) const
{
    const Int64 second = RecordingSecondOf(aDateTime);
    for (TRecordingRecordItem* item : FItems)
        if (RecordingSecondOf(item->DateTime()) == second)
            return item;
    return nullptr;
}
