/*
 * Checks what the extended controls add to their Qt widgets: hint colour, mouse-over state,
 * visible and enabled notifications, highlight frame, clipboard command set and check box states.
 * Tests create their controls on a panel that fills the form and answers hint questions with red,
 * so a colour taken from the parent is easy to recognise. Events are sent straight to the control,
 * and the outcome is read from callbacks, the hint window, grabbed pixels or the control's text
 * and state.
 */
#include "controls/MyStdCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintWindow.h"

#include "platform_ui/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>

namespace {

// A panel that answers the hint question with its own colour.
class TRedHintPanel : public TControlEx<QWidget>
{
public:
    TRedHintPanel(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent) {}

protected:
    bool HintShow(THintInfo& Info) override
    {
        // A child reaches this answer when its own hint colour is clDefault; red stands out from
        // the application's colour.
        Info.HintColor = clRed;
        return false;
    }
};

struct MyControlsTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(300, 200);
        panel = Create<TRedHintPanel>(form.get(), form.get());
        panel->setGeometry(0, 0, 300, 200);
        form->Show();
        QApplication::processEvents();
    }
    // The hint window belongs to the application and not to the form, so it could otherwise stay
    // up into the next test.
    void TearDown() override { HideApplicationHint(); }

    // The colour of the hint the control shows.
    TColor HintColourOf(QWidget* W)
    {
        W->setToolTip(QStringLiteral("hint"));
        // Sends the event that Qt sends once the mouse has rested on a widget, so the test need
        // not wait. If there is no hint window afterwards, the result is clNone.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), W->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(W, &help);
        THintWindow* window = ApplicationHintWindow();
        return window ? window->Color() : clNone;
    }

    TOwnedPtr<TForm> form;
    TRedHintPanel* panel = nullptr;
};

} // namespace

TEST_F(MyControlsTest, HintColourFollowsTheParentUnlessSetOrTheApplications)
{
    TMyCustomLabelEx* label = Create<TMyCustomLabelEx>(form.get(), panel);
    label->setGeometry(10, 10, 80, 20);
    label->show();
    EXPECT_EQ(label->HintColor(), clDefault);
    EXPECT_EQ(HintColourOf(label), clRed) << "clDefault asks the parent";

    label->SetHintColor(clNone);
    // clNone does not ask the parent, so the panel's red must not appear here.
    EXPECT_EQ(HintColourOf(label), ApplicationHintColor()) << "clNone takes the application's colour";

    label->SetHintColor(clYellow);
    EXPECT_EQ(HintColourOf(label), clYellow);

    // Without a parent of ours the record keeps its colour.
    TOwnedPtr<TMyCustomLabelEx> loose = CreateOwned<TMyCustomLabelEx>(nullptr, nullptr);
    // With neither owner nor parent, the default colour has nobody to ask, and the application's
    // colour remains.
    loose->resize(50, 20);
    loose->show();
    EXPECT_EQ(HintColourOf(loose.get()), ApplicationHintColor());
}

TEST_F(MyControlsTest, MouseEventsSeeTheMouseOverStateAlreadyChanged)
{
    TMyCustomComboBoxEx* combo = Create<TMyCustomComboBoxEx>(form.get(), panel);
    combo->setGeometry(10, 10, 100, 24);
    combo->show();
    QStringList log;
    // The handlers note the flag as it is during the call: 1 on entering and 0 on leaving mean
    // that it is updated before the callback runs.
    combo->OnMouseEnter = [&](TObject*) { log << QStringLiteral("enter over=%1").arg(combo->MouseOver()); };
    combo->OnMouseLeave = [&](TObject*) { log << QStringLiteral("leave over=%1").arg(combo->MouseOver()); };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(combo, &enter);
    EXPECT_TRUE(combo->MouseOver());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(combo, &leave);
    EXPECT_FALSE(combo->MouseOver());
    EXPECT_EQ(log, (QStringList{"enter over=1", "leave over=0"}));
}

TEST_F(MyControlsTest, VisibleAndEnabledChangesFireOnceAfterTheChange)
{
    // Shown before the callbacks are hooked, so the first appearance is not in the log.
    TMyCustomComboBoxEx* combo = Create<TMyCustomComboBoxEx>(form.get(), panel);
    combo->show();
    QStringList log;
    combo->OnVisibleChanged = [&](TObject*) { log << QStringLiteral("visible %1").arg(combo->isVisible()); };
    combo->OnEnabledChanged = [&](TObject*) { log << QStringLiteral("enabled %1").arg(combo->isEnabled()); };
    combo->hide();
    combo->setEnabled(false);
    // Disabling a disabled control changes nothing; a second "enabled 0" in the log would give a
    // repeated notification away.
    combo->setEnabled(false);
    combo->setEnabled(true);
    EXPECT_EQ(log, (QStringList{"visible 0", "enabled 0", "enabled 1"}));
}

TEST_F(MyControlsTest, HighlightFrameRingsFollowFocusAndMouse)
{
    TMyCustomMaskEditEx* edit = Create<TMyCustomMaskEditEx>(form.get(), panel);
    edit->setGeometry(10, 10, 100, 24);
    // A known background makes the inner ring, which uses the control's own colour,
    // distinguishable from the outer one.
    SetWidgetColor(edit, QPalette::Base, clWhite);
    edit->show();
    // Each call paints the control afresh, so a changed state shows without waiting for a repaint.
    const auto pixel = [&](int x, int y) { return QColorToColor(edit->grab().toImage().pixelColor(x, y)); };

    // Off: the style's own frame, whatever it is, and no rings of ours.
    const TColor styleCorner = pixel(0, 0);
    const TColor styleInner = pixel(1, 1);

    edit->SetDotNetHighlighting(true);
    EXPECT_EQ(pixel(0, 0), clMyHighlightNormal);
    EXPECT_EQ(pixel(50, 0), clMyHighlightNormal);
    EXPECT_EQ(pixel(1, 1), clWhite) << "inner ring in the control's own colour";
    // On 100 x 24 pixels the outer ring runs through (99, 23), so (98, 22) is the opposite corner
    // of the inner ring.
    EXPECT_EQ(pixel(98, 22), clWhite);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)));
    // The mouse alone is enough: both rings take the highlighted colour, and the inner one returns
    // to white on leaving.
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(pixel(0, 0), clMyHighlightFocused);
    EXPECT_EQ(pixel(1, 1), clMyHighlightFocused);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(edit, &leave);
    EXPECT_EQ(pixel(1, 1), clWhite);

    edit->SetDotNetHighlighting(false);
    // Compared with the pixels taken at the start, because the frame of the style differs between
    // platforms.
    EXPECT_EQ(pixel(0, 0), styleCorner);
    EXPECT_EQ(pixel(1, 1), styleInner);
}

TEST_F(MyControlsTest, ClipboardCommandsOutsideTheSetAnswerOneAndDoNothing)
{
    TMyCustomMaskEditEx* edit = Create<TMyCustomMaskEditEx>(form.get(), panel);
    edit->setGeometry(10, 10, 100, 24);
    edit->show();
    form->activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));

    // The set lists what is allowed, and paste is left out. Perform answers 1 for a refused
    // command and 0 for one that was carried out.
    edit->SetClipboardCommands(MyClipboardCommands({mccCopy, mccCut, mccClear, mccUndo}));
    EXPECT_EQ(edit->Perform(WM_PASTE), 1);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QString()) << "neither the message nor Ctrl+V pastes";

    edit->SetClipboardCommands(AllMyClipboardCommands);
    EXPECT_EQ(edit->Perform(WM_PASTE), 0);
    EXPECT_EQ(edit->Text(), QStringLiteral("pasted"));

    // With everything selected, a cut or clear that got through would empty the field and show in
    // the text.
    edit->selectAll();
    edit->SetClipboardCommands(MyClipboardCommands({mccPaste}));
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QStringLiteral("pasted")) << "cut refused";
    EXPECT_EQ(edit->Perform(WM_CLEAR), 1);
    EXPECT_EQ(edit->Text(), QStringLiteral("pasted"));

    // The context menu's entries take the same road: refused ones are greyed, the others run the messages.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &menuEvent);
    QMenu* menu = nullptr;
    // Sending the event returns while the menu is still open, and nothing hands the menu back, so
    // it is looked up among the visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    // Found by object name, which does not depend on the language of the labels.
    QAction* cut = menu->findChild<QAction*>(QStringLiteral("edit-cut"));
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_TRUE(cut && paste);
    EXPECT_FALSE(cut->isEnabled());
    // Emptied first, so that the text checked below comes from the menu entry and not from the
    // earlier paste.
    edit->clear();
    paste->trigger();
    EXPECT_EQ(edit->Text(), QStringLiteral("pasted"));
    menu->close();
}

TEST_F(MyControlsTest, CheckBoxStatesRunClickAndToggleByTheClassLibrarysRules)
{
    TMyBaseCheckBox* box = Create<TMyBaseCheckBox>(form.get(), panel);
    box->setGeometry(10, 10, 100, 24);
    box->show();
    QStringList clicks;
    // The log holds the state as a number: 0 unchecked, 1 checked, 2 grayed.
    box->OnClick = [&](TObject*) { clicks << QString::number(box->State()); };

    // A state set by the program also runs the click callback, provided that it really changes.
    box->SetChecked(true);
    box->SetChecked(true);
    EXPECT_EQ(clicks, (QStringList{"1"})) << "only a change clicks";

    // The user's clicks cycle the states; grayed only when allowed.
    clicks.clear();
    box->click();
    box->click();
    box->SetAllowGrayed(true);
    box->click();
    box->click();
    // Starting from checked, two clicks give 0 and 1. Once grayed is allowed, the next two give 0
    // and 2, so grayed comes after unchecked and a further click leads back to checked.
    EXPECT_EQ(clicks, (QStringList{"0", "1", "0", "2"}));
    EXPECT_EQ(box->State(), cbGrayed);
    EXPECT_FALSE(box->Checked());
    box->click();
    EXPECT_EQ(box->State(), cbChecked);
}
