/*
 * Exercises a holder that keeps one 32-bit word of device flags, with a current, a saved and a
 * default value, and the bit and digit descriptions that read and write fields of that word. The
 * descriptions hold no value of their own: a write to one goes through to the holder's word, and
 * the holder's answers about a byte come from the marks on the descriptions of that byte. Two
 * helpers play the part of a driver, one taking in an answer and one collecting the modified
 * digits. Many tests compare a log of events as a whole, so the order and number of notifications
 * are part of what is fixed here.
 */
#include "parameters/FeaturesFlagsHolder.h"
#include "parameters/ValueNameLists.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace FeaturesFlagsHolderTestFile {

namespace {

using Log = std::vector<std::string>;

// A holder with an observer record that writes to a log.
struct ObservedHolder
{
    // Declared first, so it is destroyed last: the link's callbacks write here and may still be
    // reached while the holder and the link go away.
    Log log;
    TOwnedPtr<TDevFeatureFlagsHolder> holder = CreateOwned<TDevFeatureFlagsHolder>(nullptr);
    TOwnedPtr<TBaseDevFeatureFlagsEventLink> link = CreateOwned<TBaseDevFeatureFlagsEventLink>(nullptr);

    // The callbacks capture this, so an ObservedHolder has to stay where it was built; a copied or
    // moved one would leave them writing to the old object's log.
    ObservedHolder()
    {
        link->OnChanged = [this](TObject*) { log.push_back("changed"); };
        link->OnValueChanged = [this](TObject*) { log.push_back("value"); };
        link->OnBeginUpdate = [this](TObject*) { log.push_back("begin"); };
        link->OnEndUpdate = [this](TObject*) { log.push_back("end"); };
        link->OnEnabledStateChanged = [this](TObject*) { log.push_back("enabled"); };
        // The holder gets a plain pointer; the link stays owned by this struct.
        holder->RegisterLink(link.get());
    }
    TFeatureBitsItems* Bits() const { return holder->FeatureFlagsBits(); }
    TFeatureDigitsItems* Digits() const { return holder->FeatureFlagsDigits(); }
};

// What the driver of the table-page command set does with an answer of the feature-flags command: the
// whole word, and the index of the digit it wrote (0 after reading the word).
void DriverTakesAnswer(TDevFeatureFlagsHolder* holder, Cardinal word, Integer digitIndex)
{
    // The bracket joins the steps into one update, so observers get the plain change and the end
    // once, when it closes.
    holder->BeginUpdate();
    // The word has to go in before the confirmation below, because confirming a whole read also
    // copies the current word to the saved one.
    holder->SetFeatureFlagsValue(word);
    // Index 0 confirms the whole word. Another index confirms just the byte that holds that digit
    // and leaves the saved word as it was; an unknown index confirms nothing, but the word is
    // still taken.
    if (digitIndex == 0) {
        holder->SetValueOkSavedAndDownloadedOk();
    } else if (TFeatureDigitsItem* digit = holder->FeatureFlagsDigits()->FoundItemByDigitID(digitIndex)) {
        // The marks are set by byte, so other descriptions in the same byte are confirmed along
        // with the digit that was written.
        holder->SetSelectedByteModifyState(digit->ByteIndex(), false);
        holder->SetSelectedByteDownloadedOk(digit->ByteIndex(), true);
    }
    holder->SetUsedOn(true);
    holder->EndUpdate();
}

// The digits a driver would send: (DigitID, Value) of each modified digit, in order.
std::vector<std::pair<Integer, Integer>> DigitsToSend(TDevFeatureFlagsHolder* holder)
{
    std::vector<std::pair<Integer, Integer>> result;
    // Leaves early when no description is marked, which also covers a holder without any digits.
    if (!holder->IsAnyByteModified())
        return result;
    TFeatureDigitsItems* digits = holder->FeatureFlagsDigits();
    // The step continues behind the digit it is given and returns null after the last modified
    // one, which ends the loop. The marks must not be cleared while the walk is under way, or
    // digits further on would be skipped.
    for (TFeatureDigitsItem* d = digits->GetFirstModifiedItem(); d; d = digits->StepNextModifieditem(d))
        result.emplace_back(d->DigitID(), d->Value());
    return result;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
TEST(FeatureFlagsHolderTest, BytesAndBitsOutsideTheWordAreRefusedAndChangeNothing)
{
    // One write and its outcome: what the call returns, then the current and the saved word after
    // it. A write to one word must leave the other alone, so both are checked in each case.
    struct Case
    {
        const char* name;
        std::function<bool(TDevFeatureFlagsHolder*)> op;
        bool ok;
        Cardinal value;
        Cardinal saved;
    };
    // Four different bytes, so a write to the wrong one shows up. Byte 0 is the lowest, 0x44, and
    // byte 3 the highest, 0x11.
    const Cardinal start = 0x11223344;
    // Two arguments write a byte, three write a bit as byte, bit, state. Setting bit 3 of byte 1
    // turns 0x33 (0011 0011) into 0x3B, and clearing bit 2 of byte 0 turns 0x44 (0100 0100) into
    // 0x40. Valid bytes are 0 to 3 and valid bits 0 to 7; a bit index of 8 does not run on into
    // the next byte.
    const std::vector<Case> cases = {
        {"byte 0", [](TDevFeatureFlagsHolder* h) { return h->SetValue(0, 0xAA); }, true, 0x112233AA, 0},
        {"byte 3", [](TDevFeatureFlagsHolder* h) { return h->SetValue(3, 0xAA); }, true, 0xAA223344, 0},
        {"byte 4", [](TDevFeatureFlagsHolder* h) { return h->SetValue(4, 0xAA); }, false, start, 0},
        {"bit 11 set", [](TDevFeatureFlagsHolder* h) { return h->SetValue(1, 3, true); }, true, 0x11223B44, 0},
        {"bit 2 cleared", [](TDevFeatureFlagsHolder* h) { return h->SetValue(0, 2, false); }, true, 0x11223340, 0},
        {"bit 8 of a byte", [](TDevFeatureFlagsHolder* h) { return h->SetValue(0, 8, true); }, false, start, 0},
        {"bit of byte 4", [](TDevFeatureFlagsHolder* h) { return h->SetValue(4, 0, true); }, false, start, 0},
        {"saved byte 2", [](TDevFeatureFlagsHolder* h) { return h->SetSavedValue(2, 0x7F); }, true, start, 0x007F0000},
        {"saved bit 31", [](TDevFeatureFlagsHolder* h) { return h->SetSavedValue(3, 7, true); }, true, start, 0x80000000},
        {"saved byte 5", [](TDevFeatureFlagsHolder* h) { return h->SetSavedValue(5, 1); }, false, start, 0},
        {"saved bit 9", [](TDevFeatureFlagsHolder* h) { return h->SetSavedValue(0, 9, true); }, false, start, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new holder for each case keeps the saved word at 0 and stops one write from showing in
        // the next result.
        ObservedHolder o;
        o.holder->SetFeatureFlagsValue(start);
        // Drops the events of the start value, so the log holds those of the tested write alone.
        o.log.clear();
        EXPECT_EQ(c.op(o.holder.get()), c.ok);
        EXPECT_EQ(o.holder->FeatureFlagsValue(), c.value);
        EXPECT_EQ(o.holder->SavedFeatureFlagsValue(), c.saved);
        if (!c.ok) {
            // A refused write opens and closes a bracket and tells nothing else.
            for (const std::string& entry : o.log)
                EXPECT_TRUE(entry == "begin" || entry == "end") << entry;
        }
    }

    // Reading follows the same limits as writing: the result comes back through the reference, and
    // the return value says whether the position exists. Byte 2 of the start word is 0x22, and bit
    // 2 of 0x44 is set.
    ObservedHolder o;
    o.holder->SetFeatureFlagsValue(start);
    Byte byteValue = 0;
    bool bit = false;
    EXPECT_TRUE(o.holder->GetValue(2, byteValue));
    EXPECT_EQ(byteValue, 0x22);
    EXPECT_TRUE(o.holder->GetValue(0, 2, bit));
    EXPECT_TRUE(bit);
    EXPECT_FALSE(o.holder->GetValue(4, byteValue));
    EXPECT_FALSE(o.holder->GetValue(0, 8, bit));
    EXPECT_FALSE(o.holder->GetSavedValue(3, 8, bit));
}

// Brackets nest by depth. A value event goes out as soon as the value is written, while the
// general change is held until the outermost bracket closes, where the value event is sent once
// more ahead of it.
TEST(FeatureFlagsHolderTest, InsideABracketValueChangesAreToldAtOnceAndTheChangeAtTheEnd)
{
    ObservedHolder o;
    o.holder->BeginUpdate();
    o.holder->BeginUpdate();
    o.holder->SetValue(0, 5);
    EXPECT_EQ(o.log.front(), "begin");
    EXPECT_NE(std::find(o.log.begin(), o.log.end(), "value"), o.log.end());
    EXPECT_EQ(std::find(o.log.begin(), o.log.end(), "changed"), o.log.end());
    EXPECT_TRUE(o.holder->IsUpdatingProgress());

    o.log.clear();
    // Closes the inner bracket only. The depth is still one, so nothing is sent.
    o.holder->EndUpdate();
    EXPECT_TRUE(o.log.empty());
    o.holder->EndUpdate();
    EXPECT_EQ(o.log, (Log{"value", "changed", "end"}));
    EXPECT_FALSE(o.holder->IsUpdatingProgress());

    // A bracket without a value change ends with a plain change; an empty one only ends.
    o.log.clear();
    o.holder->BeginUpdate();
    o.holder->SetUsedOn(true);
    o.holder->EndUpdate();
    EXPECT_EQ(o.log, (Log{"begin", "changed", "end"}));
    o.log.clear();
    o.holder->BeginUpdate();
    o.holder->EndUpdate();
    // One EndUpdate too many: with no bracket open it sends nothing, so the log shows a single
    // end.
    o.holder->EndUpdate();
    EXPECT_EQ(o.log, (Log{"begin", "end"}));

    o.log.clear();
    // Outside a bracket the enabled state has an event of its own, followed by the general change,
    // with no begin or end around them.
    o.holder->SetEnabled(true);
    EXPECT_EQ(o.log, (Log{"enabled", "changed"}));
}

// Follows the current, saved and default words and the state flags through writing, confirming and
// restoring. ValueChanged tells whether current and saved differ, but it is a stored flag that is
// worked out at certain calls and not on each read.
TEST(FeatureFlagsHolderTest, TheValueAndItsStates)
{
    ObservedHolder o;
    auto* h = o.holder.get();
    EXPECT_FALSE(h->Valid());
    EXPECT_FALSE(h->UsedOn());
    EXPECT_FALSE(h->Enabled());
    EXPECT_FALSE(h->DownloadedOk());

    h->SetFeatureFlagsValue(0x12);
    EXPECT_TRUE(h->ValueChanged());
    // Confirms a read: the current word becomes the saved one, so the two agree and ValueChanged
    // falls back to false.
    h->SetValueOkSavedAndDownloadedOk();
    EXPECT_TRUE(h->Valid());
    EXPECT_TRUE(h->DownloadedOk());
    EXPECT_FALSE(h->ValueChanged());
    EXPECT_EQ(h->SavedFeatureFlagsValue(), 0x12u);

    // Writing the value it has tells nobody and keeps DownloadedOk.
    o.log.clear();
    h->SetFeatureFlagsValue(0x12);
    EXPECT_TRUE(o.log.empty());
    EXPECT_TRUE(h->DownloadedOk());

    // A saved byte is reported as a value change, but ValueChanged waits for the next state update.
    h->SetSavedValue(1, 0x34);
    // The first value event comes from the write and the second from the closing bracket, the same
    // pattern as for the current word.
    EXPECT_EQ(o.log, (Log{"begin", "value", "value", "changed", "end"}));
    EXPECT_FALSE(h->ValueChanged());
    // Byte 0 already holds 0x12, so the word stays the same, yet the call brings the state up to
    // date: current 0x12 now counts as different from saved 0x3412.
    h->SetValue(0, 0x12);
    EXPECT_TRUE(h->ValueChanged());

    h->SetDefaultFeatureFlagsValue(0xFF00);
    // Putting the default in replaces what was read from the device, so DownloadedOk is lost.
    h->SetValueToDefault();
    EXPECT_EQ(h->FeatureFlagsValue(), 0xFF00u);
    EXPECT_FALSE(h->DownloadedOk());
    // The saved word is 0x3412, from 0x12 in byte 0 and the 0x34 written to byte 1 above. With
    // current equal to saved again, ValueChanged is false.
    h->SetValueToSaved();
    EXPECT_EQ(h->FeatureFlagsValue(), 0x3412u);
    EXPECT_FALSE(h->ValueChanged());

    auto copy = CreateOwned<TDevFeatureFlagsHolder>(nullptr);
    o.Digits()->AddNewItem(1, 0, 7, true, true, QStringLiteral("d"));
    h->AssignTo(copy.get());
    EXPECT_EQ(copy->FeatureFlagsValue(), 0x3412u);
    EXPECT_EQ(copy->DefaultFeatureFlagsValue(), 0xFF00u);
    EXPECT_TRUE(copy->Valid());
    EXPECT_EQ(copy->FeatureFlagsDigits()->Count(), 1);
    // The copied description must point to the holder it now belongs to; if it still pointed to
    // the source, reads and writes through the copy would reach the wrong word.
    EXPECT_EQ(copy->FeatureFlagsDigits()->Items(0)->FeatureFlagsHolderObj(), copy.get());
}

// ---------------------------------------------------------------------------------------------------------
TEST(FeatureFlagsDigitTest, AFieldReadsItsBitsAndAFieldThatDoesNotFitItsByteIsInvalid)
{
    // A field is given by its highest bit and its width and runs downwards from there. Start 5
    // with width 3 covers bits 5 to 3, which are 100 in 1010 0101, so it reads 4; writing 6 (110)
    // gives 1011 0101, or 0xB5.
    struct Case
    {
        Byte start;
        Byte width;
        Integer read; // from the byte 0xA5 = 1010 0101
        Byte afterWriting6;
    };
    // A field fits when its width is 1 to 8, its start is at most 7 and its width is at most start
    // + 1. Start 2 with width 4 would need bits 2 down to -1, so it is invalid and reads -1.
    const std::vector<Case> cases = {
        {7, 4, 0xA, 0x65},
        {3, 4, 0x5, 0xA6},
        {7, 8, 0xA5, 0x06},
        {0, 1, 1, 0xA4},
        {5, 3, 0x4, 0xB5},
        // Invalid: no width, too wide, a start above bit 7, and fields that reach below bit 0.
        {3, 0, -1, 0xA5},
        {7, 9, -1, 0xA5},
        {8, 1, -1, 0xA5},
        {1, 4, -1, 0xA5},
        {2, 4, -1, 0xA5},
        {0, 2, -1, 0xA5},
        {6, 8, -1, 0xA5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << int(c.start) << " width " << int(c.width));
        ObservedHolder o;
        // The byte under test is byte 1, with zeros on both sides, and the whole word is compared
        // below, so a field spilling into a neighbouring byte would be noticed.
        o.holder->SetFeatureFlagsValue(0xA5 << 8);
        TFeatureDigitsItem* digit = o.Digits()->AddNewItem(3, 1, c.start, c.width, true, true, QStringLiteral("d"));
        ASSERT_NE(digit, nullptr);
        EXPECT_EQ(digit->Value(), c.read);
        EXPECT_EQ(digit->FieldIsValid(), c.read >= 0);

        o.log.clear();
        digit->SetValue(6);
        EXPECT_EQ(o.holder->FeatureFlagsValue(), Cardinal{c.afterWriting6} << 8);
        // For an invalid field a write has to be without effect in all respects: no event, no mark
        // and no changed bit. A mark alone would be enough to have the digit sent.
        if (c.read < 0) {
            EXPECT_TRUE(o.log.empty());
            EXPECT_FALSE(digit->Modified());
            EXPECT_FALSE(o.holder->IsAnyByteModified());
            EXPECT_EQ(digit->Value(), -1);
        }
    }
}

// Integer and floating writes treat values out of range differently. A negative integer is
// refused, while a double loses its fraction, is cut to its low 8 bits and then to the width of
// the field.
TEST(FeatureFlagsDigitTest, WritesKeepTheLowBitsOfTheValue)
{
    struct Case
    {
        const char* name;
        Byte start;
        Byte width;
        std::function<void(TFeatureDigitsItem*)> write;
        Integer expected;
    };
    // For 300.7 the fraction goes, 300 - 256 leaves 44, and the low 4 bits of 44 (0010 1100) are
    // 12. For -257.9 the integer is -257, and adding 512 gives 255. Values too large for the
    // conversion, infinity and not-a-number end as 0.
    const std::vector<Case> cases = {
        {"20 into 4 bits", 7, 4, [](TFeatureDigitsItem* d) { d->SetValue(20); }, 4},
        {"-1 refused", 7, 4, [](TFeatureDigitsItem* d) { d->SetValue(-1); }, 0},
        {"double -1 is 255", 7, 4, [](TFeatureDigitsItem* d) { d->SetValueInDouble(-1); }, 15},
        {"double -1 is 255, whole byte", 7, 8, [](TFeatureDigitsItem* d) { d->SetValueInDouble(-1); }, 255},
        {"double 300.7 is 44", 7, 8, [](TFeatureDigitsItem* d) { d->SetValueInDouble(300.7); }, 44},
        {"double 300.7 in 4 bits", 3, 4, [](TFeatureDigitsItem* d) { d->SetValueInDouble(300.7); }, 12},
        {"double -257.9 is 255", 7, 8, [](TFeatureDigitsItem* d) { d->SetValueInDouble(-257.9); }, 255},
        {"double 1e300 is 0", 7, 8, [](TFeatureDigitsItem* d) { d->SetValueInDouble(1e300); }, 0},
        {"not a number", 7, 8, [](TFeatureDigitsItem* d) { d->SetValueInDouble(std::nan("")); }, 0},
        {"infinity", 7, 8, [](TFeatureDigitsItem* d) { d->SetValueInDouble(INFINITY); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObservedHolder o;
        TFeatureDigitsItem* digit = o.Digits()->AddNewItem(1, 2, c.start, c.width, true, true, QString());
        c.write(digit);
        EXPECT_EQ(digit->Value(), c.expected);
        EXPECT_EQ(digit->ValueInDouble(), c.expected);
        // The field starts at 0, so a result of 0 means nothing changed, and an unchanged field
        // must not be marked.
        EXPECT_EQ(digit->Modified(), c.expected != 0);
    }

    // The saved forms write the saved byte and leave the marks alone.
    ObservedHolder o;
    TFeatureDigitsItem* digit = o.Digits()->AddNewItem(1, 2, 7, 4, true, true, QString());
    // Set beforehand, so the check at the end can tell whether a saved write drops the mark.
    digit->SetDownloadedOk(true);
    digit->SetSavedValueInDouble(-1);
    EXPECT_EQ(digit->SavedValue(), 15);
    EXPECT_EQ(digit->SavedValueInDouble(), 15);
    // The 15 lands in bits 7 to 4 of byte 2, as 0xF0 shifted left by 16.
    EXPECT_EQ(o.holder->SavedFeatureFlagsValue(), 0x00F00000u);
    EXPECT_EQ(o.holder->FeatureFlagsValue(), 0u);
    EXPECT_FALSE(digit->Modified());
    EXPECT_TRUE(digit->DownloadedOk());
}

// Writing one digit marks that digit Modified and takes DownloadedOk from it and from the holder,
// while descriptions of other bytes keep theirs.
TEST(FeatureFlagsDigitTest, ADescriptionMarksItselfAndTheHolderForgetsTheDeviceValue)
{
    ObservedHolder o;
    TFeatureBitsItem* bit = o.Bits()->AddNewItem(3, 0, true, true, QStringLiteral("b"));
    TFeatureDigitsItem* digit = o.Digits()->AddNewItem(5, 0, 7, true, true, QStringLiteral("d"));
    // The descriptions must exist before the answer comes in, since confirming a read marks those
    // present at that moment. The digit covers the upper half of byte 0 and now reads 1.
    DriverTakesAnswer(o.holder.get(), 0x00000010, 0);
    EXPECT_TRUE(bit->DownloadedOk());
    EXPECT_TRUE(digit->DownloadedOk());

    auto link = CreateOwned<TFeatureDigitsItemEventLink>(nullptr);
    Log log;
    link->OnValueChanged = [&](TObject*) { log.push_back("digit value"); };
    link->OnChanged = [&](TObject*) { log.push_back("digit changed"); };
    digit->RegisterLink(link.get());
    // The value change is told at once and again when the description's bracket closes.
    digit->SetValue(3);
    EXPECT_EQ(log, (Log{"digit value", "digit changed", "digit value"}));
    EXPECT_EQ(digit->Value(), 3);
    EXPECT_TRUE(digit->Modified());
    EXPECT_FALSE(digit->DownloadedOk());
    EXPECT_TRUE(bit->DownloadedOk());
    EXPECT_FALSE(o.holder->DownloadedOk());
    EXPECT_TRUE(o.holder->IsSelectedByteModified(0));
    EXPECT_FALSE(o.holder->IsSelectedByteModified(3));
    // Byte 0 has the written digit as its one description, and that has lost its mark, so the
    // bytes are no longer all confirmed.
    EXPECT_FALSE(o.holder->IsAllByteDownlowdedOk());

    // The same value again does nothing.
    log.clear();
    digit->SetValue(3);
    EXPECT_TRUE(log.empty());

    // Saving accepts the current word as the stored one, which clears the Modified marks of the
    // descriptions too.
    o.holder->SetValueOkSaved();
    EXPECT_FALSE(digit->Modified());
    EXPECT_FALSE(o.holder->IsAnyByteModified());
    // Locals are destroyed in reverse order: the log, then the link, then the holder.
    // Unregistering here keeps the digit from calling into a link or log that is already gone.
    digit->UnRegisterLink(link.get());
}

// A digit carries a table of lists that map a value to a name and a code. The list in use is
// picked by two numbers together, a group ID and a position among the lists of that group.
TEST(FeatureFlagsDigitTest, ADigitNamesItsValuesFromTheSelectedList)
{
    ObservedHolder o;
    TFeatureDigitsItem* digit = o.Digits()->AddNewItem(5, 1, 3, true, true, QStringLiteral("mode"));
    // Nothing to name from yet.
    EXPECT_EQ(digit->SelectedValueNameList(), nullptr);
    EXPECT_EQ(digit->GetNameFromSelectedVNListBySelfValue(), QString());
    EXPECT_EQ(digit->GetCodeFromSelectedVNListBySelfValue(), 0);

    // The short form fills the first list of group 0; a forced group adds a second list of that group.
    EXPECT_TRUE(digit->AddNewValueNameListItemTo(0, 10, QStringLiteral("off")));
    // The arguments are value, code and name. The long form below starts with the group ID, the
    // caption and whether to force a new list; group 3 gets its list without forcing, as it has
    // none yet.
    EXPECT_TRUE(digit->AddNewValueNameListItemTo(2, 12, QStringLiteral("fast")));
    EXPECT_TRUE(digit->AddNewValueNameListItemTo(0, QStringLiteral("Other"), true, 2, 70000, QStringLiteral("rapid")));
    EXPECT_TRUE(digit->AddNewValueNameListItemTo(3, QStringLiteral("Three"), false, 2.5, 1, QStringLiteral("half")));
    TValueNameLists* table = digit->ValueNameListsTable();
    ASSERT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Items(0)->ValueNameList()->Caption(), QStringLiteral("Group0"));
    EXPECT_EQ(table->Items(0)->ValueNameList()->Count(), 2);
    EXPECT_EQ(table->Items(1)->ValueNameList()->Caption(), QStringLiteral("Other"));
    EXPECT_EQ(table->Items(2)->ValueNameList()->GroupID(), 3);

    o.holder->SetValue(1, 0x02); // the digit's bits 0-3 of byte 1
    ASSERT_EQ(digit->Value(), 2);
    EXPECT_EQ(digit->SelectedValueNameList(), table->Items(0)->ValueNameList());
    EXPECT_EQ(digit->GetNameFromSelectedVNListBySelfValue(), QStringLiteral("fast"));
    EXPECT_EQ(digit->GetCodeFromSelectedVNListBySelfValue(), 12);
    EXPECT_EQ(digit->GetNameFromSelectedVNListByValue(0), QStringLiteral("off"));
    // A value missing from the list gives an empty name and code 0, so a code of 0 alone does not
    // prove that an entry was found.
    EXPECT_EQ(digit->GetNameFromSelectedVNListByValue(1), QString());
    EXPECT_EQ(digit->GetCodeFromSelectedVNListByValue(1), 0);

    // The second list of the group, by position; its code is kept to 16 bits.
    auto link = CreateOwned<TFeatureDigitsItemEventLink>(nullptr);
    Log log;
    link->OnChanged = [&](TObject*) { log.push_back("changed"); };
    digit->RegisterLink(link.get());
    digit->SetSelectedValueNameListIndex(1);
    digit->SetSelectedValueNameListIndex(1);
    // Two calls with the same position give one event: selecting what is already selected is
    // silent.
    EXPECT_EQ(log, (Log{"changed"}));
    EXPECT_EQ(digit->GetNameFromSelectedVNListBySelfValue(), QStringLiteral("rapid"));
    // The cast leaves 70000 - 65536 = 4464, which is what the lookup returns.
    EXPECT_EQ(digit->GetCodeFromSelectedVNListByValue(2.0), static_cast<Word>(70000));
    // Group 3 by its group ID; a position outside the group names nothing.
    digit->SetSelectedValueNameListGroupIndex(3);
    // The position is still 1 from above, but group 3 has a single list at position 0. Changing
    // the group does not reset the position, so a caller has to set both.
    EXPECT_EQ(digit->SelectedValueNameList(), nullptr);
    digit->SetSelectedValueNameListIndex(0);
    EXPECT_EQ(digit->GetNameFromSelectedVNListByValue(2.5), QStringLiteral("half"));
    // The lookup compares the real numbers and does not round: 2 does not match the entry for 2.5.
    EXPECT_EQ(digit->GetNameFromSelectedVNListByValue(2), QString());
    digit->UnRegisterLink(link.get());

    // A copy of the description carries the table and both selections.
    TFeatureDigitsItem* copy = o.Digits()->Add();
    copy->Assign(digit);
    EXPECT_EQ(copy->ValueNameListsTable()->Count(), 3);
    EXPECT_EQ(copy->SelectedValueNameListGroupIndex(), 3);
    EXPECT_EQ(copy->GetNameFromSelectedVNListByValue(2.5), QStringLiteral("half"));
    // The copy has a table of its own, so later edits to one description's names do not reach the
    // other.
    EXPECT_NE(copy->ValueNameListsTable(), table);
}

// A bit description stands for one bit of the holder's word, as a state or as a pair of texts that
// can be replaced. Without a holder, or with a byte outside the word, it reads false and ignores
// writes.
TEST(FeatureFlagsBitTest, ABitReadsAndWritesItsHoldersBitAndOnlyItsExactTexts)
{
    ObservedHolder o;
    TFeatureBitsItem* bit = o.Bits()->AddNewItem(2, 5, true, true, QStringLiteral("b"));
    // The ID is byte * 8 + bit, here 2 * 8 + 5 = 21, which is also the bit's place in the word
    // checked below.
    EXPECT_EQ(bit->ByteBitID(), 21);
    EXPECT_FALSE(bit->Value());
    EXPECT_EQ(bit->ValueInStr(), "false");

    // Case counts when the texts are compared, so this one does not set the bit.
    bit->SetValueInStr(QStringLiteral("TRUE"));
    EXPECT_FALSE(bit->Value());
    EXPECT_FALSE(bit->Modified());
    bit->SetValueInStr(QStringLiteral("true"));
    EXPECT_TRUE(bit->Value());
    EXPECT_EQ(o.holder->FeatureFlagsValue(), 1u << 21);
    EXPECT_TRUE(bit->Modified());

    bit->SetTrueStrValue(QStringLiteral("on"));
    bit->SetFalseStrValue(QStringLiteral("off"));
    // Replacing the texts changes how the state is spelled, not the state: the bit is still set
    // and now reads as the new text.
    EXPECT_EQ(bit->ValueInStr(), "on");
    bit->SetSavedValueInStr(QStringLiteral("on"));
    EXPECT_TRUE(bit->SavedValue());
    EXPECT_EQ(bit->SavedValueInStr(), "on");
    EXPECT_EQ(o.holder->SavedFeatureFlagsValue(), 1u << 21);

    // A description whose byte does not exist reads false and writes nothing.
    TFeatureBitsItem* outside = o.Bits()->AddNewItem(4, 0, true, true, QString());
    outside->SetValue(true);
    EXPECT_FALSE(outside->Value());
    EXPECT_FALSE(outside->Modified());
    EXPECT_EQ(o.holder->FeatureFlagsValue(), 1u << 21);

    // Without a holder nothing is read or written.
    auto loose = CreateOwned<TFeatureBitsItems>(nullptr);
    TFeatureBitsItem* loneBit = loose->AddNewItem(0, 0, true, true, QString());
    EXPECT_EQ(loneBit->FeatureFlagsHolderObj(), nullptr);
    loneBit->SetValue(true);
    EXPECT_FALSE(loneBit->Value());
    EXPECT_FALSE(loneBit->Modified());
    // Setting the holder on one description sets it for the collection it sits in, so the items of
    // a collection share one holder.
    loneBit->SetFeatureFlagsHolderObj(o.holder.get());
    EXPECT_EQ(loose->FeatureFlagsHolderObj(), o.holder.get());
    loneBit->SetValue(true);
    EXPECT_EQ(o.holder->FeatureFlagsValue(), (1u << 21) | 1u);
    auto looseDigits = CreateOwned<TFeatureDigitsItems>(nullptr);
    // A digit without a holder reads -1, the same answer as for an invalid field; a bit has no
    // such value and reads false.
    EXPECT_EQ(looseDigits->AddNewItem(1, 0, 3, true, true, QString())->Value(), -1);
}

// ---------------------------------------------------------------------------------------------------------
TEST(FeatureFlagsCollectionTest, PositionsLimitsAndTheAddingLock)
{
    ObservedHolder o;
    TFeatureBitsItems* bits = o.Bits();
    ASSERT_NE(bits->AddNewItem(0, 1, true, true, QStringLiteral("a")), nullptr);
    // The position alone decides what counts as a duplicate, so other flags and another caption do
    // not help.
    EXPECT_EQ(bits->AddNewItem(0, 1, false, false, QStringLiteral("again")), nullptr);
    EXPECT_EQ(bits->InsertNewItem(0, 0, 1, true, true, QString()), nullptr);
    // Byte 1, bit 1 gets ID 1 * 8 + 1 = 9. Inserting at index 0 moves the earlier item to the end,
    // which the checks on the first and last item rely on.
    TFeatureBitsItem* b = bits->InsertNewItem(0, 1, 1, true, false, QStringLiteral("b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(bits->FirstItem(), b);
    EXPECT_TRUE(b->ValueOkValid());
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(bits->FoundItemByByteBitID(9), b);
    EXPECT_EQ(bits->FoundItemByByteAndBitIndex(0, 1), bits->LastItem());
    EXPECT_EQ(bits->FoundItemByByteAndBitIndex(3, 3), nullptr);
    // The position in the word is free here, but list index 7 lies beyond the two items. A bad
    // index throws, whereas a duplicate returns null.
    EXPECT_THROW(bits->InsertNewItem(7, 2, 2, true, true, QString()), EListError);

    // One digit ID at two positions is accepted; the lookup finds the first.
    TFeatureDigitsItems* digits = o.Digits();
    TFeatureDigitsItem* first = digits->AddNewItem(4, 0, 7, true, true, QString());
    ASSERT_NE(digits->AddNewItem(4, 0, 3, true, true, QString()), nullptr);
    // Refused because the first digit, added without a width, already holds byte 0, start 7, width
    // 4. With width 3 the next call is accepted although the bits overlap: byte, start and width
    // must all match for a duplicate.
    EXPECT_EQ(digits->AddNewItem(9, 0, 7, 4, true, true, QString()), nullptr);
    ASSERT_NE(digits->AddNewItem(9, 0, 7, 3, true, true, QString()), nullptr);
    EXPECT_EQ(digits->FoundItemByDigitID(4), first);
    EXPECT_EQ(digits->FoundItemByByteAndBitStartIndexAndBitsWidth(0, 7, 3)->DigitID(), 9);

    // Maximum 0: Add refuses, Insert still inserts.
    auto limited = CreateOwned<TFeatureDigitsItems>(nullptr);
    limited->SetMaxItemCount(0);
    EXPECT_TRUE(limited->IsFull());
    EXPECT_EQ(limited->Add(), nullptr);
    EXPECT_NE(limited->Insert(0), nullptr);
    // A maximum of -1 means no limit.
    limited->SetMaxItemCount(-1);

    // A minimum does not fill an empty collection but grows one that has items, and stops deletion.
    limited = CreateOwned<TFeatureDigitsItems>(nullptr);
    limited->SetMinItemCount(3);
    EXPECT_EQ(limited->Count(), 0);
    // IsEmpty measures against the minimum and not against zero: false here with 0 items and a
    // minimum of 3, and true further down with 3 items left.
    EXPECT_FALSE(limited->IsEmpty());
    limited->Add();
    // Changes the minimum and sets it back, so that it is applied again now that there is an item
    // to grow from.
    limited->SetMinItemCount(2);
    limited->SetMinItemCount(3);
    EXPECT_EQ(limited->Count(), 3);
    EXPECT_TRUE(limited->IsMinimalSize());
    EXPECT_FALSE(limited->Delete(0));
    limited->SetItemCountSize(6);
    // Deleting all items stops at the minimum, so 3 of the 6 remain.
    limited->DelAllItems();
    EXPECT_EQ(limited->Count(), 3);
    EXPECT_TRUE(limited->IsEmpty());

    // A lower maximum cuts from the end.
    limited->SetMinItemCount(-1);
    limited->SetItemCountSize(5);
    limited->SetMaxItemCount(2);
    EXPECT_EQ(limited->Count(), 2);
    limited->SetItemCountSize(4);
    EXPECT_EQ(limited->Count(), 2);

    // The lock stops Add, and a copy takes every description and the lock.
    digits->LockAddingNewItem();
    EXPECT_FALSE(digits->IsItemAddingEnabled());
    EXPECT_EQ(digits->Add(), nullptr);
    EXPECT_EQ(digits->AddNewItem(1, 3, 7, true, true, QString()), nullptr);
    // The target had a maximum of 2, yet it ends with 3 items: the source's limit of -1 comes
    // across as well. The lock is copied too, without stopping the copy itself.
    limited->Assign(digits);
    EXPECT_EQ(limited->Count(), 3);
    EXPECT_FALSE(limited->ItemAddingEnabled());
    EXPECT_EQ(limited->MaxItemCount(), -1);
    EXPECT_EQ(limited->Items(0)->DigitID(), 4);
    digits->UnLockAddingNewItem();
    EXPECT_NE(digits->Add(), nullptr);
}

// The walk has two forms, one from an index and one from an item, and both begin behind the one
// they are given. That is why index -1 searches from the front and why the last modified item
// gives null.
TEST(FeatureFlagsCollectionTest, SteppingThroughModifiedDigits)
{
    ObservedHolder o;
    TFeatureDigitsItems* digits = o.Digits();
    EXPECT_EQ(digits->GetFirstModifiedItem(), nullptr);
    for (int i = 0; i < 4; ++i)
        digits->AddNewItem(i + 1, static_cast<Byte>(i), 7, true, true, QString());
    EXPECT_EQ(digits->GetFirstModifiedItem(), nullptr);

    digits->Items(3)->SetModified(true);
    EXPECT_EQ(digits->GetFirstModifiedItem(), digits->Items(3));
    EXPECT_EQ(digits->StepNextModifieditem(3), nullptr);
    EXPECT_EQ(digits->StepNextModifieditem(digits->Items(3)), nullptr);
    // Null in gives null out, so a loop that passes on its last result ends quietly.
    EXPECT_EQ(digits->StepNextModifieditem(static_cast<TFeatureDigitsItem*>(nullptr)), nullptr);

    digits->Items(1)->SetModified(true);
    EXPECT_EQ(digits->StepNextModifieditem(-1), digits->Items(1));
    EXPECT_EQ(digits->StepNextModifieditem(digits->Items(1)), digits->Items(3));
    EXPECT_TRUE(digits->IsAnyItemModified());
    digits->SetAllItemModifyState(false);
    EXPECT_FALSE(digits->IsAnyItemModified());
    EXPECT_FALSE(digits->IsAllItemDownloadedOk());
    digits->SetAllItemDownloadedOkState(true);
    EXPECT_TRUE(digits->IsAllItemDownloadedOk());
}

// Events run from the inside out, first the item and then the collection, and for each of them a
// registered link hears before the handler set on the collection itself.
TEST(FeatureFlagsCollectionTest, ObserversHearEachDescriptionBeforeTheCollection)
{
    // Declared before the holder so that it outlives it: the handlers set on the collection
    // capture the log and stay in place until the collection is gone.
    Log log;
    ObservedHolder o;
    TFeatureBitsItems* bits = o.Bits();
    auto link = CreateOwned<TFeatureBitsItemsEventLink>(nullptr);
    link->OnItemAdd = [&](TObject*, TFeatureBitsItem*) { log.push_back("link add"); };
    // The handler reads the caption, so the deletion must be told while the item still exists.
    link->OnItemDel = [&](TObject*, TFeatureBitsItem* item) { log.push_back("link del " + item->CaptionName().toStdString()); };
    link->OnItemChanged = [&](TObject*, TFeatureBitsItem*) { log.push_back("link item"); };
    link->OnChanged = [&](TObject*) { log.push_back("link changed"); };
    bits->RegisterLink(link.get());
    bits->OnItemAdd = [&](TObject*, TFeatureBitsItem*) { log.push_back("add"); };
    bits->OnItemDel = [&](TObject*, TFeatureBitsItem*) { log.push_back("del"); };
    bits->OnItemChanged = [&](TObject*, TFeatureBitsItem*) { log.push_back("item"); };
    bits->OnChanged = [&](TObject*) { log.push_back("changed"); };

    TFeatureBitsItem* bit = bits->AddNewItem(0, 0, true, true, QStringLiteral("x"));
    // A new item is told in two rounds, the add and then the change to the item, and both end with
    // the change of the collection.
    EXPECT_EQ(log, (Log{"link add", "add", "link changed", "changed", "link item", "item", "link changed", "changed"}));

    log.clear();
    bits->Delete(bit->Index());
    EXPECT_EQ(log, (Log{"link del x", "del", "link changed", "changed"}));
}

// ---------------------------------------------------------------------------------------------------------
TEST(FeatureFlagsBytesTest, WithoutDescriptionsAReadStillMakesTheWordValid)
{
    ObservedHolder o;
    auto* h = o.holder.get();
    EXPECT_FALSE(h->IsAnyByteModified());
    EXPECT_FALSE(h->IsSelectedByteModified(0));
    EXPECT_FALSE(h->IsSelectedByteDownloadedOk(0));
    // With no descriptions there is none left unconfirmed, so the question about all bytes is
    // true, while the one about a single byte is false because it needs a description that is
    // marked.
    EXPECT_TRUE(h->IsAllByteDownlowdedOk());
    EXPECT_EQ(o.Digits()->GetFirstModifiedItem(), nullptr);

    DriverTakesAnswer(h, 0xCAFE0001, 0);
    EXPECT_EQ(h->FeatureFlagsValue(), 0xCAFE0001u);
    EXPECT_TRUE(h->UsedOn());
    EXPECT_TRUE(h->Valid());
    EXPECT_TRUE(h->DownloadedOk());
    EXPECT_FALSE(h->ValueChanged());
    EXPECT_TRUE(DigitsToSend(h).empty());
}

// Byte 1 has two descriptions and byte 2 has one. Marking a byte reaches its bit and digit
// descriptions alike, and asking about a byte needs just one of them to carry the mark.
TEST(FeatureFlagsBytesTest, ByteStatesComeFromTheDescriptionsOfThatByte)
{
    ObservedHolder o;
    auto* h = o.holder.get();
    TFeatureBitsItem* bit = o.Bits()->AddNewItem(1, 0, true, true, QString());
    TFeatureDigitsItem* digit = o.Digits()->AddNewItem(1, 1, 7, true, true, QString());
    o.Digits()->AddNewItem(2, 2, 7, true, true, QString());

    h->SetSelectedByteDownloadedOk(1, true);
    // Confirming a single byte is enough for the holder's own DownloadedOk, even though byte 2 is
    // still open; the stricter question is the one about all bytes.
    EXPECT_TRUE(h->DownloadedOk());
    EXPECT_TRUE(h->IsSelectedByteDownloadedOk(1));
    EXPECT_FALSE(h->IsSelectedByteDownloadedOk(2));
    EXPECT_FALSE(h->IsAllByteDownlowdedOk());
    bit->SetDownloadedOk(false);
    // One downloaded description is enough for its byte.
    EXPECT_TRUE(h->IsSelectedByteDownloadedOk(1));

    h->SetSelectedByteModifyState(1, true);
    EXPECT_TRUE(bit->Modified());
    EXPECT_TRUE(digit->Modified());
    EXPECT_TRUE(h->IsSelectedByteModified(1));
    EXPECT_FALSE(h->IsSelectedByteModified(2));
    h->SetSelectedByteModifyState(1, false);
    EXPECT_FALSE(h->IsAnyByteModified());

    h->SetAllByteDownloadedOk();
    EXPECT_TRUE(h->IsAllByteDownlowdedOk());
}

// The fault this guards: a digit whose field reached below bit 0 was marked Modified by a write although
// no bit changed, so a driver sent it to the device.
TEST(FeatureFlagsBytesTest, ADriverReadsWritesAndConfirmsDigitsByteByByte)
{
    ObservedHolder o;
    auto* h = o.holder.get();
    TFeatureDigitsItems* digits = o.Digits();
    TFeatureDigitsItem* high = digits->AddNewItem(1, 0, 7, true, true, QStringLiteral("high"));
    TFeatureDigitsItem* low = digits->AddNewItem(2, 0, 3, true, true, QStringLiteral("low"));
    TFeatureDigitsItem* whole = digits->AddNewItem(3, 2, 7, 8, true, true, QStringLiteral("whole"));
    // Start 1 with width 4 would reach down to bit -2, so this digit is invalid by the rule above.
    TFeatureDigitsItem* broken = digits->AddNewItem(4, 1, 1, 4, true, true, QStringLiteral("broken"));
    TFeatureBitsItem* bit = o.Bits()->AddNewItem(3, 0, true, true, QStringLiteral("bit"));

    // Byte 0 is 0x21, so high reads 2 and low reads 1; byte 2 is 0x42 and byte 3 is 0x01, which
    // sets the bit.
    DriverTakesAnswer(h, 0x01420021, 0);
    EXPECT_EQ(high->Value(), 2);
    EXPECT_EQ(low->Value(), 1);
    EXPECT_EQ(whole->Value(), 0x42);
    EXPECT_EQ(broken->Value(), -1);
    EXPECT_TRUE(bit->Value());
    EXPECT_TRUE(h->IsAllByteDownlowdedOk());
    EXPECT_FALSE(h->ValueChanged());

    low->SetValue(9);
    whole->SetValue(0x55);
    broken->SetValue(3);
    EXPECT_FALSE(broken->Modified());
    EXPECT_TRUE(h->ValueChanged());
    EXPECT_FALSE(h->DownloadedOk());
    // Low changes byte 0 from 0x21 to 0x29 and whole changes byte 2 to 0x55; the write to the
    // invalid digit leaves byte 1 at 0.
    EXPECT_EQ(h->FeatureFlagsValue(), 0x01550029u);
    EXPECT_EQ(DigitsToSend(h), (std::vector<std::pair<Integer, Integer>>{{2, 9}, {3, 0x55}}));

    // The device answers each write with the whole word as it then stands: the written digit's byte is
    // confirmed, the other byte waits for its own answer.
    DriverTakesAnswer(h, 0x01420029, 2);
    EXPECT_FALSE(low->Modified());
    EXPECT_TRUE(low->DownloadedOk());
    EXPECT_TRUE(high->DownloadedOk());
    // The answer has put byte 2 back to 0x42, yet the mark stays: marks are kept apart from the
    // word and are cleared here by confirming the byte.
    EXPECT_TRUE(whole->Modified());
    EXPECT_FALSE(whole->DownloadedOk());

    DriverTakesAnswer(h, 0x01550029, 3);
    EXPECT_TRUE(DigitsToSend(h).empty());
    EXPECT_TRUE(whole->DownloadedOk());
    // Confirming single digits does not save. The saved word is still 0x01420021 from the first
    // read, so ValueChanged stays true until the full read below stores the new word.
    EXPECT_TRUE(h->ValueChanged());

    DriverTakesAnswer(h, 0x01550029, 0);
    EXPECT_FALSE(h->ValueChanged());
    EXPECT_TRUE(h->IsAllByteDownlowdedOk());
    EXPECT_EQ(h->SavedFeatureFlagsValue(), 0x01550029u);
}

} // namespace FeaturesFlagsHolderTestFile
