// The sweep of every text after a language switch: every kind of window the program has is opened against the
// simulated devices as the user opens it, the language is switched to German, to Hungarian and back to English
// through the Language menu, and in each language every text every window shows is collected (titles, widget
// texts, list captions and cells, menus, chart legends and axis titles, what the windows draw themselves, the
// filters of their file dialogs) and checked against the program's own translations: no English text left
// where the translation has one, no German or Hungarian left in English, and no text cut. The windows open
// before the switch and stay open through it, so that what a live switch leaves behind shows; the dialogs are
// opened in the language chosen, as the user meets them. Each group of windows is a test of its own.
#include "LanguageSwitchFixture.h"

#include "drivers/DevWindowFactory.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "echo/ui/ListMapViewerForms.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "service/ui/TM450CalMeasValuesForms.h"
#include "service/ui/VMT_frameU.h"
#include "shell/AboutForms.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "shell/NodeokList.h"
#include "shell/ProgramSettingsForms.h"
#include "shell/ScanningNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "support/LanguageSweep.h"
#include "transport/CommPortListHolder.h"
#include "transport/ui/BTModulSetPINCodeForms.h"
#include "transport/ui/ComLog.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "transport/ui/MUT847SelectedBTComportForms.h"
#include "controls/BaseTableListView.h"
#include "controls/MyListViewV2.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "trends/ui/RecordingSettingsForms.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends_ui/RecordingViewerScript.h"

#include <QApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <iostream>

namespace LanguageSweepE2ETestFile {

namespace {

// Texts that stand as they are in every language although a translation source translates them somewhere.
const QStringList LeftAlone = {
    // The unit of a parameter as the device's parameter list names it (elsewhere "10 sec" reads "10 s").
    QStringLiteral("sec"),
};
// The log lists: each line is written in the language of its moment and stays so.
const QStringList RecordLists = {QStringLiteral("ListViewComLog")};

struct TLanguage
{
    const char* MenuItem;
    const char* Code;
};
// German, Hungarian, then back to English.
constexpr TLanguage Languages[] = {{"Deutsch", "de"}, {"Magyar", "hu"}, {"English", "en"}};

class LanguageSweepE2ETest : public TLanguageSwitchFixture
{
protected:
    void SetUp() override
    {
        TLanguageSwitchFixture::SetUp();
        RegisterGenericDeviceStatusWindow();
        RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
        Sweep.SetRecordLists(RecordLists);
    }
    void TearDown() override
    {
        std::cout << "texts seen: " << Sweep.Counts().toStdString() << std::endl;
        EXPECT_TRUE(Sweep.Faults().isEmpty()) << Sweep.Faults().size() << " faults:\n"
                                              << Sweep.Faults().join('\n').toStdString();
        TLanguageSwitchFixture::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }

    // The main window as a user has it on a desktop screen (the test screen is smaller than any).
    void ShowMainWindow()
    {
        Window->show();
        Window->showNormal();
        Window->resize(1280, 800);
        QApplication::processEvents();
    }

    // The line and the network rest.
    bool Idle(TNodeListForm* Node)
    {
        THARTNetwork* net = Node->HartNetwork();
        return WaitFor([&] {
            return !net->GetPollingStateIsProgress() && net->GetSystemStatus() == sys_stat_IDLE
                   && net->ComEngine()->ComState() == cst_IDLE;
        });
    }

    // Runs Sweep in each language in turn, chosen through the Language menu.
    void InEveryLanguage(const std::function<void()>& SweepNow)
    {
        for (const TLanguage& language : Languages) {
            ASSERT_NO_FATAL_FAILURE(Choose(QString::fromLatin1(language.MenuItem)));
            Sweep.SetLanguage(QString::fromLatin1(language.Code));
            SweepNow();
        }
    }

    // Every window shown, each with its pages: the tabs of its tab controls, the windows of its window area and
    // the panels docked behind others.
    void SweepShownWindows(const std::function<void()>& Settle = {})
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !qobject_cast<QMenu*>(window))
                SweepWithPanels(window, Settle);
    }
    void SweepWithPanels(QWidget* Window, const std::function<void()>& Settle = {})
    {
        Sweep.SweepPages(Window, Settle);
        for (QMdiArea* area : Window->findChildren<QMdiArea*>()) {
            QPointer<QMdiSubWindow> active = area->activeSubWindow();
            for (QMdiSubWindow* sub : area->subWindowList())
                if (sub != active && !sub->isHidden()) {
                    area->setActiveSubWindow(sub);
                    Sweep.SweepPages(sub, Settle);
                }
            if (active)
                area->setActiveSubWindow(active);
        }
        for (QDockWidget* dock : Window->findChildren<QDockWidget*>())
            if (!dock->isHidden() && !dock->isVisible()) {
                dock->raise();
                QApplication::processEvents();
                Sweep.SweepPages(dock, Settle);
            }
    }

    // A modal dialog that Open brings up, swept in every language while it stays open, then cancelled.
    void SweepDialog(const std::function<void()>& Open, const std::function<void(TCustomForm*)>& Each = {})
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            InEveryLanguage([&] {
                if (Each)
                    Each(Form);
                else
                    Sweep.SweepPages(Form);
            });
            return mrCancel;
        });
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_TRUE(shown);
    }

    TLanguageSweep Sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations"), LeftAlone};
};

} // namespace

// The main window with its network: the network list, the node window with its device list, its log and
// scanning windows, the system log; and the dialogs of the main window: About, the program settings with each
// of its pages, the add-network dialog with its lower panel.
TEST_F(LanguageSweepE2ETest, MainWindowAndItsDialogs)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    node->Action(QStringLiteral("Action_LogWindowOnOff"))->trigger();
    ASSERT_TRUE(Idle(node));
    node->ScanningForm()->show();
    ASSERT_NO_FATAL_FAILURE(InEveryLanguage([&] { SweepShownWindows(); }));
    node->ScanningForm()->hide();

    SweepDialog([&] { Window->Action(QStringLiteral("About"))->trigger(); });
    SweepDialog([&] { Window->Action(QStringLiteral("Preferences"))->trigger(); },
                [&](TCustomForm* Form) {
                    auto* settings = dynamic_cast<TProgramSettingsForm*>(Form);
                    ASSERT_NE(settings, nullptr);
                    QTreeWidget* tree = settings->SettingsTree();
                    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                        tree->setCurrentItem(*it);
                        QApplication::processEvents();
                        Sweep.SweepPages(Form);
                    }
                });
    SweepDialog([&] { Window->AddNetwork(); },
                [&](TCustomForm* Form) {
                    TAddNetworkForm* dialog = ReadyAddNetworkDialog(Form);
                    ASSERT_NE(dialog, nullptr);
                    Sweep.SweepPages(dialog);
                    // "More >>" opens the lower panel, "<< Less" closes it again.
                    dialog->MoreGomb()->click();
                    QApplication::processEvents();
                    Sweep.SweepPages(dialog);
                    dialog->MoreGomb()->click();
                });
}

// A network of a TM450, a Y320 and an LN330, for the windows of the devices and the viewers.
class LanguageSweepDevicesE2ETest : public LanguageSweepE2ETest
{
protected:
    LanguageSweepDevicesE2ETest()
    {
        DeviceKind = QStringLiteral("tm450");
        DeviceId = 0x0451;
        MoreDevices = {{QStringLiteral("y320"), 0x0320}, {QStringLiteral("ln330"), 0x0331}};
    }
    TDev_HartGeneric* Device(TNodeListForm* Node, int Index) const
    {
        return dynamic_cast<TDev_HartGeneric*>(Node->HartNetwork()->GetDevice_(Byte(Index)));
    }
    // A normal recording of the TM450 with its oscilloscope picture, started and stopped in its window, whose
    // window is swept in every language while it records.
    QString Record(TNodeListForm* Node, bool SweepIt)
    {
        const QString path = Dir.filePath(QStringLiteral("record.dat"));
        Node->SelectRow(0);
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown);
            shown = settings != nullptr;
            if (!settings)
                return mrCancel;
            settings->SetRecordModeType(rMode_Normal);
            settings->SetOptionsIndex(1);
            settings->SetFilePath(path);
            settings->StartClick();
            EXPECT_TRUE(WaitFor([settings] { return settings->RecordingReally(); }));
            if (SweepIt)
                InEveryLanguage([&] { Sweep.SweepPages(settings); });
            settings->StopClick();
            return mrCancel;
        });
        Node->DeviceRecordingExecute();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(Idle(Node));
        return path;
    }
};

// The devices' windows: the measuring windows as polling opens them, the TM450's trend, status and markers
// windows, the Y320's echo window, the TM450's service window with its pages, its calibration values and its
// oscilloscope, and the recording window while it records.
TEST_F(LanguageSweepDevicesE2ETest, DeviceWindows)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    TDev_HartGeneric* tm450 = Device(node, 0);
    TDev_HartGeneric* y320 = Device(node, 1);
    TDev_HartGeneric* ln330 = Device(node, 2);
    ASSERT_TRUE(tm450 && y320 && ln330);
    THARTNetwork* net = node->HartNetwork();

    node->SelectRow(2);
    for (int row = 0; row < 3; ++row)
        node->DeviceListView()->topLevelItem(row)->setCheckState(0, Qt::Checked);
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return net->GetPollingStateIsProgress(); }));
    ASSERT_TRUE(WaitFor([&] { return tm450->DeviceMeasWin() && ln330->DeviceMeasWin() && y320->DeviceMeasWin(); }));
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(Idle(node));
    node->SelectRow(0);
    node->Action(QStringLiteral("Action_TrendWindowOn"))->trigger();
    tm450->ShowDevStatusWin();
    tm450->ShowDevMarkersWin();
    ASSERT_TRUE(Idle(node));
    y320->ShowDevEchoMapWin();
    ASSERT_TRUE(Idle(node));

    TOwnedPtr<TTM450ServiceSettingsModifyForm> service = CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, tm450);
    service->Show();
    ASSERT_TRUE(WaitFor([&] { return service->FirstReadRunning() || service->FirstReadFailedClose(); }));
    ASSERT_TRUE(WaitFor([&] { return !service->FirstReadRunning(); }));
    ASSERT_TRUE(Idle(node));
    // The calibration values as a Measure Test shows them, in every language while it runs.
    service->findChild<QPushButton*>(QStringLiteral("PollingOnGomb"))->click();
    ASSERT_TRUE(WaitFor([&] { return service->MeasValuesForm() && service->MeasValuesForm()->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(InEveryLanguage([&] { Sweep.SweepPages(service->MeasValuesForm()); }));
    service->findChild<QPushButton*>(QStringLiteral("PollingOffGomb"))->click();
    ASSERT_TRUE(Idle(node));
    service->findChild<QAction*>(QStringLiteral("Action_ShowOscilloDiagramForm"))->trigger();
    TOscilloscopeForm* oscilloscope = service->OscilloForm();
    ASSERT_NE(oscilloscope, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !oscilloscope->RefreshGombDisabled(); }));
    oscilloscope->SetAutoRefreshChecked(false);
    ASSERT_TRUE(Idle(node));

    ASSERT_NO_FATAL_FAILURE(InEveryLanguage([&] { SweepShownWindows([&] { EXPECT_TRUE(Idle(node)); }); }));
    // The service window closes without a question: the sweep changed nothing.
    service->Close();
    ASSERT_TRUE(Idle(node));

    Record(node, true);
}

// The viewers, each with a file as the program opens a file named to it: the record file viewer with each of
// its pages and its "More info" dialog, the echo data file viewer and the parameter file viewer.
TEST_F(LanguageSweepDevicesE2ETest, Viewers)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    const QString recording = Record(node, false);
    const QString parameterFile = Dir.filePath(QStringLiteral("ln330.par"));
    {
        TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
        saver->SetSaveLoadParameterHolder(Device(node, 2)->DeviceParameterHolder());
        saver->DeviceInfo()->SetFactoryID(151);
        saver->DeviceInfo()->SetTypeID(3);
        saver->SaveAndLoadSettings()->SetSavedModeSettings(SL_All_NotReadOnly_param);
        ASSERT_GT(saver->SaveToFile(parameterFile, true), 0);
    }
    AnswerStartLoading(Dialogs);
    Dialogs.AnswerModal([](TCustomForm*) { return mrOk; });
    Window->OpenArgumentsOfAnotherStart({recording});
    Window->OpenArgumentsOfAnotherStart({parameterFile});
    Window->OpenArgumentsOfAnotherStart({QStringLiteral(TAROX_SOURCE_DIR "/fuzz/corpus/EchoDataFileViewer/store.dat")});
    QCoreApplication::processEvents();
    TTM450RecordingViewerForm* viewer = Window->RecordFileViewer();
    ASSERT_TRUE(viewer && Window->ParameterFileViewer() && Window->EchoMapFileViewer());
    ASSERT_GE(viewer->RowCount(), 1);
    viewer->SelectRow(0);
    for (const char* page : {"Action_ShowMeasValues", "Action_ShowStatus", "Action_ShowMarkers", "Action_ShowOscilloscope",
                             "Action_ShowParametersAndSettings", "Action_ShowVMTable"}) {
        QAction* action = viewer->Action(QString::fromLatin1(page));
        EXPECT_TRUE(action->isEnabled()) << page;
        if (!action->isChecked())
            action->trigger();
    }
    QCoreApplication::processEvents();
    InEveryLanguage([&] {
        SweepShownWindows();
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Sweep.SweepPages(Form);
            return mrOk;
        });
        viewer->MoreInfoExecute();
    });
}

// The modem's dialogs, each opened as the user opens it, against a simulated modem on a line of its own: the
// modem settings dialog from the add-network dialog, and from it the dialog of the Bluetooth module's PIN code;
// and the dialog that chooses the Bluetooth port of the modem.
class LanguageSweepModemE2ETest : public LanguageSweepE2ETest
{
protected:
    void SetUp() override
    {
        // HART, module on, loop power and RS off.
        Modem.SetConfig(0x05);
        Modem.SetModuleName(QStringLiteral("Tank-3"));
        ModemHost.SetModel(&Modem);
        ModemHost.Start();
        ModemPort = ModemHost.PortPath();
        MorePorts = QStringLiteral(":") + ModemPort;
        PortOpenTest = [](const QString&) { return false; };
        LanguageSweepE2ETest::SetUp();
    }
    void TearDown() override
    {
        LanguageSweepE2ETest::TearDown();
        ModemHost.Stop();
    }
    TSimMUT847Modem Modem;
    TPtyHost ModemHost;
    QString ModemPort;
};

TEST_F(LanguageSweepModemE2ETest, ModemDialogs)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    ASSERT_TRUE(WaitFor([&] { return !Window->CommunicationPortsList()->IsRefreshUpdateProgress(); }));
    TCommunicationPortListItem* modemItem =
        Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(ModemPort);
    ASSERT_NE(modemItem, nullptr);
    modemItem->SetQelUSBModem(true);
    modemItem->SetHasMoreModemSettings(true);
    modemItem->SetEnabledMoreModemSettings(true);
    bool swept = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        TAddNetworkForm* dialog = ReadyAddNetworkDialog(Form);
        if (!dialog)
            return mrCancel;
        dialog->SetSelectedComPort(ModemPort);
        dialog->MoreModemSettingsGomb()->click();
        dialog->CancelGomb()->click();
        return mrNone;
    });
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* modemDialog = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(Form);
        if (!modemDialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] {
            return modemDialog->FWVersionValueLabel()->text() == QStringLiteral("7.3")
                   && !modemDialog->RefreshingProgress() && !modemDialog->ComPortMUT847()->IsDeviceBusy();
        }));
        InEveryLanguage([&] {
            Sweep.SweepPages(modemDialog);
            Dialogs.AnswerModal([&](TCustomForm* Pin) {
                Sweep.SweepPages(Pin);
                return mrCancel;
            });
            modemDialog->SetBluetoothModulPINCodeGomb()->click();
            EXPECT_TRUE(WaitFor([&] { return !modemDialog->ComPortMUT847()->IsDeviceBusy(); }));
        });
        // The modem falls silent: a reset ends in an error, which the dialog shows in its status row (which
        // follows the switches) and in a message, in the language of its moment.
        ModemHost.WithModelLocked([&] { Modem.SetSilent(true); });
        const auto failedReset = [&] {
            const qsizetype messages = Dialogs.MessageTexts().size();
            Dialogs.AnswerMessage(mrOk);
            modemDialog->SendResetCmdGomb()->click();
            EXPECT_TRUE(WaitFor([&] { return Dialogs.MessageTexts().size() > messages; }));
            EXPECT_TRUE(WaitFor([&] { return !modemDialog->ComPortMUT847()->IsDeviceBusy(); }));
            for (const QString& message : Dialogs.MessageTexts().mid(messages))
                Sweep.Check(message, QStringLiteral("message"));
        };
        failedReset();
        InEveryLanguage([&] {
            Sweep.SweepPages(modemDialog);
            if (Sweep.Language() != QLatin1String("en"))
                failedReset();
        });
        ModemHost.WithModelLocked([&] { Modem.SetSilent(false); });
        swept = true;
        modemDialog->CancelGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return modemDialog->ModalResult() != mrNone; }));
        return mrNone;
    });
    Window->AddNetwork();
    EXPECT_TRUE(swept);

    TOwnedPtr<TMUT847SelectedBTPortForm> ports = CreateOwned<TMUT847SelectedBTPortForm>(nullptr);
    ports->SetComPortItemsList({QStringLiteral("rfcomm0"), QStringLiteral("rfcomm1")});
    ports->SetComPortItemsHintsList({QStringLiteral("MUT847-BT"), QStringLiteral("MUT847-BT")});
    ports->SetSelectedComPort(QStringLiteral("rfcomm0"));
    ports->Show();
    ASSERT_NO_FATAL_FAILURE(InEveryLanguage([&] { Sweep.SweepPages(ports.get()); }));
}

// Every family's programming window on every page of both its views, with the editors of its lists.
struct TFamily
{
    const char* Name;
    Word DeviceId;
};

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

class LanguageSweepFamilyE2ETest : public LanguageSweepE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    LanguageSweepFamilyE2ETest()
    {
        DeviceKind = QString::fromLatin1(GetParam().Name);
        DeviceId = GetParam().DeviceId;
    }

    // The editors the lists on the page open for a row: a linearisation pair, a threshold point, an echo.
    void SweepEditors(TCustomForm* Form, std::set<QString>& Done)
    {
        // An editor's closing may build the window's lists again: after each editor the lists are looked up
        // afresh, and none is held across an editor.
        for (;;) {
            TVMTList_Frame* frame = nullptr;
            for (TVMTList_Frame* f : Form->findChildren<TVMTList_Frame*>())
                if (f->isVisible() && f->VMT_TableListView()->isEnabled() && !Done.count(f->objectName())) {
                    frame = f;
                    break;
                }
            if (!frame)
                break;
            Done.insert(frame->objectName());
            ASSERT_NO_FATAL_FAILURE(OpenEditor([&] { frame->AddNewItem(); }));
        }
        for (;;) {
            // The edit lists declare no meta-object of their own: a search by their type would find every
            // table view.
            TCustomEditListView* list = nullptr;
            for (QTableView* view : Form->findChildren<QTableView*>())
                if (auto* l = dynamic_cast<TCustomEditListView*>(view);
                    l && l->isVisible() && l->ItemsCount() > 0 && !Done.count(l->objectName())) {
                    list = l;
                    break;
                }
            if (!list)
                break;
            Done.insert(list->objectName());
            list->SetRowSelected(0, true);
            list->SetFocusedRow(0);
            ASSERT_NO_FATAL_FAILURE(OpenEditor([&] { list->StartEditItem(); }));
        }
    }
    void OpenEditor(const std::function<void()>& Open)
    {
        const size_t shown = Dialogs.Shown().size();
        Dialogs.AnswerModal([&](TCustomForm* Editor) {
            Sweep.SweepPages(Editor);
            return mrCancel;
        });
        ASSERT_NO_FATAL_FAILURE(Open());
        if (Dialogs.Shown().size() == shown)
            Dialogs.Clear();
    }

    // Every page of the view shown, through its node of the navigation tree.
    void SweepView(THARTGenericProfilePrgWForm* Window, TNodeListForm* Node, std::set<QString>& Editors)
    {
        const auto settle = [&] { EXPECT_TRUE(Idle(Node)); };
        QTreeWidget* tree = Window->NavigationTree();
        std::vector<QTreeWidgetItem*> nodes;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            nodes.push_back(*it);
        if (nodes.empty()) {
            Sweep.SweepPages(Window, settle);
            ASSERT_NO_FATAL_FAILURE(SweepEditors(Window, Editors));
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Some pages build the tree again: the node is found again by its place.
            QTreeWidgetItemIterator it(tree);
            for (size_t k = 0; k < i && *it; ++k)
                ++it;
            if (!*it)
                break;
            tree->setCurrentItem(*it);
            settle();
            QApplication::processEvents();
            Sweep.SweepPages(Window, settle);
            ASSERT_NO_FATAL_FAILURE(SweepEditors(Window, Editors));
        }
    }
};

TEST_P(LanguageSweepFamilyE2ETest, ProgrammingWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        window->resize(1000, 720);
        ASSERT_TRUE(Idle(node));
        // The lists that a read fills: the threshold points, the echoes.
        if (auto* thresholds = window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"))) {
            thresholds->click();
            ASSERT_TRUE(Idle(node));
        }
        for (TEchoListMapFrame* echoes : window->findChildren<TEchoListMapFrame*>()) {
            echoes->GetGomb()->click();
            ASSERT_TRUE(Idle(node));
        }
        // The single-pair echo map read once, and its bar chart.
        std::vector<QPointer<QWidget>> diagrams;
        for (TEchoMapFrame* map : window->findChildren<TEchoMapFrame*>()) {
            map->GetExecute();
            ASSERT_TRUE(Idle(node));
            map->ShowDiagramExecute();
            diagrams.emplace_back(map->DiagramWindow());
        }
        InEveryLanguage([&] {
            for (const QPointer<QWidget>& diagram : diagrams)
                Sweep.SweepPages(diagram);
            std::set<QString> editors;
            QToolButton* views = window->ProfileModeSwitchButton();
            for (int view = 0; view < 2; ++view) {
                ASSERT_NO_FATAL_FAILURE(SweepView(window, node, editors));
                if (!views->isVisible() || !views->isEnabled())
                    break;
                views->click();
                ASSERT_TRUE(Idle(node));
            }
        });
        for (const QPointer<QWidget>& diagram : diagrams)
            if (diagram)
                diagram->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Families, LanguageSweepFamilyE2ETest,
                         ::testing::Values(TFamily{"ln330", 0x0331}, TFamily{"lp330", 0x0332}, TFamily{"y310", 0x0310},
                                           TFamily{"tm450", 0x0451}, TFamily{"y320", 0x0320},
                                           TFamily{"yk320", 0x0321}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

} // namespace LanguageSweepE2ETestFile
