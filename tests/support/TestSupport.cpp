/*
 * Gives tests whole-file access, bounded waits, a record of escaped exceptions and pictures of
 * widgets. The two waits work differently: WaitUntil turns a local event loop and polls from a
 * timer inside it, while WaitUntilSynchronizePending sleeps between looks and delivers no events.
 * TEscapedExceptions collects through a handler it holds for its own lifetime.
 */
#include "support/TestSupport.h"

#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

testing::AssertionResult WriteRaw(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return testing::AssertionFailure()
               << "cannot open " << path.toStdString() << " to write: " << file.errorString().toStdString();
    if (file.write(data) != data.size())
        return testing::AssertionFailure()
               << "cannot write " << path.toStdString() << ": " << file.errorString().toStdString();
    return testing::AssertionSuccess();
}

bool WaitUntil(const std::function<bool()>& Condition, int LimitMs)
{
    // A condition that already holds returns at once, without a turn of the event loop, even with
    // a limit of 0.
    if (Condition())
        return true;
    const QDeadlineTimer deadline(LimitMs, Qt::PreciseTimer);
    bool held = false;
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        // Objects given up with deleteLater go as they would in the program's own event loop (a nested loop
        // keeps those of the loops around it), so that a port closed and freed is free again for the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The condition is looked at before the deadline, so one that comes true on the last look
        // still counts as held.
        held = Condition();
        if (held || deadline.hasExpired())
            loop.quit();
    });
    look.start();
    loop.exec();
    return held;
}

TEscapedExceptions::TEscapedExceptions()
    : FHandler(std::make_unique<TScopedApplicationExceptionHandler>([this](std::exception_ptr E) {
          const QString className = ExceptionClassName(E);
          FRecorded << (className.isEmpty() ? QStringLiteral("an exception of no standard class")
                                            : className + QStringLiteral(": ") + ExceptionText(E, QString()));
      }))
{
}

TEscapedExceptions::~TEscapedExceptions() = default;

QStringList TEscapedExceptions::Take()
{
    // Leaves the list empty, so a second call with nothing recorded in between returns no entries.
    return std::exchange(FRecorded, {});
}

std::function<QStringList()>& WatchdogReport()
{
    // Made on the first call and empty until someone assigns it, so a caller has to test it before
    // calling it.
    static std::function<QStringList()> report;
    return report;
}

bool WaitUntilSynchronizePending()
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The queued call is only noticed here, not run: it is still waiting when this returns true.
    while (!TThread::SynchronizePending()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void SaveShotIfAsked(QWidget* Widget, const QString& Name)
{
    const QString folder = qEnvironmentVariable("TAROX_SHOTS_DIR");
    if (folder.isEmpty() || !Widget)
        return;
    QDir().mkpath(folder);
    Widget->grab().save(QDir(folder).filePath(Name), "PNG");
}

TUserFormatsOfCLocale::TUserFormatsOfCLocale() : FScope(TFormatSettings::FromLocale(QLocale::c())) {}

