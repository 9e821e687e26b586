/*
 * Saves files by writing a temporary file beside the target and renaming it over, and holds the
 * path helpers around that. TAtomicFileWriter goes from Open through Write and Overwrite to
 * Commit; bytes pass through a memory buffer to the descriptor, and FInFile plus the buffer's size
 * is the length written so far. Failures run through Fail, which records the texts and rolls back,
 * so the writer stays failed until the next Open. A successful Commit tells the one process-wide
 * listener, which a mutex guards. ReadDeviceThroughBuffer stands apart and only reads.
 */
#include "platform/FileUtils.h"

#include <QFile>
#include <QIODevice>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <mutex>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

constexpr qsizetype WriteBufferSize = 64 * 1024;
// Bounds the walk along symbolic links, so that links pointing at each other in a ring cannot hold
// ResolveTarget for ever.
constexpr int MaxLinkDepth = 40;
constexpr int MaxNameAttempts = 100;

QString ErrnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The file a save really replaces: a symbolic link is followed to its end so the link itself stays.
QString ResolveTarget(const QString& path)
{
    QString current = path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const QFileInfo info(current);
        // A path that does not exist is no link either, so a link whose target is missing resolves
        // to that missing name and the save creates the file there.
        if (!info.isSymLink())
            return current;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            return current;
        current = next;
    }
    return current;
}

// Writes all of size bytes, retrying after signals and short writes.
bool WriteAll(int fd, const char* data, qint64 size, int* errorCode)
{
    // write may take fewer bytes than asked: of 100 bytes with 60 taken, data moves on by 60 and
    // the loop asks again for 40.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *errorCode = errno;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Makes the rename itself durable. Failure here is not a failed save: the data is already in place.
void SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace {

std::mutex& FileWrittenLock()
{
    static std::mutex lock;
    return lock;
}

std::function<void(const QString&)>& FileWrittenListener()
{
    static std::function<void(const QString&)> listener;
    return listener;
}

} // namespace

void SetFileWrittenListener(std::function<void(const QString& aPath)> aListener)
{
    const std::lock_guard<std::mutex> lock(FileWrittenLock());
    FileWrittenListener() = std::move(aListener);
}

void TellFileWritten(const QString& aPath)
{
    std::function<void(const QString&)> listener;
    {
        const std::lock_guard<std::mutex> lock(FileWrittenLock());
        // The copy keeps the callable alive should another thread replace the listener during the
        // call.
        listener = FileWrittenListener();
    }
    // Called outside the lock: the listener may save a file itself.
    if (listener)
        listener(aPath);
}

QString AtomicSaveTarget(const QString& path)
{
    return ResolveTarget(path);
}

bool AtomicSaveFile(const QString& path, const QByteArray& data, QString* error, QString* reason)
{
    TAtomicFileWriter writer(path);
    const bool ok = writer.Open() && writer.Write(data) && writer.Commit();
    if (error)
        *error = ok ? QString() : writer.ErrorString();
    if (reason)
        *reason = ok ? QString() : writer.Reason();
    return ok;
}

TAtomicFileWriter::TAtomicFileWriter(const QString& path) : FFileName(path) {}

TAtomicFileWriter::~TAtomicFileWriter()
{
    Rollback();
}

// Returns false in every case so that callers can return its result directly. They build the texts
// beforehand, from an error code saved before Rollback makes system calls of its own.
bool TAtomicFileWriter::Fail(const QString& message, const QString& reason)
{
    FError = message;
    FReason = reason;
    FFailed = true;
    Rollback();
    return false;
}

bool TAtomicFileWriter::Open()
{
    // Opening again drops an unfinished earlier save and lifts the failed state, so one writer can
    // serve several saves.
    Rollback();
    FError.clear();
    FReason.clear();
    FFailed = false;
    FInFile = 0;
    if (FFileName.isEmpty())
        return Fail(QStringLiteral("Cannot save a file without a name"), ErrnoText(ENOENT));

    // The temporary file must lie in the folder of the resolved file, since rename works only
    // within one file system.
    FTargetName = ResolveTarget(FFileName);
    const QByteArray target = QFile::encodeName(FTargetName);
    struct stat targetStat
    {};
    const bool targetExists = ::stat(target.constData(), &targetStat) == 0;
    if (targetExists && S_ISDIR(targetStat.st_mode))
        return Fail(QStringLiteral("Cannot save \"%1\": it is a folder").arg(FFileName), ErrnoText(EISDIR));

    const QString folder = ExtractFilePath(FTargetName);
    const QString name = ExtractFileName(FTargetName);
    // Starts as EEXIST only to enter the loop. A name already taken leads to a new random one;
    // another error, such as a missing folder, ends the tries at once and its text goes into the
    // message.
    int lastError = EEXIST;
    for (int attempt = 0; attempt < MaxNameAttempts && lastError == EEXIST; ++attempt) {
        const QString candidate = QStringLiteral("%1.%2.tmp-%3-%4")
                                      .arg(folder, name)
                                      .arg(::getpid())
                                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            FFd = fd;
            FTempName = candidate;
            break;
        }
        lastError = errno;
    }
    if (FFd < 0) {
        return Fail(QStringLiteral("Cannot save \"%1\": no temporary file can be made in \"%2\": %3")
                        .arg(FFileName, folder.isEmpty() ? QStringLiteral(".") : folder, ErrnoText(lastError)),
                    ErrnoText(lastError));
    }

    if (targetExists) {
        // Keep the old file's permissions and, where allowed, its owner; a failure here changes nothing
        // the user relies on, so it does not stop the save.
        ::fchmod(FFd, targetStat.st_mode & 07777);
        const int ownerResult = ::fchown(FFd, targetStat.st_uid, targetStat.st_gid);
        (void)ownerResult;
    }
    return true;
}

// On success the bytes move from the buffer's count to FInFile, so the sum of both, which
// Overwrite checks against, stays the same.
bool TAtomicFileWriter::FlushBuffer()
{
    if (FBuffer.isEmpty())
        return true;
    int code = 0;
    if (!WriteAll(FFd, FBuffer.constData(), FBuffer.size(), &code))
        return Fail(QStringLiteral("Cannot write \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    FInFile += FBuffer.size();
    FBuffer.clear();
    return true;
}

bool TAtomicFileWriter::Write(const char* data, qint64 size)
{
    if (FFailed)
        return false;
    if (FFd < 0)
        return Fail(QStringLiteral("Cannot write \"%1\": the file is not open").arg(FFileName), ErrnoText(EBADF));
    if (size <= 0)
        return true;
    // With 60000 bytes buffered, 5000 more still fit into 65536; 6000 more would make 66000, so
    // the buffer goes out first and the 6000 start a new one.
    if (FBuffer.size() + size <= WriteBufferSize) {
        FBuffer.append(data, static_cast<qsizetype>(size));
        return true;
    }
    if (!FlushBuffer())
        return false;
    if (size < WriteBufferSize) {
        FBuffer.append(data, static_cast<qsizetype>(size));
        return true;
    }
    int code = 0;
    if (!WriteAll(FFd, data, size, &code))
        return Fail(QStringLiteral("Cannot write \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    FInFile += size;
    return true;
}

bool TAtomicFileWriter::Overwrite(qint64 offset, const char* data, qint64 size)
{
    if (FFailed)
        return false;
    if (FFd < 0)
        return Fail(QStringLiteral("Cannot write \"%1\": the file is not open").arg(FFileName), ErrnoText(EBADF));
    if (offset < 0 || size < 0 || offset + size > FInFile + FBuffer.size())
        return Fail(QStringLiteral("Cannot write \"%1\": only bytes written before can be written over").arg(FFileName),
                    ErrnoText(EINVAL));
    // The part that reached the file, then the part still in the buffer.
    const qint64 inFile = std::clamp<qint64>(FInFile - offset, 0, size);
    // With 65536 bytes in the file, offset 65530 and size 10, inFile is 6: six bytes go to the
    // file and four to the start of the buffer. pwrite leaves the file position alone, so later
    // writes still append.
    for (qint64 done = 0; done < inFile;) {
        const ssize_t n = ::pwrite(FFd, data + done, static_cast<size_t>(inFile - done), static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            return Fail(QStringLiteral("Cannot write \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
        }
        done += n;
    }
    if (size > inFile)
        std::memcpy(FBuffer.data() + (offset + inFile - FInFile), data + inFile, static_cast<size_t>(size - inFile));
    return true;
}

bool TAtomicFileWriter::Commit()
{
    if (FFailed)
        return false;
    if (FFd < 0)
        return Fail(QStringLiteral("Cannot save \"%1\": the file is not open").arg(FFileName), ErrnoText(EBADF));
    if (!FlushBuffer())
        return false;
    // The data has to be on the disk before the rename, or a power loss could leave the new name
    // with missing contents.
    if (::fsync(FFd) != 0) {
        const int code = errno;
        return Fail(QStringLiteral("Cannot save \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    }
    const int fd = FFd;
    // Cleared before close so that a failing close does not lead Rollback to close the same number
    // again, which might by then belong to another thread's file.
    FFd = -1;
    if (::close(fd) != 0) {
        const int code = errno;
        return Fail(QStringLiteral("Cannot save \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    }
    const QByteArray temp = QFile::encodeName(FTempName);
    const QByteArray target = QFile::encodeName(FTargetName);
    // While FTempName is set, a failed rename lets Rollback remove the temporary file; after
    // success it is cleared, as nothing is left to remove.
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int code = errno;
        return Fail(QStringLiteral("Cannot save \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    }
    FTempName.clear();
    FBuffer.clear();
    SyncFolder(QFile::encodeName(ExtractFilePath(FTargetName)));
    TellFileWritten(FFileName);
    return true;
}

// Keeps FError and FReason, so the texts that Fail stored outlast it.
void TAtomicFileWriter::Rollback()
{
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
    if (!FTempName.isEmpty()) {
        ::unlink(QFile::encodeName(FTempName).constData());
        FTempName.clear();
    }
    FBuffer.clear();
}

QString ExtractFilePath(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

QString ExtractFileName(const QString& fileName)
{
    return fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileExt(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name does not count: "a.b/c" has its dot at 1 and its slash at 3, so the
    // result is empty. A name such as ".profile" is all extension.
    return dot > slash ? fileName.mid(dot) : QString();
}

QString ChangeFileExt(const QString& fileName, const QString& ext)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? fileName.left(dot) : fileName) + ext;
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

bool FileExists(const QString& path)
{
    struct stat st
    {};
    // stat follows links, so a link whose target is missing counts as not existing; devices and
    // pipes count as files.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const QString& path)
{
    struct stat st
    {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadDeviceThroughBuffer(QIODevice& device, QByteArray& out, qint64 maxSize,
                             const std::function<bool()>& afterBlock, const std::function<void()>& beforeRelease)
{
    out.clear();
    if (!device.isReadable())
        return false;
    // A sequential device has no size to go by, so its buffer starts empty and grows with the
    // data.
    qint64 expected = device.isSequential() ? 0 : device.size() - device.pos();
    if (expected > maxSize)
        return false;
    const auto release = [&] {
        if (beforeRelease)
            beforeRelease();
    };
    const auto fail = [&] {
        release();
        out.clear();
        return false;
    };
    // Not cleared first: the copy below is the first write to each page.
    out = QByteArray(qsizetype(std::max<qint64>(expected, 0)), Qt::Uninitialized);
    qint64 filled = 0;
    constexpr qint64 kBlock = 256 * 1024;
    std::vector<char> block(kBlock);
    for (;;) {
        const qint64 got = device.read(block.data(), kBlock);
        if (got < 0)
            return fail();
        if (got == 0)
            break;
        if (filled + got > maxSize)
            return fail();
        if (filled + got > out.size()) {
            release();
            // At least doubling keeps the number of moves small: a sequential device giving full
            // blocks passes 256 KiB, 512 KiB, 1 MiB.
            out.resize(qsizetype(std::max(filled + got, qint64(out.size()) * 2)));
        }
        std::memcpy(out.data() + filled, block.data(), std::size_t(got));
        filled += got;
        if (afterBlock && !afterBlock())
            return fail();
    }
    // The surplus comes from a device that ended early or from the doubling.
    if (filled != out.size()) {
        release();
        out.truncate(qsizetype(filled));
    }
    return true;
}
