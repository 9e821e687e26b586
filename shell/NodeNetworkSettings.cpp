/*
 * Keeps the settings of one network and tells its listeners when one of them really changes. The
 * setters hand their value to Store, which drops equal values and otherwise calls Changed. Between
 * BeginUpdate and EndUpdate a change only raises a flag, and the outermost EndUpdate turns it into
 * one OnChanged. Init and AssignTo use such a bracket. The gateway settings live in an owned
 * object whose own change event leads to the same Changed.
 */
#include "shell/NodeNetworkSettings.h"

#include "transport/MyKestoModbusSettings.h"

#include <algorithm>

// An unlisted value ends at the serial port too, so the result is a usable transport mode for
// whatever Mode holds.
TComMode TransportComMode(TCommunicationMode Mode)
{
    switch (Mode) {
    case tComMode_Bluetooth: return tComM_BluetoothBLE;
    case tComMode_ModBusOverKBran: return tComM_KestoBRANModBUSOverHART;
    default: return tComM_SerialPort;
    }
}

TNodeNetworkSettingsHolder::TNodeNetworkSettingsHolder(TComponent* AOwner) : FOwner(AOwner)
{
    FModBusSettingsHolder = Create<TMyKestoModbusSettings>(nullptr);
    // Connected before Init, so a change inside the gateway holder counts as a change of the
    // network's settings.
    FModBusSettingsHolder->OnChanged = [this](TObject*) { Changed(); };
    Init();
    FUpdateCount = 0;
    FAnyChanged = false;
}

TNodeNetworkSettingsHolder::~TNodeNetworkSettingsHolder()
{
    // Detached first, so that nothing the gateway holder reports while it is freed runs Changed on
    // a holder being destroyed.
    FModBusSettingsHolder->OnChanged = nullptr;
    Free(FModBusSettingsHolder);
}

void TNodeNetworkSettingsHolder::Changed()
{
    // Outside a bracket the flag stays set after the event, so AnyChanged answers true until the
    // next outermost BeginUpdate.
    FAnyChanged = true;
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this);
}

template <class T>
void TNodeNetworkSettingsHolder::Store(T& Field, const T& Value)
{
    // Storing 800 over 800 stops here: no flag, no event.
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

void TNodeNetworkSettingsHolder::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FAnyChanged = false;
        if (OnBeginUpdate)
            OnBeginUpdate(this);
    }
    ++FUpdateCount;
}

void TNodeNetworkSettingsHolder::EndUpdate()
{
    // An EndUpdate without its BeginUpdate is ignored, so the count cannot become negative.
    if (FUpdateCount <= 0)
        return;
    // With two nested brackets the first call goes from 2 to 1 and returns; the second reaches 0
    // and reports.
    if (--FUpdateCount != 0)
        return;
    if (FAnyChanged) {
        // The count is 0 by now, so this call reaches OnChanged. The flag is cleared afterwards,
        // so a handler still reads AnyChanged as true.
        Changed();
        FAnyChanged = false;
    }
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TNodeNetworkSettingsHolder::Init()
{
    BeginUpdate();
    // The mode comes before the port: in serial mode SetSelectedComPort does not pass the empty
    // name on to the gateway holder.
    SetSelectedCommunicationMode(tComMode_SerialUsb);
    SetSelectedComPort(QString());
    SetCycleTime(800);
    SetSpecialDetectOn(true);
    SetOnlyFirstDetect(true);
    SetSDEndAddress(15);
    SetGapTime(800);
    SetSDStartAddress(0);
    SetMaxPossibleSAddress(63);
    SetMaxRetryCount(1);
    SetMoreModeOn(false);
    SetFullAddressRangeOn(false);
    SetAutoRefreshComportList(true);
    SetShowOnlyCompatible(false);
    SetShowOnlyQelCompatible(false);
    SetUsedAndVisibleShortCaption(false);
    // The gateway holder keeps its initialisation to itself: a fresh one carries the initial values.
    TOwnedPtr<TMyKestoModbusSettings> fresh = CreateOwned<TMyKestoModbusSettings>(nullptr);
    // Copied into the existing object, so pointers handed out by ModBusSettingsHolder stay valid.
    FModBusSettingsHolder->Assign(fresh.get());
    EndUpdate();
}

void TNodeNetworkSettingsHolder::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TNodeNetworkSettingsHolder*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    dest->BeginUpdate();
    // The mode goes first, because the destination's port setter looks at it. The gateway settings
    // follow last and so have the final word on the gateway's port.
    dest->SetSelectedCommunicationMode(FSelectedCommunicationMode);
    dest->SetAutoRefreshComportList(FAutoRefreshComportList);
    dest->SetSelectedComPort(FSelectedComPort);
    dest->SetCycleTime(FCycleTime);
    dest->SetGapTime(FGapTime);
    dest->SetSpecialDetectOn(FSpecialDetectOn);
    dest->SetSDStartAddress(FSDStartAddress);
    dest->SetSDEndAddress(FSDEndAddress);
    dest->SetMaxRetryCount(FMaxRetryCount);
    dest->SetMoreModeOn(FMoreModeOn);
    dest->SetOnlyFirstDetect(FOnlyFirstDetect);
    dest->SetMaxPossibleSAddress(FMaxPossibleSAddress);
    dest->SetFullAddressRangeOn(FFullAddressRangeOn);
    dest->SetShowOnlyCompatible(FShowOnlyCompatible);
    dest->SetShowOnlyQelCompatible(FShowOnlyQelCompatible);
    dest->SetUsedAndVisibleShortCaption(FUsedAndVisibleShortCaption);
    dest->SetModBusSettings(FModBusSettingsHolder);
    dest->EndUpdate();
    // The destination is told even when nothing differed, as a copy always reports itself.
    dest->Changed();
}

Byte TNodeNetworkSettingsHolder::GetAktMaxSAddressBy() const
{
    if (FFullAddressRangeOn && !FSpecialDetectOn)
        return FMaxPossibleSAddress;
    // A special end address of 5 gives 15, one of 40 gives 40.
    return std::max<Byte>(FSDEndAddress, 15);
}

Byte TNodeNetworkSettingsHolder::GetAktMaxSAddressByHARTType(Integer aHARTRevision)
{
    // Revision 5 gives 15, revision 7 gives 63.
    return aHARTRevision < 7 ? 15 : 63;
}

Byte TNodeNetworkSettingsHolder::GetAktMaxSAddressByFullRangeSettings() const
{
    return FFullAddressRangeOn ? 63 : 15;
}

void TNodeNetworkSettingsHolder::SetEndAddressToMaxPossible()
{
    SetSDEndAddress(FMaxPossibleSAddress);
}

void TNodeNetworkSettingsHolder::SetModBusSettings(TMyKestoModbusSettings* Value)
{
    // The caller keeps its object; only the contents are taken over.
    if (!Value || Value == FModBusSettingsHolder)
        return;
    FModBusSettingsHolder->Assign(Value);
}

void TNodeNetworkSettingsHolder::SetSelectedCommunicationMode(TCommunicationMode Value)
{
    Store(FSelectedCommunicationMode, Value);
}

void TNodeNetworkSettingsHolder::SetSelectedComPort(const QString& Value)
{
    // Passed on even when the name equals the stored one. A later switch to gateway mode does not
    // pass it on by itself.
    if (FSelectedCommunicationMode == tComMode_ModBusOverKBran)
        FModBusSettingsHolder->SetPort(Value);
    Store(FSelectedComPort, Value);
}

void TNodeNetworkSettingsHolder::SetCycleTime(Integer Value)
{
    Store(FCycleTime, Value);
}
void TNodeNetworkSettingsHolder::SetGapTime(Integer Value)
{
    Store(FGapTime, Value);
}
void TNodeNetworkSettingsHolder::SetSpecialDetectOn(bool Value)
{
    Store(FSpecialDetectOn, Value);
}
void TNodeNetworkSettingsHolder::SetSDStartAddress(Byte Value)
{
    Store(FSDStartAddress, Value);
}
void TNodeNetworkSettingsHolder::SetSDEndAddress(Byte Value)
{
    // A value below 15 is kept as given; GetAktMaxSAddressBy raises it only on reading.
    Store(FSDEndAddress, Value);
}
void TNodeNetworkSettingsHolder::SetMaxRetryCount(Byte Value)
{
    Store(FMaxRetryCount, Value);
}
void TNodeNetworkSettingsHolder::SetMaxPossibleSAddress(Byte Value)
{
    Store(FMaxPossibleSAddress, Value);
}
void TNodeNetworkSettingsHolder::SetOnlyFirstDetect(bool Value)
{
    Store(FOnlyFirstDetect, Value);
}
void TNodeNetworkSettingsHolder::SetFullAddressRangeOn(bool Value)
{
    Store(FFullAddressRangeOn, Value);
}
void TNodeNetworkSettingsHolder::SetMoreModeOn(bool Value)
{
    Store(FMoreModeOn, Value);
}
void TNodeNetworkSettingsHolder::SetAutoRefreshComportList(bool Value)
{
    Store(FAutoRefreshComportList, Value);
}
void TNodeNetworkSettingsHolder::SetShowOnlyCompatible(bool Value)
{
    Store(FShowOnlyCompatible, Value);
}
void TNodeNetworkSettingsHolder::SetShowOnlyQelCompatible(bool Value)
{
    Store(FShowOnlyQelCompatible, Value);
}
void TNodeNetworkSettingsHolder::SetUsedAndVisibleShortCaption(bool Value)
{
    Store(FUsedAndVisibleShortCaption, Value);
}
