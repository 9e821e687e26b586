/*
 * Checks records of notification handlers and the list that calls them. The assignment test tags
 * handlers with FillAll, copies them between record kinds with Assign, and reads back through Fire
 * which handlers a record now holds and where they came from. The list tests register records in a
 * TEventLinkList and call one handler across them with Notify, comparing a log of the calls. They
 * also change the list while it is being walked and destroy records and lists in either order,
 * since each side has to forget the other.
 */
#include "foundation/BaseEventLink.h"
#include "foundation/MyCollection.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace BaseEventLinkTestFile {

namespace {

using Log = std::vector<std::string>;

// Every handler of the richest record kind, in the order they are published.
const std::vector<std::pair<std::string, TNotifyEvent TParamItemEventLink::*>> kAllHandlers = {
    {"BeforeDestroy", &TParamItemEventLink::OnBeforeDestroy},
    {"EnabledChanged", &TParamItemEventLink::OnEnabledChanged},
    {"Changed", &TParamItemEventLink::OnChanged},
    {"BeginUpdate", &TParamItemEventLink::OnBeginUpdate},
    {"EndUpdate", &TParamItemEventLink::OnEndUpdate},
    {"ValidChanged", &TParamItemEventLink::OnValidChanged},
    {"ValueChanged", &TParamItemEventLink::OnValueChanged},
    {"ValueUnitChanged", &TParamItemEventLink::OnValueUnitChanged},
    {"SelectedChanged", &TParamItemEventLink::OnSelectedChanged},
};

// The handlers keep a reference to the log but their own copies of tag and name, so only the log
// has to outlive the record. The init-capture of name is needed because a plain capture of a
// structured binding is not allowed in C++17.
void FillAll(TParamItemEventLink* link, Log& log, const std::string& tag)
{
    for (const auto& [name, handler] : kAllHandlers)
        link->*handler = [&log, tag, name = name](TObject*) { log.push_back(tag + ":" + name); };
}

// Calls every handler the record has, of whatever kind it is, in the published order.
Log Fire(TBaseEventLink* link, Log& log)
{
    // Starting from an empty log makes the result cover this call alone, so callers can share one
    // log between checks.
    log.clear();
    std::vector<TNotifyEvent*> handlers = {&link->OnBeforeDestroy, &link->OnEnabledChanged, &link->OnChanged,
                                           &link->OnBeginUpdate, &link->OnEndUpdate};
    // The casts add handlers by the record's real kind: a plain record gives five, an item record
    // seven and a parameter record nine.
    if (auto* i = dynamic_cast<TBaseItemEventLink*>(link))
        handlers.insert(handlers.end(), {&i->OnValidChanged, &i->OnValueChanged});
    if (auto* p = dynamic_cast<TParamItemEventLink*>(link))
        handlers.insert(handlers.end(), {&p->OnValueUnitChanged, &p->OnSelectedChanged});
    // An unset handler leaves no entry, so a missing name in the log means an empty handler.
    for (TNotifyEvent* h : handlers)
        if (*h)
            (*h)(nullptr);
    return log;
}

const Log kBaseFive = {"src:BeforeDestroy", "src:EnabledChanged", "src:Changed", "src:BeginUpdate", "src:EndUpdate"};

} // namespace

TEST(BaseEventLinkTest, AssignToCopiesTheHandlersBothKindsKnow)
{
    Log log;
    TOwnedPtr<TParamItemEventLink> source(Create<TParamItemEventLink>(nullptr));
    FillAll(source.get(), log, "src");

    // The expected logs grow with the kind: five entries, then seven, then nine, in the order Fire
    // calls the handlers.
    Log withItem = kBaseFive;
    withItem.insert(withItem.end(), {"src:ValidChanged", "src:ValueChanged"});
    Log all = withItem;
    all.insert(all.end(), {"src:ValueUnitChanged", "src:SelectedChanged"});

    struct Case
    {
        const char* name;
        TOwnedPtr<TBaseEventLink> dest;
        Log fired;
    };
    Case cases[] = {
        {"into a plain record", TOwnedPtr<TBaseEventLink>(Create<TBaseEventLink>(nullptr)), kBaseFive},
        {"into an item record", TOwnedPtr<TBaseEventLink>(Create<TBaseItemEventLink>(nullptr)), withItem},
        {"into a parameter record", TOwnedPtr<TBaseEventLink>(Create<TParamItemEventLink>(nullptr)), all},
    };
    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The source is always the richest kind, so the destination's kind alone limits what is
        // copied.
        k.dest->Assign(source.get());
        EXPECT_EQ(Fire(k.dest.get(), log), k.fired);
    }

    // From a plain record into a parameter record: its own handlers stay.
    TOwnedPtr<TParamItemEventLink> dest(Create<TParamItemEventLink>(nullptr));
    FillAll(dest.get(), log, "dst");
    TOwnedPtr<TBaseEventLink> plain(Create<TBaseEventLink>(nullptr));
    plain->OnChanged = [&log](TObject*) { log.push_back("plain:Changed"); };
    dest->Assign(plain.get());
    // Assign also copies empty handlers. Of the nine "dst" handlers, the five a plain record knows
    // are overwritten: Changed by the plain one, the other four by nothing, so they vanish from
    // the log. The remaining four are unknown to the source and stay.
    EXPECT_EQ(Fire(dest.get(), log), (Log{"plain:Changed", "dst:ValidChanged", "dst:ValueChanged",
                                          "dst:ValueUnitChanged", "dst:SelectedChanged"}));

    // The published name of the enabled-state handler is the same handler.
    dest->OnEnabledStateChanged = [&log](TObject*) { log.push_back("enabled"); };
    log.clear();
    dest->OnEnabledChanged(nullptr);
    EXPECT_EQ(log, Log{"enabled"});

    TOwnedPtr<TMyComponent> foreign(Create<TMyComponent>(nullptr));
    try {
        // The refusal has to be an EConvertError whose text names the source class first and the
        // destination second. FAIL is reached only when nothing is thrown.
        foreign->Assign(source.get());
        FAIL() << "no assignment error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TParamItemEventLink to a TMyComponent"));
    }
}

// A new record reports the owner it was created with through both accessors and starts with its
// handlers empty, shown here for one handler of each level.
TEST(BaseEventLinkTest, RecordsKnowTheirOwner)
{
    TOwnedPtr<TMyComponent> owner(Create<TMyComponent>(nullptr));
    TOwnedPtr<TBaseItemEventLink> link(Create<TBaseItemEventLink>(owner.get()));
    EXPECT_EQ(link->Owner(), owner.get());
    EXPECT_EQ(link->GetOwner(), owner.get());
    EXPECT_FALSE(link->OnChanged);
    EXPECT_FALSE(link->OnValueChanged);
}

TEST(EventLinkListTest, RegistrationKeepsOrderAndOneEntryPerRecord)
{
    TEventLinkList list;
    TOwnedPtr<TBaseEventLink> a(Create<TBaseEventLink>(nullptr));
    TOwnedPtr<TBaseEventLink> b(Create<TBaseEventLink>(nullptr));
    list.Register(a.get());
    list.Register(b.get());
    // Registering a record again neither adds an entry nor moves the old one, and null is ignored,
    // so four calls leave two entries.
    list.Register(a.get());
    list.Register(nullptr);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Links(0), a.get());
    EXPECT_EQ(list.Links(1), b.get());

    TOwnedPtr<TBaseEventLink> stranger(Create<TBaseEventLink>(nullptr));
    // Removing a record that was never registered, or was already removed, changes nothing. Once a
    // is gone, b moves from index 1 to index 0.
    list.UnRegister(stranger.get());
    list.UnRegister(a.get());
    list.UnRegister(a.get());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Links(0), b.get());
}

TEST(EventLinkListTest, AWalkSkipsRecordsThatLeaveAndRecordsThatJoinDuringIt)
{
    Log log;
    TEventLinkList list;
    // Raw pointers are used because a handler frees one of the records in the middle of the walk;
    // the rest are freed by hand at the end.
    std::vector<TBaseEventLink*> links;
    for (int i = 0; i < 4; ++i) {
        links.push_back(Create<TBaseEventLink>(nullptr));
        list.Register(links.back());
        links.back()->OnChanged = [&log, i](TObject*) { log.push_back("link" + std::to_string(i)); };
    }
    TBaseEventLink* late = Create<TBaseEventLink>(nullptr);
    late->OnChanged = [&log](TObject*) { log.push_back("late"); };

    // Record 0 frees itself, unregisters record 2 and registers a new one, all during the walk.
    links[0]->OnChanged = [&](TObject*) {
        log.push_back("link0");
        list.UnRegister(links[2]);
        list.Register(late);
        // Freeing comes last because the record owns the handler now running; nothing captured is
        // used after it.
        FreeAndNil(links[0]);
    };
    list.Notify(&TBaseEventLink::OnChanged, nullptr);
    EXPECT_EQ(log, (Log{"link0", "link1", "link3"}));
    // Four records, less the freed one and the unregistered one, plus the late one, make three.
    // The late record was added at the end, so the next walk calls it last.
    EXPECT_EQ(list.Count(), 3);

    log.clear();
    list.Notify(&TBaseEventLink::OnChanged, nullptr);
    EXPECT_EQ(log, (Log{"link1", "link3", "late"}));

    // Records of another kind are passed over by a walk for a richer kind.
    TOwnedPtr<TBaseItemEventLink> itemLink(Create<TBaseItemEventLink>(nullptr));
    itemLink->OnValueChanged = [&log](TObject*) { log.push_back("item"); };
    list.Register(itemLink.get());
    log.clear();
    list.Notify(&TBaseItemEventLink::OnValueChanged, nullptr);
    EXPECT_EQ(log, Log{"item"});

    // Entry 0 was set to null when its record was freed during the walk, so the loop does not meet
    // a dangling pointer. Freed records leave the list by themselves, and only itemLink remains.
    for (TBaseEventLink* link : links)
        Free(link);
    Free(late);
    EXPECT_EQ(list.Count(), 1);
}

TEST(EventLinkListTest, EitherSideMayGoFirst)
{
    // Declared outside the block so that both lists are destroyed before it. A record can be in
    // several lists at once and has to be detached from each.
    TOwnedPtr<TBaseEventLink> survivor(Create<TBaseEventLink>(nullptr));
    {
        TEventLinkList first;
        TEventLinkList second;
        first.Register(survivor.get());
        second.Register(survivor.get());
        {
            TOwnedPtr<TBaseEventLink> goner(Create<TBaseEventLink>(nullptr));
            first.Register(goner.get());
        }
        EXPECT_EQ(first.Count(), 1);
    }
    // Both lists are gone; freeing the record afterwards must not reach them.
    survivor.reset();
    // There is no value left to compare; the test passes by getting through the reset.
    SUCCEED();
}

} // namespace BaseEventLinkTestFile
