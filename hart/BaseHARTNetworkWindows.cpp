// TBaseHARTNetwork: the devices' windows. The node window opens and closes them through the engine, so that
// polling follows them: a measuring window or a visible trend window puts its device on the polling list,
// closing the last one stops polling. The windows themselves belong to the device objects.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QRect>

#include <algorithm>
#include <optional>

// ---------------------------------------------------------------------------------------------------------
// Counting

Integer TBaseHARTNetwork::GetMeasWindowNumbers() const
{
    return Integer(std::count_if(FDevices.begin(), FDevices.end(),
                                 [](const THARTNetworkDeviceObject* d) { return d->HasDevMeasWin(); }));
}

Integer TBaseHARTNetwork::GetTrendWindowNumbers() const
{
    // A hidden trend window still exists and is counted here, while GetVisibleTrendWindowNumbers
    // leaves it out. With three trend windows, one of them hidden, the two methods give 3 and 2.
    return Integer(std::count_if(FDevices.begin(), FDevices.end(),
                                 [](const THARTNetworkDeviceObject* d) { return d->HasDevTrendWin(); }));
}

Integer TBaseHARTNetwork::GetVisibleTrendWindowNumbers() const
{
    return Integer(std::count_if(FDevices.begin(), FDevices.end(),
                                 [](const THARTNetworkDeviceObject* d) { return d->IsDevTrendWinVisible(); }));
}

// ---------------------------------------------------------------------------------------------------------
// Measuring windows

void TBaseHARTNetwork::ShowDeviceMeroAblak(Byte dev_index, const QRect& myRect)
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    // A second call for a device whose window is open ends here, so the window is not made twice
    // and keeps its place.
    if (!device || device->HasDevMeasWin())
        return;
    // A device whose object makes no window has nothing to show its values in: it is not polled.
    if (!device->OpenDevMeasWinAt(myRect.left(), myRect.top()))
        return;
    SetPollingListItem(dev_index, true, pit_MeasWinItem);
}

void TBaseHARTNetwork::HideDeviceMeroAblak(Byte dev_index)
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    if (!device)
        return;
    SetPollingListItem(dev_index, false, pit_MeasWinItem);
    device->CloseDevMeasWin();
    // The check follows the close so that this window can drop out of the count. A trend window
    // counts only while it is visible, so a hidden one does not keep polling running.
    if (FPollingInProgress && GetMeasWindowNumbers() == 0 && GetVisibleTrendWindowNumbers() == 0)
        DevicesPollingStop();
}

void TBaseHARTNetwork::HideAllDeviceMeroAblak()
{
    // Polling is stopped once, before the first window goes, and does not wait for
    // HideDeviceMeroAblak to find the counts at zero.
    DevicesPollingStop();
    for (Integer i = 0; i < GetDeviceCount(); ++i)
        HideDeviceMeroAblak(Byte(i));
}

// ---------------------------------------------------------------------------------------------------------
// Programming and calibration windows

void TBaseHARTNetwork::LogDeviceWindow(const QString& Text, Integer DevID)
{
    // DevID is the device's position in the network here, not the identity number printed below.
    // The sign is tested before the cast because Byte(-1) would become 255, a position like the
    // others.
    THART_Generic* driver = DevID >= 0 ? GetDevice(Byte(DevID)) : nullptr;
    if (!driver)
        return;
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    // Text must hold three hexadecimal places in this order. Factory 38, type 1 and number 4660
    // fill them as 26, 01 and 001234.
    AddLog(QStringLiteral("SYS"), Format(Text, {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID()}));
}

void TBaseHARTNetwork::ShowDeviceProgAblak(Byte dev_index)
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    if (!device)
        return;
    // A silent recording stays away from the network until the window shows.
    SuspendRecording(false);
    // GetDevicePrgWin reads this field. ShowDeviceCalAblak writes it too, so it holds the device
    // whose programming or calibration window was asked for last.
    FLasDevProgWinIndex = dev_index;
    LogDeviceWindow(QCoreApplication::translate("TBaseHARTNetwork", "Open device prog. window... (%0.2x.%0.2x.%0.6x)"),
                    dev_index);
    // The handlers are set before the window is shown, so that its show event already finds them,
    // and each opening replaces the former ones. They read the network's own event members when
    // they run: one assigned later is still called, an unset one is skipped.
    device->OnPrgWinShow = [this](TObject*, Integer NodeID, Integer DevID) {
        if (OnDeviceProgWinShow)
            OnDeviceProgWinShow(this, NodeID, DevID);
    };
    device->OnPrgWinClosed = [this](TObject*, Integer NodeID, Integer DevID) {
        LogDeviceWindow(
            QCoreApplication::translate("TBaseHARTNetwork", "Close device prog. window... (%0.2x.%0.2x.%0.6x)"), DevID);
        if (OnDeviceProgWinClose)
            OnDeviceProgWinClose(this, NodeID, DevID);
    };
    device->ShowDevProgWin();
    ResumeSuspendedRecording();
}

// Follows the same order as ShowDeviceProgAblak: suspend recording, remember the index, log, hook
// the events, show, resume. The return for a missing device comes before the suspension, so that
// suspend and resume stay paired.
void TBaseHARTNetwork::ShowDeviceCalAblak(Byte dev_index)
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    if (!device)
        return;
    SuspendRecording(false);
    FLasDevProgWinIndex = dev_index;
    LogDeviceWindow(QCoreApplication::translate("TBaseHARTNetwork", "Open device cal. window... (%0.2x.%0.2x.%0.6x)"),
                    dev_index);
    device->OnCalWinShow = [this](TObject*, Integer NodeID, Integer DevID) {
        if (OnDeviceCalWinShow)
            OnDeviceCalWinShow(this, NodeID, DevID);
    };
    device->OnCalWinClosed = [this](TObject*, Integer NodeID, Integer DevID) {
        LogDeviceWindow(
            QCoreApplication::translate("TBaseHARTNetwork", "Close device cal. window... (%0.2x.%0.2x.%0.6x)"), DevID);
        if (OnDeviceCalWinClose)
            OnDeviceCalWinClose(this, NodeID, DevID);
    };
    device->ShowDevUserCalWin();
    ResumeSuspendedRecording();
}

void TBaseHARTNetwork::TellDeviceWindowOutcome(Byte dev_index, const QString& Text)
{
    THART_Generic* driver = GetDevice(dev_index);
    // An empty Text means there is no outcome to tell: neither the log line nor the event follows.
    if (!driver || Text.isEmpty())
        return;
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    AddLog(QStringLiteral("SYS"),
           Format(QCoreApplication::translate("TBaseHARTNetwork", "Device window closed (%0.2x.%0.2x.%0.6x): %s"),
                  {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID(), Text}));
    if (OnDeviceWindowOutcome)
        OnDeviceWindowOutcome(dev_index, Text);
}

IDevProgWindow* TBaseHARTNetwork::GetDevicePrgWin() const
{
    // Callers must expect null, both for a negative index, which is tested before the cast could
    // turn it into a position, and for a position without a device.
    THARTNetworkDeviceObject* device = FLasDevProgWinIndex >= 0 ? GetDevice_(Byte(FLasDevProgWinIndex)) : nullptr;
    return device ? device->DeviceProgWin() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Trend windows

void TBaseHARTNetwork::HookTrendWinEvents(THARTNetworkDeviceObject* Device)
{
    // The lambdas capture this network, so it must live as long as the device can call them.
    // Hooking again replaces the handlers and does not add a second set.
    Device->OnTrendWinShow = [this](TObject*, Integer, Integer DevID) { TrendWinShow(DevID); };
    Device->OnTrendWinClose = [this](TObject*, Integer, Integer DevID) { TrendWinClose(DevID); };
    Device->OnTrendWinClosed = [this](TObject*, Integer, Integer DevID) { TrendWinClosed(DevID); };
    Device->OnTrendWinHide = [this](TObject*, Integer, Integer DevID) { TrendWinHide(DevID); };
}

void TBaseHARTNetwork::TrendWinShow(Integer DevID)
{
    // The range test must come before the cast: position 256 would turn into 0 and put the wrong
    // device on the list. The notification below goes out even for a position outside the list.
    if (DevID >= 0 && DevID < GetDeviceCount())
        SetPollingListItem(Byte(DevID), true, pit_TrendWinItem);
    if (OnTrendWindowShownOrHidden)
        OnTrendWindowShownOrHidden(DevID);
}

void TBaseHARTNetwork::TrendWinClose(Integer DevID)
{
    if (DevID < 0 || DevID >= GetDeviceCount())
        return;
    SetPollingListItem(Byte(DevID), false, pit_TrendWinItem);
    // The count is compared with 1 because the window now closing is taken as still present.
    // Hidden trend windows count here too: one other hidden window makes the total 2, and polling
    // goes on.
    if (FPollingInProgress && GetMeasWindowNumbers() == 0 && GetTrendWindowNumbers() == 1)
        DevicesPollingStop();
    if (OnTrendWindowShownOrHidden)
        OnTrendWindowShownOrHidden(DevID);
}

// Clears the trend item as TrendWinClose does, but does not stop polling, and it notifies the
// listener for a position outside the list as well.
void TBaseHARTNetwork::TrendWinClosed(Integer DevID)
{
    if (DevID >= 0 && DevID < GetDeviceCount())
        SetPollingListItem(Byte(DevID), false, pit_TrendWinItem);
    if (OnTrendWindowShownOrHidden)
        OnTrendWindowShownOrHidden(DevID);
}

void TBaseHARTNetwork::TrendWinHide(Integer DevID)
{
    // Hiding does not take the device off the list. Polling ends here only if the list is already
    // empty, so a device still listed for another reason keeps it going.
    if (GetMeasWindowNumbers() == 0 && GetVisibleTrendWindowNumbers() == 0 && FPollingList.empty())
        EndPolling();
    if (OnTrendWindowShownOrHidden)
        OnTrendWindowShownOrHidden(DevID);
}

QString TBaseHARTNetwork::TrendWinCloseQuestion(THARTNetworkDeviceObject* Device) const
{
    return QCoreApplication::translate("TBaseHARTNetwork", "Are you sure to close the window (%1)? Any unsaved data "
                                                           "will be lost!\r\nIf you just want to hide the window, "
                                                           "select \"No\"!")
        .arg(Device->DevTrendWinConnectionText());
}

void TBaseHARTNetwork::TrendWinCloseQuery(THARTNetworkDeviceObject* Device, TTrendWinCloseSettings& aCloseSettings)
{
    if (!Device->HasDevTrendWin() || Device->IsDevTrendWinEmpty() || aCloseSettings != twcs_WinCloseFree)
        return;
    // Device must be one of FDevices, because its distance from the start becomes the position:
    // the third entry gives 2.
    const auto at = std::find(FDevices.begin(), FDevices.end(), Device);
    const Byte index = Byte(at - FDevices.begin());
    // Yes leaves the setting at twcs_WinCloseFree, Cancel turns it into twcs_None, and every other
    // answer, No included, turns the close into a hide.
    switch (AskTheUser({nqk_TrendWinClose, index, TrendWinCloseQuestion(Device), rt_errMode_OK, tca_No})) {
    case tca_Cancel: aCloseSettings = twcs_None; break;
    case tca_Yes:
    case tca_YesToAll: break;
    default: aCloseSettings = twcs_WinCloseHide; break;
    }
}

void TBaseHARTNetwork::ShowDeviceTrendAblak(Byte dev_index)
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    if (!device)
        return;
    if (device->HasDevTrendWin()) {
        device->OpenDevTrendWin();
        return;
    }
    // Hooked before the opening, so that a show event fired meanwhile reaches TrendWinShow and
    // gets the device polled. The close query is set only after a successful opening. Its lambda
    // keeps a bare pointer to the device, which must stay valid as long as the window can ask.
    HookTrendWinEvents(device);
    if (device->OpenDevTrendWin())
        device->SetDevTrendWinCloseQwery(
            [this, device](TObject*, TTrendWinCloseSettings& settings) { TrendWinCloseQuery(device, settings); });
}

void TBaseHARTNetwork::CloseTrendWinDecided(Byte dev_index, bool Free)
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    if (!device)
        return;
    // The item goes before the close, so that a hide reported from within CloseDevTrendWin can
    // find the list empty and let TrendWinHide end polling.
    SetPollingListItem(dev_index, false, pit_TrendWinItem);
    // A window that stays keeps its device polled.
    if (!device->CloseDevTrendWin(Free))
        SetPollingListItem(dev_index, true, pit_TrendWinItem);
}

void TBaseHARTNetwork::CloseDeviceTrendAblak(Byte dev_index, bool Win_Free_AT_Close)
{
    THARTNetworkDeviceObject* device = GetDevice_(dev_index);
    if (!device || !device->HasDevTrendWin())
        return;
    bool free = Win_Free_AT_Close || device->DevTrendWinCloseSettings() == twcs_WinCloseFree;
    if (free && !device->IsDevTrendWinEmpty()) {
        // Cancel leaves both the window and its polling item as they were. No still closes the
        // window, but with free set to false, so that it is not freed.
        switch (AskTheUser({nqk_TrendWinClose, dev_index, TrendWinCloseQuestion(device), rt_errMode_OK, tca_No})) {
        case tca_Cancel: return;
        case tca_Yes:
        case tca_YesToAll: break;
        default: free = false; break;
        }
    }
    CloseTrendWinDecided(dev_index, free);
}

void TBaseHARTNetwork::CloseAllDeviceTrendAblak(bool Win_Free_AT_Close)
{
    // Read once and kept, because the count can fall as the loop closes windows: asked again at
    // the end it could be 0, and the resume would be missed.
    const bool pause = GetVisibleTrendWindowNumbers() > 0;
    if (pause)
        DevicesPollingPause();
    std::optional<bool> lastDecision;
    // Set by the two answers that hold for all windows, after which no more questions are asked.
    // With three windows holding data and the answers Yes, then No to all, the first is closed
    // with free true, the second with false, and the third with false unasked.
    bool decidedForAll = false;
    for (Integer i = 0; i < GetDeviceCount(); ++i) {
        THARTNetworkDeviceObject* device = FDevices[size_t(i)];
        if (!device->HasDevTrendWin())
            continue;
        bool free = Win_Free_AT_Close || device->DevTrendWinCloseSettings() == twcs_WinCloseFree;
        const bool needsQuestion = free && !device->IsDevTrendWinEmpty();
        if (needsQuestion && !decidedForAll) {
            switch (AskTheUser(
                {nqk_TrendWinCloseAll, Byte(i), TrendWinCloseQuestion(device), rt_errMode_OK, tca_NoToAll})) {
            case tca_Cancel:
                // This way out skips the end of the method, so the pause has to be lifted here.
                // Windows handled in earlier rounds are not brought back.
                if (pause)
                    DevicesPollingResume();
                return;
            case tca_Yes: free = true; break;
            case tca_YesToAll:
                free = true;
                decidedForAll = true;
                break;
            case tca_NoToAll:
                free = false;
                decidedForAll = true;
                break;
            default: free = false; break;
            }
            lastDecision = free;
        } else if (lastDecision) {
            free = *lastDecision;
        }
        CloseTrendWinDecided(Byte(i), free);
    }
    if (pause)
        DevicesPollingResume();
}

// ---------------------------------------------------------------------------------------------------------
// Echo map and factory calibration windows: the device object answers

bool TBaseHARTNetwork::IsDeviceEchoMapSupported(Byte aDevIndex) const
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    // A position without a device answers false, the same as a device that lacks the feature. The
    // other yes-or-no queries below follow this pattern, so callers need not check the position
    // first.
    return device && device->IsDeviceSupportedEchoMapWindow();
}

bool TBaseHARTNetwork::IsDeviceEchoMapCreatedOk(Byte aDevIndex) const
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    return device && device->IsDeviceEchoMapCreatedOk();
}

void TBaseHARTNetwork::ShowDeviceEchoMapAblak(Byte aDevIndex)
{
    if (THARTNetworkDeviceObject* device = GetDevice_(aDevIndex))
        device->ShowDevEchoMapWin();
}

void TBaseHARTNetwork::CloseDeviceEchoMapAblak(Byte aDevIndex, bool aWinFreeAtClose)
{
    if (THARTNetworkDeviceObject* device = GetDevice_(aDevIndex))
        device->CloseDevEchoMapWin(aWinFreeAtClose);
}

bool TBaseHARTNetwork::IsDeviceHasFactoryCalWindow(Byte aDevIndex) const
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    return device && device->IsDeviceHasFactoryCalWindow();
}

bool TBaseHARTNetwork::IsDeviceSupportedFactoryCalWindow(Byte aDevIndex) const
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    return device && device->IsDeviceSupportedFactoryCalWindow();
}

bool TBaseHARTNetwork::IsDeviceShowingFactoryCalWindow(Byte aDevIndex) const
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    return device && device->IsDeviceShowingFactoryCalWindow();
}

bool TBaseHARTNetwork::IsDeviceFactoryCalWindowShowEnabled(Byte aDevIndex) const
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    return device && device->IsDeviceFactoryCalWindowShowEnabled();
}

bool TBaseHARTNetwork::IsDeviceFactoryCalWinCreatedOk(Byte aDevIndex) const
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    return device && device->IsDeviceFactoryCalWinCreatedOk();
}

Integer TBaseHARTNetwork::ShowDeviceFactoryCalWinModal(Byte aDevIndex)
{
    THARTNetworkDeviceObject* device = GetDevice_(aDevIndex);
    // -1 reports that there is no device at this position; otherwise the device's own result is
    // passed on unchanged.
    return device ? device->ShowDeviceFactoryCalWinModal() : -1;
}

void TBaseHARTNetwork::ShowDeviceFactoryCalWinNormal(Byte aDevIndex)
{
    if (THARTNetworkDeviceObject* device = GetDevice_(aDevIndex))
        device->ShowDeviceFactoryCalWinNormal();
}

void TBaseHARTNetwork::CloseDeviceFactoryCalWin(Byte aDevIndex, bool aFreeAndDestroyWindow)
{
    if (THARTNetworkDeviceObject* device = GetDevice_(aDevIndex))
        device->CloseDeviceFactoryCalWin(aFreeAndDestroyWindow);
}
