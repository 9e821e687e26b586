#include "foundation/MyCollection.h"

void TMyBaseComponent::AssignTo(TPersistent* Dest)
{
    if (dynamic_cast<TMyBaseComponent*>(Dest))
        return;
    TComponent::AssignTo(Dest);
}
