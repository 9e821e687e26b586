// The network engine when its port goes: whatever waits for an answer ends at once, as the node window asks it
// to when the transport tells the loss, and nothing more is written. The transport runs on the mock serial
// backend; its answer timer and the engine's timers are manual.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "support/ManualTimer.h"
#include "support/MockSerialBackend.h"
#include "support/RecordingLogSink.h"
#include "transport/ComEngine.h"

#include "HARTTestFrames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

// The file's own names, apart from those of the files compiled with it.
namespace BaseHARTNetworkPortLossTestFile {

namespace {

// A device left in a remote mode by what it was asked: an error end takes it out of it with a request of
// its own (here command 0), unless the port is gone.
class TRemoteDevice : public THARTNetworkDeviceObject
{
public:
    explicit TRemoteDevice(TComponent* AOwner)
        : THARTNetworkDeviceObject(AOwner), FDriver(CreateOwned<THART_Generic>(AOwner))
    {
    }
    THART_Generic* DeviceHARTEngine() const override { return FDriver.get(); }
    bool Selected() const override { return false; }
    bool DeviceCalibrateIsExist() override { return false; }
    bool RemoteModeExitNeeded() const override { return true; }
    bool PrepareCancelRemoteRequest() override { return FDriver->RdUniqueID(0); }

private:
    TOwnedPtr<THART_Generic> FDriver;
};

class TRemoteNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer) override
    {
        return Create<TRemoteDevice>(this);
    }
};

class BaseHARTNetworkPortLossTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Com.reset(Create<TComEngine>());
        Com->SetComMode(tComM_SerialPort);
        Com->SetPort(QStringLiteral("ttyMock0"));
        Com->SetLogForm(&Log);
        Com->Open();
        Net.reset(Create<TRemoteNetwork>(nullptr, 1));
        Net->SetComEngine(Com.get());
        // As the node window does: the loss is told once, and the engine stops what runs.
        Com->OnComEngineTerminatedError = [this](TObject*, const QString&, Integer code) {
            Losses << code;
            Net->TerminatedInProgressProcess();
        };
        Net->OnOneDeviceCMDEnd = [this](TObject*, bool error) { Ends << (error ? "error" : "ok"); };
        Net->OnOndeDeviceCMDEndCancel = [this](TObject*, Byte, Byte, Byte) { Ends << "cancelled"; };
        Net->OnOneDeviceCMDError = [this](TObject*, const QString& text, Byte, TRetryErrorMode&) { Errors << text; };
        Net->OnDevicesBatchCMDEnd = [this](TObject*, bool error) { Ends << (error ? "error" : "ok"); };
        Net->OnDevicesBatchCMDError = [this](TObject*, const QString& text, Byte, TRetryErrorMode&) { Errors << text; };
        TDevice device;
        device.DevHARTType = 5;
        device.DevFactID = 0x26;
        device.DevTypeID = 0x0F;
        device.DevID = 0x100;
        TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
        identified->SetDeviceIDData(device);
        ASSERT_EQ(Net->AddDetectedDevice(identified.get()), 0);
    }

    void TearDown() override
    {
        if (HasFailure())
            for (const QString& row : Log.Rows)
                std::cerr << row.toStdString() << "\n";
    }

    THART_Generic* Driver() const { return Net->GetDevice(0); }
    TMockSerialBackend* Port() { return Mocks.Last(); }
    int Writes() { return int(Port()->Writes().size()); }
    // The device's answer to the request out arrives (commands 1, 2 and 3 with plausible data).
    void Feed()
    {
        const Byte cmd = Byte(Driver()->CmdTransmitted());
        const TBytes data = cmd == 1   ? TBytes{12} + FloatBytes(1.5f)
                            : cmd == 2 ? FloatBytes(8.0f) + FloatBytes(25.0f)
                                       : FloatBytes(8.0f) + TBytes{12} + FloatBytes(1.5f);
        const TBytes frame = LongAnswer(Driver()->Laddress(), cmd, data);
        Port()->Feed(QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size())));
    }
    // The line falls quiet: the answer is whole.
    void Gap() { ASSERT_TRUE(ComTimers[QStringLiteral("FTimer")].Fire()); }
    void Answer()
    {
        Feed();
        ASSERT_NO_FATAL_FAILURE(Gap());
    }
    // Nothing was written, nor tried, since WritesBefore (and RequestsBefore "STX" rows of the log).
    void ExpectIdleWithNothingMoreSent(int WritesBefore, int RequestsBefore)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(Writes(), WritesBefore);
        EXPECT_EQ(Log.CountOf(QStringLiteral("STX")), RequestsBefore) << Log.Rows.join('\n').toStdString();
        EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
        EXPECT_EQ(Losses, QList<Integer>{-1});
        EXPECT_TRUE(Log.Of("ERR").filter(QStringLiteral("0 byte send")).isEmpty())
            << Log.Of("ERR").join('\n').toStdString();
    }

    TMockSerialBackendFactory Mocks;
    TManualTimers ComTimers;
    TScopedComEngineTimerFactory ComTimerFactory{[this](const QString& name) { return ComTimers.Make(name); }};
    TManualTimers NetTimers;
    TScopedHARTNetworkTimerFactory NetTimerFactory{[this](const QString& name) { return NetTimers.Make(name); }};
    TRecordingLogSink Log;
    TOwnedPtr<TComEngine> Com;
    TOwnedPtr<TRemoteNetwork> Net;
    QList<Integer> Losses;
    QStringList Ends;
    QStringList Errors;
};

// When the port goes: while the exchange waits for its answer, just before the next request is sent (the
// backend has found the device gone and not told it yet), or told while the port still counts as open.
enum TWhen { wWaiting, wBeforeTheNextRequest, wToldWhileThePortIsOpen };
struct TWhenCase
{
    const char* Name;
    TWhen When;
};
const TWhenCase kWhenCases[] = {{"while waiting", wWaiting},
                                {"before the next request", wBeforeTheNextRequest},
                                {"told while the port still counts as open", wToldWhileThePortIsOpen}};

} // namespace

// The port goes while a single-device batch waits for an answer, or just before it sends its next request
// (the backend has found the device gone and has not told it yet): the batch ends once, with error, without
// a message of its own beside the loss, and the device's remote mode is not asked to end through a port that
// is gone.
TEST_F(BaseHARTNetworkPortLossTest, ASingleDeviceBatchEndsWithErrorAndSendsNothingMore)
{
    for (const TWhenCase& c : kWhenCases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Driver()->PrepareMeasBatch();
        Net->StartSingleBatchCommandList(0, sys_stat_ReadingDeviceData);
        ASSERT_EQ(Writes(), 1);
        const int writes = Writes();
        const int requests = Log.CountOf(QStringLiteral("STX")) + (c.When == wBeforeTheNextRequest ? 1 : 0);
        switch (c.When) {
        case wWaiting: Port()->InjectReadError(); break;
        case wBeforeTheNextRequest:
            Feed();
            Port()->LoseDevice();
            ASSERT_NO_FATAL_FAILURE(Gap());
            break;
        case wToldWhileThePortIsOpen:
            // The port list saw the modem go before the port itself did.
            Losses << -1;
            Net->TerminatedInProgressProcess();
            break;
        }
        EXPECT_EQ(Ends, QStringList{"error"});
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
        ExpectIdleWithNothingMoreSent(writes, requests);
        Losses.clear();
        Ends.clear();
        Errors.clear();
    }
}

TEST_F(BaseHARTNetworkPortLossTest, TheTagsBatchEndsWithError)
{
    Net->GetTagsMessage();
    ASSERT_EQ(Writes(), 1);
    const int writes = Writes();
    const int requests = Log.CountOf(QStringLiteral("STX"));
    Port()->InjectReadError();
    EXPECT_EQ(Ends, QStringList{"error"});
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    ExpectIdleWithNothingMoreSent(writes, requests);
}

// The port goes while a scan waits for the tag read of the device it found at address 0, or as it is about to
// ask the first text of that device: the scan ends once, as a stop ends it, with the device kept; no error ends
// it besides, and nothing more is asked through the gone port.
TEST_F(BaseHARTNetworkPortLossTest, AScanEndsAsStoppedAndKeepsTheDevicesFound)
{
    for (const TWhenCase& c : kWhenCases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        QStringList scanEnds;
        Net->OnEndOfDetect = [&](TObject*, Byte count) { scanEnds << QStringLiteral("end %1").arg(count); };
        Net->OnDetectCancelByUser = [&](TObject*, Byte count) { scanEnds << QStringLiteral("stop %1").arg(count); };
        Net->OnErrorByDeviceDetect = [&](TObject*, Byte, const QString& text, bool processEnd) {
            if (processEnd)
                scanEnds << QStringLiteral("error ") + text;
        };
        Net->SpecialDetect(0, false, 0, 5, false);
        ASSERT_TRUE(Net->GetDetectingIsProgress());
        // Address 0 answers command 0.
        const TBytes found = ShortAnswer(0, 0, Hart5Cmd0Data());
        const auto feedFound = [&] {
            Port()->Feed(QByteArray(reinterpret_cast<const char*>(found.data()), int(found.size())));
        };
        if (c.When != wBeforeTheNextRequest) {
            feedFound();
            ASSERT_NO_FATAL_FAILURE(Gap());
            ASSERT_EQ(Net->GetDeviceCount(), 1);
        }
        const int writes = Writes();
        const int requests = Log.CountOf(QStringLiteral("STX"));
        switch (c.When) {
        case wWaiting: Port()->InjectReadError(); break;
        case wBeforeTheNextRequest:
            feedFound();
            Port()->LoseDevice();
            ASSERT_NO_FATAL_FAILURE(Gap());
            break;
        case wToldWhileThePortIsOpen:
            Losses << -1;
            Net->TerminatedInProgressProcess();
            break;
        }
        EXPECT_FALSE(Net->GetDetectingIsProgress());
        EXPECT_EQ(scanEnds, QStringList{"stop 1"});
        EXPECT_EQ(Net->GetDeviceCount(), 1);
        ExpectIdleWithNothingMoreSent(writes, requests);
        Losses.clear();
    }
}

// Between two runs of the auto-repeat mode the engine waits for its timer: the loss ends the mode, so that
// no run goes to the port that is gone.
TEST_F(BaseHARTNetworkPortLossTest, TheAutoRepeatModeEnds)
{
    QList<Integer> states;
    Net->OnRepeatTimerProgress = [&](TObject*, Cardinal, Integer state) { states << state; };
    Driver()->PrepareMeasBatch();
    Net->StartSingleBatchCommandListAutoTimerRepeatMode(0, 10, sys_stat_ReadingDeviceData);
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(Answer());
    ASSERT_EQ(Net->GetSystemStatus(), sys_stat_IDLE_BUT_AutoRepeatTimerActive);
    const int writes = Writes();
    const int requests = Log.CountOf(QStringLiteral("STX"));
    Port()->InjectReadError();
    EXPECT_EQ(states.last(), 0);
    EXPECT_FALSE(NetTimers[QStringLiteral("FAutoRepeatTimer")].Running());
    ExpectIdleWithNothingMoreSent(writes, requests);
}

} // namespace BaseHARTNetworkPortLossTestFile
