// The serial line as the serial-port component sees it: the line-setting types of the component, the
// settings in the resolved form a device takes them, and the backend interface that drives one device.
//
// A backend is used on the user-interface thread only and reports there too: received bytes, the end of the
// output, and errors arrive through its On... hooks from the event loop. Two backends exist: the real one on
// QSerialPort (QtSerialBackend.h) and a recording mock for tests (tests/support/MockSerialBackend.h); the
// serial-port component makes its backend through the factory at the end of this file.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <functional>
#include <memory>

// Baud rates by name; brCustom means that the component's CustomBaudRate applies.
enum TBaudRate {
    brCustom,
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200,
    br128000,
    br230400,
    br256000,
    br460800,
    br500000,
    br921600,
    br1000000,
    br1500000,
    br2000000,
    br3000000,
};

// The rate in bit/s of a named baud rate; 0 for brCustom.
Integer BaudRateToInt(TBaudRate Value);
// The named baud rate of a rate in bit/s; brCustom when it has no name.
TBaudRate IntToBaudRate(Integer Value);

enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TStopBits { sbOne, sbOneAndHalf, sbTwo };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };

// How the component drives DTR: held low, held high from the open on, or as input handshake (which Linux
// does not offer; it counts as held low).
enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
// How the component drives RTS: held low, held high from the open on, as hardware handshake (RTS/CTS), or
// toggled: raised for each write and dropped once the bytes have left the wire (the modem keys its carrier on
// it).
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };

// The port events a component reports. Only evRxChar (bytes arrived) and evTxEmpty (the output has left)
// are raised on Linux; the others are kept for settings that name them.
enum TComEvent : unsigned {
    evRxChar = 1u << 0,
    evTxEmpty = 1u << 1,
    evRxFlag = 1u << 2,
    evRing = 1u << 3,
    evBreak = 1u << 4,
    evCTS = 1u << 5,
    evDSR = 1u << 6,
    evError = 1u << 7,
    evRLSD = 1u << 8,
    evRx80Full = 1u << 9,
};
using TComEvents = unsigned;
constexpr TComEvents AllComEvents = (evRx80Full << 1) - 1;

// Kinds of the component's exception event. The message of each kind is ComExceptionMessage(kind).
enum TComExceptionKind {
    ceOpenFailed,
    ceWriteFailed,
    ceReadFailed,
    cePurgeFailed,
    ceSetStateFailed,
};
// "Clearing the port's buffers failed", "Writing to the port failed", "Reading from the port failed", ...
QString ComExceptionMessage(TComExceptionKind Kind);

// Flow control as the device applies it.
enum TSerialFlow { sfNone, sfHardware, sfSoftware };

// Line settings resolved to what a device applies.
struct TSerialLineSettings
{
    Integer BaudRate = 9600; // bit/s, any positive rate (custom rates included)
    TDataBits DataBits = dbEight;
    TParityBits Parity = prNone;
    TStopBits StopBits = sbOne;
    TSerialFlow Flow = sfNone;
    // Raise RTS for each write and drop it when the bytes have left the wire.
    bool RtsToggle = false;

    bool operator==(const TSerialLineSettings&) const = default;
    // "1200 8O1", with " rts-toggle", " rts/cts" or " xon/xoff" when set; for logs and test messages.
    QString ToString() const;
};

// One failure of a backend.
struct TSerialError
{
    TComExceptionKind Kind = ceOpenFailed;
    Int64 Code = 0;          // the system's error number (errno); 0 when none applies
    QString Message;         // the system's text for it
    bool DeviceLost = false; // the device is gone and the backend has already closed it
};

// Drives one serial device. Every call comes from the user-interface thread; every hook is called there, from
// the event loop (never from inside a call of the owner, except where a mock says so), as the last thing the
// backend does at that moment, so a hook may close or destroy the backend.
class TSerialBackend
{
public:
    TSerialBackend() = default;
    TSerialBackend(const TSerialBackend&) = delete;
    TSerialBackend& operator=(const TSerialBackend&) = delete;
    virtual ~TSerialBackend() = default;

    // Opens the device at Path with the settings; false, with LastError() of kind ceOpenFailed, when it
    // cannot. RTS is low after the open; DTR is as the device left it until SetDTR.
    virtual bool Open(const QString& Path, const TSerialLineSettings& Settings) = 0;
    // Lets the output already accepted leave (waiting a bounded time: its time on the wire and a margin),
    // then closes the device. Nothing when closed. Raises no hook.
    virtual void Close() = 0;
    // Open and not lost. A backend that finds its device gone counts as not open from then on, with the loss
    // in LastError(), before its OnError tells it.
    virtual bool IsOpen() const = 0;

    // Applies the settings to the open device, after the writes accepted before them have left; a closed
    // backend keeps them for the next open. False, with LastError(), when the device refuses them at once;
    // a later refusal is reported through OnError.
    virtual bool ApplySettings(const TSerialLineSettings& Settings) = 0;
    virtual TSerialLineSettings Settings() const = 0;

    // Received bytes waiting to be read.
    virtual Integer BytesAvailable() const = 0;
    // Reads up to MaxCount bytes; the count read, -1 with LastError() on failure, 0 when closed.
    virtual Integer Read(char* Data, Integer MaxCount) = 0;
    // Accepts the bytes for sending, which goes on off the user-interface thread (RTS keyed around it when
    // the settings ask for it); the count accepted, -1 with LastError() on failure, 0 when closed. OnTxEmpty
    // follows once all accepted output has left the wire.
    virtual Integer Write(const char* Data, Integer Count) = 0;
    // Bytes accepted and not yet sent.
    virtual Integer BytesToWrite() const = 0;
    // Discards received bytes and/or output not yet sent. True when closed. False with LastError() on failure.
    virtual bool Purge(bool Input, bool Output) = 0;

    // Modem-control lines, set in order with the writes accepted before. A device that has no such lines (a
    // pseudo-terminal) is no error.
    virtual void SetDTR(bool Level) = 0;
    virtual void SetRTS(bool Level) = 0;

    const TSerialError& LastError() const { return FLastError; }

    // Bytes arrived; Count is BytesAvailable().
    std::function<void(Integer Count)> OnDataReceived;
    // All accepted output has left the wire.
    std::function<void()> OnTxEmpty;
    // A failure outside a call of the owner. With DeviceLost set the backend has closed the device; it reports
    // that once and nothing more until the next open.
    std::function<void(const TSerialError& Error)> OnError;

protected:
    void SetLastError(TComExceptionKind Kind, Int64 Code, const QString& Message)
    {
        FLastError = TSerialError{Kind, Code, Message, false};
    }

    TSerialError FLastError;
};

// The factory serial-port components make their backends with: by default the real one. Returns the factory
// it replaces; an empty factory restores the default. User-interface thread only.
using TSerialBackendFactory = std::function<std::unique_ptr<TSerialBackend>()>;
TSerialBackendFactory SetSerialBackendFactory(TSerialBackendFactory Factory);
std::unique_ptr<TSerialBackend> CreateSerialBackend();

// Keeps a factory installed for the lifetime of a scope.
class TScopedSerialBackendFactory
{
public:
    explicit TScopedSerialBackendFactory(TSerialBackendFactory Factory)
        : FPrevious(SetSerialBackendFactory(std::move(Factory)))
    {
    }
    ~TScopedSerialBackendFactory() { SetSerialBackendFactory(std::move(FPrevious)); }
    TScopedSerialBackendFactory(const TScopedSerialBackendFactory&) = delete;
    TScopedSerialBackendFactory& operator=(const TScopedSerialBackendFactory&) = delete;

private:
    TSerialBackendFactory FPrevious;
};
