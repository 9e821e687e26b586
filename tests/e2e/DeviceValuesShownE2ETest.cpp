// Every family window shows the device's values as the device holds them, also values beyond the limits of
// the fields that show them: a sweep of the number fields of every window (found by walking the window's
// widgets), each given a device value past its limits on the simulated device. The window opened (the read at
// show, or the generic window's page reads) and refreshed shows the device's value in each, marked as outside
// the field's range; leaving the fields untouched, the Advanced page's own write buttons and a "Send" of another
// setting give the device nothing it did not hold. The same holds for the polling address and the final assembly
// number (at the largest value the device can keep, where the field's limits reach it) and for the identification
// texts, which the device holds at their full length with the characters of their encoding, and for the
// drop-down lists, whose device code is one none of their items stands for: such a list shows no item. The count
// of fields and lists swept per window is printed, with every one left out and why.
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "controls/MyPHSpinEdit.h"
#include "controls/MySpinEdit.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/QStringPrinter.h"
#include "support/FieldSweep.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace DeviceValuesShownE2ETestFile {

namespace {

// A family window and its device: the simulator's name of it and a device id.
struct TWindowCase
{
    const char* Family;
    Cardinal DeviceId;
};

std::string CaseName(const ::testing::TestParamInfo<TWindowCase>& Info)
{
    return Info.param.Family;
}

// Where the simulated device keeps a value that a field shows.
struct TDeviceValue
{
    QString Name;
    std::function<double()> Get; // under the host's lock
    std::function<void(double)> Set;
    // The largest value the device can hold, where its field's limits reach it: the field then shows that edge.
    std::optional<double> Largest;
    // Given to the device before the program finds it, and no more (the polling address: the program knows it
    // from finding the device there).
    bool AtDetection = false;
};

// The limits a field checks what the user types against.
struct TLimits
{
    bool CheckMin = false;
    bool CheckMax = false;
    double Min = 0;
    double Max = 0;
    bool Whole = false;
    int Decimals = 0;
    bool Beyond(double Value) const { return (CheckMin && Value < Min) || (CheckMax && Value > Max); }
};

// A swept field: the window's number field, where the device keeps what it shows, and what the device is given.
struct TSweptField
{
    QString Key;
    TDeviceValue Device;
    TLimits Limits;
    double Given = 0;
};

// A swept choice: the window's drop-down list, the device parameter and the place in it of the code it shows,
// and the code outside its list that the device is given.
struct TSweptChoice
{
    QString Key;
    int Parameter = -1;
    FieldSweep::TCodePlace Place;
    double Given = 0;
    TDeviceValue Device;
};

// A value with the code at a place replaced.
double WithCodeAt(double Value, const FieldSweep::TCodePlace& Place, double Code)
{
    const long long whole = std::llround(std::trunc(Value));
    if (Place.Bit >= 0)
        return double(Code != 0 ? whole | (1LL << Place.Bit) : whole & ~(1LL << Place.Bit));
    if (Place.Low == 0 && Place.Digits <= 0)
        return Code;
    long long low = 1;
    for (int i = 0; i < Place.Low; ++i)
        low *= 10;
    long long high = low;
    for (int i = 0; Place.Digits > 0 && i < Place.Digits; ++i)
        high *= 10;
    const long long below = whole % low;
    const long long above = Place.Digits > 0 ? whole / high * high : 0;
    return double(above + std::llround(Code) * low + below);
}

// The largest code a place can hold: 9 for a digit, 99 for two; a whole value or the digits from one up any.
double LargestAt(const FieldSweep::TCodePlace& Place)
{
    return Place.Bit >= 0 ? 1 : Place.Digits == 1 ? 9 : Place.Digits == 2 ? 99 : 250;
}

// The dialogs of the test: while the choices are tried to find where each goes, a question is answered with
// its cancel or no and kept for the report; otherwise as scripted.
class THeldValueDialogs : public TScriptedDialogs
{
public:
    TModalResult MessageDlg(const TMessageDlgRequest& Request) override
    {
        if (!Trying || PendingAnswers() > 0)
            return TScriptedDialogs::MessageDlg(Request);
        Asked << Request.Msg;
        return Request.Buttons.Contains(mbNo) ? mrNo : mrCancel;
    }
    bool Trying = false;
    QStringList Asked;
};

// A text field of the device's identification and the longest text the device keeps there, written with the
// characters its encoding has beyond letters and digits; the second for the refresh.
struct TTextField
{
    const char* Name;  // the field's object name
    const char* Value; // the device's name of it
    int Revision;      // the HART revision from which the device has it
    QString Given[2];
};
const std::vector<TTextField>& TextFields()
{
    static const std::vector<TTextField> fields{
        {"TagEdit", "Tag", 5, {QStringLiteral("A@[\\]^_9"), QStringLiteral("#$%&*+<>")}},
        {"DesctriptorEdit", "Descriptor", 5, {QStringLiteral("LEVEL <>?/#$%&*+"), QStringLiteral("!\"'(),-.:;=@[]^_")}},
        {"MessageEdit", "Message", 5,
         {QStringLiteral("TANK 3 NORTH: KEEP <20%> OF 400L"), QStringLiteral("@[\\]^_ ?!#$%&*+,-./:;<=> 0123456")}},
        {"DeviceLongTagEdit", "Long tag", 6,
         {QStringLiteral("F\u00fcllstand Beh\u00e4lter Nord-\u00d6st 1234"),
          QStringLiteral("\u00e9l\u00e9vation r\u00e9servoir \u00e0 l'est #404")}},
    };
    return fields;
}

// The object names from the window down to the widget.
QString KeyOf(const QWidget* Widget, const QWidget* Root)
{
    QStringList names;
    for (const QWidget* w = Widget; w && w != Root; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

// The field's limits: a spin edit's checked limits, a spin box's range; none for a field without any.
std::optional<TLimits> LimitsOf(const QWidget* Field)
{
    TLimits limits;
    if (auto* edit = dynamic_cast<const TMyBaseSpinEdit*>(Field)) {
        if (!edit->CheckMinValue() && !edit->CheckMaxValue())
            return std::nullopt;
        limits = {edit->CheckMinValue(), edit->CheckMaxValue(), double(edit->MinValue()), double(edit->MaxValue()),
                  edit->ValueType() != vtFloat, edit->ValueType() == vtFloat ? int(edit->Decimal()) : 0};
        return limits;
    }
    if (auto* box = dynamic_cast<const TMyDoubleSpinBox*>(Field))
        return TLimits{true, true, box->FieldMinimum(), box->FieldMaximum(), false, box->decimals()};
    if (auto* box = dynamic_cast<const TMyRangeSpinBox*>(Field))
        return TLimits{true, true, double(box->FieldMinimum()), double(box->FieldMaximum()), true, 0};
    return std::nullopt;
}

// The number the field shows.
double Shown(const QWidget* Field)
{
    if (auto* edit = dynamic_cast<const TMyBaseSpinEdit*>(Field))
        return double(edit->Value());
    if (auto* box = qobject_cast<const QDoubleSpinBox*>(Field))
        return box->value();
    if (auto* box = qobject_cast<const QSpinBox*>(Field))
        return box->value();
    return std::nan("");
}

QString TextOf(const QWidget* Field)
{
    if (auto* edit = dynamic_cast<const TMyBaseSpinEdit*>(Field))
        return edit->text();
    if (auto* box = qobject_cast<const QAbstractSpinBox*>(Field))
        return box->text();
    return QString();
}

// A number as the field keeps it: whole, or with its decimals.
double AsField(double Value, const TLimits& Limits)
{
    const double scale = std::pow(10.0, Limits.Decimals);
    return std::round(Value * scale) / scale;
}

// A value past the field's limits that the device can hold (a single), in the field's form: half as much again
// above its maximum, or below its minimum for a field whose maximum is a big number of its own.
double PastLimits(const TLimits& Limits)
{
    if (Limits.CheckMax && std::abs(Limits.Max) < 1e7)
        return AsField(Limits.Max + std::max(std::abs(Limits.Max) * 0.5, 1.0), Limits);
    return AsField(Limits.Min - std::max(std::abs(Limits.Min) * 0.5, 1.0), Limits);
}

// A value inside the limits that the field does not show now.
double InsideLimits(const TLimits& Limits, double Now)
{
    const double low = Limits.CheckMin ? Limits.Min : 0.0;
    const double high = Limits.CheckMax ? std::min(Limits.Max, low + 1000.0) : low + 1000.0;
    double value = AsField(low + (high - low) / 3.0, Limits);
    if (value == Now)
        value = AsField(low + (high - low) / 2.0, Limits);
    return value;
}

// Fields that show nothing the device reports, with the reason; "family:" in front for one family's window.
QString NotFedFromTheDevice(const char* Family, const QString& Name)
{
    static const std::map<QString, QString> fields = {
        {QStringLiteral("EvSzamSpinEdit"),
         QStringLiteral("the data logger's clock is set from the window; the window reads none of it")},
        {QStringLiteral("InputDistance_SpinEdit"),
         QStringLiteral("shows the distance the device's \"Search\" found; a read does not bring it")},
    };
    for (const QString& key : {QString::fromLatin1(Family) + QLatin1Char(':') + Name, Name})
        if (const auto found = fields.find(key); found != fields.end())
            return found->second;
    return {};
}

// The window's fields a user edits with a number: enabled spin edits and spin boxes.
std::vector<QWidget*> NumberFields(QWidget* Window)
{
    std::vector<QWidget*> fields;
    for (QWidget* widget : Window->findChildren<QWidget*>()) {
        const bool number = dynamic_cast<TMyBaseSpinEdit*>(widget) || dynamic_cast<TMyDoubleSpinBox*>(widget)
                            || dynamic_cast<TMyRangeSpinBox*>(widget);
        if (number && widget->isEnabled())
            fields.push_back(widget);
    }
    return fields;
}

class DeviceValuesShownE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TWindowCase>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        Sim = AddDevice(QString::fromLatin1(GetParam().Family), 1, GetParam().DeviceId);
        ASSERT_NE(Sim, nullptr);
        Qel = dynamic_cast<TSimQelDevice*>(Sim);
        TM450 = dynamic_cast<TSimTM450Device*>(Sim);
        // The TM450 hands its lengths over in millimetres, as it keeps them.
        if (TM450)
            WithSims([&] { TM450->SetLengthUnit(49); });
        // The device answers at the highest polling address its HART revision has (15, or 63 from HART 6 on),
        // which is the edge of the fields that show it.
        Byte address = 0;
        WithSims([&] {
            Sim->SetPollingAddress(Sim->MaxPollingAddress());
            address = Sim->PollingAddress();
        });
        ASSERT_NO_FATAL_FAILURE(Start());
        if (Qel || TM450)
            Net->Factory = CreateMakerFamilyDevice;
        // Found where it answers, as the user's detection of that address finds it.
        Com->SetWaitTimeout(400);
        Net->Detect(address);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        if (auto* y320 = dynamic_cast<TDev_HARTQelY320*>(Net->GetDevice_(0))) {
            y320->Y320Driver()->PrepareIdentBatch();
            Net->StartSingleBatchCommandList(0, sys_stat_GETDevINFO);
            ASSERT_TRUE(WaitIdle());
        }
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    TParameterItems* Items()
    {
        TParameterHolder* holder = Device()->DeviceParameterHolder();
        return holder ? holder->Parameters() : nullptr;
    }

    // The device's programming window, shown modally as the program shows it; Steps run in it once its read at
    // show is over, and the window closes afterwards.
    void InWindow(const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            Window = dynamic_cast<THARTGenericPrgWForm*>(Form);
            EXPECT_NE(Window, nullptr);
            if (!Window)
                return mrCancel;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            return mrCancel;
        });
        Net->ShowDeviceProgAblak(0);
        EXPECT_TRUE(shown);
        Window = nullptr;
    }

    // The value a parameter of the device list is kept in on the simulated device.
    std::optional<TDeviceValue> ParameterValue(int Number)
    {
        const QString name = QStringLiteral("P%1").arg(Number);
        if (Qel) {
            bool has = false;
            WithSims([&] { has = Qel->Parameter(Byte(Number)) != nullptr; });
            if (has)
                return TDeviceValue{name, [this, Number] { return Qel->ParameterValue(Byte(Number)); },
                                    [this, Number](double V) { Qel->SetParameterValue(Byte(Number), V); }};
        }
        if (TM450) {
            // The range and the damping are those of the universal commands.
            if (Number == 16)
                return OutputValue(QStringLiteral("LowerRangeValueSPE"));
            if (Number == 17)
                return OutputValue(QStringLiteral("UpperRangeValueSPE"));
            if (Number == 18)
                return OutputValue(QStringLiteral("DampingSPE"));
            bool has = false;
            WithSims([&] { has = TM450->Settings().count(Number) > 0; });
            if (has)
                return TDeviceValue{name, [this, Number] { return double(TM450->Setting(Number)); },
                                    [this, Number](double V) { TM450->SetSetting(Number, Single(V)); }};
        }
        return std::nullopt;
    }
    // The values of the universal commands the Advanced "Output and PV" page shows, by its fields' names.
    std::optional<TDeviceValue> OutputValue(const QString& FieldName)
    {
        std::map<QString, std::pair<QString, Single TSimHartOutput::*>> fields = {
            {QStringLiteral("UpperRangeValueSPE"), {QStringLiteral("upper range value"), &TSimHartOutput::Upper}},
            {QStringLiteral("LowerRangeValueSPE"), {QStringLiteral("lower range value"), &TSimHartOutput::Lower}},
            {QStringLiteral("DampingSPE"), {QStringLiteral("damping"), &TSimHartOutput::Damping}},
        };
        // The polling address (the Basic page's and the Advanced one's) and the final assembly number, which the
        // device keeps in six and in 24 bits.
        if (FieldName == QLatin1String("PollingAddress"))
            return TDeviceValue{QStringLiteral("polling address"), [this] { return double(Sim->PollingAddress()); },
                                [](double) {}, std::nullopt, true};
        if (FieldName == QLatin1String("DeviceFinalAssemblyNumberSPE"))
            return TDeviceValue{QStringLiteral("final assembly number"),
                                [this] { return double(Sim->Identity().FinalAssembly); },
                                [this](double V) { Sim->Identity().FinalAssembly = Cardinal(V); }, 16777215.0};
        const auto found = fields.find(FieldName);
        if (found == fields.end())
            return std::nullopt;
        Single TSimHartOutput::*member = found->second.second;
        // A TM450 keeps its damping in whole seconds, 1 to 100, the limits of its field.
        if (TM450 && member == &TSimHartOutput::Damping)
            return TDeviceValue{found->second.first, [this] { return double(Sim->Output().Damping); },
                                [this](double V) { Sim->Output().Damping = Single(V); }, 100.0};
        return TDeviceValue{found->second.first, [this, member] { return double(Sim->Output().*member); },
                            [this, member](double V) { Sim->Output().*member = Single(V); }};
    }
    // Everything the device keeps that a field of these windows shows.
    std::map<QString, QString> Store()
    {
        std::map<QString, QString> store;
        const auto number = [](double V) { return QString::number(V, 'g', 9); };
        WithSims([&] {
            if (Qel)
                for (const auto& [n, parameter] : Qel->Parameters())
                    store[QStringLiteral("P%1").arg(n)] = number(Qel->ParameterValue(n));
            if (TM450)
                for (const auto& [n, value] : TM450->Settings())
                    store[QStringLiteral("P%1").arg(n)] = number(value);
            store[QStringLiteral("upper range value")] = number(Sim->Output().Upper);
            store[QStringLiteral("lower range value")] = number(Sim->Output().Lower);
            store[QStringLiteral("damping")] = number(Sim->Output().Damping);
            store[QStringLiteral("polling address")] = number(Sim->PollingAddress());
            store[QStringLiteral("final assembly number")] = number(Sim->Identity().FinalAssembly);
            for (const TTextField& text : TextFields())
                store[QString::fromLatin1(text.Value)] = DeviceText(text);
        });
        return store;
    }
    // The device's text of an identification field (under the host's lock).
    QString DeviceText(const TTextField& Field) const
    {
        const TSimHartIdentity& id = Sim->Identity();
        const QString name = QString::fromLatin1(Field.Value);
        return name == QLatin1String("Tag")          ? id.Tag
               : name == QLatin1String("Descriptor") ? id.Descriptor
               : name == QLatin1String("Message")    ? id.Message
                                                     : id.LongTag;
    }
    void SetDeviceText(const TTextField& Field, const QString& Text)
    {
        TSimHartIdentity& id = Sim->Identity();
        const QString name = QString::fromLatin1(Field.Value);
        (name == QLatin1String("Tag")          ? id.Tag
         : name == QLatin1String("Descriptor") ? id.Descriptor
         : name == QLatin1String("Message")    ? id.Message
                                               : id.LongTag) = Text;
    }
    // The identification texts the device has, with the window's fields that show them (the Basic page's and
    // the Advanced one's).
    std::vector<std::pair<const TTextField*, QLineEdit*>> ShownTexts()
    {
        std::vector<std::pair<const TTextField*, QLineEdit*>> shown;
        int revision = 0;
        WithSims([&] { revision = Sim->Identity().HartRevision; });
        for (const TTextField& text : TextFields())
            if (revision >= text.Revision)
                for (QLineEdit* edit : Window->findChildren<QLineEdit*>(QString::fromLatin1(text.Name)))
                    if (edit->isEnabled())
                        shown.emplace_back(&text, edit);
        return shown;
    }
    // Every text field shows the device's text whole.
    void ExpectTheDevicesTexts(const char* When)
    {
        SCOPED_TRACE(When);
        int count = 0;
        for (const auto& [text, edit] : ShownTexts()) {
            QString device;
            WithSims([&] { device = DeviceText(*text); });
            EXPECT_EQ(edit->text(), device) << KeyOf(edit, Window).toStdString() << " (its limit "
                                            << edit->maxLength() << " characters)";
            ++count;
        }
        std::printf("[ %s ] %s: %d text fields show the device's text\n", GetParam().Family, When, count);
    }

    // The device parameter a field of the first parameter list edits: the user types a value inside its limits
    // and leaves the field, and the window marks the parameter it went into.
    std::optional<int> ParameterTypedInto(QWidget* Field, const TLimits& Limits)
    {
        TParameterItems* items = Items();
        if (!items)
            return std::nullopt;
        std::map<int, bool> before;
        for (int i = 0; i < items->Count(); ++i)
            before[items->GetItem(i)->ParameterNumberID()] = items->GetItem(i)->Checked();
        const double value = InsideLimits(Limits, Shown(Field));
        ShowPageOf(Field);
        TypeOver(Field, FloatToStrF(value, ffFixed, 15, Limits.Decimals, UserFormatSettings()));
        for (int i = 0; i < items->Count(); ++i) {
            TParameterItem* item = items->GetItem(i);
            if (item->Checked() && !before[item->ParameterNumberID()]
                && std::abs(double(item->Value()) - value) <= std::pow(10.0, -Limits.Decimals) / 2 + 1e-6)
                return item->ParameterNumberID();
        }
        return std::nullopt;
    }

    // The window's drop-down lists of device settings: each list a user can open.
    std::vector<QComboBox*> ChoiceFields()
    {
        std::vector<QComboBox*> fields;
        for (QComboBox* combo : Window->findChildren<QComboBox*>())
            if (combo->isEnabled() && combo->count() > 1 && !NotFedFromTheDevice(GetParam().Family, combo->objectName()).contains(QLatin1String("window")))
                fields.push_back(combo);
        return fields;
    }
    QComboBox* ChoiceOf(const QString& Key)
    {
        for (QComboBox* combo : Window->findChildren<QComboBox*>())
            if (KeyOf(combo, Window) == Key)
                return combo;
        return nullptr;
    }
    // Where a list keeps its code on the device: the parameter and the segment its binding names; for a list of
    // the first parameter list's frames, the parameter and the digits that choosing another item changes in
    // the window (the user chooses it with the arrow keys and leaves the list).
    std::optional<TSweptChoice> FindChoice(QComboBox* Combo, QStringList& LeftOut)
    {
        const QString key = KeyOf(Combo, Window);
        FieldSweep::TField field;
        field.Widget = Combo;
        field.Kind = FieldSweep::fkChoice;
        TSweptChoice choice;
        choice.Key = key;
        std::set<double> codes;
        QString why;
        for (int i = 0; i < Combo->count(); ++i)
            if (const std::optional<double> code = FieldSweep::ChoiceCode(field, i, why))
                codes.insert(*code);
        if (const TBaseParamItem* item = FieldSweep::BoundItemOf(Combo)) {
            choice.Parameter = item->ParameterNumberID();
            choice.Place = *FieldSweep::BoundPlace(Combo);
        } else {
            TParameterItems* items = Items();
            if (!items) {
                LeftOut << key + QStringLiteral(": no parameter list");
                return std::nullopt;
            }
            std::map<int, std::pair<bool, double>> before;
            for (int i = 0; i < items->Count(); ++i)
                before[items->GetItem(i)->ParameterNumberID()] = {items->GetItem(i)->Checked(),
                                                                  double(items->GetItem(i)->Value())};
            FieldSweep::TEdit edit;
            edit.Index = Combo->currentIndex() + 1 < Combo->count() ? Combo->currentIndex() + 1 : 0;
            edit.Text = Combo->itemText(edit.Index);
            ShowPageOf(Combo);
            Dialogs.Trying = true;
            FieldSweep::Enter(field, edit);
            Dialogs.Trying = false;
            for (int i = 0; i < items->Count() && choice.Parameter < 0; ++i) {
                TParameterItem* item = items->GetItem(i);
                const auto& [checked, value] = before[item->ParameterNumberID()];
                if (!item->Checked() || checked || double(item->Value()) == value)
                    continue;
                const TSimStateValue was{QString::number(value, 'g', 12)}, now{QString::number(double(item->Value()), 'g', 12)};
                if (FieldSweep::HoldsChosen(&was, now, field, edit, why, &choice.Place))
                    choice.Parameter = item->ParameterNumberID();
            }
            if (choice.Parameter < 0) {
                LeftOut << key + QStringLiteral(": keeps no device setting (choosing another item changes none)");
                return std::nullopt;
            }
        }
        const std::optional<TDeviceValue> device = ParameterValue(choice.Parameter);
        if (!device) {
            LeftOut << key + QStringLiteral(": the device keeps no parameter %1").arg(choice.Parameter);
            return std::nullopt;
        }
        choice.Device = *device;
        for (double code = LargestAt(choice.Place); code >= 0; --code)
            if (!codes.count(code)) {
                choice.Given = code;
                return choice;
            }
        LeftOut << key + QStringLiteral(": every code its place holds is in its list");
        return std::nullopt;
    }
    std::vector<TSweptChoice> FindChoices(QStringList& LeftOut)
    {
        std::vector<TSweptChoice> found;
        std::vector<QPointer<QComboBox>> combos;
        for (QComboBox* combo : ChoiceFields())
            combos.emplace_back(combo);
        for (const QPointer<QComboBox>& combo : combos)
            if (combo && combo->isEnabled())
                if (std::optional<TSweptChoice> choice = FindChoice(combo, LeftOut))
                    found.push_back(*choice);
        return found;
    }
    // Every swept list shows its device code as unknown: no item, where the device holds a code none stands for.
    void ExpectTheChoicesUnknown(const std::vector<TSweptChoice>& Choices, const char* When)
    {
        SCOPED_TRACE(When);
        for (const TSweptChoice& choice : Choices) {
            QComboBox* combo = ChoiceOf(choice.Key);
            ASSERT_NE(combo, nullptr) << choice.Key.toStdString();
            double device = 0;
            WithSims([&] { device = choice.Device.Get(); });
            EXPECT_EQ(combo->currentIndex(), -1)
                << choice.Key.toStdString() << " shows \"" << combo->currentText().toStdString()
                << "\", the device holds the code " << choice.Given << " (P" << choice.Parameter << " = " << device
                << ", " << choice.Place.Describe().toStdString() << "), which no item of the list stands for";
        }
        std::printf("[ %s ] %s: %d lists show a code outside them as unknown\n", GetParam().Family, When,
                    int(Choices.size()));
    }

    // The fields of the window that show a device value and have limits, with where the device keeps each; a
    // field found but not swept is named in LeftOut with the reason.
    std::vector<TSweptField> FindFields(QStringList& LeftOut)
    {
        std::vector<TSweptField> swept;
        for (QWidget* field : NumberFields(Window)) {
            const QString key = KeyOf(field, Window);
            if (const QString reason = NotFedFromTheDevice(GetParam().Family, field->objectName()); !reason.isEmpty()) {
                LeftOut << key + QStringLiteral(": ") + reason;
                continue;
            }
            if (auto* bound = dynamic_cast<TMyPHSpinEditCustom*>(field)) {
                if (std::optional<TSweptField> found = BoundField(bound, key, LeftOut))
                    swept.push_back(*found);
                continue;
            }
            const std::optional<TLimits> limits = LimitsOf(field);
            if (!limits) {
                LeftOut << key + QStringLiteral(": no limits to cut a value to");
                continue;
            }
            std::optional<TDeviceValue> device = OutputValue(field->objectName());
            if (!device) {
                if (std::optional<int> number = ParameterTypedInto(field, *limits))
                    device = ParameterValue(*number);
            }
            if (!device) {
                LeftOut << key + QStringLiteral(": keeps no device setting (a value typed goes into none)");
                continue;
            }
            swept.push_back({key, *device, *limits});
        }
        return swept;
    }
    // A field bound to the second parameter model: its item's limits.
    std::optional<TSweptField> BoundField(TMyPHSpinEditCustom* Field, const QString& Key, QStringList& LeftOut)
    {
        TBaseParamItem* item = Field->ParameterItem();
        TCompPHSettings* settings = Field->CPHSettings();
        if (!item || !settings || settings->ParameterDigit() != 0) {
            LeftOut << Key + QStringLiteral(": a digit of a parameter, not a number of its own");
            return std::nullopt;
        }
        std::optional<TDeviceValue> device = ParameterValue(item->ParameterNumberID());
        if (!device) {
            LeftOut << Key + QStringLiteral(": the device keeps no parameter %1").arg(item->ParameterNumberID());
            return std::nullopt;
        }
        // The first of these numbers the item refuses.
        const bool whole = item->ParameterType() != ParameterHolderV3::pvt_Float;
        const bool byte = item->ParameterType() == ParameterHolderV3::pvt_Byte;
        for (double candidate : {1e6, 99999.0, 65535.0, 9999.0, 999.0, 255.0, 200.0, 100.0, -1.0, -100.0}) {
            if (byte && (candidate < 0 || candidate > 255))
                continue;
            if (!item->NewValueIsPossibleAssignIn(candidate)) {
                TLimits limits;
                limits.Whole = whole;
                limits.Decimals = whole ? 0 : 3;
                TSweptField swept{Key, *device, limits, candidate};
                return swept;
            }
        }
        LeftOut << Key + QStringLiteral(": its parameter takes every value the device can hold");
        return std::nullopt;
    }

    // Brings the page that holds the control to the front of every page stack above it.
    static void ShowPageOf(QWidget* Control)
    {
        for (QWidget* page = Control; page && page->parentWidget(); page = page->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(page);
                else
                    stack->setCurrentWidget(page);
            }
        QApplication::processEvents();
    }
    QWidget* FieldOf(const QString& Key)
    {
        for (QWidget* field : NumberFields(Window))
            if (KeyOf(field, Window) == Key)
                return field;
        return nullptr;
    }
    // The window reads the device's settings at show and by its "Refresh".
    bool HasRefresh() const
    {
        return Window->findChild<QAbstractButton*>(QStringLiteral("DownloadDeviceSettingsFromDeviceGomb")) != nullptr;
    }
    // A window without a read at show of its own (the generic one) reads its pages by their "Read" buttons;
    // every window reads its identification texts and final assembly number by theirs.
    void ReadThePagesNotReadAtShow()
    {
        if (!HasRefresh())
            ASSERT_NO_FATAL_FAILURE(Click("ReadOutputGomb"));
        for (const char* name :
             {"ReadTagAndDescriptorGomb", "ReadMessageGomb", "ReadDevLongTagGomb", "ReadDevFinalAssemblyNumberGomb"})
            for (QAbstractButton* button : Window->findChildren<QAbstractButton*>(QString::fromLatin1(name))) {
                ShowPageOf(button);
                if (!button->isEnabled())
                    continue;
                button->click();
                EXPECT_TRUE(WaitIdle()) << name;
                QApplication::processEvents();
            }
    }
    void Click(const char* Name)
    {
        auto* button = Window->findChild<QAbstractButton*>(QString::fromLatin1(Name));
        ASSERT_NE(button, nullptr) << Name;
        ShowPageOf(button);
        if (!button->isEnabled())
            return;
        button->click();
        EXPECT_TRUE(WaitIdle()) << Name;
        QApplication::processEvents();
    }

    // Every swept field shows what the device holds.
    void ExpectTheDevicesValues(const std::vector<TSweptField>& Fields, const char* When)
    {
        SCOPED_TRACE(When);
        int beyond = 0;
        for (const TSweptField& swept : Fields) {
            QWidget* field = FieldOf(swept.Key);
            ASSERT_NE(field, nullptr) << swept.Key.toStdString();
            double device = 0;
            WithSims([&] { device = swept.Device.Get(); });
            const double tolerance = std::pow(10.0, -swept.Limits.Decimals) / 2 + std::abs(device) * 1e-7;
            EXPECT_NEAR(Shown(field), device, tolerance)
                << swept.Key.toStdString() << " shows " << TextOf(field).toStdString() << ", the device holds "
                << swept.Device.Name.toStdString() << " = " << device;
            // A field bound to the second parameter model: its item's limits (the window's own items).
            auto* bound = dynamic_cast<TMyPHSpinEditCustom*>(field);
            TBaseParamItem* item = bound ? bound->ParameterItem() : nullptr;
            if (item ? !item->NewValueIsPossibleAssignIn(device) : LimitsOf(field) && LimitsOf(field)->Beyond(device))
                ++beyond;
        }
        std::printf("[ %s ] %s: %d fields show the device's value, %d of them beyond their limits\n",
                    GetParam().Family, When, int(Fields.size()), beyond);
    }

    TSimHartDevice* Sim = nullptr;
    TSimQelDevice* Qel = nullptr;
    TSimTM450Device* TM450 = nullptr;
    THARTGenericPrgWForm* Window = nullptr;
    THeldValueDialogs Dialogs;
};

} // namespace

TEST_P(DeviceValuesShownE2ETest, EveryFieldShowsTheDevicesValueBeyondItsLimitsAndNothingCutGoesBack)
{
    // The fields, found in a window opened on the device as it is: where the device keeps what each shows.
    std::vector<TSweptField> fields;
    std::vector<TSweptChoice> choices;
    QStringList leftOut;
    InWindow([&] {
        fields = FindFields(leftOut);
        choices = FindChoices(leftOut);
        // The values typed to find them go unsent.
        if (TParameterItems* items = Items())
            items->AllValuesChangedOKAndClearCheckedState();
        Window->ClearSettingsChanged();
        if (Window->IsSettingsChanged())
            Dialogs.AnswerMessage(mrNo);
    });
    ASSERT_FALSE(fields.empty());

    std::printf("[ %s ] %d fields and %d lists swept, %d left out:\n", GetParam().Family, int(fields.size()),
                int(choices.size()), int(leftOut.size()));
    for (const QString& question : Dialogs.Asked)
        std::printf("    asked while a list was tried: %s\n", qPrintable(QString(question).replace("\r\n", " ")));
    for (const QString& line : leftOut)
        std::printf("    %s\n", qPrintable(line));
    ASSERT_FALSE(fields.empty());

    // The device holds a value past each field's limits, or the largest it can hold where the field's limits
    // reach that; and the longest texts it keeps, with the characters of their encoding.
    WithSims([&] {
        for (TSweptField& swept : fields) {
            if (swept.Given == 0)
                swept.Given = PastLimits(swept.Limits);
            if (swept.Device.Largest && swept.Limits.CheckMax)
                swept.Given = std::min(*swept.Device.Largest,
                                       AsField(swept.Limits.Max + std::max(std::abs(swept.Limits.Max) * 0.5, 1.0),
                                               swept.Limits));
            if (swept.Device.AtDetection)
                swept.Given = swept.Device.Get();
            swept.Device.Set(swept.Given);
        }
        for (const TTextField& text : TextFields())
            SetDeviceText(text, text.Given[0]);
        for (TSweptChoice& choice : choices)
            choice.Device.Set(WithCodeAt(choice.Device.Get(), choice.Place, choice.Given));
    });
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ReadThePagesNotReadAtShow());
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesValues(fields, "read at show"));
        ExpectTheDevicesTexts("read at show");
        ASSERT_NO_FATAL_FAILURE(ExpectTheChoicesUnknown(choices, "read at show"));

        // Other values past the limits (the next below the largest, where that is what it holds), brought by the
        // window's Refresh and the Advanced page's Read.
        WithSims([&] {
            for (TSweptField& swept : fields)
                swept.Device.Set(swept.Device.Largest && swept.Given == *swept.Device.Largest
                                     ? swept.Given - 1
                                     : AsField(swept.Given * 1.25, swept.Limits));
            for (const TTextField& text : TextFields())
                SetDeviceText(text, text.Given[1]);
        });
        if (HasRefresh())
            ASSERT_NO_FATAL_FAILURE(Click("DownloadDeviceSettingsFromDeviceGomb"));
        ASSERT_NO_FATAL_FAILURE(Click("ReadOutputGomb"));
        ASSERT_NO_FATAL_FAILURE(ReadThePagesNotReadAtShow());
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesValues(fields, "refreshed"));
        ExpectTheDevicesTexts("refreshed");
        ASSERT_NO_FATAL_FAILURE(ExpectTheChoicesUnknown(choices, "refreshed"));

        // The user goes through the fields and changes nothing; the Advanced page's writes write what the device
        // holds.
        std::map<QString, QString> before = Store();
        for (const auto& [text, edit] : ShownTexts()) {
            ShowPageOf(edit);
            edit->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClick(edit, Qt::Key_Tab);
            QApplication::processEvents();
        }
        for (const TSweptChoice& choice : choices) {
            QComboBox* combo = ChoiceOf(choice.Key);
            ShowPageOf(combo);
            combo->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClick(combo, Qt::Key_Tab);
            QApplication::processEvents();
        }
        for (const TSweptField& swept : fields) {
            QWidget* field = FieldOf(swept.Key);
            ShowPageOf(field);
            field->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClick(field, Qt::Key_Tab);
            QApplication::processEvents();
        }
        EXPECT_FALSE(Window->IsSettingsChanged());
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesValues(fields, "left untouched"));
        ExpectTheDevicesTexts("left untouched");
        ASSERT_NO_FATAL_FAILURE(ExpectTheChoicesUnknown(choices, "left untouched"));
        auto* send = Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"));
        ASSERT_NE(send, nullptr);
        EXPECT_FALSE(send->isEnabled()) << "nothing to send";
        ASSERT_NO_FATAL_FAILURE(Click("WriteDampingGomb"));
        ASSERT_NO_FATAL_FAILURE(Click("WriteRangeGomb"));
        EXPECT_EQ(Store(), before) << "the Advanced page's writes changed the device";

        // Other settings edited and sent, the tag (which goes with the descriptor and the date) and the message:
        // nothing the other fields show goes with them.
        if (!HasRefresh())
            return;
        auto* tag = Window->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
        auto* message = Window->findChild<QLineEdit*>(QStringLiteral("MessageEdit"));
        if (!tag || !message)
            return;
        for (QLineEdit* edit : {tag, message}) {
            ShowPageOf(edit);
            TypeOver(edit, QStringLiteral("HELD"));
        }
        EXPECT_TRUE(send->isEnabled());
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click("MentesGomb"));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_FALSE(Window->IsSettingsChanged());
        before[QStringLiteral("Tag")] = before[QStringLiteral("Message")] = QStringLiteral("HELD");
        EXPECT_EQ(Store(), before) << "Send changed the device";
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesValues(fields, "sent"));
        ASSERT_NO_FATAL_FAILURE(ExpectTheChoicesUnknown(choices, "sent"));
    });
}

INSTANTIATE_TEST_SUITE_P(Families, DeviceValuesShownE2ETest,
                         ::testing::Values(TWindowCase{"hart7", 0x00A001}, TWindowCase{"ln330", 0x000331},
                                           TWindowCase{"lp330", 0x000332}, TWindowCase{"y310", 0x000310},
                                           TWindowCase{"tm450", 0x000451}, TWindowCase{"y320", 0x000320},
                                           TWindowCase{"yk320", 0x000321}),
                         CaseName);

} // namespace DeviceValuesShownE2ETestFile
