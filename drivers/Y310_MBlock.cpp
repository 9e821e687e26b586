/*
 * Holds extra measurement values next to the inherited ones and turns the device's error word into
 * display text. Setters hand most values to store helpers, while InitValues writes the fields
 * directly to bring the block back to its empty state. The status texts sit in a table indexed by
 * bit number, which shared helpers read together with the translation context.
 */
#include "drivers/Y310_MBlock.h"

#include <QCoreApplication>

namespace {

// The context for lookups at run time. The macros below repeat it as a literal because Qt's
// extraction tool reads the source text; if the two differed, translations would not be found.
const char Y310Context[] = "THART_QelY310MeasBlock";

// Index n belongs to bit n of the error word, with the long text first and the short one second.
// Bit 10 has no texts, and its null pair must stay, or the entries after it would move by one bit.
// The macro only marks a text for translation and leaves the source string in the table.
const TQelErrorBitTexts Y310Texts[16] = {
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "No Echo"), QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err2")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Hardware error (EEPROM communication error)"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err3")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Parameter checksum error"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err16")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock",
                       "Linearization table error: monotonicity error in the input (level) side of the table"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err13")},
    {QT_TRANSLATE_NOOP(
         "THART_QelY310MeasBlock",
         "Linearization table error: monotonicity error in the output (volume or mass) side of the table"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err14")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Linearization error: Less than two items are in the table"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err12")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock",
                       "Linearization table error: The measured level is greater than the highest level of the "
                       "table's input side"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err15")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Hardware error (Analogue card failure)"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err18")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock",
                       "Sensor or calibration error (Measured value is in the far-blocking zone)"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err7")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock",
                       "Sensor or calibration error (Measured value is in the close-end dead-zone)"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err5")},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Temperature sensor error"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Temp. Error")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Display overflow"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err4")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Relay error (hardware error)"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Relay Error")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock",
                       "Incorrect parameter values. Stored parameters are damaged (Automatically corrected internal "
                       "error)"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Err17")},
    {QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Sensor calibration error"),
     QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Calibration error")},
};

QString Tr(const char* aText)
{
    // Qt gives the source text back when it finds no translation for it.
    return QCoreApplication::translate(Y310Context, aText);
}

} // namespace

void THART_QelY310MeasBlock::InitValues()
{
    // The base resets its own part first; the fields below are then written without a call to
    // DoChanged.
    THART_QelGenericMeasBlock::InitValues();
    FWarningBits = 0;
    FBaseUnitCode = 0;
    FBaseUnit.clear();
    FBaseValue = 0;
    FSensorTempUnitCode = 0;
    FSensorTempUnit.clear();
    FSensorTemp = 0;
    FSensorPercentRange = 0;
    FSensorPercentRangeExt = 0;
    FOutputPercentRangeExt = 0;
}

QString THART_QelY310MeasBlock::SensorTemperatureUnit() const
{
    // Codes 32 and 33 win over the stored text, so a text set along with them is not shown. After
    // InitValues the code is 0 and the text empty, which gives an empty unit.
    if (FSensorTempUnitCode == 32)
        return QStringLiteral("\u00B0C");
    if (FSensorTempUnitCode == 33)
        return QStringLiteral("\u00B0F");
    return FSensorTempUnit;
}

void THART_QelY310MeasBlock::SetWarningBits(Word new_value)
{
    if (FWarningBits == new_value)
        return;
    FWarningBits = new_value;
    DoChanged();
}

void THART_QelY310MeasBlock::SetBaseValue(Single new_value)
{
    StoreValue(FBaseValue, new_value);
}
void THART_QelY310MeasBlock::SetSensorTemp(Single new_value)
{
    // Marked whatever the value is, so a delivered 0 counts as read although it equals the initial
    // FSensorTemp.
    MarkRead(mvSensorTemp);
    StoreValue(FSensorTemp, new_value);
}
void THART_QelY310MeasBlock::SetSensorPercentRange(Single new_value)
{
    StoreValue(FSensorPercentRange, new_value);
}
void THART_QelY310MeasBlock::SetSensorPercentRangeExt(Byte new_value)
{
    StoreByte(FSensorPercentRangeExt, new_value);
}
void THART_QelY310MeasBlock::SetOutputPercentRangeExt(Byte new_value)
{
    StoreByte(FOutputPercentRangeExt, new_value);
}

void THART_QelY310MeasBlock::SetBaseUnitANDUnitCode(const QString& new_unit, Byte new_unit_code)
{
    StoreText(FBaseUnit, new_unit);
    FBaseUnitCode = new_unit_code;
}

void THART_QelY310MeasBlock::SetSensorTempUnitANDUnitCode(const QString& new_unit, Byte new_unit_code)
{
    StoreText(FSensorTempUnit, new_unit);
    FSensorTempUnitCode = new_unit_code;
}

void THART_QelY310MeasBlock::SetLEVDISTUnitANDUnitCode(const QString& new_unit, Byte new_unit_code)
{
    // One differing side is enough to set both: with level in m and distance in ft, a new m goes
    // to both setters. Codes are tested apart from texts, so a new code alone leaves the texts
    // untouched.
    if (FLEVUnit != new_unit || FDISTUnit != new_unit) {
        SetLEVUnit(new_unit);
        SetDISTUnit(new_unit);
    }
    if (FLEVUnitCode != new_unit_code || FDISTUnitCode != new_unit_code) {
        SetLEVUnitCode(new_unit_code);
        SetDISTUnitCode(new_unit_code);
    }
}

QString THART_QelY310MeasBlock::GetStatusStateInStr() const
{
    if (Fes.error == 0) {
        QString text = Tr(QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Ok"));
        // Hold is looked at only without an error; once an error bit is set, the text does not
        // mention it.
        if (Fes.status & 0x1000)
            text += QStringLiteral("-") + Tr(QT_TRANSLATE_NOOP("THART_QelY310MeasBlock", "Hold"));
        return text;
    }
    // With an error word of 0x0804, bits 2 and 11 are set; the lowest one counts, so the parameter
    // checksum error is shown.
    return QelErrorWordLongText(Y310Texts, Fes.error, Y310Context);
}

QString THART_QelY310MeasBlock::GetShortStatusStateInStr() const
{
    // An error word of 0 has no branch here and goes to the helper too; the hold bit plays no part
    // in the short text.
    return QelErrorWordShortText(Y310Texts, Fes.error, Y310Context);
}
