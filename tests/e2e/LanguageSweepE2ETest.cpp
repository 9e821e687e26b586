// The sweep of every text after a language switch: every kind of window the program has is opened against the
// simulated devices as the user opens it, the language is switched to German, to Hungarian and back to English
// through the Language menu, and in each language every text every window shows is collected (titles, widget
// texts, list captions and cells, menus, chart legends and axis titles, what the windows draw themselves, the
// filters of their file dialogs) and checked against the program's own translations: no English text left
// where the translation has one, no German or Hungarian left in English, and no text cut. The windows open
// before the switch and stay open through it, so that what a live switch leaves behind shows; the dialogs are
// opened in the language chosen, as the user meets them. Every language is then held against English: a text
// shown at the same place in English and in German (or Hungarian), and the same there, is left over, also where
// the translations do not know it. Each group of windows is a test of its own.
#include "LanguageSwitchFixture.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevWindowFactory.h"
#include "echo/ui/EchoListMapFrames.h"
#include "hart/HARTUnitCodeTable.h"
#include "platform/ui/Localizer.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "echo/ui/ListMapViewerForms.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "platform/UserLocale.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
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
#include "support/LanguageCross.h"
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
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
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
    // The same, of the TM450's parameter list (elsewhere "ms" and "µs/mm").
    QStringLiteral("msec"),
    QStringLiteral("uSec/mm"),
};
// Words a language writes as English does, with why; "" for every language. A text made only of such words, of
// numbers, units, model and parameter numbers and the device's own names is not left over.
const std::vector<TLanguageCross::TSameWord> SameWords = {
    {"", "Tarox", "the program's name"},
    {"", "QJ", "the program's edition, part of its name"},
    {"", "Vantor", "a maker's name, as the device names its maker"},
    {"", "Bluetooth", "a name"},
    {"", "Palmer-Bowlus", "the name of a flume"},
    {"", "Celsius", "the name of a temperature scale"},
    {"", "Fahrenheit", "the name of a temperature scale"},
    {"", "PV", "HART's name of the primary variable"},
    {"", "SV", "HART's name of the secondary variable"},
    {"", "TV", "HART's name of the third variable"},
    {"", "QV", "HART's name of the fourth variable"},
    {"", "LEV", "the level variable's short name, beside PV and SV"},
    {"", "VMT", "the device's name of its linearisation table"},
    {"", "OCT", "the device's name of its open-channel table"},
    {"", "TM", "the TM450's nomenclature number as the device holds it"},
    {"", "TypID", "the device type number's short name, as every language writes it beside an unknown model"},
    {"", "EOffset", "the TM450's short name of its electronic offset, as its parameter list names it"},
    {"", "SNR", "the echo's signal-to-noise ratio, as the device's echo list names it (\"P74 - SNR\")"},
    {"", "OK", "said so in every language"},
    {"", "Auto", "said so in German and Hungarian too"},
    {"", "Minimum", "said so in German and Hungarian too"},
    {"", "Maximum", "said so in German and Hungarian too"},
    {"", "Port", "said so in German and Hungarian too"},
    // Units as the devices' parameter lists name them.
    {"", "uV", "a unit (microvolt) of the echo data files"},
    {"", "uSec", "a unit of the parameter lists (\"uSec/mm\")"},
    {"", "litre", "a unit of the parameter lists"},
    {"", "MLitre", "a unit of the parameter lists"},
    {"", "million", "part of a unit of the parameter lists (\"million litre\")"},
    {"", "tons", "a unit of the parameter lists"},
    {"", "gallon", "a unit of the parameter lists"},
    {"", "US", "part of a unit of the parameter lists (\"US tons\")"},
    {"de", "Status", "German word"},
    {"de", "Name", "German word"},
    {"de", "Parameter", "German word"},
    {"de", "Normal", "German word"},
    {"de", "Standard", "German word"},
    {"de", "Start", "German word"},
    {"de", "Simulation", "German word"},
    {"de", "Cursor", "German word"},
    {"de", "Echo", "German word"},
    {"de", "Zoom", "German word"},
    {"de", "Info", "German word"},
    {"de", "Version", "German word"},
    {"de", "Amplitude", "German word"},
    {"de", "Polling", "the German engineer's word for the cyclic reading"},
    {"de", "Imperial", "German names the unit system so too (\"Imperial (US)\")"},
    {"de", "Epsilon", "the name of the Greek letter of the permittivity (\"Epsilon r\")"},
    {"hu", "Diagram", "Hungarian word"},
};

// Every unit text of the program's unit tables: HART's and the makers' own.
QStringList Units()
{
    QStringList units;
    for (const THARTUnitCodeTableOneItemType& row : HARTUnitCodeTableRows)
        units << QString::fromUtf8(row.UnitStr);
    const QDir tables(QStringLiteral(TAROX_SOURCE_DIR "/resources/units"));
    for (const QString& name : tables.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile file(tables.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute(QLatin1String("UnitCodeStr")))
                units << xml.attributes().value(QLatin1String("UnitCodeStr")).toString();
    }
    return units;
}

// A date or a time is written in the format of the user's locale, not in the program's language: the tests run
// under the C locale, whose names of months and days are English.
QStringList DateNames()
{
    QStringList names;
    const QLocale c = QLocale::c();
    for (int i = 1; i <= 12; ++i)
        names << c.monthName(i, QLocale::LongFormat) << c.monthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i)
        names << c.dayName(i, QLocale::LongFormat) << c.dayName(i, QLocale::ShortFormat);
    return names;
}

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
        Cross.AddOwnNames(OwnNames());
        const QStringList leftOver = Cross.Compare(Sweep);
        std::cout << "held against English: " << Cross.Counts().toStdString() << std::endl;
        EXPECT_TRUE(leftOver.isEmpty()) << leftOver.size() << " texts left over:\n"
                                        << leftOver.join('\n').toStdString();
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

    // What the simulated devices hold as their own names, and the test's folder with the files it wrote.
    QStringList OwnNames()
    {
        QStringList names{Dir.path(), Port};
        names << DateNames();
        // A language is named in its own language, in every language (the Language menu).
        if (Window)
            for (const TLocalizerLanguage& language : Window->Localizer()->Languages())
                names << language.NativeName;
        for (const QString& file : QDir(Dir.path()).entryList(QDir::Files))
            names << file << QFileInfo(file).completeBaseName();
        Host.WithModelLocked([&] {
            std::vector<const TSimHartDevice*> sims{Sim.get()};
            for (const auto& more : MoreSims)
                sims.push_back(more.get());
            for (const TSimHartDevice* sim : sims) {
                const TSimHartIdentity& id = sim->Identity();
                names << id.Tag << id.LongTag << id.Descriptor << id.Message;
            }
        });
        return names;
    }

    TLanguageSweep Sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations"), LeftAlone};
    TLanguageCross Cross{SameWords, Units()};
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
public:
    // A modal window that Open brings up, swept in every language once the network rests, then cancelled.
    void SweepModal(const std::function<void()>& Open)
    {
        SweepDialog(Open, [&](TCustomForm* Form) {
            EXPECT_TRUE(Idle(Window->GetNodeItem(0)->FNodeForm));
            Sweep.SweepPages(Form);
        });
    }

protected:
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

// The kinds of window a device's window library may make besides the measuring and the programming window: whether
// it makes one for the device, and how the user opens it.
struct TWindowKind
{
    const char* Name;
    std::function<bool(const TDevWindowFactory&, TDev_HartGeneric*)> Made;
    std::function<void(LanguageSweepDevicesE2ETest&, TDev_HartGeneric*)> Open;
};
const std::vector<TWindowKind>& WindowKinds()
{
    static const std::vector<TWindowKind> kinds{
        {"trend", [](const TDevWindowFactory& F, TDev_HartGeneric*) { return bool(F.CreateTrendWindow); },
         [](LanguageSweepDevicesE2ETest&, TDev_HartGeneric* Device) { Device->ShowDevTrendWin(); }},
        {"status", [](const TDevWindowFactory& F, TDev_HartGeneric*) { return bool(F.CreateStatusWindow); },
         [](LanguageSweepDevicesE2ETest&, TDev_HartGeneric* Device) { Device->ShowDevStatusWin(); }},
        {"markers",
         [](const TDevWindowFactory& F, TDev_HartGeneric* Device) {
             return F.CreateMarkersWindow && Device->IsDeviceHasMarkersWindow();
         },
         [](LanguageSweepDevicesE2ETest&, TDev_HartGeneric* Device) { Device->ShowDevMarkersWin(); }},
        {"echo",
         [](const TDevWindowFactory& F, TDev_HartGeneric* Device) {
             return F.CreateEchoMapWindow && Device->IsDeviceHasEchoMapWindow();
         },
         [](LanguageSweepDevicesE2ETest&, TDev_HartGeneric* Device) { Device->ShowDevEchoMapWin(); }},
        // Modal: swept while it stays open.
        {"calibration",
         [](const TDevWindowFactory& F, TDev_HartGeneric* Device) {
             return F.CreateUserCalWindow && Device->DeviceCalibrateIsExist();
         },
         [](LanguageSweepDevicesE2ETest& Test, TDev_HartGeneric* Device) {
             Test.SweepModal([&] { Device->ShowDevUserCalWin(); });
         }},
    };
    return kinds;
}

// The devices' windows: the measuring windows as polling opens them, every other kind of window each device's
// window library makes for it (trend, status, markers, echo, calibration), the TM450's service window with its pages,
// its calibration values and its oscilloscope, and the recording window while it records.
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
    // Every other kind of window that each device's window library makes (the programming windows have a
    // sweep of their own); the modal ones are swept while they stay open.
    std::set<QString> kinds;
    for (TDev_HartGeneric* device : {tm450, y320, ln330}) {
        const TDevWindowFactory* factory = FindDevWindowFactory(device->GetClassName());
        ASSERT_NE(factory, nullptr) << device->GetClassName().toStdString();
        for (const TWindowKind& kind : WindowKinds())
            if (kind.Made(*factory, device)) {
                kinds.insert(QString::fromLatin1(kind.Name));
                ASSERT_NO_FATAL_FAILURE(kind.Open(*this, device));
                ASSERT_TRUE(Idle(node)) << kind.Name;
            }
    }
    std::cout << "window kinds opened:";
    for (const QString& kind : kinds)
        std::cout << " " << kind.toStdString();
    std::cout << "; made for none of the devices:";
    for (const TWindowKind& kind : WindowKinds())
        if (!kinds.count(QString::fromLatin1(kind.Name)))
            std::cout << " " << kind.Name;
    std::cout << std::endl;
    for (const char* kind : {"trend", "status", "markers", "echo"})
        EXPECT_TRUE(kinds.count(QString::fromLatin1(kind))) << kind;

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
// its pages and its "More info" dialog, the echo data file viewer and the parameter file viewer with an
// LN330's and a TM450's file.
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
    // The parameter file viewer once more with a TM450's file (each family's parameter list has texts of its
    // own), a Y320's, a model the viewer has no parameter list of, and one of a type no model table knows: the
    // loaded model's name, or the word that it is unknown, stands whole in every language.
    struct TFile
    {
        int Row;
        Word TypeID;
        const char* Name;
    };
    for (const TFile& file : {TFile{0, 236, "tm450.par"}, TFile{1, 38716, "y320.par"},
                              TFile{2, 999, "unknown.par"}}) {
        const QString path = Dir.filePath(QString::fromLatin1(file.Name));
        TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
        saver->SetSaveLoadParameterHolder(Device(node, file.Row)->DeviceParameterHolder());
        saver->DeviceInfo()->SetFactoryID(151);
        saver->DeviceInfo()->SetTypeID(file.TypeID);
        saver->SaveAndLoadSettings()->SetSavedModeSettings(SL_All_NotReadOnly_param);
        ASSERT_GT(saver->SaveToFile(path, true), 0) << file.Name;
        Window->OpenArgumentsOfAnotherStart({path});
        QCoreApplication::processEvents();
        ASSERT_NE(Window->ParameterFileViewer(), nullptr) << file.Name;
        InEveryLanguage([&] { SweepWithPanels(Window->ParameterFileViewer()); });
    }
}

// What a user's action leaves to read, in each language: the outcome line of a Send the device cuts short or
// takes in part, and the device list of a port that is gone. Each is read in full, and the window it stands
// in keeps its size.
class LanguageSweepOutcomeE2ETest : public LanguageSweepE2ETest
{
protected:
    // From the Count-th request of Command on the device answers nothing; Count 0: it answers all.
    void SilentFrom(TSimHartDevice* Device, Word Command, int Count)
    {
        Host.WithModelLocked([&] {
            if (Count == 0) {
                Device->OnCommand = nullptr;
                return;
            }
            Device->OnCommand = [Command, Count, seen = 0](Word Number, const QByteArray&,
                                                           TSimHartResult& Result) mutable {
                if (Number == Command)
                    ++seen;
                Result.NoAnswer = seen >= Count;
                return Result.NoAnswer;
            };
        });
    }

    // In each language in turn: Edit, then "Send" with the device answering as SilentFrom says (Messages: the
    // message boxes the Send brings, each answered), then the window swept. The window never changes its size.
    // Silent 0: the device answers all.
    void SendInEveryLanguage(TNodeListForm* Node, THARTGenericPrgWForm* Window, const std::function<void()>& Edit,
                             Word Command, int Silent, const std::vector<TModalResult>& Messages)
    {
        auto* send = Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        ASSERT_NE(send, nullptr);
        InEveryLanguage([&] {
            // The window as narrow and low as it goes in this language: any room a message took would have to
            // come from its size.
            Window->resize(Window->minimumSizeHint());
            QApplication::processEvents();
            Edit();
            ASSERT_TRUE(send->isEnabled());
            const QSize size = Window->size();
            SilentFrom(Sim.get(), Command, Silent);
            for (TModalResult answer : Messages)
                Dialogs.AnswerMessage(answer);
            send->click();
            EXPECT_TRUE(WaitFor([&] { return Idle(Node) && Window->isEnabled(); }));
            SilentFrom(Sim.get(), Command, 0);
            QApplication::processEvents();
            EXPECT_FALSE(Window->OutcomeLine()->text().isEmpty());
            EXPECT_EQ(Window->size(), size) << Window->OutcomeLine()->text().toStdString();
            std::cout << Sweep.Language().toStdString() << ": " << Window->OutcomeLine()->text().toStdString()
                      << std::endl;
            Sweep.SweepPages(Window);
        });
    }
};

class LanguageSweepLN330OutcomeE2ETest : public LanguageSweepOutcomeE2ETest
{};

// Six settings sent, the device falling silent at the third: the outcome names the four not written. Then the
// port goes while the device is polled, and the device list says so in every row.
TEST_F(LanguageSweepLN330OutcomeE2ETest, ASendCutShortAndTheListOfTheLostPort)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Idle(node));
        float step = 0;
        const auto edit = [&] {
            step += 1;
            for (const auto& [number, value] : std::vector<std::pair<int, float>>{
                     {14, 6.5F}, {15, 2.75F}, {26, 30.0F}, {27, 45.0F}, {29, 1.5F}, {31, 345.0F}})
                window->ChangeParameterValueATDigit(Byte(number), 0, value + step);
        };
        // The write's confirmation, the missing answer, and what was not written.
        SendInEveryLanguage(node, window, edit, 132, 3, {mrYes, mrOk, mrOk});
        // What was not written is left unsent when the window closes.
        Dialogs.AnswerMessage(mrNo);
    });

    // Every row says the device cannot be reached.
    node->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return node->HartNetwork()->GetPollingStateIsProgress(); }));
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    ASSERT_TRUE(WaitFor([&] {
        return node->IsFormDisabledAtModemError() && !node->PortLossBoxPending() && !QApplication::activeModalWidget();
    }));
    QApplication::processEvents();
    // In the language of the moment of the loss, and after each switch.
    Sweep.SetLanguage(QStringLiteral("en"));
    SweepWithPanels(Window.get());
    InEveryLanguage([&] { SweepWithPanels(Window.get()); });
}

class LanguageSweepTM450OutcomeE2ETest : public LanguageSweepOutcomeE2ETest
{
protected:
    LanguageSweepTM450OutcomeE2ETest()
    {
        DeviceKind = QStringLiteral("tm450");
        DeviceId = 0x0451;
    }
    // The user brings up the page of Field through the navigation tree and types Keys over its value.
    static void TypeOver(THARTGenericProfilePrgWForm* Window, QWidget* Field, const QString& Keys)
    {
        QTreeWidget* tree = Window->NavigationTree();
        for (QTreeWidgetItemIterator it(tree); *it && !Field->isVisible(); ++it) {
            tree->setCurrentItem(*it);
            QApplication::processEvents();
        }
        ASSERT_TRUE(Field->isVisible()) << Field->objectName().toStdString();
        Field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Field, Qt::Key_Home);
        QTest::keyClick(Field, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(Field, Keys);
        QTest::keyClick(Field, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

// The tank height and the damping typed, sent and taken: the outcome names both.
TEST_F(LanguageSweepTM450OutcomeE2ETest, ASendTakenNamesWhatItWrote)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Idle(node));
        int round = 0;
        const auto edit = [&] {
            ++round;
            TypeOver(window, window->MeasureConfigFrame()->TankHeight_SpinEdit(),
                     QString::number(4 + round) + UserLocale().decimalPoint() + QStringLiteral("5"));
            TypeOver(window, window->MeasureOptimalizeFrame()->Damping_SpinEdit(),
                     round % 2 ? QStringLiteral("9") : QStringLiteral("7"));
        };
        // The write's confirmation.
        SendInEveryLanguage(node, window, edit, 0, 0, {mrYes});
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
    void SweepView(THARTGenericPrgWForm* Window, const std::function<bool()>& Idle, std::set<QString>& Editors)
    {
        const auto settle = [&] { EXPECT_TRUE(Idle()); };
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

    // The programming window, once it has read the device, on every page of both its views (a window of no
    // views: of its one) in every language, with what its lists and echo maps show once read.
    void SweepProgrammingWindow(TCustomForm* Form, const std::function<bool()>& Idle)
    {
        auto* window = dynamic_cast<THARTGenericPrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        window->resize(1000, 720);
        ASSERT_TRUE(Idle());
        // The lists that a read fills: the threshold points, the echoes.
        if (auto* thresholds = window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"))) {
            thresholds->click();
            ASSERT_TRUE(Idle());
        }
        for (TEchoListMapFrame* echoes : window->findChildren<TEchoListMapFrame*>()) {
            echoes->GetGomb()->click();
            ASSERT_TRUE(Idle());
        }
        // The single-pair echo map read once, and its bar chart.
        std::vector<QPointer<QWidget>> diagrams;
        for (TEchoMapFrame* map : window->findChildren<TEchoMapFrame*>()) {
            map->GetExecute();
            ASSERT_TRUE(Idle());
            map->ShowDiagramExecute();
            diagrams.emplace_back(map->DiagramWindow());
        }
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(window);
        InEveryLanguage([&] {
            for (const QPointer<QWidget>& diagram : diagrams)
                Sweep.SweepPages(diagram);
            std::set<QString> editors;
            for (int view = 0; view < 2; ++view) {
                SweepView(window, Idle, editors);
                QToolButton* views = profile ? profile->ProfileModeSwitchButton() : nullptr;
                if (!views || !views->isVisible() || !views->isEnabled())
                    break;
                views->click();
                ASSERT_TRUE(Idle());
            }
        });
        for (const QPointer<QWidget>& diagram : diagrams)
            if (diagram)
                diagram->close();
    }
};

TEST_P(LanguageSweepFamilyE2ETest, ProgrammingWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    WithProgrammingWindow(node, [&](TCustomForm* Form) { SweepProgrammingWindow(Form, [&] { return Idle(node); }); });
}

INSTANTIATE_TEST_SUITE_P(Families, LanguageSweepFamilyE2ETest,
                         ::testing::Values(TFamily{"ln330", 0x0331}, TFamily{"lp330", 0x0332}, TFamily{"y310", 0x0310},
                                           TFamily{"tm450", 0x0451}, TFamily{"y320", 0x0320},
                                           TFamily{"yk320", 0x0321}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

// The generic programming window of a HART 5 and of a HART 7 device of another maker. The program lists no such
// device, so the window is opened as its device object opens it, on a network of the test's own on the
// simulator's line, while the main window's Language menu switches the language.
class LanguageSweepGenericE2ETest : public LanguageSweepFamilyE2ETest
{
};

TEST_P(LanguageSweepGenericE2ETest, ProgrammingWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TOwnedPtr<TComEngine> com(Create<TComEngine>());
    com->SetComMode(tComM_SerialPort);
    com->SetPort(Port);
    com->SetGapTime(20);
    com->Open();
    ASSERT_TRUE(com->Connected()) << Port.toStdString();
    TOwnedPtr<TTestHARTNetwork> net(Create<TTestHARTNetwork>(nullptr, 1));
    net->SetComEngine(com.get());
    net->SetOnlyFirstDetect(false);
    const auto idle = [&] {
        return WaitFor([&] { return net->GetSystemStatus() == sys_stat_IDLE && com->ComState() == cst_IDLE; });
    };
    net->Detect(1);
    ASSERT_TRUE(idle());
    ASSERT_EQ(net->GetDeviceCount(), 1);
    auto* device = dynamic_cast<TDev_HartGeneric*>(net->GetDevice_(0));
    ASSERT_NE(device, nullptr);
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        shown = true;
        SweepProgrammingWindow(Form, idle);
        return mrCancel;
    });
    device->ShowDevProgWin();
    EXPECT_TRUE(shown);
    net.reset();
    com->Close();
}

INSTANTIATE_TEST_SUITE_P(Families, LanguageSweepGenericE2ETest,
                         ::testing::Values(TFamily{"hart5", 0xA001}, TFamily{"hart7", 0xA002}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

} // namespace LanguageSweepE2ETestFile
