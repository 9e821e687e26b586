#include "controls/VMTItemEditForms.h"

#include "platform/SysUtils.h"
#include "service/VMTContainer.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* NewValueEdit(QWidget* Parent, const QString& Name)
{
    auto* edit = new QDoubleSpinBox(Parent);
    edit->setObjectName(Name);
    edit->setDecimals(3);
    edit->setRange(0, 200000);
    edit->setAlignment(Qt::AlignRight);
    edit->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    edit->setMinimumWidth(120);
    return edit;
}

} // namespace

TVMTItemEdit::TVMTItemEdit(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("VMTItemEdit"));
    SetCaption(tr("Edit VMT values pair"));
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    resize(464, 135);

    auto* values = new QGroupBox(tr("VMT values"), this);
    FVMTItemName = new QLabel(values);
    FVMTItemName->setObjectName(QStringLiteral("VMTItemName"));
    FVMTItemName->setAlignment(Qt::AlignCenter);
    QFont bold = FVMTItemName->font();
    bold.setBold(true);
    FVMTItemName->setFont(bold);
    FVMTItemName->setStyleSheet(QStringLiteral("color: blue"));

    auto* source = new QGroupBox(tr("Source"), values);
    FSourceSpinEdit = NewValueEdit(source, QStringLiteral("SourceSpinEdit"));
    FSourceUnitLabel = new QLabel(source);
    auto* sourceRow = new QHBoxLayout(source);
    sourceRow->addWidget(FSourceSpinEdit);
    sourceRow->addWidget(FSourceUnitLabel);

    auto* arrow = new QLabel(QStringLiteral("\u2192"), values);
    arrow->setAlignment(Qt::AlignCenter);

    auto* output = new QGroupBox(tr("Output"), values);
    FOutputSpinEdit = NewValueEdit(output, QStringLiteral("OutputSpinEdit"));
    FOutputUnitLabel = new QLabel(output);
    auto* outputRow = new QHBoxLayout(output);
    outputRow->addWidget(FOutputSpinEdit);
    outputRow->addWidget(FOutputUnitLabel);

    auto* pair = new QHBoxLayout;
    pair->addWidget(source);
    pair->addWidget(arrow);
    pair->addWidget(output);
    auto* valuesLayout = new QVBoxLayout(values);
    valuesLayout->addWidget(FVMTItemName);
    valuesLayout->addLayout(pair);

    FOkGomb = new QPushButton(tr("Ok"), this);
    FOkGomb->setObjectName(QStringLiteral("OkGomb"));
    FCancelGomb = new QPushButton(tr("Cancel"), this);
    FCancelGomb->setObjectName(QStringLiteral("CancelGomb"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOkGomb);
    buttons->addWidget(FCancelGomb);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(values);
    layout->addLayout(buttons);

    FOkGomb->setAutoDefault(false);
    FCancelGomb->setAutoDefault(false);
    SetCancelButton(FCancelGomb);
    QObject::connect(FOkGomb, &QPushButton::clicked, this, [this] { OkGombClick(); });
    QObject::connect(FCancelGomb, &QPushButton::clicked, this, [this] { CancelGombClick(); });
    OnKeyDown = [this](TObject*, int& Key, TShiftState Shift) { FormKeyDown(Key, Shift); };
}

void TVMTItemEdit::BindItem(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode)
{
    FVMTItem = aVMTItem;
    if (aVMTItem) {
        FVMTItemName->setText(Format(QStringLiteral("No. %0.2d"), {aVMTItem->NoIndex()}));
        FSourceSpinEdit->setValue(aVMTItem->InputValue());
        FSourceUnitLabel->setText(aVMTItem->InputDimStr());
        FOutputSpinEdit->setValue(aVMTItem->OutputValue());
        FOutputUnitLabel->setText(aVMTItem->OutputDimStr());
    } else {
        FVMTItemName->clear();
        FSourceSpinEdit->setValue(0);
        FSourceUnitLabel->clear();
        FOutputSpinEdit->setValue(0);
        FOutputUnitLabel->clear();
    }
    // The caption carries exactly one bracketed mode text.
    QString caption = Caption();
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
    FSourceSpinEdit->setFocus();
    FSourceSpinEdit->selectAll();
}

void TVMTItemEdit::FormKeyDown(int& Key, TShiftState Shift)
{
    if ((Key != Qt::Key_Return && Key != Qt::Key_Enter) || (Shift & (ssShift | ssCtrl | ssAlt)))
        return;
    if (FSourceSpinEdit->hasFocus()) {
        FOutputSpinEdit->setFocus();
        FOutputSpinEdit->selectAll();
        Key = 0;
    } else if (FOutputSpinEdit->hasFocus()) {
        FOkGomb->setFocus();
        Key = 0;
    }
}

void TVMTItemEdit::OkGombClick()
{
    if (FVMTItem) {
        FVMTItem->BeginUpdate();
        FVMTItem->SetInputValue(Single(FSourceSpinEdit->value()));
        FVMTItem->SetOutputValue(Single(FOutputSpinEdit->value()));
        FVMTItem->EndUpdate();
    }
    SetModalResult(mrOk);
}

void TVMTItemEdit::CancelGombClick()
{
    SetModalResult(mrCancel);
}
