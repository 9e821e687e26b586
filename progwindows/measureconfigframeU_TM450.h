// The TM450's measuring distances: tank height, probe length, dead zone and detection delay, in the length
// unit, beside a tank picture that names them; the dead zone is the detection delay's maximum. A new tank
// height is announced also when the window puts it in.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLabel;
class TMySpinEdit;

using TTankHeightChangedEvent = std::function<void(TObject* Sender, Single newHeight)>;

class TMeasureConfigFrame_TM450 : public TMeasureConfigFrame
{
    Q_OBJECT

public:
    explicit TMeasureConfigFrame_TM450(TComponent* AOwner, QWidget* Parent = nullptr);

    Single TankHeight() const;
    void SetTankHeight(Single Value);
    Single ProbeLength() const;
    void SetProbeLength(Single Value);
    Single DeadZone() const;
    void SetDeadZone(Single Value);
    Single NearBlocking() const;
    void SetNearBlocking(Single Value);

    TMySpinEdit* TankHeight_SpinEdit() const { return FTankHeight; }
    TMySpinEdit* ProbeLength_SpinEdit() const { return FProbeLength; }
    TMySpinEdit* MinimalisMeresiTavolsagSpinEdit() const { return FDeadZone; }
    TMySpinEdit* KozeliBlokkolasSpinEdit() const { return FNearBlocking; }
    // The tank picture of the "Diagram" group; the five captions are its children.
    QLabel* DiagramImage() const { return FDiagramImage; }

    TTankHeightChangedEvent OnTankHeightChanged;

protected:
    void RefreshMeresiModAndMeasureUnitItems() override {}
    void MertekEgysegRendszerTypeChanged() override {}
    void MertekegysegChanged(const QString& Value) override;

private:
    void DoTankHeightChanged(Single Value);

    QLabel* FDiagramImage = nullptr;
    TMySpinEdit* FTankHeight = nullptr;
    TMySpinEdit* FProbeLength = nullptr;
    TMySpinEdit* FDeadZone = nullptr;
    TMySpinEdit* FNearBlocking = nullptr;
    QList<QLabel*> FUnitLabels;
};
