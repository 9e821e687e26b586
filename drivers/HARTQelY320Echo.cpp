// THART_QelY320: the LF echo map on the device's own sample grid (four calibration coefficients from command
// 202), the echo list read pair by pair in calibration operating mode, the end steps of the echo reads, and
// the threshold-curve descriptor pages of table 12 with their little-endian page contents.
#include "drivers/HARTQelY320.h"

#include "drivers/Y320EchoInfoNames.h"
#include "drivers/Y320_MBlock.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "hart/ValueConvert.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// The payload lengths are the least number of bytes an answer must carry before its fields are
// read; a shorter answer makes its handler return false with nothing stored.
constexpr int EchoPairPayload = 16;
// An eight-byte head and 40 groups of three bytes: 8 + 3 x 40 = 128. Each group unpacks to two
// samples, which gives the 80 samples of a page. The three constants must change together.
constexpr int LFPagePayload = 128;
constexpr int LFSamplesPerPage = 80;
constexpr int LFGroupsPerPage = 40;
constexpr int CoefficientsPayload = 24;
// Six bytes up to the page number and the 95 bytes of page contents. The last mask ends exactly
// here: 61 + 4 x 10 = 101.
constexpr int DescriptorPagePayload = 101;
constexpr int ThermicHistogramPayload = 36;
constexpr Byte MetreUnitCode = 45;
constexpr int CoefficientGroup = 3;
// Indexed by the gain step 0..3, the same number the descriptor holds as its gain. They stand in
// for a multiplier that cannot be sent and set the upper limit of the acceptable ones.
constexpr double NominalGainMultipliers[4] = {1.0, 2.111, 4.4, 8.927};

// Low byte first, as the descriptor page has its words: the bytes 0x34 0x12 give 0x1234. The
// coefficients and the echo pairs go through SwapFloat instead, so the two sets of readers must
// not be mixed.
Word LE16(const Byte* aAt)
{
    return Word(aAt[0] | (aAt[1] << 8));
}

Single LESingle(const Byte* aAt)
{
    // The bits are put together by shifts, so the result does not depend on the byte order of the
    // host, and copied with memcpy because the source has no alignment and a pointer cast would
    // break the aliasing rules.
    const quint32 bits = quint32(aAt[0]) | (quint32(aAt[1]) << 8) | (quint32(aAt[2]) << 16) | (quint32(aAt[3]) << 24);
    Single value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The limit is the nominal value plus 20, so step 1 takes anything above 0 up to 22.111. NaN fails
// the comparison and is refused. Reading a page uses the test to judge the whole set, writing one
// to choose between the held and the nominal value.
bool MultiplierAcceptable(int aStep, double aValue)
{
    return aValue > 0 && aValue <= NominalGainMultipliers[aStep] + 20;
}

double ClampPageDistance(double aValue)
{
    // NaN is tested by name, since it would pass both comparisons and go out as it is. The two
    // ends differ: too large a value becomes the upper limit, too small a one becomes 0, not the
    // lower limit.
    if (std::isnan(aValue) || aValue > 250000)
        return 250000;
    if (aValue < -100000)
        return 0;
    return aValue;
}

Word ClampADValue(double aValue)
{
    // Written as a negated comparison so that NaN ends as 0 together with zero and the negative
    // values; converting NaN to a Word would be undefined. What is left loses its fraction: 12.9
    // gives 12.
    if (!(aValue > 0))
        return 0;
    return aValue > 4095 ? Word(4095) : Word(aValue);
}

// The displayed A/D value of a device A/D value: gain x value + offset, truncated, within 0..4095.
Word DisplayedADValue(double aGain, Word aDevAD, double aOffset)
{
    // With gain 2.111 and offset 0 the device value 100 shows as 211 (211.1 truncated). The finite
    // check comes before the clamp, so an infinite result gives 0 and not 4095.
    const double v = std::trunc(aGain * aDevAD + aOffset);
    return std::isfinite(v) ? ClampADValue(v) : Word(0);
}

// The device A/D value a point stands for, shown with the gain and the offset. A point whose shown value is still
// the one its device value gives keeps the device value: the way back through the gain and the truncations would
// lose a count every time. Another value goes back to the device value that shows it again: with an offset of a
// fraction the truncation of the way back falls one short.
Word PointDeviceADValue(const TThresholdSettingsItem* aItem, double aGain, double aOffset)
{
    if (aItem->ADCValue() == DisplayedADValue(aGain, aItem->DevADCValue(), aOffset))
        return aItem->DevADCValue();
    // A gain of zero makes this infinite or NaN, which the next check turns into 0.
    const double raw = std::trunc((aItem->ADCValue() - aOffset) / aGain);
    if (!std::isfinite(raw))
        return 0;
    const Word value = ClampADValue(raw);
    // Shown 211 with gain 2.111 and offset 0 goes back to 99 (99.95 truncated), which would show
    // 208; 100 shows 211 again, so 100 is returned. Shown 210 has no exact device value (99 shows
    // 208, 100 shows 211) and stays at 99. The test against 4095 keeps the step up inside the
    // range.
    if (value < 4095 && DisplayedADValue(aGain, value, aOffset) < aItem->ADCValue()
        && DisplayedADValue(aGain, Word(value + 1), aOffset) == aItem->ADCValue())
        return Word(value + 1);
    return value;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Coefficients and conversions

bool THART_QelY320::InfoValue(Integer aNumber, double& aValue) const
{
    // On false aValue is left as the caller set it. The row's validity flag is not looked at here;
    // CalcOneSampleDistance checks it and passes the outcome on as the validity of the sample
    // distance.
    TEchoInfoParamValues param;
    if (!FEchoInfoStorageHolder || FirstEchoInfoParamPosition(aNumber, param) < 0)
        return false;
    aValue = param.Value;
    return true;
}

// All four coefficients must be listed, although 2028 enters no formula here and its value is
// dropped. The chain stops at the first one not found, so after a false the outputs may be only
// partly filled.
bool THART_QelY320::Coefficients(double& aP2026, double& aP2027, double& aP2029) const
{
    double p2028 = 0;
    return InfoValue(2026, aP2026) && InfoValue(2027, aP2027) && InfoValue(2028, p2028) && InfoValue(2029, aP2029);
}

double THART_QelY320::CoarseIndexToDistance(Integer aIndex, Byte aToUnit)
{
    double p2026 = 0, p2027 = 0, p2029 = 0;
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    // Without a usable grid the index itself comes back as the distance, so samples still get
    // rising positions. A caller that needs a real distance has to look at the store's sample
    // distance validity first, as Process_LFEchoMapPage does.
    if (!store || !store->EchoMapOneSampleDistValid(0) || !Coefficients(p2026, p2027, p2029))
        return aIndex;
    // The grid is a straight line: with 2026 = 10, 2027 = 0.05 and 2029 = 0.5, sample 30 lies at
    // 20 x 0.05 + 0.5 = 1.5 m.
    double d = (aIndex - p2026) * p2027 + p2029;
    const Integer zero = store->EchoMapIndexOfSampleAtZeroDistance(0);
    // An index of -1 means that no sample is set as the zero point. Otherwise that sample's own
    // distance is taken off, so it lies at 0: with zero sample 20 in the example above, sample 30
    // moves from 1.5 m to 0.5 m.
    if (zero != -1)
        d -= (zero - p2026) * p2027 + p2029;
    double converted = d;
    if (!FValueUnitConverter->ConvertValueByUnitCode(d, store->EchoMapOneSampleDistanceUnitCode(0), aToUnit, converted))
        converted = d;
    return converted;
}

// The form the base class calls. It reports true even when there is no valid grid and aDistance is
// only the index, so the result alone does not tell whether the distance is real.
bool THART_QelY320::CoarseIndexToDistance(Integer aIndex, Byte, double, Byte aToUnit, double& aDistance)
{
    aDistance = CoarseIndexToDistance(aIndex, aToUnit);
    return true;
}

Integer THART_QelY320::DistanceToCoarseIndex(Byte aFromUnit, Byte, double aDistance, double)
{
    double p2026 = 0, p2027 = 0, p2029 = 0;
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    // The slope 2027 is the divisor below, so a zero slope is refused here with the missing store,
    // grid or coefficients.
    if (!store || !store->EchoMapOneSampleDistValid(0) || !Coefficients(p2026, p2027, p2029) || p2027 == 0)
        return -1;
    double converted = aDistance;
    if (!FValueUnitConverter->ConvertValueByUnitCode(aDistance, aFromUnit, store->EchoMapOneSampleDistanceUnitCode(0),
                                                     converted))
        return -1;
    // The line of CoarseIndexToDistance solved for the index: with 2026 = 10, 2027 = 0.05 and 2029
    // = 0.5, 1.5 m gives 1.0 / 0.05 + 10 = 30. The result is rounded to the nearest sample, not
    // truncated.
    const double index = std::nearbyint((converted - p2029) / p2027 + p2026);
    // The negated comparison also catches NaN and infinity; converting any of these to an integer
    // would be undefined.
    if (!(std::fabs(index) < 2147483647.0))
        return -1;
    return Integer(index);
}

Integer THART_QelY320::DistanceWidthToCoarseWidth(Byte aUnitCode, double aDistanceWidth)
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    // A width of 0 is answered before the grid is asked for, and every failure gives 0 as well, so
    // 0 does not tell a mask without width from one that cannot be converted.
    if (aDistanceWidth == 0 || !store || !store->EchoMapOneSampleDistValid(0))
        return 0;
    double converted = aDistanceWidth;
    if (!FValueUnitConverter->ConvertValueByUnitCode(aDistanceWidth, aUnitCode,
                                                     store->EchoMapOneSampleDistanceUnitCode(0), converted))
        return 0;
    // A width is a difference, so only the sample distance counts, not the coefficients' offsets:
    // 0.12 m on a grid of 0.05 m is 2.4 samples and gives 2.
    const double oneSample = store->EchoMapOneSampleDistance(0);
    if (!(oneSample > 0))
        return 0;
    // A width the device holds in single precision, of a whole number of samples, is that number, not one less.
    const double width = std::trunc(converted / oneSample + 1e-6);
    return std::fabs(width) < 2147483647.0 ? Integer(width) : 0;
}

double THART_QelY320::CoarseWidthToDistanceWidth(Word aWidthCoarse, Byte aToUnit)
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store || !store->EchoMapOneSampleDistValid(0))
        return 0;
    // The halving below is a whole-number division, so an odd width loses a sample: 7 samples of
    // 0.05 m give 2 x 3 x 0.05 = 0.3 m, the same as 6 samples.
    const double oneSample = store->EchoMapOneSampleDistance(0);
    if (!(oneSample > 0))
        return 0;
    // The map draws a mask's edges half its coarse width (whole samples) either side of its centre.
    const double width = 2 * (aWidthCoarse / 2) * oneSample;
    double converted = width;
    if (!FValueUnitConverter->ConvertValueByUnitCode(width, store->EchoMapOneSampleDistanceUnitCode(0), aToUnit,
                                                     converted))
        return 0;
    return converted;
}

Word THART_QelY320::AmplDecibelToADValue(double aDecibel)
{
    // The amplitude ratio times 125: 0 dB gives 125, 20 dB gives 1250, 40 dB gives 12500. The
    // result is held to the range of a Word, not to the 4095 of the threshold points. NaN gives 0.
    const double value = std::nearbyint(std::pow(10.0, aDecibel / 20.0) * 4000.0 / 32.0);
    if (!(value >= 0))
        return 0;
    return value >= 65535.0 ? Word(65535) : Word(value);
}

bool THART_QelY320::RefreshEchoListADValues(bool aWithLFEchoMap)
{
    // The map's samples are stored as they were unpacked from the page and need no conversion from
    // decibels, so there is nothing to work out again for them.
    if (aWithLFEchoMap)
        return true;
    return THART_QelGenWithRWTableCmds::RefreshEchoListADValues(false);
}

bool THART_QelY320::ReadSweepControl_Cmd202()
{
    // The rows lose their validity only after the base class has accepted the request; if it
    // refuses, the coefficients at hand stay in use.
    if (!THART_QelGenWithRWTableCmds::ReadSweepControl_Cmd202())
        return false;
    if (TEchoTransferSink* store = FEchoInfoStorageHolder.get()) {
        store->BeginEchoInfoParamsUpdate();
        TEchoInfoParamValues param;
        // Only the four coefficients wait for this answer; the descriptor's rows of the same group keep theirs.
        for (Integer p = 0; p < store->EchoInfoParamCount(); ++p)
            if (store->EchoInfoParam(p, param) && param.GroupID == CoefficientGroup && param.ParamItemNID >= 2026
                && param.ParamItemNID <= 2029)
                store->SetEchoInfoParamValid(p, false);
        store->EndEchoInfoParamsUpdate();
    }
    return true;
}

bool THART_QelY320::Process_ReadSweepControl()
{
    if (FInboundDataLength < CoefficientsPayload)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    if (TEchoTransferSink* store = FEchoInfoStorageHolder.get()) {
        store->BeginEchoInfoParamsUpdate();
        // The Singles follow each other from byte 4 on in the order 2026 to 2029, so 2027 is at
        // bytes 8 to 11. A coefficient the store does not list is passed over and the others are
        // still taken.
        for (int i = 0; i < 4; ++i) {
            TEchoInfoParamValues param;
            const Integer at = FirstEchoInfoParamPosition(2026 + i, param);
            if (at < 0)
                continue;
            const Single value = SwapFloat(d + 4 + 4 * i);
            // The first coefficient is taken off a sample index and has no unit; the other three
            // are in metres.
            const bool metres = i > 0;
            store->SetEchoInfoParamValue(at, value, metres ? QStringLiteral("m") : QString(),
                                         metres ? MetreUnitCode : Byte(0));
            // A coefficient that came as no finite number cannot place a sample.
            store->SetEchoInfoParamValid(at, !IsNaNSwapFloat(d + 4 + 4 * i) && std::isfinite(value));
        }
        // The order matters: the sample distance and its validity come from the rows just stored,
        // and the map's distances are then worked out on that grid. With an invalid grid the
        // second call returns and the samples keep the distances they had.
        CalcOneSampleDistance();
        RecalcLFEchoMapDistances();
        store->EndEchoInfoParamsUpdate();
    }
    DoChange();
    return true;
}

void THART_QelY320::CalcOneSampleDistance()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    double p2026 = 0, p2027 = 0, p2029 = 0;
    // A slope that is zero, negative or NaN leaves both the stored sample distance and its
    // validity as they were.
    if (!store || !Coefficients(p2026, p2027, p2029) || !(p2027 > 0))
        return;
    // The distance between samples 0 and 1. The offsets cancel out, so it comes to the slope 2027.
    store->SetEchoMapOneSampleDistance(0, std::fabs(((1 - p2026) * p2027 + p2029) - ((0 - p2026) * p2027 + p2029)),
                                       MetreUnitCode);
    bool valid = true;
    // The three coefficients the distance formula uses must each be listed and valid.
    // ReadSweepControl_Cmd202 clears these flags, so a calculation made before its answer has come
    // marks the grid as not valid.
    for (Integer number : {2026, 2027, 2029}) {
        TEchoInfoParamValues param;
        valid = valid && FirstEchoInfoParamPosition(number, param) >= 0 && param.ValueValid;
    }
    store->SetEchoMapOneSampleDistValid(0, valid);
}

void THART_QelY320::RecalcLFEchoMapDistances()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store || !store->EchoMapOneSampleDistValid(0))
        return;
    // The distances are given in the unit of the echo list, so that map and list share one scale.
    // Amplitudes and signs of the samples stay untouched.
    const Byte unit = store->EchoListDistUnitCode();
    store->BeginEchoMapUpdate(0);
    for (Integer i = 0; i < store->EchoMapSampleCount(0); ++i)
        store->SetEchoMapSampleDistance(0, i, CoarseIndexToDistance(i, unit), true);
    store->EndEchoMapUpdate(0);
}

// ---------------------------------------------------------------------------------------------------------
// LF echo map and echo list

bool THART_QelY320::Process_LFEchoMapPage()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store || FInboundDataLength < LFPagePayload)
        return false;
    const Byte* d = InboundData();
    const int page = FLastTableRWPageIndex;
    const Integer total = GetU16(d + 6);
    // Page 0 starts a new map: the old samples, the zero sample and the highest A/D value go, and
    // the total in the answer sets how many pages belong to it, rounded up: 200 samples give (200
    // + 79) / 80 = 3. The sample distance is settled here because the samples below are placed
    // with it.
    if (page == 0) {
        store->ClearEchoMap(0);
        store->SetEchoMapIndexOfSampleAtZeroDistance(0, -1);
        FMaxPossibleThreholdADValue = -1;
        FPossibleTablePageCount = (total + LFSamplesPerPage - 1) / LFSamplesPerPage;
        CalcOneSampleDistance();
    }
    store->BeginEchoMapUpdate(0);
    const Byte unit = store->EchoListDistUnitCode();
    store->SetEchoMapUnits(0, GetDim(unit), unit, EchoAmplitudeUnitCode, EchoAmplitudeUnitText);
    const bool valid = store->EchoMapOneSampleDistValid(0);
    int taken = 0;
    for (int g = 0; g < LFGroupsPerPage; ++g) {
        Word samples[2];
        bool negative[2];
        // Three bytes carry two samples with their signs; the groups start after the eight-byte
        // head, so group 2 is at byte 14.
        UnpackEchoMapSamplesWithSign(d + 8 + 3 * g, samples[0], negative[0], samples[1], negative[1]);
        for (int k = 0; k < 2; ++k) {
            // The last page is only partly used: of 200 samples page 2 holds 40, and the test
            // stops at 160 + 40. The break leaves the inner loop only; the remaining groups are
            // still unpacked but add nothing.
            if (page * LFSamplesPerPage + taken >= total)
                break;
            // The sample's index is its place in the store, not worked out from the page number,
            // so the pages have to come in order from page 0 for the distances to fit.
            const Integer at = store->EchoMapSampleCount(0);
            const double distance = CoarseIndexToDistance(at, unit);
            store->AddEchoMapSample(0, samples[k], 0, distance);
            // Set once more to give the distance its validity: without a valid grid it is only the
            // index and must not pass for a distance.
            store->SetEchoMapSampleDistance(0, at, distance, valid);
            store->SetEchoMapSampleNegativ(0, at, negative[k]);
            ++taken;
        }
    }
    store->EndEchoMapUpdate(0);
    return true;
}

bool THART_QelY320::Process_RdEchoListPairCmd136()
{
    // Outside the calibration operating mode the base class handles the pairs; the answer layout
    // and the refresh handling below apply to that mode alone.
    if (!FDeviceCalUzemModOn)
        return THART_QelGenWithRWTableCmds::Process_RdEchoListPairCmd136();
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store || FInboundDataLength < EchoPairPayload)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    const Byte index = FLastRDWRIndex;
    const Byte count = d[4];
    // Index 0 asks for no row of its own: its answer brings the number of echoes and the selected
    // peak, and it starts a new refresh in which the old list no longer counts as valid.
    if (index == 0) {
        store->SetRefreshFlag();
        store->SetEchoListValid(false);
    }
    // Kept for NextEchoListPairIndexAtCalPolling, which may ask for the selected echo alone; -1
    // stands for an empty list.
    FEchomapAktSPIndex = count != 0 ? d[6] : -1;
    store->BeginEchoListUpdate();
    store->SetEchoListTableSize(count);
    if (index > 0 && count != 0) {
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
        // Requests count the echoes from 1, the store from 0: the answer to index 4 goes into row
        // 3.
        store->SetEchoListRow(index - 1, row, true);
    }
    store->EndEchoListUpdate();
    // The pair just taken was the last one. An empty list ends at once, as its size 0 equals index
    // 0. While parameters are read in the same run the flag stays up.
    if (store->EchoListTableSize() == index && !FReadParamtersAtEchoReadingProcess)
        store->ClearRefreshFlag();
    DoChange();
    return true;
}

// Chooses the pair to ask for after the last one by FEchomapReadEndIndex: -1 reads the whole list,
// a positive value stops at that index or at the end of the list, and -2 reads only the selected
// peak, directly after index 0. Any other value ends the polling. The index chosen is put into
// FLastRDWRIndex, by which Process_RdEchoListPairCmd136 files the answer.
Byte THART_QelY320::NextEchoListPairIndexAtCalPolling()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    const Integer size = store ? store->EchoListTableSize() : 0;
    const Integer index = FLastRDWRIndex;
    Integer next = -1;
    if (FEchomapReadEndIndex == -1) {
        if (index < size)
            next = index + 1;
    } else if (FEchomapReadEndIndex > 0) {
        if (index < FEchomapReadEndIndex && index < size)
            next = index + 1;
    } else if (FEchomapReadEndIndex == -2 && index == 0 && FEchomapAktSPIndex >= 0) {
        // The selected peak counts from 0 and the request from 1, so peak 3 is asked for as index
        // 4. As this needs index 0, the polling ends after that one pair.
        next = FEchomapAktSPIndex + 1;
    }
    // BatchIndexFinished is the end mark itself, so no pair can be asked for under that number or
    // a higher one.
    if (next < 0 || next >= BatchIndexFinished) {
        if (store)
            store->ClearRefreshFlag();
        return BatchIndexFinished;
    }
    FLastRDWRIndex = Byte(next);
    return FLastRDWRIndex;
}

// Hands the store the distance last held from the extended measured values, together with whether
// the echo list has a selected peak. Both end steps call it before the base class's own end step.
void THART_QelY320::UpdateMeasuredDistance()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store)
        return;
    const TQelY320VariablesExtHolder* h = FVariablesExtHolder;
    store->SetMeasuredDistance(h->DistValue(), h->LevDistValueUnitStr(), h->LevDistValueUnitCode(),
                               store->EchoListHasSelectedPeak());
}

Byte THART_QelY320::DoEchoListReadFinished()
{
    UpdateMeasuredDistance();
    return THART_QelGenWithRWTableCmds::DoEchoListReadFinished();
}

Byte THART_QelY320::DoLFEchoMapReadFinished()
{
    UpdateMeasuredDistance();
    if (TEchoTransferSink* store = FEchoInfoStorageHolder.get()) {
        // The highest A/D value of the finished map is found before the threshold map is rebuilt.
        // It stays -1, not known, when the map has no sample.
        Integer highest = -1;
        TEchoMapSampleValues sample;
        for (Integer i = 0; i < store->EchoMapSampleCount(0); ++i)
            if (store->EchoMapSample(0, i, sample))
                highest = std::max<Integer>(highest, sample.ADValue);
        FMaxPossibleThreholdADValue = highest;
    }
    ReCalcThresholdMap();
    return THART_QelGenWithRWTableCmds::DoLFEchoMapReadFinished();
}

// ---------------------------------------------------------------------------------------------------------
// Threshold-descriptor pages

void THART_QelY320::AddBatchTo_ReadTresholdCurveDescriptorInfo()
{
    THART_QelGenWithRWTableCmds::AddBatchTo_ReadTresholdCurveDescriptorInfo();
    FAllReadableWriteablePageCount = 1;
    // The points are shown with the device's threshold offset added: the offset is read with them, so that
    // every read of the same device shows the same points, whether or not the echo information was read.
    AddBatchListItem([this] { return ReadThresholdOffsetParam(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        TakeThresholdOffsetParam();
        return bcc_PassThis;
    });
    // When the sample grid is already valid the command 202 step after this one is skipped. It has
    // to stand directly before that step, and both before the page read: placing the points needs
    // the grid, without which DistanceToCoarseIndex gives -1 and widths become 0.
    AddBatchListItem({}, {}, [this]() -> Byte {
        TEchoTransferSink* store = FEchoInfoStorageHolder.get();
        return store && store->EchoMapOneSampleDistValid(0) ? bcc_PassThisAndNext : bcc_PassThis;
    });
    AddBatchListItem([this] { return ReadSweepControl_Cmd202(); });
    AddBatchListItem([this] { return ReadThresholdDescriptorPage(); });
}

void THART_QelY320::AddBatchTo_WriteTresholdCurveDescriptorInfo()
{
    // Points never read are blanks, never the device's: nothing of them goes out.
    if (!ThresholdSettingsHeld())
        return;
    THART_QelGenWithRWTableCmds::AddBatchTo_WriteTresholdCurveDescriptorInfo();
    FAllReadableWriteablePageCount = 1;
    // The page goes out inside a remote mode of its own. What the device took is held as the
    // session's page meanwhile and becomes the page at the device in RemoteSessionEnded, if the
    // mode was left with consent.
    AddBatchListItem([this] { return EnterRemote(); });
    AddBatchListItem([this] { return WriteThresholdDescriptorPage(); });
    AddBatchListItem([this] { return ExitRemote(); });
}

bool THART_QelY320::ReadThresholdOffsetParam()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    TEchoInfoParamValues offset;
    if (!store || !store->EchoInfoParam(ThresholdOffsetInfoPosition, offset) || offset.ParamItemNID < 0)
        return false;
    return RdParam(offset.ParamItemNID);
}

void THART_QelY320::TakeThresholdOffsetParam()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    TEchoInfoParamValues offset;
    // The number held in the info parameter is used as an index into the parameter table below, so
    // it must be a valid one first.
    if (!store || !store->EchoInfoParam(ThresholdOffsetInfoPosition, offset) || !ValidParamIndex(offset.ParamItemNID))
        return;
    const THART_QelGenericParamItem& entry = FParamTable[size_t(offset.ParamItemNID)];
    // An offset the user applied and the device did not take (its write refused) stays shown and marked to be
    // sent: the device's does not replace it. The points show with the device's.
    if (!offset.SelectedToDownload)
        store->SetEchoInfoParamValue(ThresholdOffsetInfoPosition, entry.Value, entry.Dim, entry.DimCode);
    FollowThresholdOffset(entry.Value);
}

void THART_QelY320::EchoInfoParamsTaken()
{
    // An offset still marked to be sent is the user's, not the device's: the points keep the one they show.
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    TEchoInfoParamValues threshold;
    if (store && store->EchoInfoParam(ThresholdOffsetInfoPosition, threshold) && !threshold.SelectedToDownload)
        FollowThresholdOffset(threshold.Value);
}

double THART_QelY320::ShownThresholdOffset(const TEchoInfoParamValues& aStored) const
{
    if (!aStored.SelectedToDownload)
        return aStored.Value;
    // A value applied and not taken by the device: the points keep the device's, as they show it, or as last read.
    if (FThresholdCurveDescriptorSettings && FThresholdCurveDescriptorSettings->Valid())
        return FThresholdCurveDescriptorSettings->ThresholdOffsetValue();
    // Before any threshold page is held there are no points to follow, so the parameter table's
    // value is taken, and the applied value only when the parameter is not in the table.
    return ValidParamIndex(aStored.ParamItemNID) ? double(FParamTable[size_t(aStored.ParamItemNID)].Value)
                                                 : aStored.Value;
}

void THART_QelY320::FollowThresholdOffset(double aDeviceOffset)
{
    TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    // An offset of -1 stands for no offset known, as in ApplyThresholdDescriptorPage. An equal
    // offset ends here too, so repeated calls with the same value move nothing.
    if (!desc || !desc->Valid() || aDeviceOffset == -1 || aDeviceOffset == desc->ThresholdOffsetValue())
        return;
    // The offset lifts every point as it is shown; what the device holds of a point, or what the user made of it
    // and has not sent, stays: each point moves by the change of the offset.
    const double before = desc->ThresholdOffsetValue(), now = aDeviceOffset;
    const double gain = desc->GetAktUserGainValue();
    const bool modified = desc->Modified();
    desc->BeginUpdate();
    for (TTHSettingsType* set : {desc->UserSettingsSet(), desc->CalSettingsSet()}) {
        set->BeginUpdate();
        // Points the device gave in a form it cannot hold are shown as nothing, whatever the offset.
        for (TThresholdSettings* settings : {set->MainThresholdSettings(), set->MaskThresholdSettings()}) {
            if (!settings->Valid())
                continue;
            TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
            // Each point is taken back to its device value with the old offset and shown again
            // with the new one. With gain 1 and the offset going from 10 to 25, a point of device
            // value 100 moves from 110 to 125, and one the user raised to 150 moves to 165, so the
            // edit is kept.
            for (Integer i = 0; i < items->Count(); ++i)
                if (TThresholdSettingsItem* item = items->GetItem(i))
                    item->SetADCValue(DisplayedADValue(gain, PointDeviceADValue(item, gain, before), now));
        }
        set->EndUpdate();
    }
    // The new offset must be in place before the settings count as up to date:
    // ThresholdDescriptorPageBytes takes it off the shown values, and with the old one a later
    // comparison would find an edit in each moved point.
    desc->SetThresholdOffsetValue(now);
    CopyThresholdDescriptorToInfoParams(false);
    desc->EndUpdate();
    ReCalcThresholdMap();
    // Shown otherwise, nothing of the user's.
    desc->SetModified(modified);
}

bool THART_QelY320::ReadThresholdDescriptorPage()
{
    return ReadTableByPageCmd144(Y320ThresholdDescriptorTable, 0);
}

bool THART_QelY320::WriteThresholdDescriptorPage()
{
    // Only the user set (page 0) is ever written; the calibration set stays the device's own.
    return WriteTableByPageCmd145(Y320ThresholdDescriptorTable, 0);
}

// The base class has the first say; only a table it does not take is looked at here.
bool THART_QelY320::Process_OtherTablePage(Byte aTable)
{
    if (THART_QelGenWithRWTableCmds::Process_OtherTablePage(aTable))
        return true;
    switch (aTable) {
    // Of this table only the length is checked; nothing of its contents is stored here.
    case 10: return FInboundDataLength >= ThermicHistogramPayload;
    // The page number comes from the answer itself, so it decides which set is filled.
    case Y320ThresholdDescriptorTable: return Process_ThresholdDescriptorPage(InboundData()[5]);
    default: return false;
    }
}

bool THART_QelY320::Process_ThresholdDescriptorPage(Byte aPage)
{
    if (!ApplyThresholdDescriptorPage(InboundData(), FInboundDataLength, aPage))
        return false;
    // The curve is drawn through the settings read, whichever window asked for them: a diagram open beside the
    // window that read them drew the points it showed before, the lists the device's.
    if (aPage == 0) {
        ReCalcThresholdMap();
        FThresholdCurveDescriptorSettings->SetModified(false);
    }
    return true;
}

bool THART_QelY320::DropUnsentThresholdSettings()
{
    if (!ThresholdSettingsUnsent() || FThresholdPageAtDevice.isEmpty())
        return false;
    // The page as the device would answer it: the table and page bytes before the contents.
    QByteArray page(DescriptorPagePayload - FThresholdPageAtDevice.size(), '\0');
    page += FThresholdPageAtDevice;
    // Copied first, because ApplyThresholdDescriptorPage sets FThresholdNamesAtDevice to the names
    // the points carry at that moment, which are the edited ones.
    const QStringList names = FThresholdNamesAtDevice;
    if (!ApplyThresholdDescriptorPage(reinterpret_cast<const Byte*>(page.constData()), int(page.size()), 0))
        return false;
    // The names given since go with the rest.
    if (TTHSettingsType* set = FThresholdCurveDescriptorSettings->UserSettingsSet()) {
        // One counter runs through the main points and on through the masks, the order in which
        // ThresholdPointNames lists them.
        int at = 0;
        for (TThresholdSettings* settings : {set->MainThresholdSettings(), set->MaskThresholdSettings()})
            for (int i = 0; i < settings->ThresholdSettingsItems()->Count(); ++i, ++at)
                if (at < names.size())
                    settings->ThresholdSettingsItems()->GetItem(i)->SetCaptionName(names.at(at));
    }
    FThresholdNamesAtDevice = ThresholdPointNames();
    ReCalcThresholdMap();
    if (FThresholdCurveDescriptorSettings)
        FThresholdCurveDescriptorSettings->SetModified(false);
    return true;
}

void THART_QelY320::HoldDeviceThresholdForFile(bool aOpen)
{
    TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    TEditHeldForFile& held = FEditHeldForFile;
    if (aOpen) {
        // Held settings mean that a hold is already open; a second opening must not replace the
        // kept edit with the device's settings. Without an edit or without a known page nothing is
        // held, and the closing call then does nothing.
        if (!desc || held.Settings || !ThresholdSettingsUnsent() || FThresholdPageAtDevice.isEmpty())
            return;
        // Everything is copied before the drop below, which overwrites the settings, the page and
        // the names. The copy is owned by this hold and freed when it is closed.
        held.Settings = Create<TThresholdCurveDescriptorSettings>(nullptr);
        held.Settings->Assign(desc);
        held.PageAtDevice = FThresholdPageAtDevice;
        held.NamesAtDevice = FThresholdNamesAtDevice;
        held.MaxPossibleADValue = FMaxPossibleThreholdADValue;
        held.Modified = desc->Modified();
        // The drop failed, so the hold is closed at once and the edit stands as before.
        if (!DropUnsentThresholdSettings())
            HoldDeviceThresholdForFile(false);
        return;
    }
    if (!held.Settings)
        return;
    if (desc) {
        desc->BeginUpdate();
        desc->Assign(held.Settings);
        desc->EndUpdate();
    }
    // The page and names at the device come back with the edit, so that ThresholdSettingsUnsent
    // compares the edit with the same state as before the hold.
    FThresholdPageAtDevice = held.PageAtDevice;
    FThresholdNamesAtDevice = held.NamesAtDevice;
    FMaxPossibleThreholdADValue = held.MaxPossibleADValue;
    FreeAndNil(held.Settings);
    // The curve and the rows as they were drawn before, the edit in them.
    ReCalcThresholdMap();
    if (desc)
        desc->SetModified(held.Modified);
}

bool THART_QelY320::ApplyThresholdDescriptorPage(const Byte* aData, int aLength, Byte aPage)
{
    TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    if (!desc || aLength < DescriptorPagePayload)
        return false;
    // Pages above 1 belong to neither set; they count as taken, but nothing of them is stored.
    if (aPage > 1)
        return true;
    const Byte* d = aData;
    TTHSettingsType* set = aPage == 0 ? desc->UserSettingsSet() : desc->CalSettingsSet();
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    desc->BeginUpdate();
    set->BeginUpdate();
    desc->SetInitedValue(LE16(d + 7));
    desc->SetTxPkAmplitude(LE16(d + 13));
    desc->SetGain(LE16(d + 15));
    desc->SetFix(LE16(d + 11));
    set->SetEnabled(LE16(d + 9) == 1);
    double offset = 0;
    TEchoInfoParamValues threshold;
    // A stored offset of -1 counts as none, and the points are then shown with offset 0.
    if (store && store->EchoInfoParam(ThresholdOffsetInfoPosition, threshold) && threshold.Value != -1)
        offset = ShownThresholdOffset(threshold);
    desc->SetThresholdOffsetValue(offset);
    const double multipliers[4] = {LESingle(d + 17), LESingle(d + 21), LESingle(d + 25), LESingle(d + 29)};
    set->SetGainMultipliers1(multipliers[0]);
    set->SetGainMultipliers2(multipliers[1]);
    set->SetGainMultipliers3(multipliers[2]);
    set->SetGainMultipliers4(multipliers[3]);
    // One unacceptable multiplier makes the set invalid, and with it each point below fails its
    // test, since a shown value rests on the gain.
    bool setValid = true;
    for (int k = 0; k < 4; ++k)
        setValid = setValid && MultiplierAcceptable(k, multipliers[k]);
    set->SetValid(setValid);
    set->SetAut_width_rel(LE16(d + 33));
    set->SetAut_height_rel(LE16(d + 35));
    set->SetAut_width_abs(LESingle(d + 37));
    set->SetAut_height_abs(LE16(d + 41));
    const Byte unit = d[6];
    const QString unitText = GetDim(unit);
    desc->SetDistanceUnitCode(unit);
    // The unit of the echo list is set only while it has none, so a unit already chosen is not
    // replaced by the descriptor's.
    if (store && store->EchoListDistUnitCode() == 0)
        store->SetEchoListUnits(unitText, unit, EchoAmplitudeUnitText, EchoAmplitudeUnitCode);
    auto metres = [&](double aValue) {
        double m = aValue;
        if (!FValueUnitConverter->ConvertValueByUnitCode(aValue, unit, MetreUnitCode, m))
            m = aValue;
        return m;
    };
    // Limits in metres, whatever unit the page uses. NaN fails both comparisons and makes the
    // point a bad one.
    auto inRange = [](double aMetres) { return aMetres >= -10 && aMetres <= 250; };
    // Taken only now, after the gain step and the multipliers of this page are in the settings.
    const double gain = desc->GetAktUserGainValue();
    auto coarse = [](Integer aIndex) { return Word(aIndex); };

    TThresholdSettings* main = set->MainThresholdSettings();
    TThresholdSettingsItems* mainItems = main->ThresholdSettingsItems();
    main->SetValid(true);
    // Main points have the ids 1 to 3 and take six bytes each, a Single for the distance and a
    // Word for the A/D value: point 2 starts at byte 49.
    for (int i = 0; i < 3; ++i) {
        const Byte* at = d + 43 + 6 * i;
        const double distance = LESingle(at);
        const Word devAD = LE16(at + 4);
        const bool good = devAD <= 4095 && inRange(metres(distance)) && set->Valid();
        if (good) {
            mainItems->SetTHItemValuesTo(i + 1, DisplayedADValue(gain, devAD, offset), devAD,
                                         coarse(DistanceToCoarseIndex(unit, MetreUnitCode, distance, 0)), 0, distance,
                                         unit, unitText, 0, distance != 0, true, 0);
        } else {
            main->SetValid(false);
            // A point that fails the test keeps the device's A/D value and distance but shows 0,
            // and its list is marked as not valid, which makes FollowThresholdOffset pass it over.
            mainItems->SetTHItemValuesTo(i + 1, 0, devAD, 0, 0, distance, unit, unitText, 0, false, true, 0);
        }
    }
    TThresholdSettings* masks = set->MaskThresholdSettings();
    TThresholdSettingsItems* maskItems = masks->ThresholdSettingsItems();
    masks->SetValid(true);
    // Masks have the ids 4 to 7 and take ten bytes each, with the width as a second Single: the
    // mask of id 5 starts at byte 71. A distance of 0 marks a mask not in use, which is also how
    // ThresholdDescriptorPageBytes sends one.
    for (int i = 0; i < 4; ++i) {
        const Byte* at = d + 61 + 10 * i;
        const double distance = LESingle(at);
        const Word devAD = LE16(at + 4);
        const double width = LESingle(at + 6);
        const bool good = devAD <= 4095 && inRange(metres(distance)) && inRange(metres(width)) && set->Valid();
        if (good) {
            maskItems->SetTHItemValuesTo(i + 4, DisplayedADValue(gain, devAD, offset), devAD,
                                         coarse(DistanceToCoarseIndex(unit, MetreUnitCode, distance, 0)),
                                         coarse(DistanceWidthToCoarseWidth(unit, width)), distance, unit, unitText,
                                         width, distance != 0, distance != 0, 0);
        } else {
            masks->SetValid(false);
            maskItems->SetTHItemValuesTo(i + 4, 0, devAD, 0, 0, distance, unit, unitText, width, false,
                                         distance != 0, 0);
        }
    }
    // The settings as a whole count as held even when single points were bad;
    // ThresholdSettingsHeld and ThresholdSettingsUnsent rest on this flag.
    desc->SetValid(true);
    set->EndUpdate();
    CopyThresholdDescriptorToInfoParams(aPage == 1);
    desc->EndUpdate();
    // What a write would send now is what the device holds.
    if (aPage == 0) {
        // Built back from the settings, not copied from the answer, since ThresholdSettingsUnsent
        // compares it with the output of the same function. A multiplier replaced by its nominal
        // value or a clamped distance would otherwise look like an edit right after the read.
        FThresholdPageAtDevice = ThresholdDescriptorPageBytes(0);
        FThresholdNamesAtDevice = ThresholdPointNames();
    }
    return true;
}

QStringList THART_QelY320::ThresholdPointNames() const
{
    QStringList names;
    const TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    const TTHSettingsType* set = desc ? desc->UserSettingsSet() : nullptr;
    if (!set)
        return names;
    for (const TThresholdSettings* settings : {set->MainThresholdSettings(), set->MaskThresholdSettings()})
        for (int i = 0; i < settings->ThresholdSettingsItems()->Count(); ++i)
            names << settings->ThresholdSettingsItems()->GetItem(i)->CaptionName();
    return names;
}

void THART_QelY320::PutTablePagePayload(Byte aTable, Byte aPage)
{
    if (aTable == Y320ThresholdDescriptorTable) {
        PutThresholdDescriptorPage(aPage);
        return;
    }
    THART_QelGenWithRWTableCmds::PutTablePagePayload(aTable, aPage);
}

bool THART_QelY320::PutThresholdDescriptorPage(Byte aPage)
{
    TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    if (!desc)
        return false;
    if (aPage <= 1) {
        // A multiplier the device would refuse goes out as its nominal value, and the set keeps that value.
        TTHSettingsType* set = aPage == 0 ? desc->UserSettingsSet() : desc->CalSettingsSet();
        for (int k = 0; k < 4; ++k) {
            if (MultiplierAcceptable(k, set->GainMultiplier(k)))
                continue;
            switch (k) {
            case 0: set->SetGainMultipliers1(NominalGainMultipliers[0]); break;
            case 1: set->SetGainMultipliers2(NominalGainMultipliers[1]); break;
            case 2: set->SetGainMultipliers3(NominalGainMultipliers[2]); break;
            default: set->SetGainMultipliers4(NominalGainMultipliers[3]); break;
            }
        }
    }
    // The bytes are made after the replacement above, so what goes out and what the set holds
    // agree on the multipliers.
    for (const char byte : ThresholdDescriptorPageBytes(aPage))
        Put8bit(Byte(byte));
    return true;
}

// Pages 0 and 1 give 95 bytes: 11 for the unit and the general values, 16 for the multipliers, 10
// for the automatic values, 18 for the main points and 40 for the masks. The order must mirror
// ApplyThresholdDescriptorPage, where each field lies six bytes further on. Being const, it
// changes nothing in the settings, so it also serves for comparing.
QByteArray THART_QelY320::ThresholdDescriptorPageBytes(Byte aPage) const
{
    QByteArray out;
    const TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    if (!desc)
        return out;
    auto put8 = [&out](Byte aValue) { out.append(char(aValue)); };
    auto le16 = [&put8](Word aValue) {
        put8(Byte(aValue));
        put8(Byte(aValue >> 8));
    };
    auto leSingle = [&put8](double aValue) {
        const Single value = ToWireSingle(aValue);
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i)
            put8(Byte(bits >> (8 * i)));
    };
    put8(desc->DistanceUnitCode());
    le16(desc->InitedValue());
    // A page above 1 has no set and therefore no enable word, multipliers or points: nine bytes in
    // all.
    if (aPage > 1) {
        le16(desc->Fix());
        le16(desc->TxPkAmplitude());
        le16(desc->Gain());
        return out;
    }
    const TTHSettingsType* set = aPage == 0 ? desc->UserSettingsSet() : desc->CalSettingsSet();
    le16(set->Enabled() ? 1 : 0);
    le16(desc->Fix());
    le16(desc->TxPkAmplitude());
    le16(desc->Gain());
    // The multipliers as they go out: one the device would refuse as its nominal value.
    double multipliers[4];
    for (int k = 0; k < 4; ++k) {
        multipliers[k] = MultiplierAcceptable(k, set->GainMultiplier(k)) ? set->GainMultiplier(k)
                                                                          : NominalGainMultipliers[k];
        leSingle(multipliers[k]);
    }
    le16(set->Aut_width_rel());
    le16(set->Aut_height_rel());
    leSingle(set->Aut_width_abs());
    le16(set->Aut_height_abs());
    const double offset = desc->ThresholdOffsetValue();
    auto devAD = [offset](const TThresholdSettingsItem* aItem, double aGain) {
        return PointDeviceADValue(aItem, aGain, offset);
    };
    // The gain step picks the multiplier; a step above 3 has none and counts as gain 1.
    const double setGain = desc->Gain() <= 3 ? multipliers[desc->Gain()] : 1.0;
    const double userGain = aPage == 0 ? setGain : desc->GetAktUserGainValue();
    const TThresholdSettingsItems* mainItems = set->MainThresholdSettings()->ThresholdSettingsItems();
    for (int i = 0; i < 3; ++i) {
        const TThresholdSettingsItem* item = mainItems->GetItem(i);
        leSingle(item ? ClampPageDistance(item->DistValue()) : 0.0);
        le16(item ? devAD(item, setGain) : Word(0));
    }
    // Each mask goes to its own slot, as it came from there (its id), whatever order the list is in.
    const TThresholdSettingsItems* maskItems = set->MaskThresholdSettings()->ThresholdSettingsItems();
    for (int i = 0; i < 4; ++i) {
        // A mask is looked up by id first and taken by its place in the list only when no mask
        // carries that id.
        const TThresholdSettingsItem* item = maskItems->FoundItemByTSItemID(i + 4);
        if (!item)
            item = maskItems->GetItem(i);
        // A mask switched off goes out with distance 0, which the next read takes as not in use;
        // its A/D value and width are still sent.
        leSingle(item && item->Enabled() ? ClampPageDistance(item->DistValue()) : 0.0);
        le16(item ? devAD(item, userGain) : Word(0));
        leSingle(item ? ClampPageDistance(item->DistWidthValue()) : 0.0);
    }
    return out;
}

bool THART_QelY320::ThresholdSettingsHeld() const
{
    return FThresholdCurveDescriptorSettings && FThresholdCurveDescriptorSettings->Valid();
}

bool THART_QelY320::ThresholdSettingsUnsent() const
{
    const TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    if (!desc || !desc->Valid())
        return false;
    // Judged by contents, not by the modified flag: an edit taken back to the old values is no
    // longer unsent, while a changed name alone is enough to count.
    return FThresholdPageAtDevice.isEmpty() || ThresholdDescriptorPageBytes(0) != FThresholdPageAtDevice
           || ThresholdPointNames() != FThresholdNamesAtDevice;
}

void THART_QelY320::RemoteSessionEnded(bool Kept)
{
    if (Kept && !FThresholdPageInSession.isEmpty()) {
        FThresholdPageAtDevice = FThresholdPageInSession;
        FThresholdNamesAtDevice = FThresholdNamesInSession;
    }
    // Cleared whether or not the session was kept, so that a page from a refused session cannot be
    // taken over at the end of a later one.
    FThresholdPageInSession.clear();
    FThresholdNamesInSession.clear();
    // The echo information shows the parameters the device kept (the echo diagram's offset row among them), and
    // a threshold offset it kept is the one the points are shown with from now on.
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!Kept || !store || !FParameterWrite.Running())
        return;
    store->BeginEchoInfoParamsUpdate();
    TEchoInfoParamValues param;
    std::optional<double> offsetKept;
    // Only rows in use whose parameter the device has confirmed in this write take the value from
    // the parameter table; the others keep what they show.
    for (Integer i = 0; i < store->EchoInfoParamCount(); ++i)
        if (store->EchoInfoParam(i, param) && param.UsedOn && ValidParamIndex(param.ParamItemNID)
            && FParameterWrite.Confirmed(param.ParamItemNID)) {
            const THART_QelGenericParamItem& entry = FParamTable[size_t(param.ParamItemNID)];
            store->SetEchoInfoParamValue(i, entry.Value, entry.Dim, entry.DimCode);
            if (i == ThresholdOffsetInfoPosition)
                offsetKept = entry.Value;
        }
    store->EndEchoInfoParamsUpdate();
    // Moving the points waits until the update of the rows is closed, as FollowThresholdOffset
    // opens an update of the same store itself.
    if (offsetKept)
        FollowThresholdOffset(*offsetKept);
}

void THART_QelY320::ParameterReadFromDevice(int Index)
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    TEchoInfoParamValues offset;
    // Reacts only to the parameter the offset row names, so that a read from anywhere moves the
    // points too.
    if (store && store->EchoInfoParam(ThresholdOffsetInfoPosition, offset) && offset.ParamItemNID == Index)
        TakeThresholdOffsetParam();
}

bool THART_QelY320::Process_TablePageWritten(Byte aTable)
{
    if (THART_QelGenWithRWTableCmds::Process_TablePageWritten(aTable))
        return true;
    if (aTable != Y320ThresholdDescriptorTable)
        return false;
    return DoThresholdDescriptorPageWritten();
}

bool THART_QelY320::DoThresholdDescriptorPageWritten()
{
    TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    if (!desc)
        return false;
    const int page = FLastTableRWPageIndex;
    // The acknowledgement is tied to the page by the last request. Its set's points, main and
    // masks, then count as downloaded and no longer as modified.
    if (page <= 1) {
        TTHSettingsType* set = page == 0 ? desc->UserSettingsSet() : desc->CalSettingsSet();
        for (TThresholdSettings* settings : {set->MainThresholdSettings(), set->MaskThresholdSettings()}) {
            settings->ThresholdSettingsItems()->SetAllItemDownloadedOkState(true);
            settings->ThresholdSettingsItems()->SetAllItemModifyState(false);
        }
    }
    // The device holds what was sent, before the map's rebuild touches the points; inside a remote mode only once
    // the mode is left with its consent.
    if (page == 0) {
        (RemoteSessionOpen() ? FThresholdPageInSession : FThresholdPageAtDevice) = ThresholdDescriptorPageBytes(0);
        (RemoteSessionOpen() ? FThresholdNamesInSession : FThresholdNamesAtDevice) = ThresholdPointNames();
    }
    CopyThresholdDescriptorToInfoParams(page == 1);
    ReCalcThresholdMap();
    // Last: the map's rebuild writes its links back into the points, which is no edit of the user's.
    desc->SetModified(false);
    return true;
}

void THART_QelY320::CopyThresholdDescriptorToInfoParams(bool aWithCalSet)
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    const TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    if (!store || !desc)
        return;
    // A point whose values are not valid (a mask not in use among them) shows "-" in its rows, as the threshold
    // lists show it, not the numbers it happens to hold.
    auto put = [&](Integer aNumber, double aValue, bool aValid = true) {
        TEchoInfoParamValues param;
        const Integer at = FirstEchoInfoParamPosition(aNumber, param);
        // A number the store does not list is passed over, so a shorter list of rows does no harm.
        if (at < 0)
            return;
        store->SetEchoInfoParamValue(at, aValue, Y320EchoInfoUnit(aNumber), param.ValueUnitCode);
        if (!aValid)
            store->SetEchoInfoParamValid(at, false);
    };
    // Points are taken by their own ids, so the order a sort gave the masks does not move the values.
    auto putSet = [&](const TTHSettingsType* aSet, Integer aMultipliers, Integer aAuto, Integer aMain, Integer aMasks) {
        for (int k = 0; k < 4; ++k)
            put(aMultipliers + k, aSet->GainMultiplier(k));
        put(aAuto, aSet->Aut_width_rel());
        put(aAuto + 1, aSet->Aut_height_rel());
        put(aAuto + 2, aSet->Aut_width_abs());
        // The fourth automatic value does not follow the other three in the user set: they have
        // 3011 to 3013 and it has 3015. In the calibration set it follows on, 3016 + 3 = 3019.
        put(aAuto == 3011 ? 3015 : aAuto + 3, aSet->Aut_height_abs());
        const TThresholdSettingsItems* mainItems = aSet->MainThresholdSettings()->ThresholdSettingsItems();
        // Each main point fills two rows and each mask three: in the user set main point 2 has
        // 3023 and 3024, and the second mask 3036 to 3038.
        for (int i = 0; i < 3; ++i)
            if (const TThresholdSettingsItem* item = mainItems->FoundItemByTSItemID(i + 1)) {
                put(aMain + 2 * i, item->DistCoarse(), item->ValueOkValid());
                // The A/D value as the threshold curve holds it (the device's value with the gain and the
                // threshold offset), so that the row and the curve tell one value.
                put(aMain + 2 * i + 1, item->ADCValue(), item->ValueOkValid());
            }
        const TThresholdSettingsItems* maskItems = aSet->MaskThresholdSettings()->ThresholdSettingsItems();
        for (int i = 0; i < 4; ++i)
            if (const TThresholdSettingsItem* item = maskItems->FoundItemByTSItemID(i + 4)) {
                put(aMasks + 3 * i, item->DistCoarse(), item->ValueOkValid());
                put(aMasks + 3 * i + 1, item->WidthCoarse(), item->ValueOkValid());
                put(aMasks + 3 * i + 2, item->ADCValue(), item->ValueOkValid());
            }
    };
    store->BeginEchoInfoParamsUpdate();
    put(3000, desc->InitedValue());
    put(3001, desc->TxPkAmplitude());
    put(3002, desc->Gain());
    put(3020, desc->Fix());
    putSet(desc->UserSettingsSet(), 3003, 3011, 3021, 3033);
    // The calibration rows are rewritten only when that set itself came in or was written; a
    // change of the user set leaves them alone.
    if (aWithCalSet)
        putSet(desc->CalSettingsSet(), 3007, 3016, 3027, 3045);
    store->EndEchoInfoParamsUpdate();
}
