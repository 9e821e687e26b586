/*
 * Adds a programming window creator to the "Generic_Device" factory entry. The registered entry is
 * copied first, so the creators it already holds are kept when the copy is registered under the
 * same name.
 */
#include "progwindows/GenericDevicePrgWindows.h"

#include "drivers/DevWindowFactory.h"
#include "hart/HARTGeneric.h"
#include "progwindows/HARTGenericPrgWindowForms.h"

void RegisterGenericDevicePrgWindow()
{
    const QString name = QStringLiteral("Generic_Device");
    TDevWindowFactory factory;
    if (const TDevWindowFactory* registered = FindDevWindowFactory(name))
        factory = *registered;
    factory.CreateProgWindow = [](TDev_HartGeneric* Device) -> IDevProgWindow* {
        return Create<THARTGenericPrgWForm>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder());
    };
    RegisterDevWindowFactory(name, factory);
}
