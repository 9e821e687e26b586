// The measure-optimising frame of the Y310 window: damping, density, echo selection, threshold, filling and
// emptying rates, the stored background echo image and the echo-loss delay time.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TMySpinEdit;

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
    // The delay field shows no number; the delay it held comes back when the box is ticked again.
    void HideDelay();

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
    // The delay the field held before it showed none.
    double FDelayHidden = 20;
    bool FBackgroundSavePossible = false;
    bool FBackgroundPresent = false;
};
