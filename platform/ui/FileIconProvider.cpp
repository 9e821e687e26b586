/*
 * Gives file dialogs their icons and type names from a path's place and kind and, for anything
 * that is no folder, from the extension in its name. The icon and type calls test in the same
 * order, root first, then folder, then the MIME type looked up by name, so a list's picture and
 * its text agree.
 */
#include "platform/ui/FileIconProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>

namespace {

bool IsRoot(const QFileInfo& Info)
{
    // cleanPath takes out dots and doubled slashes, so "/usr/.." counts as the root too.
    return QDir::cleanPath(Info.absoluteFilePath()) == QDir::rootPath();
}

// Only the name's extension: never MatchDefault or MatchContent, which open the file.
QMimeType TypeByName(const QFileInfo& Info)
{
    return QMimeDatabase().mimeTypeForFile(Info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

QIcon TNameOnlyIconProvider::icon(const QFileInfo& Info) const
{
    // The root is a folder as well, so it has to be told before isDir().
    if (IsRoot(Info))
        return icon(Drive);
    if (Info.isDir())
        return icon(Folder);
    const QMimeType mime = TypeByName(Info);
    const QIcon fallback = icon(File);
    // The theme's icon for the exact type comes first, then the one for its general family, then
    // the plain file icon.
    return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), fallback));
}

QString TNameOnlyIconProvider::type(const QFileInfo& Info) const
{
    // The same names as Qt's own provider gives, under its translation context.
    if (IsRoot(Info))
        return QGuiApplication::translate("QAbstractFileIconProvider", "Drive");
    if (Info.isDir())
        return QGuiApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
    // isFile() follows links, so a link to a file gets its target's kind of name; a link reaches
    // "Shortcut" below when its target is neither file nor folder, such as a missing one.
    if (Info.isFile()) {
        const QMimeType mime = TypeByName(Info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
    if (Info.isSymLink())
        return QGuiApplication::translate("QAbstractFileIconProvider", "Shortcut", "All other platforms");
    return QGuiApplication::translate("QAbstractFileIconProvider", "Unknown");
}

TNameOnlyIconProvider& FileDialogIconProvider()
{
    static TNameOnlyIconProvider provider;
    return provider;
}
