/*
 * Checks how a command engine builds outgoing frames, takes in answers and words the log row that
 * tells the outcome. A small descendant adds a one-byte XOR checksum and lets a test force frame
 * and communication errors, while the fixture collects log rows and completed frames through the
 * engine's callbacks. Outgoing tests go from BeginOutFrame through the Put calls to EndOutFrame,
 * which makes the frame readable. Incoming tests hand bytes to SetInboundFrame or
 * ExecuteProcessRecivedData and compare the stored frame, the error state and the logged text.
 */
#include "transport/BaseCommandEngine.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

namespace {

// A minimal descendant: one XOR byte as checksum and an answer check on it, so that every frame and result
// text of the base can be reached.
class TXorEngine : public TBaseCommandEngine
{
public:
    using TBaseCommandEngine::TBaseCommandEngine;

    // Governs outgoing frames only; CheckInboundFrame verifies the XOR byte whatever this says.
    bool Checksum = true;
    // Replaces the XOR verdict when it is not scfErr_None. An error found by the base still comes
    // first.
    TCommandEngineFrameError Forced = scfErr_None;
    // Takes effect only if the base processing ended with SCmErr_OK, so it cannot hide a real
    // frame error.
    TCommandEngineCommError ForcedComm = SCmErr_OK;

    void SetLowByteFirst(bool Value) { FLowByteFirst = Value; }

    // Writes the XOR of all bytes so far at FOutgoingIndex but leaves the index alone; the
    // returned 1 tells the base how many bytes were added. For B0 A0 the byte is 0x10, which makes
    // a frame of three.
    int AppendChecksum() override
    {
        if (!Checksum)
            return TBaseCommandEngine::AppendChecksum();
        Byte x = 0;
        for (int i = 0; i < FOutgoingIndex; ++i)
            x ^= FOutgoingFrame[i];
        FOutgoingFrame[FOutgoingIndex] = x;
        return 1;
    }
    TCommandEngineFrameError CheckInboundFrame() override
    {
        const TCommandEngineFrameError base = TBaseCommandEngine::CheckInboundFrame();
        // The base has to reject an empty frame first: with FInboundIndex at 0 the read of the
        // last byte below would be at index -1.
        if (base != scfErr_None)
            return base;
        if (Forced != scfErr_None)
            return Forced;
        // XOR over all but the last byte, which is the received checksum. 05 06 03 passes because
        // 05 ^ 06 = 03; 05 06 04 gives a CRC error with 3 calculated and 4 received. A lone 05
        // fails too, as the XOR of nothing is 0.
        Byte x = 0;
        for (int i = 0; i + 1 < FInboundIndex; ++i)
            x ^= FInboundFrame[i];
        FLastCalcCRC = x;
        FLastReceivedCRC = FInboundFrame[FInboundIndex - 1];
        return x == FLastReceivedCRC ? scfErr_None : scfErr_CRC;
    }
    TCommandEngineCommError ProcessReceivedData(const Byte* Buffer, int Count) override
    {
        TBaseCommandEngine::ProcessReceivedData(Buffer, Count);
        if (FLastCommError == SCmErr_OK)
            FLastCommError = ForcedComm;
        // The command has to be set before the result is logged, because the row quotes it as
        // ReceivedCmd. An empty answer gives 0.
        FCmdReceived = FInboundIndex > 0 ? FInboundFrame[0] : 0;
        LogProcessResult();
        return FLastCommError;
    }
};

struct TLogRow
{
    QString ClassName;
    QString Msg;
    // In the expectations below 1 goes with success, 8 with an answer accepted despite a frame
    // warning, and 3 with failure.
    int ClassType;
};

class BaseCommandEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine = CreateOwned<TXorEngine>(nullptr);
        Engine->OnLogMsg = [this](TObject* sender, const QString& c, const QString& m, int t) {
            EXPECT_EQ(sender, Engine.get());
            Log.push_back({c, m, t});
        };
        Engine->OnOutgoingFrameAssembledComplete = [this](TObject*, const TCommandEngineFrameBufferType& frame,
                                                          int count) {
            // Copies just the used part, since the buffer has a fixed size larger than most
            // frames.
            Frames.push_back(std::vector<Byte>(frame.begin(), frame.begin() + count));
        };
    }

    TOwnedPtr<TXorEngine> Engine;
    std::vector<TLogRow> Log;
    std::vector<std::vector<Byte>> Frames;
};

} // namespace

TEST_F(BaseCommandEngineTest, AssemblesAFrameAndAnnouncesItOnlyWhenComplete)
{
    Engine->Checksum = false;
    TCommandEngineFrameBufferType buffer{};
    int count = -1;
    Engine->BeginOutFrame(7);
    EXPECT_FALSE(Engine->GetOutgoingFrame(buffer, count));
    EXPECT_EQ(Engine->PutByte(0x12), 1);
    // The high byte goes first by default, so 0x3456 becomes 34 56. The writers return the index
    // after the write, here 3.
    EXPECT_EQ(Engine->PutWord(0x3456), 3);
    EXPECT_FALSE(Engine->GetOutgoingFrame(buffer, count));
    Engine->EndOutFrame();

    ASSERT_TRUE(Engine->GetOutgoingFrame(buffer, count));
    EXPECT_EQ(std::vector<Byte>(buffer.begin(), buffer.begin() + count), (std::vector<Byte>{0x12, 0x34, 0x56}));
    ASSERT_EQ(Frames.size(), 1u);
    EXPECT_EQ(Frames[0], (std::vector<Byte>{0x12, 0x34, 0x56}));
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].ClassName, "SUB_CMD");
    EXPECT_EQ(Log[0].Msg, "Out frame assembled. OutFrame: 12 34 56 ");
    EXPECT_EQ(Log[0].ClassType, 1);
    EXPECT_EQ(Engine->CmdTransmitted(), 7);

    // A new frame is not complete until it ends, and the descendant's checksum is counted in.
    Engine->Checksum = true;
    Engine->BeginOutFrame(8);
    EXPECT_FALSE(Engine->GetOutgoingFrame(buffer, count));
    // With the low byte first, 0xA0B0 is stored as B0 A0.
    Engine->SetLowByteFirst(true);
    Engine->PutWord(0xA0B0);
    Engine->EndOutFrame();
    ASSERT_TRUE(Engine->GetOutgoingFrame(buffer, count));
    EXPECT_EQ(std::vector<Byte>(buffer.begin(), buffer.begin() + count), (std::vector<Byte>{0xB0, 0xA0, 0x10}));
    EXPECT_EQ(Engine->OutgoingFrameActualSize(), 3);
}

TEST_F(BaseCommandEngineTest, WritersStopAtTheEndOfTheFrameBuffer)
{
    Engine->Checksum = false;
    Engine->BeginOutFrame(1);
    std::vector<Byte> block(200, 0xAB);
    Engine->PutBytes(block.data(), 200);
    // Only 57 of the 100 bytes fit after the first 200, filling the frame's 257. PutBytes returns
    // its index as a single byte, so 257 shows up as 1, while PutByte and PutWord return it in
    // full.
    EXPECT_EQ(Engine->PutBytes(block.data(), 100), static_cast<Byte>(257 & 0xFF));
    EXPECT_EQ(Engine->PutByte(1), 257);
    EXPECT_EQ(Engine->PutWord(0x0102), 257);
    EXPECT_EQ(Engine->OutgoingIndex(), 257);
    Engine->EndOutFrame();
    ASSERT_EQ(Frames.size(), 1u);
    EXPECT_EQ(Frames[0].size(), 257u);

    // Even the descendant's checksum is not written past the end.
    Engine->Checksum = true;
    Engine->EndOutFrame();
    EXPECT_EQ(Frames.back().size(), 257u);
}

TEST_F(BaseCommandEngineTest, TakesAnAnswerWholeOrNotAtAll)
{
    struct TCase
    {
        int Count;
        bool Taken;
    };
    // Counts around the frame's room: nothing may wrap to a short or empty answer.
    const TCase cases[] = {{255, true}, {256, true}, {257, true}, {258, false}, {300, false}, {512, false}};
    // Held in one byte, 256 and 512 would turn into 0, 258 into 2 and 300 into 44; 257 is the
    // largest count that fits.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Count);
        std::vector<Byte> answer(c.Count, 0x01);
        // A different last byte proves that the tail was copied too, not just the count.
        answer.back() = 0x02;
        EXPECT_EQ(Engine->SetInboundFrame(answer.data(), c.Count), c.Taken);
        EXPECT_EQ(Engine->InboundIndex(), c.Taken ? c.Count : 0);
        if (c.Taken) {
            EXPECT_EQ(Engine->InboundFrame()[c.Count - 1], 0x02);
        }

        // Processing it: the descendant's check lets a taken answer pass with a length warning; a refused
        // one never reaches that check and is a frame error.
        Engine->BeginOutFrame(9);
        Engine->Checksum = false;
        Engine->Forced = scfErr_Length;
        Log.clear();
        EXPECT_EQ(Engine->ExecuteProcessRecivedData(answer.data(), c.Count), c.Taken);
        // Both outcomes show a length error, forced for a taken answer and raised by the base for
        // a refused one; only LastCommError tells them apart.
        EXPECT_EQ(Engine->LastFrameError(), scfErr_Length);
        EXPECT_EQ(Engine->LastCommError(), c.Taken ? SCmErr_OK : SCmErr_FRAMEERROR);
        ASSERT_FALSE(Log.empty());
        // The row is expected to show the caller's bytes even when the answer was refused and the
        // inbound frame is empty.
        EXPECT_EQ(Log[0].Msg, "Received frame: " + CommandEngineFrameDump(answer.data(), c.Count));
    }

    // A shorter answer leaves nothing of the longer one behind.
    const Byte shortAnswer[] = {0x05};
    EXPECT_TRUE(Engine->SetInboundFrame(shortAnswer, 1));
    EXPECT_EQ(Engine->InboundIndex(), 1);
    EXPECT_EQ(Engine->InboundFrame()[1], 0);
}

TEST_F(BaseCommandEngineTest, ResultRowTellsTheOutcomeAndItsClass)
{
    struct TCase
    {
        std::vector<Byte> Answer;
        TCommandEngineFrameError Forced;
        TCommandEngineCommError ForcedComm;
        bool Ok;
        // A part of the result row, not the whole of it; it also names the case in the trace.
        QString Text;
        int ClassType;
    };
    // Length, response, request and unknown frame errors leave the result Ok, whereas no frame,
    // CRC and invalid frame turn it into a frame error. The cases with a forced communication
    // error send 05 05, whose XOR is right, so that error alone decides. A timeout has no text of
    // its own, hence the blank after CommError.
    const std::vector<TCase> cases = {
        {{},
         scfErr_None,
         SCmErr_OK,
         false,
         "CommError: Frame error; FrameError: No frame; SendCmd: 9; ReceivedCmd: 0",
         3},
        {{0x05, 0x06, 0x03},
         scfErr_None,
         SCmErr_OK,
         true,
         "CommError: Ok - None; FrameError: None; SendCmd: 9; ReceivedCmd: 5",
         1},
        {{0x05, 0x06, 0x04},
         scfErr_None,
         SCmErr_OK,
         false,
         "CommError: Frame error; FrameError: CRC Error (Calculated: 0003; Received: 0004); SendCmd: 9",
         3},
        {{0x05}, scfErr_Length, SCmErr_OK, true, "CommError: Ok - None; FrameError: Length Error;", 8},
        {{0x05}, scfErr_InvalidFrame, SCmErr_OK, false, "CommError: Frame error; FrameError: Invalid frame;", 3},
        {{0x05}, scfErr_ResponseFrame, SCmErr_OK, true, "FrameError: Response frame;", 8},
        {{0x05}, scfErr_RequestFrame, SCmErr_OK, true, "FrameError: Request frame;", 8},
        {{0x05}, scfErr_UnknownFrameError, SCmErr_OK, true, "FrameError: Unknown Error;", 8},
        {{0x05, 0x05}, scfErr_None, SCmErr_WRONGCMD, false, "CommError: Wrong CMD;", 3},
        {{0x05, 0x05}, scfErr_None, SCmErr_UNKOWNCMD, false, "CommError: Unknown CMD;", 3},
        {{0x05, 0x05}, scfErr_None, SCmErr_SLAVEERROR, false, "CommError: Slave engine error;", 3},
        {{0x05, 0x05}, scfErr_None, SCmErr_TIMEOUT, false, "CommError: ; FrameError: None;", 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        Engine->BeginOutFrame(9);
        Engine->Forced = c.Forced;
        Engine->ForcedComm = c.ForcedComm;
        Log.clear();
        EXPECT_EQ(Engine->ExecuteProcessRecivedData(c.Answer.data(), int(c.Answer.size())), c.Ok);
        // Exactly two rows, the received frame and then the result, so the result must be logged
        // once per answer.
        ASSERT_EQ(Log.size(), 2u);
        EXPECT_EQ(Log[0].Msg, "Received frame: " + CommandEngineFrameDump(c.Answer.data(), int(c.Answer.size())));
        EXPECT_TRUE(Log[1].Msg.startsWith("Processing... -> ")) << Log[1].Msg.toStdString();
        EXPECT_TRUE(Log[1].Msg.contains(c.Text)) << Log[1].Msg.toStdString();
        EXPECT_TRUE(Log[1].Msg.endsWith("Response error codes: 0, 0")) << Log[1].Msg.toStdString();
        EXPECT_EQ(Log[1].ClassName, "SUB_CMD");
        EXPECT_EQ(Log[1].ClassType, c.ClassType);
    }
}

TEST_F(BaseCommandEngineTest, ResetClearsFramesAndErrorState)
{
    Engine->BeginOutFrame(3);
    Engine->PutByte(0x44);
    const Byte answer[] = {1, 2, 3};
    Engine->SetInboundFrame(answer, 3);
    Engine->ResetEngine();
    EXPECT_EQ(Engine->OutgoingIndex(), 0);
    EXPECT_EQ(Engine->InboundIndex(), 0);
    // The bytes themselves must be zeroed, not just the indexes: 0x44 and 1 stood here before the
    // reset.
    EXPECT_EQ(Engine->OutgoingFrame()[0], 0);
    EXPECT_EQ(Engine->InboundFrame()[0], 0);
    EXPECT_EQ(Engine->ErrorAndStatus().Error, 0);
}
