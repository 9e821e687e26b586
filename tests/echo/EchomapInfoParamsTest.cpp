// The echo-map info parameters: the default list by position, the group operations, duplicates, names, the
// access word and the component's user level.
#include "echo/EchomapInfoParams.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

// The positions of the default list decide what the named getters return, and the group calls work
// on the same items, so a change through one side shows on the other.
TEST(EchomapInfoParamsTest, DefaultListAndGroupOperations)
{
    auto params = CreateOwned<TEchoMapInfoParameters>(nullptr);
    TEchoMapInfoParamItems* items = params->EchoMapInfoParameters();
    ASSERT_EQ(items->Count(), 13);
    EXPECT_EQ(params->SoundVelocity()->ItemNumberID(), 31);
    EXPECT_FALSE(params->SoundVelocity()->UsedOn());
    // Of the 13 default items the sound velocity alone is not in use, which leaves 12.
    EXPECT_EQ(items->GetUsedOnItemCount(), 12);
    EXPECT_EQ(items->FindItemByParamNumberID(4), params->MaxDistance());
    // The display name is made of P, the number padded to two digits, an underscore and the
    // caption.
    EXPECT_EQ(params->MaxDistance()->GetDisplayName(), QStringLiteral("P04_Max. distance"));
    EXPECT_EQ(params->MaxDistance()->Value(), -1.0);
    EXPECT_EQ(params->EchoNumber()->GroupID(), 2);

    params->SoundVelocity()->SetChecked(true);
    // The maximum distance lies outside group 2 and stays unchecked, while the check set by hand
    // before is not taken away.
    items->CheckedAll(2);
    EXPECT_EQ(items->GetCheckedItemCount(), 6);
    EXPECT_FALSE(params->MaxDistance()->Checked());
    EXPECT_TRUE(params->BlockingValueP75()->Checked());
    EXPECT_TRUE(params->SoundVelocity()->Checked());
    // The inversion turns the maximum distance on but leaves the sound velocity, the item not in
    // use, checked as it was.
    items->CheckedInvert();
    EXPECT_TRUE(params->MaxDistance()->Checked());
    EXPECT_TRUE(params->SoundVelocity()->Checked());

    // A second parameter 4 with the same digit is refused; under dupError with the list error.
    EXPECT_EQ(items->AddNew(4, pdst_NotSegmented, true, nullptr, QStringLiteral("again"), 1, 0xC0FF), nullptr);
    // Number and digit together form the key for duplicates, so digit B is a separate entry. The
    // digit also ends the short name, giving P05_B.
    TEchoMapInfoParamItem* digitB = items->AddNew(5, pdst_DigitB, true, nullptr, QString(), 1, 0xC0FF);
    ASSERT_NE(digitB, nullptr);
    EXPECT_EQ(digitB->ShortName(), QStringLiteral("P05_B"));
    // The setting decides how a refused duplicate shows: as a null result before, as an exception
    // from here on. Either way nothing is added, so the count is 13 + 1.
    items->SetDuplicates(dupError);
    EXPECT_THROW(items->AddNew(5, pdst_DigitB, true, nullptr, QString(), 1, 0xC0FF), EListError);
    EXPECT_EQ(items->Count(), 14);
}

TEST(EchomapInfoParamsTest, AccessWordAndUserLevel)
{
    auto params = CreateOwned<TEchoMapInfoParameters>(nullptr);
    TEchoMapInfoParamItem* item = params->TresholdValue();
    struct Case
    {
        Word word;
        Word user;
        bool visible, editable, readable;
    };
    // The second row shares just the high bits with the user, 0xC00C & 0xC003 = 0xC000, and that
    // gives no rights. The third has no low bits, yet this user gets all three. The fourth shares
    // 0x4004, enough to see the item but not to edit or read it.
    const Case cases[] = {
        {0xC0FF, 0xC003, true, true, true},
        {0xC00C, 0xC003, false, false, false},
        {0x8000, 0xC0C0, true, true, true},
        {0x4004, 0xC00C, true, false, false},
    };
    for (const Case& c : cases) {
        item->SetSecurityLevel(c.word);
        EXPECT_EQ(item->IsVisibleMe(c.user), c.visible) << std::hex << c.word;
        EXPECT_EQ(item->IsEditableMe(c.user), c.editable) << std::hex << c.word;
        EXPECT_EQ(item->IsReadableMe(c.user), c.readable) << std::hex << c.word;
    }
    item->SetSecurityLevel(0x8001);
    EXPECT_TRUE(item->IsReadOnly());
    // The word and the set of levels are two views of one value: 0x8001 splits into two flags, and
    // the two flags set next join to 0x4008.
    EXPECT_EQ(item->SecurityAccessLevel(),
              ParamAccessLevelBit(pALev_NUserVisible) | ParamAccessLevelBit(paLev_AllUserReadAccess));
    item->SetSecurityAccessLevel(ParamAccessLevelBit(paLev_AllUserWriteAccess)
                                 | ParamAccessLevelBit(pALev_SUserEditable));
    EXPECT_EQ(item->SecurityLevel(), 0x4008);

    int levelReports = 0;
    params->OnUserSecurityLevelChanged = [&](TObject*) { ++levelReports; };
    // A free word is taken under the special user type alone. Here it is ignored and the word
    // stays 0xC003; choosing the calibration type gives the fixed word 0xC030.
    params->SetActualUserSecurityLevel(0x1234);
    EXPECT_EQ(params->ActualUserSecurityLevel(), 0xC003);
    params->SetActualUserTypeAccessLevel(uALev_CalUser);
    EXPECT_EQ(params->ActualUserSecurityLevel(), 0xC030);
    params->SetActualUserTypeAccessLevel(uALev_Special);
    params->SetActualUserSecurityLevel(0x1234);
    EXPECT_EQ(params->ActualUserSecurityLevel(), 0x1234);
    // Four calls give three reports, as the first one changed nothing.
    EXPECT_EQ(levelReports, 3);
}

TEST(EchomapInfoParamsTest, ChangesReachTheComponentOnceInsideAnUpdate)
{
    auto params = CreateOwned<TEchoMapInfoParameters>(nullptr);
    int changes = 0;
    params->OnChanged = [&](TObject*) { ++changes; };
    params->MaxDistance()->SetValue(12.5);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(params->MaxDistance()->ValueChanged());
    changes = 0;
    // Two values change inside the bracket and one report follows. Number 99 is not in the list,
    // so its call answers false and adds no item.
    params->BeginUpdate();
    params->EchoMapInfoParameters()->SetValueTo(70, 3.0);
    params->EchoMapInfoParameters()->SetValueTo(71, QStringLiteral("x"));
    EXPECT_FALSE(params->EchoMapInfoParameters()->SetValueTo(99, 1.0));
    params->EndUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(params->EchoNumber()->Value(), 3.0);

    auto copy = CreateOwned<TEchoMapInfoParameters>(nullptr);
    // Emptying the copy first makes the assignment build all 13 items anew. The named getter must
    // then find the new item, which is a separate object from the source's.
    copy->EchoMapInfoParameters()->DelAllItems();
    copy->Assign(params.get());
    ASSERT_EQ(copy->EchoMapInfoParameters()->Count(), 13);
    EXPECT_EQ(copy->MaxDistance()->Value(), 12.5);
    EXPECT_NE(copy->MaxDistance(), params->MaxDistance());
}

TEST(EchomapInfoParamsTest, ItemsBindToTheHolderAndFallBackWhenItGoes)
{
    auto params = CreateOwned<TEchoMapInfoParameters>(nullptr);
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    // The holder gets parameter 4 alone, so the item with that number can bind and the others stay
    // unbound.
    ASSERT_NE(holder->Parameters()->AddNewParameters(4, ptype_Float, 0), nullptr);
    TFloatParamItem* maxDistance = holder->Parameters()->GetItemByParamNumberIDFloatType(4);
    ASSERT_NE(maxDistance, nullptr);
    maxDistance->SetCaption(QStringLiteral("Range"));
    TEchoMapInfoParamItem* item = params->MaxDistance();
    // This value goes into the item's own field before any binding. It comes back as 3.0 once the
    // holder is gone, untouched by the 12.5 and 20.0 written meanwhile.
    item->SetValue(3.0);

    params->SetParameterHolder(holder.get());
    EXPECT_EQ(item->ParamItem(), maxDistance);
    EXPECT_EQ(params->BlockingValue1()->ParamItem(), nullptr);
    EXPECT_EQ(item->Caption(), QStringLiteral("Range"));
    EXPECT_EQ(item->GetDisplayName(), QStringLiteral("P04_Range"));

    // Values go through the parameter item, and its changes reach the list's observers.
    int itemChanges = 0;
    params->EchoMapInfoParameters()->OnItemChanged = [&](TObject*, TEchoMapInfoParamItem* p) {
        // Reports for other items are not counted. The check below asks for at least one, since
        // the exact number of reports is not part of the rule.
        itemChanges += p == item;
    };
    item->SetValue(12.5);
    EXPECT_EQ(maxDistance->Value(), 12.5);
    EXPECT_EQ(item->Value(), 12.5);
    maxDistance->SetValue(20.0);
    EXPECT_EQ(item->Value(), 20.0);
    EXPECT_GE(itemChanges, 1);

    // A new number binds again; the access word is the parameter item's unless kept separate.
    maxDistance->SetSecurityLevel(0x8001);
    EXPECT_EQ(item->SecurityLevel(), 0x8001);
    // Kept separate, the item shows its own word again, which is still the default 0xC0FF.
    item->SetUseSecurityLevelSeparetFromParamItem(true);
    EXPECT_EQ(item->SecurityLevel(), 0xC0FF);
    // The holder has no parameter 5, so the item loses its binding, and going back to 4 finds the
    // same parameter item again.
    item->SetItemNumberID(5);
    EXPECT_EQ(item->ParamItem(), nullptr);
    item->SetItemNumberID(4);
    EXPECT_EQ(item->ParamItem(), maxDistance);

    // The holder goes: every item shows its own fields again.
    holder.reset();
    EXPECT_EQ(params->ParameterHolder(), nullptr);
    EXPECT_EQ(item->ParamItem(), nullptr);
    EXPECT_EQ(item->Value(), 3.0);
    EXPECT_EQ(item->Caption(), QStringLiteral("Max. distance"));
}
