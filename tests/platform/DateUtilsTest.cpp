// Date arithmetic on TDateTime, including the values before 1899-12-30 whose whole part counts backwards
// while the fraction still is the time of day.
#include "platform/DateUtils.h"

#include "platform/Exceptions.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TParts
{
    Word Year, Month, Day, Hour, Minute, Second, MSec;
    bool operator==(const TParts&) const = default;
};

TParts Parts(TDateTime value)
{
    TParts p{};
    DecodeDateTime(value, p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.MSec);
    return p;
}

void PrintTo(const TParts& p, std::ostream* os)
{
    *os << p.Year << '-' << p.Month << '-' << p.Day << ' ' << p.Hour << ':' << p.Minute << ':' << p.Second << '.'
        << p.MSec;
}

} // namespace

TEST(DateUtilsTest, EncodeAndDecodeDatesAcrossTheRange)
{
    const struct
    {
        Word Year, Month, Day;
        double Serial;
        int DayOfWeek;
    } cases[] = {
        {1899, 12, 30, 0, 7},       {1899, 12, 31, 1, 1},   {1900, 1, 1, 2, 2},    {2000, 1, 1, 36526, 7},
        {2024, 2, 29, 45351, 5},    {2024, 3, 5, 45356, 3}, {1899, 12, 29, -1, 6}, {1, 1, 1, -693593, 2},
        {9999, 12, 31, 2958465, 6}, {1900, 3, 1, 61, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Serial);
        EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Serial);
        Word y = 0, m = 0, d = 0;
        DecodeDate(c.Serial, y, m, d);
        EXPECT_EQ(y, c.Year);
        EXPECT_EQ(m, c.Month);
        EXPECT_EQ(d, c.Day);
        // Noon of that day: the fraction adds to a positive day and subtracts from a negative one.
        EXPECT_EQ(DayOfWeek(c.Serial < 0 ? c.Serial - 0.5 : c.Serial + 0.5), c.DayOfWeek);
    }
    Word y = 1, m = 1, d = 1;
    DecodeDate(2958466, y, m, d); // beyond 9999-12-31
    EXPECT_EQ(y + m + d, 0);
}

// The date and the time decoded at once, or split into the day and its milliseconds, are the date and the time
// decoded apart, also where the time rounds up into the next day, before 1899-12-30 and outside the range of
// dates.
TEST(DateUtilsTest, DecodingDateAndTimeAtOnceMatchesDecodingThemApart)
{
    const double values[] = {0,
                             0.5,
                             45356.999999999,
                             45356.9999999999,
                             -1.25,
                             -0.9999999999,
                             -693593.5,
                             2958465.99999999,
                             2958466.5,
                             -693594.25,
                             1e300,
                             -1e300,
                             std::nan(""),
                             45356.123456789};
    for (const double value : values) {
        SCOPED_TRACE(value);
        TParts apart{};
        DecodeDate(value, apart.Year, apart.Month, apart.Day);
        DecodeTime(value, apart.Hour, apart.Minute, apart.Second, apart.MSec);
        EXPECT_EQ(Parts(value), apart);
        // The split's day decodes as the value's date, and its milliseconds are the value's time.
        Int64 day = 0, ms = 0;
        SplitDateTime(value, day, ms);
        TParts split{};
        DecodeDate(static_cast<TDateTime>(day), split.Year, split.Month, split.Day);
        split.Hour = static_cast<Word>(ms / 3600000);
        split.Minute = static_cast<Word>(ms / 60000 % 60);
        split.Second = static_cast<Word>(ms / 1000 % 60);
        split.MSec = static_cast<Word>(ms % 1000);
        EXPECT_EQ(split, apart);
    }
}

TEST(DateUtilsTest, InvalidFieldsRaiseOrAreRefused)
{
    const struct
    {
        Word Year, Month, Day;
    } badDates[] = {{2023, 2, 29}, {1900, 2, 29}, {0, 1, 1},     {10000, 1, 1},
                    {2024, 13, 1}, {2024, 0, 1},  {2024, 4, 31}, {2024, 1, 0}};
    for (const auto& c : badDates) {
        TDateTime value = 123;
        EXPECT_FALSE(TryEncodeDate(c.Year, c.Month, c.Day, value));
        EXPECT_EQ(value, 123);
        EXPECT_THROW(EncodeDate(c.Year, c.Month, c.Day), EConvertError);
    }
    TDateTime leapDay = 0;
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, leapDay)); // 2000 is a leap year, 1900 was not
    EXPECT_EQ(leapDay, 36585);

    const struct
    {
        Word Hour, Minute, Second, MSec;
    } badTimes[] = {{24, 0, 0, 0}, {23, 60, 0, 0}, {23, 59, 60, 0}, {23, 59, 59, 1000}};
    for (const auto& c : badTimes) {
        TDateTime value = 123;
        EXPECT_FALSE(TryEncodeTime(c.Hour, c.Minute, c.Second, c.MSec, value));
        EXPECT_EQ(value, 123);
        EXPECT_THROW(EncodeTime(c.Hour, c.Minute, c.Second, c.MSec), EConvertError);
    }

    try {
        EncodeDate(2023, 2, 29);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid argument to date encode"));
    }
    try {
        EncodeTime(25, 0, 0, 0);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid argument to time encode"));
    }
    try {
        EncodeDateTime(2024, 2, 30, 10, 0, 0, 0);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'2024/2/30 10:0:0.0' is not a valid date and time"));
    }
    EXPECT_THROW(EncodeDateTime(2024, 2, 28, 10, 61, 0, 0), EConvertError);
}

TEST(DateUtilsTest, TimesAndTheNegativeDayPositiveTimeConvention)
{
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(EncodeDateTime(2024, 3, 5, 18, 0, 0, 0), 45356.75);

    EXPECT_EQ(Parts(-1.25), (TParts{1899, 12, 29, 6, 0, 0, 0}));
    EXPECT_EQ(Parts(-0.25), (TParts{1899, 12, 30, 6, 0, 0, 0})); // same moment as 0.25
    EXPECT_EQ(Parts(EncodeDateTime(2024, 3, 5, 23, 59, 59, 999)), (TParts{2024, 3, 5, 23, 59, 59, 999}));
    EXPECT_EQ(Parts(EncodeDateTime(1850, 7, 1, 13, 14, 15, 16)), (TParts{1850, 7, 1, 13, 14, 15, 16}));
    // A time a hair before midnight rounds to the next day, before the epoch as after it.
    EXPECT_EQ(Parts(45357 - 1e-10), (TParts{2024, 3, 6, 0, 0, 0, 0}));
    EXPECT_EQ(Parts(-1 - (1 - 1e-10)), (TParts{1899, 12, 30, 0, 0, 0, 0}));

    EXPECT_EQ(DateOf(45356.75), 45356);
    EXPECT_EQ(TimeOf(45356.75), 0.75);
    EXPECT_EQ(DateOf(-1.25), -1);
    EXPECT_EQ(TimeOf(-1.25), 0.25);
}

TEST(DateUtilsTest, IncrementsWalkAStraightTimeLineAcrossTheEpoch)
{
    EXPECT_EQ(Parts(IncSecond(EncodeDateTime(2024, 12, 31, 23, 59, 59, 0))), (TParts{2025, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Parts(IncMilliSecond(EncodeDateTime(2024, 3, 5, 10, 0, 0, 999))), (TParts{2024, 3, 5, 10, 0, 1, 0}));
    EXPECT_EQ(Parts(IncMinute(EncodeDateTime(2024, 3, 1, 0, 30, 0, 0), -90)), (TParts{2024, 2, 29, 23, 0, 0, 0}));
    EXPECT_EQ(Parts(IncDay(EncodeDate(2024, 2, 28), 2)), (TParts{2024, 3, 1, 0, 0, 0, 0}));

    // From 1899-12-29 23:00 two hours on is 1899-12-30 01:00, whose value is positive.
    EXPECT_NEAR(IncHour(EncodeDateTime(1899, 12, 29, 23, 0, 0, 0), 2), 1.0 / 24, 1e-12);
    EXPECT_EQ(IncDay(-1.25, 1), 0.25);
    EXPECT_EQ(IncDay(0.25, -1), -1.25);
    EXPECT_EQ(IncDay(0.25, -2), -2.25);
    EXPECT_EQ(Parts(IncHour(0.125, -6)), (TParts{1899, 12, 29, 21, 0, 0, 0}));
}

TEST(DateUtilsTest, SpansAreWholeAndNeverNegative)
{
    const TDateTime a = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
    const TDateTime b = EncodeDateTime(2024, 3, 5, 10, 0, 1, 999);
    EXPECT_EQ(MilliSecondsBetween(a, b), 1999);
    EXPECT_EQ(MilliSecondsBetween(b, a), 1999);
    EXPECT_EQ(SecondsBetween(a, b), 1);
    EXPECT_EQ(SecondsBetween(a, a), 0);
    // 1899-12-29 06:00 to 1899-12-30 06:00 is one day, although the values are 1.5 apart.
    EXPECT_EQ(MilliSecondsBetween(-1.25, 0.25), 86400000);
    EXPECT_EQ(SecondsBetween(EncodeDate(1899, 1, 1), EncodeDate(1901, 1, 1)), Int64(730) * 86400);
}

TEST(DateUtilsTest, UnixTimesWithoutTimeZoneConversion)
{
    EXPECT_EQ(DateTimeToUnix(EncodeDate(1970, 1, 1)), 0);
    EXPECT_EQ(DateTimeToUnix(EncodeDateTime(2024, 3, 5, 14, 7, 9, 0)), 1709647629);
    EXPECT_EQ(DateTimeToUnix(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0)), -2209226400LL);
    EXPECT_EQ(DateTimeToUnix(EncodeDateTime(1970, 1, 1, 0, 0, 1, 600)), 2); // to the nearest second

    EXPECT_EQ(UnixToDateTime(0), UnixDateDelta);
    EXPECT_EQ(Parts(UnixToDateTime(1709647629)), (TParts{2024, 3, 5, 14, 7, 9, 0}));
    EXPECT_EQ(Parts(UnixToDateTime(-86400)), (TParts{1969, 12, 31, 0, 0, 0, 0}));
    EXPECT_EQ(Parts(UnixToDateTime(-2209226400LL)), (TParts{1899, 12, 29, 6, 0, 0, 0}));
}

TEST(DateUtilsTest, ScopedClockAndQtConversions)
{
    const TDateTime fixed = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    {
        TScopedClock clock([&] { return fixed; });
        EXPECT_EQ(Now(), fixed);
    }
    EXPECT_NE(Now(), fixed);

    const QDateTime before(QDate(1899, 12, 29), QTime(6, 0));
    EXPECT_EQ(QDateTimeToDateTime(before), -1.25);
    EXPECT_EQ(DateTimeToQDateTime(-1.25), before);
    EXPECT_EQ(DateTimeToQDateTime(fixed), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
}

TEST(DateUtilsTest, NowIsTheLocalTimeOfTheClassLibraryCalendar)
{
    // Without an installed clock Now() reads the system clock in local time, as the conversion of the
    // current QDateTime gives it; the two readings lie within a second of each other.
    const TDateTime before = QDateTimeToDateTime(QDateTime::currentDateTime());
    const TDateTime now = Now();
    const TDateTime after = QDateTimeToDateTime(QDateTime::currentDateTime());
    EXPECT_GE(now, before - 1.0 / 86400.0);
    EXPECT_LE(now, after + 1.0 / 86400.0);
}
