/*
 * Implements the Bluetooth LE central on Qt's classes, with a replaceable factory in front of it.
 * Work starts with a call and ends in a callback: a device discovery fills FKnown, whose entries
 * DiscoverServices needs in order to connect. The controller's signals then lead from connecting
 * through service discovery to reading each service's details, after which the services are
 * reported. Only then can characteristics be written or made to notify with full knowledge of the
 * service. Failures leave their text in FLastError.
 */
#include "platform/BluetoothLE.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QPointer>

#include <map>

namespace {

TBLECentralFactory& Factory()
{
    static TBLECentralFactory factory;
    return factory;
}

// One connected device: its controller and the service objects of the last service discovery.
struct TQtPeripheral
{
    // Qt objects are held by QPointer, which turns null when the object is deleted elsewhere, so
    // users test it before each use.
    QPointer<QLowEnergyController> Controller;
    std::map<QUuid, QPointer<QLowEnergyService>> Services;
    // Services whose details are still being read.
    int PendingDetails = 0;
    // Set by the first report of a service discovery; it keeps a later error or disconnect from
    // reporting again until Drop resets the entry.
    bool Reported = false;
};

class TQtBLECentral : public IBLECentral
{
public:
    TQtBLECentral() = default;
    ~TQtBLECentral() override
    {
        // The map holds only QPointers, which own nothing, and the controllers have no parent, so
        // Drop has to release them.
        for (auto& [id, peripheral] : FPeripherals)
            Drop(peripheral);
        delete FAgent;
    }

    // True means only that the discovery has started. The devices come later through
    // OnEndDiscoverDevices, including when it ends by an error or a cancel.
    bool DiscoverDevices(Integer TimeoutMs, const QUuid& ServiceFilter) override
    {
        FLastError.clear();
        if (QBluetoothLocalDevice::allDevices().isEmpty()) {
            FLastError = QStringLiteral("No Bluetooth adapter found (or the Bluetooth daemon is not running)");
            return false;
        }
        // Agent and connections are made once and reused; connecting on each call would run every
        // handler several times per signal.
        if (!FAgent) {
            FAgent = new QBluetoothDeviceDiscoveryAgent();
            QObject::connect(FAgent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, FAgent,
                             [this](const QBluetoothDeviceInfo& Info) { Remember(Info); });
            QObject::connect(FAgent, &QBluetoothDeviceDiscoveryAgent::finished, FAgent, [this] { DiscoveryEnded(); });
            QObject::connect(FAgent, &QBluetoothDeviceDiscoveryAgent::canceled, FAgent, [this] { DiscoveryEnded(); });
            QObject::connect(FAgent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, FAgent,
                             [this](QBluetoothDeviceDiscoveryAgent::Error) {
                                 FLastError = FAgent->errorString();
                                 DiscoveryEnded();
                             });
        }
        // Tested before filter and results are touched, so a refused call leaves the running
        // discovery as it was.
        if (FAgent->isActive()) {
            FLastError = QStringLiteral("A discovery is running");
            return false;
        }
        FFilter = ServiceFilter;
        // Only this run's finds are cleared. FKnown keeps growing, so a device found earlier can
        // still be connected to.
        FFoundNow.clear();
        // Qt takes a timeout of 0 as searching without end, so 0 or a negative value becomes 1 ms.
        FAgent->setLowEnergyDiscoveryTimeout(std::max<Integer>(TimeoutMs, 1));
        // Set before start, because DiscoveryEnded ignores any end that arrives while the flag is
        // false, even one signalled from within start.
        FDiscovering = true;
        FAgent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
        // Catches a start that failed at once. Clearing the flag keeps a late signal from
        // reporting a discovery the caller was told did not start.
        if (FAgent->error() != QBluetoothDeviceDiscoveryAgent::NoError && !FAgent->isActive()) {
            FLastError = FAgent->errorString();
            FDiscovering = false;
            return false;
        }
        return true;
    }

    void CancelDiscovery() override
    {
        // Stopping makes the agent signal canceled, and DiscoveryEnded then reports the devices
        // found so far.
        if (FAgent && FAgent->isActive())
            FAgent->stop();
    }

    QList<TBLEDeviceInfo> DiscoveredDevices() const override
    {
        QList<TBLEDeviceInfo> list;
        for (const auto& [id, info] : FKnown)
            list << ToInfo(info);
        return list;
    }

    bool DiscoverServices(const QString& Identifier) override
    {
        FLastError.clear();
        const auto known = FKnown.find(Identifier);
        if (known == FKnown.end()) {
            FLastError = QStringLiteral("Device not discovered");
            return false;
        }
        TQtPeripheral& peripheral = FPeripherals[Identifier];
        // A repeated call for the same device gives up its former controller and resets the
        // counters, so the new discovery can report again.
        Drop(peripheral);
        QLowEnergyController* controller = QLowEnergyController::createCentral(known->second);
        if (!controller) {
            FLastError = QStringLiteral("No Bluetooth LE controller");
            return false;
        }
        peripheral.Controller = controller;
        // The handlers are connected before connectToDevice, so no signal is missed. They capture
        // Identifier by value and look the entry up again, as it may have been reset in the
        // meantime.
        QObject::connect(controller, &QLowEnergyController::connected, controller,
                         [controller] { controller->discoverServices(); });
        QObject::connect(controller, &QLowEnergyController::discoveryFinished, controller,
                         [this, Identifier] { ReadServiceDetails(Identifier); });
        // An error also ends the wait for services: if the connection fails, OnEndDiscoverServices
        // is called with an empty list.
        QObject::connect(controller, &QLowEnergyController::errorOccurred, controller,
                         [this, Identifier, controller](QLowEnergyController::Error) {
                             FLastError = controller->errorString();
                             ReportServices(Identifier);
                         });
        QObject::connect(controller, &QLowEnergyController::disconnected, controller, [this, Identifier] {
            // A link lost during discovery first yields the outstanding service report and then
            // OnDisconnect; after a finished discovery the first call does nothing.
            ReportServices(Identifier);
            if (OnDisconnect)
                OnDisconnect(Identifier);
        });
        controller->connectToDevice();
        return true;
    }

    bool IsConnected(const QString& Identifier) const override
    {
        const auto it = FPeripherals.find(Identifier);
        // Everything between an established link and its end counts as connected, so service
        // discovery and closing do too.
        return it != FPeripherals.end() && it->second.Controller
               && it->second.Controller->state() != QLowEnergyController::UnconnectedState
               && it->second.Controller->state() != QLowEnergyController::ConnectingState;
    }

    void Disconnect(const QString& Identifier) override
    {
        const auto it = FPeripherals.find(Identifier);
        // Only asks for the disconnect; OnDisconnect follows from the controller's signal. The
        // entry stays in the map until it is dropped.
        if (it != FPeripherals.end() && it->second.Controller)
            it->second.Controller->disconnectFromDevice();
    }

    bool SetCharacteristicNotification(const QString& Identifier, const QUuid& Service, const QUuid& Characteristic,
                                       bool On) override
    {
        QLowEnergyService* service = ServiceOf(Identifier, Service);
        if (!service)
            return false;
        const QLowEnergyCharacteristic c = service->characteristic(QBluetoothUuid(Characteristic));
        // Notifications are switched by writing this descriptor on the device, so a characteristic
        // without it is refused below.
        const QLowEnergyDescriptor d =
            c.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
        if (!c.isValid() || !d.isValid()) {
            FLastError = QStringLiteral("The characteristic cannot notify");
            return false;
        }
        // The write is asynchronous: true means it was requested, not that the device has accepted
        // it.
        service->writeDescriptor(d, On ? QLowEnergyCharacteristic::CCCDEnableNotification
                                       : QLowEnergyCharacteristic::CCCDDisable);
        return true;
    }

    bool WriteCharacteristic(const QString& Identifier, const QUuid& Service, const QUuid& Characteristic,
                             const QByteArray& Value) override
    {
        QLowEnergyService* service = ServiceOf(Identifier, Service);
        if (!service)
            return false;
        const QLowEnergyCharacteristic c = service->characteristic(QBluetoothUuid(Characteristic));
        if (!c.isValid()) {
            FLastError = QStringLiteral("No such characteristic");
            return false;
        }
        // A confirmed write is preferred: a characteristic offering both kinds is written with
        // response, and one offering only the unconfirmed kind without.
        const bool withResponse = (c.properties() & QLowEnergyCharacteristic::Write) != 0;
        service->writeCharacteristic(c, Value, withResponse ? QLowEnergyService::WriteWithResponse
                                                            : QLowEnergyService::WriteWithoutResponse);
        return service->error() == QLowEnergyService::NoError;
    }

    QString LastError() const override { return FLastError; }

private:
    static TBLEDeviceInfo ToInfo(const QBluetoothDeviceInfo& Info)
    {
        TBLEDeviceInfo device;
        device.Identifier = Info.address().toString();
        device.Name = Info.name();
        QBluetoothLocalDevice local;
        // Without a usable local adapter the device counts as not paired. Both paired and
        // authorized-paired count as paired.
        device.Paired = local.isValid() && local.pairingStatus(Info.address()) != QBluetoothLocalDevice::Unpaired;
        return device;
    }

    void Remember(const QBluetoothDeviceInfo& Info)
    {
        // The configurations are flags, so a device that supports both classic and LE passes and a
        // purely classic one is left out.
        if (!(Info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
            return;
        // A null filter admits every LE device. Otherwise the service must be among the UUIDs the
        // device advertises, since nothing is connected yet.
        if (!FFilter.isNull() && !Info.serviceUuids().contains(QBluetoothUuid(FFilter)))
            return;
        const QString id = Info.address().toString();
        FKnown[id] = Info;
        // Keyed by address, so a device seen several times in one run is listed once, with its
        // latest information.
        FFoundNow[id] = Info;
    }

    void DiscoveryEnded()
    {
        // Finished, canceled and error all end here. The exchange lets only the first of them
        // through, giving one callback per discovery.
        if (!std::exchange(FDiscovering, false))
            return;
        QList<TBLEDeviceInfo> list;
        for (const auto& [id, info] : FFoundNow)
            list << ToInfo(info);
        if (OnEndDiscoverDevices)
            OnEndDiscoverDevices(list);
    }

    void ReadServiceDetails(const QString& Identifier)
    {
        TQtPeripheral& peripheral = FPeripherals[Identifier];
        if (!peripheral.Controller)
            return;
        const QList<QBluetoothUuid> uuids = peripheral.Controller->services();
        peripheral.PendingDetails = 0;
        for (const QBluetoothUuid& uuid : uuids) {
            // The controller is the parent of the service object, so releasing the controller in
            // Drop deletes its services as well.
            QLowEnergyService* service = peripheral.Controller->createServiceObject(uuid, peripheral.Controller);
            if (!service)
                continue;
            peripheral.Services[uuid] = service;
            // Counted before discoverDetails is called, so that the DetailsRead answering it finds
            // the service in the count.
            ++peripheral.PendingDetails;
            QObject::connect(service, &QLowEnergyService::stateChanged, service,
                             [this, Identifier](QLowEnergyService::ServiceState State) {
                                 if (State == QLowEnergyService::RemoteServiceDiscovered)
                                     DetailsRead(Identifier);
                             });
            // A failed service counts as done, or it would hold back the report for ever. With
            // three services, one of them failing, the count still goes 3, 2, 1, 0.
            QObject::connect(service, &QLowEnergyService::errorOccurred, service,
                             [this, Identifier](QLowEnergyService::ServiceError) { DetailsRead(Identifier); });
            QObject::connect(service, &QLowEnergyService::characteristicChanged, service,
                             [this](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                                 if (OnCharacteristicRead)
                                     OnCharacteristicRead(c.uuid(), value, true);
                             });
            QObject::connect(service, &QLowEnergyService::characteristicRead, service,
                             [this](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                                 if (OnCharacteristicRead)
                                     OnCharacteristicRead(c.uuid(), value, true);
                             });
            service->discoverDetails();
        }
        // With no service object to wait for, no DetailsRead would ever come, so the empty list is
        // reported at once.
        if (peripheral.PendingDetails == 0)
            ReportServices(Identifier);
    }

    void DetailsRead(const QString& Identifier)
    {
        TQtPeripheral& peripheral = FPeripherals[Identifier];
        // Errors after the discovery, such as a failed write, arrive here too and take the count
        // below zero; ReportServices then returns because Reported is set.
        if (--peripheral.PendingDetails <= 0)
            ReportServices(Identifier);
    }

    void ReportServices(const QString& Identifier)
    {
        TQtPeripheral& peripheral = FPeripherals[Identifier];
        if (peripheral.Reported)
            return;
        peripheral.Reported = true;
        QList<TBLEServiceInfo> services;
        for (const auto& [uuid, service] : peripheral.Services) {
            if (!service)
                continue;
            TBLEServiceInfo info;
            info.Uuid = uuid;
            for (const QLowEnergyCharacteristic& c : service->characteristics())
                info.Characteristics << TBLECharacteristicInfo{c.uuid(), static_cast<unsigned>(c.properties())};
            services << info;
        }
        if (OnEndDiscoverServices)
            OnEndDiscoverServices(Identifier, services);
    }

    // Shared start of the two characteristic calls. It clears FLastError first, so a text found
    // there after a failure belongs to that call.
    QLowEnergyService* ServiceOf(const QString& Identifier, const QUuid& Service)
    {
        FLastError.clear();
        const auto it = FPeripherals.find(Identifier);
        if (it == FPeripherals.end()) {
            FLastError = QStringLiteral("Device not connected");
            return nullptr;
        }
        const auto s = it->second.Services.find(Service);
        if (s == it->second.Services.end() || !s->second) {
            FLastError = QStringLiteral("No such service");
            return nullptr;
        }
        return s->second;
    }

    static void Drop(TQtPeripheral& Peripheral)
    {
        if (Peripheral.Controller) {
            // Cuts the controller's signals first, so the old connection cannot report under an
            // Identifier that may already belong to a new one.
            Peripheral.Controller->disconnect();
            // Deletion is deferred because Drop may run inside a callback raised by this very
            // controller, for instance when OnDisconnect calls DiscoverServices to reconnect.
            Peripheral.Controller->deleteLater();
        }
        Peripheral = TQtPeripheral{};
    }

    QBluetoothDeviceDiscoveryAgent* FAgent = nullptr;
    bool FDiscovering = false;
    QUuid FFilter;
    std::map<QString, QBluetoothDeviceInfo> FKnown;
    std::map<QString, QBluetoothDeviceInfo> FFoundNow;
    std::map<QString, TQtPeripheral> FPeripherals;
    QString FLastError;
};

} // namespace

TBLECentralFactory SetBLECentralFactory(TBLECentralFactory Value)
{
    // The former factory is handed back so that the caller can restore it; an empty one means the
    // system's central.
    TBLECentralFactory previous = std::move(Factory());
    Factory() = std::move(Value);
    return previous;
}

std::unique_ptr<IBLECentral> CreateBLECentral()
{
    // An installed factory takes precedence. CreateSystemBLECentral goes past it, so a factory may
    // call that function without recursion.
    if (const TBLECentralFactory& factory = Factory())
        return factory();
    return CreateSystemBLECentral();
}

std::unique_ptr<IBLECentral> CreateSystemBLECentral()
{
    return std::make_unique<TQtBLECentral>();
}
