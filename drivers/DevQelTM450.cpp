#include "drivers/DevQelTM450.h"

#include "drivers/HARTQelTM450.h"

void TDev_HartQelTM450::AfterConstruction()
{
    TDev_HartGeneric::AfterConstruction();
    // The driver reads and writes the settings through the device object's list.
    if (THART_QelTM450* driver = TM450Driver())
        driver->SetParameterData(DeviceParameterHolder());
}

THART_Generic* TDev_HartQelTM450::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_QelTM450>(AOwner);
}

THART_QelTM450* TDev_HartQelTM450::TM450Driver() const
{
    return dynamic_cast<THART_QelTM450*>(DeviceHARTEngine());
}
