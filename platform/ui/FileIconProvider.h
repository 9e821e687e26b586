// The icons and type names of the file dialogs' lists, told from a file's name and whether it is a folder, never
// from what the file holds. Telling a type by content opens and reads each file a folder lists, and some files
// never answer a read (a kernel log under /proc, a pipe with no writer): the dialog would hang for good.
#pragma once

#include <QFileIconProvider>

class TNameOnlyIconProvider : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& Info) const override;
    QString type(const QFileInfo& Info) const override;
};

// The one provider every file dialog of the program uses; it lives as long as the program.
TNameOnlyIconProvider& FileDialogIconProvider();
