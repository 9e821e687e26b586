// THART_QelY320: construction, the batches and the answer dispatch, the firmware-version block, the measured
// values of command 141, the calibration operating mode with its tests, simulation and resets, and the
// factory id tables. The echo data, the descriptor pages and the threshold map are in HARTQelY320Echo.cpp.
#include "drivers/HARTQelY320.h"

#include "drivers/PollingParameterHolder.h"
#include "drivers/QelMakerCodes.h"
#include "drivers/Y320EchoInfoNames.h"
#include "drivers/Y320_MBlock.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "foundation/DeviceIdentData.h"
#include "hart/ValueConvert.h"
#include "platform/SysUtils.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

constexpr Word Y320DeviceType = 38716;
// The short form ends with the 32-bit value at offset 53, hence 57 bytes; the long form ends with
// the float at offset 81, hence 85.
constexpr int Cmd141ShortPayload = 57;
constexpr int Cmd141LongPayload = 85;
constexpr Byte LitreUnitCode = 41;
constexpr Byte MilliAmpereUnitCode = 39;
constexpr int FixCurrentValueParam = 8;
constexpr int FixCurrentSwitchParam = 12;
// First of the consecutive parameters 84 to 88, which command 180 carries in this same order.
constexpr int SimModeParam = 84;
constexpr Byte TOT1Param = 77;

// Qt's extraction tool cannot see a text that arrives as a variable, so callers wrap their
// literals in QT_TRANSLATE_NOOP with the same context name as here.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("THART_QelY320", aText);
}

// The integer part of a value as a 32-bit integer; values beyond that range stop at its ends.
qint64 TruncToInt(double aValue)
{
    // NaN and both infinities give 0 and not a range end; converting them to an integer would be
    // undefined behaviour in C++.
    if (!std::isfinite(aValue))
        return 0;
    const double t = std::trunc(aValue);
    if (t > 2147483647.0)
        return 2147483647;
    if (t < -2147483648.0)
        return -2147483648LL;
    return qint64(t);
}

// Cuts the fraction first and then limits to 0 to 65535: 12.9 gives 12, -3.7 gives 0 and 70000
// gives 65535.
Word TruncToWord(double aValue)
{
    const qint64 v = TruncToInt(aValue);
    return v < 0 ? Word(0) : v > 65535 ? Word(65535) : Word(v);
}

// The digit at a position of a text, -1 when it is not a decimal digit (or absent).
int DigitAt(const QString& aText, int aPos)
{
    // The length test comes first so that the text is not indexed past its end. isDigit also
    // accepts decimal digits of other scripts, which the comparison with '9' rejects, so the
    // subtraction below yields 0 to 9.
    if (aPos >= aText.size() || !aText[aPos].isDigit() || aText[aPos].unicode() > '9')
        return -1;
    return aText[aPos].unicode() - '0';
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction

THART_QelY320::~THART_QelY320()
{
    FreeAndNil(FDevFactoryIDTablesDataHolder);
    // The block was handed this holder in AfterConstruction, so its pointer is cleared before the
    // holder is freed. MeasBlock() gives null when there is no block of this family's type.
    if (THART_QelY320MeasBlock* block = MeasBlock())
        block->SetVariablesExtHolder(nullptr);
    FreeAndNil(FVariablesExtHolder);
    // The store must not keep a descriptor that is gone.
    if (FEchoInfoStorageHolder) {
        // Both callbacks capture this driver, so they are taken out of the store while the driver
        // still exists; a store that lives longer would otherwise call into a destroyed object.
        FEchoInfoStorageHolder->BindSaveContentBracket(nullptr);
        FEchoInfoStorageHolder->BindMeasuringRangeMax(nullptr);
        FEchoInfoStorageHolder->SetThresholdCurveDescriptor(nullptr);
    }
    FreeAndNil(FEditHeldForFile.Settings);
    FreeAndNil(FThresholdCurveDescriptorSettings);
}

void THART_QelY320::AfterConstruction()
{
    // The base runs first, so the type id, table size and flags set below are the ones that
    // remain.
    THART_QelGenWithRWTableCmds::AfterConstruction();
    FFastTableByPageReadWriteModeEnabled = true;
    FEnabledAutoCheckSupportedFastPageModesAtDevChanged = true;
    FDeviceIdentificationData->SetTypeID(Y320DeviceType);
    FDeviceIdentificationData->SetDevSerialNumberEQDevID(false);
    FP00NumberID = 0;
    FVMTTable->SetTableMaxSize(100);
    FMaxPossibleThreholdADValue = -1;

    FVariablesExtHolder = Create<TQelY320VariablesExtHolder>(nullptr);
    // The holder is shared: the driver creates and frees it, and the block keeps a pointer for its
    // readers. The measurement block has to exist by this point.
    MeasBlock()->SetVariablesExtHolder(FVariablesExtHolder);

    FEnabledReadPollingParametersAtPolling = true;
    TPollingParamItems* table = FPollingParameterHolder->PollingParameterTable();
    table->BeginUpdate();
    table->Clear();
    table->AddNewItem(72, QStringLiteral("Amplitude of the echo in the measuring window"), 0, 0, QStringLiteral("dB"));
    table->AddNewItem(77, QStringLiteral("TOT1 volume flow totaliser"), 0, 0, QString());
    table->UplDwnlCheckedAll();
    table->UnCheckedAll();
    table->EndUpdate();

    FThresholdCurveDescriptorSettings = Create<TThresholdCurveDescriptorSettings>(nullptr);
    // The descriptor starts as invalid, so its initial contents are not taken for a curve read
    // from the device.
    FThresholdCurveDescriptorSettings->SetValid(false);
    FDevFactoryIDTablesDataHolder = Create<TDeviceFactoryIDTablesDataHolder>(nullptr);
    FDevFactoryIDTablesReadedOk = false;
    FEnabledWriteFactoryIDTablesATFactParam = true;
    FDeviceCalUzemModOn = false;
    FFixCurrentValueAtCalMode = 0;
    // Selects the way AddBatchTo_FixCurrentMode works: true uses the direct fixed-current
    // commands, false writes parameters 8 and 12 in remote mode.
    FFixCurrentModeUseCMD040 = true;
    FReadOnCmd003AtCalPolling = false;
    FLoadDefaultAtEnterCalMode = true;
    FReadEnabledEchoMapAtDevMeasPolling = false;
    FEchomapReadEndIndex = -2;
    FEnabledEnterFactCalModeAtDevMeasPolling = false;
}

void THART_QelY320::EchoInfoStorageHolderBound()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    SetUpEchoInfoParams();
    for (int map = 0; map < EchoMapCount; ++map) {
        // Each map starts with a sample time of 0, and map 0 alone starts marked for transfer.
        store->SetEchoMapSampleTimeInUSec(map, 0);
        store->SetEchoMapUplDwlChecked(map, map == 0);
    }
    store->SetThresholdCurveDescriptor(FThresholdCurveDescriptorSettings);
    store->BindSaveContentBracket([this](bool aOpen) { HoldDeviceThresholdForFile(aOpen); });
    store->BindMeasuringRangeMax([this](Byte aUnitCode, double& aMax) { return MeasuringRangeMax(aUnitCode, aMax); });
}

bool THART_QelY320::MeasuringRangeMax(Byte aUnitCode, double& aMax) const
{
    // The device senses from its face to its sensing distance (P03), in the length unit it holds it in.
    const THART_QelGenericParamItem sensing = GetParam(SensingDistanceParameter);
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // distances; aMax is then left untouched.
    if (!(sensing.Value > 0))
        return false;
    return ScaledToUnit(sensing.Value, sensing.DimCode, aUnitCode, aMax);
}

void THART_QelY320::SetUpEchoInfoParams()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    store->BeginEchoInfoParamsUpdate();
    // The threshold of the store's default list is parameter 34 on this family.
    store->SetEchoInfoParamNumber(5, Y320ThresholdInfoNumber);
    // Switching everything off first makes the list below the complete set of the store's own rows
    // in use. Rows added later in this method are not affected by this call.
    store->SetAllEchoInfoParamsUsedOn(false);
    for (Integer number : {4, 5, 10, 11, Y320ThresholdInfoNumber, 70, 71, 72, 73, 74, 75})
        store->SetEchoInfoParamUsedOn(number, true);
    constexpr Word access = 0xC0FF;
    // Beside the store's own rows: the device's parameters read with the echoes, the hardware code, the
    // sample grid's coefficients and the mirror of the threshold-curve descriptor (3014 is none).
    for (Integer number : {67, 68, 69, 76, 77, 78, 79})
        store->AddEchoInfoParam(number, QString(), 2, access);
    store->AddEchoInfoParam(98, QString(), 1, access);
    for (Integer number = 2026; number <= 2029; ++number)
        store->AddEchoInfoParam(number, QString(), 3, access);
    // The range holds 57 numbers and one is skipped, so 56 rows are added here.
    for (Integer number = 3000; number <= 3056; ++number)
        if (number != 3014)
            store->AddEchoInfoParam(number, QString(), 3, access);
    // A count, a code or a position shown whole, as the echo data file viewer shows the row.
    TEchoInfoParamValues param;
    for (Integer p = 0; p < store->EchoInfoParamCount(); ++p)
        if (store->EchoInfoParam(p, param) && Y320EchoInfoIsWhole(param.ParamItemNID))
            store->SetEchoInfoParamDecimals(param.ParamItemNID, 0);
    // Naming has to follow the additions, because the new rows are added with an empty caption.
    NameEchoInfoParams();
    store->MarkEchoInfoParamsForTransfer(-1);
    // Clears the download selection row by row, so a freshly bound store starts with no row picked
    // for writing to the device.
    for (Integer p = 0; p < store->EchoInfoParamCount(); ++p)
        store->ClearEchoInfoParamSelectedToDownload(p);
    store->EndEchoInfoParamsUpdate();
}

// Can be called before a store is bound, in which case it does nothing. A row whose number has no
// family name keeps its caption. When called from SetUpEchoInfoParams it opens an update inside
// the one already open, so the store's update brackets have to nest.
void THART_QelY320::NameEchoInfoParams()
{
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    if (!store)
        return;
    // Every row under the name the family gives its number, so that its caption, value and unit tell one thing.
    store->BeginEchoInfoParamsUpdate();
    TEchoInfoParamValues param;
    for (Integer p = 0; p < store->EchoInfoParamCount(); ++p)
        if (store->EchoInfoParam(p, param))
            if (const QString name = Y320EchoInfoName(param.ParamItemNID); !name.isEmpty())
                store->SetEchoInfoParamCaption(param.ParamItemNID, name);
    store->EndEchoInfoParamsUpdate();
}

QString THART_QelY320::GetClassName() const
{
    return QStringLiteral("HART_QelY320");
}

THART_GenericMeasBlock* THART_QelY320::AllocMeasBlock()
{
    return Create<THART_QelY320MeasBlock>();
}

TBaseStatusAndErrorHolder* THART_QelY320::AllocAdditionalTransmitterStatusHolder(Integer)
{
    return Create<TAdditionalDevStatusAndErrorY320>(nullptr);
}

// Gives null when there is no block or when it is of another type. The decoders use the result
// directly and so depend on AllocMeasBlock supplying this type.
THART_QelY320MeasBlock* THART_QelY320::MeasBlock() const
{
    return dynamic_cast<THART_QelY320MeasBlock*>(FMeasBlock);
}

TAdditionalDevStatusAndErrorY320* THART_QelY320::AdditionalDevStatusAndError() const
{
    return dynamic_cast<TAdditionalDevStatusAndErrorY320*>(FAdditionalTransmitterStatus);
}

// ---------------------------------------------------------------------------------------------------------
// Status, dispatch and names

TRemoteModeEnTypes THART_QelY320::GetSupportedRemoteModes() const
{
    return {tRemMEnT_NormalMode, tRemMEnT_FactCalMode};
}

bool THART_QelY320::DeviceIsLocked() const
{
    return THART_QelGeneric::DeviceIsLocked() || DeviceIsUserLocked() || DeviceIsFactLocked();
}

TRemoteModeEnType THART_QelY320::GetTableWriteRemoteModeIndex(Byte aTable)
{
    // Descriptor pages are written from normal remote mode; for other tables the base class
    // chooses the mode.
    if (aTable == Y320ThresholdDescriptorTable)
        return tRemMEnT_NormalMode;
    return THART_QelGenWithRWTableCmds::GetTableWriteRemoteModeIndex(aTable);
}

// Each mode is one bit of the set. Eight tables can be read by fast pages, while
// GetSupportedPageWriteTablesSet admits just the threshold curve descriptor.
TFastPageTableSupportedModes THART_QelY320::GetSupportedPageReadTablesSet()
{
    return FastPageBit(tTSupM_ParamTable) | FastPageBit(tTSupM_VMT) | FastPageBit(tTSupM_EchoList)
           | FastPageBit(tTSupM_LFEchoMap) | FastPageBit(tTSupM_OT10_ThermicHistrogramData)
           | FastPageBit(tTSupM_OT11_VoltageHistrogramData) | FastPageBit(tTSupM_OT12_ThresholdCurveDescriptor)
           | FastPageBit(tTSupM_OT20_HWDiagnosticData);
}

TFastPageTableSupportedModes THART_QelY320::GetSupportedPageWriteTablesSet()
{
    return FastPageBit(tTSupM_OT12_ThresholdCurveDescriptor);
}

TComError THART_QelY320::Process(const Byte* Buffer, int Count)
{
    // The base class has the first say, and the switch runs only for a command it reports as
    // unknown. A decoder below that refuses a short answer also ends in cerr_UNKOWNCMD, so a
    // caller cannot tell the two cases apart by the code.
    const TComError result = THART_QelGenWithRWTableCmds::Process(Buffer, Count);
    if (result != cerr_UNKOWNCMD)
        return result;
    bool decoded = false;
    switch (FCmdReceived) {
    case 137: decoded = Process_ClearTOT1Cmd137(); break;
    case 170: decoded = Process_ReadFactoryIDTablesCmd170(); break;
    case 171: decoded = Process_WriteFactoryIDTablesCmd171(); break;
    case 180: decoded = Process_SimulationCmd180(); break;
    case 182: decoded = Process_WriteHARTTestSignalMode(); break;
    case 183: decoded = Process_WriteRelayTestMode(); break;
    default: break;
    }
    FComError = decoded ? cerr_OK : cerr_UNKOWNCMD;
    return FComError;
}

QString THART_QelY320::GetCommandNameStr(Byte command_code)
{
    const QString base = THART_QelGenWithRWTableCmds::GetCommandNameStr(command_code);
    // A nonzero total means that a run of several pages is under way, and the name then shows the
    // total before the page: with 12 pages at page 3 it ends in (12/03). With a total of 0 the
    // page stands alone.
    const int total = FAllReadableWriteablePageCount;
    const int page = FLastTableRWPageIndex;
    // Commands 144 and 145 serve other tables too, so the special names depend on which table was
    // accessed last.
    const bool descriptor = FLastTableIndex == Y320ThresholdDescriptorTable;
    switch (command_code) {
    case 144:
        if (!descriptor)
            return base;
        return total != 0 ? Format(Tr(QT_TRANSLATE_NOOP("THART_QelY320",
                                                         "Read threshold curve destriptor pages (%0.2d/%0.2d)")),
                                   {total, page})
                          : Format(Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Read threshold curve destriptor page (%0.2d)")),
                                   {page});
    case 145:
        if (!descriptor)
            return base;
        return total != 0 ? Format(Tr(QT_TRANSLATE_NOOP("THART_QelY320",
                                                         "Write threshold curve destriptor pages (%0.2d/%0.2d)")),
                                   {total, page})
                          : Format(Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Write threshold curve destriptor page (%0.2d)")),
                                   {page});
    case 170: return Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Read ID Tables data"));
    case 171: return Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Write ID Tables data"));
    case 180: return Tr(QT_TRANSLATE_NOOP("THART_QelY320", "Enter/Exit device simulation mode"));
    default: return base;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Batches

bool THART_QelY320::RdAdditionalStatusCmd048()
{
    return RdAllAdditionalTransmitteStatus();
}

void THART_QelY320::PrepareIdentBatch()
{
    THART_QelGenWithRWTableCmds::PrepareIdentBatch();
    // Queued after the base identification steps; the basic table it asks for is what
    // DoFactoryIDTablesRead derives the sub-type from.
    AddBatchTo_RdFactoryIDTablesAtStart();
}

// Many batches queue this pair just ahead of a mode test, so that DeviceIsCalMode and similar
// tests judge a status that has just been read.
void THART_QelY320::AddBatchTo_GetDeviceStatusBatch()
{
    AddBatchListItem([this] { return RdDevVar_Vol(); });
    AddBatchListItem([this] { return RdAdditionalStatusCmd048(); });
}

void THART_QelY320::AddBatchTo_GetInfosAfterParamRDBatch()
{
    THART_QelGenWithRWTableCmds::AddBatchTo_GetInfosAfterParamRDBatch();
    // Ticks parameters 84 to 88 while a simulation runs, so that they are included when checked
    // parameters are read.
    if (SimulationIsActive())
        CheckOnSimulationParameters();
    // A step with no command to send, just a decision taken when the batch gets here. bcc_PassThis
    // moves on to the next step and bcc_PassThisAndNext skips that one as well. It governs exactly
    // one step, so nothing may be inserted between a guard and the command it protects.
    AddBatchListItem({}, {}, [this]() -> Byte { return FDevFactoryIDTablesReadedOk ? bcc_PassThisAndNext : bcc_PassThis; });
    AddBatchListItem([this] { return ReadFactoryID_AllExluseBasic(); });
}

void THART_QelY320::PrepareMeasBatch()
{
    ClearBatchList();
    // Outside calibration operation a poll is command 141 plus the enabled polling parameters. The
    // steps further down belong to calibration operation alone.
    if (!FDeviceCalUzemModOn) {
        AddBatchListItem([this] { return ReadDeviceVariablesExtCmd141(); });
        AddBatchTo_ReadPollingParametersIfEnabledRead();
        return;
    }
    if (FEnabledEnterFactCalModeAtDevMeasPolling) {
        AddBatchListItem({}, {}, [this]() -> Byte { return DeviceIsCalMode() ? bcc_PassThisAndNext : bcc_PassThis; });
        AddBatchListItem([this] { return EnterFactCalMode(); });
    }
    if (FReadEnabledEchoMapAtDevMeasPolling) {
        // The indices are reset when the batch reaches this step, not when it is built, so reading
        // starts from pair 0 whatever an earlier command left in FLastRDWRIndex.
        AddBatchListItem({}, {}, [this]() -> Byte {
            FLastRDWRIndex = 0;
            FEchomapAktSPIndex = -1;
            return bcc_PassThis;
        });
        // Repeating step: the second callable picks the next pair after an answer. Once the index
        // is BatchIndexFinished the first callable reports success without sending anything.
        AddBatchListItem(
            [this] { return FLastRDWRIndex == BatchIndexFinished || RdEchoListPairCmd136(FLastRDWRIndex); },
            [this] { return NextEchoListPairIndexAtCalPolling(); });
    }
    AddBatchListItem([this] { return RdAdditionalStatusCmd048(); });
    AddBatchListItem([this] { return ReadDeviceVariablesExtCmd141(); });
    // Command 3 is optional here; with FReadOnCmd003AtCalPolling off, the guard skips the read
    // that follows.
    AddBatchListItem({}, {}, [this]() -> Byte { return FReadOnCmd003AtCalPolling ? bcc_PassThis : bcc_PassThisAndNext; });
    AddBatchListItem([this] { return RdCurrAndFourDVar(); });
}

// ---------------------------------------------------------------------------------------------------------
// Firmware version

bool THART_QelY320::ReadFwVersionParameter()
{
    // Reads parameter 96 alone. ProcessFwVersionParameters also uses 94 and 95 from the parameter
    // table, so those have to be filled by another read.
    return RdParam(96);
}

Byte THART_QelY320::ProcessFwVersionParameters()
{
    // Works on a copy of the stored versions and writes it back at the end, so a main-controller
    // field that cannot be decoded keeps its earlier value.
    TDevInfoDevStaticControllersFwVersionsType info = FDeviceIdentificationData->DevFwInfo();
    const THART_QelGenericParamItem& p96 = FParamTable[96];
    const qint64 main = TruncToInt(p96.Value);
    if (p96.Attrib == 2) {
        // Decimal form, padded to four digits: 1205 gives special version 1, major 2, minor 5, and
        // 205 becomes 0205 with special version 0. A negative value starts with a minus sign, so
        // no field is taken.
        const QString text = QString::asprintf("%04lld", main);
        const int d1 = DigitAt(text, 0), d2 = DigitAt(text, 1), d3 = DigitAt(text, 2), d4 = DigitAt(text, 3);
        if (d1 >= 0) {
            info.MainCFwVer.SpecVer = Word(d1);
            if (d2 >= 0) {
                info.MainCFwVer.MajorVer = Word(d2);
                if (d3 >= 0 && d4 >= 0)
                    info.MainCFwVer.MinorVer = Word(d3 * 10 + d4);
            }
        }
    } else {
        // Eight hexadecimal characters read as decimal fields: a letter ends the reading at its field.
        const QString text = QString::asprintf("%08X", unsigned(quint32(main)));
        // The first four characters form the build, then come one for the special version, one for
        // the major and two for the minor. The value 1184517 is 00121305 in hexadecimal, giving
        // build 12, special version 1, major 3 and minor 5.
        int build = 0;
        bool ok = true;
        for (int i = 0; i < 4 && ok; ++i) {
            const int d = DigitAt(text, i);
            // A letter yields -1 and spoils the sum, but ok is then false, the loop stops and none
            // of the fields is stored.
            ok = d >= 0;
            build = build * 10 + d;
        }
        if (ok) {
            info.MainCFwVer.BuildVer = Word(build);
            const int specVer = DigitAt(text, 4);
            if (specVer >= 0) {
                info.MainCFwVer.SpecVer = Word(specVer);
                const int major = DigitAt(text, 5);
                if (major >= 0) {
                    info.MainCFwVer.MajorVer = Word(major);
                    const int m1 = DigitAt(text, 6), m2 = DigitAt(text, 7);
                    if (m1 >= 0 && m2 >= 0)
                        info.MainCFwVer.MinorVer = Word(m1 * 10 + m2);
                }
            }
        }
    }
    // Unlike the main version, an unreadable character counts as 0 here, so all four digits are
    // always set. A value of more than four digits contributes its first four.
    auto digits = [](double aValue, int (&aOut)[4]) {
        const QString text = QString::asprintf("%04lld", TruncToInt(aValue));
        for (int i = 0; i < 4; ++i)
            aOut[i] = std::max(0, DigitAt(text, i));
    };
    int d[4];
    // Parameter 95 packs two controllers: 1234 means 1.2 for the first and 3.4 for the second. A
    // pair of zeros marks that controller as not used.
    digits(FParamTable[95].Value, d);
    info.SubC01FwVer.MajorVer = Word(d[0]);
    info.SubC01FwVer.MinorVer = Word(d[1]);
    info.SubC01Used = d[0] != 0 || d[1] != 0;
    info.SubC02FwVer.MajorVer = Word(d[2]);
    info.SubC02FwVer.MinorVer = Word(d[3]);
    info.SubC02Used = d[2] != 0 || d[3] != 0;
    // The first digit of parameter 94 is ignored: 0215 gives major 2 and minor 15 for the third
    // controller.
    digits(FParamTable[94].Value, d);
    info.SubC03FwVer.MajorVer = Word(d[1]);
    info.SubC03FwVer.MinorVer = Word(d[2] * 10 + d[3]);
    info.SubC03Used = d[1] != 0 || d[2] * 10 + d[3] != 0;
    info.SubC04Used = false;
    FDeviceIdentificationData->SetDevFwInfo(info);
    return bcc_PassThis;
}

// ---------------------------------------------------------------------------------------------------------
// Measured values

bool THART_QelY320::Process_ReadDeviceVariablesExt()
{
    if (FInboundDataLength < Cmd141ShortPayload)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    THART_QelY320MeasBlock* block = MeasBlock();
    TQelY320VariablesExtHolder* h = FVariablesExtHolder;
    // NaN is stored as 0.0, so the holder's number alone does not show that a measurement was
    // missing. For the primary value the block's valid flag keeps that difference.
    auto single = [&](int aAt) { return IsNaNSwapFloat(d + aAt) ? 0.0 : double(SwapFloat(d + aAt)); };
    // The first four bytes are the upper half: an upper half of 1 with a lower half of 0 makes
    // 4294967296.
    auto u64 = [&](int aAt) { return (std::uint64_t(GetU32(d + aAt)) << 32) | GetU32(d + aAt + 4); };
    // Two updates are open at once, the block's outside and the holder's inside. They close in
    // reverse order before DoChange, so that the change is announced with both objects complete.
    block->BeginUpdate();
    block->SetES(FErrStat);
    h->BeginUpdate();
    h->SetErrorAndStatusBits(FErrStat);
    h->SetWarningBits(GetU16(d + 4));
    h->SetPVValue(single(7));
    block->SetPVValidStateNonNAN(!IsNaNSwapFloat(d + 7));
    h->SetPVValueUnitStr(GetDim(d[6]));
    h->SetPVValueUnitCode(d[6]);
    h->SetSVValue(single(12));
    h->SetSVValueUnitStr(GetDim(d[11]));
    h->SetSVValueUnitCode(d[11]);
    h->SetLevDistValueUnitStr(GetDim(d[16]));
    h->SetLevDistValueUnitCode(d[16]);
    h->SetLevelValue(single(17));
    h->SetDistValue(single(21));
    h->SetTOTUnitStr(GetDim(d[25]));
    h->SetTOTUnitCode(d[25]);
    h->SetTOT1Int64MiliLiter(u64(26));
    h->SetTOT2Int64MiliLiter(u64(34));
    // The device counts in millilitres: 2500000 becomes 2500 litres, which is then converted to
    // the unit named at offset 25. If the converter refuses, the litre figure is kept. The raw
    // counts stay in the holder too, since a double cannot hold every 64-bit integer exactly.
    auto litresTo = [&](std::uint64_t aMilliLitres) {
        const double litres = double(aMilliLitres) / 1000.0;
        double converted = litres;
        if (!FValueUnitConverter->ConvertValueByUnitCode(litres, LitreUnitCode, d[25], converted))
            converted = litres;
        return converted;
    };
    h->SetTOT1(litresTo(h->TOT1Int64MiliLiter()));
    h->SetTOT2(litresTo(h->TOT2Int64MiliLiter()));
    h->SetSensorTempValue(single(43));
    h->SetSensorTempValueUnitStr(GetDim(d[42]));
    h->SetSensorTempValueUnitCode(d[42]);
    h->SetOutputCurrentValue(single(47));
    // The answer has no unit byte for the output current, so the unit is fixed.
    h->SetOutputCurrentValueUnitStr(GetDim(MilliAmpereUnitCode));
    h->SetOutputCurrentValueUnitCode(MilliAmpereUnitCode);
    h->SetSensorPercentRange(d[51]);
    h->SetOutputPercentRange(d[52]);
    h->SetP01ValuePVMode(GetU32(d + 53));
    // The short form lacks these fields, and the holder then keeps whatever it had for them from
    // an earlier long answer.
    if (FInboundDataLength >= Cmd141LongPayload) {
        h->SetP72Value_SelectedPeakAmplIndB(single(57));
        h->SetP76Value(single(61));
        h->SetP75UnitCode(d[65]);
        h->SetP75Value_LevelChangeSpeed(single(66));
        h->SetP02CValue_TimeDimension(d[70]);
        h->SetP30Value_TVQVMode(GetU32(d + 71));
        h->SetTVUnitCode(d[75]);
        h->SetTVValue(single(76));
        h->SetQVUnitCode(d[80]);
        h->SetQVValue(single(81));
    }
    // Has to come after SetWarningBits, because it takes the bits from the holder and not from the
    // answer.
    CopyWarningBitsToAdditionalStatus();
    h->EndUpdate();
    block->EndUpdate();
    DoChange();
    return true;
}

void THART_QelY320::CopyWarningBitsToAdditionalStatus()
{
    TAdditionalDevStatusAndErrorY320* status = AdditionalDevStatusAndError();
    if (!MeasBlock() || !MeasBlock()->VariablesExtHolder() || !status)
        return;
    const Word bits = FVariablesExtHolder->WarningBits();
    status->BeginUpdate();
    // Splits the word high byte first: 0x1234 puts 0x12 at position 4 and 0x34 at position 5.
    status->SetValue(4, Byte(bits >> 8));
    status->SetValue(5, Byte(bits));
    status->SetUsedOn(true);
    status->EndUpdate();
}

// ---------------------------------------------------------------------------------------------------------
// Calibration operating mode

void THART_QelY320::SetDeviceCalUzemMod(bool aValue)
{
    if (FDeviceCalUzemModOn == aValue)
        return;
    // Changes the driver's own state without sending anything. The flag decides which steps
    // PrepareMeasBatch queues and whether a factory table write leaves the calibration mode
    // afterwards.
    FDeviceCalUzemModOn = aValue;
    if (!aValue)
        FFixCurrentValueAtCalMode = 0;
}

void THART_QelY320::SetEnabledReadEchomapAtPolling(bool aEnabled, Integer aReadIndexEndValue)
{
    FReadEnabledEchoMapAtDevMeasPolling = aEnabled;
    // Switching the reading off stores -1 and ignores the end index passed in.
    FEchomapReadEndIndex = aEnabled ? aReadIndexEndValue : -1;
}

void THART_QelY320::PrepareEnterFactoryCalModeWithFixCurrentMode(Single aFixCurrentValue)
{
    ClearBatchList();
    AddBatchTo_GetDeviceStatusBatch();
    if (FLoadDefaultAtEnterCalMode) {
        // Loading the defaults goes through normal remote mode, so a calibration mode already open
        // is cancelled first; otherwise the cancel is skipped.
        AddBatchListItem({}, {}, [this]() -> Byte { return DeviceIsCalMode() ? bcc_PassThis : bcc_PassThisAndNext; });
        AddBatchListItem([this] { return CancelRemote(); });
        AddBatchListItem({}, {}, [this]() -> Byte { return DeviceIsRemoteMode() ? bcc_PassThisAndNext : bcc_PassThis; });
        AddBatchListItem([this] { return EnterRemote(); });
        AddBatchListItem([this] { return LdDefault(1); });
        AddBatchListItem([this] { return ExitRemote(); });
        // The defaults have changed the device's parameters, so the table is read again before the
        // calibration goes on.
        AddBatchTo_ParamsRDBatch();
    }
    // NaN has to be named because NaN > 0 is false; it counts as a request to switch the fixed
    // current on. Zero and negative values leave the current alone.
    if (aFixCurrentValue > 0 || std::isnan(aFixCurrentValue)) {
        AddBatchTo_FixCurrentMode(aFixCurrentValue);
        // A second status read, so that the mode test below does not rely on the state from before
        // the fixed-current commands.
        AddBatchTo_GetDeviceStatusBatch();
    }
    AddBatchListItem({}, {}, [this]() -> Byte { return DeviceIsCalMode() ? bcc_PassThisAndNext : bcc_PassThis; });
    AddBatchListItem([this] { return EnterFactCalMode(); });
}

void THART_QelY320::AddBatchTo_FixCurrentMode(Single aFixCurrentValue)
{
    FFixCurrentValueAtCalMode = aFixCurrentValue;
    // The same test as in PrepareEnterFactoryCalModeWithFixCurrentMode, and the two must agree.
    // Here a value that fails it means switching off.
    const bool on = aFixCurrentValue > 0 || std::isnan(aFixCurrentValue);
    FFixCurrentModeOnAtCalMode = on;
    if (FFixCurrentModeUseCMD040) {
        // The step sends the member, not the argument, so it uses the value current when the batch
        // gets here. SetDeviceCalUzemMod(false) in between would turn it into 0.
        if (on)
            AddBatchListItem([this] { return EnterExitFixCurrentMode(FFixCurrentValueAtCalMode); });
        else
            AddBatchListItem([this] { return ExitFixCurrentMode(); });
        return;
    }
    AddBatchListItem({}, {}, [this, on]() -> Byte {
        // Remote mode is entered just for switching on, and then only if the device is not already
        // in it. When switching off, the step is skipped, so the parameter writes rely on the mode
        // the device is in.
        return !on || DeviceIsRemoteMode() ? bcc_PassThisAndNext : bcc_PassThis;
    });
    AddBatchListItem([this] { return EnterRemote(); });
    // The value goes out before the switch in parameter 12, so that the switch is thrown with the
    // value already in place.
    AddBatchListItem([this] {
        SetParam(FixCurrentValueParam, FFixCurrentValueAtCalMode);
        return WrParam(FixCurrentValueParam);
    });
    AddBatchListItem([this, on] {
        SetParam(FixCurrentSwitchParam, on ? 10.0 : 0.0);
        return WrParam(FixCurrentSwitchParam);
    });
    AddBatchListItem([this] { return ExitRemote(); });
}

void THART_QelY320::PrepareEnterFixCurrentMode(Single aFixCurrentValue)
{
    ClearBatchList();
    AddBatchTo_FixCurrentMode(aFixCurrentValue);
}

void THART_QelY320::PrepareExitFixCurrentMode()
{
    ClearBatchList();
    // Zero fails the on test in AddBatchTo_FixCurrentMode, which makes this the switch-off path.
    AddBatchTo_FixCurrentMode(0);
}

void THART_QelY320::PrepareExitFactoryCalModeWithSave()
{
    ClearBatchList();
    AddBatchTo_GetDeviceStatusBatch();
    // Leaving by ExitRemote is the saving way out; PrepareExitFactoryCalModeWithCancel uses
    // CancelRemote instead.
    AddBatchListItem([this] { return ExitRemote(); });
}

void THART_QelY320::PrepareExitFactoryCalModeWithCancel()
{
    ClearBatchList();
    AddBatchTo_GetDeviceStatusBatch();
    AddBatchListItem([this] { return CancelRemote(); });
    // Read once more so that the driver's view of the mode reflects the cancel.
    AddBatchTo_GetDeviceStatusBatch();
}

// ---------------------------------------------------------------------------------------------------------
// Tests, simulation, totaliser and resets

bool THART_QelY320::WriteHARTTestSignalMode(Byte aMode)
{
    // The senders share one pattern: begin, put the payload, end. If the frame cannot be begun,
    // nothing is put and false goes back to the batch.
    if (!BeginMakerCommand(182))
        return false;
    Put8bit(aMode);
    return EndLongSlaveFrame();
}

bool THART_QelY320::Process_WriteHARTTestSignalMode()
{
    // Takes no data from the answer, so it accepts any length.
    DoChange();
    return true;
}

bool THART_QelY320::WriteRelayTestMode(Byte aModeState)
{
    if (!BeginMakerCommand(183))
        return false;
    Put8bit(aModeState);
    return EndLongSlaveFrame();
}

bool THART_QelY320::Process_WriteRelayTestMode()
{
    if (FInboundDataLength < 4)
        return false;
    StoreErrStat();
    THART_QelY320MeasBlock* block = MeasBlock();
    block->BeginUpdate();
    block->SetES(FErrStat);
    block->EndUpdate();
    DoChange();
    return true;
}

bool THART_QelY320::PrepareRelayTestMode(Byte aModeState, bool aExitCalModeAfterEnd, bool aExitWithSave)
{
    ClearBatchList();
    AddBatchTo_GetDeviceStatusBatch();
    AddBatchListItem({}, {}, [this]() -> Byte { return DeviceIsCalMode() ? bcc_PassThisAndNext : bcc_PassThis; });
    AddBatchListItem([this] { return EnterFactCalMode(); });
    // States 0 to 2 are sent. A higher one sends no relay command, and the batch then just enters
    // the calibration mode, reads the status and, if asked, leaves again.
    if (aModeState <= 2)
        AddBatchListItem([this, aModeState] { return WriteRelayTestMode(aModeState); });
    AddBatchTo_GetDeviceStatusBatch();
    // aExitWithSave matters only when the mode is to be left; otherwise the device stays in
    // calibration mode.
    if (aExitCalModeAfterEnd) {
        if (aExitWithSave)
            AddBatchListItem([this] { return ExitRemote(); });
        else
            AddBatchListItem([this] { return CancelRemote(); });
    }
    return true;
}

void THART_QelY320::CheckOnSimulationParameters()
{
    for (int p = SimModeParam; p <= SimModeParam + 4; ++p)
        SetParamChecked(p, true);
}

bool THART_QelY320::PrepareReadSimulationParameters()
{
    // Clears the earlier marks first, so the batch reads the simulation parameters and not what
    // was ticked before.
    ClearParamTableChecked();
    CheckOnSimulationParameters();
    PrepareParamReadBatch();
    return true;
}

bool THART_QelY320::PrepareEnterExitSimulationMode(Word aSimModeP84, Word aSimCycleTimeP85,
                                                   Single aSimLowerTripPointValueP86,
                                                   Single aSimUpperTripPointValueP87, Word aSimOverAllTimeValueP88)
{
    SetParam(84, aSimModeP84);
    // Mode 0 ends the simulation and needs no settings, so parameters 85 to 88 keep their table
    // values. Command 180 still sends all five.
    if (aSimModeP84 != 0) {
        SetParam(85, aSimCycleTimeP85);
        SetParam(86, aSimLowerTripPointValueP86);
        SetParam(87, aSimUpperTripPointValueP87);
        SetParam(88, aSimOverAllTimeValueP88);
    }
    ClearBatchList();
    AddBatchListItem([this] { return EnterRemote(); });
    // The payload is taken from the parameter table when this step runs, so a change to 84 to 88
    // after preparation is sent as well.
    AddBatchListItem([this] { return WriteSimulationFromParameters(); });
    AddBatchListItem([this] { return ExitRemote(); });
    AddBatchTo_GetDeviceStatusBatch();
    return !IsBatchListEmpty();
}

bool THART_QelY320::WriteSimulationFromParameters()
{
    if (!BeginMakerCommand(180))
        return false;
    // The table holds floating-point values, so the 16-bit fields are truncated and limited: a
    // cycle time of 70000 would go out as 65535.
    Put16bit(TruncToWord(FParamTable[84].Value));
    Put16bit(TruncToWord(FParamTable[85].Value));
    PutFloat(ToWireSingle(FParamTable[86].Value));
    PutFloat(ToWireSingle(FParamTable[87].Value));
    Put16bit(TruncToWord(FParamTable[88].Value));
    return EndLongSlaveFrame();
}

bool THART_QelY320::Process_SimulationCmd180()
{
    // Four status bytes and the 14 bytes that were sent, in the same order, make 18. The table
    // takes the values from the answer, so it shows what the device reports and not what was
    // requested.
    if (FInboundDataLength < 18)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    SetParam(84, GetU16(d + 4));
    SetParam(85, GetU16(d + 6));
    SetParam(86, SwapFloat(d + 8));
    SetParam(87, SwapFloat(d + 12));
    SetParam(88, GetU16(d + 16));
    DoChange();
    return true;
}

bool THART_QelY320::ClearTOT1Cmd137()
{
    return SendMakerCommand(137);
}

bool THART_QelY320::Process_ClearTOT1Cmd137()
{
    if (FInboundDataLength < 4)
        return false;
    StoreErrStat();
    DoChange();
    return true;
}

bool THART_QelY320::PrepareTOT1ClearBatch()
{
    FLastRDWRIndex = 0;
    ClearBatchList();
    AddBatchListItem([this] { return EnterRemote(); });
    AddBatchListItem([this] { return ClearTOT1Cmd137(); });
    AddBatchListItem([this] { return ExitRemote(); });
    // TOT1 read back, so that what the windows show of it is the device's value after the clear.
    AddBatchListItem([this] {
        FLastRDWRIndex = TOT1Param;
        return RdParam(TOT1Param);
    });
    return true;
}

bool THART_QelY320::Process_FACTORYRESET()
{
    // The family's answer carries no security-level byte.
    if (FInboundDataLength < 4)
        return false;
    StoreErrStat();
    DoChange();
    return true;
}

bool THART_QelY320::PrepareFactoryResetWithOverwriteUserThresholdWithCalTh()
{
    // The descriptor read is appended to the batch just prepared, so that the driver's copy of the
    // threshold curve follows the reset. It is left out if the reset could not be prepared.
    const bool ok = PrepareFactoryReset(QelMakerCodes::FactoryCode, 10);
    if (ok)
        AddBatchTo_ReadTresholdCurveDescriptorInfo();
    return ok;
}

bool THART_QelY320::PrepareFactoryResetWithCalAndUserThresholdDataWithFWDefaults()
{
    const bool ok = PrepareFactoryReset(QelMakerCodes::FactoryCode, 11);
    if (ok)
        AddBatchTo_ReadTresholdCurveDescriptorInfo();
    return ok;
}

bool THART_QelY320::PrepareFactoryResetWithFullFactoryReset()
{
    // Queues the reset without the descriptor read that the two narrower resets append.
    return PrepareFactoryReset(QelMakerCodes::FactoryCode, 85);
}

// ---------------------------------------------------------------------------------------------------------
// Factory id tables

namespace {

// One string field: a byte per character, up to the first zero byte and at most 16 characters.
QString FactoryIDString(const Byte* aField)
{
    QString text;
    // The index is tested before the byte is read, so a field filled with 16 characters and no
    // zero byte is not overrun. Each byte becomes the Unicode character of the same number, as in
    // Latin-1.
    for (int i = 0; i < FactIDStringLength && aField[i] != 0; ++i)
        text += QChar(aField[i]);
    return text;
}

} // namespace

bool THART_QelY320::ReadFactoryIDTables_CMD170(Byte aFunkcioIndexBitMask)
{
    if (!BeginMakerCommand(170))
        return false;
    FLastRDWRIndex = aFunkcioIndexBitMask;
    // The answer handlers choose the field by this remembered mask and not by a byte of the
    // answer, so another request of this kind must not be sent before the answer has been
    // processed.
    FLastFactIDMask = aFunkcioIndexBitMask;
    Put8bit(aFunkcioIndexBitMask);
    return EndLongSlaveFrame();
}

bool THART_QelY320::WriteFactoryIDTables_CMD171(Byte aFunkcioIndexBitMask, const QString& aIDString)
{
    if (!BeginMakerCommand(171))
        return false;
    FLastRDWRIndex = aFunkcioIndexBitMask;
    FLastFactIDMask = aFunkcioIndexBitMask;
    Put8bit(aFunkcioIndexBitMask);
    // The field is always 16 bytes: a shorter text is filled with zeros and a longer one is cut.
    // Only the low byte of a character is sent, so characters up to U+00FF arrive unchanged.
    for (int i = 0; i < FactIDStringLength; ++i)
        Put8bit(i < aIDString.size() ? Byte(aIDString[i].unicode() & 0xFF) : Byte(0));
    return EndLongSlaveFrame();
}

bool THART_QelY320::WriteFactoryIDForBatch(Byte aMask, const QString& aText)
{
    return WriteFactoryIDTables_CMD171(aMask, aText);
}

bool THART_QelY320::WriteFactoryID_DevFactoryArticleNumber()
{
    // The text is fetched from the holder when the batch step runs, so the holder must contain the
    // new value by then. The three writers below work the same way.
    return WriteFactoryIDForBatch(FactIDMaskArticleNumber, FDevFactoryIDTablesDataHolder->PartNumber());
}

bool THART_QelY320::WriteFactoryID_DevSerialNumber()
{
    return WriteFactoryIDForBatch(FactIDMaskSerialNumber, FDevFactoryIDTablesDataHolder->QelmaroSerialNumber());
}

bool THART_QelY320::WriteFactoryID_DevElteroSzam()
{
    return WriteFactoryIDForBatch(FactIDMaskElteroSzam, FDevFactoryIDTablesDataHolder->ElteroSzam());
}

bool THART_QelY320::WriteFactoryID_DevSensorSerialNumber()
{
    return WriteFactoryIDForBatch(FactIDMaskSensorSerialNumber, FDevFactoryIDTablesDataHolder->SensorSerialNumber());
}

bool THART_QelY320::Process_ReadFactoryIDTablesCmd170()
{
    if (FInboundDataLength < 4)
        return false;
    const Byte* d = InboundData();
    const Byte mask = FLastFactIDMask;
    // A table is taken only whole: a short answer keeps every field (and so the sub-type) as it was.
    const bool whole = FInboundDataLength >= FactoryIDAnswerLength(mask);
    TDeviceFactoryIDTablesDataHolder* h = FDevFactoryIDTablesDataHolder;
    h->BeginUpdate();
    StoreErrStat();
    bool basicRead = false;
    if (whole) {
        switch (mask) {
        case FactIDMaskBasic:
            // The single byte at offset 13 sits among 16-bit fields, which moves the later ones to
            // even offsets. The last field ends at byte 19.
            h->SetP94WValue(GetU16(d + 5));
            h->SetP95WValue(GetU16(d + 7));
            h->SetP96WValue(GetU16(d + 9));
            h->SetP98WValue(GetU16(d + 11));
            h->SetP19Value(d[13]);
            h->SetP18WValue(GetU16(d + 14));
            h->SetHWFeatureSubCode(GetU16(d + 16));
            h->SetFWFeatureSubCode(GetU16(d + 18));
            h->SetValid(true);
            basicRead = true;
            break;
        case FactIDMaskArticleNumber: h->SetPartNumber(FactoryIDString(d + 5)); h->SetValid(true); break;
        case FactIDMaskSerialNumber: h->SetQelmaroSerialNumber(FactoryIDString(d + 5)); h->SetValid(true); break;
        case FactIDMaskElteroSzam: h->SetElteroSzam(FactoryIDString(d + 5)); h->SetValid(true); break;
        case FactIDMaskSensorSerialNumber: h->SetSensorSerialNumber(FactoryIDString(d + 5)); h->SetValid(true); break;
        case FactIDMaskAllStrings:
            // The four strings follow each other in 16-byte fields from offset 5, so they start at
            // 5, 21, 37 and 53.
            h->SetPartNumber(FactoryIDString(d + 5));
            h->SetQelmaroSerialNumber(FactoryIDString(d + 21));
            h->SetElteroSzam(FactoryIDString(d + 37));
            h->SetSensorSerialNumber(FactoryIDString(d + 53));
            h->SetValid(true);
            // Set by this combined answer alone; reading the strings one at a time does not count.
            // It makes the later information batch skip the combined read.
            FDevFactoryIDTablesReadedOk = true;
            break;
        case FactIDMaskProgramVersion:
            // QByteArray copies the bytes, so the table outlives the receive buffer. This table
            // and the flash id leave the holder's valid flag as it was.
            h->SetProgramVersionTableBytes(QByteArray(reinterpret_cast<const char*>(d + 5), FactIDProgramVersionLength));
            break;
        case FactIDMaskFlashID:
            h->SetFlashIDTableBytes(QByteArray(reinterpret_cast<const char*>(d + 5), FactIDFlashIDLength));
            break;
        default: break;
        }
    }
    // This handler can raise the flag but not lower it, so a later answer with strings does not
    // lose the knowledge that a basic table has arrived.
    FBasicTableRead = FBasicTableRead || basicRead;
    // Called before the holder's update closes, so the identification data is already in step when
    // the holder reports its change.
    DoFactoryIDTablesRead();
    h->EndUpdate();
    DoChange();
    return true;
}

bool THART_QelY320::Process_WriteFactoryIDTablesCmd171()
{
    if (FInboundDataLength < 4)
        return false;
    const Byte* d = InboundData();
    const Byte mask = FLastFactIDMask;
    // The string starts at offset 5, so 21 bytes are needed. A shorter answer that has the four
    // status bytes is still accepted, but changes no field.
    const bool whole = FInboundDataLength >= 5 + FactIDStringLength;
    TDeviceFactoryIDTablesDataHolder* h = FDevFactoryIDTablesDataHolder;
    h->BeginUpdate();
    StoreErrStat();
    if (whole) {
        // The holder takes the text the device returned, which shows a cut or altered string as
        // the device has it.
        const QString text = FactoryIDString(d + 5);
        bool taken = true;
        switch (mask) {
        case FactIDMaskArticleNumber: h->SetPartNumber(text); break;
        case FactIDMaskSerialNumber: h->SetQelmaroSerialNumber(text); break;
        case FactIDMaskElteroSzam: h->SetElteroSzam(text); break;
        case FactIDMaskSensorSerialNumber: h->SetSensorSerialNumber(text); break;
        default: taken = false; break;
        }
        if (taken)
            h->SetValid(true);
    }
    DoFactoryIDTablesWritten();
    h->EndUpdate();
    DoChange();
    return true;
}

void THART_QelY320::CopyFactoryStringsToIdentity()
{
    const TDeviceFactoryIDTablesDataHolder* h = FDevFactoryIDTablesDataHolder;
    // All four texts are copied whichever one the last answer brought, so the holder is the source
    // for the identity as a whole.
    FDeviceIdentificationData->SetDevicePartNumber(h->PartNumber());
    FDeviceIdentificationData->SetSerialNumber(h->QelmaroSerialNumber());
    FDeviceIdentificationData->SetDeviceElteroSzam(h->ElteroSzam());
    FDeviceIdentificationData->SetDeviceSensorSerialNumber(h->SensorSerialNumber());
}

void THART_QelY320::DoFactoryIDTablesRead()
{
    const TDeviceFactoryIDTablesDataHolder* h = FDevFactoryIDTablesDataHolder;
    if (!h->Valid())
        return;
    // The sub-type comes from a basic table the device actually sent, never from the zero a holder starts
    // with.
    if (FBasicTableRead) {
        // Bit 0 of the feature code selects the sub-type: 5 has it set and gives 1, YMx320, while
        // 4 gives 0, YKx320.
        const bool ym = (h->FWFeatureSubCode() & 1u) != 0;
        FDeviceIdentificationData->SetSubTypeID(ym ? 1 : 0);
        FDeviceIdentificationData->SetSubTypeName(ym ? QStringLiteral("YMx320") : QStringLiteral("YKx320"));
    }
    CopyFactoryStringsToIdentity();
}

void THART_QelY320::DoFactoryIDTablesWritten()
{
    if (FDevFactoryIDTablesDataHolder->Valid())
        CopyFactoryStringsToIdentity();
}

void THART_QelY320::AddBatchTo_RdFactoryIDTablesAtStart()
{
    AddBatchListItem([this] { return ReadFactoryID_BasicID(); });
}

bool THART_QelY320::PrepareRdFactoryIDTables(TFactoryIDTableTypes aWhichTables)
{
    ClearBatchList();
    const bool allStrings = aWhichTables.Contains(tFactIDTable_ArticleNumber)
                            && aWhichTables.Contains(tFactIDTable_SerialNumber)
                            && aWhichTables.Contains(tFactIDTable_ElteroSzam)
                            && aWhichTables.Contains(tFactIDTable_SensorSerialNumber);
    // Four separate reads are replaced by one command when all the strings are wanted. Any other
    // table in the set is then not read by this batch.
    if (allStrings) {
        AddBatchListItem([this] { return ReadFactoryID_AllExluseBasic(); });
        return true;
    }
    const std::pair<TFactoryIDTableType, Byte> order[] = {
        {tFactIDTable_Basic, FactIDMaskBasic},
        {tFactIDTable_ArticleNumber, FactIDMaskArticleNumber},
        {tFactIDTable_SerialNumber, FactIDMaskSerialNumber},
        {tFactIDTable_ElteroSzam, FactIDMaskElteroSzam},
        {tFactIDTable_SensorSerialNumber, FactIDMaskSensorSerialNumber},
        {tFactIDTable_ProgramVersion, FactIDMaskProgramVersion},
        {tFactIDTable_FlashID, FactIDMaskFlashID}};
    // Queues one read at most, for the first requested table in the order above: asking for the
    // serial number and the flash id reads the serial number.
    for (const auto& [table, mask] : order) {
        if (aWhichTables.Contains(table)) {
            // A plain copy, because C++17 does not let a lambda capture a structured binding, and
            // the array is gone when the batch runs.
            const Byte m = mask;
            AddBatchListItem([this, m] { return ReadFactoryIDTables_CMD170(m); });
            break;
        }
    }
    return !IsBatchListEmpty();
}

bool THART_QelY320::AddBatchTo_WrFactoryIDTables(TFactoryIDTableTypes aWhichTables, bool aForcedExitCalMode)
{
    // An empty set returns before anything is queued, so the batch the caller was building stays
    // unchanged.
    if (aWhichTables.IsEmpty())
        return false;
    AddBatchTo_GetDeviceStatusBatch();
    AddBatchListItem({}, {}, [this]() -> Byte { return DeviceIsCalMode() ? bcc_PassThisAndNext : bcc_PassThis; });
    AddBatchListItem([this] { return EnterFactCalMode(); });
    // Turns true just for the four string tables, the ones that can be written here. A set without
    // any of them still queues the status and mode steps but returns false, so the caller must go
    // by the result and not by the length of the batch.
    bool written = false;
    if (aWhichTables.Contains(tFactIDTable_ArticleNumber)) {
        AddBatchListItem([this] { return WriteFactoryID_DevFactoryArticleNumber(); });
        written = true;
    }
    if (aWhichTables.Contains(tFactIDTable_SerialNumber)) {
        AddBatchListItem([this] { return WriteFactoryID_DevSerialNumber(); });
        written = true;
    }
    if (aWhichTables.Contains(tFactIDTable_ElteroSzam)) {
        AddBatchListItem([this] { return WriteFactoryID_DevElteroSzam(); });
        written = true;
    }
    if (aWhichTables.Contains(tFactIDTable_SensorSerialNumber)) {
        AddBatchListItem([this] { return WriteFactoryID_DevSensorSerialNumber(); });
        written = true;
    }
    // During calibration operation the device stays in its mode after the write, unless the caller
    // forces the exit.
    if (!FDeviceCalUzemModOn || aForcedExitCalMode)
        AddBatchListItem([this] { return ExitRemote(); });
    return written;
}

bool THART_QelY320::PrepareWrFactoryIDTables(TFactoryIDTableTypes aWhichTables, bool aForcedExitCalMode)
{
    ClearBatchList();
    return AddBatchTo_WrFactoryIDTables(aWhichTables, aForcedExitCalMode);
}

bool THART_QelY320::PrepareWriteOnlyQelmaroSerialNumber()
{
    ClearBatchList();
    if (!FDevFactoryIDTablesDataHolder)
        return false;
    // The writer takes its text from the holder, so the serial number from the identification data
    // has to be copied there first. The exit is forced, so the device leaves the mode even during
    // calibration operation.
    FDevFactoryIDTablesDataHolder->SetQelmaroSerialNumber(FDeviceIdentificationData->SerialNumber());
    return AddBatchTo_WrFactoryIDTables({tFactIDTable_SerialNumber}, true);
}
