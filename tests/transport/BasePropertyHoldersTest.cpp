#include "transport/BasePropertyHolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The command engines' holder shares its behaviour with the other holder kind; this checks the wiring to
// its own record kind: order, sender, one report per bracket, and either side going first.
TEST(BasePropertyHolderToSubCommandEngineTest, NotifiesItsRecordsThenItself)
{
    std::vector<std::string> log;
    TBasePropertyHolderToSubCommandEngine* holder = Create<TBasePropertyHolderToSubCommandEngine>(nullptr);
    auto record = [&](const std::string& what) {
        return [&log, what, holder](TObject* sender) { log.push_back(sender == holder ? what : what + "?"); };
    };
    TOwnedPtr<TBPropHEventLink> link1(Create<TBPropHEventLink>(nullptr));
    TOwnedPtr<TBPropHEventLink> link2(Create<TBPropHEventLink>(nullptr));
    link1->OnChanged = record("1 changed");
    link1->OnBeginUpdate = record("1 begin");
    link1->OnEndUpdate = record("1 end");
    link2->OnChanged = record("2 changed");
    holder->OnChanged = record("holder changed");
    holder->OnEndUpdate = record("holder end");
    holder->RegisterLink(link1.get());
    holder->RegisterLink(link2.get());

    holder->BeginUpdate();
    holder->Changed();
    holder->Changed();
    holder->EndUpdate();
    EXPECT_EQ(log,
              (std::vector<std::string>{"1 begin", "1 changed", "2 changed", "holder changed", "1 end", "holder end"}));
    EXPECT_TRUE(holder->Modified());

    log.clear();
    holder->UnRegisterLink(link1.get());
    holder->Changed();
    EXPECT_EQ(log, (std::vector<std::string>{"2 changed", "holder changed"}));

    Free(holder);
    link2.reset();
}
