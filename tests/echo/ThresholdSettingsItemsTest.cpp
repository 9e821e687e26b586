// Threshold settings points: guarded values and their limits, the collection's size, lock and notifications,
// the settings component's offset and its XML element.
#include "echo/ThresholdSettingsItems.h"

#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The points of a descriptor set: ADCValue within 0..4095, DistCoarse at least 0.
void LimitLikeASet(TThresholdSettingsItem* p)
{
    // Sets the limits without testing what the point holds already, so a value outside them
    // survives this call. The self-check test uses that to get a point with 5000.
    p->SetMax_ADC_Value(4095);
    p->SetMax_ADC_ValueCheckOn(true);
    p->SetMin_ADC_Value(0);
    p->SetMin_ADC_ValueCheckOn(true);
    // Turns on just the switch; the minimum itself stays as the point has it.
    p->SetMin_DistCoarseValueCheckOn(true);
}

// A point without a collection, so its setters and limits can be tried with no size rule or
// collection event involved.
TOwnedPtr<TThresholdSettingsItem> LoosePoint()
{
    return CreateOwned<TThresholdSettingsItem>(nullptr);
}

// Records every notification of a collection, records first, as "kind:point-id".
struct TCollectionLog
{
    // Registers a link, so the collection's own event handlers stay free for the test. The
    // handlers hold this, so a log must not be copied or moved after it is made.
    explicit TCollectionLog(TThresholdSettingsItems* aItems)
        : Link(CreateOwned<TThresholdSettingsItemsEventLink>(nullptr))
    {
        Link->OnItemAdd = [this](TObject*, TThresholdSettingsItem* p) { Add("add", p); };
        Link->OnItemDel = [this](TObject*, TThresholdSettingsItem* p) { Add("del", p); };
        Link->OnItemChanged = [this](TObject*, TThresholdSettingsItem* p) { Add("item", p); };
        Link->OnSelectedItem = [this](TObject*, TThresholdSettingsItem* p) { Add("sel", p); };
        // The events of the collection as a whole carry no point and are logged by their kind
        // alone.
        Link->OnChanged = [this](TObject*) { Entries.push_back("changed"); };
        Link->OnBeginUpdate = [this](TObject*) { Entries.push_back("begin"); };
        Link->OnEndUpdate = [this](TObject*) { Entries.push_back("end"); };
        aItems->RegisterLink(Link.get());
    }
    void Add(const char* kind, TThresholdSettingsItem* p)
    {
        Entries.push_back(std::string(kind) + ":" + std::to_string(p ? p->TSItemID() : -99));
    }
    // Counts exact matches, so "del:1" does not include "del:10".
    int Countof(const std::string& entry) const { return int(std::count(Entries.begin(), Entries.end(), entry)); }

    TOwnedPtr<TThresholdSettingsItemsEventLink> Link;
    std::vector<std::string> Entries;
};

} // namespace

TEST(ThresholdSettingsItemTest, GuardedValuesAreDroppedOutsideTheirSwitchedOnLimits)
{
    struct Case
    {
        const char* name;
        bool maxOn, minOn;
        Word start, given, expected;
    };
    // Limits 100..200 on DistCoarse with each combination of switches.
    const Case cases[] = {
        {"both on, inside", true, true, 150, 200, 200},  {"both on, above", true, true, 150, 201, 150},
        {"both on, below", true, true, 150, 99, 150},    {"max only, below passes", true, false, 150, 5, 5},
        {"max only, above", true, false, 150, 300, 150}, {"min only, above passes", false, true, 150, 60000, 60000},
        {"min only, below", false, true, 150, 0, 150},   {"no switch", false, false, 150, 65535, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = LoosePoint();
        // The start value goes in while the switches of the new point are still off; the value
        // under test follows after the limits are complete.
        p->SetDistCoarse(c.start);
        p->SetMax_DistCoarseValue(200);
        p->SetMin_DistCoarseValue(100);
        p->SetMax_DistCoarseValueCheckOn(c.maxOn);
        p->SetMin_DistCoarseValueCheckOn(c.minOn);
        p->SetDistCoarse(c.given);
        EXPECT_EQ(p->DistCoarse(), c.expected);
    }

    // A descriptor set's point takes 4095 and keeps it when given 4096.
    auto p = LoosePoint();
    LimitLikeASet(p.get());
    p->SetADCValue(4095);
    // The second call must change nothing. Clipping would give 4095 as well, but the cases above
    // already tell dropping from clipping.
    p->SetADCValue(4096);
    EXPECT_EQ(p->ADCValue(), 4095);

    // A floating value that is no number fails a switched-on limit; with no switch it is taken.
    p->SetMax_AmplValue(10.0);
    p->SetMax_AmplValueCheckOn(true);
    // NaN compares false with any number, so a test of the form "value > maximum" would let it
    // through. The old 0.0 must remain, which means that the value has to prove it is within the
    // limit.
    p->SetAmplValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(p->AmplValue(), 0.0);
    p->SetMax_AmplValueCheckOn(false);
    p->SetAmplValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(p->AmplValue()));

    // A signed offset compares signed.
    p->SetMin_ADC_OffsetValue(-5);
    p->SetMin_ADC_OffsetValueCheckOn(true);
    p->SetADCOffset(-5);
    // -5 equals the minimum and is taken; -6 lies one below it and is dropped.
    p->SetADCOffset(-6);
    EXPECT_EQ(p->ADCOffset(), -5);

    // Limits compare with their own field only, and a new limit does not test the current value.
    p->SetMin_DistCoarseValue(7);
    // Both minimums get 7, and reading back the width's shows that it is stored in its own field.
    p->SetMin_WidthCoarseValue(7);
    EXPECT_EQ(p->Min_WidthCoarseValue(), 7);
    p->SetDistCoarse(3000);
    // The maximum of 10 arrives when the point already holds 3000. The value stays until a setter
    // or a self-check looks at it again.
    p->SetMax_DistCoarseValue(10);
    p->SetMax_DistCoarseValueCheckOn(true);
    EXPECT_EQ(p->DistCoarse(), 3000);
}

TEST(ThresholdSettingsItemTest, SelfCheckClipsOnlyWhenAskedAndSetsValidity)
{
    for (const bool trunc : {true, false}) {
        SCOPED_TRACE(trunc ? "truncate" : "check only");
        auto p = LoosePoint();
        // Both values must go in before the limits are switched on, since the setters would drop
        // them afterwards.
        p->SetADCValue(5000);
        p->SetDistWidthValue(-3.5);
        LimitLikeASet(p.get());
        p->SetMin_DistWidthValue(0.0);
        p->SetMin_DistWidthValueCheckOn(true);
        int changes = 0;
        auto link = CreateOwned<TThresholdSettingsItemEventLink>(nullptr);
        // The link is registered after the preparation, so it counts what the self-check itself
        // reports.
        link->OnChanged = [&](TObject*) { ++changes; };
        p->RegisterLink(link.get());

        // Asks for validity true, but the point grants it only if its values are within the
        // limits. Truncating brings 5000 to 4095 and -3.5 to 0.0 and succeeds; checking alone
        // finds them outside and returns false.
        EXPECT_EQ(p->SelfCheckValidityAndSetValidityTo(true, trunc), trunc);
        EXPECT_EQ(p->ValueOkValid(), trunc);
        EXPECT_EQ(p->ADCValue(), trunc ? 4095 : 5000);
        EXPECT_EQ(p->DistWidthValue(), trunc ? 0.0 : -3.5);
        // Truncating reports a change; a plain check changes nothing but the validity (false already).
        EXPECT_EQ(changes, trunc ? 2 : 0);
    }
}

TEST(ThresholdSettingsItemTest, OffsetArithmeticWrapsOnSixteenBits)
{
    struct Case
    {
        Word adc;
        Integer offset;
        Word with, without;
    };
    // The results are taken modulo 65536. 100 - 200 = -100 becomes 65436, and 65539 acts like 3,
    // so 10 gives 13 with the offset and 7 without it.
    const Case cases[] = {{65535, 1, 0, 65534}, {0, 1, 1, 65535}, {100, -200, 65436, 300}, {10, 65536 + 3, 13, 7}};
    for (const Case& c : cases) {
        auto p = LoosePoint();
        // The limits of this point are off, otherwise 65535 could not be stored.
        p->SetADCValue(c.adc);
        p->SetADCOffset(c.offset);
        EXPECT_EQ(p->GetAdcValueWithOffset(), c.with) << c.adc << " " << c.offset;
        EXPECT_EQ(p->GetAdcValueWithoutOffset(), c.without) << c.adc << " " << c.offset;
    }
}

TEST(ThresholdSettingsItemsTest, AddingRespectsTheLockAndTheMaximumWhileInsertBypassesThem)
{
    auto items = CreateOwned<TThresholdSettingsItems>(nullptr);
    ASSERT_TRUE(items->AddNewItem(4, true, QStringLiteral("Threshold mask item"), 2));
    // The TSItemID must be unique: a different caption does not help, and the call answers with
    // null and leaves the count alone.
    EXPECT_EQ(items->AddNewItem(4, true, QStringLiteral("again"), 2), nullptr);
    EXPECT_EQ(items->Count(), 1);

    items->SetMaxItemCount(2);
    ASSERT_TRUE(items->AddNewItem(5, true, QString(), 2));
    EXPECT_TRUE(items->IsFull());
    // Add obeys the same maximum as AddNewItem and also returns null when the collection is full,
    // so callers have to test the result.
    EXPECT_EQ(items->Add(), nullptr);
    // -1 removes the maximum again, which leaves the lock as the one obstacle for the next
    // addition.
    items->SetMaxItemCount(-1);
    items->LockAddingNewItem();
    EXPECT_FALSE(items->IsItemAddingEnabled());
    EXPECT_EQ(items->AddNewItem(6, true, QString(), 2), nullptr);

    // The same ID that AddNewItem just refused is accepted here in spite of the lock, and the new
    // point takes position 0.
    TThresholdSettingsItem* inserted = items->InsertNewItem(0, 6, false, QStringLiteral("front"), 2);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(items->GetItem(0), inserted);
    // The point is valid even though false was passed to the insertion.
    EXPECT_TRUE(inserted->ValueOkValid());
    // Inserting passes the lock but not the rule of unique IDs.
    EXPECT_EQ(items->InsertNewItem(0, 6, false, QStringLiteral("twice"), 2), nullptr);
    // The search by caption ignores case: "FRONT" finds "front".
    EXPECT_EQ(items->FoundItemByCaptionName(QStringLiteral("FRONT")), inserted);
    EXPECT_EQ(items->Count(), 3);
}

TEST(ThresholdSettingsItemsTest, MinimumSizeStopsDeletion)
{
    auto items = CreateOwned<TThresholdSettingsItems>(nullptr);
    for (int id = 1; id <= 5; ++id)
        items->AddNewItem(id, true, QString(), 1);
    items->SetMinItemCount(3);
    // Deletes down to the minimum and no further, so three of the five points remain.
    items->DelAllItems();
    EXPECT_EQ(items->Count(), 3);
    // IsEmpty treats a collection at its minimum size as empty, here 3 points with a minimum of 3.
    // Code that needs to know whether there are points at all has to use IsReallyEmpty.
    EXPECT_TRUE(items->IsEmpty());
    EXPECT_FALSE(items->IsReallyEmpty());
    // The minimum also holds for a single deletion, which then reports false.
    EXPECT_FALSE(items->Delete(0));
    // New points do not count as downloaded; the state has to be set, here for the collection in
    // one call.
    EXPECT_FALSE(items->IsAllItemDownloadedOk());
    items->SetAllItemDownloadedOkState(true);
    EXPECT_TRUE(items->IsAllItemDownloadedOk());

    // A larger minimum grows the collection; a smaller maximum shrinks it (the minimum still holds).
    items->SetMinItemCount(4);
    EXPECT_EQ(items->Count(), 4);
    // The minimum has to go first: with 4 still in force, the maximum of 2 could not shrink the
    // collection to two points.
    items->SetMinItemCount(0);
    items->SetMaxItemCount(2);
    EXPECT_EQ(items->Count(), 2);

    auto empty = CreateOwned<TThresholdSettingsItems>(nullptr);
    // With no points the answer is false, not the "true for all of none" that a simple loop would
    // give.
    EXPECT_FALSE(empty->IsAllItemDownloadedOk());
    EXPECT_FALSE(empty->IsUsedItemCountMax());
}

TEST(ThresholdSettingsItemsTest, ReInitReusesTheFirstFreePointAndNeverAdds)
{
    struct Case
    {
        const char* name;
        int disabledPoint; // -1: all points valid and enabled
        Word width;
        double dist;
        Word expectedWidth;
        bool expectedModified;
    };
    // The width and the distance decide the outcome. Width 0 is replaced by 20 and any other given
    // width is kept; a distance of 0.0 leaves the point unmodified, while 1.5 and NaN mark it
    // modified.
    const Case cases[] = {
        {"none free", -1, 0, 0.0, 0, false},
        {"mask point, width 0 becomes 20", 2, 0, 0.0, 20, false},
        {"given width kept", 1, 7, 1.5, 7, true},
        {"a distance that is no number marks it modified", 0, 3, std::numeric_limits<double>::quiet_NaN(), 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mask = CreateOwned<TThresholdSettingsItems>(nullptr);
        for (int id = 4; id <= 7; ++id)
            LimitLikeASet(mask->AddNewItem(id, true, QStringLiteral("Threshold mask item"), 2));
        // Disabling is what makes a point free. A single one is disabled here, so the expected
        // position is known.
        if (c.disabledPoint >= 0)
            mask->GetItem(c.disabledPoint)->SetEnabled(false);
        EXPECT_EQ(mask->IsUsedItemCountMax(), c.disabledPoint < 0);

        // Reuses a disabled point with DistCoarse 300 and an A/D value of 5000, and enables it
        // again.
        TThresholdSettingsItem* p = mask->ReInitAndOrAddItem(300, 5000, c.width, c.dist);
        // Holds for the full collection too: with no free point the call returns null and does not
        // grow the list.
        EXPECT_EQ(mask->Count(), 4);
        if (c.disabledPoint < 0) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        // Compares the address, so the point must be the existing object and not a new one at the
        // same place.
        ASSERT_EQ(p, mask->GetItem(c.disabledPoint));
        EXPECT_TRUE(p->Enabled());
        EXPECT_TRUE(p->ValueOkValid());
        EXPECT_EQ(p->DistCoarse(), 300);
        EXPECT_EQ(p->WidthCoarse(), c.expectedWidth);
        // Through the setter: the point's own limit drops an A/D value of 5000.
        EXPECT_EQ(p->ADCValue(), 0);
        EXPECT_EQ(p->Modified(), c.expectedModified);
    }
}

TEST(ThresholdSettingsItemsTest, SortPutsValidPointsFirstByPosition)
{
    auto items = CreateOwned<TThresholdSettingsItems>(nullptr);
    struct Row
    {
        Integer id;
        Word dist;
        bool valid;
    };
    // The two invalid points have the smallest positions, 10 and 5. A sort by position alone would
    // put them in front, so validity has to be compared first.
    for (const Row& r : {Row{1, 50, true}, Row{2, 10, false}, Row{3, 30, true}, Row{4, 5, false}, Row{5, 40, true}}) {
        TThresholdSettingsItem* p = items->AddNewItem(r.id, true, QString(), 1);
        p->SetDistCoarse(r.dist);
        p->SetValueOkValid(r.valid);
    }
    items->Sort();
    std::vector<Integer> valid;
    for (int i = 0; i < 3; ++i)
        valid.push_back(items->GetItem(i)->TSItemID());
    // The valid points by rising DistCoarse: 30, 40 and 50, which are the IDs 3, 5 and 1.
    EXPECT_EQ(valid, (std::vector<Integer>{3, 5, 1}));
    for (int i = 3; i < 5; ++i)
        EXPECT_FALSE(items->GetItem(i)->ValueOkValid());
}

TEST(ThresholdSettingsItemsTest, NotificationsOfDeletionClearingAndSelection)
{
    auto items = CreateOwned<TThresholdSettingsItems>(nullptr);
    for (int id = 1; id <= 3; ++id)
        items->AddNewItem(id, true, QString(), 1);
    // Created after the points are added, so the log begins with the deletion.
    TCollectionLog log(items.get());

    // A deletion by position reports the point twice, a clearing each point once.
    ASSERT_TRUE(items->Delete(0));
    // A handler for deletions has to bear a second call for the same point, for example when it
    // keeps a count or frees something of its own.
    EXPECT_EQ(log.Countof("del:1"), 2);
    log.Entries.clear();
    items->Clear();
    EXPECT_EQ(log.Countof("del:2"), 1);
    EXPECT_EQ(log.Countof("del:3"), 1);

    items->AddNewItem(9, true, QString(), 1);
    log.Entries.clear();
    items->GetItem(0)->SetSelected(true);
    // Selecting is first reported as an ordinary change of the point and of the collection, then
    // as a selection. A handler of the last event therefore finds the change already announced.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"item:9", "changed", "sel:9"}));

    // Inside an update the points still report themselves, the collection once at the end.
    log.Entries.clear();
    items->BeginUpdate();
    items->GetItem(0)->SetTag(4);
    items->GetItem(0)->SetTag(5);
    items->EndUpdate();
    // The collection's single "changed" comes before "end", so a listener that waits for the end
    // has seen the change by then.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"begin", "item:9", "item:9", "changed", "end"}));
}

TEST(ThresholdSettingsItemsTest, AssignCopiesPointsLimitsAndTheLock)
{
    auto source = CreateOwned<TThresholdSettingsItems>(nullptr);
    for (int id = 1; id <= 3; ++id)
        LimitLikeASet(source->AddNewItem(id, true, QString(), 1));
    source->GetItem(1)->SetADCValue(1234);
    source->SetMaxItemCount(3);
    source->LockAddingNewItem();

    auto copy = CreateOwned<TThresholdSettingsItems>(nullptr);
    // This point must be gone afterwards: Assign replaces the content and does not add to it.
    copy->AddNewItem(77, true, QString(), 1);
    copy->Assign(source.get());
    // The copy takes all three points although the source is both full and locked, so these rules
    // do not get in the way of copying.
    ASSERT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->FoundItemByTSItemID(77), nullptr);
    EXPECT_EQ(copy->GetItem(1)->ADCValue(), 1234);
    EXPECT_TRUE(copy->GetItem(1)->Max_ADC_ValueCheckOn());
    EXPECT_EQ(copy->MaxItemCount(), 3);
    EXPECT_FALSE(copy->ItemAddingEnabled());
    // The copy holds its own point objects, and changing one collection later does not reach into
    // the other.
    EXPECT_NE(copy->GetItem(0), source->GetItem(0));
}

TEST(ThresholdSettingsTest, AddingAnOffsetClampsToTheRangeAndToEachPointsOwnLimit)
{
    auto settings = CreateOwned<TThresholdSettings>(nullptr);
    TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
    // Without points there is nothing to shift, and the call says so by returning false.
    EXPECT_FALSE(settings->AddOffsetValueToAllItemADAmpl(10));
    for (int id = 1; id <= 3; ++id)
        LimitLikeASet(items->AddNewItem(id, true, QString(), 1));
    items->GetItem(0)->SetADCValue(4000);
    items->GetItem(1)->SetADCValue(100);
    items->GetItem(2)->SetADCValue(2000);
    int changes = 0;
    // Attached after the values are set, so the counter starts with the offset calls.
    settings->OnChanged = [&](TObject*) { ++changes; };
    // A view that takes the collection's own event does not cut the settings off from their points.
    items->OnChanged = [](TObject*) {};

    // 4000 + 200 is above the range's 4096 and the point's own 4095: the point goes to 4095, not left at 4000.
    ASSERT_TRUE(settings->AddOffsetValueToAllItemADAmpl(200));
    EXPECT_EQ(items->GetItem(0)->ADCValue(), 4095);
    EXPECT_EQ(items->GetItem(1)->ADCValue(), 300);
    EXPECT_EQ(items->GetItem(2)->ADCValue(), 2200);
    // Three points change, yet the settings report once, so a view redraws a single time for the
    // whole shift.
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(settings->AddOffsetValueToAllItemADAmpl(-1000));
    // 300 - 1000 would be -700. It stops at 0 and does not wrap to a large unsigned number.
    EXPECT_EQ(items->GetItem(1)->ADCValue(), 0);
    EXPECT_EQ(items->GetItem(2)->ADCValue(), 1200);
}

namespace {

// An "ItemsData" of a main threshold with the given "Item" elements.
QString MainElement(int recordNumber, const QString& items)
{
    // The record number is a parameter of its own and not counted from the items, so a test can
    // state a wrong one. The items are filled in last, so a percent sign in them is not taken for
    // a place marker.
    return QStringLiteral("<MainThresholdSettings RecordNumber=\"%1\" Valid=\"true\" MaxADAmplValue=\"4000\" "
                          "MinADAmplValue=\"5\"><ItemsData>%2</ItemsData></MainThresholdSettings>")
        .arg(recordNumber)
        .arg(items);
}

QString ItemElement(int tsItemID, int adc, const QString& limits = QString(), bool withID = true)
{
    // Without the ID the TSItemID is still there, which separates a damaged element from one with
    // an unknown point.
    return QStringLiteral("<Item %1TSItemID=\"%2\" ThGroupID=\"1\" Enabled=\"true\" ADCValue=\"%3\" "
                          "ValueOkValid=\"true\">%4</Item>")
        .arg(withID ? QStringLiteral("ID=\"0\" ") : QString())
        .arg(tsItemID)
        .arg(adc)
        .arg(limits);
}

// A full "LimitSettings" with ADCValue limited to max; all other switches off.
QString AdcLimit(int max)
{
    // Holds all 32 attributes, the number that the round trip test counts in a written element.
    // Besides the maximum, the switches for the minimum of the A/D value and of DistCoarse are on
    // too, at 0.
    return QStringLiteral(
               "<LimitSettings Max_ADC_ValueCheckOn=\"true\" Max_ADC_Value=\"%1\" Min_ADC_Value=\"0\" "
               "Min_ADC_ValueCheckOn=\"true\" Max_DevADC_Value=\"0\" Max_DevADC_ValueCheckOn=\"false\" "
               "Min_DevADC_Value=\"0\" Min_DevADC_ValueCheckOn=\"false\" Max_ADC_OffsetValue=\"0\" "
               "Max_ADC_OffsetValueCheckOn=\"false\" Min_ADC_OffsetValue=\"0\" Min_ADC_OffsetValueCheckOn=\"false\" "
               "Max_AmplValue=\"0\" Max_AmplValueCheckOn=\"false\" Min_AmplValue=\"0\" Min_AmplValueCheckOn=\"false\" "
               "Max_DistCoarseValue=\"0\" Max_DistCoarseValueCheckOn=\"false\" Min_DistCoarseValue=\"0\" "
               "Min_DistCoarseValueCheckOn=\"true\" Max_WidthCoarseValue=\"0\" Max_WidthCoarseValueCheckOn=\"false\" "
               "Min_WidthCoarseValue=\"0\" Min_WidthCoarseValueCheckOn=\"false\" Max_DistValue=\"0\" "
               "Max_DistValueCheckOn=\"false\" Min_DistValue=\"0\" Min_DistValueCheckOn=\"false\" "
               "Max_DistWidthValue=\"0\" Max_DistWidthValueCheckOn=\"false\" Min_DistWidthValue=\"0\" "
               "Min_DistWidthValueCheckOn=\"false\"/>")
        .arg(max);
}

// The returned node points into doc, so doc must live as long as the node is used. Text that does
// not parse is recorded as a failure, but the test goes on.
pugi::xml_node Parse(pugi::xml_document& doc, const QString& text)
{
    EXPECT_TRUE(XmlLoadFromString(doc, text));
    return doc.document_element();
}

} // namespace

TEST(ThresholdSettingsTest, ElementRoundTripKeepsEveryFieldAndTheWriterOrder)
{
    auto settings = CreateOwned<TThresholdSettings>(nullptr);
    TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
    TThresholdSettingsItem* p = items->AddNewItem(4, true, QStringLiteral("Threshold mask item"), 2);
    LimitLikeASet(p);
    p->SetADCValue(4000);
    p->SetDevADCValue(77);
    p->SetADCOffset(-12);
    p->SetAmplValue(-3.25);
    p->SetDistValue(1.0 / 3.0);
    p->SetDistWidthValue(0.125);
    p->SetWidthCoarse(20);
    // The caption contains characters that XML must escape in an attribute, so it proves escaping
    // on writing and unescaping on reading.
    p->SetCaptionName(QStringLiteral("Mask <1> & \"x\""));
    p->SetLocked(true);
    p->SetTag(8);
    settings->SetValid(true);
    settings->SetMaxADAmplValue(4095);

    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("MaskThresholdSettings");
    ASSERT_TRUE(settings->GetThresholdSettingsItemsValuesInXmlNode(element, items));
    std::vector<std::string> order;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        order.push_back(a.name());
    // The order of the attributes is part of the format being tested, so adding or moving one in
    // the writer has to be done here as well.
    EXPECT_EQ(order, (std::vector<std::string>{"RecordNumber", "Valid", "MaxADAmplValue", "MinADAmplValue"}));
    const pugi::xml_node item = element.child("ItemsData").child("Item");
    EXPECT_STREQ(item.first_attribute().name(), "ID");
    EXPECT_STREQ(item.last_attribute().name(), "AdcOffset");
    // Doubles are written with 15 significant digits, so a third comes back with an error of about
    // 3e-16. The comparison after reading therefore allows 1e-14 instead of asking for equality.
    EXPECT_STREQ(item.attribute("DistValue").value(), "0.333333333333333");
    // Eight limited values, each with a maximum and a minimum, and a switch for each of those: 8 x
    // 2 x 2 = 32.
    EXPECT_EQ(
        std::distance(item.child("LimitSettings").attributes_begin(), item.child("LimitSettings").attributes_end()),
        32);

    auto back = CreateOwned<TThresholdSettings>(nullptr);
    pugi::xml_document reread;
    // Goes through bytes and a second document, so the text form is tested and not just the node
    // tree in memory.
    ASSERT_TRUE(XmlLoadFromBytes(reread, XmlSaveToBytes(doc)));
    ASSERT_TRUE(back->LoadThresholdSettingsItemsValuesFromXmlNode(reread.document_element(),
                                                                  back->ThresholdSettingsItems(), false));
    EXPECT_EQ(back->AktLoadedItemCount(), 1);
    EXPECT_TRUE(back->Valid());
    EXPECT_EQ(back->MaxADAmplValue(), 4095);
    TThresholdSettingsItem* q = back->ThresholdSettingsItems()->GetItem(0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->ADCValue(), 4000);
    EXPECT_EQ(q->DevADCValue(), 77);
    EXPECT_EQ(q->ADCOffset(), -12);
    EXPECT_EQ(q->AmplValue(), -3.25);
    EXPECT_NEAR(q->DistValue(), 1.0 / 3.0, 1e-14);
    EXPECT_EQ(q->CaptionName(), p->CaptionName());
    EXPECT_TRUE(q->Locked());
    EXPECT_EQ(q->Tag(), 8);
    EXPECT_TRUE(q->Max_ADC_ValueCheckOn());
    EXPECT_EQ(q->Max_ADC_Value(), 4095);
    EXPECT_TRUE(q->Min_DistCoarseValueCheckOn());
}

TEST(ThresholdSettingsTest, EachItemIsReadWithItsOwnLimitsNotThoseOfTheItemBefore)
{
    // The first point is limited to 100, the second to 4000 and holds 3000; read in turn, the second value
    // must meet its own limit and survive, in both reading modes.
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "appending");
        auto settings = CreateOwned<TThresholdSettings>(nullptr);
        TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
        // Direct reading finds its points by TSItemID and creates none, so the points 1 and 2 must
        // exist first. Appending starts from an empty collection.
        if (direct)
            for (int id = 1; id <= 2; ++id)
                LimitLikeASet(items->AddNewItem(id, true, QString(), 1));
        pugi::xml_document doc;
        const pugi::xml_node element =
            Parse(doc, MainElement(2, ItemElement(1, 50, AdcLimit(100)) + ItemElement(2, 3000, AdcLimit(4000))));
        ASSERT_TRUE(settings->LoadThresholdSettingsItemsValuesFromXmlNode(element, items, direct));
        ASSERT_EQ(items->Count(), 2);
        EXPECT_EQ(items->GetItem(0)->ADCValue(), 50);
        // If the first item's limit of 100 were still in force when this value is set, 3000 would
        // be dropped.
        EXPECT_EQ(items->GetItem(1)->ADCValue(), 3000);
        EXPECT_EQ(items->GetItem(1)->Max_ADC_Value(), 4000);
        EXPECT_EQ(settings->MinADAmplValue(), 5);
        EXPECT_EQ(settings->MaxADAmplValue(), 4000);

        // A value beyond its own element's limit is not taken: the point gets the element's other values and
        // the A/D value a new point has.
        pugi::xml_document beyond;
        // The record number is 1 although the collection has two points: it counts the items of
        // the element, not the points of the target.
        ASSERT_TRUE(settings->LoadThresholdSettingsItemsValuesFromXmlNode(
            Parse(beyond, MainElement(1, ItemElement(1, 500, AdcLimit(100)))), items, true));
        // 500 is above the element's limit of 100. The point does not keep the 50 from the load
        // before but shows 0, so old data cannot pass for data of this file.
        EXPECT_EQ(items->FoundItemByTSItemID(1)->ADCValue(), 0);
        EXPECT_EQ(items->FoundItemByTSItemID(1)->Max_ADC_Value(), 100);
    }
}

TEST(ThresholdSettingsTest, DamagedElementsEndTheLoadAsTheirKindSays)
{
    struct Case
    {
        const char* name;
        QString element;
        bool direct;
        bool locked;
        bool result;
        int count;     // AktLoadedItemCount afterwards
        int points;    // points in the collection afterwards
        Word firstAdc; // ADCValue of point 1 afterwards
    };
    const QString two = ItemElement(1, 11) + ItemElement(2, 22);
    // A count of -1 marks elements refused before the first item, whose points still hold 7. Later
    // failures keep what was read: with a missing "ID" the first point has 11 and the old ones are
    // gone. A skipped or missing item makes the total differ from the record number, which gives
    // false.
    const Case cases[] = {
        {"record number differs", MainElement(3, two), false, false, false, 2, 2, 11},
        {"item without ID", MainElement(2, ItemElement(1, 11) + ItemElement(2, 22, QString(), false)), false, false,
         false, 1, 1, 11},
        {"direct, unknown TSItemID skipped", MainElement(2, ItemElement(1, 11) + ItemElement(9, 99)), true, false,
         false, 1, 2, 11},
        {"appending into a locked collection", MainElement(2, two), false, true, false, 0, 0, 0},
        {"locked and nothing to read", MainElement(0, QString()), false, true, true, 0, 0, 0},
        {"layout between items is not an item", MainElement(2, QStringLiteral("\n  ") + two + QStringLiteral("\n")),
         false, false, true, 2, 2, 11},
        {"an empty ItemsData with layout only", MainElement(0, QStringLiteral("\n    ")), false, false, true, 0, 0, 0},
        {"missing RecordNumber changes nothing", QStringLiteral("<M><ItemsData>%1</ItemsData></M>").arg(two), false,
         false, false, -1, 2, 7},
        {"unreadable Valid changes nothing",
         QStringLiteral("<M RecordNumber=\"2\" Valid=\"maybe\"><ItemsData>%1</ItemsData></M>").arg(two), false, false,
         false, -1, 2, 7},
        {"missing ItemsData changes nothing", QStringLiteral("<M RecordNumber=\"0\"/>"), false, false, false, -1, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = CreateOwned<TThresholdSettings>(nullptr);
        TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
        // The two points start with 7, a value that no item carries, so a later 7 means untouched
        // and 11 means read from the element.
        for (int id = 1; id <= 2; ++id)
            items->AddNewItem(id, true, QString(), 1)->SetADCValue(7);
        // The lock follows the additions, which it would otherwise refuse.
        if (c.locked)
            items->LockAddingNewItem();
        pugi::xml_document doc;
        EXPECT_EQ(settings->LoadThresholdSettingsItemsValuesFromXmlNode(Parse(doc, c.element), items, c.direct),
                  c.result);
        EXPECT_EQ(settings->AktLoadedItemCount(), c.count);
        EXPECT_EQ(items->Count(), c.points);
        // With an empty collection the search finds no point, so the value can be read only if
        // some are expected.
        if (c.points > 0) {
            EXPECT_EQ(items->FoundItemByTSItemID(1)->ADCValue(), c.firstAdc);
        }
    }
}

TEST(ThresholdSettingsTest, UnreadableItemAttributesTakeTheirDefaults)
{
    auto settings = CreateOwned<TThresholdSettings>(nullptr);
    TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
    pugi::xml_document doc;
    // Each attribute fails in its own way: letters for a number, a bare sign, a word that is no
    // truth value, numbers too large for their field and a decimal comma. The item has no limits
    // element either.
    const QString item = QStringLiteral("<Item ID=\"3\" Tag=\"x\" TSItemID=\"5\" ThGroupID=\"-\" Enabled=\"yes\" "
                                        "ADCValue=\"70000\" DistValue=\"1,5\" AmplValueUnitCode=\"300\" "
                                        "ValueOkValid=\"TRUE\" Locked=\"1\" CaptionName=\"        \"/>");
    // The load as a whole still succeeds; a bad attribute costs its own value and not the point.
    ASSERT_TRUE(settings->LoadThresholdSettingsItemsValuesFromXmlNode(Parse(doc, MainElement(1, item)), items, false));
    const TThresholdSettingsItem* p = items->GetItem(0);
    EXPECT_EQ(p->Tag(), -1);
    EXPECT_EQ(p->TSItemID(), 5);
    EXPECT_EQ(p->ThGroupID(), -1);
    EXPECT_FALSE(p->Enabled());
    // 70000 does not fit into 16 bits. It becomes 0 and not the wrapped 70000 - 65536 = 4464.
    EXPECT_EQ(p->ADCValue(), 0);
    EXPECT_EQ(p->DistValue(), 0.0);
    EXPECT_EQ(p->AmplValueUnitCode(), 0);
    // Truth values are read without regard to case, and "1" counts as true as well, whereas "yes"
    // above does not.
    EXPECT_TRUE(p->ValueOkValid());
    EXPECT_TRUE(p->Locked());
    // A caption of spaces is kept in full, so reading must neither trim it nor treat it as
    // missing.
    EXPECT_EQ(p->CaptionName(), QStringLiteral("        "));
}
