// The configuration file (".krf") of the TM450's older PC program: a text file of "key=value" lines, read
// only. Line 1 carries the older program's signature comment, line 5 the device's serial number; the other
// values are found by key anywhere in the file and map onto TM450 parameters and the volume table.
//
// A key is found the way the older program found it: the first line (in file order) that contains the key
// directly followed by "=" anywhere, the value being the rest of that line. So the key "Offset" also finds
// the line of "Electronic Offset", whichever of the two comes first. The lines are indexed by the known keys
// once, so a long or hostile file costs one pass.
#pragma once

#include "foundation/FileProblems.h"
#include "platform/Classes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TParameterItems;

// What a .krf import needs from the file before anything is applied.
enum TKrfCheckResult {
    krf_OK,
    // Line 1 does not carry the signature.
    krf_NoSignature,
    // Fewer than five lines, or line 5 without "; Serial Number : ".
    krf_NoSerialNumberLine,
    // The text after "; Serial Number : " is not an integer.
    krf_BadSerialNumber,
    // "PointsNumber" above the device table's maximum size.
    krf_TooManyPoints,
};

class TTM450KrfFile
{
public:
    // The comment that line 1 of a file of the older program contains.
    static const QString Signature;
    // The text of line 5 before the serial number.
    static const QString SerialNumberPrefix;

    // An empty file; the table holds at most aMaxTablePoints rows (the device table's maximum size).
    explicit TTM450KrfFile(int aMaxTablePoints = 20);

    // Takes the text of a file: lines split at "\n", a "\r" before it dropped. Indexes the keys.
    void SetText(const QByteArray& aText);
    void SetLines(const QStringList& aLines);
    // Larger than a file of the older program can be (its keys and a table of the device's size take a few
    // kilobytes): LoadFromFile refuses it unread.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    // False when the file cannot be read (nothing changes then); LoadProblem tells why.
    bool LoadFromFile(const QString& aFileName);
    // Why the last LoadFromFile read nothing: Missing, Unreadable or TooBig; None after a read.
    TFileProblem LoadProblem() const { return FLoadProblem; }

    const QStringList& Lines() const { return FLines; }
    int MaxTablePoints() const { return FMaxTablePoints; }

    // The checks of the signature, the serial-number line and the point count, in this order.
    TKrfCheckResult Check() const;
    // What a failed check says of the file: one of nothing but white space is Empty, one without the
    // signature NotThisKind, one that ends before its serial-number line CutShort, a serial-number line that
    // does not read Damaged. None for krf_OK and krf_TooManyPoints, whose point count tells more.
    TFileProblem CheckProblem(TKrfCheckResult aResult) const;
    // The serial number of line 5; empty when the line or the number is missing.
    std::optional<qint64> SerialNumber() const;

    // The value of a key: the rest of the first line holding key + "="; empty without one. Only the keys the
    // import knows are indexed (the table's "Level"/"Volume" rows up to the maximum size).
    QString Value(const QString& aKey) const;
    bool HasKey(const QString& aKey) const { return FIndex.contains(aKey); }

    // "PointsNumber" (0 when missing or not a number).
    Integer PointsNumber() const;
    // The values the keys give their parameters: numbers (integers already whole) and texts. Missing or
    // unreadable numbers give their default (0, epsilon r 1), missing texts the empty text.
    std::map<int, Single> NumberValues() const;
    std::map<int, QString> TextValues() const;
    // The table rows ("Level" i, "Volume" i) for i = 1 .. PointsNumber, at most the maximum size.
    std::vector<std::pair<Single, Single>> TableRows() const;

    // The parameters the import copies into the device's list, in this order.
    static const std::vector<int>& CopiedParameters();

private:
    void BuildIndex();
    Single Number(const QString& aKey, bool aInteger, Single aDefault) const;

    int FMaxTablePoints = 20;
    TFileProblem FLoadProblem = TFileProblem::None;
    QStringList FLines;
    // Key -> (line, position of the value in it).
    QHash<QString, std::pair<int, int>> FIndex;
};

// Copies the import's values into a parameter list inside one update bracket of its items, in the order of
// CopiedParameters: a float parameter takes the number, an integer parameter the number truncated, a text
// parameter the text; parameters without a value from the file stay as they are. Stops (false) at the first
// parameter the list does not have; what was copied before stays.
bool CopyKrfValuesToParameters(const std::map<int, Single>& aNumbers, const std::map<int, QString>& aTexts,
                               TParameterItems* aItems);
// The parameters whose value from the file the list's limits refuse (empty: all fit).
std::vector<int> KrfValuesOutsideLimits(const std::map<int, Single>& aNumbers, const TParameterItems* aItems);

class TVMTHolder;

enum TKrfImportResult {
    kri_OK,
    // The header checks failed (no signature, no or a damaged serial-number line, too many points).
    kri_FileRefused,
    // The file's serial number is not the device's and the user did not confirm.
    kri_SerialNumberDeclined,
    // A value lies outside its parameter's limits: nothing was changed.
    kri_ValueOutsideLimits,
    // The list lacks a parameter: the values before it were copied.
    kri_MissingParameter,
    // The table did not take every row.
    kri_TableFailed,
};

// Asked when the file's serial number is negative or differs from the device id; true to go on.
using TKrfSerialNumberQuestion = std::function<bool(qint64 aFileSerialNumber)>;
// Progress of the import: a message and, for the table, the row reached of the rows.
using TKrfImportProgress = std::function<void(const QString& aMessage, int aPosition, int aMax)>;

// The import of a read file into the device's parameter list and volume table: the header checks, the
// serial-number question, the limits of every value, the parameters, then (with "PointsNumber" above 0) the
// table, replaced inside one update bracket. Nothing changes before the limits check has passed.
TKrfImportResult ImportKrfIntoDevice(const TTM450KrfFile& aFile, Cardinal aDeviceID,
                                     const TKrfSerialNumberQuestion& aQuestion, TParameterItems* aItems,
                                     TVMTHolder* aTable, const TKrfImportProgress& aProgress = {});
