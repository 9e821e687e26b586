// Where the program keeps its settings INI file.
//
// The file is named after the computer's first network adapter address, so that several computers sharing
// one program folder keep separate settings, and sits in the program folder when that can be written,
// otherwise in the user's config folder. The path is fixed once at program start.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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
