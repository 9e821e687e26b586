#include "parameters/ParameterHolderV3.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Word kNUser = 0xC003;
constexpr Word kSUser = 0xC00C;
constexpr Word kCalUser = 0xC030;
constexpr Word kServiceUser = 0xC0C0;
const std::vector<Word> kAllUserMasks = {kNUser, kSUser, kCalUser, kServiceUser};

TOwnedPtr<TByteParamItem> ItemWithWord(Word aWord, Integer aParamID = 1)
{
    auto item = CreateOwned<TByteParamItem>(nullptr, aParamID);
    item->SetSecurityLevel(aWord);
    return item;
}

} // namespace

TEST(AccessWordTest, EachUserTypeHasOnlyItsOwnTwoUserBits)
{
    EXPECT_EQ(UserTypeAccessLevelToSecurityLevel(uALev_NUser), kNUser);
    EXPECT_EQ(UserTypeAccessLevelToSecurityLevel(uALev_SUser), kSUser);
    EXPECT_EQ(UserTypeAccessLevelToSecurityLevel(uALev_CalUser), kCalUser);
    EXPECT_EQ(UserTypeAccessLevelToSecurityLevel(uALev_ServiceUser), kServiceUser);
    EXPECT_EQ(UserTypeAccessLevelToSecurityLevel(uALev_Special), 0);
    EXPECT_EQ(UserTypeAccessLevelToSecurityLevel(static_cast<TUserTypeAccessLevel>(9)), 0);
}

TEST(AccessWordTest, WordsAgainstUserMasks)
{
    struct Case
    {
        Word word;
        Word mask;
        bool visible, editable, readable, writeable;
    };
    std::vector<Case> cases = {
        // No user bits: everyone sees and edits; read access alone never writes.
        {0x8000, kNUser, true, true, true, false},
        {0x8000, kServiceUser, true, true, true, false},
        {0x8000, 0, true, true, true, false},
        // Normal-user bits only: the super user does not see what is marked for the normal user.
        {0xC003, kSUser, false, false, false, false},
        {0xC003, kNUser, true, true, true, true},
        // Service-user bits without access bits.
        {0x00C0, kServiceUser, true, true, false, false},
        {0x00C0, kCalUser, false, false, false, false},
        // Super, calibration and service users see and edit.
        {0xC0FC, kNUser, false, false, false, false},
        {0xC0FC, kCalUser, true, true, true, true},
        // Read only, seen by the calibration and service users.
        {0x80F0, kCalUser, true, true, true, false},
        {0x80F0, kSUser, false, false, false, false},
        // Mask 0 (a special user before a mask is set) sees only words without bits 0 to 13; bit 8 counts.
        {0xC0FF, 0, false, false, false, false},
        {0xC000, 0, true, true, true, true},
        {0x8100, 0, false, false, false, false},
        {0x8100, kNUser, false, false, false, false},
    };
    // Every user type reads and none writes a word that lets everyone see and nobody edit.
    for (Word mask : kAllUserMasks)
        cases.push_back({0xC055, mask, true, false, true, false});

    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("word %1 mask %2").arg(c.word, 4, 16).arg(c.mask, 4, 16).toStdString());
        auto item = ItemWithWord(c.word);
        EXPECT_EQ(item->IsVisibleMe(c.mask), c.visible);
        EXPECT_EQ(item->IsEditableMe(c.mask), c.editable);
        EXPECT_EQ(item->IsReadableMe(c.mask), c.readable);
        EXPECT_EQ(item->IsWriteableMe(c.mask), c.writeable);
    }
}

TEST(AccessWordTest, ANewItemHasReadAccessOnly)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    EXPECT_EQ(item->SecurityLevel(), 0x8000);
    EXPECT_TRUE(item->ReadOnly());
    for (Word mask : kAllUserMasks) {
        EXPECT_TRUE(item->IsReadableMe(mask));
        EXPECT_FALSE(item->IsWriteableMe(mask));
    }
}

TEST(AccessWordTest, ReadOnlyAndWriteOnlyFollowTheTwoAccessBits)
{
    struct Case
    {
        Word word;
        bool readOnly, writeOnly;
    };
    for (const Case& c : {Case{0x8000, true, false}, Case{0x4000, false, true}, Case{0xC0FF, false, false},
                          Case{0x00FF, false, false}}) {
        auto item = ItemWithWord(c.word);
        EXPECT_EQ(item->ReadOnly(), c.readOnly) << std::hex << c.word;
        EXPECT_EQ(item->WriteOnly(), c.writeOnly) << std::hex << c.word;
    }

    // Asking for either state gives it, whatever the word was, and keeps the user bits.
    for (Word start : {Word(0x0000), Word(0x8000), Word(0x4000), Word(0xC0FF), Word(0x3F55)}) {
        for (bool wanted : {true, false}) {
            auto item = ItemWithWord(start);
            item->SetReadOnly(wanted);
            EXPECT_EQ(item->IsReadOnly(), wanted) << std::hex << start;
            EXPECT_EQ(item->SecurityLevel() & 0x3FFF, start & 0x3FFF);
            item->SetSecurityLevel(start);
            item->SetWriteOnly(wanted);
            EXPECT_EQ(item->IsWriteOnly(), wanted) << std::hex << start;
            EXPECT_EQ(item->SecurityLevel() & 0x3FFF, start & 0x3FFF);
        }
    }
}

TEST(AccessWordTest, TheSetViewMapsTheAccessBitsAndKeepsBits8To13)
{
    auto item = ItemWithWord(0xFFFF);
    EXPECT_EQ(item->SecurityAccessLevel(), 0x03FF); // all ten members, nothing of bits 8 to 13

    item->SetSecurityLevel(0x3F55);
    item->SetSecurityAccessLevel(ParamAccessLevelBit(pALev_NUserEditable)
                                 | ParamAccessLevelBit(paLev_AllUserReadAccess));
    EXPECT_EQ(item->SecurityLevel(), 0x3F00 | 0x0002 | 0x8000);
    EXPECT_EQ(item->SecurityAccessLevel(),
              ParamAccessLevelBit(pALev_NUserEditable) | ParamAccessLevelBit(paLev_AllUserReadAccess));

    item->SetSecurityAccessLevel(ParamAccessLevelBit(paLev_AllUserWriteAccess));
    EXPECT_EQ(item->SecurityLevel(), 0x3F00 | 0x4000);
}

TEST(AccessWordTest, ADeviceParameterPassesWhenEveryPresentSubItemDoes)
{
    auto device = CreateOwned<TRealParamItem>(nullptr, 12, ptype_Segmented);
    EXPECT_FALSE(device->IsReadAccess()); // no sub-item at all
    EXPECT_FALSE(device->IsVisibleMe(kNUser));
    EXPECT_FALSE(device->ReadOnly());

    auto full = ItemWithWord(0xC0FF, 1);
    auto readOnly = ItemWithWord(0x8055, 2);
    device->SetParameter_A_Segment(full.get());
    device->SetParameter_C_Segment(readOnly.get());
    EXPECT_EQ(device->SegmentedSize(), 2);
    EXPECT_EQ(full->MyRealParamItem(), device.get());
    for (Word mask : kAllUserMasks) {
        SCOPED_TRACE(mask);
        EXPECT_TRUE(device->IsReadableMe(mask));
        EXPECT_FALSE(device->IsWriteableMe(mask)); // one segment lacks write access and editability
    }
    EXPECT_FALSE(device->ReadOnly()); // one segment has write access
    EXPECT_FALSE(device->WriteOnly());

    // A segment that goes leaves the device parameter, which then answers for the one that is left.
    readOnly.reset();
    EXPECT_EQ(device->GetParamSubItem(pDigT_SegmentC), nullptr);
    EXPECT_EQ(device->SegmentedSize(), 1);
    EXPECT_TRUE(device->IsWriteableMe(kSUser));
}

TEST(AccessWordTest, ASingleDeviceParameterAnswersForItsOneItem)
{
    auto device = CreateOwned<TRealParamItem>(nullptr, 3, ptype_Float);
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    item->SetSecurityLevel(0x80F0);
    device->SetParameter(item.get());
    EXPECT_EQ(device->Parameter(), item.get());
    EXPECT_EQ(device->Parameter_A_Segment(), nullptr);
    EXPECT_TRUE(device->ReadOnly());
    EXPECT_TRUE(device->IsReadableMe(kCalUser));
    EXPECT_FALSE(device->IsReadableMe(kNUser));

    // A segment setter does nothing on a single type, and the single item belongs to one device only.
    auto segment = ItemWithWord(0xC0FF, 2);
    device->SetParameter_B_Segment(segment.get());
    EXPECT_EQ(device->GetParamSubItem(pDigT_SegmentB), nullptr);
    auto other = CreateOwned<TRealParamItem>(nullptr, 4, ptype_Float);
    other->SetParameter(item.get());
    EXPECT_EQ(device->Parameter(), nullptr);
    EXPECT_EQ(item->MyRealParamItem(), other.get());
    other.reset();
    EXPECT_EQ(item->MyRealParamItem(), nullptr);
}
