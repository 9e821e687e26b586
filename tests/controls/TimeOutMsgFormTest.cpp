// The self-closing message window on a clock the test moves: the message with and without the remaining
// time, the count-down closing a modal and a non-modal window, and "Ok" hidden for a while.
#include "controls/TimeOutMsgForms.h"

#include "platform/ui/UITimers.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

TEST(TimeOutMsgFormTest, TheFirstPlaceholderBecomesTheRemainingTime)
{
    struct TCase
    {
        const char* Template;
        Word Remaining;
        bool ShowTime;
        const char* Expected;
    };
    const TCase cases[] = {
        {"Loading... please wait!", 30, true, "Loading... please wait!"},
        {"Left: <REMANING_TIME>", 3725, true, "Left: 1:02:05"},
        {"Left: <REMANING_TIME>", 3725, false, "Left: "},
        {"<REMANING_TIME> and <REMANING_TIME>", 59, true, "0:00:59 and <REMANING_TIME>"},
        {"<REMANING_TIME>", 65535, true, "18:12:15"},
        {"<REMANING_TIME>", 0, true, "0:00:00"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TTimeOutMsgForm::PrepareMessage(QString::fromLatin1(c.Template), c.Remaining, c.ShowTime),
                  QString::fromLatin1(c.Expected))
            << c.Template << " " << c.Remaining;
}

TEST(TimeOutMsgFormTest, AModalWindowCountsDownInItsMessageAndEndsWithOk)
{
    TManualTimerClock clock;
    TScriptedDialogs dialogs;
    TOwnedPtr<TTimeOutMsgForm> form = CreateOwned<TTimeOutMsgForm>(nullptr);
    form->SetShowRemaningTimeOnInMsgText(true);
    QStringList seen;
    dialogs.AnswerModal([&](TCustomForm*) {
        seen << form->MessageLabel()->text();
        clock.Advance(1000);
        seen << form->MessageLabel()->text();
        clock.Advance(1000);
        seen << form->MessageLabel()->text();
        // The window ends itself: the script answers nothing.
        clock.Advance(1000);
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(QStringLiteral("Echo map"), QStringLiteral("Loading"),
                              QStringLiteral("Ready in <REMANING_TIME>"), 3),
              mrOk);
    EXPECT_EQ(seen, (QStringList{"Ready in 0:00:03", "Ready in 0:00:02", "Ready in 0:00:01"}));
    EXPECT_EQ(form->windowTitle(), "Echo map");
    EXPECT_EQ(form->MessageTitleLabel()->text(), "Loading");
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->AutoCloseTimer()->IsCounting());
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

TEST(TimeOutMsgFormTest, ANonModalWindowWithoutOkClosesOnlyByItsTimeOut)
{
    TManualTimerClock clock;
    TOwnedPtr<TTimeOutMsgForm> form = CreateOwned<TTimeOutMsgForm>(nullptr);
    form->TemporaryDisableOkGombVisibility();
    form->Show(QStringLiteral("Tarox"), QString(), QStringLiteral("Loading progress... please wait!<REMANING_TIME>"),
               0);
    ASSERT_TRUE(form->isVisible());
    // The time stays out of the message while the option is off.
    EXPECT_EQ(form->MessageLabel()->text(), "Loading progress... please wait!");
    EXPECT_TRUE(form->OkGomb()->isHidden());
    // Without "Ok" the window system cannot close it.
    form->close();
    EXPECT_TRUE(form->isVisible());
    // A time-out of 0: the first tick closes it.
    clock.Advance(1000);
    EXPECT_FALSE(form->isVisible());

    form->RestoryOkGombVisibility();
    EXPECT_TRUE(form->OkGombVisible());
    form->Show(QStringLiteral("Tarox"), QString(), QStringLiteral("Again"), 10);
    EXPECT_FALSE(form->OkGomb()->isHidden());
    form->OkGomb()->click();
    EXPECT_FALSE(form->isVisible());
    // Nothing counts once it is closed.
    EXPECT_FALSE(form->AutoCloseTimer()->IsCounting());
}

TEST(TimeOutMsgFormTest, TheLoadingMessageShowsWhileTheWorkRunsAndGoesWithIt)
{
    TManualTimerClock clock;
    int shown = 0;
    QString caption, title, text;
    RunWithLoadingProgressMessage(nullptr, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TTimeOutMsgForm*>(w); form && form->isVisible()) {
                ++shown;
                caption = form->windowTitle();
                title = form->MessageTitleLabel()->text();
                text = form->MessageLabel()->text();
                // Its own clock would close it after five seconds.
                EXPECT_EQ(form->RemainingTime(), 5);
            }
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "Loading progress... please wait!");
    EXPECT_EQ(title, caption);
    EXPECT_EQ(text, caption);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TTimeOutMsgForm*>(w), nullptr);
}
