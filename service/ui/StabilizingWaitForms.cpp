/*
 * A small wait window is built in code: two fixed texts, the time left and an Abort button that
 * starts hidden. The owner drives it from outside, writing the remaining seconds, showing the
 * button if the wait may be ended, and placing the window against another form. A click on the
 * button only raises OnAbortGomb.
 */
#include "service/ui/StabilizingWaitForms.h"

#include "platform/SysUtils.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TStabilizingWaitForm::TStabilizingWaitForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("StabilizingWaitForm"));
    SetCaption(tr("Stabilizing..."));
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    SetKeyPreview(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please Wait!"), this), 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(tr("Stabilizing progress..."), this), 0, Qt::AlignHCenter);
    FTime = new QLabel(QStringLiteral("0:30"), this);
    FTime->setObjectName(QStringLiteral("TimeLabel"));
    layout->addWidget(FTime, 0, Qt::AlignHCenter);
    FAbort = new QPushButton(tr("Abort"), this);
    FAbort->setObjectName(QStringLiteral("AbortGomb"));
    FAbort->hide();
    layout->addWidget(FAbort, 0, Qt::AlignHCenter);
    connect(FAbort, &QPushButton::clicked, this, [this] {
        if (OnAbortGomb)
            OnAbortGomb(this);
    });
}

void TStabilizingWaitForm::UpdateTimerValue(Integer Seconds)
{
    // The minutes are not padded and the seconds take two digits: 75 gives "1:15" and 30 gives
    // "0:30".
    FTime->setText(Format(QStringLiteral("%d:%0.2d"), {Seconds / 60, Seconds % 60}));
}

QString TStabilizingWaitForm::TimerText() const
{
    return FTime->text();
}

bool TStabilizingWaitForm::AbortGombVisible() const
{
    // Asks for the button's own hidden flag, so the answer is right even before the window itself
    // is shown.
    return !FAbort->isHidden();
}

void TStabilizingWaitForm::SetAbortGombVisible(bool Value)
{
    FAbort->setVisible(Value);
}

void TStabilizingWaitForm::FormRepozToOwnerFormPoz(TComponent* AOwnerForm, TFormPozType Poz)
{
    // The size must be final before the placement, which reckons with it.
    adjustSize();
    PlaceAgainstOwnerForm(this, AOwnerForm, Poz);
    if (!isVisible())
        return;
    if (!isActiveWindow())
        activateWindow();
    // Drawn now, without turning the event loop: it is placed from inside the network's polling events.
    repaint();
}

void TStabilizingWaitForm::KeyDown(int& Key, TShiftState)
{
    Key = 0;
}

void TStabilizingWaitForm::KeyPress(QChar& Key)
{
    Key = QChar();
}
