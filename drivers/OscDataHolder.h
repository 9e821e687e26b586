// The TM450's last oscilloscope picture: its echo curve in blocks of 20 samples, the gains, threshold and
// pulse data that belong to it, and the conversion of millimetres into the device's length unit. The TM450
// driver fills it from its oscilloscope and settings answers; the oscilloscope window and the recording file
// read it, and the recording file keeps it as the XML fragment this holder writes and reads back.
#pragma once

#include "platform/Classes.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

// The samples of one block.
inline constexpr int OscBlockSampleCount = 20;
using TPoints_OscFncOrvix = std::array<Byte, OscBlockSampleCount>;

class TBlock_ORVIX : public TPersistent
{
public:
    Byte BlockIndexNum() const { return FBlockIndexNum; }
    void SetBlockIndexNum(Byte Value) { FBlockIndexNum = Value; }
    const TPoints_OscFncOrvix& Points() const { return FPoints; }
    void SetPoints(const TPoints_OscFncOrvix& Value) { FPoints = Value; }
    Byte BlockSize() const { return FBlockSize; }

private:
    Byte FBlockIndexNum = 0;
    TPoints_OscFncOrvix FPoints{};
    Byte FBlockSize = OscBlockSampleCount;
};

// Where the reference, flange and level pulses were found.
struct TPulsesInfo
{
    Byte DelayOfRefPulse = 0;
    Byte RefPozInWindow = 0;
    Single RefAmplitude = 0;
    Byte NumOfRefATLStart = 0;
    Byte FlangeWinNumber = 0;
    Byte FlangePozInWin = 0;
    Single FlangeAmplitude = 0;
    Byte NumOfFlangeATLStart = 0;
    Byte LevelWinNum = 0;
    Byte LevelPozInWin = 0;
    Single LevelAmplitude = 0;
    Byte NumOfLevATLStart = 0;
};

// The device settings that belong to the picture, each named after its TM450 parameter.
struct TOtherParamInfo
{
    Single ThresholdAmplitude_P9 = 0;
    Single ThresholdDistance_P10 = 0;
    Single AmplitudeOfLevelPulse_P23 = 0;
    Byte GainOfLevelPulse_P22 = 0;
    Single OffsetOfMeasure_P45 = 0;
    Single PeriodOfMeasure_P46 = 0;
    Single ProbeLength_P7 = 0;
    Single TankHeight_P5 = 0;
};

enum TChangedDataType {
    t_data_changed_asked_gain_value,
    t_data_changed_forced_gain_value,
    t_data_changed_step2point_value,
    t_data_changed_threshold_value,
    t_data_changed_level_amplitude,
    t_data_changed_number_of_block,
    t_data_changed_2point_distance,
    t_data_changed_length_unit,
};

using TBlockDataChangedEvent = std::function<void(TObject* Sender, Integer ChangedBlockIndex)>;
using TDataChangedEvent = std::function<void(TObject* Sender, TChangedDataType which_data_changed)>;

class TOscilloscopeDataHolderForOrvix : public TComponent
{
public:
    explicit TOscilloscopeDataHolderForOrvix(TComponent* AOwner) : TComponent(AOwner) {}
    ~TOscilloscopeDataHolderForOrvix() override;

    // Each setter stores a differing value (a NaN always differs) and then reports its kind.
    Byte AskedGainValue() const { return FAskedGainValue; }
    void SetAskedGainValue(Byte Value);
    Byte ForcedGainValue() const { return FForcedGainValue; }
    void SetForcedGainValue(Byte Value);
    Single ThresholdValue() const { return FThresholdValue; }
    void SetThresholdValue(Single Value);
    Single LevelAmplitude() const { return FLevelAmplitude; }
    void SetLevelAmplitude(Single Value);
    Byte NumberOfBlocks() const { return FNumberOfBlock; }
    void SetNumberOfBlocks(Byte Value);
    // Stores, recomputes the point distance, then reports the step.
    Single StepInBetweenPoints() const { return FStepInBetweenPoints; }
    void SetStepInBetweenPoints(Single Value);
    // The calibration speed (electrical x mechanical); a change recomputes the point distance.
    Single CalSpeed() const { return FCalSpeed; }
    void SetCalSpeed(Single Value);
    void SetMechCalSpeed(Single Value);
    void SetElecCalSpeed(Single Value);
    Single DistanceBetween2PointInMM() const { return FDistance2PointIn_mm; }
    Single DistanceBetween2Point() const { return FDistance2Point; }
    void SetDistanceBetween2Point(Single Value);
    // The unit of the distances (a HART length code, 240 the optional unit with its factor to millimetres).
    Byte LengthUnitCode() const { return FLengthUnitCode; }
    void SetLengthUnitCode(Byte Value);
    Single LengthUnitFactor() const { return FLengthConvFactor; }
    void SetLengthUnitFactor(Single Value);
    const QString& LengthUnit() const { return FLengthUnitStr; }
    void SetLengthUnit(const QString& Value);
    // 2000 mm in the length unit, set by every conversion.
    double DistanceThresholdLepcso() const { return FDistanceThresholdLepesPont; }

    // A distance in millimetres in the current length unit.
    double ConvertDistanceInMMTo(double distance_in_mm);
    // The millimetres of one length unit: 1 for millimetres and for a code without a conversion, the factor
    // for the optional unit (0 when it has none).
    double MillimetresPerLengthUnit() const;

    void StartRefreshing();
    void EndRefreshing();
    bool IsRefreshingProgress() const { return FRefreshingProgress; }
    bool Valid() const { return FValid; }
    void SetValidState(bool aValid) { FValid = aValid; }

    // At an existing list position: that entry takes the number and the samples silently. Otherwise a new
    // block is appended and reported.
    void AddOneBlockData(Byte block_index, const TPoints_OscFncOrvix& block_data);
    Integer BlocksNumber() const { return Integer(FBlocks.size()); }
    // Nullptr outside the list.
    TBlock_ORVIX* Blocks(Integer Index) const;
    // Only inside the list: replaces the entry's content and reports it.
    void SetBlocks(Integer Index, const TBlock_ORVIX& Block);
    Integer LastRefreshedBlockIndex() const { return FLastRefreshedBlock; }
    void ClearAllBlocksData();

    TPulsesInfo& PulseInfo() { return FPulseInfo; }
    const TPulsesInfo& PulseInfo() const { return FPulseInfo; }
    TOtherParamInfo& OtherParamInfo() { return FOtherInfo; }
    const TOtherParamInfo& OtherParamInfo() const { return FOtherInfo; }

    // Appends the picture's elements to the node; false for a null node or a failed write.
    bool GetOscDataInXmlNode(pugi::xml_node aXmlRootItem) const;
    // Reads what GetOscDataInXmlNode wrote. Everything is read and checked before anything is applied: a
    // missing element, an unreadable number, a "Values" text that is not 40 hexadecimal digits or a block
    // count that differs from "BlockNumber" gives false and leaves the holder as it was.
    bool LoadOscDataFromXmlNode(pugi::xml_node aXmlRootItem);

    TBlockDataChangedEvent OnBlockDataChanged;
    TDataChangedEvent OnDataChanged;
    TNotifyEvent OnStartRefreshingData;
    TNotifyEvent OnEndRefreshingData;

private:
    void DataChanged(TChangedDataType Kind);
    void RecalcPointDistance();
    void ReconvertPointDistance();

    bool FValid = false;
    bool FRefreshingProgress = false;
    Byte FAskedGainValue = 3;
    Byte FForcedGainValue = 0;
    Single FStepInBetweenPoints = 0;
    Single FCalSpeed = 0;
    Single FMechCalSpeed = 0;
    Single FElecCalSpeed = 0;
    Single FDistance2PointIn_mm = 1.0F;
    Single FDistance2Point = 1.0F;
    Single FThresholdValue = 0;
    Single FLevelAmplitude = 0;
    Byte FLengthUnitCode = 0;
    QString FLengthUnitStr;
    double FDistanceThresholdLepesPont = 2000.0;
    Single FLengthConvFactor = 1.0F;
    Byte FNumberOfBlock = 0;
    std::vector<std::unique_ptr<TBlock_ORVIX>> FBlocks;
    Integer FLastRefreshedBlock = -1;
    TPulsesInfo FPulseInfo;
    TOtherParamInfo FOtherInfo;
};
