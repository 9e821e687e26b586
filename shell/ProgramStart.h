// What the program does before its main window exists: whether only one copy may run, the lock and the
// local socket through which a second copy asks the first to come to the front, and the program's own
// reading of a decimal number typed with either the program's or the user's decimal separator.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct TFormatSettings;
class QLocalServer;
class QLockFile;

// The name of the lock and of the local socket; one per user.
extern const char* const OneCopyName;

// Section "MainForm", key "Only_be_start_once" of the settings file, default true; a missing or unreadable
// file answers the default.
bool IsOnlyOneCopyAllowed(const QString& IniFileName);

// Result codes of ProgramVarR8FromStr.
constexpr Cardinal S_OK_RESULT = 0;
constexpr Cardinal E_INVALIDARG_RESULT = 0x80070057u;

// Reads a number written with the program's decimal separator or with the user's: when the two differ,
// every user separator is first replaced by the program's. Answers S_OK_RESULT with the value stored, or
// E_INVALIDARG_RESULT leaving the value alone.
Cardinal ProgramVarR8FromStr(const QString& Text, double& Value, const TFormatSettings& ProgramSettings,
                             QChar UserDecimalSeparator);

// Makes ProgramVarR8FromStr, with the program's number settings and the system locale's decimal separator,
// the program's conversion of text values to numbers (TextValueToFloat). Run once at start.
void InstallProgramTextValueToFloat();

// Gives the transport engines the program's message box and beep for what they must tell the user
// outside their events. Run once at start.
void InstallComEngineUserSignals();

// A word of the command line that reads as an option ("-x", "--x.y"): no file, whatever it ends with (a file of
// such a name is named "./-x.y"). The program knows no option of that form; like every word it does not know,
// it opens and switches nothing.
bool IsOptionWord(const QString& Argument);

// The arguments of a start as the running copy needs them: a relative file name is made absolute against
// this start's working folder (the running copy has a folder of its own); the start switches "DEVID=0"
// and "LOG_FORM_ON" and option words stay as they are.
QStringList ArgumentsForRunningCopy(const QStringList& Arguments, const QString& WorkingFolder);

// The one running copy of the program. The first copy holds a lock file and listens on a local socket; a
// later copy that finds the lock taken sends its program path and its arguments over the socket and ends.
// The first copy restores its main window and takes the arguments only when the path is its own: a copy
// started from another folder finds nothing to restore and simply ends, as the lock is still held.
class TOneCopyGuard
{
public:
    // Folder: where the lock and the socket live (the user's runtime folder when empty). Name: OneCopyName
    // unless a test gives its own. ProgramPath: this copy's program file.
    TOneCopyGuard(QString Folder, QString Name, QString ProgramPath);
    ~TOneCopyGuard();
    TOneCopyGuard(const TOneCopyGuard&) = delete;
    TOneCopyGuard& operator=(const TOneCopyGuard&) = delete;

    enum TStartResult {
        srFirstCopy,  // this copy runs (it holds the lock and listens)
        srNotChecked, // the check is off: this copy runs without taking the lock
        srSecondCopy, // another copy holds the lock: this copy must end
    };

    // Takes the lock when OnlyOneCopy is set; a second copy sends its restore request (waiting at most
    // WaitMs for the first copy to take it) before answering srSecondCopy.
    TStartResult Start(bool OnlyOneCopy, int WaitMs = 2000);

    // What a second copy sends with its request (ArgumentsForRunningCopy of its command line).
    QStringList RequestArguments;

    // Raised on the first copy when a second copy of the same program file asked it to come to the front,
    // with that copy's arguments. Raised from the event loop, after the request is answered.
    std::function<void(const QStringList& Arguments)> OnRestoreRequest;

    // Whether the restore request of the last srSecondCopy start reached a running copy of this program.
    bool RequestDelivered() const { return FRequestDelivered; }

    QString LockFileName() const;
    QString ServerName() const;

private:
    void AcceptConnections();
    bool SendRestoreRequest(int WaitMs);

    QString FFolder;
    QString FName;
    QString FProgramPath;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
    bool FRequestDelivered = false;
};

// An exception that leaves an event's handler (logged with what it hit by the application's last stop) is told to
// the user in a message, and the program goes on; after one the program cannot go on from (ProgramCanGoOnAfter:
// an allocation failure, an exception of no standard class) the program ends at once, with a line on stderr.
void InstallProgramExceptionHandler();
