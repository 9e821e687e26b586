// The transport's frame test for HART answers: a table of what the line may bring, and the network that hands
// the test to its transport.
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTFrameCompletion.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "hart/HARTTypes.h"
#include "support/ManualTimer.h"
#include "support/MockSerialBackend.h"
#include "transport/ComEngine.h"

#include "HARTTestFrames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const THART_Laddress Address{{0x26, 0x0F, 0x0A, 0x0B, 0x0C}};

TBytes Without(TBytes aBytes, size_t aLast)
{
    aBytes.resize(aBytes.size() - aLast);
    return aBytes;
}

// The bytes copied to exactly their own size, so that a read past them is caught by the sanitizers.
TComFrameCompletion Judge(const TBytes& aBytes, bool aPrimary = true)
{
    const std::unique_ptr<Byte[]> exact(new Byte[aBytes.size() + 1]);
    std::copy(aBytes.begin(), aBytes.end(), exact.get());
    return HARTAnswerCompletion(aBytes.empty() ? nullptr : exact.get(), int(aBytes.size()), aPrimary);
}

const char* Name(TComFrameCompletion aValue)
{
    switch (aValue) {
    case cfc_Incomplete: return "incomplete";
    case cfc_Complete: return "complete";
    case cfc_NotCompletable: return "not completable";
    }
    return "?";
}

} // namespace

TEST(HARTFrameCompletion, WhatTheLineMayBring)
{
    const TBytes shortAnswer = ShortAnswer(3, 0, Hart5Cmd0Data());
    const TBytes longAnswer = LongAnswer(Address, 1, TBytes{45} + FloatBytes(2.5f));
    // Command 31 with the 16-bit command 1024 in front of its data: the byte count covers it all.
    const TBytes expanded = LongAnswer(Address, 31, TBytes{0x04, 0x00, 0x11, 0x22});
    const TBytes request = WireFrame(0x82, {0xA6, 0x0F, 0x0A, 0x0B, 0x0C}, 1, {}, 5);
    const TBytes burst = WireFrame(0x81, {0xE6, 0x0F, 0x0A, 0x0B, 0x0C}, 1, TBytes{0, 0, 45} + FloatBytes(1.0f));
    const TBytes toSecondary = WireFrame(0x86, {0x26, 0x0F, 0x0A, 0x0B, 0x0C}, 1, TBytes{0, 0, 45});
    TBytes badCheck = longAnswer;
    badCheck.back() ^= 0x5A;
    const TBytes countPastTheEnd = Without(longAnswer, 6); // the header counts 7 bytes; two of them came
    struct Case
    {
        const char* Name;
        TBytes Bytes;
        TComFrameCompletion Expected;
    } cases[] = {
        {"nothing", {}, cfc_Incomplete},
        {"whole short answer", shortAnswer, cfc_Complete},
        {"whole long answer", longAnswer, cfc_Complete},
        {"expanded command", expanded, cfc_Complete},
        {"one byte short", Without(longAnswer, 1), cfc_Incomplete},
        {"byte count past the end", countPastTheEnd, cfc_Incomplete},
        {"header cut inside the address", Without(longAnswer, longAnswer.size() - 6), cfc_Incomplete},
        {"preambles only", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, cfc_Incomplete},
        {"garbage without preambles", {0x12, 0x34, 0x56, 0x00, 0x86}, cfc_Incomplete},
        {"one preamble is none", TBytes{0xFF} + TBytes(longAnswer.begin() + 3, longAnswer.end()), cfc_Incomplete},
        {"garbage before the preambles", TBytes{0x00, 0x12} + longAnswer, cfc_Complete},
        {"noise byte after preambles", TBytes{0xFF, 0xFF, 0x55} + longAnswer, cfc_Complete},
        {"damaged check byte, whole by length", badCheck, cfc_Complete},
        {"bytes after the answer", longAnswer + TBytes{0x00}, cfc_NotCompletable},
        {"another frame after the answer", longAnswer + shortAnswer, cfc_NotCompletable},
        {"the request heard back, no answer yet", request, cfc_Incomplete},
        {"the request heard back, then the answer", request + longAnswer, cfc_Complete},
        {"a burst frame, then the answer", burst + longAnswer, cfc_Complete},
        {"an answer to the other master only", toSecondary, cfc_Incomplete},
        {"an answer to the other master, then ours", toSecondary + longAnswer, cfc_Complete},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Name(Judge(c.Bytes)), Name(c.Expected)) << c.Name;

    // Every part of a whole answer may still become one; the whole one is.
    for (size_t n = 0; n < longAnswer.size(); ++n)
        EXPECT_EQ(Judge(TBytes(longAnswer.begin(), longAnswer.begin() + n)), cfc_Incomplete) << n;

    // A secondary master waits for its own answer and passes over the primary's.
    EXPECT_EQ(Judge(toSecondary, false), cfc_Complete);
    EXPECT_EQ(Judge(longAnswer, false), cfc_Incomplete);
}

TEST(HARTFrameCompletion, TheMasterOfARequest)
{
    struct Case
    {
        const char* Name;
        TBytes Bytes;
        bool Found;
        bool Primary;
    } cases[] = {
        {"primary, short", WireFrame(0x02, {0x83}, 0, {}, 5), true, true},
        {"secondary, long", WireFrame(0x82, {0x26, 0x0F, 0x0A, 0x0B, 0x0C}, 1, {}), true, false},
        {"an answer is no request", LongAnswer(Address, 1, {}), false, false},
        {"preambles only", {0xFF, 0xFF, 0xFF}, false, false},
        {"no address byte", {0xFF, 0xFF, 0x02}, false, false},
    };
    for (const Case& c : cases) {
        // Left as it was when nothing is found: start from the other value.
        bool primary = !c.Primary;
        EXPECT_EQ(HARTRequestMaster(c.Bytes.data(), int(c.Bytes.size()), primary), c.Found) << c.Name;
        EXPECT_EQ(primary, c.Found ? c.Primary : !c.Primary) << c.Name;
    }
}

namespace {

class TPlainDevice : public THARTNetworkDeviceObject
{
public:
    explicit TPlainDevice(TComponent* AOwner)
        : THARTNetworkDeviceObject(AOwner), FDriver(CreateOwned<THART_Generic>(AOwner))
    {
    }
    THART_Generic* DeviceHARTEngine() const override { return FDriver.get(); }
    bool Selected() const override { return false; }
    bool DeviceCalibrateIsExist() override { return false; }

private:
    TOwnedPtr<THART_Generic> FDriver;
};

class TCompletionNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer) override
    {
        return Create<TPlainDevice>(this);
    }
};

} // namespace

// The network hands its test to the transport it is given and takes it back; the test waits for the answer
// to the master that sent the request.
TEST(HARTFrameCompletion, TheNetworkHandsItsTestToItsTransport)
{
    TMockSerialBackendFactory mocks;
    TManualTimers comTimers;
    TScopedComEngineTimerFactory comTimerFactory([&](const QString& name) { return comTimers.Make(name); });
    TManualTimers netTimers;
    TScopedHARTNetworkTimerFactory netTimerFactory([&](const QString& name) { return netTimers.Make(name); });
    TOwnedPtr<TComEngine> com(Create<TComEngine>());
    com->SetComMode(tComM_SerialPort);
    com->SetPort(QStringLiteral("ttyMock0"));
    com->Open();
    TOwnedPtr<TCompletionNetwork> net(Create<TCompletionNetwork>(nullptr, 2));
    EXPECT_FALSE(com->HasFrameCompletionTest());
    net->SetComEngine(com.get());
    EXPECT_TRUE(com->HasFrameCompletionTest());

    TDevice device;
    device.DevHARTType = 5;
    device.DevFactID = 0x26;
    device.DevTypeID = 0x0F;
    device.DevID = 0x0A0B0C;
    device.Saddress = 4;
    TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
    identified->SetDeviceIDData(device);
    ASSERT_EQ(net->AddDetectedDevice(identified.get()), 0);
    THART_Generic* driver = net->GetDevice(0);
    const TBytes answer = LongAnswer(driver->Laddress(), 1, TBytes{45} + FloatBytes(1.5f));
    TManualTimer& answerTimer = comTimers[QStringLiteral("FTimer")];

    struct Case
    {
        const char* Name;
        bool Primary;
        TBytes Answer;
        Cardinal Interval; // two characters at 1200 baud, or the gap
        TComError Result;
    } cases[] = {
        {"whole", true, answer, 19, cerr_OK},
        {"one byte short", true, Without(answer, 1), 500, cerr_FRAMEERROR},
        {"to the primary master, asked by the secondary", false, answer, 500, cerr_FRAMEERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        driver->SetPrimary(c.Primary);
        ASSERT_TRUE(driver->RdPrimaryVariable());
        net->SendOneCmd(0);
        mocks.Last()->Feed(QByteArray(reinterpret_cast<const char*>(c.Answer.data()), qsizetype(c.Answer.size())));
        EXPECT_EQ(com->ComState(), cst_RX);
        EXPECT_EQ(answerTimer.Interval(), c.Interval);
        ASSERT_TRUE(answerTimer.Fire());
        EXPECT_EQ(driver->ComError(), c.Result);
        // A frame error sends the request again: its repeats stay unanswered.
        for (int i = 0; i < 20 && net->GetSystemStatus() != sys_stat_IDLE && answerTimer.Running(); ++i)
            ASSERT_TRUE(answerTimer.Fire());
        ASSERT_EQ(net->GetSystemStatus(), sys_stat_IDLE);
    }
    EXPECT_EQ(driver->MeasBlock()->PV(), 1.5f);

    net->SetComEngine(nullptr);
    EXPECT_FALSE(com->HasFrameCompletionTest());
}
