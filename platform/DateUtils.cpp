/*
 * Converts between TDateTime, Qt date-times, calendar fields and Unix seconds, and supplies the
 * current time. Decoding goes through Split, which turns a double into a day and a rounded
 * millisecond of that day; CivilFromDays then makes the date. Encoding checks the ranges and
 * counts days with DaysFromCivil. The Inc and Between routines and the Unix conversions work on a
 * straight millisecond count (ToLinear, FromLinear), because plain addition goes wrong on negative
 * days, where the fraction still runs forwards. The replaceable clock is shared by all threads
 * under a mutex; the time-zone offset is cached per thread.
 */
#include "platform/DateUtils.h"

#include "platform/Exceptions.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

namespace {
// Held while the clock is replaced and also while it runs, so a clock function must not call Now
// or SetNowFunction: the mutex is not recursive.
std::mutex gClockMutex;
std::function<TDateTime()> gClock;
// Whether a clock is set: the common case, none, then costs no lock (a load stamps a quarter million items).
std::atomic<bool> gClockSet{false};
} // namespace

TDateTime Now()
{
    if (gClockSet.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(gClockMutex);
        // The clock may have been removed between the flag's load and the lock, so it is tested
        // again; an empty one falls through to the system time.
        if (gClock)
            return gClock();
    }
    // Item changes stamp the time, thousands of times while a file loads; the local offset costs a look at
    // the time-zone file, so it is taken once per second (offsets only change on whole seconds).
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    // Rounds down before 1970 too: -1 ms gives (-1 - 999) / 1000 = -1, where plain division would
    // give 0, the second after it.
    const qint64 second = utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000;
    // Per thread, so the cache needs no lock. The start value matches no real second and forces
    // the first lookup.
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local qint64 cachedOffsetMs = 0;
    if (second != cachedSecond) {
        cachedOffsetMs = qint64(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
        cachedSecond = second;
    }
    const qint64 localMs = utcMs + cachedOffsetMs;
    // The division and remainder below truncate toward zero, which splits day and time correctly
    // only from zero up; local times before 1970 take the slower conversion.
    if (localMs < 0)
        return QDateTimeToDateTime(QDateTime::fromMSecsSinceEpoch(utcMs));
    constexpr qint64 kMsPerDay = 86400000;
    // 1970-01-01 is day 25569 of the class library's calendar.
    const qint64 days = localMs / kMsPerDay + 25569;
    // 129600000 ms, for example, is day 1 + 25569 with 43200000 ms left over: 25570.5, noon on
    // 1970-01-02.
    return double(days) + double(localMs % kMsPerDay) / 86400000.0;
}

void SetNowFunction(std::function<TDateTime()> clock)
{
    std::lock_guard<std::mutex> lock(gClockMutex);
    gClock = std::move(clock);
    // An empty function clears the flag, so Now goes back to the system time without touching the
    // mutex.
    gClockSet.store(bool(gClock), std::memory_order_release);
}

TDateTime QDateTimeToDateTime(const QDateTime& value)
{
    const QDateTime local = value.toLocalTime();
    static const QDate epoch(1899, 12, 30);
    const qint64 days = epoch.daysTo(local.date());
    const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the class library stores the day negative and the time positive.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    static const QDate epoch(1899, 12, 30);
    // Cutting toward zero keeps the day of a negative value: -1.25 gives day -1 and fraction 0.25,
    // 1899-12-29 06:00. Rounding down would give day -2 and 0.75.
    const double whole = value >= 0 ? std::floor(value) : std::ceil(value);
    const double fraction = std::fabs(value - whole);
    qint64 ms = static_cast<qint64>(std::llround(fraction * 86400000.0));
    qint64 day = static_cast<qint64>(whole);
    // A fraction just below 1 can round to a full day, which QTime cannot hold; it becomes
    // midnight of the next day.
    if (ms >= 86400000) {
        ms -= 86400000;
        day += 1;
    }
    return QDateTime(epoch.addDays(day), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

// ---------------------------------------------------------------------------------------------------------
// Calendar arithmetic

namespace {

constexpr Int64 MSecsPerDay = 86400000;
constexpr Int64 MinDay = -693593; // 0001-01-01
constexpr Int64 MaxDay = 2958465; // 9999-12-31
constexpr Int64 UnixEpochDay = 25569;

Int64 FloorDiv(Int64 a, Int64 b)
{
    Int64 q = a / b;
    // Built-in division truncates toward zero: -1 / 400 is 0 with a remainder, so the quotient is
    // lowered to -1. The remainder that callers derive from it is then never negative for a
    // positive divisor.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days since 1899-12-30 of a proleptic Gregorian date.
Int64 DaysFromCivil(Int64 y, unsigned m, unsigned d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const Int64 era = FloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969: era 4, yoe 369, doy 306, doe 135080. 4 * 146097 +
    // 135080 is 719468, which leaves exactly UnixEpochDay.
    return era * 146097 + static_cast<Int64>(doe) - 719468 + UnixEpochDay;
}

// Inverse of DaysFromCivil. Callers check the day against MinDay and MaxDay first; outside them
// the year might not fit a Word.
void CivilFromDays(Int64 day, Word& year, Word& month, Word& dayOfMonth)
{
    const Int64 z = day - UnixEpochDay + 719468;
    const Int64 era = FloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const Int64 y = static_cast<Int64>(yoe) + era * 400 + (m <= 2);
    year = static_cast<Word>(y);
    month = static_cast<Word>(m);
    dayOfMonth = static_cast<Word>(d);
}

// A value as its calendar day and the milliseconds of that day, rounded to the millisecond.
struct TDayAndTime
{
    Int64 Day;
    Int64 MSec;
};

// The day is cut toward zero and the time is the size of the fraction, so -1.25 gives day -1 and
// 21600000 ms. A time that rounds up to midnight moves forward: -1.9999999999 becomes day 0, 0 ms.
TDayAndTime Split(TDateTime value)
{
    if (!std::isfinite(value))
        value = 0;
    // Bounds the day so that the cast is defined and day times MSecsPerDay, at most 8.64e16, fits
    // an Int64 in ToLinear.
    value = std::clamp(value, -1e9, 1e9);
    const double whole = std::trunc(value);
    Int64 day = static_cast<Int64>(whole);
    Int64 ms = std::llround(std::fabs(value - whole) * static_cast<double>(MSecsPerDay));
    if (ms >= MSecsPerDay) {
        // The time rounded up to midnight: the next day in time order, whichever sign the day has.
        ms -= MSecsPerDay;
        day += 1;
    }
    return {day, ms};
}

// Inverse of Split; ms must lie in 0 to MSecsPerDay - 1. On a negative day the time is subtracted:
// -1 and 21600000 ms give -1.25.
TDateTime Join(Int64 day, Int64 ms)
{
    const double time = static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// Milliseconds since 1899-12-30 00:00 on a straight time line.
Int64 ToLinear(TDateTime value)
{
    const TDayAndTime split = Split(value);
    // -1.25 becomes -86400000 + 21600000 = -64800000, so later moments always have larger numbers,
    // on both sides of day 0.
    return split.Day * MSecsPerDay + split.MSec;
}

TDateTime FromLinear(Int64 ms)
{
    // Rounding down keeps the time of day non-negative, as Join needs: -64800000 gives day -1 and
    // 21600000 ms.
    const Int64 day = FloorDiv(ms, MSecsPerDay);
    return Join(day, ms - day * MSecsPerDay);
}

QString Field(Word value)
{
    return QString::number(value);
}

} // namespace

bool IsLeapYear(Word Year)
{
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

Word DaysInAMonth(Word AYear, Word AMonth)
{
    static const Word days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (AYear < 1 || AYear > 9999 || AMonth < 1 || AMonth > 12)
        return 0;
    return AMonth == 2 && IsLeapYear(AYear) ? 29 : days[AMonth - 1];
}

// Date is written only on success; a zero from DaysInAMonth means the year or month is out of
// range.
bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date)
{
    const Word days = DaysInAMonth(Year, Month);
    if (days == 0 || Day < 1 || Day > days)
        return false;
    Date = static_cast<double>(DaysFromCivil(Year, Month, Day));
    return true;
}

bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time)
{
    if (Hour >= 24 || Min >= 60 || Sec >= 60 || MSec >= 1000)
        return false;
    const Int64 ms = ((Hour * 60 + Min) * 60 + Sec) * Int64(1000) + MSec;
    Time = static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
    return true;
}

bool TryEncodeDateTime(Word AYear, Word AMonth, Word ADay, Word AHour, Word AMinute, Word ASecond, Word AMilliSecond,
                       TDateTime& AValue)
{
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryEncodeDate(AYear, AMonth, ADay, date) || !TryEncodeTime(AHour, AMinute, ASecond, AMilliSecond, time))
        return false;
    // The time moves away from zero on a negative day: 1899-12-29 06:00 is -1 - 0.25 = -1.25.
    AValue = date < 0 ? date - time : date + time;
    return true;
}

TDateTime EncodeDate(Word Year, Word Month, Word Day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(Year, Month, Day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec)
{
    TDateTime result = 0;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

TDateTime EncodeDateTime(Word AYear, Word AMonth, Word ADay, Word AHour, Word AMinute, Word ASecond, Word AMilliSecond)
{
    TDateTime result = 0;
    if (!TryEncodeDateTime(AYear, AMonth, ADay, AHour, AMinute, ASecond, AMilliSecond, result)) {
        // The fields as given, in a fixed notation so the message does not depend on the user's locale.
        const QString text = Field(AYear) + u'/' + Field(AMonth) + u'/' + Field(ADay) + u' ' + Field(AHour) + u':'
                             + Field(AMinute) + u':' + Field(ASecond) + u'.' + Field(AMilliSecond);
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    }
    return result;
}

void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day)
{
    const TDayAndTime split = Split(Date);
    if (split.Day < MinDay || split.Day > MaxDay) {
        Year = Month = Day = 0;
        return;
    }
    CivilFromDays(split.Day, Year, Month, Day);
}

namespace {

// Hours, minutes, seconds and milliseconds of a time of day given in milliseconds.
void DecodeMSecOfDay(Int64 ms, Word& Hour, Word& Min, Word& Sec, Word& MSec)
{
    MSec = static_cast<Word>(ms % 1000);
    ms /= 1000;
    Sec = static_cast<Word>(ms % 60);
    ms /= 60;
    Min = static_cast<Word>(ms % 60);
    Hour = static_cast<Word>(ms / 60);
}

} // namespace

void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec)
{
    DecodeMSecOfDay(Split(Time).MSec, Hour, Min, Sec, MSec);
}

void DecodeDateTime(TDateTime AValue, Word& AYear, Word& AMonth, Word& ADay, Word& AHour, Word& AMinute, Word& ASecond,
                    Word& AMilliSecond)
{
    // One split for both halves: a writer of many records decodes every record's time stamp.
    const TDayAndTime split = Split(AValue);
    // Only the date fields become zero out of range; the time of day is decoded all the same.
    if (split.Day < MinDay || split.Day > MaxDay)
        AYear = AMonth = ADay = 0;
    else
        CivilFromDays(split.Day, AYear, AMonth, ADay);
    DecodeMSecOfDay(split.MSec, AHour, AMinute, ASecond, AMilliSecond);
}

void SplitDateTime(TDateTime AValue, Int64& ADay, Int64& AMilliSecondOfDay)
{
    const TDayAndTime split = Split(AValue);
    ADay = split.Day;
    AMilliSecondOfDay = split.MSec;
}

int DayOfWeek(TDateTime DateTime)
{
    // 1899-12-30, day 0, was a Saturday.
    const Int64 day = Split(DateTime).Day;
    // The second remainder lifts negative results: day -8 gives -2, then 5, so 6 for Friday. Day 0
    // gives 7.
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

TDateTime DateOf(TDateTime AValue)
{
    // Cuts without rounding, unlike the decoders: 1.9999999999 stays on day 1 here, while
    // DecodeDate reads it as day 2.
    return std::trunc(AValue);
}

TDateTime TimeOf(TDateTime AValue)
{
    return std::fabs(AValue - std::trunc(AValue));
}

TDateTime IncMilliSecond(TDateTime AValue, Int64 ANumberOfMilliSeconds)
{
    // Going through the straight count lets a step cross day 0: -1.25 plus one day is -64800000 +
    // 86400000 = 21600000 ms, so 0.25. The result is also rounded to the millisecond.
    return FromLinear(ToLinear(AValue) + ANumberOfMilliSeconds);
}

TDateTime IncSecond(TDateTime AValue, Int64 ANumberOfSeconds)
{
    return IncMilliSecond(AValue, ANumberOfSeconds * 1000);
}

TDateTime IncMinute(TDateTime AValue, Int64 ANumberOfMinutes)
{
    return IncMilliSecond(AValue, ANumberOfMinutes * 60000);
}

TDateTime IncHour(TDateTime AValue, Int64 ANumberOfHours)
{
    return IncMilliSecond(AValue, ANumberOfHours * 3600000);
}

TDateTime IncDay(TDateTime AValue, int ANumberOfDays)
{
    // The constant is 64 bits wide, so the product cannot overflow for an int number of days.
    return IncMilliSecond(AValue, ANumberOfDays * MSecsPerDay);
}

Int64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen)
{
    const Int64 difference = ToLinear(ANow) - ToLinear(AThen);
    return difference < 0 ? -difference : difference;
}

Int64 SecondsBetween(TDateTime ANow, TDateTime AThen)
{
    return MilliSecondsBetween(ANow, AThen) / 1000;
}

Int64 DateTimeToUnix(TDateTime AValue)
{
    const Int64 ms = ToLinear(AValue) - UnixEpochDay * MSecsPerDay;
    // To the nearest second, a half second to the even one.
    Int64 seconds = FloorDiv(ms, 1000);
    const Int64 rest = ms - seconds * 1000;
    // 1500 ms gives second 1 with rest 500 and goes up to 2; 2500 ms stays at 2. Since the
    // quotient was rounded down, the rest is non-negative before 1970 as well.
    if (rest > 500 || (rest == 500 && (seconds & 1) != 0))
        ++seconds;
    return seconds;
}

TDateTime UnixToDateTime(Int64 AValue)
{
    // Far beyond the calendar's range anyway; the bound keeps the arithmetic below from overflowing.
    AValue = std::clamp<Int64>(AValue, -Int64(1) << 40, Int64(1) << 40);
    return FromLinear((AValue + UnixEpochDay * 86400) * 1000);
}
