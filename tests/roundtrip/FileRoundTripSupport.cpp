/*
 * Reads saved XML, CSV and text files back with a parser of its own and turns each into a flat map
 * from keys such as "pair0.in" to values, which CompareValues holds against the expected ones. A
 * reader gets the bytes through Load or OwnLines, takes the decimal separator and the date formats
 * from the file or from fixed rules, and then converts field by field with OwnNumber and
 * OwnDateTime. Text that does not convert becomes NaN, which CompareValues reports as a failure
 * where a number is expected. The readers keep no state between calls; TestNow is the one value
 * that tests can change for each other.
 */
#include "FileRoundTripSupport.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace FileRoundTrip {

namespace {

// The mark for a number or date that could not be read. It is unequal even to itself, so test for
// it with std::isnan and not with ==.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A missing node or attribute gives an empty string, since pugixml's null handles can be read.
// Callers therefore need no checks of their own: OwnNumber turns the empty text into NaN.
QString Attr(const pugi::xml_node& aNode, const char* aName)
{
    return QString::fromUtf8(aNode.attribute(aName).value());
}

// Records a test failure itself, so a caller just returns its empty values on false. A file that
// cannot be opened ends here too, because its empty bytes hold no document element.
bool Load(pugi::xml_document& aDoc, const QString& aPath)
{
    const QByteArray bytes = ReadFileBytes(aPath);
    const pugi::xml_parse_result result =
        aDoc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    EXPECT_TRUE(result) << aPath.toStdString() << ": " << result.description();
    return bool(result);
}

// The "Item" children of an item block, decoded from its Base64 text when it is written encoded.
std::vector<pugi::xml_node> ItemsOf(const pugi::xml_node& aItemsData, std::vector<std::unique_ptr<pugi::xml_document>>& aKeep)
{
    // The nodes returned are handles into a document's memory. For an encoded block that document
    // is the one put into aKeep, so aKeep must outlive the use of the result.
    std::vector<pugi::xml_node> items;
    pugi::xml_node holder = aItemsData;
    if (QString::fromUtf8(aItemsData.attribute("Encoded").value()).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        // The line breaks that wrap the Base64 text are no data and go before decoding.
        const QByteArray xml = QByteArray::fromBase64(QByteArray(aItemsData.text().get()).replace("\r", "").replace("\n", ""));
        aKeep.push_back(std::make_unique<pugi::xml_document>());
        const pugi::xml_parse_result result = aKeep.back()->load_buffer(xml.constData(), size_t(xml.size()));
        EXPECT_TRUE(result) << "an encoded item block that does not read: " << result.description();
        // The decoded text is a document of its own, whose root takes the place of the item block;
        // from here on both forms are read alike.
        holder = aKeep.back()->document_element();
    }
    for (const pugi::xml_node item : holder.children("Item"))
        items.push_back(item);
    return items;
}

// How one file writes its numbers and dates, as told by its own header. An empty date format leads
// to NaN, since no year, month or day can then be found.
struct TLocalSettings
{
    QChar Decimal = QLatin1Char('.');
    QString DateFormat;
    QString TimeFormat;
};

// A header without LocalSettings is recorded as a failure, but reading goes on with a dot as the
// decimal separator and empty formats.
TLocalSettings LocalSettingsOf(const pugi::xml_node& aHeader)
{
    const pugi::xml_node local = aHeader.child("LocalSettings");
    EXPECT_TRUE(local) << "no LocalSettings in the header";
    TLocalSettings settings;
    const QString decimal = Attr(local, "DecimalSeparator");
    // Without this check an empty attribute would be indexed at 0, past its end; the default dot
    // stays instead.
    if (!decimal.isEmpty())
        settings.Decimal = decimal[0];
    settings.DateFormat = Attr(local, "DateFormat");
    settings.TimeFormat = Attr(local, "TimeFormat");
    return settings;
}

QVariant CreationOf(const pugi::xml_node& aHeader, const TLocalSettings& aSettings)
{
    const pugi::xml_node creation = aHeader.child("Creation");
    return OwnDateTime(Attr(creation, "Date"), aSettings.DateFormat, Attr(creation, "Time"), aSettings.TimeFormat);
}

// A number, or the text itself when it is not one.
QVariant NumberOrText(const QString& aText, QChar aDecimal, bool aAlsoDot)
{
    const double number = OwnNumber(aText, aDecimal, aAlsoDot);
    // Keeping the text lets CompareValues tell it from a number: text found where a number is
    // expected fails and is shown in the message.
    return std::isnan(number) ? QVariant(aText) : QVariant(number);
}

} // namespace

// The list covers both decimal separators: a dot in "C", a comma in "de_DE" and "hu_HU". The
// vector is static, so the reference stays valid after the call.
const std::vector<const char*>& Locales()
{
    static const std::vector<const char*> locales = {"C", "de_DE", "hu_HU"};
    return locales;
}

// The fixed moment as days since 1899-12-30 with the time as a fraction of a day: 46088 days plus
// 49509 / 86400, about 46088.57302.
TDateTime WrittenAt()
{
    // 2026-03-07 13:45:09
    return double(QDate(1899, 12, 30).daysTo(QDate(2026, 3, 7))) + (13 * 3600 + 45 * 60 + 9) / 86400.0;
}

// Gives a reference that a test may assign to. A changed value stays for the rest of the process,
// so a test that changes it has to put WrittenAt() back.
TDateTime& TestNow()
{
    static TDateTime now = WrittenAt();
    return now;
}

// The files write times to the second, so half a second, about 0.0000058 day, absorbs rounding
// while a time one second off still fails.
TExpect CreationExpect()
{
    return {QStringLiteral("Creation"), WrittenAt(), 0.5 / 86400.0};
}

// Goes through the expected values only: a key found in the file but not expected is passed over,
// and a missing one is a failure that does not stop the others from being checked.
void CompareValues(const TExpected& aExpected, const TValues& aFound, const QString& aWhat)
{
    for (const TExpect& e : aExpected) {
        const auto found = aFound.constFind(e.Key);
        if (found == aFound.cend()) {
            ADD_FAILURE() << aWhat.toStdString() << ": " << e.Key.toStdString() << " not found";
            continue;
        }
        // The expected value's type picks the comparison: text must match exactly, with no
        // tolerance and no conversion to a number.
        if (e.Value.typeId() == QMetaType::QString) {
            EXPECT_EQ(found->toString(), e.Value.toString()) << aWhat.toStdString() << ": " << e.Key.toStdString();
            continue;
        }
        bool ok = false;
        const double value = found->toDouble(&ok);
        const double wanted = e.Value.toDouble();
        // With AsSingle both sides are narrowed first. The Single nearest to 0.1 is about
        // 0.1000000015 as a double; it differs from the double 0.1 until both are floats.
        // Otherwise a difference equal to the tolerance still passes.
        const bool differs = e.AsSingle ? float(value) != float(wanted) : std::fabs(value - wanted) > e.Tolerance;
        if (!ok || found->typeId() == QMetaType::QString || std::isnan(value) || differs)
            ADD_FAILURE() << aWhat.toStdString() << ": " << e.Key.toStdString() << " is "
                          << found->toString().toStdString() << ", not " << QString::number(wanted, 'g', 17).toStdString();
    }
}

namespace {

// The HART unit code of a unit's text, as the windows and the HART unit table name units; -1 for a text the table
// does not know.
int HartCodeOf(const QString& aUnit)
{
    static const QMap<QString, int> codes{
        {"m", 45},    {"cm", 48},   {"mm", 49},    {"ft", 44},     {"inch", 47}, {"in", 47},    {"m3", 43},
        {"cum", 43},  {"m³", 43},    {"litre", 41}, {"liter", 41}, {"l", 41},      {"gal", 40},  {"gallon", 40}, {"ft3", 112},
        {"cuft", 112}, {"mA", 39},  {"%", 57},     {"degC", 32},   {"V", 58},    {"mV", 36},    {"kg", 61},
        {"t", 62},    {"tons", 62}, {"dB", 244},   {"bar", 7},     {"Bar", 7},   {"sec", 51},   {"s", 51},
    };
    // The lookup is case sensitive, which is why "bar" and "Bar" both have an entry, while "MM"
    // would give -1.
    return codes.value(aUnit, -1);
}

// Walks the elements depth first and checks each attribute named <name>Code against the unit text
// in <name> on the same element. aPairs adds up over the whole recursion, so the caller sets it to
// 0 first.
void WalkUnitCodes(const pugi::xml_node& aNode, const QString& aWhat, int& aPairs)
{
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        for (pugi::xml_attribute code = child.first_attribute(); code; code = code.next_attribute()) {
            const QString name = QString::fromUtf8(code.name());
            // An attribute called just "Code" would leave an empty partner name, so at least one
            // character must stand before the ending.
            if (!name.endsWith(QLatin1String("Code")) || name.size() <= 4)
                continue;
            // Dropping the last four letters gives the partner: "DistanceUnitCode" belongs to
            // "DistanceUnit". A code without such a text beside it is not checked.
            const pugi::xml_attribute text = child.attribute(name.chopped(4).toUtf8().constData());
            if (!text)
                continue;
            const QString unit = QString::fromUtf8(text.value());
            const int held = code.as_int(-1);
            // An empty unit with code 0 is the agreed way to say "no unit". An empty unit with
            // another code goes on and fails, as the table has no empty text.
            if (unit.isEmpty() && held == 0)
                continue;
            ++aPairs;
            const int wanted = HartCodeOf(unit);
            EXPECT_NE(wanted, -1) << aWhat.toStdString() << ": the unit \"" << unit.toStdString() << "\" of <"
                                  << child.name() << "> is none of the test's table";
            EXPECT_EQ(held, wanted) << aWhat.toStdString() << ": <" << child.name() << "> " << name.toStdString()
                                    << " beside \"" << unit.toStdString() << "\"";
        }
        WalkUnitCodes(child, aWhat, aPairs);
    }
}

} // namespace

// Returns the number of pairs compared, so a caller can tell a file whose codes were checked from
// one that had none. Mismatches are recorded as failures and do not change the count.
int ExpectUnitCodesNameTheirUnits(const QString& aPath, const QString& aWhat)
{
    const QByteArray bytes = ReadFileBytes(aPath);
    // The first byte that is not white space decides whether the file is taken for XML.
    if (!bytes.trimmed().startsWith('<'))
        return 0; // a text or CSV file holds no codes
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        return 0; // the own reader tells
    int pairs = 0;
    WalkUnitCodes(doc, aWhat, pairs);
    return pairs;
}

// Both the texts and their order must match, and no dialog may have come up that the test did not
// prepare for.
void ExpectOnly(const TScriptedDialogs& aDialogs, const QStringList& aMessages)
{
    EXPECT_EQ(aDialogs.MessageTexts(), aMessages);
    EXPECT_TRUE(aDialogs.Unexpected().isEmpty()) << aDialogs.Unexpected().join('\n').toStdString();
}

// A file that cannot be opened looks like an empty one; the callers report that in their own way.
// The bytes come unchanged, with "\r\n" left for OwnLines to convert.
QByteArray ReadFileBytes(const QString& aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The whole trimmed text must be a number, or the result is NaN. With a comma as separator "1,5"
// gives 1.5, and "1.5" gives NaN unless aAlsoDot allows both.
double OwnNumber(const QString& aText, QChar aDecimalSeparator, bool aAlsoDot)
{
    QString text = aText.trimmed();
    if (text.isEmpty())
        return NaN;
    if (aDecimalSeparator != QLatin1Char('.')) {
        // A dot in a file that declares another separator means that a number was written with the
        // wrong one; reading it anyway would hide that.
        if (!aAlsoDot && text.contains(QLatin1Char('.')))
            return NaN;
        // Every separator is replaced, so a grouped number such as "1,234,5" becomes "1.234.5",
        // stops at the second dot and is refused below.
        text.replace(aDecimalSeparator, QLatin1Char('.'));
    }
    const QByteArray latin = text.toLatin1();
    double value = 0;
    const char* end = latin.constData() + latin.size();
    // from_chars does not depend on the locale in force, so the result is the same under each
    // entry of Locales().
    const auto [stop, error] = std::from_chars(latin.constData(), end, value);
    // Requiring the parse to reach the end refuses trailing text: "12 m" is NaN, not 12.
    if (error != std::errc() || stop != end)
        return NaN;
    return value;
}

namespace {

// Digits and letters form separate groups and anything else just divides them: "2026-03-07" gives
// 2026, 03, 07, and "45PM" gives 45 and PM.
const QRegularExpression& GroupPattern()
{
    static const QRegularExpression groups(QStringLiteral("[0-9]+|[A-Za-z]+"));
    return groups;
}

QStringList GroupsOf(const QString& aText)
{
    QStringList found;
    for (auto it = GroupPattern().globalMatch(aText); it.hasNext();)
        found << it.next().captured();
    return found;
}

// The runs of format letters, in order ("yyyy", "mm", "dd", "h", "ampm" ...).
QStringList RunsOf(const QString& aFormat)
{
    QStringList runs;
    const QString f = aFormat.toLower();
    for (int i = 0; i < f.size();) {
        // Tested before the single letters, since "a" is none of them and each "m" of "ampm" would
        // otherwise count as a run of its own: "h:nn ampm" must give h, nn, ampm.
        if (f.mid(i, 4) == QLatin1String("ampm")) {
            runs << QStringLiteral("ampm");
            i += 4;
            continue;
        }
        const QChar c = f[i];
        if (QStringLiteral("ymdhnsz").contains(c)) {
            int n = 1;
            // Equal letters form one run, and its length matters later: "mm" is a month number,
            // "mmm" a month name.
            while (i + n < f.size() && f[i + n] == c)
                ++n;
            runs << QString(n, c);
            i += n;
        } else {
            ++i;
        }
    }
    return runs;
}

// Gives each run of the format the next group of the text, by position alone, so the separators in
// the text may differ from those in the format. A group that is missing or not a number where one
// is needed gives NaN.
double ParseDateTimeGroups(QStringList aDateGroups, const QString& aDateFormat, QStringList aTimeGroups,
                           const QString& aTimeFormat)
{
    static const QStringList months = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                       QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                       QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                       QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    int year = -1, month = -1, day = -1;
    for (const QString& run : RunsOf(aDateFormat)) {
        if (aDateGroups.isEmpty())
            return NaN;
        const QString group = aDateGroups.takeFirst();
        bool ok = true;
        // A run of three or more "m" is a month name, matched by its first three letters: "March"
        // is index 2, so month 3. An unknown name gives -1 + 1 = 0, which the date check refuses.
        // A run of three or more "d" is a weekday name; its group is used up but not evaluated.
        if (run[0] == QLatin1Char('y'))
            year = group.toInt(&ok);
        else if (run[0] == QLatin1Char('m') && run.size() >= 3)
            month = int(months.indexOf(group.left(3).toLower())) + 1;
        else if (run[0] == QLatin1Char('m'))
            month = group.toInt(&ok);
        else if (run[0] == QLatin1Char('d') && run.size() < 3)
            day = group.toInt(&ok);
        if (!ok)
            return NaN;
    }
    // Two-digit years belong to this century: 26 becomes 2026. The -1 of a missing year is left
    // alone and fails the date check.
    if (year >= 0 && year < 100)
        year += 2000;
    const QDate date(year, month, day);
    // Catches parts the format did not supply, still at -1, as well as impossible days such as 30
    // February.
    if (!date.isValid())
        return NaN;
    int hour = 0, minute = 0, second = 0;
    bool pm = false, am = false;
    for (const QString& run : RunsOf(aTimeFormat)) {
        if (aTimeGroups.isEmpty())
            return NaN;
        const QString group = aTimeGroups.takeFirst();
        bool ok = true;
        // In a time format "m" means the minute just as "n" does; that is why date and time
        // formats are walked separately. A "z" run uses up its group without adding to the result.
        switch (run[0].toLatin1()) {
        case 'h': hour = group.toInt(&ok); break;
        case 'm':
        case 'n': minute = group.toInt(&ok); break;
        case 's': second = group.toInt(&ok); break;
        case 'a':
            pm = group.compare(QStringLiteral("PM"), Qt::CaseInsensitive) == 0;
            am = group.compare(QStringLiteral("AM"), Qt::CaseInsensitive) == 0;
            break;
        default: break;
        }
        if (!ok)
            return NaN;
    }
    // 1 PM becomes 13 while 12 PM stays 12; below, 12 AM becomes 0. Without an AM or PM group the
    // hour is taken as it stands.
    if (pm && hour < 12)
        hour += 12;
    if (am && hour == 12)
        hour = 0;
    // The same day count from 1899-12-30 as in WrittenAt, so the two can be compared directly.
    return double(QDate(1899, 12, 30).daysTo(date)) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

} // namespace

double OwnDateTime(const QString& aDate, const QString& aDateFormat, const QString& aTime, const QString& aTimeFormat)
{
    return ParseDateTimeGroups(GroupsOf(aDate), aDateFormat, GroupsOf(aTime), aTimeFormat);
}

double OwnDateTimeJoined(const QString& aText, const QString& aDateFormat, const QString& aTimeFormat)
{
    const QStringList groups = GroupsOf(aText);
    // The runs in the date format tell how many groups belong to the date: with "yyyy.mm.dd" the
    // first three groups of "2026.03.07 13:45:09" are the date and the other three the time.
    const int dateGroups = int(RunsOf(aDateFormat).size());
    return ParseDateTimeGroups(groups.mid(0, dateGroups), aDateFormat, groups.mid(dateGroups), aTimeFormat);
}

// Splits one line, where a quoted field may hold the separator and doubled quotes. The result has
// at least one field, an empty one for an empty line. Line breaks inside quotes are not covered,
// since OwnLines has already cut the text.
QStringList OwnCSVFields(const QString& aLine, QChar aSeparator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < aLine.size(); ++i) {
        const QChar c = aLine[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one: the field "a""b" reads as a"b. The
            // second is skipped so that it does not close the field.
            if (c == QLatin1Char('"') && i + 1 < aLine.size() && aLine[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            // A quote opens a quoted field only at its start; later in an unquoted field it is an
            // ordinary character.
            quoted = true;
        } else if (c == aSeparator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no separator after it, so it is added here: "a;" gives two fields, the
    // second empty.
    fields << field;
    return fields;
}

QStringList OwnLines(const QString& aPath)
{
    QString text = QString::fromUtf8(ReadFileBytes(aPath));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only empty lines at the end go. Those inside stay, so that the callers' line numbers match
    // the file.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The rows of a CSV file whose first line starts with aHeader followed by the file's list separator, each split
// into its aFields fields (a row of another count is a failure and left out); aDecimal is the decimal separator
// that goes with the list separator.
std::vector<QStringList> OwnCSVRows(const QString& aPath, const QString& aHeader, int aFields, QChar& aDecimal)
{
    std::vector<QStringList> rows;
    const QStringList lines = OwnLines(aPath);
    // The size check also guarantees that the header is followed by a character, which is read as
    // the separator below.
    if (lines.isEmpty() || !lines[0].startsWith(aHeader) || lines[0].size() <= aHeader.size()) {
        ADD_FAILURE() << "no CSV header line in " << aPath.toStdString();
        return rows;
    }
    const QChar separator = lines[0][aHeader.size()];
    // A list separated by commas must use the dot for decimals; with any other separator, such as
    // ";", the comma is expected.
    aDecimal = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = OwnCSVFields(lines[i], separator);
        if (fields.size() != aFields)
            ADD_FAILURE() << "CSV line " << i << " has " << fields.size() << " fields: " << lines[i].toStdString();
        else
            rows.push_back(fields);
    }
    return rows;
}

// ---- parameter files

TValues ReadOwnParameterXml(const QString& aPath)
{
    // Keys are "P" with the ID as written, plus ".Unit" and ".UnitCode". The header is read before
    // the items because its decimal separator is needed for their values.
    TValues values;
    pugi::xml_document doc;
    if (!Load(doc, aPath))
        return values;
    const pugi::xml_node root = doc.child("Parameter_Settings_File");
    EXPECT_TRUE(root) << "no root";
    const pugi::xml_node header = root.child("Header");
    const TLocalSettings local = LocalSettingsOf(header);
    values[QStringLiteral("Creation")] = CreationOf(header, local);
    for (const pugi::xml_node item : root.child("Parameters_Data").children("Item")) {
        const QString key = QStringLiteral("P") + Attr(item, "ID");
        const int type = Attr(item, "Type").toInt();
        const QString value = Attr(item, "Value");
        // Types 2 and 3 stay text even if they look like numbers, so the comparison is by
        // characters; the other types must read with the file's own separator.
        values[key] = (type == 2 || type == 3) ? QVariant(value) : QVariant(OwnNumber(value, local.Decimal));
        // The key is set only if the attribute exists, so an expected unit that was not written is
        // reported as not found instead of comparing as an empty text.
        if (item.attribute("Unit"))
            values[key + QStringLiteral(".Unit")] = Attr(item, "Unit");
        // Unit codes are whole numbers and do not follow the file's decimal separator, hence the
        // fixed dot.
        if (item.attribute("UnitCode"))
            values[key + QStringLiteral(".UnitCode")] = OwnNumber(Attr(item, "UnitCode"), QLatin1Char('.'));
    }
    return values;
}

TValues ReadOwnParameterText(const QString& aPath)
{
    TValues values;
    static const QRegularExpression line(QStringLiteral("^P([0-9]+)_VALUE=(.*)$"));
    for (const QString& text : OwnLines(aPath)) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        // The text kind records no separator: either reads.
        values[QStringLiteral("P%1").arg(match.captured(1).toInt())] =
            NumberOrText(match.captured(2), QLatin1Char(','), true);
    }
    return values;
}

TValues ReadOwnParameterCSV(const QString& aPath)
{
    TValues values;
    QChar decimal;
    const std::vector<QStringList> rows = OwnCSVRows(aPath, QStringLiteral("Parameter Identification Number"), 3, decimal);
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        const QStringList& fields = rows[i - 1];
        // The first character is cut off and the rest read as a number, so "P012" gives the key
        // P12, the same form as in the text reader.
        const QString key = QStringLiteral("P%1").arg(fields[0].mid(1).toInt());
        const int type = fields[1].toInt();
        values[key] = (type == 2 || type == 3) ? QVariant(fields[2]) : QVariant(OwnNumber(fields[2], decimal, true));
    }
    return values;
}

// ---- linearisation files

TValues ReadOwnLinearisationXml(const QString& aPath)
{
    TValues values;
    pugi::xml_document doc;
    if (!Load(doc, aPath))
        return values;
    const pugi::xml_node root = doc.child("VMT_Settings_File");
    EXPECT_TRUE(root) << "no root";
    const TLocalSettings local = LocalSettingsOf(root.child("Header"));
    int i = 0;
    for (const pugi::xml_node item : root.child("VMT_Data").children("Item")) {
        // Pairs are numbered from 0 in file order, so a test that expects "pair0" also checks the
        // order of writing.
        const QString key = QStringLiteral("pair%1").arg(i++);
        values[key + QStringLiteral(".in")] = OwnNumber(Attr(item, "InputValue"), local.Decimal);
        values[key + QStringLiteral(".out")] = OwnNumber(Attr(item, "OutputValue"), local.Decimal);
        values[key + QStringLiteral(".inUnit")] = Attr(item, "InputUnit");
        values[key + QStringLiteral(".outUnit")] = Attr(item, "OutputUnit");
        values[key + QStringLiteral(".inCode")] = OwnNumber(Attr(item, "InputUnitCode"), QLatin1Char('.'));
        values[key + QStringLiteral(".outCode")] = OwnNumber(Attr(item, "OutputUnitCode"), QLatin1Char('.'));
    }
    return values;
}

TValues ReadOwnLinearisationCSV(const QString& aPath)
{
    TValues values;
    const QStringList lines = OwnLines(aPath);
    static const QRegularExpression header(QStringLiteral("^Source \\[(.*)\\](.)Output \\[(.*)\\]$"));
    // For "Source [m];Output [mm]" the captures are "m", ";" and "mm". An empty file is treated
    // like a header that does not match.
    const QRegularExpressionMatch match = lines.isEmpty() ? QRegularExpressionMatch() : header.match(lines[0]);
    if (!match.hasMatch()) {
        ADD_FAILURE() << "no CSV header line in " << aPath.toStdString();
        return values;
    }
    const QChar separator = match.captured(2)[0];
    const QChar decimal = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = OwnCSVFields(lines[i], separator);
        // The key comes from the line's position, so a faulty line leaves a gap and the pairs
        // after it keep their numbers.
        const QString key = QStringLiteral("pair%1").arg(i - 1);
        if (fields.size() != 2) {
            ADD_FAILURE() << "CSV line " << i << " has " << fields.size() << " fields: " << lines[i].toStdString();
            continue;
        }
        values[key + QStringLiteral(".in")] = OwnNumber(fields[0], decimal, true);
        values[key + QStringLiteral(".out")] = OwnNumber(fields[1], decimal, true);
        // The header names the units once for the whole table; repeating them for each pair gives
        // the keys the XML reader uses, apart from the unit codes, which this format does not
        // carry.
        values[key + QStringLiteral(".inUnit")] = match.captured(1);
        values[key + QStringLiteral(".outUnit")] = match.captured(3);
    }
    return values;
}

// ---- the echo data file and its export

TValues ReadOwnEchoData(const QString& aPath)
{
    TValues values;
    pugi::xml_document doc;
    if (!Load(doc, aPath))
        return values;
    // Holds the decoded documents behind the nodes from ItemsOf, so it has to live until the last
    // of them has been read.
    std::vector<std::unique_ptr<pugi::xml_document>> keep;
    const pugi::xml_node root = doc.child("EchoInfoStorageHolderSettingsDataBlock");
    EXPECT_TRUE(root) << "no root";
    const pugi::xml_node creation = root.child("Header").child("Creation");
    // The file's own formats, whatever the user's.
    values[QStringLiteral("Creation")] =
        OwnDateTime(Attr(creation, "Date"), QStringLiteral("yyyy.mm.dd"), Attr(creation, "Time"), QStringLiteral("h:mm:ss"));
    const QChar dot = QLatin1Char('.');

    const pugi::xml_node list = root.child("EchoListData");
    values[QStringLiteral("list.distUnit")] = Attr(list, "DistanceUnit");
    values[QStringLiteral("list.distCode")] = OwnNumber(Attr(list, "DistanceUnitCode"), dot);
    values[QStringLiteral("list.amplUnit")] = Attr(list, "AmplitudeUnit");
    values[QStringLiteral("list.amplCode")] = OwnNumber(Attr(list, "AmplitudeUnitCode"), dot);
    int i = 0;
    for (const pugi::xml_node item : ItemsOf(list.child("ItemsData"), keep)) {
        values[QStringLiteral("list%1.dist").arg(i)] = OwnNumber(Attr(item, "DistanceValue"), dot);
        values[QStringLiteral("list%1.ampl").arg(i)] = OwnNumber(Attr(item, "AmplitudeValue"), dot);
        ++i;
    }

    const pugi::xml_node map = root.child("LFEchoMapData");
    // Names such as "SampeTInUsec" must be spelled as in the file; with another spelling the
    // attribute is not found and the value becomes NaN.
    values[QStringLiteral("map0.sampleTime")] = OwnNumber(Attr(map, "SampeTInUsec"), dot);
    values[QStringLiteral("map0.distCode")] = OwnNumber(Attr(map, "DistanceValueUnitCode"), dot);
    i = 0;
    for (const pugi::xml_node item : ItemsOf(map.child("ItemsData"), keep)) {
        values[QStringLiteral("map0.s%1.dist").arg(i)] = OwnNumber(Attr(item, "DistanceValue"), dot);
        values[QStringLiteral("map0.s%1.ampl").arg(i)] = OwnNumber(Attr(item, "AmplitudeValue"), dot);
        values[QStringLiteral("map0.s%1.ad").arg(i)] = OwnNumber(Attr(item, "ADValue"), dot);
        ++i;
    }

    const pugi::xml_node threshold = root.child("ThresholdMapData");
    values[QStringLiteral("th0.distCode")] = OwnNumber(Attr(threshold, "DistanceValueUnitCode"), dot);
    values[QStringLiteral("th0.amplCode")] = OwnNumber(Attr(threshold, "AmplitudeValueUnitCode"), dot);
    const std::vector<pugi::xml_node> points = ItemsOf(threshold.child("ItemsData"), keep);
    // Only the first point is taken. Without any point the keys stay unset, and CompareValues
    // reports them as not found.
    if (!points.empty()) {
        values[QStringLiteral("th0.dist")] = OwnNumber(Attr(points[0], "DistanceValue"), dot);
        values[QStringLiteral("th0.ampl")] = OwnNumber(Attr(points[0], "AmplitudeValue"), dot);
    }

    // The maximum distance is the info parameter that carries the tricky caption.
    for (const pugi::xml_node item : ItemsOf(root.child("EchoInfoParamData").child("ItemsData"), keep)) {
        // The parameter is found by its caption, so the caption must have come through writing and
        // encoding character for character; otherwise the info keys are missing and the comparison
        // fails.
        if (Attr(item, "Caption") != QString::fromUtf8(TrickyText))
            continue;
        values[QStringLiteral("info.maxDistance")] = OwnNumber(Attr(item, "Value"), dot);
        values[QStringLiteral("info.maxDistance.unit")] = Attr(item, "ValueUnit");
        values[QStringLiteral("info.maxDistance.code")] = OwnNumber(Attr(item, "ValueUnitCode"), dot);
        values[QStringLiteral("info.maxDistance.caption")] = Attr(item, "Caption");
    }
    const pugi::xml_node distance = root.child("MeasuredDistance");
    values[QStringLiteral("mdist")] = OwnNumber(Attr(distance, "Value"), dot);
    values[QStringLiteral("mdist.code")] = OwnNumber(Attr(distance, "UnitCode"), dot);
    return values;
}

TValues ReadOwnEchoCSV(const QString& aPath)
{
    TValues values;
    const QStringList lines = OwnLines(aPath);
    if (lines.isEmpty()) {
        ADD_FAILURE() << "an empty export";
        return values;
    }
    // This export has fixed separators, ";" between fields and "," for decimals, and is split
    // without any treatment of quotes.
    const QStringList header = lines[0].split(QLatin1Char(';'));
    static const QRegularExpression unit(QStringLiteral("^Distance \\[(.*)\\]$"));
    values[QStringLiteral("unit.dist")] = unit.match(header.value(0)).captured(1);
    const QChar comma = QLatin1Char(',');
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(';'));
        if (fields.size() != 8) {
            ADD_FAILURE() << "export line " << i << " has " << fields.size() << " fields: " << lines[i].toStdString();
            continue;
        }
        const QString row = QStringLiteral("row%1").arg(i - 1);
        values[row + QStringLiteral(".dist")] = OwnNumber(fields[0], comma);
        values[row + QStringLiteral(".ad")] = OwnNumber(fields[3], comma);
        // The list columns may be empty in a row. Skipping them leaves the keys unset, where
        // storing them would put NaN into the map.
        if (!fields[5].isEmpty()) {
            values[row + QStringLiteral(".listDist")] = OwnNumber(fields[5], comma);
            values[row + QStringLiteral(".listAmpl")] = OwnNumber(fields[6], comma);
        }
    }
    return values;
}

// ---- the threshold settings file

TValues ReadOwnThresholdSettings(const QString& aPath)
{
    TValues values;
    pugi::xml_document doc;
    if (!Load(doc, aPath))
        return values;
    EXPECT_TRUE(doc.child("ThresholdCurveDSettingsDataBlock")) << "no root";
    // find_node searches the whole tree depth first and gives the first match, so the set is found
    // at whatever depth it stands.
    const pugi::xml_node set =
        doc.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "UserSettingsSet"; });
    EXPECT_TRUE(set) << "no user set";
    const QChar dot = QLatin1Char('.');
    // Found by its attribute and not by its name: the first element that carries DistUnitCode
    // supplies the distance code.
    const pugi::xml_node descriptor =
        doc.find_node([](const pugi::xml_node& n) { return bool(n.attribute("DistUnitCode")); });
    values[QStringLiteral("distCode")] = OwnNumber(Attr(descriptor, "DistUnitCode"), dot);
    values[QStringLiteral("user.gain1")] = OwnNumber(Attr(set, "GainMultipliers1"), dot);
    values[QStringLiteral("user.gain3")] = OwnNumber(Attr(set, "GainMultipliers3"), dot);
    values[QStringLiteral("user.widthAbs")] = OwnNumber(Attr(set, "Aut_width_abs"), dot);
    // The main points, in order.
    int i = 0;
    const pugi::xml_node main = set.child("MainThresholdSettings");
    // The first "Item" may lie at any depth below the main settings; the loop then follows only
    // its siblings, so items of other lists are not mixed in.
    const pugi::xml_node first =
        main.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "Item"; });
    for (pugi::xml_node item = first; item; item = item.next_sibling("Item"))
        values[QStringLiteral("user.main%1.dist").arg(i++)] = OwnNumber(Attr(item, "DistValue"), dot);
    return values;
}

// ---- the single-pair echo map file

TValues ReadOwnEchoMapXml(const QString& aPath)
{
    TValues values;
    pugi::xml_document doc;
    if (!Load(doc, aPath))
        return values;
    const pugi::xml_node root = doc.child("Echomap_Settings_File");
    EXPECT_TRUE(root) << "no root";
    const pugi::xml_node header = root.child("Header");
    const TLocalSettings local = LocalSettingsOf(header);
    values[QStringLiteral("Creation")] = CreationOf(header, local);
    int i = 0;
    for (const pugi::xml_node item : root.child("Echomap_Data").children("Item")) {
        // The same keys as in ReadOwnEchoMapCSV, so one set of expected values can serve both
        // formats, except for the creation time and the unit codes, which are read only here.
        const QString key = QStringLiteral("pair%1").arg(i++);
        values[key + QStringLiteral(".dist")] = OwnNumber(Attr(item, "Distance_Value"), local.Decimal);
        values[key + QStringLiteral(".ampl")] = OwnNumber(Attr(item, "Amplitude_Value"), local.Decimal);
        values[key + QStringLiteral(".distUnit")] = Attr(item, "Distance_Unit");
        values[key + QStringLiteral(".amplUnit")] = Attr(item, "Amplitude_Unit");
        values[key + QStringLiteral(".distCode")] = OwnNumber(Attr(item, "Distance_UnitCode"), QLatin1Char('.'));
        values[key + QStringLiteral(".amplCode")] = OwnNumber(Attr(item, "Amplitude_UnitCode"), QLatin1Char('.'));
    }
    return values;
}

TValues ReadOwnEchoMapCSV(const QString& aPath)
{
    TValues values;
    QChar decimal;
    const std::vector<QStringList> rows = OwnCSVRows(aPath, QStringLiteral("Echomap Item Identification Number"), 6, decimal);
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        const QStringList& fields = rows[i - 1];
        const QString key = QStringLiteral("pair%1").arg(i - 1);
        // Columns 1 to 4 are distance, its unit, amplitude and its unit. Column 0, the item's
        // number, and column 5 are not compared; the key comes from the row's position.
        values[key + QStringLiteral(".dist")] = OwnNumber(fields[1], decimal, true);
        values[key + QStringLiteral(".distUnit")] = fields[2];
        values[key + QStringLiteral(".ampl")] = OwnNumber(fields[3], decimal, true);
        values[key + QStringLiteral(".amplUnit")] = fields[4];
    }
    return values;
}

// ---- recordings and markers

TValues ReadOwnRecording(const QString& aPath)
{
    TValues values;
    pugi::xml_document doc;
    if (!Load(doc, aPath))
        return values;
    const pugi::xml_node root = doc.child("Tarox_Record_Data_file");
    EXPECT_TRUE(root) << "no root";
    const TLocalSettings local = LocalSettingsOf(root.child("Header"));
    int i = 0;
    // The blocks are taken whatever their element name, so children that are not elements have to
    // be passed over before the numbering goes on.
    for (const pugi::xml_node block : root.child("DataBlocks").children()) {
        if (block.type() != pugi::node_element)
            continue;
        const QString key = QStringLiteral("rec%1").arg(i++);
        values[key + QStringLiteral(".time")] =
            OwnDateTime(Attr(block, "Date"), local.DateFormat, Attr(block, "Time"), local.TimeFormat);
        // Looks for the first element of that name at any depth inside this block. If there is
        // none, the null node yields empty text, and the value becomes NaN.
        auto named = [&block](const char* Name) {
            return block.find_node([Name](const pugi::xml_node& n) { return std::string_view(n.name()) == Name; });
        };
        values[key + QStringLiteral(".pv")] = OwnNumber(Attr(named("PV"), "Value"), local.Decimal);
        values[key + QStringLiteral(".pvUnit")] = Attr(named("PV"), "Unit");
        values[key + QStringLiteral(".pvCode")] = OwnNumber(Attr(named("PV"), "UnitCode"), QLatin1Char('.'));
        values[key + QStringLiteral(".current")] = OwnNumber(Attr(named("Current"), "Value"), local.Decimal);
    }
    return values;
}

TValues ReadOwnMarkers(const QString& aPath)
{
    TValues values;
    pugi::xml_document doc;
    if (!Load(doc, aPath))
        return values;
    const pugi::xml_node root = doc.child("Tarox_Markers_Data_File");
    EXPECT_TRUE(root) << "no root";
    const TLocalSettings local = LocalSettingsOf(root.child("Header"));
    int i = 0;
    for (const pugi::xml_node item : root.child("Markers_Data").children("Item")) {
        const QString key = QStringLiteral("rec%1").arg(i++);
        values[key + QStringLiteral(".time")] =
            OwnDateTime(Attr(item, "Date"), local.DateFormat, Attr(item, "Time"), local.TimeFormat);
        // Blanks and letter case do not count in the byte text: "0A 1F" and "0a1f" compare as
        // equal.
        values[key + QStringLiteral(".bytes")] = Attr(item, "Values").remove(QLatin1Char(' ')).toLower();
    }
    return values;
}

// ---- the trend archive and the communication log

TValues ReadOwnTrendArchive(const QString& aPath)
{
    TValues values;
    const QStringList lines = OwnLines(aPath);
    // Time stamp [<date format> <time format>]<separator><field> [<unit>]...
    static const QRegularExpression header(QStringLiteral("^Time stamp \\[([^hH]*) ([hH][^\\]]*)\\](.)(.*)$"));
    const QRegularExpressionMatch match = lines.isEmpty() ? QRegularExpressionMatch() : header.match(lines[0]);
    if (!match.hasMatch()) {
        ADD_FAILURE() << "no archive header line in " << aPath.toStdString();
        return values;
    }
    // The header carries its own formats, split at the blank before the first "h": "yyyy.mm.dd
    // hh:nn:ss" gives the date part "yyyy.mm.dd" and the time part "hh:nn:ss".
    const QString dateFormat = match.captured(1);
    const QString timeFormat = match.captured(2);
    const QChar separator = match.captured(3)[0];
    const QChar decimal = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QStringList fields;
    static const QRegularExpression field(QStringLiteral("^(.*?)(?: \\[(.*)\\])?$"));
    for (const QString& text : match.captured(4).split(separator)) {
        // "PV [m]" gives the name "PV" and the unit "m"; a field without brackets gives its whole
        // text and an empty unit.
        const QRegularExpressionMatch f = field.match(text);
        fields << f.captured(1);
        values[QStringLiteral("unit.") + f.captured(1)] = f.captured(2);
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList parts = lines[i].split(separator);
        const QString key = QStringLiteral("rec%1").arg(i - 1);
        // One column more than the named fields, because the time stamp comes first; this is also
        // why the values are read from parts[k + 1].
        if (parts.size() != fields.size() + 1) {
            ADD_FAILURE() << "archive line " << i << " has " << parts.size() << " fields: " << lines[i].toStdString();
            continue;
        }
        // Date and time share one column, so the date format has to tell where the date's groups
        // end.
        values[key + QStringLiteral(".time")] = OwnDateTimeJoined(parts[0], dateFormat, timeFormat);
        for (int k = 0; k < fields.size(); ++k)
            values[key + QLatin1Char('.') + fields[k]] = OwnNumber(parts[k + 1], decimal);
    }
    return values;
}

TValues ReadOwnChartLook(const QString& aPath, const QString& aSection)
{
    TValues values;
    QString section;
    QMap<QString, QString> keys;
    for (const QString& line : OwnLines(aPath)) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Section and key are joined with "/", so equal key names in different sections stay
            // apart; if one section repeats a key, the last value counts.
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys[section + QLatin1Char('/') + line.left(equals)] = line.mid(equals + 1);
    }
    const QChar dot = QLatin1Char('.');
    values[QStringLiteral("title")] = keys.value(aSection + QStringLiteral("/Title_Name"));
    // Each axis has a section of its own, named after the chart's section with ".Left_Axis" or
    // ".Right_Axis" added. A missing key reads as empty text and gives NaN.
    values[QStringLiteral("left.min")] = OwnNumber(keys.value(aSection + QStringLiteral(".Left_Axis/Axis_Minimum")), dot);
    values[QStringLiteral("left.max")] = OwnNumber(keys.value(aSection + QStringLiteral(".Left_Axis/Axis_Maximum")), dot);
    values[QStringLiteral("right.min")] = OwnNumber(keys.value(aSection + QStringLiteral(".Right_Axis/Axis_Minimum")), dot);
    values[QStringLiteral("right.max")] = OwnNumber(keys.value(aSection + QStringLiteral(".Right_Axis/Axis_Maximum")), dot);
    return values;
}

TValues ReadOwnComLog(const QString& aPath)
{
    TValues values;
    const QStringList lines = OwnLines(aPath);
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(0), QStringLiteral("System Time\tClass\tMessage"));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList parts = lines[i].split(QLatin1Char('\t'));
        const QString key = QStringLiteral("row%1").arg(i - 1);
        // value() gives an empty text for a column that is not there, so a short line does not
        // index past the end.
        values[key + QStringLiteral(".time")] = parts.value(0);
        values[key + QStringLiteral(".class")] = parts.value(1);
        // Only the first two tabs divide columns. A message may hold tabs itself, so the remaining
        // parts are joined again: parts "a" and "b" give back "a", a tab and "b".
        values[key + QStringLiteral(".message")] = parts.mid(2).join(QLatin1Char('\t'));
    }
    return values;
}

} // namespace FileRoundTrip
