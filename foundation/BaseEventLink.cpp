/*
 * Keeps both sides of a registration in step: the list holds an entry for the record, and the
 * record holds a pointer back to the list. Register and UnRegister change both sides, while each
 * destructor clears only the opposite side, so either object can go first. The AssignTo chain
 * copies handlers only; owner and registrations of the destination stay as they are.
 */
#include "foundation/BaseEventLink.h"

#include <algorithm>

TEventLinkList::~TEventLinkList()
{
    for (const TEntry& entry : FEntries) {
        auto& lists = entry.Link->FLists;
        lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
    }
}

void TEventLinkList::Register(TBaseEventLink* Link)
{
    if (!Link || IsRegistered(Link))
        return;
    // Serials are not reused: a record registered as 0, removed and registered again gets a higher
    // one, so a walk still holding 0 skips it.
    FEntries.push_back({Link, FNextSerial++});
    Link->FLists.push_back(this);
}

void TEventLinkList::UnRegister(TBaseEventLink* Link)
{
    if (!Link || !IsRegistered(Link))
        return;
    // Forget clears only the list's side; a back pointer left behind would let the record's
    // destructor call into a destroyed list.
    Forget(Link);
    auto& lists = Link->FLists;
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

bool TEventLinkList::IsRegistered(const TBaseEventLink* Link) const
{
    return std::any_of(FEntries.begin(), FEntries.end(), [Link](const TEntry& e) { return e.Link == Link; });
}

TBaseEventLink* TEventLinkList::Links(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FEntries[static_cast<size_t>(Index)].Link;
}

bool TEventLinkList::IsStillRegistered(const TEntry& Entry) const
{
    // The serial tells a record apart from one registered later at the same address.
    return std::any_of(FEntries.begin(), FEntries.end(),
                       [&Entry](const TEntry& e) { return e.Link == Entry.Link && e.Serial == Entry.Serial; });
}

void TEventLinkList::Forget(TBaseEventLink* Link)
{
    FEntries.erase(std::remove_if(FEntries.begin(), FEntries.end(), [Link](const TEntry& e) { return e.Link == Link; }),
                   FEntries.end());
}

// ---------------------------------------------------------------------------------------------------------
TBaseEventLink::~TBaseEventLink()
{
    // Finds nothing to do after BeforeDestruction unless the record was registered again since.
    LeaveAllLists();
}

void TBaseEventLink::BeforeDestruction()
{
    LeaveAllLists();
    TPersistent::BeforeDestruction();
}

void TBaseEventLink::LeaveAllLists()
{
    // Moved out first, so a repeated call cannot visit the same lists twice.
    const std::vector<TEventLinkList*> lists = std::move(FLists);
    FLists.clear();
    for (TEventLinkList* list : lists)
        list->Forget(this);
}

void TBaseEventLink::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseEventLink*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    dest->OnBeforeDestroy = OnBeforeDestroy;
    dest->OnChanged = OnChanged;
    dest->OnBeginUpdate = OnBeginUpdate;
    dest->OnEndUpdate = OnEndUpdate;
    dest->OnEnabledChanged = OnEnabledChanged;
}

void TBaseItemEventLink::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TBaseItemEventLink*>(Dest)) {
        dest->OnValidChanged = OnValidChanged;
        dest->OnValueChanged = OnValueChanged;
    }
    // Runs for other destinations too: a plain TBaseEventLink still receives the five base
    // handlers.
    TBaseEventLink::AssignTo(Dest);
}

void TParamItemEventLink::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TParamItemEventLink*>(Dest)) {
        dest->OnValueUnitChanged = OnValueUnitChanged;
        dest->OnSelectedChanged = OnSelectedChanged;
    }
    // OnEnabledStateChanged needs no copy of its own, being a reference to OnEnabledChanged, which
    // the base copies.
    TBaseItemEventLink::AssignTo(Dest);
}
