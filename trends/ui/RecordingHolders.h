// A loaded recording in memory: the header of the file (TRecordingFileInfo) and its records in file order,
// each one data block (measured values, status bytes, oscilloscope picture) and, where the configuration
// changed at that sample, one configuration block (parameters and the volume table).
//
// Time stamps are whole seconds; records are matched by their second, so a time read back from a file
// equals the one it was written from.
#pragma once

#include "platform/Classes.h"

#include <QString>
#include <vector>

class THART_QelTM450MeasBlock;
class TAdditionalTransmitterStatusAndErrorTM450;
class TOscilloscopeDataHolderForOrvix;
class TParameterHolder;
class TVMTHolder;

// The time stamp as a whole number of seconds of the day count.
Int64 RecordingSecondOf(TDateTime aValue);

// A sample taken this many seconds or less after its slot (waiting for the device's values to be read anew) is
// that slot's; one taken later stands for none: its slot passed without a sample.
constexpr Int64 RecordingSampleLateSeconds = 15;

class TRecordingFileInfo : public TComponent
{
public:
    explicit TRecordingFileInfo(TComponent* AOwner) : TComponent(AOwner) {}

    // Both times 0, time slice 1, options 0, comments empty, counts 0, ValidOk false.
    void InitValues();
    // Into another TRecordingFileInfo: every field but the event.
    void AssignTo(TPersistent* Dest) override;

    // Each setter stores a changed value, sets ValidOk and fires OnChanged.
    TDateTime StartDateTime() const { return FStartRecordingDateTime; }
    void SetStartDateTime(TDateTime Value);
    TDateTime EndDateTime() const { return FEndRecordingDateTime; }
    void SetEndDateTime(TDateTime Value);
    Word TimeSlice() const { return FRecordingTimeSlice; }
    void SetTimeSlice(Word Value);
    Integer Options() const { return FRecordingOptions; }
    void SetOptions(Integer Value);
    const QString& Comments() const { return FRecordingComments; }
    void SetComments(const QString& Value);
    Integer ConfigBlocksNumber() const { return FRecordingConfigBlockNum; }
    void SetConfigBlocksNumber(Integer Value);
    Integer DataBlocksNumber() const { return FRecordingDataBlockNum; }
    void SetDataBlocksNumber(Integer Value);
    bool ValidOk() const { return FValidOk; }

    TNotifyEvent OnChanged;

private:
    template <class T>
    void Store(T& Field, const T& Value);

    TDateTime FStartRecordingDateTime = 0;
    TDateTime FEndRecordingDateTime = 0;
    Word FRecordingTimeSlice = 1;
    Integer FRecordingOptions = 0;
    QString FRecordingComments;
    Integer FRecordingConfigBlockNum = 0;
    Integer FRecordingDataBlockNum = 0;
    bool FValidOk = false;
};

class TRecordingOneConfigDataItem : public TComponent
{
public:
    explicit TRecordingOneConfigDataItem(TComponent* AOwner);
    Integer ID() const { return FID; }
    void SetID(Integer Value) { FID = Value; }
    TParameterHolder* Parameters() const { return FParameterItems; }
    TVMTHolder* VMT() const { return FVMTItems; }

private:
    Integer FID = 0;
    TParameterHolder* FParameterItems = nullptr;
    TVMTHolder* FVMTItems = nullptr;
};

class TRecordingOneDataItem : public TComponent
{
public:
    explicit TRecordingOneDataItem(TComponent* AOwner);
    ~TRecordingOneDataItem() override;
    Integer ID() const { return FID; }
    void SetID(Integer Value) { FID = Value; }
    THART_QelTM450MeasBlock* MeasValues() const { return FMeasValues; }
    TAdditionalTransmitterStatusAndErrorTM450* MarkersValues() const { return FMarkersValues; }
    TOscilloscopeDataHolderForOrvix* OscilloDatas() const { return FOscilloData; }

private:
    Integer FID = 0;
    THART_QelTM450MeasBlock* FMeasValues = nullptr;
    TAdditionalTransmitterStatusAndErrorTM450* FMarkersValues = nullptr;
    TOscilloscopeDataHolderForOrvix* FOscilloData = nullptr;
};

class TRecordingRecordItem : public TComponent
{
public:
    TRecordingRecordItem(TComponent* AOwner, Integer aIndexID, TDateTime aDateTime, bool aCreateConfigData);

    Integer ID() const { return FIndexID; }
    TDateTime DateTime() const { return FRecordingDateTime; }
    TRecordingOneConfigDataItem* ConfigData() const { return FConfigData; }
    TRecordingOneDataItem* DataData() const { return FData; }
    // Creates the configuration item when missing.
    TRecordingOneConfigDataItem* AddConfigData();
    bool ConfigDataIsPresent() const { return FConfigData != nullptr; }

private:
    TDateTime FRecordingDateTime = 0;
    Integer FIndexID = 0;
    TRecordingOneConfigDataItem* FConfigData = nullptr;
    TRecordingOneDataItem* FData = nullptr;
};

class TRecordingRecordItems : public TComponent
{
public:
    explicit TRecordingRecordItems(TComponent* AOwner) : TComponent(AOwner) {}
    ~TRecordingRecordItems() override;

    TRecordingRecordItem* AddNewItem(Integer aIndexID, TDateTime aDateTime, bool aCreateConfigData);
    // Nil outside 0..count-1.
    TRecordingRecordItem* GetItem(Integer aItemIndex) const;
    // False outside the range.
    bool DelItem(Integer aItemIndex);
    void DelAllItem();
    // Frees the records held and takes over aOther's, which is left empty.
    void TakeItemsFrom(TRecordingRecordItems* aOther);
    Integer GetCount() const { return Integer(FItems.size()); }
    // The first record of that second, or nil.
    TRecordingRecordItem* FindRecordItem(TDateTime aDateTime) const;

private:
    std::vector<TRecordingRecordItem*> FItems;
};

// The samples a recording lacks, found from the time stamps and the time slice alone (older files carry
// nothing more): the schedule's slots are a slice apart, beginning with the first sample (or at the start when
// that sample came a slice or more after it), and go on from every sample taken on its slot. A slot is missing
// when it passed without a sample within a few seconds of it; a sample taken later than that (one the recording
// owed from before a lost link) stands for no slot. A record before the recording's start (an earlier recording
// appended to in the same file) is not compared with the one after it.
struct TRecordingMissingSamples
{
    // Per record: the samples missing right before it.
    std::vector<Integer> Before;
    Integer AfterLast = 0;
    Integer Total() const;
};
// aNow: slots not yet due at that time (a recording still running, its file's end the one planned) are not
// missing.
TRecordingMissingSamples FindRecordingMissingSamples(const TRecordingRecordItems& aRecords,
                                                     const TRecordingFileInfo& aInfo, TDateTime aNow);
