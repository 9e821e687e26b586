/*
 * Finds texts that stay in the wrong language when a user interface is shown in several languages.
 * Compare takes from the sweep the texts each language showed at each place. A translated text
 * fails when English shows the same one there and Excused finds no reason for it; an English text
 * fails when ForeignWord finds a word in it that belongs to another language. Both judge only what
 * Rest leaves once own names and units are gone, so the names must be added before Compare runs.
 * Counts then reports the tallies of the latest Compare.
 */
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

bool WordChar(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

TLanguageCross::TLanguageCross(const std::vector<TSameWord>& SameWords, const QStringList& Units)
{
    // Words are stored in lower case because Same lowers the word it looks up; a capital kept here
    // would never match.
    for (const TSameWord& same : SameWords)
        FSameWords[QString::fromLatin1(same.Code)].insert(QString::fromUtf8(same.Word).toLower());
    for (const QString& unit : Units) {
        const QString text = unit.trimmed();
        if (text.isEmpty())
            continue;
        FUnits.insert(text);
        // Bounds the search for a unit behind a number in Rest, which tries no piece longer than
        // this.
        FLongestUnit = std::max(FLongestUnit, int(text.size()));
    }
}

void TLanguageCross::AddOwnNames(const QStringList& Names)
{
    // Blank names are dropped, since an empty one would be found in any text. Later calls add to
    // the list, and the whole of it is sorted again.
    for (const QString& name : Names)
        if (!name.trimmed().isEmpty() && !FOwnNames.contains(name.trimmed()))
            FOwnNames << name.trimmed();
    // The longest first, so that a name holding a shorter one goes whole.
    std::sort(FOwnNames.begin(), FOwnNames.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

QString TLanguageCross::Rest(const QString& Text) const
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
    // A name wider than its panel goes on more lines (a port's path): a line ending in its beginning or beginning
    // with its end holds that piece of the name, and a line wholly inside it is a piece of it.
    for (const QString& name : FOwnNames) {
        if (!name.contains(QLatin1Char('/')))
            continue;
        const QString line = rest.trimmed();
        // Pieces under four characters are left alone, here and below, because so short a run
        // could match ordinary text by chance.
        if (line.size() >= 4 && name.contains(line, Qt::CaseInsensitive)) {
            rest.clear();
            break;
        }
        // The longest piece is tried first. With the name "/dev/ttyUSB0" and the line "Port
        // /dev/tty", n falls from 11 to 8, where the line ends in "/dev/tty", and "Port" is left
        // to be judged.
        for (qsizetype n = std::min(name.size() - 1, line.size()); n >= 4; --n) {
            if (line.endsWith(name.left(n), Qt::CaseInsensitive)) {
                rest = line.chopped(n) + QLatin1Char(' ');
                break;
            }
            if (line.startsWith(name.right(n), Qt::CaseInsensitive)) {
                rest = QLatin1Char(' ') + line.mid(n);
                break;
            }
        }
    }
    // The text is a unit, or a choice of one ("cuft/min=3").
    static const QRegularExpression choice(QStringLiteral("^(.*?)=[-+0-9;.,]*$"));
    const QString whole = rest.trimmed();
    if (FUnits.count(whole))
        return QString();
    if (const QRegularExpressionMatch m = choice.match(whole); m.hasMatch() && FUnits.count(m.captured(1).trimmed()))
        return QString();
    // A unit in brackets ("Flow [cuft/min]", "Distance (m)").
    static const QRegularExpression bracketed(QStringLiteral("\\[([^\\[\\]]*)\\]|\\(([^()]*)\\)"));
    // The iterator walks the text as it was at the start, so a unit is overwritten with as many
    // blanks as it had characters; a shorter replacement would shift the positions of later
    // matches.
    for (QRegularExpressionMatchIterator it = bracketed.globalMatch(rest); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString inner = (m.capturedLength(1) > 0 ? m.captured(1) : m.captured(2)).trimmed();
        if (FUnits.count(inner))
            rest.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QLatin1Char(' ')));
    }
    // A unit behind a number, with or without a blank between ("12.5 cuft/min", "4mA"): the longest that fits.
    for (qsizetype at = 1; at < rest.size(); ++at) {
        if (!rest.at(at - 1).isDigit())
            continue;
        const qsizetype start = rest.at(at) == QLatin1Char(' ') ? at + 1 : at;
        // Longest first, so that with both "m" and "m/h" known, "4 m/h" loses the whole unit and
        // no stray "h" stays behind.
        for (qsizetype length = std::min<qsizetype>(FLongestUnit, rest.size() - start); length > 0; --length) {
            const qsizetype end = start + length;
            // A unit must not end inside a word: in "4min" the "m" is refused because "i" follows
            // it. A unit ending in a sign such as "%" may have a letter right after it.
            if ((end < rest.size() && WordChar(rest.at(end)) && WordChar(rest.at(end - 1)))
                || !FUnits.count(rest.mid(start, length)))
                continue;
            rest.replace(start, length, QString(length, QLatin1Char(' ')));
            break;
        }
    }
    return rest;
}

bool TLanguageCross::Same(const QString& Code, const QString& Word) const
{
    const auto it = FSameWords.find(Code);
    return it != FSameWords.end() && it->second.count(Word.toLower());
}

bool TLanguageCross::Excused(const QString& Code, const QString& Text) const
{
    // One word without an excuse is enough to fail the text. A text of which Rest leaves no words
    // is excused.
    for (const QString& word : Words(Rest(Text))) {
        if (word.size() == 1 || HasDigit(word) || Same(QString(), word) || Same(Code, word))
            continue;
        return false;
    }
    return true;
}

QString TLanguageCross::ForeignWord(const TLanguageSweep& Sweep, const QString& Text, QString* Why) const
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& word : Words(Rest(Text))) {
        if (HasDigit(word) || Same(QString(), word) || Same(QStringLiteral("en"), word))
            continue;
        // A hyphenated word is judged by its parts, so a compound of two English words passes
        // though the sweep may not know it as one. The whole word is returned for the report.
        for (QRegularExpressionMatchIterator it = letters.globalMatch(word); it.hasNext();) {
            const QString part = it.next().captured();
            if (Same(QString(), part) || Same(QStringLiteral("en"), part))
                continue;
            // Tested before the English word list is asked, so a word with such a letter passes
            // only through the same-word lists.
            const auto other = std::find_if(part.begin(), part.end(), [](QChar c) { return c.unicode() > 0x7F; });
            if (other != part.end()) {
                if (Why)
                    *Why = QStringLiteral("the letter \"%1\", which English does not use").arg(*other);
                return word;
            }
            if (part.size() < 2 || Sweep.EnglishWord(part))
                continue;
            // A word that neither English nor a translation knows is let through.
            if (const QStringList codes = Sweep.LanguagesOfWord(part); !codes.isEmpty()) {
                if (Why)
                    *Why = QStringLiteral("a word only the %1 translations hold").arg(codes.join(QLatin1Char('/')));
                return word;
            }
        }
    }
    return QString();
}

QStringList TLanguageCross::Compare(const TLanguageSweep& Sweep)
{
    QStringList faults;
    FCounts.clear();
    const TLanguageSweep::TShown& english = Sweep.Shown(QStringLiteral("en"));
    for (const QString& code : Sweep.Translations()) {
        // Made before the loop, so a language with nothing to compare still appears in Counts,
        // with zeros.
        TCount& count = FCounts[code];
        for (const auto& [place, texts] : Sweep.Shown(code)) {
            // A place English never showed has nothing to compare with, and its texts are not
            // counted.
            const auto there = english.find(place);
            if (there == english.end())
                continue;
            for (const QString& text : texts) {
                ++count.Compared;
                if (!there->second.count(text) || Excused(code, text))
                    continue;
                ++count.LeftOver;
                faults << QStringLiteral("[%1] left over: \"%2\" is the same in English in %3").arg(code, text, place);
            }
        }
    }
    // English has no other language to be held against, so its texts are judged word by word.
    TCount& count = FCounts[QStringLiteral("en")];
    for (const auto& [place, texts] : english)
        for (const QString& text : texts) {
            ++count.Compared;
            QString why;
            const QString word = ForeignWord(Sweep, text, &why);
            if (word.isEmpty())
                continue;
            ++count.LeftOver;
            faults << QStringLiteral("[en] left over: \"%1\" holds \"%2\" (%3) in %4").arg(text, word, why, place);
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
