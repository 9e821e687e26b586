// The settings holder of the command engines and devices, and its observer record.
#pragma once

#include "foundation/BasePropertyHolderObj.h"

// Record of a TBasePropertyHolderToSubCommandEngine: OnChanged, OnBeginUpdate and OnEndUpdate are the
// handlers it hears.
class TBPropHEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

// Behaves exactly like TBasePropertyHolderObj; it takes TBPropHEventLink records.
class TBasePropertyHolderToSubCommandEngine : public TCustomPropertyHolder
{
public:
    using TCustomPropertyHolder::TCustomPropertyHolder;

    // Registering twice keeps one entry; unregistering an unknown record does nothing.
    void RegisterLink(TBPropHEventLink* aEventLink);
    void UnRegisterLink(TBPropHEventLink* aEventLink);
};
