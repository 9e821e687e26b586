// The answer path of the Y320 driver: the extended variables (141), the factory id tables (170, 171),
// simulation (180), the test signal and relay test (182, 183), the totaliser clear (137), the factory reset
// (191), the calibration coefficients (202), the LF map and descriptor pages and the other tables of 144,
// the descriptor page write (145) and the echo list by pairs in calibration operating mode (136), each after
// its own request. Any received bytes are checked without harm, and an answer the driver refuses leaves
// what it decoded before untouched. See HARTAnswerFuzz.h for the input's layout; bit 0 of byte 0 switches
// calibration operating mode on.
#include "HARTAnswerFuzz.h"

#include "drivers/HARTQelY320.h"
#include "drivers/QelMakerCodes.h"
#include "drivers/Y320_MBlock.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "support/FakeEchoTransferSink.h"

namespace {

using TBuild = std::function<bool(THART_QelY320&)>;

// Gives the requests an input can choose from. The entry point takes Command modulo the list's
// size, so any command value lands on an entry: with these 20 entries, 23 picks index 3, the
// program version table. The order and the number of entries are thus part of the input format.
// One more entry at the end would already turn 23 into index 2, and stored inputs would then
// exercise other requests.
const std::vector<TBuild>& Requests()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays good. The lambdas capture nothing and carry no state from one input to the next.
    static const std::vector<TBuild> requests = {
        [](THART_QelY320& d) { return d.ReadDeviceVariablesExtCmd141(); },
        [](THART_QelY320& d) { return d.ReadFactoryID_BasicID(); },
        [](THART_QelY320& d) { return d.ReadFactoryID_AllExluseBasic(); },
        [](THART_QelY320& d) { return d.ReadFactoryID_ProgramVersionTable(); },
        [](THART_QelY320& d) { return d.WriteFactoryIDTables_CMD171(1, QStringLiteral("AB")); },
        [](THART_QelY320& d) { return d.WriteSimulationFromParameters(); },
        [](THART_QelY320& d) { return d.WriteHARTTestSignalMode(1); },
        [](THART_QelY320& d) { return d.WriteRelayTestMode(2); },
        [](THART_QelY320& d) { return d.ClearTOT1Cmd137(); },
        [](THART_QelY320& d) { return d.FactoryReset(QelMakerCodes::FactoryCode, 10); },
        [](THART_QelY320& d) { return d.ReadSweepControl_Cmd202(); },
        [](THART_QelY320& d) { return d.ReadTableByPageCmd144(4, 0); },
        [](THART_QelY320& d) { return d.ReadTableByPageCmd144(12, 0); },
        [](THART_QelY320& d) { return d.ReadTableByPageCmd144(12, 1); },
        [](THART_QelY320& d) { return d.ReadTableByPageCmd144(10, 0); },
        [](THART_QelY320& d) { return d.WriteThresholdDescriptorPage(); },
        [](THART_QelY320& d) { return d.RdEchoListPairCmd136(1); },
        [](THART_QelY320& d) { return d.ReadFactoryID_FlashID(); },
        [](THART_QelY320& d) { return d.ReadTableByPageCmd144(4, 2); },
        [](THART_QelY320& d) { return d.ReadTableByPageCmd144(11, 0); },
    };
    return requests;
}

// Appends eight words for each point, in list order. A list that gains or loses a point therefore
// changes the snapshot's length as well as its content: three points give 24 words, four give 32.
void AddItems(std::vector<std::uint64_t>& s, const TThresholdSettingsItems* aItems)
{
    for (int i = 0; i < aItems->Count(); ++i) {
        const TThresholdSettingsItem* item = aItems->GetItem(i);
        s.push_back(item->TSItemID());
        s.push_back(item->ADCValue());
        s.push_back(item->DevADCValue());
        s.push_back(item->DistCoarse());
        s.push_back(item->WidthCoarse());
        // The bit pattern is kept instead of a converted number. A conversion would cut 1.25 down
        // to 1 and hide small changes, and a NaN would not compare equal to itself.
        s.push_back(std::bit_cast<std::uint64_t>(item->DistValue()));
        s.push_back(item->ValueOkValid());
        s.push_back(item->Enabled());
    }
}

// Flattens what the driver and the echo store hold into one list of words, starting with the part
// fuzz::DecodedState supplies. Values are told apart by position alone, so the order must be the
// same on every call. A newly decoded field has to be added here, or a change to it goes
// unnoticed.
std::vector<std::uint64_t> DriverState(const THART_QelY320& aDev, const TFakeEchoTransferSink& aStore)
{
    std::vector<std::uint64_t> s = fuzz::DecodedState(aDev);
    s.push_back(aDev.ErrStat().error);
    s.push_back(aDev.ErrStat().status);
    const TQelY320VariablesExtHolder* h = aDev.VariablesExtHolder();
    for (double v : {h->PVValue(), h->LevelValue(), h->DistValue(), h->TOT1(), h->TOT2(), h->QVValue(),
                     h->P72Value_SelectedPeakAmplIndB()})
        s.push_back(std::bit_cast<std::uint64_t>(v));
    s.push_back(h->TOT1Int64MiliLiter());
    s.push_back(h->WarningBits());
    const TDeviceFactoryIDTablesDataHolder* id = aDev.FactoryIDTables();
    s.push_back(id->Valid());
    s.push_back(id->FWFeatureSubCode());
    // Texts of varying length become one word, which keeps the later positions fixed. qHash
    // without a seed argument gives the same result for the same text, so two snapshots can be
    // compared.
    s.push_back(qHash(id->PartNumber() + id->QelmaroSerialNumber() + id->ElteroSzam() + id->SensorSerialNumber()));
    s.push_back(qHash(id->ProgramVersionTableBytes() + id->FlashIDTableBytes()));
    s.push_back(aDev.DeviceIdentData()->SubTypeID());
    for (int p : {84, 85, 86, 87, 88})
        s.push_back(std::bit_cast<std::uint64_t>(aDev.GetParam(p).Value));
    const TThresholdCurveDescriptorSettings* desc = aDev.ThresholdCurveDescriptorSettings();
    s.push_back(desc->Valid());
    s.push_back(desc->InitedValue());
    s.push_back(desc->Gain());
    for (const TTHSettingsType* set : {desc->UserSettingsSet(), desc->CalSettingsSet()}) {
        s.push_back(set->Valid());
        s.push_back(set->Enabled());
        s.push_back(std::bit_cast<std::uint64_t>(set->GainMultipliers1()));
        AddItems(s, set->MainThresholdSettings()->ThresholdSettingsItems());
        AddItems(s, set->MaskThresholdSettings()->ThresholdSettingsItems());
    }
    // What an answer passes on to the echo store counts as decoded content too, so the store is
    // part of the state next to the driver's own fields.
    s.push_back(aStore.Rows.size());
    s.push_back(aStore.Maps[0].Samples.size());
    s.push_back(aStore.Maps[0].OneSampleDistValid);
    s.push_back(std::bit_cast<std::uint64_t>(aStore.Maps[0].OneSampleDistance));
    for (const TEchoInfoParamValues& p : aStore.InfoParams) {
        s.push_back(std::bit_cast<std::uint64_t>(p.Value));
        s.push_back(p.ValueValid);
    }
    s.push_back(aStore.ThresholdMapItems->Count());
    s.push_back(aStore.Refresh);
    s.push_back(std::uint64_t(aDev.MaxPossibleThreholdADValue()));
    return s;
}

} // namespace

// Every input gets a new driver, so the outcome depends on its bytes alone and can be repeated.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::THARTFuzzInput input;
    if (!fuzz::SplitHARTInput(data, size, input))
        return 0;
    TOwnedPtr<THART_QelY320> dev(Create<THART_QelY320>(nullptr));
    auto store = std::make_unique<TFakeEchoTransferSink>();
    // The plain pointer has to be taken before the move below, which leaves store empty. It is
    // good for as long as the driver keeps the store, and the snapshot lambda reads through it.
    TFakeEchoTransferSink* sink = store.get();
    for (int number : {3, 4, 5, 10, 11, 29, 70, 71, 72, 73, 74, 75, 31})
        sink->AddInfoParam(number, number, 0);
    dev->SetEchoInfoStorageHolder(std::move(store));
    TDevice identity;
    // Only the HART revision follows the input, 7 or 5. The rest of the identity is fixed.
    identity.DevHARTType = input.Hart7 ? 7 : 5;
    identity.DevFactID = 151;
    identity.DevTypeID = 38716;
    identity.DevID = 0x0A0B0C;
    identity.Saddress = 3;
    dev->SetDeviceIDData(identity);
    // Filling comes before the primary and calibration settings, so it runs under the same
    // settings whichever the input asks for.
    fuzz::FillKnownContent(*dev);
    dev->SetPrimary(!input.Secondary);
    dev->SetDeviceCalUzemMod((input.Device & 1) != 0);

    const std::vector<TBuild>& requests = Requests();
    // A request the driver does not build has no answer to check, so the input ends here.
    if (!requests[input.Command % requests.size()](*dev))
        return 0;
    // The lambda captures by reference and reads the driver when it is called, not when it is
    // passed, so calls before and after an answer can show different states.
    fuzz::CheckAnswer(*dev, input, [&] { return DriverState(*dev, *sink); });
    return 0;
}
