/*
 * Carries the extended variables from their holder into the measurement block and turns mode and
 * error bits into text. A setter of the holder that finds a difference calls Changed, which stamps
 * the time and reports; the bound block then copies the main values in DoVariablesExtChanged. The
 * sensor temperature is not copied but read from the holder at each request. The holder must
 * therefore stay alive while it is bound, as the block keeps a plain pointer to it.
 */
#include "drivers/Y320_MBlock.h"

#include "hart/HARTProtocolTypes.h"
#include "platform/DateUtils.h"

#include <QCoreApplication>

namespace {

// The QT_TRANSLATE_NOOP marks below must repeat this text as a literal, because the extraction
// tool reads the source. If the two differ, the texts appear untranslated.
const char Y320Context[] = "THART_QelY320MeasBlock";

// The short texts are the device's own display codes and are not translated.
struct TY320ErrorText
{
    const char* LongText;
    const char* ShortText;
};
// The index is the bit number in the error word, so the order is fixed: bit 0 is no echo, bit 9
// tank full. All 16 bits need an entry, as the readers do not check the index.
const TY320ErrorText Y320Texts[16] = {
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "No echo"), "No Echo (Err2)"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "EEProm comm. error, HW error"), "Err3"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "EEProm checksum error, Logical error in any block"), "Err16"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "VM table error: L values monotonicity error"), "Err13"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "VM table error: R values monotonicity error"), "Err14"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "VM table error: Item count < 2"), "Err12"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "VM table error: table overloaded"), "Err15"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "EEPROM was uninitialized, Factory defaulted"), "Err18"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Long fall, Long finish"), "Err7"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "TANK full"), "Err5"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Echo in far blocking range"), "Sub0"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Temperature sensor error"), "t. Err"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Calculation overflow or display formating error"), "Err4"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Relay state update error"), "Err19"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Internal integrity error"), "Err17"},
    {QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Sensor power faliure"), ""},
};

// Indexed by ModeState, like ShortModeTexts; both tables must keep the same order and length,
// since the readers test only for mode < 6.
const char* const ModeTexts[6] = {
    QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Distance"),      QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Level"),
    QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Volume"),        QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Mass"),
    QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Flow"),          QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Ullage volume"),
};
const char* const ShortModeTexts[6] = {
    QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Dist"), QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Lev"),
    QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Vol"),  QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Mass"),
    QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Flow"), QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "UVol"),
};

QString Tr(const char* aText)
{
    return QCoreApplication::translate(Y320Context, aText);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Extended variables

void TQelY320VariablesExtHolder::Init()
{
    // Gives the default unit codes their texts, writing the fields directly so that no change is
    // reported or stamped. Later the code setters do not touch the texts: whoever sets a code must
    // set its text as well.
    FPVValueUnitStr = GetHARTUnitStrByUnitCode(FPVValueUnitCode);
    FSVValueUnitStr = GetHARTUnitStrByUnitCode(FSVValueUnitCode);
    FLevDistValueUnitStr = GetHARTUnitStrByUnitCode(FLevDistValueUnitCode);
    FTOTUnitStr = GetHARTUnitStrByUnitCode(FTOTUnitCode);
    FSensorTempValueUnitStr = GetHARTUnitStrByUnitCode(FSensorTempValueUnitCode);
    FOutputCurrentValueUnitStr = GetHARTUnitStrByUnitCode(FOutputCurrentValueUnitCode);
}

void TQelY320VariablesExtHolder::Changed()
{
    // The stamp comes first so that a handler called by the report already reads the new time.
    FLastUpdateTime = Now();
    TBasePropertyHolderToSubCommandEngine::Changed();
}

void TQelY320VariablesExtHolder::SetErrorAndStatusBits(const THART_ERRSTAT& Value)
{
    // Both words are compared here because Store would need an equality operator for the record.
    // The same pair again causes neither a stamp nor a report.
    if (FErrorAndStatusBits.error == Value.error && FErrorAndStatusBits.status == Value.status)
        return;
    FErrorAndStatusBits = Value;
    Changed();
}

void TQelY320VariablesExtHolder::Assign(TPersistent* Source)
{
    auto* other = dynamic_cast<TQelY320VariablesExtHolder*>(Source);
    if (!other) {
        TBasePropertyHolderToSubCommandEngine::Assign(Source);
        return;
    }
    // Saved because Changed at the end overwrites it. Handlers running inside that call still see
    // the current time; the old stamp is back only afterwards.
    const TDateTime stamp = FLastUpdateTime;
    const TQelY320VariablesExtHolder& o = *other;
    // Direct writes instead of setters: each setter would report by itself, and the bound block
    // would take over a half-copied set.
    FErrorAndStatusBits = o.FErrorAndStatusBits;
    FWarningBits = o.FWarningBits;
    FPVValueUnitCode = o.FPVValueUnitCode;
    FPVValue = o.FPVValue;
    FPVValueUnitStr = o.FPVValueUnitStr;
    FSVValueUnitCode = o.FSVValueUnitCode;
    FSVValue = o.FSVValue;
    FSVValueUnitStr = o.FSVValueUnitStr;
    FLevDistValueUnitCode = o.FLevDistValueUnitCode;
    FLevDistValueUnitStr = o.FLevDistValueUnitStr;
    FLevelValue = o.FLevelValue;
    FDistValue = o.FDistValue;
    FTOTUnitCode = o.FTOTUnitCode;
    FTOTUnitStr = o.FTOTUnitStr;
    FTOT1Int64MiliLiter = o.FTOT1Int64MiliLiter;
    FTOT2Int64MiliLiter = o.FTOT2Int64MiliLiter;
    FTOT1 = o.FTOT1;
    FTOT2 = o.FTOT2;
    FSensorTempValueUnitCode = o.FSensorTempValueUnitCode;
    FSensorTempValue = o.FSensorTempValue;
    FSensorTempValueUnitStr = o.FSensorTempValueUnitStr;
    FOutputCurrentValue = o.FOutputCurrentValue;
    FOutputCurrentValueUnitCode = o.FOutputCurrentValueUnitCode;
    FOutputCurrentValueUnitStr = o.FOutputCurrentValueUnitStr;
    FSensorPercentRange = o.FSensorPercentRange;
    FOutputPercentRange = o.FOutputPercentRange;
    FP01ValuePVMode = o.FP01ValuePVMode;
    FP72Value = o.FP72Value;
    FP76Value = o.FP76Value;
    FP75UnitCode = o.FP75UnitCode;
    FP75Value = o.FP75Value;
    FP02CValue = o.FP02CValue;
    FP30Value = o.FP30Value;
    FTVUnitCode = o.FTVUnitCode;
    FTVValue = o.FTVValue;
    FQVUnitCode = o.FQVUnitCode;
    FQVValue = o.FQVValue;
    Changed();
    // The copy keeps its own time stamp: only a change of its own stamps it.
    FLastUpdateTime = stamp;
}

// ---------------------------------------------------------------------------------------------------------
// Measurement block

THART_QelY320MeasBlock::~THART_QelY320MeasBlock()
{
    // Removes the handler that captured this block; without it the holder's next change would call
    // into a destroyed object.
    SetVariablesExtHolder(nullptr);
}

void THART_QelY320MeasBlock::InitValues()
{
    THART_QelGenericMeasBlock::InitValues();
    // Comes after the base call, so the flag holds whatever the base has set.
    SetRelayPresentState(true);
}

void THART_QelY320MeasBlock::SetVariablesExtHolder(TQelY320VariablesExtHolder* aHolder)
{
    // Binding the same holder again keeps the handler as it is.
    if (FVariablesExtHolder == aHolder)
        return;
    // The former holder must let go first, or it would go on updating this block. OnChanged holds
    // one handler, so a holder serves one block at a time.
    if (FVariablesExtHolder)
        FVariablesExtHolder->OnChanged = nullptr;
    FVariablesExtHolder = aHolder;
    // Binding copies nothing: the block keeps its present values until the holder next reports a
    // change.
    if (FVariablesExtHolder)
        FVariablesExtHolder->OnChanged = [this](TObject*) { DoVariablesExtChanged(); };
}

void THART_QelY320MeasBlock::DoVariablesExtChanged()
{
    const TQelY320VariablesExtHolder* h = FVariablesExtHolder;
    if (!h)
        return;
    // The setters run between BeginUpdate and EndUpdate, as they belong to one set of values.
    // Measured values are narrowed from double to Single, while the totals are passed on as
    // double.
    BeginUpdate();
    SetES(h->ErrorAndStatusBits());
    SetPVUnitANDUnitCode(h->PVValueUnitStr(), h->PVValueUnitCode());
    SetPV(Single(h->PVValue()));
    SetSVUnitANDUnitCode(h->SVValueUnitStr(), h->SVValueUnitCode());
    SetSV(Single(h->SVValue()));
    SetCurrent(Single(h->OutputCurrentValue()));
    SetLEVDISTUnitANDUnitCode(h->LevDistValueUnitStr(), h->LevDistValueUnitCode());
    SetLEV(Single(h->LevelValue()));
    SetDIST(Single(h->DistValue()));
    SetTOTUnitANDUnitCode(h->TOTUnitStr(), h->TOTUnitCode());
    SetTOT1(h->TOT1());
    SetTOT2(h->TOT2());
    // Called even if no setter found a difference, so that a change in the sensor temperature
    // alone, which is not copied into the block, is still reported.
    DoChanged();
    EndUpdate();
}

Single THART_QelY320MeasBlock::SensorTemperature() const
{
    return FVariablesExtHolder ? Single(FVariablesExtHolder->SensorTempValue()) : Single(0);
}

Byte THART_QelY320MeasBlock::SensorTemperatureUnitCode() const
{
    return FVariablesExtHolder ? FVariablesExtHolder->SensorTempValueUnitCode() : Byte(0);
}

QString THART_QelY320MeasBlock::SensorTemperatureUnit() const
{
    // Without a holder the code is 0, which leads to the default branch.
    switch (SensorTemperatureUnitCode()) {
    case 32: return QStringLiteral("\u00B0C");
    case 33: return QStringLiteral("\u00B0F");
    default: return FQVUnit;
    }
}

void THART_QelY320MeasBlock::SetLEVDISTUnitANDUnitCode(const QString& aUnit, Byte aUnitCode)
{
    // Level and distance share one unit. If either differs both are written, which brings them
    // back together even when only one had strayed.
    if (aUnit != FLEVUnit || aUnit != FDISTUnit) {
        FLEVUnit = aUnit;
        FDISTUnit = aUnit;
        DoChanged();
    }
    // Tested apart from the text, so a new code with an unchanged text is still stored and
    // reported.
    if (aUnitCode != FLEVUnitCode || aUnitCode != FDISTUnitCode) {
        FLEVUnitCode = aUnitCode;
        FDISTUnitCode = aUnitCode;
        DoChanged();
    }
}

THART_GenericMeasBlock::TSourceText THART_QelY320MeasBlock::GetModeStateSourceText() const
{
    const Byte mode = ModeState();
    // Hands out the untranslated text with its context, so that it can be translated later. Mode 1
    // gives "Level"; 6 and above would run past the table and give an empty result.
    return mode < 6 ? TSourceText{Y320Context, ModeTexts[mode]} : TSourceText{};
}

QString THART_QelY320MeasBlock::GetModeStateInStr() const
{
    const TSourceText source = GetModeStateSourceText();
    // An unknown mode leaves Text null, which must not reach the translation.
    return source.Text ? Tr(source.Text) : QString();
}

QString THART_QelY320MeasBlock::GetShortModeStateInStr() const
{
    const Byte mode = ModeState();
    return mode < 6 ? Tr(ShortModeTexts[mode]) : QString();
}

QString THART_QelY320MeasBlock::GetStatusStateInStr() const
{
    // Zero has to be dealt with first, because it has no set bit to look up.
    if (Fes.error == 0)
        return Tr(QT_TRANSLATE_NOOP("THART_QelY320MeasBlock", "Ok"));
    // The lowest set bit wins and the others are not shown: error 0x0204 has bits 2 and 9, so the
    // text is that of Err16 and the full tank goes unmentioned.
    const int bit = QelLowestSetBit(Fes.error);
    return QString::fromLatin1(Y320Texts[bit].ShortText) + QStringLiteral(" -> ") + Tr(Y320Texts[bit].LongText);
}

QString THART_QelY320MeasBlock::GetShortStatusStateInStr() const
{
    // No error gives an empty text here, unlike the long form, which says "Ok". Otherwise the same
    // lowest bit is chosen, so both forms name the same error.
    if (Fes.error == 0)
        return {};
    return QString::fromLatin1(Y320Texts[QelLowestSetBit(Fes.error)].ShortText);
}
