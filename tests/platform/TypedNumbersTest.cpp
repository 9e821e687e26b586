// The shared reader of typed numbers: what each text means under the C, German and Hungarian separators, that
// a text read two ways is refused rather than guessed, and the messages that name the field.
#include "platform/TypedNumbers.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

struct TLocaleColumn
{
    const char* Name;
    TFormatSettings Settings;
};

const TLocaleColumn& Column(int Index)
{
    static const TLocaleColumn columns[] = {
        {"C", TFormatSettings::FromLocale(QLocale::c())},
        {"de_DE", TFormatSettings::FromLocale(QLocale(QStringLiteral("de_DE")))},
        {"hu_HU", TFormatSettings::FromLocale(QLocale(QStringLiteral("hu_HU")))},
    };
    return columns[Index];
}

// A cell of the table: the number read, or the refusal.
struct TMeaning
{
    std::optional<double> Number;
    TTypedNumberError Error = tne_None;
};

TMeaning N(double Number)
{
    return {Number, tne_None};
}

TMeaning Refused(TTypedNumberError Error)
{
    return {std::nullopt, Error};
}

} // namespace

TEST(TypedNumbersTest, TheLocalesSeparatorsAreThoseTheTableAssumes)
{
    EXPECT_EQ(Column(0).Settings.DecimalSeparator, QChar(u'.'));
    EXPECT_EQ(Column(0).Settings.ThousandSeparator, QChar(u','));
    EXPECT_EQ(Column(1).Settings.DecimalSeparator, QChar(u','));
    EXPECT_EQ(Column(1).Settings.ThousandSeparator, QChar(u'.'));
    EXPECT_EQ(Column(2).Settings.DecimalSeparator, QChar(u','));
    EXPECT_EQ(Column(2).Settings.ThousandSeparator, QChar(0x00A0));
}

TEST(TypedNumbersTest, ATextIsReadAsMeantOrRefusedNeverAThousandTimesOff)
{
    struct TRow
    {
        QString Text;
        TMeaning C, De, Hu;
    };
    const QString nbsp(QChar(0x00A0));
    const TRow rows[] = {
        // Either separator where only one reading is possible.
        {"0,75", N(0.75), N(0.75), N(0.75)},
        {"0.75", N(0.75), N(0.75), N(0.75)},
        {"1.234,5", N(1234.5), N(1234.5), N(1234.5)},
        {"1,234.5", N(1234.5), N(1234.5), N(1234.5)},
        {"-5", N(-5), N(-5), N(-5)},
        {"abc", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        // One separator before three digits: the user's own decimal separator, otherwise two readings.
        {"1,234", Refused(tne_Unclear), N(1.234), N(1.234)},
        {"1.234", N(1.234), Refused(tne_Unclear), Refused(tne_Unclear)},
        {"-1.500", N(-1.5), Refused(tne_Unclear), Refused(tne_Unclear)},
        // Three digits after a leading zero, or not three digits, cannot be thousands.
        {"0,750", N(0.75), N(0.75), N(0.75)},
        {"12,5", N(12.5), N(12.5), N(12.5)},
        {"1.2345", N(1.2345), N(1.2345), N(1.2345)},
        {".5", N(0.5), N(0.5), N(0.5)},
        {"5,", N(5), N(5), N(5)},
        // Groups: repeated, blank or the other separator before the decimals, always whole groups of three.
        {"1.234.567", N(1234567), N(1234567), N(1234567)},
        {"1,234,567.25", N(1234567.25), N(1234567.25), N(1234567.25)},
        {"1 234,5", N(1234.5), N(1234.5), N(1234.5)},
        {"1" + nbsp + "234" + nbsp + "567", N(1234567), N(1234567), N(1234567)},
        {"12,34,567", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"1.2.3", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"1,234.5,6", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"1 23", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"0.123,5", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        // Signs, blanks around, exponents; what is no number.
        {"  +2,5  ", N(2.5), N(2.5), N(2.5)},
        {"1,5E3", N(1500), N(1500), N(1500)},
        {"2e-3", N(0.002), N(0.002), N(0.002)},
        {"1e", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"-", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"5 m", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"INF", Refused(tne_NotANumber), Refused(tne_NotANumber), Refused(tne_NotANumber)},
        {"", Refused(tne_Empty), Refused(tne_Empty), Refused(tne_Empty)},
        {"   ", Refused(tne_Empty), Refused(tne_Empty), Refused(tne_Empty)},
        {"1e99999", Refused(tne_OutOfRange), Refused(tne_OutOfRange), Refused(tne_OutOfRange)},
    };
    for (const TRow& row : rows) {
        const TMeaning* cells[] = {&row.C, &row.De, &row.Hu};
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(row.Text.toStdString() + " under " + Column(c).Name);
            Extended value = -777;
            const TTypedNumberError error = ReadTypedNumber(row.Text, value, Column(c).Settings);
            EXPECT_EQ(error, cells[c]->Error);
            if (cells[c]->Number) {
                EXPECT_NEAR(double(value), *cells[c]->Number, 1e-9);
            } else {
                EXPECT_EQ(value, -777) << "a refused text leaves the value as it was";
            }
        }
    }
}

// Only a field that shows thousand separators itself reads a lone one of the user's as grouping; a whole-number
// field refuses the text that reads two ways, as every field does: the other reading would be no whole number,
// never a number a thousand times smaller.
TEST(TypedNumbersTest, FieldsThatShowThousandsGroupWithTheUsersOwnSeparatorWholeNumberFieldsRefuseTwoReadings)
{
    const TFormatSettings& c = Column(0).Settings;
    const TFormatSettings& de = Column(1).Settings;
    const TFormatSettings& hu = Column(2).Settings;
    struct TCase
    {
        const char* Name;
        QString Text;
        const TFormatSettings* Settings;
        TTypedNumberRules Rules;
        TMeaning Meaning;
    };
    const TCase cases[] = {
        {"C, whole", "1,234", &c, {true, false}, Refused(tne_Unclear)},
        {"C, whole, two groups", "1,234,567", &c, {true, false}, N(1234567)},
        {"C, thousands shown", "1,234", &c, {false, true}, N(1234)},
        {"de, whole", "1.234", &de, {true, false}, Refused(tne_Unclear)},
        {"de, whole, two groups", "1.234.567", &de, {true, false}, N(1234567)},
        {"de, thousands shown", "1.234", &de, {false, true}, N(1234)},
        // The other separator is not the user's own grouping: still two readings.
        {"hu, whole", "1.234", &hu, {true, false}, Refused(tne_Unclear)},
        {"C, whole, a fraction", "0,75", &c, {true, false}, Refused(tne_NotWhole)},
        {"de, whole, a fraction", "2,5", &de, {true, false}, Refused(tne_NotWhole)},
        {"de, whole, an exponent", "15E2", &de, {true, false}, N(1500)},
        {"C, whole, written with decimals", "3.00", &c, {true, false}, Refused(tne_NotWhole)},
        {"de, whole, a fraction by its exponent", "15E-1", &de, {true, false}, Refused(tne_NotWhole)},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Name);
        Extended value = 0;
        EXPECT_EQ(ReadTypedNumber(t.Text, value, *t.Settings, t.Rules), t.Meaning.Error);
        if (t.Meaning.Number) {
            EXPECT_EQ(double(value), *t.Meaning.Number);
        }
    }
}

// A number is never taken beyond what the type it goes into holds: by default a double (so never as infinity),
// or the single-precision float, the 32-bit integer or the byte the caller names.
TEST(TypedNumbersTest, ANumberTheTypeCannotHoldIsRefusedNotTakenAsInfinityOrCut)
{
    const TFormatSettings& c = Column(0).Settings;
    const auto rules = [](TTypedNumberRules& (TTypedNumberRules::*Holding)(), bool Whole) {
        TTypedNumberRules r{Whole, false};
        if (Holding)
            (r.*Holding)();
        return r;
    };
    struct TCase
    {
        const char* Text;
        TTypedNumberRules Rules;
        TMeaning Meaning;
    };
    const TCase cases[] = {
        {"1e400", {}, Refused(tne_OutOfRange)},
        {"-1e400", {}, Refused(tne_OutOfRange)},
        {"1e300", {}, N(1e300)},
        {"1e39", rules(&TTypedNumberRules::HoldingSingle, false), Refused(tne_OutOfRange)},
        {"-1e39", rules(&TTypedNumberRules::HoldingSingle, false), Refused(tne_OutOfRange)},
        {"3e38", rules(&TTypedNumberRules::HoldingSingle, false), N(3e38)},
        {"1e-50", rules(&TTypedNumberRules::HoldingSingle, false), N(1e-50)},
        {"2147483648", rules(&TTypedNumberRules::HoldingInteger, true), Refused(tne_OutOfRange)},
        {"-2147483648", rules(&TTypedNumberRules::HoldingInteger, true), N(-2147483648.0)},
        {"256", rules(&TTypedNumberRules::HoldingByte, true), Refused(tne_OutOfRange)},
        {"255", rules(&TTypedNumberRules::HoldingByte, true), N(255)},
        {"-1", rules(&TTypedNumberRules::HoldingByte, true), Refused(tne_Negative)},
        {"-0", rules(&TTypedNumberRules::HoldingByte, true), N(0)},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Text);
        Extended value = -7;
        EXPECT_EQ(ReadTypedNumber(QString::fromLatin1(t.Text), value, c, t.Rules), t.Meaning.Error);
        if (t.Meaning.Number) {
            EXPECT_EQ(double(value), *t.Meaning.Number);
        } else {
            EXPECT_EQ(value, -7) << "untouched";
        }
    }
    EXPECT_EQ(TypedNumberRefusal(tne_Negative, QStringLiteral("Gain"), QStringLiteral("-1"), c),
              QStringLiteral("Gain: \"-1\" is negative; the field takes no negative numbers."));
}

TEST(TypedNumbersTest, TheRefusalNamesTheFieldTheTextAndTheDecimalSeparatorToUse)
{
    const TFormatSettings& c = Column(0).Settings;
    EXPECT_EQ(TypedNumberRefusal(tne_NotANumber, QStringLiteral("Minimum (P5)"), QStringLiteral("abc"), c),
              QStringLiteral("Minimum (P5): \"abc\" is not a number."));
    EXPECT_EQ(TypedNumberRefusal(tne_Unclear, QStringLiteral("Timeout time"), QStringLiteral("1,234"), c),
              QStringLiteral("Timeout time: \"1,234\" can be read as two numbers a thousand times apart. Please type "
                             "it without thousand separators, with \".\" as the decimal separator."));
    EXPECT_EQ(TypedNumberRefusal(tne_NotWhole, QStringLiteral("Address"), QStringLiteral("1,5"), c),
              QStringLiteral("Address: \"1,5\" is not a whole number."));
    EXPECT_EQ(TypedNumberRefusal(tne_Empty, QStringLiteral("Source"), QString(), c),
              QStringLiteral("Source: Please type a number."));
    EXPECT_EQ(TypedNumberRefusal(tne_OutOfRange, QString(), QStringLiteral("1e999"), c),
              QStringLiteral("\"1e999\" is too large a number."))
        << "a field without a caption";
    EXPECT_TRUE(TypedNumberRefusal(tne_None, QStringLiteral("Source"), QStringLiteral("1"), c).isEmpty());
}

// A number kept in a single-precision float (every number a device keeps) is refused where the float would keep
// another number at the digits the field shows, never taken to be stored cut; the refusal tells what the float
// would keep. What a field writes with its 15 significant digits reads back as kept.
TEST(TypedNumbersTest, ANumberTheFloatWouldKeepAsAnotherIsRefusedSayingWhatItWouldBe)
{
    const TFormatSettings& c = Column(0).Settings;
    struct TCase
    {
        const char* Text;
        int Decimals;
        TMeaning Meaning;
    };
    const TCase cases[] = {
        {"99999999", 3, Refused(tne_NotKept)},
        {"99999999", 0, Refused(tne_NotKept)},
        {"16777217", 0, Refused(tne_NotKept)},
        {"16777216", 0, N(16777216)},
        {"12345678", 0, N(12345678)},
        {"1234.567", 3, N(1234.567)},
        {"0.1", 3, N(0.1)},
        {"-2000.125", 3, N(-2000.125)},
        {"1234567.891", 3, Refused(tne_NotKept)},
        {"1234567.891", 0, N(1234567.891)},
        {"1.00000001504747E30", 3, N(1.00000001504747e30)},
        {"1E30", 3, Refused(tne_NotKept)},
        {"1e-50", 3, N(1e-50)},
        {"0", 3, N(0)},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Text);
        TTypedNumberRules rules;
        rules.HoldingSingle();
        rules.KeptInSingleDecimals = t.Decimals;
        Extended value = -7;
        EXPECT_EQ(ReadTypedNumber(QString::fromLatin1(t.Text), value, c, rules), t.Meaning.Error);
        EXPECT_EQ(double(value), t.Meaning.Number.value_or(-7));
    }
    TTypedNumberRules rules;
    rules.KeptInSingleDecimals = 3;
    EXPECT_EQ(TypedNumberRefusal(tne_NotKept, QStringLiteral("Filling speed"), QStringLiteral("99999999"), c, rules),
              QStringLiteral("Filling speed: \"99999999\" has more digits than the field can keep: it would be kept as "
                             "100000000.000."));
    EXPECT_EQ(TypedNumberRefusal(tne_NotKept, QString(), QStringLiteral("99999999"), c),
              QStringLiteral("\"99999999\" has more digits than the field can keep."));
}

TEST(TypedNumbersTest, AFilesNumberReadsWithEitherDecimalSeparatorWhateverTheReadersLocale)
{
    struct TCase
    {
        QString Text;
        std::optional<double> Number;
    };
    // The program writes no groups, so "1,234" from a file is the German 1.234 under every locale.
    const TCase cases[] = {
        {"1,5", 1.5},        {"1.5", 1.5},        {"1,234", 1.234}, {"1.234", 1.234}, {"-5", -5},
        {"1.234,5", 1234.5}, {"1,234.5", 1234.5}, {"abc", {}},      {"1e39", {}},     {"", {}},
    };
    for (int column = 0; column < 3; ++column)
        for (const TCase& t : cases) {
            SCOPED_TRACE(t.Text.toStdString() + " under " + Column(column).Name);
            Single value = -7;
            EXPECT_EQ(ReadFileNumber(t.Text, value, Column(column).Settings), t.Number.has_value());
            if (t.Number) {
                EXPECT_FLOAT_EQ(value, Single(*t.Number));
            } else {
                EXPECT_EQ(value, -7);
            }
        }
    Single nan = 0;
    EXPECT_TRUE(ReadFileNumber(QStringLiteral("NAN"), nan, Column(0).Settings)) << "as the writer writes it";
    EXPECT_TRUE(std::isnan(nan));
}
