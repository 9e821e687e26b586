/*
 * Drives a progress window for a longer device task. Show resets the bar and the texts and opens
 * it, Update moves it on, and a click on the abort button goes through AbortClick to the
 * OnAbortDevice handler. Nothing here closes the window, and WMClose is left empty, so the code
 * that opened it must also end it.
 */
#include "progwindows/DeviceWaitingParametersForms.h"

#include "ui_DeviceWaitingParametersForms.h"

TDeviceWaitingParameterForm::TDeviceWaitingParameterForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TDeviceWaitingParameterForm>())
{
    ui->setupUi(this);
    SetProgressWindowFlags(this);
    SetPosition(poMainFormCenter);
    SetCancelButton(ui->BitBtn_Abort);
    QObject::connect(ui->BitBtn_Abort, &QPushButton::clicked, this, [this] { AbortClick(); });
}

TDeviceWaitingParameterForm::~TDeviceWaitingParameterForm() = default;

QLabel* TDeviceWaitingParameterForm::PleaseWaitLabel() const
{
    return ui->PleaseWaitLabel;
}
QLabel* TDeviceWaitingParameterForm::MessageLabel() const
{
    return ui->MessageLabel;
}
QProgressBar* TDeviceWaitingParameterForm::ScanningNetworkProgressBar() const
{
    return ui->ScanningNetworkProgressBar;
}
QPushButton* TDeviceWaitingParameterForm::BitBtn_Abort() const
{
    return ui->BitBtn_Abort;
}

void TDeviceWaitingParameterForm::WMClose()
{
    // Only the program closes this window.
}

void TDeviceWaitingParameterForm::Show(const QString& ACaption, const QString& Message, int Max)
{
    SetProgressBarMax(ui->ScanningNetworkProgressBar, Max);
    SetProgressBarPosition(ui->ScanningNetworkProgressBar, 0);
    SetCaption(ACaption);
    ui->MessageLabel->setText(Message);
    TForm::Show();
}

void TDeviceWaitingParameterForm::Update(const QString& Message, int Position)
{
    if (!Message.isEmpty())
        ui->MessageLabel->setText(Message);
    SetProgressBarPosition(ui->ScanningNetworkProgressBar, Position);
}

void TDeviceWaitingParameterForm::AbortClick()
{
    // Without a handler the message stays as it is, as no abort is under way.
    if (!OnAbortDevice)
        return;
    // The text goes in before the handler runs, so a message the handler sets through Update is
    // not overwritten.
    ui->MessageLabel->setText(tr("The aborting in progress"));
    OnAbortDevice(this);
}
