/*
 * Finds pictures among the compiled-in files by base name and loads them as images or pixmaps.
 * Lookups go through one index built on first use; the loaders resolve a name to its path and then
 * let Qt read the file. An unknown name becomes an empty path, which the image loader answers with
 * a warning and a null image.
 */
#include "platform/ui/BitmapResources.h"

#include <QBitmap>
#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace {

const QString ResourceRoot = QStringLiteral(":/ui");

// Name -> path; built once (the resources do not change while the program runs).
const QHash<QString, QString>& Index()
{
    // A function-local static, so the folders are walked by the first call only, even when several
    // threads make it at once.
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> result;
        QDirIterator it(ResourceRoot, {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Folders are not part of the key: of two files with the same base name, the one
            // visited later takes the entry.
            result.insert(QFileInfo(path).completeBaseName(), path);
        }
        return result;
    }();
    return index;
}

} // namespace

QString BitmapResourcePath(const QString& Name)
{
    const auto& index = Index();
    const auto exact = index.constFind(Name);
    if (exact != index.constEnd())
        return exact.value();
    for (auto it = index.constBegin(); it != index.constEnd(); ++it)
        if (it.key().compare(Name, Qt::CaseInsensitive) == 0)
            return it.value();
    return QString();
}

bool BitmapResourceExists(const QString& Name)
{
    return !BitmapResourcePath(Name).isEmpty();
}

QStringList BitmapResourceNames()
{
    QStringList names = Index().keys();
    names.sort();
    return names;
}

QImage LoadBitmapResourceImage(const QString& Name)
{
    const QString path = BitmapResourcePath(Name);
    if (path.isEmpty()) {
        qWarning().noquote() << "Bitmap resource not found:" << Name;
        return QImage();
    }
    return QImage(path);
}

QPixmap LoadBitmapResource(const QString& Name)
{
    return QPixmap::fromImage(LoadBitmapResourceImage(Name));
}

QPixmap LoadBitmapResource(const QString& Name, TColor TransparentColor)
{
    const QImage image = LoadBitmapResourceImage(Name);
    if (image.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32));
    const QColor key = ColorToQColor(TransparentColor);
    // An invalid or fully transparent key colour masks nothing, and the picture keeps its own
    // alpha.
    if (key.isValid() && key.alpha() != 0)
        pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    return pixmap;
}
