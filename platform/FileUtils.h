// Safe file saving and the file-name helpers of the program.
//
// Every file the program writes goes through an atomic save: the bytes go into a new temporary file in the
// target's own folder, which is flushed and synced to the disk and then renamed over the target. A save
// that fails at any step leaves the old file exactly as it was and removes the temporary file, so a full
// disk, a crash or a pulled cable never leaves a half-written settings or device file behind.
//
// Details of the save:
// - The temporary file is ".<name>.tmp-<unique>" beside the target; it is created exclusively, so two
//   writers never share one.
// - A target that is a symbolic link is written through: the file the link points to is replaced and the
//   link stays.
// - An existing target keeps its permission bits; a new file gets the usual 0666 masked by the umask.
// - After the rename the folder is synced too, so the new name survives a power loss.
//
// File names use '/' as the only delimiter; a '\' is an ordinary character of a name on this platform.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Reads an open device from its position to its end into out, through a small buffer used over and over. A
// file of tens of megabytes read straight into fresh memory is slow to read back where the kernel's writing
// of a page does not map it for the program (each page faults again on its first read, as on some virtual
// machines); copied in by the program, the pages are mapped as they are written. False, out empty, on a
// read error, when more than maxSize bytes come, or when afterBlock (called after every block of a quarter
// megabyte) answers false. out holds a buffer of the device's size from the start, filled from its front; for
// a reader of it on another thread, beforeRelease is called before that buffer is moved (more bytes came than
// the size told), cut (fewer came) or let go (a failure).
bool ReadDeviceThroughBuffer(QIODevice& device, QByteArray& out, qint64 maxSize,
                             const std::function<bool()>& afterBlock = {},
                             const std::function<void()>& beforeRelease = {});

// Told of every file a save has written, once it is there (an atomic save tells it at its commit): the file
// dialogs take the folder of a file chosen to be saved as the folder last used only then. One listener; an empty
// one ends the telling. It may be called on any thread that saves.
void SetFileWrittenListener(std::function<void(const QString& aPath)> aListener);
// Tells the listener of a file written by other means than the atomic saves (a file appended to).
void TellFileWritten(const QString& aPath);

// The file an atomic save of path replaces: the end of path's chain of symbolic links (path itself when it is
// none). The temporary file is made in its folder.
QString AtomicSaveTarget(const QString& path);

// Writes data to path atomically. On failure returns false, puts a readable sentence naming the file and the
// step that failed into *error and the system's own reason alone ("No space left on device", in the user's
// language) into *reason (each when given), and leaves an existing file at path untouched.
bool AtomicSaveFile(const QString& path, const QByteArray& data, QString* error = nullptr, QString* reason = nullptr);

// Streams a file atomically: Open, any number of Write calls, then Commit. Nothing is visible at the
// target before Commit succeeds; a writer destroyed without a successful Commit rolls back (the temporary
// file is removed, the target untouched). After the first failed Write, later writes and the Commit fail too.
class TAtomicFileWriter
{
public:
    explicit TAtomicFileWriter(const QString& path);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    // Creates the temporary file. False when the target cannot be written (it is a folder, or its folder
    // is missing or not writable).
    bool Open();
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    // Puts size bytes over bytes written before, from offset on (a figure known only once the rest is
    // written). False (and rolled back) when they reach beyond what was written.
    bool Overwrite(qint64 offset, const char* data, qint64 size);
    // Flushes, syncs and renames the temporary file over the target. False (and rolled back) on failure.
    bool Commit();
    // Discards everything written; the target stays as it was. Safe to call at any time.
    void Rollback();

    bool IsOpen() const { return FFd >= 0; }
    // The target as given to the constructor.
    const QString& FileName() const { return FFileName; }
    // The temporary file while open, else empty.
    const QString& TempFileName() const { return FTempName; }
    // The reason of the last failure, empty when none.
    const QString& ErrorString() const { return FError; }
    // The system's reason of the last failure alone (errno's text), for a message of the program's own that
    // names the file; empty when none.
    const QString& Reason() const { return FReason; }

private:
    bool Fail(const QString& message, const QString& reason);
    bool FlushBuffer();

    QString FFileName;
    QString FTargetName; // the file actually replaced (a symbolic link resolved)
    QString FTempName;
    QString FError;
    QString FReason;
    QByteArray FBuffer;
    qint64 FInFile = 0; // bytes handed to the file, the buffer not counted
    int FFd = -1;
    bool FFailed = false;
};

// The folder part of a file name including its trailing '/'; empty when the name has no folder.
QString ExtractFilePath(const QString& fileName);
// The name after the last '/'.
QString ExtractFileName(const QString& fileName);
// The extension with its dot ("a/b.tar.gz" gives ".gz"); empty when the name part has no dot.
QString ExtractFileExt(const QString& fileName);
// Replaces the extension of the name part (or appends ext when there is none); ext carries its dot.
QString ChangeFileExt(const QString& fileName, const QString& ext);
// Appends '/' unless the text already ends with one. An empty text stays empty (it means the current
// folder, and must not turn into the root folder).
QString IncludeTrailingPathDelimiter(const QString& path);
// True when path names an existing file that is not a folder (a symbolic link counts by its target).
bool FileExists(const QString& path);
// True when path names an existing folder (a symbolic link counts by its target).
bool DirectoryExists(const QString& path);
