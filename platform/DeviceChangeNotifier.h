// Hot-plug of serial ports. A backend watches the ports and reports each port that arrives or leaves; the
// transport's device notifier turns the reports into its events.
//
// Two backends exist:
// - the udev monitor: listens to the kernel's device events of the tty subsystem through libudev, on a
//   socket notifier of the user-interface thread; used where the udev daemon runs;
// - the rescan: reads the port source every 2 s and reports the difference to the previous reading; used
//   where udev is absent (containers, CI) and, beside the udev monitor, for the extra and registered ports,
//   which udev does not see.
// Both report on the thread that started them (the user-interface thread).
#pragma once

#include "platform/PortSources.h"

#include <QString>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

enum TDeviceChangeKind { dckArrive, dckRemove };

struct TDeviceChange
{
    TDeviceChangeKind Kind = dckArrive;
    // The port name as the port source lists it ("ttyUSB0", or an extra port's path).
    QString PortName;
    // The device node of the port ("/dev/ttyUSB0").
    QString DeviceName;
};

class IDeviceChangeBackend
{
public:
    using TChangeHandler = std::function<void(const TDeviceChange& Change)>;

    virtual ~IDeviceChangeBackend() = default;
    // Starts watching; Handler hears every change from then on. False when the backend cannot run (it then
    // reports nothing). Starting a running backend restarts it with the new handler.
    virtual bool Start(TChangeHandler Handler) = 0;
    // Stops watching; nothing is reported afterwards. Nothing when not running.
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
    // "udev" or "rescan", for logs.
    virtual QString Name() const = 0;
};

// The timer of the rescan, replaceable so that tests tick it by hand.
class IIntervalTimer
{
public:
    virtual ~IIntervalTimer() = default;
    // Calls OnTick every IntervalMs milliseconds until Stop; a second Start replaces the first.
    virtual void Start(int IntervalMs, std::function<void()> OnTick) = 0;
    virtual void Stop() = 0;
};

// An interval timer on the event loop of the calling thread.
std::unique_ptr<IIntervalTimer> CreateEventLoopIntervalTimer();

// Reads the port source at every tick and reports what changed since the previous reading: removals first,
// then arrivals, each in name order; a name now of another USB device is both. Start takes the reading that later ones are compared with, so ports
// present at the start are not reported.
class TPortRescanBackend : public IDeviceChangeBackend
{
public:
    static constexpr int DefaultIntervalMs = 2000;

    TPortRescanBackend(std::shared_ptr<const IPortSource> Source,
                       std::unique_ptr<IIntervalTimer> Timer = CreateEventLoopIntervalTimer(),
                       int IntervalMs = DefaultIntervalMs);
    ~TPortRescanBackend() override;

    bool Start(TChangeHandler Handler) override;
    void Stop() override;
    bool Running() const override { return FRunning; }
    QString Name() const override { return QStringLiteral("rescan"); }

    // One rescan now, as the timer's tick does; nothing when not running.
    void Rescan();

private:
    std::shared_ptr<const IPortSource> FSource;
    std::unique_ptr<IIntervalTimer> FTimer;
    int FIntervalMs;
    bool FRunning = false;
    TChangeHandler FHandler;
    // Cleared when the backend goes, so that a rescan whose handler freed it stops at once.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    // Port name, device path and USB device (vendor, product, serial number, socket) of the previous reading: a
    // port name that another USB device has taken since is reported as removed and arrived.
    std::vector<std::tuple<QString, QString, QString>> FLast;
};

// The udev daemon runs here (its control socket exists), so that a udev monitor would hear device events.
bool UdevDaemonRunning();
// A udev monitor of the tty subsystem that reports the ports IsSystemPortName accepts; the arrival of a
// built-in UART is checked against SysRoot as the port source does (placeholders are not reported). Null
// when the program was built without libudev.
std::unique_ptr<IDeviceChangeBackend> CreateUdevDeviceChangeBackend(const QString& SysRoot = QStringLiteral("/sys"));

// The backends the program uses: with the udev daemon, the udev monitor plus a rescan of the extra and
// registered ports (only when some are named or a registry is given); without it, one rescan of all ports.
std::vector<std::unique_ptr<IDeviceChangeBackend>>
CreateSystemDeviceChangeBackends(const QString& SysRoot = QStringLiteral("/sys"),
                                 const QString& ExtraPorts = TSysfsPortSource::ExtraPortsFromEnvironment(),
                                 const QString& PortRegistry = PortRegistryFolder());
