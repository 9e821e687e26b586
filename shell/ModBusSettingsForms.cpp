/*
 * Copies settings from a holder object into input fields and, on OK, back into the holder. Both
 * constructors build the widgets first, because attaching a holder fills the fields at once. The
 * holder is either created and freed by the form or lent by the caller, and FInnerHolderUse
 * records which. Showing the form reloads the fields, so the holder changes only through ApplyTo.
 */
#include "shell/ModBusSettingsForms.h"

#include "controls/MySpinEdit.h"
#include "platform/ComPort.h"
#include "transport/MyKestoModbusSettings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

void AddItem(QComboBox* Box, const QString& Caption, int Value)
{
    // The number travels as the item's user data, which findData and currentData read back, so
    // captions can be translated without touching the stored codes.
    Box->addItem(Caption, Value);
}

// Selects the item carrying Value; nothing chosen when no item carries it.
void SelectValue(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Box->findData(Value));
}

} // namespace

TModBusSettingsForm::TModBusSettingsForm(TComponent* AOwner) : TForm(AOwner)
{
    BuildForm();
    SetInnerHolderUse(true);
}

TModBusSettingsForm::TModBusSettingsForm(TComponent* AOwner, TMyKestoModbusSettings* aKestoModbusSettings)
    : TForm(AOwner)
{
    BuildForm();
    SetKestoModbusSettings(aKestoModbusSettings);
}

// A holder lent by the caller outlives the form; only one made by SetInnerHolderUse is freed here.
TModBusSettingsForm::~TModBusSettingsForm()
{
    if (FInnerHolderUse)
        Free(FKestoModbusSettings);
}

void TModBusSettingsForm::BuildForm()
{
    setObjectName(QStringLiteral("ModBusSettingsForm"));
    SetCaption(tr("ModBUS settings..."));
    SetPosition(poOwnerFormCenter);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    FAddress = new TMyRangeSpinBox(this);
    FAddress->setObjectName(QStringLiteral("AddressEdit"));
    // The upper limit keeps the address within the Byte that ApplyTo casts it to.
    FAddress->setRange(1, 255);
    FAddress->setValue(1);
    fields->addRow(tr("Address:"), FAddress);
    FBaudRate = new QComboBox(this);
    FBaudRate->setObjectName(QStringLiteral("BaudRateBox"));
    // The values are the serial library's baud-rate codes; the custom code is not offered.
    AddItem(FBaudRate, QStringLiteral("br110"), br110);
    AddItem(FBaudRate, QStringLiteral("300"), br300);
    AddItem(FBaudRate, QStringLiteral("600"), br600);
    AddItem(FBaudRate, QStringLiteral("1200"), br1200);
    AddItem(FBaudRate, QStringLiteral("2400"), br2400);
    AddItem(FBaudRate, QStringLiteral("4800"), br4800);
    AddItem(FBaudRate, QStringLiteral("9600"), br9600);
    AddItem(FBaudRate, QStringLiteral("14400"), br14400);
    AddItem(FBaudRate, QStringLiteral("19200"), br19200);
    AddItem(FBaudRate, QStringLiteral("38400"), br38400);
    AddItem(FBaudRate, QStringLiteral("57600"), br57600);
    AddItem(FBaudRate, QStringLiteral("115200"), br115200);
    SelectValue(FBaudRate, br9600);
    // Disabling only keeps the user from changing the rate; ApplyTo still writes back whichever
    // item is selected.
    FBaudRate->setEnabled(false);
    fields->addRow(tr("Baud rate:"), FBaudRate);
    FParity = new QComboBox(this);
    FParity->setObjectName(QStringLiteral("ParityBox"));
    AddItem(FParity, tr("None"), prNone);
    AddItem(FParity, tr("Odd"), prOdd);
    AddItem(FParity, tr("Even"), prEven);
    SelectValue(FParity, prOdd);
    fields->addRow(tr("Parity:"), FParity);
    FStopBits = new QComboBox(this);
    FStopBits->setObjectName(QStringLiteral("StopBitsBox"));
    AddItem(FStopBits, tr("One Stop Bit"), sbOne);
    AddItem(FStopBits, tr("Two Stop Bits"), sbTwo);
    SelectValue(FStopBits, sbOne);
    fields->addRow(tr("Stop bits:"), FStopBits);
    FTimeOut = new TMyRangeSpinBox(this);
    FTimeOut->setObjectName(QStringLiteral("TimeOutEdit"));
    FTimeOut->setRange(0, 5000);
    fields->addRow(tr("Timeout time:"), FTimeOut);
    FGapTime = new TMyRangeSpinBox(this);
    FGapTime->setObjectName(QStringLiteral("GapTimeEdit"));
    FGapTime->setRange(0, 800);
    fields->addRow(tr("Gap time:"), FGapTime);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FOK = new QPushButton(tr("OK"), this);
    FOK->setObjectName(QStringLiteral("OKGomb"));
    FCancel = new QPushButton(tr("Cancel"), this);
    FCancel->setObjectName(QStringLiteral("CancelGomb"));
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    SetDefaultButton(FOK);
    SetCancelButton(FCancel);
    SetButtonModalResult(FCancel, mrCancel);
    // OK gets no modal result of its own, unlike Cancel, because OKGombClick must apply the fields
    // before the dialog may close.
    connect(FOK, &QPushButton::clicked, this, [this] { OKGombClick(); });
}

void TModBusSettingsForm::SetKestoModbusSettings(TMyKestoModbusSettings* Value)
{
    // Passing the holder already in use keeps it and its ownership and only refreshes the fields.
    // A different one, or null, first frees an own holder; after null the fields keep their last
    // values.
    if (FInnerHolderUse && FKestoModbusSettings != Value) {
        Free(FKestoModbusSettings);
        FInnerHolderUse = false;
    }
    FKestoModbusSettings = Value;
    UpdateFieldsFromHolder();
}

void TModBusSettingsForm::SetInnerHolderUse(bool Value)
{
    if (Value == FInnerHolderUse)
        return;
    if (!Value) {
        FreeAndNil(FKestoModbusSettings);
        FInnerHolderUse = false;
        return;
    }
    // A lent holder that was set before is merely let go here, not freed, since the form never
    // owned it.
    FKestoModbusSettings = Create<TMyKestoModbusSettings>(nullptr);
    FInnerHolderUse = true;
    UpdateFieldsFromHolder();
}

bool TModBusSettingsForm::UpdateFieldsFromHolder()
{
    if (!FKestoModbusSettings)
        return false;
    // The spin boxes clamp to their ranges: a holder timeout of 6000 shows as 5000, and OK then
    // writes 5000.
    FAddress->setValue(FKestoModbusSettings->DeviceMBusAddress());
    SelectValue(FBaudRate, FKestoModbusSettings->BaudRate());
    SelectValue(FParity, FKestoModbusSettings->Parity()->Bits());
    SelectValue(FStopBits, FKestoModbusSettings->StopBits());
    FTimeOut->setValue(FKestoModbusSettings->TimeOutTimeInMiliSec());
    FGapTime->setValue(FKestoModbusSettings->GapTimeInMiliSec());
    return true;
}

bool TModBusSettingsForm::ApplyTo()
{
    if (!FKestoModbusSettings)
        return false;
    FKestoModbusSettings->BeginUpdate();
    FKestoModbusSettings->SetDeviceMBusAddress(Byte(FAddress->value()));
    // An index of -1 means the holder's code matched no item in the list; the holder then keeps
    // its own value. Parity and stop bits follow the same rule.
    if (FBaudRate->currentIndex() >= 0)
        FKestoModbusSettings->SetBaudRate(TBaudRate(FBaudRate->currentData().toInt()));
    if (FParity->currentIndex() >= 0) {
        TComParity parity;
        // Starts from the holder's present parity so that only the bits setting changes and
        // whatever else the object carries is preserved.
        parity.Assign(FKestoModbusSettings->Parity());
        parity.SetBits(TParityBits(FParity->currentData().toInt()));
        FKestoModbusSettings->SetParity(&parity);
    }
    if (FStopBits->currentIndex() >= 0)
        FKestoModbusSettings->SetStopBits(TStopBits(FStopBits->currentData().toInt()));
    FKestoModbusSettings->SetTimeOutTimeInMiliSec(FTimeOut->value());
    FKestoModbusSettings->SetGapTimeInMiliSec(FGapTime->value());
    FKestoModbusSettings->EndUpdate();
    return true;
}

void TModBusSettingsForm::DoShow()
{
    // Drops edits left in the fields by an earlier cancelled showing.
    UpdateFieldsFromHolder();
    TForm::DoShow();
}

void TModBusSettingsForm::OKGombClick()
{
    // Without a holder nothing can be applied, so the dialog stays open.
    if (ApplyTo())
        SetModalResult(mrOk);
}
