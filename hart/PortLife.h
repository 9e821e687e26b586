// The life of a network's port, in one place: whether it is closed, opening, open, lost, back, being checked for
// the devices found before, or has other devices behind its name; which event moved it there and why; and what the
// work the user started (polling, a held recording, the device windows) does at each step: it holds while the port
// or its devices are away and goes on once both are back.
//
// The rules are a table (PortLifeStep) of state and event, read against a few facts of the moment (is the port's
// device there, does work wait, were devices found); the object (TPortLife) keeps the state and runs the table's
// acts through hooks its owner gives: opening and closing the port, asking the devices, ending, holding and resuming
// the work. The windows only show it: they hear every change, with its reason, through OnChanged.
//
// Everything runs on the user-interface thread. A hook may turn the event loop (an open that waits for a link): an
// event raised meanwhile waits for the step under way to end and is then taken in its turn.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <memory>

class TComponent;

enum class TPortLifeState {
    Closed,       // not open, and nothing the user started waits for it (never opened, or closed by the user)
    Opening,      // an open is under way
    Open,         // open; the devices found before answered as themselves since it opened (or none were found)
    Lost,         // gone under the network; the work that ran on it waits for it
    Back,         // its device is there again after a loss, not opened: nothing waited for it
    Confirming,   // open again after a loss or a change of port; the devices found before are asked who they are
    NotConfirmed, // open again, but the devices found before did not answer as themselves (or the user stopped the
                  // asking): the port is let go, the work stays held, and only the user goes on from here
};

enum class TPortLifeEvent {
    UserConnect,         // "Connect": open the port and ask the devices found before, if a loss left them unasked
    UserDisconnect,      // "Disconnect", accepted: the port closes and nothing waits for it any more
    WindowNeedsPort,     // a device window's read or send: the port opens; the window asks its own device only
    WorkNeedsPort,       // the user starts polling or a recording: the port opens, the devices asked first where due
    DetectNeedsPort,     // a detection: the port opens; the devices are found anew
    DevicesFoundAnew,    // a detection started on the open port: none of the devices found before need answer
    PortGone,            // the transport or the port list found the port's device gone
    PortSeen,            // the port list saw a port arrive or leave, or the watch looked again: is ours there?
    OpenSucceeded,       // the open the table asked for succeeded
    OpenFailed,          // it failed
    DevicesAnswered,     // the asking ended: every device found before answered as itself
    DevicesDidNotAnswer, // it ended with devices that did not
    CheckCancelled,      // the user stopped the asking
    NetworkFree,         // the network has nothing running and no device window holds it: held work may go on
    PortChanged,         // "Node Settings" gave the network another port or another way to it
};

// What a step does, in this order.
enum TPortLifeAct : unsigned {
    plaNone = 0,
    plaCancelAsking = 1u << 0, // stop asking the devices
    plaEndWork = 1u << 1,      // what runs on the port ends; polling that ran waits for the port; a recording holds
    plaClose = 1u << 2,        // the port closes
    plaForgetWork = 1u << 3,   // nothing waits for the port any more (polling's wait is given up)
    plaOpen = 1u << 4,         // the port opens (its outcome comes back as OpenSucceeded or OpenFailed)
    plaAskDevices = 1u << 5,   // the devices found before are asked who they are (the outcome comes as an event)
    plaResumeWork = 1u << 6,   // polling that waited starts again, a held recording reads again
    plaTellLoss = 1u << 7,     // the user is told once that the port is lost
    plaTellOthers = 1u << 8,   // the user is told that the devices found before do not answer on the port
};

// Why the port is where it is: the windows say it in their words.
enum class TPortLifeReason {
    None,
    OpenedByUser,       // the user or a detection opened it
    OpenedForWindow,    // a device window's read or send opened it
    OpenFailed,         // an open failed (the port is there, it did not open)
    ClosedByUser,
    Gone,               // its device went
    StillGone,          // asked for while its device is still away
    HeldByOther,        // its device is there, but another program holds it
    OtherDevice,        // another USB device took the port's name
    Back,               // its device is there again
    AskingDevices,
    DevicesAnswered,
    DevicesDidNotAnswer,
    AskingStopped,      // the user stopped the asking
    PortChanged,
};

// The facts of the moment a step reads.
struct TPortLifeFacts
{
    // The port's device is there, is the device the network had (its USB identity), and no other program holds it.
    bool Present = false;
    // Devices were found on the network.
    bool HasDevices = false;
    // Work the user started waits for the port: polling that ran when it was lost, or a held recording.
    bool WorkWaits = false;
    // Nothing runs on the network and no device window holds it.
    bool NetworkFree = true;
    // The transport's port is open now (it can be closed under an open port's life by whoever holds the transport).
    bool PortOpen = true;
};

// What the table keeps besides the state.
struct TPortLifeMemory
{
    // Since the port was lost or changed, the devices found before have not answered as themselves.
    bool Unconfirmed = false;
    // The loss of the port has been told and the port has not been open with its devices since.
    bool LossTold = false;
    // The open under way is for work that needs the devices found before (Connect, polling, work waiting).
    bool OpenForDevices = false;
    // The open under way follows a loss: a failure leaves the port lost, not closed.
    bool OpenAfterLoss = false;
};

struct TPortLifeStep
{
    TPortLifeState Next = TPortLifeState::Closed;
    unsigned Acts = plaNone;
    TPortLifeReason Reason = TPortLifeReason::None;
    TPortLifeMemory Memory;
};

// The table: where the port goes from State at Event, what is done on the way and why. Pure: the same question
// always gets the same answer.
TPortLifeStep PortLifeStep(TPortLifeState State, TPortLifeEvent Event, const TPortLifeFacts& Facts,
                           const TPortLifeMemory& Memory);

// The names of states, events and reasons, for logs and test output.
const char* PortLifeStateName(TPortLifeState State);
const char* PortLifeEventName(TPortLifeEvent Event);
const char* PortLifeReasonName(TPortLifeReason Reason);

// A change of the port's life, as the windows hear it.
struct TPortLifeChange
{
    TPortLifeState From = TPortLifeState::Closed;
    TPortLifeState To = TPortLifeState::Closed;
    TPortLifeEvent Event = TPortLifeEvent::PortSeen;
    TPortLifeReason Reason = TPortLifeReason::None;
    unsigned Acts = plaNone;
};

// The interval timer of the watch; the program's runs on the event loop, tests tick theirs by hand.
class IPortLifeTimer
{
public:
    virtual ~IPortLifeTimer() = default;
    virtual void Start(int IntervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
    std::function<void()> OnTick;
};
// A timer from the installed factory, else one on the event loop.
std::unique_ptr<IPortLifeTimer> CreatePortLifeTimer();
// Makes the watch timers of port lives created while it is installed (tests tick them by hand); returns the factory
// it replaces. An empty factory restores the event loop's timers.
using TPortLifeTimerFactory = std::function<std::unique_ptr<IPortLifeTimer>()>;
TPortLifeTimerFactory SetPortLifeTimerFactory(TPortLifeTimerFactory Factory);

class TPortLife
{
public:
    // How often the watch looks for a lost port that work waits for. The port list's hot-plug notices come sooner;
    // the watch also finds a port whose name came back on another device file without a notice (a link pointed
    // elsewhere).
    static constexpr int WatchIntervalMs = 2000;

    // The owner's hands. Each may be empty: an empty fact hook answers the default of TPortLifeFacts, an empty act
    // does nothing (an empty Open fails).
    struct THooks
    {
        // Facts.
        std::function<bool()> PortPresent;
        // Why the port's device does not count as present: Gone, HeldByOther or OtherDevice.
        std::function<TPortLifeReason()> AbsentReason;
        std::function<bool()> HasDevices;
        std::function<bool()> PollingRuns;
        std::function<bool()> RecordingHeld;
        std::function<bool()> NetworkFree;
        std::function<bool()> PortOpen;
        // Acts.
        std::function<bool()> Open;  // true when the port is open
        std::function<void()> Close;
        std::function<void()> EndWork; // end what runs on the port; a recording holds
        std::function<void()> AskDevices;
        std::function<void()> CancelAsking;
        std::function<void()> StartPolling;  // polling that waited starts again
        std::function<void()> ResumeRecording;
        // A row of the network's log for each change of state.
        std::function<void(const QString& Text)> Log;
    };

    explicit TPortLife(THooks Hooks, std::unique_ptr<IPortLifeTimer> Timer = CreatePortLifeTimer());
    ~TPortLife();
    TPortLife(const TPortLife&) = delete;
    TPortLife& operator=(const TPortLife&) = delete;

    // The hooks, for an owner that adds or replaces some after construction (only while no step runs).
    THooks& Hooks() { return FHooks; }

    // Takes the event in, with every step it leads to. Raised while a step runs, it is taken in after that step.
    void Handle(TPortLifeEvent Event);

    TPortLifeState State() const { return FState; }
    TPortLifeReason Reason() const { return FReason; }
    const TPortLifeMemory& Memory() const { return FMemory; }
    // Polling ran when the port was lost (or the user started it while the devices were to be asked) and the user
    // has not stopped it since: it starts again once the port is open with its devices.
    bool PollingWaits() const { return FPollingWaits; }
    // The user stops polling that waits for the port.
    void ForgetPolling();
    // The user's polling start waits for the devices to be asked: polling goes on once they answered.
    void SetPollingWaits() { FPollingWaits = true; }
    // The devices found before are still to answer as themselves.
    bool DevicesToConfirm() const { return FMemory.Unconfirmed; }
    // The port is lost, back but unopened, or its devices do not answer: the list shows the lost state.
    bool OutOfReach() const;
    // Work waits for the port (polling's wait or a held recording).
    bool WorkWaits() const;
    // The watch's timer (for tests).
    IPortLifeTimer* Timer() const { return FTimer.get(); }

    // Each change of state, and each step that told the user something, after it was made.
    std::function<void(const TPortLifeChange& Change)> OnChanged;

private:
    void Run(TPortLifeEvent Event);
    TPortLifeFacts Facts() const;
    void UpdateWatch();

    THooks FHooks;
    std::unique_ptr<IPortLifeTimer> FTimer;
    TPortLifeState FState = TPortLifeState::Closed;
    TPortLifeReason FReason = TPortLifeReason::None;
    TPortLifeMemory FMemory;
    bool FPollingWaits = false;
    bool FHandling = false;
    std::deque<TPortLifeEvent> FPending;
    // Cleared when the object goes, so that a hook that frees it ends the steps at once.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
