// Every visible action of the programming windows, swept: each family's window is opened on its simulated
// device as the program opens it, and in its Basic and its Advanced view every page is brought up through the
// navigation tree and the tabs on it; every visible, enabled button, tool button and menu choice of the window,
// its pages and its frames is then triggered once. Each must show an effect: a dialog asked (answered by
// cancelling), a request reaching the device, a window opened or closed, a file, or a change of the window
// (a field, a list, a page, what shows or is enabled). The few that by design show nothing here stand in the
// list below with their reasons; a button added later without an effect fails the sweep. One that sends to the
// device must also tell it: a text in the window's outcome line (emptied before each action), a message or a window
// of its own; a request alone, or a view that changed, does not say whether it was done.
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelGeneric.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelY320.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "support/QStringPrinter.h"
#include "support/ActionSweep.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <iostream>
#include <map>
#include <ostream>
#include <set>

namespace PrgWindowSweepE2ETestFile {

namespace {

// The actions that show no effect against the simulator, by object name (or text, for an unnamed one), with
// the reason. An entry that showed an effect fails the sweep as well, so that the list stays true.
const std::map<QString, QString>& WithoutVisibleEffect()
{
    static const std::map<QString, QString> list{
        {QStringLiteral("Reset All User Parameters"),
         QStringLiteral("chooses what \"Reset Selected Device Parameters\" resets; read when that is pressed")},
        {QStringLiteral("Auto refresh On"),
         QStringLiteral("chooses whether the window reads the device again after a successful reset; read then")},
        {QStringLiteral("ReNumbering1"),
         QStringLiteral("numbers the rows 1, 2, ... again; the list is kept numbered after every insert and delete, "
                        "so it shows no change")},
        {QStringLiteral("SaveFullDiagnosticCheckBox"),
         QStringLiteral("read by the echo list's \"Save\" only: a ticked box saves every echo and the diagnostic "
                        "data, which shows in the next saved file")},
        {QStringLiteral("SaveAllParametersCheckBox"),
         QStringLiteral("read by \"Save to file...\" only: a ticked box saves every read parameter, not only the "
                        "ticked ones, which shows in the next saved file")},
    };
    return list;
}

// The actions that send to the device and tell nothing in the window's outcome line (nor in a message or a window of
// their own), by object name (or text), with the reason: what they read or did shows otherwise. Any other that
// sends and tells nothing fails the sweep, as does an entry that told.
const std::map<QString, QString>& SentWithoutOutcome()
{
    static const std::map<QString, QString> list{
        {QStringLiteral("Action_AutoRefresh"),
         QStringLiteral("starts the echo map's repeated read, which shows itself while it runs: its \"Get\" reads "
                        "\"Stop\" and the map changes with every round")},
        {QStringLiteral("AutoRefreshCheckBox"),
         QStringLiteral("starts the echo list's repeated read, which shows itself while it runs: its \"Get\" reads "
                        "\"Stop\" and the list and the map change with every round")},
    };
    return list;
}

struct TSweepFamily
{
    const char* Name;
    const char* SimFamily;
    Cardinal DeviceId;
    bool TwoViews; // a Basic and an Advanced view
};

void PrintTo(const TSweepFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string FamilyName(const ::testing::TestParamInfo<TSweepFamily>& Info)
{
    return Info.param.Name;
}

// What one trigger of an action did.
struct TSwept
{
    QString Name;
    QString View;
    QStringList Effects;
    // It sent to the device and told nothing of it: no outcome line, no message, no window.
    bool SentSilently = false;
};

class PrgWindowSweepE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TSweepFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        const TSweepFamily& family = GetParam();
        Sim = AddDevice(QString::fromLatin1(family.SimFamily), 1, family.DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        const bool generic = QLatin1String(family.Name) == QLatin1String("generic");
        Net->Factory = [generic](TTestHARTNetwork* network, const TDevice& device,
                                 Integer devID) -> THARTNetworkDeviceObject* {
            // A device of the maker without a family window of its own.
            if (generic && (device.DevFactID == 151 || device.DevFactID == 69))
                return Create<TDev_HartQelGeneric>(network, network->MyID(), devID);
            return CreateMakerFamilyDevice(network, device, devID);
        };
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The window opened as the program opens it, modally; Steps run in it once its read at show is over, and
    // say whether the window is still open.
    void InWindow(const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            Form_ = Form;
            Window = dynamic_cast<THARTGenericProfilePrgWForm*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            return Open() ? mrOk : mrNone;
        });
        Device()->ShowDevProgWin();
        EXPECT_TRUE(shown);
        Window = nullptr;
        EXPECT_EQ(Device()->DeviceProgWin(), nullptr);
    }
    bool Open() const { return Form_ && Form_->isVisible(); }

    // A name for an action that stays the same from one opening of the window to the next.
    static QString NameOf(QObject* Object)
    {
        if (!Object->objectName().isEmpty())
            return Object->objectName();
        if (auto* button = qobject_cast<QAbstractButton*>(Object))
            return button->text();
        if (auto* action = qobject_cast<QAction*>(Object))
            return action->text();
        return QString::fromLatin1(Object->metaObject()->className());
    }
    static QString KeyOf(QObject* Object)
    {
        QStringList path;
        for (QObject* o = Object; o; o = o->parent()) {
            path.prepend(NameOf(o));
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                break;
        }
        return path.join('/');
    }

    // The buttons a user can press now: shown, enabled, of this window, and not the inner parts of another
    // control (a tab bar's scroll arrows, a spin box's or a list's own buttons).
    std::vector<QAbstractButton*> PressableButtons()
    {
        std::vector<QAbstractButton*> found;
        for (QAbstractButton* button : Window->findChildren<QAbstractButton*>()) {
            if (button->window() != Window || !button->isVisible() || !button->isEnabled())
                continue;
            bool inner = false;
            for (QWidget* w = button->parentWidget(); w && w != Window; w = w->parentWidget())
                if (qobject_cast<QTabBar*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)
                    || qobject_cast<QScrollBar*>(w) || qobject_cast<QAbstractItemView*>(w))
                    inner = true;
            // A radio button already chosen does nothing when chosen again.
            if (auto* radio = qobject_cast<QRadioButton*>(button); radio && radio->isChecked())
                inner = true;
            if (!inner)
                found.push_back(button);
        }
        return found;
    }
    // The controls of the window that open a menu of their own on a right click.
    std::vector<QWidget*> MenuOwners()
    {
        std::vector<QWidget*> found;
        for (QWidget* w : Window->findChildren<QWidget*>())
            if (w->window() == Window && w->isVisible() && w->isEnabled()
                && (w->contextMenuPolicy() == Qt::CustomContextMenu
                    || w->contextMenuPolicy() == Qt::ActionsContextMenu))
                found.push_back(w);
        return found;
    }
    // A right click on the control (on the first row of a list), as the user opens its menu; the menu shown, or
    // nullptr. The menu stays open: the caller closes it.
    static QMenu* OpenMenuOf(QWidget* Owner)
    {
        QWidget* target = Owner;
        QPoint at = Owner->rect().center();
        if (auto* view = qobject_cast<QAbstractItemView*>(Owner); view && view->model() && view->model()->rowCount()) {
            const QModelIndex first = view->model()->index(0, view->model()->columnCount() > 1 ? 1 : 0);
            at = view->visualRect(first).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        }
        if (auto* area = qobject_cast<QAbstractScrollArea*>(Owner))
            target = area->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // The choices the control's menu offers now (the menu opened and closed again).
    static std::vector<QAction*> ChoicesOf(QWidget* Owner)
    {
        QList<QAction*> actions;
        if (Owner->contextMenuPolicy() == Qt::ActionsContextMenu) {
            actions = Owner->actions();
        } else if (QMenu* menu = OpenMenuOf(Owner)) {
            actions = menu->actions();
            menu->close();
            QApplication::processEvents();
        }
        std::vector<QAction*> found;
        for (QAction* action : actions)
            if (!action->isSeparator() && !action->menu() && action->isVisible() && action->isEnabled())
                found.push_back(action);
        return found;
    }

    // The window as the user sees it: what shows and is enabled, and every value, text, list and page.
    QString WindowState(const std::set<QObject*>& OwnTick = {})
    {
        QStringList parts{Window->windowTitle()};
        // The parameter list the window edits: a value and its mark for the next "Send".
        if (TParameterHolder* holder = Device()->DeviceParameterHolder())
            for (int i = 0; i < holder->Parameters()->Count(); ++i) {
                TParameterItem* item = holder->Parameters()->GetItem(i);
                parts << QStringLiteral("P%1=%2%3")
                             .arg(i)
                             .arg(double(item->Value()))
                             .arg(item->CheckedForDownloadUpload() ? '*' : ' ');
            }
        parts << SweptWindowState(Window, OwnTick);
        return parts.join('\n');
    }
    QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files); }
    static std::set<QWidget*> ShownWindows()
    {
        std::set<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.insert(w);
        return shown;
    }

    // The line rests: idle, or between two rounds of a repeated read.
    bool WaitQuiet()
    {
        return WaitFor([&] {
            const Integer status = Net->GetSystemStatus();
            return (status == sys_stat_IDLE || status == sys_stat_IDLE_BUT_AutoRepeatTimerActive)
                   && Com->ComState() == cst_IDLE;
        });
    }
    // Where the user clicks a button: a check box or a radio button on its box (a click beside its text, on a
    // wide one, does nothing), any other in its middle.
    static QPoint ClickPoint(QAbstractButton* Button)
    {
        QStyleOptionButton option;
        option.initFrom(Button);
        if (qobject_cast<QCheckBox*>(Button))
            return Button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, Button).center();
        if (qobject_cast<QRadioButton*>(Button))
            return Button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, Button).center();
        return Button->rect().center();
    }
    // Triggers one action and records what it did; windows it opened are closed again. A tick (a check box, a
    // checkable action) is no effect of its own: what it changes elsewhere is, and it is unticked afterwards.
    void Trigger(QObject* Control, const std::function<void()>& Do)
    {
        const QString key = KeyOf(Control);
        Done.insert(key);
        TSwept swept{NameOf(Control), View, {}};
        std::set<QObject*> ownTick;
        bool checkable = false;
        if (auto* button = qobject_cast<QAbstractButton*>(Control)) {
            checkable = button->isCheckable();
            ownTick.insert(button);
            if (QToolButton* tool = qobject_cast<QToolButton*>(button); tool && tool->defaultAction())
                Control = tool->defaultAction();
        }
        if (auto* action = qobject_cast<QAction*>(Control)) {
            checkable = checkable || action->isCheckable();
            for (QObject* shown : action->associatedObjects())
                ownTick.insert(shown);
        }
        // A check box that mirrors the action it ticks.
        if (Control == Window->Action_SaveAllParameters())
            ownTick.insert(Window->SaveAllParametersCheckBox());
        // The outcome line starts empty, so that an action that leaves it empty (or empties it) shows as silent.
        QLabel* outcome = Window->OutcomeLine();
        if (outcome)
            outcome->clear();
        const QString state = WindowState(ownTick);
        const std::size_t dialogs = Dialogs.Shown().size();
        const QStringList files = Files();
        const std::set<QWidget*> windows = ShownWindows();
        ClearCommandLogs();
        ASSERT_NO_FATAL_FAILURE(Do());
        QApplication::processEvents();
        // An action may start a repeated read, which rests between its rounds (the repeat timer is the test's).
        EXPECT_TRUE(WaitQuiet()) << key.toStdString();
        QApplication::processEvents();
        if (Dialogs.Shown().size() != dialogs)
            swept.Effects << QStringLiteral("dialog");
        if (!CommandsOf(Sim).empty())
            swept.Effects << QStringLiteral("request");
        if (Files() != files)
            swept.Effects << QStringLiteral("file");
        if (!Open()) {
            swept.Effects << QStringLiteral("window closed");
        } else if (WindowState(ownTick) != state) {
            swept.Effects << QStringLiteral("window changed");
        }
        std::vector<QPointer<QWidget>> opened;
        for (QWidget* w : ShownWindows())
            if (!windows.count(w) && w != Form_) {
                swept.Effects << QStringLiteral("window opened: ") + NameOf(w);
                opened.emplace_back(w);
            }
        swept.SentSilently = swept.Effects.contains(QStringLiteral("request")) && Open()
                             && Dialogs.Shown().size() == dialogs && opened.empty()
                             && (!outcome || outcome->text().isEmpty());
        // Unticked again past any window the tick opened (a read's progress window holds the others); a latching
        // "Get" that repeats its read is pressed again to stop it.
        const bool repeating = Net->AutoRepeatTimerModeAktiv();
        if ((checkable || repeating) && Open()) {
            if (auto* action = qobject_cast<QAction*>(Control))
                action->trigger();
            else
                static_cast<QAbstractButton*>(Control)->click();
            EXPECT_TRUE(WaitIdle()) << key.toStdString();
            QApplication::processEvents();
        }
        EXPECT_FALSE(Net->AutoRepeatTimerModeAktiv()) << key.toStdString();
        for (const QPointer<QWidget>& w : opened)
            if (w && w->isVisible()) {
                w->close();
                QApplication::processEvents();
            }
        if (qEnvironmentVariableIsSet("TAROX_SWEEP_REPORT"))
            std::cout << GetParam().Name << " " << swept.View.toStdString() << " " << key.toStdString() << ": "
                      << swept.Effects.join(", ").toStdString() << std::endl;
        Swept.push_back(swept);
    }
    // Triggers, one at a time, whatever is pressable now and was not yet; the list is looked at again after each
    // as an action may show or enable others. False once the window closed.
    bool SweepShown()
    {
        for (;;) {
            if (!Open())
                return false;
            QObject* next = nullptr;
            for (QAbstractButton* button : PressableButtons())
                if (button != Window->ProfileModeSwitchButton() && !Done.count(KeyOf(button))) {
                    next = button;
                    break;
                }
            if (next) {
                auto* button = static_cast<QAbstractButton*>(next);
                Trigger(button, [button] { QTest::mouseClick(button, Qt::LeftButton, {}, ClickPoint(button)); });
                continue;
            }
            QWidget* owner = nullptr;
            for (QWidget* w : MenuOwners()) {
                for (QAction* action : ChoicesOf(w))
                    if (!Done.count(KeyOf(action))) {
                        next = action;
                        break;
                    }
                if (next) {
                    owner = w;
                    break;
                }
            }
            if (!next)
                return true;
            auto* action = static_cast<QAction*>(next);
            // Chosen from the menu as the user chooses: the menu opens, and the choice closes it.
            Trigger(action, [this, action, owner] {
                if (owner->contextMenuPolicy() == Qt::CustomContextMenu)
                    if (QMenu* menu = OpenMenuOf(owner))
                        menu->close();
                action->trigger();
            });
        }
    }
    // Every tab of the tab controls shown on the page, one after another.
    bool SweepTabs(QWidget* Root)
    {
        if (!SweepShown())
            return false;
        // The outermost tab controls shown in Root; those inside one of their pages are reached through it.
        std::vector<QPointer<QTabWidget>> outermost;
        for (QTabWidget* tabs : Root->findChildren<QTabWidget*>()) {
            if (tabs == Root || !tabs->isVisible() || !tabs->tabBar()->isVisible())
                continue;
            bool inner = false;
            for (QWidget* w = tabs->parentWidget(); w && w != Root; w = w->parentWidget())
                inner = inner || qobject_cast<QTabWidget*>(w);
            if (!inner)
                outermost.emplace_back(tabs);
        }
        for (const QPointer<QTabWidget>& tabs : outermost)
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
                if (!SweepTabs(tabs->currentWidget()))
                    return false;
            }
        return true;
    }
    // Every page of the view, through its node of the navigation tree.
    bool SweepView()
    {
        QTreeWidget* tree = Window->NavigationTree();
        std::vector<QTreeWidgetItem*> nodes;
        std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* Item) {
            nodes.push_back(Item);
            for (int i = 0; i < Item->childCount(); ++i)
                collect(Item->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            collect(tree->topLevelItem(i));
        if (nodes.empty())
            return SweepTabs(Window);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!Open())
                return false;
            // The tree is rebuilt by some actions: the node is found again by its place.
            QTreeWidgetItem* node = nullptr;
            int at = 0;
            std::function<void(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* Item) {
                if (at++ == int(i))
                    node = Item;
                for (int c = 0; c < Item->childCount() && !node; ++c)
                    find(Item->child(c));
            };
            for (int t = 0; t < tree->topLevelItemCount() && !node; ++t)
                find(tree->topLevelItem(t));
            if (!node)
                break;
            tree->setCurrentItem(node);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            if (!SweepTabs(Window))
                return false;
        }
        return true;
    }
    // Both views (where the window has two), until nothing is left; the view switch is swept on the way.
    bool SweepWindow()
    {
        QToolButton* switchButton = Window->ProfileModeSwitchButton();
        for (int view = 0; view < 2; ++view) {
            // The switch names the view it leads to.
            View = switchButton->isVisible() && switchButton->text() == QLatin1String("Advanced")
                       ? QStringLiteral("Basic")
                       : QStringLiteral("Advanced");
            if (!SweepView())
                return false;
            if (!switchButton->isVisible() || !switchButton->isEnabled())
                return true;
            if (SwitchedViews < 2) {
                ++SwitchedViews;
                Trigger(switchButton, [switchButton] { QTest::mouseClick(switchButton, Qt::LeftButton); });
            } else {
                QTest::mouseClick(switchButton, Qt::LeftButton);
                EXPECT_TRUE(WaitIdle());
            }
            if (!Open())
                return false;
        }
        return true;
    }

    TSimHartDevice* Sim = nullptr;
    QPointer<TCustomForm> Form_;
    THARTGenericProfilePrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
    std::set<QString> Done;
    std::vector<TSwept> Swept;
    QString View;
    int SwitchedViews = 0;
};

} // namespace

TEST_P(PrgWindowSweepE2ETest, EveryVisibleActionHasAnEffect)
{
    // The sweep's eye first: the window left alone does not change, so a change seen after an action is its.
    InWindow([&] {
        const QString state = WindowState();
        EXPECT_TRUE(Settle());
        EXPECT_EQ(WindowState(), state);
    });

    bool complete = false;
    for (int opening = 0; opening < 12 && !complete; ++opening)
        InWindow([&] { complete = SweepWindow(); });
    EXPECT_TRUE(complete);

    std::set<QString> listedWithEffect;
    QStringList withoutEffect;
    for (const TSwept& swept : Swept) {
        const auto listed = WithoutVisibleEffect().find(swept.Name);
        if (swept.Effects.isEmpty() && listed == WithoutVisibleEffect().end())
            withoutEffect << swept.View + ": " + swept.Name;
        if (!swept.Effects.isEmpty() && listed != WithoutVisibleEffect().end())
            listedWithEffect.insert(swept.Name);
    }
    EXPECT_TRUE(withoutEffect.isEmpty()) << withoutEffect.join('\n').toStdString();
    // What an action sent to the device, the window tells.
    QStringList silent;
    std::set<QString> listedAsSilentTold;
    for (const TSwept& swept : Swept) {
        const bool listed = SentWithoutOutcome().count(swept.Name) > 0;
        if (swept.SentSilently && !listed)
            silent << swept.View + ": " + swept.Name;
        if (!swept.SentSilently && listed && swept.Effects.contains(QStringLiteral("request")))
            listedAsSilentTold.insert(swept.Name);
    }
    EXPECT_TRUE(silent.isEmpty()) << "sent to the device and told nothing:\n" << silent.join('\n').toStdString();
    EXPECT_TRUE(listedAsSilentTold.empty())
        << QStringList(listedAsSilentTold.begin(), listedAsSilentTold.end()).join('\n').toStdString();
    EXPECT_TRUE(listedWithEffect.empty())
        << QStringList(listedWithEffect.begin(), listedWithEffect.end()).join('\n').toStdString();
    // The sweep reached the pages, and both views where the window has two.
    EXPECT_GE(Swept.size(), 20u);
    const auto inView = [&](const char* View) {
        return std::count_if(Swept.begin(), Swept.end(),
                             [&](const TSwept& s) { return s.View == QLatin1String(View); });
    };
    EXPECT_GT(inView("Advanced"), 10);
    if (GetParam().TwoViews)
        EXPECT_GT(inView("Basic"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Families, PrgWindowSweepE2ETest,
    ::testing::Values(TSweepFamily{"generic", "ln330", 0x000331, false}, TSweepFamily{"ln330", "ln330", 0x000331, true},
                      TSweepFamily{"lp330", "lp330", 0x000332, true}, TSweepFamily{"y310", "y310", 0x000310, true},
                      TSweepFamily{"tm450", "tm450", 0x000451, true}, TSweepFamily{"y320", "y320", 0x000320, true},
                      TSweepFamily{"yk320", "yk320", 0x000321, true}),
    FamilyName);

} // namespace PrgWindowSweepE2ETestFile
