// The echo transfers of the table-page driver into an echo store: the echo list by rows (command 136) and by
// pages, the sampled maps and their 12-bit packing, the one-sample distance from the sound velocity and the
// medium temperature, the A/D values of the echo list, the combined read batches, the write of selected info
// parameters and the device data of the ".dat" header.
#include "QelTableDriverTestSupport.h"

#include "hart/ValueConvert.h"
#include "platform/XmlDoc.h"

#include "drivers/logdBFnc.h"

#include <algorithm>
#include <cmath>

// The file's own names, apart from those of the files compiled with it.
namespace QelTableEchoTestFile {

namespace {

using TTriples = std::vector<std::tuple<int, int, int>>;

constexpr Word SimType = 0x3C;
constexpr Cardinal SimId = 0x123456;

// Info parameters as the store lists them: position 12 is the sound velocity.
const int InfoNumbers[] = {3, 7, 64, 67, 68, 98, 29, 30, 31, 32, 33, 34, 65};

class QelTableEchoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dev = CreateOwned<TTestTableDriver>(nullptr);
        IdentifyQelDevice(Dev.get(), SimType, SimId);
        auto store = std::make_unique<TFakeEchoTransferSink>();
        Store = store.get();
        for (int number : InfoNumbers)
            Store->AddInfoParam(number);
        Dev->SetEchoInfoStorageHolder(std::move(store));
    }

    std::vector<TQelRequest> Run() { return RunBatchOnSim(Dev.get(), Sim); }

    // The info parameters take the device's values (as a parameter read would leave them).
    void ReadInfoParams()
    {
        Dev->PrepareEchoListReadBatchSimpleCmds();
        Run();
    }

    TEchoInfoParamValues& Info(int aNumber)
    {
        for (TEchoInfoParamValues& p : Store->InfoParams)
            if (p.ParamItemNID == aNumber)
                return p;
        static TEchoInfoParamValues none;
        return none;
    }

    TOwnedPtr<TTestTableDriver> Dev;
    TFakeEchoTransferSink* Store = nullptr;
    TSimQelTableDevice Sim{SimType, SimId, 5};
};

TEST(EchoMapSamplesTest, TwelveBitUnpacking)
{
    const Byte group[] = {0x34, 0x12, 0x56};
    Word a = 0, b = 0;
    UnpackEchoMapSamples(group, a, b);
    EXPECT_EQ(a, 0x234);
    EXPECT_EQ(b, 0x156);
    bool na = false, nb = true;
    const Byte signedGroup[] = {0x35, 0xF2, 0x56};
    UnpackEchoMapSamplesWithSign(signedGroup, a, na, b, nb);
    EXPECT_EQ(a, 0x234);
    EXPECT_TRUE(na);
    EXPECT_EQ(b, 0xF56);
    EXPECT_FALSE(nb);
}

TEST_F(QelTableEchoTest, StoreHooksAndSampleTimes)
{
    EXPECT_EQ(Store->Maps[0].SampleTime, 97.65625);
    EXPECT_EQ(Store->Maps[1].SampleTime, 97.65625);
    EXPECT_EQ(Store->Maps[2].SampleTime, 9.765625);
    EXPECT_EQ(Store->Maps[3].SampleTime, 9.765625);
    ASSERT_TRUE(Store->HeaderWriter);
    // The read set of the test driver holds all four maps; a set without SF and SW disables them.
    EXPECT_TRUE(Store->Maps[1].Enabled);
    Dev->ReadSet = 0x2F;
    Dev->CheckSupportedFastPageTablesAndSetEchoMapTablesEnabledState();
    EXPECT_TRUE(Store->Maps[0].Enabled);
    EXPECT_FALSE(Store->Maps[1].Enabled);
    EXPECT_TRUE(Store->Maps[2].Enabled);
    EXPECT_FALSE(Store->Maps[3].Enabled);
}

TEST_F(QelTableEchoTest, EchoListRowByRow)
{
    Dev->PrepareEchoListOnlyReadBatchSimpleCmds();
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{136, 0, -1}, {136, 1, -1}, {136, 2, -1}, {136, 3, -1}}));
    ASSERT_EQ(Store->Rows.size(), 3u);
    const TEchoListRowValues& row = Store->Rows[1];
    EXPECT_EQ(row.NoIndex, 2);
    EXPECT_EQ(row.IndexSPeak, 1);
    EXPECT_EQ(row.DistValue, 2.5);
    EXPECT_EQ(row.DistUnitCode, 45);
    EXPECT_EQ(row.DistUnitStr, QStringLiteral("m"));
    EXPECT_EQ(row.AmplValue, 18.0);
    EXPECT_EQ(row.AmplUnitCode, 244);
    EXPECT_TRUE(row.Valid);
    // Without parameters the last row ends the refresh.
    EXPECT_EQ(Store->RefreshLog, (QStringList{QStringLiteral("set"), QStringLiteral("clear")}));

    // Index 0 only resizes the list and starts the refresh.
    Store->RefreshLog.clear();
    Dev->RdEchoListPairCmd136(0);
    TakeFrame(Dev.get());
    ASSERT_EQ(FeedAnswer(Dev.get(), 136, ES() + TBytes{5, 0, 1, 45} + FloatBytes(9) + FloatBytes(9)), cerr_OK);
    EXPECT_EQ(Store->Rows.size(), 5u);
    EXPECT_EQ(Store->Rows[0].DistValue, 0.0);
    EXPECT_TRUE(Store->Refresh);
    // A row the list no longer has changes only the size.
    Dev->RdEchoListPairCmd136(4);
    TakeFrame(Dev.get());
    ASSERT_EQ(FeedAnswer(Dev.get(), 136, ES() + TBytes{2, 4, 1, 45} + FloatBytes(9) + FloatBytes(9)), cerr_OK);
    EXPECT_EQ(Store->Rows.size(), 2u);
    // The answer for another row is a late answer to its request: refused, nothing changes.
    Dev->RdEchoListPairCmd136(1);
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 136, ES() + TBytes{2, 2, 1, 45} + FloatBytes(9) + FloatBytes(9)), cerr_FRAMEERROR);
    EXPECT_TRUE(Dev->AnswerNotForRequest());
    EXPECT_EQ(Store->Rows[0].DistValue, 0.0);
    EXPECT_EQ(Store->Rows[1].DistValue, 0.0);
    // Too short: nothing changes.
    EXPECT_EQ(FeedAnswer(Dev.get(), 136, ES() + TBytes{7, 1, 1, 45} + FloatBytes(9)), cerr_UNKOWNCMD);
    EXPECT_EQ(Store->Rows.size(), 2u);
}

TEST_F(QelTableEchoTest, EchoListRowByRowWithInfoParameters)
{
    Dev->PrepareEchoListReadBatchSimpleCmds();
    const std::vector<TQelRequest> sent = Run();
    std::vector<int> commands = Commands(sent);
    EXPECT_EQ(std::vector<int>(commands.begin(), commands.begin() + 4), (std::vector<int>{136, 136, 136, 136}));
    EXPECT_EQ(int(sent.size()), 4 + int(std::size(InfoNumbers)));
    EXPECT_EQ(Info(65).Value, 340.0);
    EXPECT_EQ(Info(65).ValueUnitCode, 21);
    EXPECT_EQ(Store->InfoParamUnitTexts.back(), QStringLiteral("m/s"));
    // The refresh lasts until the parameters are in.
    EXPECT_EQ(Store->RefreshLog, (QStringList{QStringLiteral("set"), QStringLiteral("clear")}));

    // No info parameter to read: the refresh still ends.
    for (TEchoInfoParamValues& p : Store->InfoParams)
        p.UplDwlChecked = false;
    Store->RefreshLog.clear();
    Dev->PrepareEchoListReadBatchSimpleCmds();
    EXPECT_EQ(Commands(Run()), (std::vector<int>{136, 136, 136, 136}));
    EXPECT_FALSE(Store->Refresh);
}

TEST_F(QelTableEchoTest, EchoListByPages)
{
    Sim.EchoList().clear();
    for (int i = 0; i < 25; ++i)
        Sim.EchoList().push_back({Single(i) / 2, Single(i)});
    Sim.SetEchoDistanceUnit(44);
    Dev->PrepareEchoListOnlyReadBatchWFTPg();
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{144, 3, 0}, {144, 3, 1}, {144, 3, 2}}));
    ASSERT_EQ(Store->Rows.size(), 25u);
    EXPECT_EQ(Store->Rows[24].NoIndex, 25);
    EXPECT_EQ(Store->Rows[24].DistValue, 12.0);
    EXPECT_EQ(Store->Rows[24].DistUnitCode, 44);
    EXPECT_EQ(Store->Rows[13].AmplValue, 13.0);
    // The store's refresh flag brackets the read, so that a read cut off (here before its first answer)
    // leaves it set; with or without the info parameters.
    EXPECT_EQ(Store->RefreshLog, (QStringList{QStringLiteral("set"), QStringLiteral("clear")}));
    for (void (TTestTableDriver::*prepare)() : {&TTestTableDriver::PrepareEchoListOnlyReadBatchWFTPg,
                                                &TTestTableDriver::PrepareEchoListAndParamReadBatchWFTPg}) {
        Store->RefreshLog.clear();
        (Dev.get()->*prepare)();
        TBatchWalker walker(Dev->BatchList());
        ASSERT_EQ(walker.Start(), TBatchWalker::bwr_Send);
        EXPECT_EQ(Store->RefreshLog, QStringList{QStringLiteral("set")});
        EXPECT_TRUE(Store->Refresh);
    }
}

TEST_F(QelTableEchoTest, EchoMapPages)
{
    struct TCase
    {
        int Samples;
        TTriples Requests;
    };
    const TCase cases[] = {
        {81, {{144, 4, 0}, {144, 4, 1}}},
        {80, {{144, 4, 0}}},
        {0, {{144, 4, 0}}},
        {200, {{144, 4, 0}, {144, 4, 1}, {144, 4, 2}}},
    };
    for (const TCase& c : cases) {
        Sim.EchoMap(0).clear();
        for (int i = 0; i < c.Samples; ++i)
            Sim.EchoMap(0).push_back(Word(4095 - i));
        Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
        EXPECT_EQ(CmdsWithTwoBytes(Run()), c.Requests) << c.Samples;
        ASSERT_EQ(Store->Maps[0].Samples.size(), size_t(c.Samples));
        if (c.Samples > 0) {
            EXPECT_EQ(Store->Maps[0].Samples.back().ADValue, 4095 - (c.Samples - 1));
        }
        EXPECT_FALSE(Store->Maps[0].Refresh);
    }
    // The other maps go to their own positions.
    Dev->PrepareSWEchoMapOnlyReadBatchWFTPg();
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{144, 7, 0}}));
    EXPECT_EQ(Store->Maps[3].Samples.size(), 20u);
    EXPECT_EQ(Store->Maps[3].Samples[1].ADValue, 1537);
}

TEST_F(QelTableEchoTest, OneSampleDistanceFromSoundVelocityAndTemperature)
{
    ReadInfoParams();
    struct TCase
    {
        double P3;
        double P7, P64;
        double Factor;
    };
    const TCase cases[] = {
        {5, 20, 25, 1.0},                     // P3 not 0: the medium temperature P7
        {0, 20, 25, 264373.0 / 262144},       // P3 = 0: P64
        {5, -70, 20, 0.8724699},              // beyond the table
    };
    for (const TCase& c : cases) {
        Info(3).Value = c.P3;
        Info(7).Value = c.P7;
        Info(64).Value = c.P64;
        Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
        Run();
        EXPECT_NEAR(Store->Maps[0].OneSampleDistance, 0.0166015625 * c.Factor, 1e-12) << c.P3 << " " << c.P7;
        EXPECT_EQ(Store->Maps[0].OneSampleUnit, 45);
    }
    // The short-window maps sample ten times faster.
    Info(3).Value = 5;
    Info(7).Value = 20;
    Dev->PrepareLWEchoMapOnlyReadBatchWFTPg();
    Run();
    EXPECT_NEAR(Store->Maps[2].OneSampleDistance, 0.00166015625, 1e-12);
    // Sample distances: index x one-sample distance plus the hardware offset (code 9300: none), amplitudes
    // from the A/D references P67 and P68.
    const TFakeEchoTransferSink::TMap& lf = Store->Maps[0];
    EXPECT_NEAR(lf.Samples[10].DistValue, 10 * lf.OneSampleDistance, 1e-12);
    EXPECT_EQ(lf.Samples[10].DistUnitCode, 45);
    EXPECT_DOUBLE_EQ(lf.Amplitudes[10], ADValueToDecibel(lf.Samples[10].ADValue, 200, 3800, 2));

    // A feet-per-second velocity gives the distance in feet, converted to metres.
    Info(65).ValueUnitCode = 20;
    Info(65).Value = 1000;
    Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
    Run();
    double metres = 0;
    ASSERT_TRUE(Dev->ValueUnitConverter()->ConvertValueByUnitCode(1000 * 97.65625e-6 / 2, 44, 45, metres));
    EXPECT_NEAR(metres, 1000 * 97.65625e-6 / 2 * 0.3048, 1e-6);
    EXPECT_DOUBLE_EQ(Store->Maps[0].OneSampleDistance, metres);
    // Without a sound-velocity item in use the map keeps its one-sample distance.
    Store->InfoParams[12].UsedOn = false;
    Info(65).Value = 1;
    Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
    Run();
    EXPECT_DOUBLE_EQ(Store->Maps[0].OneSampleDistance, metres);
}

TEST_F(QelTableEchoTest, EchoListADValuesFromTheLFMap)
{
    ReadInfoParams();
    // Row 1 at 2.5 m lies on LF sample 151 (0.0166015625 m a sample).
    Sim.EchoMap(0).assign(200, 100);
    Sim.EchoMap(0)[150] = 900;
    Sim.EchoMap(0)[151] = 500;
    Sim.EchoMap(0)[152] = 800;
    Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
    Run();
    ASSERT_EQ(Store->Rows.size(), 3u);
    EXPECT_EQ(Store->Rows[1].AmplADValue, 900); // both neighbours higher: the lower one wins
    // Without the map the A/D value comes from the amplitude and P68.
    ASSERT_TRUE(Dev->RefreshEchoListADValues(false));
    EXPECT_EQ(Store->Rows[1].AmplADValue, Word(std::nearbyint(std::pow(10.0, 18.0 / 20) * 3800)));
    auto bare = CreateOwned<TTestTableDriver>(nullptr);
    EXPECT_FALSE(bare->RefreshEchoListADValues(false));
}

TEST_F(QelTableEchoTest, CombinedEchoListAndLFMapRead)
{
    Dev->PrepareEchoListAndLFEchoMapReadBatch(true);
    const std::vector<TQelRequest> sent = Run();
    TTriples expected = {{201, 1, -1}, {144, 3, 0}, {144, 0, 0}, {144, 0, 2}, {144, 0, 3}, {144, 0, 6},
                         {144, 0, 9}, {144, 4, 0}, {144, 4, 1}, {141, -1, -1}, {201, 255, -1}};
    EXPECT_EQ(CmdsWithTwoBytes(sent), expected);
    EXPECT_EQ(Sim.LastSweepMode(), 255);
    EXPECT_EQ(Store->RefreshLog, (QStringList{QStringLiteral("set"), QStringLiteral("clear")}));
    EXPECT_EQ(Store->Maps[0].Samples.size(), 100u);
    EXPECT_EQ(Info(68).Value, 3800.0);
    EXPECT_TRUE(Dev->EchoListMapAllInfoParamFirstReadSuccessOk());

    // Refreshing only the info parameters of group 2 after a complete read.
    Store->InfoParamGroups[3] = 2; // parameter 67
    Dev->PrepareEchoListAndLFEchoMapReadBatch(false);
    const TTriples refresh = CmdsWithTwoBytes(Run());
    EXPECT_EQ(std::count(refresh.begin(), refresh.end(), std::make_tuple(144, 0, 6)), 1);
    EXPECT_EQ(std::count_if(refresh.begin(), refresh.end(), [](auto& t) { return std::get<1>(t) == 0; }), 1);

    // Without the page commands: the echo list row by row with the info parameters.
    Dev->Supported = false;
    Dev->PrepareEchoListAndLFEchoMapReadBatch(true);
    EXPECT_EQ(Commands(Run()).front(), 136);
}

TEST_F(QelTableEchoTest, SelectedListAndMapsRead)
{
    EXPECT_FALSE(Dev->PrepareReadSelectedEchoListAndMapsReadBatch(0, false, true, true, false, false));
    Store->Maps[1].WinInfoUplDwlChecked = true;
    ASSERT_TRUE(Dev->PrepareReadSelectedEchoListAndMapsReadBatch(FastPageBit(tTSupM_EchoList)
                                                                     | FastPageBit(tTSupM_SFEchoMap),
                                                                 false, true, true, true, true));
    const TTriples sent = CmdsWithTwoBytes(Run());
    EXPECT_EQ(sent.front(), std::make_tuple(201, 129, -1));
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::make_tuple(144, 3, 0)), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::make_tuple(144, 5, 0)), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), std::make_tuple(144, 4, 0)), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::make_tuple(202, -1, -1)), sent.end());
    EXPECT_EQ(sent.back(), std::make_tuple(201, 255, -1));
    EXPECT_FALSE(Store->Refresh);
    // The SF window from the sweep block: 15 samples from the short window position.
    const TEchoMapWinInfoValues& info = Store->Maps[1].WinInfo;
    EXPECT_EQ(info.StartPozIndex, 100);
    EXPECT_EQ(info.WidthItemCount, 15);
    EXPECT_EQ(info.Height, 4096.0);
    EXPECT_FALSE(info.Valid); // the SF map has 50 samples: no sample at 100
    EXPECT_NEAR(info.WidthInDist, 15 * Store->Maps[1].OneSampleDistance, 1e-12);
    EXPECT_EQ(Store->Maps[3].WinInfo.StartPozIndex, 100); // copied to the sibling

    // With the up/download marks consulted, an unmarked map is left out.
    Store->Maps[1].UplDwlChecked = false;
    ASSERT_TRUE(Dev->PrepareReadSelectedEchoListAndMapsReadBatch(FastPageBit(tTSupM_SFEchoMap), true, true, false,
                                                                 false, false));
    const TTriples marked = CmdsWithTwoBytes(Run());
    EXPECT_EQ(std::find(marked.begin(), marked.end(), std::make_tuple(144, 5, 0)), marked.end());
    EXPECT_NE(marked.back(), std::make_tuple(201, 255, -1));
}

TEST_F(QelTableEchoTest, WriteOfSelectedInfoParameters)
{
    EXPECT_FALSE(Dev->PrepareWriteEchoInfoAllSelectedToDownloadParam());
    Info(29).SelectedToDownload = true;
    Info(29).Value = 12.5;
    Sim.SetRemoteMode(0);
    ASSERT_TRUE(Dev->PrepareWriteEchoInfoAllSelectedToDownloadParam());
    const std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(Commands(sent), (std::vector<int>{130, 132, 130}));
    EXPECT_EQ(Sim.ParameterValue(29), 12.5);
    EXPECT_FALSE(Info(29).SelectedToDownload);
    EXPECT_EQ(Info(29).Value, 12.5);
}

TEST_F(QelTableEchoTest, DeviceDataOfTheEchoFileHeader)
{
    pugi::xml_document doc;
    pugi::xml_node header = doc.append_child("ExtendedHeaderData");
    ASSERT_TRUE(Store->HeaderWriter(header));
    EXPECT_EQ(XmlNodeToBytes(header, TXmlFormat::Raw),
              QByteArray("<ExtendedHeaderData><DeviceIdentifyInfo><DevTypeID>60</DevTypeID><DevSubTypeID>0</DevSubTypeID>"
                         "<DevID>1193046</DevID></DeviceIdentifyInfo></ExtendedHeaderData>"));

    TDevInfoDevStaticControllersFwVersionsType fw;
    fw.MainCFwVer.MajorVer = 1;
    fw.MainCFwVer.MinorVer = 5;
    fw.MainCFwVer.SpecVer = 2;
    fw.SubC02Used = true;
    fw.SubC02FwVer.MajorVer = 3;
    Dev->DeviceIdentData()->SetDevFwInfo(fw);
    pugi::xml_document doc2;
    pugi::xml_node header2 = doc2.append_child("ExtendedHeaderData");
    ASSERT_TRUE(Dev->AddExtendedDataToEchoFileHeader(header2));
    pugi::xml_node fwNode = header2.child("FwInfoData");
    // The main controller's minor part in two digits, as the window and the parameter file write the version.
    EXPECT_STREQ(fwNode.attribute("MainC").value(), "2:1.05");
    EXPECT_STREQ(fwNode.attribute("Sub02C").value(), "0:3.0");
    EXPECT_FALSE(fwNode.attribute("Sub01C"));
    EXPECT_FALSE(Dev->AddExtendedDataToEchoFileHeader(pugi::xml_node()));
}

} // namespace

} // namespace QelTableEchoTestFile
