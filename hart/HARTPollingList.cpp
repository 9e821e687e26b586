/*
 * Keeps one polling entry's error counter and the answer state of its commands; SetDev_CMD_dbNUM
 * limits how many commands the list takes, so it must be called before their states are recorded.
 */
#include "hart/HARTPollingList.h"

#include <algorithm>

void TPollingListItem::SetDev_CMD_dbNUM(Byte Value)
{
    if (Value == FCmdDbNum)
        return;
    FCmdDbNum = Value;
    FCmdList.clear();
}

void TPollingListItem::IncErrorDB()
{
    if (fErr_db < MaxErrorDB)
        ++fErr_db;
    if (fErr_db > 0)
        fErr_ModOn = true;
}

void TPollingListItem::DecErrorDB()
{
    // Reaching 0 leaves fErr_ModOn set, so the recovery can still be noticed.
    if (fErr_db > 0)
        --fErr_db;
}

void TPollingListItem::ClearErrorDB()
{
    fErr_db = 0;
    fErr_ModOn = false;
}

void TPollingListItem::SetParancsState(Byte aCmd, TPollingCMDStates aState)
{
    for (TPollingCMDItem& item : FCmdList)
        if (item.FCMDIDNum == aCmd) {
            item.FCMDState = aState;
            return;
        }
    if (FCmdList.size() < FCmdDbNum)
        FCmdList.push_back({aCmd, aState});
}

bool TPollingListItem::IsAllParancsAnswered() const
{
    // all_of is true for an empty list, hence the separate test.
    return !FCmdList.empty() && std::all_of(FCmdList.begin(), FCmdList.end(), [](const TPollingCMDItem& item) {
        return item.FCMDState == pcmd_Answered;
    });
}

bool TPollingListItem::IsAnyParancsAnswered() const
{
    return std::any_of(FCmdList.begin(), FCmdList.end(),
                       [](const TPollingCMDItem& item) { return item.FCMDState == pcmd_Answered; });
}
