// The answer path of the maker's drivers: the maker-generic driver and the family drivers (echo map, Lx330,
// LN330, LP330, Y310), after one of their own or a universal request. Any received bytes are checked without
// harm, and an answer a driver refuses leaves what it decoded before untouched. See HARTAnswerFuzz.h for the
// input's layout; byte 0 picks the driver.
#include "HARTAnswerFuzz.h"

#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelGenWithEchoMap.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelLx330.h"
#include "drivers/HARTQelY310.h"
#include "echo/EchomapContainer.h"
#include "service/VMTContainer.h"

namespace {

// The remainder maps any byte to one of six drivers: 7 gives 1, the echo map driver, and 5 falls
// to the default. The caller owns the driver through the generic type, so family requests have to
// find the real type by a cast.
TOwnedPtr<THART_QelGeneric> CreateDriver(Byte aPick)
{
    switch (aPick % 6) {
    case 0: return TOwnedPtr<THART_QelGeneric>(Create<THART_QelGeneric>(nullptr));
    case 1: return TOwnedPtr<THART_QelGeneric>(Create<THART_QelGenWithEchoMap>(nullptr));
    case 2: return TOwnedPtr<THART_QelGeneric>(Create<THART_QelLx330>(nullptr));
    case 3: return TOwnedPtr<THART_QelGeneric>(Create<THART_QelLN330>(nullptr));
    case 4: return TOwnedPtr<THART_QelGeneric>(Create<THART_QelLP330>(nullptr));
    default: return TOwnedPtr<THART_QelGeneric>(Create<THART_QelY310>(nullptr));
    }
}

using TBuild = std::function<bool(THART_QelGeneric&)>;

// The table is built once, on the first call. An entry's position is what the input's command
// selects: with 27 entries, command 30 takes entry 3, RdAllAdditionalTransmitteStatus. Adding,
// removing or moving entries therefore changes which request a stored input stands for.
const std::vector<TBuild>& Requests()
{
    static const std::vector<TBuild> requests = {
        [](THART_QelGeneric& d) { return d.RdUniqueID(3); },
        [](THART_QelGeneric& d) { return d.RdPrimaryVariable(); },
        [](THART_QelGeneric& d) { return d.RdCurrAndFourDVar(); },
        [](THART_QelGeneric& d) { return d.RdAllAdditionalTransmitteStatus(); },
        [](THART_QelGeneric& d) { return d.RdDevVar_Vol(); },
        [](THART_QelGeneric& d) { return d.RdDevVar_Flow(); },
        [](THART_QelGeneric& d) { return d.EnterRemote(); },
        [](THART_QelGeneric& d) { return d.ExitRemote(); },
        [](THART_QelGeneric& d) { return d.RdParam(5); },
        [](THART_QelGeneric& d) { return d.WrParam(5); },
        [](THART_QelGeneric& d) { return d.RdSpecP00Param(); },
        [](THART_QelGeneric& d) { return d.LdDefault(1); },
        [](THART_QelGeneric& d) { return d.RdVMTPair(1); },
        [](THART_QelGeneric& d) { return d.WrVMTPair(1); },
        [](THART_QelGeneric& d) { return d.WritePassword(); },
        [](THART_QelGeneric& d) { return d.WriteQelDevIDCmd140(0x1234, 0x0A0B0D); },
        [](THART_QelGeneric& d) { return d.WriteQelDevIDCmd140(0x1234, 0); },
        [](THART_QelGeneric& d) { return d.RdSensCalTableItem(2); },
        [](THART_QelGeneric& d) { return d.WrSensCalTableItem(2, false); },
        [](THART_QelGeneric& d) { return d.DelSensCalTableItem(2); },
        [](THART_QelGeneric& d) { return d.ClearSensorInfo(0); },
        [](THART_QelGeneric& d) { return d.FactoryReset(0x5A5A, 1); },
        [](THART_QelGeneric& d) {
            // The cast gives null for a driver without an echo map. The entry then returns false,
            // which ends the run before any answer is offered. The family entries below work the
            // same way.
            auto* echo = dynamic_cast<THART_QelGenWithEchoMap*>(&d);
            return echo && echo->RdEchoMapPair(0);
        },
        [](THART_QelGeneric& d) {
            auto* echo = dynamic_cast<THART_QelGenWithEchoMap*>(&d);
            return echo && echo->RdEchoMapPair(1);
        },
        [](THART_QelGeneric& d) {
            auto* lx = dynamic_cast<THART_QelLx330*>(&d);
            return lx && lx->ClearTOT1();
        },
        [](THART_QelGeneric& d) {
            auto* ln = dynamic_cast<THART_QelLN330*>(&d);
            return ln && ln->SimulationCmd180();
        },
        [](THART_QelGeneric& d) {
            auto* y = dynamic_cast<THART_QelY310*>(&d);
            return y && y->RdDeviceVariablesExt_Y310_CMD141();
        },
    };
    return requests;
}

// The generic state, and what the maker's decoders keep: error and status words, the maker's measured values,
// the entry of the parameter table asked for, the linearisation, sensor and echo tables.
std::vector<std::uint64_t> DriverState(const THART_QelGeneric& aDev)
{
    // The values have no labels, so two pictures are comparable only because they are taken in the
    // same order from the same driver.
    std::vector<std::uint64_t> s = fuzz::DecodedState(aDev);
    s.push_back(aDev.ErrStat().error);
    s.push_back(aDev.ErrStat().status);
    const THART_QelGenericMeasBlock* m = aDev.GetMeasBlock();
    fuzz::PutFloatBits(s, m->LEV());
    fuzz::PutFloatBits(s, m->LEVpercent());
    fuzz::PutFloatBits(s, m->GetDist());
    // bit_cast compiles only for types of equal size, so it serves the 64-bit values. Comparing
    // bits also lets a NaN equal itself.
    s.push_back(std::bit_cast<std::uint64_t>(m->TOT1()));
    s.push_back(std::bit_cast<std::uint64_t>(m->TOT2()));
    s.push_back(m->es().error);
    // Entry 5 is the one that RdParam(5) and WrParam(5) ask for, so a refused answer to either
    // must leave it alone.
    for (int index : {5, 84, 85, 86, 87}) {
        const THART_QelGenericParamItem item = aDev.GetParam(index);
        s.push_back(std::bit_cast<std::uint64_t>(item.Value));
        s.push_back(item.Attrib);
        s.push_back(item.DimCode);
    }
    s.push_back(aDev.SpecP00ParamItem().DimCode);
    s.push_back(std::bit_cast<std::uint64_t>(aDev.SpecP00ParamItem().Value));
    s.push_back(Cardinal(aDev.VMT_Table()->GetTableSize()));
    s.push_back(aDev.SensorTable().Total);
    // The number of values pushed follows the number of items, so a grown or shortened table makes
    // the pictures differ in length too.
    for (const THART_QelGenSENSItem& item : aDev.SensorTable().Items) {
        s.push_back(item.Index);
        fuzz::PutFloatBits(s, item.UnCal);
    }
    // The driver's type is fixed for the whole run, so this value is present in every picture of a
    // run or in none.
    if (const auto* echo = dynamic_cast<const THART_QelGenWithEchoMap*>(&aDev))
        s.push_back(Cardinal(echo->EchoMapHolder()->GetTableSize()));
    s.push_back(aDev.LastRDWRNewIndex());
    // Covers the WriteQelDevIDCmd140 requests as well: a refused answer must not give the driver
    // another device ID.
    s.push_back(aDev.Laddress().DeviceID());
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::THARTFuzzInput input;
    // An input that cannot be split ends here, before a driver is created.
    if (!fuzz::SplitHARTInput(data, size, input))
        return 0;
    TOwnedPtr<THART_QelGeneric> dev = CreateDriver(input.Device);
    TDevice identity;
    identity.DevHARTType = input.Hart7 ? 7 : 5;
    identity.DevFactID = 151;
    // The two IDs belong together: 38716 is 151 * 256 + 60, the DevFactID in the high byte and
    // 0x3C in the low one. HART 7 uses this two-byte device type, while HART 5 has a single byte
    // for it.
    identity.DevTypeID = input.Hart7 ? 38716 : 0x3C;
    identity.DevID = 0x0A0B0C;
    identity.Saddress = 3;
    dev->SetDeviceIDData(identity);
    // Filled before the request, so that a refused answer has known content it could damage. On an
    // empty driver, a wrongly cleared value could go unseen.
    fuzz::FillKnownContent(*dev);
    dev->SetPrimary(!input.Secondary);

    const std::vector<TBuild>& requests = Requests();
    // The request has to come first, because the answer is judged as the reply to it. A request
    // the driver does not make, such as ClearTOT1 on a driver other than the Lx330 kind, leaves
    // nothing to answer.
    if (!requests[input.Command % requests.size()](*dev))
        return 0;
    // The lambda holds a reference, so each call describes the driver as it is at that moment, not
    // as it was here.
    fuzz::CheckAnswer(*dev, input, [&] { return DriverState(*dev); });
    return 0;
}
