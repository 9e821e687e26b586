// The transport engine over a pseudo-terminal against the simulators, with its real ports, serial backend
// and window timers: through the simulated modem to a simulated field device, and through the simulated
// Modbus gateway to the same device. Times are short so the suite stays fast; the assertions are on
// outcomes and on the order of events, never on how long something took.
#include "hart/HARTGeneric.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/VDR120Gateway.h"
#include "support/RecordingLogSink.h"
#include "transport/ComEngine.h"
#include "transport/MyKestoModbusSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include "support/QStringPrinter.h"
#include "support/SimLineWaits.h"
#include "support/TestSupport.h"

// The file's own names, apart from those of the files compiled with it.
namespace ComEngineE2ETestFile {

// Readable failure messages for strings and string lists.
namespace {

QByteArray Joined(const TSimReplies& Replies)
{
    QByteArray bytes;
    for (const TSimReply& reply : Replies)
        bytes += reply.Bytes;
    return bytes;
}

TSimHartFaults Silent(int Times = -1)
{
    TSimHartFaults faults;
    faults.Times = Times;
    faults.Silent = true;
    return faults;
}

// The answer in pieces of ChunkSize bytes with a pause after each.
TSimHartFaults Chunked(int ChunkSize, int PauseMs)
{
    TSimHartFaults faults;
    faults.ChunkSize = ChunkSize;
    faults.ChunkPauseMs = PauseMs;
    return faults;
}

// Command 0 to a polling address, as the program's own frame builder makes it.
QByteArray Command0Request(Byte PollingAddress)
{
    TOwnedPtr<THART_Generic> builder = CreateOwned<THART_Generic>(nullptr);
    TBufferType buffer{};
    Byte count = 0;
    if (!builder->RdUniqueID(PollingAddress) || !builder->GetOutgoingFrame(buffer, count))
        return {};
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
}

// The engine on a pseudo-terminal whose host runs LineModel; the device sits behind that model.
class ComEngineE2EBase : public ::testing::Test
{
protected:
    static constexpr Byte PollingAddress = 3;

    ComEngineE2EBase() : Device(0x0A0B0C) { Device.SetPollingAddress(PollingAddress); }

    void StartLine(TComMode Mode, TSimModel* LineModel)
    {
        Host.SetModel(LineModel);
        Host.Start();
        Engine.reset(Create<TComEngine>());
        Engine->SetComMode(Mode);
        Engine->SetPort(Host.PortPath());
        Engine->SetLogForm(&Sink);
        Engine->SetWaitTimeout(2000);
        Engine->SetGapTime(100);
        Engine->OnComStateChanged = [this](TObject*, TComState s) { Events << ComStateToText(s); };
        Engine->OnReceived = [this](TObject*, TComEngineBuffer& buffer, Word& count) {
            Events << "received";
            Answers.push_back(QByteArray(reinterpret_cast<const char*>(buffer.data()), count));
            RetryAtReceive = Engine->RetryCount();
        };
        Engine->OnError = [this](TObject*, const QString& msg, TComErrorKind) { Events << "error: " + msg; };
        Engine->OnErrorByDataSend = [this](TObject*, const QString& msg, TComErrorKind) {
            Events << "send error: " + msg;
        };
        Engine->OnComEngineTerminatedError = [this](TObject*, const QString& msg, Integer code) {
            Events << QStringLiteral("terminated: %1 %2").arg(msg).arg(code);
        };
    }

    void TearDown() override
    {
        if (HasFailure()) {
            std::cerr << "events: " << Events.join(" | ").toStdString() << "\n";
            for (const QString& row : Sink.Rows)
                std::cerr << row.toStdString() << "\n";
        }
        if (Engine)
            Engine->Close();
        Engine.reset();
        Host.Stop();
    }

    void OpenEngine()
    {
        Engine->Open();
        ASSERT_TRUE(Engine->Connected());
        Forget();
    }

    void Forget()
    {
        Events.clear();
        Answers.clear();
        Sink.Rows.clear();
        RetryAtReceive = -1;
        Host.ClearReceived();
        Host.WithModelLocked([this] { Device.ClearCommandLog(); });
    }

    bool Send(const QByteArray& Frame)
    {
        return Engine->Send(reinterpret_cast<const Byte*>(Frame.constData()), static_cast<Word>(Frame.size()));
    }

    // The exchange ended: an answer or a failure reached the program.
    bool WaitForEnd()
    {
        return WaitUntil(
            [this] {
                return Events.contains("received")
                       || !Events.filter(QRegularExpression("^(error|terminated): ")).isEmpty();
            });
    }

    // What the device answers to Request, with its faults as they are set now (set them afterwards).
    QByteArray DeviceAnswer(const QByteArray& Request)
    {
        QByteArray answer;
        Host.WithModelLocked([&] {
            answer = Joined(Device.Answer(Request));
            Device.ClearCommandLog();
        });
        return answer;
    }

    void SetDeviceFaults(const TSimHartFaults& Faults)
    {
        Host.WithModelLocked([&] { Device.Faults() = Faults; });
    }

    std::vector<Word> DeviceCommands()
    {
        std::vector<Word> commands;
        Host.WithModelLocked([&] { commands = Device.CommandLog(); });
        return commands;
    }

    TSimY320Device Device;
    TPtyHost Host;
    TRecordingLogSink Sink;
    TOwnedPtr<TComEngine> Engine;
    QStringList Events;
    std::vector<QByteArray> Answers;
    int RetryAtReceive = -1;
};

// ---------------------------------------------------------------------------------------------------------
// Serial mode: the modem port, the simulated modem, the device behind it.
class ComEngineSerialE2ETest : public ComEngineE2EBase
{
protected:
    void SetUp() override
    {
        Modem.AttachHartModel(&Device);
        StartLine(tComM_SerialPort, &Modem);
        Request = Command0Request(PollingAddress);
        ASSERT_FALSE(Request.isEmpty());
    }

    TSimMUT847Modem Modem;
    QByteArray Request;
};

// ---------------------------------------------------------------------------------------------------------
// Gateway mode: each HART frame inside a Modbus function 65 frame to the simulated gateway, the device
// behind it.
class ComEngineGatewayE2ETest : public ComEngineE2EBase
{
protected:
    void SetUp() override
    {
        Gateway.AttachHartModel(&Device);
        // The gateway gives up on a silent device well before the engine gives up on the gateway.
        Gateway.SetHartTimeoutMs(150);
        StartLine(tComM_KestoBRANModBUSOverHART, &Gateway);
        TMyKestoModbusSettings* settings = Engine->KestoModbusSettings();
        settings->SetTimeOutTimeInMiliSec(2000);
        settings->SetGapTimeInMiliSec(100);
        settings->SetMaxRetryCount(1);
        Request = Command0Request(PollingAddress);
        ASSERT_FALSE(Request.isEmpty());
        // The simulator's own reading of function 65: address 1, the length, the HART frame, its CRC.
        ModbusRequest = TSimVDR120Gateway::WithCrc(QByteArray("\x01\x41", 2) + char(Request.size()) + Request);
    }

    QByteArray Request;
    QByteArray ModbusRequest;
    TSimVDR120Gateway Gateway;
};

} // namespace

// A name the program holds for a simulator that has gone (a link to the terminal of a tool that was killed) leads to
// whatever terminal has that number now: under a parallel run another test's simulator. The program never reaches a
// line no simulator of its own test serves: the port does not open, as a pulled adapter's does not, and nothing goes
// out on it; a simulator of the test's own opens under the same kind of name.
TEST(ComEngineOwnLinesE2ETest, ATerminalNoSimulatorOfTheTestServesDoesNotOpen)
{
    const int foreign = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(foreign, 0);
    char name[128] = {};
    ASSERT_TRUE(::grantpt(foreign) == 0 && ::unlockpt(foreign) == 0 && ::ptsname_r(foreign, name, sizeof name) == 0);
    QTemporaryDir dir;
    const QString stale = dir.filePath(QStringLiteral("modem"));
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(name), stale));

    TOwnedPtr<TComEngine> engine(Create<TComEngine>());
    engine->SetComMode(tComM_SerialPort);
    engine->SetPort(stale);
    engine->Open();
    EXPECT_FALSE(engine->Connected());
    const Byte frame[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x80, 0x00, 0x00, 0x82};
    EXPECT_FALSE(engine->Send(frame, sizeof frame));
    int written = -1;
    ASSERT_EQ(::ioctl(foreign, FIONREAD, &written), 0);
    EXPECT_EQ(written, 0);
    engine->Close();

    TSimHartNetwork line;
    TPtyHost host(&line);
    host.Start();
    const QString own = dir.filePath(QStringLiteral("own"));
    ASSERT_TRUE(QFile::link(host.SlavePath(), own));
    engine->SetPort(own);
    engine->Open();
    EXPECT_TRUE(engine->Connected());
    engine->Close();
    engine.reset();
    host.Stop();
    ::close(foreign);
}

TEST_F(ComEngineSerialE2ETest, OneExchangeAtTheLinesOwnSpeed)
{
    const QByteArray expected = DeviceAnswer(Request);
    ASSERT_GT(expected.size(), 20);
    // Every answer byte takes its air time at the 1200 baud the engine set: the answer comes in many pieces.
    Host.SetAirTimeBaud(TPtyHost::LineBaud);
    Engine->SetGapTime(250);
    ASSERT_NO_FATAL_FAILURE(OpenEngine());

    ASSERT_TRUE(Send(Request));
    EXPECT_TRUE(Engine->InTransaction());
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(Host.Received(), Request);
    EXPECT_EQ(DeviceCommands(), std::vector<Word>{0});
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0], expected);
    EXPECT_EQ(RetryAtReceive, 0);
    EXPECT_EQ(Engine->ComState(), cst_IDLE);

    EXPECT_EQ(Sink.Of("STX").size(), 1);
    EXPECT_EQ(Sink.Of("STX").value(0), "OutFrame: " + QString::fromLatin1(Request.chopped(1).toHex(' ')) + " ["
                                           + QString::fromLatin1(Request.right(1).toHex()) + "] ");
    EXPECT_EQ(Sink.Of("ACK").size(), 1);
    EXPECT_TRUE(Sink.Of("ACK").value(0).startsWith("InputFrame: ff ff")) << Sink.Of("ACK").value(0).toStdString();
    for (const char* failure : {"ERR", "FERR", "WARNING", "RETRY"})
        EXPECT_TRUE(Sink.Of(failure).isEmpty()) << failure;

    // The program reads the answer it was handed as the device meant it.
    TOwnedPtr<THART_Generic> reader = CreateOwned<THART_Generic>(nullptr);
    ASSERT_TRUE(reader->RdUniqueID(PollingAddress));
    EXPECT_EQ(reader->Process(reinterpret_cast<const Byte*>(Answers[0].constData()), int(Answers[0].size())), cerr_OK);
    EXPECT_EQ(reader->GetLAddressDevID(), 0x0A0B0Cu);
}

TEST_F(ComEngineSerialE2ETest, RepeatsOnSilence)
{
    const QByteArray expected = DeviceAnswer(Request);

    // Silent throughout: the frame goes out 1 + MaxRetryCount times, then "No answer!".
    SetDeviceFaults(Silent());
    Engine->SetMaxRetryCount(2);
    Engine->SetWaitTimeout(150);
    ASSERT_NO_FATAL_FAILURE(OpenEngine());
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(Host.Received(), Request + Request + Request);
    EXPECT_EQ(DeviceCommands(), (std::vector<Word>{0, 0, 0}));
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "TIMEDOUT", "TX", "WAIT", "TIMEDOUT", "TX", "WAIT", "TIMEDOUT",
                                   "FAILED", "IDLE", "error: No answer!"}));
    ASSERT_EQ(Sink.Of("STX").size(), 1);
    // Each repeat is the stored frame unchanged.
    EXPECT_EQ(Sink.Of("RETRY"), (QStringList{Sink.Of("STX")[0], Sink.Of("STX")[0]}));
    EXPECT_EQ(Sink.Of("FERR"), QStringList{"No answer!"});
    EXPECT_TRUE(Sink.Of("ACK").isEmpty());
    EXPECT_TRUE(Answers.empty());
    EXPECT_FALSE(Engine->InTransaction());

    // Silent once: the repeat is answered, and the answer tells that it took one.
    SetDeviceFaults(Silent(1));
    Engine->SetMaxRetryCount(3);
    Engine->SetWaitTimeout(500);
    Forget();
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(Host.Received(), Request + Request);
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "TIMEDOUT", "TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0], expected);
    EXPECT_EQ(RetryAtReceive, 1);
    EXPECT_EQ(Sink.Of("RETRY").size(), 1);
    EXPECT_TRUE(Sink.Of("FERR").isEmpty());
}

TEST_F(ComEngineSerialE2ETest, TheGapDecidesWhereAnAnswerEnds)
{
    const QByteArray expected = DeviceAnswer(Request);
    ASSERT_NO_FATAL_FAILURE(OpenEngine());

    // Short pauses inside the answer, which as a whole takes longer than the gap: every piece extends the
    // gap, and the pieces are joined into one answer.
    SetDeviceFaults(Chunked(2, 40));
    Engine->SetGapTime(250);
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0], expected);
    EXPECT_TRUE(Sink.Of("WARNING").isEmpty());

    // A pause longer than the gap before the last five bytes: what came before it is the answer; the rest
    // arrives with no exchange running, is logged once as undefined and never handed on.
    SetDeviceFaults(Chunked(int(expected.size()) - 5, 800));
    Engine->SetGapTime(60);
    Forget();
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());
    ASSERT_TRUE(WaitUntil([this] { return !Sink.Of("WARNING").isEmpty(); }));
    // Every byte has come and been taken, and the engine has nothing going: no second warning can follow.
    ASSERT_TRUE(WaitUntilSettled([this] { return Engine->ComState() == cst_IDLE; }));

    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0], expected.left(expected.size() - 5));
    const QStringList warnings = Sink.Of("WARNING");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("Undefined Receive activity! Received InputFrame: "))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(QString::fromLatin1(expected.right(5).toHex(' ')))) << warnings[0].toStdString();
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
}

TEST_F(ComEngineSerialE2ETest, VanishedPortEndsTheExchangeOnce)
{
    SetDeviceFaults(Silent());
    // Long enough for the loss to be noticed first, although the device stays silent. That the answer wait
    // stops with the loss, so that no time-out or repeat follows it, the engine's unit tests show on the
    // manual clock.
    const TScopedFullLineWaits fullWaits;
    Engine->SetWaitTimeout(HungLimitMs);
    ASSERT_NO_FATAL_FAILURE(OpenEngine());
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitUntil([&] { return Host.Received() == Request; }));
    ASSERT_EQ(Engine->ComState(), cst_WAIT);

    Host.Vanish();
    ASSERT_TRUE(WaitUntil([this] { return !Events.filter("terminated: ").isEmpty(); }));
    QCoreApplication::processEvents();

    // Told once, in one row and one event.
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "FAILED", "terminated: A kommunikációs port megszünt! -1"}));
    const QStringList errors = Sink.Of("ERR");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("ComEngineError:  ComportMsg: Reading from the port failed, Error code: "))
        << errors[0].toStdString();
    EXPECT_LE(Sink.Rows.size(), 4);
    EXPECT_TRUE(Sink.Of("RETRY").isEmpty());
    EXPECT_TRUE(Sink.Of("FERR").isEmpty());
    EXPECT_EQ(Engine->ComState(), cst_FAILED);
    EXPECT_FALSE(Engine->InTransaction());
    EXPECT_FALSE(Engine->Connected());

    // Sending is refused until the engine is opened again. (Whether that opening fails cannot be told here:
    // the system may give the vanished path to the next pseudo-terminal at once.)
    Events.clear();
    EXPECT_FALSE(Send(Request));
    EXPECT_EQ(Events.filter("send error: ").size(), 1);
    EXPECT_FALSE(Events.contains("TX"));
}

TEST_F(ComEngineGatewayE2ETest, HartFrameTravelsInsideFunction65)
{
    const QByteArray expected = DeviceAnswer(Request);
    ASSERT_NO_FATAL_FAILURE(OpenEngine());
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(Host.Received(), ModbusRequest);
    Host.WithModelLocked([&] { EXPECT_EQ(Gateway.LastHartFrame(), Request); });
    EXPECT_EQ(DeviceCommands(), std::vector<Word>{0});
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0], expected);
    EXPECT_TRUE(Sink.Of("STX").value(0).startsWith("MBUS-OutFrame: 01 41 ")) << Sink.Of("STX").value(0).toStdString();
    EXPECT_TRUE(Sink.Of("ERR").isEmpty());

    TOwnedPtr<THART_Generic> reader = CreateOwned<THART_Generic>(nullptr);
    ASSERT_TRUE(reader->RdUniqueID(PollingAddress));
    EXPECT_EQ(reader->Process(reinterpret_cast<const Byte*>(Answers[0].constData()), int(Answers[0].size())), cerr_OK);
    EXPECT_EQ(reader->GetLAddressDevID(), 0x0A0B0Cu);
}

TEST_F(ComEngineGatewayE2ETest, ExceptionsEndTheExchangeWithoutARepeat)
{
    ASSERT_NO_FATAL_FAILURE(OpenEngine());

    // The device is silent: the gateway answers exception 6, which counts as no answer.
    SetDeviceFaults(Silent());
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Host.Received(), ModbusRequest);
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "error: No answer!"}));
    EXPECT_EQ(Sink.Of("ERR"),
              QStringList{"MBUS-frame received error! -> Error code: 6 ErrorMsg: Error during HART communication"});
    EXPECT_EQ(Sink.Of("FERR"), QStringList{"No answer!"});
    EXPECT_TRUE(Sink.Of("RETRY").isEmpty());
    EXPECT_TRUE(Answers.empty());
    EXPECT_FALSE(Engine->InTransaction());

    // Another exception is a gateway error, not a missing answer.
    SetDeviceFaults({});
    Host.WithModelLocked([this] { Gateway.SetForcedException(TSimVDR120Gateway::exIllegalAddress); });
    Forget();
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Host.Received(), ModbusRequest);
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "RX", "READY", "IDLE", "error: MBUS-frame received error!"}));
    EXPECT_EQ(Sink.Of("ERR"),
              QStringList{"MBUS-frame received error! -> Error code: 2 ErrorMsg: Wrong \"Start\" value"});
    EXPECT_TRUE(Sink.Of("FERR").isEmpty());
    EXPECT_TRUE(Answers.empty());
}

TEST_F(ComEngineGatewayE2ETest, RepeatSendsTheStoredModbusFrame)
{
    const QByteArray expected = DeviceAnswer(Request);
    Engine->KestoModbusSettings()->SetTimeOutTimeInMiliSec(400);
    // The gateway's first answer is lost on the line.
    auto dropped = std::make_shared<int>(0);
    Host.SetReplyFilter([dropped](const QByteArray& bytes) { return (*dropped)++ == 0 ? QByteArray() : bytes; });
    ASSERT_NO_FATAL_FAILURE(OpenEngine());
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(Host.Received(), ModbusRequest + ModbusRequest);
    EXPECT_EQ(DeviceCommands(), (std::vector<Word>{0, 0}));
    EXPECT_EQ(Events, (QStringList{"TX", "WAIT", "TIMEDOUT", "TX", "WAIT", "RX", "READY", "IDLE", "received"}));
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0], expected);
    EXPECT_EQ(RetryAtReceive, 1);
    ASSERT_EQ(Sink.Of("STX").size(), 1);
    EXPECT_EQ(Sink.Of("RETRY"), QStringList{Sink.Of("STX")[0]});

    // A gateway that never answers: the stored frame once more, then no answer.
    Host.WithModelLocked([this] { Gateway.SetSilent(true); });
    Forget();
    ASSERT_TRUE(Send(Request));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Host.Received(), ModbusRequest + ModbusRequest);
    EXPECT_EQ(Events,
              (QStringList{"TX", "WAIT", "TIMEDOUT", "TX", "WAIT", "TIMEDOUT", "FAILED", "IDLE", "error: No answer!"}));
    EXPECT_EQ(Sink.Of("FERR"), QStringList{"No answer!"});
}

} // namespace ComEngineE2ETestFile
