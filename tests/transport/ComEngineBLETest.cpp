// The transport engine over its Bluetooth LE link, against a fake central that plays the modem's GATT
// service; the discovery watchdog and the answer timers are manual.
#include "support/FakeBLECentral.h"
#include "support/ManualTimer.h"
#include "support/RecordingLogSink.h"
#include "transport/ComEngine.h"
#include "transport/MyBluetoothBLSettings.h"

#include <gtest/gtest.h>

#include <QStringList>

// The file's own names, apart from those of the files compiled with it.
namespace ComEngineBLETestFile {

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result += static_cast<char>(v);
    return result;
}

const QByteArray HartRequest = Bytes({0xff, 0xff, 0x02, 0x80, 0x00, 0x00, 0x82});
const QByteArray HartAnswer = Bytes({0xff, 0xff, 0x06, 0x80, 0x00, 0x02, 0x00, 0x00, 0x84});
const QString ModemId = QStringLiteral("C8:FD:19:4A:10:01");

class ComEngineBLETest : public ::testing::Test
{
protected:
    ComEngineBLETest()
    {
        Centrals.Prepare = [this](TFakeBLECentral& c) {
            c.AddDevice(ModemId, QStringLiteral("MUT847-BLE 0042"));
            if (Extra)
                Extra(c);
        };
    }

    // A fresh engine with its link; the link's central is made on first use, prepared by Extra.
    void SetUp() override
    {
        Events.clear();
        Engine.reset(Create<TComEngine>());
        Engine->SetComMode(tComM_BluetoothBLE);
        Engine->SetPort(ModemId);
        Engine->SetLogForm(&Sink);
        Engine->SetBLELink(CreateComEngineGattLink(Engine.get()));
        Engine->OnReceived = [this](TObject*, TComEngineBuffer& buffer, Word& count) {
            Events << "received";
            Received = QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
        };
        Engine->OnError = [this](TObject*, const QString& msg, TComErrorKind) { Events << "error: " + msg; };
        Engine->OnErrorByDataSend = [this](TObject*, const QString& msg, TComErrorKind) {
            Events << "send error: " + msg;
        };
        Engine->OnStartConnecting = [this](TObject*) { Events << "start connecting"; };
        Engine->OnConnectingEnd = [this](TObject*, bool ok) { Events << (ok ? "connected" : "not connected"); };
        Engine->OnDisconnected = [this](TObject*) { Events << "disconnected"; };
    }

    TFakeBLECentral& Central()
    {
        // The link makes its central on first use.
        EXPECT_NE(Centrals.Central(), nullptr);
        return *Centrals.Central();
    }
    bool Send(const QByteArray& frame)
    {
        return Engine->Send(reinterpret_cast<const Byte*>(frame.constData()), static_cast<Word>(frame.size()));
    }
    // Opens the link and lets the fake central answer; the events so far are forgotten.
    void Connect()
    {
        Engine->Open();
        TFakeBLECentral::Settle();
        ASSERT_TRUE(Engine->Connected());
        Events.clear();
    }
    TManualTimer& DiscoveryTimer() { return Timers["FDiscoveryTimer"]; }
    TManualTimer& AnswerTimer() { return Timers["FTimer"]; }

    TFakeBLECentralSource Centrals;
    std::function<void(TFakeBLECentral&)> Extra;
    TManualTimers Timers;
    TScopedComEngineTimerFactory TimerFactory{[this](const QString& name) { return Timers.Make(name); }};
    TRecordingLogSink Sink;
    TOwnedPtr<TComEngine> Engine;
    QStringList Events;
    QByteArray Received;
};

} // namespace

// A send on a link that is down returns at once, sets the link up and sends the frame once it is up; the
// answer comes back as notifications.
TEST_F(ComEngineBLETest, ASendOnALinkThatIsDownConnectsAndThenSends)
{
    EXPECT_TRUE(Send(HartRequest));
    EXPECT_TRUE(Central().Written.isEmpty());
    EXPECT_EQ(Events, QStringList{"start connecting"});
    EXPECT_EQ(DiscoveryTimer().Interval(), 2500u);

    TFakeBLECentral::Settle();
    EXPECT_EQ(Central().Written, QList<QByteArray>{HartRequest});
    EXPECT_EQ(Events, (QStringList{"start connecting", "connected"}));
    EXPECT_EQ(Engine->ComState(), cst_WAIT);
    EXPECT_EQ(Sink.CountOf("STX"), 1);
    EXPECT_TRUE(Sink.Has("SYS", "Conneted process end. Connected state: Connected"));
    EXPECT_FALSE(DiscoveryTimer().Running());

    // The answer in two notifications, ended by the gap.
    Central().Notify(HartAnswer.left(4));
    Central().Notify(HartAnswer.mid(4));
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(Received, HartAnswer);
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
}

// An attempt that ends without a link ends the waiting exchange once, with the reason the link gave or, where
// it gave none, "Not connected Bluetooth BLE device"; nothing is written and the engine is idle again.
TEST_F(ComEngineBLETest, AFailedAttemptEndsTheWaitingExchangeOnce)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TFakeBLECentral&)> Setup;
        QString Error;
    };
    const std::vector<TCase> cases = {
        {"other identifier", [](TFakeBLECentral& c) { c.Device(ModemId).Info.Identifier = "00:11:22:33:44:55"; },
         "Not found selected Bluetooth BLE device!"},
        {"nothing in range",
         [](TFakeBLECentral& c) {
             c.Device(ModemId).InRange = false;
             c.FailReason = "The adapter went away";
         },
         "Not found Bluetooth BLE devices!"},
        {"not paired", [](TFakeBLECentral& c) { c.Device(ModemId).Info.Paired = false; },
         "Selected Bluetooth BLE device is not paired!"},
        {"no service discovery", [](TFakeBLECentral& c) { c.RefuseServiceDiscovery = true; },
         "Start discover services Selected Bluetooth BLE device is not possible!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Extra = c.Setup;
        SetUp();
        EXPECT_TRUE(Send(HartRequest));
        TFakeBLECentral::Settle();
        EXPECT_EQ(Events, (QStringList{"start connecting", "error: " + c.Error, "not connected"}));
        EXPECT_TRUE(Central().Written.isEmpty());
        EXPECT_EQ(Engine->ComState(), cst_IDLE);
        EXPECT_FALSE(Engine->InTransaction());
        EXPECT_FALSE(Engine->Connected());
    }
    EXPECT_TRUE(Sink.Has("ERR", "Discovery failed: The adapter went away"));
}

// The watchdog cancels a discovery that does not end in time; a cancel that does not end either gives the
// attempt up.
TEST_F(ComEngineBLETest, TheDiscoveryWatchdogCancelsAndGivesUp)
{
    Extra = [](TFakeBLECentral& c) {
        c.AutoEndDiscovery = false;
        c.CancelEnds = false;
    };
    EXPECT_TRUE(Send(HartRequest));
    ASSERT_TRUE(DiscoveryTimer().Fire());
    EXPECT_TRUE(Sink.Has("SYS", "Cancel discovery by timer progress..."));
    EXPECT_EQ(Central().Cancels, 1);
    EXPECT_TRUE(DiscoveryTimer().Running());
    EXPECT_EQ(Events, QStringList{"start connecting"});

    ASSERT_TRUE(DiscoveryTimer().Fire());
    EXPECT_TRUE(Sink.Has("ERR", "Error, not success end discovery cancel!"));
    EXPECT_EQ(Events, (QStringList{"start connecting", "error: Not connected Bluetooth BLE device", "not connected"}));
    EXPECT_EQ(Engine->ComState(), cst_IDLE);

    // A cancel that ends in time lets the attempt go on with what was found.
    Central().CancelEnds = true;
    Events.clear();
    Engine->Open();
    ASSERT_TRUE(DiscoveryTimer().Fire());
    TFakeBLECentral::Settle();
    EXPECT_EQ(Events, (QStringList{"start connecting", "connected"}));
    EXPECT_TRUE(Engine->Connected());
}

// A service discovery the platform never ends (its daemon hung) is given up by the watchdog: the exchange that
// waited for the link ends with the reason, and the engine is idle again.
TEST_F(ComEngineBLETest, TheWatchdogEndsAServiceDiscoveryThatNeverEnds)
{
    Extra = [](TFakeBLECentral& c) { c.ServiceDiscoveryEnds = false; };
    EXPECT_TRUE(Send(HartRequest));
    TFakeBLECentral::Settle();
    EXPECT_EQ(Events, QStringList{"start connecting"});
    ASSERT_TRUE(DiscoveryTimer().Running()) << "nothing would end the wait for the services";
    EXPECT_EQ(DiscoveryTimer().Interval(), 2500u);

    ASSERT_TRUE(DiscoveryTimer().Fire());
    EXPECT_EQ(Events, (QStringList{"start connecting", "error: The services discovery did not end!", "not connected"}));
    EXPECT_TRUE(Sink.Has("ERR", "The services discovery of the selected Bluetooth BLE device did not end in time!"));
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
    EXPECT_FALSE(Engine->InTransaction());
    EXPECT_TRUE(Central().Written.isEmpty());
    EXPECT_FALSE(DiscoveryTimer().Running());

    // The next attempt whose services come in time connects, and the watchdog is off.
    Central().ServiceDiscoveryEnds = true;
    Events.clear();
    EXPECT_TRUE(Send(HartRequest));
    TFakeBLECentral::Settle();
    EXPECT_EQ(Events, (QStringList{"start connecting", "connected"}));
    EXPECT_FALSE(DiscoveryTimer().Running());
    EXPECT_EQ(Central().Written, QList<QByteArray>{HartRequest});
}

// Each way the modem's service can fall short closes the link and ends the attempt with its text; the
// characteristics are found wherever they stand in the list.
TEST_F(ComEngineBLETest, TheServiceAndItsCharacteristicsAreChecked)
{
    const QUuid foreign(QStringLiteral("{00002a00-0000-1000-8000-00805f9b34fb}"));
    const TBLECharacteristicInfo notify{TFakeBLECentral::ModemNotify(), bcpRead | bcpNotify};
    const TBLECharacteristicInfo write{TFakeBLECentral::ModemWrite(), bcpWriteNoResponse};
    struct TCase
    {
        const char* Name;
        QList<TBLEServiceInfo> Services;
        QString Error; // empty: connects
    };
    const std::vector<TCase> cases = {
        {"no services", {}, "Not found BLE services! Services count: 0!"},
        {"another service", {{foreign, {notify, write}}}, "Selected service is nil!"},
        {"no write characteristic", {{TFakeBLECentral::ModemService(), {notify}}}, "Error read \"Characteristic\" obj."},
        {"notify without Notify",
         {{TFakeBLECentral::ModemService(), {{notify.Uuid, bcpRead}, write}}},
         "Error \"Read Characteristic\" notify. Notify error!"},
        {"write without a write property",
         {{TFakeBLECentral::ModemService(), {notify, {write.Uuid, bcpRead}}}},
         "Error \"Write Characteristic\" notify. Notify error!"},
        {"foreign characteristic first",
         {{foreign, {}}, {TFakeBLECentral::ModemService(), {{foreign, bcpRead}, write, notify}}},
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Extra = [&c](TFakeBLECentral& central) { central.Device(ModemId).Services = c.Services; };
        SetUp();
        Engine->Open();
        TFakeBLECentral::Settle();
        if (c.Error.isEmpty()) {
            EXPECT_EQ(Events, (QStringList{"start connecting", "connected"}));
            EXPECT_TRUE(Engine->Connected());
            continue;
        }
        EXPECT_EQ(Events, (QStringList{"start connecting", "error: " + c.Error, "not connected"}));
        EXPECT_FALSE(Engine->Connected());
        EXPECT_EQ(Central().Disconnects, 1);
    }
    EXPECT_TRUE(Sink.Has("ERR", "Selected service is nil! (Service id: {78561101-B19C-45A0-9762-34807607F5A2})"));
}

// The platform's disconnect on an established link closes the engine: OnDisconnected once.
TEST_F(ComEngineBLETest, ADisconnectOfTheDeviceIsReportedOnce)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    Central().DropLink(ModemId);
    EXPECT_EQ(Events, QStringList{"disconnected"});
    EXPECT_FALSE(Engine->Connected());
    EXPECT_TRUE(Sink.Has("SYS", "Close bluetooth connect (Identifier: " + ModemId + ")"));
    Engine->Close();
    Central().DropLink(ModemId);
    EXPECT_EQ(Events, QStringList{"disconnected"});
}

// A link that counts as connected but cannot switch notification on again is closed and set up anew for the
// frame; without automatic reconnection the exchange fails at once.
TEST_F(ComEngineBLETest, ALinkThatCannotNotifyAgainIsClosedAndReconnected)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    Central().RefuseNotification = true;
    EXPECT_TRUE(Send(HartRequest));
    EXPECT_EQ(Events, (QStringList{"disconnected", "start connecting"}));
    EXPECT_TRUE(Central().Written.isEmpty());
    Central().RefuseNotification = false;
    TFakeBLECentral::Settle();
    EXPECT_EQ(Central().Written, QList<QByteArray>{HartRequest});
    EXPECT_EQ(Engine->ComState(), cst_WAIT);

    ASSERT_TRUE(AnswerTimer().Fire()); // no answer: the engine goes on by its repeats
    Engine->LastFrameDiscard();
    Central().Written.clear();
    Central().RefuseNotification = true;
    Engine->BluetoothBLSettings()->SetEnabledAutoReConnect(false);
    Events.clear();
    EXPECT_FALSE(Send(HartRequest));
    EXPECT_EQ(Events, (QStringList{"disconnected", "error: Not connected Bluetooth BLE device"}));
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
    EXPECT_TRUE(Central().Written.isEmpty());
}

// Without an adapter (or a Bluetooth daemon) no discovery can start: the log says why, the caller hears
// "Start discovery error!" once, and a send fails at once.
TEST_F(ComEngineBLETest, NoDiscoveryCanStartWithoutAnAdapter)
{
    Extra = [](TFakeBLECentral& c) { c.RefuseDiscovery = true; };
    EXPECT_FALSE(Send(HartRequest));
    EXPECT_EQ(Events, (QStringList{"start connecting", "error: Start discovery error!", "not connected"}));
    EXPECT_TRUE(Sink.Has("ERR", "Start discovery error!"));
    EXPECT_TRUE(Sink.Has("ERR", "Could not start discovery: No Bluetooth adapter found"));
    EXPECT_EQ(Engine->ComState(), cst_IDLE);
    EXPECT_FALSE(Engine->InTransaction());
}

} // namespace ComEngineBLETestFile
