#include "foundation/BaseItem.h"

#include "platform/DateUtils.h"

void TBaseItem::AfterConstruction()
{
    InitValues();
    TMyCollectionItem::AfterConstruction();
    FUpdateCount = 0;
    FAnyChanged = false;
    FValueChanged = false;
    FValidChanged = false;
}

void TBaseItem::BeforeDestruction()
{
    DoBeforeDestroy();
    TMyCollectionItem::BeforeDestruction();
}

void TBaseItem::InitValues()
{
    FValueOkValid = false;
    FLastChangedTimeStamp = 0;
    FLastValueChangedTimeStamp = 0;
}

namespace {

// The time of a value change, handed to the Changed it calls: one reading of the clock stamps both (a load
// stamps a quarter million items).
thread_local const TDateTime* gValueChangeTime = nullptr;
// The time of the innermost shared change stamp of this thread, if one lives.
thread_local const TDateTime* gSharedStamp = nullptr;

TDateTime ChangeTime()
{
    return gSharedStamp ? *gSharedStamp : Now();
}

} // namespace

TSharedChangeStamp::TSharedChangeStamp() : FNow(Now()), FPrevious(gSharedStamp)
{
    gSharedStamp = &FNow;
}

TSharedChangeStamp::~TSharedChangeStamp()
{
    gSharedStamp = FPrevious;
}

void TSharedChangeStamp::Renew()
{
    FNow = Now();
}

void TBaseItem::Changed(bool AllItems)
{
    FAnyChanged = true;
    if (gValueChangeTime) {
        FLastChangedTimeStamp = *gValueChangeTime;
        gValueChangeTime = nullptr;
    } else {
        FLastChangedTimeStamp = ChangeTime();
    }
    if (FUpdateCount == 0)
        TMyCollectionItem::Changed(AllItems);
}

void TBaseItem::DoValueChanged()
{
    FValueChanged = true;
    // Stamped before the collection hears of the change, so that what it reads is this change's time; taken
    // again afterwards so that both stamps stay one instant.
    const TDateTime now = ChangeTime();
    FLastValueChangedTimeStamp = now;
    gValueChangeTime = &now;
    Changed(false);
    gValueChangeTime = nullptr;
    FLastValueChangedTimeStamp = FLastChangedTimeStamp;
}

void TBaseItem::DoValidChanged()
{
    FValidChanged = true;
    Changed(false);
}

void TBaseItem::SetValueOkValid(bool Value)
{
    if (Value == FValueOkValid)
        return;
    FValueOkValid = Value;
    DoValidChanged();
}

bool TBaseItem::GetValueOkValid() const
{
    return FValueOkValid;
}

void TBaseItem::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FAnyChanged = false;
        FValueChanged = false;
        FValidChanged = false;
        DoBeginUpdate();
    }
    ++FUpdateCount;
}

void TBaseItem::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    --FUpdateCount;
    if (FUpdateCount != 0)
        return;
    if (FAnyChanged) {
        // A change of validity alone is reported as a plain change, not as a second validity change.
        if (FValueChanged)
            DoValueChanged();
        else
            Changed(false);
        FAnyChanged = false;
        FValueChanged = false;
        FValidChanged = false;
    }
    DoEndUpdate();
}

void TBaseItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseItem*>(Dest);
    if (!dest) {
        TMyCollectionItem::AssignTo(Dest);
        return;
    }
    dest->FValueOkValid = FValueOkValid;
    dest->FLastChangedTimeStamp = FLastChangedTimeStamp;
    dest->FLastValueChangedTimeStamp = FLastValueChangedTimeStamp;
    dest->Changed(false);
}

QString TBaseItem::GetDisplayName() const
{
    const int index = Index();
    if (index < 0)
        return QStringLiteral("Item_xx");
    return QStringLiteral("Item_%1").arg(index, 2, 10, QLatin1Char('0'));
}
