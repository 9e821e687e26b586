/*
 * Joins two sources into one list of Bluetooth serial ports: the ports found under the sysfs root
 * and the paired devices known to BlueZ. Port data comes first, and the daemon is asked for names
 * only if there is at least one port. ReadBlueZObjects turns the D-Bus reply into nested maps,
 * PairedDevicesOfBlueZ filters these, and WithNames matches the two sides by address. A failed
 * question costs only the names: the ports are still returned, and the reason can be had
 * separately.
 */
#include "platform/BluetoothDevices.h"

#include "platform/PortSources.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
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
    // Case is ignored because a port's address keeps the case in which its source gave it, while
    // the paired devices' addresses are upper case. The first match wins.
    for (const TBluetoothDeviceInfo& device : Devices)
        if (device.Address.compare(Address, Qt::CaseInsensitive) == 0)
            return device.Name;
    return {};
}

} // namespace

QList<TBluetoothSerialPortInfo> WithNames(QList<TBluetoothSerialPortInfo> Ports,
                                          const QList<TBluetoothDeviceInfo>& Devices)
{
    // A name the port already has is kept. Ports without an address are skipped, as there is
    // nothing to match them by.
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
    // Strips whole zero bytes, not single zeros: "00:0a:7d:da:71:13" becomes "000A7DDA7113" and
    // then "0A7DDA7113", keeping the 0 of "0A". An address of six zero bytes ends up empty, the
    // same result as for a malformed text.
    while (hex.startsWith(QLatin1String("00")))
        hex.remove(0, 2);
    return hex;
}

// ---------------------------------------------------------------------------------------------------------
bool ReadBlueZObjects(const QDBusConnection& Bus, TBlueZObjects& Objects, QString& Error, int TimeoutMs)
{
    // Both outputs are emptied first, so a failure before the tree is read leaves no objects of an
    // earlier call behind.
    Objects.clear();
    Error.clear();
    const QString prefix = QStringLiteral("No Bluetooth device names: ");
    if (!Bus.isConnected()) {
        Error = prefix + QStringLiteral("the system bus cannot be reached");
        const QDBusError busError = Bus.lastError();
        if (busError.isValid() && !busError.message().isEmpty())
            Error += QStringLiteral(" (") + busError.message() + QLatin1Char(')');
        Error += QLatin1Char('.');
        return false;
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                       QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                       QStringLiteral("GetManagedObjects"));
    // Blocks the calling thread until the answer comes or TimeoutMs has passed; a timeout comes
    // back as an error message and is handled below.
    const QDBusMessage reply = Bus.call(call, QDBus::Block, TimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        const QString name = reply.errorName();
        if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            Error = prefix + QStringLiteral("the Bluetooth daemon (org.bluez) is not running.");
        else if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                 || name == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
            Error = prefix + QStringLiteral("the Bluetooth daemon (org.bluez) did not answer.");
        else
            Error = prefix + QStringLiteral("the Bluetooth daemon (org.bluez) refused the question: ") + name
                    + QStringLiteral(" ") + reply.errorMessage();
        return false;
    }
    const QList<QVariant> arguments = reply.arguments();
    // The form is checked before anything is extracted, because the loop below relies on it. The
    // signature reads: a map from object path to a map from interface name to a map from property
    // name to variant, which is the shape of TBlueZObjects.
    if (reply.type() != QDBusMessage::ReplyMessage || arguments.isEmpty()
        || !arguments.first().canConvert<QDBusArgument>()
        || arguments.first().value<QDBusArgument>().currentSignature() != QLatin1String("a{oa{sa{sv}}}")) {
        Error = prefix + QStringLiteral("the Bluetooth daemon (org.bluez) gave an answer of another form.");
        return false;
    }
    // Must be const: QDBusArgument has const overloads of beginMapEntry, endMapEntry and endMap
    // for reading, and non-const ones for writing.
    const QDBusArgument tree = arguments.first().value<QDBusArgument>();
    tree.beginMap();
    while (!tree.atEnd()) {
        QDBusObjectPath path;
        QMap<QString, QVariantMap> interfaces;
        tree.beginMapEntry();
        tree >> path >> interfaces;
        tree.endMapEntry();
        Objects.insert(path.path(), interfaces);
    }
    tree.endMap();
    return true;
}

bool ReadBlueZObjectsFromSystemBus(TBlueZObjects& Objects, QString& Error, int TimeoutMs)
{
    return ReadBlueZObjects(QDBusConnection::systemBus(), Objects, Error, TimeoutMs);
}

QList<TBluetoothDeviceInfo> PairedDevicesOfBlueZ(const TBlueZObjects& Objects)
{
    QList<TBluetoothDeviceInfo> devices;
    // QMap iterates in key order, which gives the devices in object path order.
    for (auto object = Objects.cbegin(); object != Objects.cend(); ++object) {
        const auto device = object.value().constFind(QStringLiteral("org.bluez.Device1"));
        if (device == object.value().cend())
            continue;
        const QVariantMap& properties = device.value();
        const QVariant paired = properties.value(QStringLiteral("Paired"));
        const QString address = properties.value(QStringLiteral("Address")).toString();
        // A missing Paired property is an invalid variant and fails the type test, and so does a
        // value of another type that would merely convert to true.
        if (paired.typeId() != QMetaType::Bool || !paired.toBool() || !IsAddress(address))
            continue;
        TBluetoothDeviceInfo info;
        info.Address = address.toUpper();
        info.Name = properties.value(QStringLiteral("Name")).toString();
        if (info.Name.isEmpty())
            info.Name = properties.value(QStringLiteral("Alias")).toString();
        devices.append(info);
    }
    return devices;
}

// ---------------------------------------------------------------------------------------------------------
TSystemBluetoothDevices::TSystemBluetoothDevices(QString SysRoot, TBlueZObjectReader Reader, QString PortRegistry)
    : FSysRoot(std::move(SysRoot)), FReader(std::move(Reader)), FPortRegistry(std::move(PortRegistry))
{
    // An empty reader is replaced here, so ReadPaired can call FReader without a test. The lambda
    // is needed because a default argument is not part of a function's type: the three-parameter
    // function does not fit the two-parameter reader.
    if (!FReader)
        FReader = [](TBlueZObjects& Objects, QString& Error) { return ReadBlueZObjectsFromSystemBus(Objects, Error); };
}

QList<TBluetoothSerialPortInfo> TSystemBluetoothDevices::SerialPorts() const
{
    QList<TBluetoothSerialPortInfo> ports;
    for (const TPortInfo& port : TSysfsPortSource(FSysRoot, QString(), FPortRegistry).Ports()) {
        if (port.Kind != pkBluetooth)
            continue;
        TBluetoothSerialPortInfo info;
        info.PortName = port.Name;
        // A malformed address is stored as empty, which makes WithNames pass the port over; the
        // port itself stays in the list.
        info.Address = IsAddress(port.BluetoothAddress) ? port.BluetoothAddress : QString();
        info.Channel = port.BluetoothChannel;
        info.DeviceName = port.BluetoothName;
        ports.append(info);
    }
    // Without ports there is nothing to name, which spares the caller a wait of up to 3000 ms for
    // the daemon with the default reader.
    if (ports.isEmpty())
        return ports;
    return WithNames(ports, PairedDevices());
}

bool TSystemBluetoothDevices::ReadPaired(QList<TBluetoothDeviceInfo>& Devices, QString& Reason) const
{
    Devices.clear();
    Reason.clear();
    TBlueZObjects objects;
    if (!FReader(objects, Reason)) {
        // NamesUnavailableReason signals success by an empty text, so a reader that fails without
        // a reason gets a general one.
        if (Reason.isEmpty())
            Reason = QStringLiteral("No Bluetooth device names: the Bluetooth daemon could not be asked.");
        return false;
    }
    Devices = PairedDevicesOfBlueZ(objects);
    return true;
}

QList<TBluetoothDeviceInfo> TSystemBluetoothDevices::PairedDevices() const
{
    QList<TBluetoothDeviceInfo> devices;
    QString reason;
    // The result can be ignored, since the list is still empty when the read fails.
    ReadPaired(devices, reason);
    return devices;
}

QString TSystemBluetoothDevices::NamesUnavailableReason() const
{
    QList<TBluetoothDeviceInfo> devices;
    QString reason;
    // Asks the daemon anew on each call, so the answer describes the present state and not the
    // last SerialPorts call. A custom reader must leave Error empty on success, or its text is
    // returned here as a reason.
    ReadPaired(devices, reason);
    return reason;
}
