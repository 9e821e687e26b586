/*
 * Answers the questions an interruption sweep asks by comparing snapshots of the device's state.
 * Changed and NotWrittenAt both set the last state against the first, and NotWrittenAt then drops
 * the parts that already hold their final value in the state KeptAt picks for the cut. StepText
 * compares two neighbouring states instead, and Differences compares two states key by key.
 * NamedNotWritten and ParameterName turn window text and state names into the same short names, so
 * that the sets can be compared directly.
 */
#include "support/CutSweep.h"

#include <QRegularExpression>

#include <algorithm>

namespace CutSweep {

const QString SessionEntry = QStringLiteral("Remote session");

const TSimState& TWholeRun::KeptAt(int Cut) const
{
    // Needs at least one state: with none the upper bound would be -1, below the lower one.
    // NotWrittenAt returns before calling here in that case.
    int at = std::clamp(Cut, 0, int(States.size()) - 1);
    // With the session entry in states 3 to 5, a cut at 5 walks back to state 2. State 0 is the
    // floor even if it holds the entry.
    while (at > 0 && States[size_t(at)].count(SessionEntry))
        --at;
    return States[size_t(at)];
}

std::set<QString> TWholeRun::Changed(const TUserName& Name) const
{
    std::set<QString> changed;
    if (States.empty())
        return changed;
    const TSimState& before = States.front();
    const TSimState& after = States.back();
    // Walks the last state only, so an entry that was there at the start and is gone at the end is
    // not reported.
    for (const auto& [key, value] : after) {
        const auto was = before.find(key);
        if (was != before.end() && was->second == value)
            continue;
        // Several state entries may share one user name; the set keeps it once.
        if (const QString name = Name(key); !name.isEmpty())
            changed.insert(name);
    }
    return changed;
}

std::set<QString> TWholeRun::NotWrittenAt(int Cut, const TUserName& Name) const
{
    std::set<QString> missing;
    if (States.empty())
        return missing;
    const TSimState& before = States.front();
    const TSimState& after = States.back();
    const TSimState& now = KeptAt(Cut);
    for (const auto& [key, value] : after) {
        const auto was = before.find(key);
        if (was != before.end() && was->second == value)
            continue;
        // An entry absent from the kept state counts as missing, like one with another value.
        const auto held = now.find(key);
        if (held != now.end() && held->second == value)
            continue;
        if (const QString name = Name(key); !name.isEmpty())
            missing.insert(name);
    }
    return missing;
}

QString TWholeRun::StepText(int Step, const TUserName& Name) const
{
    QStringList took;
    // A step without a following state gets a line with no writes.
    if (Step + 1 < int(States.size()))
        for (const auto& [key, value] : States[size_t(Step + 1)]) {
            const auto was = States[size_t(Step)].find(key);
            if (was != States[size_t(Step)].end() && was->second == value)
                continue;
            const QString name = Name(key);
            // Parts without a user name stay visible under their state name in brackets, unlike in
            // Changed.
            took << (name.isEmpty() ? QStringLiteral("(%1)").arg(key) : name);
        }
    took.removeDuplicates();
    return QStringLiteral("%1: command %2%3")
        .arg(Step + 1)
        .arg(Step < int(Commands.size()) ? Commands[size_t(Step)] : 0)
        .arg(took.isEmpty() ? QString() : QStringLiteral(" writes ") + took.join(QStringLiteral(", ")));
}

QString Names(const std::set<QString>& Set)
{
    if (Set.empty())
        return QStringLiteral("nothing");
    QStringList list(Set.begin(), Set.end());
    return list.join(QStringLiteral(", "));
}

QStringList Differences(const TSimState& Expected, const TSimState& Found)
{
    QStringList lines;
    for (const auto& [key, value] : Expected) {
        const auto found = Found.find(key);
        if (found == Found.end())
            lines << QStringLiteral("%1: %2, gone").arg(key, value.Text);
        else if (!(found->second == value))
            lines << QStringLiteral("%1: %2 expected, %3 held").arg(key, value.Text, found->second.Text);
    }
    for (const auto& [key, value] : Found)
        if (!Expected.count(key))
            lines << QStringLiteral("%1: %2, new").arg(key, value.Text);
    return lines;
}

std::set<QString> NamedNotWritten(const QString& Text)
{
    std::set<QString> names;
    // The list ends at the first full stop, so neither a name nor a reason may contain one.
    static const QRegularExpression list(QStringLiteral("Not written: ([^.]*)\\."));
    const QRegularExpressionMatch match = list.match(Text);
    if (!match.hasMatch())
        return names;
    // A name may carry the device's reason after it: "P06 (INVALID SELECTION!)".
    static const QRegularExpression reason(QStringLiteral("\\s*\\([^)]*\\)$"));
    for (QString name : match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts))
        names.insert(name.remove(reason).trimmed());
    return names;
}

QString ParameterName(const QString& StateName)
{
    static const QRegularExpression parameter(QStringLiteral("^P(\\d{3})$"));
    const QRegularExpressionMatch match = parameter.match(StateName);
    if (!match.hasMatch())
        return {};
    // "P004" becomes 4 and is padded to two digits, "P04"; "P123" keeps its three.
    return QStringLiteral("P%1").arg(match.captured(1).toInt(), 2, 10, QLatin1Char('0'));
}

} // namespace CutSweep
