// The program's side of a simulated line in the tests: the slave path opened with plain POSIX calls, as
// any serial program would, so the tests do not lean on the program's own port classes.
#pragma once

#include <QByteArray>
#include <QString>

class TProgramPort
{
public:
    // Speed 0 leaves the line settings as the simulator made them; any other value makes the line raw at that
    // speed (a termios speed constant such as B1200).
    explicit TProgramPort(const QString& Path, unsigned Speed = 0);
    ~TProgramPort();
    TProgramPort(const TProgramPort&) = delete;
    TProgramPort& operator=(const TProgramPort&) = delete;

    bool IsOpen() const { return FFd >= 0; }
    // errno of a failed open.
    int OpenError() const { return FOpenError; }
    void Close();

    bool Write(const QByteArray& Bytes);
    // Reads until Count bytes have arrived, the line ends or TimeoutMs has passed.
    QByteArray Read(int Count, int TimeoutMs = 5000);
    // Everything that arrives within Ms.
    QByteArray ReadFor(int Ms);
    // Waits until a read reports the end of the line (end of file or an error), at most TimeoutMs.
    bool WaitForHangUp(int TimeoutMs = 5000);

private:
    int FFd = -1;
    int FOpenError = 0;
};

// Milliseconds on the steady clock, for coarse lower bounds on delays.
long long NowMs();
