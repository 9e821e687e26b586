// The Bluetooth LE link to the modem's GATT service, as the transport engine and the modem port both run
// it: discover the configured device (with a watchdog on the discovery), check that it is paired, discover
// its services, pick the modem's service with its notify and write characteristics, switch notification on,
// then carry frames as characteristic writes and answers as notifications; close on request or when the
// platform reports the device gone.
//
// Every attempt started by Open ends with exactly one ConnectingEnd; a failed attempt first reports its
// short text through Fail. No step of an attempt waits for the platform without the watchdog: the device
// discovery, its cancel and the service discovery each end within the settings' discovery time. The owner's hooks decide what the outside hears (log class words, events).
#pragma once

#include "platform/BluetoothLE.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

class TComEngineTimer;
class TMyBluetoothBLSettings;

// What the discovery watchdog guards: the device discovery, its cancel, or the discovery of the chosen device's
// services (which the platform may never end either).
enum TBLELinkDiscoveryState {
    tBLELinkDisSt_Idle,
    tBLELinkDisSt_WaitDiscoveryEnd,
    tBLELinkDisSt_WaitCancelEnd,
    tBLELinkDisSt_WaitServices,
};

struct TBLEGattLinkHooks
{
    // A log row; Error rows take the owner's error class word, the others its information class word.
    std::function<void(bool Error, const QString& Msg)> Log;
    // An attempt starts (the owner's before-open or start-connecting event).
    std::function<void()> StartConnecting;
    // A message for the user (the engine's OnMessage); may stay empty.
    std::function<void(const QString& Msg)> Message;
    // An attempt failed with this short text; ConnectingEnd(false) follows.
    std::function<void(const QString& Text)> Fail;
    // The attempt ended (exactly once per attempt).
    std::function<void(bool Connected)> ConnectingEnd;
    // The link that was up is closed now.
    std::function<void()> Disconnected;
    // Bytes notified by the notify characteristic.
    std::function<void(const QByteArray& Data)> Received;
};

class TBLEGattLink
{
public:
    // Settings are not owned and must outlive the link. TimerName names the discovery watchdog for the timer
    // factory of the transport (tests drive it by hand). ServiceIdWord is "id" or "ID" in the row of a
    // missing service.
    TBLEGattLink(TMyBluetoothBLSettings* Settings, TBLEGattLinkHooks Hooks, const QString& TimerName,
                 const QString& ServiceIdWord);
    ~TBLEGattLink();
    TBLEGattLink(const TBLEGattLink&) = delete;
    TBLEGattLink& operator=(const TBLEGattLink&) = delete;

    // The platform component, made on first use from the installed central factory; null when none can be
    // had.
    IBLECentral* Central();

    // Starts an attempt: nothing (false) while the link is up or a discovery runs. With Wait the event loop
    // turns until the device discovery has ended or the attempt was dropped. True when the discovery started.
    bool Open(bool Wait);
    // Cancels a discovery, drops a waiting attempt (ConnectingEnd(false)), switches notification off and
    // disconnects; with Wait the event loop turns while the device still reports connected, at most 3 s.
    // A close inside a close does nothing.
    void Close(bool Wait);

    // The link was set up completely and the device reports connected.
    bool Connected() const;
    // Connected, the write characteristic can be written and notification switched on again now.
    bool ReadyToSend();
    // One frame as one write of the write characteristic; false when the write was refused.
    bool WriteFrame(const Byte* Buffer, int Count);

    bool DiscoveryRunning() const { return FDiscoveringIsProgress; }
    bool AttemptRunning() const { return FConnectiongProgressAfterDiscovery; }
    TBLELinkDiscoveryState DiscoveryState() const { return FDiscoveryTimerState; }
    const QString& SelectedDevice() const { return FSelectedDev; }

private:
    bool StartBLEDiscovery();
    void CancelBLEDiscovery();
    void DiscoveryTimerTick();
    void BLEEndDiscoverDevices(const QList<TBLEDeviceInfo>& Devices);
    void BLEEndDiscoverServices(const QString& Identifier, const QList<TBLEServiceInfo>& Services);
    void BLECharacteristicRead(const QUuid& Characteristic, const QByteArray& Value, bool Success);
    void BLEDisconnect(const QString& Identifier);
    // Device discovery stage: fail, attempt over.
    void GiveUp(const QString& LogText, const QString& Text);
    // Service stage: fail, close, attempt over.
    void GiveUpAndClose(const QString& LogText, const QString& Text);
    void EndAttempt(bool Connected);
    void ForgetSelection();
    void Log(bool Error, const QString& Msg);
    QString Id() const;

    TMyBluetoothBLSettings* FSettings;
    TBLEGattLinkHooks FHooks;
    QString FTimerName;
    QString FServiceIdWord;
    std::unique_ptr<IBLECentral> FCentral;
    bool FCentralTried = false;
    std::unique_ptr<TComEngineTimer> FDiscoveryTimer;
    TBLELinkDiscoveryState FDiscoveryTimerState = tBLELinkDisSt_Idle;
    QString FSelectedDev;
    QUuid FSelectedDevService;
    QUuid FReadCharacteristic;
    QUuid FWriteCharacteristic;
    unsigned FWriteProperties = 0;
    bool FDiscoveringIsProgress = false;
    bool FConnectiongProgressAfterDiscovery = false;
    bool FBLEDeviceIsConnected = false;
    bool FClosing = false;
    std::shared_ptr<char> FLife = std::make_shared<char>();
};
