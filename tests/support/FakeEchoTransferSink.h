// An echo store kept in plain vectors, for the tests of the table-page driver's echo transfers: it records
// what the driver writes (rows, samples, window infos, refresh flags and their order) and offers the info
// parameters a test sets up.
#pragma once

#include "drivers/EchoTransferSink.h"
#include "echo/ThresholdMapItems.h"
#include "platform/Classes.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <map>
#include <vector>

// Keeps what a driver writes in public members, so a test can fill them beforehand and read them
// afterwards without going through the interface. Rows are reached by index, info parameters by
// position or by number, and maps by an index into a fixed array. Row and sample access checks its
// index and refuses or ignores a bad one, while the map index is used unchecked and must lie
// between 0 and EchoMapCount - 1. Driver hooks are only stored here; a test runs them itself.
class TFakeEchoTransferSink : public TEchoTransferSink
{
public:
    // Samples, Amplitudes, DistValid and Negativ run in parallel, one entry per sample.
    // AddEchoMapSample and ClearEchoMap keep them the same length, and the setters check an index
    // against Samples alone, so a test that fills Samples directly must grow the other three as
    // well.
    struct TMap
    {
        std::vector<TEchoMapSampleValues> Samples;
        std::vector<double> Amplitudes;
        double SampleTime = 0;
        double OneSampleDistance = 0;
        Byte OneSampleUnit = 0;
        Byte DistUnitCode = 0;
        QString DistUnitText;
        bool Enabled = false;
        bool Refresh = false;
        bool OneSampleDistValid = false;
        // Starts at -1, which is no sample's position.
        Integer IndexOfSampleAtZeroDistance = -1;
        std::vector<bool> DistValid;
        std::vector<bool> Negativ;
        bool UplDwlChecked = true;
        bool WinInfoUplDwlChecked = false;
        TEchoMapWinInfoValues WinInfo;
        // Total of begun updates. Ending one does not lower it, unlike ListUpdateDepth.
        int Updates = 0;
    };

    std::vector<TEchoListRowValues> Rows;
    // The distance unit code last set for the list, which answers for the list while it has no
    // rows.
    Byte ListDistUnit = 0;
    bool ListUplDwlChecked = true;
    std::array<TMap, EchoMapCount> Maps;
    // InfoParamUnitTexts, InfoParamGroups, InfoParamCaptions and InfoParamAccess run parallel to
    // this list. Add entries through AddInfoParam, which extends all five; pushing to one alone
    // would leave later position lookups out of range.
    std::vector<TEchoInfoParamValues> InfoParams;
    std::vector<QString> InfoParamUnitTexts;
    // MarkEchoInfoParamsForTransfer reads the group from here, not from GroupID in the parameter,
    // so a test that changes a group must change this entry.
    std::vector<Integer> InfoParamGroups;
    std::vector<QString> InfoParamCaptions;
    std::map<Integer, int> InfoParamDecimals; // by parameter number
    std::vector<Word> InfoParamAccess;
    // Sets counts the calls, so a test can tell a distance that was never set from one set to 0.
    struct TMeasured
    {
        double Distance = 0;
        QString UnitText;
        Byte UnitCode = 0;
        bool Valid = false;
        int Sets = 0;
    } Measured;
    // Not owned: whoever sets the descriptor must keep it alive for as long as it is read through
    // here.
    TThresholdCurveDescriptorSettings* Descriptor = nullptr;
    // Owned by the sink; the pointer ThresholdMap() returns is valid only while the sink lives.
    TOwnedPtr<TThresholdMapItems> ThresholdMapItems = CreateOwned<TThresholdMapItems>(nullptr);
    bool Refresh = false;
    // "set" and "clear" of the store's refresh flag, in order.
    QStringList RefreshLog;
    // Back at 0 once each begin has had its end; a test can check this to find an update left
    // open.
    int ListUpdateDepth = 0;
    THeaderWriter HeaderWriter;
    std::function<void()> StartReCalc;
    std::function<void()> EndReCalc;

    // Adds an info parameter bound to a device parameter, used and marked for transfer.
    void AddInfoParam(Integer aNumber, double aValue = 0, Byte aUnitCode = 0, Integer aGroup = 1)
    {
        TEchoInfoParamValues p;
        p.UsedOn = true;
        p.UplDwlChecked = true;
        p.ParamItemNID = aNumber;
        p.Value = aValue;
        p.ValueUnitCode = aUnitCode;
        p.GroupID = aGroup;
        InfoParams.push_back(p);
        InfoParamUnitTexts.emplace_back();
        InfoParamGroups.push_back(aGroup);
        InfoParamCaptions.emplace_back();
        InfoParamAccess.push_back(0);
    }
    // The position of the first item of that number, -1 for none.
    Integer InfoPosition(Integer aNumber) const
    {
        // With duplicate numbers the first one wins, so the setters that go by number never reach
        // the later ones.
        for (size_t i = 0; i < InfoParams.size(); ++i)
            if (InfoParams[i].ParamItemNID == aNumber)
                return Integer(i);
        return -1;
    }

    void SetRefreshFlag() override
    {
        Refresh = true;
        RefreshLog << QStringLiteral("set");
    }
    void ClearRefreshFlag() override
    {
        Refresh = false;
        RefreshLog << QStringLiteral("clear");
    }

    void BeginEchoListUpdate() override { ++ListUpdateDepth; }
    void EndEchoListUpdate() override { --ListUpdateDepth; }
    Integer EchoListTableSize() const override { return Integer(Rows.size()); }
    void SetEchoListTableSize(Integer aSize) override
    {
        // A negative size leaves the table as it is. Growing appends default rows, which do not
        // take over units set earlier; shrinking drops rows from the end.
        if (aSize >= 0)
            Rows.resize(size_t(aSize));
    }
    void DelAllEchoListItems() override { Rows.clear(); }
    void ClearEchoListValues() override
    {
        // Resets whole rows, units included, but keeps their count; DelAllEchoListItems is the one
        // that removes them.
        for (TEchoListRowValues& row : Rows)
            row = TEchoListRowValues{};
    }
    void SetEchoListUnits(const QString& aDistText, Byte aDistCode, const QString& aAmplText, Byte aAmplCode) override
    {
        // Remembered apart from the rows so that the code is not lost when the table is empty at
        // this moment.
        ListDistUnit = aDistCode;
        for (TEchoListRowValues& row : Rows) {
            row.DistUnitStr = aDistText;
            row.DistUnitCode = aDistCode;
            row.AmplUnitStr = aAmplText;
            row.AmplUnitCode = aAmplCode;
        }
    }
    bool EchoListUplDwlChecked() const override { return ListUplDwlChecked; }
    // The first row decides as soon as there is one. After setting code 5 on an empty table this
    // gives 5, but once the table is resized to 3 it gives the default code of a new row.
    Byte EchoListDistUnitCode() const override { return Rows.empty() ? ListDistUnit : Rows.front().DistUnitCode; }
    bool EchoListRow(Integer aIndex, TEchoListRowValues& aRow) const override
    {
        if (aIndex < 0 || aIndex >= EchoListTableSize())
            return false;
        aRow = Rows[size_t(aIndex)];
        return true;
    }
    bool SetEchoListRow(Integer aIndex, const TEchoListRowValues& aRow, bool aWithUnits) override
    {
        if (aIndex < 0 || aIndex >= EchoListTableSize())
            return false;
        TEchoListRowValues& row = Rows[size_t(aIndex)];
        // Copied before the row is overwritten, because the four unit fields may have to be put
        // back from it.
        const TEchoListRowValues before = row;
        row = aRow;
        // Without units the caller's unit fields are ignored, and the row keeps the ones it had.
        if (!aWithUnits) {
            row.DistUnitCode = before.DistUnitCode;
            row.DistUnitStr = before.DistUnitStr;
            row.AmplUnitCode = before.AmplUnitCode;
            row.AmplUnitStr = before.AmplUnitStr;
        }
        return true;
    }
    bool SetEchoListRowADValue(Integer aIndex, Word aADValue) override
    {
        if (aIndex < 0 || aIndex >= EchoListTableSize())
            return false;
        Rows[size_t(aIndex)].AmplADValue = aADValue;
        return true;
    }

    void BeginEchoMapUpdate(int aMap) override { ++Maps[size_t(aMap)].Updates; }
    void EndEchoMapUpdate(int) override {}
    Integer EchoMapSampleCount(int aMap) const override { return Integer(Maps[size_t(aMap)].Samples.size()); }
    bool EchoMapSample(int aMap, Integer aIndex, TEchoMapSampleValues& aSample) const override
    {
        const TMap& map = Maps[size_t(aMap)];
        if (aIndex < 0 || aIndex >= Integer(map.Samples.size()))
            return false;
        aSample = map.Samples[size_t(aIndex)];
        return true;
    }
    void ClearEchoMap(int aMap) override
    {
        // The four parallel lists must be emptied together. Units, sample time, window info and
        // flags of the map stay.
        Maps[size_t(aMap)].Samples.clear();
        Maps[size_t(aMap)].Amplitudes.clear();
        Maps[size_t(aMap)].DistValid.clear();
        Maps[size_t(aMap)].Negativ.clear();
    }
    void ClearAllEchoMaps() override
    {
        for (int m = 0; m < EchoMapCount; ++m)
            ClearEchoMap(m);
    }
    void AddEchoMapSample(int aMap, Word aADValue, double aAmplitudeDb, double aDistance) override
    {
        TMap& map = Maps[size_t(aMap)];
        // The sample takes the map's distance unit code as it is now. SetEchoMapUnits does not
        // touch samples already stored, so units have to be set before samples are added.
        map.Samples.push_back({aADValue, aDistance, map.DistUnitCode});
        map.Amplitudes.push_back(aAmplitudeDb);
        // The distance is stored but counts as not valid until SetEchoMapSampleDistance says
        // otherwise.
        map.DistValid.push_back(false);
        map.Negativ.push_back(false);
    }
    void SetEchoMapUnits(int aMap, const QString& aDistText, Byte aDistCode, Byte, const QString&) override
    {
        Maps[size_t(aMap)].DistUnitText = aDistText;
        Maps[size_t(aMap)].DistUnitCode = aDistCode;
    }
    double EchoMapSampleTimeInUSec(int aMap) const override { return Maps[size_t(aMap)].SampleTime; }
    void SetEchoMapSampleTimeInUSec(int aMap, double aValue) override { Maps[size_t(aMap)].SampleTime = aValue; }
    double EchoMapOneSampleDistance(int aMap) const override { return Maps[size_t(aMap)].OneSampleDistance; }
    Byte EchoMapOneSampleDistanceUnitCode(int aMap) const override { return Maps[size_t(aMap)].OneSampleUnit; }
    void SetEchoMapOneSampleDistance(int aMap, double aValue, Byte aUnitCode) override
    {
        Maps[size_t(aMap)].OneSampleDistance = aValue;
        Maps[size_t(aMap)].OneSampleUnit = aUnitCode;
    }
    void SetEchoMapEnabled(int aMap, bool aEnabled) override { Maps[size_t(aMap)].Enabled = aEnabled; }
    // Separate from the sink's own Refresh flag, and not entered in RefreshLog.
    void SetEchoMapRefreshFlag(int aMap, bool aOn) override { Maps[size_t(aMap)].Refresh = aOn; }
    bool EchoMapUplDwlChecked(int aMap) const override { return Maps[size_t(aMap)].UplDwlChecked; }
    bool EchoMapWinInfoUplDwlChecked(int aMap) const override { return Maps[size_t(aMap)].WinInfoUplDwlChecked; }
    void SetEchoMapWinInfo(int aMap, const TEchoMapWinInfoValues& aInfo) override
    {
        // Map 0 also fills map 2, and map 1 also fills map 3. The copy goes one way: a call for
        // map 2 or 3 changes that map alone.
        Maps[size_t(aMap)].WinInfo = aInfo;
        // LF and LW, SF and SW are siblings.
        if (aMap < 2)
            Maps[size_t(aMap + 2)].WinInfo = aInfo;
    }

    void BeginEchoInfoParamsUpdate() override {}
    void EndEchoInfoParamsUpdate() override {}
    Integer EchoInfoParamCount() const override { return Integer(InfoParams.size()); }
    bool EchoInfoParam(Integer aPosition, TEchoInfoParamValues& aParam) const override
    {
        if (aPosition < 0 || aPosition >= EchoInfoParamCount())
            return false;
        aParam = InfoParams[size_t(aPosition)];
        return true;
    }
    void SetEchoInfoParamValue(Integer aPosition, double aValue, const QString& aUnitText, Byte aUnitCode) override
    {
        // The position is not checked here, so it must come from a valid lookup; -1 from
        // InfoPosition would index out of range.
        InfoParams[size_t(aPosition)].Value = aValue;
        // NaN or an infinity is stored as it came but marks the value as not valid.
        InfoParams[size_t(aPosition)].ValueValid = std::isfinite(aValue);
        InfoParams[size_t(aPosition)].ValueUnitCode = aUnitCode;
        InfoParamUnitTexts[size_t(aPosition)] = aUnitText;
    }
    void ClearEchoInfoParamSelectedToDownload(Integer aPosition) override
    {
        InfoParams[size_t(aPosition)].SelectedToDownload = false;
    }
    void MarkEchoInfoParamsForTransfer(Integer aGroup) override
    {
        // Group -1 marks the used parameters of all groups. Otherwise used ones outside the group
        // lose their mark: groups 1, 2, 1 with aGroup 1 give true, false, true. Parameters not in
        // use keep whatever mark they had.
        for (size_t i = 0; i < InfoParams.size(); ++i)
            if (InfoParams[i].UsedOn)
                InfoParams[i].UplDwlChecked = aGroup == -1 || InfoParamGroups[i] == aGroup;
    }

    void SetEchoInfoParamNumber(Integer aPosition, Integer aNumber) override
    {
        // Decimals are kept by number, so those recorded under the old number do not follow the
        // parameter to its new one.
        if (aPosition >= 0 && aPosition < EchoInfoParamCount())
            InfoParams[size_t(aPosition)].ParamItemNID = aNumber;
    }
    void SetAllEchoInfoParamsUsedOn(bool aUsedOn) override
    {
        // Only the use changes; the transfer marks stay, since MarkEchoInfoParamsForTransfer
        // handles those.
        for (TEchoInfoParamValues& p : InfoParams)
            p.UsedOn = aUsedOn;
    }
    bool SetEchoInfoParamUsedOn(Integer aNumber, bool aUsedOn) override
    {
        const Integer at = InfoPosition(aNumber);
        if (at < 0)
            return false;
        InfoParams[size_t(at)].UsedOn = aUsedOn;
        return true;
    }
    bool SetEchoInfoParamCaption(Integer aNumber, const QString& aCaption) override
    {
        const Integer at = InfoPosition(aNumber);
        if (at < 0)
            return false;
        InfoParamCaptions[size_t(at)] = aCaption;
        return true;
    }
    bool SetEchoInfoParamDecimals(Integer aNumber, int aDecimals) override
    {
        const Integer at = InfoPosition(aNumber);
        if (at < 0)
            return false;
        // Recorded only for a number that is in the list, so a test finds no entry for a refused
        // call.
        InfoParamDecimals[aNumber] = aDecimals;
        return true;
    }
    void AddEchoInfoParam(Integer aNumber, const QString& aCaption, Integer aGroup, Word aAccessWord) override
    {
        AddInfoParam(aNumber, 0, 0, aGroup);
        // AddInfoParam marks its entry for transfer, as tests want it; one added through the
        // interface starts unmarked. The entry was just appended, so back() is the right one in
        // each parallel list.
        InfoParams.back().UplDwlChecked = false;
        InfoParamCaptions.back() = aCaption;
        InfoParamAccess.back() = aAccessWord;
    }
    void SetEchoInfoParamValid(Integer aPosition, bool aValid) override
    {
        // Overrides the validity SetEchoInfoParamValue derived from the value, so it has to come
        // after that call to last.
        if (aPosition >= 0 && aPosition < EchoInfoParamCount())
            InfoParams[size_t(aPosition)].ValueValid = aValid;
    }
    void SetEchoMapUplDwlChecked(int aMap, bool aChecked) override { Maps[size_t(aMap)].UplDwlChecked = aChecked; }
    bool EchoMapOneSampleDistValid(int aMap) const override { return Maps[size_t(aMap)].OneSampleDistValid; }
    void SetEchoMapOneSampleDistValid(int aMap, bool aValid) override { Maps[size_t(aMap)].OneSampleDistValid = aValid; }
    Integer EchoMapIndexOfSampleAtZeroDistance(int aMap) const override
    {
        return Maps[size_t(aMap)].IndexOfSampleAtZeroDistance;
    }
    void SetEchoMapIndexOfSampleAtZeroDistance(int aMap, Integer aIndex) override
    {
        Maps[size_t(aMap)].IndexOfSampleAtZeroDistance = aIndex;
    }
    void SetEchoMapSampleDistance(int aMap, Integer aIndex, double aDistance, bool aValid) override
    {
        TMap& map = Maps[size_t(aMap)];
        // An index outside the samples is dropped silently, as the method has no result to report
        // it with.
        if (aIndex < 0 || aIndex >= Integer(map.Samples.size()))
            return;
        map.Samples[size_t(aIndex)].DistValue = aDistance;
        map.DistValid[size_t(aIndex)] = aValid;
    }
    void SetEchoMapSampleNegativ(int aMap, Integer aIndex, bool aNegativ) override
    {
        TMap& map = Maps[size_t(aMap)];
        if (aIndex >= 0 && aIndex < Integer(map.Samples.size()))
            map.Negativ[size_t(aIndex)] = aNegativ;
    }
    // A row whose selected-peak index is its own position, as the store marks the selected peak.
    bool EchoListHasSelectedPeak() const override
    {
        // A row 2 with index 2 counts; a row 2 with index 0 does not. An empty list has no
        // selected peak.
        for (size_t r = 0; r < Rows.size(); ++r)
            if (Rows[r].IndexSPeak == Integer(r))
                return true;
        return false;
    }
    void SetEchoListValid(bool aValid) override
    {
        // Reaches only the rows present now; rows added later by a resize start with their
        // default.
        for (TEchoListRowValues& row : Rows)
            row.Valid = aValid;
    }
    void SetMeasuredDistance(double aDistance, const QString& aUnitText, Byte aUnitCode, bool aValid) override
    {
        Measured.Distance = aDistance;
        Measured.UnitText = aUnitText;
        Measured.UnitCode = aUnitCode;
        Measured.Valid = aValid;
        ++Measured.Sets;
    }
    void SetThresholdCurveDescriptor(TThresholdCurveDescriptorSettings* aDescriptor) override { Descriptor = aDescriptor; }
    TThresholdMapItems* ThresholdMap() override { return ThresholdMapItems.get(); }

    void BindDriverHooks(THeaderWriter aHeaderWriter, std::function<void()> aStartReCalc,
                         std::function<void()> aEndReCalc) override
    {
        // Binding again replaces all three hooks. Nothing is called here, and before the first
        // binding they are empty, so a test must bind before it runs StartReCalc or EndReCalc.
        HeaderWriter = std::move(aHeaderWriter);
        StartReCalc = std::move(aStartReCalc);
        EndReCalc = std::move(aEndReCalc);
    }
};
