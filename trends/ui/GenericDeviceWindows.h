// Registers the windows of the generic device object (a device of no known family): its measuring window
// and its trend window.
#pragma once

void RegisterGenericDeviceWindows();
