// Number and date texts: the exact texts matter because files written by one copy of the program are read
// by another, so most cases are tables of the class library's documented results.
#include "platform/SysUtils.h"

#include "platform/DateUtils.h"
#include "platform/Exceptions.h"

#include <QLocale>
#include <cmath>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <vector>
#include "support/QStringPrinter.h"

// Failure messages show the texts.
namespace {

// The record is built on the first call and shared from then on, so both the reference and its
// address stay valid until the program ends. The table of damaged texts further down stores &Inv()
// in its rows and relies on that.
const TFormatSettings& Inv()
{
    static const TFormatSettings fs = TFormatSettings::Invariant();
    return fs;
}

// A German-like record built by hand, so the cases do not depend on the locale data of the Qt build.
const TFormatSettings& German()
{
    // The lambda is called on the spot, so the record can be filled field by field and still end
    // up const. Starting from the invariant record means that a field not assigned here keeps its
    // invariant value; a new expectation on German() should first check whether the field is set
    // below.
    static const TFormatSettings fs = [] {
        TFormatSettings s = TFormatSettings::Invariant();
        s.DecimalSeparator = u',';
        s.ThousandSeparator = u'.';
        s.ListSeparator = u';';
        s.DateSeparator = u'.';
        s.TimeSeparator = u':';
        // The "c" format joins this short date and LongTimeFormat, which is how 5 March 2024 at
        // 14:07:09 becomes "05.03.2024 14:07:09". Changing either text changes the expectations on
        // DateTimeToStr as well.
        s.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
        s.LongDateFormat = QStringLiteral("dddd, d. mmmm yyyy");
        s.ShortTimeFormat = QStringLiteral("hh:nn");
        s.LongTimeFormat = QStringLiteral("hh:nn:ss");
        s.CurrencyString = QStringLiteral("€");
        // Both numbers are indexes into the layouts listed in
        // CurrencyFormatsPlaceTheSymbolSignAndBlank: positive layout 3 is "1.50 $" and negative
        // layout 8 is "-1.50 $". With the euro sign and German separators, -1234.5 therefore reads
        // "-1.234,50 €".
        s.CurrencyFormat = 3;
        s.NegCurrFormat = 8;
        // Month names are looked up by position with January first, so March is element 2. The
        // order has to stay as it is, and the list needs twelve entries.
        s.LongMonthNames = QStringList{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
        s.ShortMonthNames =
            QStringList{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
        // The week starts with Sunday at index 0, not with Monday. A list that began with Montag
        // would shift the weekday in texts such as "Dienstag, 5. März 2024" by one.
        s.LongDayNames = QStringList{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
        s.ShortDayNames = QStringList{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
        return s;
    }();
    return fs;
}

// The tables hold narrow literals, and decoding them as UTF-8 turns "€" or "ä" into one character
// instead of several. Without it, widths and comparisons on such texts would count bytes.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One row of a Format table. Fmt doubles as the label printed when the row fails, so rows with the
// same format text cannot be told apart in the output by their label.
struct FormatCase
{
    const char* Fmt;
    // A vector: an initializer_list member would outlive the array behind it.
    std::vector<TVarRec> Args;
    // Left empty in the table of bad formats, where the call has to raise and no result is
    // compared.
    const char* Expected;
};

// Runs the rows one after another against the given settings. A wrong text is reported without
// ending the loop, so a single run shows the whole extent of a change in Format.
void CheckFormats(const std::vector<FormatCase>& cases, const TFormatSettings& fs)
{
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.Fmt);
        // An exception is turned into a failure of this row, so the rows after it still run.
        // Without the catch, the first row that raised would end the whole test.
        try {
            EXPECT_EQ(Format(U(c.Fmt), c.Args, fs), U(c.Expected));
        } catch (const Exception& e) {
            ADD_FAILURE() << "raised " << e.what();
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Format

TEST(FormatTest, IntegerTypesPadWithBlanksToTheWidthAndWithZerosToThePrecision)
{
    // Precision is applied before width: -5 under "%6.3d" first becomes "-005" and is then padded
    // to "  -005". A precision smaller than the number cuts nothing, so 1234 under "%.1d" stays
    // whole. For %u and %x the size of the argument decides how a negative number reads: an int -1
    // gives eight F digits, a long long -1 sixteen. The bar at the end of a format makes trailing
    // blanks visible.
    CheckFormats(
        {
            {"%d", {42}, "42"},
            {"%d", {-42}, "-42"},
            {"%5d|", {42}, "   42|"},
            {"%-5d|", {42}, "42   |"},
            {"%05d", {42}, "   42"}, // a leading zero is part of the width, not a fill
            {"%0.2d", {5}, "05"},
            {"%.3d", {-5}, "-005"}, // the sign goes before the zeros
            {"%6.3d|", {-5}, "  -005|"},
            {"%.1d", {1234}, "1234"},
            {"%d", {static_cast<Byte>(200)}, "200"},
            {"%d", {std::numeric_limits<long long>::min()}, "-9223372036854775808"},
            {"%d", {std::numeric_limits<unsigned long long>::max()}, "18446744073709551615"},
            {"%u", {-1}, "4294967295"},
            {"%u", {-1LL}, "18446744073709551615"},
            {"%u", {7u}, "7"},
            {"%x", {255}, "FF"},
            {"%.3x", {10}, "00A"},
            {"%x", {-1}, "FFFFFFFF"},
            {"%x", {-1LL}, "FFFFFFFFFFFFFFFF"},
            {"%D and %X", {3, 171}, "3 and AB"},
        },
        Inv());
}

TEST(FormatTest, FloatTypesFollowTheirDefaults)
{
    // Precision means decimals for %f, %n and %m, but significant digits for %e and %g: "%.3e" of
    // -12345.678 keeps 1.23 and writes "-1.23E+004". Halves go away from zero, where C's printf
    // would usually turn 2.5 into 2. Rounding comes before grouping, so -999.999 under "%n"
    // carries to 1000.00 and gains a separator: "-1,000.00".
    CheckFormats(
        {
            {"%f", {2.5}, "2.50"},
            {"%.3f", {3.14159}, "3.142"},
            {"%.0f", {2.5}, "3"},
            {"%.1f", {0.25}, "0.3"}, // an exact half rounds away from zero
            {"%.1f", {-0.25}, "-0.3"},
            {"%.2f", {-0.001}, "0.00"}, // no sign on a value that rounds to zero
            {"%.2f", {1.005}, "1.00"},  // the double is 1.00499999999999989...
            {"%8.2f|", {-1.5}, "   -1.50|"},
            {"%-8.1f|", {1.25f}, "1.3     |"},
            {"%f", {1234567.891L}, "1234567.89"},
            {"%e", {1.5}, "1.50000000000000E+000"},
            {"%.3e", {-12345.678}, "-1.23E+004"},
            {"%.4e", {0.000123456}, "1.235E-004"},
            {"%e", {0.0}, "0.00000000000000E+000"},
            {"%g", {0.1}, "0.1"},
            {"%g", {2.2}, "2.2"},
            {"%g", {1234.5}, "1234.5"},
            {"%.3g", {3.14159}, "3.14"},
            {"%g", {1.0 / 3}, "0.333333333333333"},
            {"%n", {4552.2176}, "4,552.22"},
            {"%.0n", {1234567.0}, "1,234,567"},
            {"%n", {-999.999}, "-1,000.00"},
            {"%n", {12.0}, "12.00"},
            {"%m", {1234.5}, "¤1,234.50"},
            {"%m", {-3.0}, "(¤3.00)"},
            {"%.0m", {7.4}, "¤7"},
            {"%F %E", {1.0, 1.0}, "1.00 1.00000000000000E+000"},
        },
        Inv());
}

TEST(FormatTest, GermanSettingsChangeSeparatorsAndCurrencyOnly)
{
    // Only %n and %m group the digits; %d leaves 12345 alone and %f changes just its decimal
    // separator. The semicolon in the last format is literal text and has nothing to do with
    // ListSeparator.
    CheckFormats(
        {
            {"%.2f", {3.14159}, "3,14"},
            {"%n", {1234567.891}, "1.234.567,89"},
            {"%m", {1234.5}, "1.234,50 €"},
            {"%m", {-1234.5}, "-1.234,50 €"},
            {"%e", {1.5}, "1,50000000000000E+000"},
            {"%g", {0.5}, "0,5"},
            {"%d;%s", {12345, "x"}, "12345;x"},
        },
        German());
}

TEST(FormatTest, StringsCharactersAndPointers)
{
    // Passing a QString beside the plain char literals checks both kinds of argument against the
    // same expected text.
    const QString text = QStringLiteral("Grüße");
    // For strings the precision is an upper limit on the characters, applied before the width:
    // "%4.2s" cuts "abcdef" to "ab" and then pads it to "  ab". A limit beyond the length, as in
    // "%.9s", adds nothing. The pointer value is only printed, not followed, and comes out as
    // sixteen hexadecimal digits.
    CheckFormats(
        {
            {"%s", {"abc"}, "abc"},
            {"%s", {text}, "Grüße"},
            {"%s", {"Grüße"}, "Grüße"}, // char texts are UTF-8
            {"%.2s", {"abc"}, "ab"},
            {"%.9s", {"abc"}, "abc"},
            {"%5s|%-5s|", {"ab", "cd"}, "   ab|cd   |"},
            {"%4.2s|", {"abcdef"}, "  ab|"},
            {"%s%s%s", {QChar(u'x'), 'y', QLatin1String("z")}, "xyz"},
            {"[%s]", {""}, "[]"},
            {"%p", {reinterpret_cast<const void*>(0xBEEF)}, "000000000000BEEF"},
            {"100%% of %s", {"it"}, "100% of it"},
            {"no specifiers", {}, "no specifiers"},
        },
        Inv());
}

TEST(FormatTest, IndexesAndStarsTakeTheirValuesFromTheArguments)
{
    // Indexes count from zero and move the running position: after "%0:d" has written argument 0,
    // the next "%d" takes argument 1, hence "1 2 3 1 2". A star uses up one argument in the order
    // read, so "%*.*f" with 8, 3 and 3.14159 has width 8 and precision 3. In "%*:s" the star
    // supplies the index: argument 0 holds 2, which selects "y".
    CheckFormats(
        {
            {"%1:s %0:s", {"a", "b"}, "b a"},
            {"%d %d %d %0:d %d", {1, 2, 3}, "1 2 3 1 2"}, // after an index the next argument follows it
            {"%*d|", {5, 42}, "   42|"},
            {"%-*d|", {4, 7}, "7   |"},
            {"%*d|", {-4, 7}, "7   |"}, // a negative width justifies to the left
            {"%.*f", {1, 2.25}, "2.3"},
            {"%*.*f|", {8, 3, 3.14159}, "   3.142|"},
            {"%*:s", {2, "x", "y"}, "y"},
            {"%1:-4s|", {"a", "b"}, "b   |"},
        },
        Inv());
}

TEST(FormatTest, BadFormatsAndMismatchedArgumentsRaiseTheFormatError)
{
    // The message text is compared once here; the table below checks the exception type alone. The
    // message quotes the whole format, not just the specifier that failed.
    try {
        Format(QStringLiteral("value %d"), {1.5}, Inv());
        // FAIL returns from the test body, so if nothing is raised here the table of bad formats
        // is not run at all.
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Format 'value %d' invalid or incompatible with argument"));
    }

    // Arguments are not converted to suit the specifier: "5" is no integer for %d, and 5 is no
    // text for %s. In "%2:d" the index points past the two arguments, which are numbered 0 and 1.
    // In "%5-d" the minus comes after the width, where it is not accepted.
    const std::vector<FormatCase> bad = {
        {"%f", {2}, ""}, // an integer is no float argument
        {"%d", {"5"}, ""},        {"%x", {1.0}, ""},
        {"%s", {5}, ""},          {"%s", {reinterpret_cast<const void*>(1)}, ""},
        {"%p", {5}, ""},          {"%d", {'c'}, ""},
        {"%d %d", {1}, ""}, // a missing argument
        {"%2:d", {1, 2}, ""},     {"%d", {}, ""},
        {"abc%", {1}, ""},                               // nothing after the %
        {"%5", {1}, ""},          {"%q", {1}, ""},       // unknown type
        {"%5-d", {1}, ""},        {"%*d", {"x", 1}, ""}, // a star takes an integer only
        {"%.*f", {1.5, 2.0}, ""}, {"%l", {1}, ""},
    };
    for (const FormatCase& c : bad) {
        SCOPED_TRACE(c.Fmt);
        EXPECT_THROW(Format(U(c.Fmt), c.Args, Inv()), EConvertError);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Floating-point texts

TEST(FloatToStrTest, FifteenSignificantDigitsFixedOrScientific)
{
    // The value is rounded to 15 significant digits, which hides binary noise: 0.1 + 0.2 is
    // slightly more than 0.3 as a double and still prints "0.3". Up to 15 integer digits are
    // written out, so 1e14 is fixed and 1e15 becomes "1E15". On the small side 0.0001 is still
    // fixed and 0.00009 turns into "9E-5". The exponent carries neither a plus sign nor leading
    // zeros.
    const struct
    {
        Extended Value;
        const char* Expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {100, "100"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123.456, "123.456"},
        {123456789012345.0, "123456789012345"},
        {1e14, "100000000000000"},
        {1234567890123456.0, "1.23456789012346E15"}, // 16 integer digits
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-2.5e30, "-2.5E30"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00009, "9E-5"},
        {0.00001, "1E-5"},
        {0.000012345, "1.2345E-5"},
        {1.5e-6, "1.5E-6"},
        {-1.23456789012346E-7, "-1.23456789012346E-7"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(FloatToStr(c.Value, Inv()), U(c.Expected));
    }
    // The settings replace the decimal separator in the scientific form too, not just in fixed
    // numbers.
    EXPECT_EQ(FloatToStr(1.5, German()), QStringLiteral("1,5"));
    EXPECT_EQ(FloatToStr(-1.5e-6, German()), QStringLiteral("-1,5E-6"));
}

TEST(FloatToStrTest, FloatToStrFFormats)
{
    // Precision limits the significant digits, while Digits depends on the format. For ffFixed it
    // is the number of decimals: 345.6789 at precision 5 rounds to 345.68, and three decimals make
    // it "345.680". For ffExponent it is the least number of exponent digits: 2 gives "E+03" and 0
    // gives "E-4". With ffGeneral, 1234.5 at precision 3 has more integer digits than allowed and
    // switches to "1.23E3".
    const struct
    {
        Extended Value;
        TFloatFormat Format;
        int Precision;
        int Digits;
        const char* Expected;
    } cases[] = {
        {345.6789, ffFixed, 5, 3, "345.680"}, // digits beyond the precision are zeros
        {1234.5678, ffFixed, 15, 2, "1234.57"},   {1234.5678, ffFixed, 15, 0, "1235"},
        {-0.004, ffFixed, 15, 2, "0.00"},         {0.5, ffFixed, 15, 0, "1"},
        {1e20, ffFixed, 15, 2, "1E20"}, // more integer digits than the precision
        {1234.5678, ffNumber, 15, 2, "1,234.57"}, {-1234567.0, ffNumber, 15, 0, "-1,234,567"},
        {999.0, ffNumber, 15, 1, "999.0"},        {1234.5, ffExponent, 4, 2, "1.235E+03"},
        {0.0, ffExponent, 3, 2, "0.00E+00"},      {-0.000123, ffExponent, 2, 0, "-1.2E-4"},
        {1234.5, ffGeneral, 3, 0, "1.23E3"},      {1234.5, ffGeneral, 4, 2, "1235"},
        {0.5, ffGeneral, 15, 0, "0.5"},           {12.5, ffCurrency, 15, 2, "¤12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(FloatToStrF(c.Value, c.Format, c.Precision, c.Digits, Inv()), U(c.Expected));
    }
    EXPECT_EQ(FloatToStrF(1234.5, ffCurrency, 15, 2, German()), U("1.234,50 €"));
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 1, German()), U("1.234,5"));
}

TEST(FloatToStrTest, CurrencyFormatsPlaceTheSymbolSignAndBlank)
{
    // The position in each array is the value of CurrencyFormat or NegCurrFormat that produces the
    // text, so entries must not be reordered or left out.
    const char* const positive[] = {"$1.50", "1.50$", "$ 1.50", "1.50 $"};
    const char* const negative[] = {"($1.50)", "-$1.50",  "$-1.50",   "$1.50-",  "(1.50$)", "-1.50$",
                                    "1.50-$",  "1.50$-",  "-1.50 $",  "-$ 1.50", "1.50 $-", "$ 1.50-",
                                    "$ -1.50", "1.50- $", "($ 1.50)", "(1.50 $)"};
    // A private copy, because the shared record behind Inv() is const and used by the other tests.
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.CurrencyString = QStringLiteral("$");
    for (int i = 0; i < 4; ++i) {
        fs.CurrencyFormat = static_cast<Byte>(i);
        EXPECT_EQ(FloatToStrF(1.5, ffCurrency, 15, 2, fs), U(positive[i])) << i;
    }
    // CurrencyFormat still holds 3 from the loop above. That the symbol nevertheless leads in
    // "($1.50)" shows that a negative amount takes its layout from NegCurrFormat alone.
    for (int i = 0; i < 16; ++i) {
        fs.NegCurrFormat = static_cast<Byte>(i);
        EXPECT_EQ(FloatToStrF(-1.5, ffCurrency, 15, 2, fs), U(negative[i])) << i;
    }
}

// The columns show how a mask picks its section. A mask without a second section puts a minus
// before the first one, and so does an empty second section, as in "#,##0.00;;Zero". A "#" drops
// digits that are not needed, so "#.##" turns 0.5 into ".5" and zero into an empty text. "E+"
// writes the exponent's sign in both directions, "E-" only when it is negative.
TEST(FormatFloatTest, TheDocumentedMaskTable)
{
    // Columns: 1234, -1234, 0.5, 0.
    const struct
    {
        const char* Mask;
        const char* Results[4];
    } cases[] = {
        {"", {"1234", "-1234", "0.5", "0"}},
        {"0", {"1234", "-1234", "1", "0"}},
        {"0.00", {"1234.00", "-1234.00", "0.50", "0.00"}},
        {"#.##", {"1234", "-1234", ".5", ""}},
        {"#,##0.00", {"1,234.00", "-1,234.00", "0.50", "0.00"}},
        {"#,##0.00;(#,##0.00)", {"1,234.00", "(1,234.00)", "0.50", "0.00"}},
        {"#,##0.00;;Zero", {"1,234.00", "-1,234.00", "0.50", "Zero"}},
        {"0.000E+00", {"1.234E+03", "-1.234E+03", "5.000E-01", "0.000E+00"}},
        {"#.###E-0", {"1.234E3", "-1.234E3", "5E-1", "0E0"}},
    };
    // The order has to match the Results columns, which are read with the same index.
    const Extended values[4] = {1234, -1234, 0.5, 0};
    for (const auto& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(FormatFloat(U(c.Mask), values[i], Inv()), U(c.Results[i])) << c.Mask << " " << i;
}

TEST(FormatFloatTest, PlaceholdersRoundingSectionsAndLiterals)
{
    // The section follows the rounded value, not the raw one: -0.04 under one decimal is zero, so
    // it takes the third section, or the first if there is no third, while -0.06 becomes -0.1 and
    // takes the second. Grouping also works on the rounded number, so 999999.5 gives "1,000,000".
    // Quoted text is copied as it stands, so a semicolon inside quotes does not begin a new
    // section.
    const struct
    {
        const char* Mask;
        Extended Value;
        const char* Expected;
    } cases[] = {
        {"0.###", 1.23456, "1.235"},
        {"0.###", 2.5, "2.5"},
        {"0.###", 3, "3"},
        {"#,##0.000", 1234567.8916, "1,234,567.892"},
        {"#,##0", 999999.5, "1,000,000"},
        {"#,##0", 999, "999"},
        {"#,##0", -1000, "-1,000"},
        {".000", 0.5, ".500"},
        {".000", 12.5, "12.500"}, // integer digits go where the decimal point is
        {"000", 7, "007"},
        {"#0.0#", 0.25, "0.25"},
        {"#0.0#", 5, "5.0"},
        {"0", 2.5, "3"}, // half away from zero, both ways
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0.13"},
        {"0.00", -0.125, "-0.13"},
        {"0", 0.49, "0"},
        {"0.0", -0.04, "0.0"}, // rounds to zero: no minus sign
        {"0.0;(0.0);nil", -0.04, "nil"},
        {"0.0;(0.0)", -0.04, "0.0"},
        {"0.0;(0.0)", -0.06, "(0.1)"},
        {"0.00", 1e-10, "0.00"},
        {"0.00", 1e20, "1E20"}, // beyond fixed digits: general format
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.000123, "1.23E-04"},
        {"0.00e-00", 12345, "1.23e04"},
        {"0.0E+0", 9.96, "1.0E+1"}, // the mantissa carries into the exponent
        {"'Value: '0.00", 3.14159, "Value: 3.14"},
        {"\"#\"0", 7, "#7"},
        {"0.0' m'", 2, "2.0 m"},
        {"0 'E+'", 5, "5 E+"}, // quoted text is no exponent
        {"0.00 'a;b';(0.00) 'neg'", -1.5, "(1.50) neg"},
        {"0.0", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {"0.0", -std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(U(c.Mask), c.Value, Inv()), U(c.Expected)) << c.Mask << " " << double(c.Value);

    // In a mask the comma and the point are fixed notation for grouping and decimals; the
    // characters written come from the settings. That is why the same "#,##0.00" gives "1.234,50"
    // here.
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5, German()), U("1.234,50"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.###"), 1.5, German()), U("1,5"));
}

// ---------------------------------------------------------------------------------------------------------
// Reading numbers

TEST(StrToFloatTest, AcceptsTheSettingsDecimalSeparatorAnExponentAndBlanks)
{
    // Blanks are accepted on both sides, unlike the integer reader, which refuses "1 ". The values
    // are compared exactly, so a reader that came out one bit away from the nearest double would
    // fail.
    const struct
    {
        const char* Text;
        double Expected;
    } good[] = {
        {"1.5", 1.5},
        {" 1.5 ", 1.5},
        {"-2", -2},
        {"+3.25", 3.25},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1.5E-3", 0.0015},
        {"1E+2", 100},
        {"007", 7},
        {"0.1", 0.1},
        {"-0", 0},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.Text);
        // A start value found in no row, so a call that reports success without storing a result
        // is caught, even where zero is expected.
        double value = -99;
        EXPECT_TRUE(TryStrToFloat(U(c.Text), value, Inv()));
        EXPECT_EQ(value, c.Expected);
        EXPECT_EQ(static_cast<double>(StrToFloat(U(c.Text), Inv())), c.Expected);
    }

    double value = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("1,5"), value, German()));
    EXPECT_EQ(value, 1.5);
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("-1,5E-6"), value, German()));
    EXPECT_EQ(value, -1.5e-6);
    // The special words are read in upper or lower case, matching what FloatToStr writes. The long
    // spelling "infinity" is not among them and stands in the table of refused texts.
    EXPECT_TRUE(std::isinf(StrToFloat(QStringLiteral("INF"), Inv())));
    EXPECT_TRUE(StrToFloat(QStringLiteral("-inf"), Inv()) < 0);
    EXPECT_TRUE(std::isnan(StrToFloat(QStringLiteral("NAN"), Inv())));
    // A number too small for a double is accepted as zero, whereas one too large is refused in the
    // next test. The variable still holds -1.5e-6 at this point, so the check for 0.0 proves that
    // it was written.
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("1e-400"), value, Inv())); // underflows to zero
    EXPECT_EQ(value, 0.0);
    Single single = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("0.25"), single, Inv()));
    EXPECT_EQ(single, 0.25f);
}

TEST(StrToFloatTest, DamagedTextsAreRefusedAndLeaveTheValue)
{
    // Each row carries its own settings because the same text can be right under one record and
    // wrong under another. Thousand separators are refused on reading: "1,234.5" fails under the
    // invariant record and "1.234,5" under the German one, so text made with %n does not read
    // back.
    const struct
    {
        const char* Text;
        const TFormatSettings* Settings;
    } bad[] = {
        {"", &Inv()},        {" ", &Inv()},    {"1,5", &Inv()},   {"1.5", &German()},   {"1.234,5", &German()},
        {"1,234.5", &Inv()}, {"1 5", &Inv()},  {"abc", &Inv()},   {"1e", &Inv()},       {"1e+", &Inv()},
        {"--1", &Inv()},     {"+-1", &Inv()},  {".", &Inv()},     {"e5", &Inv()},       {"$10", &Inv()},
        {"0x10", &Inv()},    {"1.5x", &Inv()}, {"1.5.2", &Inv()}, {"infinity", &Inv()}, {"- 1", &Inv()},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Text);
        // The three ways to read a number are held to one verdict: the Try form returns false and
        // leaves 42 in place, the Def form gives its default, and the plain form raises.
        double value = 42;
        EXPECT_FALSE(TryStrToFloat(U(c.Text), value, *c.Settings));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(StrToFloatDef(U(c.Text), -7, *c.Settings), -7);
        EXPECT_THROW(StrToFloat(U(c.Text), *c.Settings), EConvertError);
    }

    double value = 42;
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("1e400"), value, Inv())); // beyond a double
    EXPECT_EQ(value, 42);
    Single single = 1;
    // 1e39 fits a double but exceeds the largest Single, about 3.4e38, so the range is judged by
    // the type of the variable and not by the text alone.
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("1e39"), single, Inv()));

    try {
        StrToFloat(QStringLiteral("12a"), Inv());
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'12a' is not a valid floating point value"));
    }
}

TEST(StrToIntTest, DecimalAndHexadecimalTextsWithinTheRange)
{
    // The sign comes before the hexadecimal prefix: "-$10" is -16, while "0x-1" is refused below.
    // A leading zero does not mean octal, so "0010" is ten. Blanks are skipped in front only.
    const struct
    {
        const char* Text;
        Integer Expected;
    } good[] = {
        {"0", 0},
        {"123", 123},
        {"-123", -123},
        {"+7", 7},
        {"  42", 42},
        {"$FF", 255},
        {"0xff", 255},
        {"0X1A", 26},
        {"-$10", -16},
        {"$ff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<Integer>::min()},
        {"$FFFFFFFF", -1}, // hexadecimal may give the whole 32-bit pattern
        {"$7FFFFFFF", 2147483647},
        {"0010", 10},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.Text);
        Integer value = -99;
        EXPECT_TRUE(TryStrToInt(U(c.Text), value));
        EXPECT_EQ(value, c.Expected);
        EXPECT_EQ(StrToInt(U(c.Text)), c.Expected);
    }

    // The decimal entries next to the limits are one step outside the 32-bit range, and
    // "$100000000" needs 33 bits. The Arabic-Indic digits show that characters which Unicode
    // counts as digits are still not taken as numbers.
    const char* const bad[] = {"",           " ",   "2147483648", "-2147483649", "12a", "1 ", "1.0",  "$",  "0x",
                               "$100000000", "--1", "1e3",        "+",           "- 1", "١٢", "0x-1", "$$1"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // The value must survive a refusal, so callers can preload a default and ignore the result
        // of the call.
        Integer value = 42;
        EXPECT_FALSE(TryStrToInt(U(text), value));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(StrToIntDef(U(text), -1), -1);
        EXPECT_THROW(StrToInt(U(text)), EConvertError);
    }
    try {
        StrToInt(QStringLiteral("x1"));
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'x1' is not a valid integer value"));
    }
}

TEST(StrToIntTest, SixtyFourBitTexts)
{
    // 4294967296 is 2 to the power of 32, so a reader that went through 32 bits would lose it.
    // Sixteen F digits fill the 64-bit pattern and read as -1, as eight do for the 32-bit reader.
    Int64 value = 0;
    EXPECT_TRUE(TryStrToInt64(QStringLiteral("9223372036854775807"), value));
    EXPECT_EQ(value, std::numeric_limits<Int64>::max());
    EXPECT_TRUE(TryStrToInt64(QStringLiteral("-9223372036854775808"), value));
    EXPECT_EQ(value, std::numeric_limits<Int64>::min());
    EXPECT_TRUE(TryStrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF"), value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(TryStrToInt64(QStringLiteral("4294967296"), value));
    EXPECT_EQ(value, 4294967296LL);
    // Set again so that one check after the three overflowing texts covers them together. The
    // hexadecimal one has 17 digits and is 2 to the power of 64, one more than the pattern can
    // hold.
    value = 5;
    EXPECT_FALSE(TryStrToInt64(QStringLiteral("9223372036854775808"), value));
    EXPECT_FALSE(TryStrToInt64(QStringLiteral("99999999999999999999"), value));
    EXPECT_FALSE(TryStrToInt64(QStringLiteral("$10000000000000000"), value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(StrToInt64Def(QStringLiteral("x"), 3), 3);
    EXPECT_THROW(StrToInt64(QStringLiteral("")), EConvertError);
}

// The digit count of IntToHex is a minimum, not a limit: 255 with 4 gives "00FF", while -1 with 2
// still gives eight digits, or sixteen as an Int64. For IntToStr, 4000000000u checks that an
// unsigned value beyond the signed 32-bit range does not turn negative.
TEST(StrToIntTest, IntToStrAndIntToHex)
{
    EXPECT_EQ(IntToStr(-5), QStringLiteral("-5"));
    EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(IntToStr(4000000000u), QStringLiteral("4000000000"));
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
    EXPECT_EQ(IntToHex(0xABCDEF, 0), QStringLiteral("ABCDEF"));
    EXPECT_EQ(IntToHex(-1, 2), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(IntToHex(Int64(-1), 2), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(IntToHex(static_cast<Byte>(10), 2), QStringLiteral("0A"));
}

// ---------------------------------------------------------------------------------------------------------
// Date and time texts

TEST(FormatDateTimeTest, FieldsNamesAndSeparators)
{
    // The value is chosen to tell the fields apart: month, day, minute and second have one digit,
    // which shows the padding; 14 o'clock differs on the two clocks; and 45 milliseconds separate
    // "z" from "zzz".
    const TDateTime t = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45); // a Tuesday
    // "m" is month or minute depending on what came before, and literal text or a separator
    // between does not break the link to the hour: "h'x'mm" gives "14x07". A marker such as
    // "am/pm" puts the hour on the 12-hour clock even though it comes after it, so the formatter
    // has to know of it before it writes the hour. An empty format acts like "c".
    const struct
    {
        const char* Format;
        const char* Expected;
    } cases[] = {
        {"yyyy-mm-dd hh:nn:ss.zzz", "2024-03-05 14:07:09.045"},
        {"d/m/yy", "5/3/24"},
        {"dd.mm.yyyy", "05.03.2024"},
        {"y", "24"},
        {"hh:mm:ss", "14:07:09"}, // mm after an hour is minutes
        {"h:m:s", "14:7:9"},
        {"hh mm", "14 07"},
        {"mm", "03"},
        {"hh:mm:ss mm", "14:07:09 03"}, // only right after the hour
        {"h'x'mm", "14x07"},
        {"mmm mmmm mmmmm", "Mar March March"},
        {"ddd dddd", "Tue Tuesday"},
        {"z zzz", "45 045"},
        {"h:nn AM/PM", "2:07 PM"},
        {"h:nn am/pm", "2:07 pm"},
        {"h:nn a/p", "2:07 p"},
        {"hh:nn ampm", "02:07 PM"},
        {"'hh' hh", "hh 14"},
        {"\"mm\" mm", "mm 03"},
        {"c", "03/05/2024 14:07:09"},
        {"ddddd", "03/05/2024"},
        {"dddddd", "Tuesday, 05 March 2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"YYYY MM DD", "2024 03 05"},
        {"HH:MM", "14:07"},
        {"yyyymmddhhnnss", "20240305140709"},
        {"[yyyy]", "[2024]"},
        {"", "03/05/2024 14:07:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(U(c.Format), t, Inv()), U(c.Expected)) << c.Format;
}

TEST(FormatDateTimeTest, TwelveHourClockAndDefaultTexts)
{
    // The rows sit at the turns of the clock: hour 0 is written as 12 am and hour 12 as 12 pm, so
    // taking the hour modulo 12 alone would print 0 in both places.
    const struct
    {
        Word Hour;
        Word Minute;
        const char* Expected;
    } cases[] = {{0, 30, "12:30 am"}, {11, 59, "11:59 am"}, {12, 0, "12:00 pm"}, {23, 5, "11:05 pm"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QStringLiteral("h:nn am/pm"), EncodeTime(c.Hour, c.Minute, 0, 0), Inv()),
                  U(c.Expected));

    const TDateTime day = EncodeDate(2024, 3, 5);
    EXPECT_EQ(DateTimeToStr(day, Inv()), QStringLiteral("03/05/2024")); // no time at midnight
    // The whole part of the value is the date and the fraction the time of day, so adding 0.5
    // means noon. DateToStr ignores the fraction and TimeToStr the whole part.
    EXPECT_EQ(DateToStr(day + 0.5, Inv()), QStringLiteral("03/05/2024"));
    EXPECT_EQ(TimeToStr(day + 0.5, Inv()), QStringLiteral("12:00:00"));
}

TEST(FormatDateTimeTest, GermanSettingsAndSeparatorCharacters)
{
    const TDateTime t = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddddd"), t, German()), U("Dienstag, 5. März 2024"));
    EXPECT_EQ(DateTimeToStr(t, German()), QStringLiteral("05.03.2024 14:07:09"));
    // A slash in the format stands for the date separator of the settings and a colon for the time
    // separator. To write a literal slash or colon whatever the settings, it has to be quoted.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), t, German()), QStringLiteral("05.03.2024"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddd, d. mmm"), t, German()), U("Di, 5. Mär"));

    TFormatSettings dotted = German();
    dotted.TimeSeparator = u'.';
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn"), t, dotted), QStringLiteral("14.07"));
    EXPECT_EQ(TimeToStr(t, dotted), QStringLiteral("14.07.09"));
}

// Below zero the fraction still counts forward within the day: -1.25 is day -1 plus a quarter of a
// day, not one and a quarter days back from the epoch. Plain subtraction would land on 28 December
// at 18:00.
TEST(FormatDateTimeTest, DatesBeforeTheEpochAndARecordWithoutNames)
{
    // -1.25 is the day before 1899-12-30 at six in the morning.
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), -1.25, Inv()), QStringLiteral("1899-12-29 06:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), EncodeDate(1, 1, 1), Inv()),
              QStringLiteral("0001-01-01 00:00"));

    // With empty lists the formatter falls back to English names instead of indexing into nothing,
    // so a record that was only default-constructed can still be used.
    const TFormatSettings bare; // name lists left empty
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddd mmm"), EncodeDate(2024, 3, 5), bare), QStringLiteral("Tue Mar"));
}

// ---------------------------------------------------------------------------------------------------------
// Settings

TEST(FormatSettingsTest, QtFormatsTranslateIntoTheClassLibraryNotation)
{
    // Qt tells month and minute apart by case, the target notation by position. Minutes after an
    // hour can therefore stay "mm", while lone minutes must become "nn". The time zone field "t"
    // has no counterpart and is dropped together with the blank before it. Quoted text moves to
    // double quotes, which lets the doubled apostrophe in 'o''clock' become a single one.
    const struct
    {
        const char* Qt;
        const char* Expected;
    } cases[] = {
        {"dd.MM.yyyy", "dd.mm.yyyy"},
        {"HH:mm:ss", "hh:mm:ss"},
        {"H:mm:ss t", "h:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AMPM"},
        {"h:mm ap", "h:mm AMPM"},
        {"h:mm A", "h:mm AMPM"},
        {"mm:ss", "nn:ss"}, // minutes away from an hour must not read as a month
        {"M/d/yy", "m/d/yy"},
        {"dddd, d. MMMM yyyy", "dddd, d. mmmm yyyy"},
        {"yyyy. MM. dd.", "yyyy. mm. dd."},
        {"d MMMM yyyy 'г'.", "d mmmm yyyy \"г\"."},
        {"'o''clock' H", "\"o'clock\" h"},
        {"HH:mm:ss.zzz", "hh:mm:ss.zzz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtToDateTimeFormat(U(c.Qt)), U(c.Expected)) << c.Qt;
}

TEST(FormatSettingsTest, FromLocaleTakesSeparatorsNamesAndFormats)
{
    const TFormatSettings de = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.DecimalSeparator, QChar(u','));
    EXPECT_EQ(de.ThousandSeparator, QChar(u'.'));
    EXPECT_EQ(de.ListSeparator, QChar(u';'));
    EXPECT_EQ(de.DateSeparator, QChar(u'.'));
    EXPECT_EQ(de.TimeSeparator, QChar(u':'));
    // Checked up to "yy" only, so that both a two-digit and a four-digit year pass, whichever the
    // locale data of the Qt build holds.
    EXPECT_TRUE(de.ShortDateFormat.startsWith(QStringLiteral("dd.mm.yy"))) << de.ShortDateFormat.toStdString();
    EXPECT_EQ(de.LongTimeFormat, QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(de.CurrencyString, U("€"));
    EXPECT_EQ(de.CurrencyDecimals, 2);
    // The sizes are asserted rather than expected because the at() calls below would read past the
    // end of a short list.
    ASSERT_EQ(de.LongMonthNames.size(), 12);
    ASSERT_EQ(de.LongDayNames.size(), 7);
    EXPECT_EQ(de.LongMonthNames.at(2), U("März"));
    // QLocale numbers the days from Monday as 1 to Sunday as 7, while this list starts with
    // Sunday, so the last Qt day has to come first.
    EXPECT_EQ(de.LongDayNames.at(0), QStringLiteral("Sonntag"));
    // Formatting with the record reads like German.
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5, de), QStringLiteral("1.234,50"));
    // The last eight characters are the time. The date before them is left out of the comparison
    // because its year may have two or four digits.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0), de).right(8),
              QStringLiteral("14:07:09"));

    const TFormatSettings us = TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.DecimalSeparator, QChar(u'.'));
    // The list separator goes with the decimal separator: a comma beside the decimal point here, a
    // semicolon beside the decimal comma in the German record.
    EXPECT_EQ(us.ListSeparator, QChar(u','));
    EXPECT_EQ(us.DateSeparator, QChar(u'/'));
    EXPECT_TRUE(us.ShortTimeFormat.endsWith(QStringLiteral("AMPM")));
    EXPECT_EQ(FormatDateTime(QStringLiteral("t"), EncodeTime(14, 7, 0, 0), us), QStringLiteral("2:07 PM"));
    EXPECT_EQ(us.ShortDayNames.at(0), QStringLiteral("Sun"));
}

TEST(FormatSettingsTest, InvariantAndUserSettings)
{
    const TFormatSettings inv = TFormatSettings::Invariant();
    EXPECT_EQ(inv.DecimalSeparator, QChar(u'.'));
    EXPECT_EQ(inv.ThousandSeparator, QChar(u','));
    EXPECT_EQ(inv.ListSeparator, QChar(u','));
    EXPECT_EQ(inv.LongMonthNames.at(0), QStringLiteral("January"));
    EXPECT_EQ(inv.ShortDayNames.at(6), QStringLiteral("Sat"));

    // Read once, the same record from every thread.
    std::vector<std::future<const TFormatSettings*>> readers;
    // The async policy forces separate threads; the default policy could run the calls one by one
    // inside get(). Returning addresses rather than copies lets the loop below check that the
    // readers saw one and the same object.
    for (int i = 0; i < 4; ++i)
        readers.push_back(std::async(std::launch::async, [] { return &UserFormatSettings(); }));
    for (auto& reader : readers)
        EXPECT_EQ(reader.get(), &UserFormatSettings());
    // The result depends on the machine the test runs on, so the expected values are taken from
    // the system locale instead of being written as literals.
    const TFormatSettings system = TFormatSettings::FromLocale(QLocale::system());
    EXPECT_EQ(UserFormatSettings().DecimalSeparator, system.DecimalSeparator);
    EXPECT_EQ(UserFormatSettings().ShortDateFormat, system.ShortDateFormat);
    EXPECT_EQ(FloatToStr(0.5), QStringLiteral("0") + system.DecimalSeparator + QStringLiteral("5"));
}

TEST(DateTimeTextTest, ReadsBackWhatFormatDateTimeWroteAndRefusesTheRest)
{
    // A leap day with an afternoon time, so the reader has to know leap years and the AMPM format
    // has to bring back the right half of the day.
    const TDateTime when = EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0);
    for (const char* format : {"yyyy.mm.dd", "dd/mm/yyyy", "h:mm:ss", "hh:nn:ss", "yyyy-mm-dd hh:nn:ss", "h:mm AMPM"}) {
        SCOPED_TRACE(format);
        const QString text = FormatDateTime(U(format), when, Inv());
        TDateTime read = -1;
        ASSERT_TRUE(TryStrToDateTimeByFormat(text, U(format), read)) << text.toStdString();
        // Texts are compared instead of the values because a format such as "h:mm:ss" carries no
        // date: the value read back may differ from the original and still be right for that
        // format.
        const QString again = FormatDateTime(U(format), read, Inv());
        EXPECT_EQ(again, text);
    }
    TDateTime untouched = 7;
    // The rows cover a day that February lacks even in a leap year, a month 13, a text that ends
    // early, one with a character left over, and letters in place of digits.
    for (const char* bad : {"", "2024.02.30", "2024.13.01", "2024.02", "2024.02.29x", "abcd.ef.gh"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TryStrToDateTimeByFormat(U(bad), QStringLiteral("yyyy.mm.dd"), untouched));
    }
    EXPECT_EQ(untouched, 7);
    EXPECT_FALSE(TryStrToDateTimeByFormat(QStringLiteral("25:00:00"), QStringLiteral("hh:nn:ss"), untouched));
}

// Every format FormatDateTime writes reads back with the same settings: names of months and days, nested
// formats, twelve-hour clocks, literal text and one-digit fields.
TEST(DateTimeTextTest, EveryFormatReadsBack)
{
    // The last row shows the hardest split. With 47 milliseconds in January it is written as
    // "24472447.01.3", and reading it as 24, 47, 24, 47 is what makes the two years and the two
    // millisecond fields agree.
    const struct
    {
        const char* format;
        bool complete; // the text holds the whole value (to the second unless milliseconds are written)
    } formats[] = {
        {"d mmm yyyy", false},
        {"dd mmmm yyyy hh:nn:ss", true},
        {"ddd, d mmm yy h:mm:ss", true},
        {"dddd d. mmmm yyyy", false},
        {"aaaa, yyyy/m/d", false},
        {"mmmm yyyy", false},
        {"mmm-dd", false},
        {"ddddd", false},
        {"dddddd", true},
        {"c", true},
        {"yyyy.mm.dd tt", true},
        {"t", false},
        {"yyyy-mm-dd hh:nn:ss.zzz", true},
        {"yyyy-mm-dd h:m:s.z", true},
        {"h:mm:ss am/pm d/m/yyyy", true},
        {"yyyymmdd h:mm a/p", false},
        {"AMPM hh:mm:ss yyyy mmm dd", true},
        // Another "a" before the marker: the formatter writes that hour on the 24-hour clock, the later one on
        // the 12-hour clock after the marker.
        {"yyyy-mm-dd h:nn:ss Ax AMPM", true},
        {"yyyy-mm-dd hh A nn ss AMPM hh", true},
        {"\"on\" d.m.yyyy 'at' h:nn:ss", true},
        {"yyyy x mm q dd", false},
        {"yyyy\u00e9mm.dd", false},
        // Numbers side by side: split as the formatter wrote them.
        {"yyyymd hh:nn:ss", true},
        {"yyyy-mm-dd hh:nn s.szzz", true},
        // Fields written twice, unpadded side by side: only the split in which both agree is the reading.
        {"yyzyz.mm.d", false},
    };
    // The loop covers the twelve month names with days 3 to 25 and the odd hours from 1 to 23.
    // Days and hours thus appear with one and two digits and on both halves of the clock, and the
    // day exists in every month.
    for (int month = 1; month <= 12; ++month) {
        const TDateTime when =
            EncodeDate(2024, Word(month), 1 + Word(month) * 2) + EncodeTime(Word(month * 2 - 1), 5, 9, 47);
        for (const auto& f : formats) {
            const QString format = U(f.format);
            const QString text = FormatDateTime(format, when, Inv());
            SCOPED_TRACE(f.format + std::string(" / ") + text.toStdString());
            TDateTime read = -1;
            ASSERT_TRUE(TryStrToDateTimeByFormat(text, format, read));
            EXPECT_EQ(FormatDateTime(format, read, Inv()), text);
            // Compared to the second only, since most of these formats do not write the 47
            // milliseconds and the value read back then lacks them.
            if (f.complete) {
                EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), read, Inv()),
                          FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), when, Inv()));
            }
        }
    }

    // Names are read in any case, those of the settings besides the English ones.
    TDateTime read = 0;
    // "mmm" also accepts the long name on reading, although the formatter would write "Jun" for
    // it.
    ASSERT_TRUE(TryStrToDateTimeByFormat(QStringLiteral("5 june 2024"), QStringLiteral("d mmm yyyy"), read));
    EXPECT_EQ(read, EncodeDate(2024, 6, 5));
    const TFormatSettings german = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    const QString march = FormatDateTime(QStringLiteral("d. mmmm yyyy"), EncodeDate(2024, 3, 5), german);
    // The text holds "März", which is not an English name, so it can be read only because the
    // German record is passed along.
    ASSERT_TRUE(TryStrToDateTimeByFormat(march, QStringLiteral("d. mmmm yyyy"), read, german)) << march.toStdString();
    EXPECT_EQ(read, EncodeDate(2024, 3, 5));

    // An hour on each clock, the 12-hour one run together with the seconds: the split whose hours agree.
    ASSERT_TRUE(TryStrToDateTimeByFormat(QStringLiteral("2024-01-01 13:05 A 112 PM"),
                                         QStringLiteral("yyyy-mm-dd h:nn A hs AMPM"), read));
    // "112" can be split into hour 1 and second 12 or into hour 11 and second 2. With PM these are
    // 13 and 23 o'clock, and just the first agrees with the 13 written earlier, so the seconds are
    // 12.
    EXPECT_EQ(read, EncodeDate(2024, 1, 1) + EncodeTime(13, 5, 12, 0));

    TDateTime untouched = 7;
    // The last rows contradict themselves. In "9.8047" the first seconds field gives 9 and the
    // second 8 before the milliseconds 047, and in "14 A 05 09 AM 02" the 24-hour clock says 14
    // while the marker makes the later hour 2 in the morning. "Monday" fails for another reason: a
    // weekday alone names no date.
    const std::pair<const char*, const char*> bad[] = {
        {"5 Jux 2024", "d mmm yyyy"},
        {"Funday, 5 Jun 2024", "dddd, d mmm yyyy"},
        {"30 Feb 2024", "d mmm yyyy"},
        {"2024 y 01 q 05", "yyyy x mm q dd"},
        {"13:05 XM", "h:mm AMPM"},
        {"Monday", "dddd"},
        // A field written twice with two values is no text that format wrote.
        {"2024 23.02.28", "yyyy yy.mm.dd"},
        {"02 Mar 2024", "mm mmm yyyy"},
        {"2024-01-03 01:05 9.8047", "yyyy-mm-dd hh:nn s.szzz"},
        {"14 A 05 09 AM 02", "hh A nn ss AMPM hh"},
    };
    for (const auto& [text, format] : bad)
        EXPECT_FALSE(TryStrToDateTimeByFormat(U(text), U(format), untouched)) << text;
    // One check after the loop is enough: had a refused row stored a result, the 7 would be gone.
    EXPECT_EQ(untouched, 7);
}
