// The common base of an echo-map sample and a threshold map point: the raw A/D value, unit texts that may
// follow the unit codes, and the one unit code table that every such item of the program shares; and the
// distance/amplitude pair with units that both kinds carry.
#pragma once

#include "foundation/BaseItem.h"

#include <QString>

class TCustomUnitCodeTableComp;

class TBaseEchoMapItem : public TBaseItem
{
public:
    explicit TBaseEchoMapItem(TCollection* Collection) : TBaseItem(Collection) {}

    Word ADValue() const { return FADValue; }
    // A different value is stored and reported as a value change.
    void SetADValue(Word Value);
    bool AutoUnitStrByUnitCodeOn() const { return FAutoUnitStrByUnitCodeOn; }
    // Calls AutoUnitStrByUnitCodeOnChanging with the new value first, while the old one is in force.
    void SetAutoUnitStrByUnitCodeOn(bool Value);

    // One table for every echo-map item of the program: setting it on any item sets it for all, reading it
    // on any item gives the last one set. It is held without owning it and reads null once the table is freed.
    TCustomUnitCodeTableComp* UnitCodeTableComp() const { return SharedUnitCodeTable(); }
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value) { SetSharedUnitCodeTable(Value); }
    static TCustomUnitCodeTableComp* SharedUnitCodeTable();
    static void SetSharedUnitCodeTable(TCustomUnitCodeTableComp* Value);

    // Into another echo-map item: ADValue (without notification), then the base item's data.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    // Runs before a new AutoUnitStrByUnitCodeOn is stored.
    virtual void AutoUnitStrByUnitCodeOnChanging(bool aNewValue) {}
    // The unit text of a code from the shared table; empty without a table.
    static QString UnitStrOf(Byte aUnitCode);

    Word FADValue = 0;
    bool FAutoUnitStrByUnitCodeOn = false;
};

// A point of a map: distance and amplitude with their units. The point is valid only when its base validity
// and its distance validity are both set.
class TEchoMapPointItem : public TBaseEchoMapItem
{
public:
    explicit TEchoMapPointItem(TCollection* Collection) : TBaseEchoMapItem(Collection) {}

    double AmplValue() const { return FAmplValue; }
    // A different value (a NaN always differs) is stored and reported as a value change; validity stays.
    void SetAmplValue(double Value);
    double DistValue() const { return FDistValue; }
    void SetDistValue(double Value);
    bool DistValueValid() const { return FDistValueValid; }
    void SetDistValueValid(bool Value);
    // Texts are ignored while they follow the codes; a code takes its text from the table then.
    const QString& AmplUnitStr() const { return FAmplUnitStr; }
    void SetAmplUnitStr(const QString& Value);
    Byte AmplUnitCode() const { return FAmplUnitCode; }
    void SetAmplUnitCode(Byte Value);
    const QString& DistUnitStr() const { return FDistUnitStr; }
    void SetDistUnitStr(const QString& Value);
    Byte DistUnitCode() const { return FDistUnitCode; }
    void SetDistUnitCode(Byte Value);
    // Text, then code, inside one update of the point.
    void SetDistUnit(const QString& aDistUnitStr, Byte aDistUnitCode);
    void SetAmplUnit(const QString& aAmplUnitStr, Byte aAmplUnitCode);

    // Sets both flags inside one update.
    void SetValueOkValid(bool Value) override;
    bool GetValueOkValid() const override;

    // Into another point: the values, validity and units, then ADValue and the base item's data.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    void AutoUnitStrByUnitCodeOnChanging(bool aNewValue) override;

    double FAmplValue = 0.0;
    double FDistValue = 0.0;
    bool FDistValueValid = false;
    QString FAmplUnitStr;
    Byte FAmplUnitCode = 0;
    QString FDistUnitStr;
    Byte FDistUnitCode = 0;
};
