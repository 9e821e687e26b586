#include "shell/ProgramStart.h"

#include "platform/Application.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "transport/ComEngine.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>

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
// The request line and the answers of the first copy.
constexpr char RestoredAnswer = '1';
constexpr char IgnoredAnswer = '0';
constexpr qint64 MaxRequestLength = 4096;
} // namespace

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
            const QString path = QString::fromUtf8(socket->readLine(MaxRequestLength)).trimmed();
            const bool same = !path.isEmpty() && path == FProgramPath;
            const char answer[2] = {same ? RestoredAnswer : IgnoredAnswer, '\n'};
            socket->write(answer, 2);
            socket->flush();
            socket->disconnectFromServer();
            if (same && OnRestoreRequest)
                OnRestoreRequest();
        });
    }
}

bool TOneCopyGuard::SendRestoreRequest(int WaitMs)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(WaitMs))
        return false;
    socket.write(FProgramPath.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(WaitMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(WaitMs))
            return false;
    }
    const QByteArray answer = socket.readLine(16);
    return answer.startsWith(RestoredAnswer);
}
