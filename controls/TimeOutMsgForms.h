// A small message window that closes itself after a given number of seconds and can show the remaining time
// inside its message: the first "<REMANING_TIME>" of the message becomes h:mm:ss while that is switched on,
// and nothing while it is off. It stays on top, centred on its owner form; "Ok" closes it at once (a modal
// one with OK, as the time-out does).
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TUITimer;

namespace Ui {
class TTimeOutMsgForm;
}

class TTimeOutMsgForm : public TForm
{
    Q_OBJECT

public:
    explicit TTimeOutMsgForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TTimeOutMsgForm() override;

    using TForm::Show;
    using TForm::ShowModal;
    // Shows the message non-modally; the count-down starts when the window shows.
    void Show(const QString& aFormCaption, const QString& aMsgTitle, const QString& aMsg, Word aTimeOutTimeInSec);
    // The same, modally; answers the modal result.
    TModalResult ShowModal(const QString& aFormCaption, const QString& aMsgTitle, const QString& aMsg,
                           Word aTimeOutTimeInSec);

    // Hides "Ok" (and the window's close button) for a while, remembering whether it was shown.
    void TemporaryDisableOkGombVisibility();
    // Shows "Ok" again when it was shown before the temporary hide.
    void RestoryOkGombVisibility();

    // Hidden, neither "Ok" nor the window system closes the window: only the time-out does.
    bool OkGombVisible() const { return FOkGombVisible; }
    void SetOkGombVisible(bool Value);
    // Default off; switching it on while the window shows shows the time at once.
    bool ShowRemaningTimeOnInMsgText() const { return FShowRemaningTimeOnInMsgText; }
    void SetShowRemaningTimeOnInMsgText(bool Value);
    Word RemainingTime() const { return FRemainingTime; }

    // The template with its first "<REMANING_TIME>" replaced by the time as h:mm:ss, or by nothing.
    static QString PrepareMessage(const QString& aTemplate, Word aRemainingSec, bool aShowTime);

    QLabel* MessageTitleLabel() const;
    QLabel* MessageLabel() const;
    QPushButton* OkGomb() const;
    TUITimer* AutoCloseTimer() const { return FAutoCloseTimer; }

protected:
    void DoShow() override;
    void DoHide() override;
    void WMClose() override;

private:
    void Prepare(const QString& aFormCaption, const QString& aMsgTitle, const QString& aMsg, Word aTimeOutTimeInSec);
    void ShowMessageText();
    void AutoCloseTimerTimer();
    void OkGombClick();

    std::unique_ptr<Ui::TTimeOutMsgForm> ui;
    TUITimer* FAutoCloseTimer = nullptr;
    QString FMessageTemplate;
    Word FRemainingTime = 0;
    bool FOkGombVisible = true;
    bool FShowRemaningTimeOnInMsgText = false;
    bool FOkGombVisibleBeforeHide = true;
};

// Shows "Loading progress... please wait!" (as title and text, closing itself after five seconds at the latest)
// while aWork runs, and closes and frees the message window when it is done.
void RunWithLoadingProgressMessage(TComponent* aOwner, const std::function<void()>& aWork);
