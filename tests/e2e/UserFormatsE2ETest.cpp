// What the windows say, in the user's own formats and units, against a simulated Y320 and TM450 on a
// pseudo-terminal, once for each of three users: one of the C locale, a German and a Hungarian one. Each run
// takes its locale the way the program takes the system's at start, whatever locale the test was started in.
// The road: the main window detects both devices (the device list with their dates and time stamps); the
// Y320's programming window shows its identification page and reads its echoes (the echo list, the echo
// diagram) and saves them to an echo data file; the echo data file viewer opens that file; the TM450's
// settings are saved to a parameter file from the device list and opened in the parameter file viewer; both
// devices are polled (their measuring windows). Every number and date each window shows, in its labels,
// fields, lists and charts, is written as the user writes numbers and dates; every value of the viewers has
// the unit it is in, and the echo data file viewer tells one value of a parameter in its list and its diagram.
#include "controls/EInfoParamListView.h"
#include "drivers/DevGeneric.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ThresholdMapItems.h"
#include "echo/ui/ListMapViewerForms.h"
#include "hart/HARTTypes.h"
#include "hart/HARTProtocolTypes.h"
#include "platform/DateUtils.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "platform/UserLocale.h"
#include "platform/ui/Charts.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/ParameterList_frameU.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "MainWindowE2ESupport.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "support/QStringPrinter.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "trends/ui/GenericDeviceWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace UserFormatsE2ETestFile {

namespace {

constexpr Byte Y320Address = 1;
constexpr Byte TM450Address = 2;

// The road through the program for a user of one locale, with a Y320 and a TM450 on the simulated line.
class TUserRoad : public ::testing::Test
{
protected:
    explicit TUserRoad(const QString& aLocale) : FUserLocale(QLocale(aLocale)), FLocaleName(aLocale) {}

    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterGenericDeviceWindows();
        RegisterGenericDevicePrgWindow();
        RegisterGenericDeviceStatusWindow();
        RegisterQelGenericDeviceWindows();
        RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
        Sims.push_back(CreateSimHartDevice(QStringLiteral("y320"), Y320Address, 0x000320));
        Sims.push_back(CreateSimHartDevice(QStringLiteral("tm450"), TM450Address, 0x000450));
        for (const auto& sim : Sims)
            Line.Attach(sim.get());
    }

    void TearDown() override
    {
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    TSimTM450Device* TM450Sim() const { return static_cast<TSimTM450Device*>(Sims[1].get()); }

    // The main window with only the simulator's port, its network added on it and both devices detected,
    // their tags, descriptors and dates read.
    void StartAndDetect()
    {
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.PortPath();
        TMainFormStartOptions options;
        options.SettingsFileName = Dir.filePath(QStringLiteral("settings.ini"));
        options.ShowSplash = false;
        options.TranslationsFolder = Dir.filePath(QStringLiteral("none"));
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Port);
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
        defaults->SetSDStartAddress(Y320Address);
        defaults->SetSDEndAddress(TM450Address);
        defaults->SetMaxRetryCount(0);
        defaults->SetOnlyFirstDetect(false);
        defaults->SetCycleTime(300);
        defaults->SetGapTime(20);
        defaults->SetChangedSettings(false);
        Window->show();
        AnswerAddNetworkWithPort(Dialogs, Window.get(), Port,
                                 [this](const std::function<bool()>& Condition) { return WaitFor(Condition); });
        ASSERT_TRUE(Window->AddNetwork());
        Node()->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
        A("Action_DeviceDetecting")->trigger();
        ASSERT_TRUE(WaitFor([&] { return Node()->RowCount() == 2 && Idle(); }));
        ASSERT_TRUE(WaitFor([&] { return !Node()->CellText(1, nlc_Date).isEmpty() && Idle(); }));
    }

    TNodeListForm* Node() const { return Window->GetNodeItem(0)->FNodeForm; }
    THARTNetwork* Net() const { return Node()->HartNetwork(); }
    TDev_HartGeneric* Device(int aIndex) const { return dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(aIndex)); }
    QAction* A(const char* aName) const { return Node()->Action(QString::fromLatin1(aName)); }
    bool Idle() const
    {
        return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
               && Net()->ComEngine()->ComState() == cst_IDLE && Node()->isEnabled();
    }
    bool WaitIdle() { return WaitFor([this] { return Idle(); }); }

    // Brings the page that holds aControl to the front of every page stack above it.
    static void ShowPageOf(QWidget* aControl)
    {
        for (QWidget* page = aControl; page && page->parentWidget(); page = page->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(page);
                else
                    stack->setCurrentWidget(page);
            }
    }

    // The Y320's programming window from the device list: Within runs on it, shown and idle.
    void WithY320Window(const std::function<void(TQelY320FamilyPrgWForm*)>& Within)
    {
        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            window->resize(1100, 760);
            EXPECT_TRUE(WaitIdle());
            Within(window);
            return mrOk;
        });
        Node()->SelectRow(0);
        ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
        A("Action_DeviceSettings")->trigger();
        ASSERT_TRUE(WaitIdle());
    }

    // The echoes the window's echo page reads, saved from the page to aFile.
    void ReadAndSaveEchoes(TQelY320FamilyPrgWForm* aWindow, const QString& aFile)
    {
        TY320EchoListMapFrame* echo = aWindow->EchoListMapFrm();
        ShowPageOf(echo);
        echo->GetGomb()->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitFor([&] { return echo->EchoInfoStorageHolder()->EchoList()->Count() > 0; }));
        Dialogs.AnswerFile(aFile, 1);
        Dialogs.AnswerMessage(mrOk);
        echo->SaveToFileGomb()->click();
        EXPECT_TRUE(QFile::exists(aFile));
    }

    // The echo data file viewer with aFile opened through its "Load from file...".
    TOwnedPtr<TListMapViewerForm> EchoFileViewer(const QString& aFile)
    {
        TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
        viewer->resize(1100, 700);
        viewer->show();
        Dialogs.AnswerFile(aFile, 1);
        Dialogs.AnswerMessage(mrOk);
        viewer->Action_LoadFromFile()->trigger();
        viewer->EchoListMapChart()->Replot();
        return viewer;
    }

    // The TM450's settings saved from the device list ("Save Settings to file...").
    QString SaveTM450Settings()
    {
        const QString file = Dir.filePath(QStringLiteral("tm450.par"));
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        Node()->SelectRow(1);
        EXPECT_TRUE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
        A("Action_SaveDeviceSettingsToFile")->trigger();
        EXPECT_TRUE(WaitFor([&] { return Dialogs.PendingAnswers() == 0 && Idle(); }));
        EXPECT_TRUE(QFile::exists(file));
        return file;
    }

    // The parameter file viewer with aFile.
    TOwnedPtr<TDeviceParameterEditorViewerForm> ParameterFileViewer(const QString& aFile)
    {
        TOwnedPtr<TDeviceParameterEditorViewerForm> viewer = CreateOwned<TDeviceParameterEditorViewerForm>(nullptr);
        viewer->resize(1000, 760);
        viewer->show();
        EXPECT_EQ(viewer->LoadFromFile(false, aFile), 1);
        return viewer;
    }

    // What aWindow shows; each number and date in it must be written as the user writes them.
    QStringList ExpectUserFormats(QWidget* aWindow, const char* aWhat, const QStringList& aNotNumbers = {})
    {
        QApplication::processEvents();
        const QStringList texts = ShownTexts(aWindow);
        EXPECT_FALSE(texts.isEmpty()) << aWhat;
        const QStringList faults = FormatFaults(texts, UserFormatSettings(), aNotNumbers);
        EXPECT_TRUE(faults.isEmpty()) << aWhat << " for a user of " << FLocaleName.toStdString() << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            aWindow->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(aWhat), FLocaleName)));
        return texts;
    }

    // Set first: every window of the road is made for this user.
    TScopedUserLocale FUserLocale;
    QString FLocaleName;
    QTemporaryDir Dir;
    std::vector<std::unique_ptr<TSimHartDevice>> Sims;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

// The row of the parameter list that shows parameter aNumber.
QTreeWidgetItem* ParameterRow(TParameterList_Frame* aList, int aNumber)
{
    for (int i = 0; i < aList->RowCount(); ++i)
        if (aList->Row(i)->data(0, TParameterList_Frame::rrParamNum).toString() == QString::number(aNumber))
            return aList->Row(i);
    return nullptr;
}

// The row of the info parameter list that shows aItem.
TListRow InfoRow(TEchoInfoParamListView* aList, const TEchoMapInfoParamItem* aItem)
{
    for (int r = 0; r < aList->ItemsCount(); ++r) {
        const TListRow row = aList->FetchRow(r);
        if (row.Data == aItem)
            return row;
    }
    return {};
}

class UserFormatsE2ETest : public TUserRoad, public ::testing::WithParamInterface<const char*>
{
protected:
    UserFormatsE2ETest() : TUserRoad(QString::fromLatin1(GetParam())) {}
};

// A German user: a decimal comma, so that a number written with a point stands out.
class ViewersE2ETest : public TUserRoad
{
protected:
    ViewersE2ETest() : TUserRoad(QStringLiteral("de_DE")) {}
};

} // namespace

TEST_P(UserFormatsE2ETest, EveryWindowShowsTheUsersNumbersAndDates)
{
    ASSERT_NO_FATAL_FAILURE(StartAndDetect());
    ASSERT_FALSE(HasFatalFailure());

    // The device list: the devices' dates and the time stamps of their last answers.
    const QStringList nodeTexts = ExpectUserFormats(Node(), "device-list");
    EXPECT_TRUE(nodeTexts.contains(DateToStr(EncodeDate(2024, 9, 1)))) << nodeTexts.join(" | ").toStdString();

    // The Y320's programming window: its identification page, its echo page after a read, its echo diagram.
    const QString echoFile = Dir.filePath(QStringLiteral("echo.dat"));
    WithY320Window([&](TQelY320FamilyPrgWForm* window) {
        ShowPageOf(window->DeviceIdentificationTabSheet());
        ExpectUserFormats(window, "y320-identification");
        ReadAndSaveEchoes(window, echoFile);
        ExpectUserFormats(window, "y320-echo-list");
        TY320EchoListMapFrame* echo = window->EchoListMapFrm();
        echo->ShowDiagramGomb()->click();
        TBaseListMapWForm* diagram = echo->EchoListMapDiagramForm();
        ASSERT_NE(diagram, nullptr);
        diagram->resize(1100, 700);
        diagram->EchoListMapChart()->Replot();
        const TEchoMapInfoParamItem* max = echo->EchoInfoStorageHolder()->EchoMapParamInfos()->GetByIndex(0);
        const QStringList texts = ExpectUserFormats(diagram, "y320-echo-diagram");
        EXPECT_TRUE(texts.contains(Format(QStringLiteral("Zero-level Distance (P%0.2d=%0.3f%s)"),
                                          {max->ItemNumberID(), max->Value(), max->ValueUnit()})))
            << texts.join(" | ").toStdString();
        diagram->close();
    });
    ASSERT_TRUE(QFile::exists(echoFile));

    // The echo data file viewer with that file, and the parameter file viewer with the TM450's settings.
    ExpectUserFormats(EchoFileViewer(echoFile).get(), "echo-data-file-viewer");
    ExpectUserFormats(ParameterFileViewer(SaveTM450Settings()).get(), "parameter-file-viewer");

    // Both devices polled: their measuring windows, once two rounds of answers filled their fields.
    for (int row : {0, 1})
        Window->NetworkListForm()->FindDevice(0, row)->tv_item_id->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] {
        auto* y320 = dynamic_cast<QWidget*>(Device(0)->DeviceMeasWin());
        auto* tm450 = dynamic_cast<QWidget*>(Device(1)->DeviceMeasWin());
        return Net()->GetPollingStateIsProgress() && y320 && y320->isVisible() && tm450 && tm450->isVisible();
    }));
    const auto asked = [this](int aSim, Word aCommand) {
        std::vector<Word> commands;
        Host.WithModelLocked([&] { commands = Sims[size_t(aSim)]->CommandLog(); });
        return std::count(commands.begin(), commands.end(), aCommand);
    };
    Host.WithModelLocked([&] {
        for (const auto& sim : Sims)
            sim->ClearCommandLog();
    });
    ASSERT_TRUE(WaitFor([&] { return asked(0, 141) >= 2 && asked(1, 3) >= 2; }));
    ExpectUserFormats(dynamic_cast<QWidget*>(Device(0)->DeviceMeasWin()), "y320-measuring-window");
    ExpectUserFormats(dynamic_cast<QWidget*>(Device(1)->DeviceMeasWin()), "tm450-measuring-window");
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Net()->GetPollingStateIsProgress() && Idle(); }));
}

INSTANTIATE_TEST_SUITE_P(Users, UserFormatsE2ETest, ::testing::Values("C", "de_DE", "hu_HU"),
                         [](const ::testing::TestParamInfo<const char*>& aInfo) { return std::string(aInfo.param); });

// A TM450 that measures in feet and puts a volume on its current output: in the parameter file viewer every
// length of its settings file is in feet and the values assigned to 4 mA and 20 mA are volumes.
TEST_F(ViewersE2ETest, TheParameterFileViewerShowsEachValueInItsUnit)
{
    TM450Sim()->SetLengthUnit(44);      // ft
    TM450Sim()->SetSetting(11, 3);      // the current output carries the volume
    TM450Sim()->SetVolumeUnit(40);      // in US gallons
    ASSERT_NO_FATAL_FAILURE(StartAndDetect());
    ASSERT_FALSE(HasFatalFailure());
    const QString parFile = SaveTM450Settings();
    TOwnedPtr<TDeviceParameterEditorViewerForm> viewer = ParameterFileViewer(parFile);
    TParameterList_Frame* list = viewer->ParameterListFrame();
    const struct
    {
        int Number;
        const char* Unit;
    } units[] = {{5, "ft"}, {6, "ft"}, {7, "ft"}, {8, "ft"}, {10, "ft"}, {16, "gal"}, {17, "gal"}};
    // The input distance no read brings is not in the file (a value never read is never saved): its row has no
    // value to give a unit.
    for (const auto& [number, unit] : units) {
        QTreeWidgetItem* row = ParameterRow(list, number);
        ASSERT_NE(row, nullptr) << number;
        EXPECT_EQ(row->text(2), QString::fromLatin1(unit)) << row->text(0).toStdString();
    }
    // The threshold distance the device keeps in millimetres (3655 mm), as the file has it: in feet.
    EXPECT_TRUE(ParameterRow(list, 10)->text(1).startsWith(Format(QStringLiteral("%0.2f"), {11.99})))
        << ParameterRow(list, 10)->text(1).toStdString();
    ExpectUserFormats(viewer.get(), "parameter-file-viewer-ft");
}

// The Y320's echoes saved from its programming window: the echo data file viewer's list of info parameters
// gives each parameter the value its diagram's marker names, in the unit the device gave it.
TEST_F(ViewersE2ETest, TheEchoDataFileViewerTellsOneValueAndOneUnit)
{
    ASSERT_NO_FATAL_FAILURE(StartAndDetect());
    ASSERT_FALSE(HasFatalFailure());
    const QString echoFile = Dir.filePath(QStringLiteral("echo.dat"));
    ASSERT_NO_FATAL_FAILURE(WithY320Window([&](TQelY320FamilyPrgWForm* window) { ReadAndSaveEchoes(window, echoFile); }));
    TOwnedPtr<TListMapViewerForm> viewer = EchoFileViewer(echoFile);
    const QStringList texts = ExpectUserFormats(viewer.get(), "echo-data-file-viewer-values");
    TEchoInfoParamListView* list = viewer->EchoInfoParamLV();
    const int valueColumn = list->FindColumnByTag(TCustomBaseEchoInfoParamListView::colValue);
    const int unitColumn = list->FindColumnByTag(TCustomBaseEchoInfoParamListView::colUnit);
    TEchoMapInfoParameters* infos = viewer->EchoInfoStorageHolder()->EchoMapParamInfos();
    for (int position : {0, 1}) {
        const TEchoMapInfoParamItem* item = infos->GetByIndex(position);
        ASSERT_NE(item, nullptr);
        const TListRow row = InfoRow(list, item);
        ASSERT_TRUE(row.Filled) << item->ItemNumberID();
        const QString value = Format(QStringLiteral("%0.3f"), {item->Value()});
        EXPECT_EQ(row.Text(valueColumn), value) << item->ItemNumberID();
        EXPECT_EQ(row.Text(unitColumn), item->ValueUnit()) << item->ItemNumberID();
        const QString marker = Format(QStringLiteral("P%0.2d=%s%s"), {item->ItemNumberID(), value, item->ValueUnit()});
        EXPECT_EQ(texts.filter(marker).size(), 1) << marker.toStdString() << " in " << texts.join(" | ").toStdString();
    }
    // The totalisers the device keeps as its parameters 77 and 78 are named as such beside their unit, the one its
    // TOT units setting names (m3).
    const struct
    {
        int Number;
        const char* Caption;
    } totalisers[] = {{77, "TOT1"}, {78, "TOT2"}};
    for (const auto& [number, caption] : totalisers) {
        const TEchoMapInfoParamItem* item = infos->EchoMapInfoParameters()->FindItemByParamNumberID(number);
        ASSERT_NE(item, nullptr) << number;
        const TListRow row = InfoRow(list, item);
        EXPECT_EQ(row.Text(0), QStringLiteral("P%1 - %2").arg(number).arg(QLatin1String(caption)));
        EXPECT_EQ(row.Text(unitColumn), "cum") << number;
    }
}

// A Y320's echoes, read and saved through its programming window, opened in the echo data file viewer: every
// row of the viewer's side table, taken from the viewer itself, shows the value that was saved, under a name a
// user can read, in its unit, whole; a row without a value shows "-". The device's parameters read as the
// simulated device holds them, and the threshold points' A/D values as the file's threshold curve holds them.
TEST_F(ViewersE2ETest, TheEchoDataFileViewerShowsEveryRowOfItsFile)
{
    ASSERT_NO_FATAL_FAILURE(StartAndDetect());
    ASSERT_FALSE(HasFatalFailure());
    const QString echoFile = Dir.filePath(QStringLiteral("echo.dat"));
    struct TSaved
    {
        double Value = 0;
        QString Unit;
        bool Valid = false;
    };
    std::map<Integer, TSaved> saved;
    WithY320Window([&](TQelY320FamilyPrgWForm* window) {
        ReadAndSaveEchoes(window, echoFile);
        TEchoMapInfoParamItems* items = window->EchoListMapFrm()->EchoInfoStorageHolder()->EchoInfoParameters();
        for (int i = 0; i < items->Count(); ++i) {
            // A parameter switched off for the device takes no part: it has no row.
            const TEchoMapInfoParamItem* item = items->GetItem(i);
            if (item->UsedOn())
                saved[item->ItemNumberID()] = {item->Value(), item->ValueUnit(), item->ValueValid()};
        }
    });
    ASSERT_FALSE(saved.empty());
    const auto device = [this](Byte aNumber) {
        std::pair<double, Byte> value;
        Host.WithModelLocked([&] {
            auto* sim = static_cast<TSimQelDevice*>(Sims[0].get());
            value = {sim->ParameterValue(aNumber), sim->Parameter(aNumber)->Unit};
        });
        return value;
    };
    const double loopCurrent = [this] {
        double current = 0;
        Host.WithModelLocked([&] { current = Sims[0]->LoopCurrent(); });
        return current;
    }();

    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    viewer->resize(1100, 700);
    viewer->show();
    TEchoInfoParamListView* list = viewer->EchoInfoParamLV();
    // Each row's name by its parameter number.
    const auto names = [list] {
        std::map<Integer, QString> out;
        for (int r = 0; r < list->ItemsCount(); ++r) {
            const TListRow row = list->FetchRow(r);
            const QString caption = row.Caption;
            out[static_cast<const TEchoMapInfoParamItem*>(row.Data)->ItemNumberID()] =
                caption.mid(caption.indexOf(QStringLiteral(" - ")) + 3);
        }
        return out;
    };
    const std::map<Integer, QString> before = names();
    Dialogs.AnswerFile(echoFile, 1);
    Dialogs.AnswerMessage(mrOk);
    viewer->Action_LoadFromFile()->trigger();
    QApplication::processEvents();
    // What the list draws, each part brought into view as a user scrolls to it (the test's screen is narrow).
    QSet<QString> shown;
    std::vector<int> rowsToScroll;
    for (int r = 0; r < list->ItemsCount(); r += 5)
        rowsToScroll.push_back(r);
    if (list->ItemsCount() > 0)
        rowsToScroll.push_back(list->ItemsCount() - 1);
    for (int r : rowsToScroll)
        for (int column = 0; column < list->ColumnCount(); ++column) {
            list->scrollTo(list->model()->index(r, column));
            for (const QString& text : ShownTexts(list))
                shown.insert(text);
        }
    const int valueColumn = list->FindColumnByTag(TCustomBaseEchoInfoParamListView::colValue);
    const int unitColumn = list->FindColumnByTag(TCustomBaseEchoInfoParamListView::colUnit);
    ASSERT_EQ(list->ItemsCount(), int(saved.size()));
    std::map<Integer, double> rowValues;
    for (int r = 0; r < list->ItemsCount(); ++r) {
        const TListRow row = list->FetchRow(r);
        ASSERT_TRUE(row.Filled) << r;
        const auto* item = static_cast<const TEchoMapInfoParamItem*>(row.Data);
        const Integer number = item->ItemNumberID();
        SCOPED_TRACE(row.Caption.toStdString());
        ASSERT_TRUE(saved.count(number));
        const TSaved& was = saved[number];
        // A name a user reads: never empty, never the device documentation's internal one.
        const QString prefix = Format(QStringLiteral("P%0.2d - "), {number});
        ASSERT_TRUE(row.Caption.startsWith(prefix));
        const QString name = row.Caption.mid(prefix.size());
        EXPECT_FALSE(name.trimmed().isEmpty());
        EXPECT_FALSE(name.contains(QLatin1Char('_')));
        // The value that was saved, in the unit it was saved in; "-" for one the file holds as unknown.
        if (was.Valid) {
            double value = 0;
            ASSERT_TRUE(TryStrToFloat(row.Text(valueColumn), value)) << row.Text(valueColumn).toStdString();
            EXPECT_NEAR(value, was.Value, 5e-4 * std::max(1.0, std::fabs(was.Value)));
            EXPECT_EQ(row.Text(unitColumn), was.Unit);
            rowValues[number] = value;
        } else {
            EXPECT_EQ(row.Text(valueColumn), "-");
        }
        // Whole on the screen.
        for (int column = 0; column < list->ColumnCount(); ++column)
            if (!row.Text(column).isEmpty())
                EXPECT_TRUE(shown.contains(row.Text(column))) << row.Text(column).toStdString();
        // The device's parameters as the device holds them, each with the unit it gave.
        if (number < 100 && was.Valid) {
            const auto [value, unit] = device(Byte(number));
            EXPECT_NEAR(rowValues[number], value, 5e-4 * std::max(1.0, std::fabs(value)));
            EXPECT_EQ(row.Text(unitColumn), GetHARTUnitStrByUnitCode(unit));
        }
    }
    // The rows the viewer showed before keep a name after the load (the threshold's row is parameter 34 on a
    // Y320).
    const std::map<Integer, QString> after = names();
    for (const auto& [number, name] : before)
        if (number != 29) {
            ASSERT_TRUE(after.count(number)) << number;
            EXPECT_FALSE(after.at(number).trimmed().isEmpty()) << number;
        }
    // What the values are: voltages, amplitudes, the current the device drives, the threshold's A/D values.
    const struct
    {
        Integer Number;
        const char* Unit;
    } units[] = {{67, "V"}, {68, "V"}, {71, "dB"}, {72, "dB"}, {73, "m"}, {79, "mA"},
                 {3021, "samples"}, {3022, "ADInc."}, {3024, "ADInc."}, {3026, "ADInc."}, {3035, "ADInc."}};
    for (const auto& [number, unit] : units) {
        ASSERT_TRUE(saved[number].Valid) << number;
        EXPECT_EQ(saved[number].Unit, QString::fromLatin1(unit)) << number;
    }
    EXPECT_NEAR(rowValues[79], loopCurrent, 1e-3);
    EXPECT_EQ(rowValues[69], 0.0);
    // Each threshold point's A/D value is the one the file's threshold curve holds at that point.
    TThresholdMapItems* curve = viewer->OwnStore()->ThresholdMap();
    const std::pair<Integer, Integer> points[] = {{1, 3022}, {2, 3024}, {3, 3026}, {4, 3035}};
    for (const auto& [point, number] : points) {
        const TThresholdMapItem* at = nullptr;
        for (int i = 0; i < curve->Count() && !at; ++i)
            if (curve->GetItem(i)->ThreholdSettingsItemID() == point)
                at = curve->GetItem(i);
        ASSERT_NE(at, nullptr) << point;
        EXPECT_EQ(rowValues[number], double(at->ADValue())) << number;
    }
}

} // namespace UserFormatsE2ETestFile
