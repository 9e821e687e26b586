/*
 * Shows a message window that closes itself when a countdown in seconds runs out, or earlier
 * through its Ok button. Both Show and ShowModal pass through Prepare, which stores the message
 * template and the time; DoShow then starts the one-second timer and DoHide stops it. Each tick
 * lowers the remaining time and may rebuild the text from the template. Hiding the Ok button also
 * blocks closing by the window's own close request.
 */
#include "controls/TimeOutMsgForms.h"

#include "platform/SysUtils.h"
#include "platform/ui/UITimers.h"
#include "ui_TimeOutMsgForms.h"

namespace {

// Templates must contain this exact spelling; anything else stays in the message as plain text.
const QString RemainingTimePlaceholder = QStringLiteral("<REMANING_TIME>");
constexpr Qt::WindowFlags CloseFlags = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

TTimeOutMsgForm::TTimeOutMsgForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TTimeOutMsgForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | CloseFlags);
    SetPosition(poOwnerFormCenter);
    FAutoCloseTimer = Create<TUITimer>(this);
    FAutoCloseTimer->SetEnabled(false);
    FAutoCloseTimer->SetInterval(1000);
    FAutoCloseTimer->OnTimer = [this](TObject*) { AutoCloseTimerTimer(); };
    connect(ui->OkGomb, &QPushButton::clicked, this, [this] { OkGombClick(); });
}

TTimeOutMsgForm::~TTimeOutMsgForm()
{
    // The timer can outlive this body, and its handler uses the form and its ui, so it is cut off
    // first.
    if (FAutoCloseTimer)
        FAutoCloseTimer->OnTimer = nullptr;
}

QLabel* TTimeOutMsgForm::MessageTitleLabel() const
{
    return ui->MessageTitleLabel;
}
QLabel* TTimeOutMsgForm::MessageLabel() const
{
    return ui->MessageLabel;
}
QPushButton* TTimeOutMsgForm::OkGomb() const
{
    return ui->OkGomb;
}

QString TTimeOutMsgForm::PrepareMessage(const QString& aTemplate, Word aRemainingSec, bool aShowTime)
{
    const qsizetype at = aTemplate.indexOf(RemainingTimePlaceholder);
    if (at < 0)
        return aTemplate;
    // 3725 seconds give 1:02:05. With aShowTime off the placeholder is replaced by nothing, so it
    // never reaches the user.
    const QString time =
        aShowTime
            ? Format(QStringLiteral("%d:%0.2d:%0.2d"),
                     {Integer(aRemainingSec / 3600), Integer(aRemainingSec / 60 % 60), Integer(aRemainingSec % 60)})
            : QString();
    QString text = aTemplate;
    text.replace(at, RemainingTimePlaceholder.size(), time);
    return text;
}

void TTimeOutMsgForm::ShowMessageText()
{
    ui->MessageLabel->setText(PrepareMessage(FMessageTemplate, FRemainingTime, FShowRemaningTimeOnInMsgText));
}

void TTimeOutMsgForm::Prepare(const QString& aFormCaption, const QString& aMsgTitle, const QString& aMsg,
                              Word aTimeOutTimeInSec)
{
    SetCaption(aFormCaption);
    ui->MessageTitleLabel->setText(aMsgTitle);
    FMessageTemplate = aMsg;
    FRemainingTime = aTimeOutTimeInSec;
    ShowMessageText();
    // Ends a countdown left from an earlier showing; the new one starts in DoShow, so time before
    // the window appears is not counted.
    FAutoCloseTimer->SetEnabled(false);
    FAutoCloseTimer->SetInterval(1000);
}

void TTimeOutMsgForm::Show(const QString& aFormCaption, const QString& aMsgTitle, const QString& aMsg,
                           Word aTimeOutTimeInSec)
{
    Prepare(aFormCaption, aMsgTitle, aMsg, aTimeOutTimeInSec);
    TForm::Show();
}

TModalResult TTimeOutMsgForm::ShowModal(const QString& aFormCaption, const QString& aMsgTitle, const QString& aMsg,
                                        Word aTimeOutTimeInSec)
{
    Prepare(aFormCaption, aMsgTitle, aMsg, aTimeOutTimeInSec);
    return TForm::ShowModal();
}

void TTimeOutMsgForm::DoShow()
{
    TForm::DoShow();
    FAutoCloseTimer->SetEnabled(true);
}

void TTimeOutMsgForm::DoHide()
{
    FAutoCloseTimer->SetEnabled(false);
    TForm::DoHide();
}

void TTimeOutMsgForm::AutoCloseTimerTimer()
{
    // The check keeps the unsigned counter from wrapping below 0. A time of 5 counts 4, 3, 2, 1, 0
    // and closes on the fifth tick; a time of 0 closes on the first, just as 1 does.
    if (FRemainingTime > 0)
        --FRemainingTime;
    if (FShowRemaningTimeOnInMsgText)
        ShowMessageText();
    if (FRemainingTime >= 1)
        return;
    FAutoCloseTimer->SetEnabled(false);
    // A modal caller gets mrOk here as well, so it cannot tell the time-out from a click on Ok.
    if (Modal())
        SetModalResult(mrOk);
    else
        Close();
}

void TTimeOutMsgForm::OkGombClick()
{
    if (Modal())
        SetModalResult(mrOk);
    else
        Close();
}

void TTimeOutMsgForm::WMClose()
{
    // Without "Ok" the window has no close button either: only the time-out ends it.
    if (FOkGombVisible)
        TForm::WMClose();
}

void TTimeOutMsgForm::SetOkGombVisible(bool Value)
{
    FOkGombVisible = Value;
    ui->OkGomb->setVisible(Value);
    // Changing a shown window's flags would hide it (and end a modal one): the button follows at the next
    // showing, while the close request is refused at once.
    if (!isVisible())
        setWindowFlags(Value ? windowFlags() | CloseFlags : windowFlags() & ~CloseFlags);
}

void TTimeOutMsgForm::SetShowRemaningTimeOnInMsgText(bool Value)
{
    if (Value == FShowRemaningTimeOnInMsgText)
        return;
    FShowRemaningTimeOnInMsgText = Value;
    if (Value && isVisible())
        ShowMessageText();
}

void TTimeOutMsgForm::TemporaryDisableOkGombVisibility()
{
    // Calls must alternate with RestoryOkGombVisibility: a second call in a row would store the
    // already hidden state, and the button would stay hidden.
    FOkGombVisibleBeforeHide = FOkGombVisible;
    if (FOkGombVisible)
        SetOkGombVisible(false);
}

void TTimeOutMsgForm::RestoryOkGombVisibility()
{
    if (FOkGombVisibleBeforeHide)
        SetOkGombVisible(true);
}

void RunWithLoadingProgressMessage(TComponent* aOwner, const std::function<void()>& aWork)
{
    TOwnedPtr<TTimeOutMsgForm> message = CreateOwned<TTimeOutMsgForm>(aOwner);
    const QString text = QObject::tr("Loading progress... please wait!");
    // The 5 seconds can run out only if the work lets events through, since timer ticks need the
    // event loop.
    message->Show(text, text, text, 5);
    // The work holds the event loop: the window is painted before it starts.
    message->repaint();
    if (aWork)
        aWork();
    message->Close();
}
