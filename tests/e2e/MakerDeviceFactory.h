// The maker's device objects as the program makes them from a device's identity, for tests whose network must
// open the family windows: nullptr for a device of another maker or a type the maker has no object for.
#pragma once

#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevQelY320.h"

inline THARTNetworkDeviceObject* CreateMakerFamilyDevice(TTestHARTNetwork* Network, const TDevice& Device, Integer DevID)
{
    if (Device.DevFactID != 151 && Device.DevFactID != 69)
        return nullptr;
    switch (Device.DevTypeID) {
    case 3: return Create<TDev_HartQelLN330>(Network, Network->MyID(), DevID);
    case 4: return Create<TDev_HartQelLP330>(Network, Network->MyID(), DevID);
    case 12: return Create<TDev_HartQelY310>(Network, Network->MyID(), DevID);
    case 236: return Create<TDev_HartQelTM450>(Network, Network->MyID(), DevID);
    case 38716: return Create<TDev_HARTQelY320>(Network, Network->MyID(), DevID);
    default: return nullptr;
    }
}
