/*
 * Passes a transfer driver's calls on to one owned echo store and reaches the echo list, the echo
 * maps and the info parameters through it. Map calls first resolve their position through Map();
 * for a position without a map, writes do nothing and reads give zero, false or -1. Rows, samples
 * and parameters are copied through plain value structs, so the driver holds no list or map items.
 * Begin and End calls are forwarded one for one, so the driver has to pair them. The bound hooks
 * run the other way, from the store to the driver, long after the binding call has returned.
 */
#include "drivers/EchoStoreTransferSink.h"

#include "echo/EchoInfoStorageHolderComp.h"

#include <pugixml.hpp>

#include <cmath>

// The store is created together with the sink, so the methods below use FStore without testing it.
TEchoStoreTransferSink::TEchoStoreTransferSink() : FStore(CreateOwned<TEchoInfoStorageHolder>(nullptr)) {}

// A destructor's body runs before the members are destroyed, so the store gives up its descriptor
// pointer while it is still whole. Without this it would go through its own teardown holding a
// pointer to an object it does not own.
TEchoStoreTransferSink::~TEchoStoreTransferSink()
{
    // The descriptor belongs to the driver.
    FStore->SetThresholdCurveDescriptorSettings(nullptr);
}

// The one place where a map position becomes a map. The result can be null, so callers test it
// before use. The method is const, yet the map it returns can be changed, because constness stops
// at the owning pointer.
TEchoMapItems* TEchoStoreTransferSink::Map(int aMap) const
{
    TEchoMapsItem* item = FStore->EchoMaps()->GetItem(aMap);
    return item ? item->EchoMap() : nullptr;
}

void TEchoStoreTransferSink::SetRefreshFlag()
{
    FStore->SetRefreshFlag();
}

void TEchoStoreTransferSink::ClearRefreshFlag()
{
    FStore->ClearRefreshFlag();
}

// ---------------------------------------------------------------------------------------------------------
// Echo list

void TEchoStoreTransferSink::BeginEchoListUpdate()
{
    FStore->EchoList()->BeginUpdate();
}

void TEchoStoreTransferSink::EndEchoListUpdate()
{
    FStore->EchoList()->EndUpdate();
}

Integer TEchoStoreTransferSink::EchoListTableSize() const
{
    return FStore->EchoList()->TableSize();
}

void TEchoStoreTransferSink::SetEchoListTableSize(Integer aSize)
{
    FStore->EchoList()->SetTableSize(aSize);
}

void TEchoStoreTransferSink::DelAllEchoListItems()
{
    FStore->EchoList()->DelAllItems();
}

void TEchoStoreTransferSink::ClearEchoListValues()
{
    FStore->EchoList()->ClearAllItemsValue();
}

void TEchoStoreTransferSink::SetEchoListUnits(const QString& aDistText, Byte aDistCode, const QString& aAmplText,
                                              Byte aAmplCode)
{
    FStore->EchoList()->SetDistAndAmplUnit(aDistText, aDistCode, aAmplText, aAmplCode);
}

bool TEchoStoreTransferSink::EchoListUplDwlChecked() const
{
    return FStore->EchoList()->UplDwlChecked();
}

Byte TEchoStoreTransferSink::EchoListDistUnitCode() const
{
    return FStore->EchoList()->DistUnitCode();
}

// On false aRow is left as it was. A struct reused in a loop then still carries the previous row's
// values, so the result has to be tested before the fields are read.
bool TEchoStoreTransferSink::EchoListRow(Integer aIndex, TEchoListRowValues& aRow) const
{
    const TEchoListItem* item = FStore->EchoList()->GetItem(aIndex);
    if (!item)
        return false;
    aRow.Status = item->Status();
    aRow.NoIndex = item->NoIndex();
    aRow.IndexSPeak = item->IndexSPeak();
    aRow.DistUnitCode = item->DistUnitCode();
    aRow.DistUnitStr = item->DistUnitStr();
    aRow.DistValue = item->DistValue();
    aRow.AmplUnitCode = item->AmplUnitCode();
    aRow.AmplUnitStr = item->AmplUnitStr();
    aRow.AmplValue = item->AmplValue();
    aRow.AmplADValue = item->AmplADValue();
    aRow.Valid = item->ValueOkValid();
    return true;
}

// Writes to an existing row and does not grow the table, so SetEchoListTableSize has to make room
// first. The amplitude and its AD value are stored as two independent values; neither is computed
// from the other here.
bool TEchoStoreTransferSink::SetEchoListRow(Integer aIndex, const TEchoListRowValues& aRow, bool aWithUnits)
{
    TEchoListItem* item = FStore->EchoList()->GetItem(aIndex);
    if (!item)
        return false;
    // Groups the field changes into one update of the row. No return stands between this call and
    // EndUpdate, so an opened update is also closed.
    item->BeginUpdate();
    item->SetStatus(aRow.Status);
    item->SetNoIndex(aRow.NoIndex);
    item->SetIndexSPeak(aRow.IndexSPeak);
    // A caller that has not filled in the units must pass false. Otherwise the struct's defaults,
    // such as distance unit code 0, would replace the units SetEchoListUnits had given the row.
    if (aWithUnits) {
        item->SetDistUnit(aRow.DistUnitStr, aRow.DistUnitCode);
        item->SetAmplUnit(aRow.AmplUnitStr, aRow.AmplUnitCode);
    }
    item->SetDistValue(aRow.DistValue);
    item->SetAmplValue(aRow.AmplValue);
    item->SetAmplADValue(aRow.AmplADValue);
    item->SetValueOkValid(aRow.Valid);
    item->EndUpdate();
    return true;
}

// Replaces the AD value alone. The row's amplitude is not recalculated from it here, so a caller
// that needs both to agree uses SetEchoListRow.
bool TEchoStoreTransferSink::SetEchoListRowADValue(Integer aIndex, Word aADValue)
{
    TEchoListItem* item = FStore->EchoList()->GetItem(aIndex);
    if (!item)
        return false;
    item->SetAmplADValue(aADValue);
    return true;
}

bool TEchoStoreTransferSink::EchoListHasSelectedPeak() const
{
    return FStore->EchoList()->SelectedPeakItem() != nullptr;
}

void TEchoStoreTransferSink::SetEchoListValid(bool aValid)
{
    FStore->EchoList()->SetAllItemValueOkValidState(aValid);
}

// ---------------------------------------------------------------------------------------------------------
// Echo maps

void TEchoStoreTransferSink::BeginEchoMapUpdate(int aMap)
{
    // A missing map is skipped here and in EndEchoMapUpdate alike, so a pair of calls stays
    // balanced for such a position too.
    if (TEchoMapItems* map = Map(aMap))
        map->BeginUpdate();
}

void TEchoStoreTransferSink::EndEchoMapUpdate(int aMap)
{
    if (TEchoMapItems* map = Map(aMap))
        map->EndUpdate();
}

// Zero stands both for an empty map and for a position without a map, so a loop from 0 up to the
// count runs no round in either case.
Integer TEchoStoreTransferSink::EchoMapSampleCount(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map ? map->Count() : 0;
}

// The sample is looked up only when the map exists, so both kinds of absence end in the same false
// result with aSample untouched. The amplitude in dB is not handed out, only the AD value, the
// distance and its unit code.
bool TEchoStoreTransferSink::EchoMapSample(int aMap, Integer aIndex, TEchoMapSampleValues& aSample) const
{
    const TEchoMapItems* map = Map(aMap);
    const TEchoMapItem* item = map ? map->GetItem(aIndex) : nullptr;
    if (!item)
        return false;
    aSample.ADValue = item->ADValue();
    aSample.DistValue = item->DistValue();
    aSample.DistUnitCode = item->DistUnitCode();
    return true;
}

void TEchoStoreTransferSink::ClearEchoMap(int aMap)
{
    if (TEchoMapItems* map = Map(aMap))
        map->DelAllItems();
}

void TEchoStoreTransferSink::ClearAllEchoMaps()
{
    FStore->EchoMaps()->ClearAllItemsEchoMap();
}

// The store takes the distance before the amplitude, the reverse of this method's own order. A
// call with AD value 500, amplitude -42.0 and distance 1.5 becomes AddNewItem(500, 1.5, -42.0).
void TEchoStoreTransferSink::AddEchoMapSample(int aMap, Word aADValue, double aAmplitudeDb, double aDistance)
{
    if (TEchoMapItems* map = Map(aMap))
        map->AddNewItem(aADValue, aDistance, aAmplitudeDb);
}

// The amplitude code comes before its text here, while SetEchoListUnits takes the text first. The
// map's own call wants text before code, so the last two arguments change places.
void TEchoStoreTransferSink::SetEchoMapUnits(int aMap, const QString& aDistText, Byte aDistCode, Byte aAmplCode,
                                             const QString& aAmplText)
{
    if (TEchoMapItems* map = Map(aMap))
        map->SetDistAndAmplUnit(aDistText, aDistCode, aAmplText, aAmplCode);
}

// A result of 0.0 can also mean that the position has no map, so a caller that divides by the
// sample time has to rule out zero first.
double TEchoStoreTransferSink::EchoMapSampleTimeInUSec(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map ? map->SampleTimeInUSec() : 0.0;
}

void TEchoStoreTransferSink::SetEchoMapSampleTimeInUSec(int aMap, double aValue)
{
    if (TEchoMapItems* map = Map(aMap))
        map->SetSampleTimeInUSec(aValue);
}

double TEchoStoreTransferSink::EchoMapOneSampleDistance(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map ? map->OneSampleDistanceValue() : 0.0;
}

// Belongs to the value from EchoMapOneSampleDistance. Both give 0 for a missing map, so
// EchoMapOneSampleDistValid is the call that tells a known distance from such a default.
Byte TEchoStoreTransferSink::EchoMapOneSampleDistanceUnitCode(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map ? map->OneSampleDistanceValueUnitCode() : Byte(0);
}

// Value and unit code are replaced together, since the number means nothing without its unit. The
// validity is not part of this call and is set through SetEchoMapOneSampleDistValid.
void TEchoStoreTransferSink::SetEchoMapOneSampleDistance(int aMap, double aValue, Byte aUnitCode)
{
    if (TEchoMapItems* map = Map(aMap)) {
        map->SetOneSampleDistanceValue(aValue);
        map->SetOneSampleDistanceValueUnitCode(aUnitCode);
    }
}

bool TEchoStoreTransferSink::EchoMapOneSampleDistValid(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map && map->OneSampleDistValid();
}

void TEchoStoreTransferSink::SetEchoMapOneSampleDistValid(int aMap, bool aValid)
{
    if (TEchoMapItems* map = Map(aMap))
        map->SetOneSampleDistValid(aValid);
}

// Index 0 is a real sample, so a missing map has to answer -1 and not 0.
Integer TEchoStoreTransferSink::EchoMapIndexOfSampleAtZeroDistance(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map ? map->IndexOfSampleAtZeroDistance() : -1;
}

void TEchoStoreTransferSink::SetEchoMapIndexOfSampleAtZeroDistance(int aMap, Integer aIndex)
{
    if (TEchoMapItems* map = Map(aMap))
        map->SetIndexOfSampleAtZeroDistance(aIndex);
}

// The distance and its validity are passed together so that neither is renewed without the other.
// A missing map or sample is skipped without any report to the caller.
void TEchoStoreTransferSink::SetEchoMapSampleDistance(int aMap, Integer aIndex, double aDistance, bool aValid)
{
    TEchoMapItems* map = Map(aMap);
    if (TEchoMapItem* item = map ? map->GetItem(aIndex) : nullptr) {
        item->SetDistValue(aDistance);
        item->SetDistValueValid(aValid);
    }
}

void TEchoStoreTransferSink::SetEchoMapSampleNegativ(int aMap, Integer aIndex, bool aNegativ)
{
    TEchoMapItems* map = Map(aMap);
    if (TEchoMapItem* item = map ? map->GetItem(aIndex) : nullptr)
        item->SetNegativ(aNegativ);
}

void TEchoStoreTransferSink::SetEchoMapEnabled(int aMap, bool aEnabled)
{
    if (TEchoMapItems* map = Map(aMap))
        map->SetEnabled(aEnabled);
}

// Turns the bool into the map's separate set and clear calls. This flag belongs to one map, while
// SetRefreshFlag and ClearRefreshFlag act on the store's own.
void TEchoStoreTransferSink::SetEchoMapRefreshFlag(int aMap, bool aOn)
{
    TEchoMapItems* map = Map(aMap);
    if (!map)
        return;
    if (aOn)
        map->SetRefreshFlag();
    else
        map->ClearRefreshFlag();
}

bool TEchoStoreTransferSink::EchoMapUplDwlChecked(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map && map->UplDwlChecked();
}

void TEchoStoreTransferSink::SetEchoMapUplDwlChecked(int aMap, bool aChecked)
{
    if (TEchoMapItems* map = Map(aMap))
        map->SetUplDwlChecked(aChecked);
}

// The tests run from left to right, so the flag is read only once the map and its window info are
// known to exist. A missing window info counts as not marked.
bool TEchoStoreTransferSink::EchoMapWinInfoUplDwlChecked(int aMap) const
{
    const TEchoMapItems* map = Map(aMap);
    return map && map->EchoMapWinInfo() && map->EchoMapWinInfo()->UplDwlChecked();
}

void TEchoStoreTransferSink::SetEchoMapWinInfo(int aMap, const TEchoMapWinInfoValues& aInfo)
{
    TEchoMapItems* map = Map(aMap);
    // A window info can only be found through a map, so the one test below covers both pointers
    // and map may be used freely after it.
    TEchoMapWinInfo* info = map ? map->EchoMapWinInfo() : nullptr;
    if (!info)
        return;
    info->BeginUpdate();
    info->SetStartPozIndex(aInfo.StartPozIndex);
    info->SetWidthItemCount(aInfo.WidthItemCount);
    info->SetHeight(aInfo.Height);
    info->SetHeightUnitCode(aInfo.HeightUnitCode);
    info->SetStartPozDist(aInfo.StartPozDist);
    info->SetWidthInDist(aInfo.WidthInDist);
    info->SetDistUnitCode(aInfo.DistUnitCode);
    info->SetValueOkValid(aInfo.Valid);
    info->EndUpdate();
    // Copied after EndUpdate, so the sibling receives the finished window and not a half-written
    // one. A map without a sibling, or a sibling without a window info, simply ends the work here.
    if (TEchoMapItems* sibling = map->SiblingEchoMapItems())
        if (sibling->EchoMapWinInfo())
            sibling->EchoMapWinInfo()->Assign(info);
}

// ---------------------------------------------------------------------------------------------------------
// Info parameters

void TEchoStoreTransferSink::BeginEchoInfoParamsUpdate()
{
    FStore->EchoInfoParameters()->BeginUpdate();
}

void TEchoStoreTransferSink::EndEchoInfoParamsUpdate()
{
    FStore->EchoInfoParameters()->EndUpdate();
}

Integer TEchoStoreTransferSink::EchoInfoParamCount() const
{
    return FStore->EchoInfoParameters()->Count();
}

bool TEchoStoreTransferSink::EchoInfoParam(Integer aPosition, TEchoInfoParamValues& aParam) const
{
    const TEchoMapInfoParamItem* item = FStore->EchoInfoParameters()->GetItem(aPosition);
    if (!item)
        return false;
    aParam.UsedOn = item->UsedOn();
    aParam.UplDwlChecked = item->UplDwnChecked();
    aParam.SelectedToDownload = item->SelectedToDownload();
    aParam.ParamItemNID = item->ItemNumberID();
    aParam.Value = item->Value();
    aParam.ValueUnitCode = item->ValueUnitCode();
    aParam.ValueValid = item->ValueValid();
    aParam.GroupID = item->GroupID();
    return true;
}

// The value is stored even when it is not a finite number; only its validity differs. For example,
// 331.5 is stored as valid, while NaN or an infinity is stored as not valid.
void TEchoStoreTransferSink::SetEchoInfoParamValue(Integer aPosition, double aValue, const QString& aUnitText,
                                                   Byte aUnitCode)
{
    TEchoMapInfoParamItem* item = FStore->EchoInfoParameters()->GetItem(aPosition);
    if (!item)
        return;
    item->BeginUpdate();
    item->SetValue(aValue);
    item->SetValueUnit(aUnitText);
    item->SetValueUnitCode(aUnitCode);
    // Cleared after the value and unit are in, so a change mark that storing them may raise does
    // not stay on a value that came from the device.
    item->SetValueChanged(false);
    // A value the device gave is known: the info list shows it as the diagram's markers do.
    item->SetValueValid(std::isfinite(aValue));
    item->EndUpdate();
}

void TEchoStoreTransferSink::ClearEchoInfoParamSelectedToDownload(Integer aPosition)
{
    if (TEchoMapInfoParamItem* item = FStore->EchoInfoParameters()->GetItem(aPosition))
        item->SetSelectedToDownload(false);
}

void TEchoStoreTransferSink::MarkEchoInfoParamsForTransfer(Integer aGroup)
{
    FStore->EchoInfoParameters()->DwnlUplCheckedAll(aGroup);
}

// Changes which device parameter the position stands for. Caption, value and unit are not touched
// here, so a caller that needs new ones sets them with separate calls.
void TEchoStoreTransferSink::SetEchoInfoParamNumber(Integer aPosition, Integer aNumber)
{
    if (TEchoMapInfoParamItem* item = FStore->EchoInfoParameters()->GetItem(aPosition))
        item->SetItemNumberID(aNumber);
}

void TEchoStoreTransferSink::SetAllEchoInfoParamsUsedOn(bool aUsedOn)
{
    FStore->EchoInfoParameters()->SetAllUsedOnState(aUsedOn);
}

bool TEchoStoreTransferSink::SetEchoInfoParamUsedOn(Integer aNumber, bool aUsedOn)
{
    return FStore->EchoInfoParameters()->SetUsedOnState(aNumber, aUsedOn);
}

bool TEchoStoreTransferSink::SetEchoInfoParamCaption(Integer aNumber, const QString& aCaption)
{
    return FStore->EchoInfoParameters()->SetAndChangeCaptionValue(aNumber, aCaption);
}

// Searches by parameter number, so the caller need not know where the item stands in the list. The
// result reports whether the item was found.
bool TEchoStoreTransferSink::SetEchoInfoParamDecimals(Integer aNumber, int aDecimals)
{
    TEchoMapInfoParamItem* item = FStore->EchoInfoParameters()->FindItemByParamNumberID(aNumber);
    if (item)
        item->SetValueDecimals(aDecimals);
    return item != nullptr;
}

// Does not look for an existing item of the same number. A caller that wants to avoid a second one
// can first try a call that returns false for an unknown number, such as SetEchoInfoParamCaption.
void TEchoStoreTransferSink::AddEchoInfoParam(Integer aNumber, const QString& aCaption, Integer aGroup,
                                              Word aAccessWord)
{
    FStore->EchoInfoParameters()->AddNew(aNumber, pdst_NotSegmented, true, nullptr, aCaption, aGroup, aAccessWord);
}

void TEchoStoreTransferSink::SetEchoInfoParamValid(Integer aPosition, bool aValid)
{
    if (TEchoMapInfoParamItem* item = FStore->EchoInfoParameters()->GetItem(aPosition))
        item->SetValueValid(aValid);
}

// ---------------------------------------------------------------------------------------------------------
// Measured distance, thresholds and hooks

void TEchoStoreTransferSink::SetMeasuredDistance(double aDistance, const QString& aUnitText, Byte aUnitCode,
                                                 bool aValid)
{
    // The validity goes in last, when the value and both parts of its unit are already in place.
    FStore->SetMDistValue(aDistance);
    FStore->SetMDistValueUnitStr(aUnitText);
    FStore->SetMDistValueUnitCode(aUnitCode);
    FStore->SetMDistValueValid(aValid);
}

// Passes on the bare pointer, so the driver has to keep the descriptor alive until it hands over
// another one or null, or until the sink is destroyed.
void TEchoStoreTransferSink::SetThresholdCurveDescriptor(TThresholdCurveDescriptorSettings* aDescriptor)
{
    FStore->SetThresholdCurveDescriptorSettings(aDescriptor);
}

TThresholdMapItems* TEchoStoreTransferSink::ThresholdMap()
{
    return FStore->ThresholdMap();
}

// The functions are moved into the store's hooks and stay there after this call, so whatever they
// capture must live as long as the store can still call them. The wrappers drop the TObject
// argument, which the driver's functions do not take.
void TEchoStoreTransferSink::BindDriverHooks(THeaderWriter aHeaderWriter, std::function<void()> aStartReCalc,
                                             std::function<void()> aEndReCalc)
{
    // With an empty writer the hook answers false, which tells the store to leave out the extended
    // header element.
    FStore->OnAddExtendedDataToXMLHeader = [writer = std::move(aHeaderWriter)](TObject*, pugi::xml_node aNode) {
        return writer ? writer(aNode) : false;
    };
    // Calling an empty std::function throws std::bad_function_call. The test lets a driver leave
    // out this hook, and the one below, without breaking a recalculation.
    FStore->OnStartReCalcThreholdMaps = [start = std::move(aStartReCalc)](TObject*) {
        if (start)
            start();
    };
    FStore->OnEndReCalcThresholdMaps = [end = std::move(aEndReCalc)](TObject*) {
        if (end)
            end();
    };
}

// Moved in without a wrapper, since the signature already fits. An empty function therefore stays
// empty in the store's hook instead of being hidden behind a callable lambda.
void TEchoStoreTransferSink::BindSaveContentBracket(std::function<void(bool aOpen)> aBracket)
{
    FStore->OnSaveContentBracket = std::move(aBracket);
}

// The function reports its distance through aMax and its success through the result, so aMax
// counts only when the result is true.
void TEchoStoreTransferSink::BindMeasuringRangeMax(std::function<bool(Byte aUnitCode, double& aMax)> aRange)
{
    FStore->OnMeasuringRangeMax = std::move(aRange);
}
