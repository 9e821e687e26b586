#include "platform/DateUtils.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <mutex>

namespace {
std::mutex gClockMutex;
std::function<TDateTime()> gClock;
} // namespace

TDateTime Now()
{
    {
        std::lock_guard<std::mutex> lock(gClockMutex);
        if (gClock)
            return gClock();
    }
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

void SetNowFunction(std::function<TDateTime()> clock)
{
    std::lock_guard<std::mutex> lock(gClockMutex);
    gClock = std::move(clock);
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
    const double whole = value >= 0 ? std::floor(value) : std::ceil(value);
    const double fraction = std::fabs(value - whole);
    qint64 ms = static_cast<qint64>(std::llround(fraction * 86400000.0));
    qint64 day = static_cast<qint64>(whole);
    if (ms >= 86400000) {
        ms -= 86400000;
        day += 1;
    }
    return QDateTime(epoch.addDays(day), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}
