// The measured values of the Y320 family: the holder of the extended device variables its command 141
// delivers (error, status and warning words, PV and SV, level and distance, two 64-bit totalisers in
// millilitres, sensor temperature, loop current, percent values and, in the long answer, the echo amplitude,
// level change speed, TV and QV), the measurement block that follows that holder, and the additional status
// holder whose byte 0 carries the level status.
#pragma once

#include "drivers/HARTQelErrStat.h"
#include "drivers/HARTQelGenMBlock.h"
#include "transport/BasePropertyHolders.h"

#include <cstdint>

class TQelY320VariablesExtHolder : public TBasePropertyHolderToSubCommandEngine
{
public:
    using TBasePropertyHolderToSubCommandEngine::TBasePropertyHolderToSubCommandEngine;

    // Stamps LastUpdateTime, then reports.
    void Changed() override;
    // Every property but LastUpdateTime; the destination then reports once.
    void Assign(TPersistent* Source) override;

    bool IsNoEcho() const { return (FErrorAndStatusBits.error & 0x0001) != 0; }
    bool IsValueStableValid() const { return (FErrorAndStatusBits.status & 0x4000) != 0; }

    const THART_ERRSTAT& ErrorAndStatusBits() const { return FErrorAndStatusBits; }
    void SetErrorAndStatusBits(const THART_ERRSTAT& Value);
    Word WarningBits() const { return FWarningBits; }
    void SetWarningBits(Word Value) { Store(FWarningBits, Value); }
    Byte PVValueUnitCode() const { return FPVValueUnitCode; }
    void SetPVValueUnitCode(Byte Value) { Store(FPVValueUnitCode, Value); }
    double PVValue() const { return FPVValue; }
    void SetPVValue(double Value) { Store(FPVValue, Value); }
    const QString& PVValueUnitStr() const { return FPVValueUnitStr; }
    void SetPVValueUnitStr(const QString& Value) { Store(FPVValueUnitStr, Value); }
    Byte SVValueUnitCode() const { return FSVValueUnitCode; }
    void SetSVValueUnitCode(Byte Value) { Store(FSVValueUnitCode, Value); }
    double SVValue() const { return FSVValue; }
    void SetSVValue(double Value) { Store(FSVValue, Value); }
    const QString& SVValueUnitStr() const { return FSVValueUnitStr; }
    void SetSVValueUnitStr(const QString& Value) { Store(FSVValueUnitStr, Value); }
    Byte LevDistValueUnitCode() const { return FLevDistValueUnitCode; }
    void SetLevDistValueUnitCode(Byte Value) { Store(FLevDistValueUnitCode, Value); }
    const QString& LevDistValueUnitStr() const { return FLevDistValueUnitStr; }
    void SetLevDistValueUnitStr(const QString& Value) { Store(FLevDistValueUnitStr, Value); }
    double LevelValue() const { return FLevelValue; }
    void SetLevelValue(double Value) { Store(FLevelValue, Value); }
    double DistValue() const { return FDistValue; }
    void SetDistValue(double Value) { Store(FDistValue, Value); }
    Byte TOTUnitCode() const { return FTOTUnitCode; }
    void SetTOTUnitCode(Byte Value) { Store(FTOTUnitCode, Value); }
    const QString& TOTUnitStr() const { return FTOTUnitStr; }
    void SetTOTUnitStr(const QString& Value) { Store(FTOTUnitStr, Value); }
    std::uint64_t TOT1Int64MiliLiter() const { return FTOT1Int64MiliLiter; }
    void SetTOT1Int64MiliLiter(std::uint64_t Value) { Store(FTOT1Int64MiliLiter, Value); }
    std::uint64_t TOT2Int64MiliLiter() const { return FTOT2Int64MiliLiter; }
    void SetTOT2Int64MiliLiter(std::uint64_t Value) { Store(FTOT2Int64MiliLiter, Value); }
    double TOT1() const { return FTOT1; }
    void SetTOT1(double Value) { Store(FTOT1, Value); }
    double TOT2() const { return FTOT2; }
    void SetTOT2(double Value) { Store(FTOT2, Value); }
    Byte SensorTempValueUnitCode() const { return FSensorTempValueUnitCode; }
    void SetSensorTempValueUnitCode(Byte Value) { Store(FSensorTempValueUnitCode, Value); }
    double SensorTempValue() const { return FSensorTempValue; }
    void SetSensorTempValue(double Value) { Store(FSensorTempValue, Value); }
    const QString& SensorTempValueUnitStr() const { return FSensorTempValueUnitStr; }
    void SetSensorTempValueUnitStr(const QString& Value) { Store(FSensorTempValueUnitStr, Value); }
    double OutputCurrentValue() const { return FOutputCurrentValue; }
    void SetOutputCurrentValue(double Value) { Store(FOutputCurrentValue, Value); }
    Byte OutputCurrentValueUnitCode() const { return FOutputCurrentValueUnitCode; }
    void SetOutputCurrentValueUnitCode(Byte Value) { Store(FOutputCurrentValueUnitCode, Value); }
    const QString& OutputCurrentValueUnitStr() const { return FOutputCurrentValueUnitStr; }
    void SetOutputCurrentValueUnitStr(const QString& Value) { Store(FOutputCurrentValueUnitStr, Value); }
    Byte SensorPercentRange() const { return FSensorPercentRange; }
    void SetSensorPercentRange(Byte Value) { Store(FSensorPercentRange, Value); }
    Byte OutputPercentRange() const { return FOutputPercentRange; }
    void SetOutputPercentRange(Byte Value) { Store(FOutputPercentRange, Value); }
    Cardinal P01ValuePVMode() const { return FP01ValuePVMode; }
    void SetP01ValuePVMode(Cardinal Value) { Store(FP01ValuePVMode, Value); }
    TDateTime LastUpdateTime() const { return FLastUpdateTime; }
    double P72Value_SelectedPeakAmplIndB() const { return FP72Value; }
    void SetP72Value_SelectedPeakAmplIndB(double Value) { Store(FP72Value, Value); }
    double P76Value() const { return FP76Value; }
    void SetP76Value(double Value) { Store(FP76Value, Value); }
    Byte P75UnitCode() const { return FP75UnitCode; }
    void SetP75UnitCode(Byte Value) { Store(FP75UnitCode, Value); }
    double P75Value_LevelChangeSpeed() const { return FP75Value; }
    void SetP75Value_LevelChangeSpeed(double Value) { Store(FP75Value, Value); }
    Byte P02CValue_TimeDimension() const { return FP02CValue; }
    void SetP02CValue_TimeDimension(Byte Value) { Store(FP02CValue, Value); }
    Cardinal P30Value_TVQVMode() const { return FP30Value; }
    void SetP30Value_TVQVMode(Cardinal Value) { Store(FP30Value, Value); }
    Byte TVUnitCode() const { return FTVUnitCode; }
    void SetTVUnitCode(Byte Value) { Store(FTVUnitCode, Value); }
    double TVValue() const { return FTVValue; }
    void SetTVValue(double Value) { Store(FTVValue, Value); }
    Byte QVUnitCode() const { return FQVUnitCode; }
    void SetQVUnitCode(Byte Value) { Store(FQVUnitCode, Value); }
    double QVValue() const { return FQVValue; }
    void SetQVValue(double Value) { Store(FQVValue, Value); }

protected:
    void Init() override;

private:
    // A NaN never equals itself, so it always counts as a change.
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed();
    }

    THART_ERRSTAT FErrorAndStatusBits;
    Word FWarningBits = 0;
    Byte FPVValueUnitCode = 45;
    double FPVValue = 0;
    QString FPVValueUnitStr;
    Byte FSVValueUnitCode = 0;
    double FSVValue = 0;
    QString FSVValueUnitStr;
    Byte FLevDistValueUnitCode = 45;
    QString FLevDistValueUnitStr;
    double FLevelValue = 0;
    double FDistValue = 0;
    Byte FTOTUnitCode = 0;
    QString FTOTUnitStr;
    std::uint64_t FTOT1Int64MiliLiter = 0;
    std::uint64_t FTOT2Int64MiliLiter = 0;
    double FTOT1 = 0;
    double FTOT2 = 0;
    Byte FSensorTempValueUnitCode = 32;
    double FSensorTempValue = 0;
    QString FSensorTempValueUnitStr;
    double FOutputCurrentValue = 0;
    Byte FOutputCurrentValueUnitCode = 39;
    QString FOutputCurrentValueUnitStr;
    Byte FSensorPercentRange = 0;
    Byte FOutputPercentRange = 0;
    Cardinal FP01ValuePVMode = 0;
    TDateTime FLastUpdateTime = 0;
    double FP72Value = 0;
    double FP76Value = 0;
    Byte FP75UnitCode = 0;
    double FP75Value = 0;
    Byte FP02CValue = 0;
    Cardinal FP30Value = 0;
    Byte FTVUnitCode = 0;
    double FTVValue = 0;
    Byte FQVUnitCode = 0;
    double FQVValue = 0;
};

class THART_QelY320MeasBlock : public THART_QelGenericMeasBlock
{
public:
    THART_QelY320MeasBlock() = default;
    ~THART_QelY320MeasBlock() override;

    // The maker's values, with the relay marked present.
    void InitValues() override;

    TQelY320VariablesExtHolder* VariablesExtHolder() const { return FVariablesExtHolder; }
    // Binding makes the block the holder's change handler; null unbinds.
    void SetVariablesExtHolder(TQelY320VariablesExtHolder* aHolder);

    const QString& LEVDistUnit() const { return FLEVUnit; }
    // Read through from the holder (0 without one).
    Single SensorTemperature() const;
    Byte SensorTemperatureUnitCode() const;
    // "°C" for code 32, "°F" for 33, otherwise the block's QV unit text.
    QString SensorTemperatureUnit() const;

    // Level and distance take the text and the code; a differing one marks the block changed.
    void SetLEVDISTUnitANDUnitCode(const QString& aUnit, Byte aUnitCode);
    // The sensor temperature is read through from the holder: these change nothing.
    void SetSensorTempUnitANDUnitCode(const QString&, Byte) {}
    void SetSensorTemp(Single) {}

    QString GetModeStateInStr() const override;
    TSourceText GetModeStateSourceText() const override;
    QString GetShortModeStateInStr() const override;
    QString GetStatusStateInStr() const override;
    QString GetShortStatusStateInStr() const override;

private:
    void DoVariablesExtChanged();

    TQelY320VariablesExtHolder* FVariablesExtHolder = nullptr;
};

// Byte 0 of the additional status: bit 0 tank full, bit 1 tank empty, bit 2 level lost. Named apart from
// the TM450's record of the same bits, which has another layout.
struct TTransAddST_Y320LevelStatus : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool TankFull() const { return Bits[0]; }
    bool TankEmpty() const { return Bits[1]; }
    bool LevelLost() const { return Bits[2]; }
};

class TAdditionalDevStatusAndErrorY320 : public TAdditionalDevStatusAndErrorHV7
{
public:
    using TAdditionalDevStatusAndErrorHV7::TAdditionalDevStatusAndErrorHV7;
    TTransAddST_Y320LevelStatus LevelStatus() const { return TTransAddST_Y320LevelStatus(FStatusBytes[0]); }
};
