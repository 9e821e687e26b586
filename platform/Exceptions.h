// The program's exception classes. Exceptions signal programming errors and port failures only; everything
// else reports through results.
#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

#define TAROX_EXCEPTION_CLASS(Name, Base)                                                                              \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    };

TAROX_EXCEPTION_CLASS(EConvertError, Exception)
TAROX_EXCEPTION_CLASS(EListError, Exception)
TAROX_EXCEPTION_CLASS(EInvalidOperation, Exception)
TAROX_EXCEPTION_CLASS(EComponentError, Exception)
TAROX_EXCEPTION_CLASS(EInOutError, Exception)
TAROX_EXCEPTION_CLASS(EFOpenError, EInOutError)
TAROX_EXCEPTION_CLASS(EThread, Exception)

// Raised to leave an operation silently; the application's exception handler ignores it.
TAROX_EXCEPTION_CLASS(EAbort, Exception)

#undef TAROX_EXCEPTION_CLASS

// "List index out of bounds (%d)"
[[noreturn]] void RaiseListIndexError(int index);
