/*
 * Hands the command engines' observer records unchanged to the base holder, which keeps the list.
 */
#include "transport/BasePropertyHolders.h"

void TBasePropertyHolderToSubCommandEngine::RegisterLink(TBPropHEventLink* aEventLink)
{
    RegisterEventLink(aEventLink);
}

void TBasePropertyHolderToSubCommandEngine::UnRegisterLink(TBPropHEventLink* aEventLink)
{
    UnRegisterEventLink(aEventLink);
}
