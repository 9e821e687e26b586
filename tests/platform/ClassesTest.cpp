/*
 * Checks the ownership rules of components and the bookkeeping of collections through small
 * subclasses that log the hooks they receive. The component tests share one global log, which each
 * clears first, so the order of frees and notices can be compared as text. Each collection keeps
 * its own event list, which the tests clear after their setup where only one operation's events
 * are to be compared. Together they settle who frees what, who hears of it, and how indexes,
 * identifiers and copies behave.
 */
#include "platform/Classes.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Global rather than a member, since entries are written while probes are being destroyed and read
// after they are gone.
QStringList gLog;

class Probe : public TComponent
{
public:
    using TComponent::TComponent;
    // Logging ahead of the base call puts a component's own entry before whatever its destruction
    // sets off.
    void BeforeDestruction() override
    {
        gLog << QStringLiteral("free %1").arg(Name());
        TComponent::BeforeDestruction();
    }
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        // A notice a component gets about itself is left out, so the log holds only what one
        // component hears of another.
        if (Operation == opRemove && AComponent != this)
            gLog << QStringLiteral("%1 heard %2 go").arg(Name(), AComponent->Name());
        TComponent::Notification(AComponent, Operation);
    }
};

Probe* MakeProbe(TComponent* owner, const char* name)
{
    auto* p = Create<Probe>(owner);
    p->SetName(QString::fromLatin1(name));
    return p;
}

} // namespace

TEST(ComponentTest, OwnerFreesOwnedInReverseOrderAndTellsFreeNotifiedPeers)
{
    gLog.clear();
    auto* owner = MakeProbe(nullptr, "owner");
    auto* a = MakeProbe(owner, "a");
    MakeProbe(owner, "b");
    auto* outsider = MakeProbe(nullptr, "outsider");
    outsider->FreeNotification(a);
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(a->ComponentIndex(), 0);
    EXPECT_EQ(owner->FindComponent(QStringLiteral("B"))->Name(), QStringLiteral("b"));

    Free(owner);
    // b was made after a and so goes first. The exact comparison also shows that the owner logs
    // nothing about a and b while it is being freed itself; in the next test, where only a is
    // freed, it does.
    EXPECT_EQ(gLog, (QStringList{QStringLiteral("free owner"), QStringLiteral("free b"), QStringLiteral("free a"),
                                 QStringLiteral("outsider heard a go")}));
    Free(outsider);
}

TEST(ComponentTest, FreeingAnOwnedComponentRemovesItFromItsOwner)
{
    gLog.clear();
    auto* owner = MakeProbe(nullptr, "owner");
    auto* a = MakeProbe(owner, "a");
    Free(a);
    EXPECT_EQ(owner->ComponentCount(), 0);
    EXPECT_TRUE(gLog.contains(QStringLiteral("owner heard a go")));
    Free(owner);
}

namespace {
class Item : public TCollectionItem
{
public:
    using TCollectionItem::TCollectionItem;
    int Value = 0;
    // Copies the value alone, not the identifier or position. Any other source, null included,
    // fails the cast and goes to the base, which raises the conversion error.
    void Assign(TPersistent* Source) override
    {
        if (auto* s = dynamic_cast<Item*>(Source)) {
            Value = s->Value;
            return;
        }
        TCollectionItem::Assign(Source);
    }
};

class Coll : public TCollection
{
public:
    Coll() : TCollection(TCollectionItemClass::Of<Item>()) {}
    QStringList Events;

protected:
    // A null item means the collection as a whole changed, not one item in it.
    void Update(TCollectionItem* I) override
    {
        Events << (I ? QStringLiteral("update item") : QStringLiteral("update all"));
    }
    void Notify(TCollectionItem* I, TCollectionNotification A) override
    {
        // The action is logged as its number: the tests below see 0 for an item coming in, 1 for
        // one leaving, and 2 ahead of the 1 when the item is deleted.
        Events << QStringLiteral("notify %1 #%2").arg(int(A)).arg(I->ID());
    }
};
} // namespace

TEST(CollectionTest, AddInsertDeleteNotifyAndKeepRunningIds)
{
    auto coll = CreateOwned<Coll>();
    auto* first = static_cast<Item*>(coll->Add());
    coll->Add();
    auto* inserted = coll->Insert(0);
    EXPECT_EQ(inserted->Index(), 0);
    // The two added items took 0 and 1, so the inserted one gets 2 although it stands at index 0:
    // identifiers follow creation, not position.
    EXPECT_EQ(inserted->ID(), 2);
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(coll->FindItemID(2), inserted);
    EXPECT_EQ(coll->FindItemID(7), nullptr);

    coll->Events.clear();
    coll->Delete(0);
    EXPECT_EQ(coll->Events, (QStringList{QStringLiteral("notify 2 #2"), QStringLiteral("notify 1 #2"),
                                         QStringLiteral("update all")}));
    EXPECT_EQ(coll->Add()->ID(), 3) << "identifiers are never reused";
}

// Taking all items of another collection moves the objects themselves, in order, with the notifications the
// moves one by one would give and one change report on each side.
TEST(CollectionTest, TakingTheItemsOfAnotherCollectionMovesThemInOrder)
{
    auto from = CreateOwned<Coll>();
    auto to = CreateOwned<Coll>();
    to->Add();
    // The raw pointers are kept to prove that the same objects arrive, not copies with equal
    // values.
    std::vector<Item*> moved;
    for (int v : {5, 6, 7}) {
        moved.push_back(static_cast<Item*>(from->Add()));
        moved.back()->Value = v;
    }
    from->Events.clear();
    to->Events.clear();
    to->TakeItems(from.get());
    EXPECT_EQ(from->Count(), 0);
    ASSERT_EQ(to->Count(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(to->GetItem(i + 1), moved[std::size_t(i)]);
        EXPECT_EQ(moved[std::size_t(i)]->Collection(), to.get());
        EXPECT_EQ(moved[std::size_t(i)]->Index(), i + 1);
    }
    EXPECT_EQ(from->Events, (QStringList{QStringLiteral("notify 1 #0"), QStringLiteral("notify 1 #1"),
                                         QStringLiteral("notify 1 #2"), QStringLiteral("update all")}));
    // The target already holds #0, so the items that were #0 to #2 in the source are numbered anew
    // as #1 to #3.
    EXPECT_EQ(to->Events, (QStringList{QStringLiteral("notify 0 #1"), QStringLiteral("notify 0 #2"),
                                       QStringLiteral("notify 0 #3"), QStringLiteral("update all")}));
    // The moved items are the collection's own: they go with it.
    to->Delete(1);
    EXPECT_EQ(static_cast<Item*>(to->GetItem(1))->Value, 6);

    // Items of a class the collection does not hold: nothing moves.
    class Other : public TCollectionItem
    {
    public:
        using TCollectionItem::TCollectionItem;
    };
    auto others = CreateOwned<TCollection>(TCollectionItemClass::Of<Other>());
    others->Add();
    EXPECT_THROW(to->TakeItems(others.get()), EListError);
    EXPECT_EQ(others->Count(), 1);
    EXPECT_EQ(to->Count(), 3);
    to->TakeItems(to.get());
    to->TakeItems(nullptr);
    EXPECT_EQ(to->Count(), 3);
}

TEST(CollectionTest, BadIndexesRaiseTheListIndexError)
{
    auto coll = CreateOwned<Coll>();
    coll->Add();
    try {
        coll->GetItem(5);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (5)"));
    }
    // The item is made before its position is applied, so the error does not take it back: one
    // item plus the failed insert makes two.
    EXPECT_THROW(coll->Insert(3), EListError);
    EXPECT_EQ(coll->Count(), 2) << "the new item stays last";
}

TEST(CollectionTest, AssignCopiesItemsAndForeignSourcesRaiseTheAssignmentError)
{
    auto a = CreateOwned<Coll>();
    auto b = CreateOwned<Coll>();
    static_cast<Item*>(a->Add())->Value = 5;
    static_cast<Item*>(a->Add())->Value = 6;
    b->Add();
    // Assigning replaces the contents: b's own item does not remain beside the two copies.
    b->Assign(a.get());
    ASSERT_EQ(b->Count(), 2);
    EXPECT_EQ(static_cast<Item*>(b->GetItem(1))->Value, 6);

    auto comp = CreateOwned<TComponent>(nullptr);
    try {
        b->GetItem(0)->Assign(comp.get());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TComponent to a Item"));
    }
    try {
        b->GetItem(0)->Assign(nullptr);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a nil to a Item"));
    }
}
