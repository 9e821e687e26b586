#include "shell/AboutForms.h"
#include "shell/ProgramSettingsForms.h"
#include "shell/SplashScreen.h"

#include "platform/PortSources.h"
#include "platform/ui/UITimers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {
// The splash window as the main window sets it up, on a clock the test moves.
struct SplashFixture : ::testing::Test
{
    TManualTimerClock clock;
    TOwnedPtr<TFormSplashScreen> splash{Create<TFormSplashScreen>(nullptr)};
    int shows = 0;

    void SetUpLikeTheMainWindow()
    {
        splash->SetDelay(700);
        splash->SetEventsModeOn(true);
        splash->SetDelayMinScreenTime(1500);
        splash->SetCloseFadeMode(true);
        splash->FOnSplashScreenShow = [this](TObject*) { ++shows; };
    }
};
} // namespace

TEST_F(SplashFixture, StaysTheMinimumTimeThenFadesOut)
{
    SetUpLikeTheMainWindow();
    splash->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(splash->ProgressBar()->maximum(), 70);
    // The port list's progress keeps the bar stepping.
    splash->StepOn();
    clock.Advance(300);
    EXPECT_EQ(splash->ProgressBar()->value(), 30);
    // The port list ends after 300 ms: the bar is full at once, while the close waits for the minimum time.
    splash->CloseWithFadeIfNeed();
    EXPECT_EQ(splash->ProgressBar()->value(), 70);
    EXPECT_TRUE(splash->CloseAtMinScreenTimerElapsed());
    EXPECT_FALSE(splash->Fading());
    // A late progress step does not take it back.
    splash->StepOn();
    clock.Advance(100);
    EXPECT_EQ(splash->ProgressBar()->value(), 70);
    // A close request before the fade has run out is refused.
    splash->Close();
    EXPECT_TRUE(splash->isVisible());
    clock.Advance(1099);
    EXPECT_FALSE(splash->Fading());
    clock.Advance(1);
    EXPECT_TRUE(splash->Fading());
    EXPECT_EQ(splash->ProgressBar()->value(), 70);
    // 51 ticks of 2 ms take the alpha value from 255 to 0, then the window closes.
    clock.Advance(2 * 50);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->CloseTime(), 5);
    clock.Advance(2);
    EXPECT_EQ(splash->CloseTime(), 0);
    EXPECT_FALSE(splash->isVisible());
}

TEST_F(SplashFixture, StepOffLetsOneMoreStepRun)
{
    SetUpLikeTheMainWindow();
    splash->Show();
    splash->StepOn();
    clock.Advance(50);
    EXPECT_EQ(splash->ProgressBar()->value(), 5);
    splash->StepOff();
    EXPECT_EQ(splash->LastStepPoz(), 65);
    clock.Advance(100);
    EXPECT_EQ(splash->ProgressBar()->value(), 6);
    splash->StepOn();
    clock.Advance(20);
    EXPECT_EQ(splash->ProgressBar()->value(), 8);
}

TEST_F(SplashFixture, FreeRunningBarClosesItselfWhenFull)
{
    splash->SetDelay(500);
    splash->SetMinScreenTimerEnabled(false);
    splash->Show();
    // 50 steps of 100 ms.
    clock.Advance(4900);
    EXPECT_EQ(splash->ProgressBar()->value(), 49);
    EXPECT_TRUE(splash->isVisible());
    clock.Advance(100);
    EXPECT_FALSE(splash->isVisible());
}

TEST(AboutFormTest, ShowsVersionAndDateAndClosesWithOk)
{
    TOwnedPtr<TAboutForm> about(Create<TAboutForm>(nullptr));
    about->SetVersionText(QStringLiteral("V2.1.0.0"));
    about->SetDateText(QStringLiteral("2026.12.12"));
    about->Show();
    EXPECT_EQ(about->Caption(), QStringLiteral("About"));
    EXPECT_EQ(about->VersionLabel()->text(), QStringLiteral("V2.1.0.0"));
    EXPECT_EQ(about->DateLabel()->text(), QStringLiteral("2026.12.12"));
    EXPECT_TRUE(about->DialogKey(Qt::Key_Escape, TShiftState()));
}

namespace {
class TListPorts : public IPortSource
{
public:
    QList<TPortInfo> ports;
    QList<TPortInfo> Ports() const override { return ports; }
};

TPortInfo Port(const char* name)
{
    TPortInfo info;
    info.Name = QString::fromLatin1(name);
    return info;
}
} // namespace

TEST(ProgramSettingsFormTest, TreeSelectsPagesAndPortChoiceIsRemembered)
{
    TListPorts ports;
    ports.ports = {Port("ttyS0"), Port("ttyUSB0"), Port("/tmp/pty7")};
    TOwnedPtr<TProgramSettingsForm> form(Create<TProgramSettingsForm>(nullptr));
    form->SetPortSource(&ports);
    form->SetLanguageNames({QStringLiteral("English"), QStringLiteral("Hungarian")});
    form->FSelectedComPort = QStringLiteral("ttyUSB0");
    form->Show();

    EXPECT_EQ(form->Caption(), QStringLiteral("Program settings..."));
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(form->LanguageChoice()->count(), 2);
    EXPECT_EQ(form->LanguageChoice()->currentIndex(), -1);
    EXPECT_EQ(form->PortChoice(0)->currentText(), QStringLiteral("ttyUSB0"));

    QTreeWidgetItem* root = form->SettingsTree()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 6);
    EXPECT_TRUE(root->isExpanded());
    form->SettingsTree()->setCurrentItem(root->child(2));
    EXPECT_EQ(form->ActivePageTag(), 3);
    form->SettingsTree()->setCurrentItem(root);
    EXPECT_EQ(form->ActivePageTag(), -1);

    form->PortChoice(1)->setCurrentIndex(2);
    EXPECT_EQ(form->FSelectedComPort, QStringLiteral("ttyUSB0")); // the first choice's text
    form->PortChoice(0)->setCurrentIndex(2);
    EXPECT_EQ(form->FSelectedComPort, QStringLiteral("/tmp/pty7"));

    // A port that is gone: the first port is chosen.
    form->Hide();
    ports.ports = {Port("ttyS0")};
    form->Show();
    EXPECT_EQ(form->PortChoice(0)->currentText(), QStringLiteral("ttyS0"));
}
