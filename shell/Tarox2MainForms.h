// The main window: a frame of tabbed network windows with three dock sites, a tool bar, menus and a status
// bar. It owns the program-wide objects (the port list, the default network settings, the system log and
// the network list) and holds up to ten networks; for each it makes a node window, a log window, a
// transport engine and a network engine and wires them together. It keeps its settings, its dock panels and
// the default network settings in the settings file.
#pragma once

#include "platform/Classes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormPlacement.h"
#include "platform/ui/TranslatedTexts.h"
#include "transport/CommPortListHolder.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class TAboutForm;
class TAddNetworkForm;
class TCustomIniFile;
class TMemIniFile;
class TDeviceHozzaferesForm;
class TDeviceParameterEditorViewerForm;
class TTM450RecordingViewerForm;
class TFormSplashScreen;
class THARTNetwork;
class TKLocalizerOnFly;
class TListMapViewerForm;
class TLogForm;
class TMUT847AdditionalModemSettingsForm;
class TMUT847ComPort;
class TNodeListForm;
class TNodeNetworkSettingsHolder;
class TNodeokListForm;
class TOneDockedSettingsPersistent;
class TProgramSettingsForm;

// The main window's record of one network.
class TOneNetworksNodeItem : public TPersistent
{
public:
    bool FNodeEnabled = false;
    Integer FNodeID = -1;
    Integer FIndex = -1;
    // The network's port: chosen in the add-network dialog, or later in the network's node settings.
    QString FCaptionStr;
    QString FStatusStr;
    // Not owned.
    TNodeListForm* FNodeForm = nullptr;
    QDockWidget* FNodeLogFormDockPanel = nullptr;
    QAction* FNodeLogFormMenuItem = nullptr;
    QMdiSubWindow* FNodeSubWindow = nullptr;

    // The node window's log window is on (false without a node window).
    bool NodeLogFormVisible() const;
    // Switches it only while the node window says it may be.
    void SetNodeLogFormVisible(bool Value);
    bool NodeLogFormEnabled() const;
    QString NodeLogFormCaption() const;
};

// What the program gives the main window at start; tests give their own.
struct TMainFormStartOptions
{
    // The arguments of the command line, without the program's name.
    QStringList Arguments;
    // The settings file; empty takes the one fixed at start.
    QString SettingsFileName;
    // The splash shows while the port list is built on its thread; off builds the list at once.
    bool ShowSplash = true;
    TCommPortListSources PortSources;
    // Languages the localizer looks for (":/translations" when empty).
    QString TranslationsFolder;
};

class TTarox2_MainForm : public QMainWindow, public TComponent
{
    Q_OBJECT

public:
    static constexpr Integer MaxNodeNums = 10;
    // The message a second copy sends (restore the window).
    static constexpr Cardinal WM_RESTORE_REQUEST = 0x8000;

    TTarox2_MainForm(TComponent* AOwner, TMainFormStartOptions Options = {});
    ~TTarox2_MainForm() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // The whole add-network road; false when nothing was created.
    bool AddNetwork();
    bool DeleteNetworkByIndex(Integer index);
    // As DeleteNetworkByNodeID, or once its window's wait for its devices is over.
    void DeleteNetworkWhenFree(Integer NodeID);
    // Ends the waits of the networks' windows for their devices; false when one was waiting.
    bool EndNetworkWaits();
    bool DeleteNetworkByNodeID(Integer NodeID);
    void DeleteAllNetworks();
    TOneNetworksNodeItem* GetNodeItem(Integer index) const;
    TOneNetworksNodeItem* FindNodeItemByNodeID(Integer NodeID) const;
    TOneNetworksNodeItem* FindNodeItemByPortName(const QString& Name) const;
    Integer NodeNums() const { return FNodeNums; }
    Integer NodeIDNums() const { return FNodeIDNums; }

    // The "Fast page read/write mode" choice; the programming windows read it.
    bool IsFastPageRWModeEnabled() const;
    // The running main window, nullptr when none.
    static TTarox2_MainForm* Instance();

    // ---- settings
    void LoadSettingsFromIni(const QString& FileName);
    // False when the file could not take them (told once, see SettingsFileTrouble).
    bool SaveSettingsToIni(const QString& FileName);
    // Writes the default network settings into the settings file at once when they changed (the add-network
    // dialog saved or cleared them), so that they outlast a crash.
    void SaveDefaultNetworkSettings();
    static bool ReadNetworkSettings(const TCustomIniFile* Ini, const QString& Section,
                                    TNodeNetworkSettingsHolder* Holder);
    static bool WriteNetworkSettings(TCustomIniFile* Ini, const QString& Section, TNodeNetworkSettingsHolder* Holder);
    void ProcessCommandLine(const QStringList& Arguments);
    const QString& SaveLoadSettingsFileNameWithPath() const { return FSaveLoadSettingsFileNameWithPath; }
    // The window's own placement, and the folders the file dialogs start in, are kept in the same file.
    void SetSaveLoadSettingsFileNameWithPath(const QString& Value)
    {
        FSaveLoadSettingsFileNameWithPath = Value;
        FFormPlacement.SetFileName(Value);
        SetFileDialogFoldersFile(Value);
    }
    // Where the window keeps its own position, size and maximised state.
    const TFormPlacementStorage& FormPlacement() const { return FFormPlacement; }

    // The restore request of a second copy.
    void RestoreRequest();
    // A later start of the program found this one running and handed over its command line: the window
    // comes to the front and opens a file named there as if it had been named on its own command line
    // (start switches such as "DEVID=0" only act at a start).
    void OpenArgumentsOfAnotherStart(const QStringList& Arguments);
    // Brings the program's windows back: every minimised one, then the one last worked in to the front.
    // Runs whenever the main window is restored, once the window has made its deferred start.
    void RestoreApplicationWindows();

    // ---- what the windows and tests look at
    // The actions the window changes after their creation, set once where they are created; each keeps its
    // component name (the member's name) as its object name.
    struct TActions
    {
        QAction* AddNetwork = nullptr;
        QAction* DelNetwork = nullptr;
        QAction* DelAllNetwork = nullptr;
        QAction* ShowAllNetwork = nullptr;
        QAction* HideAllNetwork = nullptr;
        QAction* DetectStartAllNode = nullptr;
        QAction* Connect = nullptr;
        QAction* Disconnect = nullptr;
        QAction* FastPageRWEnabled = nullptr;
        QAction* Tools = nullptr;
        QAction* ShowParameterFileEditor = nullptr;
        QAction* ShowRecordFileViewer = nullptr;
        QAction* Project = nullptr;
        QAction* NodeLogShowAll = nullptr;
        QAction* NodeLogHideAll = nullptr;
        QAction* SystemLog = nullptr;
    };
    const TActions& Actions() const { return FActions; }
    // The action of that object name, for callers that only know the name; null when there is none.
    QAction* Action(const QString& Name) const;
    TLogForm* SystemLog() const { return FSystemLogForm; }
    TNodeokListForm* NetworkListForm() const { return FNodeokListForm; }
    TCommunicationPortList* CommunicationPortsList() const { return FCommunicationPortsList; }
    TAddNetworkForm* AddNetworkForm() const { return FAddNetworkForm; }
    // The modem settings window of the add-network dialog's modem buttons; none until first used.
    TMUT847AdditionalModemSettingsForm* ModemSettingsForm() const { return FMUT847AdditionalModemSettingsForm; }
    TNodeNetworkSettingsHolder* DefaultNetworkSettings() const { return FDefaultNetworkSettings; }
    QMdiArea* MdiArea() const { return FMdiArea; }
    QDockWidget* ProjectDockPanel() const { return FProjectDockPanel; }
    QDockWidget* MainLogFormDockPanel() const { return FMainLogFormDockPanel; }
    QMenu* NodeLogMenu() const { return FNodeLogMenu; }
    QMenu* LanguageMenu() const { return FLanguageMenu; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    TKLocalizerOnFly* Localizer() const { return FLocalizer; }
    TProgramSettingsForm* ProgramSettingsForm() const { return FProgramSettingsForm; }
    bool DevIDPossibleZeroModeOn() const { return FDevIDPossibleZeroModeOn; }
    bool VisibleOnMainLogForm() const { return FVisibleOnMainLogForm; }
    bool VisibleOnNodeLogForm() const { return FVisibleOnNodeLogForm; }
    Integer NodeLogFormDefaultDocked() const { return FNodeLogFormDefaultDocked; }
    bool VisibleOnProjectForm() const { return FVisibleOnProjectForm; }
    const QString& VerzioStr() const { return FVerzioStr; }
    // Whether the MDI tabs show (two networks or more).
    bool MdiTabsVisible() const;
    // Refreshes the log menu's items (as when it opens).
    void RefreshNodeLogMenu();
    // Sets the pop-up menu's items (as when it opens).
    void PopupMenuPopup();
    // The files named on the command line that the program has no viewer for.
    const QStringList& UnopenedFiles() const { return FUnopenedFiles; }
    // The record file viewer, made by the first "Show Record File Viewer" (nil before).
    TTM450RecordingViewerForm* RecordFileViewer() const { return FRecordFileViewer; }
    // "Show Record File Viewer": makes the viewer once and shows it.
    void ShowRecordFileViewer();
    // The echo data file viewer (an echo ".dat" file on the command line made it); none until needed.
    TListMapViewerForm* EchoMapFileViewer() const { return FEchoMapViewerForm; }
    // Tools, "Show Echo Map File Viewer": an existing viewer is shown, else a new one modally.
    void ShowEchoMapFileViewer();
    // A new echo data file viewer; its Ctrl+Shift+F10 offers the super and the service user levels.
    TListMapViewerForm* CreateEchoMapFileViewer();
    // The parameter file viewer (a ".par" file on the command line made it); none until needed.
    TDeviceParameterEditorViewerForm* ParameterFileViewer() const { return FDeviceParamViewAndEditForm; }
    // The command line loaded a parameter file that the deferred start shows.
    bool ShowParamEditViewFormOn() const { return FShowParamEditViewFormOn; }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool event(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateActionsAndMenus();
    // Caption: the English text (QT_TR_NOOP), shown in the program's language and switched with it.
    QAction* NewAction(const QString& Name, const char* Caption, QMenu* Menu);
    // Sets the window's texts again in the language now chosen.
    void RetranslateUi();
    // The title of a network's log window (and its entry in the log menu), in the language now chosen.
    QString NodeLogTitle(const TOneNetworksNodeItem* Item) const;
    // Sets the title of the network's log window and its entry in "Node Log Window(s)" from its node id and port.
    void RetitleNodeLog(TOneNetworksNodeItem* Item);
    void UpdateActions();
    void CreateDocking();
    void StartPortList();
    void DeferredStart();
    // A single file argument: loaded into the viewer of its kind (made when needed), which
    // ShowCommandLineFiles then shows with what went wrong, if anything.
    void OpenCommandLineFile(const QString& File);
    void ShowCommandLineFiles();
    // Whether a word of the command line names a file (rather than a switch, or a misspelt one).
    static bool NamesAFile(const QString& Argument);
    // Why a file named on the command line is not opened, the file named.
    static QString UnopenedFileLine(const QString& File);
    // At start: a damaged settings file is set aside and a fresh one written; a file that cannot be written
    // is told now rather than first when the program ends.
    void CheckSettingsFileAtStart();
    // What goes wrong with the settings file: a row in the system log and a message, both once the window
    // shows; and a line in the program's warnings.
    void SettingsFileTrouble(const QString& Msg);
    // The program's one add-network dialog, made once.
    void CreateAddNetworkForm();

    // ---- the add-network dialog's modem buttons, through the modem settings window
    // The window (made once) bound to this window's log and status handlers, in the given mode.
    TMUT847AdditionalModemSettingsForm* PrepareModemSettingsForm(Integer aMode);
    // The modem port of the network the add-network dialog edits; null for a new network.
    TMUT847ComPort* EditedNetworkModemPort() const;
    // Gives the window the edited network's modem port (or lets go of a borrowed one) and the port name.
    void GiveModemSettingsFormThePort(const QString& aPortName);
    // True when another network holds the port, told with Tell.
    bool PortOfAnotherNetwork(const QString& ComPortName, bool Tell);
    Integer ShowModemMoreSettings(TObject* Sender, QString& ComPortName, Integer Mode);
    bool SendModemLPRSState(TObject* Sender, const QString& ComPortName, bool LoopPowerOn, bool ResistorOn);
    bool RefreshModemLPRSState(TObject* Sender, const QString& ComPortName, bool& LoopPowerOn, bool& ResistorOn);
    // The dialog's modem window gives the edited network's port back. A modem command it left running there (a
    // read cut short by the window's Cancel, a reading of the switches that outlasted its wait) runs to its end on
    // its own; the dialog's answer may move the network to another port meanwhile, and the port keeps that name.
    void AddNetworkFormClosed(TObject* Sender);
    // Tells that the modem on the port did not take what was sent or asked (a sleeping one, most likely).
    void TellModemFailure(const QString& ComPortName, int Error);
    void ModemSettingsStatusChanged(TObject* Sender);
    void ModemLogMessage(TObject* Sender, const QString& ClassName, const QString& Msg, int ClassType);
    // FSelectedNodeItem := the network item of the add-network dialog's node id, none for a new network.
    void SelectEditedNetworkItem();
    void SysLog(const QString& Msg);

    // Port list events.
    void CommListUpdateStarted();
    void CommListUpdateProgress(const QString& Msg, TCommUpdateProgressStates State);
    void CommListUpdateEnded();
    void PortRemoved(const QString& PortName);
    void PortArrived(const QString& PortName);
    void TellNetworksOfPort(const QString& PortName, bool Arrived);
    // Ends the program with its main window: every other window closes, and none keeps it running.
    void QuitWithEveryWindow();

    // Network list events.
    void BindNetworkListEvents();
    // Node window events.
    void BindNodeWindowEvents(TNodeListForm* Form);
    void AddNodeLogMenuItem(TOneNetworksNodeItem* Item);
    void RemoveNodeLogMenuItem(Integer NodeID);
    TNodeListForm* ActiveNodeForm() const;
    void DockNodeLogWindow(TOneNetworksNodeItem* Item, TLogForm* Log);
    // Keeps where the network's log panel stands for a network added again on its port in this session.
    void KeepNodeLogPanelPlace(TOneNetworksNodeItem* Item);
    void WriteNodeLogPanels(TCustomIniFile* Ini);
    bool ConfirmDelete(const QString& Msg) const;

    TMainFormStartOptions FOptions;
    std::vector<std::unique_ptr<TOneNetworksNodeItem>> FNodeLists;
    Integer FNodeNums = 0;
    Integer FNodeIDNums = 0;
    TNodeNetworkSettingsHolder* FDefaultNetworkSettings = nullptr;
    TCommunicationPortList* FCommunicationPortsList = nullptr;
    TNodeokListForm* FNodeokListForm = nullptr;
    bool FDevIDPossibleZeroModeOn = false;
    TOneNetworksNodeItem* FSelectedNodeItem = nullptr;
    TDeviceHozzaferesForm* FAltWaitMsgForm = nullptr;
    QString FVerzioStr;
    QString FVerzioDatum;
    TLogForm* FSystemLogForm = nullptr;
    TActions FActions;
    TProgramSettingsForm* FProgramSettingsForm = nullptr;
    TAboutForm* FAboutForm = nullptr;
    TAddNetworkForm* FAddNetworkForm = nullptr;
    TMUT847AdditionalModemSettingsForm* FMUT847AdditionalModemSettingsForm = nullptr;
    bool FRefreshModemLPRSProgress = false;
    // The port whose modem did not answer the add-network dialog's reading of its switches, told once until
    // it answers, another port is read or the dialog closes.
    QString FModemFailureToldPort;
    TFormSplashScreen* FSplash = nullptr;
    TKLocalizerOnFly* FLocalizer = nullptr;

    QString FSaveLoadSettingsFileNameWithPath;
    TFormPlacementStorage FFormPlacement;
    // The placement in the settings file could not be read (said once the window shows).
    bool FPlacementDamaged = false;
    // Where the log panels of the networks deleted in this session stood, kept as the settings file keeps
    // them at the close: a network added again on the same port gets its panel back there, whether or not the
    // file could take it (nothing writes it before the close, and a file that cannot be written never would).
    std::unique_ptr<TMemIniFile> FSessionPanelPlaces;
    // Trouble with the settings file before the window showed (the log keeps rows only while it shows) and
    // before the deferred start (messages wait for it).
    QStringList FSettingsFileLogRows;
    QStringList FSettingsFileNotices;
    bool FDeferredStartRun = false;
    bool FVisibleOnMainLogForm = false;
    bool FVisibleOnNodeLogForm = false;
    Integer FNodeLogFormDefaultDocked = 3;
    bool FVisibleOnProjectForm = true;
    QDockWidget* FProjectDockPanel = nullptr;
    QDockWidget* FMainLogFormDockPanel = nullptr;
    bool FShowEchomapListFormOn = false;
    // The echo data viewer's answer to the file named on the command line (1: loaded), and that file.
    int FEchoMapLoadResult = 0;
    QString FEchoMapLoadFile;
    bool FShowParamEditViewFormOn = false;
    TDeviceParameterEditorViewerForm* FDeviceParamViewAndEditForm = nullptr;
    TListMapViewerForm* FEchoMapViewerForm = nullptr;
    QStringList FUnopenedFiles;
    // Those of them not yet named in a message.
    QStringList FUnopenedFilesToTell;
    // For each of those, the line that says why it was not opened.
    QStringList FUnopenedFileLines;
    TTM450RecordingViewerForm* FRecordFileViewer = nullptr;
    // A recording or markers file named on the command line, opened in the record file viewer at the start.
    QString FRecordFileToOpen;
    bool FFirstShown = false;
    bool FClosing = false;
    bool FSettingsSaved = false;
    bool FQuitRequested = false;
    bool FRestoreHandlerOn = false;
    bool FRestoringWindows = false;
    QPointer<QWidget> FLastActiveWindow;
    QMetaObject::Connection FFocusConnection;

    QMdiArea* FMdiArea = nullptr;
    QMenu* FNodeLogMenu = nullptr;
    QMenu* FLanguageMenu = nullptr;
    QMenu* FPopupMenu = nullptr;
    QActionGroup* FFastPageGroup = nullptr;
    QLabel* FStatusPanels[4] = {nullptr, nullptr, nullptr, nullptr};
    // The menus', tool bar's and actions' texts, set again when the language changes.
    TTranslatedTexts FTexts{"TTarox2_MainForm"};
};
