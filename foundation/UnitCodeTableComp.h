// The abstract unit-code table: turns a device's one-byte unit code into the unit's text and class. The
// parameter models hold one by reference; the HART layer supplies the concrete table.
#pragma once

#include "foundation/MyCollection.h"

#include <QChar>
#include <QString>

#include <QtCore/qcontainerfwd.h>

class TCustomUnitCodeTableComp : public TMyComponent
{
public:
    explicit TCustomUnitCodeTableComp(TComponent* AOwner) : TMyComponent(AOwner) {}

    // The unit text of the code into aUnitStr; false for a code the table does not settle.
    virtual bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) = 0;
    // The same as a text (empty when the lookup writes nothing).
    virtual QString GetUnitStrByUnitCode(Word aUnitCode);
    // The lookup for one device; this level ignores the device's ids.
    virtual bool GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID, QString& aUnitStr);
    virtual QString GetUnitStrByUnitCode(Word aUnitCode, Word aDevManufactoryID, Word aDevTypeID);

    // The unit class of the code as a number of the concrete table's class enumeration.
    virtual Integer GetUnitClassTypeByUnitCode(Word aUnitCode) = 0;

    // Appends one line per unit: "text<separator>code" in caption-value mode, else "text(Code: code)".
    // False without a list; otherwise true when the list holds a line afterwards.
    virtual bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                          bool aIncludeMFSUnits, bool aClearItemsBeforeFill) = 0;
    // Caption-value mode with "=", manufacturer units included, the list not cleared.
    bool GetAndFillUnitCodeListTo(QStringList* aStrings);

    // One line of a unit list: "m=45" in caption-value mode (separator "="), else "m(Code: 45)".
    static QString UnitCodeListLine(const QString& aUnitStr, Word aUnitCode, bool aCaptionValueModeOn,
                                    QChar aCaptionValueSeparator);
};
