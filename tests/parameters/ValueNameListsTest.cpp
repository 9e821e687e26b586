/*
 * Tests lists that pair a caption with a value and a code, and tables that hold such lists by
 * group. Entries are looked up, numbered and copied, and changes to them are reported through
 * OnChanged. A table also keeps a selection of the entries whose list belongs to the selected
 * group, which has to follow added and removed entries. The XML tests write a table, read it back
 * and compare bytes, and they use the written form as the table's state when a damaged text must
 * leave it unchanged.
 */
#include "parameters/ValueNameLists.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <vector>

namespace {

// One row for Fill, in the order caption, value, code; captions are UTF-8.
struct Entry
{
    const char* caption;
    double value;
    Integer code;
};

// Appends to what the list already holds. The entry is added first and then filled through its
// setters, so an attached OnChanged handler would be called along the way.
void Fill(TValueNameList* aList, const std::vector<Entry>& aEntries)
{
    for (const Entry& e : aEntries) {
        TValueNameListItem* item = aList->Add();
        item->SetCaption(QString::fromUtf8(e.caption));
        item->SetValue(e.value);
        item->SetCode(e.code);
    }
}

// A table whose lists have the given groups, captioned "L0", "L1", ...
TOwnedPtr<TValueNameLists> TableOfGroups(const std::vector<Integer>& aGroups)
{
    // The group is set only after the entry is in the table, so the tests choose the selected
    // group afterwards to get a selection that reflects it.
    auto table = CreateOwned<TValueNameLists>(nullptr);
    for (Integer group : aGroups) {
        TValueNameListsItem* entry = table->Add();
        entry->ValueNameList()->SetCaption(QStringLiteral("L%1").arg(entry->Index()));
        entry->ValueNameList()->SetGroupID(group);
    }
    return table;
}

// Fetching the selection also brings it up to date and clears the table's changed flag, so calling
// this helper is not a neutral look. The result holds positions in the table, not group numbers.
std::vector<int> SelectedIndexes(TValueNameLists* aTable)
{
    std::vector<int> indexes;
    TSelectedGroupsListsItems* selection = aTable->SelectedGroupListsItems();
    for (int i = 0; i < selection->Count(); ++i)
        indexes.push_back(selection->GetItem(i)->Index());
    return indexes;
}

// Writes under a fresh element, so results of different tables can be compared byte for byte. They
// cover captions, groups, numbers, entries and the selected group.
QByteArray Written(const TValueNameLists* aTable)
{
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("ValueNameListsTable"));
    EXPECT_TRUE(aTable->AddValueNameListsToXMLNode(root));
    return XmlNodeToBytes(root);
}

// The text must parse as XML; a false result therefore means that the table's content was refused.
// The document ends with this call, so the table cannot depend on its nodes afterwards.
bool Read(TValueNameLists* aTable, const QByteArray& aXml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(XmlLoadFromBytes(doc, aXml)) << aXml.constData();
    return aTable->GetValueNameListsFromXMLNode(doc.document_element());
}

// The table entry as stored in the built-in definition blocks.
const QByteArray kStoredTable = R"x(<ValueNameListsTable SelectedGroupID="0">
  <VNLTableItems ItemsCount="1">
    <Item ID="1" NoIndex="1">
      <ValueNameList Caption="Imperial (US)" GroupID="0">
        <VNLItems ItemsCount="3">
          <Item ID="0" NoIndex="0" Caption="ft" Value="0" Code="44"/>
          <Item ID="1" NoIndex="1" Caption="inch" Value="1" Code="47"/>
          <Item ID="3" NoIndex="3" Caption="inch" Value="2" Code="47"/>
        </VNLItems>
      </ValueNameList>
    </Item>
  </VNLTableItems>
</ValueNameListsTable>)x";

} // namespace

// Looks up by value, caption and code where some keys occur twice, and compares positions.
TEST(ValueNameListTest, LookupsFindTheFirstExactMatch)
{
    auto list = CreateOwned<TValueNameList>(nullptr);
    // Value 1 sits at positions 1 and 3, caption inch at 3 and 4, code 48 at 1 and 4; the first
    // position is the one expected.
    Fill(list.get(), {{"m", 0, 45}, {"cm", 1, 48}, {"mm", 2, 49}, {"inch", 1, 47}, {"inch", 3, 48}});
    struct Case
    {
        const char* what;
        TValueNameListItem* found;
        int expectedIndex; // -1: none
    };
    // Near misses must find nothing: 1.0000001 is not taken for 1, CM is not taken for cm, and an
    // empty caption matches no entry.
    const std::vector<Case> cases = {
        {"value 1, twice in the list", list->GetItemByValue(1), 1},
        {"value 1.0000001", list->GetItemByValue(1.0000001), -1},
        {"value 2", list->GetItemByValue(2), 2},
        {"caption inch, twice", list->GetItemByCaption(QStringLiteral("inch")), 3},
        {"caption CM for cm", list->GetItemByCaption(QStringLiteral("CM")), -1},
        {"empty caption", list->GetItemByCaption(QString()), -1},
        {"code 48, twice", list->GetItemByCodeValue(48), 1},
        {"code 0", list->GetItemByCodeValue(0), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found ? c.found->Index() : -1, c.expectedIndex) << c.what;
    // With five entries the last position is 4, so 5 is the first one past the end. Both
    // out-of-range positions give null instead of failing.
    EXPECT_EQ(list->Items(5), nullptr);
    EXPECT_EQ(list->Items(-1), nullptr);
}

TEST(ValueNameListTest, AddNumbersEntriesAndInsertDoesNot)
{
    auto list = CreateOwned<TValueNameList>(nullptr);
    EXPECT_EQ(list->Add()->NoIndex(), 0);
    EXPECT_EQ(list->Add()->NoIndex(), 1);
    // Inserting moves the others back but leaves their NoIndex alone, so the numbers become 0, 0,
    // 1. NoIndex is therefore neither unique nor a position.
    TValueNameListItem* inserted = list->Insert(0);
    EXPECT_EQ(inserted->Index(), 0);
    EXPECT_EQ(inserted->NoIndex(), 0);
    EXPECT_EQ(list->GetItem(1)->NoIndex(), 0);
    EXPECT_EQ(list->GetItem(2)->NoIndex(), 1);
    // Add takes the number of entries present, 3, and not the highest NoIndex plus one, which
    // would be 2.
    EXPECT_EQ(list->Add()->NoIndex(), 3);
    EXPECT_EQ(list->LastItem()->DisplayName(), QStringLiteral("VNItem_3"));
}

TEST(ValueNameListTest, EveryChangeIsToldAtOnceAndTheBracketAddsNothing)
{
    auto list = CreateOwned<TValueNameList>(nullptr);
    Fill(list.get(), {{"a", 0, 0}, {"b", 1, 0}});
    int changes = 0;
    // Attached after Fill, so the changes made while filling are not counted.
    list->OnChanged = [&](TObject* sender) {
        EXPECT_EQ(sender, list.get());
        ++changes;
    };
    list->GetItem(0)->SetCaption(QStringLiteral("A"));
    list->GetItem(0)->SetCaption(QStringLiteral("A")); // the same: nothing
    list->GetItem(0)->SetSpecTag(true);                // a marker: nothing
    list->SetCaption(QStringLiteral("Metric (EU)"));
    list->SetGroupID(2);
    // The three are the entry's new caption, the list's caption and its group; the repeated
    // caption and the marker add none.
    EXPECT_EQ(changes, 3);

    changes = 0;
    list->BeginUpdate();
    list->GetItem(1)->SetCode(5);
    list->Add();
    const int inside = changes;
    list->EndUpdate();
    // The code and the added entry are reported while the bracket is still open. The lower bound
    // leaves room for Add to report more than once; what matters is that EndUpdate adds no further
    // call.
    EXPECT_GE(inside, 2);
    EXPECT_EQ(changes, inside);

    // Clears the marker set on the first entry above.
    list->SetAllItemSpecTagValueTo(false);
    EXPECT_FALSE(list->GetItem(0)->SpecTag());
}

TEST(ValueNameListsTest, ASelectedGroupSelectsItsListsInTableOrder)
{
    auto table = TableOfGroups({0, 1, 0});
    struct Case
    {
        Integer group;
        std::vector<int> selected;
    };
    // Groups 5 and -1 have no lists and select nothing. Returning to 0 at the end shows that the
    // selection is rebuilt and not added to.
    for (const Case& c : {Case{0, {0, 2}}, Case{1, {1}}, Case{5, {}}, Case{-1, {}}, Case{0, {0, 2}}}) {
        table->SetSelectedGroupID(c.group);
        EXPECT_EQ(SelectedIndexes(table.get()), c.selected) << "group " << c.group;
    }
    // The search does not depend on the selection: group 0 is selected, yet the list of group 1 is
    // found. With two lists in group 0 the first in table order is returned.
    EXPECT_EQ(table->GetValueNameListByGroupID(1), table->GetItem(1)->ValueNameList());
    EXPECT_EQ(table->GetValueNameListByGroupID(0), table->GetItem(0)->ValueNameList());
    EXPECT_EQ(table->GetValueNameListByGroupID(7), nullptr);
}

TEST(ValueNameListsTest, TheSelectionFollowsAddedAndRemovedEntries)
{
    auto table = TableOfGroups({0, 1, 0});
    table->SetSelectedGroupID(0);
    ASSERT_EQ(SelectedIndexes(table.get()), (std::vector<int>{0, 2}));

    // An entry of the selected group shows without any further call.
    table->Add();
    // The new entry's list has group 0 by default, which is the selected group. The flag stays set
    // until the selection is fetched, then reads false.
    EXPECT_TRUE(table->ChangedListsTartalom());
    EXPECT_EQ(SelectedIndexes(table.get()), (std::vector<int>{0, 2, 3}));
    EXPECT_FALSE(table->ChangedListsTartalom());

    // An entry that goes is out of the selection at once, even for a reader that kept the selection.
    TSelectedGroupsListsItems* kept = table->SelectedGroupListsItems();
    // Entries 0, 2 and 3 were selected. Deleting 2 moves the former 3 to position 2, so the kept
    // selection must hold entries 0 and 2 of the shortened table and no pointer to the deleted
    // one.
    table->Delete(2);
    ASSERT_EQ(kept->Count(), 2);
    EXPECT_EQ(kept->GetItem(0), table->GetItem(0));
    EXPECT_EQ(kept->GetItem(1), table->GetItem(2));
    EXPECT_EQ(SelectedIndexes(table.get()), (std::vector<int>{0, 2}));

    // A changed group alone shows at the next rebuild.
    table->GetItem(1)->ValueNameList()->SetGroupID(0);
    // The entry now has the selected group but is still absent, because changing a group inside a
    // list does not rebuild the table's selection. Switching to group 1 and back to 0 does, and
    // all three entries then match.
    EXPECT_EQ(SelectedIndexes(table.get()), (std::vector<int>{0, 2}));
    table->SetSelectedGroupID(1);
    table->SetSelectedGroupID(0);
    EXPECT_EQ(SelectedIndexes(table.get()), (std::vector<int>{0, 1, 2}));
}

// Copying must give independent objects with equal content, for a list put into a table and for a
// whole table.
TEST(ValueNameListsTest, CopiesOfListsAndTables)
{
    auto list = CreateOwned<TValueNameList>(nullptr);
    list->SetCaption(QStringLiteral("Metric (EU)"));
    list->SetGroupID(3);
    Fill(list.get(), {{"m", 0, 45}, {"cm", 1, 48}});

    auto table = CreateOwned<TValueNameLists>(nullptr);
    EXPECT_EQ(table->AddFromOtherValueNameList(nullptr), nullptr);
    // The entry gets a list of its own filled from the source, so the source may change or go
    // without affecting the table.
    TValueNameListsItem* entry = table->AddFromOtherValueNameList(list.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->ValueNameList(), list.get());
    EXPECT_EQ(entry->ValueNameList()->Caption(), QStringLiteral("Metric (EU)"));
    EXPECT_EQ(entry->ValueNameList()->GroupID(), 3);
    EXPECT_EQ(entry->ValueNameList()->GetItemByCaption(QStringLiteral("cm"))->Code(), 48);
    EXPECT_EQ(entry->DisplayName(), QStringLiteral("VNLS_Item0"));
    // Clearing the target before copying would empty the list in this case; the count of 2 shows
    // that it survives.
    entry->SetValueNameList(entry->ValueNameList()); // its own list: nothing happens
    EXPECT_EQ(entry->ValueNameList()->Count(), 2);

    table->SetSelectedGroupID(3);
    // The target starts with two lists in the same group, so leftovers would show both in the
    // count and in the selection.
    auto copy = TableOfGroups({3, 3});
    copy->Assign(table.get());
    EXPECT_EQ(copy->Count(), 1);
    EXPECT_EQ(copy->SelectedGroupID(), 3);
    EXPECT_EQ(SelectedIndexes(copy.get()), (std::vector<int>{0}));
    EXPECT_EQ(Written(copy.get()), Written(table.get()));
}

TEST(ValueNameListsXmlTest, TheStoredTableReadsAndWritesBackAsStored)
{
    auto table = CreateOwned<TValueNameLists>(nullptr);
    ASSERT_TRUE(Read(table.get(), kStoredTable));
    ASSERT_EQ(table->Count(), 1);
    EXPECT_EQ(table->GetItem(0)->NoIndex(), 1);
    TValueNameList* list = table->GetItem(0)->ValueNameList();
    EXPECT_EQ(list->Caption(), QStringLiteral("Imperial (US)"));
    ASSERT_EQ(list->Count(), 3);
    // The stored numbers are 0, 1, 3; renumbering on reading would give 2 here and change the text
    // written back.
    EXPECT_EQ(list->GetItem(2)->NoIndex(), 3); // not consecutive, kept as stored
    EXPECT_EQ(list->GetItemByCaption(QStringLiteral("inch")), list->GetItem(1));
    EXPECT_EQ(SelectedIndexes(table.get()), (std::vector<int>{0}));

    // The expected bytes come from parsing the stored text and writing it with the same function,
    // so indentation plays no part while attributes, their order and their values must agree.
    pugi::xml_document doc;
    XmlLoadFromBytes(doc, kStoredTable);
    EXPECT_EQ(Written(table.get()), XmlNodeToBytes(doc.document_element()));
}

TEST(ValueNameListsXmlTest, ATableRoundTripsWithPoints)
{
    auto table = TableOfGroups({0, 2});
    // Covers a fraction, a negative value and code, an empty caption, characters that XML must
    // escape, and a very small value that is written with an exponent.
    Fill(table->GetItem(0)->ValueNameList(), {{"half", 0.5, 1}, {"", -2.25, -7}, {"Grad \"C\" <&>", 1e-9, 32}});
    table->SetSelectedGroupID(2);
    const QByteArray xml = Written(table.get());
    for (const char* text : {"Value=\"0.5\"", "Value=\"-2.25\"", "Value=\"1E-9\"", "SelectedGroupID=\"2\""})
        EXPECT_TRUE(xml.contains(text)) << text << "\n" << xml.constData();

    // The table read into already has a list of group 9, which must be replaced and not kept
    // beside the two that are read.
    auto other = TableOfGroups({9});
    ASSERT_TRUE(Read(other.get(), xml));
    EXPECT_EQ(Written(other.get()), xml);
    EXPECT_EQ(other->SelectedGroupID(), 2);
    EXPECT_EQ(SelectedIndexes(other.get()), (std::vector<int>{1}));
    EXPECT_EQ(other->GetItem(0)->ValueNameList()->GetItemByValue(-2.25)->Caption(), QString());
}

TEST(ValueNameListsXmlTest, CountsAreNotComparedAndMissingPartsStayEmpty)
{
    // The counts are deliberately wrong: 6 for five entries, and 0 for a list with one. Entries
    // are taken whatever their element name, as Other and X show, and a missing ID does no harm.
    const QByteArray xml = R"(<ValueNameListsTable SelectedGroupID="1">
  <VNLTableItems ItemsCount="6">
    <Item NoIndex="0"><ValueNameList Caption="a" GroupID="1"><VNLItems ItemsCount="0"><X NoIndex="0" Caption="x" Value="1" Code="2"/></VNLItems></ValueNameList></Item>
    <Item NoIndex="1"/>
    <Other NoIndex="2"><ValueNameList Caption="no items" GroupID="1"/></Other>
    <Item NoIndex="3"/>
    <Item NoIndex="4"/>
  </VNLTableItems>
</ValueNameListsTable>)";
    auto table = CreateOwned<TValueNameLists>(nullptr);
    ASSERT_TRUE(Read(table.get(), xml));
    ASSERT_EQ(table->Count(), 5);
    EXPECT_EQ(table->GetItem(0)->ValueNameList()->Count(), 1);
    EXPECT_EQ(table->GetItem(1)->ValueNameList()->Count(), 0);
    EXPECT_EQ(table->GetItem(2)->ValueNameList()->Caption(), QStringLiteral("no items"));
    EXPECT_EQ(table->GetItem(4)->NoIndex(), 4);
    // Entries 1, 3 and 4 have no list in the text, so their lists stay empty with the default
    // group 0 and are not part of selected group 1.
    EXPECT_EQ(SelectedIndexes(table.get()), (std::vector<int>{0, 2}));
}

// Applies one damage per case to the stored table and expects a refusal that leaves content and
// selection as they were.
TEST(ValueNameListsXmlTest, DamagedTablesChangeNothing)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
    };
    // The replacement hits all occurrences, so the patterns are chosen with care. The space before
    // GroupID keeps the list's attribute apart from SelectedGroupID, and VNLTableItems changes
    // both tags so that the text stays valid XML. An item count must be present and readable even
    // though its number is not compared. 4294967296 is 2 to the power 32, one more than 32 bits
    // can hold.
    const std::vector<Case> cases = {
        {"no selected group", R"(SelectedGroupID="0")", ""},
        {"a selected group that is no number", R"(SelectedGroupID="0")", R"(SelectedGroupID="zero")"},
        {"no table items", "VNLTableItems", "TableItems"},
        {"no table item count", R"(<VNLTableItems ItemsCount="1">)", "<VNLTableItems>"},
        {"an entry without NoIndex", R"(<Item ID="1" NoIndex="1">)", R"(<Item ID="1">)"},
        {"a list without caption", R"x(Caption="Imperial (US)" )x", ""},
        {"a list group that is no number", R"( GroupID="0")", R"( GroupID="")"},
        {"a list without item count", R"(<VNLItems ItemsCount="3">)", "<VNLItems>"},
        {"an entry without value", R"(Value="1" )", ""},
        {"a value with a comma", R"(Value="1")", R"(Value="1,5")"},
        {"an entry without code", R"( Code="44")", ""},
        {"a code beyond 32 bits", R"(Code="44")", R"(Code="4294967296")"},
        {"an entry without caption", R"(Caption="ft" )", ""},
    };
    // Groups 4 and 5, the entry kept and selected group 5 do not occur in the stored table, so
    // anything taken over from a refused text would show.
    auto table = TableOfGroups({4, 5});
    Fill(table->GetItem(1)->ValueNameList(), {{"kept", 7, 7}});
    table->SetSelectedGroupID(5);
    const QByteArray before = Written(table.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray damaged = kStoredTable;
        // Stops the test if a pattern no longer occurs, since the text would then be undamaged and
        // would replace the table that later cases compare with.
        ASSERT_TRUE(damaged.contains(c.from));
        damaged.replace(QByteArray(c.from), QByteArray(c.to));
        EXPECT_FALSE(Read(table.get(), damaged));
        EXPECT_EQ(Written(table.get()), before);
        EXPECT_EQ(SelectedIndexes(table.get()), (std::vector<int>{1}));
    }
    // An empty node is refused in both directions with false.
    EXPECT_FALSE(table->GetValueNameListsFromXMLNode(pugi::xml_node()));
    EXPECT_FALSE(table->AddValueNameListsToXMLNode(pugi::xml_node()));
}
