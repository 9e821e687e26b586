// The time the modem port tests run their timer threads on: it passes only while the test waits through it,
// never while the user-interface thread is busy, so a timer cannot overtake the work that was due before it
// however slow the machine is.
#include "foundation/MyTimers.h"
#include "platform/Classes.h"
#include "support/TimerThreadClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(TimerThreadClockTest, TimePassesOnlyWhileTheTestWaitsAndTimersFireInTheOrderOfTheirLengths)
{
    TScopedTimerThreadClock clock;
    std::vector<std::string> events;
    auto longer = CreateOwned<TMyTimer>(nullptr);
    auto shorter = CreateOwned<TMyTimer>(nullptr);
    longer->SetInterval(500);
    shorter->SetInterval(490);
    longer->OnTimer = [&](TObject*) {
        events.push_back("500 ms at " + std::to_string(clock.NowMs()));
        longer->SetEnabled(false);
    };
    shorter->OnTimer = [&](TObject*) {
        events.push_back("490 ms at " + std::to_string(clock.NowMs()));
        shorter->SetEnabled(false);
    };
    // Work queued for the user-interface thread before a long real stall of it (a loaded machine).
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { events.push_back("queued work"); }, Qt::QueuedConnection);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(clock.NowMs(), 0);
    EXPECT_TRUE(events.empty());

    clock.Run(480);
    EXPECT_EQ(events, std::vector<std::string>{"queued work"});
    ASSERT_TRUE(clock.RunUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"queued work", "490 ms at 490", "500 ms at 500"}));
}
