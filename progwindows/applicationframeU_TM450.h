// The TM450's application frame: the operating mode (changeable only after the service code), the
// calculation system and the length unit, reported as the TM450's parameters 43, 0 and 1.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QPushButton;

class TApplication_Frame_TM450 : public TApplication_Frame
{
    Q_OBJECT

public:
    explicit TApplication_Frame_TM450(TComponent* AOwner, QWidget* Parent = nullptr);

    void OperatingMode_ComboBoxChange() override;
    void EngineeringUnits_ComboBoxChange() override;
    void CalculationSystem_ComboBoxChange() override;

    QPushButton* MukodesiModModifyGomb() const { return FModifyGomb; }

    // "Modify": the window asks for the service code.
    std::function<void(TObject* Sender)> OnMukodesiModGomb;

private:
    QPushButton* FModifyGomb = nullptr;
};
