/*
 * Builds a modal dialog for one source and output pair and gives callers direct access to its
 * fields. The constructor creates the widgets, and most accessors read or write those widgets
 * straight away, so the widgets hold the state and no second copy needs syncing. Captions, units,
 * limits and values can be set before the dialog is shown, and the two values read back after it
 * closes with mrOk. Ok first has the typed text accepted, while Cancel goes straight to its
 * result.
 */
#include "service/ui/VMTEditForms.h"

#include "controls/MySpinEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Only the upper limit is set and switched on here. A lower limit check comes with
// SetSourceLimits, and that reaches the source field alone.
TMySpinEdit* ValueEdit(QWidget* Parent, const char* Name, double Max)
{
    auto* edit = new TMySpinEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->SetValueType(vtFloat);
    edit->SetDecimal(3);
    edit->SetMaxValue(Max);
    edit->SetCheckMaxValue(true);
    return edit;
}

} // namespace

TVMTEditForm::TVMTEditForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("VMTEditForm"));
    SetCaption(tr("Edit VMT values pair"));
    SetPosition(poOwnerFormCenter);
    auto* layout = new QVBoxLayout(this);
    auto* pair = new QGroupBox(tr("VMT values"), this);
    auto* pairLayout = new QVBoxLayout(pair);
    FItemNameText = new QLabel(tr("No. 00"), pair);
    FItemNameText->setObjectName(QStringLiteral("ItemNameStaticText"));
    pairLayout->addWidget(FItemNameText);
    // Edit and Dim are references to the member pointers, so each call fills in FSource and
    // FSourceDim, or FOutput and FOutputDim. Those members must not be used before their call.
    const auto group = [pair, pairLayout](const QString& Caption, TMySpinEdit*& Edit, QLabel*& Dim, const char* Name,
                                          double Max) {
        auto* box = new QGroupBox(Caption, pair);
        auto* row = new QHBoxLayout(box);
        Edit = ValueEdit(box, Name, Max);
        Dim = new QLabel(box);
        row->addWidget(Edit, 1);
        row->addWidget(Dim);
        pairLayout->addWidget(box);
        return box;
    };
    FSourceGroup = group(tr("Source"), FSource, FSourceDim, "SourceValueSpinEdit", 200000);
    FOutputGroup = group(tr("Output"), FOutput, FOutputDim, "OutputValueSpinEdit", 1000000);
    FSourceDim->setObjectName(QStringLiteral("SourceDimLabel"));
    FOutputDim->setObjectName(QStringLiteral("OutputDimLabel"));
    layout->addWidget(pair);
    auto* buttons = new QHBoxLayout;
    FOk = new QPushButton(tr("Ok"), this);
    FOk->setObjectName(QStringLiteral("OkGomb"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelGomb"));
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Ok takes the typed values first: one the fields refuse keeps the dialog open, never stored as another.
    connect(FOk, &QPushButton::clicked, this, [this] {
        if (TakeTypedNumbers(this))
            SetModalResult(mrOk);
    });
    // Cancel does not pass through TakeTypedNumbers, so an entry the fields refuse cannot keep the
    // user in the dialog.
    SetButtonModalResult(cancel, mrCancel);
    SetCancelButton(cancel);
    // Enter moves from the source to the output, and from the output to Ok.
    FSource->OnKeyDown = [this](TObject*, int& Key, TShiftState) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            // Key is a reference: zero marks the keystroke as used, so that Enter only moves the
            // focus.
            Key = 0;
            FOutput->setFocus();
        }
    };
    FOutput->OnKeyDown = [this](TObject*, int& Key, TShiftState) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            FOk->setFocus();
        }
    };
}

QString TVMTEditForm::SourceName() const
{
    return FSourceGroup->title();
}

void TVMTEditForm::SetSourceName(const QString& Value)
{
    FSourceGroup->setTitle(Value);
}

QString TVMTEditForm::OutputName() const
{
    return FOutputGroup->title();
}

void TVMTEditForm::SetOutputName(const QString& Value)
{
    FOutputGroup->setTitle(Value);
}

Single TVMTEditForm::SourceValue() const
{
    // Narrowing to Single keeps about seven significant digits: 123456.789 comes back as
    // 123456.7890625.
    return Single(FSource->Value());
}

void TVMTEditForm::SetSourceValue(Single Value)
{
    FSource->SetValue(Value);
}

Single TVMTEditForm::OutputValue() const
{
    // The wider output range loses more in Single: near a million the steps are 0.0625, so
    // 999999.9 comes back as 999999.875.
    return Single(FOutput->Value());
}

void TVMTEditForm::SetOutputValue(Single Value)
{
    FOutput->SetValue(Value);
}

QString TVMTEditForm::SourceDim() const
{
    return FSourceDim->text();
}

void TVMTEditForm::SetSourceDim(const QString& Value)
{
    FSourceDim->setText(Value);
}

QString TVMTEditForm::OutputDim() const
{
    return FOutputDim->text();
}

void TVMTEditForm::SetOutputDim(const QString& Value)
{
    FOutputDim->setText(Value);
}

void TVMTEditForm::SetSourceLimits(double Min, double Max)
{
    FSource->SetMinValue(Min);
    FSource->SetCheckMinValue(true);
    FSource->SetMaxValue(Max);
    FSource->SetCheckMaxValue(true);
}

void TVMTEditForm::SetValuesPairName(const QString& Value)
{
    // The name is kept apart from the label, because the label starts with a placeholder while
    // FItemName stays empty until this call.
    FItemName = Value;
    FItemNameText->setText(Value);
}

void TVMTEditForm::DoShow()
{
    TForm::DoShow();
    // Starting in the source field puts the user at the head of the Enter chain: source, output,
    // Ok.
    FSource->setFocus();
}
