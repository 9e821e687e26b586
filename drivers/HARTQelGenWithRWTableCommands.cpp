// THART_QelGenWithRWTableCmds: construction, the switches, the page commands and their decoders, the fast
// parameter and linearisation reads, the firmware-version check, the answer dispatch and the command names.
// The echo transfers are in HARTQelGenWithRWTableEcho.cpp, sweep control, feature flags and the extended
// variables in HARTQelGenWithRWTableSweep.cpp.
#include "drivers/HARTQelGenWithRWTableCommands.h"

#include "drivers/ReadWritePageListItemsHolder.h"
#include "hart/HARTUnitCodeTable.h"
#include "hart/ValueConvert.h"
#include "parameters/FeaturesFlagsHolder.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Answer sizes as the byte count gives them (response code and status included).
constexpr int PageHeadByteCount = 8;
// Two bytes of response code and status, the six-byte head and ten records of six bytes: 2 + 6 +
// 60 = 68.
constexpr int ParamPageByteCount = 68;
// After the head come three bytes (pair count and two unit codes) and ten pairs of two four-byte
// floats: 2 + 6 + 3 + 80 = 91.
constexpr int VMTPageByteCount = 91;
constexpr int EchoMapPageByteCount = 130;
constexpr int PageHeadSize = 6; // error and status words, table byte, page byte
constexpr int ParamsPerPage = 10;
constexpr int PairsPerPage = 10;
// Pages 0 to 9 carry the entries 0 to 99. Entries from 100 on are on no page and have to be read
// singly.
constexpr int PagedParamCount = 100;

// The context must be the same as in the QT_TRANSLATE_NOOP marks below, otherwise the lookup does
// not find the texts collected from them.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("THART_QelGenWithRWTableCmds", aText);
}

// A count of -1, used while no page count is known, gives 0 like an empty table; 300 pages give
// 255.
Byte PageCountByte(Integer aCount)
{
    // Page numbers travel in one byte: a longer table is read as far as its pages can be addressed.
    return aCount <= 0 ? Byte(0) : aCount > 255 ? Byte(255) : Byte(aCount);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction

THART_QelGenWithRWTableCmds::THART_QelGenWithRWTableCmds(TComponent* AOwner) : THART_QelGeneric(AOwner) {}

THART_QelGenWithRWTableCmds::~THART_QelGenWithRWTableCmds()
{
    // The store goes first because its hooks capture this driver and reach into its members.
    FEchoInfoStorageHolder.reset();
    FreeAndNil(FReadWritePageItemsListForParams);
    // The converter is freed before the unit table it was given, so it does not hold a pointer to
    // a freed table.
    FreeAndNil(FValueUnitConverter);
    FreeAndNil(FUnitCodeTable);
    FreeAndNil(FSweepControlDataSettingsHolder);
    FreeAndNil(FFeatureFlagsSettingsHolder);
}

void THART_QelGenWithRWTableCmds::AfterConstruction()
{
    THART_QelGeneric::AfterConstruction();
    // Both switches start on, but they only permit page reading. Whether the device can do it is
    // decided separately, after its firmware version has been read.
    FFastTableByPageReadWriteModeEnabled = true;
    FFastTableByPageRWModeEnabledUser = true;
    FFastTableByPageRWModePossibleUseTested = false;
    FEnabledAutoCheckSupportedFastPageModesAtDevChanged = true;
    FReadWritePageItemsListForParams = Create<TReadWritePageListItems>(nullptr);
    FUnitCodeTable = Create<THARTUnitCodeTableComp>(nullptr);
    FValueUnitConverter = Create<TQelHARTValueConverter>(nullptr);
    FValueUnitConverter->SetUnitCodeTable(FUnitCodeTable);
    FEchoListMapOnlyInfoParamAutoTimerRepeatRefreshModeOn = false;
    FEchoListMapOnlyInfoParamFirstReadSuccess = false;
    FEchoListMapAllInfoParamFirstReadSuccessOk = false;
    // In both fields -1 means none: no page count known and no page received. 0 would not do, as
    // it is a real page index.
    FPossibleTablePageCount = -1;
    FLastTableSuccessRWPageIndex = -1;
    FSweepControlDataSettingsHolder = Create<TSweepControlDataSettingsHolder>(nullptr);
    // Called here and not in the constructor, because a virtual call reaches a descendant's
    // override only once the object is fully built. The factory may return null, hence the test
    // below.
    FFeatureFlagsSettingsHolder = CreateDevFeatureFlagsHolder();
    FFeatureFlagsRWPossibleUseTested = false;
    if (FFeatureFlagsSettingsHolder)
        FFeatureFlagsSettingsHolder->SetUsedOn(false);
}

TDevFeatureFlagsHolder* THART_QelGenWithRWTableCmds::CreateDevFeatureFlagsHolder()
{
    return Create<TDevFeatureFlagsHolder>(nullptr);
}

void THART_QelGenWithRWTableCmds::SetEchoInfoStorageHolder(std::unique_ptr<TEchoTransferSink> aStore)
{
    // The driver takes ownership, and a store bound earlier is destroyed by this assignment.
    // Passing null just detaches the store.
    FEchoInfoStorageHolder = std::move(aStore);
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store)
        return;
    // The hooks capture this without owning it. That holds because the driver owns the store and
    // destroys it in its own destructor.
    store->BindDriverHooks([this](pugi::xml_node node) { return AddExtendedDataToEchoFileHeader(node); },
                           [this] { DoStartReCalcThresholdMaps(); }, [this] { DoEndReCalcThresholdMaps(); });
    // The long-sweep maps sample ten times slower than the short-window ones.
    store->SetEchoMapSampleTimeInUSec(0, 97.65625);
    store->SetEchoMapSampleTimeInUSec(1, 97.65625);
    store->SetEchoMapSampleTimeInUSec(2, 9.765625);
    store->SetEchoMapSampleTimeInUSec(3, 9.765625);
    // The maps are enabled after the sample times are set, and the bound notification comes last,
    // when the store is completely set up.
    CheckSupportedFastPageTablesAndSetEchoMapTablesEnabledState();
    EchoInfoStorageHolderBound();
}

void THART_QelGenWithRWTableCmds::Init()
{
    THART_QelGeneric::Init();
    if (FEchoInfoStorageHolder) {
        FEchoInfoStorageHolder->DelAllEchoListItems();
        FEchoInfoStorageHolder->ClearAllEchoMaps();
    }
    // Repeated after the reset, since the supported tables may now differ from those the maps were
    // last enabled for.
    CheckSupportedFastPageTablesAndSetEchoMapTablesEnabledState();
}

QString THART_QelGenWithRWTableCmds::GetClassName() const
{
    return QStringLiteral("HART_QelGenWithRWTableCmds");
}

// ---------------------------------------------------------------------------------------------------------
// Switches and supported tables

TFastPageTableSupportedModes THART_QelGenWithRWTableCmds::GetSupportedPageReadTablesSet()
{
    // One bit per table: parameters, linearisation, echo list and the LF map. The other three maps
    // are left out here, so their store entries are disabled.
    return FastPageBit(tTSupM_ParamTable) | FastPageBit(tTSupM_VMT) | FastPageBit(tTSupM_EchoList)
           | FastPageBit(tTSupM_LFEchoMap);
}

TFastPageTableSupportedModes THART_QelGenWithRWTableCmds::GetSupportedPageWriteTablesSet()
{
    return 0;
}

bool THART_QelGenWithRWTableCmds::IsFastTableByPageReadWriteModeSupported()
{
    // With false here, the batches below take their longer form, which reads the firmware version
    // first and asks again while the batch is running.
    return false;
}

TRemoteModeEnType THART_QelGenWithRWTableCmds::GetTableWriteRemoteModeIndex(Byte)
{
    return tRemMEnT_NormalMode;
}

bool THART_QelGenWithRWTableCmds::IsPossibleUsedFastTableByPageReadWriteMode()
{
    // Three conditions have to hold: the device supports pages, and neither the driver's switch
    // nor the user's is off.
    return IsFastTableByPageReadWriteModeSupported() && FFastTableByPageReadWriteModeEnabled
           && FFastTableByPageRWModeEnabledUser;
}

QString THART_QelGenWithRWTableCmds::IsFastTableByPageReadWriteModeEnabledStateInStr()
{
    return IsPossibleUsedFastTableByPageReadWriteMode()
               ? Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Fast table reading mode enabled."))
               : Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Fast table reading mode off."));
}

bool THART_QelGenWithRWTableCmds::IsThisFastTablePageReadSupported(Byte aWhichTable)
{
    // The argument is a bit number. It is limited to 31 because shifting a 32-bit value by 32 or
    // more is undefined; a higher table number simply counts as not supported.
    return aWhichTable <= 31 && (GetSupportedPageReadTablesSet() & (1u << aWhichTable)) != 0;
}

bool THART_QelGenWithRWTableCmds::IsThisFastTablePageWriteSupported(Byte aWhichTable)
{
    return aWhichTable <= 31 && (GetSupportedPageWriteTablesSet() & (1u << aWhichTable)) != 0;
}

bool THART_QelGenWithRWTableCmds::IsThisFastTablesPageReadSupported(TFastPageTableSupportedModes aWhichTables)
{
    // Here the argument is a set of bits and all of them must be supported. An empty set therefore
    // gives true.
    return (GetSupportedPageReadTablesSet() & aWhichTables) == aWhichTables;
}

bool THART_QelGenWithRWTableCmds::IsThisFastTablesPageWriteSupported(TFastPageTableSupportedModes aWhichTables)
{
    return (GetSupportedPageWriteTablesSet() & aWhichTables) == aWhichTables;
}

void THART_QelGenWithRWTableCmds::CheckSupportedFastPageTablesAndSetEchoMapTablesEnabledState()
{
    if (!FEchoInfoStorageHolder)
        return;
    const TFastPageTableSupportedModes read = GetSupportedPageReadTablesSet();
    // Map 0 belongs to the LF bit and the following maps to the bits after it, so the support bits
    // must stay consecutive and in the order of the map indexes.
    for (int map = 0; map < EchoMapCount; ++map)
        FEchoInfoStorageHolder->SetEchoMapEnabled(map, (read & (1u << (tTSupM_LFEchoMap + map))) != 0);
}

Integer THART_QelGenWithRWTableCmds::GetParamRWPageCountWFTPg() const
{
    // Counts the list made by the last BuildParamPageList, not the pages of the whole table; it is
    // 0 after the list has been cleared.
    return FReadWritePageItemsListForParams->Count();
}

// ---------------------------------------------------------------------------------------------------------
// Page commands

bool THART_QelGenWithRWTableCmds::ReadTableByPageCmd144(Byte aTableModeIndex, Byte aPageIndexInTable)
{
    if (!BeginMakerCommand(144))
        return false;
    // Table and page are remembered because the answer is accepted only if it repeats both, and
    // the decoders take the page number from here.
    FLastTableIndex = aTableModeIndex;
    FLastTableRWPageIndex = aPageIndexInTable;
    // Until the answer has been accepted no page counts as received. The batches test this field
    // to see whether the request succeeded.
    FLastTableSuccessRWPageIndex = -1;
    Put8bit(aTableModeIndex);
    Put8bit(aPageIndexInTable);
    return EndLongSlaveFrame();
}

bool THART_QelGenWithRWTableCmds::WriteTableByPageCmd145(Byte aTableModeIndex, Byte aPageIndexInTable)
{
    if (!BeginMakerCommand(145))
        return false;
    FLastTableIndex = aTableModeIndex;
    FLastTableRWPageIndex = aPageIndexInTable;
    FLastTableSuccessRWPageIndex = -1;
    Put8bit(aTableModeIndex);
    Put8bit(aPageIndexInTable);
    // The payload follows the two address bytes and must be put before the frame is closed.
    PutTablePagePayload(aTableModeIndex, aPageIndexInTable);
    return EndLongSlaveFrame();
}

// Adds nothing, so a write request of this class carries just the table and page bytes.
void THART_QelGenWithRWTableCmds::PutTablePagePayload(Byte, Byte) {}

bool THART_QelGenWithRWTableCmds::PageAnswerMatches() const
{
    const Byte* d = InboundData();
    // The length is tested first, so bytes 4 and 5 are looked at only when the answer contains
    // them.
    return AnswerByteCount() >= PageHeadByteCount && d[4] == FLastTableIndex && d[5] == FLastTableRWPageIndex;
}

bool THART_QelGenWithRWTableCmds::AnswerMatchesRequest() const
{
    switch (FCmdReceived) {
    case 144:
    // An answer too short for a head counts as matching, because it has nothing to compare. The
    // page decoders test the head again and refuse it there.
    case 145: return AnswerByteCount() < PageHeadByteCount || PageAnswerMatches();
    // A row's answer carries its running number; the count-only request (row 0) gets no row to compare.
    case 136: return FInboundDataLength < 16 || FLastRDWRIndex == 0 || InboundData()[5] == FLastRDWRIndex;
    default: return THART_QelGeneric::AnswerMatchesRequest();
    }
}

bool THART_QelGenWithRWTableCmds::Process_ReadTableByPageCmd144()
{
    // A refused page changes nothing: the answer is checked whole before anything is stored.
    if (!PageAnswerMatches())
        return false;
    const Byte table = InboundData()[4];
    bool decoded = false;
    if (table >= 8) {
        // A descendant's table: its decoder sees the stored head; a refusal takes it back.
        const THART_ERRSTAT head = FErrStat;
        // Saved together with the status words, since both are overwritten before the descendant's
        // decoder can say whether it accepts the page.
        const Integer success = FLastTableSuccessRWPageIndex;
        StoreErrStat();
        FLastTableSuccessRWPageIndex = FLastTableRWPageIndex;
        decoded = Process_OtherTablePage(table);
        if (!decoded) {
            FErrStat = head;
            FLastTableSuccessRWPageIndex = success;
        }
    } else {
        // For the tables below 8 the length is tested before the status words are stored, so a
        // short page leaves the previous status and success index untouched.
        if (!TablePageAcceptable(table))
            return false;
        StoreErrStat();
        // Set before decoding, from the page that was requested; PageAnswerMatches has already
        // shown that the answer carries the same number.
        FLastTableSuccessRWPageIndex = FLastTableRWPageIndex;
        switch (table) {
        case tTRWIMode_ParamTable: decoded = DecodeParamTablePage(); break;
        case tTRWIMode_VMT: decoded = DecodeVMTTablePage(); break;
        case tTRWIMode_EchoList: decoded = DecodeEchoListTablePage(); break;
        case tTRWIMode_LFEchoMap: decoded = Process_LFEchoMapPage(); break;
        case tTRWIMode_SFEchoMap: decoded = Process_SFEchoMapPage(); break;
        case tTRWIMode_LWEchoMap: decoded = Process_LWEchoMapPage(); break;
        case tTRWIMode_SWEchoMap: decoded = Process_SWEchoMapPage(); break;
        default: break;
        }
    }
    // Change is signalled once, after the whole page is stored, and not at all for a refused page.
    if (decoded)
        DoChange();
    return decoded;
}

bool THART_QelGenWithRWTableCmds::TablePageAcceptable(Byte aTable) const
{
    switch (aTable) {
    case tTRWIMode_ParamTable: return AnswerByteCount() >= ParamPageByteCount;
    case tTRWIMode_VMT: return AnswerByteCount() >= VMTPageByteCount;
    // The echo tables also need a bound store, as their content goes there. The list page is held
    // to the same 91 bytes as a linearisation page.
    case tTRWIMode_EchoList: return FEchoInfoStorageHolder && AnswerByteCount() >= VMTPageByteCount;
    case tTRWIMode_LFEchoMap:
    case tTRWIMode_SFEchoMap:
    case tTRWIMode_LWEchoMap:
    case tTRWIMode_SWEchoMap: return FEchoInfoStorageHolder && AnswerByteCount() >= EchoMapPageByteCount;
    default: return false;
    }
}

bool THART_QelGenWithRWTableCmds::Process_OtherTablePage(Byte)
{
    // Refuses every table from 8 up. A descendant that adds a table decodes it here and may rely
    // on the status words being stored already.
    return false;
}

bool THART_QelGenWithRWTableCmds::Process_WriteTableByPageCmd145()
{
    // Only a descendant's tables are written by pages.
    if (!PageAnswerMatches() || InboundData()[4] < 8)
        return false;
    // The same take-back as for a page read: status words and success index return to their former
    // values if the written page is refused.
    const THART_ERRSTAT head = FErrStat;
    const Integer success = FLastTableSuccessRWPageIndex;
    StoreErrStat();
    FLastTableSuccessRWPageIndex = FLastTableRWPageIndex;
    if (!Process_TablePageWritten(InboundData()[4])) {
        FErrStat = head;
        FLastTableSuccessRWPageIndex = success;
        return false;
    }
    DoChange();
    return true;
}

bool THART_QelGenWithRWTableCmds::Process_TablePageWritten(Byte)
{
    // Refusal is the default, so an answer to command 145 is accepted only where a descendant
    // handles the table.
    return false;
}

bool THART_QelGenWithRWTableCmds::DecodeParamTablePage()
{
    if (AnswerByteCount() < ParamPageByteCount)
        return false;
    // Fixed by the paging: 100 entries at ten per page.
    FPossibleTablePageCount = 10;
    const Byte* d = InboundData() + PageHeadSize;
    const int page = FLastTableRWPageIndex;
    for (int i = 0; i < ParamsPerPage; ++i) {
        // Record 4 of page 3 is entry 34, found at byte 24 of the page data.
        const int n = page * ParamsPerPage + i;
        // The parameter table may end inside a page; the records beyond its last entry are
        // dropped.
        if (!ValidParamIndex(n))
            break;
        const Byte* record = d + i * 6;
        THART_QelGenericParamItem& entry = FParamTable[size_t(n)];
        // A record holds the attribute, the unit code and four value bytes. The attribute is
        // stored even when it is 0, but then the old value, unit and status stay and the entry is
        // not marked as read.
        entry.Attrib = record[0];
        if (record[0] == 0)
            continue;
        // With attribute 17 the four bytes are an unsigned integer, otherwise a float. A double
        // holds each 32-bit integer exactly, which a Single would not.
        entry.Value = record[0] == 17 ? double(GetU32(record + 2)) : double(SwapFloat(record + 2));
        entry.Dim = GetDim(record[1]);
        entry.DimCode = record[1];
        entry.Status = FHARTErrorStr;
        // Marks the entry as delivered in this cycle before the notification for that single
        // parameter goes out.
        FParamReadInCycle[size_t(n)] = true;
        ParameterReadFromDevice(n);
    }
    return true;
}

bool THART_QelGenWithRWTableCmds::DecodeVMTTablePage()
{
    if (AnswerByteCount() < VMTPageByteCount)
        return false;
    const Byte* d = InboundData() + PageHeadSize;
    const int page = FLastTableRWPageIndex;
    // Only page 0 sets the number of pages, rounded up: 32 pairs give (32 + 9) / 10 = 4 pages, 30
    // pairs give 3, none give 0.
    if (page == 0)
        FPossibleTablePageCount = (d[0] + PairsPerPage - 1) / PairsPerPage;
    // The table, and the device's table as its answers report it.
    for (TVMTHolder* table : {FVMTTable, FVMTAtDevice}) {
        table->BeginUpdate();
        // The size comes with each page and is set before the pairs are looked up, so that their
        // items exist.
        table->SetTableSize(d[0]);
        table->SetValidState(true);
        table->SetInputAndOutputDimUnit(GetDim(d[1]), d[1], GetDim(d[2]), d[2]);
        // The first page begins the read; until its last page the table is the device's only in part.
        if (page == 0)
            table->StartPartRead();
        // Given as a pair count, not an index: after page 2 it is 30, even if the table has fewer
        // pairs.
        table->PairsReadUpTo((page + 1) * PairsPerPage);
        for (int k = 0; k < PairsPerPage; ++k) {
            TVMTItem* pair = table->GetItem(page * PairsPerPage + k);
            // Ends a page that is only partly filled: with 32 pairs, page 3 fills items 30 and 31
            // and finds no item 32.
            if (!pair)
                break;
            // The pairs start after the three bytes of size and units and take eight bytes each,
            // input before output; pair 4 of a page begins at byte 35.
            const Byte* values = d + 3 + k * 8;
            pair->BeginUpdate();
            pair->SetStatus(FHARTErrorStr);
            pair->SetInputValue(SwapFloat(values));
            pair->SetOutputValue(SwapFloat(values + 4));
            pair->SetValueOkValid(true);
            pair->EndUpdate();
        }
        table->EndUpdate();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Dispatch

TComError THART_QelGenWithRWTableCmds::Process(const Byte* Buffer, int Count)
{
    // The base class decodes first, and only a command it does not know goes on to the decoders
    // here. An answer it recognised is returned with its result unchanged.
    TComError result = THART_QelGeneric::Process(Buffer, Count);
    if (result != cerr_UNKOWNCMD)
        return result;
    bool decoded = false;
    switch (FCmdReceived) {
    case 136: decoded = Process_RdEchoListPairCmd136(); break;
    case 141: decoded = Process_ReadDeviceVariablesExt(); break;
    case 144: decoded = Process_ReadTableByPageCmd144(); break;
    case 145: decoded = Process_WriteTableByPageCmd145(); break;
    case 201: decoded = Process_StartSweepCmd201(); break;
    case 202: decoded = Process_ReadSweepControl(); break;
    case 203: decoded = Process_WriteSweepControlCmd203(); break;
    case 206: decoded = Process_SetFeatureFlagsCmd206(); break;
    default: return result;
    }
    // A refused answer leaves the error the base class set, so the caller still sees it as not
    // processed.
    if (decoded)
        FComError = cerr_OK;
    return FComError;
}

void THART_QelGenWithRWTableCmds::DoChange()
{
    // Command 144 carries several tables, so the table index has to tell whether parameters came
    // in. Command 131 needs no such test.
    const bool paramAnswer =
        FCmdReceived == 131 || (FCmdReceived == 144 && FLastTableIndex == tTRWIMode_ParamTable);
    if (paramAnswer) {
        // Parameter values can change which tables are supported. The map states and the firmware
        // data are therefore updated before the base class's DoChange runs.
        if (FEnabledAutoCheckSupportedFastPageModesAtDevChanged)
            CheckSupportedFastPageTablesAndSetEchoMapTablesEnabledState();
        ProcessFwVersionParameters();
    }
    THART_QelGeneric::DoChange();
}

// ---------------------------------------------------------------------------------------------------------
// Fast parameter read

bool THART_QelGenWithRWTableCmds::BuildParamPageList()
{
    TReadWritePageListItems* list = FReadWritePageItemsListForParams;
    list->BeginUpdate();
    list->DelAllItems();
    // Each checked entry passes the page it is on: the entries 3, 7 and 42 pass 0, 0 and 4.
    // Entries from 100 on are not looked at, so the list can be empty although something is
    // checked.
    for (int n = 0; n < PagedParamCount; ++n)
        if (FParamTable[size_t(n)].Checked)
            list->AddNewItem(n / ParamsPerPage);
    list->EndUpdate();
    return list->Count() > 0;
}

Byte THART_QelGenWithRWTableCmds::ParamPageListStart()
{
    // Cleared at the start so that a finished earlier read does not make this one skip entries
    // below 100.
    FParamPagesDone = false;
    BuildParamPageList();
    // Nothing checked at all: nothing to read. Only the entries above the pages checked: they are read one
    // by one after the (empty) page step.
    if (GetFirstCheckedParam() == 255)
        return bcc_EndBatch;
    TReadWritePageListItems* list = FReadWritePageItemsListForParams;
    // The cursor is put before the first item and then moved onto it, since ParamPageQuery sends
    // the page under the cursor. With an empty list the cursor stays off any item.
    list->InitLastSelectedItem();
    if (TReadWritePageListItem* first = list->StepNextSelectedItem())
        FLastRDWRIndex = Byte(first->PageIndex());
    // Serves the command name, which shows the page under way against this total.
    FAllReadableWriteablePageCount = PageCountByte(list->Count());
    return bcc_PassThis;
}

Byte THART_QelGenWithRWTableCmds::FewCheckedParamsTest()
{
    const int checked = GetParamCheckedNum();
    // For one to five entries single reads are used instead of whole pages. The emptied list
    // leaves ParamPageQuery nothing to send, and the return code passes over the page step.
    if (checked >= 1 && checked <= 5) {
        FReadWritePageItemsListForParams->ClearAndInitLastSelectedItem();
        return bcc_PassThisAndNext;
    }
    return bcc_PassThis;
}

bool THART_QelGenWithRWTableCmds::ParamPageQuery()
{
    TReadWritePageListItem* item = FReadWritePageItemsListForParams->LastSelectedItem();
    // No page at the cursor: the step has nothing to send.
    if (!item)
        return true;
    return ReadTableByPageCmd144(tTRWIMode_ParamTable, Byte(item->PageIndex()));
}

Byte THART_QelGenWithRWTableCmds::ParamPageIndex()
{
    // Moves the cursor that ParamPageQuery reads, so the two work as a pair: query the page, step
    // on, query again until no item is left.
    TReadWritePageListItem* next = FReadWritePageItemsListForParams->StepNextSelectedItem();
    return next ? Byte(next->PageIndex()) : BatchIndexFinished;
}

Byte THART_QelGenWithRWTableCmds::NextParamNotOnPages()
{
    // After the pages only the entries no page carries are left.
    if (FParamPagesDone && FLastRDWRIndex < PagedParamCount - 1)
        FLastRDWRIndex = PagedParamCount - 1;
    return NextParamIndexForBatch();
}

Byte THART_QelGenWithRWTableCmds::SingleReadsAfterPages()
{
    // True only if the page list was stepped through to its end. If paging was skipped or broke
    // off, the single reads start again at the first checked entry and cover all of them.
    FParamPagesDone = FReadWritePageItemsListForParams->IsEndStepNextSelectedItem();
    FLastRDWRIndex = FParamPagesDone ? GetNextCheckedParam(PagedParamCount - 1) : GetFirstCheckedParam();
    // 255 means no checked entry is left, for instance when all were on pages; the single-read
    // step is then passed over.
    return FLastRDWRIndex == 255 ? bcc_PassThisAndNext : bcc_PassThis;
}

void THART_QelGenWithRWTableCmds::AddBatchTo_FwCheckFirstSteps()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        // Once the test has been made, the read of the version parameter is passed over. The last
        // step still runs and works with the values already held.
        return FFastTableByPageRWModePossibleUseTested ? bcc_PassThisAndNext : bcc_PassThis;
    });
    AddBatchListItem([this] { return ReadFwVersionParameter(); });
    AddBatchListItem({}, {}, [this] { return ProcessFwVersionParameters(); });
}

void THART_QelGenWithRWTableCmds::AddBatchTo_ParamsRDBatch()
{
    // With either switch off, the base class's single reads are used and the firmware version is
    // not asked for.
    if (!FFastTableByPageReadWriteModeEnabled || !FFastTableByPageRWModeEnabledUser) {
        THART_QelGeneric::AddBatchTo_ParamsRDBatch();
        return;
    }
    FReadWritePageItemsListForParams->InitLastSelectedItem();
    // Asked while the batch is being built. If the answer is no, the other branch asks again
    // inside a step, because the version read just before may turn it into yes.
    if (IsFastTableByPageReadWriteModeSupported()) {
        AddBatchListItem({}, {}, [this] { return ParamPageListStart(); });
        AddBatchListItem({}, {}, [this] { return FewCheckedParamsTest(); });
    } else {
        AddBatchTo_FwCheckFirstSteps();
        AddBatchListItem({}, {}, [this]() -> Byte {
            // Set whatever the outcome, so that later batches do not read the version again.
            FFastTableByPageRWModePossibleUseTested = true;
            FParamPagesDone = false;
            if (!IsFastTableByPageReadWriteModeSupported() || !IsThisFastTablePageReadSupported(tTSupM_ParamTable)) {
                // Without page support the list is emptied and the page step passed over;
                // FParamPagesDone is false, so each checked entry is read singly.
                FReadWritePageItemsListForParams->ClearAndInitLastSelectedItem();
                return bcc_PassThisAndNext;
            }
            const Byte start = ParamPageListStart();
            // The end code has to be handed through, since with nothing checked there is no point
            // in testing for few entries.
            return start == bcc_EndBatch ? start : FewCheckedParamsTest();
        });
    }
    AddBatchListItem([this] { return ParamPageQuery(); }, [this] { return ParamPageIndex(); });
    AddBatchListItem({}, {}, [this] { return SingleReadsAfterPages(); });
    AddBatchListItem([this] { return RdParamForBatch(); }, [this] { return NextParamNotOnPages(); });
}

void THART_QelGenWithRWTableCmds::PrepareParamReadBatchWFTPg()
{
    ClearBatchList();
    AddBatchTo_ParamReadBatchWFTPg();
}

void THART_QelGenWithRWTableCmds::AddBatchTo_ParamReadBatchWFTPg()
{
    // Reads pages only: checked entries from 100 on are not fetched by this batch, and neither the
    // switches nor the page support are tested.
    AddBatchListItem({}, {}, [this] { return ParamPageListStart(); });
    AddBatchListItem([this] { return ParamPageQuery(); }, [this] { return ParamPageIndex(); });
}

// ---------------------------------------------------------------------------------------------------------
// Fast linearisation read

void THART_QelGenWithRWTableCmds::PrepareVMTReadBatchWFTPg()
{
    ClearBatchList();
    AddBatchTo_VMTReadBatchWFTPg();
}

void THART_QelGenWithRWTableCmds::AddBatchTo_VMTReadBatchWFTPg()
{
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        return bcc_PassThis;
    });
    // Page 0 has to come first, because its pair count tells how many further pages there are.
    AddBatchListItem([this] { return ReadTableByPageCmd144(tTRWIMode_VMT, 0); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        // Page 0 of the linearisation table must have been the last page received.
        if (FLastTableIndex != tTRWIMode_VMT || FLastTableSuccessRWPageIndex != 0)
            return bcc_PassThisAndNext;
        // The count was set by the decoder of page 0, so it may be used only after the test above.
        FAllReadableWriteablePageCount = PageCountByte(FPossibleTablePageCount);
        if (FAllReadableWriteablePageCount < 2)
            return bcc_PassThisAndNext;
        FLastRDWRIndex = 1;
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return ReadTableByPageCmd144(tTRWIMode_VMT, FLastRDWRIndex); },
                     [this]() -> Byte {
                         // With four pages the index runs 1, 2, 3 and then finishes; page 0 is
                         // already in.
                         if (int(FLastRDWRIndex) < int(FAllReadableWriteablePageCount) - 1)
                             return ++FLastRDWRIndex;
                         return BatchIndexFinished;
                     });
    AddBatchTo_VMTReadEnd();
}

void THART_QelGenWithRWTableCmds::AddBatchTo_VMTRDBatch()
{
    if (!FFastTableByPageReadWriteModeEnabled || !FFastTableByPageRWModeEnabledUser) {
        THART_QelGeneric::AddBatchTo_VMTRDBatch();
        return;
    }
    // Pages known to be supported are read without a fallback. The longer form below can still
    // turn to single pairs.
    if (IsFastTableByPageReadWriteModeSupported()) {
        AddBatchTo_VMTReadBatchWFTPg();
        return;
    }
    AddBatchTo_FwCheckFirstSteps();
    AddBatchListItem({}, {}, [this]() -> Byte {
        FFastTableByPageRWModePossibleUseTested = true;
        // No page is taken for received unless this read asks for it.
        FLastTableSuccessRWPageIndex = -1;
        // The old count is dropped as well, so that the completeness test further down cannot
        // succeed on the result of an earlier read.
        FPossibleTablePageCount = -1;
        if (IsFastTableByPageReadWriteModeSupported() && IsThisFastTablePageReadSupported(tTSupM_VMT)) {
            FLastRDWRIndex = 0;
            return bcc_PassThis;
        }
        // Passes over the request for page 0. The next step then finds no page received and skips
        // the further pages too, which leads to the pair-by-pair read.
        return bcc_PassThisAndNext;
    });
    // The page steps (page 0, its check, the further pages).
    AddBatchListItem([this] { return ReadTableByPageCmd144(tTRWIMode_VMT, 0); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        if (FLastTableIndex != tTRWIMode_VMT || FLastTableSuccessRWPageIndex != 0)
            return bcc_PassThisAndNext;
        FAllReadableWriteablePageCount = PageCountByte(FPossibleTablePageCount);
        // A table of at most ten pairs is complete with page 0.
        if (FAllReadableWriteablePageCount < 2)
            return bcc_PassThisAndNext;
        FLastRDWRIndex = 1;
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return ReadTableByPageCmd144(tTRWIMode_VMT, FLastRDWRIndex); },
                     [this]() -> Byte {
                         if (int(FLastRDWRIndex) < int(FAllReadableWriteablePageCount) - 1)
                             return ++FLastRDWRIndex;
                         return BatchIndexFinished;
                     });
    AddBatchListItem({}, {}, [this]() -> Byte {
        // Complete means that the last page received is the last one there is: with four pages the
        // success index must be 3. A failed page leaves it at -1, and the table is then read pair
        // by pair.
        const bool allPages = FLastTableIndex == tTRWIMode_VMT && FPossibleTablePageCount > 0
                              && FPossibleTablePageCount == FLastTableSuccessRWPageIndex + 1;
        if (allPages)
            return bcc_PassThisAndNext;
        // The pair-by-pair read starts from the beginning, including the pairs that pages have
        // already delivered.
        FLastRDWRIndex = 0;
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return RdVMTForBatch(); }, [this] { return NextVMTIndexForReadBatch(); });
    AddBatchTo_VMTReadEnd();
}

// ---------------------------------------------------------------------------------------------------------
// Firmware-version check and identification

void THART_QelGenWithRWTableCmds::AddBatchTo_RdFwVersionReadBatch()
{
    AddBatchTo_FwCheckFirstSteps();
    AddBatchListItem({}, {}, [this]() -> Byte {
        // The flag is set in a step of its own after the version steps, so it changes when the
        // batch gets there and not when the batch is built.
        FFastTableByPageRWModePossibleUseTested = true;
        return bcc_PassThis;
    });
}

bool THART_QelGenWithRWTableCmds::PrepareRdFwVersionReadBatch(bool aCheckBeforeStart)
{
    // With the check asked for and the test already made, the method returns before the batch list
    // is touched, so a list prepared earlier stays as it is.
    if (aCheckBeforeStart && FFastTableByPageRWModePossibleUseTested)
        return false;
    ClearBatchList();
    AddBatchTo_RdFwVersionReadBatch();
    return !IsBatchListEmpty();
}

void THART_QelGenWithRWTableCmds::PrepareIdentBatch()
{
    THART_QelGeneric::PrepareIdentBatch();
    // Appended behind the identification steps, so the version is asked for only after these.
    AddBatchTo_RdFwVersionReadBatch();
}

// ---------------------------------------------------------------------------------------------------------
// Names

QString THART_QelGenWithRWTableCmds::GetCommandNameStr(Byte command_code)
{
    // Taken first as the fallback for commands and tables that have no text of their own here.
    const QString base = THART_QelGeneric::GetCommandNameStr(command_code);
    const int total = FAllReadableWriteablePageCount;
    const int page = FLastTableRWPageIndex;
    // The page under way counted from one, before the number of pages: "(01/06)" for the first of six, as a
    // reader of a progress line counts them.
    auto pages = [&](const char* aMany, const char* aOne) {
        // While no total is known the short form is used, so page 0 reads "(01)" instead of
        // showing a total of zero.
        return total != 0 ? Format(Tr(aMany), {page + 1, total}) : Format(Tr(aOne), {page + 1});
    };
    switch (command_code) {
    case 136:
        return Format(Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds",
                                           "Read single data pair from Echo list (%0.2d/%0.2d)")),
                      {int(FEchoInfoStorageHolder ? FEchoInfoStorageHolder->EchoListTableSize() : 0),
                       int(FLastRDWRIndex)});
    case 141: return Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Device variables (EXT)"));
    case 144:
        // The command number does not tell which table is meant, so the name follows the table of
        // the last page request. Tables not listed keep the base class's name.
        switch (FLastTableIndex) {
        case tTRWIMode_ParamTable:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read parameters table pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read parameters table page (%0.2d)"));
        case tTRWIMode_VMT:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read VMT pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read VMT page (%0.2d)"));
        case tTRWIMode_EchoList:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo list pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo list page (%0.2d)"));
        case tTRWIMode_LFEchoMap:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (LF) pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (LF) page (%0.2d)"));
        case tTRWIMode_SFEchoMap:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (SF) pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (SF) page (%0.2d)"));
        case tTRWIMode_LWEchoMap:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (LW) pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (LW) page (%0.2d)"));
        case tTRWIMode_SWEchoMap:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (SW) pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Echo map (SW) page (%0.2d)"));
        default: return base;
        }
    case 145:
        // Only two tables have a text for writing; the echo tables and a descendant's tables fall
        // back to the base name.
        switch (FLastTableIndex) {
        case tTRWIMode_ParamTable:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Write parameters table pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Write parameters table page (%0.2d)"));
        case tTRWIMode_VMT:
            return pages(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Write VMT pages (%0.2d/%0.2d)"),
                         QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Write VMT page (%0.2d)"));
        default: return base;
        }
    case 201: return Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Start sweep (one shoot mode)"));
    case 202: return Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Read Sweep Control"));
    case 203: return Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Write Sweep Control"));
    case 206: return Tr(QT_TRANSLATE_NOOP("THART_QelGenWithRWTableCmds", "Set Feature Flags"));
    default: return base;
    }
}
