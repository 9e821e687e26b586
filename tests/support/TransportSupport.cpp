/*
 * Lets a test fire timers by hand and read back what was logged. Make remembers each timer by
 * name; the test finds it through operator[] and runs its handler itself, with no clock involved.
 */
#include "support/ManualTimer.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

void TManualTimer::Start(Cardinal Interval)
{
    FRunning = true;
    FInterval = Interval;
    ++FStarts;
}

testing::AssertionResult TManualTimer::Fire()
{
    if (!FRunning)
        return testing::AssertionFailure() << "fired a timer that is not running";
    FireStale();
    return testing::AssertionSuccess();
}

void TManualTimer::FireStale()
{
    // Runs a copy, so the handler stays whole even if it replaces OnTimer while running.
    const std::function<void()> handler = OnTimer;
    handler();
}

std::unique_ptr<TComEngineTimer> TManualTimers::Make(const QString& Name)
{
    auto timer = std::make_unique<TManualTimer>();
    // Only a plain pointer is kept: the caller owns the timer, and a name made again replaces the
    // earlier entry.
    FTimers[Name] = timer.get();
    return timer;
}

TManualTimer& TManualTimers::operator[](const QString& Name) const
{
    const auto it = FTimers.find(Name);
    if (it == FTimers.end()) {
        ADD_FAILURE() << "no timer " << Name.toStdString();
        static TManualTimer none;
        return none;
    }
    return *it->second;
}

int TRecordingLogSink::CountStarting(const QString& Prefix) const
{
    int n = 0;
    for (const QString& row : Rows)
        n += row.startsWith(Prefix) ? 1 : 0;
    return n;
}

QStringList TRecordingLogSink::Of(const QString& ClassName) const
{
    QStringList messages;
    // The bar ends the class name: "PortList|open" does not count as a row of class Port.
    const QString prefix = ClassName + QLatin1Char('|');
    for (const QString& row : Rows)
        if (row.startsWith(prefix))
            messages << row.mid(prefix.size());
    return messages;
}

void TRecordingLogSink::DoAddLog(const QString& ClassName, const QString& Msg, TLogClassType, TDateTime)
{
    Rows << ClassName + QLatin1Char('|') + Msg;
}
