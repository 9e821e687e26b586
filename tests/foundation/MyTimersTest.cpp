#include "foundation/MyTimers.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

bool OnMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Counts the timer thread's sleep steps: interval-wait steps and pause steps apart. Each step sleeps 1 ms
// instead of 10 so the tests run fast; what they assert is the number of steps, not time.
class MyTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TMyTimerThread::SetStepSleep([this](bool Alertable) {
            ++(Alertable ? PauseSteps : WaitSteps);
            std::this_thread::sleep_for(1ms);
        });
    }
    void TearDown() override { TMyTimerThread::SetStepSleep({}); }

    std::atomic<int> WaitSteps{0};
    std::atomic<int> PauseSteps{0};
};

} // namespace

TEST_F(MyTimerTest, DoesNothingUntilAHandlerIsAssignedWhichStartsItInEitherMode)
{
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "thread mode" : "window-timer mode");
        auto timer = CreateOwned<TMyTimer>(nullptr);
        EXPECT_TRUE(timer->Enabled());
        EXPECT_EQ(timer->Interval(), 1000u);
        EXPECT_TRUE(timer->SyncEvent());
        EXPECT_TRUE(timer->Threaded());
        EXPECT_EQ(timer->EventTime(), tmtePost);
        EXPECT_EQ(timer->ThreadPriority(), tpNormal);

        timer->SetThreaded(threaded);
        timer->SetInterval(10);
        timer->SetThreadPriority(tpLower);
        EXPECT_EQ(timer->TimerThread(), nullptr);
        EXPECT_EQ(timer->WindowTimer(), nullptr);

        int events = 0;
        bool allOnMain = true;
        timer->OnTimer = [&](TObject* sender) {
            ++events;
            allOnMain = allOnMain && OnMainThread() && sender == timer.get();
        };
        EXPECT_EQ(timer->TimerThread() != nullptr, threaded);
        EXPECT_EQ(timer->WindowTimer() != nullptr, !threaded);
        if (threaded) {
            EXPECT_EQ(timer->TimerThread()->Priority(), tpLower);
        }
        ASSERT_TRUE(WaitUntil([&] { return events >= 3; }));
        EXPECT_TRUE(allOnMain);
    }
}

// The thread waits the interval rounded up to whole 10 ms steps; tmtePost waits before every event,
// tmtePre calls the first event at once and waits after each.
TEST_F(MyTimerTest, ThreadWaitsTheIntervalInTenMillisecondSteps)
{
    struct Case
    {
        TMyTimerEventTimeType eventTime;
        Cardinal interval;
        int firstSteps;
        int laterSteps;
    };
    const Case cases[] = {
        {tmtePost, 15, 2, 2}, {tmtePost, 10, 1, 1}, {tmtePost, 1, 1, 1}, {tmtePost, 25, 3, 3}, {tmtePre, 15, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.eventTime == tmtePost ? "post " : "pre ") << c.interval);
        auto timer = CreateOwned<TMyTimer>(nullptr);
        timer->SetEventTime(c.eventTime);
        timer->SetInterval(c.interval);
        WaitSteps = 0;
        std::vector<int> steps;
        std::vector<Cardinal> durations;
        timer->OnTimer = [&](TObject*) {
            // The thread waits for the synchronised event, so the counts stand still meanwhile.
            steps.push_back(WaitSteps.exchange(0));
            durations.push_back(timer->TimerThread()->CurrentDuration());
        };
        ASSERT_TRUE(WaitUntil([&] { return steps.size() >= 4; }));
        timer->OnTimer = nullptr;
        EXPECT_EQ(steps[0], c.firstSteps);
        for (size_t i = 1; i < steps.size(); ++i)
            EXPECT_EQ(steps[i], c.laterSteps) << "event " << i;
        if (c.eventTime == tmtePost) {
            EXPECT_EQ(durations[1], static_cast<Cardinal>(10 * c.laterSteps));
        }
    }
}

// Stopping the timer from inside its own event pauses the thread (nothing is freed under the running
// handler); enabling it again resumes the same thread with a full wait.
TEST_F(MyTimerTest, DisablingInsideTheEventPausesAndEnablingResumesWithAFreshWait)
{
    auto timer = CreateOwned<TMyTimer>(nullptr);
    timer->SetInterval(50);
    int events = 0;
    int stepsBeforeEvent = -1;
    timer->OnTimer = [&](TObject*) {
        stepsBeforeEvent = WaitSteps.exchange(0);
        if (++events == 2)
            timer->SetEnabled(false);
    };
    ASSERT_TRUE(WaitUntil([&] { return events >= 2; }));
    TMyTimerThread* thread = timer->TimerThread();
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return thread->Paused(); }));

    const int pauseStepsBefore = PauseSteps;
    ASSERT_TRUE(WaitUntil([&] { return PauseSteps >= pauseStepsBefore + 20; }));
    EXPECT_EQ(events, 2) << "no event while paused";
    EXPECT_EQ(WaitSteps.load(), 0);

    timer->SetEnabled(true);
    EXPECT_EQ(timer->TimerThread(), thread) << "the paused thread is reused";
    EXPECT_FALSE(thread->Paused());
    ASSERT_TRUE(WaitUntil([&] { return events >= 3; }));
    EXPECT_EQ(stepsBeforeEvent, 5);

    // Interval 0 inside the event pauses as well. The thread runs on meanwhile: the count may have passed 3
    // under the handler before, so the wait is for an event of this handler, and then for the pause itself.
    bool zeroed = false;
    timer->OnTimer = [&](TObject*) {
        ++events;
        zeroed = true;
        timer->SetInterval(0);
    };
    ASSERT_TRUE(WaitUntil([&] { return zeroed; }));
    EXPECT_EQ(timer->TimerThread(), thread);
    EXPECT_TRUE(WaitUntil([&] { return thread->Paused(); }));
    const int pausedAt = events;
    const int pauseStepsAfter = PauseSteps;
    ASSERT_TRUE(WaitUntil([&] { return PauseSteps >= pauseStepsAfter + 20; }));
    EXPECT_EQ(events, pausedAt) << "no event while paused";
}

// Outside the event every change that stops the timer frees its thread or window timer.
TEST_F(MyTimerTest, StoppingOutsideTheEventFreesTheThreadOrWindowTimer)
{
    const std::vector<std::pair<const char*, std::function<void(TMyTimer*)>>> stops = {
        {"Interval 0", [](TMyTimer* t) { t->SetInterval(0); }},
        {"Enabled false", [](TMyTimer* t) { t->SetEnabled(false); }},
        {"no handler", [](TMyTimer* t) { t->OnTimer = nullptr; }},
    };
    for (const bool threaded : {true, false}) {
        for (const auto& [name, stop] : stops) {
            SCOPED_TRACE(testing::Message() << name << (threaded ? " in thread mode" : " in window-timer mode"));
            auto timer = CreateOwned<TMyTimer>(nullptr);
            timer->SetThreaded(threaded);
            timer->SetInterval(5);
            int events = 0;
            timer->OnTimer = [&](TObject*) { ++events; };
            ASSERT_TRUE(WaitUntil([&] { return events >= 1; }));
            stop(timer.get());
            EXPECT_EQ(timer->TimerThread(), nullptr);
            EXPECT_EQ(timer->WindowTimer(), nullptr);
            EXPECT_EQ(timer->ComponentCount(), 0);
            const int stoppedAt = events;
            QTest::qWait(30);
            EXPECT_EQ(events, stoppedAt);
        }
    }
}

TEST_F(MyTimerTest, WindowTimerModeDisablesInsideTheEventAndSwitchingModesSwapsTheTimers)
{
    auto timer = CreateOwned<TMyTimer>(nullptr);
    timer->SetThreaded(false);
    timer->SetInterval(5);
    int events = 0;
    timer->OnTimer = [&](TObject*) {
        if (++events == 2)
            timer->SetEnabled(false);
    };
    ASSERT_TRUE(WaitUntil([&] { return events >= 2; }));
    TTimer* window = timer->WindowTimer();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsCounting()) << "disabled, not freed, inside its event";
    QTest::qWait(30);
    EXPECT_EQ(events, 2);

    timer->SetEnabled(true);
    EXPECT_EQ(timer->WindowTimer(), window);
    ASSERT_TRUE(WaitUntil([&] { return events >= 3; }));

    timer->SetThreaded(true);
    EXPECT_EQ(timer->WindowTimer(), nullptr);
    ASSERT_NE(timer->TimerThread(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return events >= 4; }));

    timer->SetThreaded(false);
    EXPECT_EQ(timer->TimerThread(), nullptr);
    EXPECT_NE(timer->WindowTimer(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return events >= 5; }));
}

TEST_F(MyTimerTest, ChangingThreadedInsideTheEventIsRefused)
{
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "thread mode" : "window-timer mode");
        auto timer = CreateOwned<TMyTimer>(nullptr);
        timer->SetThreaded(threaded);
        timer->SetInterval(5);
        int events = 0;
        QString message;
        timer->OnTimer = [&](TObject*) {
            ++events;
            try {
                timer->SetThreaded(!threaded);
            } catch (const EInvalidOperation& e) {
                message = e.Message();
            }
            timer->SetThreaded(threaded); // no change: allowed
        };
        ASSERT_TRUE(WaitUntil([&] { return events >= 2; }));
        EXPECT_EQ(message, QStringLiteral("Cannot change TMyTimer.Threaded in the timer event"));
        EXPECT_EQ(timer->Threaded(), threaded);
        EXPECT_EQ(timer->TimerThread() != nullptr, threaded);
    }
}

// Freeing the timer while its thread sleeps ends the thread within about one step, not at the end of the
// interval: counted in the thread's steps, which a busy machine does not change.
TEST_F(MyTimerTest, FreeingEndsASleepingThreadWithinAboutOneStep)
{
    auto* timer = Create<TMyTimer>(nullptr);
    timer->SetInterval(60000);
    bool called = false;
    timer->OnTimer = [&](TObject*) { called = true; };
    ASSERT_TRUE(WaitUntil([&] { return timer->TimerThread()->CurrentDuration() >= 20; }));
    const int stepsBefore = WaitSteps + PauseSteps;
    Free(timer);
    EXPECT_LE(WaitSteps + PauseSteps - stepsBefore, 2);
    EXPECT_FALSE(called);
}

// The thread has queued its synchronised event and waits for it while the user-interface thread, not
// turning its event loop, stops the timer: the stop must not hang, and the queued event must not call the
// handler of a timer that is going away or has given the thread up.
TEST_F(MyTimerTest, StoppingWhileASynchronisedEventIsQueuedNeitherHangsNorCallsTheHandler)
{
    const std::vector<std::pair<const char*, std::function<void(TMyTimer*&)>>> stops = {
        {"Free", [](TMyTimer*& t) { FreeAndNil(t); }},
        {"Enabled false", [](TMyTimer*& t) { t->SetEnabled(false); }},
        {"Threaded false", [](TMyTimer*& t) { t->SetThreaded(false); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        auto* timer = Create<TMyTimer>(nullptr);
        timer->SetInterval(10);
        int events = 0;
        timer->OnTimer = [&](TObject*) { ++events; };
        ASSERT_TRUE(WaitUntilSynchronizePending());
        const int stepsBefore = WaitSteps + PauseSteps;
        stop(timer);
        EXPECT_LE(WaitSteps + PauseSteps - stepsBefore, 2) << "the stop waited out steps for the queued event";
        EXPECT_EQ(events, 0);
        EXPECT_FALSE(TThread::SynchronizePending());
        if (timer) {
            EXPECT_EQ(timer->TimerThread(), nullptr);
        }
        Free(timer);
        QCoreApplication::processEvents();
    }
}

TEST_F(MyTimerTest, HandlerMayFreeItsOwnTimerInEitherMode)
{
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "thread mode" : "window-timer mode");
        auto* timer = Create<TMyTimer>(nullptr);
        timer->SetThreaded(threaded);
        timer->SetInterval(5);
        int events = 0;
        timer->OnTimer = [&](TObject* sender) {
            ++events;
            Free(sender);
        };
        ASSERT_TRUE(WaitUntil([&] { return events >= 1; }));
        QTest::qWait(30); // the released thread ends and is freed meanwhile
        EXPECT_EQ(events, 1);
    }
}

TEST_F(MyTimerTest, ExceptionOfASynchronisedHandlerGoesToTheApplicationAndTheTimerGoesOn)
{
    int handled = 0;
    TScopedApplicationExceptionHandler scoped([&](std::exception_ptr) { ++handled; });
    auto timer = CreateOwned<TMyTimer>(nullptr);
    timer->SetInterval(5);
    int events = 0;
    timer->OnTimer = [&](TObject*) {
        ++events;
        if (events % 2)
            throw EConvertError(QStringLiteral("odd"));
        throw EAbort(QStringLiteral("silent"));
    };
    ASSERT_TRUE(WaitUntil([&] { return events >= 4; }));
    EXPECT_FALSE(timer->InTimerEvent());
    timer->OnTimer = nullptr;
    EXPECT_EQ(handled, (events + 1) / 2) << "the silent abort is not reported";
}

// Without SyncEvent the handler runs on the worker thread; it reaches the user-interface thread through the
// timer's Synchronize, and its exceptions are reported there.
TEST_F(MyTimerTest, UnsynchronisedHandlerRunsOnTheWorkerAndReportsOnTheMainThread)
{
    std::atomic<int> handled{0};
    std::atomic<bool> handledOnMain{true};
    TScopedApplicationExceptionHandler scoped([&](std::exception_ptr) {
        handledOnMain = handledOnMain && OnMainThread();
        ++handled;
    });
    auto timer = CreateOwned<TMyTimer>(nullptr);
    timer->SetSyncEvent(false);
    timer->SetInterval(5);
    std::atomic<int> events{0};
    std::atomic<bool> handlerOnWorker{true};
    std::atomic<bool> synchronizedOnMain{true};
    timer->OnTimer = [&](TObject*) {
        handlerOnWorker = handlerOnWorker && !OnMainThread();
        timer->Synchronize([&] { synchronizedOnMain = synchronizedOnMain && OnMainThread(); });
        ++events;
        throw EConvertError(QStringLiteral("worker"));
    };
    ASSERT_TRUE(WaitUntil([&] { return handled >= 3; }));
    // Freeing serves a report the worker may have queued meanwhile.
    timer.reset();
    EXPECT_TRUE(handlerOnWorker.load());
    EXPECT_TRUE(synchronizedOnMain.load());
    EXPECT_TRUE(handledOnMain.load());
    EXPECT_EQ(handled.load(), events.load());
}

// While the program ends the thread calls no event and sleeps in steps rather than spinning; it still ends
// when the timer is freed.
TEST_F(MyTimerTest, WhileTheProgramEndsTheThreadSleepsWithoutEvents)
{
    SetApplicationTerminating(true);
    auto timer = CreateOwned<TMyTimer>(nullptr);
    timer->SetInterval(5);
    int events = 0;
    timer->OnTimer = [&](TObject*) { ++events; };
    const bool slept = WaitUntil([&] { return PauseSteps >= 20; });
    SetApplicationTerminating(false);
    ASSERT_TRUE(slept);
    EXPECT_EQ(events, 0);
    ASSERT_TRUE(WaitUntil([&] { return events >= 1; }));
}
