// TBaseHARTNetwork: polling. The polling list, the start, the walk over the measurement batches of the
// polled devices (one request at a time, device after device, cycle after cycle), answers and errors with
// the error count of each entry, pause and resume, the end, and the user and system time limits.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/SysUtils.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// 30 days of 86400 seconds. Used when the system limit is switched on with no value of its own.
constexpr Cardinal PollingSystemLimitSec = 2592000;

} // namespace

// 3725 seconds split into 1 hour, 2 minutes and 5 seconds. Hours are not folded into days, so the
// default system limit shows 720 hours.
QString TBaseHARTNetwork::SecToHMSStr(Cardinal Sec)
{
    return Format(QStringLiteral("%d:%0.2d:%0.2d"), {int(Sec / 3600), int(Sec / 60 % 60), int(Sec % 60)});
}

// ---------------------------------------------------------------------------------------------------------
// The polling list

TPollingListItem* TBaseHARTNetwork::FoundPollingListItemByDevIndexID(Byte dev_index_id) const
{
    // Entries marked for removal are found too. SetPollingListItem depends on this to take a mark
    // back when the device is wanted again.
    for (const std::unique_ptr<TPollingListItem>& item : FPollingList)
        if (item->Dev_Index() == dev_index_id)
            return item.get();
    return nullptr;
}

// An index outside the list gives null. The list keeps ownership, so the pointer is good until the
// entry is erased.
TPollingListItem* TBaseHARTNetwork::GetPollingListItem(Integer index) const
{
    return index >= 0 && index < GetPollingListCount() ? FPollingList[size_t(index)].get() : nullptr;
}

TPollingListItem* TBaseHARTNetwork::CurrentPollingItem() const
{
    return GetPollingListItem(FLastPollingIndex);
}

// Fills the device's measurement batch and notes its length in the entry. Both StartPolling and a
// device joining later need this before a walker can run over the list.
void TBaseHARTNetwork::PreparePollingItemBatch(TPollingListItem* Item)
{
    THART_Generic* driver = Item ? GetDevice(Item->Dev_Index()) : nullptr;
    if (!driver)
        return;
    driver->PrepareMeasBatch();
    // The length is held in a Byte: a batch of 300 steps is noted as 255 instead of wrapping to
    // 44.
    Item->SetDev_CMD_dbNUM(Byte(std::min(driver->BatchList().Count(), 255)));
}

// Adds, changes or takes off the entry of one device; a device has one entry at most, whatever
// windows it has open. Adding returns true just for a new entry. While polling runs, taking off a
// listed device returns true even if the entry stays for its other window.
bool TBaseHARTNetwork::SetPollingListItem(Byte dev_index, bool add, TPollingItemType kind)
{
    if (dev_index >= GetDeviceCount())
        return false;
    TPollingListItem* item = FoundPollingListItemByDevIndexID(dev_index);
    if (add) {
        if (!item) {
            // A device that joins polling does not go on from a turn it had before it left.
            ++FPollingTurns[dev_index];
            FPollingList.push_back(std::make_unique<TPollingListItem>(kind, dev_index));
            // Prepared at once, because a walk already running may reach the new entry before
            // polling is started again.
            PreparePollingItemBatch(FPollingList.back().get());
            return true;
        }
        if (item->Item_Del()) {
            // A window opened again before the marked entry was removed: the entry stays, with the kind now
            // wanted, or the device would drop out of polling with its window open.
            item->SetItem_Del(false);
            item->SetItemType(kind);
            return false;
        }
        // A windowless entry takes the kind now wanted, and a measuring and a trend window on the
        // same device merge into one entry, so the device is not polled twice in a cycle.
        const TPollingItemType type = item->ItemType();
        if (type == pit_No_Visual_Item)
            item->SetItemType(kind);
        else if ((type == pit_MeasWinItem && kind == pit_TrendWinItem)
                 || (type == pit_TrendWinItem && kind == pit_MeasWinItem))
            item->SetItemType(pit_MeasTrendWinItem);
        return false;
    }
    if (!item)
        return false;
    const auto position = std::find_if(FPollingList.begin(), FPollingList.end(),
                                       [item](const std::unique_ptr<TPollingListItem>& p) { return p.get() == item; });
    const Integer index = Integer(position - FPollingList.begin());

    // A pit_MeasTrendWinItem entry that loses one of its two windows keeps the other.
    bool drop = true;
    if (item->ItemType() == pit_MeasTrendWinItem && (kind == pit_MeasWinItem || kind == pit_TrendWinItem)) {
        // Closing the measuring window leaves the trend kind, and closing the trend window leaves
        // the measuring kind.
        item->SetItemType(kind == pit_MeasWinItem ? pit_TrendWinItem : pit_MeasWinItem);
        drop = false;
    } else if (FPollingInProgress && item->ItemType() == pit_MeasWinItem && kind != pit_MeasWinItem) {
        // While polling runs, a measuring entry leaves only by a removal of its own kind; a
        // removal for a trend window or for windowless polling does not touch it.
        drop = false;
    }

    // With no request out the entry can be erased right away.
    if (!FPollingInProgress) {
        if (drop)
            FPollingList.erase(position);
        return drop;
    }

    if (drop) {
        // Marked, not erased, because the walk and the answer handlers find their entry by its
        // position. GetNextPollingListItem erases marked entries when it moves on.
        item->SetItem_Del(true);
        // Losing an entry that is not the current one needs no more than the mark; the current one
        // needs a new position.
        if (index == FLastPollingIndex) {
            if (FPollingIsPaused) {
                // Nothing is outstanding: the next entry becomes the current and the saved position.
                TPollingListItem* next = GetNextPollingListItem(FLastPollingIndex);
                THART_Generic* driver = next ? GetDevice(next->Dev_Index()) : nullptr;
                if (!driver) {
                    EndPolling();
                    return true;
                }
                FPollingDeviceIndex = next->Dev_Index();
                FPollingCmdIndex = 0;
                // The saved position must follow the new current entry, since DevicesPollingResume
                // restores from these fields and would otherwise go back to the device taken off.
                // The new device starts from its first step.
                FPaused_DevIndex = FPollingDeviceIndex;
                FPaused_PollingIndex = FLastPollingIndex;
                FPaused_PollingCmdIndex = 0;
                FWalker = std::make_unique<TBatchWalker>(driver->BatchList());
            } else {
                // The request out was sent to this device: its answer is still the device's own. Polling goes
                // on with the next entry once it is in.
                FPollingLeaveAfterAnswer = true;
            }
        }
    }
    // With the polled entry taken off, whether another entry is left is decided once its answer is in: a
    // window that refuses to close puts its entry back before that.
    if (FPollingCancelRequest || NothingWantsPolling())
        StopPollingAfterExchange();
    return true;
}

// Works in windowless mode alone, since the window modes build the list from the open windows.
// False means either the wrong mode or no new entry.
bool TBaseHARTNetwork::AddItemToPollingList(Byte dev_index_id)
{
    return FPollingIsNoWindowModeEN && SetPollingListItem(dev_index_id, true, pit_No_Visual_Item);
}

bool TBaseHARTNetwork::DelItemFromPollingList(Byte dev_index_id)
{
    return FPollingIsNoWindowModeEN && SetPollingListItem(dev_index_id, false, pit_No_Visual_Item);
}

// Without polling the list is emptied directly. With polling running, each entry goes through
// SetPollingListItem, so the device being polled is handled as in a single removal.
bool TBaseHARTNetwork::ClearAllItemFromPollingList()
{
    if (!FPollingIsNoWindowModeEN)
        return false;
    if (!FPollingInProgress) {
        FPollingList.clear();
        return true;
    }
    // While polling runs the entries are only marked, so that the answer out still finds its entry.
    std::vector<Byte> devices;
    // Taking one entry off can erase entries or end polling, so the loop below runs over copied
    // device indexes and looks at FPollingInProgress before each one.
    for (const std::unique_ptr<TPollingListItem>& item : FPollingList)
        devices.push_back(item->Dev_Index());
    for (Byte device : devices)
        if (FPollingInProgress)
            SetPollingListItem(device, false, pit_No_Visual_Item);
    return true;
}

// Finds the next entry, removes the marked ones and then sets FLastPollingIndex, in that order.
// With three entries and FromIndex 2 the search tries 0, 1 and 2. Pointers to marked entries may
// be dangling after the call.
TPollingListItem* TBaseHARTNetwork::GetNextPollingListItem(Integer FromIndex)
{
    const Integer count = GetPollingListCount();
    if (count == 0)
        return nullptr;
    // The list may have become shorter than the position handed in. -1 stays allowed and makes
    // entry 0 the first one tried.
    FromIndex = std::clamp(FromIndex, -1, count - 1);
    TPollingListItem* found = nullptr;
    // After the starting entry, wrapping round; the starting entry itself comes last, so that a list of one
    // entry goes on with it.
    for (Integer k = 1; k <= count && !found; ++k) {
        TPollingListItem* candidate = FPollingList[size_t((FromIndex + k) % count)].get();
        if (!candidate->Item_Del())
            found = candidate;
    }
    // The entry found is unmarked, so this clean-up does not erase it. A marked entry that serves
    // both windows is kept and just loses its mark.
    for (auto it = FPollingList.begin(); it != FPollingList.end();) {
        TPollingListItem* item = it->get();
        if (item->Item_Del() && item->ItemType() != pit_MeasTrendWinItem) {
            it = FPollingList.erase(it);
            continue;
        }
        item->SetItem_Del(false);
        ++it;
    }
    // The clean-up has been done by now even when nothing was found; FLastPollingIndex then keeps
    // its old value.
    if (!found)
        return nullptr;
    // Erasing shifts the positions, so the index is looked up afresh. From A with B marked and C
    // next, C is found at 2 but stands at 1 once B is gone.
    for (Integer i = 0; i < GetPollingListCount(); ++i)
        if (FPollingList[size_t(i)].get() == found)
            FLastPollingIndex = i;
    return found;
}

// In windowless mode this is false even with an empty list; there the list itself decides whether
// polling can run.
bool TBaseHARTNetwork::NothingWantsPolling() const
{
    return !FPollingIsNoWindowModeEN && GetMeasWindowNumbers() == 0 && GetTrendWindowNumbers() == 0;
}

// ---------------------------------------------------------------------------------------------------------
// Start

bool TBaseHARTNetwork::PollingSystemLimitAllowsStart()
{
    // The window modes run only under the system limit, and not again once it has run out.
    if (FPollingGlobalMaxTimerModeEnabled && !FPollingGlobalMaxTimerMarLejartEgyszer)
        return true;
    AddLog(QStringLiteral("SYS"),
           QCoreApplication::translate(
               "TBaseHARTNetwork", "The Polling Max Timer has expired! Query the device can not be started again..."));
    return false;
}

// The mode is set before the start because StartPolling reads it to decide whether the list is
// built from the open windows.
bool TBaseHARTNetwork::DevicesPollingOn_ATMeasWindowMode()
{
    if (!PollingSystemLimitAllowsStart())
        return false;
    FPollingIsNoWindowModeEN = false;
    return StartPolling();
}

// In this mode StartPolling keeps the entries already in the list instead of rebuilding them from
// windows.
bool TBaseHARTNetwork::DevicePollingOn_ATNoWindowModeEnabled()
{
    if (!PollingSystemLimitAllowsStart())
        return false;
    FPollingIsNoWindowModeEN = true;
    return StartPolling();
}

// Polls the list through once. If polling is already running, the mode takes hold of that run,
// which then ends after the last entry of the list.
bool TBaseHARTNetwork::DevicePollingOn_ONECycle()
{
    const bool wasRunning = FPollingInProgress;
    FPollingStartOneCycleMode = true;
    const bool started = StartPolling();
    // A start that failed leaves no one-cycle mode behind for the next start.
    if (!started && !wasRunning)
        FPollingStartOneCycleMode = false;
    return started;
}

// Builds the list, finds the first request, announces the start, marks polling as running and
// sends. A step that fails before the announcement goes through abandon, so transport, batches and
// position are left as for a network at rest.
bool TBaseHARTNetwork::StartPolling()
{
    SuspendRecording(true);
    EndAutoRepeatMode();
    if (FDevices.empty())
        return false;
    // A run under way is left as it is, and asking for a start again counts as success.
    if (FPollingInProgress)
        return true;
    // Requests and saved positions left from before must not reach the new run: an old stop
    // request would end it after its first answer.
    FPollingCancelRequest = false;
    FPollingPauseRequest = false;
    FPollingIsPaused = false;
    FPollingLeaveAfterAnswer = false;
    FPollingEndedByLimit = 0;
    FPaused_DevIndex = -1;
    FPaused_PollingIndex = -1;
    FPaused_PollingCmdIndex = -1;
    if (NothingWantsPolling())
        return false;

    BindTransport(ntu_Polling, FPollingErrorDevThreshold);
    // Passes the transport's waiting, receiving and timeout states on as polling progress. Both
    // abandon and EndPolling take this handler off again.
    if (FComEngine)
        FComEngine->OnComStateChanged = [this](TObject*, TComState State) { PollingComStateChanged(Integer(State)); };

    if (!FPollingIsNoWindowModeEN) {
        FPollingList.clear();
        for (Integer i = 0; i < GetDeviceCount(); ++i)
            if (FDevices[size_t(i)]->HasDevMeasWin())
                SetPollingListItem(Byte(i), true, pit_MeasWinItem);
        // Done after the measuring windows: a device that has both already has an entry, and this
        // second call turns it into the combined kind.
        for (Integer i = 0; i < GetDeviceCount(); ++i)
            if (FDevices[size_t(i)]->IsDevTrendWinVisible())
                SetPollingListItem(Byte(i), true, pit_TrendWinItem);
    }
    // Entries of devices no longer listed cannot be polled.
    FPollingList.erase(std::remove_if(FPollingList.begin(), FPollingList.end(),
                                      [this](const std::unique_ptr<TPollingListItem>& p) {
                                          return p->Dev_Index() >= GetDeviceCount();
                                      }),
                       FPollingList.end());
    // EndPolling clears the devices' batch lists, so entries kept from an earlier windowless run
    // need their batch prepared again.
    for (const std::unique_ptr<TPollingListItem>& item : FPollingList) {
        item->SetItem_Del(false);
        PreparePollingItemBatch(item.get());
    }

    // Undoes what the start has set up so far. The list is emptied in the window modes only; in
    // windowless mode it belongs to the caller.
    const auto abandon = [this] {
        FWalker.reset();
        for (THARTNetworkDeviceObject* device : FDevices)
            if (THART_Generic* driver = device->DeviceHARTEngine())
                driver->ClearBatchList();
        if (!FPollingIsNoWindowModeEN)
            FPollingList.clear();
        if (FComEngine)
            FComEngine->OnComStateChanged = nullptr;
        BindIdleHandlers();
        FPollingStartOneCycleMode = false;
        FPollingDeviceIndex = 0;
        FPollingCmdIndex = 0;
        FLastPollingIndex = 0;
    };
    if (FPollingList.empty()) {
        abandon();
        return false;
    }

    BeginOperation();
    // The windows show what this run reads: a value of an earlier run, read before the port was lost or polling
    // stopped, stands for no value of this one.
    for (const std::unique_ptr<TPollingListItem>& item : FPollingList)
        if (THART_Generic* driver = GetDevice(item->Dev_Index()); driver && driver->MeasBlock()) {
            driver->MeasBlock()->ForgetReadings();
            if (THARTNetworkDeviceObject* device = GetDevice_(item->Dev_Index()))
                device->UpdateDevMeasWinFields();
        }
    FLastPollingIndex = 0;
    FPollingDeviceIndex = FPollingList.front()->Dev_Index();
    FPollingCmdIndex = 0;
    FWalker = std::make_unique<TBatchWalker>(GetDevice(FPollingDeviceIndex)->BatchList());
    // The first request is found before the start is announced, so a list with nothing to send
    // fails without a start event.
    if (!PollingWalk(FWalker->Start())) {
        abandon();
        return false;
    }

    if (!FPollingUserMaxTimerModeEnabled && !FPollingGlobalMaxTimerModeEnabled)
        AddLog(QStringLiteral("SYS"), QCoreApplication::translate("TBaseHARTNetwork", "Start polling..."));
    else if (FPollingUserMaxTimerModeEnabled)
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork",
                                           "Start polling... (User Max timer is active! Remaining time: %1)")
                   .arg(SecToHMSStr(FPollingUserMaxTimerValue)));
    else
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork",
                                           "Start polling... (Max timer is active! Remaining time: %1)")
                   .arg(SecToHMSStr(FPollingGlobalMaxTimerValue == 0 ? PollingSystemLimitSec
                                                                     : FPollingGlobalMaxTimerValue)));

    // The handlers are told this count even if one of them changes the list.
    const Integer entries = GetPollingListCount();
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        // The handler is copied before the call, so one that clears or replaces its own event does
        // not destroy the function that is running.
        if (const TDeviceStartPollingEvent handler = link->OnPollingStart)
            handler(this, entries);
    });
    if (OnPollingDevicesStart)
        OnPollingDevicesStart(this, entries);
    SetSystemStatus(sys_stat_NetworkPolling);
    // Must be set before the request goes out: the answer and error handlers return at once while
    // it is false.
    FPollingInProgress = true;
    PollingProgress(FPollingDeviceIndex, FPollingCmdIndex, TPollingState::Waiting);
    // The progress handler may stop polling, and a send that fails on the spot ends it through
    // PollingComError. Either way the flag gives the true result of the start.
    if (!FPollingInProgress || !PollingSendRequest())
        return FPollingInProgress;
    // Started after the first request, so a start that fails leaves no countdown running.
    StartPollingMaxTimer();
    return FPollingInProgress;
}

// ---------------------------------------------------------------------------------------------------------
// The walk

bool TBaseHARTNetwork::PollingWalk(TBatchWalker::TStepResult Step)
{
    // Counts the devices left within this one call. With two entries, leaving two devices is
    // accepted and leaving a third ends the search, so batches without a request cannot keep the
    // loop going for ever.
    size_t devicesLeft = 0;
    for (;;) {
        if (!FWalker)
            return false;
        THART_Generic* driver = GetDevice(FPollingDeviceIndex);
        if (driver) {
            const TWalkResult reached = WalkToRequest(Step, driver, true);
            if (reached == wr_Request) {
                // The step is remembered for the progress events and as the place where a pause
                // resumes.
                FPollingCmdIndex = FWalker->Cursor();
                return true;
            }
            // A control step that answers 0 ends polling, not only this device's batch.
            if (reached == wr_End && FWalker && FWalker->EndedByControl())
                return false;
        }
        if (!PollingLeaveDevice())
            return false;
        // A whole pass over the list without one request to send: nothing would ever go out.
        if (++devicesLeft > FPollingList.size())
            return false;
        // PollingLeaveDevice has put a walker for the new device in place, so the walk starts at
        // that device's first step.
        Step = FWalker->Start();
    }
}

// A turn number that has changed since it was last read means that the device's earlier turn is
// over. A device without a number yet counts as turn 0.
Cardinal TBaseHARTNetwork::PollingTurnOf(Byte DevIndex) const
{
    const auto found = FPollingTurns.find(DevIndex);
    return found == FPollingTurns.end() ? 0 : found->second;
}

// Closes the turn of the listed devices together. Pausing and ending use it, so values read before
// are not taken for part of a turn that goes on.
void TBaseHARTNetwork::NextPollingTurnOfEveryPolledDevice()
{
    for (const std::unique_ptr<TPollingListItem>& item : FPollingList)
        ++FPollingTurns[item->Dev_Index()];
}

// Closes the current device's turn and puts a walker on the next entry. False means that polling
// cannot go on, but ending it is left to the caller; StartPolling must clean up in another way
// than the running walk does.
bool TBaseHARTNetwork::PollingLeaveDevice()
{
    const Byte old = FPollingDeviceIndex;
    THART_Generic* driver = GetDevice(old);
    FPollingCmdIndex = 0;
    if (TPollingListItem* item = CurrentPollingItem()) {
        if (item->IsAllParancsAnswered()) {
            PollingProgress(old, 0, TPollingState::DeviceDone);
        } else if (item->IsAnyParancsAnswered() && FLastPollingState != TPollingState::NoAnswer) {
            // Some commands were answered and some were not, so the measured values are not a
            // complete set and are marked as not valid.
            if (driver && driver->MeasBlock())
                driver->MeasBlock()->SetValidState(false);
            PollingProgress(old, 0, TPollingState::DevicePartlyDone);
        }
    }
    // The turn is over, answered or not.
    ++FPollingTurns[old];
    // The progress handlers above may have ended polling, which drops the walker.
    if (!FWalker)
        return false;
    // In one-cycle mode the last position ends polling: with three entries that is index 2.
    if (FPollingStartOneCycleMode && FLastPollingIndex >= GetPollingListCount() - 1)
        return false;
    const bool emptyBatch = !driver || driver->IsBatchListEmpty();
    TPollingListItem* next = GetNextPollingListItem(FLastPollingIndex);
    if (!next || emptyBatch)
        return false;
    FPollingDeviceIndex = next->Dev_Index();
    // A list of one entry goes on with the same device, and no change is told then.
    if (FPollingDeviceIndex != old)
        PollingProgress(old, 0, TPollingState::Started);
    THART_Generic* nextDriver = GetDevice(FPollingDeviceIndex);
    if (!FWalker || !nextDriver)
        return false;
    FWalker = std::make_unique<TBatchWalker>(nextDriver->BatchList());
    return true;
}

// Sends the request the walk has stopped at. True means that polling is still running afterwards.
bool TBaseHARTNetwork::PollingSendRequest()
{
    THART_Generic* driver = GetDevice(FPollingDeviceIndex);
    if (!driver) {
        EndPolling();
        return false;
    }
    // Answers and errors are booked in the entry under this command number, so it is kept from
    // before the sending.
    FPollingSentCmd = Byte(driver->CmdTransmitted());
    // An error reported between these two assignments comes from the handing over itself, and
    // PollingComError treats it as a failed send, not as a silent device.
    FPollingSending = true;
    SendDeviceFrame(FPollingDeviceIndex);
    FPollingSending = false;
    if (!FPollingInProgress)
        return false;
    // Booked after the sending, so a request whose failure ended polling is not counted as asked.
    if (TPollingListItem* item = CurrentPollingItem())
        item->SetQweryParancs(FPollingSentCmd);
    return true;
}

// Continues with the same device's next step after an exchange, and moves to the next device when
// its batch is through.
void TBaseHARTNetwork::PollingNextCmd()
{
    if (!FWalker) {
        EndPolling();
        return;
    }
    if (!PollingWalk(FWalker->AfterAnswer())) {
        EndPolling();
        return;
    }
    PollingSendRequest();
}

// Used after silence: the rest of the device's batch is skipped, so a device that is switched off
// costs one unanswered request per cycle and not one for each of its steps.
void TBaseHARTNetwork::PollingNextDevice()
{
    if (!PollingLeaveDevice() || !PollingWalk(FWalker->Start())) {
        EndPolling();
        return;
    }
    PollingSendRequest();
}

// Carries on after the last exchange of a device taken off the list. The normal way on does not
// fit, because it would move the walker along the removed device's batch.
void TBaseHARTNetwork::PollingGoOnAfterRemovedEntry()
{
    FPollingLeaveAfterAnswer = false;
    const Byte old = FPollingDeviceIndex;
    // Erases the marked entry while moving on. Null means that the list has nothing left to poll.
    TPollingListItem* next = GetNextPollingListItem(FLastPollingIndex);
    THART_Generic* driver = next ? GetDevice(next->Dev_Index()) : nullptr;
    if (!driver || FPollingCancelRequest) {
        EndPolling();
        return;
    }
    FPollingDeviceIndex = next->Dev_Index();
    FPollingCmdIndex = 0;
    if (FPollingDeviceIndex != old)
        PollingProgress(old, 0, TPollingState::Started);
    if (!FPollingInProgress)
        return;
    FWalker = std::make_unique<TBatchWalker>(driver->BatchList());
    // A pause asked for meanwhile takes effect at the first step of the new device, which is where
    // resume will begin.
    if (FPollingPauseRequest) {
        PausePolling();
        return;
    }
    if (!PollingWalk(FWalker->Start())) {
        EndPolling();
        return;
    }
    PollingSendRequest();
}

// ---------------------------------------------------------------------------------------------------------
// Answers and errors

void TBaseHARTNetwork::PollingProgress(Integer DevIndex, Integer CmdIndex, TPollingState PrState)
{
    // Stored before the handlers run, because PollingLeaveDevice reads it to tell a silent device
    // from one partly answered. A handler may end polling, so callers test FPollingInProgress
    // after this call before they go on.
    FLastPollingState = PrState;
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        if (const TDevicePollingProgressEvent handler = link->OnPollingProgress)
            handler(this, DevIndex, CmdIndex, PrState);
    });
    if (OnPollingDeviceProgress)
        OnPollingDeviceProgress(this, DevIndex, CmdIndex, PrState);
}

// Tells the linked listeners first and the network's own event after them. Whether an error is
// worth telling is decided by the callers.
void TBaseHARTNetwork::RaisePollingError(const QString& ErrorMsg, Integer DevIndex, TComErrorKind Kind)
{
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        if (const TDevicePollingErrorEvent handler = link->OnPollingError)
            handler(this, ErrorMsg, DevIndex, Kind);
    });
    if (OnPollingDeviceError)
        OnPollingDeviceError(this, ErrorMsg, DevIndex, Kind);
}

void TBaseHARTNetwork::RaisePollingNoMoreError(Integer DevIndex)
{
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        if (const TDevicePollingNoMoreErrorEvent handler = link->OnNoMorePollingError)
            handler(this, DevIndex);
    });
    if (OnPollingDeviceNoMoreError)
        OnPollingDeviceNoMoreError(this, DevIndex);
}

// Holds back errors that come singly. With a threshold of 3, counts 0 to 3 are only raised, and an
// error that finds a count of 4 is reported. Good answers lower the count again, and a threshold
// of 0 reports at once.
void TBaseHARTNetwork::PollingThresholdTest(const QString& ErrorMsg, TComErrorKind Kind)
{
    TPollingListItem* item = CurrentPollingItem();
    if (!item)
        return;
    if (item->Error_DBNum() > FPollingErrorNumThreshold || FPollingErrorNumThreshold == 0)
        RaisePollingError(ErrorMsg, FPollingDeviceIndex, Kind);
    else
        item->IncErrorDB();
}

// Books an answer, tells the listeners and then chooses how to go on: away from a removed entry,
// end, pause or next step, in that order. Nearly every call here can reach a handler that stops
// polling, hence the repeated tests of FPollingInProgress.
void TBaseHARTNetwork::PollingReceived(const Byte* Buffer, int Count)
{
    if (!FPollingInProgress)
        return;
    // Kept locally because a handler that ends polling sets the field back to 0.
    const Byte index = FPollingDeviceIndex;
    THARTNetworkDeviceObject* device = GetDevice_(index);
    THART_Generic* driver = device ? device->DeviceHARTEngine() : nullptr;
    if (!driver) {
        EndPolling();
        return;
    }
    const TComError result = driver->Process(Buffer, Count);
    LogProcessResult(result, driver);
    // The request is still open after an answer that was passed over, so nothing is booked and no
    // next request is sent.
    if (PassedOverAnswerNotForRequest(driver, true))
        return;
    // Copied before the handlers run, since a new start from one of them would overwrite the
    // field.
    const Byte command = FPollingSentCmd;
    CountAnswer(result, driver);
    // A whole answer tells the device's state in its response code: the measuring window follows it, into
    // its error mode and out of it again. A damaged frame tells nothing about the device.
    if (result == cerr_OK || (result == cerr_FRAMEERROR && driver->GetLastFrameError() == hferr_NONE)) {
        device->UpdateDevMeasWinErrorMode(driver->HARTErrorStr());
        if (!FPollingInProgress)
            return;
    }
    if (result == cerr_OK) {
        if (TPollingListItem* item = CurrentPollingItem()) {
            item->DecErrorDB();
            item->SetOkParancsAnswered(command);
            // The end of the error is told once, when good answers have brought the count back to
            // 0 and the error state had been triggered.
            if (item->Error_DBNum() == 0 && item->ErrorStateTriggered()) {
                item->ClearErrorStateOk();
                RaisePollingNoMoreError(index);
                if (!FPollingInProgress)
                    return;
            }
        }
        PollingProgress(index, FPollingCmdIndex, TPollingState::Answered);
        if (!FPollingInProgress)
            return;
        device->UpdateDevMeasWinFields();
        if (!FPollingInProgress)
            return;
        RaiseDeviceChanged(driver);
    } else {
        // Frames the transport asked for again count as one error each; without resends this
        // answer counts as one. Clearing the number keeps the next error from counting them a
        // second time.
        if (FComEngine && FComEngine->GetReSendLastFrameNum() > 0) {
            driver->AddWrongCRCErrorRxCount(Cardinal(FComEngine->GetReSendLastFrameNum()));
            FComEngine->ClearReSendLastFrameNum();
        } else {
            driver->IncWrongCRCErrorRxCount();
        }
        if (driver->LastResponseCodes().ResponsesCMD == 32)
            driver->IncDevBusyCount(1);
        // The command counts as answered, though with an error, which is kept apart from a command
        // that got no answer.
        if (TPollingListItem* item = CurrentPollingItem())
            item->SetOkParancsAnsweredButError(command);
        PollingProgress(index, FPollingCmdIndex, TPollingState::AnswerError);
        if (!FPollingInProgress)
            return;
        RaiseDeviceFrameError(driver);
        if (!FPollingInProgress)
            return;
        const QString text = QStringLiteral("Error: \r\nHART: ") + driver->HARTErrorStr() + QStringLiteral("\r\n")
                             + QStringLiteral(" ") + driver->GetLastFrameErrorStr();
        // A length error does not go through the threshold: unless the result is a slave error, it
        // is reported at once.
        const THART_FRAMERROR frameError = driver->GetLastFrameError();
        // A damaged frame counts towards the threshold; an answer the device refused (a response code, a
        // command it does not know) is reported at once; a slave error is the driver's own business.
        if (result == cerr_FRAMEERROR && frameError != hferr_NONE && frameError != hferr_LEN)
            PollingThresholdTest(text, TComErrorKind::DeviceAnswer);
        else if (result != cerr_SLAVEERROR)
            RaisePollingError(text, index, TComErrorKind::DeviceAnswer);
    }
    if (!FPollingInProgress)
        return;
    // Tested before stop and pause, because the current entry is marked for removal;
    // PollingGoOnAfterRemovedEntry looks at both requests itself.
    if (FPollingLeaveAfterAnswer) {
        PollingGoOnAfterRemovedEntry();
        return;
    }
    // A stop asked for wins over a pause asked for, as after a silent device: paused, polling would have nothing
    // outstanding whose end could carry the stop out, and the stop would wait for a resume nobody gives.
    if (FPollingCancelRequest) {
        EndPolling();
        return;
    }
    if (FPollingPauseRequest) {
        PausePolling();
        return;
    }
    PollingNextCmd();
}

// Counterpart of PollingReceived for an exchange without an answer. It tests the removed entry,
// the stop and the pause in the same order, so a request made meanwhile takes effect however the
// exchange ends.
void TBaseHARTNetwork::PollingComError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (!FPollingInProgress)
        return;
    if (FPollingSending) {
        // Reported while the request was being handed over: it never went out.
        PollingSendError(ErrorStr, Kind);
        return;
    }
    const Byte index = FPollingDeviceIndex;
    THART_Generic* driver = GetDevice(index);
    const bool noAnswer = Kind == TComErrorKind::NoAnswer;
    if (noAnswer && driver) {
        // One silent exchange may stand for several attempts by the transport: 3 retries count as
        // 3 lost answers, and 0 still counts as 1. The number is cleared so that it is not added
        // again.
        const Byte retries = FComEngine ? FComEngine->RetryCount() : 0;
        driver->AddLostRxCount(retries > 0 ? retries : 1);
        if (FComEngine)
            FComEngine->ClearRetryCount();
    }
    if (TPollingListItem* item = CurrentPollingItem())
        item->SetErrorParancsNotAnswered(FPollingSentCmd);
    PollingProgress(index, FPollingCmdIndex, noAnswer ? TPollingState::NoAnswer : TPollingState::Failed);
    if (!FPollingInProgress)
        return;
    PollingThresholdTest(ErrorStr, Kind);
    if (!FPollingInProgress)
        return;
    if (FPollingLeaveAfterAnswer) {
        PollingGoOnAfterRemovedEntry();
        return;
    }
    if (FPollingCancelRequest) {
        EndPolling();
        return;
    }
    // A pause waits for the exchange out, whatever its end: a device that stays silent must not keep the
    // pause from ever taking effect. Resume asks for the same request again.
    if (FPollingPauseRequest) {
        PausePolling();
        return;
    }
    // Silence gives up the device for this cycle; after another error the device's next command is
    // still tried.
    if (noAnswer)
        PollingNextDevice();
    else
        PollingNextCmd();
}

// A request that could not be sent ends polling. EndPolling comes first, so the handlers of the
// error find polling over and may start it anew.
void TBaseHARTNetwork::PollingSendError(const QString& ErrorStr, TComErrorKind Kind)
{
    if (!FPollingInProgress)
        return;
    // Copied because EndPolling sets both fields to 0 and the failure is told after it.
    const Integer index = FPollingDeviceIndex;
    const Integer command = FPollingCmdIndex;
    EndPolling();
    PollingProgress(index, command, TPollingState::Failed);
    RaisePollingError(ErrorStr, index, Kind);
}

// Turns the transport's states into progress events while polling runs. States other than these
// three are ignored.
void TBaseHARTNetwork::PollingComStateChanged(Integer ComState)
{
    if (!FPollingInProgress)
        return;
    switch (TComState(ComState)) {
    case cst_WAIT: PollingProgress(FPollingDeviceIndex, FPollingCmdIndex, TPollingState::Waiting); break;
    case cst_RX: PollingProgress(FPollingDeviceIndex, FPollingCmdIndex, TPollingState::Receiving); break;
    case cst_TIMEDOUT: PollingProgress(FPollingDeviceIndex, FPollingCmdIndex, TPollingState::NoAnswer); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Pause, resume, stop

void TBaseHARTNetwork::DevicesPollingPause()
{
    // Only a request: the exchange under way is finished first, and the answer or error handler
    // then calls PausePolling.
    if (FPollingInProgress && !FPollingIsPaused)
        FPollingPauseRequest = true;
}

// Called when no request is outstanding. Polling still counts as running while paused, and nothing
// more is sent until a resume.
void TBaseHARTNetwork::PausePolling()
{
    // No device is sampled while polling pauses.
    NextPollingTurnOfEveryPolledDevice();
    PollingProgress(FPollingDeviceIndex, FPollingCmdIndex, TPollingState::Paused);
    // The progress handler may have ended polling; saving a position now would leave a pause
    // behind without a run.
    if (!FPollingInProgress)
        return;
    FPaused_DevIndex = FPollingDeviceIndex;
    FPaused_PollingIndex = FLastPollingIndex;
    FPaused_PollingCmdIndex = FPollingCmdIndex;
    // Set before the event, so that a handler calling resume at once finds a pause to end.
    FPollingIsPaused = true;
    if (OnPollingPaused)
        OnPollingPaused(this, FPollingDeviceIndex, FPollingCmdIndex);
}

// Restores the saved position and sends that request again. The walker is built anew, so the
// device's batch may have been prepared afresh during the pause.
void TBaseHARTNetwork::DevicesPollingResume()
{
    if (!FPollingInProgress)
        return;
    if (!FPollingIsPaused) {
        // The pause asked for has not taken effect yet: it is withdrawn, or polling would stop after the
        // answer out with nobody left to resume it.
        FPollingPauseRequest = false;
        return;
    }
    // Taken into locals because the saved fields are cleared before the handler runs.
    const Integer device = FPaused_DevIndex;
    const Integer command = FPaused_PollingCmdIndex;
    FLastPollingIndex = FPaused_PollingIndex;
    FPaused_DevIndex = -1;
    FPaused_PollingIndex = -1;
    FPaused_PollingCmdIndex = -1;
    FPollingIsPaused = false;
    FPollingPauseRequest = false;
    if (OnPollingResumed)
        OnPollingResumed(this, device, command);
    if (!FPollingInProgress)
        return;
    // The resume handler may have asked for a stop while polling no longer counted as paused, so
    // the stop is carried out here and not after one more request.
    if (FPollingCancelRequest) {
        EndPolling();
        return;
    }
    // The device may have left the network during the pause, and there is then nothing to resume
    // with.
    THART_Generic* driver = device >= 0 ? GetDevice(Byte(device)) : nullptr;
    if (!driver) {
        EndPolling();
        return;
    }
    FPollingDeviceIndex = Byte(device);
    FPollingCmdIndex = Byte(std::max(command, 0));
    FWalker = std::make_unique<TBatchWalker>(driver->BatchList());
    // The request answered before the pause is built and sent again; past the end of the batch the device
    // is left for the next entry.
    if (!PollingWalk(FWalker->StartAt(FPollingCmdIndex))) {
        EndPolling();
        return;
    }
    PollingSendRequest();
}

// Normally asks for an end after the exchange under way. The countdown is stopped first, so that
// it cannot run out while that last answer is awaited.
void TBaseHARTNetwork::DevicesPollingStop()
{
    if ((FPollingUserMaxTimerModeEnabled || FPollingGlobalMaxTimerModeEnabled) && FPollingMaxTimeTimer
        && FPollingMaxTimeTimer->Running()) {
        StopPollingMaxTimer();
        if (FPollingTimerImmediatelyStop) {
            EndPolling();
            return;
        }
    }
    if (FPollingInProgress)
        StopPollingAfterExchange();
}

void TBaseHARTNetwork::DevicesPollingStopImmediately()
{
    // Raised for this one call and lowered after it, so a later DevicesPollingStop waits for the
    // exchange again.
    FPollingTimerImmediatelyStop = true;
    DevicesPollingStop();
    FPollingTimerImmediatelyStop = false;
}

void TBaseHARTNetwork::RequestPollingCancel()
{
    if (!FPollingInProgress)
        return;
    // A pause still waiting is withdrawn, so that the stop alone decides what follows the answer.
    FPollingPauseRequest = false;
    // Must come before the stop request: a paused poll ends inside that call, and EndPolling stops
    // the time limit. Started afterwards, the limit would run with no polling to cancel.
    StartCancelTimeOut(FTimeOutTimer_TimeOutValue);
    StopPollingAfterExchange();
}

void TBaseHARTNetwork::StopPollingAfterExchange()
{
    if (!FPollingInProgress)
        return;
    // The answer and error handlers test this flag when the exchange is over and call EndPolling
    // then.
    FPollingCancelRequest = true;
    // A paused poll has nothing outstanding whose answer would end it.
    if (FPollingIsPaused)
        EndPolling();
}

// ---------------------------------------------------------------------------------------------------------
// End

void TBaseHARTNetwork::EndPolling()
{
    // The progress events below run while FPollingInProgress is still true, so a handler that asks
    // for a stop could come back in here. FPollingEnding turns that second call away.
    if (!FPollingInProgress || FPollingEnding)
        return;
    FPollingEnding = true;
    // Kept to recognise at the bottom whether a handler of the end has begun another operation.
    const std::uint64_t serial = FOperationSerial;
    // No device is sampled until polling starts again.
    NextPollingTurnOfEveryPolledDevice();
    PollingProgress(FPollingDeviceIndex, FPollingCmdIndex, TPollingState::Started);
    if ((FPollingUserMaxTimerModeEnabled || FPollingGlobalMaxTimerModeEnabled) && FPollingMaxTimeTimer->Running())
        StopPollingMaxTimer();

    FWalker.reset();
    for (THARTNetworkDeviceObject* device : FDevices)
        if (THART_Generic* driver = device->DeviceHARTEngine())
            driver->ClearBatchList();
    // Device indexes are copied because a progress handler may change the list while the loop goes
    // through it.
    std::vector<Byte> polled;
    for (const std::unique_ptr<TPollingListItem>& item : FPollingList)
        polled.push_back(item->Dev_Index());
    // The command index -1 stands for no command and tells the listeners of each polled device
    // that its polling is over.
    for (Byte device : polled)
        PollingProgress(device, -1, TPollingState::Started);

    // The list of the window modes is rebuilt at each start, so it is dropped here. A windowless
    // list stays for the next start.
    if (!FPollingIsNoWindowModeEN) {
        FPollingList.clear();
    } else {
        // Entries taken off while polling ran leave the caller's list now.
        FPollingList.erase(std::remove_if(FPollingList.begin(), FPollingList.end(),
                                          [](const std::unique_ptr<TPollingListItem>& p) {
                                              return p->Item_Del() && p->ItemType() != pit_MeasTrendWinItem;
                                          }),
                           FPollingList.end());
        for (const std::unique_ptr<TPollingListItem>& item : FPollingList)
            item->SetItem_Del(false);
    }

    if (FComEngine)
        FComEngine->OnComStateChanged = nullptr;
    BindIdleHandlers();

    // The state is put back before the end events, so that a handler can start polling from them.
    // The marks for one-cycle mode and for an elapsed limit stay a little longer, because the log
    // text below is chosen by them.
    FPollingInProgress = false;
    FPollingCancelRequest = false;
    FPollingPauseRequest = false;
    FPollingIsPaused = false;
    FPollingLeaveAfterAnswer = false;
    FPollingDeviceIndex = 0;
    FLastPollingIndex = 0;
    FPollingCmdIndex = 0;
    FPaused_DevIndex = -1;
    FPaused_PollingIndex = -1;
    FPaused_PollingCmdIndex = -1;

    // A port that closed under a running poll was lost: nobody closes it while polling runs.
    if (FComEngine && !FComEngine->Connected())
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork", "End polling: the communication port was lost."));
    else if (FPollingUserMaxTimerModeEnabled && FAktPollingUserMaxTimerValue == 0 && FPollingEndedByLimit == 1)
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork", "End polling by MaxTime timer. (by User max. timer)"));
    else if (FPollingGlobalMaxTimerModeEnabled && FAktPollingGlobalMaxTimerValue == 0 && FPollingEndedByLimit == 2)
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork", "End polling by MaxTime timer. (by System max. timer)"));
    else if (FPollingStartOneCycleMode)
        AddLog(QStringLiteral("SYS"),
               QCoreApplication::translate("TBaseHARTNetwork", "End polling by One Cycle mode."));
    else
        AddLog(QStringLiteral("SYS"), QCoreApplication::translate("TBaseHARTNetwork", "End polling by User."));
    FPollingStartOneCycleMode = false;
    FPollingEndedByLimit = 0;
    // Lowered before the end events: a run started by one of their handlers could not be ended
    // while this is set.
    FPollingEnding = false;

    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        if (const TDevicePollingEndEvent handler = link->OnPollingEnd)
            handler(this);
    });
    if (OnPollingDeviceEnd)
        OnPollingDeviceEnd(this);
    // A handler of the end may have started polling again; its status stays.
    if (SameOperation(serial) && FSystemStatus == sys_stat_NetworkPolling && !FPollingInProgress)
        SetSystemStatus(sys_stat_IDLE);
    StopCancelTimeOut();
}

// ---------------------------------------------------------------------------------------------------------
// Limits

void TBaseHARTNetwork::RaisePollingMaxTimerProgress(Cardinal Remaining, bool Elapsed)
{
    // Remaining is the user limit's countdown in seconds. The system limit has an event of its
    // own, which the linked listeners do not get here.
    FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
        if (const TDevicePollingProgressMaxTimerEvent handler = link->OnPollingMaxTimerProgress)
            handler(this, Remaining, Elapsed);
    });
    if (OnPollingMaxTimerProgress)
        OnPollingMaxTimerProgress(this, Remaining, Elapsed);
}

// Loads the countdowns from the configured limits and starts one timer for both. A timer already
// running is left alone, so its countdown does not begin again.
void TBaseHARTNetwork::StartPollingMaxTimer()
{
    if (!FPollingMaxTimeTimer || FPollingMaxTimeTimer->Running())
        return;
    // A limit of 0 seconds would be over at once, so it is taken as no limit.
    if (FPollingUserMaxTimerModeEnabled && FPollingUserMaxTimerValue == 0)
        FPollingUserMaxTimerModeEnabled = false;
    if (FPollingGlobalMaxTimerModeEnabled) {
        if (FPollingGlobalMaxTimerValue == 0)
            FPollingGlobalMaxTimerValue = PollingSystemLimitSec;
        // The configured value is kept and a copy is counted down, so the next start has the full
        // limit again.
        FAktPollingGlobalMaxTimerValue = FPollingGlobalMaxTimerValue;
        if (FPollingUserMaxTimerModeEnabled) {
            FAktPollingUserMaxTimerValue = FPollingUserMaxTimerValue;
            RaisePollingMaxTimerProgress(FAktPollingUserMaxTimerValue, false);
        }
        if (OnPollingGlobalMaxTimerProgress)
            OnPollingGlobalMaxTimerProgress(this, FAktPollingGlobalMaxTimerValue, false);
        // A tick every 1000 ms makes the counters run in seconds.
        FPollingMaxTimeTimer->Start(1000);
    } else if (FPollingUserMaxTimerModeEnabled) {
        FAktPollingUserMaxTimerValue = FPollingUserMaxTimerValue;
        RaisePollingMaxTimerProgress(FAktPollingUserMaxTimerValue, false);
        FPollingMaxTimeTimer->Start(1000);
    }
}

// Also tells the listeners that the countdown is over, with what was left of it. This happens for
// an early stop too, so the remaining value need not be 0.
void TBaseHARTNetwork::StopPollingMaxTimer()
{
    if (FPollingMaxTimeTimer)
        FPollingMaxTimeTimer->Stop();
    if (FPollingUserMaxTimerModeEnabled)
        RaisePollingMaxTimerProgress(FAktPollingUserMaxTimerValue, true);
    if (FPollingGlobalMaxTimerModeEnabled && OnPollingGlobalMaxTimerProgress)
        OnPollingGlobalMaxTimerProgress(this, FAktPollingGlobalMaxTimerValue, true);
}

// One tick lowers the system countdown and then the user countdown. If both run out in the same
// second, the user limit is the one reported.
void TBaseHARTNetwork::PollingMaxTimerTick()
{
    // One second of the user countdown; true when the user limit has run out with it.
    const auto userSecond = [this] {
        if (!FPollingUserMaxTimerModeEnabled)
            return false;
        if (FAktPollingUserMaxTimerValue > 0) {
            --FAktPollingUserMaxTimerValue;
            RaisePollingMaxTimerProgress(FAktPollingUserMaxTimerValue, false);
        }
        // True at 0 whether the counter got there in this tick or stood there before.
        return FAktPollingUserMaxTimerValue == 0;
    };
    if (FPollingGlobalMaxTimerModeEnabled) {
        if (FAktPollingGlobalMaxTimerValue > 0) {
            --FAktPollingGlobalMaxTimerValue;
            if (userSecond()) {
                PollingMaxTimerElapsed(true);
                return;
            }
            if (OnPollingGlobalMaxTimerProgress)
                OnPollingGlobalMaxTimerProgress(this, FAktPollingGlobalMaxTimerValue, false);
        }
        if (FAktPollingGlobalMaxTimerValue == 0) {
            // Remembered beyond this run: PollingSystemLimitAllowsStart refuses the window and the
            // windowless start from now on.
            FPollingGlobalMaxTimerMarLejartEgyszer = true;
            PollingMaxTimerElapsed(false);
        }
        return;
    }
    if (FPollingUserMaxTimerModeEnabled) {
        if (userSecond())
            PollingMaxTimerElapsed(true);
        return;
    }
    AddLog(QStringLiteral("SYS"),
           QCoreApplication::translate(
               "TBaseHARTNetwork",
               "Polling Abort Event by Timer (Error: Unexpected Exception). Polling stop in progress..."));
    // With both limits off there is no countdown left that could end this, so the timer is stopped
    // and polling is asked to stop.
    FPollingMaxTimeTimer->Stop();
    DevicesPollingStop();
}

void TBaseHARTNetwork::PollingMaxTimerElapsed(bool UserLimit)
{
    // The timer is stopped first, so that DevicesPollingStop finds it not running and does not
    // tell the end of the countdown a second time.
    StopPollingMaxTimer();
    AddLog(QStringLiteral("SYS"),
           UserLimit ? QCoreApplication::translate(
               "TBaseHARTNetwork", "Polling Max Timer is elapsed (User max. timer). Polling stop in progress...")
                     : QCoreApplication::translate(
                         "TBaseHARTNetwork",
                         "Polling Max Timer is elapsed (System max. timer). Polling stop in progress..."));
    // 1 stands for the user limit and 2 for the system limit; EndPolling picks its log text by
    // this number.
    if (FPollingInProgress)
        FPollingEndedByLimit = UserLimit ? 1 : 2;
    DevicesPollingStop();
}

void TBaseHARTNetwork::SetDevicePollingUserMaxTimerMode(bool max_timer_mode_active, Cardinal max_timer_value)
{
    if (max_timer_mode_active == FPollingUserMaxTimerModeEnabled && max_timer_value == FPollingUserMaxTimerValue)
        return;
    // A limit of 0 seconds switches the mode off whatever the caller asked for.
    if (max_timer_value == 0)
        max_timer_mode_active = false;
    if (max_timer_mode_active) {
        // The user limit cannot exceed the system limit: 7200 seconds asked for under a system
        // limit of 3600 become 3600.
        if (FPollingGlobalMaxTimerModeEnabled && max_timer_value > FPollingGlobalMaxTimerValue)
            max_timer_value = FPollingGlobalMaxTimerValue;
        FPollingUserMaxTimerModeEnabled = true;
        // A countdown already running keeps its remaining time; the new value is loaded when the
        // timer is next started.
        FPollingUserMaxTimerValue = max_timer_value;
        return;
    }
    FPollingUserMaxTimerModeEnabled = false;
    FPollingUserMaxTimerValue = 0;
    FAktPollingUserMaxTimerValue = 0;
    if (FPollingMaxTimeTimer && FPollingMaxTimeTimer->Running())
        StopPollingMaxTimer();
}

void TBaseHARTNetwork::SetDevicePollingGlobalMaxTimerMode(bool max_timer_mode_active, Cardinal max_timer_value)
{
    // Only the mode is compared, so a new value while the mode stays the same changes nothing. The
    // limit has to be switched off before another value is taken.
    if (max_timer_mode_active == FPollingGlobalMaxTimerModeEnabled)
        return;
    if (max_timer_value == 0)
        max_timer_mode_active = false;
    FPollingGlobalMaxTimerModeEnabled = max_timer_mode_active;
    FPollingGlobalMaxTimerValue = max_timer_value;
    if (!max_timer_mode_active) {
        FPollingGlobalMaxTimerValue = 0;
        FAktPollingGlobalMaxTimerValue = 0;
        // With neither limit active nothing is left to count, so the user values are cleared and
        // the timer stops. An active user limit keeps its values and its countdown.
        if (!FPollingUserMaxTimerModeEnabled) {
            FPollingUserMaxTimerValue = 0;
            FAktPollingUserMaxTimerValue = 0;
            if (FPollingMaxTimeTimer)
                FPollingMaxTimeTimer->Stop();
        }
        return;
    }
    // An existing user limit is brought under the new system limit, both as configured and as
    // remaining: 5000 under 3600 becomes 3600, and 0 stays 0.
    FPollingUserMaxTimerValue = std::min(FPollingUserMaxTimerValue, max_timer_value);
    FAktPollingUserMaxTimerValue = std::min(FAktPollingUserMaxTimerValue, max_timer_value);
}
