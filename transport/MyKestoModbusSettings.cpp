/*
 * Keeps the Modbus and serial line settings of the gateway and moves them to and from a serial
 * port object. Simple values change through Store, while the parity is an owned object whose
 * OnChange leads to the same Changed. Loading a port uses the setters inside an update bracket;
 * Init and AssignTo write the fields directly and silence the parity while they do so.
 */
#include "transport/MyKestoModbusSettings.h"

#include "platform/ComPort.h"

TMyKestoModbusSettings::TMyKestoModbusSettings(TComponent* AOwner)
    : TBasePropertyHolderToSubCommandEngine(AOwner), FParity(CreateOwned<TComParity>())
{
    // The handler captures this object, so edits made directly on the object returned by Parity()
    // also count as changes of these settings.
    FParity->OnChange = [this](TObject*) { Changed(); };
}

TMyKestoModbusSettings::~TMyKestoModbusSettings()
{
    // FParity is a member and is destroyed only after this body, so its handler is removed first;
    // otherwise a late report would call Changed on an object already being torn down.
    FParity->OnChange = nullptr;
}

// Restores the defaults without calling Changed. These values repeat the member initializers in
// the class, so a new default has to be entered in both places.
void TMyKestoModbusSettings::Init()
{
    FDeviceModbusAddress = 1;
    FTimeOutTimeInMiliSec = 3000;
    FGapTimeInMiliSec = 400;
    FMaxRetryCount = 1;
    FBaudRate = br9600;
    FCustomBaudRate = 0;
    // The temporary only carries the values. FParity itself is kept, so pointers handed out by
    // Parity() and its handler stay valid.
    TComParity odd;
    odd.SetBits(prOdd);
    CopyParitySilently(&odd);
    FStopBits = sbOne;
    FDataBits = dbEight;
    FPort.clear();
    FPortAutoApplyOn = true;
}

template <class T>
void TMyKestoModbusSettings::Store(T& Field, const T& Value)
{
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

void TMyKestoModbusSettings::SetDeviceMBusAddress(Byte Value)
{
    Store(FDeviceModbusAddress, Value);
}
void TMyKestoModbusSettings::SetTimeOutTimeInMiliSec(Integer Value)
{
    Store(FTimeOutTimeInMiliSec, Value);
}
void TMyKestoModbusSettings::SetGapTimeInMiliSec(Integer Value)
{
    Store(FGapTimeInMiliSec, Value);
}
void TMyKestoModbusSettings::SetMaxRetryCount(Integer Value)
{
    Store(FMaxRetryCount, Value);
}
void TMyKestoModbusSettings::SetBaudRate(TBaudRate Value)
{
    Store(FBaudRate, Value);
}
void TMyKestoModbusSettings::SetCustomBaudRate(Integer Value)
{
    Store(FCustomBaudRate, Value);
}
void TMyKestoModbusSettings::SetStopBits(TStopBits Value)
{
    Store(FStopBits, Value);
}
void TMyKestoModbusSettings::SetDataBits(TDataBits Value)
{
    Store(FDataBits, Value);
}
void TMyKestoModbusSettings::SetPort(const QString& Value)
{
    Store(FPort, Value);
}

void TMyKestoModbusSettings::SetParity(TComParity* Value)
{
    // The parity reports its own change, which reaches Changed through its OnChange.
    if (Value && Value != FParity.get())
        FParity->Assign(Value);
}

void TMyKestoModbusSettings::CopyParitySilently(const TComParity* Source)
{
    // Either setter below could report a change, so the handler is taken off around both and then
    // put back. It belongs to this object, not to the source, and must survive the copy.
    const TNotifyEvent handler = FParity->OnChange;
    FParity->OnChange = nullptr;
    FParity->SetBits(Source->Bits());
    FParity->SetCheck(Source->Check());
    FParity->OnChange = handler;
}

void TMyKestoModbusSettings::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TMyKestoModbusSettings*>(Dest);
    if (!dest) {
        TBasePropertyHolderToSubCommandEngine::AssignTo(Dest);
        return;
    }
    // Assigning an object to itself ends here, without a change notification.
    if (dest == this)
        return;
    dest->FDeviceModbusAddress = FDeviceModbusAddress;
    dest->FTimeOutTimeInMiliSec = FTimeOutTimeInMiliSec;
    dest->FGapTimeInMiliSec = FGapTimeInMiliSec;
    dest->FMaxRetryCount = FMaxRetryCount;
    dest->FBaudRate = FBaudRate;
    dest->FCustomBaudRate = FCustomBaudRate;
    dest->CopyParitySilently(FParity.get());
    dest->FStopBits = FStopBits;
    dest->FDataBits = FDataBits;
    dest->FPort = FPort;
    dest->FPortAutoApplyOn = FPortAutoApplyOn;
    dest->Changed();
}

bool TMyKestoModbusSettings::LoadFromComport(TCustomComPort* aComPort)
{
    if (!aComPort)
        return false;
    // Each differing value calls Changed by itself; the bracket folds these calls into one. If
    // baud rate and port name both differ, their two calls and the explicit one below still give
    // one notification.
    BeginUpdate();
    SetBaudRate(aComPort->BaudRate());
    SetCustomBaudRate(aComPort->CustomBaudRate());
    SetParity(aComPort->Parity());
    SetStopBits(aComPort->StopBits());
    SetDataBits(aComPort->DataBits());
    SetPort(aComPort->Port());
    // One notification even when the port held the same values: the caller asked for them.
    Changed();
    EndUpdate();
    return true;
}

bool TMyKestoModbusSettings::ApplyToComport(TCustomComPort* aComPort) const
{
    if (!aComPort)
        return false;
    aComPort->BeginUpdate();
    aComPort->SetBaudRate(FBaudRate);
    aComPort->SetCustomBaudRate(FCustomBaudRate);
    aComPort->SetParity(FParity.get());
    aComPort->SetStopBits(FStopBits);
    aComPort->SetDataBits(FDataBits);
    // With the flag off the port keeps its own name and takes only the line settings.
    // LoadFromComport does not look at this flag and takes the name regardless.
    if (FPortAutoApplyOn)
        ApplyPortNameToComport(aComPort);
    aComPort->EndUpdate();
    return true;
}

// Does not check FPortAutoApplyOn, so a caller can apply the name alone even when the automatic
// step is off. Called from ApplyToComport, its update bracket nests inside the one already open
// there.
bool TMyKestoModbusSettings::ApplyPortNameToComport(TCustomComPort* aComPort) const
{
    if (!aComPort)
        return false;
    aComPort->BeginUpdate();
    aComPort->SetPort(FPort);
    aComPort->EndUpdate();
    return true;
}
