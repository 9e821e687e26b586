/*
 * Supplies the table handling, the settings and two convenience overloads of the abstract value
 * converter, while descendants supply the conversion itself. A converter works with at most one
 * unit code table, either a default one it owns or one of another owner, and registers for its
 * free notification so that the pointer is cleared when the table goes. Construction and table
 * changes both fall back on CreateDefaultUnitCodeTable, which gives none at this level.
 */
#include "foundation/BaseValueConverter.h"

#include "foundation/UnitCodeTableComp.h"

TBaseValueConverter::TBaseValueConverter(TComponent* AOwner) : TMyComponent(AOwner) {}

void TBaseValueConverter::AfterConstruction()
{
    TMyComponent::AfterConstruction();
    // Made here and not in the constructor, where the virtual call would not reach a descendant's
    // override.
    if (!FMyUnitCodeTable) {
        FMyUnitCodeTable = CreateDefaultUnitCodeTable();
        if (FMyUnitCodeTable)
            FMyUnitCodeTable->FreeNotification(this);
    }
}

void TBaseValueConverter::Notification(TComponent* AComponent, TOperation Operation)
{
    TMyComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FMyUnitCodeTable)
        FMyUnitCodeTable = nullptr;
}

TCustomUnitCodeTableComp* TBaseValueConverter::CreateDefaultUnitCodeTable()
{
    return nullptr;
}

bool TBaseValueConverter::OwnsUnitCodeTable() const
{
    return FMyUnitCodeTable && FMyUnitCodeTable->Owner() == this;
}

void TBaseValueConverter::SetUnitCodeTable(TCustomUnitCodeTableComp* Value)
{
    // Null while holding none (the watched table was freed) brings back a default table too.
    if (Value == FMyUnitCodeTable && Value)
        return;
    // Asking for the default table while holding it already changes nothing (and frees nothing a caller
    // may still hold).
    if (!Value && OwnsUnitCodeTable())
        return;
    TCustomUnitCodeTableComp* old = FMyUnitCodeTable;
    // Cleared before the old table is freed, so that Notification finds no match during the
    // removal.
    FMyUnitCodeTable = nullptr;
    if (old) {
        // An own default table is freed only when a table of another owner replaces it; otherwise
        // the old table lives on and is just no longer watched.
        if (old->Owner() == this && Value && Value->Owner() != this)
            Free(old);
        else
            RemoveFreeNotification(old);
    }
    FMyUnitCodeTable = Value ? Value : CreateDefaultUnitCodeTable();
    if (FMyUnitCodeTable)
        FMyUnitCodeTable->FreeNotification(this);
}

void TBaseValueConverter::SetDecimalNum(Integer Value)
{
    // A value out of range is ignored, not clamped: 15 leaves the old number standing.
    if (Value < -1 || Value > 14)
        return;
    FDecimalNum = Value;
}

void TBaseValueConverter::SetPrecision(Integer Value)
{
    if (Value < 0 || Value > 15)
        return;
    FPrecision = Value;
}

void TBaseValueConverter::SetRoundOn(bool Value)
{
    FRoundModeOn = Value;
}

void TBaseValueConverter::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseValueConverter*>(Dest);
    if (!dest) {
        TMyComponent::AssignTo(Dest);
        return;
    }
    dest->SetUnitCodeTable(OwnsUnitCodeTable() ? nullptr : FMyUnitCodeTable);
    dest->SetDecimalNum(FDecimalNum);
    dest->SetPrecision(FPrecision);
    dest->SetRoundOn(FRoundModeOn);
}

double TBaseValueConverter::ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode)
{
    double result = aOValue;
    if (!ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, result))
        return aOValue;
    return result;
}

QString TBaseValueConverter::ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                                    Integer aDecimalNum)
{
    QString result;
    ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, result, aDecimalNum);
    return result;
}
