/*
 * Carries wait advice and notes about line activity between two processes over a Unix socket, as
 * text lines with tab-separated fields. The server's thread greets each client with its paths,
 * then answers questions from TPtyHost and passes notes on to it. The link registers itself with
 * TPtyHost as a remote and turns its calls into such lines, one exchange at a time under a lock.
 * Questions and the notes for opened, closed and purged get one answer line; written and read get
 * none, and both ends must agree on that. A link that fails drops its connection for good and then
 * advises a timed wait.
 */
#include "sim/WaitAdviceChannel.h"

#include "platform/Exceptions.h"

#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A question unanswered for this long means the tool hangs: only then does a wait stop following it.
constexpr int AnswerLimitMs = 60000;

// These letters are the ones TImpl::Serve switches on, so both must change together. The '?' for a
// value outside the enumeration is ignored there.
char NoteLetter(TPtyHost::TRemote::TNote Kind)
{
    switch (Kind) {
    case TPtyHost::TRemote::TNote::Wrote: return 'W';
    case TPtyHost::TRemote::TNote::Read: return 'R';
    case TPtyHost::TRemote::TNote::Opened: return 'O';
    case TPtyHost::TRemote::TNote::Closed: return 'C';
    case TPtyHost::TRemote::TNote::Purged: return 'P';
    }
    return '?';
}

// The link knows H and Q and takes anything else as Timed, so T is also the fallback here.
char AdviceLetter(TPtyHost::TWaitAdvice Advice)
{
    switch (Advice) {
    case TPtyHost::TWaitAdvice::Hold: return 'H';
    case TPtyHost::TWaitAdvice::Quiet: return 'Q';
    case TPtyHost::TWaitAdvice::Timed: return 'T';
    }
    return 'T';
}

// A stream socket may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that
// has gone into an error return, where SIGPIPE would end the process by default.
bool SendAll(int Fd, const QByteArray& Bytes)
{
    qsizetype sent = 0;
    while (sent < Bytes.size()) {
        const ssize_t count = ::send(Fd, Bytes.constData() + sent, static_cast<size_t>(Bytes.size() - sent), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        sent += count;
    }
    return true;
}

// False for an empty path or one that leaves no room for the closing zero, which comes from
// clearing the structure first. With the 108 bytes Linux has here, 107 are the most.
bool SocketAddress(const QString& Path, sockaddr_un& Address)
{
    const QByteArray name = Path.toLocal8Bit();
    Address = {};
    Address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<size_t>(name.size()) >= sizeof Address.sun_path)
        return false;
    std::memcpy(Address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    return true;
}

} // namespace

// ---- the tool's end

struct TWaitAdviceServer::TImpl
{
    // Set before the thread starts and only read by it afterwards, so it needs no lock.
    QByteArray Greeting;
    QByteArray SocketName;
    int Listen = -1;
    // An event descriptor that gets the loop out of its poll, which has no time limit.
    int Wake = -1;
    std::thread Thread;
    std::atomic<bool> StopFlag{false};
    struct TClient
    {
        int Fd;
        // What has come after the last whole line.
        QByteArray In;
    };
    // Belongs to the loop's thread while that runs; CloseAll touches it only when there is no
    // thread yet or no longer.
    std::vector<TClient> Clients;

    void Loop();
    // Takes the lines that have come; false when the test has gone.
    bool Serve(TClient& Client);
    void CloseAll();
};

TWaitAdviceServer::TWaitAdviceServer(const QString& SocketPath, const QStringList& Paths)
    : F(std::make_unique<TImpl>())
{
    F->Greeting = "S";
    for (const QString& path : Paths)
        F->Greeting += '\t' + path.toLocal8Bit();
    F->Greeting += '\n';
    sockaddr_un address{};
    // Thrown before any descriptor is open, so there is nothing to close. Bind below also needs a
    // path at which no file exists yet.
    if (!SocketAddress(SocketPath, address))
        throw EInOutError(QStringLiteral("advice socket: the path \"%1\" does not fit").arg(SocketPath));
    F->SocketName = SocketPath.toLocal8Bit();
    F->Listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    F->Wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (F->Listen < 0 || F->Wake < 0 || ::bind(F->Listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(F->Listen, 4) != 0) {
        // The text is made before CloseAll, whose calls may change errno. The closing is done here
        // because the destructor does not run when the constructor throws.
        const QString text =
            QStringLiteral("advice socket %1: %2").arg(SocketPath, QString::fromLocal8Bit(std::strerror(errno)));
        F->CloseAll();
        throw EInOutError(text);
    }
    // Started last, when all that Loop uses is in place. The bare pointer stays valid because the
    // destructor joins the thread before F is released.
    F->Thread = std::thread([impl = F.get()] { impl->Loop(); });
}

TWaitAdviceServer::~TWaitAdviceServer()
{
    // The flag goes up before the wake-up, so the loop finds it set when its poll returns.
    // Descriptors are closed only after the join, as the thread may still be using them.
    F->StopFlag = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(F->Wake, &one, sizeof one);
    if (F->Thread.joinable())
        F->Thread.join();
    F->CloseAll();
    ::unlink(F->SocketName.constData());
}

void TWaitAdviceServer::TImpl::CloseAll()
{
    for (TClient& client : Clients)
        ::close(client.Fd);
    Clients.clear();
    if (Listen >= 0)
        ::close(Listen);
    if (Wake >= 0)
        ::close(Wake);
    // Back to -1, so that a second call closes nothing twice.
    Listen = Wake = -1;
}

void TWaitAdviceServer::TImpl::Loop()
{
    while (!StopFlag) {
        // Rebuilt each round, as clients come and go: index 0 is the listener, 1 the wake-up, and
        // client i stands at 2 + i.
        std::vector<pollfd> fds = {{Listen, POLLIN, 0}, {Wake, POLLIN, 0}};
        for (const TClient& client : Clients)
            fds.push_back({client.Fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            qWarning("advice socket: poll failed: %s", std::strerror(errno));
            return;
        }
        // The clients first: those accepted below are not in this round's descriptors.
        for (std::size_t i = Clients.size(); i-- > 0;) {
            // Going from the last client to the first, an erase moves only clients already dealt
            // with, and the index still fits the descriptors. A hang-up counts as an event too;
            // Serve then finds the end of the stream.
            if (fds[2 + i].revents == 0)
                continue;
            if (!Serve(Clients[i])) {
                ::close(Clients[i].Fd);
                Clients.erase(Clients.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // The greeting goes out before the client joins the list, so it comes ahead of any answer.
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(Listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                if (SendAll(fd, Greeting))
                    Clients.push_back({fd, {}});
                else
                    ::close(fd);
            }
        }
    }
}

bool TWaitAdviceServer::TImpl::Serve(TClient& Client)
{
    char buffer[4096];
    // One read a round, after poll has reported the descriptor, so a client with nothing to say
    // does not hold up the others.
    const ssize_t count = ::read(Client.Fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR)
        return true;
    if (count <= 0)
        return false;
    Client.In.append(buffer, static_cast<qsizetype>(count));
    // One read may bring several lines or part of one. After "W\t5\tp\nA\t1" the note is handled
    // and "A\t1" stays until its newline comes.
    for (qsizetype end = Client.In.indexOf('\n'); end >= 0; end = Client.In.indexOf('\n')) {
        const QList<QByteArray> fields = Client.In.left(end).split('\t');
        Client.In.remove(0, end + 1);
        // Lines of an unknown form are skipped without an answer; the connection stays.
        if (fields.isEmpty() || fields[0].size() != 1)
            continue;
        const char kind = fields[0][0];
        if (kind == 'A' && fields.size() == 2) {
            const TPtyHost::TWaitAdvice advice = TPtyHost::WaitAdvice(fields[1].toInt());
            if (!SendAll(Client.Fd, QByteArray(1, AdviceLetter(advice)) + '\n'))
                return false;
            continue;
        }
        if (fields.size() != 3)
            continue;
        const qint64 bytes = fields[1].toLongLong();
        const QString path = QString::fromLocal8Bit(fields[2]);
        switch (kind) {
        case 'W': TPtyHost::NoteProgramWrote(path, bytes); break;
        case 'R': TPtyHost::NoteProgramRead(path, bytes); break;
        case 'O': TPtyHost::NoteProgramOpened(path); break;
        case 'C': TPtyHost::NoteProgramClosed(path); break;
        case 'P': TPtyHost::NoteProgramPurged(path); break;
        default: break;
        }
        // Sent after the call into TPtyHost has returned, so the link, which waits for this line,
        // goes on only when the note has been taken in. An answer to W or R would be read as the
        // answer to the link's next question.
        if ((kind == 'O' || kind == 'C' || kind == 'P') && !SendAll(Client.Fd, "K\n"))
            return false;
    }
    return true;
}

// ---- the test's end

TWaitAdviceLink::TWaitAdviceLink(const QString& SocketPath)
{
    // No exception on failure: the link stays unconnected, which Connected tells, and is not
    // registered.
    sockaddr_un address{};
    if (!SocketAddress(SocketPath, address))
        return;
    FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (FSocket < 0)
        return;
    if (::connect(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Lost();
        return;
    }
    const QList<QByteArray> fields = ReadLine().split('\t');
    // A lost connection gives an empty line, which fails this test as well.
    if (fields.isEmpty() || fields[0] != "S") {
        Lost();
        return;
    }
    for (qsizetype i = 1; i < fields.size(); ++i)
        FPaths << QString::fromLocal8Bit(fields[i]);
    // Registered last, when the paths are complete. Until then no other thread knows the object,
    // so the steps above take no lock.
    TPtyHost::AddRemote(this);
}

TWaitAdviceLink::~TWaitAdviceLink()
{
    // Unregistered before the socket goes, and before the lock is taken.
    TPtyHost::RemoveRemote(this);
    std::lock_guard guard(FLock);
    Lost();
}

bool TWaitAdviceLink::Connected() const
{
    std::lock_guard guard(FLock);
    return FSocket >= 0;
}

QStringList TWaitAdviceLink::Paths() const
{
    std::lock_guard guard(FLock);
    return FPaths;
}

bool TWaitAdviceLink::Serves(const QString& Path) const
{
    std::lock_guard guard(FLock);
    // Lost also clears the paths, so a dropped link serves none.
    return FSocket >= 0 && FPaths.contains(Path);
}

TPtyHost::TWaitAdvice TWaitAdviceLink::Advice(int WaitMs)
{
    // Held from question to answer, so that exchanges of two threads cannot mix on the socket.
    std::lock_guard guard(FLock);
    // Once everything has arrived and nothing more will come, the tool's hosts stay so until the program does
    // something on their lines again, which it notes: a wait that starts meanwhile need not ask a tool that
    // may be far behind.
    if (FQuiet)
        return TPtyHost::TWaitAdvice::Quiet;
    if (FSocket < 0 || !Send("A\t" + QByteArray::number(WaitMs) + '\n'))
        return TPtyHost::TWaitAdvice::Timed;
    const QByteArray answer = ReadLine();
    if (answer == "H")
        return TPtyHost::TWaitAdvice::Hold;
    if (answer == "Q") {
        // Only this answer is remembered; after Hold or Timed the next wait asks again.
        FQuiet = true;
        return TPtyHost::TWaitAdvice::Quiet;
    }
    // The empty line of a connection lost while waiting ends here too.
    return TPtyHost::TWaitAdvice::Timed;
}

void TWaitAdviceLink::Note(TNote Kind, const QString& Path, qint64 Count)
{
    std::lock_guard guard(FLock);
    // Cleared before anything is sent and whatever the kind of note, as the remembered quiet holds
    // only until the program acts again.
    FQuiet = false;
    if (FSocket < 0 ||
        !Send(QByteArray(1, NoteLetter(Kind)) + '\t' + QByteArray::number(Count) + '\t' + Path.toLocal8Bit() + '\n'))
        return;
    // Opening, closing or purging settles what went over the line so far: the tool settles before the program
    // goes on, or the bytes of the program's next exchange, which the tool's hosts may take meanwhile, would be
    // settled with them and never be waited for, or be waited for forever.
    if (Kind == TNote::Opened || Kind == TNote::Closed || Kind == TNote::Purged)
        ReadLine();
}

// Needs an open socket and, once the link is registered, FLock held by the caller.
bool TWaitAdviceLink::Send(const QByteArray& Line)
{
    if (SendAll(FSocket, Line))
        return true;
    Lost();
    return false;
}

QByteArray TWaitAdviceLink::ReadLine()
{
    for (;;) {
        // Looks at the bytes already received before it reads, since one read may have brought
        // more than a line.
        const qsizetype end = FPending.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = FPending.left(end);
            FPending.remove(0, end + 1);
            return line;
        }
        if (FSocket < 0)
            return {};
        pollfd fd = {FSocket, POLLIN, 0};
        // The limit runs for each wait, not for the whole line: bytes that arrive without a
        // newline start it anew.
        const int ready = ::poll(&fd, 1, AnswerLimitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // Running out of time drops the connection like an error does. If it were kept, a late
        // answer would be taken for that of the next question.
        if (ready <= 0) {
            Lost();
            return {};
        }
        char buffer[256];
        const ssize_t count = ::read(FSocket, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            Lost();
            return {};
        }
        FPending.append(buffer, static_cast<qsizetype>(count));
    }
}

// Can be called again without harm. The link stays registered with TPtyHost until it is destroyed;
// with the quiet mark cleared, Advice then returns Timed without asking.
void TWaitAdviceLink::Lost()
{
    if (FSocket >= 0)
        ::close(FSocket);
    FSocket = -1;
    FPaths.clear();
    FPending.clear();
    FQuiet = false;
}
