// Observer records ("event links"). A subscriber creates its record, fills in the handlers it needs,
// registers it with the subject and frees it itself; the subject calls the handlers of every registered
// record in registration order and then fires its own event of the same meaning.
#pragma once

#include "platform/Classes.h"

#include <cstdint>
#include <vector>

class TBaseEventLink;

// A subject's ordered list of registered records (not owned). Either side may go first: a record that is
// freed leaves every list it is registered with, and a list that is destroyed lets go of its records.
// Walks run over a snapshot taken when they start: a record unregistered during a walk is not called
// afterwards, and one registered during a walk waits for the next walk.
class TEventLinkList
{
public:
    TEventLinkList() = default;
    ~TEventLinkList();
    TEventLinkList(const TEventLinkList&) = delete;
    TEventLinkList& operator=(const TEventLinkList&) = delete;

    // Appends the record unless it is already registered (or null).
    void Register(TBaseEventLink* Link);
    // Removes the record when registered.
    void UnRegister(TBaseEventLink* Link);
    bool IsRegistered(const TBaseEventLink* Link) const;
    int Count() const { return static_cast<int>(FEntries.size()); }
    TBaseEventLink* Links(int Index) const;

    // Calls Visit for every record of kind TLink registered when the walk starts and still registered.
    template <class TLink, class F>
    void ForEach(F&& Visit) const
    {
        for (const TEntry& entry : Snapshot())
            if (IsStillRegistered(entry))
                if (auto* link = dynamic_cast<TLink*>(entry.Link))
                    Visit(link);
    }

    // Calls one handler of every record of kind TLink that has it assigned, with Sender.
    template <class TLink>
    void Notify(TNotifyEvent TLink::*Handler, TObject* Sender) const
    {
        ForEach<TLink>([&](TLink* link) {
            // A copy: the handler may free its own record.
            const TNotifyEvent handler = link->*Handler;
            if (handler)
                handler(Sender);
        });
    }

private:
    struct TEntry
    {
        TBaseEventLink* Link;
        std::uint64_t Serial;
    };
    std::vector<TEntry> Snapshot() const { return FEntries; }
    bool IsStillRegistered(const TEntry& Entry) const;
    // Called by a record that goes away.
    void Forget(TBaseEventLink* Link);

    friend class TBaseEventLink;
    std::vector<TEntry> FEntries;
    std::uint64_t FNextSerial = 0;
};

// The base record: the owner that created it and five notify handlers, all empty after construction.
class TBaseEventLink : public TPersistent
{
public:
    explicit TBaseEventLink(TPersistent* AOwner) : FOwner(AOwner) {}
    ~TBaseEventLink() override;
    void BeforeDestruction() override;

    TPersistent* Owner() const { return FOwner; }
    TPersistent* GetOwner() override { return FOwner; }

    // Into another TBaseEventLink: the five handlers below; into anything else: the assignment error.
    void AssignTo(TPersistent* Dest) override;

    TNotifyEvent OnBeforeDestroy;
    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnEnabledChanged;

private:
    friend class TEventLinkList;
    void LeaveAllLists();

    TPersistent* FOwner = nullptr;
    // The lists this record is registered with, so that it can leave them when it goes.
    std::vector<TEventLinkList*> FLists;
};

// Record of the TBaseItem family (feature and error-mask bits, echo-map parameters, threshold items).
class TBaseItemEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    // Also copies OnValidChanged and OnValueChanged into another TBaseItemEventLink.
    void AssignTo(TPersistent* Dest) override;

    TNotifyEvent OnValidChanged;
    TNotifyEvent OnValueChanged;
};

// Record of the typed parameter items. OnEnabledStateChanged is the name its users know the base's
// OnEnabledChanged handler by.
class TParamItemEventLink : public TBaseItemEventLink
{
public:
    using TBaseItemEventLink::TBaseItemEventLink;
    // Also copies OnValueUnitChanged and OnSelectedChanged into another TParamItemEventLink.
    void AssignTo(TPersistent* Dest) override;

    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TNotifyEvent OnValueUnitChanged;
    TNotifyEvent OnSelectedChanged;
};
