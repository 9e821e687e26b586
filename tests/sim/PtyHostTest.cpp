#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"

#include "ProgramPort.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <functional>
#include <utility>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// The file's own names, apart from those of the files compiled with it.
namespace PtyHostTestFile {

namespace {

QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

// Answers every piece it receives with the same reply.
class TFixedReply : public TSimModel
{
public:
    explicit TFixedReply(QByteArray Reply, int DelayMs = 0) : FReply(std::move(Reply)), FDelayMs(DelayMs) {}
    TSimReplies Receive(const QByteArray&) override { return {{FReply, FDelayMs}}; }

private:
    QByteArray FReply;
    int FDelayMs;
};

// Answers once a request of Length bytes has arrived, however it was cut into pieces.
class TReplyToWholeRequest : public TSimModel
{
public:
    TReplyToWholeRequest(int Length, QByteArray Reply) : FLength(Length), FReply(std::move(Reply)) {}
    TSimReplies Receive(const QByteArray& Bytes) override
    {
        FSeen += Bytes.size();
        if (FSeen < FLength)
            return {};
        FSeen = 0;
        return {{FReply}};
    }

private:
    int FLength;
    QByteArray FReply;
    int FSeen = 0;
};

// Line settings a client may leave behind: odd parity asked for (a pseudo-terminal keeps the odd bit and
// drops the parity one), 1200 baud, two stop bits, carriage returns read as line feeds, and the exclusive
// mode that serial libraries set while they hold a port.
void SpoilLine(int Fd)
{
    termios settings{};
    ::tcgetattr(Fd, &settings);
    settings.c_cflag |= PARENB | PARODD | CSTOPB;
    settings.c_iflag |= ICRNL;
    ::cfsetspeed(&settings, B1200);
    ::tcsetattr(Fd, TCSANOW, &settings);
    ::ioctl(Fd, TIOCEXCL);
}

// Whether a user without administrator rights can open the path (the exclusive mode refuses it, not an
// administrator): here when the test does not run as root, else in a child process that gives root up, with
// the path open to everybody meanwhile.
bool OrdinaryUserOpens(const QByteArray& Path)
{
    if (::geteuid() != 0) {
        const int fd = ::open(Path.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }
    struct stat before
    {};
    if (::stat(Path.constData(), &before) != 0 || ::chmod(Path.constData(), 0666) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(::open(Path.constData(), O_RDWR | O_NOCTTY) >= 0 ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ::chmod(Path.constData(), before.st_mode & 07777);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Waits until the host has put its line settings back Count times; false after a few seconds.
bool WaitForLineResets(const TPtyHost& Host, int Count)
{
    for (int i = 0; i < 5000 && Host.LineResets() < Count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Host.LineResets() == Count;
}

int OpenDescriptors()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

} // namespace

TEST(TPtyHost, RoundTripThroughTheSlavePath)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.Start();
    ASSERT_TRUE(host.Running());
    ASSERT_TRUE(host.SlavePath().startsWith(QStringLiteral("/dev/pts/"))) << host.SlavePath().toStdString();

    TProgramPort port(host.SlavePath(), B38400);
    ASSERT_TRUE(port.IsOpen()) << port.OpenError();
    ASSERT_TRUE(port.Write(Hex("0404")));
    EXPECT_EQ(port.Read(3).toHex(), "010001");

    // A text command without an end mark is answered once the line has been quiet.
    ASSERT_TRUE(port.Write("AT+P=4321"));
    EXPECT_EQ(port.Read(2), "OK");
    EXPECT_EQ(host.Received(), Hex("0404") + "AT+P=4321");
    host.ClearReceived();
    EXPECT_TRUE(host.Received().isEmpty());
    host.WithModelLocked([&] { EXPECT_EQ(modem.Pin(), "4321"); });
}

TEST(TPtyHost, ProgramClosesAndReopensThePort)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.Start();
    for (int round = 0; round < 3; ++round) {
        // The program changes nothing on the line: the host's raw settings must still hold, or the carriage
        // return in the configuration byte 0x0d would come back as a line feed.
        TProgramPort port(host.SlavePath());
        ASSERT_TRUE(port.IsOpen()) << "round " << round << ": " << port.OpenError();
        ASSERT_TRUE(port.Write(Hex("0d0d")));
        EXPECT_EQ(port.Read(3).toHex(), "0d000d") << "round " << round;
    }
    host.WithModelLocked([&] { EXPECT_EQ(modem.Config(), 0x0d); });
}

// A test's check that fails inside a host's lock has the waits reported: asked there, they are not read (reading
// them takes every host's lock again, and the test would hang instead of failing); asked outside, each host has
// its line.
TEST(TPtyHost, WaitsAskedFromInsideAModelLockAreNotRead)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.Start();
    QStringList inside;
    host.WithModelLocked([&] { inside = TPtyHost::DescribeWaits(100); });
    EXPECT_EQ(inside, QStringList{QStringLiteral("not read: asked from inside a host's model lock")});
    const QStringList outside = TPtyHost::DescribeWaits(100);
    EXPECT_TRUE(outside.join('\n').contains(host.SlavePath())) << outside.join('\n').toStdString();
}

TEST(TPtyHost, HartFramesReachTheDeviceBehindTheModem)
{
    TSimMUT847Modem modem;
    TFixedReply device(Hex("ffffff068000000250"
                           "d6"));
    modem.AttachHartModel(&device);
    TPtyHost host(&modem);
    host.Start();
    TProgramPort port(host.SlavePath(), B1200);
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write(Hex("ffffffffff02800000"
                               "82")));
    EXPECT_EQ(port.Read(10).toHex(), "ffffff068000000250d6");
}

// Each reply byte takes 11 bit times, at a fixed rate or at the rate the program set.
struct TAirTimeCase
{
    const char* Name;
    int HostBaud;
    unsigned LineSpeed;
    int MinimumMs; // 22 bytes of air time, less a tenth
};

void PrintTo(const TAirTimeCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TPtyHostAirTime : public ::testing::TestWithParam<TAirTimeCase>
{};

TEST_P(TPtyHostAirTime, RepliesTakeTheirTime)
{
    const TAirTimeCase& c = GetParam();
    const QByteArray reply(22, 'r');
    TFixedReply model(reply);
    TPtyHost host(&model);
    host.SetAirTimeBaud(c.HostBaud);
    EXPECT_EQ(host.AirTimeBaud(), c.HostBaud);
    host.Start();
    TProgramPort port(host.SlavePath(), c.LineSpeed);
    ASSERT_TRUE(port.IsOpen());

    const long long start = NowMs();
    ASSERT_TRUE(port.Write("?"));
    EXPECT_EQ(port.Read(reply.size()), reply);
    EXPECT_GE(NowMs() - start, c.MinimumMs);
}

INSTANTIATE_TEST_SUITE_P(Rates, TPtyHostAirTime,
                         ::testing::Values(TAirTimeCase{"Fixed1200", 1200, B38400, 181},
                                           TAirTimeCase{"LineAt2400", TPtyHost::LineBaud, B2400, 90}),
                         [](const ::testing::TestParamInfo<TAirTimeCase>& info) {
                             return std::string(info.param.Name);
                         });

// The request takes its air time too: the reply starts only after the last request byte would have crossed
// the line, and the reply delay counts from there. The program's line runs at 38400 baud, so only the host
// can make the request take this long.
TEST(TPtyHost, RequestsTakeTheirTimeBeforeTheReply)
{
    TReplyToWholeRequest model(22, Hex("01"));
    TPtyHost host(&model);
    host.SetAirTimeBaud(1200);
    host.SetReplyDelayMs(50);
    host.Start();
    TProgramPort port(host.SlavePath(), B38400);
    ASSERT_TRUE(port.IsOpen());

    const long long start = NowMs();
    ASSERT_TRUE(port.Write(QByteArray(22, 'q')));
    EXPECT_EQ(port.Read(1), Hex("01"));
    // 22 request bytes and 1 reply byte of 11000/1200 ms each, and the delay: 261 ms, less a tenth.
    EXPECT_GE(NowMs() - start, 235);
}

TEST(TPtyHost, ReplyDelayOfHostAndModelAddUp)
{
    TFixedReply model(Hex("0102"), 150);
    TPtyHost host(&model);
    host.SetReplyDelayMs(150);
    EXPECT_EQ(host.ReplyDelayMs(), 150);
    host.Start();
    TProgramPort port(host.SlavePath(), B38400);
    ASSERT_TRUE(port.IsOpen());

    const long long start = NowMs();
    ASSERT_TRUE(port.Write("?"));
    EXPECT_EQ(port.Read(2), Hex("0102"));
    EXPECT_GE(NowMs() - start, 290);
}

TEST(TPtyHost, RepliesInChunksWithPauses)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.SetChunks(1, 100);
    host.Start();
    TProgramPort port(host.SlavePath(), B38400);
    ASSERT_TRUE(port.IsOpen());

    const long long start = NowMs();
    ASSERT_TRUE(port.Write(Hex("0707")));
    EXPECT_EQ(port.Read(3).toHex(), "4980c9");
    EXPECT_GE(NowMs() - start, 190);
}

TEST(TPtyHost, SilenceGarbageAndFilteredReplies)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.Start();
    TProgramPort port(host.SlavePath(), B38400);
    ASSERT_TRUE(port.IsOpen());

    host.SetSilent(true);
    ASSERT_TRUE(port.Write(Hex("1515")));
    EXPECT_TRUE(port.ReadFor(300).isEmpty());
    EXPECT_EQ(host.Received(), Hex("1515")); // heard, acted on, not answered
    host.SetSilent(false);

    host.SetGarbage(Hex("aa55"));
    ASSERT_TRUE(port.Write(Hex("0404")));
    EXPECT_EQ(port.Read(5).toHex(), "aa55150015");
    host.SetGarbage({});

    host.SetReplyFilter([](const QByteArray& reply) { return reply.left(2); });
    ASSERT_TRUE(port.Write(Hex("0404")));
    EXPECT_EQ(port.Read(2).toHex(), "1500");
    EXPECT_TRUE(port.ReadFor(200).isEmpty());
    host.SetReplyFilter(nullptr);

    ASSERT_TRUE(port.Write(Hex("0404")));
    EXPECT_EQ(port.Read(3).toHex(), "150015");
}

TEST(TPtyHost, InjectedBytesNobodyAskedFor)
{
    TPtyHost host; // no model at all
    host.Start();
    TProgramPort port(host.SlavePath(), B38400);
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write("ignored"));
    host.Inject("noise", 50);
    EXPECT_EQ(port.Read(5), "noise");
    EXPECT_EQ(host.Received(), "ignored");
}

TEST(TPtyHost, AProgramThatReadsLateGetsEverything)
{
    TPtyHost host;
    host.Start();
    TProgramPort port(host.SlavePath(), B38400);
    ASSERT_TRUE(port.IsOpen());
    // Far more than the terminal buffers: the host has to wait for the program to read.
    QByteArray bulk(256 * 1024, '\0');
    for (int i = 0; i < bulk.size(); ++i)
        bulk[i] = static_cast<char>(i * 7);
    host.Inject(bulk);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the program is busy elsewhere
    EXPECT_EQ(port.Read(bulk.size(), 20000), bulk);
}

TEST(TPtyHost, VanishedPortIsGoneForTheProgram)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.Start();
    const QString path = host.SlavePath();
    TProgramPort port(path, B38400);
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write(Hex("0404")));
    ASSERT_EQ(port.Read(3).size(), 3);

    host.Vanish();
    EXPECT_TRUE(host.Vanished());
    EXPECT_FALSE(host.Running());
    EXPECT_TRUE(port.WaitForHangUp());
    // The path itself is not checked: a test running beside this one may get the same pseudo-terminal
    // number at once.

    // Started again, the host offers a fresh port.
    host.Start();
    EXPECT_FALSE(host.Vanished());
    TProgramPort fresh(host.SlavePath(), B38400);
    ASSERT_TRUE(fresh.IsOpen());
    ASSERT_TRUE(fresh.Write(Hex("0404")));
    EXPECT_EQ(fresh.Read(3).toHex(), "010001");
}

// The name a test gives the program: a link to the pseudo-terminal in a folder of the host's own, so that no
// lock file named after a pseudo-terminal number, nor another program, stands on it. It goes when the slave path
// goes and comes back with the next start, at the new pseudo-terminal; the folder goes with the host.
TEST(TPtyHost, ThePortPathIsALinkOfItsOwnThatGoesAndComesWithThePseudoTerminal)
{
    TSimMUT847Modem modem;
    QString folder;
    {
        TPtyHost host(&modem);
        EXPECT_TRUE(host.PortPath().isEmpty());
        host.Start();
        const QString port = host.PortPath();
        folder = QFileInfo(port).path();
        EXPECT_FALSE(port.startsWith(QStringLiteral("/dev/"))) << port.toStdString();
        EXPECT_EQ(QFileInfo(port).symLinkTarget(), host.SlavePath());
        TPtyHost other;
        other.Start();
        EXPECT_NE(QFileInfo(other.PortPath()).path(), folder);

        const std::pair<const char*, std::function<void()>> ends[] = {
            {"Stop", [&] { host.Stop(); }},
            {"Vanish", [&] { host.Vanish(); }},
        };
        for (const auto& [name, end] : ends) {
            SCOPED_TRACE(name);
            {
                TProgramPort program(host.PortPath(), B38400);
                ASSERT_TRUE(program.IsOpen()) << program.OpenError();
                ASSERT_TRUE(program.Write(Hex("0404")));
                EXPECT_EQ(program.Read(3).toHex(), "010001");
            }
            const QString before = host.PortPath();
            end();
            EXPECT_FALSE(QFileInfo(before).isSymLink());
            host.Start();
            EXPECT_EQ(QFileInfo(host.PortPath()).path(), folder);
            EXPECT_EQ(QFileInfo(host.PortPath()).symLinkTarget(), host.SlavePath());
        }
        TProgramPort program(host.PortPath(), B38400);
        ASSERT_TRUE(program.IsOpen()) << program.OpenError();
        ASSERT_TRUE(program.Write(Hex("0404")));
        EXPECT_EQ(program.Read(3).toHex(), "010001");
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(TPtyHost, StopEndsTheThreadAndClosesEverything)
{
    const int before = OpenDescriptors();
    QString path;
    {
        TSimMUT847Modem modem;
        TPtyHost host(&modem);
        host.SetAirTimeBaud(1200);
        host.Start();
        path = host.SlavePath();
        EXPECT_GT(OpenDescriptors(), before);

        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        // A reply that would take seconds on the line is still going out when the host stops.
        host.Inject(QByteArray(500, 'x'));
        EXPECT_EQ(port.Read(1), "x");
        host.Stop();
        EXPECT_FALSE(host.Running());
        EXPECT_FALSE(host.Vanished());
        EXPECT_TRUE(port.WaitForHangUp());
        port.Close();
        EXPECT_EQ(OpenDescriptors(), before);
        host.Stop(); // twice is harmless
    }

    // The destructor stops a running host by itself.
    {
        TSimMUT847Modem modem;
        TPtyHost host(&modem);
        host.Start();
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

// A client that is killed while it holds the port cannot put back the line settings it made; the host does,
// once the last client has gone, so the next one finds the raw line the host made at start.
TEST(TPtyHost, TheLineSettingsOfTheLastClientGoWithIt)
{
    TSimMUT847Modem modem;
    TPtyHost host(&modem);
    host.Start();
    const QByteArray path = host.SlavePath().toLocal8Bit();
    termios start{};
    {
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ::tcgetattr(fd, &start);
        ::close(fd);
    }
    ASSERT_TRUE(WaitForLineResets(host, 1)); // a client that changed nothing goes away too
    EXPECT_EQ(::cfgetospeed(&start), static_cast<speed_t>(B38400));

    // A client that stays keeps what the killed one left: it is still the line of a client.
    TProgramPort staying(host.SlavePath());
    ASSERT_TRUE(staying.IsOpen());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY);
        SpoilLine(fd);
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
    // The round trip lets the host see the close; the configuration byte's carriage returns come back as
    // line feeds on the spoilt line.
    ASSERT_TRUE(staying.Write(Hex("0d0d")));
    EXPECT_EQ(staying.Read(3).toHex(), "0a000a");
    EXPECT_EQ(host.LineResets(), 1);

    staying.Close();
    ASSERT_TRUE(WaitForLineResets(host, 2));
    EXPECT_TRUE(OrdinaryUserOpens(path));
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    termios now{};
    ::tcgetattr(fd, &now);
    int exclusive = -1;
    ::ioctl(fd, TIOCGEXCL, &exclusive);
    ::close(fd);
    EXPECT_EQ(exclusive, 0);
    EXPECT_EQ(now.c_cflag, start.c_cflag);
    EXPECT_EQ(now.c_iflag, start.c_iflag);
    EXPECT_EQ(now.c_lflag, start.c_lflag);
    EXPECT_EQ(now.c_oflag, start.c_oflag);
    EXPECT_EQ(now.c_cflag & (PARODD | CSTOPB | CSIZE), static_cast<tcflag_t>(CS8));
    EXPECT_EQ(::cfgetospeed(&now), static_cast<speed_t>(B38400));

    TProgramPort next(host.SlavePath());
    ASSERT_TRUE(next.IsOpen());
    ASSERT_TRUE(next.Write(Hex("0d0d")));
    EXPECT_EQ(next.Read(3).toHex(), "0d000d");
}

// The advice to a wait of the program: the test stands for the program and tells the host of its traffic, as
// the end-to-end tests' serial backend does.
TEST(TPtyHost, WaitAdviceFollowsWhatIsStillOnItsWay)
{
    using TAdvice = TPtyHost::TWaitAdvice;
    // Turns until the advice is no longer Hold; a host that never settles is hung.
    const auto settled = [](int WaitMs) {
        const long long until = NowMs() + 10000;
        TAdvice advice = TPtyHost::WaitAdvice(WaitMs);
        while (advice == TAdvice::Hold && NowMs() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            advice = TPtyHost::WaitAdvice(WaitMs);
        }
        return advice;
    };
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Timed) << "no host runs: every wait takes its time";

    TReplyToWholeRequest model(3, Hex("aabbcc"));
    TPtyHost host(&model);
    host.Start();
    const QString path = host.SlavePath();
    TProgramPort port(path);
    ASSERT_TRUE(port.IsOpen());
    TPtyHost::NoteProgramOpened(path);
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Quiet);

    // A request told of but not yet on the line holds any wait; the first part of it finds nobody to answer.
    TPtyHost::NoteProgramWrote(path, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Hold);
    ASSERT_TRUE(port.Write(Hex("0102")));
    EXPECT_EQ(settled(50), TAdvice::Quiet);

    // The whole request is answered: the reply holds the wait until the program has read it.
    TPtyHost::NoteProgramWrote(path, 1);
    ASSERT_TRUE(port.Write(Hex("03")));
    EXPECT_EQ(port.Read(3).toHex(), "aabbcc");
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Hold);
    TPtyHost::NoteProgramRead(path, 3);
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Quiet);

    // A reply meant to come 300 ms after the request holds a longer wait but leaves a shorter one its time,
    // also once it has come and is still unread.
    host.SetReplyDelayMs(300);
    TPtyHost::NoteProgramWrote(path, 3);
    ASSERT_TRUE(port.Write(Hex("010203")));
    EXPECT_EQ(settled(50), TAdvice::Timed);
    EXPECT_EQ(TPtyHost::WaitAdvice(1000), TAdvice::Hold);
    EXPECT_EQ(port.Read(3).toHex(), "aabbcc");
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Timed);
    EXPECT_EQ(TPtyHost::WaitAdvice(1000), TAdvice::Hold);
    // Purging the port settles what is on it.
    TPtyHost::NoteProgramPurged(path);
    EXPECT_EQ(TPtyHost::WaitAdvice(1000), TAdvice::Quiet);

    // A line being cut holds every wait until it is let go (or the host starts again).
    host.HoldWaits(true);
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Hold);
    host.HoldWaits(false);
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Quiet);

    // A write to a port that no host here serves leaves every wait its time; once the host is gone too.
    TPtyHost::NoteProgramWrote(QStringLiteral("/dev/ttyS99"), 3);
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Timed);
    TPtyHost::NoteProgramWrote(path, 0);
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Quiet);
    TPtyHost::NoteProgramClosed(path);
    host.Stop();
    EXPECT_EQ(TPtyHost::WaitAdvice(50), TAdvice::Timed);
}

} // namespace PtyHostTestFile
