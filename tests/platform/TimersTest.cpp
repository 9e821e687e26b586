#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Timers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <vector>

TEST(WindowTimerTest, CountsOnlyWithHandlerIntervalAndEnabledAndFiresOnTheMainThread)
{
    auto timer = CreateOwned<TTimer>(nullptr);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1000u);
    EXPECT_FALSE(timer->IsCounting()) << "no handler yet";

    int ticks = 0;
    bool allOnMain = true;
    TObject* sender = nullptr;
    timer->SetInterval(5);
    timer->OnTimer = [&](TObject* s) {
        ++ticks;
        sender = s;
        allOnMain = allOnMain && QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    EXPECT_TRUE(timer->IsCounting());
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }));
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(sender, timer.get());

    timer->SetInterval(0);
    EXPECT_FALSE(timer->IsCounting());
    timer->SetInterval(5);
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->IsCounting());
    timer->SetEnabled(true);
    timer->OnTimer = nullptr;
    EXPECT_FALSE(timer->IsCounting());
    const int before = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, before);
}

// Every change of Enabled, Interval or OnTimer starts the count anew: after a change at time t the next tick
// comes no earlier than t + Interval. Timers may come late on a loaded machine but never early, so only the
// lower bound is asserted; without the restart the tick would come Interval after the previous start.
TEST(WindowTimerTest, EveryChangeRestartsTheCount)
{
    struct Case
    {
        const char* name;
        std::function<void(TTimer*, const TNotifyEvent&)> change;
    };
    const std::vector<Case> cases = {
        {"Interval", [](TTimer* t, const TNotifyEvent&) { t->SetInterval(t->Interval() + 1); }},
        {"Enabled",
         [](TTimer* t, const TNotifyEvent&) {
             t->SetEnabled(false);
             t->SetEnabled(true);
         }},
        {"OnTimer", [](TTimer* t, const TNotifyEvent& handler) { t->OnTimer = handler; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto timer = CreateOwned<TTimer>(nullptr);
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> ticks;
        const TNotifyEvent handler = [&](TObject*) { ticks.push_back(clock.elapsed()); };
        timer->SetInterval(200);
        timer->OnTimer = handler;
        QTest::qWait(120);
        const qint64 changedAt = clock.elapsed();
        c.change(timer.get(), handler);
        ASSERT_TRUE(WaitUntil([&] { return !ticks.empty() && ticks.back() >= changedAt; }));
        EXPECT_GE(ticks.back() - changedAt, 195);
    }
}

TEST(WindowTimerTest, HandlerMayClearItselfOrFreeItsTimer)
{
    auto timer = CreateOwned<TTimer>(nullptr);
    int ticks = 0;
    timer->SetInterval(1);
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        timer->OnTimer = nullptr; // destroys the assigned function while it runs
    };
    ASSERT_TRUE(WaitUntil([&] { return ticks == 1; }));
    EXPECT_FALSE(timer->IsCounting());

    TTimer* owned = Create<TTimer>(nullptr);
    bool freed = false;
    owned->SetInterval(1);
    owned->OnTimer = [&](TObject* sender) {
        Free(sender);
        freed = true;
    };
    ASSERT_TRUE(WaitUntil([&] { return freed; }));
    QTest::qWait(10);
}

TEST(WindowTimerTest, ExceptionOfTheHandlerGoesToTheApplicationAndTheTimerGoesOn)
{
    int handled = 0;
    TScopedApplicationExceptionHandler scoped([&](std::exception_ptr) { ++handled; });
    auto timer = CreateOwned<TTimer>(nullptr);
    int ticks = 0;
    timer->SetInterval(2);
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        throw EConvertError(QStringLiteral("tick"));
    };
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }));
    timer->SetEnabled(false);
    EXPECT_EQ(handled, ticks);
}

// A slot of Qt's own signals (a widget's choice, a single-shot call) has no handler of ours around it: what it
// throws reaches the application's handler at the event's delivery, and the next events are delivered.
TEST(ApplicationEventsTest, AnExceptionOutOfAQueuedCallGoesToTheApplicationAndTheLoopGoesOn)
{
    QStringList handled;
    TScopedApplicationExceptionHandler scoped([&](std::exception_ptr E) {
        try {
            std::rethrow_exception(E);
        } catch (const Exception& Error) {
            handled << Error.Message();
        }
    });
    bool after = false;
    QTimer::singleShot(0, [] { throw EConvertError(QStringLiteral("from a single shot")); });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { throw EConvertError(QStringLiteral("from a queued call")); },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { after = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(WaitUntil([&] { return after; }));
    EXPECT_EQ(handled, (QStringList{"from a single shot", "from a queued call"}));
}
