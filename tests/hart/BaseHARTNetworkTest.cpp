// The network engine's own bookkeeping: observer records, the device list, the zero-id mode, the range of a
// scan and the cancel time-out. The transport runs on the mock serial backend, every timer on a manual clock.
#include "hart/BaseHARTNetwork.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "hart/HARTTypes.h"
#include "support/MockSerialBackend.h"
#include "support/ManualTimer.h"
#include "support/RecordingLogSink.h"
#include "transport/ComEngine.h"

#include "HARTTestFrames.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace BaseHARTNetworkTestFile {

namespace {

// The constructor from pointer and length copies the bytes, so the result stays valid after aBytes
// is gone. That lets the tests pass temporaries such as Wire(LongAnswer(...)).
QByteArray Wire(const TBytes& aBytes)
{
    return QByteArray(reinterpret_cast<const char*>(aBytes.data()), qsizetype(aBytes.size()));
}

// A Modbus RTU frame with its CRC-16 (low byte first).
QByteArray WithModbusCRC(QByteArray aBytes)
{
    // aBytes came in by value, so the caller's array stays as it was. The sum is taken over the
    // bytes present now, before the two check bytes go on the end.
    unsigned crc = 0xFFFF;
    for (char c : aBytes) {
        // A plain char may be signed. Without the cast a byte from 0x80 up would be sign-extended
        // and would flip bits above the low eight, giving a wrong sum.
        crc ^= static_cast<unsigned char>(c);
        // Eight rounds per byte: the lowest bit is shifted out, and when it was 1 the reflected
        // polynomial is folded in.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xA001u : crc >> 1;
    }
    aBytes += static_cast<char>(crc & 0xFF);
    aBytes += static_cast<char>(crc >> 8);
    return aBytes;
}

// A device object with a plain generic driver.
class TPlainDevice : public THARTNetworkDeviceObject
{
public:
    explicit TPlainDevice(TComponent* AOwner)
        : THARTNetworkDeviceObject(AOwner), FDriver(CreateOwned<THART_Generic>(AOwner))
    {
    }
    THART_Generic* DeviceHARTEngine() const override { return FDriver.get(); }
    bool Selected() const override { return false; }
    bool DeviceCalibrateIsExist() override { return Calibrates; }

    // Off by default. A test sets it on one listed device to see that DeviceCalibrateIsEnabled
    // asks the device at the given index and no other.
    bool Calibrates = false;

private:
    TOwnedPtr<THART_Generic> FDriver;
};

// Replaces the device factory, so whatever identity is listed, the network gets a TPlainDevice.
// The static_cast to TPlainDevice in the device list test relies on this.
class TUnitNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer) override
    {
        return Create<TPlainDevice>(this);
    }
};

// DevID and Type decide whether two identities are the same device; the address does not. 0x000101
// with type 0xF0 and 0x000101 with type 0xF1 are listed side by side, while 0x000102 at address 9
// is refused when 0x000102 at address 5 is already there.
TDevice Identity(Cardinal DevID, Byte Address, Word Type = 0xF0)
{
    TDevice device;
    device.DevHARTType = 5;
    device.DevFactID = 0xE0;
    device.DevTypeID = Type;
    device.DevID = DevID;
    device.Saddress = Address;
    return device;
}

// The member order matters. The timer sets come before the factories whose lambdas reach into
// them, and Com and Net come last. Members are destroyed in reverse order, so the network goes
// first, then the transport, and only then the factories, timers and mock backends they were built
// with.
class BaseHARTNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engines are created here and not as member initialisers' work: by now the mock
        // backend and both timer factories are in place, so the timers the engines ask for are the
        // manual ones.
        Com.reset(Create<TComEngine>());
        Com->SetComMode(tComM_SerialPort);
        Com->SetPort(QStringLiteral("ttyMock0"));
        Com->Open();
        Net.reset(Create<TUnitNetwork>(nullptr, 2));
        Net->SetComEngine(Com.get());
    }

    // Lists a device as the scan would.
    void List(const TDevice& Device)
    {
        // Only a carrier for the identity; it is deleted when List returns. The tests fetch the
        // listed device's own driver through GetDevice afterwards.
        TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
        identified->SetDeviceIDData(Device);
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap List in ASSERT_NO_FATAL_FAILURE, or they would go on with a device
        // missing.
        ASSERT_EQ(Net->AddDetectedDevice(identified.get()), 0);
    }

    // The timers are found by the name they were made under. Transport and network have a set
    // each, so a name in one cannot meet the same name in the other.
    TManualTimer& AnswerTimer() { return ComTimers[QStringLiteral("FTimer")]; }
    TManualTimer& CancelTimer() { return NetTimers[QStringLiteral("FTimeOutTimer_CancelTime")]; }

    TMockSerialBackendFactory Mocks;
    TManualTimers ComTimers;
    TScopedComEngineTimerFactory ComTimerFactory{[this](const QString& name) { return ComTimers.Make(name); }};
    TManualTimers NetTimers;
    TScopedHARTNetworkTimerFactory NetTimerFactory{[this](const QString& name) { return NetTimers.Make(name); }};
    TOwnedPtr<TComEngine> Com;
    TOwnedPtr<TUnitNetwork> Net;
};

} // namespace

// Records are called in the order of registration and the network's own event comes after them,
// although it was assigned before they were registered. The failing record notes its call before
// it throws, so the list shows both that it was reached and that the two behind it still were.
TEST_F(BaseHARTNetworkTest, ObserverRecordsAreToldFirstOnceEachAndAFailingOneStopsNobody)
{
    QStringList told;
    THARTNetworkEventLinks first(nullptr);
    THARTNetworkEventLinks failing(nullptr);
    THARTNetworkEventLinks last(nullptr);
    first.OnSystemStateChanged = [&](TObject*, Integer status) { told << QStringLiteral("first %1").arg(status); };
    failing.OnSystemStateChanged = [&](TObject*, Integer) {
        told << QStringLiteral("failing");
        throw std::runtime_error("handler failed");
    };
    last.OnSystemStateChanged = [&](TObject*, Integer) { told << QStringLiteral("last"); };
    Net->OnSystemStatusChanged = [&](TObject*, Integer) { told << QStringLiteral("event"); };
    Net->RegisterLink(&first);
    // The same record a second time must add nothing, or "first 16" would appear twice below.
    // Taking out a record that was never registered must likewise leave the others alone.
    Net->RegisterLink(&first);
    Net->RegisterLink(&failing);
    Net->RegisterLink(&last);
    THARTNetworkEventLinks stranger(nullptr);
    Net->UnRegisterLink(&stranger);

    Net->SetSystemStatus(sys_stat_ReadSettings);
    EXPECT_EQ(told, (QStringList{QStringLiteral("first 16"), QStringLiteral("failing"), QStringLiteral("last"),
                                 QStringLiteral("event")}));
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_ReadSettings);

    told.clear();
    // One call is enough to remove the record, even though RegisterLink was called twice for it.
    Net->UnRegisterLink(&first);
    Net->SetSystemStatus(sys_stat_IDLE);
    EXPECT_EQ(told, (QStringList{QStringLiteral("failing"), QStringLiteral("last"), QStringLiteral("event")}));
}

// Three devices are listed: index 0 and index 2 share the DevID 0x000101 but differ in type, index
// 1 has 0x000102. The valid indices are 0 to 2, so 3 is the first one past the end, and the
// lookups answer null or false there.
TEST_F(BaseHARTNetworkTest, TheDeviceListAndItsLookups)
{
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000101, 4)));
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000102, 5)));
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000101, 6, 0xF1)));
    ASSERT_EQ(Net->GetDeviceCount(), 3);
    EXPECT_EQ(Net->GetDevice(3), nullptr);
    EXPECT_EQ(Net->GetDevice_(255), nullptr);
    EXPECT_EQ(Net->GetDevice(1)->Index(), 1);
    EXPECT_EQ(Net->GetDeviceByDevID(0x000102), Net->GetDevice(1));
    EXPECT_EQ(Net->GetDeviceByDevID(0x000999), nullptr);

    // Listing the same identity again is refused.
    TOwnedPtr<THART_Generic> again(Create<THART_Generic>(nullptr));
    again->SetDeviceIDData(Identity(0x000102, 9));
    // The result tells the cases apart: 0 for a device that was added, 1 for a null driver, 2 for
    // an identity already listed.
    EXPECT_EQ(Net->AddDetectedDevice(again.get()), 2);
    EXPECT_EQ(Net->AddDetectedDevice(nullptr), 1);

    // The second argument is the index of a device to leave out. Address 5 belongs to device 1, so
    // it is taken as seen from device 0 but free for device 1 itself. Address 7 belongs to nobody.
    EXPECT_TRUE(Net->DevicePollingAddressIsUsed(5, 0));
    EXPECT_FALSE(Net->DevicePollingAddressIsUsed(5, 1));
    EXPECT_FALSE(Net->DevicePollingAddressIsUsed(7, 0));

    static_cast<TPlainDevice*>(Net->GetDevice_(2))->Calibrates = true;
    EXPECT_TRUE(Net->DeviceCalibrateIsEnabled(2));
    EXPECT_FALSE(Net->DeviceCalibrateIsEnabled(1));
    EXPECT_FALSE(Net->DeviceCalibrateIsEnabled(3));

    // Devices with a usable id, in turn.
    EXPECT_EQ(Net->GetNextMultiBatchDevIndex(-5), 0);
    // The search starts behind the given index: 0 gives 1, and 2, the last one, gives -1. The
    // negative start above leads to the first device.
    EXPECT_EQ(Net->GetNextMultiBatchDevIndex(0), 1);
    EXPECT_EQ(Net->GetNextMultiBatchDevIndex(2), -1);

    Net->Devices_FreeAll();
    EXPECT_EQ(Net->GetDeviceCount(), 0);
    EXPECT_EQ(Net->GetNextMultiBatchDevIndex(-1), -1);
}

// Device 0 has the id zero and device 1 a normal one. While the mode is off, the search for a
// usable id passes device 0 and finds 1; once it is on, the same call finds 0.
TEST_F(BaseHARTNetworkTest, TheZeroIdModeReachesTheDriversOnlyWhenItChanges)
{
    ASSERT_NO_FATAL_FAILURE(List(Identity(0, 0)));
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000202, 1)));
    EXPECT_FALSE(Net->GetDevIDPossibleZeroModeATDevIndex(0));
    EXPECT_EQ(Net->GetNextMultiBatchDevIndex(-1), 1);

    Net->SetDeviceIDPossibleZeroModeEnabled(true);
    EXPECT_TRUE(Net->GetDevIDPossibleZeroModeATDevIndex(0));
    EXPECT_TRUE(Net->GetDevIDPossibleZeroModeATDevIndex(1));
    EXPECT_EQ(Net->GetNextMultiBatchDevIndex(-1), 0);

    // One device switched on its own keeps its setting while the network's does not change.
    Net->SetDevIDPossibleZeroModeATDevIndex(1, false);
    // The network's mode is already true, so this call changes nothing and must not be handed to
    // the drivers. If it were, the false just given to device 1 would be overwritten.
    Net->SetDeviceIDPossibleZeroModeEnabled(true);
    EXPECT_FALSE(Net->GetDevIDPossibleZeroModeATDevIndex(1));
    // Only two devices are listed, so index 5 names none: setting it is ignored and reading it
    // gives false.
    Net->SetDevIDPossibleZeroModeATDevIndex(5, true);
    EXPECT_FALSE(Net->GetDevIDPossibleZeroModeATDevIndex(5));

    // A device listed afterwards takes the network's mode.
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000203, 2)));
    EXPECT_TRUE(Net->GetDevIDPossibleZeroModeATDevIndex(2));
}

TEST_F(BaseHARTNetworkTest, AScanVisitsItsRangeUpToAddress63)
{
    std::vector<Integer> visited;
    // Progress is reported for several states. Only the searching one is counted, so that an
    // address appears once in the list.
    Net->OnDeviceSearchingProgress = [&](TObject*, Integer position, Integer, TFoundTypes state, const QString&) {
        if (state == f_searching)
            visited.push_back(position);
    };
    int starts = 0;
    Net->OnDeviceSearchingStart = [&](TObject*, Integer position, bool special) {
        ++starts;
        EXPECT_EQ(position, 60);
        EXPECT_TRUE(special);
    };
    std::vector<Byte> ends;
    Net->OnEndOfDetect = [&](TObject*, Byte count) { ends.push_back(count); };

    // Two ranges that hold no address to ask: an end below the start, and a start above 63.
    // Neither may announce a start or leave the idle state.
    Net->SpecialDetect(1, false, 10, 5, false);
    Net->SpecialDetect(1, false, 64, 70, false);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);

    // The end 70 is cut to 63, which leaves the four addresses 60, 61, 62 and 63.
    Net->SpecialDetect(1, false, 60, 70, false);
    EXPECT_EQ(Net->AktMaxDetectIndex(), 63);
    // Nobody answers: each request and its one repeat time out.
    for (int guard = 0; Net->GetDetectingIsProgress() && guard < 100; ++guard)
        ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(visited, (std::vector<Integer>{60, 61, 62, 63}));
    // One end is reported, with no device found. The 8 writes below are 4 addresses times 2: the
    // request and its repeat.
    EXPECT_EQ(ends, std::vector<Byte>{0});
    EXPECT_EQ(Mocks.Last()->Writes().size(), 8u);
    // The range settings are back to a whole scan.
    EXPECT_EQ(Com->MaxRetryCount(), 1);
}

TEST_F(BaseHARTNetworkTest, WithoutATransportAScanEndsByError)
{
    Net->SetComEngine(nullptr);
    QStringList errors;
    // The end flag is written into the text, so the one comparison below checks the message, the
    // flag and that the error came just once.
    Net->OnErrorByDeviceDetect = [&](TObject*, Byte, const QString& text, bool end) {
        errors << text + (end ? QStringLiteral(" (end)") : QString());
    };
    Net->Detect(3);
    EXPECT_EQ(errors, QStringList{QStringLiteral("No Port for send! (end)")});
    EXPECT_FALSE(Net->GetDetectingIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
}

TEST_F(BaseHARTNetworkTest, TheCancelTimeOutIsArmedOnceAndOnlyByARealCancel)
{
    // Nothing to cancel: no arming.
    Net->CancelInProgressProcess();
    EXPECT_FALSE(Net->CancelTimeOutArmed());
    // A state other than idle is not enough either: with the settings being sent, the cancel still
    // arms nothing.
    Net->SetSystemStatus(sys_stat_SendSettings);
    Net->CancelInProgressProcess();
    EXPECT_FALSE(Net->CancelTimeOutArmed());
    Net->SetSystemStatus(sys_stat_IDLE);

    Net->StartCancelTimeOut(5000);
    // The time-out is already running, so this call is ignored. It neither restarts the timer nor
    // shortens the 5000 to 1000.
    Net->StartCancelTimeOut(1000);
    EXPECT_EQ(CancelTimer().Starts(), 1);
    EXPECT_EQ(CancelTimer().Interval(), 5000u);
    Net->StopCancelTimeOut();
    EXPECT_FALSE(CancelTimer().Running());

    // A cancel of a single batch that nobody runs still ends one when its time is up.
    int cancelledEnds = 0;
    Net->OnOndeDeviceCMDEndCancel = [&](TObject*, Byte, Byte, Byte) { ++cancelledEnds; };
    Net->CancelSingleBatch();
    ASSERT_TRUE(CancelTimer().Running());
    ASSERT_TRUE(CancelTimer().Fire());
    EXPECT_EQ(cancelledEnds, 1);
    EXPECT_FALSE(Net->CancelTimeOutArmed());
    // Fired again after it was disarmed, it does nothing.
    CancelTimer().FireStale();
    EXPECT_EQ(cancelledEnds, 1);
}

TEST_F(BaseHARTNetworkTest, AnAnswerOfMoreThan255BytesWithItsPreamblesReachesTheDevice)
{
    TRecordingLogSink log;
    Com->SetLogForm(&log);
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000101, 4)));
    THART_Generic* driver = Net->GetDevice(0);
    int changed = 0;
    int frameErrors = 0;
    Net->OnDeviceChanged = [&](TObject*, THART_Generic*, TSystemStatus) { ++changed; };
    Net->OnDeviceFrameError = [&](TObject*, THART_Generic*, TSystemStatus) { ++frameErrors; };

    // Byte count 250 behind 20 preambles.
    TBytes data = TBytes{45} + FloatBytes(2.5f);
    data.resize(248, 0x00);
    ASSERT_TRUE(driver->RdPrimaryVariable());
    TBytes answer = LongAnswer(driver->Laddress(), 1, data);
    // LongAnswer already puts 3 preambles in front, so 17 more make 20. The size is 20 preambles,
    // 8 bytes up to the byte count, 250 counted bytes and the check byte, 279 together. A length
    // kept in one byte would wrap to 23.
    answer.insert(answer.begin(), 17, 0xFF);
    ASSERT_EQ(answer.size(), 279u);
    // The order is fixed: the driver builds its request, SendOneCmd sends it for device 0, the
    // answer is fed to the backend, and firing the timer makes the engine look at what has
    // arrived.
    Net->SendOneCmd(0);
    Mocks.Last()->Feed(Wire(answer));
    ASSERT_TRUE(AnswerTimer().Fire());

    EXPECT_EQ(changed, 1);
    EXPECT_EQ(frameErrors, 0);
    EXPECT_EQ(driver->MeasBlock()->PV(), 2.5f);
    EXPECT_TRUE(log.Of(QStringLiteral("FERR")).isEmpty());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
}

TEST_F(BaseHARTNetworkTest, TheFrameErrorRowNamesTheCommandOfItsOwnExchange)
{
    TRecordingLogSink log;
    Com->SetLogForm(&log);
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000101, 4)));
    THART_Generic* driver = Net->GetDevice(0);
    // A good exchange with command 1 comes first on purpose. It leaves an answer's command behind,
    // which the error row of the next exchange must not pick up.
    ASSERT_TRUE(driver->RdPrimaryVariable());
    Net->SendOneCmd(0);
    Mocks.Last()->Feed(Wire(LongAnswer(driver->Laddress(), 1, TBytes{45} + FloatBytes(1.0f))));
    ASSERT_TRUE(AnswerTimer().Fire());
    ASSERT_EQ(driver->ComError(), cerr_OK);
    ASSERT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);

    // Command 2 gets noise: its row says 2, not the 1 of the answer before.
    ASSERT_TRUE(driver->RdCurrentPercentOfRange());
    Net->SendOneCmd(0);
    // Two preambles and two zero bytes do not make up a frame, so the answer carries no command.
    // The row has to take it from the request.
    Mocks.Last()->Feed(Wire({0xFF, 0xFF, 0x00, 0x00}));
    ASSERT_TRUE(AnswerTimer().Fire());
    const QStringList rows = log.Of(QStringLiteral("FERR"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.first().contains(QStringLiteral("-> Cmd: 2;"))) << rows.first().toStdString();
}

TEST_F(BaseHARTNetworkTest, ALateAnswerToAnotherRequestIsPassedOverAndTheRequestGetsItsOwn)
{
    TRecordingLogSink log;
    Com->SetLogForm(&log);
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000101, 4)));
    THART_Generic* driver = Net->GetDevice(0);
    bool ended = false;
    bool endError = false;
    Net->OnOneDeviceCMDEnd = [&](TObject*, bool error) {
        ended = true;
        endError = error;
    };
    const TBytes late = LongAnswer(driver->Laddress(), 1, TBytes{45} + FloatBytes(7.5f));
    // The assertion inside leaves only the lambda, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE as those of List are.
    const auto feed = [&](const TBytes& aAnswer) {
        Mocks.Last()->Feed(Wire(aAnswer));
        ASSERT_TRUE(AnswerTimer().Fire());
    };

    ASSERT_TRUE(driver->RdCurrentPercentOfRange());
    Net->SendOneCmd(0);
    // Counted after the request has gone out, so any further write would be a repeat.
    const int writes = int(Mocks.Last()->Writes().size());
    // The device was asked for command 2 and an answer to command 1 comes in. The request stays
    // open: no end is reported, the transport goes on waiting, nothing is sent again, the 7.5 is
    // not stored, and one warning is logged.
    ASSERT_NO_FATAL_FAILURE(feed(late));
    EXPECT_FALSE(ended);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_OneCMD);
    EXPECT_EQ(Com->ComState(), cst_WAIT);
    EXPECT_EQ(int(Mocks.Last()->Writes().size()), writes);
    EXPECT_NE(driver->MeasBlock()->PV(), 7.5f);
    EXPECT_EQ(log.Of(QStringLiteral("WARNING")).filter(QStringLiteral("Answer passed over")).size(), 1);
    ASSERT_NO_FATAL_FAILURE(feed(LongAnswer(driver->Laddress(), 2, FloatBytes(12.0f) + FloatBytes(50.0f))));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(endError);
    EXPECT_EQ(driver->MeasBlock()->Current(), 12.0f);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);

    // Answers that never are its own end the waiting after ten: the request counts as one without an answer
    // and goes out again, as after any missing answer.
    ended = false;
    ASSERT_TRUE(driver->RdCurrentPercentOfRange());
    Net->SendOneCmd(0);
    const int sent = int(Mocks.Last()->Writes().size());
    // Ten foreign answers are passed over and the eleventh ends the waiting. That leads to one
    // repeat, so one write more than before, and the command has not ended because the repeat is
    // now waiting for its answer.
    for (int i = 0; i < 11; ++i)
        ASSERT_NO_FATAL_FAILURE(feed(late));
    EXPECT_FALSE(ended);
    EXPECT_EQ(int(Mocks.Last()->Writes().size()), sent + 1);
    EXPECT_EQ(Com->GetReSendLastFrameNum(), 1);
    EXPECT_NE(driver->MeasBlock()->PV(), 7.5f);
}

TEST_F(BaseHARTNetworkTest, AGatewayAnswerIsReadWithOrWithoutItsPreambles)
{
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000101, 4)));
    THART_Generic* driver = Net->GetDevice(0);
    Com->SetComMode(tComM_KestoBRANModBUSOverHART);
    Com->SetPort(QStringLiteral("ttyGw0"));
    Com->Open();
    // Opening the port in the new mode makes the gateway's backend the last one created; the
    // serial one from SetUp is no longer the one to feed.
    TMockSerialBackend* gateway = Mocks.Last();
    ASSERT_TRUE(gateway && gateway->IsOpen());

    for (int preambles : {0, 1, 2, 5}) {
        SCOPED_TRACE(preambles);
        // The value differs from round to round (1, 2, 3 and 6), so one left over from the round
        // before cannot pass for a fresh reading.
        const float value = 1.0f + float(preambles);
        ASSERT_TRUE(driver->RdPrimaryVariable());
        TBytes hart = LongAnswer(driver->Laddress(), 1, TBytes{45} + FloatBytes(value));
        // Takes off the 3 preambles of LongAnswer and puts on the number under test, which may be
        // none.
        hart.erase(hart.begin(), hart.begin() + 3);
        hart.insert(hart.begin(), size_t(preambles), 0xFF);
        Net->SendOneCmd(0);
        // The third byte is the length of the HART part, preambles included: 16 without preambles,
        // 21 with five. The CRC goes over the header and the HART part together.
        gateway->Feed(WithModbusCRC(QByteArray("\x01\x41", 2) + char(hart.size()) + Wire(hart)));
        ASSERT_TRUE(AnswerTimer().Fire());
        EXPECT_EQ(driver->ComError(), cerr_OK);
        EXPECT_EQ(driver->MeasBlock()->PV(), value);
        ASSERT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    }
}

// The counterpart of the gateway test: there the same bytes with no preambles are read, here they
// are a synchronisation error and the 3.0 is not stored.
TEST_F(BaseHARTNetworkTest, OnTheSerialLineAnAnswerWithoutPreamblesIsNone)
{
    ASSERT_NO_FATAL_FAILURE(List(Identity(0x000101, 4)));
    THART_Generic* driver = Net->GetDevice(0);
    ASSERT_TRUE(driver->RdPrimaryVariable());
    TBytes hart = LongAnswer(driver->Laddress(), 1, TBytes{45} + FloatBytes(3.0f));
    hart.erase(hart.begin(), hart.begin() + 3);
    Net->SendOneCmd(0);
    Mocks.Last()->Feed(Wire(hart));
    ASSERT_TRUE(AnswerTimer().Fire());
    EXPECT_EQ(driver->ComError(), cerr_FRAMEERROR);
    EXPECT_EQ(driver->GetLastFrameError(), hferr_SYNCH);
    EXPECT_NE(driver->MeasBlock()->PV(), 3.0f);
}

} // namespace BaseHARTNetworkTestFile
