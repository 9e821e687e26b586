/*
 * Builds the Y310 programming window on the shared echo-map window and moves parameter values into
 * its Basic pages. The constructor creates the frames, hands them to the base class and adds a
 * page for each. UpdateBasicModeFields fills them from the parameters, then UpdateOutputUnits
 * carries the chosen unit over to the outputs and linearization pages. ParameterItemUpdated
 * switches features by the firmware number in P97. Saving or clearing the background image runs a
 * driver batch, and the batch-end handlers refresh whether an image is present. The second class
 * reuses the window under other names.
 */
#include "progwindows/HARTQelY310PrgWForms.h"

#include "drivers/HARTQelY310.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/QelEchoMapFamilyTables.h"
#include "service/ui/VMT_frameU.h"
#include "progwindows/applicationframeU_Y310.h"
#include "progwindows/measureconfigframeU_Y310.h"
#include "progwindows/measureoptimalizeframeU_Y310.h"
#include "progwindows/outputsframeU_Y310.h"
#include "progwindows/tanksiloframeU.h"

#include <QTabWidget>

#include <cmath>

THARTQelY310PrgWForm::THARTQelY310PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent,
                                           const QString& aMetricLitreText)
    : TQelEchoMapFamilyPrgWForm(AOwner, aParameterHolder, Parent)
{
    setObjectName(QStringLiteral("HARTQelY310PrgWForm"));
    SetCaption(tr("Qelmaro Y310 - NavoRANG"));
    PageControl()->setTabText(0, tr("Device (Y310 - NavoRANG)"));
    SetDeviceBox(QStringLiteral("Y-310"), QStringLiteral("Qelmaro"), QStringLiteral("DevicePicture_Y310"));

    // The frames must exist before SetFrames passes them to the base class. Three are also kept as
    // typed members, because the update methods below call setters specific to the Y310.
    auto* application = Create<TApplication_Frame_Y310>(this);
    FMeasureConfigFrm = Create<TMeasureConfigFrame_Y310>(this);
    FOutputsFrm = Create<TOutputsFrame_Y310>(this);
    FMeasureOptimalizeFrm = Create<TMeasureOptimalizeFrame_Y310>(this);
    auto* tank = Create<TTankSiloAlakFrame>(this);
    auto* vmt = Create<TVMTOnOffWithRightPanel>(this);
    SetFrames(application, FMeasureConfigFrm, FOutputsFrm, FMeasureOptimalizeFrm, tank, vmt);
    FMeasureOptimalizeFrm->OnSaveBackGroundEchoImg = [this](TObject*) { SaveBackgroundImage(); };
    FMeasureOptimalizeFrm->OnClearBackGroundEchoImg = [this](TObject*) { ClearBackgroundImage(); };
    // The litre text is captured by copy: the parameter is a reference that may point to a
    // temporary, which would be gone if the tables were built after the constructor returns.
    SetTables([aMetricLitreText] { return Y310Tables(aMetricLitreText); }, Y310MeresModNum);

    // QT_TR_NOOP only marks the title for translation and leaves it in the source language;
    // FY310Texts is passed along so that RetranslateTexts can set the titles again after a
    // language change.
    AddBasicPage(FY310Texts, application, QStringLiteral("ApplicationTabSheet"), QT_TR_NOOP("Application"));
    AddBasicPage(FY310Texts, FMeasureConfigFrm, QStringLiteral("MeasureConfigTabSheet"),
                 QT_TR_NOOP("Measurement Configuration"));
    AddBasicPage(FY310Texts, FOutputsFrm, QStringLiteral("OutputsTabSheet"), QT_TR_NOOP("Outputs"));
    AddBasicPage(FY310Texts, FMeasureOptimalizeFrm, QStringLiteral("MeasureOptimalizeTabSheet"),
                 QT_TR_NOOP("Measurement Optimalization"));
    AddBasicPage(FY310Texts, tank, QStringLiteral("TankSiloTabSheet"), QT_TR_NOOP("Tank parameters"));
    AddBasicPage(FY310Texts, vmt, QStringLiteral("VMTOnOffTabSheet"), QT_TR_NOOP("Linearization curve"),
                 QT_TR_NOOP("VMT"));
}

void THARTQelY310PrgWForm::RetranslateTexts()
{
    TQelEchoMapFamilyPrgWForm::RetranslateTexts();
    FY310Texts.Retranslate();
}

void THARTQelY310PrgWForm::AfterConstruction()
{
    // The base class goes first, so that the marks cleared below include those its own
    // construction step may set. Without a parameter list there are no marks to clear, but the
    // window's changed state is still reset.
    TQelEchoMapFamilyPrgWForm::AfterConstruction();
    // The window opens on the list as it stands: nothing of it is a change to send.
    if (TParameterHolder* list = ParameterHolder()) {
        list->Parameters()->AllValuesChangedOKAndClearCheckedState();
        list->Parameters()->ClearAll_DownloadUploadCheckedState();
    }
    ClearSettingsChanged();
}

// Null when there is no driver or it is of another type, so callers test the result before using
// it.
THART_QelY310* THARTQelY310PrgWForm::Y310Driver() const
{
    return dynamic_cast<THART_QelY310*>(Driver());
}

void THARTQelY310PrgWForm::UpdateBasicModeFields()
{
    FillApplicationFrame(4);
    TMeasureConfigFrame_Y310* config = FMeasureConfigFrm;
    // One parameter can hold several choices, each in its own digit: P2 supplies the temperature
    // mode, the unit and the time mode from digits 1, 2 and 3. ParamValue takes a parameter as a
    // whole number or fraction instead.
    config->SetMeasurementModeIndex(ParamDigit(1, 1));
    config->SetTemperatureMode_ItemIndex(ParamDigit(2, 1));
    config->SetMeasureUnitIndex(ParamDigit(2, 2));
    config->SetTimeMode_ItemIndex(ParamDigit(2, 3));
    config->SetP4_Value(ParamValue(4));
    config->SetP5_Value(ParamValue(5));

    FOutputsFrm->SetFixOutputCurrent(ParamValue(8));
    FOutputsFrm->SetOutputValueFor4mA(ParamValue(10));
    FOutputsFrm->SetOutputValueFor20mA(ParamValue(11));
    FOutputsFrm->SetErrorIndication_ItemIndex(ParamDigit(12, 1));
    FOutputsFrm->SetCurrentGeneratorMode_ItemIndex(ParamDigit(12, 2));

    TMeasureOptimalizeFrame_Y310* optimize = FMeasureOptimalizeFrm;
    optimize->SetDampingTime(ParamDigit(20, 0));
    optimize->SetEchoSelection(ParamDigit(25, 1));
    optimize->SetLevelElevationRate(ParamValue(26));
    optimize->SetLevelDescentRate(ParamValue(27));
    optimize->SetThresholdValue(ParamValue(29));
    optimize->SetSpecificGravity(ParamValue(32));
    optimize->SetBackGroundUsedOn(ParamDigit(35, 1));
    THART_QelY310* driver = Y310Driver();
    optimize->SetBackGroundPresent(driver && driver->IsBkgImagePresent());
    // Set before the next line, which reads the enabled state back. With P97 at 124 the field is
    // disabled and shows 0; at 125 a P37 of 12.7 is cut to 12.
    optimize->SetEnabledEchoLossDelayTime(ParamValue(97) >= EchoLossDelayFirmware);
    optimize->SetEchoLossDelayTime(optimize->EnabledEchoLossDelayTime() ? Integer(std::trunc(ParamValue(37))) : 0);

    FillTankFrame();
    FillVMTSwitch();
    // Must follow the filling of the application and configuration frames, since it reads the
    // measurement mode and the units back from them, not from the parameters.
    UpdateOutputUnits();
    ShowConfigFieldsNotRead();
    ShowChoicesNotRead();
}

void THARTQelY310PrgWForm::UpdateOutputUnits()
{
    // Modes 0 and 1 give the outputs the application frame's unit and set the linearization input
    // unit; modes 2 and 3 use the volume or mass unit and set the linearization output unit. With
    // another index, such as -1 for no choice, the units stay as they were.
    switch (FMeasureConfigFrm->GetMeasureModeIndex()) {
    case 0:
    case 1:
        FOutputsFrm->SetMertekegyseg(ApplicationFrm()->Mertekegyseg());
        SetVMTInputUnit(ApplicationFrm()->Mertekegyseg(),
                        QelEchoMapFamilyUnitCode(ApplicationFrm()->Mertekegyseg()));
        break;
    case 2:
    case 3:
        FOutputsFrm->SetMertekegyseg(FMeasureConfigFrm->VolumeMassMertekegyseg());
        SetVMTOutputUnit(FMeasureConfigFrm->VolumeMassMertekegyseg(),
                         FMeasureConfigFrm->VolumeMassUnitCode());
        break;
    default: break;
    }
}

void THARTQelY310PrgWForm::NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError)
{
    // The batch that ended may have saved or cleared the image, so the present state is read from
    // the driver again, whether the batch succeeded or failed.
    TQelEchoMapFamilyPrgWForm::NetworkOneDeviceCMDEnd(ProgressEnd_EndError);
    if (THART_QelY310* driver = Y310Driver())
        FMeasureOptimalizeFrm->SetBackGroundPresent(driver->IsBkgImagePresent());
}

void THARTQelY310PrgWForm::NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                        Byte akt_bacth_index)
{
    // A cancelled batch gets the same refresh, so the frame shows the driver's present state and
    // not the one expected from the batch.
    TQelEchoMapFamilyPrgWForm::NetworkOneDeviceCMDEndCancel(Dev_index_send_cmd, dev_batch_count_num, akt_bacth_index);
    if (THART_QelY310* driver = Y310Driver())
        FMeasureOptimalizeFrm->SetBackGroundPresent(driver->IsBkgImagePresent());
}

QString THARTQelY310PrgWForm::SoftwareVersionText(double Value)
{
    // Padding to four digits guarantees the characters both insertions need: 119 becomes "0119",
    // then "01.19", then "0:1.19". A fraction is dropped first.
    QString text = Format(QStringLiteral("%0.4d"), {Int64(std::trunc(Value))});
    text.insert(text.size() - 2, QLatin1Char('.'));
    text.insert(1, QLatin1Char(':'));
    return text;
}

void THARTQelY310PrgWForm::ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item)
{
    TQelEchoMapFamilyPrgWForm::ParameterItemUpdated(index, item);
    // The two thresholds are tested separately: a P97 of 120 allows saving the image but leaves
    // the echo-loss delay disabled, while 125 enables both. Setting them here makes the frame
    // follow P97 as soon as it arrives, without a refill of all fields.
    if (index == 97) {
        DeviceInfoBox()->SetDeviceSW_Version(SoftwareVersionText(item.Value));
        FMeasureOptimalizeFrm->SetBackGroundSavePossible(item.Value >= BackgroundImageFirmware);
        FMeasureOptimalizeFrm->SetEnabledEchoLossDelayTime(item.Value >= EchoLossDelayFirmware);
    } else if (index == 98) {
        DeviceInfoBox()->SetDeviceHW_Version(Format(QStringLiteral("%0.4d"), {Int64(std::trunc(item.Value))}));
    }
}

// Also returns false when the driver or the network is missing. True means the batch was started,
// not that the device has finished it.
bool THARTQelY310PrgWForm::RunBackgroundBatch(bool aSave)
{
    if (!PasswordIfLocked())
        return false;
    THART_QelY310* driver = Y310Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !network)
        return false;
    // The driver's batch has to be prepared before the network starts, because the start call
    // names just the device index and carries no commands itself.
    if (aSave)
        driver->PrepareBkgImageSaveBatch();
    else
        driver->PrepareBkgImageClearBatch();
    // The device stores or clears its image; no settings are written, so the end of the batch leaves the
    // window's unsent edits marked (a settings batch would take them as saved).
    network->StartSingleBatchCommandList(DevIndex(), sys_stat_DevicePrograming);
    return true;
}

void THARTQelY310PrgWForm::SaveBackgroundImage()
{
    // The texts are passed as functions, so tr() runs when a message is asked for and uses the
    // language of that moment.
    RunWithOutcome([] { return tr("The device saved its background image."); },
                   [] { return tr("The background image was not saved."); },
                   [this] { return RunBackgroundBatch(true); });
}

void THARTQelY310PrgWForm::ClearBackgroundImage()
{
    RunWithOutcome([] { return tr("The device cleared its saved background image."); },
                   [] { return tr("The background image was not cleared."); },
                   [this] { return RunBackgroundBatch(false); });
}

// =========================================================================================================
THARTQelY310QJPrgWForm::THARTQelY310QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                               QWidget* Parent)
    : THARTQelY310PrgWForm(AOwner, aParameterHolder, Parent, QStringLiteral("liter"))
{
    // The base constructor has already set the maker's caption, tab title and device box; the
    // calls below replace them with the customer edition's names and keep the same picture. The
    // pages, frames and behaviour stay those of the base window.
    const QString company = QString::fromLatin1(CustomerEdition::CompanyName);
    const QString model = QString::fromLatin1(CustomerEdition::ModelNumberY310);
    SetCaption(company + QStringLiteral(" - ") + model);
    PageControl()->setTabText(0, tr("Device (%1)").arg(model));
    SetDeviceBox(model, company, QStringLiteral("DevicePicture_Y310"));
}
