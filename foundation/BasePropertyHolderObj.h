// Settings objects that tell a list of observer records, and then their own events, about changes.
#pragma once

#include "foundation/BaseEventLink.h"

class TComponent;

// What every property holder does; the two holder kinds differ only in the record kind they take.
// A property setter of a descendant calls Changed() after its stored value changed. Outside an update
// bracket the registered records' OnChanged run in registration order with the holder as sender, then
// the holder's own OnChanged; inside a bracket nothing is called and the outermost EndUpdate reports once,
// between the begin and end notifications.
class TCustomPropertyHolder : public TPersistent
{
public:
    explicit TCustomPropertyHolder(TComponent* AOwner) : FOwner(AOwner) {}

    // Runs Init, so that the defaults are in place before anyone can observe the holder.
    void AfterConstruction() override;

    TComponent* Owner() const { return FOwner; }
    TPersistent* GetOwner() override;

    virtual void Changed();
    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }
    int UpdateCount() const { return FUpdateCount; }

    // Set by every change and kept until written false (after saving or applying).
    bool Modified();
    void SetModified(bool Value);

    int EventLinkCount() const { return FEventLinks.Count(); }

    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;

protected:
    virtual void DoBeginUpdate();
    virtual void DoEndUpdate();
    // Descendants set their defaults here.
    virtual void Init() {}

    void RegisterEventLink(TBaseEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterEventLink(TBaseEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    TComponent* FOwner = nullptr;
    int FUpdateCount = 0;
    bool FAnyChanged = false;
    bool FModifyed = false;
    TEventLinkList FEventLinks;
};

// Record of a TBasePropertyHolderObj: OnChanged, OnBeginUpdate and OnEndUpdate are the handlers it hears.
class TBasePropertyHolderEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

// Base of the settings objects of the other subsystems.
class TBasePropertyHolderObj : public TCustomPropertyHolder
{
public:
    using TCustomPropertyHolder::TCustomPropertyHolder;

    // Registering twice keeps one entry; unregistering an unknown record does nothing.
    void RegisterLink(TBasePropertyHolderEventLink* aEventLink) { RegisterEventLink(aEventLink); }
    void UnRegisterLink(TBasePropertyHolderEventLink* aEventLink) { UnRegisterEventLink(aEventLink); }
};
