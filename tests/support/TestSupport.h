// Small helpers several test programs share.
#pragma once

#include "platform/Application.h"
#include "platform/SysUtils.h"
#include "platform/UserLocale.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QWidget;

// The environment variable that names the locale a test program runs under (the test main sets it as LC_ALL;
// without it the program runs under C.UTF-8, whatever the shell's locale is).
inline constexpr char TestLocaleVariable[] = "TAROX_TEST_LOCALE";

// The whole content of a file, or "<unreadable>".
QByteArray ReadAll(const QString& path);
// Writes the bytes as they stand (no atomic save); the outcome names the file and why when it cannot. Callers
// assert it (ASSERT_TRUE(WriteRaw(...))), so that a test does not go on with a file that is not there.
[[nodiscard]] testing::AssertionResult WriteRaw(const QString& path, const QByteArray& data);

// How long a test waits for what a thread or another process does before it takes the program for hung: far
// longer than the work takes on a loaded machine under the sanitizers, so that only a hung program reaches
// it. A test waits for the event it needs, never for a guess of how long the work takes.
inline constexpr int HungLimitMs = 120000;

// Turns the event loop until Condition holds, looking at it after each turn and at least every millisecond;
// false when LimitMs passed first. Unlike QTest::qWaitFor it never sleeps with the event loop stopped, so an
// answer on a port is taken as soon as it arrives.
bool WaitUntil(const std::function<bool()>& Condition, int LimitMs = HungLimitMs);

// Exceptions that leave an event handler (a slot, a timer's handler, a posted call, a paint) and reach the event
// loop, where the application hands them to the program's last stop for them (HandleApplicationException). While
// one of these lives it is that stop: it records each, so that a sweep fails the step and shrinks it, where the
// program would log it and tell the user. They nest: the innermost records.
class TEscapedExceptions
{
public:
    TEscapedExceptions();
    ~TEscapedExceptions();
    TEscapedExceptions(const TEscapedExceptions&) = delete;
    TEscapedExceptions& operator=(const TEscapedExceptions&) = delete;

    // Each exception recorded since the last Take: its class and its text.
    QStringList Take();

private:
    QStringList FRecorded;
    std::unique_ptr<TScopedApplicationExceptionHandler> FHandler;
};

// The messages the program logs (its warnings and faults) while it lives; a test reads what was logged.
class TLoggedMessages
{
public:
    TLoggedMessages() : FPrevious(qInstallMessageHandler(&Handle)) { Lines().clear(); }
    ~TLoggedMessages() { qInstallMessageHandler(FPrevious); }
    TLoggedMessages(const TLoggedMessages&) = delete;
    TLoggedMessages& operator=(const TLoggedMessages&) = delete;
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& Text) { Lines() << Text; }
    QtMessageHandler FPrevious;
};

// What the run's watchdog prints besides the windows shown when a run comes near ctest's limit (a test killed
// there runs no tear-down of its own): set by the support that knows where the program's waits stand. Called on the
// user-interface thread.
std::function<QStringList()>& WatchdogReport();

// Blocks the user-interface thread, without turning the event loop, until some thread has queued a
// synchronised call; false after 10 s.
bool WaitUntilSynchronizePending();

// A picture of the widget as it draws, kept as the PNG file Name in the folder that the environment variable
// TAROX_SHOTS_DIR names, for a person to look at; nothing without the variable. The tests check the look
// themselves.
void SaveShotIfAsked(QWidget* Widget, const QString& Name);

// The number and date formats of the C locale as the user's, for a test that compares texts shown to the
// user: its result then does not hang on the machine's locale (the file tests also run under others).
class TUserFormatsOfCLocale
{
public:
    TUserFormatsOfCLocale();

private:
    TScopedUserFormatSettings FScope;
};

