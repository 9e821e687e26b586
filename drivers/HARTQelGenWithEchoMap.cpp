/*
 * Reads the echo map of a transmitter pair by pair with command 136 and keeps it in a holder that
 * the driver creates and frees. Record 0 brings the number of pairs and each later record one
 * pair; FLastRDWRIndex links the request, the check of its answer and the place where the pair is
 * stored. The read batch runs through the records first and then fetches the parameters shown
 * beside the map. AfterConstruction must have run before an answer is decoded, because the decoder
 * uses the holder without a null test.
 */
#include "drivers/HARTQelGenWithEchoMap.h"

#include "echo/EchomapContainer.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>

THART_QelGenWithEchoMap::~THART_QelGenWithEchoMap()
{
    FreeAndNil(FEchoMapHolder);
}

void THART_QelGenWithEchoMap::AfterConstruction()
{
    THART_QelGeneric::AfterConstruction();
    FEchoMapHolder = Create<TEchoMapHolder>(this);
}

void THART_QelGenWithEchoMap::Init()
{
    THART_QelGeneric::Init();
    if (FEchoMapHolder)
        FEchoMapHolder->DelAllItems();
}

QString THART_QelGenWithEchoMap::GetClassName() const
{
    return QStringLiteral("HART_QelGenWithEchoMap");
}

bool THART_QelGenWithEchoMap::RdEchoMapPair(Byte record_num)
{
    if (!BeginMakerCommand(136))
        return false;
    // Kept only once the command could be begun, so a refused start leaves the index of the
    // previous request in place.
    FLastRDWRIndex = record_num;
    Put8bit(record_num);
    return EndLongSlaveFrame();
}

bool THART_QelGenWithEchoMap::Process_RDECHOMAPPAIR()
{
    // The amplitude takes bytes 12 to 15, so 16 bytes are the least that hold a whole pair.
    if (FInboundDataLength < 16)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    const int record = FLastRDWRIndex;
    // The first record starts a reading: the old pairs are cleared before the new ones arrive.
    if (record == 0) {
        FEchoMapHolder->SetRefreshFlag();
        FEchoMapHolder->ClearAllItemsValue();
    }
    FEchoMapHolder->BeginUpdate();
    // The size is set before the pair is looked up, since record r fills item r - 1: record 1 goes
    // to item 0, record 12 to item 11.
    FEchoMapHolder->SetTableSize(d[4]);
    if (d[4] != 0 && record != 0) {
        if (TEchoMapPairItem* pair = FEchoMapHolder->GetItem(record - 1)) {
            pair->BeginUpdate();
            pair->SetStatus(FHARTErrorStr);
            pair->SetNoIndex(d[5]);
            pair->SetIndexSPeak(d[6]);
            pair->SetDistUnitCode(d[7]);
            pair->SetDistUnitStr(GetDim(d[7]));
            pair->SetDistValue(SwapFloat(d + 8));
            pair->SetAmplUnitCode(EchoMapAmplUnitCode);
            pair->SetAmplUnitStr(QString::fromLatin1(EchoMapAmplUnitStr));
            pair->SetAmplValue(SwapFloat(d + 12));
            pair->SetValueValidOk(true);
            pair->EndUpdate();
        }
    }
    FEchoMapHolder->EndUpdate();
    // With 12 pairs the refresh ends at record 12. An empty map ends it at record 0, where size
    // and record are both 0.
    if (FEchoMapHolder->GetTableSize() == record)
        FEchoMapHolder->ClearRefreshFlag();
    DoChange();
    return true;
}

bool THART_QelGenWithEchoMap::AnswerMatchesRequest() const
{
    // A pair's answer carries its running number; the answer to the count-only request (record 0) carries
    // no pair, so there is nothing to compare.
    if (FCmdReceived == 136)
        return FInboundDataLength < 16 || FLastRDWRIndex == 0 || InboundData()[5] == FLastRDWRIndex;
    return THART_QelGeneric::AnswerMatchesRequest();
}

TComError THART_QelGenWithEchoMap::Process(const Byte* Buffer, int Count)
{
    const TComError result = THART_QelGeneric::Process(Buffer, Count);
    // Only a command the base class does not know reaches the pair decoder. If the decoder refuses
    // the answer, the base class's error stays in FComError.
    if (result == cerr_UNKOWNCMD && FCmdReceived == 136 && Process_RDECHOMAPPAIR())
        FComError = cerr_OK;
    return FComError;
}

QString THART_QelGenWithEchoMap::GetCommandNameStr(Byte command_code)
{
    if (command_code == 136)
        return Format(
            QCoreApplication::translate("THART_QelGenWithEchoMap", "Read single data pair from Echo map (%0.2d/%0.2d)"),
            {FEchoMapHolder->GetTableSize(), int(FLastRDWRIndex)});
    return THART_QelGeneric::GetCommandNameStr(command_code);
}

void THART_QelGenWithEchoMap::MarkEchoMapInfoParamsForRead()
{
    for (int number : {4, 5, 6, 10, 11, 70, 71, 72, 73, 74, 75})
        SetParamChecked(number, true);
}

Byte THART_QelGenWithEchoMap::TakeEchoMapInfoParamValues()
{
    TEchoMapParametersInfos* infos = FEchoMapHolder->EchoMapParamInfos();
    infos->BeginUpdate();
    for (int i = 0; i < QelGenericParamCount; ++i) {
        const THART_QelGenericParamItem& entry = FParamTable[size_t(i)];
        if (!entry.Checked)
            continue;
        infos->SetValueByParamID(Word(i), Single(entry.Value));
        // Entries 10 and 11 set the same unit, so with both marked the unit of entry 11 comes last
        // and stands.
        if (i == 4)
            infos->SetDistanceUnit(entry.DimCode, entry.Dim);
        else if (i == 10 || i == 11)
            infos->SetAssigned4And20mAValueUnit(entry.DimCode, entry.Dim);
    }
    infos->EndUpdate();
    return bcc_PassThis;
}

Byte THART_QelGenWithEchoMap::NextEchoMapIndexForBatch()
{
    // With three pairs the index runs 0, 1, 2, 3 and then 255, which marks the end of the records.
    FLastRDWRIndex = FLastRDWRIndex < FEchoMapHolder->GetTableSize() ? Byte(FLastRDWRIndex + 1) : Byte(255);
    return FLastRDWRIndex;
}

bool THART_QelGenWithEchoMap::RdEchoMapPairForBatch()
{
    // At 255 nothing is sent and the step still counts as done.
    return FLastRDWRIndex == 255 ? true : RdEchoMapPair(FLastRDWRIndex);
}

void THART_QelGenWithEchoMap::PrepareEchomapReadBatch()
{
    ClearBatchList();
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return RdEchoMapPairForBatch(); }, [this] { return NextEchoMapIndexForBatch(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        // Earlier marks are dropped so that the batch reads just the overlay parameters. An empty
        // map leaves nothing marked, GetFirstCheckedParam gives 255, and the batch ends before the
        // parameter steps.
        ClearParamTableChecked();
        if (!FEchoMapHolder->TableIsEmpty())
            MarkEchoMapInfoParamsForRead();
        FLastRDWRIndex = GetFirstCheckedParam();
        return FLastRDWRIndex == 255 ? bcc_EndBatch : bcc_PassThis;
    });
    AddBatchListItem([this] { return RdParamForBatch(); }, [this] { return NextParamIndexForBatch(); });
    AddBatchListItem({}, {}, [this] { return TakeEchoMapInfoParamValues(); });
}
