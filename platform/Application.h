// The few application-wide services the lower layers need: whether the program is ending, and the last stop
// for exceptions that an event raised and nobody caught.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QEvent;
class QObject;

// True once the program has begun to end; loops of worker threads stop waiting when they see it.
// Safe to call from any thread.
bool IsApplicationTerminating();
// Marks the program as ending (the start-up code does so when the main window closes); tests reset it.
void SetApplicationTerminating(bool Value);
// Marks the program as ending and asks the event loop to quit.
void TerminateApplication();

// Turns SIGTERM and SIGINT into a call of Handler (with the signal's number) on the thread that installs it,
// the user-interface thread, from its event loop: a signal may come at any moment, and what it asks for waits
// until the code it interrupted is out of the way. Call it once the application object exists; a later call
// replaces the handler.
void InstallTerminationSignalHandler(std::function<void(int Signal)> Handler);

// The program's title, the caption of messages that have no caption of their own; the application's name
// until set. Kept apart from Qt's display name, which the platform would append to every window title.
QString ApplicationTitle();
void SetApplicationTitle(const QString& Value);

using TApplicationExceptionHandler = std::function<void(std::exception_ptr E)>;

// Handles an exception that escaped an event handler: the program's last stop for it, never a way of working.
// The silent abort (EAbort) is ignored. Anything else is logged as a fault with what it hit (Site: the receiver
// and the event, see EventDeliverySite, or the port whose event's handler raised it; empty for a handler of
// another kind) and its class and text, and then goes to the installed handler, which decides what follows (the
// program's own tells the user, or ends the program, see ProgramCanGoOnAfter). Callable from any thread; the
// timers and threads of the program call it on the user-interface thread.
void HandleApplicationException(std::exception_ptr E, const QString& Site = QString());

// What an exception raised while Event was delivered to Receiver hit: the receiver's class and object name and
// the event's type, e.g. `QPushButton "OKGomb", event MouseButtonRelease`.
QString EventDeliverySite(const QObject* Receiver, const QEvent* Event);

// Whether the program can go on after the exception reached its last stop. The program's own exceptions and the
// standard library's (a logic error, a failed conversion, a system error) come from code that leaves its objects
// whole as the exception passes: the work of that one event is lost, nothing else. An allocation failure may have
// come from inside Qt, which is not exception safe, and an exception of no standard class comes from code that
// follows none of the program's rules: after those nothing the program holds can be trusted.
bool ProgramCanGoOnAfter(std::exception_ptr E);

// Inside a catch block whose exception the program goes on without: logs it as a warning, "<Where>:
// swallowed <what>", where What is the exception's own text when it has one. Where names the place and what
// was being done.
void LogSwallowedException(const char* Where);

// The exception's own text (an Exception's message, a standard exception's what()), or Unknown.
QString ExceptionText(std::exception_ptr E, const QString& Unknown);
// The exception's class as the code names it ("EListError", "std::bad_alloc"), or empty for one of no standard
// class.
QString ExceptionClassName(std::exception_ptr E);

// Installs the handler that decides what follows a logged exception (an empty function: nothing follows); returns
// the previous.
TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler Handler);

// Keeps a handler installed for the lifetime of a scope.
class TScopedApplicationExceptionHandler
{
public:
    explicit TScopedApplicationExceptionHandler(TApplicationExceptionHandler Handler)
        : FPrevious(SetApplicationExceptionHandler(std::move(Handler)))
    {
    }
    ~TScopedApplicationExceptionHandler() { SetApplicationExceptionHandler(std::move(FPrevious)); }
    TScopedApplicationExceptionHandler(const TScopedApplicationExceptionHandler&) = delete;
    TScopedApplicationExceptionHandler& operator=(const TScopedApplicationExceptionHandler&) = delete;

private:
    TApplicationExceptionHandler FPrevious;
};

// The application object of the program and of its test programs: an exception that leaves an event's
// handler (a widget's slot, a timer, a queued call) goes to HandleApplicationException at the delivery of that
// event, named by the receiver and the event, where it would otherwise end the process. Whether the program goes
// on is the installed handler's decision; the event counts as not handled. TQtApplication is QApplication or
// QCoreApplication.
template <class TQtApplication>
class TGuardedApplication : public TQtApplication
{
public:
    using TQtApplication::TQtApplication;

    bool notify(QObject* Receiver, QEvent* Event) override
    {
        try {
            return TQtApplication::notify(Receiver, Event);
        } catch (...) {
            HandleApplicationException(std::current_exception(), EventDeliverySite(Receiver, Event));
            return false;
        }
    }
};
