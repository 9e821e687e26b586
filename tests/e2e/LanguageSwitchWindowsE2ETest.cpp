// Every kind of window that lives on follows a language switch at once: the main window with a network of a
// TM450, a Y320 and an LN330 on the simulated line, the devices' measuring, status, trend, markers and echo
// windows, the TM450's service window with its pages, its calibration values and its oscilloscope, the record
// file viewer, the echo data file viewer, the parameter file viewer with its device's parameter names, the
// network's log window and scanning window, the network list, and the modem settings dialog of a simulated
// modem. Switched to German, to Hungarian and back to English while all of them are open, each shows its texts
// in the language chosen; no device value, selection or unsent mark changes and nothing goes out on either
// line. Every text the windows ask for on a switch is in the program's translation source under the context
// they ask with.
#include "LanguageSwitchFixture.h"
#include "controls/MyBaseComboBox.h"

#include "controls/MyBaseComboBox.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "service/ui/TM450CalMeasValuesForms.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeokList.h"
#include "shell/ScanningNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "support/ParameterValuesRead.h"
#include "support/SimLineWaits.h"
#include "support/TestSupport.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/ComLog.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends_ui/RecordingViewerScript.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <set>
#include <utility>

namespace {

class LanguageSwitchWindowsE2ETest : public TLanguageSwitchFixture
{
protected:
    LanguageSwitchWindowsE2ETest()
    {
        DeviceKind = QStringLiteral("tm450");
        DeviceId = 0x0451;
        MoreDevices = {{QStringLiteral("y320"), 0x0320}, {QStringLiteral("ln330"), 0x0331}};
    }
    // The windows the program gives its device objects, as it starts; and a simulated modem on a line of its
    // own for the modem settings dialog.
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

    // What a switch must leave as it was: every parameter's value, its unsent mark and its tick, per device;
    // the rows of the device list that are ticked and the one selected.
    struct TKept
    {
        std::vector<std::tuple<int, int, float, bool, bool>> Parameters;
        std::vector<bool> Ticked;
        int Selected = -1;
        bool operator==(const TKept&) const = default;
    };
    TKept Kept(TNodeListForm* Node) const
    {
        TKept kept;
        THARTNetwork* net = Node->HartNetwork();
        for (Integer d = 0; d < net->GetDeviceCount(); ++d) {
            auto* device = dynamic_cast<TDev_HartGeneric*>(net->GetDevice_(Byte(d)));
            TParameterItems* list = device->DeviceParameterHolder()->Parameters();
            for (int i = 0; i < list->Count(); ++i) {
                TParameterItem* item = list->GetItem(i);
                kept.Parameters.emplace_back(d, item->ParameterNumberID(), item->Value(), item->ValueChanged(),
                                             item->Checked());
            }
            kept.Ticked.push_back(Node->RowChecked(d));
        }
        kept.Selected = Node->DeviceListView()->indexOfTopLevelItem(Node->DeviceListView()->currentItem());
        return kept;
    }

    TDev_HartGeneric* Device(TNodeListForm* Node, int Index) const
    {
        return dynamic_cast<TDev_HartGeneric*>(Node->HartNetwork()->GetDevice_(Byte(Index)));
    }
};

// One text of a window in the three languages.
struct TShownText
{
    const char* What;
    std::function<QString()> Text;
    QString English;
    QString German;
    QString Hungarian;
};

QString Title(QWidget* Window)
{
    return Window ? Window->windowTitle() : QStringLiteral("<no window>");
}

QString PageTitle(QTabWidget* Pages, const QString& PageName)
{
    for (int i = 0; Pages && i < Pages->count(); ++i)
        if (Pages->widget(i)->objectName() == PageName)
            return Pages->tabText(i);
    return QStringLiteral("<no page %1>").arg(PageName);
}

QString SourceFile(const char* Path)
{
    return QStringLiteral(TAROX_SOURCE_DIR "/") + QString::fromLatin1(Path);
}

using TTextKey = std::pair<QByteArray, QByteArray>;

// Every text the program asks to be translated, with the context it asks with. Installed last, it is asked
// first and answers nothing, so the program's own translator still answers.
class TAskedTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* Context, const char* Source, const char*, int) const override
    {
        if (Context && Source && *Source) {
            QMutexLocker lock(&FMutex);
            FAsked.insert({QByteArray(Context), QByteArray(Source)});
        }
        return QString();
    }
    std::set<TTextKey> Asked() const
    {
        QMutexLocker lock(&FMutex);
        return FAsked;
    }

private:
    mutable QMutex FMutex;
    mutable std::set<TTextKey> FAsked;
};

// The texts of a translation source, by context.
std::set<TTextKey> TextsOf(const QString& TsFile)
{
    std::set<TTextKey> texts;
    QFile file(TsFile);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("source")) {
            // A control character stands as <byte value="xd"/> in the text.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                    text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
                else if (xml.isEndElement() && xml.name() == QLatin1String("source"))
                    break;
            }
            texts.insert({context, text.toUtf8()});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return texts;
}

// A context of Qt's own classes (QMdiSubWindow, QPlatformTheme ...): Qt's translation holds those.
bool IsQtContext(const QByteArray& Context)
{
    return Context.size() > 1 && Context[0] == 'Q' && QChar(Context[1]).isUpper() && Context != "QObject";
}

} // namespace

TEST_F(LanguageSwitchWindowsE2ETest, EveryWindowThatLivesOnFollowsTheSwitchAndNothingGoesOut)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    THARTNetwork* net = node->HartNetwork();
    TDev_HartGeneric* tm450 = Device(node, 0);
    TDev_HartGeneric* y320 = Device(node, 1);
    TDev_HartGeneric* ln330 = Device(node, 2);
    ASSERT_TRUE(tm450 && y320 && ln330);
    const auto idle = [&] {
        return WaitFor([&] {
            return !net->GetPollingStateIsProgress() && net->GetSystemStatus() == sys_stat_IDLE
                   && net->ComEngine()->ComState() == cst_IDLE;
        });
    };

    // The measuring windows as polling opens them, polled until each shows a value, and the device's trend,
    // status and markers windows.
    node->SelectRow(2);
    for (int row = 0; row < 3; ++row)
        node->DeviceListView()->topLevelItem(row)->setCheckState(0, Qt::Checked);
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return net->GetPollingStateIsProgress(); }));
    ASSERT_TRUE(WaitFor([&] { return tm450->DeviceMeasWin() && ln330->DeviceMeasWin() && y320->DeviceMeasWin(); }));
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(idle());
    node->SelectRow(0);
    node->Action(QStringLiteral("Action_TrendWindowOn"))->trigger();
    tm450->ShowDevStatusWin();
    tm450->ShowDevMarkersWin();
    ASSERT_TRUE(idle());
    auto* status = dynamic_cast<QWidget*>(tm450->DeviceStatusWin());
    auto* trend = dynamic_cast<QWidget*>(tm450->DeviceTrendWin());
    auto* markers = dynamic_cast<QWidget*>(tm450->MarkersWin());
    auto* measuring = dynamic_cast<QWidget*>(ln330->DeviceMeasWin());
    ASSERT_TRUE(status && trend && markers && measuring)
        << bool(status) << bool(trend) << bool(markers) << bool(measuring);
    // The Y320's echo window, as its device object shows it.
    y320->ShowDevEchoMapWin();
    ASSERT_TRUE(idle());
    auto* echo = dynamic_cast<QWidget*>(y320->EchoMapWin());
    ASSERT_NE(echo, nullptr);
    // The network's log window.
    node->Action(QStringLiteral("Action_LogWindowOnOff"))->trigger();
    TLogForm* log = node->LogForm();
    ASSERT_NE(log, nullptr);

    // The TM450's service window, its first read done, and its calibration values shown by a Measure Test.
    TOwnedPtr<TTM450ServiceSettingsModifyForm> service = CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, tm450);
    service->Show();
    ASSERT_TRUE(WaitFor([&] { return service->FirstReadRunning() || service->FirstReadFailedClose(); }));
    ASSERT_TRUE(WaitFor([&] { return !service->FirstReadRunning(); }));
    ASSERT_TRUE(idle());
    service->findChild<QPushButton*>(QStringLiteral("PollingOnGomb"))->click();
    ASSERT_TRUE(WaitFor([&] { return service->MeasValuesForm() && service->MeasValuesForm()->isVisible(); }));
    service->findChild<QPushButton*>(QStringLiteral("PollingOffGomb"))->click();
    ASSERT_TRUE(idle());
    // Its oscilloscope, its picture read as it opens; then it waits for the user.
    service->findChild<QAction*>(QStringLiteral("Action_ShowOscilloDiagramForm"))->trigger();
    TOscilloscopeForm* oscilloscope = service->OscilloForm();
    ASSERT_NE(oscilloscope, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !oscilloscope->RefreshGombDisabled(); }));
    oscilloscope->SetAutoRefreshChecked(false);
    ASSERT_TRUE(idle());
    // A value typed on a page and not yet sent.
    auto* typed = service->findChild<QLineEdit*>();
    ASSERT_NE(typed, nullptr);

    // The viewers, each with a file, as the program opens a file named to it.
    const QString parameterFile = Dir.filePath(QStringLiteral("ln330.par"));
    {
        TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
        // The file of a device whose settings were read.
        MarkParameterValuesRead(ln330->DeviceParameterHolder());
        saver->SetSaveLoadParameterHolder(ln330->DeviceParameterHolder());
        saver->DeviceInfo()->SetFactoryID(151);
        saver->DeviceInfo()->SetTypeID(3);
        saver->SaveAndLoadSettings()->SetSavedModeSettings(SL_All_NotReadOnly_param);
        ASSERT_GT(saver->SaveToFile(parameterFile, true), 0);
    }
    // The record file viewer's start-loading dialog, then the recording's header after the load.
    AnswerStartLoading(Dialogs);
    Dialogs.AnswerModal([](TCustomForm*) { return mrOk; });
    Window->OpenArgumentsOfAnotherStart({parameterFile});
    Window->OpenArgumentsOfAnotherStart({SourceFile("fuzz/corpus/EchoDataFileViewer/store.dat")});
    Window->OpenArgumentsOfAnotherStart({SourceFile("fuzz/corpus/RecordingFile/small.dat")});
    QCoreApplication::processEvents();
    TDeviceParameterEditorViewerForm* parameterViewer = Window->ParameterFileViewer();
    auto* echoViewer = reinterpret_cast<QWidget*>(Window->EchoMapFileViewer());
    TTM450RecordingViewerForm* recordViewer = Window->RecordFileViewer();
    ASSERT_TRUE(parameterViewer && echoViewer && recordViewer);

    // A known text of each window, and what the window builds from values around it.
    TMUT847AdditionalModemSettingsForm* modemDialog = nullptr;
    const QList<TShownText> texts = {
        {"main window menu", [&] { return Window->LanguageMenu()->title(); }, "Language", "Sprache", "Nyelv"},
        {"network list root", [&] { return Window->NetworkListForm()->Tree()->topLevelItem(0)->text(0); }, "HOST PC",
         "HOST-PC", "GAZDAGÉP"},
        {"network list caption",
         [&] { return Window->NetworkListForm()->Tree()->topLevelItem(0)->child(0)->text(0).section(' ', 0, 0); },
         "Network", "Netzwerk", "Hálózat"},
        {"measuring window", [&] { return Title(measuring); }, "Node [00] - [97.03.000331] LN330",
         "Knoten [00] - [97.03.000331] LN330", "Csomópont [00] - [97.03.000331] LN330"},
        {"measuring window group",
         [&] { return measuring->findChild<QGroupBox*>(QStringLiteral("MeasurementsGroupBox"))->title(); },
         "Measurements:", "Messungen:", "Mérések:"},
        {"status window", [&] { return Title(status); }, "Device Status... ( Node [00] - [97.EC.000451] )",
         "Gerätestatus... ( Knoten [00] - [97.EC.000451] )", "Készülékállapot... ( Csomópont [00] - [97.EC.000451] )"},
        {"trend window", [&] { return Title(trend); },
         "Measured Values Trend Diagram - Node [00] Device: ([97.EC.000451] - TM450)",
         "Trenddiagramm der Messwerte – Knoten [00] Gerät: ([97.EC.000451] - TM450)",
         "Mért értékek trenddiagramja – Csomópont [00] Készülék: ([97.EC.000451] - TM450)"},
        {"markers window", [&] { return Title(markers); },
         "Markers Diagram ( Node [00] Device: [97.EC.000451] - TM450 )",
         "Markierungsdiagramm ( Knoten [00] Gerät: [97.EC.000451] - TM450 )",
         "Jelölődiagram ( Csomópont [00] Készülék: [97.EC.000451] - TM450 )"},
        {"echo window", [&] { return Title(echo); }, "Echo map - Node [00] - [97.973C.000320] Y320",
         "Echokarte – Knoten [00] – [97.973C.000320] Y320", "Visszhangtérkép – csomópont [00] – [97.973C.000320] Y320"},
        {"log window", [&] { return Title(log).section(QStringLiteral(" ("), 0, 0); }, "Node [00] Log window",
         "Knoten [00] Protokollfenster", "Csomópont [00] naplóablak"},
        {"log window menu", [&] { return log->CopyAction()->text(); }, "Copy", "Kopieren", "Másolás"},
        {"scanning window", [&] { return Title(node->ScanningForm()).section(QStringLiteral(" ("), 0, 0); },
         "Scanning network...", "Netzwerk wird durchsucht...", "Hálózat átvizsgálása..."},
        {"scanning window button", [&] { return node->ScanningForm()->AbortGomb()->text(); }, "Abort", "Abbrechen",
         "Megszakítás"},
        {"service window page",
         [&] { return PageTitle(service->PageControl(), QStringLiteral("MeasureTestTabSheet")); }, "Measure Test",
         "Messtest", "Mérésteszt"},
        {"service window list item",
         [&] { return service->findChild<QComboBox*>(QStringLiteral("P40ComboBox"))->itemText(0).section('=', 0, 0); },
         "Rod", "Stab", "Rúd"},
        {"calibration values", [&] { return Title(service->MeasValuesForm()); }, "Measured values...", "Messwerte...",
         "Mért értékek..."},
        {"oscilloscope", [&] { return Title(oscilloscope); }, "Oscilloscope", "Oszilloskop", "Oszcilloszkóp"},
        {"modem settings dialog", [&] { return Title(modemDialog); }, "Modem additional settings...",
         "Weitere Modemeinstellungen...", "További modembeállítások..."},
        {"modem settings list item", [&] { return modemDialog->LPRSSettingsCBox()->itemText(2).section('=', 0, 0); },
         "Only RS On", "Nur RS ein", "Csak RS be"},
        {"record file viewer", [&] { return Title(recordViewer); }, "Record File Viewer - V2.0.4",
         "Aufzeichnungsbetrachter - V2.0.4", "Felvételifájl-megjelenítő - V2.0.4"},
        {"echo data file viewer", [&] { return Title(echoViewer); }, "Echo Diagram - Diagram Viewer - store.dat",
         "Echodiagramm – Diagrammbetrachter – store.dat", "Visszhangdiagram – diagrammegjelenítő – store.dat"},
        {"parameter file viewer", [&] { return Title(parameterViewer); }, "Device parameter Editor and Viewer",
         "Geräteparameter-Editor und -Betrachter", "Készülékparaméter-szerkesztő és -megjelenítő"},
        {"parameter name in the viewer",
         [&] {
             return parameterViewer->CurrentDevice()->DeviceParameterHolder()->Parameters()->GetItemByPID(4)->Name();
         },
         "Maximum measuring distance", "Maximaler Messabstand", "Maximális mérési távolság"},
    };

    // Something the user has typed and not sent, and a row of the list chosen.
    typed->setText(QStringLiteral("1234"));
    node->SelectRow(1);
    const TKept before = Kept(node);
    const QString typedText = typed->text();

    const auto expect = [&](const QString& Language) {
        for (const TShownText& text : texts) {
            const QString expected = Language == "English"   ? text.English
                                     : Language == "Deutsch" ? text.German
                                                             : text.Hungarian;
            EXPECT_EQ(text.Text(), expected) << text.What << " in " << Language.toStdString();
        }
    };
    const auto switchAndCheck = [&] {
        TAskedTexts asked;
        QCoreApplication::installTranslator(&asked);
        QCoreApplication::processEvents();
        Host.ClearReceived();
        ModemHost.ClearReceived();
        expect(QStringLiteral("English"));
        for (const QString& language :
             {QStringLiteral("Deutsch"), QStringLiteral("Magyar"), QStringLiteral("English")}) {
            ASSERT_NO_FATAL_FAILURE(Choose(language));
            expect(language);
            EXPECT_TRUE(Kept(node) == before) << "after " << language.toStdString();
            EXPECT_EQ(typed->text(), typedText);
            EXPECT_EQ(modemDialog->LPRSSettingsCBox()->CaptionValue(), QStringLiteral("0"));
        }
        // Nothing went out on either line while the language changed: whatever the switches set going has
        // happened, and the network and the modem have nothing going.
        ASSERT_TRUE(WaitUntilSettled([&] {
            return node->HartNetwork()->GetSystemStatus() == sys_stat_IDLE
                   && node->HartNetwork()->ComEngine()->ComState() == cst_IDLE
                   && !modemDialog->ComPortMUT847()->IsDeviceBusy();
        }));
        EXPECT_TRUE(Host.Received().isEmpty()) << Host.Received().toHex().toStdString();
        EXPECT_TRUE(ModemHost.Received().isEmpty()) << ModemHost.Received().toHex().toStdString();
        QCoreApplication::removeTranslator(&asked);

        // Every text the windows asked for is in the translation source under the context they asked with, so
        // the translators' work reaches them.
        const std::set<TTextKey> source = TextsOf(SourceFile("resources/translations/tarox_de.ts"));
        ASSERT_FALSE(source.empty());
        QStringList missing;
        for (const TTextKey& text : asked.Asked())
            if (!IsQtContext(text.first) && !source.count(text))
                missing << QString::fromUtf8(text.first + " | " + text.second);
        EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    };

    // The modem settings dialog, opened from the add-network dialog on the modem's port as the user opens it,
    // is open too while the language changes.
    bool switched = false;
    bool shown = false;
    ASSERT_NO_FATAL_FAILURE(OpenModemSettingsDialog(
        [&](TMUT847AdditionalModemSettingsForm* Dialog) {
            modemDialog = Dialog;
            switchAndCheck();
            switched = true;
            modemDialog->CancelGomb()->click();
            EXPECT_TRUE(WaitFor([&] { return modemDialog->ModalResult() != mrNone; }));
            return mrNone;
        },
        shown));
    EXPECT_TRUE(shown && switched);

    // What was typed is still there to be dropped.
    Dialogs.AnswerMessage(mrYes);
    service->Close();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
    ASSERT_TRUE(idle());
}
