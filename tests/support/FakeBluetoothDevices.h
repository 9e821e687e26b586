// Bluetooth devices as a test puts them in: the ports and devices as given, names joined to the ports by
// address.
#pragma once

#include "platform/BluetoothDevices.h"

class TFakeBluetoothDevices : public IBluetoothDevices
{
public:
    QList<TBluetoothSerialPortInfo> Ports;
    QList<TBluetoothDeviceInfo> Devices;
    QString Reason;

    QList<TBluetoothSerialPortInfo> SerialPorts() const override { return WithNames(Ports, Devices); }
    QList<TBluetoothDeviceInfo> PairedDevices() const override { return Devices; }
    QString NamesUnavailableReason() const override { return Reason; }
};
