// The echo store of a device as the table-page drivers write into it: the sink the drivers work on, kept
// over a real TEchoInfoStorageHolder that the sink owns. The device's windows reach the store through Store().
#pragma once

#include "drivers/EchoTransferSink.h"
#include "platform/Classes.h"

// Forward declarations are enough for the pointers used here, so code that includes this header
// does not pull in the store's headers.
class TEchoInfoStorageHolder;
class TEchoMapItems;

// Keeps no data besides the owned store, so what a driver writes through the sink is what a window
// finds through Store(), with nothing to synchronize.
class TEchoStoreTransferSink : public TEchoTransferSink
{
public:
    TEchoStoreTransferSink();
    // Defined in the .cpp file, where TEchoInfoStorageHolder is a complete type. Deleting the
    // store needs the full type, which this header only declares.
    ~TEchoStoreTransferSink() override;

    // Lends the store without giving up ownership, so the pointer must not be deleted or used
    // after the sink is gone. The const covers the sink alone; the store can be changed through
    // the result.
    TEchoInfoStorageHolder* Store() const { return FStore.get(); }

    void SetRefreshFlag() override;
    void ClearRefreshFlag() override;

    // Brackets a batch of list changes and needs a matching EndEchoListUpdate. SetEchoListRow
    // opens a further update on its own row inside such a batch.
    void BeginEchoListUpdate() override;
    void EndEchoListUpdate() override;
    Integer EchoListTableSize() const override;
    void SetEchoListTableSize(Integer aSize) override;
    void DelAllEchoListItems() override;
    void ClearEchoListValues() override;
    void SetEchoListUnits(const QString& aDistText, Byte aDistCode, const QString& aAmplText, Byte aAmplCode) override;
    bool EchoListUplDwlChecked() const override;
    Byte EchoListDistUnitCode() const override;
    bool EchoListRow(Integer aIndex, TEchoListRowValues& aRow) const override;
    bool SetEchoListRow(Integer aIndex, const TEchoListRowValues& aRow, bool aWithUnits) override;
    bool SetEchoListRowADValue(Integer aIndex, Word aADValue) override;

    void BeginEchoMapUpdate(int aMap) override;
    void EndEchoMapUpdate(int aMap) override;
    Integer EchoMapSampleCount(int aMap) const override;
    bool EchoMapSample(int aMap, Integer aIndex, TEchoMapSampleValues& aSample) const override;
    void ClearEchoMap(int aMap) override;
    void ClearAllEchoMaps() override;
    // The amplitude comes before the distance. Both are doubles, so a swapped pair would compile
    // without an error.
    void AddEchoMapSample(int aMap, Word aADValue, double aAmplitudeDb, double aDistance) override;
    void SetEchoMapUnits(int aMap, const QString& aDistText, Byte aDistCode, Byte aAmplCode,
                         const QString& aAmplText) override;
    double EchoMapSampleTimeInUSec(int aMap) const override;
    void SetEchoMapSampleTimeInUSec(int aMap, double aValue) override;
    double EchoMapOneSampleDistance(int aMap) const override;
    Byte EchoMapOneSampleDistanceUnitCode(int aMap) const override;
    void SetEchoMapOneSampleDistance(int aMap, double aValue, Byte aUnitCode) override;
    void SetEchoMapEnabled(int aMap, bool aEnabled) override;
    void SetEchoMapRefreshFlag(int aMap, bool aOn) override;
    bool EchoMapUplDwlChecked(int aMap) const override;
    bool EchoMapWinInfoUplDwlChecked(int aMap) const override;
    void SetEchoMapWinInfo(int aMap, const TEchoMapWinInfoValues& aInfo) override;

    void BeginEchoInfoParamsUpdate() override;
    void EndEchoInfoParamsUpdate() override;
    Integer EchoInfoParamCount() const override;
    // Methods with aPosition count places in the list, while those with aNumber search for a
    // device parameter number. Both are Integer, so the compiler cannot catch a mix-up;
    // ParamItemNID in the result leads from a position to its number.
    bool EchoInfoParam(Integer aPosition, TEchoInfoParamValues& aParam) const override;
    void SetEchoInfoParamValue(Integer aPosition, double aValue, const QString& aUnitText, Byte aUnitCode) override;
    void ClearEchoInfoParamSelectedToDownload(Integer aPosition) override;
    void MarkEchoInfoParamsForTransfer(Integer aGroup) override;

    void SetEchoInfoParamNumber(Integer aPosition, Integer aNumber) override;
    void SetAllEchoInfoParamsUsedOn(bool aUsedOn) override;
    bool SetEchoInfoParamUsedOn(Integer aNumber, bool aUsedOn) override;
    bool SetEchoInfoParamCaption(Integer aNumber, const QString& aCaption) override;
    bool SetEchoInfoParamDecimals(Integer aNumber, int aDecimals) override;
    void AddEchoInfoParam(Integer aNumber, const QString& aCaption, Integer aGroup, Word aAccessWord) override;
    void SetEchoInfoParamValid(Integer aPosition, bool aValid) override;
    void SetEchoMapUplDwlChecked(int aMap, bool aChecked) override;
    bool EchoMapOneSampleDistValid(int aMap) const override;
    void SetEchoMapOneSampleDistValid(int aMap, bool aValid) override;
    Integer EchoMapIndexOfSampleAtZeroDistance(int aMap) const override;
    void SetEchoMapIndexOfSampleAtZeroDistance(int aMap, Integer aIndex) override;
    void SetEchoMapSampleDistance(int aMap, Integer aIndex, double aDistance, bool aValid) override;
    void SetEchoMapSampleNegativ(int aMap, Integer aIndex, bool aNegativ) override;
    bool EchoListHasSelectedPeak() const override;
    void SetEchoListValid(bool aValid) override;
    void SetMeasuredDistance(double aDistance, const QString& aUnitText, Byte aUnitCode, bool aValid) override;
    void SetThresholdCurveDescriptor(TThresholdCurveDescriptorSettings* aDescriptor) override;
    TThresholdMapItems* ThresholdMap() override;

    // One call replaces all three hooks, so a driver has to pass every function it still needs.
    // Leaving one empty is allowed.
    void BindDriverHooks(THeaderWriter aHeaderWriter, std::function<void()> aStartReCalc,
                         std::function<void()> aEndReCalc) override;
    void BindSaveContentBracket(std::function<void(bool aOpen)> aBracket) override;
    void BindMeasuringRangeMax(std::function<bool(Byte aUnitCode, double& aMax)> aRange) override;

private:
    // Looked up afresh in each call and not cached, so no method here relies on a map pointer from
    // an earlier call.
    TEchoMapItems* Map(int aMap) const;

    // Set in the constructor and not reassigned by any method here.
    TOwnedPtr<TEchoInfoStorageHolder> FStore;
};
