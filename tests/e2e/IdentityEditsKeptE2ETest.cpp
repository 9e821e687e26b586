// The identity a user types into a programming window and has not sent yet (tag, descriptor, date, message,
// polling address, final assembly number and, from HART 7 on, long tag), against the simulated devices: the
// generic window of a HART 5 and of a HART 7 device, the LN330's window (its Basic identity page) and the
// TM450's. Whatever the user does next, each edit stays as typed, shown and marked to be sent, unless the action
// is the device's confirmed write of that very field or a read the user asked for of it (its own "Read" or
// "Refresh", or a refresh of every setting answered Yes); the next "Send" writes what stays and changes nothing
// else in the device.
#include "NetworkE2ESupport.h"

#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"

#include "controls/MySpinEdit.h"
#include "foundation/DeviceIdentData.h"
#include "platform/DateUtils.h"
#include "drivers/DevQelTM450.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <set>
#include <vector>

namespace IdentityEditsKeptE2ETestFile {

namespace {

enum TIdField { idTag, idDescriptor, idDate, idMessage, idAddress, idFinalAssembly, idLongTag };

struct TFieldInfo
{
    const char* Key;           // the simulated device's name of the value
    const char* Widget;        // the field's name in the windows
    TPrgWinIdentityField Mark; // the window's mark of the field waiting to be sent
};

const TFieldInfo Fields[] = {
    {"Tag", "TagEdit", pwf_Tag},
    {"Descriptor", "DesctriptorEdit", pwf_Descriptor},
    {"Date", "DateTimePicker", pwf_Date},
    {"Message", "MessageEdit", pwf_Message},
    {"Polling address", "PollingAddress", pwf_PollingAddress},
    {"Final assembly number", "DeviceFinalAssemblyNumberSPE", pwf_FinalAssemblyNumber},
    {"Long tag", "DeviceLongTagEdit", pwf_Tag},
};

const std::set<TIdField> TagGroup{idTag, idDescriptor, idDate};
const std::set<TIdField> AllFields{idTag, idDescriptor, idDate, idMessage, idAddress, idFinalAssembly, idLongTag};

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");
const QString Protected = QStringLiteral(
    "The device is password protected!\r\nThe entered password is wrong, enter the correct password and try again!");

class IdentityEditsKeptE2ETest;
using TAction = void (*)(IdentityEditsKeptE2ETest& T);

struct TKeptCase
{
    const char* Name;
    const char* Family; // "hart5", "hart7", "ln330", "tm450"
    TAction Action;
    std::set<TIdField> Replaced = {}; // the fields whose edit the action's read replaces with the device's value
    std::set<TIdField> Written = {};  // the fields whose edit the action writes
};

void PrintTo(const TKeptCase& Case, std::ostream* Out)
{
    *Out << Case.Family << "_" << Case.Name;
}

class IdentityEditsKeptE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TKeptCase>
{
public:
    // For the actions of the table.
    using TNetworkE2ETest::ClearCommandLogs;
    using TNetworkE2ETest::CommandsOf;
    using TNetworkE2ETest::Net;
    using TNetworkE2ETest::TypeOver;
    using TNetworkE2ETest::WaitFor;
    using TNetworkE2ETest::WaitIdle;
    using TNetworkE2ETest::WithSims;

    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        const QString family = QString::fromLatin1(GetParam().Family);
        Sim = AddDevice(family, 1, 0x00A001);
        ASSERT_NE(Sim, nullptr);
        WithSims([&] {
            TSimHartIdentity& id = Sim->Identity();
            id.Tag = QStringLiteral("TANK1");
            id.Descriptor = QStringLiteral("FIRST TANK");
            id.Message = QStringLiteral("HELLO FROM THE FIELD");
            id.LongTag = QStringLiteral("LONG TAG OF TANK ONE");
            id.FinalAssembly = 4242;
            id.Day = 24;
            id.Month = 12;
            id.Year = 120;
            if (auto* maker = dynamic_cast<TSimQelDevice*>(Sim)) {
                // A linearisation table to edit and send.
                maker->SetParameterValue(47, 1);
                maker->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}};
            }
        });
        ASSERT_NO_FATAL_FAILURE(Start());
        if (!Generic())
            Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    bool Generic() const { return QLatin1String(GetParam().Family).startsWith(QLatin1String("hart")); }
    bool HasLongTag() const { return QLatin1String(GetParam().Family) == QLatin1String("hart7"); }
    std::set<TIdField> Edited() const
    {
        std::set<TIdField> edited = AllFields;
        if (!HasLongTag())
            edited.erase(idLongTag);
        return edited;
    }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    THARTGenericProfilePrgWForm* Profile() const { return dynamic_cast<THARTGenericProfilePrgWForm*>(Window); }
    TDevIDAndInfo_Frame* Frame() const
    {
        return Window ? Window->findChild<TDevIDAndInfo_Frame*>(QStringLiteral("DevIDAndInfo_Frm")) : nullptr;
    }

    TSimState SimState()
    {
        TSimState state;
        WithSims([&] { state = Sim->State(); });
        return state;
    }
    QString SimValue(TIdField Field) { return SimState()[QString::fromLatin1(Fields[Field].Key)].Text.trimmed(); }

    // The window's Basic (true) or Advanced view, switched as the user switches; the generic window has one.
    void View(bool Basic)
    {
        THARTGenericProfilePrgWForm* profile = Profile();
        if (!profile || profile->BasicAdvancedMode() == Basic)
            return;
        ASSERT_NO_FATAL_FAILURE(Click(profile->ProfileModeSwitchButton()));
        ASSERT_EQ(profile->BasicAdvancedMode(), Basic);
    }
    // The field the user types into: the Basic identity page's where the window has one and the field is on it,
    // else the Advanced identity page's.
    QWidget* Field(TIdField Which)
    {
        const QString name = QString::fromLatin1(Fields[Which].Widget);
        QWidget* advanced = nullptr;
        for (QWidget* widget : Window->findChildren<QWidget*>(name)) {
            if (Frame() && Frame()->isAncestorOf(widget))
                return widget;
            advanced = widget;
        }
        EXPECT_NE(advanced, nullptr) << Fields[Which].Key;
        return advanced;
    }
    void ShowFieldsPage(QWidget* Field)
    {
        ASSERT_NO_FATAL_FAILURE(View(Frame() && Frame()->isAncestorOf(Field)));
        ShowPageOf(Field);
        QApplication::processEvents();
    }
    // A button of the window: the Basic identity page's (true) or another one.
    QAbstractButton* Button(const char* Name, bool OnBasicPage = false)
    {
        for (QAbstractButton* button : Window->findChildren<QAbstractButton*>(QString::fromLatin1(Name)))
            if ((Frame() && Frame()->isAncestorOf(button)) == OnBasicPage)
                return button;
        ADD_FAILURE() << Name;
        return nullptr;
    }
    // A click on the button as the user clicks it, on its page, then the exchange it started to its end.
    void Click(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        if (Frame() && Frame()->isAncestorOf(Button))
            ASSERT_NO_FATAL_FAILURE(View(true));
        ShowPageOf(Button);
        QApplication::processEvents();
        ASSERT_TRUE(Button->isVisible() && Button->isEnabled()) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    void Click(const char* Name, bool OnBasicPage = false)
    {
        ASSERT_NO_FATAL_FAILURE(Click(Button(Name, OnBasicPage)));
    }
    // Types into a number field of the window, on its page.
    void TypeNumber(const char* Name, const QString& Keys)
    {
        QWidget* field = Window->findChild<QWidget*>(QString::fromLatin1(Name));
        ASSERT_NE(field, nullptr) << Name;
        ShowPageOf(field);
        TypeOver(field, Keys);
    }

    // The user types a new value into every identity field.
    void TypeEdits()
    {
        for (TIdField f : Edited()) {
            QWidget* field = Field(f);
            ASSERT_NE(field, nullptr);
            ASSERT_NO_FATAL_FAILURE(ShowFieldsPage(field));
            switch (f) {
            case idTag: TypeOver(field, QStringLiteral("NEWTAG")); break;
            case idDescriptor: TypeOver(field, QStringLiteral("NEW DESCRIPTOR")); break;
            case idMessage: TypeOver(field, QStringLiteral("A NEW MESSAGE")); break;
            case idLongTag: TypeOver(field, QStringLiteral("A NEW LONG TAG")); break;
            case idAddress: TypeOver(field, QStringLiteral("5")); break;
            case idFinalAssembly: TypeOver(field, QStringLiteral("123456")); break;
            case idDate: {
                // One day, month or year back, whichever the date's first part is.
                auto* picker = static_cast<QDateTimeEdit*>(field);
                picker->window()->activateWindow();
                picker->setFocus(Qt::TabFocusReason);
                QTest::keyClick(picker, Qt::Key_Home);
                QTest::keyClick(picker, Qt::Key_Down);
                QTest::keyClick(picker, Qt::Key_Tab);
                QApplication::processEvents();
                Typed[f] = QStringLiteral("%1-%2-%3")
                               .arg(picker->date().year())
                               .arg(picker->date().month())
                               .arg(picker->date().day());
                continue;
            }
            }
            Typed[f] = Shown(f);
        }
        for (TIdField f : Edited())
            ASSERT_NE(Typed[f], Before[f]) << Fields[f].Key;
    }
    // What the field shows, as the device's state names it.
    QString Shown(TIdField Which)
    {
        QWidget* field = Field(Which);
        if (auto* line = qobject_cast<QLineEdit*>(field))
            return line->text().trimmed();
        if (auto* picker = qobject_cast<QDateTimeEdit*>(field))
            return QStringLiteral("%1-%2-%3")
                .arg(picker->date().year())
                .arg(picker->date().month())
                .arg(picker->date().day());
        if (auto* spin = qobject_cast<QSpinBox*>(field))
            return QString::number(spin->value());
        return QString();
    }
    QAbstractButton* SendButton() { return Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")); }
    // The device's value as the program holds it.
    QString ProgramValue(TIdField Which)
    {
        THART_Generic* driver = Device()->DeviceHARTEngine();
        switch (Which) {
        case idTag: return driver->Tag().trimmed();
        case idDescriptor: return driver->Descriptor().trimmed();
        case idMessage: return driver->Message().trimmed();
        case idLongTag: return driver->DeviceIdentData()->LongTag().trimmed();
        case idAddress: return QString::number(driver->DeviceIdentData()->ShortAddress());
        case idFinalAssembly: return QString::number(driver->FinalAssemblyNumber());
        case idDate: {
            const QDate date = DateTimeToQDateTime(driver->Date()).date();
            return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
        }
        }
        return QString();
    }

    // The device's password dialogs, answered by typing.
    void AnswerNewPassword(const QString& Typed)
    {
        Dialogs.AnswerModal([Typed](TCustomForm* Shown) {
            auto* dialog = dynamic_cast<TSetDeviceSecurityPSW*>(Shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            QTest::keyClicks(dialog->PasswordEdit1(), Typed);
            QTest::keyClicks(dialog->PasswordEdit2(), Typed);
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return dialog->ModalResult();
        });
    }
    void AnswerPassword(const QString& Typed)
    {
        Dialogs.AnswerModal([Typed](TCustomForm* Shown) {
            auto* dialog = dynamic_cast<TOpenDevicePasswordForm*>(Shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            QTest::keyClicks(dialog->PasswordEdit(), Typed);
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return dialog->ModalResult();
        });
    }

    TSimHartDevice* Sim = nullptr;
    THARTGenericPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    std::map<TIdField, QString> Before;
    std::map<TIdField, QString> Typed;
};

// ---------------------------------------------------------------------------------------------------------
// The actions

void TagRead(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadTagAndDescriptorGomb"));
}
void MessageRead(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadMessageGomb"));
}
void FinalAssemblyNumberRead(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadDevFinalAssemblyNumberGomb"));
}
void LongTagRead(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadDevLongTagGomb"));
}
void TagRefreshOnTheBasicPage(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadTagAndDescriptorGomb", true));
}
void MessageRefreshOnTheBasicPage(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadMessageGomb", true));
}
void TagWrite(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("WriteTagAndDescriptorGomb"));
}
void MessageWrite(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("WriteMessageGomb"));
}
void FinalAssemblyNumberWrite(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("WriteDevFinalAssemblyNumberGomb"));
}
void PollingAddressWrite(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("WritePollingAddressGomb"));
}
void LongTagWrite(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("WriteDevLongTagGomb"));
}
void SensorAndOutputInfoRead(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadSensorInfoGomb"));
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadOutputGomb"));
}
void RangeWrite(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("ReadOutputGomb"));
    ASSERT_NO_FATAL_FAILURE(T.TypeNumber("UpperRangeValueSPE", QStringLiteral("3.5")));
    ASSERT_NO_FATAL_FAILURE(T.Click("WriteRangeGomb"));
    EXPECT_EQ(T.Window->OutcomeLine()->text(), "The range was written to the device.");
}
void DampingWrite(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.TypeNumber("DampingSPE", QStringLiteral("4")));
    ASSERT_NO_FATAL_FAILURE(T.Click("WriteDampingGomb"));
    EXPECT_EQ(T.Window->OutcomeLine()->text(), "The damping was written to the device.");
}
void LoopCurrentFixedAndReleased(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.TypeNumber("FixCurrentSPE", QStringLiteral("12")));
    ASSERT_NO_FATAL_FAILURE(T.Click("SetFixCurrentGomb"));
    EXPECT_EQ(T.Window->OutcomeLine()->text(), "The loop current is fixed at 12.000 mA.");
    ASSERT_NO_FATAL_FAILURE(T.Click("ClearFixCurrentGomb"));
}
void SpanSet(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.Click("PVRangeSetSpanGomb"));
}
// The device refuses every write (write protected): each field's "Write" is told, and writes nothing.
void WritesTheDeviceRefuses(IdentityEditsKeptE2ETest& T)
{
    T.WithSims([&] { T.Sim->SetWriteProtected(true); });
    for (const char* write : {"WriteTagAndDescriptorGomb", "WriteMessageGomb", "WriteDevFinalAssemblyNumberGomb",
                              "WritePollingAddressGomb"}) {
        T.Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(T.Click(write));
    }
    EXPECT_EQ(T.Dialogs.MessageTexts(), QStringList(4, Protected));
    T.WithSims([&] { T.Sim->SetWriteProtected(false); });
}
// "Refresh" answered Answer: the window asks first, naming the identity fields whose edits the read would drop.
void RefreshAsked(IdentityEditsKeptE2ETest& T, TModalResult Answer)
{
    T.Dialogs.AnswerMessage(Answer);
    ASSERT_NO_FATAL_FAILURE(T.Click(T.Profile()->DownloadDeviceSettingsFromDeviceGomb()));
    ASSERT_EQ(T.Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(T.Dialogs.MessageTexts()[0].startsWith("These fields have changes that were not sent to the device:"))
        << T.Dialogs.MessageTexts()[0].toStdString();
}
// "Refresh" of the maker's window reads the identity too: it asks first about the identity edits not sent, and No
// keeps them and reads nothing.
void ParametersRefresh(IdentityEditsKeptE2ETest& T)
{
    RefreshAsked(T, mrNo);
}
void PasswordSetAndCleared(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.View(false));
    T.AnswerNewPassword(QStringLiteral("2468"));
    ASSERT_NO_FATAL_FAILURE(T.Click("SpecialSecurityChangePasswordGomb"));
    T.AnswerPassword(QStringLiteral("2468"));
    ASSERT_NO_FATAL_FAILURE(T.Click("SpecialSecurityClearPasswordGomb"));
}
void Restart(IdentityEditsKeptE2ETest& T)
{
    ASSERT_NO_FATAL_FAILURE(T.View(false));
    ASSERT_NO_FATAL_FAILURE(T.Click("DeviceRestartGomb"));
    EXPECT_EQ(T.Window->OutcomeLine()->text(), "The device took the restart command and restarts.");
}
// A point of the linearisation table edited and the table sent from its own page.
void TableWrite(IdentityEditsKeptE2ETest& T)
{
    auto* window = dynamic_cast<TQelEchoMapFamilyPrgWForm*>(T.Window);
    ASSERT_NE(window, nullptr);
    TVMTOnOffWithRightPanel* frame = window->VMTOnOffFrm();
    ASSERT_NO_FATAL_FAILURE(T.View(true));
    ShowPageOf(frame);
    frame->VMT_TableListView()->selectRow(1);
    T.Dialogs.AnswerModal([](TCustomForm* Form) {
        auto* dialog = static_cast<TVMTEditForm*>(Form);
        dialog->SetSourceValue(2.0F);
        dialog->SetOutputValue(25.0F);
        return mrOk;
    });
    frame->EditSelectedItem();
    ASSERT_NO_FATAL_FAILURE(T.Click(frame->VMT_ElkuldGomb()));
    T.WithSims([&] {
        EXPECT_FLOAT_EQ(static_cast<TSimQelDevice*>(T.Sim)->Linearisation().Pairs.at(1).Output, 25.0F);
    });
}
// "Refresh" of the TM450 reads every setting: asked first, No keeps every edit.
void AllSettingsRefreshAnsweredNo(IdentityEditsKeptE2ETest& T)
{
    RefreshAsked(T, mrNo);
}
// Yes gives every edit up for the device's values.
void AllSettingsRefreshAnsweredYes(IdentityEditsKeptE2ETest& T)
{
    RefreshAsked(T, mrYes);
}
void WriteProtectionSetAndCleared(IdentityEditsKeptE2ETest& T)
{
    auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(T.Window);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(T.View(false));
    T.AnswerNewPassword(QStringLiteral("ERUUREERU"));
    ASSERT_NO_FATAL_FAILURE(T.Click(window->SetUserPasswordGomb()));
    EXPECT_EQ(window->WriteProtectStatusText()->text(), "Active");
    T.AnswerPassword(QStringLiteral("ERUUREERU"));
    ASSERT_NO_FATAL_FAILURE(T.Click(window->ClearUserPasswordGomb()));
    EXPECT_EQ(window->WriteProtectStatusText()->text(), "Not Active");
}
// The user's settings reset, and every setting read again after it ("Auto refresh On").
void TM450Reset(IdentityEditsKeptE2ETest& T)
{
    auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(T.Window);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(T.View(false));
    ShowPageOf(window->ResetUserParametersCheckBox());
    ASSERT_TRUE(window->AutoRefreshCheckBox()->isChecked());
    window->ResetUserParametersCheckBox()->setChecked(true);
    T.Dialogs.AnswerMessage(mrYes);
    T.ClearCommandLogs();
    ASSERT_NO_FATAL_FAILURE(T.Click("ResetSelectedParametersGomb"));
    EXPECT_TRUE(T.WaitIdle());
    const std::vector<Word> asked = T.CommandsOf(T.Sim);
    EXPECT_NE(std::find(asked.begin(), asked.end(), Word(13)), asked.end()) << "the settings read after the reset";
}
// The service window changes the damping: the programming window then reads every setting again.
void ServiceWindowChangesADamping(IdentityEditsKeptE2ETest& T)
{
    auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(T.Window);
    ASSERT_NE(window, nullptr);
    window->SetUserSecurityLevel(127);
    ASSERT_NO_FATAL_FAILURE(T.View(false));
    T.Dialogs.AnswerModal([&T](TCustomForm* Shown) {
        auto* service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Shown);
        EXPECT_NE(service, nullptr);
        if (!service)
            return mrCancel;
        EXPECT_TRUE(T.WaitFor([&] { return service->FirstReadRunning() || service->FirstReadFailedClose(); }));
        EXPECT_TRUE(T.WaitFor([&] { return !service->FirstReadRunning() && T.Net->GetSystemStatus() == sys_stat_IDLE; }));
        QTabWidget* pages = service->PageControl();
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->objectName() == QLatin1String("DownloadUploadTabSheet"))
                pages->setCurrentIndex(i);
        QApplication::processEvents();
        auto* damping = service->findChild<QDoubleSpinBox*>(QStringLiteral("P18SpinEdit"));
        EXPECT_NE(damping, nullptr);
        if (!damping)
            return mrCancel;
        T.TypeOver(damping, QStringLiteral("9"));
        T.Dialogs.AnswerMessage(mrYes);
        service->ApplyGomb()->click();
        EXPECT_TRUE(T.WaitIdle());
        return mrCancel;
    });
    T.ClearCommandLogs();
    ASSERT_NO_FATAL_FAILURE(T.Click(window->ServiceSettingsGroupBox()->findChild<QPushButton*>()));
    EXPECT_TRUE(T.WaitIdle());
    const std::vector<Word> asked = T.CommandsOf(T.Sim);
    EXPECT_NE(std::find(asked.begin(), asked.end(), Word(13)), asked.end()) << "the settings read after the change";
}

const TKeptCase Cases[] = {
    // The generic window: a field's own "Read" replaces its edit, its own "Write" sends it; every other edit
    // stays as typed through them and through the window's other reads and writes.
    {"TagRead", "hart7", TagRead, TagGroup},
    {"MessageRead", "hart7", MessageRead, {idMessage}},
    {"FinalAssemblyNumberRead", "hart7", FinalAssemblyNumberRead, {idFinalAssembly}},
    {"LongTagRead", "hart7", LongTagRead, {idLongTag}},
    {"TagWrite", "hart7", TagWrite, {}, TagGroup},
    {"MessageWrite", "hart7", MessageWrite, {}, {idMessage}},
    {"FinalAssemblyNumberWrite", "hart7", FinalAssemblyNumberWrite, {}, {idFinalAssembly}},
    {"PollingAddressWrite", "hart7", PollingAddressWrite, {}, {idAddress}},
    {"LongTagWrite", "hart7", LongTagWrite, {}, {idLongTag}},
    {"SensorAndOutputInfoRead", "hart7", SensorAndOutputInfoRead},
    {"RangeWrite", "hart7", RangeWrite},
    {"DampingWrite", "hart7", DampingWrite},
    {"LoopCurrentFixedAndReleased", "hart7", LoopCurrentFixedAndReleased},
    {"SpanSet", "hart7", SpanSet},
    {"WritesTheDeviceRefuses", "hart7", WritesTheDeviceRefuses},
    {"TagRead", "hart5", TagRead, TagGroup},
    {"MessageRead", "hart5", MessageRead, {idMessage}},
    {"FinalAssemblyNumberRead", "hart5", FinalAssemblyNumberRead, {idFinalAssembly}},
    {"TagWrite", "hart5", TagWrite, {}, TagGroup},
    {"FinalAssemblyNumberWrite", "hart5", FinalAssemblyNumberWrite, {}, {idFinalAssembly}},
    {"PollingAddressWrite", "hart5", PollingAddressWrite, {}, {idAddress}},
    {"RangeWrite", "hart5", RangeWrite},
    {"DampingWrite", "hart5", DampingWrite},
    {"WritesTheDeviceRefuses", "hart5", WritesTheDeviceRefuses},
    // The LN330's window, typed on its Basic identity page.
    {"TagRefreshOnTheBasicPage", "ln330", TagRefreshOnTheBasicPage, TagGroup},
    {"MessageRefreshOnTheBasicPage", "ln330", MessageRefreshOnTheBasicPage, {idMessage}},
    {"FinalAssemblyNumberWrite", "ln330", FinalAssemblyNumberWrite, {}, {idFinalAssembly}},
    {"ParametersRefresh", "ln330", ParametersRefresh},
    {"PasswordSetAndCleared", "ln330", PasswordSetAndCleared},
    {"Restart", "ln330", Restart},
    {"TableWrite", "ln330", TableWrite},
    // The TM450's window, typed on its Basic identity page.
    {"TagRefreshOnTheBasicPage", "tm450", TagRefreshOnTheBasicPage, TagGroup},
    {"FinalAssemblyNumberWrite", "tm450", FinalAssemblyNumberWrite, {}, {idFinalAssembly}},
    {"AllSettingsRefreshAnsweredNo", "tm450", AllSettingsRefreshAnsweredNo},
    {"AllSettingsRefreshAnsweredYes", "tm450", AllSettingsRefreshAnsweredYes, AllFields},
    {"WriteProtectionSetAndCleared", "tm450", WriteProtectionSetAndCleared},
    {"Reset", "tm450", TM450Reset},
    {"ServiceWindowChangesADamping", "tm450", ServiceWindowChangesADamping},
};

std::string CaseName(const ::testing::TestParamInfo<TKeptCase>& Info)
{
    return std::string(Info.param.Family) + "_" + Info.param.Name;
}

} // namespace

// Every identity field typed, the action, then "Send": what the action did not write or replace stays as typed,
// shown and marked, and the Send writes exactly that.
TEST_P(IdentityEditsKeptE2ETest, AnEditStaysAsTypedUntilItIsSentOrReadOver)
{
    const TKeptCase& c = GetParam();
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
        for (TIdField f : Edited())
            Before[f] = SimValue(f);
        EXPECT_NO_FATAL_FAILURE(TypeEdits());
        EXPECT_TRUE(SendButton()->isEnabled());

        Dialogs.Clear();
        EXPECT_NO_FATAL_FAILURE(c.Action(*this));
        if (HasFatalFailure())
            return mrCancel;
        QApplication::processEvents();
        for (TIdField f : Edited()) {
            SCOPED_TRACE(Fields[f].Key);
            if (c.Replaced.count(f)) {
                EXPECT_EQ(Shown(f), ProgramValue(f)) << "the device's value replaces the edit";
                EXPECT_EQ(SimValue(f), Before[f]);
                // The TM450's window never reads the final assembly number: it shows what the program holds.
                if (!(f == idFinalAssembly && QLatin1String(c.Family) == QLatin1String("tm450")))
                    EXPECT_EQ(ProgramValue(f), Before[f]);
            } else if (c.Written.count(f)) {
                EXPECT_EQ(SimValue(f), Typed[f]) << "written";
                EXPECT_EQ(Shown(f), Typed[f]);
            } else {
                EXPECT_EQ(Shown(f), Typed[f]) << "the edit stays as typed";
                EXPECT_TRUE(Window->FieldChanged(Fields[f].Mark)) << "marked to be sent";
                EXPECT_EQ(SimValue(f), Before[f]) << "and is not written";
            }
        }
        bool anyKept = false;
        for (TIdField f : Edited())
            anyKept = anyKept || (!c.Replaced.count(f) && !c.Written.count(f));
        EXPECT_EQ(SendButton()->isEnabled(), anyKept);
        EXPECT_EQ(Window->IsSettingsChanged(), anyKept);

        // The next "Send" writes what stays, and nothing else changes in the device.
        const TSimState after = SimState();
        if (anyKept) {
            Dialogs.Clear();
            Dialogs.AnswerMessage(mrYes);
            EXPECT_NO_FATAL_FAILURE(Click(SendButton()));
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
            EXPECT_FALSE(SendButton()->isEnabled());
            EXPECT_FALSE(Window->IsSettingsChanged());
        }
        TSimState expected = after;
        for (TIdField f : Edited())
            if (!c.Replaced.count(f))
                expected[QString::fromLatin1(Fields[f].Key)].Text = Typed[f];
        TSimState now = SimState();
        for (auto& [key, value] : now)
            value.Text = value.Text.trimmed();
        for (auto& [key, value] : expected)
            value.Text = value.Text.trimmed();
        for (const auto& [key, value] : expected)
            EXPECT_EQ(now[key].Text, value.Text) << key.toStdString();
        Window = nullptr;
        return mrOk;
    });
    Device()->ShowDevProgWin();
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Kept, IdentityEditsKeptE2ETest, ::testing::ValuesIn(Cases), CaseName);

} // namespace IdentityEditsKeptE2ETestFile
