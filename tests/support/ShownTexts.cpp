/*
 * Collects the text a window paints and reports dates, times and numbers in it that do not follow
 * the given format settings. ShownTexts gathers the strings by painting the window, and each
 * visible chart again, onto recorders. FormatFaults works on any list of strings: it turns the
 * settings' date and time formats into regular expressions, looks for whatever reads as a date or
 * time, and reports what no such expression covers. What was matched is then blanked out, so that
 * the number check sees only the remainder.
 */
#include "support/ShownTexts.h"

#include "support/TextPaintRecorder.h"

#include <QRegularExpression>
#include <QWidget>
#include <qcustomplot.h>

#include <utility>
#include <vector>

namespace {

// Texts of white space alone are dropped, but the others keep their outer spaces and duplicates,
// so a fault quotes them as painted.
void Take(const TTextPaintRecorder& aRecorder, QStringList& aTexts)
{
    for (const TRecordedText& text : aRecorder.Texts())
        if (!text.Text.trimmed().isEmpty())
            aTexts << text.Text;
}

// With no usable name the result is "(?!)", which matches nothing; an empty group would match
// everywhere and let a format pass without its name.
QString Alternatives(const QStringList& aNames)
{
    QStringList escaped;
    for (const QString& name : aNames)
        if (!name.isEmpty())
            escaped << QRegularExpression::escape(name);
    return escaped.isEmpty() ? QStringLiteral("(?!)") : QStringLiteral("(?:") + escaped.join(u'|') + u')';
}

// Counts the same letter from aAt on whatever its case, so "Mmm" is a run of 3. aAt must lie
// within the format.
int RunLength(const QString& aFormat, int aAt)
{
    const QChar c = aFormat.at(aAt).toLower();
    int n = 1;
    while (aAt + n < aFormat.size() && aFormat.at(aAt + n).toLower() == c)
        ++n;
    return n;
}

// A pattern of the texts a date or time format of the class library's notation writes (FormatDateTime).
QString FormatPattern(const QString& aFormat, const TFormatSettings& aFS, int aDepth = 0)
{
    // Formats can refer to one another or to themselves ("c", "t", "ddddd"), so the nesting is cut
    // off here with a pattern that matches nothing.
    if (aDepth > 2)
        return QStringLiteral("(?!)");
    const auto digits = [](int aCount) { return aCount == 1 ? QStringLiteral("\\d{1,2}") : QStringLiteral("\\d{2}"); };
    QString out;
    bool afterHour = false;
    int i = 0;
    while (i < aFormat.size()) {
        const QChar c = aFormat.at(i);
        // Quoted text is taken literally, without its quotes; an unclosed quote runs to the end of
        // the format.
        if (c == u'"' || c == u'\'') {
            const int end = aFormat.indexOf(c, i + 1);
            const int stop = end < 0 ? aFormat.size() : end;
            out += QRegularExpression::escape(aFormat.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        const QChar l = c.toLower();
        const QString rest = aFormat.mid(i).toLower();
        // The am/pm marks must be tested before the single letters, or the m in them would be read
        // as a month or minute.
        if (rest.startsWith(QLatin1String("ampm"))) {
            out += Alternatives({aFS.TimeAMString, aFS.TimePMString});
            i += 4;
            continue;
        }
        if (rest.startsWith(QLatin1String("am/pm")) || rest.startsWith(QLatin1String("a/p"))) {
            out += rest.startsWith(QLatin1String("a/p")) ? QStringLiteral("(?:a|p|A|P)") : QStringLiteral("(?:am|pm|AM|PM)");
            i += rest.startsWith(QLatin1String("a/p")) ? 3 : 5;
            continue;
        }
        // "/" and ":" stand for the separators of the settings, not for themselves: with "." as
        // date separator, "dd/mm/yyyy" becomes two digits, a dot, two digits, a dot and four
        // digits.
        if (!QStringLiteral("ymdhnsztc").contains(l)) {
            out += c == u'/'   ? QRegularExpression::escape(aFS.DateSeparator)
                   : c == u':' ? QRegularExpression::escape(aFS.TimeSeparator)
                               : QRegularExpression::escape(c);
            ++i;
            continue;
        }
        const int n = RunLength(aFormat, i);
        switch (l.unicode()) {
        case u'y': out += n <= 2 ? QStringLiteral("\\d{2}") : QStringLiteral("\\d{4}"); break;
        case u'm':
            if (afterHour && n <= 2)
                out += digits(n);
            else
                out += n <= 2 ? digits(n) : n == 3 ? Alternatives(aFS.ShortMonthNames) : Alternatives(aFS.LongMonthNames);
            break;
        case u'd':
            out += n <= 2   ? digits(n)
                   : n == 3 ? Alternatives(aFS.ShortDayNames)
                   : n == 4 ? Alternatives(aFS.LongDayNames)
                   : n == 5 ? FormatPattern(aFS.ShortDateFormat, aFS, aDepth + 1)
                            : FormatPattern(aFS.LongDateFormat, aFS, aDepth + 1);
            break;
        case u'h':
        case u'n':
        case u's': out += digits(n); break;
        case u'z': out += n >= 3 ? QStringLiteral("\\d{3}") : QStringLiteral("\\d{1,3}"); break;
        case u'c':
            out += FormatPattern(aFS.ShortDateFormat, aFS, aDepth + 1) + u' '
                   + FormatPattern(aFS.LongTimeFormat, aFS, aDepth + 1);
            break;
        case u't':
            out += FormatPattern(n >= 2 ? aFS.LongTimeFormat : aFS.ShortTimeFormat, aFS, aDepth + 1);
            break;
        }
        afterHour = l == u'h';
        i += n;
    }
    return out;
}

using TSpans = std::vector<std::pair<qsizetype, qsizetype>>;

// Spans are half-open, start to one past the end. Empty matches are left out, as they cover
// nothing.
void Matches(const QRegularExpression& aPattern, const QString& aText, TSpans& aSpans)
{
    for (QRegularExpressionMatchIterator it = aPattern.globalMatch(aText); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() > 0)
            aSpans.emplace_back(m.capturedStart(), m.capturedEnd());
    }
}

// One cover must hold the whole span; a partial overlap, or two covers that only together reach
// across it, does not count.
bool Inside(const std::pair<qsizetype, qsizetype>& aSpan, const TSpans& aCovers)
{
    for (const auto& cover : aCovers)
        if (cover.first <= aSpan.first && aSpan.second <= cover.second)
            return true;
    return false;
}

} // namespace

QStringList ShownTexts(QWidget* aWindow)
{
    QStringList texts;
    if (!aWindow)
        return texts;
    if (!aWindow->windowTitle().isEmpty())
        texts << aWindow->windowTitle();
    TTextPaintRecorder window(aWindow->size());
    aWindow->render(&window);
    Take(window, texts);
    // A chart draws onto a picture of its own, which the window's drawing only copies: each is drawn once more.
    for (QCustomPlot* plot : aWindow->findChildren<QCustomPlot*>()) {
        // Charts hidden within the window, such as those on a page not in front, are left out, as
        // their texts are not shown.
        if (!plot->isVisibleTo(aWindow) && plot != aWindow)
            continue;
        TTextPaintRecorder chart(plot->size());
        QCPPainter painter(&chart);
        plot->toPainter(&painter, plot->width(), plot->height());
        painter.end();
        Take(chart, texts);
    }
    return texts;
}

// Returns one line per fault, none when all texts conform. aNotNumbers lists exact tokens to be
// let through, for dates and times as well as numbers.
QStringList FormatFaults(const QStringList& aTexts, const TFormatSettings& aFS, const QStringList& aNotNumbers)
{
    // What the formats write: a date and a time together first, then each alone.
    QStringList shown;
    for (const QString& date : {aFS.ShortDateFormat, aFS.LongDateFormat})
        for (const QString& time : {aFS.LongTimeFormat, aFS.ShortTimeFormat})
            shown << FormatPattern(date, aFS) + QStringLiteral(",? ") + FormatPattern(time, aFS);
    for (const QString& one : {aFS.LongDateFormat, aFS.ShortDateFormat, aFS.LongTimeFormat, aFS.ShortTimeFormat})
        shown << FormatPattern(one, aFS);
    std::vector<QRegularExpression> userFormats;
    // The bounds keep a pattern from matching part of a longer number: "12:34" is not accepted
    // inside "112:34" or "12:345".
    for (const QString& pattern : shown)
        userFormats.emplace_back(QStringLiteral("(?<![\\d\\p{L}])(?:") + pattern + QStringLiteral(")(?!\\d)"),
                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

    // What reads as a date or a time in any format.
    static const QRegularExpression dateLike(
        QStringLiteral("(?<![\\d\\p{L}.,])(?:\\d{1,4}[./\\-] ?\\d{1,2}[./\\-] ?\\d{1,4}\\.?|\\d{1,2}\\.? ?\\p{L}{3,}\\.? "
                       "\\d{4}|\\d{4}\\.? \\p{L}{3,}\\.? \\d{1,2}\\.?)(?![\\d])"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression timeLike(QStringLiteral("(?<![\\d\\p{L}.,])\\d{1,2}:\\d{2}(?:[:.,]\\d{1,3})*"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    // A hexadecimal identity ("[97.973C.000320]") is no number.
    static const QRegularExpression numberLike(QStringLiteral("(?<![\\d\\p{L}.,])(?>\\d+(?:[.,]\\d+)+)(?![A-F][\\dA-F.])"),
                                               QRegularExpression::UseUnicodePropertiesOption);

    QStringList faults;
    for (const QString& text : aTexts) {
        TSpans user;
        for (const QRegularExpression& pattern : userFormats)
            Matches(pattern, text, user);
        TSpans dates;
        Matches(dateLike, text, dates);
        Matches(timeLike, text, dates);
        QString rest = text;
        static const QRegularExpression twoDigits(QStringLiteral("\\d\\d"));
        // A date or time passes only if it lies wholly within a match of the user's formats: with
        // "dd.mm.yyyy" alone, "31.12.2024" passes and "31/12/2024" is reported.
        for (const auto& span : dates) {
            const QString token = text.mid(span.first, span.second - span.first);
            // A year has two digits at least: "1.2.4" numbers a menu entry.
            if (!token.contains(twoDigits))
                continue;
            if (!Inside(span, user) && !aNotNumbers.contains(token))
                faults << QStringLiteral("date or time %1 in \"%2\"").arg(token, text);
        }
        // Blanks of equal length keep the offsets of the later spans valid. Spans skipped above
        // are blanked too, so "1.2.4" does not come back as a number with two separators.
        for (const auto& spans : {user, dates})
            for (const auto& span : spans)
                rest.replace(span.first, span.second - span.first, QString(span.second - span.first, u' '));
        // The atomic group in the pattern stops the match from giving back digits: otherwise
        // "97.973C.0" would still yield "97.97". Whole numbers without a separator are not matched
        // at all.
        for (QRegularExpressionMatchIterator it = numberLike.globalMatch(rest); it.hasNext();) {
            const QString token = it.next().captured();
            if (aNotNumbers.contains(token))
                continue;
            int separators = 0;
            bool foreign = false;
            for (QChar c : token)
                if (!c.isDigit()) {
                    ++separators;
                    foreign = foreign || c != aFS.DecimalSeparator;
                }
            // A single decimal separator is the only one accepted, so grouped thousands are
            // reported too: with "." set, "1234.5" passes, while "1,5" and "1,234.5" are faults.
            if (foreign || separators > 1)
                faults << QStringLiteral("number %1 in \"%2\"").arg(token, text);
        }
    }
    return faults;
}
