#include "progwindows/HARTQelTM450PrgWindowForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/DeviceServicePasswordUnlockForms.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/StringHolder.h"
#include "progwindows/TimerProgressForms.h"
#include "service/ui/VMT_frameU.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "service/VMTContainer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace FrameLayout;

std::function<void(QWidget* ProgWindow, TDev_HartGeneric* Device)> TM450OscilloscopeWindowOpener;

namespace {

constexpr Integer ModeVolume = 3;
constexpr Integer ModeUllageVolume = 4;
constexpr Word TableChangedParameter = 99;

QWidget* PageWith(QWidget* Content, const QString& Name)
{
    auto* page = new QWidget;
    page->setObjectName(Name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Content);
    return page;
}

TMultiStringHolder MeasureModeTable()
{
    const QStringList modes = {QObject::tr("Off"), QObject::tr("Level"), QObject::tr("Distance"), QObject::tr("Volume"),
                               QObject::tr("Ullage Volume")};
    const QStringList metric = {"m3", "litre", "m3/h", "kg", "tons"};
    const QStringList imperial = {"ft3", "US gallon", "bbl", "ft3/h", "US tons"};
    const QStringList optional = {"m3", "litre", "m3/h", "kg", "tons", "ft3", "US gallon", "bbl", "ft3/h", "US tons"};
    TMultiStringHolder table;
    table.Add(QStringLiteral("Modes"), modes);
    for (const QStringList* units : {&metric, &imperial, &optional})
        for (int mode = 0; mode < 5; ++mode)
            table.Add(QStringLiteral("Units"), mode >= ModeVolume ? *units : QStringList());
    table.Add(QStringLiteral("End"), QStringList());
    return table;
}

TMultiStringHolder CalcSystemTable()
{
    TMultiStringHolder table;
    table.Add(QStringLiteral("Systems"),
              {QObject::tr("Metric (EU)"), QObject::tr("Imperial (US)"), QObject::tr("Optional Unit")});
    table.Add(QStringLiteral("Metric"), {"m", "cm", "mm"});
    table.Add(QStringLiteral("Imperial"), {"inch", "ft"});
    table.Add(QStringLiteral("Optional"), {});
    return table;
}

} // namespace

THARTQelTM450PrgWForm::THARTQelTM450PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent)
    : THARTGenericProfilePrgWForm(AOwner, aParameterHolder, Parent),
      FMeasureModAndME(std::make_unique<TMultiStringHolder>(MeasureModeTable())),
      FMERAndME(std::make_unique<TMultiStringHolder>(CalcSystemTable()))
{
    setWindowTitle(tr("TM450 - Device settings"));
    FOperatingMode = Create<TStringHolder>(this);
    FOperatingMode->SetStrings({tr("1 liquid, 1 level"), tr("2 liquid, 1 level")});
    FApplicationFrm = Create<TApplication_Frame_TM450>(this);
    FApplicationFrm->SetCalcSystemAndEngUnitsTable(FMERAndME.get());
    FApplicationFrm->SetOperatingModeTable(FOperatingMode);
    BasicModePageControl()->addTab(PageWith(FApplicationFrm, QStringLiteral("ApplicationTabSheet")), tr("Application"));
    FMeasureConfigFrm = Create<TMeasureConfigFrame_TM450>(this);
    FOutputsFrm = Create<TOutputsFrame_TM450>(this);
    FMeasureOptimalizeFrm = Create<TMeasureOptimalizeFrame_TM450>(this);
    BasicModePageControl()->addTab(PageWith(FMeasureConfigFrm, QStringLiteral("MeasureConfigTabSheet")),
                                   tr("Measurement configuration"));
    BasicModePageControl()->addTab(PageWith(FOutputsFrm, QStringLiteral("OutputsTabSheet")), tr("Outputs"));
    BasicModePageControl()->addTab(PageWith(FMeasureOptimalizeFrm, QStringLiteral("MeasureOptimalizeTabSheet")),
                                   tr("Measurement optimalization"));
    FVMTFrm = Create<TVMTOnOffWithRightPanel>(this);
    BasicModePageControl()->addTab(PageWith(FVMTFrm, QStringLiteral("VMTTabSheet")), tr("Linearization curve"));
    BasicModePageControl()->setTabToolTip(BasicModePageControl()->count() - 1, tr("VMT"));
    FVMTFrm->OnVMTItemChange = [this](TObject*) { VMTTableEdited(); };
    FVMTFrm->OnVMTGetButton = [this](TObject*) { VMTGetButtonClick(); };
    FVMTFrm->OnVMTSendButton = [this](TObject*) { VMTSendButtonClick(); };
    FOutputsFrm->SetMeresModNum(5);
    FOutputsFrm->SetMeresiModAndMeasureUnitItemsTable(FMeasureModAndME.get());

    // The Special page.
    auto* special = new QWidget;
    special->setObjectName(QStringLiteral("SpecialTabSheet"));
    auto* layout = new QVBoxLayout(special);
    QGroupBox* protect =
        Group(layout, QStringLiteral("UserPasswordGroupBox"), tr("User security password - device write protect"));
    FWriteProtectStatus = Label(protect, QStringLiteral("-"), QStringLiteral("WriteProtectStatusText"));
    FClearPasswordGomb = new QPushButton(tr("Clear write protect"), protect);
    FSetPasswordGomb = new QPushButton(tr("Set write protect"), protect);
    FClearPasswordGomb->setEnabled(false);
    FSetPasswordGomb->setEnabled(false);
    Row(GridOf(protect), 0, Label(protect, tr("Status:")), FWriteProtectStatus);
    GridOf(protect)->addWidget(FClearPasswordGomb, 1, 0);
    GridOf(protect)->addWidget(FSetPasswordGomb, 1, 1);
    QGroupBox* probe = Group(layout, QStringLiteral("ProbeLengthGroupBox"), tr("Search Auto probe length"));
    FProbeLengthSpin = Spin(this, probe, QStringLiteral("ProbeLengthAutoCalc_SpinEdit"), 3);
    FProbeLengthSpin->SetMaxValue(24000);
    FProbeLengthSpin->SetCheckMaxValue(true);
    FProbeLengthSpin->setEnabled(false);
    FProbeLengthSearchGomb = new QPushButton(tr("Search..."), probe);
    FProbeLengthSearchGomb->setToolTip(tr("Automatically measures the length of the probe"));
    FProbeLengthSaveGomb = new QPushButton(tr("Save"), probe);
    FProbeLengthSaveGomb->setEnabled(false);
    Row(GridOf(probe), 0, Label(probe, tr("Probe length:")), FProbeLengthSpin, UnitLabel(probe, QStringLiteral("PL")));
    GridOf(probe)->addWidget(FProbeLengthSearchGomb, 1, 0);
    GridOf(probe)->addWidget(FProbeLengthSaveGomb, 1, 1);
    QGroupBox* reset = Group(layout, QStringLiteral("DefaultSettingsGroupBox"), tr("Default settings"));
    FResetUser = new QCheckBox(tr("Reset All User Parameters"), reset);
    FResetFactory = new QCheckBox(tr("Reset All Factory Parameters"), reset);
    FResetFactory->hide();
    FResetFactory->setEnabled(false);
    FResetGomb = new QPushButton(tr("Reset Selected Device Parameters"), reset);
    FAutoRefresh = new QCheckBox(tr("Auto refresh On"), reset);
    FAutoRefresh->setChecked(true);
    FAutoRefresh->setToolTip(
        tr("Download the current settings (parameter values) from the device when parameters reset successful."));
    GridOf(reset)->addWidget(FResetUser, 0, 0);
    GridOf(reset)->addWidget(FResetFactory, 1, 0);
    GridOf(reset)->addWidget(FResetGomb, 2, 0);
    GridOf(reset)->addWidget(FAutoRefresh, 3, 0);
    QGroupBox* osc = Group(layout, QStringLiteral("OscilloscopeGroupBox"), tr("Oscilloscope"));
    FOscilloscopeGomb = new QPushButton(tr("Oscilloscope"), osc);
    FOscilloscopeGomb->setObjectName(QStringLiteral("ShowOscilloscopeWindowGomb"));
    GridOf(osc)->addWidget(FOscilloscopeGomb, 0, 0);
    FServiceGroup = Group(layout, QStringLiteral("ServiceSettingsGroupBox"), tr("Service Settings"));
    FServiceGomb = new QPushButton(tr("Modify Service Settings"), FServiceGroup);
    FServiceGomb->setEnabled(false);
    GridOf(FServiceGroup)->addWidget(FServiceGomb, 0, 0);
    FServiceGroup->hide();
    layout->addStretch(1);
    PageControl()->addTab(special, tr("Special"));

    const auto bind = [this](TConfigFrame* Frame) {
        Frame->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) { ChangeParam(P, D, V); };
    };
    bind(FApplicationFrm);
    bind(FMeasureConfigFrm);
    bind(FOutputsFrm);
    FApplicationFrm->OnChangeEngineeringUnit = [this](TObject*, Integer, const QString& Unit) { SpreadUnitText(Unit); };
    FApplicationFrm->OnMukodesiModGomb = [this](TObject*) { OperatingModeModifyGombClick(); };
    FApplicationFrm->OnChangeCalcSystemMode = [this](TObject*, bool Metric) {
        SetSystemCalculationMode(Metric);
        FOutputsFrm->SetCalcSystemType(FApplicationFrm->CalculationSystem_ItemIndex());
    };
    bind(FMeasureOptimalizeFrm);
    FMeasureConfigFrm->OnTankHeightChanged = [this](TObject*, Single) { Refresh20mAMax(); };
    FMeasureOptimalizeFrm->OnThresholdSaveGomb = [this](TObject*, TThreholdGombType& State) {
        ThresholdSaveGomb(State);
    };
    FMeasureOptimalizeFrm->OnInputDistanceSearchGomb = [this](TObject*) { InputDistanceSearchGombClick(); };
    PageControl()->setTabText(0, tr("Device (TM450 - FlexoRANG)"));
    connect(FSetPasswordGomb, &QPushButton::clicked, this, [this] { SetUserPasswordGombClick(); });
    connect(FClearPasswordGomb, &QPushButton::clicked, this, [this] { ClearUserPasswordGombClick(); });
    connect(FProbeLengthSearchGomb, &QPushButton::clicked, this, [this] { SearchProbeLengthAutoGombClick(); });
    connect(FProbeLengthSaveGomb, &QPushButton::clicked, this, [this] { AutoProbeLengthSaveGombClick(); });
    connect(FResetGomb, &QPushButton::clicked, this, [this] { ResetSelectedParametersGombClick(); });
    connect(FServiceGomb, &QPushButton::clicked, this, [this] { ModifyServiceSettingsGombClick(); });
    connect(FOscilloscopeGomb, &QPushButton::clicked, this, [this] { ShowOscilloscopeWindowGombClick(); });
}

THARTQelTM450PrgWForm::~THARTQelTM450PrgWForm() = default;

void THARTQelTM450PrgWForm::AfterConstruction()
{
    THARTGenericProfilePrgWForm::AfterConstruction();
    SetEnabledUserSecurityLevelChange(true);
    SetSuperUserSecurityLevelPossible(false);
    SetCalUserSecurityLevelPossible(false);
    SetServiceUserSecurityLevelPossible(true);
    SetDownloadSettingATFormShow({t_dwnl_status, t_dwnl_pr_settings, t_dwnl_exit_when_not_succesfull});
    SetRootElemTabSheetOn(true);
    SetProfileModeOn(true);
    SetBasicAdvancedMode(true);
    SelectNodeIndex(0);
    SetDownloadDeviceSettingsButtonOn(true);
    SetDownloadDeviceSettingsButtonEnabled(true);
    // The TM450 window does not offer the linearisation switch.
    FVMTFrm->Linearizalas_ComboBox()->setEnabled(false);
    if (THART_QelTM450* driver = TM450Driver()) {
        FVMTFrm->SetVMT_Holders(driver->VMT_Table());
        FVMTFrm->SetVMT_DeviceInfo(driver->DeviceIdentData());
    }
    if (TParameterItems* items = Items())
        items->AllValuesChangedOKAndClearCheckedState();
    ClearSettingsChanged();
}

THART_QelTM450* THARTQelTM450PrgWForm::TM450Driver() const
{
    return dynamic_cast<THART_QelTM450*>(Driver());
}

TParameterItems* THARTQelTM450PrgWForm::Items() const
{
    return ParameterHolder() ? ParameterHolder()->Parameters() : nullptr;
}

Single THARTQelTM450PrgWForm::P(int Number) const
{
    Single value = 0;
    if (TParameterItems* items = Items())
        items->GetPValue(Word(Number), value);
    return value;
}

// ---------------------------------------------------------------------------------------------------------
// Reading at show, the changed state

void THARTQelTM450PrgWForm::ReadDeviceSettingsAtShow()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    driver->ClearBatchList();
    if (DownloadSettingATFormShow().Contains(t_dwnl_pr_settings)) {
        driver->PrepareStartInfoBatch();
        SetFirstSettingsDownloadATFormShow(true);
        network->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadSettings);
    } else if (DownloadSettingATFormShow().Contains(t_dwnl_status)) {
        driver->PrepareGetDeviceStatusBatch();
        network->StartSingleBatchCommandList(DevIndex(), sys_stat_GetDevSTATUS);
    }
}

void THARTQelTM450PrgWForm::UserSecurityLevelChanged(Byte aNewLevel)
{
    THARTGenericProfilePrgWForm::UserSecurityLevelChanged(aNewLevel);
    FResetFactory->setVisible(aNewLevel >= 18);
    FResetFactory->setEnabled(aNewLevel > 126);
    FResetFactory->setChecked(false);
    FServiceGroup->setVisible(aNewLevel >= 18);
    FServiceGomb->setEnabled(aNewLevel > 126);
    FResetUser->setEnabled(true);
    FResetGomb->setEnabled(true);
    FAutoRefresh->setEnabled(true);
}

bool THARTQelTM450PrgWForm::IsSettingsChanged()
{
    TParameterItems* items = Items();
    return THARTGenericProfilePrgWForm::IsSettingsChanged() || (items && items->GetParamCheckedNum() > 0);
}

void THARTQelTM450PrgWForm::MarkSettingsChanged()
{
    // Reading the settings at show marks nothing.
    if (FirstSettingsDownloadATFormShow() || FChangedEventTemporarilyDisabled)
        return;
    THARTGenericProfilePrgWForm::MarkSettingsChanged();
}

// ---------------------------------------------------------------------------------------------------------
// The frames

void THARTQelTM450PrgWForm::ChangeParam(Byte Number, Word Digit, Single Value)
{
    TParameterItems* items = Items();
    if (!items || !items->SetPValueATDigit(Number, Digit, Value))
        return;
    items->SetPCheckedState(Number, true);
    if (Number == 0 && FApplicationFrm->EngineeringUnits_ItemIndex() >= 0) {
        // A new calculation system takes its first length unit with it.
        items->SetPValueATDigit(1, 0, Single(FApplicationFrm->EngineeringUnits_ItemIndex()));
        items->SetPCheckedState(1, true);
    }
    if (Number == 11) {
        // The displayed volume unit goes with the generator mode.
        if (FOutputsFrm->VolumeUnit_ItemIndex() >= 0) {
            items->SetPValueATDigit(2, 0, Single(FOutputsFrm->VolumeUnit_ItemIndex()));
            items->SetPCheckedState(2, true);
        }
        Refresh20mAMax();
    }
    MarkSettingsChanged();
}

Single THARTQelTM450PrgWForm::MaxValueFor20mA() const
{
    Single max = FMeasureConfigFrm->TankHeight();
    const Integer mode = FOutputsFrm->CurrentGeneratorMode_ItemIndex();
    THART_QelTM450* driver = TM450Driver();
    if ((mode == ModeVolume || mode == ModeUllageVolume) && driver && driver->VMT_Table()
        && driver->VMT_Table()->TableSize() > 0) {
        TVMTHolder* table = driver->VMT_Table();
        const Single last = table->Items(table->TableSize() - 1)->OutputValue();
        if (max < last)
            max = last;
    }
    return max;
}

void THARTQelTM450PrgWForm::SpreadUnitText(const QString& Unit)
{
    SetUnitLabelsText(Unit);
    FMeasureConfigFrm->SetMertekegyseg(Unit);
    FMeasureOptimalizeFrm->SetMertekegyseg(Unit);
    FOutputsFrm->SetMertekegyseg(Unit);
}

void THARTQelTM450PrgWForm::Refresh20mAMax()
{
    FOutputsFrm->SetOutputMAxValueFor20mA(MaxValueFor20mA());
}

void THARTQelTM450PrgWForm::UpdateBasicModeFields()
{
    SetDownloadDeviceSettingsButtonEnabled(true);
    FApplicationFrm->SetOperatingMode_ItemIndex(Integer(P(43)));
    FApplicationFrm->SetCalculationSystem_ItemIndex(Integer(P(0)));
    FOutputsFrm->SetCalcSystemType(Integer(P(0)));
    FApplicationFrm->SetEngineeringUnits_ItemIndex(Integer(P(1)));
    FMeasureConfigFrm->SetTankHeight(P(5));
    FMeasureConfigFrm->SetProbeLength(P(7));
    FMeasureConfigFrm->SetDeadZone(P(6));
    FMeasureConfigFrm->SetNearBlocking(P(8));
    FOutputsFrm->SetCurrentGeneratorMode_ItemIndex(Integer(std::trunc(P(11))));
    FOutputsFrm->SetVolumeUnit_ItemIndex(Integer(P(2)));
    FOutputsFrm->SetErrorIndication_ItemIndex(Integer(P(12)));
    FOutputsFrm->SetErrorDelay_ItemIndex(Integer(P(13)));
    Refresh20mAMax();
    FOutputsFrm->SetOutputValueFor20mA(P(17));
    FOutputsFrm->SetOutputValueFor4mA(P(16));
    FMeasureOptimalizeFrm->SetDampingTime(Integer(P(18)));
    FMeasureOptimalizeFrm->SetPulseAmpl(P(23));
    FMeasureOptimalizeFrm->SetPulseGain(Integer(std::lround(P(22))));
    FMeasureOptimalizeFrm->SetThresholdAmpl(P(9));
    FMeasureOptimalizeFrm->SetThresholdDistance(P(10));
    const Integer mode = Integer(std::trunc(P(11)));
    FVMTFrm->SetLinearizalas_ItemIndex(mode == ModeVolume || mode == ModeUllageVolume ? 1 : 0);
    if (THART_QelTM450* driver = TM450Driver())
        SpreadUnitText(driver->GetLengthUnit());
}

void THARTQelTM450PrgWForm::UpdateAdvancedModeFields()
{
    SetDownloadDeviceSettingsButtonEnabled(true);
}

void THARTQelTM450PrgWForm::UpdateDeviceAllFields()
{
    THARTGenericProfilePrgWForm::UpdateDeviceAllFields();
    UpdateWriteProtectionFields();
}

void THARTQelTM450PrgWForm::UpdateWriteProtectionFields()
{
    THART_QelTM450* driver = TM450Driver();
    const bool protectedOn = driver && driver->DeviceIsWriteProtected();
    FWriteProtectStatus->setText(protectedOn ? tr("Active") : tr("Not Active"));
    FClearPasswordGomb->setEnabled(protectedOn);
    FSetPasswordGomb->setEnabled(!protectedOn);
}

// ---------------------------------------------------------------------------------------------------------
// Answers routed by the device object

void THARTQelTM450PrgWForm::UpdateOutputinfoCMD015()
{
    FMeasureOptimalizeFrm->SetDampingTime(Integer(P(18)));
    FOutputsFrm->SetOutputValueFor4mA(P(16));
    FOutputsFrm->SetOutputValueFor20mA(P(17));
    UpdateWriteProtectionFields();
    UpdateDeviceStatusPanelFromHART_ErrANDStat();
}

void THARTQelTM450PrgWForm::UpdateTransVarInfoCMD054()
{
    FApplicationFrm->SetCalculationSystem_ItemIndex(Integer(P(0)));
    FOutputsFrm->SetCalcSystemType(Integer(P(0)));
    FApplicationFrm->SetEngineeringUnits_ItemIndex(Integer(P(1)));
    if (THART_QelTM450* driver = TM450Driver())
        SpreadUnitText(driver->GetLengthUnit());
    FOutputsFrm->SetVolumeUnitIndex(Integer(P(2)));
}

void THARTQelTM450PrgWForm::UpdateCustomerParamters()
{
    FOutputsFrm->SetCurrentGeneratorMode_ItemIndex(Integer(std::trunc(P(11))));
    FOutputsFrm->SetVolumeUnitIndex(Integer(P(2)));
    FOutputsFrm->SetErrorIndication_ItemIndex(Integer(P(12)));
    FOutputsFrm->SetErrorDelay_ItemIndex(Integer(P(13)));
}

void THARTQelTM450PrgWForm::UpdateCustomerParamtersPairs(Byte Pair)
{
    switch (Pair) {
    case 0:
        FMeasureConfigFrm->SetTankHeight(P(5));
        FMeasureConfigFrm->SetProbeLength(P(7));
        break;
    case 2:
        FMeasureConfigFrm->SetDeadZone(P(6));
        FMeasureConfigFrm->SetNearBlocking(P(8));
        break;
    case 3:
        FMeasureOptimalizeFrm->SetThresholdAmpl(P(9));
        FMeasureOptimalizeFrm->SetThresholdDistance(P(10));
        break;
    default: break;
    }
}

void THARTQelTM450PrgWForm::UpdateDynamicMagnitudesGainsFields()
{
    FMeasureOptimalizeFrm->SetPulseAmpl(P(23));
    FMeasureOptimalizeFrm->SetPulseGain(Integer(std::lround(P(22))));
}

// ---------------------------------------------------------------------------------------------------------
// Writing

bool THARTQelTM450PrgWForm::ConfirmWriteAccess()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || !driver->DeviceIsWriteProtected())
        return true;
    if (MessageDlg(tr("The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the unit now?"),
                   mtWarning, mbYesNo)
        != mrYes)
        return false;
    TOwnedPtr<TOpenDevicePasswordForm> password = CreateOwned<TOpenDevicePasswordForm>(this, false);
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    const TModalResult answer = password->ShowModal();
    if (!alive || answer != mrOk)
        return false;
    driver->SetPassword(password->PasswordStr());
    driver->PrepareSetResetPasswordBatch();
    if (TBaseHARTNetwork* network = Network())
        network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
    // The write itself waits for the user's next "Send".
    return false;
}

bool THARTQelTM450PrgWForm::PrepareWrite()
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!driver || !items)
        return false;
    driver->ClearBatchList();
    if (!THARTGenericProfilePrgWForm::PrepareWrite())
        return false;
    if (!ConfirmWriteAccess())
        return false;
    bool tableWrite = false;
    const Integer mode = Integer(std::trunc(P(11)));
    const TParameterItem* tableChanged = items->GetItemByPID(TableChangedParameter);
    if ((mode == ModeVolume || mode == ModeUllageVolume) && P(20) > 0 && tableChanged && tableChanged->ValueChanged()) {
        TVMTHolder* table = driver->VMT_Table();
        if (!table || table->TableSize() == 0) {
            MessageDlg(tr("The linearization is on, but the level<=>volume conversion table is not filled! \r\n Check "
                          "the table values, and your settings!"),
                       mtWarning, {mbOK});
            return false;
        }
        const Single last = table->Items(table->TableSize() - 1)->OutputValue();
        if (P(17) > last || P(17) < P(16)) {
            MessageDlg(tr("Assignment of 20 mA Value is too high! Please correct it!\r\nPossible maximum value: tank "
                          "height or last point of the volume table"),
                       mtWarning, {mbOK});
            return false;
        }
        tableWrite = true;
    }
    items->ClearAll_DownloadUploadCheckedState();
    int marked = 0;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (item->Used() && item->Checked() && !item->ReadOnlyParameter()) {
            item->SetCheckedForDownloadUpload(true);
            ++marked;
        }
    }
    if (FVMT_Torolni_FileLoad) {
        const TModalResult answer = MessageDlg(tr("The table has been modified, is empty!\r\nDeletes the device table, "
                                                  "or ignore them (table is not deleted)?"),
                                               mtWarning, {mbYes, mbNo, mbCancel});
        if (answer == mrCancel)
            return false;
        if (answer == mrYes)
            driver->AddBatchTo_VMTClearBatch();
    }
    if (marked > 0) {
        QString wrong;
        if (driver->CheckParameterValuesIsWrong(wrong)) {
            MessageDlg(wrong, mtWarning, {mbOK});
            return false;
        }
        driver->AddBatchTo_ParamWriteBatch(tableWrite);
    } else if (tableWrite) {
        driver->AddBatchTo_VMTWriteBatch();
    }
    if (driver->IsBatchListEmpty())
        return false;
    FVMT_Torolni_FileLoad = false;
    return true;
}

void THARTQelTM450PrgWForm::ReadAllSettings()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    driver->PrepareAllSettingRDBatch();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadSettings);
}

void THARTQelTM450PrgWForm::RunOneCommand(std::function<bool()> Command, TSystemStatus Status)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    driver->ClearBatchList();
    driver->AddBatchListItem(std::move(Command));
    network->StartSingleBatchCommandList(DevIndex(), Status);
}

// ---------------------------------------------------------------------------------------------------------
// The Special page

void THARTQelTM450PrgWForm::ThresholdSaveGomb(TThreholdGombType& State)
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    if (driver->DeviceIsWriteProtected()) {
        State = th_b_status_not_enabled_modify;
        ConfirmWriteAccess();
        return;
    }
    if (State != th_b_status_save)
        return;
    if (TParameterItems* items = Items())
        items->SetPValue(9, FMeasureOptimalizeFrm->ThresholdAmpl());
    RunOneCommand([driver] { return driver->WrParamPairs(3); }, sys_stat_SendParams);
}

TDev_HartGeneric* THARTQelTM450PrgWForm::WindowDevice() const
{
    TBaseHARTNetwork* network = Network();
    return network ? dynamic_cast<TDev_HartGeneric*>(network->GetDevice_(DevIndex())) : nullptr;
}

void THARTQelTM450PrgWForm::SaveSettingsToFile()
{
    TDev_HartGeneric* device = WindowDevice();
    if (!device)
        return;
    TOwnedPtr<TDevQelTM450ParameterEditorForm> editor = CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, device);
    editor->SaveToFile(QString());
}

void THARTQelTM450PrgWForm::LoadSettingsFromFile()
{
    TDev_HartGeneric* device = WindowDevice();
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!device || !driver || !items)
        return;
    const int pairsBefore = driver->VMT_Table() ? driver->VMT_Table()->TableSize() : 0;
    TOwnedPtr<TDevQelTM450ParameterEditorForm> editor = CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, device);
    editor->SetExitOnApply(true);
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    const Integer loaded = editor->LoadFromFile(false, QString());
    if (!alive || loaded != 1)
        return;
    UpdateBasicModeFields();
    if (P(21) > 0) {
        if (TParameterItem* table = items->GetItemByPID(TableChangedParameter)) {
            table->SetValueChanged(true);
            table->SetChecked(true);
        }
    }
    const int pairsAfter = driver->VMT_Table() ? driver->VMT_Table()->TableSize() : 0;
    // A file that emptied a table the device holds: the next write asks whether to delete it.
    FVMT_Torolni_FileLoad = pairsBefore > 0 && pairsAfter == 0;
    MarkSettingsChanged();
}

void THARTQelTM450PrgWForm::VMTTableEdited()
{
    TParameterItems* items = Items();
    THART_QelTM450* driver = TM450Driver();
    if (!items || !driver || !driver->VMT_Table())
        return;
    if (TParameterItem* changed = items->GetItemByPID(TableChangedParameter)) {
        changed->SetValueChanged(true);
        changed->SetChecked(true);
    }
    items->SetPValue(21, Single(driver->VMT_Table()->TableSize()));
    Refresh20mAMax();
    MarkSettingsChanged();
}

bool THARTQelTM450PrgWForm::CheckVMTTableBeforeSend()
{
    int code = 0;
    int row = -1;
    if (FVMTFrm->CheckVMTTable(code, row))
        return true;
    if (code == 255 || code == -255)
        return false;
    if (code == -1)
        MessageDlg(tr("The table contains values of only 0.0 items! \r\n Please check the values"), mtWarning, {mbOK});
    else
        MessageDlg(Format(tr("The table values are not strictly monotone increasing! [%d/%d] \r\nPlease check your "
                             "values!"),
                          {row, code}),
                   mtWarning, {mbOK});
    FVMTFrm->SelectVMTItem(row > 0 ? row : 1);
    return false;
}

void THARTQelTM450PrgWForm::VMTGetButtonClick()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    driver->PrepareVMTReadBatch();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_GETVMT);
}

void THARTQelTM450PrgWForm::VMTSendButtonClick()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    TParameterItems* items = Items();
    if (!driver || !network || !items || !ConfirmWriteAccess() || !CheckVMTTableBeforeSend())
        return;
    driver->ClearBatchList();
    const Integer mode = Integer(std::trunc(P(11)));
    const TParameterItem* volumeUnit = items->GetItemByPID(2);
    if (mode == ModeVolume || mode == ModeUllageVolume
        || (volumeUnit && (volumeUnit->Checked() || volumeUnit->ValueChanged())))
        driver->AddBatchTo_NewVolUnitBatch(Integer(P(2)));
    driver->AddBatchTo_VMTWriteBatch();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendVMT);
}

void THARTQelTM450PrgWForm::SetUserPasswordGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    TOwnedPtr<TSetDeviceSecurityPSW> password = CreateOwned<TSetDeviceSecurityPSW>(this, false);
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    const TModalResult answer = password->ShowModal();
    if (!alive || answer != mrOk)
        return;
    driver->SetPassword(password->PasswordStr());
    driver->PrepareSetResetPasswordBatch();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
}

void THARTQelTM450PrgWForm::ClearUserPasswordGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    TOwnedPtr<TOpenDevicePasswordForm> password = CreateOwned<TOpenDevicePasswordForm>(this, false);
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    const TModalResult answer = password->ShowModal();
    if (!alive || answer != mrOk)
        return;
    driver->SetPassword(password->PasswordStr());
    driver->PrepareSetResetPasswordBatch();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
}

void THARTQelTM450PrgWForm::OperatingModeModifyGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    TOwnedPtr<TOpenDeviceServicePasswordForm> code = CreateOwned<TOpenDeviceServicePasswordForm>(this);
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    const TModalResult answer = code->ShowModal();
    if (!alive || answer != mrOk)
        return;
    const Word number = code->Password();
    RunOneCommand([driver, number] { return driver->GetAuthorisationSpec(number); }, sys_stat_OneCMD);
}

void THARTQelTM450PrgWForm::InputDistanceSearchGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || !ConfirmWriteAccess())
        return;
    if (TParameterItems* items = Items())
        items->SetPValue(24, FMeasureOptimalizeFrm->InputDistance());
    RunOneCommand([driver] { return driver->InputDistance(); }, sys_stat_OneCMD);
}

void THARTQelTM450PrgWForm::SearchProbeLengthAutoGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || !ConfirmWriteAccess())
        return;
    if (MessageDlg(tr("The tank must be empty and the tank height must be configured to a value greater than "
                      "estimated probe length for this to be done correctly!\r\nStart searching?"),
                   mtConfirmation, {mbYes, mbCancel})
        != mrYes)
        return;
    RunOneCommand([driver] { return driver->StartProbeLengthAutoCalc(); }, sys_stat_OneCMD);
}

void THARTQelTM450PrgWForm::ProbeLengthSearchStarted()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || FProbeLengthAutoSearchProgressForm)
        return;
    FProbeLengthAutoSearchProgressForm = Create<TTimerProgressForm>(this);
    TTimerProgressForm* form = FProbeLengthAutoSearchProgressForm;
    form->SetTitleLabel(tr("The probe length automatic search processing..."));
    form->SetTimerTimeValue(30);
    form->SetCancelButtonOn(true);
    form->OnAbortDevice = [form](TObject*) {
        form->TimerPaused();
        if (MessageDlg(tr("Are you sure abort the current process?"), mtConfirmation, mbYesNo) == mrYes)
            form->TimerStop();
        else
            form->TimerStart();
    };
    bool timedOut = false;
    form->OnTimerTimout = [form, &timedOut](TObject*) {
        timedOut = true;
        form->SetModalResult(mrOk);
    };
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    form->TimerStart();
    if (!alive)
        return;
    FProbeLengthAutoSearchProgressForm = nullptr;
    Free(form);
    if (timedOut)
        RunOneCommand([driver] { return driver->ReadProbeLengthResults(); }, sys_stat_OneCMD);
}

void THARTQelTM450PrgWForm::AutoProbeLengthSaveGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    if (TParameterItems* items = Items())
        items->SetPValue(78, Single(FProbeLengthSpin->Value()));
    RunOneCommand([driver] { return driver->SaveNewProbeLengthFromResults(); }, sys_stat_OneCMD);
    FProbeLengthSpin->setEnabled(false);
    FProbeLengthSaveGomb->setEnabled(false);
}

void THARTQelTM450PrgWForm::ResetSelectedParametersGombClick()
{
    if (!FResetUser->isChecked() && !FResetFactory->isChecked()) {
        MessageDlg(tr("Please select which parameters you want to reset to the default value!"), mtWarning, {mbOK});
        return;
    }
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    if (MessageDlg(tr("Are you sure reset all (selected) Device Parameters to default value?\r\nAll settings will be "
                      "overwritten!"),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    driver->SetServicePasswordToDefault();
    driver->ClearBatchList();
    if (FResetUser->isChecked())
        driver->AddBatchListItem([driver] { return driver->ResetCustumerParameters(); });
    if (FResetFactory->isChecked())
        driver->AddBatchListItem([driver] { return driver->ResetFactoryParameters(); });
    FResetParameters = true;
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
    FResetUser->setChecked(false);
    FResetFactory->setChecked(false);
}

void THARTQelTM450PrgWForm::ModifyServiceSettingsGombClick()
{
    MessageDlg(tr("The service settings window is not available in this version."), mtInformation, {mbOK});
}

void THARTQelTM450PrgWForm::ShowOscilloscopeWindowGombClick()
{
    TDev_HartGeneric* device = WindowDevice();
    if (!TM450OscilloscopeWindowOpener) {
        MessageDlg(tr("The oscilloscope window is not available in this version."), mtInformation, {mbOK});
        return;
    }
    TM450OscilloscopeWindowOpener(this, device);
}

// ---------------------------------------------------------------------------------------------------------
// Batch events

bool THARTQelTM450PrgWForm::AnswerIsClean() const
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return false;
    const QString frame = driver->LastFrameErrorStr();
    return (frame == QLatin1String("OK") || frame == QLatin1String("LENGTH"))
           && driver->HARTErrorStr() == QLatin1String("OK!");
}

void THARTQelTM450PrgWForm::NetworkDeviceChangedPrgCalWF(Byte, TSystemStatus, TRetryErrorMode&)
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!driver || !items || !AnswerIsClean())
        return;
    const auto accept = [items](int Number) {
        if (TParameterItem* item = items->GetItemByPID(Number))
            item->ValueChangeOKAndClearCheckedState();
    };
    switch (driver->CmdReceived()) {
    case 135:
        if (driver->LastRDWRIndex() == 3) {
            accept(9);
            accept(10);
        }
        break;
    case 151:
        accept(24);
        FMeasureOptimalizeFrm->SetInputDistance(P(24));
        break;
    case 159:
        FOperatingModeUnlocked = driver->ServicePasswordIsCorrect();
        FApplicationFrm->SetMukodesiModChangeEnabled(FOperatingModeUnlocked);
        if (!FOperatingModeUnlocked)
            MessageDlg(tr("The entered service code not correct!"), mtWarning, {mbOK});
        break;
    case 174:
        switch (driver->LastTransNum()) {
        case 0: QTimer::singleShot(0, this, [this] { ProbeLengthSearchStarted(); }); break;
        case 1:
            FProbeLengthSpin->SetValue(driver->GetNewProbeLength().value_or(P(78)));
            FProbeLengthSpin->setEnabled(true);
            FProbeLengthSaveGomb->setEnabled(true);
            break;
        case 2: FMeasureConfigFrm->SetProbeLength(P(7)); break;
        default: break;
        }
        break;
    default: break;
    }
}

void THARTQelTM450PrgWForm::NetworkDeviceErrorPrgCalWF(Byte, TSystemStatus, TRetryErrorMode& RetryReSendMode)
{
    THART_QelTM450* driver = TM450Driver();
    RetryReSendMode = rt_errMode_RetryIfNotUptoLimitQwery;
    if (!driver)
        return;
    const Byte response = driver->LastResponseCodes().ResponsesCMD;
    switch (driver->CmdReceived()) {
    case 137:
        if (response == 9) {
            MessageDlg(tr("The device is read only!\r\nFailed to unlock the write protection!"), mtWarning, {mbOK});
            RetryReSendMode = rt_errMode_End;
        } else {
            RetryReSendMode = rt_errModeEndErrorAndShowErr;
        }
        break;
    case 151: RetryReSendMode = response == 32 ? rt_errMode_EndErrorQuery : rt_errModeEndErrorAndShowErr; break;
    case 159:
        FOperatingModeUnlocked = false;
        FApplicationFrm->SetMukodesiModChangeEnabled(false);
        RetryReSendMode = rt_errModeEndErrorAndShowErr;
        break;
    case 174:
        if (driver->LastTransNum() == 1) {
            if (response == 13) {
                MessageDlg(tr("The end of probe was not found!"), mtWarning, {mbOK});
                RetryReSendMode = rt_errMode_End;
            } else {
                RetryReSendMode = rt_errModeEndErrorAndShowErr;
            }
        }
        break;
    default: break;
    }
}

void THARTQelTM450PrgWForm::NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError)
{
    THARTGenericProfilePrgWForm::NetworkOneDeviceCMDEnd(ProgressEnd_EndError);
    TParameterItems* items = Items();
    TBaseHARTNetwork* network = Network();
    const bool firstDownload = FirstSettingsDownloadATFormShow();
    const bool reset = FResetParameters;
    SetFirstSettingsDownloadATFormShow(false);
    FResetParameters = false;
    if (items && items->GetParamCheckedNum() == 0)
        ClearSettingsChanged();
    if (!items || !network)
        return;
    const TSystemStatus status = network->GetSystemStatus();
    if (ProgressEnd_EndError) {
        if (firstDownload && status == sys_stat_ReadSettings) {
            MessageDlg(tr("The device's current settings, and download parameters failed!\r\nCheck the device and "
                          "try again!"),
                       mtWarning, {mbOK});
            if (DownloadSettingATFormShow().Contains(t_dwnl_exit_when_not_succesfull)) {
                items->AllValuesChangedOKAndClearCheckedState();
                ClearSettingsChanged();
                SetModalResult(mrCancel);
            }
        }
        return;
    }
    UpdateWriteProtectionFields();
    switch (status) {
    case sys_stat_SendVMT:
        if (TParameterItem* changed = items->GetItemByPID(TableChangedParameter))
            changed->ValueChangeOKAndClearCheckedState();
        if (items->GetParamCheckedNum() == 0)
            ClearSettingsChanged();
        break;
    case sys_stat_SendParams:
    case sys_stat_ReadSettings:
        items->AllValuesChangedOKAndClearCheckedState();
        ClearSettingsChanged();
        if (status == sys_stat_ReadSettings && firstDownload)
            UpdateBasicModeFields();
        break;
    case sys_stat_SendSettings:
        items->AllValuesChangedOKAndClearCheckedState();
        RefreshSettingsChangedState();
        if (reset && FAutoRefresh->isChecked())
            ReadAllSettings();
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------------------

THARTQelTM450QJPrgWindowForm::THARTQelTM450QJPrgWindowForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                           QWidget* Parent)
    : THARTQelTM450PrgWForm(AOwner, aParameterHolder, Parent)
{
    setWindowTitle(tr("TM450 - FlexoRANG - Device settings"));
}
