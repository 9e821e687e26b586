/*
 * Shows a borderless start window whose bar is moved either by its own countdown or by calls from
 * outside, and which closes at once or by fading. DoShow starts the timers; SplashScreenTimer
 * counts FDelayTime down, and StepOn and StepOff control it in events mode. CloseWithFadeIfNeed
 * ends the show, put off by MinimumScreenTimeTimer while the minimum time runs. In fade mode
 * CloseTimer lowers FCloseTime to 0, and until then CloseQuery refuses the close. Mode, delay and
 * minimum time are best set before the window is shown, as DoShow reads them.
 */
#include "shell/SplashScreen.h"

#include "platform/ui/UITimers.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TBaseSplashScreenForm::TBaseSplashScreenForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Tarox Configuration Software"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(new QLabel(tr("Version:"), this));
    FVersionLabel = new QLabel(this);
    versionRow->addWidget(FVersionLabel, 1);
    versionRow->addWidget(new QLabel(tr("Date:"), this));
    FDatumLabel = new QLabel(this);
    versionRow->addWidget(FDatumLabel, 1);
    layout->addLayout(versionRow);

    auto* statusBox = new QGroupBox(this);
    auto* statusLayout = new QVBoxLayout(statusBox);
    statusLayout->addWidget(new QLabel(tr("Loading progress...   Please wait!"), statusBox));
    FStatusLabel = new QLabel(statusBox);
    statusLayout->addWidget(FStatusLabel);
    FProgressBar = new QProgressBar(statusBox);
    FProgressBar->setTextVisible(false);
    // An empty range makes the bar a busy indicator until SetDelay or SetProgressBarStatus gives
    // it a real one.
    FProgressBar->setRange(0, 0);
    statusLayout->addWidget(FProgressBar);
    layout->addWidget(statusBox);
    setMinimumWidth(420);

    SplashScreenTimer = Create<TUITimer>(this);
    // All three timers are created stopped, so nothing counts or closes before the window is
    // shown.
    SplashScreenTimer->SetEnabled(false);
    SplashScreenTimer->SetInterval(100);
    SplashScreenTimer->OnTimer = [this](TObject*) { SplashScreenTimerTimer(); };
    CloseTimer = Create<TUITimer>(this);
    CloseTimer->SetEnabled(false);
    CloseTimer->SetInterval(2);
    CloseTimer->OnTimer = [this](TObject*) { CloseTimerTimer(); };
    MinimumScreenTimeTimer = Create<TUITimer>(this);
    MinimumScreenTimeTimer->SetEnabled(false);
    MinimumScreenTimeTimer->SetInterval(static_cast<Cardinal>(FMinScreenTime));
    MinimumScreenTimeTimer->OnTimer = [this](TObject*) { MinimumScreenTimeTimerTimer(); };
}

TBaseSplashScreenForm::~TBaseSplashScreenForm() = default;

// The integer division drops the rest: 3000 gives 300 steps, and anything below 10 gives none,
// which leaves the bar in its busy look.
void TBaseSplashScreenForm::SetDelay(Integer ms)
{
    FDelayTime = ms > 0 ? ms / 10 : 0;
    FSetDelayTime = FDelayTime;
    FProgressBar->setRange(0, FSetDelayTime);
    FProgressBar->setValue(0);
}

void TBaseSplashScreenForm::SetDelayMinScreenTime(Integer ms)
{
    // Zero or less is kept too: DoShow then does not start the timer, and there is no minimum
    // time.
    FMinScreenTime = ms;
    if (ms > 0)
        MinimumScreenTimeTimer->SetInterval(static_cast<Cardinal>(ms));
}

// Changes the pace only; it neither starts nor stops the timer. Leaving events mode drops a last
// step still pending from StepOff, which would otherwise end the free run after one tick.
void TBaseSplashScreenForm::SetEventsModeOn(bool Value)
{
    if (Value == FEventsModOn)
        return;
    FEventsModOn = Value;
    if (Value) {
        SplashScreenTimer->SetInterval(10);
    } else {
        SplashScreenTimer->SetInterval(100);
        FOneStepOn = false;
    }
}

void TBaseSplashScreenForm::SetVersion(const QString& Value)
{
    FVersionLabel->setText(Value);
}

void TBaseSplashScreenForm::SetDatum(const QString& Value)
{
    FDatumLabel->setText(Value);
}

void TBaseSplashScreenForm::SetLoadProgressStatusLabelStr(const QString& Msg)
{
    FStatusLabel->setText(Msg);
}

void TBaseSplashScreenForm::SetProgressBarStatus(Integer akt_poz, Integer max_poz)
{
    // std::clamp needs a lower bound not above the upper one, so a negative maximum is ignored.
    // Position 20 of 15 shows as 15.
    if (max_poz < 0)
        return;
    FProgressBar->setRange(0, max_poz);
    FProgressBar->setValue(std::clamp(akt_poz, 0, max_poz));
}

void TBaseSplashScreenForm::SetProgressBarStatusAndStatusLabel(Integer akt_poz, Integer max_poz, const QString& Msg)
{
    SetProgressBarStatus(akt_poz, max_poz);
    SetLoadProgressStatusLabelStr(Msg);
}

void TBaseSplashScreenForm::DoShow()
{
    if (FEventsModOn) {
        SplashScreenTimer->SetInterval(10);
        // In events mode the countdown waits for the first StepOn.
        SplashScreenTimer->SetEnabled(false);
    } else {
        SplashScreenTimer->SetInterval(100);
        SplashScreenTimer->SetEnabled(true);
    }
    // Each showing starts its minimum time afresh and forgets a close put off during an earlier
    // one.
    FMinScreenTimeElapsed = false;
    FCloseAtMinScreenTimerElapsed = false;
    if (FMinScreenTimerEnabled && FMinScreenTime > 0) {
        MinimumScreenTimeTimer->SetInterval(static_cast<Cardinal>(FMinScreenTime));
        MinimumScreenTimeTimer->SetEnabled(true);
    }
    TForm::DoShow();
    if (FOnSplashScreenShow)
        FOnSplashScreenShow(this);
}

// One step of the countdown. The timer is stopped first and started again only while steps remain
// and StepOff has not asked for an end. The bar shows the steps done: 300 in total with 299 left
// gives 1. At zero the free run closes the window itself, while events mode waits for
// CloseWithFadeIfNeed.
void TBaseSplashScreenForm::SplashScreenTimerTimer()
{
    SplashScreenTimer->SetEnabled(false);
    if (FDelayTime > 0)
        --FDelayTime;
    FProgressBar->setValue(FSetDelayTime - FDelayTime);
    if (FDelayTime > 0) {
        if (!FOneStepOn)
            SplashScreenTimer->SetEnabled(true);
    } else if (!FEventsModOn) {
        if (FCloseFadeMode)
            StartFade();
        else
            CloseNow();
    }
    FOneStepOn = false;
}

void TBaseSplashScreenForm::StepOn()
{
    if (!FEventsModOn)
        return;
    // Clearing the flag also cancels a StepOff whose last step has not run yet, so the stepping
    // goes on without a gap.
    SplashScreenTimer->SetEnabled(true);
    FOneStepOn = false;
}

void TBaseSplashScreenForm::StepOff()
{
    if (!FEventsModOn)
        return;
    // Only a step already waiting can be the last one. FLastStepPoz takes the steps left before
    // that step runs, not the bar's position.
    if (!FOneStepOn && SplashScreenTimer->Enabled()) {
        FOneStepOn = true;
        FLastStepPoz = FDelayTime;
    }
}

void TBaseSplashScreenForm::CloseWithFadeIfNeed()
{
    // The work the bar stood for is done: it shows so at once, also while the window waits out its minimum
    // time, and no later step takes it back.
    SplashScreenTimer->SetEnabled(false);
    FOneStepOn = false;
    // With no steps left, a tick started by a later StepOn finds nothing to count down and does
    // not start the timer again.
    FDelayTime = 0;
    FProgressBar->setValue(FProgressBar->maximum());
    if (FMinScreenTimerEnabled && MinimumScreenTimeTimer->Enabled() && !FMinScreenTimeElapsed
        && !FCloseAtMinScreenTimerElapsed) {
        // The close is only noted here; MinimumScreenTimeTimerTimer calls this method again when
        // the time is up.
        FCloseAtMinScreenTimerElapsed = true;
        return;
    }
    if (FCloseFadeMode) {
        // At 0 the fade has already run to its end and is not played again.
        if (FCloseTime != 0)
            StartFade();
    } else {
        CloseNow();
    }
}

// Runs once per showing. Without a close noted meanwhile the window simply stays, and a later
// CloseWithFadeIfNeed no longer has to wait.
void TBaseSplashScreenForm::MinimumScreenTimeTimerTimer()
{
    MinimumScreenTimeTimer->SetEnabled(false);
    FMinScreenTimeElapsed = true;
    if (FCloseAtMinScreenTimerElapsed)
        CloseWithFadeIfNeed();
}

bool TBaseSplashScreenForm::Fading() const
{
    return CloseTimer->Enabled();
}

void TBaseSplashScreenForm::StartFade()
{
    // A fade already running is left alone; starting over would make the window jump back to
    // opaque.
    if (CloseTimer->Enabled() || !FCloseFadeMode)
        return;
    FCloseTime = 255;
    setWindowOpacity(1.0);
    CloseTimer->SetEnabled(true);
}

void TBaseSplashScreenForm::CloseTimerTimer()
{
    // From 255 in steps of 5 the fade takes 51 ticks. The comparison keeps the unsigned byte from
    // wrapping: 3 - 5 would become 254 and the window would light up again.
    FCloseTime = FCloseTime > 5 ? static_cast<Byte>(FCloseTime - 5) : 0;
    setWindowOpacity(FCloseTime / 255.0);
    // FCloseTime must be 0 before CloseNow, or CloseQuery would turn the close down.
    if (FCloseTime == 0) {
        CloseTimer->SetEnabled(false);
        CloseNow();
    }
}

void TBaseSplashScreenForm::CloseNow()
{
    // No countdown tick may follow the close, as in the free run it could ask for another.
    SplashScreenTimer->SetEnabled(false);
    Close();
}

bool TBaseSplashScreenForm::CloseQuery()
{
    // In fade mode the window goes only once it has faded out completely.
    if (FCloseFadeMode && FCloseTime != 0)
        return false;
    return TForm::CloseQuery();
}

void TBaseSplashScreenForm::KeyDown(int& Key, TShiftState)
{
    // Keys are swallowed, so that typing during the start does nothing to this window; KeyPress
    // does the same for characters.
    Key = 0;
}

void TBaseSplashScreenForm::KeyPress(QChar& Key)
{
    Key = QChar();
}
