// Gives the generic HART device object its programming window: the window library adds it to the windows
// already registered for the generic device (or registers it alone when there are none).
#pragma once

void RegisterGenericDevicePrgWindow();
