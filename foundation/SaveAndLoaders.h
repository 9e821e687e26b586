// The framework every writer and reader of device files stands on: the file settings, the record of a
// loaded file's header, the identity of the device in use and of the file's device, the error codes, and one
// implementation of the common "Header" element that every XML device file opens with.
//
// A device file is UTF-8 XML. Its root holds first "Header", with, in this order, "Title", "Version"
// (optional), "ModuleVersion", "LocalSettings", "Creation" ("Date", "Time"), "DeviceDatas" (only in the
// program's own file kind), "Record_Number" and "CRC_Checksum"; then the data element of the file kind.
// Numbers and dates in the header and the data use the file's own "LocalSettings".
//
// A reader leaves what it fills untouched on every failure: the header is read into temporary objects and
// committed to LoadedFileInfo and LoadedDeviceInfo only once the whole header was read.
#pragma once

#include "foundation/FileProblems.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <functional>

class TDeviceIdentData;
class TMyLocalSettingsInfo;
class TXmlDirectPrinter;
namespace pugi {
class xml_node;
class xml_document;
} // namespace pugi

// ---------------------------------------------------------------------------------------------------------
// File kinds

enum TDefaultSaveFajlTypes { dsft_AutoByExt, dsft_SysDefFile, dsft_XMLFile, dsft_CSVFile, dsft_TEXTFile };
enum TDefaultLoadFajlTypes { dlft_AutoByExt, dlft_SysDefFile, dlft_XMLFile, dlft_CSVFile, dlft_TEXTFile };
enum TSavedFajlTypes { sft_NotDefined, sft_SysDefFile, sft_XMLFile, sft_CSVFile, sft_TEXTFile };
enum TLoadedFajlTypes { lft_Unknown, lft_SysDefFile, lft_XMLFile, lft_CSVFile, lft_TEXTFile };

// ---------------------------------------------------------------------------------------------------------
// Error codes of saving and loading; 0 is success.

inline constexpr Integer SLE_NoError = 0;
inline constexpr Integer SLE_FileNotFound = -1;            // no such file; a text file holds no line
inline constexpr Integer SLE_FileUnreadable = -2;          // unreadable or not well-formed
inline constexpr Integer SLE_BadColumnHeader = -3;         // CSV or text file without the expected first line
inline constexpr Integer SLE_NoEntryRead = -4;             // none read although "Record_Number" announced some
inline constexpr Integer SLE_NoEntryRecordNumberZero = -5; // none read and "Record_Number" is 0
inline constexpr Integer SLE_MoreThanRecordNumber = -6;    // more entries than "Record_Number"
inline constexpr Integer SLE_FewerThanRecordNumber = -7;   // fewer entries than "Record_Number"
inline constexpr Integer SLE_RecordNumberMissing = -8;     // entries read, "Record_Number" missing
inline constexpr Integer SLE_NothingApplied = -9;          // no entry could be applied
inline constexpr Integer SLE_DataElementMissing = -12;
inline constexpr Integer SLE_RootMissing = -13;
inline constexpr Integer SLE_NoEntryNoRecordNumber = -14; // none read and "Record_Number" missing
// More entries than the target can take (a device's parameters, a table's maximum), or a file larger than its
// format can be with that many: refused before it is read whole.
inline constexpr Integer SLE_TooManyEntries = -15;
inline constexpr Integer SLE_LoadCancelled = -16; // the load was cancelled while it read; nothing changed
inline constexpr Integer SLE_NotATable = -17;     // the pairs read do not make a table: their values do not rise
// The file's values are in a unit that does not convert into the one the target holds them in; nothing changed.
inline constexpr Integer SLE_UnitNotConvertible = -18;
inline constexpr Integer SLE_HeaderIncomplete = -200;     // "Header" missing or incomplete
inline constexpr Integer SLE_UnknownFileKind = -201;
inline constexpr Integer SLE_NoFileName = -202;
inline constexpr Integer SLE_NoDataHolder = -500;
inline constexpr Integer SLE_DataHolderEmpty = -502;
inline constexpr Integer SLE_NothingSelected = -503;
inline constexpr Integer SLE_FewerWritten = -504;    // fewer entries written than selected
inline constexpr Integer SLE_MoreWritten = -505;     // more entries written than selected
inline constexpr Integer SLE_FileExists = -506;      // the file exists and overwriting is off
inline constexpr Integer SLE_FileNotWritten = -507;  // the file could not be written; the old one stays
inline constexpr Integer SLE_SeparatorsEqual = -508; // decimal and list separator are one character: no CSV
inline constexpr Integer SLE_NothingReadToSave = -509; // none of the values selected was ever read: nothing to keep
inline constexpr Integer SLE_CRCMismatch = -1000;
inline constexpr Integer SLE_DeviceMismatch = -2000;       // another device's file, loading refused
inline constexpr Integer SLE_ParameterCheckFailed = -3000; // the check before applying loaded parameters failed

// What the code says, in words for the user ("the file does not exist"); a code outside the table gives
// "unknown error".
QString SaveLoadErrorText(Integer ErrorCode);
// The problem a load error code tells by itself: -1 Missing, -2 Damaged, -13 and -201 NotThisKind, -1000
// Checksum; None for the others, whose words say more.
TFileProblem FileProblemOfLoadError(Integer ErrorCode);
// The line that names a file that did not load and what was wrong with it: by Problem when there is one
// (KindName as FileProblemLine takes it), else by the code's words.
QString LoadFailureLine(const QString& FileName, Integer ErrorCode, TFileProblem Problem,
                        const QString& KindName = QString());
// The line that names a file that could not be written and the system's reason ("No space left on device");
// without a reason, the code's words alone.
QString FileNotWrittenLine(const QString& FileName, const QString& SystemReason);
// The line that tells a save went through: the file named.
QString FileSavedLine(const QString& FileName);

// ---------------------------------------------------------------------------------------------------------
// Element and attribute names shared by every device file; writers use them by position.

inline constexpr std::array<const char*, 24> DevFajlXMLTagNames = {
    "FileNameCode",  "Title",       "Version",       "ModuleVersion", "Date",        "Time",
    "Creation",      "DeviceDatas", "FactoryInfo",   "FactoryID",     "FactoryName", "TypeInfo",
    "TypeID",        "TypeName",    "SerialNumber",  "Tag",           "Descriptor",  "Messages",
    "Short_Address", "Date",        "Record_Number", "CRC_Checksum",  "Header",      "DevID",
};

// ---------------------------------------------------------------------------------------------------------

// The settings of one file kind, carried by its writer and reader and stored with them.
class TDeviceFajlSaveLoadSettings : public TComponent
{
public:
    explicit TDeviceFajlSaveLoadSettings(TComponent* AOwner);

    // Into another TDeviceFajlSaveLoadSettings: Title, the default kinds (through the target's checks),
    // DefaultFileExt and CRCCheckSumOn.
    void AssignTo(TPersistent* Dest) override;

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }

    // The program's file version while automatic (empty at design time), otherwise the stored text.
    QString VersionNumber() const;
    // Taken only while not automatic.
    void SetVersionNumber(const QString& Value);
    bool VersionNumberAuto() const { return FVersionNumberAuto; }
    void SetVersionNumberAuto(bool Value) { FVersionNumberAuto = Value; }
    // Whether writers put "Version" into the header (and readers look at it).
    bool VersionNumberIncludeOn() const { return FVersionNumberIncludeOn; }
    void SetVersionNumberIncludeOn(bool Value) { FVersionNumberIncludeOn = Value; }

    // Writers put a checksum into the header and readers check it.
    bool CRCCheckSumOn() const { return FCRCCheckSumOn; }
    void SetCRCCheckSumOn(bool Value) { FCRCCheckSumOn = Value; }

    // A new kind is stored only when the kind's check accepts it.
    TDefaultSaveFajlTypes DefaultSaveFileType() const { return FDefaultSaveFileType; }
    void SetDefaultSaveFileType(TDefaultSaveFajlTypes Value);
    TDefaultLoadFajlTypes DefaultLoadFileType() const { return FDefaultLoadFileType; }
    void SetDefaultLoadFileType(TDefaultLoadFajlTypes Value);

    // The kind of the file last written and last read.
    TSavedFajlTypes GetSavedFileType() const { return FSavedFileType; }
    void SetSavedFileType(TSavedFajlTypes Value) { FSavedFileType = Value; }
    TLoadedFajlTypes GetLoadedFileType() const { return FLoadedFileType; }
    void SetLoadedFileType(TLoadedFajlTypes Value) { FLoadedFileType = Value; }

    // The extension of the program's own file kind, with its dot.
    const QString& DefaultFileExt() const { return FDefaultFileExt; }
    void SetDefaultFileExt(const QString& Value) { FDefaultFileExt = Value; }

    // The base accepts every kind; a file kind's settings narrow them.
    virtual bool IsValidDefaultSaveFileType(TDefaultSaveFajlTypes Value) const;
    virtual bool IsValidDefaultLoadFileType(TDefaultLoadFajlTypes Value) const;

protected:
    QString FTitle;
    QString FVersionNum;
    bool FVersionNumberAuto = true;
    bool FVersionNumberIncludeOn = true;
    bool FCRCCheckSumOn = false;
    TDefaultSaveFajlTypes FDefaultSaveFileType = dsft_AutoByExt;
    TDefaultLoadFajlTypes FDefaultLoadFileType = dlft_AutoByExt;
    TSavedFajlTypes FSavedFileType = sft_NotDefined;
    TLoadedFajlTypes FLoadedFileType = lft_Unknown;
    QString FDefaultFileExt = QStringLiteral(".xml");
};

// The settings of a pair table's file: the device file, plain XML and CSV, and which pairs a save writes.
// The text kind cannot be a default. AssignTo into settings of the same kind copies the base's fields and
// SaveModeSettings.
template <class TMode, TMode DefaultMode>
class TPairFileSaveLoadSettings : public TDeviceFajlSaveLoadSettings
{
public:
    using TDeviceFajlSaveLoadSettings::TDeviceFajlSaveLoadSettings;

    void AssignTo(TPersistent* Dest) override
    {
        TDeviceFajlSaveLoadSettings::AssignTo(Dest);
        if (auto* dest = dynamic_cast<TPairFileSaveLoadSettings*>(Dest))
            dest->SetSaveModeSettings(FSaveModeSettings);
    }

    TMode SaveModeSettings() const { return FSaveModeSettings; }
    void SetSaveModeSettings(TMode Value) { FSaveModeSettings = Value; }

    bool IsValidDefaultSaveFileType(TDefaultSaveFajlTypes Value) const override
    {
        return Value >= dsft_AutoByExt && Value <= dsft_CSVFile;
    }
    bool IsValidDefaultLoadFileType(TDefaultLoadFajlTypes Value) const override
    {
        return Value >= dlft_AutoByExt && Value <= dlft_CSVFile;
    }

private:
    TMode FSaveModeSettings = DefaultMode;
};

// ---------------------------------------------------------------------------------------------------------

// What a reader found in a file's header.
class TBaseLoadedFileInfo : public TComponent
{
public:
    explicit TBaseLoadedFileInfo(TComponent* AOwner) : TComponent(AOwner) {}

    // Runs InitValues.
    void AfterConstruction() override;
    // Clears the texts, the date and ValidOk, without notification.
    virtual void InitValues();

    // Into another TBaseLoadedFileInfo: the texts, the date and ValidOk; one OnChanged when anything differed.
    void AssignTo(TPersistent* Dest) override;

    // Each setter stores a changed value, sets ValidOk and fires OnChanged.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    // The program version that wrote the file.
    const QString& VersionNumber() const { return FVersionNumber; }
    void SetVersionNumber(const QString& Value);
    // The version of the file format.
    const QString& ModuleVersionNumber() const { return FModuleVersionNumber; }
    void SetModuleVersionNumber(const QString& Value);
    TDateTime CreateDate() const { return FCreateDate; }
    void SetCreateDate(TDateTime Value);
    // Something was read.
    bool ValidOk() const { return FValidOk; }

    TNotifyEvent OnChanged;

protected:
    void DoChanged();

    QString FTitle;
    QString FVersionNumber;
    QString FModuleVersionNumber;
    TDateTime FCreateDate = 0;
    bool FValidOk = false;
};

class TLoadedFileInfo : public TBaseLoadedFileInfo
{
public:
    using TBaseLoadedFileInfo::TBaseLoadedFileInfo;
};

// ---------------------------------------------------------------------------------------------------------

class TSaveAndLoader;

using TSL_ProgressEvent = std::function<void(TObject* Sender, Integer TotalSize, Integer ProgressPoz)>;
using TSL_LoadSavedCompleteEvent = std::function<void(TObject* Sender, Integer LoadedSavedNum, Integer ErrorCode)>;
using TSL_LoadSaveErrorEvent = std::function<void(TObject* Sender, Integer ErrorCode)>;
using TSL_LoadedDeviceInfoEvent = std::function<void(TObject* Sender, TDeviceIdentData* LoadedDeviceInfo)>;
using TSL_MatchLoadedDeviceInfoEvent = std::function<void(TObject* Sender, TDeviceIdentData* DeviceInfo,
                                                          TDeviceIdentData* LoadedDeviceInfo, bool& DevicesIsMatch)>;
using TSL_LoadedDeviceInfoAndSelectedNotMatchEvent = std::function<void(
    TObject* Sender, TDeviceIdentData* SelectedDeviceInfo, TDeviceIdentData* LoadedDeviceInfo, bool& LoadingContinue)>;

// The common header of a file as a reader found it.
struct TDevFajlHeaderData
{
    QString Title;
    QString Version;
    QString ModuleVersion;
    // "Creation" held a date and time that the file's formats read; CreateDate is 0 otherwise.
    bool CreateDateValid = false;
    TDateTime CreateDate = 0;
    // The file's number and date formats: its own "LocalSettings", or the loader's where a file of
    // version "2.0.0.0" has none.
    TFormatSettings FormatSettings;
    QString DateFormat;
    QString TimeFormat;
    bool DeviceDatasPresent = false;
    // -1 when "Record_Number" is missing or not a number; RecordNumberPresent tells the two apart (an element
    // that is there but does not read is a damaged header, a missing one a file that announces no count).
    Integer RecordNumber = -1;
    bool RecordNumberPresent = false;
    // False when "CRC_Checksum" is missing, empty or not hexadecimal.
    bool CRCValid = false;
    LongWord CRC = 0;
};

// Base of every device-file writer and reader.
class TSaveAndLoader : public TComponent
{
public:
    explicit TSaveAndLoader(TComponent* AOwner);
    // Creates the own LocalSettings (refreshed), DeviceInfo, LoadedDeviceInfo and LoadedFileInfo.
    void AfterConstruction() override;

    // The identity of the device in use: the loader's own one, or another owner's, which the loader then
    // uses without freeing it. Setting none gives a new own one.
    TDeviceIdentData* DeviceInfo() const { return FDeviceInfo; }
    void SetDeviceInfo(TDeviceIdentData* Value);

    // The number and date formats files are written with. Setting none gives a new own one, refreshed, and
    // switches MonitoringDeviceInfoIsMatchOn off.
    TMyLocalSettingsInfo* LocalSettings() const { return FLocalSettings; }
    void SetLocalSettings(TMyLocalSettingsInfo* Value);

    // Readers check the file's device identity against DeviceInfo.
    bool MonitoringDeviceInfoIsMatchOn() const { return FMonitoringDeviceInfoIsMatchOn; }
    void SetMonitoringDeviceInfoIsMatchOn(bool Value) { FMonitoringDeviceInfoIsMatchOn = Value; }

    // The identity and the header of the last file read.
    TDeviceIdentData* LoadedDeviceInfo() const { return FLoadedDeviceInfo; }
    TLoadedFileInfo* LoadedFileInfo() const { return FLoadedFileInfo; }

    Integer LastErrorCodeATSave() const { return FLastErrorCodeATSave; }
    Integer LastErrorCodeATLoad() const { return FLastErrorCodeATLoad; }
    // What was wrong with the file of the last load error, as far as the loader could tell: that of the code
    // (FileProblemOfLoadError), or what the loader found out itself (an empty file, one cut short, one too
    // big). None while the last load had no error.
    TFileProblem LastLoadProblem() const { return FLastLoadProblem; }
    // LoadFailureLine of the last load: aFileName named and what was wrong with it.
    QString LastLoadFailureLine(const QString& aFileName, const QString& aKindName = QString()) const;
    // The same of the last save: aFileName named and, in the code's words, what went wrong; a file that could
    // not be written with the system's reason.
    QString LastSaveFailureLine(const QString& aFileName) const;
    // The system's reason why the last save could not write its file; empty when it could.
    const QString& LastSaveSystemReason() const { return FLastSaveSystemReason; }

    // Makes LoadedDeviceInfo if it is missing, switches its name completions off and clears it.
    void ClearLoadedDeviceInfo();

    // False when DeviceInfo or ident is none; otherwise the matching event's answer, preset to whether the
    // manufacturer and device type codes are equal.
    bool CheckLoadedDeviceInfoMatch(TDeviceIdentData* ident);

    // Asks the load under way to stop at its next progress report (a progress handler's Cancel): it then ends
    // with -16, its completion event reporting 0, and changes nothing. Each load starts without the request.
    void CancelLoad() { FLoadCancelRequested = true; }
    bool LoadCancelRequested() const { return FLoadCancelRequested; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

    TSL_ProgressEvent OnSaveProgress;
    TSL_ProgressEvent OnLoadProgress;
    TSL_LoadSavedCompleteEvent OnSaveCompleted;
    TSL_LoadSavedCompleteEvent OnLoadCompleted;
    TSL_LoadSaveErrorEvent OnSaveError;
    TSL_LoadSaveErrorEvent OnLoadError;
    TSL_LoadedDeviceInfoEvent OnLoadedDeviceInfo;
    TSL_MatchLoadedDeviceInfoEvent OnLoadingDeviceInfoMatching;
    TSL_LoadedDeviceInfoAndSelectedNotMatchEvent OnLoadedDeviceInfoMismatch;

protected:
    void Loaded() override;

    // Store the code as the last error code of the direction, then fire the error event.
    void DoSaveError(Integer ErrorCode);
    void DoLoadError(Integer ErrorCode);
    // The same with what the loader found wrong with the file.
    void DoLoadError(Integer ErrorCode, TFileProblem Problem);
    void DoSaveProgress(Integer TotalSize, Integer ProgressPoz);
    // Fires the progress event; false when the load was asked to stop (CancelLoad), before or by the handler.
    bool DoLoadProgress(Integer TotalSize, Integer ProgressPoz);
    // Fire the completion event with the number and the last error code of the direction.
    void DoSaveComplete(Integer LoadedSavedNum);
    void DoLoadComplete(Integer LoadedSavedNum);
    void DoLoadedDeviceInfo();
    // The matching event's answer, preset to aDefault (aDefault without a handler).
    bool DoLoadedDevicesInfoMatch(bool aDefault);
    // The mismatch event's answer, preset to true.
    bool DoLoadedDevicesMismatch();

    // --- Writing, in the order a writer calls them ---

    // The start of a save: sets the save error code to 0, then checks the name (-202), the data holder
    // (-500) and an existing file without permission to overwrite (-506). The code, reported through
    // DoSaveError on failure.
    Integer CheckSaveFile(const QString& aFileName, bool aDataHolderAssigned, bool aOverwrite);
    // The kind to write: DefaultSaveFileType, or by the name's extension when automatic (the own extension
    // or none: the own kind; ".xml", ".csv", ".txt"; any other: the own kind). Recorded as the saved kind.
    static TSavedFajlTypes SelectSaveFileType(TDeviceFajlSaveLoadSettings& aSettings, const QString& aFileName);
    // Appends the complete "Header" to aRoot, "CRC_Checksum" left empty; "DeviceDatas" only for the own
    // kind. Null when aRoot is null.
    pugi::xml_node AddHeaderToXMLNode(pugi::xml_node aRoot, const TDeviceFajlSaveLoadSettings& aSettings,
                                      TSavedFajlTypes aFileType, const QString& aModuleVersion,
                                      Integer aRecordNumber) const;
    // The formats of LocalSettings (the user's when there is none) as a record for writing numbers and dates.
    TFormatSettings FileFormatSettings() const;
    // Writes the checksum as 8 upper-case hexadecimal digits into "CRC_Checksum" of the header.
    static bool SetHeaderCRCChecksum(pugi::xml_node aHeader, LongWord aCRC);
    // The checksum of the whole document with "CRC_Checksum" empty, written into it.
    static bool UpdateXmlCRCChecksum(pugi::xml_document& aDoc);
    // The code for the number of entries written against the number selected: 0, -504 or -505.
    static Integer SaveCountErrorCode(Integer aWritten, Integer aSelected);
    // Saves atomically; on failure reports -507 and returns it, the old file untouched.
    Integer SaveXmlDocument(const pugi::xml_document& aDoc, const QString& aFileName);

    // The name a save writes: a name without extension gets the one of the kind written (".XML", ".CSV", the
    // settings' DefaultFileExt for any other kind), so that loading it by its name finds the same kind.
    static QString SaveTargetName(const TDeviceFajlSaveLoadSettings& aSettings, const QString& aFileName,
                                  TSavedFajlTypes aKind);
    // The rest of a save of aSelected of aTotal entries into aTarget, once the name is checked and the kind
    // known: nothing selected reports -502 (aEmpty) or -503 and writes nothing; otherwise aWrite gives the
    // bytes and the number of entries written, saved atomically (-507 and nothing written on failure); the
    // XML kinds are recorded as the saved kind; the count's code is reported. Fires the completion event and
    // returns the number written, 0 on failure.
    Integer SaveSelectedEntries(TDeviceFajlSaveLoadSettings& aSettings, const QString& aTarget, TSavedFajlTypes aKind,
                                Integer aTotal, Integer aSelected, bool aEmpty,
                                const std::function<QByteArray(Integer& Written)>& aWrite);
    // An XML kind holding aSelected entries: root aRootName with the "Header" and aDataName, one "Item" in it
    // for each of the aTotal entries aIsSelected takes, its attributes printed by aWriteItem, which also feeds
    // the checksum register; the save's progress after each entry. The checksum goes into the header when the
    // settings ask for it. Written: the number of items.
    QByteArray
    WriteXmlItems(const TDeviceFajlSaveLoadSettings& aSettings, TSavedFajlTypes aKind, const QString& aRootName,
                  const QString& aModuleVersion, const QString& aDataName, Integer aTotal, Integer aSelected,
                  const std::function<bool(Integer Index)>& aIsSelected,
                  const std::function<void(TXmlDirectPrinter& Item, Integer Index, Cardinal& CRC)>& aWriteItem,
                  Integer& Written);
    // A line kind: aHeadLine, then aLine of each of the aTotal entries aIsSelected takes, every line ended by
    // CR LF, as UTF-8; the save's progress after each entry. Written: the number of entry lines.
    QByteArray WriteTextLines(const QString& aHeadLine, Integer aTotal,
                              const std::function<bool(Integer Index)>& aIsSelected,
                              const std::function<QString(Integer Index)>& aLine, Integer& Written);

    // --- Reading, in the order a reader calls them ---

    // The start of a load: sets the load error code to 0 and drops a cancel request left over, then checks the
    // name (-202) and the file (-1).
    Integer CheckLoadFile(const QString& aFileName);
    // The bytes of the whole file when it holds no more than aMaxBytes: -2 when it cannot be read, -15 when it
    // is larger (told from its size before anything is read; a file without a size, a pipe or a device, is
    // read no further than the bound; the problem TooBig), each reported; 0 otherwise.
    Integer ReadLoadFile(const QString& aFileName, qint64 aMaxBytes, QByteArray& aBytes);
    // The kind by the name's extension: the own extension, ".xml", ".csv", ".txt"; lft_Unknown otherwise.
    static TLoadedFajlTypes LoadFileTypeByExt(const TDeviceFajlSaveLoadSettings& aSettings, const QString& aFileName);
    // The kind by the first 1,024 bytes: holding aRootName, the own kind when they also hold "DeviceDatas",
    // else plain XML; lft_Unknown otherwise.
    static TLoadedFajlTypes LoadFileTypeByContent(const QString& aFileName, const QString& aRootName);
    // Parses the file; -2 (reported) when it cannot be read or is not well-formed.
    Integer LoadXmlDocument(pugi::xml_document& aDoc, const QString& aFileName);
    // Parses the bytes of a file; -2 (reported, with what the bytes show is wrong: empty, cut short, no XML,
    // damaged) when they are not a well-formed document.
    Integer ParseXmlBytes(pugi::xml_document& aDoc, const QByteArray& aBytes);
    // Reads "Header" of aRoot. Missing or incomplete (no "Creation"; an empty "Version"; no "ModuleVersion"
    // or no readable "LocalSettings" unless "Version" is "2.0.0.0"; no "DeviceDatas" when required): -200,
    // reported, and nothing changed. Otherwise LoadedFileInfo and LoadedDeviceInfo take what was read
    // (LoadedDeviceInfo cleared when the file has no device data) and aHeader holds the rest.
    Integer ReadHeaderFromXMLNode(pugi::xml_node aRoot, const TDeviceFajlSaveLoadSettings& aSettings,
                                  bool aDeviceDatasRequired, TDevFajlHeaderData& aHeader);
    // Fires OnLoadedDeviceInfo; with MonitoringDeviceInfoIsMatchOn the load goes on only when the identities
    // match or the mismatch event answers to go on. False after reporting -2000.
    bool AcceptLoadedDeviceInfo();
    // The code for the number of entries read against "Record_Number" (-1 when missing).
    static Integer LoadCountErrorCode(Integer aRead, Integer aRecordNumber);
    // The program's own files always hold as many entries as they announce: more or fewer is a damaged file,
    // refused whole. A file that announces no count (SLE_RecordNumberMissing) has nothing to be checked against.
    static bool CountShowsDamage(Integer aCountCode)
    {
        return aCountCode == SLE_MoreThanRecordNumber || aCountCode == SLE_FewerThanRecordNumber;
    }
    // Whether the document's checksum, computed with "CRC_Checksum" emptied, equals the header's. Empties the
    // element of aDoc, which should be the reader's own copy.
    static bool XmlCRCChecksumMatches(pugi::xml_document& aDoc, const TDevFajlHeaderData& aHeader);

    // The file could not be written: reports -507 with the system's reason.
    void DoSaveNotWritten(const QString& aSystemReason);

    Integer FLastErrorCodeATSave = 0;
    QString FLastSaveSystemReason;
    Integer FLastErrorCodeATLoad = 0;
    TFileProblem FLastLoadProblem = TFileProblem::None;
    bool FLoadCancelRequested = false;

private:
    bool Owns(const TComponent* AComponent) const;
    template <class T>
    bool HoldComponent(T*& Field, T* Value);
    // LocalSettings, or the user's formats in aFallback when there is none.
    const TMyLocalSettingsInfo* EffectiveLocalSettings(TOwnedPtr<TMyLocalSettingsInfo>& aFallback) const;
    void AddDeviceDatasToXMLNode(pugi::xml_node aHeader, const TFormatSettings& aFormat,
                                 const QString& aDateFormat) const;

    TDeviceIdentData* FDeviceInfo = nullptr;
    TMyLocalSettingsInfo* FLocalSettings = nullptr;
    bool FMonitoringDeviceInfoIsMatchOn = true;
    TDeviceIdentData* FLoadedDeviceInfo = nullptr;
    TLoadedFileInfo* FLoadedFileInfo = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Texts of the line kinds

// The text of a CSV or text file: UTF-8 (a byte-order mark is dropped); bytes that are not UTF-8 are read
// as Latin-1, as a spreadsheet or an old editor may have saved the file in an 8-bit code page.
QString DecodeFileText(const QByteArray& Bytes);
// Lines ended by CR LF, LF or CR; a line end after the last line adds no empty line.
QStringList SplitLines(const QString& Text);
