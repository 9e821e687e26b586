/*
 * Tests three editable list views, for echoes, threshold settings and echo map parameters, which
 * share edit mode, menu, shortcuts and selection. A view shows the rows of the holder it is bound
 * to. A key or a menu entry, known by its tag, acts on the selected rows and changes the holder's
 * list, and the view then follows that list. Each fixture builds a form, a holder with known rows
 * and a bound view; the view has to be unbound before its holder goes. Many checks compare tags
 * and row texts, a few compare painted pixels.
 */
#include "controls/BaseTableListView.h"
#include "controls/EInfoParamListView.h"
#include "controls/ThresholdSettingsListView.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ThresholdSettingsItems.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTest>

// The file's own names, apart from those of the files compiled with it.
namespace ListViewsTestFile {

namespace {

using V2 = TMyCustomListViewV2;

// The tags of the entries that are visible, in menu order (sub-entries after their parent).
QList<int> VisibleTags(const TCustomEditListView* View)
{
    QList<int> tags;
    // A std::function, because the lambda calls itself for sub-menus and so needs a name it can
    // capture.
    std::function<void(const QMenu*)> walk = [&](const QMenu* Menu) {
        for (const QAction* a : Menu->actions()) {
            if (a->isVisible())
                tags.append(MenuItemTag(a));
            // Sub-entries are visited even under a hidden parent, so a visible entry there is
            // listed as well.
            if (a->menu())
                walk(a->menu());
        }
    };
    walk(View->EditMenu());
    return tags;
}

QList<int> EnabledTags(const TCustomEditListView* View, std::initializer_list<int> Tags)
{
    // The result keeps the order of the tags asked for, so tests can compare it with a plain list.
    // The view is asked rather than the actions, whose state may lag behind until events are
    // handled.
    QList<int> on;
    for (int tag : Tags)
        if (View->IsEditMenuItemEnabled(tag))
            on.append(tag);
    return on;
}

QStringList RowTexts(const TCustomEditListView* View, int Row)
{
    const TListRow row = View->FetchRow(Row);
    QStringList texts;
    for (int c = 0; c < View->ColumnCount(); ++c)
        texts.append(row.Text(c));
    return texts;
}

QList<int> ColumnTags(const TCustomEditListView* View)
{
    QList<int> tags;
    for (const TListColumn& c : View->Columns())
        tags.append(c.Tag);
    return tags;
}

struct ListViewFixture : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(500, 300);
    }
    TOwnedPtr<TForm> form;
};

// ---------------------------------------------------------------------------------------------------------
// The base: edit mode, menus, keys, text shortening.

struct EchoListViewTest : ListViewFixture
{
    void SetUp() override
    {
        ListViewFixture::SetUp();
        store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        list = store->EchoList();
        list->SetDistAndAmplUnit(QStringLiteral("m"), QStringLiteral("dB"));
        // Row i holds distance 1.5 * (i + 1) and amplitude 10 + i: row 0 is 1.50 and 10.00, row 1
        // is 3.00 and 11.00.
        for (int i = 0; i < 5; ++i)
            list->AddNewItem(1.5 * (i + 1), 10.0 + i, QString());
        view = Create<TEchoListListView>(form.get(), form.get());
        view->setGeometry(0, 0, 400, 250);
        view->SetEchoInfoStorageHolder(store.get());
    }
    // The store is a member of this struct and goes before the form in the base struct. The view
    // lives on the form, so it has to let go of the store first.
    void TearDown() override { view->SetEchoInfoStorageHolder(nullptr); }

    void SelectRows(std::initializer_list<int> Rows)
    {
        // Replaces the selection; an empty list just clears it. Without this, rows selected
        // earlier would mix in.
        view->DeSelectAll();
        for (int r : Rows)
            view->SetRowSelected(r, true);
    }

    TOwnedPtr<TEchoInfoStorageHolder> store;
    TEchoListItems* list = nullptr;
    TEchoListListView* view = nullptr;
};

// The designed widths were made for the English captions; a longer caption of another language widens its
// column, a shorter one keeps the designed width, and a column fitted to its caption stays fitted.
TEST_F(EchoListViewTest, ColumnsAreNeverNarrowerThanTheirCaptions)
{
    view->ClearColumns();
    view->AddColumn(0, QStringLiteral("Nr."), -1, false, 35, 35);
    view->AddColumn(1, QStringLiteral("Einheit"), -1, false, 30, 35);
    view->AddColumn(2, QStringLiteral("Mértékegység"), -1, false, 30, 40);
    view->AddColumn(3, QStringLiteral("Amplitúdó"), -1, false, 60, -1);
    view->AddColumn(4, QStringLiteral("[dB]"), -1, true, 35, 35);
    QHeaderView* header = view->horizontalHeader();
    // The header style keeps a margin on both sides of a caption, so a column needs the text width
    // plus twice that.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < 4; ++column) {
        const QString caption = view->Columns()[column].Caption;
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption) + margins)
            << caption.toStdString();
    }
    EXPECT_GT(header->sectionSize(2), 40);
    // "Nr." fits the designed width.
    EXPECT_EQ(header->sectionSize(0), 35);
}

TEST_F(EchoListViewTest, EditModeSwitchesMenuAndMultiSelect)
{
    EXPECT_FALSE(view->EditModeOn());
    EXPECT_FALSE(view->MultiSelect());
    EXPECT_EQ(view->GetPopupMenu(), nullptr);
    EXPECT_EQ(view->EditMenu()->objectName(), QStringLiteral("PopupMenu_"));

    view->SetEditModeOn(true);
    EXPECT_TRUE(view->MultiSelect());
    EXPECT_EQ(view->GetPopupMenu(), view->EditMenu());
    QMenu normal;
    view->SetPopupMenu(&normal);
    view->SetEditModeOn(false);
    EXPECT_EQ(view->GetPopupMenu(), &normal);
    EXPECT_FALSE(view->MultiSelect());
    // Edit mode off: every tagged entry is off, so a shortcut runs nothing.
    view->UpdateEditModeMenuItems();
    EXPECT_TRUE(EnabledTags(view, {V2::tagEditItem, V2::tagDelItems, V2::tagSelectAll}).isEmpty());
}

TEST_F(EchoListViewTest, OutsideMenuKeepsItsEntryAndIsReplacedWhenFreed)
{
    // The view's name goes into the name of a menu it builds itself, PopupMenu_EchoList below.
    view->SetName(QStringLiteral("EchoList"));
    auto* outside = new QMenu;
    QAction* own = outside->addAction(QStringLiteral("Change peak"));
    // This property carries the tag; 100 makes the view take this action as its edit entry and
    // keep the text.
    own->setProperty("taroxMenuTag", 100);
    view->SetEditModePopupMenu(outside);
    EXPECT_EQ(view->FindEditMenuItem(V2::tagEditItem), own);
    EXPECT_EQ(own->text(), QStringLiteral("Change peak"));
    EXPECT_NE(view->FindEditMenuItem(V2::tagDelItems), nullptr);

    // The action in own dies with its menu, so the entry is looked up again below: the view has to
    // build its own menu with the standard texts.
    delete outside;
    ASSERT_NE(view->EditMenu(), nullptr);
    EXPECT_EQ(view->EditMenu()->objectName(), QStringLiteral("PopupMenu_EchoList"));
    EXPECT_EQ(view->FindEditMenuItem(V2::tagEditItem)->text(), QStringLiteral("Edit item"));
}

TEST_F(EchoListViewTest, MenuFollowsAccessSetAndTableState)
{
    view->SetEditModeOn(true);
    // The default access set: no check, renumbering, file or move entries.
    EXPECT_EQ(VisibleTags(view), (QList<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
    view->SetItemMoveModeEnabled(true);
    view->SetShowRenumberingMenu(true);
    EXPECT_EQ(VisibleTags(view),
              (QList<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 115, 116, 117, 118}));

    // The table has five rows. A maximum of 5 takes away 101 and 102, a minimum of 5 takes away
    // 103 and 104, and without a selection 100 and 116 to 118 go.
    struct Case
    {
        const char* what;
        int maxSize, minSize;
        bool selected;
        QList<int> enabled;
    } cases[] = {
        {"free table, a row selected", -1, 0, true, {100, 101, 102, 103, 104, 106, 110, 111, 116, 117, 118}},
        {"nothing selected", -1, 0, false, {101, 102, 103, 104, 106, 110, 111}},
        {"full table", 5, 0, true, {100, 103, 104, 106, 110, 111, 116, 117, 118}},
        {"at its minimal size", -1, 5, true, {100, 101, 102, 106, 110, 111, 116, 117, 118}},
    };
    for (const Case& c : cases) {
        list->SetTableMaxSize(c.maxSize);
        list->SetTableMinSize(c.minSize);
        SelectRows({});
        if (c.selected)
            SelectRows({2});
        view->UpdateEditModeMenuItems();
        // 113 and 114 are asked for too and are on in no case, since the access set does not offer
        // them.
        EXPECT_EQ(EnabledTags(view, {100, 101, 102, 103, 104, 106, 110, 111, 113, 114, 116, 117, 118}), c.enabled)
            << c.what;
    }
}

TEST_F(EchoListViewTest, DeleteKeyAndShiftDeleteClearOnlyWhenTheEntryIsEnabled)
{
    view->SetEditModeOn(true);
    SelectRows({1});
    // The five rows are now the minimum, which switches the clearing entries off although no row
    // would be removed.
    list->SetTableMinSize(5);
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(list->GetItem(1)->ValueOkValid()) << "at the minimal size the contents stay";

    list->SetTableMinSize(0);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_FALSE(list->GetItem(1)->ValueOkValid());
    EXPECT_TRUE(list->GetItem(2)->ValueOkValid());
    SelectRows({2});
    QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(list->GetItem(2)->ValueOkValid());
    // Both keys empty the row but leave it in the table.
    EXPECT_EQ(list->Count(), 5);
}

TEST_F(EchoListViewTest, DeletingEverySelectedRowKeepsTheMinimalSize)
{
    view->SetEditModeOn(true);
    list->SetTableMinSize(3);
    view->SelectAll();
    EXPECT_EQ(view->SelCount(), 5);
    view->ClickEditMenuItem(V2::tagDelItems);
    // Five rows are selected but only two may go, 5 - 3; the deletion stops at the minimum.
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(view->ItemsCount(), 3);
}

TEST_F(EchoListViewTest, MoveUpAndDownKeepTheRowFocusedAndSelected)
{
    view->SetEditModeOn(true);
    view->SetItemMoveModeEnabled(true);
    TEchoListItem* first = list->GetItem(0);
    view->SetFocusedRow(0);
    SelectRows({0});
    // The top row has nowhere to go, so Ctrl+U changes nothing, neither focus nor selection.
    QTest::keyClick(view, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(list->GetItem(0), first);
    EXPECT_EQ(view->FocusedRow(), 0);
    EXPECT_TRUE(view->RowSelected(0));

    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    // Compared by pointer: the item object itself has moved, and focus and selection have gone
    // with it to row 1.
    EXPECT_EQ(list->GetItem(1), first);
    EXPECT_EQ(view->FocusedRow(), 1);
    EXPECT_TRUE(view->RowSelected(1));
    EXPECT_FALSE(view->RowSelected(0));
}

TEST_F(EchoListViewTest, RowsShowValuesAndReplaceTheInvalidOnes)
{
    list->GetItem(0)->SetSelectedPeak(true);
    TEchoListItem* halfValid = list->GetItem(1);
    // Only the flag goes; the stored 3.00 stays and comes back in the case that shows invalid
    // distances.
    halfValid->SetDistValueValid(false);
    TEchoListItem* cleared = list->GetItem(2);
    cleared->ClearItemValue();
    // After the clearing both values are invalid; setting the distance makes that one valid again,
    // while the amplitude stays an invalid 0.00.
    cleared->SetDistValue(3.25);

    EXPECT_EQ(RowTexts(view, 0), (QStringList{"01", "1.50", "m", "10.00", "dB"}));
    EXPECT_EQ(view->FetchRow(0).StateIndex, 1);
    EXPECT_EQ(view->FetchRow(1).StateIndex, -1);

    TEchoListTLVShowValueValidSettings* vis = view->EchoValueVisibility();
    // The first flag is the main switch; the other two choose which invalid values appear in place
    // of the dash. The row with only its distance invalid gains nothing from showAmpl, and the
    // cleared row nothing from showDist.
    struct Case
    {
        bool showNotValid, showDist, showAmpl;
        QStringList halfValid, cleared;
    } cases[] = {
        {false, false, false, {"02", "-", "m", "11.00", "dB"}, {"03", "3.25", "m", "-", "dB"}},
        // On, but neither value asked for: as off.
        {true, false, false, {"02", "-", "m", "11.00", "dB"}, {"03", "3.25", "m", "-", "dB"}},
        {true, true, false, {"02", "3.00", "m", "11.00", "dB"}, {"03", "3.25", "m", "-", "dB"}},
        {true, false, true, {"02", "-", "m", "11.00", "dB"}, {"03", "3.25", "m", "0.00", "dB"}},
    };
    for (const Case& c : cases) {
        vis->SetShowNotValidValue(c.showNotValid);
        vis->SetShowNotValidDistanceValue(c.showDist);
        vis->SetShowNotValidAmplitudeValue(c.showAmpl);
        EXPECT_EQ(RowTexts(view, 1), c.halfValid) << c.showNotValid << c.showDist << c.showAmpl;
        EXPECT_EQ(RowTexts(view, 2), c.cleared) << c.showNotValid << c.showDist << c.showAmpl;
    }
}

TEST_F(EchoListViewTest, DecimalPlacesAndSeparateFormats)
{
    view->SetDecimalNumDistance(4);
    EXPECT_EQ(RowTexts(view, 0)[1], QStringLiteral("1.50")) << "separate formats are off";
    view->SetDifferentFormatSettings(true);
    EXPECT_EQ(RowTexts(view, 0)[1], QStringLiteral("1.5000"));
    // The distance has its own format now, while the amplitude keeps the general two places.
    EXPECT_EQ(RowTexts(view, 0)[3], QStringLiteral("10.00"));
    view->SetDecimalNum(10);
    EXPECT_EQ(view->NumberFormat(), QStringLiteral("%0.2f"));
}

TEST_F(EchoListViewTest, StatusColumnComesAndGoesOnce)
{
    // The second round shows that removing the column restores the start exactly and that adding
    // it again does not double it.
    for (int round = 0; round < 2; ++round) {
        view->SetStatusColumnOn(true);
        EXPECT_EQ(ColumnTags(view), (QList<int>{1001, 1003, 1004, 1005, 1006, 1002}));
        // Column 4 was the last one and sized itself. With the status column behind it, it stops
        // doing so and falls back to its minimal width.
        EXPECT_FALSE(view->Columns()[4].AutoSize);
        EXPECT_EQ(view->Columns()[4].Width, view->Columns()[4].MinWidth);
        view->SetStatusColumnOn(false);
        EXPECT_EQ(ColumnTags(view), (QList<int>{1001, 1003, 1004, 1005, 1006}));
        EXPECT_TRUE(view->Columns().last().AutoSize);
    }
}

TEST_F(EchoListViewTest, AddAndInsertGoThroughTheOwnersEditor)
{
    view->SetEditModeOn(true);
    int asked = 0;
    // One handler serves both events, as adding and inserting ask the owner in the same way: it
    // gets a prepared item, fills it and sets Ok to have it taken.
    view->OnUserAddItem = view->OnUserInsertItem = [&](TObject*, TEchoListItem* Item, bool& Ok) {
        ++asked;
        // The item comes numbered as if appended, 5 + 1 = 6 the first time, even when it will be
        // inserted further up.
        EXPECT_EQ(Item->NoIndex(), list->TableSize() + 1);
        EXPECT_EQ(Item->DistUnitStr(), QStringLiteral("m"));
        Item->SetDistValue(42.0);
        Item->SetAmplValue(7.0);
        Ok = true;
    };
    SelectRows({});
    view->ClickEditMenuItem(V2::tagInsertNewItem);
    ASSERT_EQ(list->Count(), 6) << "insert without a selected row appends";
    EXPECT_DOUBLE_EQ(list->GetItem(5)->DistValue(), 42.0);
    // With row 1 selected the new item takes index 1, in front of the row that was there.
    SelectRows({1});
    view->ClickEditMenuItem(V2::tagInsertNewItem);
    ASSERT_EQ(list->Count(), 7);
    EXPECT_DOUBLE_EQ(list->GetItem(1)->DistValue(), 42.0);
    EXPECT_EQ(asked, 2);

    list->SetTableMaxSize(7);
    view->UpdateEditModeMenuItems();
    EXPECT_FALSE(view->IsEditMenuItemEnabled(V2::tagAddNewItem));
    view->ClickEditMenuItem(V2::tagAddNewItem);
    EXPECT_EQ(asked, 2) << "a full table offers no add";
}

TEST_F(EchoListViewTest, TypedSearchFindsTheFirstNumberWithThePrefix)
{
    view->OnUserEditItem = nullptr;
    // These numbers are what the search compares, not the row positions: 5, 12, 13, 7, 21 in rows
    // 0 to 4.
    for (int i = 0; i < 5; ++i)
        list->GetItem(i)->SetNoIndex(QList<int>{5, 12, 13, 7, 21}[i]);
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("1"), 0, true), 1);
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("13"), 0, true), 2);
    // From row 3 on only 7 and 21 are left and the search may not wrap, so nothing begins with 1.
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("1"), 3, false), -1);
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("1"), 3, true), 1) << "wraps to the first rows";
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("21"), 0, false), 4) << "the last row is found too";
    view->SetFocusedRow(0);
    view->keyboardSearch(QStringLiteral("2"));
    EXPECT_EQ(view->FocusedRow(), 4);
}

TEST_F(EchoListViewTest, SelectedRowsTakeOnlyTheStyleColoursThatAreSet)
{
    form->Show();
    QApplication::setActiveWindow(form.get());
    view->setFocus();
    view->StyleEnabled()->SetColor(clWhite);
    view->StyleSelected()->SetTextColor(clBlack);
    SelectRows({1});
    // The focus goes to a third row, so that its mark does not fall on the rows being measured.
    view->SetFocusedRow(3);
    // Samples a corner of the cell in column 2, whose text is just "m", to hit the background and
    // not the letters.
    auto background = [&](int Row) {
        const QImage image = view->viewport()->grab().toImage();
        return image.pixelColor(view->columnViewportPosition(2) + view->columnWidth(2) - 2,
                                view->rowViewportPosition(Row) + 2);
    };
    view->StyleSelected()->SetColor(clRed);
    EXPECT_EQ(background(1), ColorToQColor(clRed));
    EXPECT_EQ(background(2), ColorToQColor(clWhite));
    // clNone counts as not set, so the selected row falls back to the white of StyleEnabled.
    view->StyleSelected()->SetColor(clNone);
    EXPECT_EQ(background(1), ColorToQColor(clWhite));
    form->Hide();
}

// Counts how often the edit menu's entries are brought up to date.
class TCountingEchoListView : public TEchoListListView
{
public:
    using TEchoListListView::TEchoListListView;
    void UpdateEditModeMenuItems() override
    {
        ++Updates;
        TEchoListListView::UpdateEditModeMenuItems();
    }
    int Updates = 0;
};

TEST_F(ListViewFixture, RowByRowFillBringsTheEditMenuUpToDateOnceAndAskedStatesSeeEveryRow)
{
    // This test needs its own view class and so uses the plain fixture; the local store is gone
    // before the form, hence the unbinding at the end.
    auto store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    TEchoListItems* list = store->EchoList();
    auto* view = Create<TCountingEchoListView>(form.get(), form.get());
    view->SetEchoInfoStorageHolder(store.get());
    view->SetEditModeOn(true);
    // Held as a plain action: its isEnabled shows what was last written to the menu, without
    // asking the view to catch up first.
    QAction* selectAll = view->FindEditMenuItem(V2::tagSelectAll);
    ASSERT_NE(selectAll, nullptr);
    EXPECT_FALSE(selectAll->isEnabled()) << "an empty list";

    constexpr int Rows = 300;
    list->SetTableMaxSize(Rows);
    view->Updates = 0;
    for (int i = 0; i < Rows; ++i)
        list->AddNewItem(0.5 + i, 20.0, QString());
    EXPECT_EQ(view->ItemsCount(), Rows);
    // Asked before the events are handled, an entry's state already follows the full table.
    EXPECT_FALSE(view->IsEditMenuItemEnabled(V2::tagAddNewItem));
    EXPECT_TRUE(view->IsEditMenuItemEnabled(V2::tagSelectAll));
    QApplication::processEvents();
    EXPECT_TRUE(selectAll->isEnabled());
    EXPECT_EQ(view->Updates, 1) << "not once per row";

    // Rows going away row by row: the entries follow once the events are handled.
    view->Updates = 0;
    // Emptied from the end, and this time nobody asks the view, so the single update has to come
    // with the events.
    while (list->Count() > 0)
        list->Delete(list->Count() - 1);
    QApplication::processEvents();
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_EQ(view->Updates, 1);
    view->SetEchoInfoStorageHolder(nullptr);
}

TEST_F(EchoListViewTest, ShownListPaintsEveryChangeMadeBeforeAndAfterAPaint)
{
    list->GetItem(0)->SetSelectedPeak(true);
    view->StyleSelectedPeak()->SetTextStyle(fsBold);
    form->Show();
    QApplication::setActiveWindow(form.get());
    view->setFocus();
    // What the window shows: the screen's picture of the view, painted only when the view asked for it.
    auto picture = [this](TEchoListListView* View) {
        // Lets the paints the view has asked for happen; a change without a request stays
        // unpainted and shows up as an old picture.
        QApplication::processEvents();
        const QWidget* port = View->viewport();
        const QPoint at = port->mapTo(form.get(), QPoint(0, 0));
        // Grabbing the widget itself would make it paint anew and hide a missing update.
        return form->screen()->grabWindow(form->winId(), at.x(), at.y(), port->width(), port->height()).toImage();
    };
    const QImage before = picture(view);
    // Several changes between two paints, then more after the second paint (values only: a new row would
    // repaint the view anyway).
    list->GetItem(1)->SetDistValue(7.25);
    list->AddNewItem(9.5, 30.0, QString());
    list->GetItem(2)->SetAmplValue(-3.0);
    const QImage between = picture(view);
    list->GetItem(3)->SetDistValue(12.5);
    list->GetItem(0)->SetSelectedPeak(false);
    list->GetItem(4)->SetSelectedPeak(true);
    const QImage after = picture(view);
    EXPECT_NE(before, between);
    EXPECT_NE(between, after);

    // A view bound afresh to the same list, with the focus, selects and shows its row 0 as this one did.
    auto* fresh = Create<TEchoListListView>(form.get(), form.get());
    // Same place and size as the old view, so the two pictures can be compared pixel by pixel.
    fresh->setGeometry(view->geometry());
    fresh->StyleSelectedPeak()->SetTextStyle(fsBold);
    fresh->SetEchoInfoStorageHolder(store.get());
    fresh->show();
    fresh->setFocus();
    // The fresh view has painted everything from the current values, so any difference would be a
    // stale spot in the first view.
    EXPECT_EQ(picture(fresh), after);
    fresh->SetEchoInfoStorageHolder(nullptr);
    form->Hide();
}

TEST(ListViewText, ShortensWithDots)
{
    // A fixed width font lets cell widths be counted in characters; the one extra pixel below
    // makes up for a strict comparison.
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::Monospace);
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(QLatin1Char('A'));
    EXPECT_EQ(ShortenCellText(fm, QStringLiteral("ABC"), 10 * w), QStringLiteral("ABC"));
    // Five characters and a bit: the prefix grows while narrower than the cell.
    EXPECT_EQ(ShortenCellText(fm, QStringLiteral("ABCDEFGH"), 5 * w + 1), QStringLiteral("AB..."));
    // The first letter is kept in each of these cases and dots fill up what is left: room for
    // three gives one letter and two dots, room for one the letter alone.
    EXPECT_EQ(ShortenCellText(fm, QStringLiteral("ABCDEFGH"), 3 * w + 1), QStringLiteral("A.."));
    EXPECT_EQ(ShortenCellText(fm, QStringLiteral("ABCDEFGH"), 2 * w + 1), QStringLiteral("A."));
    EXPECT_EQ(ShortenCellText(fm, QStringLiteral("ABCDEFGH"), w + 1), QStringLiteral("A"));
}

// ---------------------------------------------------------------------------------------------------------
struct ThresholdViewTest : ListViewFixture
{
    void SetUp() override
    {
        ListViewFixture::SetUp();
        holder = CreateOwned<TThresholdSettings>(nullptr);
        items = holder->ThresholdSettingsItems();
        // The first argument is the point's ID, 5, 12 and 13 here; the search test relies on these
        // and not on the row numbers 1 to 3.
        TThresholdSettingsItem* main = items->AddNewItem(5, true, QStringLiteral("Start"), 1);
        main->SetADCValue(100);
        // A width that the mask-only column must not show, as this item is no mask.
        main->SetDistWidthValue(0.25);
        TThresholdSettingsItem* mask = items->AddNewItem(12, false, QStringLiteral("Mask"), 2);
        mask->SetADCValue(200);
        mask->SetWidthCoarse(9);
        mask->SetDistWidthValue(0.75);
        // Marked invalid on its own, while the holder as a whole is valid: only this row shows a
        // dash for its ADC value.
        items->AddNewItem(13, true, QStringLiteral("End"), 1)->SetValueOkValid(false);
        holder->SetValid(true);
        view = Create<TThresholdSettingsListView>(form.get(), form.get());
        view->SetThresholdSettingsHolder(holder.get());
    }
    void TearDown() override { view->SetThresholdSettingsHolder(nullptr); }

    TOwnedPtr<TThresholdSettings> holder;
    TThresholdSettingsItems* items = nullptr;
    TThresholdSettingsListView* view = nullptr;
};

TEST_F(ThresholdViewTest, DefaultAccessShowsOnlyEditAndTwoSeparators)
{
    view->SetEditModeOn(true);
    EXPECT_EQ(VisibleTags(view), (QList<int>{100, 105, 109}));
    EXPECT_TRUE(view->IsEditMenuItemEnabled(V2::tagEditItem)) << "row 0 is selected after binding";
    view->SetEditModeOnAccessSettings({emas_EditItem, emas_DelItems, emas_CheckAll, emas_SaveToFile});
    // Listed in menu order, so 98 stands between the two separators 105 and 109.
    EXPECT_EQ(VisibleTags(view), (QList<int>{100, 103, 105, 98, 109, 114}));
}

TEST_F(ThresholdViewTest, RowsFollowColumnChoiceAndGroups)
{
    EXPECT_EQ(ColumnTags(view), (QList<int>{1001, 1002, 1003, 1006, 1007}));
    view->SetShowColumnsSettings({SColSet_ADCValue});
    EXPECT_EQ(ColumnTags(view), (QList<int>{1001, 1002, 1003}));
    view->SetShowColumnsSettings({SColSet_ADCValue, SColSet_Distance});
    EXPECT_EQ(ColumnTags(view), (QList<int>{1001, 1002, 1003, 1008, 1009}));
    view->SetShowColumnsSettings({SColSet_Distance});
    EXPECT_EQ(ColumnTags(view), (QList<int>{1001, 1002, 1008, 1009}));
    // Plain and mask-only width are both asked for but give one column, 1010, and the mask-only
    // rule wins: row 0 shows a dash instead of its 0.250.
    view->SetShowColumnsSettings({SColSet_ADCValue, SColSet_WidthCoarseIfTypeIsMaskThItem,
                                  SColSet_DistanceWidthIfTypeIsMaskThItem, SColSet_DistanceWidth});
    EXPECT_EQ(ColumnTags(view), (QList<int>{1001, 1002, 1003, 1007, 1010}));

    EXPECT_EQ(RowTexts(view, 0), (QStringList{"No.: 01 - Start", "true", "100", "-", "-"}));
    // The number in the text is the row counted from 1, not the point ID 12.
    EXPECT_EQ(RowTexts(view, 1), (QStringList{"No.: 02 - Mask", "false", "200", "9", "0.750"}));
    EXPECT_EQ(RowTexts(view, 2), (QStringList{"No.: 03 - End", "true", "-", "-", "-"}));
    EXPECT_EQ(view->FetchRow(2).ImageIndex, view->ImageIndex_ItemValueWrong);

    // 10 is not accepted and three places stay; 0 is accepted and rounds 0.750 to 1.
    view->SetDecimalNum(10);
    EXPECT_EQ(RowTexts(view, 1)[4], QStringLiteral("0.750"));
    view->SetDecimalNum(0);
    EXPECT_EQ(RowTexts(view, 1)[4], QStringLiteral("1"));

    // Now the whole holder is invalid: the choice is between empty rows and rows with names and
    // dashes.
    view->SetShowNotValid(false);
    holder->SetValid(false);
    EXPECT_FALSE(view->FetchRow(0).Filled);
    view->SetShowNotValid(true);
    EXPECT_TRUE(view->FetchRow(0).Filled);
    // Settings that hold no device data yet: the names only, nothing of the values or the enabled state.
    EXPECT_EQ(RowTexts(view, 1), (QStringList{"No.: 02 - Mask", "-", "-", "-", "-"}));
    EXPECT_EQ(view->FetchRow(1).ImageIndex, view->ImageIndex_ItemValueWrong);
}

TEST_F(ThresholdViewTest, EditWritesBackOnlyAnAcceptedCopy)
{
    view->SetEditModeOn(true);
    view->DeSelectAll();
    view->SetRowSelected(1, true);
    bool accept = false;
    view->OnUserEditItem = [&](TObject*, TThresholdSettingsItem* Item, bool& Ok, TShowColumnsSettings) {
        // Item is a copy, so this text reaches the list only when Ok comes back true.
        Item->SetCaptionName(QStringLiteral("Edited"));
        Ok = accept;
    };
    view->ClickEditMenuItem(V2::tagEditItem);
    EXPECT_EQ(items->GetItem(1)->CaptionName(), QStringLiteral("Mask"));
    accept = true;
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(items->GetItem(1)->CaptionName(), QStringLiteral("Edited"));
}

TEST_F(ThresholdViewTest, HiddenEntriesDoNotRunThroughTheirShortcuts)
{
    view->SetEditModeOn(true);
    view->SelectAll();
    QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(items->Count(), 3) << "\"Delete item(s)\" is not offered";
    view->SetEditModeOnAccessSettings({emas_EditItem, emas_DelItems});
    view->SelectAll();
    QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(items->Count(), 0);
}

TEST_F(ThresholdViewTest, SearchByPointId)
{
    // Compared with the IDs 5, 12 and 13: row 0 shows "No.: 01" and is still no match.
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("1"), 0, true), 1);
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("13"), 0, true), 2);
    EXPECT_EQ(view->OwnerDataFind(QStringLiteral("5"), 1, true), 0);
}

// ---------------------------------------------------------------------------------------------------------
struct InfoParamViewTest : ListViewFixture
{
    // Readable by the super user and above, writeable only by the service user.
    static constexpr Word ServiceWrites = 0xC000 | 0x04 | 0x10 | 0x40 | 0x80;

    void SetUp() override
    {
        ListViewFixture::SetUp();
        holder = CreateOwned<TEchoMapInfoParameters>(nullptr);
        params = holder->EchoMapInfoParameters();
        for (int i = 0; i < params->Count(); ++i) {
            params->GetItem(i)->SetValue(1.5);
            params->GetItem(i)->SetValueValid(true);
        }
        // Row 1 is the one given a restricted level; the tests compare it with row 0, which stays
        // readable at every level tried.
        guarded = params->GetItem(1);
        guarded->SetSecurityLevel(ServiceWrites);
        view = Create<TEchoInfoParamListView>(form.get(), form.get());
        view->SetEchoInfoParamHolder(holder.get());
        view->SetEditModeOn(true);
    }
    void TearDown() override { view->SetEchoInfoParamHolder(nullptr); }

    TOwnedPtr<TEchoMapInfoParameters> holder;
    TEchoMapInfoParamItems* params = nullptr;
    TEchoMapInfoParamItem* guarded = nullptr;
    TEchoInfoParamListView* view = nullptr;
};

TEST_F(InfoParamViewTest, RowsAndEditsFollowTheUserLevel)
{
    // A restriction needs both checks, the view's and the holder's; with either one off even
    // uALev_NUser may read and edit. With both on, uALev_SUser sees the row but starts no edit,
    // and uALev_ServiceUser does both.
    struct Case
    {
        bool viewCheck, holderCheck;
        TUserTypeAccessLevel level;
        bool filled, editable;
    } cases[] = {
        {true, true, uALev_NUser, false, false},
        {true, true, uALev_SUser, true, false},
        {true, true, uALev_ServiceUser, true, true},
        // No restriction in force: every row shows and every row may be edited.
        {true, false, uALev_NUser, true, true},
        {false, true, uALev_NUser, true, true},
    };
    for (const Case& c : cases) {
        view->SetCheckUserSecurityLevel(c.viewCheck);
        holder->SetCheckOnUserSecurityLevel(c.holderCheck);
        holder->SetActualUserTypeAccessLevel(c.level);
        EXPECT_EQ(view->FetchRow(1).Filled, c.filled) << c.viewCheck << c.holderCheck << c.level;
        EXPECT_TRUE(view->FetchRow(0).Filled);
        view->DeSelectAll();
        view->SetRowSelected(1, true);
        int edits = 0;
        // The editor is not called for a row the user may not write, so counting its calls tells
        // whether the edit was let through.
        view->OnUserEditItem = [&](TObject*, TEchoMapInfoParamItem*, bool&) { ++edits; };
        view->ClickEditMenuItem(V2::tagEditItem);
        EXPECT_EQ(edits, c.editable ? 1 : 0) << c.viewCheck << c.holderCheck << c.level;
    }
}

TEST_F(InfoParamViewTest, DeleteSkipsRowsTheUserMayNotWrite)
{
    holder->SetCheckOnUserSecurityLevel(true);
    // This level may read the guarded row, so the row is filled and can be selected, but may not
    // write it.
    holder->SetActualUserTypeAccessLevel(uALev_SUser);
    view->SetEditModeOnAccessSettings({emas_EditItem, emas_DelItems, emas_SelectAll});
    const int before = params->Count();
    view->SelectAll();
    view->ClickEditMenuItem(V2::tagDelItems);
    // The guarded row stays, and so does the switched-off sound velocity, which has no row to select.
    ASSERT_EQ(params->Count(), 2);
    // The guarded row has moved up from 1 to 0, as the row before it was deleted.
    EXPECT_EQ(params->GetItem(0), guarded);
    EXPECT_FALSE(params->GetItem(1)->UsedOn());
    EXPECT_GT(before, 2);
}

TEST_F(InfoParamViewTest, ValueTextsAndPictures)
{
    const int p = guarded->ItemNumberID();
    view->SetDecimalNum(6);
    EXPECT_EQ(RowTexts(view, 1)[1], QStringLiteral("1.500000"));
    EXPECT_TRUE(RowTexts(view, 1)[0].startsWith(QStringLiteral("P%1 - ").arg(p, 2, 10, QLatin1Char('0'))));
    guarded->SetValueValid(false);
    EXPECT_EQ(RowTexts(view, 1)[1], QStringLiteral("-"));
    EXPECT_EQ(view->FetchRow(1).ImageIndex, view->ImageIndex_ItemValueWrong);
    // The main switch alone brings the kept value back here; the echo view needs a second flag for
    // that.
    view->ValueValidVisibilitySettings()->SetShowNotValidValue(true);
    EXPECT_EQ(RowTexts(view, 1)[1], QStringLiteral("1.500000"));
    guarded->SetValueValid(true);
    guarded->SetValueChanged(true);
    EXPECT_EQ(view->FetchRow(1).ImageIndex, view->ImageIndex_ItemValueChanged);
}

TEST_F(InfoParamViewTest, ABoundRowShowsItsParametersStateIncludingInsecure)
{
    auto parameters = CreateOwned<TParameterHolderV3>(nullptr);
    ASSERT_NE(parameters->Parameters()->AddNewParameters(4, ptype_Float, 0), nullptr);
    TFloatParamItem* bound = parameters->Parameters()->GetItemByParamNumberIDFloatType(4);
    ASSERT_NE(bound, nullptr);
    holder->SetParameterHolder(parameters.get());
    const int row = holder->MaxDistance()->Index();
    ASSERT_EQ(holder->MaxDistance()->ParamItem(), bound);
    // The row's own flags say nothing any more: the parameter's do.
    holder->MaxDistance()->SetValueValid(false);
    bound->SetValueInsecure(true);
    EXPECT_EQ(view->FetchRow(row).ImageIndex, view->ImageIndex_ItemInsecure);
    // Both flags are set now, and changed is shown before insecure.
    bound->SetValueChanged(true);
    EXPECT_EQ(view->FetchRow(row).ImageIndex, view->ImageIndex_ItemValueChanged);
    // The model is local to this test and goes before TearDown runs, so the holder lets go of it
    // here.
    holder->SetParameterHolder(nullptr);
}

} // namespace

} // namespace ListViewsTestFile
