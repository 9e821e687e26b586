// The program's timer component. It calls OnTimer every Interval milliseconds, either from a window timer
// (user-interface thread) or from a worker thread of its own that waits in steps of 10 ms and, by default,
// carries the event over to the user-interface thread.
//
// Life cycle: idle (no thread, no window timer) until Interval, Enabled and OnTimer are all set; then running
// in thread or window-timer mode; a change that stops the timer from inside its own event only pauses it
// (nothing is freed under the running handler); any other stop frees the thread or window timer.
//
// The properties are set, and the timer is freed, on the user-interface thread.
#pragma once

#include "foundation/MyCollection.h"
#include "platform/Thread.h"
#include "platform/Timers.h"

#include <memory>

// tmtePre: the thread calls the event, then waits the interval; tmtePost: it waits, then calls the event.
enum TMyTimerEventTimeType { tmtePre, tmtePost };

class TMyTimerThread;

// How the timer threads pass their 10 ms steps. The program's own sleeps each step for real; a test installs
// one that runs every timer thread on a time it drives. It hears of each thread as it is made (on the thread
// that makes it, before it starts) and as it is freed (after its Execute has returned, or when it never
// ran), so it can tell when every thread waits for its next step.
class TMyTimerStepClock
{
public:
    virtual ~TMyTimerStepClock() = default;
    virtual void ThreadMade(TMyTimerThread* Thread) {}
    virtual void ThreadFreed(TMyTimerThread* Thread) {}
    // Sleeps one step of Thread, on Thread. Alertable is false for the steps of the interval wait and true
    // for the steps of a pause (or of a thread that has lost its owner).
    virtual void SleepStep(TMyTimerThread* Thread, bool Alertable) = 0;
};

class TMyTimerCustom : public TMyComponent
{
public:
    explicit TMyTimerCustom(TComponent* AOwner);
    ~TMyTimerCustom() override;

    // Stops the timer: ends its thread (its end is awaited, while queued events are served as no-ops) and
    // frees its window timer. Freeing the timer from inside its own event is allowed in both modes.
    void BeforeDestruction() override;

    // Default true.
    bool Enabled() const { return FEnabled.load(); }
    void SetEnabled(bool Value);
    // Milliseconds, default 1000; 0 stops the timer.
    Cardinal Interval() const { return FInterval; }
    void SetInterval(Cardinal Value);
    // Default true: in thread mode the event runs on the user-interface thread and the thread waits for it.
    // Without it the handler runs on the worker thread and must protect what it touches; the handler must
    // then not be replaced while the timer runs.
    bool SyncEvent() const { return FSyncEvent.load(); }
    void SetSyncEvent(bool Value) { FSyncEvent.store(Value); }
    // Default true: thread mode instead of a window timer. Cannot change inside the timer's own event.
    bool Threaded() const { return FThreaded; }
    void SetThreaded(bool Value);
    // Default tmtePost; the thread takes a change at its next cycle.
    TMyTimerEventTimeType EventTime() const { return FEventTime.load(); }
    void SetEventTime(TMyTimerEventTimeType Value) { FEventTime.store(Value); }
    // Default tpNormal.
    TThreadPriority ThreadPriority() const { return FThreadPriority; }
    void SetThreadPriority(TThreadPriority Value);

    // Assigning the first handler starts the timer (it is enabled by default); clearing it stops it.
    TNotifyEventProperty OnTimer;

    // Runs Method on the user-interface thread and waits for it: directly when called there, carried over
    // from any other thread (a handler running on the worker thread uses it to reach windows).
    void Synchronize(std::function<void()> Method);

    // The OnTimer handler is running.
    bool InTimerEvent() const { return FInTimerEvent.load(); }
    // The worker thread, or null; the window timer, or null. At most one of them exists.
    TMyTimerThread* TimerThread() const { return FTimerThread; }
    TTimer* WindowTimer() const { return FTimer; }

protected:
    // Calls OnTimer when the timer is enabled and not going away.
    virtual void DoTimer();

private:
    friend class TMyTimerThread;

    void UpdateTimer();
    void FreeTimerThread();
    void Stop();

    std::atomic<bool> FEnabled{true};
    Cardinal FInterval = 1000;
    std::atomic<bool> FSyncEvent{true};
    bool FThreaded = true;
    TMyTimerThread* FTimerThread = nullptr;
    TTimer* FTimer = nullptr;
    std::atomic<TMyTimerEventTimeType> FEventTime{tmtePost};
    TThreadPriority FThreadPriority = tpNormal;
    std::atomic<bool> FInTimerEvent{false};
    std::atomic<bool> FDestroying{false};
    // Set while DoTimer runs on the user-interface thread; destruction marks it so DoTimer leaves at once.
    bool* FFreedInEvent = nullptr;
};

class TMyTimer : public TMyTimerCustom
{
public:
    explicit TMyTimer(TComponent* AOwner) : TMyTimerCustom(AOwner) {}
};

// The worker thread of a TMyTimer in thread mode. Not freed automatically when it ends.
class TMyTimerThread : public TThread
{
public:
    // Created suspended unless aEnabled; interval 1000 until set.
    TMyTimerThread(TMyTimerCustom* aTimer, bool aEnabled);
    ~TMyTimerThread() override;

    TMyTimerCustom* Owner() const { return FOwner.load(); }

    // A paused thread sleeps in 10 ms steps after its event until un-paused; un-pausing a thread that was
    // never started starts it.
    bool Paused() const { return FPaused.load(); }
    void SetPaused(bool Value);

    Cardinal Interval() const { return FInterval.load(); }
    void SetInterval(Cardinal Value) { FInterval.store(Value); }
    // Milliseconds waited so far in this cycle; setting 0 starts the wait of the cycle anew.
    Cardinal CurrentDuration() const { return FCurrentDuration.load(); }
    void SetCurrentDuration(Cardinal Value) { FCurrentDuration.store(Value); }

    // The length of one wait step.
    static constexpr Cardinal StepMilliseconds = 10;
    // How the thread sleeps one step: Alertable is false for the steps of the interval wait and true for the
    // steps of a pause. Replaceable so that tests can count steps or run faster than real time; an empty
    // function restores the real 10 ms sleep. Install it while no timer thread runs.
    using TStepSleep = std::function<void(bool Alertable)>;
    static void SetStepSleep(TStepSleep Sleep);
    // The same with a clock that also hears of the threads; null restores the real sleep. Install it while
    // no timer thread exists: it hears only of those made after it.
    static void SetStepClock(std::shared_ptr<TMyTimerStepClock> Clock);

protected:
    void Execute() override;

private:
    friend class TMyTimerCustom;

    bool StopCondition() const;
    void WaitInterval();
    void CallEvent();
    static void SleepStep(bool Alertable);

    std::atomic<TMyTimerCustom*> FOwner;
    std::atomic<Cardinal> FInterval{1000};
    std::exception_ptr FException;
    std::atomic<bool> FPaused{false};
    std::atomic<Cardinal> FCurrentDuration{0};
};
