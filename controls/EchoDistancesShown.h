// Echo distances as the device's settings show lengths. A device gives its echo data in a scale of its own (the
// Y320 in metres) while its settings may show lengths in another unit (feet): the windows show the echo distances
// in the settings' unit, the unit of the maximum distance among the store's info parameters, so that one number
// means one place on every page. The data, and every file written from it, keep the unit the device gave.
#pragma once

#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchomapInfoParams.h"
#include "hart/ValueConvert.h"
#include "platform/Types.h"

#include <QString>

struct TShownDistance
{
    double Value = 0;
    Byte UnitCode = 0;
    QString Unit;
};

// The length unit of the device's settings: that of the maximum distance (parameter 4) among the info
// parameters, when it is used and has a unit code of a length. False without one.
inline bool SettingsLengthUnit(const TEchoInfoStorageHolder* aStore, Byte& aCode, QString& aText)
{
    constexpr Integer MaxDistanceParameter = 4;
    constexpr Word Metres = 45;
    const TEchoMapInfoParamItem* item =
        aStore ? aStore->EchoMapParamInfos()->EchoMapInfoParameters()->FindItemByParamNumberID(MaxDistanceParameter)
               : nullptr;
    double metres = 0;
    if (!item || !item->UsedOn() || item->ValueUnitCode() == 0
        || !ScaledToUnit(1.0, item->ValueUnitCode(), Metres, metres))
        return false;
    aCode = Byte(item->ValueUnitCode());
    aText = item->ValueUnit();
    return true;
}

// A distance held in the unit aCode (named aText) as shown: in the settings' length unit where both are lengths of
// different units, else as it is held.
inline TShownDistance ShownDistance(const TEchoInfoStorageHolder* aStore, double aValue, Byte aCode,
                                    const QString& aText)
{
    TShownDistance shown;
    double factor = 0;
    if (aCode != 0 && SettingsLengthUnit(aStore, shown.UnitCode, shown.Unit) && shown.UnitCode != aCode
        && ScaledToUnit(1.0, aCode, shown.UnitCode, factor) && factor > 0) {
        shown.Value = aValue * factor;
        return shown;
    }
    return {aValue, aCode, aText};
}

// A distance shown back in the unit aCode it is held in (the inverse of ShownDistance).
inline double HeldDistance(const TEchoInfoStorageHolder* aStore, double aShown, Byte aCode)
{
    const TShownDistance one = ShownDistance(aStore, 1.0, aCode, QString());
    return one.Value > 0 ? aShown / one.Value : aShown;
}
