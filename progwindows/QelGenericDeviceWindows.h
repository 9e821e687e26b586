// Registers the windows of the maker-generic device object and of the families that keep them: the maker's
// programming window, measuring window, trend window and status and error window; the Y310 keeps the trend and status
// windows and has a measuring window of its own.
#pragma once

void RegisterQelGenericDeviceWindows();
