/*
 * Checks the helpers that save, name and read files, mostly against real files in a temporary
 * folder of the test's own. A save fills a temporary file beside the target and takes over the
 * target's name at Commit, so the tests look at the target's bytes, the folder's entries and the
 * error text after success and failure alike. The writer is used in the order Open, Write or
 * Overwrite, Commit, and after a failed Overwrite or Commit it refuses to go on. The last tests
 * read from devices that hide or misstate their size and watch when the buffer moves.
 */
#include "platform/FileUtils.h"

#include "support/RefusedSave.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden and system entries are included so that a leftover temporary file shows even under a
// dotted name. Sorting by name gives the comparisons a fixed order.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class FileUtilsTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    QString Path(const QString& name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

} // namespace

TEST_F(FileUtilsTest, SaveWritesExactBytesAndLeavesNoTemporaryFile)
{
    const QString target = Path(QStringLiteral("device.par"));
    // The old file has 43 bytes and the new data 30, so writing over it without cutting it off
    // would leave 13 old bytes at the end.
    ASSERT_TRUE(WriteRaw(target, "old content that is longer than the new one"));

    // The mix of CRLF, a lone LF, a zero byte and bytes that are not UTF-8 would expose any
    // newline translation, stop at the zero or text conversion.
    QByteArray data("line 1\r\nline 2\n", 15);
    data.append('\0').append("\xFF\xFE binary tail");
    // Filled beforehand to show that a successful save clears the text and does not merely leave
    // it alone.
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(AtomicSaveFile(target, data, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(ReadAll(target), data);
    EXPECT_EQ(Entries(FDir.path()), QStringList{QStringLiteral("device.par")});

    // Empty data is a valid save: it succeeds and replaces the 30 bytes written above.
    ASSERT_TRUE(AtomicSaveFile(target, QByteArray()));
    EXPECT_EQ(QFileInfo(target).size(), 0);
}

TEST_F(FileUtilsTest, FailedSaveKeepsOldContentAndRemovesTemporaryFile)
{
    const QByteArray old("precious old settings");
    struct Case
    {
        const char* name;
        QString target;
        QString folderToCheck;
    };
    // A folder in place of the file, a missing folder, and a file in place of the folder.
    ASSERT_TRUE(QDir(FDir.path()).mkpath(QStringLiteral("dirtarget/inner")));
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("dirtarget/inner/keep.txt")), old));
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("plainfile")), old));
    const Case cases[] = {
        {"target is a folder", Path(QStringLiteral("dirtarget")), FDir.path()},
        {"folder is missing", Path(QStringLiteral("missing/file.xml")), FDir.path()},
        {"folder is a file", Path(QStringLiteral("plainfile/file.xml")), FDir.path()},
    };
    // Taken once before the loop, so a temporary file left by one case would also fail the cases
    // after it.
    const QStringList before = Entries(FDir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(AtomicSaveFile(c.target, "new", &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Entries(c.folderToCheck), before);
    }
    // The listing above covers the top folder and names only, so the contents are compared
    // separately, including the file inside the folder that served as a target.
    EXPECT_EQ(ReadAll(Path(QStringLiteral("dirtarget/inner/keep.txt"))), old);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("plainfile"))), old);
}

TEST_F(FileUtilsTest, ReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const QString folder = Path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/settings.ini");
    ASSERT_TRUE(WriteRaw(target, "old"));
    // The folder refuses new entries while settings.ini itself stays writable. A fallback that
    // wrote into the old file directly would succeed here and be caught by the content check. The
    // mode is put back at the end so the temporary folder can be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    QString error;
    EXPECT_FALSE(AtomicSaveFile(target, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("settings.ini")});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// A save the system refuses gives the system's own reason apart from the sentence that names the file, so a
// message of the program's own can name the file and carry the reason.
TEST_F(FileUtilsTest, ARefusedSaveGivesTheSystemsReason)
{
    const QByteArray bytes(4096, 'x');
    for (const TRefusal refusal : AllRefusals) {
        SCOPED_TRACE(RefusalName(refusal));
        QString error;
        QString reason;
        QString expected;
        QString target;
        {
            // The save runs while this object lives. Target and reason are copied out so that they
            // can be checked after the block has ended it.
            const TRefusedSave refused(refusal, FDir.path(), QStringLiteral("settings.ini"));
            target = refused.Target();
            expected = refused.Reason();
            EXPECT_FALSE(AtomicSaveFile(target, bytes, &error, &reason));
        }
        EXPECT_EQ(reason, expected);
        EXPECT_TRUE(error.contains(target)) << error.toStdString();
        EXPECT_TRUE(error.contains(expected)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(target));

        // The writer tells the same, and nothing once a save went through.
        {
            const TRefusedSave refused(refusal, FDir.path(), QStringLiteral("stream.dat"));
            TAtomicFileWriter writer(refused.Target());
            // The refusal may strike at any of the three steps; the chain stops at the first that
            // fails, and the reason has to be there whichever it was.
            EXPECT_FALSE(writer.Open() && writer.Write(bytes) && writer.Commit());
            EXPECT_EQ(writer.Reason(), refused.Reason());
        }
        // Both strings still hold the text of the refused save, so an empty reason shows that
        // success clears it.
        ASSERT_TRUE(AtomicSaveFile(Path(QStringLiteral("fine.ini")), bytes, &error, &reason));
        EXPECT_TRUE(reason.isEmpty());
    }
}

TEST_F(FileUtilsTest, WriterShowsNothingUntilCommitAndRollsBackWhenDropped)
{
    const QString target = Path(QStringLiteral("stream.dat"));
    ASSERT_TRUE(WriteRaw(target, "old"));
    {
        TAtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("half of the new"));
        EXPECT_TRUE(QFile::exists(writer.TempFileName()));
        // A rename replaces a file in one step only within one file system, hence the temporary
        // file has to lie in the target's folder.
        EXPECT_EQ(QFileInfo(writer.TempFileName()).absolutePath(), QFileInfo(target).absolutePath());
        EXPECT_EQ(ReadAll(target), QByteArray("old"));
    } // dropped without Commit
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
    EXPECT_EQ(Entries(FDir.path()), QStringList{QStringLiteral("stream.dat")});

    // Large and small pieces mixed, across the internal buffer's size.
    QByteArray expected;
    TAtomicFileWriter writer(target);
    ASSERT_TRUE(writer.Open());
    // Every seventh piece, starting with the first, has 70000 bytes; the others grow from 14 bytes
    // at i = 1 to 2588 at i = 199. The letter changes with each piece, so a lost or swapped piece
    // alters the result.
    for (int i = 0; i < 200; ++i) {
        const QByteArray piece(i % 7 == 0 ? 70000 : 1 + i * 13, static_cast<char>('a' + i % 26));
        expected += piece;
        ASSERT_TRUE(writer.Write(piece));
    }
    ASSERT_TRUE(writer.Commit());
    // After Commit the temporary file has become the target, so there is no name left to give.
    EXPECT_TRUE(writer.TempFileName().isEmpty());
    EXPECT_EQ(ReadAll(target), expected);
    EXPECT_EQ(Entries(FDir.path()), QStringList{QStringLiteral("stream.dat")});
}

// Bytes written over after more came: in the part that reached the file, in the part still buffered, and
// across both; a range beyond what was written fails and leaves the target as it was.
TEST_F(FileUtilsTest, WriterPutsBytesOverWhatItWroteBefore)
{
    const QString target = Path(QStringLiteral("over.dat"));
    struct TCase
    {
        const char* Name;
        qint64 Offset;
    };
    // Together the two make 103000 bytes: offsets 0 to 99999 are in the first piece, 100000 to
    // 102999 in the second. Eight bytes at 99996 therefore put four in each, and at 102992 they
    // end exactly at the last byte written.
    const QByteArray first(100000, 'a'); // reaches the file: larger than the buffer
    const QByteArray second(3000, 'b');  // stays in the buffer
    for (const TCase& c : {TCase{"in the file", 10}, TCase{"in the buffer", 100500}, TCase{"across", 99996},
                           TCase{"at the very end", 102992}}) {
        SCOPED_TRACE(c.Name);
        TAtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write(first));
        ASSERT_TRUE(writer.Write(second));
        ASSERT_TRUE(writer.Overwrite(c.Offset, "12345678", 8));
        // Overwrite must not move the writing position: the tail belongs at offset 103000, not
        // behind the replaced bytes.
        ASSERT_TRUE(writer.Write("tail"));
        ASSERT_TRUE(writer.Commit());
        QByteArray expected = first + second + "tail";
        expected.replace(c.Offset, 8, "12345678");
        EXPECT_EQ(ReadAll(target), expected);
    }

    const QByteArray kept = ReadAll(target);
    // A negative offset, one that ends a single byte too far (102993 + 8 = 103001), and one that
    // lies wholly beyond the end.
    for (const qint64 offset : {qint64(-1), qint64(102993), qint64(200000)}) {
        TAtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write(first + second));
        EXPECT_FALSE(writer.Overwrite(offset, "12345678", 8)) << offset;
        // The bytes written earlier were fine, but a failed Overwrite spoils the whole save, so a
        // caller that missed its result still cannot replace the target.
        EXPECT_FALSE(writer.Commit());
        EXPECT_EQ(ReadAll(target), kept);
        // The writer is still alive here, so the temporary file was removed at the failure and not
        // left to the destructor.
        EXPECT_EQ(Entries(FDir.path()), QStringList{QStringLiteral("over.dat")});
    }
}

TEST_F(FileUtilsTest, FailureAtTheRenameRemovesTheTemporaryFileAndRefusesFurtherWrites)
{
    const QString target = Path(QStringLiteral("late"));
    TAtomicFileWriter writer(target);
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("data"));
    // Something else takes the name in the meantime: a folder with contents cannot be replaced.
    ASSERT_TRUE(QDir(FDir.path()).mkpath(QStringLiteral("late/sub")));
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(writer.ErrorString().isEmpty());
    // A failed Commit is final: the temporary file is gone, so neither more data nor a second
    // attempt is accepted.
    EXPECT_FALSE(writer.Write("more"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(Entries(FDir.path()), QStringList{QStringLiteral("late")});
    EXPECT_TRUE(QFileInfo(target).isDir());

    // Without Open there is no temporary file; Write and Commit must fail and must not create the
    // target.
    TAtomicFileWriter unopened(Path(QStringLiteral("never")));
    EXPECT_FALSE(unopened.Write("x"));
    EXPECT_FALSE(unopened.Commit());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("never"))));
}

TEST_F(FileUtilsTest, SaveKeepsPermissionsAndWritesThroughSymbolicLinks)
{
    const QString target = Path(QStringLiteral("private.ini"));
    ASSERT_TRUE(WriteRaw(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(AtomicSaveFile(target, "new"));
    struct stat st
    {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The target is replaced by a new file, which would otherwise carry a mode of its own, so the
    // old one has to be carried over. The mask drops the file type bits and leaves the permission
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const QString link = Path(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    // Renaming onto the link's own name would put a plain file in its place and leave the real
    // target old. The link must be resolved first.
    ASSERT_TRUE(AtomicSaveFile(link, "through the link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(target), QByteArray("through the link"));
}

TEST(FileNameTest, SplitsAndChangesNames)
{
    struct Case
    {
        const char* name;
        const char* path;
        const char* file;
        const char* ext;
        const char* changed; // ChangeFileExt(name, ".xml")
    };
    // The extension runs from the last dot of the file name, dot included, so "file.tar.gz" loses
    // just ".gz" and the dot in "/dir.d/" does not count. A leading dot counts as well, which
    // makes ".hidden" all extension and turns it into ".xml". A backslash is an ordinary character
    // here, not a separator.
    const Case cases[] = {
        {"/home/u/data/file.par", "/home/u/data/", "file.par", ".par", "/home/u/data/file.xml"},
        {"file.tar.gz", "", "file.tar.gz", ".gz", "file.tar.xml"},
        {"/dir.d/noext", "/dir.d/", "noext", "", "/dir.d/noext.xml"},
        {"/dir/", "/dir/", "", "", "/dir/.xml"},
        {"name.", "", "name.", ".", "name.xml"},
        {".hidden", "", ".hidden", ".hidden", ".xml"},
        {"C:\\win\\a.txt", "", "C:\\win\\a.txt", ".txt", "C:\\win\\a.xml"},
        {"", "", "", "", ".xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(ExtractFilePath(name), QString::fromUtf8(c.path));
        EXPECT_EQ(ExtractFileName(name), QString::fromUtf8(c.file));
        EXPECT_EQ(ExtractFileExt(name), QString::fromUtf8(c.ext));
        EXPECT_EQ(ChangeFileExt(name, QStringLiteral(".xml")), QString::fromUtf8(c.changed));
    }
    // An empty extension removes the old one together with its dot.
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a/b.par"), QString()), QStringLiteral("/a/b"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
    // An empty path stays empty, because an added delimiter would turn it into the root folder.
    EXPECT_EQ(IncludeTrailingPathDelimiter(QString()), QString());
}

TEST_F(FileUtilsTest, ExistenceChecksTellFilesFromFolders)
{
    const QString file = Path(QStringLiteral("f"));
    ASSERT_TRUE(WriteRaw(file, "x"));
    ASSERT_TRUE(QFile::link(file, Path(QStringLiteral("to-file"))));
    ASSERT_TRUE(QFile::link(FDir.path(), Path(QStringLiteral("to-dir"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("gone")), Path(QStringLiteral("dangling"))));
    struct Case
    {
        const char* name;
        bool file;
        bool dir;
    };
    // Links are judged by what they lead to, so a link whose target is gone counts as neither file
    // nor folder.
    const Case cases[] = {{"f", true, false},
                          {"to-file", true, false},
                          {"to-dir", false, true},
                          {"dangling", false, false},
                          {"missing", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileExists(Path(QString::fromUtf8(c.name))), c.file);
        EXPECT_EQ(DirectoryExists(Path(QString::fromUtf8(c.name))), c.dir);
    }
    EXPECT_TRUE(DirectoryExists(FDir.path()));
    EXPECT_FALSE(FileExists(FDir.path()));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(DirectoryExists(QString()));
}

namespace {

// A device read in pieces of at most 1000 bytes with no size known beforehand, as a pipe is.
class TSequentialBytes : public QIODevice
{
public:
    // Opened here, so a test can hand the device over right after building it.
    explicit TSequentialBytes(QByteArray aData) : FData(std::move(aData)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    // Hands out the smallest of the room offered, 1000 bytes and what is left. The 716813 bytes of
    // the tests thus take at least 717 calls, and at the end n is 0 and nothing is copied.
    qint64 readData(char* aData, qint64 aMax) override
    {
        const qint64 n = std::min<qint64>({aMax, 1000, FData.size() - FAt});
        std::memcpy(aData, FData.constData() + FAt, std::size_t(n));
        FAt += n;
        return n;
    }
    // QIODevice declares this pure virtual, so it has to exist; -1 refuses the write.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray FData;
    qint64 FAt = 0;
};

// The same bytes from a device that tells a size of its own beforehand, as a file does that grows or shrinks
// while it is read.
class TToldSizeBytes : public TSequentialBytes
{
public:
    TToldSizeBytes(QByteArray aData, qint64 aToldSize) : TSequentialBytes(std::move(aData)), FTold(aToldSize) {}
    // A sequential device has no size to go by, so this must be false for the told size to count.
    bool isSequential() const override { return false; }
    qint64 size() const override { return FTold; }

private:
    qint64 FTold;
};

} // namespace

// A reader of the bytes on another thread reads the buffer as it fills: it is told before the buffer moves or
// goes, and only then.
TEST_F(FileUtilsTest, ReadingThroughABufferTellsBeforeItsBufferMovesOrGoes)
{
    // Each byte is derived from its position (the first three are 0, 221 and 187), so a block that
    // is lost, doubled or shifted shows in the comparison.
    QByteArray content(700 * 1024 + 13, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 7919) >> 3);
    // An exact size fills one buffer with no release. Too small a size makes the buffer grow, and
    // too large a size makes it shrink, both after a release. The last case is stopped at its
    // second block, which also releases the buffer and leaves the output empty.
    const struct
    {
        const char* Name;
        qint64 Told;
        int FailAtBlock; // 0: none
        bool Released;
        bool Read;
    } cases[] = {
        {"the size told", content.size(), 0, false, true},
        {"more than told", 300 * 1024, 0, true, true},
        {"less than told", content.size() + 5000, 0, true, true},
        {"stopped after a block", content.size(), 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToldSizeBytes device(content, c.Told);
        QByteArray out;
        const char* reading = nullptr; // the buffer as the reader sees it, null once it was told
        int blocks = 0, releases = 0;
        bool movedUntold = false;
        // The limit equals the largest size told, content.size() + 5000, so no case is refused for
        // its size.
        const bool read = ReadDeviceThroughBuffer(
            device, out, content.size() + 5000,
            [&] {
                if (reading && reading != out.constData())
                    movedUntold = true;
                // The address is noted at the first block and not again after a release, since
                // from then on the reader no longer looks at the buffer.
                if (!reading && releases == 0)
                    reading = out.constData();
                // Returning false stops the reading. The count is at least 1 here, so a
                // FailAtBlock of 0 never matches.
                return ++blocks != c.FailAtBlock;
            },
            [&] {
                ++releases;
                // The notice has to come while the buffer is still at the noted address; if it has
                // already moved, a reader on another thread would have read freed memory.
                if (reading && reading != out.constData())
                    movedUntold = true;
                reading = nullptr;
            });
        EXPECT_EQ(read, c.Read);
        EXPECT_EQ(out, c.Read ? content : QByteArray());
        EXPECT_FALSE(movedUntold);
        EXPECT_EQ(releases > 0, c.Released);
    }
}

TEST_F(FileUtilsTest, ReadingThroughABufferGivesTheDeviceFromItsPositionAndRefusesTooMuch)
{
    QByteArray content(700 * 1024 + 13, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 7919) >> 3);
    ASSERT_TRUE(AtomicSaveFile(Path(QStringLiteral("big.bin")), content));

    QFile file(Path(QStringLiteral("big.bin")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray out = "old";
    EXPECT_TRUE(ReadDeviceThroughBuffer(file, out, content.size()));
    EXPECT_EQ(out, content);

    // Reading starts at the device's position, so the first 300000 bytes are missing and the
    // remaining 416813 replace the old output.
    ASSERT_TRUE(file.seek(300000));
    EXPECT_TRUE(ReadDeviceThroughBuffer(file, out, content.size()));
    EXPECT_EQ(out, content.mid(300000));

    ASSERT_TRUE(file.seek(0));
    // One byte less than the file holds is refused, while the exact size passed above. The output
    // ends up empty, not cut off at the limit.
    EXPECT_FALSE(ReadDeviceThroughBuffer(file, out, content.size() - 1));
    EXPECT_TRUE(out.isEmpty());

    // Without a size known beforehand the bytes are taken as they come, and the limit still holds.
    TSequentialBytes pipe(content);
    EXPECT_TRUE(ReadDeviceThroughBuffer(pipe, out, content.size()));
    EXPECT_EQ(out, content);
    // A new device, because the first one has been read to its end.
    TSequentialBytes longPipe(content);
    EXPECT_FALSE(ReadDeviceThroughBuffer(longPipe, out, 5000));
    EXPECT_TRUE(out.isEmpty());

    // A device that is not open is a failure, whereas an open one without any bytes is a success
    // with empty output.
    QBuffer closed;
    EXPECT_FALSE(ReadDeviceThroughBuffer(closed, out, 10));
    QBuffer empty;
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ReadDeviceThroughBuffer(empty, out, 10));
    EXPECT_TRUE(out.isEmpty());
}
