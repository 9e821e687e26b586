// The measure-optimising frame of the LN330 and LP330 windows: damping, dome-top compensation, angle of
// repose, target tracking, echo selection, echo-loss handling, filling and emptying rates, blocking-out
// distances, the sound velocity (typed, or taken from the gas table of THangTerjedeseSelectForm), manual echo
// selection and density.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QGroupBox;
class QLabel;
class QPushButton;
class THangTerjedeseSelectForm;
class TMySpinEdit;

class TMeasureOptimalizeFrame_Lx330 : public TMeasureOptimalizeFrame
{
    Q_OBJECT

public:
    explicit TMeasureOptimalizeFrame_Lx330(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer DomeTopTankCompensation_ItemIndex() const;
    void SetDomeTopTankCompensation_ItemIndex(Integer Value);
    Integer RezsuSzog_ItemIndex() const;
    void SetRezsuSzog_ItemIndex(Integer Value);
    Integer TartgetTrackingSpeed_ItemIndex() const;
    void SetTartgetTrackingSpeed_ItemIndex(Integer Value);
    Integer EchoException_ItemIndex() const;
    void SetEchoException_ItemIndex(Integer Value);
    Integer EchoLossHandling_ItemIndex() const;
    void SetEchoLossHandling_ItemIndex(Integer Value);
    Single LevelElevationRate() const;
    void SetLevelElevationRate(Single Value);
    Single LevelDescentRate() const;
    void SetLevelDescentRate(Single Value);
    Single DistanceObject1() const;
    void SetDistanceObject1(Single Value);
    Single DistanceObject2() const;
    void SetDistanceObject2(Single Value);
    Single SoundVelocityAt20C() const;
    void SetSoundVelocityAt20C(Single Value);
    Single ManualEchoSelection() const;
    void SetManualEchoSelection(Single Value);

    // The sound-velocity button: the gas table in the unit of the calculation system; its "Ok" puts the
    // chosen velocity into the field, which reports P31.
    void HangTerjedesSpeedGombClick();
    // The dialog while it is open (null otherwise).
    THangTerjedeseSelectForm* HangTerjedeseSelectForm() const { return FHangTerjedeseSelectForm; }

    // Group boxes a window hides.
    QGroupBox* RezsuSzogGroupBox() const { return FRezsuSzogBox; }
    QGroupBox* ManualEchoSelectionGroupBox() const { return FManualEchoBox; }
    // The second blocking-out distance with its caption and unit.
    void SetDistanceObject2Visible(bool Value);

    QComboBox* Damping_Combobox() const { return FDamping; }
    TMySpinEdit* SpecificGravity_SpinEdit() const { return FDensity; }
    TMySpinEdit* SoundVelocityAt20C_SpinEdit() const { return FSoundVelocity; }
    QLabel* SoundVelocityUnitLabel() const { return FSoundVelocityUnit; }
    QLabel* SpecificGravity_Label() const { return FDensityUnit; }

protected:
    void CalcSystemTypeChanged() override;
    void SpecificGravityChanged(Single Value) override;
    void SetSpecificGravityUnit(const QString& Value) override;
    void DampingTimeChanged() override;

private:
    QComboBox* FRezsuSzog = nullptr;
    QComboBox* FDomeTop = nullptr;
    QComboBox* FDamping = nullptr;
    QComboBox* FTargetTracking = nullptr;
    QComboBox* FEchoException = nullptr;
    QComboBox* FEchoLoss = nullptr;
    TMySpinEdit* FElevation = nullptr;
    TMySpinEdit* FDescent = nullptr;
    TMySpinEdit* FObject1 = nullptr;
    TMySpinEdit* FObject2 = nullptr;
    QLabel* FObject2Caption = nullptr;
    QLabel* FObject2Unit = nullptr;
    TMySpinEdit* FSoundVelocity = nullptr;
    QLabel* FSoundVelocityUnit = nullptr;
    QLabel* FElevationUnit = nullptr;
    QLabel* FDescentUnit = nullptr;
    QPushButton* FSoundVelocityButton = nullptr;
    TMySpinEdit* FManualEcho = nullptr;
    TMySpinEdit* FDensity = nullptr;
    QLabel* FDensityUnit = nullptr;
    QGroupBox* FRezsuSzogBox = nullptr;
    QGroupBox* FManualEchoBox = nullptr;
    THangTerjedeseSelectForm* FHangTerjedeseSelectForm = nullptr;
};
