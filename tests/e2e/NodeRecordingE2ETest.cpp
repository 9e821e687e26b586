// Recording a TM450 from the node window, against the simulated TM450 on a pseudo-terminal: the recording
// settings window's start and stop reach the network's recorder, a silent recording keeps its window and
// shows itself in the recording status bar, and a normal one holds the network while its window is open.
#include "NetworkE2ESupport.h"
#include "SystemNamedPort.h"

#include "drivers/DevGeneric.h"
#include "parameters/parametercontener.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "support/ActionSweep.h"
#include "support/ManualPortLifeTimers.h"
#include "support/ScriptedDialogs.h"
#include "trends_ui/RecordingViewerScript.h"
#include "foundation/DeviceIdentData.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/RecordingSettingsForms.h"
#include "trends/ui/RecordingVQelTM450MarkersForms.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "drivers/DevWindowFactory.h"
#include "hart/HARTTypes.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/RecordingVQelTM450Pages.h"
#include "trends/ui/RecordingVOscilloscopeFormU.h"
#include "support/TestSupport.h"
#include "support/ThresholdCurveChecks.h"
#include "support/XSession.h"
#include "sim/SimClock.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimTM450Device.h"
#include "platform/ui/Charts.h"
#include "platform/ui/UITimers.h"

#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QTemporaryDir>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QPointer>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

class NodeRecordingE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        Sim = CreateSimHartDevice(QStringLiteral("tm450"), 1, 0x000451);
        Line.Attach(Sim.get());
        Host.SetModel(&Line);
        Host.Start();
        auto* com = Create<TComEngine>();
        com->SetComMode(tComM_SerialPort);
        com->SetPort(Host.PortPath());
        com->SetWaitTimeout(200);
        com->SetGapTime(20);
        com->SetLogForm(&ComRows);
        Net = Create<THARTNetwork>(nullptr, 2);
        Net->SetComEngine(com);
        Net->SetOnlyFirstDetect(false);
        Form.reset(Create<TNodeListForm>(nullptr, 2));
        Form->SetHartNetwork(Net);
        Form->EngineOps.RecordingIsProgress = [this] { return Net->RecordingIsProgress(); };
        TOwnedPtr<TNodeNetworkSettingsHolder> settings = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
        settings->SetSpecialDetectOn(true);
        settings->SetSDStartAddress(1);
        settings->SetSDEndAddress(1);
        settings->SetOnlyFirstDetect(false);
        settings->SetMaxRetryCount(0);
        Form->SetMyNodeNetworkSettings(settings.get());
        Form->OnDeviceDetectEnd = [this](TObject*, Integer, Integer) { Detected = true; };
        Form->NodeDetectStart();
        ASSERT_TRUE(WaitFor([this] { return Detected; }));
        ASSERT_TRUE(WaitFor([this] { return Idle() && Form->isEnabled(); }));
        ASSERT_EQ(Form->RowCount(), 1);
        Form->SelectRow(0);
        Form->PopupMenuOpening();
        ASSERT_TRUE(A("Action_DeviceRecording")->isVisible());
    }

    void TearDown() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
        // Nothing is sent on a port the network closed or lost (a close, a loss, the devices found before not
        // confirmed, a cancelled asking): a try would be logged as an error the user did not cause.
        EXPECT_TRUE(ComRows.Rows.filter(QStringLiteral("No Port for send")).isEmpty())
            << ComRows.Rows.join("\n").toStdString();
        if (HasFailure())
            for (const QString& row : ComRows.Rows)
                std::cerr << row.toStdString() << "\n";
        Form.reset();
        Host.Stop();
    }

    bool Idle() const { return Net->GetSystemStatus() == sys_stat_IDLE && Net->ComEngine()->ComState() == cst_IDLE; }
    QAction* A(const char* Name) const { return Form->Action(QString::fromLatin1(Name)); }
    static TRecordingSettingsForm* Settings(TCustomForm* Shown) { return dynamic_cast<TRecordingSettingsForm*>(Shown); }

    // A silent recording with a time slice of a minute, started from the node window; true once its first
    // sample is in the file.
    // The device's own programming window, shown and its read at show ended; none where it could not be made.
    TOwnedPtr<THARTQelTM450PrgWForm> ShowTheDevicesWindow()
    {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelTM450_Device"));
        EXPECT_TRUE(device && factory && factory->CreateProgWindow);
        if (!device || !factory || !factory->CreateProgWindow)
            return TOwnedPtr<THARTQelTM450PrgWForm>();
        TOwnedPtr<THARTQelTM450PrgWForm> live(dynamic_cast<THARTQelTM450PrgWForm*>(factory->CreateProgWindow(device)));
        if (!live)
            return live;
        live->UpdateDeviceAllFields();
        live->Show();
        EXPECT_TRUE(WaitFor([this] { return Idle(); }));
        return live;
    }
    bool StartSilentRecording(int aOptionsIndex = -1)
    {
        Dialogs.AnswerModal([this, aOptionsIndex](TCustomForm* Shown) {
            TRecordingSettingsForm* settings = Settings(Shown);
            if (!settings)
                return mrCancel;
            settings->SetTimersDrivenByHand(true);
            settings->SetRecordModeType(rMode_SilentBackGround);
            if (aOptionsIndex >= 0)
                settings->SetOptionsIndex(aOptionsIndex);
            settings->SetTimeSlice(1);
            settings->SetFilePath(RecordPath);
            settings->StartClick();
            return mrOk;
        });
        Form->DeviceRecordingExecute();
        Window = Form->RecordingSettingsForm();
        return Window && WaitFor([this] { return Window->DataBlocksNum() == 1; });
    }

    // In the recording window shown: a normal recording with the oscilloscope and a time slice of a minute into Path,
    // its timers driven by hand, started; the first request for the picture after the first sample gets its answer
    // only when the test lets the host go. True once that request is held back.
    bool StartWithTheReadingAfterTheFirstSampleHeld(TRecordingSettingsForm* Settings, const QString& Path)
    {
        Settings->SetTimersDrivenByHand(true);
        Settings->SetRecordModeType(rMode_Normal);
        Settings->SetOptionsIndex(1);
        Settings->SetTimeSlice(1);
        Settings->SetFilePath(Path);
        auto samples = std::make_shared<int>(0);
        auto held = std::make_shared<bool>(false);
        const TRecordingSettingsProgressEvent shown = Settings->OnRecordingProgress;
        Settings->OnRecordingProgress = [samples, shown](TObject* Sender, TDateTime Start, TDateTime End,
                                                         TRecordingProgressState State) {
            if (State == rsSampledEnd)
                ++*samples;
            shown(Sender, Start, End, State);
        };
        Settings->StartClick();
        const TRecordingProgressEvent bound = Net->OnRecordingProgress;
        Net->OnRecordingProgress = [this, samples, held, bound](TObject* Sender, Integer Dev, Integer Cmd,
                                                                TRecordingState State, Integer Mode) {
            if (*samples == 1 && !*held && State == rec_stat_CmdQwery && Cmd == 184) {
                *held = true;
                Host.SetHolding(true);
            }
            bound(Sender, Dev, Cmd, State, Mode);
        };
        const bool waits = WaitFor([this] { return Host.HeldCount() == 1; });
        // The window lives on in the node window for the next recording: its own event again.
        Settings->OnRecordingProgress = shown;
        return waits;
    }
    // A normal recording with the oscilloscope option, started and stopped at once: its file at RecordPath.
    void RecordOneSample()
    {
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            TRecordingSettingsForm* settings = Settings(Shown);
            if (!settings)
                return mrCancel;
            settings->SetRecordModeType(rMode_Normal);
            settings->SetOptionsIndex(1);
            settings->SetFilePath(RecordPath);
            settings->StartClick();
            EXPECT_TRUE(WaitFor([settings] { return settings->RecordingReally() && settings->DataBlocksNum() >= 1; }));
            settings->StopClick();
            return mrCancel;
        });
        Form->DeviceRecordingExecute();
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
    }
    // The record viewer on the recording at RecordPath, shown, its first record selected.
    void ShowFirstRecord(TOwnedPtr<TTM450RecordingViewerForm>& Viewer)
    {
        AnswerStartLoading(Dialogs);
        Viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, ViewerFolder.filePath(QStringLiteral("viewer.ini")));
        Viewer->SetMoreInfoShowAuto(false);
        ASSERT_TRUE(Viewer->OpenFile(RecordPath)) << Viewer->Reader()->ErrorText().toStdString();
        Viewer->show();
        ASSERT_GE(Viewer->RowCount(), 1);
        Viewer->SelectRow(0);
    }
    // A sweep of every action of a window, waiting for the line to rest after each.
    std::unique_ptr<TActionSweep> NewSweep()
    {
        auto sweep = std::make_unique<TActionSweep>(Dialogs, SweepDir.path());
        sweep->WaitQuiet = [this] {
            return WaitFor([this] { return Idle() || Net->RecordingIsProgress(); });
        };
        sweep->WalksSaves = true;
        return sweep;
    }

    // The networks look for a lost port when the test ticks their watch.
    TManualPortLifeTimers Watches;
    std::unique_ptr<TSimHartDevice> Sim;
    TSimHartNetwork Line;
    TPtyHost Host;
    TRecordingLogSink ComRows;
    THARTNetwork* Net = nullptr;
    TOwnedPtr<TNodeListForm> Form;
    TScriptedDialogs Dialogs;
    bool Detected = false;
    QTemporaryDir RecordDir;
    QString RecordPath = RecordDir.filePath(QStringLiteral("record.dat"));
    QPointer<TRecordingSettingsForm> Window;
    QTemporaryDir SweepDir;
    QTemporaryDir ViewerFolder;
};

// What the recording windows' actions do not show, by the windows' own design, with the
// reason.
const std::map<QString, QString>& RecordingWithoutEffect()
{
    static const std::map<QString, QString> list{
        {QStringLiteral("Info show automatic"),
         QStringLiteral("read when the next file is loaded: a ticked box shows the file's information by itself then")},
        {QStringLiteral("Action_PlayRepeatOnGomb"),
         QStringLiteral("read when playback reaches the end of the list: it starts again from the first record then")},
        {QStringLiteral("Action_StepForwardGomb"),
         QStringLiteral("the recording swept holds one record: a step forward from the last row has nowhere to go")},
        {QStringLiteral("Action_StepBackwardGomb"),
         QStringLiteral("the recording swept holds one record: a step backward from the first row has nowhere to go")},
    };
    return list;
}

} // namespace

TEST_F(NodeRecordingE2ETest, ASilentRecordingKeepsItsWindowAndShowsItsProgress)
{
    Dialogs.AnswerModal([this](TCustomForm* Shown) {
        TRecordingSettingsForm* settings = Settings(Shown);
        EXPECT_NE(dynamic_cast<TRecordingSettingsFormQelTM450*>(Shown), nullptr);
        if (!settings)
            return mrCancel;
        EXPECT_EQ(settings->DeviceIndexID(), 0);
        settings->SetRecordModeType(rMode_SilentBackGround);
        settings->SetFilePath(RecordPath);
        settings->StartClick();
        return mrOk;
    });
    Form->DeviceRecordingExecute();
    ASSERT_NE(Form->RecordingSettingsForm(), nullptr) << "a silent recording keeps its window";
    EXPECT_TRUE(Net->RecordingIsProgress());
    EXPECT_FALSE(Form->RecordingStatusBar()->isHidden());
    EXPECT_TRUE(A("Action_DeviceRecording")->isChecked());
    EXPECT_FALSE(A("Action_DeviceDetecting")->isEnabled());
    EXPECT_FALSE(A("Action_NodeSettings")->isEnabled());

    // The first pass through the batch really starts the recording: a silent recording's first sample, due
    // at once, waits for the values read in that pass, and then the recording waits for the next time slice.
    ASSERT_TRUE(WaitFor([this] { return Form->RecordingSettingsForm()->DataBlocksNum() == 1; }));
    EXPECT_TRUE(Form->RecordingSettingsForm()->RecordingReally());
    EXPECT_EQ(Form->RecordingPanel(1)->text(), "Wait for the next sample time. [Device: 97.EC.000451]");
    EXPECT_TRUE(Form->RecordingLamp().On);
    EXPECT_TRUE(Form->RecordingLamp().Active);
    EXPECT_FALSE(Form->RecordingSampledLamp().On);
    EXPECT_TRUE(Form->StatusPanel(2)->text().startsWith("Recording On - "))
        << Form->StatusPanel(2)->text().toStdString();
    EXPECT_TRUE(Net->GetDevice(0)->DeviceIdentData() != nullptr);

    // "Recording" shows the held window; Stop ends the recording and the window goes.
    Dialogs.AnswerModal([](TCustomForm* Shown) {
        if (TRecordingSettingsForm* settings = Settings(Shown))
            settings->StopClick();
        return mrCancel;
    });
    Form->DeviceRecordingExecute();
    EXPECT_EQ(Form->RecordingSettingsForm(), nullptr);
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_TRUE(Form->RecordingStatusBar()->isHidden());
    EXPECT_FALSE(A("Action_DeviceRecording")->isChecked());
    EXPECT_TRUE(A("Action_DeviceDetecting")->isEnabled());
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
}

TEST_F(NodeRecordingE2ETest, ANormalRecordingHoldsTheNetworkWhileItsWindowIsOpen)
{
    bool heldWhileOpen = false;
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        TRecordingSettingsForm* settings = Settings(Shown);
        if (!settings)
            return mrCancel;
        settings->SetRecordModeType(rMode_Normal);
        settings->SetOptionsIndex(1);
        settings->SetFilePath(RecordPath);
        settings->StartClick();
        EXPECT_TRUE(WaitFor([settings] { return settings->RecordingReally(); }));
        heldWhileOpen = Net->GetSystemStatus() == sys_stat_RecordingNormalMode;
        settings->StopClick();
        return mrCancel;
    });
    Form->DeviceRecordingExecute();
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_EQ(Form->RecordingSettingsForm(), nullptr);
    EXPECT_FALSE(Net->RecordingIsProgress());
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
    // The recording read the device's settings and its oscilloscope picture.
    const std::vector<Word> asked = [this] {
        std::vector<Word> out;
        Host.WithModelLocked([&] { out = Sim->CommandLog(); });
        return out;
    }();
    EXPECT_NE(std::find(asked.begin(), asked.end(), Word(184)), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), Word(160)), asked.end());

    // The file of the recording opens in the record file viewer with the device's data.
    QTemporaryDir viewerDir;
    AnswerStartLoading(Dialogs);
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, viewerDir.filePath(QStringLiteral("viewer.ini")));
    viewer->SetMoreInfoShowAuto(false);
    ASSERT_TRUE(viewer->OpenFile(RecordPath)) << viewer->Reader()->ErrorText().toStdString();
    TRecordingFileReader* reader = viewer->Reader();
    EXPECT_TRUE(reader->Warning().isEmpty());
    ASSERT_GE(viewer->RowCount(), 1);
    EXPECT_EQ(viewer->RowText(0, 2), "true");
    EXPECT_EQ(reader->RecordingFileAdatok()->Options(), 1);
    EXPECT_TRUE(viewer->Action(QStringLiteral("Action_ShowOscilloscope"))->isEnabled());
    EXPECT_EQ(viewer->MarkersForm()->RecordCount(), viewer->RowCount());
    EXPECT_EQ(reader->LoadedDataDeviceIdentData()->TypeID(), 236);
}

TEST_F(NodeRecordingE2ETest, ARefusedStartTellsTheWindow)
{
    // The network is busy: the window is told that no start is possible.
    Net->SetSystemStatus(sys_stat_OneCMD);
    bool started = true;
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        if (TRecordingSettingsForm* settings = Settings(Shown)) {
            settings->SetFilePath(RecordPath);
            settings->StartClick();
            started = settings->RecordingProgress();
        }
        return mrOk;
    });
    Form->DeviceRecordingExecute();
    EXPECT_FALSE(started);
    EXPECT_EQ(Form->RecordingSettingsForm(), nullptr);
    EXPECT_FALSE(Net->RecordingIsProgress());
    Net->SetSystemStatus(sys_stat_IDLE);
}

// The recording window keeps its buttons their places while it records: the Stop button stands where the user
// clicked Start, under the pointer, also when the window says the recording waits for its sample or is held, and
// when the user closes it and opens it again from the recording status bar, which came into the node window with
// the recording, after what it said changed while it was closed; the window grows at most below its buttons, for
// what it says. On the offscreen platform and under a window manager.
void ExpectStopWhereStartWas(TScriptedDialogs& Dialogs, TNodeListForm* Form, const QString& RecordPath)
{
    Form->show();
    ASSERT_TRUE(WaitUntil([&] { return Form->windowHandle() && Form->windowHandle()->isExposed(); }));
    QStringList moved;
    int width = 0;
    QPoint topLeft;
    QPoint at;
    // A window manager takes a new size or place on a later turn of the event loop.
    const auto look = [&](TRecordingSettingsForm* settings, const char* When) {
        auto* stop = settings->findChild<QPushButton*>(QStringLiteral("StopGomb"));
        const auto kept = [&] { return settings->width() == width && settings->mapToGlobal(QPoint(0, 0)) == topLeft; };
        const auto underThePointer = [&] {
            return stop->isVisible() && stop->rect().contains(stop->mapFromGlobal(at));
        };
        if (!WaitUntil([&] { return kept() && underThePointer(); }, 5000))
            moved << QStringLiteral("%1: %2").arg(When, kept() ? QStringLiteral("Stop is not under the pointer")
                                                               : QStringLiteral("the window moved"));
    };
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown);
        if (!settings)
            return mrCancel;
        settings->SetTimersDrivenByHand(true);
        settings->SetRecordModeType(rMode_SilentBackGround);
        settings->SetFilePath(RecordPath);
        // Where the user has it, whole on the screen, and on the screen.
        settings->move(40, 40);
        EXPECT_TRUE(WaitUntil([&] { return settings->windowHandle() && settings->windowHandle()->isExposed(); }));
        auto* start = settings->findChild<QPushButton*>(QStringLiteral("StartGomb"));
        width = settings->width();
        topLeft = settings->mapToGlobal(QPoint(0, 0));
        at = start->mapToGlobal(start->rect().center());
        QTest::mouseClick(start, Qt::LeftButton);
        look(settings, "recording");
        settings->SetLinkLost(true);
        look(settings, "held");
        settings->SetLinkLost(false);
        look(settings, "going on");
        settings->SetLinkLost(true);
        look(settings, "held again");
        // Closed while it records silently: the recording goes on, shown in the bar.
        return mrOk;
    });
    Form->DeviceRecordingExecute();
    // The link comes back while the window is closed: what it said of the held recording goes.
    ASSERT_NE(Form->RecordingSettingsForm(), nullptr);
    Form->RecordingSettingsForm()->SetLinkLost(false);
    auto* bar = Form->findChild<QStatusBar*>(QStringLiteral("RecordingStatusBar"));
    ASSERT_TRUE(bar && WaitUntil([&] { return bar->isVisible(); }));
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown);
        if (!settings)
            return mrCancel;
        EXPECT_TRUE(WaitUntil([&] { return settings->windowHandle() && settings->windowHandle()->isExposed(); }));
        look(settings, "opened again from the bar");
        settings->StopClick();
        return mrOk;
    });
    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_TRUE(moved.isEmpty()) << moved.join("\n").toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

TEST_F(NodeRecordingE2ETest, TheStopButtonStandsWhereStartWasWhileItRecords)
{
    ExpectStopWhereStartWas(Dialogs, Form.get(), RecordPath);
}

TEST_F(NodeRecordingE2ETest, TheStopButtonStandsWhereStartWasWhileItRecordsX11)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    ExpectStopWhereStartWas(Dialogs, Form.get(), RecordPath);
}

TEST_F(NodeRecordingE2ETest, ClosingTheWindowOfARunningNormalRecordingEndsTheRecording)
{
    // The window of a normal recording is not kept: closed while it records, it takes its recording along,
    // so that nothing holds the network without a window to stop it.
    Dialogs.AnswerModal([this](TCustomForm* Shown) {
        if (TRecordingSettingsForm* settings = Settings(Shown)) {
            settings->SetRecordModeType(rMode_Normal);
            settings->SetFilePath(RecordPath);
            settings->StartClick();
        }
        return mrCancel;
    });
    // Closed while recording, the window asks whether to end the recording.
    Dialogs.AnswerMessage(mrYes);
    Form->DeviceRecordingExecute();
    EXPECT_EQ(Form->RecordingSettingsForm(), nullptr);
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_TRUE(A("Action_DeviceDetecting")->isEnabled());
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
}

namespace {

// The recording's port is named through a link, so that it can go and come back under the same name on
// another pseudo-terminal, or by the system's name of a USB serial adapter that is pulled out and plugged in
// again; the recording window's time runs on a clock and ticks the test gives.
class NodeRecordingLinkLossE2ETest : public NodeRecordingE2ETest, public ::testing::WithParamInterface<TPortNaming>
{
protected:
    void SetUp() override
    {
        NodeRecordingE2ETest::SetUp();
        if (HasFatalFailure())
            return;
        Net->ComEngine()->Close();
        if (GetParam() == pnSystemName) {
            SystemPort = std::make_unique<TSystemNamedPort>(LinkDir.path());
            Port = SystemPort->Name();
        }
        ASSERT_TRUE(PlugTheLine());
        Net->ComEngine()->SetPort(Port);
        // The user's Connect opens it, as the network knows its port from then on.
        Form->TryConnectToCommunicationPort();
        ASSERT_TRUE(Net->ComEngine()->Connected());
    }

    // The port leads to the simulator's terminal of now.
    bool PlugTheLine() { return SystemPort ? SystemPort->Plug(Host.SlavePath()) : QFile::link(Host.SlavePath(), Port); }
    void PullTheLine()
    {
        if (SystemPort)
            SystemPort->Pull();
        else
            QFile::remove(Port);
    }

    // The simulator's line goes: the port hangs up under the running recording.
    bool KillTheLine()
    {
        Dialogs.AnswerMessage(mrOk);
        Host.Vanish();
        PullTheLine();
        // The loss is taken in, and the box that tells of it, which comes on a later turn of the event loop, was shown.
        return WaitFor([this] { return Form->IsFormDisabledAtModemError() && !Form->PortLossBoxPending(); });
    }
    // The line comes back with another TM450 at the recorded one's address in its place (a modem of another loop);
    // none when its name could not be made.
    std::unique_ptr<TSimHartDevice> BringBackAnotherDevice()
    {
        std::unique_ptr<TSimHartDevice> other = CreateSimHartDevice(QStringLiteral("tm450"), 1, 0x000999);
        Host.WithModelLocked([&] {
            Line.Detach(Sim.get());
            Line.Attach(other.get());
        });
        Host.Start();
        return PlugTheLine() ? std::move(other) : nullptr;
    }
    // The recorded device in its place again on the line.
    void PutTheDeviceBack(TSimHartDevice* Other)
    {
        Host.WithModelLocked([&] {
            Line.Detach(Other);
            Line.Attach(Sim.get());
        });
    }
    // The simulator's line is back and the user connects again; true once the port is open.
    bool ConnectAgain()
    {
        Host.Start();
        if (!PlugTheLine() || !A("Action_Connect")->isEnabled())
            return false;
        A("Action_Connect")->trigger();
        return Net->ComEngine()->Connected();
    }
    // N seconds pass on the recording window's clock, one tick each.
    void Seconds(int N)
    {
        for (int i = 0; i < N; ++i) {
            Clock += 1 / 86400.0;
            Window->SampleTimerTick();
        }
    }
    void StopFromTheWindow()
    {
        Dialogs.AnswerModal([](TCustomForm* Shown) {
            if (TRecordingSettingsForm* settings = Settings(Shown))
                settings->StopClick();
            return mrCancel;
        });
        Form->DeviceRecordingExecute();
    }
    int DataBlocksOnDisk() const
    {
        pugi::xml_document doc;
        if (!XmlLoadFromFile(doc, RecordPath))
            return -1;
        int n = 0;
        for (pugi::xml_node i = ChildByName(doc.document_element(), "DataBlocks").first_child(); i; i = i.next_sibling())
            ++n;
        return n;
    }
    // The file in the record file viewer; one still recorded has no checksum yet, which the viewer tells.
    TOwnedPtr<TTM450RecordingViewerForm> OpenInTheViewer(bool StillRecorded = false)
    {
        AnswerStartLoading(Dialogs);
        if (StillRecorded)
            Dialogs.AnswerMessage(mrOk);
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, ViewerDir.filePath(QStringLiteral("viewer.ini")));
        viewer->SetMoreInfoShowAuto(false);
        EXPECT_TRUE(viewer->OpenFile(RecordPath)) << viewer->Reader()->ErrorText().toStdString();
        return viewer;
    }

    TDateTime Clock = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    TScopedClock ClockScope{[this] { return Clock; }};
    QTemporaryDir LinkDir;
    QString Port = LinkDir.filePath(QStringLiteral("line"));
    std::unique_ptr<TSystemNamedPort> SystemPort;
    QTemporaryDir ViewerDir;
};

} // namespace

// The simulator goes after the first sample: the recording is held and says so, no sample is written from
// the values read before the loss, and the file closed by "Stop Recording" shows the samples missing.
TEST_P(NodeRecordingLinkLossE2ETest, ARecordingWhoseLinkIsLostWritesNoStaleSampleAndTheViewerShowsTheGap)
{
    ASSERT_TRUE(StartSilentRecording());
    EXPECT_TRUE(Window->Caption().endsWith(" (Recording is in progress)")) << Window->Caption().toStdString();
    ASSERT_TRUE(KillTheLine());
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{PortLostMessage(Port)});

    // The window, its caption and the node window's recording bar say that the recording is held.
    EXPECT_TRUE(Window->LinkLost());
    const QString held = QStringLiteral("The recording is held: the link to the device is lost. No sample is taken "
                                        "until the device's values are read again.");
    EXPECT_TRUE(Window->RecordingProgress());
    EXPECT_TRUE(Window->Caption().endsWith(" (Recording is held: the link to the device is lost)"))
        << Window->Caption().toStdString();
    EXPECT_EQ(Window->findChild<QLabel*>(QStringLiteral("SampleHeldLabel"))->text(), held);
    EXPECT_FALSE(Window->findChild<QLabel*>(QStringLiteral("SampleHeldLabel"))->isHidden());
    // The bar, narrower, in short.
    const QString heldInShort = QStringLiteral("Recording held: the link to the device is lost [Device: 97.EC.000451]");
    EXPECT_EQ(Form->RecordingPanel(1)->text(), heldInShort);
    EXPECT_TRUE(Net->RecordingIsProgress());
    EXPECT_TRUE(Net->RecordingLinkLost());

    // Two time slices pass: no sample, in the window or on disk.
    Seconds(121);
    EXPECT_EQ(Window->DataBlocksNum(), 1);
    EXPECT_EQ(DataBlocksOnDisk(), 1);
    EXPECT_EQ(Form->RecordingPanel(1)->text(), heldInShort);

    StopFromTheWindow();
    EXPECT_EQ(Form->RecordingSettingsForm(), nullptr);
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_EQ(DataBlocksOnDisk(), 1);

    // The viewer reads the file, its checksum good, and shows the two samples missing after the first.
    TOwnedPtr<TTM450RecordingViewerForm> viewer = OpenInTheViewer();
    EXPECT_TRUE(viewer->Reader()->Warning().isEmpty()) << viewer->Reader()->Warning().toStdString();
    ASSERT_EQ(viewer->RowCount(), 1);
    EXPECT_EQ(viewer->RowText(0, 3), "2 until " + DateTimeToStr(Clock));
    EXPECT_FALSE(viewer->MissingSamplesLabel()->isHidden());
    EXPECT_TRUE(viewer->MissingSamplesLabel()->text().startsWith("2 sample(s) of this recording are missing"))
        << viewer->MissingSamplesLabel()->text().toStdString();
}

// The viewer opened on a recording still running (its file holds the end planned): only the slots passed without
// a sample are missing, not those still ahead.
TEST_P(NodeRecordingLinkLossE2ETest, TheViewerOfARunningRecordingCountsOnlyTheSlotsPassed)
{
    ASSERT_TRUE(StartSilentRecording());
    {
        TOwnedPtr<TTM450RecordingViewerForm> viewer = OpenInTheViewer(true);
        ASSERT_EQ(viewer->RowCount(), 1);
        EXPECT_EQ(viewer->RowText(0, 3), "");
        EXPECT_TRUE(viewer->MissingSamplesLabel()->isHidden()) << viewer->MissingSamplesLabel()->text().toStdString();
    }
    ASSERT_TRUE(KillTheLine());
    // Two slots pass without a sample; the viewer waits a little for a sample that may be on its way.
    Seconds(140);
    EXPECT_TRUE(Window->RecordingProgress());
    TOwnedPtr<TTM450RecordingViewerForm> viewer = OpenInTheViewer(true);
    EXPECT_TRUE(Dialogs.MessageTexts().last().startsWith(
        "The checksum of this recording is not written yet (the recording may still be running"))
        << Dialogs.MessageTexts().last().toStdString();
    ASSERT_EQ(viewer->RowCount(), 1);
    EXPECT_EQ(viewer->RowText(0, 3), "2 until " + DateTimeToStr(Clock));
    EXPECT_TRUE(viewer->MissingSamplesLabel()->text().startsWith("2 sample(s) of this recording are missing"))
        << viewer->MissingSamplesLabel()->text().toStdString();
    StopFromTheWindow();
}

// The line comes back and the user connects again: the recording reads anew and takes the sample it owes,
// and the viewer shows the gap before it.
TEST_P(NodeRecordingLinkLossE2ETest, ARecordingGoesOnWhenThePortIsBackAndTheViewerShowsTheGapBefore)
{
    ASSERT_TRUE(StartSilentRecording());
    const TDateTime first = Clock;
    ASSERT_TRUE(KillTheLine());
    Seconds(180);
    EXPECT_EQ(Window->DataBlocksNum(), 1);

    ASSERT_TRUE(ConnectAgain());
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    EXPECT_FALSE(Window->LinkLost());
    EXPECT_FALSE(Net->RecordingLinkLost());
    EXPECT_TRUE(Window->Caption().endsWith(" (Recording is in progress)")) << Window->Caption().toStdString();
    EXPECT_TRUE(Window->findChild<QLabel*>(QStringLiteral("SampleHeldLabel"))->isHidden());
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();
    EXPECT_EQ(DataBlocksOnDisk(), 2);

    TOwnedPtr<TTM450RecordingViewerForm> viewer = OpenInTheViewer();
    ASSERT_EQ(viewer->RowCount(), 2);
    EXPECT_EQ(viewer->RowText(0, 3), "");
    EXPECT_EQ(viewer->RowText(1, 3), "2 since " + DateTimeToStr(first));
}

// The line comes back between two slots: the sample the recording owed is taken then, 39 seconds after the
// last slot it stood for, and fills none of them; the timer's next slot takes its sample on time. The viewer
// counts the three slots that passed without a sample, not the records that were written.
TEST_P(NodeRecordingLinkLossE2ETest, TheSampleOwedFromBeforeTheLossFillsNoSlotOfTheGap)
{
    ASSERT_TRUE(StartSilentRecording());
    const TDateTime first = Clock;
    ASSERT_TRUE(KillTheLine());
    Seconds(219);
    EXPECT_EQ(Window->DataBlocksNum(), 1);

    ASSERT_TRUE(ConnectAgain());
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    Seconds(21);
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 3; }));
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();

    TOwnedPtr<TTM450RecordingViewerForm> viewer = OpenInTheViewer();
    ASSERT_EQ(viewer->RowCount(), 3);
    EXPECT_EQ(viewer->RowText(0, 3), "");
    EXPECT_EQ(viewer->RowText(1, 3), "3 since " + DateTimeToStr(first));
    EXPECT_EQ(viewer->RowText(2, 3), "");
    EXPECT_TRUE(viewer->MissingSamplesLabel()->text().startsWith("3 sample(s) of this recording are missing"))
        << viewer->MissingSamplesLabel()->text().toStdString();
}

// The modem comes back on the same port and the port list sees it again (the main window passes that on to the
// node window): the held recording reads again by itself, without "Connect", and the viewer still shows the gap.
TEST_P(NodeRecordingLinkLossE2ETest, AHeldRecordingGoesOnByItselfWhenThePortIsSeenAgain)
{
    ASSERT_TRUE(StartSilentRecording());
    const TDateTime first = Clock;
    ASSERT_TRUE(KillTheLine());
    Seconds(180);
    EXPECT_EQ(Window->DataBlocksNum(), 1);

    Host.Start();
    ASSERT_TRUE(PlugTheLine());
    Form->SetEnableDisableFormAtModemError(true);
    ASSERT_TRUE(Net->ComEngine()->Connected());
    EXPECT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    EXPECT_FALSE(Window->LinkLost());
    EXPECT_FALSE(Net->RecordingLinkLost());
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();

    TOwnedPtr<TTM450RecordingViewerForm> viewer = OpenInTheViewer();
    ASSERT_EQ(viewer->RowCount(), 2);
    EXPECT_EQ(viewer->RowText(1, 3), "2 since " + FormatDateTime(QStringLiteral("c"), first));
}

// The modem comes back on another terminal under the port's name and nothing tells the network (a link pointed
// elsewhere, as a USB modem's stable name is, between two looks of the port list): the network's own watch finds
// the port there, opens it, asks the recorded device who it is, and only then does the held recording read again.
TEST_P(NodeRecordingLinkLossE2ETest, AHeldRecordingGoesOnWhenItsPortIsBackWithoutANotice)
{
    ASSERT_TRUE(StartSilentRecording());
    ASSERT_TRUE(KillTheLine());
    Seconds(180);
    EXPECT_EQ(Watches.Running(), 1);
    // A look while the port is away changes nothing.
    Watches.Tick();
    EXPECT_TRUE(Net->RecordingLinkLost());
    EXPECT_FALSE(Net->ComEngine()->Connected());

    Host.Start();
    ASSERT_TRUE(PlugTheLine());
    Host.WithModelLocked([&] { Sim->ClearCommandLog(); });
    EXPECT_EQ(Watches.Tick(), 1);
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    EXPECT_FALSE(Window->LinkLost());
    EXPECT_FALSE(Net->RecordingLinkLost());
    EXPECT_EQ(Net->PortLife()->State(), TPortLifeState::Open);
    EXPECT_EQ(Watches.Running(), 0);
    // The device was asked who it is before anything else reached it.
    Host.WithModelLocked([&] {
        ASSERT_FALSE(Sim->CommandLog().empty());
        EXPECT_EQ(Sim->CommandLog().front(), 0);
    });
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();
    TOwnedPtr<TTM450RecordingViewerForm> viewer = OpenInTheViewer();
    ASSERT_EQ(viewer->RowCount(), 2);
}

// A held recording ends at its end time, as one that reads does, and says so; nothing waits for the port afterwards.
TEST_P(NodeRecordingLinkLossE2ETest, AHeldRecordingEndsAtItsEndTime)
{
    Dialogs.AnswerModal([this](TCustomForm* Shown) {
        TRecordingSettingsForm* settings = Settings(Shown);
        if (!settings)
            return mrCancel;
        settings->SetTimersDrivenByHand(true);
        settings->SetRecordModeType(rMode_SilentBackGround);
        settings->SetTimeSlice(1);
        settings->SetEndMode(0);
        settings->SetPeriod(0, 2);
        settings->SetFilePath(RecordPath);
        settings->StartClick();
        return mrOk;
    });
    Form->DeviceRecordingExecute();
    Window = Form->RecordingSettingsForm();
    ASSERT_TRUE(Window && WaitFor([this] { return Window->DataBlocksNum() == 1; }));
    ASSERT_TRUE(KillTheLine());
    Seconds(150);
    EXPECT_FALSE(Window->RecordingProgress());
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_FALSE(Window->EndedText().isEmpty());
    EXPECT_FALSE(Net->PortLife()->WorkWaits());
    EXPECT_EQ(DataBlocksOnDisk(), 1);
    // The port back then is not opened: nothing waits for it any more.
    Host.Start();
    ASSERT_TRUE(PlugTheLine());
    Watches.Tick();
    EXPECT_EQ(Watches.Running(), 0);
    Form->SetEnableDisableFormAtModemError(true);
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_EQ(Net->PortLife()->State(), TPortLifeState::Back);
}

// The port goes and comes back while the network's port is closed (the user disconnected), so nothing sees it: a
// recording started then opens the port and takes its samples; it is not held for a loss it never had.
TEST_P(NodeRecordingLinkLossE2ETest, ARecordingStartedOnAPortThatCameBackUnseenTakesItsSamples)
{
    A("Action_Disconnect")->trigger();
    ASSERT_FALSE(Net->ComEngine()->Connected());
    Host.Vanish();
    PullTheLine();
    Host.Start();
    ASSERT_TRUE(PlugTheLine());
    ASSERT_TRUE(StartSilentRecording());
    EXPECT_FALSE(Net->RecordingLinkLost());
    Seconds(60);
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();
    EXPECT_EQ(DataBlocksOnDisk(), 2);
}

// Another device comes back under the port's name (a modem of another loop, the same family at the same polling
// address): the port list sees the port again, and since the held recording waits for it, the port opens and the
// devices found before are asked for by their unique address first. None answers as itself: that is told once,
// naming the device, the recording stays held and takes no sample from the other device, and nothing is sent to
// it. The port seen again changes nothing; "Connect" asks again; once the recorded device is back, "Connect" goes
// on with it.
TEST_P(NodeRecordingLinkLossE2ETest, AnotherDeviceUnderThePortsNameIsToldAndNothingGoesOnWithIt)
{
    ASSERT_TRUE(StartSilentRecording());
    ASSERT_TRUE(KillTheLine());
    std::unique_ptr<TSimHartDevice> other = BringBackAnotherDevice();
    ASSERT_TRUE(other);
    const QString told = QStringLiteral("The communication port %1 is open again, but the devices found before do not "
                                        "answer on it: ").arg(Port);
    const auto toldOnce = [&] {
        return Dialogs.MessageTexts().filter(told).size();
    };
    Dialogs.AnswerMessage(mrOk);
    Form->SetEnableDisableFormAtModemError(true);
    ASSERT_TRUE(WaitFor([&] { return toldOnce() == 1 && !Form->PortLossBoxPending(); }))
        << Dialogs.MessageTexts().join("\n").toStdString();
    EXPECT_TRUE(Dialogs.MessageTexts().last().contains(QStringLiteral("(451)"))
                || Dialogs.MessageTexts().last().contains(QStringLiteral("000451")))
        << Dialogs.MessageTexts().last().toStdString();
    EXPECT_TRUE(Form->OtherDevicesOnPort());
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_TRUE(Net->RecordingLinkLost());
    // The port seen again brings no second box: only the user goes on from here.
    Form->SetEnableDisableFormAtModemError(true);
    EXPECT_EQ(toldOnce(), 1);
    Seconds(121);
    EXPECT_EQ(Window->DataBlocksNum(), 1);
    EXPECT_EQ(DataBlocksOnDisk(), 1);
    // "Connect" asks again, and is told again.
    Dialogs.AnswerMessage(mrOk);
    A("Action_Connect")->trigger();
    ASSERT_TRUE(WaitFor([&] { return toldOnce() == 2 && !Form->PortLossBoxPending(); }));
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_TRUE(Net->RecordingLinkLost());
    Host.WithModelLocked([&] { EXPECT_TRUE(other->CommandLog().empty()); });

    // The recorded device is back: the recording goes on with it.
    PutTheDeviceBack(other.get());
    A("Action_Connect")->trigger();
    EXPECT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    ASSERT_TRUE(Net->ComEngine()->Connected());
    EXPECT_FALSE(Form->OtherDevicesOnPort());
    EXPECT_FALSE(Net->RecordingLinkLost());
    EXPECT_EQ(toldOnce(), 2);
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();
}

// Polling waited for the lost port, and another device answers under the port's name: the port is there, so the
// rows and the status line say that the devices found before do not answer, not that the port is lost, and that
// polling goes on only once they answer to "Connect" (the port seen again does not bring it back by itself).
TEST_P(NodeRecordingLinkLossE2ETest, AfterAnotherDeviceAnswersTheStatusLineSaysWhatPollingWaitsFor)
{
    RegisterQelGenericDeviceWindows();
    BindNodeEngineOperations(Form.get(), Net);
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(A("Action_PollingStartStop")->isEnabled());
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Net->GetPollingStateIsProgress(); }));
    ASSERT_TRUE(KillTheLine());
    ASSERT_TRUE(Form->PollingWaitsForThePort());
    EXPECT_EQ(Form->StatusPanel(2)->text(), "Polling goes on once the communication port is back.");
    std::unique_ptr<TSimHartDevice> other = BringBackAnotherDevice();
    ASSERT_TRUE(other);
    Dialogs.AnswerMessage(mrOk);
    Form->SetEnableDisableFormAtModemError(true);
    ASSERT_TRUE(WaitFor([this] { return Form->OtherDevicesOnPort() && !Form->PortLossBoxPending(); }));
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    EXPECT_EQ(Form->StatusPanel(2)->text(),
              "Polling goes on once the devices found before answer: \"Connect\" asks them again.");
    EXPECT_EQ(Form->CellText(0, nlc_Status), "Not reachable: the devices found before do not answer on the port!");
    // The device's window is refused with what stands: the port is there, the devices found before do not answer
    // on it (not "the port is lost").
    Dialogs.AnswerMessage(mrOk);
    const int shown = int(Dialogs.MessageTexts().size());
    // A double click on the row opens the device's window; the greyed list takes it.
    emit Form->DeviceListView()->itemDoubleClicked(Form->DeviceListView()->topLevelItem(0), nlc_Tag);
    EXPECT_TRUE(Dialogs.MessageTexts().last().startsWith(
        QStringLiteral("The device cannot be reached: the devices found before do not answer on the communication port %1")
            .arg(Port)))
        << Dialogs.MessageTexts().last().toStdString();
    EXPECT_EQ(int(Dialogs.MessageTexts().size()), shown + 1);
    Host.WithModelLocked([&] { EXPECT_TRUE(other->CommandLog().empty()); });
    // The port seen again changes nothing; "Connect" with the device back polls it.
    Form->SetEnableDisableFormAtModemError(true);
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    PutTheDeviceBack(other.get());
    A("Action_Connect")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Net->GetPollingStateIsProgress(); }));
    EXPECT_NE(Form->StatusPanel(2)->text(),
              "Polling goes on once the devices found before answer: \"Connect\" asks them again.");
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([this] { return !Net->GetPollingStateIsProgress() && Idle(); }));
    Host.WithModelLocked([&] { EXPECT_TRUE(other->CommandLog().empty()); });
    // The measuring window polling opened goes before the engine.
    Net->HideAllDeviceMeroAblak();
}

// The status line says that the port is back only while it is there: a notice of its return that comes late,
// after the port went again (killed, started, killed again), leaves the list in its lost state and the line
// without that claim; so does a loss that the port list sees first, after the port was back.
TEST_P(NodeRecordingLinkLossE2ETest, TheStatusLineSaysThePortIsBackOnlyWhileItIsThere)
{
    const QString back = QStringLiteral("The communication port %1 is back.").arg(Port);
    ASSERT_TRUE(KillTheLine());
    Form->SetEnableDisableFormAtModemError(true);
    EXPECT_TRUE(Form->IsFormDisabledAtModemError());
    EXPECT_NE(Form->StatusPanel(0)->text(), back);

    Host.Start();
    ASSERT_TRUE(PlugTheLine());
    Form->SetEnableDisableFormAtModemError(true);
    EXPECT_FALSE(Form->IsFormDisabledAtModemError());
    EXPECT_EQ(Form->StatusPanel(0)->text(), back);

    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    PullTheLine();
    Form->SetEnableDisableFormAtModemError(false);
    EXPECT_TRUE(Form->IsFormDisabledAtModemError());
    EXPECT_NE(Form->StatusPanel(0)->text(), back);
    EXPECT_TRUE(WaitFor([this] { return !Form->PortLossBoxPending(); }));
}

// Another line's simulator, with an LN330 at the recorded device's address, on a terminal of its own.
struct TStrangersLine
{
    TStrangersLine()
    {
        Line.Attach(Device.get());
        Host.SetModel(&Line);
        Host.Start();
    }
    ~TStrangersLine() { Host.Stop(); }
    // The devices found before are asked by their own addresses, to which the stranger does not answer: it hears
    // at most a command 0.
    void ExpectOnlyAskedWhoItIs()
    {
        std::vector<Word> heard;
        Host.WithModelLocked([&] { heard = Device->CommandLog(); });
        for (const Word command : heard)
            EXPECT_EQ(command, 0);
    }
    std::unique_ptr<TSimHartDevice> Device = CreateSimHartDevice(QStringLiteral("ln330"), 1, 0x000777);
    TSimHartNetwork Line;
    TPtyHost Host;
};

// An idle network (the user disconnected it): its port goes, another line's terminal appears under its name and goes
// again, twice: nothing is opened, nothing is sent to the other line, and no box comes; the status line says what
// stands. Its Connect then opens the port and asks the devices found before first.
TEST_P(NodeRecordingLinkLossE2ETest, AnIdleNetworkLeavesWhatAppearsUnderItsPortNameAlone)
{
    A("Action_Disconnect")->trigger();
    ASSERT_FALSE(Net->ComEngine()->Connected());
    TStrangersLine stranger;
    TPtyHost& other = stranger.Host;
    Host.Vanish();
    for (int i = 0; i < 2; ++i) {
        PullTheLine();
        Form->SetEnableDisableFormAtModemError(false);
        // A port the user closed is not told lost.
        EXPECT_FALSE(Form->StatusPanel(0)->text().contains(QStringLiteral("lost"))) << Form->StatusPanel(0)->text().toStdString();

        ASSERT_TRUE(SystemPort ? SystemPort->Plug(other.SlavePath()) : QFile::link(other.SlavePath(), Port));
        Form->SetEnableDisableFormAtModemError(true);
        Watches.Tick();
    }
    ASSERT_TRUE(WaitUntilSettled([] { return true; }));
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("\n").toStdString();
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_TRUE(other.Received().isEmpty()) << other.Received().toHex().toStdString();
    EXPECT_FALSE(Form->IsFormDisabledAtModemError());
    // The user's Connect: whoever is there is asked first, by the devices' own addresses.
    Dialogs.AnswerMessage(mrOk);
    A("Action_Connect")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Form->OtherDevicesOnPort() && !Form->PortLossBoxPending(); }));
    EXPECT_FALSE(Net->ComEngine()->Connected());
    stranger.ExpectOnlyAskedWhoItIs();
}

// The port closed by the user, and another device under its name meanwhile, unseen (nothing looked at the port
// between): "Connect" asks the devices found before first, by their own addresses, as after a loss; only command 0
// reaches the stranger.
TEST_P(NodeRecordingLinkLossE2ETest, AConnectAfterAnUnseenChangeUnderThePortsNameAsksTheDevicesFirst)
{
    A("Action_Disconnect")->trigger();
    ASSERT_FALSE(Net->ComEngine()->Connected());
    TStrangersLine stranger;
    TPtyHost& other = stranger.Host;
    Host.Vanish();
    PullTheLine();
    ASSERT_TRUE(SystemPort ? SystemPort->Plug(other.SlavePath()) : QFile::link(other.SlavePath(), Port));
    Dialogs.AnswerMessage(mrOk);
    A("Action_Connect")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Form->OtherDevicesOnPort() && !Form->PortLossBoxPending(); }));
    EXPECT_FALSE(Net->ComEngine()->Connected());
    stranger.ExpectOnlyAskedWhoItIs();
}

// The port in use goes: one box. Its name then comes and goes again while the box is up and after it (a flaky plug):
// no second box; the status line says the port is back only while it is there, and lost otherwise.
TEST_P(NodeRecordingLinkLossE2ETest, OneLossIsToldOnceAndTheLineFollowsThePort)
{
    const QString back = QStringLiteral("The communication port %1 is back.").arg(Port);
    const QString lost = QStringLiteral("The communication port %1 is lost.").arg(Port);
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    PullTheLine();
    ASSERT_TRUE(WaitFor([this] { return Form->IsFormDisabledAtModemError(); }));
    EXPECT_EQ(Form->StatusPanel(0)->text(), lost);
    for (int i = 0; i < 3; ++i) {
        Host.Start();
        ASSERT_TRUE(PlugTheLine());
        Form->SetEnableDisableFormAtModemError(true);
        EXPECT_EQ(Form->StatusPanel(0)->text(), back);
        Host.Vanish();
        PullTheLine();
        Form->SetEnableDisableFormAtModemError(false);
        EXPECT_EQ(Form->StatusPanel(0)->text(), lost);
        // A look finds no port either way: the line stays.
        Form->PortListChanged();
        EXPECT_EQ(Form->StatusPanel(0)->text(), lost);
    }
    ASSERT_TRUE(WaitFor([this] { return !Form->PortLossBoxPending(); }));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Port)});
}

// "Connect" while the modem is back but its answers never come and the port goes during the asking: the progress of
// the asking shows with a Cancel, the window says the port is lost (not that other devices answer), and the recording
// stays held. Cancel of an asking lets the port go and says that the devices were not asked.
TEST_P(NodeRecordingLinkLossE2ETest, TheAskingShowsItsProgressAndAPortGoneMeanwhileIsToldAsLost)
{
    ASSERT_TRUE(StartSilentRecording());
    ASSERT_TRUE(KillTheLine());
    Host.Start();
    Host.SetSilent(true);
    ASSERT_TRUE(PlugTheLine());
    A("Action_Connect")->trigger();
    ASSERT_TRUE(Form->ConfirmingDevices());
    EXPECT_TRUE(Form->BatchForm()->isVisible());
    EXPECT_TRUE(Form->BatchForm()->CancelAbortGombVisible());
    EXPECT_EQ(Form->StatusPanel(0)->text(),
              "The port is back: the devices found before are asked for their identity...");
    // The name goes while the devices are asked.
    PullTheLine();
    ASSERT_TRUE(WaitFor([this] { return !Form->ConfirmingDevices(); }));
    EXPECT_EQ(Net->PortLife()->State(), TPortLifeState::Lost);
    EXPECT_FALSE(Form->BatchForm()->isVisible());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_FALSE(Form->OtherDevicesOnPort());
    EXPECT_EQ(Form->StatusPanel(0)->text(), QStringLiteral("The communication port %1 is lost.").arg(Port));
    ASSERT_TRUE(WaitUntilSettled([] { return true; }));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Port)});
    EXPECT_TRUE(Net->RecordingLinkLost());

    // Back again, asked again, and the asking cancelled by the user.
    ASSERT_TRUE(PlugTheLine());
    Watches.Tick();
    ASSERT_TRUE(Form->ConfirmingDevices());
    const qsizetype rowsBeforeCancel = ComRows.Rows.size();
    Form->BatchForm()->CancelGomb()->click();
    EXPECT_FALSE(Form->ConfirmingDevices());
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_EQ(Form->StatusPanel(0)->text(),
              QStringLiteral("The devices found before were not asked on the communication port %1.").arg(Port));
    // The port is there and the device was not heard: neither lost nor another device.
    EXPECT_EQ(Form->CellText(0, nlc_Status), "Not reachable: the devices found before were not asked again on the port!");
    EXPECT_EQ(ComRows.Rows.mid(rowsBeforeCancel).filter("did not answer as themselves").size(), 0)
        << ComRows.Rows.mid(rowsBeforeCancel).join("\n").toStdString();
    EXPECT_TRUE(ComRows.Has("SYS", "The asking of the devices found before was cancelled: 1 of them not confirmed."))
        << ComRows.Rows.join("\n").toStdString();
    EXPECT_TRUE(Net->RecordingLinkLost());
    EXPECT_TRUE(Form->isEnabled());
    // Nothing goes on by itself from there.
    EXPECT_EQ(Watches.Running(), 0);
    Host.SetSilent(false);
    Seconds(61);
    A("Action_Connect")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();
}

// Other devices answer under the port's name while a background recording is held: the box is answered, and the
// recording is still held; "Detect" is not offered while it records, and a recording the network itself ends says
// so in its window and on the status line.
TEST_P(NodeRecordingLinkLossE2ETest, AHeldBackgroundRecordingEndsOnlyWithAWord)
{
    ASSERT_TRUE(StartSilentRecording());
    ASSERT_TRUE(KillTheLine());
    std::unique_ptr<TSimHartDevice> other = BringBackAnotherDevice();
    ASSERT_TRUE(other);
    Dialogs.AnswerMessage(mrOk);
    Form->SetEnableDisableFormAtModemError(true);
    ASSERT_TRUE(WaitFor([this] { return Form->OtherDevicesOnPort() && !Form->PortLossBoxPending(); }));
    ASSERT_TRUE(WaitUntilSettled([] { return true; }));
    EXPECT_TRUE(Net->RecordingIsProgress());
    EXPECT_TRUE(Window->RecordingProgress());
    EXPECT_FALSE(A("Action_DeviceDetecting")->isEnabled());
    Form->NodeDetectStart();
    EXPECT_TRUE(Net->RecordingIsProgress());

    // The recorded device back, Connect goes on with it; then the network ends the recording for an operation of its
    // own (a read of every device's tag).
    PutTheDeviceBack(other.get());
    Seconds(61);
    A("Action_Connect")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    Net->GetTagsMessage();
    ASSERT_TRUE(WaitFor([this] { return !Net->RecordingIsProgress(); }));
    EXPECT_FALSE(Window->RecordingProgress());
    EXPECT_TRUE(Window->EndedText().startsWith("The recording ended: ")) << Window->EndedText().toStdString();
    EXPECT_TRUE(Form->StatusPanel(2)->text().startsWith("The recording ended: "))
        << Form->StatusPanel(2)->text().toStdString();
    ASSERT_TRUE(WaitUntilSettled([] { return true; }));
}

// Another USB adapter takes the modem's system name (ttyUSB0 given again) while a recording is held: it is not the
// modem, so nothing opens it, the status line and Connect say so; once the modem itself is back, the recording goes
// on.
// A name given again to another adapter is a USB port's: these cases run on the system's name only.
class NodeRecordingUsbPortLossE2ETest : public NodeRecordingLinkLossE2ETest
{
};

TEST_P(NodeRecordingUsbPortLossE2ETest, AnotherAdapterUnderTheModemsNameIsNotTheModem)
{
    ASSERT_TRUE(StartSilentRecording());
    ASSERT_TRUE(KillTheLine());
    TPtyHost other;
    TSimHartNetwork empty;
    other.SetModel(&empty);
    other.Start();
    TFakeSysfsTree::TUsbDevice adapter = TSystemNamedPort::PlainAdapter();
    adapter.SerialNumber = QStringLiteral("OTHER01");
    ASSERT_TRUE(SystemPort->Plug(other.SlavePath(), adapter));
    Form->SetEnableDisableFormAtModemError(true);
    Watches.Tick();
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_TRUE(other.Received().isEmpty());
    EXPECT_EQ(Form->StatusPanel(0)->text(),
              QStringLiteral("Another device has the name of the communication port %1 now.").arg(Port));
    Dialogs.AnswerMessage(mrOk);
    A("Action_Connect")->trigger();
    EXPECT_TRUE(Dialogs.MessageTexts().last().startsWith(
        QStringLiteral("Another device has the name of the communication port %1 now: the modem is not back!").arg(Port)))
        << Dialogs.MessageTexts().last().toStdString();
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_TRUE(other.Received().isEmpty());

    // The modem itself is back under its name.
    other.Stop();
    Host.Start();
    ASSERT_TRUE(PlugTheLine());
    Seconds(61);
    Form->SetEnableDisableFormAtModemError(true);
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    StopFromTheWindow();
    A("Action_Disconnect")->trigger();
}

INSTANTIATE_TEST_SUITE_P(PortNames, NodeRecordingLinkLossE2ETest, ::testing::Values(pnPath, pnSystemName),
                         [](const ::testing::TestParamInfo<TPortNaming>& Info) {
                             return std::string(PortNamingName(Info.param));
                         });
INSTANTIATE_TEST_SUITE_P(PortNames, NodeRecordingUsbPortLossE2ETest, ::testing::Values(pnSystemName),
                         [](const ::testing::TestParamInfo<TPortNaming>& Info) {
                             return std::string(PortNamingName(Info.param));
                         });

namespace {

struct TEditorCalls
{
    QStringList Saves;
    int Loads = 0;
    QString SavedP75;
};

class TFakeSettingsEditor : public INodeSettingsFileEditor
{
public:
    TFakeSettingsEditor(TEditorCalls* Calls, TDev_HartGeneric* Device) : FCalls(Calls), FDevice(Device) {}
    QString ShowSaveDialogAndGetSaveFileName() override { return QStringLiteral("tm450.par"); }
    Integer SaveToFile(const QString& FileName) override
    {
        FCalls->Saves << FileName;
        if (FDevice)
            FCalls->SavedP75 = FDevice->DeviceParameterHolder()->Parameters()->GetPValueATString(75);
        return 1;
    }
    Integer LoadFromFile(bool, const QString&) override
    {
        ++FCalls->Loads;
        return 1;
    }
    QString LoadedFileName() const override { return QString(); }

private:
    TEditorCalls* FCalls;
    TDev_HartGeneric* FDevice;
};

} // namespace

TEST_F(NodeRecordingE2ETest, SettingsFilesOfATM450ReadItsSettingsFirstAndCheckTheWriteProtection)
{
    TEditorCalls calls;
    Form->SettingsFileEditorFactory = [&calls](TComponent*, TDev_HartGeneric* Device) {
        return std::unique_ptr<INodeSettingsFileEditor>(std::make_unique<TFakeSettingsEditor>(&calls, Device));
    };
    Form->PopupMenuOpening();
    ASSERT_TRUE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
    ASSERT_TRUE(A("Action_LoadDeviceSettingsFromFile")->isEnabled());

    Host.WithModelLocked([this] { Sim->ClearCommandLog(); });
    A("Action_SaveDeviceSettingsToFile")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !calls.Saves.isEmpty(); }));
    EXPECT_EQ(calls.Saves, QStringList{"tm450.par"});
    // The start-information batch read the settings into the list before it was saved.
    EXPECT_EQ(calls.SavedP75, "FR-2291");
    std::vector<Word> asked;
    Host.WithModelLocked([&] { asked = Sim->CommandLog(); });
    EXPECT_EQ(asked.front(), 160);
    ASSERT_TRUE(WaitFor([this] { return Idle() && Form->isEnabled(); }));

    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitFor([&] { return calls.Loads == 1; }));
    ASSERT_TRUE(WaitFor([this] { return Idle() && Form->isEnabled(); }));

    // A write-protected device is told so, and nothing is loaded.
    Host.WithModelLocked([this] { Sim->SetWriteProtected(true); });
    Dialogs.AnswerMessage(mrOk);
    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitFor([this] { return !Dialogs.MessageTexts().isEmpty(); }));
    EXPECT_TRUE(Dialogs.MessageTexts().last().startsWith("The device is write protected!"));
    EXPECT_EQ(calls.Loads, 1);
}

// The row's "TX count" and "RX count" count the frames sent to the device and taken from it on every road, not
// only while polling: the settings read of "Save Settings to file..." and a recording each raise both, and the
// row shows the counts as they stand when the road ends.
TEST_F(NodeRecordingE2ETest, TheRowsCountersCountTheFramesOfEveryRoad)
{
    THART_Generic* driver = Net->GetDevice(0);
    const auto sent = [&] { return Sim->CommandLog().size(); };
    const auto expectRowShowsTheCounts = [&](const char* Road) {
        EXPECT_EQ(Form->CellText(0, nlc_TxCount), QString::number(driver->TxCount())) << Road;
        EXPECT_EQ(Form->CellText(0, nlc_RxCount), QString::number(driver->RxCount())) << Road;
    };
    TEditorCalls calls;
    Form->SettingsFileEditorFactory = [&calls](TComponent*, TDev_HartGeneric* Device) {
        return std::unique_ptr<INodeSettingsFileEditor>(std::make_unique<TFakeSettingsEditor>(&calls, Device));
    };
    Form->PopupMenuOpening();
    ASSERT_TRUE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
    Host.WithModelLocked([this] { Sim->ClearCommandLog(); });
    Int64 tx = driver->TxCount();
    Int64 rx = driver->RxCount();
    A("Action_SaveDeviceSettingsToFile")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !calls.Saves.isEmpty(); }));
    ASSERT_TRUE(WaitFor([this] { return Idle() && Form->isEnabled(); }));
    std::size_t asked = 0;
    Host.WithModelLocked([&] { asked = sent(); });
    ASSERT_GT(asked, 3u);
    EXPECT_EQ(driver->TxCount() - tx, Int64(asked)) << "every request of the settings read";
    EXPECT_EQ(driver->RxCount() - rx, Int64(asked)) << "every answer of the settings read";
    expectRowShowsTheCounts("settings read");

    Host.WithModelLocked([this] { Sim->ClearCommandLog(); });
    tx = driver->TxCount();
    rx = driver->RxCount();
    RecordOneSample();
    Host.WithModelLocked([&] { asked = sent(); });
    ASSERT_GT(asked, 0u);
    EXPECT_EQ(driver->TxCount() - tx, Int64(asked)) << "every request of the recording";
    EXPECT_EQ(driver->RxCount() - rx, Int64(asked)) << "every answer of the recording";
    expectRowShowsTheCounts("recording");
}

TEST_F(NodeRecordingE2ETest, ARecordingEndedByTheDeviceSetsTheWindowBackAndSaysWhy)
{
    Dialogs.AnswerModal([this](TCustomForm* Shown) {
        if (TRecordingSettingsForm* settings = Settings(Shown)) {
            settings->SetRecordModeType(rMode_SilentBackGround);
            settings->SetFilePath(RecordPath);
            settings->StartClick();
        }
        return mrOk;
    });
    Form->DeviceRecordingExecute();
    ASSERT_TRUE(Net->RecordingIsProgress());
    // A TM450 that answers "busy" is in its manual menu: the recording ends with an error.
    Dialogs.AnswerMessage(mrOk);
    Host.WithModelLocked([this] { Sim->Faults().Busy = true; });
    ASSERT_TRUE(WaitFor([this] { return !Net->RecordingIsProgress(); }));
    Host.WithModelLocked([this] { Sim->ClearFaults(); });
    ASSERT_TRUE(WaitFor([this] { return !Dialogs.MessageTexts().isEmpty(); }));
    EXPECT_TRUE(Dialogs.MessageTexts().last().startsWith("Error when recording!\r\nError code: Remote mode locked"))
        << Dialogs.MessageTexts().last().toStdString();
    EXPECT_TRUE(Form->RecordingStatusBar()->isHidden());
    EXPECT_FALSE(A("Action_DeviceRecording")->isChecked());
    EXPECT_TRUE(A("Action_DeviceDetecting")->isEnabled());
    EXPECT_FALSE(Form->RecordingSettingsForm()->RecordingProgress());
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
}

// A TM450 recorded through the node window, with its settings and its oscilloscope picture, opened in the record
// file viewer: the viewer names the file's and the record's times in one format, the user's, with seconds; its
// "Parameters (settings)" page shows on every page of the programming window what the device's own programming
// window shows (every field found in the page itself, not from a list), and what the recording does not hold
// reads "-"; the identity's "Refresh" buttons, which have nothing to do, are disabled; the "Oscilloscope" box
// follows its window.
TEST_F(NodeRecordingE2ETest, TheRecordViewerShowsWhatWasRecordedOnEveryPage)
{
    RegisterQelGenericDeviceWindows();
    ASSERT_NO_FATAL_FAILURE(RecordOneSample());

    // The device's own programming window, every page filled from the device.
    auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
    ASSERT_NE(device, nullptr);
    TOwnedPtr<THARTQelTM450PrgWForm> live = ShowTheDevicesWindow();
    ASSERT_NE(live.get(), nullptr);
    // The identification numbers come with the answers of the device's service command: as if they came.
    for (Byte field = 2; field <= 5; ++field)
        live->UpdateIdentificationFields(field);
    live->UpdateNonFloatServiceItemsFields();

    TOwnedPtr<TTM450RecordingViewerForm> viewer;
    ASSERT_NO_FATAL_FAILURE(ShowFirstRecord(viewer));

    // One screen, one format: the user's date and time, with the seconds.
    const TRecordingRecordItem* first = viewer->Reader()->RecordingItemsHolder()->GetItem(0);
    EXPECT_EQ(viewer->RowText(0, 1), FormatDateTime(QStringLiteral("ddddd tt"), first->DateTime()));
    EXPECT_EQ(viewer->CreateDateText(),
              FormatDateTime(QStringLiteral("ddddd tt"), viewer->Reader()->LoadedFileInfo()->CreateDate()));

    // The "Oscilloscope" box follows its window, closed as the window manager closes it.
    QCheckBox* oscilloscope = viewer->findChild<QCheckBox*>(QStringLiteral("Action_ShowOscilloscopeCheckBox"));
    ASSERT_NE(oscilloscope, nullptr);
    oscilloscope->click();
    ASSERT_TRUE(viewer->IsOscilloWindowVisible());
    EXPECT_TRUE(oscilloscope->isChecked());
    {
        QCloseEvent close;
        QApplication::sendEvent(viewer->OscilloscopeForm(), &close);
    }
    EXPECT_FALSE(viewer->IsOscilloWindowVisible());
    EXPECT_FALSE(oscilloscope->isChecked());

    // The measured values of the record: those the device gave for the sample.
    viewer->findChild<QCheckBox*>(QStringLiteral("Action_ShowMeasValuesCheckBox"))->click();
    auto* meas = dynamic_cast<TRecordingVQelTM450MeasWForm*>(viewer->MeasForm());
    ASSERT_NE(meas, nullptr);
    const THART_GenericMeasBlock* sampled = device->DeviceHARTEngine()->MeasBlock();
    EXPECT_EQ(meas->PrimaryValueStaticText()->text(), Format(QStringLiteral("%0.3f %s"), {sampled->PV(), sampled->PVUnit()}));

    // "Parameters (settings)": every field of every page as the device's own window shows it.
    viewer->findChild<QCheckBox*>(QStringLiteral("Action_ShowParametersAndSettingsCheckBox"))->click();
    auto* page = dynamic_cast<TRecordingVQelTM450PrgWForm*>(viewer->ProgForm());
    ASSERT_NE(page, nullptr);
    const auto shown = [](QWidget* aField, QString& aText) {
        if (auto* edit = qobject_cast<QLineEdit*>(aField))
            aText = edit->text();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(aField))
            aText = spin->text();
        else if (auto* combo = qobject_cast<QComboBox*>(aField))
            aText = combo->currentText();
        else if (auto* box = qobject_cast<QCheckBox*>(aField))
            aText = box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        else if (auto* label = qobject_cast<QLabel*>(aField))
            aText = label->text();
        else
            return false;
        return true;
    };
    // What a recording does not hold: the device's answers to the universal commands other than its range and
    // damping (codes, the sensor's serial number and limits, the final assembly number, the software revision).
    const QStringList notRecorded = {"AlarmSelectCodeText",    "TransferFunctionCodeText", "WriteProtectCodeText",
                                     "PrivateLabelCodeText",   "SensorSerialNumberText",   "SensorLimitsUnitText",
                                     "UpperSensorLimitText",   "LowerSensorLimitText",     "MinimumSpanText",
                                     "DeviceFinalAssemblyNumberSPE", "DeviceSWFWVer_StaticText"};
    // Not values of the device: the page on top, the port's state, and the maker the customer's window names.
    const QStringList notValues = {"PageTitlePanel", "DeviceStatusBarPanel0", "DeviceStatusBarPanel1",
                                   "DeviceName_StaticText", "Devicemanufacturer_StaticText"};
    int compared = 0;
    for (QWidget* field : page->findChildren<QWidget*>()) {
        const QString name = field->objectName();
        QString text;
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || notValues.contains(name) || !shown(field, text))
            continue;
        if (notRecorded.contains(name)) {
            EXPECT_EQ(text, "-") << name.toStdString();
            continue;
        }
        QWidget* own = live->findChild<QWidget*>(name);
        QString ownText;
        ASSERT_TRUE(own && shown(own, ownText)) << name.toStdString();
        // A parameter the device's window never read (the distance "Search" looks at) has no value to compare.
        if (ownText == QLatin1String("-") && name == QLatin1String("InputDistance_SpinEdit"))
            continue;
        EXPECT_EQ(text, ownText) << name.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 100);
    // The range and damping on the "Output and PV" page, as the Basic pages show them.
    EXPECT_EQ(page->findChild<QDoubleSpinBox*>(QStringLiteral("UpperRangeValueSPE"))->text(),
              page->findChild<QLineEdit*>(QStringLiteral("OutputValueFor20mA_SpinEdit"))->text());
    // The identity is shown, not read: its "Refresh" buttons have nothing to do.
    for (const char* name : {"ReadTagAndDescriptorGomb", "ReadMessageGomb", "ReadDevLongTagGomb"})
        for (QPushButton* button : page->findChildren<QPushButton*>(QString::fromLatin1(name)))
            EXPECT_FALSE(button->isEnabled()) << name;

    // A viewer of a file changes nothing of it: no field of any page takes an edit. The length unit list took a
    // choice, and m -> cm relabelled the recorded numbers (6.000 cm for the 6 m recorded) while the oscilloscope
    // drew them in m.
    int fields = 0;
    for (QWidget* field : page->findChildren<QWidget*>()) {
        const QString name = field->objectName();
        bool takesEdits = false;
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            takesEdits = !edit->isReadOnly() && edit->isEnabled();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
            takesEdits = !spin->isReadOnly() && spin->isEnabled();
        else if (auto* combo = qobject_cast<QComboBox*>(field))
            takesEdits = combo->isEnabled();
        else if (auto* box = qobject_cast<QCheckBox*>(field))
            takesEdits = box->isEnabled();
        else
            continue;
        ++fields;
        EXPECT_FALSE(takesEdits) << name.toStdString();
    }
    EXPECT_GT(fields, 50);
    auto* lengthUnit = page->findChild<QComboBox*>(QStringLiteral("EngineeringUnits_ComboBox"));
    ASSERT_NE(lengthUnit, nullptr);
    const QString unitBefore = lengthUnit->currentText();
    std::map<const QLineEdit*, QString> before;
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        before[edit] = edit->text();
    lengthUnit->setFocus();
    QTest::keyClick(lengthUnit, Qt::Key_Down);
    QTest::keyClick(lengthUnit, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(lengthUnit->currentText(), unitBefore);
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        EXPECT_EQ(edit->text(), before[edit]) << edit->objectName().toStdString();
}

// A recording of a device that does not answer the command behind its output settings (command 132: the current
// generator's mode, P11, the error indication, P12, its delay, P13, and P14 and P15): the recording file holds no
// value for them, where it held 0 for each, and the record viewer's pages show no choice for them, where they
// showed the lists' first lines, while the values the device gave stand as recorded.
TEST_F(NodeRecordingE2ETest, AValueTheDeviceNeverGaveIsRecordedAndShownAsNotRead)
{
    RegisterQelGenericDeviceWindows();
    Host.WithModelLocked([&] {
        Sim->OnCommand = [](Word Command, const QByteArray&, TSimHartResult& Result) {
            if (Command != 132)
                return false;
            Result = {};
            Result.ResponseCode = TSimHartDevice::rcNotImplemented;
            return true;
        };
    });
    ASSERT_NO_FATAL_FAILURE(RecordOneSample());
    Host.WithModelLocked([&] { Sim->OnCommand = nullptr; });
    auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
    ASSERT_NE(device, nullptr);
    TParameterItems* list = device->DeviceParameterHolder()->Parameters();
    ASSERT_TRUE(list->GetItemByPID(12)->ValueNotRead());
    ASSERT_FALSE(list->GetItemByPID(18)->ValueNotRead());

    // The file: the parameters the device gave, none of those it did not.
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, RecordPath));
    const pugi::xml_node parameters =
        ChildByName(ChildByName(ChildByName(doc.document_element(), "ConfigurationBlocks"), "ConfigBlocksItem"),
                    "Parameters");
    ASSERT_TRUE(parameters);
    std::set<QString> recorded;
    for (pugi::xml_node item = parameters.first_child(); item; item = item.next_sibling())
        recorded.insert(QString::fromUtf8(item.attribute("ID").value()));
    EXPECT_TRUE(recorded.count(QStringLiteral("18")));
    for (const char* never : {"11", "12", "13", "14", "15"})
        EXPECT_FALSE(recorded.count(QString::fromLatin1(never))) << "P" << never << " was recorded";
    EXPECT_EQ(QString::fromUtf8(parameters.attribute("Record_Number").value()), QString::number(recorded.size()));

    // The viewer: no choice for what was not recorded, the recorded damping as it was.
    TOwnedPtr<TTM450RecordingViewerForm> viewer;
    ASSERT_NO_FATAL_FAILURE(ShowFirstRecord(viewer));
    viewer->findChild<QCheckBox*>(QStringLiteral("Action_ShowParametersAndSettingsCheckBox"))->click();
    auto* page = dynamic_cast<TRecordingVQelTM450PrgWForm*>(viewer->ProgForm());
    ASSERT_NE(page, nullptr);
    for (const char* name : {"CurrenGeneratorMode_ComboBox", "ErrorIndication_Combobox", "ErrorDelay_ComboBox"}) {
        auto* choice = page->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(choice, nullptr) << name;
        EXPECT_EQ(choice->currentIndex(), -1) << name << " shows \"" << choice->currentText().toStdString() << "\"";
    }
    auto* damping = page->findChild<QLineEdit*>(QStringLiteral("Damping_SpinEdit"));
    ASSERT_NE(damping, nullptr);
    EXPECT_EQ(damping->text().toDouble(), double(list->GetItemByPID(18)->Value())) << damping->text().toStdString();
}

namespace {

// The number of data blocks in a recording file on disk.
int DataBlocksIn(const QString& Path)
{
    pugi::xml_document doc;
    if (!XmlLoadFromFile(doc, Path))
        return -1;
    int n = 0;
    for (pugi::xml_node i = ChildByName(doc.document_element(), "DataBlocks").first_child(); i; i = i.next_sibling())
        ++n;
    return n;
}

// The index of the last log row that says it, -1 when none.
int LastRow(const QStringList& Rows, const std::function<bool(const QString&)>& Says)
{
    for (int i = int(Rows.size()) - 1; i >= 0; --i)
        if (Says(Rows[i]))
            return i;
    return -1;
}

} // namespace

// A normal recording with the oscilloscope picture: its sample is due while the reading on its way waits for
// the device's answer to command 184 (held back by the simulator), and the user clicks "Stop Recording". The
// recording ends once that reading has ended, with the sample written; the log says "End recording" after the
// answer. The window and the file on disk say meanwhile that it waits.
TEST_F(NodeRecordingE2ETest, AStopWaitsForTheAnswerOnItsWayAndTheSampleDueIsWritten)
{
    TDateTime clock = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    const TScopedClock clockScope([&clock] { return clock; });
    QStringList whileWaiting;
    int blocksInTheWindow = 0;
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        TRecordingSettingsForm* settings = Settings(Shown);
        if (!settings)
            return mrCancel;
        EXPECT_TRUE(StartWithTheReadingAfterTheFirstSampleHeld(settings, RecordPath));
        EXPECT_EQ(settings->DataBlocksNum(), 1);

        // The slot comes: the sample waits for the reading on its way.
        for (int i = 0; i < 60; ++i) {
            clock += 1 / 86400.0;
            settings->SampleTimerTick();
        }
        EXPECT_TRUE(settings->SamplePending());
        settings->findChild<QPushButton*>(QStringLiteral("StopGomb"))->click();
        EXPECT_TRUE(settings->RecordingProgress());
        EXPECT_TRUE(Net->RecordingIsProgress());
        whileWaiting << settings->findChild<QLabel*>(QStringLiteral("SampleHeldLabel"))->text();
        EXPECT_EQ(LastRow(ComRows.Rows, [](const QString& Row) { return Row.contains("End recording"); }), -1);

        // The answer comes, and the rest of the reading: the sample, then the end.
        Host.SetHolding(false);
        EXPECT_TRUE(WaitFor([&] { return !settings->RecordingProgress(); }));
        blocksInTheWindow = settings->DataBlocksNum();
        EXPECT_TRUE(settings->HeldText().isEmpty()) << settings->HeldText().toStdString();
        return mrCancel;
    });
    Form->DeviceRecordingExecute();
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
    EXPECT_EQ(whileWaiting, QStringList{"The recording stops once the sample due has been read from the device. "
                                        "\"Stop Recording\" stops it now; that sample is then missing."});
    EXPECT_EQ(blocksInTheWindow, 2);
    EXPECT_EQ(DataBlocksIn(RecordPath), 2);
    EXPECT_FALSE(Net->RecordingIsProgress());
    const int end = LastRow(ComRows.Rows, [](const QString& Row) { return Row.contains("End recording (Normal mode)"); });
    const int answer = LastRow(ComRows.Rows, [](const QString& Row) { return Row.endsWith("-> Cmd: 184"); });
    EXPECT_GT(answer, 0);
    EXPECT_GT(end, answer) << "the end after the last answer to command 184";

    // The viewer: both samples, none missing.
    QTemporaryDir viewerDir;
    AnswerStartLoading(Dialogs);
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, viewerDir.filePath(QStringLiteral("viewer.ini")));
    viewer->SetMoreInfoShowAuto(false);
    ASSERT_TRUE(viewer->OpenFile(RecordPath)) << viewer->Reader()->ErrorText().toStdString();
    EXPECT_TRUE(viewer->Reader()->Warning().isEmpty()) << viewer->Reader()->Warning().toStdString();
    EXPECT_EQ(viewer->RowCount(), 2);
    EXPECT_TRUE(viewer->MissingSamplesLabel()->isHidden()) << viewer->MissingSamplesLabel()->text().toStdString();
}

// "Stop Recording" at every moment of a time slot, against the simulated TM450, the clock and the window's one-second
// ticks driven by hand: before the sample falls due; when the clock has reached the slot but its tick has not come
// yet (a timer's tick comes a moment after the second it counts); when the tick came and the sample waits for the
// reading on its way; after it was written; and a second Stop while it waits. The reading of the cycle after the
// first sample is held back at the simulator until the test lets it go. What was due when the user clicked is kept
// (a second Stop gives it up, and then it is told missing), and the window's count, the file and the viewer agree.
// Before, a Stop at +60.3 s ended the recording without the second sample, which was due: the window said
// "Samples written: 1" and the viewer counted the sample missing.
TEST_F(NodeRecordingE2ETest, AStopAtEveryMomentOfASlotKeepsWhatWasDue)
{
    struct TMoment
    {
        const char* Name;
        int Ticks;           // the window's ticks before the Stop, a second of the clock each
        double MoreSeconds;  // the clock after the last tick, without one
        bool WrittenFirst;   // the held reading ends before the Stop
        int Stops;           // clicks on "Stop Recording"
        int Written;         // samples in the file
        int Missing;         // samples the window and the viewer tell missing
    };
    const TMoment moments[] = {
        {"before the sample falls due", 59, 0.7, false, 1, 1, 0},
        {"the slot's second has come, its tick not yet", 59, 1.3, false, 1, 2, 0},
        {"the tick came, the sample waits for the reading", 60, 0.3, false, 1, 2, 0},
        {"the sample was written", 60, 0.3, true, 1, 2, 0},
        {"the sample waits, and Stop is clicked twice", 60, 0.3, false, 2, 1, 1},
    };
    QStringList covered;
    for (const TMoment& moment : moments) {
        SCOPED_TRACE(moment.Name);
        const QString path = RecordDir.filePath(QStringLiteral("slot%1.dat").arg(covered.size()));
        TDateTime clock = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
        const TScopedClock clockScope([&clock] { return clock; });
        QString ended;
        QString missedText;
        int blocksInTheWindow = -1;
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            TRecordingSettingsForm* settings = Settings(Shown);
            if (!settings)
                return mrCancel;
            EXPECT_TRUE(StartWithTheReadingAfterTheFirstSampleHeld(settings, path));
            EXPECT_EQ(settings->DataBlocksNum(), 1);
            for (int i = 0; i < moment.Ticks; ++i) {
                clock += 1 / 86400.0;
                settings->SampleTimerTick();
            }
            clock += moment.MoreSeconds / 86400.0;
            if (moment.WrittenFirst) {
                Host.SetHolding(false);
                EXPECT_TRUE(WaitFor([&] { return settings->DataBlocksNum() == 2; }));
            }
            auto* stop = settings->findChild<QPushButton*>(QStringLiteral("StopGomb"));
            for (int i = 0; i < moment.Stops; ++i)
                QTest::mouseClick(stop, Qt::LeftButton);
            Host.SetHolding(false);
            EXPECT_TRUE(WaitFor([&] { return !settings->RecordingProgress(); }));
            blocksInTheWindow = settings->DataBlocksNum();
            ended = settings->findChild<QLabel*>(QStringLiteral("RecordingEndedLabel"))->text();
            missedText = settings->findChild<QLabel*>(QStringLiteral("SampleHeldLabel"))->text();
            return mrCancel;
        });
        Form->DeviceRecordingExecute();
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
        EXPECT_EQ(blocksInTheWindow, moment.Written);
        EXPECT_TRUE(ended.contains(QStringLiteral("Samples written: %1,").arg(moment.Written))) << ended.toStdString();
        EXPECT_EQ(DataBlocksIn(path), moment.Written);
        EXPECT_EQ(missedText.contains(QStringLiteral("the file counts it as missing")), moment.Missing > 0)
            << missedText.toStdString();

        // The viewer: the samples written, and the ones missing as the window said.
        QTemporaryDir viewerDir;
        AnswerStartLoading(Dialogs);
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, viewerDir.filePath(QStringLiteral("viewer.ini")));
        viewer->SetMoreInfoShowAuto(false);
        ASSERT_TRUE(viewer->OpenFile(path)) << viewer->Reader()->ErrorText().toStdString();
        EXPECT_EQ(viewer->RowCount(), moment.Written);
        const QString missing = viewer->MissingSamplesLabel()->text();
        EXPECT_EQ(viewer->MissingSamplesLabel()->isHidden() ? 0 : missing.section(QLatin1Char(' '), 0, 0).toInt(),
                  moment.Missing)
            << missing.toStdString();
        covered << QStringLiteral("%1: Stop at +%2 s, %3 written, %4 missing")
                       .arg(QLatin1String(moment.Name))
                       .arg(moment.Ticks + moment.MoreSeconds)
                       .arg(moment.Written)
                       .arg(moment.Missing);
    }
    std::cout << "Stop moments of a one-minute slot swept:\n  " << covered.join(QStringLiteral("\n  ")).toStdString()
              << std::endl;
}

namespace {

// The recording's idle checker ticks when the test fires it; the recording window's time runs on a clock and
// ticks the test gives; polling is the node window's, through the engine.
class NodeRecordingGivesWayE2ETest : public NodeRecordingE2ETest
{
protected:
    void SetUp() override
    {
        NodeRecordingE2ETest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterQelGenericDeviceWindows();
        BindNodeEngineOperations(Form.get(), Net);
    }
    void TearDown() override
    {
        // The measuring window polling opened goes before the engine.
        Net->HideAllDeviceMeroAblak();
        NodeRecordingE2ETest::TearDown();
    }
    void Seconds(int N)
    {
        for (int i = 0; i < N && Window; ++i) {
            Clock += 1 / 86400.0;
            Window->SampleTimerTick();
        }
    }
    QString Bar() const { return Form->RecordingPanel(1)->text(); }

    TManualTimers NetTimers;
    TScopedHARTNetworkTimerFactory NetTimerFactory{[this](const QString& Name) {
        return Name == QStringLiteral("FRecordingIDLECheckerTimer") ? NetTimers.Make(Name)
                                                                     : CreateWindowComEngineTimer();
    }};
    TDateTime Clock = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    TScopedClock ClockScope{[this] { return Clock; }};
};

} // namespace

// A silent recording gives way to polling for three of its slots: the bar above the device list and the
// recording window say that it gives way and how many samples it skipped, not that it waits for the next
// sample; it comes back ten idle seconds after polling, takes the sample it owes, and the record viewer counts
// the three slots as missing.
TEST_F(NodeRecordingGivesWayE2ETest, ASilentRecordingThatGivesWaySaysSoAndTheViewerCountsTheSkippedSlots)
{
    const QString device = QStringLiteral(" [Device: 97.EC.000451]");
    ASSERT_TRUE(StartSilentRecording());
    const TDateTime first = Clock;
    EXPECT_EQ(Bar(), "Wait for the next sample time." + device);

    // The device is ticked and polled: the recording gives way, and says so at once.
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(A("Action_PollingStartStop")->isEnabled());
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Net->GetPollingStateIsProgress(); }));
    EXPECT_TRUE(Net->RecordingIsSuspended());
    EXPECT_EQ(Bar(), "Recording gives way to other operations" + device);
    EXPECT_TRUE(Window->Caption().endsWith(" (Recording gives way to other operations)")) << Window->Caption().toStdString();

    // Three slots pass, the last one 20 s ago: three samples skipped.
    Seconds(200);
    EXPECT_EQ(Window->DataBlocksNum(), 1);
    EXPECT_EQ(Bar(), "Recording gives way: 3 sample(s) skipped" + device);
    EXPECT_EQ(Window->findChild<QLabel*>(QStringLiteral("SampleHeldLabel"))->text(),
              "The recording gives way to the other operations on the network and comes back when the network has "
              "been idle for ten seconds. No sample is taken meanwhile; samples skipped: 3.");

    // Polling stops; ten idle seconds later the recording reads again and takes the sample it owes.
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([this] { return !Net->GetPollingStateIsProgress() && Idle(); }));
    TManualTimer& idleChecker = NetTimers[QStringLiteral("FRecordingIDLECheckerTimer")];
    for (int i = 0; i < 10; ++i) {
        Seconds(1);
        ASSERT_TRUE(idleChecker.Fire()) << i;
    }
    ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
    EXPECT_FALSE(Net->RecordingIsSuspended());
    EXPECT_EQ(Bar(), "Wait for the next sample time." + device);
    EXPECT_TRUE(Window->Caption().endsWith(" (Recording is in progress)")) << Window->Caption().toStdString();

    Dialogs.AnswerModal([](TCustomForm* Shown) {
        if (TRecordingSettingsForm* settings = Settings(Shown))
            settings->StopClick();
        return mrCancel;
    });
    Form->DeviceRecordingExecute();
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));

    QTemporaryDir viewerDir;
    AnswerStartLoading(Dialogs);
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, viewerDir.filePath(QStringLiteral("viewer.ini")));
    viewer->SetMoreInfoShowAuto(false);
    ASSERT_TRUE(viewer->OpenFile(RecordPath)) << viewer->Reader()->ErrorText().toStdString();
    ASSERT_EQ(viewer->RowCount(), 2);
    EXPECT_EQ(viewer->RowText(1, 3), "3 since " + DateTimeToStr(first));
    EXPECT_TRUE(viewer->MissingSamplesLabel()->text().startsWith("3 sample(s) of this recording are missing"))
        << viewer->MissingSamplesLabel()->text().toStdString();
}

// A silent recording that gives way until its end time: the slot of the end, skipped too, counts as missing in
// the file (the recording ends at that slot), and the viewer says so.
TEST_F(NodeRecordingGivesWayE2ETest, ARecordingThatGivesWayUntilItsEndCountsItsLastSlotAsMissing)
{
    Dialogs.AnswerModal([this](TCustomForm* Shown) {
        TRecordingSettingsForm* settings = Settings(Shown);
        if (!settings)
            return mrCancel;
        settings->SetTimersDrivenByHand(true);
        settings->SetRecordModeType(rMode_SilentBackGround);
        settings->SetTimeSlice(1);
        settings->SetPeriod(0, 2);
        settings->SetFilePath(RecordPath);
        settings->StartClick();
        return mrOk;
    });
    Form->DeviceRecordingExecute();
    Window = Form->RecordingSettingsForm();
    // The first sample 4 s after the start, when the recorder's first reading has ended.
    Clock += 4 / 86400.0;
    ASSERT_TRUE(Window && WaitFor([this] { return Window->DataBlocksNum() == 1; }));
    const TDateTime first = Clock;

    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Net->GetPollingStateIsProgress(); }));
    Seconds(120);
    ASSERT_TRUE(Window);
    EXPECT_FALSE(Window->RecordingProgress()) << "the recording ended at its end time";
    EXPECT_FALSE(Net->RecordingIsProgress());
    EXPECT_TRUE(Form->RecordingStatusBar()->isHidden());
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([this] { return !Net->GetPollingStateIsProgress() && Idle(); }));
    EXPECT_EQ(DataBlocksIn(RecordPath), 1);

    QTemporaryDir viewerDir;
    AnswerStartLoading(Dialogs);
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, viewerDir.filePath(QStringLiteral("viewer.ini")));
    viewer->SetMoreInfoShowAuto(false);
    ASSERT_TRUE(viewer->OpenFile(RecordPath)) << viewer->Reader()->ErrorText().toStdString();
    ASSERT_EQ(viewer->RowCount(), 1);
    EXPECT_EQ(viewer->RowText(0, 3), "2 until " + DateTimeToStr(first + 120 / 86400.0));
}

// Every action of the recording window, swept in the window the node window opens; "Cancel" last.
TEST_F(NodeRecordingE2ETest, OutcomeSweepRecordingWindow)
{
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    sweep->LeftAlone = {QStringLiteral("CancelGomb")};
    // "Browse..." chooses the file "Start Recording" writes (its refusals: RefusedSaveSweepE2ETest).
    sweep->ChoosesAFile = {QStringLiteral("BrowseGomb")};
    QStringList faults;
    QPointer<TRecordingSettingsForm> shown;
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        TRecordingSettingsForm* settings = Settings(Shown);
        if (!settings)
            return mrCancel;
        shown = settings;
        settings->SetTimersDrivenByHand(true);
        settings->SetFilePath(RecordPath);
        faults = sweep->Run(settings, QStringLiteral("Recording window"), RecordingWithoutEffect());
        // "Cancel" last: the window goes once its modal loop sees the answer.
        if (QPushButton* cancel = settings->findChild<QPushButton*>(QStringLiteral("CancelGomb")))
            cancel->click();
        return mrNone;
    });
    Form->DeviceRecordingExecute();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_TRUE(!shown || !shown->isVisible()) << "\"Cancel\" closes the window";
    ASSERT_TRUE(WaitFor([this] { return Idle() || Net->RecordingIsProgress(); }));
}

// Every action of the record file viewer, swept with a recording of one sample of the simulated TM450 opened.
TEST_F(NodeRecordingE2ETest, OutcomeSweepRecordViewer)
{
    RegisterQelGenericDeviceWindows();
    RecordPath = SweepDir.filePath(QStringLiteral("record.dat"));
    ASSERT_NO_FATAL_FAILURE(RecordOneSample());
    QTemporaryDir viewerDir;
    AnswerStartLoading(Dialogs);
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, viewerDir.filePath(QStringLiteral("viewer.ini")));
    viewer->SetMoreInfoShowAuto(false);
    ASSERT_TRUE(viewer->OpenFile(RecordPath)) << viewer->Reader()->ErrorText().toStdString();
    viewer->resize(900, 600);
    viewer->show();
    viewer->SelectRow(0);
    std::unique_ptr<TActionSweep> sweep = NewSweep();
    // Playback runs on the clock: every action but "Stop" meets it stopped, so that no record comes by itself.
    sweep->BeforeTrigger = [&](const QString& Name) {
        if (viewer->PlayTimerRunning() && Name != QLatin1String("Action_StopGomb"))
            viewer->Action(QStringLiteral("Action_Stop"))->trigger();
    };
    const QStringList faults = sweep->Run(viewer.get(), QStringLiteral("Record viewer"), RecordingWithoutEffect());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

using namespace ThresholdCurveChecks;

// The threshold curve of a recorded picture is the one its data gives, in the record viewer as in the live
// oscilloscope: two records of a level that stands still draw one curve, whichever record the page shows first
// and whichever way the user steps between them, and it is the curve the live window draws of the device; in every
// length unit. With the level moved between the records, each record's curve passes through the threshold at its
// own threshold distance, as the live window's does at the device's distance of its picture.
TEST_F(NodeRecordingE2ETest, TheThresholdCurveOfARecordIsTheOneItsDataGivesInEveryView)
{
    RegisterQelGenericDeviceWindows();
    struct TCase
    {
        const char* Unit;
        Byte Code;
        double Millimetres;
        bool LevelMoves;
    };
    const TCase cases[] = {{"cm", 48, 10, false}, {"m", 45, 1000, false},  {"mm", 49, 1, false},
                           {"inch", 47, 25.4, false}, {"cm", 48, 10, true}};
    auto* sim = dynamic_cast<TSimTM450Device*>(Sim.get());
    ASSERT_NE(sim, nullptr);
    TSimManualClock plant;
    // Two moments of the plant whose levels lie in different steps of the threshold curve (checked below).
    const qint64 moments[] = {20'000, 80'000};
    int file = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Unit) + (c.LevelMoves ? ", the level moving" : ", the level still"));
        plant.Set(moments[0]);
        Host.WithModelLocked([&] {
            sim->SetLengthUnit(c.Code);
            SetSimMovingLevel(*sim, c.LevelMoves ? &plant : nullptr);
        });
        const auto deviceData = [&] {
            TThresholdData data;
            Host.WithModelLocked([&] {
                data = {sim->Setting(9), sim->Setting(10) / c.Millimetres, 2000 / c.Millimetres};
            });
            return data;
        };

        // Two samples a minute apart, the oscilloscope's picture with each; the recording window's clock moved by
        // the test.
        RecordPath = RecordDir.filePath(QStringLiteral("threshold%1.dat").arg(++file));
        TDateTime clock = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
        TScopedClock clockScope{[&] { return clock; }};
        // The recording with the oscilloscope's picture.
        ASSERT_TRUE(StartSilentRecording(1));
        // The plant moves on; the sample due waits for a reading of the recorder's that began after it: the
        // settings (command 160 first), the picture (184), and the next reading begun (160 again).
        plant.Set(moments[1]);
        Host.WithModelLocked([&] { Sim->ClearCommandLog(); });
        const auto wholeReadingSince = [&] {
            std::vector<Word> log;
            Host.WithModelLocked([&] { log = Sim->CommandLog(); });
            auto at = std::find(log.begin(), log.end(), Word(160));
            at = std::find(at, log.end(), Word(184));
            return std::find(at, log.end(), Word(160)) != log.end();
        };
        if (c.LevelMoves) {
            ASSERT_TRUE(WaitFor(wholeReadingSince));
        }
        for (int i = 0; i < 60; ++i) {
            clock += 1 / 86400.0;
            Window->SampleTimerTick();
        }
        ASSERT_TRUE(WaitFor([this] { return Window->DataBlocksNum() == 2; }));
        Dialogs.AnswerModal([](TCustomForm* Shown) {
            if (TRecordingSettingsForm* settings = Settings(Shown))
                settings->StopClick();
            return mrCancel;
        });
        Form->DeviceRecordingExecute();
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));

        // The threshold data each record holds, read from the file here.
        std::vector<TThresholdData> recorded;
        {
            pugi::xml_document doc;
            ASSERT_TRUE(XmlLoadFromFile(doc, RecordPath));
            for (pugi::xml_node item = ChildByName(doc.document_element(), "DataBlocks").first_child(); item;
                 item = item.next_sibling()) {
                const pugi::xml_node osc = ChildByName(item, "OscilloData");
                const pugi::xml_node other = ChildByName(osc, "OtherData");
                ASSERT_EQ(QString::fromUtf8(ChildByName(osc, "LengthData").attribute("Unit").value()), c.Unit);
                recorded.push_back({other.attribute("ThresAmpl").as_double(), other.attribute("ThresDist").as_double(),
                                    ChildByName(osc, "ThresholdStep").text().as_double()});
            }
        }
        ASSERT_EQ(recorded.size(), 2u);
        const TThresholdData device = deviceData();
        EXPECT_NEAR(recorded[1].Step, device.Step, 1e-9);
        EXPECT_EQ(recorded[1].AmplitudeMv, device.AmplitudeMv);
        if (c.LevelMoves) {
            ASSERT_NE(std::floor(recorded[0].Distance / recorded[0].Step), std::floor(recorded[1].Distance / recorded[1].Step))
                << "the two records' threshold distances lie in different steps";
        } else {
            for (const TThresholdData& data : recorded)
                EXPECT_NEAR(data.Distance, device.Distance, 1e-4 * device.Distance);
        }

        // The live oscilloscope of the device, opened from its programming window, reads its picture.
        TOwnedPtr<THARTQelTM450PrgWForm> live = ShowTheDevicesWindow();
        ASSERT_NE(live.get(), nullptr);
        std::vector<QPointF> liveCurve;
        QStringList liveFields;
        {
            // The oscilloscope's own timed refresh waits on a clock of the test's.
            TManualTimerClock windowTimers;
            Host.WithModelLocked([&] { Sim->ClearCommandLog(); });
            QTest::mouseClick(live->ShowOscilloscopeWindowGomb(), Qt::LeftButton);
            TOscilloscopeForm* oscilloscope = live->OscilloscopeDiagram();
            ASSERT_NE(oscilloscope, nullptr);
            const auto pictureRead = [&] {
                bool asked = false;
                Host.WithModelLocked([&] {
                    const std::vector<Word>& log = Sim->CommandLog();
                    asked = std::find(log.begin(), log.end(), Word(184)) != log.end();
                });
                return asked && Idle() && !oscilloscope->RefreshGombDisabled();
            };
            ASSERT_TRUE(WaitFor(pictureRead));
            liveCurve = SeriesPoints(oscilloscope->Chart()->Series(1));
            liveFields = FieldTexts(oscilloscope);
            oscilloscope->Close();
        }
        live.reset();
        ExpectThresholdCurve(liveCurve, deviceData(), "the live oscilloscope");

        // The record viewer: the oscilloscope page opened on the first record, stepped to the second and back; then
        // closed, and opened again on the second record, stepped back to the first.
        TOwnedPtr<TTM450RecordingViewerForm> viewer;
        ASSERT_NO_FATAL_FAILURE(ShowFirstRecord(viewer));
        ASSERT_EQ(viewer->RowCount(), 2);
        auto* page = viewer->findChild<QCheckBox*>(QStringLiteral("Action_ShowOscilloscopeCheckBox"));
        ASSERT_NE(page, nullptr);
        const auto step = [&](const char* Button) {
            QTest::mouseClick(viewer->findChild<QPushButton*>(QString::fromLatin1(Button)), Qt::LeftButton);
        };
        const auto shown = [&](int Row, const std::string& How) {
            SCOPED_TRACE(How);
            ASSERT_EQ(viewer->SelectedRow(), Row);
            ASSERT_TRUE(viewer->IsOscilloWindowVisible());
            const std::vector<QPointF> curve = SeriesPoints(viewer->OscilloscopeForm()->Chart()->Series(1));
            ExpectThresholdCurve(curve, recorded[size_t(Row)], "record " + std::to_string(Row));
            // "Threshold value:" and "Distance:" beside the curve are the record's.
            const QStringList fields = FieldTexts(viewer->OscilloscopeForm());
            EXPECT_EQ(fields.value(0).toDouble(), recorded[size_t(Row)].AmplitudeMv) << fields.join(", ").toStdString();
            EXPECT_NEAR(fields.value(1).toDouble(), recorded[size_t(Row)].Distance, 0.0005) << fields.join(", ").toStdString();
            // The live window read the device as it stood for the second record.
            if (!c.LevelMoves || Row == 1) {
                EXPECT_EQ(FirstDifference(curve, liveCurve), "") << "record " << Row << " and the live window, of one data";
                EXPECT_EQ(fields, liveFields) << "record " << Row << " and the live window, of one data";
            }
        };
        page->click();
        ASSERT_NO_FATAL_FAILURE(shown(0, "first shown"));
        step("Action_StepForwardGomb");
        ASSERT_NO_FATAL_FAILURE(shown(1, "stepped forward"));
        step("Action_StepBackwardGomb");
        ASSERT_NO_FATAL_FAILURE(shown(0, "stepped back"));
        page->click();
        ASSERT_FALSE(viewer->IsOscilloWindowVisible());
        viewer->SelectRow(1);
        page->click();
        ASSERT_NO_FATAL_FAILURE(shown(1, "first shown when the page opens again"));
        step("Action_StepBackwardGomb");
        ASSERT_NO_FATAL_FAILURE(shown(0, "stepped back after"));
        viewer.reset();
        Host.WithModelLocked([&] { SetSimMovingLevel(*sim, nullptr); });
    }
}
