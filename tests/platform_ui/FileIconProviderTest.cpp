#include "platform/ui/Dialogs.h"
#include "platform/ui/FileIconProvider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const QByteArray PngSignature("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

struct TListedFile
{
    const char* Name;
    QByteArray Content;
    // The type its name gives, whatever it holds.
    const char* MimeByName;
};

const TListedFile ListedFiles[] = {
    {"device.par", PngSignature, "application/octet-stream"},
    {"notes.txt", PngSignature, "text/plain"},
    {"picture.png", QByteArray("[Device]\r\nP01_VALUE=1\r\n"), "image/png"},
};

QString CommentOf(const char* MimeName)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForName(QString::fromLatin1(MimeName));
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

void WriteListedFiles(const QString& Folder)
{
    for (const TListedFile& f : ListedFiles) {
        QFile file(QDir(Folder).filePath(QString::fromLatin1(f.Name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.Content);
    }
}

} // namespace

// A file's type is told by its name: a file whose content says another type keeps its name's type, and a folder
// is a folder.
TEST(FileIconProviderTest, TheTypeComesFromTheNameNeverFromTheContent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteListedFiles(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("archive.png")));
    const TNameOnlyIconProvider provider;
    for (const TListedFile& f : ListedFiles) {
        SCOPED_TRACE(f.Name);
        const QFileInfo info(QDir(dir.path()).filePath(QString::fromLatin1(f.Name)));
        EXPECT_EQ(provider.type(info), CommentOf(f.MimeByName));
        EXPECT_FALSE(provider.icon(info).isNull());
    }
    const QFileInfo folder(QDir(dir.path()).filePath(QStringLiteral("archive.png")));
    EXPECT_EQ(provider.type(folder), QStringLiteral("Folder"));
    EXPECT_EQ(provider.icon(folder).cacheKey(), provider.icon(QAbstractFileIconProvider::Folder).cacheKey());
}

// The program's file dialog lists a folder without opening one of its files: a file that never answers a read (a
// kernel log under /proc) would hang the program for good. The folder's files are watched for every open while
// the dialog lists them with their types.
TEST(FileIconProviderTest, TheFileDialogListsAFolderWithoutOpeningItsFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteListedFiles(dir.path());
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN | IN_ACCESS), 0);

    QStringList opened;
    std::map<QString, QString> typesShown;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            // The user types the folder into the name field, as into "/proc/".
            auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            bool loaded = false;
            QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog,
                             [&](const QString& Path) { loaded = loaded || QDir(Path) == QDir(dir.path()); });
            dialog->setDirectory(dir.path());
            // A limit only a hung listing reaches.
            const QDeadlineTimer limit(30000);
            const auto allTyped = [&] {
                const QModelIndex parent = model->index(dir.path());
                if (!loaded || model->rowCount(parent) < int(std::size(ListedFiles)))
                    return false;
                for (const TListedFile& f : ListedFiles)
                    if (model->type(model->index(QDir(dir.path()).filePath(QString::fromLatin1(f.Name)))).isEmpty())
                        return false;
                return true;
            };
            while (!allTyped() && !limit.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            for (const TListedFile& f : ListedFiles)
                typesShown[QString::fromLatin1(f.Name)] =
                    model->type(model->index(QDir(dir.path()).filePath(QString::fromLatin1(f.Name))));
            dialog->reject();
        }
    });
    TFileDialogRequest request;
    request.Kind = fdkSave;
    request.Filter = QStringLiteral("All files|*");
    request.InitialDir = QDir::homePath();
    EXPECT_FALSE(DialogService().FileDialog(request));

    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0 && !(event->mask & IN_ISDIR))
                opened << QString::fromLocal8Bit(event->name);
            p += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    for (const TListedFile& f : ListedFiles)
        EXPECT_EQ(typesShown[QString::fromLatin1(f.Name)], CommentOf(f.MimeByName)) << f.Name;
}
