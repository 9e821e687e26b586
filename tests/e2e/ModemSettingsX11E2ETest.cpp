// The modem settings window under a real window manager, against two simulated modems: after a modem went to
// standby from the special commands' tab, and after its simulator started again, the window opened anew shows
// every one of its tabs, each reachable by a click with its controls, on that modem and on another one (also
// from "Add Network", where the window works on a port of its own, made anew while it is hidden); its log rows
// go to the log window of the network being edited.
#include "TwoModemsE2EFixture.h"

#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "support/XSession.h"
#include "transport/CommPortListHolder.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/ComLog.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"

#include "controls/MyBaseComboBox.h"
#include "platform/ui/Localizer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

class ModemSettingsX11E2ETest : public TTwoModemsE2EFixture
{
protected:
    // The modem's kind with a Bluetooth module: its window has every tab.
    ModemSettingsX11E2ETest() { ModemSubType = 4; }

    TNodeListForm* Node(int Index) const { return Window->GetNodeItem(Index)->FNodeForm; }

    // "Node Settings" of the network (NodeIndex), or "Add Network" (NodeIndex AddNew), then "Further modem
    // settings...": Script works the modem settings window while it is shown and answers its modal result; then
    // the node settings are cancelled, or "Add Network" adds the network. A modem known to sleep is told of
    // once, when the dialog reads its switches (Asleep).
    static constexpr int AddNew = -1;
    void WithModemSettings(int NodeIndex, const QString& Port,
                           const std::function<TModalResult(TMUT847AdditionalModemSettingsForm*)>& Script,
                           bool Asleep = false)
    {
        bool shown = false;
        const int told = Dialogs.MessageTexts().filter(QStringLiteral("does not answer")).size();
        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitForThePortList(dialog));
            MarkAsTheModem(Port);
            dialog->SetSelectedComPort(Port);
            if (Asleep) {
                // The user reads the message before opening the modem's window.
                EXPECT_TRUE(WaitFor([&] { return Dialogs.PendingAnswers() == 0; })) << "the sleeping modem is told of";
            } else {
                // The dialog reads the chosen modem's switches through the modem window, hidden, before the user
                // opens it; here at once, as a port-list refresh under way holds the dialog's own read back.
                bool lp = false;
                bool rs = false;
                EXPECT_TRUE(dialog->OnMoreModemSettingsRefreshStatus(dialog, Port, lp, rs));
            }
            EXPECT_TRUE(dialog->MoreModemSettingsGomb()->isVisible() && dialog->MoreModemSettingsGomb()->isEnabled());
            Dialogs.AnswerModal([&](TCustomForm* modal) {
                auto* settings = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(modal);
                if (!settings)
                    return mrCancel;
                shown = true;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(settings));
                return Script(settings);
            });
            dialog->MoreModemSettingsGomb()->click();
            if (dialog->isVisible())
                (NodeIndex == AddNew ? dialog->OKGomb() : dialog->CancelGomb())->click();
            return mrNone;
        });
        if (Asleep)
            Dialogs.AnswerMessage(mrOk);
        if (NodeIndex == AddNew)
            EXPECT_TRUE(Window->AddNetwork());
        else
            Node(NodeIndex)->Action(QStringLiteral("Action_NodeSettings"))->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(Dialogs.MessageTexts().filter(QStringLiteral("does not answer")).size(), told + (Asleep ? 1 : 0));
    }

    // The window has read the modem and waits for the user.
    bool WaitReadAndRest(TMUT847AdditionalModemSettingsForm* Settings)
    {
        return WaitFor([&] {
            TMUT847ComPort* port = Settings->ComPortMUT847();
            return Settings->FWVersionValueLabel()->text() == "7.3" && !Settings->RefreshingProgress() && port
                   && !port->IsDeviceBusy() && !port->CommandModeActive() && Settings->isEnabled();
        });
    }

    // Every tab shows in the tab bar where a click reaches it, and a click on it brings its page with its
    // controls to the front.
    void ExpectEveryTabShows(TMUT847AdditionalModemSettingsForm* Settings, const char* When)
    {
        QTabWidget* tabs = Settings->ModemSettingsPageControll();
        QTabBar* bar = tabs->tabBar();
        const struct
        {
            QWidget* Page;
            QWidget* Control;
        } pages[] = {{tabs->widget(0), Settings->LPRSSettingsCBox()},
                     {Settings->BluetoothTab(), Settings->BluetoothModulOnOffStateCBox()},
                     {Settings->SpecialCommandsTab(), Settings->SendSwitchModemToSleepModeGomb()}};
        ASSERT_EQ(tabs->count(), 3) << When;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << When << ", tab " << i << " " << tabs->tabText(i).toStdString());
            EXPECT_TRUE(tabs->isTabVisible(i));
            const QRect place = bar->tabRect(i);
            EXPECT_FALSE(place.isEmpty());
            EXPECT_TRUE(bar->rect().contains(place))
                << "the tab bar is " << bar->width() << " wide, the tab ends at " << place.right();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
            EXPECT_EQ(tabs->currentIndex(), i);
            EXPECT_TRUE(pages[i].Page->isVisible());
            EXPECT_TRUE(pages[i].Control->isVisible());
        }
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    }

};

} // namespace

TEST_F(ModemSettingsX11E2ETest, EveryTabShowsAfterStandbyAndARestartAlsoOnAnotherModem)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    ASSERT_NO_FATAL_FAILURE(AddNetwork(First.Port));
    ASSERT_EQ(Window->NodeNums(), 1);

    WithModemSettings(0, First.Port, [&](TMUT847AdditionalModemSettingsForm* settings) {
        EXPECT_TRUE(WaitReadAndRest(settings));
        ExpectEveryTabShows(settings, "first opening");
        // To standby, from the special commands' tab.
        QTabBar* bar = settings->ModemSettingsPageControll()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        settings->SendSwitchModemToSleepModeGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return settings->ModalResult() != mrNone; }));
        return mrNone;
    });
    bool asleep = false;
    First.Host.WithModelLocked([&] { asleep = !First.Modem.PoweredOn(); });
    ASSERT_TRUE(asleep);

    // A network on the other modem, added as a new user adds it: the window, left on the special commands'
    // tab, hides its modem's tabs while it takes a port of its own that has yet to learn its kind, then shows
    // them again for the modem.
    WithModemSettings(AddNew, Second.Port, [&](TMUT847AdditionalModemSettingsForm* settings) {
        EXPECT_TRUE(WaitReadAndRest(settings));
        EXPECT_TRUE(settings->OwnsComPort());
        ExpectEveryTabShows(settings, "on the other modem, from Add Network");
        return mrOk;
    });
    ASSERT_EQ(Window->NodeNums(), 2);

    // Opened while the modem sleeps, the window cannot read it and closes.
    const QString readFailed = "The modem settings read failed!\r\nPlease check the modem and try again!";
    WithModemSettings(
        0, First.Port,
        [&](TMUT847AdditionalModemSettingsForm* settings) {
            Dialogs.AnswerMessage(mrOk);
            EXPECT_TRUE(WaitFor([&] { return Dialogs.MessageTexts().contains(readFailed); }));
            EXPECT_TRUE(WaitFor([&] { return settings->ModalResult() != mrNone; }));
            return mrNone;
        },
        true);

    // The simulator starts again, its modem awake.
    First.Host.Stop();
    First.Host.WithModelLocked([&] { First.Modem.SetPoweredOn(true); });
    First.Host.Start();
    QFile::remove(First.Port);
    ASSERT_TRUE(QFile::link(First.Host.SlavePath(), First.Port));

    // Awake again, the modem is asked and answers: nothing is said of sleep.
    WithModemSettings(0, First.Port, [&](TMUT847AdditionalModemSettingsForm* settings) {
        EXPECT_TRUE(WaitReadAndRest(settings));
        ExpectEveryTabShows(settings, "after standby and a restart");
        return mrOk;
    });

    // The other modem, its rows going to its own network's log.
    QStringList rows;
    WithModemSettings(1, Second.Port, [&](TMUT847AdditionalModemSettingsForm* settings) {
        EXPECT_TRUE(WaitReadAndRest(settings));
        ExpectEveryTabShows(settings, "on the other modem");
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(settings, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        const int before = Node(1)->LogForm()->Log().Count();
        settings->SendReadVersionAndStatusGomb()->click();
        EXPECT_TRUE(WaitReadAndRest(settings));
        const TComLog& log = Node(1)->LogForm()->Log();
        for (int i = before; i < log.Count(); ++i)
            rows << log.Row(i).ClassName + QLatin1Char(' ') + log.Row(i).Message;
        // In every language the program speaks, the window makes room for all its tabs.
        TKLocalizerOnFly* localizer = Window->Localizer();
        localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
        EXPECT_GT(localizer->Languages().size(), 1u);
        for (const TLocalizerLanguage& language : localizer->Languages()) {
            const std::string when = "in " + language.EnglishName.toStdString();
            EXPECT_TRUE(localizer->SetCurrentLocale(language.LocaleID)) << when;
            const QTabBar* bar = settings->ModemSettingsPageControll()->tabBar();
            EXPECT_TRUE(WaitFor([&] {
                for (int i = 0; i < bar->count(); ++i)
                    if (!bar->rect().contains(bar->tabRect(i)))
                        return false;
                return true;
            })) << when;
            ExpectEveryTabShows(settings, when.c_str());
        }
        localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
        return mrOk;
    });
    EXPECT_FALSE(rows.filter(QRegularExpression(QStringLiteral("^STX "))).isEmpty()) << rows.join('\n').toStdString();
    EXPECT_FALSE(rows.filter(QRegularExpression(QStringLiteral("^ACK "))).isEmpty()) << rows.join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts().count(readFailed), 1);
}
