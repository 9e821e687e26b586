// The profile layer of the programming windows: the Basic view over its own page control beside the Advanced
// view of the ordinary pages, the node each view comes back to, the caption's mode suffix, Ctrl+Shift+F10 and
// the user level it unlocks, the load-from-file bracket, and the file commands, which only a device object
// that keeps settings files offers.
#include "progwindows/HARTGenericProfilePrgWindowForms.h"

#include "drivers/DevGeneric.h"
#include "foundation/DeviceIdentData.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "parameters/parametercontener.h"
#include "progwindows/UserSecurityLevelUnlockForms.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include "support/QStringPrinter.h"

// The file's own names, apart from those of the files compiled with it.
namespace HARTGenericProfilePrgWindowTestFile {

// Readable QString values in failure messages.
namespace {

// A family window in miniature: Basic pages of its own and counters on the layer's hooks.
class TProfileTestWindow : public THARTGenericProfilePrgWForm
{
public:
    // The order of the pages matters to the tests. The page tagged -1 takes tab index 2 but gets
    // no node, so "Application" is tab 1 and node 2, while "Outputs" is tab 3 and also node 3.
    // Code that worked out a node as tab index plus one would pass for the first two pages and
    // fail for the last.
    explicit TProfileTestWindow(TComponent* AOwner) : THARTGenericProfilePrgWForm(AOwner, nullptr)
    {
        AddBasicPage(QStringLiteral("Identification"));
        AddBasicPage(QStringLiteral("Application"));
        // A page the family keeps out of the tree.
        SetPageTag(AddBasicPage(QStringLiteral("Service only")), -1);
        AddBasicPage(QStringLiteral("Outputs"));
    }

    QWidget* AddBasicPage(const QString& Caption)
    {
        // Created without a parent: addTab hands the page to the tab widget, which then owns it.
        // The object name repeats the caption because BasicPage() finds pages by object name.
        auto* page = new QWidget;
        page->setObjectName(Caption);
        BasicModePageControl()->addTab(page, Caption);
        return page;
    }

    // The overrides only count and do not call the base class, so a test can drive the file
    // commands without a settings file being read or written.
    void UpdateBasicModeFields() override { ++BasicUpdates; }
    void UpdateAdvancedModeFields() override { ++AdvancedUpdates; }
    void SaveSettingsToFile() override { ++Saves; }
    void LoadSettingsFromFile() override { ++Loads; }
    void LoadFileUpdateStarted() override { ++LoadStarted; }
    void LoadFileUpdateEnded() override { ++LoadEnded; }

    using THARTGenericProfilePrgWForm::SelectedNodeIndex;
    using THARTGenericProfilePrgWForm::SelectNodeIndex;

    // Calls made while the base constructor runs do not reach the overrides above, so the counters
    // hold only what happens after the base part is built.
    int BasicUpdates = 0;
    int AdvancedUpdates = 0;
    int Saves = 0;
    int Loads = 0;
    int LoadStarted = 0;
    int LoadEnded = 0;
};

// The captions of the tree: the root, then its children in order.
QStringList TreeCaptions(QTreeWidget* Tree)
{
    // Reads one level below the first top-level item. A tree without a root gives an empty list,
    // which fails the comparison in the test instead of crashing it. The Advanced view yields 5
    // entries: the root and four pages.
    QStringList captions;
    QTreeWidgetItem* root = Tree->topLevelItem(0);
    if (!root)
        return captions;
    captions << root->text(0);
    for (int i = 0; i < root->childCount(); ++i)
        captions << root->child(i)->text(0);
    return captions;
}

// Whether the widget shows once its window shows.
bool ShownInWindow(const QWidget* Widget)
{
    // isVisibleTo asks whether the widget would show if the window did, so it also works for the
    // fixture's window, which most tests never show. isVisible() would be false for everything
    // there.
    return Widget->isVisibleTo(Widget->window());
}

// Checks both directions: no dialog came up that the test had not scripted, and no scripted answer
// was left over because its dialog never came.
void ExpectNoSurprises(const TScriptedDialogs& Dialogs)
{
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// The window is created with the driver as its owner. Members are destroyed in reverse order of
// declaration, so declaring Window after Driver makes the window go first; keep that order.
class ProfileWindowTest : public ::testing::Test
{
protected:
    QTabWidget* Main() const { return Window->PageControl(); }
    QTabWidget* Basic() const { return Window->BasicModePageControl(); }
    // Searches the whole subtree of the Basic page control and gives null for an unknown name, so
    // a misspelt name shows up as a failed comparison with the current page.
    QWidget* BasicPage(const char* Name) const { return Basic()->findChild<QWidget*>(QString::fromLatin1(Name)); }
    // A part of the generic window's form, by its name.
    QWidget* Part(const char* Name) const { return Window->findChild<QWidget*>(QString::fromLatin1(Name)); }

    TOwnedPtr<THART_Generic> Driver{Create<THART_Generic>(nullptr)};
    TOwnedPtr<TProfileTestWindow> Window{Create<TProfileTestWindow>(Driver.get())};
};

} // namespace

// Pins the defaults the other tests start from: profile off, Advanced mode, node 1 selected and no
// update hook called.
TEST_F(ProfileWindowTest, StartsInTheAdvancedViewWithNothingOfTheProfileShown)
{
    EXPECT_EQ(Window->Caption(), "HARTGenericProfilePrgWForm");
    EXPECT_FALSE(Window->ProfileModeOn());
    EXPECT_FALSE(Window->BasicAdvancedMode());
    EXPECT_FALSE(Window->ShowProfileModeStateInCaption());
    EXPECT_FALSE(Window->RootElemTabSheetOn());
    EXPECT_TRUE(Window->SystemCalculationMode());
    EXPECT_FALSE(Window->EnabledUserSecurityLevelChange());
    EXPECT_TRUE(Window->SuperUserSecurityLevelPossible());
    EXPECT_FALSE(Window->CalUserSecurityLevelPossible());
    EXPECT_FALSE(Window->ServiceUserSecurityLevelPossible());
    EXPECT_FALSE(Window->IsLoadFileUpdating());

    // The "ProfileMode" page stays out of the tree; page 1 is shown.
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()), (QStringList{"Device (HART Generic)", "Device Identification",
                                                                   "Sensor Info", "Output and PV", "Calibration"}));
    EXPECT_EQ(Window->SelectedNodeIndex(), 1);
    EXPECT_EQ(Main()->currentIndex(), 1);
    EXPECT_FALSE(Main()->isTabVisible(Main()->indexOf(Window->ProfileModeTabSheet())));
    EXPECT_EQ(Basic()->tabPosition(), QTabWidget::South);

    // The bottom bar, left to right, with "Send" at the right end.
    auto* bottom = Window->findChild<QHBoxLayout*>(QStringLiteral("BottomPanelLayout"));
    ASSERT_NE(bottom, nullptr);
    // The five widgets must be the first five items of the layout, in this order. The right end is
    // checked separately through the last item, so whatever lies between is left open.
    const QWidget* order[] = {Window->ProfileModeSwitchButton(), Window->LoadDeviceSettingsFromFileGomb(),
                              Window->SaveDeviceSettingsToFileGomb(), Window->SaveAllParametersCheckBox(),
                              Window->DownloadDeviceSettingsFromDeviceGomb()};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bottom->itemAt(i)->widget(), order[i]) << i;
    EXPECT_EQ(bottom->itemAt(bottom->count() - 1)->widget(), Part("MentesGomb"));

    EXPECT_FALSE(ShownInWindow(Window->ProfileModeSwitchButton()));
    // Hidden but enabled is deliberate to check: click() does nothing on a disabled button, and
    // TurningTheProfileOffLeavesTheBasicView clicks this one while it is hidden.
    EXPECT_TRUE(Window->ProfileModeSwitchButton()->isEnabled());
    EXPECT_FALSE(ShownInWindow(Window->DownloadDeviceSettingsFromDeviceGomb()));
    EXPECT_FALSE(Window->DownloadDeviceSettingsFromDeviceGomb()->isEnabled());
    // No device is known yet, so no file command is offered.
    EXPECT_FALSE(ShownInWindow(Window->SaveDeviceSettingsToFileGomb()));
    EXPECT_FALSE(ShownInWindow(Window->LoadDeviceSettingsFromFileGomb()));
    EXPECT_TRUE(ShownInWindow(Part("MentesGomb")));

    // The counters only go up, so a sum of 0 proves that neither hook has run.
    EXPECT_EQ(Window->BasicUpdates + Window->AdvancedUpdates, 0);
}

TEST_F(ProfileWindowTest, TheBasicViewShowsTheBasicPagesUnderTheFirstPage)
{
    Window->SetProfileModeOn(true);
    EXPECT_TRUE(ShownInWindow(Window->ProfileModeSwitchButton()));
    EXPECT_TRUE(Main()->isTabVisible(Main()->indexOf(Window->ProfileModeTabSheet())));
    // The Advanced view stays until a mode is chosen, and the switch offers the other one.
    EXPECT_EQ(Window->ProfileModeSwitchButton()->text(), "Basic");
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()).size(), 5);

    // Hidden by hand so that the later check means something: entering the Basic view has to bring
    // the button back.
    Part("MentesGomb")->hide();
    // The tests compare with a count taken just before the step, because earlier steps, such as
    // turning the profile on, may already have run a hook.
    const int basicBefore = Window->BasicUpdates;
    Window->SetBasicAdvancedMode(true);
    EXPECT_EQ(Window->BasicUpdates, basicBefore + 1);
    EXPECT_EQ(Main()->currentWidget(), Window->ProfileModeTabSheet());
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()),
              (QStringList{"Device (HART Generic)", "Identification", "Application", "Outputs"}));
    // A page's tag is its node number in the tree. Pages kept out hold -1 and use up no number,
    // hence 1, 2, -1, 3 over the four tabs.
    EXPECT_EQ(THARTGenericPrgWForm::PageTag(BasicPage("Identification")), 1);
    EXPECT_EQ(THARTGenericPrgWForm::PageTag(BasicPage("Application")), 2);
    EXPECT_EQ(THARTGenericPrgWForm::PageTag(BasicPage("Service only")), -1);
    EXPECT_EQ(THARTGenericPrgWForm::PageTag(BasicPage("Outputs")), 3);
    // The first Basic node is selected the first time.
    EXPECT_EQ(Window->SelectedNodeIndex(), 1);
    EXPECT_EQ(Basic()->currentWidget(), BasicPage("Identification"));
    EXPECT_EQ(Window->PageTitlePanel()->text(), "Identification");
    EXPECT_EQ(Window->ProfileModeSwitchButton()->text(), "Advanced");
    EXPECT_TRUE(ShownInWindow(Part("MentesGomb")));
    EXPECT_TRUE(Basic()->tabBar()->isVisibleTo(Window.get()));

    // The switch toggles the views.
    const int advancedBefore = Window->AdvancedUpdates;
    Window->ProfileModeSwitchButton()->click();
    EXPECT_FALSE(Window->BasicAdvancedMode());
    EXPECT_EQ(Window->AdvancedUpdates, advancedBefore + 1);
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()).size(), 5);
    EXPECT_NE(Main()->currentWidget(), Window->ProfileModeTabSheet());
    EXPECT_EQ(Window->ProfileModeSwitchButton()->text(), "Basic");
    Window->ProfileModeSwitchButton()->click();
    EXPECT_TRUE(Window->BasicAdvancedMode());
}

// Each view remembers its own node, and leaving one must not disturb what the other remembers. The
// test uses different numbers on the two sides, 3 and 2 and later 4 and 3, so that a single shared
// memory would be noticed.
TEST_F(ProfileWindowTest, EachViewComesBackToTheNodeItWasLeftAt)
{
    // Turning the profile on keeps the node chosen without it.
    Window->SelectNodeIndex(3);
    Window->SetProfileModeOn(true);
    EXPECT_EQ(Window->SelectedNodeIndex(), 3);
    ASSERT_EQ(Main()->currentWidget(), Part("OutputPVTabSheet"));

    Window->SetBasicAdvancedMode(true);
    Window->SelectNodeIndex(2);
    EXPECT_EQ(Basic()->currentWidget(), BasicPage("Application"));

    Window->SetBasicAdvancedMode(false);
    EXPECT_EQ(Window->SelectedNodeIndex(), 3);
    EXPECT_EQ(Main()->currentWidget(), Part("OutputPVTabSheet"));
    EXPECT_EQ(Window->PageTitlePanel()->text(), "Output and PV");

    Window->SetBasicAdvancedMode(true);
    EXPECT_EQ(Window->SelectedNodeIndex(), 2);
    EXPECT_EQ(Main()->currentWidget(), Window->ProfileModeTabSheet());
    EXPECT_EQ(Basic()->currentWidget(), BasicPage("Application"));

    // The root shows no page while RootElemTabSheetOn is off: the page on show stands for it.
    Window->SelectNodeIndex(3);
    // The root is selected but "Outputs" stays on show. The view is then left in this state, and
    // what has to be remembered is node 3, the page on show, not node 0.
    Window->SelectNodeIndex(0);
    EXPECT_EQ(Basic()->currentWidget(), BasicPage("Outputs"));
    EXPECT_EQ(Window->PageTitlePanel()->text(), "Outputs");
    Window->SetBasicAdvancedMode(false);
    Window->SelectNodeIndex(4);
    Window->SelectNodeIndex(0);
    EXPECT_EQ(Main()->currentWidget(), Part("CalibrationTabSheet"));
    // "Outputs" stands fourth among the Basic pages but is node 3: the page kept out stands before it.
    Window->SetBasicAdvancedMode(true);
    // Going by the tab position would give 3 + 1 = 4, a node the Basic tree does not have: its
    // nodes run from 0 to 3.
    EXPECT_EQ(Window->SelectedNodeIndex(), 3);
    EXPECT_EQ(Basic()->currentWidget(), BasicPage("Outputs"));
    Window->SetBasicAdvancedMode(false);
    EXPECT_EQ(Window->SelectedNodeIndex(), 4);
    EXPECT_EQ(Main()->currentWidget(), Part("CalibrationTabSheet"));

    // Applying the view on show again keeps its node.
    Window->SelectNodeIndex(2);
    // No change of view takes place here, yet the current node has to be taken over. The Advanced
    // view was last entered at node 4, so falling back on an older memory would show 4 instead of
    // 2. The Basic view is tried the same way below, with 1 against the older 3.
    Window->SetBasicAdvancedMode(false);
    EXPECT_EQ(Window->SelectedNodeIndex(), 2);
    Window->SetBasicAdvancedMode(true);
    Window->SelectNodeIndex(1);
    Window->SetBasicAdvancedMode(true);
    EXPECT_EQ(Window->SelectedNodeIndex(), 1);
}

TEST_F(ProfileWindowTest, BasicNodesAndTabsSelectEachOther)
{
    // With this option the root has a page of its own, so node 0 becomes a real place to be.
    // Compare EachViewComesBackToTheNodeItWasLeftAt, where the option is off and the root stands
    // for the page already on show.
    Window->SetRootElemTabSheetOn(true);
    Window->SetProfileModeOn(true);
    Window->SetBasicAdvancedMode(true);

    // With RootElemTabSheetOn the root shows the main page control's first page.
    Window->SelectNodeIndex(0);
    EXPECT_EQ(Main()->currentIndex(), 0);
    EXPECT_EQ(Window->PageTitlePanel()->text(), "Device (HART Generic)");
    // Any other node brings the Basic pages back.
    Window->SelectNodeIndex(3);
    EXPECT_EQ(Main()->currentWidget(), Window->ProfileModeTabSheet());
    EXPECT_EQ(Basic()->currentWidget(), BasicPage("Outputs"));
    EXPECT_EQ(Window->PageTitlePanel()->text(), "Outputs");

    // A tab chosen below the Basic pages selects its node.
    Basic()->setCurrentWidget(BasicPage("Application"));
    EXPECT_EQ(Window->SelectedNodeIndex(), 2);
    EXPECT_EQ(Window->PageTitlePanel()->text(), "Application");

    // Back in Advanced the root is the first page again.
    Window->SetBasicAdvancedMode(false);
    Window->SelectNodeIndex(0);
    EXPECT_EQ(Main()->currentIndex(), 0);
    // The Basic page control is out of sight here, so its tab change must not move the Advanced
    // tree, which stays on 0. It must not alter the Basic memory either: coming back gives node 2,
    // "Application", and not 3, the node of the tab just set.
    Basic()->setCurrentWidget(BasicPage("Outputs"));
    EXPECT_EQ(Window->SelectedNodeIndex(), 0);
    Window->SetBasicAdvancedMode(true);
    EXPECT_EQ(Window->SelectedNodeIndex(), 2);
    Window->SetBasicAdvancedMode(false);
    // The root is remembered as 0 this time, because it shows its own page.
    EXPECT_EQ(Window->SelectedNodeIndex(), 0);
    EXPECT_EQ(Main()->currentIndex(), 0);
}

TEST_F(ProfileWindowTest, TurningTheProfileOffLeavesTheBasicView)
{
    Window->SetCaption(QStringLiteral("Level meter"));
    Window->SetShowProfileModeStateInCaption(true);
    Window->SetProfileModeOn(true);
    Window->SetBasicAdvancedMode(true);
    ASSERT_EQ(Window->Caption(), "Level meter [Basic Mode]");

    const int advancedBefore = Window->AdvancedUpdates;
    // Turning the profile off while the Basic view is on show has to do the whole change back:
    // mode flag, one Advanced update, caption, tree and page. Node 1 comes back because the
    // Advanced view was left there.
    Window->SetProfileModeOn(false);
    EXPECT_FALSE(Window->BasicAdvancedMode());
    EXPECT_EQ(Window->AdvancedUpdates, advancedBefore + 1);
    EXPECT_EQ(Window->Caption(), "Level meter");
    EXPECT_FALSE(ShownInWindow(Window->ProfileModeSwitchButton()));
    EXPECT_FALSE(Main()->isTabVisible(Main()->indexOf(Window->ProfileModeTabSheet())));
    EXPECT_NE(Main()->currentWidget(), Window->ProfileModeTabSheet());
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()).size(), 5);
    EXPECT_EQ(Window->SelectedNodeIndex(), 1);

    // Without the profile, the mode changes nothing but the state the caption would show.
    Window->SelectNodeIndex(3);
    const int basicBefore = Window->BasicUpdates;
    // The flag is stored even though no view changes. The click after it must not toggle anything:
    // if it did, the flag would be false again at the next check.
    Window->SetBasicAdvancedMode(true);
    Window->ProfileModeSwitchButton()->click();
    EXPECT_TRUE(Window->BasicAdvancedMode());
    EXPECT_EQ(Window->BasicUpdates, basicBefore);
    EXPECT_EQ(Window->SelectedNodeIndex(), 3);
    EXPECT_EQ(Main()->currentWidget(), Part("OutputPVTabSheet"));
    EXPECT_EQ(Window->Caption(), "Level meter");
    // Updating all fields picks the Basic hook only when profile and mode are both on. Here the
    // mode alone is set and the Basic count stays put; after the profile is turned on below, the
    // same call raises it.
    Window->UpdateDeviceAllFields();
    EXPECT_EQ(Window->BasicUpdates, basicBefore);

    // Turning the profile on then shows the view the mode asks for.
    Window->SetProfileModeOn(true);
    EXPECT_EQ(Main()->currentWidget(), Window->ProfileModeTabSheet());
    // Exactly one update for the change of view. The call to UpdateDeviceAllFields then makes it
    // two.
    EXPECT_EQ(Window->BasicUpdates, basicBefore + 1);
    EXPECT_EQ(Window->ProfileModeSwitchButton()->text(), "Advanced");
    EXPECT_EQ(Window->Caption(), "Level meter [Basic Mode]");
    Window->UpdateDeviceAllFields();
    EXPECT_EQ(Window->BasicUpdates, basicBefore + 2);
}

TEST_F(ProfileWindowTest, TheCaptionShowsTheModeBetweenBrackets)
{
    // One row holds the caption given, the three switches and the caption expected once the mode
    // has been set.
    struct TCase
    {
        const char* Before;
        bool Profile;
        bool Suffix;
        bool BasicMode;
        const char* After;
    };
    const TCase cases[] = {
        {"Level meter", true, true, false, "Level meter [Advanced Mode]"},
        {"Level meter", true, true, true, "Level meter [Basic Mode]"},
        // A caption that already shows the mode keeps its own spelling around the brackets.
        {"Level meter[Advanced Mode]", true, true, false, "Level meter[Advanced Mode]"},
        {"Level meter  [Basic Mode] (QJ)", true, true, true, "Level meter  [Basic Mode] (QJ)"},
        // Another mode replaces the text between the brackets; what follows them goes.
        {"Level meter [Advanced Mode]", true, true, true, "Level meter [Basic Mode]"},
        {"Level meter [Basic Mode] (QJ)", true, true, false, "Level meter [Advanced Mode]"},
        // Without the suffix or without the profile the bracket goes, and the blank before it.
        {"Level meter [Advanced Mode]", true, false, false, "Level meter"},
        {"Level meter [Basic Mode]", false, true, true, "Level meter"},
        {"Level meter", false, true, false, "Level meter"},
        // No closing bracket after the opening one: nothing to cut.
        {"Level meter [Basic", true, false, false, "Level meter [Basic"},
    };
    // Each row gets a fresh window, since caption, profile, suffix and mode are all state that
    // would leak into the next row.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Before);
        TOwnedPtr<TProfileTestWindow> window(Create<TProfileTestWindow>(Driver.get()));
        // The caption is set after profile and suffix but before the mode, so the last call has to
        // bring a caption that may already carry a bracket into line. For "Level meter [Basic
        // Mode] (QJ)" with the mode false, everything from the bracket on is replaced, which
        // leaves "Level meter [Advanced Mode]".
        window->SetProfileModeOn(c.Profile);
        window->SetShowProfileModeStateInCaption(c.Suffix);
        window->SetCaption(QString::fromLatin1(c.Before));
        window->SetBasicAdvancedMode(c.BasicMode);
        EXPECT_EQ(window->Caption(), QString::fromLatin1(c.After));
    }

    // Turning the suffix off and on again gives the caption back as it was.
    Window->SetCaption(QStringLiteral("Level meter"));
    Window->SetProfileModeOn(true);
    Window->SetShowProfileModeStateInCaption(true);
    EXPECT_EQ(Window->Caption(), "Level meter [Advanced Mode]");
    // Removing the suffix must also take the blank that was put before it; otherwise blanks would
    // pile up with each turn off and on.
    Window->SetShowProfileModeStateInCaption(false);
    EXPECT_EQ(Window->Caption(), "Level meter");
    Window->SetShowProfileModeStateInCaption(true);
    Window->ProfileModeSwitchButton()->click();
    EXPECT_EQ(Window->Caption(), "Level meter [Basic Mode]");
    Window->ProfileModeSwitchButton()->click();
    EXPECT_EQ(Window->Caption(), "Level meter [Advanced Mode]");
}

TEST_F(ProfileWindowTest, CtrlShiftF10OpensTheUnlockDialogOnlyInTheAdvancedView)
{
    // Opens tells whether the key should bring up the dialog; it decides both the scripted answer
    // and the number of dialogs expected.
    struct TCase
    {
        const char* Name;
        bool Enabled;
        bool Profile;
        bool BasicMode;
        Qt::KeyboardModifiers Modifiers;
        bool Opens;
    };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The mode flag blocks the key only together with the profile: the second row sets the flag
    // without it and still opens the dialog. The modifiers have to match exactly, so Ctrl alone is
    // too few and an added Alt is one too many.
    const TCase cases[] = {
        {"the only view of a window without profile", true, false, false, ctrlShift, true},
        {"without profile, the mode flag set", true, false, true, ctrlShift, true},
        {"Advanced view", true, true, false, ctrlShift, true},
        {"Basic view", true, true, true, ctrlShift, false},
        {"not enabled", false, false, false, ctrlShift, false},
        {"Ctrl+F10", true, false, false, Qt::ControlModifier, false},
        {"Ctrl+Alt+Shift+F10", true, false, false, ctrlShift | Qt::AltModifier, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwnedPtr<TProfileTestWindow> window(Create<TProfileTestWindow>(Driver.get()));
        window->SetEnabledUserSecurityLevelChange(c.Enabled);
        window->SetProfileModeOn(c.Profile);
        window->SetBasicAdvancedMode(c.BasicMode);
        window->Show();
        TScriptedDialogs dialogs;
        // An answer is queued only where a dialog is due. An unused answer would remain pending
        // and fail ExpectNoSurprises.
        if (c.Opens)
            dialogs.AnswerModal(mrCancel);
        // The key is sent to the tree, not to the window, so it has to work while a child widget
        // receives the keyboard input.
        QTest::keyClick(window->NavigationTree(), Qt::Key_F10, c.Modifiers);
        // Must be an ASSERT, because the next step reads the first element of the list.
        ASSERT_EQ(dialogs.Shown().size(), c.Opens ? 1u : 0u);
        if (c.Opens) {
            EXPECT_EQ(dialogs.Shown()[0].FormClassName, "TUserSecurityLevelUnlockForm");
        }
        ExpectNoSurprises(dialogs);
        // Holds for every row: either the dialog never opened or it was cancelled.
        EXPECT_EQ(window->UserSecurityLevel(), UserLevelNormal);
        window->Hide();
    }
}

TEST_F(ProfileWindowTest, TheUnlockedLevelReachesTheStatusBar)
{
    // The test makes its own digests, so it depends on no built-in password. Each level has one
    // digest for the full entry and one for its number, written without leading zeros: "CAL-0042"
    // goes with "42".
    TUserLevelDigests digests;
    digests.SuperEntry = UserLevelDigest("SUP1234");
    digests.SuperNumber = UserLevelDigest("1234");
    digests.CalEntry = UserLevelDigest("CAL-0042");
    digests.CalNumber = UserLevelDigest("42");
    digests.ServiceEntry = UserLevelDigest("serv777");
    digests.ServiceNumber = UserLevelDigest("777");

    // Each row allows exactly one level and types the entry for that level, so a mix-up between
    // levels shows in the level, the panel text or the flags seen by the dialog.
    struct TCase
    {
        bool Super;
        bool Cal;
        bool Service;
        const char* Entry;
        Byte Level;
        const char* Panel;
    };
    const TCase cases[] = {
        {true, false, false, "SUP1234", UserLevelSuper, "SuU"},
        {false, true, false, "CAL-0042", UserLevelCalibration, "ClU"},
        {false, false, true, "serv777", UserLevelService, "SeU"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Entry);
        TOwnedPtr<TProfileTestWindow> window(Create<TProfileTestWindow>(Driver.get()));
        window->SetEnabledUserSecurityLevelChange(true);
        window->SetSuperUserSecurityLevelPossible(c.Super);
        window->SetCalUserSecurityLevelPossible(c.Cal);
        window->SetServiceUserSecurityLevelPossible(c.Service);
        window->Show();
        QLabel* panel = window->StatusPanel(psp_UserLevel);
        // The resting colour is read from the palette rather than written out, as it varies with
        // platform and style. Yellow later marks a raised level.
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        EXPECT_EQ(panel->text(), "");
        EXPECT_EQ(panel->palette().color(QPalette::Window), buttonFace);

        TScriptedDialogs dialogs;
        // A QPointer turns null when its object is deleted, which is how the test can tell after
        // the question that the dialog is gone.
        QPointer<TUserSecurityLevelUnlockForm> shown;
        // Runs while the dialog is open inside the key click below. Capturing by reference is fine
        // because the click returns before any of the captured locals goes out of scope.
        dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TUserSecurityLevelUnlockForm*>(Form);
            EXPECT_NE(dialog, nullptr);
            // A gtest ASSERT cannot be used in a lambda that returns a value, so the null case is
            // left by hand, cancelling the dialog so that the modal call ends.
            if (!dialog)
                return mrCancel;
            shown = dialog;
            // The dialog grants only the levels the window allows.
            EXPECT_EQ(dialog->SuperUserEnabled, c.Super);
            EXPECT_EQ(dialog->CalUserEnabled, c.Cal);
            EXPECT_EQ(dialog->ServiceUserEnabled, c.Service);
            // The digests have to be in place before OK is clicked, since the entry is judged
            // against them.
            dialog->SetDigests(digests);
            QTest::keyClicks(dialog->PasswordEdit(), QString::fromLatin1(c.Entry));
            dialog->OkGomb()->click();
            // The OK click has already answered the dialog, so the callback adds no result of its
            // own.
            return mrNone;
        });
        QTest::keyClick(window->NavigationTree(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        ExpectNoSurprises(dialogs);
        EXPECT_EQ(window->UserSecurityLevel(), c.Level);
        EXPECT_EQ(panel->text(), c.Panel);
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::yellow));
        // The dialog does not outlive its question.
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown.isNull());

        // Cancelled, the dialog leaves the level alone.
        dialogs.AnswerModal(mrCancel);
        QTest::keyClick(window->NavigationTree(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        ExpectNoSurprises(dialogs);
        EXPECT_EQ(window->UserSecurityLevel(), c.Level);
        window->Hide();
    }
}

// The brackets nest. Of two Begins only the first calls the start hook, and of two Ends only the
// second calls the end hook; between the two Ends the window still counts as loading.
TEST_F(ProfileWindowTest, OnlyTheOutermostLoadBracketCallsTheHooks)
{
    // An End with no bracket open does nothing.
    Window->EndLoadFileUpdate();
    EXPECT_EQ(Window->LoadEnded, 0);
    EXPECT_FALSE(Window->IsLoadFileUpdating());

    Window->BeginLoadFileUpdate();
    Window->BeginLoadFileUpdate();
    EXPECT_EQ(Window->LoadStarted, 1);
    Window->EndLoadFileUpdate();
    EXPECT_TRUE(Window->IsLoadFileUpdating());
    EXPECT_EQ(Window->LoadEnded, 0);
    Window->EndLoadFileUpdate();
    EXPECT_FALSE(Window->IsLoadFileUpdating());
    EXPECT_EQ(Window->LoadEnded, 1);
    // A surplus End must not take the depth below 0. At -1 the next Begin would only get back to
    // 0, and its start hook would be missed; the count of 2 below rules that out.
    Window->EndLoadFileUpdate();
    EXPECT_EQ(Window->LoadEnded, 1);

    // The next bracket opens from 0 again.
    Window->BeginLoadFileUpdate();
    EXPECT_EQ(Window->LoadStarted, 2);
    Window->EndLoadFileUpdate();
    EXPECT_EQ(Window->LoadEnded, 2);
}

namespace {

class TProfileTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    // Every identity gets a generic device; the identity passed in is ignored, and only the ID
    // goes on to the device, which is created with the network as its owner.
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TDev_HartGeneric>(this, MyID(), DevID);
    }
};

// Puts a device on the network the way detection does: a temporary engine carries the identity,
// and the network makes its own device object from it. The temporary engine is released on return.
// The result is null if the network refuses the device or makes one of another type, so callers
// have to check it.
TDev_HartGeneric* AddDevice(TBaseHARTNetwork* Net, Cardinal DevID, bool WithParameters)
{
    TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
    TDevice identity;
    identity.DevHARTType = 5;
    identity.DevFactID = 0x26;
    identity.DevTypeID = 0x0F;
    identity.DevID = DevID;
    identified->SetDeviceIDData(identity);
    if (Net->AddDetectedDevice(identified.get()) != 0)
        return nullptr;
    // The new device is taken to be the last in the list, hence count minus one.
    auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(Byte(Net->GetDeviceCount() - 1)));
    // A used parameter is what makes the device report that it can save and load settings; the
    // test asserts this before relying on it.
    if (device && WithParameters)
        device->DeviceParameterHolder()->Parameters()->AddUsed();
    return device;
}

} // namespace

TEST(ProfileWindowFileCommands, AreOfferedByTheWindowsOwnDevice)
{
    // The first listed device must not decide for the window of the second.
    const struct
    {
        bool FirstHasParameters;
        bool SecondHasParameters;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SecondHasParameters ? "second with parameters" : "first with parameters");
        // Declared before the window, so the window is destroyed first, while the device engine it
        // was created with still exists.
        TOwnedPtr<TProfileTestNetwork> net(Create<TProfileTestNetwork>(nullptr, 1));
        ASSERT_NE(AddDevice(net.get(), 0x000101, c.FirstHasParameters), nullptr);
        TDev_HartGeneric* second = AddDevice(net.get(), 0x000102, c.SecondHasParameters);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(second->IsDevicePossibleSaveANDLoadSettings(), c.SecondHasParameters);
        TOwnedPtr<TProfileTestWindow> window(Create<TProfileTestWindow>(second->DeviceHARTEngine()));

        TScriptedDialogs dialogs;
        // The checks run inside the modal call because isVisible() is true only while the window
        // is really on screen.
        dialogs.AnswerModal([&](TCustomForm*) {
            // Indexes count from 0, so 1 is the second device.
            EXPECT_EQ(window->DevIndex(), 1);
            EXPECT_EQ(window->SaveDeviceSettingsToFileGomb()->isVisible(), c.SecondHasParameters);
            EXPECT_EQ(window->LoadDeviceSettingsFromFileGomb()->isVisible(), c.SecondHasParameters);
            EXPECT_EQ(window->Action_SaveSettingsToFile()->isVisible(), c.SecondHasParameters);
            EXPECT_EQ(window->Action_LoadSettingsFromFile()->isVisible(), c.SecondHasParameters);
            // Offered, the buttons run the window's file operations.
            if (c.SecondHasParameters) {
                // Loading comes first and Saves is checked at 0 afterwards, which would reveal two
                // buttons wired the wrong way round.
                window->LoadDeviceSettingsFromFileGomb()->click();
                EXPECT_EQ(window->Loads, 1);
                EXPECT_EQ(window->Saves, 0);
                window->SaveDeviceSettingsToFileGomb()->click();
                EXPECT_EQ(window->Saves, 1);
            }
            return mrCancel;
        });
        window->ShowDeviceProgWindow(1);
        // Also guards the checks in the callback: had the window never opened, they would have
        // been skipped silently, but the unused answer would still be pending here.
        ExpectNoSurprises(dialogs);
    }
}

// Tries both directions, from box to action and from action to box. setChecked emits toggled but
// not triggered, so the link from the action has to hang on its checked state, not on its being
// triggered.
TEST_F(ProfileWindowTest, SaveAllParametersIsOneStateOfBoxAndAction)
{
    Window->SaveAllParametersCheckBox()->click();
    EXPECT_TRUE(Window->Action_SaveAllParameters()->isChecked());
    Window->Action_SaveAllParameters()->setChecked(false);
    EXPECT_FALSE(Window->SaveAllParametersCheckBox()->isChecked());
}

} // namespace HARTGenericProfilePrgWindowTestFile
