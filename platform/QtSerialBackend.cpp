#include "platform/QtSerialBackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QSerialPort>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

namespace {

QString ErrorText(int Error)
{
    return QString::fromStdString(std::generic_category().message(Error));
}

// Errors after which the device is of no further use.
bool IsDeviceGone(int Error)
{
    return Error == EIO || Error == ENXIO || Error == ENODEV || Error == EBADF || Error == EPIPE;
}

// Time the bytes take on the wire, counting 11 bits a character (start, 8 data, parity, stop).
std::chrono::milliseconds WireTime(qint64 Bytes, Integer BaudRate)
{
    return std::chrono::milliseconds(Bytes * 11 * 1000 / std::max<Integer>(BaudRate, 1));
}

QSerialPort::DataBits ToQt(TDataBits Value)
{
    switch (Value) {
    case dbFive: return QSerialPort::Data5;
    case dbSix: return QSerialPort::Data6;
    case dbSeven: return QSerialPort::Data7;
    case dbEight: return QSerialPort::Data8;
    }
    return QSerialPort::Data8;
}

QSerialPort::Parity ToQt(TParityBits Value)
{
    switch (Value) {
    case prNone: return QSerialPort::NoParity;
    case prOdd: return QSerialPort::OddParity;
    case prEven: return QSerialPort::EvenParity;
    case prMark: return QSerialPort::MarkParity;
    case prSpace: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits ToQt(TStopBits Value)
{
    switch (Value) {
    case sbOne: return QSerialPort::OneStop;
    case sbOneAndHalf: return QSerialPort::OneAndHalfStop;
    case sbTwo: return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl ToQt(TSerialFlow Value)
{
    switch (Value) {
    case sfNone: return QSerialPort::NoFlowControl;
    case sfHardware: return QSerialPort::HardwareControl;
    case sfSoftware: return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

// Hands the settings to a QSerialPort; on an open one they take effect at once.
bool SetUp(QSerialPort& Serial, const TSerialLineSettings& Settings)
{
    return Serial.setBaudRate(Settings.BaudRate) && Serial.setDataBits(ToQt(Settings.DataBits))
           && Serial.setParity(ToQt(Settings.Parity)) && Serial.setStopBits(ToQt(Settings.StopBits))
           && Serial.setFlowControl(ToQt(Settings.Flow));
}

// Unix98 pseudo-terminal slaves have the majors 136 to 143. A pseudo-terminal carries no line: it refuses
// or drops parity and rate settings that a real port takes.
bool IsPseudoTerminal(int Fd)
{
    struct stat info
    {};
    if (Fd < 0 || ::fstat(Fd, &info) != 0 || !S_ISCHR(info.st_mode))
        return false;
    const unsigned majorNumber = major(info.st_rdev);
    return majorNumber >= 136 && majorNumber <= 143;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Sends one write at a time on a thread of its own. The thread that owns the worker starts a write, learns
// of its end through Finished (called on the worker thread) and takes the result; Cancel makes a running
// write end soon and discards what the device still holds.
class TSerialWriteWorker
{
public:
    struct TResult
    {
        Integer Written = 0;
        int Error = 0;
    };
    using TSetLine = std::function<void(int Line, bool Level)>;

    TSerialWriteWorker(int Fd, int WakeFd, std::function<void()> Finished, TSetLine SetLine)
        : FFd(Fd), FWakeFd(WakeFd), FFinished(std::move(Finished)), FSetLine(std::move(SetLine))
    {
        FThread = std::thread([this] { Run(); });
    }

    ~TSerialWriteWorker()
    {
        Cancel();
        {
            std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FChanged.notify_all();
        FThread.join();
    }

    // Only while no write runs.
    void Start(QByteArray Data, bool Keyed, Integer BaudRate)
    {
        eventfd_t drop;
        eventfd_read(FWakeFd, &drop); // an old wake-up must not end the new write
        FCancel.store(false);
        {
            std::lock_guard lock(FMutex);
            FJob = TJob{std::move(Data), Keyed, BaudRate};
            FResult.reset();
            FRunning = true;
        }
        FChanged.notify_all();
    }

    void Cancel()
    {
        FCancel.store(true);
        eventfd_write(FWakeFd, 1);
        ::tcflush(FFd, TCOFLUSH); // also ends a tcdrain in progress
    }

    // Waits until the running write has ended; false when the deadline, on the given clock, came first. The
    // clock is looked at in short slices, so a clock that is not the steady one is followed too.
    bool WaitFinished(TClock::time_point Deadline, const std::function<TClock::time_point()>& Now)
    {
        std::unique_lock lock(FMutex);
        for (;;) {
            if (!FRunning)
                return true;
            const auto left = Deadline - Now();
            if (left <= TClock::duration::zero())
                return false;
            FChanged.wait_for(lock, std::min<TClock::duration>(left, 20ms));
        }
    }

    void WaitFinished()
    {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [this] { return !FRunning; });
    }

    // The result of the write that ended, once.
    std::optional<TResult> TakeResult()
    {
        std::lock_guard lock(FMutex);
        return std::exchange(FResult, std::nullopt);
    }

private:
    struct TJob
    {
        QByteArray Data;
        bool Keyed = false;
        Integer BaudRate = 0;
    };

    void Run()
    {
        std::unique_lock lock(FMutex);
        for (;;) {
            FChanged.wait(lock, [this] { return FQuit || FJob.has_value(); });
            if (FQuit)
                return;
            TJob job = std::move(*FJob);
            FJob.reset();
            lock.unlock();
            const TResult result = Send(job);
            lock.lock();
            FResult = result;
            FRunning = false;
            FChanged.notify_all();
            lock.unlock();
            FFinished();
            lock.lock();
        }
    }

    TResult Send(const TJob& Job)
    {
        TResult result;
        if (Job.Keyed)
            FSetLine(TIOCM_RTS, true);
        const char* data = Job.Data.constData();
        const qint64 size = Job.Data.size();
        // A device that takes nothing for this long is stuck (flow control held, say).
        const TClock::time_point deadline = TClock::now() + 2 * WireTime(size, Job.BaudRate) + 2s;
        while (result.Written < size && !FCancel.load()) {
            const ssize_t n = ::write(FFd, data + result.Written, static_cast<size_t>(size - result.Written));
            if (n > 0) {
                result.Written += static_cast<Integer>(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
                if (left <= 0ms) {
                    result.Error = ETIMEDOUT;
                    break;
                }
                pollfd fds[2] = {{FFd, POLLOUT, 0}, {FWakeFd, POLLIN, 0}};
                if (::poll(fds, 2, static_cast<int>(left.count()) + 1) < 0 && errno != EINTR) {
                    result.Error = errno;
                    break;
                }
                continue;
            }
            result.Error = n < 0 ? errno : EIO;
            break;
        }
        if (result.Error == 0 && !FCancel.load()) {
            while (::tcdrain(FFd) < 0) {
                if (errno != EINTR) {
                    result.Error = errno;
                    break;
                }
            }
        }
        if (Job.Keyed)
            FSetLine(TIOCM_RTS, false);
        return result;
    }

    const int FFd;
    const int FWakeFd;
    const std::function<void()> FFinished;
    const TSetLine FSetLine;
    std::atomic<bool> FCancel{false};

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::optional<TJob> FJob;
    std::optional<TResult> FResult;
    bool FRunning = false;
    bool FQuit = false;
    std::thread FThread;
};

// ---------------------------------------------------------------------------------------------------------
TQtSerialBackend::TQtSerialBackend() : FContext(new QObject), FSerial(new QSerialPort)
{
    QObject::connect(FSerial, &QSerialPort::readyRead, FContext, [this] { ReadyRead(); });
    QObject::connect(FSerial, &QSerialPort::errorOccurred, FContext,
                     [this](QSerialPort::SerialPortError Error) { SerialError(Error); });
}

TQtSerialBackend::~TQtSerialBackend()
{
    ShutDown(true);
    FSerial->disconnect();
    // This may run inside a signal of the device or a report to the context (an owner that frees itself from
    // its receive handler): both go once control is back in the event loop.
    if (QCoreApplication::instance()) {
        FSerial->deleteLater();
        FContext->deleteLater();
    } else {
        delete FSerial;
        delete FContext;
    }
}

bool TQtSerialBackend::Open(const QString& Path, const TSerialLineSettings& Settings)
{
    ShutDown(true);
    FSettings = Settings;
    if (Path != FPath) {
        FModemLinesWarned.store(false);
        FLineSettingsWarned.store(false);
    }
    FPath = Path;
    if (Path.isEmpty()) {
        SetLastError(ceOpenFailed, ENOENT, QStringLiteral("No port name"));
        return false;
    }
    if (Settings.BaudRate <= 0) {
        SetLastError(ceOpenFailed, EINVAL, QStringLiteral("Invalid baud rate %1").arg(Settings.BaudRate));
        return false;
    }
    FSerial->setPortName(Path);
    SetUp(*FSerial, Settings); // stored while closed; the open applies them
    FOpening = true;
    bool ok = FSerial->open(QIODevice::ReadWrite);
    const int openErrno = errno;
    FOpening = false;
    if (!ok) {
        Int64 code = openErrno;
        switch (FSerial->error()) {
        case QSerialPort::DeviceNotFoundError: code = ENOENT; break;
        case QSerialPort::PermissionError: code = EACCES; break;
        default: break;
        }
        SetLastError(ceOpenFailed, code, FSerial->errorString());
        FSerial->clearError();
        return false;
    }
    FSerial->clearError();

    FWakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (FWakeFd < 0) {
        SetLastError(ceOpenFailed, errno, ErrorText(errno));
        FSerial->close();
        return false;
    }
    FFd = static_cast<int>(FSerial->handle());
    FOpen = true;
    FLost = false;
    FApplied = Settings;
    const quint64 generation = ++FGeneration;
    std::weak_ptr<char> life = FLife;
    QObject* context = FContext;
    FWorker = std::make_unique<TSerialWriteWorker>(
        FFd, FWakeFd,
        [this, life, context, generation] {
            QMetaObject::invokeMethod(
                context,
                [this, life, generation] {
                    if (!life.expired())
                        WorkerFinished(generation);
                },
                Qt::QueuedConnection);
        },
        [this](int Line, bool Level) { SetModemLine(Line, Level); });
    // The modem keys its carrier on RTS: it stays low until a write raises it.
    SetModemLine(TIOCM_RTS, false);
    return true;
}

void TQtSerialBackend::Close()
{
    ShutDown(true);
}

bool TQtSerialBackend::IsOpen() const
{
    return FOpen && !FLost;
}

int TQtSerialBackend::Handle() const
{
    return FOpen ? FFd : -1;
}

bool TQtSerialBackend::ApplySettings(const TSerialLineSettings& Settings)
{
    FSettings = Settings;
    if (!IsOpen())
        return true;
    if (FWriterBusy) {
        FPending.push_back({TPendingOp::Settings, {}, false, Settings});
        return true;
    }
    return ApplyNow(Settings);
}

bool TQtSerialBackend::ApplyNow(const TSerialLineSettings& Settings)
{
    if (Settings.BaudRate <= 0) {
        SetLastError(ceSetStateFailed, EINVAL, QStringLiteral("Invalid baud rate %1").arg(Settings.BaudRate));
        return false;
    }
    errno = 0;
    bool ok = SetUp(*FSerial, Settings);
    const int error = errno;
    if (!ok && IsPseudoTerminal(FFd)) {
        // Simulated devices sit on pseudo-terminals; a setting the terminal cannot carry is not a failure of
        // the port. Say so once, like the modem-control lines.
        if (!FLineSettingsWarned.exchange(true))
            qWarning().noquote() << QStringLiteral("Serial port %1: a pseudo-terminal refuses some line settings "
                                                   "(%2); going on without them")
                                        .arg(FPath, FSerial->errorString());
        // Whatever the terminal took stays; the rest (parity, stop bits) is applied one by one below.
        FSerial->clearError();
        FSerial->setBaudRate(Settings.BaudRate);
        FSerial->setDataBits(ToQt(Settings.DataBits));
        FSerial->setStopBits(ToQt(Settings.StopBits));
        FSerial->setFlowControl(ToQt(Settings.Flow));
        ok = true;
    }
    if (ok)
        FApplied = Settings;
    else
        SetLastError(ceSetStateFailed, error, FSerial->errorString());
    // Unsupported extras (a pseudo-terminal has no custom-rate ioctl) leave an error behind even on success.
    FSerial->clearError();
    return ok;
}

Integer TQtSerialBackend::BytesAvailable() const
{
    return IsOpen() ? static_cast<Integer>(FSerial->bytesAvailable()) : 0;
}

Integer TQtSerialBackend::Read(char* Data, Integer MaxCount)
{
    if (!IsOpen() || MaxCount <= 0)
        return 0;
    // errno is only the read's own when the read set it; a number left by an earlier call would not match
    // the message beside it.
    errno = 0;
    const qint64 n = FSerial->read(Data, MaxCount);
    if (n > 0)
        FBytesTaken += n;
    if (n < 0) {
        const int error = errno != 0 ? errno : EIO;
        SetLastError(ceReadFailed, error,
                     errno != 0 ? QString::fromLocal8Bit(std::strerror(error)) : FSerial->errorString());
        FSerial->clearError();
        return -1;
    }
    return static_cast<Integer>(n);
}

Integer TQtSerialBackend::Write(const char* Data, Integer Count)
{
    if (!IsOpen() || Count <= 0)
        return 0;
    QByteArray bytes(Data, Count);
    if (FWriterBusy) {
        FPending.push_back({TPendingOp::Write, std::move(bytes), false, {}});
        FPendingBytes += Count;
    } else {
        StartWrite(std::move(bytes));
    }
    return Count;
}

Integer TQtSerialBackend::BytesToWrite() const
{
    return FPendingBytes + FInFlight;
}

bool TQtSerialBackend::Purge(bool Input, bool Output)
{
    if (!IsOpen())
        return true;
    bool ok = true;
    int error = 0;
    if (Output) {
        FPending.erase(std::remove_if(FPending.begin(), FPending.end(),
                                      [](const TPendingOp& op) { return op.Kind == TPendingOp::Write; }),
                       FPending.end());
        FPendingBytes = 0;
        if (FWriterBusy) {
            FWorker->Cancel();
        } else if (::tcflush(FFd, TCOFLUSH) < 0) {
            ok = false;
            error = errno;
        }
    }
    if (Input)
        FBytesTaken += FSerial->bytesAvailable();
    if (Input && !FSerial->clear(QSerialPort::Input)) {
        ok = false;
        error = errno;
    }
    if (!ok)
        SetLastError(cePurgeFailed, error, ErrorText(error));
    FSerial->clearError();
    return ok;
}

void TQtSerialBackend::SetDTR(bool Level)
{
    if (!IsOpen())
        return;
    if (FWriterBusy)
        FPending.push_back({TPendingOp::DTR, {}, Level, {}});
    else
        SetModemLine(TIOCM_DTR, Level);
}

void TQtSerialBackend::SetRTS(bool Level)
{
    if (!IsOpen())
        return;
    if (FWriterBusy)
        FPending.push_back({TPendingOp::RTS, {}, Level, {}});
    else
        SetModemLine(TIOCM_RTS, Level);
}

void TQtSerialBackend::SetModemLine(int Line, bool Level)
{
    int bits = Line;
    if (::ioctl(FFd, Level ? TIOCMBIS : TIOCMBIC, &bits) == 0)
        return;
    const int error = errno;
    if (!FModemLinesWarned.exchange(true))
        qWarning().noquote() << QStringLiteral("Serial port %1: the modem-control lines cannot be set (%2); "
                                               "going on without them")
                                    .arg(FPath, ErrorText(error));
}

void TQtSerialBackend::StartWrite(QByteArray Data)
{
    FWriterBusy = true;
    FInFlight = static_cast<Integer>(Data.size());
    FWorker->Start(std::move(Data), FApplied.RtsToggle, FApplied.BaudRate);
}

void TQtSerialBackend::RunPending(std::vector<TSerialError>& Errors)
{
    while (!FWriterBusy && !FPending.empty()) {
        TPendingOp op = std::move(FPending.front());
        FPending.pop_front();
        switch (op.Kind) {
        case TPendingOp::Write:
            FPendingBytes -= static_cast<Integer>(op.Data.size());
            StartWrite(std::move(op.Data));
            break;
        case TPendingOp::DTR: SetModemLine(TIOCM_DTR, op.Level); break;
        case TPendingOp::RTS: SetModemLine(TIOCM_RTS, op.Level); break;
        case TPendingOp::Settings:
            if (!ApplyNow(op.LineSettings))
                Errors.push_back(FLastError);
            break;
        }
    }
}

void TQtSerialBackend::ReadyRead()
{
    FReadyReadPosted = false;
    if (!IsOpen())
        return;
    const Integer count = static_cast<Integer>(FSerial->bytesAvailable());
    if (count <= 0)
        return;
    const qint64 takenBefore = FBytesTaken;
    const quint64 generation = FGeneration;
    std::weak_ptr<char> life = FLife;
    if (const auto hook = OnDataReceived)
        hook(count);
    if (life.expired() || generation != FGeneration || !IsOpen() || FReadyReadPosted)
        return;
    // The device announces nothing while its own announcement runs: bytes that came while the owner's handler
    // turned the event loop were taken in without a word, and would wait unannounced for the next bytes. They are
    // announced on the next turn of the loop. Bytes the owner left unread on purpose are not announced again.
    const qint64 left = std::max<qint64>(count - (FBytesTaken - takenBefore), 0);
    if (FSerial->bytesAvailable() <= left)
        return;
    FReadyReadPosted = true;
    QMetaObject::invokeMethod(
        FContext,
        [this, life, generation] {
            if (!life.expired() && generation == FGeneration)
                ReadyRead();
        },
        Qt::QueuedConnection);
}

void TQtSerialBackend::SerialError(int Error)
{
    if (FOpening || !IsOpen())
        return;
    if (Error != QSerialPort::ReadError && Error != QSerialPort::ResourceError)
        return;
    // A read that returned nothing leaves errno from some earlier call: a hang-up is told by poll instead.
    pollfd fd = {FFd, POLLIN, 0};
    const int polled = ::poll(&fd, 1, 0);
    if (polled > 0 && (fd.revents & POLLHUP)) {
        BeginLoss(ceReadFailed, EIO, QStringLiteral("The device hung up"));
        return;
    }
    // The bytes that made the port readable were purged before they were read (an operation that ends drops the
    // answer on its way): the read found nothing, the device is still there. The serial port stops watching for
    // bytes after such a read; a read of its own starts it again.
    int unread = 0;
    if (polled >= 0 && !(fd.revents & (POLLERR | POLLNVAL)) && ::ioctl(FFd, FIONREAD, &unread) == 0) {
        FSerial->clearError();
        char byte = 0;
        static_cast<void>(FSerial->peek(&byte, 1));
        return;
    }
    BeginLoss(ceReadFailed, Error == QSerialPort::ResourceError ? EIO : 0, FSerial->errorString());
}

void TQtSerialBackend::BeginLoss(TComExceptionKind Kind, Int64 Code, const QString& Message)
{
    if (!IsOpen())
        return;
    FLost = true;
    FWorker->Cancel();
    // The device is closed from the event loop, not from inside its own error signal; until then it counts as
    // closed and its further errors are ignored. The owner may ask for the loss meanwhile.
    const TSerialError error{Kind, Code, Message, true};
    FLastError = error;
    const quint64 generation = FGeneration;
    std::weak_ptr<char> life = FLife;
    QMetaObject::invokeMethod(
        FContext,
        [this, life, generation, error] {
            if (life.expired() || generation != FGeneration || !FOpen)
                return;
            ShutDown(false);
            if (const auto hook = OnError)
                hook(error);
        },
        Qt::QueuedConnection);
}

void TQtSerialBackend::WorkerFinished(quint64 Generation)
{
    if (Generation != FGeneration || !FOpen || !FWorker)
        return;
    const std::optional<TSerialWriteWorker::TResult> result = FWorker->TakeResult();
    if (!result)
        return;
    FWriterBusy = false;
    FInFlight = 0;
    if (FLost)
        return;
    std::vector<TSerialError> errors;
    if (result->Error != 0) {
        if (IsDeviceGone(result->Error)) {
            BeginLoss(ceWriteFailed, result->Error, ErrorText(result->Error));
            return;
        }
        errors.push_back({ceWriteFailed, result->Error, ErrorText(result->Error), false});
    }
    RunPending(errors);
    const bool empty = !FWriterBusy;

    // Hooks last: each may close or free this backend.
    std::weak_ptr<char> life = FLife;
    for (const TSerialError& error : errors) {
        if (const auto hook = OnError)
            hook(error);
        if (life.expired())
            return;
    }
    if (empty) {
        if (const auto hook = OnTxEmpty)
            hook();
    }
}

void TQtSerialBackend::DrainForClose()
{
    const TClock::time_point deadline =
        FNow() + std::min<std::chrono::milliseconds>(5s, WireTime(BytesToWrite(), FApplied.BaudRate) + 1s);
    Integer dropped = 0;
    for (;;) {
        if (FWriterBusy) {
            if (!FWorker->WaitFinished(deadline, FNow)) {
                FWorker->Cancel();
                FWorker->WaitFinished();
            }
            const auto result = FWorker->TakeResult();
            FWriterBusy = false;
            if (result)
                dropped += FInFlight - result->Written;
            FInFlight = 0;
        }
        if (FPending.empty())
            break;
        TPendingOp op = std::move(FPending.front());
        FPending.pop_front();
        switch (op.Kind) {
        case TPendingOp::Write:
            FPendingBytes -= static_cast<Integer>(op.Data.size());
            if (dropped > 0 || FNow() >= deadline)
                dropped += static_cast<Integer>(op.Data.size());
            else
                StartWrite(std::move(op.Data));
            break;
        case TPendingOp::DTR: SetModemLine(TIOCM_DTR, op.Level); break;
        case TPendingOp::RTS: SetModemLine(TIOCM_RTS, op.Level); break;
        case TPendingOp::Settings: ApplyNow(op.LineSettings); break;
        }
    }
    if (dropped > 0)
        qWarning().noquote()
            << QStringLiteral("Serial port %1: %2 bytes could not be sent before the close").arg(FPath).arg(dropped);
}

void TQtSerialBackend::ShutDown(bool Drain)
{
    if (!FOpen)
        return;
    if (Drain && !FLost)
        DrainForClose();
    FWorker.reset(); // ends a running write and joins
    FPending.clear();
    FPendingBytes = 0;
    FInFlight = 0;
    FWriterBusy = false;
    // Closed before the device closes: errors the close itself may signal are not losses.
    FOpen = false;
    FLost = false;
    ++FGeneration;
    FSerial->close();
    FSerial->clearError();
    ::close(FWakeFd);
    FWakeFd = -1;
    FFd = -1;
}
