/*
 * Keeps the communication log in memory and in an optional text file, and turns frame bytes into
 * readable hexadecimal text. A writer's row passes through the sink with a time stamp into
 * TComLog::Add, which settles its class, puts it into the bounded communication list and, by
 * class, the error list, and then writes it to the append file. The two lists are independent
 * copies, changed through Append and RemoveAll so that the paired callbacks keep a view in step.
 * The file functions share one row format, so a saved log can later be reopened for appending.
 */
#include "transport/ComLog.h"

#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <algorithm>

const char ComLogFileHeader[] = "System Time\tClass\tMessage";

namespace {

const QLatin1String CrLf("\r\n");

void AppendHexByte(QString& Text, Byte Value)
{
    static const char digits[] = "0123456789abcdef";
    Text += QLatin1Char(digits[Value >> 4]);
    Text += QLatin1Char(digits[Value & 0x0F]);
}

// The bytes, each followed by a blank, with the positions First..Last (inclusive) inside one pair of
// brackets; the closing bracket stands before the blank of the last byte.
QString BracketedDump(const Byte* Buffer, int Count, int First, int Last)
{
    // Three characters for each byte and two for the brackets, so the text does not grow while it
    // is filled.
    QString text;
    text.reserve(Count * 3 + 2);
    for (int i = 0; i < Count; ++i) {
        if (i == First)
            text += QLatin1Char('[');
        AppendHexByte(text, Buffer[i]);
        if (i == Last)
            text += QLatin1Char(']');
        text += QLatin1Char(' ');
    }
    return text;
}

} // namespace

TLogClassType LogClassFromClassName(const QString& ClassName)
{
    // The comparison is for the whole word after upper-casing, so the order of the table does not
    // matter: "ferr" gives LogClass_FERR and is not caught by "ERR".
    static const struct
    {
        const char* Word;
        TLogClassType Class;
    } words[] = {
        {"STX", LogClass_STX},     {"FERR", LogClass_FERR},       {"ERR", LogClass_ERR},         {"ACK", LogClass_ACK},
        {"RETRY", LogClass_Retry}, {"FAILURE", LogClass_Failure}, {"WARNING", LogClass_Warning},
    };
    const QString upper = ClassName.toUpper();
    for (const auto& w : words)
        if (upper == QLatin1String(w.Word))
            return w.Class;
    return LogClass_None;
}

QString Dump_Log(const Byte* Buffer, int Count)
{
    // The bytes 01 02 0a give "01 02 [0a] ", with the trailing blank. With Count 0 the loop does
    // not run and the text is empty.
    return BracketedDump(Buffer, Count, Count - 1, Count - 1);
}

QString RxDump_Log(const Byte* Buffer, int Count)
{
    if (Count <= 0)
        return QString();
    QStringList bytes;
    for (int i = 0; i < Count; ++i) {
        QString b;
        AppendHexByte(b, Buffer[i]);
        bytes << b;
    }
    // With one or two bytes the first pair and the last byte would overlap, so one bracket pair
    // encloses them all: "[01]" or "[01 02]". Three bytes give "[01 02] [03]".
    if (Count <= 2)
        return QLatin1Char('[') + bytes.join(QLatin1Char(' ')) + QLatin1Char(']');
    bytes[0].prepend(QLatin1Char('['));
    bytes[1].append(QLatin1Char(']'));
    bytes[Count - 1] = QLatin1Char('[') + bytes[Count - 1] + QLatin1Char(']');
    return bytes.join(QLatin1Char(' '));
}

QString TXDumpLog(const Byte* Buffer, int Count)
{
    return QStringLiteral("OutFrame: ") + Dump_Log(Buffer, Count);
}

QString RXDumpLog(const Byte* Buffer, int Count)
{
    int delimiter = -1;
    // A third 0xFF is still preamble: in FF FF FF 82 index 2 is passed over and d becomes 3. The
    // upper bound asks for at least one byte after the delimiter.
    for (int d = 2; d <= Count - 2; ++d)
        if (Buffer[d - 2] == 0xFF && Buffer[d - 1] == 0xFF && Buffer[d] != 0xFF) {
            delimiter = d;
            break;
        }
    // Marked positions; only those below Count are ever read or marked.
    int countPos = -1, lastDataPos = -1, checksumPos = -1;
    // For FF FF 82, five address bytes, a command, the count 02, two data bytes and a checksum, d
    // is 2, the count stands at 9, the last data byte at 11 and the checksum at 12. In a frame cut
    // short the later positions lie beyond Count and the loop never reaches them.
    if (delimiter >= 0 && delimiter + 7 < Count) {
        countPos = delimiter + 7;
        const int n = Buffer[countPos];
        lastDataPos = countPos + n;
        checksumPos = countPos + n + 1;
    }
    QString text = QStringLiteral("InputFrame: ");
    text.reserve(text.size() + Count * 3 + 12);
    for (int i = 0; i < Count; ++i) {
        if (i == countPos)
            text += QLatin1Char('>');
        // With a count of zero this position equals countPos, so both marks enclose the same byte,
        // the count's outside: ">>>00<<<".
        if (i == lastDataPos)
            text += QLatin1String(">>");
        if (i == checksumPos)
            text += QLatin1Char('[');
        AppendHexByte(text, Buffer[i]);
        if (i == checksumPos)
            text += QLatin1Char(']');
        if (i == lastDataPos)
            text += QLatin1String("<<");
        if (i == countPos)
            text += QLatin1Char('<');
        text += QLatin1Char(' ');
    }
    return text;
}

QString MBusTXDumpLog(const Byte* Buffer, int Count)
{
    // The clamp lets a single byte be bracketed as "[xx]", where Count - 2 would be -1 and the
    // opening bracket would be lost.
    return QStringLiteral("MBUS-OutFrame: ") + BracketedDump(Buffer, Count, std::max(Count - 2, 0), Count - 1);
}

QString MBusRXDumpLog(const Byte* Buffer, int Count)
{
    return QStringLiteral("MBUS-InputFrame: ") + BracketedDump(Buffer, Count, std::max(Count - 2, 0), Count - 1);
}

QString ComLogRowText(const TComLogRow& Row)
{
    return Row.Time + QLatin1Char('\t') + Row.ClassName + QLatin1Char('\t') + Row.Message + CrLf;
}

// ---------------------------------------------------------------------------------------------------------
void TComLogSink::Add_Log(const QString& ClassName, const QString& Msg, TLogClassType LogClass)
{
    DoAddLog(ClassName, Msg, LogClass, Now());
}

// ---------------------------------------------------------------------------------------------------------
TComLog::TComLog() = default;

// Defined here, where QFile is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete the stream.
TComLog::~TComLog()
{
    CloseAutoAppendFile();
}

void TComLog::Add(const QString& ClassName, const QString& Msg, TLogClassType LogClass, TDateTime Time,
                  bool ShowInLists)
{
    TComLogRow row;
    row.Time = FormatDateTime(QStringLiteral("hh:nn:ss"), Time);
    row.ClassName = ClassName;
    row.Message = Msg;
    row.ClassType = LogClass == LogClass_AutoByClassName ? LogClassFromClassName(ClassName) : LogClass;
    if (ShowInLists) {
        // Tested before Append drops the oldest row, with the same comparison, so the flag is set
        // exactly when a row is about to go. A list settles at 1001 rows: the 1002nd row is the
        // first to push one out.
        if (FRows.size() > MaxRowCount)
            FLogIsFull = true;
        Append(cllComLog, row);
        if (FErrorInLogTypesList.Contains(row.ClassType))
            Append(cllErrorLog, row);
    }
    WriteToAutoAppendFile(row);
}

void TComLog::Append(TComLogList List, TComLogRow Row)
{
    // Removal and insertion are announced as two complete pairs, and the insert index is taken
    // after the removal. A view that counts rows from these calls would otherwise be off by one.
    std::deque<TComLogRow>& rows = MutableRows(List);
    // The error list keeps the same bound: a device that fails on every poll would otherwise grow it
    // without end.
    if (rows.size() > MaxRowCount) {
        if (OnRowsRemoving)
            OnRowsRemoving(List, 0, 0);
        rows.pop_front();
        if (OnRowsRemoved)
            OnRowsRemoved(List);
    }
    const int index = static_cast<int>(rows.size());
    if (OnRowInserting)
        OnRowInserting(List, index);
    rows.push_back(std::move(Row));
    if (OnRowInserted)
        OnRowInserted(List);
}

void TComLog::RemoveAll(TComLogList List)
{
    std::deque<TComLogRow>& rows = MutableRows(List);
    // An empty list raises no callbacks, since its range would be 0 to -1.
    if (rows.empty())
        return;
    if (OnRowsRemoving)
        OnRowsRemoving(List, 0, static_cast<int>(rows.size()) - 1);
    rows.clear();
    if (OnRowsRemoved)
        OnRowsRemoved(List);
}

void TComLog::Clear_Log()
{
    RemoveAll(cllComLog);
    RemoveAll(cllErrorLog);
    FLogIsFull = false;
}

void TComLog::ClearErrorLog()
{
    RemoveAll(cllErrorLog);
}

QString TComLog::RowsText(std::vector<int> Indexes) const
{
    // Indexes is a private copy, so it can be sorted and freed of duplicates here: 5, 2, 5 yields
    // rows 2 and 5. Indexes outside the list are skipped.
    std::sort(Indexes.begin(), Indexes.end());
    Indexes.erase(std::unique(Indexes.begin(), Indexes.end()), Indexes.end());
    QString text;
    for (int i : Indexes)
        if (i >= 0 && i < Count())
            text += ComLogRowText(FRows[i]);
    return text;
}

namespace {

QByteArray WholeFile(const std::deque<TComLogRow>& Rows)
{
    QString text = QLatin1String(ComLogFileHeader) + CrLf;
    for (const TComLogRow& row : Rows)
        text += ComLogRowText(row);
    return text.toUtf8();
}

} // namespace

bool TComLog::SaveComLogToFile(const QString& FileName, QString* Reason) const
{
    if (Reason)
        Reason->clear();
    // Reason stays empty here, which tells an empty log from a failed write.
    if (FRows.empty())
        return false;
    return AtomicSaveFile(FileName, WholeFile(FRows), nullptr, Reason);
}

bool TComLog::AutoAppendFileIsOpen() const
{
    return FAutoAppendFileStream && FAutoAppendFileStream->isOpen();
}

bool TComLog::OpenAutoAppendFile(const QString& FileName, bool OverWrite, QString* Reason)
{
    if (Reason)
        Reason->clear();
    if (AutoAppendFileIsOpen()) {
        // For the file that is already open OverWrite has no effect; its rows are kept.
        if (FAutoAppendFileStream->fileName() == FileName)
            return true;
        CloseAutoAppendFile();
    }
    auto file = std::make_unique<QFile>(FileName);
    const auto failed = [&](const QString& aReason) {
        if (Reason)
            *Reason = aReason;
        return false;
    };
    if (OverWrite || !FileExists(FileName)) {
        // The file is first replaced as a whole and only then opened for appending, so the stream
        // belongs to the new file.
        if (QString reason; !AtomicSaveFile(FileName, WholeFile(FRows), nullptr, &reason))
            return failed(reason);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
            return failed(file->errorString());
    } else {
        // Opened for reading too, because the header is checked through the same stream; the seek
        // to the end must follow, or new rows would overwrite the start.
        if (!file->open(QIODevice::ReadWrite))
            return failed(file->errorString());
        const QByteArray start = file->read(ComLogFileHeaderSearchLength);
        if (!start.contains(ComLogFileHeader))
            return failed(QCoreApplication::translate("TComLog", "the file holds no communication log"));
        if (!file->seek(file->size()))
            return failed(file->errorString());
    }
    // The stream is taken over only after every step has succeeded; on failure the local file
    // object closes itself.
    FAutoAppendFileStream = std::move(file);
    return true;
}

void TComLog::CloseAutoAppendFile()
{
    FAutoAppendFileStream.reset();
}

bool TComLog::StartAutoAppend(const QString& FileName, bool OverWrite, QString* Reason)
{
    FAutoAppendToFileFileNameWithPath = FileName;
    FAutoAppendFileOverWriteOn = OverWrite;
    if (!FileName.isEmpty() && OpenAutoAppendFile(FileName, OverWrite, Reason)) {
        FAutoAppendToFileModeOn = true;
        return true;
    }
    CloseAutoAppendFile();
    FAutoAppendToFileFileNameWithPath.clear();
    FAutoAppendToFileModeOn = false;
    return false;
}

void TComLog::StopAutoAppend()
{
    FAutoAppendToFileModeOn = false;
    CloseAutoAppendFile();
}

void TComLog::WriteToAutoAppendFile(const TComLogRow& Row)
{
    // An open stream alone is not enough: rows are written only while the mode is on and a name is
    // set.
    if (!FAutoAppendToFileModeOn || FAutoAppendToFileFileNameWithPath.isEmpty() || !AutoAppendFileIsOpen())
        return;
    // Flushed at once, so that the file holds every row the moment it is logged.
    FAutoAppendFileStream->write(ComLogRowText(Row).toUtf8());
    FAutoAppendFileStream->flush();
}
