// Every field of the programming windows, swept: each family's window is opened on its simulated device as the
// program opens it, and in its Basic and its Advanced view every page is brought up through the navigation tree
// and the tabs on it. Every field a user can edit there (number fields, text fields, dates, drop-down lists,
// check boxes; found in the window, so that a field added later is swept too) gets a new value with key
// events, which the window's "Send" (or the field's own write button) writes and "Refresh" (or the page's read
// buttons) reads back. The simulated device must then hold what was typed, in the field's unit, and nothing
// else on it may have changed but what the device's parameter model (or, for the frames of the first parameter
// list, the window) names as set along with it; a choice must reach the device as the code of the item chosen,
// a tick as its "on" or "off" value. After the read the field shows what the device holds, and so does every
// other field of the page; every field of every page shows what the device holds as soon as the edit is
// written, before any read. Every field is swept once under the C locale and once more under the
// German one.
// The few fields that cannot be swept stand in the list below with their reasons; the count of fields swept per
// window and page and per pass and kind is printed, with every change excused as a named dependent and why.
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGeneric.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "platform/UserLocale.h"
#include "controls/MySpinEdit.h"
#include "platform/SysUtils.h"
#include "progwindows/EditParameterForms.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "sim/SimQelDevice.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/UserSecurityLevelUnlockForms.h"
#include "progwindows/parameters_frameU.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "support/FieldSweep.h"
#include "support/QStringPrinter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

namespace BoundFieldSweepE2ETestFile {

namespace {

using namespace FieldSweep;

// The fields the sweep leaves alone or cannot write, with the reason: by object name (a row's value control by
// the row's name and its own, "Row/QLineEdit"), or a check box without one by its caption; "family:" in front
// for one family's window. A field listed for a family that the sweep did not meet in its window fails the sweep
// as well, so that the list stays true.
const std::map<QString, QString>& LeftOut()
{
    static const QString echoMap = QStringLiteral("a setting of the window's echo map reading, nothing of the device");
    static const QString trim =
        QStringLiteral("trims the loop current against a current measured outside; the device keeps nothing to read");
    static const QString tm450VolumeModes =
        QStringLiteral("enabled by the volume current modes, which ask to fill the volume table and put the loop "
                       "range into volume units: swept by TM450VolumeModeSweepE2ETest, which enters the mode as the "
                       "user does, table and all");
    static const QString simulation =
        QStringLiteral("a simulation setting: enabled with a simulation mode, written only by \"Activate simulation\", "
                       "which starts a simulation; swept by SimulationSweepE2ETest, which starts and stops each mode");
    static const std::map<QString, QString> list{
        {QStringLiteral("DeviceID"), QStringLiteral("the device id is written at the service level only")},
        {QStringLiteral("SaveAllParametersCheckBox"),
         QStringLiteral("a choice of the window's \"Save to file...\", nothing of the device")},
        {QStringLiteral("AutoRefreshCheckBox"), echoMap},
        {QStringLiteral("AutoRefreshTimeValueSPE"), echoMap},
        {QStringLiteral("AutoRefreshTimeValue_SpinEdit"), echoMap},
        {QStringLiteral("OnlyEchoListCheckBox"), echoMap},
        {QStringLiteral("SaveFullDiagnosticCheckBox"), echoMap},
        {QStringLiteral("TrimDACZeroSPE"), trim},
        {QStringLiteral("TrimDACSpanSPE"), trim},
        {QStringLiteral("OperatingMode_ComboBox"), QStringLiteral("the family has one operating mode")},
        // The TM450's.
        {QStringLiteral("tm450:InputDistance_SpinEdit"),
         QStringLiteral("where \"Search\" looks for the level pulse: it goes to the device with that search, no "
                        "setting")},
        {QStringLiteral("tm450:Reset All User Parameters"),
         QStringLiteral("chooses what \"Reset Selected Device Parameters\" resets")},
        {QStringLiteral("tm450:Auto refresh On"),
         QStringLiteral("chooses whether the window reads the device again after a reset")},
        {QStringLiteral("tm450:MeasurementUnit_Combobox"), tm450VolumeModes},
        {QStringLiteral("tm450:LinearizalasEnabled_Combobox"),
         QStringLiteral("never editable: the generator mode switches the linearisation (on in the volume modes), "
                        "which TM450VolumeModeSweepE2ETest checks it shows")},
        {QStringLiteral("tm450:ProbeType_ComboBox"), QStringLiteral("written at the service level only")},
        {QStringLiteral("tm450:ProbeLengthAutoCalc_SpinEdit"), QStringLiteral("written at the service level only")},
        {QStringLiteral("tm450:ThresholdDistance_SpinEdit"),
         QStringLiteral("the threshold is edited after \"Modify\" and written by it, which the action sweep presses")},
        {QStringLiteral("tm450:PulseAmplitude_SpinEdit"),
         QStringLiteral("the threshold is edited after \"Modify\" and written by it, which the action sweep presses")},
        {QStringLiteral("tm450:PulseGain_SpinEdit"),
         QStringLiteral("the threshold is edited after \"Modify\" and written by it, which the action sweep presses")},
        {QStringLiteral("tm450:ThresholdAmplitude_SpinEdit"),
         QStringLiteral("the threshold is edited after \"Modify\" and written by it, which the action sweep presses")},
        // The Y320's and YK320's.
        {QStringLiteral("SimulationModeComboBox"), simulation},
        {QStringLiteral("FlowUnits/QComboBox"),
         QStringLiteral("disabled in the device's parameter model, and no field of the window enables it")},
        {QStringLiteral("VMTOnOffFrm/CalculationModeGroupBox/CalculationModeVMTOnOff"),
         QStringLiteral("the same choice as the Tank/Silo page's, which is swept; enabled there")},
        {QStringLiteral("SimCycleTimeValueSPE"), simulation},
        {QStringLiteral("SimLowerValueSPE"), simulation},
        {QStringLiteral("SimUpperValueSPE"), simulation},
        {QStringLiteral("SimOverAllTimeValueSPE"), simulation},
    };
    return list;
}

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

struct TFamily
{
    const char* Name;
    const char* SimFamily;
    Cardinal DeviceId;
};

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string FamilyName(const ::testing::TestParamInfo<TFamily>& Info)
{
    return Info.param.Name;
}

// One field swept in one pass.
struct TSwept
{
    QString Key;
    QString Caption;
    QString View;
    QString Page;
    int Round = 0;
    TFieldKind Kind = fkNumber;
    QStringList Faults;
};

const char* KindName(TFieldKind Kind)
{
    switch (Kind) {
    case fkNumber: return "numbers";
    case fkText: return "texts";
    case fkDate: return "dates";
    case fkChoice: return "choices";
    case fkTick: return "ticks";
    }
    return "?";
}

// What an edit of a field of the first parameter list's frames sets besides its own value, as the window
// documents it, by the field's object name: the device parameters with why, and the fields that show them.
struct TWindowDependents
{
    std::map<int, QString> Parameters;
    QStringList Fields;
};
const std::map<QString, TWindowDependents>& WindowDependents()
{
    static const std::map<QString, TWindowDependents> list{
        {QStringLiteral("MeasurementMode_ComboBox"),
         {{{2, QStringLiteral("each measurement mode has engineering units of its own (the window's table of modes "
                              "and units): the unit chosen for the new mode goes out with it")}},
          {QStringLiteral("MeasurementUnit_Combobox")}}},
        // The box that switches the Y310's delay at echo loss on shows the delay it sends (the one held, at first
        // the least), and cleared shows none: the device's 0 means no delay is used.
        {QStringLiteral("EchoLossDelayTimeOnOffCheckBox"), {{}, {QStringLiteral("EchoLossDelayTimeValueSP")}}},
    };
    return list;
}

QString ObjectNameOf(const QString& Key)
{
    return Key.section(QLatin1Char('/'), -1);
}

// Whether an entry of the list (without its family) names the field.
bool Names(const QString& Entry, const QString& Key, const QString& Caption)
{
    return Entry == Caption || Entry == ObjectNameOf(Key)
           || (Entry.contains(QLatin1Char('/')) && Key.endsWith(QLatin1Char('/') + Entry));
}

// The entry of the list for a field of the family's window, or nullptr.
const QString* ListedReason(const char* Family, const QString& Key, const QString& Caption)
{
    const QString family = QString::fromLatin1(Family) + QLatin1Char(':');
    for (const auto& [entry, reason] : LeftOut()) {
        if (entry.contains(QLatin1Char(':')) && !entry.startsWith(family))
            continue;
        if (Names(entry.contains(QLatin1Char(':')) ? entry.mid(family.size()) : entry, Key, Caption))
            return &reason;
    }
    return nullptr;
}

class BoundFieldSweepE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        Sim = AddDevice(QString::fromLatin1(GetParam().SimFamily), 1, GetParam().DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        // The plain HART devices get the generic device object and its window; the maker's their families'.
        if (!QLatin1String(GetParam().SimFamily).startsWith(QLatin1String("hart")))
            Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
        // Written, every view of the window shows what the device holds, before any read.
        AfterWrite = [this](const TField& Field, QStringList& Faults) {
            ExpectEveryViewShowsTheDevice(QStringLiteral("\"%1\" written").arg(Field.Caption), Faults, Field.Key);
        };
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The window opened as the program opens it, modally; Steps run in it once its read at show is over.
    void InWindow(const std::function<void()>& Steps)
    {
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Form_ = Form;
            Window = dynamic_cast<THARTGenericPrgWForm*>(Form);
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
        Window = nullptr;
        EXPECT_EQ(Device()->DeviceProgWin(), nullptr);
    }
    bool Open() const { return Form_ && Form_->isVisible(); }

    // The device's state; a length unit of the user's own that it reports in is known from it by its name.
    TSimState SimState()
    {
        TSimState state;
        WithSims([&] { state = Sim->State(); });
        TakeOwnLengthUnit(state);
        return state;
    }
    // The window's parameter list: each parameter's value bits and text, by number.
    std::map<int, std::pair<Cardinal, QString>> ProgramValues()
    {
        std::map<int, std::pair<Cardinal, QString>> values;
        if (TParameterHolder* holder = Device()->DeviceParameterHolder())
            for (int i = 0; i < holder->Parameters()->Count(); ++i) {
                const TParameterItem* item = holder->Parameters()->GetItem(i);
                values[item->ParameterNumberID()] = {item->ValueBits(), item->ValueInStr()};
            }
        return values;
    }
    Single ProgramValue(int Number)
    {
        if (TParameterHolder* holder = Device()->DeviceParameterHolder())
            for (int i = 0; i < holder->Parameters()->Count(); ++i)
                if (holder->Parameters()->GetItem(i)->ParameterNumberID() == Number)
                    return holder->Parameters()->GetItem(i)->Value();
        return 0;
    }
    QAbstractButton* SendButton() const
    {
        auto* send = Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        return send && send->isVisible() && send->isEnabled() ? send : nullptr;
    }
    QToolButton* RefreshButton() const
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        QToolButton* refresh = profile ? profile->DownloadDeviceSettingsFromDeviceGomb() : nullptr;
        return refresh && refresh->isVisible() && refresh->isEnabled() ? refresh : nullptr;
    }
    void Click(QAbstractButton* Button)
    {
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle()) << Button->objectName().toStdString();
        QApplication::processEvents();
        // What the action's end set going (a read of the values a unit change converted) ends too.
        EXPECT_TRUE(WaitIdle()) << Button->objectName().toStdString();
        QApplication::processEvents();
    }

    // The device's key of a program parameter, when the device names it so.
    static QString ParameterKey(int Number) { return QStringLiteral("P%1").arg(Number, 3, 10, QLatin1Char('0')); }

    // Enters a new value into the field and writes it: the window's "Send", or the field's own write button.
    // Answers the device's state after the write, the questions asked on the way (but the send question), the
    // program parameters the edit changed in the window, and whether there was a way to write it.
    struct TWritten
    {
        TEdit Edit;
        TSimState After;
        QStringList Asked;
        std::set<int> Edited;
        bool Written = false;
        QStringList Faults; // what the check after the entry found
    };
    TWritten EnterAndWrite(const TField& Field, const TEdit& Edit)
    {
        TWritten result{Edit, {}, {}, {}, false, {}};
        const auto programBefore = ProgramValues();
        Dialogs.Asked.clear();
        Enter(Field, Edit);
        result.Asked = Dialogs.Asked;
        if (AfterEntry && Open())
            AfterEntry(Field, Edit, result.Faults);
        // The parameters the edit changed and marked to be sent: a value the window only converted into a unit
        // chosen with it (a length) is no edit of the field.
        for (const auto& [number, value] : ProgramValues())
            if (!programBefore.count(number) || programBefore.at(number) != value)
                if (const TParameterItem* item = Device()->DeviceParameterHolder()
                                                     ? Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(number)
                                                     : nullptr;
                    !item || item->Checked() || item->CheckedForDownloadUpload())
                    result.Edited.insert(number);
        QAbstractButton* write = SendButton();
        if (!write && Field.Widget)
            write = WriteButtonOf(Field.Widget);
        if (write) {
            result.Written = true;
            Dialogs.Asked.clear();
            Click(write);
            for (const QString& question : Dialogs.Asked)
                if (question != SendQuestion)
                    result.Asked << question;
        }
        result.After = SimState();
        return result;
    }
    static bool RefusedAsOutOfRange(const QStringList& Asked)
    {
        for (const QString& question : Asked)
            if (question.contains(QLatin1String("TOO LARGE")) || question.contains(QLatin1String("TOO SMALL")))
                return true;
        return false;
    }
    static bool FollowsTheReportedUnit(const TChange& Change, const TSimState& After)
    {
        if (Change.Before.Text != Change.After.Text || Change.Before.Unit == Change.After.Unit
            || !Change.Name.endsWith(QLatin1String(" range value")))
            return false;
        for (const char* unit : {"Length unit", "Volume unit"})
            if (const auto reported = After.find(QString::fromLatin1(unit));
                reported != After.end() && reported->second.Unit == Change.After.Unit)
                return true;
        return false;
    }
    // A PV source of another quantity (P001) changed: the range and the output conversion table's output went
    // into the unit of what the PV measures now, the range's unit, their numbers staying (the Y320's model).
    static bool TakenIntoThePVUnit(const TChange& Change, const TSimState& After, const QString& Own)
    {
        const auto range = After.find(QStringLiteral("Range unit"));
        if (Own != ParameterKey(1) || range == After.end() || Change.After.Unit != range->second.Unit
            || Change.Before.Unit == Change.After.Unit)
            return false;
        if (Change.Name == QLatin1String("Range unit") || Change.Name == QLatin1String("Linearisation output unit"))
            return true;
        const bool table = Change.Name.startsWith(QLatin1String("Linearisation pair "))
                           && Change.Name.endsWith(QLatin1String(" output"));
        return Change.Before.Text == Change.After.Text
               && (table || Change.Name.endsWith(QLatin1String(" range value")) || Change.Name == ParameterKey(10)
                   || Change.Name == ParameterKey(11));
    }
    // Reads back: the window's "Refresh", or the read buttons of the page.
    QStringList ReadBack(QWidget* Page)
    {
        Dialogs.Asked.clear();
        if (QToolButton* refresh = RefreshButton())
            Click(refresh);
        else
            for (QAbstractButton* read : ReadButtonsOn(Page))
                Click(read);
        return Dialogs.Asked;
    }

    // The parameters an edit of the field may change besides its own, with why: those the device's parameter
    // model names for a bound field, those the window documents for the field otherwise.
    static std::map<QString, QString> NamedDependents(const TField& Field)
    {
        std::map<QString, QString> named;
        if (const TBaseParamItem* item = BoundItemOf(Field.Widget)) {
            for (const auto& [number, why] : ModelDependents(item))
                named[ParameterKey(number)] = why;
        } else if (const auto found = WindowDependents().find(ObjectNameOf(Field.Key));
                   found != WindowDependents().end()) {
            for (const auto& [number, why] : found->second.Parameters)
                named[ParameterKey(number)] = why;
        }
        return named;
    }

    // Every field shown in the window now, editable or locked, by key.
    std::map<QString, TField> ShownFields()
    {
        std::map<QString, TField> shown;
        if (!Open())
            return shown;
        for (bool editable : {true, false})
            for (const TField& field : FieldsIn(Window, editable))
                shown.emplace(field.Key, field);
        return shown;
    }
    // Where the device keeps what a field shows: the parameter it is bound to or its caption names, or what its
    // own edit changed on the device (learnt when it was swept); empty when not known yet.
    QString DeviceKeyOf(const TField& Field, const TSimState& State) const
    {
        if (const auto learnt = Learnt.find(Field.Key); learnt != Learnt.end())
            return learnt->second.Name;
        if (Field.Parameter >= 0 && State.count(ParameterKey(Field.Parameter)))
            return ParameterKey(Field.Parameter);
        return {};
    }
    // The fields of the page other than the one edited, after the read: each field a user can edit shows what
    // the device holds, where it is known where the device keeps it; any other shows what it showed before the
    // edit, unless the edit changed more than its own value (a dependent, a unit), which such a field may show.
    void ExpectOtherFieldsShowTheDevice(const TField& Edited, const std::map<QString, QString>& Before,
                                        bool ChangedMore, QStringList& Faults)
    {
        const TSimState state = SimState();
        for (const auto& [key, field] : ShownFields()) {
            const auto before = Before.find(key);
            const auto* combo = qobject_cast<const QComboBox*>(field.Widget.data());
            // A list without items has nothing to show; a field that the window documents as showing what the
            // edit sets along may show something else.
            const auto dependents = WindowDependents().find(ObjectNameOf(Edited.Key));
            if (key == Edited.Key || before == Before.end() || Listed(key) || (combo && combo->count() == 0)
                || (dependents != WindowDependents().end()
                    && dependents->second.Fields.contains(ObjectNameOf(key))))
                continue;
            // A locked field may keep what it shows for when it is enabled again (a delay while its tick is off).
            const bool showsDevice = EditableNow(field.Widget);
            const QString deviceKey = showsDevice ? DeviceKeyOf(field, state) : QString();
            const auto held = deviceKey.isEmpty() ? state.end() : state.find(deviceKey);
            TEdit shown;
            QString why;
            if (held != state.end()) {
                if (!ShownEdit(field, shown)) {
                    Faults << QStringLiteral("\"%1\" shows nothing after the read, the device holds %2 %3")
                                  .arg(field.Caption, deviceKey, Describe(held->second));
                    continue;
                }
                const auto learnt = Learnt.find(key);
                const bool holds = (field.Kind == fkChoice || field.Kind == fkTick) && learnt != Learnt.end()
                                           && learnt->second.Place
                                       ? HoldsChosenAt(held->second, field, shown, *learnt->second.Place, why)
                                       : Holds(held->second, field, shown, why);
                if (!holds)
                    Faults << QStringLiteral("\"%1\" shows %2 after the read, the device's %3: %4")
                                  .arg(field.Caption, ShownText(field), deviceKey, why);
            } else if (!ChangedMore && ShownText(field) != before->second) {
                Faults << QStringLiteral("\"%1\" showed %2 before the edit, %3 after the read")
                              .arg(field.Caption, before->second, ShownText(field));
            }
        }
    }

    // Every field of every page that shows a value the device holds (where a sweep learnt where it keeps it)
    // shows what the device holds now.
    void ExpectEveryViewShowsTheDevice(const QString& When, QStringList& Faults, const QString& Edited = {})
    {
        const TSimState state = SimState();
        for (const TField& field : Open() ? AllFieldsIn(Window) : std::vector<TField>{}) {
            const auto learnt = Learnt.find(field.Key);
            if (field.Key == Edited || learnt == Learnt.end() || !state.count(learnt->second.Name)
                || !EditableNow(field.Widget))
                continue;
            TField now = field;
            now.Unit = field.Kind == fkNumber ? UnitShownBy(field.Widget) : QString();
            TEdit shown;
            QString why;
            const TSimStateValue& held = state.at(learnt->second.Name);
            const bool holds = ShownEdit(now, shown)
                               && ((now.Kind == fkChoice || now.Kind == fkTick) && learnt->second.Place
                                       ? HoldsChosenAt(held, now, shown, *learnt->second.Place, why)
                                       : Holds(held, now, shown, why));
            if (!holds)
                Faults << QStringLiteral("%1: \"%2\" (%3) shows %4, the device's %5: %6")
                              .arg(When, now.Caption, ObjectNameOf(now.Key), ShownText(now), learnt->second.Name, why);
        }
    }

    // The fields of every page that show the value the edit entered (where the device keeps what they show, as
    // the sweep learnt it) show the edit at once: the item of the same name, the same number.
    void ExpectEveryViewShowsTheEdit(const TField& Edited, const TEdit& Edit, QStringList& Faults)
    {
        const auto own = Learnt.find(Edited.Key);
        if (own == Learnt.end())
            return;
        for (const TField& field : AllFieldsIn(Window)) {
            const auto learnt = Learnt.find(field.Key);
            // Another choice of the same place may choose something else (a system of units and its unit): only
            // one that offers the item chosen shows the same value.
            const auto* combo = qobject_cast<const QComboBox*>(field.Widget.data());
            if (field.Key == Edited.Key || learnt == Learnt.end() || learnt->second.Name != own->second.Name
                || field.Kind != Edited.Kind || !EditableNow(field.Widget)
                || (combo && combo->findText(Edit.Text) < 0))
                continue;
            TEdit shown;
            const bool same = ShownEdit(field, shown)
                              && (field.Kind == fkChoice ? shown.Text.trimmed() == Edit.Text.trimmed()
                                  : field.Kind == fkNumber ? std::abs(shown.Number - Edit.Number) < 1e-9 + 1e-6 * std::abs(Edit.Number)
                                                           : ShownText(field) == ShownText(Edited));
            if (!same)
                Faults << QStringLiteral("\"%1\" entered as %2: \"%3\" (%4) still shows %5")
                              .arg(Edited.Caption, Edit.Keys.isEmpty() ? Edit.Text : Edit.Keys, field.Caption,
                                   ObjectNameOf(field.Key), ShownText(field));
        }
    }

    // What the window's outcome line tells now.
    QString Outcome() const
    {
        QLabel* line = Open() ? Window->OutcomeLine() : nullptr;
        return line ? line->text() : QString();
    }

    // One field: a new value entered (Given, or one the sweep chooses), written, read back, and what the device
    // holds compared, with the field and with every other field of the page.
    void SweepField(const TField& Field, QWidget* Page, const TEdit* Given = nullptr)
    {
        TSwept swept{Field.Key, Field.Caption, View, PageName, Round, Field.Kind, {}};
        const TSimState before = SimState();
        std::map<QString, QString> shownBefore;
        for (const auto& [key, field] : ShownFields())
            shownBefore[key] = ShownText(field);
        TEdit edit;
        QString why;
        if (Given)
            edit = *Given;
        else if (!NewValue(Field, Round, false, edit, why)) {
            swept.Faults << QStringLiteral("no value to type: ") + why;
            Swept.push_back(swept);
            return;
        }
        TWritten written = EnterAndWrite(Field, edit);
        // A number the device refuses as beyond its own range (the field knows none) is tried the other way.
        if (Field.Kind == fkNumber && RefusedAsOutOfRange(written.Asked) && Changes(before, written.After).empty()) {
            ReadBack(Page);
            if (NewValue(Field, Round, true, edit, why))
                written = EnterAndWrite(Field, edit);
        }
        swept.Faults << written.Faults;
        std::vector<TChange> changes = Changes(before, written.After);
        // A value that kept its number while its unit became the one the device reports its lengths or volumes in
        // now is the current output's range, whose unit follows what the generator mode puts out.
        for (auto change = changes.begin(); change != changes.end();)
            if (FollowsTheReportedUnit(*change, written.After)) {
                Excused.insert(QStringLiteral("%1 \"%2\" (%3): %4 %5 -> %6, as the range's unit follows the unit "
                                              "the device reports what it puts out in, its number staying (the "
                                              "device's model)")
                                   .arg(View, Field.Caption, PageName, change->Name, Describe(change->Before),
                                        Describe(change->After)));
                change = changes.erase(change);
            } else {
                ++change;
            }
        // A device that cannot hold the number typed takes the nearest value it can and says so: the user must
        // be told, and the field then shows what the device took.
        const bool toldNearest = Field.Kind == fkNumber && Outcome().contains(QLatin1String("nearest value"));
        QStringList asked = written.Asked;
        if (!written.Written)
            swept.Faults << QStringLiteral(
                "no way to write it: \"Send\" stays disabled and no write button is beside it");
        else if (Open() && SendButton())
            swept.Faults << QStringLiteral("\"Send\" is still enabled after the write: an edit is left unsent");

        if (AfterWrite && written.Written && Open())
            AfterWrite(Field, swept.Faults);
        asked << ReadBack(Page);
        const std::vector<TChange> byRead = Changes(written.After, SimState());
        if (!byRead.empty())
            swept.Faults << QStringLiteral("reading it back changed the device: ") + Describe(byRead);
        for (const QString& question : asked)
            swept.Faults << QStringLiteral("asked: ")
                                + QString(question).replace(QStringLiteral("\r\n"), QStringLiteral(" "));

        // The field's own value on the device: the parameter it is bound to or its caption names, or the one
        // parameter the edit changed in the window; a field of no parameter changes one value. Nothing else may
        // change but what the device's parameter model or the window names as set along with it; a value that
        // only went into another unit with the unit chosen is the same value.
        QString own;
        if (Field.Parameter >= 0 && before.count(ParameterKey(Field.Parameter)))
            own = ParameterKey(Field.Parameter);
        else if (written.Edited.size() == 1 && before.count(ParameterKey(*written.Edited.begin())))
            own = ParameterKey(*written.Edited.begin());
        const std::map<QString, QString> named = NamedDependents(Field);
        const TChange* mine = nullptr;
        std::vector<TChange> others;
        bool changedMore = false;
        for (const TChange& change : changes) {
            if (own.isEmpty() ? !mine : change.Name == own) {
                mine = &change;
                continue;
            }
            changedMore = true;
            if (RepresentationOnly(change))
                continue;
            if (TakenIntoThePVUnit(change, written.After, own)) {
                Excused.insert(QStringLiteral("%1 \"%2\" (%3): %4 %5 -> %6, as the range and the table's output are "
                                              "held in the unit of what the PV measures (the device's model)")
                                   .arg(View, Field.Caption, PageName, change.Name, Describe(change.Before),
                                        Describe(change.After)));
                continue;
            }
            if (const auto excused = named.find(change.Name); excused != named.end())
                Excused.insert(QStringLiteral("%1 \"%2\" (%3): %4 %5 -> %6, as %7")
                                   .arg(View, Field.Caption, PageName, change.Name, Describe(change.Before),
                                        Describe(change.After), excused->second));
            else
                others.push_back(change);
        }
        // A number the device holds with a unit shows that unit beside it (a length the length unit, the same
        // as every other length of the window).
        // The flow page's P41 and P42 stand without a unit: what they are goes with the method chosen (a width, a
        // diameter, the general formula's coefficient or exponent), and the frame gives a unit to P46 alone.
        static const char* const WithoutUnit[] = {"AramlasMeresModszerei_P41_SpinEdit",
                                                  "AramlasMeresModszerei_P42_SpinEdit"};
        const bool withoutUnit = std::any_of(std::begin(WithoutUnit), std::end(WithoutUnit), [&](const char* Name) {
            return Field.Key.endsWith(QLatin1String(Name));
        });
        if (mine && Field.Kind == fkNumber && mine->After.Unit != 0 && Field.Unit.isEmpty() && !withoutUnit)
            swept.Faults << QStringLiteral("shows no unit, where the device holds %1 with one: %2")
                                .arg(mine->Name, Describe(mine->After));
        if (!mine && written.Written && !toldNearest)
            swept.Faults << (own.isEmpty() ? QStringLiteral("nothing reached the device")
                                           : QStringLiteral("%1 did not change").arg(own));
        if (!others.empty())
            swept.Faults << QStringLiteral("changed besides %1: %2")
                                .arg(mine ? mine->Name : QStringLiteral("its own value"), Describe(others));
        // The value itself: what was typed, in the field's unit (or, told so, the nearest value the device
        // can hold, which the field shows after the read); the code of the item chosen; the tick's value.
        TEdit held = edit;
        if (toldNearest && Open()) {
            held.Number = NumberShown(Field);
            if (held.Number == edit.Number)
                swept.Faults << QStringLiteral("told that the device took the nearest value, yet it shows the typed ")
                                    + edit.Keys;
        }
        if (mine && (Field.Kind == fkChoice || Field.Kind == fkTick)) {
            // Where an earlier edit showed the field keeps its code (its digit, when the edit changes more than
            // one digit of the parameter), else where this edit shows it.
            const auto learnt = Learnt.find(Field.Key);
            TCodePlace place;
            if (learnt != Learnt.end() && learnt->second.Name == mine->Name && learnt->second.Place) {
                if (!HoldsChosenAt(mine->After, Field, held, *learnt->second.Place, why))
                    swept.Faults << why;
            } else if (HoldsChosen(&mine->Before, mine->After, Field, held, why, &place)) {
                Learnt[Field.Key] = {mine->Name, place};
            } else {
                swept.Faults << why;
            }
        } else if (mine) {
            if (Holds(mine->After, Field, held, why))
                Learnt[Field.Key] = {mine->Name, std::nullopt};
            else
                swept.Faults << why;
        }
        if (mine && (Field.Kind == fkChoice || Field.Kind == fkTick) && mine->Name == own) {
            const double device = mine->After.Text.toDouble();
            const int number = own.mid(1).toInt();
            if (Single(device) != ProgramValue(number))
                swept.Faults << QStringLiteral("%1: the window holds %2, the device %3")
                                    .arg(own)
                                    .arg(double(ProgramValue(number)))
                                    .arg(device);
        }
        QString shown;
        if (Open() && !Shows(Field, held, shown))
            swept.Faults << QStringLiteral("shows %1 after the read, typed %2")
                                .arg(shown, edit.Keys.isEmpty() ? edit.Text : edit.Keys);
        ExpectOtherFieldsShowTheDevice(Field, shownBefore, changedMore, swept.Faults);
        if (Open() && SendButton())
            swept.Faults << QStringLiteral("\"Send\" is enabled after the read: an edit is left unsent");
        if (qEnvironmentVariableIsSet("TAROX_SWEEP_REPORT"))
            std::cout << GetParam().Name << " " << View.toStdString() << " | " << PageName.toStdString() << " | "
                      << Field.Key.toStdString() << " | " << Field.Caption.toStdString() << " ["
                      << Field.Unit.toStdString() << "] P" << Field.Parameter << " "
                      << (edit.Keys.isEmpty() ? edit.Text : edit.Keys).toStdString() << " | "
                      << Describe(changes).toStdString() << " | " << swept.Faults.join(" / ").toStdString()
                      << std::endl;
        Swept.push_back(swept);
    }

    // The fields of the page shown now, one after another; the list is looked at again after each, as an edit
    // may enable others.
    bool SweepPage(QWidget* Page)
    {
        // A window that reads nothing at show (no "Refresh") is read page by page first, as the user does.
        if (!RefreshButton())
            ReadBack(Page);
        for (;;) {
            if (!Open())
                return false;
            for (const TField& locked : FieldsIn(Window, false)) {
                Seen.insert(locked.Key);
                Captions[locked.Key] = locked.Caption;
                Locked[locked.Key] = locked.Widget;
            }
            const TField* next = nullptr;
            const std::vector<TField> fields = FieldsIn(Window);
            for (const TField& field : fields) {
                Seen.insert(field.Key);
                Captions[field.Key] = field.Caption;
                if (Done.count(field.Key) || Listed(field.Key))
                    continue;
                next = &field;
                break;
            }
            if (!next) {
                if (EnableALockedField(Page))
                    continue;
                return true;
            }
            Done.insert(next->Key);
            SweepField(*next, Page);
        }
    }

    // The fields seen locked, not swept yet and not left out, that are still locked (or, with Editable, that
    // can be edited now: another field enabled them).
    std::vector<QPointer<QWidget>> Pending(bool Editable)
    {
        std::vector<QPointer<QWidget>> pending;
        for (const auto& [key, widget] : Locked)
            if (widget && !Done.count(key) && !Listed(key) && EditableNow(widget) == Editable)
                pending.push_back(widget);
        return pending;
    }
    // A field enabled only by another: each choice and tick of the page is tried, item after item, as the user
    // tries them; one that enables a locked field is made, written and checked as any edit (what it changes
    // on the device is its own change), so that the fields it enables are swept after it. A trial that enables
    // nothing is undone by reading the device back. False when no field of the page enables one.
    bool EnableALockedField(QWidget* Page)
    {
        const std::vector<QPointer<QWidget>> pending = Pending(false);
        if (pending.empty())
            return false;
        const auto enabled = [&] {
            return std::any_of(pending.begin(), pending.end(), [](const QPointer<QWidget>& W) { return EditableNow(W); });
        };
        for (const TField& field : FieldsIn(Window)) {
            if ((field.Kind != fkChoice && field.Kind != fkTick) || Listed(field.Key))
                continue;
            auto* combo = qobject_cast<QComboBox*>(field.Widget.data());
            auto* box = qobject_cast<QCheckBox*>(field.Widget.data());
            const int count = combo ? combo->count() : 2;
            for (int i = 0; i < count; ++i) {
                if (!Open() || !field.Widget)
                    return false;
                const int current = combo ? combo->currentIndex() : box && box->isChecked() ? 1 : 0;
                const QString trial = field.Key + QStringLiteral("#%1").arg(i);
                if (i == current || Tried.count(trial))
                    continue;
                Tried.insert(trial);
                TEdit edit;
                edit.Index = i;
                edit.Text = combo ? combo->itemText(i) : QString();
                edit.Checked = i == 1;
                Enter(field, edit);
                const bool enables = enabled();
                ReadBack(Page);
                if (!enables || !field.Widget || !Open())
                    continue;
                SweepField(field, Page, &edit);
                return true;
            }
        }
        return EnableALockedFieldWithTwo(Page, enabled);
    }
    // A field enabled only by two choices of the page together (the Y320's flow fields: the PV and the SV source
    // both in the flow mode): each item of one choice is tried with each item of another, and the pair that
    // enables a locked field is made as two edits, each written and checked as any edit.
    bool EnableALockedFieldWithTwo(QWidget* Page, const std::function<bool()>& Enabled)
    {
        std::vector<TField> choices;
        for (const TField& field : FieldsIn(Window))
            if (field.Kind == fkChoice && !Listed(field.Key) && qobject_cast<QComboBox*>(field.Widget.data()))
                choices.push_back(field);
        const auto find = [&](const QString& Key) -> std::optional<TField> {
            for (const TField& field : FieldsIn(Window))
                if (field.Key == Key)
                    return field;
            return std::nullopt;
        };
        for (std::size_t a = 0; a < choices.size(); ++a)
            for (std::size_t b = a + 1; b < choices.size(); ++b) {
                const QString pair = choices[a].Key + QLatin1Char('+') + choices[b].Key;
                if (Tried.count(pair))
                    continue;
                Tried.insert(pair);
                const int countA = Open() && choices[a].Widget ? static_cast<QComboBox*>(choices[a].Widget.data())->count() : 0;
                for (int i = 0; i < countA; ++i) {
                    const std::optional<TField> first = find(choices[a].Key);
                    if (!first)
                        break;
                    auto* comboA = static_cast<QComboBox*>(first->Widget.data());
                    if (i == comboA->currentIndex())
                        continue;
                    TEdit editA;
                    editA.Index = i;
                    editA.Text = comboA->itemText(i);
                    Enter(*first, editA);
                    const std::optional<TField> second = find(choices[b].Key);
                    auto* comboB = second ? static_cast<QComboBox*>(second->Widget.data()) : nullptr;
                    for (int j = 0; comboB && j < comboB->count(); ++j) {
                        if (j == comboB->currentIndex())
                            continue;
                        TEdit editB;
                        editB.Index = j;
                        editB.Text = comboB->itemText(j);
                        Enter(*second, editB);
                        if (!Enabled())
                            continue;
                        ReadBack(Page);
                        if (const std::optional<TField> madeA = Open() ? find(choices[a].Key) : std::nullopt)
                            SweepField(*madeA, Page, &editA);
                        if (const std::optional<TField> madeB = Open() ? find(choices[b].Key) : std::nullopt)
                            SweepField(*madeB, Page, &editB);
                        return Open();
                    }
                    ReadBack(Page);
                    if (!Open())
                        return false;
                }
            }
        return false;
    }
    // Every tab of the tab controls shown on the page, one after another.
    bool SweepTabs(QWidget* Root, const QString& Name)
    {
        PageName = Name;
        if (!SweepPage(Root))
            return false;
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
                if (!SweepTabs(tabs->currentWidget(), Name + QStringLiteral(" / ") + tabs->tabText(i)))
                    return false;
            }
        return true;
    }
    // Every page of the view, through its node of the navigation tree.
    bool SweepView()
    {
        QTreeWidget* tree = Window->NavigationTree();
        int count = 0;
        std::function<void(QTreeWidgetItem*)> counting = [&](QTreeWidgetItem* Item) {
            ++count;
            for (int i = 0; i < Item->childCount(); ++i)
                counting(Item->child(i));
        };
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            counting(tree->topLevelItem(i));
        if (count == 0)
            return SweepTabs(Window, QStringLiteral("-"));
        for (int i = 0; i < count; ++i) {
            if (!Open())
                return false;
            // The tree is rebuilt by some edits: the node is found again by its place.
            QTreeWidgetItem* node = nullptr;
            int at = 0;
            std::function<void(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* Item) {
                if (at++ == i)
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
            if (!SweepTabs(Window, node->text(0)))
                return false;
        }
        return true;
    }
    // Both views, where the window has two.
    bool SweepWindow()
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        QToolButton* switchButton = profile ? profile->ProfileModeSwitchButton() : nullptr;
        for (int view = 0; view < 2; ++view) {
            // The switch names the view it leads to.
            View = switchButton && switchButton->isVisible() && switchButton->text() == QLatin1String("Advanced")
                       ? QStringLiteral("Basic")
                       : QStringLiteral("Advanced");
            // Again while a field that another enabled on a later page waits on an earlier one, or waits for
            // one on a later page.
            for (int pass = 0; pass < 3; ++pass) {
                if (!SweepView())
                    return false;
                if (Pending(true).empty() && (pass > 0 || Pending(false).empty()))
                    break;
            }
            if (!switchButton || !switchButton->isVisible() || !switchButton->isEnabled() || view == 1)
                return true;
            QTest::mouseClick(switchButton, Qt::LeftButton);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            if (!Open())
                return false;
        }
        return true;
    }

    bool Listed(const QString& Key) const
    {
        if (SweptAnyway.count(ObjectNameOf(Key)))
            return false;
        const auto caption = Captions.find(Key);
        return ListedReason(GetParam().Name, Key, caption == Captions.end() ? QString() : caption->second) != nullptr;
    }

    // What a sweep checks once a field's edit is entered, before it is written.
    std::function<void(const TField&, const TEdit&, QStringList&)> AfterEntry;
    // What a sweep checks once a field's edit is written, before the read.
    std::function<void(const TField&, QStringList&)> AfterWrite;
    // Fields of the list that a sweep of its own reaches, by object name.
    std::set<QString> SweptAnyway;
    TSimHartDevice* Sim = nullptr;
    QPointer<TCustomForm> Form_;
    THARTGenericPrgWForm* Window = nullptr;
    TSweepDialogs Dialogs;
    std::set<QString> Done;
    std::set<QString> Seen;
    std::map<QString, QPointer<QWidget>> Locked;
    std::set<QString> Tried;
    std::map<QString, QString> Captions;
    std::vector<TSwept> Swept;
    // Where the device keeps what each swept field shows, learnt from its edit.
    struct TLearnt
    {
        QString Name;
        std::optional<TCodePlace> Place;
    };
    std::map<QString, TLearnt> Learnt;
    // The changes besides a field's own that the device's parameter model or the window named, with why.
    std::set<QString> Excused;
    QString View;
    QString PageName;
    int Round = 0;
};

} // namespace

TEST_P(BoundFieldSweepE2ETest, EveryFieldReachesTheDeviceAsTypedAndNothingElse)
{
    QElapsedTimer clock;
    clock.start();
    const char* locales[] = {"C", "de_DE"};
    for (Round = 0; Round < 2; ++Round) {
        const TScopedUserLocale locale(QLocale(QString::fromLatin1(locales[Round])));
        Done.clear();
        bool complete = false;
        for (int opening = 0; opening < 6 && !complete; ++opening)
            InWindow([&] { complete = SweepWindow(); });
        EXPECT_TRUE(complete) << locales[Round];
    }

    // The count per window and page, and per pass and kind, for the report.
    std::map<QString, std::map<QString, std::set<QString>>> perPage;
    std::map<int, std::map<TFieldKind, int>> perKind;
    QStringList faults;
    for (const TSwept& swept : Swept) {
        perPage[swept.View][swept.Page].insert(swept.Key);
        ++perKind[swept.Round][swept.Kind];
        for (const QString& fault : swept.Faults)
            faults << QStringLiteral("%1 %2 \"%3\" (%4, pass %5): %6")
                          .arg(swept.View, swept.Page, swept.Caption, ObjectNameOf(swept.Key))
                          .arg(swept.Round + 1)
                          .arg(fault);
    }
    std::set<QString> swept;
    for (const TSwept& s : Swept)
        swept.insert(s.Key);
    for (const auto& [view, pages] : perPage) {
        std::size_t total = 0;
        for (const auto& [page, keys] : pages)
            total += keys.size();
        std::cout << "[sweep] " << GetParam().Name << " " << view.toStdString() << ": " << total << " fields"
                  << std::endl;
        for (const auto& [page, keys] : pages)
            std::cout << "[sweep]   " << page.toStdString() << ": " << keys.size() << std::endl;
    }
    for (const auto& [round, kinds] : perKind) {
        std::cout << "[sweep] " << GetParam().Name << " pass " << round + 1 << " (" << locales[round] << "):";
        for (const auto& [kind, count] : kinds)
            std::cout << " " << count << " " << KindName(kind);
        std::cout << std::endl;
    }
    for (const QString& excused : Excused)
        std::cout << "[sweep] " << GetParam().Name << " excused: " << excused.toStdString() << std::endl;
    // Every field seen but never swept is listed with its reason, and every listed field was seen.
    QStringList unlisted;
    for (const QString& key : Seen)
        if (!swept.count(key) && !Listed(key))
            unlisted << key;
    std::cout << "[sweep] " << GetParam().Name << " left out: " << (Seen.size() - swept.size()) << " ("
              << clock.elapsed() << " ms)" << std::endl;
    // The family's own entries name fields of its window.
    const QString family = QString::fromLatin1(GetParam().Name) + QLatin1Char(':');
    for (const auto& [entry, reason] : LeftOut()) {
        if (entry.startsWith(family)) {
            EXPECT_TRUE(
                std::any_of(Seen.begin(), Seen.end(),
                            [&](const QString& Key) { return Names(entry.mid(family.size()), Key, Captions[Key]); }))
                << "listed, not in the window: " << entry.toStdString();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    EXPECT_TRUE(unlisted.isEmpty()) << "never editable and not listed:\n" << unlisted.join('\n').toStdString();
    EXPECT_FALSE(swept.empty());
}

INSTANTIATE_TEST_SUITE_P(Families, BoundFieldSweepE2ETest,
                         ::testing::Values(TFamily{"hart5", "hart5", 0x00A001}, TFamily{"hart7", "hart7", 0x00A002},
                                           TFamily{"ln330", "ln330", 0x000331}, TFamily{"lp330", "lp330", 0x000332},
                                           TFamily{"y310", "y310", 0x000310}, TFamily{"tm450", "tm450", 0x000451},
                                           TFamily{"y320", "y320", 0x000320}, TFamily{"yk320", "yk320", 0x000321}),
                         FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The simulation settings of the Y320's and YK320's windows, which the window's "Send" does not write: each
// simulation mode but "Off" is chosen with the arrow keys, every field the mode enables gets a new value with key
// events, and "Activate simulation" writes them. The device must then run the mode chosen with the values typed,
// and nothing else on it may have changed; "Read parameters" shows what the device holds, and "Disable
// simulation" stops it, as the user does before leaving it. A number each field refuses, and "Activate
// simulation" with "Off" chosen, start nothing. Typed under the C locale and once more under the German one.

namespace {

using namespace FieldSweep;

class SimulationSweepE2ETest : public BoundFieldSweepE2ETest
{
protected:
    static constexpr int ModeParameter = 84;
    QWidget* Frame() const
    {
        return Open() ? Window->findChild<QWidget*>(QStringLiteral("SzimulaciosSettingsFrm")) : nullptr;
    }
    QPushButton* ButtonNamed(const char* Name) const
    {
        auto* button = Open() ? Window->findChild<QPushButton*>(QString::fromLatin1(Name)) : nullptr;
        return button && button->isVisible() && button->isEnabled() ? button : nullptr;
    }
    // The page with the simulation settings, found through the navigation tree in either view.
    bool ShowSimulation()
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        QToolButton* switchButton = profile ? profile->ProfileModeSwitchButton() : nullptr;
        for (int view = 0; view < 2; ++view) {
            QTreeWidget* tree = Window->NavigationTree();
            for (QTreeWidgetItemIterator node(tree); tree && *node && !(Frame() && Frame()->isVisible()); ++node) {
                tree->setCurrentItem(*node);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
            }
            if ((Frame() && Frame()->isVisible()) || !switchButton || !switchButton->isVisible())
                break;
            Click(switchButton);
        }
        return Frame() && Frame()->isVisible();
    }
    // The fields of the settings a user can edit now, the mode first.
    std::vector<TField> Fields()
    {
        std::vector<TField> fields = Frame() ? FieldsIn(Frame()) : std::vector<TField>{};
        std::stable_partition(fields.begin(), fields.end(), [](const TField& Field) { return Field.Kind == fkChoice; });
        return fields;
    }

    // One press of a button of the settings: what changed on the device and what was asked.
    std::vector<TChange> Press(const char* Name, QStringList& Asked, QStringList& Faults)
    {
        const TSimState before = SimState();
        Dialogs.Asked.clear();
        if (QPushButton* button = ButtonNamed(Name))
            Click(button);
        else
            Faults << QStringLiteral("%1 is not there to press").arg(QString::fromLatin1(Name));
        Asked = Dialogs.Asked;
        return Changes(before, SimState());
    }

    // After "Read parameters" every field shows what the device holds.
    void ExpectFieldsShowTheDevice(const QString& When, QStringList& Faults)
    {
        QStringList asked;
        Press("SimModeRefreshParamValuesFromDevGomb", asked, Faults);
        for (const QString& question : asked)
            Faults << When + QStringLiteral(", read: asked ") + question;
        const TSimState state = SimState();
        for (const TField& field : Fields()) {
            const int number = field.Kind == fkChoice ? ModeParameter : field.Parameter;
            const auto held = state.find(ParameterKey(number));
            TEdit shown;
            QString why;
            if (held == state.end())
                Faults << QStringLiteral("%1: the device has no %2 for \"%3\"").arg(When, ParameterKey(number), field.Caption);
            else if (!ShownEdit(field, shown) || !Holds(held->second, field, shown, why))
                Faults << QStringLiteral("%1: \"%2\" shows %3, the device holds %4")
                              .arg(When, field.Caption, ShownText(field), Describe(held->second));
        }
    }

    // A mode chosen and every field it enables typed, then "Activate simulation": the device runs the mode with
    // the values typed and nothing else changed; then "Disable simulation" stops it and keeps the values.
    void SweepMode(int Index, QStringList& Faults)
    {
        std::vector<TField> fields = Fields();
        if (fields.empty() || fields.front().Kind != fkChoice) {
            Faults << QStringLiteral("no simulation mode to choose");
            return;
        }
        TEdit mode;
        mode.Index = Index;
        mode.Text = static_cast<QComboBox*>(fields.front().Widget.data())->itemText(Index);
        const QString name = QStringLiteral("\"%1\" (pass %2)").arg(mode.Text).arg(Round + 1);
        Enter(fields.front(), mode);
        // The fields the mode enables, each typed.
        std::map<int, std::pair<TField, TEdit>> typed;
        for (const TField& field : Fields()) {
            if (field.Kind != fkNumber)
                continue;
            TEdit edit;
            QString why;
            if (field.Parameter < 0 || !NewValue(field, Round + Index, false, edit, why)) {
                Faults << QStringLiteral("%1: \"%2\": no parameter or no value to type %3").arg(name, field.Caption, why);
                continue;
            }
            Enter(field, edit);
            typed[field.Parameter] = {field, edit};
        }
        if (typed.empty())
            Faults << name + QStringLiteral(": the mode enables no field");
        QStringList asked;
        const std::vector<TChange> changes = Press("SimulationModeOnGomb", asked, Faults);
        for (const QString& question : asked)
            Faults << name + QStringLiteral(": asked ") + question;
        const TSimState state = SimState();
        QString why;
        const auto modeHeld = state.find(ParameterKey(ModeParameter));
        if (modeHeld == state.end() || !HoldsChosen(nullptr, modeHeld->second, fields.front(), mode, why))
            Faults << name + QStringLiteral(": the device runs another mode: ") + why;
        for (const auto& [number, field] : typed) {
            const auto held = state.find(ParameterKey(number));
            if (held == state.end())
                Faults << QStringLiteral("%1: the device has no %2").arg(name, ParameterKey(number));
            else if (!Holds(held->second, field.first, field.second, why))
                Faults << QStringLiteral("%1: \"%2\": %3").arg(name, field.first.Caption, why);
        }
        std::vector<TChange> others;
        for (const TChange& change : changes)
            if (change.Name != ParameterKey(ModeParameter) && !typed.count(change.Name.mid(1).toInt()))
                others.push_back(change);
        if (!others.empty())
            Faults << name + QStringLiteral(": changed besides the simulation: ") + Describe(others);
        ExpectFieldsShowTheDevice(name + QStringLiteral(" running"), Faults);

        const std::vector<TChange> stopped = Press("SimulationModeOffGomb", asked, Faults);
        for (const QString& question : asked)
            Faults << name + QStringLiteral(", stopped: asked ") + question;
        if (stopped.size() != 1 || stopped.front().Name != ParameterKey(ModeParameter)
            || stopped.front().After.Text.toDouble() != 0.0)
            Faults << name + QStringLiteral(": \"Disable simulation\" changed ")
                          + (stopped.empty() ? QStringLiteral("nothing") : Describe(stopped));
        ExpectFieldsShowTheDevice(name + QStringLiteral(" stopped"), Faults);
        if (qEnvironmentVariableIsSet("TAROX_SWEEP_REPORT"))
            std::cout << GetParam().Name << " simulation " << name.toStdString() << " | " << Describe(changes).toStdString()
                      << std::endl;
        ++Activated;
    }

    // What starts nothing: "Activate simulation" with "Off" chosen. And in a mode each field refuses a number it
    // cannot take as it is typed, naming itself, and shows what it showed before.
    void SweepRefusals(QStringList& Faults)
    {
        std::vector<TField> fields = Fields();
        if (fields.empty() || fields.front().Kind != fkChoice)
            return;
        auto* modes = static_cast<QComboBox*>(fields.front().Widget.data());
        TEdit off;
        off.Index = 0;
        off.Text = modes->itemText(0);
        Enter(fields.front(), off);
        QStringList asked;
        const std::vector<TChange> started = Press("SimulationModeOnGomb", asked, Faults);
        if (!started.empty())
            Faults << QStringLiteral("\"Off\" chosen: \"Activate simulation\" changed ") + Describe(started);
        if (asked.isEmpty())
            Faults << QStringLiteral("\"Off\" chosen: \"Activate simulation\" told nothing");
        ++Refused;
        TEdit mode;
        mode.Index = 1;
        mode.Text = modes->itemText(1);
        Enter(fields.front(), mode);
        for (const TField& field : Fields()) {
            TEdit refused;
            QString why;
            if (field.Kind != fkNumber || !RefusedNumber(field, Round, false, refused, why))
                continue;
            const QString shownBefore = ShownText(field);
            const TSimState before = SimState();
            Dialogs.Asked.clear();
            Enter(field, refused);
            const QString what = QStringLiteral("\"%1\" typed into \"%2\" (%3)").arg(refused.Keys, field.Caption, why);
            if (Dialogs.Asked.isEmpty() || !Dialogs.Asked.join(' ').contains(field.Caption.section(QLatin1Char('('), 0, 0).trimmed()))
                Faults << what + QStringLiteral(": not refused naming the field; asked: ") + Dialogs.Asked.join(QStringLiteral(" / "));
            if (field.Widget && ShownText(field) != shownBefore)
                Faults << what + QStringLiteral(": shows %1, it showed %2").arg(ShownText(field), shownBefore);
            if (const std::vector<TChange> changes = Changes(before, SimState()); !changes.empty())
                Faults << what + QStringLiteral(": changed the device: ") + Describe(changes);
            ++Refused;
        }
        // The mode chosen and not activated is dropped by the read.
        ExpectFieldsShowTheDevice(QStringLiteral("after the refusals"), Faults);
    }

    int Activated = 0;
    int Refused = 0;
};

} // namespace

TEST_P(SimulationSweepE2ETest, EveryModeRunsWithTheValuesTypedAndStops)
{
    QElapsedTimer clock;
    clock.start();
    const char* locales[] = {"C", "de_DE"};
    QStringList faults;
    for (Round = 0; Round < 2; ++Round) {
        const TScopedUserLocale locale(QLocale(QString::fromLatin1(locales[Round])));
        InWindow([&] {
            ASSERT_TRUE(ShowSimulation()) << "no page shows the simulation settings";
            const std::vector<TField> fields = Fields();
            ASSERT_FALSE(fields.empty());
            const int modes = static_cast<QComboBox*>(fields.front().Widget.data())->count();
            for (int index = 1; index < modes && Open(); ++index)
                SweepMode(index, faults);
            SweepRefusals(faults);
        });
    }
    std::cout << "[sweep] " << GetParam().Name << " simulation: " << Activated << " modes run, " << Refused
              << " refusals (" << clock.elapsed() << " ms)" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    EXPECT_GT(Activated, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, SimulationSweepE2ETest,
                         ::testing::Values(TFamily{"y320", "y320", 0x000320}, TFamily{"yk320", "yk320", 0x000321}),
                         FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The TM450's volume current modes, entered as the user enters them: on the Outputs page the generator mode
// "Volume" (in the next pass "Ullage volume") is chosen with the keys, which asks to fill the level<=>volume
// table where the device holds none; Yes (or the user, where it holds one) leads to the table, whose cells are typed with key events in its pair dialog (Enter on a row,
// Ctrl+Insert for a new one), and "Send" writes the mode with the table. The device must then hold the mode and
// the table as typed (the levels in the length unit the table shows, the volumes as they are), and the table
// shows the device's after the read; a cell the dialog refuses and a table whose levels do not rise write
// nothing. In the mode, the fields of the Outputs and the Application pages are swept as any field (the volume
// unit, the 4 and 20 mA points in volume units), and after each edit every field of every page that shows a
// value of the device must show what the device holds. The question to fill the table comes only while the
// device holds none; the linearisation switch shows on in the volume modes, and stays on when the mode goes back
// to "Level" (swept last), as the device keeps its table.

namespace {

using namespace FieldSweep;

class TM450VolumeModeSweepE2ETest : public BoundFieldSweepE2ETest
{
protected:
    void SetUp() override
    {
        BoundFieldSweepE2ETest::SetUp();
        SweptAnyway = {QStringLiteral("MeasurementUnit_Combobox")};
        // Entered, every other view of the same value shows the edit (the two volume unit lists show one choice).
        AfterEntry = [this](const TField& Field, const TEdit& Edit, QStringList& Faults) {
            ExpectEveryViewShowsTheEdit(Field, Edit, Faults);
        };
        // Written, every view and the table show what the device holds now, before any read.
        AfterWrite = [this](const TField& Field, QStringList& Faults) {
            ExpectEveryViewShowsTheDevice(QStringLiteral("\"%1\" written").arg(Field.Caption), Faults, Field.Key);
            ExpectTableShowsTheDevice(QStringLiteral("\"%1\" written").arg(Field.Caption), Faults);
        };
    }
    static constexpr int ModeVolume = 3;
    static constexpr int ModeLevel = 1;
    struct TPair
    {
        double Level = 0;
        double Volume = 0;
    };

    // The node of the navigation tree whose page shows the widget named.
    bool ShowPageWith(const QString& Name)
    {
        const auto shown = [&] {
            auto* widget = Open() ? Window->findChild<QWidget*>(Name) : nullptr;
            return widget && widget->isVisible();
        };
        QTreeWidget* tree = Open() ? Window->NavigationTree() : nullptr;
        for (QTreeWidgetItemIterator node(tree); tree && *node && !shown(); ++node) {
            tree->setCurrentItem(*node);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            PageName = (*node)->text(0);
        }
        return shown();
    }
    std::optional<TField> FieldNamed(const QString& Name)
    {
        for (const TField& field : Open() ? FieldsIn(Window) : std::vector<TField>{})
            if (ObjectNameOf(field.Key) == Name)
                return field;
        return std::nullopt;
    }
    TVMT_Frame* Table() const { return Open() ? Window->findChild<TVMT_Frame*>() : nullptr; }
    QComboBox* LinearisationSwitch() const
    {
        return Open() ? Window->findChild<QComboBox*>(QStringLiteral("LinearizalasEnabled_Combobox")) : nullptr;
    }

    // The pair dialog brought up on the table's list by the keys the user presses (Enter on the row clicked, or
    // Ctrl+Insert for a new row at the end), the level and the volume typed over its fields and "OK" pressed;
    // a dialog that refuses them is left with "Cancel". Whether the dialog took them; the unit of the levels
    // in LevelUnit, what it asked in Asked.
    bool TypePair(int Row, const TEdit& Level, const TEdit& Volume, QString& LevelUnit, QStringList& Asked,
                  QStringList& Faults)
    {
        QTableWidget* list = Table()->VMT_TableListView();
        if (Row >= 0) {
            if (Row >= list->rowCount() || !list->item(Row, TVMTList_Frame::colInput)) {
                Faults << QStringLiteral("the table has no row %1").arg(Row + 1);
                return false;
            }
            list->scrollToItem(list->item(Row, TVMTList_Frame::colInput));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(Row, TVMTList_Frame::colInput)).center());
        }
        bool shown = false, took = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
            EXPECT_NE(dialog, nullptr) << Form->ClassName().toStdString();
            if (!dialog)
                return mrCancel;
            TField level, volume;
            level.Widget = dialog->SourceValueSpinEdit();
            volume.Widget = dialog->OutputValueSpinEdit();
            LevelUnit = UnitShownBy(level.Widget);
            Dialogs.Asked.clear();
            // Typed over, field after field; the last "OK".
            for (const auto& [field, edit] : {std::pair{level.Widget, Level}, std::pair{volume.Widget, Volume}}) {
                field->setFocus(Qt::TabFocusReason);
                static_cast<QLineEdit*>(field.data())->selectAll();
                QTest::keyClicks(field, edit.Keys);
            }
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            QApplication::processEvents();
            Asked = Dialogs.Asked;
            took = dialog->ModalResult() == mrOk;
            if (dialog->ModalResult() == mrNone)
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelGomb")), Qt::LeftButton);
            return mrNone;
        });
        list->window()->activateWindow();
        list->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (Row >= 0)
            QTest::keyClick(list, Qt::Key_Return);
        else
            QTest::keyClick(list, Qt::Key_Insert, Qt::ControlModifier);
        QApplication::processEvents();
        if (!shown) {
            Dialogs.Clear();
            Faults << QStringLiteral("no pair dialog came up for row %1").arg(Row + 1);
        }
        return took;
    }
    static TEdit NumberEdit(double Value)
    {
        TEdit edit;
        edit.Number = Value;
        edit.Decimals = 3;
        edit.Keys = NumberKeys(Value, 3);
        return edit;
    }

    // The device's table against the pairs typed: the levels in the unit they were typed in.
    void ExpectDeviceTable(const std::vector<TPair>& Typed, const QString& LevelUnit, const QString& When,
                           QStringList& Faults)
    {
        const TSimState state = SimState();
        const auto count = state.find(QStringLiteral("Volume table points"));
        if (count == state.end() || count->second.Text.toInt() != int(Typed.size())) {
            Faults << QStringLiteral("%1: the device holds %2 points, %3 typed")
                          .arg(When, count == state.end() ? QStringLiteral("no") : count->second.Text)
                          .arg(Typed.size());
            return;
        }
        for (std::size_t i = 0; i < Typed.size(); ++i) {
            const QString point = QStringLiteral("Volume table point %1 ").arg(i + 1, 2, 10, QLatin1Char('0'));
            TField level, volume;
            level.Unit = LevelUnit;
            QString why;
            if (!Holds(state.at(point + QStringLiteral("level")), level, NumberEdit(Typed[i].Level), why))
                Faults << QStringLiteral("%1: level %2: %3").arg(When).arg(i + 1).arg(why);
            if (!Holds(state.at(point + QStringLiteral("volume")), volume, NumberEdit(Typed[i].Volume), why))
                Faults << QStringLiteral("%1: volume %2: %3").arg(When).arg(i + 1).arg(why);
        }
    }
    // Each row of the table shows the device's pair, the level in the unit its column names.
    void ExpectTableShowsTheDevice(const QString& When, QStringList& Faults)
    {
        QTableWidget* list = Table() ? Table()->VMT_TableListView() : nullptr;
        const TSimState state = SimState();
        const int count = state.count(QStringLiteral("Volume table points"))
                              ? state.at(QStringLiteral("Volume table points")).Text.toInt()
                              : -1;
        if (!list || list->rowCount() < count) {
            Faults << QStringLiteral("%1: the table shows %2 rows, the device holds %3 points")
                          .arg(When)
                          .arg(list ? list->rowCount() : -1)
                          .arg(count);
            return;
        }
        for (int row = 0; row < count; ++row) {
            const QString point = QStringLiteral("Volume table point %1 ").arg(row + 1, 2, 10, QLatin1Char('0'));
            // The unit columns name the units the device reports in.
            for (const auto& [column, unit] :
                 {std::pair{int(TVMTList_Frame::colInputDim), QStringLiteral("Length unit")},
                  std::pair{int(TVMTList_Frame::colOutputDim), QStringLiteral("Volume unit")}})
                if (const QTableWidgetItem* cell = list->item(row, column);
                    state.count(unit) && (!cell || !NamesUnit(cell->text(), state.at(unit).Unit)))
                    Faults << QStringLiteral("%1: row %2 names the unit \"%3\", the device's %4 is %5")
                                  .arg(When)
                                  .arg(row + 1)
                                  .arg(cell ? cell->text() : QString(), unit.toLower(), Describe(state.at(unit)));
            for (const auto& [column, name] : {std::pair{int(TVMTList_Frame::colInput), QStringLiteral("level")},
                                               std::pair{int(TVMTList_Frame::colOutput), QStringLiteral("volume")}}) {
                const QTableWidgetItem* cell = list->item(row, column);
                const QTableWidgetItem* unit = list->item(row, column + 1);
                TEdit shown;
                shown.Decimals = 3;
                TField field;
                field.Unit = column == TVMTList_Frame::colInput && unit ? unit->text() : QString();
                QString why;
                if (!cell
                    || !TryStrToFloat(QString(cell->text()).remove(UserFormatSettings().ThousandSeparator), shown.Number)
                    || !Holds(state.at(point + name), field, shown, why))
                    Faults << QStringLiteral("%1: row %2 shows the %3 %4, the device holds %5")
                                  .arg(When)
                                  .arg(row + 1)
                                  .arg(name, cell ? cell->text() : QStringLiteral("(none)"),
                                       Describe(state.at(point + name)));
            }
        }
    }

    // The switch shows the linearisation on in a volume mode, off otherwise, and the user never edits it.
    void ExpectLinearisationShown(bool On, const QString& When, QStringList& Faults)
    {
        QComboBox* shown = LinearisationSwitch();
        if (!shown || shown->currentIndex() != (On ? 1 : 0) || shown->isEnabled())
            Faults << QStringLiteral("%1: the linearisation switch shows \"%2\"%3, it should be %4")
                          .arg(When, shown ? shown->currentText() : QStringLiteral("(none)"),
                               shown && shown->isEnabled() ? QStringLiteral(" and is enabled") : QString(),
                               On ? QStringLiteral("on") : QStringLiteral("off"));
    }

    // The generator mode chosen with the keys on the Outputs page: the question to fill the table answered Yes,
    // which must show the table.
    void ChooseVolumeMode(int Mode, QStringList& Faults)
    {
        ASSERT_TRUE(ShowPageWith(QStringLiteral("CurrenGeneratorMode_ComboBox")));
        const std::optional<TField> mode = FieldNamed(QStringLiteral("CurrenGeneratorMode_ComboBox"));
        ASSERT_TRUE(mode);
        TEdit edit;
        edit.Index = Mode;
        edit.Text = static_cast<QComboBox*>(mode->Widget.data())->itemText(Mode);
        Dialogs.Asked.clear();
        const TSimState before = SimState();
        const bool held = before.count(QStringLiteral("Volume table points"))
                          && before.at(QStringLiteral("Volume table points")).Text.toInt() > 0;
        Enter(*mode, edit);
        // Asked only when the device holds no table (its linearisation off); with one, the user goes to it.
        const bool asked = Dialogs.Asked.join(' ').contains(QLatin1String("Fill the table now?"));
        if (asked == held)
            Faults << QStringLiteral("\"%1\" chosen, the device holding %2 table: %3 asked to fill the table; asked: %4")
                          .arg(edit.Text, held ? QStringLiteral("a") : QStringLiteral("no"),
                               asked ? QStringLiteral("") : QStringLiteral("not"),
                               Dialogs.Asked.join(QStringLiteral(" / ")));
        if (held && !asked)
            ShowPageWith(QStringLiteral("VMTList_Frame_TM450"));
        if (!Table() || !Table()->isVisible())
            Faults << QStringLiteral("\"%1\" chosen, the table to fill: the table is not shown").arg(edit.Text);
        ExpectLinearisationShown(true, edit.Text + QStringLiteral(" chosen"), Faults);
    }

    // The table filled as the user fills it: first a table whose levels do not rise, which "Send" refuses; a
    // level the dialog refuses; then every row typed again and one added, and "Send" writes the mode with the
    // table. Answers the pairs written.
    std::vector<TPair> FillTheTable(int Mode, QStringList& Faults)
    {
        std::vector<TPair> typed;
        if (!ShowPageWith(QStringLiteral("VMTList_Frame_TM450")) || !Table()) {
            Faults << QStringLiteral("no page shows the table");
            return typed;
        }
        QTableWidget* list = Table()->VMT_TableListView();
        QString levelUnit;
        QStringList asked;
        const TSimState before = SimState();

        // A level beyond what the dialog takes: it says so and keeps the row.
        if (list->rowCount() > 0) {
            const QString rowBefore = list->item(0, TVMTList_Frame::colInput)->text();
            const TEdit refused = NumberEdit(-1);
            if (TypePair(0, refused, NumberEdit(1), levelUnit, asked, Faults))
                Faults << QStringLiteral("the level %1 was taken").arg(refused.Keys);
            else if (asked.isEmpty())
                Faults << QStringLiteral("the level %1 was refused without a word").arg(refused.Keys);
            if (list->item(0, TVMTList_Frame::colInput)->text() != rowBefore)
                Faults << QStringLiteral("the refused level changed the row to %1")
                              .arg(list->item(0, TVMTList_Frame::colInput)->text());
            ++Refusals;
        }

        // Rising volumes over levels that do not rise: "Send" refuses the table and writes nothing.
        const int rows = list->rowCount();
        const double step = 1.25 + 0.25 * Round;
        for (int row = 0; row < rows; ++row) {
            const TPair pair{row == 1 ? 0.25 : 0.5 + step * row, 2 + 7.5 * row + Round};
            if (!TypePair(row, NumberEdit(pair.Level), NumberEdit(pair.Volume), levelUnit, asked, Faults))
                Faults << QStringLiteral("row %1: the pair was refused: %2").arg(row + 1).arg(asked.join(' '));
        }
        Dialogs.Asked.clear();
        if (QAbstractButton* send = SendButton())
            Click(send);
        else
            Faults << QStringLiteral("\"Send\" is disabled with the mode chosen and the table typed");
        if (!Dialogs.Asked.join(' ').contains(QLatin1String("conversion table is not correct")))
            Faults << QStringLiteral("a table whose levels do not rise was not refused; asked: ")
                          + Dialogs.Asked.join(QStringLiteral(" / "));
        if (const std::vector<TChange> changes = Changes(before, SimState()); !changes.empty())
            Faults << QStringLiteral("a table whose levels do not rise changed the device: ") + Describe(changes);
        ++Refusals;

        // Every row typed again, rising, and one more.
        for (int row = 0; row <= rows; ++row) {
            const TPair pair{0.5 + step * row, 2 + 7.5 * row + Round};
            if (TypePair(row < rows ? row : -1, NumberEdit(pair.Level), NumberEdit(pair.Volume), levelUnit, asked,
                         Faults))
                typed.push_back(pair);
            else
                Faults << QStringLiteral("row %1: the pair was refused: %2").arg(row + 1).arg(asked.join(' '));
        }
        if (!SendButton())
            Faults << QStringLiteral("the table typed left \"Send\" disabled");
        Dialogs.Asked.clear();
        if (QAbstractButton* send = SendButton())
            Click(send);
        for (const QString& question : Dialogs.Asked)
            if (question != SendQuestion)
                Faults << QStringLiteral("the mode and the table sent: asked ") + question;
        const TSimState after = SimState();
        if (!after.count(QStringLiteral("P011")) || after.at(QStringLiteral("P011")).Text.toDouble() != Mode)
            Faults << QStringLiteral("the device's generator mode is %1, %2 was chosen")
                          .arg(after.count(QStringLiteral("P011")) ? after.at(QStringLiteral("P011")).Text : QString())
                          .arg(Mode);
        ExpectDeviceTable(typed, levelUnit, QStringLiteral("the table sent"), Faults);
        if (SendButton())
            Faults << QStringLiteral("\"Send\" is enabled after the mode and the table were written");
        Cells += int(typed.size()) * 2;
        // Read back: the table shows the device's.
        ReadBack(Window);
        ExpectTableShowsTheDevice(QStringLiteral("the table read back"), Faults);
        return typed;
    }

    // The fields of the page that shows the widget named, each swept as any field, the generator mode left as it
    // is; after each edit every view of a device value shows the device's.
    void SweepPageInTheMode(const QString& Name, QStringList& Faults)
    {
        if (!ShowPageWith(Name)) {
            Faults << QStringLiteral("no page shows ") + Name;
            return;
        }
        Done.insert(FieldNamed(QStringLiteral("CurrenGeneratorMode_ComboBox")).value_or(TField{}).Key);
        for (;;) {
            const TField* next = nullptr;
            const std::vector<TField> fields = Open() ? FieldsIn(Window) : std::vector<TField>{};
            for (const TField& field : fields)
                if (!Done.count(field.Key) && !Listed(field.Key)) {
                    next = &field;
                    break;
                }
            if (!next)
                break;
            Done.insert(next->Key);
            SweepField(*next, Window);
            ExpectEveryViewShowsTheDevice(QStringLiteral("after \"%1\"").arg(next->Caption), Faults);
            ExpectTableShowsTheDevice(QStringLiteral("after \"%1\"").arg(next->Caption), Faults);
            ExpectLinearisationShown(true, QStringLiteral("after \"%1\"").arg(next->Caption), Faults);
        }
    }

    // The mode swept back to "Level": the switch shows the linearisation the device's table gives.
    void BackToLevel(QStringList& Faults)
    {
        if (!ShowPageWith(QStringLiteral("CurrenGeneratorMode_ComboBox")))
            return;
        const std::optional<TField> mode = FieldNamed(QStringLiteral("CurrenGeneratorMode_ComboBox"));
        if (!mode)
            return;
        TEdit level;
        level.Index = ModeLevel;
        level.Text = static_cast<QComboBox*>(mode->Widget.data())->itemText(ModeLevel);
        Done.erase(mode->Key);
        SweepField(*mode, Window, &level);
        // The device keeps its table, so its linearisation (parameter 20) stays on.
        ExpectLinearisationShown(true, QStringLiteral("back to \"Level\""), Faults);
        ExpectEveryViewShowsTheDevice(QStringLiteral("back to \"Level\""), Faults);
        ExpectTableShowsTheDevice(QStringLiteral("back to \"Level\""), Faults);
    }

    int Cells = 0;
    int Refusals = 0;
};

} // namespace

TEST_P(TM450VolumeModeSweepE2ETest, TheVolumeModesTableAndUnitsReachTheDeviceAndEveryView)
{
    QElapsedTimer clock;
    clock.start();
    const char* locales[] = {"C", "de_DE"};
    QStringList faults;
    for (Round = 0; Round < 2; ++Round) {
        const TScopedUserLocale locale(QLocale(QString::fromLatin1(locales[Round])));
        Done.clear();
        InWindow([&] {
            View = QStringLiteral("Basic");
            ASSERT_NO_FATAL_FAILURE(ChooseVolumeMode(ModeVolume + Round, faults));
            FillTheTable(ModeVolume + Round, faults);
            SweepPageInTheMode(QStringLiteral("OutputsFrame_TM450"), faults);
            SweepPageInTheMode(QStringLiteral("Application_Frame_TM450"), faults);
            BackToLevel(faults);
        });
    }
    std::map<int, std::map<TFieldKind, int>> perKind;
    for (const TSwept& swept : Swept) {
        ++perKind[swept.Round][swept.Kind];
        for (const QString& fault : swept.Faults)
            faults << QStringLiteral("%1 \"%2\" (%3, pass %4): %5")
                          .arg(swept.Page, swept.Caption, ObjectNameOf(swept.Key))
                          .arg(swept.Round + 1)
                          .arg(fault);
    }
    for (const auto& [round, kinds] : perKind) {
        std::cout << "[sweep] tm450 volume modes, pass " << round + 1 << " (" << locales[round] << "):";
        for (const auto& [kind, count] : kinds)
            std::cout << " " << count << " " << KindName(kind);
        std::cout << std::endl;
    }
    for (const QString& excused : Excused)
        std::cout << "[sweep] tm450 volume modes excused: " << excused.toStdString() << std::endl;
    std::cout << "[sweep] tm450 volume modes: " << Cells << " table cells typed and sent, " << Refusals
              << " refusals (" << clock.elapsed() << " ms)" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    EXPECT_GT(Cells, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, TM450VolumeModeSweepE2ETest,
                         ::testing::Values(TFamily{"tm450", "tm450", 0x000451}), FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The Advanced view's parameter list, row by row: each row a user can edit is selected with a click, Enter
// opens its value dialog, a new value within the parameter's limits is typed there and confirmed, and the
// page's "Send" writes the ticked row into the device; its "Get" reads it back. The device must then hold the
// typed value in the row's unit, nothing else on it may have changed, and the row must show what the device
// holds, before the edit and after the read. The rows are taken from the page itself, so that a parameter added
// later is swept too; the rows left out are counted by their reason. Numbers are typed under the C locale, then
// once more under the German one (whole numbers in hexadecimal), and a last pass at the service user's level
// sweeps the rows that only that level can edit.

namespace {

using namespace FieldSweep;

// The rows a user can edit that the sweep leaves alone, by family and number, with the reason. A row listed
// here that the sweep did not meet fails the sweep, so that the list stays true.
const std::map<QString, QString>& RowsLeftOut()
{
    static const std::map<QString, QString> list{
        {QStringLiteral("y310:P49"),
         QStringLiteral("a command, no setting: 1 saves the background echo image, 2 clears it; the device does so "
                        "and puts the parameter back to 0")},
    };
    return list;
}

QString RowKey(const char* Family, int Number)
{
    return QStringLiteral("%1:P%2").arg(QString::fromLatin1(Family)).arg(Number);
}

struct TRowSwept
{
    int Number = 0;
    QString Caption;
    int Round = 0;
    QStringList Faults;
};

class ParameterListSweepE2ETest : public BoundFieldSweepE2ETest
{
protected:
    TParameters_Frame* List() const
    {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Window);
        return window ? window->Parameters_Frm() : nullptr;
    }
    TParameterItem* Parameter(int Number)
    {
        TParameterHolder* holder = Device()->DeviceParameterHolder();
        return holder ? holder->Parameters()->GetItemByPID(Number) : nullptr;
    }
    QTreeWidgetItem* RowOf(int Number)
    {
        TParameters_Frame* list = List();
        return list ? list->RowOf(Parameter(Number)) : nullptr;
    }

    // The Advanced view, and in it the node of the navigation tree whose page shows the list.
    bool ShowList()
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        QToolButton* switchButton = profile ? profile->ProfileModeSwitchButton() : nullptr;
        // The switch names the view it leads to.
        if (switchButton && switchButton->isVisible() && switchButton->text() == QLatin1String("Advanced"))
            Click(switchButton);
        TParameters_Frame* list = List();
        QTreeWidget* tree = Open() ? Window->NavigationTree() : nullptr;
        if (tree && list)
            for (QTreeWidgetItemIterator node(tree); *node && !list->isVisible(); ++node) {
                tree->setCurrentItem(*node);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
            }
        return list && list->isVisible();
    }

    // The service user's level, raised as the user does: Ctrl+Shift+F10 in the Advanced view and the service
    // password typed. The program's own password is none of the test's business: the dialog is given a known one.
    bool RaiseToService()
    {
        Dialogs.AnswerModal([](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TUserSecurityLevelUnlockForm*>(Form);
            EXPECT_NE(dialog, nullptr) << Form->ClassName().toStdString();
            if (!dialog)
                return mrCancel;
            TUserLevelDigests digests = dialog->Digests();
            digests.ServiceEntry = UserLevelDigest(QStringLiteral("serv777"));
            digests.ServiceNumber = UserLevelDigest(QStringLiteral("777"));
            dialog->SetDigests(digests);
            QTest::keyClicks(dialog->PasswordEdit(), QStringLiteral("serv777"));
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return mrNone;
        });
        QTest::keyClick(Window, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(Dialogs.PendingAnswers(), 0) << "no password dialog";
        return Open() && List() && List()->UserSecurityLevel() >= UserLevelService;
    }

    // Why the row is not swept, or empty: what the list and the row tell the user.
    QString LeftOutWhy(int Number, int Round)
    {
        if (Round == ServiceRound && UserRows.count(Number))
            return QStringLiteral("swept at the user's level");
        const TParameterItem* item = Parameter(Number);
        const QTreeWidgetItem* row = RowOf(Number);
        if (!item || !row)
            return QStringLiteral("no row");
        if (row->isHidden())
            return QStringLiteral("not shown in the grouped list (a class without group)");
        if (const auto listed = RowsLeftOut().find(RowKey(GetParam().Name, Number)); listed != RowsLeftOut().end())
            return listed->second;
        if (item->ReadOnlyParameter() || item->ParamGroup() == pt_Info)
            return QStringLiteral("read only");
        if (!item->IsEditableMe(List()->UserSecurityLevel()))
            return QStringLiteral("editable at a higher user level only (service)");
        if (item->ValueType() == t_pvalue_string)
            return QStringLiteral("a text, which the value dialog cannot enter");
        TEdit edit;
        QString why;
        if (!NewRowValue(Number, Round, false, edit, why))
            return why;
        return {};
    }
    // The digits after the decimal separator, as many as the row shows.
    static int Decimals(const TParameterItem* Item)
    {
        return Item->ValueType() == t_pvalue_integer ? 0 : Item->ValueDecimalNum();
    }
    // A whole number is typed in hexadecimal in the second pass, with the dialog's "Hexadecimal" ticked: the
    // number format of the first pass does not change its keys.
    bool Hex(const TParameterItem* Item) const { return Round == 1 && Item->ValueType() == t_pvalue_integer; }
    bool NewRowValue(int Number, int Round, bool Down, TEdit& Edit, QString& Why)
    {
        const TParameterItem* item = Parameter(Number);
        const auto fits = [item](double Value) { return item->ThisValueIsPossibleAssignIn(Single(Value)); };
        std::optional<double> middle;
        if (item->MinValueCheck() && item->MaxValueCheck())
            middle = (double(item->MinValue()) + double(item->MaxValue())) / 2;
        return NewNumber(double(item->Value()), Decimals(item), Hex(item), fits, middle, Round, Down, Edit, Why);
    }

    // The row selected with a click on its value, Enter pressed, the keys typed over the dialog's value and
    // "OK" pressed. False when no value dialog came up; what was wrong on the way in Faults.
    bool EnterInRow(int Number, const TEdit& Edit, QStringList& Faults)
    {
        QTreeWidget* view = List()->ParameterListView();
        QTreeWidgetItem* row = RowOf(Number);
        view->scrollToItem(row);
        const QRect cell = view->visualItemRect(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(view->header()->sectionViewportPosition(1) + 4, cell.center().y()));
        EXPECT_EQ(List()->SelectedRow(), row) << "P" << Number;
        // The service user confirms a calibration parameter's change first.
        if (Parameter(Number)->ParamGroup() == pt_Calibrate
            && List()->UserSecurityLevel() >= TParameters_Frame::ServiceUserLevel)
            Dialogs.AnswerModal([](TCustomForm* Form) {
                auto* yes = Form->findChild<QPushButton*>(QStringLiteral("YesGomb"));
                EXPECT_NE(yes, nullptr) << Form->ClassName().toStdString();
                if (yes)
                    QTest::mouseClick(yes, Qt::LeftButton);
                return mrNone;
            });
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            auto* dialog = dynamic_cast<TParameterEditForm*>(Form);
            EXPECT_NE(dialog, nullptr) << Form->ClassName().toStdString();
            if (!dialog)
                return mrCancel;
            TField value;
            value.Widget = dialog->findChild<TMySpinEdit*>(QStringLiteral("ParameterValueSpinEdit"));
            // It opens on the value the row shows.
            const double given = NumberShown(value), held = double(Parameter(Number)->Value());
            if (std::abs(given - held) > 0.5 * std::pow(10.0, -Decimals(Parameter(Number))) + 1e-6 * std::abs(held))
                Faults << QStringLiteral("the value dialog opens on %1, the row shows %2")
                              .arg(given)
                              .arg(RowOf(Number)->text(1));
            if (Hex(Parameter(Number))) {
                auto* hex = dialog->findChild<QCheckBox*>(QStringLiteral("EditHexadecimalModeCheckBox"));
                EXPECT_TRUE(hex && hex->isVisible()) << "no \"Hexadecimal\" for an integer";
                if (hex) {
                    hex->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(hex, Qt::Key_Space);
                }
            }
            FieldSweep::Enter(value, Edit);
            if (dialog->isVisible())
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ParameterEditBitBtn_OK")),
                                  Qt::LeftButton);
            QApplication::processEvents();
            return mrNone;
        });
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
        if (!shown)
            Dialogs.Clear();
        return shown;
    }
    // The page's popup item, as the user chooses it from the list's context menu.
    void ChooseFromPopup(const char* Item)
    {
        List()->ParameterPopupMenuPopup();
        QAction* action = List()->MenuItem(Item);
        ASSERT_TRUE(action && action->isEnabled()) << Item;
        action->trigger();
        QApplication::processEvents();
    }
    QPushButton* ListButton(QPushButton* Button) const
    {
        return Button && Button->isVisible() && Button->isEnabled() ? Button : nullptr;
    }

    // The edit entered in the row's value dialog and written with the page's "Send": the device's state after
    // it and the questions asked on the way; False when no value dialog came up.
    bool EnterAndSend(int Number, const TEdit& Edit, TSimState& After, QStringList& Asked, QStringList& Faults)
    {
        EXPECT_NO_FATAL_FAILURE(ChooseFromPopup("DeSelectAll1"));
        Dialogs.Asked.clear();
        if (!EnterInRow(Number, Edit, Faults)) {
            Faults << QStringLiteral("Enter brought up no value dialog");
            return false;
        }
        if (!TParameters_Frame::RowTicked(RowOf(Number)))
            Faults << QStringLiteral("the edited row is not ticked for the write");
        if (QPushButton* send = ListButton(List()->ParameterekKuldesGomb()))
            Click(send);
        else
            Faults << QStringLiteral("\"Send\" is disabled after the edit");
        Asked = Dialogs.Asked;
        After = SimState();
        return true;
    }
    // The page's "Get" for the ticked rows; the questions it asked.
    QStringList Get(QStringList& Faults)
    {
        Dialogs.Asked.clear();
        if (QPushButton* get = Open() ? ListButton(List()->ParameterekLekerGomb()) : nullptr)
            Click(get);
        else
            Faults << QStringLiteral("\"Get\" is disabled after the write");
        return Dialogs.Asked;
    }

    // The row shows the number the device holds, in the row's unit.
    void ExpectRowShowsDevice(int Number, const TSimState& Device, const QString& When, QStringList& Faults)
    {
        const QTreeWidgetItem* row = Open() ? RowOf(Number) : nullptr;
        const auto held = Device.find(ParameterKey(Number));
        TField field;
        field.Unit = row ? row->text(2) : QString();
        TEdit shown;
        shown.Decimals = Decimals(Parameter(Number));
        QString why;
        if (!row)
            Faults << When + QStringLiteral(": the row is gone");
        else if (!TryStrToFloat(QString(row->text(1)).remove(UserFormatSettings().ThousandSeparator), shown.Number))
            Faults << When + QStringLiteral(": the row shows \"%1\", no number").arg(row->text(1));
        else if (held != Device.end()) {
            // A damping the device keeps as a step of its list shows as the seconds the step stands for.
            TSimStateValue value = held->second;
            WithSims([&] {
                auto* qel = dynamic_cast<TSimQelDevice*>(Sim);
                const std::map<QString, int> shared = qel ? qel->SharedParameters() : std::map<QString, int>{};
                const auto damping = shared.find(QStringLiteral("Damping"));
                if (damping != shared.end() && damping->second == Number && value.Unit == 0
                    && field.Unit.trimmed() == QLatin1String("sec")) {
                    value = TSimStateValue{QString::number(double(qel->Output().Damping))};
                    field.Unit.clear();
                }
            });
            if (!Holds(value, field, shown, why))
                Faults << When
                              + QStringLiteral(": the row shows %1 %2, the device holds %3")
                                    .arg(row->text(1), field.Unit, Describe(held->second));
        }
    }

    // One row: a new value entered, written with the page's "Send", read back with its "Get", and what the
    // device holds compared.
    void SweepRow(int Number)
    {
        TRowSwept swept{Number, RowOf(Number)->text(0), Round, {}};
        const TSimState before = SimState();
        const QString own = ParameterKey(Number);
        TEdit edit;
        QString why;
        ExpectRowShowsDevice(Number, before, QStringLiteral("before the edit"), swept.Faults);
        NewRowValue(Number, Round, false, edit, why);
        TSimState after;
        QStringList asked;
        if (!EnterAndSend(Number, edit, after, asked, swept.Faults)) {
            SweptRows.push_back(swept);
            return;
        }
        // A number beyond the device's own range (the list knows none), which the device refuses, is tried the
        // other way once the row holds the device's value again.
        if (RefusedAsOutOfRange(asked) && Changes(before, after).empty()) {
            Get(swept.Faults);
            if (NewRowValue(Number, Round, true, edit, why)
                && !EnterAndSend(Number, edit, after, asked, swept.Faults)) {
                SweptRows.push_back(swept);
                return;
            }
        }
        const QString status = Open() && RowOf(Number) ? RowOf(Number)->text(3) : QString();
        asked << Get(swept.Faults);
        for (const QString& question : asked)
            swept.Faults << QStringLiteral("asked: ")
                                + QString(question).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        const std::vector<TChange> byRead = Changes(after, SimState());
        if (!byRead.empty())
            swept.Faults << QStringLiteral("reading it back changed the device: ") + Describe(byRead);

        const std::vector<TChange> changes = Changes(before, after);
        const TChange* mine = nullptr;
        std::vector<TChange> others;
        for (const TChange& change : changes)
            if (change.Name == own)
                mine = &change;
            else if (!RepresentationOnly(change) && !TakenIntoThePVUnit(change, after, own))
                others.push_back(change);
        if (!mine)
            swept.Faults << QStringLiteral("%1 did not change (status \"%2\")").arg(own, status);
        if (!others.empty())
            swept.Faults << QStringLiteral("changed besides %1: %2").arg(own, Describe(others));
        // The typed value in the row's unit, and the row showing the device's value after the read.
        const QTreeWidgetItem* row = Open() ? RowOf(Number) : nullptr;
        TField field;
        field.Kind = fkNumber;
        field.Unit = row ? row->text(2) : QString();
        if (mine && !Holds(mine->After, field, edit, why))
            swept.Faults << why;
        ExpectRowShowsDevice(Number, SimState(), QStringLiteral("after the read"), swept.Faults);
        if (Open() && SendButton())
            swept.Faults << QStringLiteral("the window's \"Send\" is enabled after the read: an edit is left unsent");
        if (qEnvironmentVariableIsSet("TAROX_SWEEP_REPORT"))
            std::cout << GetParam().Name << " | " << swept.Caption.toStdString() << " [" << field.Unit.toStdString()
                      << "] " << edit.Keys.toStdString() << " | " << Describe(changes).toStdString() << " | "
                      << swept.Faults.join(" / ").toStdString() << std::endl;
        SweptRows.push_back(swept);
    }

    // The rows of the list in their order, by parameter number (a read rebuilds the rows).
    std::vector<int> RowNumbers()
    {
        std::vector<int> numbers;
        TParameters_Frame* list = List();
        for (int i = 0; list && i < list->RowCount(); ++i)
            numbers.push_back(list->Row(i)->data(0, TParameters_Frame::rrParamNum).toInt());
        return numbers;
    }

    // Every row of the list, those not swept yet; false when the window closed on the way.
    bool SweepList()
    {
        if (!ShowList() || (Round == ServiceRound && !RaiseToService()))
            return false;
        // The rows the service level brings up (calibration and service parameters) show the list's own values
        // until they are read: "Refresh" reads the normal and the info parameters only. The user reads them all.
        if (Round == ServiceRound) {
            QStringList faults;
            EXPECT_NO_FATAL_FAILURE(ChooseFromPopup("SelectAll1"));
            Get(faults);
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
        // The parameters the list has no row for at the user's level.
        TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        for (int i = 0; i < items->Count(); ++i)
            if (items->GetItem(i)->Used() && !items->GetItem(i)->IsVisibleMe(List()->UserSecurityLevel()))
                LeftOutRows[QStringLiteral("no row at this user level")].insert(items->GetItem(i)->ParameterNumberID());
        for (int number : RowNumbers()) {
            if (!Open() || !List())
                return false;
            if (DoneRows.count(number))
                continue;
            DoneRows.insert(number);
            const QString why = LeftOutWhy(number, Round);
            if (!why.isEmpty())
                LeftOutRows[why].insert(number);
            else
                SweepRow(number);
        }
        return Open();
    }

    // The last pass, at the service user's level, sweeps the rows the user's level does not.
    static constexpr int ServiceRound = 2;
    std::set<int> UserRows;
    std::set<int> DoneRows;
    std::map<QString, std::set<int>> LeftOutRows;
    std::vector<TRowSwept> SweptRows;
};

} // namespace

TEST_P(ParameterListSweepE2ETest, EveryRowReachesTheDeviceAsTypedAndNothingElse)
{
    QElapsedTimer clock;
    clock.start();
    const char* locales[] = {"C", "de_DE", "C"};
    QStringList faults;
    for (Round = 0; Round <= ServiceRound; ++Round) {
        const TScopedUserLocale locale(QLocale(QString::fromLatin1(locales[Round])));
        DoneRows.clear();
        LeftOutRows.clear();
        bool complete = false;
        for (int opening = 0; opening < 4 && !complete; ++opening)
            InWindow([&] { complete = SweepList(); });
        EXPECT_TRUE(complete) << locales[Round];
        std::size_t swept = 0;
        for (const TRowSwept& row : SweptRows)
            if (row.Round == Round) {
                ++swept;
                UserRows.insert(row.Number);
            }
        std::cout << "[sweep] " << GetParam().Name << " parameter list, "
                  << (Round == ServiceRound ? "service user" : locales[Round]) << ": " << swept << " rows swept"
                  << std::endl;
        for (const auto& [why, numbers] : LeftOutRows) {
            QStringList names;
            for (int number : numbers)
                names << QStringLiteral("P%1").arg(number);
            std::cout << "[sweep]   left out " << numbers.size() << ", " << why.toStdString() << ": "
                      << names.join(' ').toStdString() << std::endl;
        }
    }
    std::cout << "[sweep] " << GetParam().Name << " parameter list: " << clock.elapsed() << " ms" << std::endl;
    const QString family = RowKey(GetParam().Name, 0).chopped(1);
    for (const auto& [key, why] : RowsLeftOut())
        if (key.startsWith(family)) {
            EXPECT_TRUE(LeftOutRows[why].count(key.mid(family.size()).toInt()))
                << "listed, not met in the list: " << key.toStdString();
        }
    for (const TRowSwept& row : SweptRows)
        for (const QString& fault : row.Faults)
            faults << QStringLiteral("\"%1\" (pass %2): %3").arg(row.Caption).arg(row.Round + 1).arg(fault);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    EXPECT_FALSE(SweptRows.empty());
}

// The polling address is one value where the device keeps it as a parameter too: an address typed in the identity
// field and then another entered in the address parameter's row of the list are one edit, the later. Both identity
// pages and the row show it, "Send" writes it once, and nothing is left to send.
class AddressRowE2ETest : public ParameterListSweepE2ETest
{
protected:
    // The page that holds the control brought up through the navigation tree, as the user does.
    bool ShowPageOf(QWidget* Control)
    {
        QTreeWidget* tree = Open() ? Window->NavigationTree() : nullptr;
        if (tree)
            for (QTreeWidgetItemIterator node(tree); *node && !Control->isVisible(); ++node) {
                tree->setCurrentItem(*node);
                QApplication::processEvents();
            }
        return Control->isVisible();
    }
};

TEST_P(AddressRowE2ETest, AnAddressEnteredInTheListAfterTheIdentityFieldIsTheOneShownAndSent)
{
    auto* qel = dynamic_cast<THART_QelGeneric*>(Device() ? Device()->DeviceHARTEngine() : nullptr);
    ASSERT_NE(qel, nullptr);
    const int number = qel->SharedParameters().Address;
    ASSERT_GE(number, 0);
    struct TCase
    {
        const char* Name;
        bool RowLast; // the row's edit after the field's, or before it
        int Typed;
        int Entered;
    };
    // The later of the two edits is the address; the device starts at 1.
    const TCase cases[] = {{"an address entered in the row after one typed in the field", true, 5, 9},
                           {"an address typed in the field after one entered in the row", false, 12, 3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int later = c.RowLast ? c.Entered : c.Typed;
        int heard = -1;
        InWindow([&] {
            ASSERT_TRUE(ShowList());
            auto* identity = Window->findChild<QWidget*>(QStringLiteral("AdvancedModeDeviceIdentificationTabSheet"));
            auto* basicFrame = Window->findChild<QWidget*>(QStringLiteral("DevIDAndInfo_Frm"));
            ASSERT_TRUE(identity && basicFrame);
            auto* field = identity->findChild<QSpinBox*>(QStringLiteral("PollingAddress"));
            auto* basic = basicFrame->findChild<QSpinBox*>(QStringLiteral("PollingAddress"));
            ASSERT_TRUE(field && basic);
            const auto typeInField = [&] {
                ASSERT_TRUE(ShowPageOf(field));
                TField typed{field, fkNumber, KeyOf(field), QStringLiteral("Polling Address:")};
                TEdit address;
                address.Number = c.Typed;
                address.Keys = QString::number(c.Typed);
                FieldSweep::Enter(typed, address);
                ASSERT_EQ(field->value(), c.Typed);
            };
            const auto enterInRow = [&] {
                ASSERT_TRUE(ShowList());
                TEdit address;
                address.Number = c.Entered;
                address.Keys = QString::number(c.Entered);
                QStringList faults;
                ASSERT_TRUE(EnterInRow(number, address, faults));
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            };
            if (c.RowLast) {
                ASSERT_NO_FATAL_FAILURE(typeInField());
                ASSERT_NO_FATAL_FAILURE(enterInRow());
            } else {
                ASSERT_NO_FATAL_FAILURE(enterInRow());
                ASSERT_NO_FATAL_FAILURE(typeInField());
            }
            EXPECT_EQ(Parameter(number)->Value(), later);
            EXPECT_EQ(RowOf(number)->text(1).toInt(), later) << RowOf(number)->text(1).toStdString();
            EXPECT_EQ(field->value(), later) << "the Advanced identity page";
            EXPECT_EQ(basic->value(), later) << "the Basic identity page";

            WithSims([&] { Sim->ClearCommandLog(); });
            QAbstractButton* send = SendButton();
            ASSERT_NE(send, nullptr) << "the address waits to be sent";
            Click(send);
            WithSims([&] {
                heard = int(std::count(Sim->CommandLog().begin(), Sim->CommandLog().end(), Word(6)));
                EXPECT_EQ(Sim->PollingAddress(), later);
            });
            EXPECT_EQ(SendButton(), nullptr) << "an edit is left unsent";
            EXPECT_EQ(field->value(), later);
            EXPECT_EQ(basic->value(), later);
            EXPECT_EQ(Parameter(number)->Value(), later);
            EXPECT_EQ(RowOf(number)->text(1).toInt(), later) << RowOf(number)->text(1).toStdString();
        });
        EXPECT_EQ(heard, 1) << "the address written once, by its command";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, AddressRowE2ETest,
                         ::testing::Values(TFamily{"y320", "y320", 0x000320}, TFamily{"yk320", "yk320", 0x000321}),
                         FamilyName);

INSTANTIATE_TEST_SUITE_P(Families, ParameterListSweepE2ETest,
                         ::testing::Values(TFamily{"ln330", "ln330", 0x000331}, TFamily{"lp330", "lp330", 0x000332},
                                           TFamily{"y310", "y310", 0x000310}, TFamily{"y320", "y320", 0x000320},
                                           TFamily{"yk320", "yk320", 0x000321}),
                         FamilyName);

} // namespace BoundFieldSweepE2ETestFile
