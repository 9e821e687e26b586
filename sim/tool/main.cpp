// hartsim: a simulated modem (and, later, the HART devices behind it) on a pseudo-terminal, so that the
// program can run without hardware. The first line of standard output is the path of the port to open; the
// simulator then runs until standard input closes or SIGTERM or SIGINT arrives.
#include "platform/Exceptions.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

int Fail(const QString& Text)
{
    std::fprintf(stderr, "hartsim: %s\n", qPrintable(Text));
    return 1;
}

bool ReadInt(const QString& Text, int& Value)
{
    bool ok = false;
    Value = Text.toInt(&ok);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // The signals that end the simulator are taken through a descriptor, in the main loop; blocked before any
    // thread starts, so that no thread gets them instead.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    const int signalFd = signalfd(-1, &endSignals, SFD_CLOEXEC);
    if (signalFd < 0)
        return Fail(QStringLiteral("signalfd failed"));

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hartsim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated HART modem on a pseudo-terminal. Prints the port path on the first line, then runs until "
        "standard input closes or SIGTERM or SIGINT arrives."));
    parser.addHelpOption();
    const QCommandLineOption airTime(
        QStringLiteral("air-time"),
        QStringLiteral("Air time of each reply byte: a baud rate, \"line\" for the rate the program sets, "
                       "or 0 for none."),
        QStringLiteral("baud"), QStringLiteral("0"));
    const QCommandLineOption replyDelay(QStringLiteral("reply-delay"),
                                        QStringLiteral("Milliseconds from the end of a request to its reply."),
                                        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Modem firmware version, major * 10 + minor."),
                                      QStringLiteral("version"), QStringLiteral("73"));
    const QCommandLineOption bluetooth(QStringLiteral("bluetooth-serial"),
                                       QStringLiteral("The modem listens on its Bluetooth serial channel."));
    const QCommandLineOption keepRunning(QStringLiteral("keep-running"),
                                         QStringLiteral("Ignore standard input; run until SIGTERM or SIGINT."));
    parser.addOptions({airTime, replyDelay, firmware, bluetooth, keepRunning});
    parser.process(app);

    int baud = 0;
    if (parser.value(airTime) == QLatin1String("line"))
        baud = TPtyHost::LineBaud;
    else if (!ReadInt(parser.value(airTime), baud) || baud < 0)
        return Fail(QStringLiteral("--air-time takes a baud rate, \"line\" or 0"));
    int delay = 0;
    if (!ReadInt(parser.value(replyDelay), delay) || delay < 0)
        return Fail(QStringLiteral("--reply-delay takes milliseconds"));
    int version = 0;
    if (!ReadInt(parser.value(firmware), version) || version < 0 || version > 255)
        return Fail(QStringLiteral("--firmware takes a number from 0 to 255"));

    TSimMUT847Modem modem;
    modem.SetFirmwareVersion(version);
    if (parser.isSet(bluetooth)) {
        modem.SetConfig(modem.Config() | 0x04);
        modem.SetChannel(TSimMUT847Modem::chBluetoothSerial);
    }

    TPtyHost host(&modem);
    host.SetAirTimeBaud(baud);
    host.SetReplyDelayMs(delay);
    try {
        host.Start();
    } catch (const Exception& e) {
        return Fail(e.Message());
    }
    std::printf("%s\n", qPrintable(host.SlavePath()));
    std::fflush(stdout);

    const bool watchInput = !parser.isSet(keepRunning);
    for (;;) {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (::poll(fds, watchInput ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents & POLLIN)
            break;
        if (watchInput && (fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) {
            char buffer[256];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    host.Stop();
    ::close(signalFd);
    return 0;
}
