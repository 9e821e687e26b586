/*
 * Keeps a serial port's settings, passes them to a backend and turns the backend's callbacks into
 * port notifications. Property setters store a value, then either apply it to the open device or
 * mark it for the outermost EndUpdate. Opening and closing are guarded by flags against reentry
 * from their own handlers. Failures go through RaiseError to DoException, which either calls a
 * handler or throws. Since a handler may free the port, code that runs one and still needs the
 * port takes a weak pointer to FLife beforehand and tests it before reading a field again.
 */
#include "platform/ComPort.h"

#include "platform/Application.h"
#include "platform/FlagScope.h"

#include <QDebug>

#include <mutex>
#include <utility>

namespace {

// Runs work that the event loop started on the port; what escapes it goes to the application's handler, not into
// Qt, named by the port and by what the port was doing. The name is a copy: the work may free the port.
template <class F>
void FromEventLoop(QString Port, const char* What, F&& Work)
{
    // The catch takes everything, including exceptions that don't derive from std::exception. Work
    // runs before this function returns, so callers may pass lambdas that capture their locals by
    // reference.
    try {
        Work();
    } catch (...) {
        HandleApplicationException(std::current_exception(),
                                   QStringLiteral("serial port %1, %2").arg(Port, QLatin1String(What)));
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
void TComParity::SetBits(TParityBits Value)
{
    // An equal value ends here, so OnChange fires only for a real difference and the owning port
    // doesn't reapply its line settings for nothing.
    if (Value == FBits)
        return;
    FBits = Value;
    Changed();
}

void TComParity::SetCheck(bool Value)
{
    if (Value == FCheck)
        return;
    FCheck = Value;
    Changed();
}

void TComParity::Assign(TPersistent* Source)
{
    // A null Source also gives a null cast result, so it takes the same inherited path as an
    // object of a foreign class.
    auto* source = dynamic_cast<TComParity*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    if (source->FBits == FBits && source->FCheck == FCheck)
        return;
    // Both fields are written before Changed(), so the handler sees the complete new parity and
    // never a mix of old and new.
    FBits = source->FBits;
    FCheck = source->FCheck;
    Changed();
}

void TComParity::Changed()
{
    // The handler is called through a local copy: it may replace or clear OnChange, which would
    // otherwise destroy the function object while it runs. Nothing of this object is touched after
    // the call.
    if (const TNotifyEvent handler = OnChange)
        handler(this);
}

// ---------------------------------------------------------------------------------------------------------
void TComBuffer::SetInputSize(Integer Value)
{
    if (Value == FInputSize)
        return;
    FInputSize = Value;
    Changed();
}

void TComBuffer::SetOutputSize(Integer Value)
{
    if (Value == FOutputSize)
        return;
    FOutputSize = Value;
    Changed();
}

void TComBuffer::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TComBuffer*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // Both sizes are compared before either is stored, so a copy that changes the two of them
    // still gives a single notification.
    if (source->FInputSize == FInputSize && source->FOutputSize == FOutputSize)
        return;
    FInputSize = source->FInputSize;
    FOutputSize = source->FOutputSize;
    Changed();
}

void TComBuffer::Changed()
{
    if (const TNotifyEvent handler = OnChange)
        handler(this);
}

// ---------------------------------------------------------------------------------------------------------
template <class T>
void TComFlowControl::Store(T& Field, T Value)
{
    // T is deduced from both arguments, so the field and the value must have exactly the same
    // type. One body thus serves the bool and the enum settings with the same rule: no
    // notification without a change.
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

void TComFlowControl::SetOutCTSFlow(bool Value)
{
    Store(FOutCTSFlow, Value);
}
void TComFlowControl::SetOutDSRFlow(bool Value)
{
    Store(FOutDSRFlow, Value);
}
void TComFlowControl::SetControlDTR(TDTRFlowControl Value)
{
    Store(FControlDTR, Value);
}
void TComFlowControl::SetControlRTS(TRTSFlowControl Value)
{
    Store(FControlRTS, Value);
}
void TComFlowControl::SetXonXoffOut(bool Value)
{
    Store(FXonXoffOut, Value);
}
void TComFlowControl::SetXonXoffIn(bool Value)
{
    Store(FXonXoffIn, Value);
}

void TComFlowControl::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TComFlowControl*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // A setting added to this class must join both this comparison and the copies below. Left out
    // of the comparison, a difference in that setting alone would be dropped silently.
    if (source->FOutCTSFlow == FOutCTSFlow && source->FOutDSRFlow == FOutDSRFlow && source->FControlDTR == FControlDTR
        && source->FControlRTS == FControlRTS && source->FXonXoffOut == FXonXoffOut && source->FXonXoffIn == FXonXoffIn)
        return;
    FOutCTSFlow = source->FOutCTSFlow;
    FOutDSRFlow = source->FOutDSRFlow;
    FControlDTR = source->FControlDTR;
    FControlRTS = source->FControlRTS;
    FXonXoffOut = source->FXonXoffOut;
    FXonXoffIn = source->FXonXoffIn;
    Changed();
}

void TComFlowControl::Changed()
{
    if (const TNotifyEvent handler = OnChange)
        handler(this);
}

// ---------------------------------------------------------------------------------------------------------
TCustomComPort::TCustomComPort(TComponent* AOwner)
    : TComponent(AOwner), FParity(CreateOwned<TComParity>()), FBuffer(CreateOwned<TComBuffer>()),
      FFlowControl(CreateOwned<TComFlowControl>())
{
    // Parity and flow control share one path because LineSettings() reads both of them; the buffer
    // sizes are no part of it and have their own hook.
    FParity->OnChange = [this](TObject*) { LineSettingsChanged(); };
    FFlowControl->OnChange = [this](TObject*) { LineSettingsChanged(); };
    FBuffer->OnChange = [this](TObject*) { BufferChanged(); };
}

TCustomComPort::~TCustomComPort()
{
    // Expires the weak pointers first, so that a backend callback arriving while the device closes
    // returns before it reads a half-destroyed port.
    FLife.reset();
    // Reached open only by a plain delete; the device still closes, without notifications.
    if (FConnected && FBackend)
        FBackend->Close();
}

void TCustomComPort::BeforeDestruction()
{
    TComponent::BeforeDestruction();
    // A close notification may throw. The exception is handed to the application here so that the
    // destruction can go on.
    try {
        Close();
    } catch (...) {
        HandleApplicationException(std::current_exception());
    }
}

// ---- opening and closing ----------------------------------------------------------------------------------
namespace {

// The port list reads the folder on its own thread.
std::mutex DeviceFolderLock;
QString DeviceFolderValue = QStringLiteral("/dev");

} // namespace

QString TCustomComPort::DeviceFolder()
{
    const std::lock_guard<std::mutex> lock(DeviceFolderLock);
    // The copy is made while the lock is still held; a reference would let another thread read the
    // string during a change.
    return DeviceFolderValue;
}

QString TCustomComPort::SetDeviceFolder(const QString& Folder)
{
    const std::lock_guard<std::mutex> lock(DeviceFolderLock);
    // Swapping under one lock makes the answer exactly the value that was replaced, which
    // TScopedDeviceFolder relies on to put it back.
    return std::exchange(DeviceFolderValue, Folder.isEmpty() ? QStringLiteral("/dev") : Folder);
}

QString TCustomComPort::DevicePathFor(const QString& Port)
{
    // With the folder "/dev", "ttyUSB0" becomes "/dev/ttyUSB0" and "/dev/pts/3" stays as it is. An
    // empty name stays empty instead of turning into the folder's own path "/dev/".
    if (Port.isEmpty() || Port.startsWith(QLatin1Char('/')))
        return Port;
    return DeviceFolder() + QLatin1Char('/') + Port;
}

void TCustomComPort::Open()
{
    // FOpening stops a handler of the running open from starting a second one, and FClosing stops
    // a before-close handler from reopening a port that is still connected.
    if (FConnected || FOpening || FClosing)
        return;
    std::weak_ptr<char> life = FLife;
    {
        // The scope covers the failure notifications too, so an Open() called from OnException or
        // OnOpenedSuccesfull(false) returns at once; a retry has to come later. It ends before
        // DoAfterOpen.
        TFlagScope opening(FOpening, FLife);
        DoBeforeOpen();
        if (life.expired() || FConnected)
            return;
        TSerialBackend& backend = EnsureBackend();
        if (!backend.Open(DevicePath(), LineSettings())) {
            // Copied, because the handlers run below may free the port and the backend with it.
            const TSerialError error = backend.LastError();
            // Without an OnException handler RaiseError throws. The failed open is still announced
            // before the exception goes on to the caller; with a handler, the same announcement
            // follows the normal return.
            try {
                RaiseError(error);
            } catch (...) {
                if (!life.expired())
                    DoOpenedSuccesfull(false);
                throw;
            }
            if (!life.expired())
                DoOpenedSuccesfull(false);
            return;
        }
        FConnected = true;
        // DTR is sent to the device either way, RTS only when it is to be raised. With
        // rtsHandshake or rtsToggle, FRTS stays false and no RTS call is made here.
        FDTR = FFlowControl->ControlDTR() == dtrEnable;
        backend.SetDTR(FDTR);
        FRTS = FFlowControl->ControlRTS() == rtsEnable;
        if (FRTS)
            backend.SetRTS(true);
    }
    DoAfterOpen();
    if (life.expired())
        return;
    DoOpenedSuccesfull(true);
}

void TCustomComPort::Close()
{
    if (!FConnected || FClosing)
        return;
    std::weak_ptr<char> life = FLife;
    {
        TFlagScope closing(FClosing, FLife);
        // The port still counts as connected here, so a handler can write or read one last time.
        // If it throws, the device isn't closed and the port stays open.
        DoBeforeClose();
        if (life.expired() || !FConnected)
            return;
        if (FBackend)
            FBackend->Close();
        FConnected = false;
        FDTR = false;
        FRTS = false;
    }
    // Called after the flags are cleared and the closing scope has ended, so a handler may open
    // the port again from here.
    DoAfterClose();
}

void TCustomComPort::SetConnected(bool Value)
{
    if (HasState(csLoading)) {
        // The last value set while loading wins: true followed by false opens nothing.
        FConnectOnLoad = Value;
        return;
    }
    if (Value)
        Open();
    else
        Close();
}

void TCustomComPort::Loaded()
{
    TComponent::Loaded();
    // The request is cleared before Open() runs, so a failed open isn't tried again by a later
    // Loaded().
    if (std::exchange(FConnectOnLoad, false))
        Open();
}

void TCustomComPort::SetPort(const QString& Value)
{
    if (Value == FPort)
        return;
    if (!FConnected || FUpdateCount > 0) {
        FPort = Value;
        // Inside an update Port() gives the new name at once while the device stays open under the
        // old one. The mark isn't taken back: a change from A to B and back to A still reopens the
        // port at EndUpdate.
        FPortChanged = FPortChanged || FConnected;
        return;
    }
    // The close notifications still see the old name, the open ones the new.
    std::weak_ptr<char> life = FLife;
    Close();
    if (life.expired())
        return;
    FPort = Value;
    Open();
}

// ---- line settings ----------------------------------------------------------------------------------------
void TCustomComPort::SetBaudRate(TBaudRate Value)
{
    if (Value == FBaudRate)
        return;
    FBaudRate = Value;
    LineSettingsChanged();
}

void TCustomComPort::SetCustomBaudRate(Integer Value)
{
    if (Value == FCustomBaudRate)
        return;
    FCustomBaudRate = Value;
    // Announced even when BaudRate() isn't brCustom. LineSettings() then gives the same rate as
    // before, but the hook still runs for descendants.
    LineSettingsChanged();
}

void TCustomComPort::SetDataBits(TDataBits Value)
{
    if (Value == FDataBits)
        return;
    FDataBits = Value;
    LineSettingsChanged();
}

void TCustomComPort::SetStopBits(TStopBits Value)
{
    if (Value == FStopBits)
        return;
    FStopBits = Value;
    LineSettingsChanged();
}

void TCustomComPort::SetParity(TComParity* Value)
{
    // Null and the port's own object are ignored. Assign reports a difference through OnChange, so
    // no call to LineSettingsChanged is needed here.
    if (Value && Value != FParity.get())
        FParity->Assign(Value);
}

void TCustomComPort::SetBuffer(TComBuffer* Value)
{
    if (Value && Value != FBuffer.get())
        FBuffer->Assign(Value);
}

void TCustomComPort::SetFlowControl(TComFlowControl* Value)
{
    if (Value && Value != FFlowControl.get())
        FFlowControl->Assign(Value);
}

void TCustomComPort::SetEvents(TComEvents Value)
{
    // Bits outside AllComEvents are dropped. The backend callbacks test the set on every call, so
    // a change takes effect with the next one.
    FEvents = Value & AllComEvents;
}

TSerialLineSettings TCustomComPort::LineSettings() const
{
    TSerialLineSettings settings;
    settings.BaudRate = FBaudRate == brCustom ? FCustomBaudRate : BaudRateToInt(FBaudRate);
    settings.DataBits = FDataBits;
    settings.Parity = FParity->Bits();
    settings.StopBits = FStopBits;
    const TComFlowControl& flow = *FFlowControl;
    // Hardware flow control wins when both kinds are asked for: OutCTSFlow together with XonXoffIn
    // gives sfHardware. With neither, Flow keeps the default of TSerialLineSettings.
    if (flow.OutCTSFlow() || flow.ControlRTS() == rtsHandshake)
        settings.Flow = sfHardware;
    else if (flow.XonXoffIn() || flow.XonXoffOut())
        settings.Flow = sfSoftware;
    // OutCTSFlow with rtsToggle gives sfHardware and no toggling, since the handshake then drives
    // RTS.
    settings.RtsToggle = flow.ControlRTS() == rtsToggle && settings.Flow != sfHardware;
    return settings;
}

void TCustomComPort::BeginUpdate()
{
    ++FUpdateCount;
}

void TCustomComPort::EndUpdate()
{
    // After two BeginUpdate calls the first EndUpdate takes the count from 2 to 1 and returns; the
    // second reaches 0 and applies. The test for 0 comes first, so an unmatched call can't make
    // the count negative.
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    // The marks are taken and cleared before any handler runs. A nested update started by a
    // handler then collects its own changes, and an exception leaves no old marks behind.
    const bool port = std::exchange(FPortChanged, false);
    const bool line = std::exchange(FLineChanged, false);
    const bool buffer = std::exchange(FBufferChanged, false);
    std::weak_ptr<char> life = FLife;
    // Unlike in SetPort, the close notifications already see the new name here. If the port was
    // closed during the update, the name just waits for the next open.
    if (port && FConnected) {
        Close();
        if (life.expired())
            return;
        Open();
        if (life.expired())
            return;
    }
    // Runs even after a reopen, which has already passed the new settings to the device, because
    // descendants depend on the hook being called for a change.
    if (line) {
        ApplyLineSettings();
        if (life.expired())
            return;
    }
    if (buffer)
        ApplyBuffer();
}

void TCustomComPort::LineSettingsChanged()
{
    if (FUpdateCount > 0)
        FLineChanged = true;
    else
        ApplyLineSettings();
}

void TCustomComPort::BufferChanged()
{
    if (FUpdateCount > 0)
        FBufferChanged = true;
    else
        ApplyBuffer();
}

void TCustomComPort::ApplyLineSettings()
{
    if (!FConnected || !FBackend || HasState(csLoading))
        return;
    // The new values are already stored; a refusal by the device is reported but doesn't restore
    // the old ones.
    if (!FBackend->ApplySettings(LineSettings()))
        RaiseError(FBackend->LastError());
}

void TCustomComPort::ApplyBuffer()
{
    // Linux drivers keep buffers of their own size: nothing reaches the device.
}

// ---- data -------------------------------------------------------------------------------------------------
Integer TCustomComPort::Read(void* Buffer, Integer Count)
{
    if (!FConnected || !FBackend || Count <= 0)
        return 0;
    const Integer n = FBackend->Read(static_cast<char*>(Buffer), Count);
    // With an OnException handler a failure also comes back as 0, so the result alone doesn't tell
    // a failed read from one that found nothing.
    if (n < 0) {
        RaiseError(FBackend->LastError());
        return 0;
    }
    return n;
}

QByteArray TCustomComPort::ReadBytes(Integer MaxCount)
{
    // The array is left unfilled because it is cut to the count read: ReadBytes(100) with 7 bytes
    // delivered returns 7. A negative MaxCount becomes 0 and gives an empty array.
    QByteArray bytes(std::max<Integer>(MaxCount, 0), Qt::Uninitialized);
    bytes.truncate(Read(bytes.data(), static_cast<Integer>(bytes.size())));
    return bytes;
}

Integer TCustomComPort::Write(const void* Buffer, Integer Count)
{
    if (!FConnected || !FBackend || Count <= 0)
        return 0;
    const Integer n = FBackend->Write(static_cast<const char*>(Buffer), Count);
    if (n < 0) {
        RaiseError(FBackend->LastError());
        return 0;
    }
    return n;
}

Integer TCustomComPort::Write(const QByteArray& Data)
{
    return Write(Data.constData(), static_cast<Integer>(Data.size()));
}

Integer TCustomComPort::InputCount() const
{
    return FConnected && FBackend ? FBackend->BytesAvailable() : 0;
}

Integer TCustomComPort::OutputCount() const
{
    return FConnected && FBackend ? FBackend->BytesToWrite() : 0;
}

void TCustomComPort::ClearBuffer(bool Input, bool Output)
{
    if (!FConnected || !FBackend || (!Input && !Output))
        return;
    if (!FBackend->Purge(Input, Output))
        RaiseError(FBackend->LastError());
}

void TCustomComPort::SetDTR(bool Level)
{
    // On a closed port the level is dropped, not remembered; the next open sets the line from
    // FlowControl().
    if (!FConnected || !FBackend)
        return;
    FDTR = Level;
    FBackend->SetDTR(Level);
}

void TCustomComPort::SetRTS(bool Level)
{
    if (!FConnected || !FBackend)
        return;
    FRTS = Level;
    FBackend->SetRTS(Level);
}

// ---- backend ----------------------------------------------------------------------------------------------
void TCustomComPort::SetBackend(std::unique_ptr<TSerialBackend> Value)
{
    if (FConnected)
        throw EInvalidOperation(QStringLiteral("Cannot change the backend of an open port"));
    // The old backend is destroyed here, together with its callbacks. A null value is accepted:
    // the next Open() then creates a backend through the factory.
    FBackend = std::move(Value);
    HookBackend();
}

TSerialBackend& TCustomComPort::EnsureBackend()
{
    if (!FBackend) {
        FBackend = CreateSerialBackend();
        HookBackend();
    }
    return *FBackend;
}

void TCustomComPort::HookBackend()
{
    if (!FBackend)
        return;
    // The callbacks hold a weak pointer, as a strong one would keep FLife from ever expiring. Each
    // must test it before any other condition, because FConnected and FEvents are read through the
    // captured port.
    std::weak_ptr<char> life = FLife;
    FBackend->OnDataReceived = [this, life](Integer Count) {
        if (life.expired() || !FConnected || !(FEvents & evRxChar))
            return;
        FromEventLoop(FPort, "received bytes", [&] { DoRxChar(Count); });
    };
    FBackend->OnTxEmpty = [this, life] {
        if (life.expired() || !FConnected || !(FEvents & evTxEmpty))
            return;
        FromEventLoop(FPort, "output sent", [&] { DoTxEmpty(); });
    };
    // Not filtered by FEvents or FConnected, so a failure is reported whatever events are chosen,
    // and also on a closed port.
    FBackend->OnError = [this, life](const TSerialError& Error) {
        if (life.expired())
            return;
        FromEventLoop(FPort, "failure", [&] { BackendFailed(Error); });
    };
}

bool TCustomComPort::NoticeLostDevice()
{
    // A port that counts as connected while its backend is no longer open is how a loss is
    // recognised.
    if (!FConnected || !FBackend || FBackend->IsOpen())
        return false;
    TSerialError error = FBackend->LastError();
    error.DeviceLost = true;
    // The last error may stem from something unrelated to the loss. Only a read, write or purge
    // failure is kept as the reason; any other kind is replaced by a read failure with code 0.
    if (error.Kind != ceReadFailed && error.Kind != ceWriteFailed && error.Kind != cePurgeFailed)
        error = {ceReadFailed, 0, QStringLiteral("The device is gone"), true};
    // Reported as a failure the event loop found: to the port's handler, or to the log; not into the caller's
    // write.
    FromEventLoop(FPort, "failure", [&] { BackendFailed(error); });
    // True even if a handler has just freed the port; nothing of the port is read after the
    // report.
    return true;
}

void TCustomComPort::BackendFailed(const TSerialError& Error)
{
    std::weak_ptr<char> life = FLife;
    // Close() has its own FromEventLoop, so an exception from a close handler is dealt with there
    // and doesn't keep the failure itself from being reported.
    if (Error.DeviceLost && FConnected) {
        // Closed first, so that the exception handler finds the port as it is: closed.
        FromEventLoop(FPort, "close after a failure", [&] { Close(); });
        if (life.expired())
            return;
    }
    // Only EComPort ends in the log. Any other exception, such as one thrown by an OnException
    // handler, goes on to FromEventLoop and the application's handler.
    try {
        RaiseError(Error);
    } catch (const EComPort& failure) {
        // Nobody listens to this port's failures and no call waits for this one: it is told here, where it arose.
        qWarning().noquote() << QStringLiteral("Serial port %1: %2 (%3)")
                                    .arg(FPort, failure.Message(),
                                         failure.SysMessage().isEmpty() ? QStringLiteral("no reason given")
                                                                        : failure.SysMessage());
    }
}

// ---- notifications ----------------------------------------------------------------------------------------
void TCustomComPort::DoBeforeOpen()
{
    // Called through a copy for the same reason as the OnChange handlers: the event may be
    // reassigned, or the port freed, while it runs.
    if (const TNotifyEvent handler = OnBeforeOpen; handler && RaisesEvents())
        handler(this);
}

void TCustomComPort::DoAfterOpen()
{
    if (const TNotifyEvent handler = OnAfterOpen; handler && RaisesEvents())
        handler(this);
}

void TCustomComPort::DoBeforeClose()
{
    if (const TNotifyEvent handler = OnBeforeClose; handler && RaisesEvents())
        handler(this);
}

void TCustomComPort::DoAfterClose()
{
    if (const TNotifyEvent handler = OnAfterClose; handler && RaisesEvents())
        handler(this);
}

void TCustomComPort::DoOpenedSuccesfull(bool Success)
{
    if (const TComOpenedEvent handler = OnOpenedSuccesfull; handler && RaisesEvents())
        handler(this, Success);
}

void TCustomComPort::DoRxChar(Integer Count)
{
    // Events() is tested in the backend callback, not here, so a descendant that calls this
    // directly raises OnRxChar regardless of the set.
    if (const TComRxCharEvent handler = OnRxChar; handler && RaisesEvents())
        handler(this, Count);
}

void TCustomComPort::DoTxEmpty()
{
    if (const TNotifyEvent handler = OnTxEmpty; handler && RaisesEvents())
        handler(this);
}

void TCustomComPort::DoException(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                                 const QString& SysMessage)
{
    // Once destruction has begun a failure is dropped entirely, with neither event nor exception,
    // and RaiseError returns normally.
    if (!RaisesEvents())
        return;
    // A handler makes this return normally, so code after RaiseError does run and must provide its
    // own result, as Read and Write do with 0.
    if (const TComExceptionEvent handler = OnException)
        handler(this, Kind, ComportMessage, SysError, SysMessage);
    else
        throw EComPort(Kind, ComportMessage, SysError, SysMessage);
}

void TCustomComPort::RaiseError(const TSerialError& Error)
{
    DoException(Error.Kind, ComExceptionMessage(Error.Kind), Error.Code, Error.Message);
}
