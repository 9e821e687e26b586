// One entry of a network's polling list: a device whose measured values are read in every polling cycle,
// which windows want it, its error counter and the answer state of each request of its measurement batch.
#pragma once

#include "platform/Types.h"

#include <vector>

// Which windows want the device polled; pit_No_Visual_Item is the no-window mode of the service windows.
enum TPollingItemType { pit_No_Visual_Item, pit_MeasWinItem, pit_TrendWinItem, pit_MeasTrendWinItem };

// Where polling stands with the device of the last progress event. The values are the ones the system has
// always reported (4 is not used); PollingStateLedColor and PollingStateText turn them into what is shown.
enum class TPollingState {
    None = -1,            // polling does not run
    Started = 0,          // the device's turn begins (or polling moved on from it)
    Waiting = 1,          // the request is out, the answer is awaited
    Receiving = 2,        // answer bytes are coming in
    Answered = 3,         // a good answer
    NoAnswer = 5,         // the device stayed silent (or the repeats ran out)
    AnswerError = 6,      // an answer that is damaged or reports a fault
    Paused = 7,           // polling paused
    Failed = 8,           // the request could not go out, or the transport failed
    WaitNextCmd = 9,      // waiting before the next request
    WaitNextDevice = 10,  // waiting before the next device
    WaitNextCycle = 11,   // waiting before the next cycle
    DeviceDone = 12,      // every request of the device was answered
    DevicePartlyDone = 13 // some requests of the device were answered
};

enum TPollingCMDStates { pcmd_NotDef, pcmd_Qwery, pcmd_Answered, pcmd_NoAnswered, pcmd_AnsweredButError };

// The answer state of one request (by its HART command number).
struct TPollingCMDItem
{
    Byte FCMDIDNum = 0;
    TPollingCMDStates FCMDState = pcmd_NotDef;
};

class TPollingListItem
{
public:
    // The highest value the error counter reaches.
    static constexpr Integer MaxErrorDB = 2147483646;

    TPollingListItem() = default;
    TPollingListItem(TPollingItemType aType, Byte aDevIndex) : fItemType(aType), fDev_index(aDevIndex) {}

    TPollingItemType ItemType() const { return fItemType; }
    void SetItemType(TPollingItemType Value) { fItemType = Value; }
    Byte Dev_Index() const { return fDev_index; }
    void SetDev_Index(Byte Value) { fDev_index = Value; }
    // Marked for removal while polling runs; the next search for an entry removes it.
    bool Item_Del() const { return fItem_del; }
    void SetItem_Del(bool Value) { fItem_del = Value; }
    Integer Error_DBNum() const { return fErr_db; }
    void SetError_DBNum(Integer Value) { fErr_db = Value; }
    // The device has been counted as failing and its recovery has not been reported yet.
    bool ErrorStateTriggered() const { return fErr_ModOn; }
    Byte Dev_CMD_dbNUM() const { return FCmdDbNum; }
    // A changed count of requests also forgets the answer states.
    void SetDev_CMD_dbNUM(Byte Value);

    // One more failure (not past MaxErrorDB); a counter above 0 puts the entry in its error state.
    void IncErrorDB();
    // One failure less, not below 0.
    void DecErrorDB();
    void ClearErrorDB();
    void ClearErrorStateOk() { fErr_ModOn = false; }

    // The state of the request with this command number: sent, answered, not answered, answered with error.
    void SetQweryParancs(Byte aCmd) { SetParancsState(aCmd, pcmd_Qwery); }
    void SetOkParancsAnswered(Byte aCmd) { SetParancsState(aCmd, pcmd_Answered); }
    void SetErrorParancsNotAnswered(Byte aCmd) { SetParancsState(aCmd, pcmd_NoAnswered); }
    void SetOkParancsAnsweredButError(Byte aCmd) { SetParancsState(aCmd, pcmd_AnsweredButError); }
    // Every, respectively some, request answered; false while no request has been seen.
    bool IsAllParancsAnswered() const;
    bool IsAnyParancsAnswered() const;
    void DelAllCmdListItem() { FCmdList.clear(); }
    const std::vector<TPollingCMDItem>& CmdList() const { return FCmdList; }

private:
    // A command not seen yet is added only while fewer than Dev_CMD_dbNUM are known.
    void SetParancsState(Byte aCmd, TPollingCMDStates aState);

    TPollingItemType fItemType = pit_No_Visual_Item;
    Byte fDev_index = 0;
    bool fItem_del = false;
    Integer fErr_db = 0;
    bool fErr_ModOn = false;
    Byte FCmdDbNum = 0;
    std::vector<TPollingCMDItem> FCmdList;
};
