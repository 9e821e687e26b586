/*
 * Runs the dialog that shows one input/output pair and writes the two edited numbers back on Ok.
 * ShowModal and Show both go through BindItem, which remembers the pair, fills the fields and puts
 * the mode in the caption before the base form shows the window. Enter walks from the input field
 * to the output field and on to the Ok button. OkGombClick stores the numbers only once the typed
 * texts are accepted; Cancel leaves the pair alone. The pair is held by a plain pointer, so it
 * must stay alive while the dialog can still write to it.
 */
#include "controls/VMTItemEditForms.h"

#include "controls/MySpinEdit.h"
#include "platform/SysUtils.h"
#include "service/VMTContainer.h"
#include "ui_VMTItemEditForms.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

TVMTItemEdit::TVMTItemEdit(TComponent* AOwner) : TForm(AOwner), ui(std::make_unique<Ui::TVMTItemEdit>())
{
    ui->setupUi(this);
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    SetCancelButton(ui->CancelGomb);
    // The pair is kept in single-precision floats, as the device keeps it.
    ui->SourceSpinEdit->SetKeptInSingle(true);
    ui->OutputSpinEdit->SetKeptInSingle(true);
    connect(ui->OkGomb, &QPushButton::clicked, this, [this] { OkGombClick(); });
    connect(ui->CancelGomb, &QPushButton::clicked, this, [this] { CancelGombClick(); });
    OnKeyDown = [this](TObject*, int& Key, TShiftState Shift) { FormKeyDown(Key, Shift); };
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TVMTItemEdit::~TVMTItemEdit() = default;

QLabel* TVMTItemEdit::VMTItemName() const
{
    return ui->VMTItemName;
}
QDoubleSpinBox* TVMTItemEdit::SourceSpinEdit() const
{
    return ui->SourceSpinEdit;
}
QDoubleSpinBox* TVMTItemEdit::OutputSpinEdit() const
{
    return ui->OutputSpinEdit;
}
QLabel* TVMTItemEdit::SourceUnitLabel() const
{
    return ui->SourceUnitLabel;
}
QLabel* TVMTItemEdit::OutputUnitLabel() const
{
    return ui->OutputUnitLabel;
}
QPushButton* TVMTItemEdit::OkGomb() const
{
    return ui->OkGomb;
}
QPushButton* TVMTItemEdit::CancelGomb() const
{
    return ui->CancelGomb;
}

void TVMTItemEdit::BindItem(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode)
{
    FVMTItem = aVMTItem;
    if (aVMTItem) {
        ui->VMTItemName->setText(Format(tr("No. %0.2d"), {aVMTItem->NoIndex()}));
        ui->SourceSpinEdit->setValue(aVMTItem->InputValue());
        ui->SourceUnitLabel->setText(aVMTItem->InputDimStr());
        ui->OutputSpinEdit->setValue(aVMTItem->OutputValue());
        ui->OutputUnitLabel->setText(aVMTItem->OutputDimStr());
    } else {
        ui->VMTItemName->clear();
        ui->SourceSpinEdit->setValue(0);
        ui->SourceUnitLabel->clear();
        ui->OutputSpinEdit->setValue(0);
        ui->OutputUnitLabel->clear();
    }
    // The caption carries exactly one bracketed mode text.
    QString caption = Caption();
    // The mode text of an earlier opening is cut out first, so that modes do not pile up. For
    // "Pair [Edit]", open is 4 and close is 10, so 7 characters go and "Pair" is left. Without a
    // closing bracket everything from the blank on goes.
    const int open = caption.indexOf(QStringLiteral(" ["));
    if (open >= 0) {
        const int close = caption.indexOf(QLatin1Char(']'), open);
        caption.remove(open, close < 0 ? caption.size() - open : close - open + 1);
    }
    switch (aEditMode) {
    case vmtEMode_AddNew: caption += QStringLiteral(" [") + tr("Add new") + QLatin1Char(']'); break;
    case vmtEMode_InsertNew: caption += QStringLiteral(" [") + tr("Insert new") + QLatin1Char(']'); break;
    case vmtEMode_Edit: caption += QStringLiteral(" [") + tr("Edit") + QLatin1Char(']'); break;
    case vmtEMode_NoneDef: break;
    }
    SetCaption(caption);
}

int TVMTItemEdit::ShowModal(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode)
{
    BindItem(aVMTItem, aEditMode);
    return TForm::ShowModal();
}

void TVMTItemEdit::Show(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode)
{
    BindItem(aVMTItem, aEditMode);
    TForm::Show();
}

void TVMTItemEdit::DoShow()
{
    TForm::DoShow();
    ui->SourceSpinEdit->setFocus();
    ui->SourceSpinEdit->selectAll();
}

void TVMTItemEdit::FormKeyDown(int& Key, TShiftState Shift)
{
    // Enter together with Shift, Ctrl or Alt is left untouched, as is any other key.
    if ((Key != Qt::Key_Return && Key != Qt::Key_Enter) || (Shift & (ssShift | ssCtrl | ssAlt)))
        return;
    if (ui->SourceSpinEdit->hasFocus()) {
        ui->OutputSpinEdit->setFocus();
        ui->OutputSpinEdit->selectAll();
        // A zero key marks the Enter as used up, so that it does not also act as Enter on the
        // dialog.
        Key = 0;
    } else if (ui->OutputSpinEdit->hasFocus()) {
        ui->OkGomb->setFocus();
        Key = 0;
    }
}

void TVMTItemEdit::OkGombClick()
{
    // A typed value the fields refuse is never stored as some other number: the dialog stays open.
    if (!TakeTypedNumbers(this))
        return;
    // Both values go in between BeginUpdate and EndUpdate, as one edit of the pair. With no pair
    // bound nothing is stored, yet the dialog still answers mrOk.
    if (FVMTItem) {
        FVMTItem->BeginUpdate();
        FVMTItem->SetInputValue(Single(ui->SourceSpinEdit->value()));
        FVMTItem->SetOutputValue(Single(ui->OutputSpinEdit->value()));
        FVMTItem->EndUpdate();
    }
    SetModalResult(mrOk);
}

void TVMTItemEdit::CancelGombClick()
{
    SetModalResult(mrCancel);
}
