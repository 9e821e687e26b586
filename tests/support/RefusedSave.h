// The three ways the system refuses a save, for the tests that a failed save names its file and the system's
// reason: a folder that does not exist, a folder that may not be written, and a full disk (a file size limit,
// see FileSizeLimit.h). A case names the file to save to and the reason the system gives; the refusal holds
// while the case lives.
//
// Permissions do not bind the superuser: run as root, the read-only case also takes the file system rights
// of an ordinary user for this thread (the saves under test run on it), and gives them back when it goes.
#pragma once

#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

enum class TRefusal { MissingFolder, ReadOnlyFolder, FullDisk };

inline constexpr TRefusal AllRefusals[] = {TRefusal::MissingFolder, TRefusal::ReadOnlyFolder, TRefusal::FullDisk};

inline const char* RefusalName(TRefusal aRefusal)
{
    switch (aRefusal) {
    case TRefusal::MissingFolder: return "a folder that does not exist";
    case TRefusal::ReadOnlyFolder: return "a read-only folder";
    case TRefusal::FullDisk: return "a full disk";
    }
    return "";
}

class TRefusedSave
{
public:
    // aFileName in a folder of its own under aFolder (which must exist and stay while the case lives).
    TRefusedSave(TRefusal aRefusal, const QString& aFolder, const QString& aFileName) : FRefusal(aRefusal)
    {
        switch (aRefusal) {
        case TRefusal::MissingFolder:
            FTarget = QDir(aFolder).filePath(QStringLiteral("missing/") + aFileName);
            FCode = ENOENT;
            break;
        case TRefusal::ReadOnlyFolder: {
            FFolder = QDir(aFolder).filePath(QStringLiteral("read-only"));
            QDir().mkpath(FFolder);
            FTarget = QDir(FFolder).filePath(aFileName);
            // The folder above may be the test's own, open to its owner only.
            ::chmod(QFile::encodeName(aFolder).constData(), 0755);
            ::chmod(QFile::encodeName(FFolder).constData(), 0555);
            if (::geteuid() == 0) {
                constexpr uid_t Nobody = 65534;
                FOldFsGid = ::setfsgid(Nobody);
                FOldFsUid = ::setfsuid(Nobody);
                FUserTaken = true;
            }
            FCode = EACCES;
            break;
        }
        case TRefusal::FullDisk:
            FTarget = QDir(aFolder).filePath(aFileName);
            // Less than any file the program writes.
            FLimit = std::make_unique<TFileSizeLimit>(16);
            FCode = EFBIG;
            break;
        }
    }
    ~TRefusedSave()
    {
        FLimit.reset();
        if (FUserTaken) {
            ::setfsuid(FOldFsUid);
            ::setfsgid(FOldFsGid);
        }
        if (!FFolder.isEmpty())
            ::chmod(QFile::encodeName(FFolder).constData(), 0755);
    }
    TRefusedSave(const TRefusedSave&) = delete;
    TRefusedSave& operator=(const TRefusedSave&) = delete;

    const QString& Target() const { return FTarget; }
    // What the system says, in the language of the test's locale.
    QString Reason() const { return QString::fromLocal8Bit(std::strerror(FCode)); }
    TRefusal Refusal() const { return FRefusal; }

private:
    TRefusal FRefusal;
    QString FTarget;
    QString FFolder;
    int FCode = 0;
    std::unique_ptr<TFileSizeLimit> FLimit;
    bool FUserTaken = false;
    int FOldFsUid = 0;
    int FOldFsGid = 0;
};
