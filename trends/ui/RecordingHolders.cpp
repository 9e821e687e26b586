#include "trends/ui/RecordingHolders.h"

#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
                                                     const TRecordingFileInfo& aInfo, TDateTime aNow)
{
    TRecordingMissingSamples missing;
    missing.Before.assign(size_t(aRecords.GetCount()), 0);
    const Int64 slice = Int64(aInfo.TimeSlice()) * 60;
    if (slice <= 0)
        return missing;
    // A sample is taken on its slot's tick, or a few seconds after it when it waits for the device's values to
    // be read anew; one taken later than that (a sample the recording owed from before a lost link) stands for
    // no slot: the slots it came after passed without a sample.
    constexpr Int64 allowance = RecordingSampleLateSeconds;
    const auto count = [](Int64 Slots) { return Integer(std::min<Int64>(Slots, std::numeric_limits<Integer>::max())); };
    const Int64 start = RecordingSecondOf(aInfo.StartDateTime());
    Int64 next = start; // the first slot not yet accounted for
    Int64 previous = start;
    bool inRecording = false;
    bool previousOnSlot = true;
    for (Integer i = 0; i < aRecords.GetCount(); ++i) {
        const Int64 at = RecordingSecondOf(aRecords.GetItem(i)->DateTime());
        if (at < start) {
            inRecording = false;
            continue;
        }
        const bool first = !inRecording;
        inRecording = true;
        // The schedule begins with the first sample, which waits for the device's first reading; a first
        // sample a slice or more after the start counts the slots from the start.
        bool onSlot = first && at - start < slice;
        // A sample one slice after a sample taken off the slots is on the timer's slot: the slots the
        // schedule expected had drifted from the timer's.
        if (!first && !previousOnSlot && std::abs(at - (previous + slice)) <= allowance)
            onSlot = true;
        if (!onSlot) {
            if (first)
                next = start;
            const Int64 passed = next + allowance < at ? (at - allowance - next - 1) / slice + 1 : 0;
            missing.Before[size_t(i)] = count(passed);
            next += passed * slice;
            onSlot = std::abs(at - next) <= allowance;
        }
        // The schedule goes on from a sample on its slot; one taken off the slots leaves it as it was.
        if (onSlot)
            next = at + slice;
        previous = at;
        previousOnSlot = onSlot;
    }
    // The slots due up to the end that passed without a sample. A recording still running (its end ahead) counts
    // up to now, and a slot whose sample may still be on its way is not missing yet.
    const Int64 planned = RecordingSecondOf(aInfo.EndDateTime());
    const Int64 now = RecordingSecondOf(aNow);
    const Int64 end = planned <= now ? planned : now - allowance - 1;
    if (inRecording && next <= end)
        missing.AfterLast = count((end - next) / slice + 1);
    return missing;
}
