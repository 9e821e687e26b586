#include "trends/TrendArchive.h"

#include "foundation/FileProblems.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "trends/ArchiveSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TGenTrendWindow", text);
}

const QByteArray CrLf = QByteArrayLiteral("\r\n");

// The first line of a file is read up to its line feed, but no further than this: a header of ours is far
// shorter, and a file with a longer first line is no archive.
constexpr qint64 FirstLineLimit = 64 * 1024;

// Write buffer of the archive file; a Save Trend writes many short records.
constexpr size_t WriteBufferLimit = 64 * 1024;

// A Save Trend tells its saved-record and file-size figures after this many records (a day of one-second
// records in some eighty steps).
constexpr int SavedFiguresEvery = 1024;

// One record's bytes, written through a pointer into room kept from record to record: a record is some twenty
// short runs of bytes, and each costs a few stores instead of a call of its own.
class TRecordBytes
{
public:
    void Clear() { FUsed = 0; }
    const char* Data() const { return FBytes.data(); }
    qsizetype Size() const { return static_cast<qsizetype>(FUsed); }

    // At least Size bytes of room after what is written; the pointer lasts until the next Room.
    char* Room(size_t Size)
    {
        if (FBytes.size() - FUsed < Size)
            Grow(Size);
        return FBytes.data() + FUsed;
    }
    // Takes Count bytes written into the room as written.
    void Commit(size_t Count) { FUsed += Count; }

    void Put(char C)
    {
        *Room(1) = C;
        ++FUsed;
    }
    void Put(const char* Data, size_t Size)
    {
        if (Size == 1) {
            Put(*Data);
            return;
        }
        std::memcpy(Room(Size), Data, Size);
        FUsed += Size;
    }
    void Put(const QByteArray& Bytes) { Put(Bytes.constData(), static_cast<size_t>(Bytes.size())); }

private:
    // Rare (the room is kept): out of line, so that Room stays small enough to be inlined.
    Q_NEVER_INLINE void Grow(size_t Size) { FBytes.resize(std::max(FBytes.size() * 2, FUsed + Size)); }

    std::string FBytes; // its size is the room; FUsed the part written
    size_t FUsed = 0;
};

// "00" to "99": numbers are written two digits at a time.
constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

inline int DigitCount(unsigned long long Value)
{
    int count = 1;
    for (unsigned long long limit = 10; Value >= limit && count < 19; limit *= 10)
        ++count;
    return Value >= 10000000000000000000ull ? 20 : count;
}

// The two digits of a number below 100, in one store.
inline void PutPair(char* At, unsigned Value)
{
    std::memcpy(At, DigitPairs + 2 * Value, 2);
}

// Writes the last Count digits of Value (leading zeros where it has fewer) so that they end at End.
inline void PutDigits(char* End, unsigned long long Value, int Count)
{
    char* p = End;
    char* const first = End - Count;
    while (p - first >= 2) {
        p -= 2;
        PutPair(p, static_cast<unsigned>(Value % 100));
        Value /= 100;
    }
    if (p != first)
        *--p = static_cast<char>('0' + Value % 10);
}

// Appends Value with four decimals, as Format("%0.4f") prints it: rounded half away from zero, no minus sign
// on a value that rounds to zero. Values scaled by 10^4 that stay well inside a double's exact integers and
// lie clearly off a rounding tie are rounded here directly; every other value goes the general way.
void AppendFixed4(TRecordBytes& Out, double Value, const TFormatSettings& FS, const QByteArray& DecimalSeparator)
{
    const double scaled = std::fabs(Value) * 10000.0;
    if (std::isfinite(scaled) && scaled < 1099511627776.0) { // 2^40: the product is off by under 2^-13
        // Below 2^40 and not negative: cutting the fraction off is the floor, without a rounding call.
        const auto truncated = static_cast<long long>(scaled);
        const double whole = static_cast<double>(truncated);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-3) {
            const auto units = static_cast<unsigned long long>(truncated) + (fraction > 0.5 ? 1 : 0);
            const unsigned long long integral = units / 10000;
            const int integralDigits = DigitCount(integral);
            const bool minus = Value < 0 && units != 0;
            const auto separatorSize = static_cast<size_t>(DecimalSeparator.size());
            const size_t size = (minus ? 1 : 0) + static_cast<size_t>(integralDigits) + separatorSize + 4;
            char* p = Out.Room(size);
            if (minus)
                *p++ = '-';
            p += integralDigits;
            PutDigits(p, integral, integralDigits);
            for (size_t i = 0; i < separatorSize; ++i)
                *p++ = DecimalSeparator[static_cast<qsizetype>(i)];
            const auto decimals = static_cast<unsigned>(units % 10000);
            PutPair(p, decimals / 100);
            PutPair(p + 2, decimals % 100);
            Out.Commit(size);
            return;
        }
    }
    Out.Put(Format(QStringLiteral("%0.4f"), {Value}, FS).toUtf8());
}

// Whether a date format prints nothing but the day's fields (years, months, days, weekday names, separators
// and literal text), so that its text is the same for every moment of one day.
bool PrintsOnlyTheDay(const QString& Format)
{
    int dayRun = 0;
    for (const QChar c : Format) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        dayRun = (u == u'd' || u == u'D') ? dayRun + 1 : 0;
        if (dayRun > 4) // the short or long date format of the settings: anything may be in them
            return false;
        if (letter && u != u'y' && u != u'Y' && u != u'm' && u != u'M' && u != u'd' && u != u'D')
            return false;
    }
    return !Format.isEmpty();
}

const char* const TimeStampWord = QT_TRANSLATE_NOOP("TGenTrendWindow", "Time stamp");

// The header's word for the time stamp: the same in every language of the interface.
QString TimeStampText()
{
    return QString::fromLatin1(TimeStampWord);
}

// The translations of the interface languages the program carries, loaded once (and kept to the end: they are
// asked only for what earlier versions wrote).
const std::vector<std::unique_ptr<QTranslator>>& InterfaceLanguages()
{
    static const auto* languages = [] {
        auto* found = new std::vector<std::unique_ptr<QTranslator>>;
        const QDir folder(QStringLiteral(":/translations"));
        for (const QString& file : folder.entryList({QStringLiteral("tarox_*.qm")}, QDir::Files, QDir::Name)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(folder.filePath(file)))
                found->push_back(std::move(translator));
        }
        return found;
    }();
    return *languages;
}

// The time stamp's word as an earlier version wrote it under Language.
QString TimeStampTextIn(const QTranslator& Language)
{
    const QString text = Language.translate("TGenTrendWindow", TimeStampWord);
    return text.isEmpty() ? TimeStampText() : text;
}

QString SaveErrorText()
{
    return Tr(QT_TRANSLATE_NOOP(
               "TGenTrendWindow",
               "Error while saving the data! Make sure the drive is not write-protected and the available "
               "free disk space!"))
           + QStringLiteral("\r\n") + Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "The archiving process was stopped!"));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The open archive: a file descriptor locked against other writers, written through a buffer at a position
// of its own.
class TArchiveFileStream
{
public:
    enum TOpenResult { orOk, orOpenFailed, orCreateFailed };

    // Errno tells the system's reason of a failure.
    static std::unique_ptr<TArchiveFileStream> Open(const QString& Path, TOpenResult& Result, int& Errno)
    {
        Errno = 0;
        const QByteArray name = QFile::encodeName(Path);
        struct stat st
        {};
        const bool exists = ::stat(name.constData(), &st) == 0 || errno != ENOENT;
        int fd = -1;
        if (exists) {
            // Non-blocking, so that a named pipe given as the archive cannot hang the window.
            fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                Errno = fd >= 0 && S_ISDIR(st.st_mode) ? EISDIR : errno;
                if (fd >= 0)
                    ::close(fd);
                Result = orOpenFailed;
                return nullptr;
            }
        } else {
            fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                Errno = errno;
                if (fd >= 0)
                    ::close(fd);
                Result = orCreateFailed;
                return nullptr;
            }
            st.st_size = 0;
        }
        Result = orOk;
        auto stream = std::unique_ptr<TArchiveFileStream>(new TArchiveFileStream(fd, st.st_size));
        stream->FName = name;
        stream->FMade = !exists;
        return stream;
    }

    ~TArchiveFileStream()
    {
        FlushBuffer();
        ::close(FFd); // releases the lock
    }

    qint64 Size() const { return std::max(FSize, Position()); }
    qint64 Position() const { return FPos + static_cast<qint64>(FBuffer.size()); }

    bool Seek(qint64 Pos)
    {
        if (!FlushBuffer() || Pos < 0)
            return false;
        FPos = Pos;
        return true;
    }
    bool SeekEnd() { return Seek(Size()); }

    bool Write(const QByteArray& Data)
    {
        if (FFailed)
            return false;
        FBuffer.append(Data.constData(), static_cast<size_t>(Data.size()));
        return FBuffer.size() < WriteBufferLimit || FlushBuffer();
    }

    bool Write(const char* Data, qsizetype Size)
    {
        if (FFailed)
            return false;
        FBuffer.append(Data, static_cast<size_t>(Size));
        return FBuffer.size() < WriteBufferLimit || FlushBuffer();
    }

    // Writes out the buffer and, when asked, syncs the file to the disk.
    bool Flush(bool ToDisk)
    {
        if (!FlushBuffer())
            return false;
        if (ToDisk && ::fdatasync(FFd) != 0)
            return Fail();
        return true;
    }

    bool Truncate(qint64 NewSize)
    {
        if (!FlushBuffer())
            return false;
        if (::ftruncate(FFd, NewSize) != 0)
            return Fail();
        FSize = NewSize;
        FPos = std::min(FPos, NewSize);
        return true;
    }

    // Throws away what is buffered and cuts the file, also after a failed write (so a header that did not
    // fit can be taken back).
    bool DiscardTo(qint64 NewSize)
    {
        FBuffer.clear();
        if (::ftruncate(FFd, NewSize) != 0)
            return false;
        FSize = NewSize;
        FPos = std::min(FPos, NewSize);
        return true;
    }

    // Reads up to Max bytes from Pos without moving the write position; -1 on a read error.
    qint64 ReadAt(qint64 Pos, char* Data, qint64 Max)
    {
        if (!FlushBuffer())
            return -1;
        qint64 done = 0;
        while (done < Max) {
            const ssize_t n = ::pread(FFd, Data + done, static_cast<size_t>(Max - done), Pos + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            done += n;
        }
        return done;
    }

    // The system's reason of the write that failed; empty before one failed.
    QString Reason() const { return FErrno ? QString::fromLocal8Bit(std::strerror(FErrno)) : QString(); }

    // What the file holds now is whole (a record, a saved trend): a failure later takes back only what follows.
    void Keep()
    {
        if (!FlushBuffer())
            return;
        FMade = false;
        FKept = FSize;
    }
    // A write failed: what it left is taken back. A file this stream made and nothing whole was kept in is
    // removed (the name is left alone when another file took it meanwhile); one that was there is cut back to
    // what it held whole. Nothing is written after it.
    void TakeBack()
    {
        FBuffer.clear();
        FFailed = true;
        if (FMade) {
            struct stat own
            {};
            struct stat named
            {};
            if (::fstat(FFd, &own) == 0 && ::stat(FName.constData(), &named) == 0 && own.st_dev == named.st_dev
                && own.st_ino == named.st_ino)
                ::unlink(FName.constData());
            FMade = false;
            return;
        }
        // A write cut short leaves bytes that no figure here counts: the file's own size tells.
        struct stat now
        {};
        if (::fstat(FFd, &now) == 0 && now.st_size > FKept && ::ftruncate(FFd, FKept) == 0)
            FSize = FKept;
        FPos = std::min(FPos, FSize);
    }

private:
    TArchiveFileStream(int Fd, qint64 Size) : FFd(Fd), FSize(Size), FKept(Size) {}

    bool Fail()
    {
        // A write that took nothing without an error of its own says nothing; the disk gave out.
        FErrno = errno ? errno : EIO;
        FFailed = true;
        FBuffer.clear();
        return false;
    }

    bool FlushBuffer()
    {
        if (FFailed)
            return false;
        qint64 done = 0;
        const auto size = static_cast<qint64>(FBuffer.size());
        while (done < size) {
            errno = 0;
            const ssize_t n = ::pwrite(FFd, FBuffer.data() + done, static_cast<size_t>(size - done), FPos + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return Fail();
            done += n;
        }
        FPos += done;
        FSize = std::max(FSize, FPos);
        FBuffer.clear();
        return true;
    }

    int FFd;
    qint64 FSize;
    qint64 FPos = 0;
    std::string FBuffer;  // a record at a time: a plain append, without the checks of a shared array
    bool FFailed = false; // a write failed: everything after it fails too
    int FErrno = 0;
    QByteArray FName;     // the file's name as the system takes it
    bool FMade = false;   // made by this stream, and nothing whole kept in it yet
    qint64 FKept = 0;     // the size of what the file holds whole
};

// ---------------------------------------------------------------------------------------------------------
// What every record of one write needs, worked out once.
class TTrendArchive::TWriteContext
{
public:
    explicit TWriteContext(const TArchiveSettings* Settings)
    {
        // The archive's own separators, which its settings keep whatever the user's locale becomes (its
        // date and time formats may use "/" and ":" for them); the process-wide settings stay as they are.
        FS = UserFormatSettings();
        const TCSV_FileSettings* csv = Settings->CSV_FileSettings();
        FS.DecimalSeparator = csv->DecimalSeparator();
        FS.DateSeparator = csv->DateSeparator();
        FS.TimeSeparator = csv->TimeSeparator();
        DateFormat = csv->DateFormat();
        TimeFormat = csv->TimeFormat();
        ListSeparator = csv->ListItemSeparator();
        DateByDay = PrintsOnlyTheDay(DateFormat);
        CompileTimeFormat();
        ListSeparatorUtf8 = QString(ListSeparator).toUtf8();
        DecimalSeparatorUtf8 = QString(FS.DecimalSeparator).toUtf8();
        const TDataFieldsMapping* mapping = Settings->DataFieldsMap();
        for (int i = 0; i < mapping->Count(); ++i)
            if (mapping->GetItem(i)->Active())
                ActiveFields.push_back(i);
    }

    TFormatSettings FS;
    QString DateFormat;
    QString TimeFormat;
    QChar ListSeparator;
    QByteArray ListSeparatorUtf8;
    QByteArray DecimalSeparatorUtf8;
    std::vector<int> ActiveFields;
    mutable TRecordBytes Line; // one record's bytes, its room kept from record to record
    // The date text of the last record's day, while the date format prints only the day.
    bool DateByDay = false;
    mutable bool DateKnown = false;
    mutable Int64 DateDayNumber = 0;
    mutable QByteArray DateUtf8;

    // A time format of hours, minutes, seconds and milliseconds between literal characters, taken apart once.
    // Anything else (AM/PM markers, the settings' own formats, quoted text) leaves TimeParts empty and the
    // general formatting prints it.
    struct TTimePart
    {
        char Field = 0; // 'h', 'n', 's', 'z', or 0 for Literal
        int Digits = 0;
        QByteArray Literal;
    };
    std::vector<TTimePart> TimeParts;

    void CompileTimeFormat()
    {
        std::vector<TTimePart> parts;
        char lastToken = ' ';
        const int n = TimeFormat.size();
        for (int i = 0; i < n;) {
            const QChar starter = TimeFormat.at(i++);
            const char16_t u = starter.unicode();
            const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
            if (!letter) {
                if (u == u'\'' || u == u'"' || starter.isSurrogate())
                    return;
                QString text;
                if (u == u':')
                    text = FS.TimeSeparator.isNull() ? QString() : QString(FS.TimeSeparator);
                else if (u == u'/')
                    text = FS.DateSeparator.isNull() ? QString() : QString(FS.DateSeparator);
                else
                    text = QString(starter);
                parts.push_back({0, 0, text.toUtf8()});
                continue;
            }
            char token = static_cast<char>(u | 0x20);
            if (token == 'm' && lastToken == 'h')
                token = 'n';
            lastToken = token;
            if (token != 'h' && token != 'n' && token != 's' && token != 'z')
                return;
            int count = 1;
            while (i < n && TimeFormat.at(i) == starter) {
                ++i;
                ++count;
            }
            parts.push_back({token, std::min(count, token == 'z' ? 3 : 2), {}});
        }
        if (!parts.empty())
            TimeParts = std::move(parts);
    }

    // The time of X from its decoded fields.
    void AppendTime(TRecordBytes& Out, TDateTime X, Word Hour, Word Minute, Word Second, Word MSec) const
    {
        if (TimeParts.empty()) {
            Out.Put(FormatDateTime(TimeFormat, X, FS).toUtf8());
            return;
        }
        for (const TTimePart& part : TimeParts) {
            if (part.Field == 0) {
                Out.Put(part.Literal);
                continue;
            }
            const unsigned value = part.Field == 'h'   ? Hour
                                   : part.Field == 'n' ? Minute
                                   : part.Field == 's' ? Second
                                                       : MSec;
            if (value < 100 && part.Digits <= 2) { // hours, minutes and seconds
                char* p = Out.Room(2);
                if (value >= 10 || part.Digits == 2) {
                    PutPair(p, value);
                    Out.Commit(2);
                } else {
                    *p = static_cast<char>('0' + value);
                    Out.Commit(1);
                }
                continue;
            }
            const int count = std::max(DigitCount(value), part.Digits);
            PutDigits(Out.Room(static_cast<size_t>(count)) + count, value, count);
            Out.Commit(static_cast<size_t>(count));
        }
    }

    // The date of X, whose calendar day is DayNumber.
    void AppendDate(TRecordBytes& Out, TDateTime X, Int64 DayNumber) const
    {
        if (!DateByDay) {
            Out.Put(FormatDateTime(DateFormat, X, FS).toUtf8());
            return;
        }
        if (!DateKnown || DayNumber != DateDayNumber) {
            Word year = 0, month = 0, day = 0;
            DecodeDate(static_cast<TDateTime>(DayNumber), year, month, day);
            DateUtf8 = FormatDateTime(DateFormat, X, FS).toUtf8();
            DateKnown = year != 0; // a day outside the range of dates (no valid date) is never taken as known
            DateDayNumber = DayNumber;
        }
        Out.Put(DateUtf8);
    }
};

// ---------------------------------------------------------------------------------------------------------

int FindPointIndexByX(const TTrendSeriesSource& Source, int Series, double X, int Hint)
{
    const int count = Source.PointCount(Series);
    if (Hint >= 0 && Hint < count && Source.PointX(Series, Hint) == X)
        return Hint;
    int low = 0;
    int high = count; // first index whose X is not below X lies in [low, high]
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (Source.PointX(Series, mid) < X)
            low = mid + 1;
        else
            high = mid;
    }
    return low < count && Source.PointX(Series, low) == X ? low : -1;
}

QString TTrendArchive::NoSpaceLine() const
{
    return FileNotWrittenLine(FAktFilePath, QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

QString TTrendArchive::FileFailureLine(Integer aCode) const
{
    switch (aCode) {
    case arcUnsuitableFormat:
        return FileProblemLine(FAktFilePath, TFileProblem::NotThisKind,
                               Tr(QT_TRANSLATE_NOOP("TGenTrendWindow",
                                                    "a trend archive of the fields and formats chosen")));
    case arcUnreadable: return FileProblemLine(FAktFilePath, TFileProblem::Unreadable);
    default: return FileNotWrittenLine(FAktFilePath, FLastSystemReason);
    }
}

QString ArchiveErrorText(Integer Code)
{
    switch (Code) {
    case arcOpenError:
        return Tr(QT_TRANSLATE_NOOP("TGenTrendWindow",
                                    "Error! Could not open the file! Check the file or choose another file!"));
    case arcCreateError:
        return Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Error! Failed to create file!")) + QStringLiteral("\r\n")
               + Tr(QT_TRANSLATE_NOOP("TGenTrendWindow",
                                      "Check the drive, the available space and your authority! And try again!"));
    case arcWriteError:
        return Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Error! Unable to write to disk, check the disk drive!"));
    case arcUnsuitableFormat:
        return Tr(QT_TRANSLATE_NOOP(
            "TGenTrendWindow",
            "Selected archive file has unsuitable format! Please select another file for archiving!"));
    case arcUnreadable:
        return Tr(QT_TRANSLATE_NOOP("TGenTrendWindow",
                                    "Error! The selected file can not be read! Please select another file."));
    default: return {};
    }
}

QString FormatByteSize(Int64 Size, const TFormatSettings& FS)
{
    // The word is the user's language's; the binary prefixes' symbols are the same in every language.
    const QString units[] = {QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Bytes")),
                             QStringLiteral(" KiB"), QStringLiteral(" MiB"), QStringLiteral(" GiB"),
                             QStringLiteral(" TiB"), QStringLiteral(" PiB")};
    double value = static_cast<double>(Size);
    int unit = 0;
    while (unit < 5 && std::trunc(value / 1024.0) != 0) {
        value /= 1024.0;
        ++unit;
    }
    const double fraction = std::abs(value - std::trunc(value));
    const QString number = Format(fraction > 0.1 ? QStringLiteral("%.2n") : QStringLiteral("%.0n"), {value}, FS);
    return number + units[unit];
}

QString FormatByteSize(Int64 Size)
{
    return FormatByteSize(Size, UserFormatSettings());
}

Int64 SystemFreeSpace(const QString& Folder)
{
    if (Folder.isEmpty() || !DirectoryExists(Folder))
        return -1;
    const QStorageInfo storage(Folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    // A file system without blocks of its own (/proc, /sys) holds no file's data: its "free space" of 0 says
    // nothing of why a file cannot be made there, which the file's own opening tells.
    if (storage.bytesTotal() <= 0)
        return -1;
    return storage.bytesAvailable();
}

Int64 ArchiveRecordEstimate(int FieldCount)
{
    return 10 * static_cast<Int64>(std::max(FieldCount, 0)) + 20;
}

bool EnoughSpaceForRecord(Int64 FreeSpace, Int64 HeaderLength, int FieldCount)
{
    return FreeSpace >= 0 && FreeSpace >= HeaderLength + ArchiveRecordEstimate(FieldCount);
}

bool EnoughSpaceForTrendSave(Int64 FreeSpace, Int64 HeaderLength, int FieldCount, int MeasuredRecordNum,
                             int SavedRecordNum)
{
    const Int64 records = static_cast<Int64>(MeasuredRecordNum) - SavedRecordNum;
    return FreeSpace >= 0 && FreeSpace >= ArchiveRecordEstimate(FieldCount) * records + HeaderLength;
}

bool FreeSpaceIsRunningOut(Int64 FreeSpace, Int64 HeaderLength, int FieldCount)
{
    return FreeSpace >= 0 && FreeSpace < HeaderLength + 10 * ArchiveRecordEstimate(FieldCount);
}

// ---------------------------------------------------------------------------------------------------------
// TTrendArchive

TTrendArchive::TTrendArchive(TComponent* AOwner) : TComponent(AOwner) {}

TTrendArchive::~TTrendArchive() = default;

void TTrendArchive::BeforeDestruction()
{
    FAlive.reset();
    // Nothing is told any more: the window is going.
    OnStateChanged = nullptr;
    OnArchiveInfoChanged = nullptr;
    OnMessage = nullptr;
    DropFile();
    FRecordingOn = false;
    FActualTrendSavingProgress = false;
    TComponent::BeforeDestruction();
}

int TTrendArchive::FieldCount() const
{
    return FSettings ? FSettings->DataFieldsMap()->Count() : 0;
}

QString TTrendArchive::ArchiveFolder() const
{
    QString folder = ExtractFilePath(FAktFilePath);
    if (FAktFilePath.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    else if (folder.isEmpty())
        folder = QStringLiteral(".");
    return folder;
}

Int64 TTrendArchive::QueryFreeSpace()
{
    const QString folder = ArchiveFolder();
    FAktualFreeSpaceSize = FreeSpaceQuery ? FreeSpaceQuery(folder) : SystemFreeSpace(folder);
    if (FAktualFreeSpaceSize < 0)
        FAktualFreeSpaceSize = -1;
    return FAktualFreeSpaceSize;
}

void TTrendArchive::Message(const QString& Msg, TArchiveMessageKind Kind)
{
    const auto handler = OnMessage;
    if (handler)
        handler(Msg, Kind);
}

void TTrendArchive::SetRecording(bool On)
{
    if (FRecordingOn == On)
        return;
    FRecordingOn = On;
    const TNotifyEvent handler = OnStateChanged;
    if (handler)
        handler(this);
}

void TTrendArchive::SetSaving(bool On)
{
    if (FActualTrendSavingProgress == On)
        return;
    FActualTrendSavingProgress = On;
    const TNotifyEvent handler = OnStateChanged;
    if (handler)
        handler(this);
}

void TTrendArchive::ResetSavedCounters()
{
    FSavedRecordNum = -1;
    FLastSavedRecordINum = -1;
    FLastSavedTrendRecordINum = -1;
}

void TTrendArchive::DropFile()
{
    FSaveFileStream.reset();
    FAktHeaderStr.clear();
    FAktHeaderByteSize = 0;
}

void TTrendArchive::ArchiveInfoChanged()
{
    const TNotifyEvent handler = OnArchiveInfoChanged;
    if (handler)
        handler(this);
}

// --- Archive file ----------------------------------------------------------------------------------------

QString TTrendArchive::HeaderLine(const THeaderWords& Words) const
{
    QString header;
    if (FSettings) {
        const TCSV_FileSettings* csv = FSettings->CSV_FileSettings();
        const QChar separator = csv->ListItemSeparator();
        header = Words.TimeStamp
                 + Format(QStringLiteral(" [%s %s]"), {csv->DateFormat(), csv->TimeFormat()}, UserFormatSettings());
        const TDataFieldsMapping* mapping = FSettings->DataFieldsMap();
        for (int i = 0; i < mapping->Count(); ++i) {
            const TMappingDataFieldsItem* field = mapping->GetItem(i);
            if (!field->Active())
                continue;
            header += separator + Words.Field(field->FieldValue());
            if (FSettings->AttachUnitToDataFieldHeader() && !field->MeasureUnit().isEmpty())
                header += QStringLiteral(" [") + field->MeasureUnit() + QLatin1Char(']');
            if (i == 0 && !Words.PVQuantity.isEmpty())
                header += QStringLiteral(" - (") + Words.PVQuantity + QLatin1Char(')');
        }
    }
    header += QStringLiteral("\r\n");
    return header;
}

QString TTrendArchive::BuildArchiveHeader()
{
    const QString header = HeaderLine({TimeStampText(), [](const QString& Value) { return Value; },
                                       FSeriesSource ? FSeriesSource->PVQuantityName() : QString()});
    FAktHeaderLength = static_cast<int>(header.size());
    return header;
}

bool TTrendArchive::IsEarlierLanguageHeader(const QString& Line) const
{
    if (!FSettings)
        return false;
    for (const std::unique_ptr<QTranslator>& language : InterfaceLanguages()) {
        const QTranslator& in = *language;
        THeaderWords words{TimeStampTextIn(in), [](const QString& Value) { return Value; },
                           FSeriesSource ? FSeriesSource->PVQuantityNameIn(in) : QString()};
        // The field names were written as they stand at first, later as the legend translates them.
        if (HeaderLine(words) == Line)
            return true;
        words.Field = [this, &in](const QString& Value) {
            return FSeriesSource ? FSeriesSource->FieldHeaderTextIn(Value, in) : Value;
        };
        if (HeaderLine(words) == Line)
            return true;
    }
    return false;
}

Integer TTrendArchive::WriteArchiveHeader()
{
    if (!FSaveFileStream)
        return arcUnreadable;
    const QByteArray bytes = BuildArchiveHeader().toUtf8();
    if (!FSaveFileStream->Write(bytes) || !FSaveFileStream->Flush(false))
        return arcWriteError;
    return arcOk;
}

bool TTrendArchive::ReadArchiveFirstLine(QString& Line)
{
    return ReadFirstLine(Line) == arcOk;
}

Integer TTrendArchive::ReadFirstLine(QString& Line)
{
    if (!FSaveFileStream)
        return arcUnreadable;
    QByteArray bytes(static_cast<qsizetype>(std::min(FirstLineLimit, FSaveFileStream->Size())), Qt::Uninitialized);
    const qint64 read = FSaveFileStream->ReadAt(0, bytes.data(), bytes.size());
    if (read <= 0)
        return arcUnreadable;
    bytes.truncate(read);
    const qsizetype lf = bytes.indexOf('\n');
    // Longer than any header we build: a foreign file rather than an unreadable one.
    if (lf < 0 && read < FSaveFileStream->Size())
        return arcUnsuitableFormat;
    QByteArray first = lf < 0 ? bytes : bytes.left(lf);
    if (first.endsWith('\r'))
        first.chop(1);
    // A text file: no NUL bytes and valid UTF-8 (a byte order mark, as editors add it, is skipped).
    if (first.contains('\0'))
        return arcUnreadable;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(first);
    if (decoder.hasError())
        return arcUnreadable;
    Line = text + QStringLiteral("\r\n");
    return arcOk;
}

Integer TTrendArchive::OpenArchiveFile()
{
    if (!FSettings || FAktFilePath.isEmpty())
        return arcOpenError;
    const bool headers = FSettings->IncludeDateFieldHeader();

    if (FSaveFileStream) {
        const QString header = headers ? BuildArchiveHeader() : QString();
        const bool mustChange = headers ? header != FAktHeaderStr : !FAktHeaderStr.isEmpty();
        if (!mustChange)
            return arcOk;
        // Only a file that holds nothing but its header may take another one.
        if (FSaveFileStream->Size() != FAktHeaderByteSize) {
            CloseArchiveFile();
            return arcUnsuitableFormat;
        }
        const QByteArray bytes = header.toUtf8();
        // Cut first, so that a shorter header leaves nothing of the old one behind.
        if (!FSaveFileStream->Truncate(0) || !FSaveFileStream->Seek(0)
            || (headers && (!FSaveFileStream->Write(bytes) || !FSaveFileStream->Flush(false)))) {
            FLastSystemReason = FSaveFileStream->Reason();
            FSaveFileStream->TakeBack();
            FSaveFileStream->DiscardTo(0);
            CloseArchiveFile();
            return arcWriteError;
        }
        FAktHeaderStr = header;
        FAktHeaderByteSize = headers ? bytes.size() : 0;
        ResetSavedCounters();
        FSaveFileStreamOpenStartPoz = FSaveFileStream->Position();
        FAktualFileSize = FSaveFileStream->Size();
        return arcOk;
    }

    DropFile();
    TArchiveFileStream::TOpenResult openResult = TArchiveFileStream::orOk;
    int openErrno = 0;
    FSaveFileStream = TArchiveFileStream::Open(FAktFilePath, openResult, openErrno);
    FLastSystemReason = openErrno ? QString::fromLocal8Bit(std::strerror(openErrno)) : QString();
    if (!FSaveFileStream)
        return openResult == TArchiveFileStream::orCreateFailed ? arcCreateError : arcOpenError;

    if (FSaveFileStream->Size() == 0) {
        if (headers) {
            const QString header = BuildArchiveHeader();
            const QByteArray bytes = header.toUtf8();
            if (!FSaveFileStream->Write(bytes) || !FSaveFileStream->Flush(false)) {
                FLastSystemReason = FSaveFileStream->Reason();
                // The archive made for this write is removed again: an empty file is no archive of the user's.
                FSaveFileStream->TakeBack();
                DropFile();
                return arcWriteError;
            }
            FAktHeaderStr = header;
            FAktHeaderByteSize = bytes.size();
        }
    } else {
        QString firstLine;
        const Integer lineResult = ReadFirstLine(firstLine);
        if (lineResult != arcOk) {
            DropFile();
            return lineResult;
        }
        const QChar separator = FSettings->CSV_FileSettings()->ListItemSeparator();
        if (headers) {
            const QString header = BuildArchiveHeader();
            // A header an earlier version wrote in the language the user read then stands for this one: the
            // records after it are the same.
            if (header != firstLine && !IsEarlierLanguageHeader(firstLine)) {
                DropFile();
                return arcUnsuitableFormat;
            }
            FAktHeaderStr = header;
        } else {
            // A header, also one in the language an earlier version wrote it in.
            const qsizetype cut = firstLine.indexOf(separator);
            const QString first = firstLine.left(cut);
            bool header = first.contains(TimeStampText());
            for (const std::unique_ptr<QTranslator>& language : InterfaceLanguages())
                header = header || first.contains(TimeStampTextIn(*language));
            if (cut >= 0 && header) {
                DropFile();
                return arcUnsuitableFormat;
            }
        }
        // A file whose last line has no end (cut off while it was written) gets one, so that the first new
        // record starts a line of its own instead of running into the old one.
        char last = '\n';
        if (FSaveFileStream->ReadAt(FSaveFileStream->Size() - 1, &last, 1) != 1) {
            DropFile();
            return arcUnreadable;
        }
        if (!FSaveFileStream->SeekEnd()
            || (last != '\n' && (!FSaveFileStream->Write(CrLf) || !FSaveFileStream->Flush(false)))) {
            FLastSystemReason = FSaveFileStream->Reason();
            FSaveFileStream->TakeBack();
            DropFile();
            return arcWriteError;
        }
        if (headers) {
            // The header's bytes as they stand in the file, its line end included.
            QByteArray head(static_cast<qsizetype>(std::min(FirstLineLimit, FSaveFileStream->Size())), '\0');
            const qint64 n = FSaveFileStream->ReadAt(0, head.data(), head.size());
            const qsizetype lf = n > 0 ? QByteArray::fromRawData(head.constData(), n).indexOf('\n') : -1;
            FAktHeaderByteSize = lf >= 0 ? lf + 1 : n;
        }
    }
    ResetSavedCounters();
    FSaveFileStreamOpenStartPoz = FSaveFileStream->Position();
    FAktualFileSize = FSaveFileStream->Size();
    // The file takes what is written: its folder is the one the next choice of an archive starts in.
    TellFileWritten(FAktFilePath);
    return arcOk;
}

Integer TTrendArchive::WriteRecord(const TWriteContext& Context, int Index)
{
    if (!FSaveFileStream)
        return arcUnreadable;
    if (!FSeriesSource || FSeriesSource->SeriesCount() < 1 || Index < 0 || Index >= FSeriesSource->PointCount(0))
        return arcWriteError;
    const double x = FSeriesSource->PointX(0, Index);
    TRecordBytes& line = Context.Line;
    line.Clear(); // keeps its room
    Int64 dayNumber = 0, msOfDay = 0;
    SplitDateTime(x, dayNumber, msOfDay);
    Context.AppendDate(line, x, dayNumber);
    line.Put(' ');
    const auto msec = static_cast<Word>(msOfDay % 1000);
    const auto second = static_cast<Word>(msOfDay / 1000 % 60);
    const auto minute = static_cast<Word>(msOfDay / 60000 % 60);
    const auto hour = static_cast<Word>(msOfDay / 3600000);
    Context.AppendTime(line, x, hour, minute, second, msec);
    const int seriesCount = FSeriesSource->SeriesCount();
    const bool noSample = FSeriesSource->IsBreak(Index);
    for (const int field : Context.ActiveFields) {
        line.Put(Context.ListSeparatorUtf8);
        // Series filled together hold the record's point at its own index: looked for only when they do not.
        int point = -1;
        if (field < seriesCount)
            point = Index < FSeriesSource->PointCount(field) && FSeriesSource->PointX(field, Index) == x
                        ? Index
                        : FindPointIndexByX(*FSeriesSource, field, x, Index);
        if (noSample || point < 0)
            line.Put("null", 4);
        else
            AppendFixed4(line, FSeriesSource->PointY(field, point), Context.FS, Context.DecimalSeparatorUtf8);
    }
    line.Put("\r\n", 2);
    if (!FSaveFileStream->Write(line.Data(), line.Size()))
        return arcRecordWriteError;
    return arcOk;
}

Integer TTrendArchive::WriteArchiveRecord(int Index)
{
    if (!FSaveFileStream)
        return arcUnreadable;
    if (!FSettings)
        return arcWriteError;
    const TWriteContext context(FSettings);
    const Integer result = WriteRecord(context, Index);
    if (result == arcOk && !FSaveFileStream->Flush(false))
        return arcRecordWriteError;
    return result;
}

void TTrendArchive::CloseArchiveFile()
{
    DropFile();
    ResetSavedCounters();
    FAktualFileSize = FileExists(FAktFilePath) ? QFileInfo(FAktFilePath).size() : -1;
    // Stopped before the refresh: its warning box turns the message loop, and a point set arriving then
    // must not open the archive again.
    SetRecording(false);
    SetSaving(false);
    RefreshArchiveInfo();
}

// --- Recording and saving --------------------------------------------------------------------------------

bool TTrendArchive::StartRecording()
{
    if (FRecordingOn || FActualTrendSavingProgress || FAktFilePath.isEmpty() || !FSettings)
        return false;
    if (FSettings->FileSaveMode() != sfMode_CSV)
        return false;
    const Int64 freeSpace = QueryFreeSpace();
    BuildArchiveHeader();
    // A free space that cannot be known (the folder is not there, or is a file) is no lack of space: the file's
    // own opening below tells what stands in the way, with the system's reason.
    if (freeSpace >= 0 && !EnoughSpaceForRecord(freeSpace, FAktHeaderLength, FieldCount())) {
        CloseArchiveFile();
        Message(
            Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Error! There is not enough free disk space to save the record!"))
                + QStringLiteral("\r\n")
                + Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Starting the recording mode is not possible!"))
                + QStringLiteral("\r\n") + NoSpaceLine(),
            amkError);
        return false;
    }
    if (OnRefreshSeriesUnits)
        OnRefreshSeriesUnits();
    const Integer code = OpenArchiveFile();
    if (code != arcOk) {
        SetRecording(false);
        Message(Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Starting the recording mode is not possible!"))
                    + QStringLiteral("\r\n") + ArchiveErrorText(code) + QStringLiteral("\r\n") + FileFailureLine(code),
                amkError);
        return false;
    }
    SetRecording(true);
    return true;
}

void TTrendArchive::StopRecording()
{
    if (FRecordingOn && !FActualTrendSavingProgress)
        SetRecording(false);
}

void TTrendArchive::NewPointSetAdded()
{
    FMeasuredRecordNum = FMeasuredRecordNum < 1 ? 1 : FMeasuredRecordNum + 1;
    // Only the trend size changed so far; the disk is asked again when something is written.
    FArchiveInfo.TrendSize = CountText(FMeasuredRecordNum);
    ArchiveInfoChanged();
    if (FRecordingOn && !FActualTrendSavingProgress)
        WriteRecordingSets();
}

void TTrendArchive::WriteRecordingSets()
{
    if (FRecordingWriteBusy) {
        // Called again from the message-loop turn of a write that is still running: that write takes the
        // newest set when it is done.
        FRecordingSetPending = true;
        return;
    }
    const std::weak_ptr<int> alive = FAlive;
    FRecordingWriteBusy = true;
    // Cleared on every way out, an exception included, unless the archive itself is gone.
    struct TBusyGuard
    {
        TTrendArchive* Archive;
        std::weak_ptr<int> Alive;
        ~TBusyGuard()
        {
            if (!Alive.expired()) {
                Archive->FRecordingWriteBusy = false;
                Archive->FRecordingSetPending = false;
            }
        }
    } guard{this, alive};
    do {
        FRecordingSetPending = false;
        if (!FSettings)
            break;
        BuildArchiveHeader();
        if (const Int64 freeSpace = QueryFreeSpace();
            freeSpace >= 0 && !EnoughSpaceForRecord(freeSpace, FAktHeaderLength, FieldCount())) {
            CloseArchiveFile();
            Message(Tr(QT_TRANSLATE_NOOP("TGenTrendWindow",
                                         "Error! There is not enough free disk space to continue the recording!"))
                        + QStringLiteral("\r\n")
                        + Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "The archiving process is stopped!"))
                        + QStringLiteral("\r\n")
                        + Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Please free up some space on the disk!"))
                        + QStringLiteral("\r\n") + NoSpaceLine(),
                    amkError);
            break;
        }
        const Integer code = OpenArchiveFile();
        if (code != arcOk) {
            SetRecording(false);
            Message(ArchiveErrorText(code) + QStringLiteral("\r\n") + FileFailureLine(code), amkError);
            break;
        }
        const int newest = FMeasuredRecordNum - 1;
        if (newest > FLastSavedRecordINum) {
            const TWriteContext context(FSettings);
            if (WriteRecord(context, newest) != arcOk || !FSaveFileStream->Flush(true)) {
                FLastSystemReason = FSaveFileStream->Reason();
                // No part of a record stays, nor a file this recording made without one.
                FSaveFileStream->TakeBack();
                CloseArchiveFile();
                Message(SaveErrorText() + QStringLiteral("\r\n") + FileFailureLine(arcWriteError), amkError);
                break;
            }
            FSaveFileStream->Keep();
            FSavedRecordNum = FSavedRecordNum < 1 ? 1 : FSavedRecordNum + 1;
            FAktualFileSize = FSaveFileStream->Size();
            FLastSavedRecordINum = newest;
            RefreshArchiveInfo();
        }
        if (OnProcessMessages) {
            // A copy: the turn may free this archive and with it the handler.
            const auto processMessages = OnProcessMessages;
            processMessages();
            if (alive.expired())
                return;
        }
    } while (FRecordingSetPending && FRecordingOn && !FActualTrendSavingProgress);
}

bool TTrendArchive::SaveTrend()
{
    if (FAktFilePath.isEmpty() || !FSettings || FRecordingOn || FActualTrendSavingProgress || FRecordingWriteBusy
        || FMeasuredRecordNum < 1)
        return false;
    const std::weak_ptr<int> alive = FAlive;
    SetSaving(true);
    try {
        RunSaveTrend();
    } catch (...) {
        if (!alive.expired())
            SetSaving(false);
        throw;
    }
    if (!alive.expired())
        SetSaving(false);
    return true;
}

void TTrendArchive::RunSaveTrend()
{
    if (FSettings->FileSaveMode() != sfMode_CSV)
        return;
    BuildArchiveHeader();
    const Int64 freeSpace = QueryFreeSpace();
    // A free space that cannot be known is no lack of space: the file's own opening tells what stands in the way.
    if (freeSpace >= 0
        && !EnoughSpaceForTrendSave(freeSpace, FAktHeaderLength, FieldCount(), FMeasuredRecordNum, FSavedRecordNum)) {
        Message(Tr(QT_TRANSLATE_NOOP("TGenTrendWindow",
                                     "There is not enough free space on your hard drive to save the Trend!"))
                    + QStringLiteral("\r\n") + NoSpaceLine(),
                amkError);
        return;
    }
    const Integer code = OpenArchiveFile();
    if (code != arcOk) {
        Message(ArchiveErrorText(code) + QStringLiteral("\r\n") + FileFailureLine(code), amkError);
        return;
    }
    const int last = FMeasuredRecordNum - 1;
    if (last <= FLastSavedTrendRecordINum)
        return;

    bool rewound = false;
    if (FLastSavedTrendRecordINum < FLastSavedRecordINum) {
        // Recording wrote sets since the last save: the whole trend is written again over them.
        if (!FSaveFileStream->Seek(FSaveFileStreamOpenStartPoz)) {
            FSaveFileStream->TakeBack();
            CloseArchiveFile();
            Message(Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Positioning error in the file!")) + QStringLiteral("\r\n")
                        + Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "The archiving process was stopped!")),
                    amkError);
            return;
        }
        FSavedRecordNum = 0;
        FLastSavedTrendRecordINum = -1;
        rewound = true;
    }

    const std::weak_ptr<int> alive = FAlive;
    if (OnSaveProgressStart)
        OnSaveProgressStart(last);
    // The progress ends on every way out (the window enables itself again), an exception included.
    struct TProgressGuard
    {
        TTrendArchive* Archive;
        std::weak_ptr<int> Alive;
        bool Ended = false;
        void End()
        {
            if (!Ended && !Alive.expired() && Archive->OnSaveProgressEnd) {
                Ended = true;
                const auto handler = Archive->OnSaveProgressEnd;
                handler();
            }
            Ended = true;
        }
        ~TProgressGuard() { End(); }
    } progress{this, alive};
    const TWriteContext context(FSettings);
    bool ok = true;
    int written = 0;
    bool figuresBehind = false;
    for (int i = FLastSavedTrendRecordINum + 1; i <= last; ++i) {
        if (WriteRecord(context, i) != arcOk) {
            ok = false;
            break;
        }
        ++written;
        FSavedRecordNum = FSavedRecordNum < 1 ? 1 : FSavedRecordNum + 1;
        FAktualFileSize = FSaveFileStream->Size();
        FLastSavedRecordINum = i;
        FLastSavedTrendRecordINum = i;
        // The figures' texts cost more than the record itself: they are told for the first record, then for
        // every SavedFiguresEvery-th and the last, and whenever the save stops early.
        figuresBehind = written % SavedFiguresEvery != 1 && i != last;
        if (!figuresBehind)
            UpdateSavedFigures();
        if (OnProcessMessages) {
            // A copy: the turn may free this archive and with it the handler.
            const auto processMessages = OnProcessMessages;
            processMessages();
            if (alive.expired())
                return;
            if (!FSaveFileStream) { // closed while the loop turned
                if (figuresBehind)
                    UpdateSavedFigures();
                return;
            }
        }
        if (OnSaveProgress)
            OnSaveProgress(i);
    }
    if (ok) {
        // After writing the trend again over a recording, nothing of the recording may stay behind it.
        ok = FSaveFileStream->Flush(true) && (!rewound || FSaveFileStream->Truncate(FSaveFileStream->Position()));
        FAktualFileSize = FSaveFileStream ? FSaveFileStream->Size() : FAktualFileSize;
    }
    if (figuresBehind)
        UpdateSavedFigures();
    progress.End();
    if (!ok) {
        FLastSystemReason = FSaveFileStream ? FSaveFileStream->Reason() : QString();
        // A failed save leaves nothing half-made: an archive it made is removed, one that was there holds what
        // it held.
        if (FSaveFileStream)
            FSaveFileStream->TakeBack();
        CloseArchiveFile();
        Message(SaveErrorText() + QStringLiteral("\r\n") + FileFailureLine(arcWriteError), amkError);
        return;
    }
    if (FSaveFileStream)
        FSaveFileStream->Keep();
    RefreshArchiveInfo();
    if (written > 0)
        Message(Tr(QT_TRANSLATE_NOOP("TGenTrendWindow", "Trend saved successfully.")) + QStringLiteral("\r\n")
                    + FileSavedLine(FAktFilePath),
                amkInformation);
}

bool TTrendArchive::ClearTrend()
{
    if (FRecordingOn || FActualTrendSavingProgress)
        return false;
    FMeasuredRecordNum = -1;
    ResetSavedCounters();
    if (FSaveFileStream)
        FSaveFileStreamOpenStartPoz = FSaveFileStream->Position();
    RefreshArchiveInfo();
    return true;
}

void TTrendArchive::SetArchivePath(const QString& Value)
{
    if (Value != FAktFilePath && !FAktFilePath.isEmpty())
        CloseArchiveFile();
    FAktFilePath = Value;
    FAktualFileSize = FileExists(Value) ? QFileInfo(Value).size() : -1;
    RefreshArchiveInfo();
}

// --- Archive information ---------------------------------------------------------------------------------

QString TTrendArchive::CountText(int Value)
{
    return Value > 0 ? Format(QStringLiteral("%0.2d"), {Value}, UserFormatSettings()) : QStringLiteral("-");
}

QString TTrendArchive::FileSizeText(Int64 Value)
{
    return Value > 0 ? FormatByteSize(Value, UserFormatSettings()) : QStringLiteral("-");
}

void TTrendArchive::UpdateSavedFigures()
{
    // Without asking the disk for its free space: a Save Trend passes here for every record.
    FArchiveInfo.SavedRecords = CountText(FSavedRecordNum);
    FArchiveInfo.FileSize = FileSizeText(FAktualFileSize);
    ArchiveInfoChanged();
}

const TArchiveInfo& TTrendArchive::RefreshArchiveInfo()
{
    TArchiveInfo& info = FArchiveInfo;
    info = TArchiveInfo();
    info.TrendSize = CountText(FMeasuredRecordNum);
    info.SavedRecords = CountText(FSavedRecordNum);
    info.FileSize = FileSizeText(FAktualFileSize);
    const Int64 freeSpace = QueryFreeSpace();
    info.DiskFree = freeSpace >= 0 ? FormatByteSize(freeSpace, UserFormatSettings()) : QStringLiteral("-");
    const QString warning = Tr(QT_TRANSLATE_NOOP(
        "TGenTrendWindow", "The available free disk space is running out, please free up some space on the disk!"));
    if (FreeSpaceIsRunningOut(freeSpace, FAktHeaderLength, FieldCount())) {
        info.DiskFreeLow = true;
        info.DiskFreeHint = warning;
        if (!FFreeSpaceWarningShown) {
            FFreeSpaceWarningShown = true;
            Message(warning, amkWarning);
        }
    } else if (FFreeSpaceWarningShown) {
        info.DiskFreeHint = warning; // once shown, the hint stays
    }
    ArchiveInfoChanged();
    return info;
}
