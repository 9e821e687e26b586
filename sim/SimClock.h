// The time a simulated plant runs on. The devices read it on the carrier's thread; a test moves a manual
// clock by hand, so it never waits for a measured value to change.
#pragma once

#include <QtGlobal>
#include <atomic>
#include <chrono>

class TSimClock
{
public:
    virtual ~TSimClock() = default;
    // Milliseconds since the clock started.
    virtual qint64 NowMs() const = 0;
};

// Real time, counted from the clock's construction.
class TSimSteadyClock : public TSimClock
{
public:
    qint64 NowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - FStart).count();
    }

private:
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
};

// Time that moves only when told; it may be moved on one thread and read on another.
class TSimManualClock : public TSimClock
{
public:
    qint64 NowMs() const override { return FNow.load(); }
    void Set(qint64 Ms) { FNow.store(Ms); }
    void Advance(qint64 Ms) { FNow.fetch_add(Ms); }

private:
    std::atomic<qint64> FNow{0};
};
