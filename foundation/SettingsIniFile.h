// Where the program keeps its settings INI file.
//
// The file is named after the computer's first network adapter address, so that several computers sharing
// one program folder keep separate settings, and sits in the program folder when that can be written,
// otherwise in the user's config folder. The path is fixed once at program start.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TCustomIniFile;

class QDateTime;

// Full path of the settings INI file; set by InitSettingsIniFileName, cleared by FinalizeSettingsIniFileName.
extern QString SettingsIniFileName;

// Where InitSettingsIniFileName looks; an empty member means the system's own source.
struct TSettingsIniFileSources
{
    // Network adapter addresses in the form "00-1A-2B-3C-4D-5E", first adapter first.
    std::function<QStringList()> AdapterAddresses;
    // The folder of the program file.
    std::function<QString()> ProgramFolder;
    // The folder used when the program folder cannot be written (created when missing).
    std::function<QString()> FallbackFolder;
    // Whether a file can be created in the folder (IsFolderWritable).
    std::function<bool(const QString& folder)> FolderWritable;
    // Renames a file within a folder (QFile::rename).
    std::function<bool(const QString& oldName, const QString& newName)> RenameFile;
};

// Sets SettingsIniFileName. Called once at program start, after the application object exists.
void InitSettingsIniFileName();
void InitSettingsIniFileName(const TSettingsIniFileSources& sources);
void FinalizeSettingsIniFileName();

// Whether a new file can be created in the folder. The probe has a unique name, is created exclusively and
// removed at once.
bool IsFolderWritable(const QString& folder);

// The machine's network adapter addresses, loopback and all-zero addresses left out, in the system's order.
QStringList GetNetworkAdapterAddresses();

// ---- A settings file the program cannot use
//
// The program writes the file through the INI classes (platform/IniFiles): every line ends with "\r\n", the
// line end of the settings files of earlier versions; a file read with "\n" line ends is written back with
// "\r\n" throughout, so that a file never mixes the two.

// What the start did with a settings file that it cannot read as one (IniFileDamage): it is moved aside,
// kept for the user, so that the program writes a fresh file instead of adding its sections to garbage.
struct TSettingsIniFileSetAside
{
    QString Damage;       // why the file cannot be used; empty when it can (then nothing was done)
    QString SetAsideName; // where it was moved; empty when it was not moved
    QString Error;        // why it could not be moved
};

// Moves a damaged settings file to "<name>.bad-<yyyyMMdd-hhmmss>" beside it (with "-2", "-3"... when that
// name is taken). A folder in the file's place is not moved. Now: the time in the name.
TSettingsIniFileSetAside SetAsideDamagedSettingsIniFile(const QString& FileName, const QDateTime& Now);

// A settings file that cannot be written is told once, and again only after a save has succeeded since:
// every writer of the file hands the outcome of its save here. The report gets one readable message; without
// one installed the message goes to the program's warnings (stderr).
using TSettingsIniFileTroubleReport = std::function<void(const QString& Message)>;
// Installs the report (none: the warnings) and forgets whether a failure was told.
void SetSettingsIniFileTroubleReport(TSettingsIniFileTroubleReport Report);
// Ok: the save succeeded. Error: why it failed. Answers Ok.
bool SettingsIniFileSaveResult(bool Ok, const QString& Error);
// The same for a save through Ini, whose failure it tells: a file the system refused named with the system's
// reason, any other failure in the file's own words.
bool SettingsIniFileSaveResult(bool Ok, const TCustomIniFile& Ini);
// Why a settings file cannot be written, for SettingsIniFileSaveResult: the file named with the system's reason.
QString SettingsIniFileNotWrittenClause(const QString& FileName, const QString& SystemReason);
// The system's reason why no new file can be made in the folder (as the settings file's save makes one there);
// empty when one can. The probe is created exclusively under a unique name and removed at once.
QString FolderWriteRefusal(const QString& Folder);

// What every writer of the settings file runs before it reads the file to change it: a damaged file is set
// aside (told through the report, every time), so that the change starts a fresh file. False when the file
// is damaged and could not be moved: it must then not be written (told as a failed save).
bool PrepareSettingsIniFileForSave(const QString& FileName);
