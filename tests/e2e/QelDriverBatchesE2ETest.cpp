// The maker's command batches end to end: the program's network engine and the LN330, LP330 and Y310
// drivers over a pseudo-terminal against the simulated devices. Every request a device receives is
// recorded with its data, so each test reads the exact sequence that went over the wire and then what the
// device and the driver hold afterwards.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelY310.h"
#include "drivers/QelMakerCodes.h"
#include "echo/EchomapContainer.h"
#include "service/VMTContainer.h"
#include "shell/HARTNetwork.h"
#include "sim/SimQelEchoMapDevices.h"

#include <cstring>
#include <initializer_list>
#include <map>

// The file's own names, apart from those of the files compiled with it.
namespace QelDriverBatchesE2ETestFile {

namespace {

const QString RemoteLockedText =
    QStringLiteral("Remote mode locked by manual menu!\r\nPlease exit from the device's manual menu\r\nand try again!");

// ---- requests as the device receives them: "command:data in hex"

QByteArray Bytes(std::initializer_list<int> aValues)
{
    QByteArray out;
    for (int value : aValues)
        out.append(char(value & 0xFF));
    return out;
}

QByteArray SingleBytes(float aValue)
{
    quint32 bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    return Bytes({int(bits >> 24), int(bits >> 16), int(bits >> 8), int(bits)});
}

QByteArray Hex(const char* aHex)
{
    return QByteArray::fromHex(aHex);
}

QString Req(int aCommand, const QByteArray& aData = {})
{
    return QStringLiteral("%1:%2").arg(aCommand).arg(QString::fromLatin1(aData.toHex()));
}

// Command 130: the password in packed BCD, then the mode byte.
QString Remote(int aMode, const char* aPasswordBcd = "0000")
{
    return Req(130, Hex(aPasswordBcd) + Bytes({aMode}));
}
QString Enter(const char* aPasswordBcd = "0000")
{
    return Remote(1, aPasswordBcd);
}
QString Exit(const char* aPasswordBcd = "0000")
{
    return Remote(0, aPasswordBcd);
}
QString CancelRemote(const char* aPasswordBcd = "0000")
{
    return Remote(2, aPasswordBcd);
}
QString Rd(int aParam)
{
    return Req(131, Bytes({aParam}));
}
QString Wr(int aParam, float aValue)
{
    return Req(132, Bytes({aParam}) + SingleBytes(aValue));
}
QString Pair(int aNumber, float aIn, float aOut)
{
    return Req(134, Bytes({aNumber}) + SingleBytes(aIn) + SingleBytes(aOut));
}
QString Id(Cardinal aNewId)
{
    return Req(140, Bytes({QelMakerCodes::DeviceIdAccessCode >> 8, QelMakerCodes::DeviceIdAccessCode, int(aNewId >> 16),
                           int(aNewId >> 8), int(aNewId)}));
}

using TScript = std::function<bool(Word Command, const QByteArray& Data, TSimHartResult& Result)>;

// The device answers Command with the response code and no data.
TScript Refusing(Word aCommand, Byte aResponseCode)
{
    return [aCommand, aResponseCode](Word command, const QByteArray&, TSimHartResult& result) {
        if (command != aCommand)
            return false;
        result.ResponseCode = aResponseCode;
        return true;
    };
}

class QelDriverBatchesE2ETest : public TNetworkE2ETest
{
protected:
    // Index in the network's device list.
    enum : Byte { iLN330 = 0, iLP330 = 1, iY310 = 2 };

    void SetUp() override
    {
        LN330 = dynamic_cast<TSimLN330Device*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
        LP330 = dynamic_cast<TSimLP330Device*>(AddDevice(QStringLiteral("lp330"), 2, 0x000332));
        Y310 = dynamic_cast<TSimY310Device*>(AddDevice(QStringLiteral("y310"), 3, 0x000310));
        ASSERT_TRUE(LN330 && LP330 && Y310);
        ASSERT_NO_FATAL_FAILURE(Start());
        // The program's own engine, with its device factory, in place of the test network.
        Net->SetComEngine(nullptr);
        Shell.reset(Create<THARTNetwork>(nullptr, 1));
        Shell->SetComEngine(Com.get());
        Shell->SetOnlyFirstDetect(false);
        // Every request here is answered, so a generous answer wait costs nothing and keeps a loaded machine
        // from turning a late answer into a second request.
        Com->SetWaitTimeout(400);
        Shell->SpecialDetect(1, false, 1, 3, false);
        ASSERT_TRUE(WaitShellIdle());
        ASSERT_EQ(Shell->GetDeviceCount(), 3);
        ASSERT_NE(Ln(), nullptr);
        ASSERT_NE(Lp(), nullptr);
        ASSERT_NE(Y(), nullptr);

        Shell->OnOneDeviceCMDEnd = [this](TObject*, bool error) { Ends.push_back(error); };
        Shell->OnOneDeviceCMDError = [this](TObject*, const QString& text, Byte, TRetryErrorMode&) {
            Errors << text; // the mode stays as proposed: the batch ends
        };
        Shell->OnDeviceFrameError = [this](TObject*, THART_Generic*, TSystemStatus) { ++FrameErrors; };
        for (TSimHartDevice* device : {static_cast<TSimHartDevice*>(LN330), static_cast<TSimHartDevice*>(LP330),
                                       static_cast<TSimHartDevice*>(Y310)})
            Watch(device);
    }

    void TearDown() override
    {
        Shell.reset();
        TNetworkE2ETest::TearDown();
    }

    bool WaitShellIdle()
    {
        return WaitFor([this] { return !Shell->GetDetectingIsProgress(); })
               && WaitFor([this] { return Shell->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE; });
    }

    THART_QelLN330* Ln() const { return dynamic_cast<THART_QelLN330*>(Shell->GetDevice(iLN330)); }
    THART_QelLP330* Lp() const { return dynamic_cast<THART_QelLP330*>(Shell->GetDevice(iLP330)); }
    THART_QelY310* Y() const { return dynamic_cast<THART_QelY310*>(Shell->GetDevice(iY310)); }

    // Every request the device takes is recorded; Script (when set) may answer it in place of the device.
    void Watch(TSimHartDevice* aDevice)
    {
        QStringList* seen = &Seen[aDevice];
        TScript* script = &Scripts[aDevice];
        WithSims([&] {
            aDevice->OnCommand = [seen, script](Word command, const QByteArray& data, TSimHartResult& result) {
                seen->append(Req(command, data));
                return *script && (*script)(command, data, result);
            };
        });
    }
    void Script(TSimHartDevice* aDevice, TScript aScript)
    {
        WithSims([&] { Scripts[aDevice] = std::move(aScript); });
    }
    QStringList Requests(TSimHartDevice* aDevice)
    {
        QStringList out;
        WithSims([&] { out = Seen[aDevice]; });
        return out;
    }
    void Forget()
    {
        WithSims([&] {
            for (auto& [device, seen] : Seen)
                seen.clear();
        });
        Ends.clear();
        Errors.clear();
        FrameErrors = 0;
    }

    // Runs the batch the driver at Index holds and waits for the network to be idle again.
    void Run(Byte aIndex, TSystemStatus aStatus)
    {
        Forget();
        ASSERT_FALSE(Shell->GetDevice(aIndex)->IsBatchListEmpty());
        Shell->StartSingleBatchCommandList(aIndex, aStatus);
        ASSERT_TRUE(WaitShellIdle());
    }

    // The device's status request alone (what a status window asks).
    void RunStatus(Byte aIndex)
    {
        THART_Generic* driver = Shell->GetDevice(aIndex);
        driver->ClearBatchList();
        driver->AddBatchTo_GetDeviceStatusBatch();
        ASSERT_NO_FATAL_FAILURE(Run(aIndex, sys_stat_GetDevSTATUS));
    }

    // Checks exactly the given entries of the driver's parameter table.
    static void CheckOnly(THART_QelGeneric* aDriver, const std::vector<int>& aParams)
    {
        aDriver->ClearParamTableChecked();
        for (int param : aParams)
            aDriver->SetParamChecked(param, true);
    }

    double SimValue(TSimQelDevice* aDevice, Byte aParam)
    {
        double value = 0;
        WithSims([&] { value = aDevice->ParameterValue(aParam); });
        return value;
    }

    TOwnedPtr<THARTNetwork> Shell;
    TSimLN330Device* LN330 = nullptr;
    TSimLP330Device* LP330 = nullptr;
    TSimY310Device* Y310 = nullptr;
    std::map<TSimHartDevice*, QStringList> Seen;
    std::map<TSimHartDevice*, TScript> Scripts;
    std::vector<bool> Ends;
    QStringList Errors;
    int FrameErrors = 0;
};

} // namespace

// ---- parameters

TEST_F(QelDriverBatchesE2ETest, ParameterReadTakesTheDeviceValuesAndSkipsAnEntryTheDeviceLacks)
{
    WithSims([&] { LN330->SetParameterValue(5, 0.5); });
    // The LN330 has no P101: its "INVALID SELECTION!" answer skips the entry and the batch goes on.
    CheckOnly(Ln(), {5, 72, 97, 101});
    Ln()->PrepareParamReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_GETParams));

    EXPECT_EQ(Requests(LN330), (QStringList{Rd(5), Rd(72), Rd(97), Rd(101)}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Ln()->GetParam(5).Value, 0.5);
    EXPECT_EQ(Ln()->GetParam(5).DimCode, 45);
    EXPECT_EQ(Ln()->GetParam(72).Value, 61.0); // the selected echo's amplitude
    EXPECT_EQ(Ln()->GetParam(97).Value, 2567.0);
    EXPECT_EQ(Ln()->GetParam(97).Attrib, 1);
}

TEST_F(QelDriverBatchesE2ETest, ParameterWriteSendsTheFirstParameterOnlyWhenTheDeviceHoldsAnotherValue)
{
    const struct
    {
        const char* Name;
        double DeviceP00;
        double TableP00;
        std::vector<int> Checked;
        QStringList Expected;
    } cases[] = {
        // P00 is read first; the device already holds it, so only P05 and P52 go, in the normal remote mode
        // (P52 would want the factory calibration mode, which these devices do not offer).
        {"same P00", 3, 3, {0, 5, 52}, QStringList{Rd(0), Enter(), Wr(5, 1.5F), Wr(52, 7), Exit()}},
        // A differing P00 goes first, in a remote bracket of its own, and is not written again.
        {"differing P00",
         3,
         4,
         {0, 5, 52},
         QStringList{Rd(0), Enter(), Wr(0, 4), Exit(), Enter(), Wr(5, 1.5F), Wr(52, 7), Exit()}},
        // P00 alone is written like any other entry.
        {"only P00", 3, 4, {0}, QStringList{Enter(), Wr(0, 4), Exit()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            LN330->SetParameterValue(0, c.DeviceP00);
            LN330->SetParameterValue(5, 0.25);
            LN330->SetParameterValue(52, 0);
        });
        Ln()->SetParam(0, c.TableP00);
        Ln()->SetParam(5, 1.5);
        Ln()->SetParam(52, 7);
        CheckOnly(Ln(), c.Checked);
        Ln()->PrepareParamWriteBatch();
        ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendParams));

        EXPECT_EQ(Requests(LN330), c.Expected);
        EXPECT_EQ(Ends, std::vector<bool>{false});
        EXPECT_EQ(SimValue(LN330, 0), c.TableP00);
        const bool others = c.Checked.size() > 1;
        EXPECT_EQ(SimValue(LN330, 5), others ? 1.5 : 0.25);
        EXPECT_EQ(SimValue(LN330, 52), others ? 7.0 : 0.0);
        if (others) {
            // The device-side copy follows the device: read, then the answer to its own write.
            EXPECT_EQ(Ln()->SpecP00ParamItem().Value, c.TableP00);
        }
        WithSims([&] { EXPECT_EQ(LN330->RemoteMode(), 0); });
    }
}

TEST_F(QelDriverBatchesE2ETest, AFailedWriteCancelsTheRemoteModeOnlyWhenTheDeviceIsInIt)
{
    const struct
    {
        const char* Name;
        Word DevicePassword;
        QStringList Expected;
    } cases[] = {
        // P06 beyond the device's range is refused inside the bracket: the cancel-remote request makes the
        // device drop what the batch wrote before (P05).
        {"out of range", 0, QStringList{Enter(), Wr(5, 1.5F), Wr(6, 99), CancelRemote()}},
        // A device password the program does not know: the device stays out of remote mode, refuses the
        // write, and no cancel-remote follows.
        {"wrong password", 4321, QStringList{Enter(), Wr(5, 1.5F)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            LN330->SetPassword(c.DevicePassword);
            LN330->SetParameterValue(5, 0.25);
        });
        Ln()->SetParam(5, 1.5);
        Ln()->SetParam(6, 99);
        CheckOnly(Ln(), {5, 6});
        Ln()->PrepareParamWriteBatch();
        ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendParams));

        EXPECT_EQ(Requests(LN330), c.Expected);
        EXPECT_EQ(Ends, std::vector<bool>{true});
        ASSERT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors[0].startsWith(QStringLiteral("HART: "))) << Errors[0].toStdString();
        EXPECT_EQ(SimValue(LN330, 5), 0.25);
        WithSims([&] { EXPECT_EQ(LN330->RemoteMode(), 0); });
        EXPECT_FALSE(Ln()->DeviceIsRemoteMode());
    }
}

TEST_F(QelDriverBatchesE2ETest, AWriteSkipsAnEntryTheDeviceLacks)
{
    // "INVALID SELECTION!" for P101, which the LN330 does not have: the rest is written and saved.
    Ln()->SetParam(5, 1.5);
    Ln()->SetParam(101, 8);
    CheckOnly(Ln(), {5, 101});
    Ln()->PrepareParamWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendParams));
    EXPECT_EQ(Requests(LN330), (QStringList{Enter(), Wr(5, 1.5F), Wr(101, 8), Exit()}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(SimValue(LN330, 5), 1.5);
}

TEST_F(QelDriverBatchesE2ETest, ACancelledWriteLeavesTheRemoteModeWithoutSaving)
{
    int answers = 0;
    int cancelEnds = 0;
    // The user cancels once the first parameter is written.
    Shell->OnDeviceChangedPrgCalWF = [&](TObject*, Byte, TSystemStatus, TRetryErrorMode&) {
        if (++answers == 2)
            Shell->CancelSingleBatch();
    };
    Shell->OnOndeDeviceCMDEndCancel = [&](TObject*, Byte, Byte, Byte) { ++cancelEnds; };
    Ln()->SetParam(5, 1.5);
    Ln()->SetParam(6, 2.5);
    CheckOnly(Ln(), {5, 6});
    Ln()->PrepareParamWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendParams));

    EXPECT_EQ(Requests(LN330), (QStringList{Enter(), Wr(5, 1.5F), CancelRemote()}));
    EXPECT_EQ(cancelEnds, 1);
    EXPECT_TRUE(Ends.empty());
    EXPECT_EQ(SimValue(LN330, 5), 0.25);
    WithSims([&] { EXPECT_EQ(LN330->RemoteMode(), 0); });
}

TEST_F(QelDriverBatchesE2ETest, TheManualMenuLocksEveryBatchButTheStatusQuery)
{
    WithSims([&] { LN330->SetManualMenu(true); });
    const struct
    {
        TSystemStatus Status;
        std::function<void()> Prepare;
        QStringList Expected;
        bool Locked;
    } cases[] = {
        {sys_stat_SendParams,
         [&] {
             Ln()->SetParam(5, 1.5);
             CheckOnly(Ln(), {5});
             Ln()->PrepareParamWriteBatch();
         },
         QStringList{Enter()}, true},
        {sys_stat_GETParams,
         [&] {
             CheckOnly(Ln(), {5, 6});
             Ln()->PrepareParamReadBatch();
         },
         QStringList{Rd(5)}, true},
        {sys_stat_GetDevSTATUS,
         [&] {
             Ln()->ClearBatchList();
             Ln()->AddBatchTo_GetDeviceStatusBatch();
         },
         QStringList{Req(128)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        c.Prepare();
        ASSERT_NO_FATAL_FAILURE(Run(iLN330, c.Status));

        // The device never entered remote mode, so no cancel-remote request follows the lock.
        EXPECT_EQ(Requests(LN330), c.Expected);
        EXPECT_EQ(Ends, std::vector<bool>{c.Locked});
        EXPECT_EQ(Errors, c.Locked ? QStringList{RemoteLockedText} : QStringList{});
        EXPECT_EQ(FrameErrors, c.Locked ? 1 : 0);
        EXPECT_TRUE(Ln()->DeviceIsManualMode());
    }
    EXPECT_EQ(SimValue(LN330, 5), 0.25);
}

// ---- linearisation table

TEST_F(QelDriverBatchesE2ETest, LinearisationWriteClosesTheTableAndReadsBackTheSame)
{
    // The device holds five pairs; the program writes three, and the closing pair ends the table there.
    WithSims([&] { LN330->Linearisation().Pairs = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}; });
    TVMTHolder* table = Ln()->VMT_Table();
    table->DelAllItems();
    table->AddNewItem(0.5F, 10, QString());
    table->AddNewItem(1.5F, 40, QString());
    table->AddNewItem(2.75F, 95.5F, QString());
    Ln()->PrepareVMTWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendVMT));

    EXPECT_EQ(Requests(LN330), (QStringList{Enter(), Pair(1, 0.5F, 10), Pair(2, 1.5F, 40), Pair(3, 2.75F, 95.5F),
                                            Pair(4, 0, 0), Exit()}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    WithSims([&] {
        ASSERT_EQ(LN330->Linearisation().Pairs.size(), 3u);
        EXPECT_EQ(LN330->Linearisation().Pairs[2].Input, 2.75F);
        EXPECT_EQ(LN330->Linearisation().Pairs[2].Output, 95.5F);
    });

    table->DelAllItems();
    Ln()->PrepareVMTReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_GETVMT));
    EXPECT_EQ(Requests(LN330),
              (QStringList{Req(133, Bytes({0})), Req(133, Bytes({1})), Req(133, Bytes({2})), Req(133, Bytes({3}))}));
    ASSERT_EQ(table->GetTableSize(), 3);
    EXPECT_EQ(table->GetItem(0)->InputValue(), 0.5F);
    EXPECT_EQ(table->GetItem(1)->OutputValue(), 40.0F);
    EXPECT_EQ(table->GetItem(2)->InputValue(), 2.75F);
    EXPECT_EQ(table->GetItem(2)->OutputValue(), 95.5F);
    EXPECT_TRUE(table->Valid());
}

TEST_F(QelDriverBatchesE2ETest, AFullLinearisationTableHasNoClosingPairAndAnEmptyDeviceReadsOnlyItsSize)
{
    TVMTHolder* table = Ln()->VMT_Table();
    table->DelAllItems();
    QStringList pairs;
    for (int i = 1; i <= 32; ++i) {
        table->AddNewItem(float(i), float(2 * i), QString());
        pairs << Pair(i, float(i), float(2 * i));
    }
    Ln()->PrepareVMTWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendVMT));
    EXPECT_EQ(Requests(LN330), QStringList{Enter()} + pairs + QStringList{Exit()});
    EXPECT_EQ(Ends, std::vector<bool>{false});
    WithSims([&] { EXPECT_EQ(LN330->Linearisation().Pairs.size(), 32u); });

    WithSims([&] { LP330->Linearisation().Pairs.clear(); });
    Lp()->VMT_Table()->AddNewItem(1, 1, QString());
    Lp()->PrepareVMTReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLP330, sys_stat_GETVMT));
    EXPECT_EQ(Requests(LP330), QStringList{Req(133, Bytes({0}))});
    EXPECT_EQ(Lp()->VMT_Table()->GetTableSize(), 0);
    EXPECT_EQ(Ends, std::vector<bool>{false});
}

// ---- password, defaults, factory reset

TEST_F(QelDriverBatchesE2ETest, ANewPasswordIsSentInBcdAndOpensTheNextRemoteBracket)
{
    Ln()->SetNewPassword(1234);
    Ln()->PreparePasswordWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendSettings));
    // The exit already carries the new password, which the device took.
    EXPECT_EQ(Requests(LN330), (QStringList{Enter(), Req(139, Hex("1234")), Exit("1234")}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    WithSims([&] { EXPECT_EQ(LN330->Password(), 1234); });
    EXPECT_EQ(Ln()->GetPassword(), 1234);

    Ln()->SetParam(5, 2);
    CheckOnly(Ln(), {5});
    Ln()->PrepareParamWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendParams));
    EXPECT_EQ(Requests(LN330), (QStringList{Enter("1234"), Wr(5, 2), Exit("1234")}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_EQ(SimValue(LN330, 5), 2.0);
}

TEST_F(QelDriverBatchesE2ETest, LoadDefaultBringsBackTheDeviceDefaults)
{
    WithSims([&] {
        Y310->SetParameterValue(20, 5);
        Y310->SetParameterValue(29, 42);
    });
    Y()->PrepareLoadDefaultBatch(3);
    ASSERT_NO_FATAL_FAILURE(Run(iY310, sys_stat_SendSettings));
    EXPECT_EQ(Requests(Y310), (QStringList{Enter(), Req(135, Bytes({3})), Exit()}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    WithSims([&] { EXPECT_EQ(Y310->LastLoadDefaultMode(), 3); });
    EXPECT_EQ(SimValue(Y310, 20), 60.0);
    EXPECT_EQ(SimValue(Y310, 29), 3.0);
}

TEST_F(QelDriverBatchesE2ETest, FactoryResetRunsInTheSensorModeWithTheFactoryCode)
{
    const QByteArray code = Bytes({QelMakerCodes::FactoryCode >> 8, QelMakerCodes::FactoryCode});
    enum TOutcome { oDone, oFactoryLocked, oRefused };
    const struct
    {
        const char* Name;
        std::function<bool()> Prepare;
        Byte Mode;
        TOutcome Outcome;
        Word PasswordAfter;
        double P05After; // the device's default is 0.25
    } cases[] = {
        {"normal", [&] { return Ln()->PrepareNormalFactoryReset(); }, 0, oDone, 1234, 0.25},
        {"clear user lock", [&] { return Ln()->PrepareFactoryResetWithClearUserLock(); }, 1, oDone, 0, 3},
        {"clear lock and defaults", [&] { return Ln()->PrepareFactoryResetWithClearUserLockAndLoadDefault(); }, 2,
         oDone, 0, 0.25},
        // The factory lock keeps the device out of the sensor mode: the reset is refused and, the device not
        // being in remote mode, no cancel-remote follows.
        {"factory locked", [&] { return Ln()->PrepareNormalFactoryReset(); }, 0, oFactoryLocked, 1234, 3},
        // Refused inside the sensor mode: the device is taken out of it with the cancel-remote request.
        {"refused in the sensor mode", [&] { return Ln()->PrepareNormalFactoryReset(); }, 0, oRefused, 1234, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            LN330->SetPassword(1234);
            LN330->SetParameterValue(5, 3);
            LN330->SetStatusBits(TSimQelDevice::msRelay
                                 | (c.Outcome == oFactoryLocked ? TSimQelDevice::msFactoryLock : 0));
        });
        Script(LN330, c.Outcome == oRefused ? Refusing(191, TSimQelDevice::rcAccessRestricted) : TScript{});
        int resetBefore = 0;
        WithSims([&] { resetBefore = LN330->LastFactoryResetMode(); });
        Ln()->SetPassword(1234);
        ASSERT_TRUE(c.Prepare());
        ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendSettings));

        const bool done = c.Outcome == oDone;
        QStringList expected{Remote(170, "1234"), Req(191, Bytes({c.Mode}) + code)};
        if (c.Outcome != oFactoryLocked)
            expected << (done ? Exit("1234") : CancelRemote("1234"));
        EXPECT_EQ(Requests(LN330), expected);
        EXPECT_EQ(Ends, std::vector<bool>{!done});
        EXPECT_EQ(Ln()->GetFactoryResetState(), done ? c.Mode : 255);
        WithSims([&] {
            EXPECT_EQ(LN330->Password(), c.PasswordAfter);
            EXPECT_EQ(LN330->LastFactoryResetMode(), done ? c.Mode : resetBefore);
            EXPECT_EQ(LN330->RemoteMode(), 0);
        });
        EXPECT_EQ(SimValue(LN330, 5), c.P05After);
    }
}

// ---- device id

TEST_F(QelDriverBatchesE2ETest, ADeviceIdChangeFollowsTheDeviceOnlyWhenItConfirms)
{
    // Each step starts where the one before left the device.
    const struct
    {
        const char* Name;
        Cardinal NewId;
        bool ChangeAfterAnswer; // the device answers from its old address
        bool Refuse;
        Cardinal IdAfter;
    } cases[] = {
        {"answer from the new address", 0x0A0B0C, false, false, 0x0A0B0C},
        {"answer from the old address", 0x0D0E0F, true, false, 0x0D0E0F},
        {"refused", 0x111111, false, true, 0x0D0E0F},
        // Id 0 gives the device back its factory id, which only its answer tells.
        {"back to the factory id, answer from the new address", 0, false, false, 0x000331},
        {"to another id", 0x0A0B0C, false, false, 0x0A0B0C},
        {"back to the factory id, answer from the old address", 0, true, false, 0x000331},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] { LN330->SetDeviceIdChangeAfterAnswer(c.ChangeAfterAnswer); });
        Script(LN330, c.Refuse ? Refusing(140, TSimQelDevice::rcAccessRestricted) : TScript{});
        ASSERT_TRUE(Ln()->PrepareWriteQelDevID(c.NewId));
        ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_SendSettings));

        // The exit reaches the device, so it went to the address the device answers at.
        EXPECT_EQ(Requests(LN330), (QStringList{Enter(), Id(c.NewId), c.Refuse ? CancelRemote() : Exit()}));
        EXPECT_EQ(Ends, std::vector<bool>{c.Refuse});
        EXPECT_EQ(Ln()->DeviceIdentData()->DevID(), c.IdAfter);
        EXPECT_EQ(Ln()->GetLAddressDevID(), c.IdAfter);
        WithSims([&] {
            EXPECT_EQ(LN330->Identity().DeviceId, c.IdAfter);
            EXPECT_EQ(LN330->RemoteMode(), 0);
        });

        Script(LN330, {});
        ASSERT_NO_FATAL_FAILURE(RunStatus(iLN330));
        EXPECT_EQ(Requests(LN330), QStringList{Req(128)});
        EXPECT_EQ(Ends, std::vector<bool>{false});
    }
}

// ---- echo map

TEST_F(QelDriverBatchesE2ETest, EchoMapReadTakesEveryPairThenTheParametersShownBesideIt)
{
    const QStringList overlay{Rd(4), Rd(5), Rd(6), Rd(10), Rd(11), Rd(70), Rd(71), Rd(72), Rd(73), Rd(74), Rd(75)};
    const struct
    {
        const char* Name;
        Byte Index;
        TSimQelEchoMapDevice* Sim;
        THART_QelGenWithEchoMap* Driver;
        QStringList Parameters;
        Single MaxDistance;
        Single Blocking;
    } cases[] = {
        {"LN330", iLN330, LN330, Ln(), overlay, 15, 0.25F},
        // The Y310 also reads its echo threshold, P29.
        {"Y310", iY310, Y310, Y(),
         QStringList{Rd(4), Rd(5), Rd(6), Rd(10), Rd(11), Rd(29), Rd(70), Rd(71), Rd(72), Rd(73), Rd(74), Rd(75)}, 30,
         0.3F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSimEchoMap map;
        WithSims([&] { map = c.Sim->EchoMap(); });
        c.Driver->PrepareEchomapReadBatch();
        ASSERT_NO_FATAL_FAILURE(Run(c.Index, sys_stat_ReadingDeviceData));

        QStringList records;
        for (int record = 0; record <= 4; ++record)
            records << Req(136, Bytes({record}));
        EXPECT_EQ(Requests(c.Sim), records + c.Parameters);
        EXPECT_EQ(Ends, std::vector<bool>{false});

        TEchoMapHolder* holder = c.Driver->EchoMapHolder();
        ASSERT_EQ(holder->GetTableSize(), 4);
        EXPECT_FALSE(holder->RefreshFlag());
        for (int i = 0; i < 4; ++i) {
            TEchoMapPairItem* pair = holder->GetItem(i);
            EXPECT_EQ(pair->NoIndex(), i + 1);
            EXPECT_EQ(pair->IndexSPeak(), map.SelectedPeak);
            EXPECT_EQ(pair->DistValue(), map.Peaks[size_t(i)].Distance);
            EXPECT_EQ(pair->DistUnitCode(), map.DistanceUnit);
            EXPECT_EQ(pair->AmplValue(), map.Peaks[size_t(i)].Amplitude);
            EXPECT_EQ(pair->AmplUnitStr(), QStringLiteral("dB"));
            EXPECT_TRUE(pair->ValueValidOk());
        }
        TEchoMapParametersInfos* info = holder->EchoMapParamInfos();
        EXPECT_EQ(info->MaxDistance(), c.MaxDistance);
        EXPECT_EQ(info->BlockingValue1(), c.Blocking);
        // P11 is the upper range value the universal commands read too.
        Single upper = 0;
        WithSims([&] { upper = c.Sim->Output().Upper; });
        EXPECT_FLOAT_EQ(info->Assigned20mAValue(), upper);
        EXPECT_EQ(info->DistanceUnitCode(), 45);
        EXPECT_EQ(info->EchoSizeInWindow(), 61u);   // amplitude of the selected echo
        EXPECT_EQ(info->SignalNosieRatio(), 49.0F); // that amplitude less the noise level P73
        if (c.Index == iY310) {
            EXPECT_EQ(info->TresholdValue(), 3.0F);
        }
    }
}

TEST_F(QelDriverBatchesE2ETest, AnEmptyEchoMapEndsTheReadBeforeTheParameters)
{
    WithSims([&] { LP330->EchoMap().Peaks.clear(); });
    Lp()->PrepareEchomapReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLP330, sys_stat_ReadingDeviceData));
    EXPECT_EQ(Requests(LP330), QStringList{Req(136, Bytes({0}))});
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Lp()->EchoMapHolder()->GetTableSize(), 0);
}

// ---- LN330 firmware version

TEST_F(QelDriverBatchesE2ETest, LN330FirmwareComesFromP97OnceInTheIdentificationBatch)
{
    Shell->GetTagsMessage();
    ASSERT_TRUE(WaitShellIdle());
    EXPECT_EQ(Requests(LN330), (QStringList{Req(13), Req(12), Req(1), Rd(97)}));
    EXPECT_EQ(Requests(LP330), (QStringList{Req(13), Req(12), Req(1)}));
    EXPECT_EQ(Requests(Y310), (QStringList{Req(13), Req(12), Req(1)}));
    const TDevInfoFwVersionType fw = Ln()->DeviceIdentData()->DevFwInfo().MainCFwVer;
    EXPECT_EQ(fw.SpecVer, 2);
    EXPECT_EQ(fw.MajorVer, 5);
    EXPECT_EQ(fw.MinorVer, 67);
    EXPECT_TRUE(Ln()->SimModePossibleUseTested());

    // Once read, the identification leaves P97 alone and a checked firmware read builds nothing.
    Forget();
    Shell->GetTagsMessage();
    ASSERT_TRUE(WaitShellIdle());
    EXPECT_EQ(Requests(LN330), (QStringList{Req(13), Req(12), Req(1)}));
    EXPECT_FALSE(Ln()->PrepareRdFwVersionReadBatch(true));
}

TEST_F(QelDriverBatchesE2ETest, LN330FirmwareInTheHexadecimalForm)
{
    // An integer entry: 144470 is 00023456 in eight hexadecimal digits.
    WithSims([&] {
        TSimQelParameter& p97 = LN330->Parameters()[97];
        p97.Attribute = 17;
        p97.Value = 144470;
    });
    ASSERT_TRUE(Ln()->PrepareRdFwVersionReadBatch(true));
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, sys_stat_ReadingDeviceData));
    EXPECT_EQ(Requests(LN330), QStringList{Rd(97)});
    EXPECT_EQ(Ends, std::vector<bool>{false});
    const TDevInfoFwVersionType fw = Ln()->DeviceIdentData()->DevFwInfo().MainCFwVer;
    EXPECT_EQ(fw.BuildVer, 2);
    EXPECT_EQ(fw.SpecVer, 3);
    EXPECT_EQ(fw.MajorVer, 4);
    EXPECT_EQ(fw.MinorVer, 56);
}

// ---- Y310 background image

TEST_F(QelDriverBatchesE2ETest, Y310BackgroundImageIsWatchedUntilItShowsAtMostFiftyTimes)
{
    const struct
    {
        const char* Name;
        bool Save;
        bool PresentBefore;
        int Delay;  // answers after the exit before the device shows the result; -1 never
        int Checks; // reads of 141 after the exit
        bool PresentAfter;
    } cases[] = {
        {"save", true, false, 3, 3, true},
        {"clear", false, true, 2, 2, false},
        {"save, device never done", true, false, -1, 50, false},
        // Last: the device is still busy with the save when the batch ends.
        {"save, image already there", true, true, 3, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            Y310->SetBackgroundImage(c.PresentBefore);
            Y310->SetBackgroundDelay(c.Delay);
        });
        if (c.Save)
            Y()->PrepareBkgImageSaveBatch();
        else
            Y()->PrepareBkgImageClearBatch();
        ASSERT_NO_FATAL_FAILURE(Run(iY310, sys_stat_SendSettings));

        QStringList checks;
        for (int i = 0; i < c.Checks; ++i)
            checks << Req(141);
        EXPECT_EQ(
            Requests(Y310),
            (QStringList{Req(141), Enter(), Wr(TSimY310Device::BackgroundParameter, c.Save ? 1 : 2), Exit()} + checks));
        EXPECT_EQ(Ends, std::vector<bool>{false});
        EXPECT_EQ(Y()->IsBkgImagePresent(), c.PresentAfter);
        WithSims([&] { EXPECT_EQ(Y310->BackgroundImage(), c.PresentAfter); });
    }
}

// ---- status texts

TEST_F(QelDriverBatchesE2ETest, StatusTextsFollowTheDeviceErrorWord)
{
    const struct
    {
        Byte Index;
        TSimQelDevice* Sim;
        Word Error;
        Word Extra; // further status bits
        const char* Long;
        const char* Short;
    } cases[] = {
        {iLN330, LN330, 0x0000, 0, "Ok", ""},
        {iLN330, LN330, 0x0006, 0, "Err3 -> Hardware error (EEPROM communication error)", "Err3"},
        {iLP330, LP330, 0x0006, 0, "Err3 -> Hardware error (EEPROM communication error)", "Err3"},
        {iLN330, LN330, 0x4000, 0, "Er17 -> Parameter integrity error (error corrected automatically)", "Er17"},
        {iLP330, LP330, 0x4000, 0, "", ""},
        {iLP330, LP330, 0x8000, 0, "", ""},
        {iY310, Y310, 0x0000, TSimQelDevice::msHold, "Ok-Hold", ""},
        {iY310, Y310, 0x0400, 0, "", ""},
        {iY310, Y310, 0x0801, 0, "Err2 -> No Echo", "Err2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Index) << " " << std::hex << c.Error);
        WithSims([&] {
            c.Sim->SetErrorWord(c.Error);
            c.Sim->SetStatusBits(c.Extra);
        });
        ASSERT_NO_FATAL_FAILURE(RunStatus(c.Index));
        // The Lx330 asks its status with 128, the Y310 with its extended 141.
        EXPECT_EQ(Requests(c.Sim), QStringList{Req(c.Index == iY310 ? 141 : 128)});
        EXPECT_EQ(Ends, std::vector<bool>{false});
        THART_GenericMeasBlock* block = Shell->GetDevice(c.Index)->MeasBlock();
        EXPECT_EQ(block->StatusStateInStr(), QString::fromUtf8(c.Long));
        EXPECT_EQ(block->ShortStatusStateInStr(), QString::fromUtf8(c.Short));
    }
}

} // namespace QelDriverBatchesE2ETestFile
