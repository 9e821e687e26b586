/*
 * Reads and changes the settings of a modem through a TMUT847ComPort, either as a dialog or, with
 * the window hidden, through calls that wait for the answer. ConnectComPort replaces the port's
 * event handlers with the dialog's and DisconnectComPort puts the earlier ones back, so the port
 * must be connected before commands are sent. A user action goes through RunWithOutcome to the
 * port; the answer comes back later as a state change, a success, an error or the end of a command
 * list, and these handlers refresh the controls, report the outcome and may close the dialog.
 * Message boxes and waiting loops process events, during which the form itself can be destroyed;
 * code that goes on afterwards first checks a weak pointer to FLife.
 */
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"

#include "controls/MyBaseComboBox.h"
#include "platform/FlagScope.h"
#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "transport/CommPortListHolder.h"
#include "transport/MyBluetoothBLSettings.h"
#include "transport/ui/BTModulSetPINCodeForms.h"
#include "transport/ui/MUT847SelectedBTComportForms.h"
#include "ui_MUT847AdditionalModemSettingsForms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// How long the dialog waits for the modem when it works without being shown.
constexpr qint64 OutsideWaitMs = 3000;

// The dialog's own wait panel: a framed box inside the dialog, over its controls.
class TPanelWaitWindow : public TModemWaitWindow
{
public:
    // The frame becomes a child of Owner, which deletes it together with its labels and bar. This
    // object keeps plain pointers and must not be used once the owner is gone.
    explicit TPanelWaitWindow(QWidget* Owner) : FFrame(new QFrame(Owner))
    {
        FFrame->setObjectName(QStringLiteral("WaitConnectPanel"));
        FFrame->setFrameShape(QFrame::Box);
        FFrame->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(FFrame);
        FTitle = new QLabel(FFrame);
        FTitle->setAlignment(Qt::AlignCenter);
        QFont bold = FTitle->font();
        bold.setBold(true);
        FTitle->setFont(bold);
        FMessage = new QLabel(FFrame);
        FMessage->setAlignment(Qt::AlignCenter);
        FBar = new QProgressBar(FFrame);
        // An empty range makes Qt show a busy bar without a percentage, as the length of the work
        // is not known.
        FBar->setRange(0, 0);
        layout->addWidget(FTitle);
        layout->addWidget(FMessage);
        layout->addWidget(FBar);
        FFrame->resize(300, 143);
        FFrame->hide();
        // An empty title selects the standard text, so the panel has a heading before anyone sets
        // one.
        SetMessageTitle(QString());
    }
    void SetMessageTitle(const QString& Title) override
    {
        FTitle->setText(Title.isEmpty()
                            ? QCoreApplication::translate("TModemWaitWindow", "Device read / write in progress...")
                            : Title);
    }
    void SetMessageStr(const QString& Message) override { FMessage->setText(Message); }
    void SetCancelAbortGombVisible(bool Visible) override { FFrame->resize(300, Visible ? 177 : 143); }
    void PlaceOver(QWidget* Owner) override
    {
        // Centres the box in the owner's own coordinates: in an owner 500 wide, the box of 300
        // starts at x = 100.
        if (Owner)
            FFrame->move((Owner->width() - FFrame->width()) / 2, (Owner->height() - FFrame->height()) / 2);
        // Lets pending events run, so other handlers may be called before this returns.
        QCoreApplication::processEvents();
    }
    void Show() override
    {
        FFrame->show();
        FFrame->raise();
    }
    void Close() override { FFrame->hide(); }
    // Asks whether the frame was hidden explicitly. isVisible() would also be false whenever the
    // dialog around it is not on screen.
    bool Visible() const override { return !FFrame->isHidden(); }
    QString Title() const override { return FTitle->text(); }
    QString Message() const override { return FMessage->text(); }

private:
    QFrame* FFrame;
    QLabel* FTitle;
    QLabel* FMessage;
    QProgressBar* FBar;
};

TModemWaitWindowFactory& WaitWindowFactory()
{
    // Created at the first call and shared by every dialog of the program. It starts empty, which
    // makes the dialog fall back to its own panel.
    static TModemWaitWindowFactory factory;
    return factory;
}

// The loop power/RS box holds mode ordinals; "off" is written as ordinal 0.
Integer LPRSBoxValue(TMUT847LPRSMode Mode)
{
    // The box has an entry with the value 0 for "off", so the mode is translated before it is
    // shown. The other modes are passed on as their ordinals.
    return Mode == muqLPRSMode_LoopPowerOffRSOff ? 0 : static_cast<Integer>(Mode);
}

} // namespace

// Returns the factory that was set before, so that a caller can put it back later. Dialogs already
// created keep the wait window they have.
TModemWaitWindowFactory SetModemWaitWindowFactory(TModemWaitWindowFactory Factory)
{
    TModemWaitWindowFactory previous = std::move(WaitWindowFactory());
    WaitWindowFactory() = std::move(Factory);
    return previous;
}

QString CommandEngineStateText(TCommandEngineState State)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Idle"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Tx"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Wait"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Rx"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Ready"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "TimeOut"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Failed"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Idle-StepNextCmd"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "WaitBTFound"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "WaitSwitchToBTSerMode"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "WaitConnectTo")};
    // The ordinal is the index, so the texts must stay in the order of the enumeration: ordinal 3
    // gives "Rx". A value outside the table gives an empty string. The macro above only marks the
    // texts for translation; the lookup happens at each call and so follows a switch of the
    // language.
    const int i = static_cast<int>(State);
    return i >= 0 && i < int(std::size(texts))
               ? QCoreApplication::translate("TMUT847AdditionalModemSettingsForm", texts[i])
               : QString();
}

QString CommandSendErrorText(TCommandSendError Error)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "No Error Cmd Successfull"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Device Port Not Open"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Device Busy"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "No Answer - TimeOut"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Unknow Command"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Command Length Error"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Command Checksum Error"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Illegal Command Error"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Illegal Baud Error"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "No Data Frame To Send"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Send Data Not Successfull"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Frame Error"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Command Slave Error"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Not Compatible Device"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Dev. Answered Error - See Error Code"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "This Cmd. Not Implemented This Comm. Mode"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Unknown Error"),
        QT_TRANSLATE_NOOP("TMUT847AdditionalModemSettingsForm", "Try Open Port But Error Open Port")};
    // Works like the state texts: the order of the table is the order of the enumeration, and an
    // unknown ordinal gives an empty string.
    const int i = static_cast<int>(Error);
    return i >= 0 && i < int(std::size(texts))
               ? QCoreApplication::translate("TMUT847AdditionalModemSettingsForm", texts[i])
               : QString();
}

// ---------------------------------------------------------------------------------------------------------

TMUT847AdditionalModemSettingsForm::TMUT847AdditionalModemSettingsForm(TComponent* AOwner)
    : TForm(AOwner), ui(std::make_unique<Ui::TMUT847AdditionalModemSettingsForm>())
{
    ui->setupUi(this);
    SetKeyPreview(true);
    // A tab's caption is never shortened, whatever the desktop's style does with tabs: the window's least size
    // then holds every caption whole, and the window widens for them.
    ui->ModemSettingsPageControll->setElideMode(Qt::ElideNone);
    // Taken before the first FitToTexts, which fixes the size. Later fits start from this value,
    // so the window can become narrower again after a language with long texts.
    FDesignedSize = size();

    const int widths[4] = {60, 80, 80, 50};
    for (int i = 0; i < 4; ++i) {
        FStatusPanels[i] = new QLabel(ui->ModemStatusBar);
        FStatusPanels[i]->setMinimumWidth(widths[i]);
        FStatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        // The last panel takes the remaining width, as it holds the sentences about outcomes and
        // errors; the others hold short values.
        ui->ModemStatusBar->addWidget(FStatusPanels[i], i == 3 ? 1 : 0);
    }
    FitToTexts();

    ui->LPRSSettingsCBox->SetCaptionValueMode(true);
    ui->LPRSSettingsCBox->SetCaptionValueMultiValueSeparator(QStringLiteral(";"));
    // Each item is a caption and, after the equals sign, the mode's ordinal. The values 0, 3, 1
    // follow the modes and not the position in the list, so items may be moved but their numbers
    // must stay.
    ui->LPRSSettingsCBox->SetItems({tr("Loop Power & RS Off") + QStringLiteral("=0"),
                                    tr("Loop Power & RS On") + QStringLiteral("=3"),
                                    tr("Only RS On") + QStringLiteral("=1")});
    ui->BluetoothModulOnOffStateCBox->SetCaptionValueMode(true);
    ui->BluetoothModulOnOffStateCBox->SetCaptionValueMultiValueSeparator(QStringLiteral(";"));
    ui->BluetoothModulOnOffStateCBox->SetItems(
        {tr("BT Module Off") + QStringLiteral("=0"), tr("BT Module On") + QStringLiteral("=1")});
    ui->SetBluetoothModulPINCodeGomb->setToolTip(tr("The default PIN code is %1").arg(QStringLiteral("\"8052\"")));

    // Set after the items are filled in, so that building the lists does not count as a choice of
    // the user. Both events of a box lead to one handler.
    ui->LPRSSettingsCBox->OnCaptionValueChanged = [this](TObject*) { LPRSChanged(); };
    ui->LPRSSettingsCBox->OnSelect = [this](TObject*) { LPRSChanged(); };
    ui->BluetoothModulOnOffStateCBox->OnCaptionValueChanged = [this](TObject*) { BTModuleChanged(); };
    ui->BluetoothModulOnOffStateCBox->OnSelect = [this](TObject*) { BTModuleChanged(); };
    // textEdited comes from typing and not from setText, so the name filled in by RefreshControls
    // is never mistaken for one the user entered.
    connect(ui->BluetoothModulANameValueEdit, &QLineEdit::textEdited, this, [this] {
        if (FDisableEvent)
            return;
        FAnySettingsChanged = true;
        FNameEdited = true;
    });
    // clicked is used because it does not fire when RefreshControls sets the tick from the port's
    // settings.
    connect(ui->AutoSendCmdImmediatelyCheckBox, &QCheckBox::clicked, this, [this](bool on) {
        if (FDisableEvent || !FMUT847ComPort)
            return;
        TCommandSendSettings s = FMUT847ComPort->CommandSendSettings();
        if (on)
            s.Include(CmdSendSet_SendImmediately);
        else
            s.Exclude(CmdSendSet_SendImmediately);
        FMUT847ComPort->SetCommandSendSettings(s);
        // The Apply button depends on this setting, so the controls are refreshed at once.
        RefreshControls();
    });
    connect(ui->OkGomb, &QPushButton::clicked, this, [this] { OkGombClick(); });
    connect(ui->CancelGomb, &QPushButton::clicked, this, [this] { CancelGombClick(); });
    connect(ui->ApplyGomb, &QPushButton::clicked, this, [this] {
        // The texts are passed as functions and made when the answer arrives, in the language then
        // in use. The argument true says that several commands belong to the action, so success is
        // reported at the end of the list and not after the first command.
        RunWithOutcome([] { return tr("Settings sent."); },
                       [] { return tr("The settings were not sent to the modem."); }, true,
                       [this] { SendDialogSettings(); });
    });
    connect(ui->SendReadVersionAndStatusGomb, &QPushButton::clicked, this, [this] {
        RunWithOutcome([] { return tr("Settings read."); }, [] { return tr("The modem's settings were not read."); },
                       true, [this] { ReadModemSettings(); });
    });
    connect(ui->SendResetCmdGomb, &QPushButton::clicked, this, [this] { ResetClick(); });
    connect(ui->SetBluetoothModulANameGomb, &QPushButton::clicked, this, [this] { SetNameClick(); });
    connect(ui->SetBluetoothModulPINCodeGomb, &QPushButton::clicked, this, [this] { ChangePINClick(); });
    connect(ui->SwitchUSBSerialModeGomb, &QPushButton::clicked, this, [this] { SwitchUSBClick(); });
    connect(ui->SwitchBTSerialModeGomb, &QPushButton::clicked, this, [this] { SwitchBTClick(); });
    connect(ui->SendSwitchModemToSleepModeGomb, &QPushButton::clicked, this, [this] { SleepClick(); });

    // A factory may be absent or return null; in both cases the dialog uses its own panel, so
    // FWaitConnectDHF can be used without a test until BeforeDestruction.
    FWaitConnectDHF = WaitWindowFactory() ? WaitWindowFactory()(this) : nullptr;
    if (!FWaitConnectDHF)
        FWaitConnectDHF = std::make_unique<TPanelWaitWindow>(this);
    FWaitConnectDHF->SetMessageTitle(QStringLiteral(" "));
    FWaitConnectDHF->SetMessageStr(tr("Open the communication port is in progress..."));
    FWaitConnectDHF->SetCancelAbortGombVisible(false);
    RefreshControls();
}

TMUT847AdditionalModemSettingsForm::~TMUT847AdditionalModemSettingsForm()
{
    // Covers a form that is destroyed without BeforeDestruction having run. That method sets the
    // port to null, so the clean-up is not done twice. The call names the class because a virtual
    // call in a destructor would not go further down anyway.
    if (FMUT847ComPort)
        TMUT847AdditionalModemSettingsForm::BeforeDestruction();
}

void TMUT847AdditionalModemSettingsForm::BeforeDestruction()
{
    // Goes first: from here on each weak copy of FLife has expired, so a queued AfterShow or a
    // waiting loop further up the stack knows that it must not touch the form.
    FLife.reset();
    if (FMUT847ComPort) {
        DisconnectComPort();
        // Only a port created in SetComPortName is freed; one handed in belongs to the caller and
        // gets its handlers back from DisconnectComPort.
        if (FOwnPort)
            Free(FMUT847ComPort);
        FMUT847ComPort = nullptr;
    }
    // Released after the port is disconnected, because closing the port can still call the
    // dialog's handlers, and these use the wait window.
    FWaitConnectDHF.reset();
    TForm::BeforeDestruction();
}

// ---- controls
QLabel* TMUT847AdditionalModemSettingsForm::FWVersionValueLabel() const { return ui->FWVersionValueLabel; }
QLabel* TMUT847AdditionalModemSettingsForm::SerialCommModeValueLabel() const { return ui->SerialCommModeValueLabel; }
QLabel* TMUT847AdditionalModemSettingsForm::BTModulePStateValueLabel() const { return ui->BTModulePStateValueLabel; }
QString TMUT847AdditionalModemSettingsForm::StatusPanelText(int Index) const
{
    return Index >= 0 && Index < 4 ? FStatusPanels[Index]->text() : QString();
}
QTabWidget* TMUT847AdditionalModemSettingsForm::ModemSettingsPageControll() const { return ui->ModemSettingsPageControll; }
QWidget* TMUT847AdditionalModemSettingsForm::BluetoothTab() const { return ui->BluetoothTab; }
QWidget* TMUT847AdditionalModemSettingsForm::SpecialCommandsTab() const { return ui->SpecialCommandsTab; }
TMyBaseComboBox* TMUT847AdditionalModemSettingsForm::LPRSSettingsCBox() const { return ui->LPRSSettingsCBox; }
TMyBaseComboBox* TMUT847AdditionalModemSettingsForm::BluetoothModulOnOffStateCBox() const
{
    return ui->BluetoothModulOnOffStateCBox;
}
QLineEdit* TMUT847AdditionalModemSettingsForm::BluetoothModulANameValueEdit() const
{
    return ui->BluetoothModulANameValueEdit;
}
QPushButton* TMUT847AdditionalModemSettingsForm::SetBluetoothModulANameGomb() const
{
    return ui->SetBluetoothModulANameGomb;
}
QPushButton* TMUT847AdditionalModemSettingsForm::SetBluetoothModulPINCodeGomb() const
{
    return ui->SetBluetoothModulPINCodeGomb;
}
QPushButton* TMUT847AdditionalModemSettingsForm::SendReadVersionAndStatusGomb() const
{
    return ui->SendReadVersionAndStatusGomb;
}
QPushButton* TMUT847AdditionalModemSettingsForm::SendResetCmdGomb() const { return ui->SendResetCmdGomb; }
QPushButton* TMUT847AdditionalModemSettingsForm::SwitchBTSerialModeGomb() const { return ui->SwitchBTSerialModeGomb; }
QPushButton* TMUT847AdditionalModemSettingsForm::SwitchUSBSerialModeGomb() const { return ui->SwitchUSBSerialModeGomb; }
QPushButton* TMUT847AdditionalModemSettingsForm::SendSwitchModemToSleepModeGomb() const
{
    return ui->SendSwitchModemToSleepModeGomb;
}
QCheckBox* TMUT847AdditionalModemSettingsForm::AutoSendCmdImmediatelyCheckBox() const
{
    return ui->AutoSendCmdImmediatelyCheckBox;
}
QPushButton* TMUT847AdditionalModemSettingsForm::OkGomb() const { return ui->OkGomb; }
QPushButton* TMUT847AdditionalModemSettingsForm::CancelGomb() const { return ui->CancelGomb; }
QPushButton* TMUT847AdditionalModemSettingsForm::ApplyGomb() const { return ui->ApplyGomb; }

// ---------------------------------------------------------------------------------------------------------
// The port

void TMUT847AdditionalModemSettingsForm::SetComPortMUT847(TMUT847ComPort* Value)
{
    // The same port can come again after DoClose has disconnected it while the pointer stayed. It
    // is then only connected anew, not replaced.
    if (Value == FMUT847ComPort) {
        if (Value && !FCommPortConnected)
            ConnectComPort();
        return;
    }
    if (FMUT847ComPort) {
        // The old port gets its handlers back before it is freed or left to its owner; otherwise
        // it would go on calling this form.
        DisconnectComPort();
        if (FOwnPort)
            Free(FMUT847ComPort);
    }
    // Any port passed in counts as foreign. SetComPortName, which creates its own, sets the flag
    // after this method has returned.
    FOwnPort = false;
    FMUT847ComPort = Value;
    if (FMUT847ComPort)
        ConnectComPort();
    RefreshControls();
}

QString TMUT847AdditionalModemSettingsForm::ComPortName() const
{
    return FMUT847ComPort ? FMUT847ComPort->Port() : QString();
}

void TMUT847AdditionalModemSettingsForm::SetComPortName(const QString& Value)
{
    if (Value.isEmpty())
        return;
    // Naming the port already in use does not reopen or reconfigure it; at most the dialog
    // connects to it again.
    if (FMUT847ComPort && Value == FMUT847ComPort->Port()) {
        if (!FCommPortConnected)
            ConnectComPort();
        return;
    }
    if (!FMUT847ComPort) {
        auto* port = Create<TMUT847ComPort>(nullptr);
        port->SetCommandSendSettings({CmdSendSet_SendImmediately});
        // A port that does not open (another network or program holds it) is told through the command that
        // needed it, and the failure must not leave the choice that moved the port as an exception; a port that
        // goes (the modem pulled out) is told as gone.
        port->OnException = [this](TObject*, TComExceptionKind, const QString&, Int64, const QString&) {
            PortFailed();
        };
        if (FSelectedCommMode == CommModeBLE)
            port->SetForcedBLEMode(true);
        SetComPortMUT847(port);
        // Has to follow SetComPortMUT847, which clears the flag. The other way round the port
        // would never be freed by the dialog.
        FOwnPort = true;
    }
    if (FSelectedCommMode != CommModeBLE)
        CheckAndSetDevSubTypeID(Value);
    FMUT847ComPort->SetPort(Value);
    RefreshControls();
}

Integer TMUT847AdditionalModemSettingsForm::CommunicationMode() const
{
    // What the port really uses goes before the choice: a port in Bluetooth mode with the BLE sub
    // type reports BLE even when another mode was selected. Otherwise the selected mode is
    // returned.
    if (FMUT847ComPort && FMUT847ComPort->CommunicationMode() == muqCommMode_BTSerialPort
        && FMUT847ComPort->DevSubTypeID() == TCustomComportMUT847::SubTypeBLE)
        return CommModeBLE;
    return FSelectedCommMode;
}

void TMUT847AdditionalModemSettingsForm::SetCommunicationMode(Integer Value)
{
    FSelectedCommMode = Value;
    if (FMUT847ComPort && Value == CommModeBLE)
        FMUT847ComPort->SetForcedBLEMode(true);
}

void TMUT847AdditionalModemSettingsForm::SetCommunicationPortList(TCommunicationPortList* Value)
{
    FCommunicationPortList = Value;
    CheckAndSetDevSubTypeID(QString());
}

void TMUT847AdditionalModemSettingsForm::SetEnabledAutoCheckAndSetDevSubTypeID(bool Value)
{
    FEnabledAutoCheckAndSetDevSubTypeID = Value;
    CheckAndSetDevSubTypeID(QString());
}

void TMUT847AdditionalModemSettingsForm::CheckAndSetDevSubTypeID(const QString& aName)
{
    // Does nothing until the option, the port and the list are all there. The setters of the
    // option and of the list call this again, so they may come in either order.
    if (!FEnabledAutoCheckAndSetDevSubTypeID || !FMUT847ComPort || !FCommunicationPortList)
        return;
    // An empty name stands for the port's present name. A result of -2 leaves the sub type as it
    // is; any other id is written to the port.
    const Integer id =
        FCommunicationPortList->GetSubTypeIDByComportName(aName.isEmpty() ? FMUT847ComPort->Port() : aName);
    if (id != -2)
        FMUT847ComPort->SetDevSubTypeID(id);
}

void TMUT847AdditionalModemSettingsForm::SetLogMsgOnMode(TLogMsgOnType Value)
{
    FLogMsgOn = Value;
    // Before the dialog is connected the mode is merely remembered; ConnectComPort applies it.
    if (FCommPortConnected)
        ApplyLogMode();
}

void TMUT847AdditionalModemSettingsForm::ApplyLogMode()
{
    switch (FLogMsgOn) {
    case TLogMsg_Off: FMUT847ComPort->OnLogMsg = nullptr; break;
    case TLogMsg_OnInnerLog:
        FMUT847ComPort->OnLogMsg = [this](TObject*, const QString& c, const QString& m, int t) { PortLogMsg(c, m, t); };
        break;
    // Puts back the handler found at connecting, so the rows go where they went without the
    // dialog. FSaved must be filled before this runs.
    case TLogMsg_OnOriginal: FMUT847ComPort->OnLogMsg = FSaved.OnLogMsg; break;
    }
}

void TMUT847AdditionalModemSettingsForm::ConnectComPort()
{
    // A second connect would save the dialog's own handlers as the original ones, and the port's
    // owner would never get its own back.
    if (FCommPortConnected || !FMUT847ComPort)
        return;
    TMUT847ComPort* port = FMUT847ComPort;
    // The values are assigned by position and must stay in the order of the fields of
    // TSavedHandlers. The handlers for the start and the progress of a command list are saved too
    // but not replaced, so the owner's keep running while the dialog is connected.
    FSaved = TSavedHandlers{port->OnBeforeOpen,
                            port->OnCommandEngineError,
                            port->OnCommandEngineStateChanged,
                            port->OnCommandSuccessfull,
                            port->OnLogMsg,
                            port->OnOpenedSuccesfull,
                            port->OnCommandListStartProcess,
                            port->OnCommandListProcessing,
                            port->OnCommandListProcessEnd};
    port->OnBeforeOpen = [this](TObject*) { PortBeforeOpen(); };
    port->OnCommandEngineError = [this](TObject*, TCommandSendError e) { PortCommandError(e); };
    port->OnCommandEngineStateChanged = [this](TObject*, TCommandEngineState s) { PortStateChanged(s); };
    port->OnCommandSuccessfull = [this](TObject*, Word cmd) { PortCommandSuccessfull(cmd); };
    port->OnOpenedSuccesfull = [this](TObject*, bool ok) { PortOpened(ok); };
    port->OnCommandListProcessEnd = [this](TObject*, bool ok) { PortListEnd(ok); };
    FCommPortConnected = true;
    ApplyLogMode();
    // The dialog never opens the port itself; it relies on this setting for commands sent while
    // the port is closed.
    port->SetCommandSendSettings(port->CommandSendSettings().Include(CmdSendSet_OpenPortAutoIfNotOpen));
    // Remembered so that DisconnectComPort closes the port only if it was closed when the dialog
    // took it over.
    FMUT847ComPortIsConnectedWhenIConnect = port->Connected();

    if (FSelectedCommMode == CommModeBLE)
        port->SetForcedBLEMode(true);
    else
        CheckAndSetDevSubTypeID(QString());
    // A port that already works over Bluetooth is entered as the Bluetooth target as well: as a
    // device identifier for BLE, as a port name otherwise. Later switches and lookups read the
    // name from there.
    if (port->CommunicationMode() == muqCommMode_BTSerialPort) {
        if (port->IsBLEModulType())
            port->BluetoothBLSettings()->SetDeviceIdentifier(port->Port());
        else
            port->CommandEngineBTComPortSettings()->SetPort(port->Port());
    }
    RefreshControls();
}

void TMUT847AdditionalModemSettingsForm::DisconnectComPort()
{
    if (!FCommPortConnected || !FMUT847ComPort)
        return;
    TMUT847ComPort* port = FMUT847ComPort;
    // Cleared at the start, so that a further call, for instance out of a handler run by Close,
    // returns at once.
    FCommPortConnected = false;
    if (!FMUT847ComPortIsConnectedWhenIConnect && port->Connected())
        port->Close();
    // An own port had no earlier owner whose handlers could be restored. They are emptied, and the
    // return leaves out the steps meant for a port that lives on elsewhere.
    if (FOwnPort) {
        port->OnBeforeOpen = nullptr;
        port->OnCommandEngineError = nullptr;
        port->OnCommandEngineStateChanged = nullptr;
        port->OnCommandSuccessfull = nullptr;
        port->OnLogMsg = nullptr;
        port->OnOpenedSuccesfull = nullptr;
        port->OnCommandListProcessEnd = nullptr;
        return;
    }
    // Gives every saved handler back, also the two that were not replaced.
    port->OnCommandListProcessEnd = FSaved.OnCommandListProcessEnd;
    port->OnCommandListProcessing = FSaved.OnCommandListProcessing;
    port->OnCommandListStartProcess = FSaved.OnCommandListStartProcess;
    port->OnOpenedSuccesfull = FSaved.OnOpenedSuccesfull;
    port->OnLogMsg = FSaved.OnLogMsg;
    port->OnCommandSuccessfull = FSaved.OnCommandSuccessfull;
    port->OnCommandEngineStateChanged = FSaved.OnCommandEngineStateChanged;
    port->OnCommandEngineError = FSaved.OnCommandEngineError;
    port->OnBeforeOpen = FSaved.OnBeforeOpen;
    // Drops the copies, so that whatever the owner's handlers hold on to is not kept alive by this
    // form.
    FSaved = TSavedHandlers{};
    // No queue of the dialog's runs on after it (a read the user aborted by closing the dialog, a reading that
    // outlasted its wait): the port's owner has it at rest once the command on the wire has ended.
    if (port->IsDeviceBusy())
        port->ClearCommandList();
}

// ---------------------------------------------------------------------------------------------------------
// Showing and refreshing

void TMUT847AdditionalModemSettingsForm::DoShow()
{
    ui->ModemSettingsPageControll->setCurrentIndex(0);
    TForm::DoShow();
    // The first read is queued so that the window is on the screen before the port starts working.
    // A weak copy is captured because a strong one would keep FLife alive and hide the end of the
    // form.
    const std::weak_ptr<char> life = FLife;
    QMetaObject::invokeMethod(
        this,
        [this, life] {
            if (!life.expired())
                AfterShow();
        },
        Qt::QueuedConnection);
}

void TMUT847AdditionalModemSettingsForm::AfterShow()
{
    // A dialog closed before this came (its Cancel pressed at once) reads nothing: the read would run on after
    // it, on a port given back.
    if (!FCommPortConnected || !FMUT847ComPort || FMUT847ComPort->CommandEngineState() != cmest_Idle || !isVisible()
        || ModalResult() != mrNone)
        return;
    FSwitchToUsbSerialPortName.clear();
    // Marks the reading that decides whether the dialog is of use at all: if it fails, PortListEnd
    // closes the dialog.
    FFirstReadSettings = true;
    ReadModemSettings();
}

void TMUT847AdditionalModemSettingsForm::ReadModemSettings()
{
    if (!FMUT847ComPort)
        return;
    // Stays set until the port is idle, reports an error or ends its list.
    // RefreshStatusSettingsFromModem looks at it and does not start a second reading meanwhile.
    FRefreshingProgress = true;
    FMUT847ComPort->SendReadFwVerAndStatusCmdToModem();
}

void TMUT847AdditionalModemSettingsForm::RefreshControls()
{
    // The flag makes the boxes' change handlers return at once; without it, showing the modem's
    // values would count as changes by the user and could send them back.
    const TFlagScope filling(FDisableEvent, this);
    TMUT847ComPort* port = FMUT847ComPort;
    const bool immediately = port && port->CommandSendSettings().Contains(CmdSendSet_SendImmediately);
    ui->AutoSendCmdImmediatelyCheckBox->setChecked(immediately);
    // With immediate sending there is nothing left to apply, so the button is available only
    // without it.
    ui->ApplyGomb->setEnabled(!immediately);
    // Without a port just the version and the two status panels are reset; the remaining controls
    // need values that a port would supply.
    if (!port) {
        ui->FWVersionValueLabel->setText(QStringLiteral("-"));
        FStatusPanels[1]->clear();
        FStatusPanels[2]->clear();
        return;
    }
    ui->FWVersionValueLabel->setText(port->FWVersionInStr());
    const TCommandEngineErrStatus es = port->ErrorAndStatus();
    FStatusPanels[1]->setText(Format(tr("Status: %d"), {int(es.Status)}));
    FStatusPanels[2]->setText(Format(tr("Error: %d"), {int(es.Error)}));

    const bool usb = port->CommunicationMode() == muqCommMode_USBSerialPort;
    ui->SerialCommModeValueLabel->setText(usb ? tr("USB-serial") : tr("BT-serial"));
    TMUT847CmdEConfigSettings* config = port->AdditionalConfigSettings();
    ui->LPRSSettingsCBox->SetCaptionValueInInteger(LPRSBoxValue(config->LPRSSettings()));
    const bool present = port->IsBluetoothModulPresent();
    ui->BTModulePStateValueLabel->setText(present ? tr("BT module Ok, present.") : tr("BT module not present."));
    const bool btTabs = port->IsShouldBeBluetoothModule();
    QTabWidget* pages = ui->ModemSettingsPageControll;
    // Read before the tabs are switched, so that the window is fitted again only when they newly
    // appear and not at each refresh.
    const bool tabsShown = pages->isTabVisible(pages->indexOf(ui->BluetoothTab));
    SetTabShown(pages, ui->BluetoothTab, btTabs);
    SetTabShown(pages, ui->SpecialCommandsTab, btTabs);
    // Tabs that come into view take their room in the language shown: the window widens for them as it does
    // at a switch of the language.
    if (btTabs && !tabsShown) {
        pages->updateGeometry();
        FitToTexts();
    }
    ui->BTModulePStateValueLabel->setVisible(btTabs);
    ui->BluetoothModulOnOffStateCBox->setEnabled(present);
    ui->BluetoothModulOnOffStateCBox->SetCaptionValueInInteger(static_cast<Integer>(config->BluetoothModuleMode()));
    // Name and PIN can be set only over USB and with the module present; the edit and both buttons
    // follow this one condition.
    const bool nameEnabled = present && usb;
    ui->BluetoothModulANameValueEdit->setEnabled(nameEnabled);
    // The edit shows the module's name as last read, unless the user is typing a new one.
    if (!FNameEdited)
        ui->BluetoothModulANameValueEdit->setText(port->BluetoothModuleAdditionalName().left(10));
    // The two switch buttons exclude each other: each leads to the mode that is not in use.
    ui->SwitchBTSerialModeGomb->setEnabled(usb);
    ui->SwitchUSBSerialModeGomb->setEnabled(!usb);
    ui->SendResetCmdGomb->setEnabled(usb);
    ui->SetBluetoothModulANameGomb->setEnabled(nameEnabled);
    ui->SetBluetoothModulPINCodeGomb->setEnabled(nameEnabled);
}

bool TMUT847AdditionalModemSettingsForm::DialogActive() const
{
    return isVisible();
}

void TMUT847AdditionalModemSettingsForm::SetEnabledAll(bool Value)
{
    // Cancel is locked as well while the port works; the title bar and Esc remain, and CloseQuery
    // then asks whether to abort.
    for (QWidget* w : {static_cast<QWidget*>(ui->InfoGroupBox), static_cast<QWidget*>(ui->ModemSettingsPageControll),
                       static_cast<QWidget*>(ui->AutoSendCmdImmediatelyCheckBox), static_cast<QWidget*>(ui->OkGomb),
                       static_cast<QWidget*>(ui->CancelGomb)})
        w->setEnabled(Value);
    // Enabling goes through RefreshControls, because the single controls depend on the mode and
    // the module. Apply is not in the list above for the same reason and is switched off
    // separately.
    if (Value)
        RefreshControls();
    else
        ui->ApplyGomb->setEnabled(false);
}

void TMUT847AdditionalModemSettingsForm::ShowWaitWindow(const QString& Title, const QString& Message)
{
    FWaitConnectDHF->SetMessageTitle(Title);
    FWaitConnectDHF->SetMessageStr(Message);
    FWaitConnectDHF->SetCancelAbortGombVisible(false);
    // Placed before it is shown, so the box does not appear in one spot and jump to another.
    FWaitConnectDHF->PlaceOver(this);
    FWaitConnectDHF->Show();
}

void TMUT847AdditionalModemSettingsForm::CloseWaitWindow()
{
    FWaitConnectDHF->Close();
}

// ---------------------------------------------------------------------------------------------------------
// User actions

void TMUT847AdditionalModemSettingsForm::LPRSChanged()
{
    if (FDisableEvent || !FMUT847ComPort)
        return;
    const Integer value = ui->LPRSSettingsCBox->CaptionValueInInteger();
    // A negative value means that the box holds no usable choice; it must not be turned into a
    // mode.
    if (value < 0)
        return;
    FAnySettingsChanged = true;
    TMUT847CmdEConfigSettings* config = FMUT847ComPort->AdditionalConfigSettings();
    const auto mode = static_cast<TMUT847LPRSMode>(value);
    // Without immediate sending the value waits in the configuration for Apply or OK. An unchanged
    // mode takes this path too, as no command would follow and RunWithOutcome would report that
    // nothing was sent.
    if (!FMUT847ComPort->CommandSendSettings().Contains(CmdSendSet_SendImmediately) || config->LPRSSettings() == mode) {
        config->SetLPRSSettings(mode);
        return;
    }
    RunWithOutcome([] { return tr("Loop power and RS sent."); },
                   [] { return tr("The loop power and RS settings were not sent to the modem."); }, false,
                   [config, mode] { config->SetLPRSSettings(mode); });
}

void TMUT847AdditionalModemSettingsForm::BTModuleChanged()
{
    if (FDisableEvent || !FMUT847ComPort)
        return;
    const Integer value = ui->BluetoothModulOnOffStateCBox->CaptionValueInInteger();
    if (value < 0)
        return;
    FAnySettingsChanged = true;
    TMUT847CmdEConfigSettings* config = FMUT847ComPort->AdditionalConfigSettings();
    const auto mode = static_cast<TMUT847BluetoothModulMode>(value);
    // The same rule as for the loop power box: store quietly unless immediate sending is on and
    // the mode is a new one.
    if (!FMUT847ComPort->CommandSendSettings().Contains(CmdSendSet_SendImmediately)
        || config->BluetoothModuleMode() == mode) {
        config->SetBluetoothModuleMode(mode);
        return;
    }
    // Copied into the texts by value, as they are made after this method has returned.
    const bool on = mode == muqBTMode_On;
    RunWithOutcome([on] { return on ? tr("Bluetooth module on.") : tr("Bluetooth module off."); },
                   [on] {
                       return on ? tr("The Bluetooth module was not switched on.")
                                 : tr("The Bluetooth module was not switched off.");
                   },
                   false, [config, mode] { config->SetBluetoothModuleMode(mode); });
}

// Gathers the values of all controls in the configuration and sends them as one list. Immediate
// sending is switched off for that time and restored at the end if it was on.
void TMUT847AdditionalModemSettingsForm::SendDialogSettings()
{
    TMUT847ComPort* port = FMUT847ComPort;
    if (!port)
        return;
    // The settings go out once, below, not at every change.
    const bool immediately = port->CommandSendSettings().Contains(CmdSendSet_SendImmediately);
    port->SetCommandSendSettings(TCommandSendSettings(port->CommandSendSettings()).Exclude(CmdSendSet_SendImmediately));
    TMUT847CmdEConfigSettings* config = port->AdditionalConfigSettings();
    // Brackets the changes so that they count as one update; the matching EndUpdate comes after
    // the sending.
    config->BeginUpdate();
    const Integer lprs = ui->LPRSSettingsCBox->CaptionValueInInteger();
    // A box without a valid choice leaves the configuration's present value alone.
    if (lprs >= 0)
        config->SetLPRSSettings(static_cast<TMUT847LPRSMode>(lprs));
    const Integer bt = ui->BluetoothModulOnOffStateCBox->CaptionValueInInteger();
    if (bt >= 0)
        config->SetBluetoothModuleMode(static_cast<TMUT847BluetoothModulMode>(bt));
    // Only a name the user typed goes to the module: an edit that merely shows (or lost) the name must never
    // overwrite the module's name.
    if (FNameEdited)
        port->SetBluetoothModuleAdditionalName(ui->BluetoothModulANameValueEdit->text());
    const std::weak_ptr<char> life = FLife;
    // The configuration goes out from inside its update, where the port does not refresh it from the
    // modem's last known one.
    port->SendAllSettingsWithBTMASettingsToModem();
    config->EndUpdate();
    // Sending can run handlers that destroy the form or exchange the port, so the setting is put
    // back only if both are still the same.
    if (!life.expired() && FMUT847ComPort == port && immediately)
        port->SetCommandSendSettings(TCommandSendSettings(port->CommandSendSettings()).Include(CmdSendSet_SendImmediately));
}

void TMUT847AdditionalModemSettingsForm::OkGombClick()
{
    if (FAnySettingsChanged) {
        // Tells PortListEnd to close the dialog with mrOk once all commands have succeeded. After
        // a failure the mark is used up and the dialog stays open, so the user can correct or
        // retry. Without changes the dialog closes at once.
        FApplySettingsAndExit = true;
        RunWithOutcome([] { return tr("Settings sent."); },
                       [] { return tr("The settings were not sent to the modem."); }, true,
                       [this] { SendDialogSettings(); });
        return;
    }
    SetModalResult(mrOk);
}

void TMUT847AdditionalModemSettingsForm::CancelGombClick()
{
    // Pressing Cancel is a clear decision, so the marks are removed and CloseQuery does not ask
    // about unsent changes. A running command still leads to its question.
    FAnySettingsChanged = false;
    FNameEdited = false;
    SetModalResult(mrCancel);
}

void TMUT847AdditionalModemSettingsForm::SetNameClick()
{
    if (!FMUT847ComPort)
        return;
    // Taken now and copied into the functions: the edit may be refilled or changed before the
    // modem has answered.
    const QString name = ui->BluetoothModulANameValueEdit->text();
    RunWithOutcome([name] { return tr("Name \"%1\" set.").arg(name); },
                   [] { return tr("The Bluetooth name was not set."); }, false,
                   [this, name] { FMUT847ComPort->SendBTModulSetAdditionalNameCmdToModem(name); });
}

void TMUT847AdditionalModemSettingsForm::ChangePINClick()
{
    if (!FMUT847ComPort)
        return;
    TOwnedPtr<TBTModulSetPINCodeForm> form = CreateOwned<TBTModulSetPINCodeForm>(nullptr);
    const std::weak_ptr<char> life = FLife;
    // While the PIN dialog was open, events kept running, so the form may be gone or the port
    // taken away. The form is tested before its member is read.
    if (form->ShowModal() != mrOk || life.expired() || !FMUT847ComPort)
        return;
    // The text form is used because it keeps leading zeros, which a number would lose.
    const QString pin = form->PINCodeInStr();
    RunWithOutcome([] { return tr("PIN code changed."); }, [] { return tr("The PIN code was not changed."); }, false,
                   [this, pin] { FMUT847ComPort->SendBTModuleSetPSWCmdToModem(pin); });
}

void TMUT847AdditionalModemSettingsForm::ResetClick()
{
    if (!FMUT847ComPort)
        return;
    RunWithOutcome([] { return tr("Settings reset to defaults."); },
                   [] { return tr("The modem's settings were not reset."); }, false,
                   [this] { FMUT847ComPort->SendResetCmdToModem(); });
}

// ---------------------------------------------------------------------------------------------------------
// Outcomes

void TMUT847AdditionalModemSettingsForm::RunWithOutcome(TOutcomeText Done, TOutcomeText Failed, bool List,
                                                        const std::function<void()>& Send)
{
    // Starts an action and prepares the report on it. The answer usually arrives after this method
    // has returned, through PortCommandSuccessfull, PortListEnd or one of the error handlers,
    // which end the pending outcome with the matching text.
    TMUT847ComPort* port = FMUT847ComPort;
    if (!port)
        return;
    // Filled before Send, since a command that is refused can report its error while Send is still
    // running, and that message needs the texts.
    FOutcome = {true, List, std::move(Done), std::move(Failed)};
    FStatusPanels[3]->clear();
    const std::weak_ptr<char> life = FLife;
    Send();
    // If the outcome is no longer waiting, an answer or an error has already been reported, and
    // nothing may be written over it.
    if (life.expired() || !FOutcome.Waiting || FMUT847ComPort != port)
        return;
    // Refused before anything went out, without an error of its own.
    if (!port->IsDeviceBusy()) {
        FStatusPanels[3]->setText(tr("Nothing was sent."));
        // Forgets the action, so that a later, unrelated answer is not reported as its result.
        FOutcome = {};
    }
}

void TMUT847AdditionalModemSettingsForm::OutcomeEnded(bool Ok)
{
    if (!FOutcome.Waiting)
        return;
    // Taken out and cleared first, so one action is reported once, even if something called from
    // here leads back to this method.
    const TPendingOutcome outcome = std::exchange(FOutcome, {});
    // A failure keeps the error's text in the panel; its message named what failed.
    if (Ok && outcome.Done)
        FStatusPanels[3]->setText(outcome.Done());
}

QString TMUT847AdditionalModemSettingsForm::ErrorMessageText(const QString& Error) const
{
    QString text = tr("Error: ") + Error;
    // Needs the pending outcome for the second sentence, so callers must build the text before
    // OutcomeEnded clears it.
    if (FOutcome.Waiting && FOutcome.Failed)
        text += QStringLiteral("\r\n") + FOutcome.Failed();
    return text;
}

void TMUT847AdditionalModemSettingsForm::SwitchUSBClick()
{
    // Runs without an outcome text: success closes the dialog in PortCommandSuccessfull, and
    // errors have their own message.
    if (FMUT847ComPort)
        FMUT847ComPort->SendSwitchToUsbSerialCommMode();
}

void TMUT847AdditionalModemSettingsForm::SleepClick()
{
    if (!FMUT847ComPort)
        return;
    const QString question =
        tr("Attention!\r\nAre you sure that the modem switches to standby mode? \r\nIf the modem switches to standby "
           "(sleep) mode it is referred to as the modem only to wake up pressing the buttons found on the side or "
           "by reconnecting!");
    // Only a clear Yes goes on. The port is tested again because it may have been taken away while
    // the question was open.
    if (MessageDlg(question, mtWarning, {mbYes, mbCancel}) != mrYes || !FMUT847ComPort)
        return;
    RunWithOutcome([] { return tr("Standby (sleep) mode."); },
                   [] { return tr("The modem did not confirm the switch to standby (sleep) mode."); }, false,
                   [this] { FMUT847ComPort->SendTurnOffCmdToModem(); });
}

void TMUT847AdditionalModemSettingsForm::SwitchBTClick()
{
    TMUT847ComPort* port = FMUT847ComPort;
    if (!port || !FCommunicationPortList)
        return;
    const TCommunicationPortListItems* items = FCommunicationPortList->ComportListItems();
    QStringList lines;
    QStringList hints;
    QString selected;
    // A line joins caption and value: for the port COM7 with the alias Modem it is "COM7
    // (Modem)=COM7". The hint is the caption alone.
    auto add = [&](const TCommunicationPortListItem* item) {
        lines << item->ComportNev() + QStringLiteral(" (") + item->AliasName() + QStringLiteral(")=")
                     + item->ComportNev();
        hints << item->ComportNev() + QStringLiteral(" (") + item->AliasName() + QLatin1Char(')');
    };
    bool automatic = false;
    const TCommunicationPortListItem* own = items->FoundItemByComportNev(port->Port());
    const TCommunicationPortListItem* sibling = own ? own->SiblingItem() : nullptr;
    // The easy case: the present port is a USB modem and its sibling in the list is a Bluetooth
    // modem. Then that sibling is the sole offer, and the warning about foreign ports is left out.
    if (own && own->QelUSBModem() && sibling && sibling->QelBTModem()) {
        automatic = true;
        add(sibling);
        selected = sibling->ComportNev();
    } else {
        for (Integer i = 0; i < items->Count(); ++i)
            if (items->GetItem(i)->QelBTModem())
                add(items->GetItem(i));
        // Without a matching sibling all Bluetooth modems are offered, and the one set on the port
        // beforehand is preselected.
        selected = port->CommandEngineBTComPortSettings()->Port();
    }

    if (lines.isEmpty()) {
        // A BLE module is reached without a serial port from this list, so the switch can go
        // ahead; other modules need a port to be chosen.
        if (port->IsBLEModulType())
            port->SendSwitchToBTSerialCommMode();
        else
            MessageDlg(tr("Can not find selectable communications port with Bluetooth!\r\nPlease check your "
                          "Bluetooth modem and/or a pair of!"),
                       mtWarning, {mbOK});
        return;
    }
    if (!automatic) {
        const QString question =
            tr("Automatically it failed to find Bluetooth modem for your USB communication port!\r\nPlease check "
               "your Bluetooth modem and/or a pair of!")
            + QStringLiteral("\r\n")
            + tr("Or you want to choose your existing Bluetooth ports one?\r\n\r\nAttention!\r\nIn this case, "
                 "\"foreign\" Bluetooth (not part of the modem currently being used) ports can be selected!");
        if (MessageDlg(question, mtWarning, {mbYes, mbCancel}) != mrYes)
            return;
    }
    TOwnedPtr<TMUT847SelectedBTPortForm> form = CreateOwned<TMUT847SelectedBTPortForm>(nullptr);
    form->SetComPortItemsList(lines);
    form->SetComPortItemsHintsList(hints);
    form->SetSelectedComPort(selected);
    const std::weak_ptr<char> life = FLife;
    // Also compares with the port at the start: a choice made for one port must not be sent to
    // another that took its place while the dialog was open.
    if (form->ShowModal() != mrOk || life.expired() || FMUT847ComPort != port)
        return;
    port->SendSwitchToBTSerialCommModeWithBTPortPTest(form->SelectedComPort());
}

void TMUT847AdditionalModemSettingsForm::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    // New texts can need more room, so the window is measured again after the base class has
    // handled the switch of the language.
    if (Event->type() == QEvent::LanguageChange)
        FitToTexts();
    if (Event->type() == QEvent::WindowStateChange && isMinimized())
        if (QWidget* main = ApplicationMainForm(); main && main != this)
            main->showMinimized();
}

void TMUT847AdditionalModemSettingsForm::FitToTexts()
{
    // The window keeps its designed size, wider only where the language's texts need it: its tabs stand side
    // by side in full, never behind scroll arrows.
    layout()->invalidate();
    // The larger value wins for width and height separately: a design of 500 x 300 with a least
    // size of 540 x 280 gives 540 x 300.
    setFixedSize(FDesignedSize.expandedTo(layout()->totalMinimumSize()));
}

void TMUT847AdditionalModemSettingsForm::KeyDown(int& Key, TShiftState Shift)
{
    if (Key == Qt::Key_Escape && Shift == 0) {
        // Esc keeps the changed mark, so that the close query asks about unsent changes.
        Key = 0;
        SetModalResult(mrCancel);
        return;
    }
    // Needs exactly Ctrl, Shift and Alt together; F10 with fewer keys goes on to the base class.
    if (Key == Qt::Key_F10 && Shift == (ssCtrl | ssShift | ssAlt)) {
        Key = 0;
        // One press sends the rows into the log, the next takes them back to where they went before: each says
        // which it did.
        if (FLogMsgOn == TLogMsg_OnInnerLog) {
            SetLogMsgOnMode(FLogMsgOffMode);
            ShowMessage(tr("Ok - Communication log Disabled"));
        } else {
            // Remembers the mode in force, so that the next press returns to it, be it off or the
            // original handler.
            FLogMsgOffMode = FLogMsgOn;
            SetLogMsgOnMode(TLogMsg_OnInnerLog);
            ShowMessage(tr("Ok - Communication log Enabled"));
        }
        return;
    }
    // Enter in the name edit sets the name. The key is consumed, so it does not also press the
    // dialog's default button.
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && focusWidget() == ui->BluetoothModulANameValueEdit) {
        Key = 0;
        SetNameClick();
        return;
    }
    TForm::KeyDown(Key, Shift);
}

// ---------------------------------------------------------------------------------------------------------
// Closing

void TMUT847AdditionalModemSettingsForm::CloseFormCancelNotDoAnything()
{
    FAnySettingsChanged = false;
    FNameEdited = false;
    // Lets the next CloseQuery pass without asking; clearing the change marks alone would not
    // prevent the question about a running command.
    FNoQuestions = true;
    SetModalResult(mrCancel);
}

bool TMUT847AdditionalModemSettingsForm::CloseQuery()
{
    // The mark is read and cleared in one step, so it spares one closing and not the later ones.
    // It is reached only with a port and a result other than mrOk, since the conditions are tested
    // from left to right.
    if (FMUT847ComPort && ModalResult() != mrOk && !std::exchange(FNoQuestions, false)) {
        // A running command goes before unsent changes, so at most one question is asked for each
        // attempt to close.
        if (FMUT847ComPort->CommandEngineState() != cmest_Idle) {
            if (MessageDlg(tr("Are you sure abort the current process?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
                return false;
        } else if (FAnySettingsChanged) {
            if (MessageDlg(tr("The settings changed but not saved!\r\nAre you sure exit whitout save the changed "
                              "settings?"),
                           mtWarning, {mbYes, mbCancel})
                != mrYes)
                return false;
        }
    }
    return TForm::CloseQuery();
}

// Returns the form to its resting state, because the same object can be shown again. The port is
// disconnected but its pointer is kept, so setting the same port later connects it anew.
void TMUT847AdditionalModemSettingsForm::DoClose(TCloseAction& Action)
{
    CloseWaitWindow();
    DisconnectComPort();
    FCommunicationPortList = nullptr;
    FAnySettingsChanged = false;
    FNameEdited = false;
    FApplySettingsAndExit = false;
    FFirstReadSettings = false;
    FNoQuestions = false;
    // An answer that was still awaited is given up; otherwise the first success after the next
    // showing would be reported with the old text.
    FOutcome = {};
    TForm::DoClose(Action);
}

// ---------------------------------------------------------------------------------------------------------
// Port events

void TMUT847AdditionalModemSettingsForm::PortBeforeOpen()
{
    // With the window hidden there is nothing to lock or cover, unless FForcedShowPrForm asks for
    // it.
    if (!DialogActive() && !FForcedShowPrForm)
        return;
    ShowWaitWindow(QStringLiteral(" "), tr("Open the communication port is in progress..."));
    SetEnabledAll(false);
}

void TMUT847AdditionalModemSettingsForm::PortOpened(bool)
{
    // Runs whether or not the port opened, so a failed opening does not leave the dialog locked.
    SetEnabledAll(true);
    CloseWaitWindow();
}

void TMUT847AdditionalModemSettingsForm::PortStateChanged(TCommandEngineState State)
{
    FStatusPanels[0]->setText(CommandEngineStateText(State));
    RefreshControls();
    // Only true idleness unlocks the dialog. The idle state between two commands of a list has its
    // own value and takes the other branch, so the controls do not flicker on between the steps.
    if (State == cmest_Idle) {
        FRefreshingProgress = false;
        SetEnabledAll(true);
        CloseWaitWindow();
    } else if (DialogActive() || FForcedShowPrForm) {
        ShowWaitWindow(QString(), tr("Settings read / write..."));
        // Has to follow RefreshControls above, which enables single buttons according to the
        // modem's state and would undo part of the lock.
        SetEnabledAll(false);
    }
}

void TMUT847AdditionalModemSettingsForm::PortCommandSuccessfull(Word CmdNum)
{
    TMUT847ComPort* port = FMUT847ComPort;
    if (!port)
        return;
    // While the engine is about to take the next command of a list, the rest is still unsent. The
    // change marks therefore stay until the last command has succeeded.
    if (port->CommandEngineState() != cmest_IdleNextCmd) {
        FAnySettingsChanged = false;
        FNameEdited = false;
    }
    FStatusPanels[3]->clear();
    // Comes after the marks are cleared, so that the name edit shows the port's name again.
    RefreshControls();
    // A command of its own ends here; one of a list at the list's end.
    if (FOutcome.Waiting && !FOutcome.List && port->CommandEngineState() != cmest_IdleNextCmd) {
        const std::weak_ptr<char> life = FLife;
        OutcomeEnded(true);
        // Nothing of the form may be touched after this point if it went during the report.
        if (life.expired())
            return;
    }
    switch (CmdNum) {
    case TMUT847CommandEngine::cmdReadStatus:
    case TMUT847CommandEngine::cmdTextReadStatus:
        // A status answer also serves callers outside the dialog, so the event below is raised
        // whether or not the window is visible.
        if (isVisible())
            RefreshControls();
        if (OnSettingsStatusChangedEvent)
            OnSettingsStatusChangedEvent(this);
        break;
    case TMUT847CommandEngine::cmdSwitchToBTSerial:
        if (FCommunicationPortList) {
            TCommunicationPortListItem* item =
                FCommunicationPortList->ComportListItems()->FoundItemByComportNev(
                    port->CommandEngineBTComPortSettings()->Port());
            // The modem is now reached through its Bluetooth port, so that entry of the list is
            // allowed further modem settings; the switch back to USB takes this away again.
            if (item && item->QelBTModem())
                item->SetEnabledMoreModemSettings(true);
        }
        SetModalResult(mrOk);
        break;
    case TMUT847CommandEngine::cmdTurnOff:
    case TMUT847CommandEngine::cmdTextTurnOff: {
        // Cleared before the dialog closes with mrCancel, so that CloseQuery does not ask about
        // changes that a sleeping modem cannot take.
        FAnySettingsChanged = false;
        // The window closes: the user hears here that the modem sleeps now, and how it wakes.
        const std::weak_ptr<char> life = FLife;
        MessageDlg(tr("The modem is in standby (sleep) mode now.\r\nIt wakes up only by the buttons on its side or "
                      "when it is connected again."),
                   mtInformation, {mbOK});
        if (life.expired())
            return;
        SetModalResult(mrCancel);
        break;
    }
    case TMUT847CommandEngine::cmdTextSwitchToUsbSerial:
        if (FCommunicationPortList) {
            TCommunicationPortListItems* items = FCommunicationPortList->ComportListItems();
            TCommunicationPortListItem* bt = items->FoundItemByComportNev(port->CommandEngineBTComPortSettings()->Port());
            if (bt && bt->QelBTModem())
                bt->SetEnabledMoreModemSettings(false);
            if (port->CommunicationMode() == muqCommMode_USBSerialPort) {
                QString usb;
                const TCommunicationPortListItem* item = items->FoundItemByComportNev(port->Port());
                const TCommunicationPortListItem* sibling = item ? item->SiblingItem() : nullptr;
                // Chooses the USB port to go on with. A sibling that is no Bluetooth modem and is
                // not in use comes first; if there is no sibling entry but its name is recorded,
                // that name is taken; in the other cases, a sibling in use among them, the first
                // unused port is.
                if (sibling && !sibling->QelBTModem() && !sibling->Used() && !sibling->OutUsed())
                    usb = sibling->ComportNev();
                else if (item && !sibling && !item->SiblingComportNev().isEmpty())
                    usb = item->SiblingComportNev();
                else
                    usb = FCommunicationPortList->GetFirstUnUsedComportName();
                // Kept for the owner to read after the dialog has closed. AfterShow clears it, so
                // it never stems from an earlier showing.
                FSwitchToUsbSerialPortName = usb;
            }
        }
        SetModalResult(mrOk);
        break;
    default: break;
    }
}

void TMUT847AdditionalModemSettingsForm::PortCommandError(TCommandSendError Error)
{
    FRefreshingProgress = false;
    QString errorText = CommandSendErrorText(Error);
    if (const TModemPortFailure* failure = UntoldPortFailure(Error)) {
        // Noted as told, so that PortFailed does not report the same failure a second time.
        FToldPortFailure = failure->Serial;
        errorText = PortFailureText(*failure);
    }
    if (FOutside && !isVisible()) {
        // For a hidden call the first error is kept, as later ones are often just its
        // consequences. No box is opened, because the caller reads the result itself.
        if (Error != csErr_NoErrorCmdSuccessfull && FOutsideError == csErr_NoErrorCmdSuccessfull)
            FOutsideError = Error;
        FStatusPanels[3]->setText(errorText);
        return;
    }
    // Tells PortListEnd that the user has already heard of a failure in this list, so it does not
    // open another box.
    FErrorShown = FErrorShown || Error != csErr_NoErrorCmdSuccessfull;
    FStatusPanels[3]->setText(errorText);
    RefreshControls();
    if (Error == csErr_NoErrorCmdSuccessfull)
        return;
    // Built while the outcome is still pending; the next statement clears it.
    const QString text = ErrorMessageText(errorText);
    OutcomeEnded(false);
    // The box comes last because the form may be destroyed while it is open, and nothing here uses
    // the form afterwards.
    MessageDlg(text, mtError, {mbOK});
}

const TModemPortFailure* TMUT847AdditionalModemSettingsForm::UntoldPortFailure(TCommandSendError Error) const
{
    // Just these two errors can stand for a failure of the port itself; the others already name
    // their own cause.
    if (!FMUT847ComPort || (Error != csErr_UnknownError && Error != csErr_ImTryOpenPortButErrorAtOpen))
        return nullptr;
    const TModemPortFailure& failure = FMUT847ComPort->LastPortFailure();
    // Serial 0 means that no failure has been recorded. A serial equal to the last one told marks
    // a failure the user knows already.
    if (failure.Serial == 0 || failure.Serial == FToldPortFailure)
        return nullptr;
    // A port that merely did not open (another program holds it) is told by the command's own error.
    return failure.Kind == ceOpenFailed && !failure.Gone ? nullptr : &failure;
}

QString TMUT847AdditionalModemSettingsForm::PortFailureText(const TModemPortFailure& Failure) const
{
    if (Failure.Gone)
        return tr("The communication port %1 disappeared or no longer exists!\r\nCheck the Modem and / or the "
                  "communication port!")
            .arg(FMUT847ComPort ? FMUT847ComPort->Port() : QString());
    // The system's message is added in brackets when there is one: "Read failed" with "Access
    // denied" gives "Read failed (Access denied)".
    return Failure.SysMessage.isEmpty() ? Failure.ComportMessage
                                        : Failure.ComportMessage + QStringLiteral(" (") + Failure.SysMessage
                                              + QLatin1Char(')');
}

void TMUT847AdditionalModemSettingsForm::PortFailed()
{
    TMUT847ComPort* port = FMUT847ComPort;
    if (!port)
        return;
    const TModemPortFailure& failure = port->LastPortFailure();
    // Failures at opening are left to the error of the command that needed the port. The serial
    // keeps a failure from being told twice, whichever handler hears of it first.
    if (failure.Kind == ceOpenFailed || failure.Serial == FToldPortFailure)
        return;
    FToldPortFailure = failure.Serial;
    const QString text = PortFailureText(failure);
    FStatusPanels[3]->setText(text);
    RefreshControls();
    if (FOutside && !isVisible()) {
        // Recorded as a port that is not open, unless an earlier error is already there. The
        // waiting caller learns of the failure this way.
        if (FOutsideError == csErr_NoErrorCmdSuccessfull)
            FOutsideError = csErr_DevicePortNotOpen;
        return;
    }
    if (!isVisible())
        return;
    // As in PortCommandError, the text is made before the outcome is cleared, and the box comes
    // last.
    const QString message = ErrorMessageText(text);
    OutcomeEnded(false);
    MessageDlg(message, mtError, {mbOK});
}

void TMUT847AdditionalModemSettingsForm::PortListEnd(bool AllSuccessed)
{
    // These marks apply to one list. They are taken and cleared together at the start, so that no
    // return further down leaves one behind for the next list.
    const bool apply = std::exchange(FApplySettingsAndExit, false);
    const bool first = std::exchange(FFirstReadSettings, false);
    const bool errorShown = std::exchange(FErrorShown, false);
    FRefreshingProgress = false;
    if (AllSuccessed) {
        FAnySettingsChanged = false;
        FNameEdited = false;
        RefreshControls();
        // An outcome for a single command has been ended in PortCommandSuccessfull; only one that
        // covers a whole list is ended here.
        if (FOutcome.List)
            OutcomeEnded(true);
        if (apply)
            SetModalResult(mrOk);
        return;
    }
    // If the first reading fails, the dialog has no values to show. It tells the user and closes
    // without further questions; the pending outcome is dropped beforehand, as its text would
    // repeat the message.
    if (first) {
        FOutcome = {};
        MessageDlg(tr("The modem settings read failed!\r\nPlease check the modem and try again!"), mtError, {mbOK});
        CloseFormCancelNotDoAnything();
        return;
    }
    if (FOutside && !isVisible()) {
        // A list can fail without any command error. The caller still has to see that something
        // went wrong, so a timeout is recorded.
        if (FOutsideError == csErr_NoErrorCmdSuccessfull)
            FOutsideError = csErr_NoAnswerTimeOut;
        return;
    }
    // A step the modem left unanswered raises no error of its own: the user still hears that it failed.
    const QString text = ErrorMessageText(CommandSendErrorText(csErr_NoAnswerTimeOut));
    OutcomeEnded(false);
    // The outcome is ended in either case, but the box is left out when an error of this list has
    // already been shown.
    if (!errorShown)
        MessageDlg(text, mtError, {mbOK});
}

void TMUT847AdditionalModemSettingsForm::PortLogMsg(const QString& ClassName, const QString& Msg, int ClassType)
{
    // The mode is tested once more, so that a row arriving after a switch of the mode is not
    // passed on.
    if (FLogMsgOn == TLogMsg_OnInnerLog && OnLogMsgEvent)
        OnLogMsgEvent(this, ClassName, Msg, ClassType);
}

// ---------------------------------------------------------------------------------------------------------
// Without the dialog

bool TMUT847AdditionalModemSettingsForm::ModemSaidStandby() const
{
    const TMUT847ComPort* port = FMUT847ComPort;
    return port && port->CommandEngine() && port->CommandEngine()->ModemTurnOffSuccesfulled();
}

void TMUT847AdditionalModemSettingsForm::RefreshStatusSettingsFromModem(bool& aLPOnOffSt, bool& aRSOnOffSt)
{
    TMUT847ComPort* port = FMUT847ComPort;
    // Reset for each call, so the error afterwards belongs to this reading and not to an earlier
    // one.
    FOutsideError = csErr_NoErrorCmdSuccessfull;
    // A modem that confirmed its standby is asked all the same: it may have woken by its buttons or by being
    // connected again. If it does not answer, it is told as asleep and the last known settings stand.
    const bool asleep = port && port->CommandEngine() && port->CommandEngine()->ModemTurnOffSuccesfulled();
    // If the port is busy or a reading is under way, no new one is started and the last known
    // settings are returned.
    if (port && !FRefreshingProgress && !port->IsDeviceBusy()) {
        // Marks the work as coming from outside while the window is hidden, so that errors are
        // recorded and not shown in boxes. The scope is given FLife because the form can go during
        // the wait, and a flag inside it must not be written then.
        const TFlagScope outside(FOutside, FLife, !isVisible());
        const TFlagScope reading(FRefreshingProgress, FLife);
        port->SetForcedBLEMode(FSelectedCommMode == CommModeBLE);
        port->SendReadStatusCmdToModem();
        const std::weak_ptr<char> life = FLife;
        QElapsedTimer elapsed;
        elapsed.start();
        // Waits for the answer for up to 3000 ms. Events must be processed here, since they bring
        // the port's answers, and they can also destroy the form or change the port; the
        // conditions are therefore checked anew at each turn, the life of the form first.
        while (!life.expired() && FMUT847ComPort == port && port->IsDeviceBusy() && elapsed.elapsed() < OutsideWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        // The form is gone, so the two results stay as the caller set them.
        if (life.expired())
            return;
        FForcedShowPrForm = false;
    }
    // Any error of a modem known to be in standby is turned into a timeout, so the caller sees the
    // same result however the silence showed itself.
    if (asleep && FOutsideError != csErr_NoErrorCmdSuccessfull)
        FOutsideError = csErr_NoAnswerTimeOut;
    aLPOnOffSt = false;
    aRSOnOffSt = false;
    if (FMUT847ComPort) {
        const TMUT847LPRSMode mode = FMUT847ComPort->AdditionalConfigSettings()->LPRSSettings();
        // Loop power never comes without RS: the full mode gives true and true, the RS mode gives
        // false and true, and any other mode gives false for both.
        aLPOnOffSt = mode == muqLPRSMode_LoopPowerOnRSOn;
        aRSOnOffSt = aLPOnOffSt || mode == muqLPRSMode_RSOnlyOn;
    }
}

void TMUT847AdditionalModemSettingsForm::SetAndSendLPRSStateFromOut(bool aLPOnOffSt, bool aRSOnOffSt)
{
    TMUT847ComPort* port = FMUT847ComPort;
    FOutsideError = csErr_NoErrorCmdSuccessfull;
    if (!port || port->IsDeviceBusy())
        return;
    const TFlagScope outside(FOutside, FLife, !isVisible());
    port->SetForcedBLEMode(FSelectedCommMode == CommModeBLE);
    const TCommandSendSettings saved = port->CommandSendSettings();
    // Keeps the setter below from sending a command of its own; the settings go out once, through
    // the call that sends them all.
    port->SetCommandSendSettings(TCommandSendSettings(saved).Exclude(CmdSendSet_SendImmediately));
    TMUT847CmdEConfigSettings* config = port->AdditionalConfigSettings();
    config->BeginUpdate();
    // Loop power takes precedence and brings RS with it: true and false still gives the mode with
    // both on. RS alone counts only without loop power.
    config->SetLPRSSettings(aLPOnOffSt   ? muqLPRSMode_LoopPowerOnRSOn
                            : aRSOnOffSt ? muqLPRSMode_RSOnlyOn
                                         : muqLPRSMode_LoopPowerOffRSOff);
    const TFlagScope forced(FForcedShowPrForm, FLife, !isVisible());
    const std::weak_ptr<char> life = FLife;
    port->SendAllSettingsWithBTMASettingsToModem();
    // The configuration belongs to the port, which may have gone with the form, so the update is
    // not ended in that case.
    if (life.expired())
        return;
    config->EndUpdate();
    // Immediate sending is switched on again only if it was on before and the port is still the
    // one that was changed.
    if (FMUT847ComPort == port && saved.Contains(CmdSendSet_SendImmediately))
        port->SetCommandSendSettings(TCommandSendSettings(port->CommandSendSettings()).Include(CmdSendSet_SendImmediately));
    // A visible dialog follows the sending through its event handlers. A hidden caller has no such
    // view, so the call itself waits until the port is at rest or 3000 ms have passed.
    if (!isVisible()) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!life.expired() && FMUT847ComPort == port && port->IsDeviceBusy() && elapsed.elapsed() < OutsideWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        if (life.expired())
            return;
    }
}
