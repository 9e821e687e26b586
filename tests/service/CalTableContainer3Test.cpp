// The calibration point table: the duplicate rule on the target, the numbering of the add forms, updates that
// move a row, sorting, units that follow codes or unit parameters of a parameter holder (also one that goes
// first), and the table's XML element with its damaged and partial forms.
#include "service/CalTableContainer3.h"

#include "foundation/UnitCodeTableComp.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace {

// Stub lookup that knows two codes, 49 and 45, so the tests can tell text derived from a code from
// text set by hand.
class TTestUnits : public TCustomUnitCodeTableComp
{
public:
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;
    using TCustomUnitCodeTableComp::TCustomUnitCodeTableComp;
    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override
    {
        // Any other code leaves the string empty, and the result follows from that: 45 gives "m"
        // and true, 48 gives an empty string and false.
        aUnitStr = aUnitCode == 49 ? QStringLiteral("mm") : aUnitCode == 45 ? QStringLiteral("m") : QString();
        return !aUnitStr.isEmpty();
    }
    Integer GetUnitClassTypeByUnitCode(Word) override { return 0; }
    bool GetAndFillUnitCodeListTo(QStringList*, bool, QChar, bool, bool) override { return false; }
};

// The framework builds a new fixture for each test, so settings such as the duplicate mode, the
// sort order or attached components do not carry over from one test to the next.
class CalTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table is obtained from the holder and merely borrowed here, so Table may be used
        // only while Holder lives.
        Holder = CreateOwned<TCalTableHolder_V3>(nullptr);
        Table = Holder->CalTable();
    }
    // Joins the targets in row order, so one string comparison checks the order and the number of
    // rows together.
    QString Targets() const
    {
        QStringList t;
        for (int i = 0; i < Table->Count(); ++i)
            t << QString::number(Table->GetItem(i)->TargetValue());
        return t.join(' ');
    }
    static std::string Xml(const pugi::xml_node& Node)
    {
        std::ostringstream out;
        // Raw format adds no indentation or line breaks, which lets the expected element be
        // written as one literal.
        Node.print(out, "", pugi::format_raw);
        return out.str();
    }

    TOwnedPtr<TCalTableHolder_V3> Holder;
    TCalTableItems_V3* Table = nullptr;
};

} // namespace

TEST_F(CalTableTest, TheDuplicateRuleOnTheTarget)
{
    struct TCase
    {
        const char* Name;
        TDuplicates Mode;
        double Range;
        double Target;
        bool Added;
    };
    // With a range of 0.5 around the existing 100, a target of 100.4 is 0.4 away and refused,
    // while 100.6 is 0.6 away and added. NaN compares false with everything, so its case pins down
    // that such a target is refused rather than slipping through.
    const TCase cases[] = {
        {"ignore: an equal target is refused", dupIgnore, 0, 100, false},
        {"error: refused without an exception", dupError, 0, 100, false},
        {"accept: added", dupAccept, 0, 100, true},
        {"within the range", dupIgnore, 0.5, 100.4, false},
        {"outside the range", dupIgnore, 0.5, 100.6, true},
        {"a NaN target", dupIgnore, 0.5, std::nan(""), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Table->Clear();
        // The mode of the previous case is still set at this point; accepting duplicates while the
        // first row goes in keeps the setup independent of it.
        Table->SetDuplicates(dupAccept);
        ASSERT_NE(Table->AddNewItem(10, 100, 1, QString()), nullptr);
        Table->SetDuplicates(c.Mode);
        Table->SetDuplicatesRange(c.Range);
        // The source differs from the first row's (11 against 10), so a refusal can come only from
        // the target.
        EXPECT_EQ(Table->AddNewItem(11, c.Target, 1, QString()) != nullptr, c.Added);
        EXPECT_EQ(Table->Count(), c.Added ? 2 : 1);
    }
}

TEST_F(CalTableTest, AddFormsNumberTheirRowsAndUpdatesMoveThem)
{
    EXPECT_EQ(Table->Duplicates(), dupAccept);
    TCalTableItem_V3* six = Table->AddNewItem(1.0, 2.0, 0.5, QStringLiteral("ok"));
    ASSERT_NE(six, nullptr);
    // This form sets both numbers to 1, whereas the form below that takes its own Extra2 leaves
    // ItemNumber at 0.
    EXPECT_EQ(six->NoIndex(), 1);
    EXPECT_EQ(six->ItemNumber(), 1);
    EXPECT_TRUE(six->ValueOkValid());
    EXPECT_EQ(six->Status(), "ok");
    // Without a value of its own, Extra2 repeats Extra.
    EXPECT_EQ(six->Extra2Value(), 0.5);
    EXPECT_EQ(six->Extra3Value(), 0.0);
    Table->Clear();
    TCalTableItem_V3* seven = Table->AddNewItem(1.0, 2.0, 0.5, 0.7, QString());
    EXPECT_EQ(seven->NoIndex(), 1);
    EXPECT_EQ(seven->ItemNumber(), 0);
    EXPECT_EQ(seven->Extra2Value(), 0.7);

    Table->AddNewItem(3.0, 4.0, 0, QString());
    Table->AddNewItem(5.0, 6.0, 0, QString());
    // The short update keeps the row's number and position.
    ASSERT_TRUE(Table->UpdateItem(0, 7, 1.5, 2.5, 0, QString()));
    // The 7 passed to the update does not become the row's number.
    EXPECT_EQ(Table->GetItem(0)->NoIndex(), 1);
    EXPECT_EQ(Table->GetItem(0)->TargetValue(), 2.5);
    // The full form moves the row to the position aItemNumber names.
    TCalValue values[cvk_Extra3];
    values[cvk_Source].Value = 9;
    values[cvk_Target].Value = 10;
    // The targets stand at 2.5 4 6. Row 0 receives 10 and goes to position 2, giving 4 6 10, and
    // unlike in the short form the 8 is taken over as its NoIndex.
    ASSERT_TRUE(Table->UpdateItem(0, 8, 2, values, QString()));
    EXPECT_EQ(Targets(), "4 6 10");
    EXPECT_EQ(Table->GetItem(2)->NoIndex(), 8);
    // Position 5 does not exist in a table of three rows, and the update reports that by returning
    // false.
    EXPECT_FALSE(Table->UpdateItem(5, 1, 0, 0, 0, QString()));

    Table->SortByTargetValueDesc();
    EXPECT_EQ(Targets(), "10 6 4");
    // Sorting by a named order also records it, and the plain Sort below then applies the recorded
    // order.
    EXPECT_EQ(Table->SortSettings(), tcSort_ByTargetValueDesc);
    Table->Sort();
    EXPECT_EQ(Targets(), "10 6 4");
    Table->SortByTargetValueInc();
    EXPECT_EQ(Targets(), "4 6 10");

    // Inserting has no duplicate test.
    Table->SetDuplicates(dupIgnore);
    // The new 6 goes to position 1, between 4 and the 6 already there, although the add forms
    // would refuse an equal target in this mode.
    ASSERT_NE(Table->InsertNewItem(1, 0, 6.0, 0, QString()), nullptr);
    EXPECT_EQ(Targets(), "4 6 6 10");
}

TEST_F(CalTableTest, TheShortFormsFillUnitsAndKeepTheNumber)
{
    // Must come before the rows are added: the first row picks up "tol" for Extra2 although its
    // add call passes no unit for that kind.
    Table->SetValueUnit(cvk_Extra2, QStringLiteral("tol"), 7);
    // The Byte casts select the overload that takes unit codes.
    TCalTableItem_V3* codes = Table->AddNewItem(5, 1.0, Byte(49), 2.0, Byte(45), 0.1, Byte(49), QString());
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->SourceUnitCode(), 49);
    // No unit code table is attached in this test, so the code is stored and the text stays empty.
    EXPECT_TRUE(codes->SourceUnitStr().isEmpty());
    EXPECT_EQ(codes->ItemNumber(), 5);
    EXPECT_EQ(codes->NoIndex(), 1);
    EXPECT_EQ(codes->Extra2Value(), 0.1);
    EXPECT_EQ(codes->Extra2UnitStr(), "tol");
    TCalTableItem_V3* texts =
        Table->AddNewItem(6, 3.0, QStringLiteral("mm"), 4.0, QStringLiteral("m"), 0.2, QStringLiteral("mm"), QString());
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->TargetUnitStr(), "m");
    // The reverse holds for the text form: a text given alone leaves the code at 0.
    EXPECT_EQ(texts->TargetUnitCode(), 0);
    EXPECT_EQ(texts->NoIndex(), 2);

    // Form 3 of the update keeps the row's number; form 7 of the insert carries its own Extra2.
    ASSERT_TRUE(Table->UpdateItem(1, 1, 3.5, QStringLiteral("cm"), Byte(48), 4.5, QStringLiteral("cm"), Byte(48), 0.3,
                                  QStringLiteral("cm"), Byte(48), QStringLiteral("again")));
    EXPECT_EQ(Table->GetItem(1)->NoIndex(), 2);
    EXPECT_EQ(Table->GetItem(1)->SourceUnitStr(), "cm");
    EXPECT_EQ(Table->GetItem(1)->Status(), "again");
    TCalTableItem_V3* inserted = Table->InsertNewItem(0, 0.5, 1.5, 0.1, 0.9, QString());
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(Table->GetItem(0), inserted);
    // Numbering goes on after the existing 1 and 2 and does not follow the position, so the row in
    // front carries number 3.
    EXPECT_EQ(inserted->NoIndex(), 3);
    EXPECT_EQ(inserted->ItemNumber(), 2);
    EXPECT_EQ(inserted->Extra2Value(), 0.9);

    // Rows not downloaded are dropped; a downloaded one stays.
    Table->GetItem(1)->SetItemOkDownloaded();
    Table->DelAllNotDownloadedItem();
    ASSERT_EQ(Table->Count(), 1);
    EXPECT_EQ(Table->GetItem(0)->ItemNumber(), 5);
}

TEST_F(CalTableTest, UnitsFollowCodesAndTheTableSwitch)
{
    TOwnedPtr<TTestUnits> units = CreateOwned<TTestUnits>(nullptr);
    Holder->SetUnitCodeTableComp(units.get());
    TCalTableItem_V3* row = Table->AddNewItem(1, 2, 3, QString());
    row->SetUnitStr(cvk_Source, QStringLiteral("own"));
    row->SetUnitCode(cvk_Target, 49);
    // The code is already stored when the switch goes on, so this also checks that earlier codes
    // are covered and not just later ones.
    row->SetAutoUnitStrByUnitCodeOn(true);
    EXPECT_EQ(row->TargetUnitStr(), "mm");
    EXPECT_EQ(row->SourceUnitStr(), "own") << "a kind with code 0 keeps its text";

    Table->Clear();
    Table->SetAutoUnitDimByUnitCode(true);
    Table->SetUnitStr(cvk_Source, QStringLiteral("ignored"));
    // While the table derives its texts from codes, a text set directly is not taken; setting code
    // 45 then yields "m".
    EXPECT_EQ(Table->UnitStr(cvk_Source), "");
    Table->SetUnitCode(cvk_Source, 45);
    EXPECT_EQ(Table->UnitStr(cvk_Source), "m");
    // Holder belongs to the fixture and outlives the local units object, so it is detached before
    // that object is destroyed.
    Holder->SetUnitCodeTableComp(nullptr);
}

TEST_F(CalTableTest, UnitsFollowTheBoundUnitParameters)
{
    TOwnedPtr<TParameterHolderV3> ph = CreateOwned<TParameterHolderV3>(nullptr);
    // The cast relies on ptype_Float producing a TFloatParamItem. The 10 is the ID by which the
    // table finds this parameter below.
    auto* unit = static_cast<TFloatParamItem*>(ph->Parameters()->Add(0, ptype_Float, 10, pst_NotSegmented));
    unit->SetValueUnit(QStringLiteral("mm"));
    unit->SetValueUnitCode(49);
    // The ID is set while no parameter holder is attached, so the binding has to be made when the
    // holder arrives.
    Table->SetUnitParamID(cvk_Target, 10);
    Holder->SetParameterHolder(ph.get());
    EXPECT_EQ(Table->UnitParamItem(cvk_Target), unit);
    EXPECT_EQ(Table->UnitStr(cvk_Target), "mm");
    EXPECT_EQ(Table->UnitCode(cvk_Target), 49);
    // A kind that was given no parameter ID stays unbound.
    EXPECT_EQ(Table->UnitParamItem(cvk_Source), nullptr);

    unit->SetValueUnit(QStringLiteral("cm"));
    unit->SetValueUnitCode(48);
    // The parameter's change shows in the table without any further call on the table or its
    // holder.
    EXPECT_EQ(Table->UnitStr(cvk_Target), "cm");
    EXPECT_EQ(Table->UnitCode(cvk_Target), 48);

    // Switched off, the table lets go; on again, it binds again.
    Holder->SetParameterHolderUsedOn(false);
    EXPECT_EQ(Table->UnitParamItem(cvk_Target), nullptr);
    Holder->SetParameterHolderUsedOn(true);
    EXPECT_EQ(Table->UnitParamItem(cvk_Target), unit);

    // The parameter holder goes first: forgotten, nothing left pointing at it.
    ph.reset();
    EXPECT_EQ(Holder->ParameterHolder(), nullptr);
    EXPECT_EQ(Table->UnitParamItem(cvk_Target), nullptr);
    // Setting another ID makes the table deal with a binding once more after the parameter holder
    // is gone. There is no expectation here: the step passes by running through.
    Table->SetUnitParamID(cvk_Target, 11);
}

TEST_F(CalTableTest, TheXmlElementWritesAndReadsBack)
{
    pugi::xml_document doc;
    pugi::xml_node empty = doc.append_child("CalTable");
    int saves = 0;
    Holder->OnSaveStart = [&](TObject*) { ++saves; };
    // An empty table writes nothing: the result is false, the node gets no attributes and
    // OnSaveStart is not called.
    EXPECT_FALSE(Holder->GetValuesInXmlNode(empty, false, false));
    EXPECT_FALSE(empty.first_attribute());
    EXPECT_EQ(saves, 0);

    Table->SetSourceAndTargetUnit(QStringLiteral("mm"), 49, QStringLiteral("mm"), 49);
    Table->AddNewItem(100.5, 101, 2, QString());
    Table->AddNewItem(200, 202, 2, QString());
    Table->AddNewItem(300, 303, 2, QString());
    // The second row is marked as not valid and is left out below, so Record_Number is 2 and the
    // IDs 1 and 3 keep their gap.
    Table->GetItem(1)->SetValueOkValid(false);
    pugi::xml_node node = doc.append_child("CalTable");
    ASSERT_TRUE(Holder->GetValuesInXmlNode(node, true, false));
    EXPECT_EQ(Xml(node), "<CalTable Record_Number=\"2\" SourceUnit=\"mm\" SourceUnitCode=\"49\" TargetUnit=\"mm\" "
                         "TargetUnitCode=\"49\"><Item ID=\"1\" SourceValue=\"100.5\" TargetValue=\"101\"/>"
                         "<Item ID=\"3\" SourceValue=\"300\" TargetValue=\"303\"/></CalTable>");

    // Reading into a second holder ensures that the values checked come from the XML and not from
    // the table that wrote it.
    TOwnedPtr<TCalTableHolder_V3> other = CreateOwned<TCalTableHolder_V3>(nullptr);
    std::vector<Integer> completes;
    other->OnLoadComplete = [&](TObject*, Integer N) { completes.push_back(N); };
    ASSERT_TRUE(other->LoadValuesFromXmlNode(node));
    TCalTableItems_V3* read = other->CalTable();
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->GetItem(1)->NoIndex(), 3);
    EXPECT_EQ(read->GetItem(0)->SourceValue(), 100.5);
    // The Item elements carry no units, so the row's text comes from the attributes of the
    // enclosing element.
    EXPECT_EQ(read->GetItem(1)->TargetUnitStr(), "mm");
    // The item number is not part of the XML, and a row that was read has -1 there.
    EXPECT_EQ(read->GetItem(1)->ItemNumber(), -1);
    EXPECT_TRUE(read->GetItem(1)->ValueOkValid());

    struct TCase
    {
        const char* Name;
        const char* Text;
        bool Result;
        int Rows; // -1: untouched
    };
    // A fault in the head attributes leaves the old rows alone and raises no event. A fault among
    // the items keeps the rows read before it and still reports their count: three announced and
    // two given means false, two rows and a completion with 2.
    const TCase cases[] = {
        {"no Record_Number", "<T SourceUnit=\"mm\"><Item ID=\"1\"/></T>", false, -1},
        {"a unit code that is no number", "<T Record_Number=\"1\" SourceUnitCode=\"x\"><Item ID=\"1\"/></T>", false,
         -1},
        {"more announced than given", "<T Record_Number=\"3\"><Item ID=\"1\"/><Item ID=\"2\"/></T>", false, 2},
        {"another element stops the reading", "<T Record_Number=\"3\"><Item ID=\"1\"/><Row/><Item ID=\"3\"/></T>",
         false, 1},
        {"an item without a number", "<T Record_Number=\"1\"><Item SourceValue=\"1\"/></T>", false, 0},
        {"a comma as decimal separator", "<T Record_Number=\"1\"><Item ID=\"1\" SourceValue=\"1,5\"/></T>", true, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the same two good rows, which is what makes "untouched" checkable
        // as a count of 2.
        ASSERT_TRUE(other->LoadValuesFromXmlNode(node));
        // The good load has just reported its own completion, which must not be counted for the
        // case.
        completes.clear();
        pugi::xml_document damaged;
        // The texts are well-formed XML, so parsing must succeed and the damage is left for the
        // table to find.
        ASSERT_TRUE(damaged.load_string(c.Text));
        EXPECT_EQ(other->LoadValuesFromXmlNode(damaged.first_child()), c.Result);
        EXPECT_EQ(read->Count(), c.Rows < 0 ? 2 : c.Rows);
        if (c.Rows >= 0)
            EXPECT_EQ(completes, std::vector<Integer>{c.Rows});
        else
            EXPECT_TRUE(completes.empty());
    }
    // Depends on the comma case being the last in the list: its "1,5" is read as 1.5, and the row
    // is still in the table after the loop.
    EXPECT_EQ(read->GetItem(0)->SourceValue(), 1.5);
}
