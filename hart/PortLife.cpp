#include "hart/PortLife.h"

#include <QTimer>

#include <utility>

namespace {

using S = TPortLifeState;
using E = TPortLifeEvent;
using R = TPortLifeReason;

bool InUse(S State)
{
    return State == S::Open || State == S::Confirming;
}

// The port's device went, or a look found it away, while the port was in use: the work holds and the loss is told
// once, until the port is open with its devices again.
TPortLifeStep Loss(S State, const TPortLifeFacts& Facts, TPortLifeMemory Memory, R Reason)
{
    TPortLifeStep step;
    step.Next = S::Lost;
    step.Reason = Reason;
    step.Acts = plaEndWork | plaClose;
    if (State == S::Confirming)
        step.Acts |= plaCancelAsking;
    if (!Memory.LossTold) {
        step.Acts |= plaTellLoss;
        Memory.LossTold = true;
    }
    Memory.Unconfirmed = Memory.Unconfirmed || Facts.HasDevices;
    Memory.OpenForDevices = false;
    Memory.OpenAfterLoss = false;
    step.Memory = Memory;
    return step;
}

// The port is (still) away from a state in which it was not in use: nothing to hold or tell, but whatever comes
// back under its name is asked who it is before work goes on with it.
TPortLifeStep Away(const TPortLifeFacts& Facts, TPortLifeMemory Memory, R Reason)
{
    TPortLifeStep step;
    step.Next = S::Lost;
    step.Reason = Reason;
    Memory.Unconfirmed = Memory.Unconfirmed || Facts.HasDevices;
    Memory.OpenForDevices = false;
    Memory.OpenAfterLoss = false;
    step.Memory = Memory;
    return step;
}

// An open asked for by the user or by work, from a state in which the port is not open.
TPortLifeStep AskedToOpen(S State, const TPortLifeFacts& Facts, TPortLifeMemory Memory, bool ForDevices, R Reason)
{
    TPortLifeStep step;
    step.Memory = Memory;
    // After a loss the port's device must be there: an open of a name that is gone, or that another device or
    // program has now, is no way back to the devices.
    const bool afterLoss = State != S::Closed;
    if (afterLoss && !Facts.Present)
        return Away(Facts, Memory, R::StillGone);
    step.Next = S::Opening;
    step.Acts = plaOpen;
    step.Reason = Reason;
    step.Memory.OpenForDevices = ForDevices;
    step.Memory.OpenAfterLoss = afterLoss;
    return step;
}

// The open succeeded: the devices found before are asked first when that is due and the work needs them.
TPortLifeStep Opened(const TPortLifeFacts& Facts, TPortLifeMemory Memory, bool ForDevices, R Reason)
{
    TPortLifeStep step;
    if (!Facts.HasDevices)
        Memory.Unconfirmed = false;
    if (ForDevices && Memory.Unconfirmed) {
        step.Next = S::Confirming;
        step.Acts = plaAskDevices;
        step.Reason = R::AskingDevices;
    } else {
        step.Next = S::Open;
        step.Reason = Reason;
        if (!Memory.Unconfirmed && Facts.WorkWaits && Facts.NetworkFree)
            step.Acts = plaResumeWork;
        Memory.LossTold = false;
    }
    Memory.OpenForDevices = false;
    Memory.OpenAfterLoss = false;
    step.Memory = Memory;
    return step;
}

} // namespace

TPortLifeStep PortLifeStep(TPortLifeState State, TPortLifeEvent Event, const TPortLifeFacts& Facts,
                           const TPortLifeMemory& Memory)
{
    TPortLifeStep stay;
    stay.Next = State;
    stay.Memory = Memory;
    // The reason of a state that nothing changes stays what it was: the caller keeps its own.
    stay.Reason = R::None;

    switch (Event) {
    case E::UserConnect:
    case E::WorkNeedsPort:
        // An open port's transport closed by whoever holds it (not a loss): it opens again as a closed one does.
        if (State == S::Open && !Facts.PortOpen)
            return AskedToOpen(S::Closed, Facts, Memory, true, R::OpenedByUser);
        if (State == S::Open) {
            if (Memory.Unconfirmed && Facts.HasDevices) {
                TPortLifeStep step = stay;
                step.Next = S::Confirming;
                step.Acts = plaAskDevices;
                step.Reason = R::AskingDevices;
                return step;
            }
            return stay;
        }
        if (State == S::Opening || State == S::Confirming)
            return stay;
        return AskedToOpen(State, Facts, Memory, true, R::OpenedByUser);

    case E::WindowNeedsPort:
    case E::DetectNeedsPort:
        if (State == S::Open && !Facts.PortOpen)
            return AskedToOpen(S::Closed, Facts, Memory, false,
                               Event == E::WindowNeedsPort ? R::OpenedForWindow : R::OpenedByUser);
        if (State == S::Open || State == S::Opening || State == S::Confirming)
            return stay;
        // Nothing is sent to the devices found before while others answer under the port's name: only the user's
        // Connect asks them again (a detection finds whoever is there).
        if (State == S::NotConfirmed && Event == E::WindowNeedsPort)
            return stay;
        return AskedToOpen(State, Facts, Memory, false,
                           Event == E::WindowNeedsPort ? R::OpenedForWindow : R::OpenedByUser);

    case E::DevicesFoundAnew: {
        TPortLifeStep step = stay;
        step.Acts = plaForgetWork;
        step.Memory.Unconfirmed = false;
        step.Memory.LossTold = false;
        return step;
    }

    case E::UserDisconnect: {
        TPortLifeStep step;
        step.Next = S::Closed;
        step.Reason = R::ClosedByUser;
        step.Acts = plaClose | plaForgetWork;
        if (State == S::Confirming)
            step.Acts |= plaCancelAsking;
        step.Memory = Memory;
        step.Memory.OpenForDevices = false;
        step.Memory.OpenAfterLoss = false;
        step.Memory.LossTold = false;
        return step;
    }

    case E::PortGone:
        switch (State) {
        case S::Open:
        case S::Confirming: return Loss(State, Facts, Memory, R::Gone);
        case S::Opening: return stay; // the open under way fails, and says so
        case S::Closed: {
            // Nobody works with the port: nothing to tell or hold; whatever comes back under its name is asked who it
            // is before work goes on with it.
            TPortLifeStep step = stay;
            step.Reason = R::Gone;
            step.Memory.Unconfirmed = Memory.Unconfirmed || Facts.HasDevices;
            return step;
        }
        case S::Lost:
        case S::Back:
        case S::NotConfirmed: return Away(Facts, Memory, R::Gone);
        }
        return stay;

    case E::PortSeen:
        switch (State) {
        case S::Open:
        case S::Confirming:
            // A look that finds the port in use gone is its loss, seen before the transport's.
            if (!Facts.Present)
                return Loss(State, Facts, Memory, R::Gone);
            return stay;
        case S::Opening: return stay;
        case S::Closed: {
            TPortLifeStep step = stay;
            step.Reason = Facts.Present ? R::Back : R::Gone;
            return step;
        }
        case S::Lost:
        case S::Back:
            if (!Facts.Present)
                return Away(Facts, Memory, R::Gone);
            // Back: it opens again by itself only for work that waits for it; an idle network leaves it alone.
            if (Facts.WorkWaits) {
                TPortLifeStep step = AskedToOpen(State, Facts, Memory, true, R::Back);
                return step;
            } else {
                TPortLifeStep step = stay;
                step.Next = S::Back;
                step.Reason = R::Back;
                return step;
            }
        case S::NotConfirmed:
            if (!Facts.Present)
                return Away(Facts, Memory, R::Gone);
            return stay;
        }
        return stay;

    case E::OpenSucceeded:
        if (State != S::Opening)
            return stay;
        return Opened(Facts, Memory, Memory.OpenForDevices, R::OpenedByUser);

    case E::OpenFailed: {
        if (State != S::Opening)
            return stay;
        if (Memory.OpenAfterLoss)
            return Away(Facts, Memory, R::OpenFailed);
        TPortLifeStep step = stay;
        step.Next = S::Closed;
        step.Reason = R::OpenFailed;
        step.Memory.OpenForDevices = false;
        return step;
    }

    case E::DevicesAnswered: {
        if (State != S::Confirming)
            return stay;
        TPortLifeStep step = stay;
        step.Next = S::Open;
        step.Reason = R::DevicesAnswered;
        step.Memory.Unconfirmed = false;
        step.Memory.LossTold = false;
        if (Facts.WorkWaits && Facts.NetworkFree)
            step.Acts = plaResumeWork;
        return step;
    }

    case E::DevicesDidNotAnswer: {
        if (State != S::Confirming)
            return stay;
        // The port went while its devices were asked: that is why they did not answer.
        if (!Facts.Present)
            return Loss(State, Facts, Memory, R::Gone);
        TPortLifeStep step = stay;
        step.Next = S::NotConfirmed;
        step.Reason = R::DevicesDidNotAnswer;
        step.Acts = plaClose | plaTellOthers;
        return step;
    }

    case E::CheckCancelled: {
        if (State != S::Confirming)
            return stay;
        TPortLifeStep step = stay;
        step.Next = S::NotConfirmed;
        step.Reason = R::AskingStopped;
        step.Acts = plaCancelAsking | plaClose;
        return step;
    }

    case E::NetworkFree:
        if (!Facts.WorkWaits || !Facts.NetworkFree)
            return stay;
        if (State == S::Open) {
            TPortLifeStep step = stay;
            if (Memory.Unconfirmed && Facts.HasDevices) {
                step.Next = S::Confirming;
                step.Acts = plaAskDevices;
                step.Reason = R::AskingDevices;
            } else {
                step.Acts = plaResumeWork;
            }
            return step;
        }
        if ((State == S::Lost || State == S::Back) && Facts.Present)
            return AskedToOpen(State, Facts, Memory, true, R::Back);
        return stay;

    case E::PortChanged: {
        TPortLifeStep step;
        step.Memory = Memory;
        step.Memory.Unconfirmed = Facts.HasDevices;
        step.Memory.LossTold = false;
        step.Memory.OpenForDevices = false;
        step.Memory.OpenAfterLoss = false;
        step.Acts = plaClose;
        if (State == S::Confirming)
            step.Acts |= plaCancelAsking;
        // What ran on the old port ends; polling that ran goes on over the new one.
        if (InUse(State))
            step.Acts |= plaEndWork;
        step.Reason = R::PortChanged;
        // The way the user chose is taken at once where the port was in use or work waits for it.
        if ((InUse(State) || Facts.WorkWaits) && Facts.Present) {
            step.Next = S::Opening;
            step.Acts |= plaOpen;
            step.Memory.OpenForDevices = true;
            step.Memory.OpenAfterLoss = Facts.WorkWaits;
        } else if (Facts.WorkWaits) {
            // Work waits for the port chosen, which is not there yet.
            step.Next = S::Lost;
            step.Reason = R::StillGone;
        } else {
            step.Next = S::Closed;
        }
        return step;
    }
    }
    return stay;
}

const char* PortLifeStateName(TPortLifeState State)
{
    switch (State) {
    case S::Closed: return "Closed";
    case S::Opening: return "Opening";
    case S::Open: return "Open";
    case S::Lost: return "Lost";
    case S::Back: return "Back";
    case S::Confirming: return "Confirming";
    case S::NotConfirmed: return "NotConfirmed";
    }
    return "?";
}

const char* PortLifeEventName(TPortLifeEvent Event)
{
    switch (Event) {
    case E::UserConnect: return "UserConnect";
    case E::UserDisconnect: return "UserDisconnect";
    case E::WindowNeedsPort: return "WindowNeedsPort";
    case E::WorkNeedsPort: return "WorkNeedsPort";
    case E::DetectNeedsPort: return "DetectNeedsPort";
    case E::DevicesFoundAnew: return "DevicesFoundAnew";
    case E::PortGone: return "PortGone";
    case E::PortSeen: return "PortSeen";
    case E::OpenSucceeded: return "OpenSucceeded";
    case E::OpenFailed: return "OpenFailed";
    case E::DevicesAnswered: return "DevicesAnswered";
    case E::DevicesDidNotAnswer: return "DevicesDidNotAnswer";
    case E::CheckCancelled: return "CheckCancelled";
    case E::NetworkFree: return "NetworkFree";
    case E::PortChanged: return "PortChanged";
    }
    return "?";
}

const char* PortLifeReasonName(TPortLifeReason Reason)
{
    switch (Reason) {
    case R::None: return "None";
    case R::OpenedByUser: return "OpenedByUser";
    case R::OpenedForWindow: return "OpenedForWindow";
    case R::OpenFailed: return "OpenFailed";
    case R::ClosedByUser: return "ClosedByUser";
    case R::Gone: return "Gone";
    case R::StillGone: return "StillGone";
    case R::HeldByOther: return "HeldByOther";
    case R::OtherDevice: return "OtherDevice";
    case R::Back: return "Back";
    case R::AskingDevices: return "AskingDevices";
    case R::DevicesAnswered: return "DevicesAnswered";
    case R::DevicesDidNotAnswer: return "DevicesDidNotAnswer";
    case R::AskingStopped: return "AskingStopped";
    case R::PortChanged: return "PortChanged";
    }
    return "?";
}

// ---------------------------------------------------------------------------------------------------------

namespace {

class TEventLoopPortLifeTimer : public IPortLifeTimer
{
public:
    TEventLoopPortLifeTimer()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnTick)
                OnTick();
        });
    }
    void Start(int IntervalMs) override { FTimer.start(IntervalMs); }
    void Stop() override { FTimer.stop(); }
    bool Running() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

std::function<std::unique_ptr<IPortLifeTimer>()>& TimerFactory()
{
    static std::function<std::unique_ptr<IPortLifeTimer>()> factory;
    return factory;
}

} // namespace

TPortLifeTimerFactory SetPortLifeTimerFactory(TPortLifeTimerFactory Factory)
{
    return std::exchange(TimerFactory(), std::move(Factory));
}

std::unique_ptr<IPortLifeTimer> CreatePortLifeTimer()
{
    if (TimerFactory())
        if (std::unique_ptr<IPortLifeTimer> timer = TimerFactory()())
            return timer;
    return std::make_unique<TEventLoopPortLifeTimer>();
}

TPortLife::TPortLife(THooks Hooks, std::unique_ptr<IPortLifeTimer> Timer)
    : FHooks(std::move(Hooks))
    , FTimer(Timer ? std::move(Timer) : CreatePortLifeTimer())
{
    FTimer->OnTick = [this] {
        // The work that waited may have ended meanwhile (a recording at its end time): nothing is looked for then.
        if (!WorkWaits()) {
            FTimer->Stop();
            return;
        }
        // The watch looks for the lost port; on an open port with work held, it looks whether the network is free.
        Handle(FState == TPortLifeState::Open ? TPortLifeEvent::NetworkFree : TPortLifeEvent::PortSeen);
    };
}

TPortLife::~TPortLife()
{
    *FAlive = false;
    FTimer->OnTick = nullptr;
    FTimer->Stop();
}

bool TPortLife::OutOfReach() const
{
    return FState == TPortLifeState::Lost || FState == TPortLifeState::Back || FState == TPortLifeState::NotConfirmed;
}

bool TPortLife::WorkWaits() const
{
    return FPollingWaits || (FHooks.RecordingHeld && FHooks.RecordingHeld());
}

void TPortLife::ForgetPolling()
{
    FPollingWaits = false;
    UpdateWatch();
}

TPortLifeFacts TPortLife::Facts() const
{
    TPortLifeFacts facts;
    facts.Present = FHooks.PortPresent ? FHooks.PortPresent() : facts.Present;
    facts.HasDevices = FHooks.HasDevices ? FHooks.HasDevices() : facts.HasDevices;
    facts.WorkWaits = WorkWaits();
    facts.NetworkFree = FHooks.NetworkFree ? FHooks.NetworkFree() : facts.NetworkFree;
    facts.PortOpen = FHooks.PortOpen ? FHooks.PortOpen() : facts.PortOpen;
    return facts;
}

void TPortLife::Handle(TPortLifeEvent Event)
{
    FPending.push_back(Event);
    if (FHandling)
        return;
    const std::weak_ptr<bool> alive = FAlive;
    FHandling = true;
    while (!FPending.empty()) {
        const TPortLifeEvent next = FPending.front();
        FPending.pop_front();
        Run(next);
        if (alive.expired())
            return;
    }
    FHandling = false;
    UpdateWatch();
}

void TPortLife::Run(TPortLifeEvent Event)
{
    const std::weak_ptr<bool> alive = FAlive;
    const TPortLifeStep step = PortLifeStep(FState, Event, Facts(), FMemory);
    TPortLifeChange change;
    change.From = FState;
    change.To = step.Next;
    change.Event = Event;
    change.Acts = step.Acts;
    FState = step.Next;
    if (step.Reason != TPortLifeReason::None)
        FReason = step.Reason;
    // A port still away says why: gone, held by another program, or another device under its name.
    if ((FReason == TPortLifeReason::Gone || FReason == TPortLifeReason::StillGone) && FHooks.AbsentReason
        && (FState == TPortLifeState::Lost || FState == TPortLifeState::Closed)) {
        const TPortLifeReason why = FHooks.AbsentReason();
        if (why == TPortLifeReason::HeldByOther || why == TPortLifeReason::OtherDevice)
            FReason = why;
    }
    FMemory = step.Memory;
    change.Reason = FReason;
    const auto call = [&](const std::function<void()>& Hook) {
        if (Hook)
            Hook();
        return !alive.expired();
    };

    // What ends goes first, before the windows hear of the change.
    if ((step.Acts & plaCancelAsking) && !call(FHooks.CancelAsking))
        return;
    if (step.Acts & plaEndWork) {
        if (FHooks.PollingRuns && FHooks.PollingRuns())
            FPollingWaits = true;
        if (!call(FHooks.EndWork))
            return;
    }
    if ((step.Acts & plaClose) && !call(FHooks.Close))
        return;
    if (step.Acts & plaForgetWork)
        FPollingWaits = false;

    const bool changed = change.From != change.To
                         || (step.Acts & (plaTellLoss | plaTellOthers | plaResumeWork | plaForgetWork)) != 0
                         || step.Reason != TPortLifeReason::None;
    // Each change in the network's log, with the event that made it and why.
    if (change.From != change.To && FHooks.Log) {
        FHooks.Log(QStringLiteral("Port: %1 -> %2 (%3, %4)")
                       .arg(QLatin1String(PortLifeStateName(change.From)), QLatin1String(PortLifeStateName(change.To)),
                            QLatin1String(PortLifeEventName(Event)), QLatin1String(PortLifeReasonName(FReason))));
        if (alive.expired())
            return;
    }
    if (changed && OnChanged) {
        OnChanged(change);
        if (alive.expired())
            return;
    }

    // Then what goes on.
    if (step.Acts & plaOpen) {
        const bool open = FHooks.Open && FHooks.Open();
        if (alive.expired())
            return;
        FPending.push_front(open ? TPortLifeEvent::OpenSucceeded : TPortLifeEvent::OpenFailed);
    }
    if ((step.Acts & plaAskDevices) && !call(FHooks.AskDevices))
        return;
    if (step.Acts & plaResumeWork) {
        if (std::exchange(FPollingWaits, false) && !call(FHooks.StartPolling))
            return;
        if (FHooks.RecordingHeld && FHooks.RecordingHeld() && !call(FHooks.ResumeRecording))
            return;
    }
}

void TPortLife::UpdateWatch()
{
    const bool lookForPort = FState == TPortLifeState::Lost || FState == TPortLifeState::Back;
    const bool lookForFreeNetwork = FState == TPortLifeState::Open;
    const bool watch = WorkWaits() && (lookForPort || lookForFreeNetwork);
    if (watch && !FTimer->Running())
        FTimer->Start(WatchIntervalMs);
    else if (!watch && FTimer->Running())
        FTimer->Stop();
}
