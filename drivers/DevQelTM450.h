// The device object of a TM450: the TM450 driver with the TM450 parameter list. A TM450 can be recorded:
// the network engine's recorder samples it with the driver's recording batch. Its windows are the generic
// device's until the family's own windows exist.
#pragma once

#include "drivers/DevGeneric.h"

class THART_QelTM450;

class TDev_HartQelTM450 : public TDev_HartGeneric
{
public:
    using TDev_HartGeneric::TDev_HartGeneric;

    void AfterConstruction() override;
    QString GetClassName() const override { return QStringLiteral("QelTM450_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelTM450_ParameterList"); }
    bool IsDeviceHasRecordingMode() const override { return true; }

    THART_QelTM450* TM450Driver() const;

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
};
