/*
 * Extends the Lx330 driver with a firmware version taken from parameter 97 and a simulation mode
 * run by command 180. The prepare methods fill the batch list, and the frames are built from
 * FParamTable when the steps run. Answers come back through Process, which lets the base class try
 * first, and the simulation answer is stored in the same table entries, 84 to 87.
 * FSimModePossibleUseTested records that the version steps have run, so later batches can skip the
 * read.
 */
#include "drivers/HARTQelLN330.h"

#include "drivers/Lx330MBlock.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The number a group of characters spells in decimal; false when it is not one.
bool DecimalGroup(const QString& aText, int aFrom, int aLength, Word& aValue)
{
    // mid returns fewer characters when the text ends early, so the size test catches a text that
    // is too short.
    const QString group = aText.mid(aFrom, aLength);
    if (group.size() != aLength)
        return false;
    // Hexadecimal letters fail here too, which ends the decoding of a version at that group.
    for (QChar c : group)
        if (c < u'0' || c > u'9')
            return false;
    aValue = Word(group.toUInt());
    return true;
}

// An integer field of a request: the stored value truncated toward zero, kept inside the field.
Word TruncToWord(double aValue)
{
    // Written as a negation so that NaN, for which every comparison is false, also gives 0.
    if (!(aValue > 0))
        return 0;
    // Limited before the cast, because converting a double outside the range of the integer type
    // is undefined. 12.9 gives 12 and 70000 gives 65535.
    if (aValue >= 65535.0)
        return 65535;
    return Word(aValue);
}

} // namespace

void THART_QelLN330::AfterConstruction()
{
    THART_QelLx330::AfterConstruction();
    SetupLx330Model(3);
    // A new object starts untested, so its first identification reads parameter 97.
    FSimModePossibleUseTested = false;
}

QString THART_QelLN330::GetClassName() const
{
    return QStringLiteral("HART_QelLN330");
}

THART_GenericMeasBlock* THART_QelLN330::AllocMeasBlock()
{
    return Create<THART_QelLN330MeasBlock>();
}

void THART_QelLN330::PrepareMeasBatch()
{
    THART_QelLx330::PrepareMeasBatch();
    AddBatchTo_ReadPollingParametersIfEnabledRead();
}

void THART_QelLN330::PrepareIdentBatch()
{
    THART_QelLx330::PrepareIdentBatch();
    AddBatchTo_RdFwVersionReadBatch();
}

void THART_QelLN330::AddBatchTo_RdFwVersionReadBatch()
{
    // Once the version has been tested, only the read is skipped; the decoding then works from the
    // value already in the table.
    AddBatchListItem({}, {},
                     [this]() -> Byte { return FSimModePossibleUseTested ? bcc_PassThisAndNext : bcc_PassThis; });
    AddBatchListItem([this] { return RdParam(97); });
    AddBatchListItem({}, {}, [this] { return TakeFwVersionFromP97(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        // Set as the last step, so a batch that stops earlier leaves the flag unset and the read
        // is tried again next time.
        FSimModePossibleUseTested = true;
        return bcc_PassThis;
    });
}

bool THART_QelLN330::PrepareRdFwVersionReadBatch(bool aCheckBeforeStart)
{
    // Refuses before the list is cleared, so the steps a caller already has stay in place.
    if (aCheckBeforeStart && FSimModePossibleUseTested)
        return false;
    ClearBatchList();
    AddBatchTo_RdFwVersionReadBatch();
    return true;
}

Byte THART_QelLN330::TakeFwVersionFromP97()
{
    TDevInfoDevStaticControllersFwVersionsType info = FDeviceIdentificationData->DevFwInfo();
    TDevInfoFwVersionType& main = info.MainCFwVer;
    const THART_QelGenericParamItem& p97 = FParamTable[97];
    const double truncated = std::trunc(p97.Value);
    // Whatever an integer of the entry cannot hold keeps only its low 32 bits.
    const auto whole = std::isfinite(truncated) && std::fabs(truncated) < 9.2e18 ? (long long)truncated : 0LL;
    Word value = 0;
    if (p97.Attrib == 1) {
        // Four decimal digits: protocol revision, major, then the minor version in two digits.
        const QString digits = Format(QStringLiteral("%0.4d"), {whole});
        // 1203 gives revision 1, major 2, minor 3; 236 is padded to 0236 and gives 0, 2 and 36. A
        // group that fails leaves its field and the later ones at their former values.
        if (DecimalGroup(digits, 0, 1, value)) {
            main.SpecVer = value;
            if (DecimalGroup(digits, 1, 1, value)) {
                main.MajorVer = value;
                if (DecimalGroup(digits, 2, 2, value))
                    main.MinorVer = value;
            }
        }
    } else {
        // Eight hexadecimal digits read as decimal groups: build (4), protocol revision (1), major (1), minor (2).
        const QString digits = Format(QStringLiteral("%0.8x"), {(unsigned long long)(Cardinal(whole))});
        // A value of 0x00121305 gives the text 00121305, hence build 12, revision 1, major 3 and
        // minor 5.
        if (DecimalGroup(digits, 0, 4, value)) {
            main.BuildVer = value;
            if (DecimalGroup(digits, 4, 1, value)) {
                main.SpecVer = value;
                if (DecimalGroup(digits, 5, 1, value)) {
                    main.MajorVer = value;
                    if (DecimalGroup(digits, 6, 2, value))
                        main.MinorVer = value;
                }
            }
        }
    }
    info.SubC01Used = false;
    info.SubC02Used = false;
    info.SubC03Used = false;
    info.SubC04Used = false;
    // The changes above were made to a local copy and take effect only here.
    FDeviceIdentificationData->SetDevFwInfo(info);
    return bcc_PassThis;
}

// Compares the raw number, not the decoded version. In the four-digit form 236 stands for major 2,
// minor 36.
bool THART_QelLN330::IsSimulationModeSupported() const
{
    return FParamTable[97].Value >= 236;
}

void THART_QelLN330::CheckOnSimulationParameters()
{
    for (int number = 84; number <= 87; ++number)
        SetParamChecked(number, true);
}

bool THART_QelLN330::PrepareReadSimulationParameters()
{
    // CheckOnSimulationParameters only adds marks, so without this the parameters checked before
    // would be read too.
    ClearParamTableChecked();
    CheckOnSimulationParameters();
    PrepareParamReadBatch();
    return true;
}

void THART_QelLN330::AddBatchTo_GetInfosAfterParamRDBatch()
{
    THART_QelLx330::AddBatchTo_GetInfosAfterParamRDBatch();
    if (SimulationIsActive())
        CheckOnSimulationParameters();
}

// The values go into the table now and into the frame later, so the table must not change in
// between. With mode 0 the entries 85 to 87 keep their values, and the request still carries them.
bool THART_QelLN330::PrepareEnterExitSimulationMode(Word aSimModeP84, Word aSimCycleTimeP85,
                                                    Single aSimLowerTripPointValueP86,
                                                    Single aSimUpperTripPointValueP87)
{
    ClearBatchList();
    SetParam(84, aSimModeP84);
    if (aSimModeP84 != 0) {
        SetParam(85, aSimCycleTimeP85);
        SetParam(86, aSimLowerTripPointValueP86);
        SetParam(87, aSimUpperTripPointValueP87);
    }
    AddBatchListItem([this] { return EnterRemote(); });
    AddBatchListItem([this] { return SimulationCmd180(); });
    AddBatchListItem([this] { return ExitRemote(); });
    AddBatchTo_GetDeviceStatusBatch();
    return !IsBatchListEmpty();
}

bool THART_QelLN330::PrepareExitSimulationMode()
{
    // The three zeros after the mode are not stored, because mode 0 skips those entries.
    return PrepareEnterExitSimulationMode(0, 0, 0, 0);
}

bool THART_QelLN330::SimulationCmd180()
{
    if (!BeginMakerCommand(180))
        return false;
    // The data are two 16-bit integers and two singles, 12 bytes in the order of the parameter
    // numbers.
    Put16bit(TruncToWord(FParamTable[84].Value));
    Put16bit(TruncToWord(FParamTable[85].Value));
    PutFloat(ToWireSingle(FParamTable[86].Value));
    PutFloat(ToWireSingle(FParamTable[87].Value));
    return EndLongSlaveFrame();
}

bool THART_QelLN330::Process_SimulationCmd180()
{
    // Four leading bytes plus the 12 bytes of values; a shorter answer is refused before any entry
    // changes.
    if (FInboundDataLength < 16)
        return false;
    const Byte* d = InboundData();
    StoreErrStat();
    FParamTable[84].Value = GetU16(d + 4);
    FParamTable[85].Value = GetU16(d + 6);
    FParamTable[86].Value = SwapFloat(d + 8);
    FParamTable[87].Value = SwapFloat(d + 12);
    DoChange();
    return true;
}

TComError THART_QelLN330::Process(const Byte* Buffer, int Count)
{
    const TComError result = THART_QelLx330::Process(Buffer, Count);
    // An answer that is too short leaves the error of the base class in place. FComError is
    // returned rather than result, as it may have just been corrected.
    if (result == cerr_UNKOWNCMD && FCmdReceived == 180 && Process_SimulationCmd180())
        FComError = cerr_OK;
    return FComError;
}

QString THART_QelLN330::GetCommandNameStr(Byte command_code)
{
    if (command_code == 180)
        return QCoreApplication::translate("THART_QelLN330", "Enter/Exit device simulation mode");
    return THART_QelLx330::GetCommandNameStr(command_code);
}
