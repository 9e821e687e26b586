/*
 * Exercises a collection of parameter items that are reached by identifier, by index or by
 * parameter number, together with the device parameters it keeps per number. Each test builds its
 * own collections, changes them through items or bulk calls, and then asks for counts, lookups,
 * time stamps or logged events. The XML tests send items through a pair of helpers, one writing an
 * item to bytes and one reading bytes into a collection, so a copy can be compared with its source
 * byte for byte. Dependences between items are resolved in a separate step once the items are
 * read. The one state shared beyond a test is the replaceable clock function, which has to be
 * taken out again by the test that sets it.
 */
#include "parameters/ParameterHolderV3.h"
#include "platform/DateUtils.h"
#include "platform/Exceptions.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SecondModelCollectionTestFile {

using namespace ParameterHolderV3;
// The second model's item groups, not the first model's of the same names.
using ParameterHolderV3::pt_Info;
using ParameterHolderV3::pt_Service;

namespace {

TOwnedPtr<TParameterItemsPHV3> NewItems()
{
    return CreateOwned<TParameterItemsPHV3>(nullptr);
}

// The item written into a fresh "ParameterItems" element, as bytes of its "Item".
QByteArray WrittenItem(const TParameterItemsPHV3* aItems, TBaseParamItem* aItem)
{
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("ParameterItems"));
    // EXPECT rather than ASSERT, since an ASSERT macro can only stand in a function returning
    // void. A refused write is still reported, and the bytes returned are then of no use.
    EXPECT_TRUE(aItems->AddParamItemToXMLNode(aItem, root));
    return XmlNodeToBytes(root.first_child());
}

// Text that is not well-formed XML fails the test here, while a false result means the collection
// itself refused the element. Tests of damaged items therefore have to pass well-formed XML.
bool ReadItem(TParameterItemsPHV3* aItems, const QByteArray& aXml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(XmlLoadFromBytes(doc, aXml)) << aXml.constData();
    return aItems->GetParamItemFromXMLNode(doc.document_element());
}

// Every event of the collection's observer record, in order.
struct TCollectionLog
{
    explicit TCollectionLog(TParameterItemsPHV3* aItems) : Link(CreateOwned<TParameterItemsPHV3EventLink>(nullptr))
    {
        // The handlers hold the address of this log, so it must not be copied or moved after
        // construction. Both tests declare it after the collection, which makes it go before the
        // collection does.
        Link->OnItemAdd = [this](TObject*, TBaseParamItem* i) { Entries.push_back("add " + Id(i)); };
        Link->OnItemDel = [this](TObject*, TBaseParamItem* i) { Entries.push_back("del " + Id(i)); };
        Link->OnItemSelected = [this](TObject*, TBaseParamItem* i) { Entries.push_back("selected " + Id(i)); };
        Link->OnChanged = [this](TObject*) { Entries.push_back("changed"); };
        aItems->RegisterLink(Link.get());
    }
    static std::string Id(TBaseParamItem* aItem) { return std::to_string(aItem->ParameterID()); }

    TOwnedPtr<TParameterItemsPHV3EventLink> Link;
    std::vector<std::string> Entries;
};

} // namespace

TEST(SecondModelCollectionTest, AddingFollowsTheDuplicateRules)
{
    auto items = NewItems();
    // With the setting a new collection starts with, a clash gives a null result and no exception.
    // Number 5 is taken here as a whole, which also blocks its single segments further down,
    // whereas number 6 can hold A and B side by side but not B twice.
    ASSERT_NE(items->Add(0, ptype_Integer, 5, pst_NotSegmented), nullptr);
    EXPECT_EQ(items->Add(1, ptype_Integer, 5, pst_NotSegmented), nullptr); // the number is taken
    EXPECT_EQ(items->Add(1, ptype_Segmented, 5, pst_SegmentedA), nullptr); // so are its segments
    EXPECT_NE(items->Add(1, ptype_Segmented, 6, pst_SegmentedA), nullptr);
    EXPECT_NE(items->Add(2, ptype_Segmented, 6, pst_SegmentedB), nullptr);
    EXPECT_EQ(items->Add(3, ptype_Segmented, 6, pst_SegmentedB), nullptr);
    EXPECT_EQ(items->Add(0, ptype_Float, 9, pst_NotSegmented), nullptr);     // the identifier is taken
    EXPECT_EQ(items->Add(-2, ptype_Float, 9, pst_NotSegmented), nullptr);    // negative identifier
    EXPECT_EQ(items->Add(4, ptype_Float, -1, pst_NotSegmented), nullptr);    // negative number
    EXPECT_EQ(items->Add(4, ptype_Segmented, 9, pst_NotSegmented), nullptr); // a segmented kind needs A..D
    EXPECT_EQ(items->Add(4, static_cast<TRParamType>(7), 9, pst_NotSegmented), nullptr);

    // The new item carries what the collection hands out.
    TBaseParamItem* seg = items->GetItemByParamID(1);
    EXPECT_TRUE(seg->Used());
    EXPECT_EQ(seg->RealParamTypeValue(), ptype_Segmented);
    EXPECT_EQ(items->LastParamID(), 2);
    // Number 6 holds A and B. The refused second B left no trace in the device parameter.
    EXPECT_EQ(items->RealParameterItems()->GetItemByParamNumberID(6)->SegmentedSize(), 2);

    // The same clashes now raise an error whose text names what clashed. The first call uses a
    // free number with the taken identifier 0, the second the free identifier 9 with the taken
    // number 5, so each can fail for one reason only.
    items->SetDuplicates(dupError);
    try {
        items->Add(0, ptype_Float, 9, pst_NotSegmented);
        ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Already exist in this item ID (PID = 0)"));
    }
    try {
        items->Add(9, ptype_Float, 5, pst_NotSegmented);
        ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Already exist in this item ID (ParameterNumberID = 5)"));
    }
    // Identifiers 0, 1 and 2 remain: neither the null results nor the exceptions left a partly
    // added item behind.
    EXPECT_EQ(items->Count(), 3);

    items->SetDuplicates(dupAccept);
    EXPECT_NE(items->Add(9, ptype_Float, 5, pst_NotSegmented), nullptr);
}

TEST(SecondModelCollectionTest, FreeIdentifiersAndTheNewParametersOfADeviceNumber)
{
    auto items = NewItems();
    EXPECT_EQ(items->GetNextFreeParamID(), 0);
    // One call makes an item for each digit in the set. A and D give two items, which take
    // identifiers 0 and 1, so the next free one is 2.
    TRealParamItem* device =
        items->AddNewParameters(3, ptype_Segmented, ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentD));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->SegmentedSize(), 2);
    EXPECT_EQ(items->GetNextFreeParamID(), 2);
    // A segmented parameter needs at least one digit, so an empty set is refused.
    EXPECT_EQ(items->AddNewParameters(4, ptype_Segmented, 0), nullptr);
    EXPECT_EQ(items->AddNewParameters(-1, ptype_Float, 0), nullptr);

    // Digits in and out of the set.
    EXPECT_TRUE(items->UpdateParameters(3, ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentB)));
    EXPECT_TRUE(device->IsAssignedDigit(pDigT_SegmentB));
    EXPECT_FALSE(device->IsAssignedDigit(pDigT_SegmentD));
    EXPECT_EQ(items->Count(), 2);
    EXPECT_FALSE(items->UpdateParameters(8, ParamDigitBit(pDigT_SegmentA)));

    // Deleting all items starts the identifiers again.
    EXPECT_TRUE(items->DelParameters(3, true));
    EXPECT_FALSE(items->RealParameterItems()->ItemIsExist(3));
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(items->GetNextFreeParamID(), 0);
}

TEST(SecondModelCollectionTest, LookupsFindTheFirstMatchOrNothing)
{
    auto items = NewItems();
    items->Add(10, ptype_Float, 1, pst_NotSegmented);
    items->Add(11, ptype_String, 2, pst_NotSegmented);
    items->Add(12, ptype_Segmented_DC_BA, 3, pst_SegmentedC);
    EXPECT_EQ(items->GetItemByParamID(11)->ParameterNumberID(), 2);
    EXPECT_EQ(items->GetItemByParamID(13), nullptr);
    // The typed lookups return null when the item exists but is of another type, so a caller need
    // not check the type before using the result.
    EXPECT_NE(items->GetItemFloatType(10), nullptr);
    EXPECT_EQ(items->GetItemIntegerType(10), nullptr);
    EXPECT_NE(items->GetItemByParamNumberIDStringType(2), nullptr);
    EXPECT_EQ(items->GetItemByParamNumberIDByteType(2), nullptr);
    EXPECT_EQ(items->GetItemByParamNumberIDAndParamDigitSType(3, pdst_DigitC)->ParameterID(), 12);
    // Number 3 exists, but only as digit C; the lookup does not fall back to another digit.
    EXPECT_EQ(items->GetItemByParamNumberIDAndParamDigitSType(3, pdst_DigitA), nullptr);
    EXPECT_EQ(items->GetItemByParamNumberIDAndParamDigitSType(1, pdst_NotSegmented)->ParameterID(), 10);
    EXPECT_TRUE(items->ItemIsExitByParamNumberIDAndSegmentType(3, pst_SegmentedC));
    // Valid indexes are 0 to 2 here. One past the end, like the negative index below, gives null
    // and no exception.
    EXPECT_EQ(items->GetItem(3), nullptr);
    EXPECT_EQ(items->GetRealParameterItem(-1), nullptr);
    EXPECT_EQ(items->ParameterItemsCount(), 3);
}

TEST(SecondModelCollectionTest, ValuesByNumberTakeTheItemsType)
{
    auto items = NewItems();
    items->Add(0, ptype_Integer, 1, pst_NotSegmented);
    items->Add(1, ptype_String, 2, pst_NotSegmented);
    items->Add(2, ptype_Segmented, 3, pst_SegmentedB);
    TIntegerParamItem* integer = items->GetItemIntegerType(0);
    // Fractions are cut towards zero rather than rounded down: -2.9 becomes -2, not -3.
    for (auto [given, stored] : {std::pair{2.9, 2}, std::pair{-2.9, -2}}) {
        EXPECT_TRUE(items->SetParamValueByParamNumberID(1, given, pdst_NotSegmented));
        EXPECT_EQ(integer->Value(), stored);
    }
    // 258 is 256 + 2, so a byte item keeps 2. The call still returns true, and the caller is not
    // told that the value was cut.
    EXPECT_TRUE(items->SetParamValueByParamNumberID(3, Integer(258), pdst_DigitB));
    EXPECT_EQ(items->GetItemByteType(2)->Value(), 2);                             // low 8 bits
    EXPECT_FALSE(items->SetParamValueByParamNumberID(2, 1.0, pdst_NotSegmented)); // a text item
    EXPECT_TRUE(items->SetParamValueByParamNumberID(2, QStringLiteral("x"), pdst_NotSegmented));
    // Text is not converted for a number item, just as a number is not turned into text above. The
    // result is false in both directions.
    EXPECT_FALSE(items->SetParamValueByParamNumberID(1, QStringLiteral("x"), pdst_NotSegmented));
    EXPECT_FALSE(items->SetParamValueByParamNumberID(9, 1.0, pdst_NotSegmented));
    EXPECT_TRUE(items->SetParamValueChangeStateByParamNumberID(1, false));
    EXPECT_FALSE(integer->ValueChanged());
}

TEST(SecondModelCollectionTest, BulkMarksAndValidityQuestions)
{
    auto items = NewItems();
    // An empty collection answers no to both validity questions, so true also means that there was
    // something to judge.
    EXPECT_FALSE(items->Valid());
    EXPECT_FALSE(items->IsAllCheckedItemValid(false));
    // Without an identifier given, the collection assigns one itself. This first item gets 0,
    // which the selection log further down relies on.
    TBaseParamItem* normal = items->Add(ptype_Float, 1, pst_NotSegmented);
    TBaseParamItem* service = items->Add(ptype_Float, 2, pst_NotSegmented);
    TBaseParamItem* unused = items->Add(ptype_Float, 3, pst_NotSegmented);
    normal->SetReadOnly(false);
    service->SetParamGroup(pt_Service);
    service->SetReadOnly(true);
    unused->SetUsed(false);
    EXPECT_TRUE(items->Valid());

    TCollectionLog log(items.get());
    // This form also marks the read-only item, but leaves out the one that is not in use.
    items->CheckedAll(true);
    EXPECT_TRUE(normal->Checked() && service->Checked());
    EXPECT_FALSE(unused->Checked());
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"changed"})); // one report for the bulk change
    EXPECT_TRUE(items->IsAllCheckedItemValid(true));

    // The service item was checked by the call above and ends unchecked, so a bulk call also
    // clears marks on items it leaves out.
    items->CheckedAll(ParamItemGroupBit(pt_Service), true, false);
    EXPECT_FALSE(service->Checked()); // read-only
    // With 0 in the place of the group bits the normal item is still marked, so 0 does not shut
    // out its group.
    items->DwnlUplCheckedAll(0, true, false, false);
    EXPECT_TRUE(normal->UplDwnChecked());
    EXPECT_FALSE(service->UplDwnChecked());
    normal->SetEnabled(false);
    // The two calls differ only in the last argument, which decides whether disabled items are
    // touched. The mark survives the first call and is cleared by the second.
    items->DwnlUplUnCheckedAll(false, false);
    EXPECT_TRUE(normal->UplDwnChecked()); // disabled items are skipped
    items->DwnlUplUnCheckedAll(false, true);
    EXPECT_FALSE(normal->UplDwnChecked());

    log.Entries.clear();
    items->SelectAll(false);
    EXPECT_EQ(log.Entries.front(), "selected 0");
    // The items were selected just before, so inverting leaves an empty selection, and that does
    // not count as valid.
    items->SelectInvert(false);
    EXPECT_FALSE(items->IsAllSelectedItemValid(false)); // none selected
    normal->SetSelected(true);
    // Only the normal item was selected, so the count falls from 3 to 2. The pointer to it must
    // not be used after this line.
    items->DelAllSelectedItems();
    EXPECT_EQ(items->Count(), 2);

    auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(service->MaxMinValueLimit1());
    limit->SetMaxValueInFloat(1);
    limit->SetMaxValueCheckOn(true);
    // The value 2 lies above the checked maximum of 1, so the item counts as invalid. The same
    // call marks its value as changed, until the bulk save below clears that.
    static_cast<TFloatParamItem*>(service)->SetValue(2);
    EXPECT_TRUE(items->IsAnyParamInvalid(false));
    EXPECT_TRUE(items->IsAnyParamValueChanged(false));
    items->SetAllParamValueOkSaved(false);
    EXPECT_FALSE(items->IsAnyParamValueChanged(false));
}

TEST(SecondModelCollectionTest, MovingAssigningAndTimeStamps)
{
    auto items = NewItems();
    for (int i = 0; i < 4; ++i)
        items->Add(ptype_Float, i, pst_NotSegmented);
    TBaseParamItem* last = items->LastItem();
    // The item stands at index 3, so moving it up by 10 stops at index 0 instead of failing.
    items->MoveItemUp(last, 10);
    EXPECT_EQ(last->Index(), 0);
    items->MoveItemUp(last, 0);
    EXPECT_EQ(last->Index(), 0);
    items->MoveItemDown(last, 2);
    EXPECT_EQ(last->Index(), 2);

    TDateTime clock = EncodeDateTime(2024, 3, 18, 15, 12, 47, 0);
    // The lambda refers to the local clock, so moving that variable moves the time the items see.
    // The function has to be taken out before the test ends, or it would refer to a variable that
    // is gone.
    SetNowFunction([&] { return clock; });
    items->SetLastChangedTimeMode(tsmt_ExceptManual);
    // A value change stamps both times of the collection, the general one and the one kept for
    // values.
    static_cast<TFloatParamItem*>(items->GetItem(0))->SetValue(1);
    EXPECT_EQ(items->LastChanged(), clock);
    EXPECT_EQ(items->LastValuesChanged(), clock);
    const TDateTime first = clock;
    clock += 1;
    // The exclusion is set after the clock has moved on, and neither setting it nor the value
    // change that follows moves the collection's stamp.
    items->GetItem(1)->SetLastChangedExcludedOn(true);
    static_cast<TFloatParamItem*>(items->GetItem(1))->SetValue(1);
    EXPECT_EQ(items->LastChanged(), first); // excluded item
    SetNowFunction(nullptr);

    auto copy = NewItems();
    items->SetLastChangedTimeMode(tsmt_AllValue);
    // Index 2 now holds the item that was added last, so comparing captions and identifiers by
    // index also shows that the copy keeps the order after moving.
    items->GetItem(2)->SetCaption(QStringLiteral("moved"));
    copy->Assign(items.get());
    EXPECT_EQ(copy->Count(), 4);
    EXPECT_EQ(copy->GetItem(2)->Caption(), QStringLiteral("moved"));
    EXPECT_EQ(copy->GetItem(2)->ParameterID(), items->GetItem(2)->ParameterID());
    // Assigning carries over the items and the last identifier, but not the time stamp mode: the
    // source has tsmt_AllValue, the copy stays at tsmt_All.
    EXPECT_EQ(copy->LastChangedTimeMode(), tsmt_All);
    EXPECT_EQ(copy->ParameterItemsCount(), 4);
    EXPECT_EQ(copy->LastParamID(), items->LastParamID());
}

TEST(SecondModelCollectionTest, ObserversHearAdditionsRemovalsAndChanges)
{
    auto items = NewItems();
    TCollectionLog log(items.get());
    int own = 0;
    // The collection's own handler and the registered link are separate, and one removal has to
    // reach both.
    items->OnItemDel = [&](TObject*, TBaseParamItem*) { ++own; };
    TBaseParamItem* item = items->Add(5, ptype_Byte, 1, pst_NotSegmented);
    EXPECT_EQ(log.Entries.front(), "add 5");
    log.Entries.clear();
    item->SetCaption(QStringLiteral("x"));
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"changed"}));
    EXPECT_TRUE(items->Modified());
    log.Entries.clear();
    // The argument is an index, not the identifier 5. The log reads the identifier inside the
    // handler, so the item must still be alive when the removal is reported.
    items->Delete(0);
    EXPECT_EQ(log.Entries.front(), "del 5");
    EXPECT_EQ(own, 1);
}

TEST(SecondModelCollectionXmlTest, ItemsOfEveryKindRoundTrip)
{
    auto items = NewItems();
    auto* level = static_cast<TFloatParamItem*>(items->Add(3, ptype_Float, 12, pst_NotSegmented));
    // The ampersand and the quotes have to be escaped in an attribute and come back unchanged.
    level->SetCaption(QStringLiteral("Level & \"height\""));
    level->SetDecimalNum(2);
    // Value and saved value differ, so a mix-up of the two would show. Both are exact in binary,
    // which allows the plain equality checks below.
    level->SetValue(1.25);
    level->SetSavedValue(0.5);
    level->SetValueUnit(QStringLiteral("m"));
    level->SetValueUnitCode(45);
    level->SetSecurityLevel(0xC0FF);
    level->SetLastChangedExcludedOn(true);
    static_cast<TNumTypeMaxMinLimitItem*>(level->MaxMinValueLimit1())->SetMaxValueCheckOn(true);
    level->DependenceSettings()->EnabledDependenceSettings()->SetDependenceMode(dpeMode_OffValue);
    // Item 4 does not exist yet, neither here nor when the copy reads this item first. Only the
    // identifier is stored until the dependences are rebuilt.
    level->DependenceSettings()->EnabledDependenceSettings()->SetDependenceParamItemID(4);
    level->ValueNameListsTable()->Add()->ValueNameList()->Add()->SetCaption(QStringLiteral("one"));
    items->Add(4, ptype_Integer, 13, pst_NotSegmented);
    static_cast<TIntegerParamItem*>(items->GetItem(1))->SetValue(-7);
    items->Add(5, ptype_Segmented_DC_BA, 14, pst_SegmentedC);
    static_cast<TByteParamItem*>(items->GetItem(2))->SetValue(47);
    items->Add(6, ptype_String, 15, pst_NotSegmented);
    items->GetItemStringType(6)->SetStrMaxLength(10);
    items->GetItemStringType(6)->SetValue(QStringLiteral("TANK 1"));

    auto copy = NewItems();
    for (int i = 0; i < items->Count(); ++i) {
        const QByteArray xml = WrittenItem(items.get(), items->GetItem(i));
        SCOPED_TRACE(xml.constData());
        ASSERT_TRUE(ReadItem(copy.get(), xml));
        // Writing the copy again and comparing bytes covers each written attribute without naming
        // it. The index matches because items are read in the order they were written.
        EXPECT_EQ(WrittenItem(copy.get(), copy->GetItem(i)), xml);
    }
    // Needed after the last item is read, because item 3 names item 4, which came later. The check
    // below expects the pointer to lead to the copy's own item, not to the source's.
    copy->ReBuildAllItemsDepencenceSettings();
    auto* read = copy->GetItemFloatType(3);
    EXPECT_EQ(read->Value(), 1.25);
    EXPECT_EQ(read->SavedValue(), 0.5);
    EXPECT_EQ(read->Caption(), level->Caption());
    EXPECT_TRUE(read->LastChangedExcludedOn());
    EXPECT_EQ(read->DependenceSettings()->EnabledDependenceSettings()->DependenceParamItem(),
              copy->GetItemByParamID(4));
    EXPECT_EQ(copy->GetItemByteType(5)->RealParamTypeValue(), ptype_Segmented_DC_BA);
    EXPECT_EQ(copy->RealParameterItems()->GetItemByParamNumberID(14)->ParameterType(), ptype_Segmented_DC_BA);
    EXPECT_EQ(copy->GetItemStringType(6)->Value(), QStringLiteral("TANK 1"));

    // The head of the element stands in the system's order.
    const QByteArray head = WrittenItem(items.get(), items->GetItem(2)).left(120);
    // Type and RType differ on purpose: 2 stands for the byte item that holds the digit, 5 for the
    // segmented kind it belongs to. Changing the order or these numbers would break the stored
    // form.
    EXPECT_TRUE(head.startsWith("<Item ID=\"5\" Type=\"2\" RType=\"5\" PID=\"14\" SegmentType=\"4\" Group=\"1\""))
        << head.constData();
}

TEST(SecondModelCollectionXmlTest, OlderElementsAndStoredTimeStamps)
{
    auto items = NewItems();
    // RType and Attribute are absent. The kind is then worked out from Type 2 with a segment,
    // giving ptype_Segmented, and the attribute reads as -1. The unreadable second time stamp and
    // the absence of child elements do not cause a refusal either.
    const QByteArray older =
        "<Item ID=\"1\" Type=\"2\" PID=\"0\" SegmentType=\"3\" Group=\"1\" Caption=\"c\" Used=\"true\" "
        "Enabled=\"true\" Checked=\"false\" UplDwnChecked=\"false\" Selected=\"false\" SLCode=\"49407\" "
        "Value=\"3\" Unit=\"\" UnitCode=\"0\" UnitVisible=\"true\" DefaultValue=\"0\" DefaultUnit=\"\" "
        "DefaultUnitCode=\"0\" SavedValue=\"3\" SavedUnit=\"\" SavedUnitCode=\"0\" "
        "DisabledWrongValueAssignment=\"false\" AutoValueConvertOnByUnitCode=\"false\" "
        "AutoValueConvertEnabledByUnitCode=\"true\" AutoValueUnitByValueUnitCodeOn=\"false\" "
        "ValueInsecure=\"false\" LastChangedTime=\"2024.03.18@15:12:47\" LastValueChangedTime=\"no stamp\" "
        "VisualGroupTag=\"0\" DisabledAutoValueConvertAtUpdateInProgress=\"true\" "
        "SelectedValueNameListIndex=\"0\" SelectedValueNameListGroupIndex=\"0\"/>";
    ASSERT_TRUE(ReadItem(items.get(), older));
    TByteParamItem* item = items->GetItemByteType(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->RealParamTypeValue(), ptype_Segmented);
    EXPECT_EQ(item->ParameterSegmentedType(), pst_SegmentedB);
    EXPECT_EQ(item->Attribute(), -1);
    EXPECT_EQ(item->SecurityLevel(), 49407);
    EXPECT_EQ(item->Value(), 3);
    EXPECT_EQ(item->LastChangedTime(), EncodeDateTime(2024, 3, 18, 15, 12, 47, 0));
    EXPECT_EQ(TParameterItemsPHV3::TimeStampText(item->LastChangedTime()), QStringLiteral("2024.03.18@15:12:47"));
    // Reading an item also creates the device parameter of its number, 0 being a valid one, and
    // puts the item in its segment.
    EXPECT_EQ(items->RealParameterItems()->GetItemByParamNumberID(0)->Parameter_B_Segment(), item);

    // Stamps read back as written, also before 1899; texts that are no stamp are refused.
    for (const char* text : {"2024.03.18@15:12:47", "1386.12.12@21:10:18", "1899.12.30@0:00:00"}) {
        TDateTime stamp = 0;
        ASSERT_TRUE(TParameterItemsPHV3::ParseTimeStampText(QString::fromLatin1(text), stamp)) << text;
        EXPECT_EQ(TParameterItemsPHV3::TimeStampText(stamp), QString::fromLatin1(text));
    }
    for (const char* text : {"2024.03.18 15:12:47", "2024.13.18@15:12:47", "2024.03@15:12:47", "@"}) {
        // Starting from 7 shows that a refused text leaves the caller's variable untouched.
        TDateTime stamp = 7;
        EXPECT_FALSE(TParameterItemsPHV3::ParseTimeStampText(QString::fromLatin1(text), stamp)) << text;
        EXPECT_EQ(stamp, 7);
    }
}

TEST(SecondModelCollectionXmlTest, DamagedItemsAddNothing)
{
    auto items = NewItems();
    auto* source = static_cast<TFloatParamItem*>(items->Add(3, ptype_Float, 12, pst_NotSegmented));
    source->SetValue(2);
    const std::string good = WrittenItem(items.get(), source).toStdString();
    // Works on a fresh copy of the good text, so each case has a single damage. Only the first
    // match is replaced: Type="0" also occurs inside RType="0", but the Type attribute comes
    // first. A pattern that no longer occurs is reported before replace throws on the invalid
    // position.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string xml = good;
        const size_t at = xml.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return xml.replace(at, from.size(), to);
    };
    struct Case
    {
        const char* what;
        std::string xml;
    };
    const std::vector<Case> cases = {
        {"no identifier", replaced("ID=\"3\" ", "")},
        {"identifier not a number", replaced("ID=\"3\"", "ID=\"three\"")},
        {"kind beyond the known", replaced("RType=\"0\"", "RType=\"9\"")},
        {"type disagreeing with the kind", replaced("Type=\"0\"", "Type=\"1\"")},
        {"no caption", replaced("Caption=\"\" ", "")},
        {"value not a number", replaced("Value=\"2\"", "Value=\"2,5\"")},
        {"no decimals", replaced("Decimal=\"3\" ", "")},
        {"bad limits", replaced("<ValueLimits ValueType=\"0\"", "<ValueLimits ValueType=\"3\"")},
        {"bad dependences", replaced("<UnitDependenceSettings", "<UnitDependence")},
        {"access word too wide", replaced("SLCode=\"32768\"", "SLCode=\"70000\"")},
    };
    // One target serves all cases, so anything a refused element left behind would show in the
    // counts. Limits and dependences are child elements, and damage there must not leave a
    // half-read item or its device parameter either.
    auto target = NewItems();
    EXPECT_FALSE(ReadItem(target.get(), "<Thing ID=\"1\"/>"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReadItem(target.get(), QByteArray::fromStdString(c.xml)));
        EXPECT_EQ(target->Count(), 0);
        EXPECT_EQ(target->ParameterItemsCount(), 0);
    }
    // The good element reads once; a second time its identifier is taken.
    EXPECT_TRUE(ReadItem(target.get(), QByteArray::fromStdString(good)));
    EXPECT_FALSE(ReadItem(target.get(), QByteArray::fromStdString(good)));
    EXPECT_EQ(target->Count(), 1);
}

TEST(SecondModelCollectionXmlTest, DeviceParameterElements)
{
    auto items = NewItems();
    TRealParamItem* device = items->AddNewParameters(8, ptype_Segmented, ParamDigitBit(pDigT_SegmentA));
    device->SetCaptionName(QStringLiteral("Mode"));
    device->SetStatusIndex(2);
    device->SetParamGroup(pt_Info);
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("RealParameterItems"));
    ASSERT_TRUE(items->AddRealParamItemToXMLNode(device, root));
    // The whole element is compared, so attribute names, their order and the numbers for kind and
    // group are all fixed by this check. Trimming removes only the white space around the element.
    EXPECT_EQ(XmlNodeToBytes(root.first_child()).trimmed(),
              QByteArray("<Item PID=\"8\" Type=\"4\" CaptionName=\"Mode\" Description=\"\" Group=\"2\" StatusStr=\"\" "
                         "StatusIndex=\"2\" />"));

    auto copy = NewItems();
    ASSERT_TRUE(copy->GetRealParamItemFromXMLNode(root.first_child()));
    EXPECT_EQ(copy->RealParameterItems()->GetItemByParamNumberID(8)->CaptionName(), QStringLiteral("Mode"));
    root.first_child().remove_attribute("StatusIndex");
    EXPECT_FALSE(copy->GetRealParamItemFromXMLNode(root.first_child()));
    // A null device parameter is answered with false.
    EXPECT_FALSE(items->AddRealParamItemToXMLNode(nullptr, root));
}

} // namespace SecondModelCollectionTestFile
