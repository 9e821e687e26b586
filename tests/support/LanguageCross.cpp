#include "support/LanguageCross.h"

#include "support/LanguageSweep.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The words of a text: runs of letters and digits, with a hyphen inside one ("DSW-6C1", "Palmer-Bowlus").
QStringList Words(const QString& Text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+(?:-[\\p{L}\\p{N}]+)*"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(Text); it.hasNext();)
        words << it.next().captured();
    return words;
}

bool HasDigit(const QString& Word)
{
    return std::any_of(Word.begin(), Word.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

TLanguageCross::TLanguageCross(const std::vector<TSameWord>& SameWords, const QStringList& Units)
{
    for (const TSameWord& same : SameWords)
        FSameWords[QString::fromLatin1(same.Code)].insert(QString::fromUtf8(same.Word).toLower());
    for (const QString& unit : Units) {
        if (unit.trimmed().isEmpty())
            continue;
        FUnits.insert(unit.trimmed());
        for (const QString& word : Words(unit))
            FUnitWords.insert(word.toLower());
    }
}

void TLanguageCross::AddOwnNames(const QStringList& Names)
{
    for (const QString& name : Names)
        if (!name.trimmed().isEmpty() && !FOwnNames.contains(name.trimmed()))
            FOwnNames << name.trimmed();
    // The longest first, so that a name holding a shorter one goes whole.
    std::sort(FOwnNames.begin(), FOwnNames.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

bool TLanguageCross::Excused(const QString& Code, const QString& Text) const
{
    QString rest = Text;
    // A name counts where it stands whole, not inside a word.
    for (const QString& name : FOwnNames)
        if (rest.contains(name, Qt::CaseInsensitive))
            rest.replace(QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(name)
                                                + QStringLiteral("(?![\\p{L}\\p{N}])"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption),
                         QStringLiteral(" "));
    if (FUnits.count(rest.trimmed()))
        return true;
    const auto same = [&](const QString& Key, const QString& Word) {
        const auto it = FSameWords.find(Key);
        return it != FSameWords.end() && it->second.count(Word);
    };
    for (const QString& word : Words(rest)) {
        const QString lower = word.toLower();
        if (word.size() == 1 || HasDigit(word) || FUnitWords.count(lower) || same(QString(), lower) || same(Code, lower))
            continue;
        return false;
    }
    return true;
}

QStringList TLanguageCross::Compare(const TLanguageSweep& Sweep)
{
    QStringList faults;
    FCounts.clear();
    const TLanguageSweep::TShown& english = Sweep.Shown(QStringLiteral("en"));
    for (const QString& code : Sweep.Translations()) {
        TCount& count = FCounts[code];
        for (const auto& [place, texts] : Sweep.Shown(code)) {
            const auto there = english.find(place);
            if (there == english.end())
                continue;
            for (const QString& text : texts) {
                ++count.Compared;
                if (!there->second.count(text) || Sweep.Records().count(text) || Excused(code, text))
                    continue;
                ++count.LeftOver;
                faults << QStringLiteral("[%1] left over: \"%2\" is the same in English in %3").arg(code, text, place);
            }
        }
    }
    return faults;
}

QString TLanguageCross::Counts() const
{
    QStringList counts;
    for (const auto& [code, count] : FCounts)
        counts << QStringLiteral("%1 %2 compared, %3 left over").arg(code).arg(count.Compared).arg(count.LeftOver);
    return counts.join(QStringLiteral("; "));
}
