// The settings holders of the command engines, devices and transport settings, and their observer records.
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

// Record of a TBasePropertyHolder: OnChanged, OnBeginUpdate and OnEndUpdate are the handlers it hears, each
// called with the holder as sender. The subscriber creates, registers and frees it.
class TBasePropetyHolderEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

// A settings holder with the usual update bracket: a change outside a bracket reaches the registered
// records in registration order and then OnChanged; inside a bracket the outermost EndUpdate reports it once,
// before OnEndUpdate.
class TBasePropertyHolder : public TCustomPropertyHolder
{
public:
    using TCustomPropertyHolder::TCustomPropertyHolder;

    // Registering twice keeps one entry; unregistering an unknown record does nothing.
    void RegisterEventLink(TBasePropetyHolderEventLink* aEventLink)
    {
        TCustomPropertyHolder::RegisterEventLink(aEventLink);
    }
    void UnregisterEventLink(TBasePropetyHolderEventLink* aEventLink)
    {
        TCustomPropertyHolder::UnRegisterEventLink(aEventLink);
    }
};
