// The whole road of one device of every family through the windows a user uses, in one process against the
// simulator on a pseudo-terminal: the main window starts, a network is added on the pty, its device is
// detected, ticked and polled, the device object's measuring, status and trend windows open, polling stops,
// the programming window reads, changes, sends and reads back one setting, the node window saves the
// device's settings to a file and loads them into the device again, and the program closes.
//
// The families share the road; where they differ (the setting and the page it is on, the command they are
// polled with) the family table says so. The same road runs once behind the simulated Modbus gateway and
// once over the simulated modem's Bluetooth serial port. Devices of no supported family end the road at the
// detection.
#include "MainWindowE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTTypes.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/IniFiles.h"
#include "platform/PortSources.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "progwindows/FastPageRWMode.h"
#include "progwindows/HARTQelY310PrgWForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "progwindows/Y320ConfigFrames.h"
#include "controls/MyBaseControlForDTM.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/outputsframeU_TM450.h"
#include "progwindows/outputsframeU_Y310.h"
#include "shell/HARTNetwork.h"
#include "shell/ModBusSettingsForms.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimQelEchoMapDevices.h"
#include "sim/SimQelY320Device.h"
#include "sim/SimTM450Device.h"
#include "sim/VDR120Gateway.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "transport/MUT847TComPort.h"
#include "transport/MyKestoModbusSettings.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "transport/ui/MUT847SelectedBTComportForms.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <functional>
#include <iostream>

namespace {

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

// One family's own steps on the shared road. The setting is one device value that a choice box of the
// programming window edits: Before is what the device holds at the start (the box shows BeforeIndex),
// choosing ChosenIndex makes the device hold Chosen once sent, and the device changed in the field to Field
// shows FieldIndex after a read.
struct TFamilyRoad
{
    const char* Family;      // the simulator's name of it
    Cardinal DeviceId;
    Word PollCommand;        // a command of its measuring batch
    const char* WindowClass; // of its programming window
    std::function<void(TSimHartDevice*)> Prepare;
    std::function<double(TSimHartDevice*)> Setting;
    std::function<void(TSimHartDevice*, double)> SetSetting;
    std::function<QComboBox*(TCustomForm*)> SettingBox;
    double Before;
    int BeforeIndex;
    int ChosenIndex;
    double Chosen;
    double Field;
    int FieldIndex;
};

void PrintTo(const TFamilyRoad& Road, std::ostream* Out)
{
    *Out << Road.Family;
}

TSimQelDevice* Qel(TSimHartDevice* Sim)
{
    return dynamic_cast<TSimQelDevice*>(Sim);
}

TSimTM450Device* TM450(TSimHartDevice* Sim)
{
    return dynamic_cast<TSimTM450Device*>(Sim);
}

// The echo-map families need nothing set up beyond the simulated device's own defaults.
void NothingToPrepare(TSimHartDevice*) {}

// The Lx330 families: the time unit of the flow (digit 3 of P2) on the measuring page.
TFamilyRoad Lx330Road(const char* Family, Cardinal DeviceId, const char* WindowClass)
{
    return {Family,
            DeviceId,
            128,
            WindowClass,
            NothingToPrepare,
            [](TSimHartDevice* Sim) { return Qel(Sim)->ParameterValue(2); },
            [](TSimHartDevice* Sim, double Value) { Qel(Sim)->SetParameterValue(2, Value); },
            [](TCustomForm* Form) {
                return static_cast<THARTQelLx330PrgWForm*>(Form)->MeasureConfigFrm()->TimeMode_Combobox();
            },
            110,
            1,
            3,
            310,
            210,
            2};
}

// The Y320 family: the measurement mode (digit A of P1) on the measurement page, a combo box bound to the
// second parameter model.
TFamilyRoad Y320Road(const char* Family, Cardinal DeviceId, const char* WindowClass)
{
    return {Family,
            DeviceId,
            141,
            WindowClass,
            [](TSimHartDevice*) {},
            [](TSimHartDevice* Sim) { return Qel(Sim)->ParameterValue(1); },
            [](TSimHartDevice* Sim, double Value) { Qel(Sim)->SetParameterValue(1, Value); },
            [](TCustomForm* Form) -> QComboBox* {
                auto* mode = static_cast<TQelY320FamilyPrgWForm*>(Form)->MeasureConfigFrm()->findChild<TMyPHComboBoxForDTM*>(
                    QStringLiteral("MeasurementModeCB"));
                return mode ? mode->ValueComboBox() : nullptr;
            },
            1011, // "Level"
            1,
            4, // "Flow"
            1014,
            1012, // "Volume"
            2};
}

// The families whose road is the same.
std::vector<TFamilyRoad> FamilyRoads()
{
    return {
        Y320Road("y320", 0x000320, "THARTQelY320QJPrgWForm"),
        Y320Road("yk320", 0x000321, "THARTQelYK320QJPrgWForm"),
        Lx330Road("ln330", 0x000331, "THARTQelLN330QJPrgWForm"),
        Lx330Road("lp330", 0x000332, "THARTQelLP330QJPrgWForm"),
        // The current generator mode (digit 2 of P12) on the outputs page.
        {"y310", 0x000310, 141, "THARTQelY310QJPrgWForm", NothingToPrepare,
         [](TSimHartDevice* Sim) { return Qel(Sim)->ParameterValue(12); },
         [](TSimHartDevice* Sim, double Value) { Qel(Sim)->SetParameterValue(12, Value); },
         [](TCustomForm* Form) {
             return static_cast<THARTQelY310PrgWForm*>(Form)->OutputsFrm()->CurrenGeneratorMode_ComboBox();
         },
         1, 0, 1, 11, 1, 0},
        // The error delay (setting 13) on the outputs page; it is offered while the error indication (setting
        // 12) is not "Hold".
        {"tm450", 0x000451, 3, "THARTQelTM450QJPrgWindowForm",
         [](TSimHartDevice* Sim) { TM450(Sim)->SetSetting(12, 1); },
         [](TSimHartDevice* Sim) { return double(TM450(Sim)->Setting(13)); },
         [](TSimHartDevice* Sim, double Value) { TM450(Sim)->SetSetting(13, Single(Value)); },
         [](TCustomForm* Form) {
             return static_cast<THARTQelTM450PrgWForm*>(Form)->OutputsFrame()->ErrorDelay_ComboBox();
         },
         2, 2, 5, 5, 7, 7},
    };
}

TFamilyRoad FamilyRoad(const QString& Family)
{
    for (const TFamilyRoad& road : FamilyRoads())
        if (Family == QLatin1String(road.Family))
            return road;
    ADD_FAILURE() << Family.toStdString();
    return {};
}

std::string FamilyName(const ::testing::TestParamInfo<TFamilyRoad>& Info)
{
    return Info.param.Family;
}

class FamilyRoadE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterTheProgramsDeviceWindows();
        IniName = Dir.filePath(QStringLiteral("settings.ini"));
    }

    void TearDown() override
    {
        if (HasFailure() && Window)
            for (int i = 0; i < Window->NodeNums(); ++i)
                if (TNodeListForm* node = Window->GetNodeItem(i)->FNodeForm; node && node->LogForm())
                    std::cerr << LogMessages(node->LogForm()).join("\n").toStdString() << "\n";
        Window.reset();
        Host.Stop();
        if (Bluetooth)
            Bluetooth->Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The device of the family at address 1 on the plain line.
    void PutOnTheLine(const QString& Family, Cardinal DeviceId)
    {
        Sim = CreateSimHartDevice(Family, 1, DeviceId);
        ASSERT_NE(Sim, nullptr);
        Line.Attach(Sim.get());
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.PortPath();
    }

    // The main window with only the simulator's port; scans of address 1 alone, no repeats, short times.
    void StartWindow(const QStringList& ExtraPorts = {})
    {
        Window = CreateOwned<TTarox2_MainForm>(nullptr,
                                               SimulatorMainFormOptions(Dir, IniName, QStringList{Port} + ExtraPorts));
        SetQuickScanDefaults(Window.get(), 1, 1);
        Window->show();
    }

    // The add-network dialog: the pty chosen, then OK. Before runs on the shown dialog first.
    bool AddNetworkOnThePty(const std::function<void(TAddNetworkForm*)>& Before = {})
    {
        Dialogs.AnswerModal([this, Before](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
            if (Before)
                Before(dialog);
            const int index = dialog->ComPortBox()->findData(Port);
            EXPECT_GE(index, 0) << Port.toStdString();
            dialog->ComPortBox()->setCurrentIndex(index);
            dialog->OKGomb()->click();
            return mrNone;
        });
        return Window->AddNetwork();
    }

    TNodeListForm* Node() const { return Window->GetNodeItem(0)->FNodeForm; }
    THARTNetwork* Net() const { return Node()->HartNetwork(); }
    TDev_HartGeneric* Device() const { return dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(0)); }
    QAction* A(const char* Name) const { return Node()->Action(QString::fromLatin1(Name)); }

    bool Idle() const
    {
        return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
               && Net()->ComEngine()->ComState() == cst_IDLE && Node()->isEnabled();
    }
    bool WaitIdle() { return WaitFor([this] { return Idle(); }); }

    // "Detect" in the node window; the scan's end.
    bool Detect()
    {
        A("Action_DeviceDetecting")->trigger();
        return WaitFor([this] {
            return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
                   && Net()->ComEngine()->ComState() == cst_IDLE;
        });
    }

    // Runs Action with the simulated device to itself. The thread of the host that carries the program's frames
    // calls the device meanwhile; behind the modem that is the host of whichever port the modem serves, each
    // with a lock of its own, and only the modem's lock keeps both away.
    void WithSimLocked(const std::function<void()>& Action)
    {
        if (Sides)
            Sides->WithModemLocked(Action);
        else
            Host.WithModelLocked(Action);
    }

    std::vector<Word> SimCommands()
    {
        std::vector<Word> commands;
        WithSimLocked([&] { commands = Sim->CommandLog(); });
        return commands;
    }
    bool SimWasAsked(Word Command)
    {
        const std::vector<Word> commands = SimCommands();
        return std::find(commands.begin(), commands.end(), Command) != commands.end();
    }
    double SimSetting(const TFamilyRoad& Road)
    {
        double value = 0;
        WithSimLocked([&] { value = Road.Setting(Sim.get()); });
        return value;
    }
    void SetSimSetting(const TFamilyRoad& Road, double Value)
    {
        WithSimLocked([&] { Road.SetSetting(Sim.get(), Value); });
    }

    // The programming window's "Refresh": the read of the settings that the user asks for.
    void Refresh(TCustomForm* Form)
    {
        auto* refresh = Form->findChild<QToolButton*>(QStringLiteral("DownloadDeviceSettingsFromDeviceGomb"));
        ASSERT_NE(refresh, nullptr);
        EXPECT_TRUE(refresh->isVisible() && refresh->isEnabled());
        WithSimLocked([&] { Sim->ClearCommandLog(); });
        refresh->click();
        EXPECT_TRUE(WaitFor([&] { return !SimCommands().empty() && Idle(); }));
        // The window takes the end of the read from a posted event, as a user's next click comes after it.
        QApplication::processEvents();
    }

    // The offscreen picture of a window, kept where TAROX_SCREENSHOT_DIR names (else in the test's folder).
    void Screenshot(QWidget* Form, const QString& Name)
    {
        QApplication::processEvents();
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR", Dir.path());
        const QPixmap picture = Form->grab();
        EXPECT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir(folder).filePath(Name + QStringLiteral(".png"))));
    }

    // The road from the added network to the closed program for the device of the family on the line.
    void RunTheRoad(const TFamilyRoad& Road);

    QTemporaryDir Dir;
    // The simulators a test puts between the program and the device. They are the fixture's, not the test's
    // own, because a host's thread calls its model until TearDown stops the host: a model that ended with
    // the test's body would be called after its end (the modem's quiet time after the program's last frame).
    std::unique_ptr<TSimMUT847Modem> Modem;
    std::unique_ptr<TSimMUT847ModemSides> Sides;
    std::unique_ptr<TPtyHost> Bluetooth;
    std::unique_ptr<TSimVDR120Gateway> Gateway;
    std::unique_ptr<TSimHartDevice> Sim;
    std::unique_ptr<TSimHartDevice> Second;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    QString IniName;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

void FamilyRoadE2ETest::RunTheRoad(const TFamilyRoad& Road)
{
    TNodeListForm* node = Node();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(Window->CommunicationPortsList()->ComportNameIsUsed(Port));
    // The node's log window, opened from the node window, tells what went wrong when something does.
    A("Action_LogWindowOnOff")->trigger();

    // Detected: one row in the node window and one entry in the network list.
    ASSERT_TRUE(Detect());
    ASSERT_EQ(node->RowCount(), 1);
    ASSERT_TRUE(node->RowUsable(0));
    ASSERT_NE(Window->NetworkListForm()->FindDevice(0, 0), nullptr);
    TDev_HartGeneric* device = Device();
    ASSERT_NE(device, nullptr);

    // Ticked in the network list and polled: the device object's measuring window shows and the family's
    // measuring commands reach the device.
    Window->NetworkListForm()->FindDevice(0, 0)->tv_item_id->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(node->RowChecked(0));
    ASSERT_TRUE(A("Action_PollingStartStop")->isEnabled());
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] {
        auto* meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
        return Net()->GetPollingStateIsProgress() && meas && meas->isVisible();
    }));
    WithSimLocked([&] { Sim->ClearCommandLog(); });
    EXPECT_TRUE(WaitFor([&] { return SimWasAsked(Road.PollCommand); }));

    // The status and trend windows from the row's menu, as the device object makes them.
    node->SelectRow(0);
    node->PopupMenuOpening();
    ASSERT_TRUE(A("Action_ShowDeviceStatusWindow")->isEnabled());
    A("Action_ShowDeviceStatusWindow")->trigger();
    ASSERT_NE(device->DeviceStatusWin(), nullptr);
    EXPECT_TRUE(device->DeviceStatusWin()->IsShowing());
    ASSERT_TRUE(A("Action_TrendWindowOn")->isEnabled());
    A("Action_TrendWindowOn")->trigger();
    ASSERT_NE(device->DeviceTrendWin(), nullptr);
    EXPECT_TRUE(device->DeviceTrendWin()->IsShowing());
    // The trend window takes the polled values.
    EXPECT_TRUE(WaitFor([&] { return !device->DeviceTrendWin()->IsTrendEmpty(); }));

    // Polling stops; the programming window is offered again.
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Net()->GetPollingStateIsProgress() && Idle(); }));
    ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());

    // The programming window: its read at show, a setting changed on its page, sent, read back.
    SetSimSetting(Road, Road.Before);
    QString windowClass;
    qsizetype mark = Dialogs.MessageTexts().size();
    Dialogs.AnswerModal([&](TCustomForm* form) {
        windowClass = form->ClassName();
        EXPECT_TRUE(WaitIdle());
        QComboBox* box = Road.SettingBox(form);
        EXPECT_EQ(box->currentIndex(), Road.BeforeIndex);
        Screenshot(form, QStringLiteral("prog-%1").arg(QLatin1String(Road.Family)));

        EXPECT_NO_FATAL_FAILURE(Refresh(form));
        EXPECT_EQ(box->currentIndex(), Road.BeforeIndex);

        EXPECT_TRUE(box->isEnabled());
        ShowPageOf(box);
        // Chosen as a user does: the box has the focus, and the click on "Send" takes it away (a control
        // bound to the second parameter model may write its value only when it is left).
        form->activateWindow();
        box->setFocus(Qt::MouseFocusReason);
        Choose(box, Road.ChosenIndex);
        Screenshot(form, QStringLiteral("prog-%1-setting").arg(QLatin1String(Road.Family)));
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_DOUBLE_EQ(SimSetting(Road), Road.Chosen);

        SetSimSetting(Road, Road.Field);
        EXPECT_NO_FATAL_FAILURE(Refresh(form));
        EXPECT_EQ(box->currentIndex(), Road.FieldIndex);
        return mrOk;
    });
    A("Action_DeviceSettings")->trigger();
    EXPECT_EQ(windowClass, QLatin1String(Road.WindowClass));
    EXPECT_EQ(device->DeviceProgWin(), nullptr);
    EXPECT_EQ(Dialogs.MessageTexts().mid(mark), QStringList{SendQuestion});
    ASSERT_TRUE(WaitIdle());

    // The node window's settings file: saved (the device is read first), the device changed in the field,
    // the file loaded and downloaded into the device again.
    const QString file = Dir.filePath(QStringLiteral("%1.par").arg(QLatin1String(Road.Family)));
    mark = Dialogs.MessageTexts().size();
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrOk);
    node->SelectRow(0);
    ASSERT_TRUE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
    A("Action_SaveDeviceSettingsToFile")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Dialogs.PendingAnswers() == 0 && Idle(); }));
    ASSERT_TRUE(QFile::exists(file));
    const QStringList saved = Dialogs.MessageTexts().mid(mark);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith("The parameters saved successfully done!")) << saved[0].toStdString();

    SetSimSetting(Road, Road.Before);
    mark = Dialogs.MessageTexts().size();
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Dialogs.PendingAnswers() == 0 && Idle(); }));
    // One question before the download, and the news that the device has the settings.
    const QStringList loaded = Dialogs.MessageTexts().mid(mark);
    ASSERT_EQ(loaded.size(), 2) << loaded.join("\n").toStdString();
    EXPECT_TRUE(loaded[1].startsWith("The settings from the file were downloaded into the device.\r\n" + file
                                     + "\r\nWritten: P"))
        << loaded[1].toStdString();
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(SimSetting(Road), Road.Field);

    if (HasFailure() || !Dialogs.Unexpected().isEmpty())
        std::cerr << LogMessages(node->LogForm()).join("\n").toStdString() << "\n";

    // The program closes: the device's windows go, the port is free, the settings are written.
    QPointer<QWidget> meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
    Window->close();
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_TRUE(meas.isNull());
    EXPECT_FALSE(Window->CommunicationPortsList()->ComportNameIsUsed(Port));
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible())
            << window->metaObject()->className() << " " << window->windowTitle().toStdString();
    EXPECT_FALSE(TMemIniFile(IniName)
                     .ReadString(QStringLiteral("MainForm"), QStringLiteral("Program_Version"), QString())
                     .isEmpty());
}

class FamilyRoadTableE2ETest : public FamilyRoadE2ETest, public ::testing::WithParamInterface<TFamilyRoad>
{
};


TEST_P(FamilyRoadTableE2ETest, FromStartToCloseThroughTheWindows)
{
    const TFamilyRoad& road = GetParam();
    ASSERT_NO_FATAL_FAILURE(PutOnTheLine(QString::fromLatin1(road.Family), road.DeviceId));
    Host.WithModelLocked([&] { road.Prepare(Sim.get()); });
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(AddNetworkOnThePty());
    ASSERT_NO_FATAL_FAILURE(RunTheRoad(road));
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyRoadTableE2ETest, ::testing::ValuesIn(FamilyRoads()), FamilyName);

// The road behind the Modbus gateway: the network's mode comes from the default network settings (the
// add-network dialog offers only serial and Bluetooth), the gateway's address and times from the dialog's
// "Further ModBUS settings...", and every HART frame travels inside a Modbus frame to the gateway's address.
TEST_F(FamilyRoadE2ETest, BehindTheModbusGateway)
{
    const TFamilyRoad road = FamilyRoad(QStringLiteral("ln330"));
    Gateway = std::make_unique<TSimVDR120Gateway>();
    TSimVDR120Gateway& gateway = *Gateway;
    gateway.SetAddress(7);
    Sim = CreateSimHartDevice(QString::fromLatin1(road.Family), 1, road.DeviceId);
    road.Prepare(Sim.get());
    gateway.AttachHartModel(Sim.get());
    Host.SetModel(&gateway);
    Host.Start();
    Port = Host.PortPath();
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->DefaultNetworkSettings()->SetSelectedCommunicationMode(tComMode_ModBusOverKBran);

    ASSERT_TRUE(AddNetworkOnThePty([&](TAddNetworkForm* dialog) {
        ASSERT_TRUE(dialog->MoreModBusSettingsGomb()->isVisible());
        Dialogs.AnswerModal([](TCustomForm* form) {
            auto* modbus = dynamic_cast<TModBusSettingsForm*>(form);
            if (!modbus)
                return mrCancel;
            modbus->AddressEdit()->setValue(7);
            modbus->TimeOutEdit()->setValue(400);
            modbus->GapTimeEdit()->setValue(20);
            modbus->OKGomb()->click();
            return mrNone;
        });
        dialog->MoreModBusSettingsGomb()->click();
    }));
    TComEngine* com = Net()->ComEngine();
    EXPECT_EQ(com->ComMode(), tComM_KestoBRANModBUSOverHART);
    EXPECT_EQ(com->KestoModbusSettings()->DeviceMBusAddress(), 7);
    ASSERT_NO_FATAL_FAILURE(RunTheRoad(road));
    Host.WithModelLocked([&] {
        // The last frame the gateway carried was a HART request to the device's long address.
        EXPECT_TRUE(gateway.LastHartFrame().contains(QByteArray::fromHex("9703000331")))
            << gateway.LastHartFrame().toHex(' ').toStdString();
    });
}

// The road over the modem's Bluetooth serial port: the add-network dialog's "Further modem settings..."
// opens the modem's window on its USB port, which switches the modem to its Bluetooth serial port; the
// network then runs on that port, and the modem carries the frames to the device on its line.
TEST_F(FamilyRoadE2ETest, OverTheModemsBluetoothSerialPort)
{
    const TFamilyRoad road = FamilyRoad(QStringLiteral("tm450"));
    Modem = std::make_unique<TSimMUT847Modem>();
    Modem->SetFirmwareVersion(62); // a classic Bluetooth module
    Sides = std::make_unique<TSimMUT847ModemSides>(*Modem);
    Bluetooth = std::make_unique<TPtyHost>(Sides->BluetoothSide());
    Sides->SetBluetoothHost(Bluetooth.get());
    Sim = CreateSimHartDevice(QString::fromLatin1(road.Family), 1, road.DeviceId);
    road.Prepare(Sim.get());
    Line.Attach(Sim.get());
    Modem->AttachHartModel(&Line);
    Host.SetModel(Sides->UsbSide());
    Host.Start();
    Bluetooth->Start();
    const QString usb = Host.PortPath();
    Port = Bluetooth->PortPath();
    ASSERT_NO_FATAL_FAILURE(StartWindow({usb}));

    ASSERT_TRUE(AddNetworkOnThePty([&](TAddNetworkForm* dialog) {
        // The port list takes the two ports for the modem's USB and Bluetooth ports, as it does for the
        // real modem's.
        TCommunicationPortListItems* items = Window->CommunicationPortsList()->ComportListItems();
        TCommunicationPortListItem* usbItem = items->FoundItemByComportNev(usb);
        TCommunicationPortListItem* btItem = items->FoundItemByComportNev(Port);
        ASSERT_TRUE(usbItem && btItem);
        usbItem->SetQelUSBModem(true);
        usbItem->SetHasMoreModemSettings(true);
        usbItem->SetEnabledMoreModemSettings(true);
        btItem->SetQelBTModem(true);
        dialog->SetSelectedComPort(usb);
        ASSERT_TRUE(dialog->MoreModemSettingsGomb()->isVisible() && dialog->MoreModemSettingsGomb()->isEnabled());

        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* settings = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(form);
            if (!settings)
                return mrCancel;
            // The window reads the modem once it is shown; the user waits until it has read.
            EXPECT_TRUE(WaitFor([&] { return settings->ComPortMUT847() && settings->ComPortMUT847()->IsDeviceBusy(); }));
            EXPECT_TRUE(WaitFor([&] {
                TMUT847ComPort* port = settings->ComPortMUT847();
                return !settings->RefreshingProgress() && port && !port->IsDeviceBusy() && !port->CommandModeActive();
            }));
            // No Bluetooth port is paired with the USB port: the window offers the Bluetooth ports to choose.
            Dialogs.AnswerMessage(mrYes);
            Dialogs.AnswerModal([&](TCustomForm* choice) {
                auto* ports = dynamic_cast<TMUT847SelectedBTPortForm*>(choice);
                if (!ports)
                    return mrCancel;
                ports->SetSelectedComPort(Port);
                ports->OkGomb()->click();
                return mrNone;
            });
            settings->SwitchBTSerialModeGomb()->click();
            // The window closes itself once the modem has switched.
            EXPECT_TRUE(WaitFor([&] { return settings->ModalResult() != mrNone; }));
            return mrNone;
        });
        dialog->MoreModemSettingsGomb()->click();
        EXPECT_EQ(dialog->GetSelectedComPort(), Port);
    }));
    EXPECT_EQ(Net()->ComEngine()->Port(), Port);
    ASSERT_NO_FATAL_FAILURE(RunTheRoad(road));
}

// The Setup menu's "Fast page read/write mode": a Y320 programming window reads the device's parameter table by
// pages (command 144) only while the choice is "Enabled", else parameter by parameter (command 131): the
// choice made before the window opens holds from its first read, and one made while it is open holds from its
// next read.
TEST_F(FamilyRoadE2ETest, TheFastPageChoiceDecidesHowAY320WindowReadsItsParameters)
{
    // The choice is the program's own: whatever happens here, later windows start from "Enabled".
    struct TRestore
    {
        ~TRestore() { TFastPageRWModeSwitch::Instance().SetEnabled(true); }
    } restore;
    ASSERT_NO_FATAL_FAILURE(PutOnTheLine(QStringLiteral("y320"), 0x000320));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(AddNetworkOnThePty());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Node()->RowCount(), 1);
    auto* enabled = Window->findChild<QAction*>(QStringLiteral("FastPageRWEnabled"));
    auto* disabled = Window->findChild<QAction*>(QStringLiteral("FastPageRWDisabled"));
    ASSERT_TRUE(enabled && disabled);
    EXPECT_TRUE(enabled->isChecked());
    disabled->trigger();
    EXPECT_FALSE(Window->IsFastPageRWModeEnabled());

    bool opened = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        opened = true;
        EXPECT_TRUE(WaitIdle());
        EXPECT_NO_FATAL_FAILURE(Refresh(form));
        EXPECT_TRUE(SimWasAsked(131));
        EXPECT_FALSE(SimWasAsked(144));

        enabled->trigger();
        EXPECT_NO_FATAL_FAILURE(Refresh(form));
        EXPECT_TRUE(SimWasAsked(144));
        EXPECT_FALSE(SimWasAsked(131));

        disabled->trigger();
        EXPECT_NO_FATAL_FAILURE(Refresh(form));
        EXPECT_TRUE(SimWasAsked(131));
        EXPECT_FALSE(SimWasAsked(144));
        return mrOk;
    });
    Node()->SelectRow(0);
    ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
    A("Action_DeviceSettings")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(WaitIdle());
    Window->close();
}

// A Y320 programming window opened and closed without a touch, again and again, with the Setup menu's fast page
// choice switched between the openings: closing asks nothing and nothing is written, whichever way the window
// read. A read by pages brings the simulation values, a read parameter by parameter does not; the window that
// did not read them held them at its definitions' defaults and, at the end of its read, put those into the
// device's list as edits ("The settings changed!", and Send wrote P86 and P87).
TEST_F(FamilyRoadE2ETest, AY320WindowOpenedAndClosedInEitherFastPageModeAsksNothingAndWritesNothing)
{
    struct TRestore
    {
        ~TRestore() { TFastPageRWModeSwitch::Instance().SetEnabled(true); }
    } restore;
    ASSERT_NO_FATAL_FAILURE(PutOnTheLine(QStringLiteral("y320"), 0x000320));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(AddNetworkOnThePty());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Node()->RowCount(), 1);
    auto* enabled = Window->findChild<QAction*>(QStringLiteral("FastPageRWEnabled"));
    auto* disabled = Window->findChild<QAction*>(QStringLiteral("FastPageRWDisabled"));
    ASSERT_TRUE(enabled && disabled);
    const auto store = [&] {
        std::map<Byte, double> values;
        WithSimLocked([&] {
            for (const auto& [number, parameter] : Qel(Sim.get())->Parameters())
                values[number] = parameter.Value;
        });
        return values;
    };
    const std::map<Byte, double> before = store();
    ASSERT_NE(before.at(86), 0.0);
    ASSERT_NE(before.at(87), 0.0);

    const struct
    {
        QAction* Choice;
        Word ReadCommand;
    } openings[] = {{enabled, 144}, {enabled, 144}, {disabled, 131}, {disabled, 131}, {disabled, 131},
                    {disabled, 131}, {enabled, 144}, {disabled, 131}};
    int round = 0;
    for (const auto& opening : openings) {
        SCOPED_TRACE(QStringLiteral("opening %1, %2").arg(++round).arg(opening.Choice->objectName()).toStdString());
        opening.Choice->trigger();
        WithSimLocked([&] { Sim->ClearCommandLog(); });
        Dialogs.Clear();
        bool opened = false;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            opened = true;
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            EXPECT_TRUE(SimWasAsked(opening.ReadCommand));
            // The window's close button: a question would be unexpected, and keep the window open.
            form->close();
            return mrNone;
        });
        Node()->SelectRow(0);
        ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
        A("Action_DeviceSettings")->trigger();
        ASSERT_TRUE(opened);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList());
        ASSERT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
        for (Word write : {Word(130), Word(132), Word(145)})
            EXPECT_FALSE(SimWasAsked(write)) << "command " << write;
        EXPECT_EQ(store(), before);
    }
    Window->close();
}

// The device list shows which devices polling reads. A TM450 whose trend window is open stays polled when its
// row is unticked (a visible trend window keeps its device in the polling list, as a ticked row does): its
// box shows half ticked, saying why, while the ticked Y320 is polled beside it. Its trend window closed, it
// is polled no more and its box is empty. Before, the list showed it unticked while its counts climbed.
TEST_F(FamilyRoadE2ETest, AnUntickedDevicePolledForItsOpenTrendWindowIsShownSoInTheList)
{
    Sim = CreateSimHartDevice(QStringLiteral("tm450"), 1, 0x000450);
    Second = CreateSimHartDevice(QStringLiteral("y320"), 2, 0x000320);
    ASSERT_TRUE(Sim && Second);
    Line.Attach(Sim.get());
    Line.Attach(Second.get());
    Host.SetModel(&Line);
    Host.Start();
    Port = Host.PortPath();
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    SetQuickScanDefaults(Window.get(), 1, 2);
    ASSERT_TRUE(AddNetworkOnThePty());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Node()->RowCount(), 2);
    QTreeWidget* list = Node()->DeviceListView();
    QTreeWidgetItem* tm450 = list->topLevelItem(0);
    QTreeWidgetItem* y320 = list->topLevelItem(1);
    ASSERT_EQ(tm450->text(nlc_Tag), QStringLiteral("TM450"));
    THART_Generic* tmDriver = Net()->GetDevice(0);
    THART_Generic* yDriver = Net()->GetDevice(1);
    const auto counts = [&] { return std::pair{tmDriver->TxCount(), yDriver->TxCount()}; };

    // Tick TM450, Trend Window On, untick TM450, tick Y320, Polling.
    tm450->setCheckState(0, Qt::Checked);
    Node()->SelectRow(0);
    ASSERT_TRUE(A("Action_TrendWindowOn")->isEnabled());
    A("Action_TrendWindowOn")->trigger();
    auto* device = dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(0));
    ASSERT_TRUE(device && device->DeviceTrendWin() && device->DeviceTrendWin()->IsShowing());
    tm450->setCheckState(0, Qt::Unchecked);
    y320->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Net()->GetPollingStateIsProgress(); }));
    const auto start = counts();
    ASSERT_TRUE(WaitFor([&] {
        const auto now = counts();
        return now.first > start.first + 2 && now.second > start.second + 2;
    })) << "both polled";
    EXPECT_EQ(tm450->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(tm450->toolTip(0), QStringLiteral("Not ticked, but polled while its trend window is open"));
    EXPECT_EQ(y320->checkState(0), Qt::Checked);
    EXPECT_FALSE(Node()->RowChecked(0)) << "the tick is the user's";

    // The trend window closed: the TM450 is polled no more, and its box is empty.
    Node()->SelectRow(0);
    ASSERT_TRUE(A("Action_TrendWindowClose")->isEnabled());
    Dialogs.AnswerMessage(mrYes);
    A("Action_TrendWindowClose")->trigger();
    const auto closed = counts();
    ASSERT_TRUE(WaitFor([&] { return counts().second > closed.second + 4; }));
    EXPECT_LE(counts().first, closed.first + 1) << "at most the request on its way";
    EXPECT_EQ(tm450->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(tm450->toolTip(0).isEmpty());
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Net()->GetPollingStateIsProgress() && Idle(); }));
    EXPECT_EQ(y320->checkState(0), Qt::Checked);
    Window->close();
}

// The line goes while the LN330's programming window is open, and a Send meets the lost port; the line comes
// back under the port's name: the next Send, from the same window with the same unsent choice, opens the port
// again and reaches the device. (The window is modal: "Connect" in the device list's menu cannot be reached.)
TEST_F(FamilyRoadE2ETest, AProgrammingWindowSendsAgainOnceThePortIsBack)
{
    const TFamilyRoad road = FamilyRoad(QStringLiteral("ln330"));
    ASSERT_NO_FATAL_FAILURE(PutOnTheLine(QString::fromLatin1(road.Family), road.DeviceId));
    // The port is named through a link, so that it can come back under the same name on another pseudo-terminal.
    QTemporaryDir linkDir;
    Port = linkDir.filePath(QStringLiteral("line"));
    ASSERT_TRUE(QFile::link(Host.SlavePath(), Port));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(AddNetworkOnThePty());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Node()->RowCount(), 1);
    SetSimSetting(road, road.Before);

    bool lostNoticed = false;
    QStringList afterBack;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        EXPECT_TRUE(WaitIdle());
        QComboBox* box = road.SettingBox(form);
        ShowPageOf(box);
        form->activateWindow();
        box->setFocus(Qt::MouseFocusReason);
        Choose(box, road.ChosenIndex);
        auto* send = form->findChild<QPushButton*>(QStringLiteral("MentesGomb"));

        Host.Vanish();
        EXPECT_TRUE(QFile::remove(Port));
        Dialogs.AnswerMessage(mrYes);
        for (int i = 0; i < 4; ++i)
            Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(send, Qt::LeftButton);
        lostNoticed = WaitFor([&] { return Node()->IsFormDisabledAtModemError() && Dialogs.PendingAnswers() < 4; });
        EXPECT_TRUE(WaitFor([&] { return Net()->GetSystemStatus() == sys_stat_IDLE; }));
        EXPECT_DOUBLE_EQ(SimSetting(road), road.Before);
        Dialogs.Clear();

        Host.Start();
        EXPECT_TRUE(QFile::link(Host.SlavePath(), Port));
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(send, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        afterBack = Dialogs.MessageTexts();
        return mrOk;
    });
    Node()->SelectRow(0);
    ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
    A("Action_DeviceSettings")->trigger();
    EXPECT_TRUE(lostNoticed);
    EXPECT_EQ(afterBack, QStringList{SendQuestion});
    EXPECT_DOUBLE_EQ(SimSetting(road), road.Chosen);
    EXPECT_TRUE(Net()->ComEngine()->Connected());
    EXPECT_FALSE(Node()->IsFormDisabledAtModemError());
    Window->close();
}

// A device that stops answering while its programming window reads it is told so in the device list: its row's
// "Status" reads "No answer!" while the window shows the errors and after the window closed, where it kept the
// "OK!" of the last answer beside a TX count that ran ahead of the RX count. Its next answer gives the row its
// own status again.
TEST_F(FamilyRoadE2ETest, ADeviceThatStopsAnsweringIsToldSoInTheDeviceList)
{
    const TFamilyRoad road = FamilyRoad(QStringLiteral("ln330"));
    ASSERT_NO_FATAL_FAILURE(PutOnTheLine(QString::fromLatin1(road.Family), road.DeviceId));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(AddNetworkOnThePty());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Node()->RowCount(), 1);
    QTreeWidgetItem* row = Node()->DeviceListView()->topLevelItem(0);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(row->text(nlc_Status), QStringLiteral("OK!"));
    THART_Generic* driver = Net()->GetDevice(0);

    QString whileOpen;
    Int64 sent = 0, answered = 0;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        EXPECT_TRUE(WaitIdle());
        Dialogs.Clear();
        // The line to the device goes: the window's "Refresh" gets no answer.
        WithSimLocked([&] { Sim->Faults().Silent = true; });
        for (int i = 0; i < 6; ++i)
            Dialogs.AnswerMessage(mrOk);
        auto* refresh = form->findChild<QToolButton*>(QStringLiteral("DownloadDeviceSettingsFromDeviceGomb"));
        EXPECT_NE(refresh, nullptr);
        if (refresh)
            QTest::mouseClick(refresh, Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return Net()->GetSystemStatus() == sys_stat_IDLE; }));
        EXPECT_FALSE(Dialogs.MessageTexts().filter(QStringLiteral("No answer!")).isEmpty())
            << Dialogs.MessageTexts().join(QStringLiteral(" | ")).toStdString();
        Dialogs.Clear();
        whileOpen = row->text(nlc_Status);
        sent = driver->TxCount();
        answered = driver->RxCount();
        return mrOk;
    });
    Node()->SelectRow(0);
    ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
    A("Action_DeviceSettings")->trigger();
    ASSERT_GT(sent, answered) << "requests went unanswered";
    EXPECT_EQ(whileOpen, QStringLiteral("No answer!"));
    EXPECT_EQ(row->text(nlc_Status), QStringLiteral("No answer!")) << "after the window closed";
    EXPECT_EQ(row->text(nlc_TxCount), QString::number(driver->TxCount()));

    // The device answers again: polled, its row tells its own status.
    WithSimLocked([&] { Sim->ClearFaults(); });
    row->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    EXPECT_TRUE(WaitFor([&] { return row->text(nlc_Status) == QLatin1String("OK!"); }))
        << row->text(nlc_Status).toStdString();
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Net()->GetPollingStateIsProgress() && Idle(); }));
    Window->close();
}

// A HART 5 or HART 7 device of no supported family is found and named in the node's log, but reaches neither
// the node window nor the network list: there is nothing to tick, poll or program.
class GenericDeviceRoadE2ETest : public FamilyRoadE2ETest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(GenericDeviceRoadE2ETest, IsFoundButNotSupported)
{
    ASSERT_NO_FATAL_FAILURE(PutOnTheLine(QString::fromLatin1(GetParam()), 0x00A005));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(AddNetworkOnThePty());
    ASSERT_FALSE(Node()->LogForm()->isVisible());
    ASSERT_TRUE(Detect());
    // The node's log window, opened from the node window after the detection, holds the scan's messages.
    A("Action_LogWindowOnOff")->trigger();
    ASSERT_TRUE(Node()->LogForm()->isVisible());
    EXPECT_TRUE(SimWasAsked(0));
    EXPECT_EQ(Node()->RowCount(), 0);
    EXPECT_EQ(Net()->GetDeviceCount(), 0);
    EXPECT_EQ(Window->NetworkListForm()->FindDevice(0, 0), nullptr);
    const QStringList log = LogMessages(Node()->LogForm());
    EXPECT_EQ(log.filter(QStringLiteral(".00A005)..., but not supported!")).size(), 1) << log.join("\n").toStdString();
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_FALSE(A("Action_DeviceSettings")->isEnabled());
    EXPECT_FALSE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
    Window->close();
    EXPECT_FALSE(Window->CommunicationPortsList()->ComportNameIsUsed(Port));
}

INSTANTIATE_TEST_SUITE_P(Families, GenericDeviceRoadE2ETest, ::testing::Values("hart5", "hart7"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
