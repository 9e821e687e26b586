#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/HARTQelGenWithEchoMap.h"
#include "echo/ui/EchoMapFrameU.h"
#include "parameters/parametercontener.h"
#include "platform/ui/BitmapResources.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/StringHolder.h"
#include "service/ui/VMT_frameU.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/tanksiloframeU.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QWidget* PageWith(QWidget* Content, const QString& Name)
{
    auto* page = new QWidget;
    page->setObjectName(Name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Content);
    return page;
}

} // namespace

TQelEchoMapFamilyPrgWForm::TQelEchoMapFamilyPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                     QWidget* Parent)
    : THARTQelGenericPrgWForm(AOwner, aParameterHolder, Parent),
      FMERAndME(std::make_unique<TMultiStringHolder>()),
      FMeasureModAndME(std::make_unique<TMultiStringHolder>())
{
    FOperatingMode = Create<TStringHolder>(this);
    FOperatingMode->SetName(QStringLiteral("OperatingMode"));
    FEchoMapFrm = Create<TEchoMapFrame>(this);
    FEchoMapTabSheet = PageWith(FEchoMapFrm, QStringLiteral("EchoMapTabSheet"));
    QTabWidget* pages = PageControl();
    pages->insertTab(pages->indexOf(SpecialTabSheet()) + 1, FEchoMapTabSheet, QString());
    FFamilyTexts.SetTabText(pages, FEchoMapTabSheet, QT_TR_NOOP("Echo map"));
    FEchoMapFrm->OnGetButton = [this](TObject*, Integer Mode) { EchoMapGetButton(Mode); };
}

TQelEchoMapFamilyPrgWForm::~TQelEchoMapFamilyPrgWForm() = default;

void TQelEchoMapFamilyPrgWForm::RetranslateTexts()
{
    THARTQelGenericPrgWForm::RetranslateTexts();
    FFamilyTexts.Retranslate();
}

THART_QelGenWithEchoMap* TQelEchoMapFamilyPrgWForm::EchoMapDriver() const
{
    return dynamic_cast<THART_QelGenWithEchoMap*>(Driver());
}

void TQelEchoMapFamilyPrgWForm::AfterConstruction()
{
    THARTQelGenericPrgWForm::AfterConstruction();
    SetDownloadSettingATFormShow({t_dwnl_status, t_dwnl_pr_settings});
    if (THART_QelGenWithEchoMap* driver = EchoMapDriver()) {
        FEchoMapFrm->SetEchoMapHolder(driver->EchoMapHolder());
        FEchoMapFrm->SetDeviceInfo(driver->DeviceIdentData());
    }
    if (FVMTOnOffFrm) {
        FVMTOnOffFrm->SetDisabledSettings(TVMTOnOffWithRightPanel::dset_Enabled);
        if (THART_QelGeneric* driver = QelDriver()) {
            FVMTOnOffFrm->SetVMT_Holders(driver->VMT_Table());
            FVMTOnOffFrm->SetVMT_DeviceInfo(driver->DeviceIdentData());
        }
        FVMTOnOffFrm->OnVMTItemChange = VMT_Frm()->OnVMTItemChange;
        FVMTOnOffFrm->OnVMTGetQuery = VMT_Frm()->OnVMTGetQuery;
        FVMTOnOffFrm->OnVMTGetButton = VMT_Frm()->OnVMTGetButton;
        FVMTOnOffFrm->OnVMTSendButton = VMT_Frm()->OnVMTSendButton;
    }
    LimitFieldsToTheirParameters();
    DeviceReset_GroupBox()->setVisible(true);
    SetRootElemTabSheetOn(true);
    SetProfileModeOn(true);
    SetBasicAdvancedMode(true);
    SelectNodeIndex(0);
    SetDownloadDeviceSettingsButtonOn(true);
    SetDownloadDeviceSettingsButtonEnabled(true);
    ClearSettingsChanged();
}

void TQelEchoMapFamilyPrgWForm::LimitFieldsToTheirParameters()
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* frame = dynamic_cast<TConfigFrame*>(Components(i));
        if (!frame)
            continue;
        for (const auto& [edit, param] : frame->ParameterFields()) {
            const TParameterItem* item = list->Parameters()->GetItemByPID(param);
            if (!item || item->ValueType() == t_pvalue_string)
                continue;
            // Only the narrower limit: a field's own stays where the parameter keeps none or a wider one.
            const bool checkMax = edit->CheckMaxValue();
            if (item->MinValueCheck() && (!edit->CheckMinValue() || edit->MinValue() < item->MinValue())) {
                edit->SetMinValue(item->MinValue());
                edit->SetCheckMinValue(true);
                edit->SetCheckMaxValue(checkMax);
            }
            if (item->MaxValueCheck() && (!edit->CheckMaxValue() || edit->MaxValue() > item->MaxValue())) {
                edit->SetMaxValue(item->MaxValue());
                edit->SetCheckMaxValue(true);
            }
        }
    }
}

void TQelEchoMapFamilyPrgWForm::SetTables(const TMultiStringHolder& CalcSystems, const TMultiStringHolder& MeasureModes,
                                          const QStringList& OperatingModes, int MeresModNum)
{
    *FMERAndME = CalcSystems;
    *FMeasureModAndME = MeasureModes;
    FOperatingMode->SetStrings(OperatingModes);
    if (FMeasureConfigFrm) {
        FMeasureConfigFrm->SetMeresModNum(MeresModNum);
        FMeasureConfigFrm->SetMeresiModAndMeasureUnitItemsTable(FMeasureModAndME.get());
    }
    if (FApplicationFrm) {
        FApplicationFrm->SetCalcSystemAndEngUnitsTable(FMERAndME.get());
        FApplicationFrm->SetOperatingModeTable(FOperatingMode);
    }
}

QWidget* TQelEchoMapFamilyPrgWForm::AddBasicPage(TTranslatedTexts& Texts, QWidget* Frame, const QString& PageName,
                                                 const char* Caption, const char* Hint)
{
    QWidget* page = PageWith(Frame, PageName);
    QTabWidget* pages = BasicModePageControl();
    pages->addTab(page, QString());
    Texts.SetTabText(pages, page, Caption);
    if (Hint)
        Texts.Set(page, &QWidget::setToolTip, Hint);
    return page;
}

QWidget* TQelEchoMapFamilyPrgWForm::BasicPageOf(QWidget* Frame) const
{
    QTabWidget* pages = BasicModePageControl();
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(Frame))
            return pages->widget(i);
    return nullptr;
}

void TQelEchoMapFamilyPrgWForm::BindParamEdits(TConfigFrame* Frame)
{
    Frame->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) { ChangeParameterValueATDigit(P, D, V); };
}

void TQelEchoMapFamilyPrgWForm::SetFrames(TApplication_Frame* Application, TMeasureConfigFrameModes* MeasureConfig,
                                          TOutputsFrame* Outputs, TMeasureOptimalizeFrame* MeasureOptimalize,
                                          TTankSiloAlakFrame* TankSilo, TVMTOnOffWithRightPanel* VMTOnOff)
{
    FApplicationFrm = Application;
    FMeasureConfigFrm = MeasureConfig;
    FOutputsFrm = Outputs;
    FMeasureOptimalizeFrm = MeasureOptimalize;
    FTankSiloAlakFrm = TankSilo;
    FVMTOnOffFrm = VMTOnOff;
    BindParamEdits(Application);
    Application->OnChangeCalcSystemMode = [this](TObject*, bool Metric) { CalcSystemChanged(Metric); };
    Application->OnChangeEngineeringUnit = [this](TObject*, Integer Code, const QString& Unit) {
        EngineeringUnitChanged(Code, Unit);
    };
    // An edit of the measuring configuration may change the unit of the outputs.
    MeasureConfig->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) {
        ChangeParameterValueATDigit(P, D, V);
        UpdateOutputUnits();
    };
    MeasureConfig->OnMeasureModeIndexChange = [this](TObject*, Integer Mode) { MeasureModeChanged(Mode); };
    BindParamEdits(Outputs);
    BindParamEdits(MeasureOptimalize);
    BindParamEdits(TankSilo);
    VMTOnOff->OnChange = [this](TObject*, Byte P, Word D, Single V) { ChangeParameterValueATDigit(P, D, V); };
}

// ---------------------------------------------------------------------------------------------------------
// Frame events

void TQelEchoMapFamilyPrgWForm::MeasureModeChanged(Integer)
{
    UpdateOutputUnits();
}

void TQelEchoMapFamilyPrgWForm::CalcSystemChanged(bool Metric)
{
    SetSystemCalculationMode(Metric);
    SetUnitLabelsText(FApplicationFrm->Mertekegyseg());
    const int system = FApplicationFrm->CalculationSystem_ItemIndex();
    FMeasureConfigFrm->SetMertekEgysegRendszerType(system);
    FMeasureOptimalizeFrm->SetCalcSystemType(system);
    UpdateOutputUnits();
}

void TQelEchoMapFamilyPrgWForm::EngineeringUnitChanged(Integer, const QString& Unit)
{
    SetUnitLabelsText(Unit);
    FMeasureConfigFrm->SetMertekegyseg(Unit);
    FMeasureOptimalizeFrm->SetMertekegyseg(Unit);
    UpdateOutputUnits();
}

void TQelEchoMapFamilyPrgWForm::SpecificGravityChanged(Single Value)
{
    FMeasureConfigFrm->SetSpecificGravity(Value);
}

void TQelEchoMapFamilyPrgWForm::EchoMapGetButton(Integer Mode)
{
    TBaseHARTNetwork* network = Network();
    THART_QelGenWithEchoMap* driver = EchoMapDriver();
    if (!network || !driver)
        return;
    if (Mode == 0) {
        network->StopAutoTimerRepeatMode();
        return;
    }
    driver->PrepareEchomapReadBatch();
    if (Mode == 2)
        network->StartSingleBatchCommandListAutoTimerRepeatMode(DevIndex(), FEchoMapFrm->AutoRefreshEchoMapTimeValue(),
                                                               sys_stat_ReadingDeviceData);
    else
        network->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadingDeviceData);
}

void TQelEchoMapFamilyPrgWForm::WndProc(TMessage& Message)
{
    // The network's repetition has ended: the echo map's Get comes up again.
    if (Message.Msg == WM_PRGWIN_AUTOREPEAT_ENDED)
        FEchoMapFrm->StopLekeres();
    THARTQelGenericPrgWForm::WndProc(Message);
}

// ---------------------------------------------------------------------------------------------------------
// Filling

Integer TQelEchoMapFamilyPrgWForm::ParamDigit(Word Param, Word Digit) const
{
    TParameterHolder* list = ParameterHolder();
    if (!list || !list->Parameters()->GetItemByPID(Param))
        return -1;
    Integer value = -1;
    return list->Parameters()->GetPValueATDigit(Param, Digit, value) ? value : -1;
}

Single TQelEchoMapFamilyPrgWForm::ParamValue(Word Param) const
{
    TParameterHolder* list = ParameterHolder();
    TParameterItem* item = list ? list->Parameters()->GetItemByPID(Param) : nullptr;
    return item ? item->Value() : 0;
}

void TQelEchoMapFamilyPrgWForm::FillApplicationFrame(Word OperatingModeDigit)
{
    FApplicationFrm->SetOperatingMode_ItemIndex(ParamDigit(0, OperatingModeDigit));
    FApplicationFrm->SetCalculationSystem_ItemIndex(ParamDigit(0, 3));
    FApplicationFrm->SetEngineeringUnits_ItemIndex(ParamDigit(0, 2));
    SetUnitLabelsText(FApplicationFrm->Mertekegyseg());
    const int system = FApplicationFrm->CalculationSystem_ItemIndex();
    // The device's calculation system, as the user's choice on the page sets it (metric is the first).
    if (system >= 0)
        SetSystemCalculationMode(system == 0);
    FMeasureOptimalizeFrm->SetCalcSystemType(system);
    FMeasureConfigFrm->SetMertekEgysegRendszerType(system);
}

void TQelEchoMapFamilyPrgWForm::FillTankFrame()
{
    FTankSiloAlakFrm->SetTartalyAlak_ItemIndex(ParamDigit(40, 1));
    FTankSiloAlakFrm->SetTartalyAlak_b_ItemIndex(ParamDigit(40, 2));
    for (int p = 41; p <= 45; ++p)
        FTankSiloAlakFrm->SetTartalySiloMeret(p, ParamValue(Word(p)));
}

void TQelEchoMapFamilyPrgWForm::FillVMTSwitch()
{
    FVMTOnOffFrm->SetLinearizalas_ItemIndex(ParamDigit(47, 1));
}

void TQelEchoMapFamilyPrgWForm::SetDeviceBox(const QString& DeviceName, const QString& Maker,
                                             const QString& PictureName)
{
    DeviceInfoBox()->SetDeviceName(DeviceName);
    DeviceInfoBox()->SetDeviceFactoryName(Maker);
    if (BitmapResourceExists(PictureName))
        DeviceInfoBox()->SetDevicePicture(LoadBitmapResource(PictureName));
}

bool TQelEchoMapFamilyPrgWForm::PasswordIfLocked()
{
    return AskDevicePasswordIfLocked();
}
