#include "sim/PtyHost.h"

#include "platform/Exceptions.h"
#include "sim/SimModel.h"

#include <QtGlobal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// The recording of received bytes keeps the newest ones, so a simulator that runs for days stays small.
constexpr int ReceivedLimit = 1 << 20;

// Eleven bit times: start bit, eight data bits, parity, stop bit.
Clock::duration ByteTime(int Baud)
{
    if (Baud <= 0)
        return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(microseconds(11'000'000LL / Baud));
}

int SpeedToBaud(speed_t Speed)
{
    struct TPair
    {
        speed_t Speed;
        int Baud;
    };
    static const TPair pairs[] = {
        {B50, 50},       {B75, 75},         {B110, 110},       {B134, 134},       {B150, 150},
        {B200, 200},     {B300, 300},       {B600, 600},       {B1200, 1200},     {B1800, 1800},
        {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
        {B57600, 57600}, {B115200, 115200}, {B230400, 230400}, {B460800, 460800}, {B921600, 921600},
    };
    for (const TPair& p : pairs)
        if (p.Speed == Speed)
            return p.Baud;
    return 0;
}

void CloseFd(int& Fd)
{
    if (Fd >= 0)
        ::close(Fd);
    Fd = -1;
}

QString ErrnoText(const char* What)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(What), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

struct TPtyHost::TImpl
{
    // Guards the model, the settings and the recording.
    mutable std::mutex Lock;
    // Guards the injected bytes only, and is taken last: a model may inject bytes on its own host from inside
    // its call, where the host's thread already holds Lock (the modem greets on the side it listens on).
    mutable std::mutex InjectLock;
    TSimModel* Model = nullptr;
    int AirBaud = 0;
    int ReplyDelay = 0;
    // A random delay up to this many milliseconds on top of every reply (TAROX_SIM_REPLY_JITTER_MS): a loaded
    // machine answers late now and then, and a run with it set shows what a late answer does everywhere.
    int Jitter = qEnvironmentVariableIntValue("TAROX_SIM_REPLY_JITTER_MS");
    std::minstd_rand JitterDraw{std::random_device{}()};
    bool Silent = false;
    QByteArray Garbage;
    int ChunkSize = 0;
    int ChunkPause = 0;
    std::function<QByteArray(const QByteArray&)> Filter;
    QByteArray Received;
    struct TInjected
    {
        QByteArray Bytes;
        Clock::time_point At;
        Clock::duration Lateness;
    };
    std::vector<TInjected> Injected;
    // The replies held back by hand (SetHolding), one entry per request, oldest first.
    bool Hold = false;
    std::deque<TSimReplies> Held;

    QString Path;
    // The folder of the port's link (PortPath), made at the first call; the link stands while the host runs.
    std::unique_ptr<QTemporaryDir> LinkFolder;
    QString Link;
    int Master = -1;
    int Slave = -1;
    int Wake = -1;
    // Opens and closes of the slave path, and the line settings the host made at start.
    int Watch = -1;
    termios StartSettings{};
    std::atomic<int> Resets{0};
    std::thread Thread;
    std::atomic<bool> StopFlag{false};
    std::atomic<bool> IsRunning{false};
    std::atomic<bool> IsVanished{false};
    std::atomic<bool> WaitsHeld{false};

    // Owned by the thread: the bytes going out, each piece written byte by byte on its schedule.
    struct TPiece
    {
        QByteArray Bytes;
        Clock::time_point Start;
        Clock::duration PerByte;
        // How long after the bytes before it (the request, or the previous piece) the first byte is meant to
        // arrive: what a wait of the program has to outlast to get it.
        Clock::duration Lateness;
        int Written = 0;
        // When the next unwritten byte has finished its air time.
        Clock::time_point NextDue() const { return Start + PerByte * (Written + 1); }
    };
    std::deque<TPiece> Out;
    Clock::time_point OutEnd;
    // What the program has told of its traffic on the slave path, and the host's own, in bytes (under the
    // lock): the answer waits of a test follow them (TPtyHost::WaitAdvice).
    qint64 ProgramWritten = 0;
    qint64 ProgramTaken = 0;
    qint64 HostRead = 0;
    qint64 HostWritten = 0;
    int ProgramOpens = 0;
    std::atomic<bool> Reading{false};
    // The bytes written and not yet read by the program, as the end of each run of them in HostWritten and
    // how late it was meant to arrive.
    std::deque<std::pair<qint64, Clock::duration>> Unread;
    // When the last byte the program wrote has finished its air time.
    Clock::time_point InEnd;
    bool WriteBlocked = false;
    bool QuietArmed = false;
    Clock::time_point QuietAt;

    void Loop();
    void Wakeup();
    void ArmQuiet(Clock::time_point From);
    void Schedule(const TSimReplies& Replies, Clock::time_point RequestEnd);
    // With the lock held: the oldest Count held replies go out as if just made.
    void ReleaseHeldLocked(int Count);
    void Enqueue(const QByteArray& Bytes, Clock::time_point Start, Clock::duration PerByte,
                 Clock::duration Lateness);
    void WriteDue(Clock::time_point Now);
    void ReadMaster();
    void ReadWatch();
    int EffectiveBaud() const;
    void Join();
    void CloseAll();
    // With the lock held: the link to the slave path, in the link folder (false when it cannot be made), or gone.
    bool MakeLink();
    void RemoveLink();
    // Why, when given, names what holds the wait or leaves it its own time.
    TPtyHost::TWaitAdvice Advice(Clock::duration Wait, QString* Why = nullptr);
    // With the lock held: nothing written or read so far is on its way any more.
    void Settle();
    // Runs Action on the running host that serves the slave path, with the registry and the host locked;
    // false when no host of this process serves it.
    template <typename TAction>
    static bool WithHostOf(const QString& Path, TAction Action);
};

namespace {

// The hosts running in this process, for the answer waits of the tests.
struct THostRegistry
{
    std::mutex Lock;
    std::vector<TPtyHost::TImpl*> Hosts;
    std::vector<TPtyHost::TRemote*> Remotes;
    // The program's last write went to a path that no host here serves.
    bool LastWriteElsewhere = false;
};

THostRegistry& Registry()
{
    static THostRegistry registry;
    return registry;
}

} // namespace

TPtyHost::TPtyHost(TSimModel* Model) : F(std::make_unique<TImpl>())
{
    F->Model = Model;
}

TPtyHost::~TPtyHost()
{
    Stop();
}

void TPtyHost::SetModel(TSimModel* Model)
{
    std::lock_guard guard(F->Lock);
    F->Model = Model;
}

void TPtyHost::Start()
{
    if (F->IsRunning)
        return;
    F->StopFlag = false;
    F->IsVanished = false;
    F->WaitsHeld = false;
    F->Out.clear();
    F->WriteBlocked = false;
    F->QuietArmed = false;
    F->OutEnd = Clock::now();
    F->InEnd = F->OutEnd;
    F->Resets = 0;

    F->Master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (F->Master < 0)
        throw EInOutError(ErrnoText("posix_openpt"));
    char name[128] = {};
    if (::grantpt(F->Master) != 0 || ::unlockpt(F->Master) != 0 || ::ptsname_r(F->Master, name, sizeof name) != 0) {
        const QString text = ErrnoText("pseudo-terminal slave");
        F->CloseAll();
        throw EInOutError(text);
    }
    bool linked = true;
    {
        std::lock_guard guard(F->Lock);
        F->Path = QString::fromLocal8Bit(name);
        if (F->LinkFolder)
            linked = F->MakeLink();
    }
    if (!linked) {
        F->CloseAll();
        throw EInOutError(QStringLiteral("port link: cannot be made"));
    }
    F->Slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (F->Slave < 0) {
        const QString text = ErrnoText("open slave");
        F->CloseAll();
        throw EInOutError(text);
    }
    // Raw and without echo, or the host would read its own replies back as requests. The line settings belong
    // to the terminal, not to a descriptor, so they stay while the host's slave descriptor is open.
    termios settings{};
    ::tcgetattr(F->Slave, &settings);
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(F->Slave, TCSANOW, &settings);
    ::tcgetattr(F->Slave, &F->StartSettings);
    ::fcntl(F->Master, F_SETFL, ::fcntl(F->Master, F_GETFL) | O_NONBLOCK);

    // The host's own open of the slave lies before the watch, so only the clients count. Without a watch the
    // host still serves; a client's settings then stay behind it.
    F->Watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (F->Watch >= 0 && ::inotify_add_watch(F->Watch, name, IN_OPEN | IN_CLOSE) < 0)
        CloseFd(F->Watch);
    if (F->Watch < 0)
        qWarning("pseudo-terminal host: %s: the line settings of a client that goes away are not reset",
                 qPrintable(ErrnoText("inotify")));

    F->Wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (F->Wake < 0) {
        const QString text = ErrnoText("eventfd");
        F->CloseAll();
        throw EInOutError(text);
    }
    {
        std::lock_guard guard(F->Lock);
        F->ProgramWritten = F->ProgramTaken = F->HostRead = F->HostWritten = 0;
        F->ProgramOpens = 0;
        F->Unread.clear();
    }
    F->IsRunning = true;
    F->Thread = std::thread([impl = F.get()] { impl->Loop(); });
    std::lock_guard registered(Registry().Lock);
    Registry().Hosts.push_back(F.get());
}

void TPtyHost::Stop()
{
    F->Join();
    F->CloseAll();
}

void TPtyHost::HoldWaits(bool Value)
{
    F->WaitsHeld = Value;
}

void TPtyHost::Vanish()
{
    if (!F->IsRunning)
        return;
    F->Join();
    F->CloseAll();
    F->IsVanished = true;
}

bool TPtyHost::Running() const
{
    return F->IsRunning;
}

bool TPtyHost::Vanished() const
{
    return F->IsVanished;
}

QString TPtyHost::SlavePath() const
{
    std::lock_guard guard(F->Lock);
    return F->Path;
}

QString TPtyHost::PortPath() const
{
    std::lock_guard guard(F->Lock);
    if (F->Path.isEmpty())
        return {};
    if (!F->LinkFolder) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tarox-port-XXXXXX")));
        if (!folder->isValid())
            throw EInOutError(QStringLiteral("port link folder: %1").arg(folder->errorString()));
        F->LinkFolder = std::move(folder);
        if (F->IsRunning && !F->MakeLink())
            throw EInOutError(QStringLiteral("port link %1: cannot be made").arg(F->Link));
        F->Link = F->LinkFolder->filePath(QStringLiteral("pts") + QFileInfo(F->Path).fileName());
    }
    return F->Link;
}

bool TPtyHost::TImpl::MakeLink()
{
    RemoveLink();
    Link = LinkFolder->filePath(QStringLiteral("pts") + QFileInfo(Path).fileName());
    return QFile::link(Path, Link);
}

void TPtyHost::TImpl::RemoveLink()
{
    if (!Link.isEmpty() && QFileInfo(Link).isSymLink())
        QFile::remove(Link);
}

void TPtyHost::SetAirTimeBaud(int Baud)
{
    std::lock_guard guard(F->Lock);
    F->AirBaud = Baud;
}

int TPtyHost::AirTimeBaud() const
{
    std::lock_guard guard(F->Lock);
    return F->AirBaud;
}

void TPtyHost::SetReplyDelayMs(int Ms)
{
    std::lock_guard guard(F->Lock);
    F->ReplyDelay = std::max(0, Ms);
}

int TPtyHost::ReplyDelayMs() const
{
    std::lock_guard guard(F->Lock);
    return F->ReplyDelay;
}

void TPtyHost::SetSilent(bool Value)
{
    std::lock_guard guard(F->Lock);
    F->Silent = Value;
}

void TPtyHost::SetGarbage(const QByteArray& Bytes)
{
    std::lock_guard guard(F->Lock);
    F->Garbage = Bytes;
}

void TPtyHost::SetChunks(int ChunkSize, int PauseMs)
{
    std::lock_guard guard(F->Lock);
    F->ChunkSize = std::max(0, ChunkSize);
    F->ChunkPause = std::max(0, PauseMs);
}

void TPtyHost::SetReplyFilter(std::function<QByteArray(const QByteArray&)> Filter)
{
    std::lock_guard guard(F->Lock);
    F->Filter = std::move(Filter);
}

void TPtyHost::SetHolding(bool Value)
{
    std::lock_guard guard(F->Lock);
    F->Hold = Value;
    if (!Value)
        F->ReleaseHeldLocked(int(F->Held.size()));
    F->Wakeup();
}

bool TPtyHost::Holding() const
{
    std::lock_guard guard(F->Lock);
    return F->Hold;
}

void TPtyHost::ReleaseHeld(int Count)
{
    std::lock_guard guard(F->Lock);
    F->ReleaseHeldLocked(Count);
    F->Wakeup();
}

int TPtyHost::HeldCount() const
{
    std::lock_guard guard(F->Lock);
    return int(F->Held.size());
}

void TPtyHost::TImpl::ReleaseHeldLocked(int Count)
{
    const bool hold = Hold;
    Hold = false;
    for (; Count > 0 && !Held.empty(); --Count) {
        const TSimReplies replies = std::move(Held.front());
        Held.pop_front();
        Schedule(replies, Clock::now());
    }
    Hold = hold;
}

void TPtyHost::Inject(const QByteArray& Bytes, int DelayMs)
{
    {
        std::lock_guard guard(F->InjectLock);
        const milliseconds delay(std::max(0, DelayMs));
        F->Injected.push_back({Bytes, Clock::now() + delay, delay});
    }
    F->Wakeup();
}

namespace {
// How many hosts' model locks this thread holds: a test's failed check inside WithModelLocked must not ask every
// host for its waits, which takes those locks again.
thread_local int ModelLocksHeld = 0;
} // namespace

void TPtyHost::WithModelLocked(const std::function<void()>& Action)
{
    std::lock_guard guard(F->Lock);
    ++ModelLocksHeld;
    struct TRelease
    {
        ~TRelease() { --ModelLocksHeld; }
    } release;
    Action();
}

QByteArray TPtyHost::Received() const
{
    std::lock_guard guard(F->Lock);
    return F->Received;
}

void TPtyHost::ClearReceived()
{
    std::lock_guard guard(F->Lock);
    F->Received.clear();
}

int TPtyHost::LineResets() const
{
    return F->Resets;
}

// ---- the host's thread

void TPtyHost::TImpl::Wakeup()
{
    if (Wake >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(Wake, &one, sizeof one);
    }
}

void TPtyHost::TImpl::Join()
{
    {
        std::lock_guard registered(Registry().Lock);
        std::erase(Registry().Hosts, this);
    }
    if (Thread.joinable()) {
        StopFlag = true;
        Wakeup();
        Thread.join();
    }
    IsRunning = false;
}

void TPtyHost::TImpl::CloseAll()
{
    CloseFd(Master);
    CloseFd(Slave);
    CloseFd(Wake);
    CloseFd(Watch);
    std::lock_guard guard(Lock);
    // The slave path is gone, and with it the name the program was given for it.
    RemoveLink();
    Out.clear();
    {
        std::lock_guard injecting(InjectLock);
        Injected.clear();
    }
    Held.clear();
}

int TPtyHost::TImpl::EffectiveBaud() const
{
    if (AirBaud != TPtyHost::LineBaud)
        return AirBaud;
    // The master reports the line settings of its slave, which the program has set.
    termios settings{};
    if (::tcgetattr(Master, &settings) != 0)
        return 0;
    return SpeedToBaud(::cfgetospeed(&settings));
}

void TPtyHost::TImpl::ArmQuiet(Clock::time_point From)
{
    const int quiet = Model ? Model->QuietTimeMs() : 0;
    QuietArmed = quiet > 0;
    if (QuietArmed)
        QuietAt = From + milliseconds(quiet);
}

void TPtyHost::TImpl::Enqueue(const QByteArray& Bytes, Clock::time_point Start, Clock::duration PerByte,
                               Clock::duration Lateness)
{
    if (Bytes.isEmpty())
        return;
    Start = std::max(Start, OutEnd);
    Out.push_back({Bytes, Start, PerByte, Lateness + PerByte, 0});
    OutEnd = Start + PerByte * Bytes.size();
}

// With the lock held.
void TPtyHost::TImpl::Schedule(const TSimReplies& Replies, Clock::time_point RequestEnd)
{
    if (Hold && !Replies.empty()) {
        Held.push_back(Replies);
        return;
    }
    const Clock::duration perByte = ByteTime(EffectiveBaud());
    for (const TSimReply& reply : Replies) {
        QByteArray bytes = reply.Continues ? reply.Bytes : Garbage + reply.Bytes;
        if (Filter)
            bytes = Filter(bytes);
        if (Silent || bytes.isEmpty())
            continue;
        const int jitter = Jitter > 0 ? int(JitterDraw() % unsigned(Jitter + 1)) : 0;
        const milliseconds delay(std::max(0, reply.DelayMs) + jitter);
        Clock::time_point start =
            reply.Continues ? std::max(OutEnd, RequestEnd) + delay : RequestEnd + milliseconds(ReplyDelay) + delay;
        const Clock::duration lateness = reply.Continues ? delay : milliseconds(ReplyDelay) + delay;
        if (ChunkSize <= 0) {
            Enqueue(bytes, start, perByte, lateness);
            continue;
        }
        for (int i = 0; i < bytes.size(); i += ChunkSize) {
            if (i > 0)
                start = OutEnd + milliseconds(ChunkPause);
            Enqueue(bytes.mid(i, ChunkSize), start, perByte, i > 0 ? milliseconds(ChunkPause) : lateness);
        }
    }
}

void TPtyHost::TImpl::WriteDue(Clock::time_point Now)
{
    WriteBlocked = false;
    while (!Out.empty()) {
        TPiece& piece = Out.front();
        int due = piece.Bytes.size();
        if (piece.PerByte > Clock::duration::zero())
            due = static_cast<int>(std::min<long long>(due, (Now - piece.Start) / piece.PerByte));
        else if (Now < piece.Start)
            due = 0;
        const int count = due - piece.Written;
        if (count <= 0)
            return;
        const ssize_t written = ::write(Master, piece.Bytes.constData() + piece.Written, count);
        if (written > 0) {
            // Past its first byte a piece follows at its air time.
            const Clock::duration lateness = piece.Written == 0 ? piece.Lateness : piece.PerByte;
            piece.Written += static_cast<int>(written);
            HostWritten += written;
            if (!Unread.empty() && Unread.back().second == lateness)
                Unread.back().first = HostWritten;
            else
                Unread.emplace_back(HostWritten, lateness);
        }
        if (written < count) {
            // The program does not read and the terminal's buffer is full: wait until it takes more.
            WriteBlocked = written >= 0 || errno == EAGAIN || errno == EINTR;
            if (!WriteBlocked) {
                Out.clear(); // the line is gone; nothing more will get through
            }
            return;
        }
        if (piece.Written == piece.Bytes.size())
            Out.pop_front();
    }
}

void TPtyHost::TImpl::ReadMaster()
{
    char buffer[4096];
    const ssize_t count = ::read(Master, buffer, sizeof buffer);
    if (count <= 0)
        return;
    const Clock::time_point now = Clock::now();
    std::lock_guard guard(Lock);
    HostRead += count;
    Received.append(buffer, static_cast<int>(count));
    if (Received.size() > ReceivedLimit)
        Received.remove(0, Received.size() - ReceivedLimit);
    // The program wrote the bytes at once; on the line they follow one another, each taking its air time
    // after those still on their way.
    const Clock::duration perByte = ByteTime(EffectiveBaud());
    const Clock::time_point requestEnd =
        perByte > Clock::duration::zero() ? std::max(now, InEnd) + perByte * count : now;
    InEnd = requestEnd;
    if (!Model)
        return;
    try {
        Schedule(Model->Receive(QByteArray(buffer, static_cast<int>(count))), requestEnd);
    } catch (const std::exception& e) {
        qWarning("simulated device failed: %s", e.what());
    }
    ArmQuiet(requestEnd);
}

namespace {

// Whether any descriptor other than the host's own one refers to the slave device. The watch's open and close
// events cannot be counted: the kernel folds identical events that are still unread into one, so two clients
// opening at once would look like one, and the line would be reset under the second.
bool AnyOtherSlaveOpener(int OwnSlave)
{
    struct stat own{};
    if (::fstat(OwnSlave, &own) != 0)
        return false;
    const QString self = QString::number(::getpid());
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        bool numeric = false;
        process.toInt(&numeric);
        if (!numeric)
            continue;
        const QString dir = QStringLiteral("/proc/%1/fd").arg(process);
        const QStringList fds = QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : fds) {
            if (process == self && fd.toInt() == OwnSlave)
                continue;
            struct stat other{};
            if (::stat(QStringLiteral("%1/%2").arg(dir, fd).toLocal8Bit().constData(), &other) == 0 &&
                S_ISCHR(other.st_mode) && other.st_rdev == own.st_rdev)
                return true;
        }
    }
    return false;
}

} // namespace

void TPtyHost::TImpl::ReadWatch()
{
    alignas(inotify_event) char buffer[4096];
    bool closed = false;
    for (;;) {
        const ssize_t count = ::read(Watch, buffer, sizeof buffer);
        if (count <= 0)
            break;
        for (ssize_t at = 0; at < count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_CLOSE)
                closed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (!closed || AnyOtherSlaveOpener(Slave))
        return;
    // The last client has gone: the line is as the host made it, for whoever opens it next. That includes the
    // exclusive mode a serial library sets on open and clears on close, which would otherwise refuse every
    // further open of a user without administrator rights.
    const bool shared = ::ioctl(Slave, TIOCNXCL) == 0;
    if (!shared)
        qWarning("pseudo-terminal host: %s", qPrintable(ErrnoText("ending the exclusive mode")));
    const bool raw = ::tcsetattr(Slave, TCSANOW, &StartSettings) == 0;
    if (!raw)
        qWarning("pseudo-terminal host: %s", qPrintable(ErrnoText("resetting the line settings")));
    if (shared && raw)
        ++Resets;
}

void TPtyHost::TImpl::Loop()
{
    while (!StopFlag) {
        Clock::time_point now = Clock::now();
        {
            std::lock_guard guard(Lock);
            {
                std::lock_guard injecting(InjectLock);
                if (!Injected.empty()) {
                    const Clock::duration perByte = ByteTime(EffectiveBaud());
                    for (const TInjected& injected : Injected)
                        Enqueue(injected.Bytes, injected.At, perByte, injected.Lateness);
                    Injected.clear();
                }
            }
            if (QuietArmed && now >= QuietAt) {
                QuietArmed = false;
                if (Model) {
                    try {
                        Schedule(Model->LineQuiet(), now);
                    } catch (const std::exception& e) {
                        qWarning("simulated device failed: %s", e.what());
                    }
                    ArmQuiet(now);
                }
            }
            WriteDue(now);
        }

        bool timed = false;
        Clock::time_point until{};
        {
            std::lock_guard guard(Lock);
            if (QuietArmed) {
                until = QuietAt;
                timed = true;
            }
            if (!Out.empty() && !WriteBlocked) {
                const TPiece& piece = Out.front();
                const Clock::time_point next =
                    piece.PerByte > Clock::duration::zero() ? piece.NextDue() : piece.Start;
                until = timed ? std::min(until, next) : next;
                timed = true;
            }
        }
        timespec timeout{};
        if (timed) {
            const auto wait = std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::nanoseconds>(until - Clock::now()).count());
            timeout.tv_sec = static_cast<time_t>(wait / 1'000'000'000);
            timeout.tv_nsec = static_cast<long>(wait % 1'000'000'000);
        }
        pollfd fds[3] = {{Master, static_cast<short>(POLLIN | (WriteBlocked ? POLLOUT : 0)), 0},
                         {Wake, POLLIN, 0},
                         {Watch, POLLIN, 0}};
        const int ready = ::ppoll(fds, Watch >= 0 ? 3 : 2, timed ? &timeout : nullptr, nullptr);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            qWarning("pseudo-terminal host: poll failed: %s", std::strerror(errno));
            return;
        }
        if (fds[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = ::read(Wake, &count, sizeof count);
        }
        if (fds[2].revents & POLLIN)
            ReadWatch();
        if (fds[0].revents & POLLIN) {
            // Set before the bytes leave the master's queue, so that a test never sees them nowhere.
            Reading = true;
            ReadMaster();
            Reading = false;
        }
        else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Without any open slave the master reports a hang-up at once; the host's own slave descriptor
            // prevents that, but never spin on it.
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
}

// ---- the answer waits of the tests

TPtyHost::TWaitAdvice TPtyHost::TImpl::Advice(Clock::duration Wait, QString* Why)
{
    const auto because = [Why](TWaitAdvice Advice, const QString& Reason) {
        if (Why)
            *Why = Reason;
        return Advice;
    };
    if (WaitsHeld)
        return because(TWaitAdvice::Hold, QStringLiteral("the waits are held (the line is being cut)"));
    // The order matters against the host's thread: it sets Reading before it takes bytes out of the
    // master's queue, so bytes are always either in the queue, in hand, or counted.
    int unread = 0;
    if (Master >= 0 && ::ioctl(Master, FIONREAD, &unread) == 0 && unread > 0)
        return because(TWaitAdvice::Hold, QStringLiteral("%1 bytes of the program not yet read by the host").arg(unread));
    if (Reading)
        return because(TWaitAdvice::Hold, QStringLiteral("the host is reading the program's bytes"));
    std::lock_guard guard(Lock);
    if (HostRead < ProgramWritten)
        return because(TWaitAdvice::Hold, QStringLiteral("the program wrote %1 bytes, the host has read %2")
                                              .arg(ProgramWritten)
                                              .arg(HostRead));
    // What comes within the wait holds it, however long the machine takes to bring it; what is meant to come
    // later leaves the wait its own time.
    bool timed = false;
    QString timedWhy;
    const auto inTime = [&](Clock::duration Lateness, const QString& What) {
        if (Lateness <= Wait)
            return true;
        if (!timed)
            timedWhy = What;
        timed = true;
        return false;
    };
    const auto ms = [](Clock::duration Duration) {
        return QString::number(std::chrono::duration_cast<microseconds>(Duration).count() / 1000.0);
    };
    if (ProgramOpens > 0) {
        while (!Unread.empty() && Unread.front().first <= ProgramTaken)
            Unread.pop_front();
        for (const auto& [end, lateness] : Unread)
            if (inTime(lateness, QStringLiteral("bytes written %1 ms late").arg(ms(lateness))))
                return because(TWaitAdvice::Hold, QStringLiteral("the host wrote up to byte %1, the program has "
                                                                 "read %2 (%3 opens)")
                                                      .arg(end)
                                                      .arg(ProgramTaken)
                                                      .arg(ProgramOpens));
        if (WriteBlocked)
            return because(TWaitAdvice::Hold, QStringLiteral("the host's writes are blocked"));
    }
    if (!Held.empty())
        return because(TWaitAdvice::Hold, QStringLiteral("%1 replies held back").arg(Held.size()));
    if (!Out.empty()) {
        const Clock::duration lateness = Out.front().Written == 0 ? Out.front().Lateness : Out.front().PerByte;
        if (inTime(lateness, QStringLiteral("a reply %1 ms late").arg(ms(lateness))))
            return because(TWaitAdvice::Hold, QStringLiteral("%1 replies on their way, the first %2 ms late, %3 of "
                                                             "its %4 bytes written")
                                                  .arg(Out.size())
                                                  .arg(ms(lateness))
                                                  .arg(Out.front().Written)
                                                  .arg(Out.front().Bytes.size()));
    }
    {
        std::lock_guard injecting(InjectLock);
        for (const TInjected& injected : Injected)
            if (inTime(injected.Lateness, QStringLiteral("bytes injected %1 ms late").arg(ms(injected.Lateness))))
                return because(TWaitAdvice::Hold, QStringLiteral("%1 injections on their way").arg(Injected.size()));
    }
    if (QuietArmed && inTime(QuietAt - InEnd, QStringLiteral("the model's quiet time of %1 ms").arg(ms(QuietAt - InEnd))))
        return because(TWaitAdvice::Hold, QStringLiteral("the model's quiet time of %1 ms").arg(ms(QuietAt - InEnd)));
    return timed ? because(TWaitAdvice::Timed, timedWhy) : because(TWaitAdvice::Quiet, QStringLiteral("nothing on its way"));
}

TPtyHost::TWaitAdvice TPtyHost::WaitAdvice(int WaitMs)
{
    THostRegistry& registry = Registry();
    std::lock_guard registered(registry.Lock);
    if (registry.Hosts.empty() && registry.Remotes.empty())
        return TWaitAdvice::Timed;
    TWaitAdvice advice = registry.LastWriteElsewhere ? TWaitAdvice::Timed : TWaitAdvice::Quiet;
    const auto take = [&](TWaitAdvice Own) {
        if (Own == TWaitAdvice::Timed)
            advice = Own;
        return Own == TWaitAdvice::Hold;
    };
    for (TImpl* host : registry.Hosts)
        if (take(host->Advice(milliseconds(std::max(0, WaitMs)))))
            return TWaitAdvice::Hold;
    for (TRemote* remote : registry.Remotes)
        if (take(remote->Advice(WaitMs)))
            return TWaitAdvice::Hold;
    return advice;
}

QStringList TPtyHost::DescribeWaits(int WaitMs)
{
    static const char* const names[] = {"hold", "quiet", "timed"};
    QStringList lines;
    if (ModelLocksHeld > 0)
        return {QStringLiteral("not read: asked from inside a host's model lock")};
    THostRegistry& registry = Registry();
    std::lock_guard registered(registry.Lock);
    for (TImpl* host : registry.Hosts) {
        QString why;
        const TWaitAdvice advice = host->Advice(milliseconds(std::max(0, WaitMs)), &why);
        QString path;
        {
            std::lock_guard guard(host->Lock);
            path = host->Path;
        }
        lines << QStringLiteral("%1: %2, %3").arg(path, QLatin1String(names[int(advice)]), why);
    }
    for (TRemote* remote : registry.Remotes)
        lines << QStringLiteral("a host of another process: %1").arg(QLatin1String(names[int(remote->Advice(WaitMs))]));
    if (registry.LastWriteElsewhere)
        lines << QStringLiteral("the program's last write went to a port no host here serves");
    return lines;
}

void TPtyHost::AddRemote(TRemote* Remote)
{
    std::lock_guard registered(Registry().Lock);
    Registry().Remotes.push_back(Remote);
}

void TPtyHost::RemoveRemote(TRemote* Remote)
{
    std::lock_guard registered(Registry().Lock);
    std::erase(Registry().Remotes, Remote);
}

bool TPtyHost::Serves(const QString& Path)
{
    if (TImpl::WithHostOf(Path, [](TImpl&) {}))
        return true;
    std::lock_guard registered(Registry().Lock);
    return std::any_of(Registry().Remotes.begin(), Registry().Remotes.end(),
                       [&](const TRemote* Remote) { return Remote->Serves(Path); });
}

namespace {

// Tells the remote that serves Path, if any; false when none does.
bool NoteRemote(TPtyHost::TRemote::TNote Kind, const QString& Path, qint64 Count)
{
    std::lock_guard registered(Registry().Lock);
    for (TPtyHost::TRemote* remote : Registry().Remotes)
        if (remote->Serves(Path)) {
            remote->Note(Kind, Path, Count);
            return true;
        }
    return false;
}

} // namespace

void TPtyHost::TImpl::Settle()
{
    ProgramTaken = HostWritten;
    ProgramWritten = HostRead;
    Unread.clear();
}

template <typename TAction>
bool TPtyHost::TImpl::WithHostOf(const QString& Path, TAction Action)
{
    THostRegistry& registry = Registry();
    std::lock_guard registered(registry.Lock);
    for (TImpl* host : registry.Hosts) {
        std::lock_guard guard(host->Lock);
        if (host->Path == Path) {
            Action(*host);
            return true;
        }
    }
    return false;
}

void TPtyHost::NoteProgramWrote(const QString& Path, qint64 Count)
{
    const bool served = TImpl::WithHostOf(Path, [&](TImpl& host) { host.ProgramWritten += Count; }) ||
                        NoteRemote(TRemote::TNote::Wrote, Path, Count);
    std::lock_guard registered(Registry().Lock);
    Registry().LastWriteElsewhere = !served;
}

void TPtyHost::NoteProgramRead(const QString& Path, qint64 Count)
{
    // Bytes written before a settling and read after it count once.
    if (!TImpl::WithHostOf(
            Path, [&](TImpl& host) { host.ProgramTaken = std::min(host.ProgramTaken + Count, host.HostWritten); }))
        NoteRemote(TRemote::TNote::Read, Path, Count);
}

void TPtyHost::NoteProgramOpened(const QString& Path)
{
    if (!TImpl::WithHostOf(Path, [](TImpl& host) {
            ++host.ProgramOpens;
            host.Settle();
        }))
        NoteRemote(TRemote::TNote::Opened, Path, 0);
}

void TPtyHost::NoteProgramClosed(const QString& Path)
{
    if (!TImpl::WithHostOf(Path, [](TImpl& host) {
            host.ProgramOpens = std::max(0, host.ProgramOpens - 1);
            host.Settle();
        }))
        NoteRemote(TRemote::TNote::Closed, Path, 0);
}

void TPtyHost::NoteProgramPurged(const QString& Path)
{
    if (!TImpl::WithHostOf(Path, [](TImpl& host) { host.Settle(); }))
        NoteRemote(TRemote::TNote::Purged, Path, 0);
}
