// The communication log without its window: row classes, the hexadecimal dumps of frames, the row lists
// with their limit and the error list, the log's text file (save and automatic appending), and the sink
// through which the transport, the network engine and the shell write rows. The log window (transport/ui)
// implements the sink and shows a TComLog.
#pragma once

#include "platform/Types.h"

#include <QString>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QFile;

// Class of a row, stored with it; writers pass LogClass_AutoByClassName and the class follows from the
// class word. Values above LogClass_Warning may arrive from writers and are kept as they are.
enum TLogClassType {
    LogClass_None,
    LogClass_AutoByClassName,
    LogClass_STX,
    LogClass_FERR,
    LogClass_ERR,
    LogClass_ACK,
    LogClass_Retry,
    LogClass_Failure,
    LogClass_Warning,
};

// A set of row classes 0 to 15.
class TLogClassTypeSets
{
public:
    constexpr TLogClassTypeSets() = default;
    constexpr TLogClassTypeSets(std::initializer_list<TLogClassType> Classes)
    {
        for (TLogClassType c : Classes)
            Include(c);
    }
    constexpr void Include(int ClassType)
    {
        if (ClassType >= 0 && ClassType < 16)
            FBits = static_cast<std::uint16_t>(FBits | (1u << ClassType));
    }
    constexpr void Exclude(int ClassType)
    {
        if (ClassType >= 0 && ClassType < 16)
            FBits = static_cast<std::uint16_t>(FBits & ~(1u << ClassType));
    }
    constexpr bool Contains(int ClassType) const
    {
        return ClassType >= 0 && ClassType < 16 && (FBits & (1u << ClassType)) != 0;
    }
    constexpr bool operator==(const TLogClassTypeSets&) const = default;

private:
    std::uint16_t FBits = 0;
};

// The class of a class word ("STX", "FERR", "ERR", "ACK", "RETRY", "FAILURE", "WARNING", in any case);
// LogClass_None for any other word.
TLogClassType LogClassFromClassName(const QString& ClassName);

// ---- dumps: every byte as two lower-case hexadecimal digits and one blank
// The bytes with the last one in brackets.
QString Dump_Log(const Byte* Buffer, int Count);
// The bytes with the first two and the last one in brackets, no blank after the last.
QString RxDump_Log(const Byte* Buffer, int Count);
// "OutFrame: " and the bytes of a sent HART frame, its checksum in brackets.
QString TXDumpLog(const Byte* Buffer, int Count);
// "InputFrame: " and the bytes of a received HART frame. After the preambles (the first byte from index 2 on
// that follows two 0xFF and is not 0xFF itself: the delimiter d) the byte count at d + 7 is marked >..<, the
// last data byte at d + 7 + N >>..<< and the checksum at d + 8 + N [..]; only received positions are marked.
QString RXDumpLog(const Byte* Buffer, int Count);
// "MBUS-OutFrame: " / "MBUS-InputFrame: " and the bytes of a Modbus frame, its two CRC bytes in one pair of
// brackets.
QString MBusTXDumpLog(const Byte* Buffer, int Count);
QString MBusRXDumpLog(const Byte* Buffer, int Count);

// ---- the log's text file
// The file is text in UTF-8 without a byte-order mark (the program's counterpart of the system code page),
// with CR LF line ends: the header line, then one line per row: time, TAB, class word, TAB, message.
extern const char ComLogFileHeader[]; // "System Time\tClass\tMessage"
// An existing file is taken for appending only when this many bytes from its start hold the header.
constexpr int ComLogFileHeaderSearchLength = 1024;

struct TComLogRow
{
    QString Time; // "hh:nn:ss"
    QString ClassName;
    QString Message;
    int ClassType = LogClass_None;
};

// time TAB class word TAB message CR LF (the copy and file form of a row).
QString ComLogRowText(const TComLogRow& Row);

// ---- the sink
// What writers of log rows hold. Each row is stamped with the current local time unless a time is given.
class TComLogSink
{
public:
    TComLogSink() = default;
    TComLogSink(const TComLogSink&) = delete;
    TComLogSink& operator=(const TComLogSink&) = delete;
    virtual ~TComLogSink() = default;

    void Add_Log(const QString& ClassName, const QString& Msg, TLogClassType LogClass = LogClass_AutoByClassName);
    void Add_Log(const QString& ClassName, const QString& Msg, TLogClassType LogClass, TDateTime Time)
    {
        DoAddLog(ClassName, Msg, LogClass, Time);
    }

    // Expires when the sink goes.
    std::weak_ptr<const void> LifeToken() const { return FLife; }

protected:
    virtual void DoAddLog(const QString& ClassName, const QString& Msg, TLogClassType LogClass, TDateTime Time) = 0;

private:
    std::shared_ptr<const void> FLife = std::make_shared<char>();
};

// A reference to a sink that its holder does not own: null once the sink is gone.
class TComLogSinkRef
{
public:
    TComLogSinkRef() = default;
    TComLogSinkRef(TComLogSink* Sink) : FSink(Sink), FLife(Sink ? Sink->LifeToken() : std::weak_ptr<const void>()) {}
    TComLogSink* get() const { return FLife.expired() ? nullptr : FSink; }
    TComLogSink* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    TComLogSink* FSink = nullptr;
    std::weak_ptr<const void> FLife;
};

// ---- the model
enum TComLogList { cllComLog, cllErrorLog };

class TComLog
{
public:
    // Before a row is added to a list holding more than this many rows, its oldest row goes.
    static constexpr int MaxRowCount = 1000;

    TComLog();
    ~TComLog();
    TComLog(const TComLog&) = delete;
    TComLog& operator=(const TComLog&) = delete;

    // One row. With ShowInLists it enters the communication list, and the error list when its class is in
    // ErrorInLogTypesList; in any case it is appended to the open auto-append file.
    void Add(const QString& ClassName, const QString& Msg, TLogClassType LogClass, TDateTime Time,
             bool ShowInLists = true);

    int Count(TComLogList List = cllComLog) const { return static_cast<int>(Rows(List).size()); }
    const TComLogRow& Row(int Index, TComLogList List = cllComLog) const { return Rows(List)[Index]; }
    const std::deque<TComLogRow>& Rows(TComLogList List = cllComLog) const
    {
        return List == cllComLog ? FRows : FErrorRows;
    }

    // Set once the communication list dropped a row for its limit; cleared by Clear_Log.
    bool LogIsFull() const { return FLogIsFull; }
    // Empties both lists.
    void Clear_Log();
    void ClearErrorLog();

    // Default FERR, ERR, WARNING.
    const TLogClassTypeSets& ErrorInLogTypesList() const { return FErrorInLogTypesList; }
    void SetErrorInLogTypesList(const TLogClassTypeSets& Value) { FErrorInLogTypesList = Value; }

    // The given rows of the communication list as text (ComLogRowText each), in ascending order.
    QString RowsText(std::vector<int> Indexes) const;

    // Writes the header and every row to the file, replacing it atomically; false when the list is empty
    // or the file cannot be written (Reason, when given, then tells the system's reason).
    bool SaveComLogToFile(const QString& FileName, QString* Reason = nullptr) const;

    // ---- automatic appending
    // Opens the file (see OpenAutoAppendFile) and turns the mode on; on failure the name is forgotten and
    // the mode stays off (Reason, when given, tells why).
    bool StartAutoAppend(const QString& FileName, bool OverWrite, QString* Reason = nullptr);
    // Turns the mode off and closes the file; the name stays as the last used one.
    void StopAutoAppend();
    bool AutoAppendToFileModeOn() const { return FAutoAppendToFileModeOn; }
    bool AutoAppendFileIsOpen() const;
    // The last used log file name.
    const QString& AutoAppendToFileFileNameWithPath() const { return FAutoAppendToFileFileNameWithPath; }
    void SetAutoAppendToFileFileNameWithPath(const QString& Value) { FAutoAppendToFileFileNameWithPath = Value; }
    bool AutoAppendFileOverWriteOn() const { return FAutoAppendFileOverWriteOn; }

    // An open file stays open and is used. A missing file, or any file when OverWrite, is written anew with
    // the header and every row of the list; an existing one is appended to only when its first
    // ComLogFileHeaderSearchLength bytes hold the header. On failure Reason, when given, tells the system's reason,
    // or that the file holds no log.
    bool OpenAutoAppendFile(const QString& FileName, bool OverWrite, QString* Reason = nullptr);
    void CloseAutoAppendFile();

    // Views follow the lists through these; each "-ing" call comes before the change, its partner after it.
    std::function<void(TComLogList List, int First, int Last)> OnRowsRemoving;
    std::function<void(TComLogList List)> OnRowsRemoved;
    std::function<void(TComLogList List, int Index)> OnRowInserting;
    std::function<void(TComLogList List)> OnRowInserted;

private:
    void Append(TComLogList List, TComLogRow Row);
    void RemoveAll(TComLogList List);
    std::deque<TComLogRow>& MutableRows(TComLogList List) { return List == cllComLog ? FRows : FErrorRows; }
    void WriteToAutoAppendFile(const TComLogRow& Row);

    std::deque<TComLogRow> FRows;
    std::deque<TComLogRow> FErrorRows;
    bool FLogIsFull = false;
    TLogClassTypeSets FErrorInLogTypesList{LogClass_FERR, LogClass_ERR, LogClass_Warning};
    std::unique_ptr<QFile> FAutoAppendFileStream;
    bool FAutoAppendToFileModeOn = false;
    QString FAutoAppendToFileFileNameWithPath;
    bool FAutoAppendFileOverWriteOn = false;
};
