// The echo-map family: the single-pair echo map read with its overlay parameters, the Lx330 models (firmware
// version from P97, simulation, totaliser clear, lock rule) and the Y310 (command 141, its own 128/129
// layout, the background-image batches).
#include "QelDriverTestSupport.h"

#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelY310.h"
#include "drivers/Lx330MBlock.h"
#include "drivers/PollingParameterHolder.h"
#include "drivers/Y310_MBlock.h"
#include "echo/EchomapContainer.h"
#include "service/VMTContainer.h"

// The file's own names, apart from those of the files compiled with it.
namespace QelEchoMapFamilyTestFile {

namespace {

using TCmds = std::vector<int>;

// Keeps only the requests of one command, in the order they were sent, and returns the first data
// byte of each: the record number for command 136, the parameter number for 131. Requests of other
// commands are skipped, so the order between two commands does not show here. The at(0) throws on
// a request without data, so ask only for commands that carry an index byte.
std::vector<int> FirstBytesOf(const std::vector<TQelRequest>& aRequests, int aCmd)
{
    std::vector<int> result;
    for (const TQelRequest& request : aRequests)
        if (request.Cmd == aCmd)
            result.push_back(request.Data.at(0));
    return result;
}

// A new driver has no parent and is not yet tied to a device. The identification step gives it a
// type and a device ID, so it can build long-frame requests for that device. The caller owns the
// result.
template <class TDriver>
TOwnedPtr<TDriver> MakeDriver(Word aType, Cardinal aDevID = 0x123456)
{
    auto dev = CreateOwned<TDriver>(nullptr);
    IdentifyQelDevice(dev.get(), aType, aDevID);
    return dev;
}

// ---------------------------------------------------------------------------------------------------------
// Echo map

class EchoMapReadTest : public ::testing::Test
{
protected:
    // The flag callback is installed before any batch is prepared, so Flags records every change
    // from the first one on. Each test prepares its own batch; by default the model has no echo
    // pairs.
    void SetUp() override
    {
        Dev = MakeDriver<THART_QelLN330>(3);
        Holder = Dev->EchoMapHolder();
        Holder->OnRefreshFlagChanged = [this](TObject*, bool aFlag) { Flags.push_back(aFlag); };
        Model.UnitCode = 45;
        // The value gives away the parameter it came from: parameter 4 holds 4.5 and parameter 75
        // holds 75.5. A value that lands in the wrong overlay field then fails its check by
        // number.
        for (int i = 0; i < 102; ++i)
            Model.Params[size_t(i)] = float(i) + 0.5f;
    }

    TOwnedPtr<THART_QelLN330> Dev;
    // Belongs to the driver and is fetched again for each test; never delete it here.
    TEchoMapHolder* Holder = nullptr;
    TQelDeviceModel Model;
    std::vector<bool> Flags;
};

TEST_F(EchoMapReadTest, ReadsEveryPairThenTheOverlayParameters)
{
    Model.EchoPairs = {{1.0f, 10.0f}, {2.0f, 20.0f}, {3.0f, 30.0f}};
    // The peak index counts from zero, so 1 means the second pair. It is checked below against
    // GetItem(1), not against the item whose NoIndex is 1.
    Model.SelectedPeak = 1;
    Dev->PrepareEchomapReadBatch();
    const std::vector<TQelRequest> sent = RunBatch(Dev.get(), Model.Responder());
    // Four requests for three pairs: record 0 comes first, then records 1 to 3, a number the
    // driver can know only from the device's answers.
    EXPECT_EQ(FirstBytesOf(sent, 136), (std::vector<int>{0, 1, 2, 3}));
    // Parameter 29, the one the Y310 reads for its threshold, is absent. The model holds 29.5 for
    // it, so the zero threshold checked further down shows that it was not fetched.
    EXPECT_EQ(FirstBytesOf(sent, 131), (std::vector<int>{4, 5, 6, 10, 11, 70, 71, 72, 73, 74, 75}));
    // One rise and one fall for the whole batch, not one for each pair or parameter.
    EXPECT_EQ(Flags, (std::vector<bool>{true, false}));

    ASSERT_EQ(Holder->GetTableSize(), 3);
    // GetItem counts from zero while NoIndex counts from one, so GetItem(2) is record 3 with the
    // pair 3.0 and 30.0.
    const TEchoMapPairItem* pair = Holder->GetItem(2);
    EXPECT_EQ(pair->NoIndex(), 3);
    EXPECT_EQ(pair->IndexSPeak(), 1);
    EXPECT_EQ(pair->DistValue(), 3.0f);
    EXPECT_EQ(pair->DistUnitCode(), 45);
    EXPECT_EQ(pair->DistUnitStr(), QStringLiteral("m"));
    EXPECT_EQ(pair->AmplValue(), 30.0f);
    EXPECT_EQ(pair->AmplUnitCode(), 244);
    EXPECT_EQ(pair->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(pair->Status(), QStringLiteral("OK!"));
    EXPECT_TRUE(pair->ValueValidOk());
    EXPECT_EQ(Holder->GetSelectedPeakItem(), Holder->GetItem(1));

    const TEchoMapParametersInfos* infos = Holder->EchoMapParamInfos();
    EXPECT_EQ(infos->MaxDistance(), 4.5f);
    EXPECT_EQ(infos->BlockingValue1(), 5.5f);
    EXPECT_EQ(infos->BlockingValue2(), 6.5f);
    EXPECT_EQ(infos->Assigned4mAValue(), 10.5f);
    EXPECT_EQ(infos->Assigned20mAValue(), 11.5f);
    // Fields holding counts keep only the whole part: parameter 70 is 70.5 in the model and reads
    // as 70, and 72.5 reads as 72.
    EXPECT_EQ(infos->EchoNumber(), 70u);
    EXPECT_EQ(infos->EchoSizeInWindow(), 72u);
    EXPECT_EQ(infos->SignalNosieRatio(), 74.5f);
    EXPECT_EQ(infos->BlockingValueP75(), 75.5f);
    EXPECT_EQ(infos->DistanceUnitCode(), 45);
    EXPECT_EQ(infos->DistanceUnit(), QStringLiteral("m"));
    EXPECT_EQ(infos->Assigned4And20mAValueUnit(), QStringLiteral("m"));
    // The Lx330 does not show the threshold.
    EXPECT_EQ(infos->TresholdValue(), 0.0f);
    ASSERT_TRUE(Dev->RdEchoMapPair(2));
    // The name carries the table size first and the requested record second, each with two digits:
    // three pairs known, record 2 asked for.
    EXPECT_EQ(Dev->GetCommandNameStr(136), QStringLiteral("Read single data pair from Echo map (03/02)"));
}

TEST_F(EchoMapReadTest, AnEmptyMapEndsTheBatchBeforeTheParameters)
{
    // Starts with two stale rows, so the size of 0 checked below must come from the device's
    // answer and not from an untouched table.
    Holder->SetTableSize(2);
    Dev->PrepareEchomapReadBatch();
    const std::vector<TQelRequest> sent = RunBatch(Dev.get(), Model.Responder());
    // A single request: with no pairs reported, the batch drops both the pair reads and all the
    // overlay parameters.
    EXPECT_EQ(Commands(sent), (TCmds{136}));
    EXPECT_EQ(Holder->GetTableSize(), 0);
    EXPECT_EQ(Flags, (std::vector<bool>{true, false}));
    // The early end must still lower the refresh flag; otherwise a listener would go on seeing a
    // read in progress.
    EXPECT_FALSE(Holder->RefreshFlag());
}

TEST_F(EchoMapReadTest, ADamagedPairAnswerChangesNothing)
{
    // One good pair is read first, so the refused answers have a known state they could damage.
    Model.EchoPairs = {{1.0f, 10.0f}};
    Dev->PrepareEchomapReadBatch();
    RunBatch(Dev.get(), Model.Responder());
    ASSERT_TRUE(Dev->RdEchoMapPair(1));
    // Takes the outgoing request from the driver, so that the next answer can be made by hand
    // instead of coming from the model.
    TakeRequest(Dev.get());
    // The second float has only two of its four bytes: 10 bytes follow the status words where a
    // whole answer has 12. The refusal must come before any field is used, because the leading 5
    // and the distance 9 both differ from what the table holds.
    EXPECT_EQ(FeedAnswer(Dev.get(), 136, ES() + TBytes{5, 1, 0, 45} + FloatBytes(9) + TBytes{0, 0}), cerr_UNKOWNCMD);
    EXPECT_EQ(Holder->GetTableSize(), 1);
    EXPECT_EQ(Holder->GetItem(0)->DistValue(), 1.0f);
    // A whole answer for another record is the late answer to another request: refused as well.
    EXPECT_EQ(FeedAnswer(Dev.get(), 136, ES() + TBytes{5, 2, 0, 45} + FloatBytes(9) + FloatBytes(9)), cerr_FRAMEERROR);
    // Tells this case apart from a damaged frame: the answer was whole but belonged to record 2
    // while record 1 was asked for.
    EXPECT_TRUE(Dev->AnswerNotForRequest());
    EXPECT_EQ(Holder->GetTableSize(), 1);
    EXPECT_EQ(Holder->GetItem(0)->DistValue(), 1.0f);
}

TEST(Y310EchoMapTest, TheY310AlsoReadsTheThreshold)
{
    auto dev = MakeDriver<THART_QelY310>(12);
    TQelDeviceModel model;
    model.EchoPairs = {{1.0f, 10.0f}};
    // Set apart from the default so that the threshold check below cannot pass without a real read
    // of parameter 29.
    model.Params[29] = 3.0f;
    dev->PrepareEchomapReadBatch();
    const std::vector<TQelRequest> sent = RunBatch(dev.get(), model.Responder());
    // The same list as for the Lx330, with 29 in its numerical place between 11 and 70.
    EXPECT_EQ(FirstBytesOf(sent, 131), (std::vector<int>{4, 5, 6, 10, 11, 29, 70, 71, 72, 73, 74, 75}));
    EXPECT_EQ(dev->EchoMapHolder()->EchoMapParamInfos()->TresholdValue(), 3.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Lx330 models

TEST(LN330Test, ConstructionAndMeasurementBatch)
{
    auto dev = MakeDriver<THART_QelLN330>(3);
    // The identified driver was given type 3 from outside. Only a driver that was never identified
    // can show that the constructor sets the type itself.
    auto fresh = CreateOwned<THART_QelLN330>(nullptr);
    EXPECT_EQ(fresh->DeviceIdentData()->TypeID(), 3);
    EXPECT_EQ(fresh->GetClassName(), QStringLiteral("HART_QelLN330"));
    EXPECT_EQ(dev->P00NumberID(), 0);
    EXPECT_TRUE(dev->DeviceIsSupportedWriteDevIDCmd140());
    EXPECT_TRUE(dev->GetMeasBlock()->RelayPresent());
    TPollingParamItems* table = dev->PollingParameterHolder()->PollingParameterTable();
    ASSERT_EQ(table->Count(), 2);
    EXPECT_EQ(table->GetItem(0)->NumberID(), 72);
    EXPECT_EQ(table->GetItem(0)->CaptionName(), QStringLiteral("Amplitude of the echo in the measuring window"));
    EXPECT_EQ(table->GetItem(0)->ValueUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(table->GetItem(1)->NumberID(), 77);
    // Two separate marks: both rows are marked for transfer, but none is checked. A row needs both
    // before a measurement batch reads it, which is why the first batch below has no command 131.
    EXPECT_EQ(table->GetUplDwnlItemCount(), 2);
    EXPECT_EQ(table->GetCheckedItemCount(), 0);

    TQelDeviceModel model;
    dev->PrepareMeasBatch();
    EXPECT_EQ(Commands(RunBatch(dev.get(), model.Responder())), (TCmds{128, 129}));
    table->GetItem(0)->SetChecked(true);
    dev->PrepareMeasBatch();
    // One checked row adds one parameter read after the two measurement commands; the unchecked
    // row 77 adds none.
    EXPECT_EQ(Commands(RunBatch(dev.get(), model.Responder())), (TCmds{128, 129, 131}));
}

TEST(LN330Test, FirmwareVersionFromP97)
{
    // Row one is read by its decimal digits: 2567 splits into revision 2, major 5 and minor 67.
    // Row two is read by its hexadecimal digits: 144470 is 0x00023456, which gives build 0002,
    // revision 3, major 4 and minor 56. Its minor digits are taken as the decimal number 56, not
    // as 0x56.
    struct TCase
    {
        float Value;
        Byte Attrib;
        TDevInfoFwVersionType Expected;
    };
    // Fields are major, minor, release, build, protocol revision; what is not read keeps its earlier 9.
    const TCase cases[] = {
        {2567.0f, 1, {5, 67, 9, 9, 2}},
        {144470.0f, 17, {4, 56, 9, 2, 3}},
        // "0000A1B2": the build group reads, the revision digit is not decimal and stops the reading.
        {float(0xA1B2), 0, {9, 9, 9, 0, 9}},
    };
    for (const TCase& c : cases) {
        auto dev = MakeDriver<THART_QelLN330>(3);
        // The nines and the set SubC01Used are marks: a field that still shows 9 was not touched,
        // and the flag must be cleared by the reading.
        TDevInfoDevStaticControllersFwVersionsType before;
        before.MainCFwVer = {9, 9, 9, 9, 9};
        before.SubC01Used = true;
        dev->DeviceIdentData()->SetDevFwInfo(before);
        TQelDeviceModel model;
        model.Params[97] = c.Value;
        model.Attrib = c.Attrib;
        ASSERT_TRUE(dev->PrepareRdFwVersionReadBatch(true));
        const std::vector<TQelRequest> sent = RunBatch(dev.get(), model.Responder());
        // A single read of parameter 97 is enough; the version and the simulation support are both
        // derived from its answer.
        EXPECT_EQ(FirstBytesOf(sent, 131), (std::vector<int>{97}));
        const TDevInfoDevStaticControllersFwVersionsType info = dev->DeviceIdentData()->DevFwInfo();
        EXPECT_EQ(info.MainCFwVer, c.Expected) << c.Value;
        EXPECT_FALSE(info.SubC01Used);
        EXPECT_TRUE(dev->SimModePossibleUseTested());
        // Support starts at 236, and each of the three values lies above it. The comparison uses
        // the value as a number, whichever way its digits are split for the version.
        EXPECT_EQ(dev->IsSimulationModeSupported(), c.Value >= 236) << c.Value;
    }
}

TEST(LN330Test, FirmwareIsReadOnceAndDerivedFromTheStoredValueAfterwards)
{
    auto dev = MakeDriver<THART_QelLN330>(3);
    TQelDeviceModel model;
    model.Params[97] = 2567.0f;
    model.Attrib = 1;
    ASSERT_TRUE(dev->PrepareRdFwVersionReadBatch(false));
    RunBatch(dev.get(), model.Responder());
    // False means that no read was queued: parameter 97 already has a stored value from the first
    // batch.
    EXPECT_FALSE(dev->PrepareRdFwVersionReadBatch(true));
    // The identification batch keeps the firmware steps but skips the read.
    dev->DeviceIdentData()->SetDevFwInfo({});
    dev->PrepareIdentBatch();
    // There is no command 131 among the requests, so whatever version is found afterwards did not
    // come from a new read.
    EXPECT_EQ(Commands(RunBatch(dev.get(), model.Responder())), (TCmds{13, 12, 1}));
    // The version was wiped before the batch, so the 67 can only come from the stored 2567, split
    // anew.
    EXPECT_EQ(dev->DeviceIdentData()->DevFwInfo().MainCFwVer.MinorVer, 67);
}

TEST(LN330Test, SimulationBatchesAndCommand180)
{
    auto dev = MakeDriver<THART_QelLN330>(3);
    TQelDeviceModel model;
    // The four arguments go to parameters 84 to 87 in this order, and command 180 is then built
    // from these entries.
    ASSERT_TRUE(dev->PrepareEnterExitSimulationMode(2, 30, 1.5f, 4.5f));
    std::vector<TQelRequest> sent = RunBatch(dev.get(), model.Responder());
    // Command 180 is bracketed by entering and leaving remote mode, and a command 128 read
    // follows. The assertion also guards the access to sent[1].
    ASSERT_EQ(Commands(sent), (TCmds{130, 180, 130, 128}));
    EXPECT_EQ(sent[1].Data, (U16(2) + U16(30) + FloatBytes(1.5f) + FloatBytes(4.5f)));
    EXPECT_EQ(dev->GetCommandNameStr(180), QStringLiteral("Enter/Exit device simulation mode"));

    // The exit sends mode 0 with the values still stored.
    ASSERT_TRUE(dev->PrepareExitSimulationMode());
    sent = RunBatch(dev.get(), model.Responder());
    // Only the mode changes to 0. The 30, 1.5 and 4.5 come from the table entries that the enter
    // batch filled.
    EXPECT_EQ(sent[1].Data, (U16(0) + U16(30) + FloatBytes(1.5f) + FloatBytes(4.5f)));

    // Integer fields are truncated toward zero and kept inside the field.
    dev->SetParam(84, 3.9);
    // A negative value cannot be held by the unsigned 16-bit field, so -5 is sent as 0 instead of
    // wrapping round to 65531. The 3.9 in entry 84 is sent as 3.
    dev->SetParam(85, -5.0);
    ASSERT_TRUE(dev->SimulationCmd180());
    // Taking the request also leaves the driver waiting for an answer to 180, which the next step
    // feeds.
    EXPECT_EQ(TakeRequest(dev.get()).Data, (U16(3) + U16(0) + FloatBytes(1.5f) + FloatBytes(4.5f)));

    // The answer fills the four entries; a short one changes none.
    EXPECT_EQ(FeedAnswer(dev.get(), 180, ES() + U16(1) + U16(60) + FloatBytes(2.0f) + FloatBytes(3.0f)), cerr_OK);
    EXPECT_EQ(dev->GetParam(85).Value, 60.0);
    EXPECT_EQ(dev->GetParam(87).Value, 3.0);
    ASSERT_TRUE(dev->SimulationCmd180());
    TakeRequest(dev.get());
    // The last float is missing, leaving 8 bytes after the status words instead of 12. The nines
    // in the fields that did arrive must not reach the table, so entry 85 stays at 60.
    EXPECT_EQ(FeedAnswer(dev.get(), 180, ES() + U16(9) + U16(9) + FloatBytes(9.0f)), cerr_UNKOWNCMD);
    EXPECT_EQ(dev->GetParam(85).Value, 60.0);

    // Reading the simulation parameters, and marking them after a read while the device simulates.
    ASSERT_TRUE(dev->PrepareReadSimulationParameters());
    EXPECT_EQ(FirstBytesOf(RunBatch(dev.get(), model.Responder()), 131), (std::vector<int>{84, 85, 86, 87}));
    // Starts the count of checked entries from zero, so the 4 at the end comes only from the
    // marking step.
    dev->ClearParamTableChecked();
    model.Status = 0x0020;
    // This batch must run before the marking step: its answer brings the driver the status word
    // that says the device simulates. The step then checks the four simulation parameters, 84 to
    // 87.
    dev->PrepareGetDeviceStatusBatch();
    RunBatch(dev.get(), model.Responder());
    dev->AddBatchTo_GetInfosAfterParamRDBatch();
    EXPECT_EQ(dev->GetParamCheckedNum(), 4);
}

TEST(LN330Test, DeviceIdBatchMovesTheExitToTheNewAddress)
{
    auto dev = MakeDriver<THART_QelLN330>(3, 0x123456);
    TQelDeviceModel model;
    ASSERT_TRUE(dev->PrepareWriteQelDevID(0x0A0B0C));
    const std::vector<TQelRequest> sent = RunBatch(dev.get(), model.Responder());
    ASSERT_EQ(Commands(sent), (TCmds{130, 140, 130}));
    // The write itself must still go to the old ID, the only one the device answers to at that
    // moment.
    EXPECT_EQ(sent[1].Address.DeviceID(), 0x123456u);
    // Once the device has taken the new ID, a frame to the old address would no longer reach it
    // and remote mode would stay open. The exit must therefore take its address when it is sent,
    // not when the batch is prepared.
    EXPECT_EQ(sent[2].Address.DeviceID(), 0x0A0B0Cu);
    EXPECT_EQ(dev->DeviceIdentData()->DevID(), 0x0A0B0Cu);
}

TEST(Lx330Test, TotaliserClearAndLockRule)
{
    auto dev = MakeDriver<THART_QelLP330>(4);
    EXPECT_EQ(dev->GetClassName(), QStringLiteral("HART_QelLP330"));
    EXPECT_FALSE(dev->DeviceIsSupportedWriteDevIDCmd140());
    TQelDeviceModel model;
    dev->PrepareTOT1ClearBatch();
    EXPECT_EQ(Commands(RunBatch(dev.get(), model.Responder())), (TCmds{130, 137, 130}));
    ASSERT_TRUE(dev->ClearTOT1());
    TakeRequest(dev.get());
    // Three bytes cannot hold the two 16-bit status words, so the answer is refused.
    EXPECT_EQ(FeedAnswer(dev.get(), 137, {0, 0, 0}), cerr_UNKOWNCMD);

    // Locked only with a password and one of the locks.
    const std::pair<Word, bool> cases[] = {
        {0x0040, false}, {0x0100, false}, {0x0140, true}, {0x0240, true}, {0x0300, false}};
    // Command 137 serves as the carrier here because its answer is nothing but the two status
    // words. In the table 0x0040 is the password bit, and 0x0100 and 0x0200 are the locks: 0x0140
    // combines a lock with the password and is locked, while 0x0300 has both locks without a
    // password and is not.
    for (const auto& [status, locked] : cases) {
        ASSERT_TRUE(dev->ClearTOT1());
        TakeRequest(dev.get());
        ASSERT_EQ(FeedAnswer(dev.get(), 137, ES(0, status)), cerr_OK);
        EXPECT_EQ(dev->DeviceIsLocked(), locked) << status;
    }
}

TEST(Lx330Test, StatusTextsOfTheErrorWord)
{
    auto ln = MakeDriver<THART_QelLN330>(3);
    auto lp = MakeDriver<THART_QelLP330>(4);
    // Sends one error word through a command 128 answer whose measured values are all zero and
    // whose status word is 0, so only the error bits can change the texts.
    const auto feed = [](THART_QelGeneric* aDev, Word aError) {
        ASSERT_TRUE(aDev->RdDevVar_Vol());
        TakeRequest(aDev);
        ASSERT_EQ(FeedAnswer(aDev, 128, ES(aError, 0) + TBytes(18, 0)), cerr_OK);
    };
    // Both models get the same word, but their texts may differ: 0x4000 has a text on the LN330
    // and none on the LP330. 0x0006 sets two bits and gives one text. 0x8000 shows that an error
    // without a text gives an empty string, not "Ok".
    struct TCase
    {
        Word Error;
        const char* LN330Long;
        const char* LN330Short;
        const char* LP330Long;
        const char* LP330Short;
    };
    const TCase cases[] = {
        {0x0000, "Ok", "", "Ok", ""},
        {0x0006, "Err3 -> Hardware error (EEPROM communication error)", "Err3",
         "Err3 -> Hardware error (EEPROM communication error)", "Err3"},
        {0x4000, "Er17 -> Parameter integrity error (error corrected automatically)", "Er17", "", ""},
        {0x8000, "", "", "", ""},
        {0x0400, "Sub0 -> Echo in far blocking range", "Sub0", "Sub0 -> Sub0", "Sub0"},
    };
    for (const TCase& c : cases) {
        // A failed ASSERT inside the lambda leaves only the lambda. This wrapper passes the
        // failure on, so the texts are not compared against a stale block.
        ASSERT_NO_FATAL_FAILURE(feed(ln.get(), c.Error));
        ASSERT_NO_FATAL_FAILURE(feed(lp.get(), c.Error));
        EXPECT_EQ(ln->GetMeasBlock()->StatusStateInStr(), QString::fromUtf8(c.LN330Long)) << c.Error;
        EXPECT_EQ(ln->GetMeasBlock()->ShortStatusStateInStr(), QString::fromUtf8(c.LN330Short)) << c.Error;
        EXPECT_EQ(lp->GetMeasBlock()->StatusStateInStr(), QString::fromUtf8(c.LP330Long)) << c.Error;
        EXPECT_EQ(lp->GetMeasBlock()->ShortStatusStateInStr(), QString::fromUtf8(c.LP330Short)) << c.Error;
    }
    // The last word fed had status 0, and with no mode bits set the LN330 reports distance.
    EXPECT_EQ(ln->GetMeasBlock()->ModeStateInStr(), QStringLiteral("Distance"));
}

// ---------------------------------------------------------------------------------------------------------
// Y310

// A command 141 answer after the maker words: warning bits, then PV, base value, level and
// distance, totalisers, temperature, current and the two extended percent bytes.
TBytes Y310Cmd141Data(Word aError, Word aStatus)
{
    // After the two maker words come 41 bytes. Level and distance share one unit byte, and so do
    // the two totalisers. The measured values all differ, so a field read at a wrong offset shows
    // up in the checks. Tests that shorten or replace this answer rely on it being exactly the
    // whole length.
    return ES(aError, aStatus) + U16(0x0102) + TBytes{45} + FloatBytes(1.5f) + TBytes{45} + FloatBytes(2.5f)
           + TBytes{45} + FloatBytes(3.5f) + FloatBytes(4.5f) + TBytes{43} + FloatBytes(100.0f) + FloatBytes(200.0f)
           + TBytes{32} + FloatBytes(21.5f) + FloatBytes(12.25f) + TBytes{77, 88};
}

class Y310Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dev = MakeDriver<THART_QelY310>(12);
        Block = Dev->GetY310MeasBlock();
    }

    // Issues the request first, because an answer is decoded against the request that is waiting.
    // It uses EXPECT_TRUE since ASSERT_TRUE cannot be used in a function that returns a value.
    TComError Feed141(const TBytes& aData)
    {
        EXPECT_TRUE(Dev->RdDeviceVariablesExt_Y310_CMD141());
        TakeRequest(Dev.get());
        return FeedAnswer(Dev.get(), 141, aData);
    }

    TOwnedPtr<THART_QelY310> Dev;
    THART_QelY310MeasBlock* Block = nullptr;
};

TEST_F(Y310Test, Construction)
{
    // Shows that type 12 comes from the constructor; the fixture's driver was given it by the
    // identification.
    auto fresh = CreateOwned<THART_QelY310>(nullptr);
    EXPECT_EQ(fresh->DeviceIdentData()->TypeID(), 12);
    EXPECT_EQ(Dev->GetClassName(), QStringLiteral("HART_QelY310"));
    EXPECT_EQ(Dev->VMT_Table()->TableMaxSize(), 99);
    EXPECT_EQ(Dev->P00NumberID(), 0);
    EXPECT_TRUE(Dev->DeviceIsSupportedWriteDevIDCmd140());
    TPollingParamItems* table = Dev->PollingParameterHolder()->PollingParameterTable();
    ASSERT_EQ(table->Count(), 1);
    EXPECT_EQ(table->GetItem(0)->NumberID(), 74);
    EXPECT_EQ(table->GetItem(0)->CaptionName(), QStringLiteral("Singal-to-noise ratio"));
    // Marked for transfer but not checked, so a measurement batch reads parameter 74 only after
    // someone checks the row.
    EXPECT_TRUE(table->GetItem(0)->UplDwnl());
    EXPECT_FALSE(table->GetItem(0)->Checked());
}

TEST_F(Y310Test, Command141FillsTheBlock)
{
    int changes = 0;
    Block->OnChanged = [&](TObject*) { ++changes; };
    ASSERT_EQ(Feed141(Y310Cmd141Data(0, 0x0001)), cerr_OK);
    // One notification for the whole answer, so a listener never sees a half-filled block.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Block->Valid());
    EXPECT_EQ(Block->es().status, 0x0001);
    EXPECT_EQ(Block->WarningBits(), 0x0102);
    EXPECT_EQ(Block->PV(), 1.5f);
    EXPECT_EQ(Block->PVUnitCode(), 45);
    EXPECT_EQ(Block->BaseValue(), 2.5f);
    EXPECT_EQ(Block->BaseUnitCode(), 45);
    EXPECT_EQ(Block->LEV(), 3.5f);
    EXPECT_EQ(Block->GetDist(), 4.5f);
    EXPECT_EQ(Block->LEVDistUnit(), QStringLiteral("m"));
    EXPECT_EQ(Block->GetDistUnit(), QStringLiteral("m"));
    // The distance has no unit byte of its own in the answer; it takes the one sent ahead of the
    // level.
    EXPECT_EQ(Block->GetDistUnitCode(), 45);
    EXPECT_EQ(Block->TOT1(), 100.0);
    EXPECT_EQ(Block->TOT2(), 200.0);
    EXPECT_EQ(Block->TOTUnitCode(), 43);
    EXPECT_EQ(Block->SensorTemperature(), 21.5f);
    EXPECT_EQ(Block->SensorTemperatureUnit(), QStringLiteral("\u00B0C"));
    EXPECT_EQ(Block->Current(), 12.25f);
    EXPECT_EQ(Block->SensorPercentRangeExt(), 77);
    EXPECT_EQ(Block->OutputPercentRangeExt(), 88);
    EXPECT_EQ(Dev->GetCommandNameStr(141), QStringLiteral("Read Device variables (EXT)"));
}

TEST_F(Y310Test, AShortOrUnknownAnswerIsASlaveErrorAndChangesNothing)
{
    ASSERT_EQ(Feed141(Y310Cmd141Data(0, 0)), cerr_OK);
    // The shortened answer carries an error bit and the image bit 0x8000, both different from the
    // good answer before it. If any part were taken over, the checks of the error word or of the
    // image state below would fail.
    TBytes shortData = Y310Cmd141Data(0x0001, 0x8000);
    shortData.pop_back();
    int changes = 0;
    // Installed after the good answer, so only a change caused by the short one would be counted.
    Block->OnChanged = [&](TObject*) { ++changes; };
    EXPECT_EQ(Feed141(shortData), cerr_SLAVEERROR);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Block->es().error, 0);
    EXPECT_FALSE(Dev->IsBkgImagePresent());
    // The last layer also turns a refused maker answer and a command nobody decodes into slave errors.
    ASSERT_TRUE(Dev->RdParam(3));
    TakeRequest(Dev.get());
    // Only the status words arrive, without the parameter's number, unit and value.
    EXPECT_EQ(FeedAnswer(Dev.get(), 131, ES()), cerr_SLAVEERROR);
    // The frame is put together by hand, so the driver has a request for command 199 waiting when
    // the answer comes in.
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 199);
    ASSERT_TRUE(Dev->EndLongSlaveFrame());
    TakeRequest(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 199, ES()), cerr_SLAVEERROR);
}

TEST_F(Y310Test, ItsOwnLayoutOf128And129)
{
    ASSERT_TRUE(Dev->RdDevVar_Vol());
    TakeRequest(Dev.get());
    // The 18 bytes after the status words are a unit and the main value, a unit and the
    // temperature, then the percent value and the current. Unit code 33 gives degrees Fahrenheit,
    // where the command 141 answer used 32 for Celsius.
    ASSERT_EQ(FeedAnswer(Dev.get(), 128,
                         ES() + TBytes{45} + FloatBytes(1.25f) + TBytes{33} + FloatBytes(70.0f) + FloatBytes(55.0f)
                             + FloatBytes(8.0f)),
              cerr_OK);
    EXPECT_EQ(Block->PV(), 1.25f);
    EXPECT_EQ(Block->SensorTemperature(), 70.0f);
    EXPECT_EQ(Block->SensorTemperatureUnit(), QStringLiteral("\u00B0F"));
    EXPECT_EQ(Block->SensorPercentRange(), 55.0f);
    EXPECT_EQ(Block->Current(), 8.0f);
    ASSERT_TRUE(Dev->RdDevVar_Flow());
    TakeRequest(Dev.get());
    ASSERT_EQ(FeedAnswer(Dev.get(), 129,
                         ES() + TBytes{45} + FloatBytes(2.0f) + TBytes{32} + FloatBytes(20.0f) + TBytes(9, 0)),
              cerr_OK);
    EXPECT_EQ(Block->PV(), 2.0f);
    // Command 129 carries no percent value here, so the 55 from command 128 stays; the nine zero
    // bytes at the end must not overwrite it.
    EXPECT_EQ(Block->SensorPercentRange(), 55.0f);
    // One byte short each: refused.
    ASSERT_TRUE(Dev->RdDevVar_Flow());
    TakeRequest(Dev.get());
    // 18 bytes after the status words, where the accepted answer above had 19. The zeros would
    // have set the main value to 0, so the 2.0 that remains shows that no field was taken.
    EXPECT_EQ(FeedAnswer(Dev.get(), 129, ES() + TBytes(18, 0)), cerr_SLAVEERROR);
    EXPECT_EQ(Block->PV(), 2.0f);
}

TEST_F(Y310Test, MeasurementAndStatusBatchesUse141)
{
    TQelDeviceModel model;
    // The shared device model answers everything except command 141, which gets the Y310 layout
    // from the helper above.
    const auto answer = [&](const TQelRequest& r) { return r.Cmd == 141 ? Y310Cmd141Data(0, 0) : model.Answer(r); };
    Dev->PrepareMeasBatch();
    EXPECT_EQ(Commands(RunBatch(Dev.get(), answer)), (TCmds{141}));
    Dev->PollingParameterHolder()->PollingParameterTable()->CheckedAll();
    Dev->PrepareMeasBatch();
    // Checking all rows adds one parameter read, as the table has a single row.
    EXPECT_EQ(Commands(RunBatch(Dev.get(), answer)), (TCmds{141, 131}));
    Dev->PrepareGetDeviceStatusBatch();
    EXPECT_EQ(Commands(RunBatch(Dev.get(), answer)), (TCmds{141}));
    Dev->PrepareStartInfoBatch();
    // The maker-generic driver leaves this batch empty; the Y310 reads its block once.
    EXPECT_EQ(Commands(RunBatch(Dev.get(), answer)), (TCmds{141}));
}

TEST_F(Y310Test, BackgroundImageSaveEndsWhenTheImageIsThere)
{
    TQelDeviceModel model;
    Word status = 0x8000;
    const auto answer = [&](const TQelRequest& r) {
        return r.Cmd == 141 ? Y310Cmd141Data(0, status) : model.Answer(r);
    };
    Dev->PrepareBkgImageSaveBatch();
    const std::vector<TQelRequest> sent = RunBatch(Dev.get(), answer);
    // One 141 comes before the write and one after it. The first already reports an image, yet the
    // save still goes through; only the check after the write can end the batch.
    EXPECT_EQ(Commands(sent), (TCmds{141, 130, 132, 130, 141}));
    // The save writes 1.0 to parameter 49; the clear in the next test writes 2.0 to the same
    // parameter.
    EXPECT_EQ(sent[2].Data, (TBytes{49} + FloatBytes(1.0f)));
    EXPECT_TRUE(Dev->IsBkgImagePresent());
}

TEST_F(Y310Test, BackgroundImageChecksAreBoundedAtFifty)
{
    TQelDeviceModel model;
    const auto never = [&](const TQelRequest& r) { return r.Cmd == 141 ? Y310Cmd141Data(0, 0) : model.Answer(r); };
    Dev->PrepareBkgImageSaveBatch();
    std::vector<TQelRequest> sent = RunBatch(Dev.get(), never);
    // Four fixed requests (141, 130, 132, 130) and then the checks. The limit keeps a device that
    // never reports the image from holding the batch for ever.
    ASSERT_EQ(sent.size(), 4u + 50u);
    EXPECT_EQ(Commands(std::vector<TQelRequest>(sent.begin() + 4, sent.end())), TCmds(50, 141));
    // The counter is back at zero after giving up, so the next batch has its full fifty checks
    // again.
    EXPECT_EQ(Dev->BkgImageTimeOutCounter(), 0);

    // Clearing waits for the image to go: a device that keeps it is asked 50 times too.
    const auto keeps = [&](const TQelRequest& r) { return r.Cmd == 141 ? Y310Cmd141Data(0, 0x8000) : model.Answer(r); };
    Dev->PrepareBkgImageClearBatch();
    sent = RunBatch(Dev.get(), keeps);
    // The same 4 + 50, now with the condition reversed: the image bit has to disappear before the
    // checks end.
    ASSERT_EQ(sent.size(), 54u);
    EXPECT_EQ(sent[2].Data, (TBytes{49} + FloatBytes(2.0f)));
    // A device without an image ends the clear at once.
    Dev->PrepareBkgImageClearBatch();
    // Four fixed requests and one check, which already finds no image.
    EXPECT_EQ(RunBatch(Dev.get(), never).size(), 5u);
}

TEST_F(Y310Test, StatusTexts)
{
    // Hold shows only while there is no error: status 0x1000 alone gives "Ok-Hold", but with error
    // 0x2800 only the temperature text appears. Error 0x0400 has no text of its own and gives an
    // empty string; in 0x0401 the added low bit supplies "Err2". The short text stays empty for
    // "Ok" and "Ok-Hold".
    struct TCase
    {
        Word Error, Status;
        const char* Long;
        const char* Short;
    };
    const TCase cases[] = {
        {0, 0, "Ok", ""},
        {0, 0x1000, "Ok-Hold", ""},
        {0x0400, 0, "", ""},
        {0x0401, 0, "Err2 -> No Echo", "Err2"},
        {0x8000, 0, "Calibration error -> Sensor calibration error", "Calibration error"},
        {0x2800, 0x1000, "Temp. Error -> Temperature sensor error", "Temp. Error"},
    };
    for (const TCase& c : cases) {
        // The same block is fed again for each row, so every text must follow from the latest
        // answer alone and not from the row before.
        ASSERT_EQ(Feed141(Y310Cmd141Data(c.Error, c.Status)), cerr_OK);
        EXPECT_EQ(Block->StatusStateInStr(), QString::fromUtf8(c.Long)) << c.Error;
        EXPECT_EQ(Block->ShortStatusStateInStr(), QString::fromUtf8(c.Short)) << c.Error;
    }
}

} // namespace

} // namespace QelEchoMapFamilyTestFile
