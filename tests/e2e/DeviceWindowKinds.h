// The kinds of window a device's window library makes (drivers/DevWindowFactory.h): whether it makes one for the
// device, how the device makes it, and how the user opens it. The sweeps that open or free every kind of window a
// device has walk this list.
#pragma once

#include "drivers/DevGeneric.h"
#include "drivers/DevWindowFactory.h"

#include <functional>
#include <vector>

struct TDeviceWindowKind
{
    const char* Name;
    // The device's window library makes one for the device.
    std::function<bool(const TDevWindowFactory&, TDev_HartGeneric*)> Made;
    // Makes it as the device makes it; the caller frees it with FreeWindow.
    std::function<IDevWindow*(const TDevWindowFactory&, TDev_HartGeneric*)> Make;
    // Opens it as the user does, through the device object; a modal one returns once it has closed.
    std::function<void(TDev_HartGeneric*)> Open;
    // A modal one: shows a window Make made, for the device at its index, until it closes.
    std::function<void(IDevWindow*, Byte)> ShowModal = nullptr;
    // The measuring and the programming window: polling and "Device Settings" open them, and the sweeps of them
    // are of their own.
    bool OpenedElsewhere = false;
};

inline const std::vector<TDeviceWindowKind>& DeviceWindowKinds()
{
    static const std::vector<TDeviceWindowKind> kinds{
        {"measuring", [](const TDevWindowFactory& F, TDev_HartGeneric*) { return bool(F.CreateMeasWindow); },
         [](const TDevWindowFactory& F, TDev_HartGeneric* D) -> IDevWindow* {
             return F.CreateMeasWindow(D, 20, 20, 0, 0);
         },
         [](TDev_HartGeneric* Device) { Device->OpenDevMeasWinAt(20, 20); }, nullptr, true},
        {"programming", [](const TDevWindowFactory& F, TDev_HartGeneric*) { return bool(F.CreateProgWindow); },
         [](const TDevWindowFactory& F, TDev_HartGeneric* D) -> IDevWindow* { return F.CreateProgWindow(D); },
         [](TDev_HartGeneric* Device) { Device->ShowDevProgWin(); },
         [](IDevWindow* W, Byte Dev) { dynamic_cast<IDevProgWindow*>(W)->ShowDeviceProgWindow(Dev); }, true},
        {"trend", [](const TDevWindowFactory& F, TDev_HartGeneric*) { return bool(F.CreateTrendWindow); },
         [](const TDevWindowFactory& F, TDev_HartGeneric* D) -> IDevWindow* { return F.CreateTrendWindow(D); },
         [](TDev_HartGeneric* Device) { Device->ShowDevTrendWin(); }},
        {"status", [](const TDevWindowFactory& F, TDev_HartGeneric*) { return bool(F.CreateStatusWindow); },
         [](const TDevWindowFactory& F, TDev_HartGeneric* D) -> IDevWindow* { return F.CreateStatusWindow(D); },
         [](TDev_HartGeneric* Device) { Device->ShowDevStatusWin(); }},
        {"markers",
         [](const TDevWindowFactory& F, TDev_HartGeneric* Device) {
             return F.CreateMarkersWindow && Device->IsDeviceHasMarkersWindow();
         },
         [](const TDevWindowFactory& F, TDev_HartGeneric* D) -> IDevWindow* { return F.CreateMarkersWindow(D); },
         [](TDev_HartGeneric* Device) { Device->ShowDevMarkersWin(); }},
        {"echo",
         [](const TDevWindowFactory& F, TDev_HartGeneric* Device) {
             return F.CreateEchoMapWindow && Device->IsDeviceHasEchoMapWindow();
         },
         [](const TDevWindowFactory& F, TDev_HartGeneric* D) -> IDevWindow* { return F.CreateEchoMapWindow(D); },
         [](TDev_HartGeneric* Device) { Device->ShowDevEchoMapWin(); }},
        {"calibration",
         [](const TDevWindowFactory& F, TDev_HartGeneric* Device) {
             return F.CreateUserCalWindow && Device->DeviceCalibrateIsExist();
         },
         [](const TDevWindowFactory& F, TDev_HartGeneric* D) -> IDevWindow* { return F.CreateUserCalWindow(D); },
         [](TDev_HartGeneric* Device) { Device->ShowDevUserCalWin(); },
         [](IDevWindow* W, Byte Dev) { dynamic_cast<IDevCalWindow*>(W)->ShowDeviceCalWindow(Dev); }},
    };
    return kinds;
}
