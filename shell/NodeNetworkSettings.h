// The settings of one network: how it reaches its devices (communication mode and port), the transport's
// answer wait and gap times, how its address scan runs and the gateway settings of the Modbus mode. The
// main window keeps one more holder as the default of new networks.
//
// Names follow meaning: FCycleTime is the answer wait (labelled "Timeout time:"), FGapTime the silence that
// ends a received frame (labelled "Cycle time:").
#pragma once

#include "platform/Classes.h"
#include "transport/ComEngine.h"

class TComponent;
class TMyKestoModbusSettings;

enum TCommunicationMode : Byte { tComMode_SerialUsb, tComMode_Bluetooth, tComMode_ModBusOverKBran };

// The transport's mode of a network's communication mode: Bluetooth goes over Bluetooth LE, the gateway mode
// through the Modbus gateway, anything else through a serial port.
TComMode TransportComMode(TCommunicationMode Mode);

class TNodeNetworkSettingsHolder : public TPersistent
{
public:
    explicit TNodeNetworkSettingsHolder(TComponent* AOwner);
    ~TNodeNetworkSettingsHolder() override;

    // Every setting to its initial value, reported as one change at most.
    void Init();
    void BeginUpdate();
    void EndUpdate();
    // Only into another network settings holder; FChangedSettings is not copied.
    void AssignTo(TPersistent* Dest) override;

    // The last address of a scan: the full range's highest address with the full range on and special
    // detection off, otherwise the special end address but at least 15.
    Byte GetAktMaxSAddressBy() const;
    static Byte GetAktMaxSAddressByHARTType(Integer aHARTRevision);
    Byte GetAktMaxSAddressByFullRangeSettings() const;
    void SetEndAddressToMaxPossible();
    // Copies another gateway holder into the own one (nothing for none or itself).
    void SetModBusSettings(TMyKestoModbusSettings* Value);

    TComponent* Owner() const { return FOwner; }
    bool AnyChanged() const { return FAnyChanged; }

    TCommunicationMode SelectedCommunicationMode() const { return FSelectedCommunicationMode; }
    void SetSelectedCommunicationMode(TCommunicationMode Value);
    const QString& SelectedComPort() const { return FSelectedComPort; }
    // In gateway mode the gateway settings take the same port name.
    void SetSelectedComPort(const QString& Value);
    Integer CycleTime() const { return FCycleTime; }
    void SetCycleTime(Integer Value);
    Integer GapTime() const { return FGapTime; }
    void SetGapTime(Integer Value);
    bool SpecialDetectOn() const { return FSpecialDetectOn; }
    void SetSpecialDetectOn(bool Value);
    Byte SDStartAddress() const { return FSDStartAddress; }
    void SetSDStartAddress(Byte Value);
    Byte SDEndAddress() const { return FSDEndAddress; }
    void SetSDEndAddress(Byte Value);
    Byte MaxRetryCount() const { return FMaxRetryCount; }
    void SetMaxRetryCount(Byte Value);
    Byte MaxPossibleSAddress() const { return FMaxPossibleSAddress; }
    void SetMaxPossibleSAddress(Byte Value);
    bool OnlyFirstDetect() const { return FOnlyFirstDetect; }
    void SetOnlyFirstDetect(bool Value);
    bool FullAddressRangeOn() const { return FFullAddressRangeOn; }
    void SetFullAddressRangeOn(bool Value);
    TMyKestoModbusSettings* ModBusSettingsHolder() const { return FModBusSettingsHolder; }
    bool MoreModeOn() const { return FMoreModeOn; }
    void SetMoreModeOn(bool Value);
    bool AutoRefreshComportList() const { return FAutoRefreshComportList; }
    void SetAutoRefreshComportList(bool Value);
    bool ShowOnlyCompatible() const { return FShowOnlyCompatible; }
    void SetShowOnlyCompatible(bool Value);
    bool ShowOnlyQelCompatible() const { return FShowOnlyQelCompatible; }
    void SetShowOnlyQelCompatible(bool Value);
    bool UsedAndVisibleShortCaption() const { return FUsedAndVisibleShortCaption; }
    void SetUsedAndVisibleShortCaption(bool Value);
    // The default settings must be written when the program closes.
    bool ChangedSettings() const { return FChangedSettings; }
    void SetChangedSettings(bool Value) { FChangedSettings = Value; }

    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;

private:
    void Changed();
    template <class T>
    void Store(T& Field, const T& Value);

    TComponent* FOwner = nullptr;
    Integer FUpdateCount = 0;
    bool FAnyChanged = false;
    TCommunicationMode FSelectedCommunicationMode = tComMode_SerialUsb;
    QString FSelectedComPort;
    Integer FCycleTime = 800;
    Integer FGapTime = 800;
    bool FSpecialDetectOn = true;
    Byte FSDStartAddress = 0;
    Byte FSDEndAddress = 15;
    Byte FMaxRetryCount = 1;
    Byte FMaxPossibleSAddress = 63;
    bool FOnlyFirstDetect = true;
    bool FFullAddressRangeOn = false;
    TMyKestoModbusSettings* FModBusSettingsHolder = nullptr;
    bool FMoreModeOn = false;
    bool FAutoRefreshComportList = true;
    bool FShowOnlyCompatible = false;
    bool FShowOnlyQelCompatible = false;
    bool FUsedAndVisibleShortCaption = false;
    bool FChangedSettings = false;
};
