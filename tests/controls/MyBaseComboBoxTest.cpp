/*
 * Drives a caption/value combo box on a shown form and checks what gets selected, which callbacks
 * fire and what is drawn. The fixture fills the list with "caption=code" lines and lets the value
 * and change callbacks append to one string log, so comparing the log shows which events came and
 * in what order. Setter calls play the program, while sent key, wheel and mouse events or an
 * emitted activated signal play the user; the two notify differently. The log only grows, so a
 * test clears it before it checks a further step.
 */
#include "controls/MyBaseComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintWindow.h"

#include "platform_ui/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

// The form is both owner and parent of the combo and parent of the line edit, so the two raw
// pointers stay valid as long as the form does. The line edit is there to take the focus away from
// the combo.
struct MyBaseComboBoxTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(300, 200);
        combo = Create<TMyBaseComboBox>(form.get(), form.get());
        combo->setGeometry(10, 10, 150, 24);
        other = new QLineEdit(form.get());
        other->setGeometry(10, 60, 100, 24);
        combo->SetCaptionValueMode(true);
        combo->SetItems({QStringLiteral("None=0"), QStringLiteral("Odd=1"), QStringLiteral("Even=2")});
        // Hooked after the list is filled, so nothing that the filling does can end up in the log.
        combo->OnCaptionValueChanged = [this](TObject*) { log << QStringLiteral("value"); };
        combo->OnChange = [this](TObject*) { log << QStringLiteral("change"); };
        form->Show();
        // The focus tests need an active window, and the activation takes effect only once the
        // pending events are processed.
        form->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // An open list is a window of its own, so it is closed here while the combo still exists;
        // the form goes later, with the fixture's members.
        if (combo->DroppedDown())
            combo->hidePopup();
    }

    void Focus(QWidget* W)
    {
        W->setFocus();
        QApplication::processEvents();
    }

    void Wheel(int Delta)
    {
        const QPointF pos(5, 5);
        // One notch is 120 units. In the tests -120 moves to the next item and 120 to the previous
        // one. The event is sent synchronously, so the selection can be checked right after the
        // call.
        QWheelEvent wheel(pos, combo->mapToGlobal(pos), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }

    // Moves the mouse over item Row of the open list.
    void HoverItem(int Row)
    {
        QAbstractItemView* list = combo->view();
        // The rectangle of a row is given in viewport coordinates, which is why the event goes to
        // the viewport and not to the view itself. The list must be open, or the row has no useful
        // position.
        const QPoint pos = list->visualRect(list->model()->index(Row, 0)).center();
        QMouseEvent move(QEvent::MouseMove, pos, list->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    }

    TOwnedPtr<TForm> form;
    TMyBaseComboBox* combo = nullptr;
    QLineEdit* other = nullptr;
    QStringList log;
};

} // namespace

TEST_F(MyBaseComboBoxTest, CaptionValueSelectsByCodeAndNotifiesOnlyWhenItDiffers)
{
    EXPECT_EQ(combo->ItemIndex(), -1) << "filling the list selects nothing";
    // The code is looked up behind the "=": "1" finds "Odd=1" at index 1. The three getters then
    // return different parts of that line: code, caption and whole line.
    combo->SetCaptionValue(QStringLiteral("1"));
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->CaptionValue(), QStringLiteral("1"));
    EXPECT_EQ(combo->Caption(), QStringLiteral("Odd"));
    EXPECT_EQ(combo->Text(), QStringLiteral("Odd=1"));
    // The order matters too: the value callback comes before the change callback.
    EXPECT_EQ(log, (QStringList{"value", "change"}));

    log.clear();
    combo->SetCaptionValue(QStringLiteral("1"));
    EXPECT_TRUE(log.isEmpty()) << "the same code changes nothing";

    // What decides about the events is the comparison with the current code, not a moved
    // selection: "7" differs from "1", so both fire although the index stays at 1.
    combo->SetCaptionValue(QStringLiteral("7"));
    EXPECT_EQ(combo->ItemIndex(), 1) << "an unknown code keeps the selection";
    EXPECT_EQ(log, (QStringList{"value", "change"})) << "and still notifies";

    log.clear();
    // With this switched off, setting a code still fires the value callback but no longer the
    // change callback after it. The empty code also shows how a selection is cleared by code.
    combo->SetChangedEventOnAfterCaptionValueChanged(false);
    combo->SetCaptionValue(QString());
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(log, (QStringList{"value"}));

    // Outside caption/value mode the code neither reads nor writes.
    log.clear();
    // Selecting by index logs nothing, so the empty log checked below covers this call as well as
    // the ignored code.
    combo->SetItemIndex(2);
    combo->SetCaptionValueMode(false);
    EXPECT_EQ(combo->CaptionValue(), QString());
    EXPECT_EQ(combo->Caption(), QStringLiteral("Even=2"));
    combo->SetCaptionValue(QStringLiteral("0"));
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_TRUE(log.isEmpty());

    // Nor with an empty list.
    combo->SetCaptionValueMode(true);
    combo->ClearItems();
    // With no items to choose from, the setter stays silent even where an unknown code would
    // otherwise notify.
    combo->SetCaptionValue(QStringLiteral("0"));
    EXPECT_TRUE(log.isEmpty());

    // However the list is filled, nothing is selected by itself.
    combo->addItem(QStringLiteral("None=0"));
    // A plain QComboBox selects the first item that is added to an empty list. The index of -1
    // after both ways of adding shows that this is held back here.
    combo->AddItem(QStringLiteral("Odd=1"));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MyBaseComboBoxTest, MultiValueItemsAnswerTheirFirstCodeAndListAllInTheOpenList)
{
    // The first "=" separates caption and value, so the third line has the caption "P98" and keeps
    // its second "=" inside the value.
    combo->SetItems({QStringLiteral("Off=0"), QStringLiteral("Loop Power & RS On=3;4;5"),
                     QStringLiteral("P98=Default HWID, Reinit=3")});
    EXPECT_EQ(combo->ItemCaption(2), QStringLiteral("P98"));
    EXPECT_EQ(combo->ItemValue(2), QStringLiteral("Default HWID, Reinit=3"));

    // A code matches any entry of "3;4;5", but reading gives the first one. A code that was
    // written may therefore read back differently: 4 goes in, 3 comes out.
    combo->SetCaptionValue(QStringLiteral("4"));
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->CaptionValue(), QStringLiteral("3"));
    EXPECT_EQ(combo->CaptionValueInInteger(), 3);
    EXPECT_EQ(combo->DropDownFocusedItemItemIndex(), -1) << "the list is closed";
    EXPECT_EQ(combo->DropDownFocusedItemCaptionValue(), QString());

    // Opening the list makes the selected item the focused one, before the mouse has moved. The
    // drop-down getters then return the whole value instead of its first code, and "3;4;5" as a
    // number gives -1.
    combo->showPopup();
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(combo->DropDownFocusedItemItemIndex(), 1);
    EXPECT_EQ(combo->DropDownFocusedItemCaptionValue(), QStringLiteral("3;4;5"));
    EXPECT_EQ(combo->DropDownFocusedItemCaptionValueInInteger(), -1) << "the whole list is no number";

    int focusedChanges = 0;
    combo->OnDropDownFocusedItemChanged = [&](TObject*) { ++focusedChanges; };
    HoverItem(0);
    EXPECT_EQ(combo->DropDownFocusedItemItemIndex(), 0);
    EXPECT_EQ(combo->DropDownFocusedItemCaptionValueInFloat(), 0.0);
    // Hovering over the same row again is no change, so the counter stays at 1.
    HoverItem(0);
    EXPECT_EQ(focusedChanges, 1);
    combo->hidePopup();
    EXPECT_EQ(combo->DropDownFocusedItemItemIndex(), -1);

    // With an empty multi-value separator the whole value is the code.
    combo->SetCaptionValueMultiValueSeparator(QString());
    combo->SetCaptionValue(QStringLiteral("3;4;5"));
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->CaptionValue(), QStringLiteral("3;4;5"));
}

// Each case puts a single line into the list, selects it and reads its code as a float and as an
// integer. The second part goes the other way, from a number to the item.
TEST_F(MyBaseComboBoxTest, NumericCodesReadAsNumbersOrMinusOne)
{
    TFormatSettings comma = TFormatSettings::Invariant();
    comma.DecimalSeparator = QLatin1Char(',');
    comma.ThousandSeparator = QLatin1Char('.');
    // A code that is no number, is empty or is missing altogether gives -1 in both readings.
    // Fractions are cut towards zero for the integer, so -2.9 gives -2 and not -3. The last line
    // fits a double but is too large for the integer, which alone falls back to -1.
    struct Case
    {
        QString line;
        TFormatSettings fs;
        double asFloat;
        Integer asInteger;
    } cases[] = {
        {QStringLiteral("A=2.9"), TFormatSettings::Invariant(), 2.9, 2},
        {QStringLiteral("B=-2.9"), TFormatSettings::Invariant(), -2.9, -2},
        {QStringLiteral("C=2,5"), comma, 2.5, 2},
        {QStringLiteral("D=abc"), TFormatSettings::Invariant(), -1, -1},
        {QStringLiteral("E="), TFormatSettings::Invariant(), -1, -1},
        {QStringLiteral("F"), TFormatSettings::Invariant(), -1, -1},
        {QStringLiteral("G=1E3"), TFormatSettings::Invariant(), 1000, 1000},
        {QStringLiteral("H=99999999999"), TFormatSettings::Invariant(), 99999999999.0, -1},
    };
    for (const Case& c : cases) {
        combo->SetItems({c.line});
        combo->SetFormatSettings(c.fs);
        // Needed in each round, because filling the list leaves nothing selected and the getters
        // would answer -1.
        combo->SetItemIndex(0);
        EXPECT_DOUBLE_EQ(combo->CaptionValueInFloat(), c.asFloat) << c.line.toStdString();
        EXPECT_EQ(combo->CaptionValueInInteger(), c.asInteger) << c.line.toStdString();
    }
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->CaptionValueInInteger(), -1) << "nothing selected";

    // Writing a number selects the item whose code is its text.
    combo->SetFormatSettings(TFormatSettings::Invariant());
    combo->SetItems({QStringLiteral("Off=0"), QStringLiteral("Half=0.5"), QStringLiteral("Two=2")});
    combo->SetCaptionValueInInteger(2);
    EXPECT_EQ(combo->ItemIndex(), 2);
    // The number is matched through its text, so the decimal separator in the format settings
    // counts: 0.5 has to become "0.5", and 0.0 has to become "0" to find the first item.
    combo->SetCaptionValueInFloat(0.5);
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->SetCaptionValueInFloat(0.0);
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(MyBaseComboBoxTest, CaptionSelectsByCaptionWithoutEvents)
{
    // Unlike an unknown code, an unknown caption notifies nobody; it just keeps the selection. An
    // empty caption clears the selection, again silently.
    combo->SetCaption(QStringLiteral("Even"));
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->SetCaption(QStringLiteral("Unknown"));
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->SetCaption(QString());
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(log.isEmpty());

    // The list shows captions in caption/value mode, whole lines otherwise or without a caption.
    combo->SetItems({QStringLiteral("Odd=1"), QStringLiteral("=5")});
    EXPECT_EQ(combo->ItemDisplayText(0), QStringLiteral("Odd"));
    // "=5" has nothing before the "=", so the whole line is shown; the caption alone would leave
    // the row blank.
    EXPECT_EQ(combo->ItemDisplayText(1), QStringLiteral("=5"));
    combo->SetCaptionValueMode(false);
    EXPECT_EQ(combo->ItemDisplayText(0), QStringLiteral("Odd=1"));
    combo->SetCaption(QStringLiteral("=5"));
    EXPECT_EQ(combo->ItemIndex(), 1) << "outside the mode the caption is the text";
}

TEST_F(MyBaseComboBoxTest, ClosedControlDrawsTheSelectedItemThroughTheItemDrawing)
{
    std::vector<std::pair<int, TOwnerDrawState>> drawn;
    combo->OnDrawItem = [&](TObject*, TCanvas& Canvas, int Index, const QRect& Rect, TOwnerDrawState State) {
        drawn.emplace_back(Index, State);
        Canvas.FillRect(Rect);
    };
    combo->SetItemIndex(1);
    // Grabbing the widget paints it at once, so the callback has run when the call returns.
    combo->grab();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().first, 1);
    EXPECT_TRUE(drawn.back().second & odComboBoxEdit);

    // The open list draws every item the same way, the current one selected.
    combo->showPopup();
    // Opening the list may already have painted rows. Clearing here leaves exactly one entry per
    // item from the grab that follows.
    drawn.clear();
    combo->view()->viewport()->grab();
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [index, state] : drawn) {
        EXPECT_FALSE(state & odComboBoxEdit);
        EXPECT_EQ(bool(state & odSelected), index == 1) << index;
    }
}

TEST_F(MyBaseComboBoxTest, PlaceholderShowsGreyWhileNothingIsSelectedAndTheControlHasNoFocus)
{
    combo->SetFontColor(clBlue);
    // The focus comes first, so that the placeholder is set while the control is focused and must
    // stay hidden at that moment.
    Focus(combo);
    combo->SetEmptyValue(QStringLiteral("Choose a mode"));
    EXPECT_FALSE(combo->IsEmptyValue()) << "not while the control has the focus";
    Focus(other);
    EXPECT_TRUE(combo->IsEmptyValue());
    EXPECT_EQ(combo->FontColor(), clGrayText);
    // The placeholder is display only; the text of the control stays empty.
    EXPECT_EQ(combo->Text(), QString());

    Focus(combo);
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_FALSE(combo->IsEmptyValue());
    // The control's own colour is kept while the placeholder is shown and comes back with the
    // focus.
    EXPECT_EQ(combo->FontColor(), clBlue);

    Focus(other);
    EXPECT_TRUE(combo->IsEmptyValue());
    combo->SetEmptyFontColor(clRed);
    EXPECT_EQ(combo->FontColor(), clRed) << "a new placeholder colour shows at once";

    // A selection ends the placeholder, clearing it brings it back.
    combo->SetItemIndex(0);
    EXPECT_FALSE(combo->IsEmptyValue());
    EXPECT_EQ(combo->FontColor(), clBlue);
    EXPECT_EQ(combo->Text(), QStringLiteral("None=0"));
    combo->SetItemIndex(-1);
    EXPECT_TRUE(combo->IsEmptyValue());

    // An empty placeholder switches the feature off, even though nothing is selected and the focus
    // is elsewhere.
    combo->SetEmptyValue(QString());
    EXPECT_FALSE(combo->IsEmptyValue());
    EXPECT_EQ(combo->FontColor(), clBlue);
}

TEST_F(MyBaseComboBoxTest, ReadOnlyIgnoresKeysWheelAndClicks)
{
    // The middle item has a neighbour on both sides, so a key or wheel step that got through could
    // move either way. A Down followed by an Up would cancel out in the index, which is why the
    // log must be empty too.
    combo->SetItemIndex(1);
    Focus(combo);
    combo->SetReadOnly(true);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::keyClick(combo, Qt::Key_E);
    QTest::keyClick(combo, Qt::Key_F4);
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    Wheel(-120);
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_TRUE(log.isEmpty());

    // A click focuses the read-only control.
    Focus(other);
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_TRUE(combo->hasFocus());

    combo->SetReadOnly(false);
    // The same key that was ignored above now moves the selection from 1 to 2.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(log, (QStringList{"change"})) << "the user's choice fires the change event only";
}

TEST_F(MyBaseComboBoxTest, UserChoicesFireOnlyWhenTheSelectionChanged)
{
    combo->SetItemIndex(0);
    combo->SetUseMouseWheelOn(false);
    Wheel(-120);
    EXPECT_EQ(combo->ItemIndex(), 0) << "the wheel is switched off";

    combo->SetUseMouseWheelOn(true);
    Wheel(-120);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(log, (QStringList{"change"}));

    // Choosing the selected item again is no change.
    log.clear();
    // This is the signal QComboBox sends when the user picks an item, even the current one. Index
    // 1 was already reported by the wheel step, so nothing fires.
    emit combo->activated(1);
    EXPECT_TRUE(log.isEmpty());

    // A program's selection is silent, also when the user then confirms it.
    combo->SetItemIndex(2);
    // The selection made by the program must count as the known one; compared with the earlier
    // index 1, this confirmation would look like a change.
    emit combo->activated(2);
    EXPECT_TRUE(log.isEmpty());

    // With OnSelect the user's choice goes there instead.
    combo->OnSelect = [this](TObject*) { log << QStringLiteral("select"); };
    Wheel(120);
    EXPECT_EQ(log, (QStringList{"select"}));
}

TEST_F(MyBaseComboBoxTest, ItemHintsFollowTheMouseInTheOpenList)
{
    // There are two hints for three items, so the last row has none; moving onto it must hide the
    // hint of the row before.
    combo->SetItemsHints({QStringLiteral("No parity"), QStringLiteral("Odd parity")});
    combo->SetShowItemHint(true);
    combo->SetDropDownWidth(400);
    combo->showPopup();
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_GE(combo->view()->window()->width(), 400);

    THintWindow* hint = combo->ItemHintWindow();
    HoverItem(1);
    ASSERT_TRUE(hint->IsHintShowing());
    EXPECT_EQ(hint->Caption(), QStringLiteral("Odd parity"));
    EXPECT_EQ(hint->Color(), clInfoBk);
    // Placed from the control's origin and the cursor in the list, below the cursor.
    QAbstractItemView* list = combo->view();
    const QPoint cursor = list->visualRect(list->model()->index(1, 0)).center();
    const QRect size = hint->CalcHintRect(150, QStringLiteral("Odd parity"));
    const QPoint origin = combo->mapToGlobal(QPoint(0, 0));
    // The list position is added to the control's origin, not to that of the list. With the cursor
    // at y = 30 and a calculated height of 16, the top lies 30 + 16 + 25 = 71 pixels below the
    // origin. The window is 5 pixels wider and 2 higher than the calculated size.
    EXPECT_EQ(hint->geometry(), QRect(origin.x() + cursor.x(), origin.y() + cursor.y() + size.height() + 25,
                                      size.width() + 5, size.height() + 2));

    HoverItem(2);
    EXPECT_FALSE(hint->IsHintShowing()) << "the third item has no hint";
    HoverItem(0);
    EXPECT_TRUE(hint->IsHintShowing());
    combo->hidePopup();
    EXPECT_FALSE(hint->IsHintShowing()) << "closing the list hides the hint";

    combo->SetShowItemHint(false);
    combo->showPopup();
    HoverItem(0);
    EXPECT_FALSE(hint->IsHintShowing());
}
