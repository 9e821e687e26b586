// The bus beside its limit: the program's transport and network engines over a pseudo-terminal against the
// simulated HART line at 1200 baud, request and answer bytes both taking their air time. Each benchmark
// reports its time next to the wire time its frames need (11 bits a character, requests and answers, plus
// any reply delay of the simulator) and the ratio of the two. The transport runs with the program's defaults
// for a new network: an answer wait of 800 ms and an end-of-frame gap of 800 ms.
//
// The scan also meets addresses where nobody answers; each such request costs the answer wait, which the
// wire time does not hold. For it the benchmark adds the limit with those waits and its ratio.
#include "drivers/DevGeneric.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "transport/ComEngine.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QRect>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int AirBaud = 1200;
constexpr double MsPerCharacter = 11.0 * 1000.0 / AirBaud;
constexpr int ProgramAnswerWaitMs = 800;
constexpr int ProgramGapMs = 800;

using Clock = std::chrono::steady_clock;

// Passes the line's bytes through and counts what it answers: the reply bytes and their delays, and the
// request bytes that got no reply at all. Read under the host's lock.
class TCountingModel : public TSimModel
{
public:
    explicit TCountingModel(TSimModel* Inner) : FInner(Inner) {}

    TSimReplies Receive(const QByteArray& Bytes) override
    {
        TSimReplies replies = Count(FInner->Receive(Bytes));
        if (replies.empty())
            UnansweredBytes += Bytes.size();
        return replies;
    }
    int QuietTimeMs() const override { return FInner->QuietTimeMs(); }
    TSimReplies LineQuiet() override { return Count(FInner->LineQuiet()); }

    void Clear()
    {
        AnswerBytes = 0;
        DelayMs = 0;
        UnansweredBytes = 0;
    }

    long long AnswerBytes = 0;
    long long DelayMs = 0;
    long long UnansweredBytes = 0;

private:
    TSimReplies Count(TSimReplies Replies)
    {
        for (const TSimReply& reply : Replies) {
            AnswerBytes += reply.Bytes.size();
            DelayMs += reply.DelayMs;
        }
        return Replies;
    }

    TSimModel* FInner;
};

// A measuring window that only exists, so that the polling has a device to poll.
class TQuietMeasWin : public IDevMeasWindow
{
public:
    void ShowWindow() override { FShown = true; }
    void CloseWindow() override { FShown = false; }
    bool IsShowing() const override { return FShown; }
    void SetMyDevHandleID(TDev_HartGeneric*) override {}
    void UpdateMeasValueInWindow() override {}
    void SetDeviceErrorModeOn(bool) override {}
    void GetDeviceStatusWinOn() override {}

private:
    bool FShown = false;
};

template <class TBase>
class TWithQuietMeasWin : public TBase
{
public:
    using TBase::TBase;

protected:
    IDevMeasWindow* CreateDevMeasWin(Integer, Integer, Integer, Integer) override { return new TQuietMeasWin; }
};

// The maker's device objects for the families on the simulated line, the generic one for any other.
class TBenchNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;

    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice& aDevice, Integer DevID) override
    {
        switch (aDevice.DevTypeID) {
        case 3: return Create<TWithQuietMeasWin<TDev_HartQelLN330>>(this, MyID(), DevID);
        case 4: return Create<TWithQuietMeasWin<TDev_HartQelLP330>>(this, MyID(), DevID);
        default: return Create<TDev_HartGeneric>(this, DevID, MyID());
        }
    }
};

// Turns the event loop until Condition holds; false after TimeoutMs.
bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs = 120000)
{
    // Wakes the loop now and then, so that the deadline is seen even when nothing happens.
    QTimer wake;
    wake.start(20);
    QDeadlineTimer deadline(TimeoutMs);
    while (!Condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The simulated line with its devices on a pseudo-terminal, the program's transport on it and a network.
class TBusLine
{
public:
    TBusLine() : FCounter(&FLine), FHost(&FCounter) {}
    ~TBusLine()
    {
        Net.reset();
        if (Com)
            Com->Close();
        Com.reset();
        FHost.Stop();
    }

    void AddDevice(const QString& Family, Byte Address, Cardinal DeviceId)
    {
        FSims.push_back(CreateSimHartDevice(Family, Address, DeviceId));
        FLine.Attach(FSims.back().get());
    }

    bool Start()
    {
        FHost.SetAirTimeBaud(AirBaud);
        FHost.Start();
        Com.reset(Create<TComEngine>());
        Com->SetComMode(tComM_SerialPort);
        Com->SetPort(FHost.PortPath());
        Com->SetWaitTimeout(ProgramAnswerWaitMs);
        Com->SetGapTime(ProgramGapMs);
        Com->Open();
        if (!Com->Connected())
            return false;
        Net.reset(Create<TBenchNetwork>(nullptr, 1));
        Net->SetComEngine(Com.get());
        Net->SetOnlyFirstDetect(false);
        return true;
    }

    bool Idle() const { return Net->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE; }
    bool WaitIdle()
    {
        return WaitFor([this] { return Idle(); });
    }

    bool Detect(Byte MaxAddress)
    {
        Net->Detect(MaxAddress);
        return WaitFor([this] { return !Net->GetDetectingIsProgress(); }) && WaitIdle();
    }

    // Forgets what the line carried so far.
    void Mark()
    {
        FHost.ClearReceived();
        FHost.WithModelLocked([this] { FCounter.Clear(); });
    }

    struct TWire
    {
        long long RequestBytes = 0;
        long long AnswerBytes = 0;
        long long UnansweredBytes = 0;
        double DelayMs = 0;
        double Ms() const { return double(RequestBytes + AnswerBytes) * MsPerCharacter + DelayMs; }
    };

    // What the line carried since the last Mark.
    TWire Wire()
    {
        TWire wire;
        wire.RequestBytes = FHost.Received().size();
        FHost.WithModelLocked([&] {
            wire.AnswerBytes = FCounter.AnswerBytes;
            wire.UnansweredBytes = FCounter.UnansweredBytes;
            wire.DelayMs = double(FCounter.DelayMs);
        });
        // The host's own reply delay comes before every answer; it is none here.
        wire.DelayMs += double(FHost.ReplyDelayMs()) * (wire.AnswerBytes > 0 ? 1 : 0);
        return wire;
    }

    TOwnedPtr<TComEngine> Com;
    TOwnedPtr<TBenchNetwork> Net;

private:
    TSimHartNetwork FLine;
    std::vector<std::unique_ptr<TSimHartDevice>> FSims;
    TCountingModel FCounter;
    TPtyHost FHost;
};

// Times one operation per iteration from its start until the network and the transport are idle again, and
// reports the wire time it needed beside it.
class TBusRun
{
public:
    TBusRun(benchmark::State& State, TBusLine& Line) : FState(State), FLine(Line) {}

    // False (and the benchmark skipped with the reason) when the operation did not end.
    bool Iterate(const std::function<void()>& Start, const std::function<bool()>& Ended)
    {
        FLine.Mark();
        const Clock::time_point begin = Clock::now();
        Start();
        if (!WaitFor(Ended)) {
            FState.SkipWithError("the operation did not end");
            return false;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        FState.SetIterationTime(ms / 1000.0);
        const TBusLine::TWire wire = FLine.Wire();
        FTotalMs += ms;
        FWireMs += wire.Ms();
        FUnansweredMs += double(wire.UnansweredBytes) * MsPerCharacter;
        FRequestBytes += wire.RequestBytes;
        FAnswerBytes += wire.AnswerBytes;
        return true;
    }

    void AddAnswerWait(double Ms) { FAnswerWaitMs += Ms; }

    void Report(bool WithWaits)
    {
        const double n = double(FState.iterations());
        if (n <= 0 || FWireMs <= 0)
            return;
        FState.counters["wire_ms"] = FWireMs / n;
        FState.counters["ratio"] = FTotalMs / FWireMs;
        FState.counters["request_bytes"] = double(FRequestBytes) / n;
        FState.counters["answer_bytes"] = double(FAnswerBytes) / n;
        if (WithWaits) {
            // An unanswered request goes out within its answer wait; the limit is the wait, not its air time.
            const double limit = FWireMs - FUnansweredMs + FAnswerWaitMs;
            FState.counters["answer_wait_ms"] = FAnswerWaitMs / n;
            FState.counters["limit_ms"] = limit / n;
            FState.counters["ratio_to_limit"] = FTotalMs / limit;
        }
    }

private:
    benchmark::State& FState;
    TBusLine& FLine;
    double FTotalMs = 0;
    double FWireMs = 0;
    double FUnansweredMs = 0;
    double FAnswerWaitMs = 0;
    long long FRequestBytes = 0;
    long long FAnswerBytes = 0;
};

} // namespace

// One command 3 (loop current and the four dynamic variables) to a detected LN330.
static void BM_Command3Exchange(benchmark::State& state)
{
    TBusLine line;
    line.AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    if (!line.Start() || !line.Detect(1) || line.Net->GetDeviceCount() != 1) {
        state.SkipWithError("the LN330 was not found");
        return;
    }
    THART_Generic* driver = line.Net->GetDevice(0);
    TBusRun run(state, line);
    for (auto _ : state) {
        if (!driver->RdCurrAndFourDVar()) {
            state.SkipWithError("command 3 could not be built");
            return;
        }
        if (!run.Iterate([&] { line.Net->SendOneCmd(0); }, [&] { return line.Idle(); }))
            return;
        if (driver->ComError() != cerr_OK) {
            state.SkipWithError("command 3 was not answered");
            return;
        }
    }
    run.Report(false);
}
BENCHMARK(BM_Command3Exchange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One polling pass of an LN330 whose measuring window is open: the family's own measurement requests.
static void BM_PollingPassLN330(benchmark::State& state)
{
    TBusLine line;
    line.AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    if (!line.Start() || !line.Detect(1) || line.Net->GetDeviceCount() != 1) {
        state.SkipWithError("the LN330 was not found");
        return;
    }
    line.Net->ShowDeviceMeroAblak(0, QRect(0, 0, 0, 0));
    TBusRun run(state, line);
    int errors = 0;
    line.Net->OnPollingDeviceError = [&](TObject*, const QString&, Integer, TComErrorKind) { ++errors; };
    for (auto _ : state) {
        const bool ended = run.Iterate([&] { line.Net->DevicePollingOn_ONECycle(); },
                                       [&] { return !line.Net->GetPollingStateIsProgress() && line.Idle(); });
        if (!ended)
            return;
    }
    if (errors > 0) {
        state.SkipWithError("the polling reported errors");
        return;
    }
    run.Report(false);
}
BENCHMARK(BM_PollingPassLN330)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A scan of polling addresses 0 to 15 with an LN330 at 1 and an LP330 at 9: identification and the
// reads that follow it for the two, the answer waits and repeats for the other fourteen.
static void BM_ScanAddresses0To15TwoDevices(benchmark::State& state)
{
    TBusLine line;
    line.AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    line.AddDevice(QStringLiteral("lp330"), 9, 0x000332);
    if (!line.Start()) {
        state.SkipWithError("the pseudo-terminal did not open");
        return;
    }
    TBusRun run(state, line);
    // Every answer wait that ran out was spent waiting for a device that is not there.
    Cardinal wait = 0;
    line.Com->OnComStateChanged = [&](TObject*, TComState State) {
        if (State == cst_WAIT)
            wait = line.Com->GetAnswerWaitTime();
        else if (State == cst_TIMEDOUT)
            run.AddAnswerWait(wait);
    };
    for (auto _ : state) {
        if (!run.Iterate([&] { line.Net->Detect(15); },
                         [&] { return !line.Net->GetDetectingIsProgress() && line.Idle(); }))
            return;
        if (line.Net->GetDeviceCount() != 2) {
            state.SkipWithError("the scan did not find both devices");
            return;
        }
    }
    line.Com->OnComStateChanged = nullptr;
    run.Report(true);
}
BENCHMARK(BM_ScanAddresses0To15TwoDevices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
