// THART_QelGenWithRWTableCmds: the echo list and echo map transfers into the device's echo store, the echo
// info parameters, the window infos of the maps and the device data of the store's ".dat" header.
#include "drivers/HARTQelGenWithRWTableCommands.h"

#include "drivers/ReadWritePageListItemsHolder.h"
#include "drivers/logdBFnc.h"
#include "hart/ValueConvert.h"
#include "platform/XmlDoc.h"

#include <cmath>

namespace {

// The three byte counts are the least answer length each decoder accepts before it reads a byte.
// The decoders read 16 bytes of a pair, 6 + 3 + 10 * 8 = 89 of a list page and 6 + 2 + 40 * 3 =
// 128 of a map page, so each limit lies two above what is read. A last page that is only partly
// filled must still have the full length.
constexpr int EchoPairByteCount = 18;
constexpr int EchoListPageByteCount = 91;
constexpr int EchoMapPageByteCount = 130;
constexpr int PageHeadSize = 6;
constexpr int RowsPerPage = 10;
// Must stay twice SampleGroupsPerPage, as each group of three bytes holds two samples; the page
// count and the index of a page's first sample both rest on it.
constexpr int SamplesPerPage = 80;
constexpr int SampleGroupsPerPage = 40;
constexpr Byte UnitMetre = 45;
constexpr Byte UnitFoot = 44;
constexpr Byte UnitMetrePerSecond = 21;
constexpr Byte UnitFootPerSecond = 20;
constexpr Byte UnitDegC = 32;
// Passed to MarkEchoInfoParamsForTransfer in place of -1 once the info parameters have been read
// successfully for the first time.
constexpr Integer EchoInfoParamGroupRefresh = 2;
constexpr int WindowWidthSamples = 15;
constexpr double WindowHeight = 4096;

// Clamps instead of wrapping, because the batch steps count pages in a Byte: 300 pages become 255,
// where a plain cast would give 44. Zero and negative counts give 0.
Byte PageCountByte(Integer aCount)
{
    return aCount <= 0 ? Byte(0) : aCount > 255 ? Byte(255) : Byte(aCount);
}

} // namespace

// Two 12-bit samples share three bytes: the middle byte holds the high four bits of the first
// sample in its low half and those of the second in its high half. The bytes 0x34, 0xA2, 0x7F give
// 0x234 = 564 and 0xA7F = 2687.
void UnpackEchoMapSamples(const Byte* aGroup, Word& aFirst, Word& aSecond)
{
    aFirst = Word(aGroup[0] + 256 * (aGroup[1] & 0x0F));
    aSecond = Word(aGroup[2] + 256 * (aGroup[1] >> 4));
}

// Here bit 0 of each sample is its sign and not part of the amount. The bit is cleared without
// shifting, so the scale stays that of the unsigned form: 0x235 gives 0x234 and negative.
void UnpackEchoMapSamplesWithSign(const Byte* aGroup, Word& aFirst, bool& aFirstNegative, Word& aSecond,
                                  bool& aSecondNegative)
{
    UnpackEchoMapSamples(aGroup, aFirst, aSecond);
    aFirstNegative = (aFirst & 1) != 0;
    aSecondNegative = (aSecond & 1) != 0;
    aFirst &= Word(~1u);
    aSecond &= Word(~1u);
}

// ---------------------------------------------------------------------------------------------------------
// Echo info parameters

Integer THART_QelGenWithRWTableCmds::FirstEchoInfoParamPosition(Integer aNumber, TEchoInfoParamValues& aParam) const
{
    // Linear search in which the first match wins. The rows are read straight into aParam, so
    // after a result of -1 it may hold the values of some other parameter; use it only when the
    // result is 0 or more.
    if (!FEchoInfoStorageHolder)
        return -1;
    for (Integer i = 0; i < FEchoInfoStorageHolder->EchoInfoParamCount(); ++i)
        if (FEchoInfoStorageHolder->EchoInfoParam(i, aParam) && aParam.ParamItemNID == aNumber)
            return i;
    return -1;
}

// Turns the marks of the store into the Checked marks that the parameter read steps work from. Old
// marks are cleared first, so without a store nothing is left checked.
void THART_QelGenWithRWTableCmds::MarkEchoInfoParamsChecked()
{
    ClearParamTableChecked();
    if (!FEchoInfoStorageHolder)
        return;
    TEchoInfoParamValues param;
    for (Integer i = 0; i < FEchoInfoStorageHolder->EchoInfoParamCount(); ++i) {
        if (!FEchoInfoStorageHolder->EchoInfoParam(i, param))
            continue;
        // The range test guards the index into FParamTable; rows with a number outside 0 to 99 are
        // passed over.
        if (param.UsedOn && param.UplDwlChecked && param.ParamItemNID >= 0 && param.ParamItemNID < 100)
            FParamTable[size_t(param.ParamItemNID)].Checked = true;
    }
}

// The way back from MarkEchoInfoParamsChecked: each used row of the store gets value and unit from
// FParamTable, whether or not it was checked for this read. The keys of aLeaveOut are parameter
// numbers whose rows keep what they have.
void THART_QelGenWithRWTableCmds::CopyParamsToEchoInfoParams(const std::map<int, QString>& aLeaveOut)
{
    if (!FEchoInfoStorageHolder)
        return;
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    store->BeginEchoInfoParamsUpdate();
    TEchoInfoParamValues param;
    for (Integer i = 0; i < store->EchoInfoParamCount(); ++i) {
        if (!store->EchoInfoParam(i, param) || !param.UsedOn || param.ParamItemNID < 0 || param.ParamItemNID >= 100
            || aLeaveOut.count(param.ParamItemNID))
            continue;
        const THART_QelGenericParamItem& entry = FParamTable[size_t(param.ParamItemNID)];
        store->SetEchoInfoParamValue(i, entry.Value, entry.Dim, entry.DimCode);
    }
    store->EndEchoInfoParamsUpdate();
    // Called after the update bracket is closed, and not at all when there is no store.
    EchoInfoParamsTaken();
}

// Only the change from on to off marks the parameters with -1; switching on, or setting the same
// state again, just stores the flag.
void THART_QelGenWithRWTableCmds::SetEchoInfoParamAutoRefreshMode(bool aOn)
{
    const bool wasOn = FEchoListMapOnlyInfoParamAutoTimerRepeatRefreshModeOn;
    FEchoListMapOnlyInfoParamAutoTimerRepeatRefreshModeOn = aOn;
    if (wasOn && !aOn && FEchoInfoStorageHolder)
        FEchoInfoStorageHolder->MarkEchoInfoParamsForTransfer(-1);
}

// ---------------------------------------------------------------------------------------------------------
// Conversions

Word THART_QelGenWithRWTableCmds::AmplDecibelToADValue(double aDecibel)
{
    // The decibel value is relative to parameter 68 of the parameter table: with 1000 there, 20 dB
    // gives 10000 and -20 dB gives 100. The result is only as current as that entry, which is why
    // the batches recompute the list after reading parameters.
    const double value = std::nearbyint(std::pow(10.0, aDecibel / 20.0) * FParamTable[68].Value);
    // Written as a negated comparison so that NaN ends here too; casting NaN or a value beyond the
    // range of Word would be undefined.
    if (!(value >= 0))
        return 0;
    return value >= 65535.0 ? Word(65535) : Word(value);
}

bool THART_QelGenWithRWTableCmds::CoarseIndexToDistance(Integer aIndex, Byte aFromUnit, double aOneSampleDistance,
                                                        Byte aToUnit, double& aDistance)
{
    // The offset derived from parameter 98 is added before the conversion, so it counts in
    // aFromUnit. With 0.005 per sample, index 100 gives 0.5 plus that offset. Without parameter 98
    // the plain product is used.
    double distance = double(aIndex) * aOneSampleDistance;
    TEchoInfoParamValues hardware;
    if (FirstEchoInfoParamPosition(98, hardware) >= 0)
        distance += HardwareCodeToDistanceOffset(Single(hardware.Value));
    double converted = distance;
    const bool ok = FValueUnitConverter->ConvertValueByUnitCode(distance, aFromUnit, aToUnit, converted);
    aDistance = converted;
    return ok;
}

// Gives the nearest sample index, or -1 when no index can be formed. aFromUnit belongs to
// aDistance and aToUnit to aOneSampleDistance: 1.26 m at 0.005 m per sample gives 252.
Integer THART_QelGenWithRWTableCmds::DistanceToCoarseIndex(Byte aFromUnit, Byte aToUnit, double aDistance,
                                                          double aOneSampleDistance)
{
    // Also turns away NaN and the zero of a map without a known sample distance, before the
    // division.
    if (!(aOneSampleDistance > 0))
        return -1;
    double converted = aDistance;
    if (!FValueUnitConverter->ConvertValueByUnitCode(aDistance, aFromUnit, aToUnit, converted))
        return -1;
    const double index = std::nearbyint(converted / aOneSampleDistance);
    // Keeps the cast to Integer defined; infinity and NaN fail this comparison as well.
    if (!(std::fabs(index) < 2147483647.0))
        return -1;
    return Integer(index);
}

Integer THART_QelGenWithRWTableCmds::DistanceWidthToCoarseWidth(Byte, double)
{
    return 0;
}

bool THART_QelGenWithRWTableCmds::RefreshEchoListADValues(bool aWithLFEchoMap)
{
    // Recomputes the amplitude of every readable row from its decibel value and, if asked,
    // replaces it by what the LF map shows at the row's distance. A row whose distance meets no
    // sample keeps the decibel result. Returns false only without a store.
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store)
        return false;
    store->BeginEchoListUpdate();
    TEchoListRowValues row;
    for (Integer r = 0; r < store->EchoListTableSize(); ++r) {
        if (!store->EchoListRow(r, row))
            continue;
        Word ad = AmplDecibelToADValue(row.AmplValue);
        if (aWithLFEchoMap) {
            // The distance of the row is converted into the unit of the map's sample distance, so
            // list and map may use different units.
            const Integer i = DistanceToCoarseIndex(row.DistUnitCode, store->EchoMapOneSampleDistanceUnitCode(0),
                                                    row.DistValue, store->EchoMapOneSampleDistance(0));
            TEchoMapSampleValues sample, neighbour;
            if (i != -1 && store->EchoMapSample(0, i, sample)) {
                // The echo's distance is rounded to a sample, so the peak may lie one sample
                // beside it; the direct neighbours are therefore looked at too. A neighbour the
                // store does not have, as at either end of the map, is simply not chosen.
                Integer j = i;
                if (store->EchoMapSample(0, i + 1, neighbour) && neighbour.ADValue > sample.ADValue)
                    j = i + 1;
                // The lower neighbour wins when both are higher.
                if (store->EchoMapSample(0, i - 1, neighbour) && neighbour.ADValue > sample.ADValue)
                    j = i - 1;
                // Read again by index, because neighbour holds the sample looked at last, which
                // need not be the chosen one.
                store->EchoMapSample(0, j, sample);
                ad = sample.ADValue;
            }
        }
        store->SetEchoListRowADValue(r, ad);
    }
    store->EndEchoListUpdate();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Decoders

bool THART_QelGenWithRWTableCmds::Process_RdEchoListPairCmd136()
{
    // Request 0 opens the list and brings its size; requests 1 to size bring one echo each, stored
    // in row index - 1. For three echoes the requests are 0, 1, 2, 3 and the answers to 1, 2, 3
    // fill rows 0, 1, 2.
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store || AnswerByteCount() < EchoPairByteCount)
        return false;
    StoreErrStat();
    const Byte* d = InboundData();
    // The row is chosen by the index that was requested, not by the number in the answer, which is
    // only kept as NoIndex.
    const Byte index = FLastRDWRIndex;
    if (index == 0) {
        store->SetRefreshFlag();
        store->ClearEchoListValues();
    }
    store->BeginEchoListUpdate();
    // Set from every answer, not just the first; the step that picks the next request compares
    // against this size.
    store->SetEchoListTableSize(d[4]);
    if (d[4] != 0 && index != 0) {
        TEchoListRowValues row;
        row.Status = FHARTErrorStr;
        row.NoIndex = d[5];
        row.IndexSPeak = d[6];
        row.DistUnitCode = d[7];
        row.DistUnitStr = GetDim(d[7]);
        row.DistValue = SwapFloat(d + 8);
        row.AmplValue = SwapFloat(d + 12);
        row.AmplADValue = AmplDecibelToADValue(row.AmplValue);
        row.Valid = true;
        store->SetEchoListRow(index - 1, row, true);
    }
    store->EndEchoListUpdate();
    // The last echo ends the refresh, unless parameters are still to be read; then a later batch
    // step ends it. An empty list has size 0, so its first answer already ends the refresh.
    if (store->EchoListTableSize() == index && !FReadParamtersAtEchoReadingProcess)
        store->ClearRefreshFlag();
    DoChange();
    return true;
}

bool THART_QelGenWithRWTableCmds::DecodeEchoListTablePage()
{
    // A page holds the row count, a byte common to all rows, the distance unit and then ten pairs
    // of floats, distance and amplitude, eight bytes a pair. Unlike the single pair answers, the
    // units are set once for the list and not in each row.
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store || AnswerByteCount() < EchoListPageByteCount)
        return false;
    const Byte* d = InboundData() + PageHeadSize;
    const int page = FLastTableRWPageIndex;
    const Byte rows = d[0];
    // Only page 0 clears the old list and sets the page count, so it has to be decoded before the
    // others. The count rounds up: 23 rows give (23 + 9) / 10 = 3 pages.
    if (page == 0) {
        store->ClearEchoListValues();
        FPossibleTablePageCount = (rows + RowsPerPage - 1) / RowsPerPage;
    }
    store->BeginEchoListUpdate();
    store->SetEchoListTableSize(rows);
    store->SetEchoListUnits(GetDim(d[2]), d[2], EchoAmplitudeUnitText, EchoAmplitudeUnitCode);
    for (int k = 0; k < RowsPerPage; ++k) {
        const Integer r = page * RowsPerPage + k;
        // Ends the last page early: with 23 rows, page 2 fills rows 20 to 22 and stops at 23, so
        // the unused rest of the page is not taken for echoes.
        if (r >= store->EchoListTableSize())
            break;
        TEchoListRowValues row;
        row.Status = FHARTErrorStr;
        row.NoIndex = r + 1;
        row.IndexSPeak = d[1];
        row.DistValue = SwapFloat(d + 3 + 8 * k);
        row.AmplValue = SwapFloat(d + 7 + 8 * k);
        row.AmplADValue = AmplDecibelToADValue(row.AmplValue);
        row.Valid = true;
        store->SetEchoListRow(r, row, false);
    }
    store->EndEchoListUpdate();
    return true;
}

bool THART_QelGenWithRWTableCmds::Process_LFEchoMapPage()
{
    // The map numbers are 0 for LF, 1 for SF, 2 for LW and 3 for SW. The selected read gets its
    // table modes by adding this number to the LF constants, so the order must match there.
    return DecodeEchoMapPage(0);
}
bool THART_QelGenWithRWTableCmds::Process_SFEchoMapPage()
{
    return DecodeEchoMapPage(1);
}
bool THART_QelGenWithRWTableCmds::Process_LWEchoMapPage()
{
    return DecodeEchoMapPage(2);
}
bool THART_QelGenWithRWTableCmds::Process_SWEchoMapPage()
{
    return DecodeEchoMapPage(3);
}

// Works out the distance one sample stands for from the sound velocity, the sample time and a
// temperature factor. The caller must have checked the store. If the velocity row is missing or
// unused, the store's sample distance is not set here.
void THART_QelGenWithRWTableCmds::SetOneSampleDistanceFromSoundVelocity(int aMap)
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    TEchoInfoParamValues velocity;
    if (!store->EchoInfoParam(EchoInfoSoundVelocityPosition, velocity) || !velocity.UsedOn)
        return;
    // Halved because the sound travels to the target and back: 300 m/s and 20 microseconds give
    // 0.006 m of travel, thus 0.003 m per sample.
    double d = velocity.Value * (store->EchoMapSampleTimeInUSec(aMap) / 1000000.0) / 2;
    // A velocity unit gives the matching length unit; a velocity in any other unit leaves unit
    // code 0 for the conversion below.
    const Byte unit = velocity.ValueUnitCode == UnitMetrePerSecond ? UnitMetre
                      : velocity.ValueUnitCode == UnitFootPerSecond ? UnitFoot
                                                                    : Byte(0);
    double factor = 1;
    TEchoInfoParamValues selector, temperature;
    // Parameter 3 decides where the temperature comes from: parameter 7 if it is not zero,
    // otherwise parameter 64. When either lookup fails, the factor stays 1 and the distance is
    // uncorrected.
    if (FirstEchoInfoParamPosition(3, selector) >= 0) {
        const Integer number = selector.Value != 0 ? 7 : 64;
        if (FirstEchoInfoParamPosition(number, temperature) >= 0) {
            double degC = temperature.Value;
            FValueUnitConverter->ConvertValueByUnitCode(temperature.Value, temperature.ValueUnitCode, UnitDegC, degC);
            // The factor is looked up by whole tenths of a degree, cut off and not rounded: 21.57
            // gives 215. The comparison below keeps NaN and huge values away from the cast.
            const double tenths = std::trunc(degC * 10);
            if (std::fabs(tenths) < 2147483647.0)
                factor = TemperatureToSoundSpeedFactor(Integer(tenths));
        }
    }
    double metres = d;
    FValueUnitConverter->ConvertValueByUnitCode(d, unit, UnitMetre, metres);
    store->SetEchoMapOneSampleDistance(aMap, metres * factor, UnitMetre);
}

// Decodes one page of up to 80 samples and appends them to the map. The units and distances come
// from the echo list and the info parameters in the store, so a batch that reads all three must
// read the map last.
bool THART_QelGenWithRWTableCmds::DecodeEchoMapPage(int aMap)
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store || AnswerByteCount() < EchoMapPageByteCount)
        return false;
    const Byte* d = InboundData() + PageHeadSize;
    const int page = FLastTableRWPageIndex;
    const Integer total = GetU16(d);
    // Page 0 empties the map and sets the page count and the distance per sample; later pages read
    // that distance back from the store. A total of 1000 samples gives (1000 + 79) / 80 = 13
    // pages.
    if (page == 0) {
        store->ClearEchoMap(aMap);
        FPossibleTablePageCount = (total + SamplesPerPage - 1) / SamplesPerPage;
        SetOneSampleDistanceFromSoundVelocity(aMap);
    }
    store->BeginEchoMapUpdate(aMap);
    const Byte listUnit = store->EchoListDistUnitCode();
    store->SetEchoMapUnits(aMap, GetDim(listUnit), listUnit, EchoAmplitudeUnitCode, EchoAmplitudeUnitText);
    TEchoInfoParamValues low, high;
    Word lowRef = 0, highRef = 0;
    // Both reference parameters are needed for the decibel conversion; if one is missing, both
    // references stay 0. A value that does not fit a Word also becomes 0.
    if (FirstEchoInfoParamPosition(67, low) >= 0 && FirstEchoInfoParamPosition(68, high) >= 0) {
        auto toWord = [](double v) { return v >= 0 && v < 65536 ? Word(v) : Word(0); };
        lowRef = toWord(std::trunc(low.Value));
        highRef = toWord(std::trunc(high.Value));
    }
    const double oneSample = store->EchoMapOneSampleDistance(aMap);
    const Byte oneSampleUnit = store->EchoMapOneSampleDistanceUnitCode(aMap);
    int taken = 0;
    // Ends at the total even inside a page: of 1000 samples, page 12 starts at 960 and takes 40
    // samples from 20 groups.
    for (int g = 0; g < SampleGroupsPerPage && page * SamplesPerPage + taken < total; ++g) {
        Word samples[2];
        UnpackEchoMapSamples(d + 2 + 3 * g, samples[0], samples[1]);
        for (Word sample : samples) {
            // With an odd total the second half of the last group is filler and must not become a
            // sample.
            if (page * SamplesPerPage + taken >= total)
                break;
            double distance = 0;
            // The index is the number of samples already in the map, not one worked out from the
            // page number. It runs on across pages, so the distances are right only if the pages
            // come in order and each is taken once.
            CoarseIndexToDistance(store->EchoMapSampleCount(aMap), oneSampleUnit, oneSample, listUnit, distance);
            store->AddEchoMapSample(aMap, sample, ADValueToDecibel(sample, lowRef, highRef, 2), distance);
            ++taken;
        }
    }
    store->EndEchoMapUpdate(aMap);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Sweep windows and the end steps of the echo batches

void THART_QelGenWithRWTableCmds::UpdateSweepWindowDistances()
{
    // Looks up the window positions, known as sample numbers, in maps 0 and 1 to get their
    // distances.
    TSweepControlDataSettingsHolder* sweep = FSweepControlDataSettingsHolder;
    sweep->BeginUpdate();
    // Both marks are taken back first, so a position without a matching sample ends as not valid
    // instead of passing off an earlier distance as current.
    sweep->SetLongWindowPosDistanceValueValid(false);
    sweep->SetShortWindowPosDistanceValueValid(false);
    if (TEchoTransferSink* store = FEchoInfoStorageHolder.get()) {
        TEchoMapSampleValues sample;
        if (store->EchoMapSampleCount(0) > 0
            && store->EchoMapSample(0, Integer(sweep->LongWindowPosInSampleCount()), sample)) {
            sweep->SetLongWindowPosInDistance(sample.DistValue);
            sweep->SetLongWindowDistanceUnitCode(sample.DistUnitCode);
            sweep->SetLongWindowPosDistanceValueValid(true);
        }
        if (store->EchoMapSampleCount(1) > 0
            && store->EchoMapSample(1, Integer(sweep->ShortWindowPosInSampleCount()), sample)) {
            sweep->SetShortWindowPosInDistance(sample.DistValue);
            sweep->SetShortWindowDistanceUnitCode(sample.DistUnitCode);
            sweep->SetShortWindowPosDistanceValueValid(true);
        }
    }
    sweep->EndUpdate();
}

Byte THART_QelGenWithRWTableCmds::UpdateEchoMapWindowInfos()
{
    // Has to come first: the start distance, the unit and the valid mark used below are what this
    // call puts into the sweep settings.
    UpdateSweepWindowDistances();
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store)
        return bcc_PassThis;
    const TSweepControlDataSettingsHolder* sweep = FSweepControlDataSettingsHolder;
    for (int map : {0, 1}) {
        const bool isLong = map == 0;
        TEchoMapWinInfoValues info;
        info.StartPozIndex =
            Integer(isLong ? sweep->LongWindowPosInSampleCount() : sweep->ShortWindowPosInSampleCount());
        info.WidthItemCount = WindowWidthSamples;
        info.Height = WindowHeight;
        info.HeightUnitCode = 0;
        info.StartPozDist = isLong ? sweep->LongWindowPosInDistance() : sweep->ShortWindowPosInDistance();
        info.DistUnitCode = isLong ? sweep->LongWindowDistanceUnitCode() : sweep->ShortWindowDistanceUnitCode();
        TEchoMapSampleValues end;
        // The width is the distance between the first sample and the one 15 further on: 0.575 -
        // 0.500 = 0.075. Where the window reaches past the samples in the store, 15 times the
        // distance per sample stands in.
        if (store->EchoMapSample(map, info.StartPozIndex + WindowWidthSamples, end))
            info.WidthInDist = end.DistValue - info.StartPozDist;
        else
            info.WidthInDist = WindowWidthSamples * store->EchoMapOneSampleDistance(map);
        info.Valid = isLong ? sweep->LongWindowPosDistanceValueValid() : sweep->ShortWindowPosDistanceValueValid();
        store->SetEchoMapWinInfo(map, info);
    }
    return bcc_PassThis;
}

Byte THART_QelGenWithRWTableCmds::DoEchoListReadFinished()
{
    if (FEchoInfoStorageHolder)
        FEchoInfoStorageHolder->ClearRefreshFlag();
    return bcc_PassThis;
}

Byte THART_QelGenWithRWTableCmds::DoLFEchoMapReadFinished()
{
    // Run as the last step of the selected read, after the LF map pages, because it takes
    // amplitudes from that map.
    RefreshEchoListADValues(true);
    if (FEchoInfoStorageHolder)
        FEchoInfoStorageHolder->ClearRefreshFlag();
    return bcc_PassThis;
}

// ---------------------------------------------------------------------------------------------------------
// Echo batches

bool THART_QelGenWithRWTableCmds::RdEchoListPairCmd136(Byte aEchoListPairIndex)
{
    if (!BeginMakerCommand(136))
        return false;
    // The decoder takes the row from this member, so it must hold the index being sent. It is left
    // alone when the command cannot be started.
    FLastRDWRIndex = aEchoListPairIndex;
    Put8bit(aEchoListPairIndex);
    return EndLongSlaveFrame();
}

void THART_QelGenWithRWTableCmds::PrepareEchoListReadBatchSimpleCmds()
{
    // Must be called before anything else here: it clears the batch list and sets the parameter
    // flag to false, which the next line turns round.
    PrepareEchoListOnlyReadBatchSimpleCmds();
    FReadParamtersAtEchoReadingProcess = true;
    AddBatchListItem({}, {}, [this]() -> Byte {
        MarkEchoInfoParamsChecked();
        FLastRDWRIndex = GetFirstCheckedParam();
        // 255 means that no parameter is checked.
        if (FLastRDWRIndex != 255)
            return bcc_PassThis;
        // No info parameter to read: the read ends here, and so does the refresh its first answer began.
        if (FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->ClearRefreshFlag();
        return bcc_EndBatch;
    });
    AddBatchListItem([this] { return RdParamForBatch(); }, [this] { return NextParamIndexForBatch(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        CopyParamsToEchoInfoParams();
        // The rows were converted with the parameter 68 known before this read, so they are
        // converted again now that the parameters have arrived.
        RefreshEchoListADValues(false);
        if (FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->ClearRefreshFlag();
        return bcc_PassThis;
    });
}

void THART_QelGenWithRWTableCmds::PrepareEchoListOnlyReadBatchSimpleCmds()
{
    ClearBatchList();
    FReadParamtersAtEchoReadingProcess = false;
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return RdEchoListPairCmd136(FLastRDWRIndex); },
                     [this]() -> Byte {
                         // The size is asked for after each answer, because it is not known until
                         // request 0 has been answered. With size 3 the index goes 0, 1, 2, 3 and
                         // then finishes; without a store only request 0 is sent. 254 is the
                         // highest index requested.
                         const Integer size = FEchoInfoStorageHolder ? FEchoInfoStorageHolder->EchoListTableSize() : 0;
                         if (FLastRDWRIndex < size && FLastRDWRIndex < 254)
                             return ++FLastRDWRIndex;
                         return BatchIndexFinished;
                     });
}

bool THART_QelGenWithRWTableCmds::BuildTablePageRequest(Byte aTable, Byte aPage)
{
    return ReadTableByPageCmd144(aTable, aPage);
}

// Adds the steps that read one table: reset, page 0, a look at the page count, the remaining pages
// and, if asked, an end step. The page count is known only after page 0 is decoded, so the number
// of requests is settled while the batch runs.
void THART_QelGenWithRWTableCmds::AddBatchTo_TablePages(Byte aTable, bool aWithEndStep)
{
    const int map = aTable - tTRWIMode_LFEchoMap; // -1 for the echo list
    AddBatchListItem({}, {}, [this, map]() -> Byte {
        // The page step sends whatever this index holds, so it starts at 0 in case page 0 has to
        // be asked for again there.
        FLastRDWRIndex = 0;
        if (map >= 0 && FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->SetEchoMapRefreshFlag(map, true);
        return bcc_PassThis;
    });
    AddBatchListItem([this, aTable] { return BuildTablePageRequest(aTable, 0); });
    AddBatchListItem({}, {}, [this, aTable]() -> Byte {
        // A lost page 0 goes on with the page step at page 0 and the page count known before.
        if (FLastTableIndex != aTable || FLastTableSuccessRWPageIndex != 0)
            return bcc_PassThis;
        FAllReadableWriteablePageCount = PageCountByte(FPossibleTablePageCount);
        // With a single page or an empty table there is nothing left to read, so the page step
        // that follows is skipped.
        if (FAllReadableWriteablePageCount < 2)
            return bcc_PassThisAndNext;
        FLastRDWRIndex = 1;
        return bcc_PassThis;
    });
    AddBatchListItem([this, aTable] { return BuildTablePageRequest(aTable, FLastRDWRIndex); },
                     [this]() -> Byte {
                         // For three pages the index goes 1, 2 and then finishes. Comparing as int
                         // matters for a count of 0: the limit is then -1 and no further page is
                         // asked for.
                         if (int(FLastRDWRIndex) < int(FAllReadableWriteablePageCount) - 1)
                             return ++FLastRDWRIndex;
                         return BatchIndexFinished;
                     });
    if (!aWithEndStep)
        return;
    AddBatchListItem({}, {}, [this, map]() -> Byte {
        // Only the LF map supplies amplitudes for the echo list, and all its pages are in the
        // store by now.
        if (map == 0)
            RefreshEchoListADValues(true);
        if (map >= 0 && FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->SetEchoMapRefreshFlag(map, false);
        return bcc_PassThis;
    });
}

void THART_QelGenWithRWTableCmds::AddBatchTo_EchoParamPagesGroup()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        // In automatic refresh mode the parameters are marked with the small refresh group only
        // after both first read flags are set; until then with -1. Outside that mode the marks in
        // the store stay as they are.
        if (FEchoListMapOnlyInfoParamAutoTimerRepeatRefreshModeOn && FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->MarkEchoInfoParamsForTransfer(
                FEchoListMapOnlyInfoParamFirstReadSuccess && FEchoListMapAllInfoParamFirstReadSuccessOk
                    ? EchoInfoParamGroupRefresh
                    : -1);
        MarkEchoInfoParamsChecked();
        TReadWritePageListItems* list = FReadWritePageItemsListForParams;
        list->InitLastSelectedItem();
        // Without a parameter page to read, only the page step is skipped; the closing step still
        // runs and copies the table to the store.
        if (!BuildParamPageList())
            return bcc_PassThisAndNext;
        FLastRDWRIndex = Byte(list->StepNextSelectedItem()->PageIndex());
        FAllReadableWriteablePageCount = PageCountByte(list->Count());
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return ParamPageQuery(); }, [this] { return ParamPageIndex(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        CopyParamsToEchoInfoParams();
        RefreshEchoListADValues(false);
        // Set only here, at the end of the group, so a batch cut off earlier leaves a flag that
        // was reset as it is.
        FEchoListMapOnlyInfoParamFirstReadSuccess = true;
        FEchoListMapAllInfoParamFirstReadSuccessOk = true;
        return bcc_PassThis;
    });
}

void THART_QelGenWithRWTableCmds::AddBatchTo_SetStoreRefreshFlag()
{
    // The flag brackets the whole read: a batch cut off before its last step leaves it set, and the store
    // then knows that what it holds was not read completely.
    AddBatchListItem({}, {}, [this]() -> Byte {
        if (FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->SetRefreshFlag();
        return bcc_PassThis;
    });
}

void THART_QelGenWithRWTableCmds::PrepareEchoListOnlyReadBatchWFTPg()
{
    ClearBatchList();
    FReadParamtersAtEchoReadingProcess = false;
    // A separate step is needed because the page decoder does not set the refresh flag, whereas
    // the command 136 decoder does so on its first answer.
    AddBatchTo_SetStoreRefreshFlag();
    AddBatchTo_TablePages(tTRWIMode_EchoList, false);
    AddBatchListItem({}, {}, [this]() -> Byte {
        RefreshEchoListADValues(false);
        if (FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->ClearRefreshFlag();
        return bcc_PassThis;
    });
}

void THART_QelGenWithRWTableCmds::PrepareEchoListAndParamReadBatchWFTPg()
{
    ClearBatchList();
    FReadParamtersAtEchoReadingProcess = true;
    AddBatchTo_SetStoreRefreshFlag();
    AddBatchTo_TablePages(tTRWIMode_EchoList, false);
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        MarkEchoInfoParamsChecked();
        TReadWritePageListItems* list = FReadWritePageItemsListForParams;
        list->InitLastSelectedItem();
        if (!BuildParamPageList())
            return bcc_EndBatch;
        list->StepNextSelectedItem();
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return ParamPageQuery(); }, [this] { return ParamPageIndex(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        CopyParamsToEchoInfoParams();
        RefreshEchoListADValues(false);
        if (FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->ClearRefreshFlag();
        return bcc_PassThis;
    });
}

void THART_QelGenWithRWTableCmds::PrepareLFEchoMapOnlyReadBatchWFTPg()
{
    // The four batches for a single map bracket the read with the map's own refresh flag and read
    // neither list nor parameters. The distances therefore use the list unit, sound velocity and
    // references already in the store.
    ClearBatchList();
    AddBatchTo_TablePages(tTRWIMode_LFEchoMap, true);
}
void THART_QelGenWithRWTableCmds::PrepareSFEchoMapOnlyReadBatchWFTPg()
{
    ClearBatchList();
    AddBatchTo_TablePages(tTRWIMode_SFEchoMap, true);
}
void THART_QelGenWithRWTableCmds::PrepareLWEchoMapOnlyReadBatchWFTPg()
{
    ClearBatchList();
    AddBatchTo_TablePages(tTRWIMode_LWEchoMap, true);
}
void THART_QelGenWithRWTableCmds::PrepareSWEchoMapOnlyReadBatchWFTPg()
{
    ClearBatchList();
    AddBatchTo_TablePages(tTRWIMode_SWEchoMap, true);
}

void THART_QelGenWithRWTableCmds::PrepareEchoListAndLFEchoMapReadBatchWFTPg(bool aClearInfoParamFirstReadStatusFlag)
{
    ClearBatchList();
    FReadParamtersAtEchoReadingProcess = false;
    // Makes the next automatic refresh start with -1 again, unless this batch gets through its
    // parameter group and sets the flag back.
    if (aClearInfoParamFirstReadStatusFlag)
        FEchoListMapOnlyInfoParamFirstReadSuccess = false;
    AddBatchTo_SetStoreRefreshFlag();
    AddBatchListItem([this] { return StartSweepOneShootModeOn(); });
    // The order matters: the list brings the distance unit and the parameters bring sound
    // velocity, temperature and references, all of which the first map page needs.
    AddBatchTo_TablePages(tTRWIMode_EchoList, false);
    AddBatchTo_EchoParamPagesGroup();
    AddBatchTo_TablePages(tTRWIMode_LFEchoMap, true);
    AddBatchListItem([this] { return ReadDeviceVariablesExtCmd141(); });
    AddBatchListItem([this] { return StopSweepOneShootModeAndSwitchToContinousMode(); });
    AddBatchListItem({}, {}, [this] { return DoEchoListReadFinished(); });
}

void THART_QelGenWithRWTableCmds::PrepareEchoListWithParametersReadBatch()
{
    if (IsPossibleUsedFastTableByPageReadWriteMode() && IsThisFastTablePageReadSupported(tTSupM_EchoList))
        PrepareEchoListAndParamReadBatchWFTPg();
    else
        PrepareEchoListReadBatchSimpleCmds();
}

void THART_QelGenWithRWTableCmds::PrepareEchoListOnlyReadBatch()
{
    if (IsPossibleUsedFastTableByPageReadWriteMode() && IsThisFastTablePageReadSupported(tTSupM_EchoList))
        PrepareEchoListOnlyReadBatchWFTPg();
    else
        PrepareEchoListOnlyReadBatchSimpleCmds();
}

void THART_QelGenWithRWTableCmds::PrepareEchoListAndLFEchoMapReadBatch(bool aReadAllEchoInfoParams)
{
    // Needs page reading of both tables. Otherwise the list and its parameters are read by single
    // commands and no map is read.
    if (IsFastTableByPageReadWriteModeSupported() && FFastTableByPageReadWriteModeEnabled
        && IsThisFastTablesPageReadSupported(FastPageBit(tTSupM_EchoList) | FastPageBit(tTSupM_LFEchoMap))) {
        SetEchoInfoParamAutoRefreshMode(!aReadAllEchoInfoParams);
        PrepareEchoListAndLFEchoMapReadBatchWFTPg(aReadAllEchoInfoParams);
        return;
    }
    PrepareEchoListReadBatchSimpleCmds();
}

// Returns false, with the existing batch list and store untouched, when nothing is selected or
// page reading is unsupported or switched off. Otherwise the batch is built anew from the
// selection.
bool THART_QelGenWithRWTableCmds::PrepareReadSelectedEchoListAndMapsReadBatch(
    TFastPageTableSupportedModes aSelectedListMapsSettings, bool aCheckStateOfUplDwlChecked,
    bool aReadAllEchoInfoParams, bool aSwitchOnContinousMeasModeAfterReadEnd, bool aStartWithOffAnalyze,
    bool aClearAllEchoInfoStorageHolderDataBeforeDownloadNew)
{
    if (aSelectedListMapsSettings == 0 || !IsFastTableByPageReadWriteModeSupported()
        || !FFastTableByPageReadWriteModeEnabled)
        return false;
    ClearBatchList();
    FReadParamtersAtEchoReadingProcess = false;
    SetEchoInfoParamAutoRefreshMode(!aReadAllEchoInfoParams);
    if (aReadAllEchoInfoParams)
        FEchoListMapOnlyInfoParamFirstReadSuccess = false;
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    // The clearing happens right now, while the batch is being prepared, and not as one of its
    // steps; the store is empty even before the first request goes out.
    if (aClearAllEchoInfoStorageHolderDataBeforeDownloadNew && store) {
        store->ClearEchoListValues();
        store->ClearAllEchoMaps();
    }
    AddBatchTo_SetStoreRefreshFlag();
    if (aStartWithOffAnalyze)
        AddBatchListItem([this] { return StartSweepOneShootModeOnWithOffAnalyze(); });
    else
        AddBatchListItem([this] { return StartSweepOneShootModeOn(); });
    // A table is read if it is selected, the device supports it and, when the marks count, the
    // user marked it. The marks are taken at this moment; later changes do not alter the batch.
    // With marks counting and no store, no table is read.
    auto wanted = [&](TFastPageTableSupportedMode aMode, bool aMarked) {
        return (aSelectedListMapsSettings & FastPageBit(aMode)) != 0 && IsThisFastTablePageReadSupported(aMode)
               && (!aCheckStateOfUplDwlChecked || aMarked);
    };
    const bool listMarked = store && store->EchoListUplDwlChecked();
    if (wanted(tTSupM_EchoList, listMarked))
        AddBatchTo_TablePages(tTRWIMode_EchoList, false);
    // Added whatever tables are chosen, and ahead of the maps, whose first page uses these
    // parameters.
    AddBatchTo_EchoParamPagesGroup();
    // Threshold settings the user changed and has not sent stay as they are: the echo read brings no device's
    // settings over them (closing asks about them, "Send" writes them, "No" gives the device's back).
    if (!ThresholdSettingsUnsent())
        AddBatchTo_ReadTresholdCurveDescriptorInfo();
    bool windowInfos = false;
    for (int map = 0; map < EchoMapCount; ++map) {
        const auto mode = TFastPageTableSupportedMode(tTSupM_LFEchoMap + map);
        if (wanted(mode, store && store->EchoMapUplDwlChecked(map)))
            AddBatchTo_TablePages(Byte(tTRWIMode_LFEchoMap + map), true);
        // One marked window info on any map is enough, since a single sweep control read serves
        // them all.
        windowInfos = windowInfos || (store && store->EchoMapWinInfoUplDwlChecked(map));
    }
    if (windowInfos && IsDevSweepControlRWSupported()) {
        // Placed after the map pages, because the step that follows turns the window positions
        // into distances by looking up samples in the maps.
        AddBatchListItem([this] { return ReadSweepControl_Cmd202(); });
        AddBatchListItem({}, {}, [this] { return UpdateEchoMapWindowInfos(); });
    }
    AddBatchListItem([this] { return ReadDeviceVariablesExtCmd141(); });
    if (aSwitchOnContinousMeasModeAfterReadEnd)
        AddBatchListItem([this] { return StopSweepOneShootModeAndSwitchToContinousMode(); });
    AddBatchListItem({}, {}, [this] { return DoLFEchoMapReadFinished(); });
    return !IsBatchListEmpty();
}

bool THART_QelGenWithRWTableCmds::PrepareReadSupportedEchoListAndMapsReadBatch(
    bool aCheckStateOfUplDwlChecked, bool aReadAllEchoInfoParams, bool aSwitchOnContinousMeasModeAfterReadEnd,
    bool aStartWithOffAnalyze, bool aClearAllEchoInfoStorageHolderDataBeforeDownloadNew)
{
    // Selects every table the device reports as readable by page; an empty set counts as nothing
    // selected and gives false.
    return PrepareReadSelectedEchoListAndMapsReadBatch(
        GetSupportedPageReadTablesSet(), aCheckStateOfUplDwlChecked, aReadAllEchoInfoParams,
        aSwitchOnContinousMeasModeAfterReadEnd, aStartWithOffAnalyze,
        aClearAllEchoInfoStorageHolderDataBeforeDownloadNew);
}

bool THART_QelGenWithRWTableCmds::PrepareWriteEchoInfoAllSelectedToDownloadParam()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store)
        return false;
    TEchoInfoParamValues param;
    bool any = false;
    // Looked up before anything is changed, so a return of false leaves the parameter table marks
    // and the batch list as they were.
    for (Integer i = 0; i < store->EchoInfoParamCount(); ++i)
        any = any || (store->EchoInfoParam(i, param) && param.UsedOn && param.SelectedToDownload);
    if (!any)
        return false;
    // Old marks must go first, or parameters checked for an earlier read would be written along
    // with the selected ones.
    ClearParamTableChecked();
    for (Integer i = 0; i < store->EchoInfoParamCount(); ++i) {
        if (!store->EchoInfoParam(i, param) || !param.UsedOn || !param.SelectedToDownload || param.ParamItemNID < 0
            || param.ParamItemNID >= 100)
            continue;
        THART_QelGenericParamItem& entry = FParamTable[size_t(param.ParamItemNID)];
        entry.Checked = true;
        entry.Value = param.Value;
    }
    ClearBatchList();
    AddBatchTo_ParamsWRBatch();
    AddBatchListItem({}, {}, [this]() -> Byte {
        // A parameter the device refused stays to be written, with the value the device holds.
        const std::map<int, QString> refused = WriteRefusals();
        CopyParamsToEchoInfoParams(refused);
        if (TEchoTransferSink* s = FEchoInfoStorageHolder.get()) {
            TEchoInfoParamValues p;
            for (Integer i = 0; i < s->EchoInfoParamCount(); ++i)
                if (s->EchoInfoParam(i, p) && p.UsedOn && !refused.count(p.ParamItemNID))
                    s->ClearEchoInfoParamSelectedToDownload(i);
        }
        return bcc_PassThis;
    });
    // The threshold settings are read back, as the device holds them with the offsets now; never written, as the
    // user did not ask for that. Settings holding edits not sent are not read, which would put the device's over
    // the edits: their points follow the offset the device took as they are.
    if (!ThresholdSettingsUnsent())
        AddBatchTo_ReadTresholdCurveDescriptorInfo();
    return !IsBatchListEmpty();
}

void THART_QelGenWithRWTableCmds::PrepareReadTresholdCurveDescriptorInfo()
{
    ClearBatchList();
    AddBatchTo_ReadTresholdCurveDescriptorInfo();
}

void THART_QelGenWithRWTableCmds::PrepareWriteTresholdCurveDescriptorInfo()
{
    ClearBatchList();
    AddBatchTo_WriteTresholdCurveDescriptorInfo();
}

// ---------------------------------------------------------------------------------------------------------
// The store's ".dat" header

bool THART_QelGenWithRWTableCmds::AddExtendedDataToEchoFileHeader(pugi::xml_node aExtendedHeaderData)
{
    // Returns false, adding nothing, if the node is null or there is no device identity.
    const TDeviceIdentData* ident = FDeviceIdentificationData;
    if (!aExtendedHeaderData || !ident)
        return false;
    pugi::xml_node info = AppendChildElement(aExtendedHeaderData, QStringLiteral("DeviceIdentifyInfo"));
    AppendTextElement(info, QStringLiteral("DevTypeID"), QString::number(ident->TypeID()));
    AppendTextElement(info, QStringLiteral("DevSubTypeID"), QString::number(ident->SubTypeID()));
    AppendTextElement(info, QStringLiteral("DevID"), QString::number(ident->DevID()));
    const TDevInfoDevStaticControllersFwVersionsType& fw = ident->DevFwInfo();
    // A main version of all zeros counts as unknown; the whole firmware node is then left out, the
    // sub controllers included.
    if (fw.MainCFwVer.MajorVer != 0 || fw.MainCFwVer.MinorVer != 0 || fw.MainCFwVer.SpecVer != 0) {
        pugi::xml_node fwNode = AppendChildElement(aExtendedHeaderData, QStringLiteral("FwInfoData"));
        SetAttributeText(fwNode, QStringLiteral("MainC"), FwVersionText(fw.MainCFwVer, true));
        const std::pair<bool, const TDevInfoFwVersionType*> subs[] = {{fw.SubC01Used, &fw.SubC01FwVer},
                                                                       {fw.SubC02Used, &fw.SubC02FwVer},
                                                                       {fw.SubC03Used, &fw.SubC03FwVer},
                                                                       {fw.SubC04Used, &fw.SubC04FwVer}};
        // The names are numbered from 1 with two digits, Sub01C to Sub04C, and an unused
        // controller leaves a gap instead of moving the others up.
        for (int i = 0; i < 4; ++i)
            if (subs[i].first)
                SetAttributeText(fwNode, QStringLiteral("Sub%1C").arg(i + 1, 2, 10, QLatin1Char('0')),
                                 FwVersionText(*subs[i].second, false));
    }
    return true;
}
