// The main window on a fake device tree: networks added through the add-network dialog (answered by the
// test), the ten-network limit, deleting, the log menu, the settings file.
#include "shell/Tarox2MainForms.h"

#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/ListMapViewerForms.h"

#include "progwindows/DeviceWaitingAltForms.h"
#include "shell/AboutForms.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "foundation/DeviceIdentData.h"
#include "shell/HARTNetwork.h"
#include "drivers/DevGeneric.h"
#include "hart/HARTGeneric.h"
#include "parameters/parametercontener.h"
#include "platform/Registry.h"
#include "shell/ProgramSettingsForms.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Localizer.h"

#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "support/FakePortHolders.h"
#include "support/FakeSysfsTree.h"
#include "platform/IniFiles.h"
#include "platform/PortSources.h"
#include "support/ScriptedDialogs.h"
#include "controls/TimeOutMsgForms.h"
#include "trends_ui/RecordingViewerScript.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/addNetworkForms.h"
#include "tests/support/TestSupport.h"
#include "transport/ui/ComLog.h"
#include "trends/MarkersFile.h"
#include "trends/ui/RecordingVQelTM450MarkersForms.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends/ui/RecordingViewerDialogs.h"
#include "platform/DateUtils.h"
#include "support/FakeBluetoothDevices.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

namespace {
class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 12; ++i)
            Tree.AddSerialPort(QStringLiteral("ttyS%1").arg(i).toLatin1().constData(), 4);
        IniName = Dir.filePath(QStringLiteral("settings.ini"));
    }

    void TearDown() override
    {
        Window.reset();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    void Start(QStringList arguments = {})
    {
        TMainFormStartOptions options;
        options.Arguments = arguments;
        options.SettingsFileName = IniName;
        options.ShowSplash = false;
        options.TranslationsFolder =
            TranslationsFolder.isEmpty() ? Dir.filePath(QStringLiteral("none")) : TranslationsFolder;
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(Tree.Root(), QString());
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        options.PortSources.PortHolders = std::make_shared<TFakePortHolders>();
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
    }

    // Answers the add-network dialog with the given port (the first free one when empty), once the port
    // refresh the dialog starts when shown has ended.
    bool Add(const QString& port = QString(), bool ok = true, std::function<void(TAddNetworkForm*)> edit = nullptr)
    {
        Dialogs.AnswerModal([this, port, ok, edit](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitUntil(
                [&] {
                    return dialog->RefreshModeState() == tSRefM_Idle
                           && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
                }));
            if (!port.isEmpty())
                dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(port));
            if (edit)
                edit(dialog);
            (ok ? dialog->OKGomb() : dialog->CancelGomb())->click();
            return mrNone;
        });
        return Window->AddNetwork();
    }

    // A parameter file of an LN330 as the program saves it.
    QString WriteParameterFile(const QString& aName)
    {
        const QString file = Dir.filePath(aName);
        TOwnedPtr<TDev_HartQelLN330> device = CreateOwned<TDev_HartQelLN330>(nullptr, 1, 0);
        device->DeviceParameterHolder()->Parameters()->GetItemByPID(3)->SetValue(2);
        TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
        saver->SetSaveLoadParameterHolder(device->DeviceParameterHolder());
        saver->DeviceInfo()->SetFactoryID(151);
        saver->DeviceInfo()->SetTypeID(3);
        saver->SaveAndLoadSettings()->SetSavedModeSettings(SL_All_NotReadOnly_param);
        EXPECT_GT(saver->SaveToFile(file, true), 0);
        return file;
    }

    QStringList SystemLogMessages() const
    {
        QStringList rows;
        const TComLog& log = Window->SystemLog()->Log();
        for (int i = 0; i < log.Count(); ++i)
            rows << log.Row(i).Message;
        return rows;
    }

    QTemporaryDir Dir;
    TFakeSysfsTree Tree{Dir.path()};
    QString IniName;
    // Where the localizer looks for the languages; none when empty.
    QString TranslationsFolder;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};
} // namespace

TEST_F(MainFormTest, StartShowsTheProgramStartedRowAndNoNetwork)
{
    Start({QStringLiteral("LOG_FORM_ON")});
    Window->show();
    EXPECT_TRUE(SystemLogMessages().contains(QStringLiteral("Program started.")));
    QCoreApplication::processEvents();
    EXPECT_NE(Window->AddNetworkForm(), nullptr);
    EXPECT_TRUE(Window->windowTitle().startsWith(QStringLiteral("Tarox (QJ) - V")));
    EXPECT_TRUE(Window->Action(QStringLiteral("AddNetwork"))->isEnabled());
    EXPECT_FALSE(Window->Action(QStringLiteral("DelNetwork"))->isEnabled());
    EXPECT_FALSE(Window->Action(QStringLiteral("DetectStartAllNode"))->isEnabled());
    EXPECT_TRUE(Window->IsFastPageRWModeEnabled());
    EXPECT_TRUE(Window->Action(QStringLiteral("Project"))->isChecked());
    // The program-wide dialogs are windows of their own, not drawn inside the main window.
    EXPECT_TRUE(Window->findChildren<TProgramSettingsForm*>().isEmpty());
    EXPECT_TRUE(Window->findChildren<TAboutForm*>().isEmpty());
    EXPECT_TRUE(Window->findChildren<TDeviceHozzaferesForm*>().isEmpty());
}

TEST_F(MainFormTest, NetworksAreAddedUpToTenAndNodeIdsRestartWhenAllAreGone)
{
    Start({QStringLiteral("LOG_FORM_ON")});
    Window->show();
    EXPECT_FALSE(Add(QString(), false));
    EXPECT_EQ(Window->NodeNums(), 0);

    ASSERT_TRUE(Add(QStringLiteral("ttyS3")));
    EXPECT_EQ(Window->NodeNums(), 1);
    TOneNetworksNodeItem* first = Window->GetNodeItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FNodeID, 0);
    EXPECT_EQ(first->FCaptionStr, QStringLiteral("ttyS3"));
    EXPECT_EQ(Window->FindNodeItemByPortName(QStringLiteral("ttyS3")), first);
    EXPECT_FALSE(Window->MdiTabsVisible());
    EXPECT_TRUE(
        SystemLogMessages().contains(QStringLiteral("Hálózat (Network) hozzáadva: Node [00], com port: ttyS3")));
    ASSERT_NE(Window->NetworkListForm()->FindNode(0), nullptr);
    EXPECT_EQ(Window->NetworkListForm()->FindNode(0)->node.NodeCaption, QStringLiteral("Network 00 [ttyS3]"));
    EXPECT_TRUE(Window->Action(QStringLiteral("DelNetwork"))->isEnabled());

    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(Add()) << i;
    EXPECT_EQ(Window->NodeNums(), 10);
    EXPECT_TRUE(Window->MdiTabsVisible());
    EXPECT_FALSE(Window->Action(QStringLiteral("AddNetwork"))->isEnabled());
    EXPECT_FALSE(Window->NetworkListForm()->AddNetworkMenuEnabled());
    Dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_EQ(Dialogs.MessageTexts().last(),
              QStringLiteral("The maximum number of nodes: 10, you can not create more!"));

    // Node ids are not reused while a network exists.
    ASSERT_TRUE(Window->DeleteNetworkByNodeID(1));
    EXPECT_EQ(Window->NodeNums(), 9);
    ASSERT_TRUE(Add());
    EXPECT_EQ(Window->GetNodeItem(9)->FNodeID, 10);
    EXPECT_FALSE(Window->DeleteNetworkByNodeID(1));

    Window->DeleteAllNetworks();
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_EQ(Window->NetworkListForm()->NodesNum(), 0);
    ASSERT_TRUE(Add());
    EXPECT_EQ(Window->GetNodeItem(0)->FNodeID, 0);
}

TEST_F(MainFormTest, DeletingANetworkFreesItsPortAndSaysSo)
{
    Start({QStringLiteral("LOG_FORM_ON")});
    Window->show();
    ASSERT_TRUE(Add(QStringLiteral("ttyS2")));
    EXPECT_TRUE(Window->CommunicationPortsList()->ComportNameIsUsed(QStringLiteral("ttyS2")));
    // From the network list's menu, with the question answered yes.
    Dialogs.AnswerMessage(mrYes);
    Window->NetworkListForm()->Tree()->setCurrentItem(Window->NetworkListForm()->FindNode(0)->tv_item_id);
    Window->NetworkListForm()->DelNetworkClick();
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_FALSE(Window->CommunicationPortsList()->ComportNameIsUsed(QStringLiteral("ttyS2")));
    EXPECT_TRUE(
        SystemLogMessages().contains(QStringLiteral("Network delete: Node [00], com port is free again (ttyS2).")));
    EXPECT_EQ(Window->NodeLogMenu()->actions().size(), 3); // Show All, Hide All and the separator
}

TEST_F(MainFormTest, ATrendWindowsCloseQuestionFromANetworkReachesTheUser)
{
    Start();
    ASSERT_TRUE(Add(QStringLiteral("ttyS1")));
    THARTNetwork* network = Window->GetNodeItem(0)->FNodeForm->HartNetwork();
    ASSERT_NE(network, nullptr);
    const THARTNetworkAskUser ask = network->AskUser();
    ASSERT_TRUE(ask);
    const QString text = QStringLiteral("Are you sure to close the window (dev)? Any unsaved data will be lost!");
    const struct
    {
        THARTNetworkQuestionKind Kind;
        TModalResult Pressed;
        Integer Answer;
    } cases[] = {{nqk_TrendWinClose, mrYes, tca_Yes},
                 {nqk_TrendWinClose, mrNo, tca_No},
                 {nqk_TrendWinClose, mrCancel, tca_Cancel},
                 {nqk_TrendWinCloseAll, mrYes, tca_Yes},
                 {nqk_TrendWinCloseAll, mrYesToAll, tca_YesToAll},
                 {nqk_TrendWinCloseAll, mrNo, tca_No},
                 {nqk_TrendWinCloseAll, mrNoToAll, tca_NoToAll},
                 {nqk_TrendWinCloseAll, mrCancel, tca_Cancel}};
    for (const auto& c : cases) {
        Dialogs.AnswerMessage(c.Pressed);
        EXPECT_EQ(ask(network, {c.Kind, 0, text, rt_errMode_OK, tca_No}), c.Answer) << c.Pressed;
        const TShownDialog& shown = Dialogs.Shown().back();
        EXPECT_EQ(shown.Msg, text);
        EXPECT_EQ(shown.DlgType, mtWarning);
        EXPECT_EQ(shown.Buttons, c.Kind == nqk_TrendWinClose ? mbYesNoCancel : mbYesAllNoAllCancel);
    }
    // The other questions belong to the node window's events: without them the engine's safe answer stands.
    const size_t shown = Dialogs.Shown().size();
    EXPECT_EQ(ask(network, {nqk_DetectCancel, 0, QString(), rt_errMode_OK, 1}), 1);
    EXPECT_EQ(ask(network, {nqk_SingleBatchError, 0, QStringLiteral("x"), rt_errMode_Retry, rt_errMode_EndError}),
              Integer(rt_errMode_EndError));
    EXPECT_EQ(Dialogs.Shown().size(), shown);
}

TEST_F(MainFormTest, ALanguageSwitchTranslatesTheParameterNamesOfTheListedDevices)
{
    struct TRegistryInDir
    {
        explicit TRegistryInDir(const QString& Name) { TRegistry::SetStorageFileName(Name); }
        ~TRegistryInDir() { TRegistry::SetStorageFileName(QString()); }
    } registry(Dir.filePath(QStringLiteral("registry.ini")));
    TranslationsFolder = Dir.filePath(QStringLiteral("translations"));
    QDir().mkpath(TranslationsFolder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAROX_SOURCE_DIR "/tests/platform_ui/data/tarox_de.qm"),
                            TranslationsFolder + QStringLiteral("/tarox_de.qm")));
    Start();
    ASSERT_TRUE(Add(QStringLiteral("ttyS1")));
    THARTNetwork* network = Window->GetNodeItem(0)->FNodeForm->HartNetwork();
    // An LN330 as the scan lists it.
    const auto list = [&](Cardinal DevID) -> TParameterItem* {
        TDevice identity;
        identity.DevHARTType = 5;
        identity.DevFactID = 151;
        identity.DevTypeID = 3;
        identity.DevID = DevID;
        TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
        identified->SetDeviceIDData(identity);
        EXPECT_EQ(network->AddDetectedDevice(identified.get()), 0);
        auto* device = dynamic_cast<TDev_HartGeneric*>(network->GetDevice_(Byte(network->GetDeviceCount() - 1)));
        return device ? device->DeviceParameterHolder()->Parameters()->GetItemByPID(7) : nullptr;
    };
    TParameterItem* listed = list(0x000123);
    ASSERT_NE(listed, nullptr);
    const QString english = listed->Name();
    ASSERT_NE(english, QStringLiteral("Messbereich"));

    ASSERT_TRUE(Window->Localizer()->SetCurrentLocale(0x0407));
    EXPECT_EQ(listed->Name(), QStringLiteral("Messbereich"));
    // A device found in the new language gets its names in it.
    TParameterItem* found = list(0x000124);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), QStringLiteral("Messbereich"));

    ASSERT_TRUE(Window->Localizer()->SetCurrentLocale(0x0409));
    EXPECT_EQ(listed->Name(), english);
    EXPECT_EQ(found->Name(), english);
    Window.reset();
}

TEST_F(MainFormTest, CommandLineSwitches)
{
    Start({QStringLiteral("DEVID=0"), QStringLiteral("LOG_FORM_ON")});
    EXPECT_TRUE(Window->DevIDPossibleZeroModeOn());
    EXPECT_TRUE(Window->VisibleOnMainLogForm());
    EXPECT_FALSE(Window->MainLogFormDockPanel()->isHidden());
    Window.reset();

    // Exact, case-sensitive words only; a single file argument switches nothing.
    Start({QStringLiteral("devid=0"), QStringLiteral("LOG_FORM_ON ")});
    EXPECT_FALSE(Window->DevIDPossibleZeroModeOn());
    EXPECT_FALSE(Window->VisibleOnMainLogForm());
    Window.reset();
    Start({QStringLiteral("/tmp/echo.dat")});
    EXPECT_FALSE(Window->DevIDPossibleZeroModeOn());
    EXPECT_EQ(Window->UnopenedFiles(), QStringList{QStringLiteral("/tmp/echo.dat")});
}

TEST_F(MainFormTest, AParameterFileOnTheCommandLineOpensInTheViewer)
{
    // An LN330's parameter file.
    const QString file = WriteParameterFile(QStringLiteral("tank.par"));
    Start({file});
    TDeviceParameterEditorViewerForm* viewer = Window->ParameterFileViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(Window->ShowParamEditViewFormOn());
    EXPECT_FALSE(viewer->isVisible());
    Window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer->isVisible());
    ASSERT_NE(viewer->CurrentDevice(), nullptr);
    EXPECT_EQ(viewer->CurrentDevice()->DeviceParameterHolder()->Parameters()->GetItemByPID(3)->Value(), 2);
    EXPECT_TRUE(Window->UnopenedFiles().isEmpty());
    EXPECT_TRUE(Dialogs.Shown().empty());
    Window.reset();

    // A file that does not load says, once the main window stands, which file it is and what is wrong with
    // it, and leaves the viewer unshown.
    const QString cut = Dir.filePath(QStringLiteral("cut.par"));
    ASSERT_TRUE(WriteRaw(cut, ReadAll(file).left(int(QFileInfo(file).size() / 2))));
    const QString empty = Dir.filePath(QStringLiteral("empty.par"));
    ASSERT_TRUE(WriteRaw(empty, QByteArray()));
    const QString gone = Dir.filePath(QStringLiteral("gone.par"));
    struct TCase
    {
        QString File;
        QString Message;
    };
    const TCase cases[] = {
        {gone, "The parameters failed to load!\r\nCheck the file!\r\nThe file \"" + gone + "\" does not exist."},
        {cut, "The parameters failed to load!\r\nCheck the file!\r\nThe file \"" + cut + "\" is cut short: it ends before its content does."},
        {empty, "The parameters failed to load!\r\nCheck the file!\r\nThe file \"" + empty + "\" is empty."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        Window.reset();
        Dialogs.Clear();
        Start({c.File});
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << "no window of the program stands yet";
        Dialogs.AnswerMessage(mrOk);
        Window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Message});
        EXPECT_EQ(Dialogs.Shown().back().DlgType, mtError);
        ASSERT_NE(Window->ParameterFileViewer(), nullptr);
        EXPECT_FALSE(Window->ParameterFileViewer()->isVisible());
    }
}

TEST_F(MainFormTest, AnEchoDataFileOnTheCommandLineOpensInTheEchoViewer)
{
    const QString file = Dir.filePath(QStringLiteral("tank.dat"));
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        for (int i = 0; i < 20; ++i)
            store->EchoMap()->AddNewItem(Word(700 + i), 0.01 * i, -40.0);
        ASSERT_GT(store->SaveToFile(file, true, true), 0);
    }
    Start({file});
    TListMapViewerForm* viewer = Window->EchoMapFileViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->OwnStore()->EchoMap()->Count(), 20);
    EXPECT_FALSE(viewer->isVisible());
    Window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(Window->UnopenedFiles().isEmpty());
    EXPECT_TRUE(Dialogs.Shown().empty());
    Window.reset();

    // A ".dat" of another kind is left to its own viewer.
    const QString other = Dir.filePath(QStringLiteral("record.dat"));
    {
        QFile out(other);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Recording/>");
    }
    Start({other});
    EXPECT_EQ(Window->EchoMapFileViewer(), nullptr);
    EXPECT_EQ(Window->UnopenedFiles(), QStringList{other});
    // A failure to open it is a warning, which names the file and what it is not.
    Dialogs.AnswerMessage(mrOk);
    Window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"The file can not be opened: " + other + "\r\nThe file \"" + other
                          + "\" is not an echo data, recording or markers file."});
    EXPECT_EQ(Dialogs.Shown().back().DlgType, mtWarning);
    Dialogs.Clear();
    Window.reset();

    // A damaged echo file (cut short) opens the viewer all the same, which tells that the load failed, as it
    // does for a file chosen in it.
    QFile::resize(file, 300);
    Start({file});
    ASSERT_NE(Window->EchoMapFileViewer(), nullptr);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
    Dialogs.AnswerMessage(mrOk);
    Window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->EchoMapFileViewer()->isVisible());
    EXPECT_EQ(Window->EchoMapFileViewer()->OwnStore()->EchoMap()->Count(), 0);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Error loading file!\r\nLoading failed!\r\nThe file \"" + file
                          + "\" is cut short: it ends before its content does."});
}

// A file named on the command line that the program does not open from there is answered with why not, by
// its kind, once the window stands; a running window answers one handed over by another start at once.
TEST_F(MainFormTest, AFileOfAKindNotOpenedFromTheCommandLineIsToldWhyNot)
{
    auto write = [this](const QString& aName) {
        const QString path = Dir.filePath(aName);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DeviceFileData/>\n");
        return path;
    };
    const QString map = write(QStringLiteral("ln330.map"));
    const QString lin = write(QStringLiteral("table.lin"));
    const QString ths = write(QStringLiteral("curve.ths"));
    const QString csv = write(QStringLiteral("table.CSV"));
    const QString gone = Dir.filePath(QStringLiteral("gone.map"));
    const QString dat = Dir.filePath(QStringLiteral("tank.dat"));
    struct TCase
    {
        QStringList Arguments;
        QString File;
        QString Line;
    };
    const TCase cases[] = {
        {{map}, map, "The file \"" + map + "\" is a single-pair echo map: the program writes such files but does not read them."},
        {{lin}, lin,
         "The file \"" + lin
             + "\" is a linearisation table: it is loaded into a device's table in the device's programming window "
               "(\"Load VMT list items from file...\")."},
        {{ths}, ths,
         "The file \"" + ths
             + "\" holds threshold settings: they are loaded in a Y320's echo window (\"Load threshold settings from "
               "file\")."},
        {{csv}, csv,
         "The file \"" + csv
             + "\" is of no kind the program opens from the command line: it opens echo data, recording and markers "
               "files (\".dat\") and parameter files (\".par\")."},
        {{gone}, gone, "The file \"" + gone + "\" does not exist."},
        {{QStringLiteral("LOG_FORM_ON"), dat}, dat,
         "The file \"" + dat + "\" is not opened: a file is opened only when it is named alone on the command line."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        Dialogs.Clear();
        Start(c.Arguments);
        EXPECT_EQ(Window->UnopenedFiles(), QStringList{c.File});
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << "no window of the program stands yet";
        Dialogs.AnswerMessage(mrOk);
        Window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"The file can not be opened: " + c.File + "\r\n" + c.Line});
        EXPECT_EQ(Dialogs.Shown().back().DlgType, mtWarning);
        EXPECT_EQ(Window->EchoMapFileViewer(), nullptr);
        EXPECT_EQ(Window->ParameterFileViewer(), nullptr);
        Window.reset();
    }

    Dialogs.Clear();
    Start();
    Window->show();
    QCoreApplication::processEvents();
    Dialogs.AnswerMessage(mrOk);
    Window->OpenArgumentsOfAnotherStart({map});
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"The file can not be opened: " + map + "\r\n" + cases[0].Line});
}

// A word that reads as an option ("--x.y", "-p.dat") is no file, whatever it ends with: alone or among others it
// opens nothing and is told as no file, as every word the program does not know; also when another start hands it
// over. A file of such a name opens when named with its folder.
TEST_F(MainFormTest, AnOptionWordIsNoFile)
{
    for (const QStringList& arguments : {QStringList{QStringLiteral("--x.y")}, QStringList{QStringLiteral("-p.dat")},
                                         QStringList{QStringLiteral("--x.par"), QStringLiteral("LOG_FORM_ON")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        Dialogs.Clear();
        Start(arguments);
        EXPECT_TRUE(Window->UnopenedFiles().isEmpty());
        Window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
        EXPECT_EQ(Window->EchoMapFileViewer(), nullptr);
        EXPECT_EQ(Window->ParameterFileViewer(), nullptr);
        Window->OpenArgumentsOfAnotherStart(arguments);
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
        Window.reset();
    }
    const QString file = Dir.filePath(QStringLiteral("-tank.dat"));
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        store->EchoMap()->AddNewItem(Word(700), 0.01, -40.0);
        ASSERT_GT(store->SaveToFile(file, true, true), 0);
    }
    Start({file});
    ASSERT_NE(Window->EchoMapFileViewer(), nullptr);
    EXPECT_EQ(Window->EchoMapFileViewer()->OwnStore()->EchoMap()->Count(), 1);
}

TEST_F(MainFormTest, AFileHandedOverByAnotherStartOpensInTheRunningWindow)
{
    const QString file = Dir.filePath(QStringLiteral("tank.dat"));
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        for (int i = 0; i < 12; ++i)
            store->EchoMap()->AddNewItem(Word(700 + i), 0.01 * i, -40.0);
        ASSERT_GT(store->SaveToFile(file, true, true), 0);
    }
    Start();
    Window->show();
    QCoreApplication::processEvents();
    Window->showMinimized();
    QCoreApplication::processEvents();

    // Start switches act only at a start; a file opens as if it had been named at this start.
    Window->OpenArgumentsOfAnotherStart({QStringLiteral("DEVID=0")});
    EXPECT_FALSE(Window->DevIDPossibleZeroModeOn());
    EXPECT_EQ(Window->EchoMapFileViewer(), nullptr);
    Window->OpenArgumentsOfAnotherStart({file});
    EXPECT_FALSE(Window->isMinimized());
    TListMapViewerForm* viewer = Window->EchoMapFileViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->OwnStore()->EchoMap()->Count(), 12);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());

    // A parameter file that does not load says what is wrong with it.
    Dialogs.AnswerMessage(mrOk);
    const QString gone = Dir.filePath(QStringLiteral("gone.par"));
    Window->OpenArgumentsOfAnotherStart({gone});
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"The parameters failed to load!\r\nCheck the file!\r\nThe file \"" + gone + "\" does not exist."});
}

TEST_F(MainFormTest, TheToolsMenuViewerIsMadeBehindALoadingMessageThatIsGoneWhenItShows)
{
    Start();
    bool viewerShown = false;
    int messagesOpen = -1;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        viewerShown = dynamic_cast<TListMapViewerForm*>(form) && form->isVisible();
        messagesOpen = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TTimeOutMsgForm*>(w))
                ++messagesOpen;
        return mrCancel;
    });
    Window->ShowEchoMapFileViewer();
    EXPECT_TRUE(viewerShown);
    EXPECT_EQ(messagesOpen, 0);
    // The modal viewer is freed when it closes.
    EXPECT_EQ(Window->EchoMapFileViewer(), nullptr);
}

TEST_F(MainFormTest, TheNodeWindowsSettingsFilesGoThroughTheParameterEditor)
{
    Start();
    ASSERT_TRUE(Add(QStringLiteral("ttyS1")));
    TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
    ASSERT_TRUE(node->SettingsFileEditorFactory);
    // Without a device the editor only serves its save dialog.
    std::unique_ptr<INodeSettingsFileEditor> editor = node->SettingsFileEditorFactory(node->HartNetwork(), nullptr);
    ASSERT_NE(editor, nullptr);
    Dialogs.AnswerFile(Dir.filePath(QStringLiteral("settings")), 1);
    EXPECT_EQ(editor->ShowSaveDialogAndGetSaveFileName(), Dir.filePath(QStringLiteral("settings.par")));
    ASSERT_FALSE(Dialogs.Shown().empty());
    EXPECT_EQ(Dialogs.Shown().back().Caption, "Save parameters to file...");
    // Nothing to save without a device: no file, and the answer says so.
    EXPECT_EQ(editor->SaveToFile(Dir.filePath(QStringLiteral("settings.par"))), 0);
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("settings.par"))));
}

TEST_F(MainFormTest, SettingsFileIsReadAtStartAndWrittenAtClose)
{
    ASSERT_TRUE(WriteRaw(IniName,
                         "[MainForm]\r\nOnly_be_start_once=0\r\nNode_Log_Default_Docked_State_Index=2\r\n"
                         "Project_Form_Visible=0\r\n[Other]\r\nKeep=me\r\n"
                         "[DefaultNetworkSettings]\r\nCOM_port=ttyS5\r\nCycleTime=650\r\nTimeOutTime=120\r\n"
                         "SearchEndAddress=300\r\nMaxRetryCount=x\r\n"
                         "[NodeLogForms]\r\nttyS4=1\r\n[NodeLogForms.ttyS4]\r\nDocked_State_Index=0\r\nVisible=1\r\n"
                         "Float_Left=40\r\nFloat_Top=50\r\nOriginal_Width=300\r\nOriginal_Height=200\r\n"));
    Start();
    EXPECT_EQ(Window->NodeLogFormDefaultDocked(), 2);
    EXPECT_FALSE(Window->VisibleOnProjectForm());
    EXPECT_TRUE(Window->ProjectDockPanel()->isHidden());
    TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
    EXPECT_EQ(defaults->SelectedComPort(), QStringLiteral("ttyS5"));
    EXPECT_EQ(defaults->CycleTime(), 650);
    EXPECT_EQ(defaults->GapTime(), 120);
    EXPECT_EQ(defaults->MaxRetryCount(), 1); // not a number: the default
    EXPECT_FALSE(defaults->ChangedSettings());

    Window->show();
    // The stored panel of ttyS4's log floats where it was.
    ASSERT_TRUE(Add(QStringLiteral("ttyS4")));
    QDockWidget* panel = Window->GetNodeItem(0)->FNodeLogFormDockPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isFloating());
    ASSERT_TRUE(Add(QStringLiteral("ttyS6")));
    EXPECT_FALSE(Window->GetNodeItem(1)->FNodeLogFormDockPanel->isFloating());

    Window->close();
    TMemIniFile ini(IniName);
    EXPECT_FALSE(ini.ReadString(QStringLiteral("MainForm"), QStringLiteral("Program_Version"), QString()).isEmpty());
    EXPECT_EQ(ini.ReadString(QStringLiteral("MainForm"), QStringLiteral("Only_be_start_once"), QString()),
              QStringLiteral("0"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Node_Log_Default_Docked_State_Index"), 0), 2);
    EXPECT_EQ(ini.ReadString(QStringLiteral("MainForm"), QStringLiteral("Project_Form_Visible"), QString()),
              QStringLiteral("0"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("ProjectForm")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Other"), QStringLiteral("Keep"), QString()), QStringLiteral("me"));
    // Unchanged default settings are not rewritten.
    EXPECT_EQ(ini.ReadString(QStringLiteral("DefaultNetworkSettings"), QStringLiteral("SearchEndAddress"), QString()),
              QStringLiteral("300"));
    // Only networks whose log window is on keep a panel key.
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("NodeLogForms"), QStringLiteral("ttyS4")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("NodeLogForms"), QStringLiteral("ttyS6")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("NodeLogForms.ttyS4"), QStringLiteral("Docked_State_Index"), -9), 0);
}

TEST_F(MainFormTest, FloatingPanelsComeBackOverTheMainWindowAndWholeOnTheScreen)
{
    // Stored off the screen and wider than it, as a panel floated from a wide dock site was kept.
    const char* floating = "Docked_State_Index=0\r\nVisible=1\r\nLeft=-2100\r\nTop=-619\r\nFloat_Left=-2100\r\n"
                           "Float_Top=-619\r\nOriginal_Width=1600\r\nOriginal_Height=300\r\n";
    ASSERT_TRUE(WriteRaw(IniName, QByteArray("[MainForm]\r\nProject_Form_Visible=1\r\n[ProjectForm]\r\n") + floating
                                      + "[NodeLogForms]\r\nttyS4=1\r\n[NodeLogForms.ttyS4]\r\n" + floating));
    Start();
    Window->showMaximized();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QDockWidget* project = Window->ProjectDockPanel();
    // The panels are placed once the window is shown.
    WaitUntil([&] { return project->isVisible() && screen.contains(project->frameGeometry()); });
    ASSERT_TRUE(project->isFloating());
    ASSERT_TRUE(project->isVisible());
    EXPECT_TRUE(screen.contains(project->frameGeometry())) << project->frameGeometry().x() << ","
                                                           << project->frameGeometry().width();
    // The main window's own window: it stands over the main window, not behind it.
    EXPECT_EQ(project->parentWidget(), Window.get());
    ASSERT_TRUE(project->windowHandle());
    EXPECT_EQ(project->windowHandle()->transientParent(), Window->windowHandle());
    EXPECT_TRUE(Window->Action(QStringLiteral("Project"))->isChecked());

    ASSERT_TRUE(Add(QStringLiteral("ttyS4")));
    QDockWidget* log = Window->GetNodeItem(0)->FNodeLogFormDockPanel;
    WaitUntil([&] { return log->isFloating() && screen.contains(log->frameGeometry()); });
    ASSERT_TRUE(log->isFloating());
    EXPECT_TRUE(screen.contains(log->frameGeometry()))
        << log->frameGeometry().x() << "," << log->frameGeometry().width();

    // A panel floated from the bottom site does not keep the site's width.
    QDockWidget* systemLog = Window->MainLogFormDockPanel();
    systemLog->show();
    systemLog->setFloating(true);
    WaitUntil(
        [&] { return systemLog->width() <= screen.width() * 2 / 3 && screen.contains(systemLog->frameGeometry()); });
    EXPECT_LE(systemLog->width(), screen.width() * 2 / 3);
    EXPECT_TRUE(screen.contains(systemLog->frameGeometry()));

    // Where the panels float is kept, the system log's too.
    const QRect projectAt = project->geometry();
    Window->close();
    TMemIniFile ini(IniName);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("MainLogForm"), QStringLiteral("Docked_State_Index"), -9), 0);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("NodeLogForms.ttyS4"), QStringLiteral("Docked_State_Index"), -9), 0);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ProjectForm"), QStringLiteral("Docked_State_Index"), -9), 0);
    for (const QString section : {QStringLiteral("MainLogForm"), QStringLiteral("NodeLogForms.ttyS4"),
                                  QStringLiteral("ProjectForm")}) {
        const QRect stored(ini.ReadInteger(section, QStringLiteral("Float_Left"), -99999),
                           ini.ReadInteger(section, QStringLiteral("Float_Top"), -99999),
                           ini.ReadInteger(section, QStringLiteral("Original_Width"), 0),
                           ini.ReadInteger(section, QStringLiteral("Original_Height"), 0));
        EXPECT_TRUE(screen.intersects(stored)) << section.toStdString();
    }
    // The next start puts the floating panel back as it was, at its size (not smaller by its title).
    Window.reset();
    Start();
    Window->showMaximized();
    WaitUntil([&] { return Window->ProjectDockPanel()->geometry().size() == projectAt.size(); });
    EXPECT_EQ(Window->ProjectDockPanel()->geometry().size(), projectAt.size());
}

TEST_F(MainFormTest, ChangedDefaultSettingsAreWrittenAtClose)
{
    Start();
    Window->DefaultNetworkSettings()->SetCycleTime(1234);
    Window->DefaultNetworkSettings()->SetChangedSettings(true);
    Window->close();
    TMemIniFile ini(IniName);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("DefaultNetworkSettings"), QStringLiteral("CycleTime"), 0), 1234);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("DefaultNetworkSettings")),
              (QStringList{QStringLiteral("COM_port"), QStringLiteral("CycleTime"), QStringLiteral("TimeOutTime"),
                           QStringLiteral("SpecialDetectMode"), QStringLiteral("SearchStartAddress"),
                           QStringLiteral("SearchEndAddress"), QStringLiteral("MaxRetryCount"),
                           QStringLiteral("OnlyFirstDetectOn"), QStringLiteral("ScanFullAddressRangeOn")}));
    EXPECT_FALSE(Window->DefaultNetworkSettings()->ChangedSettings());
}

TEST_F(MainFormTest, DefaultsSavedInTheAddNetworkDialogReachTheFileAtOnce)
{
    ASSERT_TRUE(WriteRaw(IniName, "[Other]\r\nKeep=me\r\n"));
    Start();
    Window->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Add(QStringLiteral("ttyS3"), true, [](TAddNetworkForm* dialog) {
        dialog->TimeoutTimeEdit()->setValue(1500);
        dialog->SaveAsDefaultCheck()->setChecked(true);
    }));
    // The window still runs: what the file holds now is what a crash would leave.
    {
        TMemIniFile ini(IniName);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("DefaultNetworkSettings"), QStringLiteral("CycleTime"), 0), 1500);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Other"), QStringLiteral("Keep"), QString()), QStringLiteral("me"));
    }
    EXPECT_FALSE(Window->DefaultNetworkSettings()->ChangedSettings());

    // "Clear default settings" followed by Cancel changes nothing, neither the defaults nor the file.
    const QByteArray before = ReadAll(IniName);
    EXPECT_FALSE(Add(QString(), false, [](TAddNetworkForm* dialog) {
        dialog->ClearDefaultGomb()->click();
        EXPECT_EQ(dialog->TimeoutTimeEdit()->value(), 800) << "the dialog shows the cleared settings";
    }));
    EXPECT_EQ(ReadAll(IniName), before);
    EXPECT_EQ(Window->DefaultNetworkSettings()->CycleTime(), 1500);
    EXPECT_FALSE(Window->DefaultNetworkSettings()->ChangedSettings());
    // The dialog used again starts from the defaults as they are.
    EXPECT_FALSE(Add(QString(), false, [](TAddNetworkForm* dialog) {
        EXPECT_EQ(dialog->TimeoutTimeEdit()->value(), 1500);
    }));
    EXPECT_EQ(ReadAll(IniName), before);

    // With OK the cleared defaults are stored at once.
    ASSERT_TRUE(Add(QString(), true, [](TAddNetworkForm* dialog) {
        dialog->ClearDefaultGomb()->click();
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(QStringLiteral("ttyS4")));
    }));
    TMemIniFile ini(IniName);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("DefaultNetworkSettings"), QStringLiteral("CycleTime"), 0), 800);
    EXPECT_EQ(Window->DefaultNetworkSettings()->CycleTime(), 800);
    EXPECT_FALSE(Window->DefaultNetworkSettings()->ChangedSettings());
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
}

TEST_F(MainFormTest, ASettingsFileOfGarbageIsSetAsideAndAFreshOneWritten)
{
    static const char bytes[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR junk\nno sections here\n";
    const QByteArray garbage(bytes, sizeof bytes - 1);
    ASSERT_TRUE(WriteRaw(IniName, garbage));
    auto setAside = [this] {
        return QDir(Dir.path()).entryList({QStringLiteral("settings.ini.bad-*")}, QDir::Files, QDir::Name);
    };
    Start({QStringLiteral("LOG_FORM_ON")});
    // Kept for the user, byte for byte; a fresh settings file in its place.
    ASSERT_EQ(setAside().size(), 1);
    EXPECT_EQ(ReadAll(Dir.filePath(setAside().front())), garbage);
    const QByteArray fresh = ReadAll(IniName);
    EXPECT_TRUE(fresh.startsWith("[MainForm]\r\nProgram_Version=")) << fresh.toStdString();
    EXPECT_TRUE(IniTextDamage(fresh).isEmpty());

    // Told in the system log and in a message once the window shows.
    Dialogs.AnswerMessage(mrOk);
    Window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().front().contains(setAside().front()))
        << Dialogs.MessageTexts().front().toStdString();
    EXPECT_TRUE(SystemLogMessages().filter(setAside().front()).size() == 1)
        << SystemLogMessages().join("\n").toStdString();

    // Garbage written over the file while the program runs is set aside too before the close writes: the
    // file the program leaves holds its own lines only, with one line end throughout.
    ASSERT_TRUE(WriteRaw(IniName, "junk\nmore junk\n"));
    Dialogs.AnswerMessage(mrOk);
    Window->close();
    EXPECT_EQ(setAside().size(), 2);
    EXPECT_EQ(Dialogs.MessageTexts().size(), 2);
    const QByteArray written = ReadAll(IniName);
    EXPECT_FALSE(written.contains("junk"));
    EXPECT_TRUE(IniTextDamage(written).isEmpty());
    EXPECT_TRUE(written.contains("[ProjectForm]\r\n"));
    EXPECT_EQ(written.count("\n"), written.count("\r\n"));
}

TEST_F(MainFormTest, ASettingsFileThatCannotBeWrittenIsToldOnce)
{
    // Its folder is gone: no file can be made there, whoever runs the program.
    IniName = Dir.filePath(QStringLiteral("gone/settings.ini"));
    Start({QStringLiteral("LOG_FORM_ON")});
    Dialogs.AnswerMessage(mrOk);
    Window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().front().contains(QStringLiteral("cannot be saved")))
        << Dialogs.MessageTexts().front().toStdString();
    EXPECT_EQ(SystemLogMessages().filter(QStringLiteral("cannot be saved")).size(), 1);

    // Later saves fail as well, and are not told again.
    ASSERT_TRUE(Add(QStringLiteral("ttyS3"), true, [](TAddNetworkForm* dialog) {
        dialog->TimeoutTimeEdit()->setValue(1500);
        dialog->SaveAsDefaultCheck()->setChecked(true);
    }));
    EXPECT_TRUE(Window->DefaultNetworkSettings()->ChangedSettings()) << "still to be written";
    EXPECT_EQ(SystemLogMessages().filter(QStringLiteral("cannot be saved")).size(), 1);
    Window->close();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(IniName));
}

// With a settings file that cannot be written, where the user put the windows lasts the session: a network
// deleted and added again on its port gets its log panel back where it stood (it was read back from the file,
// which never got it). The failure is told once, and once the file can be written the close writes the places.
TEST_F(MainFormTest, WindowPlacesLastTheSessionWhenTheSettingsFileCannotBeWrittenAndReachItOnceItCan)
{
    IniName = Dir.filePath(QStringLiteral("later/settings.ini"));
    Start({QStringLiteral("LOG_FORM_ON")});
    Dialogs.AnswerMessage(mrOk);
    Window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);

    // The network's log floats where the user put it.
    ASSERT_TRUE(Add(QStringLiteral("ttyS4")));
    Window->GetNodeItem(0)->SetNodeLogFormVisible(true);
    QDockWidget* panel = Window->GetNodeItem(0)->FNodeLogFormDockPanel;
    ASSERT_NE(panel, nullptr);
    panel->setFloating(true);
    panel->resize(420, 260);
    panel->move(130, 90);
    QCoreApplication::processEvents();
    const QRect placed = panel->frameGeometry();

    // Deleted from the menu, and added again on its port.
    Dialogs.AnswerMessage(mrYes);
    Window->Action(QStringLiteral("DelNetwork"))->trigger();
    ASSERT_EQ(Window->NodeNums(), 0);
    ASSERT_TRUE(Add(QStringLiteral("ttyS4")));
    panel = Window->GetNodeItem(0)->FNodeLogFormDockPanel;
    ASSERT_NE(panel, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isFloating());
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(Window->GetNodeItem(0)->NodeLogFormVisible());
    EXPECT_EQ(panel->frameGeometry(), placed);
    // Nothing more was told: only the delete's question came since.
    EXPECT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(SystemLogMessages().filter(QStringLiteral("cannot be saved")).size(), 1);

    // The folder is there now: the close writes where the windows stand.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("later")));
    const QRect main = Window->geometry();
    Window->close();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 2);
    ASSERT_TRUE(QFileInfo::exists(IniName));
    TMemIniFile ini(IniName);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("NodeLogForms"), QStringLiteral("ttyS4"), false));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("NodeLogForms.ttyS4"), QStringLiteral("Docked_State_Index"), -9), 0);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("NodeLogForms.ttyS4"), QStringLiteral("Float_Left"), -9), placed.left());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("NodeLogForms.ttyS4"), QStringLiteral("Float_Top"), -9), placed.top());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Width"), -9), main.width());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Height"), -9), main.height());
}

TEST_F(MainFormTest, ARecordWithoutItsWindowIsDeletedAndTheCountFollows)
{
    Start();
    Window->show();
    ASSERT_TRUE(Add(QStringLiteral("ttyS1")));
    TOneNetworksNodeItem* item = Window->GetNodeItem(0);
    TNodeListForm* form = item->FNodeForm;
    // The window went its own way (the application freed it).
    item->FNodeForm = nullptr;
    EXPECT_FALSE(Window->DeleteNetworkByIndex(0));
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_EQ(Window->GetNodeItem(0), nullptr);
    EXPECT_FALSE(Window->Action(QStringLiteral("DelNetwork"))->isEnabled());
    for (QAction* action : Window->NodeLogMenu()->actions())
        EXPECT_FALSE(action->data().isValid()) << action->text().toStdString();
    Free(form);
    ASSERT_TRUE(Add(QStringLiteral("ttyS2")));
    EXPECT_EQ(Window->GetNodeItem(0)->FNodeID, 0);
}

TEST_F(MainFormTest, PanelsKeepTheirMenuItemsInStepUntilTheShownWindowIsFreed)
{
    Start({QStringLiteral("LOG_FORM_ON")});
    Window->show();
    const struct
    {
        const char* Panel;
        const char* Action;
    } panels[] = {{"MainLogFormDockPanel", "SystemLog"}, {"ProjectDockPanel", "Project"}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.Panel);
        auto* panel = Window->findChild<QDockWidget*>(QLatin1String(p.Panel));
        ASSERT_NE(panel, nullptr);
        QAction* action = Window->Action(QLatin1String(p.Action));
        EXPECT_TRUE(action->isChecked());
        panel->hide();
        EXPECT_FALSE(action->isChecked());
        panel->show();
        EXPECT_TRUE(action->isChecked());
    }
    // Freed while both panels show: the panels hide as the window goes and must not call back into it, and
    // the window's own settings go with it (both seen by the sanitizer build).
    Window.reset();
}

TEST_F(MainFormTest, EveryTypedActionIsTheOneOfItsName)
{
    Start();
    const TTarox2_MainForm::TActions& a = Window->Actions();
    const std::pair<QAction*, const char*> actions[] = {
        {a.AddNetwork, "AddNetwork"},
        {a.DelNetwork, "DelNetwork"},
        {a.DelAllNetwork, "DelAllNetwork"},
        {a.ShowAllNetwork, "ShowAllNetwork"},
        {a.HideAllNetwork, "HideAllNetwork"},
        {a.DetectStartAllNode, "DetectStartAllNode"},
        {a.Connect, "Connect"},
        {a.Disconnect, "Disconnect"},
        {a.FastPageRWEnabled, "FastPageRWEnabled"},
        {a.Tools, "Tools"},
        {a.ShowParameterFileEditor, "ShowParameterFileEditor"},
        {a.ShowRecordFileViewer, "ShowRecordFileViewer"},
        {a.Project, "Project"},
        {a.NodeLogShowAll, "NodeLogShowAll"},
        {a.NodeLogHideAll, "NodeLogHideAll"},
        {a.SystemLog, "SystemLog"},
    };
    for (const auto& [action, name] : actions) {
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), QLatin1String(name));
        EXPECT_EQ(Window->Action(QLatin1String(name)), action);
    }
}

TEST_F(MainFormTest, TheRemainingNetworkKeepsItsTabbedLookWhenAnotherIsDeleted)
{
    // The one deleted is the active network (the last added) or the other one.
    for (const bool deleteActive : {true, false}) {
        SCOPED_TRACE(deleteActive ? "active deleted" : "other deleted");
        Start();
        Window->show();
        ASSERT_TRUE(Add(QStringLiteral("ttyS1")));
        ASSERT_TRUE(Add(QStringLiteral("ttyS2")));
        ASSERT_EQ(Window->MdiArea()->activeSubWindow(), Window->GetNodeItem(1)->FNodeSubWindow);
        const Integer kept = deleteActive ? 0 : 1;
        QMdiSubWindow* sub = Window->GetNodeItem(kept)->FNodeSubWindow;
        ASSERT_TRUE(Window->DeleteNetworkByIndex(deleteActive ? 1 : 0));
        QCoreApplication::processEvents();
        EXPECT_TRUE(sub->isMaximized());
        // It fills the area (as far as the node window's own minimum lets it on a small screen).
        EXPECT_EQ(sub->geometry(),
                  QRect(QPoint(0, 0), Window->MdiArea()->viewport()->size().expandedTo(sub->minimumSizeHint())));
        EXPECT_EQ(Window->MdiArea()->activeSubWindow(), sub);
        EXPECT_FALSE(Window->MdiTabsVisible());
        Window.reset();
    }
}

TEST_F(MainFormTest, TheProgramSettingsOfferTheLanguagesOfTheLocalizer)
{
    Start();
    Window->show();
    QStringList offered;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* settings = dynamic_cast<TProgramSettingsForm*>(form);
        if (!settings)
            return mrCancel;
        for (int i = 0; i < settings->LanguageChoice()->count(); ++i)
            offered << settings->LanguageChoice()->itemText(i);
        return mrCancel;
    });
    Window->Action(QStringLiteral("Preferences"))->trigger();
    EXPECT_EQ(offered, QStringList{QStringLiteral("English")});
    EXPECT_EQ(offered.size(), static_cast<int>(Window->Localizer()->Languages().size()));
}

TEST_F(MainFormTest, TheWindowsPlacementIsStoredAtCloseAndRestoredAtTheNextStart)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Start();
    Window->show();
    Window->setGeometry(30, 40, area.width() / 2, area.height() / 2);
    const QRect placed = Window->geometry();
    Window->close();
    EXPECT_EQ(TMemIniFile(IniName).ReadString(QStringLiteral("MainForm"), QStringLiteral("Maximized"), QString()),
              QStringLiteral("FALSE"));
    Window.reset();

    Start();
    Window->show();
    EXPECT_EQ(Window->geometry(), placed);
    EXPECT_FALSE(Window->isMaximized());
    // Maximised at close: maximised again, and back at the old place when made normal.
    Window->showMaximized();
    Window->close();
    Window.reset();
    Start();
    Window->show();
    EXPECT_TRUE(Window->isMaximized());
    Window->showNormal();
    EXPECT_EQ(Window->geometry(), placed);
    Window.reset();

    // A place no screen shows is brought onto the screen; a damaged one leaves the window at its default
    // place and says so.
    {
        TMemIniFile ini(IniName);
        ini.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Left"), -30000);
        ini.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Top"), 50000);
        ini.WriteString(QStringLiteral("MainForm"), QStringLiteral("Maximized"), QStringLiteral("FALSE"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    Start();
    Window->show();
    EXPECT_TRUE(area.contains(Window->frameGeometry()));
    Window.reset();
    {
        TMemIniFile ini(IniName);
        ini.WriteString(QStringLiteral("MainForm"), QStringLiteral("Width"), QStringLiteral("wide"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    Start({QStringLiteral("LOG_FORM_ON")});
    EXPECT_EQ(Window->size(), QSize(1100, 760));
    Window->show();
    EXPECT_EQ(Window->FormPlacement().RestorePlacement(Window.get()), fprDamaged);
    EXPECT_TRUE(SystemLogMessages().contains(
        QStringLiteral("The stored place of the main window is damaged: the window opens at its default place.")));
    EXPECT_EQ(TMemIniFile(IniName).ReadString(QStringLiteral("MainForm"), QStringLiteral("Width"), QString()),
              QStringLiteral("wide"));
}

// A network's log panel that is on when the program closes is stored, docked or floating, under the port the
// network has then, also when the node settings changed it.
TEST_F(MainFormTest, LogPanelsOnAtCloseAreStoredUnderTheNetworksCurrentPort)
{
    Start();
    Window->show();
    ASSERT_TRUE(Add(QStringLiteral("ttyS4")));
    ASSERT_TRUE(Add(QStringLiteral("ttyS5")));
    for (int i = 0; i < 2; ++i)
        Window->GetNodeItem(i)->SetNodeLogFormVisible(true);
    ASSERT_FALSE(Window->GetNodeItem(0)->FNodeLogFormDockPanel->isFloating());

    // The first network moves to ttyS7 through its node settings.
    TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
    Dialogs.AnswerModal([this](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitUntil(
            [&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
        dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(QStringLiteral("ttyS7")));
        dialog->OKGomb()->click();
        return mrNone;
    });
    node->NodeSettingsShow();
    ASSERT_EQ(Window->FindNodeItemByPortName(QStringLiteral("ttyS7")), Window->GetNodeItem(0));

    Window->close();
    TMemIniFile ini(IniName);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("NodeLogForms")),
              (QStringList{QStringLiteral("ttyS7"), QStringLiteral("ttyS5")}));
    for (const char* port : {"ttyS7", "ttyS5"}) {
        const QString section = QStringLiteral("NodeLogForms.") + QLatin1String(port);
        EXPECT_EQ(ini.ReadInteger(section, QStringLiteral("Docked_State_Index"), -9), 3) << port;
        EXPECT_TRUE(ini.ReadBool(section, QStringLiteral("Visible"), false)) << port;
    }
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("NodeLogForms.ttyS4")));
}

// Once started, restoring the program brings all its windows back, not only the main window.
TEST_F(MainFormTest, RestoringTheProgramRestoresItsMinimisedWindows)
{
    Start();
    Window->show();
    QCoreApplication::processEvents();
    TOwnedPtr<TForm> deviceWindow = CreateOwned<TForm>(nullptr);
    deviceWindow->show();
    deviceWindow->showMinimized();
    Window->showMinimized();
    ASSERT_TRUE(deviceWindow->isMinimized());

    Window->RestoreRequest();
    EXPECT_FALSE(Window->isMinimized());
    EXPECT_FALSE(deviceWindow->isMinimized());
    EXPECT_TRUE(deviceWindow->isVisible());

    // The same when the main window is restored by other means.
    deviceWindow->showMinimized();
    Window->showMinimized();
    Window->showNormal();
    EXPECT_FALSE(deviceWindow->isMinimized());
}

// "Show Record File Viewer" is checked while the viewer is open, also when the Tools menu opens again, and
// not once the viewer was closed.
TEST_F(MainFormTest, ShowRecordFileViewerIsCheckedWhileTheViewerIsOpen)
{
    Start();
    Window->show();
    QAction* action = Window->Action(QStringLiteral("ShowRecordFileViewer"));
    QMenu* tools = Window->Action(QStringLiteral("Tools"))->menu();
    ASSERT_NE(action, nullptr);
    ASSERT_NE(tools, nullptr);
    auto checkedWhenToolsOpen = [&] {
        tools->popup(Window->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::processEvents();
        const bool checked = action->isChecked();
        tools->hide();
        return checked;
    };
    EXPECT_FALSE(checkedWhenToolsOpen());

    AnswerStartLoading(Dialogs);
    action->trigger();
    ASSERT_NE(Window->RecordFileViewer(), nullptr);
    ASSERT_TRUE(Window->RecordFileViewer()->isVisible());
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(checkedWhenToolsOpen());
    // Chosen again while open: the viewer comes to the front and the item stays checked.
    action->trigger();
    EXPECT_TRUE(action->isChecked());

    Window->RecordFileViewer()->close();
    EXPECT_FALSE(checkedWhenToolsOpen());
}

// The record file viewer has no place stored: it opens centred over the main window and whole on the screen,
// not in the screen's corner over the main window's menu.
TEST_F(MainFormTest, TheRecordFileViewerOpensOverTheMainWindowAndOnTheScreen)
{
    Start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Window->resize(520, 380);
    Window->move(area.center() - QPoint(260, 190));
    Window->show();
    QCoreApplication::processEvents();
    AnswerStartLoading(Dialogs);
    Window->Action(QStringLiteral("ShowRecordFileViewer"))->trigger();
    TTM450RecordingViewerForm* viewer = Window->RecordFileViewer();
    ASSERT_NE(viewer, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewer->isVisible());
    const QRect own = OuterRect(viewer);
    const QRect main = OuterRect(Window.get());
    EXPECT_TRUE(area.contains(own)) << own.x() << "," << own.y() << " " << own.width() << "x" << own.height();
    EXPECT_LE(std::abs(own.center().x() - main.center().x()), 1) << own.center().x() << " " << main.center().x();
    EXPECT_LE(std::abs(own.center().y() - main.center().y()), 1) << own.center().y() << " " << main.center().y();
}

// A parameter file handed over by another start while a modal window is open (a programming window) opens
// its viewer over that window: the modal window is its parent for the window system, so it stands above it
// and is not blocked by it, centred over it.
TEST_F(MainFormTest, AParameterFileFromAnotherStartOpensOverTheModalWindowOpenThen)
{
    const QString file = WriteParameterFile(QStringLiteral("tank.par"));
    Start();
    Window->show();
    QCoreApplication::processEvents();
    TOwnedPtr<TForm> modal = CreateOwned<TForm>(Window.get());
    modal->SetCaption(QStringLiteral("Programming window"));
    modal->resize(420, 320);
    bool shown = false, overModal = false, notBlocked = false;
    QPoint viewerCentre, modalCentre;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        Window->OpenArgumentsOfAnotherStart({file});
        QCoreApplication::processEvents();
        TDeviceParameterEditorViewerForm* viewer = Window->ParameterFileViewer();
        if (!viewer)
            return mrCancel;
        shown = viewer->isVisible();
        overModal = viewer->windowHandle() && viewer->windowHandle()->transientParent() == Form->windowHandle();
        notBlocked = Form->windowHandle()->isAncestorOf(viewer->windowHandle(), QWindow::IncludeTransients);
        viewerCentre = OuterRect(viewer).center();
        modalCentre = OuterRect(Form).center();
        return mrOk;
    });
    modal->ShowModal();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(overModal);
    EXPECT_TRUE(notBlocked);
    EXPECT_LE((viewerCentre - modalCentre).manhattanLength(), 2)
        << viewerCentre.x() << "," << viewerCentre.y() << " " << modalCentre.x() << "," << modalCentre.y();
    // Once the modal window is gone the viewer stands over the main window again.
    modal.reset();
    ASSERT_NE(Window->ParameterFileViewer(), nullptr);
    EXPECT_EQ(Window->ParameterFileViewer()->windowHandle()->transientParent(), Window->windowHandle());
}

TEST_F(MainFormTest, TheRecordFileViewerOpensFromItsActionAndForARecordingOnTheCommandLine)
{
    // A markers file as the markers window writes it.
    const QString file = Dir.filePath(QStringLiteral("markers.dat"));
    {
        TMarkersRecords records(TM450MarkersLayout());
        records.SetOneRecordSizeInByte(7);
        records.AddRecord(EncodeDateTime(2026, 12, 12, 10, 0, 0, 0), QByteArray(7, '\x01'));
        TOwnedPtr<TDeviceIdentData> ident = CreateOwned<TDeviceIdentData>(nullptr);
        ASSERT_TRUE(SaveMarkersFile(file, records, {QStringLiteral("2.5.0.1"), EncodeDateTime(2026, 12, 12, 11, 0, 0, 0), ident.get()}));
    }
    Start({file});
    EXPECT_TRUE(Window->UnopenedFiles().isEmpty());
    // The viewer's start-loading dialog, then the file's header after the load ("Info show automatic").
    AnswerStartLoading(Dialogs);
    QString recordNumber;
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        if (auto* info = dynamic_cast<TRecordingMoreInfoForm*>(Shown))
            recordNumber = info->FieldText("RecordNumber");
        return mrOk;
    });
    Window->show();
    QCoreApplication::processEvents();
    TTM450RecordingViewerForm* viewer = Window->RecordFileViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->ClearAndInitAtClose());
    EXPECT_EQ(viewer->FileTypeText(), "Markers file");
    EXPECT_EQ(viewer->MarkersForm()->RecordCount(), 1);
    EXPECT_EQ(recordNumber, "1");
    // The action shows the same window again.
    viewer->hide();
    Window->Action(QStringLiteral("ShowRecordFileViewer"))->trigger();
    EXPECT_EQ(Window->RecordFileViewer(), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(Dialogs.Shown().size(), 2u) << "the viewer is made once";
}
