// The TM450's threshold group: distance, pulse echo amplitude and gain, and the threshold value with its
// "Modify" button. The frame only holds the controls; the measure-optimising frame that embeds it gives them
// their behaviour, and the button its text. All four values are closed for editing at start.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/TranslatedTexts.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TMySpinEdit;

class TThresholdFrm_TM450 : public TFrame
{
    Q_OBJECT

public:
    explicit TThresholdFrm_TM450(TComponent* AOwner, QWidget* Parent = nullptr);

    QGroupBox* ThresholdGroupBox() const { return FGroup; }
    TMySpinEdit* ThresholdDistance_SpinEdit() const { return FThresholdDistance; }
    TMySpinEdit* PulseAmplitude_SpinEdit() const { return FPulseAmplitude; }
    TMySpinEdit* PulseGain_SpinEdit() const { return FPulseGain; }
    TMySpinEdit* ThresholdAmplitude_SpinEdit() const { return FThresholdAmplitude; }
    QPushButton* ThresholdModifyAmplitudeGomb() const { return FThresholdGomb; }
    QLabel* ThresholdDistanceUnitLabel() const { return FThresholdDistanceUnit; }

protected:
    // The group's captions follow a switch of the language.
    void changeEvent(QEvent* Event) override;

private:
    TTranslatedTexts FTexts{"TThresholdFrm_TM450"};
    QGroupBox* FGroup = nullptr;
    TMySpinEdit* FThresholdDistance = nullptr;
    TMySpinEdit* FPulseAmplitude = nullptr;
    TMySpinEdit* FPulseGain = nullptr;
    TMySpinEdit* FThresholdAmplitude = nullptr;
    QPushButton* FThresholdGomb = nullptr;
    QLabel* FThresholdDistanceUnit = nullptr;
};
