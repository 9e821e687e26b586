// The archive side of a trend window: the CSV archive file (open, check, header, records), recording (each
// new point set appended while recording is on), Save Trend (the whole trend written on request), the
// disk-space checks that guard both, and the figures of the window's "Archive Info" group.
//
// The window supplies its series (TTrendSeriesSource), its archive settings and a few hooks (messages,
// the message-loop turn, progress); everything else happens here. Nothing here shows a window: messages go
// to OnMessage, which the window passes to its message boxes.
//
// The archive is an append log that stays open and locked while the window uses it, so it is written in
// place rather than through a temporary file; what is already in it is never rewritten except the header
// of a file that holds nothing else, and the records a Save Trend writes again over those of a recording.
#pragma once

#include "platform/Classes.h"
#include "platform/Types.h"

#include <QString>
#include <functional>
#include <memory>

class QTranslator;
class TArchiveSettings;
class TArchiveFileStream;
struct TFormatSettings;

// The trend's series as the archive reads them; field i of the archive mapping is series i, series 0 gives
// the time stamps of the point sets. X values are date-times.
class TTrendSeriesSource
{
public:
    virtual ~TTrendSeriesSource() = default;
    virtual int SeriesCount() const = 0;
    virtual int PointCount(int Series) const = 0;
    virtual double PointX(int Series, int Index) const = 0;
    virtual double PointY(int Series, int Index) const = 0;
    // The quantity the PV series (series 0) measures, in the program's own words: the header names it so in
    // whatever language the user reads (the file's format never follows the interface language); empty when the
    // window does not show it.
    virtual QString PVQuantityName() const { return {}; }
    // How earlier versions wrote the quantity and a field's value (FieldValue) into the header while the user read
    // the interface language Language: they wrote them translated. Only to recognise such an archive.
    virtual QString PVQuantityNameIn(const QTranslator& Language) const { return PVQuantityName(); }
    virtual QString FieldHeaderTextIn(const QString& aFieldValue, const QTranslator& Language) const
    {
        return aFieldValue;
    }
    // The point set at Index stands where no sample was taken (the trend's lines break there): it has no value
    // in any series.
    virtual bool IsBreak(int Index) const { return false; }
};

// Index of the point of the series whose X is exactly X, -1 when there is none. The point at Hint is tried
// first (every series normally gets one point per set, so the set's own index is right); otherwise the
// series' X values, which ascend, are searched by halves.
int FindPointIndexByX(const TTrendSeriesSource& Source, int Series, double X, int Hint);

// Results of the archive routines.
enum : Integer {
    arcOk = 0,
    arcOpenError = -1,        // the file cannot be opened
    arcCreateError = -2,      // the file cannot be created
    arcWriteError = -3,       // writing failed (a record: the point index is out of range)
    arcUnsuitableFormat = -4, // the file is no archive of these settings
    arcUnreadable = -5,       // the file cannot be read, or no file is open
};
// The recording write of a record answers -2 when the write itself failed.
inline constexpr Integer arcRecordWriteError = -2;

// The text the trend window shows for an archive error code; empty for 0.
QString ArchiveErrorText(Integer Code);

// A byte count as "1,023 Bytes", "1.50 KiB", "2 MiB" ... up to PiB, with the thousands separator of FS.
QString FormatByteSize(Int64 Size, const TFormatSettings& FS);
QString FormatByteSize(Int64 Size);

// Free bytes of the file system holding the folder, -1 when unknown.
using TFreeSpaceQuery = std::function<Int64(const QString& Folder)>;
Int64 SystemFreeSpace(const QString& Folder);

// Disk-space rules. The estimate of one record counts every mapping field, archived or not; an unknown
// free space (negative) is always too little.
Int64 ArchiveRecordEstimate(int FieldCount);
// Room for one more record (recording start and every recorded set).
bool EnoughSpaceForRecord(Int64 FreeSpace, Int64 HeaderLength, int FieldCount);
// Room for the sets of the trend not yet saved.
bool EnoughSpaceForTrendSave(Int64 FreeSpace, Int64 HeaderLength, int FieldCount, int MeasuredRecordNum,
                             int SavedRecordNum);
// The "Disk free:" warning: known and below the header plus ten records.
bool FreeSpaceIsRunningOut(Int64 FreeSpace, Int64 HeaderLength, int FieldCount);

enum TArchiveMessageKind { amkError, amkWarning, amkInformation };

// The texts of the "Archive Info" group.
struct TArchiveInfo
{
    QString TrendSize;
    QString SavedRecords;
    QString FileSize;
    QString DiskFree;
    bool DiskFreeLow = false; // the field turns yellow
    QString DiskFreeHint;     // the warning, kept as the field's hint once shown
};

class TTrendArchive : public TComponent
{
public:
    explicit TTrendArchive(TComponent* AOwner);
    ~TTrendArchive() override;

    void BeforeDestruction() override;

    // What the window supplies; neither is owned.
    TArchiveSettings* Settings() const { return FSettings; }
    void SetSettings(TArchiveSettings* Value) { FSettings = Value; }
    TTrendSeriesSource* SeriesSource() const { return FSeriesSource; }
    void SetSeriesSource(TTrendSeriesSource* Value) { FSeriesSource = Value; }
    // Where free space is read from; the file system when empty.
    TFreeSpaceQuery FreeSpaceQuery;

    // Hooks of the window.
    std::function<void(const QString& Msg, TArchiveMessageKind Kind)> OnMessage;
    // Turns the message loop once (the window's ProcessMessages); called after every record written.
    std::function<void()> OnProcessMessages;
    // Refreshes the units of the series before a recording opens the archive, so the header carries them.
    std::function<void()> OnRefreshSeriesUnits;
    // Recording or saving switched on or off: the window enables its controls.
    TNotifyEvent OnStateChanged;
    // The "Archive Info" figures changed.
    TNotifyEvent OnArchiveInfoChanged;
    // Progress of a Save Trend: start (last index), each set written (its index), end.
    std::function<void(int Max)> OnSaveProgressStart;
    std::function<void(int Position)> OnSaveProgress;
    std::function<void()> OnSaveProgressEnd;

    // --- Archive file -----------------------------------------------------------------------------------
    // Opens (or re-checks) the archive at ArchivePath(): 0 or an error code; a failure leaves it closed.
    Integer OpenArchiveFile();
    // The header line for the present settings (CR LF included); its length becomes AktHeaderLength(). It is
    // the same whatever language the user reads.
    QString BuildArchiveHeader();
    // Line is the header an earlier version wrote for the present settings while the user read one of the
    // interface languages the program carries (it translated the time stamp's word, the quantity and the trend's
    // own field names): such an archive is appended to as one with the header BuildArchiveHeader gives.
    bool IsEarlierLanguageHeader(const QString& Line) const;
    // Writes the built header at the file's position: 0, -5 with no file open, -3 when writing failed.
    Integer WriteArchiveHeader();
    // The first line of the open file plus CR LF; false when it cannot be read.
    bool ReadArchiveFirstLine(QString& Line);
    // Writes the point set at Index as a record at the file's position: 0; -5 with no file open; -3 when
    // Index is not a point of series 0; -2 when writing failed. A field whose series has no point at the set's
    // time, and every field of a set where no sample was taken (where the trend's lines break), is "null".
    Integer WriteArchiveRecord(int Index);
    // Closes the file: saved count and last-saved indexes -1, recording stopped, a running save ended.
    void CloseArchiveFile();
    bool ArchiveIsOpen() const { return FSaveFileStream != nullptr; }

    // --- Recording and saving ---------------------------------------------------------------------------
    // Starts recording after the start checks; false (with a message where there is something to say) when
    // it cannot start. Refused while recording or saving, and without a path.
    bool StartRecording();
    // Stops recording (not during a save); the archive stays open and a later start appends to it.
    void StopRecording();
    // The window added a point set to its series: counts it and, while recording, writes the newest set.
    void NewPointSetAdded();
    // Writes the sets not yet saved; true when it ran (a path was set, nothing else was running and the
    // trend holds sets), whatever its outcome, which it tells through OnMessage.
    bool SaveTrend();
    // The window cleared its series: counters reset, the next Save Trend writes after what the file holds.
    // Refused (false) while recording or saving.
    bool ClearTrend();
    // The archive settings were accepted: another path closes the archive in use.
    void SetArchivePath(const QString& Value);

    // --- Archive information ----------------------------------------------------------------------------
    // Reads the free space of the archive's folder (the program's folder when no archive is set) and
    // builds the figures; the first time the space runs out the warning goes to OnMessage.
    const TArchiveInfo& RefreshArchiveInfo();
    // The figures of the last refresh.
    const TArchiveInfo& ArchiveInfo() const { return FArchiveInfo; }

    // --- State ------------------------------------------------------------------------------------------
    const QString& ArchivePath() const { return FAktFilePath; }
    bool RecordingOn() const { return FRecordingOn; }
    bool ActualTrendSavingProgress() const { return FActualTrendSavingProgress; }
    int MeasuredRecordNum() const { return FMeasuredRecordNum; }
    int SavedRecordNum() const { return FSavedRecordNum; }
    int LastSavedRecordINum() const { return FLastSavedRecordINum; }
    int LastSavedTrendRecordINum() const { return FLastSavedTrendRecordINum; }
    Int64 SaveFileStreamOpenStartPoz() const { return FSaveFileStreamOpenStartPoz; }
    const QString& AktHeaderStr() const { return FAktHeaderStr; }
    int AktHeaderLength() const { return FAktHeaderLength; }
    Int64 AktualFileSize() const { return FAktualFileSize; }
    Int64 AktualFreeSpaceSize() const { return FAktualFreeSpaceSize; }
    // Number of mapping fields (the estimate counts them all).
    int FieldCount() const;

private:
    class TWriteContext;

    Int64 QueryFreeSpace();
    // The folder of the archive file, whose free space QueryFreeSpace asks for.
    QString ArchiveFolder() const;
    void Message(const QString& Msg, TArchiveMessageKind Kind);
    void SetRecording(bool On);
    void SetSaving(bool On);
    void ResetSavedCounters();
    // Closes the file and forgets its header, without the state changes of CloseArchiveFile.
    void DropFile();
    // The line under an error of the archive (code aCode) that names its file and what is wrong with it: the
    // system's reason where the file did not open or take what was written.
    QString FileFailureLine(Integer aCode) const;
    // The line that names the archive a lack of free space keeps from being written, in the system's words.
    QString NoSpaceLine() const;
    Integer WriteRecord(const TWriteContext& Context, int Index);
    // ReadArchiveFirstLine with the reason of a failure: -5 unreadable, -4 longer than any header.
    Integer ReadFirstLine(QString& Line);
    void WriteRecordingSets();
    void RunSaveTrend();
    void ArchiveInfoChanged();
    // The words of a header line: the time stamp's, and how a field's value and the quantity are written.
    struct THeaderWords
    {
        QString TimeStamp;
        std::function<QString(const QString& FieldValue)> Field;
        QString PVQuantity;
    };
    QString HeaderLine(const THeaderWords& Words) const;
    void UpdateSavedFigures();
    static QString CountText(int Value);
    static QString FileSizeText(Int64 Value);

    TArchiveSettings* FSettings = nullptr;
    TTrendSeriesSource* FSeriesSource = nullptr;

    bool FRecordingOn = false;
    bool FActualTrendSavingProgress = false;
    int FMeasuredRecordNum = -1;
    int FSavedRecordNum = -1;
    int FLastSavedRecordINum = -1;
    int FLastSavedTrendRecordINum = -1;
    QString FAktFilePath;
    // The system's reason of the archive's last failed open, creation or write; empty when it gave none.
    QString FLastSystemReason;
    std::unique_ptr<TArchiveFileStream> FSaveFileStream;
    Int64 FSaveFileStreamOpenStartPoz = 0;
    QString FAktHeaderStr;
    // Bytes the held header takes in the file, its line end included.
    Int64 FAktHeaderByteSize = 0;
    int FAktHeaderLength = 0;
    Int64 FAktualFileSize = -1;
    Int64 FAktualFreeSpaceSize = -1;
    bool FFreeSpaceWarningShown = false;
    TArchiveInfo FArchiveInfo;

    // A recording write is running (it turns the message loop); a set that arrives meanwhile is written by
    // the running one when it is done instead of nesting.
    bool FRecordingWriteBusy = false;
    bool FRecordingSetPending = false;
    // Expires when the archive goes, so code that turned the message loop can tell.
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};
