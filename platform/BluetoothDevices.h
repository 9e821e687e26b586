// Classic Bluetooth modems reach the program through rfcomm serial ports. The port list needs, for every
// such port, the address of the device behind it and that device's name (the modem's name begins with a
// known text), and the names of the devices the computer is paired with.
//
// The system implementation reads the rfcomm ports from sysfs (address and channel of each bound port) and
// the device names from the Bluetooth daemon's state folder (/var/lib/bluetooth/<adapter>/<device>/info).
// That folder is normally readable only by root: then no names are given and NamesUnavailableReason() says
// why. No D-Bus connection is made.
#pragma once

#include "platform/Types.h"

#include <QList>
#include <QString>

struct TBluetoothDeviceInfo
{
    // "00:1A:7D:DA:71:13", upper case.
    QString Address;
    // The device's own name, or the alias given to it when it has none; may be empty.
    QString Name;
};

struct TBluetoothSerialPortInfo
{
    // "rfcomm0".
    QString PortName;
    // The remote device's address, upper case; empty when unknown.
    QString Address;
    // The RFCOMM channel; 0 when unknown.
    Integer Channel = 0;
    // The remote device's name when known, else empty.
    QString DeviceName;
};

class IBluetoothDevices
{
public:
    virtual ~IBluetoothDevices() = default;
    // The classic Bluetooth serial ports, by port name.
    virtual QList<TBluetoothSerialPortInfo> SerialPorts() const = 0;
    // The devices the computer is paired with, by address; empty when the names cannot be read.
    virtual QList<TBluetoothDeviceInfo> PairedDevices() const = 0;
    // Empty when device names can be read; otherwise the reason, for the log.
    virtual QString NamesUnavailableReason() const = 0;
};

class TSystemBluetoothDevices : public IBluetoothDevices
{
public:
    explicit TSystemBluetoothDevices(QString SysRoot = QStringLiteral("/sys"),
                                     QString StateRoot = QStringLiteral("/var/lib/bluetooth"));

    QList<TBluetoothSerialPortInfo> SerialPorts() const override;
    QList<TBluetoothDeviceInfo> PairedDevices() const override;
    QString NamesUnavailableReason() const override;

private:
    QString FSysRoot;
    QString FStateRoot;
};

// The ports with the names of their devices filled in by address, where a port has none of its own.
QList<TBluetoothSerialPortInfo> WithNames(QList<TBluetoothSerialPortInfo> Ports,
                                          const QList<TBluetoothDeviceInfo>& Devices);

// A Bluetooth address as the port list keeps it: upper-case hexadecimal digits from the most significant
// byte down, without leading zero bytes ("00:1A:7D:DA:71:13" gives "1A7DDA7113"). Empty for a text that is
// not six bytes of two hexadecimal digits separated by ':'.
QString BluetoothAddressToHex(const QString& Address);
