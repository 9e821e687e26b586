/*
 * Adds a status window creator to the "Generic_Device" factory entry, starting from a copy of the
 * registered entry so that its other creators are kept.
 */
#include "progwindows/GenericDeviceStatusWindows.h"

#include "drivers/DevWindowFactory.h"
#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "progwindows/H7GenAStatusForms.h"

void RegisterGenericDeviceStatusWindow()
{
    const QString name = QStringLiteral("Generic_Device");
    TDevWindowFactory factory;
    if (const TDevWindowFactory* registered = FindDevWindowFactory(name))
        factory = *registered;
    factory.CreateStatusWindow = [](TDev_HartGeneric* Device) -> IDevStatusWindow* {
        // The additional status bytes this window shows have their HART 7 layout from revision 7 on only.
        const THART_Generic* driver = Device->DeviceHARTEngine();
        // Revision 6 gets no window and 7 does. The driver is tested first because its
        // identification data is read next.
        if (!driver || driver->DeviceIdentData()->DeviceHARTRev() <= 6)
            return nullptr;
        return Create<TH7GenAStatusForm>(Device, Device->MyNodeID(), Device->MyDevID());
    };
    RegisterDevWindowFactory(name, factory);
}
