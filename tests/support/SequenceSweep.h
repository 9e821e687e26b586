// The sequence sweep of a window, shared by the family windows: a seeded random sequence of the window's own
// actions (edits of its fields, "Send", "Refresh", settings files, views, pages, passwords, closing and opening
// again) is run against a model of what the simulated device holds and of the edits the user has not sent yet.
// Here: the steps and their text, the random source, the model, and the shrinking of a failing sequence to the
// shortest that still fails the same way.
#pragma once

#include "support/FieldSweep.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace SequenceSweep {

enum TActionKind {
    akEdit,          // a field edited: typed, chosen or ticked
    akWrite,         // the write button beside a field
    akSend,          // the window's "Send"
    akRefresh,       // the window's "Refresh"; Yes answers its question. With Key: a number (Edit) typed into
                     // that field just before, without Enter, the focus still in it
    akSave,          // "Save to file..." into file Index; Yes: "Save all parameters" ticked
    akLoad,          // "Load from file..." of the file saved as Index
    akView,          // the Basic/Advanced switch
    akPage,          // node Index of the navigation tree
    akTab,           // tab Index of the tab control Key
    akSetPassword,   // a device password set: Value typed into the dialog
    akClearPassword, // the device password cleared
    akReopen,        // the window closed (Yes or No to its question) and opened again
    akRefuse,        // a field given keys it refuses as a whole (Edit.Keys)
    akSetup,         // the window closed (Yes or No to its question), the Setup menu's "Fast page read/write mode"
                     // set to Value ("on" or "off"), and the window opened again
    akTick,          // the window closed (Yes or No), the device's row of the device list ticked (Value "on") or
                     // unticked ("off") while its measuring and trend windows are open, and the window opened again
    akThreshold,     // a threshold point's A/D value typed in its editor (a double click on row Index of the list Key,
                     // "main" or "mask") and taken with "Ok": in the window's threshold list (Value "window") or in
                     // the echo diagram's (Value "diagram"), the page or the diagram brought up first
    akOffset,        // a field Key of the echo diagram's offset row typed (Edit) and not applied yet
    akApply,         // the echo diagram's "Apply Threshold settings" (Key "threshold"), or the "Apply" of its offset
                     // row ("offsets"), which sends the threshold settings along
    akDiagramClose,  // the echo diagram closed, its question answered Yes, No or Cancel as drawn
};

struct TStep
{
    TActionKind Kind = akSend;
    QString Key;                // the field or the tab control
    FieldSweep::TFieldKind Field = FieldSweep::fkNumber;
    FieldSweep::TEdit Edit;     // the edit of a field
    QString Value;              // a password
    int Index = -1;             // node, tab, file
    bool Yes = true;            // the answer drawn, or "Save all parameters"
    bool Cancel = false;        // the closing question answered Cancel (of a step that closes)
};

// One line of text per step, which Parse reads back: 'edit <key> number "2.75" 2', 'send', 'refresh yes',
// 'refuse <key> "12a"', ...
QString Text(const TStep& Step);
bool Parse(const QString& Line, TStep& Step, QString& Why);
// The steps numbered, one a line.
QString Text(const std::vector<TStep>& Steps);

// A random source whose numbers depend on the seed alone (not on the library's distributions).
class TRandom
{
public:
    explicit TRandom(std::uint64_t Seed) : FState(Seed) {}
    std::uint64_t Next();
    // 0 .. Count - 1.
    int Below(int Count) { return Count > 0 ? int(Next() % std::uint64_t(Count)) : 0; }
    bool Chance(int Percent) { return Below(100) < Percent; }
    // An index drawn by weight; -1 when every weight is 0.
    int Weighted(const std::vector<int>& Weights);

private:
    std::uint64_t FState;
};

// How a run of steps failed: the assertion (a short name that tells one kind of fault from another), what was
// seen, and the step after which it was seen (-1 at the start).
struct TFailure
{
    QString Assertion;
    QString Detail;
    int Step = -1;
};
QString Describe(const TFailure& Failure);

// The shortest sequence found that fails with the same assertion: chunks removed first (halves, quarters, ...),
// then single steps; a removal is kept only when the replay (from a fresh device and window) fails with the same
// assertion. At most MaxReplays replays; Replays tells how many ran. The steps after the failing one are cut.
// Of steps of any kind (the program's sweep has steps of its own).
template <typename TAnyStep>
std::vector<TAnyStep> ShrinkSteps(const std::vector<TAnyStep>& Steps, const TFailure& Failure,
                                  const std::function<std::optional<TFailure>(const std::vector<TAnyStep>&)>& Replay,
                                  int MaxReplays, int& Replays, TFailure& Last)
{
    Replays = 0;
    Last = Failure;
    std::vector<TAnyStep> best(Steps.begin(),
                               Steps.begin() + std::min<std::size_t>(Steps.size(), std::size_t(Failure.Step + 1)));
    const auto tryOne = [&](const std::vector<TAnyStep>& Candidate) {
        if (Replays >= MaxReplays)
            return false;
        ++Replays;
        const std::optional<TFailure> failed = Replay(Candidate);
        if (!failed || failed->Assertion != Failure.Assertion)
            return false;
        best.assign(Candidate.begin(),
                    Candidate.begin() + std::min<std::size_t>(Candidate.size(), std::size_t(failed->Step + 1)));
        Last = *failed;
        return true;
    };
    // Chunks, from halves down to pairs; a removal that keeps the fault is tried again at the same place.
    for (std::size_t chunk = best.size() / 2; chunk >= 2 && Replays < MaxReplays; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= best.size() && Replays < MaxReplays;) {
            std::vector<TAnyStep> candidate = best;
            candidate.erase(candidate.begin() + start, candidate.begin() + start + chunk);
            if (!tryOne(candidate))
                start += chunk;
        }
    }
    // Single steps, the last one (where the fault shows) kept for last.
    for (std::size_t i = 0; i < best.size() && Replays < MaxReplays;) {
        std::vector<TAnyStep> candidate = best;
        candidate.erase(candidate.begin() + i);
        if (!tryOne(candidate))
            ++i;
    }
    return best;
}

using TReplay = std::function<std::optional<TFailure>(const std::vector<TStep>& Steps)>;
inline std::vector<TStep> Shrink(const std::vector<TStep>& Steps, const TFailure& Failure, const TReplay& Replay,
                                 int MaxReplays, int& Replays, TFailure& Last)
{
    return ShrinkSteps<TStep>(Steps, Failure, Replay, MaxReplays, Replays, Last);
}

// Whether two fields' keys are of the same field in two views (the same object name on the Basic identity page
// and on the Advanced one).
bool SameField(const QString& A, const QString& B);

// ---- texts the device keeps in packed ASCII

// The tag, the descriptor and the message: the texts the device keeps in packed ASCII.
bool PackedText(const FieldSweep::TField& Field);
// The characters of Text the device cannot hold in packed ASCII (a small letter a to z it holds as its capital).
QStringList UnholdableIn(const QString& Text);
// The long tag: the device keeps it one byte a character, in ISO 8859-1.
bool Latin1Text(const FieldSweep::TField& Field);
// The characters of Text typed into the field that the device cannot hold: beyond packed ASCII in a packed text,
// beyond ISO 8859-1 (or a zero character) in the long tag; none in another field.
QStringList UnholdableIn(const FieldSweep::TField& Field, const QString& Text);
// The text as the device holds it: small letters a to z as capitals.
QString AsPacked(const QString& Text);

// ---- the model

// The decimal places (0: the ones) in which After differs from Before, where both are whole numbers from 0 up;
// {-1} (the whole value) otherwise.
std::set<int> PlacesChanged(std::optional<double> Before, double After);

// An edit of a field the device has not taken yet.
struct TFieldEdit
{
    FieldSweep::TField Field; // as it was when edited (its widget may be gone since)
    FieldSweep::TEdit Edit;
    QString Unit;             // the unit the field showed then
    FieldSweep::TEdit Original; // what the field showed before its first edit
    bool BySend = true;       // "Send" carries it (else the field's own write button)
    std::set<int> Parameters; // the window's parameters the edit changed
    // The decimal places of each parameter's value the edit changed (a choice of one digit of a value that packs
    // several settings); a parameter not named here, or holding -1, changed as a whole.
    std::map<int, std::set<int>> Places;
    // Brought by a file into a field of no known parameter: the device may hold that value already, so it need
    // not change, but a change to it is no fault.
    bool FromFile = false;
    // A number beyond its parameter's limits, kept in the field as not valid: no write carries it, and one that
    // would is refused naming it.
    bool NotValid = false;
};

// What the user has edited and not sent, and what the device holds.
class TModel
{
public:
    // The device as read: the state of the simulated device at the start.
    void Start(const TSimState& Device) { Device_ = Device; }
    const TSimState& Device() const { return Device_; }

    // A field edited; Parameters: the window's parameters the edit changed (the field's own and those the window
    // changed along), with their values in the window now.
    void Edited(const QString& Key, const TFieldEdit& Edit, const std::map<int, double>& Parameters);
    // A load from a file changed these parameters in the window (their values in it now): they are edits to send,
    // those that only a field's edit held before among them.
    void Loaded(const std::map<int, double>& Parameters);
    // The device's own names of parameters it keeps as universal values, not as "Pnnn" (the TM450's range and
    // damping), by number: the device model names them.
    void SetParameterNames(const std::map<int, QString>& Names) { FParameterNames = Names; }
    // The units the window keeps its parameters in (HART codes; 0: none), by number.
    void SetUnits(const std::map<int, Byte>& Units) { FUnits = Units; }
    // Every unsent edit dropped: the window shows the device's values again.
    void Dropped();
    // The unsent edits of these fields dropped, and of the parameters with Parameters: a read brought the
    // device's values.
    void Dropped(const std::vector<QString>& Fields, bool Parameters = true);
    // These parameters are back at what the device holds (known from the device's own names of them): no edits
    // any more, nor the field edits of nothing else.
    void PutBack(const std::set<int>& Numbers);

    // The device names an edit of a field is known to be in (an edit of no field of the window: a threshold point,
    // a field of the echo diagram).
    void SetOwners(const QString& Key, const QStringList& Names) { FLearned[Key] = Names; }
    // Whether the device holds the window's value of the parameter (in the units the window keeps it in).
    bool DeviceHolds(int Number, double Value) const;
    // Whether the device holds a number for the parameter (its own, or under a name of its own).
    bool DeviceHoldsAny(int Number) const;

    const std::map<QString, TFieldEdit>& Fields() const { return FFields; }
    const std::map<int, double>& Parameters() const { return FParameters; }
    bool AnyBySend() const;
    bool Any() const { return !FFields.empty() || !FParameters.empty(); }
    // The device names the field's value is known to be in: its parameter, or what a write of it alone changed.
    QStringList OwnersOf(const QString& Key, const FieldSweep::TField& Field) const;

    // A write reached the device, which holds After now. BySend: "Send" (every edit it carries must arrive);
    // WriteKey: the write button of that field (its edit must arrive); Other: names a write that carries no edit
    // may change (a password). Every change must be an edit's (its parameter's or field's value), every edit
    // carried must have arrived as edited. The edits that arrived are no longer unsent; the faults found, each
    // a line. Arrived tells the device names that took an edit, and "field:" with the caption of each field whose
    // edit arrived.
    // Failed: the window told that the write failed; what did not arrive then stays unsent, no fault.
    QStringList Written(const TSimState& After, bool BySend, const QString& WriteKey, const QStringList& Other,
                        std::set<QString>& Arrived, bool Failed = false);
    // The same for a write of no field's own button that carries the edits Carries names (the echo diagram's
    // "Apply": its offset row and the threshold points).
    using TCarries = std::function<bool(const QString& Key, const TFieldEdit& Edit)>;
    QStringList Written(const TSimState& After, const TCarries& Carries, const QStringList& Other,
                        std::set<QString>& Arrived, bool Failed = false);
    // "Send"'s write, carrying besides the edits Carries names (the window's close writes the echo diagram's offset
    // row along with the window's edits).
    QStringList WrittenAlong(const TSimState& After, const TCarries& Carries, const QStringList& Other,
                             std::set<QString>& Arrived, bool Failed = false)
    {
        return Written(After, true, {}, Carries, Other, Arrived, Failed);
    }
    // The device must hold what the model says; the differences.
    QStringList DeviceDiffers(const TSimState& Now) const;

    // The parameters of the window with unsent edits.
    std::set<int> PendingParameters() const;
    QString Describe() const;

private:
    QStringList Written(const TSimState& After, bool BySend, const QString& WriteKey, const TCarries& Carries,
                        const QStringList& Other, std::set<QString>& Arrived, bool Failed);

    TSimState Device_;
    std::map<QString, TFieldEdit> FFields;
    std::map<int, double> FParameters;
    std::map<QString, QStringList> FLearned;
    // The device's own names of parameters it does not keep as "Pnnn".
    std::map<int, QString> FParameterNames;
    std::map<int, Byte> FUnits;
    // Whether the device's value is the window's value of the parameter (in the parameter's unit); Exactly: but for
    // what a single carries (else also where the device rounds what it takes).
    bool Took(const TSimStateValue& Device, int Number, double Value, bool Exactly = false) const;
    // The device's value of a parameter, under its own name where it has one.
    TSimState::const_iterator HeldOf(const TSimState& Device, int Number) const;
    // Whether the device's value is the edit as the device keeps it (a packed text in capitals).
    static bool HoldsEdit(const TSimStateValue& Value, const TFieldEdit& Edit, QString& Why);
};

// The device's name of a program parameter ("P005").
QString ParameterKey(int Number);
// A number as the device state holds it.
std::optional<double> NumberIn(const TSimStateValue& Value);

} // namespace SequenceSweep
