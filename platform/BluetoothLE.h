// The Bluetooth Low Energy central the program needs to reach the modem over GATT: discover the devices in
// range for a while, discover the services and characteristics of one of them, switch notification of a
// characteristic on or off, write a characteristic, and hear of notified values and of disconnection.
//
// Everything runs on the user-interface thread and every event is raised there, later than the call that
// started it (never from inside DiscoverDevices or DiscoverServices). The system implementation talks to
// the Bluetooth daemon through Qt Bluetooth; when there is no adapter or no daemon, DiscoverDevices refuses
// to start and LastError() says why. Tests install a factory of their own (SetBLECentralFactory).
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

// Properties of a characteristic (a set of these bits).
enum TBLECharacteristicProperty : unsigned {
    bcpBroadcast = 0x01,
    bcpRead = 0x02,
    bcpWriteNoResponse = 0x04,
    bcpWrite = 0x08,
    bcpNotify = 0x10,
    bcpIndicate = 0x20,
    bcpSignedWrite = 0x40,
    bcpExtendedProps = 0x80,
};

struct TBLECharacteristicInfo
{
    QUuid Uuid;
    unsigned Properties = 0;
};

struct TBLEServiceInfo
{
    QUuid Uuid;
    QList<TBLECharacteristicInfo> Characteristics;
};

struct TBLEDeviceInfo
{
    // The platform's identifier of the device (its address here, "00:1A:7D:DA:71:13").
    QString Identifier;
    // The advertised name; may be empty.
    QString Name;
    bool Paired = false;
};

class IBLECentral
{
public:
    virtual ~IBLECentral() = default;

    // Starts a device discovery of at most TimeoutMs milliseconds; with a non-null ServiceFilter only devices
    // that advertise that service are reported. False when it cannot start (LastError says why); otherwise
    // OnEndDiscoverDevices follows once, at the end, after a cancel, or after a failure during the discovery.
    virtual bool DiscoverDevices(Integer TimeoutMs, const QUuid& ServiceFilter) = 0;
    // Ends a running discovery early; its OnEndDiscoverDevices still follows.
    virtual void CancelDiscovery() = 0;
    // Every device discovered since the central was made.
    virtual QList<TBLEDeviceInfo> DiscoveredDevices() const = 0;
    // Connects to a discovered device and reads its services with their characteristics; false when it
    // cannot start. OnEndDiscoverServices follows once (with no services when the connection failed).
    virtual bool DiscoverServices(const QString& Identifier) = 0;
    virtual bool IsConnected(const QString& Identifier) const = 0;
    virtual void Disconnect(const QString& Identifier) = 0;
    // Switches notification of a characteristic of a discovered service on or off; false when it cannot.
    virtual bool SetCharacteristicNotification(const QString& Identifier, const QUuid& Service,
                                               const QUuid& Characteristic, bool On) = 0;
    // Writes the value into the characteristic; false when the write could not be started.
    virtual bool WriteCharacteristic(const QString& Identifier, const QUuid& Service, const QUuid& Characteristic,
                                     const QByteArray& Value) = 0;
    // Why the last operation failed; empty after a success.
    virtual QString LastError() const = 0;

    std::function<void(const QList<TBLEDeviceInfo>& Devices)> OnEndDiscoverDevices;
    std::function<void(const QString& Identifier, const QList<TBLEServiceInfo>& Services)> OnEndDiscoverServices;
    // A notified (or read) value of a characteristic; Success false for a failed read.
    std::function<void(const QUuid& Characteristic, const QByteArray& Value, bool Success)> OnCharacteristicRead;
    std::function<void(const QString& Identifier)> OnDisconnect;
};

// Makes the centrals of the program; may return null (then there is no Bluetooth LE at all). Returns the
// factory it replaces; an empty factory restores the system's central.
using TBLECentralFactory = std::function<std::unique_ptr<IBLECentral>()>;
TBLECentralFactory SetBLECentralFactory(TBLECentralFactory Factory);
// A central from the installed factory, or the system's.
std::unique_ptr<IBLECentral> CreateBLECentral();
// The system's central over Qt Bluetooth.
std::unique_ptr<IBLECentral> CreateSystemBLECentral();

class TScopedBLECentralFactory
{
public:
    explicit TScopedBLECentralFactory(TBLECentralFactory Factory) : FPrevious(SetBLECentralFactory(std::move(Factory)))
    {
    }
    ~TScopedBLECentralFactory() { SetBLECentralFactory(std::move(FPrevious)); }
    TScopedBLECentralFactory(const TScopedBLECentralFactory&) = delete;
    TScopedBLECentralFactory& operator=(const TScopedBLECentralFactory&) = delete;

private:
    TBLECentralFactory FPrevious;
};
