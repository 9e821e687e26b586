// The modem settings dialog: reads and changes the modem's own settings through a modem port (loop power and
// resistor, Bluetooth module on or off, the module's additional name and pairing PIN, reset to defaults, the
// switch between USB-serial and Bluetooth-serial operation, standby), and shows the firmware version, the
// serial mode, the module state and the modem's status and error words.
//
// It works on the modem port of an existing network (borrowed: its handlers are saved while the dialog holds
// it and given back afterwards) or on a port of its own. The main window also uses it without showing it, to
// read or set loop power and resistor for the add-network dialog.
#pragma once

#include "platform/ui/Forms.h"
#include "transport/BaseCommandEngine.h"
#include "transport/MUT847TComPort.h"

#include <QSize>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TCommunicationPortList;
class TMyBaseComboBox;

namespace Ui {
class TMUT847AdditionalModemSettingsForm;
}

// The wait window the dialog shows over itself while its port opens or a command runs. The program puts the
// device-access progress window behind it (SetModemWaitWindowFactory); without one the dialog shows a small
// panel of its own.
class TModemWaitWindow
{
public:
    virtual ~TModemWaitWindow() = default;
    // An empty title shows "Device read / write in progress...".
    virtual void SetMessageTitle(const QString& Title) = 0;
    virtual void SetMessageStr(const QString& Message) = 0;
    virtual void SetCancelAbortGombVisible(bool Visible) = 0;
    // Centred over the owner; the pending events are processed once.
    virtual void PlaceOver(QWidget* Owner) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual bool Visible() const = 0;
    virtual QString Title() const = 0;
    virtual QString Message() const = 0;
};
using TModemWaitWindowFactory = std::function<std::unique_ptr<TModemWaitWindow>(TCustomForm* Owner)>;
// Returns the factory it replaces; an empty factory restores the dialog's own panel.
TModemWaitWindowFactory SetModemWaitWindowFactory(TModemWaitWindowFactory Factory);

enum TLogMsgOnType { TLogMsg_Off, TLogMsg_OnOriginal, TLogMsg_OnInnerLog };

// "Idle", "Tx", ... in the order of TCommandEngineState, in the language chosen.
QString CommandEngineStateText(TCommandEngineState State);
// "No Error Cmd Successfull", ... in the order of TCommandSendError.
QString CommandSendErrorText(TCommandSendError Error);

class TMUT847AdditionalModemSettingsForm : public TForm
{
    Q_OBJECT

public:
    // The communication mode of a Bluetooth LE network.
    static constexpr Integer CommModeBLE = 1;

    explicit TMUT847AdditionalModemSettingsForm(TComponent* AOwner);
    ~TMUT847AdditionalModemSettingsForm() override;
    void BeforeDestruction() override;

    // The port to work on; setting another one gives the previous one back (a port of the dialog's own is
    // freed) and takes the new one.
    TMUT847ComPort* ComPortMUT847() const { return FMUT847ComPort; }
    // The port is one the dialog made itself.
    bool OwnsComPort() const { return FOwnPort; }
    void SetComPortMUT847(TMUT847ComPort* Value);
    // The port's name, or empty. Setting a different name without a port makes a port of the dialog's own
    // (sending settings immediately; in forced BLE mode for a Bluetooth LE network); the sub-type comes from
    // the port list (not for Bluetooth LE) and the port takes the name.
    QString ComPortName() const;
    void SetComPortName(const QString& Value);
    // Mode 1 (Bluetooth LE) puts the port into forced BLE mode. Reading gives 1 for a BLE module in
    // Bluetooth-serial mode, else the stored mode.
    Integer CommunicationMode() const;
    void SetCommunicationMode(Integer Value);
    TCommunicationPortList* CommunicationPortList() const { return FCommunicationPortList; }
    void SetCommunicationPortList(TCommunicationPortList* Value);
    bool EnabledAutoCheckAndSetDevSubTypeID() const { return FEnabledAutoCheckAndSetDevSubTypeID; }
    void SetEnabledAutoCheckAndSetDevSubTypeID(bool Value);
    TLogMsgOnType LogMsgOnMode() const { return FLogMsgOn; }
    void SetLogMsgOnMode(TLogMsgOnType Value);
    // A read of version and status runs.
    bool RefreshingProgress() const { return FRefreshingProgress; }
    // After a switch to USB-serial: the port the modem now answers on; else empty.
    QString GetSwitchedToUsbSerialPortName() const { return FSwitchToUsbSerialPortName; }
    // Ends the dialog as cancelled, without questions and without sending anything.
    void CloseFormCancelNotDoAnything();
    // Reads the modem's status (waiting at most 3 s with the event loop turning) and returns loop power and
    // resistor; while the port is busy, those of the last known configuration.
    void RefreshStatusSettingsFromModem(bool& aLPOnOffSt, bool& aRSOnOffSt);
    // Sets loop power (which brings the resistor) or the resistor alone, and sends all settings.
    void SetAndSendLPRSStateFromOut(bool aLPOnOffSt, bool aRSOnOffSt);
    // How the last of the two calls above ended: no error, or the first error of the port. While the dialog
    // is not shown the port's errors are not shown as messages: the caller, who knows what the user did,
    // tells of them. A modem known to be asleep, which was not asked, counts as one that did not answer.
    TCommandSendError OutsideError() const { return FOutsideError; }
    // The modem confirmed a switch to standby (sleep) mode: a missing answer since is its sleep, not a slow modem.
    bool ModemSaidStandby() const;
    // The settings were changed and not yet sent.
    bool AnySettingsChanged() const { return FAnySettingsChanged; }

    TOnLogMsgEvent OnLogMsgEvent;
    TNotifyEvent OnSettingsStatusChangedEvent;

    // ---- controls (for the program's bridges and the tests)
    QLabel* FWVersionValueLabel() const;
    QLabel* SerialCommModeValueLabel() const;
    QLabel* BTModulePStateValueLabel() const;
    QString StatusPanelText(int Index) const;
    QTabWidget* ModemSettingsPageControll() const;
    QWidget* BluetoothTab() const;
    QWidget* SpecialCommandsTab() const;
    TMyBaseComboBox* LPRSSettingsCBox() const;
    TMyBaseComboBox* BluetoothModulOnOffStateCBox() const;
    QLineEdit* BluetoothModulANameValueEdit() const;
    QPushButton* SetBluetoothModulANameGomb() const;
    QPushButton* SetBluetoothModulPINCodeGomb() const;
    QPushButton* SendReadVersionAndStatusGomb() const;
    QPushButton* SendResetCmdGomb() const;
    QPushButton* SwitchBTSerialModeGomb() const;
    QPushButton* SwitchUSBSerialModeGomb() const;
    QPushButton* SendSwitchModemToSleepModeGomb() const;
    QCheckBox* AutoSendCmdImmediatelyCheckBox() const;
    QPushButton* OkGomb() const;
    QPushButton* CancelGomb() const;
    QPushButton* ApplyGomb() const;
    TModemWaitWindow* WaitWindow() const { return FWaitConnectDHF.get(); }

    bool CloseQuery() override;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    // Minimizing the dialog minimizes the program's main window with it.
    void changeEvent(QEvent* Event) override;

private:
    // The port's handlers as they were before the dialog took it.
    struct TSavedHandlers
    {
        TNotifyEvent OnBeforeOpen;
        TCommandEngineErrorEvent OnCommandEngineError;
        TCommandEngineStateChangedEvent OnCommandEngineStateChanged;
        TCommandSuccessfullEvent OnCommandSuccessfull;
        TOnLogMsgEvent OnLogMsg;
        TComOpenedEvent OnOpenedSuccesfull;
        TCommandListStartProcessEvent OnCommandListStartProcess;
        TCommandListProcessingEvent OnCommandListProcessing;
        TCommandListProcessEndEvent OnCommandListProcessEnd;
    };

    void ConnectComPort();
    void DisconnectComPort();
    void ApplyLogMode();
    void CheckAndSetDevSubTypeID(const QString& aName);
    void AfterShow();
    void ReadModemSettings();
    void RefreshControls();
    void ShowWaitWindow(const QString& Title, const QString& Message);
    void CloseWaitWindow();
    bool DialogActive() const;
    void SetEnabledAll(bool Value);
    void FitToTexts();
    void SendDialogSettings();
    void LPRSChanged();
    void BTModuleChanged();

    void OkGombClick();
    void CancelGombClick();
    void SetNameClick();
    void ChangePINClick();
    void ResetClick();
    void SwitchUSBClick();
    void SleepClick();
    void SwitchBTClick();

    void PortBeforeOpen();
    void PortOpened(bool Success);
    void PortStateChanged(TCommandEngineState State);
    void PortCommandSuccessfull(Word CmdNum);
    void PortCommandError(TCommandSendError Error);
    // The port itself failed (its exception event): a port that went is told as gone, any other failure by the
    // port's own words. An open that failed is told by the command that needed it.
    void PortFailed();
    // The port's failure not told yet that ended the command with Error, or null: a command cut short by its port
    // is told by what happened to the port, not by the command engine's error.
    const TModemPortFailure* UntoldPortFailure(TCommandSendError Error) const;
    QString PortFailureText(const TModemPortFailure& Failure) const;
    void PortListEnd(bool AllSuccessed);
    void PortLogMsg(const QString& ClassName, const QString& Msg, int ClassType);

    // ---- the outcome of the user's command to the modem, told in the status bar's last panel
    using TOutcomeText = std::function<QString()>;
    // Starts the command through Send: Done is told once the modem took it (all of it, for a command list),
    // a failure adds Failed on a line of its own to the error message. A command that sent nothing is told
    // at once.
    void RunWithOutcome(TOutcomeText Done, TOutcomeText Failed, bool List, const std::function<void()>& Send);
    void OutcomeEnded(bool Ok);
    // The error message of a failed command: "Error: " and the error, and what failed on a line of its own.
    QString ErrorMessageText(const QString& Error) const;

    std::unique_ptr<Ui::TMUT847AdditionalModemSettingsForm> ui;
    QSize FDesignedSize;
    QLabel* FStatusPanels[4] = {};
    TMUT847ComPort* FMUT847ComPort = nullptr;
    bool FOwnPort = false;
    bool FDisableEvent = false;
    TSavedHandlers FSaved;
    bool FCommPortConnected = false;
    bool FMUT847ComPortIsConnectedWhenIConnect = false;
    QString FSwitchToUsbSerialPortName;
    TCommunicationPortList* FCommunicationPortList = nullptr;
    std::unique_ptr<TModemWaitWindow> FWaitConnectDHF;
    bool FForcedShowPrForm = false;
    bool FRefreshingProgress = false;
    bool FApplySettingsAndExit = false;
    bool FAnySettingsChanged = false;
    bool FEnabledAutoCheckAndSetDevSubTypeID = true;
    TLogMsgOnType FLogMsgOn = TLogMsg_Off;
    // Where the rows went before the hidden key sent them into the log: its next press gives them back there.
    TLogMsgOnType FLogMsgOffMode = TLogMsg_OnOriginal;
    bool FFirstReadSettings = false;
    Integer FSelectedCommMode = 0;
    // The user typed in the name edit since the last read or send: only then does "Apply" send the name.
    bool FNameEdited = false;
    // The next close asks nothing (CloseFormCancelNotDoAnything).
    bool FNoQuestions = false;
    // An error message was shown during the running command list.
    bool FErrorShown = false;
    // The port's last failure told (its serial).
    unsigned FToldPortFailure = 0;
    // A call from outside runs while the dialog is not shown, and the first error it met.
    bool FOutside = false;
    TCommandSendError FOutsideError = csErr_NoErrorCmdSuccessfull;
    // The user's command whose end is awaited.
    struct TPendingOutcome
    {
        bool Waiting = false;
        bool List = false;
        TOutcomeText Done;
        TOutcomeText Failed;
    };
    TPendingOutcome FOutcome;
    std::shared_ptr<char> FLife = std::make_shared<char>();
};
