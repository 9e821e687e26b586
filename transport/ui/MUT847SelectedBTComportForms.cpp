/*
 * Lets the user pick one serial port from a combo box and ends with mrOk only when an entry is
 * selected. The caller fills in the port names and may name a port to preselect, in either order,
 * because the wanted name is kept in FSelectedComPort and looked up again whenever the list is
 * replaced. The result is read from the combo box itself, not from that field.
 */
#include "transport/ui/MUT847SelectedBTComportForms.h"

#include "controls/MyBaseComboBox.h"
#include "platform/ui/Dialogs.h"
#include "ui_MUT847SelectedBTComportForms.h"

#include <QPushButton>

TMUT847SelectedBTPortForm::TMUT847SelectedBTPortForm(TComponent* AOwner)
    : TForm(AOwner), ui(std::make_unique<Ui::TMUT847SelectedBTPortForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetCancelButton(ui->CancelGomb);
    // Cancel closes through its modal result alone; OK gets a click handler instead, since it must
    // check the selection first.
    SetButtonModalResult(ui->CancelGomb, mrCancel);
    TMyBaseComboBox* box = ui->SelectedBTComPortComboBox;
    box->SetCaptionValueMode(true);
    box->SetShowItemHint(true);
    box->OnCaptionValueChanged = [this](TObject*) { FSelectedComPort = ui->SelectedBTComPortComboBox->CaptionValue(); };
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        // Index -1 is skipped, so a cleared selection does not overwrite the remembered name here.
        if (ui->SelectedBTComPortComboBox->ItemIndex() >= 0)
            FSelectedComPort = ui->SelectedBTComPortComboBox->CaptionValue();
    });
    connect(ui->OkGomb, &QPushButton::clicked, this, [this] { OkGombClick(); });
}

TMUT847SelectedBTPortForm::~TMUT847SelectedBTPortForm() = default;

TMyBaseComboBox* TMUT847SelectedBTPortForm::SelectedBTComPortComboBox() const
{
    return ui->SelectedBTComPortComboBox;
}
QPushButton* TMUT847SelectedBTPortForm::OkGomb() const
{
    return ui->OkGomb;
}
QPushButton* TMUT847SelectedBTPortForm::CancelGomb() const
{
    return ui->CancelGomb;
}

QString TMUT847SelectedBTPortForm::SelectedComPort() const
{
    if (ui->SelectedBTComPortComboBox->ItemCount() == 0)
        return QString();
    return ui->SelectedBTComPortComboBox->CaptionValue();
}

void TMUT847SelectedBTPortForm::SetSelectedComPort(const QString& Value)
{
    FSelectedComPort = Value;
    TMyBaseComboBox* box = ui->SelectedBTComPortComboBox;
    // The first entry whose value equals the name wins: with COM3 and COM5 listed, COM5 selects
    // index 1, while COM9 ends at -1.
    for (int i = 0; i < box->ItemCount(); ++i)
        if (box->ItemValue(i) == Value) {
            box->SetItemIndex(i);
            return;
        }
    box->SetItemIndex(-1);
}

QStringList TMUT847SelectedBTPortForm::ComPortItemsList() const
{
    return ui->SelectedBTComPortComboBox->Items();
}

void TMUT847SelectedBTPortForm::SetComPortItemsList(const QStringList& Value)
{
    // Copied first because filling the box can run the change handlers, which write to
    // FSelectedComPort.
    const QString keep = FSelectedComPort;
    ui->SelectedBTComPortComboBox->SetItems(Value);
    if (Value.isEmpty()) {
        ui->SelectedBTComPortComboBox->SetItemIndex(-1);
        return;
    }
    SetSelectedComPort(keep);
}

QStringList TMUT847SelectedBTPortForm::ComPortItemsHintsList() const
{
    return ui->SelectedBTComPortComboBox->ItemsHints();
}

void TMUT847SelectedBTPortForm::SetComPortItemsHintsList(const QStringList& Value)
{
    ui->SelectedBTComPortComboBox->SetItemsHints(Value);
}

void TMUT847SelectedBTPortForm::DoShow()
{
    TMyBaseComboBox* box = ui->SelectedBTComPortComboBox;
    // A sole entry is preselected, but a selection already made stays.
    if (box->ItemCount() == 1 && box->ItemIndex() < 0) {
        box->SetItemIndex(0);
        FSelectedComPort = box->CaptionValue();
    }
    box->setFocus();
    TForm::DoShow();
}

void TMUT847SelectedBTPortForm::OkGombClick()
{
    // Without a selection the dialog stays open and the focus returns to the list.
    if (ui->SelectedBTComPortComboBox->ItemIndex() < 0) {
        MessageDlg(tr("Please select Comport!"), mtWarning, {mbOK});
        ui->SelectedBTComPortComboBox->setFocus();
        return;
    }
    SetModalResult(mrOk);
}

void TMUT847SelectedBTPortForm::KeyDown(int& Key, TShiftState Shift)
{
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Shift == 0
        && focusWidget() == ui->SelectedBTComPortComboBox && ui->SelectedBTComPortComboBox->ItemIndex() >= 0) {
        // Zeroing the key marks it as handled before the base class sees it.
        Key = 0;
        OkGombClick();
    }
    TForm::KeyDown(Key, Shift);
}
