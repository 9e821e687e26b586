#include "support/TimerThreadClock.h"

#include "foundation/MyTimers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

// Counts the events delivered on the user-interface thread: whether serving the event loop did anything. (An
// event loop also reports work when it only kept back an object given up in an outer loop.)
class TTimerThreadClockDeliveries final : public QObject
{
public:
    quint64 Count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++Count;
        return false;
    }
};

class TTimerThreadClockState final : public TMyTimerStepClock
{
public:
    using TDeadline = std::chrono::steady_clock::time_point;
    enum TAdvance { adMoved, adServed, adIdle, adHung };

    // ---- the timer threads' side

    void ThreadMade(TMyTimerThread* Thread) override
    {
        std::lock_guard lock(FMutex);
        FThreads[Thread] = TStepState();
    }

    void ThreadFreed(TMyTimerThread* Thread) override
    {
        std::lock_guard lock(FMutex);
        FThreads.erase(Thread);
    }

    void SleepStep(TMyTimerThread* Thread, bool Alertable) override
    {
        std::unique_lock lock(FMutex);
        if (FReleased || !Thread || Thread->Terminated()) {
            lock.unlock();
            std::this_thread::sleep_for(100us);
            return;
        }
        // A thread made before the clock is known from its first step on.
        TStepState& state = FThreads[Thread];
        if (Alertable) {
            // A pause ends only when the user-interface thread says so; it is looked at again shortly.
            state.Pausing = true;
            FChanged.notify_all();
            FChanged.wait_for(lock, 1ms);
            state.Pausing = false;
            return;
        }
        state.Parked = true;
        state.WakeAt = FNow.load() + TMyTimerThread::StepMilliseconds;
        FChanged.notify_all();
        // The end of the thread is looked at now and then: whoever frees it waits for it without serving us.
        while (FNow.load() < state.WakeAt && !FReleased && !Thread->Terminated())
            FChanged.wait_for(lock, 1ms);
        state.Parked = false;
    }

    // ---- the user-interface thread's side

    long long NowMs() const { return FNow.load(); }

    void Release()
    {
        std::lock_guard lock(FMutex);
        FReleased = true;
        FChanged.notify_all();
    }

    // Set while the clock is installed; used on the user-interface thread only.
    TTimerThreadClockDeliveries* Deliveries = nullptr;

    // Serves every posted event, synchronised call and due timer of the user-interface thread; whether
    // anything was.
    bool Drain()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
        bool served = false;
        // A window timer of no interval would keep it busy for ever: the caller looks at its limits now and then.
        for (int round = 0; round < 1000; ++round) {
            const quint64 before = Deliveries->Count;
            if (dispatcher)
                dispatcher->processEvents(QEventLoop::AllEvents);
            const bool synchronized = TThread::CheckSynchronize();
            // Objects given up with deleteLater go as they would in the program's own event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (Deliveries->Count == before && !synchronized)
                return served;
            served = true;
        }
        return served;
    }

    // Moves the clock once, to the next step of a waiting thread but not past UpTo, once every thread waits
    // and nothing is left to serve; adServed when something was served instead (the caller looks again),
    // adIdle when no thread waits for a step and UpTo is open: only an outside event can change anything.
    TAdvance Advance(TDeadline Deadline, long long UpTo = LLONG_MAX)
    {
        std::unique_lock lock(FMutex);
        for (;;) {
            if (AllWaiting())
                break;
            lock.unlock();
            const bool pending = TThread::SynchronizePending();
            if (pending) {
                Drain();
                return adServed;
            }
            if (std::chrono::steady_clock::now() > Deadline)
                return adHung;
            lock.lock();
            FChanged.wait_for(lock, 100us);
        }
        lock.unlock();
        // A thread may have posted something before it came to its step.
        if (Drain())
            return adServed;
        lock.lock();
        long long next = UpTo;
        for (const auto& [thread, state] : FThreads)
            if (state.Parked && !thread->Terminated())
                next = std::min(next, state.WakeAt);
        if (next == LLONG_MAX)
            return adIdle;
        if (next > FNow.load())
            FNow.store(next);
        FChanged.notify_all();
        return adMoved;
    }

    bool HasThreads()
    {
        std::lock_guard lock(FMutex);
        return !FThreads.empty();
    }

    // An event loop is about to wait for more events: time passes, as it would while the program waited.
    void AboutToBlock()
    {
        if (!HasThreads())
            return;
        switch (Advance(std::chrono::steady_clock::now() + std::chrono::milliseconds(HungLimitMs))) {
        case adHung: ADD_FAILURE() << "A timer thread did not come to its next step"; return;
        case adIdle: return;
        case adMoved:
        case adServed:
            // The loop looks at its condition again instead of sleeping through what was served or fell due.
            if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
                dispatcher->wakeUp();
            return;
        }
    }

private:
    struct TStepState
    {
        bool Parked = false;
        bool Pausing = false;
        long long WakeAt = 0;
    };

    // Every thread waits for the clock or for the user-interface thread; under FMutex.
    bool AllWaiting() const
    {
        for (const auto& [thread, state] : FThreads) {
            if (thread->Suspended() || thread->Finished() || thread->InSynchronizedCall())
                continue;
            if (thread->Terminated())
                return false;
            if (state.Parked && state.WakeAt > FNow.load())
                continue;
            if (state.Pausing && thread->Paused())
                continue;
            return false;
        }
        return true;
    }

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::map<TMyTimerThread*, TStepState> FThreads;
    std::atomic<long long> FNow{0};
    bool FReleased = false;
};

TScopedTimerThreadClock::TScopedTimerThreadClock() :
    FState(std::make_shared<TTimerThreadClockState>()), FDeliveries(std::make_unique<TTimerThreadClockDeliveries>())
{
    FState->Deliveries = FDeliveries.get();
    QCoreApplication::instance()->installEventFilter(FDeliveries.get());
    TMyTimerThread::SetStepClock(FState);
    FBlockHook = QObject::connect(QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()),
                                  &QAbstractEventDispatcher::aboutToBlock, FDeliveries.get(),
                                  [state = FState.get()] { state->AboutToBlock(); }, Qt::DirectConnection);
}

TScopedTimerThreadClock::~TScopedTimerThreadClock()
{
    QObject::disconnect(FBlockHook);
    TMyTimerThread::SetStepClock(nullptr);
    // Threads that outlive the clock go on with real steps.
    FState->Release();
    QCoreApplication::instance()->removeEventFilter(FDeliveries.get());
}

long long TScopedTimerThreadClock::NowMs() const
{
    return FState->NowMs();
}

TScopedTimerThreadClock::TTimePoint TScopedTimerThreadClock::Now() const
{
    return TTimePoint(std::chrono::milliseconds(NowMs()));
}

bool TScopedTimerThreadClock::RunUntil(const std::function<bool()>& Condition, long long VirtualLimitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(HungLimitMs);
    const long long limit = NowMs() + VirtualLimitMs;
    for (;;) {
        FState->Drain();
        if (Condition())
            return true;
        if (NowMs() >= limit || std::chrono::steady_clock::now() > deadline)
            return false;
        switch (FState->Advance(deadline)) {
        case TTimerThreadClockState::adHung: ADD_FAILURE() << "A timer thread did not come to its next step"; return false;
        case TTimerThreadClockState::adIdle:
            // Nothing on the clock can move: only an outside event (a window timer, a port) changes anything.
            std::this_thread::sleep_for(100us);
            break;
        case TTimerThreadClockState::adMoved:
        case TTimerThreadClockState::adServed: break;
        }
    }
}

void TScopedTimerThreadClock::Run(long long Ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(HungLimitMs);
    const long long until = NowMs() + Ms;
    for (;;) {
        FState->Drain();
        if (NowMs() >= until)
            return;
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "The clock did not reach " << until << " ms";
            return;
        }
        if (FState->Advance(deadline, until) == TTimerThreadClockState::adHung) {
            ADD_FAILURE() << "A timer thread did not come to its next step";
            return;
        }
    }
}
