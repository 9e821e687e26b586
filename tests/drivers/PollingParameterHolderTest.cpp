// The polling-parameter table: rows by number, updates with their unit rules, notifications and the XML node.
#include "drivers/PollingParameterHolder.h"

#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

// Gives each test a fresh holder with an empty table. Table is only borrowed from Holder and must
// not be used after Holder is replaced or released.
class PollingTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Holder = CreateOwned<TPollingParameterHolder>(nullptr);
        Table = Holder->PollingParameterTable();
    }

    TOwnedPtr<TPollingParameterHolder> Holder;
    TPollingParamItems* Table = nullptr;
};

TEST_F(PollingTableTest, NewRowsHaveTheirDefaultsAndANumberIsHeldOnce)
{
    TPollingParamItem* row = Table->Add();
    EXPECT_TRUE(row->Checked());
    EXPECT_FALSE(row->UplDwnl());
    EXPECT_FALSE(row->ValidValue());
    EXPECT_EQ(row->NumberID(), -1);
    EXPECT_EQ(row->GroupID(), -1);
    // Removes the default row, so the count of 1 below covers just the rows added by number.
    Table->Clear();

    TPollingParamItem* first = Table->AddNewItem(72, QStringLiteral("Amplitude"), 1.5, 244, QStringLiteral("dB"), 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CaptionName(), QStringLiteral("Amplitude"));
    EXPECT_EQ(first->GroupID(), 3);
    EXPECT_TRUE(first->ValueOkValid());
    // A number already in the table is refused by adding and by inserting alike: both return
    // nullptr and leave the count at 1. Callers must therefore test the result before they use it.
    EXPECT_EQ(Table->AddNewItem(72, 9.0, 0, QString()), nullptr);
    EXPECT_EQ(Table->InsertNewItem(0, 72, 9.0, 0, QString()), nullptr);
    EXPECT_EQ(Table->Count(), 1);
    TPollingParamItem* inserted = Table->InsertNewItem(0, 5, 1.0, 0, QString());
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->Index(), 0);
    // The insertion at 0 moved this row to position 1, yet the lookup by number still returns the
    // same object; row pointers survive an insertion, positions do not.
    EXPECT_EQ(Table->FoundItem(72), first);
    EXPECT_EQ(Table->FoundItem(73), nullptr);
}

TEST_F(PollingTableTest, UpdateItemAndItsUnitRules)
{
    // By default an update of an unknown number returns false and adds nothing. Only after
    // SetAddNewItemAtUpdate(true) does the same kind of call create the row, with the caption and
    // unit it was given.
    EXPECT_FALSE(Table->UpdateItem(10, 1.0, 0, QString()));
    EXPECT_EQ(Table->Count(), 0);
    Table->SetAddNewItemAtUpdate(true);
    EXPECT_TRUE(Table->UpdateItem(10, QStringLiteral("Ten"), 1.0, 45, QStringLiteral("m")));
    ASSERT_EQ(Table->Count(), 1);
    TPollingParamItem* row = Table->FoundItem(10);
    EXPECT_EQ(row->CaptionName(), QStringLiteral("Ten"));

    // A unit code of -1 keeps the whole unit, so "cm" is ignored and 45 with "m" stays. Another
    // negative code, -5 below, keeps the code but takes the text, which leaves 45 with "cm".
    EXPECT_TRUE(Table->UpdateItem(10, 2.0, -1, QStringLiteral("cm")));
    EXPECT_EQ(row->Value(), 2.0);
    EXPECT_EQ(row->ValueUnitCode(), 45);
    EXPECT_EQ(row->ValueUnitStr(), QStringLiteral("m"));
    EXPECT_TRUE(Table->UpdateItem(10, 3.0, -5, QStringLiteral("cm")));
    EXPECT_EQ(row->ValueUnitCode(), 45);
    EXPECT_EQ(row->ValueUnitStr(), QStringLiteral("cm"));
    EXPECT_TRUE(Table->UpdateItemUnit(10, 49, QStringLiteral("mm")));
    EXPECT_EQ(row->ValueUnitCode(), 49);
    // Adding at update is still switched on here, but a change of the unit alone does not create a
    // row for an unknown number.
    EXPECT_FALSE(Table->UpdateItemUnit(11, 49, QStringLiteral("mm")));

    Table->UpdateItem(10, 0.1, -1, QString());
    // GetValue returns single precision, so 0.1 comes back as 0.1f, whereas the row's own Value()
    // is compared as a double elsewhere in these tests.
    EXPECT_EQ(Table->GetValue(10), 0.1f);
    // A missing number reads as 0 and as an empty unit. A caller that must tell this from a real
    // zero has to ask FoundItem.
    EXPECT_EQ(Table->GetValue(11), 0.0f);
    EXPECT_EQ(Table->GetValueUnitStr(10), QStringLiteral("mm"));
    EXPECT_EQ(Table->GetValueUnitStr(11), QString());
}

TEST_F(PollingTableTest, NotificationsReachRecordsThenTheTable)
{
    auto link = CreateOwned<TPollingParamTableEventLinks>(nullptr);
    std::vector<QString> heard;
    link->OnItemAdd = [&](TObject*, TPollingParamItem*) { heard.push_back(QStringLiteral("link add")); };
    link->OnItemSelected = [&](TObject*, TPollingParamItem*) { heard.push_back(QStringLiteral("link selected")); };
    link->OnChanged = [&](TObject*) { heard.push_back(QStringLiteral("link changed")); };
    link->OnEnabledStateChanged = [&](TObject*) { heard.push_back(QStringLiteral("link enabled")); };
    Table->OnItemAdd = [&](TObject*, TPollingParamItem*) { heard.push_back(QStringLiteral("table add")); };
    Holder->RegisterLink(link.get());
    // The second registration of the same record must have no effect. If it were entered twice,
    // "link add" would be heard again at position 1, where "table add" is expected.
    Holder->RegisterLink(link.get());

    TPollingParamItem* row = Table->AddNewItem(1, 0.0, 0, QString());
    EXPECT_EQ(heard.at(0), QStringLiteral("link add"));
    EXPECT_EQ(heard.at(1), QStringLiteral("table add"));
    EXPECT_TRUE(Table->Modified());

    heard.clear();
    row->SetSelected(true);
    // Searched for anywhere in the list, because selecting a row may send other notifications as
    // well and their order is not fixed here.
    EXPECT_NE(std::find(heard.begin(), heard.end(), QStringLiteral("link selected")), heard.end());

    heard.clear();
    // The two row changes are held back until EndUpdate, which reports them to the record as one
    // change instead of two.
    Table->BeginUpdate();
    row->SetChecked(false);
    row->SetValue(4.0);
    Table->EndUpdate();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), QStringLiteral("link changed")), 1);

    heard.clear();
    Holder->SetEnabled(false);
    EXPECT_FALSE(Holder->Enabled());
    // The whole list is compared, so switching the holder off may send the enabled notification
    // and nothing else, not even a change of the table.
    EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("link enabled")}));

    // Starts at -1, which is no row position, so the 0 expected below proves that the handler ran
    // and was given the position of this row.
    int rowChanges = -1;
    row->OnChanged = [&](TObject*, int aIndex) { rowChanges = aIndex; };
    row->SetGroupID(7);
    EXPECT_EQ(rowChanges, 0);
}

TEST_F(PollingTableTest, BulkOperationsAndCounts)
{
    for (int i = 0; i < 3; ++i)
        Table->AddNewItem(i, 0.0, 0, QString());
    Table->GetItem(1)->SetSelected(true);
    // One of three rows is selected, so inverting leaves the other two.
    Table->SelectInvert();
    EXPECT_EQ(Table->GetSelectedItemCount(), 2);
    Table->UnCheckedAll();
    EXPECT_EQ(Table->GetCheckedItemCount(), 0);
    Table->CheckedInvert();
    EXPECT_EQ(Table->GetCheckedItemCount(), 3);
    // All three rows are checked at this point, so this shows that the UplDwnl mark is kept apart
    // from the check mark.
    EXPECT_FALSE(Table->IsAnyUplDwnlChecked());
    Table->UplDwnlCheckedAll();
    EXPECT_EQ(Table->GetUplDwnlItemCount(), 3);
    Table->SetAllItemValidState();
    EXPECT_TRUE(Table->GetItem(2)->ValidValue());
    Table->ClearAllItemValidState();
    EXPECT_FALSE(Table->GetItem(2)->ValidValue());
}

TEST_F(PollingTableTest, XmlNodeRoundTrip)
{
    // Written where the user's decimal separator is a comma: the node holds ".", so it reads on any desktop.
    TFormatSettings comma = TFormatSettings::Invariant();
    comma.DecimalSeparator = QLatin1Char(',');
    // With "." as the thousands mark, a conversion using these settings could take the point of
    // 1234.75 for a group separator; the second row is there to catch that.
    comma.ThousandSeparator = QLatin1Char('.');
    const TScopedUserFormatSettings user(comma);
    // The quotes in the caption have to be escaped inside the attribute and come back unchanged.
    Table->AddNewItem(72, QStringLiteral("Amplitude \"A\""), 12.5, 244, QStringLiteral("dB"), 2);
    Table->AddNewItem(77, QStringLiteral("TOT1"), 1234.75, 0, QString());
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Root");
    ASSERT_TRUE(Holder->AddParametersToXMLNode(root, QStringLiteral("PollingParameters")));
    const pugi::xml_node items = root.child("PollingParameters");
    EXPECT_STREQ(items.attribute("RecordCount").value(), "2");
    const pugi::xml_node first = items.child("Item");
    std::vector<std::string> names;
    for (pugi::xml_attribute a = first.first_attribute(); a; a = a.next_attribute())
        names.emplace_back(a.name());
    // Compares names and order, so an attribute added, dropped or moved in the written format
    // fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"PID", "CaptionName", "Value", "Unit", "UnitCode", "Group"}));
    EXPECT_STREQ(first.attribute("Value").value(), "12.5");

    auto other = CreateOwned<TPollingParameterHolder>(nullptr);
    ASSERT_TRUE(other->GetParametersFromXMLNode(root, nullptr, QStringLiteral("PollingParameters")));
    EXPECT_EQ(other->LastLoadedPNum(), 2);
    TPollingParamItems* read = other->PollingParameterTable();
    // Stops the test on a wrong count, since FoundItem gives nullptr for a missing number and its
    // result is dereferenced below.
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->FoundItem(72)->CaptionName(), QStringLiteral("Amplitude \"A\""));
    EXPECT_EQ(read->FoundItem(72)->Value(), 12.5);
    EXPECT_EQ(read->FoundItem(72)->ValueUnitCode(), 244);
    EXPECT_EQ(read->FoundItem(72)->GroupID(), 2);
    EXPECT_EQ(read->FoundItem(77)->Value(), 1234.75);

    EXPECT_FALSE(Holder->AddParametersToXMLNode(pugi::xml_node(), QStringLiteral("X")));
    EXPECT_FALSE(Holder->AddParametersToXMLNode(root, QString()));
}

TEST_F(PollingTableTest, AValueIsReadThroughTheProgramsTextConversion)
{
    // A file written where the user's decimal separator is a comma: the program's conversion takes it.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<Root><P RecordCount="1"><Item PID="72" CaptionName="a" Value="12,5" Unit="" )"
                                R"(UnitCode="0" Group="-1"/></P></Root>)"));
    QStringList seen;
    // Replaces the conversion for the whole program, not just for this holder. It notes each text
    // it is given and reads "12,5" as 12.5.
    SetTextValueToFloat([&](const QString& text, double& value) {
        seen << text;
        return TryStrToFloat(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), value,
                             TFormatSettings::Invariant());
    });
    const bool read = Holder->GetParametersFromXMLNode(doc.child("Root"), nullptr, QStringLiteral("P"));
    // The conversion is taken out before the first ASSERT, which would leave the test at once. The
    // lambda refers to the local seen and must not be called after this test ends; that is also
    // why the load result is kept in a variable.
    SetTextValueToFloat({});
    ASSERT_TRUE(read);
    // Exactly one entry: the value goes through the conversion as it stands in the file, and the
    // whole numbers PID, UnitCode and Group do not.
    EXPECT_EQ(seen, QStringList{"12,5"});
    EXPECT_EQ(Table->FoundItem(72)->Value(), 12.5);
}

TEST_F(PollingTableTest, ADamagedXmlNodeChangesNothing)
{
    // Number 1 occurs in none of the nodes below, so this row can neither be mistaken for a loaded
    // one nor clash with it.
    Table->AddNewItem(1, QStringLiteral("Kept"), 1.0, 0, QString());
    // All of these are well-formed XML, so it is the reading of the parameters that must refuse
    // them. In the first two, rows have already been read when the count turns out wrong, and they
    // must not reach the table.
    const char* nodes[] = {
        // RecordCount says 3, two rows are there.
        R"(<Root><P RecordCount="3"><Item PID="72" CaptionName="a" Value="1" Unit="" UnitCode="0" Group="-1"/>)"
        R"(<Item PID="77" CaptionName="b" Value="2" Unit="" UnitCode="0" Group="-1"/></P></Root>)",
        // The same number twice: one row is refused and the count differs.
        R"(<Root><P RecordCount="2"><Item PID="72" CaptionName="a" Value="1" Unit="" UnitCode="0" Group="-1"/>)"
        R"(<Item PID="72" CaptionName="b" Value="2" Unit="" UnitCode="0" Group="-1"/></P></Root>)",
        // A row without its group.
        R"(<Root><P RecordCount="1"><Item PID="72" CaptionName="a" Value="1" Unit="" UnitCode="0"/></P></Root>)",
        // An unreadable count, and no node of that name.
        R"(<Root><P RecordCount="x"/></Root>)",
        R"(<Root><Q RecordCount="0"/></Root>)",
    };
    for (const char* text : nodes) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text)) << text;
        EXPECT_FALSE(Holder->GetParametersFromXMLNode(doc.child("Root"), nullptr, QStringLiteral("P"))) << text;
        ASSERT_EQ(Table->Count(), 1) << text;
        EXPECT_EQ(Table->GetItem(0)->CaptionName(), QStringLiteral("Kept")) << text;
    }
    // No failed load leaves a count behind, not even the first node with its two readable rows; a
    // successful load would give the number of rows, as in XmlNodeRoundTrip.
    EXPECT_EQ(Holder->LastLoadedPNum(), -1);
}

} // namespace
