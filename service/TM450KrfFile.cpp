/*
 * Turns a text of key=value lines into parameter values and table rows, and applies them to a
 * device's parameter list and volume table. Loaded text is split into lines, and one pass over
 * them builds an index from the known keys to the places of their values; the getters look values
 * up there and convert them anew on every call. ImportKrfIntoDevice drives the whole path: header
 * checks, serial number, limits, parameters, then the table, stopping at the first step that
 * fails. The index holds line numbers and offsets, so lines and index must change together.
 */
#include "service/TM450KrfFile.h"

#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

// Check looks for this text anywhere in the first line, so extra characters around it do no harm.
const QString TTM450KrfFile::Signature = QStringLiteral("; Orvix level transmitter configuration file");
// The spaces around the colon belong to the match; a line written without them counts as having no
// serial number.
const QString TTM450KrfFile::SerialNumberPrefix = QStringLiteral("; Serial Number : ");

namespace {

// Decides the conversion: floats and integers come out of NumberValues, texts out of TextValues.
enum TKeyKind { kkFloat, kkInteger, kkText };

// Keys are compared with the file character for character, spellings such as Curent1Range and
// ElectroncsGK included, so correcting one here would stop it from being found. Being listed does
// not mean being imported: parameters 21, 44, 72 and 74 are not in CopiedParameters.
struct TKrfKey
{
    const char* Key;
    TKeyKind Kind;
    int Parameter;
};

// The keys of the older program and the parameters they feed.
const TKrfKey KrfKeys[] = {
    {"TankHeight", kkFloat, 5},
    {"DeadZone", kkFloat, 6},
    {"TimeConstant", kkInteger, 18},
    {"ProbeLength", kkFloat, 7},
    {"LengthUnit", kkInteger, 1},
    {"VolumeUnit", kkInteger, 2},
    {"New unit name", kkText, 3},
    {"Conversion factor", kkFloat, 4},
    {"Current1Item", kkInteger, 11},
    {"Curent1Range", kkInteger, 12},
    {"ScaleI1Min", kkFloat, 16},
    {"ScaleI1Max", kkFloat, 17},
    {"Error mode delay", kkInteger, 13},
    {"Checksum", kkText, 74},
    {"DetectionDelay", kkFloat, 8},
    {"Address", kkInteger, 19},
    {"PointsNumber", kkInteger, 21},
    {"ProbeType", kkInteger, 40},
    {"Offset", kkFloat, 45},
    {"Application Type", kkInteger, 43},
    {"EpsilonR", kkFloat, 49},
    {"Period of Measure", kkInteger, 46},
    {"Electronic Offset", kkInteger, 44},
    {"Electronic Offset Ref.", kkFloat, 50},
    {"ElectroncsGK", kkFloat, 47},
    {"MechanicsGK", kkFloat, 48},
    {"Ref Freq. Calib.", kkInteger, 42},
    {"Serial Number", kkInteger, 72},
    {"FrenchCommandNumber", kkText, 75},
    {"GermanCommandNumber", kkText, 76},
    {"Nomenclature Number", kkText, 73},
};

// The one number that becomes 1 instead of 0 when the file does not give it.
constexpr int EpsilonRParameter = 49;

// Rows count from 1 and have no leading zeros: the third row is Level3, not Level03.
QString LevelKey(int aRow)
{
    return QStringLiteral("Level") + QString::number(aRow);
}

QString VolumeKey(int aRow)
{
    return QStringLiteral("Volume") + QString::number(aRow);
}

} // namespace

// A negative limit becomes 0: no table key is indexed then, and a PointsNumber above 0 fails
// Check.
TTM450KrfFile::TTM450KrfFile(int aMaxTablePoints) : FMaxTablePoints(std::max(aMaxTablePoints, 0)) {}

void TTM450KrfFile::SetText(const QByteArray& aText)
{
    // The text "a\r\nb\r\n" splits into "a\r", "b\r" and an empty rest; the rest is dropped and
    // the carriage returns are cut, which leaves "a" and "b".
    QStringList lines = QString::fromUtf8(aText).split(QLatin1Char('\n'));
    // A file that ends with a line break has no further line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    SetLines(lines);
}

void TTM450KrfFile::SetLines(const QStringList& aLines)
{
    FLines = aLines;
    BuildIndex();
}

bool TTM450KrfFile::LoadFromFile(const QString& aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Opening fails for a missing file and for a locked or forbidden one alike, so existence
        // is asked separately to tell the two apart.
        FLoadProblem = QFileInfo::exists(aFileName) ? TFileProblem::Unreadable : TFileProblem::Missing;
        return false;
    }
    // A file of exactly 1048576 bytes still passes; one byte more is refused.
    if (file.size() > MaxFileBytes) {
        FLoadProblem = TFileProblem::TooBig;
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got and reports no failure itself, so the error state must be asked
    // before the bytes replace the lines loaded earlier.
    if (file.error() != QFileDevice::NoError) {
        FLoadProblem = TFileProblem::Unreadable;
        return false;
    }
    FLoadProblem = TFileProblem::None;
    SetText(bytes);
    return true;
}

void TTM450KrfFile::BuildIndex()
{
    FIndex.clear();
    QSet<QString> keys;
    for (const TKrfKey& k : KrfKeys)
        keys.insert(QString::fromLatin1(k.Key));
    for (int row = 1; row <= FMaxTablePoints; ++row) {
        keys.insert(LevelKey(row));
        keys.insert(VolumeKey(row));
    }
    // Only the distinct key lengths matter: at each "=" one candidate per length is cut out,
    // instead of searching the line once per key.
    QList<int> lengths;
    for (const QString& key : keys)
        if (!lengths.contains(key.size()))
            lengths << int(key.size());
    // For every "=" of every line, the texts of the known lengths that end there; the first "=" of the first
    // line where a key ends is where that key is found, which is what a search for key + "=" finds first.
    for (int l = 0; l < FLines.size(); ++l) {
        const QString& line = FLines[l];
        // Every "=" is tried, not just the first, because a value may itself contain text that
        // ends in a known key.
        for (int eq = int(line.indexOf(QLatin1Char('='))); eq >= 0; eq = int(line.indexOf(QLatin1Char('='), eq + 1))) {
            for (int length : lengths) {
                if (length > eq)
                    continue;
                // In "Electronic Offset=12" the "=" is at 17: length 17 yields "Electronic Offset"
                // and length 6 yields "Offset". Both are indexed with the value starting at 18.
                const QString candidate = line.mid(eq - length, length);
                // The first hit stays. Later duplicates of a key are ignored, so the order of the
                // lines in the file decides.
                if (keys.contains(candidate) && !FIndex.contains(candidate))
                    FIndex.insert(candidate, {l, eq + 1});
            }
        }
    }
}

QString TTM450KrfFile::Value(const QString& aKey) const
{
    const auto found = FIndex.constFind(aKey);
    if (found == FIndex.constEnd())
        return QString();
    // The value is untrimmed, and empty when nothing follows the "="; HasKey tells that case from
    // a missing key.
    return FLines[found->first].mid(found->second);
}

std::optional<qint64> TTM450KrfFile::SerialNumber() const
{
    if (FLines.size() < 5)
        return std::nullopt;
    const QString& line = FLines[4];
    const int at = int(line.indexOf(SerialNumberPrefix));
    if (at < 0)
        return std::nullopt;
    // Read as 64 bits, so that a number beyond the 32-bit range is compared in full with the
    // device id and not refused as unreadable.
    Int64 number = 0;
    if (!TryStrToInt64(line.mid(at + SerialNumberPrefix.size()).trimmed(), number))
        return std::nullopt;
    return number;
}

TKrfCheckResult TTM450KrfFile::Check() const
{
    // The order matters: each check may rely on the ones before it, and CheckProblem interprets
    // the first failure. A negative PointsNumber passes and simply means no table rows.
    if (FLines.isEmpty() || !FLines[0].contains(Signature))
        return krf_NoSignature;
    if (FLines.size() < 5 || !FLines[4].contains(SerialNumberPrefix))
        return krf_NoSerialNumberLine;
    if (!SerialNumber())
        return krf_BadSerialNumber;
    if (PointsNumber() > FMaxTablePoints)
        return krf_TooManyPoints;
    return krf_OK;
}

TFileProblem TTM450KrfFile::CheckProblem(TKrfCheckResult aResult) const
{
    switch (aResult) {
    case krf_NoSignature:
        // all_of is true for an empty list, so a file without a single line counts as Empty too.
        return std::all_of(FLines.begin(), FLines.end(), [](const QString& Line) { return Line.trimmed().isEmpty(); })
                   ? TFileProblem::Empty
                   : TFileProblem::NotThisKind;
    case krf_NoSerialNumberLine: return FLines.size() < 5 ? TFileProblem::CutShort : TFileProblem::Damaged;
    case krf_BadSerialNumber: return TFileProblem::Damaged;
    case krf_OK:
    case krf_TooManyPoints: break;
    }
    return TFileProblem::None;
}

Single TTM450KrfFile::Number(const QString& aKey, bool aInteger, Single aDefault) const
{
    const QString text = Value(aKey).trimmed();
    if (text.isEmpty())
        return aDefault;
    // An integer key takes whole numbers only: "12.5" is not rounded but gives the default.
    if (aInteger) {
        Integer value = 0;
        return TryStrToInt(text, value) ? Single(value) : aDefault;
    }
    // Finiteness is tested after narrowing to Single: 1e39 fits a double but becomes infinity as a
    // Single, so it gives the default. The invariant format keeps the user's regional settings out
    // of the reading.
    double value = 0;
    // A value that is no number (or no finite one) leaves the default.
    if (!TryStrToFloat(text, value, TFormatSettings::Invariant()) || !std::isfinite(Single(value)))
        return aDefault;
    return Single(value);
}

Integer TTM450KrfFile::PointsNumber() const
{
    return Integer(Number(QStringLiteral("PointsNumber"), true, 0));
}

std::map<int, Single> TTM450KrfFile::NumberValues() const
{
    // Every numeric key gets an entry, even one the file lacks. An import therefore writes the
    // default over the device's value instead of leaving that value alone.
    std::map<int, Single> values;
    for (const TKrfKey& k : KrfKeys)
        if (k.Kind != kkText)
            values[k.Parameter] = Number(QString::fromLatin1(k.Key), k.Kind == kkInteger,
                                         k.Parameter == EpsilonRParameter ? 1.0f : 0.0f);
    return values;
}

std::map<int, QString> TTM450KrfFile::TextValues() const
{
    std::map<int, QString> values;
    for (const TKrfKey& k : KrfKeys)
        if (k.Kind == kkText)
            values[k.Parameter] = Value(QString::fromLatin1(k.Key));
    return values;
}

std::vector<std::pair<Single, Single>> TTM450KrfFile::TableRows() const
{
    std::vector<std::pair<Single, Single>> rows;
    // The limit is applied here again because TableRows may be called without Check. A zero or
    // negative count gives no rows, and a row missing from the file gives 0 for both values.
    const int count = std::min(PointsNumber(), FMaxTablePoints);
    for (int row = 1; row <= count; ++row)
        rows.emplace_back(Number(LevelKey(row), false, 0), Number(VolumeKey(row), false, 0));
    return rows;
}

const std::vector<int>& TTM450KrfFile::CopiedParameters()
{
    // Parameters 80 and 81 have no key in KrfKeys, so the import leaves their values alone, yet
    // the device's list must contain them or the copy is refused.
    static const std::vector<int> parameters = {80, 81, 1,  2,  3,  4,  5,  7,  6,  8,  18, 11, 12, 13, 16,
                                                17, 19, 40, 43, 49, 46, 75, 76, 73, 45, 50, 42, 47, 48};
    return parameters;
}

// ---------------------------------------------------------------------------------------------------------

bool CopyKrfValuesToParameters(const std::map<int, Single>& aNumbers, const std::map<int, QString>& aTexts,
                               TParameterItems* aItems)
{
    if (!aItems)
        return false;
    // A list without one of the parameters takes none of them: nothing is half imported.
    for (int number : TTM450KrfFile::CopiedParameters())
        if (!aItems->GetItemByPID(number))
            return false;
    aItems->BeginUpdate();
    for (int number : TTM450KrfFile::CopiedParameters()) {
        TParameterItem* item = aItems->GetItemByPID(number);
        const auto value = aNumbers.find(number);
        const auto text = aTexts.find(number);
        // The device's parameter type decides, not the key's kind, and each type looks only in its
        // own map. An integer parameter drops the fraction toward zero: 2.9 becomes 2 and -2.9
        // becomes -2.
        switch (item->ValueType()) {
        case t_pvalue_single:
            if (value != aNumbers.end())
                item->SetValue(value->second);
            break;
        case t_pvalue_integer:
            if (value != aNumbers.end())
                item->SetValue(std::trunc(value->second));
            break;
        case t_pvalue_string:
            if (text != aTexts.end())
                item->SetValueInStr(text->second);
            break;
        default: break;
        }
    }
    aItems->EndUpdate();
    return true;
}

std::vector<int> KrfValuesOutsideLimits(const std::map<int, Single>& aNumbers, const TParameterItems* aItems)
{
    std::vector<int> refused;
    if (!aItems)
        return refused;
    for (int number : TTM450KrfFile::CopiedParameters()) {
        const TParameterItem* item = aItems->GetItemByPID(number);
        const auto value = aNumbers.find(number);
        // A parameter the list lacks is not reported here; CopyKrfValuesToParameters refuses the
        // whole import for it.
        if (!item || value == aNumbers.end())
            continue;
        if (item->ValueType() != t_pvalue_single && item->ValueType() != t_pvalue_integer)
            continue;
        // Truncated just as the copy does it, so the limits are tested on the value that will be
        // written: 10.7 fits an integer limit of 10.
        const Single v = item->ValueType() == t_pvalue_integer ? std::trunc(value->second) : value->second;
        if (!item->ThisValueIsPossibleAssignIn(v))
            refused.push_back(number);
    }
    return refused;
}

TKrfImportResult ImportKrfIntoDevice(const TTM450KrfFile& aFile, Cardinal aDeviceID,
                                     const TKrfSerialNumberQuestion& aQuestion, TParameterItems* aItems,
                                     TVMTHolder* aTable, const TKrfImportProgress& aProgress)
{
    const auto progress = [&](const QString& Message, int Position = 0, int Max = 0) {
        if (aProgress)
            aProgress(Message, Position, Max);
    };
    if (!aItems || aFile.Check() != krf_OK)
        return kri_FileRefused;
    // Check has returned krf_OK, which guarantees that the serial number exists.
    const qint64 serial = *aFile.SerialNumber();
    // The id is widened to 64 bits before the comparison, so large unsigned ids do not turn
    // negative. Without a question to ask, a mismatch counts as declined.
    if (serial < 0 || serial != qint64(aDeviceID))
        if (!aQuestion || !aQuestion(serial))
            return kri_SerialNumberDeclined;
    progress(QCoreApplication::translate("TTM450KrfFile", "Paraméterek betöltése..."));
    const std::map<int, Single> numbers = aFile.NumberValues();
    if (!KrfValuesOutsideLimits(numbers, aItems).empty())
        return kri_ValueOutsideLimits;
    if (!CopyKrfValuesToParameters(numbers, aFile.TextValues(), aItems))
        return kri_MissingParameter;
    progress(QCoreApplication::translate("TTM450KrfFile", "Paraméterek betöltése kész."));
    const Integer points = aFile.PointsNumber();
    // Without points the device's present table stays as it is; it is not emptied.
    if (points <= 0)
        return kri_OK;
    // The parameters have already been copied at this point, so a table failure does not mean an
    // unchanged device list.
    if (!aTable)
        return kri_TableFailed;
    progress(QCoreApplication::translate("TTM450KrfFile", "VMT betöltése..."), 0, points);
    const std::vector<std::pair<Single, Single>> rows = aFile.TableRows();
    aTable->BeginUpdate();
    aTable->DelAllItems();
    int row = 0;
    for (const auto& [level, volume] : rows) {
        aTable->AddNewItem(level, volume, QString());
        progress(QCoreApplication::translate("TTM450KrfFile", "VMT betöltése..."), ++row, points);
    }
    aTable->EndUpdate();
    progress(QCoreApplication::translate("TTM450KrfFile", "VMT betöltése kész."), points, points);
    // AddNewItem adds nothing to a full table, so a table whose own limit is smaller than the
    // file's row count ends up short and is reported here.
    return aTable->TableSize() == int(rows.size()) ? kri_OK : kri_TableFailed;
}
