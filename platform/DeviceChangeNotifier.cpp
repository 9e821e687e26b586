/*
 * Watches serial ports for arrival and removal and passes each change to a handler.
 * CreateSystemDeviceChangeBackends chooses between a libudev monitor, read when its socket wakes
 * the event loop, and a timed rescan that compares two sorted port readings; both may run side by
 * side for different ports. A backend reports nothing until Start and drops its handler in Stop.
 * Since a handler may stop or free the backend that is calling it, both keep a copy of the handler
 * and a shared alive flag on the stack while they report.
 */
#include "platform/DeviceChangeNotifier.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>

#ifdef TAROX_HAVE_UDEV
#include <QSocketNotifier>
#include <libudev.h>
#endif

namespace {

class TEventLoopIntervalTimer : public IIntervalTimer
{
public:
    void Start(int IntervalMs, std::function<void()> OnTick) override
    {
        FTimer.stop();
        // Drops the connection of an earlier Start; otherwise each tick would call the old
        // function as well as the new one.
        FTimer.disconnect();
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, std::move(OnTick));
        FTimer.start(IntervalMs);
    }
    void Stop() override
    {
        FTimer.stop();
        FTimer.disconnect();
    }

private:
    QTimer FTimer;
};

// Gives the reading in the form Rescan compares: sorted, because std::set_difference needs sorted
// ranges, and without duplicates, so that a port listed twice is reported once.
std::vector<std::tuple<QString, QString, QString>> ReadPortSet(const IPortSource& Source)
{
    std::vector<std::tuple<QString, QString, QString>> set;
    for (const TPortInfo& port : Source.Ports()) {
        // The USB identity is part of the entry, so another device under the same name makes a
        // different entry, such as 1234:5678:A1@1-2 against 1234:5678:B7@1-2. The serial number
        // and location are filled in by one call, so a percent sign in the serial number is not
        // taken for a placeholder.
        const QString usb = port.HasUsbDevice ? QStringLiteral("%1:%2:%3@%4")
                                                    .arg(port.VendorID, 4, 16, QLatin1Char('0'))
                                                    .arg(port.ProductID, 4, 16, QLatin1Char('0'))
                                                    .arg(port.SerialNumber, port.UsbLocation)
                                              : QString();
        set.emplace_back(port.Name, port.DevicePath, usb);
    }
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
}

#ifdef TAROX_HAVE_UDEV
class TUdevDeviceChangeBackend : public IDeviceChangeBackend
{
public:
    // Takes over the caller's references to both objects; the destructor releases them.
    TUdevDeviceChangeBackend(udev* Udev, udev_monitor* Monitor, QString SysRoot)
        : FUdev(Udev), FMonitor(Monitor), FSysRoot(std::move(SysRoot))
    {
    }
    ~TUdevDeviceChangeBackend() override
    {
        *FAlive = false;
        // The notifier must go before the monitor is released, because it watches the monitor's
        // socket.
        Stop();
        udev_monitor_unref(FMonitor);
        udev_unref(FUdev);
    }

    bool Start(TChangeHandler Handler) override
    {
        Stop();
        FHandler = std::move(Handler);
        FNotifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(FMonitor), QSocketNotifier::Read);
        QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] { ReadEvents(); });
        return true;
    }
    void Stop() override
    {
        FNotifier.reset();
        FHandler = nullptr;
    }
    bool Running() const override { return FNotifier != nullptr; }
    QString Name() const override { return QStringLiteral("udev"); }

private:
    void ReadEvents()
    {
        // The monitor's socket does not block: read until it is empty, so that one wake-up serves a burst.
        while (udev_device* device = udev_monitor_receive_device(FMonitor)) {
            // The strings belong to the device, so they are copied before it is released below.
            const QString action = QString::fromLatin1(udev_device_get_action(device));
            const QString name = QString::fromLocal8Bit(udev_device_get_sysname(device));
            const char* node = udev_device_get_devnode(device);
            TDeviceChange change;
            change.PortName = name;
            change.DeviceName = node ? QString::fromLocal8Bit(node) : QStringLiteral("/dev/") + name;
            udev_device_unref(device);

            // Stays false for actions other than add and remove, which are read from the socket
            // and dropped.
            bool report = false;
            if (action == QLatin1String("add")) {
                change.Kind = dckArrive;
                TPortInfo port;
                // A built-in UART registers placeholders too; only real ones are ports.
                report = name.startsWith(QLatin1String("ttyS")) ? ReadSysfsPort(FSysRoot, name, port)
                                                                : IsSystemPortName(name);
            } else if (action == QLatin1String("remove")) {
                change.Kind = dckRemove;
                // The name alone decides here, because a device that is gone can no longer be
                // looked up under SysRoot.
                report = IsSystemPortName(name);
            }
            if (report && FHandler) {
                // The handler may stop or free the backend: keep the handler for this call, then look.
                const TChangeHandler handler = FHandler;
                // The copy keeps the flag readable after the backend, and its own member with it,
                // has been freed.
                const std::shared_ptr<bool> alive = FAlive;
                handler(change);
                // The flag comes first: once the backend is freed, FNotifier must not be read. If
                // the handler restarted the backend instead, the loop goes on with the new
                // handler.
                if (!*alive || !FNotifier)
                    return;
            }
        }
    }

    udev* FUdev;
    udev_monitor* FMonitor;
    QString FSysRoot;
    TChangeHandler FHandler;
    std::unique_ptr<QSocketNotifier> FNotifier;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
#endif

} // namespace

std::unique_ptr<IIntervalTimer> CreateEventLoopIntervalTimer()
{
    return std::make_unique<TEventLoopIntervalTimer>();
}

// ---------------------------------------------------------------------------------------------------------
TPortRescanBackend::TPortRescanBackend(std::shared_ptr<const IPortSource> Source, std::unique_ptr<IIntervalTimer> Timer,
                                       int IntervalMs)
    : FSource(std::move(Source)), FTimer(std::move(Timer)), FIntervalMs(IntervalMs)
{
}

TPortRescanBackend::~TPortRescanBackend()
{
    *FAlive = false;
    Stop();
}

bool TPortRescanBackend::Start(TChangeHandler Handler)
{
    // Runs before the checks, so a Start that returns false also leaves an earlier watch stopped.
    Stop();
    if (!FSource || !FTimer || FIntervalMs <= 0)
        return false;
    FHandler = std::move(Handler);
    // The baseline must be read before the timer starts, or the first tick would report every port
    // present as arrived.
    FLast = ReadPortSet(*FSource);
    FRunning = true;
    FTimer->Start(FIntervalMs, [this] { Rescan(); });
    return true;
}

void TPortRescanBackend::Stop()
{
    if (!FRunning)
        return;
    // Rescan tests this before each report, so a Stop from inside the handler also silences the
    // changes still waiting in that rescan.
    FRunning = false;
    FTimer->Stop();
    FHandler = nullptr;
}

void TPortRescanBackend::Rescan()
{
    if (!FRunning)
        return;
    std::vector<std::tuple<QString, QString, QString>> now = ReadPortSet(*FSource);
    std::vector<std::tuple<QString, QString, QString>> removed;
    std::vector<std::tuple<QString, QString, QString>> arrived;
    // An entry whose USB identity changed is in both differences: its old form is removed, its new
    // form arrives.
    std::set_difference(FLast.begin(), FLast.end(), now.begin(), now.end(), std::back_inserter(removed));
    std::set_difference(now.begin(), now.end(), FLast.begin(), FLast.end(), std::back_inserter(arrived));
    // Stored before any report, so that a Rescan called from the handler does not find the same
    // changes again.
    FLast = std::move(now);

    // The handler may stop or free the backend (the notifier goes away): stop reporting then.
    const TChangeHandler handler = FHandler;
    const std::shared_ptr<bool> alive = FAlive;
    auto report = [&](TDeviceChangeKind kind, const std::tuple<QString, QString, QString>& port) {
        if (!*alive || !FRunning || !handler)
            return;
        handler(TDeviceChange{kind, std::get<0>(port), std::get<1>(port)});
    };
    for (const auto& port : removed)
        report(dckRemove, port);
    for (const auto& port : arrived)
        report(dckArrive, port);
}

// ---------------------------------------------------------------------------------------------------------
bool UdevDaemonRunning()
{
    return QFileInfo::exists(QStringLiteral("/run/udev/control"));
}

std::unique_ptr<IDeviceChangeBackend> CreateUdevDeviceChangeBackend(const QString& SysRoot)
{
#ifdef TAROX_HAVE_UDEV
    udev* context = udev_new();
    if (!context)
        return nullptr;
    // The name selects the events the udev daemon sends on after handling them, rather than the
    // kernel's raw ones; without the daemon this monitor would stay silent.
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    // The filter is set before receiving is enabled, so that no events of other subsystems are
    // queued. A failure at either step releases what was created and returns null.
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        if (monitor)
            udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    // The backend now owns both the context and the monitor.
    return std::make_unique<TUdevDeviceChangeBackend>(context, monitor, SysRoot);
#else
    Q_UNUSED(SysRoot);
    return nullptr;
#endif
}

std::vector<std::unique_ptr<IDeviceChangeBackend>>
CreateSystemDeviceChangeBackends(const QString& SysRoot, const QString& ExtraPorts, const QString& PortRegistry)
{
    std::vector<std::unique_ptr<IDeviceChangeBackend>> backends;
    // Null both without the daemon and when the monitor cannot be set up, so either case falls
    // back to rescanning all ports.
    std::unique_ptr<IDeviceChangeBackend> udevBackend =
        UdevDaemonRunning() ? CreateUdevDeviceChangeBackend(SysRoot) : nullptr;
    if (udevBackend) {
        backends.push_back(std::move(udevBackend));
        // udev does not see pseudo-terminals: the extra and registered ports are rescanned on their own.
        if (!ExtraPorts.trimmed().isEmpty() || !PortRegistry.isEmpty())
            backends.push_back(std::make_unique<TPortRescanBackend>(
                std::make_shared<TSysfsPortSource>(QString(), ExtraPorts, PortRegistry)));
    } else {
        // The only backend here, so its source covers the ports under SysRoot together with the
        // extra and registered ones.
        backends.push_back(std::make_unique<TPortRescanBackend>(
            std::make_shared<TSysfsPortSource>(SysRoot, ExtraPorts, PortRegistry)));
    }
    return backends;
}
