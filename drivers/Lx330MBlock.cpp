/*
 * Turns a measuring device's error word into translated status text and marks the block as having
 * a relay. Two constant tables hold a long and a short text for the bits of the word, and the
 * status methods pass their own table, Fes.error and a translation context to the shared
 * QelErrorWord helpers. A zero word is answered with "Ok" in the long form before the table is
 * consulted. The tables are never written, so the status methods depend on nothing but the current
 * Fes.error.
 */
#include "drivers/Lx330MBlock.h"

#include <QCoreApplication>

namespace {

// Translation contexts for run-time lookup. They must stay letter for letter equal to the context
// literals inside the QT_TRANSLATE_NOOP calls below: the macro needs a literal for Qt's extraction
// tool, while the lookup uses these constants. If the two differ, the lookup finds no translation
// and the English source text is shown.
const char LN330Context[] = "THART_QelLN330MeasBlock";
const char LP330Context[] = "THART_QelLP330MeasBlock";

// One row for each bit of the 16-bit word, row 0 for the lowest bit, so the order of the rows is
// part of the device protocol and not a matter of taste. The first text of a row is the long one,
// the second the short one. QT_TRANSLATE_NOOP only marks the literals; they stay plain English
// pointers here, because static tables are built before a translator is installed. Bit 15 has no
// text and keeps a null pair to fill the sixteenth row.
const TQelErrorBitTexts LN330Texts[16] = {
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Echo loss (No echo received (no reflection))"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "No Echo (Err2)")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Hardware error (EEPROM communication error)"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err3")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "EEProm checksum error, Logical error in any block"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err16")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Linearisation table error: L values monotonicity error"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err13")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Linearisation table error: R values monotonicity error"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err14")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Linearisation table error: Item count < 2"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err12")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Linearisation table error: Table overloaded"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err15")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Internal comm. error. Analog card error"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err18")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Long fall, Long finish"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err7")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Echo in blocking range"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err5")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Echo in far blocking range"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Sub0")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Break in the temperature sensor circuit"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Pt. Err")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Calculation overflow or display error"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err4")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Relay state update error. Internal comm. error"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Err19")},
    {QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Parameter integrity error (error corrected automatically)"),
     QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Er17")},
    {nullptr, nullptr},
};

// Same layout as the LN330 table, but with its own wording and context, so a text changed in one
// table does not change in the other. Bits 14 and 15 have no text here, whereas LN330 has one for
// bit 14. The null rows must remain to keep the length at 16.
const TQelErrorBitTexts LP330Texts[16] = {
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Echo loss (No echo received (no reflection))"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "No Echo (Err2)")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Hardware error (EEPROM communication error)"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err3")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "The checksum of the program in the EEPROM is wrong"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err16")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock",
                       "Linearisation table error: there are two same L(i) data in the table"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err13")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock",
                       "Linearisation table error: the r(i) values are not monotone increasing"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err14")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock",
                       "Linearisation table error: L(1) and L(2) are both zero (no valid data-pairs)"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err12")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock",
                       "Linearisation table error: measured Level is higher than the last Volume or Flow data-pair"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err15")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Hardware failure (failure of the master PCB)"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err18")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock",
                       "No signal received within the measuring range specified in P04 and P05"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err7")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock",
                       "Sensor error or improper installation/mounting, level in the dead band"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err5")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Sub0"), QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Sub0")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Break in the temperature sensor circuit"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Pt. Err")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Display overflow"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err4")},
    {QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Range adjustment failure"),
     QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Err19")},
    {nullptr, nullptr},
    {nullptr, nullptr},
};

} // namespace

void THART_QelLx330MeasBlock::InitValues()
{
    // The base runs first, so whatever it assigns to the relay flag is overridden by the line
    // after it.
    THART_QelGenericMeasBlock::InitValues();
    FRelayPresent = true;
}

QString THART_QelLN330MeasBlock::GetStatusStateInStr() const
{
    // No bit set means there is no row to look up, so the healthy state is answered here,
    // translated in the same context as the table.
    if (Fes.error == 0)
        return QCoreApplication::translate(LN330Context, QT_TRANSLATE_NOOP("THART_QelLN330MeasBlock", "Ok"));
    return QelErrorWordLongText(LN330Texts, Fes.error, LN330Context);
}

QString THART_QelLN330MeasBlock::GetShortStatusStateInStr() const
{
    // There is no test for zero in the short form; a word without set bits goes to the helper like
    // any other value.
    return QelErrorWordShortText(LN330Texts, Fes.error, LN330Context);
}

QString THART_QelLP330MeasBlock::GetStatusStateInStr() const
{
    // Zero is handled before the table for the same reason as in the LN330 block, but "Ok" is
    // looked up in the LP330 context and may therefore be translated separately.
    if (Fes.error == 0)
        return QCoreApplication::translate(LP330Context, QT_TRANSLATE_NOOP("THART_QelLP330MeasBlock", "Ok"));
    return QelErrorWordLongText(LP330Texts, Fes.error, LP330Context);
}

QString THART_QelLP330MeasBlock::GetShortStatusStateInStr() const
{
    // Table and context must be passed as a matching pair: LP330 texts looked up under the LN330
    // context would be missed wherever the wording differs.
    return QelErrorWordShortText(LP330Texts, Fes.error, LP330Context);
}
