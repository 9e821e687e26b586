// The windows of the device objects belong to the window layers above drivers/. Each window library
// registers, under the name of the device class whose windows it makes, the operations that create them;
// a device object asks by that name, and without a registration (or without that operation) it makes no
// window. The program registers its window libraries at start-up; tests register what they need.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <functional>

class IDevCalWindow;
class IDevEchoMapWindow;
class IDevMarkersWindow;
class IDevMeasWindow;
class IDevProgWindow;
class IDevStatusWindow;
class IDevTrendWindow;
class TDev_HartGeneric;

struct TDevWindowFactory
{
    // The measuring window at the given place and size (the window may keep its own size).
    std::function<IDevMeasWindow*(TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                  Integer mwWidth)>
        CreateMeasWindow;
    std::function<IDevTrendWindow*(TDev_HartGeneric* Device)> CreateTrendWindow;
    std::function<IDevStatusWindow*(TDev_HartGeneric* Device)> CreateStatusWindow;
    std::function<IDevCalWindow*(TDev_HartGeneric* Device)> CreateUserCalWindow;
    std::function<IDevProgWindow*(TDev_HartGeneric* Device)> CreateProgWindow;
    // The status markers of a family that has them; made hidden, it collects points until it is shown.
    std::function<IDevMarkersWindow*(TDev_HartGeneric* Device)> CreateMarkersWindow;
    // The echo diagram window of a family that has one.
    std::function<IDevEchoMapWindow*(TDev_HartGeneric* Device)> CreateEchoMapWindow;
};

// A later registration under the same name replaces the earlier one.
void RegisterDevWindowFactory(const QString& DeviceClassName, const TDevWindowFactory& Factory);
void UnRegisterDevWindowFactory(const QString& DeviceClassName);
// nullptr when nothing is registered under the name.
const TDevWindowFactory* FindDevWindowFactory(const QString& DeviceClassName);
