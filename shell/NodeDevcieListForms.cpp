#include "shell/NodeDevcieListForms.h"

#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/HARTQelTM450.h"
#include "foundation/DeviceIdentData.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "controls/TransportStatePanel.h"
#include "progwindows/BatchErrorQuestion.h"
#include "hart/HARTProtocolTypes.h"
#include "parameters/parametercontener.h"
#include "platform/ComPort.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/TypedNumbers.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/PackedTextFields.h"
#include "progwindows/ParametersNotWritten.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "shell/HARTNetwork.h"
#include "shell/ScanningNetworkForms.h"
#include "shell/addNetworkForms.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/PollingStateView.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QEventLoop>
#include <QPointer>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The status of a row whose device answered with device id 0, alone and after what the device said.
QString InvalidDevIDText()
{
    return QCoreApplication::translate("TNodeListForm", "WARNING: Invalid DeviceID!");
}
QString InvalidDevIDText(const QString& Status)
{
    return QCoreApplication::translate("TNodeListForm", "%1 BUT WARNING: Invalid DeviceID!").arg(Status);
}
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor GreyList(0xA0, 0xA0, 0xA4); // the colour value 0xA4A0A0 of the greyed list (BGR)
const QString EditWatchName = QStringLiteral("DeviceList_EditWatch");

// Which port would not open: a modem back under another name is chosen in the node settings.
QString PortOpenFailedText(const QString& Port)
{
    return QCoreApplication::translate("TNodeListForm",
                                       "Could not open the communication port %1!\r\nCheck the settings and the port! "
                                       "If the modem is on another port now, choose that port in \"Node Settings\".")
        .arg(Port);
}

// The in-place editor's keys and loss of focus: Enter commits; Esc and the focus leaving end the edit
// without a change. The keys stop at the editor, so that the windows around it do not act on them too.
class TSubItemEditWatch : public QObject
{
public:
    TSubItemEditWatch(QObject* Parent, std::function<void()> OnEnter, std::function<void()> OnEscape,
                      std::function<void()> OnFocusLost)
        : QObject(Parent), FOnEnter(std::move(OnEnter)), FOnEscape(std::move(OnEscape)),
          FOnFocusLost(std::move(OnFocusLost))
    {
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(Event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Event->accept();
                FOnEnter();
                return true;
            case Qt::Key_Escape:
                Event->accept();
                FOnEscape();
                return true;
            default: break;
            }
        }
        if (Event->type() == QEvent::FocusOut) {
            // Another application or a window of the program coming to the front, or the editor's own
            // pop-up menu, leaves the edit as it is: the focus comes back to it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                FOnFocusLost();
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FOnEnter;
    std::function<void()> FOnEscape;
    std::function<void()> FOnFocusLost;
};

} // namespace

TNodeListForm::TNodeListForm(TComponent* AOwner, Integer FormID) : TForm(AOwner)
{
    FMyFormID = FormID;
    BuildForm();
    resize(800, 200);
    UpdateCaption();
    FBatchForm = Create<TDeviceHozzaferesForm>(this);
    FPortOpeningForm = Create<TDeviceHozzaferesForm>(this);
    FPortOpeningForm->SetMessageTitle(QStringLiteral(" "));
    FTexts.Set(FPortOpeningForm, &TDeviceHozzaferesForm::SetMessageStr,
               QT_TR_NOOP("Open the communication port is in progress..."));
    FPortOpeningForm->SetCancelAbortGombVisible(false);
    FScanningForm = Create<TScanningNetworkForm>(this);
    FMyNodeNetworkSettings = Create<TNodeNetworkSettingsHolder>(nullptr);
}

TNodeListForm::~TNodeListForm()
{
    FDestroying = true;
    // The editor goes with the widgets, after this window's own part: the focus it loses then must not
    // reach the window.
    delete FDeviceList_Edit->findChild<QObject*>(EditWatchName, Qt::FindDirectChildrenOnly);
    if (FHartNetwork) {
        if (EngineOps.HideAllDeviceMeroAblak)
            EngineOps.HideAllDeviceMeroAblak();
    }
    Free(FScanningForm);
    FScanningForm = nullptr;
    FreeRecordingSettingsForm();
    ClearEngineRecordingEvents();
    TComEngine* com = FHartNetwork ? FHartNetwork->ComEngine() : nullptr;
    if (com) {
        ClearTransportEvents();
        com->OnReceived = nullptr;
        com->OnError = nullptr;
        com->OnErrorByDataSend = nullptr;
        com->Close();
    }
    if (FHartNetwork) {
        FHartNetwork->SetComEngine(nullptr);
        UnbindNetworkEvents();
        UnbindPortLife();
        FHartNetwork->OnTrendWindowShownOrHidden = nullptr;
        FHartNetwork->OnDetectCancelByUserEnabled = nullptr;
        if (FPollingLink)
            FHartNetwork->UnRegisterLink(FPollingLink);
        Free(FHartNetwork);
        FHartNetwork = nullptr;
    }
    // The transport goes after the engine that used it: the engine may still touch it while it goes.
    if (com)
        Free(com);
    Free(FPollingLink);
    FLogForm = nullptr;
    Free(FBatchForm);
    Free(FMyNodeNetworkSettings);
    Free(FPortOpeningForm);
}

// ---------------------------------------------------------------------------------------------------------
// Building

void TNodeListForm::BuildForm()
{
    setObjectName(QStringLiteral("NodeListForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("ToolBar"));
    layout->addWidget(FToolBar);
    BuildRecordingStatusBar(layout);
    auto* group = new QGroupBox(this);
    FTexts.Set(group, &QGroupBox::setTitle, QT_TR_NOOP("Devices list"));
    auto* groupLayout = new QVBoxLayout(group);
    FDeviceListView = new QTreeWidget(group);
    FDeviceListView->setObjectName(QStringLiteral("DeviceListView"));
    FDeviceListView->setRootIsDecorated(false);
    FDeviceListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FDeviceListView->setSelectionMode(QAbstractItemView::SingleSelection);
    FDeviceListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FDeviceListView->setSortingEnabled(false);
    FDeviceListView->setContextMenuPolicy(Qt::CustomContextMenu);
    FDeviceListView->setColumnCount(nlc_Count);
    FTexts.SetList(FDeviceListView, "header",
                   {QT_TR_NOOP("No."), QT_TR_NOOP("Address"), QT_TR_NOOP("Factory"), QT_TR_NOOP("Device ID"),
                    QT_TR_NOOP("Tag"), QT_TR_NOOP("Descriptor"), QT_TR_NOOP("Date"), QT_TR_NOOP("Message"),
                    QT_TR_NOOP("Status"), QT_TR_NOOP("Time Stamp"), QT_TR_NOOP("TX count"), QT_TR_NOOP("RX count")},
                   [this](const QStringList& Texts) { FDeviceListView->setHeaderLabels(Texts); });
    // The designed widths, but never narrower than the caption: "Time Stamp" and "TX count" do not fit theirs
    // in every font.
    const int widths[nlc_Count] = {40, 60, 60, 70, 70, 70, 80, 80, 100, 70, 55, 55};
    for (int c = 0; c < nlc_Count; ++c)
        FDeviceListView->setColumnWidth(c, std::max(widths[c], FDeviceListView->header()->sectionSizeHint(c)));
    // A width the user gave a column is kept; the others follow what detection brings.
    connect(FDeviceListView->header(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (!FAutoSizingColumns && column >= 0 && column < nlc_Count)
            FUserSizedColumns[column] = true;
        // A running edit stays over its cell.
        if (!FDeviceList_Edit->isHidden()) {
            const QRect cell = SubItemEditRect(FEditedRow, FEditedSubItem + 1);
            if (!cell.isEmpty())
                FDeviceList_Edit->setGeometry(cell);
        }
    });
    groupLayout->addWidget(FDeviceListView);
    FDeviceList_Edit = new QLineEdit(FDeviceListView->viewport());
    FDeviceList_Edit->setObjectName(QStringLiteral("DeviceList_Edit"));
    FDeviceList_Edit->setFrame(false);
    FDeviceList_Edit->hide();
    auto* watch = new TSubItemEditWatch(
        FDeviceList_Edit, [this] { CommitSubItemEdit(); }, [this] { EndSubItemEdit(); },
        [this] {
            if (!FEditAsking)
                EndSubItemEdit();
        });
    watch->setObjectName(EditWatchName);
    FDeviceList_Edit->installEventFilter(watch);
    layout->addWidget(group, 1);
    FNodeStatusBar = new QStatusBar(this);
    FNodeStatusBar->setObjectName(QStringLiteral("NodeStatusBar"));
    FNodeStatusBar->setSizeGripEnabled(false);
    // The transport's word stands whole in its panel; the messages (a port's path, a held recording, the time
    // left) go on more lines where the window is narrower than they are, and never widen the window.
    const int panelWidths[4] = {110, 60, 300, 300};
    for (int i = 0; i < 4; ++i) {
        FPanels[i] = i == 1 ? NewStatusPanel(FNodeStatusBar, panelWidths[i])
                            : NewMessageStatusPanel(FNodeStatusBar, panelWidths[i]);
        FPanels[i]->setAutoFillBackground(true);
        FNodeStatusBar->addWidget(FPanels[i], i == 3 ? 1 : 0);
    }
    FPanels[1]->setAlignment(Qt::AlignCenter);
    layout->addWidget(FNodeStatusBar);
    CreateActions();

    connect(FDeviceListView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!FSettingRows && column == 0)
            RowCheckChanged(item);
    });
    connect(FDeviceListView, &QTreeWidget::currentItemChanged, this, [this] { SelectionMoved(); });
    connect(FDeviceListView, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionMoved(); });
    connect(FDeviceListView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        RowDoubleClicked(FDeviceListView->indexOfTopLevelItem(item), column);
    });
    connect(FDeviceListView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenuOpening();
        FPopupMenu->popup(FDeviceListView->viewport()->mapToGlobal(pos));
    });
}

void TNodeListForm::CreateActions()
{
    struct TDef
    {
        const char* Name;
        QAction* TActions::*Member;
        const char* Caption;
        const char* Hint;
        QString Category;
        bool Enabled;
        bool Visible;
        std::function<void()> Execute;
    };
    const TDef defs[] = {
        {"Action_DeviceSettings", &TActions::DeviceSettings, QT_TR_NOOP("Device Settings"),
         QT_TR_NOOP("Remote Programming"), "DeviceSettings", false, true, [this] { DeviceSettingsExecute(); }},
        {"Action_LoadDeviceSettingsFromFile", &TActions::LoadDeviceSettingsFromFile,
         QT_TR_NOOP("Load Settings from file..."), QT_TR_NOOP("Load Device Settings from file"), "DeviceSettings", true,
         true, [this] { LoadDeviceSettingsFromFileExecute(); }},
        {"Action_SaveDeviceSettingsToFile", &TActions::SaveDeviceSettingsToFile, QT_TR_NOOP("Save Settings to file..."),
         QT_TR_NOOP("Save Device Settings to file"), "DeviceSettings", true, true,
         [this] { SaveDeviceSettingsToFileExecute(); }},
        {"Action_TrendWindowOn", &TActions::TrendWindowOn, QT_TR_NOOP("Trend Window On"),
         QT_TR_NOOP("Show Device Trend Window"), "PollingKategoria", false, true,
         [this] { TrendWindowOnExecute(true); }},
        {"Action_TrendWindowClose", &TActions::TrendWindowClose, QT_TR_NOOP("Trend Window Close"),
         QT_TR_NOOP("Close Device Trend Window"), "PollingKategoria", false, true,
         [this] { TrendWindowOnExecute(false); }},
        {"Action_AllTrendWindowOn", &TActions::AllTrendWindowOn, QT_TR_NOOP("All Trend Window On"), nullptr,
         "PollingKategoria", false, true, [this] { AllTrendWindowOnExecute(); }},
        {"Action_AllTrendWindowClose", &TActions::AllTrendWindowClose, QT_TR_NOOP("Close All Trend Window"), nullptr,
         "PollingKategoria", false, true, [this] { AllTrendWindowCloseExecute(); }},
        {"Action_ShowDeviceStatusWindow", &TActions::ShowDeviceStatusWindow, QT_TR_NOOP("Show Device Status Window"),
         nullptr, "DeviceSettings", false, true, [this] { ShowDeviceStatusWindowExecute(); }},
        {"Action_DeviceUserCalibration", &TActions::DeviceUserCalibration, QT_TR_NOOP("Calibration"),
         QT_TR_NOOP("Remote Calibration"), "DeviceSettings", false, true, [this] { CalibrationExecute(); }},
        {"Action_DeviceDetecting", &TActions::DeviceDetecting, QT_TR_NOOP("Detect"), QT_TR_NOOP("Search device"),
         "DeviceDetectings", true, true, [this] { DeviceDetectingExecute(); }},
        {"Action_PollingStartStop", &TActions::PollingStartStop, QT_TR_NOOP("Polling"), nullptr, "PollingKategoria",
         false, true, [this] { PollingStartStopExecute(); }},
        {"Action_NodeSettings", &TActions::NodeSettings, QT_TR_NOOP("Node Settings"), nullptr, "NodeSettings", true,
         true, [this] { NodeSettingsExecute(); }},
        {"Action_LogWindowOnOff", &TActions::LogWindowOnOff, QT_TR_NOOP("Log Window On/Off"), nullptr, "NodeSettings",
         true, true, [this] { LogWindowOnOffExecute(); }},
        {"Action_HideNodeCloseNode", &TActions::HideNodeCloseNode, QT_TR_NOOP("Hide Node"), nullptr, "NodeSettings",
         true, false, [] {}},
        {"Action_ShowDeviceMarkersWindow", &TActions::ShowDeviceMarkersWindow, QT_TR_NOOP("Markers"),
         QT_TR_NOOP("Show Markers Window"), "DeviceSettings", true, false,
         [this] {
             Integer i = SelectedIndex();
             if (TDev_HartGeneric* d = RowUsable(i) ? DeviceObject(i) : nullptr)
                 d->ShowDevMarkersWin();
         }},
        {"Action_DeviceRecording", &TActions::DeviceRecording, QT_TR_NOOP("Recording"),
         QT_TR_NOOP("Device Recording..."), "DeviceSettings", true, false, [this] { DeviceRecordingExecute(); }},
        {"Action_StopDeviceDetecting", &TActions::StopDeviceDetecting, QT_TR_NOOP("Stop detect"), nullptr,
         "DeviceDetectings", false, true,
         [this] {
             if (FHartNetwork)
                 FHartNetwork->DetectCancel();
         }},
        {"Action_DeleteDevice", &TActions::DeleteDevice, QT_TR_NOOP("Delete device"), nullptr, "DeviceSettings", false,
         false, [this] { DeleteDeviceExecute(); }},
        {"Action_MeasWindowOn", &TActions::MeasWindowOn, QT_TR_NOOP("Measuring window On"), nullptr, "PollingKategoria",
         false, false, [this] { MeasWindowOnExecute(); }},
        {"Action_AllMeasWindowOn", &TActions::AllMeasWindowOn, QT_TR_NOOP("All measuring window On"), nullptr,
         "PollingKategoria", false, true, [this] { AllMeasWindowOnExecute(); }},
        {"Action_AllMeasWindowClose", &TActions::AllMeasWindowClose, QT_TR_NOOP("Close all measure window"), nullptr,
         "PollingKategoria", false, true, [this] { AllMeasWindowCloseExecute(); }},
        {"Action_SelectInvertMeasWindow", &TActions::SelectInvertMeasWindow, QT_TR_NOOP("Select invert"), nullptr,
         "PollingKategoria", false, true, [this] { SelectInvertExecute(); }},
        {"Action_TrendWindowExist", &TActions::TrendWindowExist, QT_TR_NOOP("Trend Window Exist"), nullptr,
         "PollingKategoria", false, true, [] {}},
        {"Action_Connect", &TActions::Connect, QT_TR_NOOP("Connect"), nullptr, "DeviceDetectings", true, true,
         [this] { TryConnectToCommunicationPort(); }},
        {"Action_Disconnect", &TActions::Disconnect, QT_TR_NOOP("Disconnect"), nullptr, "DeviceDetectings", true, true,
         [this] { DisconnectFromCommunicationPort(); }},
        {"Action_ClearAllDeviceCounters", &TActions::ClearAllDeviceCounters, QT_TR_NOOP("Clear all device counters"),
         QT_TR_NOOP("Clear all Device TX, RX counters"), "NodeSettings", false, true,
         [this] { ClearAllDeviceCountersExecute(); }},
        {"Action_ClearSelectedDeviceCounters", &TActions::ClearSelectedDeviceCounters,
         QT_TR_NOOP("Clear Device counters"), QT_TR_NOOP("Clear selected device TX, RX counters"), "DeviceSettings",
         false, true, [this] { ClearSelectedDeviceCountersExecute(); }},
    };
    for (const TDef& d : defs) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(d.Name));
        FActions.*d.Member = action;
        FTexts.Set(action, &QAction::setText, d.Caption);
        FTexts.Set(action, &QAction::setToolTip, d.Hint ? d.Hint : d.Caption);
        action->setProperty("Category", d.Category);
        action->setEnabled(d.Enabled);
        action->setVisible(d.Visible);
        connect(action, &QAction::triggered, this, [Execute = d.Execute] { Execute(); });
        FToolBarHints.emplace_back(action, d.Hint ? d.Hint : d.Caption);
    }
    // The settings-file actions follow "Device Settings" for the focused row: polling, a programming window
    // or a scan that ends gives it back without a new selection, and with a single row there is none to make.
    connect(FActions.DeviceSettings, &QAction::enabledChanged, this, [this] { UpdateSettingsFileActions(); });
    FActions.PollingStartStop->setCheckable(true);
    FActions.TrendWindowOn->setCheckable(true);
    FActions.TrendWindowExist->setCheckable(true);
    FActions.LogWindowOnOff->setCheckable(true);
    FActions.DeviceRecording->setCheckable(true);

    for (QAction* action :
         {FActions.DeviceDetecting, FActions.NodeSettings, FActions.PollingStartStop, FActions.DeviceSettings,
          FActions.DeviceUserCalibration, FActions.TrendWindowOn, FActions.TrendWindowClose})
        FToolBar->addAction(action);
    // Only the tool bar's actions show their tooltips; each says why it is greyed.
    std::erase_if(FToolBarHints, [this](const auto& Hint) { return !FToolBar->actions().contains(Hint.first); });
    for (const auto& [action, hint] : FToolBarHints)
        connect(action, &QAction::changed, this, [this] {
            if (!FSettingGreyedReasons)
                QueueGreyedReasons();
        });
    FPollingGomb = qobject_cast<QToolButton*>(FToolBar->widgetForAction(FActions.PollingStartStop));

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("DeviceListViewPopupMenu"));
    auto add = [this](QAction* action) { FPopupMenu->addAction(action); };
    add(FActions.DeviceDetecting);
    add(FActions.StopDeviceDetecting);
    add(FActions.PollingStartStop);
    add(FActions.NodeSettings);
    FPopupMenu->addSeparator();
    add(FActions.Connect);
    add(FActions.Disconnect);
    FPopupMenu->addSeparator();
    FDeviceSettingMenu = FPopupMenu->addMenu(QString());
    FTexts.Set(FDeviceSettingMenu, &QMenu::setTitle, QT_TR_NOOP("Device Setting"));
    FDeviceSettingMenu->setEnabled(false);
    FDeviceSettingMenu->addAction(FActions.DeviceSettings);
    FDeviceSettingMenu->addAction(FActions.LoadDeviceSettingsFromFile);
    FDeviceSettingMenu->addAction(FActions.SaveDeviceSettingsToFile);
    // The calibration action under the menu's own caption: an item that follows the action and runs it.
    QAction* calibration = FPopupMenu->addAction(QString());
    FTexts.Set(calibration, &QAction::setText, QT_TR_NOOP("Device Calibration"));
    calibration->setObjectName(QStringLiteral("DeviceCalibrationMenuItem"));
    auto followCalibration = [this, calibration] {
        calibration->setEnabled(FActions.DeviceUserCalibration->isEnabled());
        calibration->setVisible(FActions.DeviceUserCalibration->isVisible());
        calibration->setToolTip(FActions.DeviceUserCalibration->toolTip());
    };
    followCalibration();
    connect(FActions.DeviceUserCalibration, &QAction::changed, calibration, followCalibration);
    connect(calibration, &QAction::triggered, FActions.DeviceUserCalibration, &QAction::trigger);
    add(FActions.DeleteDevice);
    add(FActions.ClearSelectedDeviceCounters);
    add(FActions.ClearAllDeviceCounters);
    FPopupMenu->addSeparator();
    add(FActions.MeasWindowOn);
    add(FActions.AllMeasWindowOn);
    add(FActions.AllMeasWindowClose);
    add(FActions.SelectInvertMeasWindow);
    FPopupMenu->addSeparator();
    add(FActions.TrendWindowOn);
    add(FActions.TrendWindowClose);
    add(FActions.AllTrendWindowOn);
    add(FActions.AllTrendWindowClose);
    FPopupMenu->addSeparator();
    add(FActions.ShowDeviceStatusWindow);
    add(FActions.LogWindowOnOff);
    add(FActions.ShowDeviceMarkersWindow);
    add(FActions.DeviceRecording);
}

QAction* TNodeListForm::Action(const QString& Name) const
{
    return findChild<QAction*>(Name, Qt::FindDirectChildrenOnly);
}

QLabel* TNodeListForm::StatusPanel(int Index) const
{
    return Index >= 0 && Index < 4 ? FPanels[Index] : nullptr;
}

void TNodeListForm::Retranslate()
{
    FTexts.Retranslate();
    // The captions in the new language are as long as they are: the columns the user did not size fit them
    // and the rows again.
    FitColumnsToContents();
    UpdateCaption();
    FScanningForm->SetCaption(ScanningCaption());
    UpdateGreyedReasons();
}

void TNodeListForm::QueueGreyedReasons()
{
    if (FGreyedReasonsQueued)
        return;
    FGreyedReasonsQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FGreyedReasonsQueued = false;
            UpdateGreyedReasons();
        },
        Qt::QueuedConnection);
}

void TNodeListForm::UpdateGreyedReasons()
{
    FSettingGreyedReasons = true;
    for (const auto& [action, hint] : FToolBarHints) {
        QString tip = tr(hint);
        if (!action->isEnabled())
            if (const QString why = GreyedReason(action); !why.isEmpty())
                tip += QLatin1Char('\n') + why;
        if (action->toolTip() != tip)
            action->setToolTip(tip);
    }
    FSettingGreyedReasons = false;
}

QString TNodeListForm::GreyedReason(const QAction* Action) const
{
    if (FDeviceWindowOpen)
        return tr("Not while a device's programming window is open: close that window first.");
    if (FFormDisabledAtModemError && Action != FActions.NodeSettings)
        return tr("Not while the communication port %1 is lost: once the modem is back, \"Connect\" opens the port "
                  "again.")
            .arg(PortName());
    if (PollingRuns())
        return tr("Not while polling runs: stop \"Polling\" first.");
    if (Action == FActions.DeviceDetecting && RecordingRuns())
        return tr("Not while a recording runs: a new detection would end it.");
    if (Action == FActions.PollingStartStop)
        return tr("Tick a device in the list, or open its trend window, to poll it.");
    if (Action == FActions.NodeSettings || Action == FActions.DeviceDetecting)
        return {};
    if (!RowUsable(SelectedIndex()))
        return tr("Choose a device in the list first.");
    if (Action == FActions.DeviceUserCalibration)
        return tr("The chosen device has no calibration of its own.");
    if (Action == FActions.TrendWindowClose)
        return tr("The chosen device has no trend window open.");
    return {};
}

QString TNodeListForm::ScanningCaption() const
{
    return tr("Scanning network...") + QStringLiteral(" (")
           + Format(tr("Node %0.2d[%s]"), {FMyFormID, FFormTitleComName}) + QStringLiteral(")");
}

void TNodeListForm::UpdateCaption()
{
    SetCaption(Format(tr("Node %0.2d[%s] - Device list..."), {FMyFormID, FFormTitleComName}));
}

void TNodeListForm::SetFormTitleComName(const QString& Value)
{
    FFormTitleComName = Value;
    UpdateCaption();
}

void TNodeListForm::DoShow()
{
    UpdateCaption();
    TForm::DoShow();
}

void TNodeListForm::SetHartNetwork(THARTNetwork* Value)
{
    if (FHartNetwork == Value)
        return;
    if (FHartNetwork && FPollingLink)
        FHartNetwork->UnRegisterLink(FPollingLink);
    if (FHartNetwork) {
        UnbindPortLife();
        FHartNetwork->OnTrendWindowShownOrHidden = nullptr;
    }
    FHartNetwork = Value;
    if (!FHartNetwork)
        return;
    BindPortLife();
    // A trend window is told gone while it is being freed: the marks are set once it is.
    FHartNetwork->OnTrendWindowShownOrHidden = [this](Integer) {
        QMetaObject::invokeMethod(this, [this] { TrendWindowShownOrHidden(); }, Qt::QueuedConnection);
    };
    // Polling reaches the window through the engine's observer record; it is heard only while the window
    // holds the engine's events.
    if (!FPollingLink) {
        FPollingLink = Create<THARTNetworkEventLinks>(nullptr);
        FPollingLink->OnPollingStart = [this](TObject*, Integer n) {
            if (FNetworkEventsBound)
                PollingStarted(n);
        };
        FPollingLink->OnPollingEnd = [this](TObject*) {
            if (FNetworkEventsBound)
                PollingEnded();
        };
        FPollingLink->OnPollingProgress = [this](TObject*, Integer dev, Integer cmd, TPollingState state) {
            if (FNetworkEventsBound)
                PollingProgress(dev, cmd, state);
        };
        FPollingLink->OnPollingError = [this](TObject*, const QString& msg, Integer dev, TComErrorKind kind) {
            if (FNetworkEventsBound)
                PollingError(msg, dev, kind);
        };
        FPollingLink->OnNoMorePollingError = [this](TObject*, Integer dev) {
            if (FNetworkEventsBound)
                PollingNoMoreError(dev);
        };
        FPollingLink->OnPollingMaxTimerProgress = [this](TObject*, Cardinal sec, bool elapsed) {
            if (FNetworkEventsBound)
                PollingMaxTimerProgress(sec, elapsed);
        };
    }
    FHartNetwork->RegisterLink(FPollingLink);
    BindTransportEvents();
}

TLogForm* TNodeListForm::LogForm() const
{
    return FLogForm;
}

void TNodeListForm::SetLogForm(TLogForm* Value)
{
    FLogForm = Value;
    QAction* action = FActions.LogWindowOnOff;
    action->setVisible(Value != nullptr);
    action->setEnabled(Value != nullptr);
}

void TNodeListForm::SetMyNodeNetworkSettings(TNodeNetworkSettingsHolder* Value)
{
    if (Value)
        FMyNodeNetworkSettings->Assign(Value);
}

void TNodeListForm::Log(const QString& Msg, Integer LogClass)
{
    if (FLogForm)
        FLogForm->Add_Log(QStringLiteral("SYS"), Msg, TLogClassType(LogClass));
}

// ---------------------------------------------------------------------------------------------------------
// Rows

QTreeWidgetItem* TNodeListForm::Row(Integer DevIndex) const
{
    if (DevIndex < 0 || DevIndex >= FDeviceListView->topLevelItemCount())
        return nullptr;
    return FDeviceListView->topLevelItem(DevIndex);
}

Integer TNodeListForm::RowCount() const
{
    return FDeviceListView->topLevelItemCount();
}

Integer TNodeListForm::RowState(Integer DevIndex) const
{
    const QTreeWidgetItem* item = Row(DevIndex);
    return item ? item->data(0, Qt::UserRole).toInt() : nrs_None;
}

void TNodeListForm::SetRowState(Integer DevIndex, Integer State)
{
    QTreeWidgetItem* item = Row(DevIndex);
    if (!item || RowState(DevIndex) == State)
        return;
    FSettingRows = true;
    item->setData(0, Qt::UserRole, State);
    FSettingRows = false;
    if (State != nrs_Identified && State != nrs_ZeroIDAccepted)
        UntickRow(item);
    PaintRow(item);
}

void TNodeListForm::UntickRow(QTreeWidgetItem* Item)
{
    if (!Item || Item->checkState(0) == Qt::Unchecked)
        return;
    FSettingRows = true;
    Item->setCheckState(0, Qt::Unchecked);
    FSettingRows = false;
    // The network list shows the same ticks.
    if (OnDeviceMeasWinChangeCheckedState)
        OnDeviceMeasWinChangeCheckedState(this, FMyFormID, FDeviceListView->indexOfTopLevelItem(Item), false);
}

void TNodeListForm::SetItemState(Integer DevIndex, Integer State)
{
    if (!Row(DevIndex))
        return;
    switch (State) {
    case nrs_Identified: {
        SetRowState(DevIndex, State);
        // The row is cleared of any conflict mark; its status is again what the device last answered, not
        // an empty cell until the next answer.
        const THART_Generic* driver = Driver(DevIndex);
        SetStatusText(DevIndex, FFormDisabledAtModemError ? LostRowStatusText()
                                : driver                  ? RowStatusText(DevIndex, driver)
                                                          : QString());
        break;
    }
    case nrs_ZeroIDNotAccepted:
    case nrs_ZeroIDAccepted:
    case nrs_Deleted: SetRowState(DevIndex, State); break;
    case nrs_AddressConflict:
        SetRowState(DevIndex, State);
        SetStatusText(DevIndex, tr("Error! \"Polling Address\" conflict!"));
        break;
    default: break;
    }
}

bool TNodeListForm::RowUsable(Integer DevIndex) const
{
    const Integer state = RowState(DevIndex);
    return state == nrs_Identified || state == nrs_ZeroIDAccepted;
}

bool TNodeListForm::RowChecked(Integer DevIndex) const
{
    const QTreeWidgetItem* item = Row(DevIndex);
    return item && item->checkState(0) == Qt::Checked;
}

QString TNodeListForm::CellText(Integer DevIndex, Integer Column) const
{
    const QTreeWidgetItem* item = Row(DevIndex);
    return item ? item->text(Column) : QString();
}

QColor TNodeListForm::CellColor(Integer DevIndex, Integer Column) const
{
    const QTreeWidgetItem* item = Row(DevIndex);
    if (!item || item->background(Column).style() == Qt::NoBrush)
        return QColor();
    return item->background(Column).color();
}

void TNodeListForm::PaintRow(QTreeWidgetItem* Item)
{
    const Integer state = Item->data(0, Qt::UserRole).toInt();
    for (int c = 0; c < nlc_Count; ++c) {
        QBrush back;
        if (FFormDisabledAtModemError) {
            back = FDeviceListView->palette().brush(QPalette::Base);
        } else if (state == nrs_ZeroIDNotAccepted || state == nrs_ZeroIDAccepted) {
            back = QBrush((c == nlc_DeviceID || c == nlc_Status) ? QColor(Qt::red) : Silver);
        } else if (state == nrs_AddressConflict) {
            back = QBrush(QColor(Qt::yellow));
        } else if (state == nrs_Deleted) {
            back = QBrush(Silver);
        }
        FSettingRows = true;
        Item->setBackground(c, back);
        Item->setForeground(c, back.style() == Qt::NoBrush ? QBrush() : QBrush(QColor(Qt::black)));
        FSettingRows = false;
    }
}

void TNodeListForm::RepaintRows()
{
    for (Integer i = 0; i < RowCount(); ++i)
        PaintRow(Row(i));
}

THART_Generic* TNodeListForm::Driver(Integer DevIndex) const
{
    if (!FHartNetwork || DevIndex < 0 || DevIndex > 255)
        return nullptr;
    return FHartNetwork->GetDevice(Byte(DevIndex));
}

TDev_HartGeneric* TNodeListForm::DeviceObject(Integer DevIndex) const
{
    if (!FHartNetwork || DevIndex < 0 || DevIndex > 255)
        return nullptr;
    return dynamic_cast<TDev_HartGeneric*>(FHartNetwork->GetDevice_(Byte(DevIndex)));
}

Integer TNodeListForm::SelectedIndex() const
{
    QTreeWidgetItem* item = FDeviceListView->currentItem();
    if (!item || !item->isSelected()) {
        const QList<QTreeWidgetItem*> selected = FDeviceListView->selectedItems();
        item = selected.isEmpty() ? nullptr : selected.first();
    }
    return item ? FDeviceListView->indexOfTopLevelItem(item) : -1;
}

void TNodeListForm::SelectionMoved()
{
    const Integer now = SelectedIndex();
    if (now == FSelectedRow)
        return;
    const Integer before = std::exchange(FSelectedRow, now);
    if (before >= 0 && before < RowCount())
        RowSelectionChanged(before, false);
    RowSelectionChanged(now, now >= 0);
    // What a greyed action needs may be the row chosen now.
    QueueGreyedReasons();
}

void TNodeListForm::SelectRow(Integer DevIndex)
{
    if (QTreeWidgetItem* row = Row(DevIndex)) {
        FDeviceListView->setCurrentItem(row);
        row->setSelected(true);
    } else {
        FDeviceListView->clearSelection();
        FDeviceListView->setCurrentItem(nullptr);
    }
}

Integer TNodeListForm::IndexOfDriver(THART_Generic* Device) const
{
    if (!FHartNetwork || !Device)
        return -1;
    for (Integer i = 0; i < FHartNetwork->GetDeviceCount(); ++i)
        if (FHartNetwork->GetDevice(Byte(i)) == Device)
            return i;
    return -1;
}

void TNodeListForm::AddFoundDevices(Integer Count)
{
    if (!FHartNetwork)
        return;
    for (Integer i = 0; i < Count && i < FHartNetwork->GetDeviceCount(); ++i) {
        THART_Generic* driver = FHartNetwork->GetDevice(Byte(i));
        if (!driver)
            continue;
        TDevice dev = driver->GetDeviceIDData();
        dev.Enabled = false;
        auto* item = new QTreeWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setText(nlc_No, QString::number(++FRowCounter));
        item->setText(nlc_Address, QString::number(dev.Saddress));
        item->setText(nlc_Factory, GetLabelingFactoryStrByID(dev.DevFactID, dev.DevTypeID));
        item->setText(nlc_DeviceID, Format(QStringLiteral("%0.6x"), {Integer(dev.DevID)}));
        item->setCheckState(0, dev.Enabled ? Qt::Checked : Qt::Unchecked);
        Integer state = nrs_Identified;
        if (dev.DevID == 0) {
            item->setText(nlc_Status, InvalidDevIDText());
            item->setToolTip(nlc_Status, InvalidDevIDText());
            state = driver->DevIDIsPossibleZeroModeOn() ? nrs_ZeroIDAccepted : nrs_ZeroIDNotAccepted;
        }
        item->setData(0, Qt::UserRole, state);
        FSettingRows = true;
        FDeviceListView->addTopLevelItem(item);
        FSettingRows = false;
        PaintRow(item);
        const QString text = Format(QStringLiteral("saddr: %d; type: %d; DeviceId: %d"),
                                    {Integer(dev.Saddress), Integer(dev.DevTypeID), Integer(dev.DevID)});
        if (dev.DevID != 0)
            Log(tr("Add Device to list and create device object: ") + text, LogClass_AutoByClassName);
        else
            Log(tr("Add Device to list and create device object: ") + text + QStringLiteral(" --> ") + InvalidDevIDText(),
                LogClass_Warning);
        // The device's answers with its texts or its new address reach its row also while a device window
        // holds the engine's events.
        if (TDev_HartGeneric* object = DeviceObject(i))
            object->OnIdentityTextsAnswered = [this](TObject* Sender, Integer, Integer) {
                auto* answered = dynamic_cast<TDev_HartGeneric*>(Sender);
                const Integer index = answered ? IndexOfDriver(answered->DeviceHARTEngine()) : -1;
                if (index >= 0)
                    RefreshIdentityCells(index, answered->DeviceHARTEngine()->CmdReceived());
            };
        // The measuring window closed with its own button is the device unticked: it is not polled for a
        // window no one sees. The window is freed by the untick, once its close has ended.
        if (TDev_HartGeneric* object = DeviceObject(i))
            object->OnMeasWinClosedByUser = [this](TObject* Sender, Integer, Integer) {
                auto* closed = dynamic_cast<TDev_HartGeneric*>(Sender);
                const Integer index = closed ? IndexOfDriver(closed->DeviceHARTEngine()) : -1;
                if (index >= 0)
                    QMetaObject::invokeMethod(
                        this,
                        [this, index] {
                            if (QTreeWidgetItem* item = Row(index))
                                item->setCheckState(0, Qt::Unchecked);
                        },
                        Qt::QueuedConnection);
            };
        // The counters follow every frame of the device, also those of the roads whose answers reach a device
        // window and not this list (a programming window's reads and writes, a recording's end).
        driver->OnStatisticCounterChanged = [this](TObject* Sender) {
            auto* counted = dynamic_cast<THART_Generic*>(Sender);
            RefreshCounterCells(IndexOfDriver(counted), counted);
            FollowAnswers(IndexOfDriver(counted), counted);
        };
        FollowAnswers(i, driver);
        if (OnAddDeviceToNode)
            OnAddDeviceToNode(this, FMyFormID, i, driver->Tag(), dev, Count, QString());
    }
    ListContentChanged();
    FitColumnsToContents();
}

void TNodeListForm::FitColumnsToContents()
{
    for (int c = 0; c < nlc_Count; ++c)
        FitColumnToContents(c);
}

void TNodeListForm::FitColumnToContents(int Column)
{
    if (FUserSizedColumns[Column])
        return;
    FAutoSizingColumns = true;
    FDeviceListView->resizeColumnToContents(Column);
    FAutoSizingColumns = false;
}

void TNodeListForm::SetStatusText(Integer DevIndex, const QString& Text)
{
    QTreeWidgetItem* item = Row(DevIndex);
    if (!item)
        return;
    QString text = Text;
    if (RowState(DevIndex) == nrs_ZeroIDAccepted)
        text = Text.isEmpty() ? InvalidDevIDText() : InvalidDevIDText(Text);
    if (item->text(nlc_Status) == text)
        return;
    FSettingRows = true;
    item->setText(nlc_Status, text);
    // Whole under the pointer too where the user made the column narrower than the text.
    item->setToolTip(nlc_Status, text);
    FSettingRows = false;
    // A status is read whole ("Not reachable: the communication port is lost!"): its column follows it, unless
    // the user gave the column a width; the list scrolls sideways.
    FitColumnToContents(nlc_Status);
    FDeviceListView->viewport()->update();
}

void TNodeListForm::SetDeviceIDCell(Integer DevIndex, Cardinal DevID)
{
    QTreeWidgetItem* item = Row(DevIndex);
    THART_Generic* driver = Driver(DevIndex);
    if (!item)
        return;
    FSettingRows = true;
    item->setText(nlc_DeviceID, Format(QStringLiteral("%0.6x"), {Integer(DevID)}));
    FSettingRows = false;
    Integer state = nrs_Identified;
    if (DevID == 0)
        state = driver && driver->DevIDIsPossibleZeroModeOn() ? nrs_ZeroIDAccepted : nrs_ZeroIDNotAccepted;
    SetRowState(DevIndex, state);
}

void TNodeListForm::RefreshCounterCells(Integer DevIndex, const THART_Generic* Device)
{
    QTreeWidgetItem* item = Row(DevIndex);
    if (!item || !Device)
        return;
    FSettingRows = true;
    item->setText(nlc_TxCount, QString::number(Device->TxCount()));
    item->setText(nlc_RxCount, QString::number(Device->RxCount()));
    FSettingRows = false;
}

void TNodeListForm::RefreshCountersAndStatus(Integer DevIndex, THART_Generic* Device)
{
    QTreeWidgetItem* item = Row(DevIndex);
    if (!item)
        return;
    RefreshCounterCells(DevIndex, Device);
    FSettingRows = true;
    item->setText(nlc_TimeStamp, DateTimeToStr(Now()));
    FSettingRows = false;
    // The device's reason in the language chosen.
    SetStatusText(DevIndex, RowStatusText(DevIndex, Device));
}

namespace {

// The row's memory of the device's counters when they last changed, and whether its last request went
// unanswered.
constexpr int SeenLostRole = Qt::UserRole + 1;
constexpr int SeenRxRole = Qt::UserRole + 2;
constexpr int SilentRole = Qt::UserRole + 3;

} // namespace

QString TNodeListForm::RowStatusText(Integer DevIndex, const THART_Generic* Device) const
{
    const QTreeWidgetItem* item = Row(DevIndex);
    if (item && item->data(nlc_Status, SilentRole).toBool())
        return TComEngine::NoAnswerText();
    return Device ? DeviceStatusText(Device) : QString();
}

void TNodeListForm::FollowAnswers(Integer DevIndex, const THART_Generic* Device)
{
    QTreeWidgetItem* item = Row(DevIndex);
    if (!item || !Device)
        return;
    // Whichever road the request took (a programming window's read holds the engine's events, and the row
    // hears only of its counters), a request lost tells the row that the device stopped answering, and the
    // next answer that it answers again. The answer's own text, when the row hears of it, follows.
    const QVariant seenLost = item->data(nlc_Status, SeenLostRole);
    const QVariant seenRx = item->data(nlc_Status, SeenRxRole);
    const Int64 lost = Device->LostRxCount();
    const Int64 rx = Device->RxCount();
    const bool wasSilent = item->data(nlc_Status, SilentRole).toBool();
    bool silent = wasSilent;
    if (seenRx.isValid() && rx > seenRx.toLongLong())
        silent = false;
    else if (seenLost.isValid() && lost > seenLost.toLongLong())
        silent = true;
    FSettingRows = true;
    item->setData(nlc_Status, SeenLostRole, qlonglong(lost));
    item->setData(nlc_Status, SeenRxRole, qlonglong(rx));
    item->setData(nlc_Status, SilentRole, silent);
    FSettingRows = false;
    if (silent != wasSilent)
        SetStatusText(DevIndex, RowStatusText(DevIndex, Device));
}

QString TNodeListForm::DeviceStatusText(const THART_Generic* Device)
{
    const QString answer = THART_Generic::ErrorMessageShown(Device->HARTErrorStr());
    constexpr Byte LoopCurrentFixed = 0x08;
    if (!(Device->LastResponseCodes().Status & LoopCurrentFixed))
        return answer;
    return tr("%1 Loop current fixed").arg(answer);
}

void TNodeListForm::RefreshDeviceRow(Integer DevIndex)
{
    QTreeWidgetItem* item = Row(DevIndex);
    THART_Generic* driver = Driver(DevIndex);
    if (!item || !driver)
        return;
    const TDevice dev = driver->GetDeviceIDData();
    FSettingRows = true;
    item->setText(nlc_Address, QString::number(dev.Saddress));
    item->setText(nlc_Descriptor, driver->Descriptor());
    item->setText(nlc_Date, FormatDateTime(UserFormatSettings().ShortDateFormat, driver->Date()));
    item->setText(nlc_Message, driver->Message());
    FSettingRows = false;
    SetTagCell(DevIndex, driver->Tag());
    SetDeviceIDCell(DevIndex, dev.DevID);
    RefreshCountersAndStatus(DevIndex, driver);
}

void TNodeListForm::DeviceChanged(THART_Generic* Device)
{
    const Integer index = IndexOfDriver(Device);
    QTreeWidgetItem* item = Row(index);
    if (!item)
        return;
    FSettingRows = true;
    const Word command = Device->CmdReceived();
    switch (command) {
    case 131:
    case 132: RefreshMakerParameterItem(index, Device, false); break;
    default: break;
    }
    FSettingRows = false;
    RefreshIdentityCells(index, command);
    if (FEditWrite.DevIndex == index) {
        const Word written = FEditWrite.Column == nlc_Address ? 6 : FEditWrite.Column == nlc_Message ? 17 : 18;
        if (command == written)
            FEditWrite.Confirmed = true;
    }
    if (command == 6)
        ReevaluateAddressConflicts(FEditedRow);
    RefreshCountersAndStatus(index, Device);
}

void TNodeListForm::RefreshIdentityCells(Integer DevIndex, Word Command)
{
    QTreeWidgetItem* item = Row(DevIndex);
    THART_Generic* driver = Driver(DevIndex);
    if (!item || !driver)
        return;
    FSettingRows = true;
    switch (Command) {
    case 6: item->setText(nlc_Address, QString::number(driver->GetDeviceIDData().Saddress)); break;
    case 12:
    case 17: item->setText(nlc_Message, driver->Message()); break;
    case 13:
    case 18:
        item->setText(nlc_Descriptor, driver->Descriptor());
        item->setText(nlc_Date, FormatDateTime(UserFormatSettings().ShortDateFormat, driver->Date()));
        break;
    default: break;
    }
    FSettingRows = false;
    if (Command == 13 || Command == 18)
        SetTagCell(DevIndex, driver->Tag());
    // A text written or read after the detection is read whole, as the status is.
    for (int column : {nlc_Tag, nlc_Descriptor, nlc_Date, nlc_Message})
        FitColumnToContents(column);
}

void TNodeListForm::SetTagCell(Integer DevIndex, const QString& Tag)
{
    QTreeWidgetItem* item = Row(DevIndex);
    if (!item || item->text(nlc_Tag) == Tag)
        return;
    FSettingRows = true;
    item->setText(nlc_Tag, Tag);
    FSettingRows = false;
    if (OnDeviceTagChanged)
        OnDeviceTagChanged(this, FMyFormID, DevIndex, Tag);
}

void TNodeListForm::DeviceFrameError(THART_Generic* Device)
{
    const Integer index = IndexOfDriver(Device);
    if (!Row(index))
        return;
    const Byte command = Device->CmdReceived();
    if (command == 131 || command == 132)
        RefreshMakerParameterItem(index, Device, true);
    RefreshCountersAndStatus(index, Device);
}

void TNodeListForm::RefreshMakerParameterItem(Integer DevIndex, THART_Generic* Device, bool FrameError)
{
    auto* maker = dynamic_cast<THART_QelGeneric*>(Device);
    TDev_HartGeneric* object = DeviceObject(DevIndex);
    TParameterHolder* list = object ? object->DeviceParameterHolder() : nullptr;
    TParameterItem* item =
        maker && list && list->Parameters() ? list->Parameters()->GetItemByPID(maker->LastRDWRIndex()) : nullptr;
    if (!item)
        return;
    if (FrameError) {
        // A whole answer that reports an error shows the device's own message; a damaged one, the frame error.
        item->SetStatus(!maker->LastResponseCodes().Success() && maker->GetLastFrameError() == hferr_NONE
                            ? maker->HARTErrorStr()
                            : QStringLiteral("HART: ") + maker->LastFrameErrorStr() + QStringLiteral(" error"));
        return;
    }
    const THART_QelGenericParamItem param = maker->GetParam(maker->LastRDWRIndex());
    item->BeginUpdate();
    item->SetValue(Single(param.Value));
    item->SetStatus(param.Status);
    item->SetValueUnitDimCode(param.DimCode);
    item->SetValueUnitDim(param.Dim);
    item->SetAttrib(param.Attrib);
    item->EndUpdate();
}

// ---------------------------------------------------------------------------------------------------------
// The engine's events

void TNodeListForm::BindTransportEvents()
{
    TComEngine* com = FHartNetwork ? FHartNetwork->ComEngine() : nullptr;
    if (!com)
        return;
    com->OnMessage = [this](TObject*, const QString& text) {
        FPanels[0]->setText(text);
        if (FSystemLog)
            FSystemLog->Add_Log(QStringLiteral("SYS"), text, LogClass_AutoByClassName);
    };
    com->OnStateChanged = [this](TObject*, const QString& text) { SetStateWord(text); };
    com->OnComEngineTerminatedError = [this](TObject*, const QString& text, Integer code) {
        ComEngineTerminatedError(text, code);
    };
    com->OnStartConnecting = [this](TObject*) { StartConnecting(); };
    com->OnConnectingEnd = [this](TObject*, bool ok) { ConnectingEnd(ok); };
}

void TNodeListForm::ClearTransportEvents()
{
    TComEngine* com = FHartNetwork ? FHartNetwork->ComEngine() : nullptr;
    if (!com)
        return;
    com->OnMessage = nullptr;
    com->OnStateChanged = nullptr;
    com->OnComStateChanged = nullptr;
    com->OnComEngineTerminatedError = nullptr;
    com->OnStartConnecting = nullptr;
    com->OnConnectingEnd = nullptr;
    com->OnDisconnected = nullptr;
}

void TNodeListForm::BindNetworkEvents()
{
    if (!FHartNetwork)
        return;
    BindTransportEvents();
    THARTNetwork* net = FHartNetwork;
    net->OnDeviceSearchingStart = [this](TObject*, Integer position, bool special) {
        DeviceSearchingStart(position, special);
    };
    net->OnDeviceSearchingProgress = [this](TObject*, Integer position, Integer, TFoundTypes found, const QString&) {
        DeviceSearchingProgress(position, found);
    };
    net->OnEndOfDetect = [this](TObject*, Byte count) { EndOfDetect(count, false); };
    net->OnDetectCancelByUserEnabled = [](TObject*, Byte, bool& enabled) { enabled = true; };
    net->OnDetectCancelByUser = [this](TObject*, Byte count) { EndOfDetect(count, true); };
    net->OnErrorByDeviceDetect = [this](TObject*, Byte count, const QString& msg, bool end) {
        ErrorByDeviceDetect(count, msg, end);
    };
    net->OnDeviceChanged = [this](TObject*, THART_Generic* device, TSystemStatus) { DeviceChanged(device); };
    net->OnDeviceFrameError = [this](TObject*, THART_Generic* device, TSystemStatus) { DeviceFrameError(device); };
    net->OnDevicesBatchCMDStart = [this](TObject*, Byte, Integer count) { DevicesBatchCMDStart(count); };
    net->OnDevicesBatchCMDProgress = [this](TObject*, bool, Integer dev, Integer count, Byte, Integer sum, Byte cmd,
                                            const QString&) { DevicesBatchCMDProgress(dev, count, sum, cmd); };
    net->OnDevicesBatchCMDCancel = [this](TObject*, Byte, Integer, Byte, bool& enabled) {
        OneDeviceCMDCancel(enabled);
    };
    // The multi-device batch reads the tags and texts of the devices just found: their columns take them.
    net->OnDevicesBatchCMDEnd = [this](TObject*, bool) {
        CloseBatchWindow();
        FitColumnsToContents();
    };
    net->OnDevicesBatchCMDEndCancel = [this](TObject*, Byte, Integer, Byte) {
        CloseBatchWindow();
        FitColumnsToContents();
    };
    net->OnDevicesBatchCMDError = [this](TObject*, const QString& msg, Byte dev, TRetryErrorMode& mode) {
        Integer m = mode;
        DevicesBatchCMDError(msg, dev, m);
        mode = TRetryErrorMode(m);
    };
    net->OnOneDeviceCMDStart = [this](TObject*, Byte dev, Byte count, TSystemStatus status) {
        FBatchDevIndex = dev;
        if (FLoadingEditor && (status == sys_stat_SendParams || status == sys_stat_SendSettings)) {
            FDownloadFromFile = true;
            FDownloadFromFileName = FLoadingEditor->LoadedFileName();
        }
        OneDeviceCMDStart(count, status);
    };
    net->OnOneDeviceCMDProgress = [this](TObject*, bool query, Byte dev, Byte count, Byte index, Byte cmd,
                                         const QString&) { OneDeviceCMDProgress(query, dev, count, index, cmd); };
    net->OnOneDeviceCMDCancel = [this](TObject*, Byte, Byte, Byte, bool& enabled) { OneDeviceCMDCancel(enabled); };
    net->OnOneDeviceCMDEnd = [this](TObject*, bool endError) { OneDeviceCMDEnd(endError); };
    net->OnOndeDeviceCMDEndCancel = [this](TObject*, Byte, Byte, Byte) {
        OneDeviceCMDEnd(true);
        FSaveAfterRead = false;
        FLoadAfterStatus = false;
    };
    net->OnOneDeviceCMDError = [this](TObject*, const QString& msg, Byte dev, TRetryErrorMode& mode) {
        Integer m = mode;
        OneDeviceCMDError(msg, dev, m);
        mode = TRetryErrorMode(m);
    };
    FNetworkEventsBound = true;
}

void TNodeListForm::UnbindNetworkEvents()
{
    if (!FHartNetwork)
        return;
    THARTNetwork* net = FHartNetwork;
    net->OnDeviceSearchingStart = nullptr;
    net->OnDeviceSearchingProgress = nullptr;
    net->OnEndOfDetect = nullptr;
    net->OnDetectCancelByUser = nullptr;
    net->OnErrorByDeviceDetect = nullptr;
    net->OnDeviceChanged = nullptr;
    net->OnDeviceFrameError = nullptr;
    net->OnDeviceChangedPrgCalWF = nullptr;
    net->OnDeviceErrorPrgCalWF = nullptr;
    net->OnDevicesBatchCMDStart = nullptr;
    net->OnDevicesBatchCMDProgress = nullptr;
    net->OnDevicesBatchCMDCancel = nullptr;
    net->OnDevicesBatchCMDEnd = nullptr;
    net->OnDevicesBatchCMDEndCancel = nullptr;
    net->OnDevicesBatchCMDError = nullptr;
    net->OnOneDeviceCMDStart = nullptr;
    net->OnOneDeviceCMDProgress = nullptr;
    net->OnOneDeviceCMDCancel = nullptr;
    net->OnOneDeviceCMDEnd = nullptr;
    net->OnOndeDeviceCMDEndCancel = nullptr;
    net->OnOneDeviceCMDError = nullptr;
    FNetworkEventsBound = false;
}

void TNodeListForm::SetStateWord(const QString& Text)
{
    ShowTransportStateWord(FPanels[1], Text);
}

void TNodeListForm::StartConnecting()
{
    FPortOpeningForm->FormRepozToOwnerFormPoz(this, fp_Center);
    FPortOpeningForm->Show();
    setEnabled(false);
}

void TNodeListForm::ConnectingEnd(bool Connected)
{
    if (Connected) {
        FActions.Connect->setEnabled(false);
        FActions.Disconnect->setEnabled(true);
    }
    FPortOpeningForm->hide();
    // The asking of the devices that follows an open keeps the window as it is until it ends.
    if (!ConfirmingDevices())
        setEnabled(true);
    FDeviceListView->setFocus();
}

void TNodeListForm::ComEngineTerminatedError(const QString&, Integer ErrorCode)
{
    // The port vanished; every further report of the same loss (the transport may see it once per pending exchange)
    // finds the port's life lost already.
    if (ErrorCode != -1)
        return;
    if (TPortLife* life = Life())
        life->Handle(TPortLifeEvent::PortGone);
}

void TNodeListForm::TellPortLoss()
{
    FPortLossBoxDue = false;
    if (FPortLossBoxOpen || FDestroying)
        return;
    // The port may be back and open again by the time the box would come: the status line says what stands.
    const TPortLife* life = Life();
    if (life && life->State() == TPortLifeState::Open)
        return;
    QPointer<TNodeListForm> alive(this);
    const QString port = FHartNetwork && FHartNetwork->ComEngine() ? FHartNetwork->ComEngine()->Port() : QString();
    ShowPortLossBox(tr("The communication port %1 disappeared or no longer exists!\r\nCheck the Modem and / or the "
                       "communication port!\r\nOnce the modem is back under this port name, the work goes on by "
                       "itself: polling, a held recording, and a device window at its next read or send; \"Connect\" "
                       "in the device list's menu opens the port at once.\r\nIf the modem comes back under another "
                       "port name, choose that port in \"Node Settings\".")
                        .arg(port),
                    mtError, TPortLifeState::Lost);
}

void TNodeListForm::ShowPortLossBox(const QString& Text, TMsgDlgType Type, TPortLifeState Tells)
{
    // A state passed before its box could come is not told as standing: the status line says what stands.
    if (const TPortLife* life = Life(); life && life->State() != Tells)
        return;
    FPortLossBoxOpen = true;
    const QPointer<TNodeListForm> alive(this);
    const auto box = std::make_shared<TMessageDlgWithdrawal>();
    FPortLossBox = box;
    FPortLossBoxTells = Tells;
    MessageDlg(Text, Type, {mbOK}, box);
    if (!alive || FPortLossBox != box)
        return;
    FPortLossBox.reset();
    FPortLossBoxOpen = false;
}

void TNodeListForm::WithdrawPortLossBoxNoLongerTrue()
{
    // The box told a state of the port that has passed (the port is back, the devices answer again): left open it
    // would tell the user of a loss while the work goes on. The network's line says what stands now.
    const TPortLife* life = Life();
    if (!FPortLossBox || (life && life->State() == FPortLossBoxTells))
        return;
    const std::shared_ptr<TMessageDlgWithdrawal> box = std::exchange(FPortLossBox, nullptr);
    FPortLossBoxOpen = false;
    box->Withdraw();
}

// ---------------------------------------------------------------------------------------------------------
// The port

TPortLife* TNodeListForm::Life() const
{
    return FHartNetwork ? FHartNetwork->PortLife() : nullptr;
}

void TNodeListForm::BindPortLife()
{
    TPortLife* life = Life();
    if (!life)
        return;
    TPortLife::THooks& hooks = life->Hooks();
    // Held work goes on only once this window holds the network again: not while a device window holds it, nor
    // while a detection runs.
    const std::function<bool()> engineFree = hooks.NetworkFree;
    hooks.NetworkFree = [this, engineFree] {
        return FNetworkEventsBound && !FDetecting && (!engineFree || engineFree());
    };
    hooks.StartPolling = [this] { ResumePollingAfterLoss(); };
    // Polling as this window started or saw it: the engine may have ended it on the loss already.
    hooks.PollingRuns = [this] { return PollingRuns(); };
    const std::function<void()> engineEnd = hooks.EndWork;
    hooks.EndWork = [this, engineEnd] {
        const bool nested = std::exchange(FEndingForLostPort, true);
        QPointer<TNodeListForm> alive(this);
        if (engineEnd)
            engineEnd();
        if (alive)
            FEndingForLostPort = nested;
    };
    life->OnChanged = [this](const TPortLifeChange& Change) { PortLifeChanged(Change); };
    FHartNetwork->OnIdentityCheckProgress = [this](Integer Index, Integer Count) { DeviceCheckProgress(Index, Count); };
}

void TNodeListForm::UnbindPortLife()
{
    if (FHartNetwork)
        FHartNetwork->OnIdentityCheckProgress = nullptr;
    TPortLife* life = Life();
    if (!life)
        return;
    life->OnChanged = nullptr;
    FHartNetwork->ResetPortLifeHooks();
}

QString TNodeListForm::PortName() const
{
    return FHartNetwork && FHartNetwork->ComEngine() ? FHartNetwork->ComEngine()->Port() : FFormTitleComName;
}

bool TNodeListForm::PortConnected() const
{
    return FHartNetwork && FHartNetwork->ComEngine() && FHartNetwork->ComEngine()->Connected();
}

bool TNodeListForm::PollingWaitsForThePort() const
{
    const TPortLife* life = Life();
    return life && life->PollingWaits();
}

bool TNodeListForm::OtherDevicesOnPort() const
{
    const TPortLife* life = Life();
    return life && life->State() == TPortLifeState::NotConfirmed
           && life->Reason() == TPortLifeReason::DevicesDidNotAnswer;
}

bool TNodeListForm::ConfirmingDevices() const
{
    const TPortLife* life = Life();
    return life && life->State() == TPortLifeState::Confirming;
}

void TNodeListForm::EndDeviceCheck()
{
    if (TPortLife* life = Life(); life && life->State() == TPortLifeState::Confirming)
        life->Handle(TPortLifeEvent::CheckCancelled);
}

void TNodeListForm::PortLifeChanged(const TPortLifeChange& Change)
{
    if (FDestroying)
        return;
    const QPointer<TNodeListForm> alive(this);
    // The loss of a port in use: whatever waited for an answer through it ends, and its windows go.
    if (Change.To == TPortLifeState::Lost && Change.From != TPortLifeState::Lost && (Change.Acts & plaEndWork)) {
        for (int i = 0; i < 3; ++i)
            FPanels[i]->clear();
        FPortLifeLine.clear();
        FinishEditWrite(false);
        EndSubItemEdit();
        CloseBatchWindow();
        if (FScanningForm && FScanningForm->isVisible()) {
            FScanningForm->OnAbortNetworkScanning = nullptr;
            FScanningForm->hide();
        }
        FDetecting = false;
        setEnabled(true);
    }
    if (!alive)
        return;
    // The asking's window shows while it runs.
    if (Change.To == TPortLifeState::Confirming && Change.From != TPortLifeState::Confirming)
        ShowDeviceCheckWindow();
    else if (Change.From == TPortLifeState::Confirming && Change.To != TPortLifeState::Confirming && FDeviceCheckShown) {
        FDeviceCheckShown = false;
        CloseBatchWindow();
    }
    const TPortLife* life = Life();
    const TPortLifeState state = life ? life->State() : Change.To;
    // A port that is back is offered as usual: what needs it opens it.
    const bool outOfReach = state == TPortLifeState::Lost || state == TPortLifeState::NotConfirmed
                            || (state == TPortLifeState::Confirming && FFormDisabledAtModemError);
    if (outOfReach)
        EnterModemErrorState();
    else if (FFormDisabledAtModemError)
        LeaveModemErrorState();
    if (!alive)
        return;
    ShowOutOfReachTexts();
    // A trend window of the network says whether samples can come.
    for (Integer i = 0; FHartNetwork && i < FHartNetwork->GetDeviceCount(); ++i)
        if (TDev_HartGeneric* device = DeviceObject(i))
            if (IDevTrendWindow* trend = device->DeviceTrendWin())
                trend->PortReachChanged();
    // Nothing then waits for the user's OK: the timers tick on while a box is up, the port's return is seen, and
    // held work goes on. The box comes on the event loop's next turn, after whatever reported the change.
    if ((Change.Acts & plaTellLoss) && !FPortLossBoxDue && !FPortLossBoxOpen) {
        FPortLossBoxDue = true;
        QMetaObject::invokeMethod(this, [this] { TellPortLoss(); }, Qt::QueuedConnection);
    }
    if (Change.Acts & plaTellOthers)
        TellOtherDevices();
    WithdrawPortLossBoxNoLongerTrue();
    // Rows that waited for their devices to be asked once the port came back show what they answered.
    if (state == TPortLifeState::Open && Change.From != TPortLifeState::Open && !FFormDisabledAtModemError)
        for (Integer i = 0; i < RowCount(); ++i)
            if (CellText(i, nlc_Status) == NotAskedSincePortBackText())
                if (const THART_Generic* driver = Driver(i)) {
                    FollowAnswers(i, driver);
                    SetStatusText(i, RowStatusText(i, driver));
                }
}

void TNodeListForm::ShowPortLifeLine(const QString& Text)
{
    // Only the port life's own word is replaced: a message the transport or a window put there since stays.
    if (Text.isEmpty()) {
        // The port is in use again: the line says so, as the open said before the port life's word replaced it.
        if (!FPortLifeLine.isEmpty() && FPanels[0]->text() == FPortLifeLine) {
            TComEngine* com = FHartNetwork ? FHartNetwork->ComEngine() : nullptr;
            if (com && com->Connected())
                FPanels[0]->setText(QCoreApplication::translate("TComEngine", "%1 Opened.").arg(PortName()));
            else
                FPanels[0]->clear();
        }
        FPortLifeLine.clear();
        return;
    }
    FPortLifeLine = Text;
    FPanels[0]->setText(Text);
}

void TNodeListForm::ShowOutOfReachTexts()
{
    const TPortLife* life = Life();
    if (!life)
        return;
    const QString port = PortName();
    QString line;
    switch (life->State()) {
    case TPortLifeState::Lost:
        switch (life->Reason()) {
        case TPortLifeReason::HeldByOther:
            line = tr("The communication port %1 is there again, but another program holds it.").arg(port);
            break;
        case TPortLifeReason::OtherDevice:
            line = tr("Another device has the name of the communication port %1 now.").arg(port);
            break;
        default: line = tr("The communication port %1 is lost.").arg(port); break;
        }
        break;
    case TPortLifeState::Back: line = tr("The communication port %1 is back.").arg(port); break;
    case TPortLifeState::NotConfirmed:
        line = life->Reason() == TPortLifeReason::DevicesDidNotAnswer
                   ? tr("The devices found before do not answer on the communication port %1.").arg(port)
                   : tr("The devices found before were not asked on the communication port %1.").arg(port);
        break;
    case TPortLifeState::Confirming:
        line = QCoreApplication::translate("TBaseHARTNetwork",
                                           "The port is back: the devices found before are asked for their identity...");
        break;
    default: break;
    }
    ShowPortLifeLine(line);
    if (!FFormDisabledAtModemError)
        return;
    for (Integer i = 0; i < RowCount(); ++i)
        SetStatusText(i, LostRowStatusText());
    // "Polling" stays pressed while polling waits for the port; a click on it stops the wait.
    UpdatePollingEnabled(true);
    SetPollingChecked(life->PollingWaits());
    if (life->PollingWaits())
        FPanels[2]->setText(life->State() == TPortLifeState::NotConfirmed
                                ? tr("Polling goes on once the devices found before answer: \"Connect\" asks them "
                                     "again.")
                                : tr("Polling goes on once the communication port is back."));
    // A recording held by the loss says so there for as long as it is held, before what polling waits for.
    ShowRecordingHeldOrClear();
}

QString TNodeListForm::PortAwayText() const
{
    const TPortLife* life = Life();
    const QString port = PortName();
    switch (life ? life->Reason() : TPortLifeReason::Gone) {
    case TPortLifeReason::HeldByOther:
        return tr("The communication port %1 is there, but another program holds it!\r\nClose that program, or "
                  "choose another port in \"Node Settings\"; the work goes on once the port is free.")
            .arg(port);
    case TPortLifeReason::OtherDevice:
        return tr("Another device has the name of the communication port %1 now: the modem is not back!\r\nOnce it "
                  "is back, the work goes on by itself; if it comes back under another port name, choose that port "
                  "in \"Node Settings\". To work with the device now under this name, choose the port again there.")
            .arg(port);
    default:
        // Nothing goes on by itself where no work waits for the port.
        if (!life || !life->WorkWaits())
            return tr("The communication port %1 is still lost!\r\nOnce the modem is back under this port name, "
                      "try again; if it comes back under another port name, choose that port in \"Node Settings\".")
                .arg(port);
        return tr("The communication port %1 is still lost!\r\nOnce the modem is back under this port name, the "
                  "work goes on by itself; if it comes back under another port name, choose that port in \"Node "
                  "Settings\".")
            .arg(port);
    }
}

QString TNodeListForm::PortRefusalText() const
{
    const TPortLife* life = Life();
    return life && life->State() == TPortLifeState::Lost ? PortAwayText() : PortOpenFailedText(PortName());
}

QString TNodeListForm::NotConfirmedDeviceNames() const
{
    QStringList names;
    if (FHartNetwork)
        for (const Byte index : FHartNetwork->DevicesNotConfirmed())
            if (index < RowCount()) {
                // A row a cut detection left without its tag is named by its device id alone.
                const QString tag = CellText(index, nlc_Tag).trimmed();
                const QString id = CellText(index, nlc_DeviceID);
                names << (tag.isEmpty() ? id : QStringLiteral("%1 (%2)").arg(tag, id));
            }
    return names.join(QStringLiteral(", "));
}

void TNodeListForm::TellOtherDevices()
{
    // Another modem or loop under the port's name, or no HART device: nothing goes on with it as the devices found
    // before. The port is let go, the list stays in its lost state, and only the user goes on from here.
    const QString text =
        tr("The communication port %1 is open again, but the devices found before do not answer on it: %2.\r\n"
           "Another modem or loop may be under this port name now. Nothing is polled, recorded or sent to them "
           "until they answer: once they are back, \"Connect\" in the device list's menu goes on with them, and "
           "\"Detect\" finds the devices that are on the port now.")
            .arg(PortName(), NotConfirmedDeviceNames());
    Log(text, LogClass_Warning);
    if (FPortLossBoxDue || FPortLossBoxOpen)
        return;
    FPortLossBoxDue = true;
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            FPortLossBoxDue = false;
            const TPortLife* life = Life();
            if (FPortLossBoxOpen || FDestroying || !life || life->State() != TPortLifeState::NotConfirmed)
                return;
            ShowPortLossBox(text, mtWarning, TPortLifeState::NotConfirmed);
        },
        Qt::QueuedConnection);
}

void TNodeListForm::ShowDeviceCheckWindow()
{
    FDeviceCheckShown = true;
    FBatchForm->SetCaption(Format(tr("Node [%0.2d]"), {FMyFormID}));
    FBatchForm->SetMessageTitle(QCoreApplication::translate(
        "TBaseHARTNetwork", "The port is back: the devices found before are asked for their identity..."));
    FBatchForm->SetProgressBarState(RowCount(), RowCount() > 0);
    FBatchForm->SetCancelAbortGombVisible(true);
    FBatchForm->OnAbortDevice = [this](TObject*) { EndDeviceCheck(); };
    FBatchForm->FormRepozToOwnerFormPoz(this, fp_Center);
    FBatchForm->Show();
    FBatchForm->UpdateForm(QString(), 0);
    setEnabled(false);
}

void TNodeListForm::DeviceCheckProgress(Integer Index, Integer Count)
{
    if (!FDeviceCheckShown)
        return;
    FBatchForm->UpdateForm(DeviceAskedText(Index, 0), Index, Count);
}

void TNodeListForm::TryConnectToCommunicationPort()
{
    // The list leaves its lost state only once the port is open with its devices: a try while the modem is still
    // away leaves it greyed, and says why. The user's try asks the devices again, also after others answered under
    // the port's name.
    TPortLife* life = Life();
    if (!life || FHartNetwork->GetPollingStateIsProgress())
        return;
    const QPointer<TNodeListForm> alive(this);
    // Another device may have come under the port's name while it was closed, unseen: the devices found before are
    // asked first, as after a loss.
    if (life->State() == TPortLifeState::Closed && FHartNetwork->PortDeviceChangedUnseen()) {
        life->Handle(TPortLifeEvent::PortGone);
        if (!alive)
            return;
    }
    life->Handle(TPortLifeEvent::UserConnect);
    if (!alive)
        return;
    if (life->State() == TPortLifeState::Lost)
        MessageDlg(PortAwayText(), mtWarning, {mbOK});
    else if (life->State() == TPortLifeState::Closed && life->Reason() == TPortLifeReason::OpenFailed)
        MessageDlg(PortOpenFailedText(PortName()), mtWarning, {mbOK});
}

void TNodeListForm::DisconnectFromCommunicationPort()
{
    const QString refused = tr("You can not disconnect because the polling is progressing now!");
    if (PollingRuns() || (FHartNetwork && FHartNetwork->GetSystemStatus() != sys_stat_IDLE && !ConfirmingDevices())) {
        MessageDlg(refused, mtWarning, {mbOK});
        return;
    }
    // Closed by the user: it stays closed until the user or a detection opens it, and nothing waits for it.
    const QPointer<TNodeListForm> alive(this);
    if (TPortLife* life = Life())
        life->Handle(TPortLifeEvent::UserDisconnect);
    else if (FHartNetwork && FHartNetwork->ComEngine())
        FHartNetwork->ComEngine()->Close();
    if (!alive)
        return;
    ForgetPollingAfterLoss();
    FActions.Connect->setEnabled(true);
    FActions.PollingStartStop->setEnabled(false);
    SetPollingChecked(false);
}

void TNodeListForm::SetEnableDisableFormAtModemError(bool aFormEnabled)
{
    if (TPortLife* life = Life())
        life->Handle(aFormEnabled ? TPortLifeEvent::PortSeen : TPortLifeEvent::PortGone);
}

void TNodeListForm::PortListChanged()
{
    if (TPortLife* life = Life())
        life->Handle(TPortLifeEvent::PortSeen);
}

void TNodeListForm::EndNetworkOperationsForLostPort()
{
    if (!FHartNetwork)
        return;
    const bool nested = std::exchange(FEndingForLostPort, true);
    QPointer<TNodeListForm> alive(this);
    FHartNetwork->TerminatedInProgressProcess();
    if (alive)
        FEndingForLostPort = nested;
}

void TNodeListForm::EnterModemErrorState()
{
    const bool entering = !FFormDisabledAtModemError;
    // The ticks and the windows the user opened stay as the user left them: once the port is back, polling goes
    // on with them. Until then the measuring and status windows show that their values are not the device's of now.
    if (FHartNetwork && entering)
        for (Integer i = 0; i < RowCount(); ++i)
            if (TDev_HartGeneric* device = DeviceObject(i)) {
                if (IDevMeasWindow* meas = device->DeviceMeasWin())
                    meas->SetDeviceErrorModeOn(true);
                if (IDevStatusWindow* status = device->DeviceStatusWin())
                    status->SetValuesReadBeforeLoss(true);
            }
    // "Detect" stays, unless a recording runs (it would end it): it opens the port first and finds the devices that
    // are on it now. A programming window open holds the network and this window: it gives them back as it closes.
    FActions.DeviceDetecting->setEnabled(!RecordingRuns() && !FDeviceWindowOpen);
    for (QAction* action : {FActions.DeviceSettings, FActions.DeviceUserCalibration, FActions.TrendWindowOn,
                            FActions.TrendWindowClose, FActions.AllTrendWindowOn, FActions.AllTrendWindowClose})
        action->setEnabled(false);
    FFormDisabledAtModemError = true;
    // The list stays usable, greyed: a click still chooses a row, and what needs the device says why it cannot.
    QPalette palette = FDeviceListView->palette();
    palette.setColor(QPalette::Base, GreyList);
    FDeviceListView->setPalette(palette);
    RepaintRows();
    for (QAction* action : {FActions.NodeSettings, FActions.Connect, FActions.Disconnect})
        action->setEnabled(!FDeviceWindowOpen);
    // A device window open meanwhile shows what it read before: it says that the port is lost.
    if (entering && FHartNetwork && FHartNetwork->OnPortLostPrgCalWF) {
        const std::function<void()> tell = FHartNetwork->OnPortLostPrgCalWF;
        tell();
    }
}

void TNodeListForm::LeaveModemErrorState()
{
    if (!FFormDisabledAtModemError)
        return;
    ShowRowStatesAfterPortBack();
    // A programming window open holds them until it closes.
    for (QAction* action : {FActions.NodeSettings, FActions.DeviceSettings})
        action->setEnabled(!FDeviceWindowOpen);
    // "Detect" would end a recording that runs.
    FActions.DeviceDetecting->setEnabled(!RecordingRuns() && !FDeviceWindowOpen);
    FDeviceListView->setPalette(QPalette());
    FFormDisabledAtModemError = false;
    RepaintRows();
    if (FHartNetwork && FHartNetwork->OnPortBackPrgCalWF) {
        const std::function<void()> tell = FHartNetwork->OnPortBackPrgCalWF;
        tell();
    }
    // Devices ticked in the network list meanwhile can be polled now (once a programming window open has closed).
    if (FDeviceWindowOpen)
        FActions.PollingStartStop->setEnabled(false);
    else
        UpdatePollingEnabled(true);
    SetPollingChecked(PollingRuns() || PollingWaitsForThePort());
    if (!PollingWaitsForThePort() && !PollingRuns())
        FPanels[2]->clear();
    ShowRecordingHeldOrClear();
}

// ---------------------------------------------------------------------------------------------------------
// Detection

void TNodeListForm::NodeDetectStart()
{
    if (FActions.DeviceDetecting->isEnabled() && !FDetecting && !RecordingRuns())
        FActions.DeviceDetecting->trigger();
}

void TNodeListForm::NodeDetectStop()
{
    if (FActions.StopDeviceDetecting->isEnabled())
        FActions.StopDeviceDetecting->trigger();
}

void TNodeListForm::DeviceDetectingExecute()
{
    // A detection would end a recording that runs: it is stopped first, by the user.
    if (!FHartNetwork || RecordingRuns())
        return;
    EndSubItemEdit();
    // The port first: a detection that cannot start leaves the devices known so far, their rows and their
    // windows as they are, and "Detect" ready for the next try (those devices still to answer as themselves).
    QPointer<TNodeListForm> alive(this);
    TPortLife* life = Life();
    if (!PortConnected() && life)
        life->Handle(TPortLifeEvent::DetectNeedsPort);
    if (!alive)
        return;
    if (!PortConnected()) {
        MessageDlg(PortRefusalText(), mtWarning, {mbOK});
        return;
    }
    // A detection finds the devices anew: none of those found before need answer as itself, and polling that
    // waited for the port does not go on.
    if (life)
        life->Handle(TPortLifeEvent::DevicesFoundAnew);
    if (!alive)
        return;
    ForgetPollingAfterLoss();
    LeaveModemErrorState();
    if (EngineOps.HideAllDeviceMeroAblak)
        EngineOps.HideAllDeviceMeroAblak();
    FActions.PollingStartStop->setEnabled(false);
    FSettingRows = true;
    FDeviceListView->clear();
    FSettingRows = false;
    FRowCounter = 0;
    SelectionMoved();
    // A new detection makes new device objects: the last settings read belongs to none of them.
    FLastSettingsReadDevice = nullptr;
    FLastSettingsReadTime = 0;
    // Nor does the outcome of a device window: the device it names may be found no more, or be another.
    if (!FDeviceOutcomeText.isEmpty() && FPanels[0]->text() == FDeviceOutcomeText) {
        FPanels[0]->clear();
        FPanels[0]->setToolTip(QString());
    }
    FDeviceOutcomeText.clear();
    ListContentChanged();
    BindNetworkEvents();
    FActions.StopDeviceDetecting->setEnabled(true);
    const TNodeNetworkSettingsHolder* s = FMyNodeNetworkSettings;
    if (!FNothingFoundText.isEmpty() && FPanels[2]->text() == FNothingFoundText) {
        FPanels[2]->clear();
        FPanels[2]->setToolTip(QString());
    }
    FNothingFoundText.clear();
    FDetectFirstAddress = s->SpecialDetectOn() ? s->SDStartAddress() : 0;
    FDetectLastAddress = s->SpecialDetectOn() ? std::min<Integer>(s->SDEndAddress(), 63) : s->GetAktMaxSAddressBy();
    if (s->SpecialDetectOn())
        FHartNetwork->SpecialDetect(s->MaxRetryCount(), s->OnlyFirstDetect(), s->SDStartAddress(), s->SDEndAddress(),
                                    false);
    else
        FHartNetwork->Detect(s->GetAktMaxSAddressBy());
}

void TNodeListForm::DeviceSearchingStart(Integer position, bool SpecialDetectModeOn)
{
    FDetecting = true;
    Log(SpecialDetectModeOn ? tr("Detection process started... (Advanced detection mode...)")
                            : tr("Detection process started..."),
        LogClass_AutoByClassName);
    FScanningForm->SetCaption(ScanningCaption());
    FScanningForm->OnAbortNetworkScanning = [this](TObject*) {
        if (FHartNetwork)
            FHartNetwork->DetectCancel();
    };
    FScanningForm->UpdateLabelsAndProgressBar(Format(tr("Detecting...  Short address: %d"), {position}), position, 0);
    FScanningForm->ShowFormCenterOnOwner();
    FScanningForm->Show();
    FScanningForm->InitState(FMyNodeNetworkSettings->GetAktMaxSAddressBy());
    setEnabled(false);
    for (QAction* action : {FActions.NodeSettings,
                            FActions.PollingStartStop,
                            FActions.LogWindowOnOff,
                            FActions.HideNodeCloseNode,
                            FActions.LoadDeviceSettingsFromFile,
                            FActions.SaveDeviceSettingsToFile,
                            FActions.MeasWindowOn,
                            FActions.AllMeasWindowOn,
                            FActions.AllMeasWindowClose,
                            FActions.SelectInvertMeasWindow,
                            FActions.TrendWindowOn,
                            FActions.TrendWindowExist,
                            FActions.TrendWindowClose,
                            FActions.AllTrendWindowOn,
                            FActions.AllTrendWindowClose,
                            FActions.ShowDeviceStatusWindow,
                            FActions.DeviceSettings,
                            FActions.DeviceUserCalibration,
                            FActions.DeviceRecording,
                            FActions.DeleteDevice})
        action->setEnabled(false);
    FActions.TrendWindowOn->setChecked(false);
    FActions.TrendWindowExist->setChecked(false);
    FActions.DeviceRecording->setVisible(false);
    FActions.ShowDeviceMarkersWindow->setVisible(false);
    FDeviceSettingMenu->setEnabled(false);
}

void TNodeListForm::DeviceSearchingProgress(Integer position, Integer FoundState)
{
    QString word;
    int indicator = 0;
    switch (FoundState) {
    case f_found:
        word = tr("Device found");
        indicator = 2;
        break;
    case f_notfound:
        word = tr("Device Not found");
        indicator = 1;
        break;
    case f_notfound_searching_next:
        word = tr("not found, go to next");
        indicator = 1;
        break;
    case f_found_searching_next:
        word = tr("found, go to next");
        indicator = 2;
        break;
    case f_found_but_not_supported:
        word = tr("Device found, not supported");
        indicator = 1;
        break;
    default: break;
    }
    const QString line = Format(tr("Detecting...  Short address: %d, %s"), {position, word});
    // While an address is being searched (and while the texts of a device just found there are read) its
    // cell is left as it is: clearing it would wipe the mark of the device found.
    if (FoundState == f_searching) {
        FScanningForm->UpdateLabels(line);
        SetProgressBarPosition(FScanningForm->ProgressBar(), position);
        return;
    }
    FScanningForm->UpdateLabelsAndProgressBar(line, position, indicator);
}

void TNodeListForm::FinishDetection(Integer Count)
{
    FDetecting = false;
    FActions.StopDeviceDetecting->setEnabled(false);
    FActions.NodeSettings->setEnabled(true);
    FActions.LogWindowOnOff->setEnabled(FLogForm != nullptr);
    FScanningForm->hide();
    FScanningForm->OnAbortNetworkScanning = nullptr;
    if (OnDeviceDetectEnd)
        OnDeviceDetectEnd(this, FMyFormID, Count);
}

void TNodeListForm::EndOfDetect(Integer Count, bool ByUser)
{
    FinishDetection(Count);
    setEnabled(true);
    // A scan that the port's loss cut off lists what it found, as a stop does; nothing more is read through a
    // port that is gone.
    const bool portLost = FEndingForLostPort;
    QString text = tr("Detection process is complete, the number of devices found: %d");
    if (portLost)
        text = tr("Detection aborted, the communication port is gone, the number of devices found: %d");
    else if (ByUser)
        text = tr("Detection aborted by the User, the number of devices found: %d");
    Log(Format(text, {Count}), LogClass_AutoByClassName);
    if (Count > 0) {
        AddFoundDevices(Count);
        if (FDownloadAutomatikDeviceInfoTagAndMessage && FHartNetwork && !portLost)
            FHartNetwork->GetTagsMessage();
        return;
    }
    // A detection that found nothing says so where the user looks, also with the log window closed: which
    // addresses were asked, and that none answered.
    if (!ByUser && !portLost) {
        const Integer asked = std::max<Integer>(FDetectLastAddress - FDetectFirstAddress + 1, 0);
        FNothingFoundText = Format(tr("No device answered: %d addresses asked (%d to %d)."),
                                   {asked, FDetectFirstAddress, FDetectLastAddress});
        FPanels[2]->setText(FNothingFoundText);
        FPanels[2]->setToolTip(FNothingFoundText);
        Log(FNothingFoundText, LogClass_Warning);
    }
    // Nothing answered through a modem that was put to sleep: that is the likely reason, and the user is told.
    TComEngine* com = FHartNetwork ? FHartNetwork->ComEngine() : nullptr;
    TMUT847ComPort* modem = com ? com->ComPort() : nullptr;
    if (!ByUser && !portLost && modem && modem->CommandEngine() && modem->CommandEngine()->ModemTurnOffSuccesfulled()) {
        const QString hint = tr("No device answered.\r\nThe modem was switched to standby (sleep) mode and may still "
                                "sleep: it wakes up only by the buttons on its side or when it is connected again.");
        Log(QString(hint).replace(QStringLiteral("\r\n"), QStringLiteral(" ")), LogClass_Warning);
        MessageDlg(hint, mtWarning, {mbOK});
    }
}

void TNodeListForm::ErrorByDeviceDetect(Integer Count, const QString& ErrorMsg, bool process_end)
{
    if (!process_end)
        return;
    FinishDetection(Count);
    Log(Format(tr("Detection process is aborted! Error while searching: %s"), {ErrorMsg}), LogClass_AutoByClassName);
    QPointer<TNodeListForm> alive(this);
    MessageDlg(ErrorMsg, mtError, {mbOK});
    if (alive)
        setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------------
// Ticking and polling

bool TNodeListForm::PollingRuns() const
{
    if (EngineOps.PollingStateIsProgress)
        return EngineOps.PollingStateIsProgress();
    // Not the action's check mark: a click toggles it before the handler runs.
    return FPollingOn;
}

bool TNodeListForm::RecordingRuns() const
{
    return EngineOps.RecordingIsProgress && EngineOps.RecordingIsProgress();
}

bool TNodeListForm::AnyRowTicked() const
{
    for (Integer i = 0; i < RowCount(); ++i)
        if (RowChecked(i))
            return true;
    return false;
}

void TNodeListForm::SetPollingChecked(bool Value)
{
    FPollingOn = Value;
    QAction* action = FActions.PollingStartStop;
    action->setChecked(Value);
    if (FPollingGomb)
        FPollingGomb->setDown(Value);
}

void TNodeListForm::UpdatePollingEnabled(bool IncludeWindows)
{
    bool enabled = AnyRowTicked() || (EngineOps.VisibleTrendWindowNumbers && EngineOps.VisibleTrendWindowNumbers() > 0);
    if (IncludeWindows)
        enabled = enabled || (EngineOps.MeasWindowNumbers && EngineOps.MeasWindowNumbers() > 0);
    // Without its modem the network cannot start polling, whatever is ticked (the network list may still tick);
    // polling that waits for the port can be stopped.
    if (FFormDisabledAtModemError)
        enabled = enabled && PollingWaitsForThePort();
    FActions.PollingStartStop->setEnabled(enabled);
    if (!enabled) {
        SetPollingChecked(false);
        // Nothing is left to poll.
        ForgetPollingAfterLoss();
    }
}

QPoint TNodeListForm::MeasWindowPosition() const
{
    // A network of the program (its window belongs to the main window) opens its measuring windows in the
    // middle of the main window; the windows step aside themselves when several ask for the same spot.
    QWidget* main = ApplicationMainForm();
    if (main && main != this && (Owner() == nullptr || dynamic_cast<QWidget*>(Owner()) == main)) {
        const QRect r = OuterRect(main);
        return QPoint(r.left() + (r.width() - 240) / 2, r.top() + (r.height() - 260) / 2);
    }
    // Otherwise just below this window, on the screen (also when it is a tab of another window).
    const QRect own = isWindow() ? OuterRect(this) : QRect(mapToGlobal(QPoint(0, 0)), size());
    return QPoint(own.left(), own.top() + own.height());
}

void TNodeListForm::RowCheckChanged(QTreeWidgetItem* Item)
{
    const Integer index = FDeviceListView->indexOfTopLevelItem(Item);
    if (!RowUsable(index)) {
        if (Item->checkState(0) != Qt::Unchecked) {
            FSettingRows = true;
            Item->setCheckState(0, Qt::Unchecked);
            FSettingRows = false;
        }
        return;
    }
    DeviceMeasWindowOnOff(index, Item->checkState(0) == Qt::Checked);
}

void TNodeListForm::DeviceMeasWindowOnOff(Integer DevIndex, bool Ticked)
{
    if (RowCount() > 0 && DevIndex >= 0) {
        if (!Ticked) {
            if (EngineOps.HideDeviceMeroAblak)
                EngineOps.HideDeviceMeroAblak(Byte(DevIndex));
        } else if (PollingRuns() && EngineOps.ShowDeviceMeroAblak) {
            const QPoint at = MeasWindowPosition();
            EngineOps.ShowDeviceMeroAblak(Byte(DevIndex), at.x(), at.y());
        }
        if (OnDeviceMeasWinChangeCheckedState)
            OnDeviceMeasWinChangeCheckedState(this, FMyFormID, DevIndex, Ticked);
    }
    UpdatePollingEnabled(false);
}

void TNodeListForm::MeasWindowOnOFF(Integer dev_ID, bool on_off)
{
    if (QTreeWidgetItem* item = Row(dev_ID))
        item->setCheckState(0, on_off ? Qt::Checked : Qt::Unchecked);
    if (!AnyRowTicked()) {
        if (PollingRuns() && EngineOps.DevicesPollingStop)
            EngineOps.DevicesPollingStop();
        SetPollingChecked(false);
        if (EngineOps.HideAllDeviceMeroAblak)
            EngineOps.HideAllDeviceMeroAblak();
    }
}

void TNodeListForm::PollingON()
{
    if (FActions.PollingStartStop->isEnabled() && !PollingRuns() && !PollingWaitsForThePort())
        PollingStartStopExecute();
}

void TNodeListForm::PollingOFF()
{
    if (FActions.PollingStartStop->isEnabled() && (PollingRuns() || PollingWaitsForThePort()))
        PollingStartStopExecute();
}

void TNodeListForm::ForgetPollingAfterLoss()
{
    TPortLife* life = Life();
    if (!life || !life->PollingWaits())
        return;
    life->ForgetPolling();
    FPanels[2]->clear();
}

void TNodeListForm::ResumePollingAfterLoss()
{
    // The port's life calls this once the port is open with its devices and this window holds the network.
    if (PollingRuns() || !PortConnected())
        return;
    UpdatePollingEnabled(true);
    if (FActions.PollingStartStop->isEnabled())
        StartPolling();
    else
        SetPollingChecked(false);
}

void TNodeListForm::PollingStartStopExecute()
{
    EndSubItemEdit();
    TPortLife* life = Life();
    // Polling waits for the lost port: the click stops the wait.
    if (PollingWaitsForThePort() && !PollingRuns()) {
        ForgetPollingAfterLoss();
        SetPollingChecked(false);
        UpdatePollingEnabled(true);
        return;
    }
    const bool running = PollingRuns();
    if (running) {
        if (EngineOps.DevicesPollingStop)
            EngineOps.DevicesPollingStop();
        SetPollingChecked(false);
        const bool detect = !RecordingRuns();
        FActions.DeviceDetecting->setEnabled(detect);
        FActions.DeviceSettings->setEnabled(detect);
        FActions.NodeSettings->setEnabled(detect);
        return;
    }
    if (life && (!PortConnected() || life->DevicesToConfirm())) {
        // The port opens, and the devices found before are asked first where a loss left them unasked: polling
        // starts once they answered.
        const QPointer<TNodeListForm> alive(this);
        life->SetPollingWaits();
        life->Handle(TPortLifeEvent::WorkNeedsPort);
        if (!alive)
            return;
        if (PollingRuns())
            return;
        switch (life->State()) {
        case TPortLifeState::Confirming:
        case TPortLifeState::NotConfirmed: SetPollingChecked(life->PollingWaits()); return;
        case TPortLifeState::Open: life->ForgetPolling(); break;
        default:
            life->ForgetPolling();
            SetPollingChecked(false);
            MessageDlg(PortRefusalText(), mtWarning, {mbOK});
            return;
        }
    }
    if (!PortConnected()) {
        SetPollingChecked(false);
        MessageDlg(PortOpenFailedText(PortName()), mtWarning, {mbOK});
        return;
    }
    StartPolling();
}

void TNodeListForm::StartPolling()
{
    const QPoint at = MeasWindowPosition();
    for (Integer i = 0; i < RowCount(); ++i)
        if (RowChecked(i) && EngineOps.ShowDeviceMeroAblak)
            EngineOps.ShowDeviceMeroAblak(Byte(i), at.x(), at.y());
    const bool started = EngineOps.DevicesPollingOn_ATMeasWindowMode && EngineOps.DevicesPollingOn_ATMeasWindowMode();
    SetPollingChecked(started);
    if (started)
        for (QAction* action :
             {FActions.DeviceDetecting, FActions.DeviceSettings, FActions.DeviceUserCalibration, FActions.NodeSettings})
            action->setEnabled(false);
}

void TNodeListForm::PollingStarted(Integer)
{
    // Polling started elsewhere (the network list): no edit runs while it polls.
    EndSubItemEdit();
    if (FActions.PollingStartStop->isChecked())
        return;
    SetPollingChecked(true);
    for (QAction* action :
         {FActions.DeviceDetecting, FActions.DeviceSettings, FActions.DeviceUserCalibration, FActions.NodeSettings})
        action->setEnabled(false);
}

void TNodeListForm::PollingEnded()
{
    SetPollingChecked(false);
    UpdatePollingEnabled(true);
    FActions.DeviceDetecting->setEnabled(!RecordingRuns());
    FActions.DeviceSettings->setEnabled(true);
    FActions.NodeSettings->setEnabled(true);
    const Integer selected = SelectedIndex();
    if (selected >= 0 && FHartNetwork)
        FActions.DeviceUserCalibration->setEnabled(FHartNetwork->DeviceCalibrateIsEnabled(Byte(selected)));
    FPanels[2]->clear();
    ShowRowsPolledForTheirTrends();
    ShowRecordingHeldOrClear();
}

QString TNodeListForm::PollingWaitTimeText(Integer Milliseconds)
{
    const Integer ms = std::max<Integer>(Milliseconds, 0);
    const TFormatSettings& user = UserFormatSettings();
    return Format(QStringLiteral("%d%s%0.2d%s%0.2d%s%d"),
                  {ms / 3600000, user.TimeSeparator, (ms / 60000) % 60, user.TimeSeparator, (ms / 1000) % 60,
                   user.DecimalSeparator, (ms / 100) % 10});
}

QString TNodeListForm::RemainingTimeText(Cardinal Seconds)
{
    return TBaseHARTNetwork::SecToHMSStr(Seconds);
}

void TNodeListForm::PollingProgress(Integer DevIndex, Integer DevCmdIndex, TPollingState PrState)
{
    TDev_HartGeneric* device = DeviceObject(DevIndex);
    if (device) {
        // The measuring window shows the polling state (its light); the trend window takes the newest set.
        if (IDevMeasWindow* meas = device->DeviceMeasWin())
            meas->RefreshPollingState(PrState);
        if (IDevTrendWindow* trend = device->DeviceTrendWin())
            trend->UpdateMeasValues(true);
    }
    THART_Generic* driver = Driver(DevIndex);
    const QString tag = driver ? driver->Tag() : QString();
    FPanels[2]->setText(PollingStateText(PrState, tag, PollingWaitTimeText(DevCmdIndex)));
    ShowRowsPolledForTheirTrends();
}

void TNodeListForm::ShowRowsPolledForTheirTrends()
{
    const bool polling = PollingRuns();
    // What is shown here is no tick of the user's: the rows' check-box handling stays out of it.
    const bool was = std::exchange(FSettingRows, true);
    for (Integer i = 0; i < RowCount(); ++i) {
        QTreeWidgetItem* item = Row(i);
        if (!item)
            continue;
        const TDev_HartGeneric* device = DeviceObject(i);
        const IDevTrendWindow* trend = device ? device->DeviceTrendWin() : nullptr;
        const bool ticked = item->checkState(0) == Qt::Checked;
        const bool polled = !ticked && polling && RowUsable(i) && trend && trend->IsShowing();
        if (!ticked && item->checkState(0) != (polled ? Qt::PartiallyChecked : Qt::Unchecked))
            item->setCheckState(0, polled ? Qt::PartiallyChecked : Qt::Unchecked);
        const QString why = polled ? tr("Not ticked, but polled while its trend window is open") : QString();
        if (item->toolTip(0) != why)
            item->setToolTip(0, why);
    }
    FSettingRows = was;
}

void TNodeListForm::PollingError(const QString& ErrorMsg, Integer DevIndex, TComErrorKind Kind)
{
    // A write the port did not take is not the device's fault: its row keeps its status.
    if (Kind != TComErrorKind::WriteFailed)
        SetStatusText(DevIndex, ErrorMsg);
    if (TDev_HartGeneric* device = DeviceObject(DevIndex)) {
        if (IDevMeasWindow* meas = device->DeviceMeasWin())
            meas->SetDeviceErrorModeOn(true);
    }
    RefreshCounterCells(DevIndex, Driver(DevIndex));
}

void TNodeListForm::PollingNoMoreError(Integer DevIndex)
{
    if (TDev_HartGeneric* device = DeviceObject(DevIndex)) {
        if (IDevMeasWindow* meas = device->DeviceMeasWin())
            meas->SetDeviceErrorModeOn(false);
    }
}

void TNodeListForm::PollingMaxTimerProgress(Cardinal RemainingTimerValueInSec, bool Elapsed)
{
    if (EngineOps.PollingUserMaxTimerActive && EngineOps.PollingUserMaxTimerActive() && !Elapsed)
        FPanels[3]->setText(Format(tr("Polling User Max Timer Active! - Remaining time: %s"),
                                   {RemainingTimeText(RemainingTimerValueInSec)}));
    else
        FPanels[3]->clear();
}

void TNodeListForm::PollingGlobalMaxTimerProgress(Cardinal RemainingTimerValueInSec, bool Elapsed)
{
    const bool user = EngineOps.PollingUserMaxTimerActive && EngineOps.PollingUserMaxTimerActive();
    const bool system = EngineOps.PollingSystemMaxTimerActive && EngineOps.PollingSystemMaxTimerActive();
    if (user || !system)
        return;
    if (Elapsed)
        FPanels[3]->clear();
    else
        FPanels[3]->setText(Format(tr("Polling Max Timer Active! - Remaining time: %s"),
                                   {RemainingTimeText(RemainingTimerValueInSec)}));
}

// ---------------------------------------------------------------------------------------------------------
// Action enabling

void TNodeListForm::ListContentChanged()
{
    const bool any = RowCount() > 0;
    for (QAction* action : {FActions.DeleteDevice, FActions.AllTrendWindowOn, FActions.AllTrendWindowClose,
                            FActions.AllMeasWindowOn, FActions.AllMeasWindowClose, FActions.SelectInvertMeasWindow})
        action->setEnabled(any);
    if (!any)
        for (QAction* action : {FActions.DeviceSettings, FActions.TrendWindowOn, FActions.TrendWindowClose})
            action->setEnabled(false);
}

void TNodeListForm::RefreshTrendChecks()
{
    QAction* on = FActions.TrendWindowOn;
    QAction* exist = FActions.TrendWindowExist;
    const Integer selected = SelectedIndex();
    TDev_HartGeneric* device = RowUsable(selected) ? DeviceObject(selected) : nullptr;
    if (selected >= 0 && RowUsable(selected)) {
        IDevTrendWindow* trend = device ? device->DeviceTrendWin() : nullptr;
        on->setEnabled(true);
        on->setChecked(trend && trend->IsShowing());
        exist->setChecked(trend != nullptr);
    } else {
        on->setEnabled(false);
    }
    exist->setEnabled(on->isEnabled());
    FActions.TrendWindowClose->setEnabled(on->isEnabled() && exist->isChecked());
}

void TNodeListForm::TrendWindowShownOrHidden()
{
    const Integer selected = SelectedIndex();
    if (RowUsable(selected)) {
        const TDev_HartGeneric* device = DeviceObject(selected);
        const IDevTrendWindow* trend = device ? device->DeviceTrendWin() : nullptr;
        FActions.TrendWindowOn->setChecked(trend && trend->IsShowing());
        FActions.TrendWindowExist->setChecked(trend != nullptr);
        FActions.TrendWindowClose->setEnabled(FActions.TrendWindowOn->isEnabled()
                                              && FActions.TrendWindowExist->isChecked());
    }
    // A trend window closed or hidden by itself may have been the last thing "Polling" had to poll.
    UpdatePollingEnabled(true);
    ShowRowsPolledForTheirTrends();
}

void TNodeListForm::RowSelectionChanged(Integer DevIndex, bool Selected)
{
    if (DevIndex < 0) {
        FActions.TrendWindowOn->setEnabled(false);
        return;
    }
    if (!RowUsable(DevIndex)) {
        for (QAction* action :
             {FActions.DeviceSettings, FActions.TrendWindowOn, FActions.TrendWindowClose, FActions.TrendWindowExist,
              FActions.LoadDeviceSettingsFromFile, FActions.SaveDeviceSettingsToFile})
            action->setEnabled(false);
        FActions.ShowDeviceMarkersWindow->setVisible(false);
        UpdateRecordingAction();
        return;
    }
    TDev_HartGeneric* device = DeviceObject(DevIndex);
    if (Selected && !PollingRuns() && !FFormDisabledAtModemError) {
        FActions.DeviceSettings->setEnabled(true);
        FActions.DeviceUserCalibration->setEnabled(FHartNetwork
                                                   && FHartNetwork->DeviceCalibrateIsEnabled(Byte(DevIndex)));
    } else {
        FActions.DeviceSettings->setEnabled(false);
        FActions.DeviceUserCalibration->setEnabled(false);
    }
    if (Selected) {
        FActions.TrendWindowOn->setEnabled(true);
        FActions.ShowDeviceMarkersWindow->setVisible(device && device->IsDeviceHasMarkersWindow());
    } else {
        FActions.TrendWindowOn->setEnabled(false);
        FActions.ShowDeviceMarkersWindow->setVisible(false);
    }
    UpdateRecordingAction();
    RefreshTrendChecks();
    if (DevIndex == SelectedIndex()) {
        UpdateSettingsFileActions();
    } else {
        FActions.LoadDeviceSettingsFromFile->setEnabled(false);
        FActions.SaveDeviceSettingsToFile->setEnabled(false);
    }
}

void TNodeListForm::UpdateRecordingAction()
{
    // The item belongs to one row: while a recording runs, the recorded device's (checked there), else the row of
    // a device that can record. Another row's menu neither shows the recording as its own nor opens its window.
    const Integer selected = SelectedIndex();
    const bool usable = selected >= 0 && RowUsable(selected);
    TDev_HartGeneric* device = usable ? DeviceObject(selected) : nullptr;
    const Integer recorded = RecordedRow();
    const bool ownRecording = usable && recorded >= 0 && recorded == selected;
    QAction* recording = FActions.DeviceRecording;
    recording->setVisible(ownRecording || (recorded < 0 && device && device->IsDeviceHasRecordingMode()));
    recording->setChecked(ownRecording);
    recording->setEnabled(ownRecording || !FHartNetwork || FHartNetwork->GetSystemStatus() == sys_stat_IDLE);
}

void TNodeListForm::UpdateSettingsFileActions()
{
    const Integer selected = SelectedIndex();
    TDev_HartGeneric* device =
        FActions.DeviceSettings->isEnabled() && RowUsable(selected) ? DeviceObject(selected) : nullptr;
    const bool files = device
                       && (dynamic_cast<THART_QelGeneric*>(device->DeviceHARTEngine())
                           || dynamic_cast<THART_QelTM450*>(device->DeviceHARTEngine()))
                       && device->IsDevicePossibleSaveANDLoadSettings();
    FActions.LoadDeviceSettingsFromFile->setEnabled(files);
    FActions.SaveDeviceSettingsToFile->setEnabled(files);
}

void TNodeListForm::PopupMenuOpening()
{
    const Integer selected = SelectedIndex();
    const bool listOk = !FFormDisabledAtModemError && selected >= 0 && RowCount() > 0;
    const bool usable = listOk && RowUsable(selected);
    const bool settings = usable && !PollingRuns();
    FActions.DeviceSettings->setEnabled(settings);
    FActions.DeleteDevice->setEnabled(settings);
    FActions.SelectInvertMeasWindow->setEnabled(!PollingRuns());
    TDev_HartGeneric* device = usable ? DeviceObject(selected) : nullptr;
    if (usable) {
        FActions.TrendWindowOn->setEnabled(true);
        FActions.MeasWindowOn->setEnabled(true);
        RefreshTrendChecks();
        FActions.ShowDeviceStatusWindow->setEnabled(device && device->IsDeviceHasStatusWindow());
    } else {
        FActions.TrendWindowOn->setEnabled(false);
        FActions.MeasWindowOn->setEnabled(false);
        FActions.ShowDeviceStatusWindow->setEnabled(false);
    }
    QAction* on = FActions.TrendWindowOn;
    QAction* exist = FActions.TrendWindowExist;
    exist->setEnabled(on->isEnabled());
    FActions.TrendWindowClose->setEnabled(on->isEnabled() && exist->isChecked());
    FDeviceSettingMenu->setEnabled(FActions.DeviceSettings->isEnabled());
    UpdateRecordingAction();
    if (FLogForm)
        IsLogWindowOn();
    FActions.ClearSelectedDeviceCounters->setEnabled(FActions.DeviceSettings->isEnabled());
    FActions.ClearAllDeviceCounters->setEnabled(RowCount() > 0 && !PollingRuns());
}

// ---------------------------------------------------------------------------------------------------------
// Device windows and row actions

QString TNodeListForm::PortLostStatusText()
{
    return tr("Not reachable: the communication port is lost!");
}

TLostRowStatus TNodeListForm::LostRowStatus() const
{
    // Other devices answered under the port's name: the port is there, its devices are not. The asking cancelled, the
    // port is there and its devices were not heard.
    if (OtherDevicesOnPort())
        return lrs_DevicesDoNotAnswer;
    const TPortLife* life = Life();
    if (life && life->State() == TPortLifeState::NotConfirmed)
        return lrs_DevicesNotAskedAgain;
    return lrs_PortLost;
}

void TNodeListForm::ShowRowStatesAfterPortBack()
{
    // Each row says its device's state, whether it is polled or not: the devices answered as themselves once the port
    // opened again, and those answers stand until the next; a port back but not opened has asked none of them yet.
    const TPortLife* life = Life();
    const bool asked = !life || life->State() == TPortLifeState::Open;
    for (Integer i = 0; i < RowCount(); ++i) {
        const THART_Generic* driver = Driver(i);
        if (asked && driver)
            FollowAnswers(i, driver);
        SetStatusText(i, !asked ? NotAskedSincePortBackText() : driver ? RowStatusText(i, driver) : QString());
    }
}

QString TNodeListForm::NotAskedSincePortBackText()
{
    return tr("Not asked since the communication port came back.");
}

QString TNodeListForm::LostRowStatusText(TLostRowStatus Status)
{
    switch (Status) {
    case lrs_DevicesDoNotAnswer: return tr("Not reachable: the devices found before do not answer on the port!");
    case lrs_DevicesNotAskedAgain: return tr("Not reachable: the devices found before were not asked again on the port!");
    case lrs_PortLost:
    case lrs_Count: break;
    }
    return PortLostStatusText();
}

bool TNodeListForm::RefusedAtModemError()
{
    if (!FFormDisabledAtModemError)
        return false;
    // The devices are being asked: the window waits for the answer.
    if (ConfirmingDevices())
        return true;
    // The modem may be back before the port list has seen it: the port opens again, and the window with it.
    const QPointer<TNodeListForm> alive(this);
    if (FHartNetwork && FHartNetwork->ReopenPortForWindow())
        return false;
    if (!alive)
        return true;
    const QString port = FHartNetwork && FHartNetwork->ComEngine() ? FHartNetwork->ComEngine()->Port() : QString();
    if (OtherDevicesOnPort()) {
        // The port is there; another modem or loop answers under its name.
        MessageDlg(tr("The device cannot be reached: the devices found before do not answer on the communication "
                      "port %1.\r\nOnce they are back, \"Connect\" in the device list's menu goes on with them; "
                      "\"Detect\" finds the devices that are on the port now.")
                       .arg(port),
                   mtWarning, {mbOK});
        return true;
    }
    const TPortLife* life = Life();
    const TPortLifeReason why = life ? life->Reason() : TPortLifeReason::Gone;
    if (why == TPortLifeReason::HeldByOther || why == TPortLifeReason::OtherDevice) {
        MessageDlg(PortAwayText(), mtWarning, {mbOK});
        return true;
    }
    MessageDlg(tr("The device cannot be reached: the communication port %1 is lost!\r\nOnce the modem is back under "
                  "this port name, try again: the port opens again by itself. If it comes back under another port "
                  "name, choose that port in \"Node Settings\".")
                   .arg(port),
               mtWarning, {mbOK});
    return true;
}

bool TNodeListForm::RefusedForUnknownVariant(Byte Index)
{
    // A family whose variants share one device type has a window for each; until the identification has read
    // which variant the device is, no window is opened, so that none shows or writes another variant's settings.
    THART_Generic* driver = FHartNetwork ? FHartNetwork->GetDevice(Index) : nullptr;
    if (!driver || driver->VariantKnown())
        return false;
    MessageDlg(tr("The device's window was not opened: the device's identification was not read whole (the reading "
                  "was cut short), so it is not known which window of its family fits it.\r\n\"Detect\" reads the "
                  "identification again."),
               mtWarning, {mbOK});
    return true;
}

void TNodeListForm::DeviceSettingsExecute()
{
    EndSubItemEdit();
    if (RefusedAtModemError())
        return;
    const Integer selected = SelectedIndex();
    if (selected >= 0 && !PollingRuns() && RowUsable(selected) && EngineOps.ShowDeviceProgAblak
        && !RefusedForUnknownVariant(Byte(selected)))
        EngineOps.ShowDeviceProgAblak(Byte(selected));
}

void TNodeListForm::ProgWindowOnOFF(Integer dev_ID, bool on_off)
{
    if (!on_off)
        return;
    EndSubItemEdit();
    if (RefusedAtModemError())
        return;
    if (dev_ID >= 0 && !PollingRuns() && RowUsable(dev_ID) && EngineOps.ShowDeviceProgAblak
        && !RefusedForUnknownVariant(Byte(dev_ID)))
        EngineOps.ShowDeviceProgAblak(Byte(dev_ID));
}

void TNodeListForm::CalibrationExecute()
{
    EndSubItemEdit();
    if (RefusedAtModemError())
        return;
    const Integer selected = SelectedIndex();
    if (selected < 0 || PollingRuns() || !FHartNetwork)
        return;
    const Integer state = RowState(selected);
    if ((state == nrs_Identified
         || (state == nrs_ZeroIDAccepted && FHartNetwork->DeviceCalibrateIsEnabled(Byte(selected))))
        && EngineOps.ShowDeviceCalAblak)
        EngineOps.ShowDeviceCalAblak(Byte(selected));
}

void TNodeListForm::RowDoubleClicked(Integer DevIndex, Integer Column)
{
    if (!Row(DevIndex) || Column < 0 || Column >= nlc_Count)
        return;
    if (PollingRuns()) {
        // The double click opens the device's window, which polling holds back: the line says so.
        const QString why = tr("The device's window does not open while polling runs: stop \"Polling\" first.");
        FPanels[0]->setText(why);
        FPanels[0]->setToolTip(why);
        return;
    }
    if (RefusedAtModemError())
        return;
    if (StartSubItemEdit(DevIndex, Column))
        return;
    if (RowState(DevIndex) == nrs_ZeroIDNotAccepted)
        return;
    ProgWindowOnOFF(DevIndex, true);
}

void TNodeListForm::ShowDeviceStatusWindowExecute()
{
    const Integer selected = SelectedIndex();
    if (TDev_HartGeneric* device = RowUsable(selected) ? DeviceObject(selected) : nullptr)
        device->ShowDevStatusWin(false);
}

void TNodeListForm::TrendWindowOnExecute(bool On)
{
    const Integer selected = SelectedIndex();
    if (RowUsable(selected)) {
        if (On && EngineOps.ShowDeviceTrendAblak)
            EngineOps.ShowDeviceTrendAblak(Byte(selected));
        else if (!On && EngineOps.CloseDeviceTrendAblak)
            EngineOps.CloseDeviceTrendAblak(Byte(selected), true);
    }
    UpdatePollingEnabled(true);
    RefreshTrendChecks();
    ShowRowsPolledForTheirTrends();
}

void TNodeListForm::AllTrendWindowOnExecute()
{
    for (Integer i = 0; i < RowCount(); ++i)
        if (RowUsable(i) && EngineOps.ShowDeviceTrendAblak)
            EngineOps.ShowDeviceTrendAblak(Byte(i));
    UpdatePollingEnabled(true);
    RefreshTrendChecks();
    ShowRowsPolledForTheirTrends();
}

void TNodeListForm::AllTrendWindowCloseExecute()
{
    if (EngineOps.CloseAllDeviceTrendAblak)
        EngineOps.CloseAllDeviceTrendAblak(true);
    UpdatePollingEnabled(true);
    RefreshTrendChecks();
    ShowRowsPolledForTheirTrends();
}

void TNodeListForm::MeasWindowOnExecute()
{
    const Integer selected = SelectedIndex();
    if (RowUsable(selected))
        DeviceMeasWindowOnOff(selected, RowChecked(selected));
}

void TNodeListForm::AllMeasWindowOnExecute()
{
    for (Integer i = 0; i < RowCount(); ++i)
        Row(i)->setCheckState(0, Qt::Checked);
}

void TNodeListForm::AllMeasWindowCloseExecute()
{
    if (EngineOps.HideAllDeviceMeroAblak)
        EngineOps.HideAllDeviceMeroAblak();
    for (Integer i = 0; i < RowCount(); ++i)
        UntickRow(Row(i));
    UpdatePollingEnabled(false);
}

void TNodeListForm::SelectInvertExecute()
{
    if (PollingRuns()) {
        if (EngineOps.DevicesPollingStop)
            EngineOps.DevicesPollingStop();
        SetPollingChecked(false);
    }
    for (Integer i = 0; i < RowCount(); ++i)
        Row(i)->setCheckState(0, RowChecked(i) ? Qt::Unchecked : Qt::Checked);
}

void TNodeListForm::DeleteDeviceExecute()
{
    const Integer selected = SelectedIndex();
    if (Row(selected))
        SetItemState(selected, nrs_Deleted);
}

void TNodeListForm::ClearAllDeviceCountersExecute()
{
    for (Integer i = 0; i < RowCount(); ++i) {
        THART_Generic* driver = Driver(i);
        if (RowUsable(i) && driver)
            driver->ClearTxRxCounter();
        FSettingRows = true;
        Row(i)->setText(nlc_TxCount, QStringLiteral("0"));
        Row(i)->setText(nlc_RxCount, QStringLiteral("0"));
        FSettingRows = false;
    }
}

void TNodeListForm::ClearSelectedDeviceCountersExecute()
{
    const Integer selected = SelectedIndex();
    QTreeWidgetItem* item = Row(selected);
    if (!item)
        return;
    if (THART_Generic* driver = Driver(selected))
        driver->ClearTxRxCounter();
    FSettingRows = true;
    item->setText(nlc_TxCount, QStringLiteral("0"));
    item->setText(nlc_RxCount, QStringLiteral("0"));
    FSettingRows = false;
}

// ---------------------------------------------------------------------------------------------------------
// In-place editing and polling-address conflicts

QRect TNodeListForm::SubItemEditRect(Integer DevIndex, Integer Column) const
{
    if (!Row(DevIndex) || Column < 0 || Column >= nlc_Count)
        return QRect();
    const QRect cell = FDeviceListView->visualRect(FDeviceListView->model()->index(DevIndex, Column));
    if (!cell.isValid())
        return QRect();
    return QRect(cell.left(), cell.top(), FDeviceListView->columnWidth(Column), cell.height());
}

bool TNodeListForm::StartSubItemEdit(Integer DevIndex, Integer Column)
{
    EndSubItemEdit();
    // While a write of an edit waits for its answer the next edit waits too.
    if (PollingRuns() || FEditWrite.DevIndex >= 0 || !Row(DevIndex) || !Driver(DevIndex))
        return false;
    const Integer state = RowState(DevIndex);
    bool editable = false;
    switch (Column) {
    case nlc_Address: editable = state != nrs_ZeroIDNotAccepted; break;
    case nlc_Tag:
    case nlc_Descriptor:
    case nlc_Message: editable = state == nrs_Identified || state == nrs_ZeroIDAccepted; break;
    default: break;
    }
    if (!editable)
        return false;
    const QRect cell = SubItemEditRect(DevIndex, Column);
    if (cell.isEmpty())
        return false;
    FEditedRow = DevIndex;
    FEditedSubItem = Column - 1;
    FOtherRow = -1;
    FEditOldText = CellText(DevIndex, Column);
    FDeviceList_Edit->setGeometry(cell);
    FDeviceList_Edit->setText(FEditOldText);
    FDeviceList_Edit->show();
    FDeviceList_Edit->raise();
    FDeviceList_Edit->setFocus();
    return true;
}

void TNodeListForm::ForgetEditedRows()
{
    FEditedRow = -1;
    FEditedSubItem = -1;
    FOtherRow = -1;
    FEditOldText.clear();
}

void TNodeListForm::EndSubItemEdit()
{
    if (FDeviceList_Edit->isHidden())
        return;
    // Hidden first: the focus that leaves the editor as it hides finds no edit left to end.
    FDeviceList_Edit->hide();
    FDeviceList_Edit->clear();
    ForgetEditedRows();
    if (isVisible() && isActiveWindow())
        FDeviceListView->setFocus();
}

void TNodeListForm::CommitSubItemEdit()
{
    if (FDeviceList_Edit->isHidden())
        return;
    const QString text = FDeviceList_Edit->text();
    if (text == FEditOldText || !Row(FEditedRow) || !Driver(FEditedRow)) {
        EndSubItemEdit();
        return;
    }
    switch (FEditedSubItem + 1) {
    case nlc_Address: CommitEditedAddress(text); break;
    case nlc_Tag: CommitEditedText(text, 8, tr("Error! Incorrect syntax for Tag fields!")); break;
    case nlc_Descriptor: CommitEditedText(text, 16, tr("Error! Incorrect syntax for Descriptor fields!")); break;
    case nlc_Message: CommitEditedText(text, 32, tr("Error! Incorrect syntax for Message fields!")); break;
    default: EndSubItemEdit(); break;
    }
}

void TNodeListForm::CommitEditedAddress(const QString& Text)
{
    const Integer highest = Driver(FEditedRow)->DeviceIdentData()->MaxPossibleDevShortAddress();
    QPointer<TNodeListForm> alive(this);
    // A warning keeps the edit: the user corrects the text or leaves with Esc.
    auto warn = [&](const QString& Warning, TMsgDlgButtons Buttons) {
        FEditAsking = true;
        const TModalResult answer = MessageDlg(Warning, mtWarning, Buttons);
        if (!alive)
            return mrNone;
        FEditAsking = false;
        if (!FDeviceList_Edit->isHidden())
            FDeviceList_Edit->setFocus();
        return answer;
    };
    // Read as every typed number is: a whole number, or a text the user is told about.
    Extended typed = 0;
    if (ReadTypedNumber(Text, typed, TTypedNumberRules{true, false}) != tne_None) {
        warn(tr("Error! The \"address\" Only can be numbers!"), {mbOK});
        return;
    }
    if (typed < 0 || typed > highest) {
        warn(Format(tr("Error! The address used to be between 0 and %d!"), {highest}), {mbOK});
        return;
    }
    const auto address = static_cast<Integer>(typed);
    if (FindOtherDeviceWithAddress(address, 0, FOtherRow, FEditedRow)) {
        const TModalResult answer =
            warn(Format(tr("Error! Address conflict! The specified address (%d) is already in use!\r\nTo keep this "
                           "a new address or change?"),
                        {address}),
                 mbYesNoCancel);
        if (!alive)
            return;
        if (answer == mrCancel)
            EndSubItemEdit();
        if (answer != mrYes)
            return;
    }
    WriteEditedField(QString::number(address));
}

void TNodeListForm::CommitEditedText(const QString& Text, Integer Limit, const QString& SyntaxError)
{
    QString warning;
    if (Text.size() > Limit)
        warning = Format(tr("Too long, max length is: %d"), {Limit});
    else if (const QString reason = PackedTextRefusalReason(Text); !reason.isEmpty())
        warning = SyntaxError + QStringLiteral("\r\n") + reason;
    if (warning.isEmpty()) {
        WriteEditedField(Text);
        return;
    }
    QPointer<TNodeListForm> alive(this);
    FEditAsking = true;
    MessageDlg(warning, mtWarning, {mbOK});
    if (!alive)
        return;
    FEditAsking = false;
    if (!FDeviceList_Edit->isHidden())
        FDeviceList_Edit->setFocus();
}

void TNodeListForm::WriteEditedField(const QString& Text)
{
    const Integer index = FEditedRow;
    const Integer column = FEditedSubItem + 1;
    THART_Generic* driver = Driver(index);
    // A locked maker device takes a write only in its remote mode, opened with its password: asked first, as the
    // programming windows ask. Without one the edit stays open with the text typed.
    auto* maker = dynamic_cast<THART_QelGeneric*>(driver);
    const bool locked = maker && maker->DeviceIsLocked();
    if (locked && !AskEditPassword(maker))
        return;
    // The edit is over; the rows stay remembered until the write ends, for the conflicts its answer brings.
    FDeviceList_Edit->hide();
    FDeviceList_Edit->clear();
    FEditOldText.clear();
    if (isVisible() && isActiveWindow())
        FDeviceListView->setFocus();
    FEditWrite = TEditWrite{index, column, QString(), false, Text};
    std::function<bool()> build;
    switch (column) {
    case nlc_Address:
        FEditWrite.OldText = QString::number(driver->DeviceIdentData()->ShortAddress());
        driver->DeviceIdentData()->SetShortAddress(Byte(Text.toInt()));
        build = [driver] { return driver->WrPollAddr(); };
        break;
    case nlc_Tag:
        FEditWrite.OldText = driver->Tag();
        driver->SetTag(Text);
        build = [driver] { return driver->WrTagDescDate(); };
        break;
    case nlc_Descriptor:
        FEditWrite.OldText = driver->Descriptor();
        driver->SetDescriptor(Text);
        build = [driver] { return driver->WrTagDescDate(); };
        break;
    case nlc_Message:
        FEditWrite.OldText = driver->Message();
        driver->SetMessage(Text);
        build = [driver] { return driver->WrMessage(); };
        break;
    default: break;
    }
    QPointer<TNodeListForm> alive(this);
    if (build && FHartNetwork) {
        if (locked) {
            maker->PrepareWriteInRemoteMode(build);
            FHartNetwork->StartSingleBatchCommandList(Byte(index), sys_stat_SendSettings);
        } else if (build()) {
            FHartNetwork->SendOneCmd(Byte(index));
        }
    }
    if (!alive)
        return;
    // A write that opened no command gets no answer: the driver keeps what the device has.
    if (FEditWrite.DevIndex >= 0 && (!FHartNetwork || !FHartNetwork->OneDeviceCmdInProgress()))
        FinishEditWrite();
}

bool TNodeListForm::AskEditPassword(THART_QelGeneric* Driver)
{
    QPointer<TNodeListForm> alive(this);
    FEditAsking = true;
    const std::optional<quint16> password = AskDevicePasswordNumber(this);
    const bool given = password.has_value();
    if (given && alive)
        Driver->SetPassword(*password);
    if (!alive)
        return false;
    FEditAsking = false;
    if (!given && !FDeviceList_Edit->isHidden())
        FDeviceList_Edit->setFocus();
    return given;
}

void TNodeListForm::FinishEditWrite(bool KeepTyped)
{
    if (FEditWrite.DevIndex < 0)
        return;
    const TEditWrite write = FEditWrite;
    FEditWrite = TEditWrite();
    ForgetEditedRows();
    if (write.Confirmed)
        return;
    // Refused, unanswered or cancelled: the device still has the old value, and so has its row.
    THART_Generic* driver = Driver(write.DevIndex);
    if (!driver)
        return;
    switch (write.Column) {
    case nlc_Address: driver->DeviceIdentData()->SetShortAddress(Byte(write.OldText.toInt())); break;
    case nlc_Tag: driver->SetTag(write.OldText); break;
    case nlc_Descriptor: driver->SetDescriptor(write.OldText); break;
    case nlc_Message: driver->SetMessage(write.OldText); break;
    default: break;
    }
    if (!KeepTyped)
        return;
    // The text typed is not lost: once the window has taken in the end of the write, the cell's editor opens on it
    // again, for another try (Enter) or to be dropped (Esc).
    const QPointer<TNodeListForm> alive(this);
    QMetaObject::invokeMethod(
        this,
        [this, alive, write] {
            if (!alive || !isVisible() || FEditWrite.DevIndex >= 0 || !FDeviceList_Edit->isHidden())
                return;
            if (StartSubItemEdit(write.DevIndex, write.Column))
                FDeviceList_Edit->setText(write.Typed);
        },
        Qt::QueuedConnection);
}

bool TNodeListForm::FindOtherDeviceWithAddress(Integer Address, Integer FirstRow, Integer& OtherRow,
                                               Integer ExceptedRow) const
{
    OtherRow = -1;
    const QString text = QString::number(Address);
    for (Integer i = std::max<Integer>(FirstRow, 0); i < RowCount(); ++i) {
        const Integer state = RowState(i);
        if (CellText(i, nlc_Address) == text && state != nrs_ZeroIDNotAccepted && state != nrs_ZeroIDAccepted
            && i != FEditedRow && i != ExceptedRow) {
            OtherRow = i;
            return true;
        }
    }
    return false;
}

void TNodeListForm::ReevaluateAddressConflicts(Integer EditedRow)
{
    // Devices with id 0 take no part in the conflicts (the search passes them by): a row of one keeps its
    // state, so that a refused device never turns usable through a conflict mark.
    auto takesPart = [this](Integer i) {
        const Integer state = RowState(i);
        return state != nrs_ZeroIDNotAccepted && state != nrs_ZeroIDAccepted;
    };
    const bool updates = FDeviceListView->updatesEnabled();
    FDeviceListView->setUpdatesEnabled(false);
    QString address;
    if (Row(EditedRow) && RowState(EditedRow) != nrs_ZeroIDNotAccepted) {
        if (RowState(EditedRow) != nrs_ZeroIDAccepted)
            SetItemState(EditedRow, nrs_Identified);
        address = CellText(EditedRow, nlc_Address);
    }
    if (Row(FOtherRow) && RowState(FOtherRow) != nrs_ZeroIDNotAccepted)
        SetItemState(FOtherRow, nrs_AddressConflict);
    if (!address.isEmpty())
        for (Integer i = 0; i < RowCount(); ++i)
            if (i != EditedRow && CellText(i, nlc_Address) == address && takesPart(i))
                SetItemState(i, nrs_AddressConflict);
    for (Integer i = 0; i < RowCount(); ++i) {
        if (i == EditedRow || i == FOtherRow)
            continue;
        Integer found = -1;
        if (FindOtherDeviceWithAddress(CellText(i, nlc_Address).toInt(), 0, found, i)) {
            if (RowState(i) == nrs_Identified && RowState(found) == nrs_Identified)
                SetItemState(i, nrs_AddressConflict);
        } else if (RowState(i) == nrs_AddressConflict) {
            SetItemState(i, nrs_Identified);
        }
    }
    FEditedRow = -1;
    FOtherRow = -1;
    FDeviceListView->setUpdatesEnabled(updates);
}

// ---- the log window

bool TNodeListForm::IsLogWindowEnabled() const
{
    const QAction* action = FActions.LogWindowOnOff;
    return FLogForm && action->isVisible() && action->isEnabled();
}

bool TNodeListForm::IsLogWindowOn()
{
    bool on = false;
    if (FLogForm) {
        // On is what the user switched, not what shows now: a docked panel does not show while the main
        // window is hidden (as it is when it closes and keeps the panels) or behind another tab.
        auto* dock = qobject_cast<QDockWidget*>(FLogForm->parentWidget());
        on = dock ? !dock->isHidden() : !FLogForm->isHidden();
    }
    FActions.LogWindowOnOff->setChecked(on);
    return on;
}

bool TNodeListForm::SetLogWindowOnOffState(bool aLogWindowOn)
{
    if (FLogForm) {
        QWidget* target = FLogForm;
        if (auto* dock = qobject_cast<QDockWidget*>(FLogForm->parentWidget()))
            target = dock;
        target->setVisible(aLogWindowOn);
    }
    return IsLogWindowOn();
}

void TNodeListForm::LogWindowOnOffExecute()
{
    if (!FLogForm)
        return;
    SetLogWindowOnOffState(!IsLogWindowOn());
}

// ---- hiding

void TNodeListForm::FormElrejt()
{
    hide();
    FImHide = true;
}

void TNodeListForm::FormMutat()
{
    showNormal();
    FImHide = false;
}

void TNodeListForm::DoClose(TCloseAction& Action)
{
    // The window of a network is never closed by the user: it hides, and the main window shows it again.
    Action = caNone;
    if (OnCloseNodeDeviceForm)
        OnCloseNodeDeviceForm(this, FMyFormID);
    FormElrejt();
}

void TNodeListForm::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange && !FDestroying)
        RetranslateRecordingTexts();
    if (Event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && !FDestroying) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        FormElrejt();
        if (OnCloseNodeDeviceForm)
            OnCloseNodeDeviceForm(this, FMyFormID);
    }
}

// ---- hand-over to device windows

void TNodeListForm::DeviceProgWinShow()
{
    // What the window brings from the device shows in its row when it closes; a window that read nothing
    // leaves the row as it was.
    FProgWinRxCount.clear();
    if (FHartNetwork)
        for (Integer i = 0; i < FHartNetwork->GetDeviceCount(); ++i)
            if (const THART_Generic* driver = Driver(i))
                FProgWinRxCount[i] = driver->RxCount();
    UnbindNetworkEvents();
    FDeviceWindowOpen = true;
    for (QAction* action :
         {FActions.DeviceDetecting, FActions.NodeSettings, FActions.PollingStartStop, FActions.DeviceSettings,
          FActions.DeviceUserCalibration, FActions.TrendWindowOn, FActions.TrendWindowClose})
        action->setEnabled(false);
    SetPollingChecked(false);
}

void TNodeListForm::DeviceWindowOutcome(Integer DevIndex, const QString& Text)
{
    const QString tag = Row(DevIndex) ? CellText(DevIndex, nlc_Tag).trimmed() : QString();
    const QString line = tag.isEmpty() ? Text : tr("%1: %2").arg(tag, Text);
    FPanels[0]->setText(line);
    FPanels[0]->setToolTip(line);
    FDeviceOutcomeText = line;
}

void TNodeListForm::DeviceProgWinClose(Integer DevIndex)
{
    FDeviceWindowOpen = false;
    const THART_Generic* answered = Driver(DevIndex);
    const auto before = FProgWinRxCount.find(DevIndex);
    // A window that heard nothing from its device leaves the row as it was, unless the driver now holds
    // another address for it: the row must not go on naming an address the device no longer has.
    const bool addressMoved =
        answered && Row(DevIndex) &&
        CellText(DevIndex, nlc_Address) != QString::number(answered->GetDeviceIDData().Saddress);
    if (answered && !addressMoved && before != FProgWinRxCount.end() && answered->RxCount() == before->second) {
        if (QTreeWidgetItem* item = Row(DevIndex)) {
            FSettingRows = true;
            item->setText(nlc_TxCount, QString::number(answered->TxCount()));
            FSettingRows = false;
        }
        if (FFormDisabledAtModemError)
            SetStatusText(DevIndex, LostRowStatusText());
    } else {
        RefreshDeviceRow(DevIndex);
    }
    // The window may have given the device another address.
    if (const THART_Generic* driver = Driver(DevIndex); driver && Row(DevIndex)) {
        FEditedRow = DevIndex;
        FindOtherDeviceWithAddress(driver->DeviceIdentData()->ShortAddress(), 0, FOtherRow, DevIndex);
        ReevaluateAddressConflicts(DevIndex);
    }
    BindNetworkEvents();
    FActions.DeviceDetecting->setEnabled(true);
    FActions.NodeSettings->setEnabled(true);
    UpdatePollingEnabled(true);
    // A port lost while the window showed keeps the device out of reach.
    FActions.DeviceSettings->setEnabled(!FFormDisabledAtModemError);
    const Integer selected = SelectedIndex();
    if (selected >= 0 && FHartNetwork)
        FActions.DeviceUserCalibration->setEnabled(FHartNetwork->DeviceCalibrateIsEnabled(Byte(selected)));
    FActions.TrendWindowOn->setEnabled(true);
    // "Trend Window Close", off while the window showed, comes back for the selected row's trend window.
    const TDev_HartGeneric* device = RowUsable(selected) ? DeviceObject(selected) : nullptr;
    const IDevTrendWindow* trend = device ? device->DeviceTrendWin() : nullptr;
    FActions.TrendWindowExist->setChecked(trend != nullptr);
    FActions.TrendWindowClose->setEnabled(trend != nullptr);
    // Work held for the port goes on now that no window holds the network.
    if (TPortLife* life = Life())
        life->Handle(TPortLifeEvent::NetworkFree);
}

void TNodeListForm::DeviceCalWinShow()
{
    UnbindNetworkEvents();
}

void TNodeListForm::DeviceCalWinClose(Integer DevIndex)
{
    if (THART_Generic* driver = Driver(DevIndex))
        driver->ClearTxRxCounter();
    RefreshDeviceRow(DevIndex);
    BindNetworkEvents();
    if (TPortLife* life = Life())
        life->Handle(TPortLifeEvent::NetworkFree);
}

// ---------------------------------------------------------------------------------------------------------
// Node settings

void TNodeListForm::NodeSettingsShow()
{
    if (FActions.NodeSettings->isEnabled())
        FActions.NodeSettings->trigger();
}

void TNodeListForm::NodeSettingsExecute()
{
    EndSubItemEdit();
    if (PollingRuns()) {
        if (EngineOps.DevicesPollingStop)
            EngineOps.DevicesPollingStop();
        SetPollingChecked(false);
        FActions.DeviceDetecting->setEnabled(!RecordingRuns());
    }
    if (!FAddNetworkForm || !FHartNetwork || !FHartNetwork->ComEngine())
        return;
    TComEngine* com = FHartNetwork->ComEngine();
    QPointer<TNodeListForm> alive(this);
    FAddNetworkForm->SetNodeID(FMyFormID);
    FAddNetworkForm->SetNetworkSettings(FMyNodeNetworkSettings);
    // The network's port is offered also while it is lost, and only the user changes it.
    FAddNetworkForm->SetNetworksOwnPort(com->Port());
    const TModalResult answer = FAddNetworkForm->ShowModal();
    if (!alive)
        return;
    const QString selected = FAddNetworkForm->GetSelectedComPort();
    const bool cancelKeepsPort =
        answer == mrCancel && selected == com->Port() && FMyNodeNetworkSettings->SelectedComPort() != com->Port();
    if (answer != mrOk && !cancelKeepsPort)
        return;
    FMyNodeNetworkSettings->Assign(FAddNetworkForm->AktNetworkSettings());
    if (selected.isEmpty())
        return;
    const QString old = FFormTitleComName;
    if (OnChangeNodeSettings)
        OnChangeNodeSettings(this, old, selected, FMyFormID);
    SetFormTitleComName(selected);
    if (const TCommunicationPortListItem* item = FAddNetworkForm->GetSelectedComPortListItem())
        com->SetDTRChangeDisabled(item->DisabledModemDTRChanged());
    const bool wasOpen = com->Connected();
    const TComMode mode = TransportComMode(FMyNodeNetworkSettings->SelectedCommunicationMode());
    const bool otherPort = selected != com->Port() || mode != com->ComMode();
    // Another way to the devices closes the port; the port name belongs to the mode, so the mode goes first.
    if (otherPort)
        com->Close();
    com->SetComMode(mode);
    if (selected != com->Port()) {
        com->SetPort(selected);
        // The line names the network's port: the close above named the old one.
        if (!com->Connected())
            FPanels[0]->setText(QCoreApplication::translate("TComEngine", "%1 Port Closed.").arg(selected));
    }
    com->SetWaitTimeout(FMyNodeNetworkSettings->CycleTime());
    com->SetGapTime(FMyNodeNetworkSettings->GapTime());
    com->SetKestoModbusSettings(FMyNodeNetworkSettings->ModBusSettingsHolder());
    TPortLife* life = Life();
    if (otherPort && life) {
        // The port the network uses: open, or asking its devices (a modem window may have opened a port the user had
        // closed, to read the modem's settings; that one stays closed).
        const bool inUse = life->State() == TPortLifeState::Open || life->State() == TPortLifeState::Confirming;
        // Another port, or another way to it, may lead to other devices: those found before answer there first, and
        // the port opens at once where it was in use or work waits for it.
        life->Handle(TPortLifeEvent::PortChanged);
        if (!alive)
            return;
        if (inUse && !com->Connected() && life->State() != TPortLifeState::Confirming)
            MessageDlg(tr("Error! Unable to open com port!"), mtError, {mbOK});
        return;
    }
    if (wasOpen) {
        com->Open(true);
        if (!alive)
            return;
        if (!com->Connected())
            MessageDlg(tr("Error! Unable to open com port!"), mtError, {mbOK});
    }
    if (!alive)
        return;
    // The same lost port stays lost until it is back: it opens again, and the work goes on, once its device is
    // there. Chosen again while another device has its name, that device is the one the user means.
    if (life && answer == mrOk && life->Reason() == TPortLifeReason::OtherDevice)
        FHartNetwork->TakeDeviceUnderPortName();
    if (life)
        life->Handle(TPortLifeEvent::PortSeen);
}

// ---------------------------------------------------------------------------------------------------------
// Device settings files

namespace {

class TNodeSettingsFileEditor : public INodeSettingsFileEditor
{
public:
    explicit TNodeSettingsFileEditor(TDeviceParameterEditorForm* Editor) : FEditor(Editor) {}
    ~TNodeSettingsFileEditor() override
    {
        if (FEditor)
            Free(FEditor.data());
    }
    TNodeSettingsFileEditor(const TNodeSettingsFileEditor&) = delete;
    TNodeSettingsFileEditor& operator=(const TNodeSettingsFileEditor&) = delete;
    QString ShowSaveDialogAndGetSaveFileName() override
    {
        return FEditor ? FEditor->ShowSaveDialogAndGetSaveFileName() : QString();
    }
    Integer SaveToFile(const QString& FileName) override { return FEditor ? FEditor->SaveToFile(FileName) : 0; }
    Integer LoadFromFile(bool aDownloadModeOn, const QString& FileName) override
    {
        return FEditor ? FEditor->LoadFromFile(aDownloadModeOn, FileName) : 0;
    }
    QString LoadedFileName() const override { return FEditor ? FEditor->LastLoadedFileName() : QString(); }

private:
    // The network engine owns the editor as well and frees it first when it goes.
    QPointer<TDeviceParameterEditorForm> FEditor;
};

} // namespace

std::unique_ptr<INodeSettingsFileEditor> CreateNodeSettingsFileEditor(TComponent* Owner, TDev_HartGeneric* Device)
{
    // The TM450 has an editor of its own: its files carry the level/volume table as well.
    if (Device && dynamic_cast<THART_QelTM450*>(Device->DeviceHARTEngine()))
        return std::make_unique<TNodeSettingsFileEditor>(Create<TDevQelTM450ParameterEditorForm>(Owner, Device));
    return std::make_unique<TNodeSettingsFileEditor>(Create<TDeviceParameterEditorForm>(Owner, Device));
}

bool TNodeListForm::SettingsFileDevice(Integer& DevIndex, TDev_HartGeneric*& Device) const
{
    DevIndex = SelectedIndex();
    Device = RowUsable(DevIndex) ? DeviceObject(DevIndex) : nullptr;
    return Device
           && (dynamic_cast<THART_QelGeneric*>(Device->DeviceHARTEngine())
               || dynamic_cast<THART_QelTM450*>(Device->DeviceHARTEngine()))
           && SettingsFileEditorFactory;
}

void TNodeListForm::SaveSettingsNow(TDev_HartGeneric* Device)
{
    if (std::unique_ptr<INodeSettingsFileEditor> editor = SettingsFileEditorFactory(FHartNetwork, Device))
        editor->SaveToFile(FSaveFileName);
}

void TNodeListForm::SaveDeviceSettingsToFileExecute()
{
    EndSubItemEdit();
    Integer index = -1;
    TDev_HartGeneric* device = nullptr;
    if (!SettingsFileDevice(index, device))
        return;
    {
        std::unique_ptr<INodeSettingsFileEditor> dialogOnly = SettingsFileEditorFactory(FHartNetwork, nullptr);
        if (!dialogOnly)
            return;
        FSaveFileName = dialogOnly->ShowSaveDialogAndGetSaveFileName();
    }
    if (FSaveFileName.isEmpty())
        return;
    FSaveAfterRead = false;
    // A second save of the same device object within 10 seconds of its last read needs no new read.
    const double seconds = std::floor((Now() - FLastSettingsReadTime) * 86400.0 + 1e-6);
    if (!FRefreshSettingsBeforeSave || (FLastSettingsReadDevice == device && seconds >= 0 && seconds <= 10)) {
        SaveSettingsNow(device);
        return;
    }
    if (auto* tm450 = dynamic_cast<THART_QelTM450*>(device->DeviceHARTEngine())) {
        // The TM450 reads all its settings with its start-information batch, into the device object's list.
        TParameterHolder* holder = device->DeviceParameterHolder();
        int used = 0;
        if (holder && holder->Parameters()) {
            TParameterItems* items = holder->Parameters();
            items->ClearAll_DownloadUploadCheckedState();
            items->ClearAllStatusStr();
            for (int i = 0; i < items->Count(); ++i)
                if (TParameterItem* item = items->GetItem(i); item->Used()) {
                    item->SetCheckedForDownloadUpload(true);
                    ++used;
                }
        }
        if (used == 0)
            return;
        FSaveAfterRead = true;
        FSaveAfterReadIndex = index;
        tm450->PrepareStartInfoBatch();
        FHartNetwork->StartSingleBatchCommandList(Byte(index), sys_stat_ReadSettings);
        return;
    }
    auto* driver = dynamic_cast<THART_QelGeneric*>(device->DeviceHARTEngine());
    TParameterHolder* holder = device->DeviceParameterHolder();
    driver->ClearParamTableChecked();
    int marked = 0;
    if (holder && holder->Parameters()) {
        // The device object's list is what the editor saves: it is marked for the read as the table is, and
        // what an earlier transfer left in it goes.
        TParameterItems* items = holder->Parameters();
        items->ClearAll_DownloadUploadCheckedState();
        items->ClearAllStatusStr();
        for (int i = 0; i < items->Count(); ++i) {
            TParameterItem* item = items->GetItem(i);
            if (item->Used()) {
                item->SetCheckedForDownloadUpload(true);
                driver->SetParamChecked(item->ParameterNumberID(), true);
                ++marked;
            }
        }
    }
    if (marked == 0)
        return;
    FSaveAfterRead = true;
    FSaveAfterReadIndex = index;
    driver->PrepareParamReadBatch();
    FHartNetwork->StartSingleBatchCommandList(Byte(index), sys_stat_GETParams);
}

void TNodeListForm::LoadDeviceSettingsFromFileExecute()
{
    EndSubItemEdit();
    Integer index = -1;
    TDev_HartGeneric* device = nullptr;
    if (!SettingsFileDevice(index, device))
        return;
    FLoadAfterStatus = true;
    FLoadAfterStatusIndex = index;
    device->DeviceHARTEngine()->PrepareGetDeviceStatusBatch();
    FHartNetwork->StartSingleBatchCommandList(Byte(index), sys_stat_GetDevSTATUS);
}

// ---------------------------------------------------------------------------------------------------------
// Batch progress

void TNodeListForm::OneDeviceCMDStart(Integer DevCount, Integer SystemStatus)
{
    FBatchForm->SetProgressBarState(DevCount, DevCount != 0);
    FBatchForm->SetCancelAbortGombVisible(true);
    FBatchForm->SetCaption(Format(tr("Node [%0.2d]"), {FMyFormID}));
    QString title;
    switch (SystemStatus) {
    case sys_stat_GetDevSTATUS: title = tr("The device status query..."); break;
    case sys_stat_GETParams:
    case sys_stat_ReadSettings: title = tr("Device parameters, settings reading..."); break;
    case sys_stat_SendParams: title = tr("Downloading the device settings..."); break;
    default: break;
    }
    FBatchForm->SetMessageTitle(title);
    FBatchForm->OnAbortDevice = [this](TObject*) {
        if (FHartNetwork)
            FHartNetwork->CancelSingleBatch();
    };
    FBatchForm->FormRepozToOwnerFormPoz(this, fp_Center);
    FBatchForm->Show();
    FBatchForm->UpdateForm(QString(), 0);
    setEnabled(false);
}

void TNodeListForm::OneDeviceCMDProgress(bool QueryState, Byte DevIndex, Byte Count, Byte Index, Byte Cmd)
{
    if (QueryState) {
        FBatchForm->UpdateProgressbarMax(Count);
        return;
    }
    FBatchForm->UpdateForm(DeviceAskedText(DevIndex, Cmd), Index + 1, Count);
}

void TNodeListForm::OneDeviceCMDCancel(bool& EnabledCancel)
{
    if (FBatchForm->CancelAbortGombVisible())
        EnabledCancel = MessageDlg(tr("Are you sure the process terminated?"), mtConfirmation, mbYesNo) == mrYes;
}

void TNodeListForm::CloseBatchWindow()
{
    FBatchForm->hide();
    FBatchForm->OnAbortDevice = nullptr;
    setEnabled(true);
    if (isVisible())
        FDeviceListView->setFocus();
}

void TNodeListForm::OneDeviceCMDEnd(bool EndError)
{
    FinishEditWrite();
    CloseBatchWindow();
    // A download of settings from a file (the editor handed the network back for it) that ended early names
    // what the device did not get; the device's parameters say so too.
    TDev_HartGeneric* written = DeviceObject(FBatchDevIndex);
    TParameterHolder* list = written ? written->DeviceParameterHolder() : nullptr;
    // A download the lost port ended says no more than the loss's own message.
    const bool portLost = PortLostUnder(FHartNetwork);
    QStringList writtenNames;
    const QStringList notWritten =
        EndOfParameterWrite(Driver(FBatchDevIndex), FHartNetwork ? FHartNetwork->GetSystemStatus() : sys_stat_IDLE,
                            EndError, portLost,
                            [list](int Number, const QString& Text) {
                                TParameterItem* item = list ? list->Parameters()->GetItemByPID(Number) : nullptr;
                                if (item)
                                    item->SetStatus(Text);
                            },
                            {}, {}, &writtenNames);
    const bool named = !notWritten.isEmpty();
    if (std::exchange(FDownloadFromFile, false)) {
        // The download the load started has ended: the user hears how, with the file's name, and what of the file
        // the device now holds and what it does not.
        const QString file = std::exchange(FDownloadFromFileName, QString());
        QString what;
        for (const QString& line : {ParametersWrittenText(writtenNames), ParametersNotWrittenText(notWritten)})
            if (!line.isEmpty())
                what += QStringLiteral("\r\n") + line;
        // A download that went to its end past parameters the device refused is not told as done: their message
        // named them with the device's reasons.
        const bool refused = DeviceRefusedParameters(Driver(FBatchDevIndex));
        if (!EndError && refused)
            MessageDlg(tr("Not all the settings from the file were downloaded into the device.\r\n%1").arg(file) + what,
                       mtWarning, {mbOK});
        else if (!EndError)
            MessageDlg(tr("The settings from the file were downloaded into the device.\r\n%1").arg(file) + what,
                       mtInformation, {mbOK});
        else if (!named && !portLost)
            MessageDlg(tr("The settings from the file were not downloaded into the device.\r\n%1").arg(file) + what,
                       mtWarning, {mbOK});
    }
    if (FSaveAfterRead) {
        FSaveAfterRead = false;
        TDev_HartGeneric* device = DeviceObject(FSaveAfterReadIndex);
        if (!EndError && device) {
            FLastSettingsReadTime = Now();
            FLastSettingsReadDevice = device;
            SaveSettingsNow(device);
        }
    }
    if (FLoadAfterStatus) {
        FLoadAfterStatus = false;
        TDev_HartGeneric* device = DeviceObject(FLoadAfterStatusIndex);
        auto* driver = device ? dynamic_cast<THART_QelGeneric*>(device->DeviceHARTEngine()) : nullptr;
        auto* tm450 = device ? dynamic_cast<THART_QelTM450*>(device->DeviceHARTEngine()) : nullptr;
        if (!EndError && tm450) {
            if (tm450->DeviceIsWriteProtected())
                MessageDlg(tr("The device is write protected!\r\nRemove the write protection and try again!"), mtError,
                           {mbOK});
            else
                LoadAndDownloadSettings(device);
        }
        if (!EndError && driver) {
            if (driver->DeviceIsManualMode())
                MessageDlg(tr("Remote mode locked by manual menu!\r\nPlease exit from the device's manual "
                              "menu\r\nand try again!"),
                           mtError, {mbOK});
            else if (driver->DeviceIsWriteProtected() || driver->DeviceIsLocked())
                MessageDlg(tr("The device is write protected!\r\nRemove the write protection and try again!"), mtError,
                           {mbOK});
            else
                LoadAndDownloadSettings(device);
        }
    }
}

void TNodeListForm::LoadAndDownloadSettings(TDev_HartGeneric* Device)
{
    std::unique_ptr<INodeSettingsFileEditor> editor = SettingsFileEditorFactory(FHartNetwork, Device);
    if (!editor)
        return;
    const QPointer<TNodeListForm> alive(this);
    // The editor hands the network back to this window for the download, whose start and end then come
    // here (also while the load still runs, when the port must be opened again for it).
    FLoadingEditor = editor.get();
    editor->LoadFromFile(true, QString());
    if (alive)
        FLoadingEditor = nullptr;
}

bool TNodeListForm::IsWriteProtectError(const QString& ErrorMsg, Byte DevIndex) const
{
    return IsWriteProtectRefusal(Driver(DevIndex), ErrorMsg);
}

void TNodeListForm::OneDeviceCMDError(const QString& ErrorMsg, Byte DevIndex, Integer& RetryReSendMode)
{
    const QString error = BatchErrorBoxText(tr("Error: "), ErrorMsg);
    if (RetryReSendMode == rt_errMode_immediately_end_process) {
        FSaveAfterRead = false;
        FLoadAfterStatus = false;
        if (IsWriteProtectError(ErrorMsg, DevIndex))
            MessageDlg(tr("The device is password protected!\r\nThe given password is wrong, enter the correct "
                          "password and try again!"),
                       mtError, {mbOK});
        else
            MessageDlg(error, mtError, {mbOK});
        return;
    }
    RetryReSendMode = AskBatchErrorQuestion(error, tr("Retry, process Cancel, or jump to the next item (Ignore)?"),
                                            TRetryErrorMode(RetryReSendMode));
    if (RetryReSendMode != rt_errMode_Retry && RetryReSendMode != rt_errMode_Next
        && RetryReSendMode != rt_errMode_RetryIfNotUptoLimitQwery) {
        FSaveAfterRead = false;
        FLoadAfterStatus = false;
    }
}

void TNodeListForm::DevicesBatchCMDStart(Integer Count)
{
    FBatchForm->SetCancelAbortGombVisible(true);
    FBatchForm->OnAbortDevice = [this](TObject*) {
        if (FHartNetwork)
            FHartNetwork->CancelMultiBatchProgress();
    };
    FBatchForm->SetCaption(Format(tr("Node [%0.2d]"), {FMyFormID}));
    FBatchForm->SetMessageTitle(tr("Reading the devices \"Tag\" processing..."));
    FBatchForm->SetProgressBarState(Count, true);
    FBatchForm->FormRepozToOwnerFormPoz(this, fp_Center);
    FBatchForm->Show();
    setEnabled(false);
}

QString TNodeListForm::DeviceAskedText(Integer DevIndex, Byte Cmd) const
{
    THART_Generic* driver = Driver(DevIndex);
    // The device by the polling address it is asked at, as the list shows it: its place in the list is no number
    // the user knows it by.
    const Integer address =
        driver && driver->DeviceIdentData() ? Integer(driver->DeviceIdentData()->ShortAddress()) : DevIndex;
    return Format(tr("Device: %0.2d [%s], %s"),
                  {address, Format(QStringLiteral("%0.6x"), {Integer(driver ? driver->GetLAddressDevID() : 0)}),
                   driver ? driver->GetCommandNameStr(Cmd) : QString()});
}

void TNodeListForm::DevicesBatchCMDProgress(Integer DevIndex, Integer Count, Integer SumIndex, Byte Cmd)
{
    FBatchForm->UpdateForm(DeviceAskedText(DevIndex, Cmd), SumIndex, Count);
}

void TNodeListForm::DevicesBatchCMDError(const QString& ErrorMsg, Byte DevIndex, Integer& RetryReSendMode)
{
    if (QTreeWidgetItem* item = Row(DevIndex)) {
        SetStatusText(DevIndex, ErrorMsg);
        FSettingRows = true;
        item->setText(nlc_TimeStamp, DateTimeToStr(Now()));
        FSettingRows = false;
    }
    if (RetryReSendMode == rt_errMode_immediately_end_process) {
        MessageDlg(BatchErrorBoxText(tr("Error: "), ErrorMsg), mtError, {mbOK});
        return;
    }
    if (IsWriteProtectError(ErrorMsg, DevIndex)) {
        const TModalResult r = MessageDlg(tr("The device is password protected!\r\nThe given password is wrong, "
                                             "enter the correct password and try again!"),
                                          mtError, {mbOK, mbIgnore});
        RetryReSendMode = r == mrIgnore ? rt_errMode_End : rt_errMode_Retry;
        return;
    }
    const TModalResult r = MessageDlg(ErrorMsg, mtError, {mbCancel, mbAbort, mbRetry}, 0, mbCancel);
    RetryReSendMode = r == mrRetry ? rt_errMode_Retry : r == mrAbort ? rt_errMode_Next : rt_errMode_End;
}

void BindNodeEngineOperations(TNodeListForm* Form, THARTNetwork* Network)
{
    TNodeEngineOperations& ops = Form->EngineOps;
    ops.PollingStateIsProgress = [Network] { return Network->PollingStateIsProgress(); };
    ops.DevicesPollingOn_ATMeasWindowMode = [Network] { return Network->DevicesPollingOn_ATMeasWindowMode(); };
    ops.DevicesPollingStop = [Network] { Network->DevicesPollingStop(); };
    ops.ShowDeviceMeroAblak = [Network](Byte DevIndex, Integer Left, Integer Top) {
        Network->ShowDeviceMeroAblak(DevIndex, QRect(Left, Top, 0, 0));
    };
    ops.HideDeviceMeroAblak = [Network](Byte DevIndex) { Network->HideDeviceMeroAblak(DevIndex); };
    ops.HideAllDeviceMeroAblak = [Network] { Network->HideAllDeviceMeroAblak(); };
    ops.MeasWindowNumbers = [Network] { return Network->MeasWindowNumbers(); };
    ops.VisibleTrendWindowNumbers = [Network] { return Network->VisibleTrendWindowNumbers(); };
    ops.RecordingIsProgress = [Network] { return Network->RecordingIsProgress(); };
    ops.PollingUserMaxTimerActive = [Network] { return Network->PollingUserMaxTimerActive(); };
    ops.PollingSystemMaxTimerActive = [Network] { return Network->PollingSystemMaxTimerActive(); };
    ops.ShowDeviceProgAblak = [Network](Byte DevIndex) { Network->ShowDeviceProgAblak(DevIndex); };
    ops.ShowDeviceCalAblak = [Network](Byte DevIndex) { Network->ShowDeviceCalAblak(DevIndex); };
    ops.ShowDeviceTrendAblak = [Network](Byte DevIndex) { Network->ShowDeviceTrendAblak(DevIndex); };
    ops.CloseDeviceTrendAblak = [Network](Byte DevIndex, bool FreeAtClose) {
        Network->CloseDeviceTrendAblak(DevIndex, FreeAtClose);
    };
    ops.CloseAllDeviceTrendAblak = [Network](bool FreeAtClose) { Network->CloseAllDeviceTrendAblak(FreeAtClose); };
    // The engine's own events of the system time limit and the programming and calibration windows. The
    // node window frees the engine before it goes, so the engine never calls a freed window.
    Network->OnPollingGlobalMaxTimerProgress = [Form](TObject*, Cardinal Remaining, bool Elapsed) {
        Form->PollingGlobalMaxTimerProgress(Remaining, Elapsed);
    };
    Network->OnDeviceProgWinShow = [Form](TObject*, Integer, Integer) { Form->DeviceProgWinShow(); };
    Network->OnDeviceProgWinClose = [Form](TObject*, Integer, Integer DevID) { Form->DeviceProgWinClose(DevID); };
    Network->OnDeviceWindowOutcome = [Form](Integer DevID, const QString& Text) {
        Form->DeviceWindowOutcome(DevID, Text);
    };
    Network->OnDeviceCalWinShow = [Form](TObject*, Integer, Integer) { Form->DeviceCalWinShow(); };
    Network->OnDeviceCalWinClose = [Form](TObject*, Integer, Integer DevID) { Form->DeviceCalWinClose(DevID); };
}
