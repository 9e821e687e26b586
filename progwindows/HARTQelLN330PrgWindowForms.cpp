/*
 * Shows a device family's settings on Basic pages and keeps their tabs, units and special commands
 * in step with the parameter list. The base window's constructor creates the frames and hangs them
 * on tabs; UpdateBasicModeFields later copies the list into them, and the measurement mode then
 * decides which tabs can be used and which unit the outputs and the linearisation table carry. A
 * derived window adds a simulation box, whose fields are filled from the parameter list, from the
 * driver's table or from a single arriving entry. The driver prepares the batches for the
 * simulation and the totaliser, and this code starts them. The last class replaces just the names
 * and the device box.
 */
#include "progwindows/HARTQelLN330PrgWindowForms.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLx330.h"
#include "echo/ui/EchoMapFrameU.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/QelEchoMapFamilyTables.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "service/ui/VMT_frameU.h"
#include "progwindows/aramlasmeresframeU_Lx330.h"
#include "progwindows/loggerframeU.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/measureoptimalizeframeU_Lx330.h"
#include "progwindows/outputsframeU_L_330.h"
#include "progwindows/tanksiloframeU.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr Byte OrdinaryUserLevel = 17;

// The search goes by object name through all descendants of the frame. The callers use the result
// without a test, so the name passed must be exactly that of a group box present in the frame.
QGroupBox* HiddenBox(QWidget* Frame, const char* Name)
{
    return Frame->findChild<QGroupBox*>(QString::fromLatin1(Name));
}

} // namespace

// =========================================================================================================
THARTQelLx330PrgWForm::THARTQelLx330PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, bool aLP330,
                                             const QString& aMetricLitreText, QWidget* Parent)
    : TQelEchoMapFamilyPrgWForm(AOwner, aParameterHolder, Parent), FLP330(aLP330)
{
    // The frames are created first because SetFrames, BindParamEdits and AddBasicPage below take
    // their pointers. The application and tank frames have no member here; later code reaches them
    // through ApplicationFrm() and TankSiloAlakFrm().
    auto* application = Create<TApplication_Frame>(this);
    FMeasureConfigFrm = Create<TMeasureConfigFrame_Lx330>(this);
    // Both kinds are held through one pointer. UpdateBasicModeFields recognises the
    // TOutputsFrame_LCLP kind by a dynamic_cast, as the fixed output current exists only there.
    FOutputsFrm = aLP330 ? Create<TOutputsFrame_LCLP>(this) : Create<TOutputsFrame_Lx330>(this);
    FMeasureOptimalizeFrm = Create<TMeasureOptimalizeFrame_Lx330>(this);
    auto* tank = Create<TTankSiloAlakFrame>(this);
    FAramlasMeresFrm = Create<TAramlasMeresFrame>(this);
    auto* vmt = Create<TVMTOnOffWithRightPanel>(this);
    FLoggerFrm = Create<TLoggerFrame>(this);
    SetFrames(application, FMeasureConfigFrm, FOutputsFrm, FMeasureOptimalizeFrm, tank, vmt);
    // These two frames are not among those handed to SetFrames, so their parameter edits are bound
    // one by one.
    BindParamEdits(FAramlasMeresFrm);
    BindParamEdits(FLoggerFrm);
    FMeasureOptimalizeFrm->OnChangeSpecificGravity = [this](TObject*, Single Value) { SpecificGravityChanged(Value); };
    // The lambda keeps its own copy of the litre text: aMetricLitreText is a reference and may be
    // gone by the time the tables are built.
    SetTables([aMetricLitreText] { return Lx330Tables(aMetricLitreText); }, Lx330MeresModNum);

    // QT_TR_NOOP marks a literal for translation but leaves it as it is. FLx330Texts keeps that
    // source text, so RetranslateTexts can set it again in another language.
    AddBasicPage(FLx330Texts, application, QStringLiteral("ApplicationTabSheet"), QT_TR_NOOP("Application"));
    AddBasicPage(FLx330Texts, FMeasureConfigFrm, QStringLiteral("MeasureConfigTabSheet"),
                 QT_TR_NOOP("Measurement configuration"));
    AddBasicPage(FLx330Texts, FOutputsFrm, QStringLiteral("OutputsTabSheet"), QT_TR_NOOP("Outputs"));
    AddBasicPage(FLx330Texts, FMeasureOptimalizeFrm, QStringLiteral("MeasureOptimalizeTabSheet"),
                 QT_TR_NOOP("Measurement optimalization"));
    AddBasicPage(FLx330Texts, tank, QStringLiteral("TankSiloTabSheet"), QT_TR_NOOP("Tank/Silo parameters"),
                 QT_TR_NOOP("Volume measurement"));
    AddBasicPage(FLx330Texts, FAramlasMeresFrm, QStringLiteral("AramlasMeresTabSheet"), QT_TR_NOOP("Flow measurement"));
    AddBasicPage(FLx330Texts, vmt, QStringLiteral("VMTOnOffTabSheet"), QT_TR_NOOP("Linearization curve"),
                 QT_TR_NOOP("VMT"));
    AddBasicPage(FLx330Texts, FLoggerFrm, QStringLiteral("LoggerTabSheet"), QT_TR_NOOP("Data logger"));

    // What the family does not use.
    FMeasureOptimalizeFrm->RezsuSzogGroupBox()->hide();
    FMeasureOptimalizeFrm->SetDistanceObject2Visible(false);
    FMeasureOptimalizeFrm->ManualEchoSelectionGroupBox()->setVisible(aLP330);
    // UpdateBasicModeFields leaves the same two boxes unfilled under FLP330 (digit 2 of P1 and
    // digit 1 of P3), so the two places have to change together.
    if (aLP330) {
        HiddenBox(FMeasureConfigFrm, "BargraphModeGroupBox")->hide();
        HiddenBox(FMeasureConfigFrm, "RoundingGroupBox")->hide();
    }

    // The totaliser beside the device reset on the Special page.
    auto* totalizer = new QGroupBox;
    FLx330Texts.Set(totalizer, &QGroupBox::setTitle, QT_TR_NOOP("Totalizer"));
    totalizer->setObjectName(QStringLiteral("TotalizerGroupBox"));
    auto* row = new QHBoxLayout(totalizer);
    FClearTOT1Gomb = new QPushButton(totalizer);
    FLx330Texts.Set(FClearTOT1Gomb, &QAbstractButton::setText, QT_TR_NOOP("Clear TOT1"));
    FClearTOT1Gomb->setObjectName(QStringLiteral("ClearTOT1Gomb"));
    FLx330Texts.Set(FClearTOT1Gomb, &QWidget::setToolTip, QT_TR_NOOP("Clear Totalizer TOT1"));
    row->addWidget(FClearTOT1Gomb);
    row->addStretch(1);
    // The page's layout must really be a QVBoxLayout, as static_cast does not check it. Index
    // count() - 1 puts the box before the last item: with four items it goes in at index 3 and the
    // former last one moves to 4. The layout also gives the box its parent, which it was created
    // without.
    auto* special = static_cast<QVBoxLayout*>(SpecialTabSheet()->layout());
    special->insertWidget(special->count() - 1, totalizer);
    connect(FClearTOT1Gomb, &QPushButton::clicked, this, [this] { ClearTOT1GombClick(); });
}

void THARTQelLx330PrgWForm::RetranslateTexts()
{
    TQelEchoMapFamilyPrgWForm::RetranslateTexts();
    FLx330Texts.Retranslate();
}

void THARTQelLx330PrgWForm::AfterConstruction()
{
    TQelEchoMapFamilyPrgWForm::AfterConstruction();
    // Noise is not part of this family's echo map.
    EchoMapFrm()->SetShowNoiseSeriesInDiagram(false);
    // Stays last: a change mark left by the setup above is no edit of the user's, and the close
    // would ask about it.
    ClearSettingsChanged();
}

// Null when there is no driver or it is of another class, so a caller has to test the result.
THART_QelLx330* THARTQelLx330PrgWForm::Lx330Driver() const
{
    return dynamic_cast<THART_QelLx330*>(Driver());
}

// Adds the linearisation table's read to what the base has prepared for the show. The derived
// window's BeforeReadAllParameters leaves this step out, because reading the table again would
// replace rows not sent yet.
void THARTQelLx330PrgWForm::BeforeReadAtShow()
{
    TQelEchoMapFamilyPrgWForm::BeforeReadAtShow();
    if (THART_QelGeneric* driver = QelDriver())
        driver->AddBatchTo_VMTRDBatch();
}

// Copies the parameter list into the frames: ParamDigit takes one choice out of a parameter that
// packs several, ParamValue takes the whole number. The order counts. The application and the
// measuring configuration come first, because UpdateOutputUnits near the end takes the mode and
// the units from those frames and not from the list.
void THARTQelLx330PrgWForm::UpdateBasicModeFields()
{
    // 1. Application.
    FillApplicationFrame(1);
    // 2. Measuring configuration; the mode's announcement sets the pages and the output units.
    TMeasureConfigFrame_Lx330* config = FMeasureConfigFrm;
    config->SetMeasurementModeIndex(ParamDigit(1, 1));
    // Called directly, so that the tabs are right even if setting the mode index announced no
    // change. The mode is taken back from the frame, so the tabs follow what the frame accepted.
    EnablePagesForMode(config->MeasurementModeIndex());
    if (!FLP330)
        config->SetBargraphMode_ItemIndex(ParamDigit(1, 2));
    config->SetTemperatureMode_ItemIndex(ParamDigit(2, 1));
    config->SetMeasureUnitIndex(ParamDigit(2, 2));
    config->SetTimeMode_ItemIndex(ParamDigit(2, 3));
    if (!FLP330)
        config->SetRounding_ItemIndex(ParamDigit(3, 1));
    config->SetP4_Value(ParamValue(4));
    config->SetP5_Value(ParamValue(5));
    config->SetP6_Value(ParamValue(6));
    // 3. Outputs.
    if (auto* lp = dynamic_cast<TOutputsFrame_LCLP*>(FOutputsFrm))
        lp->SetFixOutputCurrent(ParamValue(8));
    FOutputsFrm->SetOutputValueFor4mA(ParamValue(10));
    FOutputsFrm->SetOutputValueFor20mA(ParamValue(11));
    FOutputsFrm->SetErrorIndication_ItemIndex(ParamDigit(12, 1));
    FOutputsFrm->SetRelayFunction_ItemIndex(ParamDigit(13, 1));
    FOutputsFrm->SetRelayMeghuzasiErtek(ParamValue(14));
    FOutputsFrm->SetRelayElengedesiErtek(ParamValue(15));
    FOutputsFrm->SetRelayImpulzusArany(ParamDigit(16, 1));
    // 4. Measure optimising; the density passes on to the measuring configuration.
    TMeasureOptimalizeFrame_Lx330* optimize = FMeasureOptimalizeFrm;
    optimize->SetDampingTime(ParamDigit(20, 1));
    optimize->SetDomeTopTankCompensation_ItemIndex(ParamDigit(22, 1));
    optimize->SetTartgetTrackingSpeed_ItemIndex(ParamDigit(24, 1));
    optimize->SetEchoException_ItemIndex(ParamDigit(25, 1));
    optimize->SetLevelElevationRate(ParamValue(26));
    optimize->SetLevelDescentRate(ParamValue(27));
    optimize->SetEchoLossHandling_ItemIndex(ParamDigit(28, 1));
    optimize->SetDistanceObject1(ParamValue(29));
    optimize->SetSoundVelocityAt20C(ParamValue(31));
    // The LP330 shows and edits the manual echo selection, so it shows the device's value too.
    if (FLP330)
        optimize->SetManualEchoSelection(ParamValue(33));
    optimize->SetSpecificGravity(ParamValue(32));
    // 5. Data logger: the mode first, so that the stored values win over the mode's defaults.
    FLoggerFrm->SetNaplozasMod_ItemIndex(ParamDigit(34, 1));
    FLoggerFrm->SetHibakNaplozasa_ItemIndex(ParamDigit(34, 2));
    FLoggerFrm->SetStatuszNaplozasa_ItemIndex(ParamDigit(34, 3));
    FLoggerFrm->SetP35_Value(ParamValue(35));
    FLoggerFrm->SetP36_Value(ParamValue(36));
    // 6. to 8. Tank, flow, linearisation.
    FillTankFrame();
    // P40 also has a place on other pages; ShowDigitsInTheOtherFrames repeats this line when one
    // of them edits it.
    FAramlasMeresFrm->SetAramlasMeresModszerei_ItemIndex(ParamDigit(40, 11));
    FAramlasMeresFrm->SetP41_Value(ParamValue(41));
    FAramlasMeresFrm->SetP42_Value(ParamValue(42));
    FAramlasMeresFrm->SetP46_Value(ParamValue(46));
    FillVMTSwitch();
    // 9.
    UpdateOutputUnits();
    // The marking of values not read comes after the setters: a setter run later would put a
    // number or a choice back into a field that has none from the device.
    ShowConfigFieldsNotRead();
    ShowChoicesNotRead();
}

// An edit of P40 made in another frame is shown on the flow page from the list. The frame that
// made the edit is left out, so the field the user is working in is not set again under their
// hands.
void THARTQelLx330PrgWForm::ShowDigitsInTheOtherFrames(const TConfigFrame* Edited, Byte Param)
{
    TQelEchoMapFamilyPrgWForm::ShowDigitsInTheOtherFrames(Edited, Param);
    if (Param == 40 && Edited != FAramlasMeresFrm)
        FAramlasMeresFrm->SetAramlasMeresModszerei_ItemIndex(ParamDigit(40, 11));
}

// Modes 0 to 2 use neither the tank page nor the flow page, 3 and 4 use the tank page, and 5 uses
// the flow page. Another value, such as -1 for no mode, leaves the tabs as they were. Pages are
// disabled and not removed, so they keep their place among the tabs.
void THARTQelLx330PrgWForm::EnablePagesForMode(Integer Mode)
{
    QWidget* tank = BasicPageOf(TankSiloAlakFrm());
    QWidget* flow = BasicPageOf(FAramlasMeresFrm);
    QTabWidget* pages = BasicModePageControl();
    // The tab is looked up by its page and not by a fixed number, so adding or moving a page does
    // not upset it. A frame without a page is passed over.
    const auto enable = [pages](QWidget* Page, bool On) {
        if (Page)
            pages->setTabEnabled(pages->indexOf(Page), On);
    };
    switch (Mode) {
    case 0:
    case 1:
    case 2:
        enable(tank, false);
        enable(flow, false);
        break;
    case 3:
    case 4:
        enable(tank, true);
        enable(flow, false);
        break;
    case 5:
        enable(tank, false);
        enable(flow, true);
        break;
    default: break;
    }
}

// With -1 the tabs keep their last state, but the units are still worked out again.
void THARTQelLx330PrgWForm::MeasureModeChanged(Integer Mode)
{
    if (Mode != -1)
        EnablePagesForMode(Mode);
    UpdateOutputUnits();
}

// Gives the outputs page the unit that fits the mode, and the linearisation table the unit of one
// of its sides. Modes 0 and 1 set the table's input unit and modes 3 and 5 its output unit; the
// other side keeps what it had. Going from mode 0 to mode 3, for example, sets the output unit to
// the volume or mass unit and leaves the input unit as the application gave it. Modes 2 and 4 show
// no unit on the outputs page and leave the table alone.
void THARTQelLx330PrgWForm::UpdateOutputUnits()
{
    switch (FMeasureConfigFrm->GetMeasureModeIndex()) {
    case 0:
    case 1:
        FOutputsFrm->SetMertekegyseg(ApplicationFrm()->Mertekegyseg());
        SetVMTInputUnit(ApplicationFrm()->Mertekegyseg(),
                        QelEchoMapFamilyUnitCode(ApplicationFrm()->Mertekegyseg()));
        break;
    case 2:
    case 4: FOutputsFrm->SetMertekegyseg(QString()); break;
    case 3:
    case 5:
        FOutputsFrm->SetMertekegyseg(FMeasureConfigFrm->VolumeMassMertekegyseg());
        SetVMTOutputUnit(FMeasureConfigFrm->VolumeMassMertekegyseg(),
                         FMeasureConfigFrm->VolumeMassUnitCode());
        break;
    default: break;
    }
}

void THARTQelLx330PrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat()
{
    TQelEchoMapFamilyPrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat();
    UpdateDeviceStatusPanel();
}

// Digit 2 of the hardware code tells what is fitted: 1 shows the relay box, 2 the logger box, 3
// both, and another value neither.
void THARTQelLx330PrgWForm::HwCodeParameterChanged(TParameterItem* item)
{
    Integer high = -1;
    Integer tens = -1;
    // Both digits must be readable before a box is touched; with no item or a failed read the
    // boxes stay as they are.
    if (!item || !item->GetValueATDigit(1100, high) || !item->GetValueATDigit(2, tens))
        return;
    FOutputsFrm->SetRelayBoxVisible(tens == 1 || tens == 3);
    FLoggerFrm->SetLoggerBoxVisible(tens == 2 || tens == 3);
}

// An answer other than Yes, closing the question included, ends here with nothing sent. The batch
// runs as device programming and not as a settings batch, whose end would take the window's unsent
// edits as saved.
void THARTQelLx330PrgWForm::ClearTOT1GombClick()
{
    if (MessageDlg(tr("Really delete the value TOT1?"), mtWarning, mbYesNo) != mrYes)
        return;
    // The whole batch runs: the device clears the totaliser only in remote mode, and must leave it after.
    ClearTOT1WithOutcome(
        [this] {
            // This runs after the password step, so the driver is looked up at that moment. False
            // says that no batch was prepared, as the driver is missing or of another class.
            THART_QelLx330* driver = Lx330Driver();
            if (driver)
                driver->PrepareTOT1ClearBatch();
            return driver != nullptr;
        },
        sys_stat_DevicePrograming);
}

// =========================================================================================================
void THARTQelLN330PrgWForm::RetranslateTexts()
{
    // The base layer renews its own texts first; the simulation box's texts are kept in a separate
    // list and need their own pass.
    THARTQelLx330PrgWForm::RetranslateTexts();
    FLN330Texts.Retranslate();
}

// Passing false for aLP330 selects the outputs frame without the fixed current and keeps the
// bargraph and rounding boxes. The simulation box is built hidden; AfterConstruction,
// UserSecurityLevelChanged and UpdateAdvancedModeFields decide later whether it is shown.
THARTQelLN330PrgWForm::THARTQelLN330PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent,
                                             const QString& aMetricLitreText)
    : THARTQelLx330PrgWForm(AOwner, aParameterHolder, false, aMetricLitreText, Parent)
{
    setObjectName(QStringLiteral("HARTQelLN330PrgWForm"));
    SetCaption(tr("Qelmaro - LN330 Wavo RANG"));
    PageControl()->setTabText(0, tr("Device (LN330 - Wavo RANG)"));
    SetDeviceBox(tr("LN330 - Wavo RANG"), QStringLiteral("Qelmaro"), QStringLiteral("DevicePicture_LN330"));

    FSimulationBox = new QGroupBox;
    FLN330Texts.Set(FSimulationBox, &QGroupBox::setTitle, QT_TR_NOOP("Simulation settings"));
    FSimulationBox->setObjectName(QStringLiteral("SimulationSettingsGroupBox"));
    auto* layout = new QVBoxLayout(FSimulationBox);
    FSimFrm = Create<TSzimulaciosSettingsFrame>(this, FSimulationBox);
    // The captions go in untranslated together with the name of their translation context, which
    // has to stay the name of this class, because the texts are marked for translation inside it.
    FSimFrm->SetModeCaptions(
        "THARTQelLN330PrgWForm",
        {QT_TR_NOOP("Off"),
         QT_TR_NOOP("Triangle wave - Simulation between parameter values P86, P87 with cycle time P85"),
         QT_TR_NOOP("Fix value (P86)")});
    layout->addWidget(FSimFrm);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& Name, const char* Text) {
        auto* b = new QPushButton(FSimulationBox);
        b->setObjectName(Name);
        FLN330Texts.Set(b, &QAbstractButton::setText, Text);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* on = button(QStringLiteral("SimulationModeOnGomb"), QT_TR_NOOP("Activate simulation"));
    QPushButton* off = button(QStringLiteral("SimulationModeOffGomb"), QT_TR_NOOP("Disable simulation"));
    QPushButton* read = button(QStringLiteral("SimModeRefreshParamValuesFromDevGomb"), QT_TR_NOOP("Read parameters"));
    FLN330Texts.Set(read, &QWidget::setToolTip, QT_TR_NOOP("Update the simulation parameter values from the device"));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* warning = new QLabel(FSimulationBox);
    // The lambda puts the whole text together anew, so the long sentence, translated by tr()
    // inside it, changes language together with the heading passed in.
    FLN330Texts.SetWith(warning, "text", QT_TR_NOOP("Attention!"), [warning](const QString& Attention) {
        warning->setText(Attention + QStringLiteral("\n")
                         + tr("When using simulation mode, your device is offline! Please use this test mode "
                              "carefully! Not giving the actual measured value at the output! The output "
                              "value is determined by the parameter values set in the simulation mode."));
    });
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(warning);
    // Tag 0 means that the automatic first read of the simulation parameters has not been started;
    // UserSecurityLevelChanged sets it to 1.
    FSimulationBox->setProperty("Tag", 0);
    auto* special = static_cast<QVBoxLayout*>(SpecialTabSheet()->layout());
    // The base constructor has already placed the totaliser before the last item, so the same
    // index rule puts this box directly below it.
    special->insertWidget(special->count() - 1, FSimulationBox);
    FSimulationBox->hide();
    connect(on, &QPushButton::clicked, this, [this] { SimulationModeOnGombClick(); });
    connect(off, &QPushButton::clicked, this, [this] { SimulationModeOffGombClick(); });
    connect(read, &QPushButton::clicked, this, [this] { SimModeRefreshParamValuesFromDevGombClick(); });
}

void THARTQelLN330PrgWForm::AfterConstruction()
{
    THARTQelLx330PrgWForm::AfterConstruction();
    THART_QelGeneric* driver = QelDriver();
    // A simulation already running on the device must be visible when the window opens, whatever
    // the user's level, so that it can be ended.
    UpdateSimulationPanelVisible(driver && driver->SimulationIsActive());
    // The base has cleared the mark already; it is cleared again because the panel was set up
    // after that.
    ClearSettingsChanged();
}

void THARTQelLN330PrgWForm::UpdateSimulationPanelVisible(bool Shown)
{
    FSimulationBox->setVisible(Shown);
}

void THARTQelLN330PrgWForm::CheckOnShownSimulationParameters()
{
    // The test is isHidden() and not isVisible(): a box on a tab that is not in front is not
    // visible, yet it is not hidden either, and its parameters still have to be read.
    if (auto* driver = dynamic_cast<THART_QelLN330*>(Driver()); driver && !FSimulationBox->isHidden())
        driver->CheckOnSimulationParameters();
}

void THARTQelLN330PrgWForm::BeforeReadAtShow()
{
    THARTQelLx330PrgWForm::BeforeReadAtShow();
    // Comes after the base call, so that the simulation parameters are added to the read the base
    // has prepared.
    CheckOnShownSimulationParameters();
}

void THARTQelLN330PrgWForm::BeforeReadAllParameters()
{
    // The parameters only: the table keeps what the user has not sent yet.
    CheckOnShownSimulationParameters();
}

// The box is shown from the ordinary level upwards, and below it while a simulation is active. The
// fields first take what the driver already holds; a read from the device may follow.
void THARTQelLN330PrgWForm::UserSecurityLevelChanged(Byte aNewLevel)
{
    THARTQelLx330PrgWForm::UserSecurityLevelChanged(aNewLevel);
    THART_QelGeneric* driver = QelDriver();
    const bool shown = aNewLevel >= OrdinaryUserLevel || (driver && driver->SimulationIsActive());
    UpdateSimulationPanelVisible(shown);
    if (!shown)
        return;
    ShowSimulationValuesFromDriver();
    // One automatic read for each window. Tag is set before the read starts, so a level change
    // arriving meanwhile does not start a second one. With another page in front Tag stays 0, and
    // the read waits for a later level change.
    if (FSimulationBox->property("Tag").toInt() == 0 && PageControl()->currentWidget() == SpecialTabSheet()) {
        FSimulationBox->setProperty("Tag", 1);
        SimModeRefreshParamValuesFromDevGombClick();
    }
}

void THARTQelLN330PrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat()
{
    THARTQelLx330PrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat();
    // The answer to command 180 brings back P84 to P87. WriteAnswered takes them into the list as
    // the device's present values, except where the user has an unsent edit.
    if (THART_QelGeneric* driver = QelDriver(); driver && driver->CmdReceived() == 180)
        WriteAnswered({84, 85, 86, 87});
}

void THARTQelLN330PrgWForm::UpdateAdvancedModeFields()
{
    THARTQelLx330PrgWForm::UpdateAdvancedModeFields();
    // The list holds floating-point numbers, while the mode and the cycle time are whole; trunc
    // cuts the fraction and does not round, so 2.9 gives 2.
    FSimFrm->SetSimMode(Integer(std::trunc(ParamValue(84))));
    FSimFrm->SetSimCycleTime(Integer(std::trunc(ParamValue(85))));
    // Follows the setter, so that a cycle time never read does not stand in the field as if it
    // were the device's number.
    ShowNoValueWhereNotRead(FSimFrm->SimCycleTimeValueSPE(), 85);
    ShowSimulationLimitsFromList();
    THART_QelGeneric* driver = QelDriver();
    UpdateSimulationPanelVisible(UserSecurityLevel() > OrdinaryUserLevel || (driver && driver->SimulationIsActive()));
}

// Fills the simulation fields from the driver's table, which may be ahead of the parameter list.
void THARTQelLN330PrgWForm::ShowSimulationValuesFromDriver()
{
    THART_QelGeneric* driver = QelDriver();
    if (!driver)
        return;
    FSimFrm->SetSimMode(Integer(std::trunc(driver->GetParam(84).Value)));
    FSimFrm->SetSimCycleTime(Integer(std::trunc(driver->GetParam(85).Value)));
    // A driver entry is in its own unit, DimCode, while the fields show the list's length unit: an
    // entry of 2.5 m appears as 2500 when the list is in mm. ShowSimulationLimitsFromList must not
    // convert, as the list's values are already in the shown unit.
    FSimFrm->SetSimLowerValue(InShownUnit(driver->GetParam(86).Value, driver->GetParam(86).DimCode, ListLengthUnitCode()));
    FSimFrm->SetSimUpperValue(InShownUnit(driver->GetParam(87).Value, driver->GetParam(87).DimCode, ListLengthUnitCode()));
}

// Names the simulation fields whose contents differ from the device's values, so that a read can
// ask before replacing them. One number from 84 to 87 among those asked is enough to compare all
// four fields: a read of 10 and 86 does so, a read of 10 and 88 gives an empty list. A hidden box
// has nothing to ask about.
QStringList THARTQelLN330PrgWForm::PreparedValuesTheReadReplaces(const std::vector<Integer>& aAsked) const
{
    if (FSimulationBox->isHidden()
        || std::none_of(aAsked.begin(), aAsked.end(), [](Integer Number) { return Number >= 84 && Number <= 87; }))
        return {};
    // A parameter not read yet gives nullopt and not 0, so the frame can tell "no device value"
    // from a real zero.
    const auto held = [this](Word Number) {
        return ValueNotReadOf(Number) ? std::nullopt : std::optional<double>(ParamValue(Number));
    };
    TSzimulaciosSettingsFrame::TDeviceValues device;
    device.Mode = held(84);
    device.CycleTime = held(85);
    device.Lower = held(86);
    device.Upper = held(87);
    return FSimFrm->FieldsPreparedOtherThan(device);
}

void THARTQelLN330PrgWForm::ShowSimulationLimitsFromList()
{
    // The list holds them in the unit the pages show (converted with the other lengths): the unit is named beside
    // them.
    FSimFrm->SetSimLowerValue(ParamValue(86));
    FSimFrm->SetSimUpperValue(ParamValue(87));
    ShowNoValueWhereNotRead(FSimFrm->SimLowerValueSPE(), 86);
    ShowNoValueWhereNotRead(FSimFrm->SimUpperValueSPE(), 87);
    const Byte unit = ListLengthUnitCode();
    // Unit code 0 means that no unit is known; the text beside the limits is then left empty.
    FSimFrm->SetSimParamsUnitsStr(unit != 0 ? UnitNameOf(unit) : QString());
}

// After a change of the list's length unit the two limits and their unit name are taken from the
// list again; the mode and the cycle time carry no length and need nothing. The test covers a call
// that comes before the constructor has created the frame.
void THARTQelLN330PrgWForm::ListUnitsShown()
{
    THARTQelLx330PrgWForm::ListUnitsShown();
    if (FSimFrm)
        ShowSimulationLimitsFromList();
}

// Puts a single parameter's entry into the field that shows it, after the base has dealt with it.
// The limits come here straight from the entry, in its own unit, and so need the conversion to the
// shown one.
void THARTQelLN330PrgWForm::ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item)
{
    THARTQelLx330PrgWForm::ParameterItemUpdated(index, item);
    switch (index) {
    case 97: DeviceInfoBox()->SetDeviceSW_Version(SoftwareVersionText(item.Value)); break;
    case 98: DeviceInfoBox()->SetDeviceHW_Version(HardwareVersionText(item.Value)); break;
    case 84: FSimFrm->SetSimMode(Integer(std::trunc(item.Value))); break;
    case 85: FSimFrm->SetSimCycleTime(Integer(std::trunc(item.Value))); break;
    case 86: FSimFrm->SetSimLowerValue(InShownUnit(item.Value, item.DimCode, ListLengthUnitCode())); break;
    case 87: FSimFrm->SetSimUpperValue(InShownUnit(item.Value, item.DimCode, ListLengthUnitCode())); break;
    default: break;
    }
}

// Writes the number as at least four digits and sets the separators between them: 1234 becomes
// "1:2.34", and 12, padded to 0012, becomes "0:0.12".
QString THARTQelLN330PrgWForm::SoftwareVersionText(double Value)
{
    // Rounding keeps a value such as 1233.9999 at 1234, where cutting would lose a unit. The mask
    // keeps the low 24 bits, so the result is never negative.
    const Int64 whole = Int64(std::llround(Value)) & 0xFFFFFF;
    const QString digits = Format(QStringLiteral("%0.4d"), {whole});
    if (digits.size() < 4)
        return digits;
    return digits.left(1) + QLatin1Char(':') + digits.mid(1, 1) + QLatin1Char('.') + digits.mid(2, 2);
}

// Writes each part of the number as a hexadecimal digit. In a five-digit number the first two
// digits are one part, so 12345 gives "c345", while 1234 stays "1234".
QString THARTQelLN330PrgWForm::HardwareVersionText(double Value)
{
    const Single single = Single(Value);
    // The negated comparison also catches NaN, for which a plain "less than 0" would be false.
    // Such values and those too large give "0000" and never reach the conversion to Int64.
    if (!(single >= 0) || single > 2147483647.0f)
        return Format(QStringLiteral("%0.4d"), {Int64(0)});
    const QString digits = Format(QStringLiteral("%0.4d"), {Int64(std::trunc(single))});
    QStringList parts;
    if (digits.size() == 4)
        parts = {digits.mid(0, 1), digits.mid(1, 1), digits.mid(2, 1), digits.mid(3, 1)};
    else
        parts = {digits.mid(0, 2), digits.mid(2, 1), digits.mid(3, 1), digits.mid(4, 1)};
    QString text;
    for (const QString& part : parts)
        text += QString::number(Byte(part.toInt()), 16);
    return text;
}

// Both simulation buttons pass sys_stat_SendSettings, which is replaced here; another status goes
// through unchanged. Without a network nothing is started.
void THARTQelLN330PrgWForm::RunDriverBatch(TSystemStatus Status)
{
    // Starting or ending the simulation writes no settings: its end must leave the window's unsent edits
    // marked (a settings batch would take them as saved), so it runs as device programming.
    if (Status == sys_stat_SendSettings)
        Status = sys_stat_DevicePrograming;
    if (TBaseHARTNetwork* network = Network())
        network->StartSingleBatchCommandList(DevIndex(), Status);
}

void THARTQelLN330PrgWForm::SimulationModeOnGombClick()
{
    auto* driver = dynamic_cast<THART_QelLN330*>(Driver());
    // The mode is checked before the typed values, so a user who left the simulation off is told
    // that first and nothing has been taken from the fields.
    if (!FSimFrm->IsSimModeOn()) {
        MessageDlg(tr("Select the appropriate simulation mode!"), mtWarning, TMsgDlgButtons{mbOK});
        return;
    }
    // A typed value the frame refuses starts nothing.
    if (!FSimFrm->TakeTypedValues())
        return;
    // The limits go back from the shown unit to the device's: 2500 typed in mm is sent as 2.5 to a
    // device working in m. A field that still shows the device's own value yields that value
    // exactly, not its rounded display. The batch starts only if the driver could prepare it.
    if (driver
        && driver->PrepareEnterExitSimulationMode(Word(FSimFrm->SimMode()), Word(FSimFrm->SimCycleTime()),
                                                  DeviceValueOfShown(86, FSimFrm->SimLowerValue(), ListLengthUnitCode()),
                                                  DeviceValueOfShown(87, FSimFrm->SimUpperValue(), ListLengthUnitCode())))
        RunDriverBatch(sys_stat_SendSettings);
}

// Ending the simulation needs none of the fields, so values typed there are neither checked nor
// sent.
void THARTQelLN330PrgWForm::SimulationModeOffGombClick()
{
    auto* driver = dynamic_cast<THART_QelLN330*>(Driver());
    if (driver && driver->PrepareExitSimulationMode())
        RunDriverBatch(sys_stat_SendSettings);
}

void THARTQelLN330PrgWForm::SimModeRefreshParamValuesFromDevGombClick()
{
    auto* driver = dynamic_cast<THART_QelLN330*>(Driver());
    // The preparation has to come first: it checks the simulation parameters in the driver, and
    // DriverCheckedParameters then lists them as the ones asked for. This read replaces the
    // prepared simulation values without a question.
    if (driver && driver->PrepareReadSimulationParameters())
        StartReadOfPreparedValues(sys_stat_ReadSettings, DriverCheckedParameters());
}

// =========================================================================================================
THARTQelLN330QJPrgWForm::THARTQelLN330QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                 QWidget* Parent)
    : THARTQelLN330PrgWForm(AOwner, aParameterHolder, Parent)
{
    // The base constructor has already set its own caption, tab text and device box, and the calls
    // below overwrite them. The object name and the picture stay those of the base window.
    const QString company = QString::fromLatin1(CustomerEdition::CompanyName);
    const QString model = QString::fromLatin1(CustomerEdition::ModelNumberLN330);
    SetCaption(company + QStringLiteral(" - ") + model);
    // The model goes in through %1, so one translation of the tab text serves whatever name the
    // constant holds.
    PageControl()->setTabText(0, tr("Device (%1)").arg(model));
    SetDeviceBox(model, company, QStringLiteral("DevicePicture_LN330"));
}
