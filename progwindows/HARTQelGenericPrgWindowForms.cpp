#include "progwindows/HARTQelGenericPrgWindowForms.h"

#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "foundation/DeviceIdentData.h"
#include "hart/ValueConvert.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "hart/HARTProtocolTypes.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/ParametersNotWritten.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/parameters_frameU.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_frameU.h"
#include "ui_HARTGenericPrgWindowForms.h"
#include "ui_HARTQelGenericPrgWindowForms.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The parameter table of the maker's driver holds the parameters 0 to 101.
constexpr int DriverParamTableSize = 102;
constexpr Integer HwCodeParameterDefault = 98;
constexpr Byte ServiceUserLevelFrom = 127;

QWidget* PageWith(QWidget* Content, const QString& Name)
{
    auto* page = new QWidget;
    page->setObjectName(Name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    if (Content)
        layout->addWidget(Content);
    return page;
}

} // namespace

void THARTQelGenericPrgWForm::RetranslateTexts()
{
    THARTGenericProfilePrgWForm::RetranslateTexts();
    QWidget* special = uiQel->SpecialTabSheet;
    FSpecialTexts.Retranslate(special, [this, special] { uiQel->retranslateUi(special); });
    FQelTexts.Retranslate();
    // The status panel's text is put together from several texts ("Device is unlocked" and "Simulation is
    // active!" on a line each): it is put together again in the language chosen.
    UpdateDeviceStatusPanelFromHART_ErrANDStat();
}

THARTQelGenericPrgWForm::THARTQelGenericPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                 QWidget* Parent)
    : THARTGenericProfilePrgWForm(AOwner, aParameterHolder, Parent),
      uiQel(std::make_unique<Ui::THARTQelGenericPrgWForm>())
{
    Ui::THARTGenericPrgWForm* base = Form();
    SetCaption(tr("Qelmaro Generic Device..."));
    QTabWidget* pages = PageControl();
    pages->setTabText(0, tr("Device (HART QelGeneric)"));

    // The device page shows the info box.
    fDeviceInfoBox = Create<TDeviceInfoBox>(this, base->DeviceInfoGroupBox);
    fDeviceInfoBox->setObjectName(QStringLiteral("fDeviceInfoBox"));
    base->DeviceInfoGroupBoxLayout->addWidget(fDeviceInfoBox);
    base->DampingSPE->setMaximum(15);
    // Wide enough for the parameter list's names, values and units side by side.
    resize(std::max(width(), 980), height());

    // The pages after "Calibration": parameters, linearisation table, Special.
    FParameters_Frm = Create<TParameters_Frame>(this);
    FParameters_Frm->setObjectName(QStringLiteral("Parameters_Frm"));
    FParamtetersTabSheet = PageWith(FParameters_Frm, QStringLiteral("ParamtetersTabSheet"));
    FVMT_Frm = Create<TVMT_Frame>(this);
    FVMTTabSheet = PageWith(FVMT_Frm, QStringLiteral("VMTTabSheet"));
    // The form of this layer holds the Special page; it moves into the page control.
    auto* holder = new QWidget;
    uiQel->setupUi(holder);
    QWidget* special = uiQel->SpecialTabSheet;
    const int at = pages->indexOf(base->CalibrationTabSheet) + 1;
    pages->insertTab(at, FParamtetersTabSheet, QString());
    pages->insertTab(at + 1, FVMTTabSheet, QString());
    pages->insertTab(at + 2, special, QString());
    delete holder;
    FSpecialTexts.Keep(special);
    const auto tabTitle = [this](QTabWidget* Pages, QWidget* Page, const char* Source) {
        FQelTexts.SetWith(Page, "tab", Source,
                          [Pages, Page](const QString& Text) { Pages->setTabText(Pages->indexOf(Page), Text); });
    };
    tabTitle(pages, FParamtetersTabSheet, QT_TR_NOOP("Parameters"));
    tabTitle(pages, FVMTTabSheet, QT_TR_NOOP("Linearisation table (VMT)"));
    tabTitle(pages, special, QT_TR_NOOP("Special"));

    // The Basic mode's identity page.
    FDevIDAndInfo_Frm = Create<TDevIDAndInfo_Frame>(this);
    FDevIDAndInfo_Frm->setObjectName(QStringLiteral("DevIDAndInfo_Frm"));
    if (auto* caption = FDevIDAndInfo_Frm->findChild<QLabel*>(QStringLiteral("JvLabel3")))
        FQelTexts.Set(caption, &QLabel::setText, QT_TR_NOOP("HART Device Short Address:"));
    FDeviceIdentificationTabSheet = PageWith(FDevIDAndInfo_Frm, QStringLiteral("DeviceIdentificationTabSheet"));
    BasicModePageControl()->addTab(FDeviceIdentificationTabSheet, QString());
    tabTitle(BasicModePageControl(), FDeviceIdentificationTabSheet, QT_TR_NOOP("Device Identification"));

    // "Save all parameters" has a handler so that the action and its check box stay enabled.
    connect(Action_SaveAllParameters(), &QAction::triggered, this, [] {});
    connect(uiQel->DeviceRestartGomb, &QPushButton::clicked, this, [this] { DeviceRestartGombClick(); });
    connect(uiQel->SpecialSecurityChangePasswordGomb, &QPushButton::clicked, this,
            [this] { ChangePasswordGombClick(); });
    connect(uiQel->SpecialSecurityClearPasswordGomb, &QPushButton::clicked, this, [this] { ClearPasswordGombClick(); });
    connect(pages, &QTabWidget::currentChanged, this, [this, pages](int Index) {
        if (pages->widget(Index) == uiQel->SpecialTabSheet)
            SpecialTabSheetShow();
    });
    connect(DownloadDeviceSettingsFromDeviceGomb(), &QToolButton::clicked, this, [this] {
        QToolButton* refresh = DownloadDeviceSettingsFromDeviceGomb();
        if (!refresh->isEnabled() || !refresh->isVisible())
            return;
        // A number typed and not entered yet is an edit like any other: the read asks about it, as the close does.
        if (!TakeTypedNumbersFor([] { return tr("The settings were not read from the device."); }))
            return;
        RunWithOutcome([] { return tr("The settings were read from the device."); },
                       [] { return tr("The settings were not read from the device."); },
                       [this] {
                           FRefreshing = true;
                           if (BasicModeShown())
                               ReadAllParameters();
                           else
                               RefreshAdvancedMode();
                           FRefreshing = false;
                           return true;
                       });
    });
}

THARTQelGenericPrgWForm::~THARTQelGenericPrgWForm() = default;

QWidget* THARTQelGenericPrgWForm::SpecialTabSheet() const
{
    return uiQel->SpecialTabSheet;
}

QGroupBox* THARTQelGenericPrgWForm::DeviceReset_GroupBox() const
{
    return uiQel->DeviceReset_GroupBox;
}

void THARTQelGenericPrgWForm::AfterConstruction()
{
    THARTGenericProfilePrgWForm::AfterConstruction();
    SetEnabledUserSecurityLevelChange(true);
    SetServiceUserSecurityLevelPossible(true);
    FEnabledDevIDEdit = false;
    SetEnabledDevIDEdit(true);
    SetDownloadSettingATFormShow({t_dwnl_status});
    ConnectFrames();
    FVMT_ItemSettingsChanged = false;
    FParameterItemChanged = false;
    FHwCodeParameterLink = Create<TParamEventsLink>(nullptr);
    FHwCodeParameterLink->OnValueChange = [this](TObject*, Single, Single) {
        if (FHwCodeParameter)
            HwCodeParameterChanged(FHwCodeParameter);
    };
    SetHwCodeParameterIDNum(HwCodeParameterDefault);
    LimitDampingToItsParameter();
    ClearSettingsChanged();
}

void THARTQelGenericPrgWForm::LimitDampingToItsParameter()
{
    // The damping of "Output and PV" is the device's damping parameter read another way: one value, one range.
    // The parameter's limits are in its own terms (a family may keep a step of a list), given here in seconds.
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list || driver->SharedParameters().Damping < 0)
        return;
    const TParameterItem* item = list->Parameters()->GetItemByPID(driver->SharedParameters().Damping);
    if (!item || !item->MinValueCheck() || !item->MaxValueCheck())
        return;
    const double low = driver->DampingSecondsOf(item->MinValue());
    const double high = driver->DampingSecondsOf(item->MaxValue());
    if (low < high)
        Form()->DampingSPE->setRange(low, high);
}

void THARTQelGenericPrgWForm::BeforeDestruction()
{
    SetHwCodeParameterIDNum(-1);
    Free(FHwCodeParameterLink);
    FHwCodeParameterLink = nullptr;
    THARTGenericProfilePrgWForm::BeforeDestruction();
}

THART_QelGeneric* THARTQelGenericPrgWForm::QelDriver() const
{
    return dynamic_cast<THART_QelGeneric*>(Driver());
}

void THARTQelGenericPrgWForm::ConnectFrames()
{
    TVMT_Frame* vmt = FVMT_Frm;
    if (THART_QelGeneric* driver = QelDriver()) {
        vmt->SetVMT_Holders(driver->VMT_Table());
        vmt->SetVMT_DeviceInfo(driver->DeviceIdentData());
    }
    vmt->OnVMTItemChange = [this](TObject*) {
        FVMT_ItemSettingsChanged = true;
        MarkSettingsChanged();
    };
    vmt->OnVMTGetQuery = [this](TObject*, bool& Go) { Go = ConfirmVMTGet(); };
    vmt->OnVMTGetButton = [this](TObject*) { VMTFrameGet(); };
    vmt->OnVMTSendButton = [this](TObject*) { VMTFrameSend(); };
    vmt->OnVMTFileLoaded = [this](TObject*, TOutcomeText Outcome) { ShowOutcomeNow(std::move(Outcome)); };
    vmt->OnVMTFileNotLoaded = [this](TObject*, const QString& FileName) { ShowFileLoadOutcome(FileName, false); };
    vmt->OnVMTFileSaved = [this](TObject*, const QString& FileName) { ShowTableSavedOutcome(FileName); };
    vmt->OnSourceLimits = [this](double& Min, double& Max) { return VMTSourceLimits(Min, Max); };

    TParameters_Frame* frame = FParameters_Frm;
    frame->SetUserSecurityLevel(UserSecurityLevel());
    frame->SetParameterHolder(ParameterHolder());
    if (THART_Generic* driver = Driver())
        frame->SetDeviceInfo(driver->DeviceIdentData());
    frame->OnParametersChange = [this](TObject*, Byte Number, Single) {
        FParameterItemChanged = true;
        MarkSettingsChanged();
        // The address parameter entered in its row is the identity field's edit too, a typed address replaced.
        if (THART_QelGeneric* driver = QelDriver(); driver && Integer(Number) == driver->SharedParameters().Address)
            AddressParameterShown();
        SharedParameterEdited(Number);
    };
    // A damping the device keeps as a step of its list shows as the seconds the step stands for, as the pages
    // show it ("1000 sec" where the list holds step 9).
    frame->OnValueShown = [this](const TParameterItem* Item, QString& Value, QString& Unit) {
        const THART_QelGeneric* driver = QelDriver();
        if (!driver || !driver->DampingKeptAsStep() || driver->SharedParameters().Damping < 0
            || Item->ParameterNumberID() != driver->SharedParameters().Damping)
            return false;
        Value = QString::number(driver->DampingSecondsOf(Item->Value()));
        Unit = GetHARTUnitStrByUnitCode(51);
        return true;
    };
    frame->OnParametersGetButton = [this](TObject*) {
        // "Refresh" of the Advanced view reads through the list's "Get" and tells its own outcome.
        if (FRefreshingAdvancedMode) {
            ReadMarkedParameters();
            return;
        }
        RunWithOutcome([] { return tr("The settings were read from the device."); },
                       [] { return tr("The settings were not read from the device."); },
                       [this] {
                           ReadMarkedParameters();
                           return true;
                       });
    };
    frame->OnParametersSendButton = [this](TObject*) { ParametersFrameSend(); };
    frame->OnParametersDefaultButton = [this](TObject*, bool& SetDefaultValue) {
        ParametersFrameDefault(SetDefaultValue);
    };
    // The page's own load: what it takes from the file is the window's change as well. A file action is the
    // latest action: no outcome of an earlier one stays on show.
    frame->LoadParameterersFromFileGombOnClick = [this](TObject*) {
        ClearOutcome();
        bool fields = false;
        if (!ConfirmLoadOverFieldEdits(fields))
            return;
        TSettingsFileLoadEdits edits(ParameterHolder());
        const QPointer<THARTQelGenericPrgWForm> alive(this);
        const bool loaded = FParameters_Frm->LoadParamFromFileExecute();
        if (!alive)
            return;
        if (loaded) {
            if (fields)
                DropFieldEditsForFile();
            FileValuesTaken(edits);
            std::vector<Integer> fileEdits = edits.Settle(ValuesReadFromDevice());
            const std::vector<TValueLeftOut> leftOut = edits.LeaveOut(QelDriver(), fileEdits);
            for (Integer number : fileEdits)
                SharedParameterEdited(number);
            FileUnitsSettled();
            ParametersLoadedFromFile();
            if (const QStringList replaced = edits.ReplacedEdits(); !leftOut.empty() || !replaced.isEmpty())
                ShowOutcomeNow([leftOut, replaced] {
                    return tr("The file's values are in the list, not yet in the device. %1")
                        .arg(TSettingsFileLoadEdits::Notes(leftOut, replaced));
                });
        } else {
            edits.RestoreTransferMarks();
        }
    };
    frame->SaveParamterersToFileGombOnClick = [this](TObject*) {
        ClearOutcome();
        FParameters_Frm->SaveParamterersToFileGombClick();
    };

    // The Basic identity page edits the Advanced page's fields, so both modes share their marks and writes.
    Ui::THARTGenericPrgWForm* base = Form();
    TDevIDAndInfo_Frame* id = FDevIDAndInfo_Frm;
    id->OnDevAddressChanged = [base](TObject*, Byte Value) { base->PollingAddress->setValue(Value); };
    connect(base->PollingAddress, &QSpinBox::valueChanged, this, [this](int Value) { PollingAddressTyped(Value); });
    id->OnDevTagChanged = [base](TObject*, const QString& Value) { base->TagEdit->setText(Value); };
    id->OnTextCut = [this](const QString& Caption, int MaxLength) { TextCutTold(Caption, MaxLength); };
    id->OnDevDestriptionChanged = [base](TObject*, const QString& Value) { base->DesctriptorEdit->setText(Value); };
    id->OnDevDateChanged = [base](TObject*, const QDateTime& Value) { base->DateTimePicker->setDate(Value.date()); };
    id->OnDevMessageChanged = [base](TObject*, const QString& Value) { base->MessageEdit->setText(Value); };
    id->OnDevLongTagChanged = [base](TObject*, const QString& Value) { base->DeviceLongTagEdit->setText(Value); };
    id->OnTagDestrDateRefreshButtonClick = [base](TObject*) { base->ReadTagAndDescriptorGomb->click(); };
    id->OnMessageRefreshButtonClick = [base](TObject*) { base->ReadMessageGomb->click(); };
    id->OnLongTagRefreshButtonClick = [base](TObject*) { base->ReadDevLongTagGomb->click(); };
}

// ---------------------------------------------------------------------------------------------------------
// Change tracking and access

bool THARTQelGenericPrgWForm::IsSettingsChanged()
{
    return THARTGenericProfilePrgWForm::IsSettingsChanged() || FVMT_ItemSettingsChanged || FParameterItemChanged;
}

bool THARTQelGenericPrgWForm::HasUnsentEdit(const TParameterItem* Item)
{
    return Item && Item->Used() && Item->Checked() && Item->ValueChanged();
}

std::set<Integer> THARTQelGenericPrgWForm::UnsentParameterEdits() const
{
    std::set<Integer> edited;
    if (TParameterHolder* list = ParameterHolder()) {
        TParameterItems* items = list->Parameters();
        for (int i = 0; i < items->Count(); ++i)
            if (HasUnsentEdit(items->GetItem(i)))
                edited.insert(items->GetItem(i)->ParameterNumberID());
    }
    return edited;
}

void THARTQelGenericPrgWForm::RefreshParameterItemChanged()
{
    if (UnsentParameterEdits().empty())
        FParameterItemChanged = false;
    RefreshSettingsChangedState();
}

void THARTQelGenericPrgWForm::AcceptValuesButUnsentEdits()
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return;
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i)
        if (!HasUnsentEdit(items->GetItem(i)))
            items->GetItem(i)->ValueChangeOKAndClearCheckedState();
}

QStringList THARTQelGenericPrgWForm::ParameterNames(const std::vector<Integer>& aNumbers) const
{
    QStringList names;
    TParameterHolder* list = ParameterHolder();
    for (Integer number : aNumbers) {
        const TParameterItem* item = list ? list->Parameters()->GetItemByPID(number) : nullptr;
        names << (item ? item->GetDisplayName() : QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0')));
    }
    return names;
}

QStringList THARTQelGenericPrgWForm::UnsentEditNames()
{
    // An edit the list refused (a number beyond its limits, kept on its page to be corrected) is asked about too.
    std::set<Integer> edited = UnsentParameterEdits();
    edited.merge(EditsTheListRefused());
    // The address is one edit in two places: named once, by its field.
    if (const THART_QelGeneric* driver = QelDriver(); driver && FieldChanged(pwf_PollingAddress))
        edited.erase(driver->SharedParameters().Address);
    return THARTGenericProfilePrgWForm::UnsentEditNames()
           + ParameterNames(std::vector<Integer>(edited.begin(), edited.end()));
}

QString THARTQelGenericPrgWForm::CloseQuestion()
{
    if (!FVMT_ItemSettingsChanged)
        return THARTGenericProfilePrgWForm::CloseQuestion();
    return tr("The settings changed, the linearisation table (VMT) among them!\r\nDownload the new settings "
              "(parameters) and the table into the device?\r\nNo: the changes are dropped, the table's too; the "
              "device keeps its own table.");
}

void THARTQelGenericPrgWForm::DropUnsentEdits()
{
    THARTGenericProfilePrgWForm::DropUnsentEdits();
    DropParameterEdits();
    FTickedBeforeEdit.clear();
    FParameterItemChanged = false;
    if (THART_QelGeneric* driver = QelDriver())
        driver->DropUnsentTable();
    FVMT_ItemSettingsChanged = false;
}

void THARTQelGenericPrgWForm::KeepUnsentEditsMarked()
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return;
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i)
        items->GetItem(i)->SetCheckedForDownloadUpload(HasUnsentEdit(items->GetItem(i)));
}

void THARTQelGenericPrgWForm::MarkSettingsChanged()
{
    // Values arriving from the device while the read at show runs are no edits.
    if (FirstSettingsDownloadATFormShow())
        return;
    THARTGenericProfilePrgWForm::MarkSettingsChanged();
}

void THARTQelGenericPrgWForm::UserSecurityLevelChanged(Byte aNewLevel)
{
    THARTGenericProfilePrgWForm::UserSecurityLevelChanged(aNewLevel);
    if (FParameters_Frm)
        FParameters_Frm->SetUserSecurityLevel(aNewLevel);
    UpdateDevIDWriteAccess(FEnabledDevIDEdit);
}

void THARTQelGenericPrgWForm::SetEnabledDevIDEdit(bool Value)
{
    if (Value == FEnabledDevIDEdit)
        return;
    FEnabledDevIDEdit = Value;
    UpdateDevIDWriteAccess(Value);
}

void THARTQelGenericPrgWForm::UpdateDevIDWriteAccess(bool allowed)
{
    Ui::THARTGenericPrgWForm* base = Form();
    THART_QelGeneric* driver = QelDriver();
    const bool on =
        allowed && driver && driver->DeviceIsSupportedWriteDevIDCmd140() && UserSecurityLevel() >= ServiceUserLevelFrom;
    base->WriteDeviceIDGomb->setVisible(on);
    base->WriteDeviceIDGomb->setEnabled(on);
    base->DeviceID->setEnabled(on);
}

void THARTQelGenericPrgWForm::SetHwCodeParameterIDNum(Integer Value)
{
    TParameterHolder* list = ParameterHolder();
    if (list && Value == FHwCodeParameterIDNum && Value >= 0)
        return;
    if (FHwCodeParameter && FHwCodeParameterLink) {
        FHwCodeParameter->UnRegisterLink(FHwCodeParameterLink);
        FHwCodeParameter = nullptr;
    }
    FHwCodeParameterIDNum = -1;
    if (!list || Value < 0 || !FHwCodeParameterLink)
        return;
    TParameterItem* item = list->Parameters()->GetItemByPID(Value);
    if (!item)
        return;
    FHwCodeParameterIDNum = Value;
    FHwCodeParameter = item;
    item->RegisterLink(FHwCodeParameterLink);
    HwCodeParameterChanged(item);
}

bool THARTQelGenericPrgWForm::AskDevicePasswordIfLocked()
{
    THART_QelGeneric* driver = QelDriver();
    if (!driver || !driver->DeviceIsLocked())
        return true;
    const std::optional<quint16> password = AskDevicePasswordNumber(this);
    const bool ok = password.has_value();
    if (ok)
        driver->SetPassword(*password);
    // The act the password was asked for is not done: the outcome line says so, where the act awaits no outcome
    // of its own to tell it.
    if (!ok)
        ShowOutcomeNow([] { return tr("Not done: the device is locked and its password was not given."); }, true);
    return ok;
}

QString THARTQelGenericPrgWForm::PasswordNotGivenReason()
{
    return tr("The device is locked and its password was not given.");
}

bool THARTQelGenericPrgWForm::PasswordGivenIfLocked()
{
    if (AskDevicePasswordIfLocked())
        return true;
    RefuseOutcome(PasswordNotGivenReason());
    return false;
}

void THARTQelGenericPrgWForm::TellPasswordNotGiven(TOutcomeText NotDone)
{
    RunWithOutcome([] { return QString(); }, std::move(NotDone), [this] {
        RefuseOutcome(PasswordNotGivenReason());
        return false;
    });
}

void THARTQelGenericPrgWForm::ClearTOT1WithOutcome(const std::function<bool()>& PrepareBatch, TSystemStatus Status)
{
    RunWithOutcome([] { return tr("TOT1 was cleared in the device."); }, [] { return tr("TOT1 was not cleared."); },
                   [this, &PrepareBatch, Status] {
                       TBaseHARTNetwork* network = Network();
                       if (!network || !PasswordGivenIfLocked())
                           return false;
                       network->ClearDetectAndBacthcmdIndex();
                       if (!PrepareBatch())
                           return false;
                       network->StartSingleBatchCommandList(DevIndex(), Status);
                       return true;
                   });
}

// ---------------------------------------------------------------------------------------------------------
// Reading

bool THARTQelGenericPrgWForm::MarkNormalAndInfoParameters()
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list)
        return false;
    TParameterItems* items = list->Parameters();
    items->ClearAll_DownloadUploadCheckedState();
    driver->ClearParamTableChecked();
    bool any = false;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (!item->Used() || (item->ParamGroup() != pt_Normal && item->ParamGroup() != pt_Info))
            continue;
        item->SetCheckedForDownloadUpload(true);
        driver->SetParamChecked(item->ParameterNumberID(), true);
        any = true;
    }
    return any;
}

void THARTQelGenericPrgWForm::ReadDeviceSettingsAtShow()
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    FReadAtShowRunning = false;
    if (!driver || !network)
        return;
    driver->ClearBatchList();
    const TDownloadSettingsFormShow what = DownloadSettingATFormShow();
    const bool status = what.Contains(t_dwnl_status);
    const bool settings = what.Contains(t_dwnl_pr_settings);
    TSystemStatus batch = sys_stat_IDLE;
    if (status && settings) {
        driver->PrepareGetDeviceStatusBatch();
        if (MarkNormalAndInfoParameters())
            driver->AddBatchTo_ParamsRDBatch();
        driver->AddBatchTo_GetInfosAfterParamRDBatch();
        AddBatchTo_OutputInfoRead(driver);
        batch = sys_stat_ReadSettings;
    } else if (status) {
        driver->PrepareGetDeviceStatusBatch();
        driver->AddBatchTo_GetInfosAfterParamRDBatch();
        batch = sys_stat_GetDevSTATUS;
    } else if (settings) {
        driver->PrepareStartInfoBatch();
        driver->AddBatchTo_GetInfosAfterParamRDBatch();
        batch = sys_stat_ReadSettings;
    }
    // A read that has nothing to send never ends: it must not hold the window in its read-at-show state.
    if (batch == sys_stat_IDLE || driver->IsBatchListEmpty())
        return;
    BeforeReadAtShow();
    FReadAtShowRunning = true;
    SetFirstSettingsDownloadATFormShow(batch == sys_stat_ReadSettings);
    network->StartSingleBatchCommandList(DevIndex(), batch);
}

void THARTQelGenericPrgWForm::ReadAllParameters()
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network || !MarkNormalAndInfoParameters())
        return;
    driver->PrepareParamReadBatch();
    BeforeReadAllParameters();
    AddBatchTo_OutputInfoRead(driver);
    FReadingAllParameters = StartParameterRead(sys_stat_GETParams, DriverCheckedParameters());
}

std::vector<Integer> THARTQelGenericPrgWForm::DriverCheckedParameters() const
{
    std::vector<Integer> checked;
    if (THART_QelGeneric* driver = QelDriver())
        for (int index = 0; index < DriverParamTableSize; ++index)
            if (driver->GetParam(index).Checked)
                checked.push_back(index);
    return checked;
}

bool THARTQelGenericPrgWForm::StartParameterRead(TSystemStatus Status, const std::vector<Integer>& aAsked)
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return false;
    std::set<Integer> unsent = UnsentParameterEdits();
    unsent.merge(EditsTheListRefused());
    std::vector<Integer> dropped;
    for (Integer number : aAsked)
        if (unsent.count(number))
            dropped.push_back(number);
    const QStringList output = FRefreshing ? UnsentOutputEditNames() : QStringList();
    const QStringList identity = FRefreshing ? UnsentIdentityTextNames() + output : QStringList();
    const QStringList prepared = FReadOfPreparedValues ? QStringList() : PreparedValuesTheReadReplaces(aAsked);
    const QStringList replaced = FRefreshing ? UnsentEditsRefreshReplaces() : QStringList();
    if ((!dropped.empty() || !identity.isEmpty() || !prepared.isEmpty() || !replaced.isEmpty())
        && !ConfirmDropUnsentEdits(ParameterNames(dropped), identity + prepared + replaced)) {
        // Nothing of the refused read may stay behind for a later batch.
        driver->ClearBatchList();
        driver->ClearParamTableChecked();
        KeepUnsentEditsMarked();
        return false;
    }
    // The address parameter's edit dropped is the identity field's as well: the field shows the device's again.
    if (std::find(dropped.begin(), dropped.end(), driver->SharedParameters().Address) != dropped.end())
        ClearFieldChanged(pwf_PollingAddress);
    if (!output.isEmpty()) {
        // The range and damping typed go too; the output info's read brings the device's into their fields.
        DropUnsentOutputEdits();
        driver->AddBatchListItem([driver] { return driver->RdPVOutputInfo(); });
    }
    if (!replaced.isEmpty())
        DropEditsRefreshReplaces(driver);
    if (!identity.isEmpty()) {
        // The typed texts go; the read brings what the device holds now into their fields.
        DropUnsentIdentityTexts();
        driver->AddBatchTo_RdTagDescDateBatch();
        driver->AddBatchTo_RdMessageBatch();
        if (driver->IsHARTRev7OrLater())
            driver->AddBatchTo_RdLongTagBatch();
    }
    FReadAsked = std::set<Integer>(aAsked.begin(), aAsked.end());
    FReadAnswered.clear();
    FParameters_Frm->ClearTransferStatuses();
    network->StartSingleBatchCommandList(DevIndex(), Status);
    return true;
}

bool THARTQelGenericPrgWForm::StartReadOfPreparedValues(TSystemStatus Status, const std::vector<Integer>& aAsked)
{
    FReadOfPreparedValues = true;
    const bool started = StartParameterRead(Status, aAsked);
    FReadOfPreparedValues = false;
    return started;
}

void THARTQelGenericPrgWForm::ParameterReadAnswered(Byte index)
{
    TParameterHolder* list = ParameterHolder();
    const TParameterItem* item = list ? list->Parameters()->GetItemByPID(index) : nullptr;
    if ((HasUnsentEdit(item) || EditsTheListRefused().count(index)) && !FReadAsked.count(index)
        && !FReadAnswered.count(index)) {
        // The device's value is not shown in place of the edit; what it tells of the device still counts.
        if (THART_QelGeneric* driver = QelDriver(); driver && index < DriverParamTableSize)
            ParameterItemUpdated(index, driver->GetParam(index));
        return;
    }
    FReadAnswered.insert(index);
    UpdateParameterItem(index);
}

void THARTQelGenericPrgWForm::WriteAnswered(std::initializer_list<Byte> aNumbers)
{
    TParameterHolder* list = ParameterHolder();
    THART_QelGeneric* driver = QelDriver();
    if (!list || !driver)
        return;
    const std::set<Integer> refused = EditsTheListRefused();
    for (Byte number : aNumbers) {
        TParameterItem* item = list->Parameters()->GetItemByPID(number);
        if (!item || HasUnsentEdit(item) || refused.count(number)) {
            ParameterItemUpdated(number, driver->GetParam(number));
            continue;
        }
        UpdateParameterItem(number);
        item->ValueChangeOKAndClearCheckedState();
    }
}

void THARTQelGenericPrgWForm::EndOfRead(TSystemStatus Status, bool Completed)
{
    UpdateBasicModeFields();
    if (TParameterHolder* list = ParameterHolder()) {
        TParameterItems* items = list->Parameters();
        for (Integer number : FReadAnswered)
            if (TParameterItem* item = items->GetItemByPID(number))
                item->ValueChangeOKAndClearCheckedState();
        // What the read was started for is the device's now, but a parameter the device did not answer keeps
        // its unsent edit. A parameter read reads the marked parameters.
        if (Completed)
            for (int i = 0; i < items->Count(); ++i) {
                TParameterItem* item = items->GetItem(i);
                const bool asked = FReadAsked.count(item->ParameterNumberID())
                                   || (Status == sys_stat_GETParams && item->CheckedForDownloadUpload());
                if (asked && !HasUnsentEdit(item))
                    item->ValueChangeOKAndClearCheckedState();
            }
    }
    // A settings read takes the window's values as the device's saved state, as the read at show does, except
    // the edits still to be sent.
    if (Completed && Status == sys_stat_ReadSettings)
        AcceptValuesButUnsentEdits();
    KeepUnsentEditsMarked();
    RefreshParameterItemChanged();
    if (Completed)
        PostBatchEnded(Status == sys_stat_GETParams ? pbe_TransferredSaved : pbe_ReadIsSavedState);
    else if (Status == sys_stat_GETParams)
        PostBatchEnded(pbe_NothingSaved);
}

void THARTQelGenericPrgWForm::AddBatchTo_OutputInfoRead(THART_QelGeneric* driver)
{
    // The maker's range and damping parameters and the "Output and PV" page show one setting of the device:
    // a read of the settings brings the page's range, damping and codes (command 15) along, and the identity
    // page's final assembly number, which no maker command carries.
    driver->AddBatchListItem([driver] { return driver->RdPVOutputInfo(); });
    driver->AddBatchListItem([driver] { return driver->RdFinallAssNum(); });
    AddBatchTo_SensorInfoReadAgain(driver);
}

void THARTQelGenericPrgWForm::AddBatchTo_SensorInfoReadAgain(THART_QelGeneric* driver)
{
    // The sensor's limits stand in the unit the device measures in, which its parameters choose: once the
    // "Sensor Info" page shows them, every read of the settings and every write of parameters reads them again,
    // so that they never stand in a unit the device no longer gives them in. Never read, they stay so.
    if (driver->SensorInfoRead())
        driver->AddBatchListItem([driver] { return driver->RdPVSensorInfo(); });
}

void THARTQelGenericPrgWForm::RefreshAdvancedMode()
{
    BeforeRefreshAdvancedMode();
    if (FParameters_Frm->GetParamCheckedNum() <= 0) {
        ReadAllParameters();
    } else {
        FRefreshingAdvancedMode = true;
        FParameters_Frm->ParametersGetButtonClick();
        FRefreshingAdvancedMode = false;
    }
}

void THARTQelGenericPrgWForm::MarkCheckedParametersForTransfer()
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return;
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (item->Used() && item->Checked())
            item->SetCheckedForDownloadUpload(true);
    }
}

void THARTQelGenericPrgWForm::CopyMarkedParametersToDriver()
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list)
        return;
    driver->ClearParamTableChecked();
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (!item->Used() || !item->CheckedForDownloadUpload())
            continue;
        // A value never read (nor given by the user or a file) is no value to write: the device keeps its own.
        if (item->ValueNotRead()) {
            item->SetCheckedForDownloadUpload(false);
            continue;
        }
        driver->SetParam(item->ParameterNumberID(), double(item->Value()));
        driver->SetParamChecked(item->ParameterNumberID(), true);
    }
}

void THARTQelGenericPrgWForm::WriteMarkedParameters()
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !network || !list || list->Parameters()->GetDownloadUploadCheckedNum() <= 0)
        return;
    CopyMarkedParametersToDriver();
    driver->PrepareParamWriteBatch();
    AddBatchTo_SensorInfoReadAgain(driver);
    FParameters_Frm->ClearTransferStatuses();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendParams);
}

void THARTQelGenericPrgWForm::ReadMarkedParameters()
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !network || !list || list->Parameters()->GetDownloadUploadCheckedNum() <= 0)
        return;
    driver->ClearParamTableChecked();
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (item->Used() && item->CheckedForDownloadUpload())
            driver->SetParamChecked(item->ParameterNumberID(), true);
    }
    driver->PrepareParamReadBatch();
    StartParameterRead(sys_stat_GETParams, DriverCheckedParameters());
}

void THARTQelGenericPrgWForm::ParametersFrameSend()
{
    // The list's own write tells what it wrote, and what the device refused, as "Send" does.
    RunWriteWithOutcome([this](std::vector<TOutcomeText>& Parts) {
        if (!AskDevicePasswordIfLocked()) {
            RefuseOutcome(PasswordNotGivenReason());
            return false;
        }
        AddParametersPart(Parts, MarkedParameterNames());
        WriteMarkedParameters();
        return true;
    });
}

void THARTQelGenericPrgWForm::ParametersFrameDefault(bool& SetDefaultValue)
{
    if (MessageDlg(tr("The device is reset to the default values for the parameters! \r\n All current parameter "
                      "settings will be lost! \r\n Are you sure to continue? "),
                   mtWarning, mbYesNo)
        != mrYes) {
        SetDefaultValue = false;
        return;
    }
    // The reset changes every setting of the device: the line tells it, and once the device has taken it the
    // window reads the device's values again, so that no view keeps showing the settings the reset replaced.
    RunWithOutcome([] { return tr("The device's parameters were reset to their default values; the window reads "
                                  "them from the device again."); },
                   [] { return tr("The device's parameters were not reset to their default values."); },
                   [this, &SetDefaultValue] {
                       if (!AskDevicePasswordIfLocked()) {
                           SetDefaultValue = false;
                           RefuseOutcome(PasswordNotGivenReason());
                           return false;
                       }
                       THART_QelGeneric* driver = QelDriver();
                       TBaseHARTNetwork* network = Network();
                       if (!driver || !network)
                           return false;
                       driver->PrepareLoadDefaultBatch(0);
                       FDefaultsLoading = true;
                       network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
                       if (!network->OneDeviceCmdInProgress())
                           FDefaultsLoading = false;
                       return true;
                   });
}

bool THARTQelGenericPrgWForm::StoreEdit(TParameterItem* Item, Word Digit, Single Value)
{
    TParameterHolder* list = ParameterHolder();
    return list && list->Parameters()->SetPValueATDigit(Word(Item->ParameterNumberID()), Digit, Value);
}

void THARTQelGenericPrgWForm::ChangeParameterValueATDigit(Byte aParamNum, Integer aDigitNum, Single aNewValue)
{
    TParameterHolder* list = ParameterHolder();
    if (aDigitNum == -1 || !list)
        return;
    TParameterItems* items = list->Parameters();
    TParameterItem* item = items->GetItemByPID(aParamNum);
    if (!item)
        return;
    const Single before = item->Value();
    const bool editedBefore = HasUnsentEdit(item);
    if (!StoreEdit(item, Word(aDigitNum), aNewValue) || item->Value() == before)
        return;
    // A value put back to the one the device holds is no edit any more: a "Send" would write the device's own
    // value again (the calculation system's write resets every other user parameter), and a refused number
    // that gave the field back its value leaves nothing to send either.
    if (ValuesReadFromDevice() && item->ValueType() != t_pvalue_string && item->Value() == item->LastOkValue()) {
        item->SetValueChanged(false);
        item->SetCheckedForDownloadUpload(false);
        if (editedBefore)
            item->SetChecked(FTickedBeforeEdit.count(aParamNum) && FTickedBeforeEdit.at(aParamNum));
        FTickedBeforeEdit.erase(aParamNum);
        // Whoever shows the parameter's state learns it carries no edit.
        item->BeginUpdate();
        item->EndUpdate();
        RefreshParameterItemChanged();
        return;
    }
    if (!editedBefore)
        FTickedBeforeEdit[aParamNum] = item->Checked();
    item->SetChecked(true);
    item->SetCheckedForDownloadUpload(true);
    FParameterItemChanged = true;
    MarkSettingsChanged();
    SharedParameterEdited(aParamNum);
}

void THARTQelGenericPrgWForm::OutputFieldTyped(TPrgWinOutputField Field)
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list)
        return;
    const THART_QelGeneric::TSharedParameters shared = driver->SharedParameters();
    const Integer number = Field == pof_Damping      ? shared.Damping
                           : Field == pof_UpperRange ? shared.Upper
                                                     : shared.Lower;
    TParameterItem* item = number >= 0 ? list->Parameters()->GetItemByPID(number) : nullptr;
    if (!item || !HasUnsentEdit(item))
        return;
    item->BeginUpdate();
    item->SetChecked(FTickedBeforeEdit.count(number) && FTickedBeforeEdit.at(number));
    item->SetCheckedForDownloadUpload(false);
    item->BackToLastOkValue();
    item->EndUpdate();
    FTickedBeforeEdit.erase(number);
    RefreshParameterItemChanged();
    UpdateBasicModeFields();
}

void THARTQelGenericPrgWForm::SharedParameterEdited(Integer aNumber)
{
    const THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list || aNumber < 0 || !HasUnsentEdit(list->Parameters()->GetItemByPID(aNumber)))
        return;
    const THART_QelGeneric::TSharedParameters shared = driver->SharedParameters();
    for (const auto& [number, field] : {std::pair{shared.Damping, pof_Damping}, std::pair{shared.Upper, pof_UpperRange},
                                        std::pair{shared.Lower, pof_LowerRange}})
        if (number == aNumber && OutputEditUnsent(field))
            DropUnsentOutputEdit(field);
}


// ---------------------------------------------------------------------------------------------------------
// Answers

void THARTQelGenericPrgWForm::ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item)
{
    const QString text = Format(QStringLiteral("%0.4d"), {Int64(item.Value)});
    if (index == 97)
        fDeviceInfoBox->SetDeviceSW_Version(text);
    else if (index == 98)
        fDeviceInfoBox->SetDeviceHW_Version(text);
}

double THARTQelGenericPrgWForm::InShownUnit(double Value, Byte Unit, Byte Shown)
{
    double shown = Value;
    if (Unit == 0 || Shown == 0 || Unit == Shown || !ScaledToUnit(Value, Unit, Shown, shown))
        return Value;
    return shown;
}

Single THARTQelGenericPrgWForm::DeviceValueOfShown(Byte Number, double Value, Byte Shown) const
{
    const THART_QelGeneric* driver = QelDriver();
    if (!driver)
        return Single(Value);
    const THART_QelGenericParamItem entry = driver->GetParam(Number);
    if (std::abs(std::round(InShownUnit(entry.Value, entry.DimCode, Shown) * 1000.0) / 1000.0 - Value) < 1e-9)
        return Single(entry.Value);
    return Single(InShownUnit(Value, Shown, entry.DimCode));
}

QString THARTQelGenericPrgWForm::UnitNameOf(Byte Code) const
{
    THART_QelGeneric* driver = QelDriver();
    return driver && Code != 0 ? driver->GetDim(Code) : QString();
}

QString THARTQelGenericPrgWForm::RangeUnitName(const THART_RdPVOutputInfo& Info) const
{
    const QString name = UnitNameOf(Info.PVrangeUnitCode);
    return name.isEmpty() ? Info.PVrangeUnit : name;
}

void THARTQelGenericPrgWForm::UpdateParameterItem(Byte index)
{
    THART_QelGeneric* driver = QelDriver();
    if (!driver || index >= DriverParamTableSize)
        return;
    const THART_QelGenericParamItem entry = driver->GetParam(index);
    THART_QelGenericParamItem listed = entry;
    EntryAsTheListHoldsIt(index, listed);
    if (listed.Dim.isEmpty())
        listed.Dim = UnitNameOf(listed.DimCode);
    // A number the device answers with a unit is shown with it, whatever the list's own definition left hidden:
    // the row tells what the device holds as it was read, not as an earlier unit choice left it.
    if (TParameterItem* item = ParameterHolder() ? ParameterHolder()->Parameters()->GetItemByPID(index) : nullptr;
        item && item->ValueType() != t_pvalue_string && !listed.Dim.isEmpty())
        item->SetValueUnitDimVisible(true);
    FParameters_Frm->UpdateParameterItem(index, listed);
    ParameterItemUpdated(index, entry);
}

void THARTQelGenericPrgWForm::UpdateParameterItemsATError(Byte index, const QString& error)
{
    FParameters_Frm->UpdateParameterItemATError(index, error);
}

void THARTQelGenericPrgWForm::UpdateParameterItemsOfPage(Integer aFirst, Integer aCount, bool aFailed)
{
    THART_QelGeneric* driver = QelDriver();
    if (!driver)
        return;
    // A page past the driver's table reads or writes nothing of it.
    for (Integer index = std::max<Integer>(aFirst, 0); index < aFirst + aCount && index < DriverParamTableSize;
         ++index) {
        const THART_QelGenericParamItem entry = driver->GetParam(index);
        if (entry.Attrib == 0)
            continue;
        if (aFailed)
            UpdateParameterItemsATError(Byte(index), entry.Status);
        else
            ParameterReadAnswered(Byte(index));
    }
}

void THARTQelGenericPrgWForm::NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                           TRetryErrorMode& RetryReSendMode)
{
    THARTGenericProfilePrgWForm::NetworkDeviceChangedPrgCalWF(ChangedDeviceIndex, SystemState, RetryReSendMode);
    THART_QelGeneric* driver = QelDriver();
    if (!driver)
        return;
    const Word command = driver->CmdReceived();
    if (command == 131)
        ParameterReadAnswered(driver->LastRDWRIndex());
    else if (command == 132)
        UpdateParameterItem(driver->LastRDWRIndex());
    // A range, damping or address parameter is a universal value too: the pages that show that one (the
    // Advanced "Output and PV" page, the identity pages) show it at once, and a universal answer's values are
    // the parameters' in the list the Basic pages show.
    if ((command == 131 || command == 132) && driver->IsSharedParameter(driver->LastRDWRIndex())) {
        if (driver->LastRDWRIndex() == driver->SharedParameters().Address)
            UpdateAddressingFields();
        else
            UpdateOutputAndPVFields();
    } else if (command == 6 || command == 15 || command == 34 || command == 35) {
        UniversalOutputAnswered();
    }
}

void THARTQelGenericPrgWForm::UniversalOutputAnswered()
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list)
        return;
    const THART_QelGeneric::TSharedParameters shared = driver->SharedParameters();
    bool any = false;
    for (const Integer number : {shared.Lower, shared.Upper, shared.Damping, shared.Address}) {
        TParameterItem* item = number >= 0 ? list->Parameters()->GetItemByPID(number) : nullptr;
        // An edit not sent yet stays as the user made it; an address the device took by its own command is the
        // address parameter's edit sent.
        if (!item
            || (HasUnsentEdit(item)
                && !(number == shared.Address && driver->CmdReceived() == 6
                     && Integer(item->Value()) == Integer(driver->DeviceIdentData()->ShortAddress()))))
            continue;
        UpdateParameterItem(Byte(number));
        item->ValueChangeOKAndClearCheckedState();
        any = true;
    }
    if (!any)
        return;
    RefreshParameterItemChanged();
    UpdateBasicModeFields();
}

void THARTQelGenericPrgWForm::NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                         TRetryErrorMode& RetryReSendMode)
{
    THARTGenericProfilePrgWForm::NetworkDeviceErrorPrgCalWF(ChangedDeviceIndex, SystemState, RetryReSendMode);
    RetryReSendMode = rt_errMode_RetryIfNotUptoLimitQwery;
    THART_QelGeneric* driver = QelDriver();
    if (!driver)
        return;
    const Word command = driver->CmdReceived();
    if (command == 134) {
        // The row of the refused point carries the device's reason, as a taken one carries its "OK!".
        TVMTHolder* table = driver->VMT_Table();
        if (TVMTItem* item = table ? table->GetItem(int(driver->LastRDWRIndex()) - 1) : nullptr)
            item->SetStatus(driver->HARTErrorStr());
        return;
    }
    if (command != 131 && command != 132)
        return;
    const QString frameError = driver->LastFrameErrorStr();
    if (driver->HARTErrorStr() != QLatin1String("OK!") && frameError == QLatin1String("OK"))
        UpdateParameterItemsATError(driver->LastRDWRIndex(), driver->HARTErrorStr());
    else if (frameError != QLatin1String("OK"))
        UpdateParameterItemsATError(driver->LastRDWRIndex(),
                                    QStringLiteral("HART: ") + frameError + QStringLiteral(" error"));
}

void THARTQelGenericPrgWForm::NetworkOneDeviceCMDError(const QString& ErrorMsg, Byte ErrorDevIndex,
                                                       TRetryErrorMode& RetryReSendMode)
{
    // A refused point of the linearisation table: the message names it beside the device's reason.
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    if (driver && network && network->GetSystemStatus() == sys_stat_SendVMT && driver->CmdReceived() == 134 &&
        driver->LastRDWRIndex() > 0) {
        const QString point = tr("Point %1 of the linearisation table (VMT) was not taken; the device keeps the "
                                 "table it had.")
                                  .arg(driver->LastRDWRIndex());
        THARTGenericProfilePrgWForm::NetworkOneDeviceCMDError(ErrorMsg + QStringLiteral("\r\n") + point,
                                                              ErrorDevIndex, RetryReSendMode);
        return;
    }
    // A parameter refused in a write of the parameters: the write's end names it with the device's reason in the
    // one box of what was not written, and on the outcome line; a box of its own now would tell it twice.
    if (driver && network && driver->CmdReceived() == 132 && driver->LastRefusalRecorded()
        && (network->GetSystemStatus() == sys_stat_SendParams || network->GetSystemStatus() == sys_stat_SendSettings))
        return;
    // A refused parameter: the message names it with the device's reason, as the outcome line does.
    if (driver && driver->CmdReceived() == 132 && driver->LastRefusalRecorded()) {
        const QString named = tr("The device refused the write of %1: %2")
                                  .arg(Format(QStringLiteral("P%0.2d"), {Integer(driver->LastRDWRIndex())}),
                                       THART_Generic::ErrorMessageShown(driver->HARTErrorStr()));
        THARTGenericProfilePrgWForm::NetworkOneDeviceCMDError(named, ErrorDevIndex, RetryReSendMode);
        return;
    }
    THARTGenericProfilePrgWForm::NetworkOneDeviceCMDError(ErrorMsg, ErrorDevIndex, RetryReSendMode);
}

QStringList THARTQelGenericPrgWForm::EndParameterWrite(TSystemStatus Status, bool EndedEarly, bool TableNotWritten,
                                                       const QStringList& IdentityParts)
{
    QStringList written;
    const QStringList names = EndOfParameterWrite(
        QelDriver(), Status, EndedEarly, PortLostUnder(Network()),
        [this](int Number, const QString& Text) { UpdateParameterItemsATError(Byte(Number), Text); },
        TableNotWritten ? QStringList{tr("linearisation table")} : QStringList{}, IdentityParts, &written);
    OutcomeWritten(written);
    OutcomeNotWritten(names);
    return names;
}

void THARTQelGenericPrgWForm::MarkTableNotWritten()
{
    THART_QelGeneric* driver = QelDriver();
    TVMTHolder* table = driver ? driver->VMT_Table() : nullptr;
    if (!table)
        return;
    // The pairs the device answered are not its table: it keeps them only with the whole table. A pair it
    // refused keeps the device's reason.
    const QString ok = QStringLiteral("OK!");
    for (int i = 0; i < table->GetTableSize(); ++i)
        if (TVMTItem* pair = table->GetItem(i); pair->Status().isEmpty() || pair->Status() == ok)
            pair->SetStatus(QCoreApplication::translate("ParametersNotWritten", "Not written!"));
}

void THARTQelGenericPrgWForm::PostBatchEnded(TPrgWinBatchEndedMeaning Meaning)
{
    PostMessage(this, WM_PRGWIN_BATCH_ENDED, WPARAM(Meaning), PrgWinBatchEndedClearMarks);
}

void THARTQelGenericPrgWForm::NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError)
{
    THARTGenericProfilePrgWForm::NetworkOneDeviceCMDEnd(ProgressEnd_EndError);
    TBaseHARTNetwork* network = Network();
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!network || !driver)
        return;
    TParameterItems* items = list ? list->Parameters() : nullptr;
    const TSystemStatus status = network->GetSystemStatus();
    const bool manualMenu = driver->DeviceIsManualMode();
    // The read at show ends with this batch, whichever way.
    const bool atShow = FReadAtShowRunning;
    FReadAtShowRunning = false;
    // A write takes as the device's only what it brought there: an edit it did not write (a write of other
    // settings, a parameter the device refused) stays marked and changed, to go out with the next "Send".
    const std::set<int> written = driver->ParametersWrittenSoFar();
    const bool vmtWritten = FVMTWriteQueued;
    FVMTWriteQueued = false;
    // The linearisation table is the device's once it has taken the whole table and kept it.
    const std::optional<bool> tableWritten = driver->TakeTableWritten();
    const bool tableLost = (vmtWritten || status == sys_stat_SendVMT) && tableWritten != true;
    const auto transferredSaved = [&] {
        if (items)
            for (int i = 0; i < items->Count(); ++i) {
                TParameterItem* item = items->GetItem(i);
                if (item->CheckedForDownloadUpload()
                    && (written.count(item->ParameterNumberID()) || !HasUnsentEdit(item)))
                    item->ValueChangeOKAndClearCheckedState();
            }
        KeepUnsentEditsMarked();
        RefreshParameterItemChanged();
        // A value the device took as the nearest it can hold is the device's, not the one typed: the list has it
        // from the device's answer, and the fields that show the parameter show it too.
        if (!driver->ParametersTakenNearestInWrite().empty())
            UpdateBasicModeFields();
        PostBatchEnded(pbe_TransferredSaved);
    };
    // The message of what was not written names the identity parts the outcome line names.
    const QStringList notWritten =
        EndParameterWrite(status, ProgressEnd_EndError, vmtWritten && tableLost, IdentityPartsNotWritten());
    const bool defaultsLoaded = std::exchange(FDefaultsLoading, false) && status == sys_stat_SendSettings;
    const bool readAfterDefaults = std::exchange(FReadingAfterDefaults, false) && status == sys_stat_GETParams;
    // A write that went to its end past a parameter the device refused: told as not all written, where the device
    // took the others.
    if (!ProgressEnd_EndError && !notWritten.isEmpty()
        && std::any_of(written.begin(), written.end(), [driver](int Number) { return driver->GetParam(Number).Checked; }))
        OutcomePartlyWritten();
    // A write cut short takes as the device's what the device keeps of it; the rest stays marked, to go out with
    // the next "Send".
    if (ProgressEnd_EndError && (status == sys_stat_SendParams || status == sys_stat_SendSettings)) {
        if (items)
            for (int i = 0; i < items->Count(); ++i) {
                TParameterItem* item = items->GetItem(i);
                if (item->CheckedForDownloadUpload() && written.count(item->ParameterNumberID()))
                    item->ValueChangeOKAndClearCheckedState();
            }
        KeepUnsentEditsMarked();
        if (vmtWritten && !tableLost)
            FVMT_ItemSettingsChanged = false;
        RefreshParameterItemChanged();
        // What the device took and keeps, as opposed to what it held already.
        const bool someWritten = std::any_of(written.begin(), written.end(),
                                             [driver](int Number) { return driver->GetParam(Number).Checked; });
        if (someWritten || (vmtWritten && !tableLost))
            OutcomePartlyWritten();
    }
    if (tableLost && ProgressEnd_EndError)
        MarkTableNotWritten();
    // A read at show that failed leaves the values the program held before: the window says so until the
    // device's settings are read, by the read at show or one of every parameter (not of a few of them).
    const bool readAll = FReadingAllParameters;
    FReadingAllParameters = false;
    if (atShow && ProgressEnd_EndError) {
        SetValuesReadFromDevice(false);
        // The parameters it answered before it broke off are the device's: the values are partly read.
        if (!FReadAnswered.empty())
            PartOfTheValuesRead();
    }
    else if (!ProgressEnd_EndError
             && ((status == sys_stat_ReadSettings && atShow) || (status == sys_stat_GETParams && (readAll || readAfterDefaults))))
        SetValuesReadFromDevice(true);
    // Any other read takes what it read and leaves the user's unsent edits marked to be sent.
    const bool otherRead = status == sys_stat_GETParams || (status == sys_stat_ReadSettings && !atShow);
    if (otherRead)
        EndOfRead(status, !ProgressEnd_EndError);
    FReadAsked.clear();
    FReadAnswered.clear();
    if (ProgressEnd_EndError) {
        // A write that broke off leaves the device with what it held before, but the first parameter, which went
        // in a remote bracket of its own: that one is the device's now (a calculation system, with which the
        // device converted its values as the window shows them already). The rest stays to be sent.
        const Integer first = driver->P00NumberID();
        TParameterItem* firstItem = items && first >= 0 ? items->GetItemByPID(first) : nullptr;
        if ((status == sys_stat_SendParams || status == sys_stat_SendSettings) && driver->FirstParameterKept()
            && written.count(first)
            && firstItem && firstItem->CheckedForDownloadUpload()) {
            firstItem->ValueChangeOKAndClearCheckedState();
            KeepUnsentEditsMarked();
            RefreshParameterItemChanged();
        }
        if (atShow) {
            // What the read brought before it broke off shows; what it did not shows as not read. None of it is
            // an edit (nothing can be typed before the read at show ends): the marks the read put on every
            // parameter it asked for go, or "Send" would write all of them back with the one value the user edits.
            if (items) {
                items->ClearAll_DownloadUploadCheckedState();
                items->AllValuesChangedOKAndClearCheckedState();
            }
            PostBatchEnded(pbe_NothingSaved);
            ClearSettingsChanged();
            UpdateBasicModeFields();
            SetFirstSettingsDownloadATFormShow(false);
            if (manualMenu) {
                ClearSettingsChanged();
                Close();
            }
        }
        return;
    }
    switch (status) {
    case sys_stat_GetDevSTATUS:
        if (manualMenu) {
            MessageDlg(tr("Remote mode locked by manual menu!\r\nPlease exit from the device's manual menu\r\nand try "
                          "again!"),
                       mtWarning, TMsgDlgButtons{mbOK});
            if (atShow) {
                ClearSettingsChanged();
                Close();
            }
        }
        SetFirstSettingsDownloadATFormShow(false);
        break;
    case sys_stat_SendParams:
        transferredSaved();
        AddressParameterSent(written);
        if (WriteConvertsValues(written))
            ReadConvertedValues();
        break;
    case sys_stat_GETVMT:
        // The table is the device's now; an empty one is said, or the empty list would say nothing.
        FVMT_ItemSettingsChanged = false;
        RefreshSettingsChangedState();
        if (driver->VMT_Table() && driver->VMT_Table()->TableIsEmpty())
            MessageDlg(tr("The device holds no linearisation table (VMT)!"), mtInformation, TMsgDlgButtons{mbOK});
        break;
    case sys_stat_SendVMT:
        FVMT_ItemSettingsChanged = false;
        if (!items || items->GetParamCheckedNum() <= 0)
            ClearSettingsChanged();
        RefreshSettingsChangedState();
        break;
    case sys_stat_SendSettings:
        // The table's edit is sent only when the write carried it (or the user let it go).
        if (vmtWritten)
            FVMT_ItemSettingsChanged = false;
        transferredSaved();
        AddressParameterSent(written);
        if (defaultsLoaded) {
            // The device holds its default values now, none of which the window has read: it says so until the
            // read it starts has brought them.
            SetValuesReadFromDevice(false);
            ReadValuesAfterDefaults();
        } else if (WriteConvertsValues(written)) {
            ReadConvertedValues();
        }
        break;
    case sys_stat_ReadSettings:
        // Nothing can be unsent before the read at show: all it read is the device's saved state.
        if (!atShow)
            break;
        UpdateBasicModeFields();
        if (items) {
            items->ClearAll_DownloadUploadCheckedState();
            items->AllValuesChangedOKAndClearCheckedState();
        }
        ClearSettingsChanged();
        SetFirstSettingsDownloadATFormShow(false);
        PostBatchEnded(pbe_ReadIsSavedState);
        break;
    default: break;
    }
}

void THARTQelGenericPrgWForm::ReadConvertedValues()
{
    // Once the write has ended: the values the device converted replace those the window still holds in the old
    // units. The user's unsent edits are not read over; they stay as typed, to go out with the next "Send". A
    // close asked for with the write waits for the read (StartReadAfterWrite), so that the device's list the
    // window leaves behind holds the converted values too.
    FConvertedValuesToRead = true;
    const QPointer<THARTQelGenericPrgWForm> alive(this);
    QMetaObject::invokeMethod(
        this,
        [this, alive] {
            // Not for a window closed meanwhile.
            if (alive && isVisible())
                StartReadOfConvertedValues();
        },
        Qt::QueuedConnection);
}

bool THARTQelGenericPrgWForm::MarkDeviceValuesToReadBack(bool ConvertedToo)
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    TBaseHARTNetwork* network = Network();
    // Not over a batch the user started in the meantime.
    if (!driver || !list || !network || network->OneDeviceCmdInProgress() || !MarkNormalAndInfoParameters())
        return false;
    if (ConvertedToo)
        MarkConvertedParametersBesides(driver);
    // An edit the user has not sent yet stays as typed, to go out with the next "Send".
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i)
        if (TParameterItem* item = items->GetItem(i); HasUnsentEdit(item)) {
            item->SetCheckedForDownloadUpload(false);
            driver->SetParamChecked(item->ParameterNumberID(), false);
        }
    return true;
}

bool THARTQelGenericPrgWForm::StartReadOfConvertedValues()
{
    if (!std::exchange(FConvertedValuesToRead, false) || !MarkDeviceValuesToReadBack(true))
        return false;
    THART_QelGeneric* driver = QelDriver();
    const std::vector<Integer> asked = DriverCheckedParameters();
    if (asked.empty()) {
        KeepUnsentEditsMarked();
        return false;
    }
    driver->PrepareParamReadBatch();
    // The window's own read, no action of the user's: the outcome line keeps telling what "Send" wrote.
    FReadAsked = std::set<Integer>(asked.begin(), asked.end());
    FReadAnswered.clear();
    return StartBackgroundBatch(sys_stat_GETParams, true);
}

void THARTQelGenericPrgWForm::ReadValuesAfterDefaults()
{
    const QPointer<THARTQelGenericPrgWForm> alive(this);
    QMetaObject::invokeMethod(
        this,
        [this, alive] {
            if (!alive || !isVisible())
                return;
            if (!MarkDeviceValuesToReadBack(false))
                return;
            THART_QelGeneric* driver = QelDriver();
            const std::vector<Integer> asked = DriverCheckedParameters();
            driver->PrepareParamReadBatch();
            // The range and damping of the "Output and PV" page were reset as well.
            AddBatchTo_OutputInfoRead(driver);
            FReadAsked = std::set<Integer>(asked.begin(), asked.end());
            FReadAnswered.clear();
            FReadingAfterDefaults = StartBackgroundBatch(sys_stat_GETParams, true);
        },
        Qt::QueuedConnection);
}

void THARTQelGenericPrgWForm::NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                           Byte akt_bacth_index)
{
    FDefaultsLoading = false;
    FReadingAfterDefaults = false;
    THARTGenericProfilePrgWForm::NetworkOneDeviceCMDEndCancel(Dev_index_send_cmd, dev_batch_count_num, akt_bacth_index);
    TBaseHARTNetwork* network = Network();
    TParameterHolder* list = ParameterHolder();
    TParameterItems* items = list ? list->Parameters() : nullptr;
    // A cancelled write leaves the device with only part of it, as a failed one does.
    const TSystemStatus status = network ? network->GetSystemStatus() : sys_stat_IDLE;
    FVMTWriteQueued = false;
    EndParameterWrite(status, true);
    FReadingAllParameters = false;
    const bool atShow = FReadAtShowRunning;
    FReadAtShowRunning = false;
    // A cancelled read other than the one at show takes what it read before the cancel.
    if (!atShow && (status == sys_stat_GETParams || status == sys_stat_ReadSettings))
        EndOfRead(status, false);
    FReadAsked.clear();
    FReadAnswered.clear();
    if (atShow) {
        SetValuesReadFromDevice(false);
        if (items) {
            items->ClearAll_DownloadUploadCheckedState();
            items->AllValuesChangedOKAndClearCheckedState();
        }
        // Nothing of the device's saved state came: a model that follows the list must not take the values it
        // holds (partly read, partly from before) as the device's, nor push them back into the list as edits.
        PostBatchEnded(pbe_NothingSaved);
        ClearSettingsChanged();
        SetFirstSettingsDownloadATFormShow(false);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Fields

void THARTQelGenericPrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat()
{
    THART_QelGeneric* driver = QelDriver();
    if (!driver) {
        THARTGenericProfilePrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat();
        return;
    }
    const bool locked = driver->DeviceIsLocked();
    uiQel->SpecialSecurityClearPasswordGomb->setEnabled(locked);
    QString text;
    if (locked)
        text = (driver->UserPSWIsPresent() ? tr("User PSW present, ") : QString()) + tr("Device is locked");
    else
        text = tr("Device is unlocked");
    if (driver->SimulationIsActive())
        text += QStringLiteral("\r\n") + tr("Simulation is active!");
    if (driver->DeviceIsManualMode())
        text = tr("Remote mode locked by manual menu!");
    SetDeviceStatusPanelStr(text);
}

void THARTQelGenericPrgWForm::UpdateAddressingFields()
{
    THARTGenericProfilePrgWForm::UpdateAddressingFields();
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    FDevIDAndInfo_Frm->SetDevMaxPossibleAddress(ident->MaxPossibleDevShortAddress());
    FDevIDAndInfo_Frm->SetDevAddress(ident->ShortAddress());
    fDeviceInfoBox->SetDeviceSerialNumber(ident->SerialNumber());
}

void THARTQelGenericPrgWForm::UpdateDeviceAllFields()
{
    THARTGenericProfilePrgWForm::UpdateDeviceAllFields();
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list)
        return;
    // A version never read shows none in either place; one read before shows in both.
    for (const Byte number : {Byte(97), Byte(98)}) {
        const TParameterItem* item = list->Parameters()->GetItemByPID(number);
        if (!item || !item->Used() || item->ValueNotRead())
            continue;
        THART_QelGenericParamItem held = driver->GetParam(number);
        held.Value = item->Value();
        ParameterItemUpdated(number, held);
    }
}

void THARTQelGenericPrgWForm::UpdateTagAndDateFields()
{
    THARTGenericProfilePrgWForm::UpdateTagAndDateFields();
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    FDevIDAndInfo_Frm->SetDevTag(driver->Tag());
    FDevIDAndInfo_Frm->SetDevDate(DateTimeToQDateTime(driver->Date()));
    FDevIDAndInfo_Frm->SetDevDesctription(driver->Descriptor());
    // As the Advanced page has it: an edit not sent yet stays there.
    FDevIDAndInfo_Frm->SetDevLongTag(Form()->DeviceLongTagEdit->text());
    FDevIDAndInfo_Frm->SetDevLongTagUseable(driver->IsHARTRev7OrLater());
    fDeviceInfoBox->SetDeviceDate(driver->Date());
}

void THARTQelGenericPrgWForm::UpdateMessageFields()
{
    THARTGenericProfilePrgWForm::UpdateMessageFields();
    if (THART_Generic* driver = Driver())
        FDevIDAndInfo_Frm->SetDevMessage(driver->Message());
}

void THARTQelGenericPrgWForm::UpdateAdvancedModeFields()
{
    FParameters_Frm->RefreshAllParameterItemFromParametersHolder();
}

void THARTQelGenericPrgWForm::DoShow()
{
    THARTGenericProfilePrgWForm::DoShow();
    if (FHwCodeParameter)
        HwCodeParameterChanged(FHwCodeParameter);
}

// ---------------------------------------------------------------------------------------------------------
// Writing

void THARTQelGenericPrgWForm::MentesGombClick()
{
    // The Basic pages' edits stand in the list's rows before they are written.
    if (BasicAdvancedMode() && ProfileModeOn())
        FParameters_Frm->RefreshAllParameterItemFromParametersHolder();
    THARTGenericProfilePrgWForm::MentesGombClick();
}

void THARTQelGenericPrgWForm::StartWrite()
{
    // The rows written show no result of an earlier transfer until the device answers; the others keep theirs.
    FParameters_Frm->ClearTransferStatuses();
    THARTGenericProfilePrgWForm::StartWrite();
}

std::vector<Integer> THARTQelGenericPrgWForm::ParametersMarkedForTransfer() const
{
    std::vector<Integer> marked;
    if (TParameterHolder* list = ParameterHolder()) {
        TParameterItems* items = list->Parameters();
        for (int i = 0; i < items->Count(); ++i)
            if (items->GetItem(i)->CheckedForDownloadUpload())
                marked.push_back(items->GetItem(i)->ParameterNumberID());
    }
    return marked;
}

void THARTQelGenericPrgWForm::RestoreTransferMarks(const std::vector<Integer>& aMarked, bool aOnlyThese)
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return;
    TParameterItems* items = list->Parameters();
    if (aOnlyThese)
        items->ClearAll_DownloadUploadCheckedState();
    for (Integer number : aMarked)
        if (TParameterItem* item = items->GetItemByPID(number))
            item->SetCheckedForDownloadUpload(true);
}

void THARTQelGenericPrgWForm::DropAbandonedWrite(const std::vector<Integer>& aMarkedBefore)
{
    EndParameterWrite(sys_stat_IDLE, false);
    FVMTWriteQueued = false;
    if (THART_QelGeneric* driver = QelDriver()) {
        driver->ClearBatchList();
        driver->ClearParamTableChecked();
    }
    // The marks the write itself added go; those of the user's unsent edits stay for the next "Send".
    RestoreTransferMarks(aMarkedBefore, true);
}

bool THARTQelGenericPrgWForm::PrepareWrite()
{
    FVMTDeclined = false;
    FVMTWriteQueued = false;
    const std::vector<Integer> markedBefore = ParametersMarkedForTransfer();
    if (!THARTGenericProfilePrgWForm::PrepareWrite()) {
        DropAbandonedWrite(markedBefore);
        return false;
    }
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver) {
        DropAbandonedWrite(markedBefore);
        return false;
    }
    if (BasicAdvancedMode() && ProfileModeOn())
        UpdateAdvancedModeFields();
    if (!AskDevicePasswordIfLocked()) {
        RefuseOutcome(PasswordNotGivenReason());
        DropAbandonedWrite(markedBefore);
        return false;
    }
    // The identity's writes a locked device takes only in its remote mode, as it takes the parameters.
    if (driver->DeviceIsLocked())
        driver->PutBatchIntoRemoteMode();
    // A table read in part is not written, nor anything with it: the write is refused, and says why.
    if (const TVMTHolder* table = driver->VMT_Table(); FVMT_ItemSettingsChanged && table && table->ReadInPart()) {
        RefuseOutcome(TableReadInPartReason(table->PairsReadInPart(), table->GetTableSize()));
        DropAbandonedWrite(markedBefore);
        return false;
    }
    // The linearisation table: its check and question; Cancel stops the write at once.
    bool result = true;
    if (FVMT_ItemSettingsChanged && !AddVMTToWrite(result)) {
        RefuseOutcome(tr("The write was cancelled."));
        DropAbandonedWrite(markedBefore);
        return false;
    }
    TParameterItems* items = list ? list->Parameters() : nullptr;
    const std::vector<std::pair<Integer, double>> along = ParametersWrittenAlong();
    if (items
        && (FParameters_Frm->GetParamCheckedNum() > 0 || items->GetDownloadUploadCheckedNum() > 0
            || FParameterItemChanged || !along.empty())) {
        if (!(BasicAdvancedMode() && ProfileModeOn()))
            MarkCheckedParametersForTransfer();
        const std::set<Integer> leftOut = EditsLeftOutOfWrite();
        for (Integer number : leftOut)
            if (TParameterItem* item = items->GetItemByPID(number))
                item->SetCheckedForDownloadUpload(false);
        if (leftOut.empty() || items->GetDownloadUploadCheckedNum() > 0 || !along.empty()) {
            CopyMarkedParametersToDriver();
            for (const auto& [number, value] : along) {
                driver->SetParam(number, value);
                driver->SetParamChecked(number, true);
            }
            driver->AddBatchTo_ParamsWRBatch();
            AddBatchTo_SensorInfoReadAgain(driver);
        }
    }
    // The table goes after the parameters: a unit written converts the table the device holds, so a table
    // written before it, in the unit the window shows, would be converted once more by the device.
    if (FVMTWriteQueued)
        driver->AddBatchTo_VMTWRBatch();
    if (!result) {
        RefuseOutcome(tr("The linearisation table is not filled correctly."));
        DropAbandonedWrite(markedBefore);
        return false;
    }
    // The table kept back was all there was to write.
    if (FVMTDeclined && driver->IsBatchListEmpty()) {
        RefuseOutcome(TableKeptUnsentReason());
        DropAbandonedWrite(markedBefore);
        return false;
    }
    return true;
}

QStringList THARTQelGenericPrgWForm::MarkedParameterNames() const
{
    QStringList names;
    if (TParameterHolder* list = ParameterHolder()) {
        const TParameterItems* items = list->Parameters();
        for (int i = 0; i < items->Count(); ++i)
            if (const TParameterItem* item = items->GetItem(i); item->Used() && item->CheckedForDownloadUpload())
                names << item->GetDisplayName();
    }
    return names;
}

void THARTQelGenericPrgWForm::DescribeWrite(std::vector<TOutcomeText>& Parts) const
{
    THARTGenericProfilePrgWForm::DescribeWrite(Parts);
    QStringList names = MarkedParameterNames();
    if (TParameterHolder* list = ParameterHolder()) {
        for (const auto& [number, value] : ParametersWrittenAlong())
            if (const TParameterItem* item = list->Parameters()->GetItemByPID(number);
                item && !names.contains(item->GetDisplayName()))
                names << item->GetDisplayName();
    }
    AddParametersPart(Parts, names);
    if (FVMTWriteQueued)
        Parts.push_back([] { return tr("linearisation table"); });
    else if (FVMTDeclined)
        Parts.push_back(TableKeptUnsentPart);
}

bool THARTQelGenericPrgWForm::SendWriteCmd(const std::function<bool()>& Build)
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network || !driver->DeviceIsLocked())
        return THARTGenericProfilePrgWForm::SendWriteCmd(Build);
    if (!AskDevicePasswordIfLocked()) {
        RefuseOutcome(PasswordNotGivenReason());
        return false;
    }
    driver->PrepareWriteInRemoteMode(Build);
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
    return network->OneDeviceCmdInProgress();
}

void THARTQelGenericPrgWForm::WriteDeviceIDGombClick()
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    const Integer id = Form()->DeviceID->value();
    if (id <= 0) {
        MessageDlg(tr("Invalid Device ID!"), mtWarning, TMsgDlgButtons{mbOK});
        return;
    }
    // Its remote mode needs the password of a locked device.
    if (!AskDevicePasswordIfLocked())
        return;
    if (driver && network && driver->PrepareWriteQelDevID(Cardinal(id)))
        network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
}

// ---------------------------------------------------------------------------------------------------------
// The linearisation table

bool THARTQelGenericPrgWForm::CheckVMTTableAndReport()
{
    int code = 0;
    int row = -1;
    if (FVMT_Frm->CheckVMTTable(code, row))
        return true;
    if (code == VMTCheck_NotFilled)
        return false;
    MarkPairThatDoesNotRise(code, row);
    if (code == VMTCheck_ZeroValuesOnly)
        MessageDlg(tr("The table contains values of only 0.0 items! \r\n Please check the values"), mtWarning,
                   TMsgDlgButtons{mbOK});
    else
        MessageDlg(Format(tr("The table values are not strictly monotone increasing! [%d/%d] \r\nPlease check your "
                             "values!"),
                          {row, code}),
                   mtWarning, TMsgDlgButtons{mbOK});
    FVMT_Frm->SelectVMTItem(row);
    return false;
}

bool THARTQelGenericPrgWForm::AddVMTToWrite(bool& Result)
{
    THART_QelGeneric* driver = QelDriver();
    int code = 0;
    int row = -1;
    if (FVMT_Frm->CheckVMTTable(code, row)) {
        switch (
            MessageDlg(tr("The VMT table has been modified, downloads the new values?"), mtWarning, mbYesNoCancel)) {
        case mrYes:
            // Queued behind the parameters (see PrepareWrite).
            FVMTWriteQueued = driver != nullptr;
            return true;
        case mrNo:
            // Not written now, and not lost: the edited table stays shown as an edit not sent, which the next
            // "Send" and the close ask about again.
            FVMTDeclined = true;
            return true;
        default:
            // Cancel stops the whole write here: nothing of it may go out.
            return false;
        }
    }
    if (code == VMTCheck_NotFilled) {
        // An edited table left empty is dropped from the write: the device keeps its table, which is shown again.
        DropDeclinedVMT();
        return true;
    }
    MarkPairThatDoesNotRise(code, row);
    const TModalResult answer = MessageDlg(
        tr("The Linearisation Table (VMT) has been modified, but the filling is not correct!\r\nPlease fix it and try "
           "again!\r\nOr is ignored and continue the process without downloading the table?\r\nIf yes, then "
           "click the \"Ignore\" button. (The table values will be lost!)"),
        mtWarning, TMsgDlgButtons{mbOK, mbIgnore});
    if (answer == mrIgnore) {
        DropDeclinedVMT();
    } else {
        Result = false;
    }
    return true;
}

void THARTQelGenericPrgWForm::MarkPairThatDoesNotRise(int Code, int Row)
{
    // The pair the check stopped at says why in its own row: the message goes, the row stays to be corrected.
    const THART_QelGeneric* driver = QelDriver();
    TVMTHolder* table = driver ? driver->VMT_Table() : nullptr;
    TVMTItem* item = table && Row >= 1 ? table->GetItem(Row - 1) : nullptr;
    if (!item)
        return;
    switch (Code) {
    case VMTCheck_InputsNotRising: item->SetStatus(tr("The source does not rise over the pair before")); break;
    case VMTCheck_OutputsNotRising: item->SetStatus(tr("The output does not rise over the pair before")); break;
    case VMTCheck_ZeroValuesOnly: item->SetStatus(tr("The source and the output are 0")); break;
    default: break;
    }
}

void THARTQelGenericPrgWForm::DropDeclinedVMT()
{
    if (THART_QelGeneric* driver = QelDriver())
        driver->DropUnsentTable();
    FVMT_ItemSettingsChanged = false;
    RefreshSettingsChangedState();
}

bool THARTQelGenericPrgWForm::ConfirmVMTGet()
{
    if (!FVMT_ItemSettingsChanged)
        return true;
    return MessageDlg(tr("The linearisation table has changes that were not sent to the device!\r\nGet the "
                         "device's table and drop the changes?"),
                      mtConfirmation, mbYesNo, 0, mbNo)
           == mrYes;
}

QString THARTQelGenericPrgWForm::TableOutcomeText(TTableOutcome Outcome) const
{
    switch (Outcome) {
    case toRead: return tr("The linearisation table was read from the device.");
    case toNotRead: return tr("The linearisation table was not read from the device.");
    case toWritten: return tr("The linearisation table was written into the device.");
    case toNotWritten: break;
    }
    return tr("The linearisation table was not written into the device.");
}

void THARTQelGenericPrgWForm::VMTFrameGet()
{
    RunWithOutcome([this] { return TableOutcomeText(toRead); }, [this] { return TableOutcomeText(toNotRead); },
                   [this] {
                       THART_QelGeneric* driver = QelDriver();
                       TBaseHARTNetwork* network = Network();
                       if (!driver || !network)
                           return false;
                       if (!PasswordGivenIfLocked())
                           return false;
                       driver->PrepareVMTReadBatch();
                       network->StartSingleBatchCommandList(DevIndex(), sys_stat_GETVMT);
                       return true;
                   });
}

void THARTQelGenericPrgWForm::VMTFrameSend()
{
    RunWithOutcome([this] { return TableOutcomeText(toWritten); }, [this] { return TableOutcomeText(toNotWritten); },
                   [this] {
                       THART_QelGeneric* driver = QelDriver();
                       TBaseHARTNetwork* network = Network();
                       if (!driver || !network)
                           return false;
                       if (const TVMTHolder* table = driver->VMT_Table(); table && table->ReadInPart()) {
                           RefuseOutcome(TableReadInPartReason(table->PairsReadInPart(), table->GetTableSize()));
                           return false;
                       }
                       if (!CheckVMTTableAndReport()) {
                           RefuseOutcome(tr("The linearisation table is not filled correctly."));
                           return false;
                       }
                       if (!PasswordGivenIfLocked())
                           return false;
                       driver->PrepareVMTWriteBatch();
                       network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendVMT);
                       return true;
                   });
}

void THARTQelGenericPrgWForm::SetVMTUnit(bool aInput, const QString& aUnitText, Byte aHARTUnitCode)
{
    THART_QelGeneric* driver = QelDriver();
    TVMTHolder* table = driver ? driver->VMT_Table() : nullptr;
    if (!table)
        return;
    if (aInput)
        table->SetInputDimUnit(aUnitText, aHARTUnitCode);
    else
        table->SetOutputDimUnit(aUnitText, aHARTUnitCode);
}

void THARTQelGenericPrgWForm::SetVMTInputUnit(const QString& aUnitText, Byte aHARTUnitCode)
{
    SetVMTUnit(true, aUnitText, aHARTUnitCode);
}

void THARTQelGenericPrgWForm::SetVMTOutputUnit(const QString& aUnitText, Byte aHARTUnitCode)
{
    SetVMTUnit(false, aUnitText, aHARTUnitCode);
}

// ---------------------------------------------------------------------------------------------------------
// The Special page

void THARTQelGenericPrgWForm::SpecialTabSheetShow()
{
    THART_QelGeneric* driver = QelDriver();
    uiQel->SpecialSecurityClearPasswordGomb->setEnabled(driver && driver->DeviceIsLocked());
}

void THARTQelGenericPrgWForm::DeviceRestartGombClick()
{
    THART_QelGeneric* driver = QelDriver();
    if (!driver)
        return;
    RunWithOutcome([] { return tr("The device took the restart command and restarts."); },
                   [] { return tr("The device was not restarted."); },
                   [this, driver] { return SendOneCmdIfBuilt(driver->PerformMasterReset()); });
}

bool THARTQelGenericPrgWForm::WriteNewPassword(Word aNewPassword)
{
    THART_QelGeneric* driver = QelDriver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return false;
    driver->SetNewPassword(aNewPassword);
    network->ClearDetectAndBacthcmdIndex();
    driver->PreparePasswordWriteBatch();
    // A password write is no settings write: its end leaves the window's unsent changes as they are.
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_DevicePrograming);
    return true;
}

void THARTQelGenericPrgWForm::ChangePasswordGombClick()
{
    // The current password of a locked device comes first; a cancel there is told as the act not done.
    if (!AskDevicePasswordIfLocked()) {
        TellPasswordNotGiven([] { return tr("The device password was not changed."); });
        return;
    }
    TSetDeviceSecurityPSW* dialog = Create<TSetDeviceSecurityPSW>(this, true);
    const bool ok = dialog->ShowModal() == mrOk;
    const Word password = dialog->Password();
    Free(dialog);
    if (ok)
        RunWithOutcome([] { return tr("The device password was changed."); },
                       [] { return tr("The device password was not changed."); },
                       [this, password] { return WriteNewPassword(password); });
}

void THARTQelGenericPrgWForm::ClearPasswordGombClick()
{
    THART_QelGeneric* driver = QelDriver();
    if (!driver)
        return;
    const std::optional<quint16> password = AskDevicePasswordNumber(this);
    const bool ok = password.has_value();
    if (ok)
        driver->SetPassword(*password);
    if (!ok)
        TellPasswordNotGiven([] { return tr("The device password was not cleared."); });
    else
        RunWithOutcome([] { return tr("The device password was cleared: the device is not locked."); },
                       [] { return tr("The device password was not cleared."); },
                       [this] { return WriteNewPassword(0); });
}

// ---------------------------------------------------------------------------------------------------------
// Settings files

void THARTQelGenericPrgWForm::SaveSettingsToFile()
{
    QString name;
    FParameters_Frm->ShowSaveDialogAndGetSaveFileName(name);
    if (name.isEmpty() || !ParameterHolder())
        return;
    // The file takes the settings; what the next "Send" writes stays as it was: only the edits not yet sent.
    if (Action_SaveAllParameters()->isChecked()) {
        std::vector<const TParameterItem*> shown;
        for (int i = 0; i < FParameters_Frm->RowCount(); ++i)
            if (const auto* item = static_cast<const TParameterItem*>(
                    FParameters_Frm->Row(i)->data(0, TParameters_Frame::rrItem).value<void*>()))
                shown.push_back(item);
        FParameters_Frm->SaveParamToFileExecute(name, [&shown](const TParameterItem* Item) {
            return std::find(shown.begin(), shown.end(), Item) != shown.end();
        });
    } else {
        FParameters_Frm->SaveParamToFileExecute(name, [](const TParameterItem* Item) {
            return Item->Used() && !Item->ReadOnlyParameter()
                   && (Item->ParamGroup() == pt_Normal || Item->ParamGroup() == pt_Info);
        });
    }
}

void THARTQelGenericPrgWForm::LoadSettingsFromFile()
{
    SetLastDevSettingsLoadFromFileIsOk(false);
    TBaseHARTNetwork* network = Network();
    auto* device = network ? dynamic_cast<TDev_HartGeneric*>(network->GetDevice_(DevIndex())) : nullptr;
    if (!device || !ParameterHolder())
        return;
    // The editor takes the device's list over: what the file leaves to be sent is settled against the list as
    // the window holds it now.
    bool fields = false;
    if (!ConfirmLoadOverFieldEdits(fields))
        return;
    TSettingsFileLoadEdits edits(ParameterHolder());
    const QPointer<THARTQelGenericPrgWForm> alive(this);
    BeginLoadFileUpdate();
    Integer result = 0;
    QString fileName;
    QStringList readOnly;
    {
        TOwnedPtr<TDeviceParameterEditorForm> editor = CreateOwned<TDeviceParameterEditorForm>(nullptr, device);
        editor->SetExitOnApply(true);
        result = editor->LoadFromFile(false, QString());
        fileName = editor->LastLoadedFileName();
        for (Integer number : editor->ParameterSaveAndLoader()->SkippedReadOnly())
            readOnly << Format(QStringLiteral("P%0.2d"), {number});
    }
    if (!alive)
        return;
    std::vector<TValueLeftOut> leftOut;
    QStringList replaced;
    if (result == 1) {
        if (fields)
            DropFieldEditsForFile();
        FileValuesTaken(edits);
        std::vector<Integer> fileEdits = edits.Settle(ValuesReadFromDevice());
        // What the window holds greyed or read-only in the state the file's values put it in takes back the
        // window's value.
        leftOut = edits.LeaveOut(QelDriver(), fileEdits);
        for (Integer number : fileEdits)
            SharedParameterEdited(number);
        replaced = edits.ReplacedEdits();
        FileUnitsSettled();
        ParametersLoadedFromFile();
        SetLastDevSettingsLoadFromFileIsOk(true);
    } else {
        edits.RestoreTransferMarks();
    }
    EndLoadFileUpdate();
    FileLoadEnded(result == 1);
    if (!alive)
        return;
    ShowFileLoadOutcome(
        fileName, result == 1, [leftOut, replaced] { return TSettingsFileLoadEdits::Notes(leftOut, replaced); },
        readOnly);
}

void THARTQelGenericPrgWForm::PollingAddressTyped(int aAddress)
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    // Only the user's edit: the pages showing what the device holds mark nothing.
    if (!driver || !list || !FieldChanged(pwf_PollingAddress))
        return;
    // Both identity pages show the address typed.
    if (FDevIDAndInfo_Frm->DevAddress() != aAddress)
        UpdateAddressingFields();
    const Integer number = driver->SharedParameters().Address;
    TParameterItem* item = number >= 0 ? list->Parameters()->GetItemByPID(number) : nullptr;
    // The address parameter without an edit of its own stays the device's: the field's command writes the address.
    if (!item || !HasUnsentEdit(item) || Integer(item->Value()) == aAddress)
        return;
    ChangeParameterValueATDigit(Byte(number), 0, Single(aAddress));
    item->BeginUpdate();
    item->EndUpdate();
    // Typed back to the address the device holds: no edit of the address is left.
    if (!HasUnsentEdit(item) && ValuesReadFromDevice()) {
        ClearFieldChanged(pwf_PollingAddress);
        UpdateAddressingFields();
        RefreshSettingsChangedState();
    }
}

void THARTQelGenericPrgWForm::AddressParameterShown()
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list)
        return;
    const Integer number = driver->SharedParameters().Address;
    const TParameterItem* item = number >= 0 ? list->Parameters()->GetItemByPID(number) : nullptr;
    if (!item)
        return;
    FollowAddressParameter(Integer(item->Value()), HasUnsentEdit(item));
}

void THARTQelGenericPrgWForm::AddressParameterSent(const std::set<int>& Written)
{
    THART_QelGeneric* driver = QelDriver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list || !FieldChanged(pwf_PollingAddress) || !Written.count(driver->SharedParameters().Address))
        return;
    const TParameterItem* item = list->Parameters()->GetItemByPID(driver->SharedParameters().Address);
    // The field's address went out as the parameter: the device holds it, nothing of it is left to send.
    if (!item || HasUnsentEdit(item) || Integer(item->Value()) != Form()->PollingAddress->value())
        return;
    ClearFieldChanged(pwf_PollingAddress);
    UpdateAddressingFields();
    RefreshSettingsChangedState();
}

void THARTQelGenericPrgWForm::ParametersLoadedFromFile()
{
    AddressParameterShown();
    // Both views show the loaded values, whichever is on show now.
    UpdateBasicModeFields();
    if (!(BasicAdvancedMode() && ProfileModeOn()))
        UpdateAdvancedModeFields();
    // The window's change follows what is left unsent: the file's values that differ from the device's wait to
    // be sent; a file that took an edit back to the device's value leaves it nothing of the parameters to send.
    if (!UnsentParameterEdits().empty()) {
        FParameterItemChanged = true;
        MarkSettingsChanged();
    } else {
        RefreshParameterItemChanged();
    }
}
