// Gives the generic HART device object its status window, the HART 7 additional status window, for a device
// of revision 7 or later: the window library adds it to the windows already registered for the generic
// device (or registers it alone when there are none).
#pragma once

void RegisterGenericDeviceStatusWindow();
