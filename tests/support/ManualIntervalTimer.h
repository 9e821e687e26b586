// An interval timer of the device-change watchers that ticks only when the test says so. Its state is shared
// with the test and outlives the timer, so a test can still see whether the owner stopped it before freeing it.
#pragma once

#include "platform/DeviceChangeNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TManualIntervalTimer : public IIntervalTimer
{
public:
    struct TState
    {
        int IntervalMs = 0;
        bool Running = false;
        std::function<void()> OnTick;

        // Ticks given while an earlier tick's handler had not returned yet (a box it opened is still up).
        int SkippedTicks = 0;

        // One interval has passed. A timer that is not running does not tick and the outcome says so: callers
        // assert it (ASSERT_TRUE(State->Tick())), so that the test stops there. As the event loop does with a
        // timer, a tick is not given while the handler of the one before is still running (a box opened from it
        // waits for the user): it is skipped.
        [[nodiscard]] testing::AssertionResult Tick()
        {
            if (!Running || !OnTick)
                return testing::AssertionFailure() << "ticked an interval timer that is not running";
            if (FTicking) {
                ++SkippedTicks;
                return testing::AssertionSuccess();
            }
            // Copied first: the handler may stop or free the timer.
            const std::function<void()> tick = OnTick;
            FTicking = true;
            struct TEnd
            {
                bool& Flag;
                ~TEnd() { Flag = false; }
            } end{FTicking};
            tick();
            return testing::AssertionSuccess();
        }

    private:
        bool FTicking = false;
    };

    explicit TManualIntervalTimer(std::shared_ptr<TState> State = std::make_shared<TState>()) :
        FState(std::move(State))
    {
    }

    void Start(int IntervalMs, std::function<void()> OnTick) override
    {
        FState->IntervalMs = IntervalMs;
        FState->Running = true;
        FState->OnTick = std::move(OnTick);
    }
    void Stop() override
    {
        FState->Running = false;
        FState->OnTick = nullptr;
    }

    const std::shared_ptr<TState>& State() const { return FState; }

private:
    std::shared_ptr<TState> FState;
};
