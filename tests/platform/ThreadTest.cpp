/*
 * Checks how TThread and the application-wide exception functions behave, as GoogleTest cases. A
 * thread test passes a lambda to TTestThread, which runs it as Execute; results come back through
 * variables captured by reference, which the test reads after waiting. The test body has to run on
 * the thread of the QCoreApplication, because synchronised calls are expected there and are served
 * while that thread waits. The two exception tests swap Qt's process-wide message handler to
 * capture log text and put the previous one back afterwards.
 */
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Thread.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A thread whose work is a function of the test.
class TTestThread : public TThread
{
public:
    // Body usually captures locals of the test by reference, and Freed is a bare pointer, so both
    // must outlive the thread object.
    TTestThread(bool CreateSuspended, std::function<void(TTestThread*)> Body, std::atomic<bool>* Freed = nullptr)
        : TThread(CreateSuspended), FBody(std::move(Body)), FFreed(Freed)
    {
    }
    ~TTestThread() override
    {
        // Runs before FBody and the TThread base are destroyed. Without a flag the destructor does
        // nothing.
        if (FFreed)
            FFreed->store(true);
    }
    using TThread::SetReturnValue;
    using TThread::Terminated;

protected:
    // An exception from the body is not caught here, so it passes on to TThread.
    void Execute() override { FBody(this); }

private:
    std::function<void(TTestThread*)> FBody;
    std::atomic<bool>* FFreed;
};

bool OnMainThread()
{
    // Needs an existing QCoreApplication, since instance() is dereferenced unchecked.
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

TEST(ThreadTest, SuspendedThreadRunsExecuteOnlyAfterStartAndOnAThreadOfItsOwn)
{
    std::atomic<int> runs{0};
    // Starts as true, so the false expected at the end can only come from the body.
    std::atomic<bool> ranOnMain{true};
    auto thread = CreateOwned<TTestThread>(true, [&](TTestThread* t) {
        ++runs;
        ranOnMain = OnMainThread();
        t->SetReturnValue(42);
    });
    // Gives a thread that started by mistake time to show itself in runs.
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(thread->Suspended());
    EXPECT_EQ(runs.load(), 0);
    EXPECT_EQ(thread->WaitFor(), 0) << "waiting for a thread that never started returns at once";

    thread->Start();
    EXPECT_FALSE(thread->Suspended());
    EXPECT_EQ(thread->WaitFor(), 42);
    EXPECT_TRUE(thread->Finished());
    EXPECT_EQ(runs.load(), 1);
    EXPECT_FALSE(ranOnMain.load());

    // A second Start raises while Resume is ignored; neither runs the body again, so the return
    // value stays 42 and runs stays 1.
    EXPECT_THROW(thread->Start(), EThread);
    thread->Resume(); // started before: nothing happens
    EXPECT_EQ(thread->WaitFor(), 42);
    EXPECT_EQ(runs.load(), 1);
}

TEST(ThreadTest, FreeTerminatesARunningThreadAndANeverStartedOneNeverRuns)
{
    std::atomic<bool> looping{false};
    std::atomic<bool> leftLoop{false};
    auto* running = Create<TTestThread>(false, [&](TTestThread* t) {
        looping = true;
        while (!t->Terminated())
            std::this_thread::sleep_for(1ms);
        leftLoop = true;
    });
    // Free must meet a thread that is already inside its loop, otherwise leftLoop would prove
    // nothing about a running thread.
    ASSERT_TRUE(WaitUntil([&] { return looping.load(); }));
    // Only Terminated ends the loop, so Free has to set it and then wait; leftLoop is the body's
    // last write.
    Free(running);
    EXPECT_TRUE(leftLoop.load()) << "Free returns only after Execute has ended";

    std::atomic<bool> ran{false};
    Free(Create<TTestThread>(true, [&](TTestThread*) { ran = true; }));
    EXPECT_FALSE(ran.load());
}

TEST(ThreadTest, SynchronizeRunsTheCallOnTheMainThreadAndWaitsForIt)
{
    int value = 0; // touched by the call on the main thread only, read by the worker after Synchronize
    std::atomic<bool> callOnMain{false};
    std::atomic<int> seenByWorker{-1};
    auto thread = CreateOwned<TTestThread>(false, [&](TTestThread* t) {
        t->Synchronize([&] {
            callOnMain = OnMainThread();
            value = 7;
        });
        // Reading the plain int is sound only because Synchronize has returned after the call
        // ended; an early return could give 0 instead of 7.
        seenByWorker = value;
    });
    // The worker cannot finish until the main thread has run its call, so this wait must also
    // serve pending calls.
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }));
    EXPECT_TRUE(callOnMain.load());
    EXPECT_EQ(seenByWorker.load(), 7);

    // On the main thread the call runs at once.
    bool direct = false;
    TThread::Synchronize(nullptr, [&] { direct = true; });
    EXPECT_TRUE(direct);
}

TEST(ThreadTest, ExceptionOfASynchronizedCallIsRaisedAgainInTheThread)
{
    std::atomic<bool> caught{false};
    auto thread = CreateOwned<TTestThread>(false, [&](TTestThread* t) {
        try {
            // Thrown on the main thread, yet caught by the worker around Synchronize with its type
            // and message intact.
            t->Synchronize([] { throw EConvertError(QStringLiteral("bad")); });
        } catch (const EConvertError& e) {
            caught = e.Message() == QLatin1String("bad");
        }
    });
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }));
    EXPECT_TRUE(caught.load());
    // The body handled the exception, so nothing escaped Execute and nothing was kept.
    EXPECT_FALSE(thread->FatalException());
}

TEST(ThreadTest, ExceptionEscapingExecuteIsKeptAndEndsTheThread)
{
    auto thread = CreateOwned<TTestThread>(false, [](TTestThread*) { throw EListError(QStringLiteral("lost")); });
    // The wait itself does not throw; the exception is stored and keeps its type, as the rethrow
    // below shows.
    thread->WaitFor();
    ASSERT_TRUE(thread->FatalException());
    EXPECT_THROW(std::rethrow_exception(thread->FatalException()), EListError);
}

// The main thread waits for a thread that is blocked in Synchronize: the wait serves the call, so the
// thread gets its answer and ends. Both ways of waiting: WaitFor, and freeing the thread.
TEST(ThreadTest, WaitingForAThreadBlockedInSynchronizeServesTheCall)
{
    for (const bool byFree : {false, true}) {
        SCOPED_TRACE(byFree ? "Free" : "WaitFor");
        std::atomic<bool> served{false};
        std::atomic<bool> servedOnMain{false};
        auto* thread = Create<TTestThread>(false, [&](TTestThread* t) {
            t->Synchronize([&] {
                servedOnMain = OnMainThread();
                served = true;
            });
            // With byFree the worker stays alive until Free sets Terminated; otherwise the
            // condition is false at once and Execute ends after the call.
            while (!t->Terminated() && byFree)
                std::this_thread::sleep_for(1ms);
        });
        // The call must be queued before the main thread goes on, so that Free or WaitFor finds
        // the worker blocked.
        ASSERT_TRUE(WaitUntilSynchronizePending());
        if (byFree) {
            Free(thread);
        } else {
            thread->WaitFor();
            EXPECT_TRUE(thread->Finished());
            Free(thread);
        }
        EXPECT_TRUE(served.load());
        EXPECT_TRUE(servedOnMain.load());
        // A call left over would satisfy the pending check of the next round too early.
        EXPECT_FALSE(TThread::SynchronizePending());
    }
}

// Inside a thread's own synchronised call the thread waits for that call: waiting for it there raises
// instead of hanging, and FreeWhenFinished hands the object over to be freed once the thread has ended.
TEST(ThreadTest, InsideItsOwnSynchronizedCallAThreadIsReleasedInsteadOfAwaited)
{
    std::atomic<bool> freed{false};
    // Plain bools are enough here: the call writes them on the main thread, which also reads them.
    bool raised = false;
    bool inCall = false;
    auto* thread = Create<TTestThread>(
        false,
        [&](TTestThread* t) {
            t->Synchronize([&, t] {
                inCall = t->InSynchronizedCall();
                try {
                    // Waiting here would be a deadlock: the main thread would wait for a worker
                    // that waits for this very call to return.
                    t->WaitFor();
                } catch (const EThread&) {
                    raised = true;
                }
                // From here on the test no longer owns the object and must not use the pointer.
                t->FreeWhenFinished();
            });
        },
        &freed);
    ASSERT_TRUE(WaitUntil([&] { return freed.load(); }));
    EXPECT_TRUE(inCall);
    EXPECT_TRUE(raised);
    (void)thread;
}

TEST(ThreadTest, AThreadCannotWaitForItself)
{
    std::atomic<bool> raised{false};
    auto thread = CreateOwned<TTestThread>(false, [&](TTestThread* t) {
        try {
            t->WaitFor();
        } catch (const EThread&) {
            raised = true;
        }
    });
    thread->WaitFor();
    EXPECT_TRUE(raised.load());
}

TEST(ThreadTest, PriorityIsMappedOntoThePlatformThreadBeforeAndAfterTheStart)
{
    // -1 means not yet written; 0 would not do, as it is the value of QThread::IdlePriority.
    std::atomic<int> atStart{-1};
    std::atomic<int> later{-1};
    std::atomic<bool> changed{false};
    auto thread = CreateOwned<TTestThread>(true, [&](TTestThread* t) {
        atStart = QThread::currentThread()->priority();
        // Holds the thread until the new priority is set. Checking Terminated also lets it end if
        // a failed assertion leaves the test early.
        while (!changed && !t->Terminated())
            std::this_thread::sleep_for(1ms);
        later = QThread::currentThread()->priority();
    });
    thread->SetPriority(tpLower);
    thread->Start();
    ASSERT_TRUE(WaitUntil([&] { return atStart.load() != -1; }));
    thread->SetPriority(tpIdle);
    EXPECT_EQ(thread->Priority(), tpIdle);
    // Set only after SetPriority, so the body reads the changed priority into later.
    changed = true;
    thread->WaitFor();
    EXPECT_EQ(atStart.load(), QThread::LowPriority);
    EXPECT_EQ(later.load(), QThread::IdlePriority);
}

// ---------------------------------------------------------------------------------------------------------
TEST(ApplicationTest, ExceptionHandlerIgnoresTheSilentAbortAndGetsEverythingElse)
{
    QStringList seen;
    {
        TScopedApplicationExceptionHandler scoped([&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const Exception& ex) {
                seen << ex.Message();
            } catch (...) {
                seen << QStringLiteral("other");
            }
        });
        // Of these four calls only two reach the handler: EAbort and the null pointer are dropped,
        // EConvertError gives "loud", and the int 5 falls to the catch-all as "other".
        HandleApplicationException(std::make_exception_ptr(EAbort(QStringLiteral("quiet"))));
        HandleApplicationException(std::make_exception_ptr(EConvertError(QStringLiteral("loud"))));
        HandleApplicationException(std::make_exception_ptr(5));
        HandleApplicationException(nullptr);
    }
    EXPECT_EQ(seen, QStringList({QStringLiteral("loud"), QStringLiteral("other")}));

    // With no handler installed the default logs everything but the silent abort.
    static QStringList logged;
    // Static because a lambda converted to a plain function pointer cannot capture; cleared
    // because it outlives a single run of the test.
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    HandleApplicationException(std::make_exception_ptr(EAbort(QStringLiteral("quiet"))));
    HandleApplicationException(std::make_exception_ptr(EConvertError(QStringLiteral("loud"))));
    // Restored before the assertions, since a failing ASSERT_EQ returns from the test at once.
    qInstallMessageHandler(previous);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QLatin1String("loud")));
}

TEST(ApplicationExceptionTest, ASwallowedExceptionIsLoggedWithItsPlaceAndText)
{
    struct TCase
    {
        std::exception_ptr Raised;
        QString Logged;
    };
    // One case for each source of text: the message of an Exception, what() of a standard
    // exception, and a fixed phrase for a thrown int that carries none.
    const TCase cases[] = {
        {std::make_exception_ptr(EConvertError(QStringLiteral("bad number"))), "Reading: swallowed bad number"},
        {std::make_exception_ptr(std::runtime_error("disk gone")), "Reading: swallowed disk gone"},
        {std::make_exception_ptr(42), "Reading: swallowed an exception of an unknown type"},
    };
    static QStringList logged;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    for (const TCase& c : cases) {
        logged.clear();
        try {
            // LogSwallowedException receives only the place, so it must be called inside a catch
            // block, where the exception is still the current one.
            std::rethrow_exception(c.Raised);
        } catch (...) {
            LogSwallowedException("Reading");
        }
        // Compares the whole list, so a second log line would fail as well as a wrong text.
        EXPECT_EQ(logged, QStringList{c.Logged});
    }
    qInstallMessageHandler(previous);
}
