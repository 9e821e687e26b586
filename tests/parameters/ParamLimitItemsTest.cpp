/*
 * Exercises the limit collections that a parameter item owns for its values and its versions:
 * which values they let through, how a selected dependence value narrows the items consulted, how
 * changes reach the owner, and how a collection survives being written to XML and read back. The
 * behaviour tests fill a collection, query it and then look at the state the query left behind,
 * such as the index of the last refusing item. The XML tests pass through Written and Read, so two
 * collections are mostly compared as the bytes of their elements. For broken input, Damaged alters
 * one attribute of a good element, and the target must write the same bytes before and after the
 * refused read.
 */
#include "parameters/ParamLimitItem.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <limits>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace ParamLimitItemsTestFile {

namespace {

// A range limit with its checks on (or only the given ones).
template <class TLimits>
TNumTypeMaxMinLimitItem* AddRange(TLimits* aLimits, double aMin, double aMax)
{
    // The cast is unchecked, so TLimits must be a collection whose Add creates a numeric range
    // item. Setting the bounds as floating numbers lets one helper serve the byte, integer and
    // float collections alike.
    auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(aLimits->Add());
    limit->SetMinValueInFloat(aMin);
    limit->SetMaxValueInFloat(aMax);
    // An added item starts with both checks off, and its bounds refuse nothing until these are
    // set.
    limit->SetMinValueCheckOn(true);
    limit->SetMaxValueCheckOn(true);
    return limit;
}

// A parameter item whose value limits are empty, so that a test builds exactly the limits it means.
template <class TItem>
TOwnedPtr<TItem> ItemWithoutLimits()
{
    // A new item already brings three value limits, an equal one followed by two ranges. Left in
    // place they would shift the indices the tests compare and could take part in the answers.
    auto item = CreateOwned<TItem>(nullptr, 1);
    item->ValueLimits()->DelAllItems();
    return item;
}

// The mode belongs to the settings of the owning item, not to the collection, so this needs a
// whole item. The tests that create a collection without an owner leave the mode alone.
void SwitchDependence(TBaseParamItem* aItem, bool aOn)
{
    aItem->DependenceSettings()->ValueLimitsDependenceSettings()->SetDependenceMode(aOn ? dpVLMode_ParamValue
                                                                                        : dpVLMode_Off);
}

// The collection written into a fresh "ValueLimits" (or "ParamVersionLimits") element, as bytes.
template <class TLimits>
QByteArray Written(const TLimits* aLimits, const char* aName = "ValueLimits")
{
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QString::fromLatin1(aName));
    // A fatal assertion cannot be used in a function that returns a value, so a failed write is
    // recorded here and the caller goes on with whatever bytes there are.
    EXPECT_TRUE(aLimits->AddMaxMinEqLimitItemsToXMLNode(root));
    return XmlNodeToBytes(root);
}

// Returns the reader's own verdict, so that it serves both good and damaged elements. The bytes
// must parse as XML in either case; a false result therefore means that the collection refused the
// content, not that the syntax was broken. The document ends with this call, so the collection has
// to keep what it needs.
template <class TLimits>
bool Read(TLimits* aLimits, const QByteArray& aXml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(XmlLoadFromBytes(doc, aXml)) << aXml.constData();
    return aLimits->GetMaxMinEqLimitItemsFromXMLNode(doc.document_element());
}

// The attribute names of the first "Item" child, in order.
QStringList ItemAttributeNames(const QByteArray& aXml)
{
    pugi::xml_document doc;
    XmlLoadFromBytes(doc, aXml);
    QStringList names;
    // Without an "Item" child the node is null and has no attributes, so the result is an empty
    // list. The test of the attribute order relies on this for an empty version collection.
    for (pugi::xml_attribute a : doc.document_element().child("Item").attributes())
        names << FromPugi(a.name());
    return names;
}

} // namespace

// Dependence reverses the answer for a collection that has items but no active check: without it
// 1e9 passes, with it even a value inside the bounds is refused. A collection without items passes
// everything in both modes.
TEST(ValueLimitsTest, ItemsWithTheirChecksOffAllowEverythingOnlyWithoutDependence)
{
    auto item = ItemWithoutLimits<TFloatParamItem>();
    TFloatParamMaxMinEqLimitItems* limits = item->ValueLimits();
    // An empty collection allows every value, with or without dependence.
    for (bool dependence : {false, true}) {
        SwitchDependence(item.get(), dependence);
        EXPECT_TRUE(limits->IsValueInLimits(0, 1e9)) << dependence;
    }
    limits->Add();                                         // both checks off
    AddRange(limits, 0, 1)->SetLimitCheckOnEnabled(false); // checks on, master switch off
    // The rest of the test means something only in this state, hence the fatal assertion. The
    // range has its two checks on, but the master switch overrides them.
    ASSERT_FALSE(limits->IsAnyCheckOn());
    SwitchDependence(item.get(), false);
    EXPECT_TRUE(limits->IsValueInLimits(0, 1e9));
    SwitchDependence(item.get(), true);
    // 0.5 lies within 0 to 1, so the bounds cannot be the reason for this refusal; it comes from
    // there being no active check.
    EXPECT_FALSE(limits->IsValueInLimits(0, 0.5));
    EXPECT_EQ(limits->LastNotInLimitsSelectedLimitItemIndex(), -1); // nobody was asked
}

// Items with an active check are alternatives: one acceptance is enough. Each query starts its
// record of refusals afresh, so the index tells about the last query alone, and it may name an
// item even though the value was accepted.
TEST(ValueLimitsTest, AnyItemWithItsCheckOnMayAcceptTheValue)
{
    auto item = ItemWithoutLimits<TFloatParamItem>();
    TFloatParamMaxMinEqLimitItems* limits = item->ValueLimits();
    AddRange(limits, 0, 10);
    AddRange(limits, 20, 30);
    EXPECT_TRUE(limits->IsValueInLimits(0, 5));
    EXPECT_EQ(limits->LastNotInLimitsSelectedLimitItemIndex(), -1);
    EXPECT_TRUE(limits->IsValueInLimits(0, 25));
    // Accepted by the second item after the first refused it: the refusal stays recorded.
    EXPECT_EQ(limits->LastNotInLimitsSelectedLimitItemIndex(), 0);
    // 15 falls into the gap between 0 to 10 and 20 to 30. Both items refuse it, and the later
    // refusal replaces the earlier one, which leaves index 1 with its minimum of 20.
    EXPECT_FALSE(limits->IsValueInLimits(0, 15));
    EXPECT_EQ(limits->LastNotInLimitsSelectedLimitItem(), limits->GetItem(1));
    EXPECT_EQ(limits->LastNotInLimitsSelectedLimitItem()->MinValue(), 20);
}

TEST(ValueLimitsTest, ADependenceValuePutsItsSetInForceWithTheUntaggedItemsAsFallback)
{
    auto item = ItemWithoutLimits<TIntegerParamItem>();
    TIntegerParamMaxMinEqLimitItems* limits = item->ValueLimits();
    // Ties a limit to one dependence value. Both calls are needed: the flag makes the item a
    // tagged one, and the number says for which selection it counts.
    auto tag = [](TNumTypeMaxMinLimitItem* limit, double value) {
        limit->SetDependenceModeEnabled(true);
        limit->SetDependenceValueInFloat(value);
    };
    // The sets are 0 to 2 for the selection 0, 0 to 5 for the selection 1, and an untagged item
    // that accepts just 9.
    tag(AddRange(limits, 0, 2), 0);
    tag(AddRange(limits, 0, 5), 1);
    AddRange(limits, 9, 9);
    SwitchDependence(item.get(), true);

    struct Case
    {
        double selected;
        Integer value;
        bool allowed;
    };
    // With 1 selected, 4 passes through the tagged range, 9 through the untagged item, and 7
    // through neither. No item is tagged 3, so that selection leaves only the 9. With 0 selected,
    // 4 is refused although the set of selection 1 would take it.
    for (const Case& c : {Case{1, 4, true}, Case{1, 9, true}, Case{1, 7, false}, Case{3, 4, false}, Case{3, 9, true},
                          Case{0, 2, true}, Case{0, 4, false}}) {
        limits->SetSelectedDependenceValueInFloat(c.selected);
        EXPECT_EQ(limits->IsValueInLimits(0, c.value), c.allowed) << "selected " << c.selected << " value " << c.value;
    }

    // Without dependence every item is in force, tagged or not.
    SwitchDependence(item.get(), false);
    // Under dependence this selection refused 4, as the case above shows. Now the range 0 to 5
    // accepts it although its tag is 1, so the selection no longer matters.
    limits->SetSelectedDependenceValueInFloat(3);
    EXPECT_TRUE(limits->IsValueInLimits(0, 4));
}

TEST(ValueLimitsTest, TheFirstAcceptableValueComesFromTheItemsInForce)
{
    auto item = ItemWithoutLimits<TByteParamItem>();
    TByteParamMaxMinEqLimitItems* limits = item->ValueLimits();
    Byte value = 0;
    // An arbitrary start value that shows later whether the call wrote to the unit at all.
    Byte unit = 77;
    EXPECT_FALSE(limits->GetFirstLimitInOkValue(value, unit));

    limits->Add(); // no check: offers nothing
    TNumTypeMaxMinLimitItem* tagged = AddRange(limits, 3, 8);
    tagged->SetDependenceModeEnabled(true);
    tagged->SetDependenceValueInFloat(2);
    // Finding an acceptable value is looser than judging one: this item is switched off, yet its
    // minimum 3 is offered ahead of the 40 from the next item.
    tagged->SetLimitCheckOnEnabled(false); // not consulted here
    AddRange(limits, 40, 50);
    EXPECT_TRUE(limits->GetFirstLimitInOkValue(value, unit));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(unit, 77); // the items carry no unit codes

    // With dependence only the tagged items of the selected value are visited, untagged ones never.
    SwitchDependence(item.get(), true);
    // No item is tagged 5, and the untagged range 40 to 50 does not step in. This differs from
    // IsValueInLimits, where untagged items serve as the fallback.
    limits->SetSelectedDependenceValueInFloat(5);
    EXPECT_FALSE(limits->GetFirstLimitInOkValue(value, unit));
    limits->SetSelectedDependenceValueInFloat(2);
    // Cleared so that the 3 expected below must come from this call and not from the earlier one.
    value = 0;
    EXPECT_TRUE(limits->GetFirstLimitInOkValue(value, unit));
    EXPECT_EQ(value, 3);
}

TEST(ValueLimitsTest, TheTextCollectionSelectsByTextButOffersByNumber)
{
    auto item = ItemWithoutLimits<TStringParamItem>();
    TStringParamMaxMinEqLimitItems* limits = item->ValueLimits();
    // AddRange sets numeric bounds, whereas a text limit is bounded by single characters, so this
    // item is set up by hand.
    auto* lower = static_cast<TStringParamMaxMinLimitItem*>(limits->Add());
    lower->SetMinValue(u'a');
    lower->SetMaxValue(u'c');
    lower->SetMinValueCheckOn(true);
    lower->SetMaxValueCheckOn(true);
    lower->SetDependenceModeEnabled(true);
    lower->SetDependenceValueInStr(QStringLiteral("2.0"));
    SwitchDependence(item.get(), true);

    limits->SetSelectedDependenceValueInStr(QStringLiteral("2.0"));
    // The characters of "abc" lie between the bounds a and c, those of "xyz" beyond them. The
    // selection matches the tag as text, so the range is in force.
    EXPECT_TRUE(limits->IsValueInLimits(QStringLiteral("abc")));
    EXPECT_FALSE(limits->IsValueInLimits(QStringLiteral("xyz")));
    // "2" and "2.0" are different texts but the same number.
    limits->SetSelectedDependenceValueInStr(QStringLiteral("2"));
    EXPECT_FALSE(limits->IsValueInLimits(QStringLiteral("abc")));
    QString ok;
    // The same selection "2" that just found no item for judging finds one here, because 2 equals
    // 2.0 as a number. The value offered is the lower bound.
    EXPECT_TRUE(limits->GetFirstLimitInOkValue(ok));
    EXPECT_EQ(ok, QStringLiteral("a"));

    // "b" lies within a to c, but the item judges its value under the current selection "2", whose
    // text matches no tag, and there is no untagged item to fall back on.
    item->SetValue(QStringLiteral("b"));
    EXPECT_FALSE(item->ValueValid());
}

TEST(ValueLimitsTest, TheSelectedDependenceValue)
{
    // The selected value needs no owner, so a bare collection will do. OnChanged counts the
    // settings that really took effect.
    auto floats = CreateOwned<TFloatParamMaxMinEqLimitItems>(nullptr);
    int changes = 0;
    floats->OnChanged = [&](TObject*) { ++changes; };
    EXPECT_EQ(floats->SelectedDependenceValueInFloat(), -1);
    EXPECT_EQ(floats->SelectedDependenceValueInStr(), QStringLiteral("-1"));
    floats->SetSelectedDependenceValueInStr(QStringLiteral("2.5"));
    EXPECT_EQ(floats->SelectedDependenceValueInFloat(), 2.5);
    EXPECT_EQ(changes, 1);
    // Text that is no number leaves the previous selection standing. "2,5" belongs here too: the
    // decimal sign has to be a point.
    for (const char* notANumber : {"abc", "2,5"}) {
        floats->SetSelectedDependenceValueInStr(QString::fromLatin1(notANumber));
        EXPECT_EQ(floats->SelectedDependenceValueInStr(), QStringLiteral("2.5"));
    }
    // Selecting the value already held is no change. The count of 1 also shows that the two
    // unreadable texts above told nothing.
    floats->SetSelectedDependenceValueInFloat(2.5);
    EXPECT_EQ(changes, 1);
    // A value that is no number always counts as a change.
    floats->SetSelectedDependenceValueInFloat(std::numeric_limits<double>::quiet_NaN());
    // NaN compares unequal even to itself, so the second setting counts as well: one change for
    // 2.5 and two for NaN make 3.
    floats->SetSelectedDependenceValueInFloat(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(floats->SelectedDependenceValueInStr(), QStringLiteral("NAN"));

    // A text collection keeps its selection as text alone. Setting a number is ignored, and asking
    // for one gives -1 while the text is no number.
    auto texts = CreateOwned<TStringParamMaxMinEqLimitItems>(nullptr);
    texts->SetSelectedDependenceValueInStr(QStringLiteral("abc"));
    EXPECT_EQ(texts->SelectedDependenceValueInStr(), QStringLiteral("abc"));
    EXPECT_EQ(texts->SelectedDependenceValueInFloat(), -1);
    texts->SetSelectedDependenceValueInFloat(4);
    EXPECT_EQ(texts->SelectedDependenceValueInFloat(), -1);
    EXPECT_EQ(texts->SelectedDependenceValueInStr(), QStringLiteral("abc"));
}

TEST(VersionLimitsTest, NoItemAllowsEveryVersionAndUncheckedItemsAllowNone)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    TVersionLimitMaxMinEqItems* versions = item->VersionLimits();
    EXPECT_TRUE(versions->IsValueInLimitsUseable(0));
    EXPECT_TRUE(versions->IsValueInLimitsEditable(12345));

    // The minimum is set but its check is still off, which the loop below uses: the mere presence
    // of an item ends the free pass of the empty collection. Value limits without dependence
    // behave the other way and allow everything in this state.
    auto* limit = static_cast<TVersionLimitMaxMinItem*>(versions->Add());
    limit->SetMinValue(106);
    EXPECT_EQ(item->LastChangedTimeStamp(), 0); // an unchecked version limit is no news to the item
    for (Cardinal version : {0u, 106u, 200u}) {
        EXPECT_FALSE(versions->IsValueInLimitsUseable(version)) << version;
        EXPECT_FALSE(versions->IsValueInLimitsEditable(version)) << version;
    }
    // Only the lower check is switched on, so 106 itself and everything above passes, and 105 is
    // the first version refused.
    limit->SetMinValueCheckOn(true);
    EXPECT_NE(item->LastChangedTimeStamp(), 0);
    EXPECT_TRUE(versions->IsValueInLimitsUseable(106));
    EXPECT_TRUE(versions->IsValueInLimitsEditable(200));
    EXPECT_FALSE(versions->IsValueInLimitsUseable(105));

    // A second item may allow what the first refuses.
    auto* only42 = static_cast<TVersionLimitEqualItem*>(versions->AddEqual());
    // 42 is below 106, so the first item refuses it and this one decides. Useable and Editable are
    // answered separately: with Editable off the version may be used but not edited.
    only42->SetEqualValue(42);
    only42->SetLimitCheckOn(true);
    only42->SetEditable(false);
    EXPECT_TRUE(versions->IsValueInLimitsUseable(42));
    EXPECT_FALSE(versions->IsValueInLimitsEditable(42));
}

TEST(ValueLimitsTest, EveryChangeMarksTheCollectionAndHasTheOwnerRecheck)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    TFloatParamMaxMinEqLimitItems* limits = item->ValueLimits();
    item->SetValue(50);
    int changes = 0;
    limits->OnChanged = [&](TObject* sender) {
        EXPECT_EQ(sender, limits);
        ++changes;
    };
    // Clears the mark left by the setup, so that the later check proves that the edits below set
    // it.
    limits->SetModified(false);

    // A limit switched on that refuses the value makes the value invalid at once.
    auto* range = static_cast<TFloatParamMaxMinLimitItem*>(item->MaxMinValueLimit1());
    range->SetMaxValue(10.0);
    EXPECT_TRUE(item->ValueValid()); // no check on yet
    // Switching the check on makes the owner judge its present value 50 against the maximum 10
    // without a new SetValue. The bound and the check are one change each, which gives the count
    // of 2.
    range->SetMaxValueCheckOn(true);
    EXPECT_FALSE(item->ValueValid());
    EXPECT_FALSE(item->ValueOkValid());
    EXPECT_TRUE(limits->Modified());
    EXPECT_EQ(changes, 2);
    // Raising the bound above 50 makes the value valid again, so the recheck works in both
    // directions.
    range->SetMaxValue(100.0);
    EXPECT_TRUE(item->ValueValid());

    // Inside a bracket each change is still told, and the end tells once more.
    changes = 0;
    // BeginUpdate does not hold notifications back: Add and the caption give two, and EndUpdate
    // adds the third. A bracket with no change in it tells nothing, so the count then stays at 3.
    limits->BeginUpdate();
    limits->Add();
    range->SetLimitCaption(QStringLiteral("wide"));
    EXPECT_EQ(changes, 2);
    limits->EndUpdate();
    EXPECT_EQ(changes, 3);
    limits->BeginUpdate();
    limits->EndUpdate();
    EXPECT_EQ(changes, 3);

    // Deleting the checked limit leaves nothing checked, and the value stays as it was judged.
    limits->SetModified(false);
    limits->Delete(range->Index());
    EXPECT_TRUE(limits->Modified());
}

TEST(ValueLimitsTest, AssignAndAddFromOtherItemKeepTheKindOfEachItem)
{
    auto source = CreateOwned<TFloatParamMaxMinEqLimitItems>(nullptr);
    AddRange(source.get(), 1, 2)->SetLimitCaption(QStringLiteral("first"));
    auto integers = CreateOwned<TIntegerParamMaxMinEqLimitItems>(nullptr);
    auto* whole = static_cast<TIntegerParamEqualLimitItem*>(integers->AddEqual());
    whole->SetEqualValue(-12);
    // An item of a foreign kind is accepted and keeps its own class instead of being turned into a
    // floating limit. A null item is refused.
    ASSERT_TRUE(source->AddFromOtherItem(whole));
    EXPECT_FALSE(source->AddFromOtherItem(nullptr));
    // The qualified call reaches the accessor of the base class, which returns items of whatever
    // kind. The float collection's own GetItem answers null for an item that is not its kind, so
    // its result must be tested before use in a mixed collection.
    EXPECT_NE(dynamic_cast<TIntegerParamEqualLimitItem*>(source->TBaseMaxMinEqLimitItems::GetItem(1)), nullptr);
    EXPECT_EQ(source->GetItem(1), nullptr); // not a floating item
    // Gives the source state beyond its items: a selection, and a refusal of 7, which lies outside
    // 1 to 2. Assign has to carry both over, and the cleared mark as well, instead of marking the
    // copy as modified.
    source->SetSelectedDependenceValueInFloat(6.5);
    source->IsValueInLimits(0, 7); // records a refusal
    source->SetModified(false);

    auto copy = CreateOwned<TFloatParamMaxMinEqLimitItems>(nullptr);
    // An item that Assign must remove: the count afterwards is 2, not 3.
    copy->Add();
    copy->Assign(source.get());
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->GetItem(0)->LimitCaption(), QStringLiteral("first"));
    EXPECT_EQ(static_cast<TIntegerParamEqualLimitItem*>(copy->TBaseMaxMinEqLimitItems::GetItem(1))->EqualValue(), -12);
    EXPECT_EQ(copy->SelectedDependenceValueInFloat(), 6.5);
    EXPECT_EQ(copy->LastNotInLimitsSelectedLimitItemIndex(), source->LastNotInLimitsSelectedLimitItemIndex());
    EXPECT_FALSE(copy->Modified());
    EXPECT_EQ(Written(copy.get()), Written(source.get()));

    // Insert places the new item where asked.
    EXPECT_EQ(copy->InsertEqual(0)->Index(), 0);
    EXPECT_TRUE(copy->GetItem(0)->EqModeOn());
    EXPECT_EQ(copy->Insert(1)->Index(), 1);
    copy->DelAllItems();
    EXPECT_EQ(copy->Count(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// "ValueLimits" and "ParamVersionLimits"

// Run a second time under a user number format with a decimal comma (tests/parameters/CMakeLists.txt). The
// variable names the separator that run must see, so that a run which fell back to "." fails here.
TEST(SecondModelNumberTextTest, TheRunHasTheUserSeparatorItWasStartedWith)
{
    const QByteArray expected = qgetenv("TAROX_EXPECT_DECIMAL_SEPARATOR");
    // Without the variable this check is skipped, and only the conversions below are tested.
    if (!expected.isEmpty()) {
        EXPECT_EQ(UserFormatSettings().DecimalSeparator, QChar(QLatin1Char(expected.at(0))));
    }
    // These functions are given their separator, so the results must be the same under each user
    // format.
    EXPECT_EQ(FloatToStrWithSeparator(u'.', 2.5), QStringLiteral("2.5"));
    EXPECT_EQ(FloatToStrWithSeparator(u',', -0.125), QStringLiteral("-0,125"));
    double value = 0;
    EXPECT_TRUE(TryStrToFloatWithSeparator(QStringLiteral(" 1.5E3 "), value, u'.'));
    EXPECT_EQ(value, 1500);
    // A failed conversion returns false and leaves the output alone, which is why value is still
    // 1500 at the end. "1.000,5" fails even with the comma as separator, since grouping signs are
    // not accepted.
    EXPECT_FALSE(TryStrToFloatWithSeparator(QStringLiteral("1,5"), value, u'.'));
    EXPECT_FALSE(TryStrToFloatWithSeparator(QStringLiteral("1.000,5"), value, u','));
    EXPECT_EQ(value, 1500);
}

TEST(ValueLimitsXmlTest, AFloatCollectionRoundTripsWithPoints)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    TFloatParamMaxMinEqLimitItems* limits = item->ValueLimits();
    // The three limits that a new item brings are used here, in the order in which they are
    // written: the equal one at index 0, then the two ranges.
    auto* equal = static_cast<TFloatParamEqualLimitItem*>(item->EqualValueLimit());
    equal->SetEqualValue(2.5);
    equal->SetEqualValueUnitCode(45);
    equal->SetCheckUnitCodeOn(true);
    equal->SetLimitCheckOn(true);
    auto* range = static_cast<TFloatParamMaxMinLimitItem*>(item->MaxMinValueLimit1());
    range->SetMinValue(-0.125);
    range->SetMaxValue(1e-7);
    range->SetMaxValueCheckOn(true);
    range->SetLimitCaption(QStringLiteral("Bereich \"A\" & <B>"));
    range->SetDependenceModeEnabled(true);
    range->SetDependenceValueInFloat(1.75);
    range->SetAutoConvertAtUnitCodeOn(false);
    auto* open = static_cast<TFloatParamMaxMinLimitItem*>(item->MaxMinValueLimit2());
    // An infinite bound has to be storable as well; it is written as INF.
    open->SetMaxValue(std::numeric_limits<double>::infinity());

    const QByteArray xml = Written(limits);
    for (const char* text : {"EqualValue=\"2.5\"", "MinValue=\"-0.125\"", "MaxValue=\"1E-7\"",
                             "DependenceValueInFloat=\"1.75\"", "DependenceValueInStr=\"1.75\"", "MaxValue=\"INF\""})
        EXPECT_TRUE(xml.contains(text)) << text << "\n" << xml.constData();
    // Under a decimal comma 2.5 would end in this sequence, so the check catches a number written
    // in the user's format.
    EXPECT_FALSE(xml.contains(",5\"")) << xml.constData();

    auto other = CreateOwned<TFloatParamItem>(nullptr, 2);
    ASSERT_TRUE(Read(other->ValueLimits(), xml));
    // Equal bytes alone could hide an error made alike in reading and writing, so single
    // properties are also checked below.
    EXPECT_EQ(Written(other->ValueLimits()), xml);
    auto* readRange = other->ValueLimits()->GetItem(1);
    EXPECT_EQ(readRange->MinValue(), -0.125);
    EXPECT_EQ(readRange->MaxValue(), 1e-7);
    EXPECT_EQ(readRange->LimitCaption(), range->LimitCaption());
    EXPECT_FALSE(readRange->AutoConvertAtUnitCodeOn());
    EXPECT_EQ(other->ValueLimits()->GetItem(0)->EqualValueUnitCode(), 45);
    // The unit check of the equal item is on, so the unit code 45 has to match along with the
    // value 2.5.
    EXPECT_TRUE(other->ValueLimits()->IsValueInLimits(45, 2.5));
}

TEST(ValueLimitsXmlTest, TheStoredByteExampleAllowsZeroToThreeAndNine)
{
    const QByteArray stored = R"(<ValueLimits ValueType="2" ItemsCount="3" Modified="false">
  <Item ID="0" NoIndex="0" ValueType="2" LimitCaption="" EqModeOn="true" LimitCheckOnEnabled="true" LimitCheckOn="true" AutoConvertAtUnitCodeOn="true" DependenceModeOn="false" DependenceValueInFloat="-1" DependenceValueInStr="-1" CheckUnitCodeOn="false" MaxValueCheckOn="true" MaxValueUnitCode="0" MinValueCheckOn="true" MinValueUnitCode="0" EqualValue="9" EqualValueUnitCode="0"/>
  <Item ID="1" NoIndex="1" ValueType="2" LimitCaption="" EqModeOn="false" LimitCheckOnEnabled="true" LimitCheckOn="true" AutoConvertAtUnitCodeOn="true" DependenceModeOn="false" DependenceValueInFloat="-1" DependenceValueInStr="-1" CheckUnitCodeOn="false" MaxValueCheckOn="true" MaxValueUnitCode="0" MinValueCheckOn="true" MinValueUnitCode="0" MaxValue="3" MinValue="0"/>
  <Item ID="2" NoIndex="2" ValueType="2" LimitCaption="" EqModeOn="false" LimitCheckOnEnabled="true" LimitCheckOn="false" AutoConvertAtUnitCodeOn="true" DependenceModeOn="false" DependenceValueInFloat="-1" DependenceValueInStr="-1" CheckUnitCodeOn="false" MaxValueCheckOn="false" MaxValueUnitCode="0" MinValueCheckOn="false" MinValueUnitCode="0" MaxValue="0" MinValue="0"/>
</ValueLimits>)";
    auto item = CreateOwned<TByteParamItem>(nullptr, 1);
    ASSERT_TRUE(Read(item->ValueLimits(), stored));
    // The first item gives 9 and the second 0 to 3. The third has its checks off and must not open
    // the collection to everything, so 4 to 8 and 10 to 12 stay refused.
    for (int v = 0; v <= 12; ++v)
        EXPECT_EQ(item->ValueLimits()->IsValueInLimits(0, Byte(v)), v <= 3 || v == 9) << v;
    // Written back, it is the stored element again.
    pugi::xml_document doc;
    // The literal contains line breaks and indentation, so it is parsed and written by the same
    // routine before the bytes are compared.
    XmlLoadFromBytes(doc, stored);
    EXPECT_EQ(Written(item->ValueLimits()), XmlNodeToBytes(doc.document_element()));
}

TEST(ValueLimitsXmlTest, AttributesStandInTheSystemsOrder)
{
    auto floats = CreateOwned<TFloatParamItem>(nullptr, 1);
    const QStringList common = {"ID",
                                "NoIndex",
                                "ValueType",
                                "LimitCaption",
                                "EqModeOn",
                                "LimitCheckOnEnabled",
                                "LimitCheckOn",
                                "AutoConvertAtUnitCodeOn",
                                "DependenceModeOn",
                                "DependenceValueInFloat",
                                "DependenceValueInStr"};
    const QStringList unitCodes = {"CheckUnitCodeOn", "MaxValueCheckOn", "MaxValueUnitCode", "MinValueCheckOn",
                                   "MinValueUnitCode"};
    EXPECT_EQ(ItemAttributeNames(Written(floats->ValueLimits())),
              common + unitCodes + (QStringList{"EqualValue", "EqualValueUnitCode"}));
    // The helper looks at the first item only. Removing the equal item brings a range to the
    // front, which ends in two bounds instead of the equal value and its unit code.
    floats->ValueLimits()->Delete(0);
    EXPECT_EQ(ItemAttributeNames(Written(floats->ValueLimits())),
              common + unitCodes + (QStringList{"MaxValue", "MinValue"}));
    auto texts = CreateOwned<TStringParamItem>(nullptr, 1);
    texts->ValueLimits()->Delete(0);
    const QStringList textBounds = {"MaxValueCheckOn", "MinValueCheckOn", "MaxValue", "MinValue"};
    EXPECT_EQ(ItemAttributeNames(Written(texts->ValueLimits())), common + textBounds);
    // A new item has no version limits, so there is no "Item" to list until one is added.
    EXPECT_EQ(ItemAttributeNames(Written(floats->VersionLimits(), "ParamVersionLimits")), QStringList());
    floats->VersionLimits()->Add();
    EXPECT_EQ(
        ItemAttributeNames(Written(floats->VersionLimits(), "ParamVersionLimits")),
        (QStringList{"ID", "NoIndex", "ValueType", "LimitCaption", "EqModeOn", "LimitCheckOnEnabled", "LimitCheckOn",
                     "Useable", "Editable", "MaxValueCheckOn", "MinValueCheckOn", "MaxValue", "MinValue"}));
}

TEST(ValueLimitsXmlTest, OlderItemsWithoutOptionalAttributesRead)
{
    // The item lacks its ID, value type, caption, conversion switch and all dependence attributes,
    // and its Booleans come as words in mixed case and as 0 and 1. The "Note" child must not count
    // against the ItemsCount of 1.
    const QByteArray xml = R"(<ValueLimits ValueType="1" ItemsCount="1" Modified="true">
  <Item EqModeOn="False" CheckUnitCodeOn="0" MaxValueCheckOn="1" MaxValueUnitCode="0" MinValueCheckOn="TRUE" MinValueUnitCode="0" MaxValue="-5" MinValue="-2147483648" NoIndex="4" LimitCheckOnEnabled="true" LimitCheckOn="true"/>
  <Note>not an item</Note>
</ValueLimits>)";
    auto item = CreateOwned<TIntegerParamItem>(nullptr, 1);
    ASSERT_TRUE(Read(item->ValueLimits(), xml));
    ASSERT_EQ(item->ValueLimits()->Count(), 1);
    TIntegerParamMaxMinLimitItem* limit = item->ValueLimits()->GetItem(0);
    EXPECT_EQ(limit->MinValue(), std::numeric_limits<Integer>::min());
    EXPECT_EQ(limit->MaxValue(), -5);
    // NoIndex is taken from the attribute and not from the position, which is 0 here.
    EXPECT_EQ(limit->NoIndex(), 4);
    // Defaults for what is absent: conversion on, dependence off, and -1 as the dependence value.
    EXPECT_TRUE(limit->AutoConvertAtUnitCodeOn());
    EXPECT_FALSE(limit->DependenceModeEnabled());
    EXPECT_EQ(limit->DependenceValueInFloat(), -1);
    EXPECT_TRUE(item->ValueLimits()->Modified());
}

namespace {

struct Damage
{
    // Names the case in the output when an expectation fails.
    const char* what;
    int item; // -1 for the element itself, else the position of its "Item" child
    const char* name;
    const char* value; // UTF-8; null removes the attribute
};

// A stored element with one attribute changed.
QByteArray Damaged(const QByteArray& aXml, const Damage& aDamage)
{
    pugi::xml_document doc;
    XmlLoadFromBytes(doc, aXml);
    pugi::xml_node node = doc.document_element();
    if (aDamage.item >= 0) {
        node = node.child("Item");
        // Stops at a null node when there are too few items. The check that follows then reports a
        // row aimed at an item that does not exist.
        for (int i = 0; i < aDamage.item && node; ++i)
            node = node.next_sibling("Item");
    }
    EXPECT_TRUE(node) << aDamage.what;
    if (aDamage.value)
        SetAttributeText(node, QString::fromLatin1(aDamage.name), QString::fromUtf8(aDamage.value));
    else
        node.remove_attribute(aDamage.name);
    return XmlNodeToBytes(doc.document_element());
}

} // namespace

TEST(ValueLimitsXmlTest, DamagedElementsChangeNothing)
{
    // A byte and a float collection with all kinds of items, written as the reader expects them.
    auto bytes = CreateOwned<TByteParamItem>(nullptr, 1);
    // With the three limits of a new item this makes four, so the correct count is 4, and the rows
    // below miss it by one on either side. The added range is item 3.
    AddRange(bytes->ValueLimits(), 2, 7)->SetMaxValueUnitCode(45);
    const QByteArray good = Written(bytes->ValueLimits());
    auto floats = CreateOwned<TFloatParamItem>(nullptr, 2);
    floats->ValueLimits()->GetItem(1)->SetDependenceValueInFloat(3);
    const QByteArray goodFloats = Written(floats->ValueLimits());

    // An unreadable item 2 comes after two good ones, so a reader that changed the target while
    // going along would be caught. The last two rows lack attributes that an older item may omit;
    // they are refused because DependenceModeOn is still present and requires the rest.
    const std::vector<Damage> byteDamages = {
        {"the element's value type", -1, "ValueType", "0"},
        {"no item count", -1, "ItemsCount", nullptr},
        {"a count too high", -1, "ItemsCount", "5"},
        {"a count too low", -1, "ItemsCount", "3"},
        {"no Modified", -1, "Modified", nullptr},
        {"no equal mode", 0, "EqModeOn", nullptr},
        {"an unreadable item of four", 2, "MaxValue", nullptr},
        {"a maximum that is no number", 3, "MaxValue", "abc"},
        {"a byte beyond 255", 3, "MaxValue", "256"},
        {"a unit code beyond 255", 3, "MaxValueUnitCode", "300"},
        {"a negative unit code", 0, "EqualValueUnitCode", "-1"},
        {"a unit code that is no number", 1, "MinValueUnitCode", "m"},
        {"no NoIndex", 1, "NoIndex", nullptr},
        {"a switch that is no Boolean", 3, "LimitCheckOn", "maybe"},
        {"a dependence flag without its value", 1, "DependenceValueInFloat", nullptr},
        {"a dependence flag without its caption", 1, "LimitCaption", nullptr},
    };
    const std::vector<Damage> floatDamages = {
        {"a comma in a float", 1, "MaxValue", "2,5"},
        {"a comma in a dependence value", 1, "DependenceValueInFloat", "3,0"},
        {"an equal value that is no number", 0, "EqualValue", "x"},
    };
    auto check = [](TBaseMaxMinEqLimitItems* aTarget, const QByteArray& aGood, const std::vector<Damage>& aDamages) {
        // The target holds something else before: that is what must survive.
        ASSERT_TRUE(Read(aTarget, aGood));
        // Makes the target differ from the good element. Otherwise a reader that replaced the
        // content before failing could go unnoticed.
        aTarget->GetItem(0)->SetLimitCaption(QStringLiteral("before"));
        aTarget->SetModified(true);
        const QByteArray before = Written(aTarget);
        for (const Damage& d : aDamages) {
            SCOPED_TRACE(d.what);
            EXPECT_FALSE(Read(aTarget, Damaged(aGood, d)));
            EXPECT_EQ(Written(aTarget), before);
        }
        // A null node is refused by both reading and writing.
        EXPECT_FALSE(aTarget->GetMaxMinEqLimitItemsFromXMLNode(pugi::xml_node()));
        EXPECT_FALSE(aTarget->AddMaxMinEqLimitItemsToXMLNode(pugi::xml_node()));
    };
    auto byteTarget = CreateOwned<TByteParamItem>(nullptr, 3);
    ASSERT_NO_FATAL_FAILURE(check(byteTarget->ValueLimits(), good, byteDamages));
    auto floatTarget = CreateOwned<TFloatParamItem>(nullptr, 4);
    ASSERT_NO_FATAL_FAILURE(check(floatTarget->ValueLimits(), goodFloats, floatDamages));

    // An integer beyond 32 bits, and a text bound that is empty or not one whole character.
    auto integers = CreateOwned<TIntegerParamItem>(nullptr, 5);
    const QByteArray goodIntegers = Written(integers->ValueLimits());
    // One more than the largest 32-bit integer, 2147483647. The lambda's fatal assertions leave
    // only the lambda, so this macro is needed to end the test as well.
    ASSERT_NO_FATAL_FAILURE(
        check(integers->ValueLimits(), goodIntegers, {{"an integer beyond 32 bits", 1, "MinValue", "2147483648"}}));
    auto texts = CreateOwned<TStringParamItem>(nullptr, 6);
    const QByteArray goodTexts = Written(texts->ValueLimits());
    // A bound holds one UTF-16 unit. The four-byte character in the third row takes two units in a
    // QString and so cannot be stored.
    ASSERT_NO_FATAL_FAILURE(check(texts->ValueLimits(), goodTexts,
                                  {{"an empty maximum", 1, "MaxValue", ""},
                                   {"an empty minimum", 2, "MinValue", ""},
                                   {"half a character", 1, "MaxValue", "\xF0\x9F\x98\x80"},
                                   {"no equal text", 0, "EqualValue", nullptr}}));
}

TEST(VersionLimitsXmlTest, RoundTripAndDamage)
{
    auto item = CreateOwned<TFloatParamItem>(nullptr, 1);
    TVersionLimitMaxMinEqItems* versions = item->VersionLimits();
    auto* from106 = static_cast<TVersionLimitMaxMinItem*>(versions->Add());
    from106->SetMinValue(106);
    from106->SetMinValueCheckOn(true);
    from106->SetLimitCaption(QStringLiteral("new firmware"));
    auto* exact = static_cast<TVersionLimitEqualItem*>(versions->AddEqual());
    // The largest version that fits. It must be written as an unsigned number, and the first
    // damage to it below is the next higher one.
    exact->SetEqualValue(0xFFFFFFFFu);
    exact->SetLimitCheckOn(true);
    exact->SetUseable(false);
    const QByteArray xml = Written(versions, "ParamVersionLimits");
    EXPECT_TRUE(xml.contains("EqualValue=\"4294967295\"")) << xml.constData();

    auto other = CreateOwned<TFloatParamItem>(nullptr, 2);
    ASSERT_TRUE(Read(other->VersionLimits(), xml));
    EXPECT_EQ(Written(other->VersionLimits(), "ParamVersionLimits"), xml);
    // The equal item must come back as its own class and not as a range.
    EXPECT_NE(dynamic_cast<TVersionLimitEqualItem*>(other->VersionLimits()->GetItem(1)), nullptr);
    EXPECT_TRUE(other->VersionLimits()->IsValueInLimitsUseable(106));
    EXPECT_FALSE(other->VersionLimits()->IsValueInLimitsUseable(105));

    const QByteArray before = Written(other->VersionLimits(), "ParamVersionLimits");
    // Version items are read more strictly than value items: the caption, Useable and Editable
    // must all be present. Each refusal has to leave the two good items as they were.
    for (const Damage& d : std::vector<Damage>{
             {"a value type other than 0", -1, "ValueType", "1"},
             {"a wrong count", -1, "ItemsCount", "1"},
             {"a version beyond 32 bits", 1, "EqualValue", "4294967296"},
             {"a negative version", 0, "MinValue", "-1"},
             {"no Useable", 0, "Useable", nullptr},
             {"no Editable", 1, "Editable", nullptr},
             {"no caption", 0, "LimitCaption", nullptr},
         }) {
        SCOPED_TRACE(d.what);
        EXPECT_FALSE(Read(other->VersionLimits(), Damaged(xml, d)));
        EXPECT_EQ(Written(other->VersionLimits(), "ParamVersionLimits"), before);
    }
}

} // namespace ParamLimitItemsTestFile
