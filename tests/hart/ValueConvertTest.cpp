/*
 * Holds the value converter to numbers kept in the tests: a factor matrix for the classes that
 * convert by a plain factor, and worked cases for temperature, which also needs offsets. Each
 * fixture test starts with a fresh converter and its default unit table, sets what it needs,
 * converts through the value, out-parameter or text form and compares the result. Other tests
 * cover refused conversions, rounding, handlers that take over, ownership of the unit table and
 * the ranges of the settings. The closing length test uses no converter, only free functions.
 */
#include "hart/ValueConvert.h"

#include "hart/HARTUnitCodeTable.h"
#include "hart/MSpecUnitCodeTable.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A class's units and its factor matrix (result = value x factor), ten significant digits, row by row.
struct TFactorTable
{
    const char* Name;
    // The order of the codes is the order of both the rows and the columns of Factors.
    std::vector<Word> Codes;
    // Factors[i][j] turns a value in Codes[i] into one in Codes[j]: for length, row 44 and column
    // 45 hold 0.3048037064. The matrix must be square and as large as Codes, because the test
    // indexes it without a bounds check.
    std::vector<std::vector<double>> Factors;
};

// Built once, on the first call, and handed out by reference. The two directions of a pair are
// separate entries and need not be exact inverses: 7 to 6 is 14.504 and 6 to 7 is 0.0689476, whose
// product is about 1.000016. Do not derive one from the other when changing a row.
const std::vector<TFactorTable>& FactorTables()
{
    static const std::vector<TFactorTable> tables = {
        {"pressure",
         {11, 7, 8, 6, 239, 3},
         {{1, 1e-05, 0.01, 0.00014504, 0.1019744766, 0.000334561931},
          {100000, 1, 1000, 14.504, 10197.44766, 33.4561931},
          {100, 0.001, 1, 0.014504, 10.19744766, 0.0334561931},
          {6894.76, 0.0689476, 68.9476, 1, 703.0895422, 2.30672422},
          {9.806375414, 9.806375414e-05, 0.09806375414, 0.00142231669, 1, 0.003280839895},
          {2989.019573, 0.02989019573, 29.89019573, 0.4335273988, 304.8037064, 1}}},
        {"volume",
         {43, 41, 40, 124, 112, 113, 46, 236},
         {{1, 1000, 264.1720524, 8.386414361, 35.31466672, 61023.74409, 6.28981077, 10},
          {0.001, 1, 0.2641720524, 0.008386414361, 0.03531466672, 61.02374409, 0.00628981077, 0.01},
          {0.003785411784, 3.785411784, 1, 0.03174603175, 0.1336805556, 231, 0.02380952381, 0.03785411784},
          {0.1192404712, 119.2404712, 31.5, 1, 4.2109375, 7276.5, 0.75, 1.192404712},
          {0.02831684659, 28.31684659, 7.480519481, 0.2374768089, 1, 1728, 0.1781076067, 0.2831684659},
          {1.6387064e-05, 0.016387064, 0.004329004329, 0.0001374287089, 0.0005787037037, 1, 0.0001030715316,
           0.00016387064},
          {0.1589872949, 158.9872949, 42, 1.333333333, 5.614583333, 9702, 1, 1.589872949},
          {0.1, 100, 26.41720524, 0.8386414361, 3.531466672, 6102.374409, 0.628981077, 1}}},
        {"length",
         {44, 45, 47, 48, 49},
         {{1, 0.3048037064, 12, 30.48037064, 304.8037064},
          {3.280839895, 1, 39.37007874, 100, 1000},
          {0.08333333333, 0.0254, 1, 2.54, 25.4},
          {0.03280839895, 0.01, 0.3937007874, 1, 10},
          {0.003280839895, 0.001, 0.03937007874, 0.1, 1}}},
        {"time",
         {50, 51, 52, 53},
         {{1, 60, 0.01666666667, 0.0006944444444},
          {0.01666666667, 1, 0.0002777777778, 1.157407407e-05},
          {60, 3600, 1, 0.04166666667},
          {1440, 86400, 24, 1}}},
        {"mass",
         {60, 61, 62, 63, 64, 65, 125},
         {{1, 0.001, 1e-06, 0.002204622622, 1.102311311e-06, 9.842065276e-07, 0.03527396195},
          {1000, 1, 0.001, 2.204622622, 0.001102311311, 0.0009842065276, 35.27396195},
          {1000000, 1000, 1, 2204.622622, 1.102311311, 0.9842065276, 35273.96195},
          {453.59237, 0.45359237, 0.00045359237, 1, 0.0005, 0.0004464285714, 16},
          {907184.74, 907.18474, 0.90718474, 2000, 1, 0.8928571429, 32000},
          {1016046.909, 1016.046909, 1.016046909, 2240, 1.12, 1, 35840},
          {28.34952313, 0.02834952313, 2.834952312e-05, 0.0625, 3.125e-05, 2.790178571e-05, 1}}},
        {"electric potential", {36, 58}, {{1, 0.001}, {1000, 1}}},
        {"electric current", {39}, {{1}}},
        {"resistance", {37, 163}, {{1, 0.001}, {1000, 1}}},
        {"velocity",
         {20, 21, 120},
         {{1, 0.3048037064, 1097.293343}, {3.280839895, 1, 3600}, {0.0009113444153, 0.0002777777778, 1}}},
        {"mass per volume",
         {91, 92, 95, 96, 97, 94, 98, 93},
         {{1, 1000, 1, 1, 1000, 62.42796058, 0.036127292, 8.345404452},
          {0.001, 1, 0.001, 0.001, 1, 0.06242796058, 3.6127292e-05, 0.008345404452},
          {1, 1000, 1, 1, 1000, 62.42796058, 0.036127292, 8.345404452},
          {1, 1000, 1, 1, 1000, 62.42796058, 0.036127292, 8.345404452},
          {0.001, 1, 0.001, 0.001, 1, 0.06242796058, 3.6127292e-05, 0.008345404452},
          {0.01601846337, 16.01846337, 0.01601846337, 0.01601846337, 16.01846337, 1, 0.0005787037037, 0.1336805556},
          {27.67990471, 27679.90471, 27.67990471, 27.67990471, 27679.90471, 1728, 1, 231},
          {0.1198264273, 119.8264273, 0.1198264273, 0.1198264273, 119.8264273, 7.480519481, 0.004329004329, 1}}},
    };
    return tables;
}

// The factors are given to ten significant digits.
::testing::AssertionResult NearFactor(double actual, double expected)
{
    // Rounding to ten significant digits shifts a factor by at most 5e-10 of its size, so a
    // relative bound of 1e-9 lets that through and little more. An expected value of zero would
    // have to be met exactly.
    if (std::fabs(actual - expected) <= 1e-9 * std::fabs(expected))
        return ::testing::AssertionSuccess();
    // Seventeen significant digits tell any two doubles apart, so the message shows a difference
    // that shorter output would hide.
    return ::testing::AssertionFailure() << "actual " << QString::number(actual, 'g', 17).toStdString() << ", expected "
                                         << QString::number(expected, 'g', 17).toStdString();
}

// GoogleTest builds a new fixture object for each test, so settings, handlers and tables given to
// the converter in one test do not reach the next.
class ValueConvertTest : public ::testing::Test
{
protected:
    void SetUp() override { FConverter.reset(Create<THARTValueConverter>(nullptr)); }

    double Convert(double value, Word from, Word to)
    {
        // An arbitrary start value, which makes a result that was not written easy to spot in the
        // comparison that follows. The check below is an EXPECT because an ASSERT cannot be used
        // in a function that returns a value.
        double result = -12345;
        EXPECT_TRUE(FConverter->ConvertValueByUnitCode(value, from, to, result)) << from << " to " << to;
        return result;
    }

    TOwnedPtr<THARTValueConverter> FConverter;
};

} // namespace

// Each ordered pair of a class is checked twice: through the converter, and directly in the
// conversion table found for the class of the source code. The first shows that the lookup works,
// the second that the table has a row for the pair.
TEST_F(ValueConvertTest, EveryPairOfEveryClassConvertsByTheTablesFactors)
{
    // Grows by the square of each class's size: 36 + 64 + 25 + 16 + 49 + 4 + 1 + 4 + 9 + 64 = 272,
    // which with temperature's 4 x 4 gives the 288 checked below.
    int pairs = 0;
    for (const TFactorTable& table : FactorTables()) {
        SCOPED_TRACE(table.Name);
        for (size_t i = 0; i < table.Codes.size(); ++i) {
            for (size_t j = 0; j < table.Codes.size(); ++j) {
                const Word from = table.Codes[i];
                const Word to = table.Codes[j];
                const double factor = table.Factors[i][j];
                EXPECT_TRUE(NearFactor(Convert(1.0, from, to), factor)) << from << " to " << to;
                // A negative value with a fraction shows that the conversion is a pure factor: an
                // offset that happened to fit at 1.0 would show up here.
                EXPECT_TRUE(NearFactor(Convert(-37.25, from, to), -37.25 * factor)) << from << " to " << to;
                // The class's own table holds the pair as well, identity included.
                const THARTValueConvTable* own = FindHARTValueConvTable(
                    THARTValueUnitClassType(FConverter->UnitCodeTable()->GetUnitClassTypeByUnitCode(from)));
                // Must stop the test here, since the next check reads through the pointer.
                ASSERT_NE(own, nullptr);
                double direct = 0;
                EXPECT_TRUE(ConvertByHARTValueConvTable(own->Rows, own->RowCount, from, to, 1.0, direct));
                EXPECT_TRUE(NearFactor(direct, factor));
                ++pairs;
            }
        }
    }
    // With temperature's 16 pairs these are all the rows the tables hold.
    EXPECT_EQ(pairs + 16, 288);
    // Counted from the tables themselves, so a row added there without its pair in the matrix
    // above breaks one of the two totals.
    int rows = 0;
    for (int i = 0; i < HARTValueConvTableCount; ++i)
        rows += HARTValueConvTables[i].RowCount;
    EXPECT_EQ(rows, 288);
}

// These conversions shift as well as scale, so no factor matrix can describe them: 20 in code 32
// becomes 20 x 1.8 + 32 = 68 in code 33. The cases cover all twelve ordered pairs of different
// codes, and one identity.
TEST_F(ValueConvertTest, TemperatureByItsFormulas)
{
    struct TCase
    {
        Word From, To;
        double Value, Expected;
    };
    const TCase cases[] = {
        {32, 33, 20, 68},         {33, 35, 68, 293.15}, {32, 34, 0, 491.67},   {32, 35, -273.15, 0},
        {33, 32, -40, -40},       {33, 34, 32, 491.67}, {34, 32, 491.67, 0},   {34, 33, 0, -459.67},
        {34, 35, 671.67, 373.15}, {35, 32, 0, -273.15}, {35, 33, 373.15, 212}, {35, 34, 273.15, 491.67},
        {32, 32, 21.5, 21.5},
    };
    // The bound is absolute because some expected results are 0, where a relative one would allow
    // no error at all.
    for (const TCase& c : cases)
        EXPECT_NEAR(Convert(c.Value, c.From, c.To), c.Expected, 1e-12) << c.From << " to " << c.To;
}

TEST_F(ValueConvertTest, PairsWithTwoConstantsAreNotExactInverses)
{
    const double feetToMetres = Convert(1, 44, 45);
    EXPECT_NEAR(feetToMetres, 0.30480370641307, 1e-15);
    // The way there multiplies by about 0.3048037 and the way back by about 3.2808399. The product
    // is about 1.0000122, so the value does not return to exactly 1.
    EXPECT_NE(Convert(feetToMetres, 45, 44), 1.0);
    EXPECT_NEAR(Convert(1, 45, 44), 3.2808398950131235, 1e-15);
    EXPECT_DOUBLE_EQ(Convert(1, 6, 7), 0.0689476);
    EXPECT_DOUBLE_EQ(Convert(1, 7, 6), 14.504);
    EXPECT_NE(Convert(Convert(1, 6, 7), 7, 6), 1.0);
    // Pascal to psi goes through the bar (1e-5 bar, 14.504 psi per bar), so a psi's worth of pascal is
    // close to one psi.
    EXPECT_NEAR(Convert(1, 11, 6), 0.00014504, 1e-18);
    // 6894.76 x 0.00014504 is about 1.000016, which is why the bound is as wide as 1e-4.
    EXPECT_NEAR(Convert(6894.76, 11, 6), 1.0, 1e-4);
    EXPECT_NE(Convert(Convert(1, 61, 63), 63, 61), 1.0);
}

TEST_F(ValueConvertTest, ConversionsThatAreNotPossible)
{
    struct TCase
    {
        Word From, To;
        // Used only in the failure messages.
        const char* Why;
    };
    const TCase cases[] = {
        {17, 24, "volumetric flow has no table"},
        {77, 78, "mass flow has no table"},
        {54, 55, "viscosity has no table"},
        {38, 57, "miscellaneous has no table"},
        {45, 41, "different classes"},
        {32, 11, "different classes"},
        {45, 247, "a code without a row"},
        {247, 248, "two codes without rows"},
        {4, 7, "a pressure unit outside the pressure table"},
        {244, 45, "manufacturer class without a handler"},
        {240, 244, "manufacturer class without a handler"},
        {252, 253, "special codes"},
    };
    for (const TCase& c : cases) {
        // A mark that no conversion of 1.5 should leave behind: a refused conversion must not
        // touch the caller's variable.
        double value = 99.5;
        EXPECT_FALSE(FConverter->ConvertValueByUnitCode(1.5, c.From, c.To, value)) << c.Why;
        EXPECT_EQ(value, 99.5) << c.Why;
        // After a refusal the raw value is what the caller's variable held, not the input of 1.5.
        // It has to be read before the calls below, which convert again.
        EXPECT_EQ(FConverter->LastConvertedRAWValue(), 99.5) << c.Why;
        // The value form gives the input back; the text form formats it.
        EXPECT_EQ(FConverter->ConvertValueByUnitCode(1.5, c.From, c.To), 1.5) << c.Why;
        QString text;
        EXPECT_FALSE(FConverter->ConvertValueByUnitCode(1.5, c.From, c.To, text, 2)) << c.Why;
        EXPECT_EQ(text, QStringLiteral("1") + UserFormatSettings().DecimalSeparator + QStringLiteral("50")) << c.Why;
    }
}

// Equal codes need no conversion row: 17 belongs to a class without a table and 247 has no row,
// yet both succeed. The converter must still have a unit table, as UnitCodeTableOwnership shows.
TEST_F(ValueConvertTest, EqualCodesCopyTheValueForAnyCode)
{
    for (Word code : {Word(45), Word(17), Word(247), Word(0), Word(65535)}) {
        double value = 0;
        EXPECT_TRUE(FConverter->ConvertValueByUnitCode(-2.75, code, code, value)) << code;
        EXPECT_EQ(value, -2.75) << code;
    }
}

TEST_F(ValueConvertTest, RoundingHalfAwayFromZero)
{
    double value = 0;
    // 5.55 x 100 may miss 555 by a hair in binary; rounding to 0 decimals makes the exact
    // comparison sound.
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(5.55, 45, 48, value, 0));
    EXPECT_EQ(value, 555);
    // Rounding half to even would give -2 here, and 2 for the positive case below.
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(-2.5, 45, 45, value, 0));
    EXPECT_EQ(value, -3);
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(2.5, 45, 45, value, 0));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, value, 3));
    EXPECT_EQ(value, 0.305);
    // The raw value keeps the result from before rounding, though the caller was given 0.305.
    EXPECT_NEAR(FConverter->LastConvertedRAWValue(), 0.3048037064, 1e-10);
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(-1, 44, 45, value, 1));
    EXPECT_EQ(value, -0.3);

    // The converter's own rounding applies only to the form without decimals (-2).
    FConverter->SetRoundOn(true);
    FConverter->SetDecimalNum(2);
    // 25.4 has fewer than two decimals and stays as it is, while the next case, 0.3048..., rounds
    // to 0.30.
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 47, 49, value));
    EXPECT_EQ(value, 25.4);
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, value));
    EXPECT_EQ(value, 0.3);
    // -1 turns rounding off for this one call, even with RoundOn set.
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, value, -1));
    EXPECT_NEAR(value, 0.3048037064, 1e-10);
    // Decimals given with the call win over DecimalNum, whether fewer (1 gives 0.3) or more (4
    // gives 0.3048).
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, value, 1));
    EXPECT_EQ(value, 0.3);
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, value, 4));
    EXPECT_EQ(value, 0.3048);
    FConverter->SetRoundOn(false);
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, value));
    EXPECT_NEAR(value, 0.3048037064, 1e-10);

    // Values a 64-bit integer cannot hold and values that are not numbers pass unharmed.
    EXPECT_EQ(THARTValueConverter::RoundToDecimals(1e300, 2), 1e300);
    EXPECT_TRUE(std::isnan(THARTValueConverter::RoundToDecimals(std::nan(""), 2)));
    // Scaled by 40 decimals, 0.125 would be 1.25e39, far beyond a 64-bit integer, so it must come
    // back unrounded.
    EXPECT_EQ(THARTValueConverter::RoundToDecimals(0.125, 40), 0.125);
}

TEST_F(ValueConvertTest, TextForm)
{
    // The separator follows the user's settings. The expected texts are written with a point and
    // passed through withSep, so the test does not depend on the machine's locale.
    const QChar sep = UserFormatSettings().DecimalSeparator;
    const auto withSep = [&](QString text) { return text.replace(QLatin1Char('.'), sep); };
    QString text;
    EXPECT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, text, 3));
    EXPECT_EQ(text, withSep(QStringLiteral("0.305")));
    // -2: the converter's decimals (none by default) of the value rounded by its own settings.
    EXPECT_TRUE(FConverter->ConvertValueByUnitCode(20, 32, 33, text, -2));
    EXPECT_EQ(text, QStringLiteral("68"));
    // RoundOn is not set in this test, yet the text below gets two decimals: with -2 the text form
    // takes DecimalNum for its format.
    FConverter->SetDecimalNum(2);
    EXPECT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, text, -2));
    EXPECT_EQ(text, withSep(QStringLiteral("0.30")));
    EXPECT_EQ(FConverter->ConvertValueByUnitCode(1.0, 44, 49, 1), withSep(QStringLiteral("304.8")));
    // Precision limits the significant digits.
    FConverter->SetPrecision(3);
    // Precision acts before the decimals: 304.80... becomes 305 at three significant digits, and
    // the two decimals asked for are then filled with zeros.
    EXPECT_EQ(FConverter->ConvertValueByUnitCode(1.0, 44, 49, 2), withSep(QStringLiteral("305.00")));
}

TEST_F(ValueConvertTest, TextFormWithoutRoundingKeepsTheDecimalsTheValueHas)
{
    const QChar sep = UserFormatSettings().DecimalSeparator;
    const auto withSep = [&](QString text) { return text.replace(QLatin1Char('.'), sep); };
    QString text;
    // -1, and -2 while the converter itself does not round.
    for (Integer decimals : {-1, -2}) {
        EXPECT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, text, decimals)) << decimals;
        EXPECT_EQ(text, withSep(QStringLiteral("0.30480370641307"))) << decimals;
    }
    const struct
    {
        double Value;
        Word From;
        Word To;
        const char* Text;
    } cases[] = {
        {20, 32, 33, "68"},        {5.5, 45, 45, "5.5"},          {-2.25, 45, 45, "-2.25"},
        {0, 45, 45, "0"},          {1, 45, 49, "1000"},           {1.5, 17, 24, "1.5"}, // a failed conversion
        {1e-7, 45, 45, "0.0000001"},
    };
    // At fifteen digits the texts show no binary noise, and a small value such as 1e-7 is written
    // out in full instead of with an exponent.
    FConverter->SetPrecision(15);
    for (const auto& c : cases) {
        // The result is not checked because one case, 17 to 24, is meant to fail; its text is then
        // the input, 1.5.
        FConverter->ConvertValueByUnitCode(c.Value, c.From, c.To, text, -1);
        EXPECT_EQ(text, withSep(QString::fromLatin1(c.Text))) << c.Value;
    }
    // Precision still limits the digits when no rounding is asked for: 0.30480... becomes 0.305.
    FConverter->SetPrecision(3);
    FConverter->ConvertValueByUnitCode(1, 44, 45, text, -1);
    EXPECT_EQ(text, withSep(QStringLiteral("0.305")));
}

// Once this handler is set it has the last word. Its flag alone decides success, and what it
// writes reaches the caller only when the flag is true.
TEST_F(ValueConvertTest, CustomHandlerDecidesEveryConversion)
{
    int calls = 0;
    FConverter->OnCustomValueConvert = [&](TObject* sender, double value, Word from, Word to, double& result,
                                           bool& ok) {
        ++calls;
        EXPECT_EQ(sender, FConverter.get());
        // The flag arrives as false, so a handler that leaves it alone refuses the conversion.
        EXPECT_FALSE(ok);
        if (from == 17 && to == 24) {
            result = value / 60;
            ok = true;
        } else {
            result = -1; // written, but the conversion failed
        }
    };
    double value = 0;
    EXPECT_TRUE(FConverter->ConvertValueByUnitCode(120, 17, 24, value, 1));
    EXPECT_EQ(value, 2);
    // Neither equal codes nor the tables are consulted.
    value = 7;
    EXPECT_FALSE(FConverter->ConvertValueByUnitCode(3, 45, 45, value));
    // The handler wrote -1 and left the flag false, so the caller's 7 must survive.
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(FConverter->ConvertValueByUnitCode(3, 44, 45, value));
    EXPECT_EQ(value, 7);
    // One call for each conversion so far, the one with equal codes included.
    EXPECT_EQ(calls, 3);
    // It decides without a unit table too.
    auto external = CreateOwned<THARTUnitCodeTableComp>(nullptr);
    // Giving the converter a foreign table and then freeing it is how the test gets a converter
    // with no table; setting null would bring back a default one.
    FConverter->SetUnitCodeTable(external.get());
    external.reset();
    ASSERT_EQ(FConverter->UnitCodeTable(), nullptr);
    EXPECT_TRUE(FConverter->ConvertValueByUnitCode(60, 17, 24, value));
    EXPECT_EQ(value, 1);
}

TEST_F(ValueConvertTest, ManufacturerSpecificHandler)
{
    // The device windows' own table for the maker's feet per hour.
    const THARTValueConvTableRow rows[] = {
        {120, 120, [](Extended x) { return x; }},
        {120, 243, HARTConv_MeterPerHour_To_FeetPerHour},
        {243, 120, HARTConv_FeetPerHour_To_MeterPerHour},
        {243, 243, [](Extended x) { return x; }},
    };
    // Collects each pair that reaches the handler, in order, so the test can also show which pairs
    // never did.
    std::vector<std::pair<Word, Word>> asked;
    FConverter->OnManufacturerSpecificValueConvert = [&](TObject*, double value, Word from, Word to, double& result,
                                                         bool& ok) {
        asked.emplace_back(from, to);
        // The 4 is the number of rows above and must change with them.
        ok = ConvertByHARTValueConvTable(rows, 4, from, to, value, result);
    };
    double value = 0;
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 120, 243, value));
    EXPECT_NEAR(value, 3.280839895, 1e-9);
    ASSERT_TRUE(FConverter->ConvertValueByUnitCode(1, 243, 120, value));
    EXPECT_NEAR(value, 0.3048037064, 1e-10);
    value = 5;
    // 243 to 244 does reach the handler, but no row matches, so the call fails and the 5 stays.
    EXPECT_FALSE(FConverter->ConvertValueByUnitCode(1, 243, 244, value));
    EXPECT_EQ(value, 5);
    // Codes of one ordinary class and equal codes never reach it.
    EXPECT_TRUE(FConverter->ConvertValueByUnitCode(1, 44, 45, value));
    EXPECT_TRUE(FConverter->ConvertValueByUnitCode(1, 243, 243, value));
    EXPECT_EQ(asked, (std::vector<std::pair<Word, Word>>{{120, 243}, {243, 120}, {243, 244}}));

    // A code of the maker's table counts as the manufacturer class.
    auto maker = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    // Without this entry 247 is a code with no row, refused before any handler is asked.
    maker->UnitCodeTable()->TableItems()->AddNew(247, QStringLiteral("MGallons"), {}, {});
    static_cast<THARTUnitCodeTableComp*>(FConverter->UnitCodeTable())
        ->SetManufacturerSpecificUnitCodeTable(maker.get());
    // The conversion still fails, because the handler's rows do not hold 247. What counts is the
    // next check: the handler was asked, although 40 is an ordinary volume code.
    EXPECT_FALSE(FConverter->ConvertValueByUnitCode(1, 247, 40, value));
    EXPECT_EQ(asked.back(), (std::pair<Word, Word>{247, 40}));
}

// Follows the unit table through its possible owners: the converter's own default, a table that
// belongs to someone else, none at all, and a default again.
TEST_F(ValueConvertTest, UnitCodeTableOwnership)
{
    auto* own = FConverter->UnitCodeTable();
    ASSERT_NE(dynamic_cast<THARTUnitCodeTableComp*>(own), nullptr);
    EXPECT_TRUE(FConverter->OwnsUnitCodeTable());

    // A table of someone else's replaces and frees the converter's own and is watched.
    auto external = CreateOwned<THARTUnitCodeTableComp>(nullptr);
    // Frees the default table, so the pointer taken above must not be used from here on.
    FConverter->SetUnitCodeTable(external.get());
    EXPECT_EQ(FConverter->UnitCodeTable(), external.get());
    // The converter's own table was a component of it; a count of 0 shows that it is gone and that
    // the foreign one was not adopted.
    EXPECT_EQ(FConverter->ComponentCount(), 0);
    EXPECT_FALSE(FConverter->OwnsUnitCodeTable());

    // Another converter takes the external table on assignment.
    auto other = CreateOwned<TQelHARTValueConverter>(nullptr);
    FConverter->SetDecimalNum(3);
    FConverter->SetPrecision(7);
    FConverter->SetRoundOn(true);
    other->Assign(FConverter.get());
    EXPECT_EQ(other->UnitCodeTable(), external.get());
    EXPECT_EQ(other->DecimalNum(), 3);
    EXPECT_EQ(other->Precision(), 7);
    EXPECT_TRUE(other->RoundOn());

    external.reset();
    // Both converters must drop the pointer when the table is destroyed, or their next conversion
    // would read freed memory.
    EXPECT_EQ(FConverter->UnitCodeTable(), nullptr);
    EXPECT_EQ(other->UnitCodeTable(), nullptr);
    double value = 4;
    EXPECT_FALSE(FConverter->ConvertValueByUnitCode(1, 44, 45, value));
    // Without a table even equal codes are refused, and the 4 is left alone.
    EXPECT_FALSE(FConverter->ConvertValueByUnitCode(1, 45, 45, value));
    EXPECT_EQ(value, 4);

    // Null brings back a default table of the converter's own.
    FConverter->SetUnitCodeTable(nullptr);
    ASSERT_NE(FConverter->UnitCodeTable(), nullptr);
    EXPECT_TRUE(FConverter->OwnsUnitCodeTable());
    auto* fresh = FConverter->UnitCodeTable();
    // A second null must keep the default already there: the same pointer and still a single
    // component, so repeated calls do not pile up tables.
    FConverter->SetUnitCodeTable(nullptr);
    EXPECT_EQ(FConverter->UnitCodeTable(), fresh);
    EXPECT_EQ(FConverter->ComponentCount(), 1);

    // Assigning from a converter with its own default table leaves the other with a default of its own,
    // which outlives the source.
    other->Assign(FConverter.get());
    ASSERT_NE(other->UnitCodeTable(), nullptr);
    EXPECT_TRUE(other->OwnsUnitCodeTable());
    // The source goes first on purpose: had the other converter shared its table, the conversion
    // below could not succeed.
    FConverter.reset();
    EXPECT_TRUE(other->ConvertValueByUnitCode(1, 44, 45, value));
}

TEST_F(ValueConvertTest, SettingsAcceptOnlyTheirRanges)
{
    struct TCase
    {
        Integer Value;
        // What the getters must return after Value has been passed to both setters.
        Integer DecimalNum;
        Integer Precision;
    };
    // The cases run in order on one converter, and a refused value leaves the earlier one in
    // place, so the rows depend on each other. After 14 sets both, 15 is taken as precision only,
    // and 16 is refused by both, which leaves 14 and 15. The first row shows the defaults, -1 and
    // 15.
    const TCase cases[] = {{-2, -1, 15}, {-1, -1, 15}, {0, 0, 0}, {14, 14, 14}, {15, 14, 15}, {16, 14, 15}};
    for (const TCase& c : cases) {
        FConverter->SetDecimalNum(c.Value);
        FConverter->SetPrecision(c.Value);
        EXPECT_EQ(FConverter->DecimalNum(), c.DecimalNum) << c.Value;
        EXPECT_EQ(FConverter->Precision(), c.Precision) << c.Value;
    }
}

TEST(LengthRoundTripTest, ALengthThroughAnotherUnitAndBackIsTheNumberItWas)
{
    // Every device length through each other unit and back, as a window drops a unit chosen and not sent.
    const Single lengths[] = {5.5F, 6.0F, 0.2F, 3.655F, 0.1F, 19.685F, 1234.567F, -0.375F, 0.001F, 30.5F, 1.2345678F};
    const Word units[] = {44, 45, 47, 48, 49};
    for (Single length : lengths)
        for (Word from : units)
            for (Word to : units) {
                // The value is narrowed to single precision after the first conversion, and that
                // loss is what the way back has to undo.
                const Single there = Single(double(length) * MillimetresPerLengthUnit(from) / MillimetresPerLengthUnit(to));
                const double back = double(there) * MillimetresPerLengthUnit(to) / MillimetresPerLengthUnit(from);
                const Single taken = WithoutRoundTripNoise(back);
                // This length has eight significant digits, more than any other in the list and
                // more than a single can be relied on to keep, so it is held to 4e-7 and not to
                // equality.
                if (length == 1.2345678F)
                    EXPECT_NEAR(taken, length, 4e-7) << from << "->" << to;
                else
                    EXPECT_EQ(taken, length) << length << " " << from << "->" << to << " came back as " << back;
            }
    // What is no number stays as it is.
    EXPECT_EQ(WithoutRoundTripNoise(0.0), 0.0F);
    // NaN is not equal to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(WithoutRoundTripNoise(std::nan(""))));
    EXPECT_TRUE(std::isinf(WithoutRoundTripNoise(INFINITY)));
}
