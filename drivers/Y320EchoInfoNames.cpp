/*
 * Maps a row number to a translated name, a unit text and a whole-number flag, keeping no state
 * between calls. Numbers 3000 to 3056 go through DescriptorRow, which settles the name and the
 * kind of value together; the three public functions each use the part they need, so the row
 * layout stands in one place. SetRowName works out the rows of the two threshold sets from their
 * start numbers. Names outside that range come from a plain switch. A number found nowhere gives
 * an empty text or false.
 */
#include "drivers/Y320EchoInfoNames.h"

#include <QCoreApplication>

// The file's own names, apart from those of the files compiled with it.
namespace Y320EchoInfoNamesFile {

// The text is looked up at each call, so it follows the translators installed at that moment. The
// context must equal the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup finds nothing
// and the source text comes back.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("THART_QelY320", aText);
}

constexpr Integer DescriptorFirst = 3000;
// Inclusive: the last mask row of the calibration set, 3045 + 11.
constexpr Integer DescriptorLast = 3056;

// The places of the descriptor's mirror rows: a set's gain multipliers, its four automatic values, its three
// main points (distance and A/D value each) and its four masks (distance, width and A/D value each).
struct TSetRows
{
    // The numbers are the first rows of runs whose lengths SetRowName fixes: 4 multipliers, 3
    // automatic values, 6 main point values and 12 mask values.
    Integer Multipliers;
    Integer Automatic; // width and height relative, width and height absolute
    // Held apart because it need not follow the other three: the user set has 3011 to 3013 and
    // then 3015, the calibration set 3016 to 3018 and then 3019.
    Integer AutomaticHeightAbs;
    Integer Main;
    Integer Masks;
};
// The runs of the two sets alternate but must not overlap, since the first match wins. 3014 lies
// in no run and stays without a name.
constexpr TSetRows UserRows{3003, 3011, 3015, 3021, 3033};
constexpr TSetRows CalRows{3007, 3016, 3019, 3027, 3045};

// The kind decides the unit and whether the value is whole; Other gives no unit and, by itself, no
// whole number.
enum class TField { Other, Distance, Width, ADValue };

// The name and the kind of value of a mirror row of one set; false when the number is none of that set's.
bool SetRowName(Integer aNumber, const TSetRows& aRows, const QString& aSet, QString& aName, TField& aField)
{
    // For the user set, 3005 gives 3005 - 3003 + 1, gain multiplier 3. aField is not written here,
    // so the caller must have set it to Other.
    if (aNumber >= aRows.Multipliers && aNumber < aRows.Multipliers + 4) {
        aName = Tr(QT_TRANSLATE_NOOP("THART_QelY320", "%1: gain multiplier %2"))
                    .arg(aSet)
                    .arg(aNumber - aRows.Multipliers + 1);
        return true;
    }
    const char* const automatic[] = {QT_TRANSLATE_NOOP("THART_QelY320", "%1: automatic width, relative"),
                                     QT_TRANSLATE_NOOP("THART_QelY320", "%1: automatic height, relative"),
                                     QT_TRANSLATE_NOOP("THART_QelY320", "%1: automatic width, absolute"),
                                     QT_TRANSLATE_NOOP("THART_QelY320", "%1: automatic height, absolute")};
    for (int k = 0; k < 4; ++k) {
        const Integer at = k == 3 ? aRows.AutomaticHeightAbs : aRows.Automatic + k;
        if (aNumber == at) {
            aName = Tr(automatic[k]).arg(aSet);
            // Of the four, the absolute height alone is an A/D value. The absolute width stays
            // Other, so it gets no unit and does not count as whole.
            aField = k == 3 ? TField::ADValue : TField::Other;
            return true;
        }
    }
    const char* const points[] = {QT_TRANSLATE_NOOP("THART_QelY320", "start point"),
                                  QT_TRANSLATE_NOOP("THART_QelY320", "mid point"),
                                  QT_TRANSLATE_NOOP("THART_QelY320", "end point")};
    if (aNumber >= aRows.Main && aNumber < aRows.Main + 6) {
        // Distance and A/D value alternate, two rows to a point: 3025 in the user set gives i = 4,
        // which is even, so it is the distance of points[2], the end point.
        const Integer i = aNumber - aRows.Main;
        aField = i % 2 == 0 ? TField::Distance : TField::ADValue;
        aName = (i % 2 == 0 ? Tr(QT_TRANSLATE_NOOP("THART_QelY320", "%1: %2, distance"))
                            : Tr(QT_TRANSLATE_NOOP("THART_QelY320", "%1: %2, A/D value")))
                    .arg(aSet, Tr(points[i / 2]));
        return true;
    }
    if (aNumber >= aRows.Masks && aNumber < aRows.Masks + 12) {
        // Three rows to a mask: 3050 in the calibration set gives i = 5, so 5 / 3 + 1 makes it
        // mask 2 and 5 % 3 = 2 picks the A/D value.
        const Integer i = aNumber - aRows.Masks;
        const QString mask = Tr(QT_TRANSLATE_NOOP("THART_QelY320", "mask %1")).arg(i / 3 + 1);
        const char* const fields[] = {QT_TRANSLATE_NOOP("THART_QelY320", "%1: %2, distance"),
                                      QT_TRANSLATE_NOOP("THART_QelY320", "%1: %2, width"),
                                      QT_TRANSLATE_NOOP("THART_QelY320", "%1: %2, A/D value")};
        const TField kinds[] = {TField::Distance, TField::Width, TField::ADValue};
        aName = Tr(fields[i % 3]).arg(aSet, mask);
        aField = kinds[i % 3];
        return true;
    }
    return false;
}

bool DescriptorRow(Integer aNumber, QString& aName, TField& aField)
{
    // Set before any return, because several rows below and the multiplier rows leave the field
    // alone.
    aField = TField::Other;
    switch (aNumber) {
    case 3000: aName = Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Threshold settings initialised")); return true;
    case 3001:
        aName = Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Transmit peak amplitude"));
        aField = TField::ADValue;
        return true;
    case 3002: aName = Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Threshold gain")); return true;
    case 3020: aName = Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Fixed threshold")); return true;
    default: break;
    }
    // The calibration set is tried only when the user set has no such row. If neither has it,
    // aName stays as the caller passed it and the result is false.
    return SetRowName(aNumber, UserRows, Tr(QT_TRANSLATE_NOOP("THART_QelY320", "User set")), aName, aField)
           || SetRowName(aNumber, CalRows, Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Calibration set")), aName, aField);
}

} // namespace Y320EchoInfoNamesFile

QString Y320EchoInfoName(Integer aNumber)
{
    namespace F = Y320EchoInfoNamesFile;
    if (aNumber >= F::DescriptorFirst && aNumber <= F::DescriptorLast) {
        QString name;
        F::TField field = F::TField::Other;
        // The range is settled here: a descriptor number without a row gives an empty text and
        // does not go on to the switch.
        return F::DescriptorRow(aNumber, name, field) ? name : QString();
    }
    const char* name = nullptr;
    switch (aNumber) {
    // The device's parameters, as the family's parameter list names them.
    case 4: name = QT_TRANSLATE_NOOP("THART_QelY320", "Zero-level distance"); break;
    case 5: name = QT_TRANSLATE_NOOP("THART_QelY320", "Min. distance"); break;
    case 10: name = QT_TRANSLATE_NOOP("THART_QelY320", "Measured value assigned to 4mA"); break;
    case 11: name = QT_TRANSLATE_NOOP("THART_QelY320", "Measured value assigned to 20mA"); break;
    case 34: name = QT_TRANSLATE_NOOP("THART_QelY320", "Threshold offset"); break;
    case 67: name = QT_TRANSLATE_NOOP("THART_QelY320", "Reserve voltage"); break;
    case 68: name = QT_TRANSLATE_NOOP("THART_QelY320", "Reserve voltage minimum"); break;
    case 69: name = QT_TRANSLATE_NOOP("THART_QelY320", "Inner Error code"); break;
    case 70: name = QT_TRANSLATE_NOOP("THART_QelY320", "Detected peaks number"); break;
    case 71: name = QT_TRANSLATE_NOOP("THART_QelY320", "Selected echo power"); break;
    case 72: name = QT_TRANSLATE_NOOP("THART_QelY320", "Level Amplitude"); break;
    case 73: name = QT_TRANSLATE_NOOP("THART_QelY320", "Level position in the window"); break;
    case 74: name = QT_TRANSLATE_NOOP("THART_QelY320", "Echo loss / shooting rate"); break;
    case 75: name = QT_TRANSLATE_NOOP("THART_QelY320", "Level change speed"); break;
    case 76: name = QT_TRANSLATE_NOOP("THART_QelY320", "Head of flow"); break;
    case 77: name = QT_TRANSLATE_NOOP("THART_QelY320", "TOT1"); break;
    case 78: name = QT_TRANSLATE_NOOP("THART_QelY320", "TOT2"); break;
    case 79: name = QT_TRANSLATE_NOOP("THART_QelY320", "Current generator status (measured current)"); break;
    case 98: name = QT_TRANSLATE_NOOP("THART_QelY320", "Hardware code"); break;
    // The sample grid's coefficients of command 202.
    case 2026: name = QT_TRANSLATE_NOOP("THART_QelY320", "Sample of the transmit pulse's rise"); break;
    case 2027: name = QT_TRANSLATE_NOOP("THART_QelY320", "Distance of one sample"); break;
    case 2028: name = QT_TRANSLATE_NOOP("THART_QelY320", "Second distance correction"); break;
    case 2029: name = QT_TRANSLATE_NOOP("THART_QelY320", "Calibrated distance offset"); break;
    default: break;
    }
    return name ? F::Tr(name) : QString();
}

QString Y320EchoInfoUnit(Integer aNumber)
{
    namespace F = Y320EchoInfoNamesFile;
    QString name;
    F::TField field = F::TField::Other;
    // The name is fetched only because DescriptorRow delivers it along with the field; the kind
    // alone matters here.
    if (aNumber < F::DescriptorFirst || aNumber > F::DescriptorLast || !F::DescriptorRow(aNumber, name, field))
        return QString();
    switch (field) {
    case F::TField::ADValue: return QStringLiteral("ADInc.");
    case F::TField::Distance:
    case F::TField::Width: return F::Tr(QT_TRANSLATE_NOOP("THART_QelY320", "samples"));
    default: return QString();
    }
}

bool Y320EchoInfoIsWhole(Integer aNumber)
{
    namespace F = Y320EchoInfoNamesFile;
    // 3000, 3002 and 3020 have the kind Other, so the test at the end would take them for
    // fractional values; they must be listed here.
    switch (aNumber) {
    case 69: // the inner error code
    case 70: // the number of peaks
    case 98: // the hardware code
    case 3000:
    case 3001:
    case 3002:
    case 3020: return true;
    default: break;
    }
    QString name;
    F::TField field = F::TField::Other;
    if (aNumber < F::DescriptorFirst || aNumber > F::DescriptorLast || !F::DescriptorRow(aNumber, name, field))
        return false;
    // The relative automatic values are whole too; the absolute width is a distance, the multipliers are not.
    const bool relative = aNumber == F::UserRows.Automatic || aNumber == F::UserRows.Automatic + 1
                          || aNumber == F::CalRows.Automatic || aNumber == F::CalRows.Automatic + 1;
    // 3012 is Other but relative, so it is whole; 3013, the absolute width, and the multiplier
    // 3003 fail both tests.
    return field != F::TField::Other || relative;
}
