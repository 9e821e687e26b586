// Every test program runs with a QApplication on the offscreen platform, so code that needs an event loop,
// timers or widgets works without a display. The tests keep out of the user's port registry: the simulators
// they start register nowhere and the port lists they build read none, unless a test names a registry.
//
// The texts the tests compare are written for the C locale's number and date formats and for the time zone
// Europe/Budapest, so the program fixes both before anything reads them: run by hand from a German or a
// Hungarian desktop, a test program gives the answer it gives under ctest. A run that means to be under
// another locale names it in TAROX_TEST_LOCALE (ctest's "locale" runs do), and a program that starts
// itself again passes that on.
//
// A run that means to be under a real window manager names TAROX_TEST_X11 (ctest's "x11" runs do): the
// program then gets a virtual display and a window manager of its own.
#include "platform/Application.h"
#include "support/TestSupport.h"
#include "support/XSession.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

namespace {

// A run that comes near ctest's limit is about to be killed without a word of where it stood. Shortly before
// that the watchdog asks the main thread what it shows; no reply tells that the main thread is blocked rather
// than waiting in an event loop.
class TRunWatchdog
{
public:
    explicit TRunWatchdog(int Seconds)
    {
        if (Seconds <= 0)
            return;
        FThread = std::thread([this, Seconds] {
            std::unique_lock lock(FMutex);
            if (FChanged.wait_for(lock, std::chrono::seconds(Seconds), [this] { return FQuit; }))
                return;
            std::atomic<bool> answered{false};
            QMetaObject::invokeMethod(
                qApp,
                [&answered] {
                    QWidget* modal = QApplication::activeModalWidget();
                    std::fprintf(stderr, "[watchdog] the main thread turns its event loop; modal window: %s\n",
                                 modal ? qPrintable(QStringLiteral("%1 \"%2\"")
                                                        .arg(QString::fromLatin1(modal->metaObject()->className()),
                                                             modal->windowTitle()))
                                       : "none");
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (top->isVisible())
                            std::fprintf(stderr, "[watchdog]   shown: %s \"%s\"\n", top->metaObject()->className(),
                                         qPrintable(top->windowTitle()));
                    if (const auto& report = WatchdogReport())
                        for (const QString& line : report())
                            std::fprintf(stderr, "[watchdog]   %s\n", qPrintable(line));
                    answered.store(true);
                },
                Qt::QueuedConnection);
            if (!FChanged.wait_for(lock, std::chrono::seconds(10), [&] { return FQuit || answered.load(); }))
                std::fprintf(stderr, "[watchdog] the main thread did not answer within 10 s: it is blocked\n");
            FChanged.wait(lock, [this] { return FQuit; });
        });
    }
    ~TRunWatchdog()
    {
        if (!FThread.joinable())
            return;
        {
            std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FChanged.notify_all();
        FThread.join();
    }

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    bool FQuit = false;
    std::thread FThread;
};

// At a test's first failure, where the program's waits stood (when the support that knows them is installed): a
// failure after a wait that ran out must be told from one where nothing was awaited.
class TFailureReport : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override { FTold = false; }
    void OnTestPartResult(const ::testing::TestPartResult& Result) override
    {
        if (!Result.failed() || FTold || QThread::currentThread() != qApp->thread())
            return;
        const auto& report = WatchdogReport();
        if (!report)
            return;
        FTold = true;
        std::fprintf(stderr, "[at the failure] where the waits stood:\n");
        for (const QString& line : report())
            std::fprintf(stderr, "[at the failure]   %s\n", qPrintable(line));
    }

private:
    bool FTold = false;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qgetenv(TestX11Variable).isEmpty()) {
        const QString why = StartOwnXSession();
        if (!why.isEmpty()) {
            std::fprintf(stderr, "No display with a window manager for this run: %s\n", qPrintable(why));
            return 1;
        }
    }
    qputenv("TAROX_PORT_REGISTRY", "");
    const QByteArray locale = qgetenv(TestLocaleVariable);
    qputenv("LC_ALL", locale.isEmpty() ? QByteArray("C.UTF-8") : locale);
    // The list of message languages would outrank LC_ALL in the choice of a translation.
    qunsetenv("LANGUAGE");
    qputenv("TZ", "Europe/Budapest");
    tzset();
    TGuardedApplication<QApplication> app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFailureReport);
    // ctest gives a test 600 s.
    const TRunWatchdog watchdog(qEnvironmentVariableIsSet("TAROX_TEST_WATCHDOG")
                                    ? qEnvironmentVariableIntValue("TAROX_TEST_WATCHDOG")
                                    : 540);
    return RUN_ALL_TESTS();
}
