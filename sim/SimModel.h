// What a simulated device offers to whatever carries its bytes: a pseudo-terminal host, or a modem that
// passes HART frames on to the devices behind it. A model sees the bytes the program wrote, in whatever
// pieces they happen to arrive, and answers with replies that carry their own timing. A carrier calls one
// model from one thread at a time, so a model needs no locks of its own.
#pragma once

#include <QByteArray>
#include <vector>

struct TSimReply
{
    QByteArray Bytes;
    // Milliseconds from the end of the request to the first byte of this reply, on top of the carrier's own
    // reply delay (a device that thinks before it answers, a greeting that follows an acknowledgement).
    int DelayMs = 0;
    // The rest of the reply before it, after a pause: DelayMs then counts from the last byte of that one, and
    // the carrier's reply delay and garbage are not added again (an answer with a gap inside).
    bool Continues = false;
};

using TSimReplies = std::vector<TSimReply>;

class TSimModel
{
public:
    virtual ~TSimModel() = default;

    // Bytes that arrived from the program.
    virtual TSimReplies Receive(const QByteArray& Bytes) = 0;

    // How long the line must stay quiet before LineQuiet is called, asked again after every Receive and
    // LineQuiet; 0 while the model waits for nothing. Frames without an end mark of their own end this way.
    virtual int QuietTimeMs() const { return 0; }
    // The line has been quiet for QuietTimeMs since the last byte.
    virtual TSimReplies LineQuiet() { return {}; }
};
