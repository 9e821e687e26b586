// The maker commands of the maker-generic driver: request layouts, decoders, their minimum lengths, the
// parameter table's bounds, the status questions and the device-id change.
#include "QelDriverTestSupport.h"

#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/QelMakerCodes.h"
#include "service/VMTContainer.h"

#include <cmath>
#include <limits>

namespace {

// Every test starts with one identified device and a zeroed event counter. The tests work on
// bytes: a command method builds a request, TakeRequest hands out the frame, and an answer is fed
// back for the decoder to store. Expected values are therefore literal byte lists or the getters'
// results after decoding.
class QelGenericTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dev = CreateOwned<THART_QelGeneric>(nullptr);
        // The command methods refuse to build a request without a usable device address, so this
        // has to come before the first call. A device without it is covered in
        // NoUsableAddressBuildsNothing.
        IdentifyQelDevice(Dev.get(), 0x33);
        // Refused answers must raise no change event. Tests take this count before feeding one and
        // compare it afterwards.
        Dev->OnChange = [this](TObject*, Byte) { ++Changes; };
    }

    // Builds a request and answers it from the device's address with aData.
    TComError Answer(const std::function<bool()>& aBuild, const TBytes& aData)
    {
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a result. The command number is taken from the built request, so
        // callers supply only the payload.
        EXPECT_TRUE(aBuild());
        const TQelRequest request = TakeRequest(Dev.get());
        return FeedAnswer(Dev.get(), request.Cmd, aData);
    }

    TOwnedPtr<THART_QelGeneric> Dev;
    int Changes = 0;
};

// The attribute byte decides how the four value bytes are read. The same bytes 00 00 01 00 are fed
// with attribute 17 and then with attribute 0, so a decoder that ignores the attribute fails one
// of the two checks.
TEST_F(QelGenericTest, ParameterAnswerReadsIntegerAttributeAsIntegerAndOthersAsSingle)
{
    // After the two status words the answer holds the parameter number, the attribute, the unit
    // code and four value bytes, high byte first. With attribute 17 the bytes 00 00 01 00 are the
    // integer 256.
    EXPECT_EQ(Answer([&] { return Dev->RdParam(5); }, ES() + TBytes{5, 17, 45, 0x00, 0x00, 0x01, 0x00}), cerr_OK);
    EXPECT_EQ(Dev->GetParam(5).Value, 256.0);
    EXPECT_EQ(Dev->GetParam(5).Attrib, 17);
    EXPECT_EQ(Dev->GetParam(5).DimCode, 45);
    EXPECT_EQ(Dev->GetParam(5).Dim, QStringLiteral("m"));
    EXPECT_EQ(Dev->GetParam(5).Status, QStringLiteral("OK!"));

    EXPECT_EQ(Answer([&] { return Dev->RdParam(6); }, ES() + TBytes{6, 0, 45, 0x00, 0x00, 0x01, 0x00}), cerr_OK);
    // As a single the same bits are a denormal number: 256 times 2^-149, about 3.587e-43. The
    // tolerance is narrow enough to tell it from 0.
    EXPECT_NEAR(Dev->GetParam(6).Value, 3.587e-43, 1e-45);

    // 7F C0 00 00 is a NaN. It must read back as 0, so that users of the table never calculate
    // with NaN.
    EXPECT_EQ(Answer([&] { return Dev->RdParam(7); }, ES() + TBytes{7, 0, 45, 0x7F, 0xC0, 0x00, 0x00}), cerr_OK);
    EXPECT_EQ(Dev->GetParam(7).Value, 0.0);
}

TEST_F(QelGenericTest, AnAnswerNamingAnotherParameterIsNotTheRequestsAndChangesNothing)
{
    // Late answers to an earlier request of the same command: their echo names what that request asked for.
    Dev->SetParam(8, 4.5);
    // P8 and P9 get different values and P7 stays at 0. The fed answers carry 1.0, so a value
    // stored under either the requested or the echoed number would show.
    Dev->SetParam(9, 6.5);
    struct TCase
    {
        const char* What;
        std::function<bool()> Build;
        Byte Cmd;
        TBytes Data;
    };
    // The echo is tried above, below and outside the table, and for the write as well as the read.
    // The command number matches in each case, so only the parameter number can give the answer
    // away.
    const TCase cases[] = {
        {"read P8, P9 echoed", [&] { return Dev->RdParam(8); }, 131, TBytes{9, 0, 45} + FloatBytes(1.0f)},
        {"read P8, P7 echoed", [&] { return Dev->RdParam(8); }, 131, TBytes{7, 0, 45} + FloatBytes(1.0f)},
        {"read P8, beyond the table echoed", [&] { return Dev->RdParam(8); }, 131,
         TBytes{102, 0, 45} + FloatBytes(1.0f)},
        {"write P8, P9 echoed", [&] { return Dev->WrParam(8); }, 132, TBytes{9, 0, 45} + FloatBytes(1.0f)},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(c.Build()) << c.What;
        TakeRequest(Dev.get());
        const int changes = Changes;
        // The status word 0x0010 is there to be rejected along with the data: the check on ErrStat
        // further down fails if the status is stored before the echo is compared.
        EXPECT_EQ(FeedAnswer(Dev.get(), c.Cmd, ES(0, 0x0010) + c.Data), cerr_FRAMEERROR) << c.What;
        // The general frame error alone does not say why the answer was refused. This flag and the
        // hferr_CMD code mark it as an answer to some other request.
        EXPECT_TRUE(Dev->AnswerNotForRequest()) << c.What;
        EXPECT_EQ(Dev->GetLastFrameError(), hferr_CMD) << c.What;
        EXPECT_EQ(Changes, changes) << c.What;
        EXPECT_EQ(Dev->ErrStat().status, 0) << c.What;
        for (int n : {7, 8, 9}) {
            EXPECT_EQ(Dev->GetParam(n).Value, n == 8 ? 4.5 : n == 9 ? 6.5 : 0.0) << c.What << " P" << n;
            EXPECT_EQ(Dev->GetParam(n).Attrib, 0) << c.What << " P" << n;
            EXPECT_TRUE(Dev->GetParam(n).Status.isEmpty()) << c.What << " P" << n;
        }
    }

    // The echo of the request is taken.
    EXPECT_EQ(Answer([&] { return Dev->RdParam(8); }, ES() + TBytes{8, 0, 45} + FloatBytes(2.5f)), cerr_OK);
    // The flag belongs to the latest answer, so an accepted one must clear it.
    EXPECT_FALSE(Dev->AnswerNotForRequest());
    EXPECT_EQ(Dev->GetParam(8).Value, 2.5);
}

// Both frames arrive in one buffer and carry the same address and command, so only the echoed
// parameter number separates them. Process has to go on to the next frame after a mismatch instead
// of ending with an error.
TEST_F(QelGenericTest, ALateAnswerBeforeTheAnswerInOneCollectionIsPassedOver)
{
    // The answer to the read of P7 that came late, and right behind it the answer to the read of P8.
    ASSERT_TRUE(Dev->RdParam(8));
    TakeRequest(Dev.get());
    const TBytes late = LongAnswer(Dev->Laddress(), 131, ES() + TBytes{7, 0, 45} + FloatBytes(1.25f));
    const TBytes own = LongAnswer(Dev->Laddress(), 131, ES() + TBytes{8, 0, 45} + FloatBytes(8.75f));
    const TBytes both = late + own;
    EXPECT_EQ(Dev->Process(both.data(), int(both.size())), cerr_OK);
    EXPECT_EQ(Dev->GetParam(8).Value, 8.75);
    // The skipped answer must not be stored under its own number either, although its content is
    // well formed.
    EXPECT_EQ(Dev->GetParam(7).Value, 0.0);

    // A late answer with nothing whole behind it stays refused.
    ASSERT_TRUE(Dev->RdParam(8));
    TakeRequest(Dev.get());
    // Dropping the last three bytes leaves the second frame incomplete. The result is then that of
    // the late answer, a refusal marked as not belonging to the request.
    const TBytes cut = late + TBytes(own.begin(), own.end() - 3);
    EXPECT_EQ(Dev->Process(cut.data(), int(cut.size())), cerr_FRAMEERROR);
    EXPECT_TRUE(Dev->AnswerNotForRequest());
    EXPECT_EQ(Dev->GetParam(8).Value, 8.75);
}

// Reading the first parameter ahead and reading it for the table use the same command 131, so the
// answer's destination depends on which method built the request. The write must not inherit the
// destination of the earlier read.
TEST_F(QelGenericTest, OnlyTheFirstParameterReadFillsTheFirstParameterItemAndAWriteFillsTheTable)
{
    // This sets the parameter number that RdSpecP00Param asks for. Outside the table, as with -1
    // or 102, that method builds nothing.
    Dev->SetP00NumberID(0);
    EXPECT_EQ(Answer([&] { return Dev->RdSpecP00Param(); }, ES() + TBytes{0, 0, 45} + FloatBytes(7.5f)), cerr_OK);
    EXPECT_EQ(Dev->SpecP00ParamItem().Value, 7.5);
    EXPECT_EQ(Dev->GetParam(0).Value, 0.0);

    // A write of the first parameter after a group that broke off before its end answers into the table.
    Dev->SetParam(0, 9.5);
    // The answer carries unit 44 where the earlier read carried 45, so the unit codes show which
    // of the two places received it.
    EXPECT_EQ(Answer([&] { return Dev->WrParam(0); }, ES() + TBytes{0, 0, 44} + FloatBytes(9.5f)), cerr_OK);
    EXPECT_EQ(Dev->GetParam(0).DimCode, 44);
    EXPECT_EQ(Dev->GetParam(0).Status, QStringLiteral("OK!"));
    EXPECT_EQ(Dev->SpecP00ParamItem().Value, 7.5);
    EXPECT_EQ(Dev->SpecP00ParamItem().DimCode, 45);
}

// A write request holds only the number and the value, without the attribute and unit that the
// answer returns. 70000.5 needs more than 16 bits and has a fraction, so its four bytes 47 88 B8
// 40 show both the full precision and the high-byte-first order.
TEST_F(QelGenericTest, WriteSendsTheValueAsSingle)
{
    Dev->SetParam(20, 70000.5);
    ASSERT_TRUE(Dev->WrParam(20));
    const TQelRequest request = TakeRequest(Dev.get());
    EXPECT_EQ(request.Cmd, 132);
    EXPECT_EQ(request.Data, (TBytes{20, 0x47, 0x88, 0xB8, 0x40}));
    EXPECT_EQ(Dev->GetCommandNameStr(132), QStringLiteral("Write Parameter (P20)"));

    // An integer entry still travels as a single; a value beyond the single range as the largest single.
    Dev->SetParam(21, 1e300);
    // Converting a double beyond the single range directly is undefined in C++ and commonly gives
    // infinity. The value has to be limited before the conversion.
    ASSERT_TRUE(Dev->WrParam(21));
    EXPECT_EQ(TakeRequest(Dev.get()).Data, (TBytes{21} + FloatBytes(std::numeric_limits<float>::max())));
}

// Setters ignore a bad index silently, the getter with an output argument returns false, the
// getter by value returns an empty item, and the command methods return false. Callers may
// therefore pass an unchecked index, but only some of these calls tell them that it was refused.
TEST_F(QelGenericTest, EveryParameterTableAccessStaysInsideTheTable)
{
    for (int index : {-1, 102, 200, 255, 100000}) {
        Dev->SetParam(index, 5.0);
        Dev->SetParamChecked(index, true);
        Dev->SetParamStatus(index, QStringLiteral("x"));
        THART_QelGenericParamItem item;
        EXPECT_FALSE(Dev->GetParam(index, item)) << index;
        EXPECT_EQ(Dev->GetParam(index).Value, 0.0) << index;
        EXPECT_FALSE(Dev->RdParam(index)) << index;
        EXPECT_FALSE(Dev->WrParam(index)) << index;
        EXPECT_FALSE(Dev->OutgoingFrameReady()) << index;
    }
    // None of the bad indexes may have been folded onto a real entry, so the number of checked
    // entries is still 0.
    EXPECT_EQ(Dev->GetParamCheckedNum(), 0);
    // Without a first parameter there is nothing to read ahead.
    Dev->SetP00NumberID(-1);
    EXPECT_FALSE(Dev->RdSpecP00Param());
    Dev->SetP00NumberID(102);
    EXPECT_FALSE(Dev->RdSpecP00Param());
}

// 255 is the result for "no further entry", which works because it lies outside the table. A loop
// over the checked entries must stop at 255: passing it on starts again from 0 and finds entry 3 a
// second time.
TEST_F(QelGenericTest, CheckedEntriesAreWalkedInRisingOrder)
{
    EXPECT_EQ(Dev->GetFirstCheckedParam(), 255);
    Dev->SetParamChecked(3, true);
    Dev->SetParamChecked(77, true);
    EXPECT_EQ(Dev->GetFirstCheckedParam(), 3);
    EXPECT_EQ(Dev->GetNextCheckedParam(3), 77);
    EXPECT_EQ(Dev->GetNextCheckedParam(77), 255);
    // 255 counts on to 0.
    EXPECT_EQ(Dev->GetNextCheckedParam(255), 3);
    EXPECT_EQ(Dev->GetLastCheckedParam(), 3);
    Dev->ClearParamTableChecked();
    Dev->SetParamChecked(60, true);
    EXPECT_EQ(Dev->GetLastCheckedParam(), 0);
}

// The five methods share command 130 and differ only in the last byte. The password goes out as
// decimal digits, two to a byte, so 1234 becomes 12 34 in hexadecimal notation.
TEST_F(QelGenericTest, RemoteModeRequestsCarryThePasswordInBCDAndTheirModeByte)
{
    Dev->SetPassword(1234);
    const std::pair<std::function<bool()>, Byte> cases[] = {
        {[&] { return Dev->EnterRemote(); }, 1},         {[&] { return Dev->ExitRemote(); }, 0},
        {[&] { return Dev->CancelRemote(); }, 2},        {[&] { return Dev->EnterFactCalMode(); }, 0x55},
        {[&] { return Dev->EnterSensCalMode(); }, 0xAA},
    };
    for (const auto& [build, mode] : cases) {
        ASSERT_TRUE(build());
        const TQelRequest request = TakeRequest(Dev.get());
        EXPECT_EQ(request.Cmd, 130);
        EXPECT_EQ(request.Data, (TBytes{0x12, 0x34, mode}));
        // The mode is recorded when the request is built. No answer is fed in this test, so the
        // index tells what was last asked for and not what the device confirmed.
        EXPECT_EQ(Dev->GetAktRemoteModeIndex(), mode);
    }
}

// A leave request looks the same after programming and after calibration, so its name depends on
// the mode requested before it. The cases share one device, which makes their order part of the
// test: each starts with the history left by the one before.
TEST_F(QelGenericTest, RemoteModeNamesFollowTheLastTwoModes)
{
    const std::pair<std::vector<std::function<bool()>>, QString> cases[] = {
        {{[&] { return Dev->EnterSensCalMode(); }, [&] { return Dev->ExitRemote(); }},
         QStringLiteral("Exit remote calibration mode...")},
        {{[&] { return Dev->EnterRemote(); }, [&] { return Dev->ExitRemote(); }},
         QStringLiteral("Exit remote programming mode...")},
        {{[&] { return Dev->EnterRemote(); }}, QStringLiteral("Enter remote programming mode...")},
        {{[&] { return Dev->CancelRemote(); }}, QStringLiteral("Exit remote programming mode...")},
        {{[&] { return Dev->EnterFactCalMode(); }}, QStringLiteral("Enter remote calibration mode...")},
        {{[&] { return Dev->EnterExit(0, 7); }}, QStringLiteral("Enter/Exit remote programming mode")},
    };
    for (const auto& [builds, name] : cases) {
        // The requests are built one after another without being taken, since the names depend
        // only on the recorded modes. Mode 7 in the last case is not a known one and gets the
        // neutral name.
        for (const auto& build : builds)
            ASSERT_TRUE(build());
        EXPECT_EQ(Dev->GetCommandNameStr(130), name);
    }
}

// Both answers are sound as transmissions and return cerr_OK. Whether remote mode was reached is
// told only by the callback: true for status bit 4 (0x0010), false for bit 6 (0x0040).
TEST_F(QelGenericTest, EnterAnswerTellsWhetherTheDeviceIsLocked)
{
    std::vector<bool> results;
    Dev->OnEnterSuccess = [&](TObject*, bool ok) { results.push_back(ok); };
    EXPECT_EQ(Answer([&] { return Dev->EnterRemote(); }, ES(0, 0x0010)), cerr_OK);
    EXPECT_EQ(Answer([&] { return Dev->EnterRemote(); }, ES(0, 0x0040)), cerr_OK);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// Each question is asked twice, first with only its own bits set and then with exactly the
// opposite pattern. The first round catches a wrong bit, the second a mask that also covers other
// bits.
TEST_F(QelGenericTest, StatusQuestionsReadTheirBitsOfTheLastMakerAnswer)
{
    struct TCase
    {
        Word Error, Status;
        std::function<bool()> Question;
        const char* What;
    };
    const TCase cases[] = {
        {0, 1u << 3, [&] { return Dev->DeviceIsManualMode(); }, "manual menu"},
        {0, 1u << 4, [&] { return Dev->DeviceIsRemoteMode(); }, "remote"},
        {0, 1u << 5, [&] { return Dev->SimulationIsActive(); }, "simulation"},
        {0, 1u << 6, [&] { return Dev->UserPSWIsPresent(); }, "password"},
        {0, 1u << 6, [&] { return Dev->DeviceIsLocked(); }, "locked"},
        {0, 1u << 8, [&] { return Dev->DeviceIsUserLocked(); }, "user lock"},
        {0, 1u << 9, [&] { return Dev->DeviceIsFactLocked(); }, "factory lock"},
        {0, 1u << 13, [&] { return Dev->DeviceIsCalMode(); }, "calibration"},
        {0x7FFF, 0, [&] { return Dev->DeviceCalibratingStatetOK(); }, "calibrating state"},
    };
    for (const TCase& c : cases) {
        // The answer to LdDefault needs nothing beyond the two status words, which makes it a
        // plain carrier for any bit pattern.
        ASSERT_EQ(Answer([&] { return Dev->LdDefault(0); }, ES(c.Error, c.Status)), cerr_OK);
        EXPECT_TRUE(c.Question()) << c.What;
        // The complement is calculated as int, so the cast brings it back to 16 bits. For a
        // question on bit 3, the status 0x0008 turns into 0xFFF7.
        ASSERT_EQ(Answer([&] { return Dev->LdDefault(0); }, ES(Word(~c.Error), Word(~c.Status))), cerr_OK);
        EXPECT_FALSE(c.Question()) << c.What;
    }
}

TEST_F(QelGenericTest, RemoteLockAndCancelNeedsFollowTheMakerStatusOfEveryMakerAnswer)
{
    // The manual menu locks remote programming: the answer to the enter request shows bit 3.
    ASSERT_EQ(Answer([&] { return Dev->EnterRemote(); }, ES(0, 0x0008)), cerr_OK);
    EXPECT_TRUE(Dev->DeviceIsManualMode());
    EXPECT_FALSE(Dev->DeviceIsRemoteMode());
    // Left in remote mode after a factory-calibration entry: the engine sends the cancel unless the last
    // mode byte was 85.
    ASSERT_EQ(Answer([&] { return Dev->EnterFactCalMode(); }, ES(0, 0x0010)), cerr_OK);
    EXPECT_TRUE(Dev->DeviceIsRemoteMode());
    EXPECT_EQ(Dev->GetAktRemoteModeIndex(), 85);
    ASSERT_EQ(Answer([&] { return Dev->EnterRemote(); }, ES(0, 0x0010)), cerr_OK);
    EXPECT_EQ(Dev->GetAktRemoteModeIndex(), 1);
    // A damaged answer leaves the status as it was.
    ASSERT_TRUE(Dev->RdParam(1));
    TakeRequest(Dev.get());
    // The answer has six bytes where command 131 needs eleven. The status words in it are
    // complete, but they must not be stored, so bit 4 from the previous answer still holds.
    EXPECT_EQ(FeedAnswer(Dev.get(), 131, ES(0, 0x0008) + TBytes{1, 0}), cerr_UNKOWNCMD);
    EXPECT_TRUE(Dev->DeviceIsRemoteMode());
    EXPECT_FALSE(Dev->DeviceIsManualMode());
    // The cancel request as a batch step.
    Dev->ClearBatchList();
    Dev->AddBatchTo_ExitRemoteModeWithCancel();
    ASSERT_EQ(Dev->BatchList().Count(), 1);
    // A batch entry holds a function that builds the request when it is called. The last data byte
    // 2 shows that the entry is the cancel and not the ordinary exit, which sends 0.
    ASSERT_TRUE(Dev->BatchList().Items(0)->QueryFnc());
    EXPECT_EQ(TakeRequest(Dev.get()).Data.back(), 2);
}

// The new password is held apart from the current one until the device confirms it. Otherwise a
// refused change would leave the driver sending a password that the device does not know.
TEST_F(QelGenericTest, PasswordIsTakenOverOnlyWhenTheDeviceReportsNoError)
{
    Dev->SetPassword(1111);
    Dev->SetNewPassword(4096);
    ASSERT_TRUE(Dev->WritePassword());
    EXPECT_EQ(TakeRequest(Dev.get()).Data, (TBytes{0x40, 0x96}));
    // Reception succeeds, so the result is cerr_OK, but the error word is not 0 and the old
    // password must stay. The return code alone does not tell whether the change was made.
    ASSERT_EQ(FeedAnswer(Dev.get(), 139, ES(0x0004)), cerr_OK);
    EXPECT_EQ(Dev->GetPassword(), 1111);
    // The refused attempt has not discarded the new password: the write is repeated without
    // setting it again.
    ASSERT_EQ(Answer([&] { return Dev->WritePassword(); }, ES()), cerr_OK);
    EXPECT_EQ(Dev->GetPassword(), 4096);
}

TEST_F(QelGenericTest, FactoryResetSendsModeAndCodeAndKeepsTheStateByte)
{
    EXPECT_EQ(Dev->GetFactoryResetState(), 255);
    ASSERT_TRUE(Dev->FactoryReset(0x7E15, 3));
    // The arguments are code then mode, but the mode goes out first, followed by the code with its
    // high byte first.
    EXPECT_EQ(TakeRequest(Dev.get()).Data, (TBytes{3, 0x7E, 0x15}));
    EXPECT_EQ(Dev->GetFactoryResetState(), 255);
    ASSERT_EQ(FeedAnswer(Dev.get(), 191, ES() + TBytes{7}), cerr_OK);
    // The state is the byte behind the status words. It is 255 until an answer has delivered one,
    // and building the request does not change it.
    EXPECT_EQ(Dev->GetFactoryResetState(), 7);
}

TEST_F(QelGenericTest, LinearisationPairsAreReadIntoTheTableAndTheClosingPairChangesNone)
{
    TVMTHolder* table = Dev->VMT_Table();
    // Index 0 asks for the table size. The answer holds the number of pairs, the index, then unit
    // and value of the input and unit and value of the output; here only the 4 and the units
    // matter.
    ASSERT_EQ(
        Answer([&] { return Dev->RdVMTPair(0); }, ES() + TBytes{4, 0, 45} + FloatBytes(0) + TBytes{43} + FloatBytes(0)),
        cerr_OK);
    EXPECT_EQ(table->GetTableSize(), 4);
    EXPECT_TRUE(table->Valid());
    EXPECT_EQ(Dev->GetCommandNameStr(133), QStringLiteral("Read single data pair from VM table, read table size..."));
    ASSERT_EQ(Answer([&] { return Dev->RdVMTPair(2); },
                     ES() + TBytes{4, 2, 45} + FloatBytes(1.5f) + TBytes{43} + FloatBytes(7.0f)),
              cerr_OK);
    EXPECT_EQ(Dev->GetCommandNameStr(133), QStringLiteral("Read single data pair from VM table (04/02)"));
    // Pairs count from 1 on the wire and from 0 in the table, so the answer for pair 2 is found in
    // item 1.
    const TVMTItem* pair = table->GetItem(1);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->InputValue(), 1.5f);
    EXPECT_EQ(pair->OutputValue(), 7.0f);
    // Named as the table names its units ("m3", not the unit table's "cum").
    EXPECT_EQ(pair->InputDimStr(), QStringLiteral("m"));
    EXPECT_EQ(pair->OutputDimStr(), QStringLiteral("m3"));
    EXPECT_EQ(pair->OutputDimCode(), 43);
    EXPECT_TRUE(pair->ValueOkValid());

    // Two of its four pairs read: the table is the device's only in part, and its closing pair is not written over
    // the device's longer table. Taken whole (as from a file), it is.
    EXPECT_EQ(table->PairsReadInPart(), 2);
    // The call returns true although it builds no request. A caller has to look at
    // OutgoingFrameReady to tell a skipped closing pair from one that must be sent.
    EXPECT_TRUE(Dev->WrVMTZeroItem());
    EXPECT_FALSE(Dev->OutgoingFrameReady());
    // -1 takes away the mark of a partly read table, after which the closing pair may be built.
    table->SetPairsReadInPart(-1);

    // Pair 5 of a 4-pair table is not built; the closing pair is pair 5 with two zero values.
    EXPECT_FALSE(Dev->WrVMTPair(5));
    EXPECT_FALSE(Dev->WrVMTPair(0));
    ASSERT_TRUE(Dev->WrVMTZeroItem());
    EXPECT_EQ(TakeRequest(Dev.get()).Data, (TBytes{5} + FloatBytes(0) + FloatBytes(0)));
    EXPECT_EQ(Dev->GetCommandNameStr(134), QStringLiteral("Write single data pair to VM table (Closing item)"));
    // The device's answer names 5 pairs and carries the value 9. Were it stored like an ordinary
    // pair, the table would grow to 5 or one of its items would show 9.
    ASSERT_EQ(FeedAnswer(Dev.get(), 134, ES() + TBytes{5, 5, 45} + FloatBytes(9) + TBytes{43} + FloatBytes(9)),
              cerr_OK);
    EXPECT_EQ(table->GetTableSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(table->GetItem(i)->InputValue(), 9.0f) << i;

    // A full table takes no closing pair.
    table->SetTableMaxSize(4);
    // With 4 pairs and a limit of 4 the closing pair would need the number 5, for which there is
    // no room.
    EXPECT_FALSE(Dev->WrVMTZeroItem());
}

TEST_F(QelGenericTest, SensorTableKeepsElevenItemsAndWritesModuloEight)
{
    // The item is stored under the requested number 2, while the index 4 from the answer is kept
    // as a field inside it. The command name counts from 1 and therefore shows 03.
    ASSERT_EQ(Answer([&] { return Dev->RdSensCalTableItem(2); },
                     ES() + TBytes{9, 4, 45} + FloatBytes(1) + FloatBytes(2) + TBytes{45} + FloatBytes(3)),
              cerr_OK);
    Byte total = 0;
    const THART_QelGenSENSItem item = Dev->GetSensorCalibItem(2, total);
    EXPECT_EQ(total, 9);
    EXPECT_EQ(item.Index, 4);
    EXPECT_EQ(item.Output, 2.0f);
    EXPECT_EQ(item.Extra, 3.0f);
    EXPECT_EQ(Dev->GetCommandNameStr(150), QStringLiteral("Read Sensor Calibration Table (09/03)"));

    // Item 20 does not exist: only the words and the total are kept.
    ASSERT_EQ(Answer([&] { return Dev->RdSensCalTableItem(20); },
                     ES() + TBytes{12, 4, 45} + FloatBytes(1) + FloatBytes(2) + TBytes{45} + FloatBytes(3)),
              cerr_OK);
    Dev->GetSensorCalibItem(20, total);
    EXPECT_EQ(total, 12);

    Dev->SetSensorCalibItem(1, 5.0f, 6.0f);
    // Setting item 9 is ignored: it neither changes item 9 nor falls back on item 1. The write
    // below would otherwise send 7 and 8.
    Dev->SetSensorCalibItem(9, 7.0f, 8.0f);
    EXPECT_EQ(Dev->GetSensorCalibItem(9, total).UnCal, 0.0f);
    // Writing takes its values from the item number modulo 8, so item 9 sends the 5 and 6 of item
    // 1. The request still names 9, and the true argument adds 128 to that byte.
    ASSERT_TRUE(Dev->WrSensCalTableItem(9, true));
    EXPECT_EQ(TakeRequest(Dev.get()).Data, (TBytes{9 + 128} + FloatBytes(5) + FloatBytes(6)));
    ASSERT_EQ(FeedAnswer(Dev.get(), 151, ES() + TBytes{9, 6}), cerr_OK);
    EXPECT_EQ(Dev->LastRDWRNewIndex(), 6);
    // The index returned by the device goes to the same item the values came from, here item 1.
    EXPECT_EQ(Dev->GetSensorCalibItem(1, total).Index, 6);
}

TEST_F(QelGenericTest, MeasurementAnswersFillTheMakerBlock)
{
    THART_QelGenericMeasBlock* block = Dev->GetMeasBlock();
    // The volume answer holds unit and value of PV, unit and value of the level, then the
    // percentage and the current. The numbers are exact in binary, so they can be compared for
    // equality.
    ASSERT_EQ(Answer([&] { return Dev->RdDevVar_Vol(); }, ES(0, 0x0081) + TBytes{45} + FloatBytes(1.25f) + TBytes{45}
                                                              + FloatBytes(3.5f) + FloatBytes(42.0f)
                                                              + FloatBytes(12.5f)),
              cerr_OK);
    EXPECT_TRUE(block->Valid());
    EXPECT_TRUE(block->PV_Valid());
    EXPECT_EQ(block->PV(), 1.25f);
    EXPECT_EQ(block->PVUnit(), QStringLiteral("m"));
    EXPECT_EQ(block->LEV(), 3.5f);
    EXPECT_EQ(block->SV(), 3.5f);
    EXPECT_EQ(block->LEVpercent(), 42.0f);
    EXPECT_EQ(block->Current(), 12.5f);
    EXPECT_EQ(block->ModeStateInStr(), QStringLiteral("Level"));
    EXPECT_TRUE(block->RelayState());

    ASSERT_EQ(Answer([&] { return Dev->RdDevVar_Flow(); }, ES(0x0001, 0) + TBytes{45} + TBytes{0x7F, 0xC0, 0, 0}
                                                               + TBytes{45} + FloatBytes(3.5f) + TBytes{43}
                                                               + FloatBytes(10.0f) + FloatBytes(20.0f)),
              cerr_OK);
    EXPECT_FALSE(block->PV_Valid());
    EXPECT_EQ(block->PV(), 0.0f);
    EXPECT_FALSE(block->PV_UserValidNotNAN());
    // The flow answer has no percentage, so the value from the volume answer stays. After a change
    // of command the block can hold values from different answers.
    EXPECT_EQ(block->LEVpercent(), 42.0f);
    EXPECT_EQ(block->TOT1(), 10.0);
    EXPECT_EQ(block->TOT2(), 20.0);
    EXPECT_EQ(block->TOTUnitCode(), 43);
}

// Every maker decoder refuses an answer one byte shorter than it reads, and then changes nothing.
TEST_F(QelGenericTest, ShortAnswersAreRefusedAndChangeNothing)
{
    struct TCase
    {
        Byte Cmd;
        int MinLength;
        std::function<bool()> Build;
    };
    // The lengths include the four bytes of the two status words. Command 131, for example, needs
    // 4 bytes of status, 3 for number, attribute and unit, and 4 for the value, 11 in all. A
    // decoder that reads one more field needs its entry raised here.
    const TCase cases[] = {
        {128, 22, [&] { return Dev->RdDevVar_Vol(); }},
        {129, 23, [&] { return Dev->RdDevVar_Flow(); }},
        {130, 4, [&] { return Dev->EnterRemote(); }},
        {131, 11, [&] { return Dev->RdParam(4); }},
        {132, 11, [&] { return Dev->WrParam(4); }},
        {133, 16, [&] { return Dev->RdVMTPair(0); }},
        {134, 16, [&] { return Dev->WrVMTZeroItem(); }},
        {135, 4, [&] { return Dev->LdDefault(1); }},
        {139, 4, [&] { return Dev->WritePassword(); }},
        {140, 7, [&] { return Dev->WriteQelDevIDCmd140(0, 0x123456); }},
        {150, 20, [&] { return Dev->RdSensCalTableItem(1); }},
        {151, 6, [&] { return Dev->WrSensCalTableItem(1, false); }},
        {152, 5, [&] { return Dev->DelSensCalTableItem(1); }},
        {153, 4, [&] { return Dev->ClearSensorInfo(0); }},
        {191, 5, [&] { return Dev->FactoryReset(1, 0); }},
    };
    // With a new password waiting, a wrongly accepted answer to command 139 would move the current
    // password away from 0.
    Dev->SetNewPassword(9);
    for (const TCase& c : cases) {
        // Every field of the answer is 0x11: a taken answer would show everywhere.
        ASSERT_TRUE(c.Build()) << int(c.Cmd);
        TakeRequest(Dev.get());
        const int before = Changes;
        const THART_QelGenericParamItem param = Dev->GetParam(4);
        const Single pv = Dev->GetMeasBlock()->PV();
        // For command 131 the echo byte 0x11 is not the requested number 4 either, yet the result
        // is cerr_UNKOWNCMD and not a frame error. The length check therefore decides before the
        // echo does.
        EXPECT_EQ(FeedAnswer(Dev.get(), c.Cmd, TBytes(size_t(c.MinLength - 1), 0x11)), cerr_UNKOWNCMD) << int(c.Cmd);
        EXPECT_EQ(Dev->ErrStat(), THART_ERRSTAT{}) << int(c.Cmd);
        EXPECT_EQ(Changes, before) << int(c.Cmd);
        EXPECT_EQ(Dev->GetParam(4).Status, param.Status) << int(c.Cmd);
        EXPECT_EQ(Dev->GetParam(4).Value, param.Value) << int(c.Cmd);
        EXPECT_EQ(Dev->GetMeasBlock()->PV(), pv) << int(c.Cmd);
        EXPECT_EQ(Dev->VMT_Table()->GetTableSize(), 0) << int(c.Cmd);
        EXPECT_EQ(Dev->GetPassword(), 0) << int(c.Cmd);
        EXPECT_EQ(Dev->GetFactoryResetState(), 255) << int(c.Cmd);
        EXPECT_EQ(Dev->SensorTable().Total, 0) << int(c.Cmd);
        EXPECT_EQ(Dev->GetLAddressDevID(), 0x123456u) << int(c.Cmd);
    }
    // The same lengths are enough (with the parameter number of the request where it is echoed).
    for (const TCase& c : cases) {
        ASSERT_TRUE(c.Build()) << int(c.Cmd);
        const TQelRequest request = TakeRequest(Dev.get());
        TBytes answer(size_t(c.MinLength), 0);
        if (c.Cmd == 131 || c.Cmd == 132)
            answer[4] = request.Data[0];
        EXPECT_EQ(FeedAnswer(Dev.get(), c.Cmd, answer), cerr_OK) << int(c.Cmd);
    }
}

TEST_F(QelGenericTest, NoUsableAddressBuildsNothing)
{
    auto dev = CreateOwned<THART_QelGeneric>(nullptr);
    EXPECT_FALSE(dev->RdDevVar_Vol());
    EXPECT_FALSE(dev->EnterRemote());
    // A request that could not be built must not be recorded as the last mode, or later decisions
    // would rest on something never sent.
    EXPECT_EQ(dev->GetAktRemoteModeIndex(), 0);
    EXPECT_FALSE(dev->RdParam(1));
    EXPECT_FALSE(dev->WriteQelDevIDCmd140(0, 5));
    EXPECT_FALSE(dev->OutgoingFrameReady());
}

TEST_F(QelGenericTest, ConstructionSetsTheMakerDefaults)
{
    EXPECT_EQ(Dev->GetClassName(), QStringLiteral("HART_QelGeneric"));
    // -1 means that there is no first parameter, so RdSpecP00Param builds nothing until a number
    // is set.
    EXPECT_EQ(Dev->P00NumberID(), -1);
    EXPECT_EQ(Dev->VMT_Table()->TableMaxSize(), 32);
    EXPECT_EQ(Dev->VMT_Table()->InputDimStr(), QStringLiteral("m"));
    EXPECT_EQ(Dev->VMT_Table()->OutputDimStr(), QStringLiteral("m3"));
    EXPECT_TRUE(Dev->UserRemoteModeSettings().Contains(tRemMEnT_NormalMode));
    EXPECT_TRUE(Dev->EnabledReadPollingParametersAtPolling());
    EXPECT_FALSE(Dev->DeviceIsSupportedWriteDevIDCmd140());
    // The fixture's device has already been through identification, so the factory id set by the
    // constructor is read from a new one.
    auto fresh = CreateOwned<THART_QelGeneric>(nullptr);
    EXPECT_EQ(fresh->DeviceIdentData()->FactoryID(), 151);
    EXPECT_EQ(Dev->GetCommandNameStr(1), QStringLiteral("Read primary variable"));
    // A command without a name gives an empty string and not a substitute text.
    EXPECT_EQ(Dev->GetCommandNameStr(171), QString());
    EXPECT_EQ(Dev->GetCommandNameStr(191), QStringLiteral("Perform a Factory Reset"));
}

// ---------------------------------------------------------------------------------------------------------
// Device id change: the identity takes the new id only from a good answer, which may come from the old or
// the new address.

class QelDevIdTest : public QelGenericTest
{
protected:
    // Both ids fit the three bytes that the request and the answer have for them. OldID is also
    // the id the fixture's device starts with.
    static constexpr Cardinal OldID = 0x123456;
    static constexpr Cardinal NewID = 0x0A0B0C;

    TQelRequest BuildWrite(Cardinal aNewID = NewID)
    {
        EXPECT_TRUE(Dev->WriteQelDevIDCmd140(QelMakerCodes::DeviceIdAccessCode, aNewID));
        return TakeRequest(Dev.get());
    }

    // Only the id is replaced in a copy of the current address. The remaining address parts still
    // match the device, so a refused frame is refused for its id alone.
    THART_Laddress AddressWithID(Cardinal aID) const
    {
        THART_Laddress address = Dev->Laddress();
        address.SetDeviceID(aID);
        return address;
    }

    // The frame is built by hand because the sender's address is what these tests vary. The id in
    // the address and the id in the data can be chosen separately.
    TComError FeedFrom(Cardinal aAddressID, const TBytes& aData)
    {
        const TBytes frame = LongAnswer(AddressWithID(aAddressID), 140, aData);
        return Dev->Process(frame.data(), int(frame.size()));
    }

    // The id is kept in the identity and in the address, and the two must agree. The check builds
    // a request of its own, so the pending id change is replaced and each further case has to
    // start with BuildWrite.
    void ExpectID(Cardinal aID)
    {
        EXPECT_EQ(Dev->DeviceIdentData()->DevID(), aID);
        EXPECT_EQ(Dev->GetLAddressDevID(), aID);
        // The next request goes to that address.
        ASSERT_TRUE(Dev->ExitRemote());
        EXPECT_EQ(TakeRequest(Dev.get()).Address.DeviceID(), aID);
    }
};

TEST_F(QelDevIdTest, RequestCarriesAccessCodeAndNewIDAndGoesToTheOldAddress)
{
    const TQelRequest request = BuildWrite();
    EXPECT_EQ(request.Address.DeviceID(), OldID);
    EXPECT_EQ(request.Data, (U16(QelMakerCodes::DeviceIdAccessCode) + TBytes{0x0A, 0x0B, 0x0C}));
    EXPECT_EQ(Dev->DeviceIdentData()->DevID(), OldID);
    // An access code of 0 is left out instead of being sent as two zero bytes, which shortens the
    // data from five bytes to three.
    ASSERT_TRUE(Dev->WriteQelDevIDCmd140(0, NewID));
    EXPECT_EQ(TakeRequest(Dev.get()).Data, (TBytes{0x0A, 0x0B, 0x0C}));
}

TEST_F(QelDevIdTest, AGoodAnswerFromEitherAddressCommitsTheNewID)
{
    for (Cardinal from : {OldID, NewID}) {
        // The first pass commits the new id, so the device has to be set back to the old one
        // before the second.
        IdentifyQelDevice(Dev.get(), 0x33, OldID);
        BuildWrite();
        EXPECT_EQ(FeedFrom(from, ES() + TBytes{0x0A, 0x0B, 0x0C}), cerr_OK) << from;
        ASSERT_NO_FATAL_FAILURE(ExpectID(NewID));
    }
}

TEST_F(QelDevIdTest, WithoutAGoodAnswerTheOldIDStays)
{
    // Another id in the answer.
    BuildWrite();
    // The answer is whole and returns cerr_OK, but it names 0x0A0B0D instead of 0x0A0B0C. A good
    // return code does not mean that the id was changed.
    EXPECT_EQ(FeedFrom(NewID, ES() + TBytes{0x0A, 0x0B, 0x0D}), cerr_OK);
    ASSERT_NO_FATAL_FAILURE(ExpectID(OldID));
    // A short answer.
    BuildWrite();
    EXPECT_EQ(FeedFrom(NewID, ES() + TBytes{0x0A, 0x0B}), cerr_UNKOWNCMD);
    ASSERT_NO_FATAL_FAILURE(ExpectID(OldID));
    // An answer from a third address.
    BuildWrite();
    // While the change is pending only the old and the new address are accepted. A matching id in
    // the data does not help a frame from elsewhere.
    EXPECT_EQ(FeedFrom(0x777777, ES() + TBytes{0x0A, 0x0B, 0x0C}), cerr_FRAMEERROR);
    ASSERT_NO_FATAL_FAILURE(ExpectID(OldID));
    // An error response.
    BuildWrite();
    const TBytes refused = LongAnswer(AddressWithID(OldID), 140, ES(), 16);
    EXPECT_EQ(Dev->Process(refused.data(), int(refused.size())), cerr_FRAMEERROR);
    ASSERT_NO_FATAL_FAILURE(ExpectID(OldID));
    // No answer at all: the request was built, nothing came.
    BuildWrite();
    ASSERT_NO_FATAL_FAILURE(ExpectID(OldID));
}

TEST_F(QelDevIdTest, ARequestForIdZeroTakesAnyNonZeroAnsweredID)
{
    // Asking for id 0 leaves the choice to the device, so there is no expected id to compare with.
    // A zero in the answer names no usable id and leaves the old one in place.
    BuildWrite(0);
    EXPECT_EQ(FeedFrom(OldID, ES() + TBytes{0x00, 0x00, 0x00}), cerr_OK);
    ASSERT_NO_FATAL_FAILURE(ExpectID(OldID));
    BuildWrite(0);
    EXPECT_EQ(FeedFrom(OldID, ES() + TBytes{0x00, 0x42, 0x42}), cerr_OK);
    ASSERT_NO_FATAL_FAILURE(ExpectID(0x004242));
}

TEST_F(QelDevIdTest, ARequestForIdZeroIsFollowedToTheAddressTheDeviceChose)
{
    // The device went to the id it chose and answers from there.
    BuildWrite(0);
    // The sender is neither the old address nor the requested id 0. It is accepted because the
    // data names the same id, 0x004242, as the address it came from.
    EXPECT_EQ(FeedFrom(0x004242, ES() + TBytes{0x00, 0x42, 0x42}), cerr_OK);
    ASSERT_NO_FATAL_FAILURE(ExpectID(0x004242));
    // The answer's data must name that address: otherwise the device is not followed.
    BuildWrite(0);
    // Address 0x005555 and data 0x006666 contradict each other. The call still returns cerr_OK, so
    // only the unchanged id shows that the device was not followed.
    EXPECT_EQ(FeedFrom(0x005555, ES() + TBytes{0x00, 0x66, 0x66}), cerr_OK);
    ASSERT_NO_FATAL_FAILURE(ExpectID(0x004242));
    // Nor an answer from address 0, without the zero-id mode.
    BuildWrite(0);
    // The return code is left unchecked on purpose of the rule tested here: what counts is that
    // the id stays at 0x004242.
    FeedFrom(0, ES() + TBytes{0x00, 0x00, 0x00});
    ASSERT_NO_FATAL_FAILURE(ExpectID(0x004242));
}

} // namespace
