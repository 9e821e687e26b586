// The transport engine of one network. It takes one HART request frame as bytes, puts it on the wire, waits
// for the answer, collects the answer bytes until the line falls silent and hands exactly one answer frame
// back through OnReceived (sooner when the owner's frame test says it is whole: SetFrameCompletionTest); when
// no answer comes it repeats the frame a bounded number of times and then reports "No answer!" through
// OnError. It knows nothing of HART beyond bytes.
//
// Transports (ComMode): a serial HART modem through the modem port; the Modbus RTU gateway, where each HART
// frame travels inside a function 65 frame over a second, plain serial port; the modem over Bluetooth LE
// through a link object (TComEngineBLELink), which the engine does without until one is given.
//
// Every step is written to the log sink (LogForm) when one is attached. Everything runs on the
// user-interface thread. Event handlers must not free the engine; it is closed and then freed by its owner.
#pragma once

#include "platform/Classes.h"
#include "platform/SerialBackend.h"
#include "transport/ComFrameCompletion.h"
#include "transport/ComLog.h"

#include <array>
#include <functional>
#include <memory>

class QByteArray;
class TComParity;
class TCustomComPort;
class TMUT847ComPort;
class TMyBluetoothBLSettings;
class TMyKestoModbusSettings;
class TVDR120CommandEngine;

enum TComMode { tComM_SerialPort, tComM_BluetoothBLE, tComM_KestoBRANModBUSOverHART };

enum TComState { cst_IDLE, cst_TX, cst_WAIT, cst_RX, cst_READY, cst_TIMEDOUT, cst_FAILED };

// "IDLE", "TX", "WAIT", "RX", "READY", "TIMEDOUT", "FAILED".
QString ComStateToText(TComState State);

// Room of the receive, transmit and undefined-receive buffers.
constexpr int ComEngineBufferSize = 1024;
using TComEngineBuffer = std::array<Byte, ComEngineBufferSize>;

// What went wrong in an exchange. Receivers decide by this, never by the text that comes with it.
enum class TComErrorKind {
    NoAnswer,     // the device stayed silent through every repeat (or the gateway heard nothing from it)
    BadAnswer,    // an answer came that could not be used (a gateway frame with an error)
    NoTransport,  // no open port or usable link to send on
    Busy,         // a transmission is running
    Refused,      // the request was refused before anything went out (its size, the gateway frame)
    PortLost,     // the port is gone
    WriteFailed,  // the port or link took none of the bytes
    DeviceAnswer, // raised above the transport: the device answered, with a fault
};

// One complete answer frame; the receiver may change the count.
using TComReceivedEvent = std::function<void(TObject* Sender, TComEngineBuffer& Buffer, Word& Count)>;
using TCEMessageEvent = std::function<void(TObject* Sender, const QString& Messagestr)>;
using TCEErrorEvent = std::function<void(TObject* Sender, const QString& Messagestr, TComErrorKind Kind)>;
using TCEStateChangedEvent = std::function<void(TObject* Sender, const QString& Messagestr)>;
using TComStateChangedEvent = std::function<void(TObject* Sender, TComState ComState)>;
using TComEngineTerminatedErrorEvent = std::function<void(TObject* Sender, const QString& ErrorStr, Integer ErrorCode)>;
using TComEngineConnectedEvent = std::function<void(TObject* Sender, bool ConnectedSuccesfull)>;

// ---------------------------------------------------------------------------------------------------------
// A timer of the engine: the answer-and-gap timer and the quiet-time timer of bytes that belong to no
// exchange. The program's are window timers; tests install a factory of manual ones and fire them by hand.
class TComEngineTimer
{
public:
    virtual ~TComEngineTimer() = default;
    // Starts the count anew with the interval in milliseconds.
    virtual void Start(Cardinal Interval) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
    // Raised each time the interval has passed, until the timer is stopped.
    std::function<void()> OnTimer;
};

// Makes the timers of engines and links created while it is installed; Name is "FTimer", "FShadowTime" or
// "FDiscoveryTimer". Returns the factory it replaces; an empty factory restores the window timers.
using TComEngineTimerFactory = std::function<std::unique_ptr<TComEngineTimer>(const QString& Name)>;
TComEngineTimerFactory SetComEngineTimerFactory(TComEngineTimerFactory Factory);
// A timer from the installed factory (by name), else a window timer.
std::unique_ptr<TComEngineTimer> CreateComEngineTimer(const QString& Name);
// The program's own timer: a window timer on the user-interface thread (whatever factory is installed).
std::unique_ptr<TComEngineTimer> CreateWindowComEngineTimer();

class TScopedComEngineTimerFactory
{
public:
    explicit TScopedComEngineTimerFactory(TComEngineTimerFactory Factory)
        : FPrevious(SetComEngineTimerFactory(std::move(Factory)))
    {
    }
    ~TScopedComEngineTimerFactory() { SetComEngineTimerFactory(std::move(FPrevious)); }
    TScopedComEngineTimerFactory(const TScopedComEngineTimerFactory&) = delete;
    TScopedComEngineTimerFactory& operator=(const TScopedComEngineTimerFactory&) = delete;

private:
    TComEngineTimerFactory FPrevious;
};

// How an engine reaches the user outside its events: a message box, for a fault met while the engine is
// being built and nobody listens to it yet (its modem port could not be made), and the system's beep. The
// program installs its message box and beep; without them the message goes to the program's log and the
// beep is silent.
struct TComEngineUserSignals
{
    std::function<void(const QString& Msg)> ShowMessage;
    std::function<void()> Beep;
};
// Installs the signals of every engine; returns the ones installed before.
TComEngineUserSignals SetComEngineUserSignals(TComEngineUserSignals Signals);

// Makes the modem port of engines created while it is installed; it may raise, and the engine then goes on
// without a modem port. Returns the factory it replaces; an empty factory makes the program's own port.
using TComEngineModemPortFactory = std::function<TMUT847ComPort*()>;
TComEngineModemPortFactory SetComEngineModemPortFactory(TComEngineModemPortFactory Factory);

// ---------------------------------------------------------------------------------------------------------
// The Bluetooth LE link of the engine: device discovery, the modem's GATT service, its notify and write
// characteristics. The link reports back through the engine's BLELink... operations.
class TComEngineBLELink
{
public:
    virtual ~TComEngineBLELink() = default;
    // Starts setting the link up; with aWaitEndConncetionProcess it returns once the device discovery ended.
    virtual void Open(bool aWaitEndConncetionProcess) = 0;
    virtual void Close() = 0;
    // The link is set up and the device connected.
    virtual bool Connected() const = 0;
    // The link can take a frame now (write characteristic usable, notification switched on).
    virtual bool ReadyToSend() = 0;
    // One frame as one characteristic write; false when the write failed.
    virtual bool WriteFrame(const Byte* Buffer, int Count) = 0;
};

class TComEngine;
// The engine's link over the platform's Bluetooth LE central (made on the link's first use from the
// installed central factory): device discovery with a watchdog, the modem's service and characteristics.
std::unique_ptr<TComEngineBLELink> CreateComEngineGattLink(TComEngine* Engine);

// ---------------------------------------------------------------------------------------------------------
class TComEngine : public TComponent
{
public:
    // The device's silence as the user reads it, in the language of the moment.
    static QString NoAnswerText();
    TComEngine();
    ~TComEngine() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // Timers off, OnError cleared, counters and times to their defaults, state cst_IDLE, buffers emptied.
    void Init();
    // Opens the transport of the current mode.
    void Open(bool aWaitEndConncetionProcess = false);
    // Closes the transport of the current mode. An exchange still out ends with OnError: the lost port's text
    // and kind when the port was lost, else "No Port for send!" (NoTransport).
    void Close();
    // Starts one exchange with a new frame of 1 to ComEngineBufferSize bytes. A refusal or a failure that is
    // known at once comes through the events during the call, with the result false.
    bool Send(const Byte* Buffer, Word aCount);
    // Puts the last frame on the wire again as a new exchange.
    bool ReSendLastFrame();
    // The repeat limit in force: the gateway settings' in gateway mode, else MaxRetryCount.
    Integer GetAktMaxRetryCount() const;
    Integer GetReSendLastFrameNum() const { return FReSendLastFrameNum; }
    void ClearReSendLastFrameNum() { FReSendLastFrameNum = 0; }
    void ClearRetryCount() { FRetryCount = 0; }
    // The answer just handed on through OnReceived is not the answer to the frame out (its receiver found it
    // to be a late answer to an earlier frame, or one from another station): the exchange goes on waiting for
    // its own answer, the answer wait started anew, as if those bytes had not come; its repeats and its end
    // by "No answer!" follow as ever. Only from OnReceived, before anything else is done with the engine.
    // False, and nothing changes, when there is no such answer to pass over, or when this exchange has passed
    // over as many answers as earlier exchanges can have left on their way: the receiver then deals with the
    // exchange as one without an answer.
    bool PassOverAnswer();
    // State cst_IDLE; both buffers of each open serial port purged.
    void LastFrameDiscard();
    void GetInboundFrame(const Byte*& aBuffer, Word& aCount) const;

    // The answer wait (taken when the timer starts in cst_WAIT) and the end-of-frame gap (in cst_RX), ms.
    Cardinal GetAnswerWaitTime() const;
    Cardinal GetActualGapTime() const;
    // The quiet time that ends an answer the frame test calls whole: two characters of 11 bits at the baud
    // rate of the mode's line (the modem port's, or the gateway port's), in whole milliseconds rounded up,
    // never more than the gap; 0 when the rate is not known, and then the gap alone ends every answer.
    Cardinal GetFrameEndTime() const;

    // The owner's test of the frames the engine carries. Without one (the default) every answer ends by the
    // gap. With one, an answer the test calls whole ends once no further byte came for GetFrameEndTime; a
    // byte that does come puts the question again. In gateway mode the engine judges the Modbus answer
    // itself (the function's own length, or an exception frame) once a test is installed. Anything that is
    // not whole (damaged, short, unknown) still ends by the gap, and the states, log rows and events of an
    // exchange are the same either way.
    void SetFrameCompletionTest(TComFrameCompletionTest Value) { FFrameCompletionTest = std::move(Value); }
    bool HasFrameCompletionTest() const { return static_cast<bool>(FFrameCompletionTest); }

    // Where the engine stands, for the engineer: the exchange state, its repeats, the bytes out and in, whether
    // its timer runs, the port (and the modem port's command channel).
    QString DescribeState() const;

    // ---- properties
    TComMode ComMode() const { return FComMod; }
    // A different mode first closes the transport of the old one.
    void SetComMode(TComMode Value);
    bool Connected() const;
    // The port vanished under the engine (told once through OnComEngineTerminatedError); sending is refused
    // until the next Open.
    bool PortLost() const { return FTerminatedErrorOn; }
    // The port is known to be gone without the engine having seen it (the port list found it missing): until it
    // opens again a send is refused as to a lost port, naming it, not as to a port merely closed.
    void MarkPortLost() { FLostUntilOpened = true; }
    // The port is known lost, by the engine or the port list, and has not opened since.
    bool KnownLost() const { return FTerminatedErrorOn || FLostUntilOpened; }
    QString Port() const;
    void SetPort(const QString& Value);
    // The modem port's line settings (default 1200 baud, 8 data bits, 1 stop bit, odd parity).
    TBaudRate BaudRate() const;
    void SetBaudRate(TBaudRate Value);
    TDataBits DataBits() const;
    void SetDataBits(TDataBits Value);
    TStopBits StopBits() const;
    void SetStopBits(TStopBits Value);
    TComParity* Parity() const;
    void SetParity(TComParity* Value);
    Integer GapTime() const { return FGapTime; }
    void SetGapTime(Integer Value) { FGapTime = Value; }
    Integer WaitTimeout() const { return FWaitTimeout; }
    void SetWaitTimeout(Integer Value) { FWaitTimeout = Value; }
    TComState ComState() const { return FComState; }
    QString ComStateText() const { return ComStateToText(FComState); }
    bool InTransaction() const { return FInTransaction; }
    // Values of 10 and above are ignored.
    Byte MaxRetryCount() const { return FMaxRetryCount; }
    void SetMaxRetryCount(Byte Value);
    Byte RetryCount() const { return FRetryCount; }
    // Not owned; forgotten when the sink goes.
    TComLogSink* LogForm() const { return FLogForm.get(); }
    void SetLogForm(TComLogSink* Value) { FLogForm = TComLogSinkRef(Value); }
    // Kept by the modem port: when set, DTR is held low instead of raised after opening.
    bool DTRChangeDisabled() const;
    void SetDTRChangeDisabled(bool Value);

    // Null when the port could not be made: the serial mode then has no port to open or send on.
    TMUT847ComPort* ComPort() const { return FComPort; }
    TCustomComPort* ComPortForMBusMode() const { return FComPortForMBusMode; }
    // Owned; the setters copy the given settings.
    TMyBluetoothBLSettings* BluetoothBLSettings() const { return FBluetoothBLSettings; }
    void SetBluetoothBLSettings(TMyBluetoothBLSettings* Value);
    TMyKestoModbusSettings* KestoModbusSettings() const { return FKestoModbusSettings; }
    void SetKestoModbusSettings(TMyKestoModbusSettings* Value);
    TVDR120CommandEngine* VDXMBUSCommandEngine() const { return FVDXMBUSCommandEngine; }

    // ---- the Bluetooth LE link
    TComEngineBLELink* BLELink() const { return FBLELink.get(); }
    void SetBLELink(std::unique_ptr<TComEngineBLELink> Value);
    // The link was set up (or not): a frame waiting for it is sent now; when the link did not come up, a
    // frame waiting for it is dropped and the exchange fails ("Not connected Bluetooth BLE device") unless the
    // link already reported why (BLELinkFailed).
    void BLELinkConnectingEnd(bool aConnected);
    // Bytes notified by the link.
    void BLELinkReceived(const QByteArray& Data);
    // What a link reports on the way: a log row (ERR or SYS), an attempt starts, a message for the user, an
    // attempt failed with this text (OnError), the link that was up is closed (OnDisconnected).
    void BLELinkLog(bool Error, const QString& Msg);
    void BLELinkStartConnecting();
    void BLELinkMessage(const QString& Msg);
    void BLELinkFailed(const QString& Text);
    void BLELinkDisconnected();

    // ---- events
    TComReceivedEvent OnReceived;
    TCEErrorEvent OnError;
    TCEErrorEvent OnErrorByDataSend;
    TCEMessageEvent OnMessage;
    TCEStateChangedEvent OnStateChanged;
    TComStateChangedEvent OnComStateChanged;
    TComEngineTerminatedErrorEvent OnComEngineTerminatedError;
    TNotifyEvent OnStartConnecting;
    TComEngineConnectedEvent OnConnectingEnd;
    TNotifyEvent OnDisconnected;

private:
    // Reads up to Max bytes into Dest; the count read.
    using TByteSource = std::function<int(Byte* Dest, int Max)>;

    void SetComState(TComState Value);
    void Log(const QString& ClassName, const QString& Msg);
    void RestartTimer();
    // The bytes received so far form a whole answer by the frame test in force.
    bool ReceivedFrameComplete() const;
    void StopTimer();
    void TimerTick();
    void ShadowTimeTick();
    void RetryAfterTimeout();
    void AfterFrameSent();
    void DeliverReceivedFrame();
    void ProcessReceivedMBusFrame();
    bool SendStoredFrame();
    // Writes FTxbuffer on the transport of the mode; the bytes written (all or nothing on the link).
    int WriteTxBuffer();
    // The port of the serial or gateway mode, when it exists.
    TCustomComPort* ActivePort() const;
    bool ActivePortOpen() const;
    // The serial or gateway port's device went away and its report is still on its way: the loss is told now
    // (OnComEngineTerminatedError, once), before anything is written to a port that takes nothing. True then.
    bool NoticeLostPort();
    bool BLELinkUsable();
    // The exchange failed on its write: the flag, the ERR row, cst_FAILED and OnErrorByDataSend.
    void WriteFailed(const QString& EventText);
    // A request refused before anything was sent: cst_FAILED, the ERR row, cst_IDLE and the event (OnError
    // when there is no port or link to send on, else OnErrorByDataSend).
    void RefuseSend(const QString& LogText, const QString& EventText, TComErrorKind Kind);
    // A send to a closed serial port: refused as to a lost port while it has not opened since its loss.
    void RefuseClosedPort();
    // Closes the port or link of the mode, nothing more.
    void CloseLink();
    QString PortLostText() const;
    // Ends a failed exchange after an answer or its absence: cst_IDLE and OnError.
    void EndExchangeWithError(const QString& EventText, TComErrorKind Kind);
    void ClearRxBuffer();
    void ClearTxBuffer();

    void ComPortRxChar(TCustomComPort* Sender, Integer Count);
    // Collects the bytes of one chunk as the state says; Count is the chunk's size.
    void ReceiveChunk(int Count, const TByteSource& Source);
    void ReceiveUndefined(int Count, const TByteSource& Source);
    void FlushUndefinedRx();
    void DiscardUndefinedRx();
    void ComPortException(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                          const QString& SysMessage);
    void ComPortBeforeOpen();
    void ComPortAfterOpen();
    void ComPortBeforeClose();
    void ComPortAfterClose();
    QString EventPortName() const;
    void OpenSerialPort(TCustomComPort* aPort);
    void PurgePort(TCustomComPort* aPort);
    void SetupPortHandlers(TCustomComPort* aPort);
    void ClearPortHandlers(TCustomComPort* aPort);
    void KestoModbusSettingsChanged();

    TComMode FComMod = tComM_BluetoothBLE;
    TMUT847ComPort* FComPort = nullptr;
    TCustomComPort* FComPortForMBusMode = nullptr;
    bool FTerminatedErrorOn = false;
    // The port was lost and has not opened since (a failed try to open it leaves it so).
    bool FLostUntilOpened = false;
    // What the port last reported as its failure, its reason included; an open that failed names it.
    QString FLastPortFailure;
    std::unique_ptr<TComEngineTimer> FTimer;
    TComState FComState = cst_IDLE;
    TComEngineBuffer FRxBuffer{};
    TComEngineBuffer FTxbuffer{};
    Word FRxCount = 0;
    Word FTxCount = 0;
    std::unique_ptr<TComEngineTimer> FShadowTime;
    TComEngineBuffer FShadow_buffer{};
    Word FShadowCount = 0;
    bool FInTransaction = false;
    Byte FRetryCount = 0;
    Byte FMaxRetryCount = 5;
    Integer FGapTime = 500;
    Integer FWaitTimeout = 1000;
    TComLogSinkRef FLogForm;
    TComFrameCompletionTest FFrameCompletionTest;
    bool FErrorFlagByErrorSend = false;
    Integer Fcount_by_sended_byte = 0;
    Integer FReSendLastFrameNum = 0;
    // An answer has just been handed on through OnReceived and nothing has happened since.
    bool FAnswerDelivered = false;
    // Answers the exchange has passed over (PassOverAnswer).
    Integer FPassedOverAnswers = 0;
    TMyBluetoothBLSettings* FBluetoothBLSettings = nullptr;
    std::unique_ptr<TComEngineBLELink> FBLELink;
    bool FSendDataBytesAfterConnectOn = false;
    // The frame waiting for the link was dropped because the link could not even be started.
    bool FDeferredSendAborted = false;
    // The link told why the attempt for the waiting frame failed.
    bool FDeferredSendFailureReported = false;
    TMyKestoModbusSettings* FKestoModbusSettings = nullptr;
    TVDR120CommandEngine* FVDXMBUSCommandEngine = nullptr;
    bool FDestroying = false;
};
