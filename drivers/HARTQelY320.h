// The driver of the Y320 level transmitter and its YK320 variant (device type 38716; the two are told apart
// by bit 0 of the firmware feature sub-code of the factory id tables). On the table-by-page layer it adds
// the extended measured values of command 141, the threshold-curve descriptor pages of table 12 and the
// threshold map drawn from them, an LF echo map whose distance grid comes from four calibration
// coefficients (command 202), the calibration operating mode with fixed current, the HART test signal
// (182), the relay test (183), simulation (180), the totaliser clear (137), three factory resets, and the
// factory id tables (170, 171).
#pragma once

#include "drivers/HARTQelGenWithRWTableCommands.h"
#include "drivers/Y320FactoryIDTables.h"

class TQelY320VariablesExtHolder;
class THART_QelY320MeasBlock;
class TAdditionalDevStatusAndErrorY320;
class TThresholdCurveDescriptorSettings;
class TThresholdSettingsItem;

// The table byte of the threshold-curve descriptor and its page layout.
inline constexpr Byte Y320ThresholdDescriptorTable = 12;
inline constexpr int Y320DescriptorPageBytes = 95;

// A point of the threshold map builder's working lists: distance, amplitude, type.
struct TY320ThPoint
{
    double X = 0;
    double Y = 0;
    Integer TypeID = 0;
};

class THART_QelY320 : public THART_QelGenWithRWTableCmds
{
public:
    explicit THART_QelY320(TComponent* AOwner) : THART_QelGenWithRWTableCmds(AOwner) {}
    ~THART_QelY320() override;

    void AfterConstruction() override;
    QString GetClassName() const override;
    TComError Process(const Byte* Buffer, int Count) override;
    // P10 and P11 are the current output's range, P20 its damping in whole seconds, P19 the polling address.
    TSharedParameters SharedParameters() const override { return {10, 11, 20, 19}; }
    // The range is held in the unit of what the PV measures: P1 chooses the PV's source, P0 and P2 its units.
    std::set<int> RangeUnitParameters() const override { return {0, 1, 2}; }
    QString GetCommandNameStr(Byte command_code) override;

    THART_QelY320MeasBlock* MeasBlock() const;
    TAdditionalDevStatusAndErrorY320* AdditionalDevStatusAndError() const;
    TQelY320VariablesExtHolder* VariablesExtHolder() const { return FVariablesExtHolder; }
    TThresholdCurveDescriptorSettings* ThresholdCurveDescriptorSettings() const
    {
        return FThresholdCurveDescriptorSettings;
    }
    TDeviceFactoryIDTablesDataHolder* FactoryIDTables() const { return FDevFactoryIDTablesDataHolder; }
    bool DevFactoryIDTablesReadedOk() const { return FDevFactoryIDTablesReadedOk; }
    Integer MaxPossibleThreholdADValue() const { return FMaxPossibleThreholdADValue; }
    void SetMaxPossibleThreholdADValue(Integer Value) { FMaxPossibleThreholdADValue = Value; }
    Single FixCurrentValueAtCalMode() const { return FFixCurrentValueAtCalMode; }
    bool FixCurrentModeOnAtCalMode() const { return FFixCurrentModeOnAtCalMode; }
    bool UseCMD040AtFixCurrentMode() const { return FFixCurrentModeUseCMD040; }
    bool DeviceCalUzemModOn() const { return FDeviceCalUzemModOn; }
    Integer EchomapReadEndIndex() const { return FEchomapReadEndIndex; }
    bool ReadEnabledEchoMapAtDevMeasPolling() const { return FReadEnabledEchoMapAtDevMeasPolling; }

    // ---------------------------------------------------------------------------------------------------
    // Batches and status

    void PrepareIdentBatch() override;
    void PrepareMeasBatch() override;
    void AddBatchTo_GetDeviceStatusBatch() override;
    void AddBatchTo_GetInfosAfterParamRDBatch() override;
    TRemoteModeEnTypes GetSupportedRemoteModes() const override;
    bool Process_FACTORYRESET() override;
    bool DeviceIsLocked() const override;
    bool DeviceIsSupportedWriteDevIDCmd140() const override { return true; }
    bool RdAdditionalStatusCmd048();

    // ---------------------------------------------------------------------------------------------------
    // Measured values (command 141)

    bool Process_ReadDeviceVariablesExt() override;
    void CopyWarningBitsToAdditionalStatus();

    // ---------------------------------------------------------------------------------------------------
    // Calibration operating mode, tests, simulation and resets

    void SetDeviceCalUzemMod(bool aValue);
    void SetEnabledUseCmd040AtFixCurrentMode(bool aValue) { FFixCurrentModeUseCMD040 = aValue; }
    void SetEnabledLoadDefaultAtEnterCalMode(bool aValue) { FLoadDefaultAtEnterCalMode = aValue; }
    void SetEnabledCmd003ReadAtPolling(bool aValue) { FReadOnCmd003AtCalPolling = aValue; }
    void SetEnabledEnterFactCalModeAtDevMeasPolling(bool aValue) { FEnabledEnterFactCalModeAtDevMeasPolling = aValue; }
    void SetEnabledReadEchomapAtPolling(bool aEnabled, Integer aReadIndexEndValue);

    void PrepareEnterFactoryCalModeWithFixCurrentMode(Single aFixCurrentValue);
    void AddBatchTo_FixCurrentMode(Single aFixCurrentValue);
    void PrepareEnterFixCurrentMode(Single aFixCurrentValue);
    void PrepareExitFixCurrentMode();
    void PrepareExitFactoryCalModeWithSave();
    void PrepareExitFactoryCalModeWithCancel();

    bool WriteHARTTestSignalMode(Byte aMode); // 182
    bool SetHARTTestSignalMode1200HzIn10Sec() { return WriteHARTTestSignalMode(1); }
    bool SetHARTTestSignalMode2200HzIn10Sec() { return WriteHARTTestSignalMode(0); }
    bool Process_WriteHARTTestSignalMode();
    bool WriteRelayTestMode(Byte aModeState); // 183
    bool WriteRelayTestGoOnline() { return WriteRelayTestMode(0); }
    bool WriteRelayTestOffRelayOffile() { return WriteRelayTestMode(1); }
    bool WriteRelayTestOnRelayOnline() { return WriteRelayTestMode(2); }
    bool Process_WriteRelayTestMode();
    bool PrepareRelayTestMode(Byte aModeState, bool aExitCalModeAfterEnd, bool aExitWithSave);

    bool IsSimulationModeSupported() const { return true; }
    void CheckOnSimulationParameters();
    bool PrepareReadSimulationParameters();
    bool PrepareEnterExitSimulationMode(Word aSimModeP84, Word aSimCycleTimeP85, Single aSimLowerTripPointValueP86,
                                        Single aSimUpperTripPointValueP87, Word aSimOverAllTimeValueP88);
    bool PrepareExitSimulationMode() { return PrepareEnterExitSimulationMode(0, 0, 0, 0, 0); }
    bool WriteSimulationFromParameters(); // 180
    bool Process_SimulationCmd180();

    bool ClearTOT1Cmd137();
    bool Process_ClearTOT1Cmd137();
    bool PrepareTOT1ClearBatch();

    bool PrepareFactoryResetWithOverwriteUserThresholdWithCalTh();
    bool PrepareFactoryResetWithCalAndUserThresholdDataWithFWDefaults();
    bool PrepareFactoryResetWithFullFactoryReset();

    // ---------------------------------------------------------------------------------------------------
    // Factory id tables

    bool ReadFactoryIDTables_CMD170(Byte aFunkcioIndexBitMask);
    bool WriteFactoryIDTables_CMD171(Byte aFunkcioIndexBitMask, const QString& aIDString);
    bool ReadFactoryID_BasicID() { return ReadFactoryIDTables_CMD170(FactIDMaskBasic); }
    bool ReadFactoryID_DevFactoryArticleNumber() { return ReadFactoryIDTables_CMD170(FactIDMaskArticleNumber); }
    bool ReadFactoryID_DevSerialNumber() { return ReadFactoryIDTables_CMD170(FactIDMaskSerialNumber); }
    bool ReadFactoryID_DevElteroSzam() { return ReadFactoryIDTables_CMD170(FactIDMaskElteroSzam); }
    bool ReadFactoryID_DevSensorSerialNumber() { return ReadFactoryIDTables_CMD170(FactIDMaskSensorSerialNumber); }
    bool ReadFactoryID_AllExluseBasic() { return ReadFactoryIDTables_CMD170(FactIDMaskAllStrings); }
    bool ReadFactoryID_ProgramVersionTable() { return ReadFactoryIDTables_CMD170(FactIDMaskProgramVersion); }
    bool ReadFactoryID_FlashID() { return ReadFactoryIDTables_CMD170(FactIDMaskFlashID); }
    bool WriteFactoryID_DevFactoryArticleNumber();
    bool WriteFactoryID_DevSerialNumber();
    bool WriteFactoryID_DevElteroSzam();
    bool WriteFactoryID_DevSensorSerialNumber();
    void AddBatchTo_RdFactoryIDTablesAtStart();
    bool PrepareRdFactoryIDTables(TFactoryIDTableTypes aWhichTables);
    bool PrepareWrFactoryIDTables(TFactoryIDTableTypes aWhichTables, bool aForcedExitCalMode);
    bool AddBatchTo_WrFactoryIDTables(TFactoryIDTableTypes aWhichTables, bool aForcedExitCalMode);
    bool PrepareWriteOnlyQelmaroSerialNumber();
    bool Process_ReadFactoryIDTablesCmd170();
    bool Process_WriteFactoryIDTablesCmd171();
    Integer CopySubCommandDataStorageToDevFactoryIDTablesData() { return 0; }
    Integer CopyDevFactoryIDTablesDataToSubCommandDataStorage() { return 0; }

    // ---------------------------------------------------------------------------------------------------
    // Echo data and sample distance

    // The Y320 uses only the index and the target unit.
    bool CoarseIndexToDistance(Integer aIndex, Byte aFromUnit, double aOneSampleDistance, Byte aToUnit,
                               double& aDistance) override;
    double CoarseIndexToDistance(Integer aIndex, Byte aToUnit);
    // The Y320 uses only the source unit and the distance; -1 when the distance cannot be placed.
    Integer DistanceToCoarseIndex(Byte aFromUnit, Byte aToUnit, double aDistance, double aOneSampleDistance) override;
    Integer DistanceWidthToCoarseWidth(Byte aUnitCode, double aDistanceWidth) override;
    // The distance, in aToUnit, of the width the threshold map draws for a mask of aWidthCoarse samples.
    double CoarseWidthToDistanceWidth(Word aWidthCoarse, Byte aToUnit);
    Word AmplDecibelToADValue(double aDecibel) override;
    bool RefreshEchoListADValues(bool aWithLFEchoMap) override;
    bool ReadSweepControl_Cmd202() override;
    void CalcOneSampleDistance();
    void RecalcLFEchoMapDistances();

    // ---------------------------------------------------------------------------------------------------
    // Threshold descriptor and map

    // The echo store's info parameter that holds the threshold offset, by its position in the list.
    static constexpr Integer ThresholdOffsetInfoPosition = 5;
    // Reads the threshold offset parameter; TakeThresholdOffsetParam puts what it read into that info parameter.
    bool ReadThresholdOffsetParam();
    void TakeThresholdOffsetParam();
    // The points shown with the threshold offset the device holds now, where it differs from the one they are
    // shown with.
    void FollowThresholdOffset(double aDeviceOffset);
    // The threshold offset the points show with, of the store's offset info parameter: its value, unless that is
    // one the user applied and the device has not taken.
    double ShownThresholdOffset(const TEchoInfoParamValues& aStored) const;
    bool ReadThresholdDescriptorPage();
    bool WriteThresholdDescriptorPage();
    bool Process_ThresholdDescriptorPage(Byte aPage);
    // A descriptor page as it came in (aData from the table byte on, aLength bytes) into the descriptor.
    bool ApplyThresholdDescriptorPage(const Byte* aData, int aLength, Byte aPage);
    bool PutThresholdDescriptorPage(Byte aPage);
    // The page contents a write of this page would send now (the 95 bytes after table and page).
    QByteArray ThresholdDescriptorPageBytes(Byte aPage) const;
    // The user set holds what the device does not: a write would change the device (edited or loaded from a
    // file and not sent, or not read from the device at all).
    bool ThresholdSettingsUnsent() const override;
    // The user set holds a whole page the user has seen: read from the device or loaded from a file. Until then
    // its points are only the program's blanks, and a write would put them over the device's threshold curve.
    bool ThresholdSettingsHeld() const;
    // The user set goes back to what the device holds, as its last read or write left it: the user chose not to
    // send what was edited or loaded. Names and locks, which are the program's own, stay. False when there is
    // nothing to drop or the device's settings are not known (never read).
    bool DropUnsentThresholdSettings();
    // While the store builds an echo data file: the device's threshold settings, their rows and the threshold map
    // stand in for an edit not yet sent (aOpen true), and the edit comes back afterwards (false), so that the file
    // tells what the device measured with.
    void HoldDeviceThresholdForFile(bool aOpen);
    // The farthest distance the device measures (its sensing distance, P03) in the unit aUnitCode; false before it
    // was read or in a unit that is no length.
    bool MeasuringRangeMax(Byte aUnitCode, double& aMax) const;
    static constexpr int SensingDistanceParameter = 3;
    bool DoThresholdDescriptorPageWritten();
    void CopyThresholdDescriptorToInfoParams(bool aWithCalSet);
    void ReCalcThresholdMap();
    Word MaxThresholdADValue() const;

    static double InterpolateOnLine(double x1, double y1, double x2, double y2, double x);
    static int PointOrientation(const TY320ThPoint& A, const TY320ThPoint& B, const TY320ThPoint& C);
    static bool PointInSegmentBox(const TY320ThPoint& A, const TY320ThPoint& B, const TY320ThPoint& C);
    static bool SegmentsIntersect(const TY320ThPoint& P1, const TY320ThPoint& P2, const TY320ThPoint& P3,
                                  const TY320ThPoint& P4);
    static int PointUnderPolyline(const TY320ThPoint* aList, int aCount, double X, double Y);

    // The end steps of the echo reads, the firmware evaluation, the page sets and the descriptor batches are
    // public here: the windows and the family's batches run them.
    Byte DoEchoListReadFinished() override;
    Byte DoLFEchoMapReadFinished() override;
    Byte ProcessFwVersionParameters() override;
    TFastPageTableSupportedModes GetSupportedPageReadTablesSet() override;
    TFastPageTableSupportedModes GetSupportedPageWriteTablesSet() override;
    void AddBatchTo_ReadTresholdCurveDescriptorInfo() override;
    void AddBatchTo_WriteTresholdCurveDescriptorInfo() override;

protected:
    void RemoteSessionEnded(bool Kept) override;
    void ParameterReadFromDevice(int Index) override;
    THART_GenericMeasBlock* AllocMeasBlock() override;
    // The store's info parameters, maps and descriptor as this family uses them.
    void EchoInfoStorageHolderBound() override;
    void EchoInfoParamsTaken() override;
    TBaseStatusAndErrorHolder* AllocAdditionalTransmitterStatusHolder(Integer aHARTRev) override;
    bool ReadFwVersionParameter() override;
    TRemoteModeEnType GetTableWriteRemoteModeIndex(Byte aTable) override;
    bool Process_RdEchoListPairCmd136() override;
    bool Process_LFEchoMapPage() override;
    bool Process_OtherTablePage(Byte aTable) override;
    void PutTablePagePayload(Byte aTable, Byte aPage) override;
    bool Process_TablePageWritten(Byte aTable) override;
    void DoStartReCalcThresholdMaps() override { ReCalcThresholdMap(); }
    void DoEndReCalcThresholdMaps() override {}
    bool Process_ReadSweepControl() override;
    bool IsFastTableByPageReadWriteModeSupported() override { return true; }
    bool IsDevSweepControlRWSupported() override { return true; }
    bool IsDevFeatureFlagsRWSupported() override { return false; }
    virtual void DoFactoryIDTablesRead();
    virtual void DoFactoryIDTablesWritten();

public:
    // The Y320 and the YK320 are told apart by the basic factory table the identification batch reads.
    bool VariantKnown() const override { return FBasicTableRead; }
    // The echo information rows under the family's names in the language shown now: the names are given when
    // the rows are made and again at every change of the language, as the store keeps the text it was given.
    void NameEchoInfoParams();

private:
    void SetUpEchoInfoParams();
    void CopyFactoryStringsToIdentity();
    // The value of the info parameter of that number when the store lists it.
    bool InfoValue(Integer aNumber, double& aValue) const;
    bool Coefficients(double& aP2026, double& aP2027, double& aP2029) const;
    void UpdateMeasuredDistance();
    bool WriteFactoryIDForBatch(Byte aMask, const QString& aText);
    Byte NextEchoListPairIndexAtCalPolling();

    TQelY320VariablesExtHolder* FVariablesExtHolder = nullptr;
    TThresholdCurveDescriptorSettings* FThresholdCurveDescriptorSettings = nullptr;
    // The user set's page as the device holds it, as the last read or write left it; empty before either.
    QByteArray FThresholdPageAtDevice;
    // The user page the device took in the remote mode still open: its page once the mode is left with consent.
    QByteArray FThresholdPageInSession;
    // The names of the user set's points beside that page: the device keeps no names, but a name given since is an
    // edit of the settings as any other, dropped with them.
    QStringList FThresholdNamesAtDevice;
    QStringList FThresholdNamesInSession;
    // An edit not yet sent, kept while an echo data file is built with the device's settings in its place.
    struct TEditHeldForFile
    {
        TThresholdCurveDescriptorSettings* Settings = nullptr;
        QByteArray PageAtDevice;
        QStringList NamesAtDevice;
        Integer MaxPossibleADValue = -1;
        bool Modified = false;
    } FEditHeldForFile;
    // The names of the user set's points now, the main points first, then the masks.
    QStringList ThresholdPointNames() const;
    TDeviceFactoryIDTablesDataHolder* FDevFactoryIDTablesDataHolder = nullptr;
    bool FDevFactoryIDTablesReadedOk = false;
    bool FEnabledWriteFactoryIDTablesATFactParam = true;
    Integer FMaxPossibleThreholdADValue = -1;
    bool FDeviceCalUzemModOn = false;
    bool FWriteParameterEnabledAtDevMeasPolling = false;
    bool FFixCurrentModeOnAtCalMode = false;
    Single FFixCurrentValueAtCalMode = 0;
    bool FFixCurrentModeUseCMD040 = true;
    bool FReadOnCmd003AtCalPolling = false;
    bool FLoadDefaultAtEnterCalMode = true;
    bool FReadEnabledEchoMapAtDevMeasPolling = false;
    Integer FEchomapReadEndIndex = -2;
    Integer FEchomapAktSPIndex = -1;
    bool FEnabledEnterFactCalModeAtDevMeasPolling = false;
    // The mask of the last factory id request.
    Byte FLastFactIDMask = 0;
    // A whole basic table has been read, so the sub-type it carries is the device's.
    bool FBasicTableRead = false;
};
