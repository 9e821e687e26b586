// The Y320 driver: construction and its echo-store set-up, the answer dispatch and command names, the
// firmware-version block, the extended measured values of command 141 with the status and mode texts, the
// polling batches, the calibration-mode, test, simulation, totaliser and reset batches, and the factory id
// tables with the sub-type that tells a Y320 from a YK320.
#include "QelY320TestSupport.h"

#include "drivers/PollingParameterHolder.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "drivers/QelMakerCodes.h"
#include "service/VMTContainer.h"

#include <cmath>
#include <limits>

// The file's own names, apart from those of the files compiled with it.
namespace QelY320TestFile {

namespace {

using TCmds = std::vector<std::pair<int, int>>;

// Joins two bytes with the high byte first, so 0x12 followed by 0x34 gives 0x1234. The caller must
// make sure that aAt + 1 lies inside the data, because the index is not checked.
Word GetU16Of(const TBytes& aData, size_t aAt)
{
    return Word((aData[aAt] << 8) | aData[aAt + 1]);
}

// The maker words, then data bytes to the length asked for.
TBytes Payload(int aLength)
{
    // The resize sets the total length, maker words included. A longer length is filled with zero
    // bytes and a shorter one cuts into the maker words, which is how the too-short answers are
    // made. The max keeps a negative length from turning into a huge size_t.
    TBytes data = ES();
    data.resize(size_t(std::max(aLength, 0)), 0);
    return data;
}

class QelY320Test : public QelY320Fixture
{
};

// Checks the state right after construction, before a request has gone out: the identity, the sets
// of supported modes and tables, the two polling items and the rows of the echo store.
TEST_F(QelY320Test, ConstructionAndTheStoreItIsGiven)
{
    EXPECT_EQ(Dev->GetClassName(), "HART_QelY320");
    EXPECT_EQ(Dev->DeviceIdentData()->TypeID(), Y320Type);
    EXPECT_FALSE(Dev->DeviceIdentData()->DevSerialNumberEQDevID());
    EXPECT_EQ(Dev->P00NumberID(), 0);
    EXPECT_EQ(Dev->VMT_Table()->TableMaxSize(), 100);
    EXPECT_TRUE(Dev->FastTableByPageReadWriteModeEnabled());
    EXPECT_EQ(Dev->MaxPossibleThreholdADValue(), -1);
    EXPECT_NE(Dev->AdditionalDevStatusAndError(), nullptr);
    ASSERT_NE(Dev->MeasBlock(), nullptr);
    EXPECT_EQ(Dev->MeasBlock()->VariablesExtHolder(), Dev->VariablesExtHolder());
    EXPECT_TRUE(Dev->MeasBlock()->RelayPresent());
    EXPECT_TRUE(Dev->GetSupportedRemoteModes().Contains(tRemMEnT_FactCalMode));
    EXPECT_FALSE(Dev->GetSupportedRemoteModes().Contains(tRemMEnT_SensAndDiagMode));
    // The write set must equal this single bit, so one more writable table would fail here. The
    // read set is only probed for one bit that must be there and one that must not.
    EXPECT_EQ(Dev->GetSupportedPageWriteTablesSet(), FastPageBit(tTSupM_OT12_ThresholdCurveDescriptor));
    EXPECT_TRUE(Dev->GetSupportedPageReadTablesSet() & FastPageBit(tTSupM_OT20_HWDiagnosticData));
    EXPECT_FALSE(Dev->GetSupportedPageReadTablesSet() & FastPageBit(tTSupM_SFEchoMap));

    TPollingParamItems* polling = Dev->PollingParameterHolder()->PollingParameterTable();
    // The count is asserted first because the next lines fetch items 0 and 1.
    ASSERT_EQ(polling->Count(), 2);
    EXPECT_EQ(polling->GetItem(0)->NumberID(), 72);
    EXPECT_EQ(polling->GetItem(1)->NumberID(), 77);

    // The store: the threshold of the default list is parameter 34, only the family's items are used.
    EXPECT_EQ(Store->InfoParams[5].ParamItemNID, 34);
    // The null check comes first in the condition, so a missing row is reported as a failure with
    // its number instead of being dereferenced.
    for (int number : {4, 5, 10, 11, 34, 70, 75, 67, 79, 98, 2026, 2029, 3000, 3056})
        EXPECT_TRUE(Info(number) && Info(number)->UsedOn && Info(number)->UplDwlChecked) << number;
    // Rows 3 and 65 exist but are switched off, whereas 3014 below has no row and gives a null
    // pointer.
    for (int number : {3, 65})
        EXPECT_FALSE(Info(number)->UsedOn) << number;
    EXPECT_EQ(Info(3014), nullptr);
    // Captions, groups and access words are lists parallel to InfoParams. InfoPosition turns a
    // parameter number into the index they share, so a change to the order of one list must be
    // made in the others too.
    EXPECT_EQ(Store->InfoParamCaptions[size_t(Store->InfoPosition(72))], "Level Amplitude");
    // Every row is named for the user: no internal name of the device's documentation.
    EXPECT_EQ(Store->InfoParamCaptions[size_t(Store->InfoPosition(3046))], "Calibration set: mask 1, width");
    EXPECT_EQ(Store->InfoParamCaptions[size_t(Store->InfoPosition(2026))], "Sample of the transmit pulse's rise");
    // Unused rows are skipped. A used one must have a caption without an underscore, the sign of
    // an internal name.
    for (size_t i = 0; i < Store->InfoParams.size(); ++i)
        if (Store->InfoParams[i].UsedOn)
            EXPECT_FALSE(Store->InfoParamCaptions[i].isEmpty() || Store->InfoParamCaptions[i].contains(QLatin1Char('_')))
                << Store->InfoParams[i].ParamItemNID << " " << Store->InfoParamCaptions[i].toStdString();
    EXPECT_EQ(Store->InfoParamGroups[size_t(Store->InfoPosition(68))], 2);
    EXPECT_EQ(Store->InfoParamGroups[size_t(Store->InfoPosition(98))], 1);
    EXPECT_EQ(Store->InfoParamGroups[size_t(Store->InfoPosition(2027))], 3);
    EXPECT_EQ(Store->InfoParamAccess[size_t(Store->InfoPosition(3001))], 0xC0FF);
    for (const TEchoInfoParamValues& p : Store->InfoParams)
        EXPECT_FALSE(p.SelectedToDownload);
    // Only map 0 is ticked for transfer at the start, and the sample times stay 0.
    for (int map = 0; map < EchoMapCount; ++map) {
        EXPECT_EQ(Store->Maps[size_t(map)].SampleTime, 0.0) << map;
        EXPECT_EQ(Store->Maps[size_t(map)].UplDwlChecked, map == 0) << map;
    }
    // The store points to the driver's own descriptor and holds no copy, so a later read shows up
    // in both. It stays not valid until pages have been read.
    EXPECT_EQ(Store->Descriptor, Desc());
    EXPECT_FALSE(Desc()->Valid());
}

// Feeds each command an answer just below and at its shortest accepted length. The length counts
// the maker words, so 137 is refused with 3 bytes and taken with 4, while 182 is taken with none.
TEST_F(QelY320Test, OwnCommandsDecodeOnlyWhatTheLayersBelowDoNotKnow)
{
    struct TCase
    {
        Byte Cmd;
        int Length;
        TComError Result;
    };
    const TCase cases[] = {
        {137, 3, cerr_UNKOWNCMD}, {137, 4, cerr_OK},       {182, 0, cerr_OK},  {183, 3, cerr_UNKOWNCMD},
        {183, 4, cerr_OK},        {180, 17, cerr_UNKOWNCMD}, {180, 18, cerr_OK}, {170, 3, cerr_UNKOWNCMD},
        {171, 4, cerr_OK},        {191, 3, cerr_UNKOWNCMD}, {191, 4, cerr_OK},
        // 141 belongs to the layer below: a short answer is refused there and not taken up again.
        {141, 56, cerr_UNKOWNCMD}, {141, 57, cerr_OK}};
    for (const TCase& c : cases) {
        // The request is issued first so that the answer fed below belongs to a command the driver
        // has really sent. A new row in the table needs its own branch here, since the default
        // sends nothing.
        switch (c.Cmd) {
        case 137: ASSERT_TRUE(Dev->ClearTOT1Cmd137()); break;
        case 141: ASSERT_TRUE(Dev->ReadDeviceVariablesExtCmd141()); break;
        case 170: ASSERT_TRUE(Dev->ReadFactoryID_BasicID()); break;
        case 171: ASSERT_TRUE(Dev->WriteFactoryIDTables_CMD171(1, QStringLiteral("A"))); break;
        case 180: ASSERT_TRUE(Dev->WriteSimulationFromParameters()); break;
        case 182: ASSERT_TRUE(Dev->WriteHARTTestSignalMode(0)); break;
        case 183: ASSERT_TRUE(Dev->WriteRelayTestMode(0)); break;
        case 191: ASSERT_TRUE(Dev->FactoryReset(QelMakerCodes::FactoryCode, 10)); break;
        default: break;
        }
        // Takes the outgoing frame off the driver before the answer is handed in.
        TakeFrame(Dev.get());
        TBytes data = c.Length == 0 ? TBytes{} : Payload(c.Length);
        // The result is checked twice, as the return value of the decoding and as the error the
        // driver keeps.
        EXPECT_EQ(FeedAnswer(Dev.get(), c.Cmd, data), c.Result) << int(c.Cmd) << "/" << c.Length;
        EXPECT_EQ(Dev->ComError(), c.Result) << int(c.Cmd);
    }
    EXPECT_EQ(Dev->GetCommandNameStr(170), "Read ID Tables data");
    EXPECT_EQ(Dev->GetCommandNameStr(171), "Write ID Tables data");
    EXPECT_EQ(Dev->GetCommandNameStr(180), "Enter/Exit device simulation mode");
    // The name of command 144 carries a page number, so a page read has to be under way before the
    // text is asked for.
    ASSERT_TRUE(Dev->ReadThresholdDescriptorPage());
    TakeFrame(Dev.get());
    EXPECT_EQ(Dev->GetCommandNameStr(144), "Read threshold curve destriptor page (00)");
    Dev->ClearBatchList();
    // A write is planned only of settings the driver holds (read or loaded).
    Dev->ThresholdCurveDescriptorSettings()->SetValid(true);
    Dev->AddBatchTo_WriteTresholdCurveDescriptorInfo();
    EXPECT_EQ(Dev->GetCommandNameStr(145), "Write threshold curve destriptor pages (01/00)");
}

// Feeds parameters 96, 94 and 95 as answers to command 131 and checks how their values are split
// into the main and sub-controller versions.
TEST_F(QelY320Test, FirmwareVersionFromParameters96To94)
{
    struct TCase
    {
        Byte Attrib96;
        // The values arrive as floats. 0x12345600 survives this without rounding because its
        // significant bits fit into the 24 a float keeps.
        float P96, P95, P94;
        TDevInfoFwVersionType Main;
        bool Sub1, Sub2, Sub3;
        TDevInfoFwVersionType S1, S3;
    };
    // Main firmware starts at minor 77 so that a text that stops early shows it kept.
    const TCase cases[] = {
        {2, 1304, 0, 1203, {3, 4, 0, 0, 1}, false, false, true, {}, {2, 3, 0, 0, 0}},
        {3, 999, 1203, 0, {3, 77, 0, 0, 0}, true, true, false, {1, 2, 0, 0, 0}, {}},
        {3, float(0x12345600), 0, 0, {6, 0, 0, 1234, 5}, false, false, false, {}, {}}};
    // In the first row 1304 gives 3 and 4, with the leading 1 in the last field. In the third the
    // hex digits are split: 1234 to the fourth field, 5 to the fifth, 6 to the first and 00 to the
    // minor. The number 1203 is read as 1.2 from parameter 95 but as 2.3 from parameter 94.
    for (const TCase& c : cases) {
        // A fresh start value for each row keeps the versions and flags of the row before from
        // leaking in. In the second row the 77 survives because 999 is too short to supply a minor
        // number.
        TDevInfoDevStaticControllersFwVersionsType start;
        start.MainCFwVer.MinorVer = 77;
        Dev->DeviceIdentData()->SetDevFwInfo(start);
        // Parameter 96 first: every parameter answer evaluates the three again.
        for (auto [number, attrib, value] : {std::tuple{96, c.Attrib96, c.P96}, {94, Byte(3), c.P94},
                                             {95, Byte(3), c.P95}}) {
            ASSERT_TRUE(Dev->RdParam(number));
            TakeFrame(Dev.get());
            ASSERT_EQ(FeedAnswer(Dev.get(), 131, ES() + TBytes{Byte(number), attrib, 0} + FloatBytes(value)), cerr_OK);
        }
        const TDevInfoDevStaticControllersFwVersionsType fw = Dev->DeviceIdentData()->DevFwInfo();
        EXPECT_EQ(fw.MainCFwVer, c.Main) << c.P96;
        EXPECT_EQ(fw.SubC01Used, c.Sub1) << c.P96;
        EXPECT_EQ(fw.SubC02Used, c.Sub2) << c.P96;
        EXPECT_EQ(fw.SubC03Used, c.Sub3) << c.P96;
        EXPECT_FALSE(fw.SubC04Used);
        // The sub-version is compared only where its flag is set, as the table gives no expected
        // value for the others.
        if (c.Sub1) {
            EXPECT_EQ(fw.SubC01FwVer, c.S1);
        }
        if (c.Sub3) {
            EXPECT_EQ(fw.SubC03FwVer, c.S3);
        }
    }
}

// Runs command 141 against the simulated device and follows the values from the answer into the
// holder, and from there into the measuring block and the additional status. Later steps shorten,
// spoil and refuse the answer.
TEST_F(QelY320Test, ExtendedVariablesLongAndShortAnswers)
{
    Sim.SetWarningBits(0x0A05);
    // The totalisers counted in litres (P2's fourth digit 0), the unit they travel in.
    Sim.SetParameterValue(2, 20);
    Dev->ClearBatchList();
    Dev->AddBatchListItem([this] { return Dev->ReadDeviceVariablesExtCmd141(); });
    Run();
    const TQelY320VariablesExtHolder* h = Dev->VariablesExtHolder();
    // The device's own variables, read through the universal commands' side of the simulated device.
    const Single level = Sim.Variable(0)->Value, distance = Sim.Variable(1)->Value;
    const Single volume = Sim.Variable(2)->Value, temperature = Sim.Variable(3)->Value;
    const Single amplitude = Sim.EchoList()[Sim.SelectedPeak()].Amplitude;
    EXPECT_EQ(h->WarningBits(), 0x0A05);
    // The totaliser is kept as a whole number of millilitres and divided by 1000 for display:
    // 2500000 ml reads as 2500.0 litres.
    EXPECT_EQ(h->TOT1Int64MiliLiter(), 2500000u);
    EXPECT_DOUBLE_EQ(h->TOT1(), 2500.0);
    EXPECT_FLOAT_EQ(h->PVValue(), level);
    EXPECT_EQ(h->PVValueUnitStr(), "m");
    EXPECT_FLOAT_EQ(h->LevelValue(), level);
    EXPECT_FLOAT_EQ(h->DistValue(), distance);
    EXPECT_EQ(h->LevDistValueUnitStr(), "m");
    EXPECT_EQ(h->OutputCurrentValueUnitCode(), 39);
    EXPECT_EQ(h->P01ValuePVMode(), Cardinal(Sim.ParameterValue(1)));
    EXPECT_FLOAT_EQ(h->P72Value_SelectedPeakAmplIndB(), amplitude);
    EXPECT_FLOAT_EQ(h->TVValue(), volume);
    EXPECT_FLOAT_EQ(h->QVValue(), temperature);
    // A stamp other than 0 shows that an answer has been stored. The refused answer at the end is
    // checked against the same stamp.
    EXPECT_NE(h->LastUpdateTime(), 0.0);
    // The block follows the holder.
    const THART_QelY320MeasBlock* block = Dev->MeasBlock();
    // The block is read through its own getters, so these lines prove that it passes on what the
    // holder has and keeps no stale values of its own.
    EXPECT_FLOAT_EQ(block->LEV(), level);
    EXPECT_FLOAT_EQ(block->GetDist(), distance);
    EXPECT_EQ(block->LEVDistUnit(), "m");
    EXPECT_EQ(block->GetDistUnitCode(), 45);
    EXPECT_DOUBLE_EQ(block->TOT1(), 2500.0);
    EXPECT_FLOAT_EQ(block->Current(), Sim.LoopCurrent());
    EXPECT_FLOAT_EQ(block->SensorTemperature(), temperature);
    // The warning word goes to bytes 4 and 5 of the additional status.
    EXPECT_EQ(Dev->AdditionalDevStatusAndError()->GetByteValue(4), 0x0A);
    EXPECT_EQ(Dev->AdditionalDevStatusAndError()->GetByteValue(5), 0x05);
    EXPECT_TRUE(Dev->AdditionalDevStatusAndError()->UsedOn());

    // A short answer keeps the values of its missing fields.
    Sim.SetLongVariables(false);
    Sim.SetTotaliser1Ml(1500);
    // The batch list still holds the read of command 141, so running it again repeats the request.
    // The new 1500 ml arrive as 1.5 litres while amplitude and temperature keep the values of the
    // long answer.
    Run();
    EXPECT_DOUBLE_EQ(h->TOT1(), 1.5);
    EXPECT_FLOAT_EQ(h->P72Value_SelectedPeakAmplIndB(), amplitude);
    EXPECT_FLOAT_EQ(h->QVValue(), temperature);

    // A PV that is no number is kept as 0 and marks the PV not valid; a refused answer changes nothing.
    TBytes data = Payload(57);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const TBytes pv = FloatBytes(nan);
    // The PV sits at offset 7 of the data, right after its unit code at offset 6. The other fields
    // stay zero.
    std::copy(pv.begin(), pv.end(), data.begin() + 7);
    data[6] = 45;
    ASSERT_EQ(FeedAnswer(Dev.get(), 141, data), cerr_OK);
    EXPECT_EQ(h->PVValue(), 0.0);
    EXPECT_FALSE(block->PV_UserValidNotNAN());
    const TDateTime stamp = h->LastUpdateTime();
    // With 56 bytes the answer is one short of the 57 that were just accepted. The unchanged stamp
    // shows that the refusal came before anything was stored.
    EXPECT_EQ(FeedAnswer(Dev.get(), 141, Payload(56)), cerr_UNKOWNCMD);
    EXPECT_EQ(h->LastUpdateTime(), stamp);
}

TEST_F(QelY320Test, StatusModeAndTemperatureTexts)
{
    struct TCase
    {
        Word Error;
        const char* Long;
        const char* Short;
    };
    // The long text is the short one, an arrow and the details. Two bits of one group, as in
    // 0x0300, share a single Err7 and list both details with a comma. 0x8000 has no short text, so
    // its long text begins with the blank and the arrow.
    const TCase cases[] = {{0x0000, "Ok", ""},
                           {0x0001, "No Echo (Err2) -> No echo", "No Echo (Err2)"},
                           {0x0300, "Err7 -> Long fall, Long finish", "Err7"},
                           {0x0800, "t. Err -> Temperature sensor error", "t. Err"},
                           {0x8000, " -> Sensor power faliure", ""}};
    THART_QelY320MeasBlock* block = Dev->MeasBlock();
    for (const TCase& c : cases) {
        // The first word is the error and the second the mode, so each loop varies one and leaves
        // the other at zero.
        block->SetES({c.Error, 0});
        EXPECT_EQ(block->GetStatusStateInStr(), QString::fromUtf8(c.Long)) << c.Error;
        EXPECT_EQ(block->GetShortStatusStateInStr(), QString::fromUtf8(c.Short)) << c.Error;
    }
    const char* modes[] = {"Distance", "Level", "Volume", "Mass", "Flow", "Ullage volume", ""};
    const char* shortModes[] = {"Dist", "Lev", "Vol", "Mass", "Flow", "UVol", ""};
    // Mode 6 is one past the last named mode and must give an empty text, not a read beyond the
    // list of names.
    for (Word mode = 0; mode < 7; ++mode) {
        block->SetES({0, mode});
        EXPECT_EQ(block->GetModeStateInStr(), modes[mode]) << mode;
        EXPECT_EQ(block->GetShortModeStateInStr(), shortModes[mode]) << mode;
    }
    TQelY320VariablesExtHolder* h = Dev->VariablesExtHolder();
    // Codes 32 and 33 have fixed texts. Another code, such as 40 here, falls back to the unit
    // string set for the QV.
    block->SetQVUnitANDUnitCode(QStringLiteral("qv"), 1);
    for (auto [code, text] : {std::pair{32, "\u00B0C"}, {33, "\u00B0F"}, {40, "qv"}}) {
        h->SetSensorTempValueUnitCode(Byte(code));
        EXPECT_EQ(block->SensorTemperatureUnit(), QString::fromUtf8(text)) << code;
    }
    // The block's own temperature setters leave the value to the holder.
    h->SetSensorTempValue(30);
    // The 99 has no effect: the block goes on showing the holder's 30.
    block->SetSensorTemp(99);
    EXPECT_FLOAT_EQ(block->SensorTemperature(), 30.0F);
}

TEST_F(QelY320Test, HolderAssignmentKeepsItsOwnStamp)
{
    TOwnedPtr<TQelY320VariablesExtHolder> copy = CreateOwned<TQelY320VariablesExtHolder>(nullptr);
    // This value needs more than 32 bits. If the copy passed through a 32-bit number, it would
    // arrive as 1.
    Dev->VariablesExtHolder()->SetTOT1Int64MiliLiter(0x100000001ull);
    Dev->VariablesExtHolder()->SetQVValue(7);
    int changes = 0;
    // The handler is attached before the assignment so that it can count. Two fields differ, yet
    // the whole copy must report a single change.
    copy->OnChanged = [&](TObject*) { ++changes; };
    copy->Assign(Dev->VariablesExtHolder());
    EXPECT_EQ(copy->TOT1Int64MiliLiter(), 0x100000001ull);
    EXPECT_EQ(copy->QVValue(), 7.0);
    EXPECT_EQ(changes, 1);
    // The stamp tells when a device answer came in, and copying is not such an answer, so it stays
    // 0.
    EXPECT_EQ(copy->LastUpdateTime(), 0.0);
    // Defaults: PV and level in metres, the temperature in degC, the current in mA.
    EXPECT_EQ(copy->PVValueUnitCode(), 45);
    EXPECT_EQ(CreateOwned<TQelY320VariablesExtHolder>(nullptr)->SensorTempValueUnitStr(), GetHARTUnitStrByUnitCode(32));
}

TEST_F(QelY320Test, PollingBatchesOutsideAndInsideCalibrationMode)
{
    // Each pair holds the command and its first data byte, with -1 where the helper reports none.
    // With nothing prepared the run sends nothing.
    EXPECT_EQ(CmdsWithFirstByte(Run() /* nothing prepared */), TCmds{});
    Dev->PrepareMeasBatch();
    const TCmds normal = CmdsWithFirstByte(Run());
    ASSERT_FALSE(normal.empty());
    // The measured values come first, and the requests after them may only be single parameter
    // reads.
    EXPECT_EQ(normal.front(), std::pair(141, -1));
    for (size_t i = 1; i < normal.size(); ++i)
        EXPECT_EQ(normal[i].first, 131) << i;

    Dev->SetDeviceCalUzemMod(true);
    Dev->SetEnabledEnterFactCalModeAtDevMeasPolling(true);
    Dev->SetEnabledCmd003ReadAtPolling(true);
    Dev->PrepareMeasBatch();
    // The first poll has to enter factory calibration with 130/85. The next one finds the device
    // already there and leaves that step out, so the two batches must run in this order against
    // the same simulated device.
    EXPECT_EQ(CmdsWithFirstByte(Run()), (TCmds{{130, 85}, {48, -1}, {141, -1}, {3, -1}}));
    // Already in calibration mode, and command 3 off.
    Dev->SetEnabledCmd003ReadAtPolling(false);
    Dev->PrepareMeasBatch();
    EXPECT_EQ(CmdsWithFirstByte(Run()), (TCmds{{48, -1}, {141, -1}}));
}

TEST_F(QelY320Test, CalibrationModeBatches)
{
    // Defaults on, the device neither in remote nor in calibration mode.
    Dev->ClearParamTableChecked();
    Dev->SetParamChecked(10, true);
    Dev->PrepareEnterFactoryCalModeWithFixCurrentMode(0);
    TCmds sent = CmdsWithFirstByte(Run());
    // At least seven requests are needed, because the next line takes the first five through
    // iterators.
    ASSERT_GE(sent.size(), 7u);
    // The status is read first, then remote mode is entered with 130/1, the work is done and the
    // mode is left with 130/0. Entering factory calibration with 130/85 comes last.
    EXPECT_EQ(TCmds(sent.begin(), sent.begin() + 5), (TCmds{{128, -1}, {48, -1}, {130, 1}, {135, 1}, {130, 0}}));
    EXPECT_EQ(sent.back(), std::pair(130, 85));
    for (auto [cmd, first] : sent)
        EXPECT_NE(cmd, 40);
    EXPECT_EQ(Sim.RemoteMode(), TSimQelDevice::rmFactoryCalibration);

    struct TCase
    {
        bool Cmd40;
        Single Value;
        TCmds Sent;
    };
    // Each run starts with the status, so the driver knows the device's remote state.
    const TCase cases[] = {
        {false, 12.0F, {{128, -1}, {48, -1}, {130, 1}, {132, 8}, {132, 12}, {130, 0}}},
        {false, 0.0F, {{128, -1}, {48, -1}, {132, 8}, {132, 12}, {130, 0}}},
        {true, 12.0F, {{128, -1}, {48, -1}, {40, -1}}},
        {true, 0.0F, {{128, -1}, {48, -1}, {40, -1}}}};
    for (const TCase& c : cases) {
        // A row that fixes a current starts outside remote mode and must enter it with 130/1. A
        // row that releases it starts inside, so that step is missing, but 130/0 still closes the
        // batch. The rows with command 40 need neither.
        Sim.SetRemoteMode(c.Value > 0 ? 0 : TSimQelDevice::rmNormal);
        Dev->SetEnabledUseCmd040AtFixCurrentMode(c.Cmd40);
        Dev->ClearBatchList();
        Dev->AddBatchTo_GetDeviceStatusBatch();
        Dev->AddBatchTo_FixCurrentMode(c.Value);
        const std::vector<TQelRequest> requests = Run();
        EXPECT_EQ(CmdsWithFirstByte(requests), c.Sent) << c.Cmd40 << "/" << c.Value;
        // The driver's own flag follows the value: above 0 the current counts as fixed, and 0
        // releases it.
        EXPECT_EQ(Dev->FixCurrentModeOnAtCalMode(), c.Value > 0);
        // The two writes are found from the end because the start differs in length. With 12.0
        // there are six requests and the writes are at 3 and 4; with 0.0 there are five and they
        // are at 2 and 3. Offset 1 skips the parameter number.
        if (!c.Cmd40) {
            // Parameter 8 takes the value, parameter 12 switches: 10.0 on, 0.0 off.
            const TQelRequest& p8 = requests[requests.size() - 3];
            const TQelRequest& p12 = requests[requests.size() - 2];
            EXPECT_FLOAT_EQ(FloatOf(p8.Data, 1), c.Value);
            EXPECT_FLOAT_EQ(FloatOf(p12.Data, 1), c.Value > 0 ? 10.0F : 0.0F);
        }
    }
    // Leaving calibration operating mode forgets the fixed current.
    Dev->SetDeviceCalUzemMod(true);
    Dev->AddBatchTo_FixCurrentMode(7);
    Dev->SetDeviceCalUzemMod(false);
    EXPECT_EQ(Dev->FixCurrentValueAtCalMode(), 0.0F);

    Sim.SetRemoteMode(TSimQelDevice::rmFactoryCalibration);
    // Preparing the exit replaces the steps still planned for the current of 7, none of which are
    // sent. Byte 2 after 130 cancels, where 0 would save.
    Dev->PrepareExitFactoryCalModeWithCancel();
    EXPECT_EQ(CmdsWithFirstByte(Run()), (TCmds{{128, -1}, {48, -1}, {130, 2}, {128, -1}, {48, -1}}));
}

TEST_F(QelY320Test, RelayAndTestSignal)
{
    struct TCase
    {
        Byte Mode;
        bool Exit;
        bool Save;
        TCmds Sent;
    };
    // Mode 3 without exit enters calibration but sends no 183. With exit, the closing 130 carries
    // 0 to save or 2 to drop the changes.
    const TCase cases[] = {
        {3, false, false, {{128, -1}, {48, -1}, {130, 85}, {128, -1}, {48, -1}}},
        {2, true, true, {{128, -1}, {48, -1}, {130, 85}, {183, 2}, {128, -1}, {48, -1}, {130, 0}}},
        {1, true, false, {{128, -1}, {48, -1}, {130, 85}, {183, 1}, {128, -1}, {48, -1}, {130, 2}}}};
    for (const TCase& c : cases) {
        // Takes the device out of remote mode before each row, so that each batch has to enter it
        // with 130/85 again.
        Sim.SetRemoteMode(0);
        EXPECT_TRUE(Dev->PrepareRelayTestMode(c.Mode, c.Exit, c.Save));
        EXPECT_EQ(CmdsWithFirstByte(Run()), c.Sent) << int(c.Mode);
    }
    EXPECT_EQ(Sim.LastRelayTestMode(), 1);
    ASSERT_TRUE(Dev->SetHARTTestSignalMode1200HzIn10Sec());
    EXPECT_EQ(TakeRequest(Dev.get()).Data, TBytes{1});
    // An answer without any data is taken.
    EXPECT_EQ(FeedAnswer(Dev.get(), 182, {}), cerr_OK);
}

TEST_F(QelY320Test, SimulationTotaliserAndResets)
{
    // Gives the parameters values equal to their own numbers, so that the simulation values
    // written over them can be told apart: 88 changes to 60, for instance.
    for (int p = 85; p <= 88; ++p)
        Dev->SetParam(p, p);
    ASSERT_TRUE(Dev->PrepareEnterExitSimulationMode(3, 10, 1.5F, 2.5F, 60));
    std::vector<TQelRequest> sent = Run();
    // The first byte of 180 is 0 although the mode is 3, because the mode is a word with its high
    // byte first.
    EXPECT_EQ(CmdsWithFirstByte(sent), (TCmds{{130, 1}, {180, 0}, {130, 0}, {128, -1}, {48, -1}}));
    EXPECT_EQ(sent[1].Data, U16(3) + U16(10) + FloatBytes(1.5F) + FloatBytes(2.5F) + U16(60));
    EXPECT_TRUE(Dev->SimulationIsActive());
    EXPECT_EQ(Dev->GetParam(88).Value, 60);
    // Mode 0 leaves simulation and sends the other values as they stand.
    ASSERT_TRUE(Dev->PrepareExitSimulationMode());
    sent = Run();
    EXPECT_EQ(sent[1].Data, U16(0) + U16(10) + FloatBytes(1.5F) + FloatBytes(2.5F) + U16(60));
    EXPECT_FALSE(Dev->SimulationIsActive());
    // Leaving simulation changes the mode only. The values stay in the parameters, ready for the
    // next start.
    EXPECT_EQ(Dev->GetParam(86).Value, 1.5);

    // A parameter read while the device simulates also reads P84-P88.
    Sim.SetRemoteMode(TSimQelDevice::rmNormal);
    // The simulation is written here without the steps that enter remote mode, so the device was
    // put into that mode by hand just before.
    Dev->ClearBatchList();
    Dev->AddBatchListItem([this] { return Dev->WriteSimulationFromParameters(); });
    // The batch item reads the parameters when it runs, not when it is added, so setting the mode
    // now still counts. It must not be 0, which would end the simulation.
    Dev->SetParam(84, 2);
    Run();
    Sim.SetRemoteMode(0);
    ASSERT_TRUE(Dev->SimulationIsActive());
    Dev->ClearParamTableChecked();
    Dev->ClearBatchList();
    Dev->AddBatchTo_GetInfosAfterParamRDBatch();
    // The batch is only planned here, not run. The check marks alone show that the five parameters
    // were added to the read.
    for (int p = 84; p <= 88; ++p)
        EXPECT_TRUE(Dev->GetParam(p).Checked) << p;

    // The clear in remote mode, then TOT1 (P77) read back.
    EXPECT_TRUE(Dev->PrepareTOT1ClearBatch());
    EXPECT_EQ(CmdsWithFirstByte(Run()), (TCmds{{130, 1}, {137, -1}, {130, 0}, {131, 77}}));
    EXPECT_EQ(Sim.Totaliser1Clears(), 1);

    struct TReset
    {
        // A pointer to the member lets one loop drive the three reset methods.
        bool (THART_QelY320::*Prepare)();
        int Mode;
        bool ReadsDescriptor;
    };
    const TReset resets[] = {{&THART_QelY320::PrepareFactoryResetWithOverwriteUserThresholdWithCalTh, 10, true},
                             {&THART_QelY320::PrepareFactoryResetWithCalAndUserThresholdDataWithFWDefaults, 11, true},
                             {&THART_QelY320::PrepareFactoryResetWithFullFactoryReset, 85, false}};
    for (const TReset& r : resets) {
        // The mark is set again for each reset, since the reset before has overwritten it. If it
        // is still there afterwards, the device did not restore the user page.
        Sim.DescriptorPage(0)[1] = 7; // marks the user page
        ASSERT_TRUE((Dev.get()->*r.Prepare)());
        sent = Run();
        const TCmds cmds = CmdsWithFirstByte(sent);
        ASSERT_GE(cmds.size(), 3u);
        EXPECT_EQ(TCmds(cmds.begin(), cmds.begin() + 3), (TCmds{{130, 170}, {191, r.Mode}, {130, 0}})) << r.Mode;
        // The data of 191 is the mode byte followed by the factory code as a word, hence offset 1.
        EXPECT_EQ(GetU16Of(sent[1].Data, 1), QelMakerCodes::FactoryCode);
        // Two truth values are compared: the batch must end with page 12 of the descriptor where
        // it is to be read back, and must not end so after the full reset.
        EXPECT_EQ(cmds.back() == std::pair(144, 12), r.ReadsDescriptor) << r.Mode;
        EXPECT_NE(Sim.DescriptorPage(0)[1], 7) << r.Mode;
    }
    // The last reset reads no pages, so this also shows that it leaves the descriptor read earlier
    // marked as valid.
    EXPECT_TRUE(Desc()->Valid());
}

TEST_F(QelY320Test, FactoryIdTablesAndTheSubType)
{
    // Identification reads the basic table: the firmware sub-code's bit 0 tells the Y320 from the YK320.
    for (bool y320 : {true, false}) {
        // A separate simulated device for each type takes the place of the fixture's own, since
        // the type is chosen when it is built.
        TSimQelY320Device sim{Y320Id, y320};
        Dev->PrepareIdentBatch();
        const TCmds sent = CmdsWithFirstByte(Run(sim));
        EXPECT_EQ(sent.back(), std::pair(170, 0));
        EXPECT_EQ(Dev->DeviceIdentData()->SubTypeID(), y320 ? 1 : 0);
        EXPECT_EQ(Dev->DeviceIdentData()->SubTypeName(), y320 ? "YMx320" : "YKx320");
        EXPECT_EQ(Dev->FactoryIDTables()->HWFeatureSubCode(), 0x0101);
    }
    // Code 0x0001 has bit 0 set and gives sub-type 1. Code 0x0002 has it clear and gives 0, so the
    // other bit has no influence.
    for (auto [code, sub] : {std::pair{Word(0x0001), 1}, {Word(0x0002), 0}}) {
        Sim.SetFwFeatureSubCode(code);
        ASSERT_TRUE(Dev->PrepareRdFactoryIDTables({tFactIDTable_Basic}));
        Run();
        EXPECT_EQ(Dev->DeviceIdentData()->SubTypeID(), sub) << code;
    }
    // A basic table that does not come whole changes nothing, the sub-type included.
    Sim.SetFwFeatureSubCode(0x0003);
    // 0x0003 has bit 0 set and would turn the name into YMx320 if it were taken. The shortened
    // answer has to leave both the name and the stored 0x0002 alone.
    Sim.SetShortBasicIdAnswer(true);
    Dev->PrepareRdFactoryIDTables({tFactIDTable_Basic});
    Run();
    EXPECT_EQ(Dev->DeviceIdentData()->SubTypeName(), "YKx320");
    EXPECT_EQ(Dev->FactoryIDTables()->FWFeatureSubCode(), 0x0002);

    // After a parameter read the four strings are read once.
    Dev->ClearParamTableChecked();
    Dev->SetParamChecked(4, true);
    Dev->PrepareParamReadBatch();
    Dev->AddBatchTo_GetInfosAfterParamRDBatch();
    const TCmds afterRead = CmdsWithFirstByte(Run());
    ASSERT_FALSE(afterRead.empty());
    // First byte 15 asks for the four strings in one request, sent after the parameters.
    EXPECT_EQ(afterRead.back(), std::pair(170, 15));
    EXPECT_TRUE(Dev->DevFactoryIDTablesReadedOk());
    EXPECT_EQ(Dev->FactoryIDTables()->PartNumber(), "Y320-100");
    EXPECT_EQ(Dev->DeviceIdentData()->SerialNumber(), "Q0001234");
    EXPECT_EQ(Dev->DeviceIdentData()->DeviceElteroSzam(), "V2");
    EXPECT_EQ(Dev->DeviceIdentData()->DeviceSensorSerialNumber(), "S998877");
    // The same preparation is repeated, but the strings are already marked as read, so no 170 may
    // follow.
    Dev->SetParamChecked(4, true);
    Dev->PrepareParamReadBatch();
    Dev->AddBatchTo_GetInfosAfterParamRDBatch();
    for (auto [cmd, first] : CmdsWithFirstByte(Run()))
        EXPECT_NE(cmd, 170);

    // String fields: to the first zero byte, at most 16 characters.
    struct TString
    {
        QByteArray Field;
        QString Text;
    };
    // The first string ends at its zero byte. The second fills the 16 bytes without one, so the
    // decoder must stop at the field's length.
    const TString strings[] = {{QByteArray("AB") + QByteArray(14, '\0'), "AB"},
                               {QByteArray("0123456789ABCDEF"), "0123456789ABCDEF"}};
    for (const TString& s : strings) {
        Sim.IdStrings()[0] = s.Field;
        Dev->PrepareRdFactoryIDTables({tFactIDTable_ArticleNumber});
        Run();
        EXPECT_EQ(Dev->FactoryIDTables()->PartNumber(), s.Text);
    }
    Dev->PrepareRdFactoryIDTables({tFactIDTable_ProgramVersion});
    Run();
    EXPECT_EQ(Dev->FactoryIDTables()->ProgramVersionTableBytes().size(), 76);
    // The simulated table ends with the value 75 at index 75, which shows that the last byte
    // arrived and in its right place.
    EXPECT_EQ(Byte(Dev->FactoryIDTables()->ProgramVersionTableBytes()[75]), 75);
}

TEST_F(QelY320Test, FactoryIdBatchSelectionAndWrites)
{
    struct TCase
    {
        TFactoryIDTableTypes Tables;
        TCmds Sent;
    };
    // One request serves one kind of table. The string tables win, so the flash ID is dropped
    // beside the serial number and the basic table beside the four strings. Alone, the flash ID is
    // read with 250. The labelled name has no request.
    const TCase reads[] = {{{tFactIDTable_SerialNumber, tFactIDTable_FlashID}, {{170, 2}}},
                           {{tFactIDTable_ArticleNumber, tFactIDTable_SerialNumber, tFactIDTable_ElteroSzam,
                             tFactIDTable_SensorSerialNumber, tFactIDTable_Basic},
                            {{170, 15}}},
                           {{tFactIDTable_FlashID}, {{170, 250}}},
                           {{tFactIDTable_LabeledName}, {}},
                           {{}, {}}};
    for (const TCase& c : reads) {
        // The return value must agree with what goes out: true exactly when a request is planned.
        EXPECT_EQ(Dev->PrepareRdFactoryIDTables(c.Tables), !c.Sent.empty());
        EXPECT_EQ(CmdsWithFirstByte(Run()), c.Sent);
    }
    EXPECT_FALSE(Dev->PrepareWrFactoryIDTables({}, false));
    EXPECT_TRUE(Dev->IsBatchListEmpty());
    // Only a basic table: the status and calibration steps and the exit, no write.
    EXPECT_FALSE(Dev->PrepareWrFactoryIDTables({tFactIDTable_Basic}, false));
    // The false above means that no write was planned, not that the batch is empty. The steps into
    // and out of calibration mode are still sent.
    EXPECT_EQ(CmdsWithFirstByte(Run()), (TCmds{{128, -1}, {48, -1}, {130, 85}, {130, 0}}));

    // A long part number goes out cut to 16 characters, a short one padded with zero bytes.
    for (const QString& text : {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QStringLiteral("XYZ")}) {
        Dev->FactoryIDTables()->SetPartNumber(text);
        ASSERT_TRUE(Dev->WriteFactoryID_DevFactoryArticleNumber());
        const TQelRequest request = TakeRequest(Dev.get());
        QByteArray expected = text.left(16).toLatin1();
        expected.resize(16, '\0');
        // The first byte, 1, selects the part number and 16 text bytes follow. The fixed length
        // makes sure that a short name leaves no rest of a longer one on the device.
        EXPECT_EQ(request.Data, TBytes{1} + TBytes(expected.begin(), expected.end())) << text.toStdString();
    }
    // Written on the device, echoed back into the holder and the identity.
    Dev->FactoryIDTables()->SetPartNumber(QStringLiteral("NEW-PART"));
    EXPECT_TRUE(Dev->PrepareWrFactoryIDTables({tFactIDTable_ArticleNumber}, false));
    EXPECT_EQ(CmdsWithFirstByte(Run()), (TCmds{{128, -1}, {48, -1}, {130, 85}, {171, 1}, {130, 0}}));
    EXPECT_EQ(Sim.IdStrings()[0].left(8), "NEW-PART");
    EXPECT_EQ(Dev->DeviceIdentData()->DevicePartNumber(), "NEW-PART");
    // In calibration operating mode the device stays in factory calibration mode unless told.
    Dev->SetDeviceCalUzemMod(true);
    EXPECT_TRUE(Dev->PrepareWrFactoryIDTables({tFactIDTable_SerialNumber}, false));
    // The batch ends with the write itself. Outside calibration operating mode the same argument
    // false was followed by 130/0.
    EXPECT_EQ(CmdsWithFirstByte(Run()).back(), std::pair(171, 2));
    Dev->DeviceIdentData()->SetSerialNumber(QStringLiteral("SER-9"));
    // The number is set on the identity alone and still reaches the device. This batch ends with
    // 130/0 even though calibration operating mode is on.
    EXPECT_TRUE(Dev->PrepareWriteOnlyQelmaroSerialNumber());
    EXPECT_EQ(CmdsWithFirstByte(Run()).back(), std::pair(130, 0));
    EXPECT_EQ(Sim.IdStrings()[1].left(5), "SER-9");
}

TEST(Y320FactoryIDTablesTest, HolderTablesKeepTheirLengths)
{
    TOwnedPtr<TDeviceFactoryIDTablesDataHolder> holder = CreateOwned<TDeviceFactoryIDTablesDataHolder>(nullptr);
    // Both tables have their full length from the start, filled with zero bytes.
    EXPECT_EQ(holder->ProgramVersionTableBytes(), QByteArray(76, '\0'));
    EXPECT_EQ(holder->FlashIDTableBytes(), QByteArray(16, '\0'));
    int changes = 0;
    holder->OnChanged = [&](TObject*) { ++changes; };
    holder->SetFlashIDTableBytes(QByteArray(40, '\x11'));
    holder->SetFlashIDTableBytes(QByteArray(2, '\x22'));
    // The 40 bytes were cut to 16. The later two bytes replace only the first two, and the
    // remaining 14 keep the earlier content.
    EXPECT_EQ(holder->FlashIDTableBytes(), QByteArray(2, '\x22') + QByteArray(14, '\x11'));
    EXPECT_EQ(changes, 2);
    holder->SetPartNumber(QStringLiteral("01234567890123456789"));
    // Twenty characters are cut to the 16 that the field on the device can hold.
    EXPECT_EQ(holder->PartNumber(), "0123456789012345");

    TOwnedPtr<TQelDefHMSUnitCodeTableOneDevice> units = CreateOwned<TQelDefHMSUnitCodeTableOneDevice>(nullptr);
    EXPECT_EQ(units->UnitCodeTable()->DevManufactoryID(), 151);
    EXPECT_EQ(units->UnitCodeTable()->TableItems()->Count(), 7);
    QString text;
    // The lookup returns whether the code is known and hands the text back through its second
    // argument.
    EXPECT_TRUE(units->GetUnitStrByUnitCode(244, text));
    EXPECT_EQ(text, "dB");
}

} // namespace

} // namespace QelY320TestFile
