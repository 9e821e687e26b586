// What the windows tell the user, through the program's own windows against the simulator: the main window on
// the simulated modem's pseudo-terminal with the devices behind it, a network added on it and detected. A
// device's row keeps its status when its programming window closes; the programming windows, the node window
// and the modem settings window tell how each action the user starts ended; the modem's log tells what
// happened and never shows its PIN; a device's refused answers switch its measuring window's error mode and a
// good one switches it back; the Setup menu's fast page choice reaches a Y320's driver also when the node window
// reads the device.
#include "MainWindowE2ESupport.h"

#include "controls/MyBaseComboBox.h"
#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "platform/SysUtils.h"
#include "progwindows/FastPageRWMode.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimQelDevice.h"
#include "support/ActionSweep.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "transport/CommPortListHolder.h"
#include "transport/ComEngine.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/BTModulSetPINCodeForms.h"
#include "transport/ui/ComLog.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "trends/ui/GenDeviceStatusANDErrorForms.h"
#include "trends/ui/GenMarkersForms.h"
#include "trends/ui/GenericMeasWForms.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace WindowOutcomesE2ETestFile {

namespace {

class WindowOutcomesE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterTheProgramsDeviceWindows();
        IniName = Dir.filePath(QStringLiteral("settings.ini"));
        // HART mode with the Bluetooth module on; the newer module (firmware 7.3).
        Host.WithModelLocked([&] {
            Modem.SetConfig(0x05);
            Modem.SetModuleName(QStringLiteral("Tank-3"));
            Modem.SetPin(QStringLiteral("8052"));
        });
    }

    void TearDown() override
    {
        if (HasFailure() && Window)
            for (int i = 0; i < Window->NodeNums(); ++i)
                if (TNodeListForm* node = Window->GetNodeItem(i)->FNodeForm; node && node->LogForm())
                    std::cerr << LogMessages(node->LogForm()).join("\n").toStdString() << "\n";
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The devices of the families at the addresses 1, 2, ... behind the modem; the main window on its port,
    // a network added there and detected, the node's log window shown.
    void Start(const std::vector<const char*>& Families)
    {
        Byte address = 1;
        for (const char* family : Families) {
            Sims.push_back(CreateSimHartDevice(QString::fromLatin1(family), address, 0x000300 + address));
            ASSERT_NE(Sims.back(), nullptr) << family;
            Line.Attach(Sims.back().get());
            ++address;
        }
        Modem.AttachHartModel(&Line);
        Host.SetModel(&Modem);
        Host.Start();
        Port = Host.PortPath();

        Window = CreateOwned<TTarox2_MainForm>(nullptr, SimulatorMainFormOptions(Dir, IniName, {Port}));
        SetQuickScanDefaults(Window.get(), 1, Byte(Families.size()));
        Window->show();

        Dialogs.AnswerModal([this](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitForThePortList(dialog));
            EXPECT_NO_FATAL_FAILURE(MarkThePortAsTheModem());
            const int index = dialog->ComPortBox()->findData(Port);
            EXPECT_GE(index, 0) << Port.toStdString();
            dialog->ComPortBox()->setCurrentIndex(index);
            dialog->OKGomb()->click();
            return mrNone;
        });
        ASSERT_TRUE(Window->AddNetwork());
        ASSERT_NE(Node(), nullptr);
        A("Action_LogWindowOnOff")->trigger();
        ASSERT_TRUE(Node()->LogForm()->isVisible());
        A("Action_DeviceDetecting")->trigger();
        ASSERT_TRUE(WaitFor([this] { return !Net()->GetDetectingIsProgress() && Idle(); }));
        ASSERT_EQ(Node()->RowCount(), int(Families.size()));
    }

    bool WaitForThePortList(TAddNetworkForm* Dialog)
    {
        return WaitFor([&] {
            return Dialog->RefreshModeState() == tSRefM_Idle
                   && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        });
    }

    // The port list takes the simulator's port for the maker's USB modem with loop power and a Bluetooth
    // module, as it takes the real one.
    void MarkThePortAsTheModem()
    {
        TCommunicationPortListItem* item =
            Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(Port);
        ASSERT_NE(item, nullptr);
        item->SetQelUSBModem(true);
        item->SetHasMoreModemSettings(true);
        item->SetEnabledMoreModemSettings(true);
        item->SetSubTypeID(4);
    }

    TNodeListForm* Node() const { return Window->GetNodeItem(0)->FNodeForm; }
    THARTNetwork* Net() const { return Node()->HartNetwork(); }
    TDev_HartGeneric* Device(int Index) const
    {
        return dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(Byte(Index)));
    }
    QAction* A(const char* Name) const { return Node()->Action(QString::fromLatin1(Name)); }
    TSimHartDevice* Sim(int Index) const { return Sims[size_t(Index)].get(); }

    bool Idle() const
    {
        return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
               && Net()->ComEngine()->ComState() == cst_IDLE && Node()->isEnabled();
    }
    bool WaitIdle()
    {
        return WaitFor([this] { return Idle(); });
    }

    std::vector<Word> SimCommands(int Index)
    {
        std::vector<Word> commands;
        Host.WithModelLocked([&] { commands = Sim(Index)->CommandLog(); });
        return commands;
    }
    bool SimWasAsked(int Index, Word Command)
    {
        const std::vector<Word> commands = SimCommands(Index);
        return std::find(commands.begin(), commands.end(), Command) != commands.end();
    }
    void ClearSimCommands(int Index)
    {
        Host.WithModelLocked([&] { Sim(Index)->ClearCommandLog(); });
    }

    // Opens the programming window of the row from the node window, as the user does; Script works it while it
    // is shown and answers its modal result.
    void WithProgrammingWindow(int Row, const std::function<TModalResult(TCustomForm*)>& Script)
    {
        bool opened = false;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            opened = true;
            EXPECT_TRUE(WaitIdle());
            return Script(form);
        });
        Node()->SelectRow(Row);
        ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
        A("Action_DeviceSettings")->trigger();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(WaitIdle());
    }

    // The Y320's programming window of the row, in its Advanced view; Script works it (the window cast to its class).
    void WithY320AdvancedView(int Row, const std::function<TModalResult(TCustomForm*, TQelY320FamilyPrgWForm*)>& Script)
    {
        WithProgrammingWindow(Row, [&](TCustomForm* form) {
            auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            window->ProfileModeSwitchButton()->click();
            return Script(form, window);
        });
    }

    // Clicks a button of the programming window as the user does and waits until its command has ended.
    void ClickAndWait(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        ShowPageOf(Button);
        ASSERT_TRUE(Button->isEnabled()) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }

    // Types a number into a spin box as the user does: all selected, the text typed, Enter.
    static void TypeNumber(QAbstractSpinBox* Box, const QString& Text)
    {
        ShowPageOf(Box);
        Box->setFocus();
        Box->selectAll();
        QTest::keyClicks(Box, Text);
        QTest::keyClick(Box, Qt::Key_Enter);
    }

    // The picture of a window, kept where TAROX_SCREENSHOT_DIR names (else in the test's folder).
    void Screenshot(QWidget* Form, const QString& Name)
    {
        QApplication::processEvents();
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR", Dir.path());
        EXPECT_TRUE(Form->grab().save(QDir(folder).filePath(Name + QStringLiteral(".png"))));
    }

    // One polling cycle of the first device, for its trend window shown and closed again.
    void PollOnce()
    {
        Node()->SelectRow(0);
        A("Action_TrendWindowOn")->trigger();
        ASSERT_TRUE(Net()->DevicePollingOn_ONECycle());
        ASSERT_TRUE(WaitIdle());
        // Closed and freed, not kept hidden.
        Dialogs.AnswerMessage(mrYes);
        A("Action_TrendWindowClose")->trigger();
        QApplication::processEvents();
    }
    // A sweep of every action of a window, saving into its own folder and waiting for the line to rest.
    std::unique_ptr<TActionSweep> NewSweep()
    {
        auto sweep = std::make_unique<TActionSweep>(Dialogs, SweepDir.path());
        sweep->WaitQuiet = [this] { return WaitFor([this] { return Idle() || Net()->GetPollingStateIsProgress(); }); };
        sweep->WalksSaves = true;
        return sweep;
    }

    QTemporaryDir Dir;
    QTemporaryDir SweepDir;
    QString IniName;
    std::vector<std::unique_ptr<TSimHartDevice>> Sims;
    TSimHartNetwork Line;
    TSimMUT847Modem Modem;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

// What the node window's and the markers window's actions do not show, by the windows' own design, with the
// reason.
const std::map<QString, QString>& NodeWithoutEffect()
{
    static const std::map<QString, QString> list{
        {QStringLiteral("AutoScrollGomb"),
         QStringLiteral("switches the following of the newest record on: the time axis moves when the next record "
                        "comes, and nothing reads the device's status while the sweep runs")},
    };
    return list;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// A row's status after the programming window

struct TStatusCase
{
    const char* Family;
    bool Send; // a setting changed on the Advanced identity page and sent before the close
};

class StatusCellE2ETest : public WindowOutcomesE2ETest, public ::testing::WithParamInterface<TStatusCase>
{};

// The row's "Status" cell shows the device's last answer before the window opens and still after it closes,
// whether the window sent something or was only looked at.
TEST_P(StatusCellE2ETest, KeepsTheDevicesLastAnswerWhenTheProgrammingWindowCloses)
{
    ASSERT_NO_FATAL_FAILURE(Start({GetParam().Family}));
    TNodeListForm* node = Node();
    ASSERT_EQ(node->CellText(0, nlc_Status), "OK!");
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        if (!GetParam().Send)
            return mrOk;
        auto* window = dynamic_cast<THARTGenericPrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(form); profile && profile->BasicAdvancedMode())
            profile->ProfileModeSwitchButton()->click();
        auto* message = form->findChild<QLineEdit*>(QStringLiteral("MessageEdit"));
        ShowPageOf(message);
        message->setFocus();
        message->selectAll();
        QTest::keyClicks(message, QStringLiteral("NEW MESSAGE"));
        Dialogs.AnswerMessage(mrYes);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(form->findChild<QPushButton*>(QStringLiteral("MentesGomb"))));
        return mrOk;
    });
    EXPECT_EQ(Device(0)->DeviceProgWin(), nullptr);
    EXPECT_EQ(node->CellText(0, nlc_Status), "OK!");
}

INSTANTIATE_TEST_SUITE_P(Families, StatusCellE2ETest,
                         ::testing::Values(TStatusCase{"ln330", true}, TStatusCase{"y310", false},
                                           TStatusCase{"tm450", false}),
                         [](const ::testing::TestParamInfo<TStatusCase>& Info) {
                             return std::string(Info.param.Family) + (Info.param.Send ? "AfterASend" : "AfterAClose");
                         });

// ---------------------------------------------------------------------------------------------------------
// The measuring window's error mode

// Polled, the device refuses its answers (busy): its measuring window goes into its error mode. Once it answers
// well again, the window leaves the error mode by the answer's own text, although no count of failures ever
// rose.
TEST_F(WindowOutcomesE2ETest, TheMeasuringWindowFollowsTheDevicesAnswersOutOfItsErrorMode)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    TDev_HartGeneric* device = Device(0);
    Window->NetworkListForm()->FindDevice(0, 0)->tv_item_id->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(A("Action_PollingStartStop")->isEnabled());
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] {
        auto* meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
        return Net()->GetPollingStateIsProgress() && meas && meas->isVisible();
    }));
    auto* meas = dynamic_cast<TGenericMeasWForm*>(device->DeviceMeasWin());
    ASSERT_NE(meas, nullptr);
    EXPECT_FALSE(meas->DeviceErrorModeOn());

    Host.WithModelLocked([&] { Sim(0)->Faults().Busy = true; });
    EXPECT_TRUE(WaitFor([&] { return meas->DeviceErrorModeOn(); }));
    EXPECT_TRUE(Node()->CellText(0, nlc_Status).contains("Device busy", Qt::CaseInsensitive))
        << Node()->CellText(0, nlc_Status).toStdString();

    Host.WithModelLocked([&] { Sim(0)->ClearFaults(); });
    EXPECT_TRUE(WaitFor([&] { return !meas->DeviceErrorModeOn(); }));

    A("Action_PollingStartStop")->trigger();
    EXPECT_TRUE(WaitFor([&] { return !Net()->GetPollingStateIsProgress() && Idle(); }));
}

// ---------------------------------------------------------------------------------------------------------
// The fast page choice outside the programming window

// "Save Settings to file..." of the node window reads a Y320's parameters parameter by parameter (command 131),
// not by table pages (command 144), while the Setup menu's "Fast page read/write mode" is "Disabled", as its
// programming window does.
TEST_F(WindowOutcomesE2ETest, TheNodeWindowsSettingsReadOfAY320FollowsTheFastPageChoice)
{
    // The choice is the program's own: whatever happens here, later windows start from "Enabled".
    struct TRestore
    {
        ~TRestore() { TFastPageRWModeSwitch::Instance().SetEnabled(true); }
    } restore;
    ASSERT_NO_FATAL_FAILURE(Start({"y320"}));
    auto* disabled = Window->findChild<QAction*>(QStringLiteral("FastPageRWDisabled"));
    ASSERT_NE(disabled, nullptr);
    disabled->trigger();
    ASSERT_FALSE(Window->IsFastPageRWModeEnabled());

    const auto saveToFile = [&](const QString& Name) {
        ClearSimCommands(0);
        Dialogs.AnswerFile(Dir.filePath(Name), 1);
        Dialogs.AnswerMessage(mrOk);
        Node()->SelectRow(0);
        ASSERT_TRUE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
        A("Action_SaveDeviceSettingsToFile")->trigger();
        ASSERT_TRUE(WaitFor([&] { return Dialogs.PendingAnswers() == 0 && Idle(); }));
        EXPECT_TRUE(QFile::exists(Dir.filePath(Name)));
    };
    saveToFile(QStringLiteral("disabled.par"));
    EXPECT_TRUE(SimWasAsked(0, 131));
    EXPECT_FALSE(SimWasAsked(0, 144));
}

// ---------------------------------------------------------------------------------------------------------
// Outcomes of the programming windows' actions

namespace {

QPushButton* ButtonOf(QWidget* Form, const char* Name)
{
    auto* button = Form->findChild<QPushButton*>(QString::fromLatin1(Name));
    EXPECT_NE(button, nullptr) << Name;
    return button;
}

QDoubleSpinBox* SpinOf(QWidget* Form, const char* Name)
{
    auto* box = Form->findChild<QDoubleSpinBox*>(QString::fromLatin1(Name));
    EXPECT_NE(box, nullptr) << Name;
    return box;
}

} // namespace

// The TM450's Advanced pages: "Write" of the range and of the damping, "Write" and "Clear" of the fixed output
// current tell in the window's outcome line that the device took them, and the loop current's state on the
// "Calibration" page says whether the current is fixed; a damping the device refuses says so with the reason.
TEST_F(WindowOutcomesE2ETest, TheTM450sAdvancedWritesTellTheirOutcome)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450"}));
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        window->ProfileModeSwitchButton()->click();
        EXPECT_FALSE(window->BasicAdvancedMode());
        QLabel* outcome = window->OutcomeLine();
        EXPECT_TRUE(outcome->text().isEmpty());

        TypeNumber(SpinOf(form, "UpperRangeValueSPE"), QStringLiteral("5.5"));
        TypeNumber(SpinOf(form, "LowerRangeValueSPE"), QStringLiteral("0.5"));
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "WriteRangeGomb")));
        Host.WithModelLocked([&] {
            EXPECT_FLOAT_EQ(Sim(0)->Output().Upper, 5.5F);
            EXPECT_FLOAT_EQ(Sim(0)->Output().Lower, 0.5F);
        });
        EXPECT_EQ(outcome->text(), "The range was written to the device.");

        TypeNumber(SpinOf(form, "DampingSPE"), QStringLiteral("7"));
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "WriteDampingGomb")));
        Host.WithModelLocked([&] { EXPECT_FLOAT_EQ(Sim(0)->Output().Damping, 7.0F); });
        EXPECT_EQ(outcome->text(), "The damping was written to the device.");

        EXPECT_EQ(window->FixCurrentStateLabel()->text(), "The loop current is not fixed.");
        TypeNumber(SpinOf(form, "FixCurrentSPE"), QStringLiteral("12"));
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "SetFixCurrentGomb")));
        Host.WithModelLocked([&] {
            ASSERT_TRUE(Sim(0)->Output().FixedCurrent.has_value());
            EXPECT_FLOAT_EQ(*Sim(0)->Output().FixedCurrent, 12.0F);
        });
        EXPECT_EQ(outcome->text(), "The loop current is fixed at 12.000 mA.");
        EXPECT_EQ(window->FixCurrentStateLabel()->text(), "The loop current is fixed at 12.000 mA.");
        Screenshot(form, QStringLiteral("outcome-tm450-fixed-current"));

        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "ClearFixCurrentGomb")));
        Host.WithModelLocked([&] { EXPECT_FALSE(Sim(0)->Output().FixedCurrent.has_value()); });
        EXPECT_EQ(outcome->text(), "The loop current is not fixed.");
        EXPECT_EQ(window->FixCurrentStateLabel()->text(), "The loop current is not fixed.");

        // The device refuses the damping: the error box as before, then the outcome with the reason.
        Host.WithModelLocked([&] {
            Sim(0)->OnCommand = [](Word Command, const QByteArray&, TSimHartResult& Result) {
                if (Command != 34)
                    return false;
                Result.ResponseCode = 3; // passed parameter too large
                return true;
            };
        });
        const qsizetype mark = Dialogs.MessageTexts().size();
        Dialogs.AnswerMessage(mrCancel);
        TypeNumber(SpinOf(form, "DampingSPE"), QStringLiteral("9"));
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "WriteDampingGomb")));
        EXPECT_EQ(Dialogs.MessageTexts().mid(mark).size(), 1);
        EXPECT_TRUE(outcome->text().startsWith("The damping was not written. ")) << outcome->text().toStdString();
        EXPECT_TRUE(outcome->text().contains("large", Qt::CaseInsensitive)) << outcome->text().toStdString();
        Screenshot(form, QStringLiteral("outcome-tm450-refused"));
        Host.WithModelLocked([&] { Sim(0)->OnCommand = nullptr; });
        return mrOk;
    });
}

// The loop current trims of the "Calibration" page, as a new user tries them: a trim is taken only while the loop
// current is fixed at the level it trims (4 mA for the zero, 20 mA for the span) and for a current measured near
// it; the device refuses the others and the window says so with the device's reason, leaving the device's trim as
// it was. Before, "Write" beside the zero's untouched 0.000 sent a zero trim of 0 mA with the current not fixed,
// and said it was written.
TEST_F(WindowOutcomesE2ETest, ALoopCurrentTrimIsTakenOnlyAtItsFixedLevelAndARefusalSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(Start({"y320"}));
    const QString notMode = QStringLiteral("incorrect loop current mode or value");
    const QString small = QStringLiteral("parameter too small"), large = QStringLiteral("parameter too large");
    const struct
    {
        const char* Fixed; // typed into "Fix output current" and written first, or nullptr
        bool Zero;         // the zero's "Write", else the span's
        const char* Measured;
        QString Reason; // the device's refusal, empty where it takes the trim
    } cases[] = {
        {nullptr, true, "0", notMode},   {nullptr, true, "4.01", notMode}, {"12", true, "4.01", notMode},
        {"4", true, "0", small},         {"4", true, "5.5", large},        {"4", true, "4.012", {}},
        {"4", false, "20.01", notMode},  {"20", false, "18.5", small},     {"20", false, "19.987", {}},
    };
    WithY320AdvancedView(0, [&](TCustomForm* form, TQelY320FamilyPrgWForm* window) {
        QLabel* outcome = window->OutcomeLine();
        // The page as it opens: nothing typed, the current not fixed.
        EXPECT_EQ(SpinOf(form, "TrimDACZeroSPE")->value(), 0.0);
        EXPECT_EQ(window->FixCurrentStateLabel()->text(), "The loop current is not fixed.");
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("fixed %1, %2 %3").arg(c.Fixed ? c.Fixed : "no").arg(c.Zero ? "zero" : "span").arg(c.Measured).toStdString());
            if (c.Fixed) {
                TypeNumber(SpinOf(form, "FixCurrentSPE"), QString::fromLatin1(c.Fixed));
                EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "SetFixCurrentGomb")));
            } else {
                EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "ClearFixCurrentGomb")));
            }
            std::optional<Single> before;
            Host.WithModelLocked([&] { before = c.Zero ? Sim(0)->Output().ZeroTrim : Sim(0)->Output().SpanTrim; });
            const char* field = c.Zero ? "TrimDACZeroSPE" : "TrimDACSpanSPE";
            TypeNumber(SpinOf(form, field), QString::fromLatin1(c.Measured));
            const qsizetype mark = Dialogs.MessageTexts().size();
            if (!c.Reason.isEmpty())
                Dialogs.AnswerMessage(mrOk);
            EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, c.Zero ? "TrimDACWriteZeroGomb" : "TrimDACWriteSpanGomb")));
            std::optional<Single> after;
            Host.WithModelLocked([&] { after = c.Zero ? Sim(0)->Output().ZeroTrim : Sim(0)->Output().SpanTrim; });
            const QString trim = c.Zero ? QStringLiteral("zero") : QStringLiteral("span");
            if (c.Reason.isEmpty()) {
                EXPECT_EQ(outcome->text(), QStringLiteral("The %1 trim of the loop current was written to the device.").arg(trim));
                EXPECT_TRUE(after.has_value());
                EXPECT_FLOAT_EQ(after.value_or(-1), QString::fromLatin1(c.Measured).toFloat());
                EXPECT_EQ(Dialogs.MessageTexts().size(), mark);
            } else {
                EXPECT_TRUE(outcome->text().startsWith(
                    QStringLiteral("The %1 trim of the loop current was not written. ").arg(trim)))
                    << outcome->text().toStdString();
                EXPECT_TRUE(outcome->text().contains(c.Reason, Qt::CaseInsensitive)) << outcome->text().toStdString();
                EXPECT_EQ(after, before) << "the device's trim stays";
                EXPECT_EQ(Dialogs.MessageTexts().size(), mark + 1) << "the error box";
            }
        }
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "ClearFixCurrentGomb")));
        return mrOk;
    });
}

// A window that fixed the loop current asks at its close whether to release it: No leaves it fixed (the device
// list's Status says so, as the device's status byte does) and the window closes; Yes releases it (command 40
// with 0) and the window closes once the device has taken it. Before, the window closed without a word and the
// device stayed at 12 mA with every view saying "Ok".
TEST_F(WindowOutcomesE2ETest, AWindowThatFixedTheLoopCurrentAsksAtItsCloseWhetherToReleaseIt)
{
    ASSERT_NO_FATAL_FAILURE(Start({"y320"}));
    const QString question = QStringLiteral("The loop current is fixed at 12.000 mA.\r\nRelease it before the window "
                                            "closes, so that the loop current follows the measurement again?");
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        Dialogs.Clear();
        WithY320AdvancedView(0, [&](TCustomForm* form, TQelY320FamilyPrgWForm* window) {
            if (answer == mrYes)
                EXPECT_EQ(window->FixCurrentStateLabel()->text(), "The loop current is fixed at 12.000 mA.")
                    << "left fixed by the window before";
            TypeNumber(SpinOf(form, "FixCurrentSPE"), QStringLiteral("12"));
            EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "SetFixCurrentGomb")));
            EXPECT_EQ(window->OutcomeLine()->text(), "The loop current is fixed at 12.000 mA.");
            ClearSimCommands(0);
            Dialogs.AnswerMessage(answer);
            // The close goes on once the question is answered (and, after Yes, once the device has answered).
            form->close();
            EXPECT_TRUE(WaitFor([&] { return form->ModalResult() != mrNone; })) << "closed";
            EXPECT_TRUE(WaitIdle());
            return mrNone;
        });
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_EQ(Device(0)->DeviceProgWin(), nullptr);
        std::optional<Single> fixed;
        Host.WithModelLocked([&] { fixed = Sim(0)->Output().FixedCurrent; });
        if (answer == mrNo) {
            EXPECT_FALSE(SimWasAsked(0, 40)) << "nothing sent";
            ASSERT_TRUE(fixed.has_value());
            EXPECT_FLOAT_EQ(*fixed, 12.0F);
            EXPECT_EQ(Node()->CellText(0, nlc_Status), "OK! Loop current fixed");
        } else {
            EXPECT_TRUE(SimWasAsked(0, 40)) << "released";
            EXPECT_FALSE(fixed.has_value());
            EXPECT_EQ(Node()->CellText(0, nlc_Status), "OK!");
        }
    }
    // A window that did not fix it asks nothing.
    Dialogs.Clear();
    WithY320AdvancedView(0, [&](TCustomForm* form, TQelY320FamilyPrgWForm*) {
        form->close();
        EXPECT_NE(form->ModalResult(), mrNone) << "closed at once";
        return mrNone;
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList());
}

// A damping the device cannot hold as typed (the Y310 keeps whole seconds, the LN330 the steps of its list) is
// set to the nearest value it can hold, which it answers with response code 8: the outcome line tells the value
// taken, not a write as typed, and the field shows it, whether the page's own "Write" or "Send" wrote it. A value
// it holds as typed is written as before.
TEST_F(WindowOutcomesE2ETest, ADampingTheDeviceSetsToTheNearestValueSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(Start({"y310", "ln330"}));
    const QString nearest = QStringLiteral("The device cannot hold the damping typed: it took the nearest value it can, %1 s.");
    const QString sent = QStringLiteral("The settings were written into the device: damping.");
    const struct
    {
        int Device;
        const char* Button;
        const char* Typed;
        float Taken;
        QString Told;
    } cases[] = {
        {0, "WriteDampingGomb", "12.4", 12.0F, nearest.arg(12)},
        {0, "WriteDampingGomb", "7", 7.0F, QStringLiteral("The damping was written to the device.")},
        {0, "MentesGomb", "5.6", 6.0F, sent + QLatin1Char(' ') + nearest.arg(6)},
        {0, "MentesGomb", "9", 9.0F, sent},
        {1, "WriteDampingGomb", "4.5", 3.0F, nearest.arg(3)},
        {1, "WriteDampingGomb", "10", 10.0F, QStringLiteral("The damping was written to the device.")},
        {1, "MentesGomb", "7", 6.0F, sent + QLatin1Char(' ') + nearest.arg(6)},
        {1, "MentesGomb", "30", 30.0F, sent},
    };
    for (int device : {0, 1})
        WithProgrammingWindow(device, [&](TCustomForm* form) {
            auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            window->ProfileModeSwitchButton()->click();
            for (const auto& c : cases) {
                if (c.Device != device)
                    continue;
                SCOPED_TRACE(std::string(c.Button) + ": " + c.Typed);
                TypeNumber(SpinOf(form, "DampingSPE"), QString::fromLatin1(c.Typed));
                if (std::string_view(c.Button) == "MentesGomb")
                    Dialogs.AnswerMessage(mrYes); // "Send" asks whether to write
                EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, c.Button)));
                Host.WithModelLocked([&] { EXPECT_FLOAT_EQ(Sim(device)->Output().Damping, c.Taken); });
                EXPECT_EQ(window->OutcomeLine()->text(), c.Told);
                EXPECT_DOUBLE_EQ(SpinOf(form, "DampingSPE")->value(), double(c.Taken));
                EXPECT_FALSE(ButtonOf(form, "MentesGomb")->isEnabled()) << "the damping the device holds is no edit";
            }
            return mrOk;
        });
}

// The fixed output current is one a loop can carry, 3.8 to 20.5 mA: a current beyond it is refused at the
// field with its limits, on Enter or when "Set" would take it, the field shows the current it holds again, and
// nothing goes to the device; one within it is fixed.
TEST_F(WindowOutcomesE2ETest, AFixedCurrentBeyondTheLoopsRangeIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        window->ProfileModeSwitchButton()->click();
        QAbstractSpinBox* field = SpinOf(form, "FixCurrentSPE");
        QPushButton* set = ButtonOf(form, "SetFixCurrentGomb");
        ShowPageOf(field);
        const QString held = field->text();
        for (const bool byEnter : {true, false}) {
            for (const char* typed : {"21", "0.5", "3.7", "20.6"}) {
                SCOPED_TRACE(std::string(byEnter ? "Enter: " : "Set: ") + typed);
                const qsizetype mark = Dialogs.MessageTexts().size();
                Dialogs.AnswerMessage(mrOk);
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, QString::fromLatin1(typed));
                if (byEnter)
                    QTest::keyClick(field, Qt::Key_Enter);
                else
                    QTest::mouseClick(set, Qt::LeftButton);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
                const QStringList told = Dialogs.MessageTexts().mid(mark);
                EXPECT_EQ(told.size(), 1);
                for (const QString& text : told)
                    EXPECT_TRUE(text.contains("3.8") && text.contains("20.5")) << text.toStdString();
                EXPECT_EQ(field->text(), held) << "the current held shown again";
                Host.WithModelLocked([&] { EXPECT_FALSE(Sim(0)->Output().FixedCurrent.has_value()); });
            }
        }
        TypeNumber(SpinOf(form, "FixCurrentSPE"), QStringLiteral("20.5"));
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "SetFixCurrentGomb")));
        Host.WithModelLocked([&] { EXPECT_EQ(Sim(0)->Output().FixedCurrent, std::optional<Single>(20.5F)); });
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "ClearFixCurrentGomb")));
        return mrOk;
    });
}

// The Y320's "Send Threshold settings" and the "Special" page's "Restart" tell in the outcome line that the
// device took them.
TEST_F(WindowOutcomesE2ETest, TheY320sThresholdSendAndRestartTellTheirOutcome)
{
    ASSERT_NO_FATAL_FAILURE(Start({"y320"}));
    WithY320AdvancedView(0, [&](TCustomForm* form, TQelY320FamilyPrgWForm* window) {
        QLabel* outcome = window->OutcomeLine();

        // Settings never read are not sent: they are read first.
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "RefreshThresholdSettingsGomb")));
        ClearSimCommands(0);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "SendThresholdSettingsGomb")));
        EXPECT_FALSE(SimCommands(0).empty());
        EXPECT_EQ(outcome->text(), "The threshold settings were sent to the device.");
        Screenshot(form, QStringLiteral("outcome-y320-threshold"));

        ClearSimCommands(0);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "DeviceRestartGomb")));
        EXPECT_TRUE(SimWasAsked(0, 42));
        EXPECT_EQ(outcome->text(), "The device took the restart command and restarts.");
        return mrOk;
    });
}

// The Y320's reads of its Advanced pages say what they read: the OC-Table's "Get" (naming the output conversion
// table, where it said the linearisation table was read, and its file dialogs the "VMT list"), the Echo Map's "Get"
// (one read, with and without the echo map) and "Refresh Threshold settings", where each emptied the outcome line
// and added nothing.
TEST_F(WindowOutcomesE2ETest, TheY320sReadsTellTheirOutcome)
{
    ASSERT_NO_FATAL_FAILURE(Start({"y320"}));
    WithY320AdvancedView(0, [&](TCustomForm* form, TQelY320FamilyPrgWForm* window) {
        QLabel* outcome = window->OutcomeLine();
        auto* table = form->findChild<QWidget*>(QStringLiteral("VMTOnOffFrm"));
        auto* echo = form->findChild<QWidget*>(QStringLiteral("EchoListMapFrm"));
        EXPECT_TRUE(table && echo);
        if (!table || !echo)
            return mrCancel;
        auto* onlyList = echo->findChild<QCheckBox*>(QStringLiteral("OnlyEchoListCheckBox"));
        const struct
        {
            const char* What;
            QWidget* In;
            const char* Button;
            int OnlyList; // -1: no such choice
            const char* Told;
        } cases[] = {
            {"OC-Table Get", table, "VMT_LekerGomb", -1,
             "The output conversion table (OCT) was read from the device."},
            {"Echo list Get", echo, "GetGomb", 1, "The echo list was read from the device."},
            {"Echo map Get", echo, "GetGomb", 0, "The echo list and the echo map were read from the device."},
            {"Refresh Threshold settings", form, "RefreshThresholdSettingsGomb", -1,
             "The threshold settings were read from the device."},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.What);
            if (c.OnlyList >= 0 && onlyList) {
                onlyList->setEnabled(true);
                onlyList->setChecked(c.OnlyList == 1);
            }
            ClearSimCommands(0);
            EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(c.In, c.Button)));
            EXPECT_FALSE(SimCommands(0).empty());
            EXPECT_EQ(outcome->text(), QString::fromLatin1(c.Told));
        }
        // The table read, its file dialogs name it as the page does.
        const std::pair<const char*, const char*> dialogs[] = {{"VMT_MentesGomb", "Save OCT list to file..."},
                                                               {"VMT_BetoltGomb", "Load OCT list from file..."}};
        for (const auto& [button, title] : dialogs) {
            SCOPED_TRACE(button);
            Dialogs.CancelFile();
            EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(table, button)));
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
            if (Dialogs.Shown().empty())
                continue;
            const TShownDialog& shown = Dialogs.Shown().back();
            EXPECT_EQ(shown.Caption, QString::fromLatin1(title));
            EXPECT_TRUE(shown.Filter.startsWith(QStringLiteral("OCT table file|"))) << shown.Filter.toStdString();
        }
        return mrOk;
    });
}

// A tag typed on the Advanced "Device Identification" page and not written is asked about at "Refresh" by name,
// as a typed parameter is: No keeps it and reads nothing; Yes drops it, the field shows what the device holds,
// and a later "Send" does not write it. Before, Refresh read without a word and the field kept the typed tag,
// which the next "Send" wrote.
TEST_F(WindowOutcomesE2ETest, RefreshAsksAboutATypedTagByNameAndYesShowsTheDevicesTag)
{
    ASSERT_NO_FATAL_FAILURE(Start({"y320"}));
    const QString deviceTag = Device(0)->DeviceHARTEngine()->Tag();
    WithY320AdvancedView(0, [&](TCustomForm* form, TQelY320FamilyPrgWForm* window) {
        EXPECT_TRUE(WaitIdle());
        auto* tag = form->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
        EXPECT_NE(tag, nullptr);
        if (!tag)
            return mrCancel;
        ShowPageOf(tag);
        tag->setFocus();
        tag->selectAll();
        QTest::keyClicks(tag, QStringLiteral("NEWTAG"));
        EXPECT_NE(tag->text(), deviceTag);
        QToolButton* refresh = window->DownloadDeviceSettingsFromDeviceGomb();
        const QString question =
            QStringLiteral("These fields have changes that were not sent to the device: Tag\r\nRead the device's values "
                           "and drop the changes?");

        Dialogs.Clear();
        ClearSimCommands(0);
        Dialogs.AnswerMessage(mrNo);
        QTest::mouseClick(refresh, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_EQ(tag->text(), QStringLiteral("NEWTAG")) << "No keeps the typed tag";
        EXPECT_TRUE(SimCommands(0).empty()) << "and reads nothing";

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(refresh, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_TRUE(SimWasAsked(0, 13)) << "the tag read anew";
        EXPECT_EQ(tag->text(), deviceTag);
        EXPECT_EQ(window->OutcomeLine()->text(), "The settings were read from the device.");
        EXPECT_FALSE(window->IsSettingsChanged()) << "nothing left to send";
        return mrOk;
    });
    EXPECT_FALSE(SimWasAsked(0, 18)) << "the tag was never written";
}

// ---------------------------------------------------------------------------------------------------------
// Acts that said nothing

// "Refresh" of the maker's window and of the TM450's tells in the outcome line that the settings were read, where it
// emptied the line and added nothing; its progress window is named after the network (it bore the program's name).
TEST_F(WindowOutcomesE2ETest, RefreshTellsThatTheSettingsWereRead)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330", "tm450"}));
    for (int row : {0, 1})
        WithProgrammingWindow(row, [&](TCustomForm* form) {
            auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            ClearSimCommands(row);
            QToolButton* refresh = window->DownloadDeviceSettingsFromDeviceGomb();
            EXPECT_TRUE(refresh->isVisible() && refresh->isEnabled());
            QTest::mouseClick(refresh, Qt::LeftButton);
            EXPECT_TRUE(WaitIdle());
            EXPECT_FALSE(SimCommands(row).empty());
            EXPECT_EQ(window->OutcomeLine()->text(), "The settings were read from the device.");
            // Its progress window was named after the network, as the node window's is.
            EXPECT_EQ(window->DeviceHozzaferesForm()->windowTitle(),
                      QString::asprintf("Node [%02d]", int(Net()->MyID())));
            return mrOk;
        });
}

// "Load from file..." names the file in the outcome line and says that its settings are in the window, not yet in
// the device; the Advanced "Message" page's "Write" says that the device took the message; the Special page's
// "Change password" and "Clear password" say what they did.
TEST_F(WindowOutcomesE2ETest, FileLoadMessageWriteAndPasswordsTellTheirOutcome)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    const QString file = Dir.filePath(QStringLiteral("ln330.par"));
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        QLabel* outcome = window->OutcomeLine();
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(window->SaveDeviceSettingsToFileGomb(), Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(file));
        Dialogs.AnswerFile(file, 1);
        QTest::mouseClick(window->LoadDeviceSettingsFromFileGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(outcome->text(),
                  QStringLiteral("The settings of the file \"%1\" were loaded into the window, not yet into the "
                                 "device.")
                      .arg(file));

        window->ProfileModeSwitchButton()->click();
        auto* message = form->findChild<QLineEdit*>(QStringLiteral("MessageEdit"));
        ShowPageOf(message);
        message->setFocus();
        message->selectAll();
        QTest::keyClicks(message, QStringLiteral("TANK TWO"));
        ClearSimCommands(0);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "WriteMessageGomb")));
        EXPECT_TRUE(SimWasAsked(0, 17));
        EXPECT_EQ(outcome->text(), "The message was written to the device.");

        Dialogs.AnswerModal([](TCustomForm* Shown) {
            auto* dialog = dynamic_cast<TSetDeviceSecurityPSW*>(Shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            QTest::keyClicks(dialog->PasswordEdit1(), QStringLiteral("2468"));
            QTest::keyClicks(dialog->PasswordEdit2(), QStringLiteral("2468"));
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return dialog->ModalResult();
        });
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "SpecialSecurityChangePasswordGomb")));
        EXPECT_EQ(outcome->text(), "The device password was changed.");
        Dialogs.AnswerModal([](TCustomForm* Shown) {
            auto* dialog = dynamic_cast<TOpenDevicePasswordForm*>(Shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            QTest::keyClicks(dialog->PasswordEdit(), QStringLiteral("2468"));
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return dialog->ModalResult();
        });
        // The page shown again tells whether the device is locked now.
        ShowPageOf(message);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(ButtonOf(form, "SpecialSecurityClearPasswordGomb")));
        EXPECT_EQ(outcome->text(), "The device password was cleared: the device is not locked.");
        return mrOk;
    });
}

// ---------------------------------------------------------------------------------------------------------
// The node window's row items

// While the TM450 records, the Y320's row offers no "Recording" (neither checked nor opening the TM450's recording
// window); the TM450's row offers it checked.
TEST_F(WindowOutcomesE2ETest, TheRecordingItemBelongsToTheRecordedDevicesRowOnly)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450", "y320"}));
    const QString record = Dir.filePath(QStringLiteral("record.dat"));
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown);
        EXPECT_NE(settings, nullptr);
        if (!settings)
            return mrCancel;
        settings->SetRecordModeType(rMode_SilentBackGround);
        settings->SetFilePath(record);
        settings->StartClick();
        return mrOk;
    });
    Node()->SelectRow(0);
    Node()->PopupMenuOpening();
    ASSERT_TRUE(A("Action_DeviceRecording")->isVisible());
    A("Action_DeviceRecording")->trigger();
    ASSERT_TRUE(Net()->RecordingIsProgress());
    Node()->PopupMenuOpening();
    EXPECT_TRUE(A("Action_DeviceRecording")->isVisible());
    EXPECT_TRUE(A("Action_DeviceRecording")->isChecked());

    Node()->SelectRow(1);
    Node()->PopupMenuOpening();
    EXPECT_FALSE(A("Action_DeviceRecording")->isVisible());
    EXPECT_FALSE(A("Action_DeviceRecording")->isChecked());
    // Reached anyway (a key): no recording window comes up for the Y320.
    A("Action_DeviceRecording")->trigger();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);

    Node()->SelectRow(0);
    Node()->PopupMenuOpening();
    EXPECT_TRUE(A("Action_DeviceRecording")->isVisible());
    EXPECT_TRUE(A("Action_DeviceRecording")->isChecked());
    Dialogs.AnswerModal([](TCustomForm* Shown) {
        if (auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown))
            settings->StopClick();
        return mrCancel;
    });
    A("Action_DeviceRecording")->trigger();
    EXPECT_TRUE(WaitFor([&] { return !Net()->RecordingIsProgress() && Idle(); }));
    Node()->PopupMenuOpening();
    EXPECT_TRUE(A("Action_DeviceRecording")->isVisible());
    EXPECT_FALSE(A("Action_DeviceRecording")->isChecked());
}

// The row's trend window shows: once a programming window opened on the row has closed, "Trend Window Close" is
// offered again (it stayed greyed).
TEST_F(WindowOutcomesE2ETest, TrendWindowCloseComesBackAfterAProgrammingWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    Node()->SelectRow(0);
    ASSERT_TRUE(A("Action_TrendWindowOn")->isEnabled());
    A("Action_TrendWindowOn")->trigger();
    ASSERT_NE(Device(0)->DeviceTrendWin(), nullptr);
    ASSERT_TRUE(Device(0)->DeviceTrendWin()->IsShowing());
    EXPECT_TRUE(A("Action_TrendWindowClose")->isEnabled());
    WithProgrammingWindow(0, [](TCustomForm*) { return mrOk; });
    EXPECT_TRUE(Device(0)->DeviceTrendWin()->IsShowing());
    EXPECT_TRUE(A("Action_TrendWindowClose")->isEnabled());
    A("Action_TrendWindowClose")->trigger();
    EXPECT_TRUE(Device(0)->DeviceTrendWin() == nullptr || !Device(0)->DeviceTrendWin()->IsShowing());
}

// ---------------------------------------------------------------------------------------------------------
// The node window's settings file download

// "Load Settings from file..." downloads a file's settings into the device and says so once the device has
// them, naming the file and the parameters written: those its question named to be written. Before, the box named the
// file alone, not what of it the device got.
TEST_F(WindowOutcomesE2ETest, LoadSettingsFromFileTellsThatTheDeviceHasThem)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    const QString file = Dir.filePath(QStringLiteral("ln330.par"));
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrOk);
    Node()->SelectRow(0);
    A("Action_SaveDeviceSettingsToFile")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Dialogs.PendingAnswers() == 0 && Idle(); }));
    ASSERT_TRUE(QFile::exists(file));

    Host.WithModelLocked([&] { dynamic_cast<TSimQelDevice*>(Sim(0))->SetParameterValue(2, 210); });
    const qsizetype mark = Dialogs.MessageTexts().size();
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Dialogs.PendingAnswers() == 0 && Idle(); }));
    double value = 0;
    Host.WithModelLocked([&] { value = dynamic_cast<TSimQelDevice*>(Sim(0))->ParameterValue(2); });
    EXPECT_NE(value, 210);
    const QStringList shown = Dialogs.MessageTexts().mid(mark);
    ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
    const QRegularExpressionMatch asked =
        QRegularExpression(QStringLiteral("To be written: ([^.]*)\\.")).match(shown[0]);
    ASSERT_TRUE(asked.hasMatch()) << shown[0].toStdString();
    // P00 goes first and only where the device holds another value: it held the file's, and was not written again.
    EXPECT_EQ(shown[1], QStringLiteral("The settings from the file were downloaded into the device.\r\n") + file
                            + QStringLiteral("\r\nWritten: %1.")
                                  .arg(asked.captured(1).remove(QStringLiteral("P00, "))));
}

// ---------------------------------------------------------------------------------------------------------
// The modem settings window, opened through the network's "Node Settings"

class ModemSettingsE2ETest : public WindowOutcomesE2ETest
{
protected:
    // "Node Settings", then "Further modem settings..." on the network's port: Script works the modem settings
    // window once it has read the modem, and answers its modal result; the node settings are then cancelled.
    void WithModemSettings(const std::function<TModalResult(TMUT847AdditionalModemSettingsForm*)>& Script)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitForThePortList(dialog));
            EXPECT_NO_FATAL_FAILURE(MarkThePortAsTheModem());
            dialog->SetSelectedComPort(Port);
            EXPECT_TRUE(dialog->MoreModemSettingsGomb()->isVisible() && dialog->MoreModemSettingsGomb()->isEnabled());
            Dialogs.AnswerModal([&](TCustomForm* modal) {
                auto* settings = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(modal);
                if (!settings)
                    return mrCancel;
                shown = true;
                // The window reads the modem once it is shown; the user waits until it has read.
                EXPECT_TRUE(WaitFor([&] { return settings->FWVersionValueLabel()->text() == "7.3"; }));
                EXPECT_TRUE(WaitModemRest(settings));
                return Script(settings);
            });
            dialog->MoreModemSettingsGomb()->click();
            if (dialog->isVisible())
                dialog->CancelGomb()->click();
            return mrNone;
        });
        A("Action_NodeSettings")->trigger();
        EXPECT_TRUE(shown);
    }

    bool WaitModemRest(TMUT847AdditionalModemSettingsForm* Settings)
    {
        return WaitFor([&] {
            TMUT847ComPort* port = Settings->ComPortMUT847();
            return port && !port->IsDeviceBusy() && !port->CommandModeActive() && Settings->isEnabled();
        });
    }

    // The hidden key: the window's log rows go to the network's log window.
    void SendTheLogToTheNetworksLog(TMUT847AdditionalModemSettingsForm* Settings)
    {
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(Settings, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    }

    // Changes the PIN through its dialog, typed twice.
    void ChangePin(TMUT847AdditionalModemSettingsForm* Settings, const QString& Pin)
    {
        Dialogs.AnswerModal([&, Pin](TCustomForm* form) {
            auto* pin = dynamic_cast<TBTModulSetPINCodeForm*>(form);
            if (!pin)
                return mrCancel;
            QTest::keyClicks(pin->PINCodeEdit(), Pin);
            QTest::keyClicks(pin->RetryPINCodeEdit(), Pin);
            pin->OKGomb()->click();
            return mrNone;
        });
        ShowPageOf(Settings->SetBluetoothModulPINCodeGomb());
        Settings->SetBluetoothModulPINCodeGomb()->click();
        EXPECT_TRUE(WaitModemRest(Settings));
    }

    QString ModemPin()
    {
        QString pin;
        Host.WithModelLocked([&] { pin = Modem.Pin(); });
        return pin;
    }
};

// Refresh, a new name and a new PIN, with the window's log going to the network's log window: the modem's good
// text answers (its name, its "OK") are logged as such, not as length errors, and the PIN shows nowhere in the
// log nor in the file the log is saved to; the frame that carries it shows its bytes masked.
TEST_F(ModemSettingsE2ETest, TheLogTellsTheTextAnswersAsGoodAndNeverShowsThePin)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    WithModemSettings([&](TMUT847AdditionalModemSettingsForm* settings) {
        SendTheLogToTheNetworksLog(settings);
        settings->SendReadVersionAndStatusGomb()->click();
        EXPECT_TRUE(WaitModemRest(settings));
        ChangePin(settings, QStringLiteral("4321"));
        EXPECT_EQ(ModemPin(), "4321");
        return mrOk;
    });
    const QStringList log = LogMessages(Node()->LogForm());
    // The name's answer, then the PIN's: both good.
    EXPECT_TRUE(log.filter(QStringLiteral("Length Error")).isEmpty()) << log.join("\n").toStdString();
    EXPECT_FALSE(log.filter(QStringLiteral("FrameError: None")).isEmpty()) << log.join("\n").toStdString();
    for (const QString& row : log) {
        EXPECT_FALSE(row.contains(QStringLiteral("34 33 32 31"), Qt::CaseInsensitive)) << row.toStdString();
        EXPECT_FALSE(row.contains(QStringLiteral("4321"))) << row.toStdString();
    }
    // "AT+P=" and four masked bytes.
    EXPECT_FALSE(log.filter(QRegularExpression(QStringLiteral("41 54 2b 50 3d (\\*\\* ?){4}"),
                                               QRegularExpression::CaseInsensitiveOption))
                     .isEmpty())
        << log.join("\n").toStdString();

    // The log saved to a file as the user saves it.
    const QString file = Dir.filePath(QStringLiteral("node.txt"));
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrOk);
    Node()->LogForm()->SaveToFileAction()->trigger();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("41 54 2B 50 3D") || text.contains("41 54 2b 50 3d"));
    EXPECT_FALSE(text.contains("34 33 32 31"));
    EXPECT_FALSE(text.contains("4321"));
}

// Each of the window's modem commands tells in its status bar that the modem took it: the PIN, the name, the
// Bluetooth module switched off and on again, the reset of the settings.
TEST_F(ModemSettingsE2ETest, TheModemCommandsTellTheirOutcome)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    WithModemSettings([&](TMUT847AdditionalModemSettingsForm* settings) {
        ChangePin(settings, QStringLiteral("2468"));
        EXPECT_EQ(ModemPin(), "2468");
        EXPECT_EQ(settings->StatusPanelText(3), "PIN code changed.");

        QLineEdit* name = settings->BluetoothModulANameValueEdit();
        ShowPageOf(name);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Tank-9"));
        settings->SetBluetoothModulANameGomb()->click();
        EXPECT_TRUE(WaitModemRest(settings));
        QString modemName;
        Host.WithModelLocked([&] { modemName = Modem.ModuleName(); });
        EXPECT_EQ(modemName, "Tank-9");
        EXPECT_EQ(settings->StatusPanelText(3), "Name \"Tank-9\" set.");

        // Sent at once (the network's modem port may send so already).
        if (!settings->AutoSendCmdImmediatelyCheckBox()->isChecked())
            settings->AutoSendCmdImmediatelyCheckBox()->click();
        EXPECT_TRUE(settings->AutoSendCmdImmediatelyCheckBox()->isChecked());
        settings->BluetoothModulOnOffStateCBox()->SetCaptionValue(QStringLiteral("0"));
        EXPECT_TRUE(WaitModemRest(settings));
        Byte config = 0;
        Host.WithModelLocked([&] { config = Modem.Config(); });
        EXPECT_EQ(config & 0x04, 0);
        EXPECT_EQ(settings->StatusPanelText(3), "Bluetooth module off.");
        settings->BluetoothModulOnOffStateCBox()->SetCaptionValue(QStringLiteral("1"));
        EXPECT_TRUE(WaitModemRest(settings));
        Host.WithModelLocked([&] { config = Modem.Config(); });
        EXPECT_EQ(config & 0x04, 0x04);
        EXPECT_EQ(settings->StatusPanelText(3), "Bluetooth module on.");

        ShowPageOf(settings->SendResetCmdGomb());
        settings->SendResetCmdGomb()->click();
        EXPECT_TRUE(WaitModemRest(settings));
        EXPECT_EQ(settings->StatusPanelText(3), "Settings reset to defaults.");
        Screenshot(settings, QStringLiteral("outcome-modem-reset"));

        // A modem that answers nothing: the error, and what did not happen on a line of its own.
        Host.WithModelLocked([&] { Modem.SetSilent(true); });
        const qsizetype mark = Dialogs.MessageTexts().size();
        Dialogs.AnswerMessage(mrOk);
        settings->SendResetCmdGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return Dialogs.MessageTexts().size() > mark; }));
        EXPECT_TRUE(WaitModemRest(settings));
        EXPECT_EQ(Dialogs.MessageTexts().mid(mark),
                  QStringList{"Error: No Answer - TimeOut\r\nThe modem's settings were not reset."});
        Host.WithModelLocked([&] { Modem.SetSilent(false); });
        return mrOk;
    });
}

// "Switch to sleep mode": the modem confirms, the window closes and tells that the modem sleeps and how it
// wakes; a detection that then finds nothing says the modem may be asleep.
TEST_F(ModemSettingsE2ETest, StandbyIsToldAndADetectionThatFindsNothingRemindsOfIt)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    const qsizetype mark = Dialogs.MessageTexts().size();
    WithModemSettings([&](TMUT847AdditionalModemSettingsForm* settings) {
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        ShowPageOf(settings->SendSwitchModemToSleepModeGomb());
        settings->SendSwitchModemToSleepModeGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return settings->ModalResult() != mrNone; }));
        return mrNone;
    });
    bool on = true;
    Host.WithModelLocked([&] { on = Modem.PoweredOn(); });
    EXPECT_FALSE(on);
    QStringList shown = Dialogs.MessageTexts().mid(mark);
    ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Attention!\r\nAre you sure that the modem switches"));
    EXPECT_TRUE(shown[1].startsWith("The modem is in standby (sleep) mode now.")) << shown[1].toStdString();

    Dialogs.AnswerMessage(mrOk);
    A("Action_DeviceDetecting")->trigger();
    ASSERT_TRUE(WaitFor([this] { return !Net()->GetDetectingIsProgress() && Idle(); }));
    EXPECT_EQ(Node()->RowCount(), 0);
    shown = Dialogs.MessageTexts().mid(mark);
    ASSERT_EQ(shown.size(), 3) << shown.join("\n").toStdString();
    EXPECT_TRUE(shown[2].contains("standby (sleep) mode")) << shown[2].toStdString();
}

// ---------------------------------------------------------------------------------------------------------
// The outcome sweeps of the node window and of the markers window

// Every action of the node window, swept in the main window with its TM450 detected; "Disconnect" last, and
// "Connect" again with the port closed.
TEST_F(WindowOutcomesE2ETest, OutcomeSweepNodeWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450"}));
    Node()->SelectRow(0);
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    sweep->LeftAlone = {QStringLiteral("Action_Disconnect"), QStringLiteral("DeviceListView menu: Disconnect")};
    // The device's settings saved to a file.
    sweep->SavesAtLeast = 1;
    // The counters meet a device that was asked since they were last cleared, and the closing of the measuring
    // windows open measuring windows.
    sweep->BeforeTrigger = [this](const QString& Name) {
        if (Name.contains(QLatin1String("counters")))
            EXPECT_NO_FATAL_FAILURE(PollOnce());
        if (Name.contains(QLatin1String("Close all measure window"))) {
            A("Action_AllMeasWindowOn")->trigger();
            EXPECT_TRUE(WaitIdle());
        }
        // The network's settings are left with "Cancel" once the dialog has looked at the ports, as the user
        // leaves them.
        if (Name.contains(QLatin1String("Node Settings")))
            Dialogs.AnswerModal([this](TCustomForm* form) {
                auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
                if (!dialog)
                    return mrCancel;
                EXPECT_TRUE(WaitForThePortList(dialog));
                return mrCancel;
            });
    };
    QStringList faults = sweep->Run(Node(), QStringLiteral("Node window"), NodeWithoutEffect());
    QAction* disconnect = A("Action_Disconnect");
    ASSERT_TRUE(disconnect->isEnabled());
    sweep->Trigger(Node(), disconnect, QStringLiteral("Disconnect"), [disconnect] { disconnect->trigger(); });
    QAction* connect = A("Action_Connect");
    sweep->Trigger(Node(), connect, QStringLiteral("Connect, the port closed"), [connect] { connect->trigger(); });
    std::cout << sweep->Report().section('\n', -2).toStdString() << std::endl;
    faults = sweep->Faults(NodeWithoutEffect());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A trend window the user closes himself was the last thing to poll: "Polling" is disabled with it, as it is
// after "Close All Trend Window" (it stayed enabled, and a click on it did nothing and said nothing).
TEST_F(WindowOutcomesE2ETest, PollingGoesWithTheLastTrendWindowClosedByItself)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450"}));
    Node()->SelectRow(0);
    A("Action_TrendWindowOn")->trigger();
    auto* trend = dynamic_cast<QWidget*>(Device(0)->DeviceTrendWin());
    ASSERT_NE(trend, nullptr);
    ASSERT_TRUE(trend->isVisible());
    ASSERT_TRUE(A("Action_PollingStartStop")->isEnabled());
    trend->close();
    QApplication::processEvents();
    EXPECT_FALSE(trend->isVisible());
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());
    // Shown again, it is something to poll again.
    A("Action_TrendWindowOn")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(A("Action_PollingStartStop")->isEnabled());
}

// Every action of the TM450's markers window, swept with the status records its status reads brought.
TEST_F(WindowOutcomesE2ETest, OutcomeSweepMarkersWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450"}));
    Device(0)->ShowDevMarkersWin();
    auto* markers = dynamic_cast<QWidget*>(Device(0)->MarkersWin());
    ASSERT_NE(markers, nullptr);
    markers->resize(900, 600);
    // The device's status, read three times: the status window reads it as it opens, and at each "Refresh".
    Device(0)->ShowDevStatusWin();
    ASSERT_TRUE(WaitIdle());
    auto* status = dynamic_cast<TGenDeviceStatusANDErrorForm*>(Device(0)->DeviceStatusWin());
    ASSERT_NE(status, nullptr);
    for (int i = 0; i < 2; ++i) {
        status->DoRefreshEvent();
        ASSERT_TRUE(WaitIdle());
    }
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    // The records saved to a file.
    sweep->SavesAtLeast = 1;
    // Every action meets records (one clears them): the status is read again when there are none.
    sweep->BeforeTrigger = [&](const QString&) {
        if (auto* form = dynamic_cast<TGenMarkersForm*>(markers); form && form->RecordCount() == 0) {
            status->DoRefreshEvent();
            EXPECT_TRUE(WaitIdle());
        }
    };
    const QStringList faults = sweep->Run(markers, QStringLiteral("Markers window"), NodeWithoutEffect());
    status->close();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace WindowOutcomesE2ETestFile
