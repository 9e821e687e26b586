/*
 * Exercises a HART master's generic commands from both ends: the request bytes it builds and the
 * device fields it fills from answers. A test calls a request method on Dev, which returns false
 * if no request can be built, then either compares the bytes from Taken() or feeds an answer and
 * reads the getters. An answer is fed only after its request. Long frames need an address and a
 * protocol revision first, set by Identify() or a command 0 answer. Requests open with five
 * preambles, so data starts at index 9 in a short frame and 13 in a long one.
 */
#include "HARTTestFrames.h"

#include "platform/DateUtils.h"

namespace {

using HARTCommand0Test = THARTDeviceTest;
using HARTDecoderTest = THARTDeviceTest;
using HARTBuilderTest = THARTDeviceTest;

// Decodes a revision 5 identity. Manufacturer and type are one byte each here, and the last three
// bytes of the long address are the device id: 0x0A0B0C is 658188.
TEST_F(HARTCommand0Test, Hart5AnswerInAShortFrame)
{
    std::vector<int> changes;
    // The callback receives the command number of the decoded answer. Collecting the numbers in a
    // vector catches a second or wrong notification as well as a missing one.
    Dev->OnChange = [&](TObject*, Byte Cmdcode) { changes.push_back(Cmdcode); };
    ASSERT_TRUE(Dev->RdUniqueID(0));
    ASSERT_EQ(Feed(ShortAnswer(0, 0, Hart5Cmd0Data())), cerr_OK);

    const TDeviceIdentData* ident = Dev->DeviceIdentData();
    EXPECT_EQ(ident->FactoryID(), 38);
    EXPECT_EQ(ident->TypeID(), 15);
    EXPECT_EQ(ident->DeviceHARTRev(), 5);
    EXPECT_EQ(ident->DevID(), 658188u);
    EXPECT_EQ(ident->FactoryName(), GetLabelingFactoryStrByID(38, 15));
    EXPECT_EQ(Dev->DevNeedMinPreamblesNum(), 5);
    EXPECT_EQ(Dev->DevRevisionLevel(), 3);
    EXPECT_EQ(Dev->DevSWRevisionLevel(), 1);
    EXPECT_EQ(Dev->DevHWRevLevelOfElectronics(), 5);
    EXPECT_EQ(Dev->DevPhysicalSignalingCode(), 2);
    EXPECT_EQ(Dev->DevMaxVariablesNum(), 0);
    // The long address is put together from the same answer: manufacturer 38 (0x26), type 15
    // (0x0F), then the three id bytes. Later long frames depend on it.
    EXPECT_EQ(Dev->Laddress().LAddressBytes, (std::array<Byte, 5>{0x26, 0x0F, 0x0A, 0x0B, 0x0C}));
    EXPECT_TRUE(Dev->ReadCmd000SuccessfullOk());
    EXPECT_EQ(changes, std::vector<int>{0});
    EXPECT_EQ(Dev->GetDeviceIDData().DevSWRev, 1);
}

// From revision 7 the two bytes that used to be manufacturer and type form one 16-bit type: 0x97
// and 0x3C give 151 * 256 + 60 = 38716. The manufacturer then has to come from a separate field
// further on in the answer.
TEST_F(HARTCommand0Test, Hart7AnswerTakesTheExpandedTypeAndTheManufacturerFromItsOwnBytes)
{
    ASSERT_TRUE(Dev->RdUniqueID(0));
    ASSERT_EQ(Feed(ShortAnswer(0, 0, Hart7Cmd0Data())), cerr_OK);

    const TDeviceIdentData* ident = Dev->DeviceIdentData();
    EXPECT_EQ(ident->DeviceHARTRev(), 7);
    EXPECT_EQ(ident->TypeID(), 38716);
    EXPECT_EQ(ident->FactoryID(), 151);
    EXPECT_EQ(ident->PrivateLabelDistributorCode(), 151);
    EXPECT_EQ(ident->TypeName(), GetLabelingDevTypeStrByID(38716, 151));
    EXPECT_FALSE(ident->TypeName().isEmpty());
    EXPECT_EQ(Dev->DevHWRevLevelOfElectronics(), 3);
    EXPECT_EQ(Dev->DevPhysicalSignalingCode(), 1);
    EXPECT_EQ(Dev->DevFlags(), 1);
    EXPECT_EQ(Dev->DevMinPreamblesNumFromSlave(), 5);
    EXPECT_EQ(Dev->DevMaxVariablesNum(), 4);
    EXPECT_EQ(Dev->DevConfigurationChangedCounter(), 0x0102);
    EXPECT_EQ(Dev->DevProfileCode(), 0x81);
    // The address still uses the two type bytes as they arrived, 0x97 and 0x3C, followed by the
    // device id. The separate manufacturer field plays no part in it.
    EXPECT_EQ(Dev->Laddress().LAddressBytes, (std::array<Byte, 5>{0x97, 0x3C, 0x0A, 0x0B, 0x0C}));
    EXPECT_TRUE(Dev->IsHARTRev7OrLater());
}

// A shortened answer is accepted, and the fields beyond its end are set to zero rather than
// keeping what the previous answer stored. The full answer goes first so that the fields hold
// nonzero values that a stale read would reveal.
TEST_F(HARTCommand0Test, Hart7FieldsAnAnswerDoesNotHoldReadAsZero)
{
    ASSERT_TRUE(Dev->RdUniqueID(0));
    ASSERT_EQ(Feed(ShortAnswer(0, 0, Hart7Cmd0Data())), cerr_OK);
    // The same device again, answering with the first 14 data bytes only.
    TBytes cut = Hart7Cmd0Data();
    // Fourteen bytes keep indexes 0 to 13. The preamble count (12) and the variable count (13)
    // survive, while the change counter, manufacturer, distributor and profile are cut off. The
    // type sits near the front, so it still reads 38716.
    cut.resize(14);
    ASSERT_TRUE(Dev->RdUniqueID(0));
    ASSERT_EQ(Feed(ShortAnswer(0, 0, cut)), cerr_OK);
    EXPECT_EQ(Dev->DevMinPreamblesNumFromSlave(), 5);
    EXPECT_EQ(Dev->DevMaxVariablesNum(), 4);
    EXPECT_EQ(Dev->DevConfigurationChangedCounter(), 0);
    EXPECT_EQ(Dev->DevProfileCode(), 0);
    EXPECT_EQ(Dev->DeviceIdentData()->FactoryID(), 0);
    EXPECT_EQ(Dev->DeviceIdentData()->PrivateLabelDistributorCode(), 0);
    EXPECT_EQ(Dev->DeviceIdentData()->TypeID(), 38716);
}

// Sends identical bytes under three revision numbers, so a difference in the decoded fields can
// come only from the revision. Revision 5 ignores bytes 12 and up, revision 6 reads 12 to 16, and
// revision 7 also takes the profile, the manufacturer and the 16-bit type.
TEST_F(HARTCommand0Test, FieldsOfBytes12To16ComeWithHart6AndTheRestWithHart7)
{
    struct TCase
    {
        Byte Revision;
        Byte MinPreambles, MaxVariables, ExtendedStatus, Profile;
        Word ChangeCounter;
        // Revisions 5 and 6 split the two bytes into manufacturer 0x97 and type 0x3C. Revision 7
        // joins them into type 38716 and reads manufacturer 151 elsewhere; 151 equals 0x97, so in
        // this table the type column is what tells the two rules apart.
        Word FactoryID, TypeID;
    };
    const TCase cases[] = {
        {5, 0, 0, 0, 0, 0, 0x97, 0x3C},
        {6, 5, 4, 0x02, 0, 0x0102, 0x97, 0x3C},
        {7, 5, 4, 0x02, 0x81, 0x0102, 151, 38716},
    };
    for (const TCase& c : cases) {
        TBytes data = Hart7Cmd0Data();
        // Byte 4 holds the protocol revision that selects the decoding rules.
        data[4] = c.Revision;
        // Byte 16 is the extended device status. It gets a nonzero value so that revision 5's zero
        // shows the byte was ignored, not that it happened to be zero.
        data[16] = 0x02;
        ASSERT_TRUE(Dev->RdUniqueID(0));
        ASSERT_EQ(Feed(ShortAnswer(0, 0, data)), cerr_OK) << int(c.Revision);
        EXPECT_EQ(Dev->DeviceIdentData()->DeviceHARTRev(), c.Revision);
        EXPECT_EQ(Dev->DevMinPreamblesNumFromSlave(), c.MinPreambles) << int(c.Revision);
        EXPECT_EQ(Dev->DevMaxVariablesNum(), c.MaxVariables) << int(c.Revision);
        EXPECT_EQ(Dev->DevConfigurationChangedCounter(), c.ChangeCounter) << int(c.Revision);
        EXPECT_EQ(Dev->DevExtendedFieldDeviceStatus(), c.ExtendedStatus) << int(c.Revision);
        EXPECT_EQ(Dev->DevProfileCode(), c.Profile) << int(c.Revision);
        EXPECT_EQ(Dev->DeviceIdentData()->FactoryID(), c.FactoryID) << int(c.Revision);
        EXPECT_EQ(Dev->DeviceIdentData()->TypeID(), c.TypeID) << int(c.Revision);
    }

    // A HART 6 answer that stops after the device id holds none of them.
    TBytes cut = Hart7Cmd0Data();
    cut[4] = 6;
    // Twelve bytes end exactly with the device id (indexes 9 to 11), which is also the least
    // command 0 accepts. The revision 7 answer before it left nonzero values, so the zeros below
    // also show that they were cleared.
    cut.resize(12);
    ASSERT_TRUE(Dev->RdUniqueID(0));
    ASSERT_EQ(Feed(ShortAnswer(0, 0, cut)), cerr_OK);
    EXPECT_EQ(Dev->DevMinPreamblesNumFromSlave(), 0);
    EXPECT_EQ(Dev->DevConfigurationChangedCounter(), 0);
    EXPECT_EQ(Dev->DevExtendedFieldDeviceStatus(), 0);
}

TEST_F(HARTCommand0Test, Hart5AnswerInALongFrameIsTaken)
{
    // The id is the one inside Hart5Cmd0Data(), so the address the answer comes from and the
    // identity it reports agree.
    Identify(5, 0x0A0B0C);
    ASSERT_TRUE(Dev->ReadUniqueIDWithLongAddress());
    EXPECT_EQ(Feed(LongAnswer(Dev->Laddress(), 0, Hart5Cmd0Data())), cerr_OK);
    EXPECT_TRUE(Dev->ReadCmd000SuccessfullOk());
}

// An empty search text is refused, while one that is too long is cut to its field. A tag holds 8
// characters, packed four to three bytes, hence 6 data bytes; a long tag takes 32 bytes, one per
// character.
TEST_F(HARTCommand0Test, TagAndLongTagRequestsAreCutToTheirFields)
{
    Dev->DeviceIdentData()->SetShortAddress(4);
    EXPECT_FALSE(Dev->RdUniqueIDWithTAG(QString()));
    ASSERT_TRUE(Dev->RdUniqueIDWithTAG(QStringLiteral("tank-12345")));
    TBytes frame = Taken();
    // Five preambles, four header bytes (delimiter, address, command, byte count), the data and
    // one checksum byte.
    ASSERT_EQ(frame.size(), 5u + 4 + 6 + 1);
    // The address byte joins polling address 4 with the top bit, 0x80, which marks the primary
    // master.
    EXPECT_EQ(frame[6], 0x84);
    EXPECT_EQ(frame[7], 11);
    // Lower case turns into upper case when packed, and the characters after the eighth are
    // dropped.
    EXPECT_EQ(PackedASCIIToStr(frame.data() + 9, 6), "TANK-123");

    EXPECT_FALSE(Dev->ReadUniqueIDWithLongTag(QString()));
    ASSERT_TRUE(Dev->ReadUniqueIDWithLongTag(QString(40, QLatin1Char('L'))));
    frame = Taken();
    ASSERT_EQ(frame.size(), 5u + 4 + 32 + 1);
    EXPECT_EQ(frame[7], 21);

    ASSERT_TRUE(Dev->ReadUniqueIDWithLongTag(QStringLiteral("LT")));
    frame = Taken();
    EXPECT_EQ(frame[9], 'L');
    // A long tag shorter than its field is filled up with zero bytes, unlike the packed texts,
    // which are filled with spaces.
    EXPECT_EQ(frame[11], 0);

    // The answer to command 11 decodes as command 0.
    ASSERT_TRUE(Dev->RdUniqueIDWithTAG(QStringLiteral("T")));
    EXPECT_EQ(Feed(ShortAnswer(4, 11, Hart5Cmd0Data())), cerr_OK);
    EXPECT_EQ(Dev->DeviceIdentData()->DevID(), 658188u);
}

// ---------------------------------------------------------------------------------------------------------

struct TMinimumCase
{
    Byte Cmd;
    // Command data bytes the decoder needs (the inbound count of a long answer is 3 more).
    int MinData;
    // Builds the request on the given device and returns false when none could be built. The
    // device must already be identified, because most of these commands go out in long frames.
    std::function<bool(THART_Generic&)> Build;
};

// Tries each command with one byte less than its minimum and then with exactly the minimum. The
// short one must give cerr_SLAVEERROR without a change notification, the other cerr_OK with
// exactly one.
TEST_F(HARTDecoderTest, EveryDecoderRefusesAnAnswerBelowItsMinimumAndStoresNothing)
{
    // These minimums apply to a revision 5 device; commands 6 and 38 need more bytes under
    // revision 7. Command 9 depends on the request: eight bytes for each of the two variables plus
    // five fixed ones, 21 in all.
    const TMinimumCase cases[] = {
        {0, 12, [](THART_Generic& d) { return d.RdUniqueID(0); }},
        {11, 12, [](THART_Generic& d) { return d.RdUniqueIDWithTAG(QStringLiteral("T")); }},
        {21, 12, [](THART_Generic& d) { return d.ReadUniqueIDWithLongTag(QStringLiteral("T")); }},
        {1, 5, [](THART_Generic& d) { return d.RdPrimaryVariable(); }},
        {2, 8, [](THART_Generic& d) { return d.RdCurrentPercentOfRange(); }},
        {3, 9, [](THART_Generic& d) { return d.RdCurrAndFourDVar(); }},
        {6, 1, [](THART_Generic& d) { return d.WrPollAddr(); }},
        {7, 2, [](THART_Generic& d) { return d.ReadLoopConfiguration(); }},
        {8, 4, [](THART_Generic& d) { return d.ReadDynamicVariableClassifications(); }},
        {9, 2 * 8 + 5, [](THART_Generic& d) { return d.ReadDeviceVariablesWithStatus(2, 0, 1); }},
        {12, 24, [](THART_Generic& d) { return d.RdMessage(); }},
        {13, 21, [](THART_Generic& d) { return d.RdTagDescDate(); }},
        {14, 16, [](THART_Generic& d) { return d.RdPVSensorInfo(); }},
        {15, 17, [](THART_Generic& d) { return d.RdPVOutputInfo(); }},
        {16, 3, [](THART_Generic& d) { return d.RdFinallAssNum(); }},
        {17, 24, [](THART_Generic& d) { return d.WrMessage(); }},
        {18, 21, [](THART_Generic& d) { return d.WrTagDescDate(); }},
        {19, 3, [](THART_Generic& d) { return d.WrFinallAssNum(); }},
        {20, 32, [](THART_Generic& d) { return d.ReadLongTag(); }},
        {22, 32, [](THART_Generic& d) { return d.WriteLongTag(); }},
        {33, 6, [](THART_Generic& d) { return d.RDTransVars(1, 0); }},
        {34, 4, [](THART_Generic& d) { return d.WrDampingvalue(); }},
        {35, 9, [](THART_Generic& d) { return d.WrPVRangeValue(); }},
        {36, 0, [](THART_Generic& d) { return d.SetupUpperRangeValue(); }},
        {37, 0, [](THART_Generic& d) { return d.SetupLowerRangeValue(); }},
        {38, 0, [](THART_Generic& d) { return d.ResetConfigChangedFlag(0); }},
        {39, 1, [](THART_Generic& d) { return d.EEPROM_Control(1); }},
        {40, 4, [](THART_Generic& d) { return d.EnterExitFixCurrentMode(4.0f); }},
        {42, 0, [](THART_Generic& d) { return d.PerformMasterReset(); }},
        {43, 0, [](THART_Generic& d) { return d.SetPrimaryVariableZero(); }},
        {44, 1, [](THART_Generic& d) { return d.WrPrimaryVariableUnits(45); }},
        {45, 4, [](THART_Generic& d) { return d.TrimDACZero(4.0f); }},
        {46, 4, [](THART_Generic& d) { return d.TrimDACGain(20.0f); }},
        {48, 0, [](THART_Generic& d) { return d.RdAllAdditionalTransmitteStatus(); }},
        {49, 3, [](THART_Generic& d) { return d.WrPVSensorSerialNumber(7); }},
        {50, 1, [](THART_Generic& d) { return d.RdDynamicVarAssign(); }},
        {51, 1,
         [](THART_Generic& d) {
             // One assigned code must be set first, since a write with no codes builds no request.
             d.SetDynamicVarAssign(1, 0, 0, 0, 0);
             return d.WrDynamicVarAssign();
         }},
        {53, 2, [](THART_Generic& d) { return d.WrTransmitterVarUnits(0, 45); }},
        {54, 21, [](THART_Generic& d) { return d.RdTransmitterVarInfo(0); }},
        {59, 1, [](THART_Generic& d) { return d.WrNumberOfResponsePreambles(5); }},
    };
    // Begins with a real command 0 answer so that the identity commands can decode it, then is
    // filled to 40 bytes, more than the largest minimum of 32.
    TBytes pattern = Hart5Cmd0Data();
    pattern.resize(40, 0x41);
    for (const TMinimumCase& c : cases) {
        for (int length : {c.MinData - 1, c.MinData}) {
            // Commands whose minimum is 0 have no shorter answer to try.
            if (length < 0)
                continue;
            // Sets the fixture up again for each length, so a value stored by an earlier command
            // cannot affect this one.
            SetUp();
            Identify(5);
            int changes = 0;
            Dev->OnChange = [&](TObject*, Byte Cmdcode) {
                ++changes;
                EXPECT_EQ(Cmdcode, c.Cmd);
            };
            ASSERT_TRUE(c.Build(*Dev)) << int(c.Cmd);
            const TBytes data(pattern.begin(), pattern.begin() + length);
            // These three commands look for a device whose long address is not known yet, so their
            // answers are fed in short frames.
            const bool isShort = c.Cmd == 0 || c.Cmd == 11 || c.Cmd == 21;
            const TComError result =
                Feed(isShort ? ShortAnswer(0, c.Cmd, data) : LongAnswer(Dev->Laddress(), c.Cmd, data));
            const bool enough = length >= c.MinData;
            EXPECT_EQ(result, enough ? cerr_OK : cerr_SLAVEERROR) << int(c.Cmd) << " with " << length;
            EXPECT_EQ(changes, enough ? 1 : 0) << int(c.Cmd) << " with " << length;
            if (!enough) {
                // Identify(5) leaves device id 0x001234 while the pattern carries 0x0A0B0C, so a
                // refused identity answer that was stored anyway would show up here.
                EXPECT_EQ(Dev->DeviceIdentData()->DevID(), 0x001234u) << int(c.Cmd);
            }
        }
    }
}

// Revision 7 answers both commands with two bytes, so one byte is too few. Under revision 5 the
// same commands accept one byte and none.
TEST_F(HARTDecoderTest, Hart7MinimumsOfCommands6And38)
{
    for (Byte cmd : {Byte(6), Byte(38)}) {
        for (int length : {1, 2}) {
            SetUp();
            Identify(7);
            ASSERT_TRUE(cmd == 6 ? Dev->WrPollAddr() : Dev->ResetConfigChangedFlag(9));
            const TComError result = Feed(LongAnswer(Dev->Laddress(), cmd, TBytes(size_t(length), 0)));
            EXPECT_EQ(result, length == 2 ? cerr_OK : cerr_SLAVEERROR) << int(cmd) << " with " << length;
        }
    }
}

// Command 130 has no decoder here, so the frame is put together by hand with the begin and end
// calls. Its answer must give cerr_UNKOWNCMD, which lets a derived driver tell a command it has to
// handle itself from a failed one.
TEST_F(HARTDecoderTest, UnknownCommandIsLeftToTheDriver)
{
    Identify(5);
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 130);
    ASSERT_TRUE(Dev->EndLongSlaveFrame());
    EXPECT_EQ(Feed(LongAnswer(Dev->Laddress(), 130, {1, 2})), cerr_UNKOWNCMD);
}

// Packed texts lose their trailing spaces when decoded. A date is day, month and years since 1900,
// so 24, 12, 123 is 24 December 2023.
TEST_F(HARTDecoderTest, TagDescriptorDateAndMessage)
{
    Identify(5);
    const QByteArray tagDesc =
        StrToPackedASCII(QStringLiteral("TANK 1  ")).Bytes + StrToPackedASCII(QStringLiteral("LEVEL           ")).Bytes;
    TBytes data(tagDesc.begin(), tagDesc.end());
    ASSERT_EQ(AnswerLong([&] { return Dev->RdTagDescDate(); }, data + TBytes{24, 12, 123}), cerr_OK);
    EXPECT_EQ(Dev->Tag(), "TANK 1");
    EXPECT_EQ(Dev->Descriptor(), "LEVEL");
    EXPECT_EQ(Dev->Date(), EncodeDate(2023, 12, 24));

    // 31 February does not exist, so the date falls back to 1 January 1900 while the answer as a
    // whole still counts as good.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdTagDescDate(); }, data + TBytes{31, 2, 100}), cerr_OK);
    EXPECT_EQ(Dev->Date(), EncodeDate(1900, 1, 1));

    const QByteArray message = StrToPackedASCII(QStringLiteral("HELLO").leftJustified(32)).Bytes;
    ASSERT_EQ(AnswerLong([&] { return Dev->RdMessage(); }, TBytes(message.begin(), message.end())), cerr_OK);
    EXPECT_EQ(Dev->Message(), "HELLO");
}

TEST_F(HARTBuilderTest, WriteRequestsCarryTheIdentityTexts)
{
    Identify(5);
    Dev->SetTag(QStringLiteral("tank-12345"));
    Dev->SetDescriptor(QStringLiteral("level"));
    Dev->SetDate(EncodeDate(2024, 3, 9));
    ASSERT_TRUE(Dev->WrTagDescDate());
    TBytes frame = Taken();
    // Five preambles, eight header bytes (delimiter, five address bytes, command, byte count), 21
    // data bytes and the checksum. The data is 6 bytes of tag, 12 of descriptor and 3 of date.
    ASSERT_EQ(frame.size(), 5u + 8 + 21 + 1);
    const Byte* data = frame.data() + 13;
    EXPECT_EQ(PackedASCIIToStr(data, 6), "TANK-123");
    EXPECT_EQ(PackedASCIIToStr(data + 6, 12), "LEVEL           ");
    EXPECT_EQ(TBytes(data + 18, data + 21), (TBytes{9, 3, 124}));

    // A date before 1900 cannot be written: three zero bytes.
    Dev->SetDate(EncodeDate(1899, 12, 31));
    ASSERT_TRUE(Dev->WrTagDescDate());
    frame = Taken();
    // The last byte is the checksum, so the three before it are the date.
    EXPECT_EQ(TBytes(frame.end() - 4, frame.end() - 1), (TBytes{0, 0, 0}));

    Dev->SetMessage(QStringLiteral("m"));
    ASSERT_TRUE(Dev->WrMessage());
    frame = Taken();
    ASSERT_EQ(frame.size(), 5u + 8 + 24 + 1);
    EXPECT_EQ(PackedASCIIToStr(frame.data() + 13, 24), QStringLiteral("M").leftJustified(32));

    Dev->DeviceIdentData()->SetLongTag(QString(40, QLatin1Char('x')));
    ASSERT_TRUE(Dev->WriteLongTag());
    EXPECT_EQ(Taken().size(), 5u + 8 + 32 + 1);

    Dev->SetFinalAssemblyNumber(0x123456);
    ASSERT_TRUE(Dev->WrFinallAssNum());
    frame = Taken();
    // The number goes out in three bytes, highest first.
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), (TBytes{0x12, 0x34, 0x56}));
}

// A text with a character packed ASCII cannot hold builds no request (the last one is not sent again either),
// and the long address the device is reached by stays.
TEST_F(HARTBuilderTest, ATextPackedASCIICannotHoldBuildsNoRequest)
{
    Identify(5);
    const std::array<Byte, 5> address = Dev->Laddress().LAddressBytes;
    struct TCase
    {
        const char* Name;
        std::function<bool()> Build;
    };
    // Each text has one character outside the packed range of 0x20 to 0x5F. Lower-case letters are
    // no obstacle, as they become upper case first; the tilde, the backtick, the accented letter
    // and the euro sign have no such way in.
    const TCase cases[] = {
        {"tag",
         [&] {
             Dev->SetTag(QStringLiteral("tag~"));
             return Dev->WrTagDescDate();
         }},
        {"descriptor",
         [&] {
             Dev->SetDescriptor(QStringLiteral("caf\u00E9"));
             return Dev->WrTagDescDate();
         }},
        {"message",
         [&] {
             Dev->SetMessage(QStringLiteral("20 \u20AC"));
             return Dev->WrMessage();
         }},
        {"tag searched for", [&] { return Dev->RdUniqueIDWithTAG(QStringLiteral("T`")); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Restores valid texts before each case. The tag and the descriptor share one request, so
        // the bad tag of the first case would otherwise be what refuses the descriptor case.
        Dev->SetTag(QStringLiteral("TAG"));
        Dev->SetDescriptor(QStringLiteral("DESC"));
        Dev->SetMessage(QStringLiteral("MSG"));
        // Builds and takes a good request first, so there is an earlier frame that a refused build
        // could wrongly offer again.
        ASSERT_TRUE(Dev->RdMessage());
        Taken();
        EXPECT_FALSE(c.Build());
        EXPECT_FALSE(Dev->OutgoingFrameReady());
        EXPECT_TRUE(Taken().empty());
        EXPECT_EQ(Dev->Laddress().LAddressBytes, address);
    }
}

// Revision 7 sends and receives the polling address together with the loop current mode. Revision
// 5 carries the address alone, and the mode follows from it: address 0 goes with mode 1.
TEST_F(HARTBuilderTest, PollingAddressAndLoopCurrentMode)
{
    Identify(7);
    Dev->DeviceIdentData()->SetShortAddress(0);
    ASSERT_TRUE(Dev->WrPollAddr());
    TBytes frame = Taken();
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), (TBytes{0, 1}));
    ASSERT_EQ(Feed(LongAnswer(Dev->Laddress(), 6, {7, 0})), cerr_OK);
    EXPECT_EQ(Dev->DeviceIdentData()->ShortAddress(), 7);
    EXPECT_EQ(Dev->LoopCurrentMode(), 0);

    Identify(5);
    Dev->DeviceIdentData()->SetShortAddress(3);
    ASSERT_TRUE(Dev->WrPollAddr());
    frame = Taken();
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), (TBytes{3}));
    ASSERT_EQ(Feed(LongAnswer(Dev->Laddress(), 6, {0})), cerr_OK);
    EXPECT_EQ(Dev->LoopCurrentMode(), 1);
}

// A count of 0 is refused, and so is 9 variables for command 9. Codes passed beyond the count are
// left out: a count of 3 with 10, 11, 12, 13 sends only the first three.
TEST_F(HARTBuilderTest, SlotAndVariableRequestsCheckTheirCounts)
{
    Identify(5);
    EXPECT_FALSE(Dev->ReadDeviceVariablesWithStatus(0, 1));
    EXPECT_FALSE(Dev->ReadDeviceVariablesWithStatus(9, 1));
    ASSERT_TRUE(Dev->ReadDeviceVariablesWithStatus(3, 10, 11, 12, 13));
    TBytes frame = Taken();
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), (TBytes{10, 11, 12}));

    EXPECT_FALSE(Dev->RDTransVars(0, 1));
    ASSERT_TRUE(Dev->RDTransVars(2, 5, 6, 7));
    frame = Taken();
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), (TBytes{5, 6}));
}

// The assigned codes end at the first negative one, whatever count was passed. Zero is a valid
// code and does not end them: 1, 0, 3, -2 with count 4 gives three codes, and the unused fourth
// slot reads 0.
TEST_F(HARTDecoderTest, DynamicVariableAssignments)
{
    Identify(5);
    Byte count = 9;
    Dev->SetDynamicVarAssign(4, 1, 0, 3, -2);
    THART_RdDynamicVariableAssigments codes = Dev->GetDynamicVarAssign(count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(codes.PV_VarCode, 1);
    EXPECT_EQ(codes.SV_VarCode, 0);
    EXPECT_EQ(codes.TV_VarCode, 3);
    EXPECT_EQ(codes.TH_VarCode, 0);
    ASSERT_TRUE(Dev->WrDynamicVarAssign());
    TBytes frame = Taken();
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), (TBytes{1, 0, 3}));

    // A negative first code leaves no codes at all, so the count is 0 and the write builds no
    // request.
    Dev->SetDynamicVarAssign(4, -1, 2, 3, 4);
    Dev->GetDynamicVarAssign(count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(Dev->WrDynamicVarAssign());

    ASSERT_EQ(AnswerLong([&] { return Dev->RdDynamicVarAssign(); }, {4, 5}), cerr_OK);
    codes = Dev->GetDynamicVarAssign(count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(codes.PV_VarCode, 4);
    EXPECT_EQ(codes.SV_VarCode, 5);
    EXPECT_EQ(codes.TV_VarCode, 0);
    EXPECT_EQ(codes.TH_VarCode, 0);
}

// The mode is on only while both the requested and the answered current are nonzero. Asking for 12
// mA and getting 12 mA back turns it on.
TEST_F(HARTDecoderTest, FixedCurrentModeEndsWhenEitherValueIsZero)
{
    Identify(5);
    ASSERT_EQ(AnswerLong([&] { return Dev->EnterExitFixCurrentMode(12.0f); }, FloatBytes(12.0f)), cerr_OK);
    EXPECT_FALSE(Dev->FixedCurrentModeOff());
    EXPECT_EQ(Dev->GetFixedCurrentValue(), 12.0f);

    // These four bytes are a floating-point NaN. It is taken as 0, so the mode ends although 12 mA
    // was requested.
    ASSERT_EQ(AnswerLong([&] { return Dev->EnterExitFixCurrentMode(12.0f); }, {0x7F, 0xC0, 0, 0}), cerr_OK);
    EXPECT_TRUE(Dev->FixedCurrentModeOff());
    EXPECT_EQ(Dev->GetFixedCurrentValue(), 0.0f);

    ASSERT_EQ(AnswerLong([&] { return Dev->ExitFixCurrentMode(); }, FloatBytes(4.0f)), cerr_OK);
    EXPECT_TRUE(Dev->FixedCurrentModeOff());
}

// Each answer is decoded once at its minimum length and, where later revisions added bytes, once
// more with them. Fields missing from the shorter form read as zero.
TEST_F(HARTDecoderTest, OutputInfoSensorInfoAndVariableInfo)
{
    Identify(7);
    // Seventeen bytes: two codes, unit 45 (metres), upper range value, lower range value, damping,
    // the write protection code and one more code. An eighteenth byte, when present, holds the
    // analog channel flags.
    const TBytes output = TBytes{1, 0, 45} + FloatBytes(10.0f) + FloatBytes(0.5f) + FloatBytes(2.0f) + TBytes{1, 250};
    ASSERT_EQ(AnswerLong([&] { return Dev->RdPVOutputInfo(); }, output), cerr_OK);
    EXPECT_EQ(Dev->OutputInfo().PVrangeUnit, "m");
    EXPECT_EQ(Dev->OutputInfo().UpperRangeValue, 10.0f);
    EXPECT_EQ(Dev->OutputInfo().LowerRangeValue, 0.5f);
    EXPECT_EQ(Dev->Damping(), 2.0f);
    EXPECT_EQ(Dev->OutputInfo().PVAnalogChannelFlags, 0); // not in this answer
    EXPECT_TRUE(Dev->DeviceIsWriteProtected());
    ASSERT_EQ(AnswerLong([&] { return Dev->RdPVOutputInfo(); }, output + TBytes{3}), cerr_OK);
    EXPECT_EQ(Dev->OutputInfo().PVAnalogChannelFlags, 3);

    // The serial number takes three bytes, highest first, giving 0x010203, and unit 49 is
    // millimetres. The floats are the upper limit, the lower limit and the minimum span.
    const TBytes sensor = TBytes{0x01, 0x02, 0x03, 49} + FloatBytes(100.0f) + FloatBytes(-1.0f) + FloatBytes(5.0f);
    ASSERT_EQ(AnswerLong([&] { return Dev->RdPVSensorInfo(); }, sensor), cerr_OK);
    EXPECT_EQ(Dev->SensorInfo().SerNum, 0x010203u);
    EXPECT_EQ(Dev->SensorInfo().UnitLimitSpan, "mm");
    EXPECT_EQ(Dev->SensorInfo().Minimumspan, 5.0f);

    const TBytes variable = TBytes{2, 0, 0, 9, 45} + FloatBytes(1) + FloatBytes(2) + FloatBytes(3) + FloatBytes(4);
    ASSERT_EQ(AnswerLong([&] { return Dev->RdTransmitterVarInfo(2); }, variable), cerr_OK);
    EXPECT_EQ(Dev->GetTransmitterVarInfo().TransSerNum, 9u);
    EXPECT_EQ(Dev->GetTransmitterVarInfo().TransVarMinSpanVal, 4.0f);
    EXPECT_EQ(Dev->GetTransmitterVarInfo().DeviceVariableAcquisitionPeriod, 0u);
    // Seven more bytes follow the basic 21: classification 64, a family code, a four-byte
    // acquisition period and the properties. The period bytes 0, 0, 1, 0 make 0x00000100, or 256.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdTransmitterVarInfo(2); }, variable + TBytes{64, 4, 0, 0, 1, 0, 7}),
              cerr_OK);
    EXPECT_EQ(Dev->GetTransmitterVarInfo().DeviceVariableClassificationCode, 64);
    EXPECT_EQ(Dev->GetTransmitterVarInfo().DeviceVariableAcquisitionPeriod, 256u);
    EXPECT_EQ(Dev->GetTransmitterVarInfo().DeviceVariableProperties, 7);
}

// A unit or command code without a text gives an empty string, so a caller has to expect one.
TEST_F(HARTDecoderTest, UnitsAndCommandNames)
{
    EXPECT_EQ(Dev->GetDim(156), "dB");
    EXPECT_EQ(Dev->GetDim(244), "dB");
    EXPECT_EQ(Dev->GetDim(1), "");
    for (Byte code : {Byte(2), Byte(3), Byte(10), Byte(255)})
        EXPECT_EQ(Dev->GetCommandNameStr(code), "") << int(code);
    EXPECT_EQ(Dev->GetCommandNameStr(21), "Read Uniqued ID");
    EXPECT_EQ(Dev->GetCommandNameStr(46), "Trim DAC span (mA)}");
    Identify(5);
    // Building the request is enough to set the last command name; no answer is fed before it is
    // read.
    ASSERT_TRUE(Dev->RdTagDescDate());
    EXPECT_EQ(Dev->GetLastTransmittedCommandNameStr(), "Read TAG, Descriptor and Date");
}

} // namespace
