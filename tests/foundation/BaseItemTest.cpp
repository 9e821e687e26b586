/*
 * Checks how a collection item reports its changes, groups them between BeginUpdate and EndUpdate,
 * and stamps them with a time. The probe item and probe collection override the notification hooks
 * to write into one shared log, so the order of entries shows the path from a setter through the
 * item's hook to the collection's Update. Fixture supplies a clock the tests set by hand, which
 * makes the stamps exact. Tests clear the log just before the step they check, because creating
 * and destroying items writes to it as well.
 */
#include "foundation/BaseItem.h"
#include "platform/DateUtils.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace BaseItemTestFile {

namespace {

using Log = std::vector<std::string>;
// Global because the hooks also run while items are being created and destroyed. Entries from one
// test's teardown can still be here when the next one starts.
Log gLog;

// The value and validity hooks log first and then call the inherited version, because it is that
// call which leads on to the collection's Update; the entries therefore appear in the order of
// events. The other hooks only log.
class TProbeItem : public TBaseItem
{
public:
    using TBaseItem::TBaseItem;
    // Differs from the 42 set in InitValues, so an item that joined its collection too early would
    // be logged as "added with 0".
    int Value = 0;

    // Writing the current value reports nothing. Since items start at 42, the tests write other
    // numbers to cause a change.
    void SetValue(int v)
    {
        if (v == Value)
            return;
        Value = v;
        DoValueChanged();
    }

protected:
    void InitValues() override
    {
        TBaseItem::InitValues();
        Value = 42;
    }
    // Reads the index at the moment of the call, which shows that the item still has its place in
    // the collection.
    void DoBeforeDestroy() override { gLog.push_back("before destroy at " + std::to_string(Index())); }
    void DoValueChanged() override
    {
        gLog.push_back("value changed");
        TBaseItem::DoValueChanged();
    }
    void DoValidChanged() override
    {
        gLog.push_back("valid changed");
        TBaseItem::DoValidChanged();
    }
    void DoBeginUpdate() override { gLog.push_back("begin"); }
    void DoEndUpdate() override { gLog.push_back("end"); }
};

// Does not derive from TBaseItem, so it serves as a destination that cannot take over a probe
// item's state.
class TPlainItem : public TMyCollectionItem
{
public:
    using TMyCollectionItem::TMyCollectionItem;
};

class TProbeItems : public TBaseItems
{
public:
    TProbeItems() : TBaseItems(nullptr, TMyCollectionItemClass::Of<TProbeItem>()) {}
    TProbeItem* Item(int i) const { return static_cast<TProbeItem*>(GetItem(i)); }

protected:
    // Only additions are logged; a removal shows up through the item's own "before destroy" entry
    // instead.
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override
    {
        if (Action == cnAdded)
            gLog.push_back("added with " + std::to_string(static_cast<TProbeItem*>(Item)->Value));
    }
    // A null Item means the collection as a whole changed. SeenValueTime then keeps its earlier
    // value, as there is no single item to read it from.
    void Update(TCollectionItem* Item) override
    {
        gLog.push_back(Item ? "update item" : "update all");
        if (Item)
            SeenValueTime = static_cast<TBaseItem*>(Item)->LastValueChangedTimeStamp();
        TBaseItems::Update(Item);
    }

public:
    // The item's value-change time as the collection saw it while told of the change.
    double SeenValueTime = -1;
};

// The member order matters: the clock reads now, and items is declared last so that it is
// destroyed first, while the clock is still in place. The clock's function holds this, so a
// Fixture must not be copied or moved.
struct Fixture
{
    double now = 0;
    TScopedClock clock{[this] { return now; }};
    TOwnedPtr<TProbeItems> items{Create<TProbeItems>()};
    TProbeItem* item = nullptr;

    Fixture()
    {
        item = static_cast<TProbeItem*>(items->Add());
        // Drops the entries made by Add, so each test starts with an empty log.
        gLog.clear();
    }
};

} // namespace

TEST(BaseItemTest, DefaultsAreSetBeforeJoiningAndObserversHearTheItemGoWhileItIsStillThere)
{
    gLog.clear();
    TOwnedPtr<TProbeItems> items(Create<TProbeItems>());
    auto* item = static_cast<TProbeItem*>(items->Add());
    EXPECT_EQ(gLog, (Log{"added with 42", "update all"}));
    EXPECT_FALSE(item->ValueOkValid());
    // Joining a collection is not a change of the item: both stamps are still 0.
    EXPECT_EQ(item->LastChangedTimeStamp(), 0);
    EXPECT_EQ(item->LastValueChangedTimeStamp(), 0);
    EXPECT_EQ(item->UpdateCount(), 0);

    items->Add();
    gLog.clear();
    items->Delete(1);
    EXPECT_EQ(gLog, (Log{"before destroy at 1", "update all"}));

    gLog.clear();
    // Destroying the whole collection announces each item's end but sends no "update all", unlike
    // Delete above.
    items.reset();
    EXPECT_EQ(gLog, (Log{"before destroy at 0"}));
}

TEST(BaseItemTest, ChangesOutsideABracketReportAtOnceWithTheirTime)
{
    Fixture f;
    f.now = 10;
    f.item->SetValue(1);
    EXPECT_EQ(gLog, (Log{"value changed", "update item"}));
    EXPECT_EQ(f.item->LastChangedTimeStamp(), 10);
    EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 10);

    // The collection hears of the change with the change's own time already stamped.
    EXPECT_EQ(f.items->SeenValueTime, 10);

    gLog.clear();
    f.now = 11;
    // The second call writes the same validity and adds no entry. A validity change moves only the
    // general stamp, to 11, while the value stamp stays at 10.
    f.item->SetValueOkValid(true);
    f.item->SetValueOkValid(true);
    EXPECT_EQ(gLog, (Log{"valid changed", "update item"}));
    EXPECT_EQ(f.item->LastChangedTimeStamp(), 11);
    EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 10);

    gLog.clear();
    // Passing true reports the whole collection instead of this one item.
    f.item->Changed(true);
    EXPECT_EQ(gLog, Log{"update all"});

    // Restoring stored stamps tells nobody.
    gLog.clear();
    f.item->SetLastChangedTimeStamp(3);
    f.item->SetLastValueChangedTimeStamp(2);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(f.item->LastChangedTimeStamp(), 3);
    EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 2);
}

TEST(BaseItemTest, TheOutermostEndUpdateReportsOnceByKindOfChange)
{
    struct Case
    {
        const char* name;
        int depth;
        std::function<void(TProbeItem*)> change;
        Log log;
        // Zero means that the case expects no change at all; the check inside the bracket is then
        // skipped.
        double lastChanged;
        double lastValueChanged;
    };
    // Changes happen at time 5, the bracket closes at time 9.
    const std::vector<Case> cases = {
        {"value",
         1,
         [](TProbeItem* i) { i->SetValue(7); },
         {"begin", "value changed", "value changed", "update item", "end"},
         9,
         9},
        {"value, nested",
         3,
         [](TProbeItem* i) {
             // The value goes from 42 to 7 to 8, giving two "value changed" entries at once. The
             // third comes from the outermost EndUpdate, which reports the value change again and
             // only then updates the collection, once. Three nested brackets still log a single
             // "begin" and a single "end".
             i->SetValue(7);
             i->SetValue(8);
         },
         {"begin", "value changed", "value changed", "value changed", "update item", "end"},
         9,
         9},
        // Validity alone ends as a plain change; the value stamp stays.
        {"validity only",
         1,
         [](TProbeItem* i) { i->SetValueOkValid(true); },
         {"begin", "valid changed", "update item", "end"},
         9,
         0},
        {"validity and value",
         1,
         [](TProbeItem* i) {
             i->SetValueOkValid(true);
             i->SetValue(1);
         },
         {"begin", "valid changed", "value changed", "value changed", "update item", "end"},
         9,
         9},
        {"nothing", 2, [](TProbeItem*) {}, {"begin", "end"}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        for (int i = 0; i < k.depth; ++i)
            f.item->BeginUpdate();
        f.now = 5;
        k.change(f.item);
        if (k.lastChanged != 0) {
            // A change inside a bracket is stamped immediately, with 5; closing the bracket
            // replaces that with 9.
            EXPECT_EQ(f.item->LastChangedTimeStamp(), 5);
        }
        f.now = 9;
        for (int i = 0; i < k.depth; ++i) {
            // Checked before every EndUpdate, so a bracket of depth 3 has to stay open until its
            // third close.
            EXPECT_TRUE(f.item->UpdateInProgress());
            f.item->EndUpdate();
        }
        EXPECT_FALSE(f.item->UpdateInProgress());
        EXPECT_EQ(gLog, k.log);
        EXPECT_EQ(f.item->LastChangedTimeStamp(), k.lastChanged);
        EXPECT_EQ(f.item->LastValueChangedTimeStamp(), k.lastValueChanged);
    }
}

TEST(BaseItemTest, EndUpdateWithoutBeginDoesNothing)
{
    Fixture f;
    // The count has to stay at 0; falling below it would throw off the next bracket.
    f.item->EndUpdate();
    EXPECT_EQ(f.item->UpdateCount(), 0);
    EXPECT_TRUE(gLog.empty());
    // The next bracket still opens and closes normally.
    f.item->BeginUpdate();
    f.item->EndUpdate();
    EXPECT_EQ(gLog, (Log{"begin", "end"}));
}

TEST(BaseItemTest, DisplayNameFollowsThePosition)
{
    TOwnedPtr<TProbeItems> items(Create<TProbeItems>());
    // 124 items make 123 the last index, which shows that numbers are padded to two digits but not
    // cut to two. An item without a collection has no number and gets "xx".
    for (int i = 0; i < 124; ++i)
        items->Add();
    const std::vector<std::pair<int, QString>> cases = {
        {0, QStringLiteral("Item_00")}, {3, QStringLiteral("Item_03")}, {123, QStringLiteral("Item_123")}};
    for (const auto& [index, name] : cases)
        EXPECT_EQ(items->GetItem(index)->DisplayName(), name);
    TOwnedPtr<TProbeItem> loose(Create<TProbeItem>(nullptr));
    EXPECT_EQ(loose->DisplayName(), QStringLiteral("Item_xx"));
}

TEST(BaseItemTest, AssignCopiesValidityAndStampsAndReportsOneChange)
{
    Fixture f;
    TOwnedPtr<TProbeItems> sources(Create<TProbeItems>());
    auto* source = static_cast<TProbeItem*>(sources->Add());
    source->SetValueOkValid(true);
    // The stamps 3 and 2 differ from each other and from the clock's 20, so the checks can tell a
    // copied stamp from a new one.
    source->SetLastChangedTimeStamp(3);
    source->SetLastValueChangedTimeStamp(2);

    f.now = 20;
    gLog.clear();
    // SetItem copies into the existing item, so f.item remains the same object. Its value stamp
    // becomes the copied 2, while the general stamp ends as 20 rather than 3.
    f.items->SetItem(0, source);
    EXPECT_TRUE(f.item->ValueOkValid());
    // The validity is copied directly; the destination's change stamps the time again.
    EXPECT_EQ(gLog, Log{"update item"});
    EXPECT_EQ(f.item->LastChangedTimeStamp(), 20);
    EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 2);

    TOwnedPtr<TMyCollection> plain(Create<TMyCollection>(TMyCollectionItemClass::Of<TPlainItem>()));
    try {
        plain->Add()->Assign(source);
        FAIL() << "no assignment error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TProbeItem to a TPlainItem"));
    }
}


// Inside a shared stamp the items changed take its time, read when it began and again on Renew, instead of the
// clock's at each change; scopes nest, and outside them every change reads the clock again.
TEST(BaseItemTest, ASharedChangeStampTimesTheChangesMadeWhileItLives)
{
    Fixture f;
    f.now = 10;
    {
        // Takes the time 10 now, so the change made when the clock shows 20 is still stamped 10.
        TSharedChangeStamp stamp;
        f.now = 20;
        f.item->SetValue(1);
        EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 10);
        EXPECT_EQ(f.item->LastChangedTimeStamp(), 10);
        EXPECT_EQ(f.items->SeenValueTime, 10);
        stamp.Renew();
        f.item->SetValue(2);
        EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 20);
        {
            f.now = 30;
            TSharedChangeStamp inner;
            f.now = 40;
            f.item->SetValue(3);
            EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 30);
        }
        // The inner scope has ended, so the outer one's renewed time of 20 applies again, although
        // the clock is at 40.
        f.item->SetValue(4);
        EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 20);
    }
    f.item->SetValue(5);
    EXPECT_EQ(f.item->LastValueChangedTimeStamp(), 40);
    EXPECT_EQ(f.item->LastChangedTimeStamp(), 40);
}

} // namespace BaseItemTestFile
