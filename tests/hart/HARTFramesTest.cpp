/*
 * Checks a HART master driver at the byte level: the requests it builds, the answers it accepts or
 * refuses, and the number, text and unit conversions beneath them. The request and answer cases
 * share one pattern: a builder call on Dev leaves a frame that Taken() collects, and Feed() then
 * hands over raw answer bytes and returns the outcome. Answers are judged against the latest
 * request, so the builder has to run before each Feed(). Two results are checked side by side: the
 * overall result of Feed(), and GetLastFrameError(), which tells what was wrong with the frame
 * itself. The conversion cases need no device.
 */
#include "HARTTestFrames.h"

#include "hart/HARTTypes.h"

namespace {

const TBytes Preambles5 = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

using HARTRequestTest = THARTDeviceTest;
using HARTAnswerTest = THARTDeviceTest;

// ---------------------------------------------------------------------------------------------------------
// Requests

TEST_F(HARTRequestTest, GoldenLongAndShortRequests)
{
    // The identity set here must end in device id 0x001234, because the golden bytes below contain
    // it.
    Identify(5);
    // The stored address has no master bit. It is added only on the wire, where a primary master
    // turns the first byte 0x26 into 0xA6.
    EXPECT_EQ(Dev->Laddress().LAddressBytes, (std::array<Byte, 5>{0x26, 0x0F, 0x00, 0x12, 0x34}));
    ASSERT_TRUE(Dev->RdCurrAndFourDVar());
    EXPECT_EQ(Taken(), (Preambles5 + TBytes{0x82, 0xA6, 0x0F, 0x00, 0x12, 0x34, 0x03, 0x00, 0x0E}));

    // A short frame has a single address byte: polling address 5 with the primary master bit 0x80
    // gives 0x85. The check byte is the XOR from the start byte on, so 0x02 ^ 0x85 = 0x87;
    // preambles are left out of it.
    ASSERT_TRUE(Dev->RdUniqueID(5));
    EXPECT_EQ(Taken(), (Preambles5 + TBytes{0x02, 0x85, 0x00, 0x00, 0x87}));
}

TEST_F(HARTRequestTest, SecondaryMasterClearsTheMasterBit)
{
    // Only the address byte and the check byte differ from the primary master's request: 0x85
    // becomes 0x05, and 0x87 becomes 0x07.
    Dev->SetPrimary(false);
    ASSERT_TRUE(Dev->RdUniqueID(5));
    EXPECT_EQ(Taken(), (Preambles5 + TBytes{0x02, 0x05, 0x00, 0x00, 0x07}));
}

TEST_F(HARTRequestTest, PreamblesFollowTheDeviceMinimumWithinTwenty)
{
    // A count above the range is cut to the limit, not refused: 25 is stored as 20.
    Dev->SetPreamableCount(25);
    EXPECT_EQ(Dev->PreamableCount(), 20);
    Dev->SetPreamableCount(5);

    // A device that asks for 7 preambles in its command 0 answer gets 7, one asking for 30 gets 20.
    for (const auto& [asked, sent] : {std::pair{7, 7}, std::pair{30, 20}, std::pair{3, 5}}) {
        TBytes data = Hart5Cmd0Data();
        // Byte 3 of the command 0 data is the number of preambles the device asks for. The cases
        // run on one device in this order, so asking for 3 after 30 also shows that the count
        // comes down again, from 20 to 5.
        data[3] = Byte(asked);
        ASSERT_TRUE(Dev->RdUniqueID(0));
        ASSERT_EQ(Feed(ShortAnswer(0, 0, data)), cerr_OK);
        // No identity was set by hand: the command 0 answer just fed supplies the device id that a
        // long frame needs.
        ASSERT_TRUE(Dev->RdPrimaryVariable());
        const TBytes frame = Taken();
        // Guards the two lines below, which would read past the end of a shorter frame.
        ASSERT_GE(frame.size(), size_t(sent + 1));
        EXPECT_EQ(std::count(frame.begin(), frame.begin() + sent, Byte(0xFF)), sent) << asked;
        // The start byte directly behind the preambles shows that exactly that many were sent, and
        // not more.
        EXPECT_EQ(frame[size_t(sent)], 0x82) << asked;
    }
}

TEST_F(HARTRequestTest, CommandsAbove253GoOutAsCommand31OnlyOnHART7)
{
    Identify(7, 0x0A0B0C);
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 300);
    ASSERT_TRUE(Dev->EndLongSlaveFrame());
    TBytes frame = Taken();
    // Five preambles, then 8 header bytes (start, five of address, command, byte count), two data
    // bytes for the real command number, and the check byte.
    ASSERT_EQ(frame.size(), 5u + 8 + 2 + 1);
    // Behind the preambles the start byte is at 0 and the address at 1 to 5, so the command is at
    // 6, the byte count at 7 and the data from 8. Command 300 is 0x012C and travels as 0x01, 0x2C
    // in front of any other data.
    EXPECT_EQ(frame[5 + 6], 31);
    EXPECT_EQ(frame[5 + 7], 2);
    EXPECT_EQ(frame[5 + 8], 0x01);
    EXPECT_EQ(frame[5 + 9], 0x2C);
    EXPECT_EQ(Dev->CmdTransmitted(), 300);
    EXPECT_TRUE(Dev->ExtendedCommandMode());

    // Below HART 7 there is no expansion: the number is cut to its low byte, 300 - 256 = 44, and
    // the driver also reports 44 as the command sent.
    Identify(5, 0x0A0B0C);
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 300);
    ASSERT_TRUE(Dev->EndLongSlaveFrame());
    frame = Taken();
    ASSERT_EQ(frame.size(), 5u + 8 + 1);
    EXPECT_EQ(frame[5 + 6], 44);
    EXPECT_EQ(frame[5 + 7], 0);
    EXPECT_EQ(Dev->CmdTransmitted(), 44);
    EXPECT_FALSE(Dev->ExtendedCommandMode());
}

// Each writer appends at the current end of the frame, so the order of the calls is the order of
// the bytes expected below.
TEST_F(HARTRequestTest, DataWritersAreBigEndian)
{
    Identify(5);
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 130);
    Dev->Put8bit(0x01);
    Dev->Put16bit(0x0203);
    Dev->PutSmallInt(-2);
    // Each decimal digit takes four bits: 4096 becomes 0x40, 0x96 and not the binary 0x10, 0x00.
    Dev->Put16bitBCD(4096);
    // Only the low three bytes are written; the 0xAA on top is dropped.
    Dev->Put24bit(0xAA040506);
    Dev->Put32bit(0x0708090A);
    Dev->PutFloat(1.0f);
    const int index = Dev->PutU64bit(0x1112131415161718ull);
    // The returned index counts from the start byte, without preambles, and stands just behind the
    // last byte written: 8 header bytes plus 26 of data make 34.
    EXPECT_EQ(index, 8 + 1 + 2 + 2 + 2 + 3 + 4 + 4 + 8);
    ASSERT_TRUE(Dev->EndLongSlaveFrame());
    const TBytes frame = Taken();
    // Cuts off the preambles and header in front and the check byte at the end.
    const TBytes data(frame.begin() + 5 + 8, frame.end() - 1);
    EXPECT_EQ(data, (TBytes{0x01, 0x02, 0x03, 0xFF, 0xFE, 0x40, 0x96, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                            0x0A, 0x3F, 0x80, 0x00, 0x00, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}));
    EXPECT_EQ(frame[5 + 7], data.size());
    // The check byte is the XOR of everything from the start byte on, so taking it into the same
    // XOR must give 0.
    EXPECT_EQ(XorOf(TBytes(frame.begin() + 5, frame.end())), 0);
}

TEST_F(HARTRequestTest, ARequestIsTakenOnceAndABuilderThatBuildsNothingLeavesNothingToSend)
{
    Identify(5);
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    EXPECT_TRUE(Dev->OutgoingFrameReady());
    const TBytes first = Taken();
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(Dev->OutgoingFrameReady());
    EXPECT_TRUE(Taken().empty());

    // Device id 0: every long-frame builder refuses; the old request stays in the buffer but is not offered.
    Identify(5, 0);
    // A short frame goes by polling address and needs no device id, so this builder still works
    // with id 0.
    ASSERT_TRUE(Dev->RdUniqueID(1));
    // Copied before the frame is taken, to compare with the buffer after the refused builders have
    // run.
    const TBytes before(Dev->OutgoingFrameBuffer().begin(),
                        Dev->OutgoingFrameBuffer().begin() + Dev->OutgoingFrameLength());
    // Takes the short request out of the way; otherwise it would still be on offer and hide what
    // the refused builders leave behind.
    Taken();
    EXPECT_FALSE(Dev->RdPrimaryVariable());
    EXPECT_FALSE(Dev->WrMessage());
    EXPECT_FALSE(Dev->ReadDeviceVariablesWithStatus(1, 0));
    EXPECT_FALSE(Dev->OutgoingFrameReady());
    EXPECT_TRUE(Taken().empty());
    // A refused builder must not touch the buffer. Callers therefore have to go by
    // OutgoingFrameReady(), since buffer and length still describe the old request.
    EXPECT_EQ(
        TBytes(Dev->OutgoingFrameBuffer().begin(), Dev->OutgoingFrameBuffer().begin() + Dev->OutgoingFrameLength()),
        before);

    // With this mode on, 0 counts as a valid device id and the builder that refused above
    // succeeds.
    Dev->SetDevIDIsPossibleZeroModeOn(true);
    EXPECT_TRUE(Dev->RdPrimaryVariable());
}

TEST_F(HARTRequestTest, ARequestLongerThan255BytesIsNotSent)
{
    Identify(5);
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 130);
    const TBytes filler(240, 0x55);
    Dev->PutNByte(filler.data(), int(filler.size()));
    // 8 header bytes, 240 data, checksum and 5 preambles: 254 bytes.
    EXPECT_TRUE(Dev->EndLongSlaveFrame());
    EXPECT_EQ(Taken().size(), 254u);

    // Beginning a frame starts the data afresh, so the 240 bytes of the frame before do not count
    // here.
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 130);
    Dev->PutNByte(filler.data(), int(filler.size()));
    // Two bytes more make 5 + 8 + 242 + 1 = 256, one above the limit. The writers give no sign of
    // it; the refusal comes when the frame is ended.
    Dev->PutNByte(filler.data(), 2);
    EXPECT_FALSE(Dev->EndLongSlaveFrame());
    EXPECT_TRUE(Taken().empty());
}

TEST_F(HARTRequestTest, TheAssembledEventGetsACopyOfTheRequest)
{
    TBytes seen;
    // The handler runs within the builder call: the bytes it saw are compared before the frame is
    // taken.
    Dev->OnOutgoingFrameAssembled = [&](TObject* Sender, const TBufferType& out_frame_buffer, Byte& count) {
        EXPECT_EQ(Sender, Dev.get());
        seen.assign(out_frame_buffer.begin(), out_frame_buffer.begin() + count);
        // The count is passed by reference, so a handler can overwrite it. Setting it to 0 must
        // not shorten the request that is really sent.
        count = 0;
    };
    ASSERT_TRUE(Dev->RdUniqueID(5));
    EXPECT_EQ(seen, (Preambles5 + TBytes{0x02, 0x85, 0x00, 0x00, 0x87}));
    EXPECT_EQ(Taken(), seen);
}

// ---------------------------------------------------------------------------------------------------------
// Answers

TEST_F(HARTAnswerTest, FramesWithoutStartOrAddressAreRejected)
{
    struct TCase
    {
        const char* Name;
        TBytes Frame;
        THART_FRAMERROR Error;
    };
    ASSERT_TRUE(Dev->RdUniqueID(3));
    // The helper puts three preambles in front, so begin() + 3 in the table is the start byte.
    // With a single 0xFF before it the frame has no valid beginning, as two preambles are the
    // least.
    const TBytes good = ShortAnswer(3, 0, Hart5Cmd0Data());
    const TCase cases[] = {
        {"empty", {}, hferr_NOFRAME},
        {"one byte", {0xFF}, hferr_SYNCH},
        {"three bytes", {0xFF, 0xFF, 0x06}, hferr_SYNCH},
        {"single preamble", TBytes{0xFF} + TBytes(good.begin() + 3, good.end()), hferr_SYNCH},
        {"other address", ShortAnswer(4, 0, Hart5Cmd0Data()), hferr_SADDR},
        {"header cut", {0xFF, 0xFF, 0x06, 0x83, 0x00}, hferr_LEN},
        {"long header cut", {0xFF, 0xFF, 0x86, 0xA6, 0x0F, 0x00, 0x12}, hferr_LEN},
    };
    for (const TCase& c : cases) {
        // Every case asks anew, so that each frame is judged against a pending request for address
        // 3.
        ASSERT_TRUE(Dev->RdUniqueID(3));
        EXPECT_EQ(Feed(c.Frame), cerr_FRAMEERROR) << c.Name;
        EXPECT_EQ(Dev->GetLastFrameError(), c.Error) << c.Name;
        EXPECT_FALSE(Dev->ReadCmd000SuccessfullOk()) << c.Name;
    }
    // The text belongs to the last case of the table, the long header cut short.
    EXPECT_EQ(Dev->LastFrameErrorStr(), "LENGTH");
}

TEST_F(HARTAnswerTest, PreamblesDoNotCountTowardsTheLengthOfAnAnswer)
{
    // Answers of byte count 250 behind 20 preambles: 275 bytes on the wire as a short frame, 279 as a long one.
    TBytes cmd0Data = Hart5Cmd0Data();
    // The byte count includes the two status bytes: 248 of data plus 2 make 250.
    cmd0Data.resize(248, 0x5A);
    ASSERT_TRUE(Dev->RdUniqueID(3));
    TBytes shortFrame = ShortAnswer(3, 0, cmd0Data);
    // The helper already wrote three preambles; 17 more make 20. Behind them come 4 header bytes,
    // the 250 counted bytes and the check byte.
    shortFrame.insert(shortFrame.begin(), 17, 0xFF);
    ASSERT_EQ(shortFrame.size(), 275u);
    EXPECT_EQ(Feed(shortFrame), cerr_OK);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_NONE);
    EXPECT_EQ(Dev->DeviceIdentData()->DevID(), 0x0A0B0Cu);
    EXPECT_EQ(Dev->InboundDataLength(), 248);

    Identify(7);
    TBytes status(248);
    // Every byte holds its index plus one, so a shift by even one position would show: index 24
    // must hold 25.
    for (size_t i = 0; i < status.size(); ++i)
        status[i] = Byte(i + 1);
    ASSERT_TRUE(Dev->RdAllAdditionalTransmitteStatus());
    TBytes longFrame = LongAnswer(Dev->Laddress(), 48, status);
    longFrame.insert(longFrame.begin(), 17, 0xFF);
    ASSERT_EQ(longFrame.size(), 279u);
    EXPECT_EQ(Feed(longFrame), cerr_OK);
    EXPECT_EQ(Dev->ByteCountReceived(), 250);
    EXPECT_EQ(Dev->AdditionalTransmitterStatusAndError()->GetByteValue(24), 25);

    // As many preambles as the transport's receive buffer holds beside the answer are still only preambles;
    // one byte more than that buffer is damage and is not looked at.
    TBytes filled = LongAnswer(Dev->Laddress(), 48, {7});
    // The number to insert is worked out from the size before the insertion, so the frame fills
    // the receive buffer exactly.
    filled.insert(filled.begin(), HARTReceiveBufferSize - filled.size(), 0xFF);
    ASSERT_TRUE(Dev->RdAllAdditionalTransmitteStatus());
    EXPECT_EQ(Feed(filled), cerr_OK);
    EXPECT_EQ(Dev->AdditionalTransmitterStatusAndError()->GetByteValue(0), 7);
    filled.insert(filled.begin(), 0xFF);
    ASSERT_TRUE(Dev->RdAllAdditionalTransmitteStatus());
    EXPECT_EQ(Feed(filled), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_LEN);
    EXPECT_EQ(Dev->AdditionalTransmitterStatusAndError()->GetByteValue(0), 7);
}

TEST_F(HARTAnswerTest, TheBurstBitIsNoPartOfTheAddressButTheMasterBitMustBeThisMasters)
{
    struct TCase
    {
        const char* Name;
        bool PrimaryMaster;
        Byte AddressBits; // master and burst bits of the answer's address byte
        TComError Result;
    };
    const TCase cases[] = {
        {"primary master, burst", true, 0xC0, cerr_OK},
        {"secondary master asks and is answered", false, 0x00, cerr_OK},
        {"secondary master, burst", false, 0x40, cerr_OK},
        {"primary master asks, the secondary one is answered", true, 0x40, cerr_FRAMEERROR},
        {"secondary master asks, the primary one is answered", false, 0x80, cerr_FRAMEERROR},
    };
    for (const TCase& c : cases) {
        Dev->SetPrimary(c.PrimaryMaster);
        ASSERT_TRUE(Dev->RdUniqueID(3));
        TBytes frame = ShortAnswer(3, 0, Hart5Cmd0Data());
        // Behind three preambles and the start byte the address byte is at index 4. For the burst
        // case of the primary master it becomes 0xC0 | 3 = 0xC3.
        frame[4] = Byte(c.AddressBits | 3);
        // The check byte has to follow the changed address; otherwise the cases would fail on the
        // checksum and say nothing about the master bit.
        frame.back() = XorOf(TBytes(frame.begin() + 3, frame.end() - 1));
        EXPECT_EQ(Feed(frame), c.Result) << c.Name;
        // An answer to the other master is not reported as an address error: it is passed over
        // like any foreign frame, which leaves no frame at all.
        EXPECT_EQ(Dev->GetLastFrameError(), c.Result == cerr_OK ? hferr_NONE : hferr_NOFRAME) << c.Name;
        EXPECT_EQ(Dev->ReadCmd000SuccessfullOk(), c.Result == cerr_OK) << c.Name;
        if (c.Result == cerr_OK) {
            EXPECT_EQ(Dev->BurstMode(), (c.AddressBits & 0x40) != 0) << c.Name;
        }
        // Answers never make this master another one.
        EXPECT_EQ(Dev->Primary(), c.PrimaryMaster) << c.Name;
        // Cleared so that the success of one case cannot pass for the success of the next.
        Dev->ClearReadCmd000SuccessfullOkState();
    }
}

TEST_F(HARTAnswerTest, FramesOfOtherStationsBeforeTheAnswerArePassedOver)
{
    Identify(5);
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    // Kept as the echo that a line shared by both directions brings back.
    const TBytes ownRequest = Taken();
    const TBytes pvData = TBytes{45} + FloatBytes(2.5f);
    const TBytes answer = LongAnswer(Dev->Laddress(), 1, pvData);
    const THART_Laddress& own = Dev->Laddress();
    const TBytes ownAddress(own.LAddressBytes.begin(), own.LAddressBytes.end());
    const TBytes otherAddress = {0xA6, 0x0F, 0x00, 0x55, 0x66};
    // What a burst-mode device publishes: response code, status, then its command 1 data.
    const TBytes burstData = TBytes{0, 0, 45} + FloatBytes(9.0f);
    // The start byte tells the frames apart: 0x81 and 0x01 are bursts, 0x82 and 0x02 requests,
    // 0x86 and 0x06 answers, the higher one of each pair with a long address.
    struct TCase
    {
        const char* Name;
        TBytes Before;
    };
    const TCase cases[] = {
        {"burst frame of another device", WireFrame(0x81, otherAddress, 1, burstData, 5)},
        {"burst frame, short form", WireFrame(0x01, {0x87}, 1, burstData)},
        {"burst frame of this very device",
         WireFrame(0x81, TBytes{Byte(0xC0 | ownAddress[0])} + TBytes(ownAddress.begin() + 1, ownAddress.end()), 1,
                   burstData)},
        {"request of the secondary master",
         WireFrame(0x82, TBytes{0x26} + TBytes(ownAddress.begin() + 1, ownAddress.end()), 3, {})},
        {"short request of the secondary master", WireFrame(0x02, {0x05}, 0, {}, 5)},
        {"the echo of this master's own request", ownRequest},
        {"answer to the secondary master",
         WireFrame(0x86, TBytes{Byte(ownAddress[0] & 0x3F)} + TBytes(ownAddress.begin() + 1, ownAddress.end()), 1,
                   TBytes{0, 0} + pvData)},
        {"noise, then a burst frame",
         TBytes{0x00, 0x13, 0xFF, 0xFF, 0x00} + WireFrame(0x81, otherAddress, 1, burstData, 2)},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(Dev->RdPrimaryVariable());
        EXPECT_EQ(Feed(c.Before + answer), cerr_OK) << c.Name;
        EXPECT_EQ(Dev->GetLastFrameError(), hferr_NONE) << c.Name;
        // The burst frames carry 9.0 and the answer 2.5, so the value shows which frame was
        // decoded.
        EXPECT_EQ(Dev->MeasBlock()->PV(), 2.5f) << c.Name;
        EXPECT_EQ(Dev->InboundDataLength(), 5) << c.Name;
        // A burst frame from this very device is among the cases; being passed over, it must not
        // switch the burst state on either.
        EXPECT_FALSE(Dev->BurstMode()) << c.Name;

        // Without the answer behind it, the frame is not one.
        ASSERT_TRUE(Dev->RdPrimaryVariable());
        EXPECT_EQ(Feed(c.Before), cerr_FRAMEERROR) << c.Name;
        EXPECT_EQ(Dev->GetLastFrameError(), hferr_NOFRAME) << c.Name;
    }

    // All of them, one after the other.
    TBytes all;
    for (const TCase& c : cases)
        all = all + c.Before;
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    EXPECT_EQ(Feed(all + answer), cerr_OK);

    // A frame of another station cut short hides whatever would follow it.
    const TBytes burst = WireFrame(0x81, otherAddress, 1, burstData);
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    // The cut burst frame is reported as no frame, not as a length or checksum error: its damage
    // does not concern this master's answer.
    EXPECT_EQ(Feed(TBytes(burst.begin(), burst.end() - 3)), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_NOFRAME);
}

TEST_F(HARTAnswerTest, NoiseIsNeverAnAnswer)
{
    Identify(5);
    // Commands whose answers may carry no data at all, so that a response code of 0 alone would do.
    struct TCommand
    {
        const char* Name;
        std::function<bool()> Build;
    };
    // Kept as functions because the request has to be built again for every noise sequence.
    const TCommand commands[] = {
        {"36", [&] { return Dev->SetupUpperRangeValue(); }},
        {"37", [&] { return Dev->SetupLowerRangeValue(); }},
        {"38", [&] { return Dev->ResetConfigChangedFlag(0); }},
        {"42", [&] { return Dev->PerformMasterReset(); }},
        {"43", [&] { return Dev->SetPrimaryVariableZero(); }},
        {"48", [&] { return Dev->RdAllAdditionalTransmitteStatus(); }},
    };
    // The third one comes closest to an answer: 0x24, which is command 36, stands where a short
    // frame has its command. Its start byte is 0x00, however, and an answer begins with 0x06 or
    // 0x86.
    const TBytes noises[] = {
        {0xFF, 0xFF, 0x00, 0x00},
        {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x80, 0x24, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, 0x00},
        {0xFF, 0xFF, 0x13, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x40, 0x00, 0x00},
    };
    int changes = 0;
    Dev->OnChange = [&](TObject*, Byte) { ++changes; };
    // The additional status the device reported before.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdAllAdditionalTransmitteStatus(); }, {0x11, 0x22, 0x33}), cerr_OK);
    // The genuine answer above may have raised the event itself, so counting starts after it.
    changes = 0;
    TBaseStatusAndErrorHolder* holder = Dev->AdditionalTransmitterStatusAndError();
    for (const TCommand& command : commands) {
        for (const TBytes& noise : noises) {
            ASSERT_TRUE(command.Build()) << command.Name;
            EXPECT_EQ(Feed(noise), cerr_FRAMEERROR) << command.Name << " " << noise.size();
            // Which error is reported depends on the noise; what matters is that there is one.
            EXPECT_NE(Dev->GetLastFrameError(), hferr_NONE) << command.Name;
        }
    }
    EXPECT_EQ(changes, 0);
    // The three bytes of the genuine answer are still there. Noise taken for an answer to command
    // 48 would have replaced or emptied them.
    EXPECT_EQ(holder->UsedByteNum(), 3);
    EXPECT_EQ(holder->GetByteValue(0), 0x11);
    EXPECT_EQ(holder->GetByteValue(2), 0x33);
}

TEST_F(HARTAnswerTest, ShortAnswerIsCheckedAgainstTheAddressAsked)
{
    // A scan decodes a HART 7 device, then a HART 5 one: the identity now allows addresses up to 15 only,
    // yet the scan goes on to address 20.
    ASSERT_TRUE(Dev->RdUniqueID(1));
    ASSERT_EQ(Feed(ShortAnswer(1, 0, Hart7Cmd0Data())), cerr_OK);
    ASSERT_TRUE(Dev->RdUniqueID(2));
    ASSERT_EQ(Feed(ShortAnswer(2, 0, Hart5Cmd0Data())), cerr_OK);
    ASSERT_EQ(Dev->DeviceIdentData()->MaxPossibleDevShortAddress(), 15);
    ASSERT_TRUE(Dev->RdUniqueID(20));
    // The identity still says 2 while 20 is being asked. Comparing an answer with the identity
    // would refuse the right device, so the address sent in the request is what counts.
    EXPECT_EQ(Dev->DeviceIdentData()->ShortAddress(), 2);
    EXPECT_EQ(Feed(ShortAnswer(20, 0, Hart5Cmd0Data())), cerr_OK);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_NONE);
    ASSERT_TRUE(Dev->RdUniqueID(20));
    EXPECT_EQ(Feed(ShortAnswer(2, 0, Hart5Cmd0Data())), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_SADDR);
}

TEST_F(HARTAnswerTest, LongAnswerFromAnotherDeviceOrForAnotherCommand)
{
    Identify(5);
    ASSERT_TRUE(Dev->RdMessage());
    THART_Laddress other = Dev->Laddress();
    // Changes only the lowest bit of the last address byte, 0x34 to 0x35. Command and checksum
    // fit, so nothing but the address can cause the refusal.
    other.LAddressBytes[4] ^= 1;
    EXPECT_EQ(Feed(LongAnswer(other, 12, TBytes(24, 0))), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_LADDR);

    ASSERT_TRUE(Dev->RdMessage());
    // Here the address fits and the 21 data bytes are the full length of a command 13 answer, so
    // only the command number is wrong.
    EXPECT_EQ(Feed(LongAnswer(Dev->Laddress(), 13, TBytes(21, 0))), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_CMD);
    EXPECT_EQ(Dev->LastFrameErrorStr(), "CMD");
    EXPECT_TRUE(Dev->AnswerNotForRequest());
}

TEST_F(HARTAnswerTest, AnAnswerToAnotherRequestIsNeverTakenForThisOnesResponse)
{
    Identify(5);
    // The response code of a late answer to another command is that command's: a busy device or a refused
    // selection of the request before is not this request's.
    for (Byte response : {Byte(2), Byte(32), Byte(64)}) {
        ASSERT_TRUE(Dev->RdMessage());
        // The wrong command outranks the response code: code 32 would mean a busy device, but it
        // is not reported as this request's result.
        EXPECT_EQ(Feed(LongAnswer(Dev->Laddress(), 13, {}, response)), cerr_FRAMEERROR) << int(response);
        EXPECT_EQ(Dev->GetLastFrameError(), hferr_CMD) << int(response);
        EXPECT_TRUE(Dev->AnswerNotForRequest()) << int(response);
    }
    // Answers from another address are not this request's either; damaged or refused answers to it are.
    THART_Laddress other = Dev->Laddress();
    other.LAddressBytes[4] ^= 1;
    ASSERT_TRUE(Dev->RdMessage());
    Feed(LongAnswer(other, 12, TBytes(24, 0)));
    EXPECT_TRUE(Dev->AnswerNotForRequest());
    ASSERT_TRUE(Dev->RdMessage());
    TBytes damaged = LongAnswer(Dev->Laddress(), 12, TBytes(24, 0));
    // Only the check byte is damaged; address and command still match, so the answer counts as one
    // to this request.
    damaged.back() ^= 0x01;
    EXPECT_EQ(Feed(damaged), cerr_FRAMEERROR);
    EXPECT_FALSE(Dev->AnswerNotForRequest());
    ASSERT_TRUE(Dev->RdMessage());
    EXPECT_EQ(Feed(LongAnswer(Dev->Laddress(), 12, {}, 32)), cerr_FRAMEERROR);
    // The frame itself arrived intact, hence no frame error. Feed() fails because the device
    // answered with response code 32.
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_NONE);
    EXPECT_FALSE(Dev->AnswerNotForRequest());

    // A late answer, then this request's answer in the same bytes: the second is taken.
    const QByteArray texts =
        StrToPackedASCII(QStringLiteral("TANK 1  ")).Bytes + StrToPackedASCII(QStringLiteral("LEVEL           ")).Bytes;
    ASSERT_TRUE(Dev->RdTagDescDate());
    const TBytes both = LongAnswer(Dev->Laddress(), 12, TBytes(24, 0))
                        + LongAnswer(Dev->Laddress(), 13, TBytes(texts.begin(), texts.end()) + TBytes{24, 12, 123});
    EXPECT_EQ(Feed(both), cerr_OK);
    // The tag was packed as eight characters; the spaces that fill it up are trimmed.
    EXPECT_EQ(Dev->Tag(), QStringLiteral("TANK 1"));
}

TEST_F(HARTAnswerTest, ChecksumErrors)
{
    Identify(5);
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    TBytes frame = LongAnswer(Dev->Laddress(), 1, TBytes{45} + FloatBytes(1.5f));
    frame.back() ^= 0x01;
    EXPECT_EQ(Feed(frame), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_CRC);
    EXPECT_TRUE(Dev->LastFrameCRCError());
}

TEST_F(HARTAnswerTest, ByteCountBeyondTheDataIsToleratedOnlyWhenTheZeroFilledChecksumHolds)
{
    Identify(5);
    // An answer that lost its checksum byte: the missing byte counts as zero, and the unit byte is chosen
    // so that the checksum is zero indeed. The frame is taken, with its length error reported.
    TBytes frame = LongAnswer(Dev->Laddress(), 1, TBytes{45} + FloatBytes(2.5f));
    // Three preambles, 8 header bytes and two status bytes come first, which puts the unit byte at
    // index 13.
    const size_t unitIndex = 3 + 10;
    // The check byte equals the XOR of all bytes before it. Folding it into the unit byte brings
    // that XOR to 0, the value assumed for the missing check byte. This must happen before
    // pop_back() removes it.
    frame[unitIndex] ^= frame.back();
    frame.pop_back();
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    EXPECT_EQ(Feed(frame), cerr_OK);
    // The one case here where Feed() succeeds although a frame error is reported, so a length
    // error alone does not mean the data was refused.
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_LEN);

    // Bytes an earlier answer left in the buffer never complete a cut frame.
    const TBytes full = LongAnswer(Dev->Laddress(), 1, TBytes{45} + FloatBytes(2.5f));
    // If the check byte were 0, the cut frame below would pass with zeros filled in and the case
    // would prove nothing.
    ASSERT_NE(full.back(), 0);
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    ASSERT_EQ(Feed(full), cerr_OK);
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    // Two bytes are missing, the last of the float and the check byte. Leftovers of the full
    // answer would complete them perfectly; filled with zeros, the checksum fails.
    EXPECT_EQ(Feed(TBytes(full.begin(), full.end() - 2)), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_CRC);
}

TEST_F(HARTAnswerTest, ResponseCodesAndCommunicationErrors)
{
    Identify(5);
    struct TCase
    {
        Byte First;
        const char* Text;
    };
    // Bit 7 of the first status byte decides how it is read: 0xC2 has it set and is a
    // communication error, 32 has it clear and is a response code.
    const TCase cases[] = {
        {32, "DEVICE BUSY!"},       {1, "Response Err.Code: 1"}, {64, "COMMAND NOT IMPLEMENTED!"},
        {0xC2, "PARITY ERROR!"},    {0x90, "FRAMING ERROR!"},    {0x80, "Communication error!"},
        {0x81, "UNDEFINED ERROR!"}, {0x84, "? ERROR!"},          {7, "INWRITE PROTECT!"},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(Dev->RdPrimaryVariable());
        EXPECT_EQ(Feed(LongAnswer(Dev->Laddress(), 1, TBytes{45} + FloatBytes(1.0f), c.First, 0x10)), cerr_FRAMEERROR);
        // All these frames are well formed. The failure comes from what the device reports, so the
        // frame error stays empty.
        EXPECT_EQ(Dev->GetLastFrameError(), hferr_NONE) << c.Text;
        EXPECT_EQ(Dev->HARTErrorStr(), c.Text);
        EXPECT_EQ(Dev->LastResponseCodes().Status, 0x10);
        // The byte goes into one of the two fields and the other one is set to 0, so nothing is
        // left over from the case before.
        if (c.First & 0x80) {
            EXPECT_EQ(Dev->LastResponseCodes().Com_Error, c.First);
            EXPECT_EQ(Dev->LastResponseCodes().ResponsesCMD, 0);
        } else {
            EXPECT_EQ(Dev->LastResponseCodes().ResponsesCMD, c.First);
            EXPECT_EQ(Dev->LastResponseCodes().Com_Error, 0);
        }
    }
    EXPECT_EQ(THART_Generic::GetErrorMessage(0), "OK!");
}

TEST_F(HARTAnswerTest, TheEchoOfTheOwnRequestIsNoAnswer)
{
    Identify(5);
    ASSERT_TRUE(Dev->RdPrimaryVariable());
    const TBytes request = Taken();
    // The echo has start byte 0x82, a request, so it is passed over although its address and
    // command match exactly.
    EXPECT_EQ(Feed(request), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_NOFRAME);
}

TEST_F(HARTAnswerTest, InboundCountAndDataOfShortAndLongAnswers)
{
    ASSERT_TRUE(Dev->RdUniqueID(0));
    ASSERT_EQ(Feed(ShortAnswer(0, 0, Hart5Cmd0Data())), cerr_OK);
    const Byte* data = nullptr;
    Byte count = 0;
    Dev->GetInboundFrame(data, count);
    // This count is larger than the data itself: 14 + 5 = 19 for 12 data bytes.
    // InboundDataLength() gives the number of real data bytes.
    EXPECT_EQ(count, 14 + 5); // byte count + 5 after a short answer
    // The pointer leads to the first data byte, behind the two status bytes.
    EXPECT_EQ(data[0], 254);
    EXPECT_EQ(Dev->InboundDataLength(), 12);
    EXPECT_FALSE(Dev->LongFrameReceived());

    ASSERT_TRUE(Dev->RdPrimaryVariable());
    ASSERT_EQ(Feed(LongAnswer(Dev->Laddress(), 1, TBytes{45} + FloatBytes(1.0f))), cerr_OK);
    Dev->GetInboundFrame(data, count);
    EXPECT_EQ(count, 7 + 1); // byte count + 1 after a long answer
    EXPECT_EQ(data[0], 45);
    EXPECT_EQ(Dev->ByteCountReceived(), 7);
    EXPECT_TRUE(Dev->LongFrameReceived());
}

TEST_F(HARTAnswerTest, ExpandedCommandAnswerCarriesTheCommandNumberAfterTheStatus)
{
    Identify(7, 0x0A0B0C);
    Dev->BeginLongSlaveFrame(Dev->Laddress(), 300);
    ASSERT_TRUE(Dev->EndLongSlaveFrame());
    // The frame is accepted, but the driver does not know how to decode command 300. The received
    // number and the raw data can still be read afterwards.
    ASSERT_EQ(Feed(LongAnswer(Dev->Laddress(), 31, {0x01, 0x2C, 0xAB, 0xCD})), cerr_UNKOWNCMD);
    EXPECT_EQ(Dev->CmdReceived(), 300);
    const Byte* data = nullptr;
    Byte count = 0;
    Dev->GetInboundFrame(data, count);
    EXPECT_EQ(data[0], 0xAB);
    EXPECT_EQ(data[1], 0xCD);
    // The byte count of 6 covers two status bytes, two of the command number and two of data; only
    // the last two are left here.
    EXPECT_EQ(Dev->InboundDataLength(), 2);
    EXPECT_EQ(count, 6 + 1 - 2); // byte count + 1, less the command number
}

// ---------------------------------------------------------------------------------------------------------
// Conversions

TEST(HARTConversionTest, ByteOrderAndFloats)
{
    EXPECT_EQ(THART_Generic::Swap(0x1234), 0x3412);
    EXPECT_EQ(THART_Generic::SwapInt(SmallInt(0x0180)), SmallInt(0x8001));
    EXPECT_EQ(THART_Generic::SwapLong(0x11223344u), 0x44332211u);
    EXPECT_EQ(THART_Generic::SwapUInt64(0x1122334455667788ull), 0x8877665544332211ull);
    // Swaps the bytes within each 16-bit half and leaves the halves in place, unlike SwapLong(),
    // which reverses all four.
    EXPECT_EQ(THART_Generic::SwapES(0x11223344u), 0x22114433u);
    EXPECT_EQ(THART_Generic::CalcChecksum(TBytes{0x82, 0xA6, 0x0F}.data(), 3), 0x2B);

    const TBytes one = FloatBytes(-2.5f);
    EXPECT_EQ(THART_Generic::SwapFloat(one.data()), -2.5f);
    EXPECT_FALSE(THART_Generic::IsNaNSwapFloat(one.data()));
    const TBytes nan = {0x7F, 0xC0, 0x00, 0x00};
    // NaN is read as 0, so the value alone cannot tell it from a real zero; IsNaNSwapFloat() has
    // to be asked for that.
    EXPECT_EQ(THART_Generic::SwapFloat(nan.data()), 0.0f);
    EXPECT_TRUE(THART_Generic::IsNaNSwapFloat(nan.data()));
}

TEST(HARTPackedASCIITest, PackAndUnpack)
{
    const QByteArray abcd = StrToPackedASCII(QStringLiteral("ABCD")).Bytes;
    // Each character keeps its low 6 bits: A to D are 1, 2, 3 and 4, or 000001 000010 000011
    // 000100, which regrouped into bytes is 0x04, 0x20, 0xC4.
    EXPECT_EQ(abcd, QByteArray::fromHex("0420C4"));
    const TBytes bytes = {0x04, 0x20, 0xC4};
    EXPECT_EQ(PackedASCII3ToStr(bytes.data()), "ABCD");
    // Small letters are packed as capitals, and a text is filled up with spaces to a multiple of
    // four characters.
    EXPECT_EQ(StrToPackedASCII(QStringLiteral("ab")).Bytes, StrToPackedASCII(QStringLiteral("AB  ")).Bytes);

    // Every character of the set survives a round trip; five characters take two groups.
    QString all;
    for (ushort c = 0x20; c <= 0x5F; ++c)
        all.append(QChar(c));
    const QByteArray packed = StrToPackedASCII(all).Bytes;
    // 64 characters of 6 bits each are 384 bits, or 48 bytes.
    EXPECT_EQ(packed.size(), 48);
    EXPECT_EQ(PackedASCIIToStr(reinterpret_cast<const Byte*>(packed.constData()), int(packed.size())), all);
    EXPECT_EQ(StrToPackedASCII(QStringLiteral("TAG01")).Bytes.size(), 6);
    EXPECT_TRUE(StrToPackedASCII(QString()).Ok());
    // An incomplete group at the end is not read.
    EXPECT_EQ(PackedASCIIToStr(bytes.data(), 2), "");

    Byte four[3];
    ASSERT_TRUE(StrToPackedASCII4(QStringLiteral("A"), four));
    EXPECT_EQ(PackedASCII3ToStr(four), "A   ");

    EXPECT_TRUE(IsValidPackedASCIIStr(QStringLiteral("tag-01?")));
    EXPECT_TRUE(IsValidPackedASCIIStr(QString()));
    EXPECT_FALSE(IsValidPackedASCIIStr(QStringLiteral("a~b")));
}

// The characters at the edges of the set, one by one in a text: each is packed as the character the device
// gives back, or refused by name with nothing packed, never packed as whichever character its low 6 bits name.
TEST(HARTPackedASCIITest, ACharacterOutsideTheSetIsRefusedNotPackedAsAnother)
{
    struct TCase
    {
        const char* Name;
        QString Char;
        QString Packed; // what the device gives back; empty: refused
    };
    const TCase cases[] = {
        {"space", QStringLiteral(" "), QStringLiteral(" ")},
        {"commercial at", QStringLiteral("@"), QStringLiteral("@")},
        {"capital Z", QStringLiteral("Z"), QStringLiteral("Z")},
        {"underscore", QStringLiteral("_"), QStringLiteral("_")},
        {"question mark", QStringLiteral("?"), QStringLiteral("?")},
        {"small a", QStringLiteral("a"), QStringLiteral("A")},
        {"small z", QStringLiteral("z"), QStringLiteral("Z")},
        {"grave accent", QStringLiteral("`"), QString()},
        {"opening brace", QStringLiteral("{"), QString()},
        {"tilde", QStringLiteral("~"), QString()},
        {"delete", QString(QChar(0x7F)), QString()},
        {"tab", QStringLiteral("\t"), QString()},
        {"e acute", QStringLiteral("\u00E9"), QString()},
        {"sharp s, whose capital is two letters", QStringLiteral("\u00DF"), QString()},
        {"dotless i, whose capital is I", QStringLiteral("\u0131"), QString()},
        {"euro sign", QStringLiteral("\u20AC"), QString()},
        {"a character beyond the basic plane", QString::fromUcs4(U"\U0001F600"), QString()},
        {"a lone surrogate half", QString(QChar(0xD83D)), QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The letters around it show that one bad character refuses the whole text. With a single
        // character between them the text has three, so the unpacked result below ends in one
        // filling space.
        const QString text = QStringLiteral("T") + c.Char + QStringLiteral("G");
        const TPackedASCII packed = StrToPackedASCII(text);
        // The pattern shows whether a refused text leaves the caller's three bytes alone.
        Byte four[3] = {0xA5, 0xA5, 0xA5};
        const bool fourPacked = StrToPackedASCII4(text, four);
        if (c.Packed.isEmpty()) {
            EXPECT_FALSE(packed.Ok());
            EXPECT_TRUE(packed.Bytes.isEmpty());
            // The character is named as it was typed, and one beyond the basic plane as a whole,
            // not as two surrogate halves.
            EXPECT_EQ(packed.Refused, QStringList{c.Char});
            EXPECT_EQ(PackedASCIIRefusedChars(text), QStringList{c.Char});
            EXPECT_FALSE(IsValidPackedASCIIStr(text));
            EXPECT_FALSE(fourPacked);
            EXPECT_EQ(TBytes(four, four + 3), (TBytes{0xA5, 0xA5, 0xA5}));
            continue;
        }
        ASSERT_TRUE(packed.Ok());
        EXPECT_TRUE(IsValidPackedASCIIStr(text));
        EXPECT_TRUE(fourPacked);
        EXPECT_EQ(PackedASCIIToStr(reinterpret_cast<const Byte*>(packed.Bytes.constData()), int(packed.Bytes.size())),
                  QStringLiteral("T") + c.Packed + QStringLiteral("G "));
    }

    // Each refused character is named once, in the order the text first has it.
    const QString text =
        QStringLiteral("tag~\u00E9\u20AC~") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\u00E9");
    // The text has six refused characters, but the tilde and the e acute come twice, so four names
    // remain.
    EXPECT_EQ(StrToPackedASCII(text).Refused,
              (QStringList{QStringLiteral("~"), QStringLiteral("\u00E9"), QStringLiteral("\u20AC"),
                           QString::fromUcs4(U"\U0001F600")}));
}

TEST(HARTUnitSymbolTest, SymbolsOfUnitCodes)
{
    // Two codes may share a symbol, so a symbol cannot be turned back into one unit code. A code
    // without a symbol gives an empty text.
    EXPECT_EQ(GetHARTUnitStrByUnitCode(156), "dB");
    EXPECT_EQ(GetHARTUnitStrByUnitCode(244), "dB");
    EXPECT_EQ(GetHARTUnitStrByUnitCode(45), "m");
    EXPECT_EQ(GetHARTUnitStrByUnitCode(3), "ftH2O");
    EXPECT_EQ(GetHARTUnitStrByUnitCode(1), "");
    EXPECT_EQ(GetHARTUnitStrByUnitCode(255), "");
}

} // namespace
