// The language of the user interface, switched through the Language menu while the main window, its network's
// node window and a device's programming window are open, and chosen at an earlier start, in the program's own
// German.
#include "LanguageSwitchFixture.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyBoundLabel.h"
#include "drivers/DevGeneric.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "platform/Registry.h"
#include "platform/ui/Localizer.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/LanguageSweep.h"
#include "support/TestSupport.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/GenericDeviceWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <map>

namespace {

// Runs the main window with a device on the line and reads the visible texts before, during and
// after a change of language. Each test calls StartWindow first; those that need a device then
// show the window, call DetectTheDevice and do their checks inside the modal programming window,
// switching with Choose while it is open. Pointers to controls are taken before the first switch
// and kept, so a text that changes proves the living control was relabelled, not built again. The
// fixtures differ in the DeviceKind and DeviceId their constructors set. Expected texts are
// written out in full, so a change to a translation has to be made here as well.
const QString LanguageKey = QStringLiteral("Software\\Qelmaro\\TaroxV2_QJV");

// Adds the text readers the tests share to the base fixture, which supplies the window, the
// scripted dialogs and the switch itself. It sets no device of its own, so tests on this class run
// with the base fixture's DeviceKind and DeviceId, while the classes derived from it put in
// theirs.
class LanguageSwitchE2ETest : public TLanguageSwitchFixture
{
protected:
    QStringList MenuTitles() const
    {
        // Read anew from the menu bar on each call and in menu order, so a list taken before a
        // switch can be compared as a whole with one taken after switching back. Callers use
        // value(0) and value(1), which give an empty string rather than fail when the bar has too
        // few menus.
        QStringList titles;
        for (QAction* action : Window->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    // The title of the page named PageName in its page control.
    static QString PageTitle(TCustomForm* Form, const QString& PageName)
    {
        // The lookup goes by object name, which a switch of language leaves alone, so the same
        // call works in every language. The page has to sit inside a parent, as the next step
        // climbs from it.
        auto* page = Form->findChild<QWidget*>(PageName);
        // A QTabWidget keeps its pages in an inner stacked widget, so the page's parent is that
        // stack and the tab widget is one step further up. A page held in something else gives a
        // null from the cast.
        auto* pages = page ? qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()) : nullptr;
        // A missing page yields a text such as "<no page EchoMapTabSheet>" instead of a crash. It
        // matches no expected title, so the comparison fails and names the page that was sought.
        return pages ? pages->tabText(pages->indexOf(page)) : QStringLiteral("<no page %1>").arg(PageName);
    }


    // Shows the item at Index in Box as a value read from the device shows it (no choice of the user's),
    // then switches to German and back: the items follow, the same item stays chosen.
    void ExpectListFollowsTheSwitch(QComboBox* Box, int Index, const QStringList& English, const QStringList& German)
    {
        // Checked before anything is chosen, so that a list which was wrong from the start is not
        // blamed on the switch.
        EXPECT_EQ(ItemTexts(Box), English);
        // Setting the index in code makes a QComboBox emit currentIndexChanged but not activated,
        // the signal kept for a choice made by the user.
        Box->setCurrentIndex(Index);
        // A failed ASSERT inside Choose leaves only Choose. The wrapper passes the stop on to this
        // helper, and callers wrap the helper in the same way, so no check runs against a language
        // that was never set.
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        EXPECT_EQ(ItemTexts(Box), German);
        // Refilling a combo box by clearing it loses the current index, so the code behind the
        // list has to put it back. Comparing the index and not the text matters here, since the
        // text of the chosen item is expected to change.
        EXPECT_EQ(Box->currentIndex(), Index);
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_EQ(ItemTexts(Box), English);
        EXPECT_EQ(Box->currentIndex(), Index);
    }
};

// The same, with another family's device on the line.
class LanguageSwitchY310E2ETest : public LanguageSwitchE2ETest
{
protected:
    // GoogleTest constructs the fixture before it calls SetUp and the test body, so the kind and
    // id are in place before StartWindow is called. Setting them in a test body after StartWindow
    // would come too late for the start.
    LanguageSwitchY310E2ETest()
    {
        DeviceKind = QStringLiteral("y310");
        DeviceId = 0x0310;
    }
};

// Kind and id have to agree with each other: the refresh test at the end of the file pairs "y320"
// with 0x0320 too, so a change to either value belongs in both places.
class LanguageSwitchY320E2ETest : public LanguageSwitchE2ETest
{
protected:
    LanguageSwitchY320E2ETest()
    {
        DeviceKind = QStringLiteral("y320");
        DeviceId = 0x0320;
    }
};

// The id is 0x0451 although the kind reads "tm450", so an id cannot be worked out from the digits
// of its kind; both have to be given.
class LanguageSwitchTM450E2ETest : public LanguageSwitchE2ETest
{
protected:
    LanguageSwitchTM450E2ETest()
    {
        DeviceKind = QStringLiteral("tm450");
        DeviceId = 0x0451;
    }
};

} // namespace

// Takes the English texts, switches to German and back within one opening of the programming
// window, and compares all three states. The main window, the node window, the log window and the
// modal form are read in the same callback, which shows that one switch reaches them together. The
// add-network dialog is checked afterwards, because it is modal as well and is opened on its own.
TEST_F(LanguageSwitchE2ETest, OpenWindowsTakeTheNewLanguageAtOnceAndGiveItBack)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    // Kept to compare the whole menu bar after the return to English. The check of the first title
    // makes sure that the starting language really was English; otherwise the later comparison
    // would prove nothing about it.
    const QStringList englishMenus = MenuTitles();
    ASSERT_EQ(englishMenus.value(0), QStringLiteral("File"));
    const QString englishNodeTitle = node->windowTitle();
    ASSERT_TRUE(englishNodeTitle.startsWith(QStringLiteral("Node 00["))) << englishNodeTitle.toStdString();
    // The action is held by pointer across the switches: it opens the programming window further
    // down, and its own text is one of those checked.
    QAction* deviceSettings = node->Action(QStringLiteral("Action_DeviceSettings"));
    // Device Settings becomes usable with a device row selected, and perhaps not at once, hence
    // the wait. Triggering a disabled QAction does nothing, and the programming window would never
    // open.
    node->SelectRow(0);
    ASSERT_TRUE(WaitFor([&] { return deviceSettings->isEnabled(); }));

    bool shown = false;
    // The answer has to be registered before the action is triggered, since the modal window runs
    // inside that call. The callback does its checks while the form is open and its return value
    // closes the form. The flag it sets tells a run with checks from one where no window came up.
    Dialogs.AnswerModal([&](TCustomForm* form) {
        shown = true;
        auto* send = form->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        auto* refresh = form->findChild<QToolButton*>(QStringLiteral("DownloadDeviceSettingsFromDeviceGomb"));
        auto* tag = form->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
        auto* serialNumber = form->findChild<QLabel*>(QStringLiteral("SensorSerialNumberText"));
        // This callback returns a value, and GoogleTest's ASSERT macros can be used only in
        // functions returning void. A missing control is therefore reported with ADD_FAILURE, and
        // the early return closes the window and keeps the null pointer from being used below.
        if (!send || !refresh || !tag || !serialNumber) {
            ADD_FAILURE() << "the programming window lacks a control";
            return mrCancel;
        }
        // The window reads the device after it opens. The texts below are taken once the network
        // is idle, so that a late answer from the device cannot change them between two
        // comparisons and look like an effect of the switch.
        EXPECT_TRUE(WaitFor([&] { return node->HartNetwork()->GetSystemStatus() == sys_stat_IDLE; }));
        EXPECT_EQ(send->text(), QStringLiteral("Send"));
        EXPECT_EQ(refresh->text(), QStringLiteral("Refresh"));
        // What the window shows of the device, and what the user typed and has not sent.
        const QString serial = serialNumber->text();
        // An empty serial number would stay equal to itself across both switches, so the later
        // comparisons would pass without showing that a value read from the device survives.
        EXPECT_FALSE(serial.isEmpty());
        // Stands for input that exists nowhere but in the edit box. If a switch reloaded the form
        // from the device's values, this text would be gone.
        tag->setText(QStringLiteral("TYPED"));
        const QString title = form->windowTitle();
        // A page and a frame of the family's own, the simulation box and the Special page.
        auto* parametersPage = form->findChild<QWidget*>(QStringLiteral("ParamtetersTabSheet"));
        // The same climb from page to tab widget as in PageTitle, done here once because the tab
        // widget itself is kept and asked again after each switch.
        auto* pages =
            parametersPage ? qobject_cast<QTabWidget*>(parametersPage->parentWidget()->parentWidget()) : nullptr;
        auto* parameterList = form->findChild<QGroupBox*>(QStringLiteral("JvGroupBox13"));
        auto* simulation = form->findChild<QGroupBox*>(QStringLiteral("SimulationSettingsGroupBox"));
        auto* security = form->findChild<QGroupBox*>(QStringLiteral("SecurityGroupBox"));
        if (!pages || !parameterList || !simulation || !security) {
            ADD_FAILURE() << "the family's pages lack a control";
            return mrCancel;
        }
        // A lambda rather than a stored string, so every call reads the tab's present text. The
        // index is looked up each time as well, which keeps it right if tabs before this one come
        // or go.
        const auto pageTitle = [&] { return pages->tabText(pages->indexOf(parametersPage)); };
        // A Basic page of the family and the totaliser box the family's window builds.
        const auto applicationTitle = [&] { return PageTitle(form, QStringLiteral("ApplicationTabSheet")); };
        auto* totalizer = form->findChild<QGroupBox*>(QStringLiteral("TotalizerGroupBox"));
        // Captions of the configuration frames the family's window builds in code.
        auto* outputs = form->findChild<QWidget*>(QStringLiteral("OutputsFrm"));
        // The search starts from the frame and not from the form, so a group box with the same
        // object name elsewhere in the window cannot be taken by mistake. The other frames below
        // are searched in the same way.
        auto* currentOutput =
            outputs ? outputs->findChild<QGroupBox*>(QStringLiteral("CurrentOutputGroupBox")) : nullptr;
        // This label is found by its caption and not by an object name. The search works only
        // while the window is still English, so it has to stay ahead of the first switch; after
        // that the pointer is used.
        QLabel* assignment4mA = nullptr;
        if (currentOutput)
            for (QLabel* label : currentOutput->findChildren<QLabel*>())
                if (label->text() == QStringLiteral("Assignment of 4 mA:"))
                    assignment4mA = label;
        auto* application = form->findChild<QWidget*>(QStringLiteral("ApplicationFrm"));
        auto* operatingMode =
            application ? application->findChild<QGroupBox*>(QStringLiteral("OperatingModeGroupBox")) : nullptr;
        if (!totalizer || !currentOutput || !assignment4mA || !operatingMode) {
            ADD_FAILURE() << "the family's pages lack a control";
            return mrCancel;
        }
        // Gathers the three captions in a fixed order: output group, 4 mA label, operating mode
        // group. The expected lists, English and German, follow the same order, so a caption added
        // here needs its text in both.
        const auto frameCaptions = [&] {
            return QStringList{currentOutput->title(), assignment4mA->text(), operatingMode->title()};
        };
        const QStringList englishCaptions{QStringLiteral("Current output"), QStringLiteral("Assignment of 4 mA:"),
                                          QStringLiteral("Operating mode")};
        // The network's log window and its entry in "Node Log Window(s)".
        const auto logEntries = [&] {
            // Collects the menu entries that carry data and passes over the others, so separators
            // or fixed entries without data do not count. With one network open the result is
            // expected to hold exactly one text, the title of that network's log window.
            QStringList entries;
            for (QAction* entry : Window->findChild<QAction*>(QStringLiteral("NodeLogWindows"))->menu()->actions())
                if (entry->data().isValid())
                    entries << entry->text();
            return entries;
        };
        // The full title is kept because the German one is derived from it below, and because the
        // menu entry must show the very same text as the window.
        const QString englishLog = node->LogForm()->windowTitle();
        EXPECT_TRUE(englishLog.startsWith(QStringLiteral("Node [00] Log window"))) << englishLog.toStdString();
        EXPECT_EQ(logEntries(), QStringList{englishLog});
        EXPECT_EQ(pageTitle(), QStringLiteral("Parameters"));
        EXPECT_EQ(parameterList->title(), QStringLiteral("Parameters list"));
        EXPECT_EQ(applicationTitle(), QStringLiteral("Application"));
        EXPECT_EQ(totalizer->title(), QStringLiteral("Totalizer"));
        EXPECT_EQ(frameCaptions(), englishCaptions);

        // The EXPECT form is used since the callback returns a value. A failure inside Choose is
        // recorded and the checks go on, so the window is still closed by the return at the end.
        EXPECT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        SaveShotIfAsked(form, QStringLiteral("language-ln330-de.png"));
        EXPECT_EQ(MenuTitles().value(0), QStringLiteral("Datei"));
        EXPECT_EQ(MenuTitles().value(1), QStringLiteral("Netzwerk"));
        EXPECT_EQ(Window->Action(QStringLiteral("AddNetwork"))->text(), QStringLiteral("Netzwerk hinzufügen"));
        EXPECT_EQ(Window->LanguageMenu()->title(), QStringLiteral("Sprache"));
        EXPECT_EQ(Window->NetworkListForm()->Caption(), QStringLiteral("Netzwerkliste"));
        EXPECT_EQ(Window->SystemLog()->windowTitle(), QStringLiteral("Systemprotokollfenster"));
        // Only the opening and one word of the title are compared, which leaves the part in
        // between out of the check. The way back to English is stricter: there the whole title
        // must equal the one saved at the start.
        EXPECT_TRUE(node->windowTitle().startsWith(QStringLiteral("Knoten 00[")) &&
                    node->windowTitle().contains(QStringLiteral("Geräteliste")))
            << node->windowTitle().toStdString();
        EXPECT_EQ(deviceSettings->text(), QStringLiteral("Geräteeinstellungen"));
        EXPECT_EQ(node->Action(QStringLiteral("Action_DeviceDetecting"))->text(), QStringLiteral("Suchen"));
        // Column captions belong to the tree's header item, not to a widget with a name, so the
        // text is read from the header at the tag column.
        EXPECT_EQ(node->findChild<QTreeWidget*>(QStringLiteral("DeviceListView"))->headerItem()->text(nlc_Tag),
                  QStringLiteral("Messstelle"));
        EXPECT_EQ(send->text(), QStringLiteral("In Gerät schreiben"));
        EXPECT_EQ(refresh->text(), QStringLiteral("Aktualisieren"));
        // The next three checks are the counterpart of the others: device data, typed text and the
        // form's title have to come through the switch unchanged, even though the labels around
        // them are rewritten.
        EXPECT_EQ(serialNumber->text(), serial);
        EXPECT_EQ(tag->text(), QStringLiteral("TYPED"));
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(pageTitle(), QStringLiteral("Parameter"));
        EXPECT_EQ(parameterList->title(), QStringLiteral("Parameterliste"));
        EXPECT_EQ(applicationTitle(), QStringLiteral("Anwendung"));
        EXPECT_EQ(totalizer->title(), QStringLiteral("Summenzähler"));
        // The extra parentheses are for the preprocessor, which would otherwise split the macro's
        // arguments at the commas between the braces. Lists with a single element, as in the log
        // check, do without them.
        EXPECT_EQ(frameCaptions(), (QStringList{QStringLiteral("Stromausgang"), QStringLiteral("Zuordnung von 4 mA:"),
                                                QStringLiteral("Betriebsart")}));
        EXPECT_EQ(simulation->title(), QStringLiteral("Simulationseinstellungen"));
        EXPECT_EQ(security->title(), QStringLiteral("Sicherheit"));
        // The German title is built from the English one by exchanging its opening: "Node [00] Log
        // window" plus a remainder becomes "Knoten [00] Protokollfenster" plus the same remainder.
        // The check thus also requires that whatever follows the opening is left alone. The
        // replacement works on a copy because replace changes the string it is called on.
        const QString germanLog =
            QString(englishLog)
                .replace(QStringLiteral("Node [00] Log window"), QStringLiteral("Knoten [00] Protokollfenster"));
        EXPECT_EQ(node->LogForm()->windowTitle(), germanLog);
        EXPECT_EQ(logEntries(), QStringList{germanLog});

        // The way back is compared with the texts saved before the first switch where such were
        // saved, and with written-out English elsewhere. A text that is translated correctly once
        // but cannot find its source again fails here.
        EXPECT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_EQ(MenuTitles(), englishMenus);
        EXPECT_EQ(Window->Action(QStringLiteral("AddNetwork"))->text(), QStringLiteral("Add Network"));
        EXPECT_EQ(node->windowTitle(), englishNodeTitle);
        EXPECT_EQ(deviceSettings->text(), QStringLiteral("Device Settings"));
        EXPECT_EQ(send->text(), QStringLiteral("Send"));
        EXPECT_EQ(refresh->text(), QStringLiteral("Refresh"));
        EXPECT_EQ(serialNumber->text(), serial);
        EXPECT_EQ(tag->text(), QStringLiteral("TYPED"));
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(pageTitle(), QStringLiteral("Parameters"));
        EXPECT_EQ(parameterList->title(), QStringLiteral("Parameters list"));
        EXPECT_EQ(applicationTitle(), QStringLiteral("Application"));
        EXPECT_EQ(totalizer->title(), QStringLiteral("Totalizer"));
        EXPECT_EQ(frameCaptions(), englishCaptions);
        EXPECT_EQ(simulation->title(), QStringLiteral("Simulation settings"));
        EXPECT_EQ(security->title(), QStringLiteral("Security"));
        EXPECT_EQ(node->LogForm()->windowTitle(), englishLog);
        EXPECT_EQ(logEntries(), QStringList{englishLog});
        return mrCancel;
    });
    // Unsent changes are dropped without a question.
    Dialogs.AnswerMessage(mrNo);
    // The call returns after the programming window has closed, so the flag can be read right
    // away. If no window was shown, none of the checks in the callback ran, and this flag is what
    // reports it.
    deviceSettings->trigger();
    EXPECT_TRUE(shown);
    // Closing the window may leave traffic running on the network. The dialogs opened next start
    // from an idle line.
    ASSERT_TRUE(WaitFor([&] { return node->HartNetwork()->GetSystemStatus() == sys_stat_IDLE; }));

    // The add-network dialog is built once at the start and kept: it shows the language chosen since.
    const auto addNetworkShows = [&](const QString& Title, const QString& Cancel) {
        bool opened = false;
        // Registered anew on each call, as each opening of the dialog needs its own answer.
        Dialogs.AnswerModal([&](TCustomForm* form) {
            // Another form coming up in its place is cancelled without touching the flag, so the
            // check after AddNetwork reports that the expected dialog was not seen.
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            opened = true;
            EXPECT_EQ(dialog->windowTitle(), Title);
            EXPECT_EQ(dialog->CancelGomb()->text(), Cancel);
            // The dialog closes once its port-list refresh is over.
            EXPECT_TRUE(WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
            return mrCancel;
        });
        Window->AddNetwork();
        EXPECT_TRUE(opened);
    };
    // The three calls run English, German, English on a dialog that outlives them. The middle one
    // shows that a hidden dialog takes a new language, the last that it gives the language up
    // again.
    addNetworkShows(QStringLiteral("Add networks..."), QStringLiteral("Cancel"));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
    addNetworkShows(QStringLiteral("Netzwerke hinzufügen..."), QStringLiteral("Abbrechen"));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
    addNetworkShows(QStringLiteral("Add networks..."), QStringLiteral("Cancel"));
}

// A drop-down list of a configuration frame: its items take the new language with the device's value still
// chosen. Refilling the list is no edit: the window closes without asking about changes to send.
TEST_F(LanguageSwitchE2ETest, AConfigurationListFollowsTheSwitchAndKeepsTheChoice)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    // The body returns void, so ASSERT macros work in it. Such a failure leaves the lambda but not
    // the test, which goes on with the line after this call.
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        auto* outputs = form->findChild<QWidget*>(QStringLiteral("OutputsFrm"));
        auto* errorIndication =
            outputs ? outputs->findChild<QComboBox*>(QStringLiteral("ErrorIndication_Combobox")) : nullptr;
        ASSERT_NE(errorIndication, nullptr);
        // Index 2 is the last of three items: "22mA" before the switch and "22 mA" after it. The
        // German texts also differ in the decimal sign and in spacing, "3.6mA" against "3,6 mA",
        // so even an item made of figures shows whether it was translated.
        ASSERT_NO_FATAL_FAILURE(ExpectListFollowsTheSwitch(
            errorIndication, 2, {QStringLiteral("Hold-last value"), QStringLiteral("3.6mA"), QStringLiteral("22mA")},
            {QStringLiteral("Letzten Wert halten"), QStringLiteral("3,6 mA"), QStringLiteral("22 mA")}));
    });
    // Read after the programming window has closed, because that is when a question about unsent
    // changes would appear. A refill that counted as an edit would bring up that question, and it
    // would be listed here along with its text.
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

// Checks two page titles, two group titles and the navigation tree in one list, so a failure
// prints the whole state side by side.
TEST_F(LanguageSwitchY310E2ETest, TheFamilyPageTitlesAndFramesFollowTheSwitch)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("DeviceNavigationTree"));
        ASSERT_NE(tree, nullptr);
        // Group titles of the family's own configuration frames.
        auto* outputs = form->findChild<QWidget*>(QStringLiteral("OutputsFrm"));
        auto* optimising = form->findChild<QWidget*>(QStringLiteral("MeasureOptimalizeFrm"));
        auto* currentOutput =
            outputs ? outputs->findChild<QGroupBox*>(QStringLiteral("CurrentOutputGroupBox")) : nullptr;
        auto* damping = optimising ? optimising->findChild<QGroupBox*>(QStringLiteral("DampingGroupBox")) : nullptr;
        // Both pointers are checked before the lambda below uses them without a test of its own.
        // Each is also null when its frame is missing, so one condition covers frame and group
        // alike.
        ASSERT_TRUE(currentOutput && damping);
        // The pages' titles, and the navigation tree's entry for the Basic page.
        const auto titles = [&] {
            // The tree is searched for the title the tab shows at this moment. After the switch to
            // German it must therefore hold "Anwendung"; an entry left as "Application" would give
            // "not in the tree". The two marker texts belong to the test and are the same in the
            // expected lists of both languages.
            const QString application = PageTitle(form, QStringLiteral("ApplicationTabSheet"));
            const bool inTree = !tree->findItems(application, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
            return QStringList{application, PageTitle(form, QStringLiteral("EchoMapTabSheet")),
                               inTree ? QStringLiteral("in the tree") : QStringLiteral("not in the tree"),
                               currentOutput->title(), damping->title()};
        };
        const QStringList english{QStringLiteral("Application"), QStringLiteral("Echo map"),
                                  QStringLiteral("in the tree"), QStringLiteral("Current output"),
                                  QStringLiteral("Damping time")};
        EXPECT_EQ(titles(), english);
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        EXPECT_EQ(titles(),
                  (QStringList{QStringLiteral("Anwendung"), QStringLiteral("Echokarte"), QStringLiteral("in the tree"),
                               QStringLiteral("Stromausgang"), QStringLiteral("Dämpfungszeit")}));
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_EQ(titles(), english);
    });
}

// The family gives a page and a list of the maker's layer titles of its own: a switch keeps the family's
// titles. The texts the window and its configuration frames build follow the switch too.
TEST_F(LanguageSwitchY320E2ETest, TheFamilyPageTitlesAndTextsFollowTheSwitch)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        // The list group is looked up below its page, which ties the two together: the title of
        // the page and the title of its group must both be the family's own.
        auto* vmtPage = form->findChild<QWidget*>(QStringLiteral("VMTTabSheet"));
        auto* octList = vmtPage ? vmtPage->findChild<QGroupBox*>(QStringLiteral("VMTListGroupBox")) : nullptr;
        auto* totalizer = form->findChild<QGroupBox*>(QStringLiteral("TotalizerGroupBox"));
        auto* refreshThresholds = form->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"));
        auto* measureConfig = form->findChild<QWidget*>(QStringLiteral("MeasureConfigFrameY320"));
        auto* distances = measureConfig
                              ? measureConfig->findChild<QGroupBox*>(QStringLiteral("MeasuringDistancesGroupBox"))
                              : nullptr;
        auto* zeroLevel = measureConfig
                              ? measureConfig->findChild<TMyPHSpinEditForDTM*>(QStringLiteral("MaximumMDistanceSPE"))
                              : nullptr;
        // The notice the window gives the OC-Table page's on/off frame.
        auto* onOff = form->findChild<QWidget*>(QStringLiteral("VMTOnOffFrm"));
        auto* noticeGroup = onOff ? onOff->findChild<QGroupBox*>(QStringLiteral("Top0MsgGroupBox")) : nullptr;
        // The label is asked for without a name, so the first one found in the group is taken.
        // Another label placed ahead of the notice would be read in its stead.
        auto* notice = noticeGroup ? noticeGroup->findChild<QLabel*>() : nullptr;
        // The frames on the way to these controls are not listed, since a missing frame already
        // leaves the control null. PageTitle needs no guard, as it reports a missing page through
        // its text.
        ASSERT_TRUE(octList && totalizer && refreshThresholds && distances && zeroLevel && notice);
        // Eight texts from tabs, groups, a button, a spin edit's caption and a notice. The spin
        // edit keeps its caption in a label of its own, so it is read through CaptionLabel. Both
        // expected lists must keep this order.
        const auto titles = [&] {
            return QStringList{PageTitle(form, QStringLiteral("ApplicationTabSheet")),
                               PageTitle(form, QStringLiteral("VMTTabSheet")),
                               octList->title(),
                               totalizer->title(),
                               refreshThresholds->text(),
                               distances->title(),
                               zeroLevel->CaptionLabel()->Caption(),
                               notice->text()};
        };
        // The notice holds a line break written as carriage return and line feed, and the German
        // text keeps the same pair. The comparison is exact, so a translation with a bare line
        // feed would fail.
        const QStringList english{QStringLiteral("Application"),
                                  QStringLiteral("Output Conversion Table (OCT)"),
                                  QStringLiteral("OCT list"),
                                  QStringLiteral("Totalizer"),
                                  QStringLiteral("Refresh Threshold settings"),
                                  QStringLiteral("Measuring distances"),
                                  QStringLiteral("Zero-level dist.:"),
                                  QStringLiteral("Attention!\r\nThe OCT mode is activated, the device will be ignored "
                                                 "the tank shape settings!")};
        EXPECT_EQ(titles(), english);
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        SaveShotIfAsked(form, QStringLiteral("language-y320-de.png"));
        EXPECT_EQ(titles(),
                  (QStringList{QStringLiteral("Anwendung"), QStringLiteral("Ausgangsumrechnungstabelle (OCT)"),
                               QStringLiteral("OCT-Liste"), QStringLiteral("Summenzähler"),
                               QStringLiteral("Schwelleneinstellungen aktualisieren"), QStringLiteral("Messabstände"),
                               QStringLiteral("Abstand Nullniveau:"),
                               QStringLiteral("Achtung!\r\nDer OCT-Modus ist aktiv, das Gerät ignoriert die "
                                              "Einstellungen der Behälterform!")}));
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_EQ(titles(), english);
    });
}

// A list bound to a device parameter: refilling it in the new language writes nothing into the parameter, so
// the window has nothing to send when it closes.
TEST_F(LanguageSwitchY320E2ETest, ABoundListFollowsTheSwitchAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        auto* row = form->findChild<QWidget*>(QStringLiteral("RecoveryMode"));
        // The object name belongs to the row around the list, so the combo box is found as the
        // row's child by its type alone.
        auto* startup = row ? row->findChild<QComboBox*>() : nullptr;
        ASSERT_NE(startup, nullptr);
        // The value the window read from the device.
        const int index = startup->currentIndex();
        // An index of -1 means that no item is chosen. It would stay -1 through both switches and
        // the checks for a kept choice would pass on an empty list box, so the test stops here
        // unless a value was really shown.
        ASSERT_GE(index, 0);
        // The items end in "=0" and "=1" in both languages; only the words and the writing of the
        // current change. The list has two items, so the index read above can be 0 or 1 and must
        // be the same after each switch.
        const QStringList english{QStringLiteral("Normal (3.5mA)=0"), QStringLiteral("Fast (22mA)=1")};
        EXPECT_EQ(ItemTexts(startup), english);
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        EXPECT_EQ(ItemTexts(startup),
                  (QStringList{QStringLiteral("Normal (3,5 mA)=0"), QStringLiteral("Schnell (22 mA)=1")}));
        EXPECT_EQ(startup->currentIndex(), index);
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_EQ(ItemTexts(startup), english);
        EXPECT_EQ(startup->currentIndex(), index);
    });
    // As with the list in the configuration frame, this is evaluated after the window has closed.
    // Had the refill written into the bound parameter, closing would have met a change to send.
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

// Covers texts from three sources in this family's window: the page tabs, controls the window
// makes itself, and the captions of its frames. All are gathered into one list and compared in
// English, German and English again.
TEST_F(LanguageSwitchTM450E2ETest, ThePageTitlesTheSpecialPageAndTheFramesFollowTheSwitch)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        // The titles, and a group and a button the window builds on its Special page.
        auto* defaults = form->findChild<QGroupBox*>(QStringLiteral("DefaultSettingsGroupBox"));
        auto* reset = form->findChild<QPushButton*>(QStringLiteral("ResetSelectedParametersGomb"));
        // Texts of the family's configuration frames: a group title, the threshold group and its button, and
        // a caption on the tank diagram.
        auto* outputs = form->findChild<QWidget*>(QStringLiteral("OutputsFrame_TM450"));
        auto* currentOutput =
            outputs ? outputs->findChild<QGroupBox*>(QStringLiteral("CurrentOutputGroupBox")) : nullptr;
        // These three are looked up from the form and not from a frame, so their object names have
        // to be unique in the window; with a duplicate, findChild would settle on one of them.
        auto* threshold = form->findChild<QGroupBox*>(QStringLiteral("ThresholdGroupBox"));
        auto* modify = form->findChild<QPushButton*>(QStringLiteral("ThresholdModifyAmplitudeGomb"));
        auto* detectionDelay = form->findChild<QLabel*>(QStringLiteral("DetectionDelayCaption"));
        // The family's application frame puts its own warning in place of the base frame's.
        auto* application = form->findChild<QWidget*>(QStringLiteral("Application_Frame_TM450"));
        auto* attention =
            application ? application->findChild<QGroupBox*>(QStringLiteral("AttentionGroupBox")) : nullptr;
        // An absent frame or group gives an empty list, so the size check below stops the test
        // instead of a null pointer being used.
        const QList<QLabel*> warnings = attention ? attention->findChildren<QLabel*>() : QList<QLabel*>();
        ASSERT_TRUE(defaults && reset && currentOutput && threshold && modify && detectionDelay);
        ASSERT_GE(warnings.size(), 2);
        // The labels have no names to go by. The second one found holds the warning, which makes
        // this depend on the order in which the group's labels were added.
        QLabel* warning = warnings[1];
        const auto titles = [&] {
            return QStringList{PageTitle(form, QStringLiteral("ApplicationTabSheet")),
                               PageTitle(form, QStringLiteral("SpecialTabSheet")),
                               defaults->title(),
                               reset->text(),
                               currentOutput->title(),
                               threshold->title(),
                               modify->text(),
                               detectionDelay->text(),
                               warning->text()};
        };
        const QStringList english{QStringLiteral("Application"),
                                  QStringLiteral("Special"),
                                  QStringLiteral("Default settings"),
                                  QStringLiteral("Reset Selected Device Parameters"),
                                  QStringLiteral("Current output"),
                                  QStringLiteral("Threshold"),
                                  QStringLiteral("Modify"),
                                  QStringLiteral("Detection delay"),
                                  QStringLiteral("The operation mode change only if know the \"service code\"")};
        EXPECT_EQ(titles(), english);
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        EXPECT_EQ(titles(), (QStringList{QStringLiteral("Anwendung"), QStringLiteral("Spezial"),
                                         QStringLiteral("Standardeinstellungen"),
                                         QStringLiteral("Gewählte Geräteparameter zurücksetzen"),
                                         QStringLiteral("Stromausgang"), QStringLiteral("Schwelle"),
                                         QStringLiteral("Ändern"), QStringLiteral("Erkennungsverzögerung"),
                                         QStringLiteral("Die Betriebsart kann nur mit dem \"Servicecode\" geändert "
                                                        "werden")}));
        // A caption that grows with the language keeps its whole text in view on the diagram.
        EXPECT_GE(detectionDelay->width(), detectionDelay->sizeHint().width());
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_EQ(titles(), english);
    });
}

// The title over the page the user chose, and the page's linearisation choice, follow the switch: the title in
// the new language, the choice as wide as its entry in it.
TEST_F(LanguageSwitchTM450E2ETest, TheChosenPagesTitleAndTheLinearisationChoiceFollowTheSwitchWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("DeviceNavigationTree"));
        auto* title = form->findChild<QLabel*>(QStringLiteral("PageTitlePanel"));
        auto* choice = form->findChild<QComboBox*>(QStringLiteral("LinearizalasEnabled_Combobox"));
        ASSERT_TRUE(tree && title && choice);
        // The entry is found by its English text, so this must come before any switch. Exactly one
        // match is required, as a second entry with the same text would leave it open which page
        // gets chosen.
        const QList<QTreeWidgetItem*> items =
            tree->findItems(QStringLiteral("Linearization curve"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        // Choosing the tree entry is what brings the page forward. Events are then processed so
        // that queued work is done before the visibility check, which confirms that the page
        // holding the list is the one now shown.
        tree->setCurrentItem(items.front());
        QCoreApplication::processEvents();
        ASSERT_TRUE(choice->isVisible());
        // A list with nothing chosen would show an empty field. Starting from the first entry
        // gives it a text before the languages are changed.
        if (choice->currentIndex() < 0)
            choice->setCurrentIndex(0);

        // The macro supplies the source directory as a string literal, which is joined at compile
        // time with the folder of the translations.
        TLanguageSweep sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations")};
        // One language under the two names needed here: Language is the text of the menu item
        // given to Choose, Code is what the sweep takes. Title is the expected page title.
        struct TCase
        {
            const char* Language;
            const char* Code;
            const char* Title;
        };
        // English stands first and last. The first round checks the starting state, the last one
        // the return after two other languages. Moving from German straight to Hungarian also
        // shows that a switch does not depend on passing through English.
        const TCase cases[] = {{"English", "en", "Linearization curve - VMT"},
                               {"Deutsch", "de", "Linearisierungskurve - VMT"},
                               {"Magyar", "hu", "Linearizálási görbe - VMT"},
                               {"English", "en", "Linearization curve - VMT"}};
        for (const TCase& c : cases) {
            // The window opens in English.
            if (&c != cases)
                ASSERT_NO_FATAL_FAILURE(Choose(QString::fromLatin1(c.Language)));
            // The titles are decoded as UTF-8 because the Hungarian one has letters outside
            // Latin-1, such as the "ő"-free but accented "Linearizálási görbe"; read as Latin-1
            // each accented letter would turn into two characters.
            EXPECT_EQ(title->text(), QString::fromUtf8(c.Title)) << c.Language;
            // Every entry of the choice shown, each measured as the language sweep measures a choice.
            sweep.SetLanguage(QString::fromLatin1(c.Code));
            // Walking through all entries leaves the last one chosen, and the next language starts
            // from there. Each entry needs its own measurement, because the longest text differs
            // between languages.
            for (int index = 0; index < choice->count(); ++index) {
                choice->setCurrentIndex(index);
                // Faults pile up in the sweep object. Clearing them first means that what is read
                // afterwards belongs to this entry in this language.
                sweep.ClearFaults();
                sweep.Sweep(choice);
                // The sweep may report other kinds of faults too. Only those whose text contains
                // "cut:" bear on whether the entry fits the width of the list.
                const QStringList cut = sweep.Faults().filter(QStringLiteral("cut:"));
                EXPECT_TRUE(cut.isEmpty()) << c.Language << ": " << cut.join('\n').toStdString();
            }
        }
    });
}

// Runs the shared list check on a list of this family, then looks for a question about unsent
// changes after the window has closed.
TEST_F(LanguageSwitchTM450E2ETest, AConfigurationListFollowsTheSwitchAndKeepsTheChoice)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        auto* outputs = form->findChild<QWidget*>(QStringLiteral("OutputsFrame_TM450"));
        auto* errorDelay = outputs ? outputs->findChild<QComboBox*>(QStringLiteral("ErrorDelay_ComboBox")) : nullptr;
        ASSERT_NE(errorDelay, nullptr);
        // Counting from zero, index 5 is "2 minute" in English and "2 Minuten" in German. The item
        // lies in the middle of eight, so a refill that falls back to the first or the last item
        // is noticed.
        ASSERT_NO_FATAL_FAILURE(ExpectListFollowsTheSwitch(
            errorDelay, 5,
            {QStringLiteral("No delay"), QStringLiteral("10 sec"), QStringLiteral("20 sec"), QStringLiteral("30 sec"),
             QStringLiteral("1 minute"), QStringLiteral("2 minute"), QStringLiteral("5 minute"),
             QStringLiteral("15 minute")},
            {QStringLiteral("Keine Verzögerung"), QStringLiteral("10 s"), QStringLiteral("20 s"),
             QStringLiteral("30 s"), QStringLiteral("1 Minute"), QStringLiteral("2 Minuten"),
             QStringLiteral("5 Minuten"), QStringLiteral("15 Minuten")}));
    });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

// Covers the other way a language is set: it is stored before the start and no menu item is used
// until the end. The texts are checked first in the stored language and then once more after
// switching to English.
TEST_F(LanguageSwitchE2ETest, AStoredLanguageHoldsFromTheFirstWindow)
{
    {
        // The inner block ends the life of the registry object before the window starts, so the
        // value is written and the object gone by the time the program reads its settings. The
        // value is the short code "de", not the "Deutsch" of the menu.
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(LanguageKey, true));
        ASSERT_TRUE(registry.WriteString(QStringLiteral("LocalizerExt"), QStringLiteral("de")));
    }
    // Nothing is processed after the window is made: its texts are in the stored language as it is built.
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // Asks the localizer itself before any text is looked at. If this fails, the stored value was
    // not taken up; if only the checks below fail, the language was known but a window missed it.
    EXPECT_EQ(Window->Localizer()->CurrentLocale(), 0x0407u);
    EXPECT_EQ(MenuTitles().value(0), QStringLiteral("Datei"));
    EXPECT_EQ(MenuTitles().value(1), QStringLiteral("Netzwerk"));
    EXPECT_EQ(Window->Action(QStringLiteral("AddNetwork"))->text(), QStringLiteral("Netzwerk hinzufügen"));
    EXPECT_EQ(Window->NetworkListForm()->Caption(), QStringLiteral("Netzwerkliste"));
    // The network list has an action of its own for adding a network, separate from the main
    // window's, so both are checked for the same text.
    EXPECT_EQ(Window->NetworkListForm()->AddNetworkAction()->text(), QStringLiteral("Netzwerk hinzufügen"));
    EXPECT_EQ(Window->SystemLog()->windowTitle(), QStringLiteral("Systemprotokollfenster"));
    // The Language menu names the stored one as chosen.
    for (QAction* item : Window->LanguageMenu()->actions())
        EXPECT_EQ(item->isChecked(), item->text() == QStringLiteral("Deutsch")) << item->text().toStdString();

    // Switching back restores the program's own English.
    Window->show();
    // The window was built in German and has never shown English, so the English texts cannot have
    // been remembered from an earlier display. They have to be found from the German state.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
    EXPECT_EQ(MenuTitles().value(0), QStringLiteral("File"));
    EXPECT_EQ(Window->Action(QStringLiteral("AddNetwork"))->text(), QStringLiteral("Add Network"));
    EXPECT_EQ(Window->NetworkListForm()->Caption(), QStringLiteral("Network list"));
    EXPECT_EQ(Window->SystemLog()->windowTitle(), QStringLiteral("System Log window"));
}

// The drop-down lists of a family's programming window after a switch: a "Refresh" that fills them anew from
// the device's values offers the same items the switch showed, in the new language, in every language and back.
struct TFamilyOnTheLine
{
    // Used as the fixture's DeviceKind and also as the last part of the test's name. GoogleTest
    // allows only letters, digits and underscores there and wants the names to be unique, so every
    // family listed needs a distinct plain kind.
    const char* Kind;
    Word DeviceId;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as the struct. Without it a parameter would be printed as raw bytes in the test
// output.
void PrintTo(const TFamilyOnTheLine& Family, std::ostream* Out)
{
    *Out << Family.Kind;
}

// Joins the fixture with a test parameter. The TEST_F tests of the base class are not repeated for
// the families, since a test belongs to the fixture named in its macro; only the TEST_P below runs
// once per family.
class LanguageSwitchRefreshE2ETest : public LanguageSwitchE2ETest, public ::testing::WithParamInterface<TFamilyOnTheLine>
{
protected:
    LanguageSwitchRefreshE2ETest()
    {
        // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
        // this early, and the device is decided before anything is started.
        DeviceKind = QString::fromLatin1(GetParam().Kind);
        DeviceId = GetParam().DeviceId;
    }
};

// Takes two snapshots of the lists in each language, one after the switch and one after a refresh,
// and requires them to be equal. No texts are written out here: the switch and the refresh fill
// the lists in different ways, and each serves as the check on the other.
TEST_P(LanguageSwitchRefreshE2ETest, ARefreshFillsTheListsInTheLanguageChosen)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    THARTNetwork* net = node->HartNetwork();
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        // The refresh button is reached through an accessor of this form class, so the cast also
        // confirms that the family's window derives from it.
        auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(form);
        ASSERT_NE(window, nullptr);
        QToolButton* refresh = window->DownloadDeviceSettingsFromDeviceGomb();
        // A simulated click on a disabled button has no effect. The two snapshots would then be
        // equal merely because nothing had been read again.
        ASSERT_TRUE(refresh->isVisible() && refresh->isEnabled());
        // Every list the user picks from, by its place in the window.
        const auto lists = [&] {
            std::map<QString, QStringList> items;
            // The search covers the whole form, including lists on pages that are not in front, so
            // a refresh is checked for every page at once.
            for (QComboBox* box : form->findChildren<QComboBox*>()) {
                // An editable box takes typed text as well, so its entries are not a fixed set of
                // choices and it is left out.
                if (box->isEditable())
                    continue;
                // Builds a path of object names from the form down to the list, of the shape
                // "OutputsFrame_TM450/.../ErrorDelay_ComboBox". The form's own name is not part of
                // it. Names repeat between frames, and the path keeps such lists apart; lists with
                // an identical path share one entry, which holds the last one found.
                QString place = box->objectName();
                for (QObject* up = box->parent(); up && up != form; up = up->parent())
                    place = up->objectName() + QLatin1Char('/') + place;
                items[place] = ItemTexts(box);
            }
            return items;
        };
        // Each round starts in the language the round before it left. English comes last, so the
        // lists are also checked after the way back to the starting language.
        for (const char* language : {"Deutsch", "Magyar", "English"}) {
            ASSERT_NO_FATAL_FAILURE(Choose(QString::fromUtf8(language)));
            // Has to be taken between the switch and the click, as the refresh overwrites the
            // lists and this is the state it is measured against.
            const std::map<QString, QStringList> switched = lists();
            QTest::mouseClick(refresh, Qt::LeftButton);
            // Both the network and its communication engine must be idle, since either alone could
            // be at rest while the other still has work. The events processed afterwards let
            // queued updates reach the lists before they are read.
            ASSERT_TRUE(WaitFor([&] {
                return net->GetSystemStatus() == sys_stat_IDLE && net->ComEngine()->ComState() == cst_IDLE;
            }));
            QCoreApplication::processEvents();
            const std::map<QString, QStringList> read = lists();
            // Compares list by list, so a failure names the language and the path of the list at
            // fault. A list that no longer exists after the refresh makes at() throw, which ends
            // the test as failed.
            for (const auto& [place, items] : switched)
                EXPECT_EQ(read.at(place), items) << language << ": " << place.toStdString();
        }
    });
}

// Each kind is paired with its id here; as "ln330" with 0x0331 shows, the digits need not match.
// The last argument turns a parameter into a name, so a single family can be picked with a filter
// ending in, say, "/y310". A new family needs one more entry and nothing else in this file.
INSTANTIATE_TEST_SUITE_P(Families, LanguageSwitchRefreshE2ETest,
                         ::testing::Values(TFamilyOnTheLine{"ln330", 0x0331}, TFamilyOnTheLine{"lp330", 0x0332},
                                           TFamilyOnTheLine{"y310", 0x0310}, TFamilyOnTheLine{"tm450", 0x0451},
                                           TFamilyOnTheLine{"y320", 0x0320}),
                         [](const auto& Info) { return std::string(Info.param.Kind); });

// The rows the program writes into a network's log about what it does (the port opened, a device found, its
// window opened and closed) stand in the language chosen; the trace of the frames keeps the protocol's words.
TEST_F(LanguageSwitchE2ETest, TheNetworksLogWritesItsOwnRowsInTheLanguageChosen)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    // The language is chosen before the device is sought, because the rows about opening the port
    // and finding the device are written during that search. Rows are compared as they stand in
    // the log, so a later switch would not serve.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Magyar")));
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    // The empty body is enough: opening and closing the window is what writes the last two rows
    // expected below.
    WithProgrammingWindow(node, [](TCustomForm*) {});
    TLogForm* log = node->LogForm();
    ASSERT_NE(log, nullptr);
    QStringList rows;
    QAbstractItemModel* model = log->ListViewComLog()->model();
    // Joins columns 1 and 2 of each row into one text, for example "SYS | " followed by the
    // message. The model is read directly, so rows scrolled out of view are included.
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 1).data().toString() + QStringLiteral(" | ") + model->index(row, 2).data().toString();
    const QString all = rows.join(QLatin1Char('\n'));
    // Each expected text must equal a whole row, not just part of one, but other rows may stand
    // between them and their order is not checked. The port's name comes from the fixture since it
    // can differ from run to run. "SYS" stays the same in every language.
    for (const QString& expected : {QStringLiteral("SYS | Port megnyitásának indítása: ") + Port,
                                    QStringLiteral("SYS | ") + Port + QStringLiteral(" sikeresen megnyitva."),
                                    QStringLiteral("SYS | Készülék megtalálva (97.03.000331)..."),
                                    QStringLiteral("SYS | A készülék programozóablakának megnyitása... (97.03.000331)"),
                                    QStringLiteral("SYS | A készülék programozóablakának bezárása... (97.03.000331)")})
        EXPECT_TRUE(rows.contains(expected)) << expected.toStdString() << " not among:\n" << all.toStdString();
}
