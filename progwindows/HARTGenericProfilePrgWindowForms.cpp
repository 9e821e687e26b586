/*
 * Gives a HART device window a Basic and an Advanced view and turns a settings file's load into
 * edits ready to send. The load works on a copy of the parameter list taken beforehand: once the
 * file is in the list, each parameter is compared with its copy, becomes an edit or goes back, and
 * edits the driver's rules leave out are then undone. The two views share one navigation tree,
 * which a mode change links to the other page control and fills again, with each view's last node
 * remembered. Window state sits in plain flags, which small update methods copy to the buttons and
 * the caption.
 */
#include "progwindows/HARTGenericProfilePrgWindowForms.h"

#include "platform/ui/Controls.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevGeneric.h"
#include "parameters/parametercontener.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/UserSecurityLevelUnlockForms.h"
#include "ui_HARTGenericPrgWindowForms.h"

#include <QComboBox>
#include <QAction>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// Serves both as the tab's text and as the mark by which the Advanced view keeps this page out of
// its tree. It is not translated, so that comparison holds in any language.
const QString ProfileModeCaption = QStringLiteral("ProfileMode");

QToolButton* MakeBottomButton(QWidget* Parent, const QString& Name)
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumHeight(25);
    return button;
}

// A button bound to an action takes its text, hint and enabled state from it, but not whether it shows.
void FollowActionVisible(QAction* Action, QWidget* Control)
{
    // The signal reports later changes only, so the control's visibility is not set here. For the
    // file buttons the first change comes when AfterConstruction hides their actions. With the
    // control as context, the connection ends when the control is destroyed.
    QObject::connect(Action, &QAction::changed, Control,
                     [Action, Control] { Control->setVisible(Action->isVisible()); });
}

// Texts match only texts. For numbers either test is enough: equal bits match a NaN with itself,
// which a comparison of values would not, and equal values match 0 with -0, whose bits differ.
bool SameValue(const TParameterItem* A, const TParameterItem* B)
{
    if (A->ValueType() == t_pvalue_string || B->ValueType() == t_pvalue_string)
        return A->ValueType() == B->ValueType() && A->ValueInStr() == B->ValueInStr();
    return A->ValueBits() == B->ValueBits() || A->Value() == B->Value();
}

// Two numbers that one unit conversion there and back may leave apart: a few places of a Single.
bool NearlySame(Single A, Single B)
{
    // The limit grows with the larger number: 100 and 100.00005 differ by 0.00005 against a limit
    // of 0.0001 and pass, while 100 and 100.001 do not. Two zeros pass, since 0 <= 0, and a NaN
    // fails.
    return std::abs(double(A) - double(B)) <= 1e-6 * std::max(std::abs(double(A)), std::abs(double(B)));
}

// The value the device confirmed last (a text parameter keeps none).
bool IsLastAcceptedValue(const TParameterItem* Now, const TParameterItem* Before)
{
    // Since a text gives false here, a text from the file that differs from the window's is an
    // edit in Settle, even if the device holds the same text.
    return Now->ValueType() != t_pvalue_string && Before->ValueType() != t_pvalue_string
           && Now->Value() == Before->LastOkValue();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// A settings file's load

TSettingsFileLoadEdits::TSettingsFileLoadEdits(TParameterHolder* aList) : FList(aList)
{
    // Without a list there is no copy either, and the other methods then return early or with an
    // empty result.
    if (!aList)
        return;
    FBefore = Create<TParameterHolder>(nullptr);
    // The copy has to be taken before the file is read into the list, because Settle can tell old
    // values and ticks from new ones only by it.
    FBefore->SetParameters(aList->Parameters());
}

TSettingsFileLoadEdits::~TSettingsFileLoadEdits()
{
    // The copy was created without an owner, so it is released here. The list itself belongs to
    // the caller.
    Free(FBefore);
}

// Sorts the loaded list into edits and values put back, and returns the numbers of the edits.
// Suppose the device confirmed 5 and the file brings 7: the parameter is ticked as an edit.
// Suppose the window held an unsent 7 and the file brings 5: with the device's values known, the
// parameter is settled without an edit, and the lost 7 is noted in FReplaced.
std::vector<Integer> TSettingsFileLoadEdits::Settle(bool aDeviceValuesKnown)
{
    std::vector<Integer> edits;
    if (!FList || !FBefore)
        return edits;
    TParameterItems* items = FList->Parameters();
    const TParameterItems* before = FBefore->Parameters();
    // One report of the whole change at the end: the views take the list as it stands once it is settled.
    items->BeginUpdate();
    for (int i = 0; i < items->Count() && i < before->Count(); ++i) {
        // List and copy are walked by position. The number check passes over a place where the two
        // no longer hold the same parameter.
        TParameterItem* item = items->GetItem(i);
        TParameterItem* was = before->GetItem(i);
        if (item->ParameterNumberID() != was->ParameterNumberID())
            continue;
        // A load clears every tick of the list and ticks what it took from the file.
        const bool fromFile = item->Checked();
        // Judged by the copy, so what the load did to the parameter's own flags has no say in
        // whether it may be set.
        const bool setting = was->Used() && !was->ReadOnlyParameter() && was->ParamGroup() != pt_Info;
        // An unsent edit counts as replaced only if the file brings another value. If both agree,
        // the branch below restores the edit with its ticks.
        if (fromFile && setting && !SameValue(item, was) && was->Used() && was->Checked() && was->ValueChanged())
            FReplaced.insert(item->ParameterNumberID());
        if (!fromFile || !setting || SameValue(item, was)) {
            // Has to be worked out before Assign, after which the two values would no longer
            // differ. It is true for a value that came from the file but is not a setting, and for
            // one that changed without a tick.
            const bool valueBack = !SameValue(item, was);
            item->Assign(was);
            // Whoever follows the parameter learns of the value it is back at.
            if (valueBack) {
                item->BeginUpdate();
                item->EndUpdate();
            }
            continue;
        }
        // The editor accepts the whole list as it takes the file, the window's unsent edits with it: the value the
        // device confirmed last stays the one it was, or a later load would take an edit for the device's value.
        item->SetLastOkValue(was->LastOkValue());
        item->SetLastOkValueInStr(was->LastOkValueInStr());
        // A value converted into the file's unit is the device's as far as the conversion's last place: the
        // file's number then stands for the device's.
        const bool deviceValue =
            aDeviceValuesKnown
            && (IsLastAcceptedValue(item, was)
                || (FConverted.count(item->ParameterNumberID()) && item->ValueType() != t_pvalue_string
                    && NearlySame(item->Value(), was->LastOkValue())));
        // Takes over the file's rounding, so a converted 100 that reads 100.00001 in the file does
        // not count as off the confirmed value later, for instance in DropParameterEdits.
        if (deviceValue)
            item->SetLastOkValue(item->Value());
        const bool edit = !deviceValue;
        // The three marks are set both ways, as the load has left its own tick on each parameter
        // it took, including those that turn out to need no sending.
        item->SetValueChanged(edit);
        item->SetCheckedForDownloadUpload(edit);
        item->SetChecked(edit);
        if (edit)
            edits.push_back(item->ParameterNumberID());
    }
    items->EndUpdate();
    return edits;
}

// Undoes those of Settle's edits that the driver's rules do not allow and returns them sorted by
// number. Edits is changed too: what is taken back is erased from it, so afterwards it holds just
// what remains to be sent.
std::vector<TValueLeftOut> TSettingsFileLoadEdits::LeaveOut(const THART_Generic* Driver, std::vector<Integer>& Edits)
{
    std::vector<TValueLeftOut> leftOut;
    if (!FList || !FBefore)
        return leftOut;
    TParameterItems* items = FList->Parameters();
    // A value taken back may change what the rest of the list allows: the list is weighed again until none is left.
    for (bool again = true; again;) {
        again = false;
        for (TValueLeftOut& one : TFileValuesLeftOut::Of(Driver, items)) {
            // Only an edit that came with this load can be taken back. A value that is named but
            // is not in Edits stays as it is and does not start another round.
            const auto edit = std::find(Edits.begin(), Edits.end(), one.Number);
            TParameterItem* item = items->GetItemByPID(one.Number);
            TParameterItem* held = FBefore->Parameters()->GetItemByPID(one.Number);
            if (edit == Edits.end() || !item || !held)
                continue;
            item->Assign(held);
            // Whoever follows the parameter learns of the value it is back at.
            item->BeginUpdate();
            item->EndUpdate();
            Edits.erase(edit);
            // The window's earlier value is back, unsent edit included, so it no longer counts as
            // replaced. Both erasures use the number before the entry is moved into the result.
            FReplaced.erase(one.Number);
            leftOut.push_back(std::move(one));
            // Each further round needs at least one edit taken out of Edits, so the loop ends at
            // the latest when Edits is empty.
            again = true;
        }
    }
    std::sort(leftOut.begin(), leftOut.end(),
              [](const TValueLeftOut& A, const TValueLeftOut& B) { return A.Number < B.Number; });
    return leftOut;
}

// Names only the replacements that still stand, so it gives the final answer after LeaveOut has
// removed those it took back.
QStringList TSettingsFileLoadEdits::ReplacedEdits() const
{
    QStringList names;
    for (Integer number : FReplaced)
        if (const TParameterItem* item = FList ? FList->Parameters()->GetItemByPID(number) : nullptr)
            names << item->GetDisplayName();
    return names;
}

// Builds the message from up to two sentences joined by a space. With nothing replaced and nothing
// left out it is an empty string.
QString TSettingsFileLoadEdits::Notes(const std::vector<TValueLeftOut>& LeftOut, const QStringList& Replaced)
{
    QStringList notes;
    if (!Replaced.isEmpty())
        notes << THARTGenericProfilePrgWForm::tr("The file's values took the place of changes not sent: %1.")
                     .arg(Replaced.join(QStringLiteral(", ")));
    if (!LeftOut.empty())
        notes << THARTGenericProfilePrgWForm::tr("Left out: %1.").arg(TFileValuesLeftOut::Named(LeftOut));
    return notes.join(QLatin1Char(' '));
}

// Puts back only the transfer ticks the list had before the load. Values and the other marks stay
// as Settle and LeaveOut left them.
void TSettingsFileLoadEdits::RestoreTransferMarks()
{
    if (!FList || !FBefore)
        return;
    TParameterItems* items = FList->Parameters();
    const TParameterItems* before = FBefore->Parameters();
    for (int i = 0; i < items->Count() && i < before->Count(); ++i)
        if (items->GetItem(i)->ParameterNumberID() == before->GetItem(i)->ParameterNumberID())
            items->GetItem(i)->SetCheckedForDownloadUpload(before->GetItem(i)->CheckedForDownloadUpload());
}

void THARTGenericProfilePrgWForm::DropParameterEdits()
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return;
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        // Both tests are needed: a value can be off the confirmed one without being marked as
        // changed. A parameter that passes both keeps its ticks.
        if (!item->ValueChanged() && item->HoldsLastOkValue())
            continue;
        item->SetChecked(false);
        item->SetCheckedForDownloadUpload(false);
        item->BackToLastOkValue();
    }
}

// Brings the copy into another unit, so that Settle compares numbers of the same unit: with a
// factor of 1000 a held 2.5 becomes 2500. A zero, negative, infinite or NaN factor changes
// nothing, and neither does 1. Text parameters and unknown numbers are passed over. It has to run
// before Settle.
void TSettingsFileLoadEdits::ConvertHeldValues(const std::vector<Integer>& aNumbers, double aFactor)
{
    if (!FBefore || !(aFactor > 0) || !std::isfinite(aFactor) || aFactor == 1.0)
        return;
    TParameterItems* before = FBefore->Parameters();
    for (Integer number : aNumbers) {
        TParameterItem* was = before->GetItemByPID(Word(number));
        if (!was || was->ValueType() == t_pvalue_string)
            continue;
        was->TakeDeviceValue(Single(double(was->Value()) * aFactor));
        was->SetLastOkValue(Single(double(was->LastOkValue()) * aFactor));
        // Marks the parameter as one whose confirmed value may differ in the last places. Settle
        // allows that tolerance for these numbers only.
        FConverted.insert(number);
    }
}

// ---------------------------------------------------------------------------------------------------------

THARTGenericProfilePrgWForm::THARTGenericProfilePrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                         QWidget* Parent)
    : THARTGenericPrgWForm(AOwner, aParameterHolder, Parent)
{
    setWindowTitle(QStringLiteral("HARTGenericProfilePrgWForm"));
    resize(794, 575);

    // The Basic pages, on a page control of their own inside the main page control's "ProfileMode" page.
    FProfileModeTabSheet = new QWidget;
    FProfileModeTabSheet->setObjectName(QStringLiteral("ProfileModeTabSheet"));
    auto* sheetLayout = new QVBoxLayout(FProfileModeTabSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    FBasicModePageControl = new QTabWidget(FProfileModeTabSheet);
    FBasicModePageControl->setObjectName(QStringLiteral("ProfileMode_BasicModePageControl"));
    FBasicModePageControl->setTabPosition(QTabWidget::South);
    sheetLayout->addWidget(FBasicModePageControl);
    PageControl()->addTab(FProfileModeTabSheet, ProfileModeCaption);
    // A tab chosen below the Basic pages selects its node, so tree and pages never disagree.
    connect(FBasicModePageControl, &QTabWidget::currentChanged, this, [this](int Index) {
        // A change made by ApplyProfileMode itself, or while the tree is linked to the main pages,
        // must not select a node.
        if (FSyncingBasicTabs || !BasicModeShown() || LinkedPageControl() != FBasicModePageControl)
            return;
        const int tag = PageTag(FBasicModePageControl->widget(Index));
        // Tag 0 belongs to the root, which has no Basic page. The comparison with the selected
        // node ends the circle in which a node selects its tab and the tab its node.
        if (tag > 0 && tag != SelectedNodeIndex())
            SelectNodeIndex(tag);
    });

    const auto action = [this](const char* Name, const char* Text, const char* Hint) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(Name));
        FProfileTexts.Set(a, &QAction::setText, Text);
        // A tool button shows an action's icon text, which Qt derives without the trailing "...".
        FProfileTexts.Set(a, &QAction::setIconText, Text);
        FProfileTexts.Set(a, &QAction::setToolTip, Hint);
        a->setProperty("Category", QStringLiteral("DeviceSettingsKategoria"));
        return a;
    };
    FActionLoad =
        action("Action_LoadSettingsFromFile", QT_TR_NOOP("Load from file..."), QT_TR_NOOP("Load Settings from file"));
    FActionSave =
        action("Action_SaveSettingsToFile", QT_TR_NOOP("Save to file..."), QT_TR_NOOP("Save Settings to file"));
    FActionSaveAll = action("Action_SaveAllParameters", QT_TR_NOOP("Save all parameters"),
                            QT_TR_NOOP("Save all read parameters to a file"));
    FActionSaveAll->setCheckable(true);
    // A file action is the latest action: no outcome of an earlier one stays on show.
    connect(FActionLoad, &QAction::triggered, this, [this] {
        ClearOutcome();
        LoadSettingsFromFile();
    });
    connect(FActionSave, &QAction::triggered, this, [this] {
        ClearOutcome();
        SaveSettingsToFile();
    });

    QWidget* panel = Form()->BottomPanel;
    FProfileModeSwitchButton = MakeBottomButton(panel, QStringLiteral("ProfileModeSwitchButton"));
    FProfileTexts.Set(FProfileModeSwitchButton, &QAbstractButton::setText, QT_TR_NOOP("Advanced"));
    FProfileTexts.Set(FProfileModeSwitchButton, &QWidget::setToolTip,
                      QT_TR_NOOP("Switch between to the Advanced mode and the simplified mode settings (Basic)"));
    connect(FProfileModeSwitchButton, &QToolButton::clicked, this, [this] {
        if (FProfileModeOn)
            SetBasicAdvancedMode(!FBasicAdvancedMode);
    });
    FLoadGomb = MakeBottomButton(panel, QStringLiteral("LoadDeviceSettingsFromFileGomb"));
    FLoadGomb->setDefaultAction(FActionLoad);
    FollowActionVisible(FActionLoad, FLoadGomb);
    FSaveGomb = MakeBottomButton(panel, QStringLiteral("SaveDeviceSettingsToFileGomb"));
    FSaveGomb->setDefaultAction(FActionSave);
    FollowActionVisible(FActionSave, FSaveGomb);
    FSaveAllParametersCheckBox = new QCheckBox(panel);
    FSaveAllParametersCheckBox->setObjectName(QStringLiteral("SaveAllParametersCheckBox"));
    FProfileTexts.Set(FSaveAllParametersCheckBox, &QAbstractButton::setText, QT_TR_NOOP("Save all parameters"));
    FProfileTexts.Set(FSaveAllParametersCheckBox, &QWidget::setToolTip,
                      QT_TR_NOOP("Save all read parameters to a file"));
    // Box and action drive each other. This cannot run in circles, because toggled is sent only
    // when the state really changes.
    connect(FSaveAllParametersCheckBox, &QCheckBox::toggled, FActionSaveAll, &QAction::setChecked);
    connect(FActionSaveAll, &QAction::toggled, FSaveAllParametersCheckBox, &QCheckBox::setChecked);
    // The box is not bound to the action as the buttons are, so it has to copy both the visible
    // and the enabled state.
    connect(FActionSaveAll, &QAction::changed, this, [this] {
        FSaveAllParametersCheckBox->setVisible(FActionSaveAll->isVisible());
        FSaveAllParametersCheckBox->setEnabled(FActionSaveAll->isEnabled());
    });
    FRefreshGomb = MakeBottomButton(panel, QStringLiteral("DownloadDeviceSettingsFromDeviceGomb"));
    FProfileTexts.Set(FRefreshGomb, &QAbstractButton::setText, QT_TR_NOOP("Refresh"));
    FProfileTexts.Set(FRefreshGomb, &QWidget::setToolTip,
                      QT_TR_NOOP("Read the current settings (parameter values) from the device"));

    // Left to right before the spacer that pushes "Send" to the right.
    QHBoxLayout* bottom = Form()->BottomPanelLayout;
    // Counting from 0 puts the five controls in front of whatever the layout already holds, in the
    // order listed.
    int at = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{FProfileModeSwitchButton, FLoadGomb, FSaveGomb,
                                                      FSaveAllParametersCheckBox, FRefreshGomb})
        bottom->insertWidget(at++, w);
}

THARTGenericProfilePrgWForm::~THARTGenericProfilePrgWForm() = default;

void THARTGenericProfilePrgWForm::AfterConstruction()
{
    THARTGenericPrgWForm::AfterConstruction();
    // Until the window knows its device it offers no file command.
    FActionSave->setVisible(false);
    FActionLoad->setVisible(false);
    SetRootElemTabSheetOn(false);
    FShowModeStateInCaption = false;
    SetProfileModeOn(false);
    FProfileSwitchEn = true;
    UpdateProfileModeSwitchButton();
    // The profile mode is off at this point, so this stores the flag and brings the caption up to
    // date but does not touch tree or pages.
    SetBasicAdvancedMode(false);
    FLastItemIndexATAdvancedMode = PageControl()->currentIndex();
    // Node 0 is the root, so the first change to Basic opens the first node below it.
    FLastItemIndexATBasicMode = 1;
    FMetricOrUSImperial = true;
    FDeviceSettingsDownloadGombVisible = false;
    FDeviceSettingsDownloadGombEn = false;
    UpdateDownloadDeviceSettingsButton();
    FEnabledUserSecurityLevelChange = false;
    FSuperUserSecurityLevelPossible = true;
    FCalUserSecurityLevelPossible = false;
    FServiceUserSecurityLevelPossible = false;
    FLoadFileUpdateCount = 0;
    ClearSettingsChanged();
}

// Offers both file commands only if the device at the window's index is a generic HART device,
// works through this window's driver and allows saving and loading. If one of these fails, or
// there is no network, both are hidden, and their buttons with them.
void THARTGenericProfilePrgWForm::UpdateFileActionsVisible()
{
    bool possible = false;
    if (TBaseHARTNetwork* network = Network())
        if (auto* device = dynamic_cast<TDev_HartGeneric*>(network->GetDevice_(DevIndex())))
            possible = device->DeviceHARTEngine() == Driver() && device->IsDevicePossibleSaveANDLoadSettings();
    FActionSave->setVisible(possible);
    FActionLoad->setVisible(possible);
}

Integer THARTGenericProfilePrgWForm::ShowDeviceProgWindow(Byte dev_index)
{
    // The index is the window's own from here on; the base stores it again before it shows the window.
    SetDeviceIndex(dev_index);
    // The device is looked up by DevIndex(), so the index must be stored before this call.
    UpdateFileActionsVisible();
    return THARTGenericPrgWForm::ShowDeviceProgWindow(dev_index);
}

void THARTGenericProfilePrgWForm::UpdateDeviceAllFields()
{
    THARTGenericPrgWForm::UpdateDeviceAllFields();
    // Basic fields that are not on show can wait, as ApplyProfileMode fills them when the view
    // changes to Basic.
    if (BasicModeShown())
        UpdateBasicModeFields();
}

// ---------------------------------------------------------------------------------------------------------
// Modes

void THARTGenericProfilePrgWForm::SetProfileModeOn(bool Value)
{
    const bool wasOn = FProfileModeOn;
    QTabWidget* pages = PageControl();
    if (Value) {
        SetTabShown(pages, FProfileModeTabSheet, true);
        FProfileSwitchVisble = true;
    } else {
        // The main page control is moved to its first page before the page on show is hidden.
        if (pages->currentWidget() == FProfileModeTabSheet)
            pages->setCurrentIndex(0);
        SetTabShown(pages, FProfileModeTabSheet, false);
        FProfileSwitchVisble = false;
        // Must run while FProfileModeOn is still true. ApplyProfileMode then links the tree to the
        // main pages again; after the flag is cleared it would update only the caption, and the
        // tree would stay on the Basic pages.
        if (wasOn)
            SetBasicAdvancedMode(false);
    }
    UpdateProfileModeSwitchButton();
    FProfileModeOn = Value;
    // The view, the switch's caption and the caption's suffix follow the new state: turned on, the window
    // shows the view the mode asks for; turned off, the caption no longer names a mode.
    if (Value && !wasOn)
        ApplyProfileMode();
    else if (!Value && wasOn)
        UpdateCaptionModeState();
}

// True means Basic and false means Advanced. With the profile mode off the choice is only stored.
void THARTGenericProfilePrgWForm::SetBasicAdvancedMode(bool Value)
{
    FBasicAdvancedMode = Value;
    ApplyProfileMode();
}

// Finds the node to return to after a mode change. With the root selected but without a page of
// its own, a shown page tagged 3 gives 3, while a tag of 0 or less gives the root.
int THARTGenericProfilePrgWForm::NodeToComeBackTo() const
{
    const int selected = SelectedNodeIndex();
    if (selected != 0 || RootElemTabSheetOn())
        return selected;
    // The root shows no page: the page on show stands for it. Its tag is its node, also when pages kept out
    // of the tree stand before it.
    const int tag = PageTag(LinkedPageControl()->currentWidget());
    return tag > 0 ? tag : selected;
}

void THARTGenericProfilePrgWForm::ApplyProfileMode()
{
    if (FProfileModeOn) {
        QTabWidget* main = PageControl();
        // The view on show remembers its node, also when it is applied again.
        const int leftNode = NodeToComeBackTo();
        if (leftNode >= 0) {
            if (LinkedPageControl() == main)
                FLastItemIndexATAdvancedMode = leftNode;
            else if (LinkedPageControl() == FBasicModePageControl)
                FLastItemIndexATBasicMode = leftNode;
        }
        if (FBasicAdvancedMode) {
            // The switch names the mode a click leads to, not the one on show.
            FProfileTexts.Set(FProfileModeSwitchButton, &QAbstractButton::setText, QT_TR_NOOP("Advanced"));
            SetMentesGombVisible(true);
            main->setCurrentWidget(FProfileModeTabSheet);
            SetLinkedPageControl(FBasicModePageControl);
            FBasicModePageControl->tabBar()->setVisible(true);
            // Every Basic page counts, its first included: the root stands for the main page control's page 0.
            FillNavigationTree(FBasicModePageControl, main->tabText(0),
                               [](QWidget* Page) { return PageTag(Page) >= 0; });
            SetPageTag(main->widget(0), 0);
            // Selecting the node changes the tab, whose handler would otherwise answer by
            // selecting a node while the view is still being built.
            FSyncingBasicTabs = true;
            SelectNodeIndex(FLastItemIndexATBasicMode);
            FSyncingBasicTabs = false;
            NavigationTreeChange();
            UpdateBasicModeFields();
        } else {
            FProfileTexts.Set(FProfileModeSwitchButton, &QAbstractButton::setText, QT_TR_NOOP("Basic"));
            SetLinkedPageControl(main);
            SetPageTag(main->widget(0), 0);
            FillNavigationTree(main, main->tabText(0), [main](QWidget* Page) {
                return main->tabText(main->indexOf(Page)) != ProfileModeCaption && PageTag(Page) >= 0;
            });
            SelectNodeIndex(FLastItemIndexATAdvancedMode);
            NavigationTreeChange();
            UpdateAdvancedModeFields();
        }
        if (isVisible() && isEnabled())
            NavigationTree()->setFocus();
    }
    UpdateCaptionModeState();
}

// In the Basic view the tree covers pages on two levels. The root stands for page 0 of the main
// page control, and other nodes stand for tabs inside its "ProfileMode" page.
bool THARTGenericProfilePrgWForm::NavigationTreePageCompare(int aNodeAbsoluteIndex, QWidget* aPage)
{
    if (!BasicModeShown())
        return THARTGenericPrgWForm::NavigationTreePageCompare(aNodeAbsoluteIndex, aPage);
    QTabWidget* main = PageControl();
    if (aNodeAbsoluteIndex == 0) {
        if (RootElemTabSheetOn()) {
            main->setCurrentIndex(0);
            ShowPageTitle(main->currentWidget());
        } else {
            ShowPageTitle(FBasicModePageControl->currentWidget());
        }
        return false;
    }
    // The root may have brought main page 0 to the front, so the page that holds the Basic tabs
    // has to return before one of them can be seen.
    if (main->currentWidget() != FProfileModeTabSheet)
        main->setCurrentWidget(FProfileModeTabSheet);
    return THARTGenericPrgWForm::NavigationTreePageCompare(aNodeAbsoluteIndex, aPage);
}

void THARTGenericProfilePrgWForm::SetShowProfileModeStateInCaption(bool Value)
{
    if (Value == FShowModeStateInCaption)
        return;
    FShowModeStateInCaption = Value;
    UpdateCaptionModeState();
}

// Cuts the caption at its first '[', along with whatever follows: "Device [Basic Mode]" gives
// "Device". The space before the bracket goes only if there is a ']' as well. A caption without
// '[' is returned whole.
QString THARTGenericProfilePrgWForm::CaptionBase(const QString& Caption)
{
    const int open = Caption.indexOf(u'[');
    if (open < 0)
        return Caption;
    QString base = Caption.left(open);
    if (Caption.contains(u']') && base.endsWith(u' '))
        base.chop(1);
    return base;
}

void THARTGenericProfilePrgWForm::RetranslateTexts()
{
    THARTGenericPrgWForm::RetranslateTexts();
    FProfileTexts.Retranslate();
    // The mode named in the caption, in the new language.
    if (FProfileModeOn && FShowModeStateInCaption) {
        const QString caption = Caption();
        const int open = caption.indexOf(u'[');
        if (open >= 0 && caption.indexOf(u']', open) > open)
            SetCaption(CaptionBase(caption));
    }
    UpdateCaptionModeState();
}

// Makes the caption's bracket match the mode and can be called repeatedly: "Device" becomes
// "Device [Basic Mode]", a second call finds the same text and writes nothing, and with the mode
// or its display off it is "Device" again.
void THARTGenericProfilePrgWForm::UpdateCaptionModeState()
{
    const QString caption = Caption();
    const int open = caption.indexOf(u'[');
    const int close = caption.indexOf(u']', open < 0 ? 0 : open);
    if (FProfileModeOn && FShowModeStateInCaption) {
        const QString mode = (FBasicAdvancedMode ? tr("Basic") : tr("Advanced")) + u' ' + tr("Mode");
        const QString shown = open >= 0 && close > open ? caption.mid(open + 1, close - open - 1) : QString();
        if (open < 0 || shown != mode)
            SetCaption(CaptionBase(caption) + QStringLiteral(" [") + mode + u']');
    } else if (open >= 0 && close > open) {
        SetCaption(CaptionBase(caption));
    }
}

void THARTGenericProfilePrgWForm::SetProfileModeSwitchEnabled(bool Value)
{
    FProfileSwitchEn = Value;
    UpdateProfileModeSwitchButton();
}

// SetProfileModeOn writes the same flag, so a value given here lasts until its next call.
void THARTGenericProfilePrgWForm::SetProfileModeSwitchVisible(bool Value)
{
    FProfileSwitchVisble = Value;
    UpdateProfileModeSwitchButton();
}

void THARTGenericProfilePrgWForm::UpdateProfileModeSwitchButton()
{
    FProfileModeSwitchButton->setEnabled(FProfileSwitchEn);
    FProfileModeSwitchButton->setVisible(FProfileSwitchVisble);
}

void THARTGenericProfilePrgWForm::SetDownloadDeviceSettingsButtonOn(bool Value)
{
    FDeviceSettingsDownloadGombVisible = Value;
    UpdateDownloadDeviceSettingsButton();
}

void THARTGenericProfilePrgWForm::SetDownloadDeviceSettingsButtonEnabled(bool Value)
{
    FDeviceSettingsDownloadGombEn = Value;
    UpdateDownloadDeviceSettingsButton();
}

void THARTGenericProfilePrgWForm::UpdateDownloadDeviceSettingsButton()
{
    FRefreshGomb->setVisible(FDeviceSettingsDownloadGombVisible);
    FRefreshGomb->setEnabled(FDeviceSettingsDownloadGombEn);
}

// ---------------------------------------------------------------------------------------------------------
// The load-from-file bracket and the unlock command

void THARTGenericProfilePrgWForm::BeginLoadFileUpdate()
{
    // Only the outermost bracket counts: two begins followed by two ends call
    // LoadFileUpdateStarted once and LoadFileUpdateEnded once.
    if (FLoadFileUpdateCount++ == 0)
        LoadFileUpdateStarted();
}

void THARTGenericProfilePrgWForm::EndLoadFileUpdate()
{
    // An end without a begin is ignored, so the count does not drop below zero and the next
    // bracket still starts properly.
    if (FLoadFileUpdateCount == 0)
        return;
    if (--FLoadFileUpdateCount == 0)
        LoadFileUpdateEnded();
}

void THARTGenericProfilePrgWForm::KeyDown(int& Key, TShiftState Shift)
{
    THARTGenericPrgWForm::KeyDown(Key, Shift);
    if (Key == Qt::Key_F10 && Shift == (ssCtrl | ssShift)) {
        // Ctrl+Shift+F10 is used up even when the dialog may not open, as in the Basic view.
        Key = 0;
        if (FEnabledUserSecurityLevelChange && !BasicModeShown())
            ShowUserSecurityLevelUnlock();
    }
}

void THARTGenericProfilePrgWForm::ShowUserSecurityLevelUnlock()
{
    TUserSecurityLevelUnlockForm* dialog = Create<TUserSecurityLevelUnlockForm>(this);
    // The dialog gets the levels it may offer before it is shown. Its answer is read before it is
    // freed, and leaving it other than by OK keeps the current level.
    dialog->SuperUserEnabled = FSuperUserSecurityLevelPossible;
    dialog->CalUserEnabled = FCalUserSecurityLevelPossible;
    dialog->ServiceUserEnabled = FServiceUserSecurityLevelPossible;
    if (dialog->ShowModal() == mrOk)
        SetUserSecurityLevel(dialog->UserSecurityLevel());
    Free(dialog);
}

void THARTGenericProfilePrgWForm::ShowNoValueWhereNotRead(TMyBaseSpinEdit* aEdit, Integer aParam) const
{
    TParameterHolder* list = ParameterHolder();
    // A negative number stands for a field without a parameter. That, a missing list or an unknown
    // number leaves the field as it is.
    const TParameterItem* item = list && aParam >= 0 ? list->Parameters()->GetItemByPID(aParam) : nullptr;
    if (aEdit && item && item->ValueNotRead())
        aEdit->ShowNoValue();
}

void THARTGenericProfilePrgWForm::ShowNoChoiceWhereNotRead(QComboBox* aList, Integer aParam) const
{
    TParameterHolder* list = ParameterHolder();
    const TParameterItem* item = list && aParam >= 0 ? list->Parameters()->GetItemByPID(aParam) : nullptr;
    if (!aList || !item || !item->ValueNotRead())
        return;
    // Without the block, clearing the choice would send the list's change signals, and their
    // receivers would take it for a new choice. Index -1 is Qt's "nothing selected".
    const QSignalBlocker quiet(aList);
    aList->setCurrentIndex(-1);
}

void THARTGenericProfilePrgWForm::ShowConfigFieldsNotRead() const
{
    // Goes through the window's components and takes the configuration frames among them, each of
    // which supplies its own pairs of edit field and parameter number.
    for (int i = 0; i < ComponentCount(); ++i)
        if (const auto* frame = dynamic_cast<const TConfigFrame*>(Components(i)))
            for (const auto& [edit, param] : frame->ParameterFields())
                ShowNoValueWhereNotRead(edit, param);
}
