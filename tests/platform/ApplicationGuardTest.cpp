// The application's last stop for exceptions that escaped an event's handler: each is logged with what it hit
// (the receiver's class and object name, the event's type) and its class and text, goes to the installed handler,
// and the event loop goes on.
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <new>
#include <stdexcept>

namespace ApplicationGuardTestFile {

// Throws a programming error at the first custom event, counts the later ones.
class TThrowingReceiver : public QObject
{
public:
    int Delivered = 0;

protected:
    bool event(QEvent* Event) override
    {
        if (Event->type() != QEvent::User)
            return QObject::event(Event);
        if (++Delivered == 1)
            throw EListError(QStringLiteral("List index out of bounds (3)"));
        return true;
    }
};

TEST(ApplicationGuardTest, AnExceptionAtAnEventsDeliveryIsLoggedWithWhatItHitAndTheLoopGoesOn)
{
    TThrowingReceiver receiver;
    receiver.setObjectName(QStringLiteral("Receiver"));
    QTimer timer;
    timer.setObjectName(QStringLiteral("RefreshTimer"));
    timer.setSingleShot(true);
    QObject unnamed;
    struct TCase
    {
        const char* Name;
        std::function<void()> Raise;
        QString Logged;
    };
    const TCase cases[] = {
        {"an event of the program's own receiver",
         [&] { QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User)); },
         "An exception reached the event loop at ApplicationGuardTestFile::TThrowingReceiver \"Receiver\", event "
         "User: EListError: List index out of bounds (3)"},
        {"a timer's timeout",
         [&] {
             QObject::connect(
                 &timer, &QTimer::timeout, &timer, [] { throw std::logic_error("no such row"); },
                 Qt::SingleShotConnection);
             timer.start(0);
         },
         "An exception reached the event loop at QTimer \"RefreshTimer\", event Timer: std::logic_error: no such row"},
        {"a queued call",
         [&] {
             QMetaObject::invokeMethod(
                 &unnamed, [] { throw std::out_of_range("vector::_M_range_check"); }, Qt::QueuedConnection);
         },
         "An exception reached the event loop at QObject, event MetaCall: std::out_of_range: "
         "vector::_M_range_check"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        int handled = 0;
        const TScopedApplicationExceptionHandler handler([&](std::exception_ptr) { ++handled; });
        const TLoggedMessages log;
        c.Raise();
        ASSERT_TRUE(WaitUntil([&] { return handled > 0; }));
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(TLoggedMessages::Lines(), QStringList{c.Logged});
    }
    // The receiver that threw takes its next event as any other.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    ASSERT_TRUE(WaitUntil([&] { return receiver.Delivered == 2; }));
}

TEST(ApplicationGuardTest, ASilentAbortIsNeitherLoggedNorHandled)
{
    int handled = 0;
    const TScopedApplicationExceptionHandler handler([&](std::exception_ptr) { ++handled; });
    const TLoggedMessages log;
    HandleApplicationException(std::make_exception_ptr(EAbort(QStringLiteral("quiet"))), QStringLiteral("a form"));
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(TLoggedMessages::Lines().isEmpty());
}

// After the program's own errors and the standard library's the program goes on; after an allocation failure or an
// exception of no standard class it cannot.
TEST(ApplicationGuardTest, WhatTheProgramCanGoOnAfter)
{
    struct TCase
    {
        std::exception_ptr Raised;
        bool GoesOn;
        QString ClassName;
    };
    const TCase cases[] = {
        {std::make_exception_ptr(EListError(QStringLiteral("List index out of bounds (3)"))), true, "EListError"},
        {std::make_exception_ptr(std::invalid_argument("stoi")), true, "std::invalid_argument"},
        {std::make_exception_ptr(std::runtime_error("disk gone")), true, "std::runtime_error"},
        {std::make_exception_ptr(std::bad_alloc()), false, "std::bad_alloc"},
        {std::make_exception_ptr(42), false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName.toStdString());
        EXPECT_EQ(ProgramCanGoOnAfter(c.Raised), c.GoesOn);
        EXPECT_EQ(ExceptionClassName(c.Raised), c.ClassName);
    }
}

} // namespace ApplicationGuardTestFile
