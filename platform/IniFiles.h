// INI files with the classic semantics the program's settings file relies on. The file is shared with other
// parts of the program (and other programs may add sections), so everything this code does not touch stays
// exactly as it was written.
//
// Reading
// - "[Name]" starts a section; "Key=Value" lines are its entries. Blanks around names, keys and values are
//   trimmed; values are taken as written (no quotes removed, no escapes).
// - Section and key lookup ignores case; names keep the spelling they were first written with.
// - Lines starting with ";" or "#", blank lines and lines that are neither a header nor "Key=Value" are kept
//   as written in their place and are never entries. Lines before the first section belong to no section.
// - Duplicates: the first section of a name is the one read and written (later ones of that name are kept
//   but ignored; EraseSection removes them all); within it the first entry of a key is read and written,
//   and DeleteKey removes every entry of the key, so no older duplicate surfaces afterwards.
// - UTF-8; a UTF-8 byte-order mark is accepted and dropped; "\n" and "\r\n" line ends are both read. Bytes
//   that are not UTF-8 read as U+FFFD, but lines the program does not change are written back byte for
//   byte. A file larger than MaxIniFileSize, or one that exists but cannot be read, reads as empty and is
//   never overwritten (writes fail), so a settings file is not replaced by a near-empty one. A file that
//   reports no size (a kernel file, a device) is read to its end or one byte past the limit.
// - A missing file reads as empty.
//
// Writing
// - A changed entry is rewritten as "Key=Value" in its place (with the key as first written); writing the
//   value an entry already has leaves its line alone. A new key goes after the last entry of its section
//   (right after the header when it has none); a new section goes at the end of the file, after a blank
//   line. Blanks around a written value are dropped, as reading would drop them.
// - Every line is written with "\r\n"; the mark is not written back.
// - Files are saved atomically (FileUtils): a failed save leaves the old file as it was.
// - Every write operation returns true on success and false on failure, with LastError() telling why. It
//   refuses what would damage the file's structure: an empty section or key, a line break anywhere, "]" in
//   a section name, "=" in a key, and a key starting with "[", ";" or "#".
//
// Typed values
// - Integers are decimal, or hexadecimal after "$" or "0x" (a sign may precede either; a hexadecimal value up
//   to 32 bits wraps into the signed range, so "$FFFFFFFF" reads -1). Anything else gives the default.
// - Booleans are written "1" and "0"; any integer other than 0 reads true; anything else (including words
//   like "true") gives the default.
// - Floating-point values are written with 15 significant digits ("0.01", "1E20") and "." as the decimal
//   separator unless a TFormatSettings is given, whose DecimalSeparator is then used both ways; a text that
//   is not a finite number in that form gives the default.
// - Date-times are written "yyyy-mm-dd hh:nn:ss" (".zzz" added when there are milliseconds), independent of
//   any locale; reading accepts that form, with or without the time or the milliseconds, and gives the
//   default for anything else.
#pragma once

#include "platform/Classes.h"
#include "platform/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

struct TFormatSettings;
class TIniData;
struct TIniFileCache;

constexpr qint64 MaxIniFileSize = 16 * 1024 * 1024;

// Why the bytes are not an INI file that the classes below can keep, or empty when they are. Damaged are
// binary data (a NUL byte or another control character than a tab; a carriage return only before a line
// feed), a line that is neither blank, a comment, a section header nor "Key=Value", and an entry before
// the first section header. The classes themselves read and keep such lines; this check is for a file that
// must hold nothing but settings.
QString IniTextDamage(const QByteArray& Bytes);
// The same for a file: empty for a missing file; a file that cannot be read, a folder and a file larger
// than MaxIniFileSize are damaged too.
QString IniFileDamage(const QString& FileName);

class TCustomIniFile : public TObject
{
public:
    explicit TCustomIniFile(const QString& fileName);
    ~TCustomIniFile() override;

    const QString& FileName() const { return FFileName; }
    // The reason of the last failed write, empty after a successful one.
    const QString& LastError() const { return FLastError; }
    // The system's own reason alone ("Permission denied", in the user's language) when the last write failed
    // because the file could not be written; empty otherwise. For a message of the program's own that names
    // the file.
    const QString& LastSystemReason() const { return FLastSystemReason; }

    // A section exists when its header is in the file, even with no entries.
    virtual bool SectionExists(const QString& section) const;
    virtual bool ValueExists(const QString& section, const QString& key) const;

    virtual QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual bool WriteString(const QString& section, const QString& key, const QString& value) = 0;

    Integer ReadInteger(const QString& section, const QString& key, Integer defaultValue) const;
    bool WriteInteger(const QString& section, const QString& key, Integer value);
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    bool WriteBool(const QString& section, const QString& key, bool value);
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;
    double ReadFloat(const QString& section, const QString& key, double defaultValue,
                     const TFormatSettings& settings) const;
    // Both refuse a value that is not finite.
    bool WriteFloat(const QString& section, const QString& key, double value);
    bool WriteFloat(const QString& section, const QString& key, double value, const TFormatSettings& settings);
    TDateTime ReadDateTime(const QString& section, const QString& key, TDateTime defaultValue) const;
    bool WriteDateTime(const QString& section, const QString& key, TDateTime value);

    // The keys of a section in file order (each key once), empty when the section is missing.
    virtual QStringList ReadSection(const QString& section) const = 0;
    // The names of all sections in file order (each name once).
    virtual QStringList ReadSections() const = 0;
    // "Key=Value" for every key of a section, in file order, with the value that ReadString gives.
    virtual QStringList ReadSectionValues(const QString& section) const = 0;
    virtual bool EraseSection(const QString& section) = 0;
    virtual bool DeleteKey(const QString& section, const QString& key) = 0;
    // Writes pending changes to the file (TMemIniFile); nothing to do for TIniFile.
    virtual bool UpdateFile() = 0;

protected:
    bool SetResult(bool ok, const QString& error = QString(), const QString& systemReason = QString()) const;

private:
    QString FFileName;
    mutable QString FLastError;
    mutable QString FLastSystemReason;
};

// Keeps the whole file in memory: reads it once when created, and writes it only on UpdateFile.
class TMemIniFile : public TCustomIniFile
{
public:
    explicit TMemIniFile(const QString& fileName);
    ~TMemIniFile() override;

    bool SectionExists(const QString& section) const override;
    bool ValueExists(const QString& section, const QString& key) const override;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const override;
    bool WriteString(const QString& section, const QString& key, const QString& value) override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSectionValues(const QString& section) const override;
    bool EraseSection(const QString& section) override;
    bool DeleteKey(const QString& section, const QString& key) override;
    // Saves the contents when anything changed since loading or the last save; true when nothing changed.
    // Refused when the file existed but could not be read.
    bool UpdateFile() override;

    // True when there are changes that UpdateFile has not written yet.
    bool Modified() const;
    // Drops every change and reads the file again.
    void Reload();
    // The whole text as the file would be written.
    QByteArray ToBytes() const;

private:
    std::unique_ptr<TIniData> FData;
};

// Works on the file itself: every read reads the file, every write, erase or delete saves it at once, so
// other writers of the shared file are never overwritten with stale contents. A read does not read the file
// again while its inode, size, modification and status-change times stay as they were at the last read,
// provided that read began more than two seconds after the file was last changed (time stamps are coarse,
// so a write right after a recent change might keep all of them). Not for use by several threads at once.
class TIniFile : public TCustomIniFile
{
public:
    explicit TIniFile(const QString& fileName);
    ~TIniFile() override;

    bool SectionExists(const QString& section) const override;
    bool ValueExists(const QString& section, const QString& key) const override;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const override;
    bool WriteString(const QString& section, const QString& key, const QString& value) override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSectionValues(const QString& section) const override;
    bool EraseSection(const QString& section) override;
    bool DeleteKey(const QString& section, const QString& key) override;
    bool UpdateFile() override;

    // The clock the two-second rule reads, in seconds and nanoseconds since the epoch (the real time when
    // empty); tests set their own so that a file ages without waiting. Returns the previous one.
    using TClock = std::function<std::pair<qint64, long>()>;
    static TClock SetClock(TClock Clock);

private:
    const TIniData& Data() const;

    mutable std::unique_ptr<TIniFileCache> FCache;
};
