// The window of one network (one port): it opens the port, runs the detection and lists the devices found
// with one check box each, opens a device's measuring window when it is ticked while polling runs, starts
// and stops polling, shows the transport's state and the polling progress in its status bar, follows the
// batches it starts with a progress window and questions, and tells the main window about devices added,
// detection ended and check boxes changed. While no device window of its own has taken them, the node
// window is the subscriber of the network engine's and the transport's events.
#pragma once

#include "hart/PortLife.h"
#include "platform/ui/Forms.h"
#include "shell/NodeNetworkSettings.h"

#include <QColor>
#include <QPointer>

class QVBoxLayout;
class TRecordingSettingsForm;

#include <functional>
#include <map>
#include <utility>
#include <vector>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAddNetworkForm;
class TComLogSink;
class TDev_HartGeneric;
class TDeviceHozzaferesForm;
class THART_Generic;
class THART_QelGeneric;
class THARTNetwork;
class THARTNetworkEventLinks;
enum class TComErrorKind;
enum class TPollingState;
class TLogForm;
class TScanningNetworkForm;
class TPortLife;
struct TPortLifeChange;
struct TDevice;

// The device list's columns.
enum TNodeListColumn {
    nlc_No,
    nlc_Address,
    nlc_Factory,
    nlc_DeviceID,
    nlc_Tag,
    nlc_Descriptor,
    nlc_Date,
    nlc_Message,
    nlc_Status,
    nlc_TimeStamp,
    nlc_TxCount,
    nlc_RxCount,
    nlc_Count
};

// The state a row carries: only rows in state 1 or 3 can be ticked, polled, opened and edited.
// (No underlying type: Qt's lupdate loses the classes declared after an enum with one.)
enum TNodeRowState {
    nrs_None = 0,
    nrs_Identified = 1,
    nrs_ZeroIDNotAccepted = 2,
    nrs_ZeroIDAccepted = 3,
    nrs_AddressConflict = 4,
    nrs_Deleted = 5,
    nrs_Count = 6, // how many states there are: a new one goes before it
};

// What the rows say while the list is in its lost state (its port or its devices out of reach), each in a text of
// its own.
enum TLostRowStatus {
    lrs_PortLost = 0,             // the port is lost (gone, held by another program, or another device under its name)
    lrs_DevicesDoNotAnswer = 1,   // the port is back, but other devices answer under its name
    lrs_DevicesNotAskedAgain = 2, // the port is back, and the asking of the devices found before was stopped
    lrs_Count = 3,                // how many there are: a new one goes before it
};

// The operations of the network engine that polling, the device windows and recording need. They are
// bound to the engine by whoever creates the window; an unbound operation does nothing (answers false or 0).
struct TNodeEngineOperations
{
    std::function<bool()> PollingStateIsProgress;
    // Starts polling the devices whose measuring windows are on; true when it started.
    std::function<bool()> DevicesPollingOn_ATMeasWindowMode;
    std::function<void()> DevicesPollingStop;
    std::function<void(Byte DevIndex, Integer Left, Integer Top)> ShowDeviceMeroAblak;
    std::function<void(Byte DevIndex)> HideDeviceMeroAblak;
    std::function<void()> HideAllDeviceMeroAblak;
    std::function<Integer()> MeasWindowNumbers;
    std::function<Integer()> VisibleTrendWindowNumbers;
    std::function<bool()> RecordingIsProgress;
    std::function<bool()> PollingUserMaxTimerActive;
    std::function<bool()> PollingSystemMaxTimerActive;
    std::function<void(Byte DevIndex)> ShowDeviceProgAblak;
    std::function<void(Byte DevIndex)> ShowDeviceCalAblak;
    std::function<void(Byte DevIndex)> ShowDeviceTrendAblak;
    std::function<void(Byte DevIndex, bool Win_Free_AT_Close)> CloseDeviceTrendAblak;
    std::function<void(bool Win_Free_AT_Close)> CloseAllDeviceTrendAblak;
};

// The stand-alone parameter editor of a device, as far as the settings files of the node window use it.
class INodeSettingsFileEditor
{
public:
    virtual ~INodeSettingsFileEditor() = default;
    // The chosen file name, empty when cancelled.
    virtual QString ShowSaveDialogAndGetSaveFileName() = 0;
    // Writes the device's settings to the file; 1 when written.
    virtual Integer SaveToFile(const QString& FileName) = 0;
    // Asks for a file when the name is empty, loads it and in download mode writes it to the device; 1 when
    // the file loaded.
    virtual Integer LoadFromFile(bool aDownloadModeOn, const QString& FileName) = 0;
    // The file the last load read; empty when none was chosen.
    virtual QString LoadedFileName() const = 0;
};

// Makes the editor of a device object (nullptr: none; without a device object: the dialog-only editor).
using TNodeSettingsFileEditorFactory =
    std::function<std::unique_ptr<INodeSettingsFileEditor>(TComponent* Owner, TDev_HartGeneric* Device)>;

// The program's editor: the stand-alone parameter editor of the device, owned by Owner (the network engine,
// on which it then drives the device), or without a device one that only serves its save dialog. It is
// freed with the returned object.
std::unique_ptr<INodeSettingsFileEditor> CreateNodeSettingsFileEditor(TComponent* Owner, TDev_HartGeneric* Device);

using TChangeNodeSettingsEvent =
    std::function<void(TObject* Sender, const QString& oldComportNev, const QString& NewComportNev, Integer ID)>;
using TCloseNodeDeviceFormEvent = std::function<void(TObject* Sender, Integer ID)>;
using TAddDeviceToNodeEvent =
    std::function<void(TObject* Sender, Integer Node_ID, Integer Dev_ID, const QString& DeviceName, const TDevice& Dev,
                       Integer NewDeviceNum, const QString& status_str)>;
using TDeviceDetectEndEvent = std::function<void(TObject* Sender, Integer Node_ID, Integer NewDevNum)>;
using TDeviceMeasWinChangeCheckedStateEvent =
    std::function<void(TObject* Sender, Integer Node_ID, Integer Dev_ID, bool new_mwinstate)>;
using TDeviceTagChangedEvent =
    std::function<void(TObject* Sender, Integer Node_ID, Integer Dev_ID, const QString& DeviceName)>;

class TNodeListForm : public TForm
{
    Q_OBJECT

public:
    TNodeListForm(TComponent* AOwner, Integer FormID);
    ~TNodeListForm() override;

    // ---- properties
    Integer MyFORM_ID() const { return FMyFormID; }
    const QString& FormTitleComName() const { return FFormTitleComName; }
    void SetFormTitleComName(const QString& Value);
    THARTNetwork* HartNetwork() const { return FHartNetwork; }
    // Owned from now on: the window frees the engine, and after it the engine's transport.
    void SetHartNetwork(THARTNetwork* Value);
    TLogForm* LogForm() const;
    void SetLogForm(TLogForm* Value);
    // The program's system log (not owned).
    void SetSystemLog(TComLogSink* Value) { FSystemLog = Value; }
    TNodeNetworkSettingsHolder* MyNodeNetworkSettings() const { return FMyNodeNetworkSettings; }
    // Copies the settings into the window's own.
    void SetMyNodeNetworkSettings(TNodeNetworkSettingsHolder* Value);
    bool DownloadAutomatikDeviceInfoTagAndMessage() const { return FDownloadAutomatikDeviceInfoTagAndMessage; }
    void SetDownloadAutomatikDeviceInfoTagAndMessage(bool Value) { FDownloadAutomatikDeviceInfoTagAndMessage = Value; }
    bool ImHide() const { return FImHide; }
    // The program's single add-network dialog, used as the node settings dialog (not owned).
    void SetAddNetworkForm(TAddNetworkForm* Value) { FAddNetworkForm = Value; }

    TNodeEngineOperations EngineOps;
    TNodeSettingsFileEditorFactory SettingsFileEditorFactory;

    // ---- operations
    void TryConnectToCommunicationPort();
    void DisconnectFromCommunicationPort();
    void NodeDetectStart();
    void NodeDetectStop();
    // Start polling when it is off; stop it when it is on.
    void PollingON();
    void PollingOFF();
    void NodeSettingsShow();
    void MeasWindowOnOFF(Integer dev_ID, bool on_off);
    void ProgWindowOnOFF(Integer dev_ID, bool on_off);
    // The port list found the network's port gone (false) or there (true): told to the port's life.
    void SetEnableDisableFormAtModemError(bool aFormEnabled);
    // The port list saw another port arrive or leave: the network's port is looked at again (a name that is a
    // link may lead elsewhere now).
    void PortListChanged();
    // The list shows the port out of reach (lost, back but not opened, its devices being asked or not answering).
    bool IsFormDisabledAtModemError() const { return FFormDisabledAtModemError; }
    // The box that tells of a lost port, or of other devices under its name, is due or open.
    bool PortLossBoxPending() const { return FPortLossBoxDue || FPortLossBoxOpen; }
    // Polling ran when the port was lost: it goes on with the ticked devices once the port is open again.
    bool PollingWaitsForThePort() const;
    bool OtherDevicesOnPort() const;
    // The devices found before are being asked who they are.
    bool ConfirmingDevices() const;
    // Stops the asking without a word (the network goes).
    void EndDeviceCheck();
    bool IsLogWindowEnabled() const;
    bool IsLogWindowOn();
    bool SetLogWindowOnOffState(bool aLogWindowOn);
    void FormElrejt();
    void FormMutat();

    // ---- rows
    void AddFoundDevices(Integer Count);
    void SetStatusText(Integer DevIndex, const QString& Text);
    void RefreshDeviceRow(Integer DevIndex);
    void SetDeviceIDCell(Integer DevIndex, Cardinal DevID);
    Integer RowState(Integer DevIndex) const;
    void SetRowState(Integer DevIndex, Integer State);
    bool RowUsable(Integer DevIndex) const;
    bool RowChecked(Integer DevIndex) const;
    Integer RowCount() const;
    QString CellText(Integer DevIndex, Integer Column) const;
    // The cell's background colour as drawn (invalid: the list's default).
    QColor CellColor(Integer DevIndex, Integer Column) const;
    // Selects (or, with -1, deselects) a row as the user would.
    void SelectRow(Integer DevIndex);
    // A double click on a cell of a row: an editable cell opens the in-place editor, any other cell of a row
    // the programming window.
    void RowDoubleClicked(Integer DevIndex, Integer Column);
    // The row state with the texts that go with it: 1 shows the device's last answer's status in "Status"
    // again, 4 unticks the row and names the conflict in "Status", 5 unticks it.
    void SetItemState(Integer DevIndex, Integer State);
    // 0 for an index outside the list.
    Integer GetItemState(Integer DevIndex) const { return RowState(DevIndex); }

    // ---- in-place editing of the "Address", "Tag", "Descriptor" and "Message" cells (polling off)
    // Opens the editor over the cell when the cell may be edited; false when no edit started.
    bool StartSubItemEdit(Integer DevIndex, Integer Column);
    // Ends a running edit without a change.
    void EndSubItemEdit();
    // The editor's Enter: checks the text and writes it to the device; a wrong text keeps the editor open.
    void CommitSubItemEdit();
    // Hidden while no edit runs.
    QLineEdit* DeviceList_Edit() const { return FDeviceList_Edit; }
    // Another row from FirstRow on that shows the address, is neither in state 2 nor 3, and is neither the
    // edited row nor ExceptedRow; OtherRow is -1 when there is none.
    bool FindOtherDeviceWithAddress(Integer Address, Integer FirstRow, Integer& OtherRow, Integer ExceptedRow) const;
    // Marks the rows whose addresses collide and clears the marks of those that no longer do, after the
    // edited row's address changed; then forgets the edited and the other row.
    void ReevaluateAddressConflicts(Integer EditedRow);

    // ---- actions (enabled, visible and checked states are read by tests through them)
    // The window's actions, set once where they are created; each keeps its component name
    // ("Action_" and the member's name) as its object name.
    struct TActions
    {
        QAction* DeviceSettings = nullptr;
        QAction* LoadDeviceSettingsFromFile = nullptr;
        QAction* SaveDeviceSettingsToFile = nullptr;
        QAction* TrendWindowOn = nullptr;
        QAction* TrendWindowClose = nullptr;
        QAction* AllTrendWindowOn = nullptr;
        QAction* AllTrendWindowClose = nullptr;
        QAction* ShowDeviceStatusWindow = nullptr;
        QAction* DeviceUserCalibration = nullptr;
        QAction* DeviceDetecting = nullptr;
        QAction* PollingStartStop = nullptr;
        QAction* NodeSettings = nullptr;
        QAction* LogWindowOnOff = nullptr;
        QAction* HideNodeCloseNode = nullptr;
        QAction* ShowDeviceMarkersWindow = nullptr;
        QAction* DeviceRecording = nullptr;
        QAction* StopDeviceDetecting = nullptr;
        QAction* DeleteDevice = nullptr;
        QAction* MeasWindowOn = nullptr;
        QAction* AllMeasWindowOn = nullptr;
        QAction* AllMeasWindowClose = nullptr;
        QAction* SelectInvertMeasWindow = nullptr;
        QAction* TrendWindowExist = nullptr;
        QAction* Connect = nullptr;
        QAction* Disconnect = nullptr;
        QAction* ClearAllDeviceCounters = nullptr;
        QAction* ClearSelectedDeviceCounters = nullptr;
    };
    const TActions& Actions() const { return FActions; }
    // The action of that object name, for callers that only know the name; null when there is none.
    QAction* Action(const QString& Name) const;
    // The pop-up menu is about to open: its enabling rules.
    void PopupMenuOpening();
    QTreeWidget* DeviceListView() const { return FDeviceListView; }
    QStatusBar* NodeStatusBar() const { return FNodeStatusBar; }
    QLabel* StatusPanel(int Index) const;
    TScanningNetworkForm* ScanningForm() const { return FScanningForm; }
    TDeviceHozzaferesForm* BatchForm() const { return FBatchForm; }
    QMenu* DeviceListViewPopupMenu() const { return FPopupMenu; }

    // ---- recording (NodeRecordingControl.cpp)
    // "Recording" and a double click on the recording status bar: the recording settings of the selected
    // device, or of the recording that runs.
    void DeviceRecordingExecute();
    QStatusBar* RecordingStatusBar() const { return FRecordingStatusBar; }
    QLabel* RecordingPanel(int Index) const;
    // The two lamps: on/off, the on-colour and whether they blink (active).
    struct TRecordingLamp
    {
        bool On = false;
        QColor OnColor;
        bool Active = false;
    };
    TRecordingLamp RecordingLamp() const { return FRecordingLamp; }
    TRecordingLamp RecordingSampledLamp() const { return FRecordingSampledLamp; }
    // The settings window the node window holds (nullptr when none).
    TRecordingSettingsForm* RecordingSettingsForm() const { return FRecordingSettingsForm; }
    // "Remaining time of the start: %0.2d %s": whole days, then the rest as hh:mm:ss.
    static QString RemainingStartTimeText(TDateTime StartDateTime, TDateTime NowDateTime);
    // The settings window's and the engine's recording events (public so that tests can raise them).
    void RecordingSettingsProgress(TDateTime StartDateTime, TDateTime EndDateTime, Integer State);
    void EngineRecordingProgress(Integer DevIndex, Integer DevCmdIndex, Integer State, Integer RecordingMode);
    // The main status bar's third panel when nothing else is shown there: that the recording is held while it is
    // (else empty).
    void ShowRecordingHeldOrClear();

    // ---- events
    TChangeNodeSettingsEvent OnChangeNodeSettings;
    TCloseNodeDeviceFormEvent OnCloseNodeDeviceForm;
    TAddDeviceToNodeEvent OnAddDeviceToNode;
    TDeviceDetectEndEvent OnDeviceDetectEnd;
    TDeviceMeasWinChangeCheckedStateEvent OnDeviceMeasWinChangeCheckedState;
    // A row's "Tag" took another text, the tag the device answered with: the network list names the device by it.
    TDeviceTagChangedEvent OnDeviceTagChanged;

    // The polling time-limit countdown of the system limit, given by whoever binds the engine's polling events.
    void PollingGlobalMaxTimerProgress(Cardinal RemainingTimerValueInSec, bool Elapsed);

    // A device's programming or calibration window opened or closed: the window gives up the engine's
    // events to it, and takes them back.
    void DeviceProgWinShow();
    // The Status of a row while the port is lost.
    static QString PortLostStatusText();
    // The Status of a row the device answered: its answer's text, and what its status byte warns of (a loop
    // current held fixed, which no measured value shows).
    static QString DeviceStatusText(const THART_Generic* Device);
    // The Status of a row: "No answer!" while the device's last request went unanswered, else its answer's.
    QString RowStatusText(Integer DevIndex, const THART_Generic* Device) const;
    // The device's counters changed: a request it left unanswered marks its row silent, an answer unmarks it.
    void FollowAnswers(Integer DevIndex, const THART_Generic* Device);
    // What a row of the list in its lost state says: the port is lost, other devices answer under its name, or the
    // devices found before were not asked again; and its text.
    TLostRowStatus LostRowStatus() const;
    static QString LostRowStatusText(TLostRowStatus Status);
    QString LostRowStatusText() const { return LostRowStatusText(LostRowStatus()); }
    void DeviceProgWinClose(Integer DevIndex);
    // The outcome of an act a device window ended by closing itself (its close's write), on the status line.
    void DeviceWindowOutcome(Integer DevIndex, const QString& Text);
    void DeviceCalWinShow();
    void DeviceCalWinClose(Integer DevIndex);

    // Formats of the status bar: hours, minutes and seconds with tenths of milliseconds ("1:02:03,4" for a
    // German user: the user's time and decimal separators), and "%d:%0.2d:%0.2d" of seconds.
    static QString PollingWaitTimeText(Integer Milliseconds);
    static QString RemainingTimeText(Cardinal Seconds);

    // The caption, the list's headers, the tool bar's and pop-up menu's items in the language now chosen.
    void Retranslate() override;
    // The scanning window's caption, naming this network.
    QString ScanningCaption() const;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    void changeEvent(QEvent* Event) override;

private:
    void BuildForm();
    void CreateActions();

    TTranslatedTexts FTexts{"TNodeListForm"};
    void UpdateCaption();
    // A greyed action of the tool bar says why in its tooltip, after its hint: the reasons are set again once the
    // actions' states have settled (each change asks for it).
    void QueueGreyedReasons();
    void UpdateGreyedReasons();
    // Why Action is greyed now, in the user's words; empty when nothing holds it back.
    QString GreyedReason(const QAction* Action) const;
    // The hints of the tool bar's actions (their source texts), which the reasons follow.
    std::vector<std::pair<QAction*, const char*>> FToolBarHints;
    bool FGreyedReasonsQueued = false;
    bool FSettingGreyedReasons = false;
    // A programming window of a device of this network is open: the network is its, and the window here is held.
    bool FDeviceWindowOpen = false;
    QTreeWidgetItem* Row(Integer DevIndex) const;
    THART_Generic* Driver(Integer DevIndex) const;
    TDev_HartGeneric* DeviceObject(Integer DevIndex) const;
    // The selected row, or -1. A row that only has the focus is not selected: the list gives its first row
    // the focus, unselected, when it takes the focus itself.
    Integer SelectedIndex() const;
    // The selection moved (a row selected, another deselected): the row actions follow it.
    void SelectionMoved();
    void PaintRow(QTreeWidgetItem* Item);
    void RepaintRows();
    void SetStateWord(const QString& Text);
    // The editor's place over a cell, in the viewport; empty when the cell has none.
    QRect SubItemEditRect(Integer DevIndex, Integer Column) const;
    void CommitEditedAddress(const QString& Text);
    void CommitEditedText(const QString& Text, Integer Limit, const QString& SyntaxError);
    // Hands the checked text to the driver and sends the write of the edited cell.
    void WriteEditedField(const QString& Text);
    // The write of an edit has ended: one the device did not confirm gives the driver its old value back.
    // KeepTyped: a write that failed opens the cell's editor on the text typed again (not when the port is gone).
    void FinishEditWrite(bool KeepTyped = true);
    // The password of a locked maker device, asked before an edit is written; false when the user gave none.
    bool AskEditPassword(THART_QelGeneric* Driver);
    void ForgetEditedRows();
    // Sizes every column the user has not sized to its contents.
    void FitColumnsToContents();
    // The column follows its widest text, unless the user gave it a width.
    void FitColumnToContents(int Column);
    void Log(const QString& Msg, Integer LogClass);

    // ---- the engine's events
    void BindNetworkEvents();
    void UnbindNetworkEvents();
    void BindTransportEvents();
    void ClearTransportEvents();
    void ComEngineTerminatedError(const QString& ErrorStr, Integer ErrorCode);
    // The box that tells of the lost port.
    void TellPortLoss();
    // The box of a port's loss, or of the devices that do not answer on it, telling the port's state Tells; taken
    // back by WithdrawPortLossBoxNoLongerTrue once that state has passed.
    void ShowPortLossBox(const QString& Text, TMsgDlgType Type, TPortLifeState Tells);
    void WithdrawPortLossBoxNoLongerTrue();
    // The rows' status once the port is back: each device's last answer, or that it was not asked yet.
    void ShowRowStatesAfterPortBack();
    static QString NotAskedSincePortBackText();
    void ConnectingEnd(bool Connected);
    void StartConnecting();

    // ---- the port
    bool PortConnected() const;
    // The name of the network's port.
    QString PortName() const;
    // The port's life of the network, and what the window adds to it: the polling start, whether a device window
    // holds the network, and what ends with a lost port besides the engine's work.
    TPortLife* Life() const;
    void BindPortLife();
    void UnbindPortLife();
    // A change of the port's life: the list, the status line, the boxes and the asking's progress show it.
    void PortLifeChanged(const TPortLifeChange& Change);
    // The port is gone: whatever the engine runs on it ends now.
    void EndNetworkOperationsForLostPort();
    // The list in its lost state, or as usual again (the modem-error state of the window).
    void EnterModemErrorState();
    void LeaveModemErrorState();
    // What the list, its rows and the status line say while the port is out of reach.
    void ShowOutOfReachTexts();
    // The status line's word of the port's life, replacing the one it showed before (not another message).
    void ShowPortLifeLine(const QString& Text);
    // Why the port cannot be used now, for a box: gone, held by another program, another device under its name.
    QString PortAwayText() const;
    // Why the port did not open for the user's act: still away after a loss, or the open failed.
    QString PortRefusalText() const;
    // The devices found before that did not answer as themselves, named for a box.
    QString NotConfirmedDeviceNames() const;
    void TellOtherDevices();
    // The asking's progress window, with its Cancel.
    void ShowDeviceCheckWindow();
    void DeviceCheckProgress(Integer Index, Integer Count);
    // True (and told) when the device's window cannot be chosen yet: its variant was never read.
    bool RefusedForUnknownVariant(Byte Index);

    // ---- detection and rows
    void DeviceDetectingExecute();
    void DeviceSearchingStart(Integer position, bool SpecialDetectModeOn);
    void DeviceSearchingProgress(Integer position, Integer FoundState);
    void EndOfDetect(Integer Count, bool ByUser);
    void ErrorByDeviceDetect(Integer Count, const QString& ErrorMsg, bool process_end);
    void FinishDetection(Integer Count);
    void DeviceChanged(THART_Generic* Device);
    // The cells of the identity texts an answer of the command carries (12 and 17 the message; 13 and 18 the
    // tag, descriptor and date) take them from the driver.
    void RefreshIdentityCells(Integer DevIndex, Word Command);
    void SetTagCell(Integer DevIndex, const QString& Tag);
    void DeviceFrameError(THART_Generic* Device);
    // The device object's copy of the maker parameter the last 131/132 answer was about.
    void RefreshMakerParameterItem(Integer DevIndex, THART_Generic* Device, bool FrameError);
    void RefreshCountersAndStatus(Integer DevIndex, THART_Generic* Device);
    void RefreshCounterCells(Integer DevIndex, const THART_Generic* Device);
    Integer IndexOfDriver(THART_Generic* Device) const;

    // ---- ticking and polling
    void RowCheckChanged(QTreeWidgetItem* Item);
    // Takes the row's tick away without the check-box handling, telling whoever shows the ticks as well.
    void UntickRow(QTreeWidgetItem* Item);
    void DeviceMeasWindowOnOff(Integer DevIndex, bool Ticked);
    QPoint MeasWindowPosition() const;
    bool AnyRowTicked() const;
    void UpdatePollingEnabled(bool IncludeWindows);
    void SetPollingChecked(bool Value);
    void PollingStartStopExecute();
    // Shows the measuring windows of the ticked devices and starts polling them.
    void StartPolling();
    // The port is open with its devices after a loss: polling that ran then goes on, with the devices ticked now.
    void ResumePollingAfterLoss();
    // Polling no longer waits for the lost port (the user stopped it, or chose other work).
    void ForgetPollingAfterLoss();
    void PollingStarted(Integer DeviceNum);
    void PollingEnded();
    void PollingProgress(Integer DevIndex, Integer DevCmdIndex, TPollingState PrState);
    // A device that polling reads for its open trend window, though its row is not ticked, shows its box half
    // ticked, saying why; the others as their ticks are.
    void ShowRowsPolledForTheirTrends();
    void PollingError(const QString& ErrorMsg, Integer DevIndex, TComErrorKind Kind);
    void PollingNoMoreError(Integer DevIndex);
    void PollingMaxTimerProgress(Cardinal RemainingTimerValueInSec, bool Elapsed);
    bool PollingRuns() const;
    bool RecordingRuns() const;
    // The row of the device a running recording records; -1 when none runs.
    Integer RecordedRow() const;
    // "Recording" of the selected row: shown and checked as the recording belongs to that row.
    void UpdateRecordingAction();
    // "Recording" of the row Index: the recording window of its device.
    void RecordingItemOfRow(Integer Index);

    // ---- actions
    void ListContentChanged();
    void RowSelectionChanged(Integer DevIndex, bool Selected);
    // "Load/Save Settings from/to file..." by "Device Settings" and the focused row's device.
    void UpdateSettingsFileActions();
    void RefreshTrendChecks();
    // A trend window shown or gone, by any road: the check marks of the selected row's trend follow it, without
    // enabling what a device window holding the network has disabled.
    void TrendWindowShownOrHidden();
    void DeviceSettingsExecute();
    void CalibrationExecute();
    void TrendWindowOnExecute(bool On);
    void AllTrendWindowOnExecute();
    void AllTrendWindowCloseExecute();
    void MeasWindowOnExecute();
    void AllMeasWindowOnExecute();
    void AllMeasWindowCloseExecute();
    void SelectInvertExecute();
    void LogWindowOnOffExecute();
    void DeleteDeviceExecute();
    void ClearAllDeviceCountersExecute();
    void ClearSelectedDeviceCountersExecute();
    void ShowDeviceStatusWindowExecute();
    void NodeSettingsExecute();

    // ---- recording
    void BuildRecordingStatusBar(QVBoxLayout* Layout);
    void BindRecordingSettingsEvents(TRecordingSettingsForm* Form);
    void BindEngineRecordingEvents();
    void ClearEngineRecordingEvents();
    bool StartRecordingFromSettings(Integer RecordMode, bool WaitForStartTime);
    void RecordingStoppedBySettings();
    // Frees the held settings window; one that still records stops its recording first.
    void FreeRecordingSettingsForm();
    QString RecordingDeviceSuffix() const;
    void PaintRecordingLamps();
    // The recording bar's first panel while a sample waits: the wait, or that the link is lost, that the recording
    // gives way to another operation or ends after its sample due.
    QString RecordingWaitText() const;
    // Tells the recording window whether its silent recording gives way to another operation.
    void ShowRecordingGivingWay();
    void ShowRemainingSampleTime();
    // The recording's texts of the recording bar and the status bar built again from what they last told, in
    // the language chosen.
    void RetranslateRecordingTexts();

    // ---- settings files and batch progress
    bool SettingsFileDevice(Integer& DevIndex, TDev_HartGeneric*& Device) const;
    void SaveDeviceSettingsToFileExecute();
    void LoadDeviceSettingsFromFileExecute();
    // The device's editor asks for a file, loads it and downloads it into the device.
    void LoadAndDownloadSettings(TDev_HartGeneric* Device);
    void SaveSettingsNow(TDev_HartGeneric* Device);
    void OneDeviceCMDStart(Integer DevCount, Integer SystemStatus);
    void OneDeviceCMDProgress(bool QueryState, Byte DevIndex, Byte Count, Byte Index, Byte Cmd);
    void OneDeviceCMDCancel(bool& EnabledCancel);
    void OneDeviceCMDEnd(bool EndError);
    void CloseBatchWindow();
    void OneDeviceCMDError(const QString& ErrorMsg, Byte DevIndex, Integer& RetryReSendMode);
    void DevicesBatchCMDStart(Integer Count);
    void DevicesBatchCMDProgress(Integer DevIndex, Integer Count, Integer SumIndex, Byte Cmd);
    // The progress line of a device being asked: "Device: 01 [000331], <command>" by its polling address.
    QString DeviceAskedText(Integer DevIndex, Byte Cmd) const;
    void DevicesBatchCMDError(const QString& ErrorMsg, Byte DevIndex, Integer& RetryReSendMode);
    // The device at the index answered that it is write protected.
    bool IsWriteProtectError(const QString& ErrorMsg, Byte DevIndex) const;

    TActions FActions;
    Integer FMyFormID = 0;
    QString FFormTitleComName;
    THARTNetwork* FHartNetwork = nullptr;
    QPointer<TLogForm> FLogForm;
    TComLogSink* FSystemLog = nullptr;
    TNodeNetworkSettingsHolder* FMyNodeNetworkSettings = nullptr;
    TAddNetworkForm* FAddNetworkForm = nullptr;
    THARTNetworkEventLinks* FPollingLink = nullptr;
    bool FNetworkEventsBound = false;
    bool FDownloadAutomatikDeviceInfoTagAndMessage = false;
    bool FImHide = false;
    // The list shows the port out of reach (greyed, its rows saying why).
    bool FFormDisabledAtModemError = false;
    bool FDetecting = false;
    // The engine's operations are being ended because the port is gone: what they would start next (the tag
    // read after a scan) is not started.
    bool FEndingForLostPort = false;
    // The addresses the running detection asks, first and last; and what the status line said when the last one
    // found nothing (cleared by the next detection).
    Integer FDetectFirstAddress = 0;
    Integer FDetectLastAddress = 0;
    QString FNothingFoundText;
    // The outcome of a device window the status bar shows (empty when none): a new detection takes it away.
    QString FDeviceOutcomeText;
    // The port life's word the status line shows (empty when none): the next one replaces it.
    QString FPortLifeLine;
    // A box of the port's life is due on the event loop's next turn, or open: another meanwhile is not stacked
    // over it (the status line and the rows say it).
    bool FPortLossBoxDue = false;
    bool FPortLossBoxOpen = false;
    // The loss's box open now, and the state of the port it tells of: taken back once that state has passed.
    std::shared_ptr<TMessageDlgWithdrawal> FPortLossBox;
    TPortLifeState FPortLossBoxTells = TPortLifeState::Lost;
    // The asking's progress window shows.
    bool FDeviceCheckShown = false;
    // Polling as this window started or saw it, for when no engine operation tells it.
    bool FPollingOn = false;
    bool FSettingRows = false;
    bool FDestroying = false;
    Integer FRowCounter = 0;
    // The row the row actions were last set for (SelectionMoved).
    Integer FSelectedRow = -1;
    bool FAutoSizingColumns = false;
    bool FUserSizedColumns[nlc_Count] = {};

    // Recording.
    QStatusBar* FRecordingStatusBar = nullptr;
    QLabel* FRecordingPanels[4] = {};
    QLabel* FRecordingLED = nullptr;
    QLabel* FRecordingSampledLED = nullptr;
    TRecordingLamp FRecordingLamp;
    TRecordingLamp FRecordingSampledLamp;
    TRecordingSettingsForm* FRecordingSettingsForm = nullptr;
    bool FRecordingReInit = false;
    // The recording was stopped (by the user or the device); the network may still end its last reading.
    bool FRecordingStopped = false;
    // What the recording last told, for its texts after a switch of the language.
    struct TRecordingTold
    {
        bool Progress = false;
        TDateTime Start = 0;
        TDateTime End = 0;
        Integer State = 0;
        Integer Remaining = -1;
        Integer EngineState = 0;
        Integer EngineCmdIndex = 0;
        QString EngineText;
    } FRecordingTold;

    // Device settings transfer.
    bool FSaveAfterRead = false;
    Integer FSaveAfterReadIndex = -1;
    bool FLoadAfterStatus = false;
    Integer FLoadAfterStatusIndex = -1;
    // A file's settings are being downloaded into the device: its end is told to the user.
    bool FDownloadFromFile = false;
    QString FDownloadFromFileName;
    // The editor of the running load (nullptr when none).
    INodeSettingsFileEditor* FLoadingEditor = nullptr;
    // The device of the single-device batch that runs (or ran last).
    Integer FBatchDevIndex = -1;
    QString FSaveFileName;
    // The last settings read: when and for which device object (the shortcut of a second save).
    double FLastSettingsReadTime = 0;
    const void* FLastSettingsReadDevice = nullptr;
    bool FRefreshSettingsBeforeSave = true;

    // In-place editing. Row i is device i, so the edited row is also the edited device.
    QLineEdit* FDeviceList_Edit = nullptr;
    Integer FEditedRow = -1;
    Integer FEditedSubItem = -1; // the edited column - 1
    Integer FOtherRow = -1;      // the row that already shows the address being written
    QString FEditOldText;
    bool FEditAsking = false; // a warning of the commit is up: the focus it takes does not end the edit
    // A written field and its value before the write, until the write ends.
    struct TEditWrite
    {
        Integer DevIndex = -1;
        Integer Column = -1;
        QString OldText;
        bool Confirmed = false; // the device answered the write
        QString Typed;          // what the user typed, given back to the cell's editor when the write fails
    };
    TEditWrite FEditWrite;
    // The answers each device had when a programming window showed.
    std::map<Integer, Int64> FProgWinRxCount;
    // In the modem-error state: says that the device cannot be reached, and true.
    bool RefusedAtModemError();

    QToolBar* FToolBar = nullptr;
    QTreeWidget* FDeviceListView = nullptr;
    QStatusBar* FNodeStatusBar = nullptr;
    QLabel* FPanels[4] = {};
    QMenu* FPopupMenu = nullptr;
    QMenu* FDeviceSettingMenu = nullptr;
    QToolButton* FPollingGomb = nullptr;
    TScanningNetworkForm* FScanningForm = nullptr;
    TDeviceHozzaferesForm* FBatchForm = nullptr;
    TDeviceHozzaferesForm* FPortOpeningForm = nullptr;
};

// The polling and window operations the node window asks its network engine for, and the engine's events of the
// system time limit and the programming and calibration windows, bound as the main window binds them for every
// network.
void BindNodeEngineOperations(TNodeListForm* Form, THARTNetwork* Network);
