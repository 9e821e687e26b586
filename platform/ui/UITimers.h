// The timer of the windows and controls (blinking, auto-repeat, count-downs), with a clock that tests can
// replace.
//
// TUITimer behaves as the window timer TTimer (platform/Timers.h): it calls OnTimer on the user-interface
// thread every Interval milliseconds while it is enabled, has an interval and has a handler, and every
// change of Enabled, Interval or OnTimer starts the count anew. What counts the milliseconds is a timer
// engine made by the installed factory when the timer is created: a QTimer in the program, the manual clock
// in tests (TManualTimerClock), which fires timers only when the test moves it on.
#pragma once

#include "platform/Timers.h"

#include <functional>
#include <memory>

// Counts one timer's interval and calls the fire function given at its creation each time it runs out.
class ITimerEngine
{
public:
    virtual ~ITimerEngine() = default;
    // (Re)starts the count from now; Interval > 0.
    virtual void Start(Cardinal Interval) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

using TTimerEngineFactory = std::function<std::unique_ptr<ITimerEngine>(std::function<void()> Fire)>;

// Installs the factory for timers created from now on and returns the previous one; an empty factory
// stands for Qt timers.
TTimerEngineFactory SetTimerEngineFactory(TTimerEngineFactory Factory);
std::unique_ptr<ITimerEngine> CreateTimerEngine(std::function<void()> Fire);

class TUITimer : public TComponent
{
public:
    explicit TUITimer(TComponent* AOwner);
    ~TUITimer() override;

    // Default true.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds, default 1000; 0 stops the timer.
    Cardinal Interval() const { return FInterval; }
    void SetInterval(Cardinal Value);

    // Every assignment restarts the count.
    TNotifyEventProperty OnTimer;

    // The engine is counting (enabled, with an interval and a handler).
    bool IsCounting() const;

protected:
    // Calls OnTimer; an exception goes to HandleApplicationException. The handler may free the timer.
    virtual void Timer();

private:
    void UpdateTimer();

    std::unique_ptr<ITimerEngine> FEngine;
    bool FEnabled = true;
    Cardinal FInterval = 1000;
};

// A clock that stands still until the test moves it. While it lives it is the timer engine factory, so
// every TUITimer created meanwhile counts on it (timers created before keep their Qt timers). Timers fire in
// the order of their due times, those due at the same moment in the order they were started; a periodic
// timer is due again one interval after its last due time. The clock may go before its timers: they stop.
class TManualTimerClock
{
public:
    TManualTimerClock();
    ~TManualTimerClock();
    TManualTimerClock(const TManualTimerClock&) = delete;
    TManualTimerClock& operator=(const TManualTimerClock&) = delete;

    // Milliseconds since the clock was made.
    Int64 Now() const;
    // Moves the clock on by Milliseconds, firing every timer that falls due on the way at its due time.
    void Advance(Int64 Milliseconds);
    // Moves the clock to the next due time and fires the timers due then; false when no timer counts.
    bool AdvanceToNextTimer();
    // The next due time, -1 when no timer counts.
    Int64 NextDue() const;
    // Timers counting now.
    int ActiveTimers() const;

    struct TState;

private:
    std::shared_ptr<TState> FState;
    TTimerEngineFactory FPrevious;
};
