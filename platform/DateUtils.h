// Dates and times as the program keeps them: TDateTime counts days since 1899-12-30 in local time, the
// fraction being the time of day. The current time comes from a replaceable clock so tests can fix it.
#pragma once

#include "platform/Types.h"

#include <functional>

class QDateTime;

// Difference between 1899-12-30 and 1970-01-01 in days.
constexpr double UnixDateDelta = 25569.0;

// The current local date and time from the installed clock.
TDateTime Now();

// Installs a clock (an empty function restores the system clock).
void SetNowFunction(std::function<TDateTime()> clock);

// Keeps a fixed or scripted clock for the lifetime of a scope.
class TScopedClock
{
public:
    explicit TScopedClock(std::function<TDateTime()> clock) { SetNowFunction(std::move(clock)); }
    ~TScopedClock() { SetNowFunction({}); }
    TScopedClock(const TScopedClock&) = delete;
    TScopedClock& operator=(const TScopedClock&) = delete;
};

TDateTime QDateTimeToDateTime(const QDateTime& value);
QDateTime DateTimeToQDateTime(TDateTime value);

// Before 1899-12-30 the whole part counts days backwards while the fraction still is the time of day
// forwards: -1.25 is 1899-12-29 06:00. Every routine below reads and writes values that way. Decoding
// rounds to the millisecond.

// The range of dates: 0001-01-01 to 9999-12-31; out-of-range values decode as year, month and day zero.
constexpr double MinDateTime = -693593.0;
constexpr double MaxDateTime = 2958465.99999999;

bool IsLeapYear(Word Year);
// Days in the month, 0 for a month or year out of range.
Word DaysInAMonth(Word AYear, Word AMonth);

bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date);
bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time);
bool TryEncodeDateTime(Word AYear, Word AMonth, Word ADay, Word AHour, Word AMinute, Word ASecond, Word AMilliSecond,
                       TDateTime& AValue);
// Raise EConvertError "Invalid argument to date encode", "Invalid argument to time encode" and
// "'%s' is not a valid date and time".
TDateTime EncodeDate(Word Year, Word Month, Word Day);
TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec);
TDateTime EncodeDateTime(Word AYear, Word AMonth, Word ADay, Word AHour, Word AMinute, Word ASecond, Word AMilliSecond);

void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day);
void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec);
void DecodeDateTime(TDateTime AValue, Word& AYear, Word& AMonth, Word& ADay, Word& AHour, Word& AMinute, Word& ASecond,
                    Word& AMilliSecond);
// The calendar day (days since 1899-12-30) and the milliseconds into it, rounded as the decoders round them:
// DecodeDate of the day gives the value's date. A writer of many time stamps decodes the date only when the
// day changes.
void SplitDateTime(TDateTime AValue, Int64& ADay, Int64& AMilliSecondOfDay);
// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime DateTime);

// The day without its time, and the time of day (0 <= result < 1) without its day.
TDateTime DateOf(TDateTime AValue);
TDateTime TimeOf(TDateTime AValue);

TDateTime IncMilliSecond(TDateTime AValue, Int64 ANumberOfMilliSeconds = 1);
TDateTime IncSecond(TDateTime AValue, Int64 ANumberOfSeconds = 1);
TDateTime IncMinute(TDateTime AValue, Int64 ANumberOfMinutes = 1);
TDateTime IncHour(TDateTime AValue, Int64 ANumberOfHours = 1);
TDateTime IncDay(TDateTime AValue, int ANumberOfDays = 1);

// Whole milliseconds or seconds between two moments, never negative.
Int64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen);
Int64 SecondsBetween(TDateTime ANow, TDateTime AThen);

// Seconds since 1970-01-01 00:00 of the same clock: no time-zone conversion either way.
Int64 DateTimeToUnix(TDateTime AValue);
TDateTime UnixToDateTime(Int64 AValue);
