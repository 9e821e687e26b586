// The driver of the TM450 level transmitter with probe. It derives from the generic HART device, not from
// the maker-generic driver: the TM450 speaks its own command set 132-184 (parameter pairs, the volume table,
// identification numbers, service items, the oscilloscope, status histories) whose answers carry no maker
// error and status words. The driver translates these commands to and from the device object's parameter
// list, the volume table, the oscilloscope holder and the status histories, and offers the batches the
// TM450's windows and the recorder run.
//
// Unit codes: the device keeps its lengths and volumes as an engineering system (P0) with a unit index per
// quantity (P1, P2); the driver maps them to HART unit codes both ways.
#pragma once

#include "drivers/ParameterWriteRecord.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class TParameterHolder;
class TParameterItems;
class TVMTHolder;
class TOscilloscopeDataHolderForOrvix;
class TAdditionalTransmitterStatusAndErrorTM450;

// The measured values of the TM450: the generic block as it is.
class THART_QelTM450MeasBlock : public THART_GenericMeasBlock
{
public:
    using THART_GenericMeasBlock::THART_GenericMeasBlock;
};

// The last command 54 answer of one transmitter variable (1 level, 2 distance, 3 volume, 4 ullage volume).
struct TTM450TransmitterVariableInfo
{
    Byte VarCode = 0;
    Cardinal SensorSerial = 0;
    Byte UnitCode = 0;
    Single UpperLimit = 0;
    Single LowerLimit = 0;
    Single Damping = 0;
    Single MinimumSpan = 0;
};

// Oscilloscope windows of command 176: ten windows of five frames of 20 samples.
inline constexpr int TM450OscWindowCount = 10;
inline constexpr int TM450OscFramesPerWindow = 5;
inline constexpr int TM450OscFrameSize = 20;
struct TOsc1WindowItems
{
    Byte WindowNum = 0;
    std::array<Byte, TM450OscWindowCount * TM450OscFramesPerWindow * TM450OscFrameSize> Items{};
};

// Status history of command 180: each byte is an error type (top two bits) and six status flags.
enum TStatusErrorType { tHardwareError, tVoltageError, tChecksumError, tPulsesError };
struct TStatusHistoryType_oneRecord
{
    TStatusErrorType ErrorType = tHardwareError;
    Byte ErStatus = 0;
};
using TStatusHistory = std::array<Byte, 24>;
struct THadwareErStatus
{
    bool EEPROM = false, RAM = false, ROM = false, Digitising = false, Gain = false, ElecOffset = false;
};
struct TVoltageErStatus
{
    bool Plusz3Volts = false, Minusz3Volts = false, VCO1 = false, VCO2 = false;
};
struct TChecksumErStatus
{
    bool ChecksumUserBk0 = false, ChecksumFactoryBk0 = false, ChecksumUserBk1 = false, ChecksumFactoryBk1 = false;
};
struct TPulsesErStatus
{
    bool Delayoutoflimits = false, Refnotfound = false, Flangenotfound = false, ReprogFPGA = false, FPGAparity = false;
};
// Measure status history of command 182.
enum TMeasureStatusType { tLevelNormal, tFullTank, tEmptyTank, tLevelLost };
using TMeasureStatusHistory = std::array<Byte, 24>;

struct TDynMagnGains
{
    Single AmplitudeOfLevelPulse = 0;
    Byte GainOfLevelPulse = 0;
};

// A TM450 setting that the value check finds wrong.
enum : Integer {
    tm450_vc_OK = 0,
    tm450_vc_TankHeight = 1,
    tm450_vc_ProbeLength = 2,
    tm450_vc_DeadZone = 3,
    tm450_vc_DetectionDelay = 4,
    tm450_vc_20mAOverVolumeTable = 6,
    tm450_vc_20mAOverTankHeight = 7,
    tm450_vc_4mA = 8,
    // The list lacks a parameter the check needs.
    tm450_vc_MissingParameter = 9,
};

class THART_QelTM450 : public THART_Generic
{
    Q_DECLARE_TR_FUNCTIONS(THART_QelTM450)

public:
    static constexpr Word ManufacturerCode = 69;
    static constexpr Word DeviceTypeCode = 236;
    // The volume table holds at most this many points.
    static constexpr int VMTMaxPoints = 20;

    explicit THART_QelTM450(TComponent* AOwner) : THART_Generic(AOwner) {}
    ~THART_QelTM450() override;

    void AfterConstruction() override;
    void Init() override;
    QString GetClassName() const override;
    TComError Process(const Byte* Buffer, int Count) override;
    QString GetCommandNameStr(Byte command_code) override;
    // The generic text; for the optional unit 240 the text of P3.
    QString GetDim(Byte dimcode) override;

    // ---------------------------------------------------------------------------------------------------
    // State
    TParameterHolder* ParameterData() const { return FParamTable; }
    void SetParameterData(TParameterHolder* Value) { FParamTable = Value; }
    TVMTHolder* VMT_Table() const { return FVMTTable; }
    // The table goes back to the device's as its answers last reported it (no point where it was never read): the
    // user dropped the edits the table holds.
    void DropUnsentTable();
    // Whether the table holds other pairs than the device's as its answers last reported them: an edit not sent.
    bool TableDiffersFromDevice() const;
    bool VMTTableEnabled() const { return FVMTTableEnabled; }
    TOscilloscopeDataHolderForOrvix* OscilloscopeORVIX() const { return FOscilloscopeORVIXField; }
    TAdditionalTransmitterStatusAndErrorTM450* TM450Status() const;
    Byte UnitsCode_Hossz() const { return ffUnitsCode_Hossz; }
    Byte UnitsCode_Terfogat() const { return ffUnitsCode_Terfogat; }
    const TTM450TransmitterVariableInfo& TransmitterVariableInfo(int aIndex) const;
    bool DeviceCalUzemModOn() const { return FDeviceCalUzemModOn; }
    void SetDeviceCalUzemMod(bool aValue) { FDeviceCalUzemModOn = aValue; }
    bool NeedReadParamsAtReadOscData() const { return FNeedReadParamsAtReadOscData; }
    Byte LastTransNum() const { return FLastTransNum; }
    Byte LastDigWindowIndex() const { return FLastDigWindowIndex; }
    void SetAskedGain_OscilloscopeFncORVIXField(Byte asked_gain_value);

    // Passwords.
    void SetPassword(const QString& newPassword);
    QString GetPassword() const { return FCostumerPassword; }
    void SetServicePassword(Word spassword);
    void SetServicePasswordToDefault();
    Word GetServicePassword() const { return FServicePassword; }
    bool ServicePasswordIsCorrect() const { return FServicePasswordOK; }
    // The level pulse's amplitude and gain (parameters 23 and 22) came from the device: only the oscilloscope's read
    // (command 148) asks for them, so until then the list holds no value of the device's for them.
    bool DynamicMagnitudesRead() const { return FDynamicMagnitudesRead; }

    // While on (the programming window turns it on for as long as it shows the list), the device's answers
    // leave the user's unsent edits in the list: a parameter ticked and not marked for the transfer that runs
    // (only a write that carries it, or a read the user asked for it, replaces it); while a new length unit is
    // ticked and not marked, the lengths the pages show in it; while the table's change mark (P99) is, the
    // table. Off, every answer goes into the list as it comes.
    void SetKeepUnsentEdits(bool aValue) { FKeepUnsentEdits = aValue; }
    bool KeepUnsentEdits() const { return FKeepUnsentEdits; }
    // An answer is being decoded into the list.
    bool DecodingAnswer() const { return FChangeHeld; }
    // Whether an answer now leaves parameter aNum as it is, and the volume table.
    bool KeepsUnsentEdit(int aNum) const;
    bool KeepsUnsentTable() const;
    // The parameters the device's answers have put into the list since the last call: what a read brought (a
    // parameter no request reads, as the input distance, is never among them).
    std::set<int> TakeParametersAnswered() { return std::exchange(FParametersAnswered, {}); }

    // P19 takes the polling address of the identity. The device's answers to commands 0, 6 and 11 set it as
    // well, but a device found by a scan answered command 0 to the scanner, not to this driver.
    void TakePollingAddressFromIdentity();

    // Units of the parameter list.
    QString GetLengthUnit();
    QString GetVolumeUnit();
    // Gives the list's lengths (tank height, dead zone, probe length, detection delay, threshold distance,
    // input distance) the length unit of the list's own unit settings (P0, P1, P3) and the 4 mA and 20 mA
    // values the unit of what the current output carries (P11: a volume in the volume unit of P2, else a
    // length): whatever filled the list, the device or a file, each value shows the unit it is in. The list
    // reports one change when a unit changed, none otherwise.
    void UpdateParameterUnits();
    // Whether a change of parameter aNumber can change what UpdateParameterUnits gives.
    static bool IsUnitSettingParameter(Integer aNumber);
    // The probe length the device calculated (command 174); empty before one was read.
    std::optional<Single> GetNewProbeLength() const { return FNewProbeLength; }
    // The probe length the save of the search (SaveNewProbeLengthFromResults) sends, in the device's unit: the one
    // found, or the one the user put in its place.
    void SetNewProbeLength(Single aValue) { FNewProbeLength = aValue; }
    TDynMagnGains GetDynamicMagGainsValues() const;

    // Status histories.
    std::array<TStatusHistoryType_oneRecord, 24> GetStatusHistoryField() const;
    static TStatusHistoryType_oneRecord StatusHistoryRecord(Byte aValue);
    static THadwareErStatus GetHardwareStatusHistory(Byte aErStatus);
    static TVoltageErStatus GetVoltageStatusHistory(Byte aErStatus);
    static TChecksumErStatus GetChecksumStatusHistory(Byte aErStatus);
    static TPulsesErStatus GetPulsesStatusHistory(Byte aErStatus);
    std::array<TMeasureStatusType, 24> GetMeasureStatusHistoryField() const;
    static TMeasureStatusType MeasureStatusOf(Byte aValue);
    TNotifyEvent OnStatusHistroyChanged;
    TNotifyEvent OnMeasureStatusHistoryChanged;

    // Frame FrameNum of window WindowIndexNum from command 176; false outside the windows the device
    // reported or outside the array.
    bool GetOscWindow(Byte WindowIndexNum, Byte FrameNum, std::array<Byte, TM450OscFrameSize>& FrameData,
                      Byte& LastWindowNumber) const;

    // ---------------------------------------------------------------------------------------------------
    // Unit maps (system is the engineering system P0, digit the unit index P1 or P2).
    static Byte LengthUnitCodeOf(Integer aSystem, Integer aDigit);
    // Millimetres in one unit of the length unit aCode (the optional unit 240: aOptionalFactor, as the device
    // counts it); 0 for a code that is no length unit.
    static double MillimetresPerLengthUnit(Byte aCode, Single aOptionalFactor);
    // Millimetres in one unit of the length unit the parameter list's settings name (calculation system, length
    // unit, optional factor); 0 when they name none.
    double MillimetresPerListLengthUnit() const;
    // The numbers of the parameter list's lengths: the 4 and 20 mA points too, outside the volume modes.
    std::vector<Integer> ListLengthParameters() const;
    // The parameter list's lengths and the table's levels multiplied by aFactor: the same lengths in another
    // unit, as the device converts its own when a unit is written into it. The values the device confirmed go
    // with them, so that a length stays an edit exactly when it was one; ticks and marks stay as they are.
    // aBack: the lengths go back into a unit they were shown in before, without the rounding of the way there.
    void ScaleListLengths(double aFactor, bool aBack = false);
    // The table's levels alone multiplied by aFactor.
    void ScaleTableLengths(double aFactor, bool aBack = false);
    // A combination outside the table keeps aCurrent.
    static Byte VolumeUnitCodeOf(Integer aSystem, Integer aDigit, Byte aCurrent);
    // False for a code without a reverse.
    static bool LengthUnitReverse(Byte aCode, Integer& aSystem, Integer& aDigit);
    // aSystemNow decides code 41 (gallons) between the two systems that know it.
    static bool VolumeUnitReverse(Byte aCode, Integer aSystemNow, Integer& aSystem, Integer& aDigit);
    // The length unit the parameter list's lengths are in: the one its settings name (calculation system, length
    // unit, optional factor), which is the device's once read and the user's while a new one waits to be sent;
    // the device's when the list names none.
    Byte ListLengthUnitCode() const;
    // Millimetres (the threshold and the input distance travel so) to and from the list's length unit.
    double MMToLengthUnit(double aValue) const;
    double LengthUnitToMM(double aValue) const;
    // A length in the unit the device hands its lengths over in (the customer pairs, the found probe length)
    // into the list's unit, and back: the same number while the two are one unit, or while the device's is not
    // known yet.
    double DeviceLengthToList(double aValue) const;
    double ListLengthToDevice(double aValue) const;
    // The device's last answer to customer pair 3 (command 134 or 135) as it gave it: the threshold amplitude in
    // mV and its distance in millimetres. An edit the list keeps over the answer (a length under a new length unit
    // not sent) does not change it.
    struct TThresholdPairAnswer
    {
        Single AmplitudeMv = 0;
        Single DistanceMm = 0;
    };
    std::optional<TThresholdPairAnswer> ThresholdPairAnswered() const { return FThresholdPairAnswered; }
    // The threshold amplitude the device holds, in mV, whatever a field has put into the list since: its last
    // answer to pair 3, or else the value the list last took as the device's (aFallback without parameter 9).
    Single ThresholdHeldMv(Single aFallback) const;

    // ---------------------------------------------------------------------------------------------------
    // Request builders: true when a request was built.
    bool RdParam();                       // 132
    bool WrParam();                       // 133
    bool WrParamP12HibaAram22mA();        // 133 with P12 := 1
    bool RdParamPairs(Byte itemNum);      // 134
    bool WrParamPairs(Byte itemNum);      // 135
    bool SetResetPassword(Byte tran_num); // 137
    bool SetResetPassword_TransN0() { return SetResetPassword(0); }
    bool SetResetPassword_TransN1() { return SetResetPassword(1); }
    bool RdVTPoint(Byte item);       // 140
    bool WrVTPoint(Byte item_index); // 141
    bool RdVTPointNumber();          // 142
    // 143; nothing while the table's size is one the device never confirmed (see VMTPointNumberWriteIsStale).
    bool WrVTPointNumber();
    // The table was cut to 20 points from a longer device table and the user has not set a size since.
    bool VMTPointNumberWriteIsStale() const;
    bool ClearAllVTItem();                             // 143 with size 0
    bool GetDynamicMagGains();                         // 148
    bool InputDistance();                              // 151
    bool RdInfoOnPulses();                             // 156
    bool GetAuthorisationSpec(Word SpecPassword);      // 159
    bool RdIdentificationNumbers(Byte TransNum);       // 160
    bool WrIdentificationNumbers(Byte TransNum);       // 161
    bool RdNonFloatServiceItems();                     // 162
    bool WrNonFloatServiceItems();                     // 163
    bool RdFactoryParamPairs(Byte item_index);         // 164
    bool WrFactoryParamPairs(Byte item_index);         // 165
    bool ResetCustomerFactoryParam(Byte COrFactReset); // 171
    bool ResetCustumerParameters() { return ResetCustomerFactoryParam(0); }
    bool ResetFactoryParameters() { return ResetCustomerFactoryParam(1); }
    // 174. Transaction 2 sends the probe length read by transactions 1 or 2, so it builds nothing before
    // one was read.
    bool ProbeLengthAutoCalc(Byte TransNum);
    bool StartProbeLengthAutoCalc() { return ProbeLengthAutoCalc(0); }
    bool ReadProbeLengthResults() { return ProbeLengthAutoCalc(1); }
    bool SaveNewProbeLengthFromResults() { return ProbeLengthAutoCalc(2); }
    bool OffsetAutoCalc(Byte TransNum); // 175
    bool StartOffsetAutoCalc() { return OffsetAutoCalc(0); }
    bool ReadOffsetValueResults() { return OffsetAutoCalc(1); }
    // 176; nothing for a window from 10 or a frame from 5.
    bool OscilloscopeFNC(Byte NumOFDigitWin, Byte PosInWin, Byte NumOfLWinDig);
    bool WrSmallLargeWindowType(Byte win_type); // 177
    bool VCOCalANDVoltageCalc(Byte TransNum);   // 179
    bool StartVCOCalAndVoltCalc() { return VCOCalANDVoltageCalc(0); }
    bool ReadVCOANDCNAResults() { return VCOCalANDVoltageCalc(1); }
    bool ReadVoltagesResults() { return VCOCalANDVoltageCalc(2); }
    bool RdStatusHistory();                                                  // 180
    bool RdMeasureStatusHistory();                                           // 182
    bool OscilloscopeFNC_FORORVIX(Byte TransNum, Byte BlockNumORForcedgain); // 184
    // The holder's asked gain, or P22 when the asked gain is above 3; the asked gain itself stays.
    bool OscilloscopeFNC_FORORVIX_Trans0();
    bool OscilloscopeFNC_FORORVIX_Trans1();
    // 54 for the variable, remembered in LastRDWRIndex.
    bool RdTransmitterVarInfo(Byte TransmitterVarCode) override;
    // 53 with the length (1, 2) or volume (3, 4) code.
    bool WrTransmitterVarUnits_Level() { return WrTransmitterVarUnits(1, ffUnitsCode_Hossz); }
    bool WrTransmitterVarUnits_Distance() { return WrTransmitterVarUnits(2, ffUnitsCode_Hossz); }
    bool WrTransmitterVarUnits_Volume() { return WrTransmitterVarUnits(3, ffUnitsCode_Terfogat); }
    bool WrTransmitterVarUnits_UllageVolume() { return WrTransmitterVarUnits(4, ffUnitsCode_Terfogat); }

    // Decoders.
    bool Process_RDTRANSMITTERVARINFO() override;
    bool Process_RDPVOUTPUTINFO() override;

    // ---------------------------------------------------------------------------------------------------
    // Batches.
    void PrepareMeasBatch() override;
    void AddBatchTo_GetDeviceStatusBatch() override;
    void AddBatchTo_StartInfoBatch() override;
    void AddBatchTo_SetHibaAram22mABatch() override;
    void PrepareRecordingCMDBatch(int aRecordingMode, int aRecordingOptions) override;
    void AddBatchTo_AllSettingRDBatch();
    void PrepareAllSettingRDBatch();
    void PrepareSetResetPasswordBatch();
    void PrepareGetPasswordBatch();
    void AddBatchTo_VMTReadBatch();
    void PrepareVMTReadBatch();
    void AddBatchTo_VMTReadOnlySelectedBatch();
    void PrepareVMTReadOnlySelectedBatch();
    void AddBatchTo_VMTWriteBatch();
    void PrepareVMTWriteBatch();
    void AddBatchTo_VMTWriteOnlySelectedBatch();
    void PrepareVMTWriteOnlySelectedBatch();
    void AddBatchTo_VMTClearBatch();
    void AddBatchTo_ParamReadBatch();
    void PrepareParamReadBatch();
    // Also starts the record of the write: the marked parameters its requests carry are the ones it sends.
    void AddBatchTo_ParamWriteBatch(bool VMT_IsKell);
    void PrepareParamWriteBatch();
    // The parameters the last write batch sent that the device did not confirm; the record ends.
    std::vector<int> TakeParametersNotWritten() { return FParameterWrite.Finish(); }
    std::set<int> ParametersSentInWrite() const { return FParameterWrite.SentSoFar(); }
    std::set<int> ParametersTakenBackInWrite() const { return FParameterWrite.TakenBack(); }
    std::vector<int> ParametersWrittenInWrite() const { return FParameterWrite.WrittenAtFinish(); }
    // The running write batch: whether one runs, the parameters it plans and those the device has confirmed so
    // far. A batch that writes no parameter (a password, a reset) runs none.
    bool ParameterWriteRunning() const { return FParameterWrite.Running(); }
    bool ParameterWritePlans(int Number) const;
    bool ParameterWrittenSoFar(int Number) const { return FParameterWrite.Running() && FParameterWrite.Confirmed(Number); }
    // The parameters the running write plans and the device has not confirmed so far, in their planned order.
    std::vector<int> ParametersNotWrittenSoFar() const;
    void AddBatchTo_NewVolUnitBatch(Integer vunit);
    void AddBatchTo_ChangeVolAndDistUnitBatch(Byte aDistUnitCode, Byte aVolUnitCode, bool aAfterChangeReadAllSettings);
    void AddBatchTo_OscDataReadBatch();
    void PrepareOscDataReadBatch();
    void PrepareOscDataReadWithNeededParamsBatch();
    Byte EndOscDataReadBatch();
    void AddBatchTo_RdInfoOnPulsesReadBatch();
    void PrepareRdInfoOnPulsesReadBatch();
    void AddBatchTo_RdVCOCNAAndVoltagesResultsReadBatch();
    void PrepareRdVCOCNAAndVoltagesReadBatch();
    void AddBatchTo_RdStatusHistoryBatch();
    void AddBatchTo_RdMeasureStatusHistoryBatch();
    void PrepareResetSelectedParametersBatch(bool aResetCustomerParameter, bool aResetFactoryParameter);
    void PrepareNewOffsetWriteBatch();
    void PrepareNewMechSpeedWriteBatch();

    // ---------------------------------------------------------------------------------------------------
    // The check of the settings before a write: true when a setting is wrong.
    bool CheckParameterValuesIsWrong(Integer& ErrorCode, QString& ErrorMsg);
    bool CheckParameterValuesIsWrong(Integer& ErrorCode);
    bool CheckParameterValuesIsWrong(QString& ErrorMsg);
    static QString GetWrongParameterValuesErrorMessagesStr(Integer ErrorCode);
    // The same check on values given one by one (the list's, or a settings file's over them): aValue gives a
    // parameter's value, nothing where there is none; aLastTableOutput the linearisation table's last output,
    // nothing for an empty table.
    using TValueOf = std::function<std::optional<Single>(int aNumber)>;
    static Integer CheckValues(const TValueOf& aValue, std::optional<Single> aLastTableOutput);
    // The unit text of the 4 and 20 mA values (a volume in the volume modes, else a length) and of the lengths
    // that the values aValue gives name.
    QString AssignmentUnitOf(const TValueOf& aValue);
    QString LengthUnitOf(const TValueOf& aValue);

protected:
    THART_GenericMeasBlock* AllocMeasBlock() override;
    TBaseStatusAndErrorHolder* AllocAdditionalTransmitterStatusHolder(Integer aHARTRev) override;
    // The pair, point, transaction, window and block numbers that the answers echo.
    bool AnswerMatchesRequest() const override;
    // Held while an answer is decoded: the event comes once the driver's own copies are in the list.
    void DoChange() override;

private:
    TParameterItems* Params() const;
    // A new length unit (calculation system, length unit, optional factor) is an unsent edit.
    bool LengthUnitUnsent() const;
    Single P(int aNum) const;
    bool HasP(int aNum) const;
    Integer Digit(int aNum) const;
    void SetP(int aNum, Single aValue);
    void SetPStr(int aNum, const QString& aText);
    QString PStr(int aNum) const;
    bool Marked(int aNum) const;
    bool AnyMarked(std::initializer_list<int> aNums) const;
    void Mark(int aNum, bool aOn = true);
    void SetPUnit(int aNum, Byte aCode);

    bool BeginTM450Command(Byte aCmd);
    bool SendTM450Command(Byte aCmd);
    bool DecodeTM450Command(Byte aCmd);
    void AddStartInfoSteps(bool aWithStatus);
    void AddOscReadSteps(Byte aNoBlocksJump);
    // The text of aCount characters from d, without trailing zero bytes.
    static QString TextOf(const Byte* d, int aCount);
    void DecodeVolumeTableSize(Byte aReported);
    Byte NextSelectedVMTPoint(int aFrom) const;

    bool FDeviceCalUzemModOn = false;
    TParameterHolder* FParamTable = nullptr;
    Byte ffUnitsCode_Hossz = 49;
    // ffUnitsCode_Hossz is the device's, reported (command 54) or written (command 53), not the guess of Init.
    bool FDeviceLengthUnitKnown = false;
    // The device's own answer to customer pair 3: the oscilloscope's picture is drawn from it, not from the list,
    // which keeps the user's unsent edits.
    std::optional<TThresholdPairAnswer> FThresholdPairAnswered;
    Byte ffUnitsCode_Terfogat = 43;
    std::array<TTM450TransmitterVariableInfo, 4> FTransmitterVariablesInfo{};
    Word FServicePassword = 0;
    bool FServicePasswordOK = true;
    bool FDynamicMagnitudesRead = false;
    QString FCostumerPassword;
    TVMTHolder* FVMTTable = nullptr;
    // The table as the device's answers to the table's reads and writes reported it: its point count and each
    // point answered, the levels in the device's length unit. The edits of FVMTTable never reach it.
    TVMTHolder* FVMTAtDevice = nullptr;
    bool FVMTTableEnabled = false;
    // The point count of the last volume-table answer as the device gave it, and the table size then; a
    // table write does not shrink the device's table to a size the device never confirmed.
    Integer FVMTReportedPoints = -1;
    Integer FVMTSizeAtReport = -1;
    // A read of the whole table is on its way: its point count begins it, and until its last point the table is
    // the device's only in part.
    bool FWholeTableReadStarts = false;
    // The point count that begins a read of the whole table; the next point of that read, ending it after the
    // last; its end: the table is whole when every point came.
    bool RdWholeTablePointNumber();
    Byte NextPointOfWholeTableRead();
    void EndWholeTableRead();
    TOsc1WindowItems FOsc1WindowData;
    Byte FLastDigWindowIndex = 0;
    Byte FOscRequestWindow = 0;
    Byte FOscRequestFrame = 0;
    TStatusHistory FStatusHistoryField{};
    TMeasureStatusHistory FMeasureStatusHistoryField{};
    TOscilloscopeDataHolderForOrvix* FOscilloscopeORVIXField = nullptr;
    bool FNeedReadParamsAtReadOscData = true;
    Byte FLastTransNum = 0;
    Byte FNewDistUnitCode = 0;
    Byte FNewVolUnitCode = 0;
    std::optional<Single> FNewProbeLength;
    // The index of the batch step that walks points or blocks.
    Byte FBatchIndex = 0;
    TParameterWriteRecord FParameterWrite;
    // While an answer is decoded the change event waits (FChangeHeld) and is remembered (FChangePending).
    bool FChangeHeld = false;
    bool FChangePending = false;
    bool FKeepUnsentEdits = false;
    std::set<int> FParametersAnswered;
};
