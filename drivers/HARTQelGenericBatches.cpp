// THART_QelGeneric: the command batches. The builders only record what the steps need; every frame is built
// while the engine runs the list, so the table values, check marks and the device's answers at run time
// decide.
#include "drivers/HARTQelGeneric.h"

#include "drivers/PollingParameterHolder.h"
#include "drivers/QelMakerCodes.h"
#include "service/VMTContainer.h"

#include <algorithm>

namespace {

// The value as it goes on the wire: two values that give the same single need no write.
bool SameWireValue(double a, double b)
{
    // Comparing the doubles directly would see a difference where the wire has none: 0.1 in the
    // table and the 0.10000000149 that a device returns as a single narrow to the same value. Zero
    // and minus zero also count as equal.
    const Single sa = THART_QelGeneric::ToWireSingle(a);
    const Single sb = THART_QelGeneric::ToWireSingle(b);
    return sa == sb; // a NaN on either side differs
}

} // namespace

// The step captures this and the member pointer, and the call happens only when the engine reaches
// it. The list must therefore not be run after this object is gone.
void THART_QelGeneric::AddQuery(bool (THART_QelGeneric::*aQuery)())
{
    AddBatchListItem([this, aQuery] { return (this->*aQuery)(); });
}

// ---------------------------------------------------------------------------------------------------------
// Measurement and status

void THART_QelGeneric::PrepareMeasBatch()
{
    FBatchList.Clear();
    AddQuery(&THART_QelGeneric::RdPrimaryVariable);
    AddQuery(&THART_QelGeneric::RdCurrentPercentOfRange);
    AddQuery(&THART_QelGeneric::RdCurrAndFourDVar);
    AddQuery(&THART_QelGeneric::RdDevVar_Vol);
    AddQuery(&THART_QelGeneric::RdDevVar_Flow);
}

// Also the tail of the one-item calibration write, where it reads this variable again once the
// table has changed.
void THART_QelGeneric::AddBatchTo_GetDeviceStatusBatch()
{
    AddQuery(&THART_QelGeneric::RdDevVar_Vol);
}

void THART_QelGeneric::AddBatchTo_StartInfoBatch() {}

// ---------------------------------------------------------------------------------------------------------
// Parameters

Byte THART_QelGeneric::NextParamIndexForBatch()
{
    // FLastRDWRIndex is the one cursor that the parameter, linearisation and calibration walks
    // share, so two walks can follow each other in a list but never interleave. 255 means no
    // further checked parameter.
    FLastRDWRIndex = GetNextCheckedParam(FLastRDWRIndex);
    return FLastRDWRIndex;
}

// At 255 there is nothing to ask for. The step then reports success without building a frame,
// because false would mean that a build failed.
bool THART_QelGeneric::RdParamForBatch()
{
    return FLastRDWRIndex == 255 ? true : RdParam(FLastRDWRIndex);
}

bool THART_QelGeneric::WrParamForBatch()
{
    return FLastRDWRIndex == 255 ? true : WrParam(FLastRDWRIndex);
}

void THART_QelGeneric::PrepareParamReadBatch()
{
    FBatchList.Clear();
    AddBatchTo_ParamsRDBatch();
}

// The first item places the cursor, the second repeats for each checked parameter. With 3 and 7
// checked the cursor goes 3, 7, 255. With none checked, bcc_PassThisAndNext also skips the reading
// item.
void THART_QelGeneric::AddBatchTo_ParamsRDBatch()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        // Looked up while the list runs, because an earlier step of the same list may set the
        // marks, as MarkPollingParamsForRead does.
        FLastRDWRIndex = GetFirstCheckedParam();
        return FLastRDWRIndex == 255 ? bcc_PassThisAndNext : bcc_PassThis;
    });
    AddBatchListItem([this] { return RdParamForBatch(); }, [this] { return NextParamIndexForBatch(); });
}

void THART_QelGeneric::PrepareParamWriteBatch()
{
    ClearBatchList();
    AddBatchTo_ParamsWRBatch();
}

// Runs after RdSpecP00Param and compares the table value with the one held in FSpecP00ParamItem.
// bcc_NextGroup leaves out the whole bracket of entering, writing and exiting.
Byte THART_QelGeneric::CheckP00ParamNeedWrite()
{
    if (!ValidParamIndex(FP00NumberID))
        return bcc_NextGroup;
    THART_QelGenericParamItem& entry = FParamTable[size_t(FP00NumberID)];
    // Cleared whatever the comparison gives, so that the main walk, which starts from
    // GetFirstCheckedParam, does not meet this parameter a second time.
    entry.Checked = false;
    FP00Kept = SameWireValue(entry.Value, FSpecP00ParamItem.Value);
    return FP00Kept ? bcc_NextGroup : bcc_PassThis;
}

// The frame is built from the table entry, not from FSpecP00ParamItem, which still holds the value
// from the device. The item is marked only once the frame could be built.
bool THART_QelGeneric::WrP00ParamForSpec()
{
    if (!WrParam(FP00NumberID))
        return false;
    // Inside the group the answer goes to the first-parameter item, as the read's did.
    FSpecP00ParamItem.Checked = true;
    return true;
}

Byte THART_QelGeneric::CheckP00SepearatorFnc()
{
    // The group ends here: later answers for the first parameter belong to its table entry. The device left the
    // remote mode with the first parameter written.
    FSpecP00ParamItem.Checked = false;
    FP00Kept = true;
    return 1;
}

// With this set, AddBatchTo_ParamsWRBatch falls back to EnterRemote even when parameters 50-59 or
// 84-87 are checked.
TRemoteModeEnTypes THART_QelGeneric::GetSupportedRemoteModes() const
{
    return {tRemMEnT_NormalMode};
}

// One mode has to serve the whole batch. The scan runs from the highest index down, so 84-87 win
// over 50-59: with 52 and 85 checked, 85 is met first and gives tRemMEnT_SensAndDiagMode. Checked
// parameters outside both ranges do not stop the scan.
Byte THART_QelGeneric::GetParamsRemoteModeNeed() const
{
    for (int i = QelGenericParamCount - 1; i >= 0; --i) {
        if (!FParamTable[size_t(i)].Checked)
            continue;
        if (i >= 84 && i <= 87)
            return tRemMEnT_SensAndDiagMode;
        if (i >= 50 && i <= 59)
            return tRemMEnT_FactCalMode;
    }
    return tRemMEnT_NormalMode;
}

// The check marks are used twice. While building, they decide the plan, the first-parameter
// bracket, the remote mode and the final range read; while running, they steer the walk. They must
// therefore be set before this call.
void THART_QelGeneric::AddBatchTo_ParamsWRBatch()
{
    // The plan remembers what was checked at the start, since marks can be cleared while the batch
    // runs. TakeParametersNotWritten and ParametersWrittenSoFar work from it.
    FParameterWrite.Start();
    FP00Kept = false;
    for (int index = 0; index < QelGenericParamCount; ++index)
        if (FParamTable[size_t(index)].Checked)
            FParameterWrite.Plan(index);
    // The first parameter goes first, in a remote bracket of its own, and only when the device holds
    // another value; it is not written again with the others.
    if (ValidParamIndex(FP00NumberID) && FParamTable[size_t(FP00NumberID)].Checked && GetParamCheckedNum() > 1) {
        // The bracket is built only with more than one parameter checked. When the first parameter
        // is the only one, it goes through the ordinary walk below, without the comparison.
        AddQuery(&THART_QelGeneric::RdSpecP00Param);
        AddBatchListItem({}, {}, [this] { return CheckP00ParamNeedWrite(); });
        AddQuery(&THART_QelGeneric::EnterRemote);
        AddQuery(&THART_QelGeneric::WrP00ParamForSpec);
        AddQuery(&THART_QelGeneric::ExitRemote);
        // This item closes the group, which is where bcc_NextGroup from CheckP00ParamNeedWrite
        // leads.
        AddBatchListItem({}, {}, {}, [this] { return CheckP00SepearatorFnc(); });
    }
    // Stands after the bracket, when the first parameter has lost its mark, and before the remote
    // mode is entered. If nothing is left to write, bcc_EndBatch stops the list without opening
    // that mode.
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = GetFirstCheckedParam();
        return FLastRDWRIndex == 255 ? bcc_EndBatch : bcc_PassThis;
    });
    const auto need = TRemoteModeEnType(GetParamsRemoteModeNeed());
    // A special mode needs the consent of both the driver and the user settings. Without it the
    // parameters are still sent, in the plain remote mode.
    const bool allowed = GetSupportedRemoteModes().Contains(need) && FUserRemoteModeSettings.Contains(need);
    if (allowed && need == tRemMEnT_FactCalMode)
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    else if (allowed && need == tRemMEnT_SensAndDiagMode)
        AddQuery(&THART_QelGeneric::EnterSensCalMode);
    else
        AddQuery(&THART_QelGeneric::EnterRemote);
    const std::set<int> rangeUnit = RangeUnitParameters();
    // Decided now rather than after the walk, because by then a mark may be cleared and would no
    // longer show that a range or unit parameter was written.
    const bool readRange = std::any_of(rangeUnit.begin(), rangeUnit.end(), [this](int index) {
        return ValidParamIndex(index) && FParamTable[size_t(index)].Checked;
    });
    AddBatchListItem([this] { return WrParamForBatch(); }, [this] { return NextParamIndexForBatch(); });
    AddQuery(&THART_QelGeneric::ExitRemote);
    // Range or unit parameters affect what RdPVOutputInfo returns, so it is read again after the
    // write has ended.
    if (readRange)
        AddBatchListItem([this] { return RdPVOutputInfo(); });
}

// Ends the write record and returns what it still lists as missing. A parameter whose mark has
// been cleared counts as done, as does a first parameter the device already held. If Finish gives
// 0 and 9 and only 9 is still checked, the result is 9.
std::vector<int> THART_QelGeneric::TakeParametersNotWritten()
{
    std::vector<int> missing = FParameterWrite.Finish();
    missing.erase(std::remove_if(missing.begin(), missing.end(),
                                 [this](int index) { return !FParamTable[size_t(index)].Checked; }),
                  missing.end());
    return missing;
}

// Three outcomes: no value when no table write was started, true when the record has nothing
// missing, false when it has. Running must be asked before Finish ends the record.
std::optional<bool> THART_QelGeneric::TakeTableWritten()
{
    if (!FTableWrite.Running())
        return std::nullopt;
    return FTableWrite.Finish().empty();
}

// Unlike TakeParametersNotWritten this leaves the record running, so it can be asked in the middle
// of a batch. A planned parameter counts once it is confirmed or its mark is gone; with no write
// running the set is empty.
std::set<int> THART_QelGeneric::ParametersWrittenSoFar() const
{
    std::set<int> written;
    if (FParameterWrite.Running())
        for (int index : FParameterWrite.Planned())
            if (FParameterWrite.Confirmed(index) || !FParamTable[size_t(index)].Checked)
                written.insert(index);
    return written;
}

bool THART_QelGeneric::WrHibaAram22mA()
{
    // WrParam takes only an index, so the value has to be in the table first. Entry 12 keeps this
    // value afterwards, even if the frame cannot be built.
    SetParam(12, 2.0);
    return WrParam(12);
}

void THART_QelGeneric::AddBatchTo_SetHibaAram22mABatch()
{
    AddQuery(&THART_QelGeneric::EnterRemote);
    // The table entry changes when this step runs, not when the batch is prepared.
    AddBatchListItem([this] { return WrHibaAram22mA(); });
    AddQuery(&THART_QelGeneric::ExitRemote);
}

// ---------------------------------------------------------------------------------------------------------
// Linearisation table

Byte THART_QelGeneric::NextVMTIndexForReadBatch()
{
    // The last index equals the table size, not size minus one: with three pairs a read goes 0, 1,
    // 2, 3, 255. The size is asked afresh at each step, so a size that changes during the walk
    // moves its end.
    FLastRDWRIndex = FLastRDWRIndex < FVMTTable->GetTableSize() ? Byte(FLastRDWRIndex + 1) : Byte(255);
    return FLastRDWRIndex;
}

Byte THART_QelGeneric::NextVMTIndexForWriteBatch()
{
    // Reading and writing share the upper end and differ in the start: a read begins at 0, a write
    // at 1.
    return NextVMTIndexForReadBatch();
}

bool THART_QelGeneric::RdVMTForBatch()
{
    return FLastRDWRIndex == 255 ? true : RdVMTPair(FLastRDWRIndex);
}

bool THART_QelGeneric::WrVMTForBatch()
{
    return FLastRDWRIndex == 255 ? true : WrVMTPair(FLastRDWRIndex);
}

void THART_QelGeneric::PrepareVMTReadBatch()
{
    ClearBatchList();
    AddBatchTo_VMTRDBatch();
}

void THART_QelGeneric::AddBatchTo_VMTRDBatch()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return RdVMTForBatch(); }, [this] { return NextVMTIndexForReadBatch(); });
    AddBatchTo_VMTReadEnd();
}

// Must follow the walk, since it ends the partial-read state of both tables. The write batch tests
// that state through ReadInPart before it sends pairs.
void THART_QelGeneric::AddBatchTo_VMTReadEnd()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        FVMTTable->EndPartRead();
        FVMTAtDevice->EndPartRead();
        return bcc_PassThis;
    });
}

void THART_QelGeneric::PrepareVMTWriteBatch()
{
    FBatchList.Clear();
    AddBatchTo_VMTWRBatch();
}

void THART_QelGeneric::AddBatchTo_VMTWRBatch()
{
    FTableWrite.Start();
    // The record has a single entry, 0, that stands for the whole table. TakeTableWritten
    // therefore answers for the table and not for single pairs.
    FTableWrite.Plan(0);
    const bool fullAtBuild = FVMTTable->TableIsFull();
    AddBatchListItem({}, {}, [this]() -> Byte {
        // A table read in part is not written: it would cut the device's table to the pairs read.
        if (FVMTTable->ReadInPart()) {
            FLastRDWRIndex = 255;
            return bcc_PassThis;
        }
        FLastRDWRIndex = 1;
        // Empty rows go before the size is asked, because that size both ends the walk and decides
        // whether there is anything to write. A table of empty rows only ends the batch before the
        // remote mode is entered.
        FVMTTable->DelEmptyItems();
        return FVMTTable->GetTableSize() > 0 ? bcc_PassThis : bcc_EndBatch;
    });
    AddQuery(&THART_QelGeneric::EnterRemote);
    AddBatchListItem([this] { return WrVMTForBatch(); }, [this] { return NextVMTIndexForWriteBatch(); });
    // A full table ends at its last pair; a shorter one is closed by a zero pair.
    if (!fullAtBuild)
        AddQuery(&THART_QelGeneric::WrVMTZeroItem);
    AddQuery(&THART_QelGeneric::ExitRemote);
}

// ---------------------------------------------------------------------------------------------------------
// Password, defaults, factory reset, device id

void THART_QelGeneric::PrepareWriteInRemoteMode(const std::function<bool()>& Build)
{
    ClearBatchList();
    AddQuery(&THART_QelGeneric::EnterRemote);
    // Build is called when the engine gets here, after this method has returned, so anything it
    // captured by reference must still exist then.
    AddBatchListItem(Build);
    AddQuery(&THART_QelGeneric::ExitRemote);
}

// Wraps a list that is already built: steps A and B become enter, A, B, exit. Calling it twice
// would put one bracket inside the other.
void THART_QelGeneric::PutBatchIntoRemoteMode()
{
    // The steps are copied by value, because clearing the list ends the items that its pointers
    // refer to.
    std::vector<TBatchListItem> steps;
    for (int i = 0; i < FBatchList.Count(); ++i)
        steps.push_back(*FBatchList.Items(i));
    // An empty list stays empty, so that IsBatchListEmpty keeps its meaning and no bare enter and
    // exit are sent.
    if (steps.empty())
        return;
    FBatchList.Clear();
    AddQuery(&THART_QelGeneric::EnterRemote);
    for (const TBatchListItem& step : steps)
        FBatchList.Add(step);
    AddQuery(&THART_QelGeneric::ExitRemote);
}

void THART_QelGeneric::PreparePasswordWriteBatch()
{
    FBatchList.Clear();
    FLastRDWRIndex = 0;
    AddQuery(&THART_QelGeneric::EnterRemote);
    AddQuery(&THART_QelGeneric::WritePassword);
    AddQuery(&THART_QelGeneric::ExitRemote);
}

// AddQuery accepts only methods without arguments, so the mode waits in FLDefault from the
// preparation until this step runs.
bool THART_QelGeneric::LoadDefaultForBatch()
{
    return LdDefault(FLDefault);
}

void THART_QelGeneric::PrepareLoadDefaultBatch(Byte mode)
{
    FLDefault = mode;
    FBatchList.Clear();
    FLastRDWRIndex = 0;
    AddQuery(&THART_QelGeneric::EnterRemote);
    AddQuery(&THART_QelGeneric::LoadDefaultForBatch);
    AddQuery(&THART_QelGeneric::ExitRemote);
}

bool THART_QelGeneric::FactoryResetForBatch()
{
    return FactoryReset(FFactoryResetPsw, FFactoryResetMode);
}

bool THART_QelGeneric::PrepareFactoryReset(Word aFactoryPSW, Byte aMode)
{
    ClearBatchList();
    // Kept in fields for FactoryResetForBatch, which builds the frame later. Preparing another
    // reset before this one has run replaces both values.
    FFactoryResetPsw = aFactoryPSW;
    FFactoryResetMode = aMode;
    // The reset runs in the mode opened by EnterSensCalMode, not in the plain remote mode used for
    // the password and the defaults.
    AddQuery(&THART_QelGeneric::EnterSensCalMode);
    AddQuery(&THART_QelGeneric::FactoryResetForBatch);
    AddQuery(&THART_QelGeneric::ExitRemote);
    return !IsBatchListEmpty();
}

// Fills in the access code, so that the five named resets below differ only in their mode, 0 to 4.
bool THART_QelGeneric::PreapreFactoryResetWithOnlyMode(Byte aMode)
{
    return PrepareFactoryReset(QelMakerCodes::FactoryCode, aMode);
}

bool THART_QelGeneric::PrepareNormalFactoryReset()
{
    return PreapreFactoryResetWithOnlyMode(0);
}
bool THART_QelGeneric::PrepareFactoryResetWithClearUserLock()
{
    return PreapreFactoryResetWithOnlyMode(1);
}
bool THART_QelGeneric::PrepareFactoryResetWithClearUserLockAndLoadDefault()
{
    return PreapreFactoryResetWithOnlyMode(2);
}
bool THART_QelGeneric::PrepareFactoryResetWithP98HWIDReinit()
{
    return PreapreFactoryResetWithOnlyMode(3);
}
bool THART_QelGeneric::PrepareFactoryResetWithResetCalData()
{
    return PreapreFactoryResetWithOnlyMode(4);
}

bool THART_QelGeneric::WriteQelDevIDForBatch()
{
    return WriteQelDevIDCmd140(QelMakerCodes::DeviceIdAccessCode, FNewDeviceDevID);
}

bool THART_QelGeneric::PrepareWriteQelDevID(Cardinal aNewDevID)
{
    ClearBatchList();
    // The list is already cleared here, so a refusal leaves it empty and the steps of an earlier
    // batch cannot run by mistake.
    if (!DeviceIsSupportedWriteDevIDCmd140())
        return false;
    FNewDeviceDevID = aNewDevID;
    AddQuery(&THART_QelGeneric::EnterRemote);
    AddBatchListItem([this] { return WriteQelDevIDForBatch(); });
    AddQuery(&THART_QelGeneric::ExitRemote);
    return true;
}

// This and the next three methods append a single step, so a caller can build its own bracket.
// Whoever adds an enter step must also add one of the two exits.
void THART_QelGeneric::AddBatchTo_EnterFactCalMode()
{
    AddQuery(&THART_QelGeneric::EnterFactCalMode);
}
void THART_QelGeneric::AddBatchTo_EnterSensCalMode()
{
    AddQuery(&THART_QelGeneric::EnterSensCalMode);
}
void THART_QelGeneric::AddBatchTo_ExitRemoteMode()
{
    AddQuery(&THART_QelGeneric::ExitRemote);
}
void THART_QelGeneric::AddBatchTo_ExitRemoteModeWithCancel()
{
    AddQuery(&THART_QelGeneric::CancelRemote);
}

// ---------------------------------------------------------------------------------------------------------
// Sensor calibration table

Byte THART_QelGeneric::NextCalTableItemIndexForReadBatch()
{
    // Items are numbered from 0, so with a total of 3 the cursor goes 0, 1, 2, 255. The signed
    // arithmetic matters for a total of 0: the limit is then -1 and the walk ends after its first
    // step.
    FLastRDWRIndex = int(FLastRDWRIndex) < int(FSensorTable.Total) - 1 ? Byte(FLastRDWRIndex + 1) : Byte(255);
    return FLastRDWRIndex;
}

Byte THART_QelGeneric::NextCalTableItemIndexForWriteBatch()
{
    // Only items 0-7 can be written (a write request names its item modulo 8): a device reporting more
    // items must not make the walk wrap around for ever.
    const int last = std::min<int>(FSensorTable.Total, 8) - 1;
    // With a total of 12 the limit is 7, so the cursor goes 0 to 7 and then 255. With a total of 3
    // it stops after 2.
    FLastRDWRIndex = int(FLastRDWRIndex) < last ? Byte(FLastRDWRIndex + 1) : Byte(255);
    return FLastRDWRIndex;
}

bool THART_QelGeneric::RDCalTableItemForBatch()
{
    return FLastRDWRIndex == 255 ? true : RdSensCalTableItem(FLastRDWRIndex);
}

// Uses FLastRDWRNewIndex and not the cursor, because the item to read back may have another index
// than the one that was sent.
bool THART_QelGeneric::RDCalTableItemForBatchNewIndex()
{
    return RdSensCalTableItem(FLastRDWRNewIndex);
}

bool THART_QelGeneric::WRCalTableItemForBatch()
{
    return FLastRDWRIndex == 255 ? true : WrSensCalTableItem(FLastRDWRIndex, false);
}

// Differs from WRCalTableItemForBatch only in the flag given to WrSensCalTableItem. It has a
// method of its own because AddQuery cannot pass arguments.
bool THART_QelGeneric::WRCalTableItemForBathcLearn()
{
    return FLastRDWRIndex == 255 ? true : WrSensCalTableItem(FLastRDWRIndex, true);
}

bool THART_QelGeneric::DelCalTableItemForBatch()
{
    return DelSensCalTableItem(FLastRDWRIndex);
}

void THART_QelGeneric::PrepareCalTableReadBatch()
{
    FBatchList.Clear();
    // Setting the cursor while building is enough here, as this list holds no other walk that
    // could move it before the first item.
    FLastRDWRIndex = 0;
    AddBatchListItem([this] { return RDCalTableItemForBatch(); },
                     [this] { return NextCalTableItemIndexForReadBatch(); });
}

// Meant to be appended to other steps. The cursor is therefore reset by a step of the list, since
// a walk placed earlier would leave it at 255.
void THART_QelGeneric::AddBatchTo_CalTableReadBatch()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return RDCalTableItemForBatch(); },
                     [this] { return NextCalTableItemIndexForReadBatch(); });
}

void THART_QelGeneric::PrepareCalTableWriteBatch()
{
    FBatchList.Clear();
    FLastRDWRIndex = 0;
    // Asked while building: a device already in calibration mode is not sent into it again.
    if (!DeviceIsCalMode())
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddBatchListItem([this] { return WRCalTableItemForBatch(); },
                     [this] { return NextCalTableItemIndexForWriteBatch(); });
    // With the automatic exit off, the device is left in calibration mode, so that several
    // calibration batches can follow each other without entering it anew.
    if (FSensorCalibAutoExitOn)
        AddQuery(&THART_QelGeneric::ExitRemote);
}

void THART_QelGeneric::AddBatchTo_CalTableWriteBatch()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        return bcc_PassThis;
    });
    if (!DeviceIsCalMode())
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddBatchListItem([this] { return WRCalTableItemForBatch(); },
                     [this] { return NextCalTableItemIndexForWriteBatch(); });
    if (FSensorCalibAutoExitOn)
        AddQuery(&THART_QelGeneric::ExitRemote);
}

// The order matters: the item is written, the sensor information is cleared on a first
// calibration, and only then is the item read back. The status read comes last, after the remote
// mode has been left if the automatic exit is on.
void THART_QelGeneric::PrepareCalTableOneItemWriteBatch(Byte item_index, bool LearnModeOn, bool FirstCalib)
{
    FBatchList.Clear();
    FLastRDWRIndex = item_index;
    if (!DeviceIsCalMode())
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    if (LearnModeOn)
        AddQuery(&THART_QelGeneric::WRCalTableItemForBathcLearn);
    else
        AddQuery(&THART_QelGeneric::WRCalTableItemForBatch);
    if (FirstCalib)
        AddQuery(&THART_QelGeneric::ClearSensorInfo_FirstCalib);
    AddQuery(&THART_QelGeneric::RDCalTableItemForBatchNewIndex);
    if (FSensorCalibAutoExitOn)
        AddQuery(&THART_QelGeneric::ExitRemote);
    AddBatchTo_GetDeviceStatusBatch();
}

void THART_QelGeneric::PrepareCalTableOneItemDelBatch(Byte item_index)
{
    FBatchList.Clear();
    // No walk follows, so the cursor stays on this item until DelCalTableItemForBatch uses it.
    FLastRDWRIndex = item_index;
    if (!DeviceIsCalMode())
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddQuery(&THART_QelGeneric::DelCalTableItemForBatch);
    if (FSensorCalibAutoExitOn)
        AddQuery(&THART_QelGeneric::ExitRemote);
}

void THART_QelGeneric::PrepareCalTableRestoreBatch()
{
    FBatchList.Clear();
    if (!DeviceIsCalMode())
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddQuery(&THART_QelGeneric::RestoreSensCalTable);
    if (FSensorCalibAutoExitOn)
        AddQuery(&THART_QelGeneric::ExitRemote);
}

void THART_QelGeneric::PrepareClearSensorInfoClearOnlyBatch()
{
    FBatchList.Clear();
    if (!DeviceIsCalMode())
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddQuery(&THART_QelGeneric::ClearSensorInfo_ClearOnly);
    if (FSensorCalibAutoExitOn)
        AddQuery(&THART_QelGeneric::ExitRemote);
}

void THART_QelGeneric::PrepareClearSensorInfoFirstCalibBatch()
{
    FBatchList.Clear();
    if (!DeviceIsCalMode())
        AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddQuery(&THART_QelGeneric::ClearSensorInfo_FirstCalib);
    if (FSensorCalibAutoExitOn)
        AddQuery(&THART_QelGeneric::ExitRemote);
}

// ---------------------------------------------------------------------------------------------------------
// Polling parameters

Byte THART_QelGeneric::MarkPollingParamsForRead()
{
    // Tested again although AddBatchTo_ReadPollingParameters has tested it, because the holder can
    // be removed between building and running. bcc_NextGroup then skips the read and the taking of
    // values.
    if (!FPollingParameterHolder)
        return bcc_NextGroup;
    // The polling read borrows the check marks of the whole parameter table. Marks set for another
    // purpose do not survive it, and without the clearing their parameters would be read as well.
    ClearParamTableChecked();
    // Must be emptied before the read, or TakePollingParamValues would take an answer of an
    // earlier cycle for a fresh one.
    FParamReadInCycle.fill(false);
    TPollingParamItems* table = FPollingParameterHolder->PollingParameterTable();
    for (int i = 0; i < table->Count(); ++i) {
        const TPollingParamItem* row = table->GetItem(i);
        if (row->UplDwnl() && ValidParamIndex(row->NumberID()))
            FParamTable[size_t(row->NumberID())].Checked = row->Checked();
    }
    if (GetFirstCheckedParam() != 255)
        return bcc_PassThis;
    // Nothing is read in this cycle, so no row may keep the valid mark of an earlier one.
    bool anyValid = false;
    for (int i = 0; i < table->Count(); ++i)
        anyValid = anyValid || table->GetItem(i)->ValidValue();
    // Called only when some row is marked valid, so idle cycles leave the table untouched.
    if (anyValid)
        table->ClearAllItemValidState();
    return bcc_NextGroup;
}

// Runs after the read and copies the answers from the parameter table into the rows.
Byte THART_QelGeneric::TakePollingParamValues()
{
    if (!FPollingParameterHolder)
        return bcc_PassThis;
    TPollingParamItems* table = FPollingParameterHolder->PollingParameterTable();
    // Brackets the loop so that its many row changes are handled as one update; each path from
    // here must reach EndUpdate.
    table->BeginUpdate();
    for (int i = 0; i < table->Count(); ++i) {
        TPollingParamItem* row = table->GetItem(i);
        const int number = row->NumberID();
        // Only a value read in this cycle counts as valid; a row not read keeps its last value, marked
        // not valid.
        const bool fresh = row->UplDwnl() && ParamReadInCycle(number);
        if (fresh) {
            const THART_QelGenericParamItem& entry = FParamTable[size_t(number)];
            row->SetValue(entry.Value);
            row->SetValueUnitCode(entry.DimCode);
            // For code 0 no unit text is looked up, and the row keeps the text it had.
            if (entry.DimCode != 0)
                row->SetValueUnitStr(GetDim(entry.DimCode));
        }
        row->SetValidValue(fresh);
    }
    table->EndUpdate();
    return bcc_PassThis;
}

void THART_QelGeneric::AddBatchTo_ReadPollingParameters()
{
    // With no row ticked nothing is appended, not even the separator. Rows ticked after the list
    // was built are picked up only if another row was ticked at that time.
    if (!FPollingParameterHolder || !FPollingParameterHolder->PollingParameterTable()->IsAnyUplDwnlChecked())
        return;
    AddBatchListItem({}, {}, [this] { return MarkPollingParamsForRead(); });
    AddBatchTo_ParamsRDBatch();
    AddBatchListItem({}, {}, [this] { return TakePollingParamValues(); });
    // Closes the group, so that bcc_NextGroup from MarkPollingParamsForRead lands behind these
    // steps and not behind steps added later by others.
    AddBatchListItem({}, {}, {}, [this] { return CommandSeparatorForBatch(); });
}

void THART_QelGeneric::AddBatchTo_ReadPollingParametersIfEnabledRead()
{
    if (FEnabledReadPollingParametersAtPolling)
        AddBatchTo_ReadPollingParameters();
}
