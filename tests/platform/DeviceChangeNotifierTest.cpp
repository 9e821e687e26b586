/*
 * Drives the port rescan backend by hand: a test fills a port list or a fake sysfs tree, calls
 * Start to take a baseline, alters the ports, ticks a manual timer and compares the reported
 * changes as short strings. Fixture and backend share the port source and the timer state, so both
 * stay within a test's reach after the backend is built. Start has to come before the tick, since
 * a report is the difference from the previous reading. The last two tests use the real system and
 * accept whichever backends it offers.
 */
#include "platform/DeviceChangeNotifier.h"
#include "support/FakeSysfsTree.h"
#include "support/ManualIntervalTimer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Each call builds the list anew from Names, so a test's change to Names shows at the next
// reading.
class TListedPorts : public IPortSource
{
public:
    QStringList Names;
    QList<TPortInfo> Ports() const override
    {
        QList<TPortInfo> ports;
        for (const QString& name : Names) {
            TPortInfo port;
            port.Name = name;
            port.DevicePath = QStringLiteral("/dev/") + name;
            ports.append(port);
        }
        return ports;
    }
};

// Any kind other than dckArrive comes out as a removal. With kind and name in one string, a whole
// burst is compared in one check, order included.
QString Describe(const TDeviceChange& Change)
{
    return (Change.Kind == dckArrive ? QStringLiteral("+") : QStringLiteral("-")) + Change.PortName;
}

class PortRescanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSource->Names = {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};
        // The timer object moves into the backend; FTimer keeps the state behind it, through which
        // the tests tick and see whether it runs.
        FBackend = std::make_unique<TPortRescanBackend>(FSource, std::make_unique<TManualIntervalTimer>(FTimer));
    }
    // A fatal assertion leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // end the test too.
    void Tick() { ASSERT_TRUE(FTimer->Tick()); }
    IDeviceChangeBackend::TChangeHandler Recorder()
    {
        return [this](const TDeviceChange& change) {
            FChanges.append(Describe(change));
            FDevices.append(change.DeviceName);
        };
    }

    std::shared_ptr<TListedPorts> FSource = std::make_shared<TListedPorts>();
    std::shared_ptr<TManualIntervalTimer::TState> FTimer = std::make_shared<TManualIntervalTimer::TState>();
    std::unique_ptr<TPortRescanBackend> FBackend;
    QStringList FChanges;
    QStringList FDevices;
};

} // namespace

TEST_F(PortRescanTest, ReportsTheDifferenceBetweenTwoReadings)
{
    ASSERT_TRUE(FBackend->Start(Recorder()));
    EXPECT_EQ(FTimer->IntervalMs, 2000);

    // The ports present at the start are not news.
    ASSERT_NO_FATAL_FAILURE(Tick());
    EXPECT_TRUE(FChanges.isEmpty());

    FSource->Names = {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")};
    ASSERT_NO_FATAL_FAILURE(Tick());
    EXPECT_EQ(FChanges, QStringList{"+ttyUSB1"});
    EXPECT_EQ(FDevices, QStringList{"/dev/ttyUSB1"});

    // A port replaced by another in one interval: the removal comes first.
    FChanges.clear();
    // ttyACM0 sorts ahead of the other names in the new list, yet its arrival must wait until the
    // removal of ttyUSB0 is reported.
    FSource->Names = {QStringLiteral("ttyACM0"), QStringLiteral("ttyS0"), QStringLiteral("ttyUSB1")};
    ASSERT_NO_FATAL_FAILURE(Tick());
    EXPECT_EQ(FChanges, (QStringList{"-ttyUSB0", "+ttyACM0"}));

    // Nothing changed, nothing reported.
    FChanges.clear();
    ASSERT_NO_FATAL_FAILURE(Tick());
    EXPECT_TRUE(FChanges.isEmpty());
}

TEST_F(PortRescanTest, StopEndsTheReportsAndARestartTakesANewBaseline)
{
    ASSERT_TRUE(FBackend->Start(Recorder()));
    FBackend->Stop();
    EXPECT_FALSE(FBackend->Running());
    EXPECT_FALSE(FTimer->Running);
    FSource->Names.append(QStringLiteral("ttyUSB5"));
    // Called directly because the timer is stopped. ttyUSB5 is new since the baseline, so a rescan
    // that ignored Stop would report it.
    FBackend->Rescan();
    EXPECT_TRUE(FChanges.isEmpty());

    ASSERT_TRUE(FBackend->Start(Recorder()));
    // ttyUSB5 was already listed at the second Start; a baseline kept from the first one would
    // give "+ttyUSB5" here.
    ASSERT_NO_FATAL_FAILURE(Tick());
    EXPECT_TRUE(FChanges.isEmpty());
}

TEST_F(PortRescanTest, HandlerMayStopTheBackendInTheMiddleOfABurst)
{
    ASSERT_TRUE(FBackend->Start([this](const TDeviceChange& change) {
        FChanges.append(Describe(change));
        FBackend->Stop();
    }));
    // Two ports vanish and two appear, a burst of four changes. The handler stops the backend at
    // the first, so the other three must not follow.
    FSource->Names = {QStringLiteral("ttyACM0"), QStringLiteral("ttyACM1")};
    ASSERT_NO_FATAL_FAILURE(Tick());
    EXPECT_EQ(FChanges, QStringList{"-ttyS0"});
}

TEST_F(PortRescanTest, HandlerMayFreeTheBackend)
{
    // The backend is destroyed while its own call to the handler is still on the stack, so it must
    // not touch its members once the handler returns. The second removal, ttyUSB0, is dropped.
    ASSERT_TRUE(FBackend->Start([this](const TDeviceChange& change) {
        FChanges.append(Describe(change));
        FBackend.reset();
    }));
    FSource->Names.clear();
    ASSERT_TRUE(FTimer->Tick());
    EXPECT_EQ(FChanges, QStringList{"-ttyS0"});
}

TEST(PortRescan, DiffOverAFakeSysfsTree)
{
    QTemporaryDir dir;
    TFakeSysfsTree tree(dir.path());
    tree.AddSerialPort(QStringLiteral("ttyS0"), 4);
    auto timer = std::make_shared<TManualIntervalTimer::TState>();
    TPortRescanBackend backend(std::make_shared<TSysfsPortSource>(tree.Root(), QString()),
                               std::make_unique<TManualIntervalTimer>(timer));
    QStringList changes;
    ASSERT_TRUE(backend.Start([&](const TDeviceChange& change) { changes.append(Describe(change)); }));

    TFakeSysfsTree::TUsbDevice modem;
    modem.Product = QStringLiteral("MUT847-1");
    tree.AddUsbSerialPort(QStringLiteral("ttyUSB0"), modem);
    // A placeholder UART appearing is not a port.
    tree.AddSerialPort(QStringLiteral("ttyS3"), 0);
    ASSERT_TRUE(timer->Tick());
    EXPECT_EQ(changes, QStringList{"+ttyUSB0"});

    // Another adapter takes the name between two readings: the modem left, a port arrived. A reading of the same
    // device is no news.
    changes.clear();
    // The name stays ttyUSB0 while location, vendor, product and serial number are set anew, so
    // comparing names alone would find no change.
    TFakeSysfsTree::TUsbDevice other;
    other.Location = QStringLiteral("1-4");
    other.VendorID = 0x067b;
    other.ProductID = 0x2303;
    other.SerialNumber = QStringLiteral("OTHER1");
    tree.RemovePort(QStringLiteral("ttyUSB0"));
    tree.AddUsbSerialPort(QStringLiteral("ttyUSB0"), other);
    ASSERT_TRUE(timer->Tick());
    EXPECT_EQ(changes, (QStringList{"-ttyUSB0", "+ttyUSB0"}));
    changes.clear();
    ASSERT_TRUE(timer->Tick());
    EXPECT_TRUE(changes.isEmpty());

    tree.RemovePort(QStringLiteral("ttyUSB0"));
    ASSERT_TRUE(timer->Tick());
    EXPECT_EQ(changes, QStringList{"-ttyUSB0"});
}

TEST(PortRescan, CannotStartWithoutASource)
{
    TPortRescanBackend backend(nullptr, std::make_unique<TManualIntervalTimer>(std::make_shared<TManualIntervalTimer::TState>()));
    EXPECT_FALSE(backend.Start([](const TDeviceChange&) {}));
    EXPECT_FALSE(backend.Running());
}

TEST(DeviceChangeBackends, SystemChoiceAlwaysWatchesSomething)
{
    // With the udev daemon: the monitor (plus a rescan of the extra ports); without it (containers, CI):
    // one rescan of everything.
    const auto backends = CreateSystemDeviceChangeBackends(QStringLiteral("/sys"), QStringLiteral("/dev/null"));
    ASSERT_FALSE(backends.empty());
    // A running daemon is not enough, as the monitor may still fail to be made; the rescan then
    // comes first and must stand alone.
    if (UdevDaemonRunning() && backends.front()->Name() == QStringLiteral("udev")) {
        ASSERT_EQ(backends.size(), 2u);
        EXPECT_EQ(backends[1]->Name(), QStringLiteral("rescan"));
    } else {
        ASSERT_EQ(backends.size(), 1u);
        EXPECT_EQ(backends.front()->Name(), QStringLiteral("rescan"));
    }
}

TEST(UdevBackend, StartsAndStopsWhereTheMonitorCanBeMade)
{
    const std::unique_ptr<IDeviceChangeBackend> backend = CreateUdevDeviceChangeBackend();
    if (!backend)
        GTEST_SKIP() << "built without libudev, or no netlink socket here";
    EXPECT_EQ(backend->Name(), QStringLiteral("udev"));
    EXPECT_TRUE(backend->Start([](const TDeviceChange&) {}));
    EXPECT_TRUE(backend->Running());
    backend->Stop();
    EXPECT_FALSE(backend->Running());
}
