/*
 * Stores string values by key in an INI file. OpenKey normalizes the key and keeps it in
 * FCurrentPath, which reads, writes and deletes then use as their section; with no key open they
 * return false or an empty string. Each access builds its own TIniFile from StorageFileName(), so
 * a newly set file name takes effect at the next call while the open key stays.
 */
#include "platform/Registry.h"

#include "platform/IniFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& StorageOverride()
{
    static QString name;
    return name;
}
} // namespace

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

QString TRegistry::StorageFileName()
{
    // An empty override selects the default location, so setting an empty name restores it.
    if (!StorageOverride().isEmpty())
        return StorageOverride();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config/tarox");
    return QDir(folder).filePath(QStringLiteral("registry.ini"));
}

void TRegistry::SetStorageFileName(const QString& FileName)
{
    StorageOverride() = FileName;
}

QString TRegistry::SectionOf(const QString& Key)
{
    // Outer backslashes go and inner ones stay: "\Software\App\" becomes "Software\App". A key of
    // backslashes alone becomes empty, which KeyExists and OpenKey reject.
    QString section = Key;
    while (section.startsWith(QLatin1Char('\\')))
        section.remove(0, 1);
    while (section.endsWith(QLatin1Char('\\')))
        section.chop(1);
    return section;
}

bool TRegistry::KeyExists(const QString& Key) const
{
    const QString section = SectionOf(Key);
    if (section.isEmpty())
        return false;
    TIniFile ini(StorageFileName());
    return ini.SectionExists(section);
}

bool TRegistry::OpenKey(const QString& Key, bool CanCreate)
{
    // Closing first means that the failing returns below leave no key open.
    CloseKey();
    const QString section = SectionOf(Key);
    // A section name cannot hold what would break the file's structure.
    if (section.isEmpty() || section.contains(QLatin1Char(']')) || section.contains(QLatin1Char('\n'))
        || section.contains(QLatin1Char('\r')))
        return false;
    if (!CanCreate && !KeyExists(section))
        return false;
    // Nothing is written here, so a key opened with CanCreate may still be absent from the file.
    FCurrentPath = section;
    return true;
}

void TRegistry::CloseKey()
{
    FCurrentPath.clear();
}

bool TRegistry::ValueExists(const QString& Name) const
{
    if (FCurrentPath.isEmpty())
        return false;
    TIniFile ini(StorageFileName());
    return ini.ValueExists(FCurrentPath, Name);
}

QString TRegistry::ReadString(const QString& Name) const
{
    if (FCurrentPath.isEmpty())
        return QString();
    TIniFile ini(StorageFileName());
    return ini.ReadString(FCurrentPath, Name, QString());
}

bool TRegistry::WriteString(const QString& Name, const QString& Value)
{
    if (FCurrentPath.isEmpty())
        return false;
    // The folder may not exist before the first write.
    QDir().mkpath(QFileInfo(StorageFileName()).absolutePath());
    TIniFile ini(StorageFileName());
    return ini.WriteString(FCurrentPath, Name, Value);
}

bool TRegistry::DeleteValue(const QString& Name)
{
    if (FCurrentPath.isEmpty())
        return false;
    TIniFile ini(StorageFileName());
    return ini.DeleteKey(FCurrentPath, Name);
}
