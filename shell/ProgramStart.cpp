#include "shell/ProgramStart.h"

#include "platform/Application.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "transport/ComEngine.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <utility>

const char* const OneCopyName = "OneCopyTarox2";

bool IsOnlyOneCopyAllowed(const QString& IniFileName)
{
    if (IniFileName.isEmpty() || !QFileInfo(IniFileName).isReadable())
        return true;
    try {
        TMemIniFile ini(IniFileName);
        return ini.ReadBool(QStringLiteral("MainForm"), QStringLiteral("Only_be_start_once"), true);
    } catch (...) {
        LogSwallowedException("Start-up: reading the single-copy setting");
        return true;
    }
}

Cardinal ProgramVarR8FromStr(const QString& Text, double& Value, const TFormatSettings& ProgramSettings,
                             QChar UserDecimalSeparator)
{
    QString text = Text;
    if (UserDecimalSeparator != ProgramSettings.DecimalSeparator)
        text.replace(UserDecimalSeparator, ProgramSettings.DecimalSeparator);
    double result = 0;
    if (!TryStrToFloat(text, result, ProgramSettings))
        return E_INVALIDARG_RESULT;
    Value = result;
    return S_OK_RESULT;
}

void InstallComEngineUserSignals()
{
    SetComEngineUserSignals({[](const QString& Msg) { ShowMessage(Msg); }, [] { QApplication::beep(); }});
}

void InstallProgramTextValueToFloat()
{
    const QChar userSeparator = QLocale::system().decimalPoint().front();
    SetTextValueToFloat([userSeparator](const QString& Text, double& Value) {
        return ProgramVarR8FromStr(Text, Value, UserFormatSettings(), userSeparator) == S_OK_RESULT;
    });
}

// ---------------------------------------------------------------------------------------------------------

namespace {
// The request is one line: the program path, then for every argument a NUL byte and the argument in UTF-8
// with "%" escapes (so that no argument can end the line or hold a NUL). A first copy of an older kind
// compares the whole line with its path and so just ignores a request with arguments.
constexpr char RestoredAnswer = '1';
constexpr char IgnoredAnswer = '0';
constexpr qint64 MaxRequestLength = 256 * 1024;

QByteArray EncodeRequest(const QString& ProgramPath, const QStringList& Arguments)
{
    QByteArray line = ProgramPath.toUtf8();
    for (const QString& argument : Arguments)
        line += '\0' + argument.toUtf8().toPercentEncoding();
    return line + '\n';
}

void DecodeRequest(const QByteArray& Line, QString& ProgramPath, QStringList& Arguments)
{
    const QList<QByteArray> parts = Line.split('\0');
    ProgramPath = QString::fromUtf8(parts.front()).trimmed();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QByteArray part = parts[i];
        if (i == parts.size() - 1)
            part = part.trimmed();
        Arguments << QString::fromUtf8(QByteArray::fromPercentEncoding(part));
    }
}
} // namespace

bool IsOptionWord(const QString& Argument)
{
    return Argument.size() > 1 && Argument.startsWith(QLatin1Char('-'));
}

QStringList ArgumentsForRunningCopy(const QStringList& Arguments, const QString& WorkingFolder)
{
    QStringList result;
    for (const QString& argument : Arguments) {
        if (argument.isEmpty() || argument == QStringLiteral("DEVID=0") || argument == QStringLiteral("LOG_FORM_ON")
            || IsOptionWord(argument) || QDir::isAbsolutePath(argument))
            result << argument;
        else
            result << QDir::cleanPath(QDir(WorkingFolder).absoluteFilePath(argument));
    }
    return result;
}

TOneCopyGuard::TOneCopyGuard(QString Folder, QString Name, QString ProgramPath)
    : FFolder(std::move(Folder)), FName(std::move(Name)), FProgramPath(std::move(ProgramPath))
{
    if (FFolder.isEmpty()) {
        FFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (FFolder.isEmpty())
            FFolder = QDir::tempPath();
    }
    if (FName.isEmpty())
        FName = QString::fromLatin1(OneCopyName);
}

TOneCopyGuard::~TOneCopyGuard()
{
    if (FServer)
        FServer->close();
    FServer.reset();
    FLock.reset();
}

QString TOneCopyGuard::LockFileName() const
{
    return QDir(FFolder).filePath(FName + QStringLiteral(".lock"));
}

QString TOneCopyGuard::ServerName() const
{
    return QDir(FFolder).filePath(FName);
}

TOneCopyGuard::TStartResult TOneCopyGuard::Start(bool OnlyOneCopy, int WaitMs)
{
    FRequestDelivered = false;
    // With the check off the lock is not taken, so a later copy that has the check on still starts.
    if (!OnlyOneCopy)
        return srNotChecked;
    QDir().mkpath(FFolder);
    auto lock = std::make_unique<QLockFile>(LockFileName());
    // A lock left by a copy that died is recognised by its process id, never by its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) {
            FRequestDelivered = SendRestoreRequest(WaitMs);
            return srSecondCopy;
        }
        // The folder cannot hold a lock: run rather than refuse to start at all.
        return srNotChecked;
    }
    FLock = std::move(lock);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(ServerName());
    if (FServer->listen(ServerName()))
        QObject::connect(FServer.get(), &QLocalServer::newConnection, [this] { AcceptConnections(); });
    return srFirstCopy;
}

void TOneCopyGuard::AcceptConnections()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                // A peer that never ends its line is not a copy of this program.
                if (socket->bytesAvailable() > MaxRequestLength)
                    socket->abort();
                return;
            }
            QString path;
            QStringList arguments;
            DecodeRequest(socket->readLine(MaxRequestLength + 1), path, arguments);
            const bool same = !path.isEmpty() && path == FProgramPath;
            const char answer[2] = {same ? RestoredAnswer : IgnoredAnswer, '\n'};
            socket->write(answer, 2);
            socket->flush();
            socket->disconnectFromServer();
            // Not from inside the socket's signal: the request may open windows and ask questions, whose
            // event loops would otherwise delete the socket under this call.
            if (same)
                QMetaObject::invokeMethod(
                    FServer.get(),
                    [this, arguments] {
                        if (OnRestoreRequest)
                            OnRestoreRequest(arguments);
                    },
                    Qt::QueuedConnection);
        });
    }
}

bool TOneCopyGuard::SendRestoreRequest(int WaitMs)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(WaitMs))
        return false;
    socket.write(EncodeRequest(FProgramPath, RequestArguments));
    if (!socket.waitForBytesWritten(WaitMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(WaitMs))
            return false;
    }
    const QByteArray answer = socket.readLine(16);
    return answer.startsWith(RestoredAnswer);
}

void InstallProgramExceptionHandler()
{
    SetApplicationExceptionHandler([](std::exception_ptr E) {
        // The log has it already, with what it hit.
        if (!ProgramCanGoOnAfter(E)) {
            // Nothing of the program's state can be trusted, Qt's own included: no window is shown, nothing is
            // saved or sent to a device. The system closes the ports; their lock files name a process that is gone.
            const QString className = ExceptionClassName(E);
            std::fprintf(stderr, "The program ends: it cannot go on after %s.\n",
                         className.isEmpty() ? "an exception of no standard class" : qPrintable(className));
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        const QString what =
            ExceptionText(E, QCoreApplication::translate("ProgramStart", "an error of an unknown kind"));
        // Told once the code that raised it is out of the way; several at one turn of the event loop are one box.
        static bool told = false;
        if (std::exchange(told, true) || IsApplicationTerminating())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [what] {
                MessageDlg(QCoreApplication::translate("ProgramStart",
                                                       "The last action ended with an error: %1\r\nThe program goes "
                                                       "on; check the network's and the device window's state before "
                                                       "you go on.")
                               .arg(what),
                           mtError, {mbOK});
                told = false;
            },
            Qt::QueuedConnection);
    });
}
