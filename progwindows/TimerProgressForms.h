// The count-down window: it runs a one-second timer for a given number of seconds, shows the remaining time
// as minutes and seconds and a progress bar, and ends by itself with mrOk. Its owner may pause and resume
// it from the count-down's events; Cancel (or Escape while Cancel is enabled) asks the owner through
// OnAbortDevice, or ends the window with mrCancel when nobody listens. The window system's close request
// (Alt+F4) does not close it.
#pragma once

#include "progwindows/DeviceWaitingAltForms.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TUITimer;

namespace Ui {
class TTimerProgressForm;
}

using TTimerTimeoutEvents = std::function<void(TObject* Sender)>;
// aElapsedTimeValueInSec: the seconds still to run.
using TTimerProgressEvents = std::function<void(TObject* Sender, int aElapsedTimeValueInSec)>;

class TTimerProgressForm : public TForm
{
    Q_OBJECT

public:
    explicit TTimerProgressForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TTimerProgressForm() override;

    // The message line shows the remaining time; switching it on clears the line. Default on.
    bool ShowTimerValueOn() const { return FShowTimerTimeValueOn; }
    void SetShowTimerValueOn(bool Value);
    QString TitleLabel() const;
    void SetTitleLabel(const QString& Value);
    // Writing a message turns the remaining-time display off.
    QString MSGLabel() const { return FMessageLabelStr; }
    void SetMSGLabel(const QString& Value);
    // The wait line; an empty message shows "Please wait!".
    QString WaitLabelMsg() const;
    void SetWaitLabelMsg(const QString& Value);
    QString WaitLabelCaption() const;
    void SetWaitLabelCaption(const QString& Value);
    bool WaitLabelOn() const;
    void SetWaitLabelOn(bool Value);
    // Cancel enabled and shown; default off.
    bool CancelButtonOn() const;
    void SetCancelButtonOn(bool Value);
    // The count-down's length in seconds, default 30.
    Word TimerTimeValue() const { return FSearchingTimerValue; }
    void SetTimerTimeValue(Word Value);
    // On restarts the count-down from its full length; off stops it.
    bool TimerOn() const;
    void SetTimerOn(bool Value);
    // The bar counts down from full.
    bool ReverseProgressbarMode() const { return FReverseProgressbarMode; }
    void SetReverseProgressbarMode(bool Value) { FReverseProgressbarMode = Value; }

    // Resumes a paused count-down (answering mrNone at once); otherwise starts it and shows the window
    // modally, answering its modal result.
    TModalResult TimerStart();
    // Stops the count-down and ends the window with mrCancel.
    void TimerStop();
    // Pauses a running count-down that has time left.
    void TimerPaused();
    bool Paused() const { return FTimerPausedState; }
    // Seconds elapsed of the running count-down.
    Word ElapsedSeconds() const { return FSearchingTimerValueAkt; }

    QLabel* MessageTitleLabel() const;
    QLabel* WaitLabel() const;
    QLabel* MessageLabel() const;
    QProgressBar* ProgressBar() const;
    QPushButton* CancelGomb() const;

    TAbortDeviceRequestEvents OnAbortDevice;
    TTimerTimeoutEvents OnTimerTimout;
    TTimerProgressEvents OnTimerProgress;

protected:
    void WMClose() override;

private:
    void FormCreate();
    void TimerTick();
    void CancelGombClick();
    int RemainingSeconds() const;
    QString RemainingText() const;
    void ShowBarPosition(int Elapsed);

    std::unique_ptr<Ui::TTimerProgressForm> ui;
    TUITimer* FSearchingTimer = nullptr;
    Word FSearchingTimerValue = 30;
    Word FSearchingTimerValueAkt = 0;
    bool FShowTimerTimeValueOn = true;
    bool FTimerPausedState = false;
    QString FMessageLabelStr;
    bool FReverseProgressbarMode = false;
};
