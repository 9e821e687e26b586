// The advice of the pseudo-terminal hosts of the hartsim tool for a test of the program that runs the tool as
// a process of its own. A test whose simulators run in its own process tells their hosts of the program's
// traffic and asks them how long a wait of the program for bytes may last (TPtyHost::WaitAdvice); across the
// process boundary the same goes over a local socket: the tool listens on it when a test names one
// (--advice-socket), and the test's end adds the tool's hosts to those the test's waits follow. Without the
// option the tool opens no such socket, and nothing of the program takes part in it.
//
// The channel carries lines: the tool greets with the paths its hosts serve; the test sends a line per note
// of its traffic on those paths and, for advice, a question that the tool answers with a line of its own.
// One stream carries both, so the tool has taken every note before it answers a later question. A note that
// settles the line (an open, a close, a purge) is acknowledged, and the program goes on only then.
#pragma once

#include "sim/PtyHost.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

// The tool's end: serves every test that connects, on a thread of its own, until it is destroyed.
class TWaitAdviceServer
{
public:
    // Listens on SocketPath for the hosts that serve Paths; raises EInOutError when the system refuses.
    TWaitAdviceServer(const QString& SocketPath, const QStringList& Paths);
    ~TWaitAdviceServer();
    TWaitAdviceServer(const TWaitAdviceServer&) = delete;
    TWaitAdviceServer& operator=(const TWaitAdviceServer&) = delete;

    struct TImpl;

private:
    std::unique_ptr<TImpl> F;
};

// The test's end: while it lives, the notes of the program's traffic on the tool's paths go to the tool and its
// advice counts with that of the test's own hosts. A tool that has ended serves no path any more, and a wait
// then lasts its own time.
class TWaitAdviceLink final : public TPtyHost::TRemote
{
public:
    // Connects to the tool listening on SocketPath and reads its greeting.
    explicit TWaitAdviceLink(const QString& SocketPath);
    ~TWaitAdviceLink() override;
    TWaitAdviceLink(const TWaitAdviceLink&) = delete;
    TWaitAdviceLink& operator=(const TWaitAdviceLink&) = delete;

    // Connected and greeted; the paths the tool's hosts serve.
    bool Connected() const;
    QStringList Paths() const;

    bool Serves(const QString& Path) const override;
    TPtyHost::TWaitAdvice Advice(int WaitMs) override;
    void Note(TNote Kind, const QString& Path, qint64 Count) override;

private:
    bool Send(const QByteArray& Line);
    QByteArray ReadLine();
    void Lost();

    mutable std::mutex FLock;
    int FSocket = -1;
    QStringList FPaths;
    QByteArray FPending;
    bool FQuiet = false;
};
