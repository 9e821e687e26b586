// The frame on which the user prepares a simulation of the measured value: the mode (P84), the cycle time
// (P85), the lower and upper value (P86, P87) and, on some devices, the overall time (P88). It reports no
// edits and touches no parameter list: the window fills it from the device and reads it when the user starts
// the simulation.
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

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

    // The mode list: the i-th caption (English, marked for translation in the caller's Context) selects mode
    // i. The list follows a language switch; the chosen mode stays chosen. Default: Off, Triangle wave, Fix
    // value, in the frame's own context.
    void SetModeCaptions(const char* Context, std::vector<const char*> Captions);

    // Takes the text typed into the value fields, as Enter does, before the simulation is started with them:
    // false, with the first field that cannot take its text refused (its message shown, the field showing its value
    // again, the user put back in it), when one cannot.
    bool TakeTypedValues();

    // The device's simulation values, in the units the frame shows; none for a value not read.
    struct TDeviceValues
    {
        std::optional<double> Mode, CycleTime, Lower, Upper, OverAllTime;
    };
    // The names of the fields that show another value than the device's (the user prepared it and has not
    // started the simulation with it yet), as the user knows them: what a read of the device's would replace.
    // Against a value not read there is nothing to tell (the frame's first values are no one's choice).
    QStringList FieldsPreparedOtherThan(const TDeviceValues& Device) const;

    // Neither -1 nor 0.
    bool IsSimModeOn() const;
    void SimulationModeComboBoxChange();

    TMyBaseComboBox* SimulationModeComboBox() const { return FMode; }
    TMySpinEdit* SimCycleTimeValueSPE() const { return FCycle; }
    TMySpinEdit* SimLowerValueSPE() const { return FLower; }
    TMySpinEdit* SimUpperValueSPE() const { return FUpper; }
    TMySpinEdit* SimOverAllTimeValueSPE() const { return FOverAll; }

protected:
    // A language switch reaches the frame in whichever window it sits: its captions and the mode list take
    // the new language, the chosen mode and the values stay.
    void changeEvent(QEvent* Event) override;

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
    TTranslatedTexts FTexts{"TSzimulaciosSettingsFrame"};
    // The mode list's captions, in the context of whoever set them.
    std::unique_ptr<TTranslatedTexts> FModeTexts;
};
