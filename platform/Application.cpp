/*
 * Keeps the program's process-wide state (ending flag, title, exception handler, signal handler)
 * and acts as its last stop for exceptions. An escaped exception arrives as an exception_ptr; the
 * functions rethrow it to learn its type, log it with class and text, then pass it to the
 * installed handler. SIGTERM and SIGINT travel through a socket pair, so the code answering them
 * runs from the event loop and not inside the interrupted code.
 */
#include "platform/Application.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMetaEnum>
#include <QSocketNotifier>
#include <atomic>
#include <mutex>

#include <cstdlib>
#include <cxxabi.h>
#include <new>
#include <typeinfo>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::atomic<bool> GTerminating{false};

QString& Title()
{
    static QString title;
    return title;
}

std::mutex& HandlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

TApplicationExceptionHandler& InstalledHandler()
{
    static TApplicationExceptionHandler handler;
    return handler;
}

// The class of an object as the code names it.
QString DemangledName(const std::type_info& Type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. On failure the
    // name is null, the raw type name is used and freeing null does nothing.
    char* name = abi::__cxa_demangle(Type.name(), nullptr, nullptr, &status);
    const QString text = QString::fromUtf8(status == 0 && name ? name : Type.name());
    std::free(name);
    return text;
}

// "EListError: List index out of bounds (3)", as the log names an exception.
QString ExceptionDescription(std::exception_ptr E)
{
    const QString className = ExceptionClassName(E);
    const QString text = ExceptionText(E, QStringLiteral("an exception of no standard class"));
    // For a thrown int the class name is empty, so the text stands alone, without a leading colon.
    return className.isEmpty() ? text : className + QStringLiteral(": ") + text;
}

} // namespace

bool IsApplicationTerminating()
{
    return GTerminating.load();
}

void SetApplicationTerminating(bool Value)
{
    GTerminating.store(Value);
}

namespace {

// The two ends of the pipe from the signal handler to the event loop.
int GSignalPipe[2] = {-1, -1};

std::function<void(int)>& SignalHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

// All a signal handler may do safely: write the signal's number into the pipe.
void WriteSignalToPipe(int Signal)
{
    // write may change errno, and the interrupted code may be just about to read its own value, so
    // it is put back afterwards.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(Signal);
    [[maybe_unused]] const ssize_t written = ::write(GSignalPipe[0], &byte, 1);
    errno = saved;
}

} // namespace

void InstallTerminationSignalHandler(std::function<void(int Signal)> Handler)
{
    // Stored before the early return, so a second call swaps the handler while pipe, notifier and
    // signal actions stay as they are.
    SignalHandler() = std::move(Handler);
    if (GSignalPipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, GSignalPipe) != 0) {
        qWarning().noquote() << "SIGTERM and SIGINT keep their default action: no pipe for them";
        // Back to -1, so that a later call tries again instead of taking the pipe for open.
        GSignalPipe[0] = GSignalPipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(GSignalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char byte = 0;
        // Takes one byte per activation. If both signals are waiting, the descriptor stays
        // readable and the notifier fires again for the second.
        if (::read(GSignalPipe[1], &byte, 1) != 1)
            return;
        // Calls a copy, so a handler that installs another one does not destroy itself while
        // running.
        if (const std::function<void(int)> handler = SignalHandler())
            handler(byte);
    });
    // The signal actions come last: from here on a signal may arrive at once, and it needs the
    // open pipe.
    struct sigaction action = {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

void TerminateApplication()
{
    SetApplicationTerminating(true);
    if (QCoreApplication::instance())
        QCoreApplication::quit();
}

QString ApplicationTitle()
{
    return Title().isEmpty() ? QCoreApplication::applicationName() : Title();
}

void SetApplicationTitle(const QString& Value)
{
    Title() = Value;
}

void HandleApplicationException(std::exception_ptr E, const QString& Site)
{
    // Rethrowing a null exception_ptr is undefined, so each function that rethrows tests for it
    // first.
    if (!E)
        return;
    try {
        std::rethrow_exception(E);
    } catch (const EAbort&) {
        return;
    } catch (...) {
    }
    // Both arguments go in with one call, so a "%2" inside the site's text is not taken for a
    // placeholder.
    qCritical().noquote() << QStringLiteral("An exception reached the event loop at %1: %2")
                                 .arg(Site.isEmpty() ? QStringLiteral("an event's handler") : Site,
                                      ExceptionDescription(E));
    TApplicationExceptionHandler handler;
    {
        // The lock covers only the copy. A handler that calls SetApplicationExceptionHandler would
        // deadlock if the mutex were still held during its call.
        std::lock_guard lock(HandlerMutex());
        handler = InstalledHandler();
    }
    if (handler)
        handler(E);
}

QString EventDeliverySite(const QObject* Receiver, const QEvent* Event)
{
    QString receiver = QStringLiteral("no receiver");
    if (Receiver) {
        // The object's own class, which may be one that Qt's meta-object system does not know.
        receiver = DemangledName(typeid(*Receiver));
        if (!Receiver->objectName().isEmpty())
            receiver += QStringLiteral(" \"%1\"").arg(Receiver->objectName());
    }
    if (!Event)
        return receiver;
    // Event types without a name in Qt's enumeration, such as the user type 1001, give null and
    // are shown by number.
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(Event->type());
    const QString type = key ? QString::fromLatin1(key) : QString::number(int(Event->type()));
    return QStringLiteral("%1, event %2").arg(receiver, type);
}

bool ProgramCanGoOnAfter(std::exception_ptr E)
{
    if (!E)
        return true;
    try {
        // std::bad_alloc derives from std::exception, so its catch must come first; in the other
        // order an allocation failure would answer true.
        std::rethrow_exception(E);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::exception&) {
        return true;
    } catch (...) {
        return false;
    }
}

QString ExceptionClassName(std::exception_ptr E)
{
    if (!E)
        return QString();
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& x) {
        return DemangledName(typeid(x));
    } catch (...) {
        return QString();
    }
}

QString ExceptionText(std::exception_ptr E, const QString& Unknown)
{
    if (!E)
        return Unknown;
    try {
        std::rethrow_exception(E);
    } catch (const Exception& x) {
        return x.Message();
    } catch (const std::exception& x) {
        return QString::fromLocal8Bit(x.what());
    } catch (...) {
        return Unknown;
    }
}

void LogSwallowedException(const char* Where)
{
    const QString what = ExceptionText(std::current_exception(), QStringLiteral("an exception of an unknown type"));
    qWarning().noquote() << QStringLiteral("%1: swallowed %2").arg(QLatin1String(Where), what);
}

TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler Handler)
{
    std::lock_guard lock(HandlerMutex());
    // Exchanged under one lock, so two threads cannot both receive the same previous handler.
    // Callers that restore it must do so in reverse order of installing.
    TApplicationExceptionHandler previous = std::move(InstalledHandler());
    InstalledHandler() = std::move(Handler);
    return previous;
}
