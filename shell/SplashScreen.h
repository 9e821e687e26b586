// The start window: the program's name, version and date, and the progress of building the port list. It
// runs freely (a step every 100 ms, closing itself when full) or, in events mode, advances only while the
// port list's progress keeps it stepping (a step every 10 ms). It stays at least a minimum time and then
// closes at once or fades out.
#pragma once

#include "platform/ui/Forms.h"

class QLabel;
class QProgressBar;
class TUITimer;

class TBaseSplashScreenForm : public TForm
{
    Q_OBJECT

public:
    explicit TBaseSplashScreenForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TBaseSplashScreenForm() override;

    // ms / 10 steps; the bar starts empty.
    void SetDelay(Integer ms);
    void SetDelayMinScreenTime(Integer ms);
    void SetEventsModeOn(bool Value);
    void SetVersion(const QString& Value);
    void SetDatum(const QString& Value);
    void SetLoadProgressStatusLabelStr(const QString& Msg);
    void SetProgressBarStatus(Integer akt_poz, Integer max_poz);
    void SetProgressBarStatusAndStatusLabel(Integer akt_poz, Integer max_poz, const QString& Msg);
    // Events mode: keep stepping; StepOff lets one more step run, then the stepping stops.
    void StepOn();
    void StepOff();
    // Closes once the minimum time has passed (fading in fade mode).
    void CloseWithFadeIfNeed();

    bool CloseFadeMode() const { return FCloseFadeMode; }
    void SetCloseFadeMode(bool Value) { FCloseFadeMode = Value; }
    bool MinScreenTimerEnabled() const { return FMinScreenTimerEnabled; }
    void SetMinScreenTimerEnabled(bool Value) { FMinScreenTimerEnabled = Value; }
    // Steps left and total.
    Integer DelayTime() const { return FDelayTime; }
    Integer SetDelayTimeTotal() const { return FSetDelayTime; }
    Integer LastStepPoz() const { return FLastStepPoz; }
    // The alpha value of the fade, 255 opaque.
    Byte CloseTime() const { return FCloseTime; }
    bool MinScreenTimeElapsed() const { return FMinScreenTimeElapsed; }
    bool CloseAtMinScreenTimerElapsed() const { return FCloseAtMinScreenTimerElapsed; }
    bool Fading() const;

    QProgressBar* ProgressBar() const { return FProgressBar; }
    QLabel* StatusLabel() const { return FStatusLabel; }
    QLabel* VersionLabel() const { return FVersionLabel; }
    QLabel* DatumLabel() const { return FDatumLabel; }

    TNotifyEvent FOnSplashScreenShow;

    bool CloseQuery() override;

protected:
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;

private:
    void SplashScreenTimerTimer();
    void CloseTimerTimer();
    void MinimumScreenTimeTimerTimer();
    void StartFade();
    void CloseNow();

    TUITimer* SplashScreenTimer = nullptr;
    TUITimer* CloseTimer = nullptr;
    TUITimer* MinimumScreenTimeTimer = nullptr;
    QLabel* FVersionLabel = nullptr;
    QLabel* FDatumLabel = nullptr;
    QLabel* FStatusLabel = nullptr;
    QProgressBar* FProgressBar = nullptr;

    Integer FDelayTime = 0;
    Integer FSetDelayTime = 0;
    bool FEventsModOn = false;
    bool FOneStepOn = false;
    Integer FLastStepPoz = -1;
    bool FCloseFadeMode = false;
    Byte FCloseTime = 255;
    Integer FMinScreenTime = 1000;
    bool FMinScreenTimerEnabled = true;
    bool FMinScreenTimeElapsed = false;
    bool FCloseAtMinScreenTimerElapsed = false;
};

// The splash window the program shows; it differs from the base only in its stored layout.
class TFormSplashScreen : public TBaseSplashScreenForm
{
    Q_OBJECT

public:
    using TBaseSplashScreenForm::TBaseSplashScreenForm;
};
