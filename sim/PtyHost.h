// A pseudo-terminal that a simulated device sits behind. The program opens the slave path as it would open
// a serial port; the host reads what the program writes on the master side, on a thread of its own, hands
// it to its model and writes the model's replies back, with the timing and the faults set here.
//
// The host keeps a descriptor of its own on the slave side, so the program may close and reopen the port as
// often as it likes while the pseudo-terminal stays, with its line settings (raw, no echo, set by the host).
// Because of that descriptor the line settings a client made would outlive it: a client that is killed
// cannot put back what it changed, and the next one would find, say, odd parity without parity, or the
// exclusive mode that refuses its open. So the host watches the slave path being opened and closed, and when
// the last client has closed it (or died) it ends the exclusive mode and puts its own line settings back. Vanish() closes the master instead: the slave path disappears, as a USB modem
// does when it is pulled.
//
// Threads: the model is called on the host's thread with the host's lock held. Everything else may be
// called from any thread; code that touches the model while the host runs does so inside WithModelLocked.
// The model must outlive the host's run (Stop, Vanish or the destructor end it).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TSimModel;

class TPtyHost
{
public:
    // Air time follows the baud rate the program has set on its side of the line.
    static constexpr int LineBaud = -1;

    explicit TPtyHost(TSimModel* Model = nullptr);
    ~TPtyHost();
    TPtyHost(const TPtyHost&) = delete;
    TPtyHost& operator=(const TPtyHost&) = delete;

    // Set before Start.
    void SetModel(TSimModel* Model);

    // Creates the pseudo-terminal and starts the thread; raises EInOutError when the system refuses.
    void Start();
    // Ends the thread and closes every descriptor of the host; the slave path goes away. Nothing when not running.
    void Stop();
    bool Running() const;
    // The pseudo-terminal's own path (/dev/pts/N), from the last Start; empty before the first.
    QString SlavePath() const;
    // The name a test gives the program for the port: a link to the slave path in a folder of the host's own
    // (made at the first call, gone with the host), named after the pseudo-terminal, so that it changes when
    // the pseudo-terminal does and goes when the slave path goes (Stop, Vanish). The serial port's lock file
    // is named after the name opened; pseudo-terminal numbers are given again as soon as the last descriptor
    // closes, while a program that closes its lost port, or tries to open it again, still takes or holds a lock
    // on the old number's name. Under a name of its own no other test or program can stand on the port's lock.
    // Empty before the first Start; raises EInOutError when the link cannot be made.
    QString PortPath() const;

    // Timing. Each byte takes 11 bit times at this baud rate (0 = none, the default; LineBaud = the rate the
    // line is set to), in both directions: the bytes the program writes count as arriving one such time after
    // another, and the reply bytes go out at that pace. The reply delay runs from the end of the request's
    // air time to the first byte of the reply (0 at start); the model's quiet time counts from there too.
    void SetAirTimeBaud(int Baud);
    int AirTimeBaud() const;
    void SetReplyDelayMs(int Ms);
    int ReplyDelayMs() const;

    // Faults. A silent host drops every reply. Garbage goes out before each reply. With a chunk size above
    // 0 each reply goes out in pieces of that many bytes with a pause between them. The filter sees each
    // reply (after the garbage) and returns what is sent instead: to cut, corrupt or lengthen it; it runs on
    // the host's thread with the host's lock held, so it must not call the host.
    void SetSilent(bool Value);
    void SetGarbage(const QByteArray& Bytes);
    void SetChunks(int ChunkSize, int PauseMs);
    void SetReplyFilter(std::function<QByteArray(const QByteArray&)> Filter);

    // A reply delay driven by hand. While holding, every reply of the model is kept back; ReleaseHeld lets
    // the oldest Count of them go (each after the reply delay, as if it had just been made), ending the hold
    // lets all go. A reply held back counts as on its way within any wait (TWaitAdvice::Hold): the program
    // waits for it however long the test takes, as it would for a slow device answering within its wait.
    void SetHolding(bool Value);
    bool Holding() const;
    void ReleaseHeld(int Count = 1);
    // How many requests' replies are held back now.
    int HeldCount() const;

    // Sends bytes nobody asked for, after DelayMs and behind any reply still going out. A model may call it
    // on its own host from inside its call.
    void Inject(const QByteArray& Bytes, int DelayMs = 0);

    // While set, every wait of the program for this host holds (TWaitAdvice::Hold), whatever is on its way: the
    // line is being cut, and the program must still be waiting when its port goes. Safe on any thread, the
    // host's own among them (a model's hook at the request where the cut falls); Start clears it.
    void HoldWaits(bool Value);

    // Closes the master side and the host's own slave descriptor and ends the thread: the port vanishes.
    void Vanish();
    bool Vanished() const;

    // Runs Action with the host's lock held, so it may read or change the model between two of its calls.
    void WithModelLocked(const std::function<void()>& Action);

    // Every byte the program has written since Start or the last ClearReceived.
    QByteArray Received() const;
    void ClearReceived();

    // How often since Start the host has put the line back as it made it after the last client went away.
    int LineResets() const;

    // What the hosts running in this process tell a test about a wait of the program for bytes from them (an
    // answer, the rest of one), which in the test stands for a machine fast enough: the program tells the
    // hosts of every write to, read from, open, close and purge of their slave paths (the test's serial
    // backend does that), and the hosts then know whether anything is still on its way and how late it is
    // meant to come, against WaitMs, the wait's length.
    //   Hold: a request has not reached its host yet, a host is at work on one, or bytes meant to come within
    //     the wait (a reply delay, a pause between chunks, air time, a model's quiet time shorter than the
    //     wait) are not yet written or not yet read by the program: the wait may not end now, however long
    //     the machine takes.
    //   Quiet: every request has reached its host and nothing more will come: the wait may end at once.
    //   Timed: what is still to come is meant to come later than the wait lasts, or the program's last write
    //     went to a port no host of this process serves: the wait ends when its own time is up.
    enum class TWaitAdvice { Hold, Quiet, Timed };
    static TWaitAdvice WaitAdvice(int WaitMs);
    // Each host's advice on a wait of WaitMs and what it stems from, a line each: for the report of a test
    // whose wait never ended.
    static QStringList DescribeWaits(int WaitMs);
    static void NoteProgramWrote(const QString& Path, qint64 Count);
    static void NoteProgramRead(const QString& Path, qint64 Count);
    // Opening, closing or purging the port settles what was written and read on it so far: nothing of that
    // is on its way any more. What a host writes while the program has no port open on it waits for nobody.
    static void NoteProgramOpened(const QString& Path);
    static void NoteProgramClosed(const QString& Path);
    static void NoteProgramPurged(const QString& Path);

    // The hosts of another process (the hartsim tool), reached through its advice channel
    // (sim/WaitAdviceChannel.h): while one is added, the notes of the program's traffic on the paths it serves
    // go to it, and its advice counts with that of the hosts here. Added and removed on any thread; a remote
    // that is removed is no longer called once RemoveRemote has returned.
    class TRemote
    {
    public:
        enum class TNote { Wrote, Read, Opened, Closed, Purged };
        virtual ~TRemote() = default;
        virtual bool Serves(const QString& Path) const = 0;
        virtual TWaitAdvice Advice(int WaitMs) = 0;
        virtual void Note(TNote Kind, const QString& Path, qint64 Count) = 0;
    };
    static void AddRemote(TRemote* Remote);
    // A host of this process that runs, or a remote added, serves the slave path (/dev/pts/N).
    static bool Serves(const QString& Path);
    static void RemoveRemote(TRemote* Remote);

    // Opaque; named here for the host's own helpers.
    struct TImpl;

private:
    std::unique_ptr<TImpl> F;
};
