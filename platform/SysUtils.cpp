#include "platform/SysUtils.h"

#include "platform/DateUtils.h"
#include "platform/Exceptions.h"
#include "platform/UserLocale.h"

#include <utility>

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>

// ---------------------------------------------------------------------------------------------------------
// Format settings

namespace {

const QStringList& EnglishShortMonthNames()
{
    static const QStringList names = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                      QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                      QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                      QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    return names;
}

const QStringList& EnglishLongMonthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

const QStringList& EnglishShortDayNames()
{
    static const QStringList names = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                                      QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                                      QStringLiteral("Sat")};
    return names;
}

const QStringList& EnglishLongDayNames()
{
    static const QStringList names = {
        QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
        QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
    return names;
}

// An entry of a name list, 1-based; a settings record whose lists were never filled falls back to English.
QString NameAt(const QStringList& names, const QStringList& fallback, int index)
{
    if (index >= 1 && index <= names.size())
        return names.at(index - 1);
    if (index >= 1 && index <= fallback.size())
        return fallback.at(index - 1);
    return QString();
}

bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

QChar AsciiUpper(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : c;
}

// A literal text in the class library's notation: quoted so that none of its letters is read as a field.
QString QuoteLiteral(const QString& text)
{
    if (text.isEmpty())
        return text;
    if (!text.contains(u'"'))
        return u'"' + text + u'"';
    if (!text.contains(u'\''))
        return u'\'' + text + u'\'';
    QString result;
    for (QChar c : text)
        result += c == u'"' ? QStringLiteral("'\"'") : QStringLiteral("\"") + c + u'"';
    return result;
}

// The first character of a format that is neither a field letter nor quoted text, or def when none.
QChar FirstSeparator(const QString& qtFormat, QChar def)
{
    bool quoted = false;
    for (QChar c : qtFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !c.isLetter())
            return c;
    }
    return def;
}

// Formats of currency amounts, as the class library numbers them (0-3 positive, 0-15 negative); "1" stands
// for the amount and "$" for the currency string.
const char* const PositiveCurrencyPatterns[] = {"$1", "1$", "$ 1", "1 $"};
const char* const NegativeCurrencyPatterns[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                                "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

QString ApplyCurrencyPattern(const char* pattern, const QString& amount, const QString& currency)
{
    QString result;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '1')
            result += amount;
        else if (*p == '$')
            result += currency;
        else
            result += QLatin1Char(*p);
    }
    return result;
}

// Finds which of the class library's currency formats a locale's currency text follows.
void DetectCurrencyFormats(const QLocale& locale, Byte& positive, Byte& negative)
{
    const QString marker = QStringLiteral("\u00A4");
    auto normalise = [&](QString text) {
        text.replace(locale.negativeSign(), QStringLiteral("-"));
        for (QChar& c : text)
            if (c.isSpace())
                c = u' ';
        return text;
    };
    const QString pos = normalise(locale.toCurrencyString(1.0, marker, 0));
    const QString neg = normalise(locale.toCurrencyString(-1.0, marker, 0));
    positive = 0;
    negative = 1;
    for (int i = 0; i < 4; ++i)
        if (ApplyCurrencyPattern(PositiveCurrencyPatterns[i], QStringLiteral("1"), marker) == pos)
            positive = static_cast<Byte>(i);
    for (int i = 0; i < 16; ++i)
        if (ApplyCurrencyPattern(NegativeCurrencyPatterns[i], QStringLiteral("1"), marker) == neg)
            negative = static_cast<Byte>(i);
}

} // namespace

QString QtToDateTimeFormat(const QString& qtFormat)
{
    QString result;
    bool afterHour = false; // the last field was an hour, so "m" would be read as minutes
    const int n = qtFormat.size();
    int i = 0;
    while (i < n) {
        const QChar c = qtFormat.at(i);
        if (c == u'\'') {
            // '' is a quote character; 'text' is literal text.
            if (i + 1 < n && qtFormat.at(i + 1) == u'\'') {
                result += QuoteLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            QString literal;
            ++i;
            while (i < n) {
                if (qtFormat.at(i) == u'\'') {
                    if (i + 1 < n && qtFormat.at(i + 1) == u'\'') {
                        literal += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += qtFormat.at(i++);
            }
            result += QuoteLiteral(literal);
            continue;
        }
        if (!c.isLetter()) {
            result += c;
            ++i;
            continue;
        }
        int count = 1;
        while (i + count < n && qtFormat.at(i + count) == c)
            ++count;
        switch (c.unicode()) {
        case u'd':
            result += QString(std::min(count, 4), u'd');
            afterHour = false;
            break;
        case u'M':
            result += QString(std::min(count, 4), u'm');
            afterHour = false;
            break;
        case u'y':
            result += count <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            afterHour = false;
            break;
        case u'h':
        case u'H':
            result += QString(std::min(count, 2), u'h');
            afterHour = true;
            break;
        case u'm':
            // Minutes are "m" only right after an hour; elsewhere "n", which never means a month.
            result += QString(std::min(count, 2), afterHour ? u'm' : u'n');
            afterHour = false;
            break;
        case u's':
            result += QString(std::min(count, 2), u's');
            afterHour = false;
            break;
        case u'z':
            result += count >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
            afterHour = false;
            break;
        case u'a':
        case u'A':
            if (count == 1 && i + 1 < n && (qtFormat.at(i + 1) == u'p' || qtFormat.at(i + 1) == u'P'))
                ++count;
            result += QStringLiteral("AMPM");
            afterHour = false;
            break;
        case u't':
            // A time zone has no counterpart; drop it with the blank before it.
            if (result.endsWith(u' '))
                result.chop(1);
            break;
        default:
            result += QuoteLiteral(QString(count, c));
            afterHour = false;
            break;
        }
        i += count;
    }
    return result.trimmed();
}

TFormatSettings TFormatSettings::Invariant()
{
    TFormatSettings fs;
    fs.CurrencyString = QStringLiteral("\u00A4");
    fs.CurrencyFormat = 0;
    fs.NegCurrFormat = 0;
    fs.CurrencyDecimals = 2;
    fs.DateSeparator = u'/';
    fs.TimeSeparator = u':';
    fs.ListSeparator = u',';
    fs.ShortDateFormat = QStringLiteral("MM/dd/yyyy");
    fs.LongDateFormat = QStringLiteral("dddd, dd MMMMM yyyy HH:mm:ss");
    fs.TimeAMString = QStringLiteral("AM");
    fs.TimePMString = QStringLiteral("PM");
    fs.ShortTimeFormat = QStringLiteral("HH:mm");
    fs.LongTimeFormat = QStringLiteral("HH:mm:ss");
    fs.ShortMonthNames = EnglishShortMonthNames();
    fs.LongMonthNames = EnglishLongMonthNames();
    fs.ShortDayNames = EnglishShortDayNames();
    fs.LongDayNames = EnglishLongDayNames();
    fs.ThousandSeparator = u',';
    fs.DecimalSeparator = u'.';
    fs.TwoDigitYearCenturyWindow = 50;
    return fs;
}

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale)
{
    TFormatSettings fs;
    fs.CurrencyString = locale.currencySymbol();
    DetectCurrencyFormats(locale, fs.CurrencyFormat, fs.NegCurrFormat);
    fs.CurrencyDecimals = 2;

    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    fs.DecimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.at(0);
    fs.ThousandSeparator = group.isEmpty() ? QChar(u',') : group.at(0);
    // Qt knows no list separator; the usual choice keeps lists of numbers readable.
    fs.ListSeparator = fs.DecimalSeparator == u',' ? QChar(u';') : QChar(u',');

    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    fs.ShortDateFormat = QtToDateTimeFormat(shortDate);
    fs.LongDateFormat = QtToDateTimeFormat(locale.dateFormat(QLocale::LongFormat));
    fs.ShortTimeFormat = QtToDateTimeFormat(locale.timeFormat(QLocale::ShortFormat));
    fs.LongTimeFormat = QtToDateTimeFormat(longTime);
    fs.DateSeparator = FirstSeparator(shortDate, u'/');
    fs.TimeSeparator = FirstSeparator(longTime, u':');
    fs.TimeAMString = locale.amText();
    fs.TimePMString = locale.pmText();

    fs.ShortMonthNames.clear();
    fs.LongMonthNames.clear();
    for (int month = 1; month <= 12; ++month) {
        fs.ShortMonthNames << locale.standaloneMonthName(month, QLocale::ShortFormat);
        fs.LongMonthNames << locale.standaloneMonthName(month, QLocale::LongFormat);
    }
    fs.ShortDayNames.clear();
    fs.LongDayNames.clear();
    for (int day : {7, 1, 2, 3, 4, 5, 6}) { // Qt counts from Monday, the class library from Sunday
        fs.ShortDayNames << locale.dayName(day, QLocale::ShortFormat);
        fs.LongDayNames << locale.dayName(day, QLocale::LongFormat);
    }
    fs.TwoDigitYearCenturyWindow = 50;
    return fs;
}

namespace {
const TFormatSettings*& UserFormatSettingsOverride()
{
    static const TFormatSettings* settings = nullptr;
    return settings;
}
} // namespace

const TFormatSettings* ExchangeUserFormatSettingsOverride(const TFormatSettings* Settings)
{
    return std::exchange(UserFormatSettingsOverride(), Settings);
}

const TFormatSettings& UserFormatSettings()
{
    if (const TFormatSettings* given = UserFormatSettingsOverride())
        return *given;
    // Derived from the user's locale and language, again only when either changed (a language chosen, a locale a test
    // stands in).
    static TFormatSettings settings;
    static int derivedAt = -1;
    if (derivedAt != UserFormatsGeneration()) {
        derivedAt = UserFormatsGeneration();
        settings = UserFormatsOf(UserLocale(), UserLanguage());
    }
    return settings;
}

TScopedUserFormatSettings::TScopedUserFormatSettings(TFormatSettings Settings)
    : FSettings(std::move(Settings)), FPrevious(UserFormatSettingsOverride())
{
    UserFormatSettingsOverride() = &FSettings;
}

TScopedUserFormatSettings::~TScopedUserFormatSettings()
{
    UserFormatSettingsOverride() = FPrevious;
}

// ---------------------------------------------------------------------------------------------------------
// Decimal digits of floating-point values

namespace {

// value = 0.D1D2D3... * 10^Exponent; no trailing zero digits; zero has no digits.
struct TDecimal
{
    bool Negative = false;
    int Exponent = 0;
    std::string Digits;

    bool IsZero() const { return Digits.empty(); }
    // The digit for 10^power, 0 outside the digits.
    char DigitAtPower(int power) const
    {
        const int index = Exponent - 1 - power;
        return index >= 0 && index < static_cast<int>(Digits.size()) ? Digits[static_cast<size_t>(index)] : '0';
    }
};

void Normalise(TDecimal& d)
{
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    if (d.Digits.empty()) {
        d.Negative = false;
        d.Exponent = 0;
    }
}

// The significant digits of a finite value, correctly rounded to 40 of them: more than any later rounding
// of ours needs.
TDecimal RawDecimal(Extended value)
{
    TDecimal d;
    if (value == 0)
        return d;
    d.Negative = std::signbit(value);
    char buffer[96];
    // Both give the exact value correctly rounded to 40 digits; the double one is many times faster, and
    // every value that fits a double (nearly all) takes it.
    const double narrow = static_cast<double>(std::fabs(value));
    const auto result =
        static_cast<Extended>(narrow) == std::fabs(value)
            ? std::to_chars(buffer, buffer + sizeof buffer, narrow, std::chars_format::scientific, 40)
            : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 40);
    const char* p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.Digits += *p;
    int exponent = 0;
    if (p < result.ptr) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, result.ptr, exponent);
    }
    d.Exponent = exponent + 1;
    Normalise(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; keep may be zero or negative.
void RoundTo(TDecimal& d, int keep)
{
    if (d.IsZero() || keep >= static_cast<int>(d.Digits.size()))
        return;
    if (keep < 0) {
        d = TDecimal();
        return;
    }
    const bool up = d.Digits[static_cast<size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<size_t>(keep));
    if (up) {
        while (!d.Digits.empty() && d.Digits.back() == '9')
            d.Digits.pop_back();
        if (d.Digits.empty()) {
            d.Digits = "1";
            d.Exponent += 1;
        } else {
            d.Digits.back() = static_cast<char>(d.Digits.back() + 1);
        }
    }
    Normalise(d);
}

// At most `precision` significant digits and at most `decimals` digits after the decimal point.
TDecimal ToDecimal(Extended value, int precision, int decimals)
{
    TDecimal d = RawDecimal(value);
    if (!d.IsZero())
        RoundTo(d, std::min(precision, d.Exponent + decimals));
    return d;
}

QString Special(Extended value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return QString();
}

QString Padded(unsigned long long value, int digits)
{
    QString text = QString::number(value);
    if (text.size() < digits)
        text.prepend(QString(digits - text.size(), u'0'));
    return text;
}

QString ExponentText(int exponent, int minDigits, bool alwaysSign)
{
    QString text = QStringLiteral("E");
    if (exponent < 0)
        text += u'-';
    else if (alwaysSign)
        text += u'+';
    return text + Padded(static_cast<unsigned long long>(std::abs(exponent)), minDigits);
}

// The digits of the integer part ("" for a value below one), without sign.
QString IntegerDigits(const TDecimal& d)
{
    QString text;
    for (int power = d.Exponent - 1; power >= 0; --power)
        text += QLatin1Char(d.DigitAtPower(power));
    return text;
}

QString WithThousands(const QString& digits, QChar separator)
{
    if (separator.isNull())
        return digits;
    QString text;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        text += digits.at(i);
        const int remaining = n - 1 - i;
        if (remaining > 0 && remaining % 3 == 0)
            text += separator;
    }
    return text;
}

// General format of a value already rounded to `precision` digits.
QString GeneralText(const TDecimal& d, int precision, int exponentDigits, const TFormatSettings& fs)
{
    if (d.IsZero())
        return QStringLiteral("0");
    QString text = d.Negative ? QStringLiteral("-") : QString();
    const QString digits = QString::fromLatin1(d.Digits.data(), static_cast<qsizetype>(d.Digits.size()));
    // Fixed notation while the integer digits fit the precision and the value is at least 1E-4; below that
    // the general format switches to scientific notation ("1E-5"), as existing number texts have it.
    if (d.Exponent > precision || d.Exponent < -3) {
        text += digits.at(0);
        if (digits.size() > 1)
            text += fs.DecimalSeparator + digits.mid(1);
        return text + ExponentText(d.Exponent - 1, exponentDigits, false);
    }
    if (d.Exponent <= 0)
        return text + u'0' + fs.DecimalSeparator + QString(-d.Exponent, u'0') + digits;
    text += IntegerDigits(d);
    if (digits.size() > d.Exponent)
        text += fs.DecimalSeparator + digits.mid(d.Exponent);
    return text;
}

QString ExponentFormText(const TDecimal& d, int precision, int exponentDigits, const TFormatSettings& fs)
{
    QString text = d.Negative ? QStringLiteral("-") : QString();
    std::string digits = d.Digits;
    digits.resize(static_cast<size_t>(precision), '0');
    text += QLatin1Char(digits[0]);
    if (precision > 1)
        text += fs.DecimalSeparator + QString::fromLatin1(digits.data() + 1, precision - 1);
    return text + ExponentText(d.IsZero() ? 0 : d.Exponent - 1, exponentDigits, true);
}

QString FloatToText(Extended value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    const QString special = Special(value);
    if (!special.isEmpty())
        return special;
    precision = std::clamp(precision, 1, 18);
    switch (format) {
    case ffGeneral: return GeneralText(ToDecimal(value, precision, 9999), precision, std::clamp(digits, 0, 4), fs);
    case ffExponent:
        return ExponentFormText(ToDecimal(value, precision, 9999), precision, std::clamp(digits, 0, 4), fs);
    case ffFixed:
    case ffNumber:
    case ffCurrency: break;
    }
    digits = std::clamp(digits, 0, 18);
    const TDecimal d = ToDecimal(value, precision, digits);
    if (d.Exponent > precision) // more integer digits than the precision holds
        return GeneralText(ToDecimal(value, precision, 9999), precision, std::clamp(digits, 0, 4), fs);
    QString integer = IntegerDigits(d);
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    if (format != ffFixed)
        integer = WithThousands(integer, fs.ThousandSeparator);
    QString amount = integer;
    if (digits > 0) {
        amount += fs.DecimalSeparator;
        for (int power = -1; power >= -digits; --power)
            amount += QLatin1Char(d.DigitAtPower(power));
    }
    const bool negative = d.Negative && !d.IsZero();
    if (format != ffCurrency)
        return negative ? u'-' + amount : amount;
    if (negative)
        return ApplyCurrencyPattern(NegativeCurrencyPatterns[fs.NegCurrFormat < 16 ? fs.NegCurrFormat : 0], amount,
                                    fs.CurrencyString);
    return ApplyCurrencyPattern(PositiveCurrencyPatterns[fs.CurrencyFormat < 4 ? fs.CurrencyFormat : 0], amount,
                                fs.CurrencyString);
}

} // namespace

QString FloatToStr(Extended Value, const TFormatSettings& FS)
{
    return FloatToText(Value, ffGeneral, 15, 0, FS);
}

QString FloatToStr(Extended Value)
{
    return FloatToStr(Value, UserFormatSettings());
}

QString FloatToStrF(Extended Value, TFloatFormat Format, int Precision, int Digits, const TFormatSettings& FS)
{
    return FloatToText(Value, Format, Precision, Digits, FS);
}

QString FloatToStrF(Extended Value, TFloatFormat Format, int Precision, int Digits)
{
    return FloatToStrF(Value, Format, Precision, Digits, UserFormatSettings());
}

// ---------------------------------------------------------------------------------------------------------
// FormatFloat

namespace {

// Digits FormatFloat works from: what FloatToStr shows.
constexpr int MaskPrecision = 15;

// One section of a FormatFloat mask, as far as its layout goes.
struct TMaskLayout
{
    int IntPlaceholders = 0;
    int MinIntDigits = 0;
    int FracPlaceholders = 0;
    int MinFracDigits = 0;
    bool Thousands = false;
    bool Scientific = false;
    bool ExponentPlus = false;
    int ExponentDigits = 0;
};

// Splits a mask into its sections at the semicolons outside quotes.
QStringList MaskSections(const QString& mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// Whether an exponent ("E+", "E-", "e+", "e-") starts at i.
bool ExponentAt(const QString& s, int i)
{
    return (s.at(i) == u'E' || s.at(i) == u'e') && i + 1 < s.size() && (s.at(i + 1) == u'+' || s.at(i + 1) == u'-');
}

TMaskLayout ScanMask(const QString& s)
{
    TMaskLayout layout;
    bool decimal = false;
    int firstIntZero = -1;
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c == u'\'' || c == u'"') {
            while (i + 1 < n && s.at(i + 1) != c)
                ++i;
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (decimal) {
                ++layout.FracPlaceholders;
                if (c == u'0')
                    layout.MinFracDigits = layout.FracPlaceholders;
            } else {
                if (c == u'0' && firstIntZero < 0)
                    firstIntZero = layout.IntPlaceholders;
                ++layout.IntPlaceholders;
            }
        } else if (c == u'.') {
            decimal = true;
        } else if (c == u',') {
            layout.Thousands = true;
        } else if (ExponentAt(s, i)) {
            layout.Scientific = true;
            layout.ExponentPlus = s.at(i + 1) == u'+';
            i += 2;
            while (i < n && s.at(i) == u'0') {
                ++layout.ExponentDigits;
                ++i;
            }
            break; // what follows the exponent is literal text
        }
    }
    if (firstIntZero >= 0)
        layout.MinIntDigits = layout.IntPlaceholders - firstIntZero;
    layout.ExponentDigits = std::min(layout.ExponentDigits, 4);
    return layout;
}

// The digits a section shows of a value, rounded as its placeholders say.
TDecimal RoundForMask(const TMaskLayout& layout, Extended value)
{
    if (layout.Scientific)
        return ToDecimal(value, std::clamp(layout.IntPlaceholders + layout.FracPlaceholders, 1, MaskPrecision), 9999);
    return ToDecimal(value, MaskPrecision, layout.FracPlaceholders);
}

// Applies one section to the absolute value; the caller adds any minus sign.
QString ApplyMask(const QString& s, const TMaskLayout& layout, Extended value, const TFormatSettings& fs)
{
    QString integer;  // digits the integer placeholders show
    QString fraction; // digits the fraction placeholders show
    QString exponent;
    if (layout.Scientific) {
        const int placeholders = std::clamp(layout.IntPlaceholders + layout.FracPlaceholders, 1, MaskPrecision);
        const TDecimal d = RoundForMask(layout, value);
        std::string digits = d.Digits;
        digits.resize(static_cast<size_t>(std::max(placeholders, layout.IntPlaceholders)), '0');
        integer = QString::fromLatin1(digits.data(), layout.IntPlaceholders);
        fraction = QString::fromLatin1(digits.data() + layout.IntPlaceholders,
                                       static_cast<qsizetype>(digits.size()) - layout.IntPlaceholders);
        const int power = d.IsZero() ? 0 : d.Exponent - layout.IntPlaceholders;
        exponent = (power < 0             ? QStringLiteral("-")
                    : layout.ExponentPlus ? QStringLiteral("+")
                                          : QString())
                   + Padded(static_cast<unsigned long long>(std::abs(power)), layout.ExponentDigits);
    } else {
        const TDecimal d = RoundForMask(layout, value);
        integer = IntegerDigits(d);
        if (integer.size() < layout.MinIntDigits)
            integer.prepend(QString(layout.MinIntDigits - integer.size(), u'0'));
        for (int power = -1; power >= -layout.FracPlaceholders; --power)
            fraction += QLatin1Char(d.DigitAtPower(power));
    }
    while (fraction.size() > layout.MinFracDigits && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString out;
    const int intCount = integer.size();
    int intIndex = 0;  // integer placeholders met so far
    int fracIndex = 0; // fraction placeholders met so far
    bool leadingDone = false;
    bool decimalDone = false;
    auto putIntegerDigit = [&](int position) {
        out += integer.at(position);
        const int remaining = intCount - 1 - position;
        if (layout.Thousands && !layout.Scientific && remaining > 0 && remaining % 3 == 0
            && !fs.ThousandSeparator.isNull())
            out += fs.ThousandSeparator;
    };
    // Digits beyond the integer placeholders go where the first placeholder or the decimal point is.
    auto putLeading = [&]() {
        if (leadingDone)
            return;
        leadingDone = true;
        for (int position = 0; position < intCount - layout.IntPlaceholders; ++position)
            putIntegerDigit(position);
    };
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n && s.at(j) != c)
                out += s.at(j++);
            i = j;
            continue;
        }
        if ((c == u'0' || c == u'#') && !decimalDone) {
            putLeading();
            const int position = intCount - layout.IntPlaceholders + intIndex++;
            if (position >= 0)
                putIntegerDigit(position);
        } else if ((c == u'0' || c == u'#') && decimalDone) {
            if (fracIndex < fraction.size())
                out += fraction.at(fracIndex);
            ++fracIndex;
        } else if (c == u'.' && !decimalDone) {
            putLeading();
            decimalDone = true;
            if (!fraction.isEmpty())
                out += fs.DecimalSeparator;
        } else if (c == u'.' || c == u',') {
            // Further decimal points and every thousands mark only shape the number.
        } else if (ExponentAt(s, i)) {
            out += c + exponent;
            i += 1;
            while (i + 1 < n && s.at(i + 1) == u'0')
                ++i;
            // Text after the exponent is copied as it stands.
            for (int j = i + 1; j < n; ++j) {
                const QChar t = s.at(j);
                if (t == u'\'' || t == u'"') {
                    int k = j + 1;
                    while (k < n && s.at(k) != t)
                        out += s.at(k++);
                    j = k;
                } else {
                    out += t;
                }
            }
            break;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString FormatFloat(const QString& Format, Extended Value, const TFormatSettings& FS)
{
    const QString special = Special(Value);
    if (!special.isEmpty())
        return special;
    const QStringList sections = MaskSections(Format);
    // A negative or zero section left empty falls back to the positive one.
    auto sectionFor = [&](int index) {
        return index > 0 && (index >= sections.size() || sections.at(index).isEmpty()) ? 0 : index;
    };
    int section = sectionFor(Value > 0 ? 0 : Value < 0 ? 1 : 2);
    QString mask = sections.at(section);
    if (mask.isEmpty())
        return FloatToText(Value, ffGeneral, 15, 0, FS);
    TMaskLayout layout = ScanMask(mask);
    Extended magnitude = std::fabs(Value);

    // A value that rounds to zero is zero: the zero section, and no minus sign.
    const TDecimal rounded = RoundForMask(layout, magnitude);
    if (rounded.IsZero()) {
        magnitude = 0;
        if (sectionFor(2) != section) {
            section = sectionFor(2);
            mask = sections.at(section);
            layout = ScanMask(mask);
        }
    } else if (!layout.Scientific && rounded.Exponent > 18) {
        // Beyond what fixed digits can show.
        return FloatToText(Value, ffGeneral, 15, 0, FS);
    }
    const QString text = ApplyMask(mask, layout, magnitude, FS);
    return Value < 0 && magnitude != 0 && section == 0 ? u'-' + text : text;
}

QString FormatFloat(const QString& Format, Extended Value)
{
    return FormatFloat(Format, Value, UserFormatSettings());
}

// ---------------------------------------------------------------------------------------------------------
// Reading numbers

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Checks the float syntax and rewrites the text into the plain ASCII form std::from_chars reads:
// [-]digits[.digits][e[-]digits], or "inf"/"nan".
bool NormaliseFloatText(const QString& s, QChar decimalSeparator, std::string& out)
{
    int i = 0;
    int n = s.size();
    while (i < n && IsBlank(s.at(i)))
        ++i;
    while (n > i && IsBlank(s.at(n - 1)))
        --n;
    out.clear();
    if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) {
        if (s.at(i) == u'-')
            out += '-';
        ++i;
    }
    const QString rest = s.mid(i, n - i);
    if (rest.compare(QLatin1String("INF"), Qt::CaseInsensitive) == 0) {
        out += "inf";
        return true;
    }
    if (rest.compare(QLatin1String("NAN"), Qt::CaseInsensitive) == 0) {
        out = "nan";
        return true;
    }
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    int mantissaDigits = 0;
    while (i < n && isDigit(s.at(i))) {
        out += static_cast<char>(s.at(i++).unicode());
        ++mantissaDigits;
    }
    if (i < n && s.at(i) == decimalSeparator) {
        out += '.';
        ++i;
        while (i < n && isDigit(s.at(i))) {
            out += static_cast<char>(s.at(i++).unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (s.at(i) == u'e' || s.at(i) == u'E')) {
        out += 'e';
        ++i;
        if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) {
            if (s.at(i) == u'-')
                out += '-';
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && isDigit(s.at(i))) {
            out += static_cast<char>(s.at(i++).unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

template <class T>
bool ParseFloat(const QString& s, T& value, const TFormatSettings& fs)
{
    std::string text;
    if (!NormaliseFloatText(s, fs.DecimalSeparator, text))
        return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    T parsed{};
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec == std::errc() && result.ptr == last) {
        value = parsed;
        return true;
    }
    if (result.ec != std::errc::result_out_of_range)
        return false;
    // Out of the type's range: too large is an error, too small is zero (or the nearest tiny value).
    long double wide = 0;
    const auto wideResult = std::from_chars(first, last, wide);
    if (wideResult.ec == std::errc::result_out_of_range) {
        // Beyond even the widest type: a huge exponent is an error, a tiny one is zero.
        if (text.find("e-") == std::string::npos)
            return false;
        value = text[0] == '-' ? -T(0) : T(0);
        return true;
    }
    if (std::fabs(wide) > static_cast<long double>(std::numeric_limits<T>::max()))
        return false;
    value = static_cast<T>(wide);
    return true;
}

[[noreturn]] void RaiseInvalidFloat(const QString& s)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
}

[[noreturn]] void RaiseInvalidInteger(const QString& s)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

// Reads an integer text into a magnitude and sign: leading blanks, a sign, then decimal digits or
// hexadecimal ones after "$", "0x" or "0X". Fails on anything else, including trailing text.
bool ParseIntegerText(const QString& s, bool& negative, bool& hex, unsigned long long& magnitude)
{
    int i = 0;
    const int n = s.size();
    while (i < n && IsBlank(s.at(i)))
        ++i;
    negative = false;
    if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) {
        negative = s.at(i) == u'-';
        ++i;
    }
    hex = false;
    if (i < n && s.at(i) == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && s.at(i) == u'0' && (s.at(i + 1) == u'x' || s.at(i + 1) == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == n)
        return false;
    magnitude = 0;
    const unsigned base = hex ? 16 : 10;
    for (; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        unsigned digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        if (magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / base)
            return false;
        magnitude = magnitude * base + digit;
    }
    return true;
}

// A hexadecimal text may give the whole bit pattern of the type ("$FFFFFFFF" is -1 as a 32-bit integer).
template <class T>
bool ParseInteger(const QString& s, T& value)
{
    using U = std::make_unsigned_t<T>;
    bool negative = false;
    bool hex = false;
    unsigned long long magnitude = 0;
    if (!ParseIntegerText(s, negative, hex, magnitude))
        return false;
    const unsigned long long maxPositive = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    if (hex) {
        if (magnitude > static_cast<unsigned long long>(std::numeric_limits<U>::max()))
            return false;
        const U bits = static_cast<U>(negative ? U(0) - static_cast<U>(magnitude) : static_cast<U>(magnitude));
        value = static_cast<T>(bits);
        return true;
    }
    if (negative) {
        if (magnitude > maxPositive + 1)
            return false;
        value = static_cast<T>(U(0) - static_cast<U>(magnitude));
        return true;
    }
    if (magnitude > maxPositive)
        return false;
    value = static_cast<T>(magnitude);
    return true;
}

} // namespace

bool TryStrToFloat(const QString& S, Extended& Value, const TFormatSettings& FS)
{
    return ParseFloat(S, Value, FS);
}

bool TryStrToFloat(const QString& S, Extended& Value)
{
    return TryStrToFloat(S, Value, UserFormatSettings());
}

bool TryStrToFloat(const QString& S, double& Value, const TFormatSettings& FS)
{
    return ParseFloat(S, Value, FS);
}

bool TryStrToFloat(const QString& S, double& Value)
{
    return TryStrToFloat(S, Value, UserFormatSettings());
}

namespace {
TTextValueToFloat& InstalledTextValueToFloat()
{
    static TTextValueToFloat conversion;
    return conversion;
}
} // namespace

bool TextValueToFloat(const QString& Text, double& Value)
{
    if (const TTextValueToFloat& conversion = InstalledTextValueToFloat())
        return conversion(Text, Value);
    return TryStrToFloat(Text, Value);
}

void SetTextValueToFloat(TTextValueToFloat Conversion)
{
    InstalledTextValueToFloat() = std::move(Conversion);
}

bool TryStrToFloat(const QString& S, Single& Value, const TFormatSettings& FS)
{
    return ParseFloat(S, Value, FS);
}

bool TryStrToFloat(const QString& S, Single& Value)
{
    return TryStrToFloat(S, Value, UserFormatSettings());
}

Extended StrToFloat(const QString& S, const TFormatSettings& FS)
{
    Extended value = 0;
    if (!ParseFloat(S, value, FS))
        RaiseInvalidFloat(S);
    return value;
}

Extended StrToFloat(const QString& S)
{
    return StrToFloat(S, UserFormatSettings());
}

Extended StrToFloatDef(const QString& S, Extended Default, const TFormatSettings& FS)
{
    Extended value = 0;
    return ParseFloat(S, value, FS) ? value : Default;
}

Extended StrToFloatDef(const QString& S, Extended Default)
{
    return StrToFloatDef(S, Default, UserFormatSettings());
}

bool TryStrToInt(const QString& S, Integer& Value)
{
    return ParseInteger(S, Value);
}

bool TryStrToInt64(const QString& S, Int64& Value)
{
    return ParseInteger(S, Value);
}

Integer StrToInt(const QString& S)
{
    Integer value = 0;
    if (!ParseInteger(S, value))
        RaiseInvalidInteger(S);
    return value;
}

Int64 StrToInt64(const QString& S)
{
    Int64 value = 0;
    if (!ParseInteger(S, value))
        RaiseInvalidInteger(S);
    return value;
}

Integer StrToIntDef(const QString& S, Integer Default)
{
    Integer value = 0;
    return ParseInteger(S, value) ? value : Default;
}

Int64 StrToInt64Def(const QString& S, Int64 Default)
{
    Int64 value = 0;
    return ParseInteger(S, value) ? value : Default;
}

QString IntToStr(long long Value)
{
    return QString::number(Value);
}

QString UIntToStr(unsigned long long Value)
{
    return QString::number(Value);
}

QString IntToHex(unsigned long long Value, int Digits)
{
    QString text = QString::number(Value, 16).toUpper();
    if (text.size() < Digits)
        text.prepend(QString(Digits - text.size(), u'0'));
    return text;
}

// ---------------------------------------------------------------------------------------------------------
// Format

namespace {

class TFormatter
{
public:
    TFormatter(const QString& fmt, const TVarRec* args, int count, const TFormatSettings& fs)
        : FFmt(fmt), FArgs(args), FArgCount(count), FFS(fs)
    {
    }

    QString Run()
    {
        QString out;
        const int n = FFmt.size();
        while (FPos < n) {
            const QChar c = FFmt.at(FPos++);
            if (c != u'%') {
                out += c;
                continue;
            }
            if (FPos < n && FFmt.at(FPos) == u'%') {
                out += u'%';
                ++FPos;
                continue;
            }
            out += Specifier();
        }
        return out;
    }

private:
    [[noreturn]] void Fail() const
    {
        throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(FFmt));
    }

    QChar Peek() const { return FPos < FFmt.size() ? FFmt.at(FPos) : QChar(); }

    const TVarRec& NextArg()
    {
        if (FArgIndex < 0 || FArgIndex >= FArgCount)
            Fail();
        return FArgs[FArgIndex++];
    }

    static bool IsIntegerArg(const TVarRec& arg)
    {
        return arg.Kind() == TVarRec::vtInteger || arg.Kind() == TVarRec::vtInt64 || arg.Kind() == TVarRec::vtUInt64;
    }

    static constexpr int Absent = std::numeric_limits<int>::min();

    // A number of the specifier: digits, "*" (the next argument, which may be negative), or Absent.
    int Number()
    {
        constexpr long long limit = 1 << 20;
        if (Peek() == u'*') {
            ++FPos;
            const TVarRec& arg = NextArg();
            if (!IsIntegerArg(arg))
                Fail();
            if (arg.Kind() == TVarRec::vtUInt64)
                return static_cast<int>(std::min<unsigned long long>(arg.AsUInt64(), limit));
            return static_cast<int>(std::clamp<long long>(arg.AsInt64(), -limit, limit));
        }
        if (!(Peek() >= u'0' && Peek() <= u'9'))
            return Absent;
        long long value = 0;
        while (Peek() >= u'0' && Peek() <= u'9') {
            value = std::min<long long>(value * 10 + (Peek().unicode() - u'0'), limit);
            ++FPos;
        }
        return static_cast<int>(value);
    }

    QString Specifier()
    {
        int width = Number();
        if (Peek() == u':') {
            ++FPos;
            FArgIndex = width == Absent ? 0 : std::max(width, 0);
            width = Absent;
        }
        bool left = false;
        if (width == Absent) {
            if (Peek() == u'-') {
                left = true;
                ++FPos;
            }
            width = Number();
        }
        if (width == Absent) {
            width = 0;
        } else if (width < 0) {
            // A "*" width below zero justifies to the left.
            left = true;
            width = -width;
        }
        int precision = -1; // the type's default
        if (Peek() == u'.') {
            ++FPos;
            precision = Number();
            if (precision == Absent)
                precision = 0;
            else if (precision < 0)
                precision = -1;
        }
        const QChar type = AsciiUpper(Peek());
        if (type.isNull())
            Fail();
        ++FPos;
        const QString text = Convert(type, precision, NextArg());
        if (text.size() >= width)
            return text;
        const QString padding(width - text.size(), u' ');
        return left ? text + padding : padding + text;
    }

    QString IntegerText(const TVarRec& arg, QChar type, int precision)
    {
        bool negative = false;
        unsigned long long magnitude = 0;
        if (arg.Kind() == TVarRec::vtUInt64) {
            magnitude = arg.AsUInt64();
        } else if (type == u'D') {
            negative = arg.AsInt64() < 0;
            magnitude = negative ? 0ull - static_cast<unsigned long long>(arg.AsInt64())
                                 : static_cast<unsigned long long>(arg.AsInt64());
        } else if (arg.Kind() == TVarRec::vtInteger) {
            // u and x show the bit pattern of a negative 32-bit integer.
            magnitude = static_cast<unsigned>(static_cast<int>(arg.AsInt64()));
        } else {
            magnitude = static_cast<unsigned long long>(arg.AsInt64());
        }
        QString digits = type == u'X' ? QString::number(magnitude, 16).toUpper() : QString::number(magnitude);
        if (digits.size() < precision)
            digits.prepend(QString(precision - digits.size(), u'0'));
        return negative ? u'-' + digits : digits;
    }

    QString Convert(QChar type, int precision, const TVarRec& arg)
    {
        switch (type.unicode()) {
        case u'D':
        case u'U':
        case u'X':
            if (!IsIntegerArg(arg))
                Fail();
            return IntegerText(arg, type, precision);
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            if (arg.Kind() != TVarRec::vtExtended)
                Fail();
            const Extended value = arg.AsExtended();
            switch (type.unicode()) {
            case u'E': return FloatToText(value, ffExponent, precision < 0 ? 15 : precision, 3, FFS);
            case u'F': return FloatToText(value, ffFixed, 18, precision < 0 ? 2 : precision, FFS);
            case u'G': return FloatToText(value, ffGeneral, precision < 0 ? 15 : precision, 3, FFS);
            case u'N': return FloatToText(value, ffNumber, 18, precision < 0 ? 2 : precision, FFS);
            default: return FloatToText(value, ffCurrency, 18, precision < 0 ? FFS.CurrencyDecimals : precision, FFS);
            }
        }
        case u'S': {
            if (arg.Kind() != TVarRec::vtString && arg.Kind() != TVarRec::vtChar)
                Fail();
            const QString& text = arg.AsString();
            return precision >= 0 && precision < text.size() ? text.left(precision) : text;
        }
        case u'P': {
            if (arg.Kind() != TVarRec::vtPointer)
                Fail();
            const auto address = reinterpret_cast<quintptr>(arg.AsPointer());
            return IntToHex(static_cast<unsigned long long>(address), static_cast<int>(sizeof(void*) * 2));
        }
        default: Fail();
        }
    }

    const QString& FFmt;
    const TVarRec* FArgs;
    int FArgCount;
    const TFormatSettings& FFS;
    int FPos = 0;
    int FArgIndex = 0;
};

} // namespace

QString Format(const QString& Fmt, std::initializer_list<TVarRec> Args, const TFormatSettings& FS)
{
    return TFormatter(Fmt, Args.begin(), static_cast<int>(Args.size()), FS).Run();
}

QString Format(const QString& Fmt, const std::vector<TVarRec>& Args, const TFormatSettings& FS)
{
    return TFormatter(Fmt, Args.data(), static_cast<int>(Args.size()), FS).Run();
}

QString Format(const QString& Fmt, std::initializer_list<TVarRec> Args)
{
    return Format(Fmt, Args, UserFormatSettings());
}

// ---------------------------------------------------------------------------------------------------------
// Date and time texts

namespace {

bool StartsWithNoCase(const QString& s, qsizetype at, const char* word)
{
    const QLatin1String w(word);
    return s.mid(at, w.size()).compare(w, Qt::CaseInsensitive) == 0;
}

// Whether an AM/PM marker follows position at of a format before the next hour and before any other "a"
// outside quotes: the hour whose letters end at at is then written on the 12-hour clock.
bool AmPmMarkerFollows(const QString& f, qsizetype at)
{
    bool quoted = false;
    for (qsizetype p = at; p < f.size(); ++p) {
        const QChar x = f.at(p);
        if ((x == u'A' || x == u'a') && !quoted)
            return StartsWithNoCase(f, p, "AM/PM") || StartsWithNoCase(f, p, "A/P") || StartsWithNoCase(f, p, "AMPM");
        if (x == u'H' || x == u'h')
            return false;
        if (x == u'\'' || x == u'"')
            quoted = !quoted;
    }
    return false;
}

class TDateTimeFormatter
{
public:
    TDateTimeFormatter(TDateTime value, const TFormatSettings& fs) : FValue(value), FFS(fs) {}

    QString Run(const QString& format)
    {
        FOut.reserve(format.size() + 16);
        Append(format.isEmpty() ? QStringLiteral("C") : format);
        return FOut;
    }

private:
    void GetDate()
    {
        if (!FHaveDate) {
            DecodeDate(FValue, FYear, FMonth, FDay);
            FHaveDate = true;
        }
    }

    void GetTime()
    {
        if (!FHaveTime) {
            DecodeTime(FValue, FHour, FMinute, FSecond, FMSec);
            FHaveTime = true;
        }
    }

    // As Padded, without a string of its own per number: a trend save prints several for every record.
    void Number(int value, int digits)
    {
        char text[24];
        char* const end = text + sizeof text;
        char* p = end;
        auto rest = static_cast<unsigned long long>(value);
        do {
            *--p = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        while (end - p < digits && p > text)
            *--p = '0';
        FOut += QLatin1StringView(p, end - p);
    }

    // Appends a format; formats reached through c, ddddd, dddddd and t nest at most one level deep.
    void Append(const QString& f)
    {
        if (FLevel >= 2)
            return;
        ++FLevel;
        QChar lastToken = u' ';
        const int n = f.size();
        int i = 0;
        while (i < n) {
            const QChar starter = f.at(i++);
            QChar token = AsciiUpper(starter);
            if (IsAsciiLetter(token)) {
                // "m" right after an hour is minutes.
                if (token == u'M' && lastToken == u'H')
                    token = u'N';
                lastToken = token;
            }
            auto count = [&]() {
                int c = 1;
                while (i < n && f.at(i) == starter) {
                    ++i;
                    ++c;
                }
                return c;
            };
            switch (token.unicode()) {
            case u'Y': {
                const int c = count();
                GetDate();
                if (c <= 2)
                    Number(FYear % 100, 2);
                else
                    Number(FYear, 4);
                break;
            }
            case u'M': {
                const int c = count();
                GetDate();
                if (c <= 2)
                    Number(FMonth, c);
                else if (c == 3)
                    FOut += NameAt(FFS.ShortMonthNames, EnglishShortMonthNames(), FMonth);
                else
                    FOut += NameAt(FFS.LongMonthNames, EnglishLongMonthNames(), FMonth);
                break;
            }
            case u'D': {
                const int c = count();
                if (c <= 2) {
                    GetDate();
                    Number(FDay, c);
                } else if (c == 3) {
                    FOut += NameAt(FFS.ShortDayNames, EnglishShortDayNames(), DayOfWeek(FValue));
                } else if (c == 4) {
                    FOut += NameAt(FFS.LongDayNames, EnglishLongDayNames(), DayOfWeek(FValue));
                } else if (c == 5) {
                    Append(FFS.ShortDateFormat);
                } else {
                    Append(FFS.LongDateFormat);
                }
                break;
            }
            case u'H': {
                const int c = count();
                GetTime();
                // An AM/PM marker before the next hour makes this hour, and every later one, 12-hour.
                if (!FUse12Hour && AmPmMarkerFollows(f, i))
                    FUse12Hour = true;
                int hour = FHour;
                if (FUse12Hour)
                    hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
                Number(hour, std::min(c, 2));
                break;
            }
            case u'N': {
                const int c = count();
                GetTime();
                Number(FMinute, std::min(c, 2));
                break;
            }
            case u'S': {
                const int c = count();
                GetTime();
                Number(FSecond, std::min(c, 2));
                break;
            }
            case u'Z': {
                const int c = count();
                GetTime();
                Number(FMSec, std::min(c, 3));
                break;
            }
            case u'T': {
                const int c = count();
                Append(c == 1 ? FFS.ShortTimeFormat : FFS.LongTimeFormat);
                break;
            }
            case u'A': {
                GetTime();
                const int p = i - 1;
                const bool pm = FHour >= 12;
                if (StartsWithNoCase(f, p, "AM/PM")) {
                    FOut += f.mid(pm ? p + 3 : p, 2);
                    i += 4;
                    FUse12Hour = true;
                } else if (StartsWithNoCase(f, p, "A/P")) {
                    FOut += f.mid(pm ? p + 2 : p, 1);
                    i += 2;
                    FUse12Hour = true;
                } else if (StartsWithNoCase(f, p, "AMPM")) {
                    FOut += pm ? FFS.TimePMString : FFS.TimeAMString;
                    i += 3;
                    FUse12Hour = true;
                } else if (StartsWithNoCase(f, p, "AAAA")) {
                    FOut += NameAt(FFS.LongDayNames, EnglishLongDayNames(), DayOfWeek(FValue));
                    i += 3;
                } else if (StartsWithNoCase(f, p, "AAA")) {
                    FOut += NameAt(FFS.ShortDayNames, EnglishShortDayNames(), DayOfWeek(FValue));
                    i += 2;
                } else {
                    FOut += starter;
                }
                break;
            }
            case u'C': {
                count();
                Append(FFS.ShortDateFormat);
                GetTime();
                if (FHour != 0 || FMinute != 0 || FSecond != 0 || FMSec != 0) {
                    FOut += u' ';
                    Append(FFS.LongTimeFormat);
                }
                break;
            }
            case u'/':
                if (!FFS.DateSeparator.isNull())
                    FOut += FFS.DateSeparator;
                break;
            case u':':
                if (!FFS.TimeSeparator.isNull())
                    FOut += FFS.TimeSeparator;
                break;
            case u'\'':
            case u'"': {
                const int start = i;
                while (i < n && f.at(i) != starter)
                    ++i;
                FOut += f.mid(start, i - start);
                if (i < n)
                    ++i;
                break;
            }
            default: FOut += starter; break;
            }
        }
        --FLevel;
    }

    TDateTime FValue;
    const TFormatSettings& FFS;
    QString FOut;
    int FLevel = 0;
    bool FUse12Hour = false;
    bool FHaveDate = false;
    bool FHaveTime = false;
    Word FYear = 0, FMonth = 0, FDay = 0;
    Word FHour = 0, FMinute = 0, FSecond = 0, FMSec = 0;
};

} // namespace

QString FormatDateTime(const QString& Format, TDateTime DateTime, const TFormatSettings& FS)
{
    return TDateTimeFormatter(DateTime, FS).Run(Format);
}

QString FormatDateTime(const QString& Format, TDateTime DateTime)
{
    return FormatDateTime(Format, DateTime, UserFormatSettings());
}

QString DateTimeToStr(TDateTime DateTime, const TFormatSettings& FS)
{
    return FormatDateTime(QString(), DateTime, FS);
}

QString DateTimeToStr(TDateTime DateTime)
{
    return DateTimeToStr(DateTime, UserFormatSettings());
}

QString DateToStr(TDateTime DateTime, const TFormatSettings& FS)
{
    return FormatDateTime(QStringLiteral("ddddd"), DateTime, FS);
}

QString DateToStr(TDateTime DateTime)
{
    return DateToStr(DateTime, UserFormatSettings());
}

QString TimeToStr(TDateTime DateTime, const TFormatSettings& FS)
{
    return FormatDateTime(QStringLiteral("tt"), DateTime, FS);
}

QString TimeToStr(TDateTime DateTime)
{
    return TimeToStr(DateTime, UserFormatSettings());
}

// ---------------------------------------------------------------------------------------------------------
// Reading dates and times back with the format that wrote them.

namespace {

// A year of two digits falls into the hundred years that end 50 years from now.
int ExpandTwoDigitYear(int year)
{
    Word nowYear = 0, nowMonth = 0, nowDay = 0;
    DecodeDate(Now(), nowYear, nowMonth, nowDay);
    const int windowStart = nowYear - 50;
    int result = year + windowStart - windowStart % 100;
    if (result < windowStart)
        result += 100;
    return result;
}

constexpr size_t MaxReadTokens = 1024;

// What the formatter writes for one token of a format, as the reader expects it.
struct TReadToken
{
    enum TKind : Byte {
        Number,    // Field: Pad digits at least (0: no leading zero), MaxDigits at most
        MonthName, // a month name of the settings or an English one
        DayName,   // a day name, which only has to be there
        AmPm,      // Text: the settings' AM/PM texts; otherwise or besides an a or p with an optional m
        Separator, // Sign: itself or any one character that is not a digit; nothing when Sign is null
        Literal,   // Text: quoted text, in any case
        Copied,    // Sign: blanks match a run of blanks, letters and digits themselves, other signs any
                   // one character that is not a digit
        Optional,  // the tokens up to Skip may be there or not
    };
    // Hour12 is an hour the formatter writes on the 12-hour clock; Hour one it writes on the 24-hour clock.
    enum TField : Byte { Year2, Year4, Month, Day, Hour, Minute, Second, MSec, Hour12, FieldCount };

    explicit TReadToken(TKind kind) : Kind(kind) {}

    TKind Kind;
    TField Field = Year4;
    Byte Pad = 0;
    Byte MaxDigits = 0;
    QChar Sign;
    bool SettingsText = false;
    QString Text;
    size_t Skip = 0;
};

// Turns a format into the tokens of what the formatter writes for it, walking it exactly as
// TDateTimeFormatter does: the same runs of letters, "m" after an hour as minutes, nested formats at most
// one level deep.
class TReadTokenizer
{
public:
    explicit TReadTokenizer(const TFormatSettings& fs) : FFS(fs) {}

    std::vector<TReadToken> Run(const QString& format)
    {
        Append(format.isEmpty() ? QStringLiteral("C") : format);
        return std::move(FTokens);
    }

private:
    void Push(TReadToken token) { FTokens.push_back(std::move(token)); }
    void Number(TReadToken::TField field, int pad, int maxDigits)
    {
        TReadToken t{TReadToken::Number};
        t.Field = field;
        t.Pad = static_cast<Byte>(pad);
        t.MaxDigits = static_cast<Byte>(maxDigits);
        Push(t);
    }
    void Kind(TReadToken::TKind kind) { Push(TReadToken{kind}); }
    void Sign(TReadToken::TKind kind, QChar sign)
    {
        TReadToken t{kind};
        t.Sign = sign;
        Push(t);
    }
    void AmPm(bool settingsText)
    {
        TReadToken t{TReadToken::AmPm};
        t.SettingsText = settingsText;
        Push(t);
        // From an AM/PM marker on, the formatter writes every hour on the 12-hour clock.
        FUse12Hour = true;
    }

    // Whether the formatter writes the hour whose letters end at position at on the 12-hour clock: it does
    // so after any AM/PM marker, and where one follows before the next hour or the next other "a".
    bool HourIs12(const QString& f, qsizetype at)
    {
        if (!FUse12Hour && AmPmMarkerFollows(f, at))
            FUse12Hour = true;
        return FUse12Hour;
    }

    void Append(const QString& f)
    {
        if (FLevel >= 2)
            return;
        ++FLevel;
        QChar lastToken = u' ';
        const qsizetype n = f.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar starter = f.at(i++);
            QChar token = AsciiUpper(starter);
            if (IsAsciiLetter(token)) {
                if (token == u'M' && lastToken == u'H')
                    token = u'N';
                lastToken = token;
            }
            auto count = [&]() {
                int c = 1;
                while (i < n && f.at(i) == starter) {
                    ++i;
                    ++c;
                }
                return c;
            };
            // One or two digits: "x" writes the number as it is, "xx" with a leading zero.
            auto twoDigits = [&](TReadToken::TField field) {
                const int c = count();
                Number(field, c >= 2 ? 2 : 0, 2);
            };
            switch (token.unicode()) {
            case u'Y': {
                const int c = count();
                if (c <= 2)
                    Number(TReadToken::Year2, 2, 2);
                else
                    Number(TReadToken::Year4, 4, 4);
                break;
            }
            case u'M': {
                const int c = count();
                if (c <= 2)
                    Number(TReadToken::Month, c == 2 ? 2 : 0, 2);
                else
                    Kind(TReadToken::MonthName);
                break;
            }
            case u'D': {
                const int c = count();
                if (c <= 2)
                    Number(TReadToken::Day, c == 2 ? 2 : 0, 2);
                else if (c <= 4)
                    Kind(TReadToken::DayName);
                else
                    Append(c == 5 ? FFS.ShortDateFormat : FFS.LongDateFormat);
                break;
            }
            case u'H': {
                const int c = count();
                Number(HourIs12(f, i) ? TReadToken::Hour12 : TReadToken::Hour, c >= 2 ? 2 : 0, 2);
                break;
            }
            case u'N': twoDigits(TReadToken::Minute); break;
            case u'S': twoDigits(TReadToken::Second); break;
            case u'Z': {
                const int c = std::min(count(), 3);
                Number(TReadToken::MSec, c == 1 ? 0 : c, 3);
                break;
            }
            case u'T': Append(count() == 1 ? FFS.ShortTimeFormat : FFS.LongTimeFormat); break;
            case u'A': {
                const qsizetype p = i - 1;
                if (StartsWithNoCase(f, p, "AM/PM")) {
                    AmPm(false);
                    i += 4;
                } else if (StartsWithNoCase(f, p, "A/P")) {
                    AmPm(false);
                    i += 2;
                } else if (StartsWithNoCase(f, p, "AMPM")) {
                    AmPm(true);
                    i += 3;
                } else if (StartsWithNoCase(f, p, "AAAA")) {
                    Kind(TReadToken::DayName);
                    i += 3;
                } else if (StartsWithNoCase(f, p, "AAA")) {
                    Kind(TReadToken::DayName);
                    i += 2;
                } else {
                    Sign(TReadToken::Copied, starter);
                }
                break;
            }
            case u'C': {
                count();
                Append(FFS.ShortDateFormat);
                // The time follows, after a blank, only when it is not midnight.
                const size_t optional = FTokens.size();
                Kind(TReadToken::Optional);
                Sign(TReadToken::Literal, QChar());
                FTokens.back().Text = QStringLiteral(" ");
                Append(FFS.LongTimeFormat);
                FTokens[optional].Skip = FTokens.size();
                break;
            }
            case u'/': Sign(TReadToken::Separator, FFS.DateSeparator); break;
            case u':': Sign(TReadToken::Separator, FFS.TimeSeparator); break;
            case u'\'':
            case u'"': {
                const qsizetype start = i;
                while (i < n && f.at(i) != starter)
                    ++i;
                Sign(TReadToken::Literal, QChar());
                FTokens.back().Text = f.mid(start, i - start);
                if (i < n)
                    ++i;
                break;
            }
            default: Sign(TReadToken::Copied, starter); break;
            }
        }
        --FLevel;
    }

    const TFormatSettings& FFS;
    std::vector<TReadToken> FTokens;
    int FLevel = 0;
    bool FUse12Hour = false;
};

// Matches a text against the tokens. Where numbers stand side by side without a separator the split of
// their digits is searched for: first the one the formatter writes (padded numbers at their width, others
// without leading zeros), then any split. Failed positions are remembered, so the search stays linear in
// the length of the text for each token.
class TDateTimeReader
{
public:
    TDateTimeReader(const QString& text, const TFormatSettings& fs, const std::vector<TReadToken>& tokens)
        : FText(text), FFS(fs), FTokens(tokens)
    {
    }

    bool Run(TDateTime& value)
    {
        // A format may write a field twice (a second twice, a month as number and name); a reading gives such
        // a field one value in every place, or it is not the text that format wrote.
        // An hour on each clock is one hour written twice.
        std::array<int, TReadToken::FieldCount + 1> writes{};
        for (const TReadToken& t : FTokens) {
            if (t.Kind == TReadToken::Number)
                FRepeated = ++writes[t.Field == TReadToken::Hour12 ? size_t(TReadToken::Hour) : FieldSlot(t.Field)] > 1
                            || FRepeated;
            else if (t.Kind == TReadToken::MonthName)
                FRepeated = ++writes[FieldSlot(TReadToken::Month)] > 1 || FRepeated;
            else if (t.Kind == TReadToken::AmPm)
                FRepeated = ++writes[TReadToken::FieldCount] > 1 || FRepeated;
        }
        for (const bool strict : {true, false}) {
            FStrict = strict;
            FFailed.clear();
            FFailedStates.clear();
            FFields.fill(-1);
            FAmPm = 0;
            if (Match(0, 0))
                return Compose(value);
        }
        return false;
    }

private:
    bool StartsWithText(qsizetype pos, const QString& word) const
    {
        return !word.isEmpty() && FText.mid(pos, word.size()).compare(word, Qt::CaseInsensitive) == 0;
    }

    // The lengths of the names that the text goes on with, longest first.
    std::vector<qsizetype> NameLengths(qsizetype pos, std::initializer_list<const QStringList*> lists,
                                       std::vector<int>* indexes) const
    {
        std::vector<std::pair<qsizetype, int>> found;
        for (const QStringList* names : lists)
            for (int i = 0; i < names->size(); ++i)
                if (StartsWithText(pos, names->at(i)))
                    found.emplace_back(names->at(i).size(), i + 1);
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<qsizetype> lengths;
        for (const auto& [length, index] : found) {
            lengths.push_back(length);
            if (indexes)
                indexes->push_back(index);
        }
        return lengths;
    }

    bool NumberFits(const TReadToken& t, qsizetype pos, int digits) const
    {
        if (!FStrict)
            return true;
        const bool leadingZero = FText.at(pos) == u'0';
        if (t.Pad == 0)
            return digits == 1 || !leadingZero;
        return digits >= t.Pad && (digits == t.Pad || !leadingZero);
    }

    // The ranges the formatter writes; a split of digits that gives another number is not the one written.
    static bool InRange(TReadToken::TField field, int value)
    {
        switch (field) {
        case TReadToken::Month: return value >= 1 && value <= 12;
        case TReadToken::Day: return value >= 1 && value <= 31;
        case TReadToken::Hour: return value <= 23;
        case TReadToken::Hour12: return value >= 1 && value <= 12;
        case TReadToken::Minute:
        case TReadToken::Second: return value <= 59;
        default: return true;
        }
    }

    // One way to go on: the token to match next, the text position, and a field to set on the way.
    struct TChoice
    {
        size_t Next;
        qsizetype Pos;
        int* Field = nullptr;
        int Value = 0;
    };

    // The ways the text at pos can be what the token stands for, the likelier first.
    void Choices(size_t i, qsizetype pos, std::vector<TChoice>& out)
    {
        const qsizetype n = FText.size();
        const TReadToken& t = FTokens[i];
        switch (t.Kind) {
        case TReadToken::Number: {
            int available = 0;
            while (available < t.MaxDigits && pos + available < n) {
                const char16_t u = FText.at(pos + available).unicode();
                if (u < u'0' || u > u'9')
                    break;
                ++available;
            }
            for (int digits = available; digits >= 1; --digits) {
                if (!NumberFits(t, pos, digits))
                    continue;
                int value = 0;
                for (int k = 0; k < digits; ++k)
                    value = value * 10 + (FText.at(pos + k).unicode() - u'0');
                if (!InRange(t.Field, value))
                    continue;
                if (t.Field == TReadToken::Year2)
                    value = ExpandTwoDigitYear(value);
                out.push_back({i + 1, pos + digits, &FFields[FieldSlot(t.Field)], value});
            }
            return;
        }
        case TReadToken::MonthName: {
            std::vector<int> months;
            const std::vector<qsizetype> lengths = NameLengths(
                pos, {&FFS.LongMonthNames, &FFS.ShortMonthNames, &EnglishLongMonthNames(), &EnglishShortMonthNames()},
                &months);
            for (size_t k = 0; k < lengths.size(); ++k)
                if (months[k] <= 12)
                    out.push_back({i + 1, pos + lengths[k], &FFields[FieldSlot(TReadToken::Month)], months[k]});
            return;
        }
        case TReadToken::DayName:
            for (const qsizetype length : NameLengths(
                     pos, {&FFS.LongDayNames, &FFS.ShortDayNames, &EnglishLongDayNames(), &EnglishShortDayNames()},
                     nullptr))
                out.push_back({i + 1, pos + length});
            return;
        case TReadToken::AmPm:
            if (t.SettingsText) {
                if (StartsWithText(pos, FFS.TimeAMString))
                    out.push_back({i + 1, pos + FFS.TimeAMString.size(), &FAmPm, 1});
                if (StartsWithText(pos, FFS.TimePMString))
                    out.push_back({i + 1, pos + FFS.TimePMString.size(), &FAmPm, 2});
            }
            if (pos < n) {
                const QChar a = FText.at(pos).toLower();
                if (a == u'a' || a == u'p') {
                    const int which = a == u'a' ? 1 : 2;
                    if (pos + 1 < n && FText.at(pos + 1).toLower() == u'm')
                        out.push_back({i + 1, pos + 2, &FAmPm, which});
                    out.push_back({i + 1, pos + 1, &FAmPm, which});
                }
            }
            return;
        case TReadToken::Separator:
            if (t.Sign.isNull())
                out.push_back({i + 1, pos});
            else if (pos < n && !FText.at(pos).isDigit())
                out.push_back({i + 1, pos + 1});
            return;
        case TReadToken::Literal:
            if (FText.mid(pos, t.Text.size()).compare(t.Text, Qt::CaseInsensitive) == 0)
                out.push_back({i + 1, pos + t.Text.size()});
            return;
        case TReadToken::Copied: {
            const QChar c = t.Sign;
            if (c.isSpace()) {
                qsizetype end = pos;
                while (end < n && FText.at(end).isSpace())
                    ++end;
                for (qsizetype p = end; p >= pos; --p)
                    out.push_back({i + 1, p});
                return;
            }
            if (pos >= n)
                return;
            const QChar x = FText.at(pos);
            if (x.toLower() == c.toLower() || (!c.isLetterOrNumber() && !x.isDigit()))
                out.push_back({i + 1, pos + 1});
            return;
        }
        case TReadToken::Optional:
            out.push_back({i + 1, pos});
            out.push_back({t.Skip, pos});
            return;
        }
    }

    // Whether the tokens from i on match the text from pos on to its end. Tokens with one way to go on are
    // walked in a loop; only where there are several does the search recurse.
    // Whether a choice may set its field: where fields repeat, a field already read keeps its value.
    bool Agrees(const TChoice& c) const
    {
        if (!c.Field || !FRepeated)
            return true;
        const int unset = c.Field == &FAmPm ? 0 : -1;
        return *c.Field == unset || *c.Field == c.Value;
    }

    bool Match(size_t i, qsizetype pos)
    {
        // Where fields repeat, what is left to match also depends on the fields read so far.
        const quint64 key = (quint64(i) << 32) | quint64(pos);
        TFailedState state{};
        if (FRepeated) {
            state[0] = qint64(key);
            std::copy(FFields.begin(), FFields.end(), state.begin() + 1);
            state[TReadToken::FieldCount + 1] = FAmPm;
            if (FFailedStates.count(state))
                return false;
        } else if (FFailed.count(key)) {
            return false;
        }
        std::vector<std::pair<int*, int>> undo;
        std::vector<TChoice> choices;
        const auto fail = [&] {
            for (auto it = undo.rbegin(); it != undo.rend(); ++it)
                *it->first = it->second;
            if (FRepeated)
                FFailedStates.insert(state);
            else
                FFailed.insert(key);
            return false;
        };
        while (true) {
            if (i == FTokens.size()) {
                while (pos < FText.size() && FText.at(pos).isSpace())
                    ++pos;
                return pos == FText.size() && HoursAgree() ? true : fail();
            }
            choices.clear();
            Choices(i, pos, choices);
            if (choices.empty())
                return fail();
            if (choices.size() == 1) {
                const TChoice& c = choices.front();
                if (!Agrees(c))
                    return fail();
                if (c.Field) {
                    undo.emplace_back(c.Field, *c.Field);
                    *c.Field = c.Value;
                }
                i = c.Next;
                pos = c.Pos;
                continue;
            }
            for (const TChoice& c : choices) {
                if (!Agrees(c))
                    continue;
                const int saved = c.Field ? *c.Field : 0;
                if (c.Field)
                    *c.Field = c.Value;
                if (Match(c.Next, c.Pos))
                    return true;
                if (c.Field)
                    *c.Field = saved;
            }
            return fail();
        }
    }

    static size_t FieldSlot(TReadToken::TField field)
    {
        // Both kinds of year fill the one year.
        return field == TReadToken::Year2 ? size_t(TReadToken::Year4) : size_t(field);
    }

    int Field(TReadToken::TField field) const { return FFields[FieldSlot(field)]; }

    // The hour on the 12-hour clock with its AM/PM marker; -1 when the format writes none.
    int Hour12As24() const
    {
        const int hour12 = Field(TReadToken::Hour12);
        return hour12 < 0 ? -1 : hour12 % 12 + (FAmPm == 2 ? 12 : 0);
    }

    // Where the format writes an hour on both clocks, both name the same hour.
    bool HoursAgree() const
    {
        const int hour24 = Field(TReadToken::Hour), hour12 = Hour12As24();
        return hour24 < 0 || hour12 < 0 || hour24 == hour12;
    }

    bool Compose(TDateTime& value) const
    {
        const int yearRead = Field(TReadToken::Year4), monthRead = Field(TReadToken::Month),
                  dayRead = Field(TReadToken::Day), hour24 = Field(TReadToken::Hour),
                  hour12 = Field(TReadToken::Hour12), minute = Field(TReadToken::Minute),
                  second = Field(TReadToken::Second), msec = Field(TReadToken::MSec);
        const bool hasDate = yearRead >= 0 || monthRead >= 0 || dayRead >= 0;
        const bool hasTime = hour24 >= 0 || hour12 >= 0 || minute >= 0 || second >= 0 || msec >= 0;
        if (!hasDate && !hasTime)
            return false;
        TDateTime date = 0;
        TDateTime time = 0;
        if (hasDate) {
            // A format may leave out a field: the first day, the first month, this year.
            int year = yearRead;
            if (year < 0) {
                Word nowYear = 0, nowMonth = 0, nowDay = 0;
                DecodeDate(Now(), nowYear, nowMonth, nowDay);
                year = nowYear;
            }
            const int month = monthRead < 0 ? 1 : monthRead;
            const int day = dayRead < 0 ? 1 : dayRead;
            if (year > 9999 || month > 12 || day > 31
                || !TryEncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day), date))
                return false;
        }
        if (hasTime) {
            // An hour on the 12-hour clock takes its half of the day from the AM/PM marker; one on the 24-hour
            // clock is the hour itself.
            const int hour = hour12 >= 0 ? Hour12As24() : std::max(hour24, 0);
            if (!TryEncodeTime(static_cast<Word>(hour), static_cast<Word>(std::max(minute, 0)),
                               static_cast<Word>(std::max(second, 0)), static_cast<Word>(std::max(msec, 0)), time))
                return false;
        }
        // Before 1899-12-30 the day counts backwards while the time of day still runs forwards.
        value = date < 0 ? date - time : date + time;
        return true;
    }

    const QString& FText;
    const TFormatSettings& FFS;
    const std::vector<TReadToken>& FTokens;
    bool FStrict = true;
    using TFailedState = std::array<qint64, TReadToken::FieldCount + 2>;
    std::unordered_set<quint64> FFailed;
    std::set<TFailedState> FFailedStates;
    bool FRepeated = false;
    std::array<int, TReadToken::FieldCount> FFields{};
    int FAmPm = 0; // 1 am, 2 pm
};

} // namespace

bool TryStrToDateTimeByFormat(const QString& text, const QString& format, TDateTime& value, const TFormatSettings& FS)
{
    if (text.trimmed().isEmpty())
        return false;
    const std::vector<TReadToken> tokens = TReadTokenizer(FS).Run(format);
    // Far beyond any real format; the bound keeps the search small.
    if (tokens.size() > MaxReadTokens)
        return false;
    return TDateTimeReader(text, FS, tokens).Run(value);
}

bool TryStrToDateTimeByFormat(const QString& text, const QString& format, TDateTime& value)
{
    static const TFormatSettings invariant = TFormatSettings::Invariant();
    return TryStrToDateTimeByFormat(text, format, value, invariant);
}
