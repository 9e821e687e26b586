// The transport engine on the mock serial backend, with manual timers fired by the test.
#include "support/MockSerialBackend.h"
#include "support/ManualTimer.h"
#include "support/RecordingLogSink.h"
#include "support/TestSupport.h"
#include "support/TimerThreadClock.h"
#include "transport/ComEngine.h"
#include "transport/MUT847TComPort.h"
#include "transport/MyKestoModbusSettings.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace ComEngineTestFile {

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result += static_cast<char>(v);
    return result;
}

const Byte* Data(const QByteArray& bytes)
{
    return reinterpret_cast<const Byte*>(bytes.constData());
}

// The Modbus CRC bit by bit, for answers the test builds itself.
QByteArray WithCRC(QByteArray bytes)
{
    unsigned crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xA001u : crc >> 1;
    }
    bytes += static_cast<char>(crc & 0xFF);
    bytes += static_cast<char>(crc >> 8);
    return bytes;
}

const QByteArray HartRequest = Bytes({0xff, 0xff, 0x02, 0x80, 0x00, 0x00, 0x82});
const QByteArray HartAnswer = Bytes({0xff, 0xff, 0x06, 0x80, 0x00, 0x02, 0x00, 0x00, 0x84});
// What a window is told of a send to the lost port: the port, and what brings it back.
const QString LostPortSendError =
    "send error: Sending is impossible: the communication port ttyMock0 is lost!\r\nCheck the Modem and / or the "
    "communication port! Once the modem is back under this port name, the next read or send opens it again by "
    "itself; if it comes back under another port name, choose that port in \"Node Settings\".";

class ComEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine.reset(Create<TComEngine>());
        Engine->SetComMode(tComM_SerialPort);
        Engine->SetPort(QStringLiteral("ttyMock0"));
        Engine->SetLogForm(&Sink);
        Engine->OnComStateChanged = [this](TObject*, TComState s) { Events << ComStateToText(s); };
        Engine->OnReceived = [this](TObject*, TComEngineBuffer& buffer, Word& count) {
            Events << "received";
            Received = QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
            RetryAtReceive = Engine->RetryCount();
            StateAtReceive = Engine->ComState();
        };
        Engine->OnError = [this](TObject*, const QString& msg, TComErrorKind kind) {
            Events << "error: " + msg;
            Kinds.push_back(kind);
        };
        Engine->OnErrorByDataSend = [this](TObject*, const QString& msg, TComErrorKind kind) {
            Events << "send error: " + msg;
            Kinds.push_back(kind);
        };
    }

    // Opens the engine's port in its mode; the mock behind it.
    TMockSerialBackend* OpenPort()
    {
        Engine->Open();
        TMockSerialBackend* mock = Mocks.Last();
        EXPECT_TRUE(mock && mock->IsOpen());
        Events.clear();
        return mock;
    }

    bool Send(const QByteArray& frame) { return Engine->Send(Data(frame), static_cast<Word>(frame.size())); }

    TManualTimer& AnswerTimer() { return Timers["FTimer"]; }
    TManualTimer& ShadowTimer() { return Timers["FShadowTime"]; }

    TMockSerialBackendFactory Mocks;
    TManualTimers Timers;
    TScopedComEngineTimerFactory TimerFactory{[this](const QString& name) { return Timers.Make(name); }};
    TRecordingLogSink Sink;
    TOwnedPtr<TComEngine> Engine;
    QStringList Events;
    std::vector<TComErrorKind> Kinds;
    QByteArray Received;
    int RetryAtReceive = -1;
    TComState StateAtReceive = cst_FAILED;
};

} // namespace

TEST_F(ComEngineTest, StartsWithTheSystemDefaults)
{
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
    EXPECT_EQ(Engine->MaxRetryCount(), 5);
    EXPECT_EQ(Engine->GapTime(), 500);
    EXPECT_EQ(Engine->WaitTimeout(), 1000);
    EXPECT_EQ(Engine->BaudRate(), br1200);
    EXPECT_EQ(Engine->DataBits(), dbEight);
    EXPECT_EQ(Engine->StopBits(), sbOne);
    EXPECT_EQ(Engine->Parity()->Bits(), prOdd);
    EXPECT_EQ(Engine->ComPort()->FlowControl()->ControlRTS(), rtsToggle);
    EXPECT_TRUE(Engine->ComPort()->CommandSendSettings().Contains(CmdSendSet_SendImmediately));
    EXPECT_EQ(Engine->Port(), QStringLiteral("ttyMock0"));

    Engine->SetMaxRetryCount(10);
    EXPECT_EQ(Engine->MaxRetryCount(), 5);
    Engine->SetMaxRetryCount(9);
    EXPECT_EQ(Engine->MaxRetryCount(), 9);
}

TEST_F(ComEngineTest, AnswerWaitGrowsWithTheFrameAndTheRepeats)
{
    TMockSerialBackend* mock = OpenPort();
    Engine->SetMaxRetryCount(2);
    struct Case
    {
        int FrameBytes;
        std::vector<Cardinal> Waits; // first try, then after each repeat
    } cases[] = {
        {10, {1000, 1100, 1200}},
        {109, {1000, 1100, 1200}},
        {110, {1108, 1100, 1200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FrameBytes);
        ASSERT_TRUE(Send(QByteArray(c.FrameBytes, '\x01')));
        for (size_t i = 0; i < c.Waits.size(); ++i) {
            ASSERT_EQ(Engine->ComState(), cst_WAIT);
            EXPECT_EQ(AnswerTimer().Interval(), c.Waits[i]) << "try " << i;
            if (i + 1 < c.Waits.size())
                ASSERT_TRUE(AnswerTimer().Fire());
        }
        Engine->LastFrameDiscard();
    }

    // The gap grows by 50 ms a repeat.
    for (int repeats : {0, 1, 2}) {
        ASSERT_TRUE(Send(HartRequest));
        for (int i = 0; i < repeats; ++i)
            ASSERT_TRUE(AnswerTimer().Fire());
        mock->Feed(HartAnswer.left(3));
        ASSERT_EQ(Engine->ComState(), cst_RX);
        EXPECT_EQ(AnswerTimer().Interval(), Cardinal(500 + 50 * repeats));
        Engine->LastFrameDiscard();
    }
}

TEST_F(ComEngineTest, AnswerIsDeliveredAfterTheGap)
{
    TMockSerialBackend* mock = OpenPort();
    ASSERT_TRUE(Send(HartRequest));
    EXPECT_TRUE(Engine->InTransaction());
    EXPECT_EQ(mock->Written(), HartRequest);
    EXPECT_TRUE(Sink.Has("STX", "OutFrame: ff ff 02 80 00 00 [82] "));
    mock->Feed(HartAnswer.left(4));
    mock->Feed(HartAnswer.mid(4));
    ASSERT_TRUE(AnswerTimer().Fire());

    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    EXPECT_EQ(Received, HartAnswer);
    EXPECT_EQ(StateAtReceive, cst_IDLE);
    EXPECT_EQ(RetryAtReceive, 0);
    EXPECT_FALSE(Engine->InTransaction());
    EXPECT_TRUE(Sink.Has("ACK", "InputFrame: ff ff 06 80 00 02 00 00 84 "));
    // The exchange ended with its answer: the user's close afterwards ends nothing and tells no error.
    Engine->Close();
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received", "IDLE"}));
    EXPECT_FALSE(Sink.Has("ERR", "No Port for send!"));
}

TEST_F(ComEngineTest, AnswerAfterOneRepeat)
{
    TMockSerialBackend* mock = OpenPort();
    Engine->SetMaxRetryCount(1);
    ASSERT_TRUE(Send(HartRequest));
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(mock->Written(), HartRequest + HartRequest);
    EXPECT_TRUE(Sink.Has("RETRY", "OutFrame: ff ff 02 80 00 00 [82] "));
    mock->Feed(HartAnswer);
    ASSERT_TRUE(AnswerTimer().Fire());

    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "TIMEDOUT", "TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    EXPECT_EQ(RetryAtReceive, 1);
}

TEST_F(ComEngineTest, NoAnswerAfterTheRepeats)
{
    for (int maxRetry : {1, 5}) {
        SCOPED_TRACE(maxRetry);
        TMockSerialBackend* mock = OpenPort();
        mock->ClearRecords();
        Engine->SetMaxRetryCount(static_cast<Byte>(maxRetry));
        ASSERT_TRUE(Send(HartRequest));
        for (int i = 0; i <= maxRetry; ++i)
            ASSERT_TRUE(AnswerTimer().Fire());

        EXPECT_EQ(int(mock->Writes().size()), maxRetry + 1);
        ASSERT_GE(Events.size(), 4);
        EXPECT_EQ(Events.mid(Events.size() - 4), (QStringList{"TIMEDOUT", "FAILED", "IDLE", "error: No answer!"}));
        EXPECT_TRUE(Sink.Has("FERR", "No answer!"));
        EXPECT_FALSE(Engine->InTransaction());
        EXPECT_FALSE(AnswerTimer().Running());
        Engine->Close();
    }
}

TEST_F(ComEngineTest, AnAnswerPassedOverLeavesTheExchangeWaitingForItsOwn)
{
    TMockSerialBackend* mock = OpenPort();
    Engine->SetMaxRetryCount(1);
    Engine->SetWaitTimeout(150);
    // The receiver finds each answer to be another frame's until told otherwise.
    int passOver = 1;
    QList<bool> passed;
    Engine->OnReceived = [&](TObject*, TComEngineBuffer&, Word&) {
        Events << "received";
        if (passOver-- > 0)
            passed << Engine->PassOverAnswer();
    };
    ASSERT_TRUE(Send(HartRequest));
    // The frame went unanswered once and was repeated; the late answer to the first comes, is passed over,
    // and the exchange waits anew, its repeats and its wait as they were.
    ASSERT_TRUE(AnswerTimer().Fire());
    mock->Feed(HartAnswer);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(passed, QList<bool>{true});
    EXPECT_EQ(Engine->ComState(), cst_WAIT);
    EXPECT_TRUE(Engine->InTransaction());
    EXPECT_EQ(Engine->RetryCount(), 1);
    ASSERT_TRUE(AnswerTimer().Running());
    EXPECT_EQ(AnswerTimer().Interval(), 250u);
    EXPECT_EQ(int(mock->Writes().size()), 2);
    // Its own answer is then taken as any other.
    mock->Feed(HartAnswer);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "TIMEDOUT", "TX", "WAIT", "RX", "READY", "IDLE", "received", "WAIT",
                                   "RX", "READY", "IDLE", "received"}));
    EXPECT_EQ(Engine->ComState(), cst_IDLE);

    // Nothing to pass over outside the delivery of an answer.
    EXPECT_FALSE(Engine->PassOverAnswer());
    EXPECT_EQ(Engine->ComState(), cst_IDLE);

    // A stream of answers that never are its own: after ten passed over the exchange is given up to the
    // receiver, which deals with it as an exchange without answer; the next exchange may pass over again.
    passed.clear();
    passOver = 100;
    ASSERT_TRUE(Send(HartRequest));
    for (int i = 0; i < 11; ++i) {
        mock->Feed(HartAnswer);
        ASSERT_TRUE(AnswerTimer().Fire());
    }
    EXPECT_EQ(passed.count(true), 10);
    EXPECT_EQ(passed.last(), false);
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
    EXPECT_FALSE(AnswerTimer().Running());
    ASSERT_TRUE(Send(HartRequest));
    mock->Feed(HartAnswer);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(passed.last(), true);
}

TEST_F(ComEngineTest, AnAnswerPast300BytesNoLongerExtendsTheGap)
{
    TMockSerialBackend* mock = OpenPort();
    ASSERT_TRUE(Send(HartRequest));
    mock->Feed(QByteArray(1, '\x10'));
    for (int i = 1; i < 300; ++i) {
        const int starts = AnswerTimer().Starts();
        mock->Feed(QByteArray(1, '\x10'));
        ASSERT_EQ(AnswerTimer().Starts(), starts + 1) << "byte " << i + 1;
    }
    const int starts = AnswerTimer().Starts();
    mock->Feed(QByteArray(1, '\x11'));
    mock->Feed(QByteArray(5, '\x12'));
    EXPECT_EQ(AnswerTimer().Starts(), starts);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Received.size(), 306);
}

TEST_F(ComEngineTest, ReceiveNeverRunsPastItsBuffer)
{
    TMockSerialBackend* mock = OpenPort();
    ASSERT_TRUE(Send(HartRequest));
    mock->Feed(QByteArray(1000, '\x01'));
    // Would pass 1024: collection starts again with this chunk.
    mock->Feed(QByteArray(100, '\x02'));
    // Larger than the whole buffer: the first 1024 bytes are kept, the rest is read and dropped.
    QByteArray big(1500, '\x03');
    big[0] = '\x04';
    mock->Feed(big);
    EXPECT_EQ(mock->BytesAvailable(), 0);
    EXPECT_TRUE(Sink.Has("WARNING", "Receive buffer overflow! 476 received bytes dropped."));
    ASSERT_TRUE(AnswerTimer().Fire());
    ASSERT_EQ(Received.size(), 1024);
    EXPECT_EQ(Received.front(), '\x04');
}

TEST_F(ComEngineTest, BytesOutsideAnExchangeAreLoggedOnceAndNeverDelivered)
{
    TMockSerialBackend* mock = OpenPort();
    mock->Feed(Bytes({0xff, 0xff, 0x86}));
    ASSERT_TRUE(ShadowTimer().Running());
    EXPECT_EQ(ShadowTimer().Interval(), 500u);
    mock->Feed(Bytes({0x01, 0x02}));
    EXPECT_EQ(ShadowTimer().Starts(), 1);
    ASSERT_TRUE(ShadowTimer().Fire());
    EXPECT_TRUE(Sink.Has("WARNING", "Undefined Receive activity! Received InputFrame: ff ff 86 01 02 "));
    EXPECT_EQ(Sink.CountOf("WARNING"), 1);
    EXPECT_TRUE(Events.isEmpty());

    // A send first drops them silently.
    mock->Feed(Bytes({0x55}));
    ASSERT_TRUE(Send(HartRequest));
    EXPECT_FALSE(ShadowTimer().Running());
    EXPECT_EQ(Sink.CountOf("WARNING"), 1);

    // More than the buffer holds is logged as it fills.
    Engine->LastFrameDiscard();
    mock->Feed(QByteArray(1030, '\x07'));
    EXPECT_EQ(Sink.CountOf("WARNING"), 2);
    ASSERT_TRUE(ShadowTimer().Fire());
    EXPECT_EQ(Sink.CountOf("WARNING"), 3);
    EXPECT_EQ(Received, QByteArray());
}

TEST_F(ComEngineTest, RefusedRequests)
{
    TMockSerialBackend* mock = OpenPort();
    struct Case
    {
        const char* Name;
        QByteArray Frame;
        QStringList Events;
        const char* LogRow;
    } cases[] = {
        {"zero bytes",
         QByteArray(),
         {"FAILED", "IDLE", "send error: 0 bytes send is impossible!"},
         "ERR|Error: The buffer Count=0! "},
        {"more than the buffer",
         QByteArray(1025, '\x01'),
         {"FAILED", "IDLE", "send error: More than 1024 bytes send is impossible!"},
         "ERR|Error: The buffer Count=1025 is more than 1024! "},
    };
    for (const Case& c : cases) {
        Events.clear();
        EXPECT_FALSE(Send(c.Frame)) << c.Name;
        EXPECT_EQ(Events, c.Events) << c.Name;
        EXPECT_TRUE(Sink.Rows.contains(QString::fromLatin1(c.LogRow))) << c.Name;
        EXPECT_FALSE(Engine->InTransaction()) << c.Name;
    }
    EXPECT_TRUE(mock->Written().isEmpty());

    // The largest frame goes.
    Events.clear();
    EXPECT_TRUE(Send(QByteArray(1024, '\x01')));
    EXPECT_EQ(mock->Written().size(), 1024);
}

TEST_F(ComEngineTest, RequestsWhileTransmittingLeaveTheExchangeAlone)
{
    TMockSerialBackend* mock = OpenPort();
    QStringList nested;
    Engine->OnComStateChanged = [&](TObject*, TComState s) {
        Events << ComStateToText(s);
        if (s == cst_TX && nested.isEmpty()) {
            nested << (Send(HartRequest) ? "send" : "send refused");
            nested << (Engine->ReSendLastFrame() ? "resend" : "resend refused");
            nested << ComStateToText(Engine->ComState());
        }
    };
    ASSERT_TRUE(Send(HartRequest));
    EXPECT_EQ(nested, (QStringList{"send refused", "resend refused", "TX"}));
    EXPECT_EQ(Events, (QStringList{"TX", "send error: Error: TX state active!", "send error: Error: TX state active!",
                                   "WAIT"}));
    EXPECT_TRUE(Engine->InTransaction());
    EXPECT_EQ(mock->Written(), HartRequest);
}

TEST_F(ComEngineTest, SendWithoutAnOpenPort)
{
    EXPECT_FALSE(Send(HartRequest));
    EXPECT_EQ(Events, (QStringList{"FAILED", "IDLE", "error: No Port for send!"}));
    EXPECT_TRUE(Sink.Has("ERR", "No Port for send!"));
    EXPECT_FALSE(Engine->InTransaction());
}

TEST_F(ComEngineTest, FailedWriteEndsTheExchange)
{
    TMockSerialBackend* mock = OpenPort();
    mock->SetWriteFailure(true);
    EXPECT_FALSE(Send(HartRequest));
    EXPECT_EQ(Events.last(), QStringLiteral("send error: Error: 0 byte send (@send)!"));
    EXPECT_EQ(Engine->ComState(), cst_FAILED);
    EXPECT_FALSE(Engine->InTransaction());
    EXPECT_TRUE(Sink.Has("ERR", "Failed to send bytes of data! Send byte: 0/7"));
    EXPECT_FALSE(AnswerTimer().Running());

    // Without a handler for a lost port, sending goes on; the frame stays for a resend.
    mock->SetWriteFailure(false);
    EXPECT_TRUE(Engine->ReSendLastFrame());
    EXPECT_EQ(mock->Written(), HartRequest);
    EXPECT_TRUE(Sink.Has("RETRY", "Resend Last frame (Retry num: 1):"));
    EXPECT_EQ(Engine->GetReSendLastFrameNum(), 1);
    EXPECT_EQ(Engine->ComState(), cst_WAIT);
    ASSERT_TRUE(Send(HartRequest));
    EXPECT_EQ(Engine->GetReSendLastFrameNum(), 0);
}

TEST_F(ComEngineTest, EachFailureCarriesItsKind)
{
    // The receivers decide by the kind: twins with different texts must carry the same one.
    struct Case
    {
        const char* Name;
        std::function<void(TMockSerialBackend*)> Provoke;
        QString Event;
        TComErrorKind Kind;
    } cases[] = {
        {"write fails on send",
         [this](TMockSerialBackend* mock) {
             mock->SetWriteFailure(true);
             Send(HartRequest);
         },
         "send error: Error: 0 byte send (@send)!", TComErrorKind::WriteFailed},
        {"write fails on a repeat after a timeout",
         [this](TMockSerialBackend* mock) {
             ASSERT_TRUE(Send(HartRequest));
             mock->SetWriteFailure(true);
             ASSERT_TRUE(AnswerTimer().Fire());
         },
         "send error: Error: 0 byte send (@resend)!", TComErrorKind::WriteFailed},
        {"write fails on a resend",
         [this](TMockSerialBackend* mock) {
             ASSERT_TRUE(Send(HartRequest));
             mock->SetWriteFailure(true);
             Engine->ReSendLastFrame();
         },
         "send error: Error: 0 byte send (@send)!", TComErrorKind::WriteFailed},
        {"no answer",
         [this](TMockSerialBackend*) {
             Engine->SetMaxRetryCount(0);
             ASSERT_TRUE(Send(HartRequest));
             ASSERT_TRUE(AnswerTimer().Fire());
         },
         "error: No answer!", TComErrorKind::NoAnswer},
        {"empty request", [this](TMockSerialBackend*) { Send(QByteArray()); },
         "send error: 0 bytes send is impossible!", TComErrorKind::Refused},
        {"no open port",
         [this](TMockSerialBackend*) {
             Engine->Close();
             Send(HartRequest);
         },
         "error: No Port for send!", TComErrorKind::NoTransport},
        {"port lost",
         [this](TMockSerialBackend* mock) {
             Engine->OnComEngineTerminatedError = [](TObject*, const QString&, Integer) {};
             mock->InjectError({ceReadFailed, 5, QStringLiteral("Input/output error"), false});
             Send(HartRequest);
         },
         LostPortSendError, TComErrorKind::PortLost},
        // Closed after its loss, a try to open it again failed: still the lost port, not merely a closed one.
        {"port lost and closed",
         [this](TMockSerialBackend* mock) {
             Engine->OnComEngineTerminatedError = [](TObject*, const QString&, Integer) {};
             mock->InjectError({ceReadFailed, 5, QStringLiteral("Input/output error"), false});
             Engine->Close();
             mock->SetOpenFailure(true);
             Engine->Open();
             Send(HartRequest);
         },
         LostPortSendError, TComErrorKind::PortLost},
        // The port list found it gone before the engine did.
        {"port marked lost and closed",
         [this](TMockSerialBackend*) {
             Engine->MarkPortLost();
             Engine->Close();
             Send(HartRequest);
         },
         LostPortSendError, TComErrorKind::PortLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp(); // a fresh engine

        TMockSerialBackend* mock = OpenPort();
        Kinds.clear();
        c.Provoke(mock);
        ASSERT_FALSE(Events.isEmpty());
        EXPECT_EQ(Events.last(), c.Event);
        ASSERT_EQ(Kinds.size(), 1u);
        EXPECT_EQ(Kinds[0], c.Kind);
    }
}

TEST_F(ComEngineTest, LostPortIsReportedOnceAndBlocksSendingUntilOpen)
{
    TMockSerialBackend* mock = OpenPort();
    QStringList terminated;
    Engine->OnComEngineTerminatedError = [&](TObject*, const QString& text, Integer code) {
        terminated << text + " " + QString::number(code);
    };
    ASSERT_TRUE(Send(HartRequest));
    mock->InjectError({ceWriteFailed, 5, QStringLiteral("Input/output error"), false});
    mock->InjectError({ceReadFailed, 5, QStringLiteral("Input/output error"), false});
    EXPECT_EQ(terminated, (QStringList{"A kommunikációs port megszünt! -1"}));
    EXPECT_EQ(Engine->ComState(), cst_FAILED);
    EXPECT_FALSE(Engine->InTransaction());
    EXPECT_TRUE(Sink.Has("ERR", "ComEngineError:  ComportMsg: Writing to the port failed, Error code: 5, "
                                "Message: Input/output error"));
    EXPECT_FALSE(AnswerTimer().Running());

    // Other port failures are not a loss.
    mock->InjectError({ceSetStateFailed, 22, QStringLiteral("Invalid argument"), false});
    EXPECT_EQ(terminated.size(), 1);

    mock->ClearRecords();
    Events.clear();
    EXPECT_FALSE(Send(HartRequest));
    EXPECT_FALSE(Engine->ReSendLastFrame());
    EXPECT_TRUE(mock->Written().isEmpty());
    EXPECT_EQ(Events.filter("send error").size(), 2);

    Engine->Open();
    EXPECT_TRUE(Send(HartRequest));
    EXPECT_EQ(mock->Written(), HartRequest);
}

// A modem sent to standby wakes when it is connected again: its port, opened again after its loss, forgets the
// standby; closed and opened as usual, it keeps it.
TEST_F(ComEngineTest, APortOpenedAgainAfterItsLossForgetsTheModemsStandby)
{
    // The modem port's command timers run on a clock of the test's own.
    TScopedTimerThreadClock clock;
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "after a loss" : "closed and opened");
        SetUp();
        OpenPort();
        TMUT847ComPort* port = Engine->ComPort();
        port->SendTurnOffCmdToModem();
        TMockSerialBackend* mock = Mocks.Last();
        // The modem answers the frame once it is on the line.
        ASSERT_TRUE(clock.RunUntil([&] { return port->CommandEngineState() == cmest_Wait; }));
        mock->Feed("OK");
        ASSERT_TRUE(
            clock.RunUntil([&] { return port->CommandEngineState() == cmest_Idle && !port->CommandModeActive(); }));
        ASSERT_TRUE(port->CommandEngine()->ModemTurnOffSuccesfulled());
        EXPECT_FALSE(port->Connected()) << "the modem leaves the port";
        if (lost) // as the port list finds the port gone
            Engine->MarkPortLost();
        Engine->Close();
        Engine->Open();
        ASSERT_TRUE(Engine->Connected());
        EXPECT_EQ(port->CommandEngine()->ModemTurnOffSuccesfulled(), !lost);
        Engine.reset(); // before the clock its timers wait on
    }
}

// The backend finds the device gone and tells it only from the event loop; a write meanwhile would take
// nothing ("0 byte send"). The loss is told at the write instead, once, and nothing goes out.
TEST_F(ComEngineTest, APortFoundGoneAtAWriteIsToldThereAndTakesNothing)
{
    struct Case
    {
        const char* Name;
        std::function<void(TMockSerialBackend*)> Provoke;
        QString SendError; // empty: none
    } cases[] = {
        {"send",
         [this](TMockSerialBackend* mock) {
             mock->LoseDevice();
             EXPECT_FALSE(Send(HartRequest));
         },
         LostPortSendError},
        {"resend",
         [this](TMockSerialBackend* mock) {
             ASSERT_TRUE(Send(HartRequest));
             mock->LoseDevice();
             EXPECT_FALSE(Engine->ReSendLastFrame());
         },
         LostPortSendError},
        {"repeat after a time-out",
         [this](TMockSerialBackend* mock) {
             ASSERT_TRUE(Send(HartRequest));
             mock->LoseDevice();
             ASSERT_TRUE(AnswerTimer().Fire());
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        TMockSerialBackend* mock = OpenPort();
        QStringList terminated;
        Engine->OnComEngineTerminatedError = [&](TObject*, const QString& text, Integer code) {
            terminated << text + " " + QString::number(code);
        };
        Kinds.clear();
        c.Provoke(mock);
        const int writes = int(mock->Writes().size());
        QCoreApplication::processEvents(); // the backend's own report comes too late to count
        EXPECT_EQ(terminated, (QStringList{"A kommunikációs port megszünt! -1"}));
        EXPECT_EQ(int(mock->Writes().size()), writes);
        EXPECT_TRUE(Events.filter("0 byte").isEmpty()) << Events.join('\n').toStdString();
        EXPECT_TRUE(Sink.Of("ERR").filter("Failed to send").isEmpty());
        EXPECT_EQ(Events.filter("send error").size(), c.SendError.isEmpty() ? 0 : 1);
        if (!c.SendError.isEmpty()) {
            EXPECT_EQ(Events.last(), c.SendError);
            EXPECT_EQ(Kinds.back(), TComErrorKind::PortLost);
        }
        EXPECT_FALSE(Engine->Connected());
        EXPECT_FALSE(Engine->InTransaction());
        EXPECT_FALSE(AnswerTimer().Running());
    }
}

// A frame refused while an earlier exchange waits for its answer ends that exchange whole: its answer timer
// does not run on to go off later under whatever comes next.
TEST_F(ComEngineTest, ARefusalWhileAnExchangeWaitsStopsItsTimer)
{
    struct Case
    {
        const char* Name;
        std::function<void(TMockSerialBackend*)> Refuse;
        TComErrorKind Kind;
    } cases[] = {
        {"empty frame", [this](TMockSerialBackend*) { EXPECT_FALSE(Send(QByteArray())); }, TComErrorKind::Refused},
        {"frame too long",
         [this](TMockSerialBackend*) { EXPECT_FALSE(Send(QByteArray(ComEngineBufferSize + 1, '\x01'))); },
         TComErrorKind::Refused},
        // The port list found the port gone and it was closed under the engine, which did not see it go.
        {"send to a port closed under it, lost",
         [this](TMockSerialBackend*) {
             Engine->MarkPortLost();
             Engine->ComPort()->Close();
             EXPECT_FALSE(Send(HartRequest));
         },
         TComErrorKind::PortLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        TMockSerialBackend* mock = OpenPort();
        Engine->OnComEngineTerminatedError = [](TObject*, const QString&, Integer) {};
        ASSERT_TRUE(Send(HartRequest));
        ASSERT_TRUE(AnswerTimer().Running());
        Kinds.clear();
        c.Refuse(mock);
        ASSERT_FALSE(Kinds.empty());
        EXPECT_EQ(Kinds.back(), c.Kind);
        EXPECT_FALSE(AnswerTimer().Running());
        EXPECT_EQ(Engine->ComState(), cst_IDLE);
        EXPECT_FALSE(Engine->InTransaction());
    }
}

// The loss of the port, found when an unanswered frame is to go again, is told; whoever hears of it may open the
// port again (the device is back under its name) and send at once. That new exchange is left as it is: it keeps its
// answer timer and takes its answer, and is not ended in its turn as the lost one.
TEST_F(ComEngineTest, AnExchangeBegunOnTheLossNoticeOfATimedOutOneRunsToItsEnd)
{
    OpenPort();
    TMockSerialBackend* lost = Mocks.Last();
    int notices = 0;
    Engine->OnComEngineTerminatedError = [&](TObject*, const QString&, Integer) {
        ++notices;
        Engine->Open();
        EXPECT_TRUE(Send(HartRequest));
    };
    ASSERT_TRUE(Send(HartRequest));
    lost->LoseDevice();
    ASSERT_TRUE(AnswerTimer().Fire());
    ASSERT_EQ(notices, 1);
    TMockSerialBackend* back = Mocks.Last();
    ASSERT_TRUE(back && back->IsOpen());
    EXPECT_TRUE(back->Written().endsWith(HartRequest));
    EXPECT_EQ(Engine->ComState(), cst_WAIT);
    EXPECT_TRUE(Engine->InTransaction());
    ASSERT_TRUE(AnswerTimer().Running());

    Events.clear();
    back->Feed(HartAnswer);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Received, HartAnswer);
    EXPECT_EQ(Events.filter("received").size(), 1) << Events.join('\n').toStdString();
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
}

// The port lost while an exchange is out, with nobody to take in the loss's notice: the exchange ends with the loss
// as with any other error, so that the operation waiting for its answer ends too, instead of waiting with no timer
// running and no answer to come.
TEST_F(ComEngineTest, AnExchangeCutByTheLossOfItsPortEndsWithTheLossWhereNobodyTakesTheNotice)
{
    struct Case
    {
        const char* Name;
        std::function<void(TMockSerialBackend*)> Lose;
    } cases[] = {
        {"while the answer is awaited",
         [](TMockSerialBackend* mock) {
             mock->InjectError({ceReadFailed, 5, QStringLiteral("Input/output error"), true});
         }},
        {"while the answer comes in",
         [](TMockSerialBackend* mock) {
             mock->Feed(HartAnswer.left(3));
             mock->InjectError({ceReadFailed, 5, QStringLiteral("Input/output error"), true});
         }},
        {"found when the unanswered frame is to go again",
         [this](TMockSerialBackend* mock) {
             mock->LoseDevice();
             ASSERT_TRUE(AnswerTimer().Fire());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        TMockSerialBackend* mock = OpenPort();
        ASSERT_TRUE(Send(HartRequest));
        Kinds.clear();
        c.Lose(mock);
        QCoreApplication::processEvents();
        EXPECT_EQ(Kinds, std::vector<TComErrorKind>{TComErrorKind::PortLost});
        EXPECT_EQ(Events.filter("error: Sending is impossible").size(), 1) << Events.join('\n').toStdString();
        EXPECT_FALSE(AnswerTimer().Running());
        EXPECT_FALSE(Engine->InTransaction());
        EXPECT_EQ(Engine->ComState(), cst_IDLE);
    }
}

// The port closed while an exchange waits for its answer (the node window lets the port go while a window's read is
// out): the exchange ends with an error, so that the read waiting for it ends too, instead of waiting for an answer
// that cannot come with no timer running. A close with nothing out tells nothing.
TEST_F(ComEngineTest, AnExchangeOutWhenThePortClosesEndsWithAnError)
{
    struct Case
    {
        const char* Name;
        bool Lost;
        QString Event;
        TComErrorKind Kind;
    } cases[] = {
        {"closed", false, QStringLiteral("error: No Port for send!"), TComErrorKind::NoTransport},
        {"found lost, then closed", true, LostPortSendError.mid(int(qstrlen("send "))), TComErrorKind::PortLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        OpenPort();
        ASSERT_TRUE(Send(HartRequest));
        ASSERT_TRUE(AnswerTimer().Running());
        if (c.Lost)
            Engine->MarkPortLost();
        Kinds.clear();
        Events.clear();
        Engine->Close();
        EXPECT_EQ(Kinds, std::vector<TComErrorKind>{c.Kind});
        EXPECT_EQ(Events.filter(QStringLiteral("error: ")), QStringList{c.Event});
        EXPECT_FALSE(Engine->InTransaction());
        EXPECT_FALSE(AnswerTimer().Running());
        EXPECT_EQ(Engine->ComState(), cst_IDLE);
        EXPECT_FALSE(Engine->Connected());

        Engine->Open();
        Kinds.clear();
        Engine->Close();
        EXPECT_TRUE(Kinds.empty()) << "a close with nothing out";
    }
}

// Opening the port forgets the frame of the last exchange: a resend then has nothing to send, and says so
// instead of handing the port an empty write.
TEST_F(ComEngineTest, AResendWithNoFrameStoredSendsNothing)
{
    TMockSerialBackend* mock = OpenPort();
    ASSERT_TRUE(Send(HartRequest));
    Engine->Close();
    Engine->Open();
    mock = Mocks.Last();
    mock->ClearRecords();
    Events.clear();
    Kinds.clear();
    EXPECT_FALSE(Engine->ReSendLastFrame());
    EXPECT_TRUE(mock->Written().isEmpty());
    EXPECT_EQ(Events.last(), QStringLiteral("send error: 0 bytes send is impossible!"));
    EXPECT_EQ(Kinds, std::vector<TComErrorKind>{TComErrorKind::Refused});
    EXPECT_FALSE(Engine->InTransaction());
}

TEST_F(ComEngineTest, OpenAndCloseAreReported)
{
    QStringList messages;
    std::vector<bool> connectingEnds;
    int disconnected = 0;
    Engine->OnMessage = [&](TObject*, const QString& msg) { messages << msg; };
    Engine->OnConnectingEnd = [&](TObject*, bool ok) { connectingEnds.push_back(ok); };
    Engine->OnDisconnected = [&](TObject*) { ++disconnected; };

    Engine->Open();
    TMockSerialBackend* mock = Mocks.Last();
    ASSERT_TRUE(Engine->Connected());
    EXPECT_TRUE(mock->DTR());
    Engine->Close();
    EXPECT_FALSE(Engine->Connected());
    EXPECT_EQ(messages, (QStringList{"Start opening port: ttyMock0", "ttyMock0 Opened.", "ttyMock0 Port Closed."}));
    EXPECT_TRUE(Sink.Has("SYS", "ttyMock0 Opened successfuly."));
    EXPECT_TRUE(Sink.Has("SYS", "Port Closed."));
    EXPECT_EQ(disconnected, 1);

    // DTR held low when asked; a port that will not open.
    Engine->SetDTRChangeDisabled(true);
    Engine->Open();
    EXPECT_FALSE(mock->DTR());
    Engine->Close();
    // The failure names the port and the reason the system gave.
    mock->SetOpenFailure(true, EACCES, QStringLiteral("Permission denied"));
    messages.clear();
    Engine->Open();
    EXPECT_FALSE(Engine->Connected());
    const QString failed = "Failed to open comport! (ttyMock0: Could not open the port, Permission denied)";
    EXPECT_TRUE(messages.contains(failed)) << messages.join("\n").toStdString();
    EXPECT_TRUE(Sink.Has("ERR", failed));
    EXPECT_EQ(connectingEnds, (std::vector<bool>{true, true, false}));
}

TEST_F(ComEngineTest, BluetoothLEWithoutALinkFails)
{
    Engine->SetComMode(tComM_BluetoothBLE);
    Engine->SetPort(QStringLiteral("AA:BB:CC:DD:EE:FF"));
    EXPECT_EQ(Engine->Port(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
    std::vector<bool> connectingEnds;
    Engine->OnConnectingEnd = [&](TObject*, bool ok) { connectingEnds.push_back(ok); };

    Engine->Open();
    EXPECT_TRUE(Sink.Has("ERR", "BluetoothBLE object nil!"));
    EXPECT_EQ(connectingEnds, std::vector<bool>{false});
    EXPECT_FALSE(Engine->Connected());

    Events.clear();
    EXPECT_FALSE(Send(HartRequest));
    EXPECT_TRUE(Events.contains("error: BluetoothBLE object nil!"));
    EXPECT_EQ(connectingEnds, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Engine->InTransaction());
}

// The owner's frame test, here by length alone: whole at Length bytes, never again after more.
TComFrameCompletionTest WholeAt(int Length)
{
    return [Length](const Byte*, int Count) {
        return Count < Length ? cfc_Incomplete : Count == Length ? cfc_Complete : cfc_NotCompletable;
    };
}

// A whole answer ends two character times after its last byte instead of the gap: the same states, rows and
// event as when the gap ends it, only sooner.
// The user is told what the engine meets outside its events; the test keeps what would be shown.
class TRecordedUserSignals
{
public:
    TRecordedUserSignals()
        : FPrevious(SetComEngineUserSignals({[this](const QString& Msg) { Messages << Msg; }, [this] { ++Beeps; }}))
    {
    }
    ~TRecordedUserSignals() { SetComEngineUserSignals(std::move(FPrevious)); }

    QStringList Messages;
    int Beeps = 0;

private:
    TComEngineUserSignals FPrevious;
};

// A handler that ends the exchange while the engine starts its answer wait: the restart of the timer finds
// no exchange, beeps and leaves the timer alone.
TEST_F(ComEngineTest, TimerRestartWithoutAnExchangeBeeps)
{
    TRecordedUserSignals user;
    TMockSerialBackend* mock = OpenPort();
    bool discarded = false;
    Engine->OnComStateChanged = [&](TObject*, TComState s) {
        Events << ComStateToText(s);
        if (s == cst_WAIT && !std::exchange(discarded, true))
            Engine->LastFrameDiscard();
    };
    const int starts = AnswerTimer().Starts();
    EXPECT_TRUE(Send(HartRequest));
    EXPECT_EQ(mock->Written(), HartRequest);
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "IDLE"}));
    EXPECT_EQ(user.Beeps, 1);
    EXPECT_FALSE(AnswerTimer().Running());
    EXPECT_EQ(AnswerTimer().Starts(), starts);

    // An exchange that runs as it should does not beep.
    Events.clear();
    EXPECT_TRUE(Send(HartRequest));
    mock->Feed(HartAnswer);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Received, HartAnswer);
    EXPECT_EQ(user.Beeps, 1);
    EXPECT_TRUE(user.Messages.isEmpty());
}

// The modem port cannot be made: the user is told once, and the engine goes on without it. The serial mode
// then has nothing to open or send on, and says so through its usual events; the gateway mode still works.
TEST(ComEngineWithoutModemPortTest, TellsTheUserAndGoesOnWithoutThePort)
{
    TMockSerialBackendFactory mocks;
    TManualTimers timers;
    TScopedComEngineTimerFactory timerFactory([&](const QString& name) { return timers.Make(name); });
    TRecordedUserSignals user;
    TComEngineModemPortFactory previous =
        SetComEngineModemPortFactory([]() -> TMUT847ComPort* { throw std::bad_alloc(); });
    TOwnedPtr<TComEngine> engine(Create<TComEngine>());
    SetComEngineModemPortFactory(std::move(previous));
    EXPECT_EQ(user.Messages, QStringList{"Cannot create Comport object!"});
    EXPECT_EQ(engine->ComPort(), nullptr);

    TRecordingLogSink sink;
    QStringList messages, errors;
    std::vector<bool> connectingEnds;
    int starts = 0;
    engine->SetLogForm(&sink);
    engine->OnMessage = [&](TObject*, const QString& msg) { messages << msg; };
    engine->OnError = [&](TObject*, const QString& msg, TComErrorKind) { errors << msg; };
    engine->OnStartConnecting = [&](TObject*) { ++starts; };
    engine->OnConnectingEnd = [&](TObject*, bool ok) { connectingEnds.push_back(ok); };
    engine->SetComMode(tComM_SerialPort);
    engine->SetPort(QStringLiteral("ttyMock0"));
    engine->SetDTRChangeDisabled(true);
    EXPECT_EQ(engine->Port(), QString());
    EXPECT_EQ(engine->BaudRate(), br1200);

    engine->Open();
    EXPECT_FALSE(engine->Connected());
    EXPECT_EQ(mocks.Last(), nullptr) << "nothing was opened";
    EXPECT_EQ(messages, QStringList{"Cannot create Comport object!"});
    EXPECT_TRUE(sink.Has("ERR", "Cannot create Comport object!"));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(connectingEnds, std::vector<bool>{false});
    EXPECT_FALSE(engine->Send(Data(HartRequest), static_cast<Word>(HartRequest.size())));
    EXPECT_EQ(errors, QStringList{"No Port for send!"});
    EXPECT_FALSE(engine->ReSendLastFrame());
    engine->LastFrameDiscard();
    engine->Close();
    EXPECT_EQ(engine->ComState(), cst_IDLE);

    engine->SetComMode(tComM_KestoBRANModBUSOverHART);
    engine->SetPort(QStringLiteral("ttyMock1"));
    engine->Open();
    EXPECT_TRUE(engine->Connected());
    engine->Close();
    EXPECT_EQ(user.Messages.size(), 1);
}

TEST_F(ComEngineTest, AWholeAnswerEndsAfterTwoQuietCharacterTimes)
{
    TMockSerialBackend* mock = OpenPort();
    struct TRun
    {
        QStringList Events;
        QStringList Rows;
        QByteArray Received;
        Cardinal EndInterval = 0;
    };
    auto exchange = [&] {
        Events.clear();
        Sink.Rows.clear();
        Received.clear();
        TRun run;
        EXPECT_TRUE(Send(HartRequest));
        mock->Feed(HartAnswer.left(4));
        EXPECT_EQ(AnswerTimer().Interval(), 500u) << "not whole yet";
        mock->Feed(HartAnswer.mid(4));
        EXPECT_EQ(Engine->ComState(), cst_RX);
        EXPECT_TRUE(AnswerTimer().Running());
        run.EndInterval = AnswerTimer().Interval();
        EXPECT_TRUE(AnswerTimer().Fire());
        run.Events = Events;
        run.Rows = Sink.Rows;
        run.Received = Received;
        return run;
    };

    const TRun byGap = exchange();
    Engine->SetFrameCompletionTest(WholeAt(int(HartAnswer.size())));
    EXPECT_TRUE(Engine->HasFrameCompletionTest());
    const TRun whole = exchange();

    EXPECT_EQ(byGap.EndInterval, 500u);
    // 2 x 11 bits at 1200 baud: 18.3 ms, rounded up.
    EXPECT_EQ(whole.EndInterval, 19u);
    EXPECT_EQ(whole.Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    EXPECT_EQ(whole.Events, byGap.Events);
    EXPECT_EQ(whole.Rows, byGap.Rows);
    EXPECT_EQ(whole.Received, HartAnswer);
    EXPECT_EQ(whole.Received, byGap.Received);

    // Without the test again, the gap alone.
    Engine->SetFrameCompletionTest(nullptr);
    EXPECT_FALSE(Engine->HasFrameCompletionTest());
    EXPECT_EQ(exchange().EndInterval, 500u);
}

TEST_F(ComEngineTest, ABytePastAWholeAnswerAndAnAnswerNotWholeWaitForTheGap)
{
    TMockSerialBackend* mock = OpenPort();
    Engine->SetFrameCompletionTest(WholeAt(int(HartAnswer.size())));

    // A byte within the two character times: the answer is no longer whole and waits for the gap.
    ASSERT_TRUE(Send(HartRequest));
    mock->Feed(HartAnswer);
    ASSERT_EQ(AnswerTimer().Interval(), 19u);
    mock->Feed(Bytes({0x00}));
    EXPECT_EQ(Engine->ComState(), cst_RX);
    EXPECT_EQ(AnswerTimer().Interval(), 500u);
    EXPECT_TRUE(Events.filter("received").isEmpty());
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Received, HartAnswer + Bytes({0x00}));

    // An answer one byte short is handed on by the gap, as it always was.
    Events.clear();
    ASSERT_TRUE(Send(HartRequest));
    mock->Feed(HartAnswer.chopped(1));
    EXPECT_EQ(AnswerTimer().Interval(), 500u);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    EXPECT_EQ(Received, HartAnswer.chopped(1));

    // With no exchange running, bytes stay undefined, whole or not.
    Events.clear();
    mock->Feed(HartAnswer);
    EXPECT_TRUE(Events.isEmpty());
    EXPECT_FALSE(AnswerTimer().Running());
}

// Two characters of 11 bits at the line's rate, rounded up to whole milliseconds, never longer than the gap;
// none when the rate is not known.
TEST_F(ComEngineTest, TheFrameEndFollowsTheLinesRate)
{
    struct Case
    {
        TBaudRate Rate;
        Integer Custom;
        Integer Gap;
        Cardinal Expected;
    } cases[] = {
        {br1200, 0, 500, 19},      {br9600, 0, 500, 3}, {br115200, 0, 500, 1},
        {brCustom, 2400, 500, 10}, {br1200, 0, 12, 12}, {brCustom, 0, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << BaudRateToInt(c.Rate) << "/" << c.Custom << "/" << c.Gap);
        Engine->SetBaudRate(c.Rate);
        Engine->ComPort()->SetCustomBaudRate(c.Custom);
        Engine->SetGapTime(c.Gap);
        EXPECT_EQ(Engine->GetFrameEndTime(), c.Expected);
    }
}

// ---------------------------------------------------------------------------------------------------------
class ComEngineGatewayTest : public ComEngineTest
{
protected:
    void SetUp() override
    {
        ComEngineTest::SetUp();
        Engine->SetComMode(tComM_KestoBRANModBUSOverHART);
        Engine->SetPort(QStringLiteral("ttyGw0"));
        Mock = OpenPort();
        Mock->ClearRecords();
    }

    // The Modbus frame that carries the HART request at address 1.
    const QByteArray ModbusRequest = WithCRC(Bytes({0x01, 0x41, 0x07}) + HartRequest);
    TMockSerialBackend* Mock = nullptr;
};

TEST_F(ComEngineGatewayTest, HARTFrameTravelsInsideFunction65)
{
    EXPECT_TRUE(Sink.Has("SYS", "Special HART-OVER-ModBus activated..."));
    EXPECT_EQ(Engine->ComPortForMBusMode()->BaudRate(), br9600);
    EXPECT_EQ(Engine->ComPortForMBusMode()->Parity()->Bits(), prOdd);
    ASSERT_TRUE(Send(HartRequest));
    EXPECT_EQ(Mock->Written(), ModbusRequest);
    EXPECT_TRUE(Sink.Rows.filter(QRegularExpression("^STX\\|MBUS-OutFrame: 01 41 07 .* \\[.. ..\\] $")).size() == 1);
    EXPECT_EQ(AnswerTimer().Interval(), 3000u);

    const QByteArray answer = WithCRC(Bytes({0x01, 0x41, int(HartAnswer.size())}) + HartAnswer);
    Mock->Feed(answer);
    EXPECT_EQ(AnswerTimer().Interval(), 400u);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Received, HartAnswer);
    EXPECT_EQ(Events.mid(Events.size() - 4), (QStringList{"RX", "READY", "IDLE", "received"}));
    EXPECT_TRUE(Sink.Has("ACK", "InputFrame: ff ff 06 80 00 02 00 00 84 "));
    EXPECT_TRUE(Sink.Has("SYS", "MBUS-frame processed ok."));
}

TEST_F(ComEngineGatewayTest, ExceptionCodesEndTheExchange)
{
    struct Case
    {
        int Code;
        const char* Error;
    } cases[] = {{6, "error: No answer!"}, {2, "error: MBUS-frame received error!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Events.clear();
        ASSERT_TRUE(Send(HartRequest));
        Mock->Feed(WithCRC(Bytes({0x01, 0xc1, c.Code})));
        ASSERT_TRUE(AnswerTimer().Fire());
        EXPECT_EQ(Events.mid(Events.size() - 2), (QStringList{"IDLE", QString::fromLatin1(c.Error)}));
        EXPECT_FALSE(Engine->InTransaction());
        EXPECT_EQ(Received, QByteArray());
    }
    EXPECT_TRUE(
        Sink.Has("ERR", "MBUS-frame received error! -> Error code: 6 ErrorMsg: Error during HART communication"));
    EXPECT_TRUE(Sink.Has("ERR", "MBUS-frame received error! -> Error code: 2 ErrorMsg: Wrong \"Start\" value"));
    EXPECT_EQ(Sink.CountOf("FERR"), 1);
}

TEST_F(ComEngineGatewayTest, DamagedAnswerCountsAsNoAnswer)
{
    ASSERT_TRUE(Send(HartRequest));
    QByteArray answer = WithCRC(Bytes({0x01, 0x41, int(HartAnswer.size())}) + HartAnswer);
    answer[answer.size() - 1] = static_cast<char>(answer.back() ^ 0x55);
    Mock->Feed(answer);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Events.last(), QStringLiteral("error: No answer!"));
    EXPECT_TRUE(Sink.Has("SYS", "Error - not successfull processing received MBUS-frame..."));
    EXPECT_EQ(Received, QByteArray());
}

TEST_F(ComEngineGatewayTest, RepeatSendsTheStoredModbusFrame)
{
    Engine->KestoModbusSettings()->SetMaxRetryCount(1);
    ASSERT_TRUE(Send(HartRequest));
    ASSERT_TRUE(AnswerTimer().Fire());
    ASSERT_EQ(Mock->Writes().size(), 2u);
    EXPECT_EQ(Mock->Writes()[0].Data, ModbusRequest);
    EXPECT_EQ(Mock->Writes()[1].Data, ModbusRequest);
    EXPECT_EQ(Sink.CountOf("RETRY"), 1);
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Events.last(), QStringLiteral("error: No answer!"));
    EXPECT_EQ(Mock->Writes().size(), 2u);
}

TEST_F(ComEngineGatewayTest, FrameTooLongForFunction65IsRefused)
{
    // A Modbus RTU frame is at most 256 bytes: address, function, length, 251 HART bytes, CRC.
    EXPECT_FALSE(Send(QByteArray(252, '\xff')));
    EXPECT_FALSE(Events.contains("TX"));
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
    EXPECT_EQ(Events.last(),
              QStringLiteral("send error: More than 251 bytes send is impossible in HART-OVER-ModBus mode!"));
    EXPECT_TRUE(Mock->Written().isEmpty());

    EXPECT_TRUE(Send(QByteArray(251, '\xff')));
    EXPECT_EQ(Mock->Written().size(), 256);
}

TEST_F(ComEngineGatewayTest, SettingsReachTheGatewayPort)
{
    TOwnedPtr<TMyKestoModbusSettings> settings(Create<TMyKestoModbusSettings>(nullptr));
    settings->SetBaudRate(br19200);
    settings->SetDeviceMBusAddress(7);
    settings->SetPort(QStringLiteral("ttyGw1"));
    Engine->SetKestoModbusSettings(settings.get());
    EXPECT_EQ(Engine->ComPortForMBusMode()->BaudRate(), br19200);
    EXPECT_EQ(Engine->ComPortForMBusMode()->Port(), QStringLiteral("ttyGw1"));
    EXPECT_EQ(Engine->Port(), QStringLiteral("ttyGw1"));

    Engine->Open();
    TMockSerialBackend* mock = Mocks.Last();
    mock->ClearRecords();
    ASSERT_TRUE(Send(HartRequest));
    EXPECT_EQ(mock->Written(), WithCRC(Bytes({0x07, 0x41, 0x07}) + HartRequest));
}

// In gateway mode the engine judges the Modbus answer by its own length once a test is installed; the
// owner's test is not asked. The frame end counts at the gateway port's 9600 baud.
TEST_F(ComEngineGatewayTest, WholeGatewayAnswersEndAfterTwoQuietCharacterTimes)
{
    int asked = 0;
    Engine->SetFrameCompletionTest([&](const Byte*, int) {
        ++asked;
        return cfc_Incomplete;
    });
    EXPECT_EQ(Engine->GetFrameEndTime(), 3u);
    const QByteArray answer = WithCRC(Bytes({0x01, 0x41, int(HartAnswer.size())}) + HartAnswer);
    QByteArray badCRC = answer;
    badCRC[badCRC.size() - 1] = static_cast<char>(badCRC.back() ^ 0x55);
    struct Case
    {
        const char* Name;
        QByteArray Answer;
        Cardinal Interval;
        QString Last;
    } cases[] = {
        {"function 65", answer, 3, "received"},
        {"exception", WithCRC(Bytes({0x01, 0xc1, 0x06})), 3, "error: No answer!"},
        {"one byte short", answer.chopped(1), 400, "error: No answer!"},
        {"damaged CRC", badCRC, 3, "error: No answer!"},
        {"another address", WithCRC(Bytes({0x02, 0x41, 0x00})), 400, "error: No answer!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Events.clear();
        ASSERT_TRUE(Send(HartRequest));
        Mock->Feed(c.Answer);
        EXPECT_EQ(AnswerTimer().Interval(), c.Interval);
        ASSERT_TRUE(AnswerTimer().Fire());
        EXPECT_EQ(Events.mid(Events.size() - 4), (QStringList{"RX", "READY", "IDLE", c.Last}));
    }
    EXPECT_EQ(asked, 0);
}

// The engine's own window timers, with short times; only the outcome is checked, never how long it took.
TEST(ComEngineWindowTimerTest, AnswerAndMissingAnswerEndOnTheirOwn)
{
    TMockSerialBackendFactory mocks;
    TOwnedPtr<TComEngine> engine(Create<TComEngine>());
    engine->SetComMode(tComM_SerialPort);
    engine->SetPort(QStringLiteral("ttyMock1"));
    engine->SetGapTime(5);
    engine->SetWaitTimeout(20);
    engine->SetMaxRetryCount(0);
    QByteArray received;
    QStringList errors;
    engine->OnReceived = [&](TObject*, TComEngineBuffer& buffer, Word& count) {
        received = QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
    };
    engine->OnError = [&](TObject*, const QString& msg, TComErrorKind) { errors << msg; };
    engine->Open();
    TMockSerialBackend* mock = mocks.Last();
    ASSERT_TRUE(mock);

    mock->OnWritten = [&](const QByteArray&) { mock->FeedLater(HartAnswer); };
    ASSERT_TRUE(engine->Send(Data(HartRequest), static_cast<Word>(HartRequest.size())));
    ASSERT_TRUE(WaitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, HartAnswer);

    mock->OnWritten = nullptr;
    ASSERT_TRUE(engine->Send(Data(HartRequest), static_cast<Word>(HartRequest.size())));
    ASSERT_TRUE(WaitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{"No answer!"});
    EXPECT_EQ(engine->ComState(), cst_IDLE);
}

} // namespace ComEngineTestFile
