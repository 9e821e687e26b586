// The settling wait window: the time left as minutes and seconds, Abort as its only way out, and its place
// against its owner.
#include "service/ui/StabilizingWaitForms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

TEST(StabilizingWaitFormTest, TheTimeLeftAndAbort)
{
    TOwnedPtr<TStabilizingWaitForm> form = CreateOwned<TStabilizingWaitForm>(nullptr);
    // Minutes are not padded and seconds take two digits: 125 is 2 * 60 + 5, so "2:05".
    for (const auto& [seconds, text] : {std::pair{45, "0:45"}, std::pair{125, "2:05"}, std::pair{0, "0:00"}}) {
        form->UpdateTimerValue(seconds);
        EXPECT_EQ(form->TimerText(), text) << seconds;
    }
    EXPECT_FALSE(form->AbortGombVisible());
    int aborts = 0;
    form->OnAbortGomb = [&](TObject*) { ++aborts; };
    form->SetAbortGombVisible(true);
    form->Show();
    // Keys do nothing, Escape included; the close request is refused.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    form->close();
    EXPECT_TRUE(form->isVisible());
    // The counter is not reset after Escape and the close request, so exactly one here also proves
    // that neither of them ran the abort handler.
    form->AbortGomb()->click();
    EXPECT_EQ(aborts, 1);
}

TEST(StabilizingWaitFormTest, ItPlacesItselfAgainstItsOwner)
{
    TOwnedPtr<TForm> owner = CreateOwned<TForm>(nullptr);
    owner->setGeometry(200, 150, 600, 400);
    owner->Show();
    // Declared after its owner, so it is destroyed first.
    TOwnedPtr<TStabilizingWaitForm> form = CreateOwned<TStabilizingWaitForm>(owner.get());
    form->Show();
    QApplication::processEvents();
    form->FormRepozToOwnerFormPoz(owner.get(), fp_Center);
    const QRect o = OuterRect(owner.get());
    const int w = OuterRect(form.get()).width();
    const int h = OuterRect(form.get()).height();
    const int dx = (o.width() - w) / 2;
    const int dy = (o.height() - h) / 2;
    // QRect::right() and bottom() lie one pixel inside the edge, so the edges are summed: left 200
    // and width 600 give 800, not 799.
    const int right = o.left() + o.width();
    const int bottom = o.top() + o.height();
    // A single name puts the window outside the owner's edge, a doubled one inside it. With the
    // owner's top at 150 and h = 100, fp_Top starts at 50 and fp_TopTop at 150. fp_Center must
    // stay last, because the checks after the loop start from the centred position.
    const struct
    {
        TFormPozType Poz;
        QPoint TopLeft;
    } cases[] = {
        {fp_TopTop, {o.left() + dx, o.top()}},      {fp_Top, {o.left() + dx, o.top() - h}},
        {fp_Bottom, {o.left() + dx, bottom}},       {fp_BottomBottom, {o.left() + dx, bottom - h}},
        {fp_Left, {o.left() - w, o.top() + dy}},    {fp_LeftLeft, {o.left(), o.top() + dy}},
        {fp_Right, {right, o.top() + dy}},          {fp_RightRight, {right - w, o.top() + dy}},
        {fp_Center, {o.left() + dx, o.top() + dy}},
    };
    for (const auto& c : cases) {
        form->FormRepozToOwnerFormPoz(owner.get(), c.Poz);
        EXPECT_EQ(OuterRect(form.get()).topLeft(), c.TopLeft) << "placement " << c.Poz;
        EXPECT_EQ(OuterRect(form.get()).size(), QSize(w, h));
    }
    // An owner that is no form: the window is placed against itself.
    TOwnedPtr<TComponent> notAForm = CreateOwned<TComponent>(nullptr);
    form->FormRepozToOwnerFormPoz(notAForm.get(), fp_Center);
    // Centring a window on itself gives offsets of (w - w) / 2 = 0, so it stays put.
    EXPECT_EQ(OuterRect(form.get()).topLeft(), QPoint(o.left() + dx, o.top() + dy));
    form->FormRepozToOwnerFormPoz(notAForm.get(), fp_Bottom);
    // Its own bottom edge becomes its new top, one height further down.
    EXPECT_EQ(OuterRect(form.get()).topLeft(), QPoint(o.left() + dx, o.top() + dy + h));
}
