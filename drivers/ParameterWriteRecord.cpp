/*
 * Tracks one write by parameter number and splits its plan into written and missing numbers at the
 * end. Start opens the record. Sending keeps the bytes of the latest request with its numbers, and
 * Accepted passes those numbers to Confirm when the bytes match. Between OpenSession and
 * CloseSession, confirmations gather in a separate set, which then joins either the confirmed
 * numbers or those taken back. The free functions at the end find by dynamic_cast the driver class
 * that holds the record and ask it.
 */
#include "drivers/ParameterWriteRecord.h"

#include "drivers/HARTQelGeneric.h"
#include "drivers/HARTQelTM450.h"

#include <algorithm>
#include <utility>

void TParameterWriteRecord::Start()
{
    FRunning = true;
    FPlanned.clear();
    FConfirmed.clear();
    FRefused.clear();
    FSent.clear();
    FTakenNearest.clear();
    FWritten.clear();
    FInSession = false;
    FInSessionConfirmed.clear();
    FTakenBack.clear();
    FSending.clear();
    FSendingRequest.clear();
}

void TParameterWriteRecord::Plan(int Number)
{
    if (FRunning && std::find(FPlanned.begin(), FPlanned.end(), Number) == FPlanned.end())
        FPlanned.push_back(Number);
}

void TParameterWriteRecord::Sent(int Number)
{
    if (FRunning)
        FSent.insert(Number);
}

void TParameterWriteRecord::Confirm(int Number)
{
    if (!FRunning)
        return;
    // A confirmation proves that the request went out, so the number counts as sent even if Sent
    // was not called for it.
    FSent.insert(Number);
    FRefused.erase(Number);
    if (FInSession)
        FInSessionConfirmed.insert(Number);
    else
        FConfirmed.insert(Number);
}

void TParameterWriteRecord::Refuse(int Number, const QString& Reason)
{
    // Numbers outside the plan are dropped here, while Confirm takes any number; Finish walks only
    // the plan.
    if (FRunning && std::find(FPlanned.begin(), FPlanned.end(), Number) != FPlanned.end())
        FRefused[Number] = Reason;
}

void TParameterWriteRecord::OpenSession()
{
    if (!FRunning)
        return;
    FInSession = true;
    FInSessionConfirmed.clear();
}

void TParameterWriteRecord::CloseSession(bool Kept)
{
    if (!FRunning || !FInSession)
        return;
    if (Kept)
        FConfirmed.insert(FInSessionConfirmed.begin(), FInSessionConfirmed.end());
    else
        FTakenBack.insert(FInSessionConfirmed.begin(), FInSessionConfirmed.end());
    FInSession = false;
    FInSessionConfirmed.clear();
}

void TParameterWriteRecord::Sending(std::vector<int> Numbers, const Byte* Request, int Length)
{
    // This loop has to run before the move below, which leaves Numbers without its content.
    for (int number : Numbers)
        Sent(number);
    FSending = std::move(Numbers);
    // A negative Length counts as 0, as the range would otherwise end before it starts.
    FSendingRequest.assign(Request, Request + std::max(Length, 0));
}

void TParameterWriteRecord::Accepted(const Byte* Request, int Length)
{
    // The lengths are compared first, so that std::equal does not read past the end of Request.
    if (FSending.empty() || Length != int(FSendingRequest.size())
        || !std::equal(FSendingRequest.begin(), FSendingRequest.end(), Request))
        return;
    for (int number : FSending)
        Confirm(number);
    // Once used, the request is forgotten: the same bytes accepted again confirm nothing.
    FSending.clear();
    FSendingRequest.clear();
}

std::vector<int> TParameterWriteRecord::Finish()
{
    std::vector<int> missing;
    // Emptied even when no record runs, so a second Finish without a Start in between loses the
    // written list.
    FWritten.clear();
    // With 5, 7 and 9 planned and only 7 confirmed, missing becomes 5, 9 and FWritten becomes 7.
    if (FRunning)
        for (int number : FPlanned)
            (FConfirmed.count(number) == 0 ? missing : FWritten).push_back(number);
    // A session never closed keeps none of what it confirmed.
    if (FRunning && FInSession)
        FTakenBack.insert(FInSessionConfirmed.begin(), FInSessionConfirmed.end());
    FRunning = false;
    FPlanned.clear();
    FConfirmed.clear();
    FInSession = false;
    FInSessionConfirmed.clear();
    FSending.clear();
    FSendingRequest.clear();
    return missing;
}

// A null Driver fails both casts and gives the empty list.
std::vector<int> TakeParametersNotWritten(THART_Generic* Driver)
{
    if (auto* maker = dynamic_cast<THART_QelGeneric*>(Driver))
        return maker->TakeParametersNotWritten();
    if (auto* tm450 = dynamic_cast<THART_QelTM450*>(Driver))
        return tm450->TakeParametersNotWritten();
    return {};
}

std::map<int, QString> ParametersRefused(THART_Generic* Driver)
{
    if (auto* maker = dynamic_cast<THART_QelGeneric*>(Driver))
        return maker->WriteRefusals();
    return {};
}

std::set<int> ParametersSent(THART_Generic* Driver)
{
    if (auto* maker = dynamic_cast<THART_QelGeneric*>(Driver))
        return maker->ParametersSentInWrite();
    if (auto* tm450 = dynamic_cast<THART_QelTM450*>(Driver))
        return tm450->ParametersSentInWrite();
    return {};
}

std::set<int> ParametersTakenBack(THART_Generic* Driver)
{
    if (auto* maker = dynamic_cast<THART_QelGeneric*>(Driver))
        return maker->ParametersTakenBackInWrite();
    if (auto* tm450 = dynamic_cast<THART_QelTM450*>(Driver))
        return tm450->ParametersTakenBackInWrite();
    return {};
}

std::vector<int> ParametersWritten(THART_Generic* Driver)
{
    if (auto* maker = dynamic_cast<THART_QelGeneric*>(Driver))
        return maker->ParametersWrittenInWrite();
    if (auto* tm450 = dynamic_cast<THART_QelTM450*>(Driver))
        return tm450->ParametersWrittenInWrite();
    return {};
}
