// Classic Bluetooth modems reach the program through rfcomm serial ports. The port list needs, for every
// such port, the address of the device behind it and that device's name (the modem's name begins with a
// known text), and the names of the devices the computer is paired with.
//
// The system implementation reads the rfcomm ports from sysfs (address and channel of each bound port) and
// the paired devices from the Bluetooth daemon (BlueZ) over the system bus: its object manager lists every
// device object (org.bluez.Device1) with its address, name, alias and paired state. Any user may ask; when
// no answer can be had (no system bus, no daemon), no names are given and NamesUnavailableReason() says why.
#pragma once

#include "platform/Types.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <functional>

class QDBusConnection;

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

// The Bluetooth daemon's objects as its object manager gives them (GetManagedObjects): object path, then
// interface name, then property name and value.
using TBlueZObjects = QMap<QString, QMap<QString, QVariantMap>>;
// Reads the daemon's objects; false with the reason in Error when they cannot be had.
using TBlueZObjectReader = std::function<bool(TBlueZObjects& Objects, QString& Error)>;

// The reader of the system bus: asks the service org.bluez at "/" through
// org.freedesktop.DBus.ObjectManager.GetManagedObjects, waiting at most TimeoutMs for the answer.
bool ReadBlueZObjectsFromSystemBus(TBlueZObjects& Objects, QString& Error, int TimeoutMs = 3000);
// The same on a given connection.
bool ReadBlueZObjects(const QDBusConnection& Bus, TBlueZObjects& Objects, QString& Error, int TimeoutMs = 3000);

// The paired devices among the daemon's objects, in object path order: every org.bluez.Device1 whose Paired
// property is true and whose Address is an address. The name is the device's Name, or its Alias when it
// has no name.
QList<TBluetoothDeviceInfo> PairedDevicesOfBlueZ(const TBlueZObjects& Objects);

class TSystemBluetoothDevices : public IBluetoothDevices
{
public:
    // PortRegistry: the port registry whose simulated Bluetooth ports are listed too (none when empty).
    explicit TSystemBluetoothDevices(QString SysRoot = QStringLiteral("/sys"),
                                     TBlueZObjectReader Reader = nullptr, QString PortRegistry = QString());

    QList<TBluetoothSerialPortInfo> SerialPorts() const override;
    QList<TBluetoothDeviceInfo> PairedDevices() const override;
    QString NamesUnavailableReason() const override;

private:
    // The paired devices; false with the reason when they cannot be read.
    bool ReadPaired(QList<TBluetoothDeviceInfo>& Devices, QString& Reason) const;

    QString FSysRoot;
    TBlueZObjectReader FReader;
    QString FPortRegistry;
};

// The ports with the names of their devices filled in by address, where a port has none of its own.
QList<TBluetoothSerialPortInfo> WithNames(QList<TBluetoothSerialPortInfo> Ports,
                                          const QList<TBluetoothDeviceInfo>& Devices);

// A Bluetooth address as the port list keeps it: upper-case hexadecimal digits from the most significant
// byte down, without leading zero bytes ("00:1A:7D:DA:71:13" gives "1A7DDA7113"). Empty for a text that is
// not six bytes of two hexadecimal digits separated by ':'.
QString BluetoothAddressToHex(const QString& Address);
