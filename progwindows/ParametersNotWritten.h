// The end of a batch that may have been a parameter write: a write that stopped before its last parameter
// (an error, a cancel, a port that went) leaves the device with only part of it, and the user is told which
// parameters it does not hold.
#pragma once

#include "hart/BaseHARTNetwork.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class THART_Generic;

// True when the network's port is gone or not open: the user hears of that in a message of its own (the
// loss's, or the refusal of a send that found no port).
bool PortLostUnder(const TBaseHARTNetwork* Network);

// Called at every end of a batch on Driver, with the network's status at that end. A parameter write (status
// sys_stat_SendParams or sys_stat_SendSettings) that ended early marks each parameter the device did not
// confirm through MarkNotWritten (number, "Not written!") and names them all in one message, unless the write
// ended because the port went (PortLost): the loss has its own message, and one failure gets one. A write that
// went to its end does so for the parameters the device refused on the way. A refused parameter is marked with
// the device's reason and named with it ("P06 (INVALID SELECTION!)"). The driver's record of the write ends in
// any case. Returns the names ("P05") of the parameters marked.
// OtherParts: what else of the write the device does not keep (the linearisation table), named after the
// parameters; LeadingParts (the identity parts the window names first) before them. Neither brings a message of
// its own where no parameter and no other part is named. A parameter the write stopped before is named as not
// sent ("P07 (not sent)"), one whose request went out unanswered as such ("P04 (no answer)"). Written, where
// given, gets the names of the parameters of a write the device took.
QStringList EndOfParameterWrite(THART_Generic* Driver, TSystemStatus Status, bool EndedEarly, bool PortLost,
                                const std::function<void(int Number, const QString& Text)>& MarkNotWritten,
                                const QStringList& OtherParts = {}, const QStringList& LeadingParts = {},
                                QStringList* Written = nullptr);

// Whether the device refused parameters of the last write on Driver (the write running, or the one that ended).
bool DeviceRefusedParameters(THART_Generic* Driver);

// The names EndOfParameterWrite returned, for a window's outcome line ("" when there are none).
QString ParametersNotWrittenText(const QStringList& Names);

// A parameter the device refused, as every message names it: "P06 (INVALID SELECTION!)".
QString RefusedParameterName(int Number, const QString& Reason);
// A parameter a write stopped before sending: "P07 (not sent)".
QString NotSentParameterName(int Number);
// A parameter whose write request went out and got no answer the device took: "P04 (no answer)".
QString NotAnsweredParameterName(int Number);
// A parameter the device confirmed and then did not keep, as the write's session was not kept: "P02 (taken back:
// the device refused P04)", naming the refusals that ended it.
QString TakenBackParameterName(int Number, const std::map<int, QString>& Refused);
// The parameters a write that did not go whole got into the device, for the outcome line ("" when none).
QString ParametersWrittenText(const QStringList& Names);
