/*
 * Keeps a "collapse all" check box and a roll-out in step, in both directions: a click on the box
 * sets the roll-out, and the roll-out's own events set the box. The status holder is not stored
 * here; it is handed to the frame inside the roll-out and read back from there.
 */
#include "progwindows/H7GenAStatusForms.h"

#include "ui_H7GenAStatusForms.h"

#include "controls/RollOut.h"
#include "hart/HARTTypes.h"
#include "progwindows/H7DevAStatusErrorFrames.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

TH7GenAStatusForm::TH7GenAStatusForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID)
    : TGenDeviceStatusANDErrorForm(AOwner, aNodeID, aDeviceID), ui(std::make_unique<Ui::TH7GenAStatusForm>())
{
    ui->setupUi(this);
    ui->AdditionalDevStatusRoll->SetCaption(tr("Additional Device Status"));
    // The window owns the frame as a component, while the roll-out is its widget parent, so
    // setupUi must have made the roll-out first.
    FFrame = Create<TH7DevAStatusErrorFrame>(this, ui->AdditionalDevStatusRoll);
    FFrame->setObjectName(QStringLiteral("HARTV7AdditionalStatusErrorFrm"));
    ui->AdditionalDevStatusRollLayout->addWidget(FFrame);
    ui->AdditionalDevStatusRoll->OnCollapse = [this](TObject*) { AdditionalDevStatusRollCollapse(); };
    ui->AdditionalDevStatusRoll->OnExpand = [this](TObject*) { AdditionalDevStatusRollExpand(); };
    // Qt emits clicked for a press of the box, not for setChecked, so showing a state in the box
    // does not come back here as a command.
    QObject::connect(ui->CollapseCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (!FCollapseClickSuppressed)
            ApplyCollapsedState(checked);
    });
    QObject::connect(ui->RefreshGomb, &QPushButton::clicked, this, [this] { RefreshGombClick(); });
}

TH7GenAStatusForm::~TH7GenAStatusForm()
{
    // The roll-out goes with the widgets; nothing of it may call back into a window being destroyed.
    if (ui && ui->AdditionalDevStatusRoll) {
        ui->AdditionalDevStatusRoll->OnCollapse = nullptr;
        ui->AdditionalDevStatusRoll->OnExpand = nullptr;
    }
}

TRollOut* TH7GenAStatusForm::AdditionalDevStatusRoll() const
{
    return ui->AdditionalDevStatusRoll;
}
QCheckBox* TH7GenAStatusForm::CollapseCheckBox() const
{
    return ui->CollapseCheckBox;
}
QPushButton* TH7GenAStatusForm::RefreshGomb() const
{
    return ui->RefreshGomb;
}

void TH7GenAStatusForm::RefreshEnabledChanged(bool Value)
{
    ui->RefreshGomb->setEnabled(Value);
}

TAdditionalDevStatusAndErrorHV7* TH7GenAStatusForm::AdditionalStatusHolder() const
{
    return FFrame->DeviceErrorAndStatus();
}

void TH7GenAStatusForm::SetAdditionalStatusHolder(TAdditionalDevStatusAndErrorHV7* Value)
{
    FFrame->SetDeviceErrorAndStatus(Value);
}

void TH7GenAStatusForm::SetAdditionalStatusHolder(TBaseStatusAndErrorHolder* Holder)
{
    // A null or differently typed holder casts to null, which clears the frame. The cast's type
    // picks the other overload, so this does not call itself.
    SetAdditionalStatusHolder(dynamic_cast<TAdditionalDevStatusAndErrorHV7*>(Holder));
}

void TH7GenAStatusForm::ApplyCollapsedState(bool Value)
{
    ui->AdditionalDevStatusRoll->SetCollapsed(Value);
}

bool TH7GenAStatusForm::AllFieldsCollapsed() const
{
    return ui->AdditionalDevStatusRoll->Collapsed();
}

// Asked apart from AllFieldsCollapsed because both are virtual: an override covering several
// roll-outs may answer false to both when they are mixed, and the box then keeps its state.
bool TH7GenAStatusForm::AllFieldsExpanded() const
{
    return !ui->AdditionalDevStatusRoll->Collapsed();
}

void TH7GenAStatusForm::SetCollapseCheckBox(bool Value)
{
    FCollapseClickSuppressed = true;
    ui->CollapseCheckBox->setChecked(Value);
    FCollapseClickSuppressed = false;
}

void TH7GenAStatusForm::AdditionalDevStatusRollCollapse()
{
    if (AllFieldsCollapsed())
        SetCollapseCheckBox(true);
}

void TH7GenAStatusForm::AdditionalDevStatusRollExpand()
{
    if (AllFieldsExpanded())
        SetCollapseCheckBox(false);
}
