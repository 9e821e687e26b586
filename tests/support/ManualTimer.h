// A transport or network engine timer that runs only when the test fires it, and the factory that hands such
// timers to the engines made while it is installed.
#pragma once

#include "transport/ComEngine.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class TManualTimer : public TComEngineTimer
{
public:
    void Start(Cardinal Interval) override;
    void Stop() override { FRunning = false; }
    bool Running() const override { return FRunning; }

    // The interval of the last start, in milliseconds.
    Cardinal Interval() const { return FInterval; }
    int Starts() const { return FStarts; }
    // The interval has passed once. A timer that is not running is not fired and the outcome says so: callers
    // assert it (ASSERT_TRUE(Timer.Fire())), so that the test stops there.
    [[nodiscard]] testing::AssertionResult Fire();
    // A tick that was on its way when the timer stopped: the handler runs, running or not.
    void FireStale();

private:
    bool FRunning = false;
    Cardinal FInterval = 0;
    int FStarts = 0;
};

// Makes manual timers and keeps them by name (the last one of each name); they live as long as their engine.
class TManualTimers
{
public:
    std::unique_ptr<TComEngineTimer> Make(const QString& Name);
    // The timer of that name; the test fails when none was made.
    TManualTimer& operator[](const QString& Name) const;
    bool Has(const QString& Name) const { return FTimers.count(Name) != 0; }

private:
    std::map<QString, TManualTimer*> FTimers;
};
