/*
 * Brings up a Bluetooth LE link to the device chosen in the settings and carries frames over it.
 * Open starts a device search; its end report picks the device and starts the service discovery,
 * whose end report picks the service and its two characteristics, turns notifications on and
 * reports the result. One timer watches these waits, and FDiscoveryTimerState tells which one it
 * is guarding. Outgoing frames go through WriteFrame, incoming ones reach the owner through the
 * Received hook. A hook or a nested event loop may destroy the link; weak copies of FLife are how
 * a running method notices.
 */
#include "transport/BLEGattLink.h"

#include "transport/ComEngine.h"
#include "transport/MyBluetoothBLSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

// How long a close waits for the device to report itself disconnected.
constexpr qint64 DisconnectWaitMs = 3000;

// One of the three write properties is enough. The test is made when the link is set up and again
// by ReadyToSend.
bool CanWrite(unsigned Properties)
{
    return (Properties & (bcpWrite | bcpWriteNoResponse | bcpSignedWrite)) != 0;
}

} // namespace

TBLEGattLink::TBLEGattLink(TMyBluetoothBLSettings* Settings, TBLEGattLinkHooks Hooks, const QString& TimerName,
                           const QString& ServiceIdWord)
    : FSettings(Settings), FHooks(std::move(Hooks)), FTimerName(TimerName), FServiceIdWord(ServiceIdWord)
{
    FDiscoveryTimer = CreateComEngineTimer(FTimerName);
    FDiscoveryTimer->OnTimer = [this] { DiscoveryTimerTick(); };
}

// The callbacks capture this, so they are taken off before the members go; a late report or tick
// would otherwise run on a destroyed link.
TBLEGattLink::~TBLEGattLink()
{
    FDiscoveryTimer->OnTimer = nullptr;
    FDiscoveryTimer->Stop();
    if (FCentral) {
        FCentral->OnEndDiscoverDevices = nullptr;
        FCentral->OnEndDiscoverServices = nullptr;
        FCentral->OnCharacteristicRead = nullptr;
        FCentral->OnDisconnect = nullptr;
    }
}

IBLECentral* TBLEGattLink::Central()
{
    // Creation is tried once, on first use. If it gave null, later calls return null again without
    // another try.
    if (!FCentralTried) {
        FCentralTried = true;
        FCentral = CreateBLECentral();
        if (FCentral) {
            FCentral->OnEndDiscoverDevices = [this](const QList<TBLEDeviceInfo>& d) { BLEEndDiscoverDevices(d); };
            FCentral->OnEndDiscoverServices = [this](const QString& id, const QList<TBLEServiceInfo>& s) {
                BLEEndDiscoverServices(id, s);
            };
            FCentral->OnCharacteristicRead = [this](const QUuid& c, const QByteArray& v, bool ok) {
                BLECharacteristicRead(c, v, ok);
            };
            FCentral->OnDisconnect = [this](const QString& id) { BLEDisconnect(id); };
        }
    }
    return FCentral.get();
}

QString TBLEGattLink::Id() const
{
    return FSettings ? FSettings->DeviceIdentifier() : QString();
}

void TBLEGattLink::Log(bool Error, const QString& Msg)
{
    if (FHooks.Log)
        FHooks.Log(Error, Msg);
}

bool TBLEGattLink::Connected() const
{
    // Needs both the platform's view and the link's own flag. The flag is set only at the end of a
    // complete setup, so a device that is connected while its services are still being discovered
    // does not count yet.
    return FCentral && !FSelectedDev.isEmpty() && FCentral->IsConnected(FSelectedDev) && FBLEDeviceIsConnected;
}

bool TBLEGattLink::ReadyToSend()
{
    if (!Connected() || FSelectedDevService.isNull() || FWriteCharacteristic.isNull() || !CanWrite(FWriteProperties))
        return false;
    // Notifications are asked for again before sending, since the answer to a frame arrives
    // through them; if that request fails, the link is not ready.
    return FCentral->SetCharacteristicNotification(FSelectedDev, FSelectedDevService, FReadCharacteristic, true);
}

bool TBLEGattLink::WriteFrame(const Byte* Buffer, int Count)
{
    if (!FCentral || FSelectedDev.isEmpty() || Count <= 0)
        return false;
    return FCentral->WriteCharacteristic(FSelectedDev, FSelectedDevService, FWriteCharacteristic,
                                         QByteArray(reinterpret_cast<const char*>(Buffer), Count));
}

// ---------------------------------------------------------------------------------------------------------
// Opening

bool TBLEGattLink::Open(bool Wait)
{
    if (Connected() || FDiscoveringIsProgress)
        return false;
    // FLife belongs to the link, so this weak copy expires with it. It has to be a local: once a
    // hook has destroyed the link, no member may be read.
    const auto life = std::weak_ptr<char>(FLife);
    if (FHooks.StartConnecting)
        FHooks.StartConnecting();
    if (life.expired())
        return false;
    if (!Central()) {
        Log(true, QStringLiteral("BluetoothBLE object nil!"));
        if (FHooks.Fail)
            FHooks.Fail(QStringLiteral("BluetoothBLE object nil!"));
        EndAttempt(false);
        return false;
    }
    Log(false, QStringLiteral("Start opening bluetooth connect (Identifier: ") + Id() + QLatin1Char(')'));
    if (FHooks.Message)
        FHooks.Message(QStringLiteral("Start opening BLE connect (ID: ") + Id() + QLatin1Char(')'));
    if (life.expired())
        return false;
    if (!StartBLEDiscovery()) {
        Log(true, QStringLiteral("Start discovery error!"));
        const QString reason = FCentral->LastError();
        if (!reason.isEmpty())
            Log(true, QStringLiteral("Could not start discovery: ") + reason);
        if (FHooks.Fail)
            FHooks.Fail(QStringLiteral("Start discovery error!"));
        if (!life.expired())
            EndAttempt(false);
        return false;
    }
    // Marks the running search as part of a connection attempt. Without this flag both end reports
    // stop early and choose nothing.
    FConnectiongProgressAfterDiscovery = true;
    if (Wait) {
        // The wait covers the device search only, because FDiscoveringIsProgress drops before the
        // services are asked for. True from Open therefore means that the attempt was started;
        // whether the link came up is told by ConnectingEnd.
        while (!life.expired() && FDiscoveringIsProgress && FConnectiongProgressAfterDiscovery)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool TBLEGattLink::StartBLEDiscovery()
{
    if (FDiscoveringIsProgress || !FCentral || !FSettings)
        return false;
    ForgetSelection();
    FDiscoveryTimer->Stop();
    FDiscoveryTimerState = tBLELinkDisSt_Idle;
    const Integer time = FSettings->MaxDiscoveryTimeInMiliSec();
    // The search is narrowed to one service only if the filter is enabled and a service is set;
    // otherwise a null UUID is passed.
    const bool filter = !FSettings->IsServiceUUIDEmpty() && FSettings->EnabledServiceFilter();
    FDiscoveryTimerState = tBLELinkDisSt_WaitDiscoveryEnd;
    // The floor of 1 keeps a zero or negative setting usable: 0 or -5 gives 1 ms, while -5 cast
    // straight to the unsigned type would be a huge interval.
    FDiscoveryTimer->Start(static_cast<Cardinal>(std::max<Integer>(time, 1)));
    if (!FCentral->DiscoverDevices(time, filter ? FSettings->SelectedServiceUUID() : QUuid())) {
        FDiscoveryTimer->Stop();
        FDiscoveryTimerState = tBLELinkDisSt_Idle;
        return false;
    }
    FDiscoveringIsProgress = true;
    return true;
}

void TBLEGattLink::CancelBLEDiscovery()
{
    // Cleared before the cancel, so that the end report it may bring is ignored by
    // BLEEndDiscoverDevices. The timer's own cancel leaves the flag set, because there the report
    // is still wanted.
    FDiscoveringIsProgress = false;
    FDiscoveryTimer->Stop();
    if (FCentral)
        FCentral->CancelDiscovery();
}

void TBLEGattLink::DiscoveryTimerTick()
{
    // Each tick ends one wait; a state that needs a further wait starts the timer again itself.
    FDiscoveryTimer->Stop();
    Log(false, QStringLiteral("Discovery timer tic..."));
    switch (FDiscoveryTimerState) {
    case tBLELinkDisSt_WaitDiscoveryEnd:
        Log(false, QStringLiteral("Cancel discovery by timer progress..."));
        FDiscoveryTimerState = tBLELinkDisSt_WaitCancelEnd;
        // The cancel gets as long as the search had: with a limit of 5000 ms, a search that never
        // ends is abandoned after about 10000 ms. If the end report comes in this second period,
        // the attempt goes on with the devices found so far.
        FDiscoveryTimer->Start(static_cast<Cardinal>(std::max<Integer>(FSettings->MaxDiscoveryTimeInMiliSec(), 1)));
        if (FCentral)
            FCentral->CancelDiscovery();
        break;
    case tBLELinkDisSt_WaitCancelEnd:
        Log(true, QStringLiteral("Error, not success end discovery cancel!"));
        // From here on a late end report counts as unasked for and is dropped.
        FDiscoveringIsProgress = false;
        FDiscoveryTimerState = tBLELinkDisSt_Idle;
        ForgetSelection();
        EndAttempt(false);
        break;
    case tBLELinkDisSt_WaitServices:
        FDiscoveryTimerState = tBLELinkDisSt_Idle;
        GiveUpAndClose(QStringLiteral("The services discovery of the selected Bluetooth BLE device did not end in time!"),
                       QStringLiteral("The services discovery did not end!"));
        break;
    default:
        Log(true, QStringLiteral("Not possible case state!"));
        EndAttempt(false);
        break;
    }
}

// Ends an attempt that failed before the services were being discovered, so nothing is
// disconnected. The owner gets Fail first, then ConnectingEnd(false).
void TBLEGattLink::GiveUp(const QString& LogText, const QString& Text)
{
    const auto life = std::weak_ptr<char>(FLife);
    Log(true, LogText);
    if (FHooks.Fail)
        FHooks.Fail(Text);
    if (!life.expired())
        EndAttempt(false);
}

// Ends an attempt that failed during or after the service discovery, when the device may already
// be connected. The order for the owner is Fail, then the close, then ConnectingEnd(false), so a
// new attempt started from that last hook meets a link that is already closed.
void TBLEGattLink::GiveUpAndClose(const QString& LogText, const QString& Text)
{
    const auto life = std::weak_ptr<char>(FLife);
    Log(true, LogText);
    if (FHooks.Fail)
        FHooks.Fail(Text);
    if (life.expired())
        return;
    // The attempt is over before the close, so that the close does not end it a second time.
    const bool attempt = std::exchange(FConnectiongProgressAfterDiscovery, false);
    Close(true);
    if (life.expired())
        return;
    // The flag was already down if the Fail hook closed the link itself; ConnectingEnd has then
    // been called and is not repeated.
    if (attempt && FHooks.ConnectingEnd)
        FHooks.ConnectingEnd(false);
}

void TBLEGattLink::EndAttempt(bool aConnected)
{
    // Cleared before the hook, so that an Open or Close called from it does not find the old
    // attempt still running.
    FConnectiongProgressAfterDiscovery = false;
    if (FHooks.ConnectingEnd)
        FHooks.ConnectingEnd(aConnected);
}

void TBLEGattLink::BLEEndDiscoverDevices(const QList<TBLEDeviceInfo>& Devices)
{
    FDiscoveryTimer->Stop();
    Log(false, QStringLiteral("End devices discovery."));
    // The search was cancelled or given up, and its result belongs to nobody.
    if (!FDiscoveringIsProgress)
        return;
    FDiscoveringIsProgress = false;
    FDiscoveryTimerState = tBLELinkDisSt_Idle;
    if (!FConnectiongProgressAfterDiscovery)
        return;
    if (Devices.isEmpty()) {
        // A discovery that failed on the way (the adapter went, the daemon stopped) ends empty: say why.
        if (const QString reason = FCentral ? FCentral->LastError() : QString(); !reason.isEmpty())
            Log(true, QStringLiteral("Discovery failed: ") + reason);
        GiveUp(QStringLiteral("Not found Bluetooth BLE devices! Devices count: 0!"),
               QStringLiteral("Not found Bluetooth BLE devices!"));
        return;
    }
    const QString id = Id();
    // The reported list only decides whether something was found; the device is looked up in the
    // central's own list. The local copy must outlive the pointer taken into it.
    const QList<TBLEDeviceInfo> known = FCentral->DiscoveredDevices();
    const TBLEDeviceInfo* device = nullptr;
    for (const TBLEDeviceInfo& d : known)
        if (d.Identifier == id) {
            device = &d;
            break;
        }
    if (!device) {
        GiveUp(QStringLiteral("Not found selected Bluetooth BLE device! (Identifier: ") + id + QLatin1Char(')'),
               QStringLiteral("Not found selected Bluetooth BLE device!"));
        return;
    }
    FSelectedDev = device->Identifier;
    if (!device->Paired) {
        GiveUp(QStringLiteral("Selected Bluetooth BLE device is not paired!"),
               QStringLiteral("Selected Bluetooth BLE device is not paired!"));
        return;
    }
    // The platform may never end the service discovery (its daemon hung): the watchdog gives the attempt up then.
    FDiscoveryTimerState = tBLELinkDisSt_WaitServices;
    FDiscoveryTimer->Start(static_cast<Cardinal>(std::max<Integer>(FSettings->MaxDiscoveryTimeInMiliSec(), 1)));
    if (!FCentral->DiscoverServices(FSelectedDev)) {
        FDiscoveryTimer->Stop();
        FDiscoveryTimerState = tBLELinkDisSt_Idle;
        GiveUp(QStringLiteral("Start discover services Selected Bluetooth BLE device is not possible!"),
               QStringLiteral("Start discover services Selected Bluetooth BLE device is not possible!"));
    }
}

void TBLEGattLink::BLEEndDiscoverServices(const QString&, const QList<TBLEServiceInfo>& Services)
{
    // Only the service wait is ended here; a timer running for a device search is left alone.
    if (FDiscoveryTimerState == tBLELinkDisSt_WaitServices) {
        FDiscoveryTimer->Stop();
        FDiscoveryTimerState = tBLELinkDisSt_Idle;
    }
    Log(false, QStringLiteral("End services discovery."));
    // A report that comes after the watchdog or a close has ended the attempt stops here.
    if (!FConnectiongProgressAfterDiscovery)
        return;
    if (Services.isEmpty() || FSelectedDev.isEmpty()) {
        GiveUpAndClose(QStringLiteral("Not found BLE services! Services count: 0!"),
                       QStringLiteral("Not found BLE services! Services count: 0!"));
        return;
    }
    const TBLEServiceInfo* service = nullptr;
    for (const TBLEServiceInfo& s : Services)
        if (s.Uuid == FSettings->SelectedServiceUUID()) {
            service = &s;
            break;
        }
    if (!service) {
        GiveUpAndClose(QStringLiteral("Selected service is nil! (Service ") + FServiceIdWord + QStringLiteral(": ")
                           + FSettings->SelectedServiceUUID().toString(QUuid::WithBraces).toUpper()
                           + QLatin1Char(')'),
                       QStringLiteral("Selected service is nil!"));
        return;
    }
    FSelectedDevService = service->Uuid;
    const TBLECharacteristicInfo* read = nullptr;
    const TBLECharacteristicInfo* write = nullptr;
    // The first match for each UUID wins. The two tests are independent, so one characteristic can
    // serve for both reading and writing if the settings name the same UUID twice.
    for (const TBLECharacteristicInfo& c : service->Characteristics) {
        if (!read && c.Uuid == FSettings->ReadCharacteristicUUID())
            read = &c;
        if (!write && c.Uuid == FSettings->WriteCharacteristicUUID())
            write = &c;
        if (read && write)
            break;
    }
    if (!read || !write) {
        GiveUpAndClose(QStringLiteral("Error read \"Characteristic\" obj. Read or/and write Characteristic is nil!"),
                       QStringLiteral("Error read \"Characteristic\" obj."));
        return;
    }
    // Stored before the checks below, because the close after a failed check needs the read
    // characteristic to turn its notifications off.
    FReadCharacteristic = read->Uuid;
    FWriteCharacteristic = write->Uuid;
    FWriteProperties = write->Properties;
    // Both properties must be there before notifications are requested; the request itself can
    // still fail, which ends the attempt in the same way.
    const bool readOk = (read->Properties & bcpRead) && (read->Properties & bcpNotify)
                        && FCentral->SetCharacteristicNotification(FSelectedDev, FSelectedDevService,
                                                                   FReadCharacteristic, true);
    if (!readOk) {
        GiveUpAndClose(QStringLiteral("Error \"Read Characteristic\" notify. Notify error!"),
                       QStringLiteral("Error \"Read Characteristic\" notify. Notify error!"));
        return;
    }
    if (!CanWrite(write->Properties)) {
        GiveUpAndClose(QStringLiteral("Error \"Write Characteristic\" notify. Notify error!"),
                       QStringLiteral("Error \"Write Characteristic\" notify. Notify error!"));
        return;
    }
    // The link counts as up from here. A close before this point calls no Disconnected hook.
    FBLEDeviceIsConnected = FCentral->IsConnected(FSelectedDev);
    const auto life = std::weak_ptr<char>(FLife);
    if (FBLEDeviceIsConnected) {
        Log(false, QStringLiteral("Conneted process end. Connected state: Connected"));
        if (FHooks.Message)
            FHooks.Message(QStringLiteral("Connected (") + Id() + QLatin1Char(')'));
    } else {
        Log(false, QStringLiteral("Conneted process end. Connected state: Disconnected"));
        if (FHooks.Message)
            FHooks.Message(QStringLiteral("Disconnected (") + Id() + QLatin1Char(')'));
    }
    if (!life.expired())
        EndAttempt(FBLEDeviceIsConnected);
}

void TBLEGattLink::BLECharacteristicRead(const QUuid& Characteristic, const QByteArray& Value, bool Success)
{
    // The null test matters after a close: the stored UUID is null then, and a report with a null
    // UUID would otherwise match it.
    if (!Success || Characteristic != FReadCharacteristic || FReadCharacteristic.isNull())
        return;
    if (FHooks.Received)
        FHooks.Received(Value);
}

void TBLEGattLink::BLEDisconnect(const QString& Identifier)
{
    if (Identifier != FSelectedDev)
        return;
    // Only an unexpected loss of a working link leads to a close. During a close the report is
    // expected, and the wait loop there sees the disconnection itself.
    if (FBLEDeviceIsConnected && !FClosing)
        Close(true);
}

// ---------------------------------------------------------------------------------------------------------
// Closing

void TBLEGattLink::Close(bool Wait)
{
    if (FClosing)
        return;
    // Guards against re-entry: the hook and the event loop below can call Close again or deliver
    // the disconnect report, and both then return at once.
    FClosing = true;
    const auto life = std::weak_ptr<char>(FLife);
    if (FDiscoveringIsProgress)
        CancelBLEDiscovery();
    if (FDiscoveryTimerState == tBLELinkDisSt_WaitServices) {
        FDiscoveryTimer->Stop();
        FDiscoveryTimerState = tBLELinkDisSt_Idle;
    }
    if (FConnectiongProgressAfterDiscovery) {
        EndAttempt(false);
        if (life.expired())
            return;
    }
    if (FCentral && !FSelectedDev.isEmpty()) {
        // Notifications go off while the device is still connected. If the attempt failed before
        // the characteristics were found, there is nothing to turn off.
        if (!FReadCharacteristic.isNull())
            FCentral->SetCharacteristicNotification(FSelectedDev, FSelectedDevService, FReadCharacteristic, false);
        FCentral->Disconnect(FSelectedDev);
        if (Wait) {
            QElapsedTimer elapsed;
            elapsed.start();
            // FLife is tested first because the other conditions read members. The loop ends on
            // disconnection or after 3000 ms, and the close is completed in either case.
            while (!life.expired() && FCentral->IsConnected(FSelectedDev) && elapsed.elapsed() < DisconnectWaitMs) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QThread::msleep(5);
            }
            if (life.expired())
                return;
        }
    }
    ForgetSelection();
    FDiscoveryTimerState = tBLELinkDisSt_Idle;
    // Both flags are reset before the hooks run, so the owner sees a closed link and may open it
    // again from there. Only a link that had been up is reported as closed; a failed attempt has
    // been reported through ConnectingEnd.
    const bool wasUp = std::exchange(FBLEDeviceIsConnected, false);
    FClosing = false;
    if (wasUp) {
        Log(false, QStringLiteral("Close bluetooth connect (Identifier: ") + Id() + QLatin1Char(')'));
        if (FHooks.Message)
            FHooks.Message(QStringLiteral("Close BLE connect (ID: ") + Id() + QLatin1Char(')'));
        if (!life.expired() && FHooks.Disconnected)
            FHooks.Disconnected();
    }
}

// Null UUIDs and an empty identifier mean that nothing is selected, which the other methods test
// for. The connected flag is not touched here, as Close still needs it afterwards.
void TBLEGattLink::ForgetSelection()
{
    FSelectedDev.clear();
    FSelectedDevService = QUuid();
    FReadCharacteristic = QUuid();
    FWriteCharacteristic = QUuid();
    FWriteProperties = 0;
}
