// The serial-port component: a port with its line settings, opened on a serial backend, reporting received
// bytes, the end of the output, its opening and closing and its failures as events on the user-interface
// thread. The modem port and every other serial port of the program derive from TCustomComPort.
//
// Names. Port() is a device base name ("ttyUSB0", "rfcomm0"), opened as /dev/<name>, or an absolute path
// (a pseudo-terminal "/dev/pts/3"), opened as it stands. Whatever asks whether a port's device is there asks
// for DevicePathFor(name): a base name is no file of the working folder.
//
// Line settings. Each setter stores a differing value and applies it to the open device at once; between
// BeginUpdate and the outermost EndUpdate the changes are collected and applied once, at that EndUpdate. The
// hooks ApplyLineSettings and ApplyBuffer run after every such change, open or not (descendants mirror the
// port's values from there); the base applies them to the device when the port is open. The event set is
// stored only. A change of Port() on an open port reopens it under the new name.
//
// Sequence of an open: DoBeforeOpen, the device opens with the line settings, then DTR is set as
// FlowControl()->ControlDTR() says and RTS as ControlRTS() says (low unless rtsEnable), DoAfterOpen,
// OnOpenedSuccesfull(true). A failed open raises the exception event (ceOpenFailed) and then
// OnOpenedSuccesfull(false), and leaves the port closed. A close: DoBeforeClose, the device closes (after the
// accepted output has left), DoAfterClose.
//
// Failures go to DoException, which calls OnException; without a handler it raises EComPort to the caller of
// the operation. A failure the event loop found on a port without a handler has no caller to go to: it is told
// in the program's log, the port named with the reason, and raised nowhere. A lost
// device (a read or resource error, the peer of a pseudo-terminal gone) closes the port at once, with the
// usual close notifications, and then raises the exception event once.
//
// Every event and notification may free the port; the port touches nothing of itself after one did.
#pragma once

#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "platform/SerialBackend.h"

#include <QByteArray>
#include <memory>

// Parity of the line. Check is kept for settings that name it; the device always checks what it receives.
class TComParity : public TPersistent
{
public:
    TParityBits Bits() const { return FBits; }
    void SetBits(TParityBits Value);
    bool Check() const { return FCheck; }
    void SetCheck(bool Value);

    // Copies another parity object, with one OnChange when anything differed.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChange;

private:
    void Changed();

    TParityBits FBits = prNone;
    bool FCheck = false;
};

// Driver buffer sizes. Linux drivers keep buffers of their own size; the values are kept for settings that
// name them and reach the device through ApplyBuffer only.
class TComBuffer : public TPersistent
{
public:
    Integer InputSize() const { return FInputSize; }
    void SetInputSize(Integer Value);
    Integer OutputSize() const { return FOutputSize; }
    void SetOutputSize(Integer Value);

    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChange;

private:
    void Changed();

    Integer FInputSize = 1024;
    Integer FOutputSize = 1024;
};

// Flow control and the modem-control lines. Hardware handshake (OutCTSFlow or rtsHandshake) is RTS/CTS on
// Linux; XonXoffIn or XonXoffOut is software flow control both ways; OutDSRFlow and dtrHandshake have no
// Linux counterpart and are kept only. rtsToggle keys RTS around every write (unless hardware handshake
// drives RTS).
class TComFlowControl : public TPersistent
{
public:
    bool OutCTSFlow() const { return FOutCTSFlow; }
    void SetOutCTSFlow(bool Value);
    bool OutDSRFlow() const { return FOutDSRFlow; }
    void SetOutDSRFlow(bool Value);
    TDTRFlowControl ControlDTR() const { return FControlDTR; }
    void SetControlDTR(TDTRFlowControl Value);
    TRTSFlowControl ControlRTS() const { return FControlRTS; }
    void SetControlRTS(TRTSFlowControl Value);
    bool XonXoffOut() const { return FXonXoffOut; }
    void SetXonXoffOut(bool Value);
    bool XonXoffIn() const { return FXonXoffIn; }
    void SetXonXoffIn(bool Value);

    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChange;

private:
    void Changed();
    template <class T>
    void Store(T& Field, T Value);

    bool FOutCTSFlow = false;
    bool FOutDSRFlow = false;
    TDTRFlowControl FControlDTR = dtrDisable;
    TRTSFlowControl FControlRTS = rtsDisable;
    bool FXonXoffOut = false;
    bool FXonXoffIn = false;
};

// Bytes arrived; Count is the number waiting to be read.
using TComRxCharEvent = std::function<void(TObject* Sender, Integer Count)>;
// An open attempt ended.
using TComOpenedEvent = std::function<void(TObject* Sender, bool Success)>;
// A port failure: the kind, its message (ComExceptionMessage), the system's error number (errno, 0 when none
// applies) and the system's text.
using TComExceptionEvent = std::function<void(TObject* Sender, TComExceptionKind Kind, const QString& ComportMessage,
                                              Int64 SysError, const QString& SysMessage)>;

// Raised by a port failure that no OnException handler takes; the message is the port message.
class EComPort : public Exception
{
public:
    EComPort(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError, const QString& SysMessage)
        : Exception(ComportMessage), FKind(Kind), FSysError(SysError), FSysMessage(SysMessage)
    {
    }
    TComExceptionKind Kind() const { return FKind; }
    Int64 SysError() const { return FSysError; }
    const QString& SysMessage() const { return FSysMessage; }

private:
    TComExceptionKind FKind;
    Int64 FSysError;
    QString FSysMessage;
};

class TCustomComPort : public TComponent
{
public:
    explicit TCustomComPort(TComponent* AOwner);
    ~TCustomComPort() override;

    // Closes an open port while the whole object stands (descendants' close notifications run; the base's
    // events are not raised any more once destruction has begun).
    void BeforeDestruction() override;

    // ---- opening and closing
    // Nothing when open. See the header comment for the sequence.
    void Open();
    // Nothing when closed.
    void Close();
    bool Connected() const { return FConnected; }
    // The device went away and the backend tells it only from the event loop: until then the port still
    // counts as open while every write takes nothing. This tells the loss now (the port closes and the
    // exception is raised as the backend's report would raise it; that report then finds the port closed)
    // and answers true; false, doing nothing, while the device is there.
    bool NoticeLostDevice();
    // Open or Close; while the component loads, the open waits for Loaded().
    void SetConnected(bool Value);

    const QString& Port() const { return FPort; }
    virtual void SetPort(const QString& Value);
    // The path the port opens: /dev/<Port> for a base name, Port itself for an absolute path.
    QString DevicePath() const { return DevicePathFor(FPort); }
    static QString DevicePathFor(const QString& Port);
    // The folder of the base names' device files, "/dev"; SetDeviceFolder answers the one it replaces, and an
    // empty folder restores "/dev". Tests put their simulated ports under the system's names there.
    static QString DeviceFolder();
    static QString SetDeviceFolder(const QString& Folder);

    // ---- line settings
    // Default 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control, DTR and RTS held low.
    TBaudRate BaudRate() const { return FBaudRate; }
    void SetBaudRate(TBaudRate Value);
    // The rate in bit/s that applies when BaudRate() is brCustom.
    Integer CustomBaudRate() const { return FCustomBaudRate; }
    void SetCustomBaudRate(Integer Value);
    TDataBits DataBits() const { return FDataBits; }
    void SetDataBits(TDataBits Value);
    TStopBits StopBits() const { return FStopBits; }
    void SetStopBits(TStopBits Value);
    // The owned objects; the setters copy from the given object.
    TComParity* Parity() const { return FParity.get(); }
    void SetParity(TComParity* Value);
    TComBuffer* Buffer() const { return FBuffer.get(); }
    void SetBuffer(TComBuffer* Value);
    TComFlowControl* FlowControl() const { return FFlowControl.get(); }
    void SetFlowControl(TComFlowControl* Value);
    // Which of OnRxChar and OnTxEmpty are raised; all events by default.
    TComEvents Events() const { return FEvents; }
    void SetEvents(TComEvents Value);

    // The line settings as the device applies them.
    TSerialLineSettings LineSettings() const;

    // Nested; the outermost EndUpdate applies what changed inside, once. EndUpdate without BeginUpdate does
    // nothing.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    // ---- data
    // Reads up to Count received bytes; the count read (0 when closed).
    Integer Read(void* Buffer, Integer Count);
    QByteArray ReadBytes(Integer MaxCount);
    // Hands the bytes to the device, which sends them off the user-interface thread; the count accepted, 0 when
    // closed or refused (a refusal raises ceWriteFailed). OnTxEmpty follows when they have left the wire.
    Integer Write(const void* Buffer, Integer Count);
    Integer Write(const QByteArray& Data);
    // Received bytes waiting; accepted bytes not yet sent.
    Integer InputCount() const;
    Integer OutputCount() const;
    // Discards received bytes and/or output not yet sent; a failure raises cePurgeFailed. Nothing when closed.
    void ClearBuffer(bool Input, bool Output);

    // Modem-control lines of the open port, in order with the writes before; a device without them (a
    // pseudo-terminal) is no error. DTR() and RTS() give the last level asked for (low after a close).
    void SetDTR(bool Level);
    void SetRTS(bool Level);
    bool DTR() const { return FDTR; }
    bool RTS() const { return FRTS; }

    // ---- backend
    // Null until the first open made one through the factory, or one was given.
    TSerialBackend* Backend() const { return FBackend.get(); }
    // Gives the port its backend (tests give a mock); raises EInvalidOperation while the port is open.
    void SetBackend(std::unique_ptr<TSerialBackend> Value);

    // ---- events; all on the user-interface thread
    TNotifyEvent OnBeforeOpen;
    TNotifyEvent OnAfterOpen;
    TNotifyEvent OnBeforeClose;
    TNotifyEvent OnAfterClose;
    TComOpenedEvent OnOpenedSuccesfull;
    TComRxCharEvent OnRxChar;
    TNotifyEvent OnTxEmpty;
    TComExceptionEvent OnException;

protected:
    // The notifications; each base version raises the event of the same name. Overrides call the inherited
    // one where the event should still be raised.
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void DoOpenedSuccesfull(bool Success);
    // Bytes arrived (only with evRxChar in Events()).
    virtual void DoRxChar(Integer Count);
    // The output has left the wire (only with evTxEmpty in Events()).
    virtual void DoTxEmpty();
    // A port failure: calls OnException, or without one raises EComPort.
    virtual void DoException(TComExceptionKind Kind, const QString& ComportMessage, Int64 SysError,
                             const QString& SysMessage);

    // Run after every change of the line settings or the buffer sizes outside an update (see the header
    // comment); the base versions apply them to the open device.
    virtual void ApplyLineSettings();
    virtual void ApplyBuffer();

    // Opens the port when SetConnected(true) came while loading.
    void Loaded() override;

    // Raises the exception event for a failure of the backend.
    void RaiseError(const TSerialError& Error);

private:
    TSerialBackend& EnsureBackend();
    void HookBackend();
    void LineSettingsChanged();
    void BufferChanged();
    void BackendFailed(const TSerialError& Error);
    bool RaisesEvents() const { return !HasState(csDestroying); }

    // Expires when the port goes: code that has raised an event checks it before touching the port again.
    std::shared_ptr<char> FLife = std::make_shared<char>();
    std::unique_ptr<TSerialBackend> FBackend;

    QString FPort;
    bool FConnected = false;
    bool FOpening = false;
    bool FClosing = false;
    bool FConnectOnLoad = false;
    bool FDTR = false;
    bool FRTS = false;

    TBaudRate FBaudRate = br9600;
    Integer FCustomBaudRate = 9600;
    TDataBits FDataBits = dbEight;
    TStopBits FStopBits = sbOne;
    TOwnedPtr<TComParity> FParity;
    TOwnedPtr<TComBuffer> FBuffer;
    TOwnedPtr<TComFlowControl> FFlowControl;
    TComEvents FEvents = AllComEvents;

    int FUpdateCount = 0;
    bool FLineChanged = false;
    bool FBufferChanged = false;
    bool FPortChanged = false;
};

// Keeps a device folder for the lifetime of a scope (see TCustomComPort::SetDeviceFolder).
class TScopedDeviceFolder
{
public:
    explicit TScopedDeviceFolder(const QString& Folder) : FPrevious(TCustomComPort::SetDeviceFolder(Folder)) {}
    ~TScopedDeviceFolder() { TCustomComPort::SetDeviceFolder(FPrevious); }
    TScopedDeviceFolder(const TScopedDeviceFolder&) = delete;
    TScopedDeviceFolder& operator=(const TScopedDeviceFolder&) = delete;

private:
    QString FPrevious;
};
