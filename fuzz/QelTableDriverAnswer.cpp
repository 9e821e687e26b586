// The answer path of the table-page driver: page answers of every table (parameters, linearisation, echo
// list, the four echo maps, a descendant's table), the echo list by row, the sweep control block, the
// one-shot sweep, the feature flags and the extended variables, each after its own request. Any received
// bytes are checked without harm, and an answer the driver refuses leaves what it decoded before untouched.
// See HARTAnswerFuzz.h for the input's layout; byte 0 is not used.
#include "HARTAnswerFuzz.h"

#include "drivers/HARTQelGenWithRWTableCommands.h"
#include "drivers/QelMakerCodes.h"
#include "parameters/FeaturesFlagsHolder.h"
#include "service/VMTContainer.h"
#include "support/FakeEchoTransferSink.h"

namespace {

// Fixes the answers that would otherwise depend on a particular device, so that the requests below
// do not hinge on its firmware. The inherited constructors let Create build it like its base.
class TFuzzTableDriver : public THART_QelGenWithRWTableCmds
{
public:
    using THART_QelGenWithRWTableCmds::THART_QelGenWithRWTableCmds;

protected:
    bool ReadFwVersionParameter() override { return RdParam(96); }
    // Passes whatever was read; no version value is looked at.
    Byte ProcessFwVersionParameters() override { return bcc_PassThis; }
    bool IsFastTableByPageReadWriteModeSupported() override { return true; }
};

using TBuild = std::function<bool(TFuzzTableDriver&)>;

// Page requests use 0 to 7 and 12 as first argument, and second arguments up to 200. Position
// matters as it does for any such table: with 23 entries, command 25 selects entry 2,
// ReadTableByPageCmd144(1, 0). A changed order or count gives stored inputs another meaning.
const std::vector<TBuild>& Requests()
{
    static const std::vector<TBuild> requests = {
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(0, 0); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(0, 9); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(1, 0); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(1, 3); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(2, 0); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(3, 0); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(3, 1); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(4, 0); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(5, 1); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(6, 0); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(7, 200); },
        [](TFuzzTableDriver& d) { return d.ReadTableByPageCmd144(12, 0); },
        [](TFuzzTableDriver& d) { return d.WriteTableByPageCmd145(12, 0); },
        [](TFuzzTableDriver& d) { return d.WriteTableByPageCmd145(0, 0); },
        [](TFuzzTableDriver& d) { return d.RdEchoListPairCmd136(0); },
        [](TFuzzTableDriver& d) { return d.RdEchoListPairCmd136(2); },
        [](TFuzzTableDriver& d) { return d.ReadDeviceVariablesExtCmd141(); },
        [](TFuzzTableDriver& d) { return d.StartSweepOneShootModeOn(); },
        [](TFuzzTableDriver& d) { return d.ReadSweepControl_Cmd202(); },
        [](TFuzzTableDriver& d) { return d.WriteSweepControl_Cmd203(8, 3); },
        [](TFuzzTableDriver& d) { return d.ReadFeatureFlags(); },
        [](TFuzzTableDriver& d) { return d.SetFeatureFlags_Cmd206(QelMakerCodes::FactoryCode, 1, 5); },
        [](TFuzzTableDriver& d) { return d.RdParam(5); },
    };
    return requests;
}

// The store is described along with the driver because echo rows and maps are kept there. A
// picture of the driver alone would miss a refused answer that had already delivered part of its
// data.
std::vector<std::uint64_t> DriverState(const TFuzzTableDriver& aDev, const TFakeEchoTransferSink& aStore)
{
    std::vector<std::uint64_t> s = fuzz::DecodedState(aDev);
    s.push_back(aDev.ErrStat().error);
    s.push_back(aDev.ErrStat().status);
    for (int index : {0, 5, 9, 90, 99}) {
        const THART_QelGenericParamItem item = aDev.GetParam(index);
        s.push_back(std::bit_cast<std::uint64_t>(item.Value));
        s.push_back(item.Attrib);
        s.push_back(item.DimCode);
    }
    s.push_back(Cardinal(aDev.VMT_Table()->GetTableSize()));
    // The conversion wraps a negative number instead of losing it: -1 would become the largest
    // 64-bit value and stay distinct from page 0.
    s.push_back(std::uint64_t(aDev.LastTableSuccessRWPageIndex()));
    s.push_back(std::uint64_t(aDev.PossibleTablePageCount()));
    s.push_back(aStore.Rows.size());
    for (const TFakeEchoTransferSink::TMap& map : aStore.Maps) {
        // A map is represented by its sample count and the bits of its sample distance.
        s.push_back(map.Samples.size());
        s.push_back(std::bit_cast<std::uint64_t>(map.OneSampleDistance));
    }
    s.push_back(aStore.Refresh);
    const TSweepControlDataSettingsHolder* sweep = aDev.SweepControlDataSettings();
    s.push_back(sweep->FrequencyInHz());
    // The time is compared too, so a refused answer may not even mark the sweep settings as
    // updated.
    s.push_back(std::bit_cast<std::uint64_t>(sweep->LastUpdateTime()));
    s.push_back(aDev.DevFeatureFlagsHolder()->FeatureFlagsValue());
    s.push_back(aDev.DevFeatureFlagsHolder()->UsedOn());
    s.push_back(aDev.StartSweepRemainingCycleCount());
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::THARTFuzzInput input;
    if (!fuzz::SplitHARTInput(data, size, input))
        return 0;
    TOwnedPtr<TFuzzTableDriver> dev(Create<TFuzzTableDriver>(nullptr));
    auto store = std::make_unique<TFakeEchoTransferSink>();
    // The plain pointer is taken before the move below, which leaves store empty. From then on the
    // driver's side owns the sink, so the pointer may be used only while dev lives and keeps this
    // holder.
    TFakeEchoTransferSink* sink = store.get();
    for (int number : {3, 7, 64, 67, 68, 98, 29, 30, 31, 32, 33, 34, 65})
        sink->AddInfoParam(number, number, 0);
    // Index 12 is the last of the thirteen parameters added above, number 65. Inserting or
    // removing a number in that list would give the unit code to another parameter, or reach past
    // the end.
    sink->InfoParams[12].ValueUnitCode = 21;
    // The store has to be in place before a request is made, so that echo answers have somewhere
    // to go.
    dev->SetEchoInfoStorageHolder(std::move(store));
    TDevice identity;
    identity.DevHARTType = input.Hart7 ? 7 : 5;
    identity.DevFactID = 151;
    identity.DevTypeID = input.Hart7 ? 38716 : 0x3C;
    identity.DevID = 0x0A0B0C;
    identity.Saddress = 3;
    dev->SetDeviceIDData(identity);
    // Known content comes before the request, giving a refused answer something to spoil.
    fuzz::FillKnownContent(*dev);
    dev->SetPrimary(!input.Secondary);
    // One digit is defined up front, so the feature flag requests work with a holder that is not
    // empty.
    dev->DevFeatureFlagsHolder()->FeatureFlagsDigits()->AddNewItem(1, 0, 3, true, true, QStringLiteral("d1"));

    const std::vector<TBuild>& requests = Requests();
    // A request that returns false ends the run, since there is then no exchange an answer could
    // belong to.
    if (!requests[input.Command % requests.size()](*dev))
        return 0;
    // Both objects are captured by reference, so every call reads the current driver and sink
    // together.
    fuzz::CheckAnswer(*dev, input, [&] { return DriverState(*dev, *sink); });
    return 0;
}
