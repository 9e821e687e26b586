// One time for every timer thread (TMyTimer in thread mode), which passes only when nothing else can happen:
// the user-interface thread has served every event posted to it and every timer thread waits for its next
// step (or is paused, not started, ended, or waits for a synchronised call that is being served). Then the
// clock moves to the next step, 10 ms on. So a timer fires after the work that was due before it, however
// loaded the machine is, and two timers of different lengths end in the order of their lengths.
//
// Time passes while the test waits through RunUntil or Run, and inside any event loop that would block for
// more events (a wait of the code under test for its own timer, a dialog's loop). Install it before the
// first timer thread is made; while it is installed, wait through it rather than through QTest::qWaitFor or
// WaitUntil, which would let time pass at an unknown point of their polling.
#pragma once

#include <QMetaObject>

#include <chrono>
#include <functional>
#include <memory>

class TTimerThreadClockState;
class TTimerThreadClockDeliveries;

class TScopedTimerThreadClock
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    TScopedTimerThreadClock();
    ~TScopedTimerThreadClock();
    TScopedTimerThreadClock(const TScopedTimerThreadClock&) = delete;
    TScopedTimerThreadClock& operator=(const TScopedTimerThreadClock&) = delete;

    // Milliseconds passed since the clock was installed.
    long long NowMs() const;
    // The same as a time point from the epoch of the steady clock (for the mocks' records).
    TTimePoint Now() const;

    // Serves events and lets time pass until Condition holds; false when VirtualLimitMs passed on the clock
    // first, or when the threads or the event loop hung (HungLimitMs of real time).
    bool RunUntil(const std::function<bool()>& Condition, long long VirtualLimitMs = 600000);
    // Lets Ms pass on the clock, serving everything that falls due meanwhile.
    void Run(long long Ms);

private:
    std::shared_ptr<TTimerThreadClockState> FState;
    std::unique_ptr<TTimerThreadClockDeliveries> FDeliveries;
    QMetaObject::Connection FBlockHook;
};
