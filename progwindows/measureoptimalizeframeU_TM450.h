// The TM450's measure optimising: damping, the embedded threshold frame (distance, pulse echo amplitude and
// gain, and the threshold value behind a "Modify"/"Save" button) and the input distance with its search.
//
// The threshold button: while the value is being edited, "Save" closes the editing and asks the window to
// write it (th_b_status_save); otherwise it asks whether editing may start (th_b_status_modify), and only a
// handler that leaves that state opens the value for editing and turns the button into "Save". Editing given up
// (CancelThresholdEditing: Escape in the field) shows the value held before "Modify" again, closes the field and
// tells OnThresholdEditCancelled, so that the window takes back whatever the editing left in its list.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLabel;
class QPushButton;
class TMySpinEdit;
class TThresholdFrm_TM450;

enum TThreholdGombType : int {
    th_b_status_modify,
    th_b_status_not_enabled_modify,
    th_b_status_save,
    th_b_status_ok,
};

using TInputDistanceSearchGombEvent = std::function<void(TObject* Sender)>;
using TThresholdGombEvent = std::function<void(TObject* Sender, TThreholdGombType& ThresholdGombstate)>;

class TMeasureOptimalizeFrame_TM450 : public TMeasureOptimalizeFrame
{
    Q_OBJECT

public:
    explicit TMeasureOptimalizeFrame_TM450(TComponent* AOwner, QWidget* Parent = nullptr);

    Single PulseAmpl() const;
    void SetPulseAmpl(Single Value);
    Integer PulseGain() const;
    void SetPulseGain(Integer Value);
    // The pulse's amplitude and gain are not known (never read): both fields say so rather than show a number.
    void ShowPulseNotRead();
    Single ThresholdAmpl() const;
    void SetThresholdAmpl(Single Value);
    Single ThresholdDistance() const;
    void SetThresholdDistance(Single Value);
    Single InputDistance() const;
    void SetInputDistance(Single Value);
    // The input distance's limits.
    Single InputDistanceMax() const;
    void SetInputDistanceMax(Single Value);
    Single InputDistanceMin() const;
    void SetInputDistanceMin(Single Value);

    // The threshold button.
    void ThresholdModifyAmplitudeGombClick();
    // The threshold value is open for editing ("Save" on the button).
    bool ThresholdEditing() const;
    // Gives the editing up: the text typed is dropped, the value shown before "Modify" shows again (reported to
    // no one), the field closes, the button reads "Modify" and OnThresholdEditCancelled follows. Nothing while
    // the value is not being edited.
    void CancelThresholdEditing();

    TThresholdFrm_TM450* ThresholdFrm() const { return FThresholdFrm; }
    TMySpinEdit* Damping_SpinEdit() const { return FDamping; }
    TMySpinEdit* ThresholdAmplitude_SpinEdit() const { return FThresholdAmplitude; }
    TMySpinEdit* ThresholdDistance_SpinEdit() const { return FThresholdDistance; }
    TMySpinEdit* InputDistance_SpinEdit() const { return FInputDistance; }
    QPushButton* ThresholdModifyAmplitudeGomb() const { return FThresholdGomb; }
    QPushButton* InputDistanceSearchGomb() const { return FSearchGomb; }

    TInputDistanceSearchGombEvent OnInputDistanceSearchGomb;
    TThresholdGombEvent OnThresholdSaveGomb;
    TNotifyEvent OnThresholdEditCancelled;

protected:
    void SpecificGravityChanged(Single) override {}
    void SetSpecificGravityUnit(const QString&) override {}
    void DampingTimeChanged() override;
    void MertekegysegChanged(const QString& Value) override;

private:
    TThresholdFrm_TM450* FThresholdFrm = nullptr;
    TMySpinEdit* FDamping = nullptr;
    TMySpinEdit* FThresholdDistance = nullptr;
    TMySpinEdit* FPulseAmplitude = nullptr;
    TMySpinEdit* FPulseGain = nullptr;
    TMySpinEdit* FThresholdAmplitude = nullptr;
    TMySpinEdit* FInputDistance = nullptr;
    QPushButton* FThresholdGomb = nullptr;
    QPushButton* FSearchGomb = nullptr;
    QLabel* FThresholdDistanceUnit = nullptr;
    QLabel* FInputDistanceUnit = nullptr;
    // The threshold shown when "Modify" opened it.
    Single FThresholdBeforeModify = 0;
};
