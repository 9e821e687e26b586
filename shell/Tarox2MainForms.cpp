#include "shell/Tarox2MainForms.h"

#include "controls/TimeOutMsgForms.h"
#include "echo/ui/ListMapViewerForms.h"
#include "progwindows/UserSecurityLevelUnlockForms.h"
#include "foundation/ProgramVersion.h"
#include "foundation/SettingsIniFile.h"
#include "hart/BaseHARTNetwork.h"
#include "platform/DateUtils.h"
#include "platform/FlagScope.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Localizer.h"
#include "platform/ui/OwnerPlacement.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/FastPageRWMode.h"
#include "shell/AboutForms.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "shell/DevLocalizerBridge.h"
#include "shell/HARTNetwork.h"
#include "shell/MainFormDocking.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/ProgramSettingsForms.h"
#include "shell/SplashScreen.h"
#include "shell/addNetworkForms.h"
#include "transport/ComEngine.h"
#include "transport/MyKestoModbusSettings.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/ComLog.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "trends/ui/TM450RecordingViewerForms.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QWindowStateChangeEvent>

#include <utility>

namespace {

// The modem settings window's wait window: the device-access progress window, owned by and placed inside it.
class TDeviceAccessModemWaitWindow : public TModemWaitWindow
{
public:
    explicit TDeviceAccessModemWaitWindow(TCustomForm* Owner)
        : FOwner(Owner), FForm(Create<TDeviceHozzaferesForm>(Owner, Owner))
    {
    }
    void SetMessageTitle(const QString& Title) override
    {
        if (FForm)
            FForm->SetMessageTitle(Title);
    }
    void SetMessageStr(const QString& Message) override
    {
        if (FForm)
            FForm->SetMessageStr(Message);
    }
    void SetCancelAbortGombVisible(bool Visible) override
    {
        if (FForm)
            FForm->SetCancelAbortGombVisible(Visible);
    }
    void PlaceOver(QWidget*) override
    {
        if (FForm)
            FForm->FormRepozToOwnerFormPoz(FOwner, fp_Center);
    }
    void Show() override
    {
        if (FForm)
            FForm->Show();
    }
    void Close() override
    {
        if (FForm)
            FForm->hide();
    }
    bool Visible() const override { return FForm && FForm->isVisible(); }
    QString Title() const override { return FForm ? FForm->MessageTitleLabel()->text() : QString(); }
    QString Message() const override { return FForm ? FForm->MessageLabel()->text() : QString(); }

private:
    TCustomForm* FOwner;
    // Freed with its owner, the modem settings window.
    QPointer<TDeviceHozzaferesForm> FForm;
};
TTarox2_MainForm* RunningMainForm = nullptr;
// The log menu item of a network carries its node id plus this.
constexpr Integer NodeLogMenuTagBase = 1011;
// The deferred start posts itself this event once the window is first shown.
const QEvent::Type DeferredStartEvent = static_cast<QEvent::Type>(QEvent::User + 1025);
const QString MainFormSection = QStringLiteral("MainForm");
const QString NodeLogFormsSection = QStringLiteral("NodeLogForms");
} // namespace

// ---------------------------------------------------------------------------------------------------------

bool TOneNetworksNodeItem::NodeLogFormVisible() const
{
    return FNodeForm && FNodeForm->IsLogWindowOn();
}

void TOneNetworksNodeItem::SetNodeLogFormVisible(bool Value)
{
    if (FNodeForm && FNodeForm->IsLogWindowEnabled())
        FNodeForm->SetLogWindowOnOffState(Value);
}

bool TOneNetworksNodeItem::NodeLogFormEnabled() const
{
    return FNodeForm && FNodeForm->IsLogWindowEnabled();
}

QString TOneNetworksNodeItem::NodeLogFormCaption() const
{
    TLogForm* log = FNodeForm ? FNodeForm->LogForm() : nullptr;
    return log ? log->windowTitle() : QString();
}

// ---------------------------------------------------------------------------------------------------------

TTarox2_MainForm::TTarox2_MainForm(TComponent* AOwner, TMainFormStartOptions Options)
    : QMainWindow(nullptr), TComponent(AOwner), FOptions(std::move(Options))
{
}

TTarox2_MainForm* TTarox2_MainForm::Instance()
{
    return RunningMainForm;
}

void TTarox2_MainForm::AfterConstruction()
{
    TComponent::AfterConstruction();
    SetModemWaitWindowFactory([](TCustomForm* Owner) -> std::unique_ptr<TModemWaitWindow> {
        return std::make_unique<TDeviceAccessModemWaitWindow>(Owner);
    });
    RunningMainForm = this;
    SetApplicationMainForm(this);
    setObjectName(QStringLiteral("TTarox2_MainForm"));

    // 0. The stored language, before any text is made: the first window comes out in it.
    FLocalizer = Create<TKLocalizerOnFly>(this);
    // The device objects' parameter names follow the program's language.
    Create<TDevLocalizerBridge>(this, FLocalizer);
    FLocalizer->OnLanguageChanged = [this](TObject*) {
        for (const auto& item : FNodeLists)
            if (item->FNodeForm)
                RefreshDeviceParameterTexts(item->FNodeForm->HartNetwork());
        // The parameter file viewer's own device object.
        if (FDeviceParamViewAndEditForm)
            if (TDev_HartGeneric* device = FDeviceParamViewAndEditForm->CurrentDevice())
                device->RefreshResourceStringValues();
    };
    if (!FOptions.TranslationsFolder.isEmpty())
        FLocalizer->SetTranslationsFolder(FOptions.TranslationsFolder);
    FLocalizer->InitRegistry(QStringLiteral("Software\\Qelmaro\\TaroxV2_QJV"));

    // 1. Version texts and caption.
    FVerzioStr = QStringLiteral("V") + GetProgramFileVersion();
    FVerzioDatum = FormatDateTime(QStringLiteral("yyyy.mm.dd"), GetProgramLinkDate());
    setWindowTitle(QStringLiteral("Tarox (QJ) - ") + FVerzioStr);
    resize(1100, 760);

    FMdiArea = new QMdiArea(this);
    FMdiArea->setViewMode(QMdiArea::TabbedView);
    FMdiArea->setTabsClosable(false);
    FMdiArea->setDocumentMode(true);
    setCentralWidget(FMdiArea);
    for (int i = 0; i < 4; ++i) {
        FStatusPanels[i] = new QLabel(this);
        FStatusPanels[i]->setMinimumWidth(i == 0 || i == 3 ? 80 : 50);
        FStatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        statusBar()->addWidget(FStatusPanels[i]);
    }

    // 2.-3. Log and panel defaults, then the command line.
    FDevIDPossibleZeroModeOn = false;
    FVisibleOnNodeLogForm = false;
    FNodeLogFormDefaultDocked = 3;
    FVisibleOnProjectForm = true;
    if (!FOptions.Arguments.isEmpty())
        ProcessCommandLine(FOptions.Arguments);

    // 4.-5. Default network settings, then the settings file.
    FDefaultNetworkSettings = Create<TNodeNetworkSettingsHolder>(this);
    FDefaultNetworkSettings->SetSpecialDetectOn(true);
    FDefaultNetworkSettings->SetOnlyFirstDetect(true);
    FDefaultNetworkSettings->SetChangedSettings(false);
    SetSaveLoadSettingsFileNameWithPath(FOptions.SettingsFileName.isEmpty() ? SettingsIniFileName
                                                                            : FOptions.SettingsFileName);
    SetSettingsIniFileTroubleReport([this](const QString& Msg) { SettingsFileTrouble(Msg); });
    CheckSettingsFileAtStart();
    LoadSettingsFromIni(FSaveLoadSettingsFileNameWithPath);
    FPlacementDamaged = FFormPlacement.RestorePlacement(this) == fprDamaged;

    // 6.-7. Networks and the wait box.
    FNodeNums = 0;
    FNodeIDNums = 0;
    FSelectedNodeItem = nullptr;
    FAltWaitMsgForm = Create<TDeviceHozzaferesForm>(this, nullptr);
    FAltWaitMsgForm->SetMessageTitle(QStringLiteral(" "));
    FAltWaitMsgForm->SetMessageStr(QStringLiteral(" "));
    FAltWaitMsgForm->SetCancelAbortGombVisible(false);
    FAltWaitMsgForm->SetProgressBarState(0, false);

    // 8. The port list.
    FCommunicationPortsList = Create<TCommunicationPortList>(this, FOptions.PortSources);
    FCommunicationPortsList->OnStartUpdateCommList = [this](TObject*) { CommListUpdateStarted(); };
    FCommunicationPortsList->OnUpdateProgressCommList =
        [this](TObject*, const QString& Msg, TCommUpdateProgressStates State) { CommListUpdateProgress(Msg, State); };
    FCommunicationPortsList->OnEndUpdateCommList = [this](TObject*) { CommListUpdateEnded(); };
    FCommunicationPortsList->OnDevicesPortRemoved = [this](TObject*, const QString& Port) { PortRemoved(Port); };
    FCommunicationPortsList->OnDevicesPortArrived = [this](TObject*, const QString& Port) { PortArrived(Port); };

    // 9. Program-wide windows.
    FProgramSettingsForm = Create<TProgramSettingsForm>(this, nullptr);
    FAboutForm = Create<TAboutForm>(this, nullptr);
    FAboutForm->SetVersionText(FVerzioStr);
    FAboutForm->SetDateText(FVerzioDatum);

    // 10. The system log.
    FSystemLogForm = Create<TLogForm>(this, false, 0, this);
    FSystemLogForm->SetAddFormTitle(tr("System Log window"));
    FSystemLogForm->setWindowTitle(tr("System Log window"));
    FSystemLogForm->setObjectName(QStringLiteral("MainLogForm"));
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int workHeight = screen ? screen->availableGeometry().height() : 768;
        FSystemLogForm->setGeometry(0, workHeight - 150, 800, 150);
    }

    // 11. The network list.
    FNodeokListForm = Create<TNodeokListForm>(this, true, this);
    FNodeokListForm->setObjectName(QStringLiteral("ProjectForm"));
    FNodeokListForm->SetAddNetworkMenuEnabled(true);
    FNodeokListForm->resize(240, 500);
    BindNetworkListEvents();

    CreateActionsAndMenus();
    // 12. Docking.
    CreateDocking();
    // 13. Languages (the stored one is in force since the start).
    FLocalizer->FillLanguageMenu(FLanguageMenu);
    // Each language by its own name, as the Language menu names it: the same in every language.
    QStringList languageNames;
    for (const TLocalizerLanguage& language : FLocalizer->Languages())
        languageNames << language.NativeName;
    FProgramSettingsForm->SetLanguageNames(languageNames);
    // 14. The tabbed manager is always active: showing or hiding all networks has no meaning.
    FActions.ShowAllNetwork->setVisible(false);
    FActions.HideAllNetwork->setVisible(false);
    // 15.
    setWindowOpacity(1.0);
    UpdateActions();
    // 16. The port list, behind the splash.
    StartPortList();
    // 17.
    FActions.Tools->setVisible(true);
    FActions.ShowRecordFileViewer->setVisible(true);
    FActions.ShowParameterFileEditor->setVisible(false);
}

TTarox2_MainForm::~TTarox2_MainForm()
{
    // Windows that go with this one move the focus: that must not reach the members going now.
    disconnect(FFocusConnection);
    FRestoreHandlerOn = false;
    // The base window hides and deletes the panels after this body: nothing they say may reach us then.
    SilenceWidgetTree(this);
    Free(FDefaultNetworkSettings);
    FDefaultNetworkSettings = nullptr;
    // The file dialogs keep their folders in memory once this window's settings file is no longer in use.
    if (FileDialogFoldersFile() == FSaveLoadSettingsFileNameWithPath)
        SetFileDialogFoldersFile(QString());
    // The tool windows still standing belong to their owners, not to this window.
    if (ApplicationMainForm() == this)
        SetApplicationMainForm(nullptr);
    if (RunningMainForm == this)
        RunningMainForm = nullptr;
}

void TTarox2_MainForm::BeforeDestruction()
{
    FClosing = true;
    // The windows that go with this one may still save: what goes wrong then reaches the warnings only.
    SetSettingsIniFileTroubleReport({});
    disconnect(FFocusConnection);
    FRestoreHandlerOn = false;
    if (FCommunicationPortsList) {
        FCommunicationPortsList->OnStartUpdateCommList = nullptr;
        FCommunicationPortsList->OnUpdateProgressCommList = nullptr;
        FCommunicationPortsList->OnEndUpdateCommList = nullptr;
        FCommunicationPortsList->OnDevicesPortRemoved = nullptr;
        FCommunicationPortsList->OnDevicesPortArrived = nullptr;
    }
    // The networks go first: their node windows close the device windows and the ports.
    while (!FNodeLists.empty())
        DeleteNetworkByIndex(0);
    if (ApplicationMainForm() == this)
        SetApplicationMainForm(nullptr);
    if (RunningMainForm == this)
        RunningMainForm = nullptr;
    // What is left inside the window goes after this window's own parts: it says nothing any more.
    SilenceWidgetTree(this);
    TComponent::BeforeDestruction();
}

// ---------------------------------------------------------------------------------------------------------
// Actions and menus

QAction* TTarox2_MainForm::NewAction(const QString& Name, const char* Caption, QMenu* Menu)
{
    auto* action = new QAction(this);
    action->setObjectName(Name);
    FTexts.Set(action, &QAction::setText, Caption);
    if (Menu)
        Menu->addAction(action);
    return action;
}

QAction* TTarox2_MainForm::Action(const QString& Name) const
{
    return findChild<QAction*>(Name, Qt::FindDirectChildrenOnly);
}

void TTarox2_MainForm::CreateActionsAndMenus()
{
    QMenu* file = menuBar()->addMenu(QString());
    FTexts.Set(file, &QMenu::setTitle, QT_TR_NOOP("File"));
    QMenu* network = menuBar()->addMenu(QString());
    FTexts.Set(network, &QMenu::setTitle, QT_TR_NOOP("Network"));
    QMenu* setup = menuBar()->addMenu(QString());
    FTexts.Set(setup, &QMenu::setTitle, QT_TR_NOOP("Setup"));
    QMenu* tools = menuBar()->addMenu(QString());
    FTexts.Set(tools, &QMenu::setTitle, QT_TR_NOOP("Tools"));
    QMenu* view = menuBar()->addMenu(QString());
    FTexts.Set(view, &QMenu::setTitle, QT_TR_NOOP("View"));
    QMenu* window = menuBar()->addMenu(QString());
    FTexts.Set(window, &QMenu::setTitle, QT_TR_NOOP("Window"));
    QMenu* help = menuBar()->addMenu(QString());
    FTexts.Set(help, &QMenu::setTitle, QT_TR_NOOP("Help"));
    QToolBar* toolBar = addToolBar(QString());
    FTexts.Set(toolBar, &QWidget::setWindowTitle, QT_TR_NOOP("Tools"));
    toolBar->setObjectName(QStringLiteral("MainToolBar"));

    QAction* exitAction = NewAction(QStringLiteral("Exit"), QT_TR_NOOP("Exit"), file);
    exitAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(exitAction, &QAction::triggered, this, [this] { close(); });

    QAction* add = NewAction(QStringLiteral("AddNetwork"), QT_TR_NOOP("Add Network"), network);
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(add, &QAction::triggered, this, [this] { AddNetwork(); });
    toolBar->addAction(add);
    QAction* del = NewAction(QStringLiteral("DelNetwork"), QT_TR_NOOP("Del Network"), network);
    del->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(del, &QAction::triggered, this, [this] {
        TNodeListForm* form = ActiveNodeForm();
        if (!form)
            return;
        const Integer id = form->MyFORM_ID();
        if (ConfirmDelete(Format(tr("Are you sure you want to delete %0.2d Node?"), {id})))
            DeleteNetworkWhenFree(id);
    });
    QAction* delAll = NewAction(QStringLiteral("DelAllNetwork"), QT_TR_NOOP("Del All Network"), network);
    connect(delAll, &QAction::triggered, this, [this] {
        if (!ConfirmDelete(tr("Are you sure you want to delete all the Node?")))
            return;
        if (!EndNetworkWaits()) {
            QTimer::singleShot(0, this, [this] { DeleteAllNetworks(); });
            return;
        }
        DeleteAllNetworks();
    });
    QAction* showAll = NewAction(QStringLiteral("ShowAllNetwork"), QT_TR_NOOP("Show All Network"), network);
    QAction* hideAll = NewAction(QStringLiteral("HideAllNetwork"), QT_TR_NOOP("Hide All Network"), network);
    connect(showAll, &QAction::triggered, this, [this] {
        for (auto& item : FNodeLists)
            if (item->FNodeForm) {
                item->FNodeForm->FormMutat();
                FNodeokListForm->UpdateNodeEnabledStateID(item->FNodeID, true);
            }
    });
    connect(hideAll, &QAction::triggered, this, [this] {
        for (auto& item : FNodeLists)
            if (item->FNodeForm)
                item->FNodeForm->FormElrejt();
    });
    QAction* detectAll = NewAction(QStringLiteral("DetectStartAllNode"), QT_TR_NOOP("Detect start all node"), nullptr);
    FTexts.Set(detectAll, &QAction::setToolTip, QT_TR_NOOP("Detect all node"));
    connect(detectAll, &QAction::triggered, this, [this] {
        for (auto& item : FNodeLists)
            if (item->FNodeForm)
                item->FNodeForm->NodeDetectStart();
    });
    toolBar->addAction(detectAll);
    QAction* connectAction = NewAction(QStringLiteral("Connect"), QT_TR_NOOP("Connect"), nullptr);
    connect(connectAction, &QAction::triggered, this, [this] {
        if (TNodeListForm* form = ActiveNodeForm())
            form->TryConnectToCommunicationPort();
    });
    QAction* disconnectAction = NewAction(QStringLiteral("Disconnect"), QT_TR_NOOP("Disconnect"), nullptr);
    connect(disconnectAction, &QAction::triggered, this, [this] {
        if (TNodeListForm* form = ActiveNodeForm())
            form->DisconnectFromCommunicationPort();
    });

    QMenu* fastPage = setup->addMenu(QString());
    FTexts.Set(fastPage, &QMenu::setTitle, QT_TR_NOOP("Fast page read/write mode"));
    FFastPageGroup = new QActionGroup(this);
    QAction* fastOn = NewAction(QStringLiteral("FastPageRWEnabled"), QT_TR_NOOP("Enabled"), fastPage);
    QAction* fastOff = NewAction(QStringLiteral("FastPageRWDisabled"), QT_TR_NOOP("Disabled"), fastPage);
    for (QAction* a : {fastOn, fastOff}) {
        a->setCheckable(true);
        FFastPageGroup->addAction(a);
    }
    fastOn->setChecked(true);
    FLanguageMenu = setup->addMenu(QString());
    FTexts.Set(FLanguageMenu, &QMenu::setTitle, QT_TR_NOOP("Language"));
    QAction* preferences = NewAction(QStringLiteral("Preferences"), QT_TR_NOOP("Preferences"), setup);
    connect(preferences, &QAction::triggered, this, [this] { FProgramSettingsForm->ShowModal(); });

    QAction* toolsAction = tools->menuAction();
    toolsAction->setObjectName(QStringLiteral("Tools"));
    toolsAction->setParent(this);
    QAction* paramViewer =
        NewAction(QStringLiteral("ShowParameterFileEditor"), QT_TR_NOOP("Show Parameter file Editor && Viewer"), tools);
    paramViewer->setVisible(false);
    connect(paramViewer, &QAction::triggered, this, [this] {
        if (FDeviceParamViewAndEditForm)
            return;
        TOwnedPtr<TDeviceParameterEditorViewerForm> viewer = CreateOwned<TDeviceParameterEditorViewerForm>(this);
        viewer->ShowModal();
    });
    QAction* recordViewer =
        NewAction(QStringLiteral("ShowRecordFileViewer"), QT_TR_NOOP("Show Record File Viewer"), tools);
    recordViewer->setCheckable(true);
    QAction* echoViewer =
        NewAction(QStringLiteral("ShowEchoMapFileViewer"), QT_TR_NOOP("Show Echo Map File Viewer"), tools);
    QAction* laser = NewAction(QStringLiteral("LaserDistanceMeter"), QT_TR_NOOP("Laser Distance meter"), tools);
    laser->setVisible(false);
    NewAction(QStringLiteral("ShowOldEchoMapFileViewer"), QT_TR_NOOP("Show Old Echo Map (Echo List) File  Viewer"),
              nullptr);
    connect(recordViewer, &QAction::triggered, this, [this] { ShowRecordFileViewer(); });
    // The check tells whether the viewer is open; closing the viewer only hides it.
    connect(tools, &QMenu::aboutToShow, this,
            [this, recordViewer] { recordViewer->setChecked(FRecordFileViewer && FRecordFileViewer->isVisible()); });
    connect(echoViewer, &QAction::triggered, this, [this] { ShowEchoMapFileViewer(); });

    QAction* project = NewAction(QStringLiteral("Project"), QT_TR_NOOP("Project"), view);
    project->setShortcut(QKeySequence(Qt::Key_F3));
    project->setCheckable(true);
    project->setChecked(true);
    connect(project, &QAction::triggered, this, [this] {
        if (!FProjectDockPanel)
            return;
        FProjectDockPanel->setVisible(FProjectDockPanel->isHidden());
    });
    FNodeLogMenu = view->addMenu(QString());
    FTexts.Set(FNodeLogMenu, &QMenu::setTitle, QT_TR_NOOP("Node Log Window(s)"));
    FNodeLogMenu->menuAction()->setObjectName(QStringLiteral("NodeLogWindows"));
    connect(FNodeLogMenu, &QMenu::aboutToShow, this, [this] { RefreshNodeLogMenu(); });
    QAction* logShowAll = NewAction(QStringLiteral("NodeLogShowAll"), QT_TR_NOOP("Show All"), FNodeLogMenu);
    QAction* logHideAll = NewAction(QStringLiteral("NodeLogHideAll"), QT_TR_NOOP("Hide All"), FNodeLogMenu);
    FNodeLogMenu->addSeparator();
    connect(logShowAll, &QAction::triggered, this, [this] {
        for (auto& item : FNodeLists)
            item->SetNodeLogFormVisible(true);
        RefreshNodeLogMenu();
    });
    connect(logHideAll, &QAction::triggered, this, [this] {
        for (auto& item : FNodeLists)
            item->SetNodeLogFormVisible(false);
        RefreshNodeLogMenu();
    });
    QAction* systemLog = NewAction(QStringLiteral("SystemLog"), QT_TR_NOOP("System Log"), nullptr);
    systemLog->setCheckable(true);
    systemLog->setEnabled(false);
    systemLog->setVisible(false);

    QAction* about = NewAction(QStringLiteral("About"), QT_TR_NOOP("About..."), help);
    connect(about, &QAction::triggered, this, [this] { FAboutForm->ShowModal(); });
    for (const auto& [name, caption] : {std::pair{"Contents", QT_TR_NOOP("Contents")},
                                        std::pair{"CheckNewVersion", QT_TR_NOOP("Check New Program version...")},
                                        std::pair{"DeviceList", QT_TR_NOOP("Device List...")}}) {
        QAction* a = NewAction(QString::fromLatin1(name), caption, help);
        a->setVisible(false);
        a->setEnabled(QString::fromLatin1(name) == QStringLiteral("DeviceList"));
    }

    QAction* next = NewAction(QStringLiteral("NextWindow"), QT_TR_NOOP("Next window"), window);
    connect(next, &QAction::triggered, FMdiArea, &QMdiArea::activateNextSubWindow);
    QAction* previous = NewAction(QStringLiteral("PreviousWindow"), QT_TR_NOOP("Previous window"), window);
    connect(previous, &QAction::triggered, FMdiArea, &QMdiArea::activatePreviousSubWindow);
    // Never shown: their names stand as their texts, with nothing to translate.
    for (const char* name : {"AllWindowClose", "WindowClose", "WindowCascade", "WindowTileHorizontal",
                             "WindowTileVertical", "WindowMinimizeAll", "WindowArrange"}) {
        auto* a = new QAction(QString::fromLatin1(name), this);
        a->setObjectName(QString::fromLatin1(name));
        window->addAction(a);
        a->setVisible(false);
        a->setEnabled(false);
    }

    // The actions the window itself changes later, reached through their members.
    FActions.AddNetwork = add;
    FActions.DelNetwork = del;
    FActions.DelAllNetwork = delAll;
    FActions.ShowAllNetwork = showAll;
    FActions.HideAllNetwork = hideAll;
    FActions.DetectStartAllNode = detectAll;
    FActions.Connect = connectAction;
    FActions.Disconnect = disconnectAction;
    FActions.FastPageRWEnabled = fastOn;
    // The programming windows copy the choice into their drivers: the switch tells them of every change.
    TFastPageRWModeSwitch::Instance().SetEnabled(IsFastPageRWModeEnabled());
    connect(fastOn, &QAction::toggled, this,
            [this] { TFastPageRWModeSwitch::Instance().SetEnabled(IsFastPageRWModeEnabled()); });
    FActions.Tools = toolsAction;
    FActions.ShowParameterFileEditor = paramViewer;
    FActions.ShowRecordFileViewer = recordViewer;
    FActions.Project = project;
    FActions.NodeLogShowAll = logShowAll;
    FActions.NodeLogHideAll = logHideAll;
    FActions.SystemLog = systemLog;

    FPopupMenu = new QMenu(this);
    FPopupMenu->addAction(add);
    FPopupMenu->addAction(del);
    FPopupMenu->addAction(delAll);
    FPopupMenu->addAction(showAll);
    FPopupMenu->addAction(hideAll);
    connect(FPopupMenu, &QMenu::aboutToShow, this, [this] { PopupMenuPopup(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FPopupMenu->popup(mapToGlobal(pos)); });
}

void TTarox2_MainForm::PopupMenuPopup()
{
    // The pop-up shares the main menu's actions and so their enabled states; the tabbed manager keeps
    // the show and hide items away.
    FActions.ShowAllNetwork->setVisible(false);
    FActions.HideAllNetwork->setVisible(false);
}

void TTarox2_MainForm::UpdateActions()
{
    const bool any = FNodeNums > 0;
    FActions.DetectStartAllNode->setEnabled(any);
    FActions.AddNetwork->setEnabled(FNodeNums < MaxNodeNums);
    FActions.DelNetwork->setEnabled(any);
    FActions.DelAllNetwork->setEnabled(any);
    FActions.Connect->setEnabled(any);
    FActions.Disconnect->setEnabled(any);
    FActions.ShowAllNetwork->setEnabled(any);
    FActions.HideAllNetwork->setEnabled(any);
    if (FNodeokListForm)
        FNodeokListForm->SetAddNetworkMenuEnabled(FNodeNums < MaxNodeNums);
    // The tabs show once there is more than one network.
    if (QTabBar* tabs = FMdiArea->findChild<QTabBar*>())
        tabs->setVisible(FNodeNums >= 2);
}

bool TTarox2_MainForm::MdiTabsVisible() const
{
    QTabBar* tabs = FMdiArea->findChild<QTabBar*>();
    return tabs && !tabs->isHidden();
}

bool TTarox2_MainForm::IsFastPageRWModeEnabled() const
{
    QAction* on = FActions.FastPageRWEnabled;
    return on && on->isChecked();
}

bool TTarox2_MainForm::ConfirmDelete(const QString& Msg) const
{
    return MessageDlg(Msg, mtWarning, mbYesNo) == mrYes;
}

TNodeListForm* TTarox2_MainForm::ActiveNodeForm() const
{
    QMdiSubWindow* active = FMdiArea->activeSubWindow();
    if (!active)
        active = FMdiArea->currentSubWindow();
    for (const auto& item : FNodeLists)
        if (item->FNodeSubWindow && item->FNodeSubWindow == active)
            return item->FNodeForm;
    return nullptr;
}

void TTarox2_MainForm::SysLog(const QString& Msg)
{
    if (FSystemLogForm)
        FSystemLogForm->Add_Log(QStringLiteral("SYS"), Msg);
}

// ---------------------------------------------------------------------------------------------------------
// Start

void TTarox2_MainForm::StartPortList()
{
    if (!FOptions.ShowSplash) {
        FCommunicationPortsList->CreateComportListAndRefreshUSBModemToList();
        return;
    }
    FSplash = Create<TFormSplashScreen>(this, nullptr);
    FSplash->SetCloseFadeMode(true);
    FSplash->SetEventsModeOn(true);
    FSplash->SetDelay(700);
    FSplash->SetDelayMinScreenTime(1500);
    FSplash->SetVersion(FVerzioStr);
    FSplash->SetDatum(FVerzioDatum);
    FSplash->FOnSplashScreenShow = [this](TObject*) {
        if (!FCommunicationPortsList->CreateComportListAndRefreshUSBModemToListWithThread())
            FSplash->CloseWithFadeIfNeed();
    };
    FSplash->ShowModal();
    TFormSplashScreen* splash = FSplash;
    FSplash = nullptr;
    Free(splash);
}

void TTarox2_MainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (FFirstShown)
        return;
    FFirstShown = true;
    // Only now is the frame's size known: a stored place must show the whole window with it.
    TFormPlacementStorage::KeepOnScreen(this);
    // Panels that float were shown before this window: they are shown again over it, whole on the screen.
    QTimer::singleShot(0, this, [this] { ShowFloatingPanelsOverMainWindow(this); });
    SysLog(tr("Program started."));
    if (FPlacementDamaged)
        SysLog(tr("The stored place of the main window is damaged: the window opens at its default place."));
    for (const QString& row : std::exchange(FSettingsFileLogRows, {}))
        SysLog(row);
    QCoreApplication::postEvent(this, new QEvent(DeferredStartEvent));
}

bool TTarox2_MainForm::event(QEvent* Event)
{
    if (Event->type() == DeferredStartEvent) {
        DeferredStart();
        return true;
    }
    return QMainWindow::event(Event);
}

void TTarox2_MainForm::DeferredStart()
{
    setFocus();
    // From now on the program's windows come back with it when it is restored; the window last worked in is
    // the one to bring to the front then.
    FRestoreHandlerOn = true;
    disconnect(FFocusConnection);
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() && !FRestoringWindows)
            FLastActiveWindow = now->window();
    });
    CreateAddNetworkForm();
    FDeferredStartRun = true;
    if (!FSettingsFileNotices.isEmpty())
        MessageDlg(std::exchange(FSettingsFileNotices, {}).join(QStringLiteral("\r\n\r\n")), mtWarning, {mbOK});
    ShowCommandLineFiles();
}

void TTarox2_MainForm::ShowRecordFileViewer()
{
    if (!FRecordFileViewer) {
        FRecordFileViewer = Create<TTM450RecordingViewerForm>(this, FSaveLoadSettingsFileNameWithPath);
        FRecordFileViewer->SetClearAndInitAtClose(true);
    }
    ShowInFront(FRecordFileViewer);
    if (FActions.ShowRecordFileViewer)
        FActions.ShowRecordFileViewer->setChecked(true);
}

TListMapViewerForm* TTarox2_MainForm::CreateEchoMapFileViewer()
{
    TListMapViewerForm* viewer = Create<TListMapViewerForm>(this);
    viewer->OnUserLevelUnlock = [viewer](Byte& Level) {
        TOwnedPtr<TUserSecurityLevelUnlockForm> dialog = CreateOwned<TUserSecurityLevelUnlockForm>(viewer);
        dialog->SuperUserEnabled = true;
        dialog->CalUserEnabled = false;
        dialog->ServiceUserEnabled = true;
        if (dialog->ShowModal() != mrOk)
            return false;
        Level = dialog->UserSecurityLevel();
        return true;
    };
    return viewer;
}

void TTarox2_MainForm::ShowEchoMapFileViewer()
{
    if (FEchoMapViewerForm) {
        FEchoMapViewerForm->Show();
        return;
    }
    RunWithLoadingProgressMessage(this, [this] { FEchoMapViewerForm = CreateEchoMapFileViewer(); });
    QPointer<TTarox2_MainForm> self(this);
    FEchoMapViewerForm->ShowModal();
    if (!self)
        return;
    Free(FEchoMapViewerForm);
    FEchoMapViewerForm = nullptr;
}

void TTarox2_MainForm::RestoreRequest()
{
    if (isMinimized())
        showNormal();
    else if (isHidden())
        show();
    raise();
    activateWindow();
    if (FRestoreHandlerOn)
        RestoreApplicationWindows();
}

void TTarox2_MainForm::RestoreApplicationWindows()
{
    if (FRestoringWindows)
        return;
    const TFlagScope restoring(FRestoringWindows, this);
    // The program comes back as a whole: every window of it that is minimised, then the window the user
    // last worked in goes to the front: a dialog that waits for an answer first.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isMinimized() && !window->isHidden())
            window->showNormal();
    QWidget* front = QApplication::activeModalWidget();
    if (!front || !front->isVisible() || front == this)
        front = FLastActiveWindow && FLastActiveWindow->isVisible() ? FLastActiveWindow.data() : this;
    front->raise();
    front->activateWindow();
}

void TTarox2_MainForm::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        return;
    }
    if (Event->type() != QEvent::WindowStateChange)
        return;
    // Restored from minimised by whatever means (the task bar, the window manager).
    const auto* change = static_cast<QWindowStateChangeEvent*>(Event);
    if (FRestoreHandlerOn && (change->oldState() & Qt::WindowMinimized) && !isMinimized())
        RestoreApplicationWindows();
}

// ---------------------------------------------------------------------------------------------------------
// Port list events

namespace {
// How the splash steps per progress state: 1 runs on, -1 makes one more step and stops, 0 leaves it.
int SplashStepOf(TCommUpdateProgressStates State)
{
    switch (static_cast<int>(State)) {
    case 1:
    case 4:
    case 5:
    case 8:
    case 15:
    case 20:
    case 24:
    case 30: return -1;
    case 2:
    case 3:
    case 6:
    case 7:
    case 9:
    case 10:
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
    case 22:
    case 23:
    case 25:
    case 26:
    case 28:
    case 29:
    case 31:
    case 32: return 1;
    default: return 0;
    }
}
} // namespace

void TTarox2_MainForm::CommListUpdateStarted()
{
    if (FSplash && FSplash->isVisible())
        return;
    FAltWaitMsgForm->SetMessageTitle(tr("Update Communication Ports list is in progress..."));
    FAltWaitMsgForm->SetMessageStr(QStringLiteral(" "));
    FAltWaitMsgForm->SetCancelAbortGombVisible(false);
    if (isVisible())
        FAltWaitMsgForm->Show();
}

void TTarox2_MainForm::CommListUpdateProgress(const QString& Msg, TCommUpdateProgressStates State)
{
    if (FSplash) {
        FSplash->SetLoadProgressStatusLabelStr(Msg);
        const int step = SplashStepOf(State);
        if (step > 0)
            FSplash->StepOn();
        else if (step < 0)
            FSplash->StepOff();
    }
    if (FAltWaitMsgForm->Showing())
        FAltWaitMsgForm->SetMessageStr(Msg);
}

void TTarox2_MainForm::CommListUpdateEnded()
{
    if (FSplash) {
        FSplash->SetLoadProgressStatusLabelStr(tr("Complete."));
        FSplash->CloseWithFadeIfNeed();
    }
    if (FAltWaitMsgForm->Showing())
        FAltWaitMsgForm->Close();
}

void TTarox2_MainForm::PortRemoved(const QString& PortName)
{
    // The modem settings window on a port that went ends without questions.
    if (FMUT847AdditionalModemSettingsForm && FMUT847AdditionalModemSettingsForm->ComPortMUT847()
        && FMUT847AdditionalModemSettingsForm->ComPortName() == PortName && FMUT847AdditionalModemSettingsForm->Modal())
        FMUT847AdditionalModemSettingsForm->CloseFormCancelNotDoAnything();
    TellNetworksOfPort(PortName, false);
}

void TTarox2_MainForm::PortArrived(const QString& PortName)
{
    TellNetworksOfPort(PortName, true);
}

void TTarox2_MainForm::TellNetworksOfPort(const QString& PortName, bool Arrived)
{
    // The network of that port hears of it; every other one looks at its own port again, which a name that is a
    // link (as a USB modem's stable name is) may lead to as well. Each may tell its user something, so the list is
    // taken before.
    std::vector<QPointer<TNodeListForm>> forms;
    const TOneNetworksNodeItem* named = FindNodeItemByPortName(PortName);
    QPointer<TNodeListForm> namedForm = named ? named->FNodeForm : nullptr;
    for (const auto& item : FNodeLists)
        if (item->FNodeForm && item.get() != named)
            forms.emplace_back(item->FNodeForm);
    if (namedForm)
        namedForm->SetEnableDisableFormAtModemError(Arrived);
    for (const QPointer<TNodeListForm>& form : forms)
        if (form)
            form->PortListChanged();
}

// ---------------------------------------------------------------------------------------------------------
// Networks

TOneNetworksNodeItem* TTarox2_MainForm::GetNodeItem(Integer index) const
{
    if (index < 0 || index >= static_cast<Integer>(FNodeLists.size()))
        return nullptr;
    return FNodeLists[index].get();
}

TOneNetworksNodeItem* TTarox2_MainForm::FindNodeItemByNodeID(Integer NodeID) const
{
    for (const auto& item : FNodeLists)
        if (item->FNodeID == NodeID)
            return item.get();
    return nullptr;
}

TOneNetworksNodeItem* TTarox2_MainForm::FindNodeItemByPortName(const QString& Name) const
{
    for (const auto& item : FNodeLists) {
        THARTNetwork* network = item->FNodeForm ? item->FNodeForm->HartNetwork() : nullptr;
        TComEngine* engine = network ? network->ComEngine() : nullptr;
        if (engine && engine->Port() == Name)
            return item.get();
    }
    return nullptr;
}

void TTarox2_MainForm::CreateAddNetworkForm()
{
    if (FAddNetworkForm)
        return;
    FAddNetworkForm = Create<TAddNetworkForm>(this);
    FAddNetworkForm->SetDefaultNetworkSettings(FDefaultNetworkSettings);
    // The modem's own settings, its loop power and resistor switches are reached through the modem settings
    // window.
    FAddNetworkForm->SetOnClickMoreModemSettingsGomb([this](TObject* sender, QString& port, TCommunicationMode mode) {
        return ShowModemMoreSettings(sender, port, static_cast<Integer>(mode));
    });
    FAddNetworkForm->OnMoreModemSettingsSendCmd = [this](TObject* sender, const QString& port, bool lp, bool rs) {
        return SendModemLPRSState(sender, port, lp, rs);
    };
    FAddNetworkForm->OnMoreModemSettingsRefreshStatus = [this](TObject* sender, const QString& port, bool& lp,
                                                               bool& rs) {
        return RefreshModemLPRSState(sender, port, lp, rs);
    };
    FAddNetworkForm->SetCommunicationPortList(FCommunicationPortsList);
    FAddNetworkForm->OnAfterClosedForm = [this](TObject* sender) { AddNetworkFormClosed(sender); };
    FAddNetworkForm->OnDefaultSettingsChanged = [this](TObject*) { SaveDefaultNetworkSettings(); };
    FAddNetworkForm->NetworkOfPort = [this](const QString& Port) {
        const TOneNetworksNodeItem* item = FindNodeItemByPortName(Port);
        if (!item || !FAddNetworkForm || item->FNodeID == FAddNetworkForm->NodeID())
            return QString();
        return Format(tr("Node [%0.2d]"), {item->FNodeID});
    };
}

// ---------------------------------------------------------------------------------------------------------
// The add-network dialog's modem buttons

TMUT847AdditionalModemSettingsForm* TTarox2_MainForm::PrepareModemSettingsForm(Integer aMode)
{
    SelectEditedNetworkItem();
    if (!FMUT847AdditionalModemSettingsForm)
        FMUT847AdditionalModemSettingsForm = Create<TMUT847AdditionalModemSettingsForm>(this);
    TMUT847AdditionalModemSettingsForm* form = FMUT847AdditionalModemSettingsForm;
    form->OnLogMsgEvent = [this](TObject* sender, const QString& c, const QString& m, int t) {
        ModemLogMessage(sender, c, m, t);
    };
    form->OnSettingsStatusChangedEvent = [this](TObject* sender) { ModemSettingsStatusChanged(sender); };
    form->SetEnabledAutoCheckAndSetDevSubTypeID(true);
    form->SetCommunicationMode(aMode);
    return form;
}

void TTarox2_MainForm::SelectEditedNetworkItem()
{
    // The modem window's log rows go to the log window of the network the dialog edits; a new network has
    // none yet.
    FSelectedNodeItem =
        FAddNetworkForm && FAddNetworkForm->NodeID() >= 0 ? FindNodeItemByNodeID(FAddNetworkForm->NodeID()) : nullptr;
}

TMUT847ComPort* TTarox2_MainForm::EditedNetworkModemPort() const
{
    if (!FAddNetworkForm)
        return nullptr;
    for (const auto& item : FNodeLists)
        if (item->FNodeID == FAddNetworkForm->NodeID() && item->FNodeForm && item->FNodeForm->HartNetwork()
            && item->FNodeForm->HartNetwork()->ComEngine())
            return item->FNodeForm->HartNetwork()->ComEngine()->ComPort();
    return nullptr;
}

void TTarox2_MainForm::GiveModemSettingsFormThePort(const QString& aPortName)
{
    TMUT847AdditionalModemSettingsForm* form = FMUT847AdditionalModemSettingsForm;
    form->SetCommunicationPortList(FCommunicationPortsList);
    TMUT847ComPort* port = EditedNetworkModemPort();
    if (port && port->Port() == aPortName)
        form->SetComPortMUT847(port);
    else if (form->ComPortMUT847() && !form->OwnsComPort())
        // A network's port is never renamed for another port: the window works on a port of its own, and the
        // network moves only when the dialog's OK applies the choice.
        form->SetComPortMUT847(nullptr);
    form->SetComPortName(aPortName);
}

bool TTarox2_MainForm::PortOfAnotherNetwork(const QString& ComPortName, bool Tell)
{
    // Another network that holds its port open has its line there: the dialog neither opens it (a second open
    // fails) nor puts a modem command between that network's frames. So does one whose work waits for the port to
    // come back, or that is opening it or asking its devices: the port is reopened for that work at any moment. A
    // network's port closed with nothing waiting is the modem's alone, and its switches are read as any modem's.
    const QString holder =
        FAddNetworkForm && FAddNetworkForm->NetworkOfPort ? FAddNetworkForm->NetworkOfPort(ComPortName) : QString();
    const TOneNetworksNodeItem* item = holder.isEmpty() ? nullptr : FindNodeItemByPortName(ComPortName);
    const THARTNetwork* network = item && item->FNodeForm ? item->FNodeForm->HartNetwork() : nullptr;
    const TPortLife* life = network ? network->PortLife() : nullptr;
    const bool claimed = life
                         && (life->WorkWaits() || life->State() == TPortLifeState::Opening
                             || life->State() == TPortLifeState::Confirming);
    if (!network || !network->ComEngine() || (!network->ComEngine()->Connected() && !claimed))
        return false;
    if (Tell)
        MessageDlg(TAddNetworkForm::tr("The communication port %1 is used by the network %2!\r\nA port serves one "
                                       "network only: choose another port.")
                       .arg(ComPortName, holder),
                   mtWarning, {mbOK});
    return true;
}

Integer TTarox2_MainForm::ShowModemMoreSettings(TObject* Sender, QString& ComPortName, Integer Mode)
{
    if (Sender != FAddNetworkForm || ComPortName.isEmpty() || PortOfAnotherNetwork(ComPortName, true))
        return -1;
    TMUT847AdditionalModemSettingsForm* form = PrepareModemSettingsForm(Mode);
    GiveModemSettingsFormThePort(ComPortName);
    const QPointer<QObject> alive(form);
    Integer answer = -1;
    if (form->ShowModal() == mrOk && alive) {
        const QString usb = form->GetSwitchedToUsbSerialPortName();
        if (!usb.isEmpty()) {
            ComPortName = usb;
            answer = 2;
        } else {
            ComPortName = form->ComPortName();
            answer = 0;
        }
    }
    if (!alive)
        return answer;
    ModemSettingsStatusChanged(form);
    if (TMUT847ComPort* port = form->ComPortMUT847()) {
        const bool dialogShown = FAddNetworkForm->isVisible();
        if (form->CommunicationMode() == TMUT847AdditionalModemSettingsForm::CommModeBLE && !dialogShown)
            port->CloseForcedBLEConnection(false);
        if (port->IsBLEModulType() && dialogShown && FAddNetworkForm->AktNetworkSettings()) {
            FAddNetworkForm->AktNetworkSettings()->SetSelectedCommunicationMode(
                port->CommunicationMode() == muqCommMode_BTSerialPort ? tComMode_Bluetooth : tComMode_SerialUsb);
            FAddNetworkForm->RefreshAllNetworkSettingsFromOut();
        }
    }
    form->OnLogMsgEvent = nullptr;
    form->SetLogMsgOnMode(TLogMsg_Off);
    return answer;
}

bool TTarox2_MainForm::SendModemLPRSState(TObject* Sender, const QString& ComPortName, bool LoopPowerOn,
                                          bool ResistorOn)
{
    if (Sender != FAddNetworkForm || ComPortName.isEmpty() || PortOfAnotherNetwork(ComPortName, true))
        return false;
    const Integer mode = FAddNetworkForm->AktNetworkSettings()
                             ? static_cast<Integer>(FAddNetworkForm->AktNetworkSettings()->SelectedCommunicationMode())
                             : 0;
    TMUT847AdditionalModemSettingsForm* form = PrepareModemSettingsForm(mode);
    GiveModemSettingsFormThePort(ComPortName);
    form->SetAndSendLPRSStateFromOut(LoopPowerOn, ResistorOn);
    form->OnLogMsgEvent = nullptr;
    form->SetLogMsgOnMode(TLogMsg_Off);
    if (TMUT847ComPort* port = form->ComPortMUT847())
        if (form->CommunicationMode() == TMUT847AdditionalModemSettingsForm::CommModeBLE
            && !FAddNetworkForm->isVisible())
            port->CloseForcedBLEConnection(true);
    const TCommandSendError error = form->OutsideError();
    if (error == csErr_NoErrorCmdSuccessfull)
        return true;
    // The user pressed the switch: whatever kept it from the modem is told, each time.
    FModemFailureToldPort.clear();
    TellModemFailure(ComPortName, error);
    return false;
}

void TTarox2_MainForm::TellModemFailure(const QString& ComPortName, int Error)
{
    if (FModemFailureToldPort == ComPortName)
        return;
    FModemFailureToldPort = ComPortName;
    // Only a modem that said it went to standby is told as asleep: one that answers too late, or not at all, is told
    // as the time-out it is.
    const bool standby = FMUT847AdditionalModemSettingsForm && FMUT847AdditionalModemSettingsForm->ModemSaidStandby();
    const QString text =
        Error == csErr_NoAnswerTimeOut && standby
            ? tr("The modem on %1 does not answer.\r\nIt may be in standby (sleep) mode: it wakes up only by the "
                 "buttons on its side or when it is connected again. Then press \"Refresh\".")
                  .arg(ComPortName)
        : Error == csErr_NoAnswerTimeOut
            ? tr("The modem on %1 did not answer in time (time-out).\r\nIt answers too slowly or not at all (a modem "
                 "in standby mode answers nothing): check the modem and its connection, then press \"Refresh\".")
                  .arg(ComPortName)
            : tr("The modem on %1 did not take the command.").arg(ComPortName) + QStringLiteral("\r\n")
                  + tr("Error: ") + CommandSendErrorText(static_cast<TCommandSendError>(Error));
    MessageDlg(text, mtWarning, {mbOK});
}

bool TTarox2_MainForm::RefreshModemLPRSState(TObject* Sender, const QString& ComPortName, bool& LoopPowerOn,
                                             bool& ResistorOn)
{
    if (Sender != FAddNetworkForm || ComPortName.isEmpty() || FRefreshModemLPRSProgress
        || PortOfAnotherNetwork(ComPortName, false))
        return false;
    const TFlagScope reading(FRefreshModemLPRSProgress, this);
    SelectEditedNetworkItem();
    TMUT847AdditionalModemSettingsForm* form = FMUT847AdditionalModemSettingsForm;
    if (form && form->RefreshingProgress() && form->ComPortMUT847()) {
        // A read runs: the states of the last known configuration.
        const TMUT847LPRSMode lprs = form->ComPortMUT847()->AdditionalConfigSettings()->LPRSSettings();
        LoopPowerOn = lprs == muqLPRSMode_LoopPowerOnRSOn;
        ResistorOn = LoopPowerOn || lprs == muqLPRSMode_RSOnlyOn;
    } else {
        const Integer mode =
            FAddNetworkForm->AktNetworkSettings()
                ? static_cast<Integer>(FAddNetworkForm->AktNetworkSettings()->SelectedCommunicationMode())
                : 0;
        form = PrepareModemSettingsForm(mode);
        GiveModemSettingsFormThePort(ComPortName);
        form->RefreshStatusSettingsFromModem(LoopPowerOn, ResistorOn);
        const TCommandSendError error = form->OutsideError();
        if (error == csErr_NoErrorCmdSuccessfull) {
            FModemFailureToldPort.clear();
        } else {
            // The dialog reads the switches whenever its port list or its choice changes: a modem that does not
            // answer is told of once, not at every reading.
            const QPointer<QObject> alive(this);
            TellModemFailure(ComPortName, error);
            if (!alive)
                return false;
        }
    }
    form->OnLogMsgEvent = nullptr;
    form->SetLogMsgOnMode(TLogMsg_Off);
    return true;
}

void TTarox2_MainForm::AddNetworkFormClosed(TObject*)
{
    FModemFailureToldPort.clear();
    TMUT847AdditionalModemSettingsForm* form = FMUT847AdditionalModemSettingsForm;
    if (form && form->ComPortMUT847()) {
        if (form->CommunicationMode() == TMUT847AdditionalModemSettingsForm::CommModeBLE)
            form->ComPortMUT847()->CloseForcedBLEConnection(false);
        form->SetComPortMUT847(nullptr);
    }
}

void TTarox2_MainForm::ModemSettingsStatusChanged(TObject*)
{
    TMUT847AdditionalModemSettingsForm* form = FMUT847AdditionalModemSettingsForm;
    if (!form || !form->ComPortMUT847() || !FAddNetworkForm || !FAddNetworkForm->isVisible())
        return;
    const TMUT847LPRSMode lprs = form->ComPortMUT847()->AdditionalConfigSettings()->LPRSSettings();
    if (lprs == muqLPRSMode_LoopPowerOnRSOn)
        FAddNetworkForm->UpadateRSLPButtonsStates(true, true);
    else
        FAddNetworkForm->UpadateRSLPButtonsStates(false, lprs == muqLPRSMode_RSOnlyOn);
}

void TTarox2_MainForm::ModemLogMessage(TObject*, const QString& ClassName, const QString& Msg, int)
{
    if (FSelectedNodeItem && FSelectedNodeItem->FNodeForm)
        if (TLogForm* log = FSelectedNodeItem->FNodeForm->LogForm())
            log->Add_Log(ClassName, Msg);
}

bool TTarox2_MainForm::AddNetwork()
{
    CreateAddNetworkForm();
    if (FNodeNums >= MaxNodeNums) {
        MessageDlg(Format(tr("The maximum number of nodes: %d, you can not create more!"), {MaxNodeNums}),
                   mtInformation, {mbOK});
        return false;
    }
    FCommunicationPortsList->SetDefaultCommPortName(FDefaultNetworkSettings->SelectedComPort());
    const QString firstFree = FCommunicationPortsList->GetFirstUnUsedComportName();

    FAddNetworkForm->SetSpecialDetectModeEnabledAndVisible(true);
    FAddNetworkForm->SetDefaultNetworkSettings(FDefaultNetworkSettings);
    FAddNetworkForm->SetNetworkSettings(FDefaultNetworkSettings);
    FAddNetworkForm->RefreshNetworkSettings();
    FAddNetworkForm->SetSelectedComPort(firstFree);
    FAddNetworkForm->SetNodeID(-1);
    if (FAddNetworkForm->ShowModal() != mrOk)
        return false;
    const QString port = FAddNetworkForm->GetSelectedComPort();
    if (port.isEmpty())
        return false;
    TNodeNetworkSettingsHolder* settings = FAddNetworkForm->AktNetworkSettings();

    // 6. The network's record.
    auto owned = std::make_unique<TOneNetworksNodeItem>();
    TOneNetworksNodeItem* item = owned.get();
    item->FNodeID = FNodeIDNums;
    item->FCaptionStr = port;
    item->FNodeEnabled = true;
    item->FIndex = static_cast<Integer>(FNodeLists.size());
    FNodeLists.push_back(std::move(owned));

    // 7.-9. Node window and log window.
    TNodeListForm* form = Create<TNodeListForm>(this, item->FNodeID);
    item->FNodeForm = form;
    form->SetFormTitleComName(port);
    form->SetSystemLog(FSystemLogForm);
    form->SetAddNetworkForm(FAddNetworkForm);
    TLogForm* log = Create<TLogForm>(this, false, item->FNodeID, this);
    log->SetAddFormTitle(NodeLogTitle(item));
    log->setWindowTitle(log->AddFormTitle());
    log->setObjectName(QStringLiteral("NodeLog_") + port);

    // 10. The transport engine.
    TComEngine* engine = Create<TComEngine>();
    engine->SetBLELink(CreateComEngineGattLink(engine));
    engine->SetComMode(TransportComMode(settings ? settings->SelectedCommunicationMode() : tComMode_SerialUsb));
    engine->SetPort(port);
    if (settings) {
        engine->SetWaitTimeout(settings->CycleTime());
        engine->SetGapTime(settings->GapTime());
        engine->SetKestoModbusSettings(settings->ModBusSettingsHolder());
    }
    if (TCommunicationPortListItem* portItem = FAddNetworkForm->GetSelectedComPortListItem())
        engine->SetDTRChangeDisabled(portItem->DisabledModemDTRChanged());
    engine->SetLogForm(log);

    // 11. The network engine.
    // The node window frees the network engine and then the transport engine.
    THARTNetwork* network = Create<THARTNetwork>(nullptr, item->FNodeID);
    network->SetDeviceIDPossibleZeroModeEnabled(FDevIDPossibleZeroModeOn);
    network->SetOnlyFirstDetect(false);
    network->SetComEngine(engine);
    network->SetAskUser(AskHARTNetworkQuestionWithDialogs);

    // 12. The node window takes them.
    form->SetHartNetwork(network);
    form->SetLogForm(log);
    form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    form->SetMyNodeNetworkSettings(settings);
    BindNodeWindowEvents(form);
    BindNodeEngineOperations(form, network);
    form->SettingsFileEditorFactory = CreateNodeSettingsFileEditor;
    DockNodeLogWindow(item, log);
    form->setWindowFlags(Qt::Widget);
    item->FNodeSubWindow = FMdiArea->addSubWindow(form);
    item->FNodeSubWindow->setWindowTitle(form->windowTitle());
    QObject::connect(form, &QWidget::windowTitleChanged, item->FNodeSubWindow, &QWidget::setWindowTitle);
    form->Show();
    item->FNodeSubWindow->showMaximized();

    // 13.-16.
    FNodeokListForm->AddNode(item->FNodeID, port, true, 0, QString());
    SysLog(Format(QStringLiteral("Hálózat (Network) hozzáadva: Node [%0.2d], com port: %s"), {item->FNodeID, port}));
    ++FNodeNums;
    UpdateActions();
    ++FNodeIDNums;
    AddNodeLogMenuItem(item);
    return true;
}

void TTarox2_MainForm::DockNodeLogWindow(TOneNetworksNodeItem* Item, TLogForm* Log)
{
    TDockSite site = dsBottom;
    switch (FNodeLogFormDefaultDocked) {
    case 0: site = dsNone; break;
    case 1: site = dsLeft; break;
    case 2: site = dsRight; break;
    default: site = dsBottom; break;
    }
    TOneDockedSettingsPersistent record;
    record.SetBoundsFromForm(Log);
    record.FVisible = FVisibleOnNodeLogForm;
    bool stored = false;
    const auto readStored = [&](const TMemIniFile& Ini) {
        if (Ini.ReadBool(NodeLogFormsSection, Item->FCaptionStr, false))
            stored = ReadDockPanelSettings(&Ini, NodeLogFormsSection + QLatin1Char('.') + Item->FCaptionStr, &record);
    };
    // A network on this port deleted in this session left its panel's place here: newer than the file's.
    if (FSessionPanelPlaces && FSessionPanelPlaces->ValueExists(NodeLogFormsSection, Item->FCaptionStr))
        readStored(*FSessionPanelPlaces);
    else if (QFileInfo::exists(FSaveLoadSettingsFileNameWithPath))
        readStored(TMemIniFile(FSaveLoadSettingsFileNameWithPath));
    Item->FNodeLogFormDockPanel =
        CreateDockPanel(this, Log, site, &record, !stored, stored ? record.FVisible : FVisibleOnNodeLogForm);
    if (Item->FNodeLogFormDockPanel)
        Item->FNodeLogFormDockPanel->setObjectName(QStringLiteral("NodeLogPanel_") + Item->FCaptionStr);
    Item->SetNodeLogFormVisible(stored ? record.FVisible : FVisibleOnNodeLogForm);
}

bool TTarox2_MainForm::DeleteNetworkByIndex(Integer index)
{
    if (index < 0 || index >= static_cast<Integer>(FNodeLists.size()))
        return false;
    TOneNetworksNodeItem* item = FNodeLists[index].get();
    const Integer nodeID = item->FNodeID;
    // The record goes from the list and its log menu; the count follows the list (node ids start again
    // when none is left), the actions follow the count.
    auto removeItem = [&] {
        RemoveNodeLogMenuItem(nodeID);
        if (FSelectedNodeItem == item)
            FSelectedNodeItem = nullptr;
        FNodeLists.erase(FNodeLists.begin() + index);
        FNodeNums = static_cast<Integer>(FNodeLists.size());
        if (FNodeNums == 0)
            FNodeIDNums = 0;
        if (!FClosing)
            UpdateActions();
    };
    // A record without its window still counts.
    if (!item->FNodeForm) {
        removeItem();
        return false;
    }
    TNodeListForm* form = item->FNodeForm;
    // The modem settings window lets go of the network's modem port before the port goes.
    if (FMUT847AdditionalModemSettingsForm && form->HartNetwork() && form->HartNetwork()->ComEngine()
        && FMUT847AdditionalModemSettingsForm->ComPortMUT847() == form->HartNetwork()->ComEngine()->ComPort())
        FMUT847AdditionalModemSettingsForm->SetComPortMUT847(nullptr);
    // 3. The port is free again.
    const QString port =
        form->MyNodeNetworkSettings() ? form->MyNodeNetworkSettings()->SelectedComPort() : item->FCaptionStr;
    const bool portListed = FCommunicationPortsList->SetComportNameUsedState(port, false);
    // 4. The log window. Its panel's place stays for the session, as the close would have written it.
    TLogForm* log = form->LogForm();
    QDockWidget* panel = item->FNodeLogFormDockPanel;
    if (!FClosing)
        KeepNodeLogPanelPlace(item);
    item->FNodeLogFormDockPanel = nullptr;
    if (panel) {
        panel->hide();
        panel->setWidget(nullptr);
    }
    form->SetLogForm(nullptr);
    if (log)
        Free(log);
    if (panel) {
        removeDockWidget(panel);
        delete panel;
    }
    // 5. The node window closes the device windows and the port and frees its engines.
    QMdiSubWindow* sub = item->FNodeSubWindow;
    item->FNodeSubWindow = nullptr;
    item->FNodeForm = nullptr;
    if (sub)
        sub->setWidget(nullptr);
    Free(form);
    if (sub) {
        FMdiArea->removeSubWindow(sub);
        delete sub;
        KeepSubWindowsTabbed(FMdiArea);
    }
    // 6.-8.
    FNodeokListForm->DelNodeID(nodeID);
    if (portListed)
        SysLog(Format(tr("Network delete: Node [%0.2d], com port is free again (%s)."), {nodeID, port}));
    else
        SysLog(Format(tr("Network delete: Node [%0.2d], com port is free again."), {nodeID}));
    // 9.
    removeItem();
    return true;
}

void TTarox2_MainForm::KeepNodeLogPanelPlace(TOneNetworksNodeItem* Item)
{
    if (!FSessionPanelPlaces)
        FSessionPanelPlaces = std::make_unique<TMemIniFile>(QString());
    const QString section = NodeLogFormsSection + QLatin1Char('.') + Item->FCaptionStr;
    FSessionPanelPlaces->EraseSection(section);
    // As the close writes it: a panel whose log was off keeps no place.
    const bool shown = Item->FNodeForm && Item->FNodeForm->LogForm() && Item->FNodeLogFormDockPanel
                       && Item->FNodeEnabled && Item->NodeLogFormVisible();
    FSessionPanelPlaces->WriteBool(NodeLogFormsSection, Item->FCaptionStr, shown);
    if (shown)
        WriteDockPanelSettings(FSessionPanelPlaces.get(), section, this, Item->FNodeLogFormDockPanel);
}

bool TTarox2_MainForm::EndNetworkWaits()
{
    // The asking of a network's devices is stopped without a word: nothing waits in a nested loop for it.
    for (const auto& item : FNodeLists)
        if (item->FNodeForm && item->FNodeForm->ConfirmingDevices())
            item->FNodeForm->EndDeviceCheck();
    return true;
}

void TTarox2_MainForm::DeleteNetworkWhenFree(Integer NodeID)
{
    for (const auto& item : FNodeLists)
        if (item->FNodeID == NodeID && item->FNodeForm && item->FNodeForm->ConfirmingDevices())
            item->FNodeForm->EndDeviceCheck();
    DeleteNetworkByNodeID(NodeID);
}

bool TTarox2_MainForm::DeleteNetworkByNodeID(Integer NodeID)
{
    for (Integer i = 0; i < static_cast<Integer>(FNodeLists.size()); ++i)
        if (FNodeLists[i]->FNodeID == NodeID)
            return DeleteNetworkByIndex(i);
    return false;
}

void TTarox2_MainForm::DeleteAllNetworks()
{
    while (!FNodeLists.empty())
        DeleteNetworkByIndex(0);
    FNodeNums = 0;
    FNodeIDNums = 0;
    UpdateActions();
}

// ---------------------------------------------------------------------------------------------------------
// Events of the network list and the node windows

void TTarox2_MainForm::BindNetworkListEvents()
{
    // The tabbed manager is always active: a network's check shows no window.
    FNodeokListForm->OnChangeNodeCheckedState = [](TObject*, Integer, bool) {};
    FNodeokListForm->OnChangeDeviceCheckedState = [this](TObject*, Integer NodeID, Integer DevIndex, bool State) {
        TOneNetworksNodeItem* item = FindNodeItemByNodeID(NodeID);
        if (!item || !item->FNodeForm)
            return;
        item->FNodeForm->MeasWindowOnOFF(DevIndex, State);
        // A device the node window does not let be ticked loses its tick here too.
        if (item->FNodeForm && item->FNodeForm->RowChecked(DevIndex) != State)
            FNodeokListForm->UpdateDeviceCheckedState(NodeID, DevIndex, item->FNodeForm->RowChecked(DevIndex));
    };
    FNodeokListForm->OnDBClickATNodeItem = [this](TObject*, Integer NodeID) {
        if (TOneNetworksNodeItem* item = FindNodeItemByNodeID(NodeID))
            if (item->FNodeForm) {
                item->FNodeForm->FormMutat();
                if (item->FNodeSubWindow)
                    FMdiArea->setActiveSubWindow(item->FNodeSubWindow);
            }
    };
    FNodeokListForm->OnNodeItemDelete = [this](TObject*, Integer NodeID, bool& Allow) {
        Allow = ConfirmDelete(Format(tr("Are you sure you want to delete %0.2d Node?"), {NodeID}));
    };
    FNodeokListForm->OnNodeItemDeletedComplete = [this](TObject*, Integer NodeID) { DeleteNetworkWhenFree(NodeID); };
    FNodeokListForm->OnNodeAllItemDelete = [this](TObject*, bool& Allow) {
        Allow = ConfirmDelete(tr("Are you sure you want to delete all the Node?"));
    };
    FNodeokListForm->OnNodeSelectedItemDelete = [this](TObject*, bool& Allow) {
        Allow = ConfirmDelete(tr("Are you sure you want to delete all selected Node?"));
    };
    FNodeokListForm->OnAddNetwork = [this](TObject*) {
        if (FActions.AddNetwork->isEnabled())
            AddNetwork();
    };
    FNodeokListForm->OnFormClose = [this](TObject*) { FActions.Project->setChecked(false); };
}

void TTarox2_MainForm::BindNodeWindowEvents(TNodeListForm* Form)
{
    Form->OnChangeNodeSettings = [this](TObject*, const QString& OldPort, const QString& NewPort, Integer ID) {
        // The network is known by its port from now on, also where its log panel is stored and in its log
        // window's title.
        if (TOneNetworksNodeItem* item = FindNodeItemByNodeID(ID)) {
            item->FCaptionStr = NewPort;
            RetitleNodeLog(item);
        }
        FNodeokListForm->UpdateNodePortNevID(ID, NewPort);
        SysLog(Format(tr("Node: Node [%0.2d], com port changed: %s to %s"), {ID, OldPort, NewPort}));
    };
    Form->OnCloseNodeDeviceForm = [this](TObject*, Integer ID) {
        FNodeokListForm->UpdateNodeEnabledStateID(ID, false);
    };
    Form->OnAddDeviceToNode = [this](TObject*, Integer NodeID, Integer DevIndex, const QString& DeviceName,
                                     const TDevice&, Integer DevNum, const QString& Status) {
        FNodeokListForm->UpdateNodeDeviceNumID(NodeID, DevNum);
        FNodeokListForm->AddDeviceByNode(NodeID, DevIndex, DeviceName, false, Status, Now());
    };
    Form->OnDeviceDetectEnd = [this](TObject*, Integer NodeID, Integer) {
        FNodeokListForm->DelAllDeviceByNode(NodeID);
    };
    Form->OnDeviceMeasWinChangeCheckedState = [this](TObject*, Integer NodeID, Integer DevIndex, bool State) {
        FNodeokListForm->UpdateDeviceCheckedState(NodeID, DevIndex, State);
    };
    Form->OnDeviceTagChanged = [this](TObject*, Integer NodeID, Integer DevIndex, const QString& Tag) {
        FNodeokListForm->UpdateDeviceName(NodeID, DevIndex, Tag);
    };
}

// ---------------------------------------------------------------------------------------------------------
// The log menu

void TTarox2_MainForm::AddNodeLogMenuItem(TOneNetworksNodeItem* Item)
{
    auto* action = new QAction(Item->NodeLogFormCaption(), FNodeLogMenu);
    action->setCheckable(true);
    action->setData(Item->FNodeID + NodeLogMenuTagBase);
    action->setEnabled(Item->NodeLogFormEnabled());
    action->setChecked(Item->NodeLogFormVisible());
    connect(action, &QAction::triggered, this, [this, action] {
        const Integer nodeID = action->data().toInt() - NodeLogMenuTagBase;
        TOneNetworksNodeItem* item = FindNodeItemByNodeID(nodeID);
        if (!item)
            return;
        // The click has already flipped the check: that is the wanted state.
        item->SetNodeLogFormVisible(action->isChecked());
        action->setChecked(item->NodeLogFormVisible());
    });
    FNodeLogMenu->addAction(action);
    Item->FNodeLogFormMenuItem = action;
}

void TTarox2_MainForm::RemoveNodeLogMenuItem(Integer NodeID)
{
    for (QAction* action : FNodeLogMenu->actions())
        if (action->data().isValid() && action->data().toInt() == NodeID + NodeLogMenuTagBase) {
            FNodeLogMenu->removeAction(action);
            delete action;
        }
}

QString TTarox2_MainForm::NodeLogTitle(const TOneNetworksNodeItem* Item) const
{
    return Format(tr("Node [%0.2d] Log window (%s)"), {Item->FNodeID, Item->FCaptionStr});
}

void TTarox2_MainForm::RetranslateUi()
{
    FTexts.Retranslate();
    if (FSystemLogForm) {
        FSystemLogForm->SetAddFormTitle(tr("System Log window"));
        FSystemLogForm->setWindowTitle(tr("System Log window"));
    }
    for (const auto& item : FNodeLists)
        RetitleNodeLog(item.get());
}

void TTarox2_MainForm::RetitleNodeLog(TOneNetworksNodeItem* Item)
{
    TLogForm* log = Item->FNodeForm ? Item->FNodeForm->LogForm() : nullptr;
    if (!log)
        return;
    log->SetAddFormTitle(NodeLogTitle(Item));
    log->setWindowTitle(log->AddFormTitle());
    for (QAction* action : FNodeLogMenu->actions())
        if (action->data().isValid() && action->data().toInt() == Item->FNodeID + NodeLogMenuTagBase)
            action->setText(log->windowTitle());
}

void TTarox2_MainForm::RefreshNodeLogMenu()
{
    for (QAction* action : FNodeLogMenu->actions()) {
        if (!action->data().isValid())
            continue;
        TOneNetworksNodeItem* item = FindNodeItemByNodeID(action->data().toInt() - NodeLogMenuTagBase);
        action->setEnabled(item && item->NodeLogFormEnabled());
        action->setChecked(item && item->NodeLogFormVisible());
    }
    const bool any = FNodeNums > 0;
    FActions.NodeLogShowAll->setEnabled(any);
    FActions.NodeLogHideAll->setEnabled(any);
}

// ---------------------------------------------------------------------------------------------------------
// Closing

void TTarox2_MainForm::closeEvent(QCloseEvent* Event)
{
    QMainWindow::closeEvent(Event);
    if (!Event->isAccepted())
        return;
    // Where the window stood is taken before it hides (not into a damaged file that could not be moved aside).
    if (!FSettingsSaved && PrepareSettingsIniFileForSave(FSaveLoadSettingsFileNameWithPath))
        FFormPlacement.SavePlacement(this);
    hide();
    if (!FSettingsSaved) {
        FSettingsSaved = true;
        SaveSettingsToIni(FSaveLoadSettingsFileNameWithPath);
    }
    // The program ends with its main window. The networks go now, while the settings above still saw them:
    // each stops its polling, closes its device windows and frees its port, so that no window of theirs
    // keeps the program alive and no port stays held.
    while (!FNodeLists.empty())
        DeleteNetworkByIndex(0);
    // Quitting closes the remaining windows, this one among them: ask once.
    if (ApplicationMainForm() == this && !std::exchange(FQuitRequested, true))
        QuitWithEveryWindow();
}

void TTarox2_MainForm::QuitWithEveryWindow()
{
    // A form takes its close in its own hands and tells Qt no, and Qt's round over the windows at a quit stops
    // at the first such no: a second window open (the record file viewer and a page of it) would keep the
    // program running behind a main window already gone. The windows are closed here, each as its close
    // button does it.
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            open << window;
    for (const QPointer<QWidget>& window : open)
        if (auto* form = dynamic_cast<TCustomForm*>(window.data()); form && !form->Modal() && form->isVisible())
            form->Close();
    QCoreApplication::quit();
    // Whatever stayed open (a window that kept itself so) ends with the program all the same. A window with an
    // owner (a floating panel of this one) goes with its owner.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && !window->parentWidget() && window->isVisible() && window->isWindow()
            && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip) {
            QCoreApplication::exit(0);
            return;
        }
}
