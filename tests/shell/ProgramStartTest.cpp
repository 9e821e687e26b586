#include "shell/ProgramStart.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

TEST(ProgramStartTest, OnlyOneCopyKeyAndItsDefault)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    EXPECT_TRUE(IsOnlyOneCopyAllowed(QString()));
    EXPECT_TRUE(IsOnlyOneCopyAllowed(ini)); // missing file

    struct Case
    {
        QByteArray content;
        bool expected;
    };
    const Case cases[] = {
        {"[MainForm]\r\nOnly_be_start_once=0\r\n", false},
        {"[MainForm]\r\nOnly_be_start_once=1\r\n", true},
        {"[mainform]\r\nONLY_BE_START_ONCE=0\r\n", false},
        {"[MainForm]\r\nOnly_be_start_once=false\r\n", true}, // not a number: the default
        {"[Other]\r\nOnly_be_start_once=0\r\n", true},
        {QByteArray("\xff\xfe\x00garbage", 10), true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteRaw(ini, c.content));
        EXPECT_EQ(IsOnlyOneCopyAllowed(ini), c.expected) << c.content.constData();
    }
}

TEST(ProgramStartTest, NumberWithEitherDecimalSeparator)
{
    TFormatSettings program = TFormatSettings::Invariant();
    struct Case
    {
        QChar user;
        const char* text;
        Cardinal result;
        double value;
    };
    const Case cases[] = {
        {QLatin1Char(','), "3,5", S_OK_RESULT, 3.5},        {QLatin1Char(','), "3.5", S_OK_RESULT, 3.5},
        {QLatin1Char('.'), "3.5", S_OK_RESULT, 3.5},        {QLatin1Char('.'), "3,5", E_INVALIDARG_RESULT, -1},
        {QLatin1Char(','), "abc", E_INVALIDARG_RESULT, -1}, {QLatin1Char(','), "", E_INVALIDARG_RESULT, -1},
        {QLatin1Char(','), "-1,25E2", S_OK_RESULT, -125},
    };
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(ProgramVarR8FromStr(QString::fromLatin1(c.text), value, program, c.user), c.result) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(ProgramStartTest, TheProgramsConversionIsTheOneTextValuesGoThrough)
{
    InstallProgramTextValueToFloat();
    const QChar user = QLocale::system().decimalPoint().front();
    const QChar program = UserFormatSettings().DecimalSeparator;
    double value = 0;
    EXPECT_TRUE(TextValueToFloat(QStringLiteral("2") + user + QStringLiteral("5"), value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_TRUE(TextValueToFloat(QStringLiteral("3") + program + QStringLiteral("5"), value));
    EXPECT_DOUBLE_EQ(value, 3.5);
    EXPECT_FALSE(TextValueToFloat(QStringLiteral("abc"), value));
    EXPECT_DOUBLE_EQ(value, 3.5);
    SetTextValueToFloat({});
}

namespace {
// A second copy started on its own thread, as a separate process would be: its blocking request must not
// stop the first copy's event loop from answering.
struct TSecondCopy
{
    TOneCopyGuard::TStartResult Result = TOneCopyGuard::srFirstCopy;
    bool Delivered = false;
};

TSecondCopy StartSecondCopy(const QString& folder, const QString& path, bool check, const QStringList& arguments = {})
{
    std::atomic<bool> done{false};
    TSecondCopy second;
    QThread* thread = QThread::create([&] {
        TOneCopyGuard guard(folder, QStringLiteral("OneCopyTest"), path);
        guard.RequestArguments = arguments;
        second.Result = guard.Start(check, 5000);
        second.Delivered = guard.RequestDelivered();
        done = true;
    });
    thread->start();
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    thread->wait();
    delete thread;
    // The first copy takes the request from its event loop once it has answered.
    QCoreApplication::processEvents();
    return second;
}
} // namespace

TEST(ProgramStartTest, SecondCopyAsksTheFirstToRestoreAndEnds)
{
    QTemporaryDir dir;
    TOneCopyGuard first(dir.path(), QStringLiteral("OneCopyTest"), QStringLiteral("/opt/a/tarox"));
    int restores = 0;
    first.OnRestoreRequest = [&](const QStringList&) { ++restores; };
    ASSERT_EQ(first.Start(true), TOneCopyGuard::srFirstCopy);

    TSecondCopy same = StartSecondCopy(dir.path(), QStringLiteral("/opt/a/tarox"), true);
    EXPECT_EQ(same.Result, TOneCopyGuard::srSecondCopy);
    EXPECT_TRUE(same.Delivered);
    EXPECT_EQ(restores, 1);

    // Started from another folder: nothing is restored, yet the copy still ends.
    TSecondCopy other = StartSecondCopy(dir.path(), QStringLiteral("/opt/b/tarox"), true);
    EXPECT_EQ(other.Result, TOneCopyGuard::srSecondCopy);
    EXPECT_FALSE(other.Delivered);
    EXPECT_EQ(restores, 1);

    // With the check off any number of copies run.
    EXPECT_EQ(StartSecondCopy(dir.path(), QStringLiteral("/opt/a/tarox"), false).Result, TOneCopyGuard::srNotChecked);
    EXPECT_EQ(restores, 1);
}

TEST(ProgramStartTest, TheSecondCopysArgumentsReachTheFirst)
{
    QTemporaryDir dir;
    TOneCopyGuard first(dir.path(), QStringLiteral("OneCopyTest"), QStringLiteral("/opt/a/tarox"));
    std::vector<QStringList> received;
    first.OnRestoreRequest = [&](const QStringList& arguments) { received.push_back(arguments); };
    ASSERT_EQ(first.Start(true), TOneCopyGuard::srFirstCopy);

    // Names with what could end or split the request: blanks, a line break, a NUL-free "%", a trailing blank.
    const QStringList arguments{QStringLiteral("/data/tank 1.dat"), QStringLiteral("/data/a\nb.par"),
                                QStringLiteral("/data/100%.dat "), QStringLiteral("Mérés.par"), QString()};
    EXPECT_TRUE(StartSecondCopy(dir.path(), QStringLiteral("/opt/a/tarox"), true, arguments).Delivered);
    EXPECT_TRUE(StartSecondCopy(dir.path(), QStringLiteral("/opt/a/tarox"), true).Delivered);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], arguments);
    EXPECT_TRUE(received[1].isEmpty());

    // Another program's copy hands over nothing.
    EXPECT_FALSE(StartSecondCopy(dir.path(), QStringLiteral("/opt/b/tarox"), true, arguments).Delivered);
    EXPECT_EQ(received.size(), 2u);
}

TEST(ProgramStartTest, FileArgumentsAreMadeAbsoluteForTheRunningCopy)
{
    EXPECT_EQ(ArgumentsForRunningCopy({QStringLiteral("tank.dat")}, QStringLiteral("/home/u/work")),
              QStringList{QStringLiteral("/home/u/work/tank.dat")});
    EXPECT_EQ(ArgumentsForRunningCopy({QStringLiteral("../data/p.par"), QStringLiteral("/abs/x.dat")},
                                      QStringLiteral("/home/u/work")),
              (QStringList{QStringLiteral("/home/u/data/p.par"), QStringLiteral("/abs/x.dat")}));
    EXPECT_EQ(ArgumentsForRunningCopy({QStringLiteral("DEVID=0"), QStringLiteral("LOG_FORM_ON")}, QStringLiteral("/w")),
              (QStringList{QStringLiteral("DEVID=0"), QStringLiteral("LOG_FORM_ON")}));
    // An option word is no file name, whatever it ends with; a file of such a name is given with its folder.
    EXPECT_EQ(ArgumentsForRunningCopy({QStringLiteral("--x.y"), QStringLiteral("-v"), QStringLiteral("./-x.dat")},
                                      QStringLiteral("/w")),
              (QStringList{QStringLiteral("--x.y"), QStringLiteral("-v"), QStringLiteral("/w/-x.dat")}));
}

TEST(ProgramStartTest, CopyWithCheckOffDoesNotStopALaterCopy)
{
    QTemporaryDir dir;
    TOneCopyGuard unchecked(dir.path(), QStringLiteral("OneCopyTest"), QStringLiteral("/opt/a/tarox"));
    EXPECT_EQ(unchecked.Start(false), TOneCopyGuard::srNotChecked);
    TOneCopyGuard checked(dir.path(), QStringLiteral("OneCopyTest"), QStringLiteral("/opt/a/tarox"));
    EXPECT_EQ(checked.Start(true), TOneCopyGuard::srFirstCopy);
}

TEST(ProgramStartTest, LockOfAnEndedCopyIsTakenOver)
{
    QTemporaryDir dir;
    {
        TOneCopyGuard first(dir.path(), QStringLiteral("OneCopyTest"), QStringLiteral("/opt/a/tarox"));
        ASSERT_EQ(first.Start(true), TOneCopyGuard::srFirstCopy);
    }
    // A lock file left by a process that no longer runs (a crash) does not block the next start.
    ASSERT_TRUE(WriteRaw(dir.filePath(QStringLiteral("OneCopyTest.lock")),
                         "999999\ntarox\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    TOneCopyGuard next(dir.path(), QStringLiteral("OneCopyTest"), QStringLiteral("/opt/a/tarox"));
    EXPECT_EQ(next.Start(true), TOneCopyGuard::srFirstCopy);
}

// An error of the program's own that reached the event loop is told to the user once the code that raised it is out
// of the way, in one message for several at one turn of the loop, and the program goes on.
TEST(ProgramExceptionHandlerTest, AProgramErrorIsToldAndTheProgramGoesOn)
{
    const TScopedApplicationExceptionHandler restored({});
    InstallProgramExceptionHandler();
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    HandleApplicationException(std::make_exception_ptr(EListError(QStringLiteral("List index out of bounds (3)"))),
                               QStringLiteral("QPushButton \"OKGomb\", event MouseButtonRelease"));
    HandleApplicationException(std::make_exception_ptr(std::out_of_range("vector")));
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty()) << "not inside the code that raised it";
    ASSERT_TRUE(WaitUntil([&] { return !dialogs.MessageTexts().isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.MessageTexts(),
              QStringList{"The last action ended with an error: List index out of bounds (3)\r\nThe program goes on; "
                          "check the network's and the device window's state before you go on."});
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// After an exception it cannot go on from, the program ends at once with a line on stderr, below the last stop's
// line of what the exception hit; no message is shown and nothing is saved.
TEST(ProgramExceptionHandlerDeathTest, TheProgramEndsAfterAnExceptionItCannotGoOnFrom)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        const char* Name;
        std::exception_ptr Raised;
        const char* Stderr;
    } cases[] = {
        {"out of memory", std::make_exception_ptr(std::bad_alloc()),
         "at QPushButton \"OKGomb\", event MouseButtonRelease: std::bad_alloc: std::bad_alloc.*"
         "The program ends: it cannot go on after std::bad_alloc\\."},
        {"of no standard class", std::make_exception_ptr(42),
         "The program ends: it cannot go on after an exception of no standard class\\."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EXIT(
            {
                TScriptedDialogs dialogs;
                InstallProgramExceptionHandler();
                HandleApplicationException(c.Raised,
                                           QStringLiteral("QPushButton \"OKGomb\", event MouseButtonRelease"));
            },
            ::testing::ExitedWithCode(EXIT_FAILURE), c.Stderr);
    }
}
