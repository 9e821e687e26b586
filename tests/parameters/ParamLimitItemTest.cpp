/*
 * Checks value limits on float, integer, byte, text and version values, and the functions that
 * move a limit's bound to another item's value. Limits are made by a collection, which either a
 * parameter item supplies or the test creates alone; each test sets bounds and switches first,
 * then asks whether a value passes. Length conversions go through a fake converter that records
 * each request in a list, so a test can check how often it was asked as well as the answer. That
 * list has to be cleared after setup, because setting up a limit can itself cause requests. The
 * dependence tests pair a source item, whose value is read, with a target item, whose limits are
 * moved.
 */
#include "parameters/ParamLimitItem.h"
#include "parameters/ParameterHolderV3.h"
#include "support/FakeLengthConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Length = TFakeLengthConverter;
// Comparisons such as < and > with a NaN are false, so a check that only rejects values above the
// maximum or below the minimum would let it pass. The cases using it expect a refusal.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A floating parameter item whose value limits can convert lengths.
struct LengthItem
{
    // Declared before the item, so it is destroyed after it: members go in reverse order, and the
    // item holds a plain pointer to this converter.
    TOwnedPtr<Length> converter = CreateOwned<Length>(nullptr);
    TOwnedPtr<TFloatParamItem> item = CreateOwned<TFloatParamItem>(nullptr, 1);

    LengthItem() { item->SetValueConverterComp(converter.get()); }
    TFloatParamMaxMinEqLimitItems* Limits() const { return item->ValueLimits(); }
    // The cast is unchecked. It relies on a float item's collection building float limits, so this
    // helper must not be pointed at another item type.
    TFloatParamMaxMinLimitItem* NewLimit() const { return static_cast<TFloatParamMaxMinLimitItem*>(Limits()->Add()); }
    TFloatParamEqualLimitItem* NewEqual() const
    {
        return static_cast<TFloatParamEqualLimitItem*>(Limits()->AddEqual());
    }
};

} // namespace

TEST(ValueLimitItemTest, NumericBoundsIncludeTheirEnds)
{
    struct Case
    {
        const char* name;
        // When equal is set, the limit is an equal item and both bounds hold the same number;
        // otherwise maxOn and minOn decide which ends of a range are tested at all.
        bool equal, maxOn, minOn;
        double max, min, value;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"0..10 at 0", false, true, true, 10, 0, 0, true},
        {"0..10 at 10", false, true, true, 10, 0, 10, true},
        {"0..10 above", false, true, true, 10, 0, 10.0001, false},
        {"0..10 below", false, true, true, 10, 0, -0.0001, false},
        {"max 10 at 10", false, true, false, 10, 0, 10, true},
        {"max 10 far below", false, true, false, 10, 0, -1e9, true},
        {"max 10 above", false, true, false, 10, 0, 10.0001, false},
        {"min 0 far above", false, false, true, 10, 0, 1e9, true},
        {"min 0 below", false, false, true, 10, 0, -0.0001, false},
        {"equal 5 at 5", true, true, true, 5, 5, 5, true},
        {"equal 5 just above", true, true, true, 5, 5, 5.0000001, false},
        {"no check", false, false, false, 10, 0, 1e9, true},
        {"no number", false, true, true, 10, 0, kNaN, false},
        {"no number, equal", true, true, true, 5, 5, kNaN, false},
    };
    LengthItem p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds a further limit to the same item, so limits pile up there, but a case
        // asks only the one it has just made and starts from that limit's initial switches.
        TNumTypeMaxMinLimitItem* limit = c.equal ? static_cast<TNumTypeMaxMinLimitItem*>(p.NewEqual()) : p.NewLimit();
        limit->SetMaxValueCheckOn(c.maxOn);
        limit->SetMinValueCheckOn(c.minOn);
        limit->SetMaxValueInFloat(c.max);
        // An equal item needs one call only, because either setter fills both bounds: with "equal
        // 5 at 5" the maximum of 5 has already set the minimum to 5.
        if (!c.equal)
            limit->SetMinValueInFloat(c.min);
        EXPECT_EQ(limit->CheckValueInLimit(c.value, Byte(0)), c.expected);
        // Reports the result of the latest check, so it has to be read here, before the limit is
        // asked again with the master switch off.
        EXPECT_EQ(limit->IsValueCheckOkAtLast(), c.expected);
        // The master switch lets everything through.
        limit->SetLimitCheckOnEnabled(false);
        EXPECT_TRUE(limit->CheckValueInLimit(c.value, Byte(0)));
    }
}

TEST(ValueLimitItemTest, UnitCodesWithoutConversionMustMatchTheCheckedBounds)
{
    LengthItem p;
    TFloatParamMaxMinLimitItem* limit = p.NewLimit();
    limit->SetMaxValueCheckOn(true);
    limit->SetMaxValue(10.0);
    limit->SetMaxValueUnitCode(Length::Metre);
    limit->SetMinValueUnitCode(Length::Centimetre); // its check is off, so its code does not count
    limit->SetCheckUnitCodeOn(true);
    limit->SetAutoConvertAtUnitCodeOn(false);
    p.converter->Asked.clear(); // the item re-checked its own value while the limit was set up

    // Passes because 5 carries the maximum's code and lies under 10. The minimum's centimetre code
    // would refuse it, but that bound is not being checked.
    EXPECT_TRUE(limit->IsValueInLimit(5, Length::Metre));
    EXPECT_FALSE(limit->IsValueInLimit(5, Length::Centimetre)); // whatever the number
    // Half a millimetre is far below ten metres, yet it is refused: with conversion off the codes
    // are compared for equality and the size of the number cannot make up for a mismatch.
    EXPECT_FALSE(limit->IsValueInLimit(0.5, Length::Millimetre));
    limit->SetMinValueCheckOn(true);
    EXPECT_FALSE(limit->IsValueInLimit(5, Length::Metre)); // now the minimum's code must match too
    // An empty list shows that none of the checks above turned to the converter, not even those
    // with differing codes.
    EXPECT_TRUE(p.converter->Asked.empty());

    // Without unit codes the codes are ignored.
    limit->SetCheckUnitCodeOn(false);
    // Code 200 matches neither bound, but only the bare number 5 is compared now.
    EXPECT_TRUE(limit->IsValueInLimit(5, Byte(200)));
}

TEST(ValueLimitItemTest, WithConversionTheValueIsConvertedOnceToEachBoundsCode)
{
    LengthItem p;
    TFloatParamMaxMinLimitItem* limit = p.NewLimit();
    // Conversion is already on in a new limit, so switching on the unit code check is enough here;
    // the previous test had to turn conversion off explicitly.
    limit->SetCheckUnitCodeOn(true);
    limit->SetMaxValueCheckOn(true);
    limit->SetMinValueCheckOn(true);
    limit->SetMaxValueUnitCode(Length::Metre);
    limit->SetMaxValue(10.0);
    limit->SetMinValueUnitCode(Length::Millimetre);
    limit->SetMinValue(500.0);
    p.converter->Asked.clear();

    EXPECT_TRUE(limit->IsValueInLimit(200, Length::Centimetre)); // 2 m, 2000 mm
    // Each pair is the value's code followed by the bound's code: centimetre 48 to metre 45 for
    // the maximum, then 48 to millimetre 49 for the minimum. Comparing the whole list fixes the
    // order and allows no repeated request.
    EXPECT_EQ(p.converter->Asked, (std::vector<std::pair<Word, Word>>{{48, 45}, {48, 49}}));
    EXPECT_FALSE(limit->IsValueInLimit(40, Length::Centimetre));   // 400 mm is below 500 mm
    EXPECT_FALSE(limit->IsValueInLimit(1100, Length::Centimetre)); // 11 m
    EXPECT_FALSE(limit->IsValueInLimit(2, Byte(7)));               // a code the converter does not know

    // One bound: the value is converted to that bound's code only; equal codes need no converter.
    limit->SetMinValueCheckOn(false);
    p.converter->Asked.clear();
    EXPECT_TRUE(limit->IsValueInLimit(9, Length::Metre));
    EXPECT_TRUE(p.converter->Asked.empty());

    // The value is converted to the equal value's code before comparing: 100 cm becomes 1 m and
    // matches, while 101 cm becomes 1.01 m and does not.
    TFloatParamEqualLimitItem* equal = p.NewEqual();
    equal->SetCheckUnitCodeOn(true);
    equal->SetLimitCheckOn(true);
    equal->SetEqualValue(1);
    equal->SetEqualValueUnitCode(Length::Metre);
    EXPECT_TRUE(equal->IsValueInLimit(100, Length::Centimetre));
    EXPECT_FALSE(equal->IsValueInLimit(101, Length::Centimetre));

    // A limit outside a parameter item has no converter: other codes fail, equal ones pass.
    auto lone = CreateOwned<TFloatParamMaxMinEqLimitItems>(nullptr);
    auto* orphan = static_cast<TFloatParamMaxMinLimitItem*>(lone->Add());
    // The copy brings over the maximum of 10 m, the unit code check and the minimum check that is
    // now off. So 200 cm would fit as 2 m, and is refused only because nothing can convert it.
    orphan->Assign(limit);
    EXPECT_FALSE(orphan->IsValueInLimit(200, Length::Centimetre));
    EXPECT_TRUE(orphan->IsValueInLimit(2, Length::Metre));
}

TEST(ValueLimitItemTest, ABoundFromAValueInAnotherUnit)
{
    LengthItem p;
    TFloatParamMaxMinLimitItem* limit = p.NewLimit();
    limit->SetMaxValue(7.0);
    limit->SetMaxValueUnitCode(Length::Centimetre);

    // Without unit codes the value is taken as it stands.
    EXPECT_TRUE(limit->SetMaxValue(2.0, Length::Metre));
    // Only the number is replaced. The bound's code is still centimetre, which is why the same
    // call below gives 200 once unit codes are checked.
    EXPECT_EQ(limit->MaxValue(), 2.0);
    // With conversion it is converted to the bound's code; a failed conversion keeps the bound.
    limit->SetCheckUnitCodeOn(true);
    EXPECT_TRUE(limit->SetMaxValue(2.0, Length::Metre));
    EXPECT_EQ(limit->MaxValue(), 200.0);
    // Code 7 cannot be converted, so the call reports false and the 200 must survive. A caller has
    // to look at the result to know whether the bound moved.
    EXPECT_FALSE(limit->SetMaxValue(3.0, Byte(7)));
    EXPECT_EQ(limit->MaxValue(), 200.0);
    // Without conversion the code must be the bound's.
    limit->SetAutoConvertAtUnitCodeOn(false);
    EXPECT_FALSE(limit->SetMaxValue(3.0, Length::Metre));
    // A whole number is accepted as well, and since its code equals the bound's it is stored
    // without conversion.
    EXPECT_TRUE(limit->SetMaxValue(Integer(3), Length::Centimetre));
    EXPECT_EQ(limit->MaxValue(), 3.0);
}

TEST(ValueLimitItemTest, EqualItemsWriteBothBounds)
{
    LengthItem p;
    TFloatParamEqualLimitItem* equal = p.NewEqual();
    // Writing through the minimum must also change the equal value, since an equal item keeps both
    // ends the same whichever setter is used. The unit code and the check switch below follow the
    // same rule.
    equal->SetMinValueInFloat(4.5);
    EXPECT_EQ(equal->EqualValue(), 4.5);
    equal->SetMaxValueUnitCode(Length::Millimetre);
    EXPECT_EQ(equal->MinValueUnitCode(), Length::Millimetre);
    equal->SetLimitCheckOn(true);
    EXPECT_TRUE(equal->MaxValueCheckOn() && equal->MinValueCheckOn());

    // On a max/min item the equal unit code and the check switch do nothing.
    TFloatParamMaxMinLimitItem* range = p.NewLimit();
    range->SetEqualValueUnitCode(Length::Metre);
    range->SetLimitCheckOn(true);
    // The code is still the initial 0 and the switch still reads off. Code that holds a range must
    // therefore use the separate maximum and minimum setters.
    EXPECT_EQ(range->MaxValueUnitCode(), 0);
    EXPECT_FALSE(range->LimitCheckOn());
}

TEST(ValueLimitItemTest, WholeNumberAndByteBoundsReadTruncatedWithinTheirRange)
{
    auto integers = CreateOwned<TIntegerParamMaxMinEqLimitItems>(nullptr);
    auto* whole = static_cast<TIntegerParamMaxMinLimitItem*>(integers->Add());
    whole->SetMinValue(-5);
    // The largest Integer has to come back unchanged, so whatever holds the bound must keep it
    // without rounding.
    whole->SetMaxValue(std::numeric_limits<Integer>::max());
    EXPECT_EQ(whole->MinValue(), -5);
    EXPECT_EQ(whole->MaxValue(), std::numeric_limits<Integer>::max());
    // Truncation goes towards zero: -2.9 reads as -2, where rounding down would give -3.
    whole->SetMaxValueInFloat(-2.9);
    EXPECT_EQ(whole->MaxValue(), -2);
    // The read has to limit the number before casting it, because in C++ converting a double that
    // does not fit the integer type is undefined behaviour. 1e12 therefore reads as the largest
    // Integer.
    whole->SetMaxValueInFloat(1e12); // a dependence may move a bound beyond the type
    EXPECT_EQ(whole->MaxValue(), std::numeric_limits<Integer>::max());

    auto bytes = CreateOwned<TByteParamMaxMinEqLimitItems>(nullptr);
    auto* byte = static_cast<TByteParamMaxMinLimitItem*>(bytes->Add());
    byte->SetMaxValueInFloat(300); // reads 255, not the low byte 44
    EXPECT_EQ(byte->MaxValue(), 255);
    // A negative bound reads as 0. Keeping only the low byte of -4 would give 252 and turn a very
    // low minimum into a very high one.
    byte->SetMinValueInFloat(-4);
    EXPECT_EQ(byte->MinValue(), 0);
    byte->SetMaxValueCheckOn(true);
    EXPECT_TRUE(byte->IsValueInLimit(Byte(255), Byte(0)));
}

TEST(ValueLimitItemTest, TextLimitsTestEveryCharacter)
{
    struct Case
    {
        const char* text;
        // The expected answers with both checks on, with the maximum alone and with the minimum
        // alone. "abc123" passes the maximum alone because its digits lie below "z", and fails
        // once the minimum counts. The empty text passes throughout, as it has no character that
        // could break a bound.
        bool bothOk, maxOnlyOk, minOnlyOk;
    };
    const std::vector<Case> cases = {
        {"Hello", true, true, true}, {"Hello1", false, true, false},                            // digits lie below "A"
        {"", true, true, true},      {"abc123", false, true, false}, {"~", false, false, true}, // above "z"
    };
    auto limits = CreateOwned<TStringParamMaxMinEqLimitItems>(nullptr);
    auto* limit = static_cast<TStringParamMaxMinLimitItem*>(limits->Add());
    // The initial bounds are single characters and span "A" to "z", which also takes in the few
    // signs that lie between "Z" and "a" in the character table.
    EXPECT_EQ(limit->MaxValue(), QChar(u'z'));
    EXPECT_EQ(limit->MinValue(), QChar(u'A'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        // Both checks are switched on afresh because all cases share one limit and the previous
        // case leaves the maximum check off.
        limit->SetMaxValueCheckOn(true);
        limit->SetMinValueCheckOn(true);
        EXPECT_EQ(limit->IsValueInLimit(text), c.bothOk);
        limit->SetMinValueCheckOn(false);
        EXPECT_EQ(limit->IsValueInLimit(text), c.maxOnlyOk);
        limit->SetMaxValueCheckOn(false);
        limit->SetMinValueCheckOn(true);
        EXPECT_EQ(limit->IsValueInLimit(text), c.minOnlyOk);
        limit->SetLimitCheckOnEnabled(false);
        EXPECT_TRUE(limit->IsValueInLimit(text));
        // Restored for the next case, which would otherwise see every text accepted.
        limit->SetLimitCheckOnEnabled(true);
    }

    auto* equal = static_cast<TStringParamEqualLimitItem*>(limits->AddEqual());
    equal->SetEqualValue(QStringLiteral("Hello"));
    EXPECT_TRUE(equal->IsValueInLimit(QStringLiteral("anything"))); // no check yet
    // From here the whole text is compared, with upper and lower case kept apart. Unlike a range,
    // an equal limit refuses the empty text unless that is its value.
    equal->SetLimitCheckOn(true);
    EXPECT_TRUE(equal->IsValueInLimit(QStringLiteral("Hello")));
    EXPECT_FALSE(equal->IsValueInLimit(QStringLiteral("hello")));
    EXPECT_FALSE(equal->IsValueInLimit(QString()));
}

TEST(ValueLimitItemTest, FirstAcceptableValue)
{
    struct Case
    {
        const char* name;
        bool equal, maxOn, minOn, unitCodes;
        // The expected outcome. The minimum is offered first if its check is on, then the maximum:
        // "both" gives 2 with code 49, "max only" gives 10 with code 45. With no check on there is
        // nothing to offer and the call returns false.
        bool found;
        double value;
        Byte unit;
    };
    const std::vector<Case> cases = {
        {"equal", true, true, true, true, true, 10, 45},
        {"both", false, true, true, true, true, 2, 49},
        {"max only", false, true, false, true, true, 10, 45},
        {"min only", false, false, true, true, true, 2, 49},
        {"none", false, false, false, true, false, -1, 99},
        {"codes off keep the caller's", false, true, true, false, true, 2, 99},
    };
    LengthItem p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNumTypeMaxMinLimitItem* limit = c.equal ? static_cast<TNumTypeMaxMinLimitItem*>(p.NewEqual()) : p.NewLimit();
        limit->SetCheckUnitCodeOn(c.unitCodes);
        limit->SetMaxValueInFloat(10);
        limit->SetMaxValueUnitCode(45);
        if (!c.equal) {
            limit->SetMinValueInFloat(2);
            limit->SetMinValueUnitCode(49);
        }
        limit->SetMaxValueCheckOn(c.maxOn);
        limit->SetMinValueCheckOn(c.minOn);
        limit->SetLimitCheckOnEnabled(false); // not consulted here
        // These start values appear nowhere among the bounds, so they show when an argument was
        // left untouched: "none" must keep -1 and 99, and with unit codes off the value changes
        // but the code stays 99.
        double value = -1;
        Byte unit = 99;
        EXPECT_EQ(limit->GetFirstOkValue(value, unit), c.found);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(unit, c.unit);
    }

    auto texts = CreateOwned<TStringParamMaxMinEqLimitItems>(nullptr);
    auto* text = static_cast<TStringParamMaxMinLimitItem*>(texts->Add());
    QString ok;
    EXPECT_FALSE(text->GetFirstLimitInValue(ok));
    text->SetMaxValueCheckOn(true);
    EXPECT_TRUE(text->GetFirstLimitInValue(ok));
    EXPECT_EQ(ok, QStringLiteral("z"));
    text->SetMinValueCheckOn(true);
    // With both checks on the minimum wins over the maximum, as for numbers, so the answer changes
    // from "z" to "A".
    EXPECT_TRUE(text->GetFirstLimitInValue(ok));
    EXPECT_EQ(ok, QStringLiteral("A"));
    auto* equal = static_cast<TStringParamEqualLimitItem*>(texts->AddEqual());
    equal->SetEqualValue(QStringLiteral("On"));
    // One of the two checks is enough for an equal item to offer its whole text.
    equal->SetMinValueCheckOn(true);
    EXPECT_TRUE(equal->GetFirstLimitInValue(ok));
    EXPECT_EQ(ok, QStringLiteral("On"));
}

TEST(VersionLimitItemTest, UsableAndEditableVersions)
{
    auto limits = CreateOwned<TVersionLimitMaxMinEqItems>(nullptr);
    auto* from101 = static_cast<TVersionLimitMaxMinItem*>(limits->Add());
    from101->SetMinValueCheckOn(true);
    from101->SetMinValue(101);
    EXPECT_TRUE(from101->IsValueInLimitUseable(101));
    EXPECT_TRUE(from101->IsValueInLimitEditable(101));
    // The largest unsigned 32-bit number must count as above 101. Read as a signed number it would
    // be -1 and fall below the minimum.
    EXPECT_TRUE(from101->IsValueInLimitEditable(0xFFFFFFFFu));
    EXPECT_FALSE(from101->IsValueInLimitUseable(100));
    EXPECT_FALSE(from101->IsValueInLimitEditable(100));
    // Editable needs both a version within the limit and this flag, which is on in a new limit.
    // Usable looks at the version alone, so 101 stays usable but can no longer be edited.
    from101->SetEditable(false);
    EXPECT_TRUE(from101->IsValueInLimitUseable(101));
    EXPECT_FALSE(from101->IsValueInLimitEditable(101));

    auto* only106 = static_cast<TVersionLimitEqualItem*>(limits->AddEqual());
    only106->SetEqualValue(106);
    EXPECT_EQ(only106->MinValue(), 106u);
    only106->SetLimitCheckOn(true);
    EXPECT_TRUE(only106->CheckValueInLimit(106));
    EXPECT_FALSE(only106->CheckValueInLimit(107));
    // The latest check was the one for 107, so its refusal is what is remembered.
    EXPECT_FALSE(only106->IsValueCheckOkAtLast());
}

TEST(ValueLimitItemTest, DependenceValuesAreWrittenWithAPoint)
{
    LengthItem p;
    TFloatParamMaxMinLimitItem* numeric = p.NewLimit();
    // -1 is the initial value, and the number and its text form are two views of the same setting.
    EXPECT_EQ(numeric->DependenceValueInFloat(), -1);
    EXPECT_EQ(numeric->DependenceValueInStr(), QStringLiteral("-1"));
    numeric->SetDependenceValueInFloat(2.5);
    EXPECT_EQ(numeric->DependenceValueInStr(), QStringLiteral("2.5"));
    numeric->SetDependenceValueInStr(QStringLiteral("7.25"));
    EXPECT_EQ(numeric->DependenceValueInFloat(), 7.25);
    // Text that is not a number leaves the old value in place. "2,5" is among them because only a
    // point is accepted as decimal separator, so stored settings read the same under any regional
    // setting.
    for (const char* notANumber : {"abc", "2,5", ""}) {
        numeric->SetDependenceValueInStr(QString::fromLatin1(notANumber));
        EXPECT_EQ(numeric->DependenceValueInFloat(), 7.25) << notANumber;
    }

    auto texts = CreateOwned<TStringParamMaxMinEqLimitItems>(nullptr);
    TBaseMaxMinEqLimitItem* text = texts->Add();
    text->SetDependenceValueInStr(QStringLiteral("abc"));
    EXPECT_EQ(text->DependenceValueInStr(), QStringLiteral("abc"));
    // A text limit keeps whatever it is given, and its number form is worked out from that text:
    // "abc" gives the fallback -1, "3.5" gives 3.5.
    EXPECT_EQ(text->DependenceValueInFloat(), -1);
    text->SetDependenceValueInStr(QStringLiteral("3.5"));
    EXPECT_EQ(text->DependenceValueInFloat(), 3.5);
    text->SetDependenceValueInFloat(9); // a text limit takes its value as text only
    EXPECT_EQ(text->DependenceValueInFloat(), 3.5);
    EXPECT_EQ(text->DependenceValueInStr(), QStringLiteral("3.5"));
}

TEST(ValueLimitItemTest, DisplayNamesAndCopies)
{
    LengthItem p;
    TFloatParamMaxMinLimitItem* limit = p.NewLimit(); // the fourth, after the three every item starts with
    // Indexes count from 0, so the three initial limits take 0 to 2. The display name is built
    // from this index in two digits, followed by the caption if there is one.
    EXPECT_EQ(limit->NoIndex(), 3);
    EXPECT_EQ(limit->DisplayName(), QStringLiteral("LimitItem_03"));
    limit->SetLimitCaption(QStringLiteral("Range"));
    EXPECT_EQ(limit->DisplayName(), QStringLiteral("LimitItem_03_Range"));
    auto versions = CreateOwned<TVersionLimitMaxMinEqItems>(nullptr);
    EXPECT_EQ(versions->Add()->DisplayName(), QStringLiteral("VerLItem_00"));

    limit->SetCheckUnitCodeOn(true);
    limit->SetMaxValueCheckOn(true);
    limit->SetMaxValue(12.5);
    limit->SetMinValue(-3.0);
    limit->SetMaxValueUnitCode(Length::Metre);
    limit->SetDependenceModeEnabled(true);
    limit->SetDependenceValueInFloat(4);
    TFloatParamMaxMinLimitItem* copy = p.NewLimit();
    copy->Assign(limit);
    EXPECT_EQ(copy->LimitCaption(), QStringLiteral("Range"));
    // Assign also takes over the index: the copy was added as the fifth limit but reports 3 like
    // its source. An index is therefore no sure way to tell limits apart after copying.
    EXPECT_EQ(copy->NoIndex(), 3);
    EXPECT_TRUE(copy->CheckUnitCodeOn());
    EXPECT_TRUE(copy->MaxValueCheckOn());
    EXPECT_EQ(copy->MaxValue(), 12.5);
    EXPECT_EQ(copy->MinValue(), -3.0);
    EXPECT_EQ(copy->MaxValueUnitCode(), Length::Metre);
    EXPECT_TRUE(copy->DependenceModeEnabled());
    EXPECT_EQ(copy->DependenceValueInStr(), QStringLiteral("4"));
}

// ---------------------------------------------------------------------------------------------------------
// Moving limits by another item's value

namespace {

// Holds a source item whose value is read and a target item whose limits are moved, both through
// their base type so that one helper serves every mix of value types. The converter comes first so
// that it is destroyed after the target that points to it.
struct DependencePair
{
    TOwnedPtr<Length> converter = CreateOwned<Length>(nullptr);
    TOwnedPtr<TBaseParamItem> source;
    TOwnedPtr<TBaseParamItem> target;

    // Builds both items with their own ids and gives the converter to the target alone. Item
    // values, unit codes and offset settings are left for the caller to fill in.
    template <class TSource, class TTarget>
    static DependencePair Make()
    {
        DependencePair pair;
        pair.source.reset(Create<TSource>(nullptr, 1));
        pair.target.reset(Create<TTarget>(nullptr, 2));
        pair.target->SetValueConverterComp(pair.converter.get());
        return pair;
    }
    TParamItemMaxMinEqBaseDependenceSettings* MaxSettings() const
    {
        return target->DependenceSettings()->MaxValueDependenceSettings();
    }
    // The cast yields null for a limit that is not numeric, and the tests use the result
    // unchecked, so call it only for a numeric target and an existing index.
    TNumTypeMaxMinLimitItem* Limit(int index) const
    {
        return dynamic_cast<TNumTypeMaxMinLimitItem*>(target->ValueLimits()->GetItem(index));
    }
};

} // namespace

TEST(LimitDependenceTest, AMaximumMovesToTheSourceValuePlusTheOffset)
{
    struct Case
    {
        const char* name;
        // A recipe rather than a finished pair, so every case runs on items built for it and no
        // bound moved by an earlier case remains.
        std::function<DependencePair()> make;
        TDependenceMaxMinEqOffsetValueMode mode;
        double offset;
        Byte offsetUnit;
        double expected;
    };
    auto floatSource = [](double value, Byte unit) {
        // The inner function runs only later, in the loop, when the outer parameters are gone, so
        // it has to capture value and unit by copy.
        return [=] {
            auto pair = DependencePair::Make<TFloatParamItem, TFloatParamItem>();
            static_cast<TFloatParamItem*>(pair.source.get())->SetValue(value);
            pair.source->SetValueUnitCode(unit);
            return pair;
        };
    };
    auto byteToInteger = [](Byte value) {
        return [=] {
            auto pair = DependencePair::Make<TByteParamItem, TIntegerParamItem>();
            static_cast<TByteParamItem*>(pair.source.get())->SetValue(value);
            return pair;
        };
    };
    // The offset is brought into the source's unit before it is added. With source 2 in code 45,
    // an offset of 50 in code 48 becomes 0.5 and the maximum 2.5. Code 7 does not convert, so the
    // offset counts as 0 and the maximum still moves, to 2. With the offset off, the 99 is ignored
    // and 12.5 arrives as it is. For the integer source, 7 and an offset of 2.9 give 9.
    const std::vector<Case> cases = {
        {"offset off", floatSource(12.5, 45), dpeMMEqOffsetVMode_Off, 99, 0, 12.5},
        {"byte 200 + 100 into an integer", byteToInteger(200), dpeMMEqOffsetVMode_OnWithoutUnitCode, 100, 0, 300},
        {"byte 200 - 10 (no wrap to +246)", byteToInteger(200), dpeMMEqOffsetVMode_OnWithoutUnitCode, -10, 0, 190},
        {"byte 10 + 300", byteToInteger(10), dpeMMEqOffsetVMode_OnWithoutUnitCode, 300, 0, 310},
        {"integer + truncated offset",
         [] {
             auto pair = DependencePair::Make<TIntegerParamItem, TByteParamItem>();
             static_cast<TIntegerParamItem*>(pair.source.get())->SetValue(7);
             return pair;
         },
         dpeMMEqOffsetVMode_OnWithoutUnitCode, 2.9, 0, 9},
        {"float into an integer is truncated",
         [] {
             auto pair = DependencePair::Make<TFloatParamItem, TIntegerParamItem>();
             static_cast<TFloatParamItem*>(pair.source.get())->SetValue(2.7);
             return pair;
         },
         dpeMMEqOffsetVMode_Off, 0, 0, 2},
        {"offset in its own unit", floatSource(2, 45), dpeMMEqOffsetVMode_OnWithSelfUnitCode, 50, 48, 2.5},
        {"offset that does not convert", floatSource(2, 45), dpeMMEqOffsetVMode_OnWithSelfUnitCode, 50, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DependencePair pair = c.make();
        pair.MaxSettings()->SetOffsetValueMode(c.mode);
        pair.MaxSettings()->SetOffsetValue(c.offset);
        pair.MaxSettings()->SetOffsetValueUnitCode(c.offsetUnit);
        ASSERT_TRUE(ApplyMaxDependenceToLimit(pair.source.get(), pair.target.get(), 1));
        EXPECT_EQ(pair.Limit(1)->MaxValueInFloat(), c.expected);
        // Only the maximum may move; the minimum of the same limit stays at its initial 0.
        EXPECT_EQ(pair.Limit(1)->MinValueInFloat(), 0);
    }
}

TEST(LimitDependenceTest, OffsetsInTheTargetsUnitAndTheOtherBounds)
{
    auto pair = DependencePair::Make<TFloatParamItem, TFloatParamItem>();
    static_cast<TFloatParamItem*>(pair.source.get())->SetValue(3);
    pair.source->SetValueUnitCode(Length::Metre);
    pair.target->SetValueUnitCode(Length::Millimetre);
    TParamItemMaxMinEqBaseDependenceSettings* min = pair.target->DependenceSettings()->MinValueDependenceSettings();
    // In this mode the offset is read in the target item's own unit, millimetre here, and the
    // offset's separate unit code is not needed.
    min->SetOffsetValueMode(dpeMMEqOffsetVMode_SelfParamItemUnitCode);
    min->SetOffsetValue(-100); // mm, so -0.1 m
    EXPECT_DOUBLE_EQ(GetDependenceOffsetValue(pair.target.get(), min, Length::Metre), -0.1);
    ASSERT_TRUE(ApplyMinDependenceToLimit(pair.source.get(), pair.target.get(), 2));
    // 3 m less 0.1 m. The comparison allows for rounding because 0.1 has no exact binary form.
    EXPECT_DOUBLE_EQ(pair.Limit(2)->MinValueInFloat(), 2.9);

    // Without converter the offset is taken as it stands; a mode beyond the known ones gives none.
    pair.target->SetValueConverterComp(nullptr);
    // The request for metres has no effect on the number: -100 comes back unscaled.
    EXPECT_EQ(GetDependenceOffsetValue(pair.target.get(), min, Length::Metre), -100);
    min->SetOffsetValueMode(static_cast<TDependenceMaxMinEqOffsetValueMode>(9));
    EXPECT_EQ(GetDependenceOffsetValue(pair.target.get(), min, Length::Metre), 0);
    // A missing item or missing settings count as no offset, so a caller can add the result
    // without testing for null first.
    EXPECT_EQ(GetDependenceOffsetValue(nullptr, min, 0), 0);
    EXPECT_EQ(GetDependenceOffsetValue(pair.target.get(), nullptr, 0), 0);

    // The equal form moves both bounds of the equal limit at index 0.
    ASSERT_TRUE(ApplyEqDependenceToLimit(pair.source.get(), pair.target.get()));
    // The equal form has its own offset settings, untouched here, so the -100 set for the minimum
    // plays no part and both bounds become exactly 3.
    EXPECT_EQ(pair.Limit(0)->MaxValueInFloat(), 3);
    EXPECT_EQ(pair.Limit(0)->MinValueInFloat(), 3);
}

TEST(LimitDependenceTest, WhatCannotTakeTheValueIsLeftAlone)
{
    auto pair = DependencePair::Make<TFloatParamItem, TFloatParamItem>();
    static_cast<TFloatParamItem*>(pair.source.get())->SetValue(5);
    pair.source->SetValueUnitCode(Length::Centimetre);
    // Index 0 holds the equal limit, which the maximum form does not move, and index 3 lies just
    // past the three initial limits.
    EXPECT_FALSE(ApplyMaxDependenceToLimit(pair.source.get(), pair.target.get(), 0));
    EXPECT_FALSE(ApplyMaxDependenceToLimit(pair.source.get(), pair.target.get(), 3));
    EXPECT_FALSE(ApplyMaxDependenceToLimit(nullptr, pair.target.get(), 1));
    EXPECT_FALSE(ApplyMinDependenceToLimit(pair.source.get(), nullptr, 1));

    // A bound that checks unit codes without converting refuses the source's code.
    pair.Limit(1)->SetCheckUnitCodeOn(true);
    pair.Limit(1)->SetAutoConvertAtUnitCodeOn(false);
    pair.Limit(1)->SetMaxValueUnitCode(Length::Metre);
    pair.Limit(1)->SetMaxValueInFloat(8);
    // The source's centimetre differs from the bound's metre and conversion is off, so the call
    // reports false and the 8 set above must remain.
    EXPECT_FALSE(ApplyMaxDependenceToLimit(pair.source.get(), pair.target.get(), 1));
    EXPECT_EQ(pair.Limit(1)->MaxValueInFloat(), 8);

    // Text items on either side.
    auto text = CreateOwned<TStringParamItem>(nullptr, 3);
    EXPECT_FALSE(ApplyMaxDependenceToLimit(text.get(), pair.target.get(), 2));
    EXPECT_FALSE(ApplyMaxDependenceToLimit(pair.source.get(), text.get(), 2));
    EXPECT_FALSE(ApplyEqDependenceToLimit(pair.source.get(), text.get()));

    // No equal limit at index 0.
    pair.target->ValueLimits()->Delete(0);
    EXPECT_FALSE(ApplyEqDependenceToLimit(pair.source.get(), pair.target.get()));
}

TEST(LimitDependenceTest, ValuesAsWholeNumbers)
{
    auto f = CreateOwned<TFloatParamItem>(nullptr, 1);
    auto i = CreateOwned<TIntegerParamItem>(nullptr, 2);
    auto b = CreateOwned<TByteParamItem>(nullptr, 3);
    auto s = CreateOwned<TStringParamItem>(nullptr, 4);
    // Fractions are cut towards zero, so -2.7 gives -2. A NaN gives -1, and 1e12 is held at the
    // largest Integer instead of overflowing.
    const std::vector<std::pair<double, Integer>> floats = {
        {-2.7, -2}, {2.7, 2}, {kNaN, -1}, {1e12, std::numeric_limits<Integer>::max()}};
    for (const auto& [value, expected] : floats) {
        f->SetValue(value);
        EXPECT_EQ(GetValueTruncated(f.get()), expected) << value;
    }
    i->SetValue(-7);
    b->SetValue(200);
    s->SetValue(QStringLiteral("12"));
    EXPECT_EQ(GetValueTruncated(i.get()), -7);
    EXPECT_EQ(GetValueTruncated(b.get()), 200);
    // Text is not parsed, so even "12" gives the fallback -1, and so does a null item. As -1 can
    // also be a real value, the result alone does not show whether there was a number to read.
    EXPECT_EQ(GetValueTruncated(s.get()), -1);
    EXPECT_EQ(GetValueTruncated(nullptr), -1);
}
