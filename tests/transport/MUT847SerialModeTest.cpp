// The modem port's Bluetooth port search and serial mode switch, with the temporary second port, on mock
// backends against the scripted modem.
#include "support/ModemPortFixture.h"

// The file's own names, apart from those of the files compiled with it.
namespace MUT847SerialModeTestFile {

using namespace ModemPortTest;

namespace {

using TFind = std::pair<bool, QString>;

class MUT847SerialModeTest : public ModemPortFixture
{
public:
    TMockSerialBackend* MockOn(const char* Path) const
    {
        for (TMockSerialBackend* m : Factory.Mocks())
            if (m->Path() == QLatin1String(Path) && m != Usb)
                return m;
        return nullptr;
    }
};

} // namespace

TEST_F(MUT847SerialModeTest, SearchFindsTheModuleAndLeavesItAsItWas)
{
    struct TCase
    {
        const char* Name;
        Byte Config;
        std::vector<QByteArray> Frames;
        bool AllSuccessed;
    };
    const TCase cases[] = {
        {"module off: switched on for the search and off again",
         0x01,
         {Hex("0404"), Hex("0707"), ModuleFrame(true), "AT+FB", ModuleFrame(false)},
         true},
        // The skipped on and off steps count as unanswered in the end event; the outcome is the find event.
        {"module on: left on", 0x05, {Hex("0404"), Hex("0707"), "AT+FB"}, false},
    };
    OpenUsb();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Forget();
        Modem.Config = c.Config;
        ASSERT_TRUE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm0")));
        ASSERT_TRUE(WaitFor([&] { return Port->CommandEngineState() == cmset_WaitBTFound; }));
        // The tested port listens with the line of the modem's Bluetooth serial port.
        TMockSerialBackend* bt = MockOn(BtPath);
        ASSERT_NE(bt, nullptr);
        EXPECT_TRUE(bt->IsOpen());
        EXPECT_EQ(bt->OpenSettings().ToString(), "1200 8O1 rts-toggle");
        ASSERT_TRUE(WaitRest());
        EXPECT_EQ(FramesOn(UsbPath), c.Frames);
        EXPECT_EQ(Finds, std::vector<TFind>{TFind(true, "rfcomm0")});
        EXPECT_EQ(Ends, std::vector<bool>{c.AllSuccessed});
        EXPECT_EQ(Modem.Config, c.Config);
        EXPECT_TRUE(Port->ModeBTFindSuccessfull());
        EXPECT_TRUE(Errors.empty());
        EXPECT_EQ(Port->TempMUQPort(), nullptr);
        EXPECT_EQ(Port->TempMUQPortState(), TMUQst_Idle);
        EXPECT_EQ(MockOn(BtPath), nullptr) << "the temporary port is gone";
        EXPECT_EQ(Usb->Settings().ToString(), "1200 8O1 rts-toggle");
        EXPECT_EQ(Port->Port(), "ttyUSB0");
        // The greeting was taken as the answer of this port, not passed to the transport.
        EXPECT_TRUE(HartBytes.isEmpty());
        Pass(1000);
    }
}

TEST_F(MUT847SerialModeTest, SearchWithoutAGreeting)
{
    struct TCase
    {
        const char* Name;
        QString PortName;
        std::function<void(MUT847SerialModeTest&)> Setup;
        int FindCommands;
        QString ErrRow;
    };
    const TCase cases[] = {
        {"nothing arrives: the find command goes out three times", QStringLiteral("rfcomm0"),
         [](MUT847SerialModeTest& t) { t.Modem.Greets = false; }, 3, QStringLiteral("No answer @ BT!")},
        {"another device's port: it greets nobody", QStringLiteral("rfcomm5"), nullptr, 3,
         QStringLiteral("No answer @ BT!")},
        {"the port cannot be opened", QStringLiteral("rfcomm9"),
         [](MUT847SerialModeTest& t) { t.OnMockCreated = [](TMockSerialBackend& m) { m.SetOpenFailure(true); }; }, 0,
         QStringLiteral("\"Temporary\" port open error. (rfcomm9)")},
    };
    OpenUsb();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Forget();
        Modem = TScriptedModem{};
        OnMockCreated = nullptr;
        if (c.Setup)
            c.Setup(*this);
        ASSERT_TRUE(Port->SendFindBTModulCmdToModem(c.PortName));
        ASSERT_TRUE(WaitRest());
        EXPECT_EQ(CountFrames(UsbPath, "AT+FB"), c.FindCommands);
        EXPECT_TRUE(Rows("Err").contains(c.ErrRow)) << Rows("Err").join(" / ").toStdString();
        // The queue went on to switch the module off again.
        ASSERT_FALSE(FramesOn(UsbPath).empty());
        EXPECT_EQ(FramesOn(UsbPath).back(), ModuleFrame(false));
        EXPECT_EQ(Modem.Config, 0x01);
        EXPECT_EQ(Finds, std::vector<TFind>{TFind(false, c.PortName)});
        EXPECT_EQ(Ends, std::vector<bool>{false});
        EXPECT_TRUE(Errors.empty());
        EXPECT_EQ(Port->TempMUQPort(), nullptr);
    }
}

TEST_F(MUT847SerialModeTest, SearchOnAModemWithoutTheModule)
{
    OpenUsb();
    Modem.HasModule = false;
    ASSERT_TRUE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm0")));
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(FramesOn(UsbPath), (std::vector<QByteArray>{Hex("0404"), Hex("0707")}));
    EXPECT_EQ(Finds, std::vector<TFind>{TFind(false, "rfcomm0")});
    EXPECT_EQ(Factory.CreatedCount(), 1) << "no temporary port was made";
}

TEST_F(MUT847SerialModeTest, SearchIsRefused)
{
    // While a search or a command runs.
    OpenUsb();
    EXPECT_TRUE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm0")));
    EXPECT_FALSE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm1")));
    Port->SendReadStatusCmdToModem();
    EXPECT_EQ(Errors, (std::vector<TCommandSendError>{csErr_DeviceBusy, csErr_DeviceBusy}));
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Finds.size(), 1u);

    // A BLE module cannot be found this way.
    Forget();
    Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBLE);
    EXPECT_FALSE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm0")));
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_NotCompatibleDevice});

    // In Bluetooth-serial mode: no search, no error.
    Forget();
    Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBTSerial);
    EXPECT_FALSE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm0")));
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(Frames.empty());
}

TEST_F(MUT847SerialModeTest, PairingPassAsAStateMachineOnTheFindEvent)
{
    // Each candidate is searched from the end event of the one before: the event comes with the port at
    // rest, so the next search starts at once.
    OpenUsb();
    const QStringList candidates{QStringLiteral("rfcomm7"), QStringLiteral("rfcomm8"), QStringLiteral("rfcomm0"),
                                 QStringLiteral("rfcomm1")};
    int next = 0;
    QString paired;
    std::vector<bool> accepted;
    OnFind = [&](bool found, const QString& name) {
        EXPECT_FALSE(Port->IsDeviceBusy());
        if (found) {
            paired = name;
            return;
        }
        if (next < candidates.size())
            accepted.push_back(Port->SendFindBTModulCmdToModem(candidates[next++]));
    };
    accepted.push_back(Port->SendFindBTModulCmdToModem(candidates[next++]));
    ASSERT_TRUE(WaitFor([&] { return !paired.isEmpty(); }));
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(paired, "rfcomm0");
    EXPECT_EQ(accepted, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Finds, (std::vector<TFind>{TFind(false, "rfcomm7"), TFind(false, "rfcomm8"), TFind(true, "rfcomm0")}));
    EXPECT_EQ(Modem.Config, 0x01);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(MUT847SerialModeTest, GreetingBytesBeyondTheBufferAreDropped)
{
    OpenUsb();
    Modem.Greeting = QByteArray("HI") + QByteArray(300, 'x');
    ASSERT_TRUE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm0")));
    ASSERT_TRUE(WaitFor([&] { return Port->CommandEngineState() == cmset_WaitBTFound; }));
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Finds, std::vector<TFind>{TFind(true, "rfcomm0")});
    const QStringList acks = Rows("ACK");
    ASSERT_FALSE(acks.isEmpty());
    // The greeting row: "48 49" and 126 more bytes of the 128 kept.
    const QString greetingRow =
        *std::find_if(acks.begin(), acks.end(), [](const QString& r) { return r.startsWith("48 49 78"); });
    EXPECT_EQ(greetingRow.split(' ').size(), CommandBufferSize);
}

TEST_F(MUT847SerialModeTest, PortFailureDuringASearchEndsItOnce)
{
    OpenUsb();
    Modem.Greets = false;
    ASSERT_TRUE(Port->SendFindBTModulCmdToModem(QStringLiteral("rfcomm0")));
    ASSERT_TRUE(WaitFor([&] { return Port->CommandEngineState() == cmset_WaitBTFound; }));
    Usb->InjectReadError();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(Finds, std::vector<TFind>{TFind(false, QString())});
    EXPECT_FALSE(Port->Connected());
    EXPECT_EQ(Port->TempMUQPort(), nullptr);
    Pass(5000);
    EXPECT_EQ(Finds.size(), 1u);
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(MUT847SerialModeTest, SwitchToBluetoothSerialMovesThePortOntoTheBluetoothPort)
{
    // The confirmation must come within the 500 ms the port waits after the switch command; a short gap
    // (the temporary port takes the port's timing) keeps it far inside that.
    Port->SetCommandGapTime(20);
    OpenUsb();
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QStringLiteral("rfcomm0"));
    ASSERT_TRUE(WaitRest());
    // Status, version, module on on this port; the switch command through the temporary port.
    EXPECT_EQ(FramesOn(UsbPath), (std::vector<QByteArray>{Hex("0404"), Hex("0707"), ModuleFrame(true), Hex("0303")}));
    EXPECT_EQ(Successes, (std::vector<Word>{1, 2, 7, 8}));
    EXPECT_EQ(ModeChanges, std::vector<TFind>{TFind(true, "rfcomm0")});
    EXPECT_EQ(Ends, std::vector<bool>{false}) << "the switch step gets no answer of this port's own";
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Port->CommunicationMode(), muqCommMode_BTSerialPort);
    EXPECT_TRUE(Port->SendCommandThroughBluetooth());
    EXPECT_EQ(Port->TempMUQPort(), nullptr);
    // The port stays open on the Bluetooth port with the HART line.
    EXPECT_TRUE(Port->Connected());
    EXPECT_EQ(Port->Port(), "rfcomm0");
    EXPECT_EQ(Usb->Path(), BtPath);
    EXPECT_EQ(Usb->Settings().ToString(), "1200 8O1 rts-toggle");
    EXPECT_EQ(Port->BTPortNameAtSwitchToBTSerialCommMode(), "rfcomm0");

    // The modem now takes text commands there; then back to USB-serial operation.
    Forget();
    Port->SendReadStatusCmdToModem();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(FramesOn(BtPath), std::vector<QByteArray>{"AT+S?"});
    EXPECT_EQ(Successes, std::vector<Word>{101});

    Forget();
    Port->SendSwitchToUsbSerialCommMode();
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(FramesOn(BtPath), std::vector<QByteArray>{"AT+SU"});
    EXPECT_EQ(ModeChanges, std::vector<TFind>{TFind(true, "ttyUSB0")});
    EXPECT_EQ(Ends, std::vector<bool>{true});
    EXPECT_EQ(Port->CommunicationMode(), muqCommMode_USBSerialPort);
    EXPECT_FALSE(Port->Connected()) << "the caller opens the USB port";
    EXPECT_EQ(Port->Port(), "ttyUSB0");

    // Already in USB-serial mode: nothing.
    Forget();
    Port->SendSwitchToUsbSerialCommMode();
    EXPECT_FALSE(Port->IsDeviceBusy());
    EXPECT_TRUE(Frames.empty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(MUT847SerialModeTest, SwitchThatTheModemDoesNotConfirm)
{
    struct TCase
    {
        const char* Name;
        std::function<void(MUT847SerialModeTest&)> Arrange;
        std::vector<TCommandSendError> Errors;
    };
    const TCase cases[] = {
        // No answer within 500 ms: the temporary port is released before its own repeats run out.
        {"silence",
         [](MUT847SerialModeTest& t) {
             t.OnMockCreated = [&t](TMockSerialBackend& m) {
                 m.OnWritten = [&t, mp = &m](const QByteArray& d) { t.Frames.push_back({mp->Path(), d}); };
             };
         },
         {}},
        // The temporary port cannot open the USB port: its error is this port's own.
        {"temporary port fails at once",
         [](MUT847SerialModeTest& t) { t.OnMockCreated = [](TMockSerialBackend& m) { m.SetOpenFailure(true); }; },
         {csErr_ImTryOpenPortButErrorAtOpen}},
        // The modem answers the switch with an error bit.
        {"modem refuses the switch",
         [](MUT847SerialModeTest& t) {
             t.OnMockCreated = [&t](TMockSerialBackend& m) {
                 m.OnWritten = [&t, mp = &m](const QByteArray& d) {
                     t.Frames.push_back({mp->Path(), d});
                     mp->FeedLater(Hex("050409"));
                 };
             };
         },
         {csErr_DevAnsweredErrorSeeErrorCode}},
    };
    OpenUsb();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Forget();
        Modem = TScriptedModem{};
        OnMockCreated = nullptr;
        // The port's own mock exists already; only the temporary port's is arranged.
        c.Arrange(*this);
        Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QStringLiteral("rfcomm0"));
        ASSERT_TRUE(WaitRest());
        EXPECT_EQ(ModeChanges, std::vector<TFind>{TFind(false, "rfcomm0")});
        EXPECT_EQ(Ends, std::vector<bool>{false});
        EXPECT_EQ(Errors, c.Errors);
        EXPECT_EQ(Port->CommunicationMode(), muqCommMode_USBSerialPort);
        EXPECT_EQ(Port->TempMUQPort(), nullptr);
        // Back on the USB port, open as before.
        EXPECT_EQ(Port->Port(), "ttyUSB0");
        EXPECT_TRUE(Port->Connected());
        EXPECT_EQ(Usb->Path(), UsbPath);
        EXPECT_EQ(Usb->Settings().ToString(), "1200 8O1 rts-toggle");
        Pass(1000);
    }
}

// Bytes on the port while it waits, on the Bluetooth port, for the switch the temporary port sent: they answer
// nothing of this port's and do not prolong the wait, which ends in its time with the switch not confirmed.
TEST_F(MUT847SerialModeTest, BytesOnThePortDoNotProlongTheWaitForTheSwitch)
{
    OpenUsb();
    // The temporary port's switch command goes unanswered.
    OnMockCreated = [this](TMockSerialBackend& m) {
        m.OnWritten = [this, mp = &m](const QByteArray& d) { Frames.push_back({mp->Path(), d}); };
    };
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QStringLiteral("rfcomm0"));
    ASSERT_TRUE(WaitFor([this] { return Port->CommandEngineState() == cmest_WaitSwitchToBTSerialCommMode; }));
    const long long start = Clock.NowMs();
    for (int i = 0; i < 50 && Port->CommandEngineState() == cmest_WaitSwitchToBTSerialCommMode; ++i) {
        Usb->Feed("x");
        Pass(100);
    }
    ASSERT_TRUE(WaitRest());
    EXPECT_LE(Clock.NowMs() - start, 500 + 200) << "the wait was prolonged";
    EXPECT_EQ(ModeChanges, std::vector<TFind>{TFind(false, "rfcomm0")});
    EXPECT_EQ(Port->Port(), "ttyUSB0");
    EXPECT_EQ(Port->InputCount(), 0);
}

TEST_F(MUT847SerialModeTest, SwitchIsRefusedOrDoesNothing)
{
    OpenUsb();
    // Empty name; a BLE module.
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QString());
    Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBLE);
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QStringLiteral("rfcomm0"));
    Port->SetDevSubTypeID(0);
    EXPECT_FALSE(Port->IsDeviceBusy());
    EXPECT_TRUE(Frames.empty());

    // While a command runs.
    Port->SendReadStatusCmdToModem();
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QStringLiteral("rfcomm0"));
    Port->SendSwitchToUsbSerialCommMode();
    EXPECT_EQ(Errors, (std::vector<TCommandSendError>{csErr_DeviceBusy, csErr_DeviceBusy}));
    ASSERT_TRUE(WaitRest());

    // A modem without the module: the queue stops after its version, and the switch is reported as failed.
    Forget();
    Modem.HasModule = false;
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QStringLiteral("rfcomm0"));
    ASSERT_TRUE(WaitRest());
    EXPECT_EQ(FramesOn(UsbPath), (std::vector<QByteArray>{Hex("0404"), Hex("0707")}));
    EXPECT_EQ(Errors, std::vector<TCommandSendError>{csErr_NotCompatibleDevice});
    EXPECT_EQ(Rows("Err"), QStringList{"Device type is not compatible OR Bluetooth module not present!"});
    EXPECT_EQ(ModeChanges, std::vector<TFind>{TFind(false, "rfcomm0")});

    // Already in Bluetooth-serial mode.
    Forget();
    Port->SetDevSubTypeID(TCustomComportMUT847::SubTypeBTSerial);
    Port->SendSwitchToBTSerialCommModeWithBTPortPTest(QStringLiteral("rfcomm0"));
    EXPECT_TRUE(Frames.empty());
    EXPECT_TRUE(ModeChanges.empty());
}

} // namespace MUT847SerialModeTestFile
