// The serial backend on a real device (or a pseudo-terminal), built on QSerialPort.
//
// QSerialPort lives on the user-interface thread and does the opening, the line settings and the reading.
// Writing goes to a worker thread of the open device, one write at a time: with RTS toggling it raises RTS,
// writes, waits until the bytes have left the wire (tcdrain) and drops RTS, which takes a second for a long
// frame at 1200 baud. Whatever the owner asks for while a write runs (more writes, DTR, RTS, line settings)
// waits in a queue on the user-interface thread and is carried out in order as each write ends, so a frame
// always leaves with the settings and the DTR level it was written under.
//
// Received bytes are announced (OnDataReceived) as QSerialPort reports them; bytes that QSerialPort takes in
// while the owner's handler of an announcement turns the event loop get no report of their own there, and are
// announced once that handler has returned.
//
// Modem-control calls that the device refuses (a pseudo-terminal has no modem lines) are logged once per port
// and are no error. A read or resource error closes the device at once (QSerialPort would otherwise repeat
// the error in a tight loop) and is reported once through OnError with DeviceLost set.
#pragma once

#include "platform/SerialBackend.h"

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QSerialPort;
class TSerialWriteWorker;

class TQtSerialBackend final : public TSerialBackend
{
public:
    TQtSerialBackend();
    ~TQtSerialBackend() override;

    bool Open(const QString& Path, const TSerialLineSettings& Settings) override;
    void Close() override;
    bool IsOpen() const override;

    bool ApplySettings(const TSerialLineSettings& Settings) override;
    TSerialLineSettings Settings() const override { return FSettings; }

    Integer BytesAvailable() const override;
    Integer Read(char* Data, Integer MaxCount) override;
    Integer Write(const char* Data, Integer Count) override;
    Integer BytesToWrite() const override;
    bool Purge(bool Input, bool Output) override;

    void SetDTR(bool Level) override;
    void SetRTS(bool Level) override;

    // The descriptor of the open device, -1 when closed.
    int Handle() const;

    // The clock the close's drain deadline is measured on; the steady clock unless a test sets its own.
    using TNow = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(TNow Now) { FNow = std::move(Now); }

private:
    // Something the owner asked for while a write was running.
    struct TPendingOp
    {
        enum TKind { Write, DTR, RTS, Settings } Kind;
        QByteArray Data;
        bool Level = false;
        TSerialLineSettings LineSettings;
    };

    void ReadyRead();
    void SerialError(int Error);
    void WorkerFinished(quint64 Generation);

    bool ApplyNow(const TSerialLineSettings& Settings);
    void SetModemLine(int Line, bool Level); // callable from the worker too
    void StartWrite(QByteArray Data);
    // Carries out the queued operations until a write starts or the queue is empty; collects the failures.
    void RunPending(std::vector<TSerialError>& Errors);
    // Waits, a bounded time, for the accepted output to leave; drops what does not make it in time.
    void DrainForClose();
    void ShutDown(bool Drain);
    void BeginLoss(TComExceptionKind Kind, Int64 Code, const QString& Message);

    QObject* FContext = nullptr; // receiver of the device's signals and of the worker's reports
    QSerialPort* FSerial = nullptr;
    std::shared_ptr<char> FLife = std::make_shared<char>();
    std::unique_ptr<TSerialWriteWorker> FWorker;
    int FFd = -1; // the open device's descriptor
    int FWakeFd = -1;

    QString FPath;
    TSerialLineSettings FSettings; // the latest asked for
    TSerialLineSettings FApplied;  // in effect on the device
    bool FOpening = false;
    bool FOpen = false;
    bool FLost = false;      // the device failed; its close is under way
    quint64 FGeneration = 0; // counts the opens; reports of an earlier one are stale
    qint64 FBytesTaken = 0;  // read or purged by the owner, since the backend was made
    bool FReadyReadPosted = false;

    bool FWriterBusy = false;
    Integer FInFlight = 0; // bytes of the running write
    std::deque<TPendingOp> FPending;
    Integer FPendingBytes = 0;
    std::atomic<bool> FModemLinesWarned{false};
    std::atomic<bool> FLineSettingsWarned{false};
    TNow FNow = [] { return std::chrono::steady_clock::now(); };
};
