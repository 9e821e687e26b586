// The add-network dialog. It edits a working copy of a network's settings: the communication mode, the port
// (from the live port list, filtered by mode, following modem hot-plug while open), the answer wait and gap
// times and the scan options. It shows the loop-power and HART-resistor switches of the maker's modem and
// opens the modem and Modbus settings dialogs; OK checks that the chosen port is free. With a node id set it
// is the node window's "Node settings" dialog.
#pragma once

#include "controls/MySpinEdit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "shell/NodeNetworkSettings.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TCommPortListEventLink;
class TCommunicationPortList;
class TCommunicationPortListItem;

// Posted by the dialog to itself once it is shown.
constexpr Cardinal WM_ADDNETWORKFORM_AFTERSHOW = 10935;

// Why the dialog started a port-list refresh.
enum TStartRefreshMode {
    tSRefM_Idle,
    tSRefM_ManualRefresh,
    tSRefM_ManualRefreshDevArrived,
    tSRefM_ManualRefreshDevRemoved,
    tSRefM_AutoRefreshDevArrived,
    tSRefM_AutoRefreshDevRemoved,
    tSRefM_FirstShow,
};

// The modem settings window: the answer says how the dialog goes on (0 or 1: select the port, or a free
// maker modem when the port is not listed, 1 then OK; 2 or 3: select the returned port, 3 then OK; -2
// Cancel; others nothing). The port name may be changed by the handler.
using TMoreModemSettingsEvent = std::function<Integer(TObject* Sender, QString& ComPortName, TCommunicationMode Mode)>;
// Sends the loop-power and resistor states to the modem; false when the modem refused.
using TMoreModemSettingsSendCmdEvent =
    std::function<bool(TObject* Sender, const QString& ComPortName, bool LoopPowerOn, bool ResistorOn)>;
// Reads the modem's current loop-power and resistor states; false when they could not be read.
using TMoreModemSettingsRefreshStatusEvent =
    std::function<bool(TObject* Sender, const QString& ComPortName, bool& LoopPowerOn, bool& ResistorOn)>;

class TAddNetworkForm : public TForm
{
    Q_OBJECT

public:
    explicit TAddNetworkForm(TComponent* AOwner);
    ~TAddNetworkForm() override;

    // Not owned.
    void SetDefaultNetworkSettings(TNodeNetworkSettingsHolder* Value) { FDefaultNetworkSettings = Value; }
    TNodeNetworkSettingsHolder* DefaultNetworkSettings() const { return FDefaultNetworkSettings; }
    // Copies the holder into the working settings and refreshes every field.
    void SetNetworkSettings(TNodeNetworkSettingsHolder* Value);
    TNodeNetworkSettingsHolder* AktNetworkSettings() const { return FAktNetworkSettings; }
    // A new network: no entry port, the working settings from the default (or initial) settings.
    void RefreshNetworkSettings();
    void RefreshAllNetworkSettingsFromOut();
    Integer NodeID() const { return FAktNodeID; }
    void SetNodeID(Integer Value);
    void SetSpecialDetectModeEnabledAndVisible(bool Value);
    void SetSelectedComPort(const QString& Name);
    // The port of the network whose settings are edited: offered and chosen, also while it is gone from the port
    // list (lost), and changed only by the user's own choice, never by an update of the port list.
    void SetNetworksOwnPort(const QString& Name);
    const QString& NetworksOwnPort() const { return FNetworksOwnPort; }
    QString GetSelectedComPort() const;
    TCommunicationPortListItem* GetSelectedComPortListItem() const;
    TCommunicationPortList* CommunicationPortList() const { return FCommunationPortLista; }
    void SetCommunicationPortList(TCommunicationPortList* Value);
    void SetOnClickMoreModemSettingsGomb(TMoreModemSettingsEvent Value);
    // Sets the two modem buttons without sending anything.
    void UpadateRSLPButtonsStates(bool aLPOnOffState, bool aRSOnOffState);
    const QString& BelepoComport() const { return FBelepoComport; }
    TStartRefreshMode RefreshModeState() const { return FRefreshModeState; }

    void WndProc(TMessage& Message) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // ---- controls (object names are the component names)
    QComboBox* ModeBox() const { return FModeBox; }
    QComboBox* ComPortBox() const { return FComPortBox; }
    QPushButton* RefreshGomb() const { return FRefreshGomb; }
    TMyRangeSpinBox* TimeoutTimeEdit() const { return FTimeoutTime; }
    TMyRangeSpinBox* CycleTimeEdit() const { return FCycleTime; }
    QPushButton* MoreModemSettingsGomb() const { return FMoreModemGomb; }
    QPushButton* MoreModBusSettingsGomb() const { return FMoreModBusGomb; }
    QCheckBox* FullRangeCheck() const { return FFullRange; }
    QGroupBox* SpecialDetectGroup() const { return FSpecialGroup; }
    TMyRangeSpinBox* StartAddressEdit() const { return FStartAddress; }
    TMyRangeSpinBox* EndAddressEdit() const { return FEndAddress; }
    TMyRangeSpinBox* MaxRetryEdit() const { return FMaxRetry; }
    QCheckBox* OnlyFirstDetectCheck() const { return FOnlyFirst; }
    QCheckBox* SaveAsDefaultCheck() const { return FSaveAsDefault; }
    QPushButton* ClearDefaultGomb() const { return FClearDefault; }
    QCheckBox* AutoRefreshCheck() const { return FAutoRefresh; }
    QCheckBox* ShowOnlyCompatibleCheck() const { return FShowOnlyCompatible; }
    QPushButton* MoreGomb() const { return FMoreGomb; }
    QPushButton* LPGomb() const { return FLPGomb; }
    QPushButton* RSGomb() const { return FRSGomb; }
    // The line under the buttons that tells what the modem's loop power and resistor are after a switch.
    QLabel* ModemSwitchesLine() const { return FSwitchesLine; }
    QPushButton* OKGomb() const { return FOKGomb; }
    QPushButton* CancelGomb() const { return FCancelGomb; }
    QWidget* LowerPanel() const { return FLowerPanel; }

    TMoreModemSettingsSendCmdEvent OnMoreModemSettingsSendCmd;
    TMoreModemSettingsRefreshStatusEvent OnMoreModemSettingsRefreshStatus;
    TNotifyEvent OnAfterShowForm;
    TNotifyEvent OnAfterClosedForm;
    // The default settings were saved ("Save settings as default" at OK) or cleared: the owner stores them.
    TNotifyEvent OnDefaultSettingsChanged;
    // The network other than the edited one that holds the port, by the name the user knows it by ("Node [01]");
    // empty when none does. OK refuses such a port, naming that network, and the dialog stays for another choice.
    std::function<QString(const QString& Port)> NetworkOfPort;

    // The port-list observer's handlers (public so that the list's events can be replayed in tests).
    void CommListUpdateStarted();
    void CommListUpdateEnded();
    void CommListDevicesArrived();
    void CommListDevicesRemoved();
    // Starts a refresh of the port list for the reason given.
    void StartRefresh(TStartRefreshMode Kind);

    // The buttons' handlers.
    void OKGombClick();
    void LPGombClick();
    void RSGombClick();
    void MoreGombClick();
    void MoreModemSettingsGombClick();
    void MoreModBusSettingsGombClick();
    void ClearDefaultGombClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    bool CloseQuery() override;
    void Retranslate() override;

private:
    void BuildForm();
    // Every text of the dialog in the language now chosen: the dialog is built once and kept, so it sets
    // them when built and again after each language switch.
    void ApplyTexts();
    // The caption of a field row; ApplyTexts translates Source into it.
    QLabel* RowLabel(const char* Source);
    void ShowSwitchesOutcome();
    void ConnectControls();
    void RefreshFields();
    void ApplyMoreMode();
    void FillComPortBox();
    // Selects the named port in the choice (empty when it is not offered) and refreshes the modem buttons.
    void ShowPortInChoice(const QString& Name);
    void RefreshModemButtons();
    // Reads the modem's switch states into LP and RS on a later turn of the event loop, once.
    void ReadModemSwitchesSoon();
    void ReadModemSwitches();
    void SetButtonsSilently(bool LP, bool RS);
    // Sends the new button states; on refusal both buttons return to the confirmed states.
    void SendLPRS(bool LP, bool RS);
    // The port choice after a port-list update, by the reason the dialog started it for (none: the list's own).
    void TakeEndedRefresh();
    void SelectEntryPort();
    // The edited network's own port is chosen: an update of the port list leaves the choice alone.
    bool KeepsTheNetworksOwnPort() const;
    bool IsQelModemItem(const TCommunicationPortListItem* Item) const;
    bool ActiveDialog() const;

    TNodeNetworkSettingsHolder* FAktNetworkSettings = nullptr;
    TNodeNetworkSettingsHolder* FDefaultNetworkSettings = nullptr;
    Integer FAktNodeID = -1;
    std::vector<std::pair<QLabel*, const char*>> FRowLabels;
    QString FBelepoComport;
    // The edited network's port (empty for a new network).
    QString FNetworksOwnPort;
    TCommunicationPortList* FCommunationPortLista = nullptr;
    TCommPortListEventLink* FCommPortListEventLink = nullptr;
    bool FSpecialDetectModeEnabledAndVisible = false;
    bool FAutoMoreModeCloseOn = true;
    bool FMoreModemSettingsActive = false;
    bool FSelfRefreshProgress = false;
    // The show's refresh waits for the end of a refresh of the dialog's own that ran when the dialog showed.
    bool FFirstShowRefreshDue = false;
    bool FRSLPButtonsProgress = false;
    bool FFieldsRefreshing = false;
    // "Clear default settings" was pressed: the defaults are cleared when the dialog ends with OK.
    bool FClearDefaultsAtOk = false;
    bool FBfStateLP = false;
    bool FBfStateRS = false;
    bool FModemSwitchesReadPending = false;
    // What the last press of a switch left the modem with, as the line under the buttons tells it.
    enum TSwitchesOutcome { so_None, so_BothOn, so_ResistorOnly, so_BothOff, so_NotTaken, so_ResistorWithPower };
    TSwitchesOutcome FSwitchesOutcome = so_None;
    QLabel* FSwitchesLine = nullptr;
    TStartRefreshMode FRefreshModeState = tSRefM_Idle;
    TMoreModemSettingsEvent FOnClickMoreModemSettingsGomb;

    QComboBox* FModeBox = nullptr;
    QComboBox* FComPortBox = nullptr;
    QPushButton* FRefreshGomb = nullptr;
    TMyRangeSpinBox* FTimeoutTime = nullptr;
    TMyRangeSpinBox* FCycleTime = nullptr;
    QPushButton* FMoreModemGomb = nullptr;
    QPushButton* FMoreModBusGomb = nullptr;
    QCheckBox* FFullRange = nullptr;
    QGroupBox* FSpecialGroup = nullptr;
    TMyRangeSpinBox* FStartAddress = nullptr;
    TMyRangeSpinBox* FEndAddress = nullptr;
    TMyRangeSpinBox* FMaxRetry = nullptr;
    QCheckBox* FOnlyFirst = nullptr;
    QCheckBox* FSaveAsDefault = nullptr;
    QPushButton* FClearDefault = nullptr;
    QCheckBox* FAutoRefresh = nullptr;
    QCheckBox* FShowOnlyCompatible = nullptr;
    QPushButton* FMoreGomb = nullptr;
    QPushButton* FLPGomb = nullptr;
    QPushButton* FRSGomb = nullptr;
    QPushButton* FOKGomb = nullptr;
    QPushButton* FCancelGomb = nullptr;
    QWidget* FLowerPanel = nullptr;
};
