// A Bluetooth LE central as a test sets it up: devices in range with their GATT services, the modem's service
// among them, and a responder that plays the modem behind the write characteristic. Events come later than
// the calls that start them, as queued calls on the event loop (Settle() runs them); a test may hold the end
// of a discovery back (AutoEndDiscovery false) and end it itself, or keep a discovery from ever ending.
#pragma once

#include "platform/BluetoothLE.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <map>
#include <memory>

class TFakeBLECentral : public IBLECentral
{
public:
    struct TDevice
    {
        TBLEDeviceInfo Info;
        bool InRange = true;
        QList<TBLEServiceInfo> Services;
        bool Connected = false;
    };

    static QUuid ModemService() { return QUuid(QStringLiteral("{78561101-B19C-45A0-9762-34807607F5A2}")); }
    static QUuid ModemNotify() { return QUuid(QStringLiteral("{78562001-B19C-45A0-9762-34807607F5A2}")); }
    static QUuid ModemWrite() { return QUuid(QStringLiteral("{78562002-B19C-45A0-9762-34807607F5A2}")); }
    // The modem's service: notify characteristic (Read, Notify), write characteristic (Write, WriteNoResponse).
    static TBLEServiceInfo ModemGattService()
    {
        return {ModemService(),
                {{ModemNotify(), bcpRead | bcpNotify}, {ModemWrite(), bcpWrite | bcpWriteNoResponse}}};
    }

    // Adds a device in range; the modem's service unless other services are given.
    TDevice& AddDevice(const QString& Id, const QString& Name, bool Paired = true,
                       QList<TBLEServiceInfo> Services = {ModemGattService()})
    {
        TDevice& d = FDevices[Id];
        d.Info = {Id, Name, Paired};
        d.Services = std::move(Services);
        return d;
    }
    TDevice& Device(const QString& Id) { return FDevices[Id]; }

    // ---- behaviour
    bool RefuseDiscovery = false;
    QString RefuseReason = QStringLiteral("No Bluetooth adapter found");
    // The end of a discovery comes by itself (on the next turn of the event loop).
    bool AutoEndDiscovery = true;
    // A cancel ends the discovery (on the next turn); off: the cancel is never answered.
    bool CancelEnds = true;
    bool RefuseServiceDiscovery = false;
    // A service discovery that starts is answered (on the next turn); off: it never ends (a hung daemon).
    bool ServiceDiscoveryEnds = true;
    bool RefuseNotification = false;
    bool RefuseWrite = false;
    // The reason a discovery gives when it ends (a failure on the way); empty: none.
    QString FailReason;
    // Plays the device behind the write characteristic: the notifications that answer one written value.
    std::function<QList<QByteArray>(const QByteArray& Written)> Responder;

    // ---- what happened
    int Discoveries = 0;
    int Cancels = 0;
    QUuid LastFilter;
    QList<QByteArray> Written;
    int NotificationsOn = 0;
    int NotificationsOff = 0;
    int Disconnects = 0;
    bool Discovering = false;

    // Runs the queued events.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Ends the running discovery now with the devices in range.
    void EndDiscovery()
    {
        FLastError = FailReason;
        if (!Discovering)
            return;
        Discovering = false;
        QList<TBLEDeviceInfo> found;
        for (auto& [id, d] : FDevices)
            if (d.InRange) {
                found << d.Info;
                FSeen[id] = d.Info;
            }
        if (OnEndDiscoverDevices)
            OnEndDiscoverDevices(found);
    }
    // The device goes away on its own: the platform's disconnect event.
    void DropLink(const QString& Id)
    {
        FDevices[Id].Connected = false;
        if (OnDisconnect)
            OnDisconnect(Id);
    }
    // A notification of the notify characteristic now.
    void Notify(const QByteArray& Value)
    {
        if (OnCharacteristicRead)
            OnCharacteristicRead(ModemNotify(), Value, true);
    }

    // ---- IBLECentral
    bool DiscoverDevices(Integer, const QUuid& ServiceFilter) override
    {
        if (RefuseDiscovery) {
            FLastError = RefuseReason;
            return false;
        }
        FLastError.clear();
        ++Discoveries;
        LastFilter = ServiceFilter;
        Discovering = true;
        if (AutoEndDiscovery)
            Later([this] { EndDiscovery(); });
        return true;
    }
    void CancelDiscovery() override
    {
        ++Cancels;
        if (CancelEnds)
            Later([this] { EndDiscovery(); });
    }
    QList<TBLEDeviceInfo> DiscoveredDevices() const override
    {
        QList<TBLEDeviceInfo> list;
        for (const auto& [id, info] : FSeen)
            list << info;
        return list;
    }
    bool DiscoverServices(const QString& Identifier) override
    {
        if (RefuseServiceDiscovery || !FDevices.count(Identifier))
            return false;
        if (!ServiceDiscoveryEnds)
            return true;
        Later([this, Identifier] {
            TDevice& d = FDevices[Identifier];
            d.Connected = true;
            if (OnEndDiscoverServices)
                OnEndDiscoverServices(Identifier, d.Services);
        });
        return true;
    }
    bool IsConnected(const QString& Identifier) const override
    {
        const auto it = FDevices.find(Identifier);
        return it != FDevices.end() && it->second.Connected;
    }
    void Disconnect(const QString& Identifier) override
    {
        ++Disconnects;
        FDevices[Identifier].Connected = false;
    }
    bool SetCharacteristicNotification(const QString&, const QUuid&, const QUuid&, bool On) override
    {
        if (On && RefuseNotification)
            return false;
        ++(On ? NotificationsOn : NotificationsOff);
        return true;
    }
    bool WriteCharacteristic(const QString&, const QUuid&, const QUuid&, const QByteArray& Value) override
    {
        if (RefuseWrite)
            return false;
        Written << Value;
        if (Responder) {
            const QList<QByteArray> answers = Responder(Value);
            for (const QByteArray& a : answers)
                Later([this, a] { Notify(a); });
        }
        return true;
    }
    QString LastError() const override { return FLastError; }

private:
    template <class F>
    void Later(F&& Call)
    {
        std::weak_ptr<char> life = FLife;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [life, Call = std::forward<F>(Call)]() mutable {
                if (!life.expired())
                    Call();
            },
            Qt::QueuedConnection);
    }

    std::map<QString, TDevice> FDevices;
    std::map<QString, TBLEDeviceInfo> FSeen;
    QString FLastError;
    std::shared_ptr<char> FLife = std::make_shared<char>();
};

// Hands centrals to the code under test while it lives, each prepared by Prepare, and keeps a pointer to the
// last one for the test (valid while its owner lives).
class TFakeBLECentralSource
{
public:
    TFakeBLECentralSource()
        : FScope([this]() -> std::unique_ptr<IBLECentral> {
              auto central = std::make_unique<TFakeBLECentral>();
              FLast = central.get();
              ++FMade;
              if (Prepare)
                  Prepare(*FLast);
              return central;
          })
    {
    }
    // Runs on every central before it is handed out.
    std::function<void(TFakeBLECentral&)> Prepare;
    // The last central handed out; null before.
    TFakeBLECentral* Central() const { return FLast; }
    int Made() const { return FMade; }

private:
    TFakeBLECentral* FLast = nullptr;
    int FMade = 0;
    TScopedBLECentralFactory FScope;
};
