#include "progwindows/HARTQelTM450PrgWindowForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/UserLocale.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/BitmapResources.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/DeviceServicePasswordUnlockForms.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/ParametersNotWritten.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/StringHolder.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "progwindows/TimerProgressForms.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "progwindows/thresholdfrmU_TM450.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "service/VMTContainer.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "ui_HARTGenericPrgWindowForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace FrameLayout;

namespace {

constexpr Integer ModeVolume = 3;
constexpr Integer ModeUllageVolume = 4;
constexpr Word TableChangedParameter = 99;
// Whether the table is in use, and the number of its pairs: the device holds them as its table, so they go with
// the table's write.
constexpr Word TableOnParameter = 20;
constexpr Word TableSizeParameter = 21;
bool GoesWithTheTable(int Number)
{
    return Number == TableChangedParameter || Number == TableOnParameter || Number == TableSizeParameter;
}
// The distance "Search" looks near for the level pulse (command 151).
constexpr Byte InputDistanceParameter = 24;
constexpr int DampingParameter = 18;
constexpr Byte PollingAddressParameter = 19;

QWidget* PageWith(QWidget* Content, const QString& Name)
{
    auto* page = new QWidget;
    page->setObjectName(Name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Content);
    return page;
}

// The customer's edition lists no "litre" among the imperial volume units.
TMultiStringHolder MeasureModeTable(bool ImperialLitre)
{
    const QStringList modes = {QObject::tr("Off"), QObject::tr("Level"), QObject::tr("Distance"), QObject::tr("Volume"),
                               QObject::tr("Ullage Volume")};
    const QStringList metric = {"m3", "litre", "m3/h", "kg", "tons"};
    QStringList imperial = {"ft3", "US gallon", "bbl", "ft3/h", "US tons"};
    if (ImperialLitre)
        imperial << QStringLiteral("litre");
    const QStringList optional = {"m3", "litre", "m3/h", "kg", "tons", "ft3", "US gallon", "bbl", "ft3/h", "US tons"};
    TMultiStringHolder table;
    table.Add(QStringLiteral("Modes"), modes);
    for (const QStringList* units : std::initializer_list<const QStringList*>{&metric, &imperial, &optional})
        for (int mode = 0; mode < 5; ++mode)
            table.Add(QStringLiteral("Units"), mode >= ModeVolume ? *units : QStringList());
    table.Add(QStringLiteral("End"), QStringList());
    return table;
}

// A probe type as the list's index; -1 (nothing shown) outside the list.
int ProbeTypeIndex(Single Value, int Count)
{
    if (!std::isfinite(Value))
        return -1;
    const int index = int(std::trunc(Value));
    return index >= 0 && index < Count ? index : -1;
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

QStringList OperatingModes()
{
    return {QCoreApplication::translate("THARTQelTM450PrgWForm", "1 liquid, 1 level"),
            QCoreApplication::translate("THARTQelTM450PrgWForm", "2 liquid, 1 level")};
}

} // namespace

THARTQelTM450PrgWForm::THARTQelTM450PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent)
    : THARTGenericProfilePrgWForm(AOwner, aParameterHolder, Parent),
      FMeasureModAndME(std::make_unique<TMultiStringHolder>(MeasureModeTable(true))),
      FMERAndME(std::make_unique<TMultiStringHolder>(CalcSystemTable()))
{
    Ui::THARTGenericPrgWForm* base = Form();
    SetCaption(tr("TM450 - Device settings"));
    PageControl()->setTabText(0, tr("Device (TM450 - FlexoRANG)"));
    FDeviceInfoBox = Create<TDeviceInfoBox>(this, base->DeviceInfoGroupBox);
    FDeviceInfoBox->setObjectName(QStringLiteral("fDeviceInfoBox"));
    base->DeviceInfoGroupBoxLayout->addWidget(FDeviceInfoBox);
    FDeviceInfoBox->SetDeviceName(QStringLiteral("TM450 - FlexoRANG"));
    FDeviceInfoBox->SetDeviceFactoryName(QStringLiteral("Qelmaro"));
    FDeviceInfoBox->SetDevicePicture(LoadBitmapResource(QStringLiteral("DevicePicture_TM450")));
    // The device keeps its damping in whole seconds, 1 to 100 (its damping parameter): the "Output and PV" page
    // takes no other, as the Basic page's does.
    {
        // Limits set, no damping typed.
        const QSignalBlocker quiet(base->DampingSPE);
        base->DampingSPE->setDecimals(0);
        base->DampingSPE->setRange(1, 100);
    }

    FOperatingMode = Create<TStringHolder>(this);
    FOperatingMode->SetStrings(OperatingModes());
    FDevIDAndInfo_Frm = Create<TDevIDAndInfo_Frame>(this);
    FDevIDAndInfo_Frm->setObjectName(QStringLiteral("DevIDAndInfo_Frm"));
    // A Basic page around Frame, its title kept in the language chosen.
    const auto addPage = [this](QWidget* Frame, const QString& Name, const char* Caption) {
        QWidget* page = PageWith(Frame, Name);
        BasicModePageControl()->addTab(page, QString());
        FTM450Texts.SetTabText(BasicModePageControl(), page, Caption);
        return page;
    };
    addPage(FDevIDAndInfo_Frm, QStringLiteral("DeviceIdentificationTabSheet"), QT_TR_NOOP("Identification"));
    FApplicationFrm = Create<TApplication_Frame_TM450>(this);
    FApplicationFrm->SetCalcSystemAndEngUnitsTable(FMERAndME.get());
    FApplicationFrm->SetOperatingModeTable(FOperatingMode);
    addPage(FApplicationFrm, QStringLiteral("ApplicationTabSheet"), QT_TR_NOOP("Application"));
    FMeasureConfigFrm = Create<TMeasureConfigFrame_TM450>(this);
    FOutputsFrm = Create<TOutputsFrame_TM450>(this);
    FMeasureOptimalizeFrm = Create<TMeasureOptimalizeFrame_TM450>(this);
    addPage(FMeasureConfigFrm, QStringLiteral("MeasureConfigTabSheet"), QT_TR_NOOP("Measurement configuration"));
    addPage(FOutputsFrm, QStringLiteral("OutputsTabSheet"), QT_TR_NOOP("Outputs"));
    addPage(FMeasureOptimalizeFrm, QStringLiteral("MeasureOptimalizeTabSheet"),
            QT_TR_NOOP("Measurement optimalization"));
    FVMTFrm = Create<TVMTList_Frame_TM450>(this);
    QWidget* vmtPage = addPage(FVMTFrm, QStringLiteral("VMTTabSheet"), QT_TR_NOOP("Linearization curve"));
    FTM450Texts.SetWith(BasicModePageControl(), "vmt hint", QT_TR_NOOP("VMT"), [this, vmtPage](const QString& Text) {
        BasicModePageControl()->setTabToolTip(BasicModePageControl()->indexOf(vmtPage), Text);
    });

    // The Special page.
    auto* special = new QWidget;
    special->setObjectName(QStringLiteral("SpecialTabSheet"));
    auto* layout = new QVBoxLayout(special);
    QGroupBox* protect = Group(layout, QStringLiteral("UserPasswordGroupBox"), FTM450Texts,
                               QT_TR_NOOP("User security password - device write protect"));
    FWriteProtectStatus = Label(protect, QStringLiteral("-"), QStringLiteral("WriteProtectStatusText"));
    FClearPasswordGomb = new QPushButton(protect);
    FTM450Texts.Set(FClearPasswordGomb, &QAbstractButton::setText, QT_TR_NOOP("Clear write protect"));
    FClearPasswordGomb->setObjectName(QStringLiteral("ClearUserPasswordGomb"));
    FSetPasswordGomb = new QPushButton(protect);
    FTM450Texts.Set(FSetPasswordGomb, &QAbstractButton::setText, QT_TR_NOOP("Set write protect"));
    FSetPasswordGomb->setObjectName(QStringLiteral("SetUserPasswordGomb"));
    FClearPasswordGomb->setEnabled(false);
    FSetPasswordGomb->setEnabled(false);
    Row(GridOf(protect), 0, Label(protect, FTM450Texts, QT_TR_NOOP("Status:")), FWriteProtectStatus);
    GridOf(protect)->addWidget(FClearPasswordGomb, 1, 0);
    GridOf(protect)->addWidget(FSetPasswordGomb, 1, 1);
    QGroupBox* ident =
        Group(layout, QStringLiteral("IdentificationGroupBox"), FTM450Texts, QT_TR_NOOP("Identification field"));
    FVersionText = Label(ident, QStringLiteral("-"), QStringLiteral("VersionNumberText"));
    FSerialText = Label(ident, QStringLiteral("-"), QStringLiteral("SerialNumberText"));
    FNomenclatureText = Label(ident, QStringLiteral("-"), QStringLiteral("NomenclatureNumberText"));
    FChecksumText = Label(ident, QStringLiteral("-"), QStringLiteral("ChecksumText"));
    FProbeType = Combo(ident, QStringLiteral("ProbeType_ComboBox"), FTM450Texts,
                       {QT_TR_NOOP("Rod"), QT_TR_NOOP("Twin Rod"), QT_TR_NOOP("Cable without counterweight"),
                        QT_TR_NOOP("Cable with counterweight"), QT_TR_NOOP("Twin Cable without counterweight"),
                        QT_TR_NOOP("Twin Cable with counterweight"), QT_TR_NOOP("Coax"), QT_TR_NOOP("Special 1"),
                        QT_TR_NOOP("Special 2"), QT_TR_NOOP("Special 3")});
    FProbeType->setEnabled(false);
    Row(GridOf(ident), 0, Label(ident, FTM450Texts, QT_TR_NOOP("Version number:")), FVersionText);
    Row(GridOf(ident), 1, Label(ident, FTM450Texts, QT_TR_NOOP("Serial number:")), FSerialText);
    Row(GridOf(ident), 2, Label(ident, FTM450Texts, QT_TR_NOOP("Nomenclature number:")), FNomenclatureText);
    Row(GridOf(ident), 3, Label(ident, FTM450Texts, QT_TR_NOOP("Checksum:")), FChecksumText);
    Row(GridOf(ident), 4, Label(ident, FTM450Texts, QT_TR_NOOP("Probe type:")), FProbeType);
    QGroupBox* probe =
        Group(layout, QStringLiteral("ProbeLengthGroupBox"), FTM450Texts, QT_TR_NOOP("Search Auto probe length"));
    FProbeLengthSpin = Spin(this, probe, QStringLiteral("ProbeLengthAutoCalc_SpinEdit"), 3);
    FProbeLengthSpin->SetMaxValue(24000);
    FProbeLengthSpin->SetCheckMaxValue(true);
    FProbeLengthSpin->setEnabled(false);
    // Only a search gives this field a length.
    FProbeLengthSpin->ShowNoValue();
    FProbeLengthSearchGomb = new QPushButton(probe);
    FTM450Texts.Set(FProbeLengthSearchGomb, &QAbstractButton::setText, QT_TR_NOOP("Search..."));
    FProbeLengthSearchGomb->setObjectName(QStringLiteral("SearchProbeLengthAutoGomb"));
    FTM450Texts.Set(FProbeLengthSearchGomb, &QWidget::setToolTip,
                    QT_TR_NOOP("Automatically measures the length of the probe"));
    FProbeLengthSaveGomb = new QPushButton(probe);
    FTM450Texts.Set(FProbeLengthSaveGomb, &QAbstractButton::setText, QT_TR_NOOP("Save"));
    FProbeLengthSaveGomb->setObjectName(QStringLiteral("AutoProbeLengthSaveGomb"));
    FProbeLengthSaveGomb->setEnabled(false);
    Row(GridOf(probe), 0, Label(probe, FTM450Texts, QT_TR_NOOP("Probe length:")), FProbeLengthSpin,
        UnitLabel(probe, QStringLiteral("PL")));
    GridOf(probe)->addWidget(FProbeLengthSearchGomb, 1, 0);
    GridOf(probe)->addWidget(FProbeLengthSaveGomb, 1, 1);
    QGroupBox* reset =
        Group(layout, QStringLiteral("DefaultSettingsGroupBox"), FTM450Texts, QT_TR_NOOP("Default settings"));
    FResetUser = new QCheckBox(reset);
    FTM450Texts.Set(FResetUser, &QAbstractButton::setText, QT_TR_NOOP("Reset All User Parameters"));
    FResetFactory = new QCheckBox(reset);
    FTM450Texts.Set(FResetFactory, &QAbstractButton::setText, QT_TR_NOOP("Reset All Factory Parameters"));
    FResetFactory->hide();
    FResetFactory->setEnabled(false);
    FResetGomb = new QPushButton(reset);
    FTM450Texts.Set(FResetGomb, &QAbstractButton::setText, QT_TR_NOOP("Reset Selected Device Parameters"));
    FResetGomb->setObjectName(QStringLiteral("ResetSelectedParametersGomb"));
    FAutoRefresh = new QCheckBox(reset);
    FTM450Texts.Set(FAutoRefresh, &QAbstractButton::setText, QT_TR_NOOP("Auto refresh On"));
    FAutoRefresh->setChecked(true);
    FTM450Texts.Set(
        FAutoRefresh, &QWidget::setToolTip,
        QT_TR_NOOP("Read the current settings (parameter values) from the device after a successful reset."));
    GridOf(reset)->addWidget(FResetUser, 0, 0);
    GridOf(reset)->addWidget(FResetFactory, 1, 0);
    GridOf(reset)->addWidget(FResetGomb, 2, 0);
    GridOf(reset)->addWidget(FAutoRefresh, 3, 0);
    FServiceGroup =
        Group(layout, QStringLiteral("ServiceSettingsGroupBox"), FTM450Texts, QT_TR_NOOP("Service Settings"));
    FServiceGomb = new QPushButton(FServiceGroup);
    FTM450Texts.Set(FServiceGomb, &QAbstractButton::setText, QT_TR_NOOP("Modify Service Settings"));
    FServiceGomb->setObjectName(QStringLiteral("ModifyServiceSettingsGomb"));
    FServiceGomb->setEnabled(false);
    GridOf(FServiceGroup)->addWidget(FServiceGomb, 0, 0);
    FServiceGroup->hide();
    layout->addStretch(1);
    PageControl()->addTab(special, QString());
    FTM450Texts.SetTabText(PageControl(), special, QT_TR_NOOP("Special"));

    // The bottom panel: "Oscilloscope" after the layer's Refresh, the save-all check box hidden.
    FOscilloscopeGomb = new QPushButton(base->BottomPanel);
    FTM450Texts.Set(FOscilloscopeGomb, &QAbstractButton::setText, QT_TR_NOOP("Oscilloscope"));
    FOscilloscopeGomb->setObjectName(QStringLiteral("ShowOscilloscopeWindowGomb"));
    base->BottomPanelLayout->insertWidget(base->BottomPanelLayout->indexOf(DownloadDeviceSettingsFromDeviceGomb()) + 1,
                                          FOscilloscopeGomb);

    FApplicationFrm->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) {
        ApplicationFrameChange(P, D, V);
    };
    FOutputsFrm->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) { OutputsFrameChange(P, D, V); };
    FMeasureConfigFrm->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) { ChangeParam(P, D, V); };
    FMeasureOptimalizeFrm->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) {
        // The input distance is where "Search" looks for the level pulse, no setting "Send" writes: it is kept
        // for the search and leaves nothing unsent.
        if (P == InputDistanceParameter) {
            if (TParameterItems* items = Items())
                items->SetPValueATDigit(P, D, V);
            return;
        }
        ChangeParam(P, D, V);
    };
    FVMTFrm->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) { ChangeParam(P, D, V); };
    FApplicationFrm->OnChangeEngineeringUnit = [this](TObject*, Integer, const QString& Unit) {
        EngineeringUnitChanged(Unit);
    };
    FApplicationFrm->OnMukodesiModGomb = [this](TObject*) { OperatingModeModifyGombClick(); };
    FApplicationFrm->OnChangeCalcSystemMode = [this](TObject*, bool Metric) { CalculationSystemChanged(Metric); };
    FApplicationFrm->OnVolUnitChange = [this](TObject*, const QString& Unit, Integer Index) {
        ApplicationVolumeUnitChanged(Unit, Index);
    };
    FOutputsFrm->OnVolUnitChange = [this](TObject*, const QString& Unit, Integer Index) {
        OutputsVolumeUnitChanged(Unit, Index);
    };
    FOutputsFrm->OnCurrentGenModeChange = [this](TObject*, Integer Mode) { GeneratorModeChanged(Mode); };
    FMeasureConfigFrm->OnTankHeightChanged = [this](TObject*, Single) { Refresh20mAMax(); };
    FMeasureOptimalizeFrm->OnThresholdSaveGomb = [this](TObject*, TThreholdGombType& State) {
        ThresholdSaveGomb(State);
    };
    FMeasureOptimalizeFrm->OnThresholdEditCancelled = [this](TObject*) { ThresholdEditCancelled(); };
    FMeasureOptimalizeFrm->OnInputDistanceSearchGomb = [this](TObject*) { InputDistanceSearchGombClick(); };
    FVMTFrm->OnVMTItemChange = [this](TObject*) { VMTTableEdited(); };
    // The table's own "Get" and "Send" say what they did.
    FVMTFrm->OnVMTGetButton = [this](TObject*) {
        RunWithOutcome([] { return tr("The linearisation table was read from the device."); },
                       [] { return tr("The linearisation table was not read from the device."); },
                       [this] {
                           VMTGetButtonClick();
                           return true;
                       });
    };
    FVMTFrm->OnVMTSendButton = [this](TObject*) {
        RunWithOutcome([] { return tr("The linearisation table was written into the device."); },
                       [] { return tr("The linearisation table was not written into the device."); },
                       [this] { return VMTSendButtonClick(); });
    };
    FVMTFrm->OnGetOnlyChecked = [this](TObject*) { VMTGetButtonClick(true); };
    FVMTFrm->OnSendOnlyChecked = [this](TObject*) { VMTSendButtonClick(true); };
    FVMTFrm->OnVMTDelAllButton = [this](TObject*, bool& DelEnabled) { VMTDelAllButtonClick(DelEnabled); };
    FVMTFrm->OnVMTFileLoaded = [this](TObject*, TOutcomeText Outcome) { ShowOutcomeNow(std::move(Outcome)); };
    FVMTFrm->OnVMTFileNotLoaded = [this](TObject*, const QString& FileName) { ShowFileLoadOutcome(FileName, false); };
    FVMTFrm->OnVMTFileSaved = [this](TObject*, const QString& FileName) { ShowTableSavedOutcome(FileName); };

    // The Basic identity page edits the generic page's fields, so both modes share their marks and writes.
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

    connect(FSetPasswordGomb, &QPushButton::clicked, this, [this] { SetUserPasswordGombClick(); });
    connect(FClearPasswordGomb, &QPushButton::clicked, this, [this] { ClearUserPasswordGombClick(); });
    connect(FProbeLengthSearchGomb, &QPushButton::clicked, this, [this] { SearchProbeLengthAutoGombClick(); });
    connect(FProbeLengthSaveGomb, &QPushButton::clicked, this, [this] { AutoProbeLengthSaveGombClick(); });
    connect(FResetGomb, &QPushButton::clicked, this, [this] { ResetSelectedParametersGombClick(); });
    connect(FServiceGomb, &QPushButton::clicked, this, [this] { ModifyServiceSettingsGombClick(); });
    connect(FOscilloscopeGomb, &QPushButton::clicked, this, [this] { ShowOscilloscopeWindowGombClick(); });
    connect(DownloadDeviceSettingsFromDeviceGomb(), &QToolButton::clicked, this, [this] { RefreshAllSettings(); });
    // The switch of this window keeps the filling of the pages from counting as a change.
    disconnect(ProfileModeSwitchButton(), &QToolButton::clicked, this, nullptr);
    connect(ProfileModeSwitchButton(), &QToolButton::clicked, this, [this] {
        if (ProfileModeOn())
            SwitchBasicAdvancedMode();
    });
}

THARTQelTM450PrgWForm::~THARTQelTM450PrgWForm()
{
    // What BeforeDestruction did not get to (a plain delete).
    if (THART_QelTM450* driver = TM450Driver())
        driver->SetKeepUnsentEdits(false);
}

void THARTQelTM450PrgWForm::RetranslateTexts()
{
    THARTGenericProfilePrgWForm::RetranslateTexts();
    FTM450Texts.Retranslate();
    *FMeasureModAndME = MeasureModeTable(!FCustomerMeasureModes);
    *FMERAndME = CalcSystemTable();
    FOperatingMode->SetStrings(OperatingModes());
}

void THARTQelTM450PrgWForm::AfterConstruction()
{
    THARTGenericProfilePrgWForm::AfterConstruction();
    SetEnabledUserSecurityLevelChange(true);
    SetSuperUserSecurityLevelPossible(false);
    SetCalUserSecurityLevelPossible(false);
    SetServiceUserSecurityLevelPossible(true);
    FChangedEventTemporarilyDisabled = false;
    FVMT_Torolni_FileLoad = false;
    FOsciloFormThresholModifyVolt = false;
    SetDownloadSettingATFormShow({t_dwnl_status, t_dwnl_pr_settings, t_dwnl_exit_when_not_succesfull});
    if (THART_QelTM450* driver = TM450Driver()) {
        FVMTFrm->SetVMT_Holders(driver->VMT_Table());
        FVMTFrm->SetVMT_DeviceInfo(driver->DeviceIdentData());
    }
    FVMTFrm->SetDelAllGombEnabled(true);
    // The generator mode decides the linearisation: the switch only shows it.
    FVMTFrm->SetLinearizalas_Enabled(false);
    FApplicationFrm->SetVolumeUnitsItemsAndMeasureModeTable(FMeasureModAndME.get());
    FOutputsFrm->SetMeresModNum(5);
    FOutputsFrm->SetMeresiModAndMeasureUnitItemsTable(FMeasureModAndME.get());
    Action_SaveAllParameters()->setVisible(false);
    SetRootElemTabSheetOn(true);
    SetProfileModeOn(true);
    SetBasicAdvancedMode(true);
    SelectNodeIndex(0);
    SetDownloadDeviceSettingsButtonOn(true);
    SetDownloadDeviceSettingsButtonEnabled(true);
    if (TParameterItems* items = Items())
        items->AllValuesChangedOKAndClearCheckedState();
    ClearSettingsChanged();
    // What the user edits stays as typed until a write carries it or a read the user asked for replaces it,
    // whatever else the device is asked meanwhile.
    if (THART_QelTM450* driver = TM450Driver())
        driver->SetKeepUnsentEdits(true);
}

void THARTQelTM450PrgWForm::BeforeDestruction()
{
    if (THART_QelTM450* driver = TM450Driver())
        driver->SetKeepUnsentEdits(false);
    THARTGenericProfilePrgWForm::BeforeDestruction();
}

void THARTQelTM450PrgWForm::UseCustomerMeasureModeTable()
{
    FCustomerMeasureModes = true;
    *FMeasureModAndME = MeasureModeTable(false);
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
        AddFinalAssemblyNumberRead();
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

void THARTQelTM450PrgWForm::DropUnsentEdits()
{
    THARTGenericProfilePrgWForm::DropUnsentEdits();
    THART_QelTM450* driver = TM450Driver();
    const double shown = driver ? driver->MillimetresPerListLengthUnit() : 0.0;
    DropParameterEdits();
    // A length unit chosen and not sent showed the lengths the device confirmed in it: they go back to the unit the
    // device holds them in; the table then goes back to the device's, in that unit.
    const double held = driver ? driver->MillimetresPerListLengthUnit() : 0.0;
    if (driver && shown > 0 && held > 0)
        driver->ScaleListLengths(shown / held, true);
    if (driver)
        driver->DropUnsentTable();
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

bool THARTQelTM450PrgWForm::ChangeParam(Byte Number, Word Digit, Single Value)
{
    TParameterItems* items = Items();
    if (!items || !items->SetPValueATDigit(Number, Digit, Value))
        return false;
    items->SetPCheckedState(Number, true);
    MarkSettingsChanged();
    return true;
}

void THARTQelTM450PrgWForm::ApplicationFrameChange(Byte Number, Word Digit, Single Value)
{
    // A new length unit (its own, a calculation system's, the optional unit's factor) takes every length the
    // pages show with it.
    THART_QelTM450* driver = TM450Driver();
    const double before = driver ? driver->MillimetresPerListLengthUnit() : 0.0;
    ApplyApplicationFrameChange(Number, Digit, Value);
    ShowLengthsInUnitChosen(before);
    if (Number <= 2)
        DropUnitsBackAtTheDevices();
}

void THARTQelTM450PrgWForm::DropUnitsBackAtTheDevices()
{
    TParameterItems* items = Items();
    if (!items)
        return;
    // The optional unit is its name and factor as well, which the device's unit code does not tell.
    constexpr Integer OptionalUnitSystem = 2;
    const Integer system = Integer(P(0));
    if (system == OptionalUnitSystem)
        return;
    // The codes of the units the device holds, as the last read brought them.
    const Byte deviceLength = Byte(P(80));
    const Byte deviceVolume = Byte(P(81));
    // Each unit by itself: a volume unit back at the device's beside a length unit still to send is no edit; the
    // system is the device's once both are.
    const bool lengthBack = THART_QelTM450::LengthUnitCodeOf(system, Integer(P(1))) == deviceLength;
    const bool volumeBack = THART_QelTM450::VolumeUnitCodeOf(system, Integer(P(2)), deviceVolume) == deviceVolume;
    std::vector<int> back;
    if (lengthBack && volumeBack)
        back.push_back(0);
    if (lengthBack)
        back.push_back(1);
    if (volumeBack)
        back.push_back(2);
    if (back.empty())
        return;
    for (int number : back)
        if (TParameterItem* item = items->GetItemByPID(number))
            item->ValueChangeOKAndClearCheckedState();
    RefreshSettingsChangedState();
}

void THARTQelTM450PrgWForm::ShowLengthsInUnitChosen(double MillimetresBefore)
{
    THART_QelTM450* driver = TM450Driver();
    const double after = driver ? driver->MillimetresPerListLengthUnit() : 0.0;
    if (!(MillimetresBefore > 0) || !(after > 0) || MillimetresBefore == after)
        return;
    // The device converts its lengths when the unit is written into it: the pages show them in the new unit at
    // once, as they will be, and a length typed now is in the unit its label names. The converted numbers are
    // no edits; the unit is the one to send.
    driver->ScaleListLengths(MillimetresBefore / after);
    FMeasureConfigFrm->SetTankHeight(P(5));
    FMeasureConfigFrm->SetProbeLength(P(7));
    FMeasureConfigFrm->SetDeadZone(P(6));
    FMeasureConfigFrm->SetNearBlocking(P(8));
    FMeasureOptimalizeFrm->SetThresholdDistance(P(10));
    FMeasureOptimalizeFrm->SetInputDistance(P(24));
    Refresh20mAMax();
    const Integer mode = GeneratorMode();
    if (mode != ModeVolume && mode != ModeUllageVolume) {
        FOutputsFrm->SetOutputValueFor20mA(P(17));
        FOutputsFrm->SetOutputValueFor4mA(P(16));
    }
    ShowFieldsNotRead();
}

void THARTQelTM450PrgWForm::ApplyApplicationFrameChange(Byte Number, Word Digit, Single Value)
{
    TParameterItems* items = Items();
    if (!items)
        return;
    if (Number == 3 && Digit == 9999) {
        // The optional unit's name is a text parameter.
        if (items->SetPStrValue(3, FApplicationFrm->OptionalUnitName()) < 0)
            return;
        items->SetPCheckedState(3, true);
        MarkSettingsChanged();
        return;
    }
    if (!ChangeParam(Number, Digit, Value) || Number != 0)
        return;
    // A new calculation system goes to the device with its length unit (and the optional unit's factor); the
    // interim 4 makes both count as changed even when their value stays.
    const auto force = [items](Word Num, Single NewValue) {
        items->SetPValue(Num, 4);
        items->SetPValue(Num, NewValue);
        items->SetPCheckedState(Num, true);
    };
    force(1, Single(FApplicationFrm->EngineeringUnits_ItemIndex()));
    if (FApplicationFrm->CalculationSystem_ItemIndex() == 2)
        force(4, FApplicationFrm->OptionalUnitFactor());
}

void THARTQelTM450PrgWForm::OutputsFrameChange(Byte Number, Word Digit, Single Value)
{
    TParameterItems* items = Items();
    if (!items || !ChangeParam(Number, Digit, Value))
        return;
    switch (Number) {
    case 11:
        // The displayed volume unit goes with the generator mode where it is another than the window holds;
        // the unit held (the device's, or one the user chose) is no change to send.
        if (const Single held = P(2); FOutputsFrm->VolumeUnit_ItemIndex() >= 0
            && items->SetPValueATDigit(2, 0, Single(FOutputsFrm->VolumeUnit_ItemIndex())) && P(2) != held)
            items->SetPCheckedState(2, true);
        break;
    // The Advanced range fields show the range the device holds (its answers bring it): an edit of the 4/20 mA
    // points not sent yet is no value of the device, and a copy of it there would stand after a load or a read
    // took the points back, and be written by the range's Write.
    default: break;
    }
    // A volume unit chosen here (or with the generator mode) back to the device's leaves nothing of the units to
    // send, as one chosen back on the application page does.
    if (Number == 2 || Number == 11)
        DropUnitsBackAtTheDevices();
}

void THARTQelTM450PrgWForm::CalculationSystemChanged(bool Metric)
{
    SetSystemCalculationMode(Metric);
    const Integer system = FApplicationFrm->CalculationSystem_ItemIndex();
    FMeasureConfigFrm->SetMertekEgysegRendszerType(system);
    FOutputsFrm->SetCalcSystemType(system);
    EngineeringUnitChanged(FApplicationFrm->Mertekegyseg());
}

void THARTQelTM450PrgWForm::EngineeringUnitChanged(const QString& Unit)
{
    SpreadUnitText(Unit);
    // The table's unit is named by the code the device gives the chosen unit, as its text names it.
    if (THART_QelTM450* driver = TM450Driver(); driver && driver->VMT_Table())
        driver->VMT_Table()->SetInputDimUnit(
            Unit, THART_QelTM450::LengthUnitCodeOf(FApplicationFrm->CalculationSystem_ItemIndex(),
                                                   FApplicationFrm->EngineeringUnits_ItemIndex()));
}

void THARTQelTM450PrgWForm::SetVMTVolumeUnit(const QString& Unit, Integer Index)
{
    if (THART_QelTM450* driver = TM450Driver(); driver && driver->VMT_Table())
        driver->VMT_Table()->SetOutputDimUnit(
            Unit, THART_QelTM450::VolumeUnitCodeOf(FApplicationFrm->CalculationSystem_ItemIndex(), Index,
                                                   driver->UnitsCode_Terfogat()));
}

void THARTQelTM450PrgWForm::ApplicationVolumeUnitChanged(const QString& Unit, Integer Index)
{
    SetVMTVolumeUnit(Unit, Index);
    FOutputsFrm->SetVolumeUnitIndex(Index);
}

void THARTQelTM450PrgWForm::OutputsVolumeUnitChanged(const QString& Unit, Integer Index)
{
    const Integer mode = FOutputsFrm->CurrentGeneratorMode_ItemIndex();
    if (mode == ModeVolume || mode == ModeUllageVolume)
        SetVMTVolumeUnit(Unit, Index);
    FApplicationFrm->SetVolUnitIndex(Index);
}

void THARTQelTM450PrgWForm::GeneratorModeChanged(Integer Mode)
{
    if (Mode != ModeVolume && Mode != ModeUllageVolume) {
        // The table the device holds stays where it is: the switch shows the device's linearisation again.
        ShowDeviceLinearisation();
        Refresh20mAMax();
        return;
    }
    FApplicationFrm->SetMeasureModeIndex(Mode);
    if (FVMTFrm->Linearizalas_ItemIndex() != 1) {
        FVMTFrm->SetLinearizalas_ItemIndex(1);
        if (TParameterItems* items = Items())
            if (TParameterItem* table = items->GetItemByPID(TableChangedParameter))
                table->SetValueChanged(true);
        if (MessageDlg(tr("The volume, ullage volume output value is selected, do not forget to VMT table "
                          "(level<=>volume conversion table) to fill in! \r\nFill the table now?"),
                       mtWarning, mbYesNo)
            == mrYes)
            SelectVMTPage();
    }
    Refresh20mAMax();
}

void THARTQelTM450PrgWForm::SelectVMTPage()
{
    QTabWidget* pages = BasicModePageControl();
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->objectName() == QLatin1String("VMTTabSheet")) {
            if (!BasicAdvancedMode())
                SetBasicAdvancedMode(true);
            SelectNodeIndex(PageTag(pages->widget(i)));
            return;
        }
}

void THARTQelTM450PrgWForm::PollingAddressTyped(int aAddress)
{
    TParameterItems* items = Items();
    TParameterItem* item = items ? items->GetItemByPID(PollingAddressParameter) : nullptr;
    // Only the user's edit: the pages showing what the device holds mark nothing.
    // The address parameter without an edit of its own stays the device's (the service settings write it as it
    // is): the field's command writes the address.
    if (!item || !item->Checked() || !FieldChanged(pwf_PollingAddress) || Integer(item->Value()) == aAddress)
        return;
    // Typed back to the address the device holds: no edit of the address is left.
    const THART_Generic* driver = Driver();
    if (driver && ValuesReadFromDevice()
        && aAddress == Integer(driver->DeviceIdentData()->ShortAddress())) {
        items->SetPValue(PollingAddressParameter, Single(aAddress));
        item->ValueChangeOKAndClearCheckedState();
        ClearFieldChanged(pwf_PollingAddress);
        UpdateAddressingFields();
        RefreshSettingsChangedState();
        return;
    }
    ChangeParam(PollingAddressParameter, 0, Single(aAddress));
}

void THARTQelTM450PrgWForm::AddressParameterShown()
{
    TParameterItems* items = Items();
    const TParameterItem* item = items ? items->GetItemByPID(PollingAddressParameter) : nullptr;
    if (!item)
        return;
    // A file's address waiting to be sent is the fields' edit; a file that took it back to the device's drops the
    // typed one.
    FollowAddressParameter(Integer(item->Value()), item->Checked());
}

void THARTQelTM450PrgWForm::ParameterTransferred(int Number)
{
    if (TParameterItems* items = Items())
        if (TParameterItem* item = items->GetItemByPID(Number))
            item->ValueChangeOKAndClearCheckedState();
}

Integer THARTQelTM450PrgWForm::GeneratorMode() const
{
    return Integer(std::trunc(P(11)));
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
    // Once the list has taken the unit (a choice's text comes before its parameter).
    QTimer::singleShot(0, this, [this] { ShowProbeLengthFound(); });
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
    TParameterItems* items = Items();
    SetDownloadDeviceSettingsButtonEnabled(true);
    FApplicationFrm->SetOperatingMode_ItemIndex(Integer(P(43)));
    FApplicationFrm->SetCalculationSystem_ItemIndex(Integer(P(0)));
    SetSystemCalculationMode(Integer(P(0)) == 0);
    FMeasureConfigFrm->SetMertekEgysegRendszerType(Integer(P(0)));
    FOutputsFrm->SetCalcSystemType(Integer(P(0)));
    FApplicationFrm->SetEngineeringUnits_ItemIndex(Integer(P(1)));
    FApplicationFrm->SetVolumeUnitIndex(Integer(P(2)));
    FApplicationFrm->SetOptionalUnitFactor(P(4));
    FApplicationFrm->SetOptionalUnitName(items ? items->GetPValueATString(3) : QString());
    FMeasureConfigFrm->SetTankHeight(P(5));
    FMeasureConfigFrm->SetProbeLength(P(7));
    FMeasureConfigFrm->SetDeadZone(P(6));
    FMeasureConfigFrm->SetNearBlocking(P(8));
    FOutputsFrm->SetCurrentGeneratorMode_ItemIndex(GeneratorMode());
    FOutputsFrm->SetVolumeUnit_ItemIndex(Integer(P(2)));
    FOutputsFrm->SetErrorIndication_ItemIndex(Integer(P(12)));
    FOutputsFrm->SetErrorDelay_ItemIndex(Integer(P(13)));
    Refresh20mAMax();
    FOutputsFrm->SetOutputValueFor20mA(P(17));
    FOutputsFrm->SetOutputValueFor4mA(P(16));
    FMeasureOptimalizeFrm->SetDampingTime(Integer(P(18)));
    UpdateDynamicMagnitudesGainsFields();
    FMeasureOptimalizeFrm->SetThresholdAmpl(P(9));
    FMeasureOptimalizeFrm->SetThresholdDistance(P(10));
    // The distance "Search" looks at is the list's as well: a file's distance, marked to send, shows where it is typed.
    FMeasureOptimalizeFrm->SetInputDistance(P(24));
    ShowDeviceLinearisation();
    // The unit text of the present unit settings on every label.
    EngineeringUnitChanged(FApplicationFrm->Mertekegyseg());
    ShowFieldsNotRead();
}

bool THARTQelTM450PrgWForm::AssignmentUnitNotRead() const
{
    if (ValueNotReadOf(11) || ValueNotReadOf(0))
        return true;
    const Integer mode = GeneratorMode();
    return ValueNotReadOf(mode == ModeVolume || mode == ModeUllageVolume ? 2 : 1);
}

void THARTQelTM450PrgWForm::ShowAssignmentsNotRead()
{
    // The device's assignments are numbers in the unit of the quantity its output gives: with that unit never read,
    // the label beside them would name a unit they are not in.
    const bool unitNotRead = AssignmentUnitNotRead();
    for (const auto& [edit, param] : {std::pair{FOutputsFrm->OutputValueFor4mA_SpinEdit(), 16},
                                      std::pair{FOutputsFrm->OutputValueFor20mA_SpinEdit(), 17}}) {
        if (unitNotRead)
            edit->ShowNoValue();
        else
            ShowNoValueWhereNotRead(edit, param);
    }
}

void THARTQelTM450PrgWForm::ShowFieldsNotRead()
{
    // A field whose parameter was never read shows no number.
    static const std::pair<const char*, Integer> shown[] = {
        {"OptionalUnitFact_SpinEdit", 4},    {"TankHeight_SpinEdit", 5},         {"MinimalisMeresiTavolsagSpinEdit", 6},
        {"ProbeLength_SpinEdit", 7},         {"KozeliBlokkolasSpinEdit", 8},     {"ThresholdAmplitude_SpinEdit", 9},
        {"ThresholdDistance_SpinEdit", 10},  {"OutputValueFor4mA_SpinEdit", 16}, {"OutputValueFor20mA_SpinEdit", 17},
        {"Damping_SpinEdit", 18},            {"InputDistance_SpinEdit", 24},
    };
    for (const auto& [name, param] : shown)
        ShowNoValueWhereNotRead(findChild<TMyBaseSpinEdit*>(QLatin1String(name)), param);
    ShowAssignmentsNotRead();
    // Nor does a list whose parameter was never read choose a line. The frames keep the calculation system and
    // the units they derived the other lists' lines and the unit texts from.
    static const std::pair<const char*, Integer> chosen[] = {
        {"OperatingMode_ComboBox", 43},
        {"CurrenGeneratorMode_ComboBox", 11},
        {"ErrorIndication_Combobox", 12},
        {"ErrorDelay_ComboBox", 13},
        {"VolumeUnit_Combobox", 2},
        {"MeasurementUnit_Combobox", 2},
    };
    for (const auto& [name, param] : chosen)
        for (QComboBox* list : findChildren<QComboBox*>(QLatin1String(name)))
            ShowNoChoiceWhereNotRead(list, param);
    // The volume unit's list is filled from the calculation system, and the frame reports the unit it chose from
    // it: never read, the system leaves the volume unit unread too.
    if (ValueNotReadOf(0) || ValueNotReadOf(1)) {
        FApplicationFrm->ShowUnitsNotRead();
        for (const char* name : {"VolumeUnit_Combobox", "MeasurementUnit_Combobox"})
            for (QComboBox* list : findChildren<QComboBox*>(QLatin1String(name))) {
                const QSignalBlocker quiet(list);
                list->setCurrentIndex(-1);
            }
    }
    ShowDeviceLinearisation();
}

void THARTQelTM450PrgWForm::UpdateAdvancedModeFields()
{
    SetDownloadDeviceSettingsButtonEnabled(true);
}

void THARTQelTM450PrgWForm::SwitchBasicAdvancedMode()
{
    const bool changedBefore = IsSettingsChanged();
    FChangedEventTemporarilyDisabled = true;
    SetBasicAdvancedMode(!BasicAdvancedMode());
    FChangedEventTemporarilyDisabled = false;
    if (changedBefore)
        return;
    // Filling the pages reports values the frames derive (the volume unit of a new list): none is an edit.
    if (TParameterItems* items = Items())
        items->AllValuesChangedOKAndClearCheckedState();
    ClearSettingsChanged();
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
    // Kept as a source, so that the state shown follows a switch of the language.
    FTM450Texts.Set(FWriteProtectStatus, &QLabel::setText,
                    protectedOn ? QT_TR_NOOP("Active") : QT_TR_NOOP("Not Active"));
    FClearPasswordGomb->setEnabled(protectedOn);
    FSetPasswordGomb->setEnabled(!protectedOn);
}

void THARTQelTM450PrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat()
{
    THART_QelTM450* driver = TM450Driver();
    SetDeviceStatusPanelStr(driver && driver->DeviceIsWriteProtected() ? tr("Device write protected!")
                                                                       : tr("Device not write protected."));
    UpdateDeviceStatusPanel();
}

void THARTQelTM450PrgWForm::AddFinalAssemblyNumberRead()
{
    // The settings the window shows include the identity page's final assembly number, which no TM450 command
    // of the settings read carries.
    if (THART_QelTM450* driver = TM450Driver())
        driver->AddBatchListItem([driver] { return driver->RdFinallAssNum(); });
}

void THARTQelTM450PrgWForm::UpdateAddressingFields()
{
    // A final assembly number typed and not sent stays as typed through what shows the device's addressing (an
    // address written, a reset); the answer to a read of the number that replaces the edit clears its mark first.
    QSpinBox* number = Form()->DeviceFinalAssemblyNumberSPE;
    const bool keepTyped = FieldChanged(pwf_FinalAssemblyNumber);
    const int typed = number->value();
    THARTGenericProfilePrgWForm::UpdateAddressingFields();
    if (keepTyped && number->value() != typed) {
        const QSignalBlocker quiet(number);
        number->setValue(typed);
    }
    if (THART_Generic* driver = Driver()) {
        const TDeviceIdentData* ident = driver->DeviceIdentData();
        FDevIDAndInfo_Frm->SetDevMaxPossibleAddress(ident->MaxPossibleDevShortAddress());
        FDevIDAndInfo_Frm->SetDevAddress(ident->ShortAddress());
        // The device names no software version among its parameters: the revision its identity answers is it. A
        // recording does not hold it.
        FDeviceInfoBox->SetDeviceSW_Version(OffLineModeAktiv() ? QStringLiteral("-")
                                                               : QString::number(driver->DevSWRevisionLevel()));
    }
    // The parameter list (its files, the service settings) holds the address the device is at.
    if (THART_QelTM450* driver = TM450Driver())
        driver->TakePollingAddressFromIdentity();
}

void THARTQelTM450PrgWForm::UpdateTagAndDateFields()
{
    THARTGenericProfilePrgWForm::UpdateTagAndDateFields();
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    FDevIDAndInfo_Frm->SetDevTag(driver->Tag());
    FDevIDAndInfo_Frm->SetDevDate(DateTimeToQDateTime(driver->Date()));
    FDevIDAndInfo_Frm->SetDevDesctription(driver->Descriptor());
    FDeviceInfoBox->SetDeviceDate(driver->Date());
}

void THARTQelTM450PrgWForm::UpdateMessageFields()
{
    THARTGenericProfilePrgWForm::UpdateMessageFields();
    if (THART_Generic* driver = Driver())
        FDevIDAndInfo_Frm->SetDevMessage(driver->Message());
}

// ---------------------------------------------------------------------------------------------------------
// Answers routed by the device object

void THARTQelTM450PrgWForm::UpdateOutputinfoCMD015()
{
    FMeasureOptimalizeFrm->SetDampingTime(Integer(P(18)));
    FOutputsFrm->SetOutputValueFor4mA(P(16));
    FOutputsFrm->SetOutputValueFor20mA(P(17));
    ShowAssignmentsNotRead();
    UpdateWriteProtectionFields();
    UpdateDeviceStatusPanelFromHART_ErrANDStat();
}

void THARTQelTM450PrgWForm::UpdateTransVarInfoCMD054()
{
    FApplicationFrm->SetCalculationSystem_ItemIndex(Integer(P(0)));
    SetSystemCalculationMode(Integer(P(0)) == 0);
    FOutputsFrm->SetCalcSystemType(Integer(P(0)));
    FApplicationFrm->SetEngineeringUnits_ItemIndex(Integer(P(1)));
    FOutputsFrm->SetVolumeUnitIndex(Integer(P(2)));
    FApplicationFrm->SetVolumeUnitIndex(Integer(P(2)));
    SpreadUnitText(FApplicationFrm->Mertekegyseg());
}

void THARTQelTM450PrgWForm::ShowDeviceLinearisation()
{
    // The switch shows parameter 20 as the device reports it (on while it holds a table), the value the
    // parameter list, the saved files and the recordings name: never a copy derived from the output's mode.
    FVMTFrm->SetLinearizalas_ItemIndex(P(20) > 0 ? 1 : 0);
    // Never read, the device's table is not known to be on or off.
    for (QComboBox* list : FVMTFrm->findChildren<QComboBox*>(QStringLiteral("LinearizalasEnabled_Combobox")))
        ShowNoChoiceWhereNotRead(list, 20);
}

void THARTQelTM450PrgWForm::UpdateVMTItemNumberFields()
{
    ShowDeviceLinearisation();
}

void THARTQelTM450PrgWForm::UpdateCustomerParamters()
{
    const Integer mode = GeneratorMode();
    FOutputsFrm->SetCurrentGeneratorMode_ItemIndex(mode);
    FOutputsFrm->SetVolumeUnitIndex(Integer(P(2)));
    ShowDeviceLinearisation();
    FOutputsFrm->SetErrorIndication_ItemIndex(Integer(P(12)));
    FOutputsFrm->SetErrorDelay_ItemIndex(Integer(P(13)));
    FProbeType->setCurrentIndex(ProbeTypeIndex(P(15), FProbeType->count()));
}

void THARTQelTM450PrgWForm::UpdateCustomerParamtersPairs(Byte Pair)
{
    switch (Pair) {
    case 0:
        FMeasureConfigFrm->SetTankHeight(P(5));
        FMeasureConfigFrm->SetProbeLength(P(7));
        // The range comes before the tank height in a read: a 20 mA value above the height shown before (as
        // after a change of the length unit) was held down to it and shows in full now.
        FOutputsFrm->SetOutputValueFor20mA(P(17));
        ShowAssignmentsNotRead();
        break;
    case 1:
        FApplicationFrm->SetOptionalUnitName(Items() ? Items()->GetPValueATString(3) : QString());
        FApplicationFrm->SetOptionalUnitFactor(P(4));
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
    // The settings' read does not bring the pulse's amplitude and gain; before the oscilloscope asked for them the
    // list's numbers are no value of the device's. A recording shows the ones it holds.
    const THART_QelTM450* driver = TM450Driver();
    if (!OffLineModeAktiv() && (!driver || !driver->DynamicMagnitudesRead())) {
        FMeasureOptimalizeFrm->ShowPulseNotRead();
        return;
    }
    FMeasureOptimalizeFrm->SetPulseAmpl(P(23));
    FMeasureOptimalizeFrm->SetPulseGain(Integer(std::lround(P(22))));
}

void THARTQelTM450PrgWForm::UpdateIdentificationFields(Byte Transaction)
{
    TParameterItems* items = Items();
    if (!items)
        return;
    switch (Transaction) {
    case 2:
        FVersionText->setText(items->GetPValueATString(77));
        FDeviceInfoBox->SetDeviceHW_Version(items->GetPValueATString(77));
        break;
    case 3: {
        const QString serial = QString::number(qint64(std::trunc(double(P(72)))));
        FSerialText->setText(serial);
        FDeviceInfoBox->SetDeviceSerialNumber(serial);
        break;
    }
    case 4: FNomenclatureText->setText(items->GetPValueATString(73)); break;
    case 5: FChecksumText->setText(items->GetPValueATString(74)); break;
    default: break;
    }
}

void THARTQelTM450PrgWForm::UpdateNonFloatServiceItemsFields()
{
    FProbeType->setCurrentIndex(ProbeTypeIndex(P(40), FProbeType->count()));
    FApplicationFrm->SetOperatingMode_ItemIndex(Integer(P(43)));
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
    if (!alive)
        return false;
    if (answer != mrOk) {
        ShowOutcomeNow([] { return tr("Not done: the device is write protected and its password was not given."); },
                       true);
        return false;
    }
    auto unlock = std::make_shared<TProtectionOutcome>();
    unlock->Aim = pa_Unprotect;
    StartPasswordBatch(password->PasswordStr(), unlock);
    // The write itself waits for the user's next "Send".
    return false;
}

bool THARTQelTM450PrgWForm::AskEmptiedTable(bool& TableClear)
{
    const TModalResult answer = MessageDlg(tr("The table has been modified, is empty!\r\nDeletes the device table, "
                                              "or ignore them (table is not deleted)?"),
                                           mtWarning, {mbYes, mbNo, mbCancel});
    if (answer == mrCancel)
        return false;
    if (answer == mrYes)
        TableClear = true;
    else
        DropDeclinedTable();
    return true;
}

bool THARTQelTM450PrgWForm::AskChangedTableNotInUse(bool& TableWrite, bool& TableClear, bool& TableKept)
{
    int code = 0;
    int row = -1;
    if (FVMTFrm->CheckVMTTable(code, row)) {
        const TModalResult answer = MessageDlg(tr("The VMT table has been modified, but not selected volume or "
                                                  "ullage volume\r\nDownload the new values?"),
                                               mtWarning, {mbYes, mbNo, mbCancel});
        if (answer == mrCancel)
            return false;
        // Not written now, and not lost: the edited table stays shown as an edit not sent, which the next "Send"
        // and the close ask about again.
        if (answer == mrYes)
            TableWrite = true;
        else
            TableKept = true;
        return true;
    }
    if (code == 255)
        return AskEmptiedTable(TableClear);
    const TModalResult answer = MessageDlg(tr("The table has been modified, but the filling is not correct!\r\nFixes "
                                              "now, or ignore them (table not will be downloaded)?"),
                                           mtWarning, {mbYes, mbNo, mbCancel});
    if (answer == mrCancel)
        return false;
    if (answer == mrYes) {
        RefuseOutcome(tr("The linearisation table is not filled correctly."));
        SelectVMTPage();
        return false;
    }
    DropDeclinedTable();
    return true;
}

void THARTQelTM450PrgWForm::DropDeclinedTable()
{
    ParameterTransferred(TableChangedParameter);
    // The point count went along with the edit.
    if (TParameterItem* size = Items() ? Items()->GetItemByPID(TableSizeParameter) : nullptr) {
        size->SetChecked(false);
        size->SetCheckedForDownloadUpload(false);
        size->BackToLastOkValue();
    }
    if (THART_QelTM450* driver = TM450Driver())
        driver->DropUnsentTable();
    // The table shown is the device's: no emptied one is left to ask about.
    FVMT_Torolni_FileLoad = false;
}

bool THARTQelTM450PrgWForm::PrepareWrite()
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!driver || !items)
        return false;
    driver->ClearBatchList();
    FWriteCarriesTable = false;
    FWriteKeepsTableUnsent = false;
    FWriteClearsTable = false;
    FDampingTaken = std::make_shared<std::optional<Single>>();
    if (!THARTGenericProfilePrgWForm::PrepareWrite())
        return false;
    if (!ConfirmWriteAccess()) {
        RefuseOutcome(tr("The device is write protected."));
        return false;
    }
    const TParameterItem* tableEdited = items->GetItemByPID(TableChangedParameter);
    // A table read in part is not written, nor anything with it: the write is refused, and says why.
    if (const TVMTHolder* table = driver->VMT_Table();
        table && table->ReadInPart() && tableEdited && tableEdited->ValueChanged()) {
        RefuseOutcome(TableReadInPartReason(table->PairsReadInPart(), table->GetTableSize()));
        return false;
    }
    // A question about the table answered Cancel stops the write; the answers that stop it otherwise say why.
    RefuseOutcome(tr("The write was cancelled."));
    bool tableWrite = false;
    bool tableClear = false;
    bool tableKept = false;
    const Integer mode = GeneratorMode();
    const bool volumeMode = mode == ModeVolume || mode == ModeUllageVolume;
    const TParameterItem* tableChanged = items->GetItemByPID(TableChangedParameter);
    const bool linearisationOn = FVMTFrm->Linearizalas_ItemIndex() == 1 || P(20) > 0;
    if (volumeMode && linearisationOn && tableChanged && tableChanged->ValueChanged()) {
        int code = 0;
        int row = -1;
        TVMTHolder* table = driver->VMT_Table();
        if (!table || !FVMTFrm->CheckVMTTable(code, row)) {
            MessageDlg(code == 255 || !table
                           ? tr("The linearization is on, but the level<=>volume conversion table is not filled! \r\n "
                                "Check the table values, and your settings!")
                           : tr("The linearization is on, but the level<=>volume conversion table is not correct! "
                                "\r\nCheck the table values, and your settings!"),
                       mtWarning, {mbOK});
            RefuseOutcome(tr("The linearisation table is not filled correctly."));
            SelectVMTPage();
            return false;
        }
        const Single last = table->Items(table->TableSize() - 1)->OutputValue();
        if (P(17) > last || P(17) < P(16)) {
            MessageDlg(tr("Assignment of 20 mA Value is too high! Please correct it!\r\nPossible maximum value: tank "
                          "height or last point of the volume table"),
                       mtWarning, {mbOK});
            RefuseOutcome(tr("The 20 mA value does not fit the volume table."));
            return false;
        }
        tableWrite = true;
    } else if (!volumeMode && tableChanged && tableChanged->ValueChanged()) {
        if (!AskChangedTableNotInUse(tableWrite, tableClear, tableKept))
            return false;
    }
    items->ClearAll_DownloadUploadCheckedState();
    int marked = 0;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        // A table kept back stays ticked, an edit not sent, and out of the write with its point count.
        const bool keptBack = tableKept
                              && (item->ParameterNumberID() == TableChangedParameter
                                  || item->ParameterNumberID() == TableSizeParameter);
        if (item->Used() && item->Checked() && !item->ReadOnlyParameter() && !keptBack) {
            item->SetCheckedForDownloadUpload(true);
            ++marked;
        }
    }
    // The marks name what the write replaces in the list: none stays behind a write that does not start.
    if (FVMT_Torolni_FileLoad && !tableClear && !AskEmptiedTable(tableClear)) {
        items->ClearAll_DownloadUploadCheckedState();
        return false;
    }
    if (tableClear)
        driver->AddBatchTo_VMTClearBatch();
    if (marked > 0) {
        QString wrong;
        if (driver->CheckParameterValuesIsWrong(wrong)) {
            items->ClearAll_DownloadUploadCheckedState();
            MessageDlg(wrong, mtWarning, {mbOK});
            RefuseOutcome(wrong.simplified());
            return false;
        }
        driver->AddBatchTo_ParamWriteBatch(tableWrite);
        // The device keeps its lengths and volumes through a change of their unit and hands them over in the
        // new one: what every page shows is read back, so that nothing keeps its number under the new unit. A
        // new factor of the optional unit is a new unit as well.
        if (items->GetPDwlUplCheckedState(0) || items->GetPDwlUplCheckedState(1) || items->GetPDwlUplCheckedState(2)
            || items->GetPDwlUplCheckedState(4))
            driver->AddBatchTo_StartInfoBatch();
    } else if (tableWrite) {
        AddVMTWriteSteps(false);
    }
    if (driver->IsBatchListEmpty()) {
        const QStringList withoutAWrite = MarkedWithoutAWrite();
        items->ClearAll_DownloadUploadCheckedState();
        RefuseOutcome(withoutAWrite.isEmpty()
                          ? (tableKept ? TableKeptUnsentReason() : tr("There was nothing to write."))
                      : withoutAWrite.size() == 1
                          ? tr("The device has no write for parameter %1.").arg(withoutAWrite.front())
                          : tr("The device has no write for parameters %1.").arg(withoutAWrite.join(QStringLiteral(", "))));
        return false;
    }
    FWriteCarriesTable = tableWrite;
    FWriteKeepsTableUnsent = tableKept;
    FWriteClearsTable = tableClear;
    FVMT_Torolni_FileLoad = false;
    return true;
}

void THARTQelTM450PrgWForm::DescribeWrite(std::vector<TOutcomeText>& Parts) const
{
    THARTGenericProfilePrgWForm::DescribeWrite(Parts);
    QStringList names;
    QString dampingName;
    THART_QelTM450* driver = TM450Driver();
    if (const TParameterItems* items = Items())
        for (int i = 0; i < items->Count(); ++i)
            // Only what a request of the write carries: the table's change mark is no setting of its own (the
            // table is named instead), and a parameter the device has no write for is not written.
            if (const TParameterItem* item = items->GetItem(i);
                item->CheckedForDownloadUpload() && driver && driver->ParameterWritePlans(item->ParameterNumberID())) {
                // The polling address a file brought is named as the user knows it, not by its parameter.
                if (item->ParameterNumberID() == PollingAddressParameter) {
                    if (!FieldChanged(pwf_PollingAddress))
                        Parts.push_back([] { return THARTGenericPrgWForm::tr("polling address"); });
                    continue;
                }
                names << item->GetDisplayName();
                if (item->ParameterNumberID() == DampingParameter)
                    dampingName = item->GetDisplayName();
            }
    // A damping the device could not hold as typed is not named as written: the damping it took is told instead.
    const std::shared_ptr<std::optional<Single>> taken = FDampingTaken;
    Parts.push_back([names, dampingName, taken] {
        QStringList written = names;
        if (taken && taken->has_value())
            written.removeAll(dampingName);
        std::vector<TOutcomeText> part;
        AddParametersPart(part, written);
        return part.empty() ? QString() : part.front()();
    });
    if (taken && !dampingName.isEmpty())
        Parts.push_back([dampingName, taken] {
            if (!taken->has_value())
                return QString();
            return tr("damping %1 s (%2), the nearest the device can hold to the one typed")
                .arg(FormatFloat(QStringLiteral("0.###"), **taken, UserFormatSettings()), dampingName);
        });
    if (FWriteClearsTable)
        Parts.push_back([] { return tr("linearisation table deleted"); });
    if (FWriteCarriesTable)
        Parts.push_back([] { return tr("linearisation table"); });
    else if (FWriteKeepsTableUnsent)
        Parts.push_back(TableKeptUnsentPart);
    if (const QStringList withoutAWrite = MarkedWithoutAWrite(); !withoutAWrite.isEmpty())
        Parts.push_back([withoutAWrite] { return WithoutAWriteText(withoutAWrite); });
}

QStringList THARTQelTM450PrgWForm::MarkedWithoutAWrite() const
{
    QStringList names;
    const THART_QelTM450* driver = TM450Driver();
    if (const TParameterItems* items = Items(); items && driver)
        for (int i = 0; i < items->Count(); ++i)
            if (const TParameterItem* item = items->GetItem(i);
                item->CheckedForDownloadUpload() && !driver->ParameterWritePlans(item->ParameterNumberID())
                && !GoesWithTheTable(item->ParameterNumberID()))
                names << item->GetDisplayName();
    return names;
}

QString THARTQelTM450PrgWForm::WithoutAWriteText(const QStringList& Names)
{
    const QString list = Names.join(QStringLiteral(", "));
    return Names.size() == 1 ? tr("parameter %1 not written: the device has no write for it").arg(list)
                             : tr("parameters %1 not written: the device has no write for them").arg(list);
}

bool THARTQelTM450PrgWForm::ReadAllSettings()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return false;
    driver->PrepareAllSettingRDBatch();
    AddFinalAssemblyNumberRead();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadSettings);
    return network->OneDeviceCmdInProgress() && network->GetSystemStatus() == sys_stat_ReadSettings;
}

void THARTQelTM450PrgWForm::RefreshAllSettings()
{
    // A number typed and not entered yet is an edit like any other: the question below is asked about it.
    if (!TakeTypedNumbersFor([] { return tr("The settings were not read from the device."); }))
        return;
    // The question names what the read replaces, as the other families' does.
    if (IsSettingsChanged()
        && !ConfirmDropUnsentEdits(UnsentParameterNames(), THARTGenericProfilePrgWForm::UnsentEditNames()))
        return;
    // The user gave the edits up for the device's values: the read replaces each of them (marked as read) and
    // ends them. Should it not start, they stay as they are.
    TParameterItems* items = Items();
    if (items)
        for (int i = 0; i < items->Count(); ++i)
            if (TParameterItem* item = items->GetItem(i); item->Checked())
                item->SetCheckedForDownloadUpload(true);
    FReadDropsEdits = true;
    if (THART_QelTM450* driver = TM450Driver())
        driver->TakeParametersAnswered();
    RunWithOutcome([] { return tr("The settings were read from the device."); },
                   [] { return tr("The settings were not read from the device."); },
                   [this, items] {
                       if (ReadAllSettings())
                           return true;
                       FReadDropsEdits = false;
                       if (items)
                           items->ClearAll_DownloadUploadCheckedState();
                       return false;
                   });
}

QStringList THARTQelTM450PrgWForm::UnsentEditNames()
{
    return THARTGenericProfilePrgWForm::UnsentEditNames() + UnsentParameterNames();
}

QStringList THARTQelTM450PrgWForm::UnsentParameterNames() const
{
    QStringList names;
    bool table = false;
    const TParameterItems* items = Items();
    for (const TUnsentEdit& edit : TakeUnsentEdits()) {
        // A length kept only because the pages show it in a new unit not yet sent is no change of its own: the
        // device converts its lengths when it takes the unit, and only the unit goes out.
        if (!edit.Checked)
            continue;
        // The table's change mark, its size and its switch are the table's edit, which the user made as one.
        if (GoesWithTheTable(edit.Number))
            table = true;
        else if (const TParameterItem* item = items ? items->GetItemByPID(edit.Number) : nullptr)
            names << item->GetDisplayName();
    }
    if (table)
        names << tr("linearisation table");
    return names;
}

std::vector<THARTQelTM450PrgWForm::TUnsentEdit> THARTQelTM450PrgWForm::TakeUnsentEdits() const
{
    std::vector<TUnsentEdit> edits;
    THART_QelTM450* driver = TM450Driver();
    const TParameterItems* items = Items();
    if (!driver || !items)
        return edits;
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* item = items->GetItem(i);
        if (item->Checked() || driver->KeepsUnsentEdit(item->ParameterNumberID()))
            edits.push_back({item->ParameterNumberID(), item->Value(), item->ValueInStr(), item->Checked(),
                             item->ValueChanged()});
    }
    return edits;
}

void THARTQelTM450PrgWForm::PutBackUnsentEdits(const std::vector<TUnsentEdit>& Edits, TVMTHolder* Table)
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!driver || !items)
        return;
    std::set<int> edited;
    items->BeginUpdate();
    for (const TUnsentEdit& edit : Edits) {
        TParameterItem* item = items->GetItemByPID(edit.Number);
        if (!item)
            continue;
        edited.insert(edit.Number);
        if (item->ValueType() == t_pvalue_string)
            item->SetValueInStr(edit.Text);
        else if (item->ValueType() == t_pvalue_string4)
            item->SetValueInStr(edit.Text);
        else
            item->TakeDeviceValue(edit.Value);
        item->SetChecked(edit.Checked);
        item->SetValueChanged(edit.ValueChanged);
    }
    // Whatever else the other window left is the device's.
    for (int i = 0; i < items->Count(); ++i)
        if (TParameterItem* item = items->GetItem(i); !edited.count(item->ParameterNumberID()) && item->Checked())
            item->ValueChangeOKAndClearCheckedState();
    items->ClearAll_DownloadUploadCheckedState();
    items->EndUpdate();
    if (Table && driver->VMT_Table())
        driver->VMT_Table()->Assign(Table);
    UpdateBasicModeFields();
}

void THARTQelTM450PrgWForm::RunOneCommand(std::function<bool()> Command, TSystemStatus Status,
                                          std::initializer_list<int> Carries)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    TParameterItems* items = Items();
    if (!driver || !network || !items)
        return;
    driver->ClearBatchList();
    driver->AddBatchListItem(std::move(Command));
    items->ClearAll_DownloadUploadCheckedState();
    for (int number : Carries)
        items->SetPDwlUplCheckedState(Word(number), true);
    network->StartSingleBatchCommandList(DevIndex(), Status);
    if (!network->OneDeviceCmdInProgress())
        items->ClearAll_DownloadUploadCheckedState();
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
        ClearUserPasswordGombClick();
        return;
    }
    if (State != th_b_status_save) {
        // The editing starts: giving it up brings the parameter back as it is now, an unsent edit of it too.
        if (const TParameterItem* item = Items() ? Items()->GetItemByPID(9) : nullptr)
            FThresholdBeforeModify = TUnsentEdit{9, item->Value(), item->ValueInStr(), item->Checked(),
                                                 item->ValueChanged()};
        return;
    }
    FThresholdBeforeModify.reset();
    const int value = int(std::lround(FMeasureOptimalizeFrm->ThresholdAmpl()));
    // The window's line tells what was written, or why not, as the oscilloscope's tells its own "Save". So does the
    // oscilloscope's line, which would otherwise go on telling an earlier save's threshold as the device's.
    const QPointer<TOscilloscopeForm> diagram = FOscilloscopeDiagram;
    if (diagram)
        diagram->ShowOutcome(QString(), false);
    RunWithOutcome([value] { return ThresholdSavedText(value); }, [value] { return ThresholdNotSavedText(value); },
                   [this, driver] {
                       TParameterItems* items = Items();
                       TParameterItem* item = items ? items->GetItemByPID(9) : nullptr;
                       if (!item)
                           return false;
                       // A threshold the device does not take leaves the device's on the page, as the
                       // oscilloscope's "Save" does.
                       const Single before = driver->ThresholdHeldMv(item->LastOkValue());
                       items->SetPValue(9, FMeasureOptimalizeFrm->ThresholdAmpl());
                       StartThresholdWrite(before);
                       return true;
                   },
                   [diagram](const QString& Text, bool Failed) {
                       if (diagram)
                           diagram->ShowOutcome(Text, Failed);
                   });
}

void THARTQelTM450PrgWForm::StartThresholdWrite(Single Before)
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    FThresholdWriteBefore = Before;
    // One command of its own: the answer to pair 3 settles parameters 9 and 10 only, other edits stay ticked.
    RunOneCommand([driver] { return driver->WrParamPairs(3); }, sys_stat_OneCMD, {9, 10});
    // A command that did not go out leaves the device's threshold.
    if (TBaseHARTNetwork* network = Network();
        FThresholdWriteBefore && (!network || !network->OneDeviceCmdInProgress()))
        EndThresholdWrite(true);
}

void THARTQelTM450PrgWForm::ThresholdEditCancelled()
{
    const std::optional<TUnsentEdit> before = std::exchange(FThresholdBeforeModify, std::nullopt);
    TParameterItems* items = Items();
    TParameterItem* item = items ? items->GetItemByPID(9) : nullptr;
    if (before && item) {
        item->TakeDeviceValue(before->Value);
        item->SetChecked(before->Checked);
        item->SetValueChanged(before->ValueChanged);
        FMeasureOptimalizeFrm->SetThresholdAmpl(item->Value());
    }
    // "Send" stays only for the edits left.
    RefreshSettingsChangedState();
}

void THARTQelTM450PrgWForm::KeyDown(int& Key, TShiftState Shift)
{
    // In the threshold being edited, Escape gives the editing up and Enter saves it, as "Save" and as in the
    // oscilloscope: taken only as an edit for a later "Send", the value would stand in the field with the field
    // still open, neither saved nor given up.
    const bool enter = Key == Qt::Key_Return || Key == Qt::Key_Enter;
    if ((Key == Qt::Key_Escape || enter) && Shift == 0 && FMeasureOptimalizeFrm->ThresholdEditing()) {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && FMeasureOptimalizeFrm->ThresholdFrm()->isAncestorOf(focus)) {
            Key = 0;
            if (enter)
                FMeasureOptimalizeFrm->ThresholdModifyAmplitudeGombClick();
            else
                FMeasureOptimalizeFrm->CancelThresholdEditing();
            return;
        }
    }
    THARTGenericProfilePrgWForm::KeyDown(Key, Shift);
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
    SetLastDevSettingsLoadFromFileIsOk(false);
    TDev_HartGeneric* device = WindowDevice();
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!device || !driver || !items)
        return;
    // Identity texts and "Output and PV" numbers typed and not sent are nothing a file settles: asked first.
    bool fields = false;
    if (!ConfirmLoadOverFieldEdits(fields))
        return;
    // The table as the window holds it: a file that brings the same pairs leaves nothing of it to send.
    const auto tablePairs = [driver] {
        std::vector<std::pair<Single, Single>> pairs;
        if (TVMTHolder* table = driver->VMT_Table())
            for (int i = 0; i < table->TableSize(); ++i)
                pairs.emplace_back(table->Items(i)->InputValue(), table->Items(i)->OutputValue());
        return pairs;
    };
    const std::vector<std::pair<Single, Single>> pairsBefore = tablePairs();
    // What the file leaves to be sent is settled against the list as the window holds it now.
    TSettingsFileLoadEdits edits(ParameterHolder());
    const double millimetresBefore = driver->MillimetresPerListLengthUnit();
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    Integer loaded = 0;
    QString fileName;
    // What the device holds read-only and the file brought is left out, and named.
    QStringList readOnly;
    {
        TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
            CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, device);
        editor->SetExitOnApply(true);
        loaded = editor->LoadFromFile(false, QString());
        fileName = editor->LastLoadedFileName();
        for (Integer number : editor->LeftOutReadOnly())
            if (const TParameterItem* item = items->GetItemByPID(Word(number)))
                readOnly << item->GetDisplayName();
    }
    if (!alive)
        return;
    if (loaded != 1) {
        edits.RestoreTransferMarks();
        ShowFileLoadOutcome(fileName, false);
        return;
    }
    SetLastDevSettingsLoadFromFileIsOk(true);
    if (fields)
        DropFieldEditsForFile();
    // The list's lengths are in the unit its settings name, the device's as well: a file that brings another
    // length unit (the device's own, after a unit chosen and not sent) brings its lengths in it, and the
    // lengths it does not bring are the window's in that unit. So are the table's levels the window held.
    std::vector<std::pair<Single, Single>> pairsHeld = pairsBefore;
    if (const double millimetresAfter = driver->MillimetresPerListLengthUnit();
        millimetresBefore > 0 && millimetresAfter > 0) {
        edits.ConvertHeldValues(driver->ListLengthParameters(), millimetresBefore / millimetresAfter);
        if (millimetresBefore != millimetresAfter)
            for (auto& [level, volume] : pairsHeld)
                level = Single(level * millimetresBefore / millimetresAfter);
    }
    std::vector<Integer> fileEdits = edits.Settle(ValuesReadFromDevice());
    // What the window holds greyed or read-only in the state the file's values put it in takes back the window's value.
    const std::vector<TValueLeftOut> leftOut = edits.LeaveOut(driver, fileEdits);
    // A file's value is an edit as a typed one is: ticked, with no mark of a transfer under way, so that what
    // reads or writes other values before the next Send (the write protection, a field's own write) keeps it.
    for (Integer number : fileEdits)
        if (TParameterItem* item = items->GetItemByPID(number))
            item->SetCheckedForDownloadUpload(false);
    // A unit the file took back to the device's takes the units a calculation system chosen before brought
    // along with it: nothing of them is left to send.
    DropUnitsBackAtTheDevices();
    AddressParameterShown();
    const bool settingEdits = std::any_of(fileEdits.begin(), fileEdits.end(), [items](Integer Number) {
        const TParameterItem* item = items->GetItemByPID(Word(Number));
        return item && item->Checked();
    });
    UpdateBasicModeFields();
    const std::vector<std::pair<Single, Single>> pairsAfter = tablePairs();
    // A level held in another unit and converted is the same level where it differs in its last digits only.
    const bool sameTable = std::equal(pairsAfter.begin(), pairsAfter.end(), pairsHeld.begin(), pairsHeld.end(),
                                      [](const auto& A, const auto& B) {
                                          return A.second == B.second
                                                 && std::abs(A.first - B.first)
                                                        <= 1e-6F * std::max(1.0F, std::abs(A.first));
                                      });
    const bool tableEdit = P(21) > 0 && !sameTable;
    if (tableEdit) {
        if (TParameterItem* table = items->GetItemByPID(TableChangedParameter)) {
            table->SetValueChanged(true);
            table->SetChecked(true);
        }
    }
    // A file that emptied a table the device holds: the next write asks whether to delete it.
    FVMT_Torolni_FileLoad = !pairsBefore.empty() && pairsAfter.empty();
    if (settingEdits || tableEdit || FVMT_Torolni_FileLoad)
        MarkSettingsChanged();
    else
        RefreshSettingsChangedState();
    ShowFileLoadOutcome(
        fileName, true,
        [leftOut, replaced = edits.ReplacedEdits()] { return TSettingsFileLoadEdits::Notes(leftOut, replaced); },
        readOnly);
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

void THARTQelTM450PrgWForm::VMTGetButtonClick(bool OnlySelected)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    if (OnlySelected)
        driver->PrepareVMTReadOnlySelectedBatch();
    else
        driver->PrepareVMTReadBatch();
    // The user asked for the device's table: it replaces the one on the page, edited or not.
    TParameterItems* items = Items();
    if (items)
        items->SetPDwlUplCheckedState(TableChangedParameter, true);
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_GETVMT);
    if (items && !network->OneDeviceCmdInProgress())
        items->ClearAll_DownloadUploadCheckedState();
}

void THARTQelTM450PrgWForm::AddVMTWriteSteps(bool OnlySelected)
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!driver || !items)
        return;
    const Integer mode = GeneratorMode();
    const TParameterItem* volumeUnit = items->GetItemByPID(2);
    if (mode == ModeVolume || mode == ModeUllageVolume
        || (volumeUnit && (volumeUnit->Checked() || volumeUnit->ValueChanged())))
        driver->AddBatchTo_NewVolUnitBatch(Integer(P(2)));
    if (OnlySelected)
        driver->AddBatchTo_VMTWriteOnlySelectedBatch();
    else
        driver->AddBatchTo_VMTWriteBatch();
}

bool THARTQelTM450PrgWForm::VMTSendButtonClick(bool OnlySelected)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return false;
    if (const TVMTHolder* table = driver->VMT_Table(); table && table->ReadInPart()) {
        RefuseOutcome(TableReadInPartReason(table->PairsReadInPart(), table->GetTableSize()));
        return false;
    }
    if (!ConfirmWriteAccess() || !CheckVMTTableBeforeSend())
        return false;
    driver->ClearBatchList();
    AddVMTWriteSteps(OnlySelected);
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendVMT);
    return true;
}

void THARTQelTM450PrgWForm::VMTDelAllButtonClick(bool& DelEnabled)
{
    DelEnabled = false;
    const Integer mode = GeneratorMode();
    if (mode == ModeVolume || mode == ModeUllageVolume) {
        MessageDlg(tr("The linearization table can not be deleted because the table is in use!\r\nThe current source "
                      "mode: volume or ullage volume mode is selected."),
                   mtWarning, {mbOK});
        return;
    }
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network || !ConfirmWriteAccess())
        return;
    if (MessageDlg(tr("Attention! This action deletes the entire table in this device's!\r\n Are you sure you want to "
                      "delete the entire table?"),
                   mtConfirmation, {mbYes, mbCancel})
        != mrYes)
        return;
    driver->ClearBatchList();
    driver->AddBatchTo_VMTClearBatch();
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendVMT);
    DelEnabled = true;
}

void THARTQelTM450PrgWForm::StartPasswordBatch(const QString& Password, std::shared_ptr<TProtectionOutcome> Outcome)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    driver->SetPassword(Password);
    driver->PrepareSetResetPasswordBatch();
    // The device sets or clears its protection by the password it gets; its status read (command 15) after
    // the password tells which it did.
    FProtection = std::move(Outcome);
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
    if (!network->OneDeviceCmdInProgress())
        FProtection.reset();
}

bool THARTQelTM450PrgWForm::ProtectionAsAsked() const
{
    THART_QelTM450* driver = TM450Driver();
    return !FProtection || (driver && driver->DeviceIsWriteProtected() == (FProtection->Aim == pa_Protect));
}

void THARTQelTM450PrgWForm::ChangeWriteProtection(TProtectionAim Aim)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return;
    const bool protect = Aim == pa_Protect;
    // What the batch ended with, kept for the texts (made again at a language switch).
    auto outcome = std::make_shared<TProtectionOutcome>();
    outcome->Aim = Aim;
    RunWithOutcome(
        [protect] {
            return protect ? tr("The device is write protected now.") : tr("The device's write protection is cleared.");
        },
        [protect, outcome] {
            if (outcome->Refused)
                return protect ? tr("The write protection was not set: the device is not write protected.")
                               : tr("The write protection was not cleared: the device is still write protected.");
            return protect ? tr("The write protection was not set.") : tr("The write protection was not cleared.");
        },
        [this, protect, outcome] {
            // Setting it takes a new password typed twice; clearing it the device's password.
            QString password;
            TModalResult answer = mrCancel;
            const QPointer<THARTQelTM450PrgWForm> alive(this);
            if (protect) {
                TOwnedPtr<TSetDeviceSecurityPSW> form = CreateOwned<TSetDeviceSecurityPSW>(this, false);
                answer = form->ShowModal();
                password = form->PasswordStr();
            } else {
                TOwnedPtr<TOpenDevicePasswordForm> form = CreateOwned<TOpenDevicePasswordForm>(this, false);
                answer = form->ShowModal();
                password = form->PasswordStr();
            }
            if (!alive)
                return false;
            if (answer != mrOk) {
                RefuseOutcome(tr("No password was given."));
                return false;
            }
            StartPasswordBatch(password, outcome);
            return FProtection != nullptr;
        });
}

void THARTQelTM450PrgWForm::SetUserPasswordGombClick()
{
    ChangeWriteProtection(pa_Protect);
}

void THARTQelTM450PrgWForm::ClearUserPasswordGombClick()
{
    ChangeWriteProtection(pa_Unprotect);
}

void THARTQelTM450PrgWForm::OperatingModeModifyGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    TOwnedPtr<TOpenDeviceServicePasswordForm> code = CreateOwned<TOpenDeviceServicePasswordForm>(this);
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    const TModalResult answer = code->ShowModal();
    if (!alive)
        return;
    if (answer != mrOk) {
        ShowOutcomeNow([] { return tr("Not done: no service code was given."); }, true);
        return;
    }
    const Word number = code->Password();
    RunOneCommand([driver, number] { return driver->GetAuthorisationSpec(number); }, sys_stat_OneCMD);
}

void THARTQelTM450PrgWForm::InputDistanceSearchGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    if (driver->DeviceIsWriteProtected()) {
        ClearUserPasswordGombClick();
        return;
    }
    // A field that shows no number holds no distance: the search is not sent with one the user never gave.
    if (FMeasureOptimalizeFrm->InputDistance_SpinEdit()->ShowsNoValue()) {
        RunWithOutcome(nullptr, [] { return tr("The input distance search was not started."); }, [this] {
            RefuseOutcome(tr("No distance was entered: type the distance to search near first."));
            return false;
        });
        return;
    }
    if (TParameterItems* items = Items())
        items->SetPValue(24, FMeasureOptimalizeFrm->InputDistance());
    RunWithOutcome([] { return tr("The device took the distance typed for its input distance search."); },
                   [] { return tr("The input distance search was not started."); },
                   [this, driver] {
                       RunOneCommand([driver] { return driver->InputDistance(); }, sys_stat_OneCMD);
                       return true;
                   });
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
    // The search's end says what it found, or that it found nothing the window could read.
    if (!timedOut) {
        ShowOutcomeNow([] { return tr("The probe length search was stopped before its end: no probe length was read."); },
                       true);
        return;
    }
    RunWithOutcome(
        [this] {
            if (!FProbeLengthSaveGomb->isEnabled())
                return tr("The probe length search ended without a probe length found.");
            return tr("The probe length search ended: it found %1. \"Save\" writes it into the device (P07).")
                .arg(ProbeLengthShownText());
        },
        [] { return tr("The probe length search ended, but its result was not read from the device."); },
        [this, driver] {
            RunOneCommand([driver] { return driver->ReadProbeLengthResults(); }, sys_stat_OneCMD);
            TBaseHARTNetwork* network = Network();
            return network && network->OneDeviceCmdInProgress();
        });
}

QString THARTQelTM450PrgWForm::ProbeLengthShownText() const
{
    const QLabel* unit = FProbeLengthSpin->parentWidget()->findChild<QLabel*>(QStringLiteral("PL"));
    return FProbeLengthSpin->text() + (unit ? QLatin1Char(' ') + unit->text() : QString());
}

void THARTQelTM450PrgWForm::ShowProbeLengthFound(bool Anew)
{
    const THART_QelTM450* driver = TM450Driver();
    if (!driver || !FProbeLengthSpin || !FProbeLengthShownMm)
        return;
    const Byte unit = driver->ListLengthUnitCode();
    if (!Anew && unit == FProbeLengthShownUnit)
        return;
    FProbeLengthShownUnit = unit;
    FProbeLengthSpin->SetValue(driver->MMToLengthUnit(*FProbeLengthShownMm));
}

void THARTQelTM450PrgWForm::AutoProbeLengthSaveGombClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || !FProbeLengthSpin->CheckTypedValue())
        return;
    // The length shown, the one found or the one typed in its place, in the unit the pages show lengths in: the
    // device takes it in its own.
    const double shown = FProbeLengthSpin->Value();
    driver->SetNewProbeLength(Single(driver->ListLengthToDevice(shown)));
    const QString length = ProbeLengthShownText();
    // The probe length saved is the device's probe length from then on, an edit of it or not.
    RunWithOutcome([length] { return tr("The probe length %1 was saved into the device (P07).").arg(length); },
                   [length] { return tr("The probe length %1 was not saved into the device.").arg(length); },
                   [this, driver] {
                       RunOneCommand([driver] { return driver->SaveNewProbeLengthFromResults(); }, sys_stat_OneCMD,
                                     {7});
                       TBaseHARTNetwork* network = Network();
                       return network && network->OneDeviceCmdInProgress();
                   });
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
    // The reset changes settings of the device: the line tells it, and what the window shows then (read again, or
    // not the device's until it is read).
    const bool readAgain = FAutoRefresh->isChecked();
    RunWithOutcome(
        [readAgain] {
            return readAgain ? tr("The selected parameters of the device were reset to their default values; the "
                                  "window reads them from the device again.")
                             : tr("The selected parameters of the device were reset to their default values; the "
                                  "window shows the device's values once they are read (\"Refresh\").");
        },
        [] { return tr("The selected parameters of the device were not reset to their default values."); },
        [this, driver, network] {
            driver->SetServicePasswordToDefault();
            driver->PrepareResetSelectedParametersBatch(FResetUser->isChecked(), FResetFactory->isChecked());
            FResetParameters = true;
            network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
            return true;
        });
    FResetUser->setChecked(false);
    FResetFactory->setChecked(false);
}

void THARTQelTM450PrgWForm::ModifyServiceSettingsGombClick()
{
    TDev_HartGeneric* device = WindowDevice();
    if (!device || !TM450Driver())
        return;
    // The service window works on the same list and shows the device's values: the unsent edits leave the list
    // while it is open and come back when it closes, to be sent with the next "Send".
    THART_QelTM450* driver = TM450Driver();
    const std::vector<TUnsentEdit> edits = TakeUnsentEdits();
    TOwnedPtr<TVMTHolder> table;
    if (driver->KeepsUnsentTable() && driver->VMT_Table()) {
        table = CreateOwned<TVMTHolder>(nullptr);
        table->Assign(driver->VMT_Table());
    }
    TOwnedPtr<TTM450ServiceSettingsModifyForm> service = CreateOwned<TTM450ServiceSettingsModifyForm>(this, device);
    const QPointer<THARTQelTM450PrgWForm> alive(this);
    service->ShowModal();
    if (!alive)
        return;
    const bool changed = service->AnySettingsChanged();
    service.reset();
    PutBackUnsentEdits(edits, table.get());
    // "Send" is on again for them (the other window's clearing of the marks had it off).
    if (IsSettingsChanged())
        MarkSettingsChanged();
    else
        RefreshSettingsChangedState();
    if (!changed)
        return;
    UpdateDeviceAllFields();
    // The settings the service window changed are read; the edits stay.
    ReadAllSettings();
}

void THARTQelTM450PrgWForm::ShowOscilloscopeWindowGombClick()
{
    if (!FOscilloscopeDiagram) {
        FOscilloscopeDiagram = Create<TOscilloscopeForm>(this);
        // A window of the programming window's own, so that its modal state leaves it usable.
        FOscilloscopeDiagram->setParent(this, FOscilloscopeDiagram->windowFlags() | Qt::Window);
        if (THART_QelTM450* driver = TM450Driver())
            FOscilloscopeDiagram->SetOscDataHolder(driver->OscilloscopeORVIX());
        // Its value fields show and edit this window's parameter list.
        FOscilloscopeDiagram->SetParameterHolder(ParameterHolder());
        FOscilloscopeDiagram->OnRefreshGomb = [this](TObject*, Byte AskedGain) {
            OscilloscopeRefreshRequest(AskedGain);
        };
        FOscilloscopeDiagram->OnThresholdModifyAmplitudeGomb = [this](TObject*, Byte& State) {
            OscilloscopeThresholdRequest(State);
        };
        // With "Auto refresh" ticked the window shows a picture of its own once it is open.
        FOscilloscopeDiagram->SetAutoRefreshWhenShowEnabled(true);
    }
    if (FOscilloscopeDiagram->isMinimized())
        FOscilloscopeDiagram->showNormal();
    FOscilloscopeDiagram->Show();
}

void THARTQelTM450PrgWForm::OscilloscopeRefreshRequest(Byte AskedGain)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network || !FOscilloscopeDiagram)
        return;
    // The window's own refresh asks nobody: a write-protected device is then left alone, and so is a network that
    // runs another batch.
    const bool automatic = FOscilloscopeDiagram->RefreshIsAutomatic();
    if (automatic ? driver->DeviceIsWriteProtected() || network->OneDeviceCmdInProgress() : !ConfirmWriteAccess())
        return;
    FOscilloscopeDiagram->SetRefreshGombDisabled(true);
    driver->SetAskedGain_OscilloscopeFncORVIXField(AskedGain);
    driver->PrepareOscDataReadBatch();
    // Its end may come before the start returns.
    FOscilloscopeReading = true;
    FOscilloscopeReadError.clear();
    // A read the user did not start runs in the background: nothing comes up over the picture it refreshes.
    bool started = false;
    if (automatic) {
        started = StartBackgroundBatch(sys_stat_ReadingDeviceData);
    } else {
        network->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadingDeviceData);
        started = network->GetSystemStatus() == sys_stat_ReadingDeviceData;
    }
    if (!started)
        FOscilloscopeReading = false;
    // A read that did not start leaves the window usable.
    if (FOscilloscopeDiagram && !started)
        FOscilloscopeDiagram->SetRefreshGombDisabled(false);
}

QString THARTQelTM450PrgWForm::PictureNotReadText()
{
    return tr("The oscilloscope's picture was not read from the device.");
}

void THARTQelTM450PrgWForm::OscilloscopeReadEnded(bool Failed, QString Reason)
{
    FOscilloscopeReading = false;
    FOscilloscopeReadError.clear();
    // A picture the device did not give is told where the user looks, the oscilloscope and this window's line
    // (which stays after the oscilloscope is closed), whoever started the read.
    const auto told = [Reason] {
        return Reason.isEmpty() ? PictureNotReadText() : PictureNotReadText() + QLatin1Char(' ') + Reason;
    };
    if (Failed)
        ShowOutcomeNow(told, true);
    if (FOscilloscopeDiagram)
        FOscilloscopeDiagram->ReadEnded(Failed, Failed ? told() : QString());
}

void THARTQelTM450PrgWForm::OscilloscopeThresholdRequest(Byte& State)
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || !FOscilloscopeDiagram)
        return;
    if (driver->DeviceIsWriteProtected()) {
        State = th_b_status_not_enabled_modify;
        ClearUserPasswordGombClick();
        return;
    }
    if (State != th_b_status_save)
        return;
    const int value = FOscilloscopeDiagram->ThresholdSpinValue();
    // The oscilloscope is where the user pressed "Save": its line tells what was written and where, or why not. A
    // threshold not written leaves the device's in the list, which its field shows again.
    const QPointer<TOscilloscopeForm> diagram = FOscilloscopeDiagram;
    RunWithOutcome(
        [value] { return ThresholdSavedText(value); }, [value] { return ThresholdNotSavedText(value); },
        [this, driver, value] {
            TParameterItems* items = Items();
            TParameterItem* item = items ? items->GetItemByPID(9) : nullptr;
            if (!item)
                return false;
            // Only a value the device takes goes out. The list refuses one outside the range, and what would go out
            // then is the value it holds, not the one typed. The field has put the typed value into the list already.
            const Single before = driver->ThresholdHeldMv(item->LastOkValue());
            if (value < OscThresholdMinMv || value > OscThresholdMaxMv
                || (items->SetPValue(9, Single(value)), item->Value() != Single(value))) {
                RefuseOutcome(ThresholdOutOfRangeReason());
                return false;
            }
            FOsciloFormThresholModifyVolt = true;
            StartThresholdWrite(before);
            return true;
        },
        [diagram](const QString& Text, bool Failed) {
            if (diagram)
                diagram->ShowOutcome(Text, Failed);
        });
}

void THARTQelTM450PrgWForm::EndThresholdWrite(bool Failed)
{
    const std::optional<Single> before = std::exchange(FThresholdWriteBefore, std::nullopt);
    TParameterItems* items = Items();
    TParameterItem* item = items ? items->GetItemByPID(9) : nullptr;
    if (!before || !Failed || !item)
        return;
    // A write the device did not take leaves the threshold it held before.
    items->SetPDeviceValue(9, *before);
    item->ValueChangeOKAndClearCheckedState();
    FMeasureOptimalizeFrm->SetThresholdAmpl(P(9));
    RefreshSettingsChangedState();
}

QString THARTQelTM450PrgWForm::ThresholdSavedText(int Value)
{
    return tr("The threshold value %1 mV was written into the device (P09).").arg(Value);
}

QString THARTQelTM450PrgWForm::ThresholdNotSavedText(int Value)
{
    return tr("The threshold value %1 mV was not written into the device.").arg(Value);
}

QString THARTQelTM450PrgWForm::ThresholdOutOfRangeReason()
{
    return tr("The device takes a threshold of %1 to %2 mV.").arg(OscThresholdMinMv).arg(OscThresholdMaxMv);
}

// ---------------------------------------------------------------------------------------------------------
// Batch events

namespace {

// At every end of a batch: a write that ended before its last parameter marks those the device did not
// confirm "Not written!" and returns their names.
QStringList EndWrite(THART_QelTM450* Driver, TBaseHARTNetwork* Network, TParameterItems* Items, bool EndedEarly,
                     QStringList* Written = nullptr)
{
    return EndOfParameterWrite(
        Driver, Network ? Network->GetSystemStatus() : sys_stat_IDLE, EndedEarly, PortLostUnder(Network),
        [Items](int Number, const QString& Text) {
            if (TParameterItem* item = Items ? Items->GetItemByPID(Number) : nullptr)
                item->SetStatus(Text);
        },
        {}, {}, Written);
}

} // namespace

bool THARTQelTM450PrgWForm::AnswerIsClean() const
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return false;
    const QString frame = driver->LastFrameErrorStr();
    return (frame == QLatin1String("OK") || frame == QLatin1String("LENGTH"))
           && driver->HARTErrorStr() == QLatin1String("OK!");
}

void THARTQelTM450PrgWForm::NetworkDeviceChangedPrgCalWF(Byte, TSystemStatus SystemState,
                                                         TRetryErrorMode& RetryReSendMode)
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    // The damping and the range a write answered with are the device's values, also after a field's own write: a
    // later load measures a file's value against them. A parameter with an edit of its own keeps it.
    const auto answered = [items](int Number, Single Value) {
        if (TParameterItem* item = items ? items->GetItemByPID(Number) : nullptr;
            item && !item->Checked() && item->Value() == Value)
            item->ValueChangeOK();
    };
    if (driver && items && (driver->CmdReceived() == 34 || driver->CmdReceived() == 35)
        && (driver->LastResponseCodes().ResponsesCMD == 8 || AnswerIsClean())) {
        if (driver->CmdReceived() == 34) {
            answered(DampingParameter, driver->Damping());
        } else {
            answered(16, driver->PVRangeValue().Lower);
            answered(17, driver->PVRangeValue().Upper);
        }
    }
    // The device could not hold the damping written as it was typed and took the nearest it can (a warning, the
    // value taken in the answer, which the list holds now): the field shows it, and the write's outcome tells it.
    if (driver && items && driver->CmdReceived() == 34 && driver->DampingSetToNearest()) {
        if (FDampingTaken && driver->ParameterWriteRunning())
            *FDampingTaken = P(DampingParameter);
        FMeasureOptimalizeFrm->SetDampingTime(Integer(P(DampingParameter)));
        return;
    }
    if (!driver || !items || !AnswerIsClean())
        return;
    const auto accept = [items](int Number) {
        if (TParameterItem* item = items->GetItemByPID(Number))
            item->ValueChangeOKAndClearCheckedState();
    };
    switch (driver->CmdReceived()) {
    case 15:
        // After a password: a device that did not take the write protection asked for ends the batch as failed.
        if (FProtection && !ProtectionAsAsked()) {
            FProtection->Refused = true;
            RetryReSendMode = rt_errMode_immediately_end_process;
        }
        break;
    case 6:
        // The device is at the address written: it stays in the identity (not put back at the batch's end),
        // and the pages show it. The address parameter's edit of that address is sent with it.
        PollingAddressConfirmed();
        if (TParameterItem* address = items ? items->GetItemByPID(PollingAddressParameter) : nullptr;
            address && address->Checked()
            && Integer(address->Value()) == Integer(driver->DeviceIdentData()->ShortAddress()))
            address->ValueChangeOKAndClearCheckedState();
        UpdateAddressingFields();
        RefreshSettingsChangedState();
        break;
    // The device confirmed the identity fields written: they are no longer edits to send.
    case 16:
        // The device's number replaces one typed when the user asked for it ("Read", or a read the edits were
        // given up for) and shows wherever nothing was typed; a read that keeps the edits keeps it.
        if (!FieldChanged(pwf_FinalAssemblyNumber) || FReadDropsEdits || FirstSettingsDownloadATFormShow()
            || SystemState == sys_stat_OneCMD) {
            ClearFieldChanged(pwf_FinalAssemblyNumber);
            UpdateAddressingFields();
            RefreshSettingsChangedState();
        }
        break;
    case 17:
        ClearFieldChanged(pwf_Message);
        RefreshSettingsChangedState();
        break;
    case 18:
        TagDescriptorDateConfirmed();
        RefreshSettingsChangedState();
        break;
    case 19:
        ClearFieldChanged(pwf_FinalAssemblyNumber);
        RefreshSettingsChangedState();
        break;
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
    case 171:
        // A parameter reset puts the device on short address 0.
        if (driver->LastResponseCodes().ResponsesCMD == 0 && driver->LastTransNum() == 0) {
            driver->DeviceIdentData()->SetShortAddress(0);
            UpdateDeviceAllFields();
        }
        break;
    case 174:
        switch (driver->LastTransNum()) {
        case 0: QTimer::singleShot(0, this, [this] { ProbeLengthSearchStarted(); }); break;
        case 1:
            // The device hands the length found over in its own unit; the pages show lengths in the list's (a
            // new unit chosen and not sent is one).
            if (const std::optional<Single> found = driver->GetNewProbeLength()) {
                FProbeLengthShownMm = driver->LengthUnitToMM(driver->DeviceLengthToList(*found));
                ShowProbeLengthFound(true);
                FProbeLengthSpin->setEnabled(true);
                FProbeLengthSaveGomb->setEnabled(true);
            }
            break;
        case 2:
            // The probe length saved is the device's.
            accept(7);
            FMeasureConfigFrm->SetProbeLength(P(7));
            FProbeLengthShownMm = driver->LengthUnitToMM(P(7));
            ShowProbeLengthFound(true);
            RefreshSettingsChangedState();
            break;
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
            // The device refused the password: the batch failed, its outcome names why.
            if (FProtection)
                FProtection->Refused = true;
            RetryReSendMode = rt_errMode_EndError;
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
    // The oscilloscope's own read may end while an act of the user's waits behind its question (a write asked
    // about, a reset, a read that drops the edits): nothing of that act is this read's to end or to clear.
    if (EndingBatchByItself()) {
        if (FOscilloscopeReading)
            OscilloscopeReadEnded(ProgressEnd_EndError, FOscilloscopeReadError);
        // Closed while its read ran, the oscilloscope is usable again when it opens.
        if (FOscilloscopeDiagram)
            FOscilloscopeDiagram->SetRefreshGombDisabled(false);
        return;
    }
    TParameterItems* items = Items();
    TBaseHARTNetwork* network = Network();
    const bool firstDownload = FirstSettingsDownloadATFormShow();
    const bool reset = FResetParameters;
    const bool oscilloscopeThreshold = FOsciloFormThresholModifyVolt;
    const bool dropRead = std::exchange(FReadDropsEdits, false);
    SetFirstSettingsDownloadATFormShow(false);
    FResetParameters = false;
    FOsciloFormThresholModifyVolt = false;
    EndThresholdWrite(ProgressEnd_EndError);
    // The marks named what this batch replaces in the list; the next answers, whoever asks for them, leave
    // every unsent edit where it is.
    struct TMarksEnd
    {
        TParameterItems* Items;
        ~TMarksEnd()
        {
            if (Items)
                Items->ClearAll_DownloadUploadCheckedState();
        }
    } marksEnd{items};
    // A write takes as the device's only what it brought there (read before the write's record ends): an edit
    // it did not carry (a password, a reset), or that the device did not confirm, stays marked to go out with
    // the next "Send".
    THART_QelTM450* driver = TM450Driver();
    std::set<int> written;
    std::set<int> carried;
    const bool parameterWrite = driver && driver->ParameterWriteRunning();
    if (items && parameterWrite)
        for (int i = 0; i < items->Count(); ++i) {
            const int number = items->GetItem(i)->ParameterNumberID();
            if (driver->ParameterWritePlans(number))
                carried.insert(number);
            if (driver->ParameterWrittenSoFar(number))
                written.insert(number);
        }
    if (FOscilloscopeReading)
        OscilloscopeReadEnded(ProgressEnd_EndError, FOscilloscopeReadError);
    // A window closed while its read ran is usable again when it opens.
    if (FOscilloscopeDiagram && !FOscilloscopeDiagram->isVisible())
        FOscilloscopeDiagram->SetRefreshGombDisabled(false);
    if (FOscilloscopeDiagram && FOscilloscopeDiagram->isVisible()) {
        FOscilloscopeDiagram->SetRefreshGombDisabled(false);
        FOscilloscopeDiagram->activateWindow();
        FOscilloscopeDiagram->setFocus();
        // The threshold written from the oscilloscope shows in a new picture when the window asks for it.
        if (oscilloscopeThreshold && !ProgressEnd_EndError)
            FOscilloscopeDiagram->AutoRefreshOscilloDiagramData();
    }
    QStringList writtenNames;
    const QStringList notWritten = EndWrite(TM450Driver(), network, items, ProgressEnd_EndError, &writtenNames);
    OutcomeWritten(writtenNames);
    OutcomeNotWritten(notWritten);
    // A write cut short whose first requests the device took is not told as one that wrote nothing.
    if (ProgressEnd_EndError && parameterWrite && !written.empty())
        OutcomePartlyWritten();
    if (FProtection)
        FProtection->Refused = FProtection->Refused || (!ProgressEnd_EndError && !ProtectionAsAsked());
    FProtection.reset();
    if (!items || !network)
        return;
    const TSystemStatus status = network->GetSystemStatus();
    // What a write that ended early got into the device is the device's all the same.
    if (parameterWrite && ProgressEnd_EndError)
        TakeWrittenAsTheDevices(parameterWrite, carried, written, false);
    // What is still to send stays marked: parameters keep their ticks until written, the identity fields
    // their flags until the device confirmed them.
    RefreshSettingsChangedState();
    if (ProgressEnd_EndError) {
        if (firstDownload && status == sys_stat_ReadSettings) {
            // The values shown are the ones the program held before: the window says so until a read succeeds.
            // A read that the lost port ended says no more: the loss has its message.
            SetValuesReadFromDevice(false);
            if (!PortLostUnder(network))
                MessageDlg(tr("The device's current settings, and download parameters failed!\r\nCheck the device "
                              "and try again!"),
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
        ParameterTransferred(TableChangedParameter);
        if (items->GetParamCheckedNum() == 0)
            ClearSettingsChanged();
        break;
    case sys_stat_GETVMT:
        // The table read is the device's table: no change of it waits to be sent.
        ParameterTransferred(TableChangedParameter);
        RefreshSettingsChangedState();
        break;
    case sys_stat_SendParams:
        TakeWrittenAsTheDevices(parameterWrite, carried, written);
        RefreshSettingsChangedState();
        break;
    case sys_stat_ReadSettings:
        SetValuesReadFromDevice(true);
        if (firstDownload || dropRead) {
            // The identity fields given up with the rest show what the device holds.
            if (dropRead)
                GiveUpIdentityEdits();
            // An edit given up that the read brought nothing for (the input distance, which no request reads) goes
            // back to the device's value as the window last knew it, not to be taken as the device's as it stands.
            bool putBack = false;
            if (const std::set<int> answered = driver ? driver->TakeParametersAnswered() : std::set<int>{}; dropRead)
                for (int i = 0; i < items->Count(); ++i)
                    if (TParameterItem* item = items->GetItem(i);
                        item->Checked() && !answered.count(item->ParameterNumberID()))
                        putBack = item->BackToLastOkValue() || putBack;
            items->AllValuesChangedOKAndClearCheckedState();
            ClearSettingsChanged();
            if (putBack && !firstDownload)
                UpdateBasicModeFields();
        } else {
            // A read the user did not give the edits up for: what it brought is the device's, the edits stay.
            TakeWrittenAsTheDevices(false, {}, {});
            RefreshSettingsChangedState();
        }
        if (firstDownload)
            UpdateBasicModeFields();
        break;
    case sys_stat_SendSettings:
        TakeWrittenAsTheDevices(parameterWrite, carried, written);
        RefreshSettingsChangedState();
        if (reset && FAutoRefresh->isChecked())
            ReadAllSettings();
        else if (reset)
            SetValuesReadFromDevice(false); // none of the values the reset replaced is the device's any more
        break;
    default: break;
    }
}

void THARTQelTM450PrgWForm::TakeWrittenAsTheDevices(bool ParameterWrite, const std::set<int>& Carried,
                                                    const std::set<int>& Written, bool Completed)
{
    TParameterItems* items = Items();
    if (!items)
        return;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        const int number = item->ParameterNumberID();
        // Not an edit, or one the write took: a parameter it carried and the device confirmed, or one marked for
        // it that goes with a write that went through in another way (the table, its size). One the device has
        // no write for stays unsent: the outcome said so.
        if (!item->Checked()
            || (ParameterWrite && item->CheckedForDownloadUpload()
                && (Written.count(number) || (Completed && !Carried.count(number) && GoesWithTheTable(number)))))
            item->ValueChangeOKAndClearCheckedState();
    }
}

void THARTQelTM450PrgWForm::NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                         Byte akt_bacth_index)
{
    THARTGenericProfilePrgWForm::NetworkOneDeviceCMDEndCancel(Dev_index_send_cmd, dev_batch_count_num, akt_bacth_index);
    if (EndingBatchByItself()) {
        if (FOscilloscopeReading)
            OscilloscopeReadEnded(true, CancelledReason());
        if (FOscilloscopeDiagram && FOscilloscopeDiagram->RefreshGombDisabled())
            FOscilloscopeDiagram->SetRefreshGombDisabled(false);
        return;
    }
    // What a cancelled write got into the device is the device's; what it did not stays to be sent.
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (driver && items && driver->ParameterWriteRunning()) {
        std::set<int> carried;
        std::set<int> written;
        for (int i = 0; i < items->Count(); ++i) {
            const int number = items->GetItem(i)->ParameterNumberID();
            if (driver->ParameterWritePlans(number))
                carried.insert(number);
            if (driver->ParameterWrittenSoFar(number))
                written.insert(number);
        }
        TakeWrittenAsTheDevices(true, carried, written, false);
    }
    EndWrite(driver, Network(), items, true);
    if (items)
        items->ClearAll_DownloadUploadCheckedState();
    FReadDropsEdits = false;
    FProtection.reset();
    RefreshSettingsChangedState();
    if (FOscilloscopeReading)
        OscilloscopeReadEnded(true, CancelledReason());
    if (FOscilloscopeDiagram && FOscilloscopeDiagram->RefreshGombDisabled())
        FOscilloscopeDiagram->SetRefreshGombDisabled(false);
    const bool firstDownload = FirstSettingsDownloadATFormShow();
    SetFirstSettingsDownloadATFormShow(false);
    FOsciloFormThresholModifyVolt = false;
    EndThresholdWrite(true);
    FResetParameters = false;
    if (!firstDownload)
        return;
    SetValuesReadFromDevice(false);
    if (!DownloadSettingATFormShow().Contains(t_dwnl_exit_when_not_succesfull)) {
        MessageDlg(tr("The download was canceled!"), mtWarning, {mbOK});
        return;
    }
    MessageDlg(tr("The device's current settings, and download parameters failed!\r\nCheck the device and try "
                  "again!"),
               mtWarning, {mbOK});
    if (TParameterItems* items = Items())
        items->AllValuesChangedOKAndClearCheckedState();
    ClearSettingsChanged();
    SetModalResult(mrCancel);
}

void THARTQelTM450PrgWForm::NetworkOneDeviceCMDError(const QString& ErrorMsg, Byte, TRetryErrorMode& RetryReSendMode)
{
    if (FOscilloscopeReading)
        FOscilloscopeReadError = OutcomeReason(ErrorMsg);
    // A read the user did not start ends without a box; the picture stays, and its end is told on the oscilloscope's
    // line and this window's (OscilloscopeReadEnded).
    if (BackgroundBatchRunning()) {
        RetryReSendMode = rt_errMode_End;
        return;
    }
    const QString error = BatchErrorBoxText(tr("Error: "), ErrorMsg);
    switch (RetryReSendMode) {
    case rt_errMode_immediately_end_process:
        if (IsWriteProtectRefusal(TM450Driver(), ErrorMsg))
            MessageDlg(tr("The device is password protected!\r\nThe entered password is wrong, enter the correct "
                          "password and try again!"),
                       mtError, {mbOK});
        else
            MessageDlg(error, mtError, {mbOK});
        break;
    case rt_errMode_Next: {
        const TModalResult answer =
            MessageDlg(error + QStringLiteral("\r\n") + tr("Retry, Cancel, or jump to the next item (Ignore)?"),
                       mtError, {mbCancel, mbRetry, mbIgnore}, 0, mbCancel);
        RetryReSendMode = answer == mrRetry ? rt_errMode_Retry : answer == mrIgnore ? rt_errMode_Next : rt_errMode_End;
        break;
    }
    default:
        RetryReSendMode = MessageDlg(error, mtError, {mbCancel, mbRetry}, 0, mbCancel) == mrRetry
                              ? rt_errMode_RetryClearRetryNumber
                              : rt_errMode_End;
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------

THARTQelTM450QJPrgWindowForm::THARTQelTM450QJPrgWindowForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                           QWidget* Parent)
    : THARTQelTM450PrgWForm(AOwner, aParameterHolder, Parent)
{
    const QString company = QString::fromLatin1(CustomerEdition::CompanyName);
    const QString model = QString::fromLatin1(CustomerEdition::ModelNumberTM450);
    SetCaption(company + QStringLiteral(" - ") + model);
    PageControl()->setTabText(0, tr("Device (%1)").arg(model));
    DeviceInfoBox()->SetDeviceName(model);
    DeviceInfoBox()->SetDeviceFactoryName(company);
    UseCustomerMeasureModeTable();
}
