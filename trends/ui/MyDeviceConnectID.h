// Which device a per-device window belongs to: the network number and the device's index in its network's
// device list; the measuring window also keeps the device object it sends its messages to (null: none known).
#pragma once

#include "platform/Types.h"

class TDev_HartGeneric;

struct TMyDeviceConnectID
{
    Integer MyNodeID = -1;
    Integer MyDevID = -1;
    TDev_HartGeneric* MyDevHandleID = nullptr;
};
