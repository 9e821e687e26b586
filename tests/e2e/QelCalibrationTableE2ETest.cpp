// The sensor calibration table end to end: the program's network engine and the LN330 and Y310 drivers run
// their calibration batches over a pseudo-terminal against the simulated devices, which keep the table.
// Each test reads the requests as the device received them ("command:data in hex"), then what the device
// and the driver hold.
#include "NetworkE2ESupport.h"

#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelY310.h"
#include "shell/HARTNetwork.h"
#include "sim/SimQelEchoMapDevices.h"

#include <cstring>

namespace {

QByteArray SingleBytes(float aValue)
{
    quint32 bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((bits >> shift) & 0xFF));
    return out;
}

QString Req(int aCommand, const QByteArray& aData = {})
{
    return QStringLiteral("%1:%2").arg(aCommand).arg(QString::fromLatin1(aData.toHex()));
}

QString Remote(int aMode)
{
    return Req(130, QByteArray(2, '\0') + QByteArray(1, char(aMode)));
}

QString ReadItem(int aNumber)
{
    return Req(150, QByteArray(1, char(aNumber)));
}

QString WriteItem(int aNumberByte, float aRaw, float aOutput)
{
    return Req(151, QByteArray(1, char(aNumberByte)) + SingleBytes(aRaw) + SingleBytes(aOutput));
}

class QelCalibrationTableE2ETest : public TNetworkE2ETest
{
protected:
    enum : Byte { iLN330 = 0, iY310 = 1 };

    void SetUp() override
    {
        LN330 = dynamic_cast<TSimLN330Device*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
        Y310 = dynamic_cast<TSimY310Device*>(AddDevice(QStringLiteral("y310"), 2, 0x000310));
        ASSERT_TRUE(LN330 && Y310);
        ASSERT_NO_FATAL_FAILURE(Start());
        // The program's own engine, with its device factory, in place of the test network.
        Net->SetComEngine(nullptr);
        Shell.reset(Create<THARTNetwork>(nullptr, 1));
        Shell->SetComEngine(Com.get());
        Shell->SetOnlyFirstDetect(false);
        // Every request is answered, so a generous answer wait costs nothing and keeps a loaded machine from
        // turning a late answer into a second request.
        Com->SetWaitTimeout(400);
        Shell->SpecialDetect(1, false, 1, 2, false);
        ASSERT_TRUE(WaitShellIdle());
        ASSERT_EQ(Shell->GetDeviceCount(), 2);
        ASSERT_NE(Ln(), nullptr);
        ASSERT_NE(Y(), nullptr);
        Shell->OnOneDeviceCMDEnd = [this](TObject*, bool error) { Ends.push_back(error); };
        for (TSimHartDevice* device : {static_cast<TSimHartDevice*>(LN330), static_cast<TSimHartDevice*>(Y310)}) {
            QStringList* seen = &Seen[device];
            WithSims([&] {
                device->OnCommand = [seen](Word command, const QByteArray& data, TSimHartResult&) {
                    seen->append(Req(command, data));
                    return false;
                };
            });
        }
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
    THART_QelY310* Y() const { return dynamic_cast<THART_QelY310*>(Shell->GetDevice(iY310)); }

    // Runs the batch the driver at Index holds; the requests each device received meanwhile.
    QStringList Run(Byte aIndex, TSimHartDevice* aDevice, TSystemStatus aStatus)
    {
        WithSims([&] { Seen[aDevice].clear(); });
        Ends.clear();
        EXPECT_FALSE(Shell->GetDevice(aIndex)->IsBatchListEmpty());
        Shell->StartSingleBatchCommandList(aIndex, aStatus);
        EXPECT_TRUE(WaitShellIdle());
        QStringList seen;
        WithSims([&] { seen = Seen[aDevice]; });
        return seen;
    }

    std::vector<TSimQelCalibrationItem> DeviceTable(TSimQelDevice* aDevice)
    {
        std::vector<TSimQelCalibrationItem> items;
        WithSims([&] { items = aDevice->Calibration().Items; });
        return items;
    }

    TOwnedPtr<THARTNetwork> Shell;
    TSimLN330Device* LN330 = nullptr;
    TSimY310Device* Y310 = nullptr;
    std::map<TSimHartDevice*, QStringList> Seen;
    std::vector<bool> Ends;
};

} // namespace

// The table is read item by item up to the total the device reports, written back in the factory
// calibration mode, and read again as written.
TEST_F(QelCalibrationTableE2ETest, ReadWriteAndReadBackTheWholeTable)
{
    Ln()->PrepareCalTableReadBatch();
    EXPECT_EQ(Run(iLN330, LN330, sys_stat_ReadCalData), (QStringList{ReadItem(0), ReadItem(1), ReadItem(2)}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    Byte total = 0;
    const THART_QelGenSENSItem middle = Ln()->GetSensorCalibItem(1, total);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(middle.Index, 1);
    EXPECT_EQ(middle.UnCal, 5.0F);
    EXPECT_EQ(middle.Output, 5.0F);
    EXPECT_EQ(middle.Dim, QStringLiteral("m"));
    EXPECT_EQ(middle.Extra, 21.5F);
    EXPECT_EQ(middle.ExtraDim, QStringLiteral("degC"));
    EXPECT_EQ(Ln()->GetSensorCalibItem(2, total).UnCal, 12.0F);

    Ln()->SetSensorCalibItem(0, 0.5F, 0.52F);
    Ln()->SetSensorCalibItem(1, 5, 5.05F);
    Ln()->SetSensorCalibItem(2, 12, 11.9F);
    Ln()->SetSensorCalibAutoExitOn(true);
    Ln()->PrepareCalTableWriteBatch();
    EXPECT_EQ(Run(iLN330, LN330, sys_stat_SendCalData),
              (QStringList{Remote(85), WriteItem(0, 0.5F, 0.52F), WriteItem(1, 5, 5.05F), WriteItem(2, 12, 11.9F),
                           Remote(0)}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    const std::vector<TSimQelCalibrationItem> written = DeviceTable(LN330);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].Output, 0.52F);
    EXPECT_EQ(written[1].Output, 5.05F);
    EXPECT_EQ(written[2].Output, 11.9F);
    WithSims([&] { EXPECT_EQ(LN330->RemoteMode(), 0); });

    for (int i = 0; i < 3; ++i)
        Ln()->SetSensorCalibItem(i, 0, 0);
    Ln()->PrepareCalTableReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, LN330, sys_stat_ReadCalData));
    EXPECT_EQ(Ln()->GetSensorCalibItem(0, total).Output, 0.52F);
    EXPECT_EQ(Ln()->GetSensorCalibItem(1, total).Output, 5.05F);
    EXPECT_EQ(Ln()->GetSensorCalibItem(2, total).Output, 11.9F);
    EXPECT_EQ(Ln()->GetSensorCalibItem(2, total).UnCal, 12.0F);
}

// Without the automatic exit the device stays in the calibration mode, and the next write goes straight
// to the items.
TEST_F(QelCalibrationTableE2ETest, AWriteInTheCalibrationModeNeedsNoNewEntry)
{
    Y()->PrepareCalTableReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iY310, Y310, sys_stat_ReadCalData));
    Y()->SetSensorCalibItem(0, 0.5F, 0.55F);
    Y()->SetSensorCalibItem(1, 5, 5);
    Y()->SetSensorCalibItem(2, 12, 12);
    Y()->PrepareCalTableWriteBatch();
    EXPECT_EQ(Run(iY310, Y310, sys_stat_SendCalData),
              (QStringList{Remote(85), WriteItem(0, 0.5F, 0.55F), WriteItem(1, 5, 5), WriteItem(2, 12, 12)}));
    EXPECT_TRUE(Y()->DeviceIsCalMode());
    Y()->SetSensorCalibItem(0, 0.5F, 0.6F);
    Y()->PrepareCalTableWriteBatch();
    EXPECT_EQ(Run(iY310, Y310, sys_stat_SendCalData),
              (QStringList{WriteItem(0, 0.5F, 0.6F), WriteItem(1, 5, 5), WriteItem(2, 12, 12)}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    EXPECT_EQ(DeviceTable(Y310)[0].Output, 0.6F);
    WithSims([&] { EXPECT_EQ(Y310->RemoteMode(), TSimQelDevice::rmFactoryCalibration); });
}

// One item learnt at the level the device measures now: the device puts it in order and the batch reads it
// back under the number the device gave it; then it is deleted again, and the factory table restored.
TEST_F(QelCalibrationTableE2ETest, OneItemIsLearntReadBackDeletedAndTheTableRestored)
{
    Ln()->PrepareCalTableReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(iLN330, LN330, sys_stat_ReadCalData));
    Ln()->SetSensorCalibAutoExitOn(true);
    Ln()->SetSensorCalibItem(3, 0, 3.7F);
    Ln()->PrepareCalTableOneItemWriteBatch(3, true, true);
    // The sensor measures 3.655 m: the new item is the second of four.
    EXPECT_EQ(Run(iLN330, LN330, sys_stat_SendCalData),
              (QStringList{Remote(85), WriteItem(3 + 128, 0, 3.7F), Req(153, QByteArray(1, '\x01')), ReadItem(1),
                           Remote(0), Req(128)}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    Byte total = 0;
    const THART_QelGenSENSItem learnt = Ln()->GetSensorCalibItem(1, total);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(learnt.Index, 1);
    EXPECT_EQ(learnt.UnCal, 3.655F);
    EXPECT_EQ(learnt.Output, 3.7F);
    WithSims([&] { EXPECT_EQ(LN330->LastClearSensorInfoMode(), 1); });

    Ln()->PrepareCalTableOneItemDelBatch(0);
    EXPECT_EQ(Run(iLN330, LN330, sys_stat_SendCalData),
              (QStringList{Remote(85), Req(152, QByteArray(1, '\0')), Remote(0)}));
    Ln()->GetSensorCalibItem(0, total);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(DeviceTable(LN330)[0].Raw, 3.655F);

    Ln()->PrepareCalTableRestoreBatch();
    EXPECT_EQ(Run(iLN330, LN330, sys_stat_SendCalData),
              (QStringList{Remote(85), Req(152, QByteArray(1, '\xff')), Remote(0)}));
    EXPECT_EQ(Ends, std::vector<bool>{false});
    WithSims([&] { EXPECT_EQ(LN330->Calibration().Items, LN330->Calibration().Factory); });
}
