// The measure-configuration frame of the Y310 window: measuring mode and its unit, time and temperature
// units, the maximum distance P4 and the dead zone P5, whose decimals follow the length unit.
#pragma once

#include "progwindows/measureconfigframeU_Lx330.h"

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
    Byte GetVolumeMassUnitCode() const override;
};
