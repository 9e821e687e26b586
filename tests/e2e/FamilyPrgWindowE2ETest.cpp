// The programming windows of the maker's families (LN330, LP330, Y310, Y320, YK320) end to end, each on its
// simulated device and driven through its buttons: the Special page's "Restart" reaches the device; an edit
// made on a Basic page outlives a "Send" the user refused, to go out with the next; and the settings file the
// window saved comes back through "Load from file..." after the device changed, and "Send" writes it, while
// a damaged one is refused, named with what is wrong with it. "Send" in every family's window, the generic
// one included, tells in the outcome line what it wrote or why it wrote nothing.
#include "FamilyWindowE2ETest.h"
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHComboBox.h"
#include "controls/ThresholdSettingsListView.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/EchoStoreTransferSink.h"
#include "drivers/HARTQelY320.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdSettingsItems.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY310PrgWForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/Y320ConfigFrames.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/outputsframeU_Y310.h"
#include "progwindows/parameters_frameU.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimQelY320Device.h"
#include "sim/SimTM450Device.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/CloseQuestion.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

namespace FamilyPrgWindowE2ETestFile {

namespace {

using FamilyWindowE2E::ShowPageOf;

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");
// The close question, naming what its "Yes" writes; the names are asserted elsewhere.
const QString CloseQuestion = CloseQuestionNamingSomething();

// One family's window and the setting a choice box of one of its Basic pages edits: the device holds Before
// (the box shows BeforeIndex), choosing ChosenIndex makes it Chosen once sent, and Field (FieldIndex) is
// another value the device may be given meanwhile. A number field of a Basic page edits NumberParam: the
// user types Typed over it, which makes it TypedValue. OtherReads are the buttons that read settings other
// than the Basic pages'.
struct TFamily
{
    const char* Family; // the simulator's name of it
    Cardinal DeviceId;
    const char* WindowFactory;
    Byte Param;
    std::function<QComboBox*(THARTQelGenericPrgWForm*)> SettingBox;
    double Before;
    int BeforeIndex;
    double Chosen;
    int ChosenIndex;
    double Field;
    int FieldIndex;
    std::function<QWidget*(THARTQelGenericPrgWForm*)> NumberField = {};
    Byte NumberParam = 0;
    const char* Typed = "";
    double TypedValue = 0;
    std::vector<const char*> OtherReads = {};
};

// The number field of a family, its parameter and what the user types into it.
TFamily WithNumberField(TFamily Family, std::function<QWidget*(THARTQelGenericPrgWForm*)> Field, Byte Param,
                        const char* Typed, double TypedValue, std::vector<const char*> OtherReads = {})
{
    Family.NumberField = std::move(Field);
    Family.NumberParam = Param;
    Family.Typed = Typed;
    Family.TypedValue = TypedValue;
    Family.OtherReads = std::move(OtherReads);
    return Family;
}

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Family;
}

// The Lx330 families: the time unit of the flow (digit 3 of P2) on the measuring page.
QComboBox* Lx330TimeBox(THARTQelGenericPrgWForm* Window)
{
    return static_cast<THARTQelLx330PrgWForm*>(Window)->MeasureConfigFrm()->TimeMode_Combobox();
}

// The sound velocity (P31) on the measure-optimising page.
QWidget* Lx330SoundVelocity(THARTQelGenericPrgWForm* Window)
{
    return static_cast<THARTQelLx330PrgWForm*>(Window)->MeasureOptimalizeFrm()->SoundVelocityAt20C_SpinEdit();
}

TFamily Lx330(const char* Family, Cardinal DeviceId, const char* Factory, std::vector<const char*> OtherReads = {})
{
    return WithNumberField({Family, DeviceId, Factory, 2, Lx330TimeBox, 110, 1, 310, 3, 210, 2}, Lx330SoundVelocity,
                           31, "333.5", 333.5, std::move(OtherReads));
}

// The Y320 family: the measurement mode (digit A of P1), a combo box bound to the second parameter model.
QComboBox* Y320ModeBox(THARTQelGenericPrgWForm* Window)
{
    auto* frame = static_cast<TQelY320FamilyPrgWForm*>(Window)->MeasureConfigFrm();
    auto* mode = frame->findChild<TMyPHComboBoxForDTM*>(QStringLiteral("MeasurementModeCB"));
    return mode ? mode->ValueComboBox() : nullptr;
}

// The damping (P20), a field bound to the second parameter model.
QWidget* Y320Damping(THARTQelGenericPrgWForm* Window)
{
    auto* frame = static_cast<TQelY320FamilyPrgWForm*>(Window)->MeasureOptimalizeFrm();
    auto* damping = dynamic_cast<TMyPHSpinEditForDTM*>(frame->ControlOf(20, 0));
    return damping ? damping->ValueSpinEdit() : nullptr;
}

TFamily Y320(const char* Family, Cardinal DeviceId)
{
    return WithNumberField({Family, DeviceId, "QelY320_Device", 1, Y320ModeBox, 1011, 1, 1014, 4, 1012, 2},
                           Y320Damping, 20, "9", 9,
                           {"SimModeRefreshParamValuesFromDevGomb", "RefreshThresholdSettingsGomb"});
}

std::vector<TFamily> Families()
{
    return {
        Lx330("ln330", 0x000331, "QelLN330_Device", {"SimModeRefreshParamValuesFromDevGomb"}),
        Lx330("lp330", 0x000332, "QelLP330_Device"),
        // The current generator mode (digit 2 of P12) on the outputs page; the damping (P20) in whole seconds.
        WithNumberField({"y310", 0x000310, "QelY310_Device", 12,
                         [](THARTQelGenericPrgWForm* Window) {
                             return static_cast<THARTQelY310PrgWForm*>(Window)
                                 ->OutputsFrm()
                                 ->CurrenGeneratorMode_ComboBox();
                         },
                         1, 0, 11, 1, 11, 1},
                        [](THARTQelGenericPrgWForm* Window) -> QWidget* {
                            return static_cast<THARTQelY310PrgWForm*>(Window)
                                ->MeasureOptimalizeFrm()
                                ->Damping_SpinEdit();
                        },
                        20, "7", 7),
        Y320("y320", 0x000320),
        Y320("yk320", 0x000321),
    };
}

std::string FamilyName(const ::testing::TestParamInfo<TFamily>& Info)
{
    return Info.param.Family;
}

class FamilyPrgWindowE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family, GetParam().DeviceId)); }

    TParameterItem* Param(int Number) { return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }

    double Setting()
    {
        double value = 0;
        WithSims([&] { value = Sim->ParameterValue(GetParam().Param); });
        return value;
    }
    void SetSetting(double Value)
    {
        WithSims([&] { Sim->SetParameterValue(GetParam().Param, Value); });
    }
    double SimParameter(Byte Number)
    {
        double value = 0;
        WithSims([&] { value = Sim->ParameterValue(Number); });
        return value;
    }
    QString SimTag()
    {
        QString tag;
        WithSims([&] { tag = Sim->Identity().Tag; });
        return tag;
    }
    bool SimWasAsked(Word Command)
    {
        const std::vector<Word> commands = CommandsOf(Sim);
        return std::find(commands.begin(), commands.end(), Command) != commands.end();
    }

    template <class T = QAbstractButton>
    T* Button(const char* Name)
    {
        T* button = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(button, nullptr) << Name;
        return button;
    }
    void Refresh()
    {
        ClearCommandLogs();
        ASSERT_NO_FATAL_FAILURE(Click(Button("DownloadDeviceSettingsFromDeviceGomb")));
        EXPECT_FALSE(CommandsOf(Sim).empty());
    }
    // Chosen as a user does: the box has the focus, and the next click elsewhere takes it away (a control
    // bound to the second parameter model writes its value only when it is left).
    void Choose(QComboBox* Box, int Index)
    {
        ShowPageOf(Box);
        Window->activateWindow();
        Box->setFocus(Qt::MouseFocusReason);
        Box->setCurrentIndex(Index);
        emit Box->activated(Index);
    }
    // The user brings the field's page to the front and types Keys over the field's text.
    void TypeInto(QWidget* Field, const QString& Keys)
    {
        ShowPageOf(Field);
        TypeOver(Field, Keys);
    }
    // Types the family's number over its field: the window holds it as an edit to send.
    void TypeTheNumber()
    {
        const TFamily& family = GetParam();
        QWidget* field = family.NumberField(Window);
        ASSERT_NE(field, nullptr);
        ASSERT_NO_FATAL_FAILURE(TypeInto(field, QString::fromLatin1(family.Typed)));
        ASSERT_FLOAT_EQ(Param(family.NumberParam)->Value(), float(family.TypedValue));
        ASSERT_TRUE(Window->IsSettingsChanged());
        ASSERT_NE(SimParameter(family.NumberParam), family.TypedValue);
    }
    // Closing the window (the question its modal loop puts when it is closed) asks whether to send the
    // changes; its Yes is the write's confirmation too: it writes them and keeps the window open.
    void CloseAndSend()
    {
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrYes);
        EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery());
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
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
    }
    // Types the keys over the field's text and leaves the focus in it: no Enter, as a user who goes straight for a
    // button that takes no focus.
    static void TypeWithoutEnter(QWidget* Field, const QString& Keys)
    {
        Field->window()->activateWindow();
        Field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(Field, Qt::Key_Home);
        QTest::keyClick(Field, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(Field, Keys);
        QApplication::processEvents();
    }
    // The parameter list's row of the parameter.
    QTreeWidgetItem* ListRow(int Number)
    {
        TParameters_Frame* list = Window->Parameters_Frm();
        for (int i = 0; list && i < list->RowCount(); ++i)
            if (list->Row(i)->data(0, TParameters_Frame::rrParamNum).toInt() == Number)
                return list->Row(i);
        ADD_FAILURE() << "no row of P" << Number;
        return nullptr;
    }
    // The offscreen picture of the window, kept where TAROX_SCREENSHOT_DIR names.
    void Screenshot(const QString& Name)
    {
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QApplication::processEvents();
        EXPECT_TRUE(Window->grab().save(QDir(folder).filePath(Name + QStringLiteral(".png"))));
    }
    static TModalResult EnterPassword(TCustomForm* Form, const QString& Password)
    {
        auto* dialog = static_cast<TOpenDevicePasswordForm*>(Form);
        dialog->PasswordEdit()->setText(Password);
        dialog->OkGomb()->click();
        return mrNone;
    }

    QTemporaryDir Dir;
};

} // namespace

TEST_P(FamilyPrgWindowE2ETest, TheSpecialPagesRestartReachesTheDevice)
{
    InWindow([&] {
        EXPECT_FALSE(Window->DeviceReset_GroupBox()->isHidden());
        // The Special page is one of the Advanced view's.
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        auto* restart = Button<QPushButton>("DeviceRestartGomb");
        ASSERT_NE(restart, nullptr);
        ShowPageOf(restart);
        EXPECT_EQ(Window->PageControl()->currentWidget(), Window->SpecialTabSheet());
        ClearCommandLogs();
        ASSERT_NO_FATAL_FAILURE(Click(restart));
        EXPECT_TRUE(WaitFor([&] { return SimWasAsked(42); }));
        EXPECT_TRUE(WaitIdle());
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
}

TEST_P(FamilyPrgWindowE2ETest, AnEditOutlivesARefusedSendAndGoesOutWithTheNext)
{
    const TFamily& family = GetParam();
    SetSetting(family.Before);
    WithSims([&] { Sim->SetPassword(2468); });
    ASSERT_NE(SimTag(), QStringLiteral("NEWTAG"));
    bool finished = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        Window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        EXPECT_NE(Window, nullptr);
        if (!Window)
            return mrCancel;
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        QComboBox* box = family.SettingBox(Window);
        auto* tag = Window->DevIDAndInfo_Frm()->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
        EXPECT_TRUE(box && tag);
        if (!box || !tag)
            return mrCancel;

        // A setting on its Basic page and the tag on the identity page.
        Choose(box, family.ChosenIndex);
        ShowPageOf(tag);
        tag->setFocus(Qt::MouseFocusReason);
        tag->selectAll();
        QTest::keyClicks(tag, QStringLiteral("NEWTAG"));
        ClearCommandLogs();

        // Refused twice, by No at the question and by Cancel at the device password: nothing reaches the
        // device, and the window still holds both changes.
        struct TRefusal
        {
            const char* Name;
            std::function<void()> Answer;
        };
        const TRefusal refusals[] = {
            {"No", [&] { Dialogs.AnswerMessage(mrNo); }},
            {"password cancelled",
             [&] {
                 Dialogs.AnswerMessage(mrYes);
                 Dialogs.AnswerModal(mrCancel);
             }},
        };
        for (const TRefusal& refusal : refusals) {
            refusal.Answer();
            EXPECT_NO_FATAL_FAILURE(Click(Button("MentesGomb")));
            EXPECT_TRUE(CommandsOf(Sim).empty()) << refusal.Name;
            EXPECT_TRUE(Window->IsSettingsChanged()) << refusal.Name;
            EXPECT_TRUE(Param(family.Param)->CheckedForDownloadUpload()) << refusal.Name;
            EXPECT_EQ(Dialogs.PendingAnswers(), 0) << refusal.Name;
        }

        // Closing still asks (the question the window's modal loop puts when it is closed); Cancel keeps it.
        Dialogs.AnswerMessage(mrCancel);
        EXPECT_FALSE(Form->CloseQuery());
        EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()).last(), CloseQuestion);

        // The next "Send" writes both; closing then asks nothing.
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerModal([](TCustomForm* Form) { return EnterPassword(Form, QStringLiteral("2468")); });
        EXPECT_NO_FATAL_FAILURE(Click(Button("MentesGomb")));
        EXPECT_DOUBLE_EQ(Setting(), family.Chosen);
        EXPECT_EQ(SimTag(), QStringLiteral("NEWTAG"));
        EXPECT_FALSE(Window->IsSettingsChanged());
        finished = true;
        Window->close();
        return mrNone;
    });
    Device()->ShowDevProgWin();
    Window = nullptr;
    EXPECT_TRUE(finished);
    EXPECT_EQ(Device()->DeviceProgWin(), nullptr);
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), (QStringList{SendQuestion, SendQuestion, CloseQuestion, SendQuestion}));
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// A device locked by its password: the Advanced view's damping "Write" follows the lock as "Send" does. The
// password dialog cancelled, nothing reaches the device and the outcome line says why; the password given, the
// damping goes in the device's remote mode, which the password opens, and the device takes it. (The write went out
// without a word of the lock, and the locked device took it.)
TEST_P(FamilyPrgWindowE2ETest, TheDampingWriteOfALockedDeviceAsksItsPassword)
{
    WithSims([&] { Sim->SetPassword(2468); });
    const auto simDamping = [&] {
        double damping = 0;
        WithSims([&] { damping = Sim->Output().Damping; });
        return damping;
    };
    const double held = simDamping();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        auto* field = Window->findChild<QDoubleSpinBox*>(QStringLiteral("DampingSPE"));
        auto* write = Button<QPushButton>("WriteDampingGomb");
        ASSERT_TRUE(field && write);
        ShowPageOf(write);
        QApplication::processEvents();
        // A damping the device holds as typed: a whole number of seconds above the one held.
        const double typed = std::min(std::floor(held) + 2, field->maximum());
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QString::number(typed));
        ClearCommandLogs();
        Dialogs.AnswerModal(mrCancel);
        ASSERT_NO_FATAL_FAILURE(Click(write));
        EXPECT_TRUE(CommandsOf(Sim).empty());
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The damping was not written. The device is locked and its password was not given."));
        EXPECT_DOUBLE_EQ(simDamping(), held);

        Dialogs.AnswerModal([](TCustomForm* Form) { return EnterPassword(Form, QStringLiteral("2468")); });
        ASSERT_NO_FATAL_FAILURE(Click(write));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        // The device takes it (a device whose damping goes in steps takes its step nearest to it).
        EXPECT_NE(simDamping(), held);
        EXPECT_NEAR(simDamping(), typed, 1.0);
        EXPECT_FALSE(Window->OutcomeLine()->text().contains(QLatin1String("not written")))
            << Window->OutcomeLine()->text().toStdString();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
}

TEST_P(FamilyPrgWindowE2ETest, ASavedFileComesBackThroughLoadFromFileAndSendWritesIt)
{
    const TFamily& family = GetParam();
    const QString name = QString::fromLatin1(family.Family);
    const QString file = Dir.filePath(name + QStringLiteral(".par"));
    SetSetting(family.Before);
    InWindow([&] {
        QComboBox* box = family.SettingBox(Window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentIndex(), family.BeforeIndex);

        // Saved through "Save to file...".
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Button("SaveDeviceSettingsToFileGomb")));
        ASSERT_TRUE(QFile::exists(file));

        // The device changes, and the window reads it.
        SetSetting(family.Field);
        ASSERT_NO_FATAL_FAILURE(Refresh());
        EXPECT_EQ(box->currentIndex(), family.FieldIndex);
        EXPECT_FALSE(Window->IsSettingsChanged());

        // "Load from file...": the Basic page shows the file's value, which waits to be sent.
        Dialogs.AnswerFile(file);
        ClearCommandLogs();
        ASSERT_NO_FATAL_FAILURE(Click(Button("LoadDeviceSettingsFromFileGomb")));
        EXPECT_TRUE(CommandsOf(Sim).empty());
        EXPECT_EQ(box->currentIndex(), family.BeforeIndex);
        EXPECT_FLOAT_EQ(Param(family.Param)->Value(), float(family.Before));
        EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk());
        EXPECT_FALSE(Window->IsLoadFileUpdating());
        EXPECT_TRUE(Window->IsSettingsChanged());
        EXPECT_TRUE(Button("MentesGomb")->isEnabled());
        if (auto* y320 = dynamic_cast<TQelY320FamilyPrgWForm*>(Window)) {
            // The second model, which the Basic pages show, holds the file's value too.
            TRealParamItem* item =
                y320->ParameterHolderV3()->Parameters()->RealParameterItems()->GetItemByParamNumberID(family.Param);
            ASSERT_NE(item, nullptr);
            EXPECT_DOUBLE_EQ(item->Value(), family.Before);
        }
        if (name == QLatin1String("y320") || name == QLatin1String("ln330")) {
            ShowPageOf(box);
            Screenshot(QStringLiteral("%1-loaded-from-file").arg(name));
        }
        EXPECT_DOUBLE_EQ(Setting(), family.Field);

        // "Send" writes the file's value into the device.
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Button("MentesGomb")));
        EXPECT_DOUBLE_EQ(Setting(), family.Before);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts[0].startsWith("The parameters saved successfully done!")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], SendQuestion);
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// A file that is no parameter file is refused with a message and leaves the window as it was.
TEST_P(FamilyPrgWindowE2ETest, ADamagedFileLoadsNothing)
{
    const TFamily& family = GetParam();
    const QString file = Dir.filePath(QStringLiteral("damaged.par"));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("[Device]\nFactoryID=15\x01\x02\xff", 24).repeated(20));
    }
    SetSetting(family.Before);
    InWindow([&] {
        QComboBox* box = family.SettingBox(Window);
        ASSERT_NE(box, nullptr);
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        ClearCommandLogs();
        ASSERT_NO_FATAL_FAILURE(Click(Button("LoadDeviceSettingsFromFileGomb")));
        EXPECT_TRUE(CommandsOf(Sim).empty());
        EXPECT_EQ(box->currentIndex(), family.BeforeIndex);
        EXPECT_FLOAT_EQ(Param(family.Param)->Value(), float(family.Before));
        EXPECT_FALSE(Param(family.Param)->CheckedForDownloadUpload());
        EXPECT_FALSE(Window->GetLastDevSettingsLoadFromFileIsOk());
        EXPECT_FALSE(Window->IsLoadFileUpdating());
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("The parameters failed to load!\r\nCheck the file!\r\nThe file \"%1\" is not a "
                                       "parameter file.")
                            .arg(file));
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// "Refresh" reads the setting the user has edited and not sent: it asks first. No reads nothing and leaves the
// edit to go out at closing; Yes shows the device's value, and closing then asks nothing and writes nothing. A
// number still being typed (no Enter, the focus still in its field) is such an edit too. (It was read over without
// a question, and the outcome line said the settings were read.)
TEST_P(FamilyPrgWindowE2ETest, ARefreshAsksBeforeItReplacesAnUnsentEdit)
{
    const TFamily& family = GetParam();
    const QString question = QStringLiteral("These parameters have changes that were not sent to the device: "
                                            "P%1\r\nRead the device's values and drop the changes?")
                                 .arg(family.NumberParam, 2, 10, QLatin1Char('0'));
    const double device = SimParameter(family.NumberParam);
    for (const bool entered : {true, false})
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        SCOPED_TRACE(entered ? "entered" : "typed without Enter");
        WithSims([&] { Sim->SetParameterValue(family.NumberParam, device); });
        Dialogs.Clear();
        InWindow([&] {
            if (entered) {
                ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
            } else {
                QWidget* field = family.NumberField(Window);
                ASSERT_NE(field, nullptr);
                ShowPageOf(field);
                TypeWithoutEnter(field, QString::fromLatin1(family.Typed));
                ASSERT_TRUE(field->hasFocus());
            }
            ClearCommandLogs();
            Dialogs.AnswerMessage(answer);
            ASSERT_NO_FATAL_FAILURE(Click(Button("DownloadDeviceSettingsFromDeviceGomb")));
            ASSERT_EQ(Dialogs.MessageTexts(), QStringList{question});
            if (answer == mrNo) {
                EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing is read";
                EXPECT_FLOAT_EQ(Param(family.NumberParam)->Value(), float(family.TypedValue));
                EXPECT_TRUE(Button("MentesGomb")->isEnabled());
                CloseAndSend();
                EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), (QStringList{question, CloseQuestion}));
                EXPECT_DOUBLE_EQ(SimParameter(family.NumberParam), family.TypedValue);
                EXPECT_FALSE(Window->IsSettingsChanged());
            } else {
                EXPECT_FALSE(CommandsOf(Sim).empty());
                EXPECT_FLOAT_EQ(Param(family.NumberParam)->Value(), float(device));
                EXPECT_FALSE(Window->IsSettingsChanged());
                // Closed as the user closes it: its modal loop then asks what closing asks.
                ClearCommandLogs();
                Window->close();
            }
        });
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        if (answer == mrYes) {
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question}) << "closing asks nothing";
            EXPECT_TRUE(CommandsOf(Sim).empty()) << "closing writes nothing";
            EXPECT_DOUBLE_EQ(SimParameter(family.NumberParam), device);
        }
    }
}

// The device refuses a value sent from a Basic page (beyond its own limit, which the window does not know): the
// parameter list's row of it shows the device's reason in red, as after the list's own "Send", also once the
// Advanced view is brought up. The list's own "Send" tells in the outcome line what it wrote or what the device
// refused, as "Send" does. (The row showed the value ticked with an empty status; the list's "Send" left the
// outcome line empty.)
TEST_P(FamilyPrgWindowE2ETest, ARefusalIsMarkedInTheListsRowAndTheListsSendTellsItsOutcome)
{
    const TFamily& family = GetParam();
    const QString refused = QStringLiteral("PARAMETER TOO LARGE!");
    const QString name = QStringLiteral("P%1").arg(family.NumberParam, 2, 10, QLatin1Char('0'));
    const double device = SimParameter(family.NumberParam);
    double maximum = 0;
    WithSims([&] {
        TSimQelParameter* parameter = Sim->Parameter(family.NumberParam);
        ASSERT_NE(parameter, nullptr);
        maximum = parameter->Maximum;
        parameter->Maximum = std::min(family.TypedValue, device) - 0.5;
    });
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk); // one box for the refusal
        ASSERT_NO_FATAL_FAILURE(Click(Button("MentesGomb")));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_TRUE(Window->OutcomeLine()->text().endsWith(QStringLiteral("Not written: %1 (%2).").arg(name, refused)))
            << Window->OutcomeLine()->text().toStdString();
        EXPECT_DOUBLE_EQ(SimParameter(family.NumberParam), device);

        const auto marked = [&](const char* When) {
            QTreeWidgetItem* row = ListRow(family.NumberParam);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->text(3), refused) << When;
            EXPECT_EQ(row->foreground(3).color(), QColor(Qt::red)) << When;
            EXPECT_EQ(row->checkState(0), Qt::Checked) << When << ": still to be sent";
        };
        marked("the Basic view");
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        ShowPageOf(Window->Parameters_Frm());
        QApplication::processEvents();
        marked("the Advanced view");

        // The list's own "Send" of the row, refused again: one box.
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Window->Parameters_Frm()->ParameterekKuldesGomb()));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings were not written into the device. The device refused the request: %2 "
                                 "Not written: %1 (%2).")
                      .arg(name, refused));
        marked("after the list's own Send");

        // The device takes it now: the list's "Send" says what it wrote, and the row is the device's.
        WithSims([&] { Sim->Parameter(family.NumberParam)->Maximum = maximum; });
        Dialogs.Clear();
        ASSERT_NO_FATAL_FAILURE(Click(Window->Parameters_Frm()->ParameterekKuldesGomb()));
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings were written into the device: parameter %1.").arg(name));
        EXPECT_DOUBLE_EQ(SimParameter(family.NumberParam), family.TypedValue);
        QTreeWidgetItem* row = ListRow(family.NumberParam);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(3), QStringLiteral("OK!"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

// The damping typed on the "Output and PV" page and its write refused (the device locked, its password not given):
// the field keeps it. The output info's "Read" asks before it shows the device's damping in its place: No reads
// nothing and keeps it, Yes reads and shows the device's. Each "Read" says in the outcome line what it did. (The
// damping typed was replaced without a word, and the outcome line stayed empty.)
TEST_P(FamilyPrgWindowE2ETest, TheOutputInfosReadAsksBeforeItDropsADampingNotWritten)
{
    const QString question = QStringLiteral("These values have changes that were not written to the device: Damping "
                                            "time\r\nRead the device's values and drop the changes?");
    WithSims([&] { Sim->SetPassword(2468); });
    double held = 0;
    WithSims([&] { held = Sim->Output().Damping; });
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        auto* field = Window->findChild<QDoubleSpinBox*>(QStringLiteral("DampingSPE"));
        ASSERT_NE(field, nullptr);
        ShowPageOf(field);
        QApplication::processEvents();
        const double typed = std::min(std::floor(held) + 2, field->maximum());
        TypeWithoutEnter(field, QString::number(typed));
        Dialogs.AnswerModal(mrCancel);
        ASSERT_NO_FATAL_FAILURE(Click(Button("WriteDampingGomb")));
        ASSERT_DOUBLE_EQ(field->value(), typed) << "the field keeps the damping typed";

        ClearCommandLogs();
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrNo);
        ASSERT_NO_FATAL_FAILURE(Click(Button("ReadOutputGomb")));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing is read";
        EXPECT_DOUBLE_EQ(field->value(), typed);
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The output info was not read from the device. The changes not written were kept."));

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Button("ReadOutputGomb")));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_TRUE(SimWasAsked(15));
        EXPECT_NEAR(field->value(), held, 1e-3) << "the device's damping";
        EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("The output info was read from the device."));

        // With nothing typed the read asks nothing.
        Dialogs.Clear();
        ASSERT_NO_FATAL_FAILURE(Click(Button("ReadOutputGomb")));
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
        EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("The output info was read from the device."));
        ShowPageOf(Button("ReadSensorInfoGomb"));
        ASSERT_NO_FATAL_FAILURE(Click(Button("ReadSensorInfoGomb")));
        EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("The sensor info was read from the device."));
    });
    double now = 0;
    WithSims([&] { now = Sim->Output().Damping; });
    EXPECT_DOUBLE_EQ(now, held);
}

// A locked device, its password prompt cancelled: every act the window guards with it says on the outcome line that
// it was not done, and why, where the line kept an earlier act's outcome (a password just changed) or said nothing.
TEST_P(FamilyPrgWindowE2ETest, AnActWhosePasswordPromptIsCancelledSaysItWasNotDone)
{
    const QString why = QStringLiteral(" The device is locked and its password was not given.");
    struct TGuarded
    {
        const char* Button;
        QStringList Questions; // what the button asks first; each answered Yes
        QString NotDone;
    };
    const TGuarded acts[] = {
        {"ClearTOT1Gomb", {QStringLiteral("Really delete the value TOT1?")}, QStringLiteral("TOT1 was not cleared.")},
        {"SpecialSecurityChangePasswordGomb", {}, QStringLiteral("The device password was not changed.")},
        {"SpecialSecurityClearPasswordGomb", {}, QStringLiteral("The device password was not cleared.")},
        {"BackgroundSave_Gomb", {}, QStringLiteral("The background image was not saved.")},
        {"BackgoundClear_Gomb", {}, QStringLiteral("The background image was not cleared.")},
    };
    WithSims([&] { Sim->SetPassword(1234); });
    int tried = 0;
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        for (const TGuarded& act : acts) {
            SCOPED_TRACE(act.Button);
            auto* button = Window->findChild<QAbstractButton*>(QString::fromLatin1(act.Button));
            if (!button || !button->isEnabled())
                continue;
            ++tried;
            ShowPageOf(button);
            QApplication::processEvents();
            Dialogs.Clear();
            for (int i = 0; i < act.Questions.size(); ++i)
                Dialogs.AnswerMessage(mrYes);
            Dialogs.AnswerModal(mrCancel);
            ClearCommandLogs();
            ASSERT_NO_FATAL_FAILURE(Click(button));
            EXPECT_EQ(Dialogs.MessageTexts(), act.Questions);
            EXPECT_EQ(Dialogs.PendingAnswers(), 0) << "the password was asked";
            EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing reaches the device";
            EXPECT_EQ(Window->OutcomeLine()->text(), act.NotDone + why);
        }
        Dialogs.Clear();
    });
    EXPECT_GE(tried, 2) << "the Special page's password buttons at least";
    Word password = 0;
    WithSims([&] { password = Sim->Password(); });
    EXPECT_EQ(password, 1234);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyPrgWindowE2ETest, ::testing::ValuesIn(Families()), FamilyName);

// The buttons that read other settings than the Basic pages' (the simulation's "Read parameters", "Refresh
// Threshold settings") leave an edit of a Basic page as the user made it: the page shows it, "Send" stays
// on, and closing asks and writes it into the device.
class OtherReadsE2ETest : public FamilyPrgWindowE2ETest
{};

TEST_P(OtherReadsE2ETest, AnUnsentEditOutlivesAReadOfOtherSettings)
{
    const TFamily& family = GetParam();
    // The device runs its simulation, so that the LN330 shows its simulation panel in the Advanced view too.
    WithSims([&] { Sim->SetParameterValue(84, 1); });
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        QWidget* field = family.NumberField(Window);
        const QString typed = field->property("text").toString();
        // The Special and threshold pages are the Advanced view's.
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        for (const char* name : family.OtherReads) {
            SCOPED_TRACE(name);
            QAbstractButton* read = Button(name);
            ASSERT_NE(read, nullptr);
            ShowPageOf(read);
            ClearCommandLogs();
            ASSERT_NO_FATAL_FAILURE(Click(read));
            EXPECT_FALSE(CommandsOf(Sim).empty()) << "the read reached the device";
            EXPECT_TRUE(Window->IsSettingsChanged());
            EXPECT_TRUE(Param(family.NumberParam)->CheckedForDownloadUpload());
        }
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        EXPECT_EQ(field->property("text").toString(), typed);
        EXPECT_TRUE(Button("MentesGomb")->isEnabled());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();

        CloseAndSend();
        EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{CloseQuestion});
        EXPECT_DOUBLE_EQ(SimParameter(family.NumberParam), family.TypedValue);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

INSTANTIATE_TEST_SUITE_P(Families, OtherReadsE2ETest,
                         ::testing::Values(Lx330("ln330", 0x000331, "QelLN330_Device", {"SimModeRefreshParamValuesFromDevGomb"}),
                                           Y320("y320", 0x000320), Y320("yk320", 0x000321)),
                         FamilyName);

// The buttons that write other settings than the Basic pages' ("Disable simulation", the threshold send and
// reset, the TOT1 clear, the factory reset) write only those: an edit of a Basic page the user has not sent
// stays as typed, "Send" stays on, and closing asks and writes it into the device.
class OtherWritesE2ETest : public FamilyPrgWindowE2ETest
{};

TEST_P(OtherWritesE2ETest, AnUnsentEditOutlivesAWriteOfOtherSettings)
{
    const TFamily& family = GetParam();
    struct TWrite
    {
        const char* Button;
        QStringList Questions; // what the button asks first; each answered Yes
        // What the device shows of the write; without it, the device was asked the command Command.
        std::function<bool(TSimQelY320Device*)> Reached;
        Word Command = 0;
        bool ServiceLevel = false; // the button is the service user's
    };
    const TWrite writes[] = {
        {"SimulationModeOffGomb", {}, [](TSimQelY320Device* D) { return D->ParameterValue(84) == 0; }},
        // The device's pages are read first, so that they go back as the device holds them.
        {"SendThresholdSettingsGomb", {}, {}, 145},
        {"ResetThresholdSettingsGomb",
         {QStringLiteral("Attention!\r\nYou are about to reset the threshold settings, are you sure you want to "
                         "perform this operation?\r\nThis operation cannot be undone, it will be performed "
                         "immediately in the device!")},
         {},
         191},
        {"ClearTOT1Gomb",
         {QStringLiteral("Really delete the value TOT1?")},
         [](TSimQelY320Device* D) { return D->Totaliser1Clears() == 1; }},
        // "Full Factory Reset", the last choice, takes the device back to its defaults.
        {"SendFactoryResetGomb", {}, {}, 191, true},
    };
    const double device = SimParameter(family.NumberParam);
    for (const TWrite& write : writes) {
        SCOPED_TRACE(write.Button);
        WithSims([&] {
            Sim->SetParameterValue(family.NumberParam, device);
            // The device runs its simulation.
            Sim->SetParameterValue(84, 1);
        });
        Dialogs.Clear();
        InWindow([&] {
            if (write.ServiceLevel)
                Window->SetUserSecurityLevel(127);
            ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
            QWidget* field = family.NumberField(Window);
            const QString typed = field->property("text").toString();
            // The Special and threshold pages are the Advanced view's.
            ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
            QAbstractButton* button = Button(write.Button);
            ASSERT_NE(button, nullptr);
            ShowPageOf(button);
            if (write.ServiceLevel) {
                auto* mode = Window->findChild<QComboBox*>(QStringLiteral("FactoryResetModeValasztoComboBox"));
                ASSERT_NE(mode, nullptr);
                Choose(mode, mode->count() - 1);
            }
            if (QString::fromLatin1(write.Button) == QLatin1String("SendThresholdSettingsGomb"))
                ASSERT_NO_FATAL_FAILURE(Click(Button("RefreshThresholdSettingsGomb")));
            for (int i = 0; i < write.Questions.size(); ++i)
                Dialogs.AnswerMessage(mrYes);
            ClearCommandLogs();
            ASSERT_NO_FATAL_FAILURE(Click(button));
            EXPECT_EQ(Dialogs.MessageTexts(), write.Questions);
            bool reached = false;
            if (write.Reached)
                WithSims([&] { reached = write.Reached(static_cast<TSimQelY320Device*>(Sim)); });
            else
                reached = SimWasAsked(write.Command);
            EXPECT_TRUE(reached) << "the write reached the device";
            EXPECT_NE(SimParameter(family.NumberParam), family.TypedValue) << "the write did not carry the edit";
            EXPECT_TRUE(Window->IsSettingsChanged());
            EXPECT_TRUE(Param(family.NumberParam)->CheckedForDownloadUpload());
            ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
            EXPECT_EQ(field->property("text").toString(), typed);
            EXPECT_TRUE(Button("MentesGomb")->isEnabled());

            CloseAndSend();
            EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), write.Questions + QStringList{CloseQuestion});
            EXPECT_DOUBLE_EQ(SimParameter(family.NumberParam), family.TypedValue);
            EXPECT_FALSE(Window->IsSettingsChanged());
        });
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
}

// An edited linearisation table is no part of such a write either: after "Disable simulation" it is still the
// window's change, and closing sends it.
TEST_P(OtherWritesE2ETest, AnUnsentTableOutlivesAWriteOfOtherSettings)
{
    WithSims([&] {
        Sim->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}};
        Sim->SetParameterValue(84, 1);
    });
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        TVMT_Frame* table = Window->VMT_Frm();
        ShowPageOf(table->VMT_LekerGomb());
        ASSERT_NO_FATAL_FAILURE(Click(table->VMT_LekerGomb()));
        Dialogs.AnswerModal([](TCustomForm* Form) {
            auto* dialog = static_cast<TVMTEditForm*>(Form);
            dialog->SetSourceValue(3.0F);
            dialog->SetOutputValue(30.0F);
            return mrOk;
        });
        table->AddNewItem();
        ASSERT_TRUE(Window->VMTItemSettingsChanged());

        QAbstractButton* off = Button("SimulationModeOffGomb");
        ShowPageOf(off);
        ASSERT_NO_FATAL_FAILURE(Click(off));
        EXPECT_DOUBLE_EQ(SimParameter(84), 0);
        EXPECT_TRUE(Window->VMTItemSettingsChanged());
        EXPECT_TRUE(Window->IsSettingsChanged());

        Dialogs.AnswerMessage(mrYes); // the table's own question
        CloseAndSend();
        EXPECT_TRUE(Dialogs.MessageTexts().contains(QStringLiteral("The VMT table has been modified, downloads the new values?")))
            << Dialogs.MessageTexts().join('\n').toStdString();
        size_t pairs = 0;
        WithSims([&] { pairs = Sim->Linearisation().Pairs.size(); });
        EXPECT_EQ(pairs, 3u);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, OtherWritesE2ETest, ::testing::Values(Y320("y320", 0x000320), Y320("yk320", 0x000321)),
                         FamilyName);

// The threshold page's "Refresh Threshold settings" replaces a mask point edited and not sent only when the user
// says so, as the table's "Get" asks about its edits; "Reset Threshold settings", which the device carries out at
// once and for good, asks as the echo diagram's reset does. An answer that declines sends nothing and the outcome
// line says nothing was read or reset. Before, both went to the device at once: the edit was gone without a word,
// the device's thresholds reset by a click.
class ThresholdQuestionsE2ETest : public FamilyPrgWindowE2ETest
{};

TEST_P(ThresholdQuestionsE2ETest, RefreshAndResetAskBeforeTheyReplaceTheThresholds)
{
    const QString readQuestion = QStringLiteral(
        "The threshold settings have changes that were not sent to the device!\r\nRead the device's threshold "
        "settings and drop the changes?");
    const QString resetQuestion = QStringLiteral(
        "Attention!\r\nYou are about to reset the threshold settings, are you sure you want to perform this "
        "operation?\r\nThis operation cannot be undone, it will be performed immediately in the device!");
    InWindow([&] {
        auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(Window);
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        QAbstractButton* refresh = Button("RefreshThresholdSettingsGomb");
        QAbstractButton* reset = Button("ResetThresholdSettingsGomb");
        ShowPageOf(refresh);
        ASSERT_NO_FATAL_FAILURE(Click(refresh));
        ASSERT_TRUE(Dialogs.MessageTexts().isEmpty()) << "nothing to drop yet";

        // A mask point edited with its editor (Enter on the row), not sent.
        TThresholdSettingsListView* list = window->MaskThresholdSettingsLV();
        TThresholdSettingsItems* points = list->ThresholdSettingsHolder()->ThresholdSettingsItems();
        ASSERT_GT(points->Count(), 0);
        const Word held = points->GetItem(0)->ADCValue();
        const Word edited = Word(held + 100);
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        Dialogs.AnswerModal([edited](TCustomForm* Shown) {
            auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return mrCancel;
            editor->Fields().ADCValue->SetValue(edited);
            editor->findChild<QPushButton*>(QStringLiteral("ApplyGomb"))->click();
            return mrNone;
        });
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(points->GetItem(0)->ADCValue(), edited);

        const struct
        {
            QAbstractButton* Button;
            QString Question;
            TModalResult Decline;
            Word Command;
            QString NotDone;
        } acts[] = {
            {refresh, readQuestion, mrNo, 144,
             QStringLiteral("The threshold settings were not read from the device. The changes not written were kept.")},
            {reset, resetQuestion, mrCancel, 191,
             QStringLiteral("The threshold settings were not reset. The write was not confirmed.")},
        };
        for (const auto& act : acts) {
            SCOPED_TRACE(act.Button->objectName().toStdString());
            Dialogs.Clear();
            ClearCommandLogs();
            Dialogs.AnswerMessage(act.Decline);
            ASSERT_NO_FATAL_FAILURE(Click(act.Button));
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{act.Question});
            EXPECT_FALSE(SimWasAsked(act.Command)) << "declined, nothing goes to the device";
            EXPECT_TRUE(Window->OutcomeLine()->text().contains(act.NotDone)) << Window->OutcomeLine()->text().toStdString();
            EXPECT_EQ(points->GetItem(0)->ADCValue(), edited) << "the edit stays";
        }
        // Yes to the read: the device's point is shown again.
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(refresh));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{readQuestion});
        EXPECT_TRUE(SimWasAsked(144));
        EXPECT_EQ(list->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(0)->ADCValue(), held);
        // Yes to the reset: the device resets its thresholds.
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(reset));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{resetQuestion});
        EXPECT_TRUE(SimWasAsked(191));
    });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// "Load Th. settings from file" tells its outcome, naming the file, as "Save Th. settings to file" names it; a file
// saved from another device loads as the user chose, and the outcome names that device's id. Before, the load said
// nothing at all.
TEST_P(ThresholdQuestionsE2ETest, AThresholdFileLoadedIsNamedAndSoIsAnotherDevicesFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString own = dir.filePath(QStringLiteral("own.ths"));
    const QString other = dir.filePath(QStringLiteral("other.ths"));
    const Cardinal otherId = 0x0A1B2C;
    InWindow([&] {
        auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(Window);
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
        QAbstractButton* refresh = Button("RefreshThresholdSettingsGomb");
        ShowPageOf(refresh);
        ASSERT_NO_FATAL_FAILURE(Click(refresh));
        Dialogs.AnswerFile(own, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Button("SaveThresholdSettingsToFileGomb")));
        ASSERT_TRUE(QFile::exists(own));
        // The same settings as another device's file.
        auto* driver = dynamic_cast<THART_QelY320*>(Device()->DeviceHARTEngine());
        ASSERT_NE(driver, nullptr);
        auto* sink = dynamic_cast<TEchoStoreTransferSink*>(driver->EchoInfoStorageHolder());
        ASSERT_TRUE(sink && sink->Store());
        TBaseThresholdCurveDescriptorSettings* descriptor = sink->Store()->ThresholdCurveDescriptorSettings();
        descriptor->SetFileDeviceId(otherId);
        ASSERT_GT(descriptor->SaveToFile(other, SetTypeBit(tSType_UserSet), false, true), 0);

        for (const auto& [file, otherDevice] : {std::pair{own, false}, std::pair{other, true}}) {
            SCOPED_TRACE(file.toStdString());
            Dialogs.Clear();
            Dialogs.AnswerFile(file);
            ASSERT_NO_FATAL_FAILURE(Click(Button("LoadThresholdSettingsFromFileGomb")));
            const QString outcome = Window->OutcomeLine()->text();
            EXPECT_TRUE(outcome.contains(QStringLiteral("The settings of the file \"%1\" were loaded").arg(file)))
                << outcome.toStdString();
            EXPECT_EQ(outcome.contains(QStringLiteral("another device (device id %1)").arg(otherId)), otherDevice)
                << outcome.toStdString();
            EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Families, ThresholdQuestionsE2ETest,
                         ::testing::Values(Y320("y320", 0x000320), Y320("yk320", 0x000321)), FamilyName);

// A file loaded into a YK320 window comes into its second model with the second model's changes passing back
// into the window as they do while the user edits: the calculation system of a file saved in imperial units
// becomes the window's.
class YK320FileLoadE2ETest : public FamilyPrgWindowE2ETest
{};

TEST_P(YK320FileLoadE2ETest, ALoadedFileBringsItsCalculationSystem)
{
    const QString file = Dir.filePath(QStringLiteral("imperial.par"));
    WithSims([&] { Sim->SetParameterValue(0, 100); });
    InWindow([&] {
        auto* window = static_cast<TQelY320FamilyPrgWForm*>(Window);
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Button("SaveDeviceSettingsToFileGomb")));
        ASSERT_TRUE(QFile::exists(file));

        WithSims([&] { Sim->SetParameterValue(0, 0); });
        ASSERT_NO_FATAL_FAILURE(Refresh());
        // The read leaves the window's calculation system alone: the load starts from metric in any case.
        window->SetSystemCalculationMode(true);

        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Button("LoadDeviceSettingsFromFileGomb")));
        ASSERT_TRUE(window->GetLastDevSettingsLoadFromFileIsOk());
        EXPECT_FLOAT_EQ(Param(0)->Value(), 100.f);
        EXPECT_FALSE(window->SystemCalculationMode());
    });
}

INSTANTIATE_TEST_SUITE_P(Families, YK320FileLoadE2ETest, ::testing::Values(Y320("yk320", 0x000321)), FamilyName);

// A parameter file that does not load, through the Advanced "Parameters" page's own "Load" and through the
// bottom panel's "Load from file...", is named with what is wrong with it, and nothing of the window changes.
class ParameterFileLoadE2ETest : public FamilyPrgWindowE2ETest
{};

TEST_P(ParameterFileLoadE2ETest, AParameterFileThatDoesNotLoadIsNamedWithTheReason)
{
    const QString good = Dir.filePath(QStringLiteral("good.par"));
    const auto written = [&](const char* Name, const QByteArray& Bytes) {
        const QString path = Dir.filePath(QString::fromLatin1(Name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Bytes);
        return path;
    };
    InWindow([&] {
        Dialogs.AnswerFile(good, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Button("SaveDeviceSettingsToFileGomb")));
    });
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();
    goodFile.close();
    const qsizetype dataStart = bytes.indexOf("<Parameters_Data>");
    const qsizetype dataEnd = bytes.indexOf("</Parameters_Data>");
    ASSERT_TRUE(dataStart > 0 && dataEnd > dataStart);
    const QByteArray items = bytes.mid(dataStart + 17, dataEnd - dataStart - 17);
    QByteArray broken = bytes;
    broken.replace("</Header>", "</Heading>");
    QByteArray repeated = bytes;
    repeated.replace(dataStart + 17, items.size(), items.repeated(20));
    // Larger than any parameter file can be (its bytes are never read).
    const QString huge = written("huge.par", bytes);
    ASSERT_TRUE(QFile::resize(huge, 4LL * 1024 * 1024));
    const QString folder = Dir.filePath(QStringLiteral("folder.par"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString failed = QStringLiteral("The parameters failed to load!\r\nCheck the file!\r\n");
    const QString tooMany =
        QStringLiteral("The file holds more parameters than the device has!\r\nCould not load data!\r\n");
    const struct
    {
        QString File;
        QString Message;
    } cases[] = {
        {Dir.filePath(QStringLiteral("gone.par")), failed + QStringLiteral("The file \"%1\" does not exist.")},
        {written("empty.par", ""), failed + QStringLiteral("The file \"%1\" is empty.")},
        {written("cut.par", bytes.left(bytes.size() / 2)),
         failed + QStringLiteral("The file \"%1\" is cut short: it ends before its content does.")},
        {written("text.par", "P31 = 333.5\n"), failed + QStringLiteral("The file \"%1\" is not a parameter file.")},
        {written("other.par", "<?xml version=\"1.0\"?>\n<ThresholdCurveDSettingsDataBlock/>\n"),
         failed + QStringLiteral("The file \"%1\" is not a parameter file.")},
        {written("broken.par", broken), failed + QStringLiteral("The file \"%1\" is damaged: its content does not read.")},
        {huge, failed
                   + QStringLiteral("The file \"%1\" is too big (%2) for a file of its kind.")
                         .arg(QStringLiteral("%1"), QLocale().formattedDataSize(4LL * 1024 * 1024))},
        {written("repeated.par", repeated),
         tooMany + QStringLiteral("The file \"%1\": the file holds more entries than the device or table takes.")},
        {folder, failed + QStringLiteral("The file \"%1\" cannot be read.")},
    };
    const auto loadEach = [&](const std::function<void()>& Load) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.File.toStdString());
            Dialogs.Clear();
            Dialogs.AnswerFile(c.File);
            Dialogs.AnswerMessage(mrOk);
            ClearCommandLogs();
            Load();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Message.arg(c.File)});
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
            EXPECT_TRUE(CommandsOf(Sim).empty());
            EXPECT_FALSE(Window->IsSettingsChanged());
        }
    };
    InWindow([&] {
        {
            SCOPED_TRACE("Load from file...");
            loadEach([&] { ASSERT_NO_FATAL_FAILURE(Click(Button("LoadDeviceSettingsFromFileGomb"))); });
        }
        {
            SCOPED_TRACE("the Parameters page");
            ASSERT_NO_FATAL_FAILURE(Click(Button("ProfileModeSwitchButton")));
            QAbstractButton* load = Button("LoadParameterersFromFileGomb");
            ASSERT_NE(load, nullptr);
            ShowPageOf(load);
            loadEach([&] { ASSERT_NO_FATAL_FAILURE(Click(load)); });
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Families, ParameterFileLoadE2ETest,
                         ::testing::Values(Lx330("ln330", 0x000331, "QelLN330_Device")), FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The outcome of "Send"

namespace {

// A family's window and, when it has Basic pages, a number field of one with what the user types into it.
struct TSendCase
{
    const char* Family;
    Cardinal DeviceId;
    std::function<QWidget*(THARTGenericPrgWForm*)> NumberField; // none: the generic window has no Basic pages
    const char* Typed;
    // The parameter the number is and its value in the device once sent.
    Byte Param;
    double InDevice;
    // What the outcome line says once "Send" has written the message and the number.
    const char* Written;
};

void PrintTo(const TSendCase& Case, std::ostream* Out)
{
    *Out << Case.Family;
}

std::string SendCaseName(const ::testing::TestParamInfo<TSendCase>& Info)
{
    return Info.param.Family;
}

QWidget* Lx330Field(THARTGenericPrgWForm* Window)
{
    return Lx330SoundVelocity(static_cast<THARTQelGenericPrgWForm*>(Window));
}

QWidget* Y320Field(THARTGenericPrgWForm* Window)
{
    return Y320Damping(static_cast<THARTQelGenericPrgWForm*>(Window));
}

std::vector<TSendCase> SendCases()
{
    const char* message = "The settings were written into the device: message.";
    return {
        {"ln330", 0x000331, Lx330Field, "333.5", 31, 333.5,
         "The settings were written into the device: message, parameter P31."},
        {"lp330", 0x000332, Lx330Field, "333.5", 31, 333.5,
         "The settings were written into the device: message, parameter P31."},
        {"y310", 0x000310,
         [](THARTGenericPrgWForm* Window) -> QWidget* {
             return static_cast<THARTQelY310PrgWForm*>(Window)->MeasureOptimalizeFrm()->Damping_SpinEdit();
         },
         "7", 20, 7, "The settings were written into the device: message, parameter P20."},
        // The dead zone in metres, which the device keeps in millimetres.
        {"tm450", 0x000450,
         [](THARTGenericPrgWForm* Window) -> QWidget* {
             return static_cast<THARTQelTM450PrgWForm*>(Window)->MeasureConfigFrame()->MinimalisMeresiTavolsagSpinEdit();
         },
         "0.15", 6, 150, "The settings were written into the device: message, parameter P06."},
        {"y320", 0x000320, Y320Field, "9", 20, 9, "The settings were written into the device: message, parameter P20."},
        {"yk320", 0x000321, Y320Field, "9", 20, 9,
         "The settings were written into the device: message, parameter P20."},
        {"hart7", 0x00A001, nullptr, "", 0, 0, message},
    };
}

class SendOutcomeE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TSendCase>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        Sim = AddDevice(QString::fromLatin1(GetParam().Family), 1, GetParam().DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        // The maker's families get their device objects; another maker's device the generic one.
        if (GetParam().NumberField)
            Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    void InWindow(const std::function<void()>& Steps) { InProgrammingWindow(Dialogs, Window, Steps); }
    // The window's control of that name: on the Basic pages, or outside them (the Advanced pages and the
    // bottom panel).
    template <class T>
    T* Control(const char* Name, bool OnBasicPages = false)
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        QWidget* basicPages = profile ? profile->BasicModePageControl() : nullptr;
        for (T* candidate : Window->findChildren<T*>(QString::fromLatin1(Name)))
            if (!basicPages || OnBasicPages == basicPages->isAncestorOf(candidate))
                return candidate;
        ADD_FAILURE() << Name;
        return nullptr;
    }
    void Click(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        ShowPageOf(Button);
        ASSERT_TRUE(Button->isEnabled()) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    void TypeInto(QWidget* Field, const QString& Keys)
    {
        ASSERT_NE(Field, nullptr);
        ShowPageOf(Field);
        TypeOver(Field, Keys);
    }
    QString SimMessage()
    {
        QString message;
        WithSims([&] { message = Sim->Identity().Message; });
        return message;
    }
    double SimValue(Byte Param)
    {
        double value = 0;
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                value = tm450->Setting(Param);
            else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                value = qel->ParameterValue(Param);
        });
        return value;
    }
    static void ShowPageOf(QWidget* Control)
    {
        for (QWidget* page = Control; page && page->parentWidget(); page = page->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(page);
                else
                    stack->setCurrentWidget(page);
            }
    }

    TSimHartDevice* Sim = nullptr;
    THARTGenericPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

// "Send" in every family's window tells in the outcome line what it wrote into the device, or why it wrote
// nothing; an action started after the damping was written (a read, a file load) no longer shows the damping's
// outcome as the latest (each shows its own).
TEST_P(SendOutcomeE2ETest, SendTellsWhatItWroteAndNoEarlierOutcomeStaysAsTheLatest)
{
    const TSendCase& c = GetParam();
    InWindow([&] {
        QLabel* outcome = Window->OutcomeLine();
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        if (profile)
            ASSERT_NO_FATAL_FAILURE(Click(profile->ProfileModeSwitchButton()));
        const auto writeTheDamping = [&](const char* Damping) {
            ASSERT_NO_FATAL_FAILURE(TypeInto(Control<QDoubleSpinBox>("DampingSPE"), QString::fromLatin1(Damping)));
            ASSERT_NO_FATAL_FAILURE(Click(Control<QPushButton>("WriteDampingGomb")));
            EXPECT_EQ(outcome->text(), "The damping was written to the device.");
        };
        ASSERT_NO_FATAL_FAILURE(writeTheDamping("3"));
        // A read of the message: the damping is no longer the latest outcome, the read's is.
        ASSERT_NO_FATAL_FAILURE(Click(Control<QPushButton>("ReadMessageGomb")));
        EXPECT_EQ(outcome->text(), "The message was read from the device.") << "after a read";
        if (profile) {
            // A settings file that does not load, from the bottom panel.
            ASSERT_NO_FATAL_FAILURE(writeTheDamping("6")); // a damping every family holds as typed
            ASSERT_NO_FATAL_FAILURE(Click(profile->ProfileModeSwitchButton()));
            Dialogs.AnswerFile(Dir.filePath(QStringLiteral("gone.par")));
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(Control<QAbstractButton>("LoadDeviceSettingsFromFileGomb")));
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
            // The load's own outcome is the latest: it names the file nothing came from.
            EXPECT_EQ(outcome->text(),
                      QStringLiteral("Nothing was loaded from the file \"%1\".").arg(Dir.filePath(QStringLiteral("gone.par"))))
                << "after a file load";
        }

        // Refused at the question: nothing written, and why.
        ASSERT_NO_FATAL_FAILURE(
            TypeInto(Control<QLineEdit>("MessageEdit", profile != nullptr), QStringLiteral("SENT BY SEND")));
        if (c.NumberField)
            ASSERT_NO_FATAL_FAILURE(TypeInto(c.NumberField(Window), QString::fromLatin1(c.Typed)));
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        ASSERT_NO_FATAL_FAILURE(Click(Control<QPushButton>("MentesGomb")));
        EXPECT_EQ(outcome->text(), "The settings were not written into the device. The write was not confirmed.");
        EXPECT_TRUE(CommandsOf(Sim).empty());

        // Confirmed: what it wrote.
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Control<QPushButton>("MentesGomb")));
        EXPECT_EQ(SimMessage(), "SENT BY SEND");
        if (c.NumberField) {
            EXPECT_DOUBLE_EQ(SimValue(c.Param), c.InDevice);
        }
        EXPECT_EQ(outcome->text(), c.Written);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, SendOutcomeE2ETest, ::testing::ValuesIn(SendCases()), SendCaseName);

} // namespace FamilyPrgWindowE2ETestFile
