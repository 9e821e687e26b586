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
