/*
 * Checks how a command batch is walked, first on hand-made lists of steps and then on the batches
 * the generic device prepares. A walk starts with Start, and while the walker says send, the
 * caller builds the request and calls AfterAnswer once the answer is dealt with; control steps and
 * separators are worked off in between. The hand-made steps write letters to a log, so a whole
 * walk can be compared as one string. For the device, the built command is read back from the
 * driver, which holds only the latest one, so it has to be read before the next step is built.
 */
#include "HARTTestFrames.h"

#include <string>

namespace {

// A list of steps that record what the walk does with them: request steps named by a letter, control
// steps that return a fixed code, separators that note their passing.
class TRecordingBatch
{
public:
    void Request(char aName)
    {
        FList.Add({[this, aName] {
                       FLog += aName;
                       return true;
                   },
                   {},
                   {},
                   {}});
    }
    void Control(Byte aCode)
    {
        FList.Add({{}, {}, [aCode] { return aCode; }, {}});
    }
    void Separator()
    {
        FList.Add({{}, {}, {}, [this] {
                       FLog += '|';
                       return Byte(4);
                   }});
    }
    // A request step sent aTimes times in all.
    void Indexed(char aName, int aTimes)
    {
        // The count is shared, so copies of the callback count down the same number. For 3 the
        // callback returns 2, then 1, then BatchIndexFinished, which gives three sends. The count
        // is used up after one walk.
        auto left = std::make_shared<int>(aTimes);
        FList.Add({[this, aName] {
                       FLog += aName;
                       return true;
                   },
                   [left] { return --*left > 0 ? Byte(*left) : BatchIndexFinished; },
                   {},
                   {}});
    }

    // Walks the whole batch, answering every request at once; what was sent and passed, in order, and how
    // the walk ended.
    std::string Run()
    {
        TBatchWalker walker(FList);
        for (auto step = walker.Start();; step = walker.AfterAnswer()) {
            if (step == TBatchWalker::bwr_End)
                return FLog + ".";
            if (step == TBatchWalker::bwr_ControlOther)
                return FLog + "?" + std::to_string(walker.ControlCode());
            walker.BuildRequest();
        }
    }

    // Walks the whole batch as Run does and asks after each answer whether nothing is left to send: '+' where
    // the walker says so, '-' where it does not. The asking calls no step's callback.
    std::string LeftAfterEachAnswer()
    {
        std::string told;
        TBatchWalker walker(FList);
        for (auto step = walker.Start(); step == TBatchWalker::bwr_Send; step = walker.AfterAnswer()) {
            walker.BuildRequest();
            const std::string log = FLog;
            told += walker.NothingLeftToSend() ? '+' : '-';
            EXPECT_EQ(FLog, log) << "a callback was called";
        }
        return told;
    }

    TBatchList FList;
    std::string FLog;
};

struct TWalkCase
{
    const char* Name;
    std::function<void(TRecordingBatch&)> Fill;
    // What Run returns in the one table, and the marks of LeftAfterEachAnswer in the other.
    const char* Expected;
};

TEST(HARTBatchWalkTest, ControlCodesSeparatorsAndIndexSteps)
{
    const TWalkCase cases[] = {
        {"plain",
         [](TRecordingBatch& b) {
             b.Request('a');
             b.Request('b');
         },
         "ab."},
        {"0 ends",
         [](TRecordingBatch& b) {
             b.Request('a');
             b.Control(0);
             b.Request('b');
         },
         "a."},
        {"1 passes itself",
         [](TRecordingBatch& b) {
             b.Control(1);
             b.Request('a');
             b.Request('b');
         },
         "ab."},
        {"2 passes the next too",
         [](TRecordingBatch& b) {
             // Code 2 passes the control step and 'a' behind it, so the walk goes on at 'b'.
             b.Control(2);
             b.Request('a');
             b.Request('b');
         },
         "b."},
        {"2 past the end",
         [](TRecordingBatch& b) {
             // The step passed along with the control step is the last one. The walk ends there
             // and 'b' is never sent.
             b.Request('a');
             b.Control(2);
             b.Request('b');
         },
         "a."},
        {"3 jumps the group",
         [](TRecordingBatch& b) {
             // Code 3 goes on to the next separator and passes it as well. Its callback runs,
             // hence the '|' although 'a' was left out.
             b.Control(3);
             b.Request('a');
             b.Separator();
             b.Request('b');
         },
         "|b."},
        {"3 without separator acts as 1",
         [](TRecordingBatch& b) {
             // There is no separator ahead to jump to, so only the control step itself is passed
             // and 'a' is sent.
             b.Control(3);
             b.Request('a');
         },
         "a."},
        {"3 to a separator at the end",
         [](TRecordingBatch& b) {
             b.Request('a');
             b.Control(3);
             b.Request('b');
             b.Separator();
         },
         "a|."},
        {"separator passed in the walk",
         [](TRecordingBatch& b) {
             b.Request('a');
             b.Separator();
             b.Request('b');
         },
         "a|b."},
        {"control reached by a control",
         [](TRecordingBatch& b) {
             // The first control step leads straight to the second, which is asked at once with no
             // request in between. Its code 3 then jumps over 'a'.
             b.Control(1);
             b.Control(3);
             b.Request('a');
             b.Separator();
             b.Request('b');
         },
         "|b."},
        {"other code goes to the caller",
         [](TRecordingBatch& b) {
             // Code 7 has no meaning to the walker. It stops and leaves the decision to the
             // caller, who reads the code from ControlCode.
             b.Request('a');
             b.Control(7);
         },
         "a?7"},
        {"index step until 255",
         [](TRecordingBatch& b) {
             b.Indexed('x', 3);
             b.Request('a');
         },
         "xxxa."},
        {"empty", [](TRecordingBatch&) {}, "."},
    };
    for (const TWalkCase& c : cases) {
        // A fresh batch per case, since the log and the index counts carry over from a walk.
        TRecordingBatch batch;
        c.Fill(batch);
        EXPECT_EQ(batch.Run(), c.Expected) << c.Name;
    }
}

// Whether a batch has a request left once the answer to its current one is in, told from the list alone: a
// request that its index step may send again, or any step behind that builds a request, may still come.
TEST(HARTBatchWalkTest, NothingLeftToSendIsToldFromTheListAlone)
{
    const TWalkCase cases[] = {
        {"the last request",
         [](TRecordingBatch& b) {
             b.Request('a');
             b.Request('b');
         },
         "-+"},
        {"only control steps and separators behind",
         [](TRecordingBatch& b) {
             b.Request('a');
             b.Control(1);
             b.Separator();
         },
         "+"},
        {"a request behind a control step that may end the batch",
         [](TRecordingBatch& b) {
             // The control step would end the batch, but that is known only by calling it. Told
             // from the list alone, 'b' may still come, so the mark is '-'. Only one appears
             // because the walk then ends.
             b.Request('a');
             b.Control(0);
             b.Request('b');
         },
         "-"},
        {"an index step may send again",
         [](TRecordingBatch& b) {
             // The third mark belongs to the second and last 'x'. It is still '-', because whether
             // the index step is finished shows only when its callback is called.
             b.Request('a');
             b.Indexed('x', 2);
         },
         "---"},
        {"a control step that builds a request",
         [](TRecordingBatch& b) {
             // This step has a request builder beside its control code, so it counts as one that
             // may send. The walk itself stops at code 7, which leaves the single mark for 'a'.
             b.Request('a');
             b.FList.Add({[] { return true; }, {}, [] { return Byte(7); }, {}});
         },
         "-"},
    };
    for (const TWalkCase& c : cases) {
        TRecordingBatch batch;
        c.Fill(batch);
        EXPECT_EQ(batch.LeftAfterEachAnswer(), c.Expected) << c.Name;
    }
}

// The step removes itself and the request behind it while its own callback is running. The walker
// must not go back to the step afterwards: code 1 would lead to the next one, but the list is
// empty by then and the walk has to end.
TEST(HARTBatchWalkTest, AControlStepMayClearTheList)
{
    TBatchList list;
    list.Add({{},
              {},
              [&list] {
                  list.Clear();
                  return Byte(1);
              },
              {}});
    list.Add({[] { return true; }, {}, {}, {}});
    TBatchWalker walker(list);
    EXPECT_EQ(walker.Start(), TBatchWalker::bwr_End);
}

TEST(HARTBatchWalkTest, ABatchHoldsAtMost255Steps)
{
    TBatchList list;
    // Add returns the index of the new step, so the 255 steps have the indices 0 to 254. One more
    // is refused with -1 and leaves the count as it is, and there is no step behind 254.
    for (int i = 0; i < 255; ++i)
        ASSERT_EQ(list.Add({[] { return true; }, {}, {}, {}}), i);
    EXPECT_EQ(list.Add({[] { return true; }, {}, {}, {}}), -1);
    EXPECT_EQ(list.Count(), 255);
    EXPECT_EQ(list.NextIndex(254), BatchNoStep);
    EXPECT_EQ(list.Items(255), nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// The generic device's batches

using HARTGenericBatchTest = THARTDeviceTest;

// The command each step of the device's batch builds, in order (control and separator steps as -1).
std::vector<int> BatchCommands(THART_Generic& aDev)
{
    std::vector<int> commands;
    for (int i = 0; i < aDev.BatchList().Count(); ++i) {
        const TBatchListItem* item = aDev.BatchList().Items(i);
        if (item->Kind() != bsk_Request) {
            commands.push_back(-1);
            continue;
        }
        EXPECT_TRUE(item->QueryFnc()) << i;
        commands.push_back(aDev.CmdTransmitted());
    }
    return commands;
}

TEST_F(HARTGenericBatchTest, IdentMeasAndStatusBatchesFollowTheRevision)
{
    Identify(5);
    Dev->PrepareIdentBatch();
    EXPECT_EQ(BatchCommands(*Dev), (std::vector<int>{13, 12, 1}));
    Dev->PrepareMeasBatch();
    EXPECT_EQ(BatchCommands(*Dev), (std::vector<int>{1, 2, 3}));
    // Revision 5 has no status batch. The list is empty although the measuring batch was in it
    // before, so preparing clears the old steps even where it adds none.
    Dev->PrepareGetDeviceStatusBatch();
    EXPECT_TRUE(Dev->IsBatchListEmpty());

    Identify(7);
    Dev->PrepareIdentBatch();
    EXPECT_EQ(BatchCommands(*Dev), (std::vector<int>{13, 12, 1, 20}));
    Dev->PrepareGetDeviceStatusBatch();
    EXPECT_EQ(BatchCommands(*Dev), (std::vector<int>{48}));
    // Holds for the frame BatchCommands built last: 5 preambles, 8 bytes of delimiter, long
    // address, command and byte count, and the check byte.
    EXPECT_EQ(Dev->OutgoingFrameLength(), 5 + 8 + 1); // command 48 without request data

    // The Prepare call starts a new list, which is why 48 is gone from the result. The AddBatchTo
    // calls append to it in the order they are made.
    Dev->PrepareWrSAddressBatch();
    Dev->AddBatchTo_RdTagDescDateBatch();
    Dev->AddBatchTo_WrTagDescDateBatch();
    Dev->AddBatchTo_RdMessageBatch();
    Dev->AddBatchTo_WrMessageBatch();
    Dev->AddBatchTo_WrFinnalAssNBatch();
    Dev->AddBatchTo_IfNeedRdLongTagBatch();
    Dev->AddBatchTo_IfNeedWrLongTagBatch();
    EXPECT_EQ(BatchCommands(*Dev), (std::vector<int>{6, 13, 18, 12, 17, 19, 20, 22}));

    Identify(5);
    Dev->ClearBatchList();
    // The two long tag steps depend on the revision: with 7 they added commands 20 and 22 above,
    // with 5 they add nothing.
    Dev->AddBatchTo_IfNeedRdLongTagBatch();
    Dev->AddBatchTo_IfNeedWrLongTagBatch();
    EXPECT_TRUE(Dev->IsBatchListEmpty());
}

TEST_F(HARTGenericBatchTest, BatchesLeftToTheFamiliesAreEmpty)
{
    Identify(5);
    // The list is filled before each of the calls under test. Otherwise an empty list would not
    // show that they clear it.
    Dev->PrepareMeasBatch();
    Dev->PrepareStartInfoBatch();
    EXPECT_TRUE(Dev->IsBatchListEmpty());
    Dev->PrepareMeasBatch();
    Dev->PrepareSetHibaAram22mABatch();
    EXPECT_TRUE(Dev->IsBatchListEmpty());
    Dev->PrepareMeasBatch();
    Dev->PrepareRecordingCMDBatch(1, 0);
    EXPECT_TRUE(Dev->IsBatchListEmpty());
    EXPECT_FALSE(Dev->DisableAbortBatchListProcess());
}

TEST_F(HARTGenericBatchTest, FixedCurrentBatchTrimsAtTheEnds)
{
    Identify(5);
    // 12.0 lies between the ends of the current range, so the batch only fixes the current. At 4.0
    // a second step with command 45 follows, at 20.0 one with command 46.
    EXPECT_TRUE(Dev->PrepareEnterFixCurrentModeWithClearBatch(12.0f));
    EXPECT_EQ(BatchCommands(*Dev), (std::vector<int>{40}));

    EXPECT_TRUE(Dev->PrepareEnterFixCurrentModeWithClearBatch(4.0f));
    ASSERT_EQ(Dev->BatchList().Count(), 2);
    EXPECT_TRUE(Dev->BatchList().Items(1)->QueryFnc());
    EXPECT_EQ(Dev->CmdTransmitted(), 45);
    TBytes frame = Taken();
    // The request data starts at 13, behind 5 preambles and 8 header bytes, and stops before the
    // check byte. It must be the current that was asked for.
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), FloatBytes(4.0f));

    EXPECT_TRUE(Dev->PrepareEnterFixCurrentModeWithClearBatch(20.0f));
    EXPECT_EQ(BatchCommands(*Dev), (std::vector<int>{40, 46}));
    frame = Taken();
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), FloatBytes(20.0f));
}

// The detection batch walked as the scan walks it: requests answered by aAnswer (empty: no answer taken).
std::vector<int> WalkDetection(THART_Generic& aDev, const std::function<TBytes(Byte aCmd, Byte aAddress)>& aAnswer)
{
    std::vector<int> sent;
    TBatchWalker walker(aDev.BatchList());
    for (auto step = walker.Start(); step == TBatchWalker::bwr_Send; step = walker.AfterAnswer()) {
        EXPECT_TRUE(walker.BuildRequest());
        sent.push_back(aDev.CmdTransmitted());
        // The answer is made for the address the batch is asking at this moment. It has to be
        // processed before the loop calls AfterAnswer, because the steps behind depend on whether
        // command 0 went well.
        const TBytes answer = aAnswer(Byte(aDev.CmdTransmitted()), aDev.ReadCmd000Batch_AktIndex());
        aDev.Process(answer.data(), int(answer.size()));
    }
    return sent;
}

TEST_F(HARTGenericBatchTest, DetectionBatchReadsTagAndMessageOnlyAfterAGoodCommand0)
{
    // The long address is read when the answer is made, not when the lambda is. By the time 13 and
    // 12 are asked, the answer to command 0 has been processed.
    const auto device = [this](Byte aCmd, Byte aAddress) -> TBytes {
        switch (aCmd) {
        case 0: return ShortAnswer(aAddress, 0, Hart5Cmd0Data());
        case 13: return LongAnswer(Dev->Laddress(), 13, TBytes(18, 0x82) + TBytes{1, 2, 100});
        case 12: return LongAnswer(Dev->Laddress(), 12, TBytes(24, 0x82));
        }
        return {};
    };
    Dev->PrepareReadCmd000AndDevIDInfos(3, 3);
    EXPECT_EQ(WalkDetection(*Dev, device), (std::vector<int>{0, 13, 12}));
    EXPECT_EQ(Dev->DeviceIdentData()->ShortAddress(), 3);
    EXPECT_TRUE(Dev->ReadCmd000SuccessfullOk());
    EXPECT_TRUE(Dev->ReadCmd000TagDateRdSuccessfull());
    EXPECT_TRUE(Dev->ReadCmd000MsgRdSuccessfull());

    // A command 0 answer that its decoder refuses (too short) ends the batch after it.
    Dev->PrepareReadCmd000AndDevIDInfos(4, 4);
    // Two data bytes are too few for command 0. The walk stops after it, and the success flags
    // left by the good run at address 3 must read false again.
    const auto shortAnswer = [](Byte aCmd, Byte aAddress) { return ShortAnswer(aAddress, 0, {254, 0x26}); };
    EXPECT_EQ(WalkDetection(*Dev, shortAnswer), (std::vector<int>{0}));
    EXPECT_FALSE(Dev->ReadCmd000SuccessfullOk());
    EXPECT_FALSE(Dev->ReadCmd000TagDateRdSuccessfull());

    // Switched off, the identification reads are skipped after a good answer too.
    Dev->SetEnabledReadDevIDInfosAtDetect(false);
    Dev->PrepareReadCmd000AndDevIDInfos(5, 5);
    EXPECT_EQ(WalkDetection(*Dev, device), (std::vector<int>{0}));
    EXPECT_TRUE(Dev->ReadCmd000SuccessfullOk());

    // An end address below the start sends nothing.
    Dev->PrepareReadCmd000AndDevIDInfos(5, 3);
    EXPECT_TRUE(WalkDetection(*Dev, device).empty());
}

TEST_F(HARTGenericBatchTest, ClearBatchListReleasesTheSteps)
{
    auto token = std::make_shared<int>(0);
    Dev->AddBatchListItem([token] { return true; });
    Dev->AddBatchListItem({}, {}, {}, [this] { return Dev->CommandSeparatorForBatch(); });
    // One reference is the test's own, the other sits in the step. It must drop to 1 on clearing,
    // or something captured by a step would outlive the batch.
    EXPECT_EQ(token.use_count(), 2);
    EXPECT_EQ(Dev->BatchList().Items(1)->SeparatorCFnc(), 4);
    Dev->ClearBatchList();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_TRUE(Dev->IsBatchListEmpty());
    EXPECT_FALSE(Dev->DisableAbortBatchListProcess());
}

} // namespace
