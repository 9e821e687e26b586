/*
 * Settles the full path of the settings file at start, moves an unreadable settings file out of
 * the way before a save, and reports failed saves without repetition. The path follows from the
 * first adapter address and from whether the program folder accepts a new file, and ends in the
 * global SettingsIniFileName. The saving functions take the file name as an argument instead and
 * share one trouble record, which holds the installed report and whether the present failure has
 * been told.
 */
#include "foundation/SettingsIniFile.h"

#include "platform/IniFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

QString SettingsIniFileName;

namespace {

// The name earlier versions used for every computer.
const QString OldSettingsFileName = QStringLiteral("tarox2.ini");

QString DefaultProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot name the folder, so the kernel's link to the running
    // program is resolved; canonicalPath gives the target's folder without the file name.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString DefaultFallbackFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString InFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

} // namespace

QStringList GetNetworkAdapterAddresses()
{
    QStringList addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        QString address = interface.hardwareAddress().toUpper();
        if (address.isEmpty())
            continue;
        // Stays true only for text made of zeros and colons, which would give different computers
        // the same file name.
        bool allZero = true;
        for (const QChar c : address)
            if (c != QLatin1Char('0') && c != QLatin1Char(':'))
                allZero = false;
        if (allZero)
            continue;
        addresses.append(address.replace(QLatin1Char(':'), QLatin1Char('-')));
    }
    return addresses;
}

bool IsFolderWritable(const QString& folder)
{
    // QDir takes an empty name as the current directory, so the probe would answer for the wrong
    // folder.
    if (folder.isEmpty())
        return false;
    // A unique name, so that a probe left behind by a crash cannot make the folder look read-only.
    QTemporaryFile probe(InFolder(folder, QStringLiteral("chk.XXXXXX.tmp")));
    probe.setAutoRemove(true);
    return probe.open();
}

void InitSettingsIniFileName()
{
    InitSettingsIniFileName(TSettingsIniFileSources{});
}

void InitSettingsIniFileName(const TSettingsIniFileSources& sources)
{
    const QStringList addresses = sources.AdapterAddresses ? sources.AdapterAddresses() : GetNetworkAdapterAddresses();
    const QString programFolder = sources.ProgramFolder ? sources.ProgramFolder() : DefaultProgramFolder();
    const auto folderWritable = sources.FolderWritable ? sources.FolderWritable : IsFolderWritable;
    const auto renameFile = sources.RenameFile ? sources.RenameFile
                                               : [](const QString& o, const QString& n) { return QFile::rename(o, n); };

    QString name = OldSettingsFileName;
    // Only the first address counts: "00-1A-2B-3C-4D-5E" gives "001A2B3C4D5E.ini". Without one the
    // old shared name stays, and the renaming below is skipped.
    if (!addresses.isEmpty() && !addresses.first().isEmpty())
        name = QString(addresses.first()).remove(QLatin1Char('-')) + QStringLiteral(".ini");

    // This branch returns before the renaming, so an old settings file in a read-only program
    // folder is not carried over to the fallback folder.
    if (!folderWritable(programFolder)) {
        // Nothing in the program folder is touched; the settings live in the user's own folder.
        const QString fallbackFolder = sources.FallbackFolder ? sources.FallbackFolder() : DefaultFallbackFolder();
        QDir().mkpath(fallbackFolder);
        SettingsIniFileName = InFolder(fallbackFolder, name);
        return;
    }

    // The rename is tried only when the old file exists and the new one does not; with both
    // present the new one is used and the old one stays. A failed rename keeps the old name for
    // this run, so a later start can try again.
    if (name != OldSettingsFileName) {
        const QString oldFile = InFolder(programFolder, OldSettingsFileName);
        const QString newFile = InFolder(programFolder, name);
        // The settings of earlier versions move to this computer's name; when they cannot be moved they are
        // used where they are, so that they are not lost.
        if (QFileInfo::exists(oldFile) && !QFileInfo::exists(newFile) && !renameFile(oldFile, newFile))
            name = OldSettingsFileName;
    }
    SettingsIniFileName = InFolder(programFolder, name);
}

void FinalizeSettingsIniFileName()
{
    SettingsIniFileName.clear();
}

TSettingsIniFileSetAside SetAsideDamagedSettingsIniFile(const QString& FileName, const QDateTime& Now)
{
    TSettingsIniFileSetAside result;
    result.Damage = IniFileDamage(FileName);
    if (result.Damage.isEmpty())
        return result;
    if (QFileInfo(FileName).isDir()) {
        result.Error = QStringLiteral("a folder is not moved");
        return result;
    }
    const QString base = FileName + QStringLiteral(".bad-") + Now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // exists() follows links and is false for a dangling one, so the link itself is tested too.
    // The first name carries no number; when it is taken, "-2" is tried, then "-3", so files set
    // aside within the same second do not collide.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    QFile file(FileName);
    if (!file.rename(name)) {
        result.Error = file.errorString();
        return result;
    }
    result.SetAsideName = name;
    return result;
}

namespace {

struct TSettingsIniFileTrouble
{
    TSettingsIniFileTroubleReport Report;
    bool Told = false;
};

TSettingsIniFileTrouble& Trouble()
{
    static TSettingsIniFileTrouble trouble;
    return trouble;
}

} // namespace

QString SettingsIniFileNotWrittenClause(const QString& FileName, const QString& SystemReason)
{
    // Both texts go in through one arg call, so a "%2" inside the file name is not mistaken for
    // the place of the reason.
    return QCoreApplication::translate("SettingsIniFile", "the file \"%1\" cannot be written: %2")
        .arg(FileName, SystemReason);
}

bool SettingsIniFileSaveResult(bool Ok, const TCustomIniFile& Ini)
{
    // After a success the text is not used, so the clause is built only for a failure that has a
    // system reason.
    return SettingsIniFileSaveResult(Ok, Ok || Ini.LastSystemReason().isEmpty()
                                             ? Ini.LastError()
                                             : SettingsIniFileNotWrittenClause(Ini.FileName(), Ini.LastSystemReason()));
}

QString FolderWriteRefusal(const QString& Folder)
{
    if (Folder.isEmpty())
        return QString::fromLocal8Bit(std::strerror(ENOENT));
    const QByteArray probe = QFile::encodeName(
        InFolder(Folder, QStringLiteral(".chk-%1-%2.tmp")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))));
    // The plain system call leaves the reason in errno. O_EXCL makes it fail on an existing file
    // or link of that name, so the unlink below removes only what was created here.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}

void SetSettingsIniFileTroubleReport(TSettingsIniFileTroubleReport Report)
{
    Trouble().Report = std::move(Report);
    Trouble().Told = false;
}

bool SettingsIniFileSaveResult(bool Ok, const QString& Error)
{
    TSettingsIniFileTrouble& trouble = Trouble();
    if (Ok) {
        // A success arms the message again: of fail, fail, success, fail, the first and the last
        // failure are told.
        trouble.Told = false;
        return true;
    }
    if (trouble.Told)
        return false;
    // Set before the report runs, so a save that fails from within the report does not tell it
    // again.
    trouble.Told = true;
    const QString message =
        QCoreApplication::translate("SettingsIniFile",
                                    "The settings cannot be saved: %1. Changed settings last only until the program "
                                    "ends.")
            .arg(Error.isEmpty() ? QCoreApplication::translate("SettingsIniFile", "the file cannot be written")
                                 : Error);
    if (trouble.Report)
        trouble.Report(message);
    else
        qWarning().noquote() << message;
    return false;
}

bool PrepareSettingsIniFileForSave(const QString& FileName)
{
    const TSettingsIniFileSetAside aside = SetAsideDamagedSettingsIniFile(FileName, QDateTime::currentDateTime());
    if (aside.Damage.isEmpty())
        return true;
    // Damaged but not moved: this counts as a failed save, so the answer is false each time, while
    // the message is held back if a failure was already told.
    if (aside.SetAsideName.isEmpty())
        return SettingsIniFileSaveResult(
            false, QCoreApplication::translate("SettingsIniFile",
                                               "the settings file \"%1\" cannot be read (%2) and cannot be moved "
                                               "aside (%3)")
                       .arg(FileName, aside.Damage, aside.Error));
    const QString message =
        QCoreApplication::translate("SettingsIniFile",
                                    "The settings file \"%1\" cannot be read (%2): it is kept as \"%3\" and a "
                                    "fresh one is written.")
            .arg(FileName, aside.Damage, aside.SetAsideName);
    // Called directly, past the Told flag, so this message is not silenced by an earlier failure
    // and does not silence a later one.
    if (const TSettingsIniFileTroubleReport& report = Trouble().Report)
        report(message);
    else
        qWarning().noquote() << message;
    return true;
}
