/*
 * Drives the notifier from both ends: with a backend that hands it made-up changes, and with the
 * rescanning backend over a fake sysfs tree whose timer the test ticks by hand. A change goes from
 * the backend into the handler received by Start and comes out as device and port events, which
 * TRecorder notes as text in the order they fire. Several tests keep a raw pointer to a backend
 * whose ownership has passed to the notifier, so that pointer is good only while the notifier
 * lives.
 */
#include "transport/DeviceNotifier.h"

#include "platform/DeviceChangeNotifier.h"
#include "support/FakeSysfsTree.h"
#include "support/ManualIntervalTimer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace {

// A backend through which the test injects changes.
class TInjectingBackend : public IDeviceChangeBackend
{
public:
    bool Start(TChangeHandler Handler) override
    {
        // Holding the handler is the whole running state: Running() turns true here and false
        // again in Stop(), after which Inject does nothing.
        FHandler = std::move(Handler);
        return true;
    }
    void Stop() override { FHandler = nullptr; }
    bool Running() const override { return static_cast<bool>(FHandler); }
    QString Name() const override { return QStringLiteral("test"); }

    // The handler is copied first: it may free the notifier, and the backend with it.
    void Inject(TDeviceChangeKind Kind, const QString& Port, const QString& Device = QString())
    {
        const TChangeHandler handler = FHandler;
        if (handler)
            handler(TDeviceChange{Kind, Port, Device});
    }

private:
    TChangeHandler FHandler;
};

struct TRecorder
{
    QStringList Events;
    void Attach(TDeviceNotifier& Notifier)
    {
        // The lambdas point at this recorder, so it must stay at its address while events can
        // still fire.
        Notifier.OnDeviceArrive = [this](TObject*, const QString& name) { Events.append("device+ " + name); };
        Notifier.OnDeviceRemove = [this](TObject*, const QString& name) { Events.append("device- " + name); };
        Notifier.OnDevicePortArrive = [this](TObject*, const QString& name) { Events.append("port+ " + name); };
        Notifier.OnDevicePortRemove = [this](TObject*, const QString& name) { Events.append("port- " + name); };
    }
};

std::vector<std::unique_ptr<IDeviceChangeBackend>> One(std::unique_ptr<IDeviceChangeBackend> Backend)
{
    // Built with push_back because a braced initializer list would copy its elements, and a
    // unique_ptr cannot be copied.
    std::vector<std::unique_ptr<IDeviceChangeBackend>> backends;
    backends.push_back(std::move(Backend));
    return backends;
}

} // namespace

TEST(DeviceNotifier, InjectedArrivalAndRemovalReachTheEvents)
{
    auto backend = std::make_unique<TInjectingBackend>();
    // Fetched before the move below, which leaves the local pointer null.
    TInjectingBackend* injector = backend.get();
    auto notifier = CreateOwned<TDeviceNotifier>(SerialPortsDeviceInterfaceGUID, One(std::move(backend)));
    EXPECT_TRUE(notifier->Active());
    EXPECT_EQ(notifier->BackendNames(), QStringList{"test"});
    TRecorder recorder;
    recorder.Attach(*notifier);

    // Each complete change gives two events, first the device event with the path, then the port
    // event with the short name, so two injections make the four entries expected below.
    injector->Inject(dckArrive, QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    injector->Inject(dckRemove, QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    // A change without a port name reaches no event.
    injector->Inject(dckArrive, QString(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(recorder.Events,
              (QStringList{"device+ /dev/ttyUSB0", "port+ ttyUSB0", "device- /dev/ttyUSB0", "port- ttyUSB0"}));
}

TEST(DeviceNotifier, UnassignedEventsAreSkippedAndOtherClassesGetNoDeviceEvents)
{
    auto backend = std::make_unique<TInjectingBackend>();
    TInjectingBackend* injector = backend.get();
    auto notifier =
        CreateOwned<TDeviceNotifier>(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), One(std::move(backend)));
    // Only one event of each pair is assigned. The class given above is not the serial port class,
    // so OnDeviceArrive must stay silent even though it has a handler.
    QStringList events;
    notifier->OnDeviceArrive = [&](TObject*, const QString& name) { events.append("device+ " + name); };
    notifier->OnDevicePortRemove = [&](TObject*, const QString& name) { events.append("port- " + name); };
    // This arrival leaves no entry: the device event is withheld for the foreign class and the
    // port arrival has no handler. Only the removal that follows reaches an assigned port event.
    injector->Inject(dckArrive, QStringLiteral("ttyACM0"));
    injector->Inject(dckRemove, QStringLiteral("ttyACM0"));
    EXPECT_EQ(events, QStringList{"port- ttyACM0"});
}

TEST(DeviceNotifier, HandlerMayFreeTheNotifier)
{
    auto backend = std::make_unique<TInjectingBackend>();
    TInjectingBackend* injector = backend.get();
    // A bare pointer, because the handler frees the object itself; an owning pointer would free it
    // a second time at the end of the test.
    TDeviceNotifier* notifier = Create<TDeviceNotifier>(SerialPortsDeviceInterfaceGUID, One(std::move(backend)));
    bool portEventSeen = false;
    // The device event comes first and frees the notifier (and its backend): the port event must not follow.
    notifier->OnDeviceRemove = [&](TObject*, const QString&) { Free(notifier); };
    notifier->OnDevicePortRemove = [&](TObject*, const QString&) { portEventSeen = true; };
    // Once this returns, both notifier and injector dangle, so only the local flag may be read.
    injector->Inject(dckRemove, QStringLiteral("ttyUSB0"));
    EXPECT_FALSE(portEventSeen);
}

TEST(DeviceNotifier, RescanOverAFakeTreeReportsAPluggedAdapter)
{
    QTemporaryDir dir;
    TFakeSysfsTree tree(dir.path());
    // Present before the notifier starts, so it belongs to the starting state; the events expected
    // after the first tick do not name it.
    tree.AddSerialPort(QStringLiteral("ttyS0"), 4);
    auto timer = std::make_unique<TManualIntervalTimer>();
    // The state is shared, so it outlives the timer that moves into the backend. That is what lets
    // the last check read Running after the notifier is gone.
    const std::shared_ptr<TManualIntervalTimer::TState> clock = timer->State();
    auto notifier = CreateOwned<TDeviceNotifier>(
        SerialPortsDeviceInterfaceGUID,
        One(std::make_unique<TPortRescanBackend>(std::make_shared<TSysfsPortSource>(tree.Root(), QString()),
                                                 std::move(timer))));
    EXPECT_EQ(notifier->BackendNames(), QStringList{"rescan"});
    TRecorder recorder;
    recorder.Attach(*notifier);

    TFakeSysfsTree::TUsbDevice modem;
    modem.Product = QStringLiteral("MUT847-2");
    tree.AddUsbSerialPort(QStringLiteral("ttyUSB0"), modem);
    // Changing the tree reports nothing by itself; the tick runs the rescan that finds the
    // difference.
    ASSERT_TRUE(clock->Tick());
    EXPECT_EQ(recorder.Events, (QStringList{"device+ /dev/ttyUSB0", "port+ ttyUSB0"}));

    recorder.Events.clear();
    tree.RemovePort(QStringLiteral("ttyUSB0"));
    ASSERT_TRUE(clock->Tick());
    EXPECT_EQ(recorder.Events, (QStringList{"device- /dev/ttyUSB0", "port- ttyUSB0"}));

    // Freed, the notifier stops its backends (the timer goes with its backend).
    EXPECT_TRUE(clock->Running);
    notifier.reset();
    EXPECT_FALSE(clock->Running);
}

TEST(DeviceNotifier, SystemBackendsRun)
{
    // Without arguments the notifier chooses its own backends, which depend on the host, so the
    // test asks only that it is active and names at least one.
    auto notifier = CreateOwned<TDeviceNotifier>();
    EXPECT_TRUE(notifier->Active());
    EXPECT_FALSE(notifier->BackendNames().isEmpty());
}
