// Tells the port list when a port arrives or leaves while the program runs. The notifier runs the hot-plug
// backends of the platform (a udev monitor, or a rescan of the ports every 2 s where udev is absent) and
// turns every change they report into two events: one with the device (its device node) and one with the
// port name, in that order.
#pragma once

#include "platform/Classes.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class IDeviceChangeBackend;
struct TDeviceChange;

// The device interface class of serial ports, which the port list watches.
extern const QString SerialPortsDeviceInterfaceGUID;

using TDeviceNotifyEvent = std::function<void(TObject* Sender, const QString& aDeviceName)>;
using TDevicePortNotifyEvent = std::function<void(TObject* Sender, const QString& aPortName)>;

class TDeviceNotifier : public TObject
{
public:
    // Watches with the system's backends.
    explicit TDeviceNotifier(const QString& aDeviceInterfaceGUID = SerialPortsDeviceInterfaceGUID);
    // Watches with the given backends (tests give fakes or a rescan over a fake tree).
    TDeviceNotifier(const QString& aDeviceInterfaceGUID, std::vector<std::unique_ptr<IDeviceChangeBackend>> aBackends);
    ~TDeviceNotifier() override;

    const QString& DeviceInterfaceGUID() const { return FDeviceInterfaceGUID; }
    // Some backend runs.
    bool Active() const;
    // The names of the running backends ("udev", "rescan").
    QStringList BackendNames() const;

    // Serves one change as a backend reports it. A change without a port name reaches no event; an event
    // that is not assigned is skipped. Device events are raised only while the serial-port class is
    // watched (it is the only class this platform reports).
    void HandleDeviceChange(const TDeviceChange& aChange);

    // A device of the watched class arrived / left; the argument is its device node ("/dev/ttyUSB0").
    TDeviceNotifyEvent OnDeviceArrive;
    TDeviceNotifyEvent OnDeviceRemove;
    // A port arrived / left; the argument is its port name ("ttyUSB0").
    TDevicePortNotifyEvent OnDevicePortArrive;
    TDevicePortNotifyEvent OnDevicePortRemove;

private:
    void StartBackends();

    QString FDeviceInterfaceGUID;
    std::vector<std::unique_ptr<IDeviceChangeBackend>> FBackends;
    // Cleared when the notifier goes, so that a backend's report in flight finds no one.
    std::shared_ptr<bool> FAlive;
};
