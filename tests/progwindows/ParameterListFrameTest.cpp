// The parameter list frame: rows built from a parameter list and kept in step with it.
#include "progwindows/ParameterList_frameU.h"

#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"
#include "platform/UserLocale.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QRegularExpression>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// One row of test data for AddParam. Text is read only for t_pvalue_string and Value for the other
// types, so a row fills the field it does not need with 0 or an empty text.
struct TFixtureParam
{
    int Num;
    const char* Name;
    TParamValueType Type;
    Single Value;
    const char* Text;
    TParamItemBesorolasType Group;
    Byte Security;
    // With -1, 8 or 9 the row shows the Status text below; 0 to 7 bring a fixed text instead, so a
    // row with index 1 and an empty Status still reads "This type of device does not have this
    // parameter".
    int StatusIndex;
    const char* Status;
    bool Used;
};

// Holds a parameter list and the frame that shows it. Every test starts with an empty Holder and
// no Frame; the frame exists only from Bind on, so a test chooses whether the parameters are there
// before the frame or arrive while it is watching.
class ParameterListFrameTest : public ::testing::Test
{
protected:
    void SetUp() override { Holder = CreateOwned<TParameterHolder>(nullptr); }

    // Writes the fixture into a new item through the item's own setters. The type goes in before
    // the value, and the status index last, so that the index of the fixture stands at the end
    // whatever the setters before it do. After Bind each of these calls reaches a list that is
    // already on show.
    TParameterItem* AddParam(const TFixtureParam& p)
    {
        TParameterItem* item = p.Used ? Holder->Parameters()->AddUsed() : Holder->Parameters()->Add();
        item->SetParameterNumberID(p.Num);
        item->SetName(QString::fromUtf8(p.Name));
        item->SetValueType(p.Type);
        if (p.Type == t_pvalue_string)
            item->SetValueInStr(QString::fromUtf8(p.Text));
        else
            item->SetValue(p.Value);
        item->SetParamGroup(p.Group);
        item->SetSecurityLevel(p.Security);
        item->SetStatus(QString::fromUtf8(p.Status));
        item->SetStatusIndex(p.StatusIndex);
        return item;
    }

    // Makes a new frame each time and hands it the present Holder. Called after AddParam it tests
    // building the rows in one go; called before, it leaves the rows to come from the changes of
    // the list.
    void Bind()
    {
        Frame = CreateOwned<TParameterList_Frame>(nullptr);
        Frame->SetParameterHolder(Holder.get());
    }

    // Column 0 of all rows from top to bottom, so that one comparison checks the count, the order
    // and the identity of the rows.
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < Frame->RowCount(); ++i)
            captions << Frame->Row(i)->text(0);
        return captions;
    }

    // The first row with exactly this caption, the number prefix included ("P01 Range"), or null
    // when there is none. The tests use the null to check that a parameter is not shown.
    QTreeWidgetItem* RowOf(const QString& Caption) const
    {
        for (int i = 0; i < Frame->RowCount(); ++i)
            if (Frame->Row(i)->text(0) == Caption)
                return Frame->Row(i);
        return nullptr;
    }

    // Declared before Frame, so it is destroyed after it: the frame goes while the list it is
    // bound to still exists.
    TOwnedPtr<TParameterHolder> Holder;
    TOwnedPtr<TParameterList_Frame> Frame;
};

// Nine parameters go in and six rows come out: P06 is hidden, P07 is not a used one, and P08 does
// not show at the default user level. The rest cover one group, status and access mark each.
TEST_F(ParameterListFrameTest, RowsFromAFixture)
{
    // An integer parameter drops the fraction and is padded to four digits: 12.9 shows as 0012,
    // not 0013.
    AddParam({1, "Range", t_pvalue_integer, 12.9f, "", pt_Normal, 0x11, 0, "", true});
    AddParam({2, "Tag", t_pvalue_string, 0, "LT-101", pt_Info, 0x81, -1, "read back", true});
    AddParam({3, "Offset", t_pvalue_integer, 7, "", pt_Calibrate, 0x11, 9, "Ok - saved", true});
    AddParam({4, "Factory", t_pvalue_integer, 1, "", pt_Service, 0x11, 1, "", true});
    // Without a name the caption is "P05" alone, with no blank left behind the number. The group
    // pt_Test has no heading of its own here and falls under "Other...".
    AddParam({5, "", t_pvalue_integer, 3, "", pt_Test, 0, 8, "OK!", true});
    AddParam({6, "Hidden", t_pvalue_integer, 3, "", pt_Hidden, 0, -1, "", true});
    AddParam({7, "Unused", t_pvalue_integer, 3, "", pt_Normal, 0, -1, "", false});
    AddParam({8, "Expert", t_pvalue_integer, 3, "", pt_Normal, 0x02, -1, "", true});
    AddParam({9, "Locked", t_pvalue_integer, 3, "", pt_Normal, 0x21, -1, "", true});
    Bind();

    struct TRow
    {
        const char* Caption;
        const char* Value;
        const char* Status;
        int Picture;
        const char* Group;
        const char* Access;
    };
    // The pictures follow from the status index of the fixture: 0 gives 2, -1 gives 0, 9 gives 8,
    // 1 gives 3 and 8 gives 1.
    const TRow expected[] = {
        {"P01 Range", "0012", "Ok", 2, "Parameters", ""},
        {"P02 Tag", "LT-101", "read back", 0, "Info parameters (Read only!)", "RDO"},
        {"P03 Offset", "0007", "Ok - saved", 8, "Calibration parameters", ""},
        {"P04 Factory", "0001", "This type of device does not have this parameter", 3, "Service parameters", ""},
        {"P05", "0003", "OK!", 1, "Other...", ""},
        {"P09 Locked", "0003", "", 0, "Parameters", "RDO"},
    };
    // A wrong count ends the test here, since the loop below uses the row number as an index into
    // expected.
    ASSERT_EQ(Frame->RowCount(), int(std::size(expected)));
    EXPECT_EQ(Frame->AktParameterNum(), int(std::size(expected)));
    for (int i = 0; i < Frame->RowCount(); ++i) {
        SCOPED_TRACE(i);
        const QTreeWidgetItem* row = Frame->Row(i);
        EXPECT_EQ(row->text(0), QString::fromUtf8(expected[i].Caption));
        EXPECT_EQ(row->text(1), QString::fromUtf8(expected[i].Value));
        EXPECT_EQ(row->text(3), QString::fromUtf8(expected[i].Status));
        EXPECT_EQ(row->data(0, TParameterList_Frame::rrImageIndex).toInt(), expected[i].Picture);
        // In group view a row hangs under its group heading, whose text is read next; a row at the
        // top level would have a null parent.
        ASSERT_TRUE(row->parent());
        EXPECT_EQ(row->parent()->text(0), QString::fromUtf8(expected[i].Group));
        EXPECT_EQ(row->data(0, TParameterList_Frame::rrAccessMark).toString(), QString::fromUtf8(expected[i].Access));
    }
    // Each row remembers its parameter's number, and the parameter its row.
    EXPECT_EQ(Frame->Row(5)->data(0, TParameterList_Frame::rrParamNum).toString(), QStringLiteral("9"));
    // The stored index is the place among the rows, not in the list: P09 is the ninth parameter,
    // but 6, 7 and 8 have no row, so it stands at 5.
    EXPECT_EQ(Holder->Parameters()->GetItemByPID(9)->IndexID_SetByUser(), 5);

    // Without group view the rows stand in list order on their own.
    Frame->SetGroupViewMode(false);
    // The mode was set by the method and not by the action, so the action's check mark has to be
    // brought in line by the frame.
    EXPECT_FALSE(Frame->Action("Action_GroupViewModeOn")->isChecked());
    // The six rows are now top-level items themselves; group headings left in the tree would raise
    // the count.
    ASSERT_EQ(Frame->ParameterListView()->topLevelItemCount(), 6);
    EXPECT_EQ(Frame->ParameterListView()->topLevelItem(1)->text(0), QStringLiteral("P02 Tag"));

    // A higher user sees more rows; back to the ordinary user they go again.
    Frame->SetUserSecurityLevel(0x12);
    // The levels are not a plain ladder: at 0x12 the parameter with 0x02 appears, while P01 with
    // 0x11 loses its row.
    EXPECT_TRUE(RowOf(QStringLiteral("P08 Expert")));
    EXPECT_FALSE(RowOf(QStringLiteral("P01 Range")));
    Frame->SetUserSecurityLevel(TParameterList_Frame::DefaultUserSecurityLevel);
    EXPECT_FALSE(RowOf(QStringLiteral("P08 Expert")));
    EXPECT_EQ(Frame->RowCount(), 6);
}

// Both functions are static and depend on nothing but their arguments, so this test needs no frame
// and no parameters.
TEST_F(ParameterListFrameTest, StatusTextsAndPictures)
{
    // The text handed in comes back for -1, 8, 9 and 10, and is replaced for 0 to 7. The indexes 2
    // to 6 have different texts but share picture 5, and 10 behaves like -1.
    const struct
    {
        int Index;
        const char* Text;
        int Picture;
    } cases[] = {
        {-1, "own", 0},
        {0, "Ok", 2},
        {1, "This type of device does not have this parameter", 3},
        {2, "The parameter is outside the allowable range, the value is too small", 5},
        {3, "The parameter is outside the allowable range, the value is too large", 5},
        {4, "The parameter is incorrect", 5},
        {5, "The parameter type is not correct", 5},
        {6, "The parameter class classification is incorrect", 5},
        {7, "The parameter is read only", 7},
        {8, "own", 1},
        {9, "own", 8},
        {10, "own", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(TParameterList_Frame::StatusText(c.Index, QStringLiteral("own")), QString::fromUtf8(c.Text));
        EXPECT_EQ(TParameterList_Frame::StatusImageIndex(c.Index), c.Picture);
    }
}

// Delete takes a position in the list, while the rows carry parameter numbers and have places of
// their own. The test keeps these three apart, so that mixing them up removes the wrong row.
TEST_F(ParameterListFrameTest, DeletionKeepsTheRowsOfTheRemainingParameters)
{
    // Numbers that differ from the positions: the deletion reports position 1, which is P01's number.
    for (int num : {1, 2, 3})
        AddParam({num, "x", t_pvalue_integer, 1, "", pt_Normal, 0, -1, "", true});
    Bind();
    Holder->Parameters()->Delete(1);
    EXPECT_EQ(Captions(), (QStringList{"P01 x", "P03 x"}));
    // P03 moved up from row 2 to row 1, and the index kept in the parameter has to move with it,
    // or later changes would go to the wrong row.
    EXPECT_EQ(Holder->Parameters()->GetItemByPID(3)->IndexID_SetByUser(), 1);

    // A parameter without a row (hidden) goes without taking another row along.
    AddParam({0, "h", t_pvalue_integer, 1, "", pt_Hidden, 0, -1, "", true});
    // The hidden parameter was added behind P01 and P03, so it stands at position 2, although its
    // number is 0.
    Holder->Parameters()->Delete(2);
    EXPECT_EQ(Captions(), (QStringList{"P01 x", "P03 x"}));

    // The rows still follow their parameters afterwards.
    Holder->Parameters()->GetItemByPID(3)->SetValue(42);
    EXPECT_EQ(RowOf(QStringLiteral("P03 x"))->text(1), QStringLiteral("0042"));
    // Position 0 twice: once P01 has gone, P03 is the one at 0.
    Holder->Parameters()->Delete(0);
    Holder->Parameters()->Delete(0);
    EXPECT_EQ(Frame->RowCount(), 0);
    EXPECT_FALSE(Frame->Action("Action_SelectAll")->isEnabled());
}

// The frame is bound while the list is still empty, so the rows and the state of the actions below
// come from changes alone, step by step.
TEST_F(ParameterListFrameTest, ActionsFollowTheRowsAndTheChecks)
{
    Bind();
    // The actions are found by the start of their object name, so an action added later under that
    // prefix is checked as well. With no rows, loading from a file is the one thing that can be
    // done.
    for (QAction* action : Frame->findChildren<QAction*>(QRegularExpression(QStringLiteral("^Action_"))))
        EXPECT_EQ(action->isEnabled(), action->objectName() == QLatin1String("Action_LoadFromFile"))
            << action->objectName().toStdString();

    TParameterItem* normal = AddParam({1, "a", t_pvalue_integer, 1, "", pt_Normal, 0, -1, "", true});
    // Status index 1 is what marks this parameter as one the device does not have; in everything
    // else it equals the first.
    TParameterItem* missing = AddParam({2, "b", t_pvalue_integer, 1, "", pt_Normal, 0, 1, "", true});
    ASSERT_EQ(Frame->RowCount(), 2);
    EXPECT_TRUE(Frame->Action("Action_SelectAll")->isEnabled());
    // Rows alone are not enough for editing: it needs a selected row, and none is selected yet.
    EXPECT_FALSE(Frame->Action("Action_EditParameters")->isEnabled());

    // A parameter the device does not have springs back; a normal one is taken and enables saving.
    Frame->Row(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Frame->Row(1)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(missing->Checked());
    EXPECT_FALSE(Frame->Action("Action_SaveToFile")->isEnabled());
    Frame->SelectAll();
    EXPECT_TRUE(normal->Checked());
    EXPECT_FALSE(missing->Checked());
    EXPECT_TRUE(Frame->Action("Action_SaveToFile")->isEnabled());
    // No info parameters: every row ends unchecked.
    Frame->SelectAllInfoParam();
    EXPECT_FALSE(normal->Checked());
    // Saving depends on the checks: with the last checked parameter gone it is switched off again.
    EXPECT_FALSE(Frame->Action("Action_SaveToFile")->isEnabled());

    // Selection: an editable row enables editing, the missing one does not.
    Frame->Row(0)->setSelected(true);
    EXPECT_TRUE(Frame->Action("Action_SetDefaultValue")->isEnabled());
    Frame->ParameterListView()->clearSelection();
    Frame->Row(1)->setSelected(true);
    EXPECT_FALSE(Frame->Action("Action_SetDefaultValue")->isEnabled());
    int edits = 0;
    // The frame asks this function to do the editing, so a counter takes the place of the dialog
    // and shows how often it would have opened.
    Frame->EditParameterDialog = [&](TParameterItem*) {
        ++edits;
        return true;
    };
    // The row selected is the missing parameter alone, so the edit function must not be called.
    Frame->EditParameters();
    EXPECT_EQ(edits, 0);
    Frame->ParameterListView()->clearSelection();
    Frame->Row(0)->setSelected(true);
    Frame->EditParameters();
    EXPECT_EQ(edits, 1);
}

// The row pointers are kept through the status changes, so the test also relies on the frame
// updating a row in place and not building it anew.
TEST_F(ParameterListFrameTest, MarksAndDrawing)
{
    TParameterItem* changed = AddParam({1, "a", t_pvalue_integer, 1, "", pt_Normal, 0, -1, "", true});
    TParameterItem* service = AddParam({2, "s", t_pvalue_integer, 1, "", pt_Service, 0, 4, "", true});
    changed->SetValueChanged(true);
    Bind();
    const QTreeWidgetItem* row = Frame->Row(0);
    EXPECT_EQ(row->data(0, TParameterList_Frame::rrChangeMark).toString(), QStringLiteral("*"));
    EXPECT_TRUE(row->font(1).bold());
    // The status text alone settles the marks: "OK!" removes the star and the bold type, and
    // "Timeout" brings back the bold and turns the status column red.
    changed->SetStatus(QStringLiteral("OK!"));
    EXPECT_EQ(row->data(0, TParameterList_Frame::rrChangeMark).toString(), QString());
    EXPECT_FALSE(row->font(1).bold());
    changed->SetStatus(QStringLiteral("Timeout"));
    EXPECT_TRUE(row->font(1).bold());
    EXPECT_EQ(row->foreground(3).color(), QColor(Qt::red));

    // A service parameter with an error: bold and blue, not red.
    const QTreeWidgetItem* serviceRow = Frame->Row(1);
    EXPECT_TRUE(serviceRow->font(0).bold());
    EXPECT_EQ(serviceRow->foreground(0).color(), QColor(Qt::blue));
    (void)service;

    Frame->SetShowStatesImages(true);
    EXPECT_FALSE(serviceRow->icon(0).isNull());
    Frame->SetShowStatesImages(false);
    EXPECT_TRUE(serviceRow->icon(0).isNull());
}

TEST_F(ParameterListFrameTest, ValuesOfParametersOutOfReachAreNotChanged)
{
    TParameterItem* readOnly = AddParam({5, "r", t_pvalue_integer, 1, "", pt_Normal, 0x81, -1, "", true});
    TParameterItem* expert = AddParam({7, "e", t_pvalue_integer, 1, "", pt_Normal, 0x41, -1, "", true});
    // The default differs from the value 1, so a reset carried out in spite of the access level
    // would show as 9.
    readOnly->SetDefaultValue(9);
    Bind();
    TScriptedDialogs dialogs;
    // One answer for each of the two messages below, both queued before the calls that bring them
    // up.
    dialogs.AnswerMessage(mrOk);
    dialogs.AnswerMessage(mrOk);
    Frame->Row(0)->setSelected(true);
    Frame->SetDefaultValue();
    EXPECT_EQ(readOnly->Value(), 1.0f);
    Frame->ParameterListView()->clearSelection();
    Frame->Row(1)->setSelected(true);
    Frame->SetLastValue();
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    // Each parameter has its own message, and they write the number differently: "P05" here, "P
    // 07" with a blank in the next one.
    EXPECT_EQ(dialogs.Shown()[0].Msg, QStringLiteral("The selected parameter (P05) is read only!"));
    EXPECT_EQ(dialogs.Shown()[0].DlgType, mtWarning);
    EXPECT_EQ(dialogs.Shown()[1].Msg,
              QStringLiteral("The selected parameters (P 07) can not be edited!\r\nCheck your eligibility level!"));
    (void)expert;
}

} // namespace

// A number in the list reads as the page's number field shows the same parameter, so that the user may copy it there:
// no thousands separator (which the fields refuse), the user's decimal separator, and the same last digit, rounded
// once from the device's value to the parameter's decimals (rounded first to four decimals, 1126.00048828125 read
// "1,126.001" where the field shows 1126.000).
TEST_F(ParameterListFrameTest, NumbersReadAsThePagesFieldShowsThem)
{
    struct TCase
    {
        Single Value;
        Byte Decimals;
    };
    // Besides the rounding case, these bring a negative number with a thousands group, one with
    // two groups, and a value below 1 with its leading zero.
    const TCase cases[] = {{1126.00048828125F, 3}, {-2500.25F, 2}, {1234567.0F, 1}, {0.5F, 3}};
    // The separators differ: a decimal point in "C", a decimal comma in the German and Hungarian
    // ones, which also group thousands differently from each other.
    for (const char* localeName : {"C", "de_DE", "hu_HU"}) {
        // In force for one turn of the loop, and set before the holder and the frame are made, so
        // that the row texts are formed under it.
        const TScopedUserLocale user{QLocale(QString::fromLatin1(localeName))};
        Holder = CreateOwned<TParameterHolder>(nullptr);
        int num = 1;
        for (const TCase& c : cases) {
            TParameterItem* item = AddParam({num++, "Level", t_pvalue_single, c.Value, "", pt_Normal, 0x11, -1, "", true});
            item->SetValueDecimalNum(c.Decimals);
            item->SetValue(c.Value);
        }
        Bind();
        ASSERT_EQ(Frame->RowCount(), int(std::size(cases)));
        for (int i = 0; i < Frame->RowCount(); ++i) {
            const TCase& c = cases[i];
            TMyDoubleSpinBox field;
            // A Qt double spin box starts with the range 0 to 99.99 and would pull most of these
            // values into it. Range and decimals therefore come before the value.
            field.setRange(-1e9, 1e9);
            field.setDecimals(c.Decimals);
            field.ShowHeldValue(double(c.Value));
            const QString shown = Frame->Row(i)->text(1);
            // Compared with a real field and not with fixed texts, so the same cases serve every
            // locale.
            EXPECT_EQ(shown, field.text()) << localeName << " " << c.Value;
            EXPECT_FALSE(shown.contains(UserFormatSettings().ThousandSeparator)) << localeName << " " << c.Value;
        }
    }
}
