// The measurement block of the Y310: the maker block plus the extended values of command 141 (warning bits,
// base value, sensor temperature, percent of range and the two extended percent bytes), and the status
// texts of the device's error word.
#pragma once

#include "drivers/HARTQelGenMBlock.h"

class THART_QelY310MeasBlock : public THART_QelGenericMeasBlock
{
public:
    // The sensor temperature beside the maker's values (IsRead).
    enum TY310MeasValue : int { mvSensorTemp = mvQelFamilyFirst };

    Word WarningBits() const { return FWarningBits; }
    Single BaseValue() const { return FBaseValue; }
    const QString& BaseUnit() const { return FBaseUnit; }
    Byte BaseUnitCode() const { return FBaseUnitCode; }
    Single SensorTemperature() const { return FSensorTemp; }
    // "°C" for unit code 32, "°F" for 33, else the stored text.
    QString SensorTemperatureUnit() const;
    Byte SensorTemperatureUnitCode() const { return FSensorTempUnitCode; }
    Single SensorPercentRange() const { return FSensorPercentRange; }
    Byte SensorPercentRangeExt() const { return FSensorPercentRangeExt; }
    Byte OutputPercentRangeExt() const { return FOutputPercentRangeExt; }
    // The level's unit text, which the distance shares.
    const QString& LEVDistUnit() const { return FLEVUnit; }

    void InitValues() override;

    void SetWarningBits(Word new_value);
    void SetBaseValue(Single new_value);
    void SetSensorTemp(Single new_value);
    void SetSensorPercentRange(Single new_value);
    void SetSensorPercentRangeExt(Byte new_value);
    void SetOutputPercentRangeExt(Byte new_value);
    // A differing text is stored with a change notification, a differing code without.
    void SetBaseUnitANDUnitCode(const QString& new_unit, Byte new_unit_code);
    void SetSensorTempUnitANDUnitCode(const QString& new_unit, Byte new_unit_code);
    // Level and distance take the same unit.
    void SetLEVDISTUnitANDUnitCode(const QString& new_unit, Byte new_unit_code);

protected:
    // "Ok" for an error word of 0 (with "-Hold" while status bit 12 is set); otherwise the lowest set bit's
    // short text, " -> " and long text, or an empty text for a bit without one.
    QString GetStatusStateInStr() const override;
    QString GetShortStatusStateInStr() const override;

private:
    Word FWarningBits = 0;
    Byte FBaseUnitCode = 0;
    QString FBaseUnit;
    Single FBaseValue = 0;
    Byte FSensorTempUnitCode = 0;
    QString FSensorTempUnit;
    Single FSensorTemp = 0;
    Single FSensorPercentRange = 0;
    Byte FSensorPercentRangeExt = 0;
    Byte FOutputPercentRangeExt = 0;
};
