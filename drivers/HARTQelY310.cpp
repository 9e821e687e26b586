/*
 * Builds batches of queued commands for one transmitter type and decodes the answers into its
 * measurement block. The Prepare and AddBatchTo methods store small callables that run later, when
 * the batch reaches them. An answer enters through Process, which offers it to the base class
 * first and decodes command 141 itself when the base does not know it. The decoders check the
 * payload length before they touch the block, fill it, close its update and then announce the
 * change. Saving and clearing the background image share one batch builder, whose repeat count
 * lives in a member between answers.
 */
#include "drivers/HARTQelY310.h"

#include "drivers/PollingParameterHolder.h"
#include "drivers/Y310_MBlock.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

namespace {

// Background-image checks after the exit from remote mode.
constexpr Byte BkgImageCheckCount = 50;
constexpr int BkgImageParam = 49;

} // namespace

void THART_QelY310::AfterConstruction()
{
    THART_QelGenWithEchoMap::AfterConstruction();
    FP00NumberID = 0;
    FDeviceIdentificationData->SetTypeID(12);
    FVMTTable->SetTableMaxSize(99);
    FEnabledReadPollingParametersAtPolling = true;
    TPollingParamItems* table = FPollingParameterHolder->PollingParameterTable();
    table->BeginUpdate();
    table->Clear();
    table->AddNewItem(74, QStringLiteral("Singal-to-noise ratio"), 0, 0, QStringLiteral("dB"));
    table->UplDwnlCheckedAll();
    table->UnCheckedAll();
    table->EndUpdate();
}

QString THART_QelY310::GetClassName() const
{
    return QStringLiteral("HART_QelY310");
}

THART_GenericMeasBlock* THART_QelY310::AllocMeasBlock()
{
    return Create<THART_QelY310MeasBlock>();
}

THART_QelY310MeasBlock* THART_QelY310::GetY310MeasBlock() const
{
    // The cast has no runtime check and holds because AllocMeasBlock creates exactly this type;
    // the two methods have to change together.
    return static_cast<THART_QelY310MeasBlock*>(FMeasBlock);
}

void THART_QelY310::MarkEchoMapInfoParamsForRead()
{
    THART_QelGenWithEchoMap::MarkEchoMapInfoParamsForRead();
    SetParamChecked(29, true);
}

bool THART_QelY310::RdDeviceVariablesExt_Y310_CMD141()
{
    return SendMakerCommand(141);
}

bool THART_QelY310::Process_RDDEVICEVARIABLESEXT_Y310()
{
    // The last field read is the byte at offset 44, so 45 bytes are the least that cover the
    // layout. A shorter answer leaves the block as it was.
    if (FInboundDataLength < 45)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    THART_QelY310MeasBlock* block = GetY310MeasBlock();
    block->BeginUpdate();
    block->SetValidState(true);
    block->SetES(FErrStat);
    block->SetWarningBits(GetU16(d + 4));
    block->SetPVUnitANDUnitCode(GetDim(d[6]), d[6]);
    block->SetPV(SwapFloat(d + 7));
    // SetPV receives the float even when it is NaN, so this flag is what tells a reader whether
    // the value counts.
    block->SetPVValidStateNonNAN(!IsNaNSwapFloat(d + 7));
    block->SetBaseUnitANDUnitCode(GetDim(d[11]), d[11]);
    block->SetBaseValue(SwapFloat(d + 12));
    // One unit byte serves both the level and the distance, as the byte at offset 25 serves both
    // totals.
    block->SetLEVDISTUnitANDUnitCode(GetDim(d[16]), d[16]);
    block->SetLEV(SwapFloat(d + 17));
    block->SetDIST(SwapFloat(d + 21));
    block->SetTOTUnitANDUnitCode(GetDim(d[25]), d[25]);
    block->SetTOT1(SwapFloat(d + 26));
    block->SetTOT2(SwapFloat(d + 30));
    block->SetSensorTempUnitANDUnitCode(GetDim(d[34]), d[34]);
    block->SetSensorTemp(SwapFloat(d + 35));
    block->SetCurrent(SwapFloat(d + 39));
    block->SetSensorPercentRangeExt(d[43]);
    block->SetOutputPercentRangeExt(d[44]);
    block->EndUpdate();
    DoChange();
    return true;
}

bool THART_QelY310::Process_RDDEVVAR_VOL()
{
    if (FInboundDataLength < 22)
        return false;
    const Byte* d = InboundData();
    THART_QelY310MeasBlock* block = GetY310MeasBlock();
    BeginDevVarAnswer(block, d);
    block->SetSensorTempUnitANDUnitCode(GetDim(d[9]), d[9]);
    block->SetSensorTemp(SwapFloat(d + 10));
    block->SetSensorPercentRange(SwapFloat(d + 14));
    block->SetCurrent(SwapFloat(d + 18));
    block->EndUpdate();
    DoChange();
    return true;
}

bool THART_QelY310::Process_RDDEVVAR_FLOW()
{
    if (FInboundDataLength < 23)
        return false;
    const Byte* d = InboundData();
    THART_QelY310MeasBlock* block = GetY310MeasBlock();
    BeginDevVarAnswer(block, d);
    block->SetSensorTempUnitANDUnitCode(GetDim(d[9]), d[9]);
    block->SetSensorTemp(SwapFloat(d + 10));
    block->EndUpdate();
    DoChange();
    return true;
}

TComError THART_QelY310::Process(const Byte* Buffer, int Count)
{
    const TComError result = THART_QelGenWithEchoMap::Process(Buffer, Count);
    if (result != cerr_UNKOWNCMD)
        return result;
    // && binds tighter than ?:, so the result is OK only for a 141 answer that was also decoded;
    // one shorter than 45 bytes ends as a slave error.
    FComError = FCmdReceived == 141 && Process_RDDEVICEVARIABLESEXT_Y310() ? cerr_OK : cerr_SLAVEERROR;
    return FComError;
}

QString THART_QelY310::GetCommandNameStr(Byte command_code)
{
    if (command_code == 141)
        return QCoreApplication::translate("THART_QelY310", "Read Device variables (EXT)");
    return THART_QelGenWithEchoMap::GetCommandNameStr(command_code);
}

void THART_QelY310::PrepareMeasBatch()
{
    FBatchList.Clear();
    AddBatchListItem([this] { return RdDeviceVariablesExt_Y310_CMD141(); });
    AddBatchTo_ReadPollingParametersIfEnabledRead();
}

void THART_QelY310::AddBatchTo_GetDeviceStatusBatch()
{
    AddBatchListItem([this] { return RdDeviceVariablesExt_Y310_CMD141(); });
}

void THART_QelY310::AddBatchTo_StartInfoBatch()
{
    AddBatchListItem([this] { return RdDeviceVariablesExt_Y310_CMD141(); });
}

void THART_QelY310::PrepareBkgImageBatch(bool aSave)
{
    FBkgImageTimeOutCounter = BkgImageCheckCount;
    ClearBatchList();
    AddBatchListItem([this] { return RdDeviceVariablesExt_Y310_CMD141(); });
    AddBatchListItem([this] { return EnterRemote(); });
    // The parameter is set when this step runs, not when the batch is built, so the table keeps
    // its old value until remote mode has been requested. aSave is captured by value because the
    // builder has returned by then.
    AddBatchListItem([this, aSave] {
        SetParam(BkgImageParam, aSave ? 1.0 : 2.0);
        SetParamChecked(BkgImageParam, true);
        return WrParam(BkgImageParam);
    });
    AddBatchListItem([this] { return ExitRemote(); });
    AddBatchListItem([this] { return RdDeviceVariablesExt_Y310_CMD141(); },
                     [this, aSave]() -> Byte {
                         if (IsBkgImagePresent() == aSave)
                             return BatchIndexFinished;
                         // The end is judged on the count before the decrement. From 50, the first
                         // 49 unsuccessful checks return 49 down to 1, and the fiftieth finds 1
                         // left and returns BatchIndexFinished.
                         const Byte before = FBkgImageTimeOutCounter;
                         if (FBkgImageTimeOutCounter > 0)
                             --FBkgImageTimeOutCounter;
                         return before <= 1 ? BatchIndexFinished : FBkgImageTimeOutCounter;
                     });
}

void THART_QelY310::PrepareBkgImageSaveBatch()
{
    PrepareBkgImageBatch(true);
}

void THART_QelY310::PrepareBkgImageClearBatch()
{
    PrepareBkgImageBatch(false);
}
