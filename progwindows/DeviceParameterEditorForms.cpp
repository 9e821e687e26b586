#include "progwindows/DeviceParameterEditorForms.h"

#include "controls/MyBaseComboBox.h"
#include "controls/TransportStatePanel.h"
#include "progwindows/BatchErrorQuestion.h"
#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/HARTQelTM450.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/EditParameterForms.h"
#include "progwindows/FileValuesLeftOut.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/ParameterList_frameU.h"
#include "progwindows/ParametersNotWritten.h"
#include "transport/ComEngine.h"
#include "ui_DeviceParameterEditorForms.h"

#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr TParamItemBesorolasTypes QuickSaveGroups = ParamGroupBit(pt_Normal) | ParamGroupBit(pt_Info);
constexpr Word ReadParameterCommand = 131;
constexpr Word WriteParameterCommand = 132;
// The status index of a parameter read from or written to the device.
constexpr Integer StatusReadOrWritten = 9;

const char* const LoadFilter =
    QT_TRANSLATE_NOOP("TDeviceParameterEditorForm", "Parameters list file|*.par|Parameters text list file|*.txt|*.csv "
                                                    "file|*.csv|All supported file|*.par;*.txt;*.csv|Any file|*.*");
const char* const SaveFilter = QT_TRANSLATE_NOOP(
    "TDeviceParameterEditorForm", "Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv");

void SetLabelBackground(QLabel* Label, const QColor& Back)
{
    QPalette palette = Label->palette();
    palette.setColor(QPalette::Window, Back);
    Label->setPalette(palette);
}

QColor ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// The model name of a device type as this edition shows it.
QString ModelName(const TDeviceIdentData* Info)
{
    return Info ? GetLabelingDevTypeStrByID(Info->TypeID(), Info->FactoryID()) : QString();
}

// Centres a window on the program's main window (nothing without one).
void CentreOnMainForm(QWidget* Window)
{
    const QWidget* main = ApplicationMainForm();
    if (!main || !main->isVisible())
        return;
    const QRect outer = OuterRect(Window);
    const QRect target = OuterRect(main);
    MoveOuterTo(Window, QPoint(target.left() + (target.width() - outer.width()) / 2,
                               target.top() + (target.height() - outer.height()) / 2));
}

} // namespace

TDeviceParameterEditorForm::TDeviceParameterEditorForm(TComponent* AOwner, TDev_HartGeneric* ADevice, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TDeviceParameterEditorForm>()), FCreateDevice(ADevice)
{
    ui->setupUi(this);
    // The model names stand whole in the device-type box.
    ui->DeviceType_ComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    SetPosition(poOwnerFormCenter);
    ui->ApplyGomb->hide();
    ui->DownloadFromDeviceGomb->hide();
    ui->DownloadToDeviceGomb->hide();
    ui->DeviceType_ComboBox->SetCaptionValueMode(true);

    FParameterList_Frm = Create<TParameterList_Frame>(this, this);
    FParameterList_Frm->setObjectName(QStringLiteral("FParameterList_Frm"));
    ui->FormLayout->insertWidget(1, FParameterList_Frm, 1);
    FParameterList_Frm->EditParameterDialog = [this](TParameterItem* Item) {
        TOwnedPtr<TEditParameterForm> dialog = CreateOwned<TEditParameterForm>(this);
        dialog->SetParameterItem(Item);
        return dialog->ShowModal() == mrOk;
    };
    FParameterList_Frm->OnValueSetByUser = [this](TParameterItem* Item) { NoteValueGivenByUser(Item); };

    QWidget* statusBar = CreateStatusPanelRow(
        this, QStringLiteral("DeviceStatusBar"),
        {{110, false, true}, {110, false, true}, {110, false, true}, {60, true, false}}, FStatusPanels);
    ui->FormLayout->addWidget(statusBar);
    ShowTransportStateWord(FStatusPanels[pesp_TransportState], QString());
    SetLabelBackground(ui->LoadedDeviceType_StaticText, ButtonFace());

    FParameterSaveAndLoader = Create<TParameterSaveAndLoader>(this);
    FParameterSaveAndLoader->SaveAndLoadSettings()->SetTitle(QStringLiteral("parameter list"));
    FParameterSaveAndLoader->SaveAndLoadSettings()->SetDefaultFileExt(QStringLiteral(".par"));
    FParameterOpenDialog = Create<TOpenDialog>(this);
    FParameterOpenDialog->SetDefaultExt(QStringLiteral("par"));
    FParameterOpenDialog->SetFilter("TDeviceParameterEditorForm", LoadFilter);
    FParameterSaveDialog = Create<TSaveDialog>(this);
    FParameterSaveDialog->SetDefaultExt(QStringLiteral("par"));
    FParameterSaveDialog->SetFilter("TDeviceParameterEditorForm", SaveFilter);

    FWaitProgressForm = Create<TDeviceHozzaferesForm>(this);
    FWaitProgressForm->SetCancelAbortGombVisible(false);

    ConnectControls();
    BindSaveAndLoader();
}

TDeviceParameterEditorForm::~TDeviceParameterEditorForm() = default;

void TDeviceParameterEditorForm::AfterConstruction()
{
    TForm::AfterConstruction();
    SetDownloadModeEnabled(false);
    FExitOnApplyComplete = false;
    FExitOnDownloadComplete = false;
    FExitOnDownloadCompleteEnabled = false;
    ShowConnectionState();
    if (FCreateDevice) {
        TDev_HartGeneric* device = FCreateDevice;
        FCreateDevice = nullptr;
        SetDevice(device);
    } else {
        BindParameterHolder(nullptr);
        BindDeviceInfo(nullptr);
    }
    FParameterList_Frm->SetShowStatesImages(true);
    FParameterList_Frm->SetParameterHolder(FParameterSaveAndLoader->TemporaryParameterHolder());
    FQuickMode = false;
    FAnyError = false;
    FLoadFilename.clear();
    FSaveFilename.clear();
    FSaveFileOverWrite = false;
    FShowFormATFoundError = true;
    SetUserSecurityLevel(17);
}

void TDeviceParameterEditorForm::BeforeDestruction()
{
    if (FDevice) {
        FDevice->RemoveFreeNotification(this);
        FDevice = nullptr;
    }
    DisconnectHARTNetwork();
    if (FWaitProgressForm) {
        FWaitProgressForm->OnAbortDevice = nullptr;
        FWaitProgressForm->Hide();
    }
    FHARTNetworkStackLinkList.clear();
    if (!FClosedFired) {
        FClosedFired = true;
        if (OnWindowClosed)
            OnWindowClosed(this);
    }
    TForm::BeforeDestruction();
}

void TDeviceParameterEditorForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TForm::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent || HasState(csDestroying))
        return;
    // What goes with a device goes before it: its list and identity are let go as they go, and the device
    // itself hands the network back while the network still stands.
    if (AComponent == FShownBeforeLoad)
        FShownBeforeLoad = nullptr;
    if (AComponent == FParameterHolder) {
        FParameterHolder = nullptr;
        BindParameterHolder(nullptr);
    }
    if (AComponent == FDeviceInfo) {
        FDeviceInfo = nullptr;
        BindDeviceInfo(nullptr);
    }
    if (AComponent == FDevice) {
        FDevice = nullptr;
        DisconnectHARTNetwork();
        ShowSelectedDeviceType(FDeviceInfo);
        ShowConnectionState();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Controls

void TDeviceParameterEditorForm::ConnectControls()
{
    QAction* load = FParameterList_Frm->Action("Action_LoadFromFile");
    connect(load, &QAction::triggered, this, [this] { FParameterList_FrmAction_LoadFromFileExecute(); });
    connect(ui->LoadFromFileGomb, &QPushButton::clicked, load, &QAction::trigger);
    connect(load, &QAction::changed, ui->LoadFromFileGomb,
            [this, load] { ui->LoadFromFileGomb->setEnabled(load->isEnabled()); });
    connect(ui->SaveToFileGomb, &QPushButton::clicked, this, [this] { SaveToFileGombClick(); });
    connect(ui->ApplyAllGomb, &QPushButton::clicked, this, [this] { ApplyAllGombClick(); });
    connect(ui->DownloadToDeviceGomb, &QPushButton::clicked, this, [this] { DownloadToDeviceGombClick(); });
    // Connected after the frame's own handler, so the frame's rule has run when this one looks.
    connect(FParameterList_Frm->ParameterListView(), &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem*, int Column) {
                if (Column == 0)
                    RefreshButtonsByTicks();
            });
}

TMyBaseComboBox* TDeviceParameterEditorForm::DeviceTypeComboBox() const
{
    return ui->DeviceType_ComboBox;
}

QLabel* TDeviceParameterEditorForm::LoadedDeviceTypeText() const
{
    return ui->LoadedDeviceType_StaticText;
}

QPushButton* TDeviceParameterEditorForm::ApplyGomb() const
{
    return ui->ApplyGomb;
}

QPushButton* TDeviceParameterEditorForm::ApplyAllGomb() const
{
    return ui->ApplyAllGomb;
}

QPushButton* TDeviceParameterEditorForm::LoadFromFileGomb() const
{
    return ui->LoadFromFileGomb;
}

QPushButton* TDeviceParameterEditorForm::SaveToFileGomb() const
{
    return ui->SaveToFileGomb;
}

QPushButton* TDeviceParameterEditorForm::DownloadToDeviceGomb() const
{
    return ui->DownloadToDeviceGomb;
}

bool TDeviceParameterEditorForm::HasListToApplyTo() const
{
    // Without the model's parameter list (a file viewed of a model the program has none of) a file's values
    // have nowhere to go: they are only looked at.
    return FParameterHolder && FParameterHolder->Parameters()->Count() > 0;
}

void TDeviceParameterEditorForm::RefreshButtonsByTicks()
{
    const TParameterHolder* shown = FParameterList_Frm->ParameterHolder();
    const bool anyTicked = shown && shown->Parameters()->GetParamCheckedNum() > 0;
    ui->SaveToFileGomb->setEnabled(anyTicked);
    ui->DownloadToDeviceGomb->setEnabled(anyTicked && FDownloadModeEnabled && !FAnyError && FNewParamHolderLoadedOk);
}

void TDeviceParameterEditorForm::SetUserSecurityLevel(Byte Value)
{
    if (Value == FUserSecurityLevel && FParameterList_Frm->UserSecurityLevel() == Value)
        return;
    FUserSecurityLevel = Value;
    FParameterList_Frm->SetUserSecurityLevel(Value);
}

void TDeviceParameterEditorForm::SetDownloadModeEnabled(bool Value)
{
    FDownloadModeEnabled = Value;
    if (!Value)
        ui->DownloadToDeviceGomb->setEnabled(false);
    ui->DownloadToDeviceGomb->setVisible(Value);
}

void TDeviceParameterEditorForm::ShowLoadedDeviceType(const QString& Text, bool Warning)
{
    ui->LoadedDeviceType_StaticText->setText(Text);
    FLoadedOfAnotherModel = Warning;
    SetLabelBackground(ui->LoadedDeviceType_StaticText, Warning ? QColor(Qt::yellow) : ButtonFace());
}

// ---------------------------------------------------------------------------------------------------------
// Device, list and identity

TBaseHARTNetwork* TDeviceParameterEditorForm::Network() const
{
    return FDevice ? dynamic_cast<TBaseHARTNetwork*>(Owner()) : nullptr;
}

void TDeviceParameterEditorForm::SetDevice(TDev_HartGeneric* ADevice)
{
    if (ADevice == FDevice)
        return;
    if (FDevice) {
        FDevice->RemoveFreeNotification(this);
        BindParameterHolder(nullptr);
        BindDeviceInfo(nullptr);
        DisconnectHARTNetwork();
        FDevice = nullptr;
    }
    if (!ADevice) {
        ShowSelectedDeviceType(FDeviceInfo);
        ShowConnectionState();
        return;
    }
    FDevice = ADevice;
    FDevice->FreeNotification(this);
    BindParameterHolder(FDevice->DeviceParameterHolder());
    BindDeviceInfo(FDevice->DeviceHARTEngine() ? FDevice->DeviceHARTEngine()->DeviceIdentData() : nullptr);
    ConnectHARTNetwork();
    ShowConnectionState();
}

void TDeviceParameterEditorForm::BindParameterHolder(TParameterHolder* Value)
{
    TParameterHolder* old = FParameterHolder;
    if (Value && Value == old)
        return;
    if (!Value)
        Value = Create<TParameterHolder>(this);
    else
        Value->FreeNotification(this);
    FParameterHolder = Value;
    // The list shown before a running load is let go (and may be freed): the load ends on the new one.
    if (old == FShownBeforeLoad)
        FShownBeforeLoad = nullptr;
    FParameterSaveAndLoader->SetSaveLoadParameterHolder(Value);
    if (old && old->Owner() == this)
        Free(old);
    else if (old)
        old->RemoveFreeNotification(this);
    if (TParameterItems* items = Value->Parameters())
        items->ClearAll_DownloadUploadCheckedState();
}

void TDeviceParameterEditorForm::BindDeviceInfo(TDeviceIdentData* Value)
{
    TDeviceIdentData* old = FDeviceInfo;
    if (Value && Value == old)
        return;
    if (!Value)
        Value = Create<TDeviceIdentData>(this);
    else
        Value->FreeNotification(this);
    FDeviceInfo = Value;
    FParameterSaveAndLoader->SetDeviceInfo(Value);
    if (old && old->Owner() == this)
        Free(old);
    else if (old)
        old->RemoveFreeNotification(this);
    ShowSelectedDeviceType(Value);
}

void TDeviceParameterEditorForm::ShowSelectedDeviceType(TDeviceIdentData* DeviceInfo)
{
    TMyBaseComboBox* box = ui->DeviceType_ComboBox;
    box->ClearItems();
    box->AddItem(ModelName(DeviceInfo));
    box->SetItemIndex(0);
}

// ---------------------------------------------------------------------------------------------------------
// The network

template <class E>
void TDeviceParameterEditorForm::PushHandler(E& Event, TComEngine* Transport)
{
    FHARTNetworkStackLinkList.push_back({Transport, [&Event, saved = Event] { Event = saved; }});
}

void TDeviceParameterEditorForm::ConnectHARTNetwork()
{
    TBaseHARTNetwork* network = Network();
    if (FConnectedHARTNetwork || !network)
        return;
    FConnectedHARTNetwork = true;
    TComEngine* engine = network->ComEngine();
    if (engine) {
        PushHandler(engine->OnStateChanged, engine);
        PushHandler(engine->OnMessage, engine);
    }
    PushHandler(network->OnDeviceChangedPrgCalWF, nullptr);
    PushHandler(network->OnDeviceErrorPrgCalWF, nullptr);
    PushHandler(network->OnOneDeviceCMDStart, nullptr);
    PushHandler(network->OnOneDeviceCMDProgress, nullptr);
    PushHandler(network->OnOneDeviceCMDCancel, nullptr);
    PushHandler(network->OnOneDeviceCMDEnd, nullptr);
    PushHandler(network->OnOndeDeviceCMDEndCancel, nullptr);
    PushHandler(network->OnOneDeviceCMDError, nullptr);

    if (engine) {
        engine->OnStateChanged = [this](TObject*, const QString& Text) {
            ShowTransportStateWord(FStatusPanels[pesp_TransportState], Text);
            ShowConnectionState();
        };
        engine->OnMessage = [](TObject*, const QString&) {};
    }
    network->OnDeviceChangedPrgCalWF = [this](TObject*, Byte Index, TSystemStatus Status, TRetryErrorMode& Mode) {
        NetworkDeviceChangedPrgCalWF(Index, Status, Mode);
    };
    network->OnDeviceErrorPrgCalWF = [this](TObject*, Byte Index, TSystemStatus Status, TRetryErrorMode& Mode) {
        NetworkDeviceErrorPrgCalWF(Index, Status, Mode);
    };
    network->OnOneDeviceCMDStart = [this](TObject*, Byte Index, Byte Count, TSystemStatus Status) {
        NetworkOneDeviceCMDStart(Index, Count, Status);
    };
    network->OnOneDeviceCMDProgress = [this](TObject*, bool Query, Byte, Byte Count, Byte Step, Byte Cmd,
                                             const QString&) { NetworkOneDeviceCMDProgress(Query, Count, Step, Cmd); };
    network->OnOneDeviceCMDCancel = [this](TObject*, Byte, Byte, Byte, bool& EnabledCancel) {
        NetworkOneDeviceCMDCancel(EnabledCancel);
    };
    network->OnOneDeviceCMDEnd = [this](TObject*, bool EndError) { NetworkOneDeviceCMDEnd(EndError); };
    network->OnOndeDeviceCMDEndCancel = [this](TObject*, Byte, Byte, Byte) { NetworkOneDeviceCMDEndCancel(); };
    network->OnOneDeviceCMDError = [this](TObject*, const QString& Msg, Byte, TRetryErrorMode& Mode) {
        NetworkOneDeviceCMDError(Msg, Mode);
    };

    ShowConnectionState();
}

void TDeviceParameterEditorForm::ShowConnectionState()
{
    // The bar tells the device's network as it stands, whether the form drives the device itself or loads a file
    // for a window that does: "Not Connected" beside an open port read as a device out of reach.
    TBaseHARTNetwork* network = Network();
    if (!network && FDevice)
        network = dynamic_cast<TBaseHARTNetwork*>(FDevice->Owner());
    TComEngine* engine = network && !network->HasState(csDestroying) ? network->ComEngine() : nullptr;
    const bool open = engine && engine->Connected();
    FStatusPanels[pesp_Port]->setText(
        engine ? (open ? tr("%1 Opened.") : tr("%1 Closed.")).arg(engine->Port()) : QString());
    FStatusPanels[pesp_Connection]->setText(FConnectedHARTNetwork || open ? tr("Connected") : tr("Not Connected"));
}

void TDeviceParameterEditorForm::DisconnectHARTNetwork()
{
    if (!FConnectedHARTNetwork)
        return;
    FConnectedHARTNetwork = false;
    auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner());
    // A network that is being freed has nothing left to give back to.
    if (!network || network->HasState(csDestroying)) {
        FHARTNetworkStackLinkList.clear();
        return;
    }
    TComEngine* engine = network->ComEngine();
    // What has no saved entry is left empty.
    network->OnDeviceChangedPrgCalWF = nullptr;
    network->OnDeviceErrorPrgCalWF = nullptr;
    network->OnOneDeviceCMDStart = nullptr;
    network->OnOneDeviceCMDProgress = nullptr;
    network->OnOneDeviceCMDCancel = nullptr;
    network->OnOneDeviceCMDEnd = nullptr;
    network->OnOndeDeviceCMDEndCancel = nullptr;
    network->OnOneDeviceCMDError = nullptr;
    bool ownTransportHandlers = false;
    for (const TSavedHandler& entry : FHARTNetworkStackLinkList)
        ownTransportHandlers = ownTransportHandlers || (entry.Transport && entry.Transport == engine);
    if (engine && ownTransportHandlers) {
        engine->OnStateChanged = nullptr;
        engine->OnMessage = nullptr;
    }
    while (!FHARTNetworkStackLinkList.empty()) {
        const TSavedHandler entry = std::move(FHARTNetworkStackLinkList.back());
        FHARTNetworkStackLinkList.pop_back();
        if (!entry.Transport || entry.Transport == engine)
            entry.Restore();
    }
}

void TDeviceParameterEditorForm::ShowProgressWindow()
{
    if (isVisible()) {
        setEnabled(false);
        FWaitProgressForm->FormRepozToOwnerFormPoz(this, fp_Center);
    } else {
        CentreOnMainForm(FWaitProgressForm);
    }
    FWaitProgressForm->Show();
}

void TDeviceParameterEditorForm::CloseProgressWindow()
{
    setEnabled(true);
    FWaitProgressForm->Hide();
    FWaitProgressForm->SetCancelAbortGombVisible(false);
    FWaitProgressForm->OnAbortDevice = nullptr;
}

void TDeviceParameterEditorForm::NetworkOneDeviceCMDStart(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                          TSystemStatus SystemStatus)
{
    FBatchFailed = false;
    TDeviceHozzaferesForm* progress = FWaitProgressForm;
    progress->SetProgressBarState(dev_batch_count_num, true);
    progress->UpdateProgressBar(dev_batch_count_num, 0);
    progress->SetCancelAbortGombVisible(true);
    progress->OnAbortDevice = [this](TObject*) {
        if (TBaseHARTNetwork* network = Network())
            network->CancelSingleBatch();
    };
    QString title;
    switch (SystemStatus) {
    case sys_stat_GetDevSTATUS: title = tr("The device status query..."); break;
    case sys_stat_GETParams:
    case sys_stat_ReadSettings: title = tr("Device parameters, settings reading..."); break;
    case sys_stat_SendParams: title = tr("Downloading the device settings..."); break;
    default: break;
    }
    progress->SetMessageTitle(title);
    ShowProgressWindow();
}

void TDeviceParameterEditorForm::NetworkOneDeviceCMDProgress(bool Simple_CMD_QUERY_STATE_OR_ANSWER_STATE,
                                                             Byte dev_batch_count_num, Byte akt_bacth_index,
                                                             Byte SendedRecivedCMD)
{
    if (Simple_CMD_QUERY_STATE_OR_ANSWER_STATE) {
        FWaitProgressForm->UpdateProgressbarMax(dev_batch_count_num);
        return;
    }
    THART_Generic* driver = FDevice ? FDevice->DeviceHARTEngine() : nullptr;
    FWaitProgressForm->UpdateForm(driver ? driver->GetCommandNameStr(SendedRecivedCMD) : QString(), akt_bacth_index + 1,
                                  dev_batch_count_num);
}

void TDeviceParameterEditorForm::NetworkOneDeviceCMDCancel(bool& EnabledCancel)
{
    if (!FWaitProgressForm->CancelAbortGombVisible())
        return;
    EnabledCancel =
        MessageDlg(tr("Are you sure abort the current process?\r\nAll previous settings will be withdrawn!"),
                   mtConfirmation, mbYesNo)
        == mrYes;
}

void TDeviceParameterEditorForm::NetworkOneDeviceCMDEnd(bool EndError)
{
    CloseProgressWindow();
    TBaseHARTNetwork* network = Network();
    const TSystemStatus status = network ? network->GetSystemStatus() : sys_stat_IDLE;
    EndParameterWrite(status, EndError || FBatchFailed);
    if (EndError || FBatchFailed) {
        FStartDownloadSettingsToDeviceOn = false;
        return;
    }
    if (status == sys_stat_SendParams || status == sys_stat_SendSettings)
        FValuesGivenNotKept.clear();
    if (FExitOnDownloadComplete && FExitOnDownloadCompleteEnabled
        && (status == sys_stat_SendParams || status == sys_stat_SendSettings))
        SetModalResult(mrOk);
}

void TDeviceParameterEditorForm::NetworkOneDeviceCMDEndCancel()
{
    // A cancelled download is no completed one: the form stays for the user.
    CloseProgressWindow();
    FStartDownloadSettingsToDeviceOn = false;
    TBaseHARTNetwork* network = Network();
    EndParameterWrite(network ? network->GetSystemStatus() : sys_stat_IDLE, true);
}

void TDeviceParameterEditorForm::EndParameterWrite(TSystemStatus Status, bool EndedEarly)
{
    TParameterItems* items = FParameterHolder ? FParameterHolder->Parameters() : nullptr;
    EndOfParameterWrite(FDevice ? FDevice->DeviceHARTEngine() : nullptr, Status, EndedEarly, PortLostUnder(Network()),
                        [items](int Number, const QString& Text) {
                            if (TParameterItem* item = items ? items->GetItemByPID(Number) : nullptr)
                                item->SetStatus(Text);
                        });
}

void TDeviceParameterEditorForm::NetworkOneDeviceCMDError(const QString& ErrorMsg, TRetryErrorMode& RetryReSendMode)
{
    const QString error = BatchErrorBoxText(tr("Error: "), ErrorMsg);
    if (RetryReSendMode == rt_errMode_immediately_end_process || RetryReSendMode == rt_errMode_EndError) {
        FBatchFailed = true;
        if (IsWriteProtectRefusal(FDevice ? FDevice->DeviceHARTEngine() : nullptr, ErrorMsg))
            MessageDlg(tr("The device is password protected!\r\nThe entered password is wrong, enter the correct "
                          "password and try again!"),
                       mtError, {mbOK});
        else
            MessageDlg(error, mtError, {mbOK});
        return;
    }
    RetryReSendMode =
        AskBatchErrorQuestion(error, tr("Retry, Cancel, or jump to the next item (Ignore)?"), RetryReSendMode);
    // The engine ends a batch the user cancelled "without error": it must not count as a completed download.
    if (RetryReSendMode == rt_errMode_End)
        FBatchFailed = true;
}

void TDeviceParameterEditorForm::NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                              TRetryErrorMode& RetryReSendMode)
{
    auto* driver = FDevice ? dynamic_cast<THART_QelGeneric*>(FDevice->DeviceHARTEngine()) : nullptr;
    if (!driver || !FParameterHolder
        || (driver->CmdReceived() != ReadParameterCommand && driver->CmdReceived() != WriteParameterCommand))
        return;
    const Byte number = driver->LastRDWRIndex();
    const THART_QelGenericParamItem entry = driver->GetParam(number);
    TParameterItems* items = FParameterHolder->Parameters();
    const int index = items->SetPValue(number, Single(entry.Value));
    if (index < 0)
        return;
    TParameterItem* item = items->GetItem(index);
    item->BeginUpdate();
    item->SetStatus(entry.Status);
    item->SetValueUnitDim(entry.Dim);
    item->SetValueUnitDimCode(entry.DimCode);
    item->SetAttrib(entry.Attrib);
    item->SetStatusIndex(StatusReadOrWritten);
    item->ValueChangeOK();
    item->EndUpdate();
}

void TDeviceParameterEditorForm::NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                            TRetryErrorMode& RetryReSendMode)
{
    auto* driver = FDevice ? dynamic_cast<THART_QelGeneric*>(FDevice->DeviceHARTEngine()) : nullptr;
    if (!driver || !FParameterHolder
        || (driver->CmdReceived() != ReadParameterCommand && driver->CmdReceived() != WriteParameterCommand))
        return;
    TParameterItem* item = FParameterHolder->Parameters()->GetItemByPID(driver->LastRDWRIndex());
    if (!item)
        return;
    const QString frame = driver->LastFrameErrorStr();
    if (driver->HARTErrorStr() != QLatin1String("OK!") && frame == QLatin1String("OK"))
        item->SetStatus(driver->HARTErrorStr());
    else if (frame != QLatin1String("OK"))
        item->SetStatus(QStringLiteral("HART: ") + frame + QStringLiteral(" error"));
}

// ---------------------------------------------------------------------------------------------------------
// Reading and writing the device

bool TDeviceParameterEditorForm::PrepareTransferMarks(THART_Generic*& aDriver)
{
    aDriver = nullptr;
    THART_Generic* engine = FDevice ? FDevice->DeviceHARTEngine() : nullptr;
    // The maker's drivers transfer through their own table; the TM450's through the device's list itself.
    THART_Generic* driver =
        dynamic_cast<THART_QelGeneric*>(engine) || dynamic_cast<THART_QelTM450*>(engine) ? engine : nullptr;
    if (!driver || !FConnectedHARTNetwork || !FParameterHolder
        || FParameterHolder->Parameters()->GetParamCheckedNum() <= 0)
        return false;
    aDriver = driver;
    return true;
}

void TDeviceParameterEditorForm::WriteCheckedParametersToDevice()
{
    THART_Generic* generic = nullptr;
    if (!PrepareTransferMarks(generic))
        return;
    if (auto* tm450 = dynamic_cast<THART_QelTM450*>(generic)) {
        WriteCheckedParametersToTM450(tm450);
        return;
    }
    auto* driver = static_cast<THART_QelGeneric*>(generic);
    if (driver->DeviceIsLocked()) {
        TOwnedPtr<TOpenDevicePasswordForm> password = CreateOwned<TOpenDevicePasswordForm>(this, true);
        password->SetPasswordHide(true);
        const QPointer<TDeviceParameterEditorForm> alive(this);
        const TModalResult answer = password->ShowModal();
        if (!alive || answer != mrOk)
            return;
        driver->SetPassword(password->Password());
    }
    TParameterItems* items = FParameterHolder->Parameters();
    items->ClearAll_DownloadUploadCheckedState();
    driver->ClearParamTableChecked();
    items->ClearAllStatusStrWhenChecked();
    int marked = 0;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (!item->Used() || !item->Checked())
            continue;
        if (item->ReadOnlyParameter()) {
            item->SetChecked(false);
            continue;
        }
        item->SetCheckedForDownloadUpload(true);
        driver->SetParam(item->ParameterNumberID(), item->Value());
        driver->SetParamChecked(item->ParameterNumberID(), true);
        ++marked;
    }
    if (marked == 0)
        return;
    TBaseHARTNetwork* network = Network();
    const Byte index = Byte(FDevice->MyDevID());
    // In quick mode, and for a caller that loads a file for its download (also once the form was shown for the
    // user to correct the file), the caller's handlers follow the download and tell its outcome.
    const bool callerFollows = FQuickMode || DownloadForCaller();
    if (callerFollows)
        DisconnectHARTNetwork();
    FStartDownloadSettingsToDeviceOn = true;
    driver->PrepareParamWriteBatch();
    network->StartSingleBatchCommandList(index, sys_stat_SendParams);
    HandedDownloadStarted(callerFollows);
}

bool TDeviceParameterEditorForm::DownloadForCaller() const
{
    return FExitOnDownloadComplete && FExitOnDownloadCompleteEnabled && !FQuickMode;
}

void TDeviceParameterEditorForm::HandedDownloadStarted(bool CallerFollows)
{
    if (!CallerFollows)
        return;
    // What was given goes to the device, and the caller tells how it went.
    FValuesGivenNotKept.clear();
    // A form shown for the user to correct the file has done its work: the caller shows the download.
    if (isVisible())
        SetModalResult(mrOk);
}

void TDeviceParameterEditorForm::WriteCheckedParametersToTM450(THART_QelTM450* aDriver)
{
    // The TM450 takes its settings from the device's list: the ticked, writable ones are marked there.
    TParameterItems* items = FParameterHolder->Parameters();
    items->ClearAll_DownloadUploadCheckedState();
    items->ClearAllStatusStrWhenChecked();
    int marked = 0;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (!item->Used() || !item->Checked())
            continue;
        if (item->ReadOnlyParameter()) {
            item->SetChecked(false);
            continue;
        }
        item->SetCheckedForDownloadUpload(true);
        ++marked;
    }
    if (marked == 0)
        return;
    // Settings that do not fit together are not sent.
    QString wrong;
    if (aDriver->CheckParameterValuesIsWrong(wrong)) {
        items->ClearAll_DownloadUploadCheckedState();
        MessageDlg(wrong, mtError, {mbOK});
        return;
    }
    TBaseHARTNetwork* network = Network();
    const Byte index = Byte(FDevice->MyDevID());
    const bool callerFollows = FQuickMode || DownloadForCaller();
    if (callerFollows)
        DisconnectHARTNetwork();
    FStartDownloadSettingsToDeviceOn = true;
    aDriver->PrepareParamWriteBatch();
    network->StartSingleBatchCommandList(index, sys_stat_SendParams);
    HandedDownloadStarted(callerFollows);
}

void TDeviceParameterEditorForm::ReadCheckedParametersFromDevice()
{
    THART_Generic* generic = nullptr;
    if (!PrepareTransferMarks(generic))
        return;
    auto* tm450 = dynamic_cast<THART_QelTM450*>(generic);
    auto* driver = dynamic_cast<THART_QelGeneric*>(generic);
    TParameterItems* items = FParameterHolder->Parameters();
    items->ClearAll_DownloadUploadCheckedState();
    if (driver)
        driver->ClearParamTableChecked();
    items->ClearAllStatusStrWhenChecked();
    int marked = 0;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (!item->Used() || !item->Checked())
            continue;
        item->SetCheckedForDownloadUpload(true);
        if (driver)
            driver->SetParamChecked(item->ParameterNumberID(), true);
        ++marked;
    }
    if (marked > 0 && tm450) {
        tm450->PrepareParamReadBatch();
        Network()->StartSingleBatchCommandList(Byte(FDevice->MyDevID()), sys_stat_GETParams);
        return;
    }
    if (marked == 0)
        return;
    driver->PrepareParamReadBatch();
    Network()->StartSingleBatchCommandList(Byte(FDevice->MyDevID()), sys_stat_GETParams);
}

// ---------------------------------------------------------------------------------------------------------
// The parameter file's reports

void TDeviceParameterEditorForm::BindSaveAndLoader()
{
    TParameterSaveAndLoader* loader = FParameterSaveAndLoader;
    // A file is read, or written, without the network: the Cancel of a load stops the reading of the file,
    // which then changes nothing; a save, written whole at its end, has none.
    const auto progress = [this](const QString& Title, bool Load) {
        return [this, Title, Load](TObject*, Integer Total, Integer Position) {
            if (Position == 0 && !FWaitProgressForm->Showing()) {
                setEnabled(false);
                FWaitProgressForm->SetProgressBarState(std::max(Total, 0), true);
                FWaitProgressForm->SetMessageTitle(Title);
                if (Load)
                    FWaitProgressForm->OnAbortDevice = [this](TObject*) {
                        if (FParameterSaveAndLoader)
                            FParameterSaveAndLoader->CancelLoad();
                    };
                else
                    FWaitProgressForm->OnAbortDevice = nullptr;
                FWaitProgressForm->SetCancelAbortGombVisible(Load);
                ShowProgressWindow();
            } else {
                FWaitProgressForm->UpdateProgressBar(std::max(Total, 0), Position);
            }
            // The message loop turns while the file is read, so that its Cancel can be pressed; the form
            // stays open meanwhile (CloseQuery).
            if (Load)
                ProcessMessages();
        };
    };
    loader->OnLoadProgress = progress(tr("Loading parameters..."), true);
    loader->OnSaveProgress = progress(tr("Saving parameters..."), false);
    loader->OnSaveCompleted = [this](TObject*, Integer, Integer) { CloseProgressWindow(); };
    loader->OnLoadCompleted = [this](TObject*, Integer, Integer) {
        CloseProgressWindow();
        if (FQuickMode && FDownloadModeEnabled && FNewParamHolderLoadedOk && !FAnyError)
            DownloadToDeviceGombClick();
    };
    loader->OnLoadedDeviceInfo = [this](TObject*, TDeviceIdentData* Loaded) { LoadedDeviceInfo(Loaded); };
    loader->OnLoadedDeviceInfoMismatch = [this](TObject*, TDeviceIdentData* Selected, TDeviceIdentData* Loaded,
                                                bool& Continue) {
        LoadedDeviceInfoMismatch(Selected, Loaded, Continue);
    };
    loader->OnLoadingDeviceInfoMatching = [this](TObject*, TDeviceIdentData* Selected, TDeviceIdentData* Loaded,
                                                 bool& Match) { LoadingDeviceInfoMatching(Selected, Loaded, Match); };
    loader->OnStartCheckParametersMatching = [this](TObject*, Integer Count) {
        setEnabled(false);
        FWaitProgressForm->SetProgressBarState(Count, true);
        FWaitProgressForm->SetMessageTitle(tr("Checking parameters..."));
        FWaitProgressForm->SetCancelAbortGombVisible(false);
        ShowProgressWindow();
    };
    loader->OnProgressParametersMatching = [this](TObject*, Integer Count, Integer Position) {
        FWaitProgressForm->UpdateProgressBar(Count, Position);
    };
    // A file that does not check out stays in the loaded list, for the user to correct; one whose values do not
    // read is damaged, and nothing of it is kept.
    loader->OnParameterMatchingError = [this](TObject*, TParameterHolder*, TParameterHolder*, TApplyParameters& Apply) {
        Apply = FValuesNotRead.isEmpty() ? mCancelParameter : mEmptyParameter;
    };
    loader->OnEndCheckParametersMatching = [this](TObject*, bool SuccessedOK) {
        CloseProgressWindow();
        NoteValuesOfAnotherType();
        if (SuccessedOK) {
            FNewParamHolderLoadedOk = true;
            if (!FQuickMode)
                MessageDlg(tr("The checking parameters are completed successfully!\r\nThe new parameter values to "
                              "download the device, please click the \"Download\" button!"),
                           mtInformation, {mbOK});
            FParameterList_Frm->SetParameterHolder(FParameterHolder);
            ui->DownloadToDeviceGomb->setEnabled(FDownloadModeEnabled);
            ui->ApplyAllGomb->setEnabled(false);
            FAnyError = false;
            return;
        }
        // A value that is no number where the device keeps one is no value out of range to correct: the file is
        // damaged, and it is refused whole (told once the load has ended).
        FValuesNotRead = NotANumberLines();
        if (!FValuesNotRead.isEmpty()) {
            ui->ApplyAllGomb->setEnabled(false);
            ui->DownloadToDeviceGomb->setEnabled(false);
            return;
        }
        FAnyError = true;
        // Named with the reason of each, as the list's rows give it.
        const QStringList refused = RefusedLoadedParameters(false);
        ShowLoadMessage(tr("Error checking of the parameters!\r\nPlease check it out and choose the right from the "
                           "table and click on the \"Apply\" button!")
                            + (refused.isEmpty() ? QString()
                                                 : QStringLiteral("\r\n")
                                                       + tr("These values do not fit the device: %1.")
                                                             .arg(refused.join(QStringLiteral(", ")))),
                        mtWarning);
        ui->ApplyAllGomb->setEnabled(HasListToApplyTo());
        ui->DownloadToDeviceGomb->setEnabled(false);
    };
    // Only values that are about to be copied in replace what the user has ticked and not yet sent.
    loader->OnEndParamCheckingATApply = [this](TObject* Sender, bool SuccessedOK) {
        auto* component = static_cast<TParameterSaveAndLoader*>(Sender);
        if (SuccessedOK && component->SaveLoadParameterHolder())
            component->SaveLoadParameterHolder()->Parameters()->AllValuesChangedOKAndClearCheckedState();
    };
}

QStringList TDeviceParameterEditorForm::RefusedLoadedParameters(bool CheckedOnly) const
{
    QStringList refused;
    const TParameterHolder* loaded = FParameterSaveAndLoader->TemporaryParameterHolder();
    const std::vector<Integer>& leftOut = FParameterSaveAndLoader->SkippedReadOnly();
    for (int i = 0; loaded && i < loaded->Parameters()->Count(); ++i) {
        const TParameterItem* item = loaded->Parameters()->GetItem(i);
        const Integer status = item->StatusIndex();
        // Taken as it is, or converted to the device's type; a read-only value left out is told on its own.
        if ((CheckedOnly && !item->Checked()) || status == pstOk || status == pstTypeNotMatch || status == pstValidated
            || status == pstSavedOk
            || (status == pstReadOnly
                && std::find(leftOut.begin(), leftOut.end(), item->ParameterNumberID()) != leftOut.end()))
            continue;
        refused << RefusedParameterName(item->ParameterNumberID(),
                                        TParameterList_Frame::StatusText(status, item->Status()));
    }
    return refused;
}

QString TDeviceParameterEditorForm::NotANumberLines() const
{
    // The values of the file that are no number at all are named: the table's status alone would not say what
    // the file holds in their place.
    const TParameterHolder* loaded = FParameterSaveAndLoader->TemporaryParameterHolder();
    const TParameterItems* device = FParameterHolder ? FParameterHolder->Parameters() : nullptr;
    QString lines;
    if (!loaded || !device)
        return lines;
    const TParameterItems* items = loaded->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* p = items->GetItem(i);
        if (!LoadedValueNotANumber(p, device->GetItemByPID(p->ParameterNumberID())))
            continue;
        // A value cut from its row is told missing, not as an empty text that is no number.
        lines += QStringLiteral("\r\n")
                 + (p->ValueInStr().trimmed().isEmpty()
                        ? tr("%1: the value is missing.").arg(p->NumStr())
                        : tr("%1: \"%2\" is not a number.").arg(p->NumStr(), p->ValueInStr()));
    }
    return lines;
}

void TDeviceParameterEditorForm::LoadedDeviceInfo(TDeviceIdentData* Loaded)
{
    if (!Loaded) {
        ShowLoadedDeviceType(QStringLiteral("-"), false);
        return;
    }
    const QString name = ModelName(Loaded);
    if (IsLabelingDevTypeID(Loaded->TypeID(), Loaded->FactoryID()))
        ShowLoadedDeviceType(name, false);
    else
        ShowLoadedDeviceType(Format(tr("Unknown (%s, TypID=%d)"), {name, Integer(Loaded->TypeID())}), true);
}

void TDeviceParameterEditorForm::LoadedDeviceInfoMismatch(TDeviceIdentData* Selected, TDeviceIdentData* Loaded,
                                                          bool& LoadingContinue)
{
    QString message;
    if (Loaded && IsLabelingDevTypeID(Loaded->TypeID(), Loaded->FactoryID()))
        message = Format(tr("Error when checking the device type!\r\nDoes not equal to the selected type (%s) and the "
                            "loaded (%s)!"),
                         {ModelName(Selected), ModelName(Loaded)})
                  + QStringLiteral("\r\n") + tr("Are you sure you want to continue loading the data from the file?");
    else
        message = Format(tr("Error when checking the device type!\r\nUnknown type! (%s, TypID=%d)"),
                         {ModelName(Loaded), Integer(Loaded ? Loaded->TypeID() : 0)})
                  + QStringLiteral("\r\n")
                  + tr("Are you sure you want to continue loading the data from the file? May result in malfunction!");
    LoadingContinue = MessageDlg(message, mtWarning, mbYesNo) == mrYes;
    FLoadedOfAnotherModel = true;
    SetLabelBackground(ui->LoadedDeviceType_StaticText, QColor(Qt::yellow));
}

// ---------------------------------------------------------------------------------------------------------
// Files

QString TDeviceParameterEditorForm::ShowLoadDialogAndGetLoadFileName()
{
    FParameterOpenDialog->SetTitle(tr("Load parameters from file..."));
    FParameterOpenDialog->SetFileName(QString());
    return FParameterOpenDialog->Execute() ? FParameterOpenDialog->FileName() : QString();
}

QString TDeviceParameterEditorForm::ShowSaveDialogAndGetSaveFileName()
{
    FSaveFileOverWrite = false;
    FParameterSaveDialog->SetTitle(tr("Save parameters to file..."));
    for (;;) {
        FParameterSaveDialog->SetFileName(QString());
        if (!FParameterSaveDialog->Execute())
            return QString();
        QString extension;
        switch (FParameterSaveDialog->FilterIndex()) {
        case 2: extension = QStringLiteral(".txt"); break;
        case 3: extension = QStringLiteral(".csv"); break;
        default: extension = QStringLiteral(".par"); break;
        }
        const QString name = ChangeFileExt(FParameterSaveDialog->FileName(), extension);
        if (!FileExists(name))
            return name;
        if (MessageDlg(OverwriteFileQuestion(name), mtWarning, {mbYes, mbCancel}) == mrYes) {
            FSaveFileOverWrite = true;
            return name;
        }
    }
}

void TDeviceParameterEditorForm::FParameterList_FrmAction_LoadFromFileExecute()
{
    LoadParametersFromFile();
}

bool TDeviceParameterEditorForm::LoadParametersFromFile()
{
    QString name = FLoadFilename;
    if (name.isEmpty()) {
        name = ShowLoadDialogAndGetLoadFileName();
        if (name.isEmpty())
            return false;
    }
    FLastLoadedFileName = name;
    TParameterSaveAndLoader* loader = FParameterSaveAndLoader;
    // What the form shows and offers before the load is what a refused file leaves: the user's list stays as it
    // is until values from the file are about to be copied in (see the check at apply), and the values of a file
    // shown to correct, which the next file is read over, are kept aside until the file is taken.
    TParameterHolder* shownBefore = FParameterList_Frm->ParameterHolder();
    const bool applyAllBefore = ui->ApplyAllGomb->isEnabled();
    const bool loadedOkBefore = FNewParamHolderLoadedOk;
    const bool anyErrorBefore = FAnyError;
    TOwnedPtr<TParameterHolder> fileShownBefore;
    if (shownBefore && shownBefore == loader->TemporaryParameterHolder()) {
        fileShownBefore = CreateOwned<TParameterHolder>(nullptr);
        fileShownBefore->SetParameters(shownBefore->Parameters());
    }
    FNewParamHolderLoadedOk = false;
    ui->DownloadToDeviceGomb->setEnabled(false);
    ui->ApplyAllGomb->setEnabled(false);
    FAnyError = false;
    FValuesNotRead.clear();

    // A load may free the list shown before (a viewer takes the model the file names): the form is told, and
    // then shows its list as it is after the load.
    FShownBeforeLoad = shownBefore;
    FParameterList_Frm->SetParameterHolder(loader->TemporaryParameterHolder());
    const QPointer<TDeviceParameterEditorForm> alive(this);
    // What the device holds read-only (its information, which a window's "Save all parameters" writes into the
    // file) is no fault of the file: it is left out and told. A window that loads its settings file through the
    // form tells it in its own outcome line.
    const bool ownerTellsLeftOut = loader->SkipReadOnlyParameters();
    loader->SetSkipReadOnlyParameters(true);
    FFileLoadRunning = true;
    const Integer taken = loader->LoadFromFile(name);
    if (!alive)
        return false;
    FFileLoadRunning = false;
    shownBefore = std::exchange(FShownBeforeLoad, nullptr);
    loader->SetSkipReadOnlyParameters(ownerTellsLeftOut);
    const QString leftOut = ownerTellsLeftOut || taken <= 0 ? QString() : MarkReadOnlyLeftOut();
    bool result = false;
    if (taken > 0) {
        FNewParamHolderLoadedOk = true;
        result = true;
    }
    const Integer code = loader->LastErrorCodeATLoad();
    const TParameterHolder* loaded = loader->TemporaryParameterHolder();
    const bool loadedListToCorrect = loaded && loaded->Parameters()->Count() > 0;
    // A refused or cancelled file changed neither list: the form shows what it showed before.
    const bool refused = (taken == 0 && code != SLE_NoError && code != SLE_ParameterCheckFailed
                          && code != SLE_RecordNumberMissing)
                         || !FValuesNotRead.isEmpty();
    if (refused) {
        if (fileShownBefore && loader->TemporaryParameterHolder()) {
            // The file's values shown before go back into the list the frame shows them from.
            FParameterList_Frm->SetParameterHolder(nullptr);
            loader->TemporaryParameterHolder()->SetParameters(fileShownBefore->Parameters());
            shownBefore = loader->TemporaryParameterHolder();
        }
        FParameterList_Frm->SetParameterHolder(shownBefore ? shownBefore : FParameterHolder);
        ui->ApplyAllGomb->setEnabled(applyAllBefore);
        FNewParamHolderLoadedOk = loadedOkBefore;
        FAnyError = anyErrorBefore;
    } else {
        if (taken == 0 && loadedListToCorrect && FParameterList_Frm->AktParameterNum() > 0)
            ui->ApplyAllGomb->setEnabled(HasListToApplyTo());
        // A file that brought nothing to correct leaves the frame on what it showed before.
        if (taken == 0 && !loadedListToCorrect && FParameterList_Frm->ParameterHolder() == loaded)
            FParameterList_Frm->SetParameterHolder(shownBefore ? shownBefore : FParameterHolder);
    }
    FLoadFilename.clear();
    ParameterFileLoadEnded();
    if (!FValuesNotRead.isEmpty())
        ShowLoadMessage(tr("The parameters failed to load!\r\nCheck the file!") + FValuesNotRead + QStringLiteral("\r\n")
                            + tr("Nothing was loaded from the file \"%1\".").arg(name),
                        mtError);
    else if (!leftOut.isEmpty())
        ShowLoadMessage(tr("The parameters of the file \"%1\" were loaded.").arg(name) + QLatin1Char(' ') + leftOut,
                        mtInformation);
    else
        ReportLoadError(code, name);
    if (!alive)
        return false;
    RefreshButtonsByTicks();
    return result;
}

QString TDeviceParameterEditorForm::MarkReadOnlyLeftOut()
{
    const std::vector<Integer>& skipped = FParameterSaveAndLoader->SkippedReadOnly();
    if (skipped.empty())
        return QString();
    // Their rows in the form's list say why they hold no value of the file.
    TParameterItems* items = FParameterHolder ? FParameterHolder->Parameters() : nullptr;
    QStringList numbers;
    for (Integer number : skipped) {
        numbers << Format(QStringLiteral("P%0.2d"), {number});
        if (TParameterItem* item = items ? items->GetItemByPID(number) : nullptr)
            item->SetStatusIndex(pstReadOnly);
    }
    FParameterList_Frm->RefreshValues();
    return tr("Left out, as the device holds them read-only: %1.").arg(numbers.join(QStringLiteral(", ")));
}

void TDeviceParameterEditorForm::ShowLoadMessage(const QString& Msg, TMsgDlgType Type)
{
    MessageDlg(Msg, Type, {mbOK});
}

void TDeviceParameterEditorForm::ReportLoadError(Integer ErrorCode, const QString& FileName)
{
    // Under each message, the file and what was wrong with it.
    const QString file = QStringLiteral("\r\n") + FParameterSaveAndLoader->NothingLoadedLine(FileName);
    const QString failed = tr("The parameters failed to load!\r\nCheck the file!");
    switch (ErrorCode) {
    case SLE_UnknownFileKind:
        ShowLoadMessage(tr("The file format is unknown!\r\nCould not load data!") + file, mtError);
        return;
    case SLE_TooManyEntries:
        // A file too big to be read is too big, whatever it holds.
        ShowLoadMessage(FParameterSaveAndLoader->LastLoadProblem() == TFileProblem::TooBig
                            ? failed + file
                            : tr("The file holds more parameters than the device has!\r\nCould not load data!") + file,
                        mtError);
        return;
    // The user stopped the reading: nothing was taken, as asked.
    case SLE_LoadCancelled:
    case SLE_NoError:
    // The user refused another device's file: that was the answer, not an error.
    case SLE_DeviceMismatch:
    // Reported by the check of the parameters itself.
    case SLE_ParameterCheckFailed: return;
    default:
        // A file that announces no count was read whole and counts; any other code means nothing of the file
        // was taken, which the user must learn.
        if (ErrorCode == SLE_RecordNumberMissing && (FNewParamHolderLoadedOk || FAnyError))
            return;
        ShowLoadMessage(failed + file, mtError);
    }
}

bool TDeviceParameterEditorForm::SaveParametersToFile(TParameterHolder* aList,
                                                      const std::function<bool(const TParameterItem*)>& aSelected)
{
    if (!aList)
        return false;
    TParameterItems* items = aList->Parameters();
    if (aSelected) {
        bool any = false;
        for (int i = 0; i < items->Count() && !any; ++i)
            any = items->GetItem(i)->Used() && aSelected(items->GetItem(i));
        if (!any)
            return false;
    } else if (items->GetParamCheckedNum() <= 0 && items->GetDownloadUploadCheckedNum() <= 0) {
        return false;
    }
    QString name = FSaveFilename;
    if (name.isEmpty()) {
        name = ShowSaveDialogAndGetSaveFileName();
        if (name.isEmpty())
            return false;
    }
    TParameterSaveAndLoader* loader = FParameterSaveAndLoader;
    TParameterHolder* remembered = loader->SaveLoadParameterHolder();
    loader->SetSaveLoadParameterHolder(aList);
    // A choice of the file's own goes through the transfer marks, which the loader writes by; they also say
    // what a write to the device takes, so they are lent for the writing alone and are back as they were
    // before anything else can run.
    std::vector<bool> marks;
    TParamSaveLoadSettingsClass* settings = loader->SaveAndLoadSettings();
    const TParamSLSSet mode = settings->SavedModeSettings();
    if (aSelected) {
        marks.reserve(size_t(items->Count()));
        for (int i = 0; i < items->Count(); ++i) {
            TParameterItem* item = items->GetItem(i);
            marks.push_back(item->CheckedForDownloadUpload());
            item->SetCheckedForDownloadUpload(aSelected(item));
        }
        settings->SetSavedModeSettings(SL_DownloadUploadSelected_param);
    }
    const QPointer<TDeviceParameterEditorForm> alive(this);
    const Integer saved = loader->SaveToFile(name, FSaveFileOverWrite);
    if (aSelected) {
        for (int i = 0; i < items->Count() && size_t(i) < marks.size(); ++i)
            items->GetItem(i)->SetCheckedForDownloadUpload(marks[size_t(i)]);
        if (alive)
            settings->SetSavedModeSettings(mode);
    }
    if (!alive)
        return false;
    // The count alone does not tell the user which file failed, nor why.
    if (loader->LastErrorCodeATSave() != SLE_NoError)
        MessageDlg(Format(tr("Error while save parameters! (Saved num: %0.2d)"), {saved}) + QStringLiteral("\r\n")
                       + loader->LastSaveFailureLine(name),
                   mtError, {mbOK});
    else
        MessageDlg(Format(tr("The parameters saved successfully done! (Saved num: %0.2d)"), {saved}) + QStringLiteral("\r\n")
                       + FileSavedLine(name) + loader->LeftOutNotReadNote(),
                   mtInformation, {mbOK});
    loader->SetSaveLoadParameterHolder(remembered);
    FSaveFilename.clear();
    FSaveFileOverWrite = false;
    return saved > 0;
}

void TDeviceParameterEditorForm::SaveToFileGombClick()
{
    const QPointer<TDeviceParameterEditorForm> alive(this);
    if (SaveParametersToFile(FParameterList_Frm->ParameterHolder()) && alive)
        FValuesGivenNotKept.clear();
}

Integer TDeviceParameterEditorForm::SaveToFile(const QString& aFileName)
{
    FQuickMode = true;
    FAnyError = false;
    FSaveFilename = aFileName;
    FSaveFileOverWrite = true;
    const QPointer<TDeviceParameterEditorForm> alive(this);
    // The file takes the writable settings; the list's ticks (the edits a window has not sent yet) stay.
    const bool saved = SaveParametersToFile(FParameterHolder, [](const TParameterItem* Item) {
        return Item->Used() && !Item->ReadOnlyParameter() && (QuickSaveGroups & ParamGroupBit(Item->ParamGroup())) != 0;
    });
    if (alive)
        FQuickMode = false;
    return saved ? 1 : 0;
}

Integer TDeviceParameterEditorForm::LoadFromFile(bool aDownloadModeOn, const QString& aFileName)
{
    FQuickMode = true;
    FAnyError = false;
    FExitOnDownloadComplete = true;
    FExitOnDownloadCompleteEnabled = true;
    SetDownloadModeEnabled(aDownloadModeOn);
    FLoadFilename = aFileName;
    if (aDownloadModeOn)
        FDownloadLoadEdits = std::make_unique<TSettingsFileLoadEdits>(FParameterHolder);
    const QPointer<TDeviceParameterEditorForm> alive(this);
    // A window loads its settings file: what the device holds read-only (its information, which "Save all
    // parameters" writes into the file) is left out of it, not a fault of the file.
    FParameterSaveAndLoader->SetSkipReadOnlyParameters(true);
    const bool loaded = LoadParametersFromFile();
    if (!alive)
        return 0;
    FParameterSaveAndLoader->SetSkipReadOnlyParameters(false);
    Integer result = 0;
    if (FAnyError) {
        if (FShowFormATFoundError)
            result = ShowModal();
    } else if (loaded) {
        result = 1;
    }
    if (alive) {
        FExitOnDownloadComplete = false;
        FQuickMode = false;
        FAnyError = false;
        FDownloadLoadEdits.reset();
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// Apply and download

void TDeviceParameterEditorForm::NoteValuesOfAnotherType()
{
    FValuesOfAnotherType.clear();
    TParameterHolder* loaded = FParameterSaveAndLoader->TemporaryParameterHolder();
    TParameterItems* items = loaded ? loaded->Parameters() : nullptr;
    for (int i = 0; items && i < items->Count(); ++i)
        if (const TParameterItem* item = items->GetItem(i);
            item->Used() && item->Checked() && item->StatusIndex() == pstTypeNotMatch)
            FValuesOfAnotherType.insert(item->ParameterNumberID());
}

void TDeviceParameterEditorForm::ApplyAllGombClick()
{
    // The ticks as the user left them say which values of another type go in.
    NoteValuesOfAnotherType();
    const Integer applied = FParameterSaveAndLoader->ApplyParameter();
    if (applied <= 0) {
        // The user corrects what the box names: each parameter the check refused, with its reason.
        const QStringList refused = RefusedLoadedParameters(true);
        const QString named = refused.isEmpty()
                                  ? tr("No parameter is chosen.")
                                  : tr("These values cannot be applied: %1.").arg(refused.join(QStringLiteral(", ")));
        MessageDlg(tr("The selected one or more parameters are not applicable or not relevant value!\r\nPlease "
                      "correct their value, or choose the correct parameters, and click the \"Apply\" button to "
                      "continue!")
                       + QStringLiteral("\r\n") + named,
                   mtWarning, {mbOK});
        return;
    }
    // The applied list has no error left: it may be downloaded as a clean load may.
    FAnyError = false;
    FNewParamHolderLoadedOk = true;
    FParameterList_Frm->SetParameterHolder(FParameterHolder);
    ParameterFileLoadEnded();
    ui->DownloadToDeviceGomb->setEnabled(FDownloadModeEnabled);
    ui->ApplyAllGomb->setEnabled(false);
    RefreshButtonsByTicks();
    if (!FExitOnApplyComplete)
        return;
    FParameterHolder->Parameters()->BeginUpdate();
    MessageDlg(tr("The selected parameters are successfully loaded!"), mtInformation, {mbOK});
    FParameterHolder->Parameters()->EndUpdate();
    SetModalResult(mrOk);
}

void TDeviceParameterEditorForm::DownloadToDeviceGombClick()
{
    if (!FParameterHolder || FParameterHolder->Parameters()->GetParamCheckedNum() <= 0)
        return;
    QString question = tr("Are you sure download new settings (parameters) into the device?\r\nOverwrite the old "
                          "settings!");
    if (FQuickMode)
        question = tr("The checking parameters are completed succesfully!") + QStringLiteral("\r\n") + question;
    // A file's download names what it writes, and leaves out (taking back the device's list) what the device's
    // programming window holds greyed or read-only in the state the file's values put the device in.
    if (FDownloadLoadEdits) {
        TParameterItems* items = FParameterHolder->Parameters();
        std::vector<Integer> ticked;
        for (int i = 0; i < items->Count(); ++i)
            if (const TParameterItem* item = items->GetItem(i);
                item->Used() && item->Checked() && !item->ReadOnlyParameter())
                ticked.push_back(item->ParameterNumberID());
        const std::vector<TValueLeftOut> leftOut =
            FDownloadLoadEdits->LeaveOut(FDevice ? FDevice->DeviceHARTEngine() : nullptr, ticked);
        for (const TValueLeftOut& one : leftOut)
            if (TParameterItem* item = items->GetItemByPID(one.Number))
                item->SetChecked(false);
        QStringList names;
        for (Integer number : ticked)
            names << items->GetItemByPID(number)->GetDisplayName();
        const QString leftOutText =
            leftOut.empty() ? QString() : QStringLiteral("\r\n") + tr("Left out: %1.").arg(TFileValuesLeftOut::Named(leftOut));
        if (names.isEmpty()) {
            MessageDlg(tr("The file holds no setting to write into the device.") + leftOutText, mtWarning, {mbOK});
            return;
        }
        question += QStringLiteral("\r\n") + tr("To be written: %1.").arg(names.join(QStringLiteral(", "))) + leftOutText;
    }
    // A value the file holds in another type than the device's parameter goes in converted to the parameter's type:
    // the user hears which before anything is written.
    // A file of the device's own model (a text file keeps no types) converts nothing the user need hear of: only one
    // of another model, taken after the model question, is told.
    const bool otherModel = FLoadedOfAnotherModel;
    QStringList converted;
    for (Integer number : otherModel ? FValuesOfAnotherType : std::set<Integer>{})
        if (const TParameterItem* item = FParameterHolder->Parameters()->GetItemByPID(number);
            item && item->Used() && item->Checked() && !item->ReadOnlyParameter())
            converted << item->GetDisplayName();
    if (!converted.isEmpty())
        question += QStringLiteral("\r\n")
                    + tr("Of another type in the file than the device's parameter, converted to the parameter's type: "
                         "%1.")
                          .arg(converted.join(QStringLiteral(", ")));
    if (MessageDlg(question, mtConfirmation, {mbYes, mbCancel}) == mrYes)
        WriteCheckedParametersToDevice();
}

// ---------------------------------------------------------------------------------------------------------
// The form's life

bool TDeviceParameterEditorForm::CloseQuery()
{
    if (FFileLoadRunning)
        return false;
    // A close that ends an action (Apply, a download) keeps what the action took.
    if (ModalResult() != mrOk && !KeepValuesGivenBeforeClose())
        return false;
    return TForm::CloseQuery();
}

void TDeviceParameterEditorForm::NoteValueGivenByUser(TParameterItem* Item)
{
    if (Item)
        FValuesGivenNotKept.insert(Item->ParameterNumberID());
}

bool TDeviceParameterEditorForm::KeepValuesGivenBeforeClose()
{
    TParameterHolder* shown = FParameterList_Frm->ParameterHolder();
    if (FValuesGivenNotKept.empty() || !shown)
        return true;
    TParameterItems* items = shown->Parameters();
    QStringList names;
    std::vector<TParameterItem*> given;
    for (Integer number : FValuesGivenNotKept)
        if (TParameterItem* item = items->GetItemByPID(number); item && item->Used()) {
            given.push_back(item);
            names << item->GetDisplayName();
        }
    if (given.empty())
        return true;
    const bool write = ui->DownloadToDeviceGomb->isVisible() && ui->DownloadToDeviceGomb->isEnabled();
    const QString question =
        write ? tr("The parameters changed: %1\r\nDownload the new settings (parameters) into the device?")
              : tr("The parameters changed: %1\r\nSave the parameters to a file?");
    const QPointer<TDeviceParameterEditorForm> alive(this);
    const int answer = MessageDlg(question.arg(names.join(QStringLiteral(", "))), mtConfirmation, mbYesNoCancel);
    if (!alive || answer == mrCancel)
        return false;
    if (answer == mrNo) {
        FValuesGivenNotKept.clear();
        return true;
    }
    // The values given go along with what is ticked, as the button's own action takes it.
    for (TParameterItem* item : given)
        item->SetChecked(true);
    if (write) {
        // The form stays for the download's outcome.
        WriteCheckedParametersToDevice();
        return false;
    }
    if (!SaveParametersToFile(shown) || !alive)
        return false;
    FValuesGivenNotKept.clear();
    return true;
}

void TDeviceParameterEditorForm::DoShow()
{
    TForm::DoShow();
    if (OnWindowShow)
        OnWindowShow(this);
    ConnectHARTNetwork();
    ShowConnectionState();
    FParameterList_Frm->SetFocusParameterListView();
    PostMessage(this, WM_PARAMEDITOR_AFTER_SHOW, 0, 0);
}

void TDeviceParameterEditorForm::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_PARAMEDITOR_AFTER_SHOW) {
        if (OnWindowAfterShow)
            OnWindowAfterShow(this);
        // A form shown for the user to correct a file works as an interactive one from now on.
        if (FAnyError && FShowFormATFoundError) {
            FParameterList_Frm->SetFocusParameterListView();
            FQuickMode = false;
        }
        return;
    }
    TForm::WndProc(Message);
}

void TDeviceParameterEditorForm::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    if (Event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    if (QWidget* main = ApplicationMainForm(); main && main != this && !main->isMinimized())
        main->showMinimized();
}
