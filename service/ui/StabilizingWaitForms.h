// The wait window of a settling watch: it counts down the settling time limit; an Abort button may be
// offered. It takes every key itself, so that no key reaches the window behind it.
#pragma once

#include "platform/ui/OwnerPlacement.h"

class QLabel;
class QPushButton;

class TStabilizingWaitForm : public TForm
{
    Q_OBJECT

public:
    explicit TStabilizingWaitForm(TComponent* AOwner);

    // Shows the time left as "m:ss".
    void UpdateTimerValue(Integer Seconds);
    QString TimerText() const;
    bool AbortGombVisible() const;
    void SetAbortGombVisible(bool Value);
    // Placed against the owner form (fp_TopTop: centred at its top edge, inside), then given the focus and
    // drawn at once.
    void FormRepozToOwnerFormPoz(TComponent* AOwnerForm, TFormPozType Poz);

    QPushButton* AbortGomb() const { return FAbort; }

    TNotifyEvent OnAbortGomb;

protected:
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    // Only Abort ends the wait.
    void WMClose() override {}

private:
    QLabel* FTime = nullptr;
    QPushButton* FAbort = nullptr;
};
