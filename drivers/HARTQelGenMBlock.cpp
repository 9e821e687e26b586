/*
 * Holds a device's measured values with their units, beside an error word and a status word from
 * which the PV validity and the relay state are read. Value setters mark their value as read
 * before they store it, so an unchanged reading still counts as received. LEV setters can also
 * write the SV fields, and the integer totals can be copied into the double ones. The remaining
 * functions turn the mode, the two words and the error bits into translated texts.
 */
#include "drivers/HARTQelGenMBlock.h"

#include <QCoreApplication>

#include <bit>
#include <cmath>

namespace {

// NaN is the same as nothing, not even another NaN, so a NaN always counts as a new value. The
// values 0.0 and -0.0 count as the same.
bool SameDouble(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks below. With another one the lookup
// finds no translation and returns the source text.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("THART_QelGenericMeasBlock", aText);
}

} // namespace

// The base class resets its part first, then this class writes its own fields directly, without
// the setters, so these assignments neither mark a value as read nor report a change. FPVValid
// starts false and is worked out from the error word later.
void THART_QelGenericMeasBlock::InitValues()
{
    THART_GenericMeasBlock::InitValues();
    FPVValid = false;
    FPVUserValidNotNAN = true;
    Fes = {};
    FLEV = 0;
    FLEVUnit.clear();
    FLEVUnitCode = 0;
    FLEVPercent = 0;
    FLEVPercentUnit = QStringLiteral("%");
    FDIST = 0;
    FDISTUnit.clear();
    FDISTUnitCode = 0;
    FTOT1 = 0;
    FTOT2 = 0;
    FTOTUnit.clear();
    FTOTUnitCode = 0;
    FTOT1UInt64 = 0;
    FTOT2UInt64 = 0;
    FTOTUInt64Unit.clear();
    FTOTUInt64UnitCode = 0;
    FRelayPresent = false;
    FEnabledSetLevValueToSVValue = true;
}

// Reports a change only when the value differs, so repeated equal readings do not trigger
// DoChanged. A NaN stored over a NaN does trigger it, because SameDouble rejects both.
void THART_QelGenericMeasBlock::StoreDouble(double& aField, double aValue)
{
    if (SameDouble(aField, aValue))
        return;
    aField = aValue;
    DoChanged();
}

void THART_QelGenericMeasBlock::SetES(const THART_ERRSTAT& new_value)
{
    // Comes before the comparison so that an answer with the same two words still counts as read.
    MarkRead(mvES);
    if (Fes == new_value)
        return;
    Fes = new_value;
    // Recalculated before DoChanged, so whoever reacts to the change already sees the validity
    // that fits the new error word.
    FPVValid = CalcPVValid();
    DoChanged();
}

// The validity comes from the error word held at this moment, not from the number itself. When a
// later error word differs, SetES works it out again.
void THART_QelGenericMeasBlock::SetPV(Single new_value)
{
    THART_GenericMeasBlock::SetPV(new_value);
    FPVValid = CalcPVValid();
}

void THART_QelGenericMeasBlock::SetPVValidStateNonNAN(bool aValue)
{
    if (FPVUserValidNotNAN == aValue)
        return;
    FPVUserValidNotNAN = aValue;
    FPVValid = CalcPVValid();
    DoChanged();
}

// While the switch is on, SV follows LEV, and the unit setters below do the same for the text and
// the code. A separate SetSV then lasts only until the next LEV write.
void THART_QelGenericMeasBlock::SetLEV(Single new_value)
{
    MarkRead(mvLEV);
    StoreValue(FLEV, new_value);
    if (FEnabledSetLevValueToSVValue)
        SetSV(new_value);
}

void THART_QelGenericMeasBlock::SetLEVUnit(const QString& new_unit)
{
    StoreText(FLEVUnit, new_unit);
    if (FEnabledSetLevValueToSVValue)
        SetSVUnit(new_unit);
}

void THART_QelGenericMeasBlock::SetLEVUnitCode(Byte new_unit_code)
{
    StoreByte(FLEVUnitCode, new_unit_code);
    if (FEnabledSetLevValueToSVValue)
        SetSVUnitCode(new_unit_code);
}

// Goes through the two single setters, so the copy to the SV unit happens here as well.
void THART_QelGenericMeasBlock::SetLEVUnitANDUnitCode(const QString& new_unit, Byte new_unit_code)
{
    SetLEVUnit(new_unit);
    SetLEVUnitCode(new_unit_code);
}

void THART_QelGenericMeasBlock::SetLEVPercent(Single new_value)
{
    MarkRead(mvLEVPercent);
    StoreValue(FLEVPercent, new_value);
}
void THART_QelGenericMeasBlock::SetLEVPercentUnit(const QString& new_unit)
{
    StoreText(FLEVPercentUnit, new_unit);
}
void THART_QelGenericMeasBlock::SetDIST(Single new_value)
{
    MarkRead(mvDIST);
    StoreValue(FDIST, new_value);
}
void THART_QelGenericMeasBlock::SetDISTUnit(const QString& new_unit)
{
    StoreText(FDISTUnit, new_unit);
}
void THART_QelGenericMeasBlock::SetDISTUnitCode(Byte new_unit_code)
{
    StoreByte(FDISTUnitCode, new_unit_code);
}

void THART_QelGenericMeasBlock::SetDISTUnitANDUnitCode(const QString& new_unit, Byte new_unit_code)
{
    SetDISTUnit(new_unit);
    SetDISTUnitCode(new_unit_code);
}

void THART_QelGenericMeasBlock::SetTOT1(double new_value)
{
    MarkRead(mvTOT1);
    StoreDouble(FTOT1, new_value);
}
void THART_QelGenericMeasBlock::SetTOT2(double new_value)
{
    MarkRead(mvTOT2);
    StoreDouble(FTOT2, new_value);
}
void THART_QelGenericMeasBlock::SetTOTUnit(const QString& new_unit)
{
    StoreText(FTOTUnit, new_unit);
}
void THART_QelGenericMeasBlock::SetTOTUnitCode(Byte new_unit_code)
{
    StoreByte(FTOTUnitCode, new_unit_code);
}

void THART_QelGenericMeasBlock::SetTOTUnitANDUnitCode(const QString& new_unit, Byte new_unit_code)
{
    SetTOTUnit(new_unit);
    SetTOTUnitCode(new_unit_code);
}

// The copy to the double total is made even when the integer is unchanged, because FTOT1 may
// meanwhile have been set through SetTOT1. A double holds whole numbers exactly only up to 2^53,
// so 9007199254740993 arrives in FTOT1 as 9007199254740992.
void THART_QelGenericMeasBlock::SetTOT1UInt64(std::uint64_t aValue, bool aCopyValueToNormalTOT)
{
    if (FTOT1UInt64 != aValue) {
        FTOT1UInt64 = aValue;
        DoChanged();
    }
    if (aCopyValueToNormalTOT) {
        MarkRead(mvTOT1);
        FTOT1 = double(aValue);
    }
}

void THART_QelGenericMeasBlock::SetTOT2UInt64(std::uint64_t aValue, bool aCopyValueToNormalTOT)
{
    if (FTOT2UInt64 != aValue) {
        FTOT2UInt64 = aValue;
        DoChanged();
    }
    if (aCopyValueToNormalTOT) {
        MarkRead(mvTOT2);
        FTOT2 = double(aValue);
    }
}

void THART_QelGenericMeasBlock::SetTOTUInt64UnitCode(Byte new_unit_code)
{
    StoreByte(FTOTUInt64UnitCode, new_unit_code);
}

// Pass true together with the copied totals, so that the double values do not keep a unit from an
// earlier SetTOTUnit.
void THART_QelGenericMeasBlock::SetTOTUInt64UnitANDUnitCode(const QString& aUnit, Byte aUnitCode, bool aCopyToNormalTOT)
{
    StoreText(FTOTUInt64Unit, aUnit);
    SetTOTUInt64UnitCode(aUnitCode);
    if (aCopyToNormalTOT)
        SetTOTUnitANDUnitCode(aUnit, aUnitCode);
}

// Takes effect with the next LEV write. Nothing is copied at the moment of switching, and SV keeps
// what it last received.
void THART_QelGenericMeasBlock::SetEnabledSetLevValueToSVValue(bool Value)
{
    FEnabledSetLevValueToSVValue = Value;
}

void THART_QelGenericMeasBlock::SetRelayPresentState(bool aPresent)
{
    FRelayPresent = aPresent;
}

// Only bit 0 of the error word makes PV invalid. With 0x0004 PV stays valid, with 0x0005 it does
// not.
bool THART_QelGenericMeasBlock::CalcPVValid() const
{
    return (Fes.error & 0x0001) == 0;
}

// Bit 7 of the status word is the relay. The value 0x0080 gives true, 0x007F gives false.
bool THART_QelGenericMeasBlock::GetRelayState() const
{
    return (Fes.status & 0x0080) != 0;
}

QString THART_QelGenericMeasBlock::GetRelayStateInStr() const
{
    return GetRelayState() ? Tr(QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Relay energised"))
                           : Tr(QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Relay de-energised"));
}

// Returns the untranslated text with its context, so a caller can translate it later or into
// another language.
THART_GenericMeasBlock::TSourceText THART_QelGenericMeasBlock::GetModeStateSourceText() const
{
    // Indexed directly by the mode state, which must therefore lie between 0 and 7. State 7 has no
    // name and yields an empty source text.
    static const char* const texts[8] = {
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Distance"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Level"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Level %"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Volume"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Volume %"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Flow"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Mass"),
        nullptr,
    };
    const char* text = texts[GetModeState()];
    return text ? TSourceText{"THART_QelGenericMeasBlock", text} : TSourceText{};
}

// Translates at the time of the call, so the result follows the language installed then. A state
// without a name gives an empty string.
QString THART_QelGenericMeasBlock::GetModeStateInStr() const
{
    const TSourceText source = GetModeStateSourceText();
    return source.Text ? Tr(source.Text) : QString();
}

QString THART_QelGenericMeasBlock::GetShortModeStateInStr() const
{
    static const char* const texts[8] = {
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Dist"), QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Lev"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Lev%"), QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Vol"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Vol%"), QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Flow"),
        QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Mass"), nullptr,
    };
    const char* text = texts[GetModeState()];
    return text ? Tr(text) : QString();
}

// Both words are shown in decimal. Error 5 with status 128 gives "Error: 5, Status: 128" when no
// translation is installed.
QString THART_QelGenericMeasBlock::GetStatusStateInStr() const
{
    return Tr(QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Error:")) + QStringLiteral(" %1, ").arg(Fes.error)
           + Tr(QT_TRANSLATE_NOOP("THART_QelGenericMeasBlock", "Status:")) + QStringLiteral(" %1").arg(Fes.status);
}

QString THART_QelGenericMeasBlock::GetShortStatusStateInStr() const
{
    return GetStatusStateInStr();
}

// ---------------------------------------------------------------------------------------------------------
// Error-word texts

int QelLowestSetBit(Word aWord)
{
    // Zero is handled apart because countr_zero would return the full width of unsigned, far
    // beyond a table of 16. For other words the result is 0 to 15; for example, 0x0028 has bits 3
    // and 5 set and gives 3.
    return aWord == 0 ? -1 : std::countr_zero(unsigned(aWord));
}

// Describes only the lowest set bit, so a word of 0x0006 gives the text of bit 1 and bit 2 goes
// unmentioned. The lower the bit, the higher its priority in the table.
QString QelErrorWordLongText(const TQelErrorBitTexts (&aTable)[16], Word aWord, const char* aContext)
{
    const int bit = QelLowestSetBit(aWord);
    if (bit < 0 || !aTable[bit].LongText)
        return {};
    // A missing short text leaves the part before the arrow empty, while a missing long text has
    // already ended the call with an empty string.
    const QString shortText =
        aTable[bit].ShortText ? QCoreApplication::translate(aContext, aTable[bit].ShortText) : QString();
    return shortText + QStringLiteral(" -> ") + QCoreApplication::translate(aContext, aTable[bit].LongText);
}

// Picks the same bit as the long version, so the two texts for one word describe the same error.
QString QelErrorWordShortText(const TQelErrorBitTexts (&aTable)[16], Word aWord, const char* aContext)
{
    const int bit = QelLowestSetBit(aWord);
    if (bit < 0 || !aTable[bit].ShortText)
        return {};
    return QCoreApplication::translate(aContext, aTable[bit].ShortText);
}
