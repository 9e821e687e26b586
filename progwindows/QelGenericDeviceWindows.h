// Registers the windows of the maker-generic device object and of the families that keep them: the maker's
// measuring window, its trend window and its status and error window.
#pragma once

void RegisterQelGenericDeviceWindows();
