// THART_QelGeneric: construction, the parameter and sensor tables, the maker commands' builders and decoders,
// and the command names. The batches are in HARTQelGenericBatches.cpp.
#include "drivers/HARTQelGeneric.h"

#include "drivers/HARTQelGenMBlock.h"
#include "drivers/PollingParameterHolder.h"
#include "platform/SysUtils.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Answer sizes: the error and status words, then the command's fields.
constexpr int ErrStatSize = 4;

// The context has to match the one in the QT_TRANSLATE_NOOP marks further down, otherwise the
// lookup finds no translation and returns the English text.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("THART_QelGeneric", aText);
}

} // namespace

// Limits a finite double to the range of a single: 1e39 becomes FLT_MAX and -1e39 becomes
// -FLT_MAX. Converting such a value directly would be undefined in C++. Infinities and NaN are not
// limited and pass through the conversion.
Single THART_QelGeneric::ToWireSingle(double aValue)
{
    if (std::isfinite(aValue) && std::fabs(aValue) > double(FLT_MAX))
        return aValue > 0 ? FLT_MAX : -FLT_MAX;
    return Single(aValue);
}

// ---------------------------------------------------------------------------------------------------------
// Construction

THART_QelGeneric::~THART_QelGeneric()
{
    FreeAndNil(FVMTTable);
    FreeAndNil(FVMTAtDevice);
    FreeAndNil(FPollingParameterHolder);
}

void THART_QelGeneric::AfterConstruction()
{
    THART_Generic::AfterConstruction();
    // -1 is no parameter number, so RdSpecP00Param sends nothing until a valid one is set.
    FP00NumberID = -1;
    FSpecP00ParamItem.Checked = false;
    FDeviceIdentificationData->SetFactoryID(QelmaroFactoryID);
    FVMTTable = Create<TVMTHolder>(this);
    FVMTTable->SetTableMaxSize(32);
    FVMTTable->SetTableSize(0);
    // Each unit with its code, so that a pair the device answers for in these units is named as the table names them.
    FVMTTable->SetInputAndOutputDimUnit(QStringLiteral("m"), 45, QStringLiteral("m3"), 43);
    FVMTAtDevice = Create<TVMTHolder>(this);
    // The copy is taken after the units are set, so both tables name them alike, and before the
    // size limit is lifted, so that the lifted limit stays with this table.
    FVMTAtDevice->Assign(FVMTTable);
    // It holds what the device reported, whatever the table takes.
    FVMTAtDevice->SetTableMaxSize(-1);
    FUserRemoteModeSettings = {tRemMEnT_NormalMode};
    FPollingParameterHolder = Create<TPollingParameterHolder>(this);
    FEnabledReadPollingParametersAtPolling = true;
}

// Brings the object back to the state before any answer: parameter values, both tables, passwords
// and the sensor table are cleared. The table objects themselves stay and are only emptied, and
// they may still be absent here.
void THART_QelGeneric::Init()
{
    THART_Generic::Init();
    FSensorCalibAutoExitOn = false;
    FParamTable = {};
    FParamReadInCycle.fill(false);
    if (FVMTTable)
        FVMTTable->DelAllItems();
    if (FVMTAtDevice) {
        FVMTAtDevice->DelAllItems();
        FVMTAtDevice->SetValidState(false);
    }
    FPassword = 0;
    FNewPassword = 0;
    FFactoryResetPsw = 0;
    FFactoryResetMode = 0;
    FFactoryReset_SecurityLevel = -1;
    FSensorTable = {};
    FRemoteModeIndex = 0;
    FRemoteModeIndexLast = 0;
    // An answer that comes after a reset is no longer taken as the confirmation of an earlier
    // change of the device ID.
    FDevIDChangePending = false;
}

QString THART_QelGeneric::GetClassName() const
{
    return QStringLiteral("HART_QelGeneric");
}

THART_GenericMeasBlock* THART_QelGeneric::AllocMeasBlock()
{
    return Create<THART_QelGenericMeasBlock>();
}

THART_QelGenericMeasBlock* THART_QelGeneric::GetMeasBlock() const
{
    // The cast is unchecked. It holds because AllocMeasBlock creates this type; a class that
    // allocates another block must derive it from THART_QelGenericMeasBlock.
    return static_cast<THART_QelGenericMeasBlock*>(FMeasBlock);
}

// ---------------------------------------------------------------------------------------------------------
// Parameter table

THART_QelGenericParamItem THART_QelGeneric::GetParam(int index) const
{
    // A number outside the table gives a default item, which looks like an entry not yet read. The
    // overload with a reference tells the two cases apart and leaves its item untouched on
    // failure.
    return ValidParamIndex(index) ? FParamTable[size_t(index)] : THART_QelGenericParamItem();
}

bool THART_QelGeneric::GetParam(int index, THART_QelGenericParamItem& Item) const
{
    if (!ValidParamIndex(index))
        return false;
    Item = FParamTable[size_t(index)];
    return true;
}

// Changes only the table here. The value reaches the device when WrParam is called for the same
// number, and the next answer for that parameter overwrites it.
void THART_QelGeneric::SetParam(int index, double value)
{
    if (ValidParamIndex(index))
        FParamTable[size_t(index)].Value = value;
}

void THART_QelGeneric::SetParamStatus(int index, const QString& text)
{
    if (ValidParamIndex(index))
        FParamTable[size_t(index)].Status = text;
}

void THART_QelGeneric::SetParamChecked(int index, bool checked)
{
    if (ValidParamIndex(index))
        FParamTable[size_t(index)].Checked = checked;
}

int THART_QelGeneric::GetParamCheckedNum() const
{
    int n = 0;
    for (const THART_QelGenericParamItem& item : FParamTable)
        n += item.Checked ? 1 : 0;
    return n;
}

void THART_QelGeneric::ClearParamTableChecked()
{
    for (THART_QelGenericParamItem& item : FParamTable)
        item.Checked = false;
}

Byte THART_QelGeneric::GetFirstCheckedParam() const
{
    // 255 wraps to 0 when GetNextCheckedParam adds one in a byte, so the search begins with the
    // first entry.
    return GetNextCheckedParam(255);
}

Byte THART_QelGeneric::GetNextCheckedParam(Byte lastindex) const
{
    // The search starts behind the given entry, so passing each result back in visits the checked
    // entries in ascending order. After 3 it begins at 4.
    for (int i = Byte(lastindex + 1); i < QelGenericParamCount; ++i)
        if (FParamTable[size_t(i)].Checked)
            return Byte(i);
    // 255 means that no further entry is checked. Callers must test for it before using the result
    // as an index.
    return 255;
}

Byte THART_QelGeneric::GetLastCheckedParam() const
{
    for (int i = 50; i >= 0; --i)
        if (FParamTable[size_t(i)].Checked)
            return Byte(i);
    // 0 is returned both when entry 0 is the last one checked and when none is. GetParamCheckedNum
    // tells which.
    return 0;
}

bool THART_QelGeneric::ParamReadInCycle(int index) const
{
    return ValidParamIndex(index) && FParamReadInCycle[size_t(index)];
}

// ---------------------------------------------------------------------------------------------------------
// Status questions and sensor table

bool THART_QelGeneric::DeviceIsLocked() const
{
    return StatusBit(6);
}

bool THART_QelGeneric::DeviceIsCalMode() const
{
    return StatusBit(13);
}

bool THART_QelGeneric::DeviceIsSupportedWriteDevIDCmd140() const
{
    return false;
}

Byte THART_QelGeneric::GetFactoryResetState() const
{
    // The level is kept as -1 until the device answers a reset, and that is reported as 255.
    // FactoryReset sets it back to -1 with each request.
    return FFactoryReset_SecurityLevel == -1 ? Byte(255) : Byte(FFactoryReset_SecurityLevel);
}

THART_QelGenSENSItem THART_QelGeneric::GetSensorCalibItem(int index, Byte& total) const
{
    // The count the device reported is given even when the index is outside the table and the item
    // returned is empty.
    total = FSensorTable.Total;
    if (index < 0 || index >= QelSensorTableItemCount)
        return {};
    return FSensorTable.Items[size_t(index)];
}

void THART_QelGeneric::SetSensorCalibItem(int index, Single uncal, Single output)
{
    if (index < 0 || index >= 8)
        return;
    // Only the two values sent by WrSensCalTableItem are set. Status, units and index of the item
    // stay as the last answer left them.
    FSensorTable.Items[size_t(index)].UnCal = uncal;
    FSensorTable.Items[size_t(index)].Output = output;
}

// ---------------------------------------------------------------------------------------------------------
// Builders

bool THART_QelGeneric::BeginMakerCommand(Byte aCmd)
{
    // The maker commands go to the long address. Without a valid one no frame is begun, and the
    // callers return before they change their record of the last request.
    if (!LAddressIsValid())
        return false;
    BeginLongSlaveFrame(FLaddress, aCmd);
    return true;
}

bool THART_QelGeneric::SendMakerCommand(Byte aCmd)
{
    // For commands without data bytes. The frame is closed only if it was begun.
    return BeginMakerCommand(aCmd) && EndLongSlaveFrame();
}

bool THART_QelGeneric::RdDevVar_Vol()
{
    return SendMakerCommand(128);
}

bool THART_QelGeneric::RdDevVar_Flow()
{
    return SendMakerCommand(129);
}

// Sends the password in BCD, unlike FactoryReset, which sends its own as a plain 16-bit number.
// The mode byte alone tells entering, leaving and cancelling apart.
bool THART_QelGeneric::EnterExit(Word psw, Byte mode)
{
    if (!BeginMakerCommand(130))
        return false;
    // The mode being left is remembered for GetCommandNameStr: after the factory calibration mode
    // an exit is named as leaving calibration, otherwise as leaving programming.
    FRemoteModeIndexLast = FRemoteModeIndex;
    // Process_ENTEREXIT reads the mode from here to know what was answered, so it is set with the
    // request and not with the answer.
    FRemoteModeIndex = mode;
    Put16bitBCD(psw);
    Put8bit(mode);
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::EnterRemote()
{
    // These wrappers differ only in the mode byte. All send FPassword, which Process_WRITEPASSWORD
    // replaces once the device has taken a new one.
    return EnterExit(FPassword, QelRemoteEnter);
}
bool THART_QelGeneric::ExitRemote()
{
    return EnterExit(FPassword, QelRemoteExit);
}
bool THART_QelGeneric::CancelRemote()
{
    return EnterExit(FPassword, QelRemoteCancel);
}
bool THART_QelGeneric::EnterFactCalMode()
{
    return EnterExit(FPassword, QelRemoteFactCal);
}
bool THART_QelGeneric::EnterSensCalMode()
{
    return EnterExit(FPassword, QelRemoteSensAndDiag);
}

bool THART_QelGeneric::RdParam(int item)
{
    if (!ValidParamIndex(item) || !BeginMakerCommand(131))
        return false;
    // With the flag off, DecodeParamAnswer puts the answer into the parameter table. A flag left
    // over from RdSpecP00Param would send it to the separate item.
    FSpecP00ParamItem.Checked = false;
    // AnswerMatchesRequest compares the number echoed by the device with this one, and the decoder
    // uses it to choose the table entry.
    FLastRDWRIndex = Byte(item);
    Put8bit(Byte(item));
    return EndLongSlaveFrame();
}

// Sends the same command as RdParam. Only the flag set here makes the decoder keep the value in
// FSpecP00ParamItem, so an edited value in the table is not overwritten.
bool THART_QelGeneric::RdSpecP00Param()
{
    if (!ValidParamIndex(FP00NumberID) || !BeginMakerCommand(131))
        return false;
    FSpecP00ParamItem.Checked = true;
    FLastRDWRIndex = Byte(FP00NumberID);
    Put8bit(Byte(FP00NumberID));
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::WrParam(int item)
{
    if (!ValidParamIndex(item) || !BeginMakerCommand(132))
        return false;
    // A write outside the first-parameter group answers into the table, also after a group that broke off.
    FSpecP00ParamItem.Checked = false;
    FLastRDWRIndex = Byte(item);
    Put8bit(Byte(item));
    // Always a single, also for an entry whose attribute says integer.
    PutFloat(ToWireSingle(FParamTable[size_t(item)].Value));
    if (!EndLongSlaveFrame())
        return false;
    // Recorded only once the frame was completed, so a write that could not be sent does not wait
    // for a confirmation.
    FParameterWrite.Sent(item);
    return true;
}

bool THART_QelGeneric::LdDefault(Byte mode)
{
    if (!BeginMakerCommand(135))
        return false;
    Put8bit(mode);
    return EndLongSlaveFrame();
}

// Pairs are numbered from 1 on the wire, while the tables count from 0. Number 0 asks for the
// table size and starts a new read of the whole table.
bool THART_QelGeneric::RdVMTPair(Byte item)
{
    if (!BeginMakerCommand(133))
        return false;
    FLastRDWRIndex = item;
    Put8bit(item);
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::WrVMTPair(Byte item)
{
    // Number 0 names no pair and is refused here. Pair 1 is item 0 of the table. The item is
    // looked up before the frame is begun, so a missing one sends nothing.
    TVMTItem* pair = item == 0 ? nullptr : FVMTTable->GetItem(item - 1);
    if (!pair || !BeginMakerCommand(134))
        return false;
    FLastRDWRIndex = item;
    Put8bit(item);
    PutFloat(pair->InputValue());
    PutFloat(pair->OutputValue());
    return EndLongSlaveFrame();
}

// Ends a table with a pair of zeros one place behind the last: a table of 5 pairs gets number 6.
// Process_WRVMTPAIR takes the answer to it as the end of the write.
bool THART_QelGeneric::WrVMTZeroItem()
{
    // A table read in part is not written (the batch's first step passed its pairs).
    if (FVMTTable->ReadInPart())
        return true;
    const int closing = FVMTTable->GetTableSize() + 1;
    // The pair number travels in one byte.
    if (FVMTTable->TableIsFull() || closing > 255 || !BeginMakerCommand(134))
        return false;
    FLastRDWRIndex = Byte(closing);
    Put8bit(Byte(closing));
    PutFloat(0.0f);
    PutFloat(0.0f);
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::WritePassword()
{
    if (!BeginMakerCommand(139))
        return false;
    // Only the new password is sent. FPassword keeps the old one until the answer reports no
    // error, so a refused change does not lock out the next EnterRemote.
    Put16bitBCD(FNewPassword);
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::WriteQelDevIDCmd140(Word aAccessCode, Cardinal aNewDevID)
{
    // Process_WRITEDEVID compares the answer with this value. 0 asks the device to choose its ID
    // itself.
    FNewDeviceDevID = aNewDevID;
    if (!BeginMakerCommand(140))
        return false;
    // The access code is left out altogether when it is 0, so the request has three data bytes
    // without it and five with it.
    if (aAccessCode != 0)
        Put16bit(aAccessCode);
    Put24bit(aNewDevID);
    if (!EndLongSlaveFrame())
        return false;
    // The identity keeps the present id until the device confirms the new one (Process).
    FDevIDChangePending = true;
    // Process goes back to this ID when the change is not confirmed. It is taken from the address
    // in use, the one the device answered at until now.
    FDevIDBeforeChange = FLaddress.DeviceID();
    return true;
}

bool THART_QelGeneric::RdSensCalTableItem(Byte item)
{
    if (!BeginMakerCommand(150))
        return false;
    FLastRDWRIndex = item;
    Put8bit(item);
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::WrSensCalTableItem(Byte item, bool learn)
{
    if (!BeginMakerCommand(151))
        return false;
    // The table slot is the remainder by 8, while the item number goes out in full: item 10 sends
    // the values of slot 2. The answer is stored by slot.
    const Byte slot = Byte(item % 8);
    FLastRDWRIndex = slot;
    // Learning is requested by adding 128 to the item number, so item 3 goes out as 131. Both
    // values are sent in either case.
    Put8bit(learn ? Byte(item + 128) : item);
    PutFloat(FSensorTable.Items[slot].UnCal);
    PutFloat(FSensorTable.Items[slot].Output);
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::DelSensCalTableItem(Byte index)
{
    if (!BeginMakerCommand(152))
        return false;
    FLastRDWRIndex = index;
    Put8bit(index);
    return EndLongSlaveFrame();
}

// Index 255 names no single item but asks for the table to be restored.
bool THART_QelGeneric::RestoreSensCalTable()
{
    return DelSensCalTableItem(255);
}

bool THART_QelGeneric::ClearSensorInfo(Byte mode)
{
    if (!BeginMakerCommand(153))
        return false;
    Put8bit(mode);
    return EndLongSlaveFrame();
}

bool THART_QelGeneric::ClearSensorInfo_ClearOnly()
{
    return ClearSensorInfo(0);
}
bool THART_QelGeneric::ClearSensorInfo_FirstCalib()
{
    return ClearSensorInfo(1);
}

bool THART_QelGeneric::FactoryReset(Word FactoryPSW, Byte mode)
{
    // Cleared before the address is checked, so a level from an earlier reset cannot be taken for
    // the answer to this one, even if nothing is sent.
    FFactoryReset_SecurityLevel = -1;
    FFactoryResetMode = mode;
    FFactoryResetPsw = FactoryPSW;
    if (!BeginMakerCommand(191))
        return false;
    Put8bit(mode);
    Put16bit(FactoryPSW);
    return EndLongSlaveFrame();
}

// ---------------------------------------------------------------------------------------------------------
// Answers

TComError THART_QelGeneric::Process(const Byte* Buffer, int Count)
{
    // The flag counts for a single answer and is cleared at once. Whatever is processed next, a
    // changed address is not expected a second time.
    const bool idChange = FDevIDChangePending && FCmdTransmitted == 140;
    FDevIDChangePending = false;
    bool chosenByDevice = false;
    Cardinal answeredAt = 0;
    TComError result = THART_Generic::Process(Buffer, Count);
    if (idChange && result == cerr_FRAMEERROR && FFerror == hferr_LADDR) {
        // A device that took the new id at once answers from its new address. Asked for id 0, the device
        // chooses the id itself, so only the address of its answer tells where it went; the id is taken only
        // when the answer's data names that same address.
        chosenByDevice = FNewDeviceDevID == 0;
        answeredAt = FAnswerLaddress.DeviceID();
        // The frame was refused because of its address alone. With the address moved, the same
        // buffer is decoded again, and Process_WRITEDEVID then judges the ID in it.
        FLaddress.SetDeviceID(chosenByDevice ? answeredAt : FNewDeviceDevID);
        result = THART_Generic::Process(Buffer, Count);
    }
    // The general class does not know the maker commands and reports them as unknown. An answer
    // decoded here becomes good; one that was too short keeps the error already set.
    if (result == cerr_UNKOWNCMD) {
        bool decoded = false;
        if (DecodeMakerCommand(FCmdReceived, decoded) && decoded)
            FComError = cerr_OK;
        result = FComError;
    }
    // A parameter write the device answered with a refusal: the write record keeps its reason, so that the
    // write is not told as done where the batch went on past it.
    FLastRefusalRecorded = false;
    // The refusal counts only if no communication error was reported, a response code is present
    // and the frame itself was intact. A damaged frame says nothing about what the device decided.
    if (result == cerr_FRAMEERROR && FCmdReceived == 132 && FHART_ErrorStatus.Com_Error == 0
        && FHART_ErrorStatus.ResponsesCMD != 0 && LastFrameErrorStr() == QLatin1String("OK")
        && FParameterWrite.Running()) {
        FParameterWrite.Refuse(FSpecP00ParamItem.Checked ? FP00NumberID : Integer(FLastRDWRIndex), FHARTErrorStr);
        FLastRefusalRecorded = true;
    }
    // These commands carry range, damping or address values that the parameter table holds too, so
    // the table is brought into line with them.
    if (result == cerr_OK && (FCmdReceived == 6 || FCmdReceived == 15 || FCmdReceived == 34 || FCmdReceived == 35))
        UniversalOutputAnswered();
    // Without a good answer the device keeps the id it is known by.
    if (idChange && chosenByDevice && FDeviceIdentificationData->DevID() != answeredAt)
        FDeviceIdentificationData->SetDevID(FDevIDBeforeChange);
    // Must follow the step above, as it compares with the identity that step may have restored. It
    // also undoes the moved address when the second decoding failed.
    if (idChange && FDeviceIdentificationData->DevID() != FLaddress.DeviceID())
        FLaddress.SetDeviceID(FDevIDBeforeChange);
    return result;
}

bool THART_QelGeneric::AnswerMatchesRequest() const
{
    // The parameter number is echoed after the maker words, in data byte 4. A short answer is its decoder's
    // to refuse. The byte after the pair count of a linearisation pair's answer is not taken as an echo: what
    // devices put there is not known, and a check on it could refuse every pair of a device that answers well.
    const auto echoes = [this](int aAt, int aMinLength) {
        // An answer under the given length counts as a match, so that DecodeParamAnswer refuses it
        // for its length.
        return FInboundDataLength < aMinLength || InboundData()[aAt] == FLastRDWRIndex;
    };
    switch (FCmdReceived) {
    case 131:
    case 132: return echoes(4, 11);
    default: return THART_Generic::AnswerMatchesRequest();
    }
}

// The result says whether the command is one of this class, aDecoded whether its answer could be
// used. For a command not listed aDecoded keeps the caller's value.
bool THART_QelGeneric::DecodeMakerCommand(Word aCmd, bool& aDecoded)
{
    switch (aCmd) {
    case 128: aDecoded = Process_RDDEVVAR_VOL(); break;
    case 129: aDecoded = Process_RDDEVVAR_FLOW(); break;
    case 130: aDecoded = Process_ENTEREXIT(); break;
    case 131: aDecoded = Process_RDPARAM(); break;
    case 132: aDecoded = Process_WRPARAM(); break;
    case 133: aDecoded = Process_RDVMTPAIR(); break;
    case 134: aDecoded = Process_WRVMTPAIR(); break;
    case 135: aDecoded = Process_LDDEFAULT(); break;
    case 139: aDecoded = Process_WRITEPASSWORD(); break;
    case 140: aDecoded = Process_WRITEDEVID(); break;
    case 150: aDecoded = Process_RDSENSCALTABLE(); break;
    case 151: aDecoded = Process_WRSENSCALTABLE(); break;
    case 152: aDecoded = Process_DELSENSCALTABLE(); break;
    case 153: aDecoded = Process_CLEARSENSORINFO(); break;
    case 191: aDecoded = Process_FACTORYRESET(); break;
    default: return false;
    }
    return true;
}

// Reads four bytes without a check: the error word, then the status word. Callers must have tested
// the answer's length first.
void THART_QelGeneric::StoreErrStat()
{
    const Byte* d = InboundData();
    FErrStat.error = GetU16(d);
    FErrStat.status = GetU16(d + 2);
}

// Opens the update of the block and leaves it open; the caller adds its own fields and has to call
// EndUpdate. The unit code is in byte 4 and the value in bytes 5 to 8.
void THART_QelGeneric::BeginDevVarAnswer(THART_QelGenericMeasBlock* block, const Byte* d)
{
    // Commands 128 and 129 open alike: the maker words, then the primary value with its unit.
    StoreErrStat();
    block->BeginUpdate();
    block->SetValidState(true);
    block->SetES(FErrStat);
    block->SetPVUnitANDUnitCode(GetDim(d[4]), d[4]);
    block->SetPV(SwapFloat(d + 5));
    block->SetPVValidStateNonNAN(!IsNaNSwapFloat(d + 5));
}

bool THART_QelGeneric::Process_RDDEVVAR_VOL()
{
    // The last field, the current, ends at data byte 21, so 22 bytes are needed.
    if (FInboundDataLength < 22)
        return false;
    const Byte* d = InboundData();
    THART_QelGenericMeasBlock* block = GetMeasBlock();
    BeginDevVarAnswer(block, d);
    block->SetLEVUnitANDUnitCode(GetDim(d[9]), d[9]);
    block->SetLEV(SwapFloat(d + 10));
    block->SetLEVPercent(SwapFloat(d + 14));
    block->SetCurrent(SwapFloat(d + 18));
    block->EndUpdate();
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_RDDEVVAR_FLOW()
{
    // The flow answer has two totals in place of percent and current, and the second one ends at
    // data byte 22.
    if (FInboundDataLength < 23)
        return false;
    const Byte* d = InboundData();
    THART_QelGenericMeasBlock* block = GetMeasBlock();
    BeginDevVarAnswer(block, d);
    block->SetLEVUnitANDUnitCode(GetDim(d[9]), d[9]);
    block->SetLEV(SwapFloat(d + 10));
    block->SetTOTUnitANDUnitCode(GetDim(d[14]), d[14]);
    block->SetTOT1(SwapFloat(d + 15));
    block->SetTOT2(SwapFloat(d + 19));
    block->EndUpdate();
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_ENTEREXIT()
{
    if (FInboundDataLength < ErrStatSize)
        return false;
    StoreErrStat();
    // The device keeps what it took in a remote mode only when the mode is left with its consent: the
    // parameters a write confirmed inside it are written once the exit is answered, and not at all after a
    // cancel (or without an answered exit).
    if (FFerror == hferr_NONE) {
        // FRemoteModeIndex still holds the mode of the request just answered. Each mode other than
        // exit and cancel opens a session.
        const bool closing = FRemoteModeIndex == QelRemoteExit || FRemoteModeIndex == QelRemoteCancel;
        // Parameters and the linearisation table are recorded separately, but one remote mode
        // covers both, so both records open and close together.
        for (TParameterWriteRecord* record : {&FParameterWrite, &FTableWrite}) {
            if (closing)
                record->CloseSession(FRemoteModeIndex == QelRemoteExit);
            else
                record->OpenSession();
        }
        // The exchange marks the session's new state and tells whether one was open before. A
        // repeated exit therefore does not report the end of the session a second time.
        const bool wasOpen = std::exchange(FRemoteSessionOpen, !closing);
        if (closing && wasOpen)
            RemoteSessionEnded(FRemoteModeIndex == QelRemoteExit);
    }
    DoChange();
    if (OnEnterSuccess)
        OnEnterSuccess(this, !DeviceIsLocked());
    return true;
}

// Decodes the answers to reads and writes alike, since both bring number, attribute, unit and
// value. What a read or a confirmed write means beyond that is left to the two callers.
bool THART_QelGeneric::DecodeParamAnswer()
{
    if (FInboundDataLength < 11)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    const int index = FLastRDWRIndex;
    // The status is stored before the echoed number is judged, so the entry shows the device's
    // response even if no value is kept.
    if (FSpecP00ParamItem.Checked)
        FSpecP00ParamItem.Status = FHARTErrorStr;
    else if (ValidParamIndex(index))
        FParamTable[size_t(index)].Status = FHARTErrorStr;
    // An echoed number outside the table carries nothing to keep.
    if (d[4] >= QelGenericParamCount || !ValidParamIndex(index)) {
        DoChange();
        return true;
    }
    const Byte attrib = d[5];
    // Attribute 17 marks an unsigned integer, everything else a single. The bytes 00 00 00 05 give
    // 5 as an integer, but about 7e-45 if read as a single. A double holds either kind exactly.
    const double value = attrib == 17 ? double(GetU32(d + 7)) : double(SwapFloat(d + 7));
    // The table entry learns its attribute even when the value itself goes to FSpecP00ParamItem.
    FParamTable[size_t(index)].Attrib = attrib;
    // The echoed number is the request's (AnswerMatchesRequest): the answer belongs to the entry asked for.
    THART_QelGenericParamItem& target =
        FSpecP00ParamItem.Checked && index == FP00NumberID ? FSpecP00ParamItem : FParamTable[size_t(index)];
    target.Attrib = attrib;
    target.Value = value;
    target.Dim = GetDim(d[6]);
    target.DimCode = d[6];
    // Only an answer stored in the table marks the entry as read and passes its value on to the
    // general output data.
    if (&target != &FSpecP00ParamItem) {
        FParamReadInCycle[size_t(index)] = true;
        SharedParameterAnswered(index);
    }
    DoChange();
    return true;
}

bool THART_QelGeneric::IsSharedParameter(int Index) const
{
    const TSharedParameters shared = SharedParameters();
    // A negative index is turned away first, so it cannot match a shared number that is itself
    // negative.
    return Index >= 0
           && (Index == shared.Lower || Index == shared.Upper || Index == shared.Damping || Index == shared.Address);
}

void THART_QelGeneric::SharedParameterAnswered(int Index)
{
    // Carries a parameter's value over to the fields of the universal commands.
    // UniversalOutputAnswered does the reverse, so the same quantity reads alike whichever command
    // brought it.
    const TSharedParameters shared = SharedParameters();
    const THART_QelGenericParamItem& entry = FParamTable[size_t(Index)];
    if (Index == shared.Damping) {
        // The table holds damping in the device's own form, the output data in seconds. Both
        // damping fields have to be set together.
        FOutputInfo.Damping = Single(DampingSecondsOf(entry.Value));
        FDamping = FOutputInfo.Damping;
        FOutputDampingRead = true;
        return;
    }
    // The device answers at the address it took from then on, as after command 6.
    if (Index == shared.Address) {
        // The value is cut to a whole number and held within 0 to 63 before it becomes a byte:
        // 12.7 gives 12, 70 gives 63 and -1 gives 0.
        FDeviceIdentificationData->SetShortAddress(Byte(std::clamp(std::trunc(entry.Value), 0.0, 63.0)));
        return;
    }
    if (Index != shared.Lower && Index != shared.Upper)
        return;
    (Index == shared.Lower ? FOutputInfo.LowerRangeValue : FOutputInfo.UpperRangeValue) = Single(entry.Value);
    // The range values are in the range's unit.
    if (entry.DimCode != 0) {
        FOutputInfo.PVrangeUnitCode = entry.DimCode;
        FOutputInfo.PVrangeUnit = GetDim(entry.DimCode);
    }
}

void THART_QelGeneric::UniversalOutputAnswered()
{
    const TSharedParameters shared = SharedParameters();
    // A shared parameter this device does not have is passed over. Unit 0 means the command
    // brought no unit, so the entry keeps its own. The entry is not marked as read in the cycle.
    const auto take = [this](Integer Index, double Value, Byte Unit) {
        if (!ValidParamIndex(Index))
            return;
        THART_QelGenericParamItem& entry = FParamTable[size_t(Index)];
        entry.Value = Value;
        if (Unit != 0) {
            entry.DimCode = Unit;
            entry.Dim = GetDim(Unit);
        }
        entry.Status = FHARTErrorStr;
    };
    const auto damping = [&] {
        // Tested here as well, because the table is indexed for the present value before the
        // helper above can turn the number away.
        if (ValidParamIndex(shared.Damping))
            take(shared.Damping, DampingParameterOf(FOutputInfo.Damping, FParamTable[size_t(shared.Damping)].Value), 0);
    };
    switch (FCmdReceived) {
    case 15:
        take(shared.Lower, FOutputInfo.LowerRangeValue, FOutputInfo.PVrangeUnitCode);
        take(shared.Upper, FOutputInfo.UpperRangeValue, FOutputInfo.PVrangeUnitCode);
        damping();
        break;
    case 34: damping(); break;
    case 6: take(shared.Address, FDeviceIdentificationData->ShortAddress(), 0); break;
    // Command 35 brings its range in FPVRangeValue, so the values are taken from there and not
    // from FOutputInfo as for command 15.
    case 35:
        take(shared.Lower, FPVRangeValue.Lower, FPVRangeValue.RangeUnitCode);
        take(shared.Upper, FPVRangeValue.Upper, FPVRangeValue.RangeUnitCode);
        break;
    default: break;
    }
}

bool THART_QelGeneric::Process_RDPARAM()
{
    if (!DecodeParamAnswer())
        return false;
    // Values read for FSpecP00ParamItem are not reported, and neither are those from an answer
    // with a frame error.
    if (FFerror == hferr_NONE && !FSpecP00ParamItem.Checked && ValidParamIndex(FLastRDWRIndex))
        ParameterReadFromDevice(FLastRDWRIndex);
    return true;
}

bool THART_QelGeneric::Process_WRPARAM()
{
    if (!DecodeParamAnswer())
        return false;
    // Only an answer that came whole confirms the value written; one that warns the value was set to the nearest
    // the device can hold says the value in it is not the one sent.
    if (FFerror == hferr_NONE) {
        // Marks the write as confirmed, not yet as kept: the session is closed when the answer to
        // leaving the remote mode arrives.
        FParameterWrite.Confirm(FLastRDWRIndex);
        if (FHART_ErrorStatus.ResponsesCMD == 8)
            FParameterWrite.TakenNearest(FSpecP00ParamItem.Checked ? FP00NumberID : Integer(FLastRDWRIndex));
    }
    return true;
}

bool THART_QelGeneric::DecodeVMTAnswer(bool aWrite)
{
    // Byte 4 holds the pair count, 6 and 11 the unit codes, and the two values follow their units.
    // The second value ends at byte 15.
    if (FInboundDataLength < 16)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    // Only a read sizes the table being edited. While a table is written, the count in the answer
    // is the device's own and must not cut or extend the pairs still to be sent.
    if (!aWrite)
        FVMTTable->SetTableSize(d[4]);
    FVMTTable->SetValidState(true);
    // A read begins with the size (pair 0) and brings the pairs in order: until its last pair the table is the
    // device's only in part.
    const auto countRead = [&](TVMTHolder* aTable) {
        if (aWrite)
            return;
        if (FLastRDWRIndex == 0)
            aTable->StartPartRead();
        else
            aTable->PairsReadUpTo(FLastRDWRIndex);
    };
    countRead(FVMTTable);
    // A pair is named in the units as the table names them (the window's "m3" where the unit table says "cum"), so
    // that a pair read or written reads as the others and as the pages.
    const QString inputName = FVMTTable->InputDimNameOf(d[6], GetDim(d[6]));
    const QString outputName = FVMTTable->OutputDimNameOf(d[11], GetDim(d[11]));
    // Used for both tables, so that the edited pair and the device's pair get the same names,
    // values and status from one answer.
    const auto take = [&](TVMTItem* aPair) {
        aPair->BeginUpdate();
        // The pair answered for is the device's pair of that place: its number is the place.
        aPair->SetNoIndex(FLastRDWRIndex);
        aPair->SetStatus(FHARTErrorStr);
        aPair->SetInputDimUnit(inputName, d[6]);
        aPair->SetInputValue(SwapFloat(d + 7));
        aPair->SetOutputDimUnit(outputName, d[11]);
        aPair->SetOutputValue(SwapFloat(d + 12));
        aPair->SetValueOkValid(true);
        aPair->EndUpdate();
    };
    // A closing-pair answer (an index behind the table) finds no pair and changes none.
    TVMTItem* pair = FLastRDWRIndex == 0 ? nullptr : FVMTTable->GetItem(FLastRDWRIndex - 1);
    // After a write the edited pair is updated only if the device does not count more pairs than
    // the table has. With 5 pairs here and 6 reported, it stays as entered.
    if (pair && (!aWrite || FVMTTable->GetTableSize() >= d[4]))
        take(pair);
    // The device's table: the size it answers with, a write's too, and the pair it answered for.
    FVMTAtDevice->BeginUpdate();
    // The size is set before the pair is looked up, so that a pair the device has just added can
    // be found.
    FVMTAtDevice->SetTableSize(d[4]);
    FVMTAtDevice->SetValidState(true);
    countRead(FVMTAtDevice);
    if (TVMTItem* held = FLastRDWRIndex == 0 ? nullptr : FVMTAtDevice->GetItem(FLastRDWRIndex - 1))
        take(held);
    FVMTAtDevice->EndUpdate();
    DoChange();
    return true;
}

void THART_QelGeneric::DropUnsentTable()
{
    // Replaces the edited pairs with those last reported by the device, which DecodeVMTAnswer
    // keeps up to date with reads and writes.
    FVMTTable->TakePairsOf(*FVMTAtDevice);
}

bool THART_QelGeneric::Process_RDVMTPAIR()
{
    return DecodeVMTAnswer(false);
}

bool THART_QelGeneric::Process_WRVMTPAIR()
{
    if (!DecodeVMTAnswer(true))
        return false;
    // The table is written with its last pair: the closing one, or the last of a full table.
    const int size = FVMTTable->GetTableSize();
    // With 5 pairs the write ends at number 6, the closing pair. A full table of 32 ends at number
    // 32, as no closing pair is sent for it.
    if (FFerror == hferr_NONE
        && (FLastRDWRIndex == size + 1 || (FLastRDWRIndex == size && FVMTTable->TableIsFull()))) {
        // The table is recorded as one unit under number 0, not pair by pair, so it counts as
        // written only when its end was confirmed.
        FTableWrite.Confirm(0);
        // The device holds the table written, whole.
        FVMTTable->SetPairsReadInPart(-1);
        FVMTAtDevice->SetPairsReadInPart(-1);
    }
    return true;
}

bool THART_QelGeneric::Process_LDDEFAULT()
{
    if (FInboundDataLength < ErrStatSize)
        return false;
    StoreErrStat();
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_WRITEPASSWORD()
{
    if (FInboundDataLength < ErrStatSize)
        return false;
    StoreErrStat();
    // The stored password changes only if the device's error word is 0. Otherwise the next
    // EnterExit goes on using the old one.
    if (FErrStat.error == 0)
        FPassword = FNewPassword;
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_WRITEDEVID()
{
    // Four bytes of error and status words, then the 24-bit ID.
    if (FInboundDataLength < 7)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    const Cardinal answered = GetU24(d + 4);
    // An id of 0 would leave the device without a usable address unless that mode is on.
    const bool usable = answered != 0 || FDevIDPossibleZero;
    // The ID has to be the one asked for, unless 0 left the choice to the device. Asked for 5 and
    // told 7, nothing is changed here, and Process puts back an address it had moved.
    if (usable && (answered == FNewDeviceDevID || FNewDeviceDevID == 0)) {
        // Identity and address change together, since Process takes a difference between them as a
        // change that failed.
        FDeviceIdentificationData->SetDevID(answered);
        FLaddress.SetDeviceID(answered);
    }
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_RDSENSCALTABLE()
{
    if (FInboundDataLength < 20)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    FSensorTable.Total = d[4];
    // Items are stored by the slot asked for, and the index the device reports is kept beside
    // them. A request beyond the table updates just the total.
    if (FLastRDWRIndex < QelSensorTableItemCount) {
        THART_QelGenSENSItem& item = FSensorTable.Items[FLastRDWRIndex];
        item.Status = FHARTErrorStr;
        item.Index = d[5];
        item.Dim = GetDim(d[6]);
        item.UnCal = SwapFloat(d + 7);
        item.Output = SwapFloat(d + 11);
        item.ExtraDim = GetDim(d[15]);
        item.Extra = SwapFloat(d + 16);
    }
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_WRSENSCALTABLE()
{
    if (FInboundDataLength < 6)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    FSensorTable.Total = d[4];
    if (FLastRDWRIndex < QelSensorTableItemCount) {
        FSensorTable.Items[FLastRDWRIndex].Status = FHARTErrorStr;
        FSensorTable.Items[FLastRDWRIndex].Index = d[5];
    }
    // The place the device reports may differ from the slot sent, so it is kept apart from
    // FLastRDWRIndex for the caller.
    FLastRDWRNewIndex = d[5];
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_DELSENSCALTABLE()
{
    if (FInboundDataLength < 5)
        return false;
    StoreErrStat();
    // Only the count is updated. The items keep their earlier values until they are read again.
    FSensorTable.Total = InboundData()[4];
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_CLEARSENSORINFO()
{
    if (FInboundDataLength < ErrStatSize)
        return false;
    StoreErrStat();
    DoChange();
    return true;
}

bool THART_QelGeneric::Process_FACTORYRESET()
{
    if (FInboundDataLength < 5)
        return false;
    StoreErrStat();
    // Replaces the -1 set by FactoryReset, so GetFactoryResetState returns the device's level from
    // now on.
    FFactoryReset_SecurityLevel = InboundData()[4];
    DoChange();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Names

QString THART_QelGeneric::GetCommandNameStr(Byte command_code)
{
    // Used for the codes that have no case below. Several names are built from the last request's
    // index or mode, so they fit only as long as that request is the current one.
    const QString base = THART_Generic::GetCommandNameStr(command_code);
    // The table may not exist yet when a name is asked for; its size then counts as 0.
    const int vmtSize = FVMTTable ? FVMTTable->GetTableSize() : 0;
    switch (command_code) {
    case 128: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read device variable (VOL)"));
    case 129: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read device variable (Flow)"));
    case 130:
        switch (FRemoteModeIndex) {
        case QelRemoteExit:
            if (FRemoteModeIndexLast == QelRemoteFactCal || FRemoteModeIndexLast == QelRemoteSensAndDiag)
                return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Exit remote calibration mode..."));
            return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Exit remote programming mode..."));
        case QelRemoteEnter: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Enter remote programming mode..."));
        case QelRemoteCancel: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Exit remote programming mode..."));
        case QelRemoteFactCal:
        case QelRemoteSensAndDiag: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Enter remote calibration mode..."));
        default: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Enter/Exit remote programming mode"));
        }
    case 131:
        // The number is padded to two digits, so parameter 7 reads P07.
        return Format(Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read Parameter (P%0.2d)")), {int(FLastRDWRIndex)});
    case 132:
        return Format(Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write Parameter (P%0.2d)")), {int(FLastRDWRIndex)});
    case 133:
        if (FLastRDWRIndex == 0)
            return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read single data pair from VM table, read table size..."));
        return Format(Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read single data pair from VM table (%0.2d/%0.2d)")),
                      {vmtSize, int(FLastRDWRIndex)});
    case 134:
        // A number behind the table's end can only be the closing pair: with 5 pairs that is
        // number 6. An index equal to the size is still an ordinary pair.
        if (FLastRDWRIndex > vmtSize)
            return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write single data pair to VM table (Closing item)"));
        // The table size stands first and the pair number second, so pair 2 of 5 reads 05/02.
        return Format(Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write single data pair to VM table (%0.2d/%0.2d)")),
                      {vmtSize, int(FLastRDWRIndex)});
    case 135: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Load default..."));
    case 137: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Clear TOT1"));
    case 138: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Clear TOT2"));
    case 139: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Set password"));
    case 140: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write Device ID number"));
    case 141: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read Device Variables"));
    case 142: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read Extended Device Info"));
    case 149:
        return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read process value, optimized for FLOW, TOTs in LONG !!!"));
    case 150:
        // Sensor items are counted from 0 in the request and from 1 in the text, so index 0 is
        // shown as 01.
        return Format(Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read Sensor Calibration Table (%0.2d/%0.2d)")),
                      {int(FSensorTable.Total), int(FLastRDWRIndex) + 1});
    case 151:
        return Format(Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write Sensor Calibration Table (%0.2d/%0.2d)")),
                      {int(FSensorTable.Total), int(FLastRDWRIndex) + 1});
    case 152: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Delete Sensor Calibration Table Item"));
    case 153: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Clear Sensor Info"));
    case 154: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read/Write PWM Calibration"));
    case 160: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "OPEN/CLOSE Logger"));
    case 161: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read Logger Status"));
    case 162: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Clear All Logger record"));
    case 163: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Move Record pointer"));
    case 164: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read Current Record"));
    case 165: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Read RTC"));
    case 166: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write RTC"));
    case 169: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "read J.K fldata struct (debug only)"));
    case 170: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Set HW parameter"));
    // The empty text takes the place of the general class's name, which the default case would
    // return.
    case 171: return QString();
    case 181: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write Current Test Value (Remote mode only)"));
    case 182: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write HART Test Signal"));
    case 183: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Relay test"));
    case 184: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Gain test"));
    case 190: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Write Security PSW"));
    case 191: return Tr(QT_TRANSLATE_NOOP("THART_QelGeneric", "Perform a Factory Reset"));
    default: return base;
    }
}
