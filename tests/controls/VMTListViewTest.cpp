/*
 * Drives a list that edits a table of value pairs, with scripts standing in for the user in its
 * modal edit dialog. The fixture fills a holder with five pairs and binds the list to it; the
 * tests then send menu commands or keys to the list and read the outcome back from its rows or
 * from the pairs themselves. A script has to be queued before the command that opens the dialog,
 * because that command returns with the dialog already finished. The last test works the dialog
 * without a list or a script.
 */
#include "controls/MyVMTListView.h"
#include "controls/VMTItemEditForms.h"
#include "platform/ui/Forms.h"
#include "service/VMTContainer.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTest>

namespace {

// Reads the row cell by cell over the current column count, so one comparison covers number,
// values and units together.
QStringList RowTexts(const TCustomEditListView* View, int Row)
{
    const TListRow row = View->FetchRow(Row);
    QStringList texts;
    for (int c = 0; c < View->ColumnCount(); ++c)
        texts.append(row.Text(c));
    return texts;
}

struct VMTListViewTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        table = CreateOwned<TVMTHolder>(nullptr);
        table->SetInputAndOutputDimUnit(QStringLiteral("m"), QStringLiteral("m3"));
        // Pair i holds i and 10 * i, so row 2 stands for 3 and 30 under the number 03.
        for (int i = 1; i <= 5; ++i)
            table->AddNewItem(Single(i), Single(10 * i), QString());
        view = Create<TVMTListView>(form.get(), form.get());
        view->SetVMTHolder(table.get());
        view->SetEditModeOn(true);
    }
    // Members are destroyed in reverse order, so the table goes before the form that owns the
    // view; detaching it here keeps the view from pointing at a freed table.
    void TearDown() override { view->SetVMTHolder(nullptr); }

    // The dialog's script: the values typed, then Ok.
    static TScriptedDialogs::TFormScript Enter(double Source, double Output)
    {
        // Captured by value, because the script runs after Enter has returned. The script's mrNone
        // decides nothing: the outcome comes from the button pressed in the dialog.
        return [=](TCustomForm* Form) {
            auto* dialog = static_cast<TVMTItemEdit*>(Form);
            dialog->SourceSpinEdit()->setValue(Source);
            dialog->OutputSpinEdit()->setValue(Output);
            dialog->OkGombClick();
            return mrNone;
        };
    }

    QStringList Numbers() const
    {
        QStringList n;
        for (int i = 0; i < view->ItemsCount(); ++i)
            n.append(view->FetchRow(i).Caption);
        return n;
    }

    TScriptedDialogs dialogs;
    TOwnedPtr<TForm> form;
    TOwnedPtr<TVMTHolder> table;
    TVMTListView* view = nullptr;
};

TEST_F(VMTListViewTest, AddShowsTheNewPairsNumberAndRenumbers)
{
    QString title;
    // The number is read while the dialog is still open; then the script made by Enter runs at
    // once on the same form.
    dialogs.AnswerModal([&](TCustomForm* Form) {
        title = static_cast<TVMTItemEdit*>(Form)->VMTItemName()->text();
        return Enter(6, 60)(Form);
    });
    view->SetRowSelected(0, false);
    // The menu commands used here count from 100: 100 edits, 101 adds, 102 inserts and 103
    // deletes.
    view->ClickEditMenuItem(100 + 1);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(title, QStringLiteral("No. 06"));
    EXPECT_EQ(dialogs.Shown()[0].Caption, QStringLiteral("Edit VMT values pair [Add new]"));
    EXPECT_EQ(Numbers(), (QStringList{"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(RowTexts(view, 5), (QStringList{"06", "6.000", "m", "60.000", "m3"}));

    // Inserting before the second pair: the table reads 1..7 in order again, and the caption carries one mode.
    dialogs.AnswerModal(Enter(1.5, 15));
    view->DeSelectAll();
    view->SetRowSelected(1, true);
    view->ClickEditMenuItem(102);
    EXPECT_EQ(dialogs.Shown()[1].Caption, QStringLiteral("Edit VMT values pair [Insert new]"));
    EXPECT_EQ(Numbers(), (QStringList{"01", "02", "03", "04", "05", "06", "07"}));
    // The new pair takes row 1, the selected one's place, and the old second pair moves down to
    // row 2.
    EXPECT_EQ(RowTexts(view, 1)[1], QStringLiteral("1.500"));
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(VMTListViewTest, EditWritesIntoThePairAndEscapeChangesNothing)
{
    TVMTItem* pair = table->GetItem(2);
    pair->SetValueOkValid(false);
    // A pair without a value keeps its number but shows blank units as well as blank values.
    EXPECT_EQ(RowTexts(view, 2), (QStringList{"03", "", "", "", ""}));

    view->DeSelectAll();
    view->SetRowSelected(2, true);
    // Ok with both values as they stand leaves the pair without a value.
    dialogs.AnswerModal([](TCustomForm* Form) {
        static_cast<TVMTItemEdit*>(Form)->OkGombClick();
        return mrNone;
    });
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(pair->ValueOkValid());

    dialogs.AnswerModal([](TCustomForm* Form) {
        // Had Escape written the 99, the pair would have gained a value.
        static_cast<TVMTItemEdit*>(Form)->SourceSpinEdit()->setValue(99);
        QTest::keyClick(Form, Qt::Key_Escape);
        return mrNone;
    });
    view->ClickEditMenuItem(100);
    EXPECT_FALSE(pair->ValueOkValid());

    dialogs.AnswerModal(Enter(3.5, 35));
    view->ClickEditMenuItem(100);
    EXPECT_EQ(RowTexts(view, 2), (QStringList{"03", "3.500", "m", "35.000", "m3"}));
    EXPECT_EQ(dialogs.Shown()[2].Caption, QStringLiteral("Edit VMT values pair [Edit]"));
}

TEST_F(VMTListViewTest, MenuFollowsTheTable)
{
    auto enabled = [&](int Position) { return view->EditMenuItemAt(Position)->isEnabled(); };
    view->UpdateEditModeMenuItems();
    EXPECT_TRUE(enabled(TMyCustomListView::posAddNewItem));
    EXPECT_TRUE(enabled(TMyCustomListView::posDelItems));
    EXPECT_FALSE(view->EditMenuItemAt(TMyCustomListView::posReNumbering)->isVisible());

    // The table already holds five pairs, so a limit of five makes it full, and both adding and
    // inserting are shut off.
    table->SetTableMaxSize(5);
    view->UpdateEditModeMenuItems();
    EXPECT_FALSE(enabled(TMyCustomListView::posAddNewItem));
    EXPECT_FALSE(enabled(TMyCustomListView::posInsertNewItem));

    view->SetEditModeOn(false);
    view->UpdateEditModeMenuItems();
    for (int p = 0; p < TMyCustomListView::posCount; ++p)
        EXPECT_FALSE(enabled(p)) << p;
}

TEST_F(VMTListViewTest, RowsFollowTheTable)
{
    EXPECT_EQ(view->ItemsCount(), 5);
    table->GetItem(1)->SetSelected(true);
    EXPECT_TRUE(view->RowSelected(1));
    table->DelItem(0);
    EXPECT_EQ(view->ItemsCount(), 4);
    EXPECT_TRUE(view->RowSelected(0)) << "the selected pair's row moved up with it";
    // The pair keeps its own selected mark through this call, which is why the rebuild below
    // selects row 0 again.
    view->DeSelectAll();
    view->SetVMTHolder(table.get());
    EXPECT_TRUE(view->RowSelected(0)) << "setting the same table again rebuilds the rows from the pairs";

    // Rows 0 and 2 are now selected, so the delete command takes two of the four pairs.
    view->SetRowSelected(2, true);
    view->ClickEditMenuItem(103);
    EXPECT_EQ(table->TableSize(), 2);
    EXPECT_EQ(view->ItemsCount(), 2);
}

TEST_F(VMTListViewTest, StatusColumnNeedsAnotherColumn)
{
    view->SetStatusColumnOn(true);
    EXPECT_EQ(view->ColumnCount(), 6);
    EXPECT_EQ(view->Columns().last().Tag, int(TCustomVMTListView::tagStatusColumn));
    EXPECT_FALSE(view->Columns()[4].AutoSize);
    view->SetStatusColumnOn(false);
    EXPECT_EQ(view->ColumnCount(), 5);

    // With a single column left, switching the status column on adds nothing and the count stays
    // 1.
    while (view->ColumnCount() > 1)
        view->DeleteColumn(1);
    view->SetStatusColumnOn(true);
    EXPECT_EQ(view->ColumnCount(), 1);
}

TEST(VMTItemEditTest, CaptionCarriesOneModeText)
{
    auto dialog = CreateOwned<TVMTItemEdit>(nullptr);
    TOwnedPtr<TVMTItem> pair(Create<TVMTItem>(nullptr));
    pair->SetNoIndex(4);
    // Shown twice with different modes: the second mode text must replace the first, not be
    // appended to it.
    dialog->Show(pair.get(), vmtEMode_AddNew);
    dialog->Show(pair.get(), vmtEMode_Edit);
    EXPECT_EQ(dialog->Caption(), QStringLiteral("Edit VMT values pair [Edit]"));
    EXPECT_EQ(dialog->VMTItemName()->text(), QStringLiteral("No. 04"));
    dialog->Show(nullptr, vmtEMode_NoneDef);
    EXPECT_EQ(dialog->Caption(), QStringLiteral("Edit VMT values pair"));
    EXPECT_EQ(dialog->SourceSpinEdit()->value(), 0.0);

    // Enter walks from the source value to the output value and on to Ok.
    dialog->Show(pair.get(), vmtEMode_Edit);
    // Qt gives a widget keyboard focus only in the active window, so hasFocus below depends on
    // this.
    QApplication::setActiveWindow(dialog.get());
    dialog->SourceSpinEdit()->setFocus();
    QTest::keyClick(dialog->SourceSpinEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog->OutputSpinEdit()->hasFocus());
    QTest::keyClick(dialog->OutputSpinEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog->OkGomb()->hasFocus());
    dialog->Hide();
}

} // namespace
