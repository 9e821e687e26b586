// The scan of a network and the tag batch that follows it, end to end against simulated devices.
#include "NetworkE2ESupport.h"

#include "support/SimLineWaits.h"
#include "support/TestSupport.h"

#include "platform/DateUtils.h"

#include <algorithm>

namespace {

// The command 0 request of the scan to a polling address, as it goes on the wire.
QByteArray Cmd0Request(Byte Address)
{
    // A short HART frame: five preamble bytes, the start byte, the address with its top bit set,
    // the command and a data length of 0, closed by the XOR of those four. For address 3 that is
    // 02 83 00 00 and the checksum 81; the preamble is not part of the sum. A frame that differed
    // from the one really sent would be counted zero times, and the checks that expect zero would
    // then prove nothing.
    QByteArray frame(5, char(0xFF));
    const Byte body[4] = {0x02, Byte(0x80 | Address), 0x00, 0x00};
    frame.append(reinterpret_cast<const char*>(body), 4);
    frame.append(char(body[0] ^ body[1] ^ body[2] ^ body[3]));
    return frame;
}

struct TProgressRow
{
    Integer Position;
    TFoundTypes State;
};

class ScanE2ETest : public TNetworkE2ETest
{
protected:
    // The tests call this after Start and before the scan, since events that came earlier would
    // not be recorded. The handlers write into the fixture's lists, which the tests read once the
    // scan has ended.
    void Record()
    {
        Net->OnDeviceSearchingProgress = [this](TObject*, Integer position, Integer all, TFoundTypes state,
                                                const QString&) {
            // The total stays 63 whatever range is scanned: a scan of addresses 0 to 2 reports it
            // just as Detect(15) does.
            EXPECT_EQ(all, 63);
            Progress.push_back({position, state});
            // The row is stored before the hook runs. The hook runs inside the network's own
            // event, so a test can cancel the scan or close the port at an exact point of it. An
            // empty std::function must not be called, hence the check.
            if (OnProgress)
                OnProgress(position, state);
        };
        Net->OnEndOfDetect = [this](TObject*, Byte count) { Ends.push_back(count); };
        Net->OnDetectCancelByUser = [this](TObject*, Byte count) { Cancels.push_back(count); };
        Net->OnErrorByDeviceDetect = [this](TObject*, Byte, const QString& text, bool end) {
            // The suffix keeps an error that ends the scan apart from one that gives up a single
            // address: "No answer" against "No Port for send! (end)".
            Errors << text + (end ? QStringLiteral(" (end)") : QString());
        };
    }

    // The address was reported in this state.
    bool Reported(Integer Position, TFoundTypes State) const
    {
        // An address can have several rows, such as f_searching before its result, so any matching
        // row counts and not just the last one.
        return std::any_of(Progress.begin(), Progress.end(),
                           [&](const TProgressRow& row) { return row.Position == Position && row.State == State; });
    }

    bool WaitScanEnd()
    {
        // The second wait is made only when the first succeeds. A false result means that the scan
        // did not end or that the network did not become idle.
        return WaitFor([this] { return !Net->GetDetectingIsProgress(); }) && WaitIdle();
    }

    std::vector<TProgressRow> Progress;
    std::vector<Byte> Ends;
    std::vector<Byte> Cancels;
    QStringList Errors;
    std::function<void(Integer, TFoundTypes)> OnProgress;
};

} // namespace

TEST_F(ScanE2ETest, FindsDevicesOfBothRevisionsAndCopiesTheirIdentity)
{
    TSimHartDevice* hart5 = AddDevice(QStringLiteral("hart5"), 3, 0x000111);
    hart5->Identity().Message = QStringLiteral("FIVE ON THE LINE");
    TSimHartDevice* y320 = AddDevice(QStringLiteral("y320"), 9, 0x000222);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();

    // Covers the 16 addresses 0 to 15. The call returns while the scan is still running, which is
    // why the status can be checked on the next line.
    Net->Detect(15);
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_DETECTING);
    ASSERT_TRUE(WaitScanEnd());

    // With braces this is a list of one element, the count 2, so it also proves that the end event
    // came once only.
    ASSERT_EQ(Ends, std::vector<Byte>{2});
    EXPECT_TRUE(Cancels.empty());
    ASSERT_EQ(Net->GetDeviceCount(), 2);

    // In the order found, with identity, long address and the texts the scan read.
    THART_Generic* first = Net->GetDevice(0);
    const TDeviceIdentData* ident = first->DeviceIdentData();
    EXPECT_EQ(ident->DeviceHARTRev(), 5);
    EXPECT_EQ(ident->FactoryID(), 0xE0);
    EXPECT_EQ(ident->TypeID(), 0xF0);
    EXPECT_EQ(ident->DevID(), 0x000111u);
    EXPECT_EQ(ident->ShortAddress(), 3);
    // A HART 5 device answers polling addresses 0 to 15 only.
    EXPECT_EQ(ident->MaxPossibleDevShortAddress(), 15);
    EXPECT_EQ(first->Laddress().LAddressBytes, hart5->LongAddress());
    EXPECT_EQ(first->Tag(), "HART5");
    EXPECT_EQ(first->Descriptor(), "SIMULATED DEVICE");
    EXPECT_EQ(first->Message(), "FIVE ON THE LINE");
    EXPECT_EQ(first->Index(), 0);

    THART_Generic* second = Net->GetDevice(1);
    ident = second->DeviceIdentData();
    EXPECT_EQ(ident->DeviceHARTRev(), 7);
    EXPECT_EQ(ident->FactoryID(), 151);
    // 38716 is 0x973C: the type of a HART 7 device has two bytes, here with the manufacturer's
    // 0x97 (151) as the upper one. The HART 5 device above has the one-byte type 0xF0.
    EXPECT_EQ(ident->TypeID(), 38716);
    EXPECT_EQ(ident->DevID(), 0x000222u);
    EXPECT_EQ(ident->ShortAddress(), 9);
    EXPECT_EQ(ident->MaxPossibleDevShortAddress(), 63);
    EXPECT_EQ(second->Laddress().LAddressBytes, y320->LongAddress());
    EXPECT_EQ(second->Tag(), "Y320");
    EXPECT_EQ(second->Descriptor(), "RADAR LEVEL");
    EXPECT_EQ(second->Message(), "SIMULATED Y320");
    EXPECT_EQ(second->Date(), EncodeDate(2024, 9, 1));
    EXPECT_EQ(second->Index(), 1);
    // GetDevice_ gives the list's entry and GetDevice the engine in it; both must lead to the same
    // object for one index.
    EXPECT_EQ(Net->GetDevice_(1)->DeviceHARTEngine(), second);

    // Each device was asked command 0 and its texts once.
    EXPECT_EQ(CommandsOf(hart5), (std::vector<Word>{0, 13, 12}));
    EXPECT_EQ(CommandsOf(y320), (std::vector<Word>{0, 13, 12}));
    EXPECT_TRUE(Log.Has("SYS|Found device (E0.F0.000111)..."));
    EXPECT_TRUE(Log.Has("SYS|Found device (97.973C.000222)..."));

    // Every other address was given up after the transport's one repeat.
    EXPECT_TRUE(Reported(3, f_found));
    EXPECT_TRUE(Reported(9, f_found));
    for (Byte address : {0, 1, 2, 4, 8, 10, 15}) {
        EXPECT_TRUE(Reported(address, f_notfound)) << int(address);
        // Two requests are the first one and its repeat. The address is cast for the failure text,
        // where a Byte would be printed as a character.
        EXPECT_EQ(Host.Received().count(Cmd0Request(address)), 2) << int(address);
    }
    EXPECT_EQ(Host.Received().count(Cmd0Request(16)), 0);
    // 16 addresses less the two with devices leave 14. The error comes once for an address, not
    // once for each of its two requests.
    EXPECT_EQ(Errors.count(QStringLiteral("No answer")), 14);
    EXPECT_EQ(Net->AktMaxDetectIndex(), 15);
}

TEST_F(ScanE2ETest, EachDeviceKeepsTheAddressItAnsweredAtWhateverRevisionCameBefore)
{
    // A HART 5 device between two HART 7 ones: the scan driver holds revision 5 (addresses up to 15) when it
    // reaches the address above 15.
    AddDevice(QStringLiteral("hart7"), 2, 0x000B01);
    AddDevice(QStringLiteral("hart5"), 3, 0x000B02);
    TSimHartDevice* high = AddDevice(QStringLiteral("hart7"), 20, 0x000B03);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();

    // The third and fourth arguments are the first and last address, here 2 to 20. The last
    // argument tells whether the device list is kept; false starts a new one.
    Net->SpecialDetect(1, false, 2, 20, false);
    ASSERT_TRUE(WaitScanEnd());

    ASSERT_EQ(Net->GetDeviceCount(), 3);
    // Each row holds the address and the HART revision expected at that index, in the order in
    // which the scan meets the devices.
    const Byte expected[3][2] = {{2, 7}, {3, 5}, {20, 7}};
    for (Byte i = 0; i < 3; ++i) {
        const TDeviceIdentData* ident = Net->GetDevice(i)->DeviceIdentData();
        EXPECT_EQ(int(ident->ShortAddress()), int(expected[i][0])) << int(i);
        EXPECT_EQ(int(ident->DeviceHARTRev()), int(expected[i][1])) << int(i);
        // The address is held both in the identity data and in the data returned here, and the two
        // must agree.
        EXPECT_EQ(int(Net->GetDevice(i)->GetDeviceIDData().Saddress), int(expected[i][0])) << int(i);
    }
    EXPECT_TRUE(Reported(20, f_found));
    EXPECT_EQ(CommandsOf(high), (std::vector<Word>{0, 13, 12}));
}

TEST_F(ScanE2ETest, ADamagedAnswerIsAskedForSixTimesMoreThenTheAddressIsGivenUp)
{
    TSimHartDevice* noisy = AddDevice(QStringLiteral("hart5"), 1, 0x000301);
    // Faults set before Start are written directly; once the simulators run, the tests make such
    // changes inside WithSims.
    noisy->Faults().BadChecksum = true;
    TSimHartDevice* good = AddDevice(QStringLiteral("hart7"), 2, 0x000302);
    ASSERT_NO_FATAL_FAILURE(Start(crModem));
    Record();

    Net->SpecialDetect(1, false, 1, 2, false);
    ASSERT_TRUE(WaitScanEnd());

    // Parentheses make seven elements of value 0: the first request and its six repeats. So there
    // are seven checksum errors but six resend lines, and the handler hears of a single error at
    // the end.
    EXPECT_EQ(CommandsOf(noisy), std::vector<Word>(7, 0));
    EXPECT_EQ(Log.Count("FERR|HART: CRC"), 7);
    EXPECT_EQ(Log.CountStarting("RETRY|Resend Last frame (Retry num: "), 6);
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Frame error")});
    EXPECT_TRUE(Reported(1, f_notfound));
    // The scan went on with the next address.
    EXPECT_EQ(CommandsOf(good), (std::vector<Word>{0, 13, 12}));
    ASSERT_EQ(Ends, std::vector<Byte>{1});
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->DevID(), 0x000302u);
}

TEST_F(ScanE2ETest, ACancelThatIsVetoedGoesOnAndAConfirmedOneEndsTheScan)
{
    TSimHartDevice* a = AddDevice(QStringLiteral("hart5"), 0, 0x000401);
    TSimHartDevice* b = AddDevice(QStringLiteral("hart5"), 1, 0x000402);
    TSimHartDevice* c = AddDevice(QStringLiteral("hart5"), 2, 0x000403);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    THARTNetworkEventLinks link(nullptr);
    std::vector<QString> order;
    int asked = 0;
    // The flag is both input and output: setting it to false refuses the cancel, and leaving it
    // alone lets the cancel go on to the next one asked.
    link.OnDeviceSearchingCancel = [&](TObject*, Byte count, bool& enabled) {
        order.push_back(QStringLiteral("link"));
        // The first request to stop is refused.
        if (++asked == 1)
            enabled = false;
    };
    Net->RegisterLink(&link);
    Net->OnDetectCancelByUserEnabled = [&](TObject*, Byte count, bool& enabled) {
        order.push_back(QStringLiteral("event"));
        // Both devices are already counted here, because the event is reached only on the second
        // request, after the link has agreed.
        EXPECT_EQ(count, 2);
    };
    OnProgress = [&](Integer position, TFoundTypes state) {
        // The cancel is asked for from within the scan's own progress event, once for each device
        // found, so twice in this test.
        if (state == f_found)
            Net->DetectCancel();
    };

    Net->SpecialDetect(1, false, 0, 2, false);
    ASSERT_TRUE(WaitScanEnd());

    // Found at 0: asked, vetoed by the link, the event not asked; found at 1: the link lets it, the event too.
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("link"), QStringLiteral("link"), QStringLiteral("event")}));
    EXPECT_EQ(Cancels, std::vector<Byte>{2});
    EXPECT_TRUE(Ends.empty());
    EXPECT_EQ(CommandsOf(a), (std::vector<Word>{0, 13, 12}));
    // The cancel was requested when this device was found, yet its texts were still read: the scan
    // stops only on its way to the next address, so the third device is never asked.
    EXPECT_EQ(CommandsOf(b), (std::vector<Word>{0, 13, 12}));
    EXPECT_TRUE(CommandsOf(c).empty());
    // An orderly cancel must also disarm its time out, or the timer could later act on a scan that
    // has already ended.
    EXPECT_FALSE(Net->CancelTimeOutArmed());
    EXPECT_FALSE(CancelTimer().Running());
    // The link is a local object, while the network belongs to the fixture and outlives it, so it
    // has to be taken out before the test returns.
    Net->UnRegisterLink(&link);
}

TEST_F(ScanE2ETest, TheCancelTimeOutEndsAScanThatDoesNotGetToTheNextAddress)
{
    TSimHartDevice* silent = AddDevice(QStringLiteral("hart5"), 0, 0x000501);
    silent->Faults().Silent = true;
    AddDevice(QStringLiteral("hart5"), 1, 0x000502);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    // The silent device's request is still waited for when the cancel comes, however slow the machine.
    const TScopedFullLineWaits fullWaits;
    Com->SetWaitTimeout(HungLimitMs);

    Net->SpecialDetect(1, false, 0, 3, false);
    // Waits until the request has reached the simulator, so that the cancel falls into the middle
    // of an exchange and cannot be handled at a change of address.
    ASSERT_TRUE(WaitFor([&] { return !CommandsOf(silent).empty(); }));
    Net->DetectCancel();
    ASSERT_TRUE(CancelTimer().Running());
    EXPECT_EQ(CancelTimer().Interval(), 5000u);
    // A second request keeps the first arming.
    Net->DetectCancel();
    EXPECT_EQ(CancelTimer().Starts(), 1);

    // The time out is fired by hand, so the test does not wait the five seconds. The checks that
    // follow need no waiting, as the scan is ended by the time Fire returns.
    ASSERT_TRUE(CancelTimer().Fire());
    // One cancel event with the count 0, as no device had answered yet.
    EXPECT_EQ(Cancels, std::vector<Byte>{0});
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_FALSE(Net->GetDetectingIsProgress());
    EXPECT_TRUE(Log.Has("SYS|ERROR: HALT PROGRESS @ TIME OUT!"));
    // The exchange in progress was given up: no answer wait runs on, so no late error can come, and no other
    // address is asked.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Host.Received().count(Cmd0Request(1)), 0);
    EXPECT_TRUE(Ends.empty());
}

TEST_F(ScanE2ETest, ATransportErrorEndsTheScanWithoutItsEndEvent)
{
    AddDevice(QStringLiteral("hart7"), 0, 0x000601);
    AddDevice(QStringLiteral("hart7"), 1, 0x000602);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    // The port goes while the scan prepares address 1.
    OnProgress = [&](Integer position, TFoundTypes state) {
        // The searching state is reported before the request for that address is sent, so closing
        // the port here makes that very send fail.
        if (position == 1 && state == f_searching)
            Com->Close();
    };

    Net->SpecialDetect(1, false, 0, 3, false);
    // Only the end of detecting is waited for here, not the idle state that WaitScanEnd adds,
    // since the port is closed.
    ASSERT_TRUE(WaitFor([this] { return !Net->GetDetectingIsProgress(); }));

    EXPECT_EQ(Errors, QStringList{QStringLiteral("No Port for send! (end)")});
    EXPECT_TRUE(Ends.empty());
    EXPECT_TRUE(Cancels.empty());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    // The device found at address 0 before the error stays in the list.
    EXPECT_EQ(Net->GetDeviceCount(), 1);
}

TEST_F(ScanE2ETest, DevicesAreToldApartByManufacturerTypeAndId)
{
    // One id under two device types: two devices.
    AddDevice(QStringLiteral("hart5"), 0, 0x123456);
    TSimHartDevice* y320 = AddDevice(QStringLiteral("y320"), 1, 0x123456);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();

    Net->SpecialDetect(1, false, 0, 1, false);
    ASSERT_TRUE(WaitScanEnd());
    ASSERT_EQ(Net->GetDeviceCount(), 2);
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->TypeID(), 0xF0);
    EXPECT_EQ(Net->GetDevice(1)->DeviceIdentData()->TypeID(), 38716);
    // The search compares manufacturer, type and id together. Changing the type by one, from 38716
    // to 38717, is enough to find nothing.
    TDevice wanted;
    wanted.DevID = 0x123456;
    wanted.DevFactID = 151;
    wanted.DevTypeID = 38716;
    EXPECT_EQ(Net->FindDeviceObjectByDevID(wanted), Net->GetDevice_(1));
    wanted.DevTypeID = 38717;
    EXPECT_EQ(Net->FindDeviceObjectByDevID(wanted), nullptr);

    // A scan that keeps the list finds the same device again: it is not added twice, and its texts are
    // read anew.
    THARTNetworkDeviceObject* listed = Net->GetDevice_(1);
    // The text is changed between the scans; otherwise the old message would look the same as one
    // read anew.
    WithSims([&] { y320->Identity().Message = QStringLiteral("READ AGAIN"); });
    Progress.clear();
    Net->SpecialDetect(1, false, 1, 1, true);
    ASSERT_TRUE(WaitScanEnd());
    ASSERT_EQ(Net->GetDeviceCount(), 2);
    EXPECT_EQ(Net->GetDevice_(1), listed);
    // This state is also used for a device that is already listed, so it does not by itself mean
    // that the factory refused the device. The log text tells the two cases apart.
    EXPECT_TRUE(Reported(1, f_found_but_not_supported));
    EXPECT_TRUE(Log.Has("SYS|Found device (97.973C.123456)..., but this is already in the list!"));
    EXPECT_EQ(Net->GetDevice(1)->Message(), "READ AGAIN");
}

TEST_F(ScanE2ETest, ADeviceTheFactoryDoesNotSupportIsReportedAndLeftOut)
{
    TSimHartDevice* foreign = AddDevice(QStringLiteral("hart5"), 0, 0x000701);
    TSimHartDevice* known = AddDevice(QStringLiteral("y320"), 1, 0x000702);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    // The factory is asked for each new device found, and a null result means that the device is
    // not supported. The HART 5 simulator has the manufacturer 0xE0 (224), so it is refused, and
    // the y320 with 151 is accepted.
    Net->Factory = [](TTestHARTNetwork* network, const TDevice& device, Integer index) -> THARTNetworkDeviceObject* {
        if (device.DevFactID != 151)
            return nullptr;
        return Create<TDev_HartGeneric>(network, index, network->MyID());
    };

    Net->SpecialDetect(1, false, 0, 1, false);
    ASSERT_TRUE(WaitScanEnd());

    EXPECT_TRUE(Reported(0, f_found_but_not_supported));
    EXPECT_TRUE(Log.Has("SYS|Found device (E0.F0.000701)..., but not supported!"));
    // Its texts are not read.
    EXPECT_EQ(CommandsOf(foreign), std::vector<Word>{0});
    EXPECT_EQ(CommandsOf(known), (std::vector<Word>{0, 13, 12}));
    ASSERT_EQ(Net->GetDeviceCount(), 1);
    // The refused device uses up no index: the one found at address 1 becomes number 0.
    EXPECT_EQ(Net->GetDevice(0)->Index(), 0);
}

TEST_F(ScanE2ETest, OnlyFirstDetectStopsAfterTheFirstDeviceAndItsTexts)
{
    TSimHartDevice* first = AddDevice(QStringLiteral("hart5"), 0, 0x000801);
    TSimHartDevice* second = AddDevice(QStringLiteral("hart5"), 1, 0x000802);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    Net->SetOnlyFirstDetect(true);

    // The range would include the second device at address 1, so its empty command log shows that
    // the scan stopped early. The scan still ends with its normal end event.
    Net->Detect(5);
    ASSERT_TRUE(WaitScanEnd());

    EXPECT_EQ(CommandsOf(first), (std::vector<Word>{0, 13, 12}));
    EXPECT_TRUE(CommandsOf(second).empty());
    EXPECT_EQ(Ends, std::vector<Byte>{1});
}

// ---------------------------------------------------------------------------------------------------------
// The tag batch

namespace {

class TagBatchE2ETest : public ScanE2ETest
{
protected:
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    // The command logs are cleared after the scan, so that the tests see the commands of the batch
    // alone.
    void ScanThenRecordBatch(Byte LastAddress)
    {
        Net->SpecialDetect(1, false, 0, LastAddress, false);
        ASSERT_TRUE(WaitScanEnd());
        ClearCommandLogs();
        Net->OnDevicesBatchCMDEnd = [this](TObject*, bool error) { BatchEnds.push_back(error); };
        Net->OnDevicesBatchCMDError = [this](TObject*, const QString& text, Byte device, TRetryErrorMode& mode) {
            BatchErrors << text;
            // The mode arrives as retry and is replaced by the next prepared answer. A test must
            // prepare one answer for each error it expects; a further error fails at the check
            // below and leaves the mode as it came.
            EXPECT_EQ(mode, rt_errMode_Retry);
            ASSERT_FALSE(ErrorAnswers.empty());
            mode = ErrorAnswers.front();
            ErrorAnswers.erase(ErrorAnswers.begin());
        };
    }

    std::vector<bool> BatchEnds;
    QStringList BatchErrors;
    std::vector<TRetryErrorMode> ErrorAnswers;
};

} // namespace

TEST_F(TagBatchE2ETest, ReadsTheTextsOfEveryDeviceAndTheLongTagOfHart7)
{
    TSimHartDevice* hart5 = AddDevice(QStringLiteral("hart5"), 0, 0x000901);
    TSimHartDevice* y320 = AddDevice(QStringLiteral("y320"), 1, 0x000902);
    ASSERT_NO_FATAL_FAILURE(Start(crModem));
    Record();
    ASSERT_NO_FATAL_FAILURE(ScanThenRecordBatch(1));
    WithSims([&] { y320->Identity().Message = QStringLiteral("CHANGED SINCE"); });

    Net->GetTagsMessage();
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_GETDevINFO);
    ASSERT_TRUE(WaitIdle());

    EXPECT_EQ(BatchEnds, std::vector<bool>{false});
    // No command 0 appears, as the batch uses the identity found by the scan. Command 1 reads the
    // primary variable, and the HART 7 device is also asked command 20 for its long tag.
    EXPECT_EQ(CommandsOf(hart5), (std::vector<Word>{13, 12, 1}));
    EXPECT_EQ(CommandsOf(y320), (std::vector<Word>{13, 12, 1, 20}));
    EXPECT_EQ(Net->GetDevice(1)->Message(), "CHANGED SINCE");
    EXPECT_EQ(Net->GetDevice(1)->DeviceIdentData()->LongTag(), "Y320 radar level transmitter");
    EXPECT_TRUE(Net->GetDevice(0)->IsBatchListEmpty());
    EXPECT_TRUE(Net->GetDevice(1)->IsBatchListEmpty());
}

TEST_F(TagBatchE2ETest, NoAnswerIsRetriedOrSkippedAsTheErrorHandlerSays)
{
    TSimHartDevice* first = AddDevice(QStringLiteral("hart5"), 0, 0x000A01);
    TSimHartDevice* second = AddDevice(QStringLiteral("hart7"), 1, 0x000A02);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    ASSERT_NO_FATAL_FAILURE(ScanThenRecordBatch(1));

    // The first device misses two answers (the request and the transport's repeat): retried, it answers.
    WithSims([&] {
        first->Faults().Silent = true;
        // Two missed answers use up the request and its repeat, which raises one error; the third
        // request is answered.
        first->Faults().Times = 2;
    });
    ErrorAnswers = {rt_errMode_Retry};
    Net->GetTagsMessage();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(BatchErrors, QStringList{QStringLiteral("Error: No answer!\r\nDevice: 0")});
    // The first two 13s go unanswered, the third is the retry that the handler chose, and then the
    // batch goes on with 12 and 1.
    EXPECT_EQ(CommandsOf(first), (std::vector<Word>{13, 13, 13, 12, 1}));
    EXPECT_EQ(CommandsOf(second), (std::vector<Word>{13, 12, 1, 20}));
    EXPECT_EQ(BatchEnds, std::vector<bool>{false});
    EXPECT_TRUE(Log.Has("ERR|Error: Error: No answer!\r\nDevice: 0(0 device), retry..."));

    // A device that stays silent is skipped: the next device is served.
    ClearCommandLogs();
    BatchErrors.clear();
    BatchEnds.clear();
    WithSims([&] {
        // Resetting the faults first removes the limit of two, so that the device now stays silent
        // for good.
        first->Faults() = {};
        first->Faults().Silent = true;
    });
    ErrorAnswers = {rt_errMode_Next};
    Net->GetTagsMessage();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(BatchErrors.size(), 1);
    // Skipping drops the rest of this device's commands: 12 and 1 are not sent. The batch still
    // ends without its error flag.
    EXPECT_EQ(CommandsOf(first), (std::vector<Word>{13, 13}));
    EXPECT_EQ(CommandsOf(second), (std::vector<Word>{13, 12, 1, 20}));
    EXPECT_EQ(BatchEnds, std::vector<bool>{false});
}

TEST_F(TagBatchE2ETest, ARefusedRequestDoesNotStopTheBatch)
{
    TSimHartDevice* device = AddDevice(QStringLiteral("hart5"), 0, 0x000B01);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    ASSERT_NO_FATAL_FAILURE(ScanThenRecordBatch(0));
    WithSims([&] {
        device->OnCommand = [](Word command, const QByteArray&, TSimHartResult& result) {
            // Returning false leaves the command to the simulator's normal answer; returning true
            // makes it use the result filled in here.
            if (command != 12)
                return false;
            result.ResponseCode = TSimHartDevice::rcNotImplemented;
            return true;
        };
    });

    Net->GetTagsMessage();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(CommandsOf(device), (std::vector<Word>{13, 12, 1}));
    EXPECT_EQ(BatchEnds, std::vector<bool>{false});
    // A refusal is still an answer, so the error handler is not asked. No answers are prepared in
    // this test, so a call would fail it.
    EXPECT_TRUE(BatchErrors.isEmpty());
    WithSims([&] { device->OnCommand = nullptr; });
}

TEST_F(TagBatchE2ETest, DevicesWithIdZeroTakePartOnlyInTheZeroIdMode)
{
    TSimHartDevice* zero = AddDevice(QStringLiteral("hart5"), 0, 0);
    ASSERT_NO_FATAL_FAILURE(Start());
    Record();
    // The scan is started directly and not through ScanThenRecordBatch, which would clear the
    // command log before the scan's own commands could be checked.
    Net->SpecialDetect(1, false, 0, 0, false);
    ASSERT_TRUE(WaitScanEnd());
    ASSERT_EQ(Net->GetDeviceCount(), 1);
    // Without the mode its texts cannot be asked for: the scan sent nothing but command 0.
    EXPECT_EQ(CommandsOf(zero), std::vector<Word>{0});
    ClearCommandLogs();
    Net->OnDevicesBatchCMDEnd = [this](TObject*, bool error) { BatchEnds.push_back(error); };

    Net->GetTagsMessage();
    // The end event has already come when the call returns, with its error flag set, because there
    // is no device that may be asked. So nothing is waited for here.
    EXPECT_EQ(BatchEnds, std::vector<bool>{true});
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_TRUE(CommandsOf(zero).empty());

    BatchEnds.clear();
    // The mode takes effect on the device already in the list; no new scan is needed before the
    // batch can read it.
    Net->SetDeviceIDPossibleZeroModeEnabled(true);
    EXPECT_TRUE(Net->GetDevIDPossibleZeroModeATDevIndex(0));
    Net->GetTagsMessage();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(BatchEnds, std::vector<bool>{false});
    EXPECT_EQ(CommandsOf(zero), (std::vector<Word>{13, 12, 1}));
}
