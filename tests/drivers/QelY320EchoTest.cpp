// The Y320's echo data: the sample grid from the calibration coefficients and its conversions, the LF map
// pages with their sign flags, the echo list read pair by pair in calibration operating mode, the end of the
// echo reads, and the threshold-descriptor pages of table 12 read, decoded, written and mirrored into the
// info parameters.
#include "QelY320TestSupport.h"

#include <cmath>
#include <cstring>
#include <limits>

// The file's own names, apart from those of the files compiled with it.
namespace QelY320EchoTestFile {

namespace {

using TCmds = std::vector<std::pair<int, int>>;

constexpr Byte UnitCm = 48;

Word LE16Of(const QByteArray& aPage, int aAt)
{
    return Word(Byte(aPage[aAt]) | (Byte(aPage[aAt + 1]) << 8));
}

float LESingleOf(const TBytes& aData, size_t aAt)
{
    const quint32 bits = quint32(aData[aAt]) | (quint32(aData[aAt + 1]) << 8) | (quint32(aData[aAt + 2]) << 16)
                         | (quint32(aData[aAt + 3]) << 24);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PutLESingleAt(QByteArray& aPage, int aAt, float aValue)
{
    quint32 bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    for (int i = 0; i < 4; ++i)
        aPage[aAt + i] = char(bits >> (8 * i));
}

// Page-content offsets (the page's own bytes, after table and page).
constexpr int PgEnabled = 3;
constexpr int PgMultiplier1 = 11;
constexpr int PgMidPointAD = 47;
constexpr int PgMask1Distance = 55;

class QelY320EchoTest : public QelY320Fixture
{
protected:
    void ReadDescriptor()
    {
        Dev->PrepareReadTresholdCurveDescriptorInfo();
        Run();
    }
};

TEST_F(QelY320EchoTest, SampleGridFromTheCoefficients)
{
    // Without coefficients a sample's distance is its position and no distance can be placed.
    EXPECT_EQ(Dev->CoarseIndexToDistance(150, 45), 150.0);
    EXPECT_EQ(Dev->DistanceToCoarseIndex(45, 0, 13.0, 0), -1);
    EXPECT_EQ(Dev->DistanceWidthToCoarseWidth(45, 1.25), 0);

    // The request marks the coefficients not valid until their answer comes.
    ASSERT_TRUE(Dev->ReadSweepControl_Cmd202());
    TakeFrame(Dev.get());
    EXPECT_FALSE(Info(2027)->ValueValid);
    EXPECT_EQ(FeedAnswer(Dev.get(), 202, ES() + TBytes(19, 0)), cerr_UNKOWNCMD);
    EXPECT_FALSE(Info(2027)->ValueValid);
    ReadCoefficients();
    for (int number : {2026, 2027, 2028, 2029})
        EXPECT_TRUE(Info(number)->ValueValid) << number;
    EXPECT_EQ(Info(2026)->ValueUnitCode, 0);
    EXPECT_EQ(Info(2029)->ValueUnitCode, 45);
    EXPECT_TRUE(Store->Maps[0].OneSampleDistValid);
    EXPECT_DOUBLE_EQ(Store->Maps[0].OneSampleDistance, 0.25);
    EXPECT_EQ(Store->Maps[0].OneSampleUnit, 45);

    struct TCase
    {
        Integer ZeroIndex;
        double DistOf150;
    };
    for (const TCase& c : {TCase{-1, 13.0}, TCase{120, 7.5}}) {
        Store->Maps[0].IndexOfSampleAtZeroDistance = c.ZeroIndex;
        EXPECT_DOUBLE_EQ(Dev->CoarseIndexToDistance(150, 45), c.DistOf150) << c.ZeroIndex;
        EXPECT_NEAR(Dev->CoarseIndexToDistance(150, UnitCm), c.DistOf150 * 100, 1e-9) << c.ZeroIndex;
        // The zero-distance index moves only the distances shown.
        EXPECT_EQ(Dev->DistanceToCoarseIndex(45, 0, 13.0, 0), 150) << c.ZeroIndex;
    }
    EXPECT_EQ(Dev->DistanceToCoarseIndex(UnitCm, 0, 1300.0, 0), 150);
    // Halves go to the even neighbour.
    EXPECT_EQ(Dev->DistanceToCoarseIndex(45, 0, 13.125, 0), 150);
    EXPECT_EQ(Dev->DistanceToCoarseIndex(45, 0, 13.375, 0), 152);
    EXPECT_EQ(Dev->DistanceWidthToCoarseWidth(45, 1.25), 5);
    EXPECT_EQ(Dev->DistanceWidthToCoarseWidth(45, 0), 0);
    EXPECT_EQ(Dev->AmplDecibelToADValue(0), 125);
    EXPECT_EQ(Dev->AmplDecibelToADValue(20), 1250);

    // A coefficient that is no number cannot place a sample.
    Sim.Coefficients()[0] = std::numeric_limits<float>::quiet_NaN();
    ReadCoefficients();
    EXPECT_FALSE(Info(2026)->ValueValid);
    EXPECT_FALSE(Store->Maps[0].OneSampleDistValid);
}

TEST_F(QelY320EchoTest, LFMapPagesOnTheSampleGrid)
{
    Store->ListDistUnit = 45;
    ReadCoefficients();
    Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
    const std::vector<TQelRequest> sent = Run();
    // 200 samples: three pages, the third with 40 of them.
    EXPECT_EQ(CmdsWithTwoBytes(sent), (std::vector<std::tuple<int, int, int>>{{144, 4, 0}, {144, 4, 1}, {144, 4, 2}}));
    const TFakeEchoTransferSink::TMap& lf = Store->Maps[0];
    ASSERT_EQ(lf.Samples.size(), 200u);
    EXPECT_EQ(Dev->PossibleTablePageCount(), 3);
    EXPECT_DOUBLE_EQ(lf.Samples[150].DistValue, 13.0);
    EXPECT_TRUE(lf.DistValid[150]);
    EXPECT_EQ(lf.Samples[150].ADValue, 2000);
    EXPECT_EQ(lf.Amplitudes[150], 0.0);
    // Bit 0 is the sign flag, and is cleared.
    EXPECT_TRUE(lf.Negativ[160]);
    EXPECT_EQ(lf.Samples[160].ADValue, 300);
    EXPECT_FALSE(lf.Negativ[159]);
    EXPECT_EQ(lf.DistUnitCode, 45);

    // The end of the read takes the map's highest sample as the threshold ceiling.
    Dev->DoLFEchoMapReadFinished();
    EXPECT_EQ(Dev->MaxPossibleThreholdADValue(), 2000);
    EXPECT_EQ(Dev->MaxThresholdADValue(), 2200);
    EXPECT_EQ(Store->Measured.Sets, 1);
    EXPECT_FALSE(Store->Measured.Valid);
    // The next read starts the ceiling again.
    Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
    Dev->SetMaxPossibleThreholdADValue(5);
    Run();
    EXPECT_EQ(Dev->MaxPossibleThreholdADValue(), -1);
    EXPECT_EQ(Dev->MaxThresholdADValue(), 4095);
}

TEST_F(QelY320EchoTest, MeasuredDistanceFollowsTheSelectedPeak)
{
    Dev->ClearBatchList();
    Dev->AddBatchListItem([this] { return Dev->ReadDeviceVariablesExtCmd141(); });
    Run();
    for (bool peak : {false, true}) {
        Store->Rows.assign(3, TEchoListRowValues{});
        for (auto& row : Store->Rows)
            row.IndexSPeak = peak ? 1 : -1;
        Dev->DoEchoListReadFinished();
        EXPECT_EQ(Store->Measured.Valid, peak);
        EXPECT_FLOAT_EQ(Store->Measured.Distance, Sim.Variable(1)->Value) << "the distance the device measures";
        EXPECT_EQ(Store->Measured.UnitCode, 45);
        EXPECT_EQ(Store->RefreshLog.last(), "clear");
    }
}

TEST_F(QelY320EchoTest, EchoPairsInCalibrationOperatingMode)
{
    struct TCase
    {
        Integer EndIndex;
        std::vector<int> Pairs;
    };
    const TCase cases[] = {{-1, {0, 1, 2, 3}}, {2, {0, 1, 2}}, {-2, {0, 2}}};
    Dev->SetDeviceCalUzemMod(true);
    for (const TCase& c : cases) {
        Store->Rows.clear();
        Dev->SetEnabledReadEchomapAtPolling(true, c.EndIndex);
        EXPECT_EQ(Dev->EchomapReadEndIndex(), c.EndIndex);
        Dev->PrepareMeasBatch();
        std::vector<int> pairs;
        for (const TQelRequest& r : Run())
            if (r.Cmd == 136)
                pairs.push_back(r.Data[0]);
        EXPECT_EQ(pairs, c.Pairs) << c.EndIndex;
        ASSERT_EQ(Store->Rows.size(), 3u);
        EXPECT_FALSE(Store->Refresh) << c.EndIndex;
        const TEchoListRowValues& row = Store->Rows[1];
        EXPECT_TRUE(row.Valid);
        EXPECT_DOUBLE_EQ(row.DistValue, 2.5);
        EXPECT_EQ(row.AmplADValue, Dev->AmplDecibelToADValue(18.0));
        EXPECT_EQ(row.AmplUnitCode, 244);
    }
    Dev->SetEnabledReadEchomapAtPolling(false, 7);
    EXPECT_EQ(Dev->EchomapReadEndIndex(), -1);
}

TEST_F(QelY320EchoTest, DescriptorPageDecodedIntoTheUserSet)
{
    Sim.SetParameterValue(34, 100); // the device's threshold offset, read with the page
    ReadDescriptor();
    EXPECT_EQ(Store->InfoParams[5].Value, 100);
    const TTHSettingsType* user = Desc()->UserSettingsSet();
    EXPECT_TRUE(Desc()->Valid());
    EXPECT_EQ(Desc()->InitedValue(), 1);
    EXPECT_EQ(Desc()->TxPkAmplitude(), 900);
    EXPECT_EQ(Desc()->DistanceUnitCode(), 45);
    EXPECT_EQ(Desc()->ThresholdOffsetValue(), 100.0);
    EXPECT_TRUE(user->Enabled());
    EXPECT_TRUE(user->Valid());
    EXPECT_NEAR(user->GainMultipliers2(), 2.111, 1e-6);
    EXPECT_EQ(user->Aut_width_rel(), 10);
    EXPECT_DOUBLE_EQ(user->Aut_width_abs(), 0.5);
    struct TPoint
    {
        Integer Id;
        Word DistCoarse, WidthCoarse, ADC, DevADC;
        bool Valid, Enabled;
    };
    // 5.5 m is sample 120, 13 m 150, 40 m 258; the mask at 20.5 m is sample 180, 2.5 m wide is 10 samples.
    const TPoint points[] = {{1, 120, 0, 1300, 1200, true, true},  {2, 150, 0, 900, 800, true, true},
                             {3, 258, 0, 700, 600, true, true},    {4, 180, 10, 1100, 1000, true, true},
                             // A mask at distance 0 is neither enabled nor valid.
                             {5, 98, 0, 100, 0, false, false}};
    for (const TPoint& p : points) {
        const TThresholdSettingsItems* items = p.Id <= 3 ? UserMain() : UserMasks();
        const TThresholdSettingsItem* item = items->FoundItemByTSItemID(p.Id);
        ASSERT_NE(item, nullptr) << p.Id;
        EXPECT_EQ(item->DistCoarse(), p.DistCoarse) << p.Id;
        EXPECT_EQ(item->WidthCoarse(), p.WidthCoarse) << p.Id;
        EXPECT_EQ(item->ADCValue(), p.ADC) << p.Id;
        EXPECT_EQ(item->DevADCValue(), p.DevADC) << p.Id;
        EXPECT_EQ(item->ValueOkValid(), p.Valid) << p.Id;
        EXPECT_EQ(item->Enabled(), p.Enabled) << p.Id;
    }
    // Each mask in the slot it came from.
    EXPECT_EQ(UserMasks()->GetItem(0)->TSItemID(), 4);
    // The mirror in the info parameters: the A/D values as the threshold curve holds them, offset included.
    for (auto [number, value] : {std::pair{3000, 1.0}, {3001, 900.0}, {3021, 120.0}, {3022, 1300.0}, {3025, 258.0},
                                 {3033, 180.0}, {3034, 10.0}, {3035, 1100.0}, {3015, 30.0}})
        EXPECT_EQ(Info(number)->Value, value) << number;
    const auto unitOf = [&](int aNumber) { return Store->InfoParamUnitTexts[size_t(Store->InfoPosition(aNumber))]; };
    EXPECT_EQ(unitOf(3022), "ADInc.");
    EXPECT_EQ(unitOf(3021), "samples");
    // A read of the coefficients waits for their answer only: the descriptor's rows stay known.
    ASSERT_TRUE(Dev->ReadSweepControl_Cmd202());
    EXPECT_FALSE(Info(2027)->ValueValid);
    EXPECT_TRUE(Info(3022)->ValueValid);
    // The calibration set is not asked for: its mirror stays.
    EXPECT_EQ(Info(3027)->Value, 0.0);
    // The coefficients are known now: the next read skips command 202 (the offset is read every time).
    ReadDescriptor();
    Dev->PrepareReadTresholdCurveDescriptorInfo();
    EXPECT_EQ(CmdsWithFirstByte(Run()), (TCmds{{131, 34}, {144, 12}}));
}

// Through a gain other than 1 the way from the shown A/D value back to the device's loses a count: a point the
// user did not edit goes back as the device holds it, an edited one as (shown - offset) / gain, truncated.
TEST_F(QelY320EchoTest, APointNotEditedGoesBackAsTheDeviceHoldsItWhateverTheGain)
{
    ReadCoefficients();
    Sim.SetParameterValue(34, 34);
    QByteArray& page = Sim.DescriptorPage(0);
    page[9] = 1; // gain step 1: multiplier 2.111
    const QByteArray before = page;
    ReadDescriptor();
    EXPECT_EQ(UserMain()->MidPoint()->ADCValue(), 1722); // 2.111 x 800 + 34 = 1722.8
    TThresholdSettingsItem* start = UserMain()->StartPoint();
    start->SetADCValue(2000);
    start->SetModified(true);
    Dev->PrepareWriteTresholdCurveDescriptorInfo();
    Run();
    QByteArray expected = before;
    const int sent = int((2000 - 34) / 2.111F); // 931
    expected[41] = char(sent & 0xFF);
    expected[42] = char(sent >> 8);
    EXPECT_EQ(Sim.DescriptorPage(0).toHex(), expected.toHex());
}

TEST_F(QelY320EchoTest, DescriptorPagesThatFailTheirChecks)
{
    // Without coefficients good points lie outside any map.
    ASSERT_TRUE(Dev->ReadThresholdDescriptorPage());
    TakeFrame(Dev.get());
    const QByteArray page = Sim.DescriptorPage(0);
    const TBytes payload(page.begin(), page.end());
    // One byte short: refused, nothing stored.
    EXPECT_EQ(FeedAnswer(Dev.get(), 144, ES() + TBytes{12, 0} + TBytes(payload.begin(), payload.end() - 1)),
              cerr_UNKOWNCMD);
    EXPECT_FALSE(Desc()->Valid());
    ASSERT_TRUE(Dev->ReadThresholdDescriptorPage());
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 144, ES() + TBytes{12, 0} + payload), cerr_OK);
    EXPECT_EQ(UserMain()->StartPoint()->DistCoarse(), 65535);
    EXPECT_TRUE(UserMain()->StartPoint()->ValueOkValid());

    ReadCoefficients();
    struct TCase
    {
        const char* Name;
        std::function<void(QByteArray&)> Edit;
        bool SetEnabled, SetValid, MainValid, MaskValid;
    };
    const TCase cases[] = {
        {"multiplier 1 at 21.5", [](QByteArray& p) { PutLESingleAt(p, PgMultiplier1, 21.5F); }, true, false, false,
         false},
        {"enabled word 2", [](QByteArray& p) { p[PgEnabled] = 2; }, false, true, true, true},
        {"mask 1 beyond 250 m", [](QByteArray& p) { PutLESingleAt(p, PgMask1Distance, 260.0F); }, true, true, true,
         false},
        {"mid point A/D above 4095", [](QByteArray& p) { p[PgMidPointAD] = char(0x00), p[PgMidPointAD + 1] = char(0x10); },
         true, true, false, true}};
    for (const TCase& c : cases) {
        Sim.DescriptorPage(0) = page;
        c.Edit(Sim.DescriptorPage(0));
        ReadDescriptor();
        const TTHSettingsType* user = Desc()->UserSettingsSet();
        EXPECT_EQ(user->Enabled(), c.SetEnabled) << c.Name;
        EXPECT_EQ(user->Valid(), c.SetValid) << c.Name;
        EXPECT_EQ(user->MainThresholdSettings()->Valid(), c.MainValid) << c.Name;
        EXPECT_EQ(user->MaskThresholdSettings()->Valid(), c.MaskValid) << c.Name;
        if (!c.SetValid) {
            // Every point of the page is bad: kept with its raw values, not valid, A/D 0.
            const TThresholdSettingsItem* start = UserMain()->StartPoint();
            EXPECT_FALSE(start->ValueOkValid());
            EXPECT_EQ(start->ADCValue(), 0);
            EXPECT_EQ(start->DevADCValue(), 1200);
            EXPECT_DOUBLE_EQ(start->DistValue(), 5.5);
            // The next write sends the nominal multiplier instead.
            ASSERT_TRUE(Dev->WriteThresholdDescriptorPage());
            const TQelRequest request = TakeRequest(Dev.get());
            EXPECT_FLOAT_EQ(LESingleOf(request.Data, 2 + PgMultiplier1), 1.0F);
            EXPECT_EQ(user->GainMultipliers1(), 1.0);
        }
    }
    // A page other than 0 and 1 is taken without effect.
    Sim.DescriptorPage(0) = page;
    ReadDescriptor();
    ASSERT_TRUE(Dev->ReadTableByPageCmd144(12, 2));
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 144, ES() + TBytes{12, 2} + TBytes(95, 0xFF)), cerr_OK);
    EXPECT_EQ(UserMain()->StartPoint()->DevADCValue(), 1200);
    // The thermic histogram is taken (and not kept), the voltage histogram is refused.
    ASSERT_TRUE(Dev->ReadTableByPageCmd144(10, 0));
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 144, ES() + TBytes{10, 0} + TBytes(30, 1)), cerr_OK);
    ASSERT_TRUE(Dev->ReadTableByPageCmd144(11, 0));
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 144, ES() + TBytes{11, 0} + TBytes(30, 1)), cerr_UNKOWNCMD);
}

TEST_F(QelY320EchoTest, DescriptorWrittenAsPageZeroOnly)
{
    ReadCoefficients();
    ReadDescriptor();
    const QByteArray before = Sim.DescriptorPage(0);
    TThresholdSettingsItem* mid = UserMain()->MidPoint();
    mid->SetModified(true);
    UserMain()->SetTHItemValuesTo(2, 900, mid->DevADCValue(), mid->DistCoarse(), 0, mid->DistValue(), 45,
                                  QStringLiteral("m"), 0, true, true, 0);
    mid->SetModified(true);
    Desc()->SetModified(true);
    Dev->PrepareWriteTresholdCurveDescriptorInfo();
    const std::vector<TQelRequest> sent = Run();
    EXPECT_EQ(CmdsWithFirstByte(sent), (TCmds{{130, 1}, {145, 12}, {130, 0}}));
    ASSERT_EQ(sent[1].Data.size(), 2u + 95u);
    EXPECT_EQ(sent[1].Data[1], 0);
    // The device's page is the one it had, with the mid point's A/D value changed.
    QByteArray expected = before;
    expected[PgMidPointAD] = char(900 & 0xFF);
    expected[PgMidPointAD + 1] = char(900 >> 8);
    EXPECT_EQ(Sim.DescriptorPage(0).toHex(), expected.toHex());
    EXPECT_EQ(LE16Of(Sim.DescriptorPage(0), PgMidPointAD), 900);
    EXPECT_FALSE(mid->Modified());
    EXPECT_TRUE(mid->DownloadedOk());
    EXPECT_FALSE(Desc()->Modified());

    // Distances beyond the page's range are clamped; a disabled mask goes out at distance 0.
    struct TCase
    {
        double Distance;
        bool Enabled;
        float Sent;
    };
    const TCase cases[] = {{300000, true, 250000}, {std::nan(""), true, 250000}, {-200000, true, 0},
                           {-5, true, -5},        {20.5, false, 0}};
    for (const TCase& c : cases) {
        TThresholdSettingsItem* mask = UserMasks()->FoundItemByTSItemID(4);
        UserMasks()->SetTHItemValuesTo(4, mask->ADCValue(), mask->DevADCValue(), mask->DistCoarse(), mask->WidthCoarse(),
                                       c.Distance, 45, QStringLiteral("m"), mask->DistWidthValue(), true, c.Enabled, 0);
        ASSERT_TRUE(Dev->WriteThresholdDescriptorPage());
        const TQelRequest request = TakeRequest(Dev.get());
        EXPECT_FLOAT_EQ(LESingleOf(request.Data, 2 + PgMask1Distance), c.Sent) << c.Distance;
    }
}

} // namespace

} // namespace QelY320EchoTestFile
