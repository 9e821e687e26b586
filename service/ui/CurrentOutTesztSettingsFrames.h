// The loop-current test: the user picks a test current and the frame reports it; the hosting window turns
// the value into the fixed-current command (above 0: that current in mA, 0: leave the fixed current mode).
#pragma once

#include "platform/ui/Forms.h"

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class TMyBaseComboBox;
class TMySpinEdit;

using TOnAramKiadChangeEvent = std::function<void(TObject* Sender, Single aAramValue)>;

// A choice list ("Off", 4, 12, 20 mA, a manual value) and the button that outputs the chosen current.
class TCurrentOutTesztSettingsFrame : public TFrame
{
    Q_OBJECT

public:
    // The list value that stands for the manual value.
    static constexpr Integer ManualItemValue = 255;

    explicit TCurrentOutTesztSettingsFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    // Back to "Off" without reporting anything.
    virtual void InitState();

    TMyBaseComboBox* KimenetiAramValasztoCB() const { return FList; }
    TMySpinEdit* KimenetiAramManualValueSPE() const { return FManual; }
    QPushButton* TesztAramKiadGomb() const { return FOutput; }

    void KimenetiAramValasztoCBChange();
    void TesztAramKiadGombClick();

    // The current to output, in mA (0: leave the fixed current mode).
    TOnAramKiadChangeEvent OnAramKiadChanged;

protected:
    virtual void DoAramKiadChanged(Single aAramValue);
    // The output button and the manual value follow the list's value.
    void ApplyListState();

    bool FDisableEvent = false;
    QWidget* FSelectGroup = nullptr;

private:
    TMyBaseComboBox* FList = nullptr;
    TMySpinEdit* FManual = nullptr;
    QLabel* FManualCaption = nullptr;
    QPushButton* FOutput = nullptr;
};

// The same with one button per test current and a reset button; the list itself is hidden. The test
// buttons show which current is out: at most one of them is down.
class TCurrentOutTesztSettingsWButtonsFrame : public TCurrentOutTesztSettingsFrame
{
    Q_OBJECT

public:
    explicit TCurrentOutTesztSettingsWButtonsFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    void InitState() override;

    // The test button whose current in µA is Tag (4000, 12000, 20000), or the reset button (-1).
    QToolButton* AramKiadGomb(int Index) const { return FButtons[Index]; }
    QToolButton* AramKiadOffGomb() const { return FOff; }
    void AramKiadGombClick(QToolButton* Button);
    void AramKiadOffGombClick();

protected:
    void DoAramKiadChanged(Single aAramValue) override;

private:
    void ReleaseAllButtons();

    QToolButton* FButtons[3] = {};
    QToolButton* FOff = nullptr;
};
