/*
 * Connects a TUITimer to an engine that does its counting. The engine is made once, in the timer's
 * constructor, by the factory installed at that moment; a changed property leads to UpdateTimer(),
 * which stops the engine and starts it again if the timer may run. When the interval runs out, the
 * engine calls back into Timer() and so into the handler. Manual engines share one TState with
 * their clock: Start() enters a due time there, and Advance() fires entries until none is due by
 * its target.
 */
#include "platform/ui/UITimers.h"

#include "platform/Application.h"

#include <QTimer>
#include <algorithm>
#include <climits>
#include <limits>
#include <map>

namespace {

class TQtTimerEngine : public ITimerEngine
{
public:
    explicit TQtTimerEngine(std::function<void()> Fire)
    {
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, std::move(Fire));
    }
    // QTimer takes a signed int, so a longer interval is cut to INT_MAX milliseconds, about 24.8
    // days; a plain cast of 4294967295 would give -1.
    void Start(Cardinal Interval) override { FTimer.start(static_cast<int>(Interval > INT_MAX ? INT_MAX : Interval)); }
    void Stop() override { FTimer.stop(); }
    bool IsActive() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

TTimerEngineFactory& InstalledFactory()
{
    // Made at first use, so that timers and clocks created during static initialisation find it
    // ready. It starts empty, which means Qt timers.
    static TTimerEngineFactory factory;
    return factory;
}

} // namespace

TTimerEngineFactory SetTimerEngineFactory(TTimerEngineFactory Factory)
{
    TTimerEngineFactory previous = std::move(InstalledFactory());
    InstalledFactory() = std::move(Factory);
    return previous;
}

std::unique_ptr<ITimerEngine> CreateTimerEngine(std::function<void()> Fire)
{
    if (InstalledFactory())
        return InstalledFactory()(std::move(Fire));
    return std::make_unique<TQtTimerEngine>(std::move(Fire));
}

// ---------------------------------------------------------------------------------------------------------
TUITimer::TUITimer(TComponent* AOwner) : TComponent(AOwner), OnTimer([this](bool) { UpdateTimer(); })
{
    // The engine stays with the timer for life, so installing another factory later does not
    // affect it. Exceptions are caught here because they must not pass through Qt's event loop.
    FEngine = CreateTimerEngine([this] {
        // Nothing of this object may be touched after Timer(): the handler may have freed it.
        try {
            Timer();
        } catch (...) {
            HandleApplicationException(std::current_exception());
        }
    });
}

TUITimer::~TUITimer() = default;

void TUITimer::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    UpdateTimer();
}

void TUITimer::SetInterval(Cardinal Value)
{
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

bool TUITimer::IsCounting() const
{
    return FEngine->IsActive();
}

void TUITimer::Timer()
{
    // A copy, so that a handler that replaces or clears OnTimer does not destroy the function it runs in.
    const TNotifyEvent handler = OnTimer.Get();
    if (handler)
        handler(this);
}

void TUITimer::UpdateTimer()
{
    // The stop comes first so that a change also ends a count that may no longer run. With 1000 ms
    // set and 300 gone, a change to 500 fires 500 ms from now, not 200.
    FEngine->Stop();
    if (FInterval != 0 && FEnabled && OnTimer)
        FEngine->Start(FInterval);
}

// ---------------------------------------------------------------------------------------------------------
struct TManualTimerClock::TState
{
    struct TEntry
    {
        bool Active = false;
        Int64 Due = 0;
        Cardinal Interval = 0;
        Int64 Order = 0;
        std::function<void()> Fire;
    };

    // Cleared when the clock goes; engines that outlive it still hold this state and then refuse
    // to start.
    bool Alive = true;
    Int64 Now = 0;
    Int64 NextOrder = 0;
    Int64 NextId = 0;
    std::map<Int64, TEntry> Entries;

    // The active entry due first (by due time, then start order) at or before Limit; -1 when none.
    Int64 NextDueId(Int64 Limit) const
    {
        Int64 best = -1;
        const TEntry* bestEntry = nullptr;
        for (const auto& [id, entry] : Entries) {
            if (!entry.Active || entry.Due > Limit)
                continue;
            // Order breaks ties, so the result does not depend on the map's id order.
            if (!bestEntry || entry.Due < bestEntry->Due
                || (entry.Due == bestEntry->Due && entry.Order < bestEntry->Order)) {
                best = id;
                bestEntry = &entry;
            }
        }
        return best;
    }

    // Fires the entry: it is due again one interval later.
    void Fire(Int64 Id)
    {
        // The entry is brought up to date before the call, because the handler may stop, restart
        // or free its timer. Freeing it erases the entry, hence the copied function and no access
        // to entry afterwards.
        TEntry& entry = Entries.at(Id);
        Now = entry.Due;
        entry.Due += entry.Interval;
        // A repeat counts as a new start: with A every 100 ms started before B every 200 ms, B
        // fires first at 200, since A was renumbered at 100.
        entry.Order = NextOrder++;
        const std::function<void()> fire = entry.Fire;
        fire();
    }
};

namespace {

class TManualTimerEngine : public ITimerEngine
{
public:
    // FId is initialised from FState, so FState must stay declared first. Ids are not reused, and
    // the entry stays inactive until Start().
    TManualTimerEngine(std::shared_ptr<TManualTimerClock::TState> State, std::function<void()> Fire)
        : FState(std::move(State)), FId(FState->NextId++)
    {
        FState->Entries[FId].Fire = std::move(Fire);
    }
    ~TManualTimerEngine() override { FState->Entries.erase(FId); }

    void Start(Cardinal Interval) override
    {
        if (!FState->Alive)
            return;
        auto& entry = FState->Entries.at(FId);
        entry.Active = true;
        entry.Interval = Interval;
        entry.Due = FState->Now + Interval;
        entry.Order = FState->NextOrder++;
    }
    void Stop() override { FState->Entries.at(FId).Active = false; }
    bool IsActive() const override { return FState->Alive && FState->Entries.at(FId).Active; }

private:
    std::shared_ptr<TManualTimerClock::TState> FState;
    Int64 FId;
};

} // namespace

TManualTimerClock::TManualTimerClock() : FState(std::make_shared<TState>())
{
    std::weak_ptr<TState> state = FState;
    FPrevious = SetTimerEngineFactory([state](std::function<void()> Fire) -> std::unique_ptr<ITimerEngine> {
        return std::make_unique<TManualTimerEngine>(state.lock(), std::move(Fire));
    });
}

TManualTimerClock::~TManualTimerClock()
{
    // The state may live on in engines, so the entries are switched off here. With nested clocks
    // the inner one must go first, as each puts back the factory it found.
    FState->Alive = false;
    for (auto& [id, entry] : FState->Entries)
        entry.Active = false;
    SetTimerEngineFactory(std::move(FPrevious));
}

Int64 TManualTimerClock::Now() const
{
    return FState->Now;
}

void TManualTimerClock::Advance(Int64 Milliseconds)
{
    // A negative step counts as 0, which still fires timers due right now.
    const Int64 target = FState->Now + std::max<Int64>(0, Milliseconds);
    for (;;) {
        // Looked up anew each round, since a handler may start, stop or free timers. Advance(1000)
        // with a 300 ms timer fires at 300, 600 and 900 and leaves 1200 due.
        const Int64 id = FState->NextDueId(target);
        if (id < 0)
            break;
        FState->Fire(id);
    }
    FState->Now = target;
}

bool TManualTimerClock::AdvanceToNextTimer()
{
    const Int64 due = NextDue();
    if (due < 0)
        return false;
    Advance(due - FState->Now);
    return true;
}

Int64 TManualTimerClock::NextDue() const
{
    const Int64 id = FState->NextDueId(std::numeric_limits<Int64>::max());
    return id < 0 ? -1 : FState->Entries.at(id).Due;
}

int TManualTimerClock::ActiveTimers() const
{
    int count = 0;
    for (const auto& [id, entry] : FState->Entries)
        if (entry.Active)
            ++count;
    return count;
}
