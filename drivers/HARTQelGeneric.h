// The driver of every device of the maker (HART manufacturer 151): the generic HART device plus the maker's
// own command set 128-191 (two device-variable reads, the remote-mode switch with the device password,
// single-parameter read and write over a 102-entry parameter table, linearisation pairs, load default,
// password write, device-id write, a sensor calibration table and the factory reset), the maker status
// word of the last answer, and the command batches that chain these commands.
//
// Every maker answer opens with the maker error word and status word (big-endian), then the command's data.
// A decoder refuses an answer shorter than the fields it reads and then changes nothing.
#pragma once

#include "drivers/HARTQelErrStat.h"
#include "drivers/ParameterWriteRecord.h"
#include "hart/HARTGeneric.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>

class TVMTHolder;
class TPollingParameterHolder;
class THART_QelGenericMeasBlock;

// Entries of the maker parameter table: P00 to P101.
inline constexpr int QelGenericParamCount = 102;
// Entries of the sensor calibration table.
inline constexpr int QelSensorTableItemCount = 11;

// One entry of the maker parameter table.
struct THART_QelGenericParamItem
{
    double Value = 0;
    // Unit text of DimCode.
    QString Dim;
    // The device's attribute of the parameter; 17 means the value is an unsigned 32-bit integer.
    Byte Attrib = 0;
    // Read or write this entry in the next parameter batch.
    bool Checked = false;
    // Response text of the last answer decoded for this entry.
    QString Status;
    bool SpecSingleValueISASCII_STR = false;
    Byte DimCode = 0;
};
using THART_QelGenericParamItems = std::array<THART_QelGenericParamItem, QelGenericParamCount>;

struct THART_QelGenSENSItem
{
    Byte Index = 0;
    QString Dim;
    Single UnCal = 0;
    Single Output = 0;
    QString ExtraDim;
    Single Extra = 0;
    QString Status;
};

struct TQEL_SENSOR_Block
{
    // Number of items the device reports.
    Byte Total = 0;
    std::array<THART_QelGenSENSItem, QelSensorTableItemCount> Items{};
};

enum TRemoteModeEnType { tRemMEnT_NormalMode, tRemMEnT_FactCalMode, tRemMEnT_SensAndDiagMode };

// A set of remote modes (bit 0, 1, 2 of a byte).
using TRemoteModeEnTypes = TSet<TRemoteModeEnType>;

// Mode bytes of command 130.
inline constexpr Byte QelRemoteExit = 0;
inline constexpr Byte QelRemoteEnter = 1;
inline constexpr Byte QelRemoteCancel = 2;
inline constexpr Byte QelRemoteFactCal = 85;
inline constexpr Byte QelRemoteSensAndDiag = 170;

using TQelEnterSuccessEvent = std::function<void(TObject* Sender, bool SuccesOk)>;

class THART_QelGeneric : public THART_Generic
{
public:
    explicit THART_QelGeneric(TComponent* AOwner) : THART_Generic(AOwner) {}
    ~THART_QelGeneric() override;

    // The generic construction (which runs Init), then the maker's: manufacturer 151, no first parameter,
    // a linearisation table of at most 32 pairs in "m" and "m3", the normal remote mode allowed, an empty
    // polling-parameter table read at polling.
    void AfterConstruction() override;

    // The generic reset, then the maker's: parameter and sensor tables, passwords, remote-mode bytes,
    // factory-reset state, linearisation pairs.
    void Init() override;
    QString GetClassName() const override;

    TComError Process(const Byte* Buffer, int Count) override;
    bool LastRefusalRecorded() const override { return FLastRefusalRecorded; }
    QString GetCommandNameStr(Byte command_code) override;

    // ---------------------------------------------------------------------------------------------------
    // State

    THART_QelGenericMeasBlock* GetMeasBlock() const;
    const THART_ERRSTAT& ErrStat() const { return FErrStat; }
    TVMTHolder* VMT_Table() const { return FVMTTable; }
    // The table as the device holds it (the answers to the table's reads and writes), each pair with its units.
    const TVMTHolder* VMT_AtDevice() const { return FVMTAtDevice; }
    // The table goes back to the device's as its answers last reported it (no pair where it was never read): the
    // user dropped the edits the table holds.
    void DropUnsentTable();
    TPollingParameterHolder* PollingParameterHolder() const { return FPollingParameterHolder; }
    bool EnabledReadPollingParametersAtPolling() const { return FEnabledReadPollingParametersAtPolling; }
    void SetEnabledReadPollingParametersAtPolling(bool Value) { FEnabledReadPollingParametersAtPolling = Value; }
    const TRemoteModeEnTypes& UserRemoteModeSettings() const { return FUserRemoteModeSettings; }
    void SetUserRemoteModeSettings(const TRemoteModeEnTypes& Value) { FUserRemoteModeSettings = Value; }
    Byte LastRDWRNewIndex() const { return FLastRDWRNewIndex; }
    // Number of the parameter written first, in a remote bracket of its own; -1 none.
    Integer P00NumberID() const { return FP00NumberID; }
    void SetP00NumberID(Integer Value) { FP00NumberID = Value; }
    const THART_QelGenericParamItem& SpecP00ParamItem() const { return FSpecP00ParamItem; }
    // The last parameter write brought its first parameter into the device in a remote bracket of its own, which
    // it left (or found the device holding the value already): the device keeps it whatever befell the others,
    // which go in a bracket the device gives up when the write breaks off.
    bool FirstParameterKept() const { return FP00Kept; }
    Cardinal NewDeviceDevID() const { return FNewDeviceDevID; }
    Byte LDefault() const { return FLDefault; }
    Word FactoryResetPsw() const { return FFactoryResetPsw; }
    Byte FactoryResetMode() const { return FFactoryResetMode; }

    // Fired after every decoded answer to command 130: true unless the device is locked.
    TQelEnterSuccessEvent OnEnterSuccess;

    // ---------------------------------------------------------------------------------------------------
    // Parameter table. Every access is checked: an index outside 0..101 reads an empty entry and writes
    // nothing.

    THART_QelGenericParamItem GetParam(int index) const;
    bool GetParam(int index, THART_QelGenericParamItem& Item) const;
    void SetParam(int index, double value);
    void SetParamStatus(int index, const QString& text);
    void SetParamChecked(int index, bool checked);
    int GetParamCheckedNum() const;
    void ClearParamTableChecked();
    THART_QelGenericParamItems GetAllParameters() const { return FParamTable; }
    // The parameters that hold what the universal commands read and write as well: the current output's lower and
    // upper range value (in the range's unit), its damping and the polling address; -1 where the family keeps
    // none. They are one value of the device under two names: the answer of either side is the other's value
    // too, so that no page shows a copy taken before the other side changed it.
    struct TSharedParameters
    {
        Integer Lower = -1;
        Integer Upper = -1;
        Integer Damping = -1;
        Integer Address = -1;
    };
    virtual TSharedParameters SharedParameters() const { return {}; }
    bool IsSharedParameter(int Index) const;
    // The seconds a value of the damping parameter stands for, and the parameter's value that holds a damping
    // of Seconds (Now: its value now, whose other digits stay).
    virtual double DampingSecondsOf(double Value) const { return Value; }
    // Whether the damping parameter holds a step of a list (DampingSecondsOf tells its seconds), not seconds.
    virtual bool DampingKeptAsStep() const { return false; }
    virtual double DampingParameterOf(double Seconds, double Now) const
    {
        (void)Now;
        return Seconds;
    }
    // The parameter number of the last read or write request (commands 131 and 132).
    Byte LastRDWRIndex() const { return FLastRDWRIndex; }
    // The lowest checked entry, 255 when none.
    Byte GetFirstCheckedParam() const;
    // The lowest checked entry above lastindex (byte arithmetic: 255 starts again at 0), 255 when none.
    Byte GetNextCheckedParam(Byte lastindex) const;
    // The highest checked entry among 0-50, 0 when none.
    Byte GetLastCheckedParam() const;
    // The entry was decoded from an answer since the last MarkPollingParamsForRead.
    bool ParamReadInCycle(int index) const;
    // The value as the IEEE single that goes on the wire; a finite value beyond the single range becomes the
    // largest single of its sign.
    static Single ToWireSingle(double aValue);

    // ---------------------------------------------------------------------------------------------------
    // Passwords and status questions

    Word GetPassword() const { return FPassword; }
    void SetPassword(Word Value) { FPassword = Value; }
    Word GetNewPassword() const { return FNewPassword; }
    void SetNewPassword(Word Value) { FNewPassword = Value; }

    // Status bit 6 here; the families refine it.
    virtual bool DeviceIsLocked() const;
    bool DeviceIsUserLocked() const { return StatusBit(8); }
    bool DeviceIsFactLocked() const { return StatusBit(9); }
    bool UserPSWIsPresent() const { return StatusBit(6); }
    virtual bool DeviceIsCalMode() const;
    bool DeviceIsRemoteMode() const { return StatusBit(4); }
    // The device is operated from its local menu: remote programming is locked.
    bool DeviceIsManualMode() const { return StatusBit(3); }
    bool SimulationIsActive() const { return StatusBit(5); }
    bool DeviceCalibratingStatetOK() const { return (FErrStat.error & 0x8000) == 0; }
    Byte GetAktRemoteModeIndex() const { return FRemoteModeIndex; }
    Byte RemoteModeIndexLast() const { return FRemoteModeIndexLast; }
    // 255 before any answer to 191, else the state byte it reported.
    Byte GetFactoryResetState() const;
    virtual bool DeviceIsSupportedWriteDevIDCmd140() const;

    // ---------------------------------------------------------------------------------------------------
    // Sensor calibration table

    THART_QelGenSENSItem GetSensorCalibItem(int index, Byte& total) const;
    // Only items 0-7 take values.
    void SetSensorCalibItem(int index, Single uncal, Single output);
    void SetSensorCalibAutoExitOn(bool flag) { FSensorCalibAutoExitOn = flag; }
    bool SensorCalibAutoExitOn() const { return FSensorCalibAutoExitOn; }
    const TQEL_SENSOR_Block& SensorTable() const { return FSensorTable; }

    // ---------------------------------------------------------------------------------------------------
    // Request builders: true when a request was built; nothing is built without a usable long address.

    bool RdDevVar_Vol();                 // 128
    bool RdDevVar_Flow();                // 129
    bool EnterExit(Word psw, Byte mode); // 130
    bool EnterRemote();
    bool ExitRemote();
    bool CancelRemote();
    bool EnterFactCalMode();
    bool EnterSensCalMode();
    // 131; false for an entry outside the table.
    bool RdParam(int item);
    // 131 for P00NumberID, answered into SpecP00ParamItem; false when there is no such parameter.
    bool RdSpecP00Param();
    // 132 with the entry's value as an IEEE single; false for an entry outside the table.
    bool WrParam(int item);
    bool LdDefault(Byte mode); // 135
    // 133; pair 0 asks only for the table size.
    bool RdVMTPair(Byte item);
    // 134 for pair item (1-based); false for 0 or a pair the table lacks.
    bool WrVMTPair(Byte item);
    // 134 with two zero values behind the last pair: the end of the table in the device. False when full.
    bool WrVMTZeroItem();
    bool WritePassword(); // 139
    // 140: the new id goes out to the current address; the identity keeps its id until a good answer.
    virtual bool WriteQelDevIDCmd140(Word aAccessCode, Cardinal aNewDevID);
    virtual bool RdSensCalTableItem(Byte item);             // 150
    virtual bool WrSensCalTableItem(Byte item, bool learn); // 151
    virtual bool DelSensCalTableItem(Byte index);           // 152
    bool RestoreSensCalTable();
    bool ClearSensorInfo(Byte mode); // 153
    bool ClearSensorInfo_ClearOnly();
    bool ClearSensorInfo_FirstCalib();
    bool FactoryReset(Word FactoryPSW, Byte mode); // 191

    // ---------------------------------------------------------------------------------------------------
    // Decoders: true when the answer was taken.

    virtual bool Process_RDDEVVAR_VOL();
    virtual bool Process_RDDEVVAR_FLOW();
    bool Process_ENTEREXIT();
    bool Process_RDPARAM();
    bool Process_WRPARAM();
    bool Process_RDVMTPAIR();
    bool Process_WRVMTPAIR();
    bool Process_LDDEFAULT();
    bool Process_WRITEPASSWORD();
    virtual bool Process_WRITEDEVID();
    virtual bool Process_RDSENSCALTABLE();
    virtual bool Process_WRSENSCALTABLE();
    virtual bool Process_DELSENSCALTABLE();
    bool Process_CLEARSENSORINFO();
    virtual bool Process_FACTORYRESET();

    // ---------------------------------------------------------------------------------------------------
    // Batches

    void PrepareMeasBatch() override;
    void AddBatchTo_GetDeviceStatusBatch() override;
    void AddBatchTo_StartInfoBatch() override;
    void AddBatchTo_SetHibaAram22mABatch() override;

    void PrepareParamReadBatch();
    virtual void AddBatchTo_ParamsRDBatch();
    void PrepareParamWriteBatch();
    // Also starts the record of the write: the entries checked now are the parameters it sends.
    virtual void AddBatchTo_ParamsWRBatch();
    // The parameters whose write can move the unit the device holds its range in (the PV's source and the units it
    // is measured in): a write of any of them reads the range back, so that a range written afterwards goes out in
    // the unit the device holds it in now, not in the one read before. None where the range's unit stays.
    virtual std::set<int> RangeUnitParameters() const { return {}; }
    // The parameters the last write batch sent that the device did not confirm, leaving out those the batch
    // found holding their value already (it unchecks them); the record ends.
    std::vector<int> TakeParametersNotWritten();
    // The parameters of the running write the device refused, with its reason (the response code's text).
    std::map<int, QString> WriteRefusals() const { return FParameterWrite.Refused(); }
    std::set<int> ParametersSentInWrite() const { return FParameterWrite.SentSoFar(); }
    // The parameters of the last write the device took as the nearest value it can hold (response code 8): the
    // parameter table holds the value taken, from the answer.
    std::set<int> ParametersTakenNearestInWrite() const { return FParameterWrite.TakenNearestSoFar(); }
    std::set<int> ParametersTakenBackInWrite() const { return FParameterWrite.TakenBack(); }
    std::vector<int> ParametersWrittenInWrite() const { return FParameterWrite.WrittenAtFinish(); }
    // The parameters the running write batch has brought into the device so far: those the device confirmed
    // and those it held already. Empty when no write batch runs (the batch wrote no parameter).
    std::set<int> ParametersWrittenSoFar() const;
    void PrepareVMTReadBatch();
    virtual void AddBatchTo_VMTRDBatch();
    // The step that ends a read of the table: the table, and the device's, are whole when the read brought every
    // pair; a read cut before leaves them read in part.
    void AddBatchTo_VMTReadEnd();
    void PrepareVMTWriteBatch();
    // Also starts the record of the table's write: the table is written once the device has taken its last pair
    // (the closing pair of a table that is not full) and kept it.
    virtual void AddBatchTo_VMTWRBatch();
    // Whether the last write of the linearisation table brought it into the device: none when no table write is
    // recorded. The record ends.
    std::optional<bool> TakeTableWritten();
    void PreparePasswordWriteBatch();
    void PrepareLoadDefaultBatch(Byte mode);
    // True when the list is not empty.
    bool PrepareFactoryReset(Word aFactoryPSW, Byte aMode);
    bool PreapreFactoryResetWithOnlyMode(Byte aMode);
    bool PrepareNormalFactoryReset();
    bool PrepareFactoryResetWithClearUserLock();
    bool PrepareFactoryResetWithClearUserLockAndLoadDefault();
    bool PrepareFactoryResetWithP98HWIDReinit();
    bool PrepareFactoryResetWithResetCalData();
    // False, with an empty list, when the device does not take command 140.
    virtual bool PrepareWriteQelDevID(Cardinal aNewDevID);
    // A batch of one request, built by Build when its turn comes, between the entry into the remote mode (with the
    // password) and its exit: a device locked by its password takes a write only so.
    void PrepareWriteInRemoteMode(const std::function<bool()>& Build);
    // The steps the batch list holds, put between an entry into the remote mode and its exit (nothing when it
    // holds none).
    void PutBatchIntoRemoteMode();
    void AddBatchTo_EnterFactCalMode();
    void AddBatchTo_EnterSensCalMode();
    void AddBatchTo_ExitRemoteMode();
    void AddBatchTo_ExitRemoteModeWithCancel();
    void PrepareCalTableReadBatch();
    void AddBatchTo_CalTableReadBatch();
    void PrepareCalTableWriteBatch();
    void AddBatchTo_CalTableWriteBatch();
    void PrepareCalTableOneItemWriteBatch(Byte item_index, bool LearnModeOn, bool FirstCalib);
    void PrepareCalTableOneItemDelBatch(Byte item_index);
    void PrepareCalTableRestoreBatch();
    void PrepareClearSensorInfoClearOnlyBatch();
    void PrepareClearSensorInfoFirstCalibBatch();
    virtual void AddBatchTo_ReadPollingParameters();
    void AddBatchTo_ReadPollingParametersIfEnabledRead();

    // The remote modes this device supports and the mode the checked entries need (2 for any of 84-87,
    // else 1 for any of 50-59, else 0).
    virtual TRemoteModeEnTypes GetSupportedRemoteModes() const;
    virtual Byte GetParamsRemoteModeNeed() const;

    // Steps of the batches (the engine calls them while it runs the list).
    Byte NextParamIndexForBatch();
    bool RdParamForBatch();
    bool WrParamForBatch();
    Byte CheckP00ParamNeedWrite();
    bool WrP00ParamForSpec();
    Byte CheckP00SepearatorFnc();
    Byte NextVMTIndexForReadBatch();
    Byte NextVMTIndexForWriteBatch();
    bool RdVMTForBatch();
    bool WrVMTForBatch();
    bool LoadDefaultForBatch();
    bool FactoryResetForBatch();
    virtual bool WriteQelDevIDForBatch();
    virtual bool WrHibaAram22mA();
    Byte NextCalTableItemIndexForReadBatch();
    Byte NextCalTableItemIndexForWriteBatch();
    bool RDCalTableItemForBatch();
    bool RDCalTableItemForBatchNewIndex();
    bool WRCalTableItemForBatch();
    bool WRCalTableItemForBathcLearn();
    bool DelCalTableItemForBatch();
    virtual Byte MarkPollingParamsForRead();
    virtual Byte TakePollingParamValues();

protected:
    // Whether the device has answered the entry into a remote mode and not yet its exit or cancel: what it takes
    // meanwhile it keeps only once the mode is left with its consent.
    bool RemoteSessionOpen() const { return FRemoteSessionOpen; }
    // The device answered the exit from a remote mode (Kept), or its cancel.
    virtual void RemoteSessionEnded(bool Kept) { (void)Kept; }
    // The device answered a read of the parameter at this index: the table holds the device's value.
    virtual void ParameterReadFromDevice(int Index) { (void)Index; }
    THART_GenericMeasBlock* AllocMeasBlock() override;
    // 131 and 132 echo the parameter number, 133 and 134 the pair number.
    bool AnswerMatchesRequest() const override;

    bool StatusBit(int aBit) const { return (FErrStat.status & (1u << aBit)) != 0; }
    static bool ValidParamIndex(int aIndex) { return aIndex >= 0 && aIndex < QelGenericParamCount; }
    // Stores data bytes 0-3 of the answer as the maker error and status words.
    void StoreErrStat();
    // Stores the maker words and opens the block's update with the primary value of a 128/129 answer
    // (data bytes 4-8); the caller adds its own fields and closes the update.
    void BeginDevVarAnswer(THART_QelGenericMeasBlock* block, const Byte* d);
    // A long-frame maker request without data.
    bool SendMakerCommand(Byte aCmd);
    bool BeginMakerCommand(Byte aCmd);
    // Shared decoder of 131 and 132.
    bool DecodeParamAnswer();
    // A shared parameter's answer into the output info; the output values a universal answer carried into
    // the shared parameters' entries.
    void SharedParameterAnswered(int Index);
    void UniversalOutputAnswered();
    // Shared decoder of 133 and 134; aWrite applies the local-size check of the write answer.
    bool DecodeVMTAnswer(bool aWrite);
    // Runs the maker decoder of the command; false for a number without one.
    bool DecodeMakerCommand(Word aCmd, bool& aDecoded);
    void AddQuery(bool (THART_QelGeneric::*aQuery)());

    THART_ERRSTAT FErrStat;
    Cardinal FNewDeviceDevID = 0;
    Word FNewPassword = 0;
    Word FPassword = 0;
    Byte FLDefault = 0;
    Byte FRemoteModeIndex = 0;
    Byte FRemoteModeIndexLast = 0;
    THART_QelGenericParamItems FParamTable{};
    std::array<bool, QelGenericParamCount> FParamReadInCycle{};
    TVMTHolder* FVMTTable = nullptr;
    // The table as the device's answers to the table's reads and writes reported it: its size and each pair
    // answered. The edits of FVMTTable never reach it.
    TVMTHolder* FVMTAtDevice = nullptr;
    Word FFactoryResetPsw = 0;
    Byte FFactoryResetMode = 0;
    Integer FFactoryReset_SecurityLevel = -1;
    TQEL_SENSOR_Block FSensorTable;
    bool FSensorCalibAutoExitOn = false;
    Integer FP00NumberID = -1;
    THART_QelGenericParamItem FSpecP00ParamItem;
    bool FP00Kept = false;
    TPollingParameterHolder* FPollingParameterHolder = nullptr;
    bool FEnabledReadPollingParametersAtPolling = true;
    TRemoteModeEnTypes FUserRemoteModeSettings{tRemMEnT_NormalMode};
    Byte FLastRDWRNewIndex = 0;
    TParameterWriteRecord FParameterWrite;
    bool FLastRefusalRecorded = false;
    // The linearisation table's write, as one entry (0).
    TParameterWriteRecord FTableWrite;
    bool FRemoteSessionOpen = false;

private:
    // A device-id change in flight: the id the identity had when command 140 was built.
    bool FDevIDChangePending = false;
    Cardinal FDevIDBeforeChange = 0;
};
