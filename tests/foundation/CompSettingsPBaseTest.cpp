/*
 * Checks that a settings object created under an owner is its subcomponent, and that DoChanged
 * calls OnChanged once with the settings object as sender, or does nothing while no handler is
 * set.
 */
#include "foundation/CompSettingsPBase.h"

#include <gtest/gtest.h>

TEST(CompSettingsPBaseTest, SubComponentOfItsOwnerThatReportsChangesWithItselfAsSender)
{
    TOwnedPtr<TMyComponent> owner(Create<TMyComponent>(nullptr));
    auto* settings = Create<TCompSettingsPBase>(owner.get());
    EXPECT_TRUE(settings->IsSubComponent());
    EXPECT_EQ(settings->Owner(), owner.get());

    settings->DoChanged(); // no handler: nothing happens

    TObject* sender = nullptr;
    int calls = 0;
    settings->OnChanged = [&](TObject* s) {
        sender = s;
        ++calls;
    };
    settings->DoChanged();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, settings);
}
