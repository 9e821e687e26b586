#include "platform/FileUtils.h"

#include <QFile>
#include <QIODevice>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype WriteBufferSize = 64 * 1024;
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
    Rollback();
    FError.clear();
    FReason.clear();
    FFailed = false;
    FInFile = 0;
    if (FFileName.isEmpty())
        return Fail(QStringLiteral("Cannot save a file without a name"), ErrnoText(ENOENT));

    FTargetName = ResolveTarget(FFileName);
    const QByteArray target = QFile::encodeName(FTargetName);
    struct stat targetStat
    {};
    const bool targetExists = ::stat(target.constData(), &targetStat) == 0;
    if (targetExists && S_ISDIR(targetStat.st_mode))
        return Fail(QStringLiteral("Cannot save \"%1\": it is a folder").arg(FFileName), ErrnoText(EISDIR));

    const QString folder = ExtractFilePath(FTargetName);
    const QString name = ExtractFileName(FTargetName);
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
    if (::fsync(FFd) != 0) {
        const int code = errno;
        return Fail(QStringLiteral("Cannot save \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    }
    const int fd = FFd;
    FFd = -1;
    if (::close(fd) != 0) {
        const int code = errno;
        return Fail(QStringLiteral("Cannot save \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    }
    const QByteArray temp = QFile::encodeName(FTempName);
    const QByteArray target = QFile::encodeName(FTargetName);
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int code = errno;
        return Fail(QStringLiteral("Cannot save \"%1\": %2").arg(FFileName, ErrnoText(code)), ErrnoText(code));
    }
    FTempName.clear();
    FBuffer.clear();
    SyncFolder(QFile::encodeName(ExtractFilePath(FTargetName)));
    return true;
}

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
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const QString& path)
{
    struct stat st
    {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

#if defined(MADV_HUGEPAGE)
constexpr std::uintptr_t kHugePage = 2u << 20;
// Linux 5.14 on; older systems refuse it, and the pages then come in one by one as before.
#if !defined(MADV_POPULATE_WRITE)
constexpr int MADV_POPULATE_WRITE = 23;
#endif

// Huge pages for the whole huge pages inside [aBegin, aEnd), then every page of it mapped in at once.
void HugeAndMapped(std::uintptr_t aBegin, std::uintptr_t aEnd)
{
    const std::uintptr_t first = (aBegin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = aEnd & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = aBegin & ~(page - 1);
    if (aEnd > from)
        madvise(reinterpret_cast<void*>(from), aEnd - from, MADV_POPULATE_WRITE);
}
#endif

} // namespace

void AskForHugePages(void* aData, qsizetype aSize)
{
#if defined(MADV_HUGEPAGE)
    // Worth it from a few huge pages on: each page of the rest would fault on its own first write.
    if (!aData || aSize < qsizetype(4 * kHugePage))
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(aData);
    HugeAndMapped(begin, begin + std::uintptr_t(aSize));
#else
    Q_UNUSED(aData);
    Q_UNUSED(aSize);
#endif
}

THeapReserve::THeapReserve(qsizetype aBytes)
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
    // The heap hands out from its own memory blocks below its mapping threshold, which grows to the size of the
    // biggest block given back that it had mapped for itself, up to 32 MiB: such a block raises it, so that the
    // pieces below come from the heap. Their pages are not touched before they are advised: only the heap's
    // marks at either end of a piece are written.
    constexpr std::size_t kRaise = (32u << 20) - (64u << 10);
    constexpr std::size_t kPiece = 30u << 20;
    if (aBytes < qsizetype(4 * kHugePage))
        return;
    // Through a volatile pointer: a block freed unused is otherwise no call at all.
    void* volatile raise = std::malloc(kRaise);
    std::free(raise);
    const auto inHeap = [](void* aBlock, std::size_t aSize) {
        return static_cast<char*>(aBlock) + aSize <= static_cast<char*>(sbrk(0));
    };
    std::vector<std::pair<void*, std::size_t>> pieces;
    for (std::size_t left = std::size_t(aBytes); left > 0;) {
        const std::size_t size = std::min(left, kPiece);
        void* piece = std::malloc(size);
        if (!piece)
            break;
        pieces.emplace_back(piece, size);
        left -= size;
    }
    // A small block above the pieces keeps them from joining the heap's free end once they are freed, which the
    // heap would give back to the system at once: freed below it, they make one free piece the heap hands out.
    FFence = std::malloc(64u << 10);
    bool below = FFence != nullptr && !pieces.empty();
    for (const auto& [piece, size] : pieces)
        below = below && inHeap(piece, size) && piece < FFence;
    if (below)
        for (const auto& [piece, size] : pieces)
            HugeAndMapped(reinterpret_cast<std::uintptr_t>(piece), reinterpret_cast<std::uintptr_t>(piece) + size);
    for (const auto& [piece, size] : pieces)
        std::free(piece);
#else
    Q_UNUSED(aBytes);
#endif
}

THeapReserve::~THeapReserve()
{
    // What the step left of the piece joins the heap's free end with the fence, and goes back to the system.
    std::free(FFence);
}

bool ReadDeviceThroughBuffer(QIODevice& device, QByteArray& out, qint64 maxSize,
                             const std::function<bool()>& afterBlock, const std::function<void()>& beforeRelease)
{
    out.clear();
    if (!device.isReadable())
        return false;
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
    AskForHugePages(out.data(), out.size());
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
            out.resize(qsizetype(std::max(filled + got, qint64(out.size()) * 2)));
        }
        std::memcpy(out.data() + filled, block.data(), std::size_t(got));
        filled += got;
        if (afterBlock && !afterBlock())
            return fail();
    }
    if (filled != out.size()) {
        release();
        out.truncate(qsizetype(filled));
    }
    return true;
}
