/*
 * Exercises a collection class through two test doubles: an item that holds one int and can refuse
 * to be copied, and a collection that logs its hooks. Changes travel from the collection's
 * operations into the overridden Update and DoChanged, which append to Orders and Events, and the
 * tests compare those logs with the resulting order of values. Filling a collection writes to the
 * logs as well, so they have to be cleared before the operation under test. Index limits, nested
 * update brackets, sorting, assignment, list errors and ownership are covered.
 */
#include "foundation/MyCollection.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class TNumItem : public TMyCollectionItem
{
public:
    using TMyCollectionItem::TMyCollectionItem;
    int Value = 0;
    bool FailAssign = false;

    // The source item writes into Dest, so the copy runs from this item to the argument.
    // FailAssign is tested first, which means a refusing item throws before Dest is touched. A
    // Dest of another type falls through to the base.
    void AssignTo(TPersistent* Dest) override
    {
        if (FailAssign)
            throw EConvertError(QStringLiteral("refused"));
        if (auto* dest = dynamic_cast<TNumItem*>(Dest)) {
            dest->Value = Value;
            return;
        }
        TMyCollectionItem::AssignTo(Dest);
    }
};

// Records its hooks, with the order of the values at every change report.
class TNumCollection : public TMyCollection
{
public:
    // The item class given here decides what Add creates; the static casts to TNumItem throughout
    // the tests depend on it.
    TNumCollection() : TMyCollection(TMyCollectionItemClass::Of<TNumItem>()) {}

    Log Events;
    std::vector<std::vector<int>> Orders;
    bool CompareByValue = true;
    bool CompareAtRandom = false;
    bool SawNullInCompare = false;
    std::mt19937 Random{7};

    // Value is assigned only after Add has returned, so a snapshot taken by Update during Add
    // cannot show v yet.
    TNumItem* AddValue(int v)
    {
        auto* item = static_cast<TNumItem*>(Add());
        item->Value = v;
        return item;
    }
    std::vector<int> Values() const
    {
        std::vector<int> result;
        for (int i = 0; i < Count(); ++i)
            result.push_back(static_cast<TNumItem*>(GetItem(i))->Value);
        return result;
    }
    int ChangesOutsideBracket() const
    {
        int n = 0;
        for (const auto& e : Events)
            n += e == "changed";
        return n;
    }

    int CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2) override
    {
        // The null test comes first because the code below dereferences both items. It records the
        // null instead of failing, and the answer 0 lets the sort carry on until the test can read
        // the flag.
        if (!Item1 || !Item2) {
            SawNullInCompare = true;
            return 0;
        }
        // The remainder is 0, 1 or 2, so the result is -1, 0 or 1. Casting to int before
        // subtracting keeps the arithmetic signed. The answers ignore the items, so two calls with
        // the same pair may disagree.
        if (CompareAtRandom)
            return static_cast<int>(Random() % 3) - 1;
        if (!CompareByValue)
            return TMyCollection::CompareItems(Item1, Item2);
        return static_cast<TNumItem*>(Item1)->Value - static_cast<TNumItem*>(Item2)->Value;
    }

protected:
    void Update(TCollectionItem* Item) override
    {
        Orders.push_back(Values());
        TMyCollection::Update(Item);
    }
    void DoBeginUpdate() override { Events.push_back("begin"); }
    void DoEndUpdate() override { Events.push_back("end"); }
    // Descendants stay quiet inside the bracket; the log tells both kinds of call apart.
    void DoChanged() override { Events.push_back(UpdateInProgress() ? "changed-in-bracket" : "changed"); }
};

// Hands back an object the caller must own, which is why the tests wrap it in TOwnedPtr. The logs
// are cleared last so that the additions made here do not count as events of the test.
TNumCollection* MakeCollection(std::initializer_list<int> values)
{
    auto* c = Create<TNumCollection>();
    for (int v : values)
        c->AddValue(v);
    c->Events.clear();
    c->Orders.clear();
    return c;
}

} // namespace

TEST(MyCollectionTest, IndexAccessOutsideTheRangeAnswersNullOrFalseAndChangesNothing)
{
    TOwnedPtr<TNumCollection> c(MakeCollection({10, 20, 30}));
    TOwnedPtr<TNumCollection> empty(MakeCollection({}));
    TOwnedPtr<TNumCollection> other(MakeCollection({99}));
    auto* source = other->FirstItem();

    EXPECT_EQ(c->GetItem(-1), nullptr);
    EXPECT_EQ(c->GetItem(3), nullptr);
    EXPECT_EQ(empty->FirstItem(), nullptr);
    EXPECT_EQ(empty->LastItem(), nullptr);
    EXPECT_EQ(static_cast<TNumItem*>(c->LastItem())->Value, 30);

    struct Case
    {
        const char* name;
        std::function<bool()> act;
    };
    const std::vector<Case> cases = {
        {"Delete(-1)", [&] { return c->Delete(-1); }},
        {"Delete(Count)", [&] { return c->Delete(3); }},
        {"MoveItem(null)", [&] { return c->MoveItem(nullptr, 0); }},
        {"MoveItem to -1", [&] { return c->MoveItem(c->GetItem(0), -1); }},
        {"MoveItem to Count", [&] { return c->MoveItem(c->GetItem(0), 3); }},
        {"MoveItem to own index", [&] { return c->MoveItem(c->GetItem(1), 1); }},
        {"MoveItem from a bad index", [&] { return c->MoveItem(5, 0); }},
        {"MoveItem of another collection's item", [&] { return c->MoveItem(source, 0); }},
        {"SetItem(-1)",
         [&] {
             // The lambda answers false itself to fit the table's signature, so EXPECT_FALSE
             // proves nothing for this case; the value and event checks in the loop do the work.
             c->SetItem(-1, source);
             return false;
         }},
        {"SetItem(Count)",
         [&] {
             c->SetItem(3, source);
             return false;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_FALSE(k.act());
        EXPECT_EQ(c->Values(), (std::vector<int>{10, 20, 30}));
        EXPECT_TRUE(c->Events.empty());
    }
    EXPECT_EQ(other->Values(), std::vector<int>{99});
}

TEST(MyCollectionTest, MoveDeleteAndSetItemInsideTheRange)
{
    TOwnedPtr<TNumCollection> c(MakeCollection({10, 20, 30, 40}));

    // The target is the index the item ends up at: 10 leaves index 0, 20 and 30 move down, and 10
    // then stands at index 2.
    EXPECT_TRUE(c->MoveItem(0, 2));
    EXPECT_EQ(c->Values(), (std::vector<int>{20, 30, 10, 40}));
    // Once from the move itself, once as a change of the whole collection.
    EXPECT_EQ(c->Events, (Log{"changed", "changed"}));

    c->Events.clear();
    EXPECT_TRUE(c->Delete(1));
    EXPECT_EQ(c->Values(), (std::vector<int>{20, 10, 40}));
    EXPECT_EQ(c->Events, Log{"changed"});

    TOwnedPtr<TNumCollection> other(MakeCollection({77}));
    c->SetItems(2, other->FirstItem());
    EXPECT_EQ(c->Values(), (std::vector<int>{20, 10, 77}));

    const int id = c->GetItem(1)->ID();
    EXPECT_EQ(c->FindItemID(id), c->GetItem(1));
    EXPECT_EQ(c->FindItemID(12345), nullptr);
}

TEST(MyCollectionTest, InsertPlacesTheNewItemOrRaisesAndLeavesItLast)
{
    TOwnedPtr<TNumCollection> c(MakeCollection({10, 20, 30}));

    static_cast<TNumItem*>(c->Insert(1))->Value = 15;
    EXPECT_EQ(c->Values(), (std::vector<int>{10, 15, 20, 30}));

    // Counted after the addition, 0..4 are valid; 5 is not.
    try {
        // The item is added before the index is refused, so the failed call still leaves a fifth
        // item with the default Value 0, as the check after the handler shows.
        c->Insert(5);
        FAIL() << "no list error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (5)"));
    }
    EXPECT_EQ(c->Values(), (std::vector<int>{10, 15, 20, 30, 0}));
}

TEST(MyCollectionTest, NestedBracketsReportOneChangeAndOneEndAndNeverRaiseTheBaseCounter)
{
    TOwnedPtr<TNumCollection> c(MakeCollection({1, 2}));

    c->BeginUpdate();
    c->BeginUpdate();
    c->BeginUpdate();
    // Three changes follow, one each from adding, Changed and deleting, and each is logged as
    // in-bracket. The third EndUpdate closes the bracket; UpdateInProgress is already false when
    // the single "changed" is logged, and "end" comes after it.
    c->AddValue(3);
    c->GetItem(0)->Changed(false);
    c->Delete(1);
    // Item changes still reach Update inside the bracket: the base counter stays down.
    EXPECT_EQ(static_cast<TCollection&>(*c).UpdateCount(), 0);
    c->EndUpdate();
    c->EndUpdate();
    EXPECT_TRUE(c->UpdateInProgress());
    c->EndUpdate();
    EXPECT_FALSE(c->UpdateInProgress());

    EXPECT_EQ(c->Events,
              (Log{"begin", "changed-in-bracket", "changed-in-bracket", "changed-in-bracket", "changed", "end"}));

    // A bracket without changes ends without a change report; a stray EndUpdate does nothing at all.
    c->Events.clear();
    c->BeginUpdate();
    c->EndUpdate();
    c->EndUpdate();
    EXPECT_EQ(c->Events, (Log{"begin", "end"}));
    EXPECT_EQ(c->UpdateCount(), 0);

    // Clearing runs inside the collection's own bracket.
    c->Events.clear();
    c->Clear();
    EXPECT_EQ(c->ChangesOutsideBracket(), 1);
    EXPECT_EQ(c->Events.back(), "end");
}

TEST(MyCollectionTest, SortReportsEverySwapThroughUpdate)
{
    struct Case
    {
        const char* name;
        std::vector<int> values;
        bool byValue;
        std::vector<std::vector<int>> reports;
    };
    // A swap is made of two moves, each reported with the order it leaves. In {3, 2, 1}, moving 3
    // to index 2 gives {2, 1, 3}; 1 then stands at index 1, and its move to index 0 gives {1, 2,
    // 3}.
    const std::vector<Case> cases = {
        // Swapping neighbours: the second move finds the item already in place.
        {"neighbours", {3, 1, 2}, true, {{1, 3, 2}, {1, 2, 3}}},
        // Swapping the ends: two moves, two reports.
        {"ends", {3, 2, 1}, true, {{2, 1, 3}, {1, 2, 3}}},
        {"already sorted", {1, 2, 3}, true, {}},
        // The base comparison calls everything equal, and the sort still swaps.
        {"all equal", {1, 2, 3}, false, {{2, 3, 1}, {3, 2, 1}}},
        {"one item", {5}, true, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TOwnedPtr<TNumCollection> c(MakeCollection({}));
        for (int v : k.values)
            c->AddValue(v);
        c->Orders.clear();
        c->CompareByValue = k.byValue;
        c->Sort();
        EXPECT_EQ(c->Orders, k.reports);
    }
}

TEST(MyCollectionTest, SortOrdersALargerListAndSurvivesAComparisonThatIsNoOrder)
{
    TOwnedPtr<TNumCollection> c(MakeCollection({}));
    std::mt19937 random(1);
    std::vector<int> values;
    for (int i = 0; i < 60; ++i)
        values.push_back(static_cast<int>(random() % 20));
    for (int v : values)
        c->AddValue(v);
    c->Sort();
    std::sort(values.begin(), values.end());
    EXPECT_EQ(c->Values(), values);

    c->CompareAtRandom = true;
    for (int round = 0; round < 50; ++round)
        c->Sort();
    // GetItem answers null outside the range, so a scan that ran past either end under
    // inconsistent answers would show up here as a null operand. The count shows that no item was
    // dropped.
    EXPECT_FALSE(c->SawNullInCompare);
    EXPECT_EQ(c->Count(), 60);
}

TEST(MyCollectionTest, AssignCopiesTheSourceItemsInsideOneBracket)
{
    TOwnedPtr<TNumCollection> target(MakeCollection({1, 2}));
    TOwnedPtr<TNumCollection> source(MakeCollection({7, 8, 9}));
    const int firstIdBefore = target->FirstItem()->ID();

    target->Assign(source.get());
    EXPECT_EQ(target->Values(), (std::vector<int>{7, 8, 9}));
    EXPECT_NE(target->FirstItem(), source->FirstItem());
    EXPECT_NE(target->FirstItem()->ID(), firstIdBefore);
    EXPECT_EQ(target->Events.front(), "begin");
    EXPECT_EQ(target->Events.back(), "end");
    EXPECT_EQ(target->ChangesOutsideBracket(), 1);

    // From an empty collection: emptied, one change reported.
    TOwnedPtr<TNumCollection> empty(MakeCollection({}));
    target->Events.clear();
    target->Assign(empty.get());
    EXPECT_EQ(target->Count(), 0);
    EXPECT_EQ(target->ChangesOutsideBracket(), 1);

    // Onto itself: nothing is lost.
    source->Assign(source.get());
    // Emptying the target before reading the source would leave nothing to copy when both are the
    // same object.
    EXPECT_EQ(source->Values(), (std::vector<int>{7, 8, 9}));

    // A failing item assignment leaves the bracket closed.
    static_cast<TNumItem*>(source->GetItem(1))->FailAssign = true;
    EXPECT_THROW(target->Assign(source.get()), EConvertError);
    EXPECT_FALSE(target->UpdateInProgress());
    // The 7 was copied; the second item had been added with Value 0 when its assignment threw, and
    // the third was never reached. The partial result stays.
    EXPECT_EQ(target->Values(), (std::vector<int>{7, 0}));

    TOwnedPtr<TMyComponent> foreign(Create<TMyComponent>(nullptr));
    EXPECT_THROW(target->Assign(foreign.get()), EConvertError);
}

TEST(MyCollectionTest, ErrorRaisesAListErrorWithTheNumberInTheMessage)
{
    TOwnedPtr<TNumCollection> c(MakeCollection({}));
    try {
        // Error takes one number, so it fills the first %d, and the second stays in the text as it
        // is.
        c->Error(QStringLiteral("Item %d is gone (%d)"), 7);
        FAIL() << "no list error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Item 7 is gone (%d)"));
    }
}

TEST(MyCollectionTest, OwnedCollectionAnswersItsOwner)
{
    TOwnedPtr<TMyComponent> owner(Create<TMyComponent>(nullptr));
    TOwnedPtr<TMyOwnedCollection> c(Create<TMyOwnedCollection>(owner.get(), TMyCollectionItemClass::Of<TNumItem>()));
    EXPECT_EQ(c->GetOwner(), owner.get());
    EXPECT_EQ(c->Add()->GetOwner(), c.get());
}
