// Windows that keep still, say why a control is greyed and tell each act's outcome, in every language. Through the
// program's own windows against the simulator (the main window on the simulated modem, one device of a family
// detected, the language chosen through the Language menu), every window of the device is swept: the node window,
// the programming window on every page of both its views, the device's other windows as the program makes them,
// and every window an act in one of them opens (a diagram, an editor, a dialog shown modally), each once. The
// windows and their acts are found from the program itself (TActionSweep: the buttons and menu entries a user can
// use now), and each act is done as the user does it. For every act the sweep records
// - the place of every visible control in window coordinates before and after it: none moves unless the window
//   changed its page, its scroll position or its size, and the control acted on never moves;
// - every visible greyed control: it has a reason the user can read, a tooltip of its own or of what holds it that
//   is more than its own caption, in the user's language;
// - the act's outcome: something the user can see (TActionSweep's effects), and the texts it told (its boxes, the
//   window's outcome line) in the user's language.
// Each window and act reached is printed, and each family must reach its floor of windows and acts.
#include "MainWindowE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeokList.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimQelDevice.h"
#include "support/ActionSweep.h"
#include "support/LanguageSweep.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "trends/ui/GenDiagramSettings.h"
#include "transport/ComEngine.h"
#include "DeviceWindowKinds.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace WindowStillSweepE2ETestFile {

namespace {

// The faults the sweep finds that stay, each with why: "<window>|<kind>" (kind "moved", "greyed", "no outcome"), or
// "<window>|<kind>|<words>" for those of its faults that hold the words. Each fault an entry covers is printed when
// it is met.
const std::map<QString, QString>& KnownGaps()
{
    static const QString trend = QStringLiteral("the trend windows are mended in their own share");
    static const QString notYet = QStringLiteral("greyed by the window's state without a tooltip: not mended yet");
    static const std::map<QString, QString> gaps{
        {QStringLiteral("TGenericMeasWFormGenGraphic|moved"),
         QStringLiteral("the measuring window's device info box pushes its own check box: the measuring windows are "
                        "mended in their own share")},
        {QStringLiteral("Programming window|moved|by \"P3"),
         QStringLiteral("the Y320's error mask page: a change mark beside one mask widens its column and pushes the "
                        "other's bits aside: not mended yet")},
        {QStringLiteral("Programming window|moved|by \"ErrorMask"),
         QStringLiteral("the Y320's error mask page, as above: not mended yet")},
        {QStringLiteral("Programming window|greyed"),
         QStringLiteral("the pages grey fields and buttons by the user level, by what was read and by what is ticked, "
                        "without a tooltip: not mended yet")},
        {QStringLiteral("THARTGenTrendWindow|greyed"), trend},
        {QStringLiteral("THARTGenTrendWindow|no outcome"), trend},
        {QStringLiteral("THARTQelGenTrendWindow|greyed"), trend},
        {QStringLiteral("THARTQelGenTrendWindow|no outcome"), trend},
        {QStringLiteral("THARTQelY310TrendWindow|greyed"), trend},
        {QStringLiteral("THARTQelY310TrendWindow|no outcome"), trend},
        {QStringLiteral("THARTQelY320TrendWindow|greyed"), trend},
        {QStringLiteral("THARTQelY320TrendWindow|no outcome"), trend},
        {QStringLiteral("TArchiveSettingsForm|greyed"), trend},
        {QStringLiteral("TRecordingSettingsForm|greyed"),
         QStringLiteral("the recording settings grey their fields while a recording runs, without a tooltip: the "
                        "recording is mended in its own share")},
        {QStringLiteral("OscilloscopeForm|greyed"), notYet},
        {QStringLiteral("OscilloscopeForm|no outcome"),
         QStringLiteral("the oscilloscope's Refresh, repeated read and cursor show with the next picture the device "
                        "sends, which the simulated TM450 sends alike: not mended yet")},
        {QStringLiteral("QelTM450MarkersForm|greyed"), notYet},
        {QStringLiteral("TQelGenDeviceStatusANDErrorForm|greyed"), notYet},
        {QStringLiteral("TQelTM450DeviceStatusANDErrorForm|greyed"), notYet},
        {QStringLiteral("TQelGenDeviceStatusANDErrorForm|no outcome"),
         QStringLiteral("the status window's Refresh reads the same bits again and says nothing: acts without an "
                        "outcome are mended in their own share")},
        {QStringLiteral("TQelTM450DeviceStatusANDErrorForm|no outcome"),
         QStringLiteral("as the status window's above")},
        {QStringLiteral("Y320EchoListMapWForm|greyed"), notYet},
        {QStringLiteral("Y320EchoListMapWForm|no outcome|Refresh"),
         QStringLiteral("the echo diagram's Refresh reads the same echoes again and says nothing: acts without an "
                        "outcome are mended in their own share")},
        {QStringLiteral("TGenDiagramSettingsForm|greyed"), notYet},
        {QStringLiteral("HangTerjedeseSelectForm|greyed"), notYet},
        {QStringLiteral("Node window|no outcome|Clear all device counters"),
         QStringLiteral("the counters may stand at nought when the sweep clears them")},
        {QStringLiteral("Node window|no outcome|Close all measure window"),
         QStringLiteral("a measuring window may not be open when the sweep closes them")},
    };
    return gaps;
}

// The acts that show no effect against the simulator, by name, with the reason.
const std::map<QString, QString>& WithoutEffect()
{
    static const std::map<QString, QString> list{
        {QStringLiteral("Reset All User Parameters"),
         QStringLiteral("chooses what \"Reset Selected Device Parameters\" resets; read when that is pressed")},
        {QStringLiteral("Auto refresh On"),
         QStringLiteral("chooses whether the window reads the device again after a successful reset; read then")},
        {QStringLiteral("SaveFullDiagnosticCheckBox"),
         QStringLiteral("read by the echo list's \"Save\" only; it shows in the next saved file")},
        {QStringLiteral("SaveAllParametersCheckBox"),
         QStringLiteral("read by \"Save to file...\" only; it shows in the next saved file")},
        {QStringLiteral("VMT_TableListView menu: Renumbering"),
         QStringLiteral("numbers the rows again; the list is kept numbered after every change, so nothing changes")},
        {QStringLiteral("TitleFontColorBox"),
         QStringLiteral("opens the system's colour dialog, which the sweep leaves as the user leaves it")},
        {QStringLiteral("EchoMapChart menu: Auto Refresh On"),
         QStringLiteral("starts the echo map's repeated read, which shows with its next round")},
        {QStringLiteral("HidePass"), QStringLiteral("shows or hides the typed password's letters, the same text")},
        {QStringLiteral("ListViewComLog menu: Copy"), QStringLiteral("copies the log's lines to the clipboard")},
        {QStringLiteral("AttachUnitCheckBox"), QStringLiteral("read when the archive's settings are taken with OK")},
        {QStringLiteral("ClearFixCurrentGomb"),
         QStringLiteral("the loop current is not fixed when the sweep clears it; the loop current's outcomes are "
                        "mended in their own share")},
        {QStringLiteral("ParameterListView menu: Set to last value"),
         QStringLiteral("sets the chosen row to the value last read, which it holds in the sweep")},
        {QStringLiteral("Chart menu: Clear Diagram"),
         QStringLiteral("the markers' chart holds no records when the sweep clears it")},
        {QStringLiteral("EditHexadecimalModeCheckBox"),
         QStringLiteral("shows the next number typed in hexadecimal")},
        {QStringLiteral("EchoListMapChart menu: File Operations > Save full diagnostic"),
         QStringLiteral("read by the echo list's \"Save\" only; it shows in the next saved file")},
        {QStringLiteral("AutoScrollGomb"),
         QStringLiteral("switches the following of the newest record on: it shows when the next record comes")},
    };
    return list;
}

struct TStillCase
{
    const char* Family;
    const char* Language; // the item of the Language menu
    const char* Code;
    // What the sweep must reach: windows swept, and acts done in all of them.
    int WindowsAtLeast;
    int ActsAtLeast;
};

void PrintTo(const TStillCase& Case, std::ostream* Out)
{
    *Out << Case.Family << ' ' << Case.Code;
}

// A control the user works: a button, a list, a field, a slider, a view, a tab.
bool IsControl(const QWidget* W)
{
    return qobject_cast<const QAbstractButton*>(W) || qobject_cast<const QComboBox*>(W)
           || qobject_cast<const QLineEdit*>(W) || qobject_cast<const QAbstractSpinBox*>(W)
           || (qobject_cast<const QAbstractSlider*>(W) && !qobject_cast<const QScrollBar*>(W))
           || qobject_cast<const QAbstractItemView*>(W) || qobject_cast<const QTabBar*>(W)
           || qobject_cast<const QTextEdit*>(W) || qobject_cast<const QPlainTextEdit*>(W);
}

// The control is one of its own to the user: not the inner part of another (a spin box's line, a list's header or
// its editor, a combo box's line).
bool IsOwnControl(const QWidget* W, const QWidget* Window)
{
    for (const QWidget* p = W->parentWidget(); p && p != Window; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p))
            return false;
    return W->objectName() != QLatin1String("qt_toolbar_ext_button");
}

bool OfWindow(const QWidget* W, const QWidget* Window)
{
    return W->window() == Window->window() && Window->isAncestorOf(W);
}

// The controls shown in Window now.
std::vector<QWidget*> ShownControls(QWidget* Window)
{
    std::vector<QWidget*> found;
    for (QWidget* w : Window->findChildren<QWidget*>())
        if (OfWindow(w, Window) && w->isVisible() && IsControl(w) && IsOwnControl(w, Window))
            found.push_back(w);
    return found;
}

// A control's caption, without the mark of its key.
QString CaptionOf(const QWidget* W)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(W))
        return button->text().remove(QLatin1Char('&')).trimmed();
    return {};
}

// The reason a greyed control gives: its tooltip, else the nearest one of what holds it.
QString GreyedReason(const QWidget* W, const QWidget* Window)
{
    for (const QWidget* w = W; w; w = w->parentWidget()) {
        if (!w->toolTip().trimmed().isEmpty())
            return w->toolTip().trimmed();
        if (w == Window)
            break;
    }
    return {};
}

// Where the controls stand in the window, and what, when it changes, moves them because the user asked: the
// window's size, the page each page stack shows, and the scroll positions.
struct TPlaces
{
    QSize WindowSize;
    QString Pages;
    // The panels and controls shown (not the lines of text, which must keep their room).
    std::set<QWidget*> Shown;
    std::map<QWidget*, std::pair<QPointer<QWidget>, QRect>> Controls;
};

TPlaces PlacesOf(QWidget* Window)
{
    TPlaces places;
    places.WindowSize = Window->size();
    QStringList pages;
    for (QStackedWidget* stack : Window->findChildren<QStackedWidget*>())
        if (OfWindow(stack, Window) && stack->isVisible())
            pages << SweepNameOf(stack) + QLatin1Char('=') + QString::number(stack->currentIndex());
    for (QScrollBar* bar : Window->findChildren<QScrollBar*>())
        if (OfWindow(bar, Window) && bar->isVisible())
            pages << QString::number(bar->value());
    places.Pages = pages.join(QLatin1Char(' '));
    for (QWidget* w : Window->findChildren<QWidget*>())
        if (OfWindow(w, Window) && w->isVisible() && !qobject_cast<QLabel*>(w))
            places.Shown.insert(w);
    for (QWidget* w : ShownControls(Window))
        places.Controls[w] = {QPointer<QWidget>(w), QRect(w->mapTo(Window, QPoint(0, 0)), w->size())};
    return places;
}

QString RectText(const QRect& R)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
}

// The checks the sweep makes around every act, and what they found.
class TStillChecks
{
public:
    TStillChecks(TScriptedDialogs& Dialogs, TLanguageSweep& Language) : FDialogs(Dialogs), FLanguage(Language) {}

    void Before(QWidget* Window, QObject* Control)
    {
        FActs.push_back({PlacesOf(Window), qobject_cast<QWidget*>(Control), FDialogs.Shown().size()});
    }

    void After(QWidget* Window, const QString& Label, const TSweptAction& Swept)
    {
        if (FActs.empty())
            return;
        const TAct act = FActs.back();
        FActs.pop_back();
        ++FActCount;
        std::cout << "  " << Label.toStdString() << ": " << Swept.Name.toStdString() << " -> "
                  << Swept.Effects.join(QStringLiteral(", ")).toStdString() << std::endl;
        const QString where = Label + QStringLiteral(": ") + Swept.Name;
        // What the act told, in the user's language.
        for (std::size_t i = act.Dialogs; i < FDialogs.Shown().size(); ++i)
            if (FDialogs.Shown()[i].Kind == sdkMessage)
                FLanguage.Check(FDialogs.Shown()[i].Msg, where + QStringLiteral(" (its box)"));
        if (!Window || !Window->isVisible())
            return;
        for (QLabel* line : Window->findChildren<QLabel*>())
            if (OfWindow(line, Window) && line->isVisible() && line->objectName().contains(QLatin1String("OutcomeLine")))
                FLanguage.Check(line->text(), where + QStringLiteral(" (the window's line)"));
        if (auto* form = dynamic_cast<TCustomForm*>(Window); form && form->Modal() && form->ModalResult() != mrNone)
            FEndedDialogs.insert(where + QStringLiteral(" shows no effect"));
        Moves(Window, Label, Swept.Name, act);
        Greyed(Window, Label);
    }

    // Every visible greyed control of the window has a reason in the user's language: a tooltip that is more than
    // its caption, and more than what it says while it is usable (its hint). Judged at the end (Finish), when the
    // control was seen usable too.
    void Greyed(QWidget* Window, const QString& Label)
    {
        for (QWidget* w : ShownControls(Window)) {
            const QString name = Label + QStringLiteral(": ") + SweepNameOf(w);
            const QString reason = GreyedReason(w, Window);
            if (w->isEnabled()) {
                FUsableTips[name].insert(reason);
                continue;
            }
            TGreyed& greyed = FGreyed[name];
            greyed.Window = Label;
            greyed.Control = SweepNameOf(w);
            greyed.Caption = CaptionOf(w);
            if (greyed.Reasons.insert(reason).second && !reason.isEmpty())
                FLanguage.Check(reason, name + QStringLiteral(" (the reason it is greyed)"));
        }
    }
    void Finish()
    {
        for (const auto& [name, greyed] : FGreyed)
            for (const QString& reason : greyed.Reasons) {
                const auto fault = [&](const QString& What) { Fault(greyed.Window, greyed.Control, QStringLiteral("greyed"), What); };
                if (reason.isEmpty())
                    fault(QStringLiteral("greyed without a reason"));
                else if (reason == greyed.Caption)
                    fault(QStringLiteral("greyed, and its tooltip is only its caption"));
                else if (FUsableTips.count(name) && FUsableTips.at(name).count(reason))
                    fault(QStringLiteral("greyed, and its tooltip \"%1\" is the one it has when usable").arg(reason));
            }
    }

    // A fault of a control or an act in a window, once each: one of a known gap is printed instead.
    void Fault(const QString& Window, const QString& Name, const QString& Kind, const QString& What)
    {
        const QString line = Window + QStringLiteral(": ") + Name + QStringLiteral(": ") + What;
        for (const auto& [key, why] : KnownGaps()) {
            const QStringList parts = key.split(QLatin1Char('|'));
            if (parts[0] != Window || parts[1] != Kind || (parts.size() > 2 && !line.contains(parts[2])))
                continue;
            if (FGapsMet.insert(line).second)
                std::cout << "known gap: " << line.toStdString() << " (" << why.toStdString() << ")" << std::endl;
            return;
        }
        if (FFaultNames.insert(line).second)
            FFaults << line;
    }
    // An act whose dialog it ended: the dialog closes once the sweep has looked, which is its outcome.
    const std::set<QString>& EndedDialogs() const { return FEndedDialogs; }

    const QStringList& Faults() const { return FFaults; }
    const std::set<QString>& GapsMet() const { return FGapsMet; }
    int ActCount() const { return FActCount; }

private:
    struct TGreyed
    {
        QString Window;
        QString Control;
        QString Caption;
        std::set<QString> Reasons;
    };
    std::map<QString, TGreyed> FGreyed;
    std::map<QString, std::set<QString>> FUsableTips;
    struct TAct
    {
        TPlaces Places;
        QPointer<QWidget> Control;
        std::size_t Dialogs;
    };

    void Moves(QWidget* Window, const QString& Label, const QString& Act, const TAct& Before)
    {
        const TPlaces after = PlacesOf(Window);
        // A new page, scroll position or size, or a control shown or hidden (a panel the user asked for), moves what
        // the window shows, as the user asked; the control acted on stays.
        const bool asked = after.WindowSize != Before.Places.WindowSize || after.Pages != Before.Places.Pages
                           || after.Shown != Before.Places.Shown;
        for (const auto& [widget, place] : Before.Places.Controls) {
            const auto now = after.Controls.find(widget);
            if (!place.first || now == after.Controls.end() || now->second.first != place.first)
                continue;
            const bool acted = widget == Before.Control;
            if (asked && !acted)
                continue;
            if (now->second.second.topLeft() != place.second.topLeft())
                Fault(Label, SweepNameOf(widget), QStringLiteral("moved"),
                      QStringLiteral("moved from %1 to %2 by \"%3\"")
                          .arg(RectText(place.second), RectText(now->second.second), Act));
        }
    }

    TScriptedDialogs& FDialogs;
    TLanguageSweep& FLanguage;
    std::vector<TAct> FActs;
    int FActCount = 0;
    QStringList FFaults;
    std::set<QString> FFaultNames;
    std::set<QString> FGapsMet;
    std::set<QString> FEndedDialogs;
};

// The main window on the simulated modem, one device of a family detected, the language chosen as the user chooses
// it; the sweep's checks and its way through the windows.
class TStillFixture : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterTheProgramsDeviceWindows();
        // The system's colour dialog, which the dialog service does not answer, is left as the user leaves it.
        KeptColorDialog = TDiagramColorBox::ColorDialog;
        TDiagramColorBox::ColorDialog = [](QWidget*, TColor&) { return false; };
    }

    void TearDown() override
    {
        TDiagramColorBox::ColorDialog = KeptColorDialog;
        Window.reset();
        Host.Stop();
    }

    void Start(const char* Family, const char* LanguageItem = "English", const char* Code = "en")
    {
        Sim = CreateSimHartDevice(QString::fromLatin1(Family), 1, 0x000301);
        ASSERT_NE(Sim, nullptr) << Family;
        // A linearisation table to read into the windows' lists.
        if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim.get()); qel && qel->Linearisation().Pairs.empty())
            qel->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}, {3.0F, 30.0F}};
        Line.Attach(Sim.get());
        Modem.AttachHartModel(&Line);
        Host.SetModel(&Modem);
        Host.Start();
        Port = Host.PortPath();
        TMainFormStartOptions options = SimulatorMainFormOptions(Dir, Dir.filePath("settings.ini"), {Port});
        // The program's own translations.
        options.TranslationsFolder.clear();
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        SetQuickScanDefaults(Window.get(), 1, 1);
        Window->show();
        QAction* language = nullptr;
        for (QAction* item : Window->LanguageMenu()->actions())
            if (item->text() == QLatin1String(LanguageItem))
                language = item;
        ASSERT_NE(language, nullptr) << LanguageItem;
        language->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        Language.SetLanguage(QString::fromLatin1(Code));
        AnswerAddNetworkWithPort(Dialogs, Window.get(), Port, WaitFor);
        ASSERT_TRUE(Window->AddNetwork());
        ASSERT_NE(Node(), nullptr);
        Node()->Action(QStringLiteral("Action_DeviceDetecting"))->trigger();
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
        ASSERT_EQ(Node()->RowCount(), 1);
        Node()->SelectRow(0);
        QApplication::processEvents();
    }

    TNodeListForm* Node() const { return Window->GetNodeItem(0)->FNodeForm; }
    QAction* A(const char* Name) const { return Node()->Action(QString::fromLatin1(Name)); }
    // The tool bar's button of the node window's action.
    QWidget* ToolBarButtonOf(const char* Name) const
    {
        QAction* action = A(Name);
        for (QObject* o : action->associatedObjects())
            if (auto* button = qobject_cast<QAbstractButton*>(o))
                return button;
        return nullptr;
    }
    THARTNetwork* Net() const { return Node()->HartNetwork(); }
    TDev_HartGeneric* Device() const { return dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(0)); }
    bool Idle() const
    {
        return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
               && Net()->ComEngine()->ComState() == cst_IDLE && Node()->isEnabled();
    }
    // The line rests: idle, between two rounds of a repeated read, or polling.
    bool Quiet() const
    {
        const Integer status = Net()->GetSystemStatus();
        return !Net()->GetDetectingIsProgress()
               && (Net()->GetPollingStateIsProgress()
                   || ((status == sys_stat_IDLE || status == sys_stat_IDLE_BUT_AutoRepeatTimerActive)
                       && Net()->ComEngine()->ComState() == cst_IDLE));
    }

    // The sweep with the checks around every act; a window an act opens is swept once, inside that act.
    std::unique_ptr<TActionSweep> NewSweep()
    {
        auto sweep = std::make_unique<TActionSweep>(Dialogs, Files.path());
        TActionSweep* s = sweep.get();
        s->WaitQuiet = [this] { return WaitFor([this] { return Quiet(); }); };
        s->BeforeAct = [this](QWidget* W, QObject* Control, const QString&) {
            Checks.Before(W, Control);
            ShownBefore.push_back(ShownTopLevelWindows());
        };
        s->AfterAct = [this, s](QWidget* W, QObject*, const TSweptAction& Swept) {
            Checks.After(W, Swept.Window, Swept);
            const std::set<QWidget*> before = ShownBefore.back();
            ShownBefore.pop_back();
            for (QWidget* shown : ShownTopLevelWindows())
                if (!before.count(shown) && !qobject_cast<QMenu*>(shown))
                    SweepOnce(*s, shown, Swept.Window + QStringLiteral(" > ") + Swept.Name);
        };
        s->OnModal = [this, s](TCustomForm* Form) {
            // The network's own settings are left as they are: the node window's sweep cancels them.
            if (dynamic_cast<TAddNetworkForm*>(Form) || Depth > 2)
                return mrCancel;
            EXPECT_TRUE(WaitFor([this] { return Quiet(); }));
            SweepOnce(*s, Form, QStringLiteral("dialog ") + Form->ClassName());
            return mrCancel;
        };
        return sweep;
    }

    // Sweeps a window once (by its name): another opening of the same window is not swept again.
    void SweepOnce(TActionSweep& Sweep, QWidget* W, const QString& Label)
    {
        const QString name = SweepNameOf(W);
        if (!SweptWindows.insert(name).second || Depth > 2)
            return;
        std::cout << "window: " << name.toStdString() << " (opened by " << Label.toStdString() << ")" << std::endl;
        ++Depth;
        QApplication::processEvents();
        Checks.Greyed(W, name);
        Sweep.Sweep(W, name);
        --Depth;
    }

    // Every page of the window: each node of a navigation tree and each tab of its tab controls, swept in turn.
    // False once the window closed.
    bool SweepPages(TActionSweep& Sweep, QWidget* W, const QString& Label)
    {
        const QPointer<QWidget> window(W);
        if (!Sweep.Sweep(W, Label))
            return false;
        std::vector<QPointer<QTabWidget>> tabs;
        for (QTabWidget* t : W->findChildren<QTabWidget*>())
            if (OfWindow(t, W))
                tabs.emplace_back(t);
        for (const QPointer<QTabWidget>& t : tabs)
            for (int i = 0; t && window && window->isVisible() && i < t->count(); ++i) {
                if (!t->isTabEnabled(i) || !t->isTabVisible(i))
                    continue;
                ShowPageOf(t->widget(i));
                t->setCurrentIndex(i);
                EXPECT_TRUE(WaitFor([this] { return Quiet(); }));
                QApplication::processEvents();
                if (!t->isVisible())
                    continue;
                Checks.Greyed(W, Label);
                if (!Sweep.Sweep(W, Label))
                    return false;
            }
        return window && window->isVisible();
    }

    // The programming window on every node of its navigation tree; false once it closed.
    bool SweepProgrammingWindow(TActionSweep& Sweep, THARTGenericPrgWForm* W)
    {
        const QPointer<QWidget> window(W);
        const QString label = QStringLiteral("Programming window");
        SweptWindows.insert(SweepNameOf(W));
        for (int node = 0;; ++node) {
            if (!window || !window->isVisible())
                return false;
            QTreeWidget* tree = W->NavigationTree();
            std::vector<QTreeWidgetItem*> nodes;
            std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* Item) {
                nodes.push_back(Item);
                for (int c = 0; c < Item->childCount(); ++c)
                    collect(Item->child(c));
            };
            for (int t = 0; tree && t < tree->topLevelItemCount(); ++t)
                collect(tree->topLevelItem(t));
            if (node >= int(nodes.size()))
                return node > 0 || SweepPages(Sweep, W, label);
            tree->setCurrentItem(nodes[std::size_t(node)]);
            EXPECT_TRUE(WaitFor([this] { return Quiet(); }));
            QApplication::processEvents();
            Checks.Greyed(W, label);
            if (!SweepPages(Sweep, W, label))
                return false;
        }
    }

    // The programming window opened as the user opens it ("Device Settings"), swept until every act was done; it is
    // opened again when an act closed it.
    void SweepTheProgrammingWindow(TActionSweep& Sweep)
    {
        bool complete = false;
        for (int opening = 0; opening < 8 && !complete; ++opening) {
            bool shown = false;
            Dialogs.AnswerModal([&](TCustomForm* Form) {
                shown = true;
                const QPointer<TCustomForm> form(Form);
                auto* prg = dynamic_cast<THARTGenericPrgWForm*>(Form);
                EXPECT_NE(prg, nullptr) << Form->ClassName().toStdString();
                if (!prg)
                    return mrCancel;
                prg->resize(1000, 720);
                EXPECT_TRUE(WaitFor([this] { return Quiet(); }));
                QApplication::processEvents();
                ++Depth;
                complete = SweepProgrammingWindow(Sweep, prg);
                --Depth;
                return form && form->isVisible() ? mrCancel : mrNone;
            });
            QAction* settings = Node()->Action(QStringLiteral("Action_DeviceSettings"));
            Node()->SelectRow(0);
            ASSERT_TRUE(WaitFor([&] { return settings->isEnabled(); }));
            settings->trigger();
            ASSERT_TRUE(shown);
            ASSERT_TRUE(WaitFor([this] { return Idle(); }));
        }
        EXPECT_TRUE(complete) << "the programming window closed under the sweep at every opening";
    }

    QTemporaryDir Dir;
    QTemporaryDir Files;
    std::unique_ptr<TSimHartDevice> Sim;
    TSimHartNetwork Line;
    TSimMUT847Modem Modem;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
    TLanguageSweep Language{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations")};
    TStillChecks Checks{Dialogs, Language};
    std::vector<std::set<QWidget*>> ShownBefore;
    std::function<bool(QWidget*, TColor&)> KeptColorDialog;
    std::set<QString> SweptWindows;
    int Depth = 0;
};

class WindowStillSweepE2ETest : public TStillFixture, public ::testing::WithParamInterface<TStillCase>
{};

} // namespace

TEST_P(WindowStillSweepE2ETest, ControlsKeepStillGreyedOnesSayWhyAndEveryActTellsItsOutcome)
{
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().Family, GetParam().Language, GetParam().Code));
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    // "Disconnect" would leave the device out of reach for the windows after it.
    sweep->LeftAlone = {QStringLiteral("Action_Disconnect"), QStringLiteral("DeviceListView menu: Disconnect")};

    // The programming window first, on every page of both its views, and what its acts open.
    std::cout << "window: Programming window" << std::endl;
    ASSERT_NO_FATAL_FAILURE(SweepTheProgrammingWindow(*sweep));

    // The device's other windows, as the program makes them.
    const TDevWindowFactory* factory = FindDevWindowFactory(Device()->GetClassName());
    ASSERT_NE(factory, nullptr) << Device()->GetClassName().toStdString();
    for (const TDeviceWindowKind& kind : DeviceWindowKinds()) {
        if (kind.OpenedElsewhere || !kind.Made(*factory, Device()))
            continue;
        const QString label = QString::fromLatin1(kind.Name) + QStringLiteral(" window");
        if (kind.ShowModal) {
            Dialogs.AnswerModal([&](TCustomForm* Form) {
                EXPECT_TRUE(WaitFor([this] { return Quiet(); }));
                SweepOnce(*sweep, Form, label);
                return mrCancel;
            });
            kind.Open(Device());
        } else {
            const std::set<QWidget*> before = ShownTopLevelWindows();
            kind.Open(Device());
            ASSERT_TRUE(WaitFor([this] { return Quiet(); }));
            for (QWidget* shown : ShownTopLevelWindows())
                if (!before.count(shown)) {
                    shown->resize(std::max(shown->width(), 900), std::max(shown->height(), 600));
                    SweepOnce(*sweep, shown, label);
                    shown->close();
                    QApplication::processEvents();
                }
        }
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
    }

    // The node window last: its polling opens the measuring window, whose acts are swept as it opens.
    std::cout << "window: Node window" << std::endl;
    SweptWindows.insert(SweepNameOf(Node()));
    Checks.Greyed(Node(), QStringLiteral("Node window"));
    sweep->Sweep(Node(), QStringLiteral("Node window"));
    ASSERT_TRUE(WaitFor([this] { return Quiet(); }));

    Checks.Finish();
    QStringList faults = Checks.Faults();
    // An act with nothing to see, unless it ended its dialog. The acts are the same in every language; their
    // effects are judged in English, where the sweep's own steps (the zoom before a zoom out) and the list of acts
    // without an effect name them.
    for (const QString& fault : GetParam().Code == QLatin1String("en") ? sweep->Faults(WithoutEffect()) : QStringList()) {
        if (Checks.EndedDialogs().count(fault))
            continue;
        const QString window = fault.section(QStringLiteral(": "), 0, 0);
        Checks.Fault(window, fault.section(QStringLiteral(": "), 1), QStringLiteral("no outcome"), QString());
    }
    faults = Checks.Faults();
    faults << Language.Faults();
    std::cout << GetParam().Family << " " << GetParam().Code << ": " << SweptWindows.size() << " windows, "
              << Checks.ActCount() << " acts" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(int(SweptWindows.size()), GetParam().WindowsAtLeast);
    EXPECT_GE(Checks.ActCount(), GetParam().ActsAtLeast);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WindowStillSweepE2ETest,
    ::testing::Values(TStillCase{"ln330", "English", "en", 12, 150}, TStillCase{"ln330", "Deutsch", "de", 12, 150},
                      TStillCase{"ln330", "Magyar", "hu", 12, 150}, TStillCase{"lp330", "English", "en", 12, 150},
                      TStillCase{"lp330", "Deutsch", "de", 12, 150}, TStillCase{"lp330", "Magyar", "hu", 12, 150},
                      TStillCase{"y310", "English", "en", 12, 150}, TStillCase{"y310", "Deutsch", "de", 12, 150},
                      TStillCase{"y310", "Magyar", "hu", 12, 150}, TStillCase{"tm450", "English", "en", 14, 175},
                      TStillCase{"tm450", "Deutsch", "de", 14, 175}, TStillCase{"tm450", "Magyar", "hu", 14, 175},
                      TStillCase{"y320", "English", "en", 13, 205}, TStillCase{"y320", "Deutsch", "de", 13, 205},
                      TStillCase{"y320", "Magyar", "hu", 13, 205}, TStillCase{"yk320", "English", "en", 13, 205},
                      TStillCase{"yk320", "Deutsch", "de", 13, 205}, TStillCase{"yk320", "Magyar", "hu", 13, 205}),
    [](const ::testing::TestParamInfo<TStillCase>& Info) {
        return std::string(Info.param.Family) + "_" + Info.param.Code;
    });

// ---------------------------------------------------------------------------------------------------------
// Greyed actions of the node window say why, and a double click that opens nothing says why on the line

class NodeGreyedReasonsE2ETest : public TStillFixture
{
protected:
    // The modem's port goes, and its box is answered as the user answers it.
    void LoseThePort()
    {
        TScriptedDialogs::TAnswersOfOthers answers;
        answers.Message = [](const TMessageDlgRequest&) { return mrOk; };
        Dialogs.AnswerOthersWith(std::move(answers));
        Host.Vanish();
        ASSERT_TRUE(WaitFor([this] {
            return Node()->IsFormDisabledAtModemError() && !Node()->PortLossBoxPending() && Quiet();
        }));
        QApplication::processEvents();
    }
    void ChooseLanguage(const char* Item)
    {
        QAction* language = nullptr;
        for (QAction* item : Window->LanguageMenu()->actions())
            if (item->text() == QLatin1String(Item))
                language = item;
        ASSERT_NE(language, nullptr) << Item;
        language->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }
};

// After the port is lost, "Device Settings" is greyed and its button says why, in each language the user chooses
// (it said only "Remote Programming", while a double click on the same row explained); back in English it says so
// in English again.
TEST_F(NodeGreyedReasonsE2ETest, DeviceSettingsGreyedAfterALossSaysThePortIsLost)
{
    ASSERT_NO_FATAL_FAILURE(Start("ln330"));
    QWidget* button = ToolBarButtonOf("Action_DeviceSettings");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "Remote Programming");
    ASSERT_NO_FATAL_FAILURE(LoseThePort());
    ASSERT_FALSE(button->isEnabled());
    const QString english = QStringLiteral("Remote Programming\nNot while the communication port %1 is lost: once the "
                                           "modem is back, \"Connect\" opens the port again.")
                                .arg(Port);
    EXPECT_EQ(button->toolTip(), english);
    for (const char* item : {"Deutsch", "Magyar"}) {
        ChooseLanguage(item);
        const QString said = button->toolTip();
        EXPECT_TRUE(said.contains(Port) && said.contains(QLatin1Char('\n'))) << item << ": " << said.toStdString();
        EXPECT_NE(said.section(QLatin1Char('\n'), 1), english.section(QLatin1Char('\n'), 1)) << item;
        EXPECT_NE(said.section(QLatin1Char('\n'), 0, 0), "Remote Programming") << item;
    }
    ChooseLanguage("English");
    EXPECT_EQ(button->toolTip(), english);
}

// While a programming window is open the node window is held: "Node Settings" is greyed and says why, also once
// the port is lost under the window (the loss enabled it, and a click on it did nothing). When the window closes
// it is usable again, and "Device Settings" says the port is lost.
TEST_F(NodeGreyedReasonsE2ETest, NodeSettingsGreyedWhileAProgrammingWindowIsOpenSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(Start("ln330"));
    QWidget* nodeSettings = ToolBarButtonOf("Action_NodeSettings");
    ASSERT_NE(nodeSettings, nullptr);
    const QString why = QStringLiteral("Node Settings\nNot while a device's programming window is open: close that "
                                       "window first.");
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm*) {
        shown = true;
        EXPECT_TRUE(WaitFor([this] { return Quiet(); }));
        QApplication::processEvents();
        EXPECT_FALSE(nodeSettings->isEnabled());
        EXPECT_EQ(nodeSettings->toolTip(), why);
        EXPECT_NO_FATAL_FAILURE(LoseThePort());
        for (const char* name : {"Action_NodeSettings", "Action_DeviceSettings", "Action_DeviceDetecting",
                                 "Action_PollingStartStop"}) {
            EXPECT_FALSE(A(name)->isEnabled()) << name << " is enabled under the programming window";
            EXPECT_TRUE(ToolBarButtonOf(name)->toolTip().endsWith(why.section(QLatin1Char('\n'), 1)))
                << name << ": " << ToolBarButtonOf(name)->toolTip().toStdString();
        }
        return mrCancel;
    });
    A("Action_DeviceSettings")->trigger();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(WaitFor([this] { return Quiet(); }));
    QApplication::processEvents();
    EXPECT_TRUE(nodeSettings->isEnabled());
    EXPECT_EQ(nodeSettings->toolTip(), "Node Settings");
    EXPECT_FALSE(A("Action_DeviceSettings")->isEnabled());
    EXPECT_TRUE(ToolBarButtonOf("Action_DeviceSettings")->toolTip().contains(QStringLiteral("is lost")));
}

// A double click on a device's row while polling runs opens nothing: the window's line says why (it said nothing).
TEST_F(NodeGreyedReasonsE2ETest, ADoubleClickWhilePollingSaysWhyOnTheLine)
{
    ASSERT_NO_FATAL_FAILURE(Start("ln330"));
    QTreeWidget* list = Node()->DeviceListView();
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    // Polling has opened the port, and the line said so.
    ASSERT_TRUE(WaitFor([this] {
        return Net()->GetPollingStateIsProgress() && Node()->StatusPanel(0)->text().endsWith(QLatin1String("Opened."));
    }));
    const std::size_t dialogs = Dialogs.Shown().size();
    // On the row's tag, which no in-place edit takes.
    const QPoint at = list->visualRect(list->model()->index(0, nlc_Tag)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(Node()->StatusPanel(0)->text(),
              "The device's window does not open while polling runs: stop \"Polling\" first.");
    EXPECT_EQ(Dialogs.Shown().size(), dialogs) << "a window opened while polling runs";
    A("Action_PollingStartStop")->trigger();
    EXPECT_TRUE(WaitFor([this] { return Idle(); }));
}

} // namespace WindowStillSweepE2ETestFile
