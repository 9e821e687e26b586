/*
 * Builds the measuring window of a HART device in three layers: a base that keeps the panel, error
 * and status-window states, a layer that draws on a designed form, and a last one that adds the
 * value fields. Setters in the base store a state and then call refresh methods, several of which
 * the drawing layer fills in. Identity and values are read from the driver that owns the window,
 * while the status window is queried and switched by messages to the device object in
 * FMyConnectID. New values reach the labels through UpdateMeasValueInWindow.
 */
#include "trends/ui/GenericMeasWForms.h"
#include "trends/ui/PollingStateView.h"
#include "trends/ui/WindowCascade.h"

#include "ui_GenericMeasWFormGenGraphic.h"
#include "ui_HARTGenericMeasWFields.h"

#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Graphics.h"

#include <QPalette>

#include <utility>

namespace {

// Changes only the Window role in a copy of the widget's palette, so text and other roles keep
// their colours; clNone becomes full transparency.
void SetBackground(QWidget* Widget, TColor Color)
{
    QPalette palette = Widget->palette();
    const QColor color = Color == clNone ? QColor(Qt::transparent) : ColorToQColor(Color);
    palette.setColor(QPalette::Window, color);
    Widget->setPalette(palette);
}

} // namespace

// Picks between a finished text and a dash. Callers format the text as an argument, so the block's
// getters run even for a value that was not read.
QString MeasValueText(const THART_GenericMeasBlock& Block, int Value, const QString& Text)
{
    return Block.IsRead(Value) ? Text : QStringLiteral("-");
}

QString CurrentAndPercentText(const THART_GenericMeasBlock& Block)
{
    // With neither value read the field is a single dash; with only one read, the other half gets
    // its own dash, so a missing current gives "-, " followed by the percent.
    if (!Block.IsRead(THART_GenericMeasBlock::mvCurrent) && !Block.IsRead(THART_GenericMeasBlock::mvPercent))
        return QStringLiteral("-");
    return MeasValueText(Block, THART_GenericMeasBlock::mvCurrent, Format(QStringLiteral("%f mA"), {Block.Current()}))
           + QStringLiteral(", ")
           + MeasValueText(Block, THART_GenericMeasBlock::mvPercent, Format(QStringLiteral("%f %%"), {Block.Percent()}));
}

// ---------------------------------------------------------------------------------------------------------
// TGenericMeasWForm

TGenericMeasWForm::TGenericMeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft,
                                     Integer mwTop, Integer /*mwWidth*/, Integer /*mwHeight*/)
    : TForm(AOwner), FLeftOffset(mwLeft), FTop(mwTop)
{
    SetOwnedByMainForm(true);
    FMyConnectID.MyNodeID = MyNodeID;
    FMyConnectID.MyDevID = MyDevID;
    // No device object is connected yet. While this is null, the status-window methods only set
    // the toggle and send no message.
    FMyConnectID.MyDevHandleID = nullptr;
}

TGenericMeasWForm::~TGenericMeasWForm() = default;

// Holds the steps that need the finished object: the caption and panel refreshes reach into
// derived classes, and the placement adds the offset to the designed x(), which is there only
// after a derived constructor has run setupUi.
void TGenericMeasWForm::AfterConstruction()
{
    TForm::AfterConstruction();
    RefreshMeasWindowCaption();
    FDeviceInfoOn = false;
    FDeviceErrOn = false;
    FDeviceStatusOn = false;
    // Called directly, because the setters return early when the value is unchanged and would not
    // refresh for false.
    DeviceErrorStatPanelRefresh(false);
    DeviceStatusStatPanelRefresh(false);
    FDeviceErrorModeOn = false;
    FDeviceErrorMsg.clear();
    // The designed left shifted by the given left, and the given top: moved onto the screen, and one step on
    // from another device's window already there.
    PlaceDeviceWindow(this, QPoint(x() + FLeftOffset, FTop));
}

// Gives null when the window has no owner or the owner is not a THART_Generic, so callers must
// test the result.
THART_Generic* TGenericMeasWForm::Driver() const
{
    return dynamic_cast<THART_Generic*>(Owner());
}

void TGenericMeasWForm::FreeWindow()
{
    Free(this);
}

void TGenericMeasWForm::CloseWindow()
{
    // Marks the close as the program's own, so that DoClose, run inside Close(), does not report
    // it as the user's. The previous value is put back rather than false, so a nested call does
    // not clear the mark of the outer one.
    const bool was = std::exchange(FClosingByProgram, true);
    Close();
    FClosingByProgram = was;
}

void TGenericMeasWForm::DoClose(TCloseAction& Action)
{
    TForm::DoClose(Action);
    // Tested after the base call, since that receives Action by reference and may turn it into
    // caNone, which means the window stays open and there is no close to report.
    if (Action != caNone && !FClosingByProgram && OnMeasWinClosedByUser)
        OnMeasWinClosedByUser(this);
}

void TGenericMeasWForm::DoShow()
{
    TForm::DoShow();
    // Goes past the setter, which would return early on an unchanged value. With the box on, this
    // also reads the identity texts again, so changes made while the window was hidden appear.
    DeviceInfoPanelRefresh(FDeviceInfoOn);
    // The status window may have been closed while this window was hidden.
    if (FMyConnectID.MyDevHandleID)
        DeviceStatusWinOn();
}

void TGenericMeasWForm::SetDeviceInfoBoxOn(bool Value)
{
    if (Value == FDeviceInfoOn)
        return;
    // Must be stored before the refresh: that leads to RefreshMeasWindowCaption, which fills the
    // identity labels only if FDeviceInfoOn is already true.
    FDeviceInfoOn = Value;
    DeviceInfoPanelRefresh(Value);
}

void TGenericMeasWForm::SetDeviceErrorBoxOn(bool Value)
{
    if (Value == FDeviceErrOn)
        return;
    FDeviceErrOn = Value;
    DeviceErrorStatPanelRefresh(Value);
}

void TGenericMeasWForm::SetDevieStatusBoxOn(bool Value)
{
    if (Value == FDeviceStatusOn)
        return;
    FDeviceStatusOn = Value;
    DeviceStatusStatPanelRefresh(Value);
}

void TGenericMeasWForm::SetDevieStatusANDErrorBoxOn(bool Value)
{
    SetDeviceErrorBoxOn(Value);
    SetDevieStatusBoxOn(Value);
}

void TGenericMeasWForm::SetDeviceErrorModeOn(bool Value)
{
    if (Value == FDeviceErrorModeOn)
        return;
    FDeviceErrorModeOn = Value;
    DeviceErrorModeRefresh(Value);
}

void TGenericMeasWForm::SetDeviceErrorMsg(const QString& Value)
{
    if (Value == FDeviceErrorMsg)
        return;
    FDeviceErrorMsg = Value;
    // A changed text alone also triggers the refresh, with the mode as it stands.
    DeviceErrorModeRefresh(FDeviceErrorModeOn);
}

void TGenericMeasWForm::SetDeviceErrorModeAndRefresh(bool error_on, const QString& error_msg)
{
    if (error_on == FDeviceErrorModeOn && error_msg == FDeviceErrorMsg)
        return;
    // Both fields are set before the one refresh, so it cannot see a new mode with an old text, as
    // it would if the two setters were called in turn.
    FDeviceErrorModeOn = error_on;
    FDeviceErrorMsg = error_msg;
    DeviceErrorModeRefresh(error_on);
}

// Not a plain query: it also brings the toggle in line with the answer. Only a reply of exactly 1
// counts as showing, and a missing device object counts as not showing.
bool TGenericMeasWForm::DeviceStatusWinOn()
{
    bool on = false;
    if (TDev_HartGeneric* device = FMyConnectID.MyDevHandleID)
        on = device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0) == 1;
    DeviceStatusWinStateRefresh(on);
    return on;
}

void TGenericMeasWForm::SetDeviceStatusWinOn(bool Value)
{
    TDev_HartGeneric* device = FMyConnectID.MyDevHandleID;
    // With no device object to act or answer, the toggle simply takes the requested value.
    if (!device) {
        DeviceStatusWinStateRefresh(Value);
        return;
    }
    device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, Value ? 1 : 0, 0);
    // The toggle shows what the device object did: a status window it could not make is not shown as open.
    DeviceStatusWinOn();
}

// ---------------------------------------------------------------------------------------------------------
// TGenericMeasWFormGenGraphic

TGenericMeasWFormGenGraphic::TGenericMeasWFormGenGraphic(TComponent* AOwner, Integer MyNodeID, Integer MyDevID,
                                                         Integer mwLeft, Integer mwTop, Integer mwWidth,
                                                         Integer mwHeight)
    : TGenericMeasWForm(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight),
      ui(std::make_unique<Ui::TGenericMeasWFormGenGraphic>())
{
    // The widgets exist only from here on, so refresh methods that reach through ui must not be
    // called from the base constructor.
    ui->setupUi(this);
    ui->RelayGroupBox->setVisible(false);
    ui->DeviceGroupBox->setVisible(false);
    SetBackground(ui->PollingLed, FPollingLedColor);
    SetBackground(ui->MeasurementsGroupBox, FMeasurementsColor);
    // Only the user's clicks act; the toggles set by code only show a state.
    QObject::connect(ui->DeviceInfoCheckBox, &QCheckBox::clicked, this,
                     [this](bool checked) { SetDeviceInfoBoxOn(checked); });
    // The checkbox has already flipped itself when this runs; with a device object connected,
    // SetDeviceStatusWinOn then sets it again from the device's reply.
    QObject::connect(ui->DeviceStatusCheckBox, &QCheckBox::clicked, this,
                     [this](bool checked) { SetDeviceStatusWinOn(checked); });
}

TGenericMeasWFormGenGraphic::~TGenericMeasWFormGenGraphic() = default;

// This getter and those after it hand out widgets that belong to the form: the pointers are valid
// only while it lives, and callers must not delete them.
QGroupBox* TGenericMeasWFormGenGraphic::DeviceGroupBox() const
{
    return ui->DeviceGroupBox;
}
QGroupBox* TGenericMeasWFormGenGraphic::RelayGroupBox() const
{
    return ui->RelayGroupBox;
}
QGroupBox* TGenericMeasWFormGenGraphic::MeasurementsGroupBox() const
{
    return ui->MeasurementsGroupBox;
}
QLabel* TGenericMeasWFormGenGraphic::RelayStateStaticText() const
{
    return ui->RelayStateStaticText;
}
QLabel* TGenericMeasWFormGenGraphic::LastUpdateStaticText() const
{
    return ui->LastUpdateStaticText;
}
QLabel* TGenericMeasWFormGenGraphic::DeviceIDStaticText() const
{
    return ui->DeviceIDStaticText;
}
QLabel* TGenericMeasWFormGenGraphic::FactoryIDStaticText() const
{
    return ui->FactoryIDStaticText;
}
QLabel* TGenericMeasWFormGenGraphic::DeviceTypeStaticText() const
{
    return ui->DeviceTypeStaticText;
}
QLabel* TGenericMeasWFormGenGraphic::TagStaticText() const
{
    return ui->TagStaticText;
}
QLabel* TGenericMeasWFormGenGraphic::DescriptorStaticText() const
{
    return ui->DescriptorStaticText;
}
QCheckBox* TGenericMeasWFormGenGraphic::DeviceInfoCheckBox() const
{
    return ui->DeviceInfoCheckBox;
}
QCheckBox* TGenericMeasWFormGenGraphic::DeviceStatusCheckBox() const
{
    return ui->DeviceStatusCheckBox;
}
QWidget* TGenericMeasWFormGenGraphic::MeasFieldsPanel() const
{
    return ui->MeasFieldsPanel;
}

void TGenericMeasWFormGenGraphic::RefreshMeasWindowCaption()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    // The precisions are minimum digit counts. Node 5, factory 38, type 7, device 4660 and tag
    // FT-1 give "Node [05] - [26.07.001234] FT-1" when untranslated.
    SetCaption(Format(
        tr("Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s"),
        {FMyConnectID.MyNodeID, int(ident->FactoryID()), int(ident->TypeID()), int(ident->DevID()), driver->Tag()}));
    // The labels are skipped while the info box is off; switching it on calls this method again
    // and fills them then.
    if (!FDeviceInfoOn)
        return;
    ui->DeviceIDStaticText->setText(Format(QStringLiteral("%0.6x"), {int(ident->DevID())}));
    // Factory and type get four digits here but two in the caption, so factory 38 reads 0026 in
    // the label and 26 above.
    ui->FactoryIDStaticText->setText(Format(QStringLiteral("%0.4x"), {int(ident->FactoryID())}));
    ui->DeviceTypeStaticText->setText(Format(QStringLiteral("%0.4x"), {int(ident->TypeID())}));
    ui->TagStaticText->setText(driver->Tag());
    ui->DescriptorStaticText->setText(driver->Descriptor());
}

void TGenericMeasWFormGenGraphic::DeviceInfoPanelRefresh(bool state_on)
{
    ui->DeviceGroupBox->setVisible(state_on);
    if (state_on)
        RefreshMeasWindowCaption();
    ui->DeviceInfoCheckBox->setChecked(state_on);
}

void TGenericMeasWFormGenGraphic::DeviceErrorModeRefresh(bool error_on)
{
    // The mode is shown only as the group box colour; the text in FDeviceErrorMsg is not drawn
    // here.
    FMeasurementsColor = error_on ? clRed : clBtnFace;
    SetBackground(ui->MeasurementsGroupBox, FMeasurementsColor);
}

void TGenericMeasWFormGenGraphic::RefreshPollingState(TPollingState p_state)
{
    FPollingLedColor = PollingStateLedColor(p_state);
    SetBackground(ui->PollingLed, FPollingLedColor);
}

void TGenericMeasWFormGenGraphic::DeviceStatusWinStateRefresh(bool state_on)
{
    ui->DeviceStatusCheckBox->setChecked(state_on);
    // A device object without a status window (a generic device before HART 7) offers none to show.
    const TDev_HartGeneric* device = MyConnetedID().MyDevHandleID;
    // The toggle stays visible while no device object is connected, and is hidden at the first
    // refresh after one without a status window is set.
    ui->DeviceStatusCheckBox->setVisible(!device || device->IsDeviceHasStatusWindow());
}

void TGenericMeasWFormGenGraphic::SetRelayBoxOn(bool Value)
{
    if (Value == FRelayBoxOn)
        return;
    FRelayBoxOn = Value;
    ui->RelayGroupBox->setVisible(Value);
    // Called last, so the hook finds both the flag and the group box already switched.
    RelayBoxChanged(Value);
}

void TGenericMeasWFormGenGraphic::ShowLastUpdateTime()
{
    // Polling has started and nothing is read yet: the window shows no values, and no time of them.
    THART_Generic* driver = Driver();
    const THART_GenericMeasBlock* block = driver ? driver->MeasBlock() : nullptr;
    // The dash needs a block that exists with nothing read; without a driver or block the time is
    // written. It is the time of this call, not one stored with the values. In the format, nn
    // stands for minutes, as mm would be the month.
    ui->LastUpdateStaticText->setText(block && !block->AnyRead() ? QStringLiteral("-")
                                                                  : FormatDateTime(QStringLiteral("hh:nn:ss"), Now()));
}

// ---------------------------------------------------------------------------------------------------------
// THARTGenericMeasWForm

THARTGenericMeasWForm::THARTGenericMeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft,
                                             Integer mwTop, Integer mwWidth, Integer mwHeight)
    : TGenericMeasWFormGenGraphic(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight),
      fields(std::make_unique<Ui::THARTGenericMeasWFields>())
{
    // The value fields come from a second design, set up on a panel of their own so that they do
    // not disturb the layout the base class has already built.
    auto* panel = new QWidget(MeasFieldsPanel());
    fields->setupUi(panel);
    // Relies on MeasFieldsPanel having a layout in its design, since layout() returns null for a
    // widget without one.
    MeasFieldsPanel()->layout()->addWidget(panel);
}

THARTGenericMeasWForm::~THARTGenericMeasWForm() = default;

QLabel* THARTGenericMeasWForm::PrimaryValueStaticText() const
{
    return fields->PrimaryValueStaticText;
}
QLabel* THARTGenericMeasWForm::CurrentValueStaticText() const
{
    return fields->CurrentValueStaticText;
}
QLabel* THARTGenericMeasWForm::SecondaryValueStaticText() const
{
    return fields->SecondaryValueStaticText;
}
QLabel* THARTGenericMeasWForm::TVStaticText() const
{
    return fields->TVStaticText;
}
QLabel* THARTGenericMeasWForm::QVStaticText() const
{
    return fields->QVStaticText;
}

void THARTGenericMeasWForm::UpdateMeasValueInWindow()
{
    // This hook and AfterMeasValueUpdate frame the update and run even when there is no driver or
    // block; in that case the value labels keep their earlier texts.
    BeforeMeasValueUpdate();
    ShowLastUpdateTime();
    THART_Generic* driver = Driver();
    if (const THART_GenericMeasBlock* block = driver ? driver->MeasBlock() : nullptr) {
        const QString valueFormat = QStringLiteral("%0.3f %s");
        using B = THART_GenericMeasBlock;
        // Each value is judged on its own, so an unread SV can show a dash beside a PV of 12.5
        // bar, written as "12.500 bar".
        fields->PrimaryValueStaticText->setText(
            MeasValueText(*block, B::mvPV, Format(valueFormat, {block->PV(), block->PVUnit()})));
        fields->CurrentValueStaticText->setText(CurrentAndPercentText(*block));
        fields->SecondaryValueStaticText->setText(
            MeasValueText(*block, B::mvSV, Format(valueFormat, {block->SV(), block->SVUnit()})));
        fields->TVStaticText->setText(MeasValueText(*block, B::mvTV, Format(valueFormat, {block->TV(), block->TVUnit()})));
        fields->QVStaticText->setText(MeasValueText(*block, B::mvQV, Format(valueFormat, {block->QV(), block->QVUnit()})));
    }
    AfterMeasValueUpdate();
}
