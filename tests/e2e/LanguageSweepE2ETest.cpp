// The sweep of every text after a language switch: every kind of window the program has is opened against the
// simulated devices as the user opens it, the language is switched to German, to Hungarian and back to English
// through the Language menu, and in each language every text every window shows is collected (titles, widget
// texts, list captions and cells, menus, chart legends and axis titles, what the windows draw themselves, the
// filters of their file dialogs) and checked against the program's own translations: no English text left
// where the translation has one, no German or Hungarian left in English, and no text cut. The windows open
// before the switch and stay open through it, so that what a live switch leaves behind shows; the dialogs are
// opened in the language chosen, as the user meets them. Every language is then held against the others: a text
// shown at the same place in English and in German (or Hungarian), and the same there, is left over, also where
// the translations do not know it, and so is an English text holding a word of German or Hungarian. Each group
// of windows is a test of its own; the same groups run once more on a display with a window manager (x11),
// started in each language as chosen at an earlier start, every window and every page of its tabs swept at its
// first showing.
#include "LanguageSwitchFixture.h"
#include "DeviceWindowKinds.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevWindowFactory.h"
#include "echo/ui/BaseListMapWForms.h"
#include "echo/ui/EchoListMapFrames.h"
#include "hart/HARTUnitCodeTable.h"
#include "platform/ui/Localizer.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "echo/ui/ListMapViewerForms.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "platform/UserLocale.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/parameters_frameU.h"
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
#include "sim/SimQelDevice.h"
#include "support/ParameterValuesRead.h"
#include "support/LanguageCross.h"
#include "support/LanguageSweep.h"
#include "support/XSession.h"
#include "transport/CommPortListHolder.h"
#include "transport/ui/BTModulSetPINCodeForms.h"
#include "transport/ui/ComLog.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "transport/ui/MUT847SelectedBTComportForms.h"
#include "controls/BaseTableListView.h"
#include "controls/MyListViewV2.h"
#include "trends/ui/GenTrendWinForms.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "trends/ui/RecordingSettingsForms.h"
#include "trends/ui/RecordingViewerDialogs.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends_ui/RecordingViewerScript.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLocale>
#include <QXmlStreamReader>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTest>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <iostream>
#include <map>
#include <set>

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
    {"", "RX", "the transport's state word while an answer comes in, said so in every language"},
    {"", "mmm", "a code of the archive's date format (\"d mmm yyyy\"), written so in every language"},
    {"", "yyyy", "a code of the archive's date format, written so in every language"},
    {"", "hh", "a code of the archive's time format (\"hh:mm:ss\"), written so in every language"},
    {"", "mm", "a code of the archive's time format, written so in every language"},
    {"", "ss", "a code of the archive's time format, written so in every language"},
    {"", "TX", "the transport's state word while a request goes out, said so in every language"},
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
    {"", "KiB", "a unit of byte sizes (the trend window's free disk space), written so in every language"},
    {"", "MiB", "a unit of byte sizes, written so in every language"},
    {"", "GiB", "a unit of byte sizes, written so in every language"},
    {"", "TiB", "a unit of byte sizes, written so in every language"},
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
    // English words that only the devices' parameter lists use among the English texts, and the translations too.
    {"en", "Delta", "the Greek letter, for a difference (\"Delta-Level\"), in every language"},
    {"en", "Radar", "the kind of the Y320's sensor, so called in every language"},
    {"en", "Mech", "the TM450's parameter list's abbreviation of mechanical (\"Mech cal speed\")"},
    {"en", "Volt", "the unit's name, in the TM450's parameter list (\"VCO1 Volt value\")"},
};

// Every unit text of the program's unit tables (HART's and the makers' own) and of the devices' parameter lists.
QStringList Units()
{
    QStringList units;
    for (const THARTUnitCodeTableOneItemType& row : HARTUnitCodeTableRows)
        units << QString::fromUtf8(row.UnitStr);
    const auto attributes = [&](const QString& Folder, const QStringList& Names) {
        const QDir tables(Folder);
        for (const QString& name : tables.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile file(tables.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&file);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    for (const QString& attribute : Names)
                        if (xml.attributes().hasAttribute(attribute))
                            units << xml.attributes().value(attribute).toString();
        }
    };
    attributes(QStringLiteral(TAROX_SOURCE_DIR "/resources/units"), {QStringLiteral("UnitCodeStr")});
    attributes(QStringLiteral(TAROX_SOURCE_DIR "/resources/parameters"),
               {QStringLiteral("Unit"), QStringLiteral("DefaultUnit")});
    // The lists of units among the value names of the second parameter model: a list whose values carry codes
    // and name a unit known already or one of a quotient or a power ("m3/sec"); not the measured quantities
    // ("Level"), whose codes are no units.
    QFile file(QStringLiteral(TAROX_SOURCE_DIR "/resources/parameters/DevQelY320_ParameterHolderV3.xml"));
    if (file.open(QIODevice::ReadOnly)) {
        static const QRegularExpression unitLike(QStringLiteral("[/0-9]"));
        const QStringList known = units;
        QXmlStreamReader xml(&file);
        QStringList list;
        bool coded = false;
        bool unitLook = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("ValueNameList")) {
                list.clear();
                coded = unitLook = false;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("Item")
                       && xml.attributes().hasAttribute(QLatin1String("Caption"))) {
                const QString caption = xml.attributes().value(QLatin1String("Caption")).toString();
                list << caption;
                coded = coded || xml.attributes().value(QLatin1String("Code")).toInt() != 0;
                unitLook = unitLook || known.contains(caption) || caption.contains(unitLike);
            } else if (xml.isEndElement() && xml.name() == QLatin1String("ValueNameList") && coded && unitLook) {
                units << list;
            }
        }
    }
    units.removeDuplicates();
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
        // The language chosen at an earlier start: the program starts in it.
        if (!FirstShowing.isEmpty()) {
            TRegistry registry;
            ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Qelmaro\\TaroxV2_QJV"), true));
            ASSERT_TRUE(registry.WriteString(QStringLiteral("LocalizerExt"), FirstShowing));
        }
    }
    void TearDown() override
    {
        std::cout << "texts seen: " << Sweep.Counts().toStdString() << std::endl;
        Cross.AddOwnNames(OwnNames());
        const QStringList leftOver = Cross.Compare(Sweep);
        std::cout << "held against English: " << Cross.Counts().toStdString() << std::endl;
        if (Planted.isEmpty()) {
            EXPECT_TRUE(Sweep.Faults().isEmpty()) << Sweep.Faults().size() << " faults:\n"
                                                  << Sweep.Faults().join('\n').toStdString();
            EXPECT_TRUE(leftOver.isEmpty()) << leftOver.size() << " texts left over:\n"
                                            << leftOver.join('\n').toStdString();
        } else {
            // A run with texts planted where the program's own belong: the sweep finds each of them.
            const QStringList found = Sweep.Faults() + leftOver;
            std::cout << "found of the planted texts:\n" << found.join('\n').toStdString() << std::endl;
            for (const QString& text : Planted)
                EXPECT_FALSE(found.filter(text).isEmpty()) << "not found: " << text.toStdString();
        }
        TLanguageSwitchFixture::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }

    // The main window as a user first has it: at its own default size (the test screen is smaller than any
    // desktop, so the size it was given is given again once shown).
    void ShowMainWindow()
    {
        const QSize size = Window->size();
        Window->show();
        Window->showNormal();
        Window->resize(size);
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

    // Runs Sweep in each language in turn, chosen through the Language menu; in a run of first showings, once in
    // the language the program started in.
    void InEveryLanguage(const std::function<void()>& SweepNow)
    {
        if (!FirstShowing.isEmpty()) {
            Sweep.SetLanguage(FirstShowing);
            SweepNow();
            return;
        }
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

    // Every panel of every trend window shown, as the user shows them: each entry of the window's pop-up menu
    // that shows a panel or a group of one, whatever the window offers (not the series, which are no panels).
    void ShowEveryTrendPanel()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* trend = dynamic_cast<TGenTrendWindow*>(window);
            if (!trend || !trend->isVisible())
                continue;
            // A group's toggle is enabled once its panel shows: round after round until nothing is left to show.
            for (bool more = true; more;) {
                more = false;
                std::function<void(QMenu*)> walk = [&](QMenu* Menu) {
                    for (QAction* action : Menu->actions())
                        if (action->menu() && action->menu() != trend->SeriesMenu())
                            walk(action->menu());
                        else if (action->isCheckable() && action->isEnabled() && !action->isChecked()
                                 && !trend->SeriesMenu()->actions().contains(action)) {
                            action->trigger();
                            more = true;
                        }
                };
                walk(trend->PopupMenu());
            }
            QApplication::processEvents();
            EXPECT_TRUE(trend->AllPanelVisibleState()) << trend->windowTitle().toStdString();
            for (QGroupBox* group : trend->findChildren<QGroupBox*>())
                EXPECT_TRUE(group->isVisible())
                    << group->title().toStdString() << " in " << trend->windowTitle().toStdString();
        }
    }

    // Every panel of every echo diagram window shown, as the user shows them all from its pop-up menu: the
    // echo information list stands in one of them.
    void ShowEveryEchoPanel()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* echo = dynamic_cast<TBaseListMapWForm*>(window);
            if (!echo || !echo->isVisible())
                continue;
            if (!echo->AllPanelsMenuItem()->isChecked())
                echo->AllPanelsMenuItem()->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(echo->AllPanelsMenuItem()->isChecked()) << echo->windowTitle().toStdString();
        }
    }

    // A trend with points saved as the user saves it, into a file of the language shown: the archive chosen in
    // its dialog (swept while it shows), then "Save Trend"; the message that tells where it went is read as shown.
    void SaveATrend()
    {
        TGenTrendWindow* trend = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<TGenTrendWindow*>(window);
                found && found->isVisible() && found->SaveTrendButton()->isEnabled() && !trend)
                trend = found;
        ASSERT_NE(trend, nullptr);
        const QString path = Dir.filePath(QStringLiteral("trend-%1.csv").arg(Sweep.Language()));
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Sweep.SweepPages(Form);
            Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"))->setText(path);
            Form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            return mrNone;
        });
        trend->ArchiveSettings();
        const qsizetype messages = Dialogs.MessageTexts().size();
        Dialogs.AnswerMessage(mrOk);
        trend->SaveTrendButton()->click();
        ASSERT_TRUE(QFileInfo::exists(path));
        ASSERT_GT(Dialogs.MessageTexts().size(), messages);
        for (const QString& message : Dialogs.MessageTexts().mid(messages))
            Sweep.Check(message, QStringLiteral("message"));
    }

    // Each trend window as small as the user can make it in the language shown, where a text lacks room first.
    void TrendWindowsAtTheirLeastSize()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<TGenTrendWindow*>(window) && window->isVisible())
                window->resize(window->minimumSize());
        QApplication::processEvents();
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
        names << OpenedFiles;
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
                // Its identity's numbers in hexadecimal, as the trend window's device info shows them ("EC").
                for (const auto& [number, digits] :
                     {std::pair<Cardinal, int>{id.Manufacturer, 2}, {id.DeviceType, 2}, {id.DeviceId, 6}})
                    names << QString::number(number, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
            }
        });
        return names;
    }

    // Texts a run plants where the program's own belong, for the sweep to find; empty in a run of the program as
    // it is.
    QStringList Planted;
    // The code of the language a run of first showings starts the program in (chosen at an earlier start), each
    // window and dialog swept once as it first shows; empty: the program starts in English and each window is
    // swept in every language in turn.
    QString FirstShowing;
    // Files outside the test's folder that the test opened, named as they are wherever they show.
    QStringList OpenedFiles;
    TLanguageSweep Sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations"), LeftAlone};
    TLanguageCross Cross{SameWords, Units()};

    void MainWindowAndItsDialogs();
};

} // namespace

// The main window with its network: the network list, the node window with its device list, its log and
// scanning windows, the system log; and the dialogs of the main window: About, the program settings with each
// of its pages, the add-network dialog with its lower panel.
void LanguageSweepE2ETest::MainWindowAndItsDialogs()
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

TEST_F(LanguageSweepE2ETest, MainWindowAndItsDialogs)
{
    MainWindowAndItsDialogs();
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
    void DeviceWindows();
    void Viewers();

public:
    // A modal window that Open brings up, swept in every language once the network rests, then cancelled.
    void SweepModal(const std::function<void()>& Open)
    {
        SweepDialog(Open, [&](TCustomForm* Form) {
            EXPECT_TRUE(Idle(Window->GetNodeItem(0)->FNodeForm));
            Sweep.SweepPages(Form);
        });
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

// The devices' windows: the measuring windows as polling opens them, every other kind of window each device's
// window library makes for it (trend, status, markers, echo, calibration), the TM450's service window with its pages,
// its calibration values and its oscilloscope, and the recording window while it records.
void LanguageSweepDevicesE2ETest::DeviceWindows()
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
        for (const TDeviceWindowKind& kind : DeviceWindowKinds())
            if (!kind.OpenedElsewhere && kind.Made(*factory, device)) {
                kinds.insert(QString::fromLatin1(kind.Name));
                // The modal ones are swept while they stay open.
                if (kind.ShowModal)
                    ASSERT_NO_FATAL_FAILURE(SweepModal([&] { kind.Open(device); }));
                else
                    kind.Open(device);
                ASSERT_TRUE(Idle(node)) << kind.Name;
            }
    }
    std::cout << "window kinds opened:";
    for (const QString& kind : kinds)
        std::cout << " " << kind.toStdString();
    std::cout << "; made for none of the devices:";
    for (const TDeviceWindowKind& kind : DeviceWindowKinds())
        if (!kind.OpenedElsewhere && !kinds.count(QString::fromLatin1(kind.Name)))
            std::cout << " " << kind.Name;
    std::cout << std::endl;
    for (const char* kind : {"trend", "status", "markers", "echo"})
        EXPECT_TRUE(kinds.count(QString::fromLatin1(kind))) << kind;
    // The trend and echo windows open with their panels hidden; the user shows them, and they are swept so.
    ShowEveryTrendPanel();
    ShowEveryEchoPanel();
    // The trends draw what polling reads: polled until one holds points to save.
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(WaitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* trend = dynamic_cast<TGenTrendWindow*>(window); trend && trend->SaveTrendButton()->isEnabled())
                return true;
        return false;
    }));
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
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

    ASSERT_NO_FATAL_FAILURE(InEveryLanguage([&] {
        ASSERT_NO_FATAL_FAILURE(SaveATrend());
        TrendWindowsAtTheirLeastSize();
        SweepShownWindows([&] { EXPECT_TRUE(Idle(node)); });
    }));
    // The service window closes without a question: the sweep changed nothing.
    service->Close();
    ASSERT_TRUE(Idle(node));

    Record(node, true);
}

// The viewers, each with a file as the program opens a file named to it: the record file viewer with each of
// its pages and its "More info" dialog, the echo data file viewer and the parameter file viewer with an
// LN330's and a TM450's file.
void LanguageSweepDevicesE2ETest::Viewers()
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    const QString recording = Record(node, false);
    const QString parameterFile = Dir.filePath(QStringLiteral("ln330.par"));
    {
        TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
        // The file of a device whose settings were read.
        MarkParameterValuesRead(Device(node, 2)->DeviceParameterHolder());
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
            // The recording's time slice of one minute, with the word's form for one.
            const std::map<QString, QString> slice = {{QStringLiteral("en"), QStringLiteral("01 minute")},
                                                      {QStringLiteral("de"), QStringLiteral("01 Minute")},
                                                      {QStringLiteral("hu"), QStringLiteral("01 perc")}};
            if (auto* info = dynamic_cast<TRecordingMoreInfoForm*>(Form))
                EXPECT_EQ(info->FieldText(QStringLiteral("TimeSlice")), slice.at(Sweep.Language()));
            return mrOk;
        });
        viewer->MoreInfoExecute();
    });
    // A recording some of whose samples are missing: the rows after a gap say how many and since when.
    const QString gaps = QStringLiteral(TAROX_SOURCE_DIR "/fuzz/corpus/RecordingFile/samples_missing.dat");
    OpenedFiles << gaps;
    // The viewer shows the file's "More info" as it loads it.
    Dialogs.AnswerModal([](TCustomForm*) { return mrOk; });
    Window->OpenArgumentsOfAnotherStart({gaps});
    QCoreApplication::processEvents();
    ASSERT_EQ(Window->RecordFileViewer(), viewer);
    InEveryLanguage([&] { SweepWithPanels(viewer); });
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
        MarkParameterValuesRead(Device(node, file.Row)->DeviceParameterHolder());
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

TEST_F(LanguageSweepDevicesE2ETest, DeviceWindows)
{
    DeviceWindows();
}

TEST_F(LanguageSweepDevicesE2ETest, Viewers)
{
    Viewers();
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

// The device list in every state a row can show, each brought about as the user meets it and swept in every
// language: a device that answered with device id 0 beside the identified ones, a polling-address conflict after
// an address edited in the list, a device that stops answering while polled, a device deleted from the list, a port
// lost under a silent recording, which the recording bar says is held, the port back with other devices answering
// under its name, and the asking of the devices found before stopped by the user; and the status bar while polling
// runs against its time limit. The port has a long path, as the system names a USB adapter by its id, which the
// status bar names. A state's text that never went through the translations stays English after a switch, and is
// left over. The states are the program's own lists of them (a row's state, and what a row of the list in its lost
// state says): one added to either and not brought about here fails the sweep.
class LanguageSweepNodeListE2ETest : public LanguageSweepE2ETest
{
protected:
    LanguageSweepNodeListE2ETest()
    {
        DeviceKind = QStringLiteral("tm450");
        DeviceId = 0x0451;
        MoreDevices = {{QStringLiteral("ln330"), 0x0331}, {QStringLiteral("ln330"), 0}};
    }
    void SetUp() override
    {
        LanguageSweepE2ETest::SetUp();
        const QString byId = Dir.filePath(QStringLiteral("serial/by-id"));
        ASSERT_TRUE(QDir().mkpath(byId));
        const QString link = byId + QStringLiteral("/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
        ASSERT_TRUE(QFile::link(Port, link));
        Port = link;
    }
    // The main window with the node window and its list, in every language; the states its rows show noted.
    void SweepTheList()
    {
        const TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
        for (Integer row = 0; row < node->RowCount(); ++row)
            RowStatesSwept.insert(node->RowState(row));
        if (node->IsFormDisabledAtModemError())
            LostStatusesSwept.insert(node->LostRowStatus());
        ASSERT_NO_FATAL_FAILURE(InEveryLanguage([&] { SweepWithPanels(Window.get()); }));
    }
    std::set<Integer> RowStatesSwept;
    std::set<Integer> LostStatusesSwept;
    // The devices that answer under the port's name once it is back, in place of those found before.
    std::vector<std::unique_ptr<TSimHartDevice>> OtherSims;
    // Types Text over the cell of the row's column in the list, as a double click opens it, and presses Enter.
    static void EditCell(TNodeListForm* Node, Integer Row, Integer Column, const QString& Text)
    {
        ASSERT_TRUE(Node->StartSubItemEdit(Row, Column));
        QLineEdit* editor = Node->DeviceList_Edit();
        editor->selectAll();
        QTest::keyClicks(editor, Text);
        QTest::keyPress(editor, Qt::Key_Return);
    }
};

TEST_F(LanguageSweepNodeListE2ETest, EveryStateARowCanShow)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Idle(node));
    // Identified rows, and the device of id 0 that the list refuses.
    ASSERT_EQ(node->RowState(2), nrs_ZeroIDNotAccepted);
    ASSERT_NO_FATAL_FAILURE(SweepTheList());

    // The LN330 moved to the TM450's address, the user keeping it: the TM450's row marks the conflict.
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(EditCell(node, 1, nlc_Address, QStringLiteral("1")));
    ASSERT_TRUE(WaitFor([&] { return node->RowState(0) == nrs_AddressConflict && node->isEnabled(); }));
    ASSERT_TRUE(Idle(node));
    ASSERT_NO_FATAL_FAILURE(SweepTheList());
    // Back to its own address: the mark goes.
    ASSERT_NO_FATAL_FAILURE(EditCell(node, 1, nlc_Address, QStringLiteral("2")));
    ASSERT_TRUE(WaitFor([&] { return node->RowState(0) == nrs_Identified && node->isEnabled(); }));
    ASSERT_TRUE(Idle(node));

    // The LN330 falls silent while it is polled: its row says why it is not read.
    const QString answered = node->CellText(1, nlc_Status);
    node->DeviceListView()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return node->HartNetwork()->GetPollingStateIsProgress(); }));
    Host.WithModelLocked([&] {
        MoreSims[0]->OnCommand = [](Word, const QByteArray&, TSimHartResult& Result) {
            Result.NoAnswer = true;
            return true;
        };
    });
    ASSERT_TRUE(WaitFor([&] { return node->CellText(1, nlc_Status) != answered; }));
    // The time polling has left, while it runs.
    ASSERT_TRUE(WaitFor([&] { return !node->StatusPanel(3)->text().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(SweepTheList());
    node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(Idle(node));
    Host.WithModelLocked([&] { MoreSims[0]->OnCommand = nullptr; });
    std::cout << "not answering: " << node->CellText(1, nlc_Status).toStdString() << std::endl;
    ASSERT_NO_FATAL_FAILURE(SweepTheList());

    // The LN330 deleted from the list: its row stays, greyed.
    node->SelectRow(1);
    node->Action(QStringLiteral("Action_DeleteDevice"))->trigger();
    ASSERT_EQ(node->RowState(1), nrs_Deleted);
    ASSERT_NO_FATAL_FAILURE(SweepTheList());

    // A silent recording of the TM450; then the port goes: every row says the device cannot be reached, and the
    // recording bar that the recording is held.
    node->SelectRow(0);
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown);
        if (!settings)
            return mrCancel;
        settings->SetRecordModeType(rMode_SilentBackGround);
        settings->SetFilePath(Dir.filePath(QStringLiteral("held.dat")));
        settings->StartClick();
        return mrOk;
    });
    node->DeviceRecordingExecute();
    ASSERT_NE(node->RecordingSettingsForm(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return node->RecordingSettingsForm()->DataBlocksNum() == 1; }));
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    ASSERT_TRUE(WaitFor([&] {
        return node->IsFormDisabledAtModemError() && node->RecordingSettingsForm()->LinkLost()
               && !QApplication::activeModalWidget();
    }));
    ASSERT_NO_FATAL_FAILURE(SweepTheList());
    // The recording ends from its window.
    Dialogs.AnswerModal([](TCustomForm* Shown) {
        if (auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown))
            settings->StopClick();
        return mrCancel;
    });
    node->DeviceRecordingExecute();
    EXPECT_EQ(node->RecordingSettingsForm(), nullptr);

    // The port back under its name with another loop behind it: a TM450 of another id at the first address.
    // "Connect" asks the devices found before, none answers as itself, which is told once, and the rows say so.
    Host.WithModelLocked([&] {
        Line.Detach(Sim.get());
        for (const std::unique_ptr<TSimHartDevice>& more : MoreSims)
            Line.Detach(more.get());
        OtherSims.push_back(CreateSimHartDevice(QStringLiteral("tm450"), 1, 0x000999));
        Line.Attach(OtherSims.back().get());
    });
    Host.Start();
    ASSERT_TRUE(QFile::remove(Port));
    ASSERT_TRUE(QFile::link(Host.PortPath(), Port));
    Dialogs.AnswerMessage(mrOk);
    node->Action(QStringLiteral("Action_Connect"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return node->OtherDevicesOnPort() && !node->PortLossBoxPending() && node->isEnabled(); }));
    EXPECT_EQ(node->LostRowStatus(), lrs_DevicesDoNotAnswer);
    ASSERT_NO_FATAL_FAILURE(SweepTheList());

    // "Connect" asks again, the line silent now, and the user stops the asking: the devices were not asked again.
    Host.SetSilent(true);
    node->Action(QStringLiteral("Action_Connect"))->trigger();
    ASSERT_TRUE(node->ConfirmingDevices());
    node->BatchForm()->CancelGomb()->click();
    ASSERT_TRUE(WaitFor([&] { return !node->ConfirmingDevices() && node->isEnabled(); }));
    Host.SetSilent(false);
    EXPECT_EQ(node->LostRowStatus(), lrs_DevicesNotAskedAgain);
    ASSERT_NO_FATAL_FAILURE(SweepTheList());

    // Every state the program has for a row, and every word of a row in the lost state, was swept; what is not
    // brought about here says why.
    const std::map<Integer, const char*> statesNotSwept{
        {nrs_None, "the state of no row: a row outside the list"},
        {nrs_ZeroIDAccepted, "only a program started with DEVID=0 accepts a device of id 0, and a row of it says what "
                             "one of id 0 not accepted says, with the device's answer"},
    };
    QStringList swept;
    for (Integer state = 0; state < nrs_Count; ++state) {
        if (const auto why = statesNotSwept.find(state); why != statesNotSwept.end()) {
            EXPECT_FALSE(RowStatesSwept.count(state)) << "row state " << state << " is swept now: take it out of the list";
            std::cout << "row state " << state << " not swept: " << why->second << std::endl;
            continue;
        }
        swept << QStringLiteral("state %1").arg(state);
        EXPECT_TRUE(RowStatesSwept.count(state)) << "no row was swept in the state " << state;
    }
    for (Integer status = 0; status < lrs_Count; ++status) {
        swept << QStringLiteral("lost \"%1\"").arg(TNodeListForm::LostRowStatusText(TLostRowStatus(status)));
        EXPECT_TRUE(LostStatusesSwept.count(status))
            << "no row was swept saying \"" << TNodeListForm::LostRowStatusText(TLostRowStatus(status)).toStdString() << "\"";
    }
    std::cout << "row states swept: " << swept.join(QStringLiteral(", ")).toStdString() << std::endl;
}

// A desktop style whose tab bars shorten a tab's caption where the bar is narrower than its tabs ("Sonderbefeh..."),
// as many desktops' styles do; the program's own style never does.
class TElidingTabsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_TabBar_ElideMode)
            return Qt::ElideRight;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// The modem's dialogs, each opened as the user opens it, against a simulated modem on a line of its own: the
// add-network dialog with the modem's port chosen, the modem settings dialog from it, and from it the dialog of the Bluetooth module's PIN code;
// and the dialog that chooses the Bluetooth port of the modem. The modem has a Bluetooth module, so that every
// tab of its dialog shows, and the desktop's style shortens tab captions.
class LanguageSweepModemE2ETest : public LanguageSweepE2ETest
{
protected:
    LanguageSweepModemE2ETest() { ModemSubType = 4; }
    void SetUp() override
    {
        StartModemLine();
        FStyleName = QApplication::style()->name();
        QApplication::setStyle(new TElidingTabsStyle(QStyleFactory::create(FStyleName)));
        LanguageSweepE2ETest::SetUp();
    }
    void TearDown() override
    {
        LanguageSweepE2ETest::TearDown();
        ModemHost.Stop();
        QApplication::setStyle(FStyleName);
    }
    QString FStyleName;

    void ModemDialogs();
};

void LanguageSweepModemE2ETest::ModemDialogs()
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    // The modem's port under the name the port list gives the maker's modem with the longest name, as it names
    // a real one.
    ASSERT_TRUE(WaitFor([&] { return !Window->CommunicationPortsList()->IsRefreshUpdateProgress(); }));
    TCommunicationPortListItem* modemItem =
        Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(ModemPort);
    ASSERT_NE(modemItem, nullptr);
    const QString modemName =
        ModemPort + QStringLiteral(" [Qelmaro MUT-847-4 HART-USB/Bluetooth MODEM With PS & Prog. Intf.]");
    modemItem->SetCaption(modemName);
    Cross.AddOwnNames({ModemPort, modemName, QString(modemName).remove(QLatin1Char('&'))});
    bool swept = false;
    bool shown = false;
    // The add-network dialog with the modem's port chosen: its port box shows the modem's whole name.
    const auto sweepAddNetwork = [&](TAddNetworkForm* AddNetwork) {
        EXPECT_EQ(AddNetwork->ComPortBox()->currentText(), modemName);
        InEveryLanguage([&] { Sweep.SweepPages(AddNetwork); });
    };
    ASSERT_NO_FATAL_FAILURE(OpenModemSettingsDialog([&](TMUT847AdditionalModemSettingsForm* ModemDialog) {
        InEveryLanguage([&] {
            Sweep.SweepPages(ModemDialog);
            Dialogs.AnswerModal([&](TCustomForm* Pin) {
                Sweep.SweepPages(Pin);
                return mrCancel;
            });
            ModemDialog->SetBluetoothModulPINCodeGomb()->click();
            EXPECT_TRUE(WaitFor([&] { return !ModemDialog->ComPortMUT847()->IsDeviceBusy(); }));
        });
        // The modem falls silent: a reset ends in an error, which the dialog shows in its status row (which
        // follows the switches) and in a message, in the language of its moment.
        ModemHost.WithModelLocked([&] { Modem.SetSilent(true); });
        const auto failedReset = [&] {
            const qsizetype messages = Dialogs.MessageTexts().size();
            Dialogs.AnswerMessage(mrOk);
            ModemDialog->SendResetCmdGomb()->click();
            EXPECT_TRUE(WaitFor([&] { return Dialogs.MessageTexts().size() > messages; }));
            EXPECT_TRUE(WaitFor([&] { return !ModemDialog->ComPortMUT847()->IsDeviceBusy(); }));
            for (const QString& message : Dialogs.MessageTexts().mid(messages))
                Sweep.Check(message, QStringLiteral("message"));
        };
        failedReset();
        InEveryLanguage([&] {
            Sweep.SweepPages(ModemDialog);
            if (Sweep.Language() != QLatin1String("en"))
                failedReset();
        });
        ModemHost.WithModelLocked([&] { Modem.SetSilent(false); });
        swept = true;
        ModemDialog->CancelGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return ModemDialog->ModalResult() != mrNone; }));
        return mrNone;
    }, shown, sweepAddNetwork));
    EXPECT_TRUE(shown && swept);

    TOwnedPtr<TMUT847SelectedBTPortForm> ports = CreateOwned<TMUT847SelectedBTPortForm>(nullptr);
    ports->SetComPortItemsList({QStringLiteral("rfcomm0"), QStringLiteral("rfcomm1")});
    ports->SetComPortItemsHintsList({QStringLiteral("MUT847-BT"), QStringLiteral("MUT847-BT")});
    ports->SetSelectedComPort(QStringLiteral("rfcomm0"));
    ports->Show();
    ASSERT_NO_FATAL_FAILURE(InEveryLanguage([&] { Sweep.SweepPages(ports.get()); }));
}

TEST_F(LanguageSweepModemE2ETest, ModemDialogs)
{
    ModemDialogs();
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

class LanguageSweepOfAFamily : public LanguageSweepE2ETest
{
protected:
    void UseFamily(const TFamily& Family)
    {
        DeviceKind = QString::fromLatin1(Family.Name);
        DeviceId = Family.DeviceId;
    }
    // The device holds values outside their limits, which the parameter list's rows tell.
    bool OutsideLimits = false;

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
        // The parameter list stands in the Advanced view, whose showing puts its rows together anew (their
        // statuses cleared): it is read there, and read again at the end of each language's round, which ends in
        // the view it began with, so that each switch of the language meets the statuses of a read.
        const bool rowsRead = OutsideLimits || !Planted.isEmpty();
        if (rowsRead && profile && profile->BasicAdvancedMode() && profile->ProfileModeOn()) {
            profile->ProfileModeSwitchButton()->click();
            ASSERT_TRUE(Idle());
        }
        if (OutsideLimits)
            ASSERT_NO_FATAL_FAILURE(BringRowsOutsideTheirLimits(window, Idle));
        else if (rowsRead)
            ASSERT_NO_FATAL_FAILURE(ReadTheParameterList(window, Idle));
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
            if (rowsRead)
                ASSERT_NO_FATAL_FAILURE(ReadTheParameterList(window, Idle));
        });
        for (const QPointer<QWidget>& diagram : diagrams)
            if (diagram)
                diagram->close();
    }

    // The parameters of the list that keep limits given values beyond them in the device, and read into the list
    // through its "Get" as the user reads them: their rows say so in their status.
    void BringRowsOutsideTheirLimits(THARTGenericPrgWForm* Window, const std::function<bool()>& Idle)
    {
        auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Window);
        ASSERT_NE(maker, nullptr);
        TParameters_Frame* frame = maker->Parameters_Frm();
        ASSERT_TRUE(frame && frame->ParameterHolder());
        auto* qel = dynamic_cast<TSimQelDevice*>(Sim.get());
        ASSERT_NE(qel, nullptr) << DeviceKind.toStdString() << " keeps no limits of its parameters";
        TParameterItems* items = frame->ParameterHolder()->Parameters();
        QStringList given;
        Host.WithModelLocked([&] {
            for (int i = 0; i < items->Count(); ++i) {
                const TParameterItem* item = items->GetItem(i);
                const int number = item->ParameterNumberID();
                TSimQelParameter* parameter = number >= 0 && number < 256 ? qel->Parameter(Byte(number)) : nullptr;
                if (!item->Used() || !item->MaxValueCheck() || item->ValueType() == t_pvalue_string || !parameter
                    || parameter->ReadOnly)
                    continue;
                double value = double(item->MaxValue()) + std::max(1.0, std::abs(double(item->MaxValue())) * 0.5);
                if (parameter->Attribute == 17)
                    value = std::round(value);
                parameter->Value = value;
                given << QStringLiteral("P%1 = %2").arg(number).arg(value);
            }
        });
        std::cout << "[outside limits] " << DeviceKind.toStdString() << ": " << given.join(", ").toStdString()
                  << std::endl;
        ASSERT_FALSE(given.isEmpty()) << "the list keeps no limits";
        ASSERT_NO_FATAL_FAILURE(ReadTheParameterList(Window, Idle));
        QStringList said;
        for (int i = 0; i < frame->RowCount(); ++i)
            if (frame->Row(i)->text(3).contains(QLatin1String("outside the parameter's limits")))
                said << frame->Row(i)->text(0) + QStringLiteral(": ") + frame->Row(i)->text(3);
        std::cout << "[outside limits] rows: " << said.join(QLatin1Char('\n')).toStdString() << std::endl;
        EXPECT_FALSE(said.isEmpty()) << "no row of the parameter list says a value is outside its limits";
    }
    // Every row of the parameter list read through its "Get", as the user reads them, and the planted texts
    // planted again.
    void ReadTheParameterList(THARTGenericPrgWForm* Window, const std::function<bool()>& Idle)
    {
        auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Window);
        ASSERT_NE(maker, nullptr);
        TParameters_Frame* frame = maker->Parameters_Frm();
        ASSERT_NE(frame, nullptr);
        frame->SelectAll1Click();
        frame->ParametersGetButtonClick();
        ASSERT_TRUE(Idle());
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(PlantInTheParameterList(Window));
    }
    // Each planted text stands as the status of a row of the parameter list of its own, as a status set without
    // a translation would.
    void PlantInTheParameterList(THARTGenericPrgWForm* Window)
    {
        if (Planted.isEmpty())
            return;
        auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Window);
        ASSERT_NE(maker, nullptr);
        TParameters_Frame* frame = maker->Parameters_Frm();
        ASSERT_NE(frame, nullptr);
        ASSERT_GE(frame->RowCount(), Planted.size());
        for (qsizetype i = 0; i < Planted.size(); ++i) {
            const int number = frame->Row(int(i))->data(0, TParameters_Frame::rrParamNum).toString().toInt();
            frame->UpdateParameterItemATError(Byte(number), Planted[i]);
            ASSERT_EQ(frame->Row(int(i))->text(3), Planted[i]);
        }
    }

    // The window of the device detected on the main window's network.
    void ProgrammingWindow()
    {
        ASSERT_NO_FATAL_FAILURE(StartWindow());
        ShowMainWindow();
        TNodeListForm* node = DetectTheDevice();
        ASSERT_NE(node, nullptr);
        WithProgrammingWindow(node,
                              [&](TCustomForm* Form) { SweepProgrammingWindow(Form, [&] { return Idle(node); }); });
    }

    // The generic programming window of a device of another maker. The program lists no such device, so the
    // window is opened as its device object opens it, on a network of the test's own on the simulator's line,
    // while the main window's Language menu switches the language.
    void GenericProgrammingWindow()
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
};

class LanguageSweepFamilyE2ETest : public LanguageSweepOfAFamily, public ::testing::WithParamInterface<TFamily>
{
protected:
    LanguageSweepFamilyE2ETest() { UseFamily(GetParam()); }
};

TEST_P(LanguageSweepFamilyE2ETest, ProgrammingWindow)
{
    ProgrammingWindow();
}

// The same with the device's values outside their limits: every row of the parameter list that says so is read in
// every language, and each read fills the pages' drop-down lists anew (the LN330's measurement mode, its
// calculation system) in the language chosen.
TEST_P(LanguageSweepFamilyE2ETest, ProgrammingWindowWithValuesOutsideTheirLimits)
{
    if (!dynamic_cast<TSimQelDevice*>(Sim.get()))
        GTEST_SKIP() << GetParam().Name << " keeps no limits of its parameters";
    OutsideLimits = true;
    ProgrammingWindow();
}

// A status set without a translation, in a row of the parameter list: the English text of a status put together
// by hand, and a text no translation knows. The sweep finds both, in the rows of values outside their limits.
class LanguageSweepPlantedE2ETest : public LanguageSweepOfAFamily
{
protected:
    LanguageSweepPlantedE2ETest() { UseFamily({"ln330", 0x0331}); }
};

TEST_F(LanguageSweepPlantedE2ETest, AStatusLeftUntranslatedInTheParameterListIsFound)
{
    OutsideLimits = true;
    Planted = {QStringLiteral("The device holds 97.500, outside the parameter's limits!"),
               QStringLiteral("Value held beyond its limits")};
    ProgrammingWindow();
}


// A family's window at the size it opens with and at its least size, its parameter list in the Advanced view read through its "Get",
// and rows the device refused with its reason ("Not written!", "PARAMETER TOO LARGE!") as a refused Send marks
// them: every status and every caption of the list reads whole in every language, the list scrolling sideways
// where its width does not hold them.
class LanguageSweepDefaultSizeE2ETest : public LanguageSweepOfAFamily, public ::testing::WithParamInterface<TFamily>
{
protected:
    LanguageSweepDefaultSizeE2ETest() { UseFamily(GetParam()); }
};

TEST_P(LanguageSweepDefaultSizeE2ETest, ReadAndRefusedRowsOfTheParameterListReadWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ShowMainWindow();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    // Numbers as long as the device's limits let them be, read when the window opens.
    if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim.get()))
        Host.WithModelLocked([&] {
            for (Byte number : {Byte(11), Byte(26)})
                if (TSimQelParameter* parameter = qel->Parameter(number); parameter && !parameter->ReadOnly)
                    qel->SetParameterValue(number, parameter->Maximum);
        });
    WithProgrammingWindow(node, [&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        ASSERT_NE(window, nullptr);
        const auto idle = [&] { return Idle(node); };
        ASSERT_TRUE(idle());
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(window);
        if (profile && profile->BasicAdvancedMode() && profile->ProfileModeOn()) {
            profile->ProfileModeSwitchButton()->click();
            ASSERT_TRUE(idle());
        }
        TParameters_Frame* frame = window->Parameters_Frm();
        ASSERT_NE(frame, nullptr);
        std::cout << "[default size] " << DeviceKind.toStdString() << ": " << window->width() << " x "
                  << window->height() << std::endl;
        // The list as the window opened it, with the values its first read brought: every number reads whole, also
        // once the list takes a larger font than the one it was filled under (a desktop theme's font for lists).
        Sweep.SweepPages(window, [&] { EXPECT_TRUE(idle()); });
        QTreeWidget* list = frame->ParameterListView();
        const QFont listFont = list->font();
        QFont larger = listFont;
        larger.setPointSizeF(listFont.pointSizeF() * 1.4);
        list->setFont(larger);
        QApplication::processEvents();
        Sweep.SweepPages(window, [&] { EXPECT_TRUE(idle()); });
        list->setFont(listFont);
        QApplication::processEvents();
        InEveryLanguage([&] {
            ASSERT_NO_FATAL_FAILURE(ReadTheParameterList(window, idle));
            ASSERT_GE(frame->RowCount(), 4);
            const QString refusals[] = {QCoreApplication::translate("ParametersNotWritten", "Not written!"),
                                        QCoreApplication::translate("THART_Generic", "PARAMETER TOO LARGE!")};
            for (int i = 0; i < 2; ++i) {
                const int number = frame->Row(i)->data(0, TParameters_Frame::rrParamNum).toString().toInt();
                frame->UpdateParameterItemATError(Byte(number), refusals[i]);
            }
            QApplication::processEvents();
            Sweep.SweepPages(window, [&] { EXPECT_TRUE(idle()); });
            // And as narrow and low as the window goes in this language.
            const QSize opened = window->size();
            window->resize(window->minimumSizeHint());
            QApplication::processEvents();
            Sweep.SweepPages(window, [&] { EXPECT_TRUE(idle()); });
            window->resize(opened);
        });
    });
}

// The generic programming window of a HART 5 and of a HART 7 device of another maker.
class LanguageSweepGenericE2ETest : public LanguageSweepFamilyE2ETest
{
};

TEST_P(LanguageSweepGenericE2ETest, ProgrammingWindow)
{
    GenericProgrammingWindow();
}

const TFamily Families[] = {{"ln330", 0x0331}, {"lp330", 0x0332}, {"y310", 0x0310}, {"tm450", 0x0451},
                            {"y320", 0x0320},  {"yk320", 0x0321}, {"hart5", 0xA001}, {"hart7", 0xA002}};

INSTANTIATE_TEST_SUITE_P(Families, LanguageSweepFamilyE2ETest, ::testing::ValuesIn(Families, Families + 6),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });
// The TM450's window keeps its parameters in pages of its own, with no such list.
INSTANTIATE_TEST_SUITE_P(Families, LanguageSweepDefaultSizeE2ETest,
                         ::testing::Values(Families[0], Families[1], Families[2], Families[4], Families[5]),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Families, LanguageSweepGenericE2ETest, ::testing::Values(Families[6], Families[7]),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

// Every window and dialog at its first showing, on a display with a real window manager: the program starts in
// the language the user chose at an earlier start (and in English), and each window and each page of its tabs
// is swept once as it first shows, before any switch of the language could lay it out again. The same windows
// as above, opened the same way.
const char* const StartLanguages[] = {"de", "hu", "en"};

std::string LanguageName(const ::testing::TestParamInfo<const char*>& Info)
{
    return Info.param;
}

template <class Base>
class AtFirstShowing : public Base, public ::testing::WithParamInterface<const char*>
{
protected:
    AtFirstShowing() { this->FirstShowing = QString::fromLatin1(GetParam()); }
};

using LanguageFirstShowingX11E2ETest = AtFirstShowing<LanguageSweepE2ETest>;
using LanguageFirstShowingDevicesX11E2ETest = AtFirstShowing<LanguageSweepDevicesE2ETest>;
using LanguageFirstShowingModemX11E2ETest = AtFirstShowing<LanguageSweepModemE2ETest>;

TEST_P(LanguageFirstShowingX11E2ETest, MainWindowAndItsDialogs)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    MainWindowAndItsDialogs();
}

TEST_P(LanguageFirstShowingDevicesX11E2ETest, DeviceWindows)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    DeviceWindows();
}

TEST_P(LanguageFirstShowingDevicesX11E2ETest, Viewers)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    Viewers();
}

TEST_P(LanguageFirstShowingModemX11E2ETest, ModemDialogs)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    ModemDialogs();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFirstShowingX11E2ETest, ::testing::ValuesIn(StartLanguages), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, LanguageFirstShowingDevicesX11E2ETest, ::testing::ValuesIn(StartLanguages),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, LanguageFirstShowingModemX11E2ETest, ::testing::ValuesIn(StartLanguages),
                         LanguageName);

class LanguageFirstShowingFamilyX11E2ETest : public LanguageSweepOfAFamily,
                                             public ::testing::WithParamInterface<std::tuple<TFamily, const char*>>
{
protected:
    LanguageFirstShowingFamilyX11E2ETest()
    {
        UseFamily(std::get<0>(GetParam()));
        FirstShowing = QString::fromLatin1(std::get<1>(GetParam()));
    }
};

TEST_P(LanguageFirstShowingFamilyX11E2ETest, ProgrammingWindow)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    if (DeviceId > 0xA000)
        GenericProgrammingWindow();
    else
        ProgrammingWindow();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFirstShowingFamilyX11E2ETest,
                         ::testing::Combine(::testing::ValuesIn(Families), ::testing::ValuesIn(StartLanguages)),
                         [](const ::testing::TestParamInfo<std::tuple<TFamily, const char*>>& Info) {
                             return std::string(std::get<0>(Info.param).Name) + "_" + std::get<1>(Info.param);
                         });

} // namespace LanguageSweepE2ETestFile
