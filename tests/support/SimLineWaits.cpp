#include "support/SimLineWaits.h"

#include "platform/QtSerialBackend.h"
#include "sim/PtyHost.h"

#include <QFileInfo>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// How many TScopedFullLineWaits live (user-interface thread only).
int FullWaits = 0;

// The real backend, telling the hosts of what the program writes, reads, opens, closes and purges.
class TNoticingBackend final : public TSerialBackend
{
public:
    TNoticingBackend() : FInner(std::make_unique<TQtSerialBackend>())
    {
        FInner->OnDataReceived = [this](Integer Count) {
            if (OnDataReceived)
                OnDataReceived(Count);
        };
        FInner->OnTxEmpty = [this] {
            if (OnTxEmpty)
                OnTxEmpty();
        };
        FInner->OnError = [this](const TSerialError& Error) {
            if (Error.DeviceLost)
                Closed();
            FLastError = FInner->LastError();
            if (OnError)
                OnError(Error);
        };
    }

    ~TNoticingBackend() override
    {
        FInner.reset();
        Closed();
    }

    bool Open(const QString& Path, const TSerialLineSettings& Settings) override
    {
        const bool opened = FInner->Open(Path, Settings);
        FLastError = FInner->LastError();
        if (opened) {
            Closed();
            const QString canonical = QFileInfo(Path).canonicalFilePath();
            FPath = canonical.isEmpty() ? Path : canonical;
            TPtyHost::NoteProgramOpened(FPath);
        }
        return opened;
    }

    void Close() override
    {
        FInner->Close();
        FLastError = FInner->LastError();
        Closed();
    }

    bool IsOpen() const override { return FInner->IsOpen(); }

    bool ApplySettings(const TSerialLineSettings& Settings) override
    {
        const bool applied = FInner->ApplySettings(Settings);
        FLastError = FInner->LastError();
        return applied;
    }

    TSerialLineSettings Settings() const override { return FInner->Settings(); }
    Integer BytesAvailable() const override { return FInner->BytesAvailable(); }

    Integer Read(char* Data, Integer MaxCount) override
    {
        const Integer count = FInner->Read(Data, MaxCount);
        FLastError = FInner->LastError();
        if (count > 0 && !FPath.isEmpty())
            TPtyHost::NoteProgramRead(FPath, count);
        return count;
    }

    Integer Write(const char* Data, Integer Count) override
    {
        const Integer count = FInner->Write(Data, Count);
        FLastError = FInner->LastError();
        if (count > 0 && !FPath.isEmpty())
            TPtyHost::NoteProgramWrote(FPath, count);
        return count;
    }

    Integer BytesToWrite() const override { return FInner->BytesToWrite(); }

    bool Purge(bool Input, bool Output) override
    {
        const bool purged = FInner->Purge(Input, Output);
        FLastError = FInner->LastError();
        if (!FPath.isEmpty())
            TPtyHost::NoteProgramPurged(FPath);
        return purged;
    }

    void SetDTR(bool Level) override { FInner->SetDTR(Level); }
    void SetRTS(bool Level) override { FInner->SetRTS(Level); }

private:
    void Closed()
    {
        if (!FPath.isEmpty())
            TPtyHost::NoteProgramClosed(FPath);
        FPath.clear();
    }

    std::unique_ptr<TSerialBackend> FInner;
    QString FPath;
};

// The engine's answer-and-gap timer, ending as the hosts advise.
class TSimLineTimer final : public TComEngineTimer
{
public:
    TSimLineTimer()
    {
        FPoll.setTimerType(Qt::PreciseTimer);
        FPoll.setInterval(1);
        QObject::connect(&FPoll, &QTimer::timeout, [this] { Poll(); });
    }

    void Start(Cardinal Interval) override
    {
        FInterval = std::chrono::milliseconds(Interval);
        FStarted = Clock::now();
        FPoll.start();
    }

    void Stop() override { FPoll.stop(); }
    bool Running() const override { return FPoll.isActive(); }

private:
    void Poll()
    {
        const TPtyHost::TWaitAdvice advice = TPtyHost::WaitAdvice(static_cast<int>(FInterval.count()));
        if (advice == TPtyHost::TWaitAdvice::Hold)
            return;
        const Clock::time_point now = Clock::now();
        const bool ownTime = advice == TPtyHost::TWaitAdvice::Timed || FullWaits > 0;
        if (ownTime && now - FStarted < FInterval)
            return;
        // The timer repeats, as the program's own does, until it is stopped (the handler usually does).
        FStarted = now;
        if (OnTimer)
            OnTimer();
    }

    QTimer FPoll;
    std::chrono::milliseconds FInterval{0};
    Clock::time_point FStarted;
};

} // namespace

TScopedSimLineWaits::TScopedSimLineWaits()
    : FBackends([] { return std::make_unique<TNoticingBackend>(); }),
      FTimers([](const QString& Name) -> std::unique_ptr<TComEngineTimer> {
          if (Name == QLatin1String("FTimer"))
              return std::make_unique<TSimLineTimer>();
          return CreateWindowComEngineTimer();
      })
{
}

TScopedSimLineWaits::~TScopedSimLineWaits() = default;

TScopedFullLineWaits::TScopedFullLineWaits()
{
    ++FullWaits;
}

TScopedFullLineWaits::~TScopedFullLineWaits()
{
    --FullWaits;
}
