#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGenWithEchoMap.h"
#include "echo/ui/EchoMapFrameU.h"
#include "hart/ValueConvert.h"
#include "parameters/ParameterDefinitionBlock.h"
#include "parameters/parametercontener.h"
#include "platform/ui/BitmapResources.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/QelEchoMapFamilyTables.h"
#include "progwindows/StringHolder.h"
#include "service/ui/VMT_frameU.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/tanksiloframeU.h"
#include "service/VMTContainer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <map>

namespace {

// The parameter that holds the device's maximum measuring distance.
constexpr int MaxMeasuringDistanceParameter = 4;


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
    TakeTables();
}

void TQelEchoMapFamilyPrgWForm::TakeTables()
{
    if (!FMakeTables)
        return;
    TQelEchoMapFamilyTables tables = FMakeTables();
    *FMERAndME = std::move(tables.CalcSystems);
    *FMeasureModAndME = std::move(tables.MeasureModes);
    FOperatingMode->SetStrings(tables.OperatingModes);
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
        FVMTOnOffFrm->OnVMTFileLoaded = VMT_Frm()->OnVMTFileLoaded;
        FVMTOnOffFrm->OnVMTFileNotLoaded = VMT_Frm()->OnVMTFileNotLoaded;
        FVMTOnOffFrm->OnVMTFileSaved = VMT_Frm()->OnVMTFileSaved;
        FVMTOnOffFrm->OnSourceLimits = VMT_Frm()->OnSourceLimits;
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
        frame->WithEventsHeld([&, frame = frame] {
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
        });
    }
}

void TQelEchoMapFamilyPrgWForm::SetTables(std::function<TQelEchoMapFamilyTables()> Make, int MeresModNum)
{
    FMakeTables = std::move(Make);
    TakeTables();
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
    Frame->OnChangeParamValue = [this, Frame](TObject*, Byte P, Word D, Single V) {
        ChangeParameterValueATDigit(P, D, V);
        if (D == 0)
            ShowInTheOtherFrames(Frame, P);
        else
            ShowDigitsInTheOtherFrames(Frame, P);
    };
}

void TQelEchoMapFamilyPrgWForm::ShowDigitsInTheOtherFrames(const TConfigFrame* Edited, Byte Param)
{
    if (Param != 40 || Edited == FTankSiloAlakFrm)
        return;
    FTankSiloAlakFrm->SetTartalyAlak_ItemIndex(ParamDigit(40, 1));
    FTankSiloAlakFrm->SetTartalyAlak_b_ItemIndex(ParamDigit(40, 2));
}

void TQelEchoMapFamilyPrgWForm::ShowInTheOtherFrames(const TConfigFrame* Edited, Byte Param)
{
    // One parameter shown on two pages (a tank dimension that is a flow parameter too): the other page's field
    // shows what the list holds now, the edit or the device's value it came back to.
    TParameterHolder* list = ParameterHolder();
    const TParameterItem* item = list ? list->Parameters()->GetItemByPID(Param) : nullptr;
    if (!item || item->ValueType() == t_pvalue_string)
        return;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* frame = dynamic_cast<TConfigFrame*>(Components(i)); frame && frame != Edited)
            frame->ShowParameterValue(Param, item->Value());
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
    Application->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) { ApplicationFrameChange(P, D, V); };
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
        RunWithOutcome([] { return tr("The echo map was read from the device."); },
                       [] { return tr("The echo map was not read from the device."); },
                       [this, network] {
                           network->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadingDeviceData);
                           return true;
                       });
}

void TQelEchoMapFamilyPrgWForm::WndProc(TMessage& Message)
{
    // The network's repetition has ended: the echo map's Get comes up again.
    if (Message.Msg == WM_PRGWIN_AUTOREPEAT_ENDED)
        FEchoMapFrm->StopLekeres();
    THARTQelGenericPrgWForm::WndProc(Message);
}

// ---------------------------------------------------------------------------------------------------------
// The units parameter 0 chooses

namespace {

// The quantities whose unit parameter 0 chooses, as the device converts their values when it takes it: the lengths
// (the length unit), the level rates (m/h, or the maker's ft/h), the sound velocity (m/s or ft/s) and the density of
// the medium (kg/dm3 or lb/ft3), these three by the calculation system.
enum TQuantity { qNone, qLength, qRate, qVelocity, qDensity };

struct TUnitSize
{
    TQuantity Quantity = qNone;
    // The size of one unit: millimetres (per unit of its time for a rate or a velocity), kg/dm3 for a density.
    double Size = 0;
};

TUnitSize SizeOf(Byte Code)
{
    switch (Code) {
    case 96: return {qDensity, 1.0};                       // kg/dm3 (kg/l)
    case 94: return {qDensity, 0.45359237 / 28.316846592}; // lb/ft3: a pound in kg over a cubic foot in dm3
    default: break;
    }
    const THARTUnitScale scale = HARTUnitScale(Code);
    switch (scale.Quantity) {
    case hsqLength: return {qLength, scale.Size};
    case hsqRate: return {qRate, scale.Size};
    case hsqVelocity: return {qVelocity, scale.Size};
    default: return {};
    }
}

} // namespace

void TQelEchoMapFamilyPrgWForm::ApplicationFrameChange(Byte Param, Word Digit, Single Value)
{
    ChangeParameterValueATDigit(Param, Digit, Value);
    // The device converts its lengths, rates and velocities when it takes the unit or the calculation system: the
    // pages show them in the units chosen at once, as they will be, and a value typed now is in the unit its label
    // names. The converted numbers are no edits; the unit is the one to send.
    if (Param == 0)
        ShowValuesInListUnits();
}

Byte TQelEchoMapFamilyPrgWForm::LengthUnitCodeIn(const TParameterHolder* List) const
{
    Integer system = -1, index = -1;
    if (!List || !List->Parameters()->GetItemByPID(0) || !List->Parameters()->GetPValueATDigit(0, 3, system)
        || !List->Parameters()->GetPValueATDigit(0, 2, index))
        return 0;
    const QStringList* units = system >= 0 ? FMERAndME->List(system + 1) : nullptr;
    if (!units || index < 0 || index >= units->size())
        return 0;
    const Byte code = QelEchoMapFamilyUnitCode(units->at(index));
    return IsLengthUnit(code) ? code : 0;
}

Byte TQelEchoMapFamilyPrgWForm::ListLengthUnitCode() const
{
    return LengthUnitCodeIn(ParameterHolder());
}

Byte TQelEchoMapFamilyPrgWForm::UnitCodeIn(const TParameterHolder* List, Byte Code) const
{
    const TQuantity quantity = SizeOf(Code).Quantity;
    if (quantity == qNone)
        return 0;
    if (quantity == qLength)
        return LengthUnitCodeIn(List);
    Integer system = -1;
    if (!List || !List->Parameters()->GetItemByPID(0) || !List->Parameters()->GetPValueATDigit(0, 3, system)
        || system < 0 || system > 1)
        return 0;
    const bool metric = system == 0;
    switch (quantity) {
    case qRate: return metric ? 120 : 243;
    case qVelocity: return metric ? 21 : 20;
    default: return metric ? 96 : 94;
    }
}

bool TQelEchoMapFamilyPrgWForm::IsLengthUnit(Byte Code)
{
    return MillimetresPerLengthUnit(Code) > 0;
}

Byte TQelEchoMapFamilyPrgWForm::HeldUnitOf(const TParameterItem* Item) const
{
    // A setting: what the device measures and tells (a read-only or information parameter) stays as it told it,
    // in its own unit.
    if (!Item->Used() || Item->ValueType() == t_pvalue_string || Item->ReadOnlyParameter()
        || Item->ParamGroup() == pt_Info)
        return 0;
    if (SizeOf(Item->ValueUnitDimCode()).Quantity != qNone)
        return Item->ValueUnitDimCode();
    // A value the list names no unit of (the 4 and 20 mA values) is in the device's unit until it is converted.
    const THART_QelGeneric* driver = QelDriver();
    const Integer number = Item->ParameterNumberID();
    if (!driver || number < 0 || number >= QelGenericParamCount)
        return 0;
    const Byte device = driver->GetParam(number).DimCode;
    return SizeOf(device).Quantity != qNone ? device : 0;
}

bool TQelEchoMapFamilyPrgWForm::VMTSourceLimits(double& Min, double& Max) const
{
    // A pair's source is a level or distance the device measures: from 0 to its maximum measuring distance (P04), as
    // the device holds it (read: a length in a unit), in the table's unit.
    const THART_QelGeneric* driver = QelDriver();
    const TVMTHolder* table = driver ? driver->VMT_Table() : nullptr;
    if (!table)
        return false;
    const THART_QelGenericParamItem range = driver->GetParam(MaxMeasuringDistanceParameter);
    if (!(range.Value > 0) || !IsLengthUnit(range.DimCode) || !IsLengthUnit(table->InputDimCode()))
        return false;
    Min = 0;
    Max = InUnit(range.Value, range.DimCode, table->InputDimCode());
    return true;
}

double TQelEchoMapFamilyPrgWForm::InUnit(double Value, Byte From, Byte To)
{
    const TUnitSize from = SizeOf(From), to = SizeOf(To);
    return from.Quantity != qNone && from.Quantity == to.Quantity ? Value * from.Size / to.Size : Value;
}

void TQelEchoMapFamilyPrgWForm::ShowValuesInListUnits()
{
    TParameterHolder* list = ParameterHolder();
    THART_QelGeneric* driver = QelDriver();
    if (!list || !driver)
        return;
    TParameterItems* items = list->Parameters();
    std::vector<std::pair<Byte, Single>> shown;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        const Byte from = HeldUnitOf(item);
        const Byte to = UnitCodeIn(list, from);
        if (from == 0 || to == 0 || from == to)
            continue;
        const Integer number = item->ParameterNumberID();
        // The device's value in the new unit, from the value it confirmed; from what it answered where that is the
        // same value (not a value a write refused), so that a unit chosen back gives it exactly.
        const THART_QelGenericParamItem entry =
            number < QelGenericParamCount ? driver->GetParam(number) : THART_QelGenericParamItem{};
        const double confirmed = InUnit(item->LastOkValue(), from, to);
        const double answered =
            SizeOf(entry.DimCode).Quantity == SizeOf(to).Quantity ? InUnit(entry.Value, entry.DimCode, to) : confirmed;
        const Single device = Single(std::abs(answered - confirmed) <= 1e-6 * std::abs(confirmed) ? answered : confirmed);
        const Single value = HasUnsentEdit(item) ? Single(InUnit(item->Value(), from, to)) : device;
        // The value and its unit told together to whoever shows them (the list's row).
        item->BeginUpdate();
        item->SetValueUnitDimVisible(true);
        item->SetValueUnitDim(UnitNameOf(to));
        item->SetValueUnitDimCode(to);
        item->SetLastOkValue(device);
        item->TakeDeviceValue(value);
        item->EndUpdate();
        if (number >= 0 && number < 256)
            shown.emplace_back(Byte(number), value);
    }
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* frame = dynamic_cast<TConfigFrame*>(Components(i)))
            for (const auto& [number, value] : shown)
                frame->ShowParameterValue(number, value);
    ListUnitsShown();
}

void TQelEchoMapFamilyPrgWForm::NameUnitsAsTheList()
{
    TParameterHolder* list = ParameterHolder();
    THART_QelGeneric* driver = QelDriver();
    if (!list || !driver)
        return;
    TParameterItems* items = list->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        const Byte to = UnitCodeIn(list, HeldUnitOf(item));
        if (to == 0)
            continue;
        if (item->ValueUnitDimCode() == to && item->ValueUnitDim() == UnitNameOf(to))
            continue;
        item->SetValueUnitDimVisible(true);
        item->SetValueUnitDim(UnitNameOf(to));
        item->SetValueUnitDimCode(to);
        // Whoever shows the parameter (the list's row) learns its unit.
        item->BeginUpdate();
        item->EndUpdate();
    }
}

QString TQelEchoMapFamilyPrgWForm::UnitNameOf(Byte Code) const
{
    // The density's units have no name in the HART table the driver knows; the pages name them so.
    switch (Code) {
    case 96: return QStringLiteral("kg/dm3");
    case 94: return QStringLiteral("lb/ft3");
    default: break;
    }
    return THARTQelGenericPrgWForm::UnitNameOf(Code);
}

bool TQelEchoMapFamilyPrgWForm::DefinedUnitOf(Byte Param, QString& Unit, Byte& Code) const
{
    if (!FDefinitions) {
        TBaseHARTNetwork* network = Network();
        const auto* device = network ? dynamic_cast<TDev_HartGeneric*>(network->GetDevice_(DevIndex())) : nullptr;
        if (!device)
            return false;
        FDefinitions = Create<TParameterHolder>(const_cast<TQelEchoMapFamilyPrgWForm*>(this));
        LoadBuiltInParameterList(FDefinitions, device->GetParameterListResourceName());
    }
    const TParameterItem* item = FDefinitions->Parameters()->GetItemByPID(Param);
    if (!item || !item->Used() || !item->ValueUnitDimVisible() || item->ValueUnitDim().isEmpty())
        return false;
    Unit = item->ValueUnitDim();
    Code = item->ValueUnitDimCode();
    return true;
}

void TQelEchoMapFamilyPrgWForm::EntryAsTheListHoldsIt(Byte index, THART_QelGenericParamItem& Entry) const
{
    if (Entry.Dim.isEmpty())
        Entry.Dim = UnitNameOf(Entry.DimCode);
    // A value the device answers with no unit code (a unit HART has no code for, as the threshold's dB) is in the
    // unit the pages and the definitions give it: the row names that one, where it named none.
    if (Entry.DimCode == 0 && Entry.Dim.isEmpty()) {
        DefinedUnitOf(index, Entry.Dim, Entry.DimCode);
        return;
    }
    const TParameterHolder* holder = ParameterHolder();
    const Byte list = UnitCodeIn(holder, Entry.DimCode);
    const TParameterItem* item = holder ? holder->Parameters()->GetItemByPID(index) : nullptr;
    if (list == 0 || !item || HeldUnitOf(item) == 0 || Entry.DimCode == list)
        return;
    Entry.Value = InUnit(Entry.Value, Entry.DimCode, list);
    Entry.DimCode = list;
    Entry.Dim = UnitNameOf(list);
}

void TQelEchoMapFamilyPrgWForm::UpdateParameterItem(Byte index)
{
    THARTQelGenericPrgWForm::UpdateParameterItem(index);
    // The device's units read over those chosen: the values the list holds follow them.
    if (index == 0)
        ShowValuesInListUnits();
}

void TQelEchoMapFamilyPrgWForm::DropUnsentEdits()
{
    THARTQelGenericPrgWForm::DropUnsentEdits();
    // The confirmed values were shown in the units chosen: they are taken back into the device's as it answered them.
    ShowValuesInListUnits();
}

void TQelEchoMapFamilyPrgWForm::FileValuesTaken(TSettingsFileLoadEdits& Edits)
{
    FLoadedOtherUnits = false;
    // The held values of each unit the file changes, by the factor into the file's unit.
    std::map<std::pair<Byte, Byte>, std::vector<Integer>> converted;
    const TParameterItems* held = Edits.Held()->Parameters();
    for (int i = 0; i < held->Count(); ++i) {
        const Byte unit = HeldUnitOf(held->GetItem(i));
        const Byte before = UnitCodeIn(Edits.Held(), unit);
        const Byte after = UnitCodeIn(ParameterHolder(), unit);
        if (before != 0 && after != 0 && before != after)
            converted[{before, after}].push_back(held->GetItem(i)->ParameterNumberID());
    }
    for (const auto& [units, numbers] : converted)
        Edits.ConvertHeldValues(numbers, InUnit(1.0, units.first, units.second));
    FLoadedOtherUnits = !converted.empty();
}

void TQelEchoMapFamilyPrgWForm::FileUnitsSettled()
{
    if (FLoadedOtherUnits)
        NameUnitsAsTheList();
    FLoadedOtherUnits = false;
}

void TQelEchoMapFamilyPrgWForm::SetVMTInputUnit(const QString& aUnitText, Byte aHARTUnitCode)
{
    THART_QelGeneric* driver = QelDriver();
    TVMTHolder* table = driver ? driver->VMT_Table() : nullptr;
    const Byte from = table ? table->InputDimCode() : 0;
    if (table && IsLengthUnit(from) && IsLengthUnit(aHARTUnitCode) && from != aHARTUnitCode) {
        table->BeginUpdate();
        for (int i = 0; i < table->TableSize(); ++i)
            table->Items(i)->SetInputValue(Single(InUnit(table->Items(i)->InputValue(), from, aHARTUnitCode)));
        table->EndUpdate();
    }
    THARTQelGenericPrgWForm::SetVMTInputUnit(aUnitText, aHARTUnitCode);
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

void TQelEchoMapFamilyPrgWForm::ShowChoicesNotRead() const
{
    static const std::pair<const char*, Integer> chosen[] = {
        {"OperatingMode_ComboBox", 0},        {"MeasurementMode_ComboBox", 1},
        {"BargraphMode_Combobox", 1},
        {"TemperatureMod_Combobox", 2},       {"TimeMode_Combobox", 2},
        {"MeasurementUnit_Combobox", 2},
        {"Rounding_Combobox", 3},             {"ErrorIndication_Combobox", 12},
        {"RelayFunction_Combobox", 13},       {"ReleImpulzusArany_Combobox", 16},
        {"Damping_Combobox", 20},             {"DomeTopTankCompensation_Combobox", 22},
        {"TargetTrackingSpeed_Combobox", 24}, {"EchoException_Combobox", 25},
        {"EchoLossHandling_Combobox", 28},    {"NaplozasMod_ComboBox", 34},
        {"HibakNaplozasa_ComboBox", 34},      {"StatuszNaplozasa_ComboBox", 34},
        {"TartalyAlak_Combobox", 40},         {"TartalyAlak_b_Combobox", 40},
        {"AramlasMeresModszerei_Combobox", 40}, {"LinearizalasEnabled_Combobox", 47},
    };
    for (const auto& [name, param] : chosen)
        for (QComboBox* list : findChildren<QComboBox*>(QLatin1String(name)))
            ShowNoChoiceWhereNotRead(list, param);
    // The calculation system and the length unit show none either; the frame keeps them for the lists and the
    // unit texts it derived from them.
    if (ValueNotReadOf(0))
        FApplicationFrm->ShowUnitsNotRead();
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
    return PasswordGivenIfLocked();
}
