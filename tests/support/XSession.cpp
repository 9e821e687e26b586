#include "support/XSession.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

pid_t ServerPid = 0;
pid_t ManagerPid = 0;

// Starts Program with Args; the child dies with this process, so a test killed at its time limit leaves no
// server behind. KeepFd, when not -1, stays open in the child as fd 3.
pid_t Spawn(const std::vector<std::string>& Args, int KeepFd)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(devNull, 1);
    dup2(devNull, 2);
    if (KeepFd != -1)
        dup2(KeepFd, 3);
    std::vector<char*> argv;
    for (const std::string& a : Args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void EndSession()
{
    for (pid_t* pid : {&ManagerPid, &ServerPid}) {
        if (*pid > 0) {
            kill(*pid, SIGTERM);
            waitpid(*pid, nullptr, 0);
            *pid = 0;
        }
    }
}

bool OnPath(const char* Program)
{
    const std::string command = std::string("command -v ") + Program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

} // namespace

QString StartOwnXSession()
{
    for (const char* program : {"Xvfb", "openbox", "xprop", "xdotool"})
        if (!OnPath(program))
            return QStringLiteral("%1 is not installed (scripts/deps installs it)").arg(QString::fromLatin1(program));

    // The server picks a free display itself and writes its number on fd 3 once it takes connections.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return QStringLiteral("no pipe for the X server's display number");
    ServerPid = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"},
                      fds[1]);
    close(fds[1]);
    std::string number;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0)
            break;
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        EndSession();
        return QStringLiteral("the X server did not start");
    }
    std::atexit(EndSession);
    const std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The session has no message bus, and none is started for its display: without an address the desktop
    // services Qt offers on X would have the bus library try to launch one (and that failing start keeps a buffer
    // for good, which the leak check of scripts/sanitize reports). No bus can listen at this address.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);

    ManagerPid = Spawn({"openbox", "--sm-disable"}, -1);
    // The window manager manages once it has set its check window on the root window; a test that mapped its
    // windows before would see them placed and stacked as no user does.
    // Its desktops are set later in its start than the check window, once it has taken the screen: a window mapped
    // between the two was seen never to come up.
    const std::string managed = "xprop -display " + display
                                + " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && xprop -display "
                                + display + " -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= [1-9]'";
    for (int i = 0; i < 3000; ++i) {
        if (std::system(managed.c_str()) == 0)
            return {};
        usleep(10000);
    }
    EndSession();
    return QStringLiteral("the window manager did not start on %1").arg(QString::fromStdString(display));
}

bool UnderWindowManager()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && ManagerPid > 0;
}

namespace {

// The window ids of a property of the root window that holds windows, in its order.
QList<WId> RootWindowList(const QString& Property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"), Property});
    QList<WId> windows;
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0)
        return windows;
    // "_NET_ACTIVE_WINDOW: window id # 0x600007" or "..._STACKING: window id # 0x400007, 0x600003"
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = id.globalMatch(text.mid(hash)); it.hasNext();) {
        bool ok = false;
        const WId window = it.next().captured().toULongLong(&ok, 16);
        if (ok)
            windows << window;
    }
    return windows;
}

} // namespace

QList<WId> ManagedStackingOrder()
{
    return RootWindowList(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
}

WId ManagerActiveWindow()
{
    const QList<WId> active = RootWindowList(QStringLiteral("_NET_ACTIVE_WINDOW"));
    return active.isEmpty() ? 0 : active.first();
}

TScreenArea WindowOnScreen(WId Window)
{
    static const QRegularExpression field(QStringLiteral("^\\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height|"
                                                         "Map State):\\s*(\\S+)"),
                                          QRegularExpression::MultilineOption);
    TScreenArea seen;
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(Window)});
    if (!xwininfo.waitForFinished(10000) || xwininfo.exitCode() != 0)
        return seen;
    const QString text = QString::fromLatin1(xwininfo.readAllStandardOutput());
    int x = 0, y = 0, width = 0, height = 0;
    for (auto match = field.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QString name = m.captured(1);
        if (name == QLatin1String("Map State"))
            seen.Viewable = m.captured(2) == QLatin1String("IsViewable");
        else if (name.endsWith(QLatin1Char('X')))
            x = m.captured(2).toInt();
        else if (name.endsWith(QLatin1Char('Y')))
            y = m.captured(2).toInt();
        else if (name == QLatin1String("Width"))
            width = m.captured(2).toInt();
        else
            height = m.captured(2).toInt();
    }
    seen.Area = QRect(x, y, width, height);
    return seen;
}

WId ManagedWindowAt(const QPoint& Global)
{
    const QList<WId> stack = ManagedStackingOrder();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        const TScreenArea seen = WindowOnScreen(*it);
        if (seen.Viewable && seen.Area.contains(Global))
            return *it;
    }
    return 0;
}

bool ClickOnScreen(const QPoint& Global)
{
    // Not "--sync": a move to where the pointer already is would wait for a motion that never comes. The server
    // takes the move before the click all the same.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(Global.x()),
                   QString::number(Global.y()), QStringLiteral("click"), QStringLiteral("1")});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}
