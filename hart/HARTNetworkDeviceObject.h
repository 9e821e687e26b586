// What the network engine needs of a device object. The device objects (drivers/) own a device's driver,
// its parameter list and its windows; the engine only keeps them in its device list and asks them the
// questions below, so it never has to know the device classes above it.
#pragma once

#include "platform/Classes.h"

class THART_Generic;

class THARTNetworkDeviceObject : public TComponent
{
public:
    explicit THARTNetworkDeviceObject(TComponent* AOwner) : TComponent(AOwner) {}

    // The device's driver; it lives as long as the device object.
    virtual THART_Generic* DeviceHARTEngine() const = 0;
    // The device is ticked by the user: multi-device batches serve only ticked devices.
    virtual bool Selected() const = 0;
    virtual bool DeviceCalibrateIsExist() = 0;

    // The maker's devices keep a remote (programming) mode that their own manual menu can lock. A device
    // object of any other kind has none: it answers false and builds nothing.
    //
    // The last answer said the remote mode is locked by the device's manual menu.
    virtual bool RemoteModeLockedByManualMenu() const { return false; }
    // The device is still in a remote mode that a cancel-remote request would end.
    virtual bool RemoteModeExitNeeded() const { return false; }
    // Builds the cancel-remote request in the driver; false when nothing was built.
    virtual bool PrepareCancelRemoteRequest() { return false; }

    // The requests a parameter read or write batch will send beyond its own steps (one per parameter or
    // table page marked for transfer), counted in advance for the progress total.
    virtual int ParameterTransferRequestCount() const { return 0; }
};
