#include "platform/Application.h"
#include "platform/ComPort.h"
#include "support/MockSerialBackend.h"
#include "platform/QtSerialBackend.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

TSerialLineSettings HartSettings()
{
    TSerialLineSettings settings;
    settings.BaudRate = 1200;
    settings.Parity = prOdd;
    settings.RtsToggle = true;
    return settings;
}

} // namespace

// ---- the mock -------------------------------------------------------------------------------------------

TEST(MockSerialBackendTest, RecordsLineChangesAndWritesOnTheInjectedClock)
{
    using TMock = TMockSerialBackend;
    const TMock::TTimePoint t0{};
    TMock::TTimePoint now = t0;
    TMock mock;
    mock.SetClock([&] { return now; });
    int txEmpty = 0;
    mock.OnTxEmpty = [&] { ++txEmpty; };

    ASSERT_TRUE(mock.Open(QStringLiteral("/dev/ttyUSB0"), HartSettings()));
    mock.SetDTR(true);
    now += 15ms;
    EXPECT_EQ(mock.Write("\x02\x80", 2), 2);
    EXPECT_EQ(mock.BytesToWrite(), 2);
    now += 20ms;
    ASSERT_TRUE(WaitUntil([&] { return txEmpty == 1; })) << "writes leave from the event loop";
    EXPECT_EQ(mock.BytesToWrite(), 0);
    now += 15ms;
    mock.SetDTR(false);

    const std::vector<TMock::TLineChange> expected = {
        {TMock::mlRTS, false, t0},                                         // dropped by the open
        {TMock::mlDTR, true, t0},         {TMock::mlRTS, true, t0 + 15ms}, // keyed write starts
        {TMock::mlRTS, false, t0 + 35ms}, {TMock::mlDTR, false, t0 + 50ms},
    };
    ASSERT_EQ(mock.LineChanges().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mock.LineChanges()[i].Line, expected[i].Line);
        EXPECT_EQ(mock.LineChanges()[i].Level, expected[i].Level);
        EXPECT_EQ(mock.LineChanges()[i].At, expected[i].At);
    }
    ASSERT_EQ(mock.Writes().size(), 1u);
    EXPECT_EQ(mock.Writes()[0].Data, QByteArray("\x02\x80"));
    EXPECT_TRUE(mock.Writes()[0].Keyed);
    EXPECT_EQ(mock.Writes()[0].At, t0 + 15ms);

    // Settings applied while open are recorded, refused ones too; while closed they are only kept.
    TSerialLineSettings fast = HartSettings();
    fast.BaudRate = 38400;
    fast.RtsToggle = false;
    EXPECT_TRUE(mock.ApplySettings(fast));
    mock.SetApplyFailure(true);
    EXPECT_FALSE(mock.ApplySettings(HartSettings()));
    EXPECT_EQ(mock.LastError().Kind, ceSetStateFailed);
    ASSERT_EQ(mock.AppliedSettings().size(), 2u);
    EXPECT_EQ(mock.AppliedSettings()[0], fast);
    EXPECT_EQ(mock.Settings(), fast) << "a refused apply changes nothing";

    // Unkeyed writes leave RTS alone; two writes before the loop turns end in one OnTxEmpty.
    mock.Write("ab", 2);
    mock.Write("c", 1);
    ASSERT_TRUE(WaitUntil([&] { return txEmpty == 2; }));
    EXPECT_EQ(mock.Written(), QByteArray("\x02\x80"
                                         "abc"));
    EXPECT_EQ(mock.LineLevels(TMock::mlRTS), (std::vector<bool>{false, true, false}));
    QCoreApplication::processEvents();
    EXPECT_EQ(txEmpty, 2);
}

TEST(MockSerialBackendTest, PlaysTheDeviceAndInjectsFaults)
{
    TMockSerialBackend mock;
    std::vector<Integer> counts;
    std::vector<TSerialError> errors;
    int txEmpty = 0;
    mock.OnDataReceived = [&](Integer count) { counts.push_back(count); };
    mock.OnError = [&](const TSerialError& e) { errors.push_back(e); };
    mock.OnTxEmpty = [&] { ++txEmpty; };

    mock.Feed("lost");
    EXPECT_TRUE(counts.empty()) << "a closed device receives nothing";

    mock.SetOpenFailure(true, EACCES, QStringLiteral("Permission denied"));
    EXPECT_FALSE(mock.Open(QStringLiteral("/dev/ttyS0"), {}));
    EXPECT_EQ(mock.LastError().Kind, ceOpenFailed);
    EXPECT_EQ(mock.LastError().Code, EACCES);
    mock.SetOpenFailure(false);
    ASSERT_TRUE(mock.Open(QStringLiteral("/dev/ttyS0"), {}));
    EXPECT_EQ(mock.OpenAttempts(), 2);
    EXPECT_EQ(mock.OpenCount(), 1);

    // Fed bytes are announced at once with the count waiting; FeedLater waits for the event loop.
    mock.Feed("ab");
    mock.Feed("cde");
    EXPECT_EQ(counts, (std::vector<Integer>{2, 5}));
    char buffer[8] = {};
    EXPECT_EQ(mock.Read(buffer, 4), 4);
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("abcd"));
    mock.FeedLater("f");
    EXPECT_EQ(counts.size(), 2u);
    ASSERT_TRUE(WaitUntil([&] { return counts.size() == 3; }));
    EXPECT_EQ(counts.back(), 2);

    // Held writes stay counted until the test lets them go.
    mock.SetHoldWrites(true);
    mock.Write("xyz", 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(mock.BytesToWrite(), 3);
    EXPECT_EQ(txEmpty, 0);
    mock.CompleteWrites();
    EXPECT_EQ(mock.BytesToWrite(), 0);
    EXPECT_EQ(txEmpty, 1);
    mock.SetHoldWrites(false);

    mock.SetWriteFailure(true);
    EXPECT_EQ(mock.Write("x", 1), -1);
    EXPECT_EQ(mock.LastError().Kind, ceWriteFailed);
    mock.SetPurgeFailure(true);
    EXPECT_FALSE(mock.Purge(true, true));
    EXPECT_EQ(mock.LastError().Kind, cePurgeFailed);

    mock.InjectReadError();
    EXPECT_FALSE(mock.IsOpen()) << "closed before the error is reported";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, ceReadFailed);
    EXPECT_TRUE(errors[0].DeviceLost);
    EXPECT_EQ(errors[0].Code, EIO);
    EXPECT_EQ(mock.CloseCount(), 1);
    mock.InjectReadError();
    EXPECT_EQ(errors.size(), 1u) << "a closed device reports nothing";
}

TEST(MockSerialBackendTest, FactoryHandsOutTrackedMocksForItsLifetime)
{
    {
        TMockSerialBackendFactory mocks;
        mocks.OnCreate = [](TMockSerialBackend& mock) { mock.SetOpenFailure(true); };
        auto a = CreateSerialBackend();
        auto b = CreateSerialBackend();
        ASSERT_EQ(mocks.Mocks().size(), 2u);
        EXPECT_EQ(mocks.Last(), b.get());
        EXPECT_FALSE(a->Open(QStringLiteral("/dev/ttyUSB3"), {})) << "OnCreate ran on each mock";
        EXPECT_EQ(mocks.ForPath(QStringLiteral("/dev/ttyUSB3")), a.get());
        b.reset();
        EXPECT_EQ(mocks.Last(), a.get()) << "a freed mock leaves the list";
        EXPECT_EQ(mocks.CreatedCount(), 2);
    }
    EXPECT_NE(dynamic_cast<TQtSerialBackend*>(CreateSerialBackend().get()), nullptr) << "default restored";
}

TEST(SerialLineSettingsTest, NamedBaudRatesRoundTripAndOthersAreCustom)
{
    Integer previous = 0;
    for (int i = br110; i <= br3000000; ++i) {
        const auto rate = static_cast<TBaudRate>(i);
        SCOPED_TRACE(i);
        EXPECT_GT(BaudRateToInt(rate), previous);
        previous = BaudRateToInt(rate);
        EXPECT_EQ(IntToBaudRate(BaudRateToInt(rate)), rate);
    }
    EXPECT_EQ(BaudRateToInt(brCustom), 0);
    EXPECT_EQ(IntToBaudRate(12345), brCustom);
    EXPECT_EQ(IntToBaudRate(0), brCustom);
}

// ---- the real backend on a pseudo-terminal --------------------------------------------------------------

namespace {

// A pseudo-terminal; the test keeps the master side and the port opens the slave by its path.
class TPty
{
public:
    TPty()
    {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&FMaster, &slave, name, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "openpty failed: " << std::strerror(errno);
            return;
        }
        ::close(slave);
        ::fcntl(FMaster, F_SETFL, ::fcntl(FMaster, F_GETFL) | O_NONBLOCK);
        FPath = QString::fromLocal8Bit(name);
    }
    ~TPty() { CloseMaster(); }
    TPty(const TPty&) = delete;
    TPty& operator=(const TPty&) = delete;

    const QString& Path() const { return FPath; }

    void CloseMaster()
    {
        if (FMaster >= 0)
            ::close(FMaster);
        FMaster = -1;
    }

    void Write(const QByteArray& Bytes) { ASSERT_EQ(::write(FMaster, Bytes.constData(), Bytes.size()), Bytes.size()); }

    // Reads, turning the event loop, until Count bytes have come (or only a hung program would still wait).
    QByteArray Read(qsizetype Count)
    {
        QByteArray got;
        static_cast<void>(WaitUntil(
            [&] {
                char buffer[4096];
                ssize_t n;
                while ((n = ::read(FMaster, buffer, sizeof buffer)) > 0)
                    got.append(buffer, n);
                return got.size() >= Count;
            }));
        return got;
    }

    // The output speed of the slave side, as the master sees it.
    speed_t SlaveSpeed() const
    {
        termios tio = {};
        ::tcgetattr(FMaster, &tio);
        return ::cfgetospeed(&tio);
    }

private:
    int FMaster = -1;
    QString FPath;
};

// Collects warnings, from any thread, while it lives.
class TWarningCatcher
{
public:
    TWarningCatcher()
    {
        Instance() = this;
        FPrevious = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtWarningMsg)
                return;
            std::lock_guard lock(Instance()->FMutex);
            Instance()->FWarnings << text;
        });
    }
    ~TWarningCatcher()
    {
        qInstallMessageHandler(FPrevious);
        Instance() = nullptr;
    }
    int Count(const QString& part)
    {
        std::lock_guard lock(FMutex);
        return static_cast<int>(FWarnings.filter(part).size());
    }

private:
    static TWarningCatcher*& Instance()
    {
        static TWarningCatcher* instance = nullptr;
        return instance;
    }
    std::mutex FMutex;
    QStringList FWarnings;
    QtMessageHandler FPrevious = nullptr;
};

// A port on the pty with its events counted.
struct TPtyPort
{
    explicit TPtyPort(const QString& Path)
    {
        Port = CreateOwned<TCustomComPort>(nullptr);
        Port->SetPort(Path);
        Port->SetBaudRate(br1200);
        Port->Parity()->SetBits(prOdd);
        Port->FlowControl()->SetControlRTS(rtsToggle);
        Port->OnRxChar = [this](TObject*, Integer count) { Received += Port->ReadBytes(count); };
        Port->OnTxEmpty = [this](TObject*) { ++TxEmpty; };
        Port->OnAfterClose = [this](TObject*) { ++Closes; };
        Port->OnException = [this](TObject*, TComExceptionKind kind, const QString& message, Int64, const QString&) {
            Exceptions.push_back({kind, message, Port->Connected()});
        };
    }

    struct TException
    {
        TComExceptionKind Kind;
        QString Message;
        bool ConnectedInHandler;
    };

    TOwnedPtr<TCustomComPort> Port;
    QByteArray Received;
    int TxEmpty = 0;
    int Closes = 0;
    std::vector<TException> Exceptions;
};

} // namespace

TEST(QtSerialBackendTest, BytesTravelBothWaysAndModemControlOnAPtyIsNoError)
{
    TWarningCatcher warnings;
    TPty pty;
    TPtyPort rig(pty.Path());
    rig.Port->Open();
    ASSERT_TRUE(rig.Port->Connected());
    ASSERT_NE(dynamic_cast<TQtSerialBackend*>(rig.Port->Backend()), nullptr);

    rig.Port->SetDTR(true);
    rig.Port->SetRTS(true);
    rig.Port->SetRTS(false);
    const QByteArray frame("\xff\xff\x82\x00\x01\x02", 6);
    EXPECT_EQ(rig.Port->Write(frame), frame.size()) << "keyed writes go through although RTS is refused";
    EXPECT_EQ(pty.Read(frame.size()), frame);
    ASSERT_TRUE(WaitUntil([&] { return rig.TxEmpty == 1; }));

    ASSERT_NO_FATAL_FAILURE(pty.Write("answer"));
    ASSERT_TRUE(WaitUntil([&] { return rig.Received.size() >= 6; }));
    EXPECT_EQ(rig.Received, QByteArray("answer"));

    EXPECT_TRUE(rig.Port->Connected());
    EXPECT_TRUE(rig.Exceptions.empty());
    EXPECT_EQ(warnings.Count(QStringLiteral("modem-control")), 1) << "refusals are logged once per port";
    rig.Port->Close();
    EXPECT_EQ(rig.Closes, 1);
}

// The serial port library announces no bytes while its own announcement runs: bytes that come while the owner's
// handler turns the event loop (a window it shows, a wait of its own) are taken in without a word. The backend
// announces them once the handler has returned, so that they do not wait for bytes that may never come.
TEST(QtSerialBackendTest, BytesThatComeWhileTheHandlerTurnsTheEventLoopAreAnnouncedAfterIt)
{
    TPty pty;
    TPtyPort rig(pty.Path());
    int announcements = 0;
    rig.Port->OnRxChar = [&](TObject*, Integer count) {
        ++announcements;
        rig.Received += rig.Port->ReadBytes(count);
        if (announcements > 1)
            return;
        pty.Write("second");
        EXPECT_TRUE(WaitUntil([&] { return rig.Port->InputCount() >= 6; }));
    };
    rig.Port->Open();
    ASSERT_TRUE(rig.Port->Connected());
    ASSERT_NO_FATAL_FAILURE(pty.Write("first"));
    EXPECT_TRUE(WaitUntil([&] { return rig.Received.size() >= 11; }, 10000)) << rig.Received.toStdString();
    EXPECT_EQ(rig.Received, QByteArray("firstsecond"));
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(rig.Port->InputCount(), 0);
}

// Line settings and further writes wait behind a write that is still going out, so that no frame leaves
// with settings meant for the next one.
TEST(QtSerialBackendTest, SettingsAndLaterWritesWaitForTheRunningWrite)
{
    TPty pty;
    TQtSerialBackend backend;
    int txEmpty = 0;
    backend.OnTxEmpty = [&] { ++txEmpty; };
    TSerialLineSettings slow;
    slow.BaudRate = 9600;
    ASSERT_TRUE(backend.Open(pty.Path(), slow)) << backend.LastError().Message.toStdString();
    ASSERT_EQ(pty.SlaveSpeed(), static_cast<speed_t>(B9600));

    // Larger than the pty's buffer: the write stalls until the test reads the master side.
    QByteArray data(100000, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    EXPECT_EQ(backend.Write(data.constData(), static_cast<Integer>(data.size())), data.size());
    TSerialLineSettings fast = slow;
    fast.BaudRate = 38400;
    EXPECT_TRUE(backend.ApplySettings(fast));
    EXPECT_EQ(backend.Write("tail", 4), 4);
    EXPECT_EQ(backend.BytesToWrite(), data.size() + 4);
    EXPECT_EQ(pty.SlaveSpeed(), static_cast<speed_t>(B9600)) << "applied before the running write ended";

    EXPECT_EQ(pty.Read(data.size() + 4), data + "tail");
    ASSERT_TRUE(WaitUntil([&] { return txEmpty > 0; }));
    EXPECT_EQ(pty.SlaveSpeed(), static_cast<speed_t>(B38400));
    QCoreApplication::processEvents();
    EXPECT_EQ(txEmpty, 1) << "one end of output, after the last write";
    EXPECT_EQ(backend.BytesToWrite(), 0);
}

// The peer going away is reported once, whether the port was idle or in the middle of a write, and the port
// is closed by then; QSerialPort alone would repeat the read error in a tight loop.
TEST(QtSerialBackendTest, PeerHangUpClosesThePortOnceWithTheExceptionEvent)
{
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "writing" : "idle");
        TPty pty;
        TPtyPort rig(pty.Path());
        rig.Port->Open();
        ASSERT_TRUE(rig.Port->Connected());
        if (writing)
            rig.Port->Write(QByteArray(100000, 'x'));

        pty.CloseMaster();
        ASSERT_TRUE(WaitUntil([&] { return !rig.Exceptions.empty(); }));
        QTest::qWait(300);
        ASSERT_EQ(rig.Exceptions.size(), 1u);
        const auto& e = rig.Exceptions[0];
        if (e.Kind == ceReadFailed)
            EXPECT_EQ(e.Message, QStringLiteral("Reading from the port failed"));
        else
            EXPECT_EQ(e.Message, QStringLiteral("Writing to the port failed"));
        EXPECT_TRUE(e.Kind == ceReadFailed || (writing && e.Kind == ceWriteFailed));
        EXPECT_FALSE(e.ConnectedInHandler);
        EXPECT_EQ(rig.Closes, 1);
        EXPECT_FALSE(rig.Port->Connected());
        EXPECT_EQ(static_cast<TQtSerialBackend*>(rig.Port->Backend())->Handle(), -1);
    }
}

// Bytes that come while the port's input is purged (a recording that ends drops the answer on its way), in the
// same turn of the event loop: the read that then finds nothing is no failure of the port, which stays open and
// goes on reading.
TEST(QtSerialBackendTest, BytesPurgedAsTheyArriveAreNoFailure)
{
    TPty pty;
    TPtyPort rig(pty.Path());
    rig.Port->Open();
    ASSERT_TRUE(rig.Port->Connected());
    const int fd = static_cast<TQtSerialBackend*>(rig.Port->Backend())->Handle();
    for (int i = 0; i < 10 && rig.Exceptions.empty(); ++i) {
        ASSERT_NO_FATAL_FAILURE(pty.Write("late"));
        pollfd readable = {fd, POLLIN, 0};
        ASSERT_EQ(::poll(&readable, 1, 1000), 1);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&rig] { rig.Port->ClearBuffer(true, false); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.Exceptions.empty()) << rig.Exceptions.front().Message.toStdString();
    EXPECT_TRUE(rig.Port->Connected());
    rig.Received.clear();
    ASSERT_NO_FATAL_FAILURE(pty.Write("answer"));
    EXPECT_TRUE(WaitUntil([&] { return rig.Received.contains("answer"); })) << rig.Received.toStdString();
    EXPECT_EQ(rig.Closes, 0);
}

TEST(QtSerialBackendTest, CloseWithAStalledPeerEndsInBoundedTime)
{
    TWarningCatcher warnings;
    TPty pty;
    TQtSerialBackend backend;
    TSerialLineSettings settings;
    settings.BaudRate = 3000000;
    ASSERT_TRUE(backend.Open(pty.Path(), settings));
    backend.Write(QByteArray(300000, 'x').constData(), 300000); // the master never reads
    backend.SetDTR(true);
    // Every look at the clock after the first finds an hour gone: the drain deadline has passed.
    const auto start = std::chrono::steady_clock::now();
    int looks = 0;
    backend.SetClock([&] { return start + std::chrono::hours(looks++); });

    backend.Close();
    EXPECT_GE(looks, 2);
    EXPECT_FALSE(backend.IsOpen());
    EXPECT_EQ(warnings.Count(QStringLiteral("could not be sent")), 1);
}

TEST(QtSerialBackendTest, MissingDeviceFailsTheOpenWithTheSystemError)
{
    TOwnedPtr<TCustomComPort> port = CreateOwned<TCustomComPort>(nullptr);
    std::vector<QString> events;
    port->OnException = [&](TObject*, TComExceptionKind kind, const QString& message, Int64 code, const QString& text) {
        events.push_back(QStringLiteral("exception %1 %2 %3").arg(kind).arg(message).arg(code == ENOENT));
        EXPECT_FALSE(text.isEmpty());
    };
    port->OnOpenedSuccesfull = [&](TObject*, bool ok) { events.push_back(QStringLiteral("opened %1").arg(ok)); };
    // A name of this process's own: the serial library locks a name while opening it, and the same tests
    // under other locales run at the same time, where a lock held by another process reads as a permission error.
    port->SetPort(QStringLiteral("ttyNoSuchDevice%1").arg(QCoreApplication::applicationPid()));
    port->Open();
    EXPECT_FALSE(port->Connected());
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("exception 0 Could not open the port 1"),
                                            QStringLiteral("opened 0")}));
    EXPECT_EQ(static_cast<TQtSerialBackend*>(port->Backend())->Handle(), -1);
}
