/*
 * Tests single parameter items without a holder: how values are formatted, parsed, checked against
 * limits, saved and restored, converted between units and copied, and which notices this sends.
 * Items are created without an owner, and each test attaches the limits, converter, unit table or
 * name lists it needs. TItemLog records an item's notices in order and LimitTo gives an item a
 * checked range. Number texts follow the user's formats, which are shared state, so tests that
 * compare texts with a decimal point hold a TUserFormatsOfCLocale for their whole length. Later
 * steps often start from the value an earlier one left behind.
 */
#include "support/TestSupport.h"
#include "foundation/UnitCodeTableComp.h"
#include "parameters/ParameterHolderV3.h"
#include "support/FakeLengthConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SecondModelItemTestFile {

using namespace ParameterHolderV3;

namespace {

// Three length units by their codes; every other code is unknown.
class TLengthUnitTable : public TCustomUnitCodeTableComp
{
public:
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;
    using TCustomUnitCodeTableComp::TCustomUnitCodeTableComp;
    // For an unknown code the function returns false and leaves aUnitStr as the caller passed it.
    // An override hides other overloads of its name in the base class, so the using declaration
    // above keeps those callable.
    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override
    {
        switch (aUnitCode) {
        case TFakeLengthConverter::Metre: aUnitStr = QStringLiteral("m"); return true;
        case TFakeLengthConverter::Centimetre: aUnitStr = QStringLiteral("cm"); return true;
        case TFakeLengthConverter::Millimetre: aUnitStr = QStringLiteral("mm"); return true;
        default: return false;
        }
    }
    // The tests look at unit texts alone, so this function and the next give fixed answers.
    Integer GetUnitClassTypeByUnitCode(Word) override { return 0; }
    bool GetAndFillUnitCodeListTo(QStringList*, bool, QChar, bool, bool) override { return false; }
};

// Every notification an item sends, in order.
struct TItemLog
{
    // The link is wired completely before it is registered, so no notice can find a handler unset.
    explicit TItemLog(TBaseParamItem* aItem) : Link(CreateOwned<TParamItemEventLink>(nullptr))
    {
        // Builds one handler for each notice name. The handlers hold a pointer to this log and to
        // the text literal, so a log must stay where it was created and must not be copied or
        // moved while its link is in use.
        auto add = [this](const char* aWhat) { return [this, aWhat](TObject*) { Entries.emplace_back(aWhat); }; };
        Link->OnChanged = add("changed");
        Link->OnValueChanged = add("value");
        Link->OnValidChanged = add("valid");
        Link->OnValueUnitChanged = add("unit");
        Link->OnEnabledStateChanged = add("enabled");
        Link->OnSelectedChanged = add("selected");
        // The item gets a plain pointer and the log keeps the link alive. The tests declare the
        // log after its item, so the link is destroyed first.
        aItem->RegisterLink(Link.get());
    }
    int Count(const std::string& aWhat) const
    {
        return static_cast<int>(std::count(Entries.begin(), Entries.end(), aWhat));
    }

    TOwnedPtr<TParamItemEventLink> Link;
    std::vector<std::string> Entries;
};

// A range limit on the item's first max/min limit, its checks on.
void LimitTo(TBaseParamItem* aItem, double aMin, double aMax, Byte aUnitCode = 0)
{
    // The cast holds for number items alone. A text item's first limit is a
    // TStringParamMaxMinLimitItem, so text items must not be passed here.
    auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(aItem->MaxMinValueLimit1());
    limit->SetMinValueInFloat(aMin);
    limit->SetMaxValueInFloat(aMax);
    limit->SetMinValueCheckOn(true);
    limit->SetMaxValueCheckOn(true);
    // A unit code of 0 means that the limits are plain numbers without a unit check.
    if (aUnitCode != 0) {
        limit->SetCheckUnitCodeOn(true);
        limit->SetMinValueUnitCode(aUnitCode);
        limit->SetMaxValueUnitCode(aUnitCode);
    }
}

} // namespace

TEST(SecondModelItemFormatTest, MasksFromDecimalsLeadingAndTrailingZeros)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    struct Case
    {
        // Decimals, leading zeros and trailing zeros, in the order in which BuildFloatFormatMask
        // takes them.
        Byte d, l, t;
        const char* mask;
        double value;
        const char* text;
    };
    // The fraction is made of the trailing zeros, filled up with # to the number of decimals: 4,
    // 2, 1 gives 00.0###. More trailing zeros than decimals win, so 2, 0, 3 gives .000. Without
    // leading zeros the integer part is a single 0, or nothing at all if trailing zeros are asked
    // for. Three zeros give an empty mask, and the number is then written plainly.
    const Case cases[] = {
        {3, 0, 0, "0.###", 1.5, "1.5"},     {3, 0, 0, "0.###", 2, "2"},          {0, 0, 0, "", 2.25, "2.25"},
        {2, 1, 2, "0.00", 3.14159, "3.14"}, {4, 2, 1, "00.0###", 1.25, "01.25"}, {2, 0, 3, ".000", 1.5, "1.500"},
        {3, 0, 3, ".000", 0.5, ".500"},     {3, 0, 3, ".000", 1.5, "1.500"},     {1, 0, 0, "0.#", 0.06, "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(TBaseParamItem::BuildFloatFormatMask(c.d, c.l, c.t), QString::fromLatin1(c.mask));
        auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
        item->SetDecimalNum(c.d);
        item->SetLeadingZeroNum(c.l);
        item->SetTrailingZeroNum(c.t);
        item->SetValue(c.value);
        // The mask pads but does not cut digits before the point: under .000 the value 0.5 reads
        // .500 and 1.5 reads 1.500. Surplus decimals are rounded, so 0.06 under 0.# becomes 0.1.
        EXPECT_EQ(item->ValueInStr(), QString::fromLatin1(c.text));
    }
    // Decimals above 6 are ignored.
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    item->SetDecimalNum(7);
    // 3 is the number of decimals a new float item starts with.
    EXPECT_EQ(item->DecimalNum(), 3);
}

TEST(SecondModelItemFormatTest, WholeNumbersPadToTheirLeadingZerosAndBytesArePlain)
{
    auto integer = CreateOwned<TIntegerParamItem>(nullptr, 1);
    // A new integer item holds 0 and pads to four digits. The sign comes on top of these four, as
    // -0042 shows, and longer numbers are not shortened.
    EXPECT_EQ(integer->ValueInStr(), QStringLiteral("0000"));
    integer->SetValue(42);
    EXPECT_EQ(integer->ValueInStr(), QStringLiteral("0042"));
    integer->SetValue(-42);
    EXPECT_EQ(integer->ValueInStr(), QStringLiteral("-0042"));
    integer->SetLeadingZeroNum(0);
    EXPECT_EQ(integer->ValueInStr(), QStringLiteral("-42"));
    integer->SetValue(123456);
    EXPECT_EQ(integer->ValueInStr(), QStringLiteral("123456"));

    auto byte = CreateOwned<TByteParamItem>(nullptr, 2);
    byte->SetValue(7);
    EXPECT_EQ(byte->ValueInStr(), QStringLiteral("7"));
    // A wider number keeps its low 8 bits.
    byte->WriteValueAsDouble(300.7);
    // 300.7 is first cut to 300, and 300 - 256 leaves 44. In the same way -1 wraps round to 255.
    EXPECT_EQ(byte->Value(), 44);
    byte->WriteValueAsDouble(-1);
    EXPECT_EQ(byte->Value(), 255);
}

TEST(SecondModelItemTest, AnEqualValueIsRefusedSilentlyAndADifferentOneIsToldTwice)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    TItemLog log(item.get());
    EXPECT_TRUE(item->AssignNewValue(2.5));
    EXPECT_TRUE(item->ValueChangedATLastAssignment());
    // The last value is the one held before the assignment, here the 0 of a new item.
    EXPECT_EQ(item->LastValue(), 0);
    EXPECT_TRUE(item->ValueChanged()); // differs from the saved value
    // A listener on a number item is called twice for one assignment and has to cope with hearing
    // of the same value again.
    EXPECT_EQ(log.Count("value"), 2);

    // Emptied so that the next check sees the refused assignment alone.
    log.Entries.clear();
    EXPECT_FALSE(item->AssignNewValue(2.5));
    EXPECT_TRUE(log.Entries.empty());
    EXPECT_TRUE(item->ValueChangedATLastAssignment()); // keeps its state

    // Text items tell once.
    auto text = CreateOwned<TStringParamItem>(nullptr, 2);
    TItemLog textLog(text.get());
    EXPECT_TRUE(text->AssignNewValue(QStringLiteral("abc")));
    EXPECT_EQ(textLog.Count("value"), 1);
    EXPECT_FALSE(text->AssignNewValue(QStringLiteral("abc")));
    EXPECT_EQ(textLog.Count("value"), 1);
}

TEST(SecondModelItemTest, AValueOutsideTheLimitsIsTakenAsInvalidOrRefused)
{
    auto item = CreateOwned<TIntegerParamItem>(nullptr, 1);
    // The guard against wrong values is still off in this first half, so limits mark a value as
    // invalid but do not keep it out.
    LimitTo(item.get(), 0, 10);
    item->SetValue(5);
    EXPECT_TRUE(item->ValueValid());

    item->SetValue(20);
    EXPECT_EQ(item->Value(), 20);
    EXPECT_FALSE(item->ValueValid());
    EXPECT_FALSE(item->ValueOkValid());
    EXPECT_EQ(item->ModificationStates(), pMSt_Invalid);

    // Back to a valid value before the guard goes on, since switching it on over an invalid value
    // sends a notice of its own, as the end of this test shows.
    item->SetValue(5);
    item->SetDisabledWrongValueAssigment(true);
    TItemLog log(item.get());
    // A refusal leaves everything untouched: value, text and listeners.
    EXPECT_FALSE(item->AssignNewValue(20));
    EXPECT_EQ(item->Value(), 5);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("0005"));
    EXPECT_TRUE(log.Entries.empty());

    // The possibility test assigns nothing; whole kinds test the truncation, texts in the user's format.
    EXPECT_TRUE(item->NewValueIsPossibleAssignIn(10.9));
    // 10.9 is cut to 10 and just meets the maximum, while 11.0 stays 11 and fails. A text that is
    // not a number is answered with false as well, not with an error.
    EXPECT_FALSE(item->NewValueIsPossibleAssignIn(11.0));
    EXPECT_TRUE(item->NewValueIsPossibleAssignIn(QStringLiteral("7")));
    EXPECT_FALSE(item->NewValueIsPossibleAssignIn(QStringLiteral("seven")));
    EXPECT_FALSE(item->NewValueIsPossibleAssignIn(Byte(200)));
    EXPECT_EQ(item->Value(), 5);

    // Switching the guard on re-checks an invalid value and reports it.
    auto other = CreateOwned<TFloatParamItem>(nullptr, 2);
    LimitTo(other.get(), 0, 1);
    other->SetValue(3);
    // The log is attached after the invalid 3 is in place, so the single entry comes from the
    // guard being switched on.
    TItemLog otherLog(other.get());
    other->SetDisabledWrongValueAssigment(true);
    EXPECT_EQ(otherLog.Count("changed"), 1);
}

TEST(SecondModelItemTest, RestorePointsAndTheModificationState)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    item->SetDefaultValue(1);
    item->SetValue(2);
    item->SetValueOkSaved();
    EXPECT_EQ(item->SavedValue(), 2);
    // ValueChanged compares with the saved value, not with the previous one: 2 was just saved, so
    // nothing counts as changed although the default is 1.
    EXPECT_FALSE(item->ValueChanged());
    EXPECT_EQ(item->ModificationStates(), pMSt_NoIndication);

    item->SetValue(3);
    EXPECT_EQ(item->ModificationStates(), pMSt_Modified);
    // Two steps back in a row swap back and forth.
    item->SetValueToLast();
    EXPECT_EQ(item->Value(), 2);
    // The first step back made 3 the last value, so the second step returns to it.
    item->SetValueToLast();
    EXPECT_EQ(item->Value(), 3);

    item->SetValueToDefault();
    EXPECT_EQ(item->Value(), 1);
    item->SetValueToSaved();
    EXPECT_EQ(item->Value(), 2);
    EXPECT_FALSE(item->ValueChanged());

    item->SetValueInsecure(true);
    // The insecure mark is reported even though the value equals the saved one.
    EXPECT_EQ(item->ModificationStates(), pMSt_Insecure);

    // With its unit: the saved unit text and code come back too.
    item->SetValueUnit(QStringLiteral("m"));
    item->SetValueUnitCode(45);
    item->SetValueOkSavedWithUnit();
    EXPECT_EQ(item->SavedValueUnit(), QStringLiteral("m"));
    item->SetValue(9);
    // Number, unit text and unit code all differ from what was saved, so the restore has to bring
    // back each of the three to pass.
    item->SetValueUnit(QStringLiteral("cm"));
    item->SetValueUnitCode(48);
    item->SetValueToSavedWithUnit();
    EXPECT_EQ(item->Value(), 2);
    EXPECT_EQ(item->ValueUnit(), QStringLiteral("m"));
    EXPECT_EQ(item->ValueUnitCode(), 45);
}

TEST(SecondModelItemTest, TextsFromOutsideAreParsedInTheUsersFormat)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    // The item keeps both the number and the typed text. ValueInStr formats the number again and
    // drops the last zero, while ValueInString returns the text as it came.
    item->SetValueInStr(QStringLiteral("1.50"));
    EXPECT_EQ(item->Value(), 1.5);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("1.5"));
    EXPECT_EQ(item->ValueInString(), QStringLiteral("1.50")); // as typed
    item->SetValueInStr(QStringLiteral("not a number"));
    // A text that cannot be parsed leaves the old number in place instead of setting 0.
    EXPECT_EQ(item->Value(), 1.5);

    auto integer = CreateOwned<TIntegerParamItem>(nullptr, 2);
    integer->SetValueInStr(QStringLiteral("-7.9"));
    // The fraction is cut towards zero, so -7.9 becomes -7 and not -8.
    EXPECT_EQ(integer->Value(), -7);

    // Default and saved texts act only on a differing, parsable text.
    integer->SetSavedValueInStr(QStringLiteral("12"));
    EXPECT_EQ(integer->SavedValue(), 12);
    integer->SetSavedValueInStr(QStringLiteral("x"));
    EXPECT_EQ(integer->SavedValue(), 12);

    // A text item's number is its text; a value given as a number is written with the item's format.
    auto text = CreateOwned<TStringParamItem>(nullptr, 3);
    double number = 0;
    // An empty text has no number, so the call reports failure and the caller must look at the
    // result before using the number.
    EXPECT_FALSE(text->ReadValueAsDouble(number));
    EXPECT_TRUE(text->WriteValueAsDouble(2.25));
    EXPECT_EQ(text->Value(), QStringLiteral("2.25"));
    EXPECT_TRUE(text->ReadValueAsDouble(number));
    EXPECT_EQ(number, 2.25);
}

TEST(SecondModelItemTest, AUnitCodeConvertsOnlyWithBothFlagsAndTheConverterDecides)
{
    auto converter = CreateOwned<TFakeLengthConverter>(nullptr);
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    item->SetValueConverterComp(converter.get());
    item->SetValueUnitCode(TFakeLengthConverter::Metre);
    item->SetValue(2);
    // Saves 2 metres as the reference against which the later unit changes count as a change.
    item->SetValueOkSavedWithUnit();

    // By default a new code only relabels the number.
    item->SetValueUnitCode(TFakeLengthConverter::Centimetre);
    EXPECT_EQ(item->Value(), 2);
    // The converter was not even asked, so the number stayed because conversion is off and not
    // because the converter declined.
    EXPECT_TRUE(converter->Asked.empty());

    // The code goes back to metres before conversion is switched on. In the other order this step
    // would itself convert the number, and the test would no longer start from 2 metres.
    item->SetValueUnitCode(TFakeLengthConverter::Metre);
    item->SetAutoValueConvertOnByUnitCode(true);
    TItemLog log(item.get());
    item->SetValueUnitCode(TFakeLengthConverter::Centimetre);
    EXPECT_DOUBLE_EQ(item->Value(), 200);
    // A conversion changes both value and unit but still sends a single unit notice.
    EXPECT_EQ(log.Count("unit"), 1);
    EXPECT_TRUE(item->ValueChanged()); // the unit differs from the saved unit

    // The collection's switch can forbid it; a code the converter does not know relabels.
    item->SetAutoValueConvertEnabledByUnitCode(false);
    item->SetValueUnitCode(TFakeLengthConverter::Millimetre);
    EXPECT_DOUBLE_EQ(item->Value(), 200);
    item->SetAutoValueConvertEnabledByUnitCode(true);
    // Code 7 is unknown to the fake converter. The number stays 200, and the new code is accepted
    // all the same.
    item->SetValueUnitCode(7);
    EXPECT_DOUBLE_EQ(item->Value(), 200);
    EXPECT_EQ(item->ValueUnitCode(), 7);

    // A converted value the limits refuse leaves the number under the new code.
    item->SetValueUnitCode(TFakeLengthConverter::Metre);
    // The code before was the unknown 7, so going to metres converted nothing; the number is now
    // set to 2 for a fresh start.
    item->SetValue(2);
    LimitTo(item.get(), 0, 100);
    item->SetDisabledWrongValueAssigment(true);
    // 2 metres would be 200 centimetres, above the maximum of 100. The guard refuses the number,
    // but the new code is still set, so number and unit no longer describe the same length as
    // before.
    item->SetValueUnitCode(TFakeLengthConverter::Centimetre);
    EXPECT_EQ(item->Value(), 2);
    EXPECT_EQ(item->ValueUnitCode(), TFakeLengthConverter::Centimetre);

    // Inside an update the conversion waits, unless the item is told otherwise.
    item->SetDisabledWrongValueAssigment(false);
    // With the guard off a converted 200 would be accepted in spite of the limit. A value that
    // stays 2 below therefore shows that no conversion took place.
    item->SetValueUnitCode(TFakeLengthConverter::Metre);
    // Conversion is on during the change back to metres, so the number has to be set again to
    // start from 2.
    item->SetValue(2);
    item->BeginUpdate();
    item->SetValueUnitCode(TFakeLengthConverter::Centimetre);
    // Ending the update does not make up for the conversion: the number stays 2 under the
    // centimetre code.
    item->EndUpdate();
    EXPECT_EQ(item->Value(), 2);
}

TEST(SecondModelItemTest, UnitTextsFollowTheTableOnceSwitchedOn)
{
    auto table = CreateOwned<TLengthUnitTable>(nullptr);
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    item->SetUnitCodeTableComp(table.get());
    item->SetValueUnit(QStringLiteral("yard"));
    item->SetAutoValueUnitByValueUnitCodeOn(true);
    EXPECT_EQ(item->ValueUnit(), QStringLiteral("yard")); // switching on changes nothing

    // Once the text follows the code, a text set by hand is turned down and the present one stays
    // until a known code arrives.
    item->SetValueUnit(QStringLiteral("inch"));
    EXPECT_EQ(item->ValueUnit(), QStringLiteral("yard")); // refused
    item->SetValueUnitCode(TFakeLengthConverter::Centimetre);
    EXPECT_EQ(item->ValueUnit(), QStringLiteral("cm"));
    item->SetValueUnitCode(99);
    EXPECT_EQ(item->ValueUnit(), QStringLiteral("cm")); // not in the table

    item->SetDefaultValueUnitCode(TFakeLengthConverter::Metre);
    EXPECT_EQ(item->DefaultValueUnit(), QStringLiteral("m"));
    // The saved unit had no text before, so the unknown code leaves it empty. The current unit
    // above kept its earlier text for the same code.
    item->SetSavedValueUnitCode(99);
    EXPECT_EQ(item->SavedValueUnit(), QString());

    // An invisible unit reads empty but is still there.
    item->SetValueUnitVisible(false);
    // Hiding affects the ordinary getter; GetValueUnitForced still reads the stored text, so
    // nothing is lost while the unit is invisible.
    EXPECT_EQ(item->ValueUnit(), QString());
    EXPECT_EQ(item->GetValueUnitForced(), QStringLiteral("cm"));
}

TEST(SecondModelItemTest, TextItemsKeepTheirLengthAndTheCharactersTheirLimitsAllow)
{
    auto item = CreateOwned<TStringParamItem>(nullptr, 1);
    // The maximum applies to later assignments as well: the twelve letters below are cut to the
    // first eight.
    item->SetStrMaxLength(8);
    item->SetValue(QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(item->Value(), QStringLiteral("ABCDEFGH"));
    // A shorter maximum cuts the present text.
    item->SetStrMaxLength(3);
    EXPECT_EQ(item->Value(), QStringLiteral("ABC"));

    auto checked = CreateOwned<TStringParamItem>(nullptr, 2);
    auto* range = static_cast<TStringParamMaxMinLimitItem*>(checked->MaxMinValueLimit1());
    // The range runs by character code. Digits, the space and the hyphen lie below 'A', so "a1-b
    // 2C" is reduced to "abC".
    range->SetMinValue(QLatin1Char('A'));
    range->SetMaxValue(QLatin1Char('z'));
    range->SetMinValueCheckOn(true);
    range->SetMaxValueCheckOn(true);
    EXPECT_TRUE(checked->SetValueWithCheck(QStringLiteral("a1-b 2C")));
    EXPECT_EQ(checked->Value(), QStringLiteral("abC"));
    // With the guard on, a text outside the limits as a whole is refused.
    checked->SetDisabledWrongValueAssigment(true);
    // Without the guard the "!" would be dropped from the text; with it the whole text is refused
    // and the "x" is not taken either.
    EXPECT_FALSE(checked->SetValueWithCheck(QStringLiteral("x!")));
    EXPECT_EQ(checked->Value(), QStringLiteral("abC"));
    // The text equals the present one and the call still returns true, unlike AssignNewValue,
    // which answers an equal value with false.
    EXPECT_TRUE(checked->SetValueWithCheck(QStringLiteral("abC")));
}

TEST(SecondModelItemTest, TheSelectedValueNameListAndItsEntries)
{
    auto item = CreateOwned<TIntegerParamItem>(nullptr, 1);
    TValueNameLists* table = item->ValueNameListsTable();
    TValueNameList* list = table->Add()->ValueNameList();
    // A list is found by its group first and then by its position within that group. This one is
    // the single list of group 2.
    list->SetGroupID(2);
    TValueNameListItem* entry = list->Add();
    entry->SetValue(1);
    entry->SetCaption(QStringLiteral("cm"));
    entry->SetCode(48);

    EXPECT_EQ(item->SelectedValueNameListsItem(), nullptr); // group 0 has no list
    item->SetSelectedValueNameListGroupIndex(2);
    // Stops the test if the selection failed, as the lookups below depend on the selected list.
    ASSERT_EQ(item->SelectedValueNameList(), list);
    item->SetValue(1);
    EXPECT_EQ(item->GetNameFromSelectedVNListBySelfValue(), QStringLiteral("cm"));
    EXPECT_EQ(item->GetCodeFromSelectedVNListBySelfValue(), 48);
    // A value without an entry gives an empty name.
    EXPECT_EQ(item->GetNameFromSelectedVNListByValue(5), QString());
    // Group 2 holds one list, at index 0. An index past the end or below zero selects nothing and
    // gives null.
    item->SetSelectedValueNameListIndex(1);
    EXPECT_EQ(item->SelectedValueNameListsItem(), nullptr);
    item->SetSelectedValueNameListIndex(-1);
    EXPECT_EQ(item->SelectedValueNameListsItem(), nullptr);
}

TEST(SecondModelItemTest, TheFirstAcceptableValueComesFromTheLimitsOrElseTheSavedValue)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    LimitTo(item.get(), 3, 8);
    item->SetValue(20);
    item->SetValueToFirstLimitOkValueWithUnit();
    // 20 is outside 3 to 8, and the first value the limits accept is their minimum.
    EXPECT_EQ(item->Value(), 3);
    EXPECT_TRUE(item->ValueValid());

    // No limit offers one: the saved value comes back.
    auto plain = CreateOwned<TFloatParamItem>(nullptr, 2);
    // A new item brings limit entries with it. They are removed so that no limit can offer a
    // value.
    plain->ValueLimits()->DelAllItems();
    plain->SetValue(4);
    plain->SetValueToFirstLimitOkValueWithUnit();
    // Nothing was saved in this item, so its saved value is still 0 and replaces the 4.
    EXPECT_EQ(plain->Value(), 0);
}

TEST(SecondModelItemTest, CopyingAnItemTakesItsValuesAndSettings)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    auto source = CreateOwned<TFloatParamItem>(nullptr, 7);
    source->SetCaption(QStringLiteral("Level"));
    source->SetParameterNumberID(12);
    source->SetDecimalNum(2);
    source->SetValue(1.25);
    source->SetSavedValue(1);
    source->SetValueUnit(QStringLiteral("m"));
    source->SetSecurityLevel(0xC0FF);
    LimitTo(source.get(), 0, 2);
    source->DependenceSettings()->EnabledDependenceSettings()->SetDependenceParamItemID(3);

    auto dest = CreateOwned<TFloatParamItem>(nullptr, 1);
    // Assign also takes over the ID, so the destination changes from 1 to 7. In a collection,
    // where items are found by ID, a caller has to keep this in mind.
    dest->Assign(source.get());
    EXPECT_EQ(dest->ParameterID(), 7);
    EXPECT_EQ(dest->Caption(), QStringLiteral("Level"));
    EXPECT_EQ(dest->ParameterNumberID(), 12);
    EXPECT_EQ(dest->Value(), 1.25);
    // The last value becomes the copied current value, not the source's own last value, which was
    // 0. A step back in the copy therefore stays at 1.25.
    EXPECT_EQ(dest->LastValue(), 1.25);
    EXPECT_EQ(dest->SavedValue(), 1);
    EXPECT_EQ(dest->ValueInStr(), QStringLiteral("1.25"));
    EXPECT_EQ(dest->ValueUnit(), QStringLiteral("m"));
    EXPECT_EQ(dest->SecurityLevel(), 0xC0FF);
    EXPECT_TRUE(dest->ValueLimits()->IsAnyCheckOn());
    EXPECT_EQ(dest->DependenceSettings()->EnabledDependenceSettings()->DependenceParamItemID(), 3);
    // The copy keeps the difference between 1.25 and the saved 1, so it counts as changed like its
    // source.
    EXPECT_TRUE(dest->ValueChanged());
    EXPECT_EQ(dest->GetDisplayName(), QStringLiteral("P12_Level (PID=7)"));

    auto segment = CreateOwned<TByteParamItem>(nullptr, 4);
    segment->SetParameterNumberID(3);
    segment->SetParameterSegmentedType(pst_SegmentedB);
    segment->SetCaption(QStringLiteral("mode"));
    // The parameter number is padded to two digits, and the segment letter stands between the
    // number and the caption.
    EXPECT_EQ(segment->GetDisplayName(), QStringLiteral("P03_B_mode (PID=4)"));
    // An item with neither a parameter number nor a caption has no display name.
    EXPECT_EQ(CreateOwned<TByteParamItem>(nullptr, 5)->GetDisplayName(), QString());
}

TEST(SecondModelItemTest, SettersTellOnlyDifferingValuesAndBracketsTellOnce)
{
    auto item = CreateOwned<TByteParamItem>(nullptr, 1);
    TItemLog log(item.get());
    item->SetCaption(QStringLiteral("a"));
    item->SetCaption(QStringLiteral("a"));
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"changed"}));

    log.Entries.clear();
    item->SetEnabled(false);
    item->SetSelected(true);
    // The general notice comes first and the one for the particular property follows it.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"changed", "enabled", "changed", "selected"}));

    log.Entries.clear();
    item->BeginUpdate();
    item->SetUsed(true);
    item->SetChecked(true);
    item->SetValue(3);
    // Three setters have run by now, and the general notice is still held back. It is sent when
    // the bracket ends, one time for all of them.
    EXPECT_EQ(log.Count("changed"), 0);
    item->EndUpdate();
    EXPECT_EQ(log.Count("changed"), 1);
}

} // namespace SecondModelItemTestFile
