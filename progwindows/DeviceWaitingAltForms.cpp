#include "progwindows/DeviceWaitingAltForms.h"

#include "ui_DeviceWaitingAltForms.h"

#include "platform/ui/Dialogs.h"

#include <QEvent>
#include <QLayout>
#include <QProgressBar>

void SetProgressWindowFlags(QWidget* Window)
{
    if (Window->isWindow())
        Window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void SetProgressBarMax(QProgressBar* Bar, int Max)
{
    // Qt shows an empty range as a busy indicator; an empty bar is meant.
    Bar->setRange(0, qMax(Max, 1));
}

void SetProgressBarPosition(QProgressBar* Bar, int Position)
{
    Bar->setValue(qBound(Bar->minimum(), Position, Bar->maximum()));
}

// ---------------------------------------------------------------------------------------------------------
TDeviceHozzaferesForm::TDeviceHozzaferesForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TDeviceHozzaferesForm>())
{
    ui->setupUi(this);
    // A longer text (another language, a longer message) widens the window rather than being cut off.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    SetProgressWindowFlags(this);
    // Its work closes it: a box raised meanwhile stands over the window it was shown over.
    SetPassingWindow(this);
    SetPosition(poOwnerFormCenter);
    SetCancelButton(ui->CancelGomb);
    QObject::connect(ui->CancelGomb, &QPushButton::clicked, this, [this] { CancelGombClick(); });
    FormCreate();
}

TDeviceHozzaferesForm::~TDeviceHozzaferesForm() = default;

void TDeviceHozzaferesForm::FormCreate()
{
    FixMessageStr.clear();
}

QLabel* TDeviceHozzaferesForm::MessageTitleLabel() const
{
    return ui->MessageTitleLabel;
}
QLabel* TDeviceHozzaferesForm::WaitLabel() const
{
    return ui->WaitLabel;
}
QLabel* TDeviceHozzaferesForm::MessageLabel() const
{
    return ui->MessageLabel;
}
QProgressBar* TDeviceHozzaferesForm::ProgressBar() const
{
    return ui->ProgressBar;
}
QPushButton* TDeviceHozzaferesForm::CancelGomb() const
{
    return ui->CancelGomb;
}

void TDeviceHozzaferesForm::WMClose()
{
    // Only the program closes this window.
}

void TDeviceHozzaferesForm::SetMessageTitle(const QString& Title)
{
    ui->MessageTitleLabel->setText(Title.isEmpty() ? tr("Device read / write in progress...") : Title);
}

void TDeviceHozzaferesForm::SetProgressBarState(int Max, bool Visible)
{
    SetProgressBarMax(ui->ProgressBar, Max);
    SetProgressBarPosition(ui->ProgressBar, 0);
    ui->ProgressBar->setVisible(Visible);
}

void TDeviceHozzaferesForm::Show()
{
    SetProgressBarPosition(ui->ProgressBar, 0);
    if (!FixMessageStr.isEmpty())
        ui->MessageLabel->setText(FixMessageStr);
    WatchTheWindowBelow();
    TForm::Show();
}

void TDeviceHozzaferesForm::WatchTheWindowBelow()
{
    // The window it stands over: its parent's, or else the form that owns it.
    QWidget* owner = parentWidget() ? parentWidget() : dynamic_cast<QWidget*>(Owner());
    QWidget* below = isWindow() && owner ? owner->window() : nullptr;
    if (below == FWindowBelow)
        return;
    if (FWindowBelow)
        FWindowBelow->removeEventFilter(this);
    FWindowBelow = below;
    if (below)
        below->installEventFilter(this);
}

bool TDeviceHozzaferesForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The window manager raises the window it activates, also over the progress standing over it: the progress,
    // with its Cancel, stays in front.
    if (Watched == FWindowBelow && Event->type() == QEvent::ActivationChange && isVisible()
        && FWindowBelow->isActiveWindow())
        raise();
    return TForm::eventFilter(Watched, Event);
}

void TDeviceHozzaferesForm::SetMessageStr(const QString& Message)
{
    ui->MessageLabel->setText(FixMessageStr.isEmpty() ? Message : FixMessageStr);
    ui->MessageLabel->repaint();
    FixMessageStr.clear();
}

void TDeviceHozzaferesForm::UpdateForm(const QString& Message, int Position, int Max)
{
    SetMessageStr(Message);
    if (!ui->ProgressBar->isHidden()) {
        SetProgressBarMax(ui->ProgressBar, Max);
        SetProgressBarPosition(ui->ProgressBar, Position);
    }
    repaint();
}

void TDeviceHozzaferesForm::UpdateForm(const QString& Message, int Position)
{
    SetMessageStr(Message);
    if (!ui->ProgressBar->isHidden())
        SetProgressBarPosition(ui->ProgressBar, Position);
    repaint();
}

void TDeviceHozzaferesForm::UpdateProgressbarMax(int Max)
{
    if (!ui->ProgressBar->isHidden())
        SetProgressBarMax(ui->ProgressBar, Max);
}

void TDeviceHozzaferesForm::UpdateProgressBar(int Max, int Position)
{
    if (ui->ProgressBar->isHidden())
        return;
    SetProgressBarMax(ui->ProgressBar, Max);
    SetProgressBarPosition(ui->ProgressBar, Position);
}

void TDeviceHozzaferesForm::SetCancelAbortGombVisible(bool Value)
{
    FCancelGombEnabled = Value;
    ui->CancelGomb->setVisible(Value);
    SetOuterSize(this, QSize(OuterRect(this).width(), Value ? 177 : 143));
}

void TDeviceHozzaferesForm::CancelGombClick()
{
    if (!OnAbortDevice)
        return;
    ui->MessageLabel->setText(tr("The aborting in progress"));
    OnAbortDevice(this);
}

void TDeviceHozzaferesForm::FormRepozToOwnerFormPoz(TComponent* AOwnerForm, TFormPozType Poz)
{
    // Placed again at each work, mostly while hidden: it comes up where it is placed and stays there, where the
    // user clicks its Cancel.
    PlaceByClientArea(this);
    PlaceAgainstOwnerForm(this, AOwnerForm, Poz);
    if (isVisible()) {
        if (isWindow() && !isActiveWindow())
            activateWindow();
        else if (!isWindow() && !hasFocus())
            setFocus();
        // Drawn now, without turning the event loop: the window is placed from inside the engine's events,
        // where another event run here could start an operation in the middle of this one.
        repaint();
    }
}

void TDeviceHozzaferesForm::SetOwnerFormPozSettings(TFormPozType Value)
{
    if (Value == FOwnerFormPoz)
        return;
    FOwnerFormPoz = Value;
    if (isVisible() && dynamic_cast<TCustomForm*>(Owner()))
        FormRepozToOwnerFormPoz(Owner(), Value);
}

void TDeviceHozzaferesForm::ShowInOwnerFormPoz()
{
    if (!dynamic_cast<TCustomForm*>(Owner()))
        return;
    Show();
    FormRepozToOwnerFormPoz(Owner(), FOwnerFormPoz);
}
