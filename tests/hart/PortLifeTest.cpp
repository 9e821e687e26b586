// The life of a network's port: the table asked every event in every state under every combination of the facts
// and of what it remembers, against the rules a user relies on; the rows that matter most spelled out; and the
// object that runs the table, with hooks that stand for the port, the devices and the work, driven step by step.
#include "hart/PortLife.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <string>

// The file's own names, apart from those of the files compiled with it.
namespace PortLifeTestFile {

namespace {

using S = TPortLifeState;
using E = TPortLifeEvent;
using R = TPortLifeReason;

constexpr std::array AllStates{S::Closed, S::Opening, S::Open, S::Lost, S::Back, S::Confirming, S::NotConfirmed};
constexpr std::array AllEvents{E::UserConnect,     E::UserDisconnect,      E::WindowNeedsPort, E::WorkNeedsPort,
                               E::DetectNeedsPort, E::DevicesFoundAnew,    E::PortGone,        E::PortSeen,
                               E::OpenSucceeded,   E::OpenFailed,          E::DevicesAnswered, E::DevicesDidNotAnswer,
                               E::CheckCancelled,  E::NetworkFree,         E::PortChanged};

bool InUse(S State)
{
    return State == S::Open || State == S::Confirming;
}

bool PortOpenIn(S State)
{
    return State == S::Open || State == S::Confirming;
}

std::string Describe(S State, E Event, const TPortLifeFacts& F, const TPortLifeMemory& M)
{
    return std::string(PortLifeStateName(State)) + " at " + PortLifeEventName(Event) + " (present "
           + std::to_string(F.Present) + ", devices " + std::to_string(F.HasDevices) + ", work waits "
           + std::to_string(F.WorkWaits) + ", network free " + std::to_string(F.NetworkFree) + ", port open "
           + std::to_string(F.PortOpen) + "; unconfirmed "
           + std::to_string(M.Unconfirmed) + ", loss told " + std::to_string(M.LossTold) + ", open for devices "
           + std::to_string(M.OpenForDevices) + ", open after loss " + std::to_string(M.OpenAfterLoss) + ")";
}

// Every question the table can be asked.
template <class F>
void ForEveryQuestion(F&& Check)
{
    for (const S state : AllStates)
        for (const E event : AllEvents)
            for (int f = 0; f < 32; ++f)
                for (int m = 0; m < 16; ++m) {
                    TPortLifeFacts facts;
                    facts.Present = f & 1;
                    facts.HasDevices = f & 2;
                    facts.WorkWaits = f & 4;
                    facts.NetworkFree = f & 8;
                    facts.PortOpen = f & 16;
                    TPortLifeMemory memory;
                    memory.Unconfirmed = m & 1;
                    memory.LossTold = m & 2;
                    memory.OpenForDevices = m & 4;
                    memory.OpenAfterLoss = m & 8;
                    Check(state, event, facts, memory, PortLifeStep(state, event, facts, memory));
                }
}

} // namespace

// What a user relies on, whatever the state and the event: the port opens only when the user or the work asks, or
// for work that waits once its device is back; work goes on only with the devices found before confirmed; a loss
// is told once and only of a port in use; whatever ends the use of the port closes it.
TEST(PortLifeTableTest, EveryEventInEveryStateKeepsTheRules)
{
    int questions = 0;
    ForEveryQuestion([&](S State, E Event, const TPortLifeFacts& F, const TPortLifeMemory& M, const TPortLifeStep& T) {
        ++questions;
        const std::string where = Describe(State, Event, F, M);
        const unsigned acts = T.Acts;

        // Opens: asked for, or for work that waits once the port's device is back; never a name that is away after
        // a loss.
        if (acts & plaOpen) {
            const bool asked = Event == E::UserConnect || Event == E::WindowNeedsPort || Event == E::WorkNeedsPort
                               || Event == E::DetectNeedsPort || Event == E::PortChanged;
            const bool workBack = (Event == E::PortSeen || Event == E::NetworkFree) && F.WorkWaits && F.Present;
            EXPECT_TRUE(asked || workBack) << where;
            // (The transport of an open port closed by its holder opens again as a closed one: the user chose that port.)
            EXPECT_TRUE(F.Present || State == S::Closed || (State == S::Open && !F.PortOpen)) << where;
            EXPECT_EQ(T.Next, S::Opening) << where;
        }
        if (T.Next == S::Opening && State != S::Opening) {
            EXPECT_TRUE(acts & plaOpen) << where;
        }
        // An idle network never opens its port by itself, whatever appears under its name.
        if (State == S::Closed && (Event == E::PortSeen || Event == E::PortGone || Event == E::NetworkFree)) {
            EXPECT_EQ(T.Next, S::Closed) << where;
        }
        if (!F.WorkWaits && (Event == E::PortSeen || Event == E::NetworkFree || Event == E::PortGone)) {
            EXPECT_FALSE(acts & plaOpen) << where;
        }

        // The port is open only in Open and Confirming, reached from an open that succeeded or from each other.
        if (PortOpenIn(T.Next) && !PortOpenIn(State)) {
            EXPECT_TRUE(State == S::Opening && Event == E::OpenSucceeded) << where;
        }
        // Whatever ends the use of an open port closes it.
        if (PortOpenIn(State) && !PortOpenIn(T.Next) && T.Next != S::Opening) {
            EXPECT_TRUE(acts & plaClose) << where;
        }
        if (PortOpenIn(State) && T.Next == S::Opening && F.PortOpen) {
            EXPECT_TRUE(acts & plaClose) << where;
        }

        // Work goes on only on an open port with its devices confirmed, and only where it waits and nothing holds the
        // network; it never goes on with devices still to answer.
        if (acts & plaResumeWork) {
            EXPECT_EQ(T.Next, S::Open) << where;
            EXPECT_FALSE(T.Memory.Unconfirmed && F.HasDevices) << where;
            EXPECT_TRUE(F.WorkWaits && F.NetworkFree) << where;
        }
        // Work that waits is given up only by the user or a new detection.
        if (acts & plaForgetWork) {
            EXPECT_TRUE(Event == E::UserDisconnect || Event == E::DevicesFoundAnew) << where;
        }
        // Asking the devices is what Confirming does.
        if (acts & plaAskDevices) {
            EXPECT_EQ(T.Next, S::Confirming) << where;
        }
        if (T.Next == S::Confirming && State != S::Confirming) {
            EXPECT_TRUE(acts & plaAskDevices) << where;
        }
        if (State == S::Confirming && T.Next != S::Confirming && T.Next != S::Open) {
            EXPECT_TRUE((acts & plaCancelAsking) || Event == E::DevicesDidNotAnswer) << where;
        }

        // A loss: the work holds, the port closes, and the user hears of it once, only of a port in use.
        if (acts & plaTellLoss) {
            EXPECT_TRUE(InUse(State)) << where;
            EXPECT_FALSE(M.LossTold) << where;
            EXPECT_EQ(T.Next, S::Lost) << where;
            EXPECT_TRUE(T.Memory.LossTold) << where;
        }
        if (InUse(State) && T.Next == S::Lost) {
            EXPECT_TRUE(acts & plaEndWork) << where;
            // The user who chose another port hears of it from the settings, not as a loss.
            if (Event != E::PortChanged) {
                EXPECT_EQ(bool(acts & plaTellLoss), !M.LossTold) << where;
            }
        }
        if (acts & plaEndWork) {
            EXPECT_TRUE(InUse(State)) << where;
        }
        if (T.Next == S::Lost && State != S::Lost) {
            EXPECT_TRUE(!F.Present || Event == E::PortGone || Event == E::OpenFailed || Event == E::PortChanged
                        || Event == E::UserConnect || Event == E::WorkNeedsPort || Event == E::WindowNeedsPort
                        || Event == E::DetectNeedsPort)
                << where;
        }
        // Whatever comes back under the name after a loss is asked who it is before work goes on with it.
        if (T.Next == S::Lost && F.HasDevices && State != S::Lost) {
            EXPECT_TRUE(T.Memory.Unconfirmed) << where;
        }

        // Other devices are told only when the port is there: an asking that the port's going cut short is a loss.
        if (acts & plaTellOthers) {
            EXPECT_EQ(State, S::Confirming) << where;
            EXPECT_TRUE(F.Present) << where;
            EXPECT_EQ(T.Next, S::NotConfirmed) << where;
        }
        if (State == S::Confirming && Event == E::DevicesDidNotAnswer && !F.Present) {
            EXPECT_EQ(T.Next, S::Lost) << where;
        }
        // "Connect" while the port is still away after a loss opens nothing and says why.
        if (State == S::Lost && Event == E::UserConnect && !F.Present) {
            EXPECT_EQ(T.Next, S::Lost) << where;
            EXPECT_EQ(T.Reason, R::StillGone) << where;
        }
        // Once its devices did not answer, nothing but the user goes on with the port: not the port seen again, not a
        // window's read.
        if (State == S::NotConfirmed && (Event == E::PortSeen || Event == E::NetworkFree || Event == E::WindowNeedsPort)) {
            EXPECT_EQ(acts, unsigned(plaNone)) << where;
        }
        // The outcome of an open or of an asking belongs to Opening and Confirming only.
        if ((Event == E::OpenSucceeded || Event == E::OpenFailed) && State != S::Opening) {
            EXPECT_EQ(T.Next, State) << where;
        }
        if ((Event == E::DevicesAnswered || Event == E::DevicesDidNotAnswer || Event == E::CheckCancelled)
            && State != S::Confirming) {
            EXPECT_EQ(T.Next, State) << where;
        }
        // The user's Disconnect always closes, and nothing waits afterwards.
        if (Event == E::UserDisconnect) {
            EXPECT_EQ(T.Next, S::Closed) << where;
            EXPECT_TRUE((acts & plaClose) && (acts & plaForgetWork)) << where;
        }
    });
    EXPECT_EQ(questions, int(AllStates.size() * AllEvents.size() * 512));
}

// The rows the program's roads take, spelled out.
TEST(PortLifeTableTest, TheRowsOfTheRoads)
{
    struct TRow
    {
        const char* Name;
        S State;
        E Event;
        bool Present, HasDevices, WorkWaits, NetworkFree;
        bool Unconfirmed, LossTold, OpenForDevices, OpenAfterLoss;
        S Next;
        unsigned Acts;
    };
    const TRow rows[] = {
        // The first open and a detection.
        {"connect a new network", S::Closed, E::UserConnect, 1, 0, 0, 1, 0, 0, 0, 0, S::Opening, plaOpen},
        {"its open succeeds", S::Opening, E::OpenSucceeded, 1, 0, 0, 1, 0, 0, 1, 0, S::Open, plaNone},
        {"its open fails", S::Opening, E::OpenFailed, 0, 0, 0, 1, 0, 0, 1, 0, S::Closed, plaNone},
        {"a detection on the open port", S::Open, E::DevicesFoundAnew, 1, 1, 1, 1, 1, 0, 0, 0, S::Open,
         plaForgetWork},
        // A loss under polling, the port back, its devices asked, polling on.
        {"the port goes under polling", S::Open, E::PortGone, 0, 1, 0, 1, 0, 0, 0, 0, S::Lost,
         plaEndWork | plaClose | plaTellLoss},
        {"the port list sees it gone too", S::Lost, E::PortGone, 0, 1, 1, 1, 1, 1, 0, 0, S::Lost, plaNone},
        {"it is back and work waits", S::Lost, E::PortSeen, 1, 1, 1, 1, 1, 1, 0, 0, S::Opening, plaOpen},
        {"it opened: the devices are asked", S::Opening, E::OpenSucceeded, 1, 1, 1, 1, 1, 1, 1, 1, S::Confirming,
         plaAskDevices},
        {"they answered: the work goes on", S::Confirming, E::DevicesAnswered, 1, 1, 1, 1, 1, 0, 0, 0, S::Open,
         plaResumeWork},
        {"they did not: told, let go", S::Confirming, E::DevicesDidNotAnswer, 1, 1, 1, 1, 1, 0, 0, 0,
         S::NotConfirmed, plaClose | plaTellOthers},
        {"the port went while they were asked", S::Confirming, E::DevicesDidNotAnswer, 0, 1, 1, 1, 1, 0, 0, 0,
         S::Lost, plaEndWork | plaClose | plaCancelAsking | plaTellLoss},
        {"the port seen again changes nothing", S::NotConfirmed, E::PortSeen, 1, 1, 1, 1, 1, 1, 0, 0,
         S::NotConfirmed, plaNone},
        {"connect asks them again", S::NotConfirmed, E::UserConnect, 1, 1, 1, 1, 1, 1, 0, 0, S::Opening, plaOpen},
        {"the user stops the asking", S::Confirming, E::CheckCancelled, 1, 1, 1, 1, 1, 1, 0, 0, S::NotConfirmed,
         plaCancelAsking | plaClose},
        // An idle network.
        {"an idle network's port goes", S::Closed, E::PortGone, 0, 1, 0, 1, 0, 0, 0, 0, S::Closed, plaNone},
        {"something appears under its name", S::Closed, E::PortSeen, 1, 1, 0, 1, 1, 0, 0, 0, S::Closed, plaNone},
        {"back with nothing waiting: not opened", S::Lost, E::PortSeen, 1, 1, 0, 1, 1, 1, 0, 0, S::Back, plaNone},
        {"back, then gone again", S::Back, E::PortGone, 0, 1, 0, 1, 1, 1, 0, 0, S::Lost, plaNone},
        {"a window's read opens it", S::Back, E::WindowNeedsPort, 1, 1, 0, 0, 1, 1, 0, 0, S::Opening, plaOpen},
        {"opened for the window: no asking", S::Opening, E::OpenSucceeded, 1, 1, 1, 0, 1, 1, 0, 1, S::Open,
         plaNone},
        {"the window closes: the held work's devices are asked", S::Open, E::NetworkFree, 1, 1, 1, 1, 1, 0, 0, 0,
         S::Confirming, plaAskDevices},
        // Connect during a loss.
        {"connect while the port is still away", S::Lost, E::UserConnect, 0, 1, 1, 1, 1, 1, 0, 0, S::Lost, plaNone},
        {"a failed reopen stays lost", S::Opening, E::OpenFailed, 1, 1, 1, 1, 1, 1, 1, 1, S::Lost, plaNone},
        // A second loss is not told again.
        {"lost again while being asked", S::Confirming, E::PortGone, 0, 1, 1, 1, 1, 1, 0, 0, S::Lost,
         plaEndWork | plaClose | plaCancelAsking},
        // The user's choices.
        {"disconnect during a loss", S::Lost, E::UserDisconnect, 0, 1, 1, 1, 1, 1, 0, 0, S::Closed,
         plaClose | plaForgetWork},
        {"another port while work waits", S::Lost, E::PortChanged, 1, 1, 1, 1, 1, 1, 0, 0, S::Opening,
         plaClose | plaOpen},
        {"another port for an idle network", S::Closed, E::PortChanged, 1, 1, 0, 1, 0, 0, 0, 0, S::Closed, plaClose},
        {"another port for the open one", S::Open, E::PortChanged, 1, 1, 0, 1, 0, 0, 0, 0, S::Opening,
         plaEndWork | plaClose | plaOpen},
    };
    for (const TRow& row : rows) {
        TPortLifeFacts facts{row.Present, row.HasDevices, row.WorkWaits, row.NetworkFree};
        TPortLifeMemory memory{row.Unconfirmed, row.LossTold, row.OpenForDevices, row.OpenAfterLoss};
        const TPortLifeStep step = PortLifeStep(row.State, row.Event, facts, memory);
        EXPECT_EQ(PortLifeStateName(step.Next), std::string(PortLifeStateName(row.Next))) << row.Name;
        EXPECT_EQ(step.Acts, row.Acts) << row.Name;
    }
}

namespace {

// A port, its devices and the work on it, as the hooks see them; every hook call is written down.
struct TWorld
{
    bool Present = true;
    bool OpensWhenPresent = true;
    bool IsOpen = false;
    bool HasDevices = true;
    bool PollingRuns = false;
    bool RecordingHeld = false;
    bool NetworkFree = true;
    TPortLifeReason Absent = TPortLifeReason::Gone;
    QStringList Calls;
    std::function<void()> DuringOpen;

    TPortLife::THooks Hooks()
    {
        TPortLife::THooks h;
        h.PortPresent = [this] { return Present; };
        h.AbsentReason = [this] { return Absent; };
        h.HasDevices = [this] { return HasDevices; };
        h.PollingRuns = [this] { return PollingRuns; };
        h.RecordingHeld = [this] { return RecordingHeld; };
        h.NetworkFree = [this] { return NetworkFree; };
        h.Open = [this] {
            Calls << "open";
            if (DuringOpen)
                std::exchange(DuringOpen, nullptr)();
            IsOpen = Present && OpensWhenPresent;
            return IsOpen;
        };
        h.Close = [this] {
            Calls << "close";
            IsOpen = false;
        };
        h.EndWork = [this] {
            Calls << "end work";
            if (PollingRuns)
                PollingRuns = false;
        };
        h.AskDevices = [this] { Calls << "ask"; };
        h.CancelAsking = [this] { Calls << "cancel asking"; };
        h.StartPolling = [this] {
            Calls << "poll";
            PollingRuns = true;
        };
        h.ResumeRecording = [this] {
            Calls << "record";
            RecordingHeld = false;
        };
        return h;
    }
};

class TManualPortLifeTimer : public IPortLifeTimer
{
public:
    void Start(int) override { FRunning = true; }
    void Stop() override { FRunning = false; }
    bool Running() const override { return FRunning; }
    void Tick()
    {
        if (FRunning && OnTick)
            OnTick();
    }

private:
    bool FRunning = false;
};

class PortLifeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto timer = std::make_unique<TManualPortLifeTimer>();
        Timer = timer.get();
        Life = std::make_unique<TPortLife>(World.Hooks(), std::move(timer));
        Life->OnChanged = [this](const TPortLifeChange& Change) {
            Changes << QStringLiteral("%1>%2").arg(PortLifeStateName(Change.From), PortLifeStateName(Change.To));
            if (Change.Acts & plaTellLoss)
                ++LossesTold;
            if (Change.Acts & plaTellOthers)
                ++OthersTold;
        };
    }
    // Connected, its devices found, polling on.
    void Polling()
    {
        Life->Handle(E::DetectNeedsPort);
        Life->Handle(E::DevicesFoundAnew);
        World.PollingRuns = true;
        World.Calls.clear();
    }

    TWorld World;
    TManualPortLifeTimer* Timer = nullptr;
    std::unique_ptr<TPortLife> Life;
    QStringList Changes;
    int LossesTold = 0;
    int OthersTold = 0;
};

} // namespace

// Polling and a held recording across a loss: both hold while the port is away, the watch looks for it, and both go
// on once it is back and its devices answered, not before.
TEST_F(PortLifeTest, WorkHoldsWhileThePortIsAwayAndGoesOnOnlyWithItsDevices)
{
    Polling();
    ASSERT_EQ(Life->State(), S::Open);
    World.Present = false;
    World.RecordingHeld = true; // the recording the loss held
    Life->Handle(E::PortGone);
    EXPECT_EQ(Life->State(), S::Lost);
    EXPECT_EQ(World.Calls, (QStringList{"end work", "close"}));
    EXPECT_TRUE(Life->PollingWaits());
    EXPECT_TRUE(Life->DevicesToConfirm());
    EXPECT_EQ(LossesTold, 1);
    // The watch runs while work waits for the lost port; a look that finds it away changes nothing.
    EXPECT_TRUE(Timer->Running());
    Timer->Tick();
    Life->Handle(E::PortGone);
    EXPECT_EQ(Life->State(), S::Lost);
    EXPECT_EQ(LossesTold, 1);

    World.Present = true;
    World.Calls.clear();
    Timer->Tick();
    EXPECT_EQ(Life->State(), S::Confirming);
    EXPECT_EQ(World.Calls, (QStringList{"open", "ask"}));
    EXPECT_TRUE(Life->PollingWaits());
    EXPECT_TRUE(World.RecordingHeld);
    EXPECT_FALSE(World.PollingRuns);

    World.Calls.clear();
    Life->Handle(E::DevicesAnswered);
    EXPECT_EQ(Life->State(), S::Open);
    EXPECT_EQ(World.Calls, (QStringList{"poll", "record"}));
    EXPECT_FALSE(Life->PollingWaits());
    EXPECT_FALSE(Life->DevicesToConfirm());
    EXPECT_FALSE(Timer->Running());
}

// The devices found before do not answer under the port's name: told once, the port let go, the work held; the port
// seen again changes nothing; Connect asks again; a second loss of the same outage brings no second box.
TEST_F(PortLifeTest, OtherDevicesHoldTheWorkUntilTheUserGoesOn)
{
    Polling();
    World.Present = false;
    Life->Handle(E::PortGone);
    World.Present = true;
    Life->Handle(E::PortSeen);
    Life->Handle(E::DevicesDidNotAnswer);
    EXPECT_EQ(Life->State(), S::NotConfirmed);
    EXPECT_FALSE(World.IsOpen);
    EXPECT_EQ(OthersTold, 1);
    EXPECT_TRUE(Life->PollingWaits());
    EXPECT_FALSE(Timer->Running());
    World.Calls.clear();
    Life->Handle(E::PortSeen);
    Life->Handle(E::NetworkFree);
    EXPECT_TRUE(World.Calls.isEmpty()) << World.Calls.join(", ").toStdString();

    Life->Handle(E::UserConnect);
    EXPECT_EQ(Life->State(), S::Confirming);
    World.Present = false;
    Life->Handle(E::PortGone);
    EXPECT_EQ(Life->State(), S::Lost);
    EXPECT_EQ(LossesTold, 1);
    EXPECT_TRUE(Life->PollingWaits());
}

// An idle network: its port going and something else appearing under its name neither opens the port nor tells a
// loss; a window's read opens it without asking; the held work's devices are asked once the window lets go.
TEST_F(PortLifeTest, AnIdleNetworkLeavesWhatAppearsUnderItsNameAlone)
{
    Life->Handle(E::DetectNeedsPort);
    Life->Handle(E::DevicesFoundAnew);
    Life->Handle(E::UserDisconnect);
    World.Calls.clear();
    World.Present = false;
    Life->Handle(E::PortGone);
    World.Present = true;
    Life->Handle(E::PortSeen);
    EXPECT_EQ(Life->State(), S::Closed);
    EXPECT_EQ(Life->Reason(), R::Back);
    EXPECT_TRUE(World.Calls.isEmpty()) << World.Calls.join(", ").toStdString();
    EXPECT_EQ(LossesTold, 0);
    EXPECT_FALSE(Timer->Running());
    // The user's Connect asks whoever is there now.
    Life->Handle(E::UserConnect);
    EXPECT_EQ(Life->State(), S::Confirming);
}

// An open that turns the event loop hears the port's going meanwhile: the step under way ends first, then the loss
// is taken in; a hook that frees the port's life ends the steps at once.
TEST_F(PortLifeTest, EventsRaisedDuringAStepWaitForItAndAFreedLifeStops)
{
    Polling();
    World.Present = false;
    Life->Handle(E::PortGone);
    World.Present = true;
    World.DuringOpen = [this] {
        Life->Handle(E::PortGone);
        EXPECT_EQ(Life->State(), S::Opening);
    };
    Life->Handle(E::UserConnect);
    // The open succeeded and the asking began, then the queued loss ended it.
    EXPECT_EQ(Life->State(), S::Lost);
    EXPECT_EQ(World.Calls.count(QStringLiteral("ask")), 1);
    EXPECT_EQ(World.Calls.last(), "close");
    EXPECT_EQ(LossesTold, 1);

    World.DuringOpen = [this] { Life.reset(); };
    Life->Handle(E::UserConnect);
    EXPECT_EQ(Life, nullptr);
}

// Connect while the port is still away says so and opens nothing; a device window's read does the same; once it is
// there, a failed open leaves the port lost, with the watch still looking.
TEST_F(PortLifeTest, AskingForAPortStillAwayOpensNothing)
{
    Polling();
    World.Present = false;
    Life->Handle(E::PortGone);
    World.Calls.clear();
    for (const E asked : {E::UserConnect, E::WindowNeedsPort, E::WorkNeedsPort, E::DetectNeedsPort}) {
        Life->Handle(asked);
        EXPECT_EQ(Life->State(), S::Lost) << PortLifeEventName(asked);
        EXPECT_EQ(Life->Reason(), R::StillGone) << PortLifeEventName(asked);
    }
    World.Absent = R::HeldByOther;
    Life->Handle(E::UserConnect);
    EXPECT_EQ(Life->Reason(), R::HeldByOther);
    EXPECT_TRUE(World.Calls.isEmpty()) << World.Calls.join(", ").toStdString();
    World.Present = true;
    World.OpensWhenPresent = false;
    Life->Handle(E::UserConnect);
    EXPECT_EQ(Life->State(), S::Lost);
    EXPECT_EQ(Life->Reason(), R::OpenFailed);
    EXPECT_TRUE(Timer->Running());
}

} // namespace PortLifeTestFile
