// THART_QelTM450: construction, the parameter-list helpers, unit maps, request builders and decoders.
#include "drivers/HARTQelTM450.h"

#include "drivers/OscDataHolder.h"
#include "drivers/QelMakerCodes.h"
#include "drivers/TM450_AStatusErrors.h"
#include "hart/ValueConvert.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Pulse amplitudes travel as a byte of 1/102.4 V.
constexpr double PulseAmplitudeStep = 0.009765625;

// The list's lengths: tank height, dead zone, probe length, detection delay, threshold distance, input distance.
constexpr Integer TM450LengthParameters[] = {5, 6, 7, 8, 10, 24};
// The threshold distance: where the device finds the level, which it moves itself; the user never types it.
constexpr Integer TM450ThresholdDistanceParameter = 10;
// The values assigned to 4 mA and 20 mA, in the unit of the current output's quantity.
constexpr Integer TM450CurrentOutputValueParameters[] = {16, 17};
// Digit 3 or 4 of this parameter makes entries 16 and 17 volumes. With another value, or while it
// is not available, they are treated as lengths and converted with the others.
constexpr Integer TM450CurrentOutputModeParameter = 11;
// The current output's volume quantities (volume, ullage volume).
constexpr Integer TM450FirstVolumeMode = 3;
constexpr Integer TM450LastVolumeMode = 4;

// The change mark of the volume table.
constexpr int TableChangedParameter = 99;

} // namespace

THART_QelTM450::~THART_QelTM450() = default;

// FVMTTable is the table the user edits, FVMTAtDevice the one the device has answered with. The
// first gets its size limit and units before Assign takes it over, so both start alike. The
// factory and type codes are written after the base call, so that nothing the base puts there
// replaces them.
void THART_QelTM450::AfterConstruction()
{
    FOscilloscopeORVIXField = Create<TOscilloscopeDataHolderForOrvix>(this);
    FVMTTable = Create<TVMTHolder>(this);
    FVMTTable->SetTableMaxSize(VMTMaxPoints);
    FVMTTable->SetTableSize(0);
    FVMTTable->SetInputAndOutputDimUnit(QStringLiteral("mm"), 49, QStringLiteral("m3"), 43);
    FVMTAtDevice = Create<TVMTHolder>(this);
    FVMTAtDevice->Assign(FVMTTable);
    THART_Generic::AfterConstruction();
    FDeviceIdentificationData->SetFactoryID(ManufacturerCode);
    FDeviceIdentificationData->SetTypeID(DeviceTypeCode);
    FNeedReadParamsAtReadOscData = true;
}

// Returns the driver to the state before a device has answered. Lengths are taken as millimetres
// (49) and volumes as m3 (43), and with FDeviceLengthUnitKnown false the device-to-list
// conversions pass values through unchanged. The two -1 marks keep VMTPointNumberWriteIsStale
// false until a table size has been decoded. Tables that have not been created yet are skipped.
void THART_QelTM450::Init()
{
    THART_Generic::Init();
    FOutgoingFrame.fill(0);
    FInboundFrame.fill(0);
    FLaddress.Clear();
    if (FVMTTable)
        FVMTTable->DelAllItems();
    if (FVMTAtDevice) {
        FVMTAtDevice->DelAllItems();
        FVMTAtDevice->SetValidState(false);
    }
    if (TParameterItems* params = Params()) {
        params->AllValuesChangedOKAndClearCheckedState();
        params->ClearAll_DownloadUploadCheckedState();
    }
    FOsc1WindowData = {};
    FStatusHistoryField.fill(0);
    FMeasureStatusHistoryField.fill(0);
    ffUnitsCode_Hossz = 49;
    FDeviceLengthUnitKnown = false;
    FThresholdPairAnswered.reset();
    ffUnitsCode_Terfogat = 43;
    FServicePassword = QelMakerCodes::TM450ServicePassword;
    FServicePasswordOK = true;
    FVMTReportedPoints = -1;
    FVMTSizeAtReport = -1;
    FNewProbeLength.reset();
}

QString THART_QelTM450::GetClassName() const
{
    return QStringLiteral("HART_QelTM450");
}

THART_GenericMeasBlock* THART_QelTM450::AllocMeasBlock()
{
    return Create<THART_QelTM450MeasBlock>();
}

TBaseStatusAndErrorHolder* THART_QelTM450::AllocAdditionalTransmitterStatusHolder(Integer /*aHARTRev*/)
{
    return Create<TAdditionalTransmitterStatusAndErrorTM450>(this);
}

// Null when the holder is absent or of another type, so the caller has to test the result.
TAdditionalTransmitterStatusAndErrorTM450* THART_QelTM450::TM450Status() const
{
    return dynamic_cast<TAdditionalTransmitterStatusAndErrorTM450*>(FAdditionalTransmitterStatus);
}

// The index counts from 0, while the device's variable codes count from 1. An index outside 0 to 3
// gets a shared empty record, so the returned reference stays valid.
const TTM450TransmitterVariableInfo& THART_QelTM450::TransmitterVariableInfo(int aIndex) const
{
    static const TTM450TransmitterVariableInfo none;
    return aIndex >= 0 && aIndex < 4 ? FTransmitterVariablesInfo[size_t(aIndex)] : none;
}

void THART_QelTM450::SetAskedGain_OscilloscopeFncORVIXField(Byte asked_gain_value)
{
    FOscilloscopeORVIXField->SetAskedGainValue(asked_gain_value);
}

// ---------------------------------------------------------------------------------------------------------
// The parameter list.

TParameterItems* THART_QelTM450::Params() const
{
    return FParamTable ? FParamTable->Parameters() : nullptr;
}

bool THART_QelTM450::HasP(int aNum) const
{
    const TParameterItems* params = Params();
    return params && params->GetItemIsExist(Word(aNum));
}

// Without a parameter list this gives 0, which looks like a stored 0; HasP tells the two apart.
Single THART_QelTM450::P(int aNum) const
{
    Single value = 0;
    if (const TParameterItems* params = Params())
        params->GetPValue(Word(aNum), value);
    return value;
}

// Gives the units digit of the entry, 3 for 23. Without a list the answer is -1, and a negative
// value is passed on as it is, so callers can take a negative as "no digit". The request builders
// raise it to 0 before the cast, because Byte(-1) would send 255.
Integer THART_QelTM450::Digit(int aNum) const
{
    const TParameterItems* params = Params();
    if (!params)
        return -1;
    const Integer value = params->GetPValueATDigitInteger(Word(aNum), 1111);
    return value < 0 ? value : value % 10;
}

// While Process handles an answer (FChangeHeld), an unsent edit of the user wins over the device's
// value, and only the numbers really taken are noted in FParametersAnswered. Outside Process the
// value is written without that test, which ScaleListLengths relies on to convert edited entries
// too.
void THART_QelTM450::SetP(int aNum, Single aValue)
{
    // An answer leaves an unsent edit where it is.
    if (FChangeHeld && KeepsUnsentEdit(aNum))
        return;
    if (FChangeHeld)
        FParametersAnswered.insert(aNum);
    // What the device holds, also beyond the list's limits (which test what the user gives).
    if (TParameterItems* params = Params())
        params->SetPDeviceValue(Word(aNum), aValue);
}

// Decides whether an answer must leave an entry alone. An entry counts as unsent when it is
// checked but not marked for transfer: the mark means its transfer was asked for, so the answer
// may replace it. With FKeepUnsentEdits off, answers replace everything.
bool THART_QelTM450::KeepsUnsentEdit(int aNum) const
{
    const TParameterItems* params = Params();
    if (!FKeepUnsentEdits || !params)
        return false;
    const auto unsent = [params](int Number) {
        const TParameterItem* item = params->GetItemByPID(Number);
        return item && item->Checked() && !item->CheckedForDownloadUpload();
    };
    if (unsent(aNum))
        return true;
    // A new length unit not yet sent: the pages show every length in it already. The threshold distance is no
    // setting of the user's but the device's measurement, which moves with the level: its answer comes converted
    // into that unit (it travels in millimetres), so its greyed field follows the device in the unit it names.
    if (!LengthUnitUnsent() || aNum == TM450ThresholdDistanceParameter)
        return false;
    // Under an unsent length unit the other lengths are held back too, even if they were not
    // edited themselves, since the answer would come in a unit the pages no longer show. Entries
    // 16 and 17 join them only as lengths: with output mode 1 they stay, with mode 3 they are
    // volumes and take the answer.
    return std::find(std::begin(TM450LengthParameters), std::end(TM450LengthParameters), aNum)
               != std::end(TM450LengthParameters)
           || (std::find(std::begin(TM450CurrentOutputValueParameters), std::end(TM450CurrentOutputValueParameters),
                         aNum)
                   != std::end(TM450CurrentOutputValueParameters)
               && (Digit(TM450CurrentOutputModeParameter) < TM450FirstVolumeMode
                   || Digit(TM450CurrentOutputModeParameter) > TM450LastVolumeMode));
}

// Looks for the amplitude the device holds, in this order: the last answer to pair 3, the last
// good value of entry 9, then the fallback. The current value of entry 9 is passed over because it
// may be an edit that was not sent.
Single THART_QelTM450::ThresholdHeldMv(Single aFallback) const
{
    if (FThresholdPairAnswered)
        return FThresholdPairAnswered->AmplitudeMv;
    const TParameterItems* params = Params();
    const TParameterItem* item = params ? params->GetItemByPID(9) : nullptr;
    return item ? item->LastOkValue() : aFallback;
}

// Entry 4 counts as well as the two digits: changing only the factor of the optional unit alters
// what each length means, although the unit code stays 240.
bool THART_QelTM450::LengthUnitUnsent() const
{
    const TParameterItems* params = Params();
    if (!FKeepUnsentEdits || !params)
        return false;
    // The calculation system, the length unit and the optional unit's factor make the length unit.
    for (int number : {0, 1, 4})
        if (const TParameterItem* item = params->GetItemByPID(number);
            item && item->Checked() && !item->CheckedForDownloadUpload())
            return true;
    return false;
}

bool THART_QelTM450::KeepsUnsentTable() const
{
    // A table read the user asked for (its change mark marked) replaces the table; otherwise an edited table
    // stays, and so do its levels, which are lengths, under a new length unit not yet sent.
    const TParameterItems* params = Params();
    const TParameterItem* mark = params ? params->GetItemByPID(TableChangedParameter) : nullptr;
    if (!FKeepUnsentEdits || !mark || mark->CheckedForDownloadUpload())
        return false;
    // A mark for transfer has already led to false above, so Checked here means a table edited and
    // not yet sent.
    return mark->Checked() || LengthUnitUnsent();
}

void THART_QelTM450::TakePollingAddressFromIdentity()
{
    // An address the user has not sent yet (a file's, the move confirmed) stays: a save or a read of the
    // addressing does not put it back to the device's, which the next Send would then write as the user's.
    if (const TParameterItems* params = Params())
        if (const TParameterItem* address = params->GetItemByPID(19); address && address->Checked())
            return;
    // The test above looks at Checked alone, so an address marked for transfer stays as well,
    // unlike in KeepsUnsentEdit.
    SetP(19, FDeviceIdentificationData->ShortAddress());
}

// The text counterpart of SetP, with the same rule for unsent edits and the same record of
// answered numbers.
void THART_QelTM450::SetPStr(int aNum, const QString& aText)
{
    if (FChangeHeld && KeepsUnsentEdit(aNum))
        return;
    if (FChangeHeld)
        FParametersAnswered.insert(aNum);
    if (TParameterItems* params = Params())
        params->SetPStrValue(Word(aNum), aText);
}

QString THART_QelTM450::PStr(int aNum) const
{
    const TParameterItems* params = Params();
    return params ? params->GetPValueATString(Word(aNum)) : QString();
}

bool THART_QelTM450::Marked(int aNum) const
{
    const TParameterItems* params = Params();
    return params && params->GetPDwlUplCheckedState(Word(aNum));
}

bool THART_QelTM450::AnyMarked(std::initializer_list<int> aNums) const
{
    return std::any_of(aNums.begin(), aNums.end(), [this](int n) { return Marked(n); });
}

void THART_QelTM450::Mark(int aNum, bool aOn)
{
    if (TParameterItems* params = Params())
        params->SetPDwlUplCheckedState(Word(aNum), aOn);
}

// The unit follows the same rule as the value: if SetP left an unsent edit in place, its unit must
// stay too, or the kept number would be shown under the device's unit.
void THART_QelTM450::SetPUnit(int aNum, Byte aCode)
{
    const TParameterItems* params = Params();
    TParameterItem* item = params ? params->GetItemByPID(aNum) : nullptr;
    if (!item || (FChangeHeld && KeepsUnsentEdit(aNum)))
        return;
    item->SetValueUnitDimCode(aCode);
    item->SetValueUnitDim(GetDim(aCode));
}

// Each byte becomes one character. Only the zeros at the end are cut, so "AB" followed by two
// zeros gives "AB", while a zero between characters stays in the text; the decoder of command 137
// cuts there itself.
QString THART_QelTM450::TextOf(const Byte* d, int aCount)
{
    int n = aCount;
    while (n > 0 && d[n - 1] == 0)
        --n;
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(d[i]);
    return text;
}

// ---------------------------------------------------------------------------------------------------------
// Units.

Byte THART_QelTM450::LengthUnitCodeOf(Integer aSystem, Integer aDigit)
{
    // System 0 and system 1 have their own digits, and system 2 is the single optional unit, code
    // 240, whatever the digit. A pair without a unit falls through to the digit itself: system 0
    // with digit 7 gives 7, and a missing digit (-1) gives 255. ListLengthUnitCode checks the
    // result for a usable size before conversions use it.
    if (aSystem == 0) {
        switch (aDigit) {
        case 0: return 45;
        case 1: return 48;
        case 2: return 49;
        default: break;
        }
    } else if (aSystem == 1) {
        switch (aDigit) {
        case 0: return 47;
        case 1: return 44;
        default: break;
        }
    } else if (aSystem == 2) {
        return 240;
    }
    return Byte(aDigit);
}

// A negative digit, a digit beyond its list or an unknown system gives back aCurrent, so a volume
// unit can still be named before the list was read.
Byte THART_QelTM450::VolumeUnitCodeOf(Integer aSystem, Integer aDigit, Byte aCurrent)
{
    static constexpr Byte metric[] = {43, 41, 19, 61, 62};
    static constexpr Byte imperial[] = {112, 40, 46, 130, 65, 41};
    // The five metric codes followed by the first five imperial ones. An imperial digit is
    // therefore found here 5 places further on: digit 2 of system 1 and digit 7 of system 2 both
    // give 46. Process_RDTRANSMITTERVARINFO adds that 5, so the order of the three arrays must
    // stay in step.
    static constexpr Byte optional[] = {43, 41, 19, 61, 62, 112, 40, 46, 130, 65};
    if (aDigit < 0)
        return aCurrent;
    if (aSystem == 0 && aDigit < 5)
        return metric[aDigit];
    if (aSystem == 1 && aDigit < 6)
        return imperial[aDigit];
    if (aSystem == 2 && aDigit < 10)
        return optional[aDigit];
    return aCurrent;
}

// The inverse of LengthUnitCodeOf and to be changed together with it. An unknown code returns
// false and leaves both outputs as they were. For 240 the digit is set to 0, since system 2 does
// not look at it.
bool THART_QelTM450::LengthUnitReverse(Byte aCode, Integer& aSystem, Integer& aDigit)
{
    switch (aCode) {
    case 44:
        aSystem = 1;
        aDigit = 1;
        return true;
    case 45:
        aSystem = 0;
        aDigit = 0;
        return true;
    case 47:
        aSystem = 1;
        aDigit = 0;
        return true;
    case 48:
        aSystem = 0;
        aDigit = 1;
        return true;
    case 49:
        aSystem = 0;
        aDigit = 2;
        return true;
    case 240:
        aSystem = 2;
        aDigit = 0;
        return true;
    default: return false;
    }
}

// The inverse of VolumeUnitCodeOf for systems 0 and 1. It does not answer with system 2: the
// caller shifts the digit when the list is in that system. An unknown code returns false with the
// outputs untouched.
bool THART_QelTM450::VolumeUnitReverse(Byte aCode, Integer aSystemNow, Integer& aSystem, Integer& aDigit)
{
    switch (aCode) {
    case 19:
        aSystem = 0;
        aDigit = 2;
        return true;
    case 40:
        aSystem = 1;
        aDigit = 1;
        return true;
    case 41:
        // Code 41 stands in both lists, as metric digit 1 and imperial digit 5, so the system in
        // force decides; under another system than 1 it is taken as metric.
        if (aSystemNow == 1) {
            aSystem = 1;
            aDigit = 5;
        } else {
            aSystem = 0;
            aDigit = 1;
        }
        return true;
    case 43:
        aSystem = 0;
        aDigit = 0;
        return true;
    case 46:
        aSystem = 1;
        aDigit = 2;
        return true;
    case 61:
        aSystem = 0;
        aDigit = 3;
        return true;
    case 62:
        aSystem = 0;
        aDigit = 4;
        return true;
    case 65:
        aSystem = 1;
        aDigit = 4;
        return true;
    case 112:
        aSystem = 1;
        aDigit = 0;
        return true;
    case 130:
        aSystem = 1;
        aDigit = 3;
        return true;
    default: return false;
    }
}

namespace {

// Millimetres in one unit of a length unit code; a code that is no length unit (or the optional unit without a
// factor) leaves millimetres.
double MillimetresPer(Byte aCode, Single aOptionalFactor)
{
    // The result is always above 0, so callers may divide by it.
    const double mm = THART_QelTM450::MillimetresPerLengthUnit(aCode, aOptionalFactor);
    return mm > 0 ? mm : 1.0;
}

} // namespace

// The unit the list's lengths are converted with. When the digits make no unit with a size, for
// example system 2 while the factor in entry 4 is 0, the device's unit is used, so conversions do
// not work with a meaningless code.
Byte THART_QelTM450::ListLengthUnitCode() const
{
    if (!Params())
        return ffUnitsCode_Hossz;
    const Byte code = LengthUnitCodeOf(Digit(0), Digit(1));
    return MillimetresPerLengthUnit(code, P(4)) > 0 ? code : ffUnitsCode_Hossz;
}

// For values that travel in millimetres whatever unit the device is set to: entries 10 and 24.
// With the optional unit at 25 mm, 500 mm becomes 20.
double THART_QelTM450::MMToLengthUnit(double aValue) const
{
    return aValue / MillimetresPer(ListLengthUnitCode(), P(4));
}

double THART_QelTM450::LengthUnitToMM(double aValue) const
{
    return aValue * MillimetresPer(ListLengthUnitCode(), P(4));
}

// For lengths that travel in the device's own unit. The value goes through millimetres: device in
// millimetres, list in an optional unit of 25 mm, 500 * 1 / 25 = 20. With the same code on both
// sides, or before the device's unit is known, the number is returned untouched, which also spares
// it rounding.
double THART_QelTM450::DeviceLengthToList(double aValue) const
{
    const Byte list = ListLengthUnitCode();
    if (!FDeviceLengthUnitKnown || list == ffUnitsCode_Hossz)
        return aValue;
    return aValue * MillimetresPer(ffUnitsCode_Hossz, P(4)) / MillimetresPer(list, P(4));
}

// The way back for the request builders, with the factors exchanged: 20 * 25 / 1 = 500. It has the
// same exceptions as DeviceLengthToList, so a length that was read and not edited is not altered
// by equal units.
double THART_QelTM450::ListLengthToDevice(double aValue) const
{
    const Byte list = ListLengthUnitCode();
    if (!FDeviceLengthUnitKnown || list == ffUnitsCode_Hossz)
        return aValue;
    return aValue * MillimetresPer(list, P(4)) / MillimetresPer(ffUnitsCode_Hossz, P(4));
}

// The optional unit has its name in entry 3 of the list, so code 240 is answered from there when
// that entry exists; other codes go to the generic names.
QString THART_QelTM450::GetDim(Byte dimcode)
{
    if (dimcode == 240 && HasP(3))
        return PStr(3);
    return THART_Generic::GetDim(dimcode);
}

// Takes the code straight from the digits and not from ListLengthUnitCode, so the optional unit is
// named even while its factor is not usable.
QString THART_QelTM450::GetLengthUnit()
{
    return GetDim(LengthUnitCodeOf(Digit(0), Digit(1)));
}

QString THART_QelTM450::GetVolumeUnit()
{
    return GetDim(VolumeUnitCodeOf(Digit(0), Digit(2), ffUnitsCode_Terfogat));
}

// Works on the values the caller supplies instead of the list, so the unit can be named for values
// that are not in the list. A value that is missing or negative becomes digit -1, with which a
// volume falls back to the device's unit. The name of the optional unit still comes from entry 3
// of the list, through GetDim.
QString THART_QelTM450::AssignmentUnitOf(const TValueOf& aValue)
{
    const std::optional<Single> mode = aValue(TM450CurrentOutputModeParameter);
    if (mode && *mode >= TM450FirstVolumeMode && *mode <= TM450LastVolumeMode) {
        const auto digit = [&](int aNumber) {
            const std::optional<Single> value = aValue(aNumber);
            return value && *value >= 0 ? Integer(std::trunc(*value)) % 10 : -1;
        };
        return GetDim(VolumeUnitCodeOf(digit(0), digit(2), ffUnitsCode_Terfogat));
    }
    return LengthUnitOf(aValue);
}

QString THART_QelTM450::LengthUnitOf(const TValueOf& aValue)
{
    const auto digit = [&](int aNumber) {
        const std::optional<Single> value = aValue(aNumber);
        return value && *value >= 0 ? Integer(std::trunc(*value)) % 10 : -1;
    };
    return GetDim(LengthUnitCodeOf(digit(0), digit(1)));
}

// For the optional unit the factor is its size in millimetres, and 0 reports that it has none yet.
// Callers must test for that before dividing, or go through MillimetresPer.
double THART_QelTM450::MillimetresPerLengthUnit(Byte aCode, Single aOptionalFactor)
{
    if (aCode == 240)
        return aOptionalFactor > 0 ? double(aOptionalFactor) : 0.0;
    // The leading :: is needed: the member of the same name hides the free function here.
    return ::MillimetresPerLengthUnit(aCode);
}

// Unlike ListLengthUnitCode this does not fall back to the device's unit: 0 tells the caller that
// the list has no usable length unit.
double THART_QelTM450::MillimetresPerListLengthUnit() const
{
    if (!Params())
        return 0.0;
    return MillimetresPerLengthUnit(LengthUnitCodeOf(Digit(0), Digit(1)), P(4));
}

// The numbers that have to be converted when the length unit changes. Output mode 1 gives 5, 6, 7,
// 8, 10, 24, 16 and 17; mode 3 gives only the first six, because 16 and 17 are volumes then.
std::vector<Integer> THART_QelTM450::ListLengthParameters() const
{
    std::vector<Integer> numbers(std::begin(TM450LengthParameters), std::end(TM450LengthParameters));
    const Integer mode = Digit(TM450CurrentOutputModeParameter);
    if (mode < TM450FirstVolumeMode || mode > TM450LastVolumeMode)
        numbers.insert(numbers.end(), std::begin(TM450CurrentOutputValueParameters),
                       std::end(TM450CurrentOutputValueParameters));
    return numbers;
}

namespace {
Single Scaled(Single aValue, double aFactor, bool aBack)
{
    // The product is formed in double and narrowed last. The way back goes through
    // WithoutRoundTripNoise instead of the plain narrowing.
    const double scaled = double(aValue) * aFactor;
    return aBack ? WithoutRoundTripNoise(scaled) : Single(scaled);
}
} // namespace

// Converts the numbers of the list when the length unit changes, without asking the device. The
// last good value of each entry is scaled along with the shown one, so the two remain in the same
// unit and can still be compared.
void THART_QelTM450::ScaleListLengths(double aFactor, bool aBack)
{
    TParameterItems* params = Params();
    // Written as !(aFactor > 0), the test refuses NaN together with 0 and negative factors;
    // isfinite refuses infinity. A factor of 1 would change nothing and is left before an update
    // is begun.
    if (!params || !(aFactor > 0) || !std::isfinite(aFactor) || aFactor == 1.0)
        return;
    params->BeginUpdate();
    for (Integer number : ListLengthParameters())
        if (TParameterItem* item = params->GetItemByPID(Word(number))) {
            // A length never read has no number to convert: it stays not read.
            if (item->ValueNotRead())
                continue;
            SetP(number, Scaled(P(number), aFactor, aBack));
            item->SetLastOkValue(Scaled(item->LastOkValue(), aFactor, aBack));
        }
    params->EndUpdate();
    // The table's levels are lengths too and have to follow with the same factor, or the table
    // would no longer fit the tank height and distances beside it.
    ScaleTableLengths(aFactor, aBack);
}

void THART_QelTM450::ScaleTableLengths(double aFactor, bool aBack)
{
    TVMTHolder* table = VMT_Table();
    if (!table || !(aFactor > 0) || !std::isfinite(aFactor) || aFactor == 1.0)
        return;
    table->BeginUpdate();
    // Only the input side, the levels, is scaled; the volumes do not depend on the length unit.
    for (int i = 0; i < table->TableSize(); ++i)
        table->Items(i)->SetInputValue(Scaled(table->Items(i)->InputValue(), aFactor, aBack));
    table->EndUpdate();
}

void THART_QelTM450::DropUnsentTable()
{
    // Its levels are in the device's length unit, which the list's lengths are in again once their edits went (the
    // window reads the table again after it wrote a new unit, into which the device converts its table).
    FVMTTable->TakePairsOf(*FVMTAtDevice);
}

bool THART_QelTM450::TableDiffersFromDevice() const
{
    return !FVMTTable->HoldsPairsOf(*FVMTAtDevice);
}

bool THART_QelTM450::IsUnitSettingParameter(Integer aNumber)
{
    // These are the entries whose change alters a unit's name: system, length digit, volume digit,
    // optional name and output mode. The factor, entry 4, is not among them, as it changes the
    // size of the optional unit and not its name; LengthUnitUnsent does look at it.
    return aNumber == 0 || aNumber == 1 || aNumber == 2 || aNumber == 3 || aNumber == TM450CurrentOutputModeParameter;
}

// Gives the length entries and the two current-output values the unit that the list's digits now
// name. The differences are collected first and applied afterwards in one update, so a call that
// finds everything in order begins no update at all.
void THART_QelTM450::UpdateParameterUnits()
{
    TParameterItems* params = Params();
    if (!params)
        return;
    const Byte lengthCode = LengthUnitCodeOf(Digit(0), Digit(1));
    const Byte volumeCode = VolumeUnitCodeOf(Digit(0), Digit(2), ffUnitsCode_Terfogat);
    const Integer mode = Digit(TM450CurrentOutputModeParameter);
    const Byte outputCode = mode >= TM450FirstVolumeMode && mode <= TM450LastVolumeMode ? volumeCode : lengthCode;
    std::vector<std::pair<TParameterItem*, Byte>> changes;
    const auto take = [&](Integer aNumber, Byte aCode) {
        TParameterItem* item = params->GetItemByPID(aNumber);
        // The name is compared as well as the code, because a new text in entry 3 renames the
        // optional unit while its code stays 240.
        if (item && (!item->ValueUnitDimVisible() || item->ValueUnitDimCode() != aCode
                     || item->ValueUnitDim() != GetDim(aCode)))
            changes.emplace_back(item, aCode);
    };
    for (Integer number : TM450LengthParameters)
        take(number, lengthCode);
    for (Integer number : TM450CurrentOutputValueParameters)
        take(number, outputCode);
    if (changes.empty())
        return;
    params->BeginUpdate();
    for (const auto& [item, code] : changes) {
        item->SetValueUnitDimVisible(true);
        item->SetValueUnitDim(GetDim(code));
        item->SetValueUnitDimCode(code);
    }
    params->EndUpdate();
}

TDynMagnGains THART_QelTM450::GetDynamicMagGainsValues() const
{
    // Entry 22 gives -1 while there is no list, and as a Byte that would be gain 255, so it is
    // raised to 0.
    return {P(23), Byte(std::max<Integer>(Digit(22), 0))};
}

// ---------------------------------------------------------------------------------------------------------
// Passwords and histories.

void THART_QelTM450::SetPassword(const QString& newPassword)
{
    // Nine characters are what command 137 carries; cutting here keeps the held password equal to
    // the one that is sent.
    FCostumerPassword = newPassword.left(9);
}

// A password set here counts as unconfirmed until the answer to command 159 accepts it.
// SetServicePasswordToDefault, in contrast, sets the flag without asking the device.
void THART_QelTM450::SetServicePassword(Word spassword)
{
    FServicePassword = spassword;
    FServicePasswordOK = false;
}

void THART_QelTM450::SetServicePasswordToDefault()
{
    FServicePassword = QelMakerCodes::TM450ServicePassword;
    FServicePasswordOK = true;
}

TStatusHistoryType_oneRecord THART_QelTM450::StatusHistoryRecord(Byte aValue)
{
    // The upper two bits are the type and the lower six the code: 0x85 splits into type 2 and code
    // 5.
    return {TStatusErrorType(aValue >> 6), Byte(aValue & 0x3F)};
}

std::array<TStatusHistoryType_oneRecord, 24> THART_QelTM450::GetStatusHistoryField() const
{
    std::array<TStatusHistoryType_oneRecord, 24> records{};
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = StatusHistoryRecord(FStatusHistoryField[i]);
    return records;
}

// The bits go from bit 0 upwards into the members in their order of declaration, so 5 sets the
// first and the third. Reordering the struct's members would silently change their meaning. The
// voltage, checksum and pulse functions below work the same way with fewer bits.
THadwareErStatus THART_QelTM450::GetHardwareStatusHistory(Byte s)
{
    return {(s & 1) != 0, (s & 2) != 0, (s & 4) != 0, (s & 8) != 0, (s & 16) != 0, (s & 32) != 0};
}

TVoltageErStatus THART_QelTM450::GetVoltageStatusHistory(Byte s)
{
    return {(s & 1) != 0, (s & 2) != 0, (s & 4) != 0, (s & 8) != 0};
}

TChecksumErStatus THART_QelTM450::GetChecksumStatusHistory(Byte s)
{
    return {(s & 1) != 0, (s & 2) != 0, (s & 4) != 0, (s & 8) != 0};
}

TPulsesErStatus THART_QelTM450::GetPulsesStatusHistory(Byte s)
{
    return {(s & 1) != 0, (s & 2) != 0, (s & 4) != 0, (s & 8) != 0, (s & 16) != 0};
}

// The byte is compared as a whole and not bit by bit: 1, 2 and 4 have a meaning, and a combination
// such as 3 is taken as the normal level.
TMeasureStatusType THART_QelTM450::MeasureStatusOf(Byte aValue)
{
    switch (aValue) {
    case 1: return tFullTank;
    case 2: return tEmptyTank;
    case 4: return tLevelLost;
    default: return tLevelNormal;
    }
}

std::array<TMeasureStatusType, 24> THART_QelTM450::GetMeasureStatusHistoryField() const
{
    std::array<TMeasureStatusType, 24> result{};
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = MeasureStatusOf(FMeasureStatusHistoryField[i]);
    return result;
}

// Copies one stored frame out. On false neither output has been written, so the caller must not
// use them.
bool THART_QelTM450::GetOscWindow(Byte WindowIndexNum, Byte FrameNum, std::array<Byte, TM450OscFrameSize>& FrameData,
                                  Byte& LastWindowNumber) const
{
    if (WindowIndexNum > FOsc1WindowData.WindowNum || WindowIndexNum >= TM450OscWindowCount
        || FrameNum >= TM450OscFramesPerWindow)
        return false;
    // Frames lie one after another, window by window: window 1, frame 2 starts after all frames of
    // window 0 and two more. The decoder of command 176 stores with the same formula, so both have
    // to change together.
    const size_t at = size_t(WindowIndexNum * TM450OscFramesPerWindow + FrameNum) * TM450OscFrameSize;
    std::memcpy(FrameData.data(), FOsc1WindowData.Items.data() + at, TM450OscFrameSize);
    LastWindowNumber = FLastDigWindowIndex;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Request builders.

bool THART_QelTM450::BeginTM450Command(Byte aCmd)
{
    if (!LAddressIsValid())
        return false;
    BeginLongSlaveFrame(FLaddress, aCmd);
    return true;
}

bool THART_QelTM450::SendTM450Command(Byte aCmd)
{
    return BeginTM450Command(aCmd) && EndLongSlaveFrame();
}

bool THART_QelTM450::RdParam()
{
    return SendTM450Command(132);
}

// The three codes travel together, so changing one also writes the other two as the list holds
// them; they should have been read first. An entry without a digit is sent as 0.
bool THART_QelTM450::WrParam()
{
    if (!BeginTM450Command(133))
        return false;
    Put8bit(Byte(std::max<Integer>(Digit(11), 0)));
    Put8bit(Byte(std::max<Integer>(Digit(12), 0)));
    Put8bit(Byte(std::max<Integer>(Digit(13), 0)));
    return EndLongSlaveFrame();
}

// Puts 1 into entry 12, marks it for transfer and sends the whole group of command 133, so entries
// 11 and 13 go out with it.
bool THART_QelTM450::WrParamP12HibaAram22mA()
{
    SetP(12, 1);
    Mark(12);
    return WrParam();
}

bool THART_QelTM450::RdParamPairs(Byte itemNum)
{
    if (!BeginTM450Command(134))
        return false;
    FLastRDWRIndex = itemNum;
    Put8bit(itemNum);
    return EndLongSlaveFrame();
}

// The layout per pair has to match the decoder of 134 and 135, which also reads this command's
// answer. An index without a case sends only the index.
bool THART_QelTM450::WrParamPairs(Byte itemNum)
{
    if (!BeginTM450Command(135))
        return false;
    FLastRDWRIndex = itemNum;
    Put8bit(itemNum);
    switch (itemNum) {
    // Pairs 0 and 2 go out in the device's unit. Suppose the list is in an optional unit of 25 mm
    // and the device in millimetres: a tank height of 20 is sent as 500.
    case 0:
        PutFloat(Single(ListLengthToDevice(P(5))));
        PutFloat(Single(ListLengthToDevice(P(7))));
        break;
    case 1: {
        const QString text = PStr(3);
        // A name shorter than four characters is filled up with zeros, which TextOf removes again
        // when the answer is read. Of each character only the low byte is sent.
        for (int i = 0; i < 4; ++i)
            Put8bit(i < text.size() ? Byte(text[i].unicode() & 0xFF) : Byte(0));
        PutFloat(P(4));
        break;
    }
    case 2:
        PutFloat(Single(ListLengthToDevice(P(6))));
        PutFloat(Single(ListLengthToDevice(P(8))));
        break;
    case 3:
        // The distance of this pair travels in millimetres whatever unit the device is set to, so
        // it takes LengthUnitToMM. With both sides in an optional unit of 25 mm, entry 5 with 20
        // goes out as 20, but entry 10 with 20 as 500.
        PutFloat(P(9));
        PutFloat(Single(LengthUnitToMM(P(10))));
        break;
    default: break;
    }
    return EndLongSlaveFrame();
}

bool THART_QelTM450::SetResetPassword(Byte tran_num)
{
    if (!BeginTM450Command(137))
        return false;
    FLastTransNum = tran_num;
    Put8bit(tran_num);
    // Transaction 0 is the number alone; the others carry the nine password bytes, filled up with
    // zeros.
    if (tran_num != 0)
        for (int i = 0; i < 9; ++i)
            Put8bit(i < FCostumerPassword.size() ? Byte(FCostumerPassword[i].unicode() & 0xFF) : Byte(0));
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdVTPoint(Byte item)
{
    if (!BeginTM450Command(140))
        return false;
    FLastRDWRIndex = item;
    Put8bit(item);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::WrVTPoint(Byte item_index)
{
    // The point is looked up before the frame is begun, so an index outside the table sends
    // nothing. Level and volume go out as the table holds them, without the conversion the pairs
    // of command 135 get, so the table must already be in the device's units.
    TVMTItem* point = FVMTTable->GetItem(item_index);
    if (!point || !BeginTM450Command(141))
        return false;
    FLastRDWRIndex = item_index;
    Put8bit(item_index);
    PutFloat(point->InputValue());
    PutFloat(point->OutputValue());
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdVTPointNumber()
{
    return SendTM450Command(142);
}

// The size is the device's number of valid points, so it is not sent while the table here is only
// the cut copy of a longer one.
bool THART_QelTM450::WrVTPointNumber()
{
    const Integer size = FVMTTable->GetTableSize();
    if (VMTPointNumberWriteIsStale())
        return false;
    if (!BeginTM450Command(143))
        return false;
    Put8bit(Byte(size));
    return EndLongSlaveFrame();
}

// Example with a limit of 100: the device reports 150, the table takes 100 and both numbers are
// noted. While the table still has 100 points the write is held back. Once the user has removed
// one, 99 no longer equals the noted 100 and the write goes through as a deliberate change.
bool THART_QelTM450::VMTPointNumberWriteIsStale() const
{
    // A table that was cut when it was read still stands for the longer table in the device: writing its
    // size back would drop the device's further points without the user having asked for it.
    const Integer size = FVMTTable->GetTableSize();
    return FVMTReportedPoints > size && size == FVMTSizeAtReport;
}

// Emptying the table first also gets it past the stale test: a size of 0 differs from the size
// noted for a cut table, so the clear is sent for a device with too many points as well.
bool THART_QelTM450::ClearAllVTItem()
{
    FVMTTable->SetTableSize(0);
    return WrVTPointNumber();
}

bool THART_QelTM450::GetDynamicMagGains()
{
    return SendTM450Command(148);
}

bool THART_QelTM450::InputDistance()
{
    if (!BeginTM450Command(151))
        return false;
    // Typed in the unit its field names, searched for in millimetres.
    PutFloat(Single(LengthUnitToMM(P(24))));
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdInfoOnPulses()
{
    return SendTM450Command(156);
}

// The confirmation is withdrawn as soon as a request is built and comes back only with an answer
// whose third byte is 1.
bool THART_QelTM450::GetAuthorisationSpec(Word SpecPassword)
{
    if (!BeginTM450Command(159))
        return false;
    FServicePasswordOK = false;
    Put16bit(SpecPassword);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdIdentificationNumbers(Byte TransNum)
{
    if (!BeginTM450Command(160))
        return false;
    FLastTransNum = TransNum;
    Put8bit(TransNum);
    return EndLongSlaveFrame();
}

// The service password goes first, which puts the transaction number at request byte 2, where
// AnswerMatchesRequest looks for it.
bool THART_QelTM450::WrIdentificationNumbers(Byte TransNum)
{
    if (!BeginTM450Command(161))
        return false;
    FLastTransNum = TransNum;
    Put16bit(FServicePassword);
    Put8bit(TransNum);
    const auto putText = [this](const QString& aText, int aCount) {
        for (int i = 0; i < aCount; ++i)
            Put8bit(i < aText.size() ? Byte(aText[i].unicode() & 0xFF) : Byte(0));
    };
    // The numbering is not that of the read, command 160: here 2 is entry 73 and 3 is entry 72,
    // while the read has entry 72 at 3 and entry 73 at 4. The number of one command must not be
    // handed to the other.
    switch (TransNum) {
    case 0: putText(PStr(75), 11); break;
    case 1: putText(PStr(76), 11); break;
    case 2: putText(PStr(73), 2); break;
    // Converting a negative float to an unsigned type is undefined in C++, so the value is raised
    // to 0 first.
    case 3: Put24bit(Cardinal(std::max(0.0f, P(72)))); break;
    default: break;
    }
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdNonFloatServiceItems()
{
    return SendTM450Command(162);
}

// Sends entries 40, 42 and 43. The answer has entry 41 between them, so request and answer bytes
// do not line up.
bool THART_QelTM450::WrNonFloatServiceItems()
{
    if (!BeginTM450Command(163))
        return false;
    Put16bit(FServicePassword);
    Put8bit(Byte(std::max<Integer>(Digit(40), 0)));
    // The reference frequency calibration is a whole byte (0 to 255), not a one-digit code as the probe and the
    // application types are.
    Put8bit(Byte(std::clamp<long>(std::lround(P(42)), 0, 255)));
    Put8bit(Byte(std::max<Integer>(Digit(43), 0)));
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdFactoryParamPairs(Byte item_index)
{
    if (!BeginTM450Command(164))
        return false;
    FLastRDWRIndex = item_index;
    Put8bit(item_index);
    return EndLongSlaveFrame();
}

// Pairs 2, 3 and 4 carry values; another index sends only the password and the index. The index
// comes after the two password bytes, unlike in the customer pairs of command 135.
bool THART_QelTM450::WrFactoryParamPairs(Byte item_index)
{
    if (!BeginTM450Command(165))
        return false;
    FLastRDWRIndex = item_index;
    Put16bit(FServicePassword);
    Put8bit(item_index);
    switch (item_index) {
    case 2:
        PutFloat(P(45));
        PutFloat(P(46));
        break;
    case 3:
        PutFloat(P(47));
        PutFloat(P(48));
        break;
    case 4:
        PutFloat(P(49));
        PutFloat(P(50));
        break;
    default: break;
    }
    return EndLongSlaveFrame();
}

bool THART_QelTM450::ResetCustomerFactoryParam(Byte COrFactReset)
{
    if (!BeginTM450Command(171))
        return false;
    Put16bit(FServicePassword);
    Put8bit(COrFactReset);
    return EndLongSlaveFrame();
}

// Works in two steps: the answer to transaction 1 brings a newly calculated length, and
// transaction 2 sends that length back to be saved. Without it transaction 2 is refused.
// FNewProbeLength stays in the device's unit as received, so it is returned unconverted.
bool THART_QelTM450::ProbeLengthAutoCalc(Byte TransNum)
{
    if (TransNum == 2 && !FNewProbeLength)
        return false;
    if (!BeginTM450Command(174))
        return false;
    FLastTransNum = TransNum;
    Put8bit(TransNum);
    if (TransNum == 2)
        PutFloat(*FNewProbeLength);
    return EndLongSlaveFrame();
}

// Here the transaction number comes before the password, the reverse of commands 161 and 165;
// command 179 has the same order as this one. AnswerMatchesRequest depends on these positions.
bool THART_QelTM450::OffsetAutoCalc(Byte TransNum)
{
    if (!BeginTM450Command(175))
        return false;
    FLastTransNum = TransNum;
    Put8bit(TransNum);
    Put16bit(FServicePassword);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::OscilloscopeFNC(Byte NumOFDigitWin, Byte PosInWin, Byte NumOfLWinDig)
{
    // The window and frame kept below become the place where the answer is stored, so they are
    // limited before anything is sent.
    if (NumOFDigitWin >= TM450OscWindowCount || PosInWin >= TM450OscFramesPerWindow)
        return false;
    if (!BeginTM450Command(176))
        return false;
    FOscRequestWindow = NumOFDigitWin;
    FOscRequestFrame = PosInWin;
    FLastDigWindowIndex = NumOfLWinDig;
    Put8bit(NumOFDigitWin);
    Put8bit(PosInWin);
    Put8bit(NumOfLWinDig);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::WrSmallLargeWindowType(Byte win_type)
{
    if (!BeginTM450Command(177))
        return false;
    Put8bit(win_type);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::VCOCalANDVoltageCalc(Byte TransNum)
{
    if (!BeginTM450Command(179))
        return false;
    FLastTransNum = TransNum;
    Put8bit(TransNum);
    Put16bit(FServicePassword);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdStatusHistory()
{
    if (!BeginTM450Command(180))
        return false;
    Put16bit(FServicePassword);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::RdMeasureStatusHistory()
{
    if (!BeginTM450Command(182))
        return false;
    Put16bit(FServicePassword);
    return EndLongSlaveFrame();
}

// Transaction 0 asks for the header of the echo picture and drops the blocks held so far; its
// second byte is the gain. With another transaction that byte is a block number, kept in
// FLastRDWRIndex because the decoder files the block under it.
bool THART_QelTM450::OscilloscopeFNC_FORORVIX(Byte TransNum, Byte BlockNumORForcedgain)
{
    if (!BeginTM450Command(184))
        return false;
    FLastTransNum = TransNum;
    if (TransNum == 0) {
        FOscilloscopeORVIXField->ClearAllBlocksData();
        FOscilloscopeORVIXField->SetAskedGainValue(BlockNumORForcedgain);
    } else {
        FLastRDWRIndex = BlockNumORForcedgain;
    }
    Put8bit(TransNum);
    Put8bit(BlockNumORForcedgain);
    return EndLongSlaveFrame();
}

bool THART_QelTM450::OscilloscopeFNC_FORORVIX_Trans0()
{
    const Byte asked = FOscilloscopeORVIXField->AskedGainValue();
    // An asked gain of 0 to 3 is sent as it is; anything higher means the device's own gain from
    // entry 22. With 255 asked and entry 22 at 2, the request carries 2 while the asked value
    // stays 255. Going through the general builder would overwrite it with 2.
    const Byte gain = asked > 3 ? Byte(std::max<Integer>(Digit(22), 0)) : asked;
    if (!BeginTM450Command(184))
        return false;
    FLastTransNum = 0;
    // The asked gain stays as it is, so that a repeated read asks the device's own gain again.
    FOscilloscopeORVIXField->ClearAllBlocksData();
    Put8bit(0);
    Put8bit(gain);
    return EndLongSlaveFrame();
}

// Asks for the block whose number is already in FLastRDWRIndex. The caller has to set it before,
// as nothing here moves it on.
bool THART_QelTM450::OscilloscopeFNC_FORORVIX_Trans1()
{
    return OscilloscopeFNC_FORORVIX(1, FLastRDWRIndex);
}

bool THART_QelTM450::RdTransmitterVarInfo(Byte TransmitterVarCode)
{
    FLastRDWRIndex = TransmitterVarCode;
    return THART_Generic::RdTransmitterVarInfo(TransmitterVarCode);
}

// ---------------------------------------------------------------------------------------------------------
// Decoders.

bool THART_QelTM450::Process_RDTRANSMITTERVARINFO()
{
    // The generic decoder goes first, and if it refuses the answer, neither the units nor the list
    // are touched.
    if (!THART_Generic::Process_RDTRANSMITTERVARINFO())
        return false;
    const Byte* d = InboundData();
    const Byte code = d[0];
    const Byte unit = d[4];
    if (code >= 1 && code <= 4) {
        TTM450TransmitterVariableInfo& info = FTransmitterVariablesInfo[size_t(code - 1)];
        info.VarCode = code;
        info.SensorSerial = GetU24(d + 1);
        info.UnitCode = unit;
        info.UpperLimit = SwapFloat(d + 5);
        info.LowerLimit = SwapFloat(d + 9);
        info.Damping = SwapFloat(d + 13);
        info.MinimumSpan = SwapFloat(d + 17);
    }
    Integer system = 0;
    Integer digit = 0;
    // Variables 1 and 2 carry the device's length unit. From here on DeviceLengthToList and
    // ListLengthToDevice really convert, and the list's system and length digit follow the device
    // unless the user has an unsent edit there.
    if (code == 1 || code == 2) {
        ffUnitsCode_Hossz = unit;
        FDeviceLengthUnitKnown = true;
        SetP(80, unit);
        if (LengthUnitReverse(unit, system, digit)) {
            SetP(0, Single(system));
            SetP(1, Single(digit));
        }
    } else if (code == 3 || code == 4) {
        ffUnitsCode_Terfogat = unit;
        SetP(81, unit);
        // A volume unit sets only the digit; the system comes from the length variables or the
        // user. In system 2 an imperial digit moves by 5: code 46 is digit 2 of system 1, so entry
        // 2 becomes 7, which VolumeUnitCodeOf turns back into 46. The system should therefore be
        // in the list before this answer is decoded.
        const Integer systemNow = Digit(0);
        if (VolumeUnitReverse(unit, systemNow, system, digit))
            SetP(2, Single(digit + (system == 1 && systemNow == 2 ? 5 : 0)));
    }
    return true;
}

// Copies what the generic decoder put into FOutputInfo into the list. The units are set after the
// values, with the code the device named, and pass the same test for unsent edits.
bool THART_QelTM450::Process_RDPVOUTPUTINFO()
{
    if (!THART_Generic::Process_RDPVOUTPUTINFO())
        return false;
    SetP(18, FOutputInfo.Damping);
    SetP(16, FOutputInfo.LowerRangeValue);
    SetP(17, FOutputInfo.UpperRangeValue);
    SetPUnit(16, FOutputInfo.PVrangeUnitCode);
    SetPUnit(17, FOutputInfo.PVrangeUnitCode);
    return true;
}

// Takes over the number of points. The uncut count and the size the table really took are both
// kept, since VMTPointNumberWriteIsStale compares them before a size is written back. Entry 20
// shows whether there is a table at all, entry 21 its size.
void THART_QelTM450::DecodeVolumeTableSize(Byte aReported)
{
    Integer size = aReported;
    if (size > VMTMaxPoints) {
        // The device cannot hold more: take the points it can and say that the rest was left.
        FAnswerWarning = Format(QStringLiteral("The device reported %d volume table points; only %d are used."),
                                {size, Integer(VMTMaxPoints)});
        size = VMTMaxPoints;
    }
    FVMTTable->SetTableSize(size);
    const Integer now = FVMTTable->GetTableSize();
    FVMTReportedPoints = aReported;
    FVMTSizeAtReport = now;
    FVMTTableEnabled = now != 0;
    SetP(20, FVMTTableEnabled ? 1 : 0);
    SetP(21, Single(now));
}

// Guards against taking a late answer of the same command for the current one. Where a request
// names an item, the answer repeats it, and the two are compared before a decoder stores anything
// under that item.
bool THART_QelTM450::AnswerMatchesRequest() const
{
    // Answer data byte aAnswer repeats request data byte aRequest; an answer shorter than its decoder needs
    // is the decoder's to refuse.
    const auto echoes = [this](int aRequest, int aAnswer, int aMinLength) {
        Byte asked = 0;
        // Without such a request byte, or with an answer too short to judge, this counts as a
        // match, and the length tests of the decoder decide.
        return !RequestDataByte(aRequest, asked) || FInboundDataLength < aMinLength || InboundData()[aAnswer] == asked;
    };
    switch (FCmdReceived) {
    case 134:
    case 135:
    case 140:
    case 141:
    case 164: return echoes(0, 0, 9);
    case 160:
    case 174:
    case 175:
    case 179: return echoes(0, 0, 1);
    // The service password comes first in these requests.
    case 161: return echoes(2, 0, 1);
    case 165: return echoes(2, 0, 9);
    case 176: return echoes(0, 0, 23) && echoes(1, 1, 23);
    case 184: {
        Byte transaction = 0;
        // In the answer to transaction 0 byte 1 is the gain and not a block number, so only the
        // transaction is compared. For a block both bytes must agree.
        return echoes(0, 0, 1) && (!RequestDataByte(0, transaction) || transaction == 0 || echoes(1, 1, 22));
    }
    default: return THART_Generic::AnswerMatchesRequest();
    }
}

// Each case tests the length before it reads a byte. False, for a short answer or an unknown
// command, becomes cerr_SLAVEERROR in Process. A case that breaks out of the switch ends in
// DoChange, which Process holds back until the answer is fully handled.
bool THART_QelTM450::DecodeTM450Command(Byte aCmd)
{
    const int n = FInboundDataLength;
    const Byte* d = InboundData();
    const auto need = [n](int aLength) { return n >= aLength; };
    switch (aCmd) {
    case 132:
        if (!need(5))
            return false;
        SetP(11, d[0]);
        SetP(12, d[1]);
        SetP(13, d[2]);
        SetP(14, d[3]);
        // Entries 15 and 40 show the same byte. Commands 132, 162 and 163 each fill both, so that
        // the two cannot drift apart.
        SetP(15, d[4]);
        SetP(40, d[4]);
        break;
    case 133:
        if (!need(3))
            return false;
        SetP(11, d[0]);
        SetP(12, d[1]);
        SetP(13, d[2]);
        break;
    case 134:
    case 135:
        if (!need(9))
            return false;
        switch (d[0]) {
        case 0:
            SetP(5, Single(DeviceLengthToList(SwapFloat(d + 1))));
            SetP(7, Single(DeviceLengthToList(SwapFloat(d + 5))));
            break;
        case 1:
            SetPStr(3, TextOf(d + 1, 4));
            // With the optional unit this factor also converts the millimetre values of pair 3 and
            // of command 151, so it has to be in the list before those are decoded.
            SetP(4, SwapFloat(d + 5));
            break;
        case 2:
            SetP(6, Single(DeviceLengthToList(SwapFloat(d + 1))));
            SetP(8, Single(DeviceLengthToList(SwapFloat(d + 5))));
            break;
        case 3:
            // Kept apart from the list because SetP may leave an unsent edit in entry 9;
            // ThresholdHeldMv then still finds what the device answered.
            FThresholdPairAnswered = TThresholdPairAnswer{SwapFloat(d + 1), SwapFloat(d + 5)};
            SetP(9, SwapFloat(d + 1));
            // This distance comes in millimetres and not in the device's unit, so
            // DeviceLengthToList would be wrong here. The unit is set with the value so that
            // number and name agree.
            SetP(10, Single(MMToLengthUnit(SwapFloat(d + 5))));
            SetPUnit(10, ListLengthUnitCode());
            break;
        default: break;
        }
        break;
    case 137:
        if (!need(9))
            return false;
        FCostumerPassword = TextOf(d, 9);
        // TextOf removed only the zeros at the end. The password ends at the first zero, so
        // characters behind it are dropped here.
        if (const int zero = FCostumerPassword.indexOf(QChar(0)); zero >= 0)
            FCostumerPassword.truncate(zero);
        break;
    case 140:
    case 141: {
        if (!need(9))
            return false;
        // A point is named in the units as the table names them (the window's names of the device's units, "m3"
        // where the unit table says "cum"), so that a point read or written reads as the others and as the pages.
        const QString lengthName = FVMTTable->InputDimNameOf(ffUnitsCode_Hossz, GetDim(ffUnitsCode_Hossz));
        const QString volumeName = FVMTTable->OutputDimNameOf(ffUnitsCode_Terfogat, GetDim(ffUnitsCode_Terfogat));
        const auto take = [&](TVMTHolder* aTable, TVMTItem* aPoint) {
            aTable->SetValidState(true);
            aPoint->BeginUpdate();
            // The point answered for is the device's point of that place: its number is the place.
            aPoint->SetNoIndex(d[0] + 1);
            aPoint->SetStatus(FHARTErrorStr);
            aPoint->SetInputDimUnit(lengthName, ffUnitsCode_Hossz);
            aPoint->SetOutputDimUnit(volumeName, ffUnitsCode_Terfogat);
            aPoint->SetInputValue(SwapFloat(d + 1));
            aPoint->SetOutputValue(SwapFloat(d + 5));
            aPoint->SetValueOkValid(true);
            aPoint->EndUpdate();
        };
        // A point read while the user's table waits to be sent leaves the table; the table's write (141) is
        // the table.
        if (aCmd == 140) {
            // The answer counts points from 0: the point with index 4 is the fifth, so 5 is
            // passed.
            FVMTTable->PairsReadUpTo(d[0] + 1);
            FVMTAtDevice->PairsReadUpTo(d[0] + 1);
        }
        // The condition groups as (a read and an unsent table) ? nullptr : the point. An answer to
        // a write therefore reaches the user's table in either case.
        if (TVMTItem* point = aCmd == 140 && KeepsUnsentTable() ? nullptr : FVMTTable->GetItem(d[0]))
            take(FVMTTable, point);
        // The device's table takes every answer; a point written behind it makes it that long.
        if (aCmd == 141 && d[0] >= FVMTAtDevice->GetTableSize() && d[0] < VMTMaxPoints)
            FVMTAtDevice->SetTableSize(d[0] + 1);
        if (TVMTItem* held = FVMTAtDevice->GetItem(d[0]))
            take(FVMTAtDevice, held);
        break;
    }
    case 142:
    case 143:
        if (!need(1))
            return false;
        // The answer to a written count always applies. A count that was only read is left out
        // while an unsent table is kept, so the table's size and the numbers for the stale test
        // stay as they are; the device's own table below still takes it.
        if (aCmd == 143 || !KeepsUnsentTable()) {
            DecodeVolumeTableSize(d[0]);
            // The count begins a read of the whole table, which the table is only in part until its last point.
            if (aCmd == 142 && FWholeTableReadStarts)
                FVMTTable->StartPartRead();
        }
        // The device's table, as many points as the table takes.
        FVMTAtDevice->SetTableSize(std::min(Integer(d[0]), Integer(VMTMaxPoints)));
        FVMTAtDevice->SetValidState(true);
        if (aCmd == 142 && FWholeTableReadStarts)
            FVMTAtDevice->StartPartRead();
        // The count written closes a table the device holds whole now.
        if (aCmd == 143) {
            FVMTTable->SetPairsReadInPart(-1);
            FVMTAtDevice->SetPairsReadInPart(-1);
        }
        // The flag is used up by one count, so a later read of the number alone does not mark the
        // tables as partly read again.
        FWholeTableReadStarts = false;
        break;
    case 148:
        if (!need(5))
            return false;
        SetP(23, SwapFloat(d));
        SetP(22, d[4]);
        FDynamicMagnitudesRead = true;
        break;
    case 151:
        if (!need(4))
            return false;
        SetP(24, Single(MMToLengthUnit(SwapFloat(d))));
        SetPUnit(24, ListLengthUnitCode());
        break;
    case 156:
        if (!need(12))
            return false;
        // Three pulses of four bytes each go into four entries each: k = 1 takes bytes 4 to 7 into
        // entries 64 to 67. The third byte is the amplitude: 128 * 0.009765625 = 1.25 V.
        for (int k = 0; k < 3; ++k) {
            SetP(60 + 4 * k, d[4 * k]);
            SetP(61 + 4 * k, d[4 * k + 1]);
            SetP(62 + 4 * k, Single(d[4 * k + 2] * PulseAmplitudeStep));
            SetP(63 + 4 * k, d[4 * k + 3]);
        }
        break;
    case 159:
        if (!need(3))
            return false;
        FServicePassword = GetU16(d);
        FServicePasswordOK = d[2] == 1;
        break;
    case 160: {
        if (!need(1))
            return false;
        // The least length per transaction, counted with the transaction byte: 12 is 1 + 11
        // characters, 4 is 1 + 3 bytes of the number. The test tx > 5 has to stand before the
        // array is indexed.
        static constexpr int lengths[] = {12, 12, 12, 4, 3, 5};
        const Byte tx = d[0];
        if (tx > 5 || !need(lengths[tx]))
            return false;
        switch (tx) {
        case 0: SetPStr(75, TextOf(d + 1, 11)); break;
        case 1: SetPStr(76, TextOf(d + 1, 11)); break;
        case 2: SetPStr(77, TextOf(d + 1, 11)); break;
        case 3: SetP(72, Single(GetU24(d + 1))); break;
        case 4: SetPStr(73, TextOf(d + 1, 2)); break;
        case 5: SetPStr(74, TextOf(d + 1, 4)); break;
        default: break;
        }
        break;
    }
    case 161: {
        if (!need(1))
            return false;
        const Byte tx = d[0];
        // Transactions 0, 1 and 3 bring their value back. Transaction 2 is accepted without one,
        // and entry 73 stays as the list has it.
        if ((tx <= 1 && !need(12)) || (tx == 3 && !need(4)))
            return false;
        if (tx == 0)
            SetPStr(75, TextOf(d + 1, 11));
        else if (tx == 1)
            SetPStr(76, TextOf(d + 1, 11));
        else if (tx == 3) {
            const Cardinal id = GetU24(d + 1);
            // An id of 0 would leave the device without a usable address unless that mode is on.
            if (id != 0 || FDevIDPossibleZero) {
                // The id is part of the long address. The identity and the address change
                // together, so that the next request goes to the device under its new id.
                FDeviceIdentificationData->SetDevID(id);
                FLaddress.SetDeviceID(id);
            }
            SetP(72, Single(id));
        }
        break;
    }
    case 162:
        if (!need(5))
            return false;
        SetP(40, d[0]);
        SetP(15, d[0]);
        SetP(41, d[1]);
        SetP(42, d[2]);
        SetP(43, d[3]);
        SetP(44, d[4]);
        break;
    case 163:
        if (!need(4))
            return false;
        SetP(40, d[0]);
        SetP(15, d[0]);
        SetP(41, d[1]);
        SetP(42, d[2]);
        SetP(43, d[3]);
        break;
    case 164:
    case 165:
        if (!need(9))
            return false;
        switch (d[0]) {
        case 2:
            SetP(45, SwapFloat(d + 1));
            SetP(46, SwapFloat(d + 5));
            break;
        case 3:
            // The echo picture gets both speeds directly, even when SetP leaves an unsent edit in
            // entry 47 or 48: the picture has to use what the device works with.
            FOscilloscopeORVIXField->SetElecCalSpeed(SwapFloat(d + 1));
            FOscilloscopeORVIXField->SetMechCalSpeed(SwapFloat(d + 5));
            SetP(47, SwapFloat(d + 1));
            SetP(48, SwapFloat(d + 5));
            break;
        case 4:
            SetP(49, SwapFloat(d + 1));
            SetP(50, SwapFloat(d + 5));
            break;
        default: break;
        }
        break;
    case 171:
        if (!need(1))
            return false;
        FLastTransNum = d[0];
        break;
    case 174:
        if (!need(1) || (d[0] >= 1 && d[0] <= 2 && !need(5)))
            return false;
        // Kept as received, in the device's unit, because transaction 2 sends this number back.
        if (d[0] == 1 || d[0] == 2)
            FNewProbeLength = SwapFloat(d + 1);
        if (d[0] == 2) {
            // The probe length saved is the device's from now on: also over an edit of it, and while the pages hold
            // a length unit not yet sent (it is shown in that unit), where an answer would leave the list's.
            if (TParameterItems* params = Params())
                params->SetPDeviceValue(7, Single(DeviceLengthToList(SwapFloat(d + 1))));
            if (FChangeHeld)
                FParametersAnswered.insert(7);
        }
        break;
    case 175:
        if (!need(1) || (d[0] == 1 && !need(5)))
            return false;
        // The offset found arrives in entry 45, which is also the first value of factory pair 2.
        if (d[0] == 1)
            SetP(45, SwapFloat(d + 1));
        break;
    case 176: {
        if (!need(23))
            return false;
        // The window and frame were checked when the request was built; an answer is stored only where
        // the request pointed.
        if (FOscRequestWindow >= TM450OscWindowCount || FOscRequestFrame >= TM450OscFramesPerWindow)
            return false;
        FLastDigWindowIndex = d[2];
        // The place comes from the request, and the answer's own window and frame were compared
        // with it in AnswerMatchesRequest. The three bytes before the frame are window, frame and
        // last window.
        const size_t at = size_t(FOscRequestWindow * TM450OscFramesPerWindow + FOscRequestFrame) * TM450OscFrameSize;
        std::memcpy(FOsc1WindowData.Items.data() + at, d + 3, TM450OscFrameSize);
        break;
    }
    case 177:
        if (!need(1))
            return false;
        break;
    case 179:
        // Transaction 1 has one float and one byte (1 + 4 + 1 = 6), transaction 2 four floats (1 +
        // 16 = 17).
        if (!need(1) || (d[0] == 1 && !need(6)) || (d[0] == 2 && !need(17)))
            return false;
        if (d[0] == 1) {
            SetP(51, SwapFloat(d + 1));
            SetP(52, d[5]);
        } else if (d[0] == 2) {
            SetP(53, SwapFloat(d + 1));
            SetP(54, SwapFloat(d + 5));
            SetP(55, SwapFloat(d + 9));
            SetP(56, SwapFloat(d + 13));
        }
        break;
    case 180:
        if (!need(24))
            return false;
        // The raw bytes are kept and taken apart only when GetStatusHistoryField is called. This
        // event fires at once, while the general change event waits for the end of Process.
        std::memcpy(FStatusHistoryField.data(), d, FStatusHistoryField.size());
        if (OnStatusHistroyChanged)
            OnStatusHistroyChanged(this);
        break;
    case 182:
        if (!need(24))
            return false;
        std::memcpy(FMeasureStatusHistoryField.data(), d, FMeasureStatusHistoryField.size());
        if (OnMeasureStatusHistoryChanged)
            OnMeasureStatusHistoryChanged(this);
        break;
    case 184: {
        if (!need(1))
            return false;
        TOscilloscopeDataHolderForOrvix* osc = FOscilloscopeORVIXField;
        if (d[0] == 0) {
            if (!need(15))
                return false;
            // The picture is drawn in the device's unit, the one it was last read in or written into: a unit chosen
            // in a window and not sent is no unit of the device's picture (its lengths go with it in that unit).
            const Byte unit = FDeviceLengthUnitKnown ? ffUnitsCode_Hossz : ListLengthUnitCode();
            osc->SetLengthUnitCode(unit);
            osc->SetLengthUnit(GetDim(unit));
            osc->SetLengthUnitFactor(P(4));
            osc->SetForcedGainValue(d[1]);
            osc->SetStepInBetweenPoints(SwapFloat(d + 2));
            osc->SetThresholdValue(SwapFloat(d + 6));
            osc->SetLevelAmplitude(SwapFloat(d + 10));
            osc->SetNumberOfBlocks(d[14]);
        } else {
            if (!need(22))
                return false;
            // Blocks count from 1, so the first one starts the refresh of the picture before its
            // points are added.
            if (FLastRDWRIndex == 1)
                osc->StartRefreshing();
            TPoints_OscFncOrvix points{};
            std::memcpy(points.data(), d + 2, points.size());
            osc->AddOneBlockData(FLastRDWRIndex, points);
        }
        break;
    }
    default: return false;
    }
    DoChange();
    return true;
}

// While an answer is being handled, calls are only remembered; however many there are, they lead
// to one event at the end.
void THART_QelTM450::DoChange()
{
    if (FChangeHeld) {
        FChangePending = true;
        return;
    }
    THART_Generic::DoChange();
}

TComError THART_QelTM450::Process(const Byte* Buffer, int Count)
{
    // The generic decoders announce an answer before this driver has copied it into the parameter list
    // (range, damping, units, address): the windows would read the values of the answer before. The event is
    // held until the copies are made and then fires once.
    FChangeHeld = true;
    FChangePending = false;
    TComError result = cerr_OK;
    try {
        result = THART_Generic::Process(Buffer, Count);
        // The generic decoder has priority, and only a command it does not know comes here. The
        // limit of 255 matters because of the cast: 388 would otherwise turn into 132 and be
        // decoded as that command.
        if (result == cerr_UNKOWNCMD) {
            result = FCmdReceived <= 255 && DecodeTM450Command(Byte(FCmdReceived)) ? cerr_OK : cerr_SLAVEERROR;
            FComError = result;
        } else if (result == cerr_OK) {
            // Values the generic driver has decoded into its own fields are copied into the list
            // here. They go through SetP, so an unsent edit of the address, damping or range
            // stays.
            switch (FCmdReceived) {
            case 0:
            case 6:
            case 11: SetP(19, FDeviceIdentificationData->ShortAddress()); break;
            case 34: SetP(18, FDamping); break;
            case 35:
                SetP(16, FPVRangeValue.Lower);
                SetP(17, FPVRangeValue.Upper);
                break;
            default: break;
            }
        }
        // The request out is the one this answer belongs to (an answer to another is refused above).
        if (result == cerr_OK)
            FParameterWrite.Accepted(FOutgoingFrame.data(), FOutgoingIndex);
    } catch (...) {
        // Without this reset an exception would leave the hold on: later changes would no longer
        // be announced, and SetP would go on treating calls as answers. The pending event is
        // dropped.
        FChangeHeld = false;
        FChangePending = false;
        throw;
    }
    // The hold has to end before DoChange is called, or the call would only be remembered again
    // and no event would fire.
    FChangeHeld = false;
    if (FChangePending) {
        FChangePending = false;
        DoChange();
    }
    return result;
}

// The generic driver names its own commands first. Several texts include the last index or
// transaction, so the name describes the request built most recently and should be asked for after
// building it.
QString THART_QelTM450::GetCommandNameStr(Byte command_code)
{
    const QString generic = THART_Generic::GetCommandNameStr(command_code);
    if (!generic.isEmpty())
        return generic;
    switch (command_code) {
    case 132: return tr("Read Parameter");
    case 133: return tr("Write Parameter");
    case 134: return Format(tr("Read « Customer » pairs parameters (%d)"), {int(FLastRDWRIndex)});
    case 135: return Format(tr("Write « Customer » pairs parameters (%d)"), {int(FLastRDWRIndex)});
    case 137: return tr("Set/Reset « Customer » password");
    case 140:
        // The number of points comes first and the current point, counted from 1, second: index 2
        // in a table of 20 shows 20 and then 3.
        return Format(tr("Read volume table point (%0.2d/%0.2d)"),
                      {int(FVMTTable->GetTableSize()), int(FLastRDWRIndex) + 1});
    case 141:
        return Format(tr("Write volume table point (%0.2d/%0.2d)"),
                      {int(FVMTTable->GetTableSize()), int(FLastRDWRIndex) + 1});
    case 142: return tr("Read point number of volume table");
    case 143: return tr("Write point number of volume table");
    case 148: return tr("Get Dynamic Magnitudes Gains");
    case 151: return tr("Input Distance");
    case 156: return tr("Read information on pulses");
    case 159: return tr("Get authorisation as Specialist");
    case 160: return Format(tr("Read Identification numbers (%d)"), {int(FLastTransNum)});
    case 161: return Format(tr("Write Identification numbers (%d)"), {int(FLastTransNum)});
    case 162: return tr("Read non float service items");
    case 163: return tr("Write non float service items");
    case 164: return Format(tr("Read factory pairs parameters (%d)"), {int(FLastRDWRIndex)});
    case 165: return Format(tr("Write factory pairs parameters (%d)"), {int(FLastRDWRIndex)});
    case 171: return tr("Reset Customer/Factory parameters in EEPROM");
    case 174: return tr("Probe length automatic calculation");
    case 175: return tr("Offset automatic calculation");
    case 176: return tr("Oscilloscope function");
    case 177: return tr("Set Small/Large Window");
    case 179: return tr("VCO Calibration and voltages calculation");
    case 180: return tr("Read Status History");
    case 182: return tr("Read Measure Status History");
    case 184:
        if (FLastTransNum == 0)
            return tr("Read Oscilloscope data...");
        return Format(tr("Read Oscilloscope data points(%d/%d)"),
                      {int(FOscilloscopeORVIXField->NumberOfBlocks()), int(FLastRDWRIndex)});
    default: return QString();
    }
}
