/*
 * Drives TUITimer through a TManualTimerClock, so its moments can be checked to the millisecond
 * without waiting. The tests on manual time create the clock first and then the timers, which
 * count on it; Advance moves the time and runs the handlers that fall due on the way. The last
 * test creates no such clock and leaves the tick to Qt's event loop.
 */
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/ui/UITimers.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <vector>

TEST(UITimersTest, AutoRepeatPatternFiresAtTheExpectedMoments)
{
    // A held spin button: first step after 400 ms, then every 100 ms.
    TManualTimerClock clock;
    TOwnedPtr<TUITimer> timer = CreateOwned<TUITimer>(nullptr);
    std::vector<Int64> fired;
    timer->SetInterval(400);
    timer->OnTimer = [&](TObject*) {
        fired.push_back(clock.Now());
        timer->SetInterval(100);
    };
    clock.Advance(399);
    EXPECT_TRUE(fired.empty());
    // 399 + 301 ends at 700, and a tick due exactly at the end still fires. Inside the handler
    // Now() gives the tick's own due moment, not the end of the advance.
    clock.Advance(301);
    EXPECT_EQ(fired, (std::vector<Int64>{400, 500, 600, 700}));
    EXPECT_EQ(clock.Now(), 700);
}

TEST(UITimersTest, CountsOnlyWhenEnabledWithIntervalAndHandlerAndRestartsOnEveryChange)
{
    TManualTimerClock clock;
    TOwnedPtr<TUITimer> timer = CreateOwned<TUITimer>(nullptr);
    int ticks = 0;
    EXPECT_FALSE(timer->IsCounting()) << "no handler";
    // Only the handler is set here, so a new timer is already enabled and has an interval other
    // than 0.
    timer->OnTimer = [&](TObject*) { ++ticks; };
    EXPECT_TRUE(timer->IsCounting());

    clock.Advance(600);
    timer->SetInterval(800); // a change starts the count anew: due at 1400, not at 800
    clock.Advance(700);
    EXPECT_EQ(ticks, 0);
    clock.Advance(100);
    EXPECT_EQ(ticks, 1);

    timer->SetEnabled(false);
    EXPECT_FALSE(timer->IsCounting());
    clock.Advance(5000);
    EXPECT_EQ(ticks, 1);

    timer->SetEnabled(true);
    timer->SetInterval(0);
    EXPECT_FALSE(timer->IsCounting());
    timer->SetInterval(1000);
    // Enabled and interval are both in order here, so the missing handler alone stops the count.
    timer->OnTimer = nullptr;
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST(UITimersTest, TimersFireInDueOrderAndSameMomentInStartOrder)
{
    TManualTimerClock clock;
    std::vector<QString> log;
    auto make = [&](const QString& name, Cardinal interval) {
        TUITimer* t = Create<TUITimer>(nullptr);
        t->SetInterval(interval);
        // The name is copied because the handler outlives the call of make that built it.
        t->OnTimer = [&log, &clock, name](TObject*) {
            log.push_back(QStringLiteral("%1@%2").arg(name).arg(clock.Now()));
        };
        return TOwnedPtr<TUITimer>(t);
    };
    auto blink = make(QStringLiteral("blink"), 1000);
    auto step = make(QStringLiteral("step"), 500);
    EXPECT_EQ(clock.NextDue(), 500);
    clock.Advance(2000);
    // At 1000 blink has counted since 0 and step since 500, at 2000 since 1000 and 1500: blink
    // started earlier both times.
    EXPECT_EQ(log,
              (std::vector<QString>{"step@500", "blink@1000", "step@1000", "step@1500", "blink@2000", "step@2000"}));
    log.clear();
    EXPECT_TRUE(clock.AdvanceToNextTimer());
    EXPECT_EQ(log, (std::vector<QString>{"step@2500"}));
}

TEST(UITimersTest, HandlerMayFreeItsTimerAndExceptionsDoNotStopIt)
{
    TManualTimerClock clock;
    TUITimer* once = Create<TUITimer>(nullptr);
    once->SetInterval(100);
    once->OnTimer = [&](TObject* Sender) { Free(Sender); };

    int failures = 0;
    TScopedApplicationExceptionHandler handler([&](std::exception_ptr) { ++failures; });
    TOwnedPtr<TUITimer> failing = CreateOwned<TUITimer>(nullptr);
    failing->SetInterval(100);
    failing->OnTimer = [](TObject*) { throw EInvalidOperation(QStringLiteral("tick failed")); };

    clock.Advance(300);
    // The ticks at 100, 200 and 300 each throw, so a throw must not keep the timer from starting
    // its next count.
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(clock.ActiveTimers(), 1) << "only the failing timer is left";
}

TEST(UITimersTest, TimersOutlivingTheirClockStop)
{
    auto clock = std::make_unique<TManualTimerClock>();
    TOwnedPtr<TUITimer> timer = CreateOwned<TUITimer>(nullptr);
    timer->OnTimer = [](TObject*) {};
    EXPECT_TRUE(timer->IsCounting());
    clock.reset();
    EXPECT_FALSE(timer->IsCounting());
    timer->SetInterval(50); // restarting on a gone clock does nothing
    EXPECT_FALSE(timer->IsCounting());
}

TEST(UITimersTest, WithoutAManualClockTheEventLoopDrivesTheTimer)
{
    TOwnedPtr<TUITimer> timer = CreateOwned<TUITimer>(nullptr);
    int ticks = 0;
    timer->SetInterval(1);
    timer->OnTimer = [&](TObject*) { ++ticks; };
    QElapsedTimer guard;
    guard.start();
    // If no tick comes within 10 seconds the loop ends and the check below fails, instead of
    // hanging the run.
    while (ticks == 0 && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(ticks, 0);
}
