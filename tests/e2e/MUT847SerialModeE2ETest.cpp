// The modem port's Bluetooth port search and serial mode switch over pseudo-terminals against the simulated
// modem, which sits behind two of them: its USB port and its Bluetooth serial port. Real serial backend,
// real timers.
#include "transport/MUT847TComPort.h"

#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/ModemPortFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace MUT847SerialModeE2ETestFile {

namespace {

QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

using TOutcome = std::pair<bool, QString>;

// A device that never answers: the Bluetooth serial port of some other device.
class TSilentDevice : public TSimModel
{
public:
    TSimReplies Receive(const QByteArray&) override { return {}; }
};

// A HART device behind the modem that answers every frame with the same bytes.
class TFixedHartDevice : public TSimModel
{
public:
    TSimReplies Receive(const QByteArray&) override { return {{Reply, 0}}; }
    QByteArray Reply = Hex("ffffff068000020000"
                           "84");
};

class MUT847SerialModeE2ETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Modem.SetFirmwareVersion(62); // a classic Bluetooth module
        Modem.AttachHartModel(&HartDevice);
        Sides.SetBluetoothHost(&BtHost);
        UsbHost.Start();
        BtHost.Start();
        ForeignHost.Start();

        Port = Create<TMUT847ComPort>(nullptr);
        Port->SetPort(UsbHost.PortPath());
        ModemPortTest::SetHartLine(Port);
        // A short end-of-answer gap keeps the tests fast; the greeting's own waits stay as they are.
        Port->SetCommandGapTime(60);
        Port->OnLogMsg = Log.Handler();
        Port->OnCommandEngineError = [this](TObject*, TCommandSendError e) { Errors.push_back(e); };
        Port->OnCommandSuccessfull = [this](TObject*, Word cmd) { Successes.push_back(cmd); };
        Port->OnFindBTModemEnd = [this](TObject*, bool found, const QString& name) {
            Finds.push_back({found, name});
            if (OnFind)
                OnFind(found, name);
        };
        Port->OnSerialCommModeChange = [this](TObject*, bool switched, const QString& name) {
            ModeChanges.push_back({switched, name});
        };
        Port->OnRxChar = [this](TObject*, Integer count) { HartBytes += Port->ReadBytes(count); };
    }

    void TearDown() override
    {
        Log.PrintIf(HasFailure());
        Free(Port);
        QCoreApplication::processEvents();
        UsbHost.Stop();
        BtHost.Stop();
        ForeignHost.Stop();
    }

    bool WaitRest(int TimeoutMs = 30000)
    {
        return WaitUntil(
            [this] { return !Port->IsDeviceBusy() && !Port->CommandModeActive() && !Port->FindBTModulProgressing(); });
    }

    Byte ModemConfig()
    {
        Byte config = 0;
        Sides.WithModemLocked([&] { config = Modem.Config(); });
        return config;
    }

    TSimMUT847Modem Modem;
    TFixedHartDevice HartDevice;
    TSimMUT847ModemSides Sides{Modem};
    TSilentDevice Foreign;
    TPtyHost UsbHost{Sides.UsbSide()};
    TPtyHost BtHost{Sides.BluetoothSide()};
    TPtyHost ForeignHost{&Foreign};

    TMUT847ComPort* Port = nullptr;
    TPortLog Log;
    std::vector<TCommandSendError> Errors;
    std::vector<Word> Successes;
    std::vector<TOutcome> Finds;
    std::vector<TOutcome> ModeChanges;
    std::function<void(bool, const QString&)> OnFind;
    QByteArray HartBytes;
};

} // namespace

// The pairing pass of the port list, as a state machine on the find event: each candidate Bluetooth port
// is tried in turn until the modem greets on one.
TEST_F(MUT847SerialModeE2ETest, PairingPassFindsTheModemsBluetoothPort)
{
    Port->Open();
    ASSERT_TRUE(Port->Connected());
    const QStringList candidates{ForeignHost.PortPath(), QStringLiteral("/nonexistent/rfcomm9"), BtHost.PortPath()};
    int next = 0;
    QString paired;
    OnFind = [&](bool found, const QString& name) {
        if (found) {
            paired = name;
        } else if (next < candidates.size()) {
            EXPECT_TRUE(Port->SendFindBTModulCmdToModem(candidates[next++]));
        }
    };
    ASSERT_TRUE(Port->SendFindBTModulCmdToModem(candidates[next++]));
    ASSERT_TRUE(WaitUntil([&] { return !paired.isEmpty() || Finds.size() == size_t(candidates.size()); }));
    ASSERT_TRUE(WaitRest());

    EXPECT_EQ(paired, BtHost.PortPath());
    EXPECT_EQ(Finds, (std::vector<TOutcome>{{false, candidates[0]}, {false, candidates[1]}, {true, candidates[2]}}));
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(Log.Lines().contains("Err | \"Temporary\" port open error. (/nonexistent/rfcomm9)"));
    // The find command went out three times for the other device's port (no greeting came), never for the
    // missing one, and once for the modem's own.
    EXPECT_EQ(Log.Lines().filter("STX | 41 54 2B 46 42").size(), 3 + 0 + 1);
    EXPECT_EQ(Log.Lines().filter("No answer @ BT!").size(), 1);
    // Each search switched the module on and off again.
    EXPECT_EQ(ModemConfig() & 0x04, 0);
    EXPECT_TRUE(Port->Connected());
    EXPECT_TRUE(HartBytes.isEmpty());
}

TEST_F(MUT847SerialModeE2ETest, SwitchToBluetoothSerialAndBack)
{
    Port->Open();
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(BtHost.PortPath());
    ASSERT_TRUE(WaitRest());
    ASSERT_EQ(ModeChanges, std::vector<TOutcome>({{true, BtHost.PortPath()}}));
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Successes.back(), 8);
    EXPECT_EQ(Port->CommunicationMode(), muqCommMode_BTSerialPort);
    EXPECT_EQ(Port->Port(), BtHost.PortPath());
    ASSERT_TRUE(Port->Connected());

    // HART traffic and the modem's text commands now go over the Bluetooth port.
    const QByteArray request = Hex("ffffffffff02800000"
                                   "82");
    Port->Write(request);
    ASSERT_TRUE(WaitUntil([&] { return HartBytes.size() >= HartDevice.Reply.size(); }));
    EXPECT_EQ(HartBytes, HartDevice.Reply);
    Successes.clear();
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Successes, std::vector<Word>{101});

    // Back to USB-serial operation: the port closes, and the caller opens the USB port.
    ModeChanges.clear();
    Port->SendSwitchToUsbSerialCommMode();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(ModeChanges, std::vector<TOutcome>({{true, UsbHost.PortPath()}}));
    EXPECT_FALSE(Port->Connected());
    EXPECT_EQ(Port->Port(), UsbHost.PortPath());
    Port->Open();
    Successes.clear();
    Port->SendReadFwVersionCmdToModem();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Successes, std::vector<Word>{2});
    EXPECT_TRUE(Errors.empty());
}

} // namespace MUT847SerialModeE2ETestFile
