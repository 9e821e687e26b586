#include "platform/Application.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDebug>
#include <atomic>
#include <mutex>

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

void LogException(std::exception_ptr E)
{
    try {
        std::rethrow_exception(E);
    } catch (const Exception& e) {
        qWarning().noquote() << "Unhandled exception:" << e.Message();
    } catch (const std::exception& e) {
        qWarning().noquote() << "Unhandled exception:" << e.what();
    } catch (...) {
        qWarning().noquote() << "Unhandled exception of an unknown type";
    }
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

void HandleApplicationException(std::exception_ptr E)
{
    if (!E)
        return;
    try {
        std::rethrow_exception(E);
    } catch (const EAbort&) {
        return;
    } catch (...) {
    }
    TApplicationExceptionHandler handler;
    {
        std::lock_guard lock(HandlerMutex());
        handler = InstalledHandler();
    }
    if (handler)
        handler(E);
    else
        LogException(E);
}

void LogSwallowedException(const char* Where)
{
    QString what = QStringLiteral("an exception of an unknown type");
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception& x) {
            what = x.Message();
        } catch (const std::exception& x) {
            what = QString::fromLocal8Bit(x.what());
        } catch (...) {
            // The unknown type keeps its default text.
        }
    }
    qWarning().noquote() << QStringLiteral("%1: swallowed %2").arg(QLatin1String(Where), what);
}

TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler Handler)
{
    std::lock_guard lock(HandlerMutex());
    TApplicationExceptionHandler previous = std::move(InstalledHandler());
    InstalledHandler() = std::move(Handler);
    return previous;
}
