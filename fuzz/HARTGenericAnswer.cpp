// The answer path of the generic HART device object: after any of its requests, any received bytes are
// checked without harm, and an answer it refuses leaves what it decoded before untouched. See HARTAnswerFuzz.h
// for the input's layout.
#include "HARTAnswerFuzz.h"

#include <QString>

namespace {

using TBuild = std::function<bool(THART_Generic&)>;

// The fuzz input picks an entry by its position, as Command modulo the list's size. With these 43
// entries a Command of 45 gives 45 % 43 = 2, RdPrimaryVariable. Adding, removing or moving an
// entry therefore makes inputs saved earlier exercise other requests.
const std::vector<TBuild>& Requests()
{
    // Built on the first call and kept for the whole process. The lambdas capture nothing and get
    // the device as an argument, so the table carries no state from one run to the next.
    static const std::vector<TBuild> requests = {
        [](THART_Generic& d) { return d.RdUniqueID(3); },
        [](THART_Generic& d) { return d.ReadUniqueIDWithLongAddress(); },
        [](THART_Generic& d) { return d.RdPrimaryVariable(); },
        [](THART_Generic& d) { return d.RdCurrentPercentOfRange(); },
        [](THART_Generic& d) { return d.RdCurrAndFourDVar(); },
        [](THART_Generic& d) { return d.WrPollAddr(); },
        [](THART_Generic& d) { return d.ReadLoopConfiguration(); },
        [](THART_Generic& d) { return d.ReadDynamicVariableClassifications(); },
        [](THART_Generic& d) { return d.ReadDeviceVariablesWithStatus(3, 0, 1, 2); },
        [](THART_Generic& d) { return d.RdUniqueIDWithTAG(QStringLiteral("TAG")); },
        [](THART_Generic& d) { return d.RdMessage(); },
        [](THART_Generic& d) { return d.RdTagDescDate(); },
        [](THART_Generic& d) { return d.RdPVSensorInfo(); },
        [](THART_Generic& d) { return d.RdPVOutputInfo(); },
        [](THART_Generic& d) { return d.RdFinallAssNum(); },
        [](THART_Generic& d) { return d.WrMessage(); },
        [](THART_Generic& d) { return d.WrTagDescDate(); },
        [](THART_Generic& d) { return d.WrFinallAssNum(); },
        [](THART_Generic& d) { return d.ReadLongTag(); },
        [](THART_Generic& d) { return d.ReadUniqueIDWithLongTag(QStringLiteral("LONG TAG")); },
        [](THART_Generic& d) { return d.WriteLongTag(); },
        [](THART_Generic& d) { return d.RDTransVars(2, 0, 1); },
        [](THART_Generic& d) { return d.WrDampingvalue(); },
        [](THART_Generic& d) { return d.WrPVRangeValue(); },
        [](THART_Generic& d) { return d.SetupUpperRangeValue(); },
        [](THART_Generic& d) { return d.SetupLowerRangeValue(); },
        [](THART_Generic& d) { return d.ResetConfigChangedFlag(7); },
        [](THART_Generic& d) { return d.EEPROM_Control(0); },
        [](THART_Generic& d) { return d.EnterExitFixCurrentMode(12.0f); },
        [](THART_Generic& d) { return d.PerformMasterReset(); },
        [](THART_Generic& d) { return d.SetPrimaryVariableZero(); },
        [](THART_Generic& d) { return d.WrPrimaryVariableUnits(45); },
        [](THART_Generic& d) { return d.TrimDACZero(4.0f); },
        [](THART_Generic& d) { return d.TrimDACGain(20.0f); },
        [](THART_Generic& d) { return d.RdAllAdditionalTransmitteStatus(); },
        [](THART_Generic& d) { return d.ReadAdditionalTransmitteStatus(4); },
        [](THART_Generic& d) { return d.WrPVSensorSerialNumber(0x123456); },
        [](THART_Generic& d) { return d.RdDynamicVarAssign(); },
        [](THART_Generic& d) { return d.WrDynamicVarAssign(); },
        [](THART_Generic& d) { return d.WrTransmitterVarUnits(0, 45); },
        [](THART_Generic& d) { return d.RdTransmitterVarInfo(0); },
        [](THART_Generic& d) { return d.WrNumberOfResponsePreambles(5); },
        // A command number above 253: command 31 on a HART 7 device.
        [](THART_Generic& d) {
            // 300 is 0x012C and does not fit in one byte. The frame is built here by hand, and the
            // result of closing it serves as the entry's success flag like that of the other
            // requests.
            d.BeginLongSlaveFrame(d.Laddress(), 300);
            return d.EndLongSlaveFrame();
        },
    };
    return requests;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::THARTFuzzInput input;
    if (!fuzz::SplitHARTInput(data, size, input))
        return 0;
    // A new device for each input, so a failure can be repeated from that input alone.
    TOwnedPtr<THART_Generic> dev(Create<THART_Generic>(nullptr));
    TDevice identity;
    // The identity is set before any request is built, since requests may use it for the address.
    // The HART 7 type 38716 is 0x973C: it needs two bytes, and its high byte 0x97 is the 151 given
    // as DevFactID.
    identity.DevHARTType = input.Hart7 ? 7 : 5;
    identity.DevFactID = input.Hart7 ? 151 : 0x26;
    identity.DevTypeID = input.Hart7 ? 38716 : 0x0F;
    identity.DevID = 0x0A0B0C;
    identity.Saddress = 3;
    dev->SetDeviceIDData(identity);
    // Without known content, an answer that wrongly cleared a value could pass for one that
    // changed nothing.
    fuzz::FillKnownContent(*dev);
    dev->SetPrimary(!input.Secondary);

    const std::vector<TBuild>& requests = Requests();
    // A request that reports failure leaves no answer to check, so the run ends here.
    if (!requests[input.Command % requests.size()](*dev))
        return 0;
    // The state is handed over as a callable, so it can be taken afresh at different moments and
    // compared. It refers to the local device and must not outlive this call.
    fuzz::CheckAnswer(*dev, input, [&] { return fuzz::DecodedState(*dev); });
    return 0;
}
