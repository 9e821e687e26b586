#include "progwindows/QelGenericDeviceWindows.h"

#include "drivers/DevWindowFactory.h"
#include "hart/HARTGeneric.h"
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelGenericMeasWindowForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelLP330PrgWindowForms.h"
#include "progwindows/HARTQelY310PrgWForms.h"
#include "progwindows/HARTQelY310MeasWindowForms.h"
#include "progwindows/HARTQelY310TrendWinForms.h"
#include "progwindows/QelEchoMapFamilyWindows.h"
#include "progwindows/QelGenStatusAndErrorForms.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "progwindows/RecordingVQelTM450Pages.h"
#include "progwindows/QelY320DeviceWindows.h"

void RegisterQelGenericDeviceWindows()
{
    TDevWindowFactory factory;
    factory.CreateMeasWindow = [](TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                  Integer mwWidth) -> IDevMeasWindow* {
        return Create<THARTQelGenericMeasWForm>(Device->DeviceHARTEngine(), Device->MyNodeID(), Device->MyDevID(),
                                                mwLeft, mwTop, mwWidth, mwHeight);
    };
    factory.CreateTrendWindow = [](TDev_HartGeneric* Device) -> IDevTrendWindow* {
        return Create<THARTQelGenTrendWindow>(Device->DeviceHARTEngine(), Device->MyDevID(), Device->MyNodeID());
    };
    factory.CreateStatusWindow = [](TDev_HartGeneric* Device) -> IDevStatusWindow* {
        return Create<TQelGenDeviceStatusANDErrorForm>(Device, Device->MyNodeID(), Device->MyDevID());
    };
    // A maker's device without a family window of its own is programmed through the maker's layer.
    factory.CreateProgWindow = [](TDev_HartGeneric* Device) -> IDevProgWindow* {
        return Create<THARTQelGenericPrgWForm>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder());
    };
    RegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"), factory);

    // The Lx330 family keeps the maker's trend window and has measuring, status and programming windows of its
    // own, the programming windows in the customer's edition.
    TDevWindowFactory ln330 = factory;
    ln330.CreateMeasWindow = [](TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                Integer mwWidth) -> IDevMeasWindow* {
        return Create<THARTQelLN330MeasWForm>(Device->DeviceHARTEngine(), Device->MyNodeID(), Device->MyDevID(), mwLeft,
                                              mwTop, mwWidth, mwHeight);
    };
    ln330.CreateStatusWindow = [](TDev_HartGeneric* Device) -> IDevStatusWindow* {
        return Create<TQelLN330DeviceStatusANDErrorForm>(Device, Device->MyNodeID(), Device->MyDevID());
    };
    ln330.CreateProgWindow = [](TDev_HartGeneric* Device) -> IDevProgWindow* {
        return Create<THARTQelLN330QJPrgWForm>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder());
    };
    RegisterDevWindowFactory(QStringLiteral("QelLN330_Device"), ln330);
    TDevWindowFactory lp330 = factory;
    lp330.CreateMeasWindow = [](TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                Integer mwWidth) -> IDevMeasWindow* {
        return Create<THARTQelLP330MeasWForm>(Device->DeviceHARTEngine(), Device->MyNodeID(), Device->MyDevID(), mwLeft,
                                              mwTop, mwWidth, mwHeight);
    };
    lp330.CreateStatusWindow = [](TDev_HartGeneric* Device) -> IDevStatusWindow* {
        return Create<TQelLP330DeviceStatusANDErrorForm>(Device, Device->MyNodeID(), Device->MyDevID());
    };
    lp330.CreateProgWindow = [](TDev_HartGeneric* Device) -> IDevProgWindow* {
        return Create<THARTQelLP330QJPrgWForm>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder());
    };
    RegisterDevWindowFactory(QStringLiteral("QelLP330_Device"), lp330);

    // The Y310 answers its polling with command 141, whose values differ from the maker's measured-value
    // commands (no level percentage, a sensor temperature): it has a measuring window of its own.
    factory.CreateMeasWindow = [](TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                  Integer mwWidth) -> IDevMeasWindow* {
        return Create<THARTQelY310MeasWForm>(Device->DeviceHARTEngine(), Device->MyNodeID(), Device->MyDevID(), mwLeft,
                                             mwTop, mwWidth, mwHeight);
    };
    factory.CreateTrendWindow = [](TDev_HartGeneric* Device) -> IDevTrendWindow* {
        return Create<THARTQelY310TrendWindow>(Device->DeviceHARTEngine(), Device->MyDevID(), Device->MyNodeID());
    };
    factory.CreateStatusWindow = [](TDev_HartGeneric* Device) -> IDevStatusWindow* {
        return Create<TQelY310DeviceStatusANDErrorForm>(Device, Device->MyNodeID(), Device->MyDevID());
    };
    factory.CreateProgWindow = [](TDev_HartGeneric* Device) -> IDevProgWindow* {
        return Create<THARTQelY310QJPrgWForm>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder());
    };
    RegisterDevWindowFactory(QStringLiteral("QelY310_Device"), factory);

    // The TM450 has programming, measuring and status windows of its own; its trend window is the generic one.
    RegisterQelTM450DeviceWindows();
    // The record file viewer shows a TM450's recording through read-only variants of those windows.
    RegisterRecordingViewerTM450Pages();
    // The Y320 and YK320: the programming window by sub-type, their measuring, trend, status and echo windows.
    RegisterQelY320DeviceWindows();
}
