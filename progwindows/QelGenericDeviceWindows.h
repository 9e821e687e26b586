// Registers the windows of the maker-generic device object and of the maker's echo-map families: the maker's
// programming window, measuring window, trend window and status and error window; the LN330 and LP330 keep
// the maker's trend window and have measuring, status and programming windows of their own; the Y310 has all
// four of its own; the TM450 its programming, measuring and status windows (QelTM450DeviceWindows.h).
#pragma once

void RegisterQelGenericDeviceWindows();
