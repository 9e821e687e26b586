// What the table-page driver needs of a device's echo store while it reads echo lists and echo maps from
// the device: the echo list's rows, the four sampled echo maps (positions 0 LF, 1 SF, 2 LW, 3 SW; LW is the
// sibling of LF, SW of SF), the echo info parameters shown beside them, the refresh flags, the maps' window
// infos, and the hooks by which the store asks the driver for the device data of its ".dat" header and tells
// it of threshold recalculations. The store's adapter implements it; the driver owns one and works on it
// alone, so the transfers never depend on how the store keeps its data.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <functional>

namespace pugi {
class xml_node;
}
class TThresholdCurveDescriptorSettings;
class TThresholdMapItems;

inline constexpr int EchoMapCount = 4;
// The unit of every echo amplitude.
inline constexpr Byte EchoAmplitudeUnitCode = 244;
inline const QString EchoAmplitudeUnitText = QStringLiteral("dB");
// The store's list position of the sound-velocity info parameter.
inline constexpr int EchoInfoSoundVelocityPosition = 12;

// One row of the echo list.
struct TEchoListRowValues
{
    QString Status;
    Integer NoIndex = 0;
    Integer IndexSPeak = 0;
    Byte DistUnitCode = 0;
    QString DistUnitStr;
    double DistValue = 0;
    Byte AmplUnitCode = EchoAmplitudeUnitCode;
    QString AmplUnitStr = EchoAmplitudeUnitText;
    double AmplValue = 0;
    Word AmplADValue = 0;
    bool Valid = false;
};

// One sample of an echo map.
struct TEchoMapSampleValues
{
    Word ADValue = 0;
    double DistValue = 0;
    Byte DistUnitCode = 0;
};

// The window of a map's sweep: start and width in samples and as distances.
struct TEchoMapWinInfoValues
{
    Integer StartPozIndex = -1;
    Integer WidthItemCount = -1;
    double Height = 0;
    Byte HeightUnitCode = 0;
    double StartPozDist = 0;
    double WidthInDist = 0;
    Byte DistUnitCode = 0;
    bool Valid = false;
};

// One echo info parameter: a device parameter (by number) shown beside the maps.
struct TEchoInfoParamValues
{
    bool UsedOn = false;
    bool UplDwlChecked = false;
    bool SelectedToDownload = false;
    // The device parameter number; -1 for none.
    Integer ParamItemNID = -1;
    double Value = 0;
    Byte ValueUnitCode = 0;
    bool ValueValid = false;
    Integer GroupID = -1;
};

class TEchoTransferSink
{
public:
    virtual ~TEchoTransferSink() = default;

    // The store's refresh flag: a read is running.
    virtual void SetRefreshFlag() = 0;
    virtual void ClearRefreshFlag() = 0;

    // ---- echo list
    virtual void BeginEchoListUpdate() = 0;
    virtual void EndEchoListUpdate() = 0;
    virtual Integer EchoListTableSize() const = 0;
    // Adds empty rows or removes rows at the end.
    virtual void SetEchoListTableSize(Integer aSize) = 0;
    // Every row deleted.
    virtual void DelAllEchoListItems() = 0;
    // The values of every row cleared; the rows stay.
    virtual void ClearEchoListValues() = 0;
    // The distance and amplitude units of the list and of every row.
    virtual void SetEchoListUnits(const QString& aDistText, Byte aDistCode, const QString& aAmplText,
                                  Byte aAmplCode) = 0;
    // The list is marked for transfer.
    virtual bool EchoListUplDwlChecked() const = 0;
    // The list-wide distance unit.
    virtual Byte EchoListDistUnitCode() const = 0;
    // False for a row the list does not have.
    virtual bool EchoListRow(Integer aIndex, TEchoListRowValues& aRow) const = 0;
    // Fills a row in one update of it; with aWithUnits false its units stay as they are. False for a row the
    // list does not have.
    virtual bool SetEchoListRow(Integer aIndex, const TEchoListRowValues& aRow, bool aWithUnits) = 0;
    virtual bool SetEchoListRowADValue(Integer aIndex, Word aADValue) = 0;

    // ---- echo maps (positions 0-3)
    virtual void BeginEchoMapUpdate(int aMap) = 0;
    virtual void EndEchoMapUpdate(int aMap) = 0;
    virtual Integer EchoMapSampleCount(int aMap) const = 0;
    virtual bool EchoMapSample(int aMap, Integer aIndex, TEchoMapSampleValues& aSample) const = 0;
    virtual void ClearEchoMap(int aMap) = 0;
    // All four maps emptied in one update.
    virtual void ClearAllEchoMaps() = 0;
    // Appends a sample with the map's current units.
    virtual void AddEchoMapSample(int aMap, Word aADValue, double aAmplitudeDb, double aDistance) = 0;
    virtual void SetEchoMapUnits(int aMap, const QString& aDistText, Byte aDistCode, Byte aAmplCode,
                                 const QString& aAmplText) = 0;
    virtual double EchoMapSampleTimeInUSec(int aMap) const = 0;
    virtual void SetEchoMapSampleTimeInUSec(int aMap, double aValue) = 0;
    virtual double EchoMapOneSampleDistance(int aMap) const = 0;
    virtual Byte EchoMapOneSampleDistanceUnitCode(int aMap) const = 0;
    virtual void SetEchoMapOneSampleDistance(int aMap, double aValue, Byte aUnitCode) = 0;
    virtual void SetEchoMapEnabled(int aMap, bool aEnabled) = 0;
    virtual void SetEchoMapRefreshFlag(int aMap, bool aOn) = 0;
    // The map is marked for transfer.
    virtual bool EchoMapUplDwlChecked(int aMap) const = 0;
    // The map's window info is marked for transfer.
    virtual bool EchoMapWinInfoUplDwlChecked(int aMap) const = 0;
    // Sets the map's window info in one update of it, then copies it to the map's sibling when it has one.
    virtual void SetEchoMapWinInfo(int aMap, const TEchoMapWinInfoValues& aInfo) = 0;

    // ---- echo info parameters (by list position)
    virtual void BeginEchoInfoParamsUpdate() = 0;
    virtual void EndEchoInfoParamsUpdate() = 0;
    virtual Integer EchoInfoParamCount() const = 0;
    virtual bool EchoInfoParam(Integer aPosition, TEchoInfoParamValues& aParam) const = 0;
    // Value, unit text and code in one update of the item, its changed flag cleared; the value is known from
    // now on (valid) when it is a number.
    virtual void SetEchoInfoParamValue(Integer aPosition, double aValue, const QString& aUnitText, Byte aUnitCode) = 0;
    virtual void ClearEchoInfoParamSelectedToDownload(Integer aPosition) = 0;
    // Marks the used items of a group for transfer and unmarks the store's other used items; group -1 marks
    // every used item.
    virtual void MarkEchoInfoParamsForTransfer(Integer aGroup) = 0;

    // ---- what the families that keep their own sample grid and threshold curve need besides

    // The item at a list position takes another device parameter number.
    virtual void SetEchoInfoParamNumber(Integer aPosition, Integer aNumber) = 0;
    virtual void SetAllEchoInfoParamsUsedOn(bool aUsedOn) = 0;
    // By parameter number; false when the store has no item of that number.
    virtual bool SetEchoInfoParamUsedOn(Integer aNumber, bool aUsedOn) = 0;
    virtual bool SetEchoInfoParamCaption(Integer aNumber, const QString& aCaption) = 0;
    // The decimals its value is shown with (-1: the list's own); false when the store has no item of that number.
    virtual bool SetEchoInfoParamDecimals(Integer aNumber, int aDecimals) = 0;
    // Appends a used, not segmented item.
    virtual void AddEchoInfoParam(Integer aNumber, const QString& aCaption, Integer aGroup, Word aAccessWord) = 0;
    virtual void SetEchoInfoParamValid(Integer aPosition, bool aValid) = 0;
    virtual void SetEchoMapUplDwlChecked(int aMap, bool aChecked) = 0;
    // The map's one-sample distance is known.
    virtual bool EchoMapOneSampleDistValid(int aMap) const = 0;
    virtual void SetEchoMapOneSampleDistValid(int aMap, bool aValid) = 0;
    // -1 for none.
    virtual Integer EchoMapIndexOfSampleAtZeroDistance(int aMap) const = 0;
    virtual void SetEchoMapIndexOfSampleAtZeroDistance(int aMap, Integer aIndex) = 0;
    // The sample's distance with its validity; nothing for a sample the map does not have.
    virtual void SetEchoMapSampleDistance(int aMap, Integer aIndex, double aDistance, bool aValid) = 0;
    virtual void SetEchoMapSampleNegativ(int aMap, Integer aIndex, bool aNegativ) = 0;
    // A row of the list is the selected peak.
    virtual bool EchoListHasSelectedPeak() const = 0;
    // Every row's validity.
    virtual void SetEchoListValid(bool aValid) = 0;
    // The distance the device measured, shown with the list and the maps.
    virtual void SetMeasuredDistance(double aDistance, const QString& aUnitText, Byte aUnitCode, bool aValid) = 0;
    // The store shows this descriptor (owned by the driver; null to drop it).
    virtual void SetThresholdCurveDescriptor(TThresholdCurveDescriptorSettings* aDescriptor) = 0;
    // The threshold curve as chart points; null when the store has none.
    virtual TThresholdMapItems* ThresholdMap() = 0;

    // ---- hooks to the driver: the store calls the first while it writes a ".dat" file (with its
    // "ExtendedHeaderData" element; false makes it drop the element), the other two around a threshold
    // recalculation.
    using THeaderWriter = std::function<bool(pugi::xml_node aExtendedHeaderData)>;
    virtual void BindDriverHooks(THeaderWriter aHeaderWriter, std::function<void()> aStartReCalc,
                                 std::function<void()> aEndReCalc) = 0;
    // The store calls it with true before it takes its content into a ".dat" file and with false once the
    // threshold settings, maps and rows are in (nothing runs in between); a store without files ignores it.
    virtual void BindSaveContentBracket(std::function<void(bool aOpen)> aBracket) { (void)aBracket; }
    // The store asks it for the farthest distance the device measures, in the unit it names (false: none known);
    // a store without threshold editors ignores it.
    virtual void BindMeasuringRangeMax(std::function<bool(Byte aUnitCode, double& aMax)> aRange) { (void)aRange; }
};
