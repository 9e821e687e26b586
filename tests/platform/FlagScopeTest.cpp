// A flag set for a scope takes its earlier value back at the scope's end, by return or by exception; a flag whose
// owner went inside the scope is not touched; a started work keeps its flag.
#include "platform/FlagScope.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <stdexcept>

namespace {

// An object that owns a flag and may be freed while the flag is set.
struct TFlagOwner : QObject
{
    bool Busy = false;
};

} // namespace

TEST(FlagScopeTest, TheFlagOutlastsNeitherItsScopeNorAnException)
{
    bool busy = false;
    try {
        const TFlagScope scope(busy);
        EXPECT_TRUE(busy);
        throw std::runtime_error("the work failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(busy);

    // Nested: the inner scope gives back the outer one's value.
    {
        const TFlagScope outer(busy);
        {
            const TFlagScope inner(busy);
        }
        EXPECT_TRUE(busy);
    }
    EXPECT_FALSE(busy);

    // Cleared for the scope, set again after it.
    busy = true;
    {
        const TFlagScope quiet(busy, false);
        EXPECT_FALSE(busy);
    }
    EXPECT_TRUE(busy);

    // A started work clears its flag itself at its end.
    busy = false;
    {
        TFlagScope started(busy);
        started.Keep();
    }
    EXPECT_TRUE(busy);
}

TEST(FlagScopeTest, AnOwnerFreedInsideTheScopeIsNotTouched)
{
    auto* owner = new TFlagOwner;
    {
        const TFlagScope scope(owner->Busy, owner);
        delete owner; // Under the sanitizers a write into the freed owner fails here.
    }
    auto life = std::make_shared<char>();
    auto* other = new TFlagOwner;
    {
        const TFlagScope scope(other->Busy, life);
        life.reset();
        delete other;
    }
    TFlagOwner kept;
    {
        const TFlagScope scope(kept.Busy, &kept);
        EXPECT_TRUE(kept.Busy);
    }
    EXPECT_FALSE(kept.Busy);
}
