// The settling wait window: the time left as minutes and seconds, and Abort as its only way out.
#include "service/ui/StabilizingWaitForms.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

TEST(StabilizingWaitFormTest, TheTimeLeftAndAbort)
{
    TOwnedPtr<TStabilizingWaitForm> form = CreateOwned<TStabilizingWaitForm>(nullptr);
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
    form->AbortGomb()->click();
    EXPECT_EQ(aborts, 1);
}
