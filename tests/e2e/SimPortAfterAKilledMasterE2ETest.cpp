// A HART master killed while it holds the simulator's port cannot put back the line settings it made, nor
// end the exclusive mode it holds the port in (the program's own serial backend sets it); the program must
// still open that port afterwards and talk through it.
#include "platform/QtSerialBackend.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Opens the port in a child process, sets the line as a HART master does (1200 baud, 8 data bits, odd
// parity, exclusive) and kills the child while it holds the port.
void KillAMasterHolding(const QByteArray& Path)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(Path.constData(), O_RDWR | O_NOCTTY);
        termios settings{};
        ::tcgetattr(fd, &settings);
        ::cfmakeraw(&settings);
        settings.c_cflag |= PARENB | PARODD | CLOCAL | CREAD;
        ::cfsetspeed(&settings, B1200);
        ::tcsetattr(fd, TCSANOW, &settings);
        ::ioctl(fd, TIOCEXCL);
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "x", 1);
        for (;;)
            ::pause();
    }
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace

TEST(SimPortAfterAKilledMaster, TheProgramOpensThePortAndTalksThroughIt)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.Start();
    ASSERT_NO_FATAL_FAILURE(KillAMasterHolding(host.SlavePath().toLocal8Bit()));
    ASSERT_TRUE(WaitUntil([&] { return host.LineResets() == 1; }));

    TQtSerialBackend backend;
    TSerialLineSettings settings;
    settings.BaudRate = 1200;
    settings.Parity = prOdd;
    settings.RtsToggle = true;
    ASSERT_TRUE(backend.Open(host.PortPath(), settings)) << backend.LastError().Message.toStdString();
    // The modem's version query, answered by the modem itself.
    ASSERT_EQ(backend.Write("\x04\x04", 2), 2);
    QByteArray got;
    ASSERT_TRUE(WaitUntil(
        [&] {
            char buffer[16];
            const Integer count = backend.Read(buffer, sizeof buffer);
            if (count > 0)
                got.append(buffer, static_cast<int>(count));
            return got.size() >= 3;
        }));
    EXPECT_EQ(got.toHex(), "010001");
    backend.Close();
}
