// The watch timers of the port lives a test makes, ticked by hand: a network looks for its lost port when the test
// says, never on the clock.
#pragma once

#include "hart/PortLife.h"

#include <memory>
#include <set>

class TManualPortLifeTimers
{
public:
    TManualPortLifeTimers()
        : FState(std::make_shared<TState>())
        , FPrevious(SetPortLifeTimerFactory([state = FState] { return std::make_unique<TTimer>(state); }))
    {
    }
    ~TManualPortLifeTimers() { SetPortLifeTimerFactory(std::move(FPrevious)); }
    TManualPortLifeTimers(const TManualPortLifeTimers&) = delete;
    TManualPortLifeTimers& operator=(const TManualPortLifeTimers&) = delete;

    // Every running watch ticks once, as its interval passing would make it; the number that ticked.
    int Tick()
    {
        int ticked = 0;
        // A tick may free a network, and its timer with it: each is ticked only while it is still there.
        const std::set<TTimer*> timers = FState->Timers;
        for (TTimer* timer : timers)
            if (FState->Timers.count(timer) && timer->Running() && timer->OnTick) {
                ++ticked;
                const std::function<void()> tick = timer->OnTick;
                tick();
            }
        return ticked;
    }
    // The watches running now.
    int Running() const
    {
        int running = 0;
        for (const TTimer* timer : FState->Timers)
            running += timer->Running() ? 1 : 0;
        return running;
    }

private:
    class TTimer;
    struct TState
    {
        std::set<TTimer*> Timers;
    };
    class TTimer : public IPortLifeTimer
    {
    public:
        explicit TTimer(std::shared_ptr<TState> State) : FState(std::move(State)) { FState->Timers.insert(this); }
        ~TTimer() override { FState->Timers.erase(this); }
        void Start(int) override { FRunning = true; }
        void Stop() override { FRunning = false; }
        bool Running() const override { return FRunning; }

    private:
        std::shared_ptr<TState> FState;
        bool FRunning = false;
    };

    std::shared_ptr<TState> FState;
    TPortLifeTimerFactory FPrevious;
};
