/*
 * Checks an object that holds properties and tells registered records, then its own handlers, when
 * they change. TLevelHolder supplies one property, and Fixture wires two records and the holder to
 * a common log, so each test compares the order of calls. Further tests cover brackets of changes,
 * records that leave or are freed, and the Modified flag, which has to last beyond the report of a
 * change.
 */
#include "foundation/BasePropertyHolderObj.h"
#include "foundation/MyCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace BasePropertyHolderObjTestFile {

namespace {

using Log = std::vector<std::string>;

class TLevelHolder : public TBasePropertyHolderObj
{
public:
    using TBasePropertyHolderObj::TBasePropertyHolderObj;
    int Level() const { return FLevel; }
    // The comparison keeps a write of the current value silent. The field is stored before Changed
    // is called, so handlers that read the level see the new one.
    void SetLevel(int Value)
    {
        if (Value == FLevel)
            return;
        FLevel = Value;
        Changed();
    }

protected:
    // Writes the field directly instead of calling SetLevel, so that setting the default does not
    // count as a change and Modified starts out false.
    void Init() override { FLevel = 5; }

private:
    int FLevel = 0;
};

// Records which handler ran, for whom, and whether the sender was the holder.
struct Fixture
{
    // Declared first and so destroyed last, because the handlers write to it through the fixture.
    Log log;
    TOwnedPtr<TMyComponent> owner{Create<TMyComponent>(nullptr)};
    TOwnedPtr<TLevelHolder> holder{Create<TLevelHolder>(owner.get())};
    TOwnedPtr<TBasePropertyHolderEventLink> link1{Create<TBasePropertyHolderEventLink>(nullptr)};
    TOwnedPtr<TBasePropertyHolderEventLink> link2{Create<TBasePropertyHolderEventLink>(nullptr)};

    // A wrong sender alters the logged text, so every comparison of the log also checks the
    // sender.
    TNotifyEvent Record(const std::string& what)
    {
        return [this, what](TObject* sender) { log.push_back(what + (sender == holder.get() ? "" : " (bad sender)")); };
    }
    void Wire(TBaseEventLink* link, const std::string& tag)
    {
        link->OnChanged = Record(tag + " changed");
        link->OnBeginUpdate = Record(tag + " begin");
        link->OnEndUpdate = Record(tag + " end");
    }
    Fixture()
    {
        Wire(link1.get(), "1");
        Wire(link2.get(), "2");
        holder->OnChanged = Record("holder changed");
        holder->OnBeginUpdate = Record("holder begin");
        holder->OnEndUpdate = Record("holder end");
        holder->RegisterLink(link1.get());
        holder->RegisterLink(link2.get());
        // The repeated registration is deliberate: the count has to stay at 2 and link1 has to
        // keep its first place.
        holder->RegisterLink(link1.get());
    }
};

} // namespace

TEST(BasePropertyHolderObjTest, DefaultsComeFromInitAndTheOwnerIsKept)
{
    Fixture f;
    EXPECT_EQ(f.holder->Level(), 5);
    EXPECT_FALSE(f.holder->Modified());
    EXPECT_EQ(f.holder->Owner(), f.owner.get());
    EXPECT_EQ(f.holder->GetOwner(), f.owner.get());
    EXPECT_EQ(f.holder->EventLinkCount(), 2);
}

TEST(BasePropertyHolderObjTest, RecordsInRegistrationOrderThenTheHoldersOwnEvent)
{
    struct Case
    {
        const char* name;
        std::function<void(TLevelHolder*)> act;
        Log log;
    };
    const std::vector<Case> cases = {
        {"one change", [](TLevelHolder* h) { h->SetLevel(6); }, {"1 changed", "2 changed", "holder changed"}},
        {"writing the current value", [](TLevelHolder* h) { h->SetLevel(5); }, {}},
        {"three changes in a bracket",
         [](TLevelHolder* h) {
             // The level goes 5, 6, 7, 8, but the three changes are reported once, when the outer
             // bracket closes and before the "end" entries. The inner pair logs nothing.
             h->BeginUpdate();
             h->SetLevel(6);
             h->SetLevel(7);
             h->BeginUpdate();
             h->SetLevel(8);
             h->EndUpdate();
             h->EndUpdate();
         },
         {"1 begin", "2 begin", "holder begin", "1 changed", "2 changed", "holder changed", "1 end", "2 end",
          "holder end"}},
        {"a bracket without changes",
         [](TLevelHolder* h) {
             // Writing 5 over 5 is no change, so the bracket reports only its beginning and end.
             h->BeginUpdate();
             h->SetLevel(5);
             h->EndUpdate();
         },
         {"1 begin", "2 begin", "holder begin", "1 end", "2 end", "holder end"}},
        {"EndUpdate without BeginUpdate", [](TLevelHolder* h) { h->EndUpdate(); }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        k.act(f.holder.get());
        EXPECT_EQ(f.log, k.log);
        // Holds for the unmatched EndUpdate too, which must not push the count below zero.
        EXPECT_EQ(f.holder->UpdateCount(), 0);
    }
}

TEST(BasePropertyHolderObjTest, UnregisteredAndFreedRecordsHearNothing)
{
    Fixture f;
    f.holder->UnRegisterLink(f.link1.get());
    // Unregistering twice has no further effect. link2 is freed while still registered and has to
    // drop out of the holder by itself.
    f.holder->UnRegisterLink(f.link1.get());
    f.link2.reset();
    f.holder->SetLevel(9);
    EXPECT_EQ(f.log, Log{"holder changed"});
    EXPECT_EQ(f.holder->EventLinkCount(), 0);

    // A holder going first leaves its records usable.
    f.holder->RegisterLink(f.link1.get());
    f.holder.reset();
    // The record was still registered when its holder went, so its own destruction must not reach
    // back to the holder.
    f.link1.reset();
}

TEST(BasePropertyHolderObjTest, ModifiedStaysSetUntilWrittenFalse)
{
    Fixture f;
    f.holder->BeginUpdate();
    f.holder->SetLevel(6);
    // The flag is set by the change itself, before the bracket closes and anything is reported.
    EXPECT_TRUE(f.holder->Modified());
    f.holder->EndUpdate();
    EXPECT_TRUE(f.holder->Modified());

    // Cleared after saving: stays clear until the next change, even right after a reported change.
    f.holder->SetModified(false);
    EXPECT_FALSE(f.holder->Modified());
    // The second read shows that reading does not bring the flag back.
    EXPECT_FALSE(f.holder->Modified());
    f.holder->SetLevel(7);
    f.holder->SetModified(false);
    EXPECT_FALSE(f.holder->Modified());
    f.holder->SetLevel(8);
    EXPECT_TRUE(f.holder->Modified());

    // Cleared inside a bracket: the change still pending there sets it again at the end.
    f.holder->SetModified(false);
    f.holder->BeginUpdate();
    f.holder->SetLevel(9);
    f.holder->SetModified(false);
    EXPECT_FALSE(f.holder->Modified());
    // Closing the bracket reports the held-back change from 8 to 9, and that report sets the flag.
    // To leave it clear, SetModified(false) has to come after the outermost EndUpdate.
    f.holder->EndUpdate();
    EXPECT_TRUE(f.holder->Modified());
}

} // namespace BasePropertyHolderObjTestFile
