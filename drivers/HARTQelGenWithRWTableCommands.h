// The maker's driver layer that reads and writes device tables by pages: command 144 reads one page of a
// table, command 145 writes one, each addressed by a table byte and a page byte. On top of them: the fast
// (page-wise) reads of the parameter table and the linearisation table with their fall-back to the
// one-parameter and one-pair commands, the firmware-version check a descendant fills in, the echo list and
// echo map transfers into the device's echo store (commands 136 and 144 on tables 3-7), sweep control
// (201-203), feature flags (206) and the extended device variables (141).
//
// Page answers carry, after the response code and the status byte, the maker error and status words, the
// table byte, the page byte and the page payload; an answer for another table or page than the one asked for
// is never decoded.
#pragma once

#include "drivers/EchoTransferSink.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/SweepControlDSHolder.h"

#include <memory>

class TReadWritePageListItems;
class TQelHARTValueConverter;
class THARTUnitCodeTableComp;
class TDevFeatureFlagsHolder;

// The table byte of commands 144 and 145; values 8-255 belong to descendants.
enum TTableRWIndexMode : Byte {
    tTRWIMode_ParamTable = 0,
    tTRWIMode_VMT = 1,
    tTRWIMode_RESERVED = 2,
    tTRWIMode_EchoList = 3,
    tTRWIMode_LFEchoMap = 4,
    tTRWIMode_SFEchoMap = 5,
    tTRWIMode_LWEchoMap = 6,
    tTRWIMode_SWEchoMap = 7,
};

// Bit numbers of the sets of tables a driver transfers by pages. For the echo list and the four maps the bit
// is one less than the table byte.
enum TFastPageTableSupportedMode : Byte {
    tTSupM_ParamTable = 0,
    tTSupM_VMT = 1,
    tTSupM_EchoList = 2,
    tTSupM_LFEchoMap = 3,
    tTSupM_SFEchoMap = 4,
    tTSupM_LWEchoMap = 5,
    tTSupM_SWEchoMap = 6,
    tTSupM_CalTable = 7,
    tTSupM_Table8 = 8,
    tTSupM_Table9 = 9,
    tTSupM_OT10_ThermicHistrogramData = 10,
    tTSupM_OT11_VoltageHistrogramData = 11,
    tTSupM_OT12_ThresholdCurveDescriptor = 12,
    tTSupM_OT20_HWDiagnosticData = 20,
};
// A 32-bit set, bit n for mode n.
using TFastPageTableSupportedModes = Cardinal;
constexpr TFastPageTableSupportedModes FastPageBit(TFastPageTableSupportedMode aMode)
{
    return TFastPageTableSupportedModes(1u) << aMode;
}

// Two 12-bit samples of an echo-map page: three bytes b0 b1 b2 give b0 + 256 x (b1 & 0x0F), then
// b2 + 256 x (b1 >> 4).
void UnpackEchoMapSamples(const Byte* aGroup, Word& aFirst, Word& aSecond);
// The same, then bit 0 of each sample taken as its sign flag and cleared.
void UnpackEchoMapSamplesWithSign(const Byte* aGroup, Word& aFirst, bool& aFirstNegative, Word& aSecond,
                                  bool& aSecondNegative);

class THART_QelGenWithRWTableCmds : public THART_QelGeneric, public ISweepControlDataSettings
{
public:
    explicit THART_QelGenWithRWTableCmds(TComponent* AOwner);
    ~THART_QelGenWithRWTableCmds() override;

    void AfterConstruction() override;
    // The maker-generic reset, then every echo-list row and every echo-map sample deleted and the maps'
    // enabled states taken from the read set.
    void Init() override;
    QString GetClassName() const override;
    TComError Process(const Byte* Buffer, int Count) override;
    QString GetCommandNameStr(Byte command_code) override;
    // The identification batch followed by the firmware-version check.
    void PrepareIdentBatch() override;
    // The feature-flags read after a parameter read (with the firmware check first where the flags are not
    // known to be supported).
    void AddBatchTo_GetInfosAfterParamRDBatch() override;

    // ---------------------------------------------------------------------------------------------------
    // Switches and the supported tables

    bool FastTableByPageReadWriteModeEnabled() const { return FFastTableByPageReadWriteModeEnabled; }
    void SetFastTableByPageReadWriteModeEnabled(bool Value) { FFastTableByPageReadWriteModeEnabled = Value; }
    bool UserFastTableByPageReadWriteModeEnabled() const { return FFastTableByPageRWModeEnabledUser; }
    void SetUserFastTableByPageReadWriteModeEnabled(bool Value) { FFastTableByPageRWModeEnabledUser = Value; }
    bool FastTableByPageRWModePossibleUseTested() const { return FFastTableByPageRWModePossibleUseTested; }
    bool EnabledAutoCheckSupportedFastPageModesAtDevChanged() const
    {
        return FEnabledAutoCheckSupportedFastPageModesAtDevChanged;
    }
    void SetEnabledAutoCheckSupportedFastPageModesAtDevChanged(bool Value)
    {
        FEnabledAutoCheckSupportedFastPageModesAtDevChanged = Value;
    }
    // The device supports the page commands and both switches are on.
    bool IsPossibleUsedFastTableByPageReadWriteMode();
    QString IsFastTableByPageReadWriteModeEnabledStateInStr();
    bool IsThisFastTablePageReadSupported(Byte aWhichTable);
    bool IsThisFastTablePageWriteSupported(Byte aWhichTable);
    bool IsThisFastTablesPageReadSupported(TFastPageTableSupportedModes aWhichTables);
    bool IsThisFastTablesPageWriteSupported(TFastPageTableSupportedModes aWhichTables);
    // The enabled state of the LF, SF, LW and SW maps from bits 3-6 of the read set.
    void CheckSupportedFastPageTablesAndSetEchoMapTablesEnabledState();

    // ---------------------------------------------------------------------------------------------------
    // Page bookkeeping

    TTableRWIndexMode LastTableMode() const { return TTableRWIndexMode(FLastTableIndex); }
    Byte LastTableIndex() const { return FLastTableIndex; }
    Byte LastTableRWPageIndex() const { return FLastTableRWPageIndex; }
    // The page of the last answer that matched its request; -1 from every new request until one does.
    Integer LastTableSuccessRWPageIndex() const { return FLastTableSuccessRWPageIndex; }
    // Pages of the table being read, from its page 0; -1 at start.
    Integer PossibleTablePageCount() const { return FPossibleTablePageCount; }
    Byte AllReadableWriteablePageCount() const { return FAllReadableWriteablePageCount; }
    TReadWritePageListItems* ReadWritePageItemsListForParams() const { return FReadWritePageItemsListForParams; }
    // The pages the fast parameter read transfers.
    Integer GetParamRWPageCountWFTPg() const;
    // Empties the page list and adds page n div 10 of every checked parameter 0-99, each page once in rising
    // order; true when the list is not empty.
    bool BuildParamPageList();

    // ---------------------------------------------------------------------------------------------------
    // Owned holders

    // The device's echo store, as this driver sees it; null until one is given.
    TEchoTransferSink* EchoInfoStorageHolder() const { return FEchoInfoStorageHolder.get(); }
    // Takes the store over: the maps' sample times are set and the store's hooks bound to this driver.
    void SetEchoInfoStorageHolder(std::unique_ptr<TEchoTransferSink> aStore);
    TSweepControlDataSettingsHolder* SweepControlDataSettings() const { return FSweepControlDataSettingsHolder; }
    TSweepControlDataSettingsHolder* GetSweepControlDataSettings() override { return FSweepControlDataSettingsHolder; }
    TDevFeatureFlagsHolder* DevFeatureFlagsHolder() const { return FFeatureFlagsSettingsHolder; }
    TDevFeatureFlagsHolder* GetDevFeatureFlagsHolder() const { return FFeatureFlagsSettingsHolder; }
    TQelHARTValueConverter* ValueUnitConverter() const { return FValueUnitConverter; }
    bool FeatureFlagsRWPossibleUseTested() const { return FFeatureFlagsRWPossibleUseTested; }
    Byte StartSweepRemainingCycleCount() const { return FStartSweepRemainingCycleCount; }
    Byte StartSweepMeasuringCycleCount() const { return FStartSweepMeasuringCycleCount; }
    TUSwChangedTypes SweepControlAktCmdList() const { return FSweepControlAktCmdList; }
    TUSwChangedTypes SweepControlSuccessedCmdList() const { return FSweepControlSuccessedCmdList; }
    bool ReadParamtersAtEchoReadingProcess() const { return FReadParamtersAtEchoReadingProcess; }
    bool EchoListMapAllInfoParamFirstReadSuccessOk() const { return FEchoListMapAllInfoParamFirstReadSuccessOk; }

    // ---------------------------------------------------------------------------------------------------
    // Request builders: true when a request was built; nothing is built without a usable long address.

    bool ReadTableByPageCmd144(Byte aTableModeIndex, Byte aPageIndexInTable);
    bool WriteTableByPageCmd145(Byte aTableModeIndex, Byte aPageIndexInTable);
    bool RdEchoListPairCmd136(Byte aEchoListPairIndex);
    bool ReadDeviceVariablesExtCmd141();
    bool StartSweep_Cmd201(Byte aMeasuringCycleCountAndSweepMode);
    bool StartSweepOneShootModeOn() { return StartSweep_Cmd201(1); }
    bool StartSweepOneShootModeOnWithOffAnalyze() { return StartSweep_Cmd201(129); }
    bool StopSweepOneShootModeAndSwitchToContinousMode() { return StartSweep_Cmd201(255); }
    virtual bool ReadSweepControl_Cmd202();
    bool WriteSweepControl_Cmd203(Byte aControlIndex, Cardinal aControlValue);
    bool SetFeatureFlags_Cmd206(Word aAccessCode, Byte aIndex, Byte aDecadeValue);
    bool ReadFeatureFlags() { return SetFeatureFlags_Cmd206(0, 0, 0); }

    // ---------------------------------------------------------------------------------------------------
    // Batches

    void PrepareParamReadBatchWFTPg();
    void AddBatchTo_ParamReadBatchWFTPg();
    void AddBatchTo_ParamsRDBatch() override;
    void PrepareVMTReadBatchWFTPg();
    void AddBatchTo_VMTReadBatchWFTPg();
    void AddBatchTo_VMTRDBatch() override;
    // With aCheckBeforeStart and the check already run nothing is built (false).
    bool PrepareRdFwVersionReadBatch(bool aCheckBeforeStart);
    virtual void AddBatchTo_RdFwVersionReadBatch();

    void PrepareEchoListReadBatchSimpleCmds();
    void PrepareEchoListOnlyReadBatchSimpleCmds();
    void PrepareEchoListAndParamReadBatchWFTPg();
    void PrepareEchoListOnlyReadBatchWFTPg();
    void PrepareLFEchoMapOnlyReadBatchWFTPg();
    void PrepareSFEchoMapOnlyReadBatchWFTPg();
    void PrepareLWEchoMapOnlyReadBatchWFTPg();
    void PrepareSWEchoMapOnlyReadBatchWFTPg();
    void PrepareEchoListAndLFEchoMapReadBatchWFTPg(bool aClearInfoParamFirstReadStatusFlag);
    void PrepareEchoListWithParametersReadBatch();
    void PrepareEchoListOnlyReadBatch();
    void PrepareEchoListAndLFEchoMapReadBatch(bool aReadAllEchoInfoParams);
    bool PrepareReadSelectedEchoListAndMapsReadBatch(TFastPageTableSupportedModes aSelectedListMapsSettings,
                                                     bool aCheckStateOfUplDwlChecked, bool aReadAllEchoInfoParams,
                                                     bool aSwitchOnContinousMeasModeAfterReadEnd,
                                                     bool aStartWithOffAnalyze,
                                                     bool aClearAllEchoInfoStorageHolderDataBeforeDownloadNew);
    bool PrepareReadSupportedEchoListAndMapsReadBatch(bool aCheckStateOfUplDwlChecked, bool aReadAllEchoInfoParams,
                                                      bool aSwitchOnContinousMeasModeAfterReadEnd,
                                                      bool aStartWithOffAnalyze,
                                                      bool aClearAllEchoInfoStorageHolderDataBeforeDownloadNew);
    virtual bool PrepareWriteEchoInfoAllSelectedToDownloadParam();
    void PrepareReadTresholdCurveDescriptorInfo();
    void PrepareWriteTresholdCurveDescriptorInfo();

    bool PrepareWriteSelectedSweepControlSettingsWriteBatch(TUSwChangedTypes aSelectedSweepControlSettings);
    bool PrepareWriteChangedSweepControlSettingsWriteBatch();
    bool PrepareWriteAllChangedFeatureFlagsSettingsWriteBatch();
    bool PrepareWriteSelectedFeatureFlagsSettingsWriteBatch(Integer aDigitIndex);

    // ---------------------------------------------------------------------------------------------------
    // Echo data

    // Clears the check marks of all entries, then checks every used echo info parameter marked for
    // transfer (numbers 0-99).
    void MarkEchoInfoParamsChecked();
    // Every used echo info parameter 0-99 takes its parameter's value, unit text and code.
    // aLeaveOut: parameters whose echo information keeps what it holds (a write the device refused).
    void CopyParamsToEchoInfoParams(const std::map<int, QString>& aLeaveOut = {});
    // The only-info-parameters refresh mode; switching it off marks every used info parameter for transfer.
    void SetEchoInfoParamAutoRefreshMode(bool aOn);
    bool EchoInfoParamAutoRefreshMode() const { return FEchoListMapOnlyInfoParamAutoTimerRepeatRefreshModeOn; }
    // The sweep windows' positions as distances from the LF and SF maps.
    void UpdateSweepWindowDistances();
    // The store's ".dat" header hook: "DeviceIdentifyInfo" and, with a firmware version, "FwInfoData".
    bool AddExtendedDataToEchoFileHeader(pugi::xml_node aExtendedHeaderData);

    virtual bool CoarseIndexToDistance(Integer aIndex, Byte aFromUnit, double aOneSampleDistance, Byte aToUnit,
                                       double& aDistance);
    // -1 for a one-sample distance of 0 or less, or when the distance cannot be converted.
    virtual Integer DistanceToCoarseIndex(Byte aFromUnit, Byte aToUnit, double aDistance, double aOneSampleDistance);
    virtual Integer DistanceWidthToCoarseWidth(Byte aUnitCode, double aDistanceWidth);
    virtual Word AmplDecibelToADValue(double aDecibel);
    // False only without a store.
    virtual bool RefreshEchoListADValues(bool aWithLFEchoMap);

protected:
    // 144 and 145 echo the table and the page, 136 the pair.
    bool AnswerMatchesRequest() const override;

    // ---- what a descendant fills in
    // Builds the query that reads the firmware version.
    virtual bool ReadFwVersionParameter() = 0;
    // Evaluates it (a control step).
    virtual Byte ProcessFwVersionParameters() = 0;
    virtual TRemoteModeEnType GetTableWriteRemoteModeIndex(Byte aTable);
    virtual bool Process_RdEchoListPairCmd136();
    virtual bool Process_ReadTableByPageCmd144();
    virtual bool Process_LFEchoMapPage();
    virtual bool Process_SFEchoMapPage();
    virtual bool Process_LWEchoMapPage();
    virtual bool Process_SWEchoMapPage();
    virtual bool Process_OtherTablePage(Byte aTable);
    // Appends the payload of a written page; nothing here.
    virtual void PutTablePagePayload(Byte aTable, Byte aPage);
    virtual bool Process_WriteTableByPageCmd145();
    virtual bool Process_TablePageWritten(Byte aTable);
    // Called once a new store is bound, after its hooks and sample times are set.
    virtual void EchoInfoStorageHolderBound() {}
    // The device's parameters were taken into the store's info parameters.
    virtual void EchoInfoParamsTaken() {}
    virtual void DoStartReCalcThresholdMaps() {}
    virtual void DoEndReCalcThresholdMaps() {}
    virtual Byte DoEchoListReadFinished();
    virtual Byte DoLFEchoMapReadFinished();
    virtual Byte UpdateEchoMapWindowInfos();
    virtual bool Process_ReadDeviceVariablesExt();
    virtual bool Process_ReadSweepControl();
    virtual TDevFeatureFlagsHolder* CreateDevFeatureFlagsHolder();
    virtual TFastPageTableSupportedModes GetSupportedPageReadTablesSet();
    virtual TFastPageTableSupportedModes GetSupportedPageWriteTablesSet();
    virtual bool IsFastTableByPageReadWriteModeSupported();
    virtual bool IsDevSweepControlRWSupported();
    virtual bool IsDevFeatureFlagsRWSupported();
    virtual void AddBatchTo_ReadTresholdCurveDescriptorInfo() {}
    virtual void AddBatchTo_WriteTresholdCurveDescriptorInfo() {}
    // The threshold settings hold what the device does not (edited, or loaded, and not sent). None here.
    virtual bool ThresholdSettingsUnsent() const { return false; }

    void DoChange() override;

    bool Process_StartSweepCmd201();
    bool Process_WriteSweepControlCmd203();
    bool Process_SetFeatureFlagsCmd206();
    bool DecodeParamTablePage();
    bool DecodeVMTTablePage();
    bool DecodeEchoListTablePage();
    // The echo-map page decoder for map 0 (LF) to 3 (SW).
    bool DecodeEchoMapPage(int aMap);
    // The answer is a whole page head for the table and page of the last request.
    bool PageAnswerMatches() const;
    // The answer is long enough for a page of that table (0-7), and the table has somewhere to go.
    bool TablePageAcceptable(Byte aTable) const;
    // The number of bytes of the last answer as its byte count gives it (response code and status included).
    int AnswerByteCount() const { return FInboundDataLength + 2; }

    // ---- steps shared by the batches
    bool BuildTablePageRequest(Byte aTable, Byte aPage);
    // A control step that sets the store's refresh flag, first of every echo read by pages.
    void AddBatchTo_SetStoreRefreshFlag();
    void AddBatchTo_TablePages(Byte aTable, bool aWithEndStep);
    void AddBatchTo_EchoParamPagesGroup();
    // Steps 1-3 of the firmware-version check.
    void AddBatchTo_FwCheckFirstSteps();
    Byte ParamPageListStart();
    Byte FewCheckedParamsTest();
    bool ParamPageQuery();
    Byte ParamPageIndex();
    // After the pages: the checked parameters that no page carried, read one by one.
    Byte SingleReadsAfterPages();
    Byte NextParamNotOnPages();
    Integer FirstEchoInfoParamPosition(Integer aNumber, TEchoInfoParamValues& aParam) const;
    void SetOneSampleDistanceFromSoundVelocity(int aMap);
    Byte NextPendingSweepSetting();
    bool WriteSweepSettingForBatch();
    bool WriteFeatureDigitForBatch();
    Byte NextModifiedFeatureDigit();

    std::unique_ptr<TEchoTransferSink> FEchoInfoStorageHolder;
    bool FReadParamtersAtEchoReadingProcess = false;
    TQelHARTValueConverter* FValueUnitConverter = nullptr;
    THARTUnitCodeTableComp* FUnitCodeTable = nullptr;
    Byte FStartSweepMeasuringCycleCount = 0;
    Byte FStartSweepRemainingCycleCount = 0;
    Byte FLastTableIndex = 0;
    Byte FLastTableRWPageIndex = 0;
    Integer FLastTableSuccessRWPageIndex = -1;
    Integer FPossibleTablePageCount = -1;
    Byte FAllReadableWriteablePageCount = 0;
    TReadWritePageListItems* FReadWritePageItemsListForParams = nullptr;
    bool FFastTableByPageReadWriteModeEnabled = true;
    bool FFastTableByPageRWModePossibleUseTested = false;
    bool FFastTableByPageRWModeEnabledUser = true;
    bool FEnabledAutoCheckSupportedFastPageModesAtDevChanged = true;
    bool FEchoListMapOnlyInfoParamAutoTimerRepeatRefreshModeOn = false;
    bool FEchoListMapOnlyInfoParamFirstReadSuccess = false;
    bool FEchoListMapAllInfoParamFirstReadSuccessOk = false;
    TSweepControlDataSettingsHolder* FSweepControlDataSettingsHolder = nullptr;
    TUSwChangedTypes FSweepControlAktCmdList = 0;
    TUSwChangedTypes FSweepControlSuccessedCmdList = 0;
    TDevFeatureFlagsHolder* FFeatureFlagsSettingsHolder = nullptr;
    bool FFeatureFlagsRWPossibleUseTested = false;
    Byte FLastFeFlagsRWIndex = 0;
    // The parameter pages of the running fast read have all been read.
    bool FParamPagesDone = false;
};
