#include "platform/BluetoothDevices.h"

#include "platform/IniFiles.h"
#include "platform/PortSources.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool IsAddress(const QString& Text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    return pattern.match(Text).hasMatch();
}

QString NameOf(const QList<TBluetoothDeviceInfo>& Devices, const QString& Address)
{
    for (const TBluetoothDeviceInfo& device : Devices)
        if (device.Address.compare(Address, Qt::CaseInsensitive) == 0)
            return device.Name;
    return {};
}

} // namespace

QList<TBluetoothSerialPortInfo> WithNames(QList<TBluetoothSerialPortInfo> Ports,
                                          const QList<TBluetoothDeviceInfo>& Devices)
{
    for (TBluetoothSerialPortInfo& port : Ports)
        if (port.DeviceName.isEmpty() && !port.Address.isEmpty())
            port.DeviceName = NameOf(Devices, port.Address);
    return Ports;
}

QString BluetoothAddressToHex(const QString& Address)
{
    if (!IsAddress(Address))
        return {};
    QString hex = QString(Address).remove(QLatin1Char(':')).toUpper();
    while (hex.startsWith(QLatin1String("00")))
        hex.remove(0, 2);
    return hex;
}

// ---------------------------------------------------------------------------------------------------------
TSystemBluetoothDevices::TSystemBluetoothDevices(QString SysRoot, QString StateRoot)
    : FSysRoot(std::move(SysRoot)), FStateRoot(std::move(StateRoot))
{
}

QList<TBluetoothSerialPortInfo> TSystemBluetoothDevices::SerialPorts() const
{
    QList<TBluetoothSerialPortInfo> ports;
    for (const TPortInfo& port : TSysfsPortSource(FSysRoot, QString()).Ports()) {
        if (port.Kind != pkBluetooth)
            continue;
        TBluetoothSerialPortInfo info;
        info.PortName = port.Name;
        info.Address = IsAddress(port.BluetoothAddress) ? port.BluetoothAddress : QString();
        info.Channel = port.BluetoothChannel;
        ports.append(info);
    }
    return WithNames(ports, PairedDevices());
}

QList<TBluetoothDeviceInfo> TSystemBluetoothDevices::PairedDevices() const
{
    QList<TBluetoothDeviceInfo> devices;
    const QDir state(FStateRoot);
    // One folder per adapter, named by its address; in it one folder per known device.
    for (const QString& adapter : state.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!IsAddress(adapter))
            continue;
        const QDir adapterDir(state.filePath(adapter));
        for (const QString& address : adapterDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (!IsAddress(address))
                continue;
            const QString infoPath = adapterDir.filePath(address) + QStringLiteral("/info");
            if (!QFileInfo(infoPath).isReadable())
                continue;
            const TMemIniFile info(infoPath);
            // Only paired devices keep link keys; the others are devices merely seen.
            if (!info.SectionExists(QStringLiteral("LinkKey")))
                continue;
            TBluetoothDeviceInfo device;
            device.Address = address.toUpper();
            device.Name = info.ReadString(QStringLiteral("General"), QStringLiteral("Name"), QString());
            if (device.Name.isEmpty())
                device.Name = info.ReadString(QStringLiteral("General"), QStringLiteral("Alias"), QString());
            devices.append(device);
        }
    }
    return devices;
}

QString TSystemBluetoothDevices::NamesUnavailableReason() const
{
    const QFileInfo state(FStateRoot);
    if (!state.exists())
        return QStringLiteral("No Bluetooth device names: %1 does not exist.").arg(FStateRoot);
    if (!state.isDir() || !state.isReadable() || !state.isExecutable())
        return QStringLiteral("No Bluetooth device names: %1 cannot be read.").arg(FStateRoot);
    return {};
}
