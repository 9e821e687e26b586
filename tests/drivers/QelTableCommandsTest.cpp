// The table-page driver layer against the simulated table device: the page list, the fast parameter read
// and its choice between pages and single reads, the firmware check that opens the fast mode, the page
// decoders and their refusals, the fast linearisation read, and the progress texts.
#include "QelTableDriverTestSupport.h"

#include "drivers/ReadWritePageListItemsHolder.h"
#include "platform/Exceptions.h"
#include "service/VMTContainer.h"

// The file's own names, apart from those of the files compiled with it.
namespace QelTableCommandsTestFile {

namespace {

using TTriples = std::vector<std::tuple<int, int, int>>;

constexpr Word SimType = 0x3C;
constexpr Cardinal SimId = 0x123456;

class QelTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dev = CreateOwned<TTestTableDriver>(nullptr);
        IdentifyQelDevice(Dev.get(), SimType, SimId);
    }

    std::vector<TQelRequest> Run() { return RunBatchOnSim(Dev.get(), Sim); }

    void Check(std::initializer_list<int> aParams)
    {
        Dev->ClearParamTableChecked();
        for (int p : aParams)
            Dev->SetParamChecked(p, true);
    }

    // A page answer for the last request, built by hand: table and page bytes, then the payload.
    TComError FeedPage(Byte aTable, Byte aPage, const TBytes& aPayload)
    {
        return FeedAnswer(Dev.get(), 144, ES() + TBytes{aTable, aPage} + aPayload);
    }

    TOwnedPtr<TTestTableDriver> Dev;
    TSimQelTableDevice Sim{SimType, SimId, 5};
};

TEST(ReadWritePageListTest, CursorDuplicatesAndMoves)
{
    auto list = CreateOwned<TReadWritePageListItems>(nullptr);
    EXPECT_EQ(list->StepNextSelectedItem(), nullptr);
    EXPECT_EQ(list->LastSelectedItemIndex(), -1);
    ASSERT_NE(list->AddNewItem(4), nullptr);
    EXPECT_EQ(list->AddNewItem(4), nullptr); // ignored
    ASSERT_NE(list->InsertNewItem(0, 1), nullptr);
    EXPECT_TRUE(list->FirstItem()->ValueOkValid());
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->FindItemByPageIndex(4)->Index(), 1);

    EXPECT_FALSE(list->IsEndStepNextSelectedItem());
    EXPECT_EQ(list->StepNextSelectedItem()->PageIndex(), 1);
    EXPECT_EQ(list->StepNextSelectedItem()->PageIndex(), 4);
    EXPECT_TRUE(list->IsEndStepNextSelectedItem());
    EXPECT_EQ(list->StepNextSelectedItem(), nullptr);
    EXPECT_EQ(list->LastSelectedItemIndex(), 1);

    // Moves stop at the ends of the list.
    list->AddNewItem(7);
    EXPECT_TRUE(list->MoveItemUp(list->LastItem(), 10));
    EXPECT_EQ(list->FirstItem()->PageIndex(), 7);
    EXPECT_TRUE(list->MoveItemDown(list->FirstItem(), 10));
    EXPECT_EQ(list->LastItem()->PageIndex(), 7);

    auto copy = CreateOwned<TReadWritePageListItems>(nullptr);
    copy->Assign(list.get());
    EXPECT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->LastSelectedItemIndex(), 1);

    list->SetDuplicates(dupError);
    EXPECT_THROW(list->AddNewItem(7), EListError);
    list->SetDuplicates(dupAccept);
    EXPECT_NE(list->AddNewItem(7), nullptr);
    list->ClearAndInitLastSelectedItem();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->LastSelectedItemIndex(), -1);
}

TEST_F(QelTableTest, FastParameterReadChoosesBetweenPagesAndSingleReads)
{
    struct TCase
    {
        std::vector<int> Checked;
        TTriples Requests;
    };
    const TCase cases[] = {
        // six and more: each distinct page once, in rising order
        {{3, 7, 12, 45, 46, 47}, {{144, 0, 0}, {144, 0, 1}, {144, 0, 4}}},
        // one to five checked: single reads only, also five across five pages
        {{3, 7}, {{131, 3, -1}, {131, 7, -1}}},
        {{5, 15, 25, 35, 45}, {{131, 5, -1}, {131, 15, -1}, {131, 25, -1}, {131, 35, -1}, {131, 45, -1}}},
        // parameters 100 and 101 are on no page: they follow the pages as single reads
        {{3, 7, 12, 45, 46, 47, 101}, {{144, 0, 0}, {144, 0, 1}, {144, 0, 4}, {131, 101, -1}}},
        {{100}, {{131, 100, -1}}},
        // nothing checked: nothing is sent
        {{}, {}},
    };
    for (const TCase& c : cases) {
        Dev->ClearParamTableChecked();
        for (int p : c.Checked)
            Dev->SetParamChecked(p, true);
        Dev->PrepareParamReadBatch();
        EXPECT_EQ(CmdsWithTwoBytes(Run()), c.Requests) << c.Checked.size();
    }
    // The values of the pages' checked and unchecked entries are taken.
    EXPECT_EQ(Dev->GetParam(46).Value, 46.0);
    EXPECT_EQ(Dev->GetParam(7).Value, 20.0);
    EXPECT_EQ(Dev->GetParam(7).DimCode, 32);
    EXPECT_EQ(Dev->GetParam(101).Value, 101.0);

    // With the user switch off the single reads of the maker-generic driver run.
    Check({3, 7, 12, 45, 46, 47});
    Dev->SetUserFastTableByPageReadWriteModeEnabled(false);
    Dev->PrepareParamReadBatch();
    EXPECT_EQ(Commands(Run()), (std::vector<int>{131, 131, 131, 131, 131, 131}));
}

TEST_F(QelTableTest, FirmwareCheckOpensTheFastModeOnce)
{
    Dev->Supported = false;
    Check({3, 7, 12, 45, 46, 47});
    Dev->PrepareParamReadBatch();
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{131, 96, -1}, {144, 0, 0}, {144, 0, 1}, {144, 0, 4}}));
    EXPECT_TRUE(Dev->FastTableByPageRWModePossibleUseTested());
    EXPECT_EQ(Dev->GetParamRWPageCountWFTPg(), 3);

    // A device that stays without page commands is read one parameter at a time, and the check does not run
    // again.
    auto other = CreateOwned<TTestTableDriver>(nullptr);
    IdentifyQelDevice(other.get(), SimType, SimId);
    other->Supported = false;
    other->SupportedAfterCheck = false;
    other->SetParamChecked(12, true);
    other->SetParamChecked(45, true);
    for (int p : {1, 2, 3, 4})
        other->SetParamChecked(p, true);
    other->PrepareParamReadBatch();
    EXPECT_EQ(Commands(RunBatchOnSim(other.get(), Sim)), (std::vector<int>{131, 131, 131, 131, 131, 131, 131}));
    other->PrepareParamReadBatch();
    EXPECT_EQ(Commands(RunBatchOnSim(other.get(), Sim)), (std::vector<int>{131, 131, 131, 131, 131, 131}));

    EXPECT_FALSE(Dev->PrepareRdFwVersionReadBatch(true));
    EXPECT_TRUE(Dev->PrepareRdFwVersionReadBatch(false));
    EXPECT_EQ(Commands(Run()), (std::vector<int>{}));
}

TEST_F(QelTableTest, ParameterPageRecords)
{
    Dev->ReadTableByPageCmd144(0, 9);
    TakeFrame(Dev.get());
    // 90: attribute 0 (only the attribute changes), 91: attribute 17 (unsigned integer), 92: a single in m.
    const TBytes payload = TBytes{0, 45} + FloatBytes(9.0f) + TBytes{17, 0, 0, 0, 1, 0} + TBytes{3, 45}
                           + FloatBytes(2.5f) + TBytes(7 * 6, 0);
    Dev->SetParam(90, 77.0);
    ASSERT_EQ(FeedPage(0, 9, payload), cerr_OK);
    EXPECT_EQ(Dev->GetParam(90).Value, 77.0);
    EXPECT_EQ(Dev->GetParam(90).Attrib, 0);
    EXPECT_EQ(Dev->GetParam(91).Value, 256.0);
    EXPECT_EQ(Dev->GetParam(91).Attrib, 17);
    EXPECT_EQ(Dev->GetParam(92).Value, 2.5);
    EXPECT_EQ(Dev->GetParam(92).Dim, QStringLiteral("m"));
    EXPECT_EQ(Dev->LastTableSuccessRWPageIndex(), 9);
    EXPECT_EQ(Dev->PossibleTablePageCount(), 10);
}

TEST_F(QelTableTest, PageAnswersThatAreNotDecoded)
{
    const TBytes fullPage = TBytes{3, 45} + FloatBytes(1.0f) + TBytes(54, 0);
    struct TCase
    {
        const char* What;
        Byte ReqTable, ReqPage, AnsTable, AnsPage;
        TBytes Payload;
        // An answer for another page or table is a late answer to another request, not this one's.
        TComError Result;
    };
    const TCase cases[] = {
        {"another page", 0, 3, 0, 4, fullPage, cerr_FRAMEERROR},
        {"another table", 0, 3, 1, 3, fullPage, cerr_FRAMEERROR},
        {"a short page", 0, 3, 0, 3, TBytes(59, 0), cerr_UNKOWNCMD},
        {"the reserved table", 2, 0, 2, 0, fullPage, cerr_UNKOWNCMD},
        {"a table of a descendant", 9, 0, 9, 0, fullPage, cerr_UNKOWNCMD},
    };
    for (const TCase& c : cases) {
        Dev->SetParam(30, 5.0);
        Dev->ReadTableByPageCmd144(c.ReqTable, c.ReqPage);
        TakeFrame(Dev.get());
        EXPECT_EQ(FeedPage(c.AnsTable, c.AnsPage, c.Payload), c.Result) << c.What;
        EXPECT_EQ(Dev->AnswerNotForRequest(), c.Result == cerr_FRAMEERROR) << c.What;
        EXPECT_EQ(Dev->GetParam(30).Value, 5.0) << c.What;
    }
    // Only a page that matches its request counts as received.
    Dev->ReadTableByPageCmd144(0, 3);
    TakeFrame(Dev.get());
    FeedPage(0, 4, fullPage);
    EXPECT_EQ(Dev->LastTableSuccessRWPageIndex(), -1);
    // A write answer of tables 0-7 is never taken.
    Dev->WriteTableByPageCmd145(1, 0);
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 145, ES() + TBytes{1, 0}), cerr_UNKOWNCMD);
    // Too short for the page head.
    Dev->ReadTableByPageCmd144(0, 0);
    TakeFrame(Dev.get());
    EXPECT_EQ(FeedAnswer(Dev.get(), 144, ES() + TBytes{0}), cerr_UNKOWNCMD);
}

TEST_F(QelTableTest, FastLinearisationReadByPages)
{
    struct TCase
    {
        int Pairs;
        TTriples Requests;
    };
    const TCase cases[] = {
        {10, {{144, 1, 0}}},
        {11, {{144, 1, 0}, {144, 1, 1}}},
        {0, {{144, 1, 0}}},
        {25, {{144, 1, 0}, {144, 1, 1}, {144, 1, 2}}},
    };
    for (const TCase& c : cases) {
        Sim.Linearisation().Pairs.clear();
        for (int i = 0; i < c.Pairs; ++i)
            Sim.Linearisation().Pairs.push_back({Single(i), Single(10 * i)});
        Dev->PrepareVMTReadBatch();
        EXPECT_EQ(CmdsWithTwoBytes(Run()), c.Requests) << c.Pairs;
        EXPECT_EQ(Dev->VMT_Table()->GetTableSize(), c.Pairs);
    }
    TVMTItem* last = Dev->VMT_Table()->GetItem(24);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->InputValue(), 24.0f);
    EXPECT_EQ(last->OutputValue(), 240.0f);
    EXPECT_TRUE(last->ValueOkValid());

    // A lost page 0 ends the read there.
    Sim.OnCommand = [](Word aCmd, const QByteArray&, TSimHartResult& aResult) {
        if (aCmd != 144)
            return false;
        aResult.ResponseCode = TSimHartDevice::rcInvalidSelection;
        return true;
    };
    Dev->PrepareVMTReadBatch();
    EXPECT_EQ(CmdsWithTwoBytes(Run()), (TTriples{{144, 1, 0}}));

    // Without page commands after the firmware check, the pairs are read one by one.
    Sim.OnCommand = nullptr;
    Sim.Linearisation().Pairs = {{1, 2}, {3, 4}};
    auto other = CreateOwned<TTestTableDriver>(nullptr);
    IdentifyQelDevice(other.get(), SimType, SimId);
    other->Supported = false;
    other->SupportedAfterCheck = false;
    other->PrepareVMTReadBatch();
    EXPECT_EQ(CmdsWithTwoBytes(RunBatchOnSim(other.get(), Sim)),
              (TTriples{{131, 96, -1}, {133, 0, -1}, {133, 1, -1}, {133, 2, -1}}));
    // With page commands after the check: pages, and no single reads once every page has come.
    auto late = CreateOwned<TTestTableDriver>(nullptr);
    IdentifyQelDevice(late.get(), SimType, SimId);
    late->Supported = false;
    late->PrepareVMTReadBatch();
    EXPECT_EQ(CmdsWithTwoBytes(RunBatchOnSim(late.get(), Sim)), (TTriples{{131, 96, -1}, {144, 1, 0}}));
    EXPECT_EQ(late->VMT_Table()->GetItem(1)->OutputValue(), 4.0f);
}

TEST_F(QelTableTest, ProgressTexts)
{
    Check({3, 7, 12, 45, 46, 47, 55, 61, 77, 88, 99});
    Dev->PrepareParamReadBatch();
    Run();
    Dev->ReadTableByPageCmd144(0, 3);
    EXPECT_EQ(Dev->GetCommandNameStr(144), QStringLiteral("Read parameters table pages (04/08)"));
    Dev->ReadTableByPageCmd144(5, 2);
    EXPECT_EQ(Dev->GetCommandNameStr(144), QStringLiteral("Read Echo map (SF) pages (03/08)"));
    Dev->WriteTableByPageCmd145(1, 0);
    EXPECT_EQ(Dev->GetCommandNameStr(145), QStringLiteral("Write VMT pages (01/08)"));

    auto fresh = CreateOwned<TTestTableDriver>(nullptr);
    IdentifyQelDevice(fresh.get(), SimType, SimId);
    fresh->ReadTableByPageCmd144(3, 4);
    EXPECT_EQ(fresh->GetCommandNameStr(144), QStringLiteral("Read Echo list page (05)"));
    EXPECT_EQ(fresh->GetCommandNameStr(141), QStringLiteral("Read Device variables (EXT)"));
    EXPECT_EQ(fresh->GetCommandNameStr(201), QStringLiteral("Start sweep (one shoot mode)"));
    EXPECT_EQ(fresh->GetCommandNameStr(206), QStringLiteral("Set Feature Flags"));
    EXPECT_EQ(fresh->GetClassName(), QStringLiteral("HART_QelGenWithRWTableCmds"));
    EXPECT_EQ(fresh->IsFastTableByPageReadWriteModeEnabledStateInStr(), QStringLiteral("Fast table reading mode enabled."));
    fresh->SetFastTableByPageReadWriteModeEnabled(false);
    EXPECT_EQ(fresh->IsFastTableByPageReadWriteModeEnabledStateInStr(), QStringLiteral("Fast table reading mode off."));
}

TEST_F(QelTableTest, RequestsNeedAUsableAddress)
{
    auto bare = CreateOwned<TTestTableDriver>(nullptr);
    EXPECT_FALSE(bare->ReadTableByPageCmd144(0, 0));
    EXPECT_FALSE(bare->RdEchoListPairCmd136(0));
    EXPECT_FALSE(bare->StartSweepOneShootModeOn());
    EXPECT_FALSE(bare->ReadSweepControl_Cmd202());
    EXPECT_FALSE(bare->WriteSweepControl_Cmd203(8, 1));
    EXPECT_FALSE(bare->ReadFeatureFlags());
    EXPECT_FALSE(bare->ReadDeviceVariablesExtCmd141());
    EXPECT_FALSE(bare->OutgoingFrameReady());
}

} // namespace

} // namespace QelTableCommandsTestFile
