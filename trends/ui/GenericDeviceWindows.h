// Registers the windows of the generic device object (a device of no known family): its measuring window.
#pragma once

void RegisterGenericDeviceWindows();
