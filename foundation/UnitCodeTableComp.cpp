/*
 * Builds the convenience forms of the unit lookup on the two-argument lookup that a derived class
 * must supply, and formats the lines of a unit list. A derived class that overrides the
 * four-argument form with the device ids also changes the text form that calls it.
 */
#include "foundation/UnitCodeTableComp.h"

#include <QStringList>

QString TCustomUnitCodeTableComp::GetUnitStrByUnitCode(Word aUnitCode)
{
    // The lookup's false is dropped here, so a caller that must tell an unknown code from an empty
    // text needs the bool form.
    QString result;
    GetUnitStrByUnitCode(aUnitCode, result);
    return result;
}

bool TCustomUnitCodeTableComp::GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID,
                                                    QString& aUnitStr)
{
    Q_UNUSED(aDevManufactoryID);
    Q_UNUSED(aDevTypeID);
    return GetUnitStrByUnitCode(aUnitCode, aUnitStr);
}

QString TCustomUnitCodeTableComp::GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID)
{
    QString result;
    GetUnitStrByUnitCode(aUnitCode, aDevManufactoryID, aDevTypeID, result);
    return result;
}

bool TCustomUnitCodeTableComp::GetAndFillUnitCodeListTo(QStringList* aStrings)
{
    return GetAndFillUnitCodeListTo(aStrings, true, QLatin1Char('='), true, false);
}

QString TCustomUnitCodeTableComp::UnitCodeListLine(const QString& aUnitStr, Word aUnitCode, bool aCaptionValueModeOn,
                                                   QChar aCaptionValueSeparator)
{
    if (aCaptionValueModeOn)
        return aUnitStr + aCaptionValueSeparator + QString::number(aUnitCode);
    return aUnitStr + QStringLiteral("(Code: ") + QString::number(aUnitCode) + QLatin1Char(')');
}
