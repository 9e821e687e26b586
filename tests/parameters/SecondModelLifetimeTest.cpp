// The second parameter model's objects refer to each other through observer records and plain references:
// items, their dependence settings (also free-standing copies), the collection and the observers of both.
// Whatever order they go in, nothing may reach a destroyed object (the sanitizer run of this test proves it).
#include "parameters/ParameterHolderV3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SecondModelLifetimeTestFile {

using namespace ParameterHolderV3;

namespace {

struct TWeb
{
    TWeb()
    {
        Items = Create<TParameterItemsPHV3>(nullptr);
        auto* a = static_cast<TFloatParamItem*>(Items->Add(0, ptype_Float, 0, pst_NotSegmented));
        auto* b = static_cast<TFloatParamItem*>(Items->Add(1, ptype_Float, 1, pst_NotSegmented));
        auto* t = static_cast<TByteParamItem*>(Items->Add(2, ptype_Segmented, 2, pst_SegmentedA));
        Items->Add(3, ptype_String, 3, pst_NotSegmented);

        // A and B copy each other's value; A's enabled state follows T; B's maximum follows T.
        TBaseParamItemDependenceSettings* as = a->DependenceSettings();
        as->ValueGetDependenceSettings()->SetDependenceMode(dpVMode_OnAlways);
        as->ValueGetDependenceSettings()->SetDependenceParamItemID(1);
        b->DependenceSettings()->ValueGetDependenceSettings()->SetDependenceMode(dpVMode_OnAlways);
        b->DependenceSettings()->ValueGetDependenceSettings()->SetDependenceParamItemID(0);
        as->EnabledDependenceSettings()->SetDependenceMode(dpeMode_OffValue);
        as->EnabledDependenceSettings()->SetDependenceParamItemID(2);
        b->DependenceSettings()->MaxValueDependenceSettings()->SetDependenceOn(true);
        b->DependenceSettings()->MaxValueDependenceSettings()->SetDependenceParamItemID(2);
        // A's unit comes from the item that A's list names for B's value: T (ID 2).
        TValueNameListItem* entry = a->ValueNameListsTable()->Add()->ValueNameList()->Add();
        entry->SetValue(0);
        entry->SetCode(2);
        as->UnitDependenceSettings()->SetDependenceMode(dpuMode_OtherParamValueAndSelfVNLTableATParamID);
        as->UnitDependenceSettings()->SetDependenceParamItemID(1);
        // The list tables of B and T follow A and each other.
        b->DependenceSettings()->ValueNameTableDependenceSettings()->SetDependenceOn(true);
        b->DependenceSettings()->ValueNameTableDependenceSettings()->SetDependenceParamItemID(2);
        t->DependenceSettings()->ValueNameTableDependenceSettings()->SetDependenceOn(true);
        t->DependenceSettings()->ValueNameTableDependenceSettings()->SetDependenceParamItemID(1);
        Items->ReRefreshAllParamsValuesFromDepencence();

        // Observers of two items and of the collection.
        for (TBaseParamItem* item : {static_cast<TBaseParamItem*>(a), static_cast<TBaseParamItem*>(b)}) {
            auto* link = Create<TParamItemEventLink>(nullptr);
            link->OnValueChanged = [this](TObject*) { ++Told; };
            link->OnBeforeDestroy = [this](TObject*) { ++Told; };
            item->RegisterLink(link);
            ItemLinks.push_back(link);
        }
        CollectionLink = Create<TParameterItemsPHV3EventLink>(nullptr);
        CollectionLink->OnItemDel = [this](TObject*, TBaseParamItem*) { ++Told; };
        CollectionLink->OnChanged = [this](TObject*) { ++Told; };
        Items->RegisterLink(CollectionLink);

        // Free-standing copies that keep references to the items' sources.
        Loose = Create<TBaseParamItemDependenceSettings>(nullptr);
        Loose->Assign(as);
        LooseItem = Create<TFloatParamItem>(nullptr, 9);
        LooseItem->Assign(a);
    }
    ~TWeb()
    {
        FreeAndNil(Loose);
        FreeAndNil(LooseItem);
        FreeAndNil(Items);
        for (TParamItemEventLink*& link : ItemLinks)
            FreeAndNil(link);
        FreeAndNil(CollectionLink);
    }

    void DeleteItem(Integer aParamID)
    {
        if (!Items)
            return;
        if (TBaseParamItem* item = Items->GetItemByParamID(aParamID))
            Items->Delete(item->Index());
    }

    // Moves every living item, so that whatever still listens is called.
    void Stir(int aRound)
    {
        if (Items) {
            for (int i = 0; i < Items->Count(); ++i) {
                TBaseParamItem* item = Items->GetItem(i);
                item->WriteValueAsDouble(aRound % 3);
                item->SetEnabled(aRound % 2 == 0);
                item->SetValueUnitCode(static_cast<Byte>(aRound));
            }
            Items->ReBuildAllItemsDepencenceSettings();
            Items->ReRefreshAllParamsValuesFromDepencence();
        }
        if (Loose)
            Loose->RefreshAllDependences();
        if (LooseItem) {
            LooseItem->SetValue(aRound);
            LooseItem->RefreshDependenceParamsValues();
        }
    }

    TParameterItemsPHV3* Items = nullptr;
    std::vector<TParamItemEventLink*> ItemLinks;
    TParameterItemsPHV3EventLink* CollectionLink = nullptr;
    TBaseParamItemDependenceSettings* Loose = nullptr;
    TFloatParamItem* LooseItem = nullptr;
    int Told = 0;
};

} // namespace

TEST(SecondModelLifetimeTest, ItemsSettingsCollectionsAndObserversGoInEveryOrder)
{
    using TAction = std::function<void(TWeb&)>;
    const std::vector<TAction> actions = {
        [](TWeb& w) { w.DeleteItem(0); }, // A: owner of most settings
        [](TWeb& w) { w.DeleteItem(1); }, // B: source and owner
        [](TWeb& w) { w.DeleteItem(2); }, // T: source and the third item of A's unit
        [](TWeb& w) { FreeAndNil(w.Items); },
        [](TWeb& w) { FreeAndNil(w.ItemLinks[0]); },
        [](TWeb& w) { FreeAndNil(w.CollectionLink); },
        [](TWeb& w) { FreeAndNil(w.Loose); },
        [](TWeb& w) { FreeAndNil(w.LooseItem); },
    };
    std::vector<int> order(actions.size());
    std::iota(order.begin(), order.end(), 0);
    int runs = 0;
    // Every order of the first five, each followed by the other three in every rotation.
    std::sort(order.begin(), order.begin() + 5);
    do {
        for (int rotation = 0; rotation < 3; ++rotation) {
            std::vector<int> tail(order.begin() + 5, order.end());
            std::rotate(tail.begin(), tail.begin() + rotation, tail.end());
            TWeb web;
            web.Stir(1);
            int round = 2;
            for (int step = 0; step < 5; ++step) {
                actions[order[step]](web);
                web.Stir(round++);
            }
            for (int step : tail) {
                actions[step](web);
                web.Stir(round++);
            }
            ++runs;
        }
    } while (std::next_permutation(order.begin(), order.begin() + 5));
    EXPECT_EQ(runs, 120 * 3);
}

TEST(SecondModelLifetimeTest, ASettingForgetsASourceThatGoesAndAnObserverMayFreeItselfWhileTold)
{
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    auto* owner = static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 0, pst_NotSegmented));
    auto* source = static_cast<TFloatParamItem*>(items->Add(1, ptype_Float, 1, pst_NotSegmented));
    TParamItemEnabledDependenceSettings* enabled = owner->DependenceSettings()->EnabledDependenceSettings();
    enabled->SetDependenceMode(dpeMode_Normal);
    enabled->SetDependenceParamItemID(1);
    ASSERT_EQ(enabled->DependenceParamItem(), source);

    // A free-standing source: deleted without its collection's help.
    auto loose = CreateOwned<TFloatParamItem>(nullptr, 5);
    TBaseParamItemDependenceSettings* copy = loose->DependenceSettings();
    copy->Assign(owner->DependenceSettings());
    EXPECT_EQ(copy->EnabledDependenceSettings()->DependenceParamItem(), source);
    items->Delete(source->Index());
    EXPECT_EQ(enabled->DependenceParamItem(), nullptr);
    EXPECT_EQ(copy->EnabledDependenceSettings()->DependenceParamItem(), nullptr);
    EXPECT_EQ(enabled->DependenceParamItemID(), 1);

    // An observer that frees its own record while it is told.
    auto* self = Create<TParamItemEventLink>(nullptr);
    int calls = 0;
    self->OnValueChanged = [&](TObject*) {
        ++calls;
        FreeAndNil(self);
    };
    owner->RegisterLink(self);
    owner->SetValue(3);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(calls, 1);
    owner->SetValue(4);
    EXPECT_EQ(calls, 1);
}

} // namespace SecondModelLifetimeTestFile
