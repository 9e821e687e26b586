// Sequences of the programming windows' own actions, swept: each family's device is found through the network's
// device list and its window opened from there, as the user does, with the device's measuring and trend windows open
// beside; a seeded random sequence of what a user does runs in the window: fields edited (numbers, texts, dates,
// drop-down lists, check boxes, unit choices among them, found in the window as the field sweep finds them; now and
// then keys a field refuses: a letter, a second separator, a number too large or beyond the field's limits, a
// fraction in a whole number, a text with a character the device cannot hold; a number beyond the limits of the
// parameter a field is bound to, which the Y320s keep in the field as not valid, is an edit not sent that "Send"
// refuses naming it), "Send", "Refresh", "Save to
// file...", "Load from file..." of a file saved earlier, the Basic/Advanced switch, pages and tabs, the device
// password set and cleared, and the window closed and opened again, the device's row ticked or unticked or the Setup
// menu's "Fast page read/write mode" changed (for a device read by table pages) in between.
// An action a sequence has not taken yet is drawn more often. A model follows what the device must hold and which
// edits the user has not sent yet; after every step the simulated device must hold what the model says, an edit must
// change in the window nothing but its own value and what the device model names as depending on it, the window must
// mark exactly the edits not sent and show them, every field of every page in both views that shows a value of the
// device with no unsent edit (greyed ones too), every row of the parameter list (its value in the unit its unit column
// names, its status against the device's own limits) and the device's info box (its date) must show what the device
// holds, the measuring and trend windows must name the device
// by the tag it holds, a write must name in its outcome line what the device took and a Send's outcome must not stand
// beside a newer edit; after every close the device list's row shows the device as it is (every column its header
// names: the identity as the device holds it, the maker by the sweep's own table, the frames the device took) and keeps
// the user's tick, and an unticked device shows no measuring window. A failing sequence is shrunk to the shortest that
// fails the same way and printed with its seed and steps; the sequences that found a fault are kept below and
// replayed one by one. Each family's run prints how many actions of each kind it took; after its random sequences a
// sequence of its own edits every field no random one edited (found in the window itself on every page of both
// views, and brought up by its tab, its page or the other view, with a "Send" now and then; it also chooses every item
// of every choice in turn, since any may be a mode that opens fields of its own, the choices a mode opens first), and
// the run fails naming a field a user could edit in any mode that no sequence edited. It prints the views it read
// and the fields it edited. More by hand: TAROX_SEQUENCE_SEEDS (how many, 8 by default), TAROX_SEQUENCE_SEED (the
// first), TAROX_SEQUENCE_STEPS (steps per sequence, 30), TAROX_SEQUENCE_LOCALES (the user's formats, in turn by
// seed), TAROX_SEQUENCE_SHRINKS (the replays a shrink may take), TAROX_SEQUENCE_STRICT=1 (fail a kind of action the
// window offers that the run took none of: a run of fewer or shorter sequences than the default does not always reach
// a unit choice of the Lx330s, the Y310 and the TM450), TAROX_SEQUENCE_REPORT prints a kept sequence's steps as it
// replays. A number beside a unit label is read in the unit the label names, one without
// a label in the unit the device model holds it in under the unsent unit settings.
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"
#include "ParameterFileByHand.h"

#include "drivers/DevWindowFactory.h"
#include "parameters/parametercontener.h"
#include "platform/UserLocale.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/parameters_frameU.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelGenStatusAndErrorForms.h"
#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"
#include "controls/ThresholdSettingsListView.h"
#include "platform/ui/Charts.h"
#include "echo/ThresholdSettingsItems.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "support/MenuEntries.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/FastPageRWMode.h"
#include "drivers/HARTQelGenWithRWTableCommands.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/FieldSweep.h"
#include "support/QStringPrinter.h"
#include "support/SequenceSweep.h"
#include "support/TextPaintRecorder.h"
#include "support/CloseQuestion.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace SequenceSweepE2ETestFile {

namespace {

using namespace FieldSweep;
using namespace SequenceSweep;

struct TFamily
{
    const char* Name;
    const char* SimFamily;
    Cardinal DeviceId;
};

const TFamily Families[] = {
    {"hart5", "hart5", 0x00A001}, {"hart7", "hart7", 0x00A002}, {"ln330", "ln330", 0x000331},
    {"lp330", "lp330", 0x000332}, {"y310", "y310", 0x000310},   {"tm450", "tm450", 0x000451},
    {"y320", "y320", 0x000320},   {"yk320", "yk320", 0x000321},
};

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string FamilyName(const ::testing::TestParamInfo<TFamily>& Info)
{
    return Info.param.Name;
}

// The fields the sequences leave alone, by object name (or caption), with the reason; "family:" in front for one
// family's window.
const std::map<QString, QString>& LeftAlone()
{
    static const QString notOfTheDevice = QStringLiteral("a setting of the window, nothing of the device");
    static const QString own = QStringLiteral("written by an action of its own, which a sequence does not take");
    static const std::map<QString, QString> list{
        {QStringLiteral("DeviceID"), QStringLiteral("the device id is written at the service level only")},
        {QStringLiteral("SaveAllParametersCheckBox"), QStringLiteral("the save step ticks it as drawn")},
        {QStringLiteral("AutoRefreshCheckBox"), notOfTheDevice},
        {QStringLiteral("AutoRefreshTimeValueSPE"), notOfTheDevice},
        {QStringLiteral("AutoRefreshTimeValue_SpinEdit"), notOfTheDevice},
        {QStringLiteral("OnlyEchoListCheckBox"), notOfTheDevice},
        {QStringLiteral("SaveFullDiagnosticCheckBox"), notOfTheDevice},
        {QStringLiteral("TrimDACZeroSPE"), QStringLiteral("trims the loop current against a current measured outside")},
        {QStringLiteral("TrimDACSpanSPE"), QStringLiteral("trims the loop current against a current measured outside")},
        {QStringLiteral("FixCurrentSPE"), QStringLiteral("fixes the loop current: the device stops measuring")},
        {QStringLiteral("OperatingMode_ComboBox"), QStringLiteral("the family has one operating mode")},
        {QStringLiteral("tm450:InputDistance_SpinEdit"), own},
        {QStringLiteral("tm450:Reset All User Parameters"), own},
        {QStringLiteral("tm450:Auto refresh On"), own},
        {QStringLiteral("tm450:ThresholdDistance_SpinEdit"), own},
        {QStringLiteral("tm450:PulseAmplitude_SpinEdit"), own},
        {QStringLiteral("tm450:PulseGain_SpinEdit"), own},
        {QStringLiteral("tm450:ThresholdAmplitude_SpinEdit"), own},
        {QStringLiteral("tm450:ProbeType_ComboBox"), QStringLiteral("written at the service level only")},
        {QStringLiteral("tm450:ProbeLengthAutoCalc_SpinEdit"), QStringLiteral("written at the service level only")},
    };
    return list;
}

// The items of a list the sequences leave alone: a unit of the user's own factor, in which the device's lengths
// are no length the model could compare.
const QStringList& ItemsLeftAlone()
{
    static const QStringList items{QStringLiteral("Optional Unit")};
    return items;
}

// The choices whose every item the covering sequence does not walk through (it edits them once, as any field), by
// object name with "family:" in front, and why: each walk met a fault not mended yet.
const std::map<QString, QString>& WalksLeftAlone()
{
    static const std::map<QString, QString> list{
    };
    return list;
}

bool WalkLeftAlone(const char* Family, const QString& Key)
{
    const QString family = QString::fromLatin1(Family) + QLatin1Char(':');
    for (const auto& [entry, reason] : WalksLeftAlone())
        if (entry.startsWith(family) && Key.contains(QLatin1Char('/') + entry.mid(family.size())))
            return true;
    return false;
}

bool LeftAloneIn(const char* Family, const TField& Field)
{
    const QString family = QString::fromLatin1(Family) + QLatin1Char(':');
    const QString name = Field.Key.section(QLatin1Char('/'), -1);
    for (const auto& [entry, reason] : LeftAlone()) {
        QString plain = entry;
        if (entry.contains(QLatin1Char(':'))) {
            if (!entry.startsWith(family))
                continue;
            plain = entry.mid(family.size());
        }
        if (plain == name || plain == Field.Caption
            || (plain.contains(QLatin1Char('/')) && Field.Key.endsWith(QLatin1Char('/') + plain)))
            return true;
    }
    return false;
}

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// The names of the device a password write may change.
const QStringList PasswordNames{QStringLiteral("Password"), QStringLiteral("Customer password"),
                                QStringLiteral("Write protected")};

// The dialogs of the sequences: the close and the refresh question answered as the step drew, the password
// dialogs answered by typing, a box that offers to try again answered Cancel (No), any other message box Yes
// (OK) and kept. A step that meets more boxes than a user would answer is cut short: every further box is
// answered Cancel, and the step fails naming the box asked first.
class TSequenceDialogs : public TSweepDialogs
{
public:
    // The boxes one step answers at most: a guard against a program that asks again whatever it is answered,
    // which would otherwise keep the suite waiting until its timeout.
    static constexpr int HangGuardBoxes = 6;

    // A new step: no box answered yet.
    void StepStarts()
    {
        Log.clear();
        Asked.clear();
        Boxes = 0;
        FirstBox.clear();
    }
    // The step met more boxes than the guard lets it answer.
    bool AskedTooOften() const { return Boxes > HangGuardBoxes; }

    TModalResult MessageDlg(const TMessageDlgRequest& Request) override
    {
        // Asked before the load's file dialog, whose answer waits.
        if (Request.Msg.contains(QLatin1String("not sent to the device"))
            && Request.Msg.contains(QLatin1String("Load the file"))) {
            Log << Request.Msg;
            LoadAsked = true;
            return mrYes;
        }
        if (PendingAnswers() > 0)
            return TSweepDialogs::MessageDlg(Request);
        if (Boxes++ == 0)
            FirstBox = Request.Msg;
        Log << Request.Msg;
        if (AskedTooOften() || Request.Buttons.Contains(mbRetry)) {
            Asked << Request.Msg;
            AnswerMessage(ModalResultOf(CancelMsgDlgButton(Request.Buttons)));
            return TSweepDialogs::MessageDlg(Request);
        }
        if (CloseQuestionNamesHidden({Request.Msg}).value(0) == CloseQuestionNamingSomething()
            || Request.Msg.startsWith(QLatin1String("The settings changed, the linearisation table (VMT) among them!"))) {
            CloseAsked = true;
            return CloseAnswer;
        }
        if (Request.Msg.contains(QLatin1String("not sent to the device"))
            && Request.Msg.contains(QLatin1String("Read"))) {
            RefreshAsked = true;
            return RefreshAnswer;
        }
        return TSweepDialogs::MessageDlg(Request);
    }
    TModalResult ShowModal(TCustomForm* Form) override
    {
        if (PendingAnswers() == 0 && Boxes++ == 0)
            FirstBox = Form->ClassName();
        if (PendingAnswers() == 0 && AskedTooOften()) {
            AnswerModal(mrCancel);
        } else if (PendingAnswers() == 0) {
            if (dynamic_cast<TSetDeviceSecurityPSW*>(Form)) {
                const QString password = NewPassword;
                AnswerModal([password](TCustomForm* Shown) {
                    auto* dialog = static_cast<TSetDeviceSecurityPSW*>(Shown);
                    QTest::keyClicks(dialog->PasswordEdit1(), password);
                    QTest::keyClicks(dialog->PasswordEdit2(), password);
                    QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
                    return mrNone;
                });
                Log << QStringLiteral("(new password typed: %1)").arg(password);
            } else if (dynamic_cast<TDeviceParameterEditorForm*>(Form)) {
                // A file whose check found parameters it cannot take (a read-only one saved with "Save all
                // parameters") is shown for the user to choose: "Apply" takes the others.
                AnswerModal([](TCustomForm* Shown) {
                    QPushButton* apply = static_cast<TDeviceParameterEditorForm*>(Shown)->ApplyAllGomb();
                    if (!apply->isVisible() || !apply->isEnabled())
                        return mrCancel;
                    QTest::mouseClick(apply, Qt::LeftButton);
                    return mrNone;
                });
                Log << QStringLiteral("(\"Apply\" in the parameter editor)");
            } else if (dynamic_cast<TOpenDevicePasswordForm*>(Form)) {
                const QString password = CurrentPassword;
                AnswerModal([password](TCustomForm* Shown) {
                    auto* dialog = static_cast<TOpenDevicePasswordForm*>(Shown);
                    QTest::keyClicks(dialog->PasswordEdit(), password);
                    QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
                    return mrNone;
                });
                Log << QStringLiteral("(device password typed: %1)").arg(password);
            }
        }
        return TSweepDialogs::ShowModal(Form);
    }

    TModalResult CloseAnswer = mrNo;
    TModalResult RefreshAnswer = mrNo;
    bool CloseAsked = false;
    bool RefreshAsked = false;
    // A load asked first about the identity texts and "Output and PV" numbers not sent (answered Yes: they go).
    bool LoadAsked = false;
    QString NewPassword;
    QString CurrentPassword;
    QStringList Log;
    int Boxes = 0;
    QString FirstBox;
};

// One sequence run: its steps, what each asked, and how it failed.
struct TRun
{
    std::vector<TStep> Steps;
    QStringList Notes; // a line per step: what it asked and what stays unsent after it
    std::optional<TFailure> Failure;
};

class SequenceSweepE2ETest : public TFamilyNetworkE2ETest
{
protected:
    void StartFamily(const TFamily& Family)
    {
        Family_ = Family;
        ListRowSince = Now();
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        Sim = AddDevice(QString::fromLatin1(Family.SimFamily), 1, Family.DeviceId);
        ASSERT_NE(Sim, nullptr);
        if (PrepareDevice)
            PrepareDevice(*Sim);
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(Connect());
    }
    // Settings given to every simulated device before the program first speaks to it (the first answer of a
    // maker's device converts what it holds into the units they choose).
    std::function<void(TSimHartDevice&)> PrepareDevice;
    void TearDown() override
    {
        CloseTheDevicesWindows();
        ForgetTheList();
        TFastPageRWModeSwitch::Instance().SetEnabled(true);
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
    }
    // The device found by the network's device list, as the user finds it ("Detect", which reads the tags too),
    // its object made as the program makes it, the list's operations bound to the network as the main window binds
    // them; its measuring and trend windows open beside, so that what they show of the device is read after every
    // step too.
    void Connect()
    {
        if (!Generic())
            Net->Factory = TTestHARTNetwork::ProgramFactory;
        Com->SetWaitTimeout(400);
        List.reset(Create<TNodeListForm>(nullptr, 1));
        TOwnedPtr<TNodeNetworkSettingsHolder> settings = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
        settings->SetSpecialDetectOn(true);
        settings->SetSDStartAddress(1);
        settings->SetSDEndAddress(1);
        settings->SetOnlyFirstDetect(false);
        settings->SetMaxRetryCount(0);
        List->SetMyNodeNetworkSettings(settings.get());
        List->SetHartNetwork(Net.get());
        List->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
        Net->SetAskUser(AskHARTNetworkQuestionWithDialogs);
        BindNodeEngineOperations(List.get(), Net.get());
        bool detected = false;
        List->OnDeviceDetectEnd = [&detected](TObject*, Integer, Integer) { detected = true; };
        List->NodeDetectStart();
        ASSERT_TRUE(WaitFor([&] { return detected; }));
        List->OnDeviceDetectEnd = nullptr;
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        List->SelectRow(0);
        // Ticked, as the user ticks a device to watch its values; its measuring window opens as polling opens it.
        SetTick(true);
        List->EngineOps.ShowDeviceMeroAblak(0, 0, 0);
        List->EngineOps.ShowDeviceTrendAblak(0);
        // And its status window, where the device has one, from the list's menu (which enables its entries as it
        // opens).
        List->PopupMenuOpening();
        QAction* status = List->findChild<QAction*>(QStringLiteral("Action_ShowDeviceStatusWindow"));
        ASSERT_NE(status, nullptr);
        if (status->isEnabled())
            status->trigger();
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Device()->DeviceStatusWin() != nullptr, status->isEnabled());
    }
    // The device list goes, and with it the network and the transport it holds, as the node window does.
    void ForgetTheList()
    {
        if (!List)
            return;
        List.reset();
        (void)Net.release();
        (void)Com.release();
    }
    void CloseTheDevicesWindows()
    {
        if (!Net || !List)
            return;
        List->EngineOps.CloseAllDeviceTrendAblak(true);
        List->EngineOps.HideAllDeviceMeroAblak();
        WaitIdle();
    }
    // A fresh device and a fresh network: a sequence starts where every other starts.
    void Fresh()
    {
        CloseTheDevicesWindows();
        ForgetTheList();
        // The Setup menu's choices as the program starts.
        TFastPageRWModeSwitch::Instance().SetEnabled(true);
        ASSERT_NO_FATAL_FAILURE(OpenTransport());
        WithSims([&] {
            Line.Detach(Sim);
            Sims.clear();
            Sims.push_back(CreateSimHartDevice(QString::fromLatin1(Family_.SimFamily), 1, Family_.DeviceId));
            Sim = Sims.back().get();
            if (PrepareDevice)
                PrepareDevice(*Sim);
            Line.Attach(Sim);
        });
        Net.reset(Create<TTestHARTNetwork>(nullptr, 1));
        Net->SetComEngine(Com.get());
        Net->SetOnlyFirstDetect(false);
        ASSERT_NO_FATAL_FAILURE(Connect());
        Dialogs.Clear();
    }

    bool Generic() const { return QLatin1String(Family_.SimFamily).startsWith(QLatin1String("hart")); }
    // The Setup menu's fast page mode is drawn between openings of a window of a device read by table pages.
    bool SetupDrawn() { return FastPageDevice(); }
    // A device read and written by table pages, which the Setup menu's "Fast page read/write mode" chooses how.
    bool FastPageDevice() { return Device() && dynamic_cast<THART_QelGenWithRWTableCmds*>(Device()->DeviceHARTEngine()); }
    bool TM450() const { return QLatin1String(Family_.Name) == QLatin1String("tm450"); }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    bool Open() const { return Form_ && Form_->isVisible(); }
    THARTGenericProfilePrgWForm* Profile() const { return dynamic_cast<THARTGenericProfilePrgWForm*>(Window); }
    THARTQelGenericPrgWForm* Maker() const { return dynamic_cast<THARTQelGenericPrgWForm*>(Window); }

    TSimState SimState()
    {
        TSimState state;
        WithSims([&] { state = Sim->State(); });
        return state;
    }
    // The window's parameters: each one's value, by number.
    std::map<int, double> ProgramValues()
    {
        std::map<int, double> values;
        if (TParameterHolder* holder = Device() ? Device()->DeviceParameterHolder() : nullptr)
            for (int i = 0; i < holder->Parameters()->Count(); ++i) {
                const TParameterItem* item = holder->Parameters()->GetItem(i);
                if (item->Used())
                    values[item->ParameterNumberID()] = double(item->Value());
            }
        return values;
    }
    std::map<int, Byte> ProgramUnits()
    {
        std::map<int, Byte> units;
        if (TParameterHolder* holder = Device() ? Device()->DeviceParameterHolder() : nullptr)
            for (int i = 0; i < holder->Parameters()->Count(); ++i) {
                const TParameterItem* item = holder->Parameters()->GetItem(i);
                units[item->ParameterNumberID()] = item->ValueUnitDimCode();
            }
        return units;
    }
    TParameterItem* Parameter(int Number)
    {
        TParameterHolder* holder = Device() ? Device()->DeviceParameterHolder() : nullptr;
        return holder ? holder->Parameters()->GetItemByPID(Number) : nullptr;
    }

    // A button a user can press now.
    static QAbstractButton* Pressable(QAbstractButton* Button)
    {
        return Button && Button->isVisible() && Button->isEnabled() ? Button : nullptr;
    }
    QAbstractButton* SendButton() const
    {
        return Window ? Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")) : nullptr;
    }
    QAbstractButton* RefreshButton() const
    {
        return Profile() ? Pressable(Profile()->DownloadDeviceSettingsFromDeviceGomb()) : nullptr;
    }
    QAbstractButton* SaveButton() const
    {
        return Profile() ? Pressable(Profile()->SaveDeviceSettingsToFileGomb()) : nullptr;
    }
    QAbstractButton* LoadButton() const
    {
        return Profile() ? Pressable(Profile()->LoadDeviceSettingsFromFileGomb()) : nullptr;
    }
    QAbstractButton* ViewSwitch() const
    {
        return Profile() ? Pressable(Profile()->ProfileModeSwitchButton()) : nullptr;
    }
    // The buttons that set and clear the device password, where the window has them.
    QAbstractButton* PasswordButton(bool Set) const
    {
        if (auto* tm450 = dynamic_cast<THARTQelTM450PrgWForm*>(Window))
            return Set ? tm450->SetUserPasswordGomb() : tm450->ClearUserPasswordGomb();
        if (Maker())
            return Window->findChild<QPushButton*>(Set ? QStringLiteral("SpecialSecurityChangePasswordGomb")
                                                       : QStringLiteral("SpecialSecurityClearPasswordGomb"));
        return nullptr;
    }
    // The program ended what the step set going: a step whose work does not end fails the sequence, naming
    // what was done.
    bool Idle(const QString& What)
    {
        const bool idle = WaitIdle();
        QApplication::processEvents();
        if (!idle)
            Fail(QStringLiteral("unfinished"), What + QStringLiteral(" did not end"));
        return idle;
    }
    bool Click(QAbstractButton* Button)
    {
        const QString what = QStringLiteral("a click on \"%1\"").arg(Button->text().isEmpty() ? KeyOf(Button) : Button->text());
        QTest::mouseClick(Button, Qt::LeftButton);
        return Idle(what);
    }
    QTreeWidgetItem* Node(int Index) const
    {
        QTreeWidget* tree = Window ? Window->NavigationTree() : nullptr;
        int at = 0;
        QTreeWidgetItem* found = nullptr;
        std::function<void(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* Item) {
            if (at++ == Index)
                found = Item;
            for (int c = 0; c < Item->childCount() && !found; ++c)
                find(Item->child(c));
        };
        for (int t = 0; tree && t < tree->topLevelItemCount() && !found; ++t)
            find(tree->topLevelItem(t));
        return found;
    }
    int NodeCount() const
    {
        int count = 0;
        while (Node(count))
            ++count;
        return count;
    }
    bool ShowNode(int Index)
    {
        QTreeWidgetItem* node = Node(Index);
        if (!node)
            return false;
        Window->NavigationTree()->setCurrentItem(node);
        return Idle(QStringLiteral("the page \"%1\" brought up").arg(node->text(0)));
    }
    // The tab controls shown now with a tab to choose.
    std::vector<QTabWidget*> TabControls() const
    {
        std::vector<QTabWidget*> found;
        for (QTabWidget* tabs : Window->findChildren<QTabWidget*>())
            if (tabs->isVisible() && tabs->tabBar()->isVisible() && tabs->count() > 1
                && tabs != Window->PageControl())
                found.push_back(tabs);
        return found;
    }

    // The fields the sequences leave alone: those of the list above; the simulation's, which a sweep of their own
    // edits (one that edits nothing else but the units, in which the simulation's limits are).
    bool LeftAlone(const TField& Field) const
    {
        if (LeftAloneIn(Family_.Name, Field))
            return true;
        if (OfTheSimulation(Field))
            return !SimulationSweep;
        return SimulationSweep && !UnitChoice(Field);
    }
    // The fields a sequence may edit now.
    std::vector<TField> Editable()
    {
        std::vector<TField> fields;
        for (const TField& field : FieldsIn(Window))
            if (!LeftAlone(field))
                fields.push_back(field);
        return fields;
    }
    bool NumberFieldShown()
    {
        const std::vector<TField> fields = Editable();
        return std::any_of(fields.begin(), fields.end(), [](const TField& Field) { return Field.Kind == fkNumber; });
    }
    // Keys a number field shown now refuses, of each kind in turn: a letter among the digits, a second decimal
    // separator, a fraction in a whole number (or a separator in a hexadecimal one), a number beyond its limits.
    bool DrawRefusal(TRandom& Random, TStep& Step)
    {
        std::vector<TField> numbers;
        for (const TField& field : Editable())
            if (field.Kind == fkNumber)
                numbers.push_back(field);
        if (numbers.empty())
            return false;
        const TField& field = numbers[std::size_t(Random.Below(int(numbers.size())))];
        QString why;
        if (!RefusedNumber(field, Random.Below(5), Random.Chance(50), Step.Edit, why))
            return false;
        Step.Kind = akRefuse;
        Step.Key = field.Key;
        Step.Field = fkNumber;
        return true;
    }
    // The kind of keys refused, for the counts: told apart by the keys themselves, as a replayed step has no more.
    static QString RefusalKind(const QString& Keys)
    {
        static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
        const QString separator = UserFormatSettings().DecimalSeparator;
        if (Keys.contains(letter))
            return QStringLiteral("letter");
        if (Keys.count(separator) > 1)
            return QStringLiteral("two separators");
        if (Keys.contains(separator))
            return QStringLiteral("fraction in a whole number");
        return QStringLiteral("beyond the limits");
    }
    // What the field shows now, as an edit.
    static TEdit ShownNow(const TField& Field)
    {
        TEdit shown;
        QString what;
        switch (Field.Kind) {
        case fkNumber: shown.Number = NumberShown(Field); break;
        case fkText: shown.Text = static_cast<QLineEdit*>(Field.Widget.data())->text(); break;
        case fkDate: shown.Date = static_cast<QDateTimeEdit*>(Field.Widget.data())->date(); break;
        case fkChoice:
            shown.Index = static_cast<QComboBox*>(Field.Widget.data())->currentIndex();
            shown.Text = static_cast<QComboBox*>(Field.Widget.data())->currentText();
            break;
        case fkTick: shown.Checked = static_cast<QCheckBox*>(Field.Widget.data())->isChecked(); break;
        }
        return shown;
    }
    static bool SameEdit(const TField& Field, const TEdit& A, const TEdit& B)
    {
        switch (Field.Kind) {
        case fkNumber: return std::abs(A.Number - B.Number) < 1e-9;
        case fkText: return A.Text.trimmed() == B.Text.trimmed();
        case fkDate: return A.Date == B.Date;
        case fkChoice: return A.Index == B.Index;
        case fkTick: return A.Checked == B.Checked;
        }
        return false;
    }
    // A unit choice: a list whose caption or items tell units.
    static bool UnitChoice(const TField& Field)
    {
        if (Field.Kind != fkChoice)
            return false;
        if (Field.Caption.contains(QLatin1String("unit"), Qt::CaseInsensitive)
            || Field.Key.contains(QLatin1String("Unit"), Qt::CaseInsensitive)
            || Field.Key.contains(QLatin1String("Dim"), Qt::CaseInsensitive))
            return true;
        const auto* combo = static_cast<QComboBox*>(Field.Widget.data());
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == QLatin1String("ft") || combo->itemText(i) == QLatin1String("feet")
                || combo->itemText(i).contains(QLatin1String("Imperial")))
                return true;
        return false;
    }

    // ---- drawing a step

    // An edit of a field shown now (of a unit choice only, with Units): now and then keys a number field refuses,
    // a text with small letters, or one with a character the device cannot hold.
    bool DrawEdit(TRandom& Random, TStep& Step, bool Units = false)
    {
        std::vector<TField> fields = Editable();
        std::vector<int> weights;
        for (const TField& field : fields) {
            const auto pending = Model.Fields().find(field.Key);
            // A text the device cannot hold is corrected soon, as the user does once told.
            const bool refused = pending != Model.Fields().end()
                                 && !UnholdableIn(field, pending->second.Edit.Text).isEmpty();
            weights.push_back(Covering ? (EditedFields.count(field.Key) ? 0 : 1)
                              : Units  ? (UnitChoice(field) ? 1 : 0)
                              : refused ? 6
                              : UnitChoice(field) ? 8
                                                  : 1);
        }
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int drawn = Random.Weighted(weights);
            if (drawn < 0)
                return false;
            const TField& field = fields[drawn];
            weights[drawn] = 0;
            const auto pending = Model.Fields().find(field.Key);
            const TEdit original = pending != Model.Fields().end() ? pending->second.Original : ShownNow(field);
            TEdit edit;
            QString why;
            switch (field.Kind) {
            case fkNumber:
                if (!Covering && Random.Chance(12) && RefusedNumber(field, Random.Below(5), Random.Chance(50), edit, why)) {
                    Step.Kind = akRefuse;
                    Step.Key = field.Key;
                    Step.Field = fkNumber;
                    Step.Edit = edit;
                    return true;
                }
                [[fallthrough]];
            case fkDate:
                if (!NewValue(field, Random.Below(4), Random.Chance(40), edit, why))
                    continue;
                break;
            case fkText: {
                const auto* line = static_cast<QLineEdit*>(field.Widget.data());
                const int length = std::min(line->maxLength(), 3 + Random.Below(6));
                static const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
                static const QString small = QStringLiteral("abcdefghijklmnopqrstuvwxyz-0123456789");
                const QString& letters = PackedText(field) && Random.Chance(25) ? small : capitals;
                QString text;
                for (int i = 0; i < length; ++i)
                    text += letters[Random.Below(int(letters.size()))];
                // A character the device cannot hold, in place of one of the letters: beyond packed ASCII, or beyond
                // ISO 8859-1 in the long tag (a Hungarian letter, the euro sign).
                static const QStringList unpackable{QStringLiteral("~"), QStringLiteral("\u00E9"),
                                                    QStringLiteral("\u20AC")};
                static const QStringList beyondLatin1{QStringLiteral("\u0151"), QStringLiteral("\u20AC")};
                const QStringList& unholdable = Latin1Text(field) ? beyondLatin1 : unpackable;
                if (!Covering && (PackedText(field) || Latin1Text(field)) && length > 1 && Random.Chance(15))
                    text.replace(Random.Below(length), 1, unholdable[Random.Below(int(unholdable.size()))]);
                edit.Text = edit.Keys = text;
                break;
            }
            case fkChoice: {
                const auto* combo = static_cast<QComboBox*>(field.Widget.data());
                std::vector<int> others;
                for (int i = 0; i < combo->count(); ++i)
                    if (i != combo->currentIndex() && i != original.Index
                        && !ItemsLeftAlone().contains(combo->itemText(i)))
                        others.push_back(i);
                if (others.empty())
                    continue;
                edit.Index = others[Random.Below(int(others.size()))];
                edit.Text = combo->itemText(edit.Index);
                break;
            }
            case fkTick:
                // Ticked back is no edit.
                if (pending != Model.Fields().end())
                    continue;
                edit.Checked = !static_cast<QCheckBox*>(field.Widget.data())->isChecked();
                break;
            }
            if (SameEdit(field, edit, original) || SameEdit(field, edit, ShownNow(field)))
                continue;
            if (field.Kind == fkNumber && !DeviceTakes(field, edit.Number))
                continue;
            // The fields edited in turn take numbers the device takes: one kept as not valid, or a negative one
            // that a device refuses where the window knows no limit, is a case of the random sequences.
            if (Covering && field.Kind == fkNumber && (BeyondItsLimits(field, edit.Number) || edit.Number < 0))
                continue;
            Step.Kind = akEdit;
            Step.Key = field.Key;
            Step.Field = field.Kind;
            Step.Edit = edit;
            return true;
        }
        return false;
    }
    // Whether the device takes the number a field bound to one of its parameters would send: a device holds its
    // lengths within its own range, which a field without limits does not know (an LP330's maximum distance of
    // 20 m refuses 20.5 m). The random runs type what the device takes; a refusal by the device is a case of its
    // own (the kept sequences). Told only where the field's unit is the device's or convertible into it.
    bool DeviceTakes(const TField& Field, double Value)
    {
        if (Field.Parameter < 0 || Field.Parameter > 255)
            return true;
        // Millimetres per unit of the lengths a field names and a device holds (HART codes ft, m, in, cm, mm).
        const auto millimetres = [](int Code) {
            switch (Code) {
            case 44: return 304.8;
            case 45: return 1000.0;
            case 47: return 25.4;
            case 48: return 10.0;
            case 49: return 1.0;
            default: return 0.0;
            }
        };
        static const std::map<QString, int> codes{{QStringLiteral("ft"), 44}, {QStringLiteral("m"), 45},
                                                  {QStringLiteral("in"), 47}, {QStringLiteral("inch"), 47},
                                                  {QStringLiteral("cm"), 48}, {QStringLiteral("mm"), 49}};
        bool takes = true;
        WithSims([&] {
            auto* qel = dynamic_cast<TSimQelDevice*>(Sim);
            const TSimQelParameter* parameter = qel ? qel->Parameter(Byte(Field.Parameter)) : nullptr;
            if (!parameter || parameter->ReadOnly)
                return;
            double value = Value;
            const auto named = codes.find(Field.Unit.trimmed());
            if (millimetres(parameter->Unit) > 0 && named != codes.end())
                value = Value * millimetres(named->second) / millimetres(parameter->Unit);
            else if (parameter->Unit != 0 || !Field.Unit.trimmed().isEmpty())
                return;
            takes = value <= parameter->Maximum && value >= parameter->Minimum;
        });
        return takes;
    }
    // The page control whose pages the navigation tree brings up: the Basic view's while it shows (its pages'
    // tabs show), else the window's own.
    QTabWidget* TreesPageControl() const
    {
        if (THARTGenericProfilePrgWForm* profile = Profile();
            profile && profile->BasicModePageControl() && profile->BasicModePageControl()->isVisible()
            && profile->BasicModePageControl()->tabBar()->isVisible())
            return profile->BasicModePageControl();
        return Window->PageControl();
    }
    // The node of the navigation tree that brings up the page holding the widget in the view shown now; -1 where
    // no node of this view does.
    int NodeShowing(const QWidget* Widget) const
    {
        for (const QWidget* page = Widget; page && page != Window; page = page->parentWidget()) {
            const QWidget* stack = page->parentWidget();
            const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
            const QVariant tag = page->property("Tag");
            // Only the pages of the page control the tree selects in this view: a page of the other view keeps
            // the tag it had there, which a node of this view may carry too.
            if (!tabs || tabs != TreesPageControl() || !tabs->isVisible() || !tag.isValid() || tag.toInt() <= 0)
                continue;
            for (int i = 0; i < NodeCount(); ++i)
                if (Node(i)->data(0, Qt::UserRole).toInt() == tag.toInt())
                    return i;
        }
        return -1;
    }
    // The unit choices of the window, on any page.
    std::vector<TField> UnitChoices()
    {
        std::vector<TField> units;
        for (const TField& field : AllFieldsIn(Window))
            if (UnitChoice(field) && !LeftAlone(field))
                units.push_back(field);
        return units;
    }
    // A unit chosen: in a choice shown now, else the page (or the view) that shows one brought up.
    bool DrawUnit(TRandom& Random, TStep& Step)
    {
        if (DrawEdit(Random, Step, true))
            return true;
        const std::vector<TField> units = UnitChoices();
        if (units.empty())
            return false;
        const TField& field = units[Random.Below(int(units.size()))];
        if (field.Widget && field.Widget->isVisible())
            return false;
        const int node = field.Widget ? NodeShowing(field.Widget) : -1;
        if (node >= 0) {
            Step.Kind = akPage;
            Step.Index = node;
            return true;
        }
        if (ViewSwitch()) {
            Step.Kind = akView;
            return true;
        }
        return false;
    }

    void Draw(TRandom& Random, TStep& Step)
    {
        Step = {};
        if (!WriteNext.isEmpty()) {
            Step.Kind = akWrite;
            Step.Key = WriteNext;
            WriteNext.clear();
            return;
        }
        if (Covering) {
            CoverDone = !DrawCover(Random, Step);
            return;
        }
        const bool passwords = PasswordButton(true) != nullptr;
        // While the echo diagram shows, the user works in it: its points, its offset row, its "Apply", its closing,
        // or the programming window closed behind it.
        const bool diagram = Diagram() != nullptr;
        const bool thresholds = Y320Window() != nullptr && !SimulationSweep;
        std::vector<int> weights{
            40,                                           // edit
            SendButton() && SendButton()->isVisible() ? 12 : 0, // send
            RefreshButton() ? 8 : 0,                      // refresh
            SaveButton() ? 5 : 0,                         // save
            LoadButton() && !Saved.empty() ? 6 : 0,       // load
            ViewSwitch() ? 5 : 0,                         // view
            NodeCount() > 1 ? 12 : 0,                     // page
            TabControls().empty() ? 0 : 6,                // tab
            passwords ? 3 : 0,                            // set password
            passwords && !Dialogs.CurrentPassword.isEmpty() ? 4 : 0, // clear the password the user knows
            4,                                            // reopen
            UnitChoices().empty() ? 0 : 8,                // a unit chosen
            SetupDrawn() ? 3 : 0,                         // the Setup menu's fast page mode between openings
            2,                                            // the device's tick between openings
            thresholds ? 5 : 0,                           // a threshold point of the window's threshold page
            thresholds ? (diagram ? 30 : 3) : 0,          // a threshold point of the echo diagram (opened first)
            diagram ? 15 : 0,                             // a field of the echo diagram's offset row
            diagram ? 8 : 0,                              // the echo diagram's "Apply"
            diagram ? 15 : 0,                             // the echo diagram closed
            NumberFieldShown() ? 4 : 0,                   // keys a number field refuses
        };
        if (diagram)
            for (std::size_t i = 0; i < weights.size(); ++i)
                if (DrawnKinds()[i] != QLatin1String("reopen") && !DrawnKinds()[i].contains(QLatin1String("diagram"))
                    && DrawnKinds()[i] != QLatin1String("offset") && DrawnKinds()[i] != QLatin1String("apply"))
                    weights[i] = 0;
        // Or back in the window, "Send" while the diagram holds its offset row typed: the row is the diagram's, and
        // goes to the device only with its own "Apply" or the close's write.
        if (diagram && DiagramPending() && Model.AnyBySend() && SendButton() && SendButton()->isVisible())
            weights[1] = SendsBesideOffsets == 0 ? 40 : 10;
        // Denser: an action the sequence has not taken yet is drawn three times as often (not the views, pages and
        // tabs, which only bring fields up), so that a sequence of a few dozen steps takes most of what the window
        // offers.
        static const QStringList ways{QStringLiteral("view"), QStringLiteral("page"), QStringLiteral("tab")};
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] > 0)
                Offered.insert(DrawnKinds()[i]);
            if (i > 0 && !TakenInSequence.count(DrawnKinds()[i]) && !ways.contains(DrawnKinds()[i]))
                weights[i] *= 3;
        }

        for (;;) {
            switch (Random.Weighted(weights)) {
            case 0:
                if (DrawEdit(Random, Step))
                    return;
                break;
            case 1: Step.Kind = akSend; return;
            case 2:
                Step.Kind = akRefresh;
                Step.Yes = Random.Chance(50);
                // Now and then a number is typed and not entered before the click (answered No, so that what the
                // window took of it stays to be followed).
                if (!Step.Yes && TypedRandom.Chance(60)) {
                    std::vector<TField> numbers;
                    for (const TField& field : Editable())
                        if (field.Kind == fkNumber)
                            numbers.push_back(field);
                    TEdit edit;
                    QString why;
                    if (!numbers.empty()) {
                        const TField& field = numbers[TypedRandom.Below(int(numbers.size()))];
                        if (NewValue(field, TypedRandom.Below(4), TypedRandom.Chance(40), edit, why)
                            && !BeyondItsLimits(field, edit.Number)) {
                            Step.Key = field.Key;
                            Step.Field = fkNumber;
                            Step.Edit = edit;
                        }
                    }
                }
                return;
            case 3:
                Step.Kind = akSave;
                Step.Index = Random.Below(2);
                Step.Yes = Random.Chance(50);
                return;
            case 4: {
                Step.Kind = akLoad;
                auto file = Saved.begin();
                std::advance(file, Random.Below(int(Saved.size())));
                Step.Index = file->first;
                return;
            }
            case 5: Step.Kind = akView; return;
            case 6:
                Step.Kind = akPage;
                Step.Index = Random.Below(NodeCount());
                return;
            case 7: {
                const std::vector<QTabWidget*> tabs = TabControls();
                QTabWidget* chosen = tabs[Random.Below(int(tabs.size()))];
                Step.Kind = akTab;
                Step.Key = KeyOf(chosen);
                Step.Index = Random.Below(chosen->count());
                return;
            }
            case 8: {
                Step.Kind = akSetPassword;
                static const QString letters = QStringLiteral("ERU");
                if (TM450()) {
                    for (int i = 0; i < 9; ++i)
                        Step.Value += letters[Random.Below(3)];
                } else {
                    Step.Value = QStringLiteral("%1").arg(1 + Random.Below(9998), 4, 10, QLatin1Char('0'));
                }
                return;
            }
            case 9: Step.Kind = akClearPassword; return;
            case 10:
                Step.Kind = akReopen;
                Step.Yes = Random.Chance(50);
                Step.Cancel = Random.Chance(20);
                return;
            case 11:
                if (DrawUnit(Random, Step))
                    return;
                break;
            case 12:
                Step.Kind = akSetup;
                Step.Value = TFastPageRWModeSwitch::Instance().Enabled() ? QStringLiteral("off") : QStringLiteral("on");
                Step.Yes = Random.Chance(50);
                return;
            case 13:
                Step.Kind = akTick;
                Step.Value = Ticked ? QStringLiteral("off") : QStringLiteral("on");
                Step.Yes = Random.Chance(50);
                return;
            case 14: DrawThreshold(Random, Step, false); return;
            case 15: DrawThreshold(Random, Step, true); return;
            case 16:
                if (DrawOffset(Random, Step))
                    return;
                break;
            case 17:
                Step.Kind = akApply;
                Step.Key = Random.Chance(50) ? QStringLiteral("offsets") : QStringLiteral("threshold");
                return;
            case 18:
                Step.Kind = akDiagramClose;
                Step.Yes = Random.Chance(50);
                Step.Cancel = Random.Chance(25);
                return;
            case 19:
                if (DrawRefusal(Random, Step))
                    return;
                break;
            default: Step.Kind = akSend; return;
            }
        }
    }

    // Every field not edited yet in the family's run, edited in turn: one shown now, else "Send" for the edits
    // made, else the page or the tab of the view shown that brings the next one up, else the other view; where
    // none is left to bring up, the next item of a choice seen to change what the window shows (an operating
    // mode, whose pages and fields come with it), so that every mode the device can be put in is gone through.
    // False once no field is left that a page, a tab, a view or a mode brings up.
    bool DrawCover(TRandom& Random, TStep& Step)
    {
        SeeFields();
        // A "Send" that leaves edits unsent (refused) is not taken again and again.
        const bool sendMore = Model.AnyBySend() && CoverSends < 2;
        if (sendMore && Random.Chance(25)) {
            Step.Kind = akSend;
            ++CoverSends;
            return true;
        }
        // A number drawn again where the first one drawn was one the device would not take.
        for (int attempt = 0; attempt < 8; ++attempt)
            if (DrawEdit(Random, Step)) {
                CoverSends = 0;
                CoverViews = 0;
                return true;
            }
        if (sendMore) {
            Step.Kind = akSend;
            ++CoverSends;
            return true;
        }
        // Locked ones too: a view may lock the fields it does not show (the Advanced view's, under the Basic one).
        std::vector<TField> waiting;
        for (const TField& field : AllFieldsIn(Window, true))
            if (!EditedFields.count(field.Key) && FieldsSeen.count(field.Key))
                waiting.push_back(field);
        // A tab, then a page of the view shown: a field of the other view waits until none is left here, so that
        // the two views are not switched back and forth.
        for (const bool pages : {false, true})
            for (const TField& field : waiting)
                if (WayTo(field, Step, pages))
                    return true;
        // The next item of a choice, chosen as the user does, for the fields a mode opens.
        if (TakeMode(Step))
            return true;
        for (const TField& field : waiting)
            if (WayToOtherView(field, Step))
                return true;
        // Fields a mode locks still wait: every mode once more, now that the others stand elsewhere (a flow
        // page's field that one measuring method of the flow mode opens).
        if (!waiting.empty() && !Walks.empty() && ModeRounds++ < 1) {
            for (auto& [key, mode] : Walks)
                mode.Covered.clear();
            return DrawCover(Random, Step);
        }
        return false;
    }
    // The next item of a choice not chosen yet by the covering sequence, or the way to the choice that holds it:
    // every item of every choice once, since any may be a mode that opens fields of its own (a tank shape its
    // dimensions, a measuring mode its flow page). Of the choices a user can edit now, the one that became editable
    // last first (opened by the item chosen before it: the flow methods once the flow mode is chosen), so that the
    // modes within a mode are gone through before it is left; then the others in turn. False once every item of
    // every choice a user can reach was chosen.
    bool TakeMode(TStep& Step)
    {
        std::map<QString, TField> choices;
        for (const TField& candidate : AllFieldsIn(Window, true))
            if (candidate.Kind == fkChoice && !LeftAlone(candidate)
                && !HiddenOnItsPage(candidate.Widget) && !WalkLeftAlone(Family_.Name, candidate.Key))
                choices[candidate.Key] = candidate;
        std::vector<std::pair<int, QString>> order;
        for (const auto& [key, field] : choices) {
            TMode& mode = Walks[key];
            // A choice of the other view keeps what it was: that view locks its fields while this one shows.
            if (field.Widget->isVisible() || NodeShowing(field.Widget) >= 0) {
                const bool editable = EditableNow(field.Widget);
                if (editable && !mode.Editable)
                    mode.OpenedAt = ++ModeClock;
                mode.Editable = editable;
            }
            if (mode.Editable)
                order.emplace_back(-mode.OpenedAt, key);
        }
        std::sort(order.begin(), order.end());
        for (const auto& [opened, key] : order) {
            TMode& mode = Walks[key];
            const TField& field = choices[key];
            const auto* combo = static_cast<QComboBox*>(field.Widget.data());
            const auto pending = Model.Fields().find(key);
            int next = -1;
            for (int i = 0; i < combo->count() && next < 0; ++i)
                if (!mode.Covered.count(i) && i != combo->currentIndex()
                    && (pending == Model.Fields().end() || i != pending->second.Original.Index)
                    && !ItemsLeftAlone().contains(combo->itemText(i)))
                    next = i;
            if (next < 0)
                continue;
            if (!field.Widget->isVisible()) {
                if (WayTo(field, Step, false) || WayTo(field, Step, true) || WayToOtherView(field, Step))
                    return true;
                continue;
            }
            mode.Covered.insert(next);
            Step.Kind = akEdit;
            Step.Key = key;
            Step.Field = fkChoice;
            Step.Edit = {};
            Step.Edit.Index = next;
            Step.Edit.Text = combo->itemText(next);
            CoverViews = 0;
            return true;
        }
        return false;
    }
    // The step that brings the field up in the view shown: a tab that holds it (the main page control's where its
    // tabs show), or with Pages the page of the navigation tree that holds it; false where the view shown has none.
    bool WayTo(const TField& Field, TStep& Step, bool Pages)
    {
        // A field locked in this view or mode waits for the other view or another mode.
        if (Field.Widget->isVisible() || !EditableNow(Field.Widget))
            return false;
        TStep way;
        for (QTabWidget* tabs : Window->findChildren<QTabWidget*>())
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->isVisible() && tabs->tabBar()->isVisible() && tabs->widget(t)->isAncestorOf(Field.Widget)
                    && tabs->currentIndex() != t) {
                    way.Kind = akTab;
                    way.Key = KeyOf(tabs);
                    way.Index = t;
                }
        if (way.Key.isEmpty()) {
            const int node = Pages ? NodeShowing(Field.Widget) : -1;
            // On the page shown, hidden by what the page shows now (another mode's fields): none to bring up.
            if (node < 0 || Node(node) == Window->NavigationTree()->currentItem())
                return false;
            way.Kind = akPage;
            way.Index = node;
        }
        // A field its way does not bring up to edit is given up after a few tries (and named at the end).
        if (CoverTried[Field.Key]++ > 3)
            return false;
        Step = way;
        return true;
    }
    // The other view, for a field the view shown does not bring up: taken twice at most with no edit between.
    bool WayToOtherView(const TField& Field, TStep& Step)
    {
        if (Field.Widget->isVisible() && EditableNow(Field.Widget))
            return false;
        // The switch greyed while the window ends what the last step set going.
        for (int round = 0; round < 5 && !ViewSwitch() && Profile() && Profile()->ProfileModeSwitchButton()->isVisible(); ++round)
            Idle(QStringLiteral("the view switch enabled again"));
        if (!ViewSwitch() || CoverViews >= 2)
            return false;
        ++CoverViews;
        Step = {};
        Step.Kind = akView;
        return true;
    }
    // The fields a user can edit in the window as it is now, on every page of either view (those another mode
    // hides aside), with their captions: the fields the family's run must edit.
    void SeeFields()
    {
        for (const TField& field : AllFieldsIn(Window))
            if (!LeftAlone(field) && !HiddenOnItsPage(field.Widget))
                FieldsSeen[field.Key] = field.Caption;
    }
    // What the window shows: the navigation tree's pages and the fields no page hides, and which of them a user can
    // edit; a choice whose edit changes it is a mode of the window.
    QString Shape()
    {
        QStringList shape;
        for (int i = 0; Node(i); ++i)
            shape << Node(i)->text(0);
        for (const TField& field : AllFieldsIn(Window, true))
            if (!HiddenOnItsPage(field.Widget))
                shape << field.Key + (EditableNow(field.Widget) ? QStringLiteral(" editable") : QString());
        return shape.join(QLatin1Char('|'));
    }

    // The kinds of action Draw offers, in the order of its weights.
    static const QStringList& DrawnKinds()
    {
        static const QStringList kinds{QStringLiteral("edit"),         QStringLiteral("send"),
                                       QStringLiteral("refresh"),      QStringLiteral("save"),
                                       QStringLiteral("load"),         QStringLiteral("view"),
                                       QStringLiteral("page"),         QStringLiteral("tab"),
                                       QStringLiteral("password set"), QStringLiteral("password clear"),
                                       QStringLiteral("reopen"),       QStringLiteral("unit"),
                                       QStringLiteral("setup"),        QStringLiteral("tick"),
                                       QStringLiteral("threshold"),    QStringLiteral("diagram threshold"),
                                       QStringLiteral("offset"),       QStringLiteral("apply"),
                                       QStringLiteral("diagram close"), QStringLiteral("refuse")};
        return kinds;
    }

    // ---- the steps

    // An action of the kind was taken (its button clicked, its keys typed, its page brought up).
    void Took(const QString& Kind)
    {
        ++Reached[Kind];
        TakenInSequence.insert(Kind);
    }

    void Fail(const QString& Assertion, const QString& Detail)
    {
        if (!Failure)
            Failure = TFailure{Assertion, Detail, StepIndex};
        else if (Failure->Step == StepIndex)
            Failure->Detail += QStringLiteral("\n    and %1: %2").arg(Assertion, Detail);
    }

    // The marks the window keeps of what changed: a change of them tells an edit the window tracks.
    QString Marks()
    {
        QStringList marks;
        for (int field = 0; field < pwf_Count; ++field)
            marks << (Window->FieldChanged(TPrgWinIdentityField(field)) ? QStringLiteral("1") : QStringLiteral("0"));
        // Each identity field's own edit: the tag and the long tag share a mark above.
        for (const TDevIDFrameField field : {dif_Address, dif_Tag, dif_Descriptor, dif_Date, dif_Message, dif_LongTag})
            marks << (Window->UnsentIdentityEdit(field) ? QStringLiteral("u%1").arg(int(field)) : QStringLiteral("-"));
        marks << (Window->IsSettingsChanged() ? QStringLiteral("changed") : QStringLiteral("-"));
        if (THARTQelGenericPrgWForm* maker = Maker())
            for (Integer number : maker->UnsentParameterEdits())
                marks << QString::number(number);
        if (TParameterHolder* holder = Device()->DeviceParameterHolder())
            for (int i = 0; i < holder->Parameters()->Count(); ++i)
                if (holder->Parameters()->GetItem(i)->CheckedForDownloadUpload())
                    marks << QStringLiteral("m%1").arg(holder->Parameters()->GetItem(i)->ParameterNumberID());
        return marks.join(QLatin1Char(' '));
    }

    // Typed: the keys of a number typed into the field without Enter, the focus left in it, and Typed (the action
    // that must take them, as Enter does) done in place of Enter; the edit is then followed as one entered.
    void DoEdit(const TStep& Step, const std::function<void(const TField& Field)>& Typed = {})
    {
        TField field;
        for (const TField& candidate : FieldsIn(Window))
            if (candidate.Key == Step.Key)
                field = candidate;
        if (!field.Widget) {
            Fail(QStringLiteral("field"), QStringLiteral("the step's field is not there to edit: ") + Step.Key);
            return;
        }
        if (field.Kind != Step.Field) {
            Fail(QStringLiteral("field"), QStringLiteral("the step's field is of another kind now: ") + Step.Key);
            return;
        }
        const auto pending = Model.Fields().find(field.Key);
        TFieldEdit edit{field, Step.Edit, field.Unit,
                        pending != Model.Fields().end() ? pending->second.Original : ShownNow(field), true, {}};
        // A number beyond its parameter's limits stays in the field as not valid, an edit all the same.
        edit.NotValid = BeyondItsLimits(field, Step.Edit.Number);
        const QString marksBefore = Marks();
        const std::map<int, double> before = ProgramValues();
        // A choice that changes what the window shows is one of its modes, whose every item the covering
        // sequence chooses.
        const QString shapeBefore = field.Kind == fkChoice ? Shape() : QString();
        const int itemBefore = field.Kind == fkChoice ? ShownNow(field).Index : -1;
        if (Typed) {
            Enter(field, Step.Edit, false);
            Typed(field);
        } else if (OfTheSimulation(field) && field.Kind == fkNumber) {
            // A simulation value is typed and taken by the click on "Activate simulation" that follows, Enter not
            // pressed: the button takes what was typed.
            Enter(field, Step.Edit, false);
        } else {
            Enter(field, Step.Edit);
        }
        Took(UnitChoice(field) ? QStringLiteral("unit") : QStringLiteral("edit"));
        EditedFields.insert(field.Key);
        Idle(QStringLiteral("the edit of \"%1\"").arg(field.Caption));
        if (!Open())
            return;
        if (Covering && field.Kind == fkChoice)
            Walks[field.Key].Covered.insert({itemBefore, Step.Edit.Index});
        if (field.Kind == fkChoice && (Modes.count(field.Key) || Shape() != shapeBefore)) {
            Modes.insert(field.Key);
            // Another mode: its pages and fields are brought up anew.
            CoverTried.clear();
            CoverViews = 0;
        }
        std::map<int, double> changed;
        for (const auto& [number, value] : ProgramValues())
            if (!before.count(number) || before.at(number) != value)
                changed[number] = value;
        // The same field in the other view (the Basic identity page's tag and the Advanced one's) shares the
        // window's mark, which an edit of the other has set already.
        bool sameInOtherView = false;
        for (const auto& [key, other] : Model.Fields())
            sameInOtherView = sameInOtherView
                              || (other.BySend && (other.Field.Caption == field.Caption || SameField(key, field.Key)));
        const bool tracked = edit.NotValid || Marks() != marksBefore || !changed.empty() || sameInOtherView
                             || (pending != Model.Fields().end() && pending->second.BySend);
        if (!tracked) {
            // A field "Send" does not carry: its own write button writes it, the next step.
            if (!WriteButtonFor(field))
                return;
            edit.BySend = false;
            WriteNext = field.Key;
        }
        // What the edit changed besides its own value must be what the device model names as depending on it (a
        // length converted into the length unit chosen): a TM450 generator mode is no choice of a volume unit, a
        // damping moves nothing else.
        CheckAlong(field, Step, before, changed);
        if (changed.size() > 1) {
            QStringList along;
            for (const auto& [number, value] : changed)
                along << QStringLiteral("P%1=%2").arg(number).arg(value);
            Notes << QStringLiteral("the edit changed %1").arg(along.join(QLatin1Char(' ')));
        }
        // A field whose edit moved one parameter, no unit choice, shows that parameter.
        if (changed.size() == 1 && !UnitChoice(field) && field.Parameter < 0)
            Learned[field.Key] = changed.begin()->first;
        for (const auto& [number, value] : changed)
            edit.Places[number] =
                PlacesChanged(before.count(number) ? std::optional<double>(before.at(number)) : std::nullopt, value);
        Model.SetUnits(ProgramUnits());
        Model.Edited(field.Key, edit, changed);
        SupersedeUnitChoices(field, changed);
        if (TM450())
            PutBackAtTheDevicesUnits();
        EditedSinceSend = EditedSinceSend || (edit.BySend && Model.AnyBySend());
    }

    // The parameters of the device that choose units, with the quantities whose unit each chooses and the
    // parameters that stand for units it chooses along (a calculation system's length and volume units), as the
    // device model keeps them: the Lx330s' and the Y310's engineering system (P00) chooses the length unit, the
    // speeds' and velocities' units and the density's; the Y320s' chooses the volume and mass units among its own too,
    // whose digits P02 holds (a range of a mass PV is held in the mass unit); the TM450's
    // calculation system (P00) its length (P01) and volume unit (P02), each of which the device holds as its own
    // code.
    struct TUnitSetting
    {
        std::set<int> Quantities;
        std::set<int> Units;
    };
    // A unit setting that chooses other units along (a calculation system) fills their choices anew: a unit the file
    // brought into one of them, tied to no parameter, is no longer what that choice shows; the parameter the file
    // set stays to be sent.
    void SupersedeUnitChoices(const TField& Field, const std::map<int, double>& Changed)
    {
        if (!UnitChoice(Field))
            return;
        const std::map<int, TUnitSetting> settings = UnitSettings();
        const bool choosesAlong = std::any_of(Changed.begin(), Changed.end(), [&](const auto& Change) {
            const auto setting = settings.find(Change.first);
            return setting != settings.end() && !setting->second.Units.empty();
        });
        if (!choosesAlong)
            return;
        std::vector<QString> superseded;
        for (const auto& [key, edit] : Model.Fields())
            if (key != Field.Key && edit.FromFile && edit.Parameters.empty() && UnitChoice(edit.Field))
                superseded.push_back(key);
        Model.Dropped(superseded, false);
    }

    std::map<int, TUnitSetting> UnitSettings() const
    {
        const QLatin1String family(Family_.Name);
        if (TM450())
            return {{0, {{1, 4}, {1, 2}}}, {1, {{1}, {}}}, {2, {{4}, {}}}};
        if (family == QLatin1String("y320") || family == QLatin1String("yk320"))
            return {{0, {{1, 2, 3, 4, 5, 7, 8}, {2}}}, {2, {{4, 7, 8}, {}}}};
        if (family == QLatin1String("ln330") || family == QLatin1String("lp330") || family == QLatin1String("y310"))
            return {{0, {{1, 2, 3, 6}, {}}}};
        return {};
    }
    // The device's parameters that hold a measure of one of the quantities, by the units the device holds them in:
    // its parameters, and the universal values some of them are (the range).
    std::set<int> ParametersMeasuring(const std::set<int>& Quantities)
    {
        std::set<int> numbers;
        const TDeviceViews device = DeviceViews();
        for (const auto& [name, value] : Model.Device()) {
            int number = -1;
            if (!IdentityName(name))
                number = name.mid(1).toInt();
            else if (const auto shared = device.Shared.find(name); shared != device.Shared.end())
                number = shared->second;
            if (number >= 0 && Quantities.count(QuantityOf(Byte(value.Unit))))
                numbers.insert(number);
        }
        return numbers;
    }
    // The quantity (as QuantityOf numbers them) a Y320's PV source (P01, its last two digits) measures, by which the
    // device holds its range: 1 lengths, 4 volumes (the totalisers' among them, in the totaliser unit P02 chooses),
    // 5 the temperature (in the unit P00 chooses), 7 masses, 8 the flow (in the volume unit per the time unit P02
    // chooses); 0 for another (a percentage, which no unit setting converts).
    static int Y320PVQuantity(int Sources)
    {
        switch (std::abs(Sources) % 100) {
        case 14: return 8;
        case 41:
        case 42: return 4;
        case 40: return 5;
        case 10:
        case 11:
        case 20:
        case 21:
        case 30:
        case 31: return 1;
        case 12:
        case 15:
        case 22:
        case 32: return 4;
        case 13:
        case 23:
        case 33: return 7;
        default: return 0;
        }
    }
    // The parameters an edit of the field may change besides its own (Own), with why: those the device's parameter
    // model names for a field bound to it (their value-name lists, values or units follow its item), and, for a unit
    // setting, the units it chooses along and the parameters that hold a measure in a unit it chooses.
    std::map<int, QString> DependentsOf(const TField& Field, int Own)
    {
        std::map<int, QString> named;
        // The TM450's detection delay (P08) is at most its dead zone (P06): a dead zone below it takes it down.
        if (TM450() && Own == 6)
            named[8] = QStringLiteral("the detection delay is at most the dead zone");
        // The Lx330s' and the Y310's measurement mode (P01) has units of its own: the unit of the mode chosen
        // (P02's middle digit) goes with it.
        const QLatin1String family(Family_.Name);
        if (Own == 1 && (family == QLatin1String("ln330") || family == QLatin1String("lp330") || family == QLatin1String("y310")))
            named[2] = QStringLiteral("the measurement unit is one of the measurement mode's");
        if (const TBaseParamItem* item = BoundItemOf(Field.Widget))
            for (const auto& [number, why] : ModelDependents(item, true))
                named[number] = why;
        const std::map<int, TUnitSetting> settings = UnitSettings();
        if (const auto setting = settings.find(Own); setting != settings.end()) {
            for (int number : setting->second.Units)
                named[number] = QStringLiteral("a unit P%1 chooses").arg(Own);
            for (int number : ParametersMeasuring(setting->second.Quantities))
                if (number != Own)
                    named.emplace(number, QStringLiteral("held in a unit P%1 chooses").arg(Own));
            // A Y320's range goes into the unit of what a PV source chosen and not sent measures, as the device
            // takes it with the source: held in a unit this setting chooses when that is a volume, mass or length.
            if (const auto pv = Model.Parameters().find(1);
                pv != Model.Parameters().end() && (family == QLatin1String("y320") || family == QLatin1String("yk320"))
                && setting->second.Quantities.count(Y320PVQuantity(int(pv->second))))
                for (int number : {10, 11})
                    named.emplace(number, QStringLiteral("the range is held in the unit of the PV source chosen"));
        }
        return named;
    }
    // An edit changed only its own value and what the device model names as depending on it. Its own: the
    // parameter the field is bound to or its caption names, the one an earlier edit of it moved alone, the unit
    // setting a unit choice moved, the one value it changed, or the one of those it changed that the others depend
    // on.
    void CheckAlong(const TField& Field, const TStep& Step, const std::map<int, double>& Before,
                    const std::map<int, double>& Changed)
    {
        if (Changed.empty())
            return;
        int own = Field.Parameter;
        if (const auto learned = Learned.find(Field.Key); own < 0 && learned != Learned.end())
            own = learned->second;
        if (own < 0 && UnitChoice(Field))
            for (const auto& [number, setting] : UnitSettings())
                if (own < 0 && Changed.count(number))
                    own = number;
        if (own < 0 && Changed.size() == 1)
            own = Changed.begin()->first;
        // Else the one of those it changed on which the others depend.
        for (const auto& [candidate, value] : Changed) {
            if (own >= 0)
                break;
            const std::map<int, QString> named = DependentsOf(Field, candidate);
            if (std::all_of(Changed.begin(), Changed.end(),
                            [&](const auto& Other) { return Other.first == candidate || named.count(Other.first); }))
                own = candidate;
        }
        const std::map<int, QString> named = DependentsOf(Field, own);
        QStringList stray;
        for (const auto& [number, value] : Changed)
            if (number != own && !named.count(number))
                stray << QStringLiteral("P%1 %2 -> %3")
                             .arg(number)
                             .arg(Before.count(number) ? Before.at(number) : qQNaN())
                             .arg(value);
        if (!stray.isEmpty())
            Fail(QStringLiteral("along"),
                 QStringLiteral("the edit of \"%1\" to %2 changed %3 along%4, which the device model does not name as "
                                "depending on it")
                     .arg(Field.Caption, Step.Edit.Keys.isEmpty() ? Step.Edit.Text : Step.Edit.Keys,
                          stray.join(QStringLiteral(", ")),
                          own >= 0 ? QStringLiteral(" with its own P%1").arg(own) : QString()));
    }

    // The TM450 keeps its units as codes and its range beside them, not as the window's parameters: the
    // calculation system (P00), the length unit (P01) and the volume unit (P02) the device's codes stand for, and
    // the 4 and 20 mA values (P16, P17) its range holds while the window's units and mode are the device's. An
    // edit that takes them back there leaves nothing of them to send.
    void PutBackAtTheDevicesUnits()
    {
        const TSimState device = Model.Device();
        const auto code = [&](const char* Name) -> int {
            const auto held = device.find(QString::fromLatin1(Name));
            return held == device.end() ? -1 : int(held->second.Unit);
        };
        const int length = code("Length unit");
        const int volume = code("Volume unit");
        static const std::map<int, std::pair<int, int>> lengths{
            {45, {0, 0}}, {48, {0, 1}}, {49, {0, 2}}, {47, {1, 0}}, {44, {1, 1}}, {240, {2, 0}}};
        static const std::vector<std::vector<int>> volumes{
            {43, 41, 19, 61, 62}, {112, 40, 46, 130, 65, 41}, {43, 41, 19, 61, 62, 112, 40, 46, 130, 65}};
        const auto system = lengths.find(length);
        if (system == lengths.end())
            return;
        const std::vector<int>& list = volumes[size_t(system->second.first)];
        const auto place = std::find(list.begin(), list.end(), volume);
        std::map<int, double> held{{0, system->second.first}, {1, system->second.second}};
        if (place != list.end())
            held[2] = double(place - list.begin());
        const std::map<int, double> window = ProgramValues();
        const auto same = [&](int Number) {
            return held.count(Number) && window.count(Number) && window.at(Number) == held.at(Number);
        };
        std::set<int> back;
        for (int number : {0, 1, 2})
            if (Model.Parameters().count(number) && same(number))
                back.insert(number);
        // The range, in the device's units and mode.
        const auto mode = device.find(ParameterKey(11));
        const std::optional<double> deviceMode = mode != device.end() ? NumberIn(mode->second) : std::nullopt;
        if (same(0) && same(1) && same(2) && deviceMode && window.count(11) && window.at(11) == *deviceMode)
            for (int i = 0; i < 2; ++i) {
                const auto range = device.find(RangeNames()[i]);
                const std::optional<double> number =
                    range != device.end() ? NumberIn(range->second) : std::nullopt;
                if (Model.Parameters().count(16 + i) && number && window.count(16 + i)
                    && std::abs(*number - window.at(16 + i)) <= 1e-5 * std::max(1.0, std::abs(*number)))
                    back.insert(16 + i);
            }
        if (!back.empty())
            Model.PutBack(back);
    }

    // Whether a box of this step names the field by its caption.
    bool BoxNames(const TField& Field) const
    {
        QString caption = Field.Caption.trimmed();
        while (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        for (const QString& box : Dialogs.Log)
            if (!caption.isEmpty() && box.contains(caption, Qt::CaseInsensitive))
                return true;
        return false;
    }

    // Keys a number field refuses: told naming the field, which shows again what it showed (the value it holds
    // or the user's earlier edit); nothing changes in the window's values or marks, nothing reaches the device
    // (which Check sees).
    void DoRefuse(const TStep& Step)
    {
        TField field;
        for (const TField& candidate : FieldsIn(Window))
            if (candidate.Key == Step.Key)
                field = candidate;
        if (!field.Widget || field.Kind != fkNumber) {
            Fail(QStringLiteral("field"), QStringLiteral("the step's number field is not there to type into: ") + Step.Key);
            return;
        }
        QString shownBefore;
        Shows(field, TEdit{}, shownBefore);
        const TEdit before = ShownNow(field);
        const QString marksBefore = Marks();
        const std::map<int, double> values = ProgramValues();
        const QString unsent = Model.Describe();
        Enter(field, Step.Edit);
        Took(QStringLiteral("refuse"));
        ++Refusals[RefusalKind(Step.Edit.Keys)];
        Idle(QStringLiteral("the keys typed into \"%1\"").arg(field.Caption));
        if (!Open())
            return;
        QString shown;
        if (field.Widget)
            Shows(field, TEdit{}, shown);
        const QString typed = QStringLiteral("\"%1\" typed into \"%2\"").arg(Step.Edit.Keys, field.Caption);
        if (!BoxNames(field))
            Fail(QStringLiteral("refusal"), QStringLiteral("%1 was not refused naming the field; asked: %2")
                                                .arg(typed, Dialogs.Log.isEmpty() ? QStringLiteral("nothing")
                                                                                  : Dialogs.Log.join(QStringLiteral(" / "))));
        if (field.Widget && (!SameEdit(field, before, ShownNow(field)) || shown != shownBefore))
            Fail(QStringLiteral("refusal"), QStringLiteral("%1: the field shows %2, it showed %3 before")
                                                .arg(typed, shown, shownBefore));
        if (Marks() != marksBefore || ProgramValues() != values)
            Fail(QStringLiteral("refusal"), QStringLiteral("%1 changed what the window holds to send (marks %2 -> %3)")
                                                .arg(typed, marksBefore, Marks()));
        if (Model.Describe() != unsent)
            Fail(QStringLiteral("refusal"), QStringLiteral("%1 changed the unsent edits").arg(typed));
    }

    // The device's write protection is on (the state the model knows, or the one given).
    static bool Locked(const TSimState& Device)
    {
        const auto on = Device.find(QStringLiteral("Write protected"));
        return on != Device.end() && on->second.Text == QLatin1String("yes");
    }
    bool Locked() const { return Locked(Model.Device()); }

    // A write the protected device refused: it took nothing (the Send's offer to unlock aside), the user was told,
    // and every edit stays unsent and shown (which Check sees).
    void ProtectedWriteRefused(const QString& What, bool BySend, const QString& WriteKey, const QString& Unsent)
    {
        std::set<QString> arrived;
        for (const QString& fault : Model.Written(SimState(), BySend, WriteKey, PasswordNames, arrived, true))
            Fail(QStringLiteral("write protection"), fault);
        if (!arrived.empty())
            Fail(QStringLiteral("write protection"),
                 QStringLiteral("%1 wrote into the protected device: %2").arg(What, QStringList(arrived.begin(), arrived.end()).join(QStringLiteral(", "))));
        if (Model.Describe() != Unsent)
            Fail(QStringLiteral("write protection"),
                 QStringLiteral("%1 to the protected device changed the unsent edits: %2 -> %3").arg(What, Unsent, Model.Describe()));
        if (Dialogs.Boxes == 0 && !OutcomeFailed())
            Fail(QStringLiteral("write protection"),
                 QStringLiteral("%1 to the protected device was refused without a word; the outcome line says \"%2\"")
                     .arg(What, OutcomeText()));
        if (Open() && OutcomeText().startsWith(QLatin1String("The settings were written")))
            Fail(QStringLiteral("write protection"),
                 QStringLiteral("%1 to the protected device is told as written: \"%2\"").arg(What, OutcomeText()));
        if (!BySend)
            return;
        // "Send" offers to unlock the device; the password typed there opens it, as the program does.
        bool offered = false;
        for (const QString& box : Dialogs.Log)
            offered = offered || box.contains(QLatin1String("Unlock"), Qt::CaseInsensitive);
        if (!offered)
            Fail(QStringLiteral("write protection"), QStringLiteral("%1 to the protected device did not offer to unlock it; asked: %2")
                                                          .arg(What, Dialogs.Log.join(QStringLiteral(" / "))));
        else if (Locked(SimState()))
            Fail(QStringLiteral("write protection"),
                 QStringLiteral("the device password typed at the offer of %1 did not unlock the device").arg(What));
    }

    // The pending edit a write carrying it must refuse whole, before anything reaches the device: a text the
    // device cannot hold.
    const TFieldEdit* UnholdableEdit(bool BySend, const QString& WriteKey = {}) const
    {
        for (const auto& [key, edit] : Model.Fields())
            if ((BySend ? edit.BySend : key == WriteKey) && !UnholdableIn(edit.Field, edit.Edit.Text).isEmpty())
                return &edit;
        return nullptr;
    }
    // The pending edit "Send" must refuse whole before anything reaches the device: a number beyond its
    // parameter's limits, kept in its field as not valid.
    const TFieldEdit* NotValidEdit() const
    {
        for (const auto& [key, edit] : Model.Fields())
            if (edit.BySend && edit.NotValid)
                return &edit;
        return nullptr;
    }
    // A write refused for a number beyond its parameter's limits: told naming the parameter (by the field's caption
    // or its number), never told as written; nothing reached the device and every edit stays unsent (which Check
    // sees).
    void NotValidRefused(const QString& What, const TFieldEdit& Refused)
    {
        ++Refusals[QStringLiteral("beyond the parameter's limits")];
        bool named = BoxNames(Refused.Field);
        for (const QString& box : Dialogs.Log)
            named = named || (Refused.Field.Parameter >= 0
                              && (box.contains(QStringLiteral("(P%1)").arg(Refused.Field.Parameter))
                                  || box.contains(QStringLiteral("(P%1)").arg(Refused.Field.Parameter, 2, 10, QLatin1Char('0')))));
        if (!named)
            Fail(QStringLiteral("refusal"), QStringLiteral("%1 with %2 typed into \"%3\" was not refused naming it; asked: %4")
                                                .arg(What, Refused.Edit.Keys, Refused.Field.Caption,
                                                     Dialogs.Log.isEmpty() ? QStringLiteral("nothing")
                                                                           : Dialogs.Log.join(QStringLiteral(" / "))));
        if (Open() && OutcomeText().startsWith(QLatin1String("The settings were written")))
            Fail(QStringLiteral("refusal"),
                 QStringLiteral("%1 refused for \"%2\" is told as written: \"%3\"").arg(What, Refused.Field.Caption, OutcomeText()));
    }
    // A write refused for a text the device cannot hold: told naming the field (or another of the write that
    // the device cannot hold either: the window names the first it checks); nothing else was asked, nothing
    // reached the device and every edit stays unsent (which Check sees).
    void TextRefused(const QString& What, const TFieldEdit& Refused)
    {
        ++Refusals[QStringLiteral("text the device cannot hold")];
        bool named = BoxNames(Refused.Field);
        for (const auto& [key, edit] : Model.Fields())
            named = named
                    || (edit.BySend == Refused.BySend && !UnholdableIn(edit.Field, edit.Edit.Text).isEmpty()
                        && BoxNames(edit.Field));
        if (!named)
            Fail(QStringLiteral("refusal"), QStringLiteral("%1 with \"%2\" typed into \"%3\" was not refused naming the "
                                                           "field; asked: %4")
                                                .arg(What, Refused.Edit.Text, Refused.Field.Caption,
                                                     Dialogs.Log.isEmpty() ? QStringLiteral("nothing")
                                                                           : Dialogs.Log.join(QStringLiteral(" / "))));
        if (Open() && OutcomeText().startsWith(QLatin1String("The settings were written")))
            Fail(QStringLiteral("refusal"),
                 QStringLiteral("%1 refused for \"%2\" is told as written: \"%3\"").arg(What, Refused.Field.Caption, OutcomeText()));
    }

    // The simulation settings are no parameters "Send" writes: "Activate simulation" writes them all, the mode
    // chosen and every value as the panel shows it; "Disable simulation" ends it (the mode "Off" chosen).
    static bool OfTheSimulation(const TField& Field)
    {
        return Field.Key.contains(QLatin1String("/SzimulaciosSettingsFrm/"));
    }
    QAbstractButton* SimulationButton(const TField& Field) const
    {
        const auto* mode = dynamic_cast<const TMyBaseComboBox*>(Field.Widget.data());
        const bool off = mode && mode->CaptionValueInInteger() == 0;
        return Window->findChild<QPushButton*>(off ? QStringLiteral("SimulationModeOffGomb")
                                                   : QStringLiteral("SimulationModeOnGomb"));
    }
    // The button that writes a field "Send" does not carry: the one beside it, or the simulation's.
    QAbstractButton* WriteButtonFor(const TField& Field) const
    {
        return OfTheSimulation(Field) ? SimulationButton(Field) : WriteButtonOf(Field.Widget);
    }

    void DoWrite(const TStep& Step)
    {
        TField field;
        for (const TField& candidate : FieldsIn(Window))
            if (candidate.Key == Step.Key)
                field = candidate;
        QAbstractButton* write = field.Widget ? WriteButtonFor(field) : nullptr;
        if (!write) {
            Fail(QStringLiteral("field"), QStringLiteral("the step's field or its write button is not there: ") + Step.Key);
            return;
        }
        const bool locked = Locked();
        const QString unsent = Model.Describe();
        const TFieldEdit* unholdable = UnholdableEdit(false, Step.Key);
        Took(QStringLiteral("write"));
        ASSERT_NO_FATAL_FAILURE(Click(write));
        if (unholdable) {
            TextRefused(QStringLiteral("the field's \"Write\""), *unholdable);
            return;
        }
        if (locked) {
            ProtectedWriteRefused(QStringLiteral("the field's \"Write\""), false, Step.Key, unsent);
            return;
        }
        const TSimState after = SimState();
        std::set<QString> arrived;
        // A device that cannot hold the number typed takes the nearest value it can and says so: the field then
        // shows what it took, and the edit is over.
        if (OutcomeText().contains(QLatin1String("nearest value"))) {
            QStringList took;
            for (const TChange& change : Changes(Model.Device(), after))
                took << change.Name;
            for (const QString& fault : Model.Written(after, false, Step.Key, took, arrived, true))
                Fail(QStringLiteral("write"), fault);
            Model.Dropped({Step.Key}, false);
            return;
        }
        const bool failed = OutcomeFailed();
        for (const QString& fault : Model.Written(after, false, Step.Key, {}, arrived, failed))
            Fail(QStringLiteral("write"), fault);
        // The Y320s tell what became of the simulation's start or end, which the device took.
        if (OfTheSimulation(field) && Y320Window() && !failed) {
            const bool off = write->objectName() == QLatin1String("SimulationModeOffGomb");
            const QString told = off ? QStringLiteral("The device was asked to leave the simulation mode.")
                                     : QStringLiteral("The device was asked to enter the simulation mode.");
            if (OutcomeText() != told)
                Fail(QStringLiteral("write"), QStringLiteral("\"%1\" is told as \"%2\", where \"%3\" was due")
                                                  .arg(write->text(), OutcomeText(), told));
        }
    }

    // A damping the write carried that the device could hold only as the nearest value it can: the outcome line
    // tells the value taken, which the device holds; the edit is over (the field then shows the device's value).
    // The names the device changed with it, which the write may change besides the edits it carries.
    QStringList NearestDampingTaken(const QString& What)
    {
        static const QRegularExpression told(QStringLiteral("it took the nearest value it can, (\\S+) s\\."));
        const QRegularExpressionMatch match = told.match(OutcomeText());
        if (!match.hasMatch())
            return {};
        QString key;
        for (const auto& [k, edit] : Model.Fields())
            if (edit.BySend && k.endsWith(QLatin1String("/DampingSPE")))
                key = k;
        if (key.isEmpty()) {
            Fail(What, QStringLiteral("the outcome line tells a damping taken at the nearest value, though no "
                                      "damping was written: \"%1\"").arg(OutcomeText()));
            return {};
        }
        // The damping as the device answers it (a maker's device keeps it as a parameter too).
        const TDeviceViews device = DeviceViews();
        const auto held = device.Universal.find(QStringLiteral("Damping"));
        bool ok = false;
        const double value = UserLocale().toDouble(match.captured(1), &ok);
        // The line tells the value to three decimals.
        if (!ok || held == device.Universal.end() || std::abs(held->second.Text.toDouble() - value) > 0.0005 + 1e-9)
            Fail(What, QStringLiteral("the outcome line tells the damping taken as %1, the device holds %2")
                           .arg(match.captured(1), held == device.Universal.end()
                                                       ? QStringLiteral("none")
                                                       : FieldSweep::Describe(held->second)));
        QStringList took{QStringLiteral("Damping")};
        if (const auto shared = device.Shared.find(QStringLiteral("Damping")); shared != device.Shared.end())
            took << ParameterKey(shared->second);
        Model.Dropped({key}, false);
        return took;
    }

    // The outcome line of a write names what the device took: the parameters and the identity fields.
    QString OutcomeText() const
    {
        return Window && Window->OutcomeLine() ? Window->OutcomeLine()->text() : QString();
    }
    // The outcome line tells that the write failed.
    bool OutcomeFailed() const
    {
        const QString line = OutcomeText();
        return line.contains(QLatin1String(" not written")) || line.contains(QLatin1String(" was not "))
               || line.startsWith(QLatin1String("Not all the settings were written"));
    }
    // Along: parameters a write may name besides the edits, which it writes as the device holds them.
    void CheckOutcome(const std::set<int>& Parameters, const std::set<QString>& Arrived, bool Failed,
                      const std::set<int>& Along = {})
    {
        const QString line = OutcomeText();
        if (Failed) {
            // A write refused names what it left out: only what was edited.
            static const QRegularExpression left(QStringLiteral("Not written: ([^.]*)"));
            static const QRegularExpression parameter(QStringLiteral("\\bP(\\d+)\\b"));
            QStringList foreign;
            for (auto match = parameter.globalMatch(left.match(line).captured(1)); match.hasNext();) {
                const int number = match.next().captured(1).toInt();
                if (!Parameters.count(number))
                    foreign << QStringLiteral("P%1").arg(number);
            }
            if (!foreign.isEmpty())
                Fail(QStringLiteral("outcome"), QStringLiteral("the write carried parameters the user did not edit (%1): "
                                                               "the outcome line says \"%2\"")
                                                    .arg(foreign.join(QStringLiteral(", ")), line));
            return;
        }
        if (!line.startsWith(QLatin1String("The settings were written into the device"))) {
            Fail(QStringLiteral("outcome"), QStringLiteral("the outcome line says \"%1\"").arg(line));
            return;
        }
        std::set<int> named;
        static const QRegularExpression parameter(QStringLiteral("\\bP(\\d+)\\b"));
        for (auto match = parameter.globalMatch(line); match.hasNext();)
            named.insert(match.next().captured(1).toInt());
        static const QRegularExpression more(QStringLiteral("and (\\d+) more"));
        const int further = more.match(line).hasMatch() ? more.match(line).captured(1).toInt() : 0;
        // Named: only what was edited; and every parameter the device was seen to take.
        std::set<int> took;
        for (const QString& name : Arrived)
            if (name.startsWith(QLatin1Char('P')) && name.size() == 4 && Parameters.count(name.mid(1).toInt()))
                took.insert(name.mid(1).toInt());
        std::set<int> nameable = Parameters;
        nameable.insert(Along.begin(), Along.end());
        bool right = std::includes(nameable.begin(), nameable.end(), named.begin(), named.end())
                     && (further > 0 || std::includes(named.begin(), named.end(), took.begin(), took.end()));
        // The identity fields: by the device's name of the value, or by the caption of the field that took it.
        const std::pair<QStringList, const char*> parts[] = {
            {{QStringLiteral("Tag"), QStringLiteral("Descriptor"), QStringLiteral("Date"), QStringLiteral("Long tag")},
             "tag, descriptor and date"},
            {{QStringLiteral("Message")}, "message"},
            {{QStringLiteral("Polling address"), QStringLiteral("Short Address")}, "polling address"},
            {{QStringLiteral("Final assembly number")}, "final assembly number"},
        };
        for (const auto& [names, text] : parts) {
            bool took = false;
            for (const QString& name : names)
                for (const QString& arrived : Arrived)
                    took = took || arrived == name
                           || (arrived.startsWith(QLatin1String("field:"))
                               && arrived.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name),
                                                                      QRegularExpression::CaseInsensitiveOption)));
            right = right && took == line.contains(QLatin1String(text));
        }
        if (!right) {
            QStringList expected;
            for (int number : Parameters)
                expected << QStringLiteral("P%1%2").arg(number).arg(took.count(number) ? "" : "?");
            for (const QString& name : Arrived)
                if (!name.startsWith(QLatin1Char('P')))
                    expected << QString(name).remove(QStringLiteral("field:"));
            Fail(QStringLiteral("outcome"), QStringLiteral("the outcome line says \"%1\"; the user edited %2 (?: not seen on the device)")
                                                .arg(line, expected.join(QStringLiteral(", "))));
        }
    }

    // What a TM450 "Send" of the current generator mode (P11) writes along: the range (the values assigned to 4
    // and 20 mA) goes in the unit of the new mode's quantity (a length, or the volume unit the window holds). The
    // device then holds the window's 4 and 20 mA values in that unit: the names of its range.
    static const QStringList& RangeNames()
    {
        static const QStringList names{QStringLiteral("Lower range value"), QStringLiteral("Upper range value")};
        return names;
    }
    bool GeneratorModeSent() const { return TM450() && Model.Parameters().count(11); }
    // A Y320 holds its range and its output conversion table's output in the unit of what its PV measures: a PV
    // source of another quantity sent takes their unit along, their numbers kept.
    QStringList PVUnitAlong(const std::set<int>& Parameters) const
    {
        const QLatin1String family(Family_.Name);
        if (!Parameters.count(1) || (family != QLatin1String("y320") && family != QLatin1String("yk320")))
            return {};
        QStringList along{QStringLiteral("Range unit"), QStringLiteral("Linearisation output unit"), ParameterKey(10),
                          ParameterKey(11)};
        for (const auto& [name, value] : Model.Device())
            if (name.startsWith(QLatin1String("Linearisation pair ")) && name.endsWith(QLatin1String(" output")))
                along << name;
        return along;
    }
    // Their numbers stay: only those the write carried (the 4 and 20 mA assignments) may change, or a unit the
    // write sent along converted them (the same measure in the new unit).
    void CheckPVUnitAlong(const QStringList& Along, const TSimState& Before, const std::set<int>& Parameters)
    {
        const TSimState after = SimState();
        const auto converted = [](const TSimStateValue& Was, const TSimStateValue& Now) {
            const std::optional<TSimStateValue> inNew = FieldSweep::InUnit(Was, Now.Unit);
            const std::optional<double> expected = inNew ? NumberIn(*inNew) : std::nullopt;
            const std::optional<double> number = NumberIn(Now);
            return Was.Unit != Now.Unit && expected && number
                   && std::abs(*expected - *number) <= 1e-5 * std::max(1.0, std::abs(*expected));
        };
        // The device takes the PV source before a unit sent with it: the numbers are kept in the unit it held that
        // quantity in before (as its zero-level distance P004 holds lengths, its tank volume P047 volumes and its
        // totaliser P077 the totalisers' volumes), then the unit's write converts them.
        const auto keptThenConverted = [&](const TSimStateValue& Was, const TSimStateValue& Now) {
            const int quantity = QuantityOf(Byte(Now.Unit));
            for (int number : {4, 47, 77}) {
                const auto held = Before.find(ParameterKey(number));
                if (held == Before.end() || quantity == 0 || QuantityOf(Byte(held->second.Unit)) != quantity)
                    continue;
                TSimStateValue kept = Was;
                kept.Unit = held->second.Unit;
                if (converted(kept, Now))
                    return true;
            }
            return false;
        };
        // A unit or calculation system sent with the source and taken before it converted them in the quantity the PV
        // measured before (pounds into kilograms), then the source kept them.
        const auto convertedThenKept = [&](const TSimStateValue& Was, const TSimStateValue& Now) {
            const int quantity = QuantityOf(Byte(Was.Unit));
            const std::optional<double> number = NumberIn(Now);
            for (int unit = 1; quantity != 0 && number && unit < 250; ++unit) {
                const std::optional<TSimStateValue> in =
                    QuantityOf(Byte(unit)) == quantity ? FieldSweep::InUnit(Was, Byte(unit)) : std::nullopt;
                const std::optional<double> expected = in ? NumberIn(*in) : std::nullopt;
                if (expected && std::abs(*expected - *number) <= 1e-5 * std::max(1.0, std::abs(*expected)))
                    return true;
            }
            return false;
        };
        for (const QString& name : Along) {
            const auto was = Before.find(name), now = after.find(name);
            if (name.endsWith(QLatin1String(" unit")) || was == Before.end() || now == after.end()
                || was->second.Text == now->second.Text || converted(was->second, now->second)
                || keptThenConverted(was->second, now->second) || convertedThenKept(was->second, now->second)
                || (name.startsWith(QLatin1Char('P')) && Parameters.count(name.mid(1).toInt())))
                continue;
            Fail(QStringLiteral("send"), QStringLiteral("the PV source sent changed %1 along: %2 -> %3")
                                             .arg(name, FieldSweep::Describe(was->second),
                                                  FieldSweep::Describe(now->second)));
        }
    }
    // After such a write: the range the device holds is the window's 4 and 20 mA values.
    void CheckRangeAlong(const TSimState& Before)
    {
        const TSimState after = SimState();
        const std::map<int, double> window = ProgramValues();
        for (int i = 0; i < 2; ++i) {
            const auto held = after.find(RangeNames()[i]);
            const auto was = Before.find(RangeNames()[i]);
            const std::optional<double> number = held != after.end() ? NumberIn(held->second) : std::nullopt;
            if (held == after.end() || (was != Before.end() && was->second.Text == held->second.Text
                                        && was->second.Unit == held->second.Unit))
                continue;
            const auto near = [](double A, double B) {
                return std::abs(A - B) <= 1e-5 * std::max({1.0, std::abs(A), std::abs(B)});
            };
            if (!number || !window.count(16 + i) || !near(*number, window.at(16 + i)))
                Fail(QStringLiteral("send"), QStringLiteral("the generator mode's write put %1 = %2 into the device, "
                                                            "the window shows P%3 = %4")
                                                 .arg(RangeNames()[i], FieldSweep::Describe(held->second))
                                                 .arg(16 + i)
                                                 .arg(window.count(16 + i) ? window.at(16 + i) : -1));
        }
    }

    // The TM450 keeps its volume table's outputs as the numbers they are whatever the volume unit, and its range
    // beside them (the 20 mA point is at most the table's last output): in a volume mode, a new volume unit takes
    // the range into it with its numbers, as it takes the table.
    static bool RangeInVolume(const TSimState& Device)
    {
        const auto mode = Device.find(ParameterKey(11));
        const std::optional<double> number = mode != Device.end() ? NumberIn(mode->second) : std::nullopt;
        return number && (*number == 3 || *number == 4);
    }
    void CheckRangeNumbersKept(const TSimState& Before)
    {
        const TSimState after = SimState();
        const auto unit = after.find(QStringLiteral("Volume unit"));
        for (const QString& name : RangeNames()) {
            const auto was = Before.find(name), now = after.find(name);
            if (was == Before.end() || now == after.end() || unit == after.end())
                continue;
            if (now->second.Text != was->second.Text || now->second.Unit != unit->second.Unit)
                Fail(QStringLiteral("send"), QStringLiteral("the volume unit sent took %1 from %2 to %3; the device "
                                                            "keeps its numbers in the new unit %4")
                                                 .arg(name, FieldSweep::Describe(was->second),
                                                      FieldSweep::Describe(now->second),
                                                      FieldSweep::Describe(unit->second)));
        }
    }

    // A TM450 keeps no calculation system of its own, only the codes of its length and volume units: a new
    // system (P00) goes to it as the length and volume units the window shows (P01, P02) along. After a write of
    // any of them, the device holds the units the Application page shows.
    bool CalculationSystemSent() const { return TM450() && Model.Parameters().count(0); }
    void CheckUnitsShown()
    {
        auto* tm450 = dynamic_cast<THARTQelTM450PrgWForm*>(Window);
        if (!tm450 || !Open())
            return;
        const TSimState device = SimState();
        const std::pair<const char*, QComboBox*> units[] = {
            {"Length unit", tm450->ApplicationFrame()->EngineeringUnits_ComboBox()},
            {"Volume unit", tm450->ApplicationFrame()->VolumeUnit_Combobox()},
        };
        for (const auto& [name, box] : units) {
            const auto held = device.find(QString::fromLatin1(name));
            if (held == device.end() || !box || box->currentIndex() < 0)
                continue;
            if (!NamesUnit(box->currentText(), Byte(held->second.Unit)))
                Fail(QStringLiteral("send"), QStringLiteral("the window shows the %1 \"%2\", the device holds %3")
                                                 .arg(QString::fromLatin1(name).toLower(), box->currentText(),
                                                      FieldSweep::Describe(held->second)));
        }
    }

    void DoSend()
    {
        QAbstractButton* send = Pressable(SendButton());
        if (!send)
            return;
        const bool any = Model.AnyBySend();
        const std::set<int> parameters = Model.PendingParameters();
        const bool locked = Locked();
        const QString unsent = Model.Describe();
        const bool modeSent = GeneratorModeSent();
        const bool systemSent = CalculationSystemSent();
        const TSimState before = SimState();
        Took(QStringLiteral("send"));
        SendsBesideOffsets += DiagramPending() ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EditedSinceSend = false;
        // With no edit to carry, nothing reaches the device: not what another window holds unsent (the echo
        // diagram's offset row), nor a value the window only shows.
        if (!any) {
            std::set<QString> arrived;
            for (const QString& fault : Model.Written(SimState(), true, {}, {}, arrived, false))
                Fail(QStringLiteral("send"), QStringLiteral("with no edit to send: ") + fault);
            return;
        }
        if (const TFieldEdit* notValid = NotValidEdit()) {
            NotValidRefused(QStringLiteral("\"Send\""), *notValid);
            return;
        }
        if (const TFieldEdit* unholdable = UnholdableEdit(true)) {
            TextRefused(QStringLiteral("\"Send\""), *unholdable);
            return;
        }
        if (locked) {
            ProtectedWriteRefused(QStringLiteral("\"Send\""), true, {}, unsent);
            return;
        }
        const bool failed = OutcomeFailed();
        std::set<QString> arrived;
        // A range written with a new volume unit goes in that unit, as the 4 and 20 mA fields name it.
        const bool rangeAlong =
            modeSent || (TM450() && parameters.count(2) && (parameters.count(16) || parameters.count(17)));
        if (rangeAlong)
            CheckRangeAlong(before);
        QStringList along = rangeAlong ? RangeNames() : QStringList();
        // A volume unit sent alone in a volume mode: the range goes into the new unit with its numbers.
        if (!rangeAlong && TM450() && parameters.count(2) && RangeInVolume(before)) {
            CheckRangeNumbersKept(before);
            along << RangeNames();
        }
        // The TM450 keeps its volume variable in the displayed volume unit: a new P02 sent sets that unit along.
        if (TM450() && (parameters.count(2) || systemSent))
            along << QStringLiteral("Volume unit");
        if (systemSent)
            along << QStringLiteral("Length unit");
        const QStringList pvAlong = PVUnitAlong(parameters);
        CheckPVUnitAlong(pvAlong, Model.Device(), parameters);
        along << pvAlong << NearestDampingTaken(QStringLiteral("send"));
        std::set<int> alongNumbers;
        // A new system or length unit takes the lengths along in that unit: the device holds the same lengths.
        if (systemSent)
            alongNumbers.insert({1, 2});
        for (int setting : {0, 1})
            if (TM450() && parameters.count(setting))
                for (int number : ParametersMeasuring(UnitSettings().at(setting).Quantities))
                    alongNumbers.insert(number);
        for (const QString& fault : Model.Written(SimState(), true, {}, along, arrived, failed))
            Fail(QStringLiteral("send"), fault);
        if (TM450() && !failed && (parameters.count(0) || parameters.count(1) || parameters.count(2)))
            CheckUnitsShown();
        if (Open())
            CheckOutcome(parameters, arrived, failed, alongNumbers);
    }

    // Every field shown with a value of the device and no edit shows what the device holds; with AllPages, also
    // the fields of the pages not shown now (a length in the unit chosen last, converted once).
    void CheckFieldsShowTheDevice(const QString& When, bool AllPages = false)
    {
        const TSimState device = SimState();
        for (const TField& field : AllPages ? AllFieldsIn(Window) : FieldsIn(Window)) {
            if (Model.Fields().count(field.Key) || LeftAloneIn(Family_.Name, field) || HiddenOnItsPage(field.Widget))
                continue;
            if (field.Parameter >= 0 && Model.Parameters().count(field.Parameter))
                continue;
            // The same field in the other view shows the edit made in this one.
            if (std::any_of(Model.Fields().begin(), Model.Fields().end(),
                            [&](const auto& Edit) { return SameField(Edit.first, field.Key); }))
                continue;
            for (const QString& owner : Model.OwnersOf(field.Key, field)) {
                const auto held = device.find(owner);
                QString what;
                if (held != device.end() && !ShowsHeld(field, held->second, what))
                    Fail(QStringLiteral("shown"), QStringLiteral("%1: \"%2\" (%3) shows %4, the device holds %5")
                                                      .arg(When, field.Caption, field.Key.section(QLatin1Char('/'), -1),
                                                           what, FieldSweep::Describe(held->second)));
            }
        }
    }

    // ---- every view of a value

    // The device's name of a universal value a field shows, by the field's object name: the identity and output
    // values every HART device holds, on the Basic identity page and on the Advanced pages alike.
    static QString UniversalNameOf(const TField& Field)
    {
        static const std::map<QString, QString> names{
            {QStringLiteral("TagEdit"), QStringLiteral("Tag")},
            {QStringLiteral("DesctriptorEdit"), QStringLiteral("Descriptor")},
            {QStringLiteral("MessageEdit"), QStringLiteral("Message")},
            {QStringLiteral("DateTimePicker"), QStringLiteral("Date")},
            {QStringLiteral("DeviceLongTagEdit"), QStringLiteral("Long tag")},
            {QStringLiteral("PollingAddress"), QStringLiteral("Polling address")},
            {QStringLiteral("DeviceFinalAssemblyNumberSPE"), QStringLiteral("Final assembly number")},
            {QStringLiteral("UpperRangeValueSPE"), QStringLiteral("Upper range value")},
            {QStringLiteral("LowerRangeValueSPE"), QStringLiteral("Lower range value")},
            {QStringLiteral("DampingSPE"), QStringLiteral("Damping")},
        };
        const auto found = names.find(Field.Key.section(QLatin1Char('/'), -1));
        return found == names.end() ? QString() : found->second;
    }

    // The device read both ways: its state, its values as the universal commands read them, and which of its
    // parameters hold those.
    struct TDeviceViews
    {
        TSimState State;
        TSimState Universal;
        std::map<QString, int> Shared;
    };
    TDeviceViews DeviceViews()
    {
        TDeviceViews views;
        WithSims([&] {
            views.State = Sim->State();
            views.Universal = Sim->UniversalReadings();
            views.Shared = Sim->SharedParameters();
        });
        return views;
    }

    // A name the device state gives a parameter ("P020").
    static bool IdentityName(const QString& Name)
    {
        return !(Name.size() == 4 && Name.startsWith(QLatin1Char('P')) && Name.mid(1).toInt() > 0)
               && Name != QLatin1String("P000");
    }

    // The names of one value: a parameter's key and the universal name it holds, or the reverse.
    static QStringList NamesOf(const QString& Name, const TDeviceViews& Device)
    {
        QStringList names{Name};
        for (const auto& [universal, number] : Device.Shared) {
            if (universal == Name)
                names << ParameterKey(number);
            else if (ParameterKey(number) == Name)
                names << universal;
        }
        return names;
    }

    // The parameter a number field of a configuration frame shows, as its frame names it (the frames' fields carry
    // no binding of their own); -1 for another field.
    static int FrameParameterOf(const TField& Field)
    {
        for (const QWidget* w = Field.Widget; w; w = w->parentWidget())
            if (const auto* frame = dynamic_cast<const TConfigFrame*>(w)) {
                for (const auto& [edit, number] : frame->ParameterFields())
                    if (edit == Field.Widget)
                        return number;
                return -1;
            }
        return -1;
    }

    // What the device holds of the value a field shows, and the value's names; false where no value of the
    // device is known to be shown there.
    bool ViewOf(const TField& Field, const TDeviceViews& Device, TSimStateValue& Value, QStringList& Names) const
    {
        QString name = UniversalNameOf(Field);
        if (name.isEmpty() && Field.Parameter >= 0)
            name = ParameterKey(Field.Parameter);
        if (const auto learned = Learned.find(Field.Key); name.isEmpty() && learned != Learned.end())
            name = ParameterKey(learned->second);
        if (const int shown = FrameParameterOf(Field); name.isEmpty() && shown >= 0)
            name = ParameterKey(shown);
        // The TM450's outputs page shows the range the device holds as its 4 and 20 mA assignments.
        static const std::map<QString, int> tm450Range{{QStringLiteral("OutputValueFor4mA_SpinEdit"), 16},
                                                       {QStringLiteral("OutputValueFor20mA_SpinEdit"), 17}};
        if (const auto range = tm450Range.find(Field.Key.section(QLatin1Char('/'), -1));
            name.isEmpty() && TM450() && range != tm450Range.end())
            name = ParameterKey(range->second);
        if (name.isEmpty())
            return false;
        Names = NamesOf(name, Device);
        // A parameter reads as the device holds it (an Lx330's damping step); one the device keeps as a universal
        // value reads as that (the TM450's damping), and so does a universal value a parameter holds (an Lx330's
        // damping in seconds, as command 15 answers).
        if (const auto held = Device.State.find(name); held != Device.State.end() && !IdentityName(name)) {
            Value = held->second;
            return true;
        }
        for (const QString& each : Names) {
            if (const auto held = Device.Universal.find(each); held != Device.Universal.end()) {
                Value = held->second;
                return true;
            }
        }
        for (const QString& each : Names)
            if (const auto held = Device.State.find(each); held != Device.State.end()) {
                Value = held->second;
                return true;
            }
        return false;
    }

    // The names of the values with an unsent edit: they show the edit, or the device's value, wherever the
    // window puts them, until they are sent.
    std::set<QString> PendingNames(const TDeviceViews& Device) const
    {
        std::set<QString> names;
        const auto add = [&](const QString& Name) {
            for (const QString& each : NamesOf(Name, Device))
                names.insert(each);
        };
        for (const auto& [number, value] : Model.Parameters())
            add(ParameterKey(number));
        for (const auto& [key, edit] : Model.Fields()) {
            if (const QString universal = UniversalNameOf(edit.Field); !universal.isEmpty())
                add(universal);
            if (edit.Field.Parameter >= 0)
                add(ParameterKey(edit.Field.Parameter));
            for (int number : edit.Parameters)
                add(ParameterKey(number));
            for (const QString& owner : Model.OwnersOf(key, edit.Field))
                add(owner);
        }
        return names;
    }

    // The unit the model holds a value of the device in: the unit the device holds it in, or, while a unit setting
    // that chooses its quantity has an unsent edit, the unit the device model takes for it under that edit (the
    // device converts the value when it takes the setting). None where the device model tells no units by a
    // setting's value (the TM450 keeps its lengths in millimetres and its units as codes of their own; the generic
    // devices have no unit setting).
    std::optional<Byte> ModelUnitOf(Byte Unit)
    {
        auto* qel = dynamic_cast<TSimQelDevice*>(Sim);
        if (!qel)
            return std::nullopt;
        for (const auto& [number, setting] : UnitSettings()) {
            const auto pending = Model.Parameters().find(number);
            if (pending == Model.Parameters().end() || !setting.Quantities.count(QuantityOf(Unit)))
                continue;
            Byte unit = Unit;
            WithSims([&] { unit = qel->UnitUnder(Byte(number), pending->second, Unit); });
            Unit = unit;
        }
        return Unit;
    }

    // Every field of every page, in both views, that shows a value of the device with no unsent edit shows what
    // the device holds: a value changed in one view is the same in every other at once, and a number with its unit
    // label tells one truth.
    void CheckViews()
    {
        if (!Open())
            return;
        const TDeviceViews device = DeviceViews();
        const std::set<QString> pending = PendingNames(device);
        CheckParameterRows(device, pending);
        CheckInfoBox(device, pending);
        // Greyed fields show a value of the device as much as those the user edits; a field its page hides (of
        // another family or mode) shows nothing.
        for (const TField& field : AllFieldsIn(Window, true)) {
            if (LeftAloneIn(Family_.Name, field) || HiddenOnItsPage(field.Widget))
                continue;
            const bool editable = EditableNow(field.Widget);
            if (editable && !LeftAlone(field))
                FieldsSeen[field.Key] = field.Caption;
            if (Model.Fields().count(field.Key))
                continue;
            bool edited = false;
            for (const auto& [key, edit] : Model.Fields())
                edited = edited || SameField(key, field.Key);
            TSimStateValue held;
            QStringList names;
            if (edited || !ViewOf(field, device, held, names))
                continue;
            if (std::any_of(names.begin(), names.end(), [&](const QString& Name) { return pending.count(Name) > 0; }))
                continue;
            // Where a read may have failed, a value shows nothing (no number, no choice) or what the device holds; a
            // tick cannot show nothing, and is not judged then.
            if (UnreadShowsNothing && (field.Kind == fkTick || ShowsNothing(field))) {
                if (field.Kind != fkTick)
                    ViewsNotRead.insert(field.Key);
                continue;
            }
            // A number of a known quantity tells the model's value in the unit its label names: the device's value,
            // converted where the label names another unit of its quantity (the device's own answers may show as
            // they came, or as the device will hold them under an unsent unit setting); a number without a label is
            // in the unit the model holds it in. A label of another quantity (a volume unit of the outputs in a
            // volume mode, where the device keeps the value as a length) is not the device model's to judge.
            std::optional<Byte> unit;
            if (field.Kind == fkNumber && QuantityOf(held.Unit) != 0)
                unit = ModelUnitOf(held.Unit);
            if (const QString label = unit ? UnitShownBy(field.Widget) : QString(); !label.isEmpty()) {
                const Byte named = UnitNamedBy(label);
                if (QuantityOf(named) == QuantityOf(held.Unit))
                    unit = named;
                else
                    unit.reset();
            }
            QString what;
            bool shows = true;
            if (field.Kind == fkChoice || field.Kind == fkTick) {
                // A choice shows a code the device holds (at a place of its value no edit has told yet).
                TEdit shown;
                QString why;
                shows = !ShownEdit(field, shown) || HoldsChosen(nullptr, held, field, shown, why);
                what = ShownText(field);
            } else {
                // The device's number in the model's unit.
                const std::optional<TSimStateValue> inUnit = unit ? InUnit(held, *unit) : std::nullopt;
                shows = ShowsHeld(field, inUnit ? *inUnit : held, what);
                if (inUnit)
                    what = FieldSweep::Describe(TSimStateValue{what, *unit});
            }
            (editable ? ViewsRead : GreyedViewsRead).insert(field.Key);
            if (!shows)
                Fail(QStringLiteral("views"), QStringLiteral("\"%1\" (%2) shows %3, the device holds %4 = %5")
                                                  .arg(field.Caption, field.Key.section(QLatin1Char('/'), -1), what,
                                                       names.join(QLatin1Char('/')), FieldSweep::Describe(held)));
        }
    }

    // A field that shows no value: no digit in a number or a date, no text, no item (or "-") of a list.
    static bool ShowsNothing(const TField& Field)
    {
        static const QRegularExpression digit(QStringLiteral("\\d"));
        switch (Field.Kind) {
        case fkNumber: return !ShownText(Field).contains(digit);
        case fkDate: return !static_cast<QDateTimeEdit*>(Field.Widget.data())->text().contains(digit);
        case fkText: return ShownText(Field).trimmed().isEmpty();
        case fkChoice: {
            const auto* combo = static_cast<QComboBox*>(Field.Widget.data());
            return combo->currentIndex() < 0 || combo->currentText().trimmed().isEmpty()
                   || combo->currentText().trimmed() == QLatin1String("-");
        }
        case fkTick: return false;
        }
        return false;
    }

    // The device's info box shows the date the device holds, in the user's date format, once no edit of it waits.
    void CheckInfoBox(const TDeviceViews& Device, const std::set<QString>& Pending)
    {
        const auto* date = Window->findChild<QLabel*>(QStringLiteral("DeviceDate_StaticText"));
        const auto held = Device.State.find(QStringLiteral("Date"));
        if (!date || held == Device.State.end() || Pending.count(QStringLiteral("Date")))
            return;
        static const QRegularExpression digit(QStringLiteral("\\d"));
        if (UnreadShowsNothing && !date->text().contains(digit))
            return;
        const QStringList parts = held->second.Text.split(QLatin1Char('-'));
        if (parts.size() != 3)
            return;
        const QString expected = FormatDateTime(UserFormatSettings().ShortDateFormat,
                                                EncodeDate(Word(parts[0].toInt()), Word(parts[1].toInt()),
                                                           Word(parts[2].toInt())));
        ++InfoBoxRead;
        if (date->text() != expected)
            Fail(QStringLiteral("views"), QStringLiteral("the device's info box shows the date \"%1\", the device "
                                                         "holds %2 (\"%3\")")
                                              .arg(date->text(), held->second.Text, expected));
    }

    // A widget hidden on its page (or in its window), as opposed to one on a page not shown now.
    static bool HiddenOnItsPage(const QWidget* Widget)
    {
        for (const QWidget* w = Widget; w && !w->isWindow(); w = w->parentWidget()) {
            if (qobject_cast<const QStackedWidget*>(w->parentWidget()))
                return false;
            if (w->isHidden())
                return true;
        }
        return false;
    }

    // A number as a list shows it, in the user's format or the program's own: nothing for a text that is no number.
    static std::optional<double> ListNumber(const QString& Text)
    {
        QString text = Text.trimmed();
        text.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
        const qsizetype point = text.lastIndexOf(QLatin1Char('.')), comma = text.lastIndexOf(QLatin1Char(','));
        if (point >= 0 && comma >= 0)
            text.remove(point < comma ? QLatin1Char('.') : QLatin1Char(','));
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // The parameter list's rows show what the device holds: each row's value in the unit its unit column names
    // (as the device holds it where the column names none), and its status says whether the device holds a value
    // outside the parameter's limits. A row whose value is a name (a choice's) is read by the window's own field.
    void CheckParameterRows(const TDeviceViews& Device, const std::set<QString>& Pending)
    {
        TParameters_Frame* frame = Maker() ? Maker()->Parameters_Frm() : nullptr;
        auto* qel = dynamic_cast<TSimQelDevice*>(Sim);
        if (!frame)
            return;
        for (int i = 0; i < frame->RowCount(); ++i) {
            const QTreeWidgetItem* row = frame->Row(i);
            const int number = row->data(0, TParameters_Frame::rrParamNum).toString().toInt();
            const QString name = ParameterKey(number);
            const QStringList names = NamesOf(name, Device);
            if (std::any_of(names.begin(), names.end(), [&](const QString& Each) { return Pending.count(Each) > 0; })
                || !row->data(0, TParameters_Frame::rrChangeMark).toString().isEmpty())
                continue;
            const auto held = Device.State.find(name);
            const std::optional<double> shown = ListNumber(row->text(1));
            if (held == Device.State.end() || !shown)
                continue;
            ++RowsRead;
            TSimStateValue expected = held->second;
            // A value the device holds in a unit is shown with one: a row that names none tells a bare number.
            if (expected.Unit != 0 && row->text(2).trimmed().isEmpty()) {
                Fail(QStringLiteral("views"), QStringLiteral("the parameter list's row \"%1\" shows %2 with no unit, the "
                                                             "device holds %3 = %4")
                                                  .arg(row->text(0), row->text(1), name,
                                                       FieldSweep::Describe(held->second)));
                continue;
            }
            // A damping the device keeps as a step of its list is shown as the seconds the step stands for.
            bool seconds = false;
            WithSims([&] {
                const std::map<QString, int> shared = qel ? qel->SharedParameters() : std::map<QString, int>{};
                const auto damping = shared.find(QStringLiteral("Damping"));
                seconds = damping != shared.end() && damping->second == number && expected.Unit == 0
                          && row->text(2).trimmed() == QLatin1String("sec");
                if (seconds)
                    expected = TSimStateValue{QString::number(double(qel->Output().Damping)), 51};
            });
            const Byte named = seconds ? Byte(51) : UnitNamedBy(row->text(2));
            if (QuantityOf(expected.Unit) != 0 && QuantityOf(named) == QuantityOf(expected.Unit)) {
                if (const std::optional<TSimStateValue> in = InUnit(expected, named))
                    expected = *in;
            } else if (expected.Unit != 0 && named != expected.Unit) {
                // A row that names no unit of the value's quantity tells no number to compare.
                continue;
            }
            bool ok = false;
            const double value = expected.Text.toDouble(&ok);
            if (!ok)
                continue;
            const QString text = row->text(1).trimmed();
            const qsizetype separator = std::max(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
            const int decimals = separator < 0 ? 0 : int(text.size() - separator - 1);
            // The last digit shown, rounded or cut.
            const double tolerance = std::pow(10.0, -decimals) * 1.001 + 1e-6 * std::abs(value);
            if (std::abs(*shown - value) > tolerance)
                Fail(QStringLiteral("views"), QStringLiteral("the parameter list's row \"%1\" shows %2 %3, the device "
                                                             "holds %4 = %5")
                                                  .arg(row->text(0), row->text(1), row->text(2), name,
                                                       FieldSweep::Describe(held->second)));
            // The row's status: a value outside the limits the device keeps is said so, one inside is not.
            std::optional<std::pair<double, double>> limits;
            WithSims([&] {
                // Limits of the device's own: the simulator's defaults stand for none.
                if (const TSimQelParameter* parameter = qel ? qel->Parameter(Byte(number)) : nullptr;
                    parameter && !parameter->ReadOnly && parameter->Minimum > -1e6 && parameter->Maximum < 1e6)
                    limits = std::make_pair(parameter->Minimum, parameter->Maximum);
            });
            const double own = held->second.Text.toDouble();
            const bool outside = limits && (own < limits->first || own > limits->second);
            const bool says = row->text(3).contains(QLatin1String("outside"));
            // A row of a value outside the device's limits that says nothing of them is counted and named at the
            // end: the built-in lists give most number parameters no limits (their check off), so the list cannot
            // tell; one inside them that says it is outside tells a falsehood.
            if (limits && outside && !says)
                RowsOutsideUnsaid.insert(row->text(0));
            else if (limits && outside != says)
                Fail(QStringLiteral("views"),
                     QStringLiteral("the parameter list's row \"%1\" says \"%2\", the device holds %3 = %4 (limits %5 to %6)")
                         .arg(row->text(0), row->text(3), name, held->second.Text)
                         .arg(limits->first)
                         .arg(limits->second));
        }
    }

    // "Refresh" reads the device's parameters over the window's: it asks first where an unsent edit of them
    // would go (Yes drops them, No keeps them). The threshold points edited and not sent are the window's edits as
    // the parameters are: asked about, dropped by Yes (the device's points read again), kept by No. An edit of a
    // field it does not read (an identity field of a window whose "Refresh" reads parameters only) stays as typed,
    // asked about or not.
    // A number typed without Enter just before is taken by "Refresh" as Enter takes it: it is asked about where the
    // same number entered is, and, with No or no question, the field still shows it.
    void DoRefresh(const TStep& Step)
    {
        QAbstractButton* refresh = RefreshButton();
        if (!refresh)
            return;
        // The parameters with unsent edits the read goes over.
        std::set<int> readOver;
        bool notValidReadOver = false;
        const auto readOverNow = [&] {
            readOver.clear();
            for (const auto& [number, value] : Model.Parameters())
                if (RefreshReads(number))
                    readOver.insert(number);
            // A number kept as not valid is an unsent edit of its parameter too, which the read would drop.
            notValidReadOver = std::any_of(Model.Fields().begin(), Model.Fields().end(), [this](const auto& Edit) {
                return Edit.second.NotValid && !Edit.second.Parameters.empty()
                       && std::all_of(Edit.second.Parameters.begin(), Edit.second.Parameters.end(),
                                      [this](int Number) { return RefreshReads(Number); });
            });
        };
        Dialogs.RefreshAsked = false;
        Dialogs.RefreshAnswer = Step.Yes ? mrYes : mrNo;
        Took(QStringLiteral("refresh"));
        if (Step.Key.isEmpty()) {
            readOverNow();
            ASSERT_NO_FATAL_FAILURE(Click(refresh));
        } else {
            // Answered No (as drawn): whatever "Refresh" did with the number, the edit is then followed as one
            // entered before the click, which a read declined leaves as it was.
            if (Step.Yes) {
                Fail(QStringLiteral("field"), QStringLiteral("a number typed before \"Refresh\" is swept with No only"));
                return;
            }
            TStep edit = Step;
            edit.Kind = akEdit;
            DoEdit(edit, [&](const TField& Field) {
                Took(QStringLiteral("refresh typed"));
                Click(refresh);
                QString shown;
                if (Field.Widget && !Shows(Field, Step.Edit, shown))
                    Fail(QStringLiteral("refresh question"),
                         QStringLiteral("\"%1\" typed into \"%2\" without Enter was read over by \"Refresh\"%3; the "
                                        "field shows %4")
                             .arg(Step.Edit.Keys, Field.Caption,
                                  Dialogs.RefreshAsked ? QString() : QStringLiteral(" without a question"), shown));
            });
            if (Failure || !Open())
                return;
            readOverNow();
        }
        const bool thresholdReadOver = std::any_of(Model.Fields().begin(), Model.Fields().end(),
                                                   [](const auto& Edit) { return ThresholdEdit(Edit.first); });
        if ((!readOver.empty() || notValidReadOver || thresholdReadOver) && !Dialogs.RefreshAsked)
            Fail(QStringLiteral("refresh question"),
                 QStringLiteral("\"Refresh\" did not ask before it read over the unsent edits: ") + Model.Describe());
        if (!Model.Any() && Dialogs.RefreshAsked)
            Fail(QStringLiteral("refresh question"), QStringLiteral("\"Refresh\" asked, with no unsent edit"));
        if (Dialogs.RefreshAsked && !Step.Yes)
            return;
        // What the read brought: the parameters, and the fields that show the device's value again.
        std::vector<QString> read;
        for (const auto& [key, edit] : Model.Fields()) {
            QString what;
            // The threshold points are read again with the parameters; the echo diagram's fields are no parameters
            // the read brings.
            if (ThresholdEdit(key)) {
                read.push_back(key);
                continue;
            }
            if (DiagramCarries(key, edit))
                continue;
            // A number kept as not valid is no value of the list, which a read of the ticked parameters (the
            // Advanced view's) does not bring: it goes where the read brought its parameter.
            const bool readParameters = !edit.Parameters.empty() && !edit.NotValid
                                        && std::all_of(edit.Parameters.begin(), edit.Parameters.end(),
                                                       [this](int Number) { return RefreshReads(Number); });
            const bool shownAgain = (edit.Parameters.empty() || edit.NotValid)
                                    && (!edit.Field.Widget || !ShowsInUnit(edit.Field, edit.Edit, edit.Unit, what));
            if (readParameters || shownAgain)
                read.push_back(key);
            // An edit of any kind the read went over is asked about first.
            if (shownAgain && edit.Field.Widget && !Dialogs.RefreshAsked)
                Fail(QStringLiteral("refresh question"),
                     QStringLiteral("\"Refresh\" dropped the unsent \"%1\" without asking").arg(edit.Field.Caption));
        }
        Model.Dropped(read, false);
        Model.PutBack(readOver);
        if (Open())
            CheckFieldsShowTheDevice(QStringLiteral("after \"Refresh\""), true);
    }

    // "Refresh" reads every parameter of the window but the simulation's, which it reads only while the simulation
    // settings show (their page is the one up).
    bool RefreshReads(int Number)
    {
        const TParameterItem* item = Parameter(Number);
        if (!item || item->ParamGroup() != pt_Szimulacios)
            return true;
        const QWidget* simulation =
            Window ? Window->findChild<QWidget*>(QStringLiteral("SimulationSettingsGroupBox")) : nullptr;
        return simulation && simulation->isVisible();
    }

    QString FileOf(int Index) const { return Dir->filePath(QStringLiteral("sequence-%1.par").arg(Index)); }

    void DoSave(const TStep& Step)
    {
        QAbstractButton* save = SaveButton();
        if (!save)
            return;
        if (QCheckBox* all = Profile()->SaveAllParametersCheckBox(); all && all->isVisible() && all->isEnabled()
                                                                    && all->isChecked() != Step.Yes) {
            all->setFocus(Qt::TabFocusReason);
            QTest::keyClick(all, Qt::Key_Space);
        }
        Dialogs.AnswerFile(FileOf(Step.Index));
        Took(QStringLiteral("save"));
        ASSERT_NO_FATAL_FAILURE(Click(save));
        if (Dialogs.PendingAnswers() > 0) {
            Fail(QStringLiteral("save"), QStringLiteral("\"Save to file...\" asked for no file"));
            Dialogs.Clear();
            return;
        }
        if (!QFile::exists(FileOf(Step.Index)))
            Fail(QStringLiteral("save"), QStringLiteral("no file saved"));
        Saved[Step.Index] = ProgramValues();
    }

    // Gives every number of the device's list that the device keeps read-only a value in the file other than the
    // window's (one above it, else one below, within its limits), adding the items the file lacks; the values given.
    std::map<int, double> WithReadOnlyValuesOtherThanHeld(const QString& File)
    {
        std::map<int, double> given;
        TParameterHolder* holder = Device() ? Device()->DeviceParameterHolder() : nullptr;
        if (!holder)
            return given;
        const TParameterItems* items = holder->Parameters();
        const std::map<Integer, QString> values = ReadOnlyValuesOtherThanHeld(items);
        for (const auto& [number, value] : values)
            given[number] = value.toDouble();
        QFile in(File);
        if (values.empty() || !in.open(QIODevice::ReadOnly))
            return {};
        const QString text = ParameterXmlWithValues(QString::fromUtf8(in.readAll()), values, items, false);
        in.close();
        QFile out(File);
        if (text.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        out.write(text.toUtf8());
        Reached[ReadOnlyInAFile] += int(given.size());
        return given;
    }

    void DoLoad(const TStep& Step)
    {
        QAbstractButton* load = LoadButton();
        if (!load)
            return;
        const auto saved = Saved.find(Step.Index);
        if (saved == Saved.end()) {
            Fail(QStringLiteral("field"), QStringLiteral("no file was saved as %1 before the load").arg(Step.Index));
            return;
        }
        const std::map<int, double> before = ProgramValues();
        // The file as a hand, or another program, may have left it: every number the device keeps read-only (what
        // it only tells) given a value other than the window's. None of them is the device's to take: the load
        // leaves them out, and no write carries them.
        const std::map<int, double> readOnly = WithReadOnlyValuesOtherThanHeld(FileOf(Step.Index));
        // The fields of no parameter the file may bring too (a range, a damping): what each shows.
        std::map<QString, TEdit> shownBefore;
        for (const TField& field : AllFieldsIn(Window))
            if (field.Parameter < 0 && !LeftAloneIn(Family_.Name, field))
                shownBefore[field.Key] = ShownNow(field);
        // The fields a file does not settle: a load over their unsent edits asks first, and Yes drops them.
        const QStringList unsettled{"TagEdit",           "DesctriptorEdit", "MessageEdit",
                                    "DeviceLongTagEdit", "DateTimePicker",  "UpperRangeValueSPE",
                                    "LowerRangeValueSPE", "DampingSPE"};
        // The maker's windows ask; the TM450's loads its own file as it did.
        std::vector<QString> dropped;
        for (const auto& [key, edit] : Model.Fields())
            if (dynamic_cast<THARTQelGenericPrgWForm*>(Window) && unsettled.contains(key.section(QLatin1Char('/'), -1)))
                dropped.push_back(key);
        Dialogs.LoadAsked = false;
        Dialogs.AnswerFile(FileOf(Step.Index));
        Took(QStringLiteral("load"));
        ASSERT_NO_FATAL_FAILURE(Click(load));
        if (Dialogs.PendingAnswers() > 0) {
            Fail(QStringLiteral("load"), QStringLiteral("\"Load from file...\" asked for no file"));
            Dialogs.Clear();
            return;
        }
        if (!dropped.empty() && !Dialogs.LoadAsked)
            Fail(QStringLiteral("load"), QStringLiteral("\"Load from file...\" did not ask before it loaded over the "
                                                       "unsent edits: ") + Model.Describe());
        // The window's own file loads: the read-only values in it are left out, never a reason to refuse the rest.
        if (Open() && Profile() && !Profile()->GetLastDevSettingsLoadFromFileIsOk())
            Fail(QStringLiteral("load"), QStringLiteral("the window's own file, with values of what the device holds "
                                                       "read-only in it, did not load: ")
                                             + Dialogs.Log.join(QLatin1Char(' ')).right(400));
        if (Dialogs.LoadAsked)
            Model.Dropped(dropped, false);
        std::map<int, double> loaded;
        for (const auto& [number, value] : ProgramValues()) {
            if (before.count(number) && before.at(number) == value)
                continue;
            if (readOnly.count(number)) {
                Fail(QStringLiteral("load"), QStringLiteral("the load took P%1 = %2 from the file, which the device "
                                                           "holds read-only (%3)")
                                                 .arg(number)
                                                 .arg(value)
                                                 .arg(before.count(number) ? QString::number(before.at(number))
                                                                           : QStringLiteral("none")));
                continue;
            }
            const auto inFile = saved->second.find(number);
            if (inFile == saved->second.end() || std::abs(inFile->second - value) > 1e-6 * std::max(1.0, std::abs(value)))
                Fail(QStringLiteral("load"), QStringLiteral("the load put P%1 = %2, which the file does not hold (%3)")
                                                 .arg(number)
                                                 .arg(value)
                                                 .arg(inFile == saved->second.end() ? QStringLiteral("none")
                                                                                    : QString::number(inFile->second)));
            const TParameterItem* item = Parameter(number);
            if (item && !item->ReadOnlyParameter() && item->ParamGroup() != pt_Info)
                loaded[number] = value;
        }
        Model.SetUnits(ProgramUnits());
        std::map<QString, std::set<int>> parametersBefore;
        for (const auto& [key, edit] : Model.Fields())
            parametersBefore[key] = edit.Parameters;
        Model.Loaded(loaded);
        for (const TField& field : AllFieldsIn(Window)) {
            const auto shown = shownBefore.find(field.Key);
            if (shown == shownBefore.end() || SameEdit(field, shown->second, ShownNow(field)))
                continue;
            TEdit now = ShownNow(field);
            if (field.Kind == fkNumber) {
                QString what;
                Shows(field, now, what);
                now.Keys = what;
                const qsizetype separator = what.lastIndexOf(QLatin1Char('.'));
                now.Decimals = separator < 0 ? 0 : int(what.size() - separator - 1);
            }
            if (field.Kind == fkDate)
                now.Keys = now.Date.toString(Qt::ISODate);
            const auto pending = Model.Fields().find(field.Key);
            TFieldEdit edit{field, now, field.Unit,
                            pending != Model.Fields().end() ? pending->second.Original : shown->second, true, {}};
            edit.FromFile = true;
            // The parameters an earlier edit of the field was of stay its own: a file that takes them back to the
            // device's values leaves no edit, and a later edit that converts them replaces this one.
            if (const auto before = parametersBefore.find(field.Key); before != parametersBefore.end())
                edit.Parameters = before->second;
            // A number the file brought into a field of no known parameter is the value of the parameter the load
            // set to that number: tied to it, it is no edit where that is the device's value, and a later unit
            // change that converts the parameter converts the field with it.
            else if (field.Kind == fkNumber)
                for (const auto& [number, value] : loaded)
                    if (std::abs(value - now.Number) <= 0.5 * std::pow(10.0, -now.Decimals) + 1e-6 * std::abs(value))
                        edit.Parameters.insert(number);
            Model.Edited(field.Key, edit, {});
            Notes << QStringLiteral("the file brought \"%1\" %2").arg(field.Caption, now.Keys.isEmpty() ? now.Text : now.Keys);
        }
        // A file that takes a TM450's units back to the ones the device holds leaves nothing of them to send, as
        // an edit that does.
        if (TM450())
            PutBackAtTheDevicesUnits();
    }

    // Brings up the page that holds the button (the Advanced view's, where it is on none of the Basic view).
    bool ShowPageOfButton(QAbstractButton* Button)
    {
        if (!Button)
            return false;
        if (!Button->isVisible() && ViewSwitch() && ViewSwitch()->text() == QLatin1String("Advanced"))
            Click(ViewSwitch());
        for (int i = 0; i < NodeCount() && !Button->isVisible() && Open(); ++i)
            ShowNode(i);
        return Open() && Button->isVisible();
    }

    void DoPassword(const TStep& Step)
    {
        QAbstractButton* button = PasswordButton(Step.Kind == akSetPassword);
        if (!ShowPageOfButton(button) || !button->isEnabled())
            return;
        // No password to clear: the user knows none to type.
        if (Step.Kind == akClearPassword && Dialogs.CurrentPassword.isEmpty())
            return;
        if (Step.Kind == akSetPassword)
            Dialogs.NewPassword = Step.Value;
        const bool locked = Locked();
        Took(Step.Kind == akSetPassword ? QStringLiteral("password set") : QStringLiteral("password clear"));
        ASSERT_NO_FATAL_FAILURE(Click(button));
        std::set<QString> arrived;
        for (const QString& fault : Model.Written(SimState(), false, {}, PasswordNames, arrived))
            Fail(QStringLiteral("password"), fault);
        LearnPassword();
        // The TM450's password is its write protection: set, it protects the device; cleared with the device's
        // own password, it opens it.
        bool typed = false;
        for (const QString& line : Dialogs.Log)
            typed = typed || line.contains(QLatin1String("password typed"));
        if (TM450() && typed && Step.Kind == akSetPassword && !locked && !Locked(SimState()))
            Fail(QStringLiteral("write protection"), QStringLiteral("\"Set write protect\" left the device unprotected"));
        if (TM450() && typed && Step.Kind == akClearPassword && Locked(SimState()))
            Fail(QStringLiteral("write protection"), QStringLiteral("\"Clear write protect\" left the device protected"));
    }
    // The password the device has now, which the user types when a write asks for it.
    void LearnPassword()
    {
        WithSims([&] {
            if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                Dialogs.CurrentPassword =
                    qel->Password() ? QStringLiteral("%1").arg(qel->Password(), 4, 10, QLatin1Char('0')) : QString();
            else if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                Dialogs.CurrentPassword = tm450->CustomerPassword().trimmed();
        });
    }

    // Closed with the close question answered as drawn, as the window's modal loop asks it when the user closes
    // the window; the runner opens the window again.
    void DoClose(const TStep& Step)
    {
        // The echo diagram's unsent settings are the window's too: the diagram goes with it.
        const bool any = Model.AnyBySend() || DiagramPending();
        const bool locked = Locked();
        const QString unsent = Model.Describe();
        const TFieldEdit* notValid = any && Step.Yes && !Step.Cancel ? NotValidEdit() : nullptr;
        const TFieldEdit* unholdable = any && Step.Yes && !Step.Cancel && !notValid ? UnholdableEdit(true) : nullptr;
        Dialogs.CloseAsked = false;
        Dialogs.CloseAnswer = Step.Cancel ? mrCancel : Step.Yes ? mrYes : mrNo;
        Took(Step.Kind == akSetup ? QStringLiteral("setup") : Step.Kind == akTick ? QStringLiteral("tick") : QStringLiteral("reopen"));
        const bool closes = Form_->CloseQuery();
        // Yes writes first; the window closes once the write has ended well.
        if (Idle(QStringLiteral("the close")))
            Idle(QStringLiteral("the close"));
        Closing = closes || (Form_ && Form_->ModalResult() != mrNone);
        if (any != Dialogs.CloseAsked)
            Fail(QStringLiteral("close question"),
                 any ? QStringLiteral("the window closed without asking about the unsent edits: ") + Model.Describe()
                     : QStringLiteral("closing asked, with no unsent edit"));
        // Cancel keeps the window with every edit, and writes nothing (which Check sees).
        if (any && Step.Cancel) {
            if (Closing)
                Fail(QStringLiteral("close"), QStringLiteral("the window closed, answered Cancel"));
            return;
        }
        // A write that failed keeps the window open with what it did not write: one refused for a text the device
        // cannot hold, or by the protected device.
        const bool failed = any && Step.Yes && (OutcomeFailed() || notValid || unholdable || locked);
        if (notValid) {
            NotValidRefused(QStringLiteral("the close's write"), *notValid);
        } else if (unholdable) {
            TextRefused(QStringLiteral("the close's write"), *unholdable);
        } else if (any && Step.Yes && locked) {
            ProtectedWriteRefused(QStringLiteral("the close's write"), true, {}, unsent);
        } else if (any && Step.Yes) {
            // The write carries what "Send" writes and the echo diagram's offset row, which goes with the window.
            std::set<QString> arrived;
            QStringList pvAlong = PVUnitAlong(Model.PendingParameters());
            CheckPVUnitAlong(pvAlong, Model.Device(), Model.PendingParameters());
            if (Open())
                pvAlong << NearestDampingTaken(QStringLiteral("send"));
            for (const QString& fault : Model.WrittenAlong(SimState(), ClosingCarries, pvAlong, arrived, failed))
                Fail(QStringLiteral("send"), fault);
            if (Closing && !failed)
                CheckListHoldsTheDevice(QStringLiteral("after the close's write"));
        } else {
            Model.Dropped();
            if (Closing)
                CheckListHoldsTheDevice(any ? QStringLiteral("after \"No\" at the closing question")
                                            : QStringLiteral("after the window closed"));
        }
        if (!Closing && !failed)
            Fail(QStringLiteral("close"), QStringLiteral("the window stays open"));
        if (Closing && failed)
            Fail(QStringLiteral("close"), QStringLiteral("the window closed though its write failed"));
    }

    // The device's parameter list, which the device's other views and the next opening start from, holds what
    // the device holds once the window closed with its edits dropped.
    void CheckListHoldsTheDevice(const QString& When)
    {
        // In the units the list holds them in now (the TM450's lengths in m, its device's in the unit it keeps).
        Model.SetUnits(ProgramUnits());
        QStringList wrong;
        for (const auto& [number, value] : ProgramValues()) {
            // What the window reads and the user edits: the calibration and service parameters are never read here.
            const TParameterItem* item = Parameter(number);
            if (!item || item->ReadOnlyParameter() || item->ParamGroup() != pt_Normal)
                continue;
            if (!Model.DeviceHolds(number, value) && Model.DeviceHoldsAny(number)) {
                const auto held = Model.Device().find(ParameterKey(number));
                wrong << QStringLiteral("P%1 = %2 (the device: %3)")
                             .arg(number)
                             .arg(value, 0, 'g', 9)
                             .arg(held == Model.Device().end() ? QStringLiteral("?")
                                                               : FieldSweep::Describe(held->second));
            }
        }
        if (!wrong.isEmpty())
            Fail(QStringLiteral("dropped edits kept"),
                 QStringLiteral("%1 the device's list holds what the device does not: %2")
                     .arg(When, wrong.join(QStringLiteral(", "))));
    }

    void Do(const TStep& Step)
    {
        Dialogs.StepStarts();
        switch (Step.Kind) {
        case akEdit: DoEdit(Step); break;
        case akWrite: ASSERT_NO_FATAL_FAILURE(DoWrite(Step)); break;
        case akSend: ASSERT_NO_FATAL_FAILURE(DoSend()); break;
        case akRefresh: ASSERT_NO_FATAL_FAILURE(DoRefresh(Step)); break;
        case akSave: ASSERT_NO_FATAL_FAILURE(DoSave(Step)); break;
        case akLoad: ASSERT_NO_FATAL_FAILURE(DoLoad(Step)); break;
        case akView:
            if (QAbstractButton* view = ViewSwitch()) {
                Took(QStringLiteral("view"));
                ASSERT_NO_FATAL_FAILURE(Click(view));
            }
            break;
        case akPage:
            if (!Node(Step.Index))
                Fail(QStringLiteral("field"), QStringLiteral("no node %1 in the navigation tree").arg(Step.Index));
            else if (ShowNode(Step.Index))
                Took(QStringLiteral("page"));
            break;
        case akTab: {
            QTabWidget* tabs = nullptr;
            std::vector<QTabWidget*> shown = TabControls();
            if (Window->PageControl()->isVisible() && Window->PageControl()->tabBar()->isVisible())
                shown.push_back(Window->PageControl());
            for (QTabWidget* candidate : shown)
                if (KeyOf(candidate) == Step.Key)
                    tabs = candidate;
            if (!tabs || Step.Index >= tabs->count()) {
                Fail(QStringLiteral("field"), QStringLiteral("the step's tab is not there: ") + Step.Key);
                break;
            }
            tabs->setCurrentIndex(Step.Index);
            Took(QStringLiteral("tab"));
            Idle(QStringLiteral("the tab \"%1\" chosen").arg(tabs->tabText(Step.Index)));
            break;
        }
        case akSetPassword:
        case akClearPassword: ASSERT_NO_FATAL_FAILURE(DoPassword(Step)); break;
        case akReopen:
        case akSetup:
        case akTick: DoClose(Step); break;
        case akRefuse: DoRefuse(Step); break;
        case akThreshold: DoThreshold(Step); break;
        case akOffset: DoOffset(Step); break;
        case akApply: ASSERT_NO_FATAL_FAILURE(DoApply(Step)); break;
        case akDiagramClose: DoDiagramClose(Step); break;
        }
    }

    // After every step: the device holds what the model says, the window marks and shows what is unsent.
    void Check(const TStep& Step)
    {
        if (Dialogs.AskedTooOften())
            Fail(QStringLiteral("asked again and again"),
                 QStringLiteral("the program asked %1 times: %2")
                     .arg(Dialogs.Boxes)
                     .arg(QString(Dialogs.FirstBox).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
        if (!Dialogs.Unexpected().isEmpty()) {
            Fail(QStringLiteral("dialog"), Dialogs.Unexpected().join(QStringLiteral("; ")));
            Dialogs.Clear();
        }
        for (const QString& typed : Dialogs.Log)
            if (typed.startsWith(QLatin1Char('(')))
                Notes << typed.mid(1).chopped(1);
        for (const QString& question : Dialogs.Asked)
            if (question != SendQuestion && !question.startsWith(QLatin1String("The parameters saved successfully")))
                Notes << QStringLiteral("asked: ") + QString(question).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        const QStringList differs = Model.DeviceDiffers(SimState());
        if (!differs.isEmpty())
            Fail(QStringLiteral("device"), QStringLiteral("the device holds what the user did not send: ")
                                               + differs.join(QStringLiteral("; ")));
        if ((Closes(Step) && Closing) || !Open())
            return;
        if (THARTQelGenericPrgWForm* maker = Maker()) {
            const std::set<Integer> marked = maker->UnsentParameterEdits();
            const std::set<int> expected = Model.PendingParameters();
            if (std::set<int>(marked.begin(), marked.end()) != expected) {
                QStringList a, b;
                for (int n : marked)
                    a << QStringLiteral("P%1").arg(n);
                for (int n : expected)
                    b << QStringLiteral("P%1").arg(n);
                Fail(QStringLiteral("unsent marks"), QStringLiteral("the window marks %1 unsent, the user edited %2")
                                                         .arg(a.isEmpty() ? QStringLiteral("none") : a.join(' '),
                                                              b.isEmpty() ? QStringLiteral("none") : b.join(' ')));
            }
        }
        // The outcome of a "Send" that wrote everything does not stand beside an edit made since: that is not
        // written.
        if (EditedSinceSend && Model.AnyBySend() && OutcomeText().startsWith(QLatin1String("The settings were written")))
            Fail(QStringLiteral("outcome stands"),
                 QStringLiteral("the outcome line says \"%1\" while an edit made since waits: %2")
                     .arg(OutcomeText(), Model.Describe()));
        if (QAbstractButton* send = SendButton(); send && send->isVisible() && send->isEnabled() != Model.AnyBySend())
            Fail(QStringLiteral("send enabled"),
                 send->isEnabled() ? QStringLiteral("\"Send\" is enabled with no unsent edit")
                                   : QStringLiteral("\"Send\" is disabled with unsent edits: ") + Model.Describe());
        for (const auto& [key, edit] : Model.Fields()) {
            QString what;
            // A choice a later edit locked and emptied (a tank's bottom shape under a shape that has none) shows no
            // edit: it does not apply in the mode chosen; what the device keeps of it the device model tells.
            if (edit.Field.Widget && edit.Field.Kind == fkChoice && !EditableNow(edit.Field.Widget)
                && static_cast<QComboBox*>(edit.Field.Widget.data())->currentIndex() < 0)
                continue;
            if (edit.Field.Widget && !ShowsInUnit(edit.Field, edit.Edit, edit.Unit, what))
                Fail(QStringLiteral("shows edit"), QStringLiteral("\"%1\" (%2) shows %3, edited to %4 %5")
                                                       .arg(edit.Field.Caption, key.section(QLatin1Char('/'), -1), what,
                                                            edit.Edit.Keys.isEmpty() ? edit.Edit.Text : edit.Edit.Keys,
                                                            edit.Unit));
        }
        CheckViews();
        CheckThresholdViews();
        CheckDeviceWindows();
        CheckStatusWindow();
    }

    static bool Closes(const TStep& Step)
    {
        return Step.Kind == akReopen || Step.Kind == akSetup || Step.Kind == akTick;
    }
    // A step that closed the window: the Setup menu's choice made, or the device's row ticked, while it is closed;
    // what the device list and the device's windows show then is read again.
    void BetweenOpenings(const TStep& Step)
    {
        if (Step.Kind == akSetup)
            TFastPageRWModeSwitch::Instance().SetEnabled(Step.Value == QLatin1String("on"));
        if (Step.Kind == akTick)
            SetTick(Step.Value == QLatin1String("on"));
        Idle(QStringLiteral("the choice between two openings"));
        CheckListRow();
        CheckTick();
        CheckDeviceWindows();
    }

    // The window opened as the program opens it, modally; Steps run in it once its read at show is over.
    void InWindow(const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            Form_ = Form;
            Window = dynamic_cast<THARTGenericPrgWForm*>(Form);
            if (!Window) {
                Fail(QStringLiteral("window"), QStringLiteral("no programming window: ") + Form->ClassName());
                return mrCancel;
            }
            Window->resize(1000, 720);
            Idle(QStringLiteral("the read at the window's opening"));
            Closing = false;
            Steps();
            return Open() && !Closing ? mrOk : mrNone;
        });
        // "Device Settings" in the device list, as the user opens the window.
        List->ProgWindowOnOFF(0, true);
        if (!shown)
            Fail(QStringLiteral("window"), QStringLiteral("the window did not open"));
        Window = nullptr;
        Idle(QStringLiteral("the window's close"));
        CheckListRow();
        CheckTick();
        CheckDeviceWindows();
    }

    // ---- the device's other views: its row of the device list and its measuring and trend windows

    // The device's row ticked or unticked with its check box, as the user clicks it.
    void SetTick(bool On)
    {
        auto* list = List->findChild<QTreeWidget*>();
        QTreeWidgetItem* row = list ? list->topLevelItem(0) : nullptr;
        if (!row) {
            Fail(QStringLiteral("device list"), QStringLiteral("the device has no row to tick"));
            return;
        }
        row->setCheckState(0, On ? Qt::Checked : Qt::Unchecked);
        Ticked = On;
        Idle(On ? QStringLiteral("the tick") : QStringLiteral("the untick"));
    }
    // The device's row keeps the user's tick; an unticked device shows no measuring window.
    void CheckTick()
    {
        if (List->RowChecked(0) != Ticked)
            Fail(QStringLiteral("device list"), QStringLiteral("the device's row is %1, the user %2 it")
                                                    .arg(List->RowChecked(0) ? QStringLiteral("ticked")
                                                                             : QStringLiteral("unticked"),
                                                         Ticked ? QStringLiteral("ticked") : QStringLiteral("unticked")));
        auto* measuring = Device() ? dynamic_cast<QWidget*>(Device()->DeviceMeasWin()) : nullptr;
        if (!Ticked && measuring && measuring->isVisible())
            Fail(QStringLiteral("device windows"),
                 QStringLiteral("the measuring window of the unticked device still shows: \"%1\"").arg(measuring->windowTitle()));
    }

    // The device list's row, once the programming window has closed, shows the device as it is: every column the
    // list's header names is read against the simulated device (its identity as it holds it, the maker by the
    // sweep's own table of maker codes, the frames the device took); a column the sweep has no reading for fails,
    // so that a column added to the list is read too. The window hands what it read and wrote over to the row.
    void CheckListRow()
    {
        // A value the device keeps as a parameter of its own (the Y320's polling address) as the universal
        // commands read it.
        const TDeviceViews views = DeviceViews();
        const auto held = [&](const char* Name) {
            for (const TSimState* device : {&views.State, &views.Universal})
                if (const auto value = device->find(QString::fromLatin1(Name)); value != device->end())
                    return value->second.Text;
            return QString();
        };
        TSimHartIdentity identity;
        std::size_t requests = 0;
        WithSims([&] {
            identity = Sim->Identity();
            requests = Sim->CommandLog().size();
        });
        QString date;
        if (const QStringList parts = held("Date").split(QLatin1Char('-')); parts.size() == 3)
            date = FormatDateTime(UserFormatSettings().ShortDateFormat,
                                  EncodeDate(Word(parts[0].toInt()), Word(parts[1].toInt()), Word(parts[2].toInt())));
        // The makers the sweep knows by their codes; another maker shows as its code.
        static const std::map<Word, QString> makers{{151, QStringLiteral("Vantor")}};
        const auto maker = makers.find(identity.Manufacturer);
        const QString factory = maker != makers.end() ? maker->second : QString::number(identity.Manufacturer);
        QTreeWidget* list = List->DeviceListView();
        const QString txCaption = QStringLiteral("TX count");
        std::optional<qlonglong> sent;
        for (int column = 0; column < list->columnCount(); ++column) {
            const QString caption = list->headerItem()->text(column);
            const QString shown = List->CellText(0, column).trimmed();
            const auto cell = [&](const QString& Expected) {
                if (shown != Expected)
                    Fail(QStringLiteral("device list"),
                         QStringLiteral("the device list's row shows the %1 \"%2\", the device holds \"%3\"")
                             .arg(caption.toLower(), shown, Expected));
            };
            if (caption == QLatin1String("No."))
                cell(QStringLiteral("1"));
            else if (caption == QLatin1String("Address"))
                cell(held("Polling address"));
            else if (caption == QLatin1String("Factory"))
                cell(factory);
            else if (caption == QLatin1String("Device ID"))
                cell(QStringLiteral("%1").arg(identity.DeviceId, 6, 16, QLatin1Char('0')).toUpper());
            else if (caption == QLatin1String("Tag"))
                cell(held("Tag").trimmed());
            else if (caption == QLatin1String("Descriptor"))
                cell(held("Descriptor").trimmed());
            else if (caption == QLatin1String("Date"))
                cell(date);
            else if (caption == QLatin1String("Message"))
                cell(held("Message").trimmed());
            else if (caption == QLatin1String("Status")) {
                // The device answers every request of the sequences: its last answer was good ("OK!", nothing
                // before the first), a warning of a value it took otherwise than asked (codes 8 and 14), or a
                // write refused while it is protected.
                static const QStringList good{QStringLiteral("OK!"), QStringLiteral("SET TO NEAREST POSSIBLE VALUE!"),
                                              QStringLiteral("SPAN TOO SMALL!")};
                if (!shown.isEmpty() && !good.contains(shown) && !(Locked(views.State) && shown.contains(QLatin1String("protect"), Qt::CaseInsensitive)))
                    Fail(QStringLiteral("device list"),
                         QStringLiteral("the device list's row shows the status \"%1\" for a device that answers every "
                                        "request")
                             .arg(shown));
            } else if (caption == QLatin1String("Time Stamp")) {
                // The last polling answer, if any: a moment of this run.
                TDateTime at = 0;
                if (!shown.isEmpty()
                    && (!TryStrToDateTimeByFormat(shown, UserFormatSettings().ShortDateFormat + QLatin1Char(' ')
                                                                  + UserFormatSettings().LongTimeFormat, at)
                        || at < ListRowSince - 1.0 / 86400 || at > Now() + 1.0 / 86400))
                    Fail(QStringLiteral("device list"),
                         QStringLiteral("the device list's row shows the time stamp \"%1\", no moment of this run")
                             .arg(shown));
            } else if (caption == txCaption || caption == QLatin1String("RX count")) {
                // Frames sent to the device and answers taken from it while polling: no more than the requests
                // the device took, and no more answers than frames sent.
                bool number = false;
                const qlonglong count = shown.toLongLong(&number);
                if (caption == txCaption)
                    sent = count;
                const qlonglong most = caption == txCaption ? qlonglong(requests) : sent.value_or(qlonglong(requests));
                if (!number || count < 0 || count > most)
                    Fail(QStringLiteral("device list"),
                         QStringLiteral("the device list's row shows the %1 \"%2\"; the device took %3 requests%4")
                             .arg(caption, shown)
                             .arg(requests)
                             .arg(sent && caption != txCaption ? QStringLiteral(", %1 sent").arg(*sent) : QString()));
            } else {
                Fail(QStringLiteral("device list"),
                     QStringLiteral("the device list shows a column the sweep does not read: \"%1\"").arg(caption));
                continue;
            }
            ListColumnsRead.insert(caption);
            // Read whole: no column of the row is narrower than its text (the sweep sizes no column itself).
            const int width = list->header()->sectionSize(column);
            const int needs = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column);
            if (width < needs)
                Fail(QStringLiteral("device list"),
                     QStringLiteral("the device list's row shows the %1 \"%2\" cut: %3 pixels for %4")
                         .arg(caption.toLower(), shown)
                         .arg(width)
                         .arg(needs));
        }
    }
    // The measuring and the trend window name the device by the tag it holds (which the device list's detection
    // read), and their device panels show its tag and descriptor.
    void CheckDeviceWindows()
    {
        TDev_HartGeneric* device = Device();
        if (!device)
            return;
        const TSimState state = SimState();
        const auto held = [&](const char* Name) {
            const auto value = state.find(QString::fromLatin1(Name));
            return value == state.end() ? QString() : value->second.Text.trimmed();
        };
        const QString tag = held("Tag");
        const std::pair<QWidget*, QRegularExpression> windows[] = {
            {dynamic_cast<QWidget*>(device->DeviceMeasWin()),
             QRegularExpression(QStringLiteral("^Node \\[\\d+\\] - \\[[0-9A-Fa-f.]+\\] ?(.*)$"))},
            {dynamic_cast<QWidget*>(device->DeviceTrendWin()),
             QRegularExpression(QStringLiteral("\\(\\[[0-9A-Fa-f.]+\\] - (.*)\\)$"))},
        };
        for (const auto& [window, caption] : windows) {
            if (!window)
                continue;
            const QString title = window->windowTitle();
            const QRegularExpressionMatch named = caption.match(title);
            if (!named.hasMatch() || named.captured(1).trimmed() != tag)
                Fail(QStringLiteral("device windows"), QStringLiteral("\"%1\" does not name the device by the tag it "
                                                                      "holds, \"%2\"")
                                                           .arg(title, tag));
            // The device panel, where it shows: the tag and the descriptor.
            for (const auto& [name, text] : {std::pair<const char*, const char*>{"TagStaticText", "Tag"},
                                             {"DescriptorStaticText", "Descriptor"}}) {
                const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
                if (label && label->isVisibleTo(window) && label->text().trimmed() != held(text))
                    Fail(QStringLiteral("device windows"),
                         QStringLiteral("\"%1\" shows the %2 \"%3\", the device holds \"%4\"")
                             .arg(title, QString::fromLatin1(text).toLower(), label->text(), held(text)));
            }
        }
    }
    // ---- the threshold points and the echo diagram of a Y320 or a YK320

    TQelY320FamilyPrgWForm* Y320Window() const
    {
        return Open() ? dynamic_cast<TQelY320FamilyPrgWForm*>(Window) : nullptr;
    }
    // The echo diagram of the window's echo map page, while it shows.
    TY320EchoListMapWForm* Diagram() const
    {
        TQelY320FamilyPrgWForm* y320 = Y320Window();
        auto* diagram = y320 && y320->EchoListMapFrm()
                            ? dynamic_cast<TY320EchoListMapWForm*>(y320->EchoListMapFrm()->EchoListMapDiagramForm())
                            : nullptr;
        return diagram && diagram->isVisible() ? diagram : nullptr;
    }
    // The main ("main") or the mask ("mask") threshold list of the window's threshold page or of the diagram.
    TThresholdSettingsListView* ThresholdList(bool InDiagram, const QString& Which) const
    {
        const bool main = Which == QLatin1String("main");
        if (InDiagram) {
            TY320EchoListMapWForm* diagram = Diagram();
            return !diagram ? nullptr : main ? diagram->MainThresholdSettingsLV() : diagram->MaskThresholdSettingsLV();
        }
        TQelY320FamilyPrgWForm* y320 = Y320Window();
        return !y320 ? nullptr : main ? y320->MainThresholdSettingsLV() : y320->MaskThresholdSettingsLV();
    }
    // A list that shows points read from the device.
    static bool Filled(const TThresholdSettingsListView* List)
    {
        return List && List->ThresholdSettingsHolder() && List->ThresholdSettingsHolder()->Valid()
               && List->ItemsCount() > 0;
    }
    // The device's name of a point's A/D value, and the model's key of an edit of it.
    static QString ThresholdSlot(const QString& Which, int Row)
    {
        static const char* main[] = {"start", "mid", "end"};
        return QStringLiteral("Threshold user.%1.ad")
            .arg(Which == QLatin1String("main") ? QString::fromLatin1(main[std::clamp(Row, 0, 2)])
                                                : QStringLiteral("mask%1").arg(Row + 1));
    }
    static QString ThresholdKey(const QString& Which, int Row) { return QStringLiteral("threshold/%1%2").arg(Which).arg(Row + 1); }
    static bool ThresholdEdit(const QString& Key) { return Key.startsWith(QLatin1String("threshold/")); }
    static bool DiagramEdit(const QString& Key) { return Key.startsWith(QLatin1String("diagram/")); }
    // The A/D value a point shows: the device's plus the threshold offset (P34) the device holds, or the value the
    // user typed and did not send, which stands for the device value it was typed over with the offset then; an
    // offset the device took since lifts it as it lifts the others.
    int ThresholdShown(const QString& Which, int Row, bool Typed = true) const
    {
        if (const auto pending = Model.Fields().find(ThresholdKey(Which, Row)); Typed && pending != Model.Fields().end())
            return std::clamp(int(pending->second.Edit.Number) + ThresholdOffset(), 0, MaxAD);
        return std::clamp(HeldNumber(ThresholdSlot(Which, Row)) + ThresholdOffset(), 0, MaxAD);
    }
    // The highest A/D value a point takes: the device keeps twelve bits.
    static constexpr int MaxAD = 4095;
    // A whole number the device holds, as the model knows it.
    int HeldNumber(const QString& Name) const
    {
        const auto held = Model.Device().find(Name);
        return held == Model.Device().end() ? 0 : int(NumberIn(held->second).value_or(0));
    }
    int ThresholdOffset() const { return HeldNumber(ParameterKey(34)); }
    bool ThresholdPending() const
    {
        return std::any_of(Model.Fields().begin(), Model.Fields().end(),
                           [](const auto& Edit) { return ThresholdEdit(Edit.first); });
    }
    bool DiagramPending() const
    {
        return std::any_of(Model.Fields().begin(), Model.Fields().end(),
                           [](const auto& Edit) { return DiagramEdit(Edit.first); });
    }

    // The threshold page brought up, its points read from the device where none are shown yet ("Refresh
    // Threshold settings", as the user reads them before editing them).
    bool ShowThresholdPage()
    {
        auto* read = Window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"));
        if (!ShowPageOfButton(read)) {
            Fail(QStringLiteral("field"), QStringLiteral("no page shows the threshold points"));
            return false;
        }
        if (!Filled(ThresholdList(false, QStringLiteral("main"))) && !Click(read))
            return false;
        return Open();
    }
    // The echo diagram of the echo map page: "Get", "Show Diagram", its threshold editing switched on and its left
    // panel with the threshold lists and the offset row shown, as the user opens it to edit the points.
    TY320EchoListMapWForm* OpenDiagram()
    {
        if (TY320EchoListMapWForm* open = Diagram())
            return open;
        TY320EchoListMapFrame* frame = Y320Window() ? Y320Window()->EchoListMapFrm() : nullptr;
        if (!frame || !ShowPageOfButton(frame->GetGomb())) {
            Fail(QStringLiteral("field"), QStringLiteral("no page shows the echo map"));
            return nullptr;
        }
        if (!Click(frame->GetGomb()) || !Pressable(frame->ShowDiagramGomb()) || !Click(frame->ShowDiagramGomb()))
            return nullptr;
        TY320EchoListMapWForm* diagram = Diagram();
        if (!diagram) {
            Fail(QStringLiteral("window"), QStringLiteral("\"Show Diagram\" showed no echo diagram"));
            return nullptr;
        }
        diagram->resize(1000, 700);
        Idle(QStringLiteral("the echo diagram's showing"));
        QStringList offered;
        if (!diagram->ClickEditOn() && !PickFromContextMenu(diagram->EchoListMapChart(), QStringLiteral("Threshold Edit Enabled"), &offered))
            Fail(QStringLiteral("window"), QStringLiteral("the echo diagram offers no \"Threshold Edit Enabled\": ")
                                               + offered.join(QStringLiteral(" | ")));
        if (!diagram->MainThresholdSettingsLV()->isVisible()
            && !PickFromContextMenu(diagram->EchoListMapChart(), QStringLiteral("Show Left Panel"), &offered))
            Fail(QStringLiteral("window"), QStringLiteral("the echo diagram offers no \"Show Left Panel\": ")
                                               + offered.join(QStringLiteral(" | ")));
        Idle(QStringLiteral("the echo diagram's editing switched on"));
        return Diagram();
    }
    // The offset row of the diagram: the threshold offset and the measuring distances, each named with the
    // parameter it shows by its label.
    std::vector<TField> OffsetFields()
    {
        std::vector<TField> fields;
        TY320EchoListMapWForm* diagram = Diagram();
        QWidget* row = diagram ? diagram->findChild<QWidget*>(QStringLiteral("TopTopOffsets")) : nullptr;
        if (!row)
            return fields;
        for (TField field : FieldsIn(row)) {
            for (QLabel* label : row->findChildren<QLabel*>())
                if (label->buddy() == field.Widget && field.Parameter < 0)
                    field.Parameter = ParameterNumberOf(label->text() + QLatin1Char(' ') + label->toolTip());
            if (field.Kind == fkNumber && field.Parameter >= 0)
                fields.push_back(field);
        }
        return fields;
    }

    // A point's A/D value drawn: near what it shows, neither the device's value nor the one shown now, and one
    // the device can hold (at least its offset, at most twelve bits).
    void DrawThreshold(TRandom& Random, TStep& Step, bool InDiagram)
    {
        Step.Kind = akThreshold;
        Step.Value = InDiagram ? QStringLiteral("diagram") : QStringLiteral("window");
        Step.Key = Random.Chance(60) ? QStringLiteral("main") : QStringLiteral("mask");
        Step.Index = Random.Below(Step.Key == QLatin1String("main") ? 3 : 4);
        const int device = ThresholdShown(Step.Key, Step.Index, false);
        const int now = ThresholdShown(Step.Key, Step.Index);
        const int lowest = std::max(0, ThresholdOffset()) + 1, highest = MaxAD - 100;
        int value = now + (Random.Chance(50) ? 1 : -1) * (5 + Random.Below(200));
        if (value < lowest || value > highest)
            value = lowest + Random.Below(highest - lowest);
        while (value == device || value == now)
            ++value;
        Step.Edit.Number = value;
        Step.Edit.Keys = QString::number(value);
    }
    // A field of the offset row given a new value.
    bool DrawOffset(TRandom& Random, TStep& Step)
    {
        const std::vector<TField> fields = OffsetFields();
        if (fields.empty())
            return false;
        const TField& field = fields[Random.Below(int(fields.size()))];
        QString why;
        if (!NewValue(field, Random.Below(4), Random.Chance(40), Step.Edit, why))
            return false;
        Step.Kind = akOffset;
        Step.Key = field.Key;
        return true;
    }

    // A double click on the point's row opens its editor, where the A/D value is typed and "Ok" takes it.
    void DoThreshold(const TStep& Step)
    {
        const bool inDiagram = Step.Value == QLatin1String("diagram");
        if (inDiagram ? !OpenDiagram() : !ShowThresholdPage())
            return;
        TThresholdSettingsListView* list = ThresholdList(inDiagram, Step.Key);
        if (!Filled(list) || Step.Index >= list->ItemsCount()) {
            Fail(QStringLiteral("field"), QStringLiteral("the %1 threshold list of the %2 shows no point %3")
                                              .arg(Step.Key, Step.Value).arg(Step.Index + 1));
            return;
        }
        Took(inDiagram ? QStringLiteral("diagram threshold") : QStringLiteral("threshold"));
        list->setFocus();
        const QRect row = list->visualRect(list->model()->index(Step.Index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        bool opened = false, taken = false;
        const QString keys = Step.Edit.Keys;
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
            if (!editor)
                return mrCancel;
            opened = true;
            TypeOver(editor->Fields().ADCValue, keys);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ApplyGomb")), Qt::LeftButton);
            taken = !editor->isVisible() || editor->ModalResult() == mrOk;
            if (!taken)
                QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("CancelGomb")), Qt::LeftButton);
            return mrNone;
        });
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        if (Dialogs.PendingAnswers() > 0) {
            Dialogs.Clear();
            Fail(QStringLiteral("threshold"), QStringLiteral("a double click on the point opened no editor"));
            return;
        }
        Idle(QStringLiteral("the edit of threshold point %1 %2").arg(Step.Key).arg(Step.Index + 1));
        if (!opened || !taken) {
            Fail(QStringLiteral("threshold"), QStringLiteral("the point editor did not take the A/D value %1 of %2 point %3: %4")
                                                  .arg(keys, Step.Key).arg(Step.Index + 1)
                                                  .arg(Dialogs.Log.join(QStringLiteral(" / "))));
            return;
        }
        // The device takes the value less its threshold offset.
        const QString key = ThresholdKey(Step.Key, Step.Index);
        const int device = std::clamp(int(Step.Edit.Number) - ThresholdOffset(), 0, MaxAD);
        TField field;
        field.Kind = fkNumber;
        field.Key = key;
        field.Caption = QStringLiteral("threshold point %1 %2").arg(Step.Key).arg(Step.Index + 1);
        TEdit held;
        held.Number = device;
        held.Keys = QString::number(device);
        held.Text = keys;
        TEdit original;
        original.Text = QString::number(ThresholdShown(Step.Key, Step.Index, false));
        Model.SetOwners(key, {ThresholdSlot(Step.Key, Step.Index)});
        Model.Edited(key, TFieldEdit{field, held, QString(), original, true, {}}, {});
        EditedSinceSend = true;
    }

    // A field of the diagram's offset row typed: the diagram holds it until its "Apply" or its closing.
    void DoOffset(const TStep& Step)
    {
        TField field;
        for (const TField& candidate : OffsetFields())
            if (candidate.Key == Step.Key)
                field = candidate;
        if (!field.Widget) {
            Fail(QStringLiteral("field"), QStringLiteral("the echo diagram's offset row shows no field ") + Step.Key);
            return;
        }
        const QString key = QStringLiteral("diagram/") + field.Key;
        const auto pending = Model.Fields().find(key);
        const TEdit original = pending != Model.Fields().end() ? pending->second.Original : ShownNow(field);
        Enter(field, Step.Edit);
        Took(QStringLiteral("offset"));
        Idle(QStringLiteral("the echo diagram's \"%1\" typed").arg(field.Caption));
        Model.Edited(key, TFieldEdit{field, Step.Edit, field.Unit, original, false, {}}, {});
    }

    // What a write of the diagram carries: its offset row and the threshold points.
    static bool DiagramCarries(const QString& Key, const TFieldEdit&) { return ThresholdEdit(Key) || DiagramEdit(Key); }
    static bool ThresholdCarried(const QString& Key, const TFieldEdit&) { return ThresholdEdit(Key); }
    static bool ClosingCarries(const QString& Key, const TFieldEdit& Edit) { return Edit.BySend || DiagramEdit(Key); }

    // The diagram's "Apply Threshold settings" writes the threshold points (Key "threshold"); its offset row's
    // "Apply" ("offsets") writes the row, and the points along.
    void DoApply(const TStep& Step)
    {
        const bool offsets = Step.Key == QLatin1String("offsets");
        TY320EchoListMapWForm* diagram = Diagram();
        QAbstractButton* apply =
            diagram ? Pressable(diagram->findChild<QPushButton*>(offsets ? QStringLiteral("MainTHOffsetValueApplyGomb")
                                                                         : QStringLiteral("ApplyThresholdSettingsGomb")))
                    : nullptr;
        if (!apply)
            return;
        Took(QStringLiteral("apply"));
        ASSERT_NO_FATAL_FAILURE(Click(apply));
        const QString outcome = Diagram() ? Diagram()->OutcomeLine()->text() : QString();
        const bool failed = outcome.contains(QLatin1String(" not sent"));
        std::set<QString> arrived;
        for (const QString& fault : Model.Written(SimState(), offsets ? TModel::TCarries(DiagramCarries)
                                                                      : TModel::TCarries(ThresholdCarried),
                                                  {}, arrived, failed))
            Fail(QStringLiteral("apply"), fault);
        Notes << QStringLiteral("the diagram says \"%1\"").arg(outcome);
    }

    // The diagram closed: settings it holds that the device does not (the threshold points, the offset row) are
    // asked about; Yes writes them and closes the diagram once written, No gives the device's back, Cancel keeps
    // the diagram.
    void DoDiagramClose(const TStep& Step)
    {
        TY320EchoListMapWForm* diagram = Diagram();
        if (!diagram)
            return;
        const bool any = ThresholdPending() || DiagramPending();
        Dialogs.CloseAsked = false;
        Dialogs.CloseAnswer = Step.Cancel ? mrCancel : Step.Yes ? mrYes : mrNo;
        Took(QStringLiteral("diagram close"));
        diagram->close();
        if (Idle(QStringLiteral("the echo diagram's close")))
            Idle(QStringLiteral("the echo diagram's close"));
        if (any != Dialogs.CloseAsked)
            Fail(QStringLiteral("close question"),
                 any ? QStringLiteral("the echo diagram closed without asking about its unsent settings: ") + Model.Describe()
                     : QStringLiteral("closing the echo diagram asked, with nothing unsent"));
        const bool shows = Diagram() != nullptr;
        if (any && Step.Cancel) {
            if (!shows)
                Fail(QStringLiteral("close"), QStringLiteral("the echo diagram closed, answered Cancel"));
            return;
        }
        if (any && Step.Yes) {
            std::set<QString> arrived;
            for (const QString& fault : Model.Written(SimState(), DiagramCarries, {}, arrived))
                Fail(QStringLiteral("send"), fault);
        } else if (any) {
            // No drops the diagram's offset row; its threshold edits are the programming window's, kept unsent.
            std::vector<QString> dropped;
            for (const auto& [key, edit] : Model.Fields())
                if (DiagramCarries(key, edit) && DiagramEdit(key))
                    dropped.push_back(key);
            Model.Dropped(dropped, false);
        }
        if (shows)
            Fail(QStringLiteral("close"), QStringLiteral("the echo diagram stays open"));
    }

    // The threshold lists of the window and of the diagram show each point's A/D value as the device holds it
    // with its offset, or as typed where the edit is not sent; the diagram's offset row shows the device's
    // parameters where it holds no typed value.
    void CheckThresholdViews()
    {
        if (!Y320Window())
            return;
        for (const bool inDiagram : {false, true})
            for (const QString& which : {QStringLiteral("main"), QStringLiteral("mask")}) {
                TThresholdSettingsListView* list = ThresholdList(inDiagram, which);
                if (!Filled(list))
                    continue;
                int column = -1;
                for (int c = 0; c < list->ColumnCount(); ++c)
                    if (list->Columns().at(c).Caption == QLatin1String("ADCValue"))
                        column = c;
                for (int r = 0; r < list->ItemsCount() && r < (which == QLatin1String("main") ? 3 : 4); ++r) {
                    const TThresholdSettingsItem* item = list->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(r);
                    bool number = false;
                    const QString text = column >= 0 ? list->FetchRow(r).Text(column) : QString();
                    const int shownText = text.toInt(&number);
                    const int expected = ThresholdShown(which, r);
                    if (item->ADCValue() != expected || (number && shownText != expected))
                        Fail(QStringLiteral("views"),
                             QStringLiteral("the %1's %2 threshold point %3 shows the A/D value %4, the device holds %5 "
                                            "with its offset %6%7")
                                 .arg(inDiagram ? QStringLiteral("echo diagram") : QStringLiteral("window"), which)
                                 .arg(r + 1)
                                 .arg(number ? text : QString::number(item->ADCValue()))
                                 .arg(HeldNumber(ThresholdSlot(which, r)))
                                 .arg(ThresholdOffset())
                                 .arg(Model.Fields().count(ThresholdKey(which, r)) ? QStringLiteral(", typed ") + QString::number(expected)
                                                                                 : QString()));
                }
            }
        const TSimState device = SimState();
        for (const TField& field : OffsetFields()) {
            if (Model.Fields().count(QStringLiteral("diagram/") + field.Key) || Model.Parameters().count(field.Parameter))
                continue;
            const auto held = device.find(ParameterKey(field.Parameter));
            QString what;
            if (held != device.end() && !ShowsHeld(field, held->second, what))
                Fail(QStringLiteral("views"), QStringLiteral("the echo diagram's \"%1\" shows %2, the device holds P%3 = %4")
                                                  .arg(field.Caption, what)
                                                  .arg(field.Parameter)
                                                  .arg(FieldSweep::Describe(held->second)));
        }
    }

    // The device's status window ticks the bits of the maker's status and error words the device answers with.
    void CheckStatusWindow()
    {
        auto* status = Device() ? dynamic_cast<TQelGenDeviceStatusANDErrorForm*>(Device()->DeviceStatusWin()) : nullptr;
        if (!status || !status->isVisible())
            return;
        Word words[2] = {0, 0};
        WithSims([&] {
            if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim)) {
                words[0] = qel->MakerStatus();
                words[1] = qel->ErrorWord();
            }
        });
        const std::pair<QListWidget*, const char*> lists[] = {{status->Status_CheckListBox(), "status"},
                                                              {status->Errors_CheckListBox(), "error"}};
        for (int l = 0; l < 2; ++l) {
            QStringList wrong;
            for (int bit = 0; bit < lists[l].first->count() && bit < 16; ++bit)
                if ((lists[l].first->item(bit)->checkState() == Qt::Checked) != ((words[l] >> bit) & 1))
                    wrong << QStringLiteral("\"%1\" %2").arg(lists[l].first->item(bit)->text(),
                                                             (words[l] >> bit) & 1 ? QStringLiteral("not ticked")
                                                                                   : QStringLiteral("ticked"));
            if (!wrong.isEmpty())
                Fail(QStringLiteral("status window"),
                     QStringLiteral("the status window shows the %1 word wrong, the device answers %2: %3")
                         .arg(QString::fromLatin1(lists[l].second))
                         .arg(words[l], 4, 16, QLatin1Char('0'))
                         .arg(wrong.join(QStringLiteral(", "))));
        }
    }

    // A window that reads nothing as it opens is read page by page, as the user does.
    void ReadPages()
    {
        if (RefreshButton() || Profile())
            return;
        for (int i = 0; i < NodeCount() && Open(); ++i) {
            ShowNode(i);
            for (QAbstractButton* read : ReadButtonsOn(Window->PageControl()->currentWidget()))
                ASSERT_NO_FATAL_FAILURE(Click(read));
        }
        ShowNode(std::min(1, NodeCount() - 1));
    }

    // Runs a sequence from a fresh window: the given steps, or Count steps drawn from Seed.
    TRun Run(const std::vector<TStep>* Given, std::uint64_t Seed, int Count)
    {
        TRun run;
        Model = {};
        Saved.clear();
        Dir = std::make_unique<QTemporaryDir>();
        WriteNext.clear();
        EditedSinceSend = false;
        Learned.clear();
        TakenInSequence.clear();
        Failure.reset();
        Notes.clear();
        Dialogs.Clear();
        LearnPassword();
        Model.Start(SimState());
        std::map<int, QString> names;
        const TDeviceViews device = DeviceViews();
        for (const auto& [universal, number] : device.Shared)
            if (!device.State.count(ParameterKey(number)))
                names[number] = universal;
        Model.SetParameterNames(names);
        TRandom random(Seed);
        // The number typed before a "Refresh" is drawn from a source of its own, so that the rest of a seed's
        // sequence is drawn as it was without it.
        TypedRandom = TRandom(Seed ^ 0x9E3779B97F4A7C15ULL);
        int total = Given ? int(Given->size()) : Count;
        CoverDone = false;
        StepIndex = -1;
        for (int opening = 0; StepIndex + 1 < total && !Failure && opening <= total; ++opening) {
            bool closedByStep = false;
            InWindow([&] {
                ASSERT_NO_FATAL_FAILURE(ReadPages());

                if (StepIndex >= 0)
                    CheckFieldsShowTheDevice(QStringLiteral("opened again"));
                while (!Failure && Open() && StepIndex + 1 < total) {
                    TStep step;
                    if (Given)
                        step = (*Given)[StepIndex + 1];
                    else
                        Draw(random, step);
                    // Every field is edited that a page, a view or a tab brings up.
                    if (!Given && CoverDone) {
                        total = StepIndex + 1;
                        break;
                    }
                    ++StepIndex;
                    run.Steps.push_back(step);
                    Notes.clear();
                    ASSERT_NO_FATAL_FAILURE(Do(step));
                    Check(step);
                    QStringList note = Notes;
                    if (Model.Any())
                        note << QStringLiteral("unsent: ") + Model.Describe();
                    run.Notes << note.join(QStringLiteral("; "));
                    if (Closes(step) && Closing) {
                        closedByStep = true;
                        break;
                    }
                }
            });
            // What the user does while the window is closed, before opening it again.
            if (closedByStep && !Failure)
                BetweenOpenings(run.Steps.back());
            if (!closedByStep && !Failure && StepIndex + 1 < total)
                Fail(QStringLiteral("close"), QStringLiteral("the window closed by itself"));
        }
        run.Failure = Failure;
        return run;
    }

    static QString Listing(const TRun& Run)
    {
        QStringList lines;
        for (std::size_t i = 0; i < Run.Steps.size(); ++i)
            lines << QStringLiteral("%1. %2%3")
                         .arg(i + 1, 3)
                         .arg(Text(Run.Steps[i]))
                         .arg(i < std::size_t(Run.Notes.size()) && !Run.Notes[int(i)].isEmpty()
                                  ? QStringLiteral("   [") + Run.Notes[int(i)] + QLatin1Char(']')
                                  : QString());
        return lines.join(QLatin1Char('\n'));
    }
    // The steps as a kept sequence's text.
    static QString Kept(const std::vector<TStep>& Steps)
    {
        QStringList lines;
        for (const TStep& step : Steps) {
            QString line = Text(step);
            line.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            lines << QStringLiteral("         \"%1\\n\"").arg(line);
        }
        return lines.join(QLatin1Char('\n'));
    }

    TFamily Family_{};
    TSimHartDevice* Sim = nullptr;
    // The network's device list, as the main window shows it: it holds the network and its transport.
    TOwnedPtr<TNodeListForm> List;
    QPointer<TCustomForm> Form_;
    THARTGenericPrgWForm* Window = nullptr;
    TSequenceDialogs Dialogs;
    // The files of the running sequence: a folder of its own, so that a replay meets none of another's.
    std::unique_ptr<QTemporaryDir> Dir;
    TModel Model;
    std::map<int, std::map<int, double>> Saved;
    QString WriteNext;
    // The source of the numbers typed before a "Refresh" (seeded with the sequence).
    TRandom TypedRandom{0};
    std::optional<TFailure> Failure;
    QStringList Notes;
    int StepIndex = -1;
    // The kinds of action drawn while the window offered them, and those taken, with how often, over every
    // sequence of a family's run.
    std::set<QString> Offered;
    std::map<QString, int> Reached;
    // The count in Reached of the read-only values a loaded file brought, which no load may take.
    inline static const QString ReadOnlyInAFile = QStringLiteral("read-only values in a loaded file");
    // The refusals met, by the kind of what was refused.
    std::map<QString, int> Refusals;
    // The kinds the running sequence has taken.
    std::set<QString> TakenInSequence;

    // The parameter an edit of a field moved alone, by the field's key: the one it shows.
    std::map<QString, int> Learned;
    // The parameter list's rows read against the device, over the run.
    int RowsRead = 0;
    // The device list's columns read against the device, over the run, and the moment the run's list was made.
    std::set<QString> ListColumnsRead;
    TDateTime ListRowSince = 0;
    // The info box's date read against the device, over the run.
    int InfoBoxRead = 0;
    // The rows of a value outside the device's limits whose status says nothing of it.
    std::set<QString> RowsOutsideUnsaid;
    // The fields edited over the family's run, those a user could edit seen in its windows (with their captions),
    // and the fields read against the device, editable and greyed.
    std::set<QString> EditedFields;
    std::map<QString, QString> FieldsSeen;
    std::set<QString> ViewsRead;
    std::set<QString> GreyedViewsRead;
    // The sequence edits the fields not edited yet; how often each was looked for.
    bool Covering = false;
    bool CoverDone = false;
    int CoverSends = 0;
    std::map<QString, int> CoverTried;
    // The views switched since the last edit of the covering sequence.
    int CoverViews = 0;
    // The choices seen to change what the window shows (its modes), by key.
    std::set<QString> Modes;
    // The covering sequence's walk through the items of every choice, by key: the items it chose, whether a user
    // can edit the choice now, and when it last became editable (a later one was opened by an item chosen before).
    struct TMode
    {
        std::set<int> Covered;
        bool Editable = true; // until seen locked in its own view
        int OpenedAt = 0;
    };
    std::map<QString, TMode> Walks;
    int ModeRounds = 0;
    int ModeClock = 0;
    // The sequences edit the simulation's fields and the units alone.
    bool SimulationSweep = false;
    // A field was edited since the last "Send" (and is to go with the next).
    bool EditedSinceSend = false;
    // The "Send"s taken while the echo diagram held its offset row typed and not applied.
    int SendsBesideOffsets = 0;
    // Reads may have failed: a view of a value may show nothing instead of what the device holds; those that did.
    bool UnreadShowsNothing = false;
    std::set<QString> ViewsNotRead;
    // The step closed the window: the script lets its modal loop end.
    bool Closing = false;
    // The device's row is ticked in the device list, as the user left it.
    bool Ticked = false;
};

int EnvironmentNumber(const char* Name, int Default)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(Name, &ok);
    return ok ? value : Default;
}

// The locales a run's sequences take in turn, by seed.
const QStringList& SequenceLocales()
{
    static const QStringList locales = [] {
        QStringList names = qEnvironmentVariable("TAROX_SEQUENCE_LOCALES", QStringLiteral("C de_DE hu_HU")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return names.isEmpty() ? QStringList{QStringLiteral("C")} : names;
    }();
    return locales;
}

// The kinds of action a family's window does not offer, and why.
std::map<QString, QString> NotOffered(const char* Family)
{
    const bool y320 = QLatin1String(Family) == QLatin1String("y320") || QLatin1String(Family) == QLatin1String("yk320");
    std::map<QString, QString> none;
    if (!y320) {
        const QString echo = QStringLiteral("its window has no threshold points and no echo diagram");
        for (const char* kind : {"threshold", "diagram threshold", "offset", "apply", "diagram close"})
            none[QString::fromLatin1(kind)] = echo;
    }
    if (QLatin1String(Family).startsWith(QLatin1String("hart"))) {
        const QString generic = QStringLiteral("the generic window has no settings files, no Basic view, no device "
                                               "password and no unit of its own; its fields are written by \"Send\" "
                                               "or the buttons beside them");
        none.insert({{QStringLiteral("setup"), QStringLiteral("the generic devices are read by no table pages, which the "
                                                         "Setup menu's \"Fast page read/write mode\" chooses how")},
                {QStringLiteral("refresh"), generic},      {QStringLiteral("save"), generic},
                {QStringLiteral("load"), generic},         {QStringLiteral("view"), generic},
                {QStringLiteral("password set"), generic}, {QStringLiteral("password clear"), generic},
                {QStringLiteral("unit"), generic},
                {QStringLiteral("tab"), QStringLiteral("no page of the generic window holds tabs")}});
        return none;
    }
    if (!y320)
        none[QStringLiteral("setup")] = QStringLiteral("its driver reads no table by pages: the Setup menu's \"Fast "
                                                       "page read/write mode\" does not reach it");
    return none;
}

class RandomSequencesE2ETest : public SequenceSweepE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam())); }
};

} // namespace

TEST_P(RandomSequencesE2ETest, TheDeviceGetsWhatTheUserSentAndTheWindowTellsWhatIsUnsent)
{
    QElapsedTimer clock;
    clock.start();
    const int seeds = EnvironmentNumber("TAROX_SEQUENCE_SEEDS", 8);
    const int first = EnvironmentNumber("TAROX_SEQUENCE_SEED", 1);
    const int steps = EnvironmentNumber("TAROX_SEQUENCE_STEPS", 30);
    for (int s = 0; s < seeds; ++s) {
        const std::uint64_t seed = std::uint64_t(first + s);
        // The user's numbers in the formats of the locales named, in turn by seed (TAROX_SEQUENCE_LOCALES, by default
        // "C de_DE hu_HU": a decimal point, then a decimal comma with a point or a space between the thousands).
        const QString language = SequenceLocales()[int(seed % SequenceLocales().size())];
        const TScopedUserLocale locale{QLocale(language)};
        // Each family draws its own sequences from the same seeds.
        std::uint64_t drawn = seed;
        for (const char* c = GetParam().Name; *c; ++c)
            drawn = drawn * 131 + std::uint64_t(*c);
        // The device found and listed in the user's formats.
        ASSERT_NO_FATAL_FAILURE(Fresh());
        const TRun run = Run(nullptr, drawn, steps);
        std::cout << "[sequence] " << GetParam().Name << " seed " << seed << " (" << language.toStdString() << "):\n"
                  << Listing(run).toStdString() << std::endl;
        if (!run.Failure)
            continue;
        std::cout << "[sequence] " << GetParam().Name << " seed " << seed << " (" << language.toStdString() << ") fails "
                  << Describe(*run.Failure).toStdString() << "; shrinking" << std::endl;
        int replays = 0;
        TFailure last;
        const std::vector<TStep> shortest = Shrink(
            run.Steps, *run.Failure,
            [&](const std::vector<TStep>& Candidate) {
                EXPECT_NO_FATAL_FAILURE(Fresh());
                return Run(&Candidate, 0, 0).Failure;
            },
            EnvironmentNumber("TAROX_SEQUENCE_SHRINKS", 12), replays, last);
        ASSERT_NO_FATAL_FAILURE(Fresh());
        const TRun shrunk = Run(&shortest, 0, 0);
        ADD_FAILURE() << GetParam().Name << " seed " << seed << " under " << language.toStdString() << " ("
                      << run.Steps.size() << " steps, shrunk in "
                      << replays << " replays to " << shortest.size() << "): "
                      << Describe(shrunk.Failure ? *shrunk.Failure : last).toStdString() << "\n"
                      << Listing(shrunk).toStdString() << "\nTo keep it:\n"
                      << Kept(shortest).toStdString();
    }
    // Then every field of the window not edited yet, in a sequence of its own (which a failure shrinks as any).
    {
        const TScopedUserLocale locale{QLocale(QStringLiteral("C"))};
        ASSERT_NO_FATAL_FAILURE(Fresh());
        Covering = true;
        Walks.clear();
        ModeRounds = 0;
        // The sequence ends once no field is left to bring up: its length is only a bound.
        QElapsedTimer covering;
        covering.start();
        const TRun run = Run(nullptr, 0x5eed, 2000);
        Covering = false;
        std::cout << "[sequence] " << GetParam().Name << " every field edited (" << covering.elapsed() << " ms):\n"
                  << Listing(run).toStdString() << std::endl;
        EXPECT_FALSE(run.Failure) << GetParam().Name << ", the fields not edited by the random sequences: "
                                  << Describe(*run.Failure).toStdString() << "\n" << Listing(run).toStdString()
                                  << "\nTo keep it:\n" << Kept(run.Steps).toStdString();
    }
    std::cout << "[sequence] " << GetParam().Name << ": " << seeds << " sequences of " << steps << " steps, "
              << clock.elapsed() << " ms" << std::endl;
    // What the run read and edited: every field a user can edit in the window, edited at least once.
    QStringList notEdited;
    for (const auto& [key, caption] : FieldsSeen)
        if (!EditedFields.count(key))
            notEdited << QStringLiteral("\"%1\" (%2)").arg(caption, key.section(QLatin1Char('/'), -1));
    std::cout << "[sequence] " << GetParam().Name << " views read: " << ViewsRead.size() << " fields, "
              << GreyedViewsRead.size() << " greyed fields, " << RowsRead << " parameter list rows, " << InfoBoxRead
              << " info box dates, " << ListColumnsRead.size() << " device list columns ("
              << QStringList(ListColumnsRead.begin(), ListColumnsRead.end()).join(QStringLiteral(", ")).toStdString()
              << "); fields edited: "
              << FieldsSeen.size() - std::size_t(notEdited.size()) << " of " << FieldsSeen.size() << std::endl;
    for (const auto& [entry, reason] : WalksLeftAlone())
        if (entry.startsWith(QString::fromLatin1(GetParam().Name) + QLatin1Char(':')))
            std::cout << "[sequence] " << GetParam().Name << " walks not every item of "
                      << entry.section(QLatin1Char(':'), 1).toStdString() << ": " << reason.toStdString() << std::endl;
    // Every field a user can edit, in whichever mode opens it, was edited: the covering sequence chooses the modes.
    if (!notEdited.isEmpty())
        std::cout << "[sequence] " << GetParam().Name << " fields no sequence edited: "
                  << notEdited.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_TRUE(notEdited.isEmpty()) << GetParam().Name << ": fields no sequence edited: "
                                     << notEdited.join(QStringLiteral(", ")).toStdString();
    // The kinds of action taken, and those the window offers that a run took none of (a longer run by hand takes
    // them: TAROX_SEQUENCE_STRICT=1 fails it then); what the window does not offer is said below.
    const bool strict = EnvironmentNumber("TAROX_SEQUENCE_STRICT", 0) != 0;
    const std::map<QString, QString> notOffered = NotOffered(GetParam().Name);
    QStringList counts;
    int taken = 0;
    for (const auto& [kind, count] : Reached) {
        counts << QStringLiteral("%1 %2").arg(kind).arg(count);
        taken += count;
    }
    std::cout << "[sequence] " << GetParam().Name << " actions taken: " << taken << " (" << counts.join(QStringLiteral(", ")).toStdString()
              << ")" << std::endl;
    // "Send" while the echo diagram holds its offset row typed: the row stays the diagram's.
    if (!notOffered.count(QStringLiteral("offset"))) {
        std::cout << "[sequence] " << GetParam().Name << " sends beside an offset row not applied: " << SendsBesideOffsets
                  << std::endl;
        EXPECT_GT(SendsBesideOffsets, 0) << GetParam().Name << ": no \"Send\" was taken while the echo diagram held its "
                                                                "offset row typed";
    }
    QStringList refusals;
    for (const auto& [kind, count] : Refusals)
        refusals << QStringLiteral("%1 %2").arg(kind).arg(count);
    std::cout << "[sequence] " << GetParam().Name << " refusals: " << refusals.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    // Every family's list holds numbers the device keeps read-only, and a load gave each of them a file's value.
    if (Reached.count(QStringLiteral("load")))
        EXPECT_TRUE(Reached.count(ReadOnlyInAFile)) << GetParam().Name << ": no file loaded held a read-only value";
    // The window's own actions; a field's write comes with the fields drawn, and is counted above.
    for (const QString& kind : DrawnKinds()) {
        if (const auto reason = notOffered.find(kind); reason != notOffered.end()) {
            std::cout << "[sequence] " << GetParam().Name << " offers no " << kind.toStdString() << ": "
                      << reason->second.toStdString() << std::endl;
            EXPECT_FALSE(Offered.count(kind) || Reached.count(kind))
                << GetParam().Name << " offers " << kind.toStdString() << " now: take it out of NotOffered";
            continue;
        }
        if (Reached.count(kind))
            continue;
        std::cout << "[sequence] " << GetParam().Name << " took no " << kind.toStdString() << std::endl;
        EXPECT_FALSE(strict) << GetParam().Name << ": no \"" << kind.toStdString() << "\" was taken in " << seeds
                             << " sequences of " << steps << " steps";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, RandomSequencesE2ETest, ::testing::ValuesIn(Families), FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The simulation panel of the families that have one, swept on its own: its fields typed and written by "Activate
// simulation" (the mode "Off" by "Disable simulation"), as the user does, among unit choices sent or not (the
// simulation's limits are lengths in the window's unit), "Send", "Refresh", settings files, passwords and the window
// opened again; after every step the device holds what the model says, and every view of the simulation's values
// (the panel's fields with their unit, the parameter list's rows) shows what the device holds. The LN330 shows its
// panel only while the device simulates: its device starts simulating. More by hand: TAROX_SIMULATION_SEEDS (4),
// TAROX_SIMULATION_STEPS (24).

namespace {

const TFamily SimulationFamilies[] = {
    {"ln330", "ln330", 0x000331},
    {"y320", "y320", 0x000320},
    {"yk320", "yk320", 0x000321},
};

class SimulationSequencesE2ETest : public SequenceSweepE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        SimulationSweep = true;
        if (QLatin1String(GetParam().Name) == QLatin1String("ln330"))
            PrepareDevice = [](TSimHartDevice& Device) {
                if (auto* qel = dynamic_cast<TSimQelDevice*>(&Device))
                    qel->SetParameterValue(84, 1);
            };
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam()));
    }
};

} // namespace

TEST_P(SimulationSequencesE2ETest, TheDeviceSimulatesWhatTheUserTypedAndEveryViewTellsIt)
{
    const int seeds = EnvironmentNumber("TAROX_SIMULATION_SEEDS", 4);
    const int steps = EnvironmentNumber("TAROX_SIMULATION_STEPS", 24);
    for (int s = 0; s < seeds; ++s) {
        const std::uint64_t seed = std::uint64_t(1 + s);
        const QString language = SequenceLocales()[int(seed % SequenceLocales().size())];
        const TScopedUserLocale locale{QLocale(language)};
        std::uint64_t drawn = seed * 7919;
        for (const char* c = GetParam().Name; *c; ++c)
            drawn = drawn * 131 + std::uint64_t(*c);
        ASSERT_NO_FATAL_FAILURE(Fresh());
        const TRun run = Run(nullptr, drawn, steps);
        std::cout << "[simulation] " << GetParam().Name << " seed " << seed << " (" << language.toStdString() << "):\n"
                  << Listing(run).toStdString() << std::endl;
        EXPECT_FALSE(run.Failure) << GetParam().Name << " seed " << seed << " under " << language.toStdString()
                                  << ": " << (run.Failure ? Describe(*run.Failure).toStdString() : std::string())
                                  << "\n" << Listing(run).toStdString() << "\nTo keep it:\n"
                                  << Kept(run.Steps).toStdString();
    }
    // Then every field of the panel not edited yet, every item of the mode among them.
    {
        const TScopedUserLocale locale{QLocale(QStringLiteral("C"))};
        ASSERT_NO_FATAL_FAILURE(Fresh());
        Covering = true;
        Walks.clear();
        ModeRounds = 0;
        const TRun run = Run(nullptr, 0x5eed, 400);
        Covering = false;
        std::cout << "[simulation] " << GetParam().Name << " every field edited:\n" << Listing(run).toStdString()
                  << std::endl;
        EXPECT_FALSE(run.Failure) << GetParam().Name << ": " << (run.Failure ? Describe(*run.Failure).toStdString() : std::string())
                                  << "\n" << Listing(run).toStdString() << "\nTo keep it:\n"
                                  << Kept(run.Steps).toStdString();
    }
    QStringList simulation, notEdited;
    for (const auto& [key, caption] : FieldsSeen) {
        if (!key.contains(QLatin1String("/SzimulaciosSettingsFrm/")))
            continue;
        simulation << caption;
        if (!EditedFields.count(key))
            notEdited << QStringLiteral("\"%1\" (%2)").arg(caption, key.section(QLatin1Char('/'), -1));
    }
    QStringList counts;
    for (const auto& [kind, count] : Reached)
        counts << QStringLiteral("%1 %2").arg(kind).arg(count);
    std::cout << "[simulation] " << GetParam().Name << ": the panel's fields " << simulation.size() << ", edited "
              << simulation.size() - notEdited.size() << "; views read: " << ViewsRead.size() << " fields, "
              << RowsRead << " parameter list rows; actions: " << counts.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    EXPECT_FALSE(simulation.isEmpty()) << GetParam().Name << ": no field of the simulation panel was seen";
    EXPECT_TRUE(notEdited.isEmpty()) << GetParam().Name << ": fields of the simulation panel no sequence edited: "
                                     << notEdited.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(Reached.count(QStringLiteral("write"))) << GetParam().Name << ": the simulation was never written";
}

INSTANTIATE_TEST_SUITE_P(Families, SimulationSequencesE2ETest, ::testing::ValuesIn(SimulationFamilies), FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The sequences that found a fault, kept: each replayed from a fresh device and window as a case of its own.

namespace {

struct TKeptSequence
{
    const char* Name;
    const char* Family;
    const char* Steps; // a step a line, as the sweep prints them
};

const TKeptSequence KeptSequences[] = {
    // One parameter on two pages: a tank dimension typed on the tank page is the flow page's P41 too, which shows it
    // (and, sent, the device's value) where it kept the value it showed before.
    {"ln330_a_tank_dimension_shows_on_the_flow_page_too", "ln330",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrm/MeasurementModeGroupBox/MeasurementMode_ComboBox\" choice 3 \"Volume\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 5\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/TankSiloTabSheet/TankSiloAlakFrm/"
     "DimensionsGroupBox/TartalyAlak_P41_SpinEdit\" number \"0.375\" 0.375 3\n"
     "send\n"},
    // One parameter, two pages, by its digits: the flow method chosen and sent is held in the digits that tell the
    // tank shape too, which the tank page (greyed in the flow mode) shows as the device holds it, where it kept the
    // shape it showed before (a method of two digits, "Bottom-step weir", is the spherical tank's digit; "Parshall
    // flume - P8" a shape of none).
    {"ln330_a_flow_method_sent_shows_as_the_tank_shape_the_device_holds", "ln330",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrm/MeasurementModeGroupBox/MeasurementMode_ComboBox\" choice 3 \"Volume\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 5\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/TankSiloTabSheet/TankSiloAlakFrm/"
     "TartalyAlakGroupBox/TartalyAlak_Combobox\" choice 3 \"Lying cylindrical tank /silo shape\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrm/MeasurementModeGroupBox/MeasurementMode_ComboBox\" choice 5 \"Flow\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/AramlasMeresTabSheet/"
     "AramlasMeresFrm/AramlasMeresModszereiGroupBox/AramlasMeresModszerei_Combobox\" choice 14 \"Bottom-step weir\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/AramlasMeresTabSheet/"
     "AramlasMeresFrm/AramlasMeresModszereiGroupBox/AramlasMeresModszerei_Combobox\" choice 7 \"Parshall flume - P8\"\n"
     "send\n"},
    // A save leaves nothing marked: the next "Send" writes the one edit.
    {"ln330_a_save_of_the_ticked_parameters_marks_nothing_for_the_next_send", "ln330",
     "save 0 ticked\n"
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrm/"
     "CurrentOutputGroupBox/OutputValueFor20mA_SpinEdit\" number \"5.125\" 5.125 3\n"
     "send\n"},
    // A file saved and loaded back at once holds nothing the window does not: nothing is to be sent.
    {"ln330_a_file_loaded_back_as_saved_is_no_edit", "ln330", "save 1 ticked\nload 1\n"},
    {"y320_a_file_loaded_back_as_saved_is_no_edit", "y320", "save 1 ticked\nload 1\n"},
    {"tm450_a_file_loaded_back_as_saved_is_no_edit", "tm450", "save 1 ticked\nload 1\n"},
    // The same with every parameter saved: the editor takes the file with "Apply", read-only ones left out.
    {"lp330_a_file_of_all_parameters_loaded_back_is_no_edit", "lp330", "save 0 all\nload 0\n"},
    // A save leaves nothing marked: the next "Send" writes the one edit, not the read-only parameters saved.
    {"ln330_a_save_marks_nothing_for_the_next_send", "ln330",
     "save 1 all\n"
     "page 9\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 7\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/VMTOnOffTabSheet/VMTOnOffFrm/"
     "LinearizalasGroupBox/LinearizalasEnabled_Combobox\" choice 1 \"Linearization on\"\n"
     "send\n"},
    // "Refresh" answered Yes with an identity field edited: the field shows the device's value again, or the edit
    // stays marked to be sent; it does not show the typed number that "Send" no longer writes.
    {"tm450_a_refresh_leaves_no_typed_number_unmarked", "tm450",
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DeviceFinalAssemblyNumberSPE\" number \"3\" 3 0\n"
     "refresh yes\n"},
    // A number typed without Enter, then "Refresh": it is asked about (No keeps it), where the read went over it
    // without a question.
    {"ln330_a_number_typed_without_enter_is_asked_about_at_refresh", "ln330",
     "page 3\n"
     "refresh no typed \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrm/MeasuringDistancesGroupBox/MaximalisMeresiTavolsagSpinEdit\" \"14.500\" 14.5 3\n"},
    // The long tag's "Write" writes the long tag: the tag typed before it stays to be sent.
    {"hart7_the_long_tags_write_keeps_an_unsent_tag", "hart7",
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\" text \"2AJ9RM\"\n"
     "write \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DeviceLongTagGroupBox/DeviceLongTagEdit\"\n"
     "send\n"},
    // A field's "Write" of one value leaves the other fields' edits unsent, whatever the value rounds to.
    {"hart5_a_range_write_leaves_the_address_typed_unsent", "hart5",
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DesctriptorEdit\" text \"DOPL4G\"\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"5\" 5 0\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/UpperRangeValueSPE\" number \"4.875\" 4.875 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/UpperRangeValueSPE\"\n"
     "send\n"},
    // A tag the device cannot hold refused at the field's "Write": the outcome line tells the refusal, not the
    // earlier "Send" as written.
    {"hart7_a_refused_tag_write_is_not_told_as_written", "hart7",
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DesctriptorEdit\" text \"f4g6\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\" text \"qf~\"\n"
     "write \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\"\n"},
    // A unit system sent, then "Refresh" declined after the password is cleared: the window's lengths stay in the
    // unit the device holds them in, not in the one they were read in before the change.
    {"ln330_lengths_shown_after_a_unit_change_are_in_the_devices_unit", "ln330",
     "password set \"9224\"\n"
     "view\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/"
     "QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "page 0\n"
     "view\n"
     "send\n"
     "page 8\n"
     "send\n"
     "password clear\n"
     "refresh no\n"},
    // A file loaded twice, each time over an edit: the second load, too, takes the edit back to the device's value
    // and leaves nothing to be sent.
    {"lp330_a_second_load_back_to_the_devices_value_is_no_edit", "lp330",
     "page 4\n"
     "page 5\n"
     "save 1 all\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrm/ManualEchoSelectionGroupBox/ManualEechoSelection_SpinEdit\" number \"-0.500\" -0.5 3\n"
     "load 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrm/ManualEchoSelectionGroupBox/ManualEechoSelection_SpinEdit\" number \"0.500\" 0.5 3\n"
     "page 7\n"
     "load 1\n"},
    // A choice put back to what the device holds is no edit any more: nothing is marked, "Send" has nothing to
    // write (here it would write the calculation system, whose write resets every other user parameter).
    {"y310_a_calculation_system_put_back_is_no_edit", "y310",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/"
     "QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/"
     "QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 0 \"Metric (EU)\"\n"},
    // The same after the values it converted went along: each is back at the device's value.
    {"yk320_a_calculation_system_put_back_leaves_its_converted_values_unmarked", "yk320",
     "send\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/EngineringUnitsGroupBox/EngineringUnitsPHComboBox\" choice 1 \"inch=1;2\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 0 \"Metric (EU)=0\"\n"},
    // A calculation system chosen and not sent, then "Refresh" in the Advanced view dropping it: every value the
    // list took in the units chosen is the device's again in the units it answered, on every page too, those the
    // read does not bring among them.
    {"yk320_a_refresh_over_a_calculation_system_chosen_gives_back_the_devices_units", "yk320",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "view\n"
     "refresh yes\n"},
    // A length unit chosen and not sent, then a read of the device's lengths (the echo diagram's): the answers are
    // the device's values in the unit chosen, no edits, and a number the field refuses leaves nothing to send.
    {"y320_a_value_read_while_a_unit_chosen_stands_is_shown_in_it", "y320",
     "send\n"
     "setup fastpage on no\n"
     "refresh yes\n"
     "page 2\n"
     "refresh no\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/EngineringUnitsGroupBox/EngineringUnitsPHComboBox\" choice 2 \"mm=2\"\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/Time/QComboBox\" choice 2 \"hour=2\"\n"
     "threshold diagram mask 0 \"1912\"\n"
     "offset \"BottomSplitter/BalJobbSplitter/RightClientPanel/RightClientPanelTopCPanel/ThresholdSettingsItemEditFrm/"
     "TopTopPanel/TopTopOffsets/QWidget#1/DevP04ParamValueSPE\" \"6.500\" 6.5 3\n"
     "diagram close no\n"
     "save 1 all\n"
     "view\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MyPHComboBoxForDTM1/QComboBox\" choice 0 \"litre=0\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MassEngineeringUnitsCB/QComboBox\" choice 1 \"tons=1\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MyPHComboBoxForDTM1/QComboBox\" choice 1 \"hL=1\"\n"
     "refuse \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/MeasuringDistancesGroupBox/MinimumMDistanceSPE/QLineEdit\" \"1e400\"\n"},
    // A file of metric values loaded over a device that took the imperial system, sent as the window closes: the
    // lengths the device then answers are its own, in metres, not taken into the feet the list held before.
    {"y320_a_file_of_another_system_sent_shows_the_lengths_the_device_answers", "y320",
     "reopen no\n"
     "tick off no\n"
     "save 0 all\n"
     "setup fastpage off no\n"
     "send\n"
     "page 2\n"
     "refresh no\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 4 \"Regio 3 / SI=4\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "reopen yes\n"
     "refresh no\n"
     "setup fastpage on yes\n"
     "load 0\n"
     "setup fastpage off yes\n"
     "view\n"},
    // A file's value sent over by choosing the device's value again: measured against what the device holds,
    // not against the file.
    {"yk320_a_choice_put_back_after_a_load_is_no_edit", "yk320",
     "save 0 all\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MyPHComboBoxForDTM1/QComboBox\" choice 3 \"million litre=3\"\n"
     "send\n"
     "load 0\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MyPHComboBoxForDTM1/QComboBox\" choice 3 \"million litre=3\"\n"},
    // A refused number changes nothing, marks included: the keystrokes the field passed on along the way are
    // given back, and nothing is left to send.
    {"y320_a_refused_filling_speed_leaves_nothing_to_send", "y320",
     "page 6\n"
     "refuse \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/LevelElevationRateSPE/QLineEdit\" \"1.2.3\"\n"},
    // The current generator mode chosen "Volume" with the 4 mA value edited: the range goes in the volume unit, and
    // the device holds the window's 4 and 20 mA values in it; the displayed volume unit and the table go along.
    {"tm450_a_volume_mode_sent_with_its_range_puts_the_range_in_the_volume_unit", "tm450",
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor4mA_SpinEdit\" number \"0.250\" 0.25 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 3 \"Volume\"\n"
     "send\n"},
    // The polling address typed on the Advanced identity page, then again on the Basic one: the second is the
    // edit, both pages show it.
    {"lp330_an_address_typed_again_in_the_other_view_is_the_edit", "lp330",
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"3\" 3 0\n"
     "view\n"
     "page 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/"
     "DevIDAndInfo_Frm/PollingAddressGroupBox/PollingAddress\" number \"5\" 5 0\n"
     "send\n"},
    // A date typed, a file of every parameter loaded, and another date typed: the field takes the new date.
    {"lp330_a_date_typed_after_a_load_is_the_edit", "lp330",
     "view\n"
     "save 1 all\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DateTimePicker\" date 2018-05-16 "
     "\"16 May 2018\"\n"
     "load 1\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DateTimePicker\" date 2018-05-20 "
     "\"20 May 2018\"\n"
     "send\n"},
    // The long tag typed after the tag: it has an unsent edit of its own, which the Send carries.
    {"yk320_a_long_tag_typed_after_the_tag_is_sent_with_it", "yk320",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/EngineringUnitsGroupBox/EngineringUnitsPHComboBox\" choice 2 \"mm=2\"\n"
     "page 1\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\" text \"960NQV1\"\n"
     "view\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/"
     "DevIDAndInfo_Frm/DeviceLongTagGroupBox/DeviceLongTagEdit\" text \"PTFP\"\n"
     "send\n"},
    // A damping written by its own button is the device's: a file's old damping loaded after it is an edit to send.
    {"tm450_a_file_damping_loaded_after_the_damping_own_write_is_an_edit", "tm450",
     "save 1 ticked\n"
     "view\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\" number \"4\" 4 0\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\"\n"
     "load 1\n"
     "send\n"},
    // The TM450 keeps its damping in whole seconds: a fraction typed on the "Output and PV" page is refused, and a
    // damping written there goes into a file and comes back from it as written.
    {"tm450_the_damping_is_whole_seconds_in_the_field_the_device_and_the_file", "tm450",
     "view\n"
     "page 3\n"
     "refuse \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\" \"1.375\"\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\" number \"6\" 6 0\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\"\n"
     "save 1 all\n"
     "load 1\n"
     "send\n"},
    // A displayed volume unit sent in a volume mode: the device's volume variable takes that unit along.
    {"tm450_a_displayed_volume_unit_sent_sets_the_volume_variable_unit", "tm450",
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 3 \"Volume\"\n"
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 4 \"tons\"\n"
     "send\n"},
    // A file that moves the device back to its old polling address: the outcome names the polling address.
    {"tm450_a_polling_address_a_file_brought_is_named_as_such", "tm450",
     "view\n"
     "save 1 all\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"5\" 5 0\n"
     "send\n"
     "load 1\n"
     "send\n"},
    // A typed tank height taken back to the device's by a file, then a new calculation system: the field shows
    // the device's height converted.
    {"tm450_a_tank_height_a_file_took_back_follows_a_new_calculation_system", "tm450",
     "save 1 all\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrame_TM450/MeasuringDistancesGroupBox/TankHeight_SpinEdit\" number \"6.875\" 6.875 3\n"
     "load 1\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 "
     "\"Imperial (US)\"\n"},
    // A calculation system sent: the device takes it as the length and volume units the page shows, which the
    // outcome names with it.
    {"tm450_a_calculation_system_sent_goes_as_the_units_shown", "tm450",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 "
     "\"Imperial (US)\"\n"
     "send\n"},
    // A volume unit sent, then a volume mode chosen: the mode shows the unit the device holds now, and "Send"
    // writes the mode alone.
    {"tm450_a_volume_mode_keeps_the_volume_unit_the_device_holds", "tm450",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 1 \"litre\"\n"
     "send\n"
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 3 \"Volume\"\n"
     "send\n"},
    // A range written with another displayed volume unit in a volume mode: the device holds the 4 and 20 mA
    // values in that unit, as the fields name it.
    {"tm450_a_range_sent_with_a_new_volume_unit_goes_in_that_unit", "tm450",
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor20mA_SpinEdit\" number \"5.125\" 5.125 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 3 \"Volume\"\n"
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 4 \"tons\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 1 \"litre\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor4mA_SpinEdit\" number \"0.250\" 0.25 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 0 \"m3\"\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 1 \"litre\"\n"
     "send\n"},
    // A calculation system chosen, saved to a file and dropped with "Refresh": the file loaded brings it back, and
    // "Send" writes it as the units it chooses (the places of the units in their lists the same), where it wrote
    // nothing, said the device had no write for it and showed the old system again.
    {"tm450_a_calculation_system_a_file_brought_is_written_as_its_units", "tm450",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "save 1 ticked\n"
     "refresh yes\n"
     "load 1\n"
     "send\n"},
    // A file's polling address confirmed and not sent, then a save: the address stays the file's, and the next
    // "Send" moves the device to it.
    {"tm450_a_save_keeps_a_files_polling_address_unsent", "tm450",
     "view\n"
     "save 1 all\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"5\" 5 0\n"
     "send\n"
     "load 1\n"
     "save 1 ticked\n"
     "load 1\n"
     "send\n"},
    // A 4 mA value a file brought, then the write protection set: the value stays as the file brought it, to be
    // sent.
    {"tm450_a_files_value_outlives_the_write_protection", "tm450",
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor4mA_SpinEdit\" number \"0.375\" 0.375 3\n"
     "save 0 ticked\n"
     "refresh yes\n"
     "load 0\n"
     "password set \"RREUEUEER\"\n"},
    // A calculation system chosen and put back: the units and the 20 mA value it converted are the device's
    // again, and nothing is left to send.
    {"tm450_a_calculation_system_put_back_leaves_nothing_to_send", "tm450",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 "
     "\"Imperial (US)\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 0 "
     "\"Metric (EU)\"\n"},
    // Lengths a file took back to the device's after a length unit chosen and not sent, then another calculation
    // system: the fields show the device's lengths converted, none of them an edit of the file.
    {"tm450_lengths_a_file_took_back_follow_a_new_calculation_system", "tm450",
     "page 2\n"
     "save 1 all\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 1 \"cm\"\n"
     "password set \"UUERRUUEU\"\n"
     "load 1\n"
     "view\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 "
     "\"Imperial (US)\"\n"},
    // A damping sent from the Basic page is the damping the "Output and PV" page shows, whose "Write" then puts
    // no old value back.
    {"tm450_a_damping_sent_on_the_basic_page_shows_on_the_output_page", "tm450",
     "page 5\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrame_TM450/DampingGroupBox/Damping_SpinEdit\" number \"7\" 7 0\n"
     "send\n"
     "view\n"
     "page 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\"\n"},
    // A damping written on the "Output and PV" page (the device took the nearest step, no damping) is the one the
    // Basic page shows.
    {"lp330_a_damping_written_on_the_output_page_shows_on_the_basic_page", "lp330",
     "page 5\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrm/DampingGroupBox/Damping_Combobox\" choice 2 \"6 sec\"\n"
     "send\n"
     "view\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\" number \"1.234\" 1.234 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\"\n"},
    // A polling address sent from the Advanced identity page is the one the Basic identity page shows.
    {"ln330_an_address_sent_from_the_advanced_page_shows_on_the_basic_page", "ln330",
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"},
    // A polling address a file brought back as the address parameter, sent: both identity pages show the address
    // the device took.
    {"yk320_an_address_parameter_sent_shows_on_the_identity_pages", "yk320",
     "page 1\n"
     "password clear\n"
     "view\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/"
     "DevIDAndInfo_Frm/PollingAddressGroupBox/PollingAddress\" number \"0\" 0 0\n"
     "save 1 ticked\n"
     "send\n"
     "refresh yes\n"
     "load 1\n"
     "send\n"},
    // The final assembly number is read with the settings: the identity page shows the device's, not 0.
    {"y320_the_final_assembly_number_shown_is_the_devices", "y320", "view\n"},
    // The outcome of a "Send" does not stand beside an edit made after it.
    {"hart7_an_edit_after_a_send_is_not_told_as_written", "hart7",
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\" text \"TAG1\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/MessageEdit\" text \"MSG1\"\n"},
    {"lp330_an_edit_after_a_send_is_not_told_as_written", "lp330",
     "page 5\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrm/DampingGroupBox/Damping_Combobox\" choice 2 \"6 sec\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrm/DampingGroupBox/Damping_Combobox\" choice 3 \"10 sec\"\n"},
    // A tag sent from the programming window: the device list's row names the device by it once the window closes.
    {"ln330_a_tag_sent_shows_in_the_device_list", "ln330",
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\" text \"ABC\"\n"
     "send\n"
     "reopen no\n"},
    // A fraction typed into a field of whole numbers is refused naming the field, not rounded.
    {"hart7_a_fraction_in_the_polling_address_is_refused", "hart7",
     "refuse \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" \"2.5\"\n"},
    // A long tag with a letter beyond ISO 8859-1 is refused at "Send" naming the field; nothing reaches the device.
    {"hart7_a_long_tag_beyond_latin1_is_refused", "hart7",
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DeviceLongTagGroupBox/DeviceLongTagEdit\" "
     "text \"NC\u0151U\"\n"
     "send\n"},
    // A dead zone below the detection delay takes the detection delay down with it, which the device model names.
    {"tm450_a_dead_zone_below_the_detection_delay_takes_it_along", "tm450",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrame_TM450/MeasuringDistancesGroupBox/KozeliBlokkolasSpinEdit\" number \"0.350\" 0.35 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrame_TM450/MeasuringDistancesGroupBox/MinimalisMeresiTavolsagSpinEdit\" number \"0.325\" 0.325 3\n"
     "send\n"},
    // The device unticked and ticked again in the device list between openings, a tag sent in between: the row
    // keeps the user's tick, the unticked device shows no measuring window, and the trend window names the new tag.
    {"ln330_a_tick_changed_between_openings_is_kept", "ln330",
     "tick off no\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\" text \"T1\"\n"
     "send\n"
     "tick on yes\n"
     "view\n"},
    {"yk320_a_refused_4ma_assignment_leaves_nothing_to_send", "yk320",
     "page 5\n"
     "refuse \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrameY320/CurrentOutputGroupBox/Assignment4mAValue/QLineEdit\" \"1.2.3\"\n"},
    // A volume unit sent after a file took a calculation system chosen and not sent back: the units that system
    // brought along went with it, and the outcome names only the volume unit.
    {"tm450_a_volume_unit_sent_after_a_load_names_what_it_wrote", "tm450",
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor20mA_SpinEdit\" number \"5.375\" 5.375 3\n"
     "password clear\n"
     "page 4\n"
     "page 5\n"
     "refresh yes\n"
     "refresh yes\n"
     "view\n"
     "send\n"
     "save 0 all\n"
     "load 0\n"
     "password clear\n"
     "refresh yes\n"
     "send\n"
     "send\n"
     "reopen no\n"
     "send\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "load 0\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 2 \"m3/h\"\n"
     "send\n"},
    // Lengths a file brought back in the unit the device holds them in, after another length unit was chosen and
    // not sent, are the device's lengths: no edits to send again.
    {"tm450_lengths_a_file_brought_back_in_the_devices_unit_are_no_edits", "tm450",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 1 \"cm\"\n"
     "refresh no\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 2 \"mm\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 4 \"tons\"\n"
     "save 1 all\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 0 \"m\"\n"
     "password set \"EUEURRUUR\"\n"
     "reopen yes\n"
     "page 2\n"
     "page 0\n"
     "page 1\n"
     "load 1\n"
     "save 0 all\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"3\" 3 0\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DeviceFinalAssemblyNumberSPE\" number \"447\" 447 0\n"
     "send\n"},
    // A lower range value typed on the "Output and PV" page, its write refused by the protected device, stays as
    // typed when the password is cleared.
    {"tm450_a_refused_range_write_keeps_the_typed_value", "tm450",
     "save 1 ticked\n"
     "send\n"
     "password set \"EUEUEURRR\"\n"
     "load 1\n"
     "refresh yes\n"
     "page 5\n"
     "page 3\n"
     "refresh yes\n"
     "refuse \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/UpperRangeValueSPE\" \"12a\"\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/LowerRangeValueSPE\" number \"-0.500\" -0.5 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/LowerRangeValueSPE\"\n"
     "view\n"
     "password clear\n"},
    // A damping typed on the "Output and PV" page, its write refused by the protected device, stays as typed
    // through the reads of a later "Send".
    {"tm450_a_refused_damping_write_keeps_the_typed_value", "tm450",
     "page 1\n"
     "password set \"EUERRURER\"\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\" number \"5\" 5 0\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\"\n"
     "view\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/TagDateAndDescGroupBox/DateTimePicker\" date 2024-03-22 \"22 Mar 2024\"\n"
     "save 0 all\n"
     "send\n"},
    // A 4 mA assignment typed below the limit of its parameter is refused naming the field, which shows the value
    // it held.
    {"y310_a_4ma_assignment_below_its_limit_is_refused", "y310",
     "page 4\n"
     "refuse \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrm/CurrentOutputGroupBox/OutputValueFor4mA_SpinEdit\" \"-0.375\"\n"},
    // A file's values are loaded as the file holds them (P3 = 15), not as a calculation system copied before them
    // converts the device's.
    {"yk320_a_file_loads_the_value_it_holds", "yk320",
     "send\n"
     "save 0 ticked\n"
     "view\n"
     "page 4\n"
     "send\n"
     "view\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "reopen yes\n"
     "load 0\n"},
    // A blocking-out distance typed before a new length unit is shown converted into it, still the edit to send,
    // and every other length of the window with it.
    {"ln330_a_far_end_typed_keeps_its_unit", "ln330",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrm/BlockingGroupBox/TavoliBlokkolasSpinEdit\" number \"0.500\" 0.5 3\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"},
    // After the device took another length unit, the 20 mA assignment and the distances show the lengths it
    // converted.
    {"y310_a_20ma_assignment_follows_a_unit_sent", "y310",
     "password clear\n"
     "view\n"
     "view\n"
     "page 6\n"
     "view\n"
     "page 2\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 1 \"inch\"\n"
     "save 0 ticked\n"
     "view\n"
     "page 0\n"
     "load 0\n"
     "load 0\n"
     "send\n"},
    // A write that took the calculation system in a bracket of its own before the device refused a length and gave
    // up the rest: the device holds the system, and the metric system chosen again is the edit to send; the time
    // unit it gave up stays unsent.
    {"y310_a_unit_written_before_a_refused_length_is_the_devices", "y310",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrm/TimeGroupBox/TimeMode_Combobox\" choice 3 \"day\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrm/MeasuringDistancesGroupBox/MaximalisMeresiTavolsagSpinEdit\" number \"30.500\" 30.5 3\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 0 \"Metric (EU)\"\n"},
    // A file of the device's length unit loaded after another unit was chosen and not sent: its lengths are the
    // device's, no edits.
    {"ln330_lengths_a_file_brings_in_the_devices_unit_are_no_edits", "ln330",
     "save 0 all\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "load 0\n"},
    // A length unit a file brought back after one sent, then another calculation system: the length unit shows
    // the new system's unit of the file's code, and that code waits to be sent.
    {"tm450_a_length_unit_a_file_brought_follows_a_new_calculation_system", "tm450",
     "save 1 all\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 2 \"mm\"\n"
     "send\n"
     "load 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 "
     "\"Imperial (US)\"\n"
     "send\n"},
    // A threshold point edited in the echo diagram waits to be sent as one edited on the threshold page: the
    // window's "Send" is enabled and writes it.
    {"y320_a_point_edited_in_the_echo_diagram_is_sent_by_the_window", "y320",
     "threshold diagram main 0 \"1046\"\n"
     "diagram close cancel\n"
     "send\n"},
    // A threshold point edited on the threshold page, then the echo map read ("Get") to show the echo diagram: the
    // read brings no device's point over the edit, which stays to be sent.
    {"y320_an_echo_read_keeps_the_threshold_points_not_sent", "y320",
     "threshold window main 0 \"1083\"\n"
     "threshold diagram mask 0 \"2083\"\n"
     "send\n"},
    // Threshold points not sent are asked about as the window closes, and Cancel keeps them; "No" drops them and
    // the window opened again shows the device's points. The echo diagram asks about its own as it closes, and
    // "Yes" writes them.
    {"y320_threshold_points_not_sent_are_asked_about_at_closing", "y320",
     "threshold window mask 1 \"2150\"\n"
     "reopen cancel\n"
     "reopen no\n"
     "threshold diagram main 2 \"2990\"\n"
     "diagram close cancel\n"
     "diagram close yes\n"},
    // The threshold offset lifts every point as shown, the device keeping its own values: one applied as the echo
    // diagram closes, with a point edited there, shows the points (the edited one too) lifted by the change in both
    // threshold lists; one sent from the window's own field lifts them as well.
    {"y320_an_offset_written_at_the_diagrams_close_lifts_every_point", "y320",
     "threshold diagram mask 0 \"1893\"\n"
     "offset \"BottomSplitter/BalJobbSplitter/RightClientPanel/RightClientPanelTopCPanel/ThresholdSettingsItemEditFrm/"
     "TopTopPanel/TopTopOffsets/QWidget/MainTHOffsetValueSPE\" \"37\" 37 0\n"
     "diagram close yes\n"},
    {"y320_an_offset_sent_by_the_window_lifts_every_point", "y320",
     "threshold window main 0 \"1046\"\n"
     "view\n"
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/ThresholdOffsetSPE/QLineEdit\" number \"40\" 40 0\n"
     "send\n"},
    // A point typed over an offset with a fraction goes to the device as the value that shows what was typed.
    {"yk320_a_point_typed_over_an_offset_with_a_fraction_shows_as_typed", "yk320",
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/ThresholdOffsetSPE/QLineEdit\" number \"34.375\" 34.375 3\n"
     "send\n"
     "threshold window main 2 \"522\"\n"
     "send\n"},
    // A minus sign typed into a field of the echo diagram is the field's: the chart, which zooms out with the key,
    // does not take it from the field.
    {"yk320_a_minus_typed_in_the_diagrams_offset_row_is_the_fields", "yk320",
     "threshold diagram main 1 \"936\"\n"
     "offset \"BottomSplitter/BalJobbSplitter/RightClientPanel/RightClientPanelTopCPanel/ThresholdSettingsItemEditFrm/"
     "TopTopPanel/TopTopOffsets/QWidget#2/DevP05ParamValueSPE\" \"-0.200\" -0.2 3\n"},
    // A calculation system written makes the device convert the values it keeps in its units, the relay's
    // switching points and the simulation's limits among them, which the window does not convert with it: the
    // window reads them once the write has ended, after "Send" and before a close that wrote it, so that the
    // device's list it leaves holds the device's values.
    {"yk320_values_the_device_converts_with_a_calculation_system_are_read_back", "yk320",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "send\n"
     "setup fastpage off no\n"},
    {"yk320_a_calculation_system_written_at_closing_is_read_back_before_the_close", "yk320",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "setup fastpage off yes\n"
     "setup fastpage on no\n"},
    // The simulation's limits brought by a file (the device converted them with a calculation system since) are
    // no parameters "Refresh" reads while the simulation settings do not show: it leaves them to be sent.
    {"yk320_a_refresh_leaves_the_simulation_limits_a_file_brought", "yk320",
     "save 1 all\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "send\n"
     "load 1\n"
     "refresh yes\n"},
    // The echo diagram goes with the window: its offset row typed and not applied is asked about as the window
    // closes; Cancel keeps it, No drops it, Yes writes it with the window's settings.
    {"yk320_the_diagrams_offset_row_is_asked_about_as_the_window_closes", "yk320",
     "threshold diagram mask 1 \"251\"\n"
     "offset \"BottomSplitter/BalJobbSplitter/RightClientPanel/RightClientPanelTopCPanel/ThresholdSettingsItemEditFrm/"
     "TopTopPanel/TopTopOffsets/QWidget/MainTHOffsetValueSPE\" \"30\" 30 0\n"
     "apply threshold\n"
     "reopen cancel\n"
     "reopen no\n"
     "threshold diagram main 0 \"1046\"\n"
     "offset \"BottomSplitter/BalJobbSplitter/RightClientPanel/RightClientPanelTopCPanel/ThresholdSettingsItemEditFrm/"
     "TopTopPanel/TopTopOffsets/QWidget#1/DevP04ParamValueSPE\" \"5.5\" 5.5 3\n"
     "reopen yes\n"},
    // Error mask edits (the value typed, a bit unticked) not sent: "Refresh" asks, No keeps them, Yes reads the
    // device's masks over them; a threshold point edited then is asked about with them, and Yes reads the device's.
    {"y320_a_refresh_over_error_mask_edits_asks_and_drops_the_threshold_points", "y320",
     "view\n"
     "page 10\n"
     "edit \"DevicePrgPageControl/ErrorMaskTabSheet/ErrorMaskValueSPE_/QLineEdit\" number \"65534\" 65534 0\n"
     "edit \"DevicePrgPageControl/ErrorMaskTabSheet/QGroupBox/P39Bit7CheckBox\" tick off\n"
     "refresh no\n"
     "view\n"
     "refresh yes\n"
     "view\n"
     "page 10\n"
     "edit \"DevicePrgPageControl/ErrorMaskTabSheet/QGroupBox/P39Bit2CheckBox\" tick off\n"
     "threshold window mask 1 \"2150\"\n"
     "refresh yes\n"
     "send\n"},
    // A tank dimension below the least its parameter takes is refused naming the field, which shows the device's
    // value again; it was shown as typed and never taken.
    {"y320_a_tank_dimension_the_parameter_cannot_take_is_refused", "y320",
     "page 7\n"
     "refuse \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/TankSiloTabSheet/"
     "Lx550ProDevTankSiloFrame/QGroupBox#2/TartalyDimenzioP45\" \"-0.25\"\n"},
    // The Setup menu's "Fast page read/write mode" switched off between two openings of a Y320's window: the window
    // opened again marks no edit nobody made, and its "Send" writes nothing.
    {"y320_the_fast_page_mode_changed_between_openings_makes_no_edit", "y320",
     "setup fastpage off yes\n"
     "refresh no\n"},
    {"y320_a_send_after_the_fast_page_mode_changed_writes_nothing_unedited", "y320",
     "setup fastpage off no\n"
     "send\n"},
    {"yk320_the_fast_page_mode_changed_between_openings_makes_no_edit", "yk320",
     "view\n"
     "setup fastpage off no\n"
     "view\n"},
    // A tank dimension typed below the limit of its parameter (a negative length) is refused naming the field,
    // which shows the value it held, in the Basic view and in the Advanced one.
    {"y320_a_negative_tank_dimension_is_refused", "y320",
     "page 7\n"
     "refuse \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/TankSiloTabSheet/Lx550ProDevTankSiloFrame/QGroupBox#2/TartalyDimenzioP44\" \"-0.25\"\n"},
    {"yk320_a_negative_tank_dimension_is_refused", "yk320",
     "page 7\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/TankSiloTabSheet/Lx550ProDevTankSiloFrame/QGroupBox#2/TartalyDimenzioP41\" number \"5.75\" 5.75 2\n"
     "refuse \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/TankSiloTabSheet/Lx550ProDevTankSiloFrame/QGroupBox#2/TartalyDimenzioP43\" \"-0.50\"\n"},
    // "Refresh" with the message edited in the Basic view after one was sent: the Advanced view's message shows the
    // same unsent edit, not the device's.
    {"ln330_an_unsent_message_shows_in_both_views_after_a_refresh", "ln330",
     "page 1\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/MessageEdit\" text \"Z450K\"\n"
     "send\n"
     "view\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/MessageGroupBox/MessageEdit\" text \"7alew\"\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/TagEdit\" text \"CT4I\"\n"
     "refresh no\n"},
    // The close's write of an address and a number the device refuses, the device unlocked first: the address
    // written, the refused number not, which the outcome line tells as a write not completed; the window stays
    // open with the number unsent.
    {"lp330_a_close_write_the_device_completed_in_part_keeps_the_rest_unsent", "lp330",
     "save 0 all\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"4\" 4 0\n"
     "view\n"
     "view\n"
     "send\n"
     "reopen no\n"
     "page 8\n"
     "password set \"9727\"\n"
     "view\n"
     "page 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/PollingAddressGroupBox/PollingAddress\" number \"1\" 1 0\n"
     "page 5\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/MeasureOptimalizeFrm/ManualEchoSelectionGroupBox/ManualEechoSelection_SpinEdit\" number \"-0.250\" -0.25 3\n"
     "reopen yes\n"},
    // A 4 mA assignment sent from the Basic view, then a lower range value written from the Advanced one: the Basic
    // view's assignment shows the range the device took.
    {"tm450_a_range_written_shows_in_the_basic_views_assignment", "tm450",
     "page 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor4mA_SpinEdit\" number \"0.125\" 0.125 3\n"
     "send\n"
     "view\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/LowerRangeValueSPE\" number \"0.500\" 0.5 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/LowerRangeValueSPE\"\n"},
    // A volume unit a file brought and not sent, then the imperial system chosen: the unit keeps its place in the
    // list, which names the imperial unit there.
    {"tm450_a_volume_unit_not_sent_keeps_its_place_in_a_new_systems_list", "tm450",
     "save 0 ticked\n"
     "password clear\n"
     "view\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 1 \"litre\"\n"
     "reopen yes\n"
     "view\n"
     "view\n"
     "load 0\n"
     "page 4\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "send\n"},
    // The range's "Write" with the lengths in feet the device converted (the 20 mA value 16.4041996 ft): the upper
    // value not typed goes as the device holds it, not as the field's three decimals round it.
    {"y310_a_range_write_sends_an_untyped_value_as_the_device_holds_it", "y310",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "send\n"
     "page 0\n"
     "view\n"
     "page 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/LowerRangeValueSPE\"\n"},
    // A file of metric lengths loaded after the device converted its lengths to inches and back: the maximum
    // distance the file holds (30 m) is not the one the device holds (30.000002 m, a bit off by the conversions),
    // and is the edit to send.
    {"y310_a_files_length_a_conversion_moved_the_device_off_is_an_edit", "y310",
     "reopen no\n"
     "password set \"8719\"\n"
     "save 0 all\n"
     "save 1 ticked\n"
     "view\n"
     "send\n"
     "view\n"
     "view\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/ApplicationFrm/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 1 \"inch\"\n"
     "view\n"
     "send\n"
     "load 0\n"
     "send\n"
     "password set \"3231\"\n"
     "load 0\n"
     "send\n"},
    // A calculation system chosen and not sent: the level rates and the sound velocity show the device's values in
    // its units, ft/h and ft/s as their labels say, as the lengths do.
    {"lp330_rates_and_sound_velocity_follow_a_calculation_system_chosen", "lp330",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"},
    // The same choice saved to a file, dropped with No at the closing, loaded from the file and sent: at every step
    // each rate tells the device's value in the unit its label names.
    {"y310_rates_of_a_calculation_system_dropped_and_loaded_keep_their_unit", "y310",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "ApplicationFrm/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "save 0 all\n"
     "reopen no\n"
     "load 0\n"
     "send\n"},
    // An address typed, then a file that brings the address parameter: the file's is the newer edit, both identity
    // pages show it and "Send" never writes the typed one.
    {"y320_a_files_address_loaded_after_a_typed_one_is_the_one_sent", "y320",
     "save 1 ticked\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"3\" 3 0\n"
     "load 1\n"
     "send\n"},
    // The same value the other way round, with the device's own address as a parameter.
    {"yk320_an_address_typed_after_a_load_is_the_one_sent", "yk320",
     "save 1 ticked\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"
     "load 1\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"3\" 3 0\n"
     "send\n"},
    // The same with the address a parameter of the window's list: the list takes the newer address as well.
    {"tm450_an_address_typed_after_a_load_is_the_one_sent", "tm450",
     "save 1 all\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"
     "load 1\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"3\" 3 0\n"
     "send\n"},
    {"tm450_a_files_address_loaded_after_a_typed_one_is_the_one_sent", "tm450",
     "save 1 all\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"3\" 3 0\n"
     "load 1\n"
     "send\n"},
    // A file's address replaced by the device's own typed: nothing of the address is left to send.
    {"y320_an_address_typed_back_to_the_devices_leaves_nothing_to_send", "y320",
     "save 1 ticked\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"
     "load 1\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"},
    {"tm450_an_address_typed_back_to_the_devices_leaves_nothing_to_send", "tm450",
     "save 1 all\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"
     "load 1\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"},
    // A file's polling address loaded, then a newer address typed: "Send" writes the typed address (by its command
    // and as the parameter), the file's never reaches the device.
    {"y320_an_address_typed_after_a_load_is_the_one_sent", "y320",
     "save 1 ticked\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"6\" 6 0\n"
     "send\n"
     "load 1\n"
     "view\n"
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" number \"3\" 3 0\n"
     "send\n"},
    // A Y320 keeps a number beyond the limits of its parameter in the field as not valid: an unsent edit all the
    // same, for which "Send" is enabled and which it refuses naming the parameter, writing nothing (a negative 4 mA
    // assignment, a negative damping time typed after a save).
    {"y320_a_4ma_assignment_beyond_its_limits_is_an_edit_send_refuses", "y320",
     "page 5\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrameY320/CurrentOutputGroupBox/Assignment4mAValue/QLineEdit\" number \"-0.375\" -0.375 3\n"
     "send\n"},
    {"y320_a_damping_beyond_its_limits_typed_after_a_save_is_an_edit", "y320",
     "save 1 ticked\n"
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/DampingTimeSPE/QLineEdit\" number \"-3\" -3 0\n"
     "send\n"},
    // The same beside a long tag the device cannot hold and threshold settings applied in the echo diagram.
    {"y320_a_damping_beyond_its_limits_beside_a_refused_long_tag_is_an_edit", "y320",
     "refresh no\n"
     "view\n"
     "refuse \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DeviceFinalAssemblyNumberSPE\" \"12a\"\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/DeviceLongTagGroupBox/DeviceLongTagEdit\" "
     "text \"\u0151CBRDUW2\"\n"
     "send\n"
     "view\n"
     "page 6\n"
     "threshold diagram main 0 \"1320\"\n"
     "apply threshold\n"
     "page 1\n"
     "send\n"
     "view\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/EchoSelectionGroupBox/EchoSelectionModeComboBox/QComboBox\" choice 4 \"Last=4\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/DampingTimeSPE/QLineEdit\" number \"-1\" -1 0\n"
     "send\n"},
    // Closing asks about it and "Yes" is refused naming it, the window staying open with it through both views;
    // corrected, it goes at the next closing.
    {"y320_a_damping_beyond_its_limits_keeps_the_window_open_at_closing", "y320",
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/DampingTimeSPE/QLineEdit\" number \"-1\" -1 0\n"
     "view\n"
     "view\n"
     "reopen yes\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/DampingTimeSPE/QLineEdit\" number \"7\" 7 0\n"
     "reopen yes\n"},
    // Such a number outlasts what does not write or read its parameter: the echo diagram's "Apply Threshold
    // settings" (the Advanced view shown), and a "Refresh" of the Advanced view, which reads the ticked parameters.
    {"y320_a_damping_beyond_its_limits_outlasts_the_diagrams_apply", "y320",
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/DampingTimeSPE/QLineEdit\" number \"-1\" -1 0\n"
     "threshold diagram main 0 \"1221\"\n"
     "apply threshold\n"
     "refresh yes\n"},
    {"y320_a_damping_beyond_its_limits_outlasts_a_refresh_of_the_ticked", "y320",
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/DampingTimeSPE/QLineEdit\" number \"-1\" -1 0\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/LevelDescentRateSPE/QLineEdit\" number \"1999.750\" 1999.75 3\n"
     "page 4\n"
     "threshold window mask 1 \"136\"\n"
     "refresh yes\n"
     "send\n"},
    // A threshold offset sent moves the threshold points shown: each shows the device's point with the offset the
    // device holds now, whether the points went along in the same "Send" or were sent before.
    {"y320_a_threshold_offset_sent_moves_the_points_shown", "y320",
     "threshold window main 0 \"1333\"\n"
     "send\n"
     "view\n"
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/ThresholdOffsetSPE/QLineEdit\" number \"33.625\" 33.625 3\n"
     "send\n"},
    {"y320_a_threshold_point_sent_with_a_new_offset_shows_the_devices_point_with_it", "y320",
     "threshold diagram mask 1 \"70\"\n"
     "diagram close no\n"
     "save 1 all\n"
     "password set \"4627\"\n"
     "page 5\n"
     "load 1\n"
     "page 1\n"
     "send\n"
     "view\n"
     "send\n"
     "reopen no\n"
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LossGroupBox/ErrorDelayComboBox/QComboBox\" choice 4 \"1 min.=4\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/ThresholdOffsetSPE/QLineEdit\" number \"33.625\" 33.625 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LossGroupBox/ErrorDelayComboBox/QComboBox\" choice 7 \"15 min.=7\"\n"
     "threshold window main 0 \"1333\"\n"
     "save 0 ticked\n"
     "send\n"},
    // The PV source set to a volume, then another volume unit sent: the device holds its range and its output
    // conversion table's output in the PV's unit and converts them with the volume unit, as the window converts
    // the 4 and 20 mA assignments along with the unit; every view shows the converted values with no read.
    {"y320_a_volume_unit_sent_in_a_volume_mode_converts_the_range_as_the_device_does", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 2 \"Volume=12\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 0 \"litre=0\"\n"
     "send\n"},
    // The same with a mass: the PV source set to a mass, then another mass unit chosen and sent; the window converts
    // the 4 and 20 mA assignments along with the unit (they are held in the PV's unit), and so does the device.
    {"y320_a_mass_unit_sent_in_a_mass_mode_converts_the_range_as_the_device_does", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 3 \"Mass=13\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MassEngineeringUnitsCB/QComboBox\" choice 1 \"tons=1\"\n"
     "send\n"
     "view\n"},
    // The PV source set to a volume and sent, then the range typed and written on the Advanced "Output and PV" page:
    // the device took the range in metres, the unit the page had read before the PV source was sent, where it
    // holds its range in the PV's volume unit now. A write of the PV source reads the range back.
    {"y320_a_range_written_after_the_pv_source_was_sent_goes_in_the_pv_unit", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 2 \"Volume=12\"\n"
     "send\n"
     "view\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/UpperRangeValueSPE\" number \"4.500\" 4.5 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/RangeGroupBox/UpperRangeValueSPE\"\n"
     "view\n"},
    // A volume unit chosen, then the TOT unit, another digit of the same parameter: the tank volume stays in the
    // volume unit chosen, 320 beside "hL" for the device's 32 m3, until both go, and the device converts it as it
    // takes them.
    {"y320_a_tot_unit_chosen_after_a_volume_unit_leaves_the_tank_volume_in_hl", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 3 \"Mass=13\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 1 \"hL=1\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MyPHComboBoxForDTM1/QComboBox\" choice 0 \"litre=0\"\n"
     "view\n"
     "send\n"},
    // The PV source set to flow, then the imperial system sent: the device holds its range (P10, P11) in the unit
    // of what the PV measures, a flow, which the calculation system chooses anew (cubic metres per second become
    // gallons per second): the window shows the range converted as the device converts it, no edit of the user's.
    {"y320_a_calculation_system_sent_in_the_flow_mode_converts_the_range", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 4 \"Flow=14\"\n"
     "send\n"
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "send\n"},
    // A file of the device's values loaded in the Advanced view over an imperial system and inches not sent: no
    // number is left refused behind the pages (the second model holds for a moment a length of the old unit beyond
    // its limits, which nobody typed): nothing to send, and a damping typed then goes.
    {"yk320_a_file_loaded_over_unsent_unit_choices_leaves_no_refused_number", "yk320",
     "setup fastpage off no\n"
     "password set \"9007\"\n"
     "view\n"
     "refresh yes\n"
     "save 0 all\n"
     "threshold window main 2 \"682\"\n"
     "password clear\n"
     "reopen yes\n"
     "send\n"
     "page 9\n"
     "page 2\n"
     "view\n"
     "load 0\n"
     "refuse \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/PollingAddress\" \"1e400\"\n"
     "send\n"
     "page 10\n"
     "send\n"
     "load 0\n"
     "view\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 1 \"Imperial (US)=1\"\n"
     "view\n"
     "view\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/EngineringUnitsGroupBox/EngineringUnitsPHComboBox\" choice 1 \"inch=1;2\"\n"
     "view\n"
     "refresh no\n"
     "load 0\n"
     "view\n"
     "page 6\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/"
     "MeasureOptimalizeFrameY320/LevelGroupBox/DampingTimeSPE/QLineEdit\" number \"5\" 5 0\n"
     "send\n"},
    // A volume unit chosen, its Send stopped at the unlock question of the protected device, and the device's unit
    // brought back by a file saved before: the file took the unit back to the device's, nothing is left to send.
    {"tm450_a_file_that_takes_the_volume_unit_back_to_the_devices_leaves_nothing_to_send", "tm450",
     "send\n"
     "save 1 ticked\n"
     "send\n"
     "page 3\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 1\n"
     "save 0 all\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 3 \"kg\"\n"
     "password set \"UERREURUU\"\n"
     "send\n"
     "load 0\n"},
    // A file loaded after the volume unit it holds was sent: the tank's total volume, which the device holds in that
    // unit, is no edit and shows as the device holds it.
    {"yk320_a_file_loaded_after_its_volume_unit_was_sent_leaves_the_tank_volume_alone", "yk320",
     "reopen no\n"
     "save 0 ticked\n"
     "load 0\n"
     "load 0\n"
     "send\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MassEngineeringUnitsCB/QComboBox\" choice 2 \"US tons=2\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 0 \"litre=0\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 4\n"
     "refresh yes\n"
     "load 0\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrameY320/"
     "CurrentOutputGroupBox/CurrentGeneratorMode/QComboBox\" choice 1 \"Manual=1\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrameY320/"
     "CurrentOutputGroupBox/Assignment20mAValue/QLineEdit\" number \"5.250\" 5.25 3\n"
     "send\n"
     "load 0\n"},
    // A volume mode sent with one volume unit, then another volume unit chosen and sent alone: the device keeps
    // its range's numbers in the new unit, as it keeps its volume table's outputs (the 20 mA point is at most the
    // table's last output), and the 4 and 20 mA assignments show them so.
    {"tm450_a_volume_unit_sent_after_another_keeps_the_range_the_device_held", "tm450",
     "page 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 1 \"ft\"\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 3 \"Volume\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 1 \"US gallon\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/"
     "OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 2 \"bbl\"\n"
     "send\n"},
    // A volume unit chosen on the application page, then the generator mode chosen on the outputs page and with it
    // the device's own volume unit back: the unit is the device's again, nothing of it to write or to name.
    {"tm450_a_volume_unit_chosen_back_on_the_outputs_page_is_no_edit", "tm450",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrame_TM450/MeasuringDistancesGroupBox/TankHeight_SpinEdit\" number \"5.500\" 5.5 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrame_TM450/MeasuringDistancesGroupBox/ProbeLength_SpinEdit\" number \"5.375\" 5.375 3\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrame_TM450/MeasuringDistancesGroupBox/KozeliBlokkolasSpinEdit\" number \"0.350\" 0.35 3\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrame_TM450/MeasuringDistancesGroupBox/MinimalisMeresiTavolsagSpinEdit\" number \"0.575\" 0.575 3\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 4\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureOptimalizeTabSheet/MeasureOptimalizeFrame_TM450/DampingGroupBox/Damping_SpinEdit\" number \"2\" 2 0\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 2 \"Distance\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor20mA_SpinEdit\" number \"4.500\" 4.5 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/ErrorIndication_Combobox\" choice 1 \"22mA\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/ErrorDelay_ComboBox\" choice 6 \"5 minute\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/OutputValueFor4mA_SpinEdit\" number \"0.250\" 0.25 3\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/CalculationSystemGroupBox/CalculationSystem_ComboBox\" choice 1 \"Imperial (US)\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 2 \"bbl\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/EngineeringUnits_ComboBox\" choice 1 \"ft\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 0\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/TagDateAndDescGroupBox/TagEdit\" text \"44J6279\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/TagDateAndDescGroupBox/DateTimePicker\" date 2024-03-17 \"17 Mar 2024\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/PollingAddressGroupBox/PollingAddress\" number \"5\" 5 0\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/TagDateAndDescGroupBox/DesctriptorEdit\" text \"THVWD3S\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/DeviceIdentificationTabSheet/DevIDAndInfo_Frm/MessageGroupBox/MessageEdit\" text \"MCSTF39\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 1 \"US gallon\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 3 \"ft3/h\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_TM450/QWidget/EngineeringUnitsGroupBox/VolumeUnit_Combobox\" choice 4 \"US tons\"\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 0 \"Off\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/CurrenGeneratorMode_ComboBox\" choice 3 \"Volume\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/OutputsTabSheet/OutputsFrame_TM450/CurrentOutputGroupBox/MeasurementUnit_Combobox\" choice 1 \"US gallon\"\n"
     "send\n"},
    // A volume unit chosen and not sent under a PV that is a volume: the 20 mA assignment shows the range the device
    // holds in the unit its label names.
    {"y320_a_volume_unit_chosen_shows_the_20_ma_assignment_in_it", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 2 \"Volume=12\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 3 \"million litre=3\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 0 \"litre=0\"\n"},
    // A damping written to a locked device, its password typed, that the device takes at the nearest value it can
    // hold: the outcome line tells the value taken, though the write ended with the device's remote mode left.
    {"y310_a_damping_a_locked_device_takes_at_the_nearest_value_is_told_so", "y310",
     "password set \"6710\"\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\" number \"1.125\" 1.125 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\"\n"},
    {"yk320_a_damping_a_locked_device_takes_at_the_nearest_value_is_told_so", "yk320",
     "view\n"
     "edit \"DevicePrgPageControl/AdvancedModeDeviceIdentificationTabSheet/MessageEdit\" text \"J5D\"\n"
     "send\n"
     "page 6\n"
     "password set \"9402\"\n"
     "page 3\n"
     "edit \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\" number \"0.875\" 0.875 3\n"
     "write \"DevicePrgPageControl/OutputPVTabSheet/DampingGroupBox/DampingSPE\"\n"},
    // A length unit sent converts the range the device holds (5 m to 500 cm), which the range read after the
    // write brings: the "Output and PV" page shows it so, and a PV source of a volume sent later keeps those
    // numbers (500 m3), not the ones the page showed before the unit.
    {"yk320_a_range_a_unit_converted_shows_on_the_output_page_as_the_device_holds_it", "yk320",
     "page 3\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/Application_Frame_Y320/EngineringUnitsGroupBox/EngineringUnitsPHComboBox\" choice 1 \"cm=1\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 2\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 4 \"Flow=14\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 5 \"Ullage Volume=15\"\n"
     "send\n"},
    // The device holds its range in million litres, a unit of the maker's own code; the "Output and PV" page named
    // no unit beside it, so that its numbers read as the litres chosen and not sent (0.005 for 5000 litres).
    {"y320_the_output_pages_range_names_the_makers_volume_unit_the_device_holds", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 2 \"Volume=12\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 3 \"million litre=3\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 7 \"Volume%=17\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 0 \"litre=0\"\n"
     "view\n"},
    // The ullage and a volume unit in one "Send": the device takes the source first, its range's numbers kept in
    // the volume unit it holds (5 m to 5 m3), then converts them with the unit (0.005 million litres), which the
    // window showed as they were chosen and writes along.
    {"y320_a_pv_source_and_a_volume_unit_sent_together_leave_the_range_shown", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 5 \"Ullage Volume=15\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/EngineeringUnitsCB/QComboBox\" choice 3 \"million litre=3\"\n"
     "send\n"
     "view\n"},
    // A regional SI system is metric: the device holds its lengths in metres under "Regio 4 / SI" as under
    // "Regio 2 / SI" (it took the odd systems for imperial ones, holding the tank dimensions in feet under the
    // label "m"), chosen through the systems before it with the flow formula's P41 and P42 in use.
    {"y320_a_regional_si_system_keeps_the_lengths_in_metres", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 4 \"Flow=14\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 8\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/FlowMeasTabSheet/"
     "DevY320FlowMeasFrame/MethodsGroupBox/ParshallCsatorna/QComboBox\" choice 21 \"General flow formula: Q[l/s] "
     "equal: 1000*P41*h^P42, h[m] (see programming guide)=21\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 1\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 2 \"Regio 2 / SI=2\"\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/ApplicationTabSheet/"
     "Application_Frame_Y320/CalcSystemGroupBox/CalcSystemPHComboBox\" choice 5 \"Regio 4 / SI=5\"\n"
     "send\n"
     "tab \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl\" 6\n"},
    // "Activate simulation": the parameter list's rows of the simulation show what the device took (they kept the
    // values read before: P84 "0000" under a device simulating, the upper limit 4.000 m where it took 5.375 m).
    {"y320_a_simulation_activated_shows_in_the_parameter_list", "y320",
     "view\n"
     "page 7\n"
     "edit \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationModeGroupBox/"
     "SimulationModeComboBox\" choice 4 \"Square signal - Simulation between parameter values P86, P87 with cycle "
     "time P85=4\"\n"
     "write \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationModeGroupBox/"
     "SimulationModeComboBox\"\n"
     "edit \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationParametersGroupBox/"
     "SimUpperValueSPE\" number \"5.375\" 5.375 3\n"
     "write \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationParametersGroupBox/"
     "SimUpperValueSPE\"\n"},
    // A simulation value typed and not written yet, then "Refresh": the read that would replace it asks first, and
    // No keeps it (it was read over without a word); typing it offers no "Send", which does not write it.
    {"y320_a_typed_simulation_value_is_asked_about_at_refresh", "y320",
     "view\n"
     "page 7\n"
     "edit \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationModeGroupBox/"
     "SimulationModeComboBox\" choice 1 \"Triangle wave=1\"\n"
     "write \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationModeGroupBox/"
     "SimulationModeComboBox\"\n"
     "refresh no typed \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationParametersGroupBox/"
     "SimUpperValueSPE\" \"5.375\" 5.375 3\n"
     "write \"DevicePrgPageControl/SpecialTabSheet/SimulationSettingsGroupBox/SzimulaciosSettingsFrm/SimulationParametersGroupBox/"
     "SimUpperValueSPE\"\n"},
    // A mass unit chosen while the PV is a mass converts the 20 mA assignment into it (5 kg to 0.005 tons), as the
    // device converts its range when it takes the unit: sent, the device holds what the window showed.
    {"y320_a_mass_unit_chosen_converts_the_20_ma_assignment", "y320",
     "page 3\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MeasurementModeCB/QComboBox\" choice 3 \"Mass=13\"\n"
     "send\n"
     "edit \"DevicePrgPageControl/ProfileModeTabSheet/ProfileMode_BasicModePageControl/MeasureConfigTabSheet/"
     "MeasureConfigFrameY320/ModesGroupBox/MassEngineeringUnitsCB/QComboBox\" choice 1 \"tons=1\"\n"
     "send\n"},
};

// Sequences that show a fault not mended yet, kept aside: run by hand with --gtest_also_run_disabled_tests.
const std::vector<TKeptSequence> OpenSequences = {};

void PrintTo(const TKeptSequence& Kept, std::ostream* Out)
{
    *Out << Kept.Name;
}

std::string KeptName(const ::testing::TestParamInfo<TKeptSequence>& Info)
{
    return Info.param.Name;
}

class KeptSequencesE2ETest : public SequenceSweepE2ETest, public ::testing::WithParamInterface<TKeptSequence>
{
protected:
    void SetUp() override
    {
        for (const TFamily& family : Families)
            if (QLatin1String(family.Name) == QLatin1String(GetParam().Family)) {
                ASSERT_NO_FATAL_FAILURE(StartFamily(family));
            }
        ASSERT_NE(Sim, nullptr) << GetParam().Family;
    }
};

} // namespace

TEST_P(KeptSequencesE2ETest, ReplaysWithoutAFault)
{
    std::vector<TStep> steps;
    for (const QString& line : QString::fromUtf8(GetParam().Steps).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        TStep step;
        QString why;
        ASSERT_TRUE(Parse(line, step, why)) << line.toStdString() << ": " << why.toStdString();
        steps.push_back(step);
    }
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    const TRun run = Run(&steps, 0, 0);
    if (qEnvironmentVariableIsSet("TAROX_SEQUENCE_REPORT"))
        std::cout << Listing(run).toStdString() << std::endl;
    EXPECT_FALSE(run.Failure) << Describe(*run.Failure).toStdString() << "\n" << Listing(run).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kept, KeptSequencesE2ETest, ::testing::ValuesIn(KeptSequences), KeptName);
INSTANTIATE_TEST_SUITE_P(DISABLED_Open, KeptSequencesE2ETest, ::testing::ValuesIn(OpenSequences), KeptName);

// ---------------------------------------------------------------------------------------------------------
// Values never read are shown as not read: the window is opened, every page of both views brought up and every
// page's own read taken, once with the device answering everything and then once per command the window sent,
// that command refused by the device (or, where the window sends it once or twice, not answered at all), each
// time on a device object the program has read nothing with. The device's numbers are moved off the values the
// program's lists hold before a read first. Every field of the window that shows a value of the device (greyed ones
// too) and every row of its parameter list then shows what the simulated device holds (in the unit it names, by the
// sweep's own unit table), or nothing: a value whose command was not answered has nothing to show. The texts that
// name no value the sweep knows (labels, other lists' rows, the measuring and status windows) show no number the
// full read did not show. Each family's run prints and asserts what it reached: fields read against the device, and
// fields a refusal left with nothing to show.

namespace {

// Every text a window shows, by the key of the widget (a list's rows by the row's first column): its labels, its
// fields with what they show (greyed ones too), its lists' rows with every column.
std::map<QString, QString> TextsIn(QWidget* Root)
{
    std::map<QString, QString> texts;
    const auto inside = [](const QWidget* Widget) {
        for (const QWidget* p = Widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
                || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p))
                return true;
        return false;
    };
    for (QWidget* w : Root->findChildren<QWidget*>()) {
        if (w->window() != Root->window() || inside(w))
            continue;
        const QString key = KeyOf(w);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            texts[key] = label->text();
        } else if (auto* spin = dynamic_cast<TMyBaseSpinEdit*>(w)) {
            texts[key] = spin->text();
        } else if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) {
            texts[key] = box->text();
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            texts[key] = line->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            texts[key] = combo->currentText();
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            std::function<void(QTreeWidgetItem*)> rows = [&](QTreeWidgetItem* Row) {
                for (int c = 1; c < Row->columnCount(); ++c)
                    texts[key + QStringLiteral("/row %1/column %2").arg(Row->text(0)).arg(c)] = Row->text(c);
                for (int i = 0; i < Row->childCount(); ++i)
                    rows(Row->child(i));
            };
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                rows(tree->topLevelItem(i));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts[key + QStringLiteral("/item %1").arg(i)] = list->item(i)->text();
        }
    }
    return texts;
}

// The numbers a text shows ("2.3450 m; 46.90%" shows 2.3450 and 46.90), as written.
QStringList NumbersIn(const QString& Text)
{
    static const QRegularExpression number(QStringLiteral("-?\\d[\\d.,]*"));
    QStringList numbers;
    for (auto match = number.globalMatch(Text); match.hasNext();)
        numbers << match.next().captured(0);
    return numbers;
}
bool HoldsANumber(const QString& Text)
{
    return !NumbersIn(Text).isEmpty();
}
// The numbers of a text not among those of the texts read: a value shown that no read brought.
QStringList NumbersNotRead(const QString& Text, const std::set<QString>& Read)
{
    QStringList read;
    for (const QString& each : Read)
        read << NumbersIn(each);
    QStringList not_;
    for (const QString& each : NumbersIn(Text))
        if (!read.contains(each))
            not_ << each;
    return not_;
}

// The places that tell what the window did, not a value of the device: the outcome line of a read that failed
// names the command and the device's answer.
bool TellsTheOutcome(const QString& Key)
{
    // The linearisation table's note of a read cut short counts the pairs the read brought: it tells the read's
    // outcome, not a value.
    static const QStringList outcome{QStringLiteral("OutcomeLine"), QStringLiteral("StatusBar"),
                                     QStringLiteral("LastUpdateStaticText"), QStringLiteral("VMTReadInPartLabel")};
    const QString name = Key.section(QLatin1Char('/'), -1);
    return std::any_of(outcome.begin(), outcome.end(), [&](const QString& Each) { return name.contains(Each); });
}

// The device's units chosen otherwise than the first line of each list (imperial, the second length unit, the
// second volume unit): a list that shows its first line for a value never read shows one the full read did not.
void UnitsNotTheFirst(TSimHartDevice& Device)
{
    if (auto* tm450 = dynamic_cast<TSimTM450Device*>(&Device)) {
        tm450->SetLengthUnit(44);   // ft
        tm450->SetVolumeUnit(40);   // US gallon
    } else if (auto* qel = dynamic_cast<TSimQelDevice*>(&Device)) {
        // Calculation system (digit 3) imperial, length unit (digit 2) the second.
        const Integer p0 = Integer(qel->ParameterValue(0));
        qel->SetParameterValue(0, p0 - (p0 / 10 % 100) * 10 + 110);
    }
}

class NotReadSweepE2ETest : public SequenceSweepE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        PrepareDevice = UnitsNotTheFirst;
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam()));
    }

    // The device's numbers moved off what a program holds of them before it reads them (its built-in list's
    // values, which are most devices' own as they leave the factory): each parameter a number field of the window
    // shows, inside its limits, a step off its own (a whole one for a whole number). A field that shows what the
    // program held, not what a read brought, then shows no number the device holds. The device is fresh after.
    void MoveTheNumbersOff()
    {
        if (!dynamic_cast<TSimQelDevice*>(Sim))
            return;
        std::set<int> numbers;
        OnEveryPage([&] {
            for (const TField& field : AllFieldsIn(Window, true))
                if (field.Kind == fkNumber)
                    numbers.insert(field.Parameter >= 0 ? field.Parameter : FrameParameterOf(field));
        });
        // Not the settings that choose units (digits of settings in a number): a step there is another unit.
        for (const auto& [number, setting] : UnitSettings())
            numbers.erase(number);
        auto moved = std::make_shared<QStringList>();
        PrepareDevice = [numbers, moved](TSimHartDevice& Device) {
            UnitsNotTheFirst(Device);
            auto* qel = dynamic_cast<TSimQelDevice*>(&Device);
            moved->clear();
            for (int number : numbers) {
                TSimQelParameter* parameter = number >= 0 && number < 256 ? qel->Parameter(Byte(number)) : nullptr;
                if (!parameter || parameter->ReadOnly)
                    continue;
                // Whole: a field may show the value without decimals.
                const double step = std::max(1.0, std::round(std::abs(parameter->Value) * 0.0625));
                double value = parameter->Value + step;
                if (value > parameter->Maximum)
                    value = parameter->Value - step;
                if (value < parameter->Minimum)
                    continue;
                *moved << QStringLiteral("P%1 %2 -> %3").arg(number).arg(parameter->Value).arg(value);
                qel->SetParameterValue(Byte(number), value);
            }
        };
        ASSERT_NO_FATAL_FAILURE(Fresh());
        std::cout << "[not read] " << GetParam().Name << " numbers moved: " << moved->join(QStringLiteral(", ")).toStdString()
                  << std::endl;
    }

    // What the device's windows show: the programming window on every page of both views, each page's own read
    // taken, and the measuring and status windows once a polling turn is over; the commands the device was sent.
    struct TShown
    {
        std::map<QString, std::set<QString>> Texts;
        // The keys of the choices among them (combo boxes): a choice shown is one the full read showed, or none.
        std::set<QString> Choices;
        std::vector<Word> Commands;
        // The programming window's word on its values once its read at show is over.
        QString Panel;
        // The fields read against the device's own state (what it holds, in the unit the field names by the sweep's
        // own table), and those of them that showed nothing.
        std::set<QString> Checked;
        std::set<QString> NotRead;
        // What the fields showed that the device does not hold.
        QStringList Faults;
    };
    // The fields read against the device; their faults kept apart from those of the rest of the fixture (the device
    // list's row tells a refusal the sweep asked for).
    void CheckFields(TShown& Shown)
    {
        const std::optional<TFailure> before = std::exchange(Failure, std::nullopt);
        CheckViews();
        if (Failure)
            for (const QString& fault : Failure->Detail.split(QStringLiteral("\n    and views: ")))
                if (!Shown.Faults.contains(fault) && !NotJudgedUnread(fault))
                    Shown.Faults << fault;
        Failure = before;
    }
    // The faults of a view a failed read leaves that are known and not mended yet, by family and field, and why.
    bool NotJudgedUnread(const QString& Fault) const
    {
        // "family:(field)" and the reason; none is known now.
        static const std::map<QString, QString> known{};
        for (const auto& [entry, why] : known)
            if (entry.startsWith(QString::fromLatin1(GetParam().Name) + QLatin1Char(':'))
                && Fault.contains(entry.section(QLatin1Char(':'), 1))) {
                std::cout << "[not read] " << GetParam().Name << " not judged: " << Fault.toStdString() << ": "
                          << why.toStdString() << std::endl;
                return true;
            }
        return false;
    }
    void AddTexts(TShown& Shown, QWidget* Root, const QString& Prefix)
    {
        for (const auto& [key, text] : TextsIn(Root))
            Shown.Texts[Prefix + key].insert(text);
        for (const QComboBox* combo : Root->findChildren<QComboBox*>())
            if (combo->window() == Root->window())
                Shown.Choices.insert(Prefix + KeyOf(combo));
    }
    // The window opened, Each run on every page of both views in turn, and the window closed.
    void OnEveryPage(const std::function<void()>& Each)
    {
        InWindow([&] {
            const int views = ViewSwitch() ? 2 : 1;
            for (int view = 0; view < views && Open(); ++view) {
                if (view > 0)
                    Click(ViewSwitch());
                for (int i = 0; i < NodeCount() && Open(); ++i) {
                    ShowNode(i);
                    Each();
                }
            }
            Closing = true;
            Form_->CloseQuery();
            Idle(QStringLiteral("the close"));
        });
    }
    TShown ShowEverything()
    {
        TShown shown;
        // The commands of this showing are those logged from here on; the log is kept whole, as the device list's
        // counts of frames sent are since the device was found.
        std::size_t from = 0;
        WithSims([&] { from = Sim->CommandLog().size(); });
        // Every field that shows a value of the device shows what the device holds, or nothing.
        Model = {};
        Model.Start(SimState());
        UnreadShowsNothing = true;
        ViewsRead.clear();
        GreyedViewsRead.clear();
        ViewsNotRead.clear();
        OnEveryPage([&] {
            if (QLabel* panel = Window->StatusPanel(psp_DeviceStatus); panel && shown.Panel.isEmpty())
                shown.Panel = panel->text();
            if (!RefreshButton() && !Profile())
                for (QAbstractButton* read : ReadButtonsOn(Window->PageControl()->currentWidget()))
                    Click(read);
            for (QTabWidget* tabs : TabControls())
                for (int t = 0; t < tabs->count(); ++t) {
                    tabs->setCurrentIndex(t);
                    Idle(QStringLiteral("the tab \"%1\" chosen").arg(tabs->tabText(t)));
                    AddTexts(shown, Window, QStringLiteral("programming window/"));
                    CheckFields(shown);
                }
            AddTexts(shown, Window, QStringLiteral("programming window/"));
            CheckFields(shown);
        });
        UnreadShowsNothing = false;
        for (const std::set<QString>* read : {&ViewsRead, &GreyedViewsRead})
            for (const QString& key : *read)
                shown.Checked.insert(QStringLiteral("programming window/") + key);
        for (const QString& key : ViewsNotRead)
            shown.NotRead.insert(QStringLiteral("programming window/") + key);
        // A polling turn of the measuring window, and the status window read.
        bool done = false;
        Net->OnPollingDeviceProgress = [&](TObject*, Integer, Integer, TPollingState State) {
            // The device's turn is over: answered, partly answered, or given up on.
            done = done || State == TPollingState::DeviceDone || State == TPollingState::DevicePartlyDone
                   || State == TPollingState::WaitNextCycle || State == TPollingState::WaitNextDevice
                   || State == TPollingState::NoAnswer || State == TPollingState::AnswerError
                   || State == TPollingState::Failed;
        };
        if (Net->DevicesPollingOn_ATMeasWindowMode()) {
            WaitFor([&] { return done; });
            Net->DevicesPollingStop();
            WaitFor([&] { return !Net->GetPollingStateIsProgress(); });
        }
        Net->OnPollingDeviceProgress = nullptr;
        Idle(QStringLiteral("the polling turn"));
        if (auto* measuring = Device() ? dynamic_cast<QWidget*>(Device()->DeviceMeasWin()) : nullptr)
            AddTexts(shown, measuring, QStringLiteral("measuring window/"));
        if (auto* status = Device() ? dynamic_cast<QWidget*>(Device()->DeviceStatusWin()) : nullptr)
            AddTexts(shown, status, QStringLiteral("status window/"));
        WithSims([&] {
            const std::vector<Word>& log = Sim->CommandLog();
            shown.Commands.assign(log.begin() + std::ptrdiff_t(std::min(from, log.size())), log.end());
        });
        return shown;
    }
};

} // namespace

TEST_P(NotReadSweepE2ETest, AValueWhoseCommandWasNotAnsweredShowsNoNumber)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    ASSERT_NO_FATAL_FAILURE(MoveTheNumbersOff());
    Dialogs.Clear();
    const TShown full = ShowEverything();
    ASSERT_FALSE(Failure) << Describe(*Failure).toStdString();
    EXPECT_TRUE(full.Faults.isEmpty()) << GetParam().Name << ", everything answered:\n  "
                                       << full.Faults.join(QStringLiteral("\n  ")).toStdString();
    // Each command the windows sent once, in the order sent; the writes of a close are none of them.
    std::vector<Word> commands;
    std::map<Word, int> sent;
    for (Word command : full.Commands)
        if (!TSimHartDevice::Writes(command) && sent[command]++ == 0)
            commands.push_back(command);
    int views = 0, numbers = 0;
    for (const auto& [key, texts] : full.Texts) {
        ++views;
        numbers += std::any_of(texts.begin(), texts.end(), HoldsANumber);
    }
    std::cout << "[not read] " << GetParam().Name << ": " << views << " views, " << numbers << " with a number, "
              << full.Checked.size() << " fields read against the device (" << full.NotRead.size()
              << " of them showing nothing), commands";
    for (Word command : commands)
        std::cout << ' ' << command << (sent[command] <= 2 ? " (silent)" : "");
    std::cout << std::endl;
    // What the sweep reached: fields it could read against the device, every one of them showing its value once
    // everything was answered, and commands to refuse.
    EXPECT_GT(full.Checked.size(), full.NotRead.size())
        << GetParam().Name << ": no field showed a value read against the device";
    EXPECT_FALSE(commands.empty()) << GetParam().Name << ": the windows sent no command to refuse";
    int reached = 0;
    for (Word command : commands) {
        QElapsedTimer clock;
        clock.start();
        ASSERT_NO_FATAL_FAILURE(Fresh());
        Failure.reset();
        const bool silent = sent[command] <= 2;
        WithSims([&] {
            Sim->OnCommand = [command, silent](Word Command, const QByteArray&, TSimHartResult& Result) {
                if (Command != command)
                    return false;
                Result = {};
                Result.NoAnswer = silent;
                Result.ResponseCode = TSimHartDevice::rcNotImplemented;
                return true;
            };
        });
        // The fields are read against the device as they show (Failure); the other texts (labels, list rows, the
        // measuring and status windows), which name no value of the device the sweep knows, show no number the
        // full read did not show.
        const TShown shown = ShowEverything();
        WithSims([&] { Sim->OnCommand = nullptr; });
        Dialogs.Clear();
        QStringList wrong;
        int choices = 0, others = 0;
        for (const auto& [key, texts] : shown.Texts) {
            if (TellsTheOutcome(key) || shown.Checked.count(key) || shown.NotRead.count(key))
                continue;
            ++others;
            const auto read = full.Texts.find(key);
            const std::set<QString> readTexts = read == full.Texts.end() ? std::set<QString>() : read->second;
            // A choice of a value never read is none: a line the full read did not show stands for no answer.
            const bool choice = shown.Choices.count(key) > 0;
            choices += choice;
            for (const QString& text : texts)
                if (!NumbersNotRead(text, readTexts).isEmpty()
                    || (choice && !text.isEmpty() && text != QLatin1String("-") && !readTexts.count(text)))
                    wrong << QStringLiteral("%1 shows \"%2\" (read: \"%3\")")
                                 .arg(key, text,
                                      QStringList(readTexts.begin(), readTexts.end()).join(QStringLiteral("\", \"")));
        }
        reached += int(shown.NotRead.size());
        std::cout << "[not read] " << GetParam().Name << ", command " << command << ": " << clock.elapsed() << " ms, "
                  << shown.Checked.size() << " fields read against the device, " << shown.NotRead.size()
                  << " of them showing nothing; " << others << " other views, " << choices << " of them choices"
                  << std::endl;
        EXPECT_TRUE(shown.Faults.isEmpty()) << GetParam().Name << ", command " << command
                                            << (silent ? " not answered" : " refused") << ":\n  "
                                            << shown.Faults.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(wrong.isEmpty()) << GetParam().Name << ", command " << command
                                     << (silent ? " not answered" : " refused") << ":\n  "
                                     << wrong.join(QStringLiteral("\n  ")).toStdString();
    }
    // Some refusal left a field with nothing to show: the sweep reached a value not read.
    std::cout << "[not read] " << GetParam().Name << ": " << reached << " fields showed nothing over "
              << commands.size() << " commands refused" << std::endl;
    EXPECT_GT(reached, 0) << GetParam().Name << ": no refused command left a field read against the device without "
                                               "its value";
}

INSTANTIATE_TEST_SUITE_P(Families, NotReadSweepE2ETest, ::testing::ValuesIn(Families), FamilyName);

// Every field looks as it works, on every page of both views: a field that takes no typing paints its text greyed
// as the platform greys a disabled field, and one that takes typing does not. (The flow page's fields the method
// does not use looked editable: a colour of the value's validity painted over the greyed text.)
TEST_P(NotReadSweepE2ETest, EveryFieldLooksGreyedExactlyWhenItTakesNoTyping)
{
    const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    std::map<QString, QString> wrong;
    int fields = 0, disabled = 0;
    const auto look = [&] {
        for (QWidget* w : Window->findChildren<QWidget*>()) {
            if (w->window() != Window || !w->isVisible())
                continue;
            auto* box = qobject_cast<QAbstractSpinBox*>(w);
            auto* line = qobject_cast<QLineEdit*>(w);
            // A spin box paints through its own line edit: the box is the field.
            if (line && qobject_cast<QAbstractSpinBox*>(line->parentWidget()))
                continue;
            if ((!box && !line) || (box ? box->isReadOnly() : line->isReadOnly()))
                continue;
            const QString text = box ? box->text() : line->text();
            if (text.trimmed().isEmpty())
                continue;
            TTextPaintRecorder painted(w->size());
            w->render(&painted);
            const std::vector<QColor> colors = painted.ColorsOf(text);
            if (colors.empty())
                continue;
            ++fields;
            disabled += !w->isEnabled();
            const bool looksGreyed = colors.front() == greyed;
            if (looksGreyed != !w->isEnabled())
                wrong[KeyOf(w)] = w->isEnabled() ? QStringLiteral("takes typing, painted greyed")
                                                 : QStringLiteral("takes no typing, painted %1").arg(colors.front().name());
        }
    };
    OnEveryPage([&] {
        for (QTabWidget* tabs : TabControls())
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                Idle(QStringLiteral("the tab \"%1\" chosen").arg(tabs->tabText(t)));
                look();
            }
        look();
    });
    std::cout << "[greyed look] " << GetParam().Name << ": " << fields << " fields looked at, " << disabled
              << " of them taking no typing" << std::endl;
    EXPECT_GT(fields, 0);
    QStringList told;
    for (const auto& [key, what] : wrong)
        told << key + QStringLiteral(": ") + what;
    EXPECT_TRUE(wrong.empty()) << GetParam().Name << ":\n  " << told.join(QStringLiteral("\n  ")).toStdString();
}

// The same views with device values outside their limits: each number field's parameter given a value beyond the
// limits the device keeps for it; opened again, every field (greyed ones too) and every row of the parameter list
// shows what the device holds, and each row's status says which values lie outside their limits.
TEST_P(NotReadSweepE2ETest, ValuesOutsideTheirLimitsShowAsTheDeviceHoldsThem)
{
    auto* qel = dynamic_cast<TSimQelDevice*>(Sim);
    if (!qel)
        GTEST_SKIP() << GetParam().Name << " keeps no limits of its parameters";
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    std::set<int> numbers;
    OnEveryPage([&] {
        for (const TField& field : AllFieldsIn(Window, true))
            if (field.Kind == fkNumber)
                numbers.insert(field.Parameter >= 0 ? field.Parameter : FrameParameterOf(field));
    });
    QStringList given;
    WithSims([&] {
        for (int number : numbers) {
            TSimQelParameter* parameter = number >= 0 && number < 256 ? qel->Parameter(Byte(number)) : nullptr;
            if (!parameter || parameter->ReadOnly || parameter->Maximum >= 1e6)
                continue;
            double value = parameter->Maximum + std::max(1.0, std::abs(parameter->Maximum) * 0.5);
            if (parameter->Attribute == 17)
                value = std::round(value);
            qel->SetParameterValue(Byte(number), value);
            given << QStringLiteral("P%1 = %2 (limits %3 to %4)")
                         .arg(number)
                         .arg(value)
                         .arg(parameter->Minimum)
                         .arg(parameter->Maximum);
        }
    });
    std::cout << "[outside limits] " << GetParam().Name << ": " << given.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    if (given.isEmpty())
        GTEST_SKIP() << GetParam().Name << ": the simulated device keeps no limits of its own for the parameters its "
                                           "number fields show";
    Model = {};
    Model.Start(SimState());
    Failure.reset();
    Dialogs.Clear();
    const int rowsBefore = RowsRead;
    OnEveryPage([&] { CheckViews(); });
    EXPECT_GT(RowsRead, rowsBefore) << GetParam().Name << ": no row of the parameter list was read";
    if (!RowsOutsideUnsaid.empty())
        std::cout << "[outside limits] " << GetParam().Name << " left out: " << RowsOutsideUnsaid.size()
                  << " rows of the parameter list say nothing of a value outside the device's limits, which the "
                     "built-in list does not hold (their limits' check is off): "
                  << QStringList(RowsOutsideUnsaid.begin(), RowsOutsideUnsaid.end()).join(QStringLiteral(", ")).toStdString()
                  << std::endl;
    EXPECT_FALSE(Failure) << GetParam().Name << ": " << (Failure ? Describe(*Failure).toStdString() : std::string());
}

} // namespace SequenceSweepE2ETestFile
