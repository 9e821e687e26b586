// What the transport needs to find and use the modem over Bluetooth Low Energy: the device, its GATT service
// and characteristics, and the link's time-outs.
#pragma once

#include "transport/BasePropertyHolders.h"

#include <QString>
#include <QUuid>

class TMyBluetoothBLSettings : public TBasePropertyHolderToSubCommandEngine
{
public:
    using TBasePropertyHolderToSubCommandEngine::TBasePropertyHolderToSubCommandEngine;

    // The platform's identifier of the chosen device; empty when none is chosen.
    const QString& DeviceIdentifier() const { return FDeviceIdentifier; }
    void SetDeviceIdentifier(const QString& Value);
    const QUuid& SelectedServiceUUID() const { return FSelectedServiceUUID; }
    void SetSelectedServiceUUID(const QUuid& Value);
    // The characteristic that notifies the answers.
    const QUuid& ReadCharacteristicUUID() const { return FReadCharacteristicUUID; }
    void SetReadCharacteristicUUID(const QUuid& Value);
    // The characteristic every frame is written to.
    const QUuid& WriteCharacteristicUUID() const { return FWriteCharacteristicUUID; }
    void SetWriteCharacteristicUUID(const QUuid& Value);
    Integer MaxDiscoveryTimeInMiliSec() const { return FMaxDiscoveryTimeInMiliSec; }
    void SetMaxDiscoveryTimeInMiliSec(Integer Value);
    bool EnabledAutoReConnect() const { return FEnabledAutoReConnect; }
    void SetEnabledAutoReConnect(bool Value);
    // Answer wait and end-of-frame gap of the link.
    Integer TimeOutTimeInMiliSec() const { return FTimeOutTimeInMiliSec; }
    void SetTimeOutTimeInMiliSec(Integer Value);
    Integer GapTimeInMiliSec() const { return FGapTimeInMiliSec; }
    void SetGapTimeInMiliSec(Integer Value);
    // Discover only devices that offer the selected service.
    bool EnabledServiceFilter() const { return FEnabledSerivceFilter; }
    void SetEnabledServiceFilter(bool Value);

    bool IsServiceUUIDEmpty() const { return FSelectedServiceUUID.isNull(); }

    // Into another Bluetooth LE settings object: all values, then one change of the destination; into
    // anything else: the assignment error.
    void AssignTo(TPersistent* Dest) override;

private:
    template <class T>
    void Store(T& Field, const T& Value);

    QString FDeviceIdentifier;
    QUuid FSelectedServiceUUID;
    QUuid FReadCharacteristicUUID;
    QUuid FWriteCharacteristicUUID;
    Integer FMaxDiscoveryTimeInMiliSec = 2500;
    bool FEnabledAutoReConnect = true;
    Integer FTimeOutTimeInMiliSec = 2500;
    Integer FGapTimeInMiliSec = 10;
    bool FEnabledSerivceFilter = false;
};

// The modem port's own Bluetooth LE link settings: as above (end-of-answer gap 100 ms), and whether the link
// is closed after each finished command.
class TMUT847BluetoothBLSettings : public TMyBluetoothBLSettings
{
public:
    explicit TMUT847BluetoothBLSettings(TComponent* AOwner = nullptr) : TMyBluetoothBLSettings(AOwner)
    {
        SetGapTimeInMiliSec(100);
        SetModified(false);
    }

    bool ClosePortAfterFinishCmd() const { return FClosePortAfterFinishCmd; }
    void SetClosePortAfterFinishCmd(bool Value)
    {
        if (FClosePortAfterFinishCmd == Value)
            return;
        FClosePortAfterFinishCmd = Value;
        Changed();
    }

    // Into another such object also the close flag (before the destination's change notice).
    void AssignTo(TPersistent* Dest) override
    {
        if (auto* dest = dynamic_cast<TMUT847BluetoothBLSettings*>(Dest))
            dest->FClosePortAfterFinishCmd = FClosePortAfterFinishCmd;
        TMyBluetoothBLSettings::AssignTo(Dest);
    }

private:
    bool FClosePortAfterFinishCmd = false;
};
