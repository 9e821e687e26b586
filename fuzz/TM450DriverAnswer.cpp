// The answer path of the TM450 driver after one of its own or a universal request: any received bytes are
// checked without harm, the volume table never grows past its 20 points whatever count an answer reports,
// the oscilloscope windows stay inside their array, and an answer the driver refuses leaves the parameter
// list, the volume table and the histories as they were. See HARTAnswerFuzz.h for the input's layout.
#include "HARTAnswerFuzz.h"

#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"

namespace {

using TBuild = std::function<bool(THART_QelTM450&)>;

// Holds the requests by position, and Command modulo the 32 entries selects one: 42 gives index
// 10, RdVTPoint(2). Calls that appear more than once differ in their argument, and each variant is
// an entry of its own so that an input can reach it. Adding or moving an entry changes which
// request a stored input stands for.
const std::vector<TBuild>& Requests()
{
    static const std::vector<TBuild> requests = {
        [](THART_QelTM450& d) { return d.RdCurrAndFourDVar(); },
        [](THART_QelTM450& d) { return d.RdAllAdditionalTransmitteStatus(); },
        [](THART_QelTM450& d) { return d.RdPVOutputInfo(); },
        [](THART_QelTM450& d) { return d.RdTransmitterVarInfo(1); },
        [](THART_QelTM450& d) { return d.RdTransmitterVarInfo(3); },
        [](THART_QelTM450& d) { return d.RdParam(); },
        [](THART_QelTM450& d) { return d.WrParam(); },
        [](THART_QelTM450& d) { return d.RdParamPairs(1); },
        [](THART_QelTM450& d) { return d.RdParamPairs(3); },
        [](THART_QelTM450& d) { return d.SetResetPassword_TransN0(); },
        [](THART_QelTM450& d) { return d.RdVTPoint(2); },
        [](THART_QelTM450& d) { return d.RdVTPointNumber(); },
        [](THART_QelTM450& d) { return d.WrVTPointNumber(); },
        [](THART_QelTM450& d) { return d.GetDynamicMagGains(); },
        [](THART_QelTM450& d) { return d.InputDistance(); },
        [](THART_QelTM450& d) { return d.RdInfoOnPulses(); },
        [](THART_QelTM450& d) { return d.GetAuthorisationSpec(0x1234); },
        [](THART_QelTM450& d) { return d.RdIdentificationNumbers(0); },
        [](THART_QelTM450& d) { return d.RdIdentificationNumbers(3); },
        [](THART_QelTM450& d) { return d.RdIdentificationNumbers(5); },
        [](THART_QelTM450& d) { return d.WrIdentificationNumbers(3); },
        [](THART_QelTM450& d) { return d.RdNonFloatServiceItems(); },
        [](THART_QelTM450& d) { return d.RdFactoryParamPairs(3); },
        [](THART_QelTM450& d) { return d.ResetCustumerParameters(); },
        [](THART_QelTM450& d) { return d.ReadProbeLengthResults(); },
        [](THART_QelTM450& d) { return d.ReadOffsetValueResults(); },
        [](THART_QelTM450& d) { return d.OscilloscopeFNC(9, 4, 1); },
        [](THART_QelTM450& d) { return d.ReadVoltagesResults(); },
        [](THART_QelTM450& d) { return d.RdStatusHistory(); },
        [](THART_QelTM450& d) { return d.RdMeasureStatusHistory(); },
        [](THART_QelTM450& d) { return d.OscilloscopeFNC_FORORVIX(0, 2); },
        [](THART_QelTM450& d) { return d.OscilloscopeFNC_FORORVIX(1, 1); },
    };
    return requests;
}

// Collects the driver's state as words in a fixed order. The parameter list and the volume table
// vary in length, so a change in their size also moves everything that follows them, and the two
// snapshots differ.
std::vector<std::uint64_t> DriverState(const THART_QelTM450& aDev)
{
    std::vector<std::uint64_t> s = fuzz::DecodedState(aDev);
    const TParameterItems* params = aDev.ParameterData()->Parameters();
    // Each parameter gives its value bits and a hash of its text, so a change in either one shows.
    for (int i = 0; i < params->Count(); ++i) {
        const TParameterItem* item = params->GetItem(i);
        s.push_back(item->ValueBits());
        s.push_back(qHash(item->ValueInStr()));
    }
    const TVMTHolder* table = aDev.VMT_Table();
    // The size goes in ahead of the rows, so a table that has grown or shrunk shows at this word
    // already.
    s.push_back(Cardinal(table->GetTableSize()));
    for (int i = 0; i < table->GetTableSize(); ++i) {
        fuzz::PutFloatBits(s, table->GetItem(i)->InputValue());
        fuzz::PutFloatBits(s, table->GetItem(i)->OutputValue());
    }
    s.push_back(qHash(aDev.GetPassword()));
    s.push_back(aDev.GetServicePassword());
    s.push_back(aDev.ServicePasswordIsCorrect());
    // Packs a record into one word with the error type above the low eight bits: status 0x12 with
    // type 0x03 gives 0x0312.
    for (const TStatusHistoryType_oneRecord& record : aDev.GetStatusHistoryField())
        s.push_back(record.ErStatus | (record.ErrorType << 8));
    for (TMeasureStatusType state : aDev.GetMeasureStatusHistoryField())
        s.push_back(state);
    const TOscilloscopeDataHolderForOrvix* osc = aDev.OscilloscopeORVIX();
    s.push_back(Cardinal(osc->BlocksNumber()));
    s.push_back(osc->NumberOfBlocks());
    // Records only whether a probe length is present, as 1 or 0, so an empty optional is never
    // read.
    s.push_back(aDev.GetNewProbeLength().has_value());
    // The device number of the long address belongs to the state as well: a refused answer must
    // not give the driver another device to talk to.
    s.push_back(aDev.Laddress().DeviceID());
    return s;
}

} // namespace

// Sets up the driver in steps that build on each other: the identity first, then known content,
// then a small volume table, and only then the request whose answer the input supplies.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::THARTFuzzInput input;
    if (!fuzz::SplitHARTInput(data, size, input))
        return 0;
    // The driver is borrowed from the device object, so device has to stay in scope for as long as
    // dev is used.
    TOwnedPtr<TDev_HartQelTM450> device = CreateOwned<TDev_HartQelTM450>(nullptr, 1, 0);
    THART_QelTM450* dev = device->TM450Driver();
    TDevice identity;
    identity.DevHARTType = input.Hart7 ? 7 : 5;
    identity.DevFactID = 69;
    identity.DevTypeID = 236;
    identity.DevID = 0x0A0B0C;
    identity.Saddress = 3;
    dev->SetDeviceIDData(identity);
    fuzz::FillKnownContent(*dev);
    dev->SetPrimary(!input.Secondary);
    // A table of a few points, so that a point answer has somewhere to go.
    fuzz::Exchange(*dev, [&] { return dev->RdVTPointNumber(); }, {0, 0, 3});

    const std::vector<TBuild>& requests = Requests();
    // This must be the last request built before the check, because the input's bytes are taken as
    // the answer to it. The exchange that sets up the table therefore comes earlier.
    if (!requests[input.Command % requests.size()](*dev))
        return 0;
    fuzz::CheckAnswer(*dev, input, [&] { return DriverState(*dev); });
    // Holds for accepted and refused answers alike. An answer that reports 200 points must still
    // leave no more than VMTMaxPoints rows.
    fuzz::Check(dev->VMT_Table()->GetTableSize() <= THART_QelTM450::VMTMaxPoints, "the volume table keeps its limit");
    std::array<Byte, TM450OscFrameSize> frame{};
    Byte last = 0;
    // Visits windows 0, 51, 102, 153, 204 and 255 with second arguments 0 to 5, so both ends of
    // the byte range are covered. The counter is an int because a Byte would wrap from 255 to 50
    // and the loop would never end. The results are not looked at: the calls are there to exercise
    // the array access.
    for (int window = 0; window < 256; window += 51)
        dev->GetOscWindow(Byte(window), Byte(window / 51), frame, last);
    return 0;
}
