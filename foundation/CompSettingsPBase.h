// Base of the small settings sub-components that bind a control or a holder to one parameter.
#pragma once

#include "foundation/MyCollection.h"

// Stored with its owner's data as a sub-component; reports every change of its settings through OnChanged.
class TCompSettingsPBase : public TMyComponent
{
public:
    explicit TCompSettingsPBase(TComponent* AOwner);

    // The owner's change handler, called with the settings object as sender.
    TNotifyEvent OnChanged;

    // Descendants call it after every change of one of their settings; overrides tell their own observers
    // first and then run this one.
    virtual void DoChanged();
};
