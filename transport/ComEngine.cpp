/*
 * Runs one request-and-answer exchange at a time over a serial port, a Modbus gateway port or a
 * Bluetooth LE link, as FComMod selects. FComState carries the exchange: sending sets TX, the
 * written frame waits in WAIT, and the first byte moves it to RX. When the timer runs out in WAIT,
 * the frame kept in FTxbuffer is sent again up to the repeat limit; in RX the silence ends the
 * answer, which goes to OnReceived. State events and error events can call back into the engine,
 * so the state is tested again after steps that raise them.
 */
#include "transport/ComEngine.h"

#include "platform/Application.h"
#include "platform/ComPort.h"
#include "platform/SysUtils.h"
#include "platform/Timers.h"
#include "transport/MUT847TComPort.h"
#include "transport/MyBluetoothBLSettings.h"
#include "transport/MyKestoModbusSettings.h"
#include "transport/VDR120CommandEngine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QUuid>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

namespace {

// An answer that keeps coming no longer extends the gap after this many collected bytes.
constexpr int GapRestartLimit = 300;
// Answers one exchange may pass over: an earlier exchange leaves at most one late answer on its way for each
// time it put its frame on the wire, and that is at most ten times (the repeat limit stays below ten).
constexpr int MaxPassedOverAnswers = 10;

const QString ClassSTX = QStringLiteral("STX");
const QString ClassACK = QStringLiteral("ACK");
const QString ClassRETRY = QStringLiteral("RETRY");
const QString ClassERR = QStringLiteral("ERR");
const QString ClassFERR = QStringLiteral("FERR");
const QString ClassWARNING = QStringLiteral("WARNING");
const QString ClassSYS = QStringLiteral("SYS");

// What reaches the user's windows is in the language of the moment (read at each use, not at the start).
QString TextTXStateActive()
{
    return QCoreApplication::translate("TComEngine", "Error: TX state active!");
}
QString TextNoPortForSend()
{
    return QCoreApplication::translate("TComEngine", "No Port for send!");
}
const QString TextPortLostLog = QStringLiteral("Error: The communication port is lost! ");
const QString TextBLENil = QStringLiteral("BluetoothBLE object nil!");
const QString TextNoComportObject = QStringLiteral("Cannot create Comport object!");

// A tick does not clear Running here, since it mirrors Enabled; the engine's tick handlers call
// Stop before anything else.
class TWindowComEngineTimer : public TComEngineTimer
{
public:
    TWindowComEngineTimer() : FTimer(CreateOwned<TTimer>(nullptr))
    {
        FTimer->SetEnabled(false);
        FTimer->OnTimer = [this](TObject*) {
            // The handler runs from a local copy, because it may replace or clear OnTimer while it
            // is still executing.
            const std::function<void()> handler = OnTimer;
            if (handler)
                handler();
        };
    }
    void Start(Cardinal Interval) override
    {
        // Switching off first ends a wait already running, so that the new interval counts from
        // this call.
        FTimer->SetEnabled(false);
        // A window timer with no interval does not run at all; the shortest wait is one millisecond.
        FTimer->SetInterval(std::max<Cardinal>(Interval, 1));
        FTimer->SetEnabled(true);
    }
    void Stop() override { FTimer->SetEnabled(false); }
    bool Running() const override { return FTimer->Enabled(); }

private:
    TOwnedPtr<TTimer> FTimer;
};

// A function-local static is made at the first call, so code that installs a factory during
// program start finds it ready. An empty function means that the window timer is used.
TComEngineTimerFactory& TimerFactory()
{
    static TComEngineTimerFactory factory;
    return factory;
}

TComEngineUserSignals& UserSignals()
{
    static TComEngineUserSignals installed;
    return installed;
}

// With no ShowMessage installed the text goes to the warning output, so that it is not lost in a
// program without windows.
void ShowUserMessage(const QString& Msg)
{
    if (const auto& show = UserSignals().ShowMessage)
        show(Msg);
    else
        qWarning().noquote() << QStringLiteral("Transport engine: ") + Msg;
}

void Beep()
{
    if (const auto& beep = UserSignals().Beep)
        beep();
}

TComEngineModemPortFactory& ModemPortFactory()
{
    static TComEngineModemPortFactory factory;
    return factory;
}

// The rate of a port in bit/s; 0 when it is not known.
Integer PortBaud(const TCustomComPort* Port)
{
    if (!Port)
        return 0;
    // brCustom is a marker and not a rate; the rate itself then stands in CustomBaudRate. A
    // negative value becomes 0, which GetFrameEndTime takes as unknown.
    const Integer rate = Port->BaudRate() == brCustom ? Port->CustomBaudRate() : BaudRateToInt(Port->BaudRate());
    return std::max<Integer>(rate, 0);
}

// These kinds come from a port in use, so they count as the loss of its device. Other kinds leave
// just their text for OpenSerialPort to show.
bool IsPortLossKind(TComExceptionKind Kind)
{
    return Kind == cePurgeFailed || Kind == ceWriteFailed || Kind == ceReadFailed;
}

// "Opening the port failed, Permission denied": the port's message with the system's reason, when it gave one.
QString PortFailureText(const QString& ComportMessage, const QString& SysMessage)
{
    return SysMessage.isEmpty() ? ComportMessage : ComportMessage + QStringLiteral(", ") + SysMessage;
}

} // namespace

// The name lets a factory tell the timers apart, such as "FTimer" and "FShadowTime". A factory
// must return a timer: AfterConstruction uses the result without testing it.
std::unique_ptr<TComEngineTimer> CreateComEngineTimer(const QString& Name)
{
    if (const TComEngineTimerFactory& factory = TimerFactory())
        return factory(Name);
    return std::make_unique<TWindowComEngineTimer>();
}

// Passes the installed factory by, so that a factory can itself call this for a real timer;
// through CreateComEngineTimer it would call itself again.
std::unique_ptr<TComEngineTimer> CreateWindowComEngineTimer()
{
    return std::make_unique<TWindowComEngineTimer>();
}

QString ComStateToText(TComState State)
{
    switch (State) {
    case cst_IDLE: return QStringLiteral("IDLE");
    case cst_TX: return QStringLiteral("TX");
    case cst_WAIT: return QStringLiteral("WAIT");
    case cst_RX: return QStringLiteral("RX");
    case cst_READY: return QStringLiteral("READY");
    case cst_TIMEDOUT: return QStringLiteral("TIMEDOUT");
    case cst_FAILED: return QStringLiteral("FAILED");
    }
    return QString();
}

QString TComEngine::DescribeState() const
{
    // Indexed by FComMod, so the texts must stand in the order of the TComMode values, and a new
    // mode needs a text here.
    static const char* const modes[] = {"serial", "Bluetooth LE", "gateway"};
    QString port = Port();
    if (port.isEmpty())
        port = QStringLiteral("-");
    // The first arg call fills %1 to %6 together; each later call takes the lowest number still
    // left, so their order must follow %7 to %11.
    QString text = QStringLiteral("engine %1 (%2, %3%4): state %5%6, repeat %7 of %8, %9 bytes out, %10 in, timer %11")
                       .arg(port, QLatin1String(modes[FComMod]),
                            Connected() ? QStringLiteral("open") : QStringLiteral("closed"),
                            KnownLost() ? QStringLiteral(", lost") : QString(), ComStateToText(FComState),
                            FInTransaction ? QStringLiteral(" (exchange out)") : QString())
                       .arg(FRetryCount)
                       .arg(GetAktMaxRetryCount())
                       .arg(FTxCount)
                       .arg(FRxCount)
                       .arg(FTimer && FTimer->Running() ? QStringLiteral("runs") : QStringLiteral("off"));
    if (FSendDataBytesAfterConnectOn)
        text += QStringLiteral(", a frame waits for the link");
    if (FComMod == tComM_SerialPort && FComPort)
        text += QStringLiteral("; ") + FComPort->DescribeCommandState();
    return text;
}

// An engine makes its timers in AfterConstruction and keeps them, so a factory has to be installed
// before the engine is created. The returned factory can be put back afterwards.
TComEngineTimerFactory SetComEngineTimerFactory(TComEngineTimerFactory Factory)
{
    TComEngineTimerFactory previous = std::move(TimerFactory());
    TimerFactory() = std::move(Factory);
    return previous;
}

// The signals are looked up at each use, so new ones also work for engines that already exist.
TComEngineUserSignals SetComEngineUserSignals(TComEngineUserSignals Signals)
{
    TComEngineUserSignals previous = std::move(UserSignals());
    UserSignals() = std::move(Signals);
    return previous;
}

// Asked once for each engine, in AfterConstruction; engines already created keep the port they
// have.
TComEngineModemPortFactory SetComEngineModemPortFactory(TComEngineModemPortFactory Factory)
{
    TComEngineModemPortFactory previous = std::move(ModemPortFactory());
    ModemPortFactory() = std::move(Factory);
    return previous;
}

// ---------------------------------------------------------------------------------------------------------
// Life

TComEngine::TComEngine() : TComponent(nullptr) {}

// BeforeDestruction leaves both port pointers null, so a port still set here shows that it has not
// run, and the clean-up is not done twice.
TComEngine::~TComEngine()
{
    // A plain delete skips BeforeDestruction: let go of what it would have freed.
    if (FComPort || FComPortForMBusMode)
        TComEngine::BeforeDestruction();
}

// The order matters: Init stops both timers, so they are made before it. The settings come before
// the gateway engine and port that are set up from them, and the modem port comes last because the
// method returns early when it cannot be made.
void TComEngine::AfterConstruction()
{
    TComponent::AfterConstruction();
    // The creator sets the real mode afterwards.
    FComMod = tComM_BluetoothBLE;
    FTerminatedErrorOn = false;

    FTimer = CreateComEngineTimer(QStringLiteral("FTimer"));
    FTimer->OnTimer = [this] { TimerTick(); };
    FShadowTime = CreateComEngineTimer(QStringLiteral("FShadowTime"));
    FShadowTime->OnTimer = [this] { ShadowTimeTick(); };

    FBluetoothBLSettings = Create<TMyBluetoothBLSettings>(this);
    FBluetoothBLSettings->SetMaxDiscoveryTimeInMiliSec(2500);
    FBluetoothBLSettings->SetSelectedServiceUUID(QUuid(QStringLiteral("{78561101-B19C-45A0-9762-34807607F5A2}")));
    FBluetoothBLSettings->SetReadCharacteristicUUID(QUuid(QStringLiteral("{78562001-B19C-45A0-9762-34807607F5A2}")));
    FBluetoothBLSettings->SetWriteCharacteristicUUID(QUuid(QStringLiteral("{78562002-B19C-45A0-9762-34807607F5A2}")));
    FBluetoothBLSettings->SetDeviceIdentifier(QString());
    FBluetoothBLSettings->SetEnabledServiceFilter(false);
    // The values above are defaults and not a change by the user, so the modified mark is taken
    // back.
    FBluetoothBLSettings->SetModified(false);

    FKestoModbusSettings = Create<TMyKestoModbusSettings>(this);
    FVDXMBUSCommandEngine = Create<TVDR120CommandEngine>(nullptr);
    // The gateway engine shares the settings object with this engine, so BeforeDestruction frees
    // the gateway engine first and the settings after it.
    FVDXMBUSCommandEngine->SetKestoModbusSettings(FKestoModbusSettings);
    FVDXMBUSCommandEngine->OnLogMsg = [this](TObject*, const QString& ClassName, const QString& Msg, int) {
        Log(ClassName, Msg);
    };

    FComPortForMBusMode = Create<TCustomComPort>(nullptr);
    // The bracket lets the port take the settings as one change instead of one after the other.
    FComPortForMBusMode->BeginUpdate();
    FComPortForMBusMode->SetPort(FKestoModbusSettings->Port());
    FComPortForMBusMode->SetBaudRate(FKestoModbusSettings->BaudRate());
    FComPortForMBusMode->SetCustomBaudRate(FKestoModbusSettings->CustomBaudRate());
    FComPortForMBusMode->SetDataBits(FKestoModbusSettings->DataBits());
    FComPortForMBusMode->SetStopBits(FKestoModbusSettings->StopBits());
    FComPortForMBusMode->SetParity(FKestoModbusSettings->Parity());
    FComPortForMBusMode->SetEvents(evRxChar | evTxEmpty);
    TComFlowControl* flow = FComPortForMBusMode->FlowControl();
    flow->SetOutCTSFlow(false);
    flow->SetOutDSRFlow(false);
    flow->SetXonXoffIn(false);
    flow->SetXonXoffOut(false);
    flow->SetControlDTR(dtrDisable);
    flow->SetControlRTS(rtsToggle);
    FComPortForMBusMode->EndUpdate();
    SetupPortHandlers(FComPortForMBusMode);
    FKestoModbusSettings->OnChanged = [this](TObject*) { KestoModbusSettingsChanged(); };

    Init();

    // Any failure to make the modem port leaves the engine alive with FComPort null. That is why
    // the methods that use FComPort test it, and why the getters have defaults to return.
    try {
        const TComEngineModemPortFactory& factory = ModemPortFactory();
        FComPort = factory ? factory() : Create<TMUT847ComPort>(nullptr);
    } catch (...) {
        FComPort = nullptr;
    }
    if (!FComPort) {
        // The engine goes on without it: the serial mode has nothing to open or send on.
        ShowUserMessage(TextNoComportObject);
        return;
    }
    // One start bit, eight data bits, the odd parity bit and one stop bit make 11 bits a byte, the
    // figure GetAnswerWaitTime and GetFrameEndTime reckon with.
    TSLComportSettings* user = FComPort->UserComPortSettings();
    user->BeginUpdate();
    user->SetBaudRate(br1200);
    user->SetDataBits(dbEight);
    user->SetStopBits(sbOne);
    user->Parity()->SetBits(prOdd);
    user->SetEvents(evRxChar | evTxEmpty);
    TComFlowControl* userFlow = user->FlowControl();
    userFlow->SetOutCTSFlow(false);
    userFlow->SetOutDSRFlow(false);
    userFlow->SetXonXoffIn(false);
    userFlow->SetXonXoffOut(false);
    userFlow->SetControlDTR(dtrDisable);
    userFlow->SetControlRTS(rtsToggle);
    user->EndUpdate();
    SetupPortHandlers(FComPort);
    // Include adds this setting to those the port already has, so the others stay in force.
    FComPort->SetCommandSendSettings(FComPort->CommandSendSettings().Include(CmdSendSet_SendImmediately));
}

// The order is events, timers, ports, link, then the settings. With the events cleared first,
// closing reaches no handler of the owner. FDestroying keeps the closing part from running a
// second time, and the frees below find null pointers then.
void TComEngine::BeforeDestruction()
{
    if (!FDestroying) {
        FDestroying = true;
        // The owner is freeing the engine: nobody is told about the closing any more.
        OnReceived = nullptr;
        OnError = nullptr;
        OnErrorByDataSend = nullptr;
        OnMessage = nullptr;
        OnStateChanged = nullptr;
        OnComStateChanged = nullptr;
        OnComEngineTerminatedError = nullptr;
        OnStartConnecting = nullptr;
        OnConnectingEnd = nullptr;
        OnDisconnected = nullptr;
        if (FTimer) {
            FTimer->Stop();
            FTimer->OnTimer = nullptr;
        }
        if (FShadowTime) {
            FShadowTime->Stop();
            FShadowTime->OnTimer = nullptr;
        }
        // The cast gives both list entries one type, without which the loop's list has no type to
        // deduce.
        for (TCustomComPort* port : {static_cast<TCustomComPort*>(FComPort), FComPortForMBusMode}) {
            if (!port)
                continue;
            try {
                // The port's handlers stay on while it is purged and closed, so that a failure
                // still reaches ComPortException and the log. They are taken off before the port
                // is freed, because they hold a pointer to this engine.
                if (port->Connected()) {
                    PurgePort(port);
                    port->Close();
                }
            } catch (...) {
                // A port that fails while closing is freed all the same.
                LogSwallowedException("Transport engine: closing a port before it is freed");
            }
            ClearPortHandlers(port);
        }
        // The link goes while the timers and settings still stand: its callbacks, such as
        // BLELinkConnectingEnd, use both.
        if (FBLELink) {
            FBLELink->Close();
            FBLELink.reset();
        }
    }
    FreeAndNil(FComPort);
    FreeAndNil(FComPortForMBusMode);
    FreeAndNil(FVDXMBUSCommandEngine);
    if (FKestoModbusSettings)
        FKestoModbusSettings->OnChanged = nullptr;
    FreeAndNil(FKestoModbusSettings);
    FreeAndNil(FBluetoothBLSettings);
    FTimer.reset();
    FShadowTime.reset();
    TComponent::BeforeDestruction();
}

// Both ports share these handlers. OnRxChar captures its port, because the bytes must be read from
// the port that raised the event; the other handlers go by FComMod when they name or judge a port.
void TComEngine::SetupPortHandlers(TCustomComPort* aPort)
{
    aPort->OnRxChar = [this, aPort](TObject*, Integer Count) { ComPortRxChar(aPort, Count); };
    aPort->OnBeforeOpen = [this](TObject*) { ComPortBeforeOpen(); };
    aPort->OnAfterOpen = [this](TObject*) { ComPortAfterOpen(); };
    aPort->OnBeforeClose = [this](TObject*) { ComPortBeforeClose(); };
    aPort->OnAfterClose = [this](TObject*) { ComPortAfterClose(); };
    aPort->OnException = [this](TObject*, TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                                const QString& SysMessage) {
        ComPortException(Kind, ComportMessage, SysError, SysMessage);
    };
}

void TComEngine::ClearPortHandlers(TCustomComPort* aPort)
{
    aPort->OnRxChar = nullptr;
    aPort->OnTxEmpty = nullptr;
    aPort->OnBeforeOpen = nullptr;
    aPort->OnAfterOpen = nullptr;
    aPort->OnBeforeClose = nullptr;
    aPort->OnAfterClose = nullptr;
    aPort->OnException = nullptr;
}

// Also takes off OnError, so an owner sets that handler after this has run. The figures are
// starting values: five repeats after the first send, a gap of 500 ms and an answer wait of 1000
// ms for the serial mode.
void TComEngine::Init()
{
    StopTimer();
    FShadowTime->Stop();
    OnError = nullptr;
    FInTransaction = false;
    FMaxRetryCount = 5;
    FRetryCount = 0;
    FGapTime = 500;
    FWaitTimeout = 1000;
    SetComState(cst_IDLE);
    ClearRxBuffer();
    ClearTxBuffer();
    FShadow_buffer.fill(0);
    FShadowCount = 0;
    FSendDataBytesAfterConnectOn = false;
}

// ---------------------------------------------------------------------------------------------------------
// Properties

void TComEngine::SetComState(TComState Value)
{
    // The events fire on each call, even when the value does not change. A handler may start or
    // end an exchange, so callers cannot count on the state being Value once this returns.
    FComState = Value;
    // Any change of state ends the receiver's right to pass the answer over, which is why
    // DeliverReceivedFrame sets the mark after going idle.
    FAnswerDelivered = false;
    if (OnComStateChanged)
        OnComStateChanged(this, Value);
    if (OnStateChanged)
        OnStateChanged(this, ComStateToText(Value));
}

void TComEngine::SetComMode(TComMode Value)
{
    if (Value == FComMod)
        return;
    // Closing acts on the transport of the current mode, so it has to come before the switch;
    // afterwards the old transport would stay open.
    Close();
    FComMod = Value;
}

bool TComEngine::Connected() const
{
    switch (FComMod) {
    case tComM_SerialPort: return FComPort && FComPort->Connected();
    case tComM_BluetoothBLE: return FBLELink && FBLELink->Connected();
    case tComM_KestoBRANModBUSOverHART: return FComPortForMBusMode && FComPortForMBusMode->Connected();
    }
    return false;
}

QString TComEngine::Port() const
{
    switch (FComMod) {
    case tComM_SerialPort: return FComPort ? FComPort->Port() : QString();
    case tComM_BluetoothBLE: return FBluetoothBLSettings->DeviceIdentifier();
    case tComM_KestoBRANModBUSOverHART: return FComPortForMBusMode->Port();
    }
    return QString();
}

void TComEngine::SetPort(const QString& Value)
{
    switch (FComMod) {
    case tComM_SerialPort:
        if (FComPort)
            FComPort->SetPort(Value);
        break;
    case tComM_BluetoothBLE: FBluetoothBLSettings->SetDeviceIdentifier(Value); break;
    case tComM_KestoBRANModBUSOverHART:
        // The name goes into the settings as well, or the next change of a setting would apply the
        // old name to the port again.
        FKestoModbusSettings->SetPort(Value);
        FComPortForMBusMode->SetPort(Value);
        break;
    }
}

// This and the other line settings below belong to the modem port in every mode, the gateway mode
// included. Without that port the getters give 1200 baud, eight data bits and one stop bit, Parity
// gives null, and the setters do nothing.
TBaudRate TComEngine::BaudRate() const
{
    return FComPort ? FComPort->BaudRate() : br1200;
}

void TComEngine::SetBaudRate(TBaudRate Value)
{
    if (FComPort)
        FComPort->SetBaudRate(Value);
}

TDataBits TComEngine::DataBits() const
{
    return FComPort ? FComPort->DataBits() : dbEight;
}

void TComEngine::SetDataBits(TDataBits Value)
{
    if (FComPort)
        FComPort->SetDataBits(Value);
}

TStopBits TComEngine::StopBits() const
{
    return FComPort ? FComPort->StopBits() : sbOne;
}

void TComEngine::SetStopBits(TStopBits Value)
{
    if (FComPort)
        FComPort->SetStopBits(Value);
}

TComParity* TComEngine::Parity() const
{
    return FComPort ? FComPort->Parity() : nullptr;
}

void TComEngine::SetParity(TComParity* Value)
{
    if (FComPort)
        FComPort->SetParity(Value);
}

// Ten and above are ignored and the old limit stays. At most nine repeats and the first send put a
// frame on the wire ten times, which is what MaxPassedOverAnswers is reckoned from.
void TComEngine::SetMaxRetryCount(Byte Value)
{
    if (Value < 10)
        FMaxRetryCount = Value;
}

bool TComEngine::DTRChangeDisabled() const
{
    return FComPort && FComPort->DTRChangeDisabled();
}

void TComEngine::SetDTRChangeDisabled(bool Value)
{
    if (FComPort)
        FComPort->SetDTRChangeDisabled(Value);
}

// The values are copied into the engine's own object and the caller keeps his. Null and the
// engine's own object are passed over.
void TComEngine::SetBluetoothBLSettings(TMyBluetoothBLSettings* Value)
{
    if (Value && Value != FBluetoothBLSettings)
        FBluetoothBLSettings->Assign(Value);
}

// The object itself is not exchanged, because the gateway command engine holds a pointer to it;
// its values are taken over instead.
void TComEngine::SetKestoModbusSettings(TMyKestoModbusSettings* Value)
{
    if (Value && Value != FKestoModbusSettings)
        FKestoModbusSettings->Assign(Value);
}

void TComEngine::KestoModbusSettingsChanged()
{
    // The settings apply themselves inside one update of the port.
    if (FComPortForMBusMode)
        FKestoModbusSettings->ApplyToComport(FComPortForMBusMode);
}

void TComEngine::SetBLELink(std::unique_ptr<TComEngineBLELink> Value)
{
    // The old link closes while FBLELink still points to it; the move below then destroys it. A
    // null Value leaves the engine without a link, which Open reports as an error.
    if (FBLELink)
        FBLELink->Close();
    FBLELink = std::move(Value);
}

Integer TComEngine::GetAktMaxRetryCount() const
{
    // The gateway mode has its own limit in its settings; the serial and Bluetooth LE modes share
    // the engine's.
    if (FComMod == tComM_KestoBRANModBUSOverHART)
        return FKestoModbusSettings->MaxRetryCount();
    return FMaxRetryCount;
}

// Hands out the engine's own buffer, not a copy: the bytes hold until the next exchange clears or
// overwrites them.
void TComEngine::GetInboundFrame(const Byte*& aBuffer, Word& aCount) const
{
    aBuffer = FRxBuffer.data();
    aCount = FRxCount;
}

void TComEngine::Log(const QString& ClassName, const QString& Msg)
{
    if (TComLogSink* sink = FLogForm.get())
        sink->Add_Log(ClassName, Msg, LogClass_AutoByClassName);
}

// ---------------------------------------------------------------------------------------------------------
// Timing

Cardinal TComEngine::GetAnswerWaitTime() const
{
    // The gateway and Bluetooth LE modes take a fixed time from their settings; the serial wait
    // grows with each repeat and with the length of the frame.
    switch (FComMod) {
    case tComM_SerialPort: {
        // The air time of the sent frame at 1200 baud, 11 bits a byte: 11000 / 1200 ms a byte.
        const Cardinal wait = static_cast<Cardinal>(FWaitTimeout) + FRetryCount * 100u;
        // 55/6 is 11000/1200 shortened, about 9.17 ms a byte. A frame of 20 bytes takes 183 ms,
        // below the 1000 ms wait, which stays. One of 200 bytes takes 1833 ms, so the wait becomes
        // 2016 ms, a tenth more than its air time; otherwise the timer could run out while the
        // frame is still being sent.
        const Cardinal airTime = FTxCount * 55u / 6u;
        return airTime > wait ? airTime * 11u / 10u : wait;
    }
    case tComM_BluetoothBLE: return static_cast<Cardinal>(FBluetoothBLSettings->TimeOutTimeInMiliSec());
    case tComM_KestoBRANModBUSOverHART: return static_cast<Cardinal>(FKestoModbusSettings->TimeOutTimeInMiliSec());
    }
    return 1000;
}

Cardinal TComEngine::GetActualGapTime() const
{
    Integer gap = 1000;
    switch (FComMod) {
    // Each repeat allows 50 ms more silence inside an answer: with a gap of 500 ms, the third
    // repeat waits 650 ms.
    case tComM_SerialPort: gap = FGapTime + FRetryCount * 50; break;
    case tComM_BluetoothBLE: gap = FBluetoothBLSettings->GapTimeInMiliSec(); break;
    case tComM_KestoBRANModBUSOverHART: gap = FKestoModbusSettings->GapTimeInMiliSec(); break;
    }
    // A negative setting becomes 0; cast to an unsigned number it would turn into a wait of weeks.
    return static_cast<Cardinal>(std::max(gap, 0));
}

Cardinal TComEngine::GetFrameEndTime() const
{
    // Over Bluetooth LE the answer crossed the modem's HART line, whose rate the modem port keeps.
    const Integer baud = PortBaud(FComMod == tComM_KestoBRANModBUSOverHART ? FComPortForMBusMode : FComPort);
    if (baud <= 0)
        return 0;
    // Two characters of 11 bits in milliseconds, rounded up: 19 ms at 1200 baud, 3 ms at 9600. The
    // result is at least 1 but no longer than the gap, so a complete answer does not wait longer
    // than an incomplete one.
    const long long twoCharacters = (2LL * 11 * 1000 + baud - 1) / baud;
    return static_cast<Cardinal>(std::min<long long>(std::max<long long>(twoCharacters, 1), GetActualGapTime()));
}

bool TComEngine::ReceivedFrameComplete() const
{
    // Without a completion test no answer counts as complete early, and each one ends by the full
    // gap.
    if (!FFrameCompletionTest || FRxCount == 0)
        return false;
    // The Modbus answer is judged by the gateway's own test, against the address and function code
    // of the request. FFrameCompletionTest serves here just as the switch that turns early
    // completion on.
    if (FComMod == tComM_KestoBRANModBUSOverHART) {
        const TVDR120CommandEngine* gateway = FVDXMBUSCommandEngine;
        return gateway
               && TVDR120CommandEngine::AnswerCompletion(FRxBuffer.data(), FRxCount, gateway->ModbusAddress(),
                                                         gateway->SendedModbusFunctionCode())
                      == cfc_Complete;
    }
    return FFrameCompletionTest(FRxBuffer.data(), FRxCount) == cfc_Complete;
}

void TComEngine::StopTimer()
{
    if (FTimer)
        FTimer->Stop();
}

void TComEngine::RestartTimer()
{
    // Bytes that came outside an exchange are logged first, so that their row stands before those
    // of the answer now awaited.
    FlushUndefinedRx();
    if (FComState == cst_WAIT)
        FTimer->Start(GetAnswerWaitTime());
    else if (FComState == cst_RX) {
        // A complete answer waits for two quiet characters, an incomplete one for the whole gap. A
        // frame end time of 0, from an unknown rate or a zero gap, falls back to the gap as well.
        const Cardinal frameEnd = ReceivedFrameComplete() ? GetFrameEndTime() : 0;
        FTimer->Start(frameEnd > 0 ? frameEnd : GetActualGapTime());
    } else {
        // No exchange waits or receives (a handler changed the state under it): the timer stays as it is.
        Log(ClassWARNING, QStringLiteral("No exchange to time in the state ") + ComStateToText(FComState));
        Beep();
    }
}

void TComEngine::TimerTick()
{
    // Stopped first, because the branches below can start a new exchange with its own timer, which
    // a later stop would kill.
    StopTimer();
    switch (FComState) {
    case cst_WAIT:
        // RetryAfterTimeout goes on only if the state is still TIMEDOUT after the events of this
        // change.
        SetComState(cst_TIMEDOUT);
        RetryAfterTimeout();
        break;
    case cst_RX:
        // Silence after received bytes is taken as the end of the answer, whole or not; judging
        // its content is left to the gateway engine or the receiver.
        SetComState(cst_READY);
        if (FComMod == tComM_KestoBRANModBUSOverHART)
            ProcessReceivedMBusFrame();
        else
            DeliverReceivedFrame();
        break;
    default:
        Log(ClassWARNING, QStringLiteral("Timer ran out in the state ") + ComStateToText(FComState));
        SetComState(cst_IDLE);
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Sending

void TComEngine::ClearRxBuffer()
{
    FRxCount = 0;
    FRxBuffer.fill(0);
}

void TComEngine::ClearTxBuffer()
{
    FTxCount = 0;
    FTxbuffer.fill(0);
}

// Null in the Bluetooth LE mode, so NoticeLostPort and ActivePortOpen are false there. Callers
// must look at the mode before they take a closed port for a failure.
TCustomComPort* TComEngine::ActivePort() const
{
    switch (FComMod) {
    case tComM_SerialPort: return FComPort;
    case tComM_KestoBRANModBUSOverHART: return FComPortForMBusMode;
    case tComM_BluetoothBLE: break;
    }
    return nullptr;
}

bool TComEngine::ActivePortOpen() const
{
    const TCustomComPort* port = ActivePort();
    return port && port->Connected();
}

// More than a query: finding the device gone reports the loss through the port's own event, so the
// exchange may already have ended when this returns true.
bool TComEngine::NoticeLostPort()
{
    TCustomComPort* port = ActivePort();
    return port && port->NoticeLostDevice();
}

bool TComEngine::BLELinkUsable()
{
    if (!FBLELink || !FBLELink->Connected())
        return false;
    if (FBLELink->ReadyToSend())
        return true;
    // A link that counts as connected but cannot switch notification on again would take the frame and never
    // answer: it is treated as broken and closed, so that a reconnection sets it up anew.
    Log(ClassWARNING, QStringLiteral("Bluetooth BLE link not usable (notify error), closing it."));
    FBLELink->Close();
    return false;
}

// The link writes the whole frame or nothing, so it gives FTxCount or 0. A port may write fewer
// bytes, which Send warns about. Zero or less is a failure for each caller.
int TComEngine::WriteTxBuffer()
{
    int written = 0;
    if (FComMod == tComM_BluetoothBLE)
        written = FBLELink && FBLELink->WriteFrame(FTxbuffer.data(), FTxCount) ? FTxCount : 0;
    else if (TCustomComPort* port = ActivePort())
        written = port->Write(FTxbuffer.data(), FTxCount);
    Fcount_by_sended_byte = written;
    return written;
}

// Ends in FAILED and not in IDLE. Send refuses in TX alone, so the next frame can still go out
// from here.
void TComEngine::WriteFailed(const QString& EventText)
{
    FErrorFlagByErrorSend = true;
    Log(ClassERR, QStringLiteral("Failed to send bytes of data! Send byte: ")
                      + Format(QStringLiteral("%d/%d"), {0, int(FTxCount)}));
    FInTransaction = false;
    SetComState(cst_FAILED);
    if (OnErrorByDataSend)
        OnErrorByDataSend(this, EventText, TComErrorKind::WriteFailed);
}

QString TComEngine::NoAnswerText()
{
    return QCoreApplication::translate("TComEngine", "No answer!");
}

QString TComEngine::PortLostText() const
{
    // Shown in the window whose read or send met the lost port: which port, and what brings it back.
    return QCoreApplication::translate("TComEngine",
                                       "Sending is impossible: the communication port %1 is lost!\r\nCheck the Modem "
                                       "and / or the communication port! Once the modem is back under this port name, "
                                       "the next read or send opens it again by itself; if it comes back under another "
                                       "port name, choose that port in \"Node Settings\".")
        .arg(EventPortName());
}

// A port closed by a loss stays "lost" until ComPortAfterOpen clears the mark, so the user reads
// what brings the port back instead of just that there is none.
void TComEngine::RefuseClosedPort()
{
    if (FLostUntilOpened)
        RefuseSend(TextPortLostLog, PortLostText(), TComErrorKind::PortLost);
    else
        RefuseSend(TextNoPortForSend(), TextNoPortForSend(), TComErrorKind::NoTransport);
}

void TComEngine::RefuseSend(const QString& LogText, const QString& EventText, TComErrorKind Kind)
{
    // Whatever exchange the engine still had going ends with the refusal, its answer timer too: left running, it
    // would run out later under an exchange begun meanwhile, or drop one without a word.
    StopTimer();
    SetComState(cst_FAILED);
    FInTransaction = false;
    Log(ClassERR, LogText);
    // Idle again before the event, so that its handler can send at once. Listeners to the state
    // see FAILED and then IDLE.
    SetComState(cst_IDLE);
    // A missing transport goes to OnError; a lost port or a refused frame goes to
    // OnErrorByDataSend.
    const TCEErrorEvent& event = Kind == TComErrorKind::NoTransport ? OnError : OnErrorByDataSend;
    if (event)
        event(this, EventText, Kind);
}

// Does not stop the answer timer: callers have done so before. The state is idle before the event,
// so that the handler may begin the next exchange.
void TComEngine::EndExchangeWithError(const QString& EventText, TComErrorKind Kind)
{
    FInTransaction = false;
    SetComState(cst_IDLE);
    if (OnError)
        OnError(this, EventText, Kind);
}

// True tells that the frame was written or waits for the Bluetooth LE link, not that an answer
// will come; the outcome arrives through the events. On false the caller has been told through an
// error event, if one is set.
bool TComEngine::Send(const Byte* Buffer, Word aCount)
{
    // TX alone counts as busy. A call in WAIT or RX drops the exchange under way and starts a new
    // one with this frame.
    if (FComState == cst_TX) {
        // The running exchange is left as it is.
        Log(ClassERR, TextTXStateActive());
        if (OnErrorByDataSend)
            OnErrorByDataSend(this, TextTXStateActive(), TComErrorKind::Busy);
        return false;
    }
    if (aCount == 0 || !Buffer) {
        RefuseSend(QStringLiteral("Error: The buffer Count=0! "), QStringLiteral("0 bytes send is impossible!"),
                   TComErrorKind::Refused);
        return false;
    }
    if (aCount > ComEngineBufferSize) {
        RefuseSend(
            Format(QStringLiteral("Error: The buffer Count=%d is more than %d! "), {int(aCount), ComEngineBufferSize}),
            Format(QStringLiteral("More than %d bytes send is impossible!"), {ComEngineBufferSize}),
            TComErrorKind::Refused);
        return false;
    }
    // FTerminatedErrorOn covers a loss already told and not yet followed by Open; NoticeLostPort
    // asks the port itself, for a device gone since the last read or write.
    if (FTerminatedErrorOn || NoticeLostPort()) {
        RefuseSend(TextPortLostLog, PortLostText(), TComErrorKind::PortLost);
        return false;
    }
    if (FComMod == tComM_KestoBRANModBUSOverHART && aCount > TVDR120CommandEngine::MaxHARTFrameLength) {
        // Function 65 carries a one-byte length, and the Modbus frame must stay within an RTU frame.
        RefuseSend(Format(QStringLiteral("Error: The HART frame does not fit an MBUS-frame! Count=%d (max. %d) "),
                          {int(aCount), TVDR120CommandEngine::MaxHARTFrameLength}),
                   Format(QStringLiteral("More than %d bytes send is impossible in HART-OVER-ModBus mode!"),
                          {TVDR120CommandEngine::MaxHARTFrameLength}),
                   TComErrorKind::Refused);
        return false;
    }

    // The caller's bytes may lie in one of the engine's own buffers, which are cleared below.
    TComEngineBuffer request;
    std::memcpy(request.data(), Buffer, aCount);
    Buffer = request.data();

    FErrorFlagByErrorSend = false;
    DiscardUndefinedRx();
    StopTimer();
    FReSendLastFrameNum = 0;
    FPassedOverAnswers = 0;
    ClearRxBuffer();
    // A frame that was still waiting for the link gives way to this one.
    FSendDataBytesAfterConnectOn = false;

    // The common end of a send, for all three modes. A short write is just warned about: the
    // answer timer then decides whether the frame is sent again. Zero bytes end the exchange at
    // once.
    auto writeAndFinish = [this] {
        const int written = WriteTxBuffer();
        if (written <= 0) {
            WriteFailed(QStringLiteral("Error: 0 byte send (@send)!"));
            return false;
        }
        if (written < FTxCount)
            Log(ClassWARNING, QStringLiteral("The number of bytes be sent does not match the number of bytes sent! ")
                                  + Format(QStringLiteral("(%d/%d)"), {written, int(FTxCount)}));
        AfterFrameSent();
        return true;
    };

    switch (FComMod) {
    case tComM_SerialPort:
        if (!ActivePortOpen()) {
            RefuseClosedPort();
            return false;
        }
        // TX comes before the buffer is filled, so a handler of the state event that calls Send is
        // refused as busy and cannot overwrite the frame.
        SetComState(cst_TX);
        FRetryCount = 0;
        FInTransaction = true;
        FTxCount = aCount;
        std::memcpy(FTxbuffer.data(), Buffer, aCount);
        Log(ClassSTX, TXDumpLog(FTxbuffer.data(), FTxCount));
        return writeAndFinish();

    case tComM_KestoBRANModBUSOverHART: {
        if (!ActivePortOpen()) {
            RefuseClosedPort();
            return false;
        }
        SetComState(cst_TX);
        FRetryCount = 0;
        FInTransaction = true;
        FTxCount = aCount;
        TCommandEngineFrameBufferType frame{};
        int count = 0;
        // The HART frame is wrapped into a Modbus frame, and the wrapped frame replaces it in
        // FTxbuffer. Repeats and ReSendLastFrame therefore send it as stored and do not wrap it
        // again.
        if (!FVDXMBUSCommandEngine->SendHARTFrame(Buffer, aCount)
            || !FVDXMBUSCommandEngine->GetOutgoingFrame(frame, count) || count <= 0) {
            const QString text = QStringLiteral("Get outgoing frame from CmdEngine-MBUS error!");
            Log(ClassERR, text);
            FInTransaction = false;
            SetComState(cst_FAILED);
            if (OnErrorByDataSend)
                OnErrorByDataSend(this, text, TComErrorKind::Refused);
            return false;
        }
        FTxbuffer.fill(0);
        std::copy_n(frame.begin(), count, FTxbuffer.begin());
        FTxCount = static_cast<Word>(count);
        Log(ClassSTX, MBusTXDumpLog(FTxbuffer.data(), FTxCount));
        return writeAndFinish();
    }

    case tComM_BluetoothBLE:
        if (BLELinkUsable()) {
            SetComState(cst_TX);
            FRetryCount = 0;
            FInTransaction = true;
            FTxCount = aCount;
            std::memcpy(FTxbuffer.data(), Buffer, aCount);
            Log(ClassSTX, TXDumpLog(FTxbuffer.data(), FTxCount));
            return writeAndFinish();
        }
        if (FBluetoothBLSettings->EnabledAutoReConnect()) {
            // The frame waits for the link, which sends it once it is up.
            FTxCount = aCount;
            FTxbuffer.fill(0);
            std::memcpy(FTxbuffer.data(), Buffer, aCount);
            // Must be set before Open, which clears FTxbuffer unless a frame is waiting for the
            // link.
            FSendDataBytesAfterConnectOn = true;
            // The attempt may fail before Open returns. Open or BLELinkConnectingEnd then sets
            // this mark and Send returns false. The second mark keeps the same failure from being
            // reported twice.
            FDeferredSendAborted = false;
            FDeferredSendFailureReported = false;
            // Returns at once; the link sends the frame once it is up.
            Open(false);
            return !FDeferredSendAborted;
        }
        RefuseSend(QStringLiteral("Not connected Bluetooth BLE device!"),
                   QStringLiteral("Not connected Bluetooth BLE device"), TComErrorKind::NoTransport);
        return false;
    }
    return false;
}

void TComEngine::AfterFrameSent()
{
    FSendDataBytesAfterConnectOn = false;
    StopTimer();
    // Must come before RestartTimer, which picks the answer wait or the gap by the state.
    SetComState(cst_WAIT);
    if (FTerminatedErrorOn) {
        Log(ClassERR, TextPortLostLog);
        // The loss, told while the frame went out, has had its exchange given up, or another begun, by whoever
        // heard of it: that one is left as it is. Otherwise this one ends with the loss.
        if (FComState == cst_WAIT)
            EndExchangeWithError(PortLostText(), TComErrorKind::PortLost);
        return;
    }
    RestartTimer();
}

void TComEngine::RetryAfterTimeout()
{
    // A handler that heard of TIMEDOUT may have closed the engine or begun another exchange; that
    // one is not to be repeated here.
    if (FComState != cst_TIMEDOUT)
        return;
    if (FTerminatedErrorOn) {
        Log(ClassERR, TextPortLostLog);
        EndExchangeWithError(PortLostText(), TComErrorKind::PortLost);
        return;
    }
    // Finding the port gone tells its loss, which ends the exchange; whoever heard of it may have begun another
    // exchange meanwhile (on the port opened again), which is left as it is.
    if (NoticeLostPort()) {
        Log(ClassERR, TextPortLostLog);
        return;
    }
    FErrorFlagByErrorSend = false;
    DiscardUndefinedRx();
    StopTimer();
    // A limit of 5 means six sends: the first and five repeats. In the serial mode, with the
    // starting values and a short frame, the waits run from 1000 to 1500 ms, so a silent device is
    // given up after about 7.5 s.
    if (FRetryCount >= GetAktMaxRetryCount()) {
        SetComState(cst_FAILED);
        FInTransaction = false;
        Log(ClassFERR, NoAnswerText());
        SetComState(cst_IDLE);
        if (OnError)
            OnError(this, NoAnswerText(), TComErrorKind::NoAnswer);
        return;
    }

    const bool ble = FComMod == tComM_BluetoothBLE;
    if (ble && !BLELinkUsable()) {
        ++FRetryCount;
        if (FBluetoothBLSettings->EnabledAutoReConnect()) {
            // The frame is still in FTxbuffer; the mark makes Open keep it and
            // BLELinkConnectingEnd send it.
            FSendDataBytesAfterConnectOn = true;
            FDeferredSendAborted = false;
            FDeferredSendFailureReported = false;
            // Returns at once; the link sends the frame once it is up.
            Open(false);
        } else {
            RefuseSend(QStringLiteral("Not connected Bluetooth BLE device!"),
                       QStringLiteral("Not connected Bluetooth BLE device"), TComErrorKind::NoTransport);
        }
        return;
    }
    if (!ble && !ActivePortOpen()) {
        RefuseClosedPort();
        return;
    }
    SetComState(cst_TX);
    // Counted before the write, so that the wait and the gap of this round are already the longer
    // ones.
    ++FRetryCount;
    FInTransaction = true;
    ClearRxBuffer();
    FSendDataBytesAfterConnectOn = false;
    // The stored frame goes again unchanged (in gateway mode the Modbus frame).
    if (FComMod == tComM_KestoBRANModBUSOverHART)
        Log(ClassRETRY, MBusTXDumpLog(FTxbuffer.data(), FTxCount));
    else
        Log(ClassRETRY, TXDumpLog(FTxbuffer.data(), FTxCount));
    const int written = WriteTxBuffer();
    if (written <= 0) {
        WriteFailed(ble ? QStringLiteral("Error: 0 byte send (@send)!")
                        : QStringLiteral("Error: 0 byte send (@resend)!"));
        return;
    }
    AfterFrameSent();
}

// Starts a fresh round with the stored frame: the repeats count from zero again, while
// FReSendLastFrameNum goes on counting the resends of this frame for the log. The result is true
// when the frame went out in this call, so it is false also when the frame now waits for the link.
bool TComEngine::ReSendLastFrame()
{
    if (FComState == cst_TX) {
        // Refused; the running exchange is left as it is.
        Log(ClassERR, TextTXStateActive());
        if (OnErrorByDataSend)
            OnErrorByDataSend(this, TextTXStateActive(), TComErrorKind::Busy);
        return false;
    }
    if (FTerminatedErrorOn || NoticeLostPort()) {
        RefuseSend(TextPortLostLog, PortLostText(), TComErrorKind::PortLost);
        return false;
    }
    if (FTxCount == 0) {
        // No frame is stored (the port was opened since): there is nothing to send again.
        RefuseSend(QStringLiteral("Error: The buffer Count=0! "), QStringLiteral("0 bytes send is impossible!"),
                   TComErrorKind::Refused);
        return false;
    }
    DiscardUndefinedRx();
    StopTimer();
    ClearRxBuffer();
    FPassedOverAnswers = 0;
    FSendDataBytesAfterConnectOn = false;

    const bool ble = FComMod == tComM_BluetoothBLE;
    // BLELinkUsable closes a link that cannot notify, so the branch below then finds a link ready
    // to be set up anew.
    const bool usable = ble ? BLELinkUsable() : ActivePortOpen();
    if (!usable) {
        if (!ble) {
            RefuseClosedPort();
        } else if (FBluetoothBLSettings->EnabledAutoReConnect()) {
            FSendDataBytesAfterConnectOn = true;
            FDeferredSendAborted = false;
            FDeferredSendFailureReported = false;
            // Returns at once; the link sends the frame once it is up.
            Open(false);
        } else {
            RefuseSend(QStringLiteral("Not connected Bluetooth BLE device!"),
                       QStringLiteral("Not connected Bluetooth BLE device"), TComErrorKind::NoTransport);
        }
        return false;
    }
    SetComState(cst_TX);
    FRetryCount = 0;
    FInTransaction = true;
    ++FReSendLastFrameNum;
    Log(ClassRETRY, Format(QStringLiteral("Resend Last frame (Retry num: %d):"), {FReSendLastFrameNum}));
    if (FComMod == tComM_KestoBRANModBUSOverHART)
        Log(ClassSTX, MBusTXDumpLog(FTxbuffer.data(), FTxCount));
    else
        Log(ClassSTX, TXDumpLog(FTxbuffer.data(), FTxCount));
    if (WriteTxBuffer() <= 0) {
        WriteFailed(QStringLiteral("Error: 0 byte send (@send)!"));
        return false;
    }
    AfterFrameSent();
    return true;
}

// Called by BLELinkConnectingEnd once the link is up. The frame is the one that Send, a repeat or
// ReSendLastFrame left in FTxbuffer, and it begins a full round of repeats.
bool TComEngine::SendStoredFrame()
{
    if (FComState == cst_TX) {
        if (OnErrorByDataSend)
            OnErrorByDataSend(this, TextTXStateActive(), TComErrorKind::Busy);
        return false;
    }
    if (FTerminatedErrorOn || FTxCount == 0 || NoticeLostPort()) {
        FInTransaction = false;
        SetComState(cst_FAILED);
        if (OnErrorByDataSend)
            OnErrorByDataSend(this, TextTXStateActive(),
                              FTerminatedErrorOn ? TComErrorKind::PortLost : TComErrorKind::Refused);
        return false;
    }
    DiscardUndefinedRx();
    SetComState(cst_TX);
    FRetryCount = 0;
    FInTransaction = true;
    FReSendLastFrameNum = 0;
    FPassedOverAnswers = 0;
    if (FComMod == tComM_KestoBRANModBUSOverHART)
        Log(ClassSTX, MBusTXDumpLog(FTxbuffer.data(), FTxCount));
    else
        Log(ClassSTX, TXDumpLog(FTxbuffer.data(), FTxCount));
    if (WriteTxBuffer() <= 0) {
        WriteFailed(QStringLiteral("Error: 0 byte send (@send)!"));
        return false;
    }
    AfterFrameSent();
    return true;
}

// For use inside OnReceived: the mark tested here is set just around that event. Nothing is sent;
// the engine waits a full answer time for the next frame. The change to WAIT clears the mark, so
// one answer cannot be passed over twice. On false nothing has changed.
bool TComEngine::PassOverAnswer()
{
    if (!FAnswerDelivered || FComState != cst_IDLE || FTerminatedErrorOn || FPassedOverAnswers >= MaxPassedOverAnswers)
        return false;
    ++FPassedOverAnswers;
    // The receiver has taken what it wanted of the answer; the next bytes start a new one.
    FRxCount = 0;
    FInTransaction = true;
    SetComState(cst_WAIT);
    RestartTimer();
    return true;
}

// Drops the exchange without an error event. Both open ports are purged, so that a late answer is
// not taken for the next one. The frame stays stored, and ReSendLastFrame can still send it.
void TComEngine::LastFrameDiscard()
{
    StopTimer();
    FInTransaction = false;
    SetComState(cst_IDLE);
    for (TCustomComPort* port : {static_cast<TCustomComPort*>(FComPort), FComPortForMBusMode})
        if (port && port->Connected())
            PurgePort(port);
}

// ---------------------------------------------------------------------------------------------------------
// Receiving

void TComEngine::ComPortRxChar(TCustomComPort* Sender, Integer Count)
{
    if (FComMod == tComM_BluetoothBLE || Count <= 0)
        return;
    // A negative result of a failed read becomes 0, so that it cannot lower the byte counts in
    // ReceiveChunk.
    ReceiveChunk(Count, [Sender](Byte* Dest, int Max) { return std::max<int>(Sender->Read(Dest, Max), 0); });
}

void TComEngine::BLELinkReceived(const QByteArray& Data)
{
    if (FComMod != tComM_BluetoothBLE || Data.isEmpty())
        return;
    // The offset moves on with each call, so ReceiveChunk can take the notified bytes in pieces as
    // it does from a port. Bytes it does not take are gone with Data; no input buffer keeps them.
    int offset = 0;
    ReceiveChunk(static_cast<int>(Data.size()), [&Data, &offset](Byte* Dest, int Max) {
        const int n = std::min<int>(Max, static_cast<int>(Data.size()) - offset);
        std::memcpy(Dest, Data.constData() + offset, n);
        offset += n;
        return n;
    });
}

void TComEngine::ReceiveChunk(int Count, const TByteSource& Source)
{
    // In RX the gap timer keeps running; it is restarted below just where the chunk may extend the
    // gap.
    if (FComState != cst_RX)
        StopTimer();
    if (FComState == cst_WAIT) {
        // The gap starts before the bytes are stored, because a first chunk larger than
        // GapRestartLimit does not start it further down.
        SetComState(cst_RX);
        RestartTimer();
    }
    switch (FComState) {
    case cst_RX:
        if (FRxCount + Count > ComEngineBufferSize) {
            // An answer that would overrun the buffer starts again with this chunk; the gap is not extended.
            FRxCount = 0;
            const int take = std::min(Count, ComEngineBufferSize);
            FRxCount = static_cast<Word>(Source(FRxBuffer.data(), take));
            if (Count > take) {
                // Whatever does not fit even then is read and dropped, so that it cannot pile up.
                Byte scratch[256];
                int dropped = 0;
                for (int left = Count - take; left > 0;) {
                    const int got = Source(scratch, std::min<int>(left, sizeof scratch));
                    if (got <= 0)
                        break;
                    dropped += got;
                    left -= got;
                }
                Log(ClassWARNING,
                    Format(QStringLiteral("Receive buffer overflow! %d received bytes dropped."), {dropped}));
            }
        } else {
            FRxCount = static_cast<Word>(FRxCount + Source(FRxBuffer.data() + FRxCount, Count));
            // A count of 300 still restarts the gap, 301 no longer does. The timer then runs out
            // even if bytes keep coming, so a noisy line cannot hold the exchange open.
            if (FRxCount <= GapRestartLimit)
                RestartTimer();
        }
        break;
    case cst_IDLE: ReceiveUndefined(Count, Source); break;
    default:
        // Not read: the bytes stay in the port's input buffer.
        break;
    }
}

// Takes bytes that arrive while no exchange is out. They go into their own buffer, so the last
// answer in FRxBuffer stays readable, and are logged together after a quiet time instead of chunk
// by chunk.
void TComEngine::ReceiveUndefined(int Count, const TByteSource& Source)
{
    for (int left = Count; left > 0;) {
        // A full buffer goes to the log to make room. That also stops the quiet timer, which is
        // started again below for the bytes that follow.
        if (FShadowCount >= ComEngineBufferSize)
            FlushUndefinedRx();
        const int got =
            Source(FShadow_buffer.data() + FShadowCount, std::min(left, ComEngineBufferSize - FShadowCount));
        if (got <= 0)
            break;
        FShadowCount = static_cast<Word>(FShadowCount + got);
        left -= got;
    }
    // The quiet time counts from the first byte; later bytes do not extend it.
    if (FShadowCount > 0 && !FShadowTime->Running())
        FShadowTime->Start(static_cast<Cardinal>(std::max(FGapTime, 0)));
}

void TComEngine::FlushUndefinedRx()
{
    if (FShadowCount == 0)
        return;
    // The count is taken and cleared before the row is written, so that a second call from within
    // the logging finds nothing left.
    const Word count = FShadowCount;
    FShadowCount = 0;
    FShadowTime->Stop();
    Log(ClassWARNING,
        QStringLiteral("Undefined Receive activity! Received ") + RXDumpLog(FShadow_buffer.data(), count));
}

// Drops the bytes without a log row, unlike FlushUndefinedRx. It is used where a new exchange
// begins or the port has failed.
void TComEngine::DiscardUndefinedRx()
{
    FShadowCount = 0;
    if (FShadowTime)
        FShadowTime->Stop();
}

void TComEngine::ShadowTimeTick()
{
    FShadowTime->Stop();
    // If an exchange has begun since the bytes came, they are dropped without a row.
    if (FComState == cst_IDLE)
        FlushUndefinedRx();
    else
        DiscardUndefinedRx();
}

void TComEngine::DeliverReceivedFrame()
{
    Log(ClassACK, RXDumpLog(FRxBuffer.data(), FRxCount));
    // The exchange has its answer: none is out any more (a receiver that passes the answer over waits anew), and a
    // close later ends nothing.
    FInTransaction = false;
    SetComState(cst_IDLE);
    // Set after SetComState, which clears it. With the state idle, the receiver can send its next
    // request from inside OnReceived or call PassOverAnswer.
    FAnswerDelivered = true;
    if (OnReceived)
        OnReceived(this, FRxBuffer, FRxCount);
    // Only the receiver may pass the answer over, and only while it has it.
    FAnswerDelivered = false;
}

// Unwraps the gateway's answer in three steps: the Modbus frame must check out, it must carry no
// error code, and its function must be the one that carries HART frames. A failed step ends the
// exchange with an error and an empty answer; the request is not repeated, since repeats follow
// silence alone.
void TComEngine::ProcessReceivedMBusFrame()
{
    Log(ClassACK, MBusRXDumpLog(FRxBuffer.data(), FRxCount));
    Log(ClassSYS, QStringLiteral("Processing received MBUS-frame..."));
    if (!FVDXMBUSCommandEngine->ExecuteProcessRecivedData(FRxBuffer.data(), FRxCount)) {
        Log(ClassSYS, QStringLiteral("Error - not successfull processing received MBUS-frame..."));
        // An empty count keeps GetInboundFrame from handing out the rejected Modbus bytes as an
        // answer.
        FRxCount = 0;
        EndExchangeWithError(NoAnswerText(), TComErrorKind::NoAnswer);
        return;
    }
    Log(ClassSYS, QStringLiteral("MBUS-frame processed ok."));
    const Word code = FVDXMBUSCommandEngine->ErrorAndStatus().Error;
    if (code != 0) {
        Log(ClassERR, QStringLiteral("MBUS-frame received error! -> Error code: ") + IntToStr(int(code))
                          + QStringLiteral(" ErrorMsg: ")
                          + TVDR120CommandEngine::GetErrorMsgAtMBusErrorCode(static_cast<Byte>(code)));
        FRxCount = 0;
        // This one code is told as NoAnswer with the usual text, so callers need no case of their
        // own for the gateway; other codes are told as BadAnswer.
        if (code == TVDR120CommandEngine::ErrorCodeNoHARTAnswer) {
            // The gateway got no HART answer: for the caller the same as a silent device.
            FInTransaction = false;
            SetComState(cst_IDLE);
            Log(ClassFERR, NoAnswerText());
            if (OnError)
                OnError(this, NoAnswerText(), TComErrorKind::NoAnswer);
        } else {
            EndExchangeWithError(QStringLiteral("MBUS-frame received error!"), TComErrorKind::BadAnswer);
        }
        return;
    }
    if (FVDXMBUSCommandEngine->ReceivedModbusFunctionCode() == TVDR120CommandEngine::fncHARTFrame) {
        // The HART frame takes the place of the Modbus answer in FRxBuffer, so that receivers get
        // the same kind of bytes as in the serial mode.
        FRxBuffer.fill(0);
        Word count = 0;
        if (FVDXMBUSCommandEngine->GetReceivedHARTFrame(std::span<Byte>(FRxBuffer), count)) {
            FRxCount = std::min<Word>(count, ComEngineBufferSize);
            Log(ClassSYS,
                QStringLiteral("Unpacking HART frame from MBUS-frame ok. Send unpacked frame to HART engine..."));
            DeliverReceivedFrame();
            return;
        }
        Log(ClassERR, QStringLiteral("Error unpacking HART frame from MBUS-frame!"));
        FRxCount = 0;
        EndExchangeWithError(QStringLiteral("Error unpacking HARTFrame from MBUS-frame!"), TComErrorKind::BadAnswer);
        return;
    }
    const QString text = QStringLiteral("Error Received MBUS Function code!");
    Log(ClassERR, text);
    FRxCount = 0;
    EndExchangeWithError(text, TComErrorKind::BadAnswer);
}

// ---------------------------------------------------------------------------------------------------------
// Ports

void TComEngine::ComPortException(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                                  const QString& SysMessage)
{
    // An open that failed names this reason when it tells of the failure.
    FLastPortFailure = PortFailureText(ComportMessage, SysMessage);
    // Other kinds, a failed open among them, stop here and leave just their text. In the Bluetooth
    // LE mode a port's failure does not touch the exchange.
    if (FComMod == tComM_BluetoothBLE || !IsPortLossKind(Kind))
        return;
    // A frame on its way out is not counted: its write reports its own failure.
    const bool exchangeOut = FComState == cst_WAIT || FComState == cst_RX || FComState == cst_TIMEDOUT;
    DiscardUndefinedRx();
    StopTimer();
    FInTransaction = false;
    // Whether an exchange was out is decided above, because this change of state hides it.
    SetComState(cst_FAILED);
    Log(ClassERR, Format(QStringLiteral("ComEngineError:  ComportMsg: %s, Error code: %d, Message: %s"),
                         {ComportMessage, static_cast<long long>(SysError), SysMessage}));
    // Set whether or not anyone listens, and cleared when a port opens. FTerminatedErrorOn is
    // cleared as soon as Open is called, even if that open then fails.
    FLostUntilOpened = true;
    if (OnComEngineTerminatedError && !FTerminatedErrorOn) {
        // Told once; whoever takes the notice in ends what waits on the port.
        FTerminatedErrorOn = true;
        OnComEngineTerminatedError(this, QStringLiteral("A kommunikációs port megszünt!"), -1);
        return;
    }
    // Nobody hears of the loss: the exchange that was out ends with it as with any other error, or the operation
    // waiting for it would wait with no timer running and no answer to come.
    if (exchangeOut)
        EndExchangeWithError(PortLostText(), TComErrorKind::PortLost);
}

// Unlike Port, this gives a serial port name in the Bluetooth LE mode too, the modem port's and
// not the device identifier.
QString TComEngine::EventPortName() const
{
    if (FComMod == tComM_KestoBRANModBUSOverHART)
        return FComPortForMBusMode ? FComPortForMBusMode->Port() : QString();
    return FComPort ? FComPort->Port() : QString();
}

void TComEngine::ComPortBeforeOpen()
{
    // The log's row and what the windows show, in the language chosen.
    const QString text = QCoreApplication::translate("TComEngine", "Start opening port: %1").arg(EventPortName());
    Log(ClassSYS, text);
    if (OnMessage)
        OnMessage(this, text);
}

void TComEngine::ComPortAfterOpen()
{
    // A port open again after its loss was connected again, and its modem woke with it.
    if (std::exchange(FLostUntilOpened, false) && FComPort && FComPort->CommandEngine())
        FComPort->CommandEngine()->ForgetModemTurnedOff();
    // The level goes to both ports whichever of them opened, and follows the modem port's setting:
    // low when DTR changes are disabled, high otherwise.
    const bool level = !DTRChangeDisabled();
    for (TCustomComPort* port : {static_cast<TCustomComPort*>(FComPort), FComPortForMBusMode})
        if (port)
            port->SetDTR(level);
    const QString port = EventPortName();
    Log(ClassSYS, QCoreApplication::translate("TComEngine", "%1 Opened successfuly.").arg(port));
    if (OnMessage)
        OnMessage(this, QCoreApplication::translate("TComEngine", "%1 Opened.").arg(port));
}

// Covers closes that do not come through CloseLink, which purges its port itself.
void TComEngine::ComPortBeforeClose()
{
    for (TCustomComPort* port : {static_cast<TCustomComPort*>(FComPort), FComPortForMBusMode})
        if (port && port->Connected())
            PurgePort(port);
}

void TComEngine::ComPortAfterClose()
{
    Log(ClassSYS, QCoreApplication::translate("TComEngine", "Port Closed."));
    if (OnMessage)
        OnMessage(this, QCoreApplication::translate("TComEngine", "%1 Port Closed.").arg(EventPortName()));
}

void TComEngine::PurgePort(TCustomComPort* aPort)
{
    // A failing purge reaches ComPortException through the port's exception event.
    aPort->ClearBuffer(true, true);
}

void TComEngine::OpenSerialPort(TCustomComPort* aPort)
{
    // An open port is left alone and no event is raised; past this line OnStartConnecting is
    // followed by one OnConnectingEnd.
    if (aPort->Connected())
        return;
    if (OnStartConnecting)
        OnStartConnecting(this);
    // Cleared first, so that the message cannot name the reason of an earlier failure.
    FLastPortFailure.clear();
    try {
        aPort->Open();
    } catch (const EComPort& failure) {
        // A port without the engine's handler raises its failure to this call.
        FLastPortFailure = PortFailureText(failure.Message(), failure.SysMessage());
    }
    // Connected decides and not the exception: with the engine's handler set, a failed open
    // reaches ComPortException, which keeps the reason, and Open returns.
    if (!aPort->Connected()) {
        // The port is named with the reason the port reported.
        const QString reason = FLastPortFailure.isEmpty() ? QString() : QStringLiteral(": ") + FLastPortFailure;
        // Reads for example "Failed to open comport! (COM3: Opening the port failed, Permission
        // denied)"; without a reason just the port name stands in the brackets.
        const QString text = QStringLiteral("Failed to open comport! (") + aPort->Port() + reason + QLatin1Char(')');
        Log(ClassERR, text);
        if (OnMessage)
            OnMessage(this, text);
    }
    if (OnConnectingEnd)
        OnConnectingEnd(this, aPort->Connected());
}

void TComEngine::Open(bool aWaitEndConncetionProcess)
{
    // A new open gives the port another chance, so sends are no longer refused for a loss already
    // told. FLostUntilOpened stays until the port has really opened.
    FTerminatedErrorOn = false;
    StopTimer();
    FInTransaction = false;
    FRetryCount = 0;
    SetComState(cst_IDLE);
    ClearRxBuffer();
    // A frame waiting for the Bluetooth LE link stays for it.
    if (!FSendDataBytesAfterConnectOn)
        ClearTxBuffer();

    switch (FComMod) {
    case tComM_SerialPort:
        if (FComPort) {
            OpenSerialPort(FComPort);
            break;
        }
        Log(ClassERR, TextNoComportObject);
        if (OnMessage)
            OnMessage(this, TextNoComportObject);
        // The end of the attempt is told even with nothing to open, so that a caller waiting for
        // it does not wait on.
        if (OnConnectingEnd)
            OnConnectingEnd(this, false);
        break;
    case tComM_KestoBRANModBUSOverHART:
        Log(ClassSYS, QStringLiteral("Special HART-OVER-ModBus activated..."));
        OpenSerialPort(FComPortForMBusMode);
        break;
    case tComM_BluetoothBLE:
        if (FBLELink) {
            FBLELink->Open(aWaitEndConncetionProcess);
            break;
        }
        Log(ClassERR, TextBLENil);
        if (FSendDataBytesAfterConnectOn) {
            // The frame that waited for this link will not go: the caller hears of it now.
            FSendDataBytesAfterConnectOn = false;
            // Send reads this mark after Open returns and gives back false.
            FDeferredSendAborted = true;
            if (OnError)
                OnError(this, TextBLENil, TComErrorKind::NoTransport);
        }
        if (OnConnectingEnd)
            OnConnectingEnd(this, false);
        break;
    }
}

void TComEngine::Close()
{
    // An exchange still out when the port closes gets no answer and no timer any more: it ends here with an
    // error, or whoever waits for it (a window's read, polling) would wait for ever.
    const bool exchangeOut = FInTransaction;
    FInTransaction = false;
    SetComState(cst_IDLE);
    StopTimer();
    // The timer is stopped and the state idle before the transport goes, so nothing can time out
    // or repeat while it closes.
    CloseLink();
    if (!exchangeOut)
        return;
    // The error is told last, with the link closed, so that its handler may open and send again.
    // After a loss the text names the lost port.
    if (FLostUntilOpened || FTerminatedErrorOn) {
        Log(ClassERR, TextPortLostLog);
        EndExchangeWithError(PortLostText(), TComErrorKind::PortLost);
    } else {
        Log(ClassERR, TextNoPortForSend());
        EndExchangeWithError(TextNoPortForSend(), TComErrorKind::NoTransport);
    }
}

// Goes by the current mode, which is why SetComMode closes before it switches. OnDisconnected is
// raised here just for a port that was open; the Bluetooth LE link reports its own end through
// BLELinkDisconnected.
void TComEngine::CloseLink()
{
    switch (FComMod) {
    case tComM_SerialPort:
        if (FComPort && FComPort->Connected()) {
            PurgePort(FComPort);
            FComPort->Close();
            if (OnDisconnected)
                OnDisconnected(this);
        }
        break;
    case tComM_KestoBRANModBUSOverHART:
        Log(ClassSYS, QStringLiteral("HART-OVER ModBus mode off."));
        if (FComPortForMBusMode->Connected()) {
            PurgePort(FComPortForMBusMode);
            FComPortForMBusMode->Close();
            if (OnDisconnected)
                OnDisconnected(this);
        }
        break;
    case tComM_BluetoothBLE:
        if (FBLELink)
            FBLELink->Close();
        break;
    }
}

void TComEngine::BLELinkConnectingEnd(bool aConnected)
{
    // Read before any event, because the handlers called below can clear or set the flag.
    const bool pending = FSendDataBytesAfterConnectOn;
    if (pending && !aConnected) {
        // The frame that waited for the link will not go: the exchange ends here, with an error unless the
        // link already told why.
        FSendDataBytesAfterConnectOn = false;
        FDeferredSendAborted = true;
        FInTransaction = false;
        StopTimer();
        SetComState(cst_IDLE);
        // When the link gave its reason, BLELinkFailed has already passed it on, and a second
        // error would report one failure twice.
        if (!FDeferredSendFailureReported) {
            const QString text = QStringLiteral("Not connected Bluetooth BLE device");
            Log(ClassERR, text + QLatin1Char('!'));
            if (OnError)
                OnError(this, text, TComErrorKind::NoTransport);
        }
    }
    if (OnConnectingEnd)
        OnConnectingEnd(this, aConnected);
    // The flag is tested again because the OnConnectingEnd handler may have sent a frame of its
    // own, which replaces the waiting one.
    if (aConnected && pending && FSendDataBytesAfterConnectOn && FBluetoothBLSettings->EnabledAutoReConnect()) {
        // Cleared before the send, so that events raised by it do not find the frame still
        // waiting.
        FSendDataBytesAfterConnectOn = false;
        SendStoredFrame();
    }
    FSendDataBytesAfterConnectOn = false;
}

void TComEngine::BLELinkLog(bool Error, const QString& Msg)
{
    Log(Error ? ClassERR : ClassSYS, Msg);
}

void TComEngine::BLELinkStartConnecting()
{
    if (OnStartConnecting)
        OnStartConnecting(this);
}

void TComEngine::BLELinkMessage(const QString& Msg)
{
    if (OnMessage)
        OnMessage(this, Msg);
}

void TComEngine::BLELinkFailed(const QString& Text)
{
    // The link reports a failure before the end of its attempt, so BLELinkConnectingEnd finds this
    // mark and stays silent about the waiting frame.
    if (FSendDataBytesAfterConnectOn)
        FDeferredSendFailureReported = true;
    if (OnError)
        OnError(this, Text, TComErrorKind::NoTransport);
}

// The exchange is not touched: one still out runs into its answer timeout, and RetryAfterTimeout
// then reconnects or refuses as the settings say.
void TComEngine::BLELinkDisconnected()
{
    if (OnDisconnected)
        OnDisconnected(this);
}
