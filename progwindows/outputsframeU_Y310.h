// The outputs frame of the Y310 window: the current output with a current-generator mode (automatic: the
// 4 mA and 20 mA assignments; manual: a fixed output current).
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLabel;
class TMySpinEdit;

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
