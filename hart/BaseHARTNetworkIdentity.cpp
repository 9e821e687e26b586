// TBaseHARTNetwork: the identity check of the devices found before, once a lost port is open again. A port's
// name may come back with another modem, another loop or no HART device behind it; what was polled, recorded or
// edited goes on only with the devices that answer their own unique address.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "platform/SysUtils.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <memory>

void TBaseHARTNetwork::CheckDevicesIdentity(TIdentityCheckEnd Done)
{
    if (!Done)
        return;
    if (FIdentityDone || FSystemStatus != sys_stat_IDLE || !FComEngine) {
        // Nothing can be asked now: no device counts as confirmed, and none was found wanting either.
        std::vector<Byte> all;
        for (Integer i = 0; i < GetDeviceCount(); ++i)
            all.push_back(Byte(i));
        Done(all, true);
        return;
    }
    FIdentityDone = std::move(Done);
    FIdentityUnconfirmed.clear();
    FIdentityIndex = -1;
    BeginOperation();
    FIdentitySerial = FOperationSerial;
    SetSystemStatus(sys_stat_GETDevINFO);
    AddLog(QStringLiteral("SYS"),
           QCoreApplication::translate("TBaseHARTNetwork",
                                       "The port is back: the devices found before are asked for their identity..."));
    IdentityNext();
}

void TBaseHARTNetwork::IdentityNext()
{
    while (++FIdentityIndex < GetDeviceCount()) {
        const Byte index = Byte(FIdentityIndex);
        THART_Generic* driver = GetDevice(index);
        // Command 0 to the device's own long address: no other device takes a frame so addressed.
        if (!driver || !driver->ReadUniqueIDWithLongAddress()) {
            FIdentityUnconfirmed.push_back(index);
            continue;
        }
        FIdentityResends = 0;
        if (OnIdentityCheckProgress) {
            const std::function<void(Integer, Integer)> tell = OnIdentityCheckProgress;
            const std::weak_ptr<char> life = FIdentityLife;
            tell(FIdentityIndex, GetDeviceCount());
            if (life.expired() || !FIdentityDone)
                return;
        }
        BindTransport(ntu_Identity, 1);
        if (FComEngine)
            FComEngine->ClearReSendLastFrameNum();
        if (!SendDeviceFrame(index)) {
            // The send error (a port lost again) has ended the check, or the frame was not built.
            if (FIdentityDone && SameOperation(FIdentitySerial) && FTransportUse == ntu_Identity) {
                FIdentityUnconfirmed.push_back(index);
                continue;
            }
            return;
        }
        return;
    }
    EndIdentityCheck(false);
}

void TBaseHARTNetwork::IdentityReceived(const Byte* Buffer, int Count)
{
    if (!FIdentityDone || FIdentityIndex < 0 || FIdentityIndex >= GetDeviceCount())
        return;
    const Byte index = Byte(FIdentityIndex);
    THART_Generic* driver = GetDevice(index);
    if (!driver)
        return;
    const Cardinal id = driver->GetLAddressDevID();
    const TComError result = driver->Process(Buffer, Count);
    LogProcessResult(result, driver);
    if (PassedOverAnswerNotForRequest(driver, false))
        return;
    CountAnswer(result, driver);
    // A damaged answer is asked for again, as a read is; a device's error answer is still its own answer.
    if (result == cerr_FRAMEERROR && FIdentityResends++ < FMaxReSendRetryNum) {
        ResendLastFrameTo(driver);
        return;
    }
    const bool itself = (result == cerr_OK || result == cerr_SLAVEERROR) && driver->GetLAddressDevID() == id;
    if (!itself)
        FIdentityUnconfirmed.push_back(index);
    IdentityNextSoon();
}

void TBaseHARTNetwork::IdentityNextSoon()
{
    // The next request leaves from the event loop, not from inside the transport's handler that ended this one.
    const std::uint64_t serial = FIdentitySerial;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, serial, life = std::weak_ptr<char>(FIdentityLife)] {
            if (!life.expired() && FIdentityDone && SameOperation(serial))
                IdentityNext();
        },
        Qt::QueuedConnection);
}

void TBaseHARTNetwork::IdentityComError(TComErrorKind Kind)
{
    if (!FIdentityDone)
        return;
    if (Kind == TComErrorKind::PortLost || Kind == TComErrorKind::NoTransport || Kind == TComErrorKind::WriteFailed) {
        AbandonIdentityCheck(true);
        return;
    }
    if (FIdentityIndex >= 0 && FIdentityIndex < GetDeviceCount())
        FIdentityUnconfirmed.push_back(Byte(FIdentityIndex));
    IdentityNextSoon();
}

void TBaseHARTNetwork::AbandonIdentityCheck(bool PortLost)
{
    if (!FIdentityDone)
        return;
    // The devices not heard yet are not confirmed.
    for (Integer i = std::max(FIdentityIndex, 0); i < GetDeviceCount(); ++i)
        FIdentityUnconfirmed.push_back(Byte(i));
    EndIdentityCheck(PortLost, !PortLost);
}

void TBaseHARTNetwork::EndIdentityCheck(bool PortLost, bool Cancelled)
{
    TIdentityCheckEnd done = std::exchange(FIdentityDone, nullptr);
    std::vector<Byte> unconfirmed = std::exchange(FIdentityUnconfirmed, {});
    std::sort(unconfirmed.begin(), unconfirmed.end());
    unconfirmed.erase(std::unique(unconfirmed.begin(), unconfirmed.end()), unconfirmed.end());
    FIdentityIndex = -1;
    BindIdleHandlers();
    SetIdleUnlessRestarted(FIdentitySerial);
    // A cancelled or cut asking did not hear the devices it left: they are not told as other devices.
    AddLog(QStringLiteral("SYS"),
           unconfirmed.empty() ? QCoreApplication::translate("TBaseHARTNetwork",
                                                             "Every device found before answered as itself.")
           : Cancelled         ? Format(QCoreApplication::translate(
                                    "TBaseHARTNetwork",
                                    "The asking of the devices found before was cancelled: %d of them not confirmed."),
                                        {int(unconfirmed.size())})
           : PortLost          ? Format(QCoreApplication::translate(
                                    "TBaseHARTNetwork",
                                    "The port was lost while the devices found before were asked: %d of them not "
                                    "confirmed."),
                                        {int(unconfirmed.size())})
                      : Format(QCoreApplication::translate("TBaseHARTNetwork",
                                                           "%d of the devices found before did not answer as themselves."),
                               {int(unconfirmed.size())}));
    if (done)
        done(unconfirmed, PortLost);
}
