/*
 * Marks settings objects as sub-components and passes their changes to OnChanged.
 */
#include "foundation/CompSettingsPBase.h"

TCompSettingsPBase::TCompSettingsPBase(TComponent* AOwner) : TMyComponent(AOwner)
{
    SetSubComponent(true);
}

void TCompSettingsPBase::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}
