/*
 * Reads and writes INI settings files while keeping comments, blank lines and unknown lines in
 * place. LoadIniFile turns a file into TIniData, a list of sections with their raw lines, and
 * ToBytes turns it back; names match without regard to case. TCustomIniFile converts numbers,
 * flags and dates to and from text on top of ReadString and WriteString. TMemIniFile works on one
 * copy in memory until UpdateFile saves it, while TIniFile loads, changes and saves the file at
 * each write and caches it for reads only. The two damage checks are stricter than the loader.
 */
#include "platform/IniFiles.h"

#include "platform/FileUtils.h"
#include "platform/SysUtils.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <ctime>
#include <limits>
#include <sys/stat.h>
#include <vector>

namespace {

// One line of the file. Comments, blank lines and lines that cannot be parsed keep only Raw, with
// IsEntry false, so that they pass through a save; for an entry Raw and Value must change
// together.
struct TIniLine
{
    QByteArray Raw; // the bytes of the line as in the file, without its line end
    QString Key;    // trimmed, for entries only
    QString Value;  // trimmed, for entries only
    bool IsEntry = false;
};

// The section at index 0 holds the lines before the first header; FromBytes creates it even for
// empty input, so Sections.back() is valid on data that came from there.
struct TIniSection
{
    QString Name;          // trimmed, as written
    bool HasHeader = true; // false only for the lines before the first header
    // The header line as in the file, blanks and case included; ToBytes writes this, not Name.
    QByteArray HeaderRaw;
    std::vector<TIniLine> Lines;
};

// Trims nothing: callers pass names already trimmed.
bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A text that two names share exactly when SameName takes them for equal, so that names can be collected
// in a hash: every code point is folded as the case-insensitive comparison folds it (a lone surrogate
// stays as it is).
QString NameKey(const QString& name)
{
    QString key;
    key.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is joined into one code point before folding, since half of a pair has
        // no case of its own; i then skips the second half.
        if (QChar::isHighSurrogate(c) && i + 1 < n && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        c = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            key.append(QChar(QChar::highSurrogate(c)));
            key.append(QChar(QChar::lowSurrogate(c)));
        } else {
            key.append(QChar(static_cast<char16_t>(c)));
        }
    }
    return key;
}

// Tested on the first character of a trimmed line or key only, so a ';' inside a value belongs to
// the value.
bool IsCommentStart(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char('#');
}

// trimmed must be raw decoded and trimmed; "a = b=c" gives the key "a" and the value "b=c", since
// the first '=' divides.
TIniLine ParseLine(const QByteArray& raw, const QString& trimmed)
{
    TIniLine line;
    line.Raw = raw;
    if (trimmed.isEmpty() || IsCommentStart(trimmed.front()))
        return line;
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return line;
    line.Key = trimmed.left(eq).trimmed();
    line.Value = trimmed.mid(eq + 1).trimmed();
    line.IsEntry = !line.Key.isEmpty();
    return line;
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

// The file's lines grouped by section, kept so that unchanged lines are written back byte for byte.
class TIniData
{
public:
    std::vector<TIniSection> Sections;
    bool Modified = false;
    // Set when the file exists but could not be read: it must then not be overwritten.
    QString LoadError;

    // Builds data that is unmodified and has no LoadError. Bytes that are not valid UTF-8 stay
    // intact in Raw; only the decoded texts are affected.
    static TIniData FromBytes(QByteArray bytes)
    {
        TIniData data;
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        TIniSection preamble;
        preamble.HasHeader = false;
        data.Sections.push_back(std::move(preamble));
        qsizetype start = 0;
        while (start < bytes.size()) {
            // A last line without a line feed ends at the end of the bytes, and a final line feed
            // starts no extra empty line: "a=1" plus a line feed gives one line.
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            QByteArray raw = bytes.mid(start, end - start);
            if (raw.endsWith('\r'))
                raw.chop(1);
            start = end + 1;
            const QString trimmed = QString::fromUtf8(raw).trimmed();
            // Tested before ParseLine, so "[a=b]" is a header and not an entry, which is why a key
            // beginning with '[' must not be written.
            if (trimmed.size() >= 2 && trimmed.front() == QLatin1Char('[') && trimmed.back() == QLatin1Char(']')) {
                TIniSection section;
                section.Name = trimmed.mid(1, trimmed.size() - 2).trimmed();
                section.HeaderRaw = raw;
                data.Sections.push_back(std::move(section));
            } else {
                data.Sections.back().Lines.push_back(ParseLine(raw, trimmed));
            }
        }
        return data;
    }

    // Each line ends in CR LF whatever the file had before, and a byte order mark that FromBytes
    // took off is not written again.
    QByteArray ToBytes() const
    {
        QByteArray out;
        for (const TIniSection& section : Sections) {
            if (section.HasHeader)
                out.append(section.HeaderRaw).append("\r\n");
            for (const TIniLine& line : section.Lines)
                out.append(line.Raw).append("\r\n");
        }
        return out;
    }

    const TIniSection* FindSection(const QString& name) const
    {
        // A linear walk: settings files hold tens of sections, and an index would have to follow every
        // erase and insert.
        const QString wanted = name.trimmed();
        // With two sections of one name the first is found; entries in the later one are not seen
        // by reads or writes.
        for (const TIniSection& section : Sections) {
            if (section.HasHeader && SameName(section.Name, wanted))
                return &section;
        }
        return nullptr;
    }
    TIniSection* FindSection(const QString& name)
    {
        return const_cast<TIniSection*>(std::as_const(*this).FindSection(name));
    }

    static const TIniLine* FindEntry(const TIniSection& section, const QString& key)
    {
        const QString wanted = key.trimmed();
        for (const TIniLine& line : section.Lines) {
            if (line.IsEntry && SameName(line.Key, wanted))
                return &line;
        }
        return nullptr;
    }

    bool ValueExists(const QString& section, const QString& key) const
    {
        const TIniSection* s = FindSection(section);
        return s && FindEntry(*s, key);
    }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const
    {
        const TIniSection* s = FindSection(section);
        const TIniLine* line = s ? FindEntry(*s, key) : nullptr;
        return line ? line->Value : defaultValue;
    }

    // The entries of a section, each key once (its first occurrence).
    std::vector<const TIniLine*> Entries(const QString& section) const
    {
        // The pointers lead into the section's Lines and hold only until the data is changed or
        // replaced.
        std::vector<const TIniLine*> result;
        const TIniSection* s = FindSection(section);
        if (!s)
            return result;
        QSet<QString> seen;
        for (const TIniLine& line : s->Lines) {
            if (!line.IsEntry)
                continue;
            const auto before = seen.size();
            seen.insert(NameKey(line.Key));
            if (seen.size() != before)
                result.push_back(&line);
        }
        return result;
    }

    // A name that comes up twice, also in other case, is listed once in its first spelling; the
    // lines before the first header have no name and are left out.
    QStringList ReadSections() const
    {
        QStringList names;
        QSet<QString> seen;
        for (const TIniSection& section : Sections) {
            if (!section.HasHeader)
                continue;
            const auto before = seen.size();
            seen.insert(NameKey(section.Name));
            if (seen.size() != before)
                names << section.Name;
        }
        return names;
    }

    // Expects names that passed CheckWrite. A value equal to the stored one, compared after
    // trimming, leaves Modified alone, and that spares the save.
    void WriteString(const QString& sectionName, const QString& key, const QString& value)
    {
        TIniSection* section = FindSection(sectionName);
        if (!section) {
            // Keep a blank line between the old last section and the new one.
            const TIniSection& last = Sections.back();
            // "[A]", "x=1" with y=2 written to B becomes "[A]", "x=1", "", "[B]", "y=2"; an empty
            // file or one whose last line is blank gets no separator.
            const bool fileEmpty = Sections.size() == 1 && last.Lines.empty();
            const bool endsBlank = !last.Lines.empty() && QString::fromUtf8(last.Lines.back().Raw).trimmed().isEmpty();
            if (!fileEmpty && !endsBlank)
                Sections.back().Lines.push_back(TIniLine());
            TIniSection added;
            added.Name = sectionName.trimmed();
            added.HeaderRaw = QStringLiteral("[%1]").arg(added.Name).toUtf8();
            Sections.push_back(std::move(added));
            section = &Sections.back();
        }
        const QString wantedKey = key.trimmed();
        const QString newValue = value.trimmed();
        // Ends up just behind the last entry: for "a=1", "; note", "b=2", "" it is 3, so a new key
        // goes before the trailing blank line. In a section with no entries it stays 0, directly
        // below the header.
        qsizetype insertAt = 0;
        for (qsizetype i = 0; i < static_cast<qsizetype>(section->Lines.size()); ++i) {
            TIniLine& line = section->Lines[static_cast<size_t>(i)];
            if (!line.IsEntry)
                continue;
            if (SameName(line.Key, wantedKey)) {
                if (line.Value == newValue)
                    return;
                line.Value = newValue;
                // The key keeps the file's spelling. Both texts go in by one arg call, so a "%2"
                // inside the key is not taken for a placeholder.
                line.Raw = QStringLiteral("%1=%2").arg(line.Key, newValue).toUtf8();
                Modified = true;
                return;
            }
            insertAt = i + 1;
        }
        TIniLine line;
        line.Key = wantedKey;
        line.Value = newValue;
        line.IsEntry = true;
        line.Raw = QStringLiteral("%1=%2").arg(wantedKey, newValue).toUtf8();
        section->Lines.insert(section->Lines.begin() + insertAt, std::move(line));
        Modified = true;
    }

    // Sections of the same name go together, or the next one would surface in its place. HasHeader
    // protects the lines before the first header, whose section WriteString relies on being there.
    void EraseSection(const QString& name)
    {
        const QString wanted = name.trimmed();
        const auto before = Sections.size();
        std::erase_if(Sections, [&wanted](const TIniSection& s) { return s.HasHeader && SameName(s.Name, wanted); });
        Modified = Modified || Sections.size() != before;
    }

    void DeleteKey(const QString& sectionName, const QString& key)
    {
        TIniSection* section = FindSection(sectionName);
        if (!section)
            return;
        const QString wanted = key.trimmed();
        const auto before = section->Lines.size();
        // Every entry of the key goes, so that a later duplicate does not surface as its value.
        std::erase_if(section->Lines, [&wanted](const TIniLine& l) { return l.IsEntry && SameName(l.Key, wanted); });
        Modified = Modified || section->Lines.size() != before;
    }
};

// What tells whether a file changed without reading it. Every change of a file moves its status-change
// time, which no program can set back; an atomic save also brings another inode.
struct TIniFileStamp
{
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};

    static TIniFileStamp Of(const struct stat& st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const TIniFileStamp& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return Device == other.Device && Inode == other.Inode && Size == other.Size && same(Modified, other.Modified)
               && same(Changed, other.Changed);
    }
};

// A TIniFile's copy of the file as last read, and the stamp it was read under when that stamp can be
// trusted to change with the next write.
struct TIniFileCache
{
    TIniData Data;
    // Stamp means something only while this is true.
    bool Trusted = false;
    TIniFileStamp Stamp;
};

namespace {

// How long before the reading began a file must have been last changed for its stamp to be trusted. Time
// stamps are coarse (a clock tick; one or two seconds on some file systems): a write of the same size in
// place, in the same tick as the change before it, could leave size and times as they were (a writer may
// even set the old modification time back). Once that tick is over before the reading begins, any later
// change stamps a later status-change time.
constexpr time_t SettledSeconds = 2;

TIniFile::TClock& IniFileClock()
{
    static TIniFile::TClock clock;
    return clock;
}

// True when the time stamp lies more than SettledSeconds before the moment.
bool SettledBefore(const timespec& stamp, const timespec& moment)
{
    if (moment.tv_sec < std::numeric_limits<time_t>::min() + SettledSeconds)
        return false;
    // With a moment of 100 s and 5 ns the limit is 98 s, so a stamp of 98 s and 4 ns has settled
    // and one of 98 s and 5 ns has not.
    const time_t limit = moment.tv_sec - SettledSeconds;
    return stamp.tv_sec < limit || (stamp.tv_sec == limit && stamp.tv_nsec < moment.tv_nsec);
}

// Reads the file into ini data. When trusted is given it tells whether the data may stand for the file as
// long as the file's stamp stays *stamp.
TIniData LoadIniFile(const QString& fileName, bool* trusted = nullptr, TIniFileStamp* stamp = nullptr)
{
    // Stays false on every early return, so a missing or unreadable file is looked at again at
    // each read.
    if (trusted)
        *trusted = false;
    TIniData data;
    const QFileInfo info(fileName);
    // A missing file is no error: it loads as empty and a later save creates it.
    if (fileName.isEmpty() || !info.exists())
        return TIniData::FromBytes({});
    if (info.isDir()) {
        data = TIniData::FromBytes({});
        data.LoadError = QStringLiteral("\"%1\" is a folder, not a settings file").arg(fileName);
        return data;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        data = TIniData::FromBytes({});
        data.LoadError = QStringLiteral("Cannot read \"%1\": %2").arg(fileName, file.errorString());
        return data;
    }
    // Taken before fstat and the reads: a change between here and fstat shows a stamp too recent
    // to count as settled, and a later one moves the stamp.
    timespec began{};
    if (const TIniFile::TClock& clock = IniFileClock()) {
        const auto [seconds, nanoseconds] = clock();
        began.tv_sec = time_t(seconds);
        began.tv_nsec = nanoseconds;
    } else {
        ::clock_gettime(CLOCK_REALTIME, &began);
    }
    struct stat st
    {};
    // Asks the open descriptor, not the name, so the stamp belongs to the very file that is read
    // even if another is renamed into its place meanwhile.
    const bool regular = ::fstat(file.handle(), &st) == 0 && S_ISREG(st.st_mode);
    // Room for the size the file reports and one byte more, which tells a file that grew since; the room
    // grows (up to one byte past the limit) only for such a file or one that reports no size.
    qint64 room = std::min<qint64>(regular ? st.st_size : 0, MaxIniFileSize) + 1;
    QByteArray bytes(static_cast<qsizetype>(room), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        // Far from the limit, a file of 100 bytes gets room for 101: the first read brings 100,
        // the next 0. Had it grown to 150, the first read could fill 101, room would double to 202
        // and the second would bring 49.
        const qint64 n = file.read(bytes.data() + got, room - got);
        if (n < 0) {
            data = TIniData::FromBytes({});
            data.LoadError = QStringLiteral("Cannot read \"%1\": %2").arg(fileName, file.errorString());
            return data;
        }
        if (n == 0)
            break;
        got += n;
        if (got == room) {
            if (room > MaxIniFileSize)
                break;
            room = std::min(room * 2, MaxIniFileSize + 1);
            bytes.resize(static_cast<qsizetype>(room));
        }
    }
    if (got > MaxIniFileSize) {
        data = TIniData::FromBytes({});
        data.LoadError = QStringLiteral("\"%1\" is too large for a settings file").arg(fileName);
        return data;
    }
    bytes.truncate(static_cast<qsizetype>(got));
    // A size other than the one fstat told means the file was changing, so such data is used once
    // but not trusted for later reads.
    if (trusted && stamp && regular && got == st.st_size && SettledBefore(st.st_mtim, began)
        && SettledBefore(st.st_ctim, began)) {
        *trusted = true;
        *stamp = TIniFileStamp::Of(st);
    }
    return TIniData::FromBytes(std::move(bytes));
}

// Why a write would damage the file's structure, or empty when it is safe.
QString CheckWrite(const QString& section, const QString& key, const QString& value)
{
    // Tests the trimmed names, as WriteString stores them trimmed; the value is tested as given,
    // so even a trailing line break is refused.
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    if (s.isEmpty())
        return QStringLiteral("The section name is empty");
    if (HasLineBreak(s) || s.contains(QLatin1Char(']')))
        return QStringLiteral("The section name \"%1\" contains a line break or \"]\"").arg(s);
    if (k.isEmpty())
        return QStringLiteral("The key name is empty");
    // A ';' or '#' in front would read back as a comment, and "[a" with the value "b]" as the
    // header "[a=b]"; an '=' would cut the key short.
    if (HasLineBreak(k) || k.contains(QLatin1Char('=')) || k.front() == QLatin1Char('[') || IsCommentStart(k.front()))
        return QStringLiteral("The key name \"%1\" is not valid in an INI file").arg(k);
    if (HasLineBreak(value))
        return QStringLiteral("The value of \"%1\" contains a line break").arg(k);
    return {};
}

bool ParseInteger(const QString& text, Integer* out)
{
    // Trailing blanks are already gone: ReadString trims the value.
    return TryStrToInt(text.trimmed(), *out);
}

QString FormatFloatText(double value, QChar decimalSeparator)
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = decimalSeparator;
    return FloatToStr(value, fs);
}

bool ParseFloat(const QString& text, QChar decimalSeparator, double* out)
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = decimalSeparator;
    double value = 0;
    // Infinities and NaN are not settings values.
    if (!TryStrToFloat(text.trimmed(), value, fs) || !std::isfinite(value))
        return false;
    *out = value;
    return true;
}

const QDate& DateEpoch()
{
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

QString FormatDateTimeText(TDateTime value)
{
    // The whole part counts days and the fraction adds time within that day, also before the
    // epoch: -1.25 is day -1, 1899-12-29, at 06:00:00.
    const double whole = std::trunc(value);
    qint64 day = static_cast<qint64>(whole);
    qint64 ms = std::llround(std::fabs(value - whole) * 86400000.0);
    // Rounding to milliseconds can reach a full day: 1.9999999999 gives 86400000 ms, which becomes
    // day 2 at midnight instead of 24:00:00 on day 1.
    if (ms >= 86400000) {
        ms -= 86400000;
        day += 1;
    }
    const QDate date = DateEpoch().addDays(day);
    QString text = QStringLiteral("%1-%2-%3 %4:%5:%6")
                       .arg(date.year(), 4, 10, QLatin1Char('0'))
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'))
                       .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
                       .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                       .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'));
    // 45296789 ms reads 12:34:56.789; whole seconds are written without a fraction.
    if (ms % 1000 != 0)
        text += QStringLiteral(".%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

bool ParseDateTime(const QString& text, TDateTime* out)
{
    // The time, its seconds and the fraction may each be left out; missing groups come out as
    // empty text and count as 0, so a date alone means midnight.
    static const QRegularExpression form(QStringLiteral(
        "^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[ T]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\\.([0-9]{1,3}))?)?)?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    const QString fraction = m.captured(7);
    // Padded to three digits on the right: ".5" becomes "500", half a second, and ".25" becomes
    // 250 ms.
    const int milli = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
    // The pattern checks only the count of digits; the 31st of February and 24:00 are refused
    // here.
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return false;
    const qint64 days = DateEpoch().daysTo(date);
    const double time = ((hour * 60 + minute) * 60 + second) * 1000.0 + milli;
    // 06:00:00 on 1899-12-29 has days -1 and a fraction of 0.25, which gives -1.25, the value
    // FormatDateTimeText turns into that text.
    const double fractionOfDay = time / 86400000.0;
    // Before the epoch the day counts negative and the time of day still adds to it.
    *out = days >= 0 ? static_cast<double>(days) + fractionOfDay : static_cast<double>(days) - fractionOfDay;
    return true;
}

} // namespace

// ---- checks of a whole file ----

QString IniTextDamage(const QByteArray& Bytes)
{
    // Splits lines as TIniData::FromBytes does, but refuses what that keeps silently as raw lines.
    // Returns the first damage found, or an empty text; empty input is undamaged.
    QByteArray bytes = Bytes;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    bool inSection = false;
    int number = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        ++number;
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray raw = bytes.mid(start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        for (const char c : std::as_const(raw)) {
            // char may be signed: without the cast, the bytes of UTF-8 letters above 0x7F would be
            // negative and pass for control characters.
            const auto u = static_cast<unsigned char>(c);
            if ((u < 0x20 && c != '\t') || u == 0x7F)
                return QStringLiteral("line %1 holds binary data").arg(number);
        }
        const QString trimmed = QString::fromUtf8(raw).trimmed();
        if (trimmed.isEmpty() || IsCommentStart(trimmed.front()))
            continue;
        if (trimmed.size() >= 2 && trimmed.front() == QLatin1Char('[') && trimmed.back() == QLatin1Char(']')) {
            inSection = true;
            continue;
        }
        if (!ParseLine(raw, trimmed).IsEntry)
            return QStringLiteral("line %1 is neither a section, an entry nor a comment").arg(number);
        if (!inSection)
            return QStringLiteral("line %1 is an entry outside any section").arg(number);
    }
    return {};
}

// Gives an empty text for a missing file too, so callers that need the file must test for it
// themselves.
QString IniFileDamage(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (FileName.isEmpty() || !info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("it is a folder");
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read: %1").arg(file.errorString());
    // One byte past the limit is enough to tell a file that is too large, without reading the
    // rest.
    const QByteArray bytes = file.read(MaxIniFileSize + 1);
    if (bytes.size() > MaxIniFileSize)
        return QStringLiteral("it is too large for a settings file");
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("it cannot be read: %1").arg(file.errorString());
    return IniTextDamage(bytes);
}

// ---- TCustomIniFile ----

TCustomIniFile::TCustomIniFile(const QString& fileName) : FFileName(fileName) {}

TCustomIniFile::~TCustomIniFile() = default;

// Returns ok so that a write can end with it. Success clears both texts, so they describe the last
// call that reported a result, not the last failure.
bool TCustomIniFile::SetResult(bool ok, const QString& error, const QString& systemReason) const
{
    FLastError = ok ? QString() : error;
    FLastSystemReason = ok ? QString() : systemReason;
    return ok;
}

// Here a section without entries counts as missing, since only its keys are asked for; TMemIniFile
// and TIniFile look for the header instead.
bool TCustomIniFile::SectionExists(const QString& section) const
{
    return !ReadSection(section).isEmpty();
}

bool TCustomIniFile::ValueExists(const QString& section, const QString& key) const
{
    return ReadSection(section).contains(key.trimmed(), Qt::CaseInsensitive);
}

Integer TCustomIniFile::ReadInteger(const QString& section, const QString& key, Integer defaultValue) const
{
    Integer value = 0;
    return ParseInteger(ReadString(section, key, QString()), &value) ? value : defaultValue;
}

bool TCustomIniFile::WriteInteger(const QString& section, const QString& key, Integer value)
{
    return WriteString(section, key, QString::number(value));
}

// Flags are stored as integers: any number but 0 reads as true, while writing uses just 1 and 0.
bool TCustomIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    Integer value = 0;
    return ParseInteger(ReadString(section, key, QString()), &value) ? value != 0 : defaultValue;
}

bool TCustomIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TCustomIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    double value = 0;
    return ParseFloat(ReadString(section, key, QString()), QLatin1Char('.'), &value) ? value : defaultValue;
}

double TCustomIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue,
                                 const TFormatSettings& settings) const
{
    double value = 0;
    return ParseFloat(ReadString(section, key, QString()), settings.DecimalSeparator, &value) ? value : defaultValue;
}

bool TCustomIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    // ParseFloat refuses infinities and NaN, so a stored one would read back as the default.
    if (!std::isfinite(value))
        return SetResult(false, QStringLiteral("The value of \"%1\" is not a finite number").arg(key));
    return WriteString(section, key, FormatFloatText(value, QLatin1Char('.')));
}

bool TCustomIniFile::WriteFloat(const QString& section, const QString& key, double value,
                                const TFormatSettings& settings)
{
    if (!std::isfinite(value))
        return SetResult(false, QStringLiteral("The value of \"%1\" is not a finite number").arg(key));
    return WriteString(section, key, FormatFloatText(value, settings.DecimalSeparator));
}

TDateTime TCustomIniFile::ReadDateTime(const QString& section, const QString& key, TDateTime defaultValue) const
{
    TDateTime value = 0;
    return ParseDateTime(ReadString(section, key, QString()), &value) ? value : defaultValue;
}

bool TCustomIniFile::WriteDateTime(const QString& section, const QString& key, TDateTime value)
{
    // NaN needs the test of its own, as it compares false with the bound; the bound also keeps the
    // cast to whole days in FormatDateTimeText in range.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return SetResult(false, QStringLiteral("The value of \"%1\" is not a date").arg(key));
    return WriteString(section, key, FormatDateTimeText(value));
}

// ---- TMemIniFile ----

TMemIniFile::TMemIniFile(const QString& fileName)
    : TCustomIniFile(fileName), FData(std::make_unique<TIniData>(LoadIniFile(fileName)))
{
}

// Defined here, where TIniData is a complete type, as the unique_ptr must be able to delete it.
TMemIniFile::~TMemIniFile() = default;

bool TMemIniFile::SectionExists(const QString& section) const
{
    return FData->FindSection(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FData->ValueExists(section, key);
}

QString TMemIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return FData->ReadString(section, key, defaultValue);
}

bool TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString error = CheckWrite(section, key, value);
    if (!error.isEmpty())
        return SetResult(false, error);
    FData->WriteString(section, key, value);
    return SetResult(true);
}

QStringList TMemIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    for (const TIniLine* line : FData->Entries(section))
        keys << line->Key;
    return keys;
}

QStringList TMemIniFile::ReadSections() const
{
    return FData->ReadSections();
}

QStringList TMemIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    for (const TIniLine* line : FData->Entries(section))
        lines << line->Key + QLatin1Char('=') + line->Value;
    return lines;
}

bool TMemIniFile::EraseSection(const QString& section)
{
    FData->EraseSection(section);
    return SetResult(true);
}

bool TMemIniFile::DeleteKey(const QString& section, const QString& key)
{
    FData->DeleteKey(section, key);
    return SetResult(true);
}

bool TMemIniFile::UpdateFile()
{
    // Tested first, so after a failed load even an unchanged copy reports the failure; saving
    // would replace a file whose contents were never read.
    if (!FData->LoadError.isEmpty())
        return SetResult(false, FData->LoadError + QStringLiteral("; it is not overwritten"));
    if (!FData->Modified)
        return SetResult(true);
    if (FileName().isEmpty())
        return SetResult(false, QStringLiteral("The settings file has no name"));
    QString error;
    QString reason;
    if (!AtomicSaveFile(FileName(), FData->ToBytes(), &error, &reason))
        return SetResult(false, error, reason);
    // Only a successful save clears the mark, so a failed one can be tried again with the changes
    // still in memory.
    FData->Modified = false;
    return SetResult(true);
}

bool TMemIniFile::Modified() const
{
    return FData->Modified;
}

// Drops changes not yet saved and takes over a new LoadError, or clears the old one when the file
// can now be read.
void TMemIniFile::Reload()
{
    *FData = LoadIniFile(FileName());
}

QByteArray TMemIniFile::ToBytes() const
{
    return FData->ToBytes();
}

// ---- TIniFile ----

namespace {

// Loads the file, applies change and saves it when the change modified anything.
template <class Change>
bool ChangeFile(const QString& fileName, QString* error, Change change)
{
    if (fileName.isEmpty()) {
        *error = QStringLiteral("The settings file has no name");
        return false;
    }
    // Loads afresh and not from the cache, so entries that another program has written since are
    // kept.
    TIniData data = LoadIniFile(fileName);
    if (!data.LoadError.isEmpty()) {
        *error = data.LoadError + QStringLiteral("; it is not overwritten");
        return false;
    }
    change(data);
    // A change that altered nothing returns true without touching the file.
    return !data.Modified || AtomicSaveFile(fileName, data.ToBytes(), error);
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : TCustomIniFile(fileName) {}

TIniFile::~TIniFile() = default;

// Returns the clock in use before, so that a caller can put it back; an empty one brings the
// system clock back.
TIniFile::TClock TIniFile::SetClock(TClock Clock)
{
    return std::exchange(IniFileClock(), std::move(Clock));
}

// The reference holds until the next call of Data or the next write, both of which may replace the
// cache. Load errors are not reported here: an unreadable file reads as empty.
const TIniData& TIniFile::Data() const
{
    if (FCache && FCache->Trusted) {
        struct stat st
        {};
        if (::stat(QFile::encodeName(FileName()).constData(), &st) == 0 && TIniFileStamp::Of(st) == FCache->Stamp)
            return FCache->Data;
    }
    if (!FCache)
        FCache = std::make_unique<TIniFileCache>();
    // LoadIniFile sets Trusted to false at its start, so an old stamp cannot vouch for new data.
    FCache->Data = LoadIniFile(FileName(), &FCache->Trusted, &FCache->Stamp);
    return FCache->Data;
}

bool TIniFile::SectionExists(const QString& section) const
{
    return Data().FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return Data().ValueExists(section, key);
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Data().ReadString(section, key, defaultValue);
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    QString error = CheckWrite(section, key, value);
    if (!error.isEmpty())
        return SetResult(false, error);
    // The cache is given up before the file changes, so the next read loads again whether the save
    // succeeds or fails.
    FCache.reset();
    const bool ok = ChangeFile(FileName(), &error, [&](TIniData& data) { data.WriteString(section, key, value); });
    return SetResult(ok, error);
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    for (const TIniLine* line : Data().Entries(section))
        keys << line->Key;
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    return Data().ReadSections();
}

QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    for (const TIniLine* line : Data().Entries(section))
        lines << line->Key + QLatin1Char('=') + line->Value;
    return lines;
}

bool TIniFile::EraseSection(const QString& section)
{
    FCache.reset();
    QString error;
    const bool ok = ChangeFile(FileName(), &error, [&](TIniData& data) { data.EraseSection(section); });
    return SetResult(ok, error);
}

bool TIniFile::DeleteKey(const QString& section, const QString& key)
{
    FCache.reset();
    QString error;
    const bool ok = ChangeFile(FileName(), &error, [&](TIniData& data) { data.DeleteKey(section, key); });
    return SetResult(ok, error);
}

bool TIniFile::UpdateFile()
{
    // Each write has already saved the file, so there is nothing left to do; calling this clears
    // the last error.
    return SetResult(true);
}
