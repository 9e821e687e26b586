/*
 * Fills a window factory with two functions that build a generic device's measuring and trend
 * windows, and registers it under a device name.
 */
#include "trends/ui/GenericDeviceWindows.h"

#include "drivers/DevWindowFactory.h"
#include "hart/HARTGeneric.h"
#include "trends/ui/GenericMeasWForms.h"
#include "trends/ui/HARTGenTrendWinForms.h"

void RegisterGenericDeviceWindows()
{
    TDevWindowFactory factory;
    factory.CreateMeasWindow = [](TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                  Integer mwWidth) -> IDevMeasWindow* {
        // Width goes before height here, the reverse of the lambda's own parameters; all are
        // Integer, so a swap would compile unnoticed.
        return Create<THARTGenericMeasWForm>(Device->DeviceHARTEngine(), Device->MyNodeID(), Device->MyDevID(), mwLeft,
                                             mwTop, mwWidth, mwHeight);
    };
    factory.CreateTrendWindow = [](TDev_HartGeneric* Device) -> IDevTrendWindow* {
        return Create<THARTGenTrendWindow>(Device->DeviceHARTEngine(), Device->MyDevID(), Device->MyNodeID());
    };
    RegisterDevWindowFactory(QStringLiteral("Generic_Device"), factory);
}
