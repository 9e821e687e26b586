// The frame on which the user prepares a simulation of the measured value: the mode (P84), the cycle time
// (P85), the lower and upper value (P86, P87) and, on some devices, the overall time (P88). It reports no
// edits and touches no parameter list: the window fills it from the device and reads it when the user starts
// the simulation.
#pragma once

#include "platform/ui/Forms.h"

class QLabel;
class QWidget;
class TMyBaseComboBox;
class TMySpinEdit;

class TSzimulaciosSettingsFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TSzimulaciosSettingsFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    // The mode's caption value; -1 while nothing is selected.
    Integer SimMode() const;
    // Selects the item of that value (an unknown value keeps the selection); the value fields are enabled
    // while a simulation mode is on.
    void SetSimMode(Integer Value);
    Integer SimCycleTime() const;
    void SetSimCycleTime(Integer Value);
    double SimLowerValue() const;
    void SetSimLowerValue(double Value);
    double SimUpperValue() const;
    void SetSimUpperValue(double Value);
    Integer SimOverAllTime() const;
    void SetSimOverAllTime(Integer Value);
    QString SimParamsUnitsStr() const;
    void SetSimParamsUnitsStr(const QString& Value);
    bool OverAllTimeEditVisible() const;
    void SetOverAllTimeEditVisible(bool Value);

    // Neither -1 nor 0.
    bool IsSimModeOn() const;
    void SimulationModeComboBoxChange();

    TMyBaseComboBox* SimulationModeComboBox() const { return FMode; }
    TMySpinEdit* SimCycleTimeValueSPE() const { return FCycle; }
    TMySpinEdit* SimLowerValueSPE() const { return FLower; }
    TMySpinEdit* SimUpperValueSPE() const { return FUpper; }
    TMySpinEdit* SimOverAllTimeValueSPE() const { return FOverAll; }

private:
    void UpdateEnabled();

    TMyBaseComboBox* FMode = nullptr;
    TMySpinEdit* FCycle = nullptr;
    TMySpinEdit* FLower = nullptr;
    TMySpinEdit* FUpper = nullptr;
    TMySpinEdit* FOverAll = nullptr;
    QLabel* FLowerUnit = nullptr;
    QLabel* FUpperUnit = nullptr;
    QLabel* FOverAllCaption = nullptr;
    QLabel* FOverAllUnit = nullptr;
};
