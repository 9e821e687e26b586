// A serial backend for tests of line control: it records what its owner does to the line (DTR and RTS with
// time stamps, written bytes, applied settings, purges, opens and closes), lets the test play the device
// (bytes to receive) and injects failures (open, write, purge, settings, a read error that loses the device).
//
// Time: stamps come from a replaceable clock (steady_clock by default), so a test on a manual clock can check
// how long DTR stood before a write. The mock does not model time on the wire: accepted writes leave at the
// next turn of the event loop (or when the test says, see SetHoldWrites), and DTR and RTS calls take effect
// at once. With RTS toggling in the settings, each write is recorded as RTS high when it starts and RTS low
// when it has left.
//
// To give mocks to components that make their own backends, install a TMockSerialBackendFactory.
#pragma once

#include "platform/SerialBackend.h"

#include <QByteArray>
#include <cerrno>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

class TMockSerialBackend final : public TSerialBackend
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;
    using TClock = std::function<TTimePoint()>;

    enum TLine { mlDTR, mlRTS };
    // One call that set a modem-control line (also the RTS drop of the open and the toggling of writes).
    struct TLineChange
    {
        TLine Line;
        bool Level;
        TTimePoint At;
    };
    // One accepted write.
    struct TWriteRecord
    {
        QByteArray Data;
        bool Keyed; // RTS toggled around it
        TTimePoint At;
    };
    struct TPurgeRecord
    {
        bool Input;
        bool Output;
    };

    TMockSerialBackend();
    ~TMockSerialBackend() override;

    bool Open(const QString& Path, const TSerialLineSettings& Settings) override;
    void Close() override;
    bool IsOpen() const override { return FOpen && !FLost; }
    bool ApplySettings(const TSerialLineSettings& Settings) override;
    TSerialLineSettings Settings() const override { return FSettings; }
    Integer BytesAvailable() const override;
    Integer Read(char* Data, Integer MaxCount) override;
    Integer Write(const char* Data, Integer Count) override;
    Integer BytesToWrite() const override;
    bool Purge(bool Input, bool Output) override;
    void SetDTR(bool Level) override;
    void SetRTS(bool Level) override;

    // ---- clock
    // An empty clock restores steady_clock.
    void SetClock(TClock Clock);
    TTimePoint Now() const;

    // ---- records
    // The path of the last open attempt.
    const QString& Path() const { return FPath; }
    int OpenAttempts() const { return FOpenAttempts; }
    int OpenCount() const { return FOpenCount; }
    int CloseCount() const { return FCloseCount; }
    // Settings of the last successful open.
    const TSerialLineSettings& OpenSettings() const { return FOpenSettings; }
    // ApplySettings calls on the open device, refused ones included.
    const std::vector<TSerialLineSettings>& AppliedSettings() const { return FApplied; }
    const std::vector<TLineChange>& LineChanges() const { return FLineChanges; }
    // The levels of one line, in order.
    std::vector<bool> LineLevels(TLine Line) const;
    bool DTR() const { return FDTR; }
    bool RTS() const { return FRTS; }
    const std::vector<TWriteRecord>& Writes() const { return FWrites; }
    // Every accepted byte, in order.
    QByteArray Written() const;
    const std::vector<TPurgeRecord>& Purges() const { return FPurges; }
    // Forgets the records (not the state of the line).
    void ClearRecords();

    // ---- playing the device
    // Bytes arrive: raises OnDataReceived at once, inside this call. Ignored while closed.
    void Feed(const QByteArray& Bytes);
    // The same from the event loop, as a real device does.
    void FeedLater(const QByteArray& Bytes);
    // As the serial port library under the real backend does: bytes that come while an announcement's handler
    // still runs (it turns the event loop) are taken in without an announcement of their own, then or later.
    void SetQuietWhileAnnouncing(bool Value) { FQuietWhileAnnouncing = Value; }
    // Held writes stay unsent (BytesToWrite counts them, no OnTxEmpty) until CompleteWrites or the hold ends.
    void SetHoldWrites(bool Hold);
    // Sends every accepted write now and raises OnTxEmpty, inside this call.
    void CompleteWrites();
    // Runs after each accepted write (to answer it with FeedLater, say).
    std::function<void(const QByteArray& Data)> OnWritten;

    // ---- faults; each stays until it is switched off
    void SetOpenFailure(bool Fail, Int64 Code = ENOENT,
                        const QString& Message = QStringLiteral("No such file or directory"));
    // Write refuses with -1.
    void SetWriteFailure(bool Fail, Int64 Code = EIO, const QString& Message = QStringLiteral("Input/output error"));
    void SetPurgeFailure(bool Fail, Int64 Code = EIO, const QString& Message = QStringLiteral("Input/output error"));
    void SetApplyFailure(bool Fail, Int64 Code = EINVAL, const QString& Message = QStringLiteral("Invalid argument"));
    // The device is lost while reading: the mock closes and raises OnError (ceReadFailed, DeviceLost) at once.
    void InjectReadError(Int64 Code = EIO, const QString& Message = QStringLiteral("Input/output error"));
    // Raises OnError with the error at once; with DeviceLost set the mock closes first. Ignored while closed.
    void InjectError(const TSerialError& Error);
    // The device goes as it goes from the real backend: at once the mock counts as not open (every write
    // takes nothing) and LastError() holds the loss (ceReadFailed, DeviceLost), which OnError reports only
    // from the event loop, and then only when the owner has not closed the mock meanwhile.
    void LoseDevice(Int64 Code = EIO, const QString& Message = QStringLiteral("Input/output error"));

private:
    friend class TMockSerialBackendFactory;

    struct TFault
    {
        bool On = false;
        Int64 Code = 0;
        QString Message;
    };

    void RecordLine(TLine Line, bool Level);
    void StartFrontWrite();
    void PostCompletion();
    // Sends what is outstanding; true when anything was.
    bool FinishWrites();
    void CloseDevice();

    TClock FClock;
    std::shared_ptr<char> FLife = std::make_shared<char>();
    std::function<void(TMockSerialBackend*)> FOnDestroy;

    bool FOpen = false;
    bool FLost = false;
    QString FPath;
    TSerialLineSettings FSettings;
    TSerialLineSettings FOpenSettings;
    int FOpenAttempts = 0;
    int FOpenCount = 0;
    int FCloseCount = 0;
    bool FDTR = false;
    bool FRTS = false;
    QByteArray FInput;
    std::deque<QByteArray> FOutstanding; // accepted, not yet sent; the front is on the wire
    bool FFrontKeyed = false;
    bool FHoldWrites = false;
    bool FCompletionPosted = false;
    bool FTxEmptyDue = false; // an output purge ended a write
    bool FQuietWhileAnnouncing = false;
    bool FAnnouncing = false;

    std::vector<TSerialLineSettings> FApplied;
    std::vector<TLineChange> FLineChanges;
    std::vector<TWriteRecord> FWrites;
    std::vector<TPurgeRecord> FPurges;

    TFault FOpenFault;
    TFault FWriteFault;
    TFault FPurgeFault;
    TFault FApplyFault;
};

// Makes every serial-port component that creates its backend while this object lives get a mock, and keeps
// track of them, so that a test can reach the mock of a port that a component made for itself.
class TMockSerialBackendFactory
{
public:
    TMockSerialBackendFactory();
    ~TMockSerialBackendFactory();
    TMockSerialBackendFactory(const TMockSerialBackendFactory&) = delete;
    TMockSerialBackendFactory& operator=(const TMockSerialBackendFactory&) = delete;

    // Runs on each new mock before it is handed out (to set a fault or a clock).
    std::function<void(TMockSerialBackend& Mock)> OnCreate;

    // The mocks made here that still live, oldest first.
    std::vector<TMockSerialBackend*> Mocks() const;
    // The newest living mock, or null.
    TMockSerialBackend* Last() const;
    // The newest living mock whose last open attempt was on Path, or null.
    TMockSerialBackend* ForPath(const QString& Path) const;
    // How many mocks were made here.
    int CreatedCount() const;

private:
    struct TRegistry;
    std::shared_ptr<TRegistry> FRegistry;
    TSerialBackendFactory FPrevious;
};
