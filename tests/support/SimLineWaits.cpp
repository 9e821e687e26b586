#include "support/SimLineWaits.h"

#include "foundation/MyTimers.h"
#include "platform/QtSerialBackend.h"
#include "sim/PtyHost.h"
#include "transport/MUT847TComPort.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <sys/ioctl.h>

namespace {

using Clock = std::chrono::steady_clock;

// A wait that the hosts hold this long is held for bytes that will never be taken: the program lost them. The wait
// then runs its own time, and the test fails with the report of every wait, port and engine.
constexpr std::chrono::seconds HoldLimit(30);

// Tells the test, on the user-interface thread, that a wait was held past HoldLimit.
void ReportEndlessHold(const QString& Which)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [Which] {
            ADD_FAILURE() << qPrintable(Which) << " was held " << HoldLimit.count()
                          << " s for bytes that never reached the program; where the waits stood:\n"
                          << qPrintable(DescribeLineWaits().join(QLatin1Char('\n')));
        },
        Qt::QueuedConnection);
}

// How many TScopedFullLineWaits live (user-interface thread only).
int FullWaits = 0;
// How many answer waits of the engines run (user-interface thread only).
int RunningEngineWaits = 0;

class TSimLineTimer;
// The answer waits that run, for the report of a test whose wait never ended (user-interface thread only).
std::set<const TSimLineTimer*> RunningTimers;

class TNoticingBackend;
// The backends made under TScopedSimLineWaits that live, for the report of a test whose wait never ended
// (user-interface thread only).
std::set<const TNoticingBackend*> LiveBackends;

// The real backend, telling the hosts of what the program writes, reads, opens, closes and purges.
class TNoticingBackend final : public TSerialBackend
{
public:
    TNoticingBackend() : FInner(std::make_unique<TQtSerialBackend>())
    {
        LiveBackends.insert(this);
        FInner->OnDataReceived = [this](Integer Count) {
            if (OnDataReceived)
                OnDataReceived(Count);
        };
        FInner->OnTxEmpty = [this] {
            if (OnTxEmpty)
                OnTxEmpty();
        };
        FInner->OnError = [this](const TSerialError& Error) {
            if (Error.DeviceLost)
                Closed();
            FLastError = FInner->LastError();
            if (OnError)
                OnError(Error);
        };
    }

    ~TNoticingBackend() override
    {
        LiveBackends.erase(this);
        FInner.reset();
        Closed();
    }

    // Where the bytes that came for the program stand: in the terminal, or taken into the port's own buffer.
    QString Describe() const
    {
        const int fd = static_cast<const TQtSerialBackend*>(FInner.get())->Handle();
        int unread = -1;
        if (fd >= 0)
            ::ioctl(fd, FIONREAD, &unread);
        return QStringLiteral("port %1: %2, %3 bytes unread in the terminal, %4 in the port's buffer")
            .arg(FPath.isEmpty() ? QStringLiteral("-") : FPath,
                 FInner->IsOpen() ? QStringLiteral("open") : QStringLiteral("closed"))
            .arg(unread)
            .arg(FInner->BytesAvailable());
    }

    bool Open(const QString& Path, const TSerialLineSettings& Settings) override
    {
        // Only the simulators of this test are within its reach. A pseudo-terminal's number is given again as soon
        // as its last descriptor closes: a name the program still holds for a simulator that has gone (a link to
        // the terminal of a tool that was killed, say) may lead to the terminal of another test's simulator by now.
        // Opened, the program would take that test's answers away from it (its own program then waits for bytes
        // it can never read) and send it requests of its own. For the program the port is gone, as a pulled
        // adapter's is.
        const QString target = QFileInfo(Path).canonicalFilePath();
        if (target.startsWith(QLatin1String("/dev/pts/")) && !TPtyHost::Serves(target)) {
            SetLastError(ceOpenFailed, ENOENT, QString::fromLocal8Bit(std::strerror(ENOENT)));
            return false;
        }
        const bool opened = FInner->Open(Path, Settings);
        FLastError = FInner->LastError();
        if (opened) {
            Closed();
            const QString canonical = QFileInfo(Path).canonicalFilePath();
            FPath = canonical.isEmpty() ? Path : canonical;
            TPtyHost::NoteProgramOpened(FPath);
        }
        return opened;
    }

    void Close() override
    {
        FInner->Close();
        FLastError = FInner->LastError();
        Closed();
    }

    bool IsOpen() const override { return FInner->IsOpen(); }

    bool ApplySettings(const TSerialLineSettings& Settings) override
    {
        const bool applied = FInner->ApplySettings(Settings);
        FLastError = FInner->LastError();
        return applied;
    }

    TSerialLineSettings Settings() const override { return FInner->Settings(); }
    Integer BytesAvailable() const override { return FInner->BytesAvailable(); }

    Integer Read(char* Data, Integer MaxCount) override
    {
        const Integer count = FInner->Read(Data, MaxCount);
        FLastError = FInner->LastError();
        if (count > 0 && !FPath.isEmpty())
            TPtyHost::NoteProgramRead(FPath, count);
        return count;
    }

    Integer Write(const char* Data, Integer Count) override
    {
        const Integer count = FInner->Write(Data, Count);
        FLastError = FInner->LastError();
        if (count > 0 && !FPath.isEmpty())
            TPtyHost::NoteProgramWrote(FPath, count);
        return count;
    }

    Integer BytesToWrite() const override { return FInner->BytesToWrite(); }

    bool Purge(bool Input, bool Output) override
    {
        const bool purged = FInner->Purge(Input, Output);
        FLastError = FInner->LastError();
        if (!FPath.isEmpty())
            TPtyHost::NoteProgramPurged(FPath);
        return purged;
    }

    void SetDTR(bool Level) override { FInner->SetDTR(Level); }
    void SetRTS(bool Level) override { FInner->SetRTS(Level); }

private:
    void Closed()
    {
        if (!FPath.isEmpty())
            TPtyHost::NoteProgramClosed(FPath);
        FPath.clear();
    }

    std::unique_ptr<TSerialBackend> FInner;
    QString FPath;
};

// The engine's answer-and-gap timer, ending as the hosts advise.
class TSimLineTimer final : public TComEngineTimer
{
public:
    TSimLineTimer()
    {
        FPoll.setTimerType(Qt::PreciseTimer);
        FPoll.setInterval(1);
        QObject::connect(&FPoll, &QTimer::timeout, [this] { Poll(); });
    }

    ~TSimLineTimer() override { Stop(); }

    void Start(Cardinal Interval) override
    {
        FInterval = std::chrono::milliseconds(Interval);
        FStarted = Clock::now();
        if (!FPoll.isActive())
            ++RunningEngineWaits;
        RunningTimers.insert(this);
        FPoll.start();
    }

    void Stop() override
    {
        if (FPoll.isActive())
            --RunningEngineWaits;
        RunningTimers.erase(this);
        FPoll.stop();
    }
    bool Running() const override { return FPoll.isActive(); }

    int IntervalMs() const { return static_cast<int>(FInterval.count()); }
    QString Describe() const
    {
        return QStringLiteral("an answer wait of %1 ms, started %2 ms ago")
            .arg(FInterval.count())
            .arg(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - FStarted).count());
    }

private:
    void Poll()
    {
        const TPtyHost::TWaitAdvice advice = TPtyHost::WaitAdvice(static_cast<int>(FInterval.count()));
        const Clock::time_point now = Clock::now();
        if (advice != TPtyHost::TWaitAdvice::Hold) {
            FHeldSince = Clock::time_point();
        } else {
            if (FHeldSince == Clock::time_point())
                FHeldSince = now;
            if (now - FHeldSince < HoldLimit)
                return;
            // Held past the limit: the wait runs its own time from now on.
            if (!std::exchange(FHoldReported, true))
                ReportEndlessHold(QStringLiteral("An answer wait of an engine"));
        }
        const bool ownTime = advice != TPtyHost::TWaitAdvice::Quiet || FullWaits > 0;
        if (ownTime && now - FStarted < FInterval)
            return;
        // The timer repeats, as the program's own does, until it is stopped (the handler usually does).
        FStarted = now;
        if (OnTimer)
            OnTimer();
    }

    QTimer FPoll;
    std::chrono::milliseconds FInterval{0};
    Clock::time_point FStarted;
    Clock::time_point FHeldSince;
    bool FHoldReported = false;
};

// The steps of the timer threads. The modem port's wait for an answer (a timer thread of its own) passes no
// step while the hosts hold the wait; every other timer thread sleeps its steps as the program's own clock does.
class TSimLineStepClock final : public TMyTimerStepClock
{
public:
    void ThreadMade(TMyTimerThread* Thread) override
    {
        // Made on the thread that makes it, while its timer lives.
        const TMyTimerCustom* timer = Thread->Owner();
        if (!timer || timer->Name() != QLatin1String("FCommandTimeOutTimer"))
            return;
        std::lock_guard guard(FLock);
        FAnswerWaits.insert(Thread);
    }

    void ThreadFreed(TMyTimerThread* Thread) override
    {
        std::lock_guard guard(FLock);
        FAnswerWaits.erase(Thread);
        FHeld.erase(Thread);
    }

    // On the user-interface thread, which is the one that stops and frees the timers: a thread whose timer is
    // stopped inside its own event only pauses, and waits for nothing.
    bool AnyAnswerWaitRuns() { return !RunningAnswerWaits().isEmpty(); }

    // The modem ports whose answer wait runs, each with where its command channel stands (user-interface thread:
    // a thread's timer, and the port that owns it, live while the thread is known here).
    QStringList RunningAnswerWaits()
    {
        QStringList waits;
        std::lock_guard guard(FLock);
        for (TMyTimerThread* thread : FAnswerWaits) {
            const TMyTimerCustom* timer = thread->Owner();
            if (!timer || !timer->Enabled() || thread->Terminated())
                continue;
            const auto* port = dynamic_cast<const TCustomComportMUT847*>(timer->Owner());
            waits << (port ? port->DescribeCommandState() : QStringLiteral("a modem port"));
        }
        return waits;
    }

    void SleepStep(TMyTimerThread* Thread, bool Alertable) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(TMyTimerThread::StepMilliseconds));
        if (Alertable || !AnswerWait(Thread))
            return;
        // A timer that is stopped meanwhile is waited for by the user-interface thread: it ends its step.
        while (!Thread->Terminated() && Thread->Owner() &&
               TPtyHost::WaitAdvice(static_cast<int>(Thread->Interval())) == TPtyHost::TWaitAdvice::Hold) {
            if (HeldPastTheLimit(Thread))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::lock_guard guard(FLock);
        FHeld.erase(Thread);
    }

private:
    bool AnswerWait(TMyTimerThread* Thread)
    {
        std::lock_guard guard(FLock);
        return FAnswerWaits.count(Thread) > 0;
    }

    // The thread has been held past HoldLimit since its hold began (told once): it passes its steps from now on.
    bool HeldPastTheLimit(TMyTimerThread* Thread)
    {
        std::lock_guard guard(FLock);
        const auto [held, first] = FHeld.try_emplace(Thread, THold{Clock::now(), false});
        if (Clock::now() - held->second.Since < HoldLimit)
            return false;
        if (!std::exchange(held->second.Reported, true))
            ReportEndlessHold(QStringLiteral("The modem port's answer wait"));
        return true;
    }

    struct THold
    {
        Clock::time_point Since;
        bool Reported;
    };
    std::mutex FLock;
    std::set<TMyTimerThread*> FAnswerWaits;
    std::map<TMyTimerThread*, THold> FHeld;
};

// The clock TScopedSimLineWaits installed (user-interface thread only).
TSimLineStepClock* InstalledStepClock = nullptr;

} // namespace

TScopedSimLineWaits::TScopedSimLineWaits()
    : FBackends([] { return std::make_unique<TNoticingBackend>(); }),
      FTimers([](const QString& Name) -> std::unique_ptr<TComEngineTimer> {
          if (Name == QLatin1String("FTimer"))
              return std::make_unique<TSimLineTimer>();
          return CreateWindowComEngineTimer();
      })
{
    auto clock = std::make_shared<TSimLineStepClock>();
    InstalledStepClock = clock.get();
    TMyTimerThread::SetStepClock(std::move(clock));
    WatchdogReport() = [] { return DescribeLineWaits(); };
}

TScopedSimLineWaits::~TScopedSimLineWaits()
{
    WatchdogReport() = nullptr;
    TMyTimerThread::SetStepClock(nullptr);
    InstalledStepClock = nullptr;
}

TScopedFullLineWaits::TScopedFullLineWaits()
{
    ++FullWaits;
}

TScopedFullLineWaits::~TScopedFullLineWaits()
{
    --FullWaits;
}

namespace {

// A round of the user-interface thread's events: the last in line, posted with the lowest priority, is served
// after those that wait before it; what else the thread served meanwhile is counted.
class TEventRound final : public QObject
{
public:
    bool Served = false;
    int Others = 0;

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != this)
            ++Others;
        return false;
    }

    bool event(QEvent* Event) override
    {
        if (Event->type() != QEvent::User)
            return QObject::event(Event);
        Served = true;
        return true;
    }
};

bool LinesAndWaitsQuiet(const std::function<bool()>& Idle)
{
    return TPtyHost::WaitAdvice(std::numeric_limits<int>::max()) != TPtyHost::TWaitAdvice::Hold &&
           RunningEngineWaits == 0 && !(InstalledStepClock && InstalledStepClock->AnyAnswerWaitRuns()) &&
           (!Idle || Idle());
}

} // namespace

bool WaitUntilSettled(const std::function<bool()>& Idle)
{
    const QDeadlineTimer deadline(HungLimitMs);
    TEventRound round;
    for (;;) {
        if (!WaitUntil([&] { return LinesAndWaitsQuiet(Idle); }, static_cast<int>(deadline.remainingTime())))
            return false;
        // Rounds until one in which the thread served nothing but the last in line: nothing the program posted,
        // nor what that posted in turn, nor a window event, was left. Events posted while a round is served may
        // come after the last in line, but what posted them was served in that round.
        round.Served = false;
        round.Others = 0;
        QCoreApplication::instance()->installEventFilter(&round);
        QCoreApplication::postEvent(&round, new QEvent(QEvent::User), Qt::LowEventPriority);
        while (!round.Served && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::instance()->removeEventFilter(&round);
        if (!round.Served)
            return false;
        if (round.Others == 0 && LinesAndWaitsQuiet(Idle))
            return true;
    }
}

QStringList DescribeLineWaits()
{
    QStringList lines;
    if (RunningTimers.empty())
        lines << QStringLiteral("no answer wait of an engine runs");
    for (const TSimLineTimer* timer : RunningTimers) {
        lines << timer->Describe();
        for (const QString& host : TPtyHost::DescribeWaits(timer->IntervalMs()))
            lines << QStringLiteral("  host ") + host;
    }
    if (InstalledStepClock)
        for (const QString& port : InstalledStepClock->RunningAnswerWaits())
            lines << QStringLiteral("a modem port's answer wait runs: ") + port;
    if (RunningTimers.empty())
        for (const QString& host : TPtyHost::DescribeWaits(std::numeric_limits<int>::max()))
            lines << QStringLiteral("host ") + host;
    for (const TNoticingBackend* backend : LiveBackends)
        lines << backend->Describe();
    return lines;
}
