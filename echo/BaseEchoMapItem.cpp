/*
 * Implements the setters, unit-text lookup and copying of echo-map items, together with the
 * program-wide reference to one unit code table. A setter compares first and leaves quietly when
 * nothing changes; otherwise it stores and then reports, as a value change for values and as a
 * plain change for flags and units. While automatic unit texts are on, a text comes from the
 * shared table through its code, and direct text assignments are dropped. The table must be set
 * before codes or the switch, since setting it refreshes no item.
 */
#include "echo/BaseEchoMapItem.h"

#include "foundation/UnitCodeTableComp.h"
#include "foundation/UpdateScope.h"

namespace {

// Holds the shared table and hears when it is freed, so the reference never dangles.
class TUnitCodeTableWatch : public TComponent
{
public:
    TUnitCodeTableWatch() : TComponent(nullptr) {}

    TCustomUnitCodeTableComp* Table() const { return FTable; }
    void SetTable(TCustomUnitCodeTableComp* aTable)
    {
        // Setting the same table again must not disturb the registration that already exists.
        if (aTable == FTable)
            return;
        // The old registration is withdrawn before the pointer is replaced, so the watch is
        // registered with at most the table it currently holds.
        if (FTable)
            RemoveFreeNotification(FTable);
        FTable = aTable;
        if (FTable)
            FreeNotification(FTable);
    }

    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        // Other components may be reported here too; only the removal of the held table clears the
        // pointer. From then on lookups behave as if no table had been set.
        if (Operation == opRemove && AComponent == FTable)
            FTable = nullptr;
        TComponent::Notification(AComponent, Operation);
    }

private:
    TCustomUnitCodeTableComp* FTable = nullptr;
};

TUnitCodeTableWatch& Watch()
{
    // Never freed: a table may outlive any static object, and its free notification must find the watch.
    static TUnitCodeTableWatch* watch = new TUnitCodeTableWatch;
    return *watch;
}

// A NaN on either side counts as a difference.
bool SameDouble(double a, double b)
{
    // Zero and minus zero compare equal, so replacing one with the other is neither stored nor
    // reported. A NaN set twice is reported twice.
    return a == b;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TBaseEchoMapItem

TCustomUnitCodeTableComp* TBaseEchoMapItem::SharedUnitCodeTable()
{
    return Watch().Table();
}

void TBaseEchoMapItem::SetSharedUnitCodeTable(TCustomUnitCodeTableComp* Value)
{
    Watch().SetTable(Value);
}

QString TBaseEchoMapItem::UnitStrOf(Byte aUnitCode)
{
    TCustomUnitCodeTableComp* table = SharedUnitCodeTable();
    return table ? table->GetUnitStrByUnitCode(Word(aUnitCode)) : QString();
}

void TBaseEchoMapItem::InitValues()
{
    // The base values are reset first. The automatic-text switch is a setting of the item rather
    // than data, and keeps its state here.
    TBaseItem::InitValues();
    FADValue = 0;
}

void TBaseEchoMapItem::SetADValue(Word Value)
{
    if (Value == FADValue)
        return;
    FADValue = Value;
    DoValueChanged();
}

void TBaseEchoMapItem::SetAutoUnitStrByUnitCodeOn(bool Value)
{
    if (Value == FAutoUnitStrByUnitCodeOn)
        return;
    // The hook may rewrite texts, and the switch still has its old state while it runs. It works
    // on the fields directly, so that old state does not hinder it.
    AutoUnitStrByUnitCodeOnChanging(Value);
    FAutoUnitStrByUnitCodeOn = Value;
}

void TBaseEchoMapItem::AssignTo(TPersistent* Dest)
{
    // A destination of another kind skips this step and is left entirely to the base item. The
    // automatic-text switch is not copied.
    if (auto* dest = dynamic_cast<TBaseEchoMapItem*>(Dest))
        dest->FADValue = FADValue;
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapPointItem

void TEchoMapPointItem::InitValues()
{
    TBaseEchoMapItem::InitValues();
    FAmplValue = 0.0;
    FDistValue = 0.0;
    FDistValueValid = false;
    FAmplUnitStr.clear();
    FAmplUnitCode = 0;
    FDistUnitStr.clear();
    FDistUnitCode = 0;
}

void TEchoMapPointItem::SetAmplValue(double Value)
{
    if (SameDouble(Value, FAmplValue))
        return;
    // The scope stays open over storing and reporting, so both belong to one update of the point.
    TUpdateScope<TEchoMapPointItem> scope(this);
    FAmplValue = Value;
    DoValueChanged();
}

void TEchoMapPointItem::SetDistValue(double Value)
{
    if (SameDouble(Value, FDistValue))
        return;
    TUpdateScope<TEchoMapPointItem> scope(this);
    FDistValue = Value;
    DoValueChanged();
}

void TEchoMapPointItem::SetDistValueValid(bool Value)
{
    if (Value == FDistValueValid)
        return;
    FDistValueValid = Value;
    Changed(false);
}

void TEchoMapPointItem::SetAmplUnitStr(const QString& Value)
{
    // With automatic texts on the call has no effect at all, not even a change report.
    if (FAutoUnitStrByUnitCodeOn || Value == FAmplUnitStr)
        return;
    FAmplUnitStr = Value;
    Changed(false);
}

void TEchoMapPointItem::SetAmplUnitCode(Byte Value)
{
    if (Value == FAmplUnitCode)
        return;
    FAmplUnitCode = Value;
    // Without a table the new code is stored but the previous text remains. Testing the table here
    // is what prevents UnitStrOf from blanking the text.
    if (FAutoUnitStrByUnitCodeOn && SharedUnitCodeTable())
        FAmplUnitStr = UnitStrOf(Value);
    Changed(false);
}

void TEchoMapPointItem::SetDistUnitStr(const QString& Value)
{
    if (FAutoUnitStrByUnitCodeOn || Value == FDistUnitStr)
        return;
    FDistUnitStr = Value;
    Changed(false);
}

void TEchoMapPointItem::SetDistUnitCode(Byte Value)
{
    if (Value == FDistUnitCode)
        return;
    FDistUnitCode = Value;
    if (FAutoUnitStrByUnitCodeOn && SharedUnitCodeTable())
        FDistUnitStr = UnitStrOf(Value);
    Changed(false);
}

void TEchoMapPointItem::SetDistUnit(const QString& aDistUnitStr, Byte aDistUnitCode)
{
    // Both setters may report a change; the scope joins them. With automatic texts on the text
    // argument is ignored and the code supplies it, but a code equal to the present one triggers
    // no new lookup.
    TUpdateScope<TEchoMapPointItem> scope(this);
    SetDistUnitStr(aDistUnitStr);
    SetDistUnitCode(aDistUnitCode);
}

void TEchoMapPointItem::SetAmplUnit(const QString& aAmplUnitStr, Byte aAmplUnitCode)
{
    TUpdateScope<TEchoMapPointItem> scope(this);
    SetAmplUnitStr(aAmplUnitStr);
    SetAmplUnitCode(aAmplUnitCode);
}

void TEchoMapPointItem::SetValueOkValid(bool Value)
{
    TUpdateScope<TEchoMapPointItem> scope(this);
    TBaseEchoMapItem::SetValueOkValid(Value);
    // The distance flag follows the base flag in both directions, so setting validity to true also
    // marks a distance that was invalid before as valid.
    SetDistValueValid(Value);
}

bool TEchoMapPointItem::GetValueOkValid() const
{
    return TBaseEchoMapItem::GetValueOkValid() && FDistValueValid;
}

void TEchoMapPointItem::AutoUnitStrByUnitCodeOnChanging(bool aNewValue)
{
    // Switching off keeps the texts as they are. Switching on refreshes them, except where the
    // code is 0: such a point keeps the text it was given.
    if (!aNewValue || !SharedUnitCodeTable())
        return;
    if (FDistUnitCode != 0)
        FDistUnitStr = UnitStrOf(FDistUnitCode);
    if (FAmplUnitCode != 0)
        FAmplUnitStr = UnitStrOf(FAmplUnitCode);
}

void TEchoMapPointItem::AssignTo(TPersistent* Dest)
{
    // The fields are written directly, without the setters, so texts are copied even when the
    // destination's automatic switch is on. The base classes then add their own data.
    if (auto* dest = dynamic_cast<TEchoMapPointItem*>(Dest)) {
        dest->FAmplValue = FAmplValue;
        dest->FAmplUnitStr = FAmplUnitStr;
        dest->FAmplUnitCode = FAmplUnitCode;
        dest->FDistValue = FDistValue;
        dest->FDistValueValid = FDistValueValid;
        dest->FDistUnitStr = FDistUnitStr;
        dest->FDistUnitCode = FDistUnitCode;
    }
    TBaseEchoMapItem::AssignTo(Dest);
}
