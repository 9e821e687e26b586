/*
 * Builds the measured-value, trend and status windows of the Y320 device object and registers one
 * factory that creates them. The measuring and trend windows keep no copy of a reading: at each
 * update they cast the base's driver to the Y320 type, take its current measurement block and turn
 * it into label texts or chart points. The trend also shares the checked flags of two polling
 * parameters with the driver: they decide which series start active, and a legend click writes
 * them back. The status windows build on one another: one form follows a holder of additional
 * status, the next passes that holder to a frame, and the last names and colours the bits.
 */
#include "progwindows/QelY320DeviceWindows.h"

#include "controls/RollOut.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelY320.h"
#include "drivers/PollingParameterHolder.h"
#include "drivers/Y320_MBlock.h"
#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "progwindows/H7DevAStatusErrorFrames.h"
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "progwindows/HARTQelGenericMeasWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

// =========================================================================================================
// Measured values

THARTQelY320MeasWForm::THARTQelY320MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft,
                                             Integer mwTop, Integer mwWidth, Integer mwHeight)
    : TGenericMeasWFormGenGraphic(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight)
{
    auto* panel = new QWidget(MeasFieldsPanel());
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    int row = 0;
    // Adds one caption and value pair and moves on to the next row, so after a call the row just
    // filled is row - 1. The object name lets the label be found by name as well as through the
    // member.
    auto field = [&](const QString& aCaption, const char* aName) {
        grid->addWidget(new QLabel(aCaption, panel), row, 0);
        auto* value = new QLabel(QStringLiteral("-"), panel);
        value->setObjectName(QString::fromLatin1(aName));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setStyleSheet(QStringLiteral("color: navy"));
        grid->addWidget(value, row++, 1);
        return value;
    };
    FPrimary = field(tr("Primary value:"), "PrimaryValueStaticText");
    FSecondary = field(tr("Secondary value:"), "SecondaryValueStaticText");
    // Both halves of the pair have to be hidden. The primary value took row 0 and this one row 1,
    // so row is now 2 and the caption sits at row - 1 = 1, column 0.
    FSecondary->hide();
    grid->itemAtPosition(row - 1, 0)->widget()->hide();
    FStatus = field(tr("Status:"), "ERStatusStaticText");
    FCurrent = field(tr("Current:"), "CurrentValueStaticText");
    FMode = field(tr("Measurement mode:"), "MeasurementModeStaticText");
    FLevel = field(tr("Level:"), "LevelValueStaticText");
    // This label has no caption beside it, so it spans both columns.
    FTotals = new QLabel(panel);
    FTotals->setObjectName(QStringLiteral("TOT1TOT2StaticText"));
    grid->addWidget(FTotals, row++, 0, 1, 2);
    FSimulationNotice = new QLabel(tr("Simulation mode active!"), panel);
    FSimulationNotice->setObjectName(QStringLiteral("SimModeOnBlinkingInfoMsgLabel"));
    FSimulationNotice->setAlignment(Qt::AlignCenter);
    FSimulationNotice->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    FSimulationNotice->hide();
    grid->addWidget(FSimulationNotice, row++, 0, 1, 2);
    MeasFieldsPanel()->layout()->addWidget(panel);
    // The timer is only prepared here; UpdateMeasValueInWindow starts it when it finds the
    // simulation active. At 800 ms a change, a full on and off cycle takes 1.6 s.
    FBlinkingTimer = new QTimer(this);
    FBlinkingTimer->setObjectName(QStringLiteral("BlinkingTimer"));
    FBlinkingTimer->setInterval(800);
    connect(FBlinkingTimer, &QTimer::timeout, this, [this] { BlinkingTimerTimer(); });
}

void THARTQelY320MeasWForm::StopBlinking()
{
    // The timer stops before the notice is hidden, as a later tick would show it again.
    FBlinkingTimer->stop();
    FSimulationNotice->hide();
    FSimulationNotice->setToolTip(QString());
}

void THARTQelY320MeasWForm::BlinkingTimerTimer()
{
    // The method is public and can be called without a running timer. It then puts the notice away
    // instead of toggling it.
    if (!FBlinkingTimer->isActive()) {
        StopBlinking();
        return;
    }
    // isHidden() tells the label's own state. isVisible() would also be false while the window
    // itself is not shown, and the label would then be switched on at every tick instead of
    // alternating.
    FSimulationNotice->setVisible(FSimulationNotice->isHidden());
}

void THARTQelY320MeasWForm::UpdateMeasValueInWindow()
{
    // The calls before and after the update run even without a driver or a block. In that case the
    // value fields keep their last texts and only the update time moves on.
    BeforeMeasValueUpdate();
    ShowLastUpdateTime();
    // The cast gives null for a driver of another type, which is handled below like having no
    // block.
    auto* driver = dynamic_cast<THART_QelY320*>(Driver());
    const THART_QelGenericMeasBlock* block = driver ? driver->GetMeasBlock() : nullptr;
    if (block) {
        using B = THART_QelGenericMeasBlock;
        // The number is formatted first, for example 1.5 with unit m as "1.500 m", and
        // MeasValueText returns the text to show for this kind of value.
        FPrimary->setText(MeasValueText(*block, B::mvPV, Format(QStringLiteral("%0.3f %s"), {block->PV(), block->PVUnit()})));
        // Simulation goes before validity: while it is active the field is yellow with the
        // simulation hint, whatever PV_Valid() says.
        if (driver->SimulationIsActive()) {
            const QString hint = tr("Simulation mode active!\r\nThe displayed value is the value given by the "
                                    "simulation (not a real measured value)!");
            FPrimary->setToolTip(hint);
            FPrimary->setStyleSheet(QStringLiteral("color: navy; background-color: yellow"));
            // Only the first update of a simulation starts the blinking. Starting a running timer
            // begins its interval anew, so updates coming faster than 800 ms would keep it from
            // ever firing.
            if (!FBlinkingTimer->isActive()) {
                FSimulationNotice->setToolTip(hint);
                FSimulationNotice->show();
                FBlinkingTimer->start();
            }
        } else {
            // Any update without simulation ends the blinking, so no separate event for the end of
            // a simulation is needed.
            StopBlinking();
            // Both branches set the tooltip and the style, as either may still be left from a
            // simulation or from an invalid value.
            if (block->PV_Valid()) {
                FPrimary->setToolTip(QString());
                FPrimary->setStyleSheet(QStringLiteral("color: navy"));
            } else {
                FPrimary->setToolTip(tr("Value not valid!"));
                FPrimary->setStyleSheet(QStringLiteral("color: navy; background-color: yellow"));
            }
        }
        FCurrent->setText(MeasValueText(*block, B::mvCurrent, Format(QStringLiteral("%f mA"), {block->Current()})));
        FLevel->setText(MeasValueText(*block, B::mvLEV, Format(QStringLiteral("%0.3f %s"), {block->LEV(), block->LEVunit()})));
        FTotals->setText(QelTotalisersText(*block, QStringLiteral("; ")));
        // The status, the mode and the relay state are all passed under the same kind, mvES. The
        // status text is also its own tooltip, which gives the whole text where the label is too
        // narrow.
        const QString status = MeasValueText(*block, B::mvES, block->StatusStateInStr());
        FStatus->setText(status);
        FStatus->setToolTip(status);
        FMode->setText(MeasValueText(*block, B::mvES, block->ModeStateInStr()));
        // The relay box follows the flag of the block at every update, so it changes along with
        // what the device reports.
        SetRelayBoxOn(block->RelayPresent());
        RelayStateStaticText()->setText(MeasValueText(*block, B::mvES, block->RelayStateInStr()));
    }
    AfterMeasValueUpdate();
}

void THARTQelY320MeasWForm::RefreshPollingState(TPollingState p_state)
{
    // The base comes first so that the text below is written last. It stays until an update with a
    // measurement block writes the status again.
    TGenericMeasWFormGenGraphic::RefreshPollingState(p_state);
    const int state = int(p_state);
    if ((state == 5 || state == 6) && DeviceErrorModeOn())
        FStatus->setText(tr("No Answer!"));
}

// =========================================================================================================
// Trend

THARTQelY320TrendWindow::THARTQelY320TrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID)
    : TGenTrendWindow(AOwner, MyDevID, MyNodeID)
{
    SetLeftManginInPixel(35);
    FLevel = AddValueField(tr("Level:"));
    // A dash stands here until the first valid reading, and ReadNewMeasValues puts it back
    // whenever the primary value is not valid.
    FLevel->setText(QStringLiteral("-"));
}

void THARTQelY320TrendWindow::BeforeDestruction()
{
    // This goes before the base's own step because Y320Driver() gets the driver through the base.
    UncheckQelPollingParams(Y320Driver());
    TGenTrendWindow::BeforeDestruction();
}

THART_QelY320* THARTQelY320TrendWindow::Y320Driver() const
{
    // Null when there is no driver or when it is not a Y320 one; RefreshSeriesUnits and
    // ReadNewMeasValues test for that before using it.
    return dynamic_cast<THART_QelY320*>(Driver());
}

TPollingParamItem* THARTQelY320TrendWindow::PollingParam(Integer aNumber) const
{
    // Can be null, so a caller tests the result unless Polled() has just said true for the same
    // number.
    return QelPollingParam(Y320Driver(), aNumber);
}

bool THARTQelY320TrendWindow::Polled(Integer aNumber) const
{
    // RefreshSeriesUnits and ReadNewMeasValues use PollingParam(aNumber) without a null test once
    // this is true. A true result must therefore go on implying that the item exists.
    return QelParamPolled(Y320Driver(), aNumber);
}

void THARTQelY320TrendWindow::CreateExtraAxesAndSeries()
{
    // All three axes are created in any case, even if the TOT1 or amplitude series that would use
    // them is not.
    TChartAxis* level = AddExtraAxis(QStringLiteral("Level_Axis"), QStringLiteral("LEV"), false, -55,
                                     TColor(0xFF0000), true, 0.0001, 0, 0, true);
    TChartAxis* tot = AddExtraAxis(QStringLiteral("TOT_Axis"), QStringLiteral("TOT1"), false, -110, TColor(0xFF0000),
                                   true, 0.1, 0, 0, true);
    TChartAxis* amplitude = AddExtraAxis(QStringLiteral("Ampl_Axis"), QStringLiteral("Echo-Amplitude"), true, -55,
                                         TColor(0xFF0000), true, 0.1, 0, 0, true);
    // The level comes with the measurement block, so its series depends on no polling parameter,
    // unlike the two below.
    FLevelSeries = AddExtraSeries(QStringLiteral("Series_Level"), QStringLiteral("LEV"), nullptr,
                                  QStringLiteral("#.###"), 0, level, false, 1, TColor(0xFF0000));
    // Without the parameter the series pointer stays null, and the other methods test it before
    // use. The parameter's checked flag is passed on, so the series starts in step with what is
    // polled; TrendChartClickLegend keeps them in step later.
    if (TPollingParamItem* item = PollingParam(TOT1ParamID))
        FTOT1Series = AddExtraSeries(QStringLiteral("Series_TOT1"), QStringLiteral("TOT1"), nullptr,
                                     QStringLiteral("#.###"), 1, tot, item->Checked(), 1, TColor(0x800000));
    if (TPollingParamItem* item = PollingParam(AmplitudeParamID))
        FAmplitudeSeries = AddExtraSeries(QStringLiteral("Series_Ampl"), QStringLiteral("Echo-Amplitude"), nullptr,
                                          QStringLiteral("#.###"), 2, amplitude, item->Checked(), 1, TColor(0));
}

void THARTQelY320TrendWindow::RefreshSeriesUnits()
{
    THART_QelY320* driver = Y320Driver();
    const THART_QelGenericMeasBlock* block = driver ? driver->GetMeasBlock() : nullptr;
    if (!block)
        return;
    // Series 0 is the primary value. Series 1, the current, gets no unit here as it is always
    // shown in mA. The extra series are addressed by Index(), since their places depend on which
    // of them were created.
    SetSeriesMeasureUnit(block->PVUnit(), 0, block->PVUnitCode());
    if (FLevelSeries)
        SetSeriesMeasureUnit(block->LEVunit(), FLevelSeries->Index(), block->LEVUnitCode());
    // While the parameter is not polled the series keeps the unit it had.
    if (FTOT1Series && Polled(TOT1ParamID))
        SetSeriesMeasureUnit(PollingParam(TOT1ParamID)->ValueUnitStr(), FTOT1Series->Index(),
                             PollingParam(TOT1ParamID)->ValueUnitCode());
    if (FAmplitudeSeries && Polled(AmplitudeParamID))
        SetSeriesMeasureUnit(PollingParam(AmplitudeParamID)->ValueUnitStr(), FAmplitudeSeries->Index(),
                             PollingParam(AmplitudeParamID)->ValueUnitCode());
}

bool THARTQelY320TrendWindow::ReadNewMeasValues()
{
    // Values are taken only once the device's polling round has ended, fully or in part. In any
    // other state nothing in the window is touched.
    const TPollingState state = PollingProgressState();
    if (state != TPollingState::DeviceDone && state != TPollingState::DevicePartlyDone)
        return false;
    THART_QelY320* driver = Y320Driver();
    const THART_QelGenericMeasBlock* block = driver ? driver->GetMeasBlock() : nullptr;
    if (!block)
        return false;
    // One time is taken for the whole reading, so its points stand at the same place on the time
    // axis.
    const TDateTime t = SetLastUpdateTime(Now());
    if (!block->PV_Valid()) {
        // No point while the value is not valid: the trend shows a gap rather than a wrong value.
        PrimaryValueStaticText()->setText(tr("Not valid"));
        // The current is still shown when the primary value is not valid, but no point is added
        // for it either, as the method returns before the series are filled.
        CurrentValueStaticText()->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
        FLevel->setText(QStringLiteral("-"));
        RefreshSeriesUnits();
        return false;
    }
    QString pv = Format(QStringLiteral("%0.3f %s"), {block->PV(), block->PVUnit()});
    // The short mode goes behind the value in brackets, as in "1.250 m (mode)"; without a mode
    // text there are no empty brackets.
    const QString mode = block->ShortModeStateInStr();
    if (!mode.isEmpty())
        pv += QStringLiteral(" (") + mode + QStringLiteral(")");
    PrimaryValueStaticText()->setText(pv);
    CurrentValueStaticText()->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
    FLevel->setText(Format(QStringLiteral("%0.3f %s"), {block->LEV(), block->LEVunit()}));
    // The units first: the points held go into a new unit before the values measured in it come.
    RefreshSeriesUnits();
    // Indexes 0 and 1 are fixed for the primary value and the current.
    AddSeriesValue(0, QString(), block->PV(), t);
    AddSeriesValue(1, QString(), block->Current(), t);
    if (FLevelSeries)
        AddSeriesValue(FLevelSeries->Index(), QString(), block->LEV(), t);
    // A parameter that is not polled adds no point, so its old value is not drawn on as if it had
    // been measured again.
    if (FTOT1Series && Polled(TOT1ParamID))
        AddSeriesValue(FTOT1Series->Index(), QString(), PollingParam(TOT1ParamID)->Value(), t);
    if (FAmplitudeSeries && Polled(AmplitudeParamID))
        AddSeriesValue(FAmplitudeSeries->Index(), QString(), PollingParam(AmplitudeParamID)->Value(), t);
    return true;
}

void THARTQelY320TrendWindow::TrendChartClickLegend(TChartSeries* Series)
{
    // The base handles the click first, so Active() below gives the state after it. Both flags are
    // copied whichever series was clicked.
    TGenTrendWindow::TrendChartClickLegend(Series);
    // The polling reads only what the trend shows.
    if (FTOT1Series)
        if (TPollingParamItem* item = PollingParam(TOT1ParamID))
            item->SetChecked(FTOT1Series->Active());
    if (FAmplitudeSeries)
        if (TPollingParamItem* item = PollingParam(AmplitudeParamID))
            item->SetChecked(FAmplitudeSeries->Active());
}

// =========================================================================================================
// Status

TQelGenDeviceStatusANDErrorWithBaseAStatusForm::TQelGenDeviceStatusANDErrorWithBaseAStatusForm(TComponent* AOwner,
                                                                                               Integer aNodeID,
                                                                                               Integer aDeviceID)
    : TQelGenDeviceStatusANDErrorForm(AOwner, aNodeID, aDeviceID)
{
    // The roll-out shares the parent of the device status roll, so that it can be placed in the
    // same layout.
    QWidget* host = DeviceStatus_Roll()->parentWidget();
    FRoll = Create<TRollOut>(this, host);
    FRoll->setObjectName(QStringLiteral("AdditionalDevStatusRoll"));
    FRoll->SetCaption(tr("Additional Device Status"));
    FRoll->SetCollapsed(true);
    FRoll->hide();
    // In a box layout the roll-out goes directly below the device status. Any other layout has no
    // such insertion, so there it is simply added.
    if (auto* layout = qobject_cast<QBoxLayout*>(host->layout()))
        layout->insertWidget(layout->indexOf(DeviceStatus_Roll()) + 1, FRoll);
    else if (host->layout())
        host->layout()->addWidget(FRoll);
    // The link has no owner, so BeforeDestruction has to free it. Its callback uses this form and
    // must not stay registered with a holder longer than the form lives.
    FAddDevStErrEventLink = Create<TAdditionalTransStatusErrorEventLink>(nullptr);
    FAddDevStErrEventLink->OnEndUpdate = [this](TObject*) {
        // UsedOn() is asked again at each refresh, so the roll-out can appear or go while the
        // window is open.
        FRoll->setVisible(FAddDevStErrHolder && FAddDevStErrHolder->UsedOn());
        AdditionalStatusHolderChanged();
        AdditionalStatusRefreshed();
    };
}

void TQelGenDeviceStatusANDErrorWithBaseAStatusForm::BeforeDestruction()
{
    // The order matters: the holder lets go of the link while the link still exists, and only then
    // is it freed. Setting null also runs AdditionalStatusHolderChanged, so a derived form can
    // drop the holder too.
    SetAdditionalStatusHolder(nullptr);
    FreeAndNil(FAddDevStErrEventLink);
    TQelGenDeviceStatusANDErrorForm::BeforeDestruction();
}

void TQelGenDeviceStatusANDErrorWithBaseAStatusForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TQelGenDeviceStatusANDErrorForm::Notification(AComponent, Operation);
    // A holder being destroyed needs no unregistering. Clearing the pointer keeps
    // BeforeDestruction from calling into an object that is gone.
    if (Operation == opRemove && AComponent && AComponent == FAddDevStErrHolder)
        FAddDevStErrHolder = nullptr;
}

void TQelGenDeviceStatusANDErrorWithBaseAStatusForm::SetAdditionalStatusHolder(TBaseStatusAndErrorHolder* Holder)
{
    // Setting the same holder again must not register the link a second time.
    if (Holder == FAddDevStErrHolder)
        return;
    // Undoes what was set up for the old holder. The pointer is cleared before the hook runs, so
    // the hook sees null; a change from one holder to another therefore runs it twice, first with
    // null and then with the new one.
    if (FAddDevStErrHolder) {
        FAddDevStErrHolder->UnRegisterLink(FAddDevStErrEventLink);
        FAddDevStErrHolder->RemoveFreeNotification(this);
        FAddDevStErrHolder = nullptr;
        FRoll->hide();
        AdditionalStatusHolderChanged();
    }
    // Set before the hook below, which reads it through AdditionalStatusHolder().
    FAddDevStErrHolder = Holder;
    if (Holder) {
        Holder->RegisterLink(FAddDevStErrEventLink);
        Holder->FreeNotification(this);
        // Shown at once if the holder is in use, without waiting for its next update.
        FRoll->setVisible(Holder->UsedOn());
        AdditionalStatusHolderChanged();
    }
}

void TQelGenDeviceStatusANDErrorWithBaseAStatusForm::ApplyCollapsedState(bool Value)
{
    TQelGenDeviceStatusANDErrorForm::ApplyCollapsedState(Value);
    FRoll->SetCollapsed(Value);
}

bool TQelGenDeviceStatusANDErrorWithBaseAStatusForm::AllFieldsCollapsed() const
{
    // The roll-out counts even while it is hidden. If the base's fields are all expanded and the
    // roll-out is collapsed, neither this nor AllFieldsExpanded() is true.
    return TQelGenDeviceStatusANDErrorForm::AllFieldsCollapsed() && FRoll->Collapsed();
}

bool TQelGenDeviceStatusANDErrorWithBaseAStatusForm::AllFieldsExpanded() const
{
    return TQelGenDeviceStatusANDErrorForm::AllFieldsExpanded() && !FRoll->Collapsed();
}

void TQelGenDeviceStatusANDErrorWithBaseAStatusForm::SetAdditionaStatuslFieldsCollapsedState(bool aCollapsed)
{
    FRoll->SetCollapsed(aCollapsed);
}

TQelGenDeviceStatusANDErrorWithAStatusHV7Form::TQelGenDeviceStatusANDErrorWithAStatusHV7Form(TComponent* AOwner,
                                                                                             Integer aNodeID,
                                                                                             Integer aDeviceID)
    : TQelGenDeviceStatusANDErrorWithBaseAStatusForm(AOwner, aNodeID, aDeviceID)
{
    // The base constructor does not call AdditionalStatusHolderChanged, so the frame exists before
    // that hook first uses it.
    FFrame = Create<TH7DevAStatusErrorFrame>(this, AdditionalDevStatusRoll());
    FFrame->setObjectName(QStringLiteral("HARTV7AdditionalStatusErrorFrm"));
    // A layout made with the roll-out as its parent installs itself there, so layout() below is
    // not null.
    if (!AdditionalDevStatusRoll()->layout())
        new QVBoxLayout(AdditionalDevStatusRoll());
    AdditionalDevStatusRoll()->layout()->addWidget(FFrame);
}

void TQelGenDeviceStatusANDErrorWithAStatusHV7Form::AdditionalStatusHolderChanged()
{
    // The frame gets null both when there is no holder and when the holder is of another type.
    FFrame->SetDeviceErrorAndStatus(dynamic_cast<TAdditionalDevStatusAndErrorHV7*>(AdditionalStatusHolder()));
}

void TQelY320DeviceStatusANDErrorForm::InitStatusWindow()
{
    TDevErrorStatusColorArrayTypes errors;
    // Error bits 0 to 6, 13 and 15 get the first colour, the others the second: bit 13, "Relay
    // state update error", takes 0x0000FF and bit 12 takes 0x00FFFF.
    for (int i = 0; i < 16; ++i)
        errors[size_t(i)] = (i <= 6 || i == 13 || i == 15) ? TColor(0x0000FF) : TColor(0x00FFFF);
    TDevErrorStatusColorArrayTypes status;
    status.fill(TColor(0x00FF00));
    SetBitColors(status, errors);
    // The place in the list is the bit number, status texts first and error texts second. Each
    // list needs its 16 entries; a dash keeps the place of a bit without a name.
    SetBitTexts({tr("Calc. Mode 0"), tr("Calc. Mode 1"), tr("Calc. Mode 2"), tr("Manual Prog."), tr("Remote Prog."),
                 tr("Simulation"), tr("PSW Present"), tr("Relay"), tr("User Locked"), tr("Factory Locked"),
                 tr("SAP Present/Display present"), QStringLiteral("-"), tr("HOLD"), tr("Calibration Mode"),
                 tr("Meas Valid"), tr("Com Mode 3")},
                {tr("No echo"), tr("EEPROM COM. Error"), tr("EEPROM CRC Error"), tr("VMT Input Error"),
                 tr("VMT Output Error"), tr("VMT Size Error"), tr("VMT Over Range"),
                 tr("EEProm was unitialized, Factory defaulted"), tr("Long fall, Long finish"),
                 tr("Echo in near blocking range"), tr("Echo in far blocking range"), tr("Temp. sensor error"),
                 tr("Calculation overflow or display formating error"), tr("Relay state update error"),
                 tr("Internal integrity error"), tr("Sensor power faliure")});
    // The device-specific bytes of the additional status: 0 to 5 are the Y320's, 4 without names.
    TH7DevAStatusErrorFrame* frame = HARTV7AdditionalStatusErrorFrm();
    // Bytes 0 and 1 repeat the error texts above with the high half first: bit 0 of byte 0 is
    // error bit 8, "Long fall, Long finish". Bytes 2 and 3 do the same for the status texts,
    // except that bit 4 of byte 2 has a dash where status bit 12 reads "HOLD".
    const QStringList names[] = {
        {tr("Long fall, Long finish"), tr("Echo in near blocking range"), tr("Echo in far blocking range"),
         tr("Temp. sensor error"), tr("Calculation overflow or display formating error"),
         tr("Relay state update error"), tr("Internal integrity error"), tr("Sensor power faliure")},
        {tr("No echo"), tr("EEPROM COM. Error"), tr("EEPROM CRC Error"), tr("VMT Input Error"), tr("VMT Output Error"),
         tr("VMT Size Error"), tr("VMT Over Range"), tr("EEProm was unitialized, Factory defaulted")},
        {tr("User Locked"), tr("Factory Locked"), tr("SAP Present/Display present"), QStringLiteral("-"),
         QStringLiteral("-"), tr("Calibration Mode"), tr("Meas Valid"), tr("Com Mode 3")},
        {tr("Calc. Mode 0"), tr("Calc. Mode 1"), tr("Calc. Mode 2"), tr("Manual Prog."), tr("Remote Prog."),
         tr("Simulation"), tr("PSW Present"), tr("Relay")},
        {},
        {tr("Tank is full") + QLatin1Char('\t'), tr("Tank is empty") + QLatin1Char('\t'),
         tr("Level lost") + QLatin1Char('\t')},
    };
    // The bound is the number of entries in names; a further byte needs both changed. Byte 4 is
    // enabled too, although its list is empty.
    for (int byte = 0; byte < 6; ++byte) {
        frame->SetStatusByteBitCaptions(byte, names[byte]);
        frame->SetStatusByteEnabled(byte, true);
    }
    // Comes last, so that the fields are refreshed with the texts and colours set above.
    UpdateDeviceErrorAndStatusFields();
}

// =========================================================================================================
namespace {

IDevProgWindow* CreateY320ProgWindow(TDev_HartGeneric* Device)
{
    // A device without a driver or without identity data gets the same window as sub-type 0.
    THART_Generic* driver = Device->DeviceHARTEngine();
    const TDeviceIdentData* ident = driver ? driver->DeviceIdentData() : nullptr;
    // Sub-type 0 is the YK320; every other sub-type a Y320.
    if (ident && ident->SubTypeID() != 0)
        return Create<THARTQelY320QJPrgWForm>(driver, Device->DeviceParameterHolder());
    return Create<THARTQelYK320QJPrgWForm>(driver, Device->DeviceParameterHolder());
}

} // namespace

void RegisterQelY320DeviceWindows()
{
    TDevWindowFactory factory;
    // The factory passes the height before the width, while the form takes the width first. All
    // are Integers, so the compiler would not notice a mix-up.
    factory.CreateMeasWindow = [](TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                  Integer mwWidth) -> IDevMeasWindow* {
        return Create<THARTQelY320MeasWForm>(Device->DeviceHARTEngine(), Device->MyNodeID(), Device->MyDevID(), mwLeft,
                                             mwTop, mwWidth, mwHeight);
    };
    factory.CreateTrendWindow = [](TDev_HartGeneric* Device) -> IDevTrendWindow* {
        // The trend window takes the device ID before the node ID, the reverse of the measuring
        // and status windows.
        return Create<THARTQelY320TrendWindow>(Device->DeviceHARTEngine(), Device->MyDevID(), Device->MyNodeID());
    };
    factory.CreateStatusWindow = [](TDev_HartGeneric* Device) -> IDevStatusWindow* {
        // The status window is owned by the device object, whereas the measuring and trend windows
        // are owned by its HART engine.
        return Create<TQelY320DeviceStatusANDErrorForm>(Device, Device->MyNodeID(), Device->MyDevID());
    };
    factory.CreateProgWindow = CreateY320ProgWindow;
    factory.CreateEchoMapWindow = [](TDev_HartGeneric* Device) -> IDevEchoMapWindow* {
        return CreateY320EchoListMapDevWindow(Device);
    };
    // None of the creators captures anything, so the factory stays usable after this function
    // returns and can serve several devices.
    RegisterDevWindowFactory(QStringLiteral("QelY320_Device"), factory);
}
