#include "foundation/BasePropertyHolderObj.h"

void TCustomPropertyHolder::AfterConstruction()
{
    TPersistent::AfterConstruction();
    Init();
}

TPersistent* TCustomPropertyHolder::GetOwner()
{
    return FOwner;
}

void TCustomPropertyHolder::Changed()
{
    FAnyChanged = true;
    FModifyed = true;
    if (FUpdateCount != 0)
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

void TCustomPropertyHolder::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TCustomPropertyHolder::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TCustomPropertyHolder::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FAnyChanged = false;
        DoBeginUpdate();
    }
    ++FUpdateCount;
}

void TCustomPropertyHolder::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    --FUpdateCount;
    if (FUpdateCount != 0)
        return;
    if (FAnyChanged)
        Changed();
    FAnyChanged = false;
    DoEndUpdate();
}

bool TCustomPropertyHolder::Modified()
{
    if (FUpdateCount == 0 && FAnyChanged)
        FModifyed = true;
    return FModifyed;
}

void TCustomPropertyHolder::SetModified(bool Value)
{
    FModifyed = Value;
    // A change already reported must not bring the mark back on the next read: it stays cleared until the
    // next change. Inside a bracket the pending change is still to be reported, and will set it again.
    if (!Value && FUpdateCount == 0)
        FAnyChanged = false;
}
