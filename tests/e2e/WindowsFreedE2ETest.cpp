// Every kind of window goes as a user leaves it: its lists filled, a cell or a field in edit and a status text
// longer than its line (support/LeftInUse.h). The main window runs with a network of a TM450, a Y320 and an
// LN330 on the simulated line, detected; the windows are opened as the user opens them: the devices' measuring
// windows by polling, every other kind of window each device's window library makes for it, the network's log
// and scanning windows, the TM450's service window with its calibration values and its oscilloscope, and the
// viewers each with a file. The modal ones (every device's programming window, the calibration windows, the
// recording window, the main window's dialogs and the modem settings dialog) are each left in use while open and
// cancelled, and go as the program lets them go. Then the windows that stay open go: closed one by one with their
// close buttons, or all with the main window when the program ends. Besides, every kind of window a device's
// window library makes, and the network's window, each made as its owner makes it, is freed while it shows, in
// the turn of the event loop in which the user left it.
//
// A window's going runs Qt's destructors after the window's own: the window hides, its editor loses the focus, its
// lists lay out their columns and its children go, and nothing of that may reach what the window's own destructor
// has destroyed. The address and undefined-behaviour checks (scripts/sanitize) see that; what the user left in
// edit and did not confirm never reaches a device, which every run sees.
#include "DeviceWindowKinds.h"
#include "LanguageSwitchFixture.h"

#include "parameters/ParameterSaveAndLoaders.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "service/ui/TM450CalMeasValuesForms.h"
#include "shell/ScanningNetworkForms.h"
#include "support/LeftInUse.h"
#include "transport/ComEngine.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "trends/ui/RecordingSettingsForms.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends_ui/RecordingViewerScript.h"

#include <QHeaderView>
#include <QMenu>

#include <iostream>
#include <map>
#include <set>
#include <string>

namespace WindowsFreedE2ETestFile {

namespace {

// How the windows that stay open go.
enum TGoing { gClosedOneByOne, gWithTheMainWindow };

class WindowsFreedE2ETest : public TLanguageSwitchFixture
{
protected:
    WindowsFreedE2ETest()
    {
        DeviceKind = QStringLiteral("tm450");
        DeviceId = 0x0451;
        MoreDevices = {{QStringLiteral("y320"), 0x0320}, {QStringLiteral("ln330"), 0x0331}};
    }
    void SetUp() override
    {
        StartModemLine();
        TLanguageSwitchFixture::SetUp();
        RegisterGenericDeviceStatusWindow();
        RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
    }
    void TearDown() override
    {
        TLanguageSwitchFixture::TearDown();
        ModemHost.Stop();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }

    TDev_HartGeneric* Device(int Index) const
    {
        return dynamic_cast<TDev_HartGeneric*>(Node->HartNetwork()->GetDevice_(Byte(Index)));
    }
    bool Idle()
    {
        THARTNetwork* net = Node->HartNetwork();
        return WaitFor([&] {
            return !net->GetPollingStateIsProgress() && net->GetSystemStatus() == sys_stat_IDLE
                   && net->ComEngine()->ComState() == cst_IDLE;
        });
    }

    // Leaves the window in use and notes what was left, by the window's class.
    void Leave(QWidget* Window)
    {
        const TLeftInUse left = LeaveInUse(Window);
        const QString kind = QString::fromLatin1(Window->metaObject()->className());
        Left[kind] = left.Edited.isEmpty() ? QStringLiteral("-") : left.Edited;
        if (left.StatusLines > 0)
            Left[kind] += QStringLiteral(" +status");
    }
    // The next modal window is left in use once the network rests, then cancelled as the user cancels it.
    void LeaveModalInUse(const std::function<void(TCustomForm*)>& First = {})
    {
        Dialogs.AnswerModal([this, First](TCustomForm* Form) {
            EXPECT_TRUE(Idle());
            if (First)
                First(Form);
            Leave(Form);
            return mrCancel;
        });
    }

    // Opens every kind of window as the user opens it and leaves the modal ones in use while they are open.
    void OpenEveryWindow()
    {
        ASSERT_NO_FATAL_FAILURE(StartWindow());
        Window->show();
        Window->resize(1280, 800);
        Node = DetectTheDevice();
        ASSERT_NE(Node, nullptr);
        THARTNetwork* net = Node->HartNetwork();
        TDev_HartGeneric* tm450 = Device(0);
        ASSERT_TRUE(tm450 && Device(1) && Device(2));
        Host.WithModelLocked([&] { Tag = Sim->Identity().Tag; });

        // The measuring windows as polling opens them; the trend windows fill meanwhile.
        Node->SelectRow(0);
        for (int row = 0; row < 3; ++row)
            Node->DeviceListView()->topLevelItem(row)->setCheckState(0, Qt::Checked);
        Node->Action(QStringLiteral("Action_AllTrendWindowOn"))->trigger();
        Node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
        ASSERT_TRUE(WaitFor([&] { return net->GetPollingStateIsProgress(); }));
        ASSERT_TRUE(WaitFor([&] {
            return Device(0)->DeviceMeasWin() && Device(1)->DeviceMeasWin() && Device(2)->DeviceMeasWin();
        }));
        Node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
        ASSERT_TRUE(Idle());

        // Every other kind of window each device's window library makes, and its programming window.
        for (int row = 0; row < 3; ++row) {
            TDev_HartGeneric* device = Device(row);
            const TDevWindowFactory* factory = FindDevWindowFactory(device->GetClassName());
            ASSERT_NE(factory, nullptr) << device->GetClassName().toStdString();
            for (const TDeviceWindowKind& kind : DeviceWindowKinds())
                if (!kind.OpenedElsewhere && kind.Made(*factory, device)) {
                    if (kind.ShowModal)
                        LeaveModalInUse();
                    kind.Open(device);
                    ASSERT_TRUE(Idle()) << kind.Name;
                }
            ASSERT_NO_FATAL_FAILURE(WithProgrammingWindow(row));
        }

        // The network's log and scanning windows.
        Node->Action(QStringLiteral("Action_LogWindowOnOff"))->trigger();
        ASSERT_NE(Node->LogForm(), nullptr);
        Node->ScanningForm()->show();

        // The recording window, as it opens for the selected device.
        Node->SelectRow(0);
        LeaveModalInUse();
        Node->DeviceRecordingExecute();
        ASSERT_TRUE(Idle());

        // The TM450's service window with its calibration values and its oscilloscope.
        FService = Create<TTM450ServiceSettingsModifyForm>(nullptr, tm450);
        FService->Show();
        ASSERT_TRUE(WaitFor([&] { return FService->FirstReadRunning() || FService->FirstReadFailedClose(); }));
        ASSERT_TRUE(WaitFor([&] { return !FService->FirstReadRunning(); }));
        ASSERT_TRUE(Idle());
        FService->findChild<QPushButton*>(QStringLiteral("PollingOnGomb"))->click();
        ASSERT_TRUE(WaitFor([&] { return FService->MeasValuesForm() && FService->MeasValuesForm()->isVisible(); }));
        FService->findChild<QPushButton*>(QStringLiteral("PollingOffGomb"))->click();
        ASSERT_TRUE(Idle());
        FService->findChild<QAction*>(QStringLiteral("Action_ShowOscilloDiagramForm"))->trigger();
        TOscilloscopeForm* oscilloscope = FService->OscilloForm();
        ASSERT_NE(oscilloscope, nullptr);
        ASSERT_TRUE(WaitFor([&] { return !oscilloscope->RefreshGombDisabled(); }));
        oscilloscope->SetAutoRefreshChecked(false);
        ASSERT_TRUE(Idle());

        // The viewers, each with a file, as the program opens a file named to it; the record file viewer with
        // every page it has.
        const QString parameterFile = Dir.filePath(QStringLiteral("ln330.par"));
        {
            TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
            saver->SetSaveLoadParameterHolder(Device(2)->DeviceParameterHolder());
            saver->DeviceInfo()->SetFactoryID(151);
            saver->DeviceInfo()->SetTypeID(3);
            saver->SaveAndLoadSettings()->SetSavedModeSettings(SL_All_NotReadOnly_param);
            ASSERT_GT(saver->SaveToFile(parameterFile, true), 0);
        }
        AnswerStartLoading(Dialogs);
        Dialogs.AnswerModal([](TCustomForm*) { return mrOk; });
        Window->OpenArgumentsOfAnotherStart({parameterFile});
        Window->OpenArgumentsOfAnotherStart(
            {QStringLiteral(TAROX_SOURCE_DIR "/fuzz/corpus/EchoDataFileViewer/store.dat")});
        Window->OpenArgumentsOfAnotherStart({QStringLiteral(TAROX_SOURCE_DIR "/fuzz/corpus/RecordingFile/small.dat")});
        QCoreApplication::processEvents();
        TTM450RecordingViewerForm* viewer = Window->RecordFileViewer();
        ASSERT_TRUE(viewer && Window->ParameterFileViewer() && Window->EchoMapFileViewer());
        ASSERT_GE(viewer->RowCount(), 1);
        viewer->SelectRow(0);
        for (QAction* action : viewer->findChildren<QAction*>())
            if (action->objectName().startsWith(QStringLiteral("Action_Show")) && action->isCheckable()
                && action->isEnabled() && !action->isChecked())
                action->trigger();
        QCoreApplication::processEvents();

        ASSERT_NO_FATAL_FAILURE(LeaveDialogsInUse());
    }

    // The device's programming window through "Device Settings", left in use once it has read the device and
    // the lists a read fills are filled.
    void WithProgrammingWindow(int Row)
    {
        Node->SelectRow(Row);
        QAction* deviceSettings = Node->Action(QStringLiteral("Action_DeviceSettings"));
        ASSERT_TRUE(WaitFor([&] { return deviceSettings->isEnabled(); }));
        LeaveModalInUse([&](TCustomForm* Form) {
            if (auto* thresholds = Form->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"))) {
                thresholds->click();
                EXPECT_TRUE(Idle());
            }
        });
        deviceSettings->trigger();
        ASSERT_TRUE(Idle());
    }

    // The main window's dialogs and the network's settings, and the modem settings dialog opened from the
    // add-network dialog on the modem's port.
    void LeaveDialogsInUse()
    {
        LeaveModalInUse();
        Window->Action(QStringLiteral("About"))->trigger();
        LeaveModalInUse();
        Window->Action(QStringLiteral("Preferences"))->trigger();
        LeaveModalInUse([this](TCustomForm* Form) {
            if (TAddNetworkForm* dialog = ReadyAddNetworkDialog(Form))
                dialog->MoreGomb()->click();
        });
        Node->Action(QStringLiteral("Action_NodeSettings"))->trigger();

        bool shown = false;
        ASSERT_NO_FATAL_FAILURE(OpenModemSettingsDialog(
            [this](TMUT847AdditionalModemSettingsForm* Dialog) {
                Leave(Dialog);
                return mrCancel;
            },
            shown, [this](TAddNetworkForm* Dialog) { Leave(Dialog); }));
        EXPECT_TRUE(shown);
    }

    // The TM450's tag cell of the device list in edit, a new tag typed and not confirmed, as the user leaves it:
    // opened with a double-click on the cell.
    void LeaveTheTagInEdit()
    {
        QTreeWidget* list = Node->DeviceListView();
        QApplication::setActiveWindow(Node->window());
        const QModelIndex cell = list->model()->index(0, nlc_Tag);
        list->scrollTo(cell);
        QApplication::processEvents();
        const QPoint at = list->visualRect(cell).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        ASSERT_FALSE(Node->DeviceList_Edit()->isHidden());
        Node->DeviceList_Edit()->selectAll();
        QTest::keyClicks(Node->DeviceList_Edit(), QStringLiteral("LEFT"));
        ASSERT_TRUE(Node->DeviceList_Edit()->hasFocus());
    }

    // The windows open now besides the main window: its own windows and those of the devices and the viewers.
    QList<QPointer<QWidget>> OpenWindows() const
    {
        QList<QPointer<QWidget>> open;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != Window.get() && window->isVisible() && !qobject_cast<QMenu*>(window))
                open << window;
        return open;
    }

    // What the device holds as its tag has stayed; nothing of the edit left open went out.
    void ExpectTheTagKept()
    {
        QString tag;
        Host.WithModelLocked([&] { tag = Sim->Identity().Tag; });
        EXPECT_EQ(tag, Tag);
    }

    void PrintLeft() const
    {
        std::cout << "left in use (window: edited):" << std::endl;
        for (const auto& [kind, edited] : Left)
            std::cout << "  " << kind.toStdString() << ": " << edited.toStdString() << std::endl;
    }

    TNodeListForm* Node = nullptr;
    QPointer<TTM450ServiceSettingsModifyForm> FService;
    QString Tag;
    std::map<QString, QString> Left;
};

class WindowsGoingE2ETest : public WindowsFreedE2ETest, public ::testing::WithParamInterface<TGoing>
{
};

} // namespace

TEST_P(WindowsGoingE2ETest, EveryWindowGoesAsTheUserLeftIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenEveryWindow());
    const QList<QPointer<QWidget>> open = OpenWindows();
    std::cout << open.size() << " windows open besides the main window" << std::endl;
    if (GetParam() == gClosedOneByOne) {
        // Each left in use and closed with its close button, as the user closes it; a window that frees itself on
        // closing goes once the event loop turns.
        for (const QPointer<QWidget>& window : open)
            if (window && window->isVisible()) {
                Leave(window);
                window->close();
                QCoreApplication::processEvents();
                ASSERT_TRUE(Idle());
            }
    } else {
        for (const QPointer<QWidget>& window : open)
            if (window && window->isVisible())
                Leave(window);
    }
    // The service window goes as the programming window that opens it frees it, before the network goes.
    if (FService)
        Free(FService);
    Leave(Window.get());
    ASSERT_NO_FATAL_FAILURE(LeaveTheTagInEdit());
    PrintLeft();
    // The program ends: the main window goes with every window still open.
    Window.reset();
    ExpectTheTagKept();
}

// Every kind of window a device's window library makes, for each of the devices, made as the device makes it and
// freed as the device frees it (when its network goes) while it shows, straight after the user left it in use.
// A modal one is left in use while its modal loop runs, cancelled, and freed.
TEST_F(WindowsFreedE2ETest, EveryKindADeviceMakesFreedWhileItShows)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    Node = DetectTheDevice();
    ASSERT_NE(Node, nullptr);
    std::set<std::string> kinds;
    for (int row = 0; row < 3; ++row) {
        TDev_HartGeneric* device = Device(row);
        const TDevWindowFactory* factory = FindDevWindowFactory(device->GetClassName());
        ASSERT_NE(factory, nullptr);
        for (const TDeviceWindowKind& kind : DeviceWindowKinds()) {
            if (!kind.Made(*factory, device))
                continue;
            SCOPED_TRACE(kind.Name);
            kinds.insert(kind.Name);
            IDevWindow* window = kind.Make(*factory, device);
            ASSERT_NE(window, nullptr);
            auto* widget = dynamic_cast<QWidget*>(window);
            ASSERT_NE(widget, nullptr);
            if (kind.ShowModal) {
                LeaveModalInUse();
                kind.ShowModal(window, Byte(row));
            } else {
                window->ShowWindow();
                ASSERT_TRUE(Idle());
                Leave(widget);
            }
            window->FreeWindow();
            ASSERT_TRUE(Idle());
        }
    }
    PrintLeft();
    std::cout << "made for none of the devices:";
    for (const TDeviceWindowKind& kind : DeviceWindowKinds())
        if (!kinds.count(kind.Name))
            std::cout << " " << kind.Name;
    std::cout << std::endl;
    for (const char* kind : {"measuring", "programming", "trend", "status", "markers", "echo"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
}

// The network's window made on its own, as the tests of its own make it, on the simulated line with the devices
// detected, and freed while it shows (the main window hides a network's window before it frees it): once with the
// TM450's tag cell in edit and a new tag typed, once in the turn in which a row's long status gives way to a short
// one (its column narrows, and the list lays out its last column again once the event loop turns).
TEST_F(WindowsFreedE2ETest, TheNetworksWindowFreedWhileItShows)
{
    Host.WithModelLocked([&] { Tag = Sim->Identity().Tag; });
    for (const bool tagInEdit : {false, true}) {
        SCOPED_TRACE(tagInEdit ? "a tag in edit" : "a status just shortened");
        auto* com = Create<TComEngine>();
        com->SetComMode(tComM_SerialPort);
        com->SetPort(Port);
        com->SetGapTime(20);
        auto* net = Create<THARTNetwork>(nullptr, 2);
        net->SetComEngine(com);
        net->SetOnlyFirstDetect(false);
        // The window frees its network and the network's transport.
        TOwnedPtr<TNodeListForm> form(Create<TNodeListForm>(nullptr, 2));
        Node = form.get();
        form->SetHartNetwork(net);
        form->SetFormTitleComName(Port);
        TOwnedPtr<TNodeNetworkSettingsHolder> settings = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
        settings->SetSpecialDetectOn(true);
        settings->SetSDStartAddress(1);
        settings->SetSDEndAddress(3);
        settings->SetOnlyFirstDetect(false);
        settings->SetMaxRetryCount(0);
        form->SetMyNodeNetworkSettings(settings.get());
        form->Show();
        form->NodeDetectStart();
        ASSERT_TRUE(WaitFor([&] { return form->RowCount() == 3 && !net->GetDetectingIsProgress() && form->RowUsable(0); }));
        ASSERT_TRUE(Idle());
        form->SetStatusText(1, LongStatusText());
        Leave(form.get());
        QApplication::processEvents();
        if (tagInEdit)
            ASSERT_NO_FATAL_FAILURE(LeaveTheTagInEdit());
        else
            form->SetStatusText(1, QStringLiteral("OK"));
        form.reset();
        Node = nullptr;
        ExpectTheTagKept();
    }
    PrintLeft();
}

INSTANTIATE_TEST_SUITE_P(Going, WindowsGoingE2ETest, ::testing::Values(gClosedOneByOne, gWithTheMainWindow),
                         [](const ::testing::TestParamInfo<TGoing>& Info) {
                             return std::string(Info.param == gClosedOneByOne ? "ClosedOneByOne" : "WithTheMainWindow");
                         });

} // namespace WindowsFreedE2ETestFile
