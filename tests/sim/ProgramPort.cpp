/*
 * Opens a terminal device without blocking and waits on it against deadlines, so that a silent
 * line ends a wait instead of hanging the test. A failed open leaves the descriptor at -1; writes
 * then fail and reads return nothing at once.
 */
#include "ProgramPort.h"

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

TProgramPort::TProgramPort(const QString& Path, unsigned Speed)
{
    // O_NOCTTY keeps the line from becoming the test's controlling terminal.
    FFd = ::open(Path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (FFd < 0) {
        FOpenError = errno;
        return;
    }
    if (Speed != 0) {
        termios settings{};
        ::tcgetattr(FFd, &settings);
        ::cfmakeraw(&settings);
        ::cfsetspeed(&settings, static_cast<speed_t>(Speed));
        ::tcsetattr(FFd, TCSANOW, &settings);
    }
}

TProgramPort::~TProgramPort()
{
    Close();
}

void TProgramPort::Close()
{
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
}

bool TProgramPort::Write(const QByteArray& Bytes)
{
    // A write taken only in part counts as failed; the rest is not sent.
    return FFd >= 0 && ::write(FFd, Bytes.constData(), Bytes.size()) == Bytes.size();
}

QByteArray TProgramPort::Read(int Count, int TimeoutMs)
{
    QByteArray got;
    const long long deadline = NowMs() + TimeoutMs;
    while (FFd >= 0 && got.size() < Count) {
        const long long left = deadline - NowMs();
        if (left <= 0)
            break;
        pollfd fd{FFd, POLLIN, 0};
        // A timeout or an interrupting signal leads back to the deadline check.
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(FFd, buffer, std::min<int>(sizeof buffer, Count - got.size()));
        if (n > 0)
            got.append(buffer, static_cast<int>(n));
        else if (n == 0 || errno != EAGAIN)
            break;
    }
    return got;
}

QByteArray TProgramPort::ReadFor(int Ms)
{
    // A count out of practical reach, so time or the line's end stops the read.
    return Read(1 << 30, Ms);
}

bool TProgramPort::WaitForHangUp(int TimeoutMs)
{
    const long long deadline = NowMs() + TimeoutMs;
    while (FFd >= 0 && NowMs() < deadline) {
        pollfd fd{FFd, POLLIN, 0};
        ::poll(&fd, 1, 100);
        char buffer[256];
        const ssize_t n = ::read(FFd, buffer, sizeof buffer);
        // Bytes that arrive meanwhile are read and thrown away.
        if (n == 0 || (n < 0 && errno != EAGAIN))
            return true;
    }
    return false;
}

long long NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
