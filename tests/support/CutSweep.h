// The interruption sweep of a window's write batches, shared by the families: a batch is run once against the
// simulated device with the line whole, and the device's state is taken before each request it answers; then the
// batch is run again from the same start for every cut point k, the line cut after the k-th request (the device
// takes and answers k requests, sim/SimHartDevice.h CutAfter), and what the user is left with is compared with
// that record. The device must hold exactly the state after its k-th answer; what the batch meant to change and
// the device does not hold is what the window must name as not written, and keep marked to be sent.
// Here: the record of the whole run, what it expects at each cut, and the report lines.
#pragma once

#include "sim/SimHartDevice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

namespace CutSweep {

// The name a user knows a part of the device's state by, in the window's own terms ("P04", "point 3"), from the
// state's name ("P004", "Linearisation pair 03 input"); empty for a part that is no setting of the user's (a
// count the device keeps along).
using TUserName = std::function<QString(const QString& StateName)>;

// The state's entry of a session the device holds open ("Remote session"): what it took since the session opened
// it keeps only once the session is closed with its consent; while open, what the device keeps is its state from
// before the session.
extern const QString SessionEntry;

// The whole run of a batch: the device's state before each request it took (States[i] before request i + 1), and
// after the last (States.back()); the commands of the requests, in order.
struct TWholeRun
{
    std::vector<TSimState> States;
    std::vector<Word> Commands;
    int Steps() const { return int(Commands.size()); }
    // What the batch changed on the device, by the user's names (the parts without a user's name left out).
    std::set<QString> Changed(const TUserName& Name) const;
    // What the device keeps after Cut requests: its state then, or, inside an open session, its state from before
    // the session.
    const TSimState& KeptAt(int Cut) const;
    // What a cut after Cut requests leaves unwritten: what the batch changed whose value the device does not keep
    // then. A part written twice counts as written only once it holds its last value.
    std::set<QString> NotWrittenAt(int Cut, const TUserName& Name) const;
    // The step's line for the report: its number, its command and what the device took with it.
    QString StepText(int Step, const TUserName& Name) const;
};

// "P04, P05" (sorted as the set sorts them), or "nothing".
QString Names(const std::set<QString>& Set);
// What differs between the state expected and the state found, one line each.
QStringList Differences(const TSimState& Expected, const TSimState& Found);

// The names of the parameters in a window's "Not written: P04, P05 (INVALID SELECTION!)." (none: empty), without
// the reasons.
std::set<QString> NamedNotWritten(const QString& Text);

// The device parameters by the names the windows give them: "P004" is "P04".
QString ParameterName(const QString& StateName);

} // namespace CutSweep
