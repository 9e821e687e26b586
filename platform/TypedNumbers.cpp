#include "platform/TypedNumbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <string>
#include <vector>

namespace {

bool TypedDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The blanks a number may be grouped or surrounded with: space, tab, no-break space, figure space and narrow
// no-break space (the thousand separators some locales use).
bool TypedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x2007) || c == QChar(0x202F);
}

// One kind of mark among the digits: every blank is one kind, every other character its own.
QChar MarkKind(QChar c)
{
    return TypedBlank(c) ? QChar(u' ') : c;
}

// Whether the digits before and after a lone mark could be a number grouped by it: one to three digits that
// do not start with a zero, then exactly three.
bool CouldGroupThousands(QStringView Before, QStringView After)
{
    return Before.size() >= 1 && Before.size() <= 3 && Before.front() != u'0' && After.size() == 3;
}

// The whole part's digits, its groups checked: without a grouping mark any digits; with one, a first group of
// one to three digits that does not start with a zero, then groups of exactly three.
bool WholeDigits(QStringView Part, QChar Grouping, std::string& Digits)
{
    Digits.clear();
    if (Grouping.isNull()) {
        for (QChar c : Part) {
            if (!TypedDigit(c))
                return false;
            Digits += static_cast<char>(c.unicode());
        }
        return true;
    }
    int group = 0;
    bool first = true;
    for (QChar c : Part) {
        if (TypedDigit(c)) {
            Digits += static_cast<char>(c.unicode());
            ++group;
            continue;
        }
        if (MarkKind(c) != Grouping)
            return false;
        if (first ? (group < 1 || group > 3 || Digits.front() == '0') : group != 3)
            return false;
        first = false;
        group = 0;
    }
    return first || group == 3;
}

// A number's digits as a field of that many decimals writes them, at most 15 significant ones: the number scaled
// to its last digit shown, and rounded.
long double ShownDigits(long double Number, int Scale)
{
    return std::round(Number * std::pow(10.0L, Scale));
}

// Whether a single-precision float keeps the number as a field of that many decimals shows it: the float of the
// number shown reads back as the same digits.
bool KeptInSingle(long double Number, int Decimals)
{
    if (Number == 0)
        return true;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(Number))));
    const int scale = std::min(Decimals, 14 - magnitude);
    const long double shown = ShownDigits(Number, scale);
    const auto kept = static_cast<Single>(shown / std::pow(10.0L, scale));
    return std::isfinite(kept) && ShownDigits(kept, scale) == shown;
}

} // namespace

TTypedNumberError ReadTypedNumber(const QString& Text, Extended& Value, const TFormatSettings& FS,
                                  TTypedNumberRules Rules)
{
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && TypedBlank(Text.at(begin)))
        ++begin;
    while (end > begin && TypedBlank(Text.at(end - 1)))
        --end;
    if (begin == end)
        return tne_Empty;

    const QChar decimal = FS.DecimalSeparator;
    const QChar thousand = FS.ThousandSeparator;
    std::string number;
    qsizetype i = begin;
    if (Text.at(i) == u'+' || Text.at(i) == u'-' || Text.at(i) == QChar(0x2212)) {
        if (Text.at(i) != u'+')
            number += '-';
        ++i;
    }
    // The mantissa: digits and the marks that may stand among them.
    const auto isMark = [&](QChar c) {
        return c == u'.' || c == u',' || c == decimal || c == thousand || TypedBlank(c);
    };
    const qsizetype mantissaBegin = i;
    while (i < end && (TypedDigit(Text.at(i)) || isMark(Text.at(i))))
        ++i;
    const QStringView mantissa = QStringView(Text).sliced(mantissaBegin, i - mantissaBegin);
    std::string exponent;
    if (i < end && (Text.at(i) == u'e' || Text.at(i) == u'E')) {
        exponent = "e";
        ++i;
        if (i < end && (Text.at(i) == u'+' || Text.at(i) == u'-')) {
            if (Text.at(i) == u'-')
                exponent += '-';
            ++i;
        }
        const qsizetype digitsBegin = i;
        while (i < end && TypedDigit(Text.at(i)))
            exponent += static_cast<char>(Text.at(i++).unicode());
        if (i == digitsBegin)
            return tne_NotANumber;
    }
    if (i != end || mantissa.isEmpty())
        return tne_NotANumber;

    // The kinds of marks, in the order they first stand, with their counts.
    std::vector<QChar> kinds;
    std::vector<int> counts;
    QChar lastKind;
    for (QChar c : mantissa) {
        if (TypedDigit(c))
            continue;
        lastKind = MarkKind(c);
        qsizetype k = 0;
        while (k < qsizetype(kinds.size()) && kinds[k] != lastKind)
            ++k;
        if (k == qsizetype(kinds.size())) {
            kinds.push_back(lastKind);
            counts.push_back(0);
        }
        ++counts[k];
    }
    const auto countOf = [&](QChar Kind) {
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k] == Kind)
                return counts[k];
        return 0;
    };
    // "." and "," may be either; the user's own decimal separator is one too. Blanks and any other thousand
    // separator only group.
    const auto mayBeDecimal = [&](QChar Kind) { return Kind == u'.' || Kind == u',' || Kind == decimal; };
    const auto mayGroup = [&](QChar Kind) {
        return Kind == u'.' || Kind == u',' || Kind == u' ' || Kind == MarkKind(thousand);
    };

    QChar decimalKind;
    QChar groupingKind;
    if (kinds.size() > 2)
        return tne_NotANumber;
    if (kinds.size() == 2) {
        // Both: the last one, once, separates the decimals; the other groups.
        decimalKind = lastKind;
        groupingKind = kinds[0] == lastKind ? kinds[1] : kinds[0];
        if (countOf(decimalKind) != 1 || !mayBeDecimal(decimalKind) || !mayGroup(groupingKind))
            return tne_NotANumber;
    } else if (kinds.size() == 1) {
        const QChar kind = kinds[0];
        if (!mayBeDecimal(kind) || countOf(kind) > 1) {
            groupingKind = kind;
        } else if (kind == decimal) {
            decimalKind = kind;
        } else {
            const qsizetype at = mantissa.indexOf(kind);
            if (!CouldGroupThousands(mantissa.first(at), mantissa.sliced(at + 1))) {
                decimalKind = kind;
            } else if (kind == MarkKind(thousand) && Rules.ThousandsShown) {
                groupingKind = kind;
            } else {
                return tne_Unclear;
            }
        }
        if (!groupingKind.isNull() && !mayGroup(groupingKind))
            return tne_NotANumber;
    }

    QStringView wholePart = mantissa;
    QStringView fraction;
    // A whole number is written without decimals.
    if (Rules.WholeNumber && !decimalKind.isNull())
        return tne_NotWhole;
    if (!decimalKind.isNull()) {
        qsizetype at = 0;
        while (MarkKind(mantissa.at(at)) != decimalKind)
            ++at;
        wholePart = mantissa.first(at);
        fraction = mantissa.sliced(at + 1);
    }
    std::string digits;
    if (!WholeDigits(wholePart, groupingKind, digits))
        return tne_NotANumber;
    std::string fractionDigits;
    for (QChar c : fraction) {
        if (!TypedDigit(c))
            return tne_NotANumber;
        fractionDigits += static_cast<char>(c.unicode());
    }
    if (digits.empty() && fractionDigits.empty())
        return tne_NotANumber;
    number += digits.empty() ? std::string("0") : digits;
    if (!fractionDigits.empty())
        number += '.' + fractionDigits;
    number += exponent;

    long double parsed = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold is as good as zero; too large is refused.
        if (exponent.find('-') == std::string::npos)
            return tne_OutOfRange;
        parsed = number.front() == '-' ? -0.0L : 0.0L;
    } else if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        return tne_NotANumber;
    }
    if (!std::isfinite(parsed))
        return tne_OutOfRange;
    if (Rules.WholeNumber && std::trunc(parsed) != parsed)
        return tne_NotWhole;
    if (parsed < Rules.Lowest)
        return Rules.Lowest >= 0 ? tne_Negative : tne_OutOfRange;
    if (parsed > Rules.Highest)
        return tne_OutOfRange;
    if (Rules.KeptInSingleDecimals >= 0 && !KeptInSingle(parsed, Rules.KeptInSingleDecimals))
        return tne_NotKept;
    Value = static_cast<Extended>(parsed);
    return tne_None;
}

TTypedNumberRules& TTypedNumberRules::HoldingSingle()
{
    Lowest = -static_cast<Extended>(std::numeric_limits<Single>::max());
    Highest = static_cast<Extended>(std::numeric_limits<Single>::max());
    return *this;
}

TTypedNumberRules& TTypedNumberRules::HoldingInteger()
{
    Lowest = std::numeric_limits<Integer>::min();
    Highest = std::numeric_limits<Integer>::max();
    return *this;
}

TTypedNumberRules& TTypedNumberRules::HoldingByte()
{
    Lowest = 0;
    Highest = std::numeric_limits<Byte>::max();
    return *this;
}

TTypedNumberError ReadTypedNumber(const QString& Text, Extended& Value, TTypedNumberRules Rules)
{
    return ReadTypedNumber(Text, Value, UserFormatSettings(), Rules);
}

QString TypedNumberRefusal(TTypedNumberError Error, const QString& Field, const QString& Text,
                           const TFormatSettings& FS)
{
    QString message;
    switch (Error) {
    case tne_None: return QString();
    case tne_Empty: message = QCoreApplication::translate("TypedNumbers", "Please type a number."); break;
    case tne_NotANumber: message = QCoreApplication::translate("TypedNumbers", "\"%1\" is not a number.").arg(Text); break;
    case tne_Unclear:
        message = QCoreApplication::translate("TypedNumbers", "\"%1\" can be read as two numbers a thousand times apart. Please type it without thousand "
                     "separators, with \"%2\" as the decimal separator.")
                      .arg(Text, QString(FS.DecimalSeparator));
        break;
    case tne_NotWhole: message = QCoreApplication::translate("TypedNumbers", "\"%1\" is not a whole number.").arg(Text); break;
    case tne_OutOfRange: message = QCoreApplication::translate("TypedNumbers", "\"%1\" is too large a number.").arg(Text); break;
    case tne_Negative:
        message = QCoreApplication::translate("TypedNumbers", "\"%1\" is negative; the field takes no negative numbers.")
                      .arg(Text);
        break;
    case tne_NotKept:
        message = QCoreApplication::translate("TypedNumbers", "\"%1\" has more digits than the field can keep.").arg(Text);
        break;
    }
    return FieldMessage(Field, message);
}

QString TypedNumberRefusal(TTypedNumberError Error, const QString& Field, const QString& Text,
                           const TFormatSettings& FS, const TTypedNumberRules& Rules)
{
    if (Error != tne_NotKept || Rules.KeptInSingleDecimals < 0)
        return TypedNumberRefusal(Error, Field, Text, FS);
    // The number the field would keep instead, in the field's own form.
    TTypedNumberRules unchecked = Rules;
    unchecked.KeptInSingleDecimals = -1;
    Extended typed = 0;
    if (ReadTypedNumber(Text, typed, FS, unchecked) != tne_None)
        return TypedNumberRefusal(Error, Field, Text, FS);
    const auto kept = static_cast<Single>(typed);
    return FieldMessage(Field, QCoreApplication::translate("TypedNumbers",
                                                           "\"%1\" has more digits than the field can keep: it would "
                                                           "be kept as %2.")
                                   .arg(Text, FloatToStrF(kept, ffFixed, 15, Rules.KeptInSingleDecimals, FS)));
}

QString FieldMessage(const QString& Field, const QString& Message)
{
    if (Field.isEmpty())
        return Message;
    return QCoreApplication::translate("TypedNumbers", "%1: %2").arg(Field, Message);
}

QString TypedNumberRefusal(TTypedNumberError Error, const QString& Field, const QString& Text)
{
    return TypedNumberRefusal(Error, Field, Text, UserFormatSettings());
}

bool ReadFileNumber(const QString& Text, Single& Value, const TFormatSettings& FS)
{
    if (TryStrToFloat(Text, Value, FS))
        return true;
    TFormatSettings other = FS;
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        if (separator == FS.DecimalSeparator)
            continue;
        other.DecimalSeparator = separator;
        if (TryStrToFloat(Text, Value, other))
            return true;
    }
    Extended grouped = 0;
    if (ReadTypedNumber(Text, grouped, FS) != tne_None
        || std::fabs(grouped) > static_cast<Extended>(std::numeric_limits<Single>::max()))
        return false;
    Value = static_cast<Single>(grouped);
    return true;
}
