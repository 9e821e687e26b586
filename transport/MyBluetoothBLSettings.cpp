/*
 * Holds the device, UUID and timing values of a Bluetooth Low Energy link and reports when one of
 * them changes. Every setter goes through Store, which compares before it writes and then calls
 * the inherited Changed. AssignTo bypasses Store and writes the destination's fields directly, so
 * copying a whole object ends in a single Changed there.
 */
#include "transport/MyBluetoothBLSettings.h"

template <class T>
void TMyBluetoothBLSettings::Store(T& Field, const T& Value)
{
    // Writing an equal value reports nothing: with the gap at 10, setting 10 again returns here,
    // while 100 is stored and reported.
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

void TMyBluetoothBLSettings::SetDeviceIdentifier(const QString& Value)
{
    Store(FDeviceIdentifier, Value);
}
void TMyBluetoothBLSettings::SetSelectedServiceUUID(const QUuid& Value)
{
    Store(FSelectedServiceUUID, Value);
}
void TMyBluetoothBLSettings::SetReadCharacteristicUUID(const QUuid& Value)
{
    Store(FReadCharacteristicUUID, Value);
}
void TMyBluetoothBLSettings::SetWriteCharacteristicUUID(const QUuid& Value)
{
    Store(FWriteCharacteristicUUID, Value);
}
void TMyBluetoothBLSettings::SetMaxDiscoveryTimeInMiliSec(Integer Value)
{
    Store(FMaxDiscoveryTimeInMiliSec, Value);
}
void TMyBluetoothBLSettings::SetEnabledAutoReConnect(bool Value)
{
    Store(FEnabledAutoReConnect, Value);
}
void TMyBluetoothBLSettings::SetTimeOutTimeInMiliSec(Integer Value)
{
    Store(FTimeOutTimeInMiliSec, Value);
}
void TMyBluetoothBLSettings::SetGapTimeInMiliSec(Integer Value)
{
    Store(FGapTimeInMiliSec, Value);
}
void TMyBluetoothBLSettings::SetEnabledServiceFilter(bool Value)
{
    Store(FEnabledSerivceFilter, Value);
}

void TMyBluetoothBLSettings::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TMyBluetoothBLSettings*>(Dest);
    if (!dest) {
        TBasePropertyHolderToSubCommandEngine::AssignTo(Dest);
        return;
    }
    // Going through the setters here would call Changed once for each differing field, with the
    // destination still half copied.
    dest->FDeviceIdentifier = FDeviceIdentifier;
    dest->FSelectedServiceUUID = FSelectedServiceUUID;
    dest->FReadCharacteristicUUID = FReadCharacteristicUUID;
    dest->FWriteCharacteristicUUID = FWriteCharacteristicUUID;
    dest->FMaxDiscoveryTimeInMiliSec = FMaxDiscoveryTimeInMiliSec;
    dest->FEnabledAutoReConnect = FEnabledAutoReConnect;
    dest->FTimeOutTimeInMiliSec = FTimeOutTimeInMiliSec;
    dest->FGapTimeInMiliSec = FGapTimeInMiliSec;
    dest->FEnabledSerivceFilter = FEnabledSerivceFilter;
    dest->Changed();
}
