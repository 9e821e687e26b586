// The registry of the program's own choices. The program keeps exactly one key of the user's registry
// ("Software\Qelmaro\TaroxV2_QJV", the chosen language); here every key is a section of one small INI
// file in the user's config folder, and a value a line of it.
#pragma once

#include "platform/Classes.h"

#include <QString>

class TRegistry : public TObject
{
public:
    TRegistry();
    ~TRegistry() override;

    // Opens a key ("Software\Qelmaro\TaroxV2_QJV"; a leading backslash is ignored). A key that does not
    // exist opens only with CanCreate. False leaves no key open.
    bool OpenKey(const QString& Key, bool CanCreate);
    void CloseKey();
    QString CurrentPath() const { return FCurrentPath; }

    bool KeyExists(const QString& Key) const;
    bool ValueExists(const QString& Name) const;
    // An empty text when the value or the key is missing.
    QString ReadString(const QString& Name) const;
    // False when no key is open or the file cannot be written.
    bool WriteString(const QString& Name, const QString& Value);
    bool DeleteValue(const QString& Name);

    // The file that holds the keys: "registry.ini" in the user's config folder unless a test names another.
    static QString StorageFileName();
    static void SetStorageFileName(const QString& FileName);

private:
    static QString SectionOf(const QString& Key);
    QString FCurrentPath;
};
