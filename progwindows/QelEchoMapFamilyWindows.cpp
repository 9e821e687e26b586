/*
 * Gives the Lx330 measuring windows and the LN330, LP330 and Y310 status windows what sets them
 * apart, leaving the mechanics to the base forms. A measuring window is refreshed through
 * UpdateMeasValueInWindow(), where each override adds its part to a call of the one below it. The
 * LN330 variant keeps a blink timer whose enabled state also records that the simulation notice is
 * on. A status window sets colours and texts in InitStatusWindow(), both indexed by bit number,
 * and then has the current words painted with them.
 */
#include "progwindows/QelEchoMapFamilyWindows.h"

#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelGeneric.h"
#include "platform/SysUtils.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/UITimers.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// The status bits the three families share, 0 to 11 (12 to 15 differ).
QStringList CommonStatusTexts()
{
    // The position in the list is the bit number, so an entry may be reworded but not removed or
    // moved: the callers append bits 12 to 15 behind these twelve. tr() runs at each call, which
    // gives the language set at that moment.
    return {QObject::tr("Calc. Mode 0"),
            QObject::tr("Calc. Mode 1"),
            QObject::tr("Calc. Mode 2"),
            QObject::tr("Manual Programming mode"),
            QObject::tr("Remote Programming mode"),
            QObject::tr("Simulation mode is active"),
            QObject::tr("User Secret Code is present"),
            QObject::tr("Relay state"),
            QObject::tr("Device is locked by USC"),
            QObject::tr("Factory Locked"),
            QObject::tr("SAP detected"),
            QStringLiteral("-")};
}

QStringList Lx330StatusTexts()
{
    // Twelve shared texts and these four make sixteen: the logger text belongs to bit 12, "Com
    // mode3 is active" to bit 15.
    return CommonStatusTexts() << QObject::tr("On board logger open for read") << QObject::tr("Device is in Calibration mode")
                               << QObject::tr("Measured value stable") << QObject::tr("Com mode3 is active");
}

QStringList Lx330FirstErrorTexts()
{
    // Error bits 0 to 7. This list must stay eight long, as the LN330 and LP330 windows append
    // their own texts from bit 8 on.
    return {QObject::tr("No Echo"),
            QObject::tr("Hardware failure (EEPROM Com. Err.)"),
            QObject::tr("Incorrect checksum (EEPROM CRC Err.)"),
            QObject::tr("VMT Input Error"),
            QObject::tr("VMT Output Error"),
            QObject::tr("VMT Size Error"),
            QObject::tr("VMT Input over range"),
            QObject::tr("Hardware failure (AC COM. Err.)")};
}

TDevErrorStatusColorArrayTypes AllLime()
{
    TDevErrorStatusColorArrayTypes colors;
    colors.fill(clLime);
    return colors;
}

} // namespace

// =========================================================================================================
void THARTQelLx330MeasWForm::UpdateMeasValueInWindow()
{
    // The base call comes first, so the totaliser text set after it is the one that stays.
    THARTQelGenericMeasWForm::UpdateMeasValueInWindow();
    THART_Generic* driver = Driver();
    // With no driver, or a block of another type, the pointer is null and the label keeps what the
    // base call left in it.
    if (const auto* block = driver ? dynamic_cast<const THART_QelGenericMeasBlock*>(driver->MeasBlock()) : nullptr)
        TOT1TOT2StaticText()->setText(QelTotalisersText(*block, QStringLiteral("; ")));
}

// =========================================================================================================
THARTQelLN330MeasWForm::THARTQelLN330MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft,
                                               Integer mwTop, Integer mwWidth, Integer mwHeight)
    : THARTQelLx330MeasWForm(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight)
{
    FSimLabel = new QLabel(tr("Simulation mode active!"), MeasFieldsPanel());
    FSimLabel->setObjectName(QStringLiteral("SimModeOnBlinkingInfoMsgLabel"));
    FSimLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    FSimLabel->setAlignment(Qt::AlignCenter);
    // An explicit hide() also keeps Qt from showing the label together with its parent.
    FSimLabel->hide();
    if (auto* layout = qobject_cast<QBoxLayout*>(MeasFieldsPanel()->layout()))
        layout->insertWidget(0, FSimLabel);
    FBlinkingTimer = Create<TUITimer>(this);
    // Disabled is what StartSimulationNotice() reads as "no notice yet".
    FBlinkingTimer->SetEnabled(false);
    FBlinkingTimer->SetInterval(BlinkInterval);
    FBlinkingTimer->OnTimer = [this](TObject*) { BlinkingTimerTick(); };
    // Without this the label would not fill itself with its palette's Window colour, and the
    // yellow mark would not show.
    PrimaryValueStaticText()->setAutoFillBackground(true);
}

void THARTQelLN330MeasWForm::UpdateMeasValueInWindow()
{
    THART_Generic* driver = Driver();
    auto* qel = dynamic_cast<THART_QelGeneric*>(driver);
    QLabel* primary = PrimaryValueStaticText();
    QPalette palette = primary->palette();
    // No driver, or one of another type, counts as not simulating and clears a mark left from
    // before.
    if (qel && qel->SimulationIsActive()) {
        primary->setToolTip(tr("Simulation mode active!") + QStringLiteral("\n")
                            + tr("The displayed value is the value given by the simulation (not a real measured "
                                 "value)!"));
        // The hint must already be set on the primary value, since this call copies it to the
        // notice.
        StartSimulationNotice();
        palette.setColor(QPalette::Window, ColorToQColor(clYellow));
    } else {
        primary->setToolTip(QString());
        StopSimulationNotice();
        palette.setColor(QPalette::Window, this->palette().color(QPalette::Window));
    }
    primary->setPalette(palette);
    THARTQelLx330MeasWForm::UpdateMeasValueInWindow();
}

void THARTQelLN330MeasWForm::StartSimulationNotice()
{
    // Called at each update while the device simulates; a running blink is left alone, or every
    // update would force the label visible and break its rhythm.
    if (FBlinkingTimer->Enabled())
        return;
    FSimLabel->show();
    FSimLabel->setToolTip(PrimaryValueStaticText()->toolTip());
    FBlinkingTimer->SetEnabled(true);
}

void THARTQelLN330MeasWForm::StopSimulationNotice()
{
    // A timer left running would bring the label back at its next tick.
    FBlinkingTimer->SetEnabled(false);
    FSimLabel->hide();
    FSimLabel->setToolTip(QString());
}

void THARTQelLN330MeasWForm::BlinkingTimerTick()
{
    // A tick that comes after the stop must not show the label again.
    if (!FBlinkingTimer->Enabled()) {
        StopSimulationNotice();
        return;
    }
    // isHidden() gives the label's own state, while isVisible() is also false when the whole
    // window is not shown; the toggle therefore works in both cases. A full blink takes two ticks,
    // 2 x 800 with the present interval.
    FSimLabel->setVisible(FSimLabel->isHidden());
}

// =========================================================================================================
void TQelLN330DeviceStatusANDErrorForm::InitStatusWindow()
{
    // Bit 15, whose text is "-", gets clNone: its row can be ticked but is not filled.
    TDevErrorStatusColorArrayTypes errors;
    for (int i = 0; i < 16; ++i)
        errors[size_t(i)] = i < 8 ? clRed : i < 15 ? clYellow : clNone;
    SetBitColors(AllLime(), errors);
    SetBitTexts(Lx330StatusTexts(),
                Lx330FirstErrorTexts() << tr("Long fall, Long finish") << tr("Echo in blocking range")
                                       << tr("Echo in far blocking")
                                       << tr("Pt. Error (Break in the temperature sensor circuit)") << tr("Overflow")
                                       << tr("Relay state update error, Interanl comm. error")
                                       << tr("Parameter integrity error") << QStringLiteral("-"));
    // Comes last, because the rows are painted with the colours SetBitColors() has stored.
    UpdateDeviceErrorAndStatusFields();
}

void TQelLP330DeviceStatusANDErrorForm::InitStatusWindow()
{
    // Here bits 14 and 15 have no colour. An error word of 0x4100 ticks rows 8 and 14 but fills
    // row 8 alone, in yellow.
    TDevErrorStatusColorArrayTypes errors;
    for (int i = 0; i < 16; ++i)
        errors[size_t(i)] = i < 8 ? clRed : i < 14 ? clYellow : clNone;
    SetBitColors(AllLime(), errors);
    SetBitTexts(Lx330StatusTexts(),
                Lx330FirstErrorTexts() << tr("Signal in F.D.B.") << tr("Signal in N.D.B. (Level in the dead band)")
                                       << tr("Sub0") << tr("Pt. Error (Break in the temperature sensor circuit)")
                                       << tr("Overflow") << tr("Range adjustment failure") << QStringLiteral("-")
                                       << QStringLiteral("-"));
    UpdateDeviceErrorAndStatusFields();
}

void TQelY310DeviceStatusANDErrorForm::InitStatusWindow()
{
    // The uncoloured bit lies in the middle of this family's word: 8, 9 and 11 to 15 are yellow,
    // 10 is not filled. Its "-" text holds the place, so that the later texts keep their bits.
    TDevErrorStatusColorArrayTypes errors;
    for (int i = 0; i < 16; ++i)
        errors[size_t(i)] = i < 8 ? clRed : i == 10 ? clNone : clYellow;
    SetBitColors(AllLime(), errors);
    SetBitTexts(CommonStatusTexts() << tr("Hold") << tr("Device is in Calibration mode") << tr("Measured value stable")
                                    << tr("BKG image present"),
                {tr("No echo"), tr("Hardware failure (EEPROM Com. Err.)"), tr("Incorrect checksum (EEPROM Chk Err.)"),
                 tr("VMT Input error"), tr("VMT Output error"), tr("VMT Size error"), tr("VMT Input over range"),
                 tr("Hardware failure (AC COM. Err.)"), tr("Signal in F.D.B"), tr("Signal in N.D.B"),
                 QStringLiteral("-"), tr("Temperature sensor error"), tr("Math Overload"), tr("Relay error"),
                 tr("Integrity error"), tr("Calibration error")});
    UpdateDeviceErrorAndStatusFields();
}
