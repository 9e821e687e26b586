// The parameters a write batch sends, and those of them the device has confirmed. The driver that builds the
// batch keeps the record: it knows what each request carries and decodes every answer. Whoever is told that
// the batch ended (a programming window, a parameter editor, or the node window to which a quick download
// handed the network back) asks it what the device did not get.
#pragma once

#include "platform/Types.h"

#include <QString>

#include <map>
#include <set>
#include <vector>

class THART_Generic;

class TParameterWriteRecord
{
public:
    // A write batch is being built: what an earlier one left goes.
    void Start();
    // The batch sends this parameter (each number once, kept in the order planned). Nothing while no write is
    // being recorded.
    void Plan(int Number);
    // The device confirmed this parameter. Inside a session the confirmation waits for the session's end.
    void Confirm(int Number);
    // The device refused this parameter's write with a response code: Reason is its meaning. A later
    // confirmation (the write sent again and taken) takes the refusal back.
    void Refuse(int Number, const QString& Reason);
    // The parameters the device refused and not taken since, with the device's reason; after Finish those of the
    // write that ended, until the next Start.
    const std::map<int, QString>& Refused() const { return FRefused; }
    // The device took this parameter's write as the nearest value it can hold, not the value sent (a warning,
    // with the value taken in its answer). Known after Finish, as Refused is, until the next Start.
    void TakenNearest(int Number) { FTakenNearest.insert(Number); }
    const std::set<int>& TakenNearestSoFar() const { return FTakenNearest; }
    // A request that carries this parameter went out (whatever became of it). Like Refused, the parameters sent
    // stay known after Finish until the next Start, so that a write that stopped tells those it never sent.
    void Sent(int Number);
    const std::set<int>& SentSoFar() const { return FSent; }
    // After Finish: the parameters of the write that ended which the device confirmed, in their planned order.
    const std::vector<int>& WrittenAtFinish() const { return FWritten; }
    // The device opened a session (a remote mode) whose writes it keeps only when the session is closed with its
    // consent: a parameter confirmed inside it is written once the device has answered Close(true); a session
    // left with Close(false), or never closed, keeps none of it.
    void OpenSession();
    void CloseSession(bool Kept);
    // The parameters the device confirmed inside a session that did not keep them (closed without its consent, or
    // never closed): after Finish those of the write that ended, until the next Start.
    const std::set<int>& TakenBack() const { return FTakenBack; }
    // The request just built carries these parameters: the device's acceptance of that very request
    // (Accepted with its bytes) confirms them. A request that carries none still replaces the one before.
    void Sending(std::vector<int> Numbers, const Byte* Request, int Length);
    // The device accepted the request of these bytes.
    void Accepted(const Byte* Request, int Length);
    bool Running() const { return FRunning; }
    // The parameters the running record plans, in their planned order; and whether the device confirmed one.
    const std::vector<int>& Planned() const { return FPlanned; }
    bool Confirmed(int Number) const { return FConfirmed.count(Number) > 0; }
    // Ends the record: the parameters planned and not confirmed, in their planned order.
    std::vector<int> Finish();

private:
    bool FRunning = false;
    std::vector<int> FPlanned;
    std::set<int> FConfirmed;
    std::map<int, QString> FRefused;
    std::set<int> FSent;
    std::set<int> FTakenNearest;
    std::vector<int> FWritten;
    bool FInSession = false;
    std::set<int> FInSessionConfirmed;
    std::set<int> FTakenBack;
    std::vector<int> FSending;
    std::vector<Byte> FSendingRequest;
};

// The parameters the last write batch of Driver planned and the device did not confirm; the driver's record
// ends. Empty for a driver that writes no parameters, or when no write is recorded.
std::vector<int> TakeParametersNotWritten(THART_Generic* Driver);
// The parameters of that write the device refused, with its reasons (asked before TakeParametersNotWritten).
std::map<int, QString> ParametersRefused(THART_Generic* Driver);
// The parameters of that write whose request went out, answered or not.
std::set<int> ParametersSent(THART_Generic* Driver);
// The parameters the device confirmed in the last write and then did not keep, as its session was not kept.
std::set<int> ParametersTakenBack(THART_Generic* Driver);
// The parameters of the write that ended (asked after TakeParametersNotWritten) which the device confirmed.
std::vector<int> ParametersWritten(THART_Generic* Driver);
