// The configuration frames of the Y310 window: the application frame (its operating mode in digit 4 of
// parameter 0), the measuring configuration (mode and unit, time and temperature units, P4 and the dead zone
// P5), the outputs (current output with a current-generator mode and a fixed current) and the measure
// optimising (damping, density, echo selection, threshold, rates, the stored background echo image and the
// echo-loss delay time).
#pragma once

#include "progwindows/ConfigFrameBases.h"
#include "progwindows/measureconfigframeU_Lx330.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TMySpinEdit;

class TApplication_Frame_Y310 : public TApplication_Frame
{
    Q_OBJECT

public:
    using TApplication_Frame::TApplication_Frame;

protected:
    Word OperatingModeDigit() const override { return 4; }
};

class TMeasureConfigFrame_Y310 : public TMeasureConfigFrameModes
{
    Q_OBJECT

public:
    explicit TMeasureConfigFrame_Y310(TComponent* AOwner, QWidget* Parent = nullptr);

    TMySpinEdit* MaximalisMeresiTavolsagSpinEdit() const { return FP4; }
    TMySpinEdit* DeadZone_SpinEdit() const { return FP5; }

protected:
    // Millimetres without decimals, centimetres with one, the rest with three; then the lists refilled.
    void MertekegysegChanged(const QString& Value) override;
    QString GetVolumeMassMertekegyseg() const override;
};

class TOutputsFrame_Y310 : public TOutputsFrame
{
    Q_OBJECT

public:
    explicit TOutputsFrame_Y310(TComponent* AOwner, QWidget* Parent = nullptr);

    Single FixOutputCurrent() const;
    void SetFixOutputCurrent(Single Value);
    Integer CurrentGeneratorMode_ItemIndex() const;
    // Selects the mode and shows what it uses.
    void SetCurrentGeneratorMode_ItemIndex(Integer Value);
    // Automatic (0): the 4 mA and 20 mA values; manual (1): the fixed current.
    void UpdateGeneratorModeView(Integer Mode);

    TMySpinEdit* OutputValueFor4mA_SpinEdit() const { return F4mA; }
    TMySpinEdit* OutputValueFor20mA_SpinEdit() const { return F20mA; }
    TMySpinEdit* FixOutputCurrentValue_SpinEdit() const { return FFixCurrent; }
    QComboBox* ErrorIndication_Combobox() const { return FErrorIndication; }
    QComboBox* CurrenGeneratorMode_ComboBox() const { return FGeneratorMode; }

protected:
    void MertekegysegChanged(const QString& Value) override;
    void OutputValueFor4mAChanged() override;
    void OutputValueFor20mAChanged() override;
    void ErrorIndicationChanged() override;

private:
    TMySpinEdit* F4mA = nullptr;
    TMySpinEdit* F20mA = nullptr;
    QLabel* F4mAUnit = nullptr;
    QLabel* F20mAUnit = nullptr;
    QComboBox* FErrorIndication = nullptr;
    TMySpinEdit* FFixCurrent = nullptr;
    QComboBox* FGeneratorMode = nullptr;
};

class TMeasureOptimalizeFrame_Y310 : public TMeasureOptimalizeFrame
{
    Q_OBJECT

public:
    explicit TMeasureOptimalizeFrame_Y310(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer EchoSelection() const;
    void SetEchoSelection(Integer Value);
    Single LevelElevationRate() const;
    void SetLevelElevationRate(Single Value);
    Single LevelDescentRate() const;
    void SetLevelDescentRate(Single Value);
    Single ThresholdValue() const;
    void SetThresholdValue(Single Value);
    // 1 while the saved background image is used.
    Integer BackGroundUsedOn() const;
    void SetBackGroundUsedOn(Integer Value);
    // Below 20 the delay is off (reads 0); otherwise on with that many seconds.
    Integer EchoLossDelayTime() const;
    void SetEchoLossDelayTime(Integer Value);
    bool EnabledEchoLossDelayTime() const;
    void SetEnabledEchoLossDelayTime(bool Value);
    bool BackGroundPresent() const { return FBackgroundPresent; }
    void SetBackGroundPresent(bool Value);
    bool BackGroundSavePossible() const { return FBackgroundSavePossible; }
    void SetBackGroundSavePossible(bool Value);

    // The state text and the Save and Clear buttons.
    void UpdateBackgroundView();

    QLabel* BackgroundStateValueLabel() const { return FBackgroundState; }
    QPushButton* BackgroundSave_Gomb() const { return FSave; }
    QPushButton* BackgoundClear_Gomb() const { return FClear; }
    QCheckBox* UsingSavedBkGImg_CheckBox() const { return FUseSaved; }
    QCheckBox* EchoLossDelayTimeOnOffCheckBox() const { return FDelayOn; }
    TMySpinEdit* EchoLossDelayTimeValueSP() const { return FDelay; }
    TMySpinEdit* Damping_SpinEdit() const { return FDamping; }
    TMySpinEdit* SpecificGravity_SpinEdit() const { return FDensity; }
    QComboBox* EchoException_Combobox() const { return FEchoSelection; }
    QLabel* LevelElevationRateUnitLabel() const { return FElevationUnit; }

    TNotifyEvent OnSaveBackGroundEchoImg;
    TNotifyEvent OnClearBackGroundEchoImg;

protected:
    void CalcSystemTypeChanged() override;
    void SpecificGravityChanged(Single Value) override;
    void SetSpecificGravityUnit(const QString& Value) override;
    void DampingTimeChanged() override;

private:
    void ReportDelay();

    TMySpinEdit* FDamping = nullptr;
    TMySpinEdit* FDensity = nullptr;
    QLabel* FDensityUnit = nullptr;
    QComboBox* FEchoSelection = nullptr;
    TMySpinEdit* FThreshold = nullptr;
    TMySpinEdit* FElevation = nullptr;
    TMySpinEdit* FDescent = nullptr;
    QLabel* FElevationUnit = nullptr;
    QLabel* FDescentUnit = nullptr;
    QLabel* FBackgroundState = nullptr;
    QPushButton* FClear = nullptr;
    QPushButton* FSave = nullptr;
    QCheckBox* FUseSaved = nullptr;
    TMySpinEdit* FDelay = nullptr;
    QCheckBox* FDelayOn = nullptr;
    bool FBackgroundSavePossible = false;
    bool FBackgroundPresent = false;
};
