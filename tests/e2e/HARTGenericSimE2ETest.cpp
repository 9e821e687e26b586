// The generic HART device against the simulated field devices: every request the program builds is read
// back by the simulator's own reading of the wire format, and every answer the simulator builds is decoded
// by the program. The two share no code, so each side checks the other.
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

// Puts the replies to one request end to end in list order, since Process takes a single buffer.
// An empty list gives an empty array, which is how silence looks to the caller.
QByteArray Joined(const TSimReplies& aReplies)
{
    QByteArray bytes;
    for (const TSimReply& reply : aReplies)
        bytes += reply.Bytes;
    return bytes;
}

// Holds one program-side device and one simulated device. A test must fill Sim before its first
// Exchange, because Exchange and Identify use the pointer without a check.
class HARTSimCrossCheck : public ::testing::Test
{
protected:
    // Tests that loop over several devices call this again by hand, so that nothing the last pass
    // decoded stays in Dev. It leaves Sim, Corrupt and the last request as they are.
    void SetUp() override { Dev = CreateOwned<THART_Generic>(nullptr); }

    // Builds a request with aBuild, reads it back as the simulator does, lets the simulated device answer
    // it and has the program analyse the answer.
    TComError Exchange(const std::function<bool()>& aBuild)
    {
        // Emptied first, so that a request that fails to build or decode cannot be mistaken for
        // the one of the exchange before.
        Request = {};
        RequestCommand = {};
        EXPECT_TRUE(aBuild());
        TBufferType buffer{};
        Byte count = 0;
        EXPECT_TRUE(Dev->GetOutgoingFrame(buffer, count));
        // The buffer has a fixed size; the first count bytes of it are the frame.
        const QByteArray wire(reinterpret_cast<const char*>(buffer.data()), count);
        EXPECT_EQ(SimHart::Decode(wire, Request), SimHart::dcOk) << wire.toHex(' ').constData();
        RequestCommand = SimHart::RequestCommand(Request);
        // Request was decoded from the undamaged frame, so it shows what the program built even
        // when Corrupt alters the copy that goes to the device.
        const QByteArray answer = Joined(Sim->Answer(Corrupt ? Corrupt(wire) : wire));
        // After a silent device the length is 0, and Process has to turn that into an error by
        // itself.
        return Dev->Process(reinterpret_cast<const Byte*>(answer.constData()), int(answer.size()));
    }

    // Identifies the device with command 0 at its polling address.
    void Identify()
    {
        // A fatal assertion leaves just this method, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. Later requests need the long address
        // that this answer brings.
        ASSERT_EQ(Exchange([this] { return Dev->RdUniqueID(Sim->PollingAddress()); }), cerr_OK);
    }

    // Checks the request that the last Exchange left behind, so it has to be called before the
    // next one. Without aData the command must carry no data bytes at all.
    void ExpectLongRequestTo(Word aCommand, const QByteArray& aData = {})
    {
        EXPECT_TRUE(Request.Address.Long);
        EXPECT_TRUE(Request.Address.PrimaryMaster);
        // The upper two bits of the first address byte are flags, the master bit among them, so
        // 0x3F leaves the six bits that belong to the device: 0x97 and 0x17 both give 0x17. The
        // remaining bytes hold no flags and are compared whole below.
        EXPECT_EQ(Request.Address.Bytes[0] & 0x3F, Sim->LongAddress()[0] & 0x3F);
        EXPECT_TRUE(
            std::equal(Request.Address.Bytes.begin() + 1, Request.Address.Bytes.end(), Sim->LongAddress().begin() + 1));
        EXPECT_EQ(RequestCommand.Number, aCommand);
        EXPECT_EQ(RequestCommand.Data, aData);
    }

    TOwnedPtr<THART_Generic> Dev;
    std::unique_ptr<TSimHartDevice> Sim;
    // Changes the frame on its way to the device. While it is empty the frame passes untouched;
    // once set it acts on each later exchange of the test.
    std::function<QByteArray(QByteArray)> Corrupt;
    SimHart::TFrame Request;
    SimHart::TCommand RequestCommand;
};

TEST_F(HARTSimCrossCheck, Hart7Command0OfTheY320)
{
    // The three bytes of the device number differ from each other, so a wrong byte order in the
    // decoding would show. The change counter 0x0203 below is chosen the same way.
    Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
    Sim->SetPollingAddress(5);
    Sim->Identity().ConfigChangeCounter = 0x0203;
    ASSERT_NO_FATAL_FAILURE(Identify());
    // Command 0 goes out in a short frame with the polling address, because the long address is
    // known only from its answer.
    EXPECT_FALSE(Request.Address.Long);
    EXPECT_EQ(Request.Address.Polling, 5);
    EXPECT_EQ(Request.Preambles, 5);
    EXPECT_EQ(RequestCommand.Number, 0);
    EXPECT_TRUE(RequestCommand.Data.isEmpty());

    const TDeviceIdentData* ident = Dev->DeviceIdentData();
    EXPECT_EQ(ident->DeviceHARTRev(), 7);
    EXPECT_EQ(ident->FactoryID(), 151);
    // 38716 is 0x973C and needs two bytes, with 0x97 = 151, the factory number, as the upper one.
    // The HART 5 device in the next test has a type that fits in one byte, 236.
    EXPECT_EQ(ident->TypeID(), 38716);
    EXPECT_EQ(ident->DevID(), 0x0A0B0Cu);
    EXPECT_EQ(ident->PrivateLabelDistributorCode(), 151);
    EXPECT_EQ(ident->TypeName(), GetLabelingDevTypeStrByID(38716, 151));
    EXPECT_EQ(Dev->DevSWRevisionLevel(), 3);
    EXPECT_EQ(Dev->DevHWRevLevelOfElectronics(), 2);
    EXPECT_EQ(Dev->DevMaxVariablesNum(), 4);
    EXPECT_EQ(Dev->DevConfigurationChangedCounter(), 0x0203);
    EXPECT_EQ(Dev->DevProfileCode(), Sim->Identity().Profile);
    // The program puts this address together from the fields of the answer; it must equal the
    // simulator's own, or the device would not take the long frames that follow.
    EXPECT_EQ(Dev->Laddress().LAddressBytes, Sim->LongAddress());
    // The kind of status holder depends on the revision just read. The cast gives null for any
    // other class, so this proves that the HART 7 holder is in place.
    EXPECT_NE(dynamic_cast<TAdditionalDevStatusAndErrorHV7*>(Dev->AdditionalTransmitterStatusAndError()), nullptr);
}

TEST_F(HARTSimCrossCheck, Hart5Command0OfTheTM450)
{
    Sim = std::make_unique<TSimTM450Device>(0x123456);
    // Has to be set before Identify, as the device tells its wish for preambles in the answer to
    // command 0.
    Sim->Identity().RequestPreambles = 8;
    ASSERT_NO_FATAL_FAILURE(Identify());
    const TDeviceIdentData* ident = Dev->DeviceIdentData();
    EXPECT_EQ(ident->DeviceHARTRev(), 5);
    EXPECT_EQ(ident->FactoryID(), 151);
    EXPECT_EQ(ident->TypeID(), 236);
    EXPECT_EQ(ident->DevID(), 0x123456u);
    // Stays 0 after command 0 on this revision, where the HART 7 device gave 151. For HART 5 the
    // label code is read with command 15, as OutputInfoOnBothRevisions shows.
    EXPECT_EQ(ident->PrivateLabelDistributorCode(), 0);
    EXPECT_EQ(Dev->DevSWRevisionLevel(), 14);
    EXPECT_EQ(Dev->Laddress().LAddressBytes, Sim->LongAddress());
    EXPECT_NE(dynamic_cast<TAdditionalTransmitterStatusAndError*>(Dev->AdditionalTransmitterStatusAndError()), nullptr);

    // The device asked for 8 preambles: every later request carries them.
    ASSERT_EQ(Exchange([this] { return Dev->RdPrimaryVariable(); }), cerr_OK);
    EXPECT_EQ(Request.Preambles, 8);
}

TEST_F(HARTSimCrossCheck, MeasuredValues)
{
    Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
    ASSERT_NO_FATAL_FAILURE(Identify());
    // Fetched once and read after each exchange, so the test relies on the program updating this
    // same block in place.
    const THART_GenericMeasBlock* block = Dev->MeasBlock();

    ASSERT_EQ(Exchange([this] { return Dev->RdPrimaryVariable(); }), cerr_OK);
    ExpectLongRequestTo(1);
    // Compared without a tolerance: the value travels as the four bytes of an IEEE 754 single, so
    // no rounding takes place on the way.
    EXPECT_EQ(block->PV(), Sim->Dynamic(0).Value);
    EXPECT_EQ(block->PVUnitCode(), Sim->Dynamic(0).Unit);
    EXPECT_EQ(block->PVUnit(), "m");
    EXPECT_TRUE(block->Valid());

    ASSERT_EQ(Exchange([this] { return Dev->RdCurrentPercentOfRange(); }), cerr_OK);
    ExpectLongRequestTo(2);
    EXPECT_EQ(block->Current(), Sim->LoopCurrent());
    EXPECT_EQ(block->Percent(), Sim->PercentOfRange());

    ASSERT_EQ(Exchange([this] { return Dev->RdCurrAndFourDVar(); }), cerr_OK);
    ExpectLongRequestTo(3);
    EXPECT_EQ(block->Current(), Sim->LoopCurrent());
    EXPECT_EQ(block->SV(), Sim->Dynamic(1).Value);
    EXPECT_EQ(block->TV(), Sim->Dynamic(2).Value);
    EXPECT_EQ(block->TVUnit(), "cum");
    EXPECT_EQ(block->QV(), Sim->Dynamic(3).Value);
    EXPECT_EQ(block->QPVUnitCode(), Sim->Dynamic(3).Unit);

    // A device with PV and SV only.
    Sim->SetDynamicCount(2);
    ASSERT_EQ(Exchange([this] { return Dev->RdCurrAndFourDVar(); }), cerr_OK);
    EXPECT_EQ(block->SV(), Sim->Dynamic(1).Value);
    EXPECT_EQ(block->TV(), 0.0f);
    EXPECT_EQ(block->QVUnit(), "");
}

TEST_F(HARTSimCrossCheck, PollingAddressAndTagSearchOnBothRevisions)
{
    for (bool hart7 : {true, false}) {
        // One test body runs both passes, so the device object is renewed by hand; the HART 5 pass
        // must not start with the identity of the HART 7 device.
        SetUp();
        if (hart7)
            Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
        else
            Sim = std::make_unique<TSimTM450Device>(0x0A0B0C);
        ASSERT_NO_FATAL_FAILURE(Identify());
        // 40 lies beyond 15, the highest polling address of HART 5, and so tries the wider HART 7
        // range; 9 is valid on both.
        const Byte address = hart7 ? 40 : 9;
        // WrPollAddr takes no argument: it sends the address found in the identity, which
        // therefore has to be set first.
        Dev->DeviceIdentData()->SetShortAddress(address);
        ASSERT_EQ(Exchange([this] { return Dev->WrPollAddr(); }), cerr_OK) << hart7;
        // HART 7 sends two bytes, the address 40 = 0x28 and the loop current mode 0; HART 5 sends
        // the address alone.
        ExpectLongRequestTo(6, hart7 ? QByteArray::fromHex("2800") : QByteArray::fromHex("09"));
        EXPECT_EQ(Sim->PollingAddress(), address);
        EXPECT_EQ(Dev->DeviceIdentData()->ShortAddress(), address);
        EXPECT_EQ(Dev->LoopCurrentMode(), 0);
        EXPECT_FALSE(Sim->Output().LoopCurrentMode);

        // Command 11 as the program builds it: a short frame to the new address with the packed tag. A device
        // from HART 5 on takes only command 0 in a short frame, so the simulated one leaves it unanswered.
        const QString tag = Sim->Identity().Tag;
        Exchange([this, tag] { return Dev->RdUniqueIDWithTAG(tag); });
        EXPECT_FALSE(Request.Address.Long);
        EXPECT_EQ(Request.Address.Polling, address);
        EXPECT_EQ(RequestCommand.Number, 11);
        // Packed text takes six bits a character, so the 8 places of the tag fill 6 bytes.
        EXPECT_EQ(RequestCommand.Data, SimHart::PackAscii(tag, 8));
        // The search got no answer, and the identity read before it must survive that.
        EXPECT_EQ(Dev->DeviceIdentData()->DevID(), 0x0A0B0Cu);
    }
}

TEST_F(HARTSimCrossCheck, IdentificationTextsReadAndWritten)
{
    Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
    Sim->Identity().FinalAssembly = 0x0320AB;
    ASSERT_NO_FATAL_FAILURE(Identify());

    ASSERT_EQ(Exchange([this] { return Dev->RdTagDescDate(); }), cerr_OK);
    ExpectLongRequestTo(13);
    EXPECT_EQ(Dev->Tag(), "Y320");
    EXPECT_EQ(Dev->Descriptor(), "RADAR LEVEL");
    EXPECT_EQ(Dev->Date(), EncodeDate(2024, 9, 1));

    ASSERT_EQ(Exchange([this] { return Dev->RdMessage(); }), cerr_OK);
    ExpectLongRequestTo(12);
    EXPECT_EQ(Dev->Message(), "SIMULATED Y320");

    ASSERT_EQ(Exchange([this] { return Dev->RdFinallAssNum(); }), cerr_OK);
    ExpectLongRequestTo(16);
    EXPECT_EQ(Dev->FinalAssemblyNumber(), 0x0320ABu);

    // The long tag is sent as plain characters, not packed, which is why its small letters come
    // through.
    ASSERT_EQ(Exchange([this] { return Dev->ReadLongTag(); }), cerr_OK);
    ExpectLongRequestTo(20);
    EXPECT_EQ(Dev->DeviceIdentData()->LongTag(), "Y320 radar level transmitter");

    // Small letters on purpose: the packed alphabet has none, so the text reaches the device in
    // capitals, and the program's own copy must end up in capitals too. The 32 places of the
    // message pack into 24 bytes.
    Dev->SetMessage(QStringLiteral("level ok"));
    ASSERT_EQ(Exchange([this] { return Dev->WrMessage(); }), cerr_OK);
    ExpectLongRequestTo(17, SimHart::PackAscii(QStringLiteral("LEVEL OK"), 32));
    EXPECT_EQ(Sim->Identity().Message, "LEVEL OK");
    EXPECT_EQ(Dev->Message(), "LEVEL OK");

    // Command 18 carries tag, descriptor and date together, so all three are set before the
    // request is built.
    Dev->SetTag(QStringLiteral("LT-07"));
    Dev->SetDescriptor(QStringLiteral("TANK 4"));
    Dev->SetDate(EncodeDate(2025, 5, 6));
    ASSERT_EQ(Exchange([this] { return Dev->WrTagDescDate(); }), cerr_OK);
    EXPECT_EQ(RequestCommand.Number, 18);
    EXPECT_EQ(Sim->Identity().Tag, "LT-07");
    EXPECT_EQ(Sim->Identity().Descriptor, "TANK 4");
    EXPECT_EQ(Sim->Identity().Day, 6);
    EXPECT_EQ(Sim->Identity().Month, 5);
    // The wire format counts years from 1900 in one byte: 2025 - 1900 = 125.
    EXPECT_EQ(Sim->Identity().Year, 125);
    EXPECT_EQ(Dev->Date(), EncodeDate(2025, 5, 6));
}

TEST_F(HARTSimCrossCheck, OutputInfoOnBothRevisions)
{
    for (bool hart7 : {true, false}) {
        SetUp();
        if (hart7)
            Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
        else
            Sim = std::make_unique<TSimTM450Device>(0x0A0B0C);
        // Both simulated devices get the flags, although just the HART 7 answer has a place for
        // them. That is why the last check expects 5 on one pass and 0 on the other.
        Sim->Output().AnalogChannelFlags = 5;
        Sim->Output().Damping = 2.5f;
        Sim->SetWriteProtected(true);
        ASSERT_NO_FATAL_FAILURE(Identify());
        ASSERT_EQ(Exchange([this] { return Dev->RdPVOutputInfo(); }), cerr_OK);
        ExpectLongRequestTo(15);
        EXPECT_EQ(Dev->OutputInfo().PVrangeUnitCode, Sim->Output().RangeUnit);
        EXPECT_EQ(Dev->OutputInfo().UpperRangeValue, Sim->Output().Upper);
        EXPECT_EQ(Dev->OutputInfo().LowerRangeValue, Sim->Output().Lower);
        EXPECT_EQ(Dev->Damping(), 2.5f);
        EXPECT_TRUE(Dev->DeviceIsWriteProtected());
        EXPECT_EQ(Dev->OutputInfo().PrivateLabelCode, 151);
        EXPECT_EQ(Dev->OutputInfo().PVAnalogChannelFlags, hart7 ? 5 : 0) << hart7;
    }
}

TEST_F(HARTSimCrossCheck, AdditionalStatus)
{
    Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
    // Nine bytes with different values; the last one, at index 8, proves that the answer was taken
    // to its end.
    Sim->AdditionalStatus() = QByteArray::fromHex("0102030405060708ff");
    ASSERT_NO_FATAL_FAILURE(Identify());
    ASSERT_EQ(Exchange([this] { return Dev->RdAllAdditionalTransmitteStatus(); }), cerr_OK);
    ExpectLongRequestTo(48);
    TBaseStatusAndErrorHolder* holder = Dev->AdditionalTransmitterStatusAndError();
    EXPECT_EQ(holder->UsedByteNum(), 9);
    EXPECT_EQ(holder->GetByteValue(8), 0xFF);
    EXPECT_TRUE(holder->UsedOn());
    // The mask picks out one bit, since other status bits may be set in the same byte.
    EXPECT_EQ(Dev->LastResponseCodes().Status & TSimHartDevice::stMoreStatus, TSimHartDevice::stMoreStatus);
}

TEST_F(HARTSimCrossCheck, ExpandedCommandNumberBothWays)
{
    Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
    ASSERT_NO_FATAL_FAILURE(Identify());
    // Builds the request by hand. 1000 is 0x03E8 and does not fit the one-byte command field, so
    // the frame carries command 31 and the real number goes as two bytes at the front of the data.
    const TComError result = Exchange([this] {
        Dev->BeginLongSlaveFrame(Dev->Laddress(), 1000);
        return Dev->EndLongSlaveFrame();
    });
    EXPECT_EQ(Request.Command, 31);
    EXPECT_TRUE(RequestCommand.Expanded);
    EXPECT_EQ(RequestCommand.Number, 1000);
    // The answer is a sound frame in which the device refuses the command. Process reports that as
    // a frame error too, so the frame error value and the text are needed to tell the two apart.
    EXPECT_EQ(result, cerr_FRAMEERROR);
    EXPECT_EQ(Dev->GetLastFrameError(), hferr_NONE);
    EXPECT_EQ(Dev->HARTErrorStr(), "COMMAND NOT IMPLEMENTED!");
    EXPECT_EQ(Dev->CmdReceived(), 1000);
}

TEST_F(HARTSimCrossCheck, DamagedAnswersAreReportedAndChangeNothing)
{
    // Result is what Process returns and Error what it found wrong with the frame. They are
    // separate because a busy device sends a good frame, which gives a failed Result with
    // hferr_NONE.
    struct TCase
    {
        const char* Name;
        std::function<void(TSimHartFaults&)> Fault;
        TComError Result;
        THART_FRAMERROR Error;
    };
    const TCase cases[] = {
        {"garbage first", [](TSimHartFaults& f) { f.Garbage = QByteArray::fromHex("0012"); }, cerr_OK, hferr_NONE},
        {"bytes after", [](TSimHartFaults& f) { f.ExtraBytes = 2; }, cerr_OK, hferr_NONE},
        {"busy", [](TSimHartFaults& f) { f.Busy = true; }, cerr_FRAMEERROR, hferr_NONE},
        {"checksum", [](TSimHartFaults& f) { f.BadChecksum = true; }, cerr_FRAMEERROR, hferr_CRC},
        {"command", [](TSimHartFaults& f) { f.WrongCommand = true; }, cerr_FRAMEERROR, hferr_CMD},
        {"address", [](TSimHartFaults& f) { f.ForeignAddress = true; }, cerr_FRAMEERROR, hferr_LADDR},
        {"silent", [](TSimHartFaults& f) { f.Silent = true; }, cerr_FRAMEERROR, hferr_NOFRAME},
    };
    for (const TCase& c : cases) {
        SetUp();
        Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
        ASSERT_NO_FATAL_FAILURE(Identify());
        // Set after Identify, so that the identification gets through and the fault strikes the
        // one answer under test.
        Sim->Faults().Times = 1;
        c.Fault(Sim->Faults());
        // No measured value has been read yet, so this is the starting value of a fresh object; a
        // rejected answer that was decoded anyway would overwrite it.
        const Single before = Dev->MeasBlock()->PV();
        EXPECT_EQ(Exchange([this] { return Dev->RdPrimaryVariable(); }), c.Result) << c.Name;
        EXPECT_EQ(Dev->GetLastFrameError(), c.Error) << c.Name;
        if (c.Result != cerr_OK) {
            EXPECT_EQ(Dev->MeasBlock()->PV(), before) << c.Name;
        }
        if (std::string(c.Name) == "busy") {
            EXPECT_EQ(Dev->HARTErrorStr(), "DEVICE BUSY!");
        }
    }

    // A request damaged on the way: the device answers with its communication-error byte.
    SetUp();
    Sim = std::make_unique<TSimY320Device>(0x0A0B0C);
    ASSERT_NO_FATAL_FAILURE(Identify());
    // Flips the lowest bit of the last byte, the checksum. Bound after Identify, because it would
    // damage that request as well.
    Corrupt = [](QByteArray aWire) {
        aWire[aWire.size() - 1] = char(aWire.at(aWire.size() - 1) ^ 0x01);
        return aWire;
    };
    EXPECT_EQ(Exchange([this] { return Dev->RdPrimaryVariable(); }), cerr_FRAMEERROR);
    EXPECT_EQ(Dev->HARTErrorStr(), "CHK ERROR!");
    // The top bit marks a communication error as opposed to a response code, and 0x08 is the bit
    // for a failed checksum over the frame: 0x80 + 0x08 = 0x88.
    EXPECT_EQ(Dev->LastResponseCodes().Com_Error, 0x88);
}

// A scan with one device object for every address, as the network engine runs it: HART 7 devices at 1 and
// 20 and a HART 5 device between them, which leaves the identity's address range at 15.
TEST(HARTSimScan, DetectionBatchFindsEveryDeviceWhateverTheRevisionBefore)
{
    // The devices are declared before the network, which gets bare pointers to them; locals are
    // destroyed in reverse order, so the network goes first.
    std::unique_ptr<TSimHartDevice> first = CreateSimHartDevice(QStringLiteral("hart7"), 1, 0x000101);
    std::unique_ptr<TSimHartDevice> second = CreateSimHartDevice(QStringLiteral("tm450"), 2, 0x000202);
    std::unique_ptr<TSimHartDevice> far = CreateSimHartDevice(QStringLiteral("y320"), 20, 0x002020);
    TSimHartNetwork network;
    network.Attach(first.get());
    network.Attach(second.get());
    network.Attach(far.get());

    TOwnedPtr<THART_Generic> scan = CreateOwned<THART_Generic>(nullptr);
    std::set<int> found;
    std::set<int> identified;
    for (int address = 0; address <= 20; ++address) {
        // Has to reset the results of the address before: address 3 has no device, and success
        // flags left from address 2 would put 3 into the found set.
        scan->PrepareReadCmd000AndDevIDInfos(Byte(address), Byte(address));
        TBatchWalker walker(scan->BatchList());
        // Start and AfterAnswer name the next step, BuildRequest puts its frame into the device
        // object, and Process must have taken the answer before AfterAnswer is asked. Any result
        // other than bwr_Send ends the batch.
        for (auto step = walker.Start(); step == TBatchWalker::bwr_Send; step = walker.AfterAnswer()) {
            ASSERT_TRUE(walker.BuildRequest());
            TBufferType buffer{};
            Byte count = 0;
            ASSERT_TRUE(scan->GetOutgoingFrame(buffer, count));
            const QByteArray answer =
                Joined(network.Receive(QByteArray(reinterpret_cast<const char*>(buffer.data()), count)));
            // Nobody lives at this address, so the remaining steps of its batch are dropped.
            if (answer.isEmpty())
                break;
            ASSERT_EQ(scan->Process(reinterpret_cast<const Byte*>(answer.constData()), int(answer.size())), cerr_OK)
                << address << " " << scan->LastFrameErrorStr().toStdString();
        }
        if (scan->ReadCmd000SuccessfullOk())
            found.insert(address);
        if (scan->ReadCmd000TagDateRdSuccessfull() && scan->ReadCmd000MsgRdSuccessfull())
            identified.insert(address);
    }
    EXPECT_EQ(found, (std::set<int>{1, 2, 20}));
    EXPECT_EQ(identified, (std::set<int>{1, 2, 20}));
    // Address 20 is scanned last, so its type and tag are what the shared object holds now, with
    // nothing left of the HART 5 device before it.
    EXPECT_EQ(scan->DeviceIdentData()->TypeID(), 38716);
    EXPECT_EQ(scan->Tag(), "Y320");
}

} // namespace
