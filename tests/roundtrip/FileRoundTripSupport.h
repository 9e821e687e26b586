// What the file round trip compares, and the test's own readers of the files: pugixml and a plain CSV split,
// sharing no code with the program's readers, so that a value both sides get wrong the same way still shows.
#pragma once

#include "platform/Types.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TScriptedDialogs;

namespace FileRoundTrip {

// A text with what XML and CSV must escape, and accented letters.
inline constexpr const char* TrickyText = "Tank \"A\"; <1> & Öl-ház";

// The three users: the C locale, a German and a Hungarian one.
const std::vector<const char*>& Locales();

// The time every file is written at (seconds included).
TDateTime WrittenAt();
// What the test's clock answers; a kind that lets time pass moves it on.
TDateTime& TestNow();

// One value as the user saw it before the save: a number (unit codes included, as numbers) within
// Tolerance, or a text. A value the device holds in single precision (AsSingle) compares as the single a
// reader's number gives.
struct TExpect
{
    QString Key;
    QVariant Value;
    double Tolerance = 0;
    bool AsSingle = false;
};
// A single-precision value, compared as a single.
inline TExpect SingleExpect(const QString& aKey, float aValue)
{
    return {aKey, double(aValue), 0, true};
}
using TExpected = std::vector<TExpect>;
// What a reader found, by key.
using TValues = QMap<QString, QVariant>;

// The creation time a file records, to the second.
TExpect CreationExpect();

// Every expected value is found and equal; aWhat names the locales and the reader in each failure.
void CompareValues(const TExpected& aExpected, const TValues& aFound, const QString& aWhat);

// The dialogs showed exactly these messages and nothing they had no answer for.
void ExpectOnly(const TScriptedDialogs& aDialogs, const QStringList& aMessages);

// One kind of file: how the program writes it under the user's locale in force, how the program reads it
// back (the values the user then sees) and what the test's own reader finds in it.
class TFileKind
{
public:
    virtual ~TFileKind() = default;
    virtual QString FileName() const = 0;
    // What the program's load must give back.
    virtual TExpected Expected() const = 0;
    // What the test's own reader must find: the same unless the file carries more (or less) than a load gives.
    virtual TExpected ExpectedOwn() const { return Expected(); }
    virtual void Save(const QString& aPath) = 0;
    // False for a file the program only writes.
    virtual bool HasProgramReader() const { return true; }
    virtual TValues Load(const QString& aPath) = 0;
    virtual TValues ReadOwn(const QString& aPath) = 0;
    // The file holds units beside their codes (ExpectUnitCodesNameTheirUnits finds some).
    virtual bool HoldsUnitCodes() const { return false; }
};

// Every unit code the file holds beside a unit's text names that unit: in an XML file, an attribute "<name>Code"
// ("UnitCode", "InputUnitCode", "Distance_UnitCode") beside an attribute "<name>" holding the unit's text. The codes
// come from the test's own table of HART unit codes; a text it does not know fails, so that a new unit is looked at.
// The number of pairs looked at (0 for a file that is no XML).
int ExpectUnitCodesNameTheirUnits(const QString& aPath, const QString& aWhat);

// ---- the test's own readers

QByteArray ReadFileBytes(const QString& aPath);
// A number in the file with the given decimal separator ("." also taken when aAlsoDot); NaN when the text is
// not wholly a number.
double OwnNumber(const QString& aText, QChar aDecimalSeparator, bool aAlsoDot = false);
// A date and a time written with the formats of the class library's notation ("yyyy.mm.dd", "dd/mm/yyyy",
// "d mmm yyyy", "h:mm:ss", "hh:mm:ss AMPM"), as days since 1899-12-30; NaN when they do not read.
double OwnDateTime(const QString& aDate, const QString& aDateFormat, const QString& aTime, const QString& aTimeFormat);
// A date, a blank and a time in one text, as the trend archive writes its time stamps.
double OwnDateTimeJoined(const QString& aText, const QString& aDateFormat, const QString& aTimeFormat);
// The fields of a CSV line split at aSeparator, with double-quoted fields unquoted.
QStringList OwnCSVFields(const QString& aLine, QChar aSeparator);
// The lines of a text file, CR LF or LF.
QStringList OwnLines(const QString& aPath);

// Parameter files: "P<n>" the value (text or number), "P<n>.Unit", "P<n>.UnitCode" when written, "Creation".
TValues ReadOwnParameterXml(const QString& aPath);
TValues ReadOwnParameterText(const QString& aPath);
TValues ReadOwnParameterCSV(const QString& aPath);
// Linearisation files: "pair<i>.in", ".out", ".inUnit", ".outUnit", ".inCode", ".outCode".
TValues ReadOwnLinearisationXml(const QString& aPath);
TValues ReadOwnLinearisationCSV(const QString& aPath);
// The echo data file and its CSV export, with the keys of the echo kinds.
TValues ReadOwnEchoData(const QString& aPath);
TValues ReadOwnEchoCSV(const QString& aPath);
// The user set of a threshold settings file: "user.gain1", "user.gain3", "user.widthAbs", "user.main<i>.dist".
TValues ReadOwnThresholdSettings(const QString& aPath);
// The single-pair echo map file: "pair<i>.dist", ".ampl", ".distUnit", ".amplUnit", ".distCode", ".amplCode",
// and "Creation".
TValues ReadOwnEchoMapXml(const QString& aPath);
TValues ReadOwnEchoMapCSV(const QString& aPath);
// The recording's data blocks: "rec<i>.time", "rec<i>.pv", "rec<i>.current" (the blocks counted from 0 with
// the configuration blocks, as the viewer lists them: a configuration block shares its sample's row).
TValues ReadOwnRecording(const QString& aPath);
// The markers file: "rec<i>.time", "rec<i>.bytes" (hexadecimal, lower case).
TValues ReadOwnMarkers(const QString& aPath);
// The trend archive: "rec<i>.time", "rec<i>.<field>", "unit.<field>".
TValues ReadOwnTrendArchive(const QString& aPath);
// The chart look in a settings file: "title", "left.min", "left.max", "right.min", "right.max".
TValues ReadOwnChartLook(const QString& aPath, const QString& aSection);
// The communication log: "row<i>.time", ".class", ".message".
TValues ReadOwnComLog(const QString& aPath);

} // namespace FileRoundTrip
