// The measure-configuration frame of the LN330 and LP330 windows: measuring mode and the unit of the measured
// value, time and temperature units, bargraph mode, rounding and the measuring distances P4, P5 and P6.
//
// Its measuring-mode table (a window's) lists the modes in list 0 and the units of mode m in unit system n in
// list m + n x MeresModNum + 1. A volume unit reads "volume\mass" ("m3\tons": the mass while a density is
// set, else the volume); a flow unit "volume/time" ("m3/time": the time unit replaces the word).
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLabel;
class TMySpinEdit;

// The two ways the family frames fill their mode and unit lists, shared with the Y310 frame.
class TMeasureConfigFrameModes : public TMeasureConfigFrame
{
    Q_OBJECT

public:
    explicit TMeasureConfigFrameModes(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer MeasurementModeIndex() const { return GetMeasureModeIndex(); }
    // Selects the mode and announces it (OnMeasureModeIndexChange).
    void SetMeasurementModeIndex(Integer Value);
    Integer MeasureUnitIndex() const { return GetMertekEgysegUnitIndex(); }
    // Refills the unit list for the selected mode and selects the unit; the list's index is stored.
    void SetMeasureUnitIndex(Integer Value);
    Integer TimeMode_ItemIndex() const;
    void SetTimeMode_ItemIndex(Integer Value);
    Integer TemperatureMode_ItemIndex() const;
    void SetTemperatureMode_ItemIndex(Integer Value);
    Single P4_Value() const;
    void SetP4_Value(Single Value);
    Single P5_Value() const;
    void SetP5_Value(Single Value);

    // The user's choices.
    void MeasurementMode_ComboBoxChange();
    void MeasurementUnit_ComboboxChange();
    void TimeMode_ComboboxChange();
    void TemperatureMod_ComboboxChange();

    QComboBox* MeasurementMode_ComboBox() const { return FMode; }
    QComboBox* MeasurementUnit_Combobox() const { return FUnit; }
    QComboBox* TimeMode_Combobox() const { return FTime; }
    QComboBox* TemperatureMod_Combobox() const { return FTemperature; }

protected:
    void RefreshMeresiModAndMeasureUnitItems() override;
    void MertekEgysegRendszerTypeChanged() override;
    void MertekegysegChanged(const QString& Value) override;
    // Both lists for the mode selected, the first unit selected.
    void RefillForSelectedMode();

    QComboBox* FMode = nullptr;
    QComboBox* FUnit = nullptr;
    QComboBox* FTime = nullptr;
    QComboBox* FTemperature = nullptr;
    TMySpinEdit* FP4 = nullptr;
    TMySpinEdit* FP5 = nullptr;
};

class TMeasureConfigFrame_Lx330 : public TMeasureConfigFrameModes
{
    Q_OBJECT

public:
    explicit TMeasureConfigFrame_Lx330(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer BargraphMode_ItemIndex() const;
    void SetBargraphMode_ItemIndex(Integer Value);
    Integer Rounding_ItemIndex() const;
    void SetRounding_ItemIndex(Integer Value);
    Single P6_Value() const;
    void SetP6_Value(Single Value);

    void BargraphMode_ComboboxChange();
    void Rounding_ComboboxChange();

    QComboBox* BargraphMode_Combobox() const { return FBargraph; }
    QComboBox* Rounding_Combobox() const { return FRounding; }

protected:
    // A new density re-reports the engineering unit.
    void SpecificGravityChanged(Single Value) override;
    QString GetVolumeMassMertekegyseg() const override;
    Byte GetVolumeMassUnitCode() const override;

private:
    QComboBox* FBargraph = nullptr;
    QComboBox* FRounding = nullptr;
    TMySpinEdit* FP6 = nullptr;
};
