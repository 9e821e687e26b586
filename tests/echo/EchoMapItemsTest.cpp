// The sampled echo maps, the echo map set with its sibling pairs, the measuring window, and the threshold map
// with its links to threshold settings points.
#include "echo/EchoMapsItems.h"
#include "echo/ThresholdMapItems.h"

#include "foundation/UnitCodeTableComp.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <limits>
#include <string>
#include <vector>

namespace {

// Gives "u" followed by the code, so code 45 reads "u45" and a text from the table can be told
// from one set by hand.
class TTestUnitTable : public TCustomUnitCodeTableComp
{
public:
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;
    using TCustomUnitCodeTableComp::TCustomUnitCodeTableComp;
    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override
    {
        aUnitStr = QStringLiteral("u%1").arg(aUnitCode);
        return true;
    }
    Integer GetUnitClassTypeByUnitCode(Word) override { return 0; }
    bool GetAndFillUnitCodeListTo(QStringList*, bool, QChar, bool, bool) override { return false; }
};

// The echo store's set: LF, SF, LW, SW with the pairs 1-3 and 2-4.
TOwnedPtr<TEchoMapsItems> StoreSet()
{
    auto set = CreateOwned<TEchoMapsItems>(nullptr);
    set->AddNewItem(1, QStringLiteral("LF-EchoMap"));
    set->AddNewItem(2, QStringLiteral("SF-EchoMap"));
    set->AddNewItem(3, QStringLiteral("LW-EchoMap"));
    set->AddNewItem(4, QStringLiteral("SW-EchoMap"));
    // Pairing looks the members up by id, so both maps of a pair must already be in the set. An id
    // that isn't found would leave the map without a sibling.
    set->SetItemSibling(1, 3);
    set->SetItemSibling(2, 4);
    return set;
}

// Uses the lookup result without a check, so the id must be in the set. The lookup gives null for
// an unknown id; a StoreSet has the ids 1 to 4.
TEchoMapItems* MapOf(const TEchoMapsItems* set, Integer id)
{
    return set->FindItemByID(id)->EchoMap();
}

} // namespace

TEST(EchoMapItemsTest, NewMapDefaultsAndTheSampleAtZeroDistance)
{
    auto map = CreateOwned<TEchoMapItems>(nullptr);
    EXPECT_EQ(map->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(map->AmplUnitCode(), 244);
    EXPECT_EQ(map->OneSampleDistanceValue(), 1.0);
    EXPECT_EQ(map->IndexOfSampleAtZeroDistance(), -1);
    EXPECT_TRUE(map->Enabled());
    EXPECT_FALSE(map->RefreshFlag());
    EXPECT_FALSE(map->EchoMapWinInfo()->ValueOkValid());
    EXPECT_EQ(map->EchoMapWinInfo()->StartPozIndex(), -1);

    map->AddNewItem(0.5, 1.0);
    map->AddNewItem(1.5, 2.0);
    struct Case
    {
        Integer index;
        double expected;
    };
    // Two samples lie at distances 0.5 and 1.5. Index 1 gives the distance 1.5, while -1 and 2
    // fall outside the samples and give -1.0.
    for (const Case& c : {Case{-1, -1.0}, Case{1, 1.5}, Case{2, -1.0}}) {
        map->SetIndexOfSampleAtZeroDistance(c.index);
        EXPECT_EQ(map->GetSampleAtZeroDistance(), c.expected) << c.index;
    }
    // Sample units come from the map; setting a distance alone leaves a sample invalid.
    EXPECT_EQ(map->GetItem(0)->AmplUnitStr(), QStringLiteral("dB"));
    TEchoMapItem* plain = map->Add();
    plain->SetDistValue(4.0);
    EXPECT_FALSE(plain->ValueOkValid());
    EXPECT_TRUE(map->GetItem(0)->ValueOkValid());
    EXPECT_FALSE(map->UpdateItem(7, 1.0, 2.0));
    // Index 2 is the sample added just above. The update sets both of its values, which makes it
    // valid; index 7 is refused because there are only three samples.
    EXPECT_TRUE(map->UpdateItem(2, 1.0, 2.0));
    EXPECT_TRUE(plain->ValueOkValid());
}

TEST(EchoMapItemsTest, RefreshFlagReportsItsChangeOnceAndEveryCall)
{
    auto map = CreateOwned<TEchoMapItems>(nullptr);
    std::vector<std::string> log;
    auto link = CreateOwned<TEchoMapItemsEventLinks>(nullptr);
    link->OnRefreshFlagChanged = [&](TObject*, bool state) { log.push_back(state ? "flag:on" : "flag:off"); };
    link->OnSetRefreshFlag = [&](TObject*) { log.push_back("set"); };
    link->OnClearRefreshFlag = [&](TObject*) { log.push_back("clear"); };
    map->RegisterLink(link.get());
    map->OnSetRefreshFlag = [&](TObject*) { log.push_back("own set"); };
    map->SetRefreshFlag();
    map->SetRefreshFlag();
    map->ClearRefreshFlag();
    // The first call changes the flag, so "flag:on" comes before "set" and "own set". The second
    // call changes nothing and yields only the last two. The registered link hears of a call
    // before the map's own event, and clearing logs no "own" entry because the map has no handler
    // for it here.
    EXPECT_EQ(log, (std::vector<std::string>{"flag:on", "set", "own set", "set", "own set", "flag:off", "clear"}));
}

TEST(EchoMapItemsTest, MinimumAndMaximumKeepTheEarliestOfEqualSamples)
{
    struct Case
    {
        const char* name;
        std::vector<double> values;
        TEchoMapItemsFGSettings by;
        bool max;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A later equal sample doesn't replace the candidate: in 5, 9, 9 the result is index 1. With
    // 1, NaN, 0.5 the NaN replaces the 1, and 0.5 then replaces the NaN, so index 2 is found
    // although 1 is the larger number.
    const Case cases[] = {
        {"max amplitude 5, 9, 9", {5, 9, 9}, tEMIF_ByAmpl, true, 1},
        {"min A/D 3, 1, 1", {3, 1, 1}, tEMIF_ByADInc, false, 1},
        {"min distance tie at the start", {2, 2, 3}, tEMIF_ByDist, false, 0},
        {"a NaN amplitude replaces the candidate", {1, nan, 0.5}, tEMIF_ByAmpl, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = CreateOwned<TEchoMapItems>(nullptr);
        for (double v : c.values) {
            // The value goes into the A/D value, the distance and the amplitude alike, so one row
            // of the table serves all three criteria. NaN becomes 0 for the A/D value, because
            // converting NaN to an integer type is undefined.
            TEchoMapItem* s = map->AddNewItem(Word(std::isnan(v) ? 0 : v), v, v);
            (void)s;
        }
        TEchoMapItem* found = c.max ? map->GetMaxItemBy(c.by) : map->GetMinItemBy(c.by);
        EXPECT_EQ(found, map->GetItem(c.expected));
    }
    auto empty = CreateOwned<TEchoMapItems>(nullptr);
    // Without samples there is no candidate, and callers get null.
    EXPECT_EQ(empty->GetMaxItemBy(tEMIF_ByAmpl), nullptr);
}

TEST(EchoMapItemsTest, MovesStopAtTheEnds)
{
    auto map = CreateOwned<TEchoMapItems>(nullptr);
    for (int i = 0; i < 4; ++i)
        map->AddNewItem(double(i), 0.0);
    TEchoMapItem* second = map->GetItem(1);
    // Ten steps from index 1 would leave the map of four samples, so the sample stops at index 3.
    map->MoveItemDown(second, 10);
    EXPECT_EQ(second->Index(), 3);
    // Zero steps leave the sample where it is.
    map->MoveItemUp(second, 0);
    EXPECT_EQ(second->Index(), 3);
    map->MoveItemUp(second, 5);
    EXPECT_EQ(second->Index(), 0);
    // A null sample is accepted and ignored.
    map->MoveItemUp(nullptr, 1);
}

TEST(EchoMapItemsTest, UnitTextsFollowCodesThroughTheSharedTable)
{
    auto table = CreateOwned<TTestUnitTable>(nullptr);
    auto map = CreateOwned<TEchoMapItems>(nullptr);
    map->SetUnitCodeTableComp(table.get());
    map->SetAutoUnitDimByUnitCode(true);
    // With no samples the map-wide text comes from the table.
    map->SetDistUnitCode(45);
    EXPECT_EQ(map->DistUnitStr(), QStringLiteral("u45"));
    TEchoMapItem* s = map->AddNewItem(1.0, 2.0);
    EXPECT_EQ(s->DistUnitStr(), QStringLiteral("u45"));
    // The automatic mode set on the map holds for its samples too, so this text is dropped.
    s->SetDistUnitStr(QStringLiteral("ignored"));
    EXPECT_EQ(s->DistUnitStr(), QStringLiteral("u45"));
    s->SetAmplUnitCode(7);
    EXPECT_EQ(s->AmplUnitStr(), QStringLiteral("u7"));

    // The table is one for all items, and is forgotten when it is freed.
    auto other = CreateOwned<TThresholdMapItems>(nullptr);
    // This map was never given a table, yet it returns the one set through the first map. Setting
    // a table on one map therefore affects the others as well.
    EXPECT_EQ(other->UnitCodeTableComp(), table.get());
    table.reset();
    EXPECT_EQ(map->UnitCodeTableComp(), nullptr);
    EXPECT_EQ(s->UnitCodeTableComp(), nullptr);
    // Without a table no text can be derived for code 9, so the sample keeps its last one, "u7".
    s->SetAmplUnitCode(9);
    EXPECT_EQ(s->AmplUnitStr(), QStringLiteral("u7"));
}

TEST(EchoMapItemsTest, AssignCopiesSamplesAndKeepsTheSiblingReference)
{
    auto set = StoreSet();
    TEchoMapItems* lf = MapOf(set.get(), 1);
    lf->SetSampleTimeInUSec(97.65625);
    lf->EchoMapWinInfo()->SetStartPozIndex(120);
    // Sets a property that isn't among the arguments of the add call, to show that the assignment
    // copies it as well.
    lf->AddNewItem(Word(17), 0.25, -3.0)->SetNegativ(true);
    auto copy = CreateOwned<TEchoMapItems>(nullptr);
    copy->Assign(lf);
    // The reference is taken over as it is: the copy points at map 3 of the set, not at a
    // duplicate of it.
    EXPECT_EQ(copy->SiblingEchoMapItems(), MapOf(set.get(), 3));
    EXPECT_EQ(copy->SampleTimeInUSec(), 97.65625);
    EXPECT_EQ(copy->EchoMapWinInfo()->StartPozIndex(), 120);
    ASSERT_EQ(copy->Count(), 1);
    // Samples, unlike the sibling, are duplicated: the copy has its own objects with equal values.
    EXPECT_NE(copy->GetItem(0), lf->GetItem(0));
    EXPECT_TRUE(copy->GetItem(0)->Negativ());
    EXPECT_EQ(copy->GetItem(0)->ADValue(), 17);
    EXPECT_TRUE(copy->Modified());

    // A map that goes is forgotten by every map that refers to it.
    set.reset();
    EXPECT_EQ(copy->SiblingEchoMapItems(), nullptr);
}

TEST(EchoMapWinInfoTest, ChangesInsideAnUpdateAreReportedOnce)
{
    auto info = CreateOwned<TEchoMapWinInfo>(nullptr);
    int changes = 0;
    info->OnChanged = [&](TObject*) { ++changes; };
    // Each run raises the start by 1 and the height by 4096 but sets the width to the same 15. The
    // first run therefore makes three changes and each later run only two.
    const auto setThree = [&] {
        info->SetStartPozIndex(info->StartPozIndex() + 1);
        info->SetWidthItemCount(15);
        info->SetHeight(info->Height() + 4096);
    };
    // The three changes up to EndUpdate are gathered into a single report.
    info->BeginUpdate();
    setThree();
    info->EndUpdate();
    EXPECT_EQ(changes, 1);
    changes = 0;
    setThree();
    EXPECT_EQ(changes, 2); // the width is equal the second time
    changes = 0;
    info->SetWidthItemCount(15);
    // There is no open update at this point. The extra call is tolerated and reports nothing.
    info->EndUpdate();
    EXPECT_EQ(changes, 0);

    auto copy = CreateOwned<TEchoMapWinInfo>(nullptr);
    int copyChanges = 0;
    copy->OnChanged = [&](TObject*) { ++copyChanges; };
    copy->Assign(info.get());
    EXPECT_EQ(copy->Height(), info->Height());
    // The assignment sets several values but reports them as one change.
    EXPECT_EQ(copyChanges, 1);
}

TEST(EchoMapsItemsTest, LookupsAndCounts)
{
    auto set = StoreSet();
    EXPECT_EQ(set->FindItemByCaptionName(QStringLiteral("LF-EchoMap")), set->GetItem(0));
    // Captions are compared with regard to case.
    EXPECT_EQ(set->FindItemByCaptionName(QStringLiteral("lf-echomap")), nullptr);
    EXPECT_EQ(set->FindItemByID(9), nullptr);
    for (int i = 0; i < 5000; ++i) {
        MapOf(set.get(), 1)->AddNewItem(Word(i), i * 0.01, 0.0);
        MapOf(set.get(), 2)->AddNewItem(Word(i), i * 0.01, 0.0);
    }
    MapOf(set.get(), 4)->AddNewItem(0.0, 0.0);
    MapOf(set.get(), 4)->AddNewItem(0.0, 0.0);
    // The count sums the samples over the member maps: 5000 + 5000 + 2 = 10002.
    EXPECT_EQ(set->CountAllItemsItemCount(), 10002);
    set->ClearAllItemsEchoMap();
    EXPECT_EQ(set->CountAllItemsItemCount(), 0);
}

TEST(EchoMapsItemsTest, PairingKeepsEveryPairMutual)
{
    struct Case
    {
        const char* name;
        // The step to try, run on a fresh set whose pairs are 1-3 and 2-4.
        std::function<bool(TEchoMapsItems*)> act;
        bool result;
        // The sibling id of each of the maps 1..4 afterwards (0: none).
        std::vector<int> siblings;
    };
    // Breaking or changing a pair affects both of its ends. Pairing 1 with the absent 99 also
    // clears 3, which gives 0, 4, 0, 2. Pairing 1 with 2 leaves their former partners 3 and 4
    // alone, which gives 2, 1, 0, 0.
    const Case cases[] = {
        {"default pairs", [](TEchoMapsItems*) { return true; }, true, {3, 4, 1, 2}},
        {"a missing sibling dissolves the pair",
         [](TEchoMapsItems* s) { return s->SetItemSibling(1, 99); },
         true,
         {0, 4, 0, 2}},
        {"re-pairing lets the former partners go",
         [](TEchoMapsItems* s) { return s->SetItemSibling(1, 2); },
         true,
         {2, 1, 0, 0}},
        {"by caption",
         [](TEchoMapsItems* s) {
             // The captions stand for the ids 4 and 1, so 4 pairs with 1 and both 2 and 3 lose
             // their partners.
             return s->SetItemSibling(QStringLiteral("SW-EchoMap"), QStringLiteral("LF-EchoMap"));
         },
         true,
         {4, 0, 0, 1}},
        {"a missing member", [](TEchoMapsItems* s) { return s->SetItemSibling(99, 1); }, false, {3, 4, 1, 2}},
        {"clearing", [](TEchoMapsItems* s) { return s->ClearItemSibling(2); }, true, {3, 0, 1, 0}},
        {"clearing a missing member",
         [](TEchoMapsItems* s) { return s->ClearItemSibling(QStringLiteral("x")); },
         false,
         {3, 4, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = StoreSet();
        // True means that the first-named member was found, not that a pair now exists: an absent
        // sibling still gives true. With an absent member the result is false and all pairs stay
        // as they were.
        EXPECT_EQ(c.act(set.get()), c.result);
        for (int id = 1; id <= 4; ++id) {
            const TEchoMapItems* sibling = MapOf(set.get(), id)->SiblingEchoMapItems();
            // Stays 0 when the sibling is none of the set's four maps.
            int siblingId = 0;
            for (int other = 1; other <= 4; ++other)
                if (sibling == MapOf(set.get(), other))
                    siblingId = other;
            EXPECT_EQ(siblingId, c.siblings[id - 1]) << "map " << id;
        }
    }
}

TEST(EchoMapsItemsTest, AssignMakesNewMembersPairedAmongThemselves)
{
    auto source = StoreSet();
    MapOf(source.get(), 3)->AddNewItem(1.0, 2.0);
    auto copy = StoreSet();
    // Kept only to compare addresses. The assignment frees this member, so the pointer must not be
    // dereferenced afterwards.
    TEchoMapsItem* before = copy->GetItem(0);
    bool oldMemberFreed = false;
    // Called for each deleted member; the |= keeps a hit from being overwritten by the deletions
    // that follow.
    copy->OnItemDel = [&](TObject*, TEchoMapsItem* member) { oldMemberFreed |= member == before; };
    copy->Assign(source.get());
    EXPECT_TRUE(oldMemberFreed);
    ASSERT_EQ(copy->Count(), 4);
    EXPECT_EQ(MapOf(copy.get(), 3)->Count(), 1);
    // The copy's pairs are its own maps, never the source's.
    EXPECT_EQ(MapOf(copy.get(), 1)->SiblingEchoMapItems(), MapOf(copy.get(), 3));
    EXPECT_EQ(MapOf(copy.get(), 3)->SiblingEchoMapItems(), MapOf(copy.get(), 1));
    EXPECT_EQ(MapOf(copy.get(), 4)->SiblingEchoMapItems(), MapOf(copy.get(), 2));
    // The source's own pairs must come through the assignment untouched.
    EXPECT_EQ(MapOf(source.get(), 1)->SiblingEchoMapItems(), MapOf(source.get(), 3));
    // A freed map is forgotten by the maps that refer to it. Had a pair in the copy pointed into
    // the source, its reference would now be null.
    source.reset();
    for (int id = 1; id <= 4; ++id)
        EXPECT_NE(MapOf(copy.get(), id)->SiblingEchoMapItems(), nullptr);
}

// ---------------------------------------------------------------------------------------------------------
TEST(ThresholdMapItemsTest, MapWideUnitsReadThroughPointZero)
{
    auto map = CreateOwned<TThresholdMapItems>(nullptr);
    EXPECT_EQ(map->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(map->AmplUnitCode(), 244);
    TThresholdMapItem* p = map->AddNewItem(1.0, 2.0);
    // Only the point is changed, yet the map reports the new unit. An empty map falls back on its
    // own dB and 244.
    p->SetAmplUnit(QStringLiteral("%"), 57);
    EXPECT_EQ(map->AmplUnitStr(), QStringLiteral("%"));
    EXPECT_EQ(map->AmplUnitCode(), 57);
}

TEST(ThresholdMapItemsTest, SortByDistanceThenType)
{
    struct Row
    {
        double dist;
        Integer type;
    };
    struct Case
    {
        std::vector<Row> rows;
        std::vector<Integer> expectedTypes;
    };
    // In the first case distances 3, 1, 2 put the types in the order 9, 1, 5, so the type has no
    // say while distances differ. In the second, two points share distance 2 and the type decides:
    // 4 comes before 7.
    const Case cases[] = {
        {{{3, 5}, {1, 9}, {2, 1}}, {9, 1, 5}},
        {{{2, 7}, {2, 4}, {1, 0}}, {0, 4, 7}},
    };
    for (const Case& c : cases) {
        auto map = CreateOwned<TThresholdMapItems>(nullptr);
        for (const Row& r : c.rows)
            map->AddNewItem(r.dist, QString(), 0, 0.0, QString(), 0, 0, nullptr, 1, r.type, false, false);
        map->Sort();
        std::vector<Integer> types;
        for (int i = 0; i < map->Count(); ++i)
            types.push_back(map->GetItem(i)->TypeID());
        EXPECT_EQ(types, c.expectedTypes);
    }
}

TEST(ThresholdMapItemsTest, MoveLimitsAndMovability)
{
    auto map = CreateOwned<TThresholdMapItems>(nullptr);
    TThresholdMapItem* p = map->AddNewItem(1.0, 2.0);
    struct Case
    {
        bool checkOn;
        double min, max, x;
        bool inLimit, movable;
    };
    // With limits 1 to 4, 5.0 is refused only while the check is on, and the limit 4.0 itself is
    // still allowed. Equal limits of 2.5 accept that one value but leave no room, so the point
    // isn't movable.
    const Case cases[] = {
        {true, 1.0, 4.0, 5.0, false, true},
        {false, 1.0, 4.0, 5.0, true, true},
        {true, 1.0, 4.0, 4.0, true, true},
        {true, 2.5, 2.5, 2.5, true, false},
    };
    for (const Case& c : cases) {
        p->SetXAxisCheckOn(c.checkOn);
        p->SetXAxisMovableMinValue(c.min);
        p->SetXAxisMovableMaxValue(c.max);
        EXPECT_EQ(p->IsThisXValueInLimit(c.x), c.inLimit) << c.min << ".." << c.max << " " << c.x;
        EXPECT_EQ(p->IsXAxisMovable(), c.movable) << c.min << ".." << c.max;
    }
    p->SetLocked(true);
    EXPECT_FALSE(p->IsYAxisMovable());
    // The lock stops movement but has no part in the limit test. The x value 2.5 fits the limits
    // left by the last case, and 1e9 passes because no y limits were set on this point.
    EXPECT_TRUE(p->IsThisValuesInLimit(2.5, 1e9));
}

TEST(ThresholdMapItemsTest, LocksTravelBetweenMapPointsAndSettingsPoints)
{
    auto settings = CreateOwned<TThresholdSettingsItems>(nullptr);
    TThresholdSettingsItem* maskPoint = settings->AddNewItem(5, true, QString(), 2);
    auto map = CreateOwned<TThresholdMapItems>(nullptr);
    TThresholdMapItem* linked = map->AddNewItem(Word(100), 2.0, 30.0, maskPoint);
    // The id comes from the linked settings point; it isn't passed to the add call.
    EXPECT_EQ(linked->ThreholdSettingsItemID(), 5);
    TThresholdMapItem* other = map->AddNewItem(3.0, QString(), 0, 0.0, QString(), 0, 0, nullptr, 7, 902, true, false);
    TThresholdMapItem* third = map->AddNewItem(4.0, QString(), 0, 0.0, QString(), 0, 0, nullptr, 8, 901, true, false);

    // The link works both ways: a lock on the map point reaches the settings point, and unlocking
    // the settings point releases the map point.
    linked->SetLocked(true);
    EXPECT_TRUE(maskPoint->Locked());
    maskPoint->SetLocked(false);
    EXPECT_FALSE(linked->Locked());
    int changes = 0;
    // Counts only events for the linked point: the comparison adds 1 for it and 0 for another.
    map->OnItemChanged = [&](TObject*, TThresholdMapItem* p) { changes += p == linked; };
    maskPoint->SetLocked(true);
    EXPECT_TRUE(linked->Locked());
    // The map reports the change although the lock was set on the settings point and not through
    // the map.
    EXPECT_EQ(changes, 1);

    // The -1 leaves the group open and 902 selects the type. The point of group 7 with type 902 is
    // locked; the one of group 8 with type 901 isn't.
    map->SetAllItemLocked(true, -1, 902);
    EXPECT_TRUE(other->Locked());
    EXPECT_FALSE(third->Locked());

    // A copy is linked to the same settings point; a freed settings point is forgotten.
    auto copy = CreateOwned<TThresholdMapItems>(nullptr);
    copy->Assign(map.get());
    EXPECT_EQ(copy->GetItem(0)->ThresholdSettingsItem(), maskPoint);
    settings.reset();
    EXPECT_EQ(linked->ThresholdSettingsItem(), nullptr);
    EXPECT_EQ(copy->GetItem(0)->ThresholdSettingsItem(), nullptr);
    // Losing the settings point removes the link only. The lock it passed on remains.
    EXPECT_TRUE(linked->Locked());
}

TEST(ThresholdMapItemsTest, LookupsAndMovesOfPoints)
{
    auto map = CreateOwned<TThresholdMapItems>(nullptr);
    for (int i = 0; i < 3; ++i)
        map->AddNewItem(i < 2 ? 1.0 : 0.5, QString(), 0, double(i), QString(), 0, Word(i), nullptr, 1, i, false, false);
    EXPECT_EQ(map->GetMinItemBy(tHMIF_ByDist), map->GetItem(2));
    // All three distances are now 1.0. The earliest of equal points wins, so the result changes
    // from index 2 to index 0.
    map->GetItem(2)->SetDistValue(1.0);
    EXPECT_EQ(map->GetMinItemBy(tHMIF_ByDist), map->GetItem(0));
    EXPECT_EQ(map->GetItemByGroupIDAndTypeID(1, 2), map->GetItem(2));
    // Group and type must both match: type 2 exists, but only in group 1, so the result is null.
    EXPECT_EQ(map->GetItemByGroupIDAndTypeID(2, 2), nullptr);
    TThresholdMapItem* last = map->GetItem(2);
    // Five steps up from index 2 stop at the top instead of failing.
    map->MoveItemUp(last, 5);
    EXPECT_EQ(map->GetItem(0), last);

    // Only this point is hidden, so the deletion takes one of the three and leaves two.
    map->GetItem(1)->SetVisible(false);
    map->DelAllNotVisibleItems();
    EXPECT_EQ(map->Count(), 2);
    EXPECT_TRUE(map->Modified());
}
