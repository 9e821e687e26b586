#include "shell/addNetworkForms.h"

#include "platform/FlagScope.h"
#include "platform/PortHolders.h"
#include "platform/SysUtils.h"
#include "shell/ModBusSettingsForms.h"
#include "transport/CommPortListHolder.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// The port box's width before any port widens it.
constexpr int MinPortBoxWidth = 260;

// The port list's item groups the mode filter works on.
constexpr Integer GroupSerial = 1000;
constexpr Integer GroupBluetooth = 2000;
constexpr Integer GroupGateway = 5000;

QPushButton* MakeButton(QWidget* Parent, const QString& Name, const QString& Caption)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(Name);
    button->setAutoDefault(false);
    return button;
}

TMyRangeSpinBox* MakeSpin(QWidget* Parent, const QString& Name, int Min, int Max)
{
    auto* spin = new TMyRangeSpinBox(Parent);
    spin->setObjectName(Name);
    spin->setRange(Min, Max);
    return spin;
}

QCheckBox* MakeCheck(QWidget* Parent, const QString& Name, const QString& Caption)
{
    auto* check = new QCheckBox(Caption, Parent);
    check->setObjectName(Name);
    return check;
}

} // namespace

TAddNetworkForm::TAddNetworkForm(TComponent* AOwner) : TForm(AOwner)
{
    FAktNetworkSettings = Create<TNodeNetworkSettingsHolder>(nullptr);
    BuildForm();
    ApplyTexts();
    RefreshFields();
    ApplyMoreMode();
    FCommPortListEventLink = Create<TCommPortListEventLink>(nullptr);
    FCommPortListEventLink->OnStartUpdateCommList = [this](TObject*) { CommListUpdateStarted(); };
    FCommPortListEventLink->OnEndUpdateCommList = [this](TObject*) { CommListUpdateEnded(); };
    FCommPortListEventLink->OnDevicesArrived = [this](TObject*) { CommListDevicesArrived(); };
    FCommPortListEventLink->OnDevicesRemoved = [this](TObject*) { CommListDevicesRemoved(); };
    ConnectControls();
}

TAddNetworkForm::~TAddNetworkForm()
{
    if (FCommunationPortLista)
        FCommunationPortLista->UnRegisterEventLink(FCommPortListEventLink);
    Free(FCommPortListEventLink);
    Free(FAktNetworkSettings);
}

QLabel* TAddNetworkForm::RowLabel(const char* Source)
{
    auto* label = new QLabel(this);
    FRowLabels.emplace_back(label, Source);
    return label;
}

void TAddNetworkForm::Retranslate()
{
    ApplyTexts();
    // The ports named by their kind name it in the new language.
    FillComPortBox();
}

void TAddNetworkForm::ApplyTexts()
{
    SetNodeID(FAktNodeID);
    for (const auto& [label, source] : FRowLabels)
        label->setText(tr(source));
    FModeBox->setItemText(FModeBox->findData(int(tComMode_SerialUsb)), tr("Serial / USB"));
    FModeBox->setItemText(FModeBox->findData(int(tComMode_Bluetooth)), tr("Bluetooth"));
    FRefreshGomb->setText(tr("Refresh"));
    FMoreModemGomb->setText(tr("Further modem settings..."));
    FMoreModBusGomb->setText(tr("Further ModBUS settings..."));
    FFullRange->setText(tr("Scan full address range"));
    FSpecialGroup->setTitle(tr("Special detect mode On"));
    FOnlyFirst->setText(tr("Only first detect"));
    FSaveAsDefault->setText(tr("Save settings as default"));
    FClearDefault->setText(tr("Clear default settings"));
    FAutoRefresh->setText(tr("Automatic port list update"));
    FShowOnlyCompatible->setText(tr("Show only compatible"));
    FLPGomb->setText(tr("LP On/Off"));
    FLPGomb->setToolTip(tr("Power supply On/Off - Loop Power On/Off"));
    FRSGomb->setText(tr("RS On/Off"));
    FRSGomb->setToolTip(tr("HART resistor On/Off - Loop Serial resistor On /Off"));
    FOKGomb->setText(tr("OK"));
    FCancelGomb->setText(tr("Cancel"));
    ShowSwitchesOutcome();
    ApplyMoreMode();
}

void TAddNetworkForm::ShowSwitchesOutcome()
{
    if (!FSwitchesLine)
        return;
    switch (FSwitchesOutcome) {
    case so_None: FSwitchesLine->clear(); break;
    case so_BothOn: FSwitchesLine->setText(tr("The modem's loop power and HART resistor are on.")); break;
    case so_ResistorOnly: FSwitchesLine->setText(tr("The modem's loop power is off, its HART resistor on.")); break;
    case so_BothOff: FSwitchesLine->setText(tr("The modem's loop power and HART resistor are off.")); break;
    case so_NotTaken:
        FSwitchesLine->setText(tr("The modem did not take the switch: the buttons show what it had before."));
        break;
    case so_ResistorWithPower:
        FSwitchesLine->setText(tr("The HART resistor stays on while the loop power is on: switch the loop power off first."));
        break;
    }
}

void TAddNetworkForm::BuildForm()
{
    setObjectName(QStringLiteral("AddNetworkForm"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    FModeBox = new QComboBox(this);
    FModeBox->setObjectName(QStringLiteral("ModeBox"));
    FModeBox->addItem(tr("Serial / USB"), int(tComMode_SerialUsb));
    FModeBox->addItem(tr("Bluetooth"), int(tComMode_Bluetooth));
    FModeBox->addItem(tr("KetoBRAN - HART over ModBUS"), int(tComMode_ModBusOverKBran));
    // The gateway mode stays in the transport and the settings, but the dialog does not offer it.
    FModeBox->removeItem(2);
    fields->addRow(RowLabel(QT_TR_NOOP("Communication mode:")), FModeBox);
    auto* portRow = new QHBoxLayout;
    FComPortBox = new QComboBox(this);
    FComPortBox->setObjectName(QStringLiteral("ComPortBox"));
    FComPortBox->setMinimumWidth(MinPortBoxWidth);
    // A modem's name is long ("<port> [Qelmaro MUT-847-4 HART-USB/Bluetooth MODEM With PS & Prog. Intf.]"): the
    // box, and the dialog with it, widens for its longest port (FillComPortBox), so that the port chosen shows
    // whole.
    FComPortBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // While the list is open the modem under the mouse blinks its DTR line, so the user can tell which
    // of several modems a port is; closing the list stops it.
    connect(FComPortBox, &QComboBox::highlighted, this, [this](int Index) {
        if (FCommunationPortLista && FComPortBox->view()->isVisible())
            FCommunationPortLista->SetDTRBlinking(FComPortBox->itemData(Index).toString(), true);
    });
    FComPortBox->view()->installEventFilter(this);
    FRefreshGomb = MakeButton(this, QStringLiteral("RefreshGomb"), tr("Refresh"));
    portRow->addWidget(FComPortBox, 1);
    portRow->addWidget(FRefreshGomb);
    fields->addRow(RowLabel(QT_TR_NOOP("Port:")), portRow);
    auto* timeRow = new QHBoxLayout;
    // A time-out of 0 would not be taken (only values above 0 are): the field refuses it with its limits rather
    // than keep the old value without a word.
    FTimeoutTime = MakeSpin(this, QStringLiteral("TimeoutTimeEdit"), 1, 5000);
    FMoreModemGomb = MakeButton(this, QStringLiteral("MoreModemSettingsGomb"), tr("Further modem settings..."));
    FMoreModBusGomb = MakeButton(this, QStringLiteral("MoreModBusSettingsGomb"), tr("Further ModBUS settings..."));
    timeRow->addWidget(FTimeoutTime);
    timeRow->addWidget(FMoreModemGomb);
    timeRow->addWidget(FMoreModBusGomb);
    fields->addRow(RowLabel(QT_TR_NOOP("Timeout time:")), timeRow);
    layout->addLayout(fields);

    FLowerPanel = new QWidget(this);
    FLowerPanel->setObjectName(QStringLiteral("LowerPanel"));
    auto* lower = new QVBoxLayout(FLowerPanel);
    lower->setContentsMargins(0, 0, 0, 0);
    auto* lowerFields = new QFormLayout;
    FCycleTime = MakeSpin(FLowerPanel, QStringLiteral("CycleTimeEdit"), 300, 2000);
    lowerFields->addRow(RowLabel(QT_TR_NOOP("Cycle time:")), FCycleTime);
    lower->addLayout(lowerFields);
    FFullRange = MakeCheck(FLowerPanel, QStringLiteral("FullRangeCheck"), tr("Scan full address range"));
    lower->addWidget(FFullRange);
    FSpecialGroup = new QGroupBox(tr("Special detect mode On"), FLowerPanel);
    FSpecialGroup->setObjectName(QStringLiteral("SpecialDetectGroup"));
    FSpecialGroup->setCheckable(true);
    auto* special = new QFormLayout(FSpecialGroup);
    FStartAddress = MakeSpin(FSpecialGroup, QStringLiteral("StartAddressEdit"), 0, 15);
    FEndAddress = MakeSpin(FSpecialGroup, QStringLiteral("EndAddressEdit"), 0, 15);
    FMaxRetry = MakeSpin(FSpecialGroup, QStringLiteral("MaxRetryEdit"), 0, 5);
    FOnlyFirst = MakeCheck(FSpecialGroup, QStringLiteral("OnlyFirstDetectCheck"), tr("Only first detect"));
    special->addRow(RowLabel(QT_TR_NOOP("Start address:")), FStartAddress);
    special->addRow(RowLabel(QT_TR_NOOP("End address:")), FEndAddress);
    special->addRow(RowLabel(QT_TR_NOOP("Max Retry Count:")), FMaxRetry);
    special->addRow(FOnlyFirst);
    lower->addWidget(FSpecialGroup);
    FSaveAsDefault = MakeCheck(FLowerPanel, QStringLiteral("SaveAsDefaultCheck"), tr("Save settings as default"));
    FClearDefault = MakeButton(FLowerPanel, QStringLiteral("ClearDefaultGomb"), tr("Clear default settings"));
    FAutoRefresh = MakeCheck(FLowerPanel, QStringLiteral("AutoRefreshCheck"), tr("Automatic port list update"));
    FShowOnlyCompatible = MakeCheck(FLowerPanel, QStringLiteral("ShowOnlyCompatibleCheck"), tr("Show only compatible"));
    lower->addWidget(FSaveAsDefault);
    lower->addWidget(FClearDefault, 0, Qt::AlignLeft);
    lower->addWidget(FAutoRefresh);
    lower->addWidget(FShowOnlyCompatible);
    layout->addWidget(FLowerPanel);

    auto* bottom = new QHBoxLayout;
    FMoreGomb = MakeButton(this, QStringLiteral("MoreGomb"), tr("More >>"));
    FLPGomb = MakeButton(this, QStringLiteral("LPGomb"), tr("LP On/Off"));
    FLPGomb->setToolTip(tr("Power supply On/Off - Loop Power On/Off"));
    FLPGomb->setCheckable(true);
    FRSGomb = MakeButton(this, QStringLiteral("RSGomb"), tr("RS On/Off"));
    FRSGomb->setToolTip(tr("HART resistor On/Off - Loop Serial resistor On /Off"));
    FRSGomb->setCheckable(true);
    FOKGomb = MakeButton(this, QStringLiteral("OKGomb"), tr("OK"));
    FCancelGomb = MakeButton(this, QStringLiteral("CancelGomb"), tr("Cancel"));
    bottom->addWidget(FMoreGomb);
    bottom->addWidget(FLPGomb);
    bottom->addWidget(FRSGomb);
    bottom->addStretch();
    bottom->addWidget(FOKGomb);
    bottom->addWidget(FCancelGomb);
    layout->addLayout(bottom);
    // Its room is kept while it is empty, so that nothing moves when it tells a switch's outcome.
    FSwitchesLine = new QLabel(this);
    FSwitchesLine->setObjectName(QStringLiteral("ModemSwitchesLine"));
    FSwitchesLine->setMinimumHeight(FSwitchesLine->fontMetrics().height());
    layout->addWidget(FSwitchesLine);
    SetDefaultButton(FOKGomb);
    SetCancelButton(FCancelGomb);
    SetButtonModalResult(FCancelGomb, mrCancel);
    FMoreModemGomb->hide();
    FMoreModBusGomb->hide();
    FLPGomb->hide();
    FRSGomb->hide();
}

void TAddNetworkForm::ConnectControls()
{
    connect(FModeBox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FFieldsRefreshing || Index < 0)
            return;
        FAktNetworkSettings->SetSelectedCommunicationMode(TCommunicationMode(FModeBox->itemData(Index).toInt()));
        FillComPortBox();
    });
    connect(FComPortBox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FFieldsRefreshing)
            return;
        FAktNetworkSettings->SetSelectedComPort(Index < 0 ? QString() : FComPortBox->itemData(Index).toString());
        RefreshModemButtons();
    });
    connect(FRefreshGomb, &QPushButton::clicked, this, [this] { StartRefresh(tSRefM_ManualRefresh); });
    connect(FTimeoutTime, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FFieldsRefreshing && Value > 0)
            FAktNetworkSettings->SetCycleTime(Value);
    });
    connect(FCycleTime, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FFieldsRefreshing && Value > 0)
            FAktNetworkSettings->SetGapTime(Value);
    });
    connect(FFullRange, &QCheckBox::toggled, this, [this](bool Value) {
        if (!FFieldsRefreshing)
            FAktNetworkSettings->SetFullAddressRangeOn(Value);
    });
    connect(FSpecialGroup, &QGroupBox::toggled, this, [this](bool Value) {
        if (!FFieldsRefreshing)
            FAktNetworkSettings->SetSpecialDetectOn(Value);
    });
    connect(FStartAddress, &QSpinBox::valueChanged, this, [this](int Value) {
        if (FFieldsRefreshing)
            return;
        FAktNetworkSettings->SetSDStartAddress(Byte(Value));
        FEndAddress->setMinimum(Value);
    });
    connect(FEndAddress, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FFieldsRefreshing)
            FAktNetworkSettings->SetSDEndAddress(Byte(Value));
    });
    connect(FMaxRetry, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FFieldsRefreshing && Value >= 0)
            FAktNetworkSettings->SetMaxRetryCount(Byte(Value));
    });
    connect(FOnlyFirst, &QCheckBox::toggled, this, [this](bool Value) {
        if (!FFieldsRefreshing)
            FAktNetworkSettings->SetOnlyFirstDetect(Value);
    });
    connect(FAutoRefresh, &QCheckBox::toggled, this, [this](bool Value) {
        if (!FFieldsRefreshing)
            FAktNetworkSettings->SetAutoRefreshComportList(Value);
    });
    connect(FShowOnlyCompatible, &QCheckBox::toggled, this, [this](bool Value) {
        if (FFieldsRefreshing)
            return;
        FAktNetworkSettings->SetShowOnlyCompatible(Value);
        FillComPortBox();
    });
    connect(FMoreGomb, &QPushButton::clicked, this, [this] { MoreGombClick(); });
    connect(FLPGomb, &QPushButton::clicked, this, [this] { LPGombClick(); });
    connect(FRSGomb, &QPushButton::clicked, this, [this] { RSGombClick(); });
    connect(FOKGomb, &QPushButton::clicked, this, [this] { OKGombClick(); });
    connect(FMoreModemGomb, &QPushButton::clicked, this, [this] { MoreModemSettingsGombClick(); });
    connect(FMoreModBusGomb, &QPushButton::clicked, this, [this] { MoreModBusSettingsGombClick(); });
    connect(FClearDefault, &QPushButton::clicked, this, [this] { ClearDefaultGombClick(); });
}

// ---- settings and fields

void TAddNetworkForm::SetNetworkSettings(TNodeNetworkSettingsHolder* Value)
{
    // The one dialog serves every network: the port of the network edited before is not this one's.
    FBelepoComport.clear();
    FNetworksOwnPort.clear();
    if (Value)
        FAktNetworkSettings->Assign(Value);
    RefreshAllNetworkSettingsFromOut();
}

void TAddNetworkForm::RefreshNetworkSettings()
{
    FBelepoComport.clear();
    FNetworksOwnPort.clear();
    if (FDefaultNetworkSettings)
        FAktNetworkSettings->Assign(FDefaultNetworkSettings);
    else
        FAktNetworkSettings->Init();
    RefreshAllNetworkSettingsFromOut();
}

void TAddNetworkForm::RefreshAllNetworkSettingsFromOut()
{
    RefreshFields();
    FillComPortBox();
    ApplyMoreMode();
}

void TAddNetworkForm::RefreshFields()
{
    const TNodeNetworkSettingsHolder* s = FAktNetworkSettings;
    const TFlagScope refreshing(FFieldsRefreshing);
    FModeBox->setCurrentIndex(FModeBox->findData(int(s->SelectedCommunicationMode())));
    FTimeoutTime->setValue(s->CycleTime());
    FCycleTime->setValue(s->GapTime());
    FSpecialGroup->setChecked(s->SpecialDetectOn());
    FFullRange->setChecked(s->FullAddressRangeOn());
    FStartAddress->setMaximum(s->MaxPossibleSAddress());
    FEndAddress->setMaximum(s->MaxPossibleSAddress());
    FStartAddress->setValue(s->SDStartAddress());
    FEndAddress->setMinimum(s->SDStartAddress());
    FEndAddress->setValue(s->SDEndAddress());
    FMaxRetry->setValue(s->MaxRetryCount());
    FOnlyFirst->setChecked(s->OnlyFirstDetect());
    FAutoRefresh->setChecked(s->AutoRefreshComportList());
    FShowOnlyCompatible->setChecked(s->ShowOnlyCompatible());
}

void TAddNetworkForm::SetNodeID(Integer Value)
{
    FAktNodeID = Value;
    if (Value < 0)
        SetCaption(tr("Add networks..."));
    else
        SetCaption(tr("Node settings") + Format(tr(" [Node %0.2d]"), {Value}));
}

void TAddNetworkForm::SetSpecialDetectModeEnabledAndVisible(bool Value)
{
    FSpecialDetectModeEnabledAndVisible = Value;
    ApplyMoreMode();
}

void TAddNetworkForm::MoreGombClick()
{
    FAktNetworkSettings->SetMoreModeOn(!FAktNetworkSettings->MoreModeOn());
    ApplyMoreMode();
}

void TAddNetworkForm::ApplyMoreMode()
{
    const bool more = FAktNetworkSettings->MoreModeOn();
    FMoreGomb->setText(more ? tr("<< Less") : tr("More >>"));
    FLowerPanel->setVisible(more);
    FSpecialGroup->setVisible(more && FSpecialDetectModeEnabledAndVisible);
    // The height follows the content; the width, once the dialog has one, stays (as long as the content fits),
    // so that the buttons stay where the user found them; only a port box widened for a longer port widens it.
    const int width = testAttribute(Qt::WA_Resized) ? this->width() : 0;
    adjustSize();
    if (width > 0)
        resize(std::max(width, minimumSizeHint().width()), height());
}

// ---- the port choice

void TAddNetworkForm::SetCommunicationPortList(TCommunicationPortList* Value)
{
    if (FCommunationPortLista == Value)
        return;
    if (FCommunationPortLista)
        FCommunationPortLista->UnRegisterEventLink(FCommPortListEventLink);
    FCommunationPortLista = Value;
    if (FCommunationPortLista)
        FCommunationPortLista->RegisterEventLink(FCommPortListEventLink);
    FillComPortBox();
}

void TAddNetworkForm::FillComPortBox()
{
    {
        const TFlagScope refreshing(FFieldsRefreshing);
        FComPortBox->clear();
    }
    if (!FCommunationPortLista) {
        RefreshModemButtons();
        return;
    }
    TCommunicationPortListItems* items = FCommunationPortLista->ComportListItems();
    const bool compatible = FAktNetworkSettings->ShowOnlyCompatible();
    switch (FAktNetworkSettings->SelectedCommunicationMode()) {
    case tComMode_SerialUsb:
        compatible ? items->SetVisibleOnOnlyCompatible(GroupSerial) : items->SetVisibleOnAll(GroupSerial);
        break;
    case tComMode_Bluetooth:
        compatible ? items->SetVisibleOnOnlyCompatible(GroupBluetooth) : items->SetVisibleOnAll(GroupBluetooth);
        break;
    case tComMode_ModBusOverKBran:
        compatible ? items->SetVisibleOnOnlyCompatible(GroupGateway) : items->SetVisibleOnOnlyNotCompatible(-1);
        break;
    default: compatible ? items->SetVisibleOnOnlyCompatible(-1) : items->SetVisibleOnAll(-1); break;
    }
    {
        const TFlagScope refreshing(FFieldsRefreshing);
        const bool shortCaptions = FAktNetworkSettings->UsedAndVisibleShortCaption();
        for (Integer i = 0; i < items->Count(); ++i) {
            const TCommunicationPortListItem* item = items->GetItem(i);
            if (!item->Visible() || item->Disabled())
                continue;
            FComPortBox->addItem(shortCaptions ? item->ShortCaption() : item->Caption(), item->ComportNev());
            FComPortBox->setItemData(FComPortBox->count() - 1, item->AliasName(), Qt::ToolTipRole);
        }
        // The edited network's port while it is gone: the network keeps it unless the user chooses another.
        if (!FNetworksOwnPort.isEmpty() && FComPortBox->findData(FNetworksOwnPort) < 0)
            FComPortBox->insertItem(0, tr("%1 [not present now]").arg(FNetworksOwnPort), FNetworksOwnPort);
        FComPortBox->setCurrentIndex(FComPortBox->findData(FAktNetworkSettings->SelectedComPort()));
        FComPortBox->setMinimumWidth(std::max(MinPortBoxWidth, FComPortBox->sizeHint().width()));
    }
    RefreshModemButtons();
}

void TAddNetworkForm::ShowPortInChoice(const QString& Name)
{
    {
        const TFlagScope refreshing(FFieldsRefreshing);
        FComPortBox->setCurrentIndex(Name.isEmpty() ? -1 : FComPortBox->findData(Name));
    }
    RefreshModemButtons();
}

void TAddNetworkForm::SetSelectedComPort(const QString& Name)
{
    FAktNetworkSettings->SetSelectedComPort(Name);
    const bool listed = FCommunationPortLista && !Name.isEmpty()
                        && (FCommunationPortLista->ComportListItems()->FoundItemByComportNev(Name)
                            || Name == FNetworksOwnPort);
    ShowPortInChoice(listed ? Name : QString());
}

void TAddNetworkForm::SetNetworksOwnPort(const QString& Name)
{
    FNetworksOwnPort = Name;
    FillComPortBox();
    SetSelectedComPort(Name);
}

bool TAddNetworkForm::KeepsTheNetworksOwnPort() const
{
    return !FNetworksOwnPort.isEmpty() && GetSelectedComPort() == FNetworksOwnPort;
}

QString TAddNetworkForm::GetSelectedComPort() const
{
    return FAktNetworkSettings->SelectedComPort();
}

TCommunicationPortListItem* TAddNetworkForm::GetSelectedComPortListItem() const
{
    if (!FCommunationPortLista || FAktNetworkSettings->SelectedComPort().isEmpty())
        return nullptr;
    return FCommunationPortLista->ComportListItems()->FoundItemByComportNev(FAktNetworkSettings->SelectedComPort());
}

bool TAddNetworkForm::IsQelModemItem(const TCommunicationPortListItem* Item) const
{
    return Item && (Item->QelUSBModem() || Item->QelBTModem() || Item->QelBLEModem());
}

bool TAddNetworkForm::ActiveDialog() const
{
    return isVisible() && isActiveWindow();
}

// ---- the modem buttons

void TAddNetworkForm::SetOnClickMoreModemSettingsGomb(TMoreModemSettingsEvent Value)
{
    FOnClickMoreModemSettingsGomb = std::move(Value);
    RefreshModemButtons();
}

void TAddNetworkForm::RefreshModemButtons()
{
    const TCommunicationPortListItem* item = GetSelectedComPortListItem();
    if (item && (!item->Visible() || FComPortBox->currentIndex() < 0))
        item = nullptr;
    const bool gateway = FAktNetworkSettings->SelectedCommunicationMode() == tComMode_ModBusOverKBran;
    const bool moreModem = item && item->HasMoreModemSettings() && !gateway;
    FMoreModemGomb->setVisible(moreModem);
    FMoreModemGomb->setEnabled(moreModem && item->EnabledMoreModemSettings() && bool(FOnClickMoreModemSettingsGomb));
    // Without a way to send their states the two switches would only spring back: they show only then.
    const bool lprs =
        item && item->HasMoreModemSettings() && item->EnabledMoreModemSettings() && bool(OnMoreModemSettingsSendCmd);
    FLPGomb->setVisible(lprs);
    FRSGomb->setVisible(lprs);
    FLPGomb->setEnabled(lprs);
    FRSGomb->setEnabled(lprs);
    FMoreModBusGomb->setVisible(!moreModem && gateway);
    // A switch's outcome belongs to the modem it was pressed for.
    FSwitchesOutcome = so_None;
    ShowSwitchesOutcome();
    if (lprs) {
        FBfStateLP = FLPGomb->isChecked();
        FBfStateRS = FRSGomb->isChecked();
        ReadModemSwitchesSoon();
    }
    FTimeoutTime->setEnabled(FMoreModBusGomb->isHidden());
    FCycleTime->setEnabled(FTimeoutTime->isEnabled());
}

void TAddNetworkForm::ReadModemSwitchesSoon()
{
    // Not now: the choice may change inside a port-list update, whose end the others (the main window's wait
    // box among them) have yet to hear; a modem that does not answer would keep all that waiting behind its
    // message.
    if (FModemSwitchesReadPending || !isVisible())
        return;
    FModemSwitchesReadPending = true;
    QTimer::singleShot(0, this, [this] {
        FModemSwitchesReadPending = false;
        ReadModemSwitches();
    });
}

void TAddNetworkForm::ReadModemSwitches()
{
    const TCommunicationPortListItem* item = GetSelectedComPortListItem();
    // The modem settings window, open over the dialog, shows the switches itself and has the modem's port.
    if (!isVisible() || FMoreModemSettingsActive || !item || !item->Visible() || FComPortBox->currentIndex() < 0
        || FLPGomb->isHidden()
        || !OnMoreModemSettingsRefreshStatus || (FCommunationPortLista && FCommunationPortLista->IsRefreshUpdateProgress()))
        return;
    bool lp = false;
    bool rs = false;
    const QPointer<TAddNetworkForm> alive(this);
    const bool read = OnMoreModemSettingsRefreshStatus(this, item->ComportNev(), lp, rs);
    if (!alive || !read)
        return;
    SetButtonsSilently(lp, rs);
    FBfStateLP = FLPGomb->isChecked();
    FBfStateRS = FRSGomb->isChecked();
}

void TAddNetworkForm::SetButtonsSilently(bool LP, bool RS)
{
    const TFlagScope silently(FRSLPButtonsProgress);
    FLPGomb->setChecked(LP);
    FRSGomb->setChecked(RS);
}

void TAddNetworkForm::UpadateRSLPButtonsStates(bool aLPOnOffState, bool aRSOnOffState)
{
    SetButtonsSilently(aLPOnOffState, aRSOnOffState);
}

void TAddNetworkForm::LPGombClick()
{
    if (FRSLPButtonsProgress)
        return;
    const bool on = FLPGomb->isChecked();
    SetButtonsSilently(on, on);
    SendLPRS(on, on);
}

void TAddNetworkForm::RSGombClick()
{
    if (FRSLPButtonsProgress)
        return;
    const bool rs = FRSGomb->isChecked();
    const bool lp = FLPGomb->isChecked();
    if ((FBfStateLP && FBfStateRS && !rs) || (rs && !lp)) {
        SetButtonsSilently(false, true);
        SendLPRS(false, true);
    } else if (lp) {
        SetButtonsSilently(true, true);
        FSwitchesOutcome = so_ResistorWithPower;
        ShowSwitchesOutcome();
    } else {
        SetButtonsSilently(false, false);
        SendLPRS(false, false);
    }
}

void TAddNetworkForm::SendLPRS(bool LP, bool RS)
{
    const QPointer<TAddNetworkForm> alive(this);
    const bool sent = OnMoreModemSettingsSendCmd && OnMoreModemSettingsSendCmd(this, GetSelectedComPort(), LP, RS);
    if (!alive)
        return;
    if (sent) {
        FBfStateLP = FLPGomb->isChecked();
        FBfStateRS = FRSGomb->isChecked();
        // The buttons show what the modem holds now, read back from it, and the line says it in words: loop power
        // on brings the resistor with it, which is why both stand pressed then.
        ReadModemSwitches();
        if (!alive)
            return;
        FSwitchesOutcome = FLPGomb->isChecked() ? so_BothOn : FRSGomb->isChecked() ? so_ResistorOnly : so_BothOff;
    } else {
        SetButtonsSilently(FBfStateLP, FBfStateRS);
        FSwitchesOutcome = so_NotTaken;
    }
    ShowSwitchesOutcome();
}

void TAddNetworkForm::MoreModemSettingsGombClick()
{
    if (!FOnClickMoreModemSettingsGomb)
        return;
    QString port = GetSelectedComPort();
    QPointer<TAddNetworkForm> alive(this);
    Integer answer = -1;
    {
        // The modem window shows the switches itself while it is open; the dialog reads them again after it.
        const TFlagScope windowOpen(FMoreModemSettingsActive, this);
        answer = FOnClickMoreModemSettingsGomb(this, port, FAktNetworkSettings->SelectedCommunicationMode());
    }
    if (!alive)
        return;
    switch (answer) {
    case 0:
    case 1: {
        QString name = port;
        TCommunicationPortListItems* items =
            FCommunationPortLista ? FCommunationPortLista->ComportListItems() : nullptr;
        if (items && !items->FoundItemByComportNev(name)) {
            const TCommunicationPortListItem* item = items->GetFirstUnUsedQelmaroModemItem();
            if (!item)
                item = items->GetFirstUnUsedModemItem();
            name = item ? item->ComportNev() : QString();
        }
        SetSelectedComPort(name);
        if (answer == 1)
            OKGombClick();
        break;
    }
    case 2:
    case 3:
        SetSelectedComPort(port);
        if (answer == 3)
            OKGombClick();
        break;
    case -2: SetModalResult(mrCancel); break;
    default: break;
    }
}

void TAddNetworkForm::MoreModBusSettingsGombClick()
{
    TOwnedPtr<TModBusSettingsForm> form =
        CreateOwned<TModBusSettingsForm>(nullptr, FAktNetworkSettings->ModBusSettingsHolder());
    form->ShowModal();
}

void TAddNetworkForm::ClearDefaultGombClick()
{
    if (!FDefaultNetworkSettings)
        return;
    // The dialog shows the cleared settings at once; the defaults themselves change only with OK, so that
    // Cancel leaves them (and the settings file) as they were.
    TOwnedPtr<TNodeNetworkSettingsHolder> cleared = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
    cleared->Init();
    FAktNetworkSettings->Assign(cleared.get());
    RefreshAllNetworkSettingsFromOut();
    FClearDefaultsAtOk = true;
}

// ---- port-list refreshes

void TAddNetworkForm::StartRefresh(TStartRefreshMode Kind)
{
    if (!FCommunationPortLista)
        return;
    // The dialog's show waits for a refresh of its own that still runs (one a port's removal started while the
    // dialog was closed took the list as it was then): it refreshes once that has ended.
    if (FSelfRefreshProgress) {
        if (Kind == tSRefM_FirstShow)
            FFirstShowRefreshDue = true;
        return;
    }
    // The refresh is the dialog's own from here until the port list's end of it; a start that throws leaves
    // neither mark behind (a dialog still marked as refreshing refuses to close).
    TFlagScope refreshing(FSelfRefreshProgress, this);
    const QPointer<TAddNetworkForm> alive(this);
    auto notStarted = qScopeGuard([this, alive] {
        if (alive)
            FRefreshModeState = tSRefM_Idle;
    });
    FRefreshModeState = Kind;
    const bool bluetooth = FAktNetworkSettings->SelectedCommunicationMode() == tComMode_Bluetooth;
    TCommunicationPortList* list = FCommunationPortLista;
    bool started = false;
    switch (Kind) {
    case tSRefM_Idle: return;
    case tSRefM_ManualRefresh:
        if (bluetooth)
            list->RefreshBLEListToList();
        else
            started = list->RefreshComportListAndUSBModemToListWithThread(true, true, true, true, false);
        break;
    case tSRefM_ManualRefreshDevArrived:
    case tSRefM_ManualRefreshDevRemoved:
        started = list->RefreshComportListAndUSBModemToListWithThread(true, true, false, false, true);
        break;
    case tSRefM_AutoRefreshDevArrived:
    case tSRefM_AutoRefreshDevRemoved:
        started = list->RefreshComportListAndUSBModemToListWithThread(true, true, false, false, false);
        break;
    case tSRefM_FirstShow:
        if (bluetooth) {
            FSelfRefreshProgress = false;
            FRefreshModeState = tSRefM_Idle;
            SelectEntryPort();
            return;
        }
        started = list->RefreshComportListAndUSBModemToListWithThread(false, true, false, false, true);
        break;
    }
    // From here the end of the refresh takes both marks back.
    refreshing.Keep();
    notStarted.dismiss();
    // A refresh that did not start and no update running: no end event will come, so the end runs now
    // (otherwise the dialog would wait for it and refuse to close).
    if (!started && FSelfRefreshProgress && FCommunationPortLista && !FCommunationPortLista->IsRefreshUpdateProgress())
        CommListUpdateEnded();
}

void TAddNetworkForm::CommListUpdateStarted()
{
    FRefreshGomb->setDown(true);
    FRefreshGomb->setEnabled(false);
    if (ActiveDialog())
        setEnabled(false);
}

void TAddNetworkForm::CommListDevicesArrived()
{
    if (!FCommunationPortLista || FCommunationPortLista->IsRefreshUpdateProgress() || FSelfRefreshProgress)
        return;
    if (FAutoRefresh->isChecked()) {
        StartRefresh(tSRefM_AutoRefreshDevArrived);
    } else if (ActiveDialog()) {
        if (MessageDlg(tr("New modem connected!\r\nDo you want to update the list of communication ports?"), mtWarning,
                       mbYesNo)
            == mrYes)
            StartRefresh(tSRefM_ManualRefreshDevArrived);
    }
}

void TAddNetworkForm::CommListDevicesRemoved()
{
    if (!FCommunationPortLista || FCommunationPortLista->IsRefreshUpdateProgress() || FSelfRefreshProgress)
        return;
    StartRefresh(tSRefM_AutoRefreshDevRemoved);
}

void TAddNetworkForm::CommListUpdateEnded()
{
    const QPointer<TAddNetworkForm> alive(this);
    {
        // The refresh is over once its end has been taken, also when something in that throws: a dialog still
        // marked as refreshing would refuse to close.
        const auto ended = qScopeGuard([this, alive] {
            if (!alive)
                return;
            FRefreshModeState = tSRefM_Idle;
            FSelfRefreshProgress = false;
        });
        TakeEndedRefresh();
    }
    if (!alive)
        return;
    // The show's refresh starts after the port list's run has ended (its end is told while it still runs); the
    // dialog counts as refreshing meanwhile.
    if (std::exchange(FFirstShowRefreshDue, false) && isVisible()) {
        FSelfRefreshProgress = true;
        FRefreshModeState = tSRefM_FirstShow;
        QMetaObject::invokeMethod(
            this,
            [this] {
                FSelfRefreshProgress = false;
                FRefreshModeState = tSRefM_Idle;
                StartRefresh(tSRefM_FirstShow);
            },
            Qt::QueuedConnection);
    }
}

void TAddNetworkForm::TakeEndedRefresh()
{
    FillComPortBox();
    setEnabled(true);
    FRefreshGomb->setEnabled(true);
    FRefreshGomb->setDown(false);
    TCommunicationPortList* list = FCommunationPortLista;
    const bool bluetooth = FAktNetworkSettings->SelectedCommunicationMode() == tComMode_Bluetooth;
    const TStartRefreshMode kind = FRefreshModeState;
    // The edited network's port is changed only by the user's own choice.
    if (list && KeepsTheNetworksOwnPort() && kind != tSRefM_FirstShow) {
        ShowPortInChoice(FNetworksOwnPort);
    } else if (list) {
        TCommunicationPortListItems* items = list->ComportListItems();
        switch (kind) {
        case tSRefM_ManualRefresh: {
            const QString first = bluetooth ? list->GetFirstUnUsedQelmaroBLEModemComportName()
                                            : list->GetFirstUnUsedQelmaroModemComportName();
            if (!first.isEmpty() && list->AutoSelectQelmaroModem()) {
                const TCommunicationPortListItem* sel = GetSelectedComPortListItem();
                const bool sameKind = sel
                                      && (bluetooth ? (sel->QelBTModem() || sel->QelBLEModem())
                                                    : (sel->QelUSBModem() || sel->QelBTModem()));
                if (!sel || !sameKind)
                    SetSelectedComPort(first);
            }
            if (bluetooth && (items->Count() == 0 || items->BLEPairedCount() == 0)) {
                // Without an adapter (or a Bluetooth daemon) nothing could be searched: the user hears why.
                QString text = tr("Paired device not found!");
                if (!list->BLEDiscoveryError().isEmpty())
                    text += QStringLiteral("\r\n") + tr("The search for Bluetooth LE devices could not start: ")
                            + list->BLEDiscoveryError();
                MessageDlg(text, mtWarning, {mbOK});
            }
            break;
        }
        case tSRefM_ManualRefreshDevArrived:
        case tSRefM_AutoRefreshDevArrived: {
            const TCommunicationPortListItem* sel = GetSelectedComPortListItem();
            if (!sel || (!(sel->QelUSBModem() || sel->QelBTModem()) && !sel->Used()))
                SetSelectedComPort(list->GetFirstUnUsedQelmaroModemComportName());
            break;
        }
        case tSRefM_AutoRefreshDevRemoved:
            if (isVisible() && !FMoreModemSettingsActive && !GetSelectedComPortListItem()) {
                const bool entryListed = !FBelepoComport.isEmpty() && items->FoundItemByComportNev(FBelepoComport);
                if (FBelepoComport.isEmpty() || entryListed) {
                    SetSelectedComPort(entryListed ? FBelepoComport : list->GetFirstUnUsedComportName());
                } else if (bluetooth) {
                    SetSelectedComPort(QString());
                } else {
                    const TModalResult answer =
                        MessageDlg(tr("The modem (port) it is used up to now has been removed, it can not be found!\r\n"
                                      "Please select an other one from the list!")
                                       + QStringLiteral("\r\n") + tr("You want to select the first available port?"),
                                   mtWarning, mbYesNoCancel);
                    if (answer == mrYes) {
                        QString name = list->GetFirstUnUsedQelmaroModemComportName();
                        if (name.isEmpty())
                            name = list->GetFirstUnUsedComportName();
                        SetSelectedComPort(name);
                    } else if (answer == mrNo) {
                        SetSelectedComPort(QString());
                    }
                }
            }
            break;
        case tSRefM_FirstShow: SelectEntryPort(); break;
        default: break;
        }
    }
}

void TAddNetworkForm::SelectEntryPort()
{
    FBelepoComport.clear();
    const QString name = GetSelectedComPort();
    const TCommunicationPortListItem* item =
        FCommunationPortLista && !name.isEmpty()
            ? FCommunationPortLista->ComportListItems()->FoundItemByComportNev(name)
            : nullptr;
    if (!name.isEmpty() && name == FNetworksOwnPort) {
        // The edited network's own port, listed or lost.
        FBelepoComport = name;
        ShowPortInChoice(name);
    } else if (item) {
        if (item->Used())
            FBelepoComport = name;
        ShowPortInChoice(name);
    } else {
        ShowPortInChoice(QString());
    }
    FComPortBox->setFocus();
}

// ---- show, OK, close

void TAddNetworkForm::DoShow()
{
    FSaveAsDefault->setChecked(false);
    FClearDefaultsAtOk = false;
    if (FAutoMoreModeCloseOn && !FAktNetworkSettings->SpecialDetectOn() && !FAktNetworkSettings->FullAddressRangeOn()) {
        FAktNetworkSettings->SetMoreModeOn(false);
        ApplyMoreMode();
    }
    StartRefresh(tSRefM_FirstShow);
    TForm::DoShow();
    PostMessage(this, WM_ADDNETWORKFORM_AFTERSHOW);
}

void TAddNetworkForm::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_ADDNETWORKFORM_AFTERSHOW) {
        if (OnAfterShowForm)
            OnAfterShowForm(this);
        return;
    }
    TForm::WndProc(Message);
}

namespace {

// The program that holds a port, for the message that names it: its name and process where known.
QString PortHolderText(const TPortHolder& Holder)
{
    if (Holder.Program.isEmpty())
        return TAddNetworkForm::tr("It is held by the process %1.").arg(Holder.Pid);
    return TAddNetworkForm::tr("It is held by %1 (process %2).").arg(Holder.Program).arg(Holder.Pid);
}

} // namespace

void TAddNetworkForm::OKGombClick()
{
    // A number typed outside its field's limits is refused before anything is taken.
    for (TMyRangeSpinBox* spin : {FTimeoutTime, FCycleTime, FStartAddress, FEndAddress, FMaxRetry})
        if (!spin->CheckTypedValue())
            return;
    if (!FCommunationPortLista || FComPortBox->currentIndex() < 0 || GetSelectedComPort().isEmpty()) {
        if (FCommunationPortLista)
            MessageDlg(tr("Please select a communication channel!"), mtWarning, {mbOK});
        return;
    }
    const QString name = GetSelectedComPort();
    // A port serves one network: two on it would take each other's answers, and each would report its loss. What
    // the networks hold is known to their owner; the list's marks may be older than its last refresh.
    if (NetworkOfPort) {
        const QString holder = NetworkOfPort(name);
        if (!holder.isEmpty()) {
            MessageDlg(tr("The communication port %1 is used by the network %2!\r\nA port serves one network only: "
                          "choose another port.")
                           .arg(name, holder),
                       mtWarning, {mbOK});
            FComPortBox->setFocus();
            return;
        }
    }
    TCommunicationPortListItems* items = FCommunationPortLista->ComportListItems();
    TCommunicationPortListItem* item = items->FoundItemByComportNev(name);
    // The edited network keeps its own port, also while the port is gone: the other settings are taken.
    const bool ownLostPort = !item && !FNetworksOwnPort.isEmpty() && name == FNetworksOwnPort;
    // The port vanished between the choice and OK, or is not usable: the dialog stays as it is.
    if (!ownLostPort && (!item || item->Disabled()))
        return;
    // Whether another program holds the port is read now, without opening it: the list's mark may be older than
    // its last reading, and a lock or descriptor of this program (its own networks') is never another program's.
    const TPortHolding holding =
        ownLostPort || item->Used() ? TPortHolding() : FCommunationPortLista->PortHolding(name);
    if (!ownLostPort && !item->Used())
        item->SetOutUsed(holding.HeldByOther());
    if (ownLostPort) {
        // Nothing to mark: the port list holds no item of it now.
    } else if (item->Used() || item->OutUsed()) {
        if (item->Used() && name == FBelepoComport) {
            // The edited node's own port.
        } else {
            QString first = item->Used() ? Format(tr("The selected com port (%s) already in use!"), {name})
                                         : Format(tr("The selected com port (%s) already in use, this port use by "
                                                     "another program!"),
                                                  {name});
            if (!item->Used())
                first += QStringLiteral("\r\n") + PortHolderText(holding.Others.first());
            if (MessageDlg(first + QStringLiteral("\r\n") + tr("Choose another port?"), mtWarning, mbYesNo) == mrYes) {
                FComPortBox->setFocus();
                return;
            }
            SetModalResult(mrCancel);
            return;
        }
    } else {
        if (!FBelepoComport.isEmpty() && FBelepoComport != name) {
            TCommunicationPortListItem* entry = items->FoundItemByComportNev(FBelepoComport);
            if (entry && entry->Used())
                entry->SetUsed(false);
            FBelepoComport.clear();
        }
        item->SetUsed(true);
    }
    if (FDefaultNetworkSettings && (FClearDefaultsAtOk || FSaveAsDefault->isChecked())) {
        if (std::exchange(FClearDefaultsAtOk, false))
            FDefaultNetworkSettings->Init();
        if (FSaveAsDefault->isChecked())
            FDefaultNetworkSettings->Assign(FAktNetworkSettings);
        FDefaultNetworkSettings->SetChangedSettings(true);
        if (OnDefaultSettingsChanged)
            OnDefaultSettingsChanged(this);
    }
    SetModalResult(mrOk);
}

bool TAddNetworkForm::CloseQuery()
{
    if (FSelfRefreshProgress)
        return false;
    return TForm::CloseQuery();
}

void TAddNetworkForm::DoClose(TCloseAction& Action)
{
    TForm::DoClose(Action);
    if (OnAfterClosedForm)
        OnAfterClosedForm(this);
}

bool TAddNetworkForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FComPortBox->view() && Event->type() == QEvent::Hide && FCommunationPortLista)
        FCommunationPortLista->SetDTRBlinking(QString(), false);
    return TForm::eventFilter(Watched, Event);
}
