// The echo store behind the drivers' sink, as the Y320 device object gives it to its driver: the family's
// info-parameter set-up on the store's default list, the rows, samples and window infos the transfers write,
// the hooks by which the store asks for a threshold map and for the device data of its file, and the
// descriptor it shows.
#include "QelY320TestSupport.h"

#include "drivers/DevQelY320.h"
#include "drivers/EchoStoreTransferSink.h"
#include "echo/EchoInfoStorageHolderComp.h"

namespace {

class EchoStoreTransferSinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dev = CreateOwned<THART_QelY320>(nullptr);
        IdentifyY320(Dev.get());
        auto sink = std::make_unique<TEchoStoreTransferSink>();
        Sink = sink.get();
        Dev->SetEchoInfoStorageHolder(std::move(sink));
    }

    TEchoInfoStorageHolder* Store() const { return Sink->Store(); }
    TEchoMapInfoParamItem* Info(int aNumber) const
    {
        return Store()->EchoInfoParameters()->FindItemByParamNumberID(aNumber);
    }

    TOwnedPtr<THART_QelY320> Dev;
    TEchoStoreTransferSink* Sink = nullptr;
    TSimQelY320Device Sim{Y320Id, true};
};

TEST_F(EchoStoreTransferSinkTest, FamilySetUpOnTheStoresDefaultList)
{
    TEchoMapInfoParamItems* items = Store()->EchoInfoParameters();
    EXPECT_EQ(items->GetItem(5)->ItemNumberID(), 34);
    EXPECT_EQ(Info(29), nullptr);
    EXPECT_EQ(Info(5)->Caption(), "Min. distance");
    EXPECT_EQ(Info(72)->Caption(), "Level Amplitude");
    EXPECT_TRUE(Info(34)->UsedOn());
    EXPECT_FALSE(Info(6)->UsedOn());
    EXPECT_FALSE(Info(31)->UsedOn());
    EXPECT_EQ(Info(68)->GroupID(), 2);
    EXPECT_EQ(Info(2029)->GroupID(), 3);
    EXPECT_EQ(Info(3049)->Caption(), "Calibration set: mask 2, width");
    EXPECT_EQ(Info(3050)->Caption(), "Calibration set: mask 2, A/D value");
    EXPECT_EQ(Info(3014), nullptr);
    EXPECT_TRUE(Info(3056)->UplDwnChecked());
    EXPECT_EQ(items->GetSelectedToDownloadItemCount(), 0);
    EXPECT_TRUE(Store()->LFEchoMap()->UplDwlChecked());
    EXPECT_FALSE(Store()->SWEchoMap()->UplDwlChecked());
    EXPECT_EQ(Store()->LFEchoMap()->SampleTimeInUSec(), 0.0);
    EXPECT_EQ(Store()->ThresholdCurveDescriptorSettings(), Dev->ThresholdCurveDescriptorSettings());
}

TEST_F(EchoStoreTransferSinkTest, RowsSamplesAndWindowInfos)
{
    TEchoListRowValues row;
    row.NoIndex = 2;
    row.IndexSPeak = 1;
    row.DistUnitCode = 45;
    row.DistUnitStr = QStringLiteral("m");
    row.DistValue = 2.5;
    row.AmplValue = 18;
    row.AmplADValue = 993;
    row.Valid = true;
    Sink->SetEchoListTableSize(3);
    ASSERT_TRUE(Sink->SetEchoListRow(1, row, true));
    EXPECT_FALSE(Sink->SetEchoListRow(3, row, true));
    TEchoListRowValues back;
    ASSERT_TRUE(Sink->EchoListRow(1, back));
    EXPECT_EQ(back.DistValue, 2.5);
    EXPECT_EQ(back.AmplADValue, 993);
    EXPECT_TRUE(back.Valid);
    // Row 1 carries the selected peak at its own position.
    EXPECT_TRUE(Sink->EchoListHasSelectedPeak());
    Sink->SetEchoListValid(false);
    EXPECT_FALSE(Store()->EchoList()->GetItem(1)->ValueOkValid());

    Sink->AddEchoMapSample(0, 300, 0, 1.5);
    Sink->SetEchoMapSampleDistance(0, 0, 2.5, true);
    Sink->SetEchoMapSampleNegativ(0, 0, true);
    Sink->SetEchoMapSampleDistance(0, 7, 9, true); // no such sample: nothing
    const TEchoMapItem* sample = Store()->LFEchoMap()->GetItem(0);
    EXPECT_EQ(sample->ADValue(), 300);
    EXPECT_EQ(sample->DistValue(), 2.5);
    EXPECT_TRUE(sample->DistValueValid());
    EXPECT_TRUE(sample->Negativ());
    Sink->SetEchoMapOneSampleDistValid(0, true);
    Sink->SetEchoMapIndexOfSampleAtZeroDistance(0, 12);
    EXPECT_TRUE(Store()->LFEchoMap()->OneSampleDistValid());
    EXPECT_EQ(Sink->EchoMapIndexOfSampleAtZeroDistance(0), 12);

    // A window info goes to the map and to its sibling.
    TEchoMapWinInfoValues info;
    info.StartPozIndex = 40;
    info.WidthItemCount = 64;
    info.StartPozDist = 3.5;
    info.Valid = true;
    Sink->SetEchoMapWinInfo(0, info);
    EXPECT_EQ(Store()->LFEchoMap()->EchoMapWinInfo()->StartPozIndex(), 40);
    EXPECT_EQ(Store()->LWEchoMap()->EchoMapWinInfo()->StartPozIndex(), 40);
    EXPECT_EQ(Store()->SFEchoMap()->EchoMapWinInfo()->StartPozIndex(), -1);

    Sink->SetMeasuredDistance(13.0, QStringLiteral("m"), 45, true);
    EXPECT_EQ(Store()->MDistValue(), 13.0);
    EXPECT_TRUE(Store()->MDistValueValid());
}

TEST_F(EchoStoreTransferSinkTest, TheStoreAsksTheDriver)
{
    // The descriptor and the LF map from the device, then the store's own request rebuilds the map.
    Dev->PrepareReadSupportedEchoListAndMapsReadBatch(true, false, true, false, false);
    RunBatchOnSim(Dev.get(), Sim);
    ASSERT_GT(Store()->ThresholdMap()->Count(), 0);
    Store()->ThresholdMap()->DelAllItems();
    EXPECT_TRUE(Store()->StartReCalcThresholdMaps());
    EXPECT_NE(Store()->ThresholdMap()->GetItemByGroupIDAndTypeID(110000, 701), nullptr);
    // The echo data file carries the device's identity from the driver.
    const QByteArray file = Store()->SaveToBytes(false);
    EXPECT_TRUE(file.contains("DeviceIdentifyInfo"));
    // A store that goes first leaves the driver's descriptor alone.
    Dev->SetEchoInfoStorageHolder(nullptr);
    EXPECT_FALSE(Dev->ThresholdCurveDescriptorSettings()->UserSettingsSet() == nullptr);
}

TEST(DevQelY320Test, TheDeviceObjectGivesItsDriverAStore)
{
    TOwnedPtr<TDev_HARTQelY320> device = CreateOwned<TDev_HARTQelY320>(nullptr, 1, 0);
    auto* driver = dynamic_cast<THART_QelY320*>(device->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    auto* sink = dynamic_cast<TEchoStoreTransferSink*>(driver->EchoInfoStorageHolder());
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->Store()->ThresholdCurveDescriptorSettings(), driver->ThresholdCurveDescriptorSettings());
}

} // namespace
