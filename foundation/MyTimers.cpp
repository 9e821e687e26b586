#include "foundation/MyTimers.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

TMyTimerCustom::TMyTimerCustom(TComponent* AOwner)
    : TMyComponent(AOwner), OnTimer([this](bool WasAssigned) {
          if (WasAssigned != static_cast<bool>(OnTimer))
              UpdateTimer();
      })
{
}

TMyTimerCustom::~TMyTimerCustom()
{
    Stop();
}

void TMyTimerCustom::BeforeDestruction()
{
    Stop();
    TMyComponent::BeforeDestruction();
}

void TMyTimerCustom::Stop()
{
    if (FDestroying.exchange(true))
        return;
    FEnabled.store(false);
    FreeTimerThread();
    FreeAndNil(FTimer);
    // Cleared only now: without SyncEvent the handler may have been running on the worker until its end.
    OnTimer.SetSilently(nullptr);
    if (FFreedInEvent)
        *FFreedInEvent = true;
}

void TMyTimerCustom::SetEnabled(bool Value)
{
    if (Value == FEnabled.load())
        return;
    FEnabled.store(Value);
    UpdateTimer();
}

void TMyTimerCustom::SetInterval(Cardinal Value)
{
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

void TMyTimerCustom::SetThreaded(bool Value)
{
    if (Value == FThreaded)
        return;
    if (FInTimerEvent.load())
        throw EInvalidOperation(
            QStringLiteral("Cannot change %1 in the timer event").arg(QStringLiteral("TMyTimer.Threaded")));
    FThreaded = Value;
    UpdateTimer();
}

void TMyTimerCustom::SetThreadPriority(TThreadPriority Value)
{
    if (Value == FThreadPriority)
        return;
    FThreadPriority = Value;
    if (FThreaded)
        UpdateTimer();
}

void TMyTimerCustom::Synchronize(std::function<void()> Method)
{
    TThread::Synchronize(nullptr, std::move(Method));
}

void TMyTimerCustom::DoTimer()
{
    if (!FEnabled.load() || FDestroying.load() || HasState(csDestroying) || !OnTimer)
        return;
    // The handler may free this timer (on the user-interface thread); then nothing of it is touched after
    // the handler returns. Nested events (a handler that turns the event loop) restore the outer state.
    const bool onMainThread = TThread::IsMainThread();
    bool freed = false;
    bool* const outerFreed = FFreedInEvent;
    const bool outerInEvent = FInTimerEvent.load();
    if (onMainThread)
        FFreedInEvent = &freed;
    FInTimerEvent.store(true);
    const auto leave = [&] {
        if (freed) {
            if (outerFreed)
                *outerFreed = true;
            return;
        }
        if (onMainThread)
            FFreedInEvent = outerFreed;
        FInTimerEvent.store(outerInEvent);
    };
    // A copy, so that a handler that replaces or clears OnTimer does not destroy the function it runs in.
    const TNotifyEvent handler = OnTimer.Get();
    try {
        handler(this);
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

void TMyTimerCustom::UpdateTimer()
{
    if (FDestroying.load())
        return;
    if (FInterval != 0 && FEnabled.load() && OnTimer) {
        if (FThreaded) {
            FreeAndNil(FTimer);
            if (!FTimerThread)
                FTimerThread = Create<TMyTimerThread>(this, false);
            FTimerThread->SetPaused(true);
            FTimerThread->SetCurrentDuration(0);
            FTimerThread->SetInterval(FInterval);
            FTimerThread->SetPriority(FThreadPriority);
            FTimerThread->SetPaused(false);
        } else {
            FreeTimerThread();
            if (!FTimer)
                FTimer = Create<TTimer>(this);
            FTimer->SetInterval(FInterval);
            FTimer->OnTimer = [this](TObject*) { DoTimer(); };
            FTimer->SetEnabled(true);
        }
    } else if (FInTimerEvent.load()) {
        // Stopped from inside the event: nothing is freed under the running handler.
        if (FTimerThread)
            FTimerThread->SetPaused(true);
        if (FTimer)
            FTimer->SetEnabled(false);
    } else {
        FreeTimerThread();
        FreeAndNil(FTimer);
    }
}

void TMyTimerCustom::FreeTimerThread()
{
    TMyTimerThread* thread = FTimerThread;
    if (!thread)
        return;
    // Given up first: an event the thread has queued meanwhile sees that and does nothing when it is served
    // during the wait below.
    FTimerThread = nullptr;
    thread->Terminate();
    thread->FPaused.store(false);
    if (thread->InSynchronizedCall()) {
        // Freed from inside the thread's own synchronised event: the thread waits for this very call to
        // return, so it cannot be waited for here. It loses its owner and frees itself once it has ended.
        thread->FOwner.store(nullptr);
        thread->FreeWhenFinished();
    } else {
        Free(thread);
    }
}

// ---------------------------------------------------------------------------------------------------------
namespace {

std::mutex& StepClockMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<TMyTimerStepClock>& StepClockHook()
{
    static std::shared_ptr<TMyTimerStepClock> hook;
    return hook;
}

std::shared_ptr<TMyTimerStepClock> StepClock()
{
    std::lock_guard lock(StepClockMutex());
    return StepClockHook();
}

class TStepSleepClock final : public TMyTimerStepClock
{
public:
    explicit TStepSleepClock(TMyTimerThread::TStepSleep Sleep) : FSleep(std::move(Sleep)) {}
    void SleepStep(TMyTimerThread*, bool Alertable) override { FSleep(Alertable); }

private:
    TMyTimerThread::TStepSleep FSleep;
};

} // namespace

TMyTimerThread::TMyTimerThread(TMyTimerCustom* aTimer, bool aEnabled) : TThread(!aEnabled), FOwner(aTimer)
{
    if (const auto clock = StepClock())
        clock->ThreadMade(this);
}

TMyTimerThread::~TMyTimerThread()
{
    // Free has waited for Execute to return (or the thread never ran).
    if (const auto clock = StepClock())
        clock->ThreadFreed(this);
}

void TMyTimerThread::SetPaused(bool Value)
{
    FPaused.store(Value);
    if (!Value && Suspended())
        Resume();
}

void TMyTimerThread::SetStepSleep(TStepSleep Sleep)
{
    SetStepClock(Sleep ? std::make_shared<TStepSleepClock>(std::move(Sleep)) : nullptr);
}

void TMyTimerThread::SetStepClock(std::shared_ptr<TMyTimerStepClock> Clock)
{
    std::lock_guard lock(StepClockMutex());
    StepClockHook() = std::move(Clock);
}

void TMyTimerThread::SleepStep(bool Alertable)
{
    if (const auto clock = StepClock())
        clock->SleepStep(static_cast<TMyTimerThread*>(CurrentThread()), Alertable);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(StepMilliseconds));
}

bool TMyTimerThread::StopCondition() const
{
    return Terminated() || IsApplicationTerminating() || !FOwner.load();
}

void TMyTimerThread::Execute()
{
    while (!Terminated()) {
        // Without an owner, or while the program ends, there is nothing to wait for: sleep rather than spin
        // until told to terminate.
        if (StopCondition()) {
            SleepStep(true);
            continue;
        }
        const TMyTimerEventTimeType eventTime = FOwner.load()->EventTime();
        if (eventTime == tmtePost)
            WaitInterval();
        if (!StopCondition() && FOwner.load()->Enabled())
            CallEvent();
        if (eventTime == tmtePre)
            WaitInterval();
        while (Paused() && !Terminated())
            SleepStep(true);
    }
}

void TMyTimerThread::WaitInterval()
{
    FCurrentDuration.store(0);
    while (!StopCondition() && FCurrentDuration.load() < FInterval.load()) {
        SleepStep(false);
        FCurrentDuration.fetch_add(StepMilliseconds);
    }
}

void TMyTimerThread::CallEvent()
{
    TMyTimerCustom* owner = FOwner.load();
    if (owner->SyncEvent()) {
        Synchronize([this] {
            // A timer that is going away, or has given this thread up, skips the event.
            TMyTimerCustom* timer = FOwner.load();
            if (!timer || timer->FTimerThread != this)
                return;
            try {
                timer->DoTimer();
            } catch (const std::exception&) {
                HandleApplicationException(std::current_exception());
            }
        });
        return;
    }
    try {
        owner->DoTimer();
    } catch (const std::exception&) {
        // The application's handler runs on the user-interface thread, where it may show what happened.
        FException = std::current_exception();
        Synchronize([this] { HandleApplicationException(FException); });
        FException = nullptr;
    }
}
