/*
 * Runs a modal count-down: each timer tick adds one elapsed second, moves the bar, reports the
 * remaining seconds and, once the set length is reached, ends the window with mrOk. Starting,
 * stopping and finishing go through SetTimerOn, which resets the elapsed count and the paused
 * flag; pausing leaves the count alone, so TimerStart can carry on from it. The progress handler
 * runs inside a tick and may pause, stop or free the window from there.
 */
#include "progwindows/TimerProgressForms.h"

#include "ui_TimerProgressForms.h"

#include "platform/SysUtils.h"
#include "platform/ui/UITimers.h"

TTimerProgressForm::TTimerProgressForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TTimerProgressForm>())
{
    ui->setupUi(this);
    SetProgressWindowFlags(this);
    SetPosition(poOwnerFormCenter);
    SetCancelButton(ui->CancelGomb);
    FSearchingTimer = Create<TUITimer>(this);
    FSearchingTimer->SetEnabled(false);
    // Time is counted in ticks, not read from a clock, so this interval is what makes one count
    // equal one second.
    FSearchingTimer->SetInterval(1000);
    FSearchingTimer->OnTimer = [this](TObject*) { TimerTick(); };
    QObject::connect(ui->CancelGomb, &QPushButton::clicked, this, [this] { CancelGombClick(); });
    // Runs last because its setters touch the widgets and the timer made above.
    FormCreate();
}

TTimerProgressForm::~TTimerProgressForm()
{
    // The tick callback captures this window, so it is detached before the timer is freed.
    if (FSearchingTimer)
        FSearchingTimer->OnTimer = nullptr;
    FreeAndNil(FSearchingTimer);
}

void TTimerProgressForm::FormCreate()
{
    SetTimerTimeValue(30);
    SetTimerOn(false);
    SetShowTimerValueOn(true);
    SetCancelButtonOn(false);
    FReverseProgressbarMode = false;
}

QLabel* TTimerProgressForm::MessageTitleLabel() const
{
    return ui->MessageTitleLabel;
}
QLabel* TTimerProgressForm::WaitLabel() const
{
    return ui->WaitLabel;
}
QLabel* TTimerProgressForm::MessageLabel() const
{
    return ui->MessageLabel;
}
QProgressBar* TTimerProgressForm::ProgressBar() const
{
    return ui->ProgressBar;
}
QPushButton* TTimerProgressForm::CancelGomb() const
{
    return ui->CancelGomb;
}

void TTimerProgressForm::WMClose()
{
    // Only the count-down, Cancel and the owner end this window.
}

void TTimerProgressForm::SetShowTimerValueOn(bool Value)
{
    FShowTimerTimeValueOn = Value;
    if (Value)
        ui->MessageLabel->clear();
}

QString TTimerProgressForm::TitleLabel() const
{
    return ui->MessageTitleLabel->text();
}

void TTimerProgressForm::SetTitleLabel(const QString& Value)
{
    ui->MessageTitleLabel->setText(Value);
}

void TTimerProgressForm::SetMSGLabel(const QString& Value)
{
    // Ticks would otherwise overwrite the message with the remaining time. The text is kept as
    // well, so that resuming can show it again.
    FShowTimerTimeValueOn = false;
    FMessageLabelStr = Value;
    ui->MessageLabel->setText(Value);
}

QString TTimerProgressForm::WaitLabelMsg() const
{
    return ui->WaitLabel->text();
}

void TTimerProgressForm::SetWaitLabelMsg(const QString& Value)
{
    ui->WaitLabel->setText(Value.isEmpty() ? tr("Please wait!") : Value);
}

QString TTimerProgressForm::WaitLabelCaption() const
{
    return ui->WaitLabel->text();
}

void TTimerProgressForm::SetWaitLabelCaption(const QString& Value)
{
    ui->WaitLabel->setText(Value);
}

bool TTimerProgressForm::WaitLabelOn() const
{
    // Reads the label's own state; isVisible would also be false while the window itself is not
    // shown.
    return !ui->WaitLabel->isHidden();
}

void TTimerProgressForm::SetWaitLabelOn(bool Value)
{
    ui->WaitLabel->setVisible(Value);
}

bool TTimerProgressForm::CancelButtonOn() const
{
    return ui->CancelGomb->isEnabled() && !ui->CancelGomb->isHidden();
}

void TTimerProgressForm::SetCancelButtonOn(bool Value)
{
    ui->CancelGomb->setEnabled(Value);
    ui->CancelGomb->setVisible(Value);
}

void TTimerProgressForm::ShowBarPosition(int Elapsed)
{
    // With a length of 30 and 10 seconds elapsed, reverse mode puts the bar at 20, normal mode at
    // 10.
    SetProgressBarPosition(ui->ProgressBar, FReverseProgressbarMode ? FSearchingTimerValue - Elapsed : Elapsed);
}

void TTimerProgressForm::SetTimerTimeValue(Word Value)
{
    FSearchingTimerValue = Value;
    SetProgressBarMax(ui->ProgressBar, Value);
    ShowBarPosition(0);
}

bool TTimerProgressForm::TimerOn() const
{
    // Also false during a pause; Paused tells a pause from a stop.
    return FSearchingTimer->Enabled();
}

void TTimerProgressForm::SetTimerOn(bool Value)
{
    FTimerPausedState = false;
    if (Value) {
        ShowBarPosition(0);
        FSearchingTimerValueAkt = 0;
        FSearchingTimer->SetEnabled(false);
        FSearchingTimer->SetEnabled(true);
        // A 30-second count-down reports 30 here, before the first tick, and then 29 down to 0.
        if (OnTimerProgress)
            OnTimerProgress(this, FSearchingTimerValue);
    } else {
        FSearchingTimer->SetEnabled(false);
        FSearchingTimerValueAkt = 0;
    }
}

int TTimerProgressForm::RemainingSeconds() const
{
    // The length can be shortened during a run: 20 elapsed of a new length of 10 gives 0, not -10.
    return qMax(int(FSearchingTimerValue) - int(FSearchingTimerValueAkt), 0);
}

QString TTimerProgressForm::RemainingText() const
{
    const int remaining = RemainingSeconds();
    // 125 seconds become 2:05.
    return Format(QStringLiteral("%d:%0.2d"), {remaining / 60, remaining % 60});
}

TModalResult TTimerProgressForm::TimerStart()
{
    // Resuming must not open the window again: the ShowModal call that opened it is still waiting
    // and delivers the final result to its own caller.
    if (FTimerPausedState) {
        FTimerPausedState = false;
        FSearchingTimer->SetEnabled(true);
        ui->MessageLabel->setText(FShowTimerTimeValueOn ? RemainingText() : FMessageLabelStr);
        if (OnTimerProgress)
            OnTimerProgress(this, RemainingSeconds());
        return mrNone;
    }
    SetTimerOn(true);
    return ShowModal();
}

void TTimerProgressForm::TimerStop()
{
    SetTimerOn(false);
    SetModalResult(mrCancel);
}

void TTimerProgressForm::TimerPaused()
{
    // On the last tick, say 30 of 30, a pause asked for by the progress handler is ignored and the
    // count-down finishes.
    if (FSearchingTimer->Enabled() && FSearchingTimerValueAkt < FSearchingTimerValue) {
        FSearchingTimer->SetEnabled(false);
        FTimerPausedState = true;
    }
}

void TTimerProgressForm::TimerTick()
{
    ++FSearchingTimerValueAkt;
    ShowBarPosition(FSearchingTimerValueAkt);
    if (FShowTimerTimeValueOn)
        ui->MessageLabel->setText(RemainingText());
    QPointer<TTimerProgressForm> self(this);
    if (OnTimerProgress)
        OnTimerProgress(this, RemainingSeconds());
    // The handler may have paused, stopped or freed the window.
    if (!self || !FSearchingTimer->Enabled())
        return;
    // Not a test for equality, since a length shortened during the run may already lie below the
    // elapsed count.
    if (FSearchingTimerValueAkt >= FSearchingTimerValue) {
        // Stopped before the timeout handler runs, which therefore finds the timer off and
        // ElapsedSeconds at 0.
        SetTimerOn(false);
        SetModalResult(mrOk);
        if (OnTimerTimout)
            OnTimerTimout(this);
    }
}

void TTimerProgressForm::CancelGombClick()
{
    // With a listener the window stays open and the timer keeps running; the listener ends it, for
    // instance through TimerStop.
    if (OnAbortDevice) {
        ui->MessageLabel->setText(tr("The cancel is progressing..."));
        OnAbortDevice(this);
        return;
    }
    SetTimerOn(false);
    SetModalResult(mrCancel);
}
