// The modem port in forced BLE mode: its modem commands travel over its own Bluetooth LE link, against a fake
// central whose write characteristic answers as the modem does in Bluetooth-serial mode.
#include "support/FakeBLECentral.h"
#include "support/ManualTimer.h"
#include "support/ModemPortFixture.h"
#include "transport/MyBluetoothBLSettings.h"

// The file's own names, apart from those of the files compiled with it.
namespace MUT847BLELinkTestFile {

using namespace ModemPortTest;

namespace {

const QString ModemId = QStringLiteral("C8:FD:19:4A:10:01");

class MUT847BLELinkTest : public ModemPortFixture
{
public:
    MUT847BLELinkTest()
    {
        Centrals.Prepare = [this](TFakeBLECentral& c) {
            c.AddDevice(ModemId, QStringLiteral("MUT847-BLE 0042"));
            c.Responder = [this](const QByteArray& written) { return Respond(written); };
            if (Extra)
                Extra(c);
        };
    }

    void SetUp() override
    {
        ModemPortFixture::SetUp();
        Port->OnBeforeOpen = [this](TObject*) { Opened << "before open"; };
        Port->OnOpenedSuccesfull = [this](TObject*, bool ok) { Opened << (ok ? "opened" : "not opened"); };
        Port->SetForcedBLEMode(true);
        Port->SetPort(ModemId);
    }

    // The modem in Bluetooth-serial mode: text commands, text answers.
    QList<QByteArray> Respond(const QByteArray& Written)
    {
        if (Written.startsWith("AT+S?"))
            return {StatusAnswer};
        if (Written.startsWith("AT+V?"))
            return {"7", "3"}; // in two notifications
        return {};
    }

    TFakeBLECentral& Central() { return *Centrals.Central(); }

    TFakeBLECentralSource Centrals;
    std::function<void(TFakeBLECentral&)> Extra;
    QByteArray StatusAnswer = "RS";
    QStringList Opened;
};

} // namespace

// A command with the link down: the frame waits, the link comes up, the frame goes out once and the answer
// comes back as notifications.
TEST_F(MUT847BLELinkTest, ACommandWithTheLinkDownConnectsFirst)
{
    EXPECT_EQ(Port->DevSubTypeID(), TCustomComportMUT847::SubTypeBLE);
    EXPECT_EQ(Port->BluetoothBLSettings()->DeviceIdentifier(), ModemId);
    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(Port->CommandEngineState(), cmest_WaitConnectTo);
    EXPECT_TRUE(Port->BLEFrameWaiting());
    ASSERT_TRUE(WaitIdle());

    EXPECT_EQ(Central().Written, QList<QByteArray>{"AT+S?"});
    EXPECT_EQ(CountLog("STX"), 1);
    EXPECT_EQ(Opened, (QStringList{"before open", "opened"}));
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Port->AdditionalConfigSettings()->LPRSSettings(), muqLPRSMode_RSOnlyOn);
    EXPECT_TRUE(Port->IsBLEConnected());
    EXPECT_TRUE(Factory.Mocks().empty()) << "no serial port was opened";

    // The next command goes at once; an answer in two notifications is put together.
    Forget();
    Port->SendReadFwVersionCmdToModem();
    EXPECT_EQ(Port->CommandEngineState(), cmest_Wait);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Port->FWVersionInStr(), "7.3");
    EXPECT_EQ(Opened.size(), 2);

    Port->CloseForcedBLEConnection(true);
    EXPECT_FALSE(Port->IsBLEConnected());
    EXPECT_TRUE(HasLog("", "Close bluetooth connect (Identifier: " + ModemId + ")"));
}

// Every way the link fails to come up ends the waiting command with "BLE not connected!", the port-not-open
// error and OnOpenedSuccesfull(false); nothing is written.
TEST_F(MUT847BLELinkTest, ALinkThatDoesNotComeUpEndsTheCommand)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TFakeBLECentral&)> Setup;
        QString Row; // the reason in the log
    };
    const std::vector<TCase> cases = {
        {"not in range", [](TFakeBLECentral& c) { c.Device(ModemId).InRange = false; },
         "Not found Bluetooth BLE devices! Devices count: 0!"},
        {"another device", [](TFakeBLECentral& c) { c.Device(ModemId).Info.Identifier = "00:11:22:33:44:55"; },
         "Not found selected Bluetooth BLE device! (Identifier: " + ModemId + ")"},
        {"not paired", [](TFakeBLECentral& c) { c.Device(ModemId).Info.Paired = false; },
         "Selected Bluetooth BLE device is not paired!"},
        {"no adapter", [](TFakeBLECentral& c) { c.RefuseDiscovery = true; }, "Start discovery error!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        Forget();
        Opened.clear();
        Extra = c.Setup;
        SetUp();
        Port->SendReadStatusCmdToModem();
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(HasLog("Err", c.Row));
        EXPECT_TRUE(HasLog("Err", "BLE not connected!"));
        EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_DevicePortNotOpen});
        EXPECT_EQ(Opened, (QStringList{"before open", "not opened"}));
        EXPECT_TRUE(Central().Written.isEmpty());
        EXPECT_FALSE(Central().Device(ModemId).Connected) << "no service discovery";
        EXPECT_FALSE(Port->BLEFrameWaiting());
    }
}

// A device that never reports the end of its discovery: the watchdog cancels it and the command ends.
TEST_F(MUT847BLELinkTest, TheWatchdogEndsADiscoveryThatDoesNotEnd)
{
    TManualTimers timers;
    TScopedComEngineTimerFactory factory([&](const QString& name) { return timers.Make(name); });
    Extra = [](TFakeBLECentral& c) {
        c.AutoEndDiscovery = false;
        c.Device(ModemId).InRange = false;
    };
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(timers["FDiscoveryTimer"].Fire());
    EXPECT_TRUE(HasLog("", "Cancel discovery by timer progress..."));
    TFakeBLECentral::Settle(); // the cancel ends the discovery, with nothing found
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(HasLog("Err", "Not found Bluetooth BLE devices! Devices count: 0!"));
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_DevicePortNotOpen});
}

// Without automatic reconnection a command on a link that is down fails at once.
TEST_F(MUT847BLELinkTest, WithoutReconnectionACommandFailsAtOnce)
{
    Port->BluetoothBLSettings()->SetEnabledAutoReConnect(false);
    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(Port->CommandEngineState(), cmest_Idle);
    EXPECT_TRUE(HasLog("Err", "BLE not connected!"));
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_DevicePortNotOpen});
    EXPECT_EQ(Centrals.Made(), 0) << "no link was tried";
}

// An answer longer than the command buffer fills it and the rest is dropped; the command still ends.
TEST_F(MUT847BLELinkTest, ALongAnswerIsCutAtTheBufferSize)
{
    StatusAnswer = QByteArray(200, 'R');
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Port->CmdRxCount(), CommandBufferSize);
    EXPECT_TRUE(HasLog("WARNING", "Answer too long over BLE: 72 byte(s) dropped."));
    EXPECT_EQ(Port->CommandEngineState(), cmest_Idle);
}

// Forced BLE mode off: the USB-serial mode again, the sub-type stays a BLE module.
TEST_F(MUT847BLELinkTest, ForcedModeOffKeepsTheSubType)
{
    Port->SetForcedBLEMode(false);
    EXPECT_EQ(Port->DevSubTypeID(), TCustomComportMUT847::SubTypeBLE);
    EXPECT_TRUE(Port->IsBLEModulType());
    EXPECT_EQ(Port->CommunicationMode(), muqCommMode_USBSerialPort);
    EXPECT_FALSE(Port->ForcedBLEMode());
}

// The device that goes away closes the link; a link that cannot notify again is closed and set up anew
// before the next command.
TEST_F(MUT847BLELinkTest, ALostOrBrokenLinkIsSetUpAnew)
{
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    Central().DropLink(ModemId);
    EXPECT_FALSE(Port->IsBLEConnected());

    Forget();
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Port->IsBLEConnected());
    EXPECT_TRUE(Errors.empty());

    Forget();
    Central().Written.clear();
    Central().RefuseNotification = true;
    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(Port->CommandEngineState(), cmest_WaitConnectTo);
    Central().RefuseNotification = false;
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Central().Written, QList<QByteArray>{"AT+S?"});
    EXPECT_TRUE(Errors.empty());
}

} // namespace MUT847BLELinkTestFile
