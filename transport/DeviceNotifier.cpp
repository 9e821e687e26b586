/*
 * Passes the port changes that the hot-plug backends report on to the assigned handlers.
 * Construction starts the backends, and each report goes through HandleDeviceChange, which raises
 * the device event before the port event. The shared flag FAlive lets a callback, or a
 * HandleDeviceChange still running, see that the notifier is gone before it touches a member.
 */
#include "transport/DeviceNotifier.h"

#include "platform/DeviceChangeNotifier.h"

#include <QStringList>

const QString SerialPortsDeviceInterfaceGUID = QStringLiteral("{86E0D1E0-8089-11D0-9CE4-08003E301F73}");

TDeviceNotifier::TDeviceNotifier(const QString& aDeviceInterfaceGUID)
    : TDeviceNotifier(aDeviceInterfaceGUID, CreateSystemDeviceChangeBackends())
{
}

TDeviceNotifier::TDeviceNotifier(const QString& aDeviceInterfaceGUID,
                                 std::vector<std::unique_ptr<IDeviceChangeBackend>> aBackends)
    : FDeviceInterfaceGUID(aDeviceInterfaceGUID), FBackends(std::move(aBackends)), FAlive(std::make_shared<bool>(true))
{
    StartBackends();
}

TDeviceNotifier::~TDeviceNotifier()
{
    *FAlive = false;
    // The flag is already down here, so a report that a backend delivers while stopping is
    // dropped.
    for (auto& backend : FBackends)
        if (backend)
            backend->Stop();
}

void TDeviceNotifier::StartBackends()
{
    std::weak_ptr<bool> alive = FAlive;
    for (auto& backend : FBackends) {
        if (!backend)
            continue;
        // The callback holds the flag weakly: once the notifier is destroyed, lock() gives null
        // and the captured this is not used.
        backend->Start([this, alive](const TDeviceChange& change) {
            const std::shared_ptr<bool> lock = alive.lock();
            if (lock && *lock)
                HandleDeviceChange(change);
        });
    }
}

bool TDeviceNotifier::Active() const
{
    for (const auto& backend : FBackends)
        if (backend && backend->Running())
            return true;
    return false;
}

QStringList TDeviceNotifier::BackendNames() const
{
    QStringList names;
    for (const auto& backend : FBackends)
        if (backend && backend->Running())
            names.append(backend->Name());
    return names;
}

void TDeviceNotifier::HandleDeviceChange(const TDeviceChange& aChange)
{
    if (aChange.PortName.isEmpty())
        return;
    const bool arrive = aChange.Kind == dckArrive;
    // This strong copy keeps the flag readable after a handler has freed the notifier together
    // with its FAlive member.
    const std::shared_ptr<bool> alive = FAlive;
    if (FDeviceInterfaceGUID.compare(SerialPortsDeviceInterfaceGUID, Qt::CaseInsensitive) == 0) {
        // Without a device name the port name stands in, so the handler gets a non-empty argument.
        const QString device = aChange.DeviceName.isEmpty() ? aChange.PortName : aChange.DeviceName;
        // A copy: the handler may replace the event or free the notifier.
        const TDeviceNotifyEvent event = arrive ? OnDeviceArrive : OnDeviceRemove;
        if (event)
            event(this, device);
        // The handler may have freed the notifier.
        if (!*alive)
            return;
    }
    const TDevicePortNotifyEvent portEvent = arrive ? OnDevicePortArrive : OnDevicePortRemove;
    if (portEvent)
        portEvent(this, aChange.PortName);
}
