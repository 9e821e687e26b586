/*
 * Checks a spin button with two halves: repeating while held, hit testing, drawn faces, face sets
 * shared between buttons, and focus handling. Time comes from a manual clock, so repeats happen
 * when a test advances it and the step counts are exact. Mouse events are sent straight to the
 * button, and two callbacks count the steps of the upper and lower half.
 */
#include "controls/MySpinEdit.h"
#include "platform/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UITimers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

struct MySpinButtonTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(200, 100);
        button = Create<TMySpinButton>(form.get(), form.get());
        button->setGeometry(10, 10, 20, 20);
        button->OnTopClick = [this](TObject*) { ++top; };
        button->OnBottomClick = [this](TObject*) { ++bottom; };
        form->Show();
        QApplication::processEvents();
    }

    void Mouse(QEvent::Type Type, QPoint Pos)
    {
        // Qt names no changed button for a move but still reports the held one; a release names
        // the button that changed and no longer lists it as held.
        const Qt::MouseButton changed = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(Type, Pos, button->mapToGlobal(Pos), changed, held, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }

    QColor Pixel(int X, int Y) { return button->grab().toImage().pixelColor(X, Y); }

    // Points in the upper and lower half of the diagonal split.
    const QPoint upper{3, 3};
    const QPoint lower{16, 16};
    // Declared before the form, so it exists before the button is made and outlives it when the
    // members are destroyed in reverse order.
    TManualTimerClock clock;
    TOwnedPtr<TForm> form;
    TMySpinButton* button = nullptr;
    int top = 0;
    int bottom = 0;
};

} // namespace

TEST_F(MySpinButtonTest, HeldHalfRepeatsAfterTheFirstPauseAndStopsOffTheButton)
{
    Mouse(QEvent::MouseButtonPress, upper);
    EXPECT_EQ(top, 1) << "one step at once";
    EXPECT_EQ(button->Down(), mysbstTopDown);
    clock.Advance(399);
    EXPECT_EQ(top, 1);
    clock.Advance(1);
    EXPECT_EQ(top, 2) << "the next after 400 ms";
    clock.Advance(250);
    // The press gives step 1 and the pause step 2 at 400 ms; the repeats at 500 and 600 ms make 4
    // by 650 ms.
    EXPECT_EQ(top, 4) << "then every 100 ms";

    Mouse(QEvent::MouseMove, QPoint(40, 40));
    EXPECT_EQ(button->Down(), mysbstNotDown);
    clock.Advance(300);
    EXPECT_EQ(top, 4) << "off the button nothing repeats";

    Mouse(QEvent::MouseMove, upper);
    EXPECT_EQ(button->Down(), mysbstTopDown);
    // Coming back needs no new first pause; 100 ms are enough for the next step.
    clock.Advance(100);
    EXPECT_EQ(top, 5) << "back on the same half it goes on";

    // A press belongs to the half where it began. Moving onto the other half acts like leaving the
    // button.
    Mouse(QEvent::MouseMove, lower);
    EXPECT_EQ(button->Down(), mysbstNotDown);
    clock.Advance(300);
    EXPECT_EQ(top, 5) << "the other half does not take over";
    EXPECT_EQ(bottom, 0);

    Mouse(QEvent::MouseButtonRelease, lower);
    clock.Advance(1000);
    EXPECT_EQ(top, 5);
    EXPECT_FALSE(button->Dragging());

    // A new press counts its first pause from the press.
    clock.Advance(50);
    // The 50 ms before this press put it out of step with the earlier repeats, so a tick left over
    // from them would arrive within the 399 ms and be counted.
    Mouse(QEvent::MouseButtonPress, lower);
    EXPECT_EQ(bottom, 1);
    clock.Advance(399);
    EXPECT_EQ(bottom, 1);
    clock.Advance(1);
    EXPECT_EQ(bottom, 2);
    Mouse(QEvent::MouseButtonRelease, lower);
}

TEST_F(MySpinButtonTest, AFailingClickStopsTheRepeat)
{
    int failures = 0;
    // Takes the exception that leaves the timer step, so it is counted here and does not end the
    // test.
    TScopedApplicationExceptionHandler handler([&](std::exception_ptr) { ++failures; });
    button->OnTopClick = [this](TObject*) {
        if (++top == 2)
            throw EInvalidOperation(QStringLiteral("step failed"));
    };
    Mouse(QEvent::MouseButtonPress, upper);
    // The second step, at 400 ms, throws. Had the repeat gone on, 2000 ms would have brought 18
    // steps.
    clock.Advance(2000);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(failures, 1);
    Mouse(QEvent::MouseButtonRelease, upper);
}

TEST_F(MySpinButtonTest, HalvesSplitByTheDiagonalOrStacked)
{
    // On the 20 x 20 face the split runs from upper right to lower left: x + y is 13 for the first
    // point and 25 for the second, one on either side.
    EXPECT_EQ(button->HalfAt(QPoint(3, 10)), mysbstTopDown);
    EXPECT_EQ(button->HalfAt(QPoint(15, 10)), msbstBottomDown);
    button->SetButtonStyle(mysbsClassic);
    // Stacked halves depend on the height alone: y = 10 is still the upper half, y = 11 the lower,
    // wherever x lies.
    EXPECT_EQ(button->HalfAt(QPoint(15, 10)), mysbstTopDown);
    EXPECT_EQ(button->HalfAt(QPoint(3, 11)), msbstBottomDown);
}

TEST_F(MySpinButtonTest, FacesShowTheArrowsPressedAndGreyed)
{
    // "MySpinUP" at (3, 3) and "MySpinDOWN" at (11, 11) on a 20 x 20 face; their first black pixels.
    EXPECT_EQ(Pixel(5, 3), QColor(Qt::black));
    EXPECT_EQ(Pixel(13, 16), QColor(Qt::black));
    // A point that neither arrow covers, so it shows the plain face colour.
    EXPECT_EQ(Pixel(2, 12), ColorToQColor(clBtnFace));

    button->SetDown(mysbstTopDown);
    EXPECT_EQ(Pixel(6, 4), QColor(Qt::black)) << "the pressed upper arrow moves by one pixel";
    // The arrow has moved right and down by one, so its old first pixel must be face colour again.
    EXPECT_EQ(Pixel(5, 3), ColorToQColor(clBtnFace));
    button->SetDown(mysbstNotDown);

    button->setEnabled(false);
    EXPECT_EQ(Pixel(5, 3), ColorToQColor(clBtnShadow));
    Mouse(QEvent::MouseButtonPress, upper);
    EXPECT_EQ(top, 0) << "a disabled button ignores presses";
}

TEST_F(MySpinButtonTest, SystemColourChangesRenderTheFacesAgain)
{
    // The palette belongs to the whole application and has to be put back for the tests that
    // follow.
    const QPalette saved = QApplication::palette();
    EXPECT_EQ(Pixel(2, 12), ColorToQColor(clBtnFace));
    QPalette red = saved;
    red.setColor(QPalette::Button, Qt::red);
    QApplication::setPalette(red);
    // The new palette reaches the button through events; the faces already rendered would still
    // show the old colour before that.
    QApplication::processEvents();
    EXPECT_EQ(Pixel(2, 12), QColor(Qt::red));
    QApplication::setPalette(saved);
    QApplication::processEvents();
    EXPECT_EQ(Pixel(2, 12), ColorToQColor(clBtnFace));
}

TEST_F(MySpinButtonTest, ButtonsOfOneSizeShareTheirFaces)
{
    TMySpinButton* second = Create<TMySpinButton>(form.get(), form.get());
    second->setGeometry(40, 10, 20, 20);
    // A face set counts the buttons that use it; this pointer stays valid because the first button
    // keeps its size and so its set.
    TMySpinButtonBitmaps* shared = button->ButtonBitmaps();
    EXPECT_EQ(second->ButtonBitmaps(), shared);
    EXPECT_EQ(shared->ClientCount(), 2);

    // Another size needs another set, so the second button leaves the shared one and the manager
    // now holds two.
    second->resize(20, 30);
    EXPECT_NE(second->ButtonBitmaps(), shared);
    EXPECT_EQ(shared->ClientCount(), 1);
    EXPECT_EQ(TMySpinButtonBitmapsManager::Instance()->Count(), 2);

    second->SetUpGlyph(QPixmap(4, 4));
    EXPECT_TRUE(second->ButtonBitmaps()->CustomGlyphs());
    Free(second);
    EXPECT_EQ(TMySpinButtonBitmapsManager::Instance()->Count(), 1) << "an unused face set goes";

    // The last spin button takes the manager with it.
    form.reset();
    EXPECT_EQ(TMySpinButtonBitmapsManager::Instance(), nullptr);
}

TEST_F(MySpinButtonTest, APressFocusesTheFocusControlUntilItIsDestroyed)
{
    auto* edit = new QLineEdit(form.get());
    auto* other = new QLineEdit(form.get());
    edit->setGeometry(40, 40, 80, 20);
    other->setGeometry(40, 70, 80, 20);
    edit->show();
    other->show();
    form->activateWindow();
    // The focus starts on another field, so its arrival on the edit is the work of the press.
    other->setFocus();
    QApplication::processEvents();
    button->SetFocusControl(edit);
    Mouse(QEvent::MouseButtonPress, upper);
    Mouse(QEvent::MouseButtonRelease, upper);
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());

    // The button must drop its pointer when the control goes; the press below then still steps,
    // bringing the count to 2.
    delete edit;
    EXPECT_EQ(button->FocusControl(), nullptr);
    Mouse(QEvent::MouseButtonPress, upper);
    Mouse(QEvent::MouseButtonRelease, upper);
    EXPECT_EQ(top, 2);
}
