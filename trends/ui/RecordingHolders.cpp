#include "trends/ui/RecordingHolders.h"

#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"

#include <cmath>
#include <limits>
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

Integer TRecordingMissingSamples::Total() const
{
    Int64 total = AfterLast;
    for (Integer n : Before)
        total += n;
    return Integer(std::min<Int64>(total, std::numeric_limits<Integer>::max()));
}

TRecordingMissingSamples FindRecordingMissingSamples(const TRecordingRecordItems& aRecords,
                                                     const TRecordingFileInfo& aInfo)
{
    TRecordingMissingSamples missing;
    missing.Before.assign(size_t(aRecords.GetCount()), 0);
    const Int64 slice = Int64(aInfo.TimeSlice()) * 60;
    if (slice <= 0)
        return missing;
    // The samples due in a gap of that many seconds; a gap shorter than one and a half slices is the timers'
    // unevenness, not a missing sample.
    const auto due = [slice](Int64 Seconds) -> Integer {
        if (2 * Seconds < 3 * slice)
            return 0;
        return Integer(std::min<Int64>(Seconds / slice, std::numeric_limits<Integer>::max()));
    };
    const Int64 start = RecordingSecondOf(aInfo.StartDateTime());
    Int64 previous = start;
    bool inRecording = false;
    for (Integer i = 0; i < aRecords.GetCount(); ++i) {
        const Int64 at = RecordingSecondOf(aRecords.GetItem(i)->DateTime());
        if (at < start) {
            inRecording = false;
            continue;
        }
        // The first sample is due at the start; after a record, a slice after it. The record itself is the
        // last sample due before it, taken late.
        missing.Before[size_t(i)] = inRecording ? std::max(due(at - previous) - 1, 0) : due(at - start);
        previous = at;
        inRecording = true;
    }
    if (inRecording)
        missing.AfterLast = due(RecordingSecondOf(aInfo.EndDateTime()) - previous);
    return missing;
}
