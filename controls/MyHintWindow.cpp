/*
 * Sizes a hint for its text and places it at the owner control or at a given point. Both ways
 * measure the text with CalcHintRect, shift it sideways through AlignedLeft and hand a screen
 * rectangle to ActivateHint. Settings applied earlier supply the width limit and alignment.
 */
#include "controls/MyHintWindow.h"

#include "controls/BaseNotValidHintSettings.h"

#include <QWidget>

TMyHintWindow::TMyHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}

int TMyHintWindow::AlignedLeft(int x, int W, int w) const
{
    // With x = 500, W = 100 and w = 140, left gives 400, centre gives 400 + (100 - 140) / 2 = 380,
    // and right gives 500.
    switch (FAlignToOwner) {
    case taLeftJustify: return x - W;
    case taCenter:
        // Signed: a hint wider than what it is centred on starts left of its left edge by half the excess.
        return x - W + (W - w) / 2;
    default: return x;
    }
}

QRect TMyHintWindow::CalcOwnerHintRect()
{
    auto* owner = dynamic_cast<TControlBase*>(Owner());
    QWidget* control = owner ? owner->Widget() : nullptr;
    if (!control)
        return QRect();
    QRect hint = CalcHintRect(FMaxWidth, Caption());
    const QPoint corner = control->mapToGlobal(QPoint(control->width(), control->height()));
    if (AdjustOwnerHintRect(corner, hint))
        return hint;
    const int w = hint.width();
    return QRect(QPoint(AlignedLeft(corner.x(), control->width(), w), corner.y() + hint.top()),
                 QSize(w, hint.height()));
}

void TMyHintWindow::ShowOwnerHint()
{
    QString text;
    GetOwnerHintText(text);
    // Must come first, because CalcOwnerHintRect measures Caption().
    SetCaption(text);
    if (!text.isEmpty())
        ActivateHint(CalcOwnerHintRect(), text);
}

void TMyHintWindow::ShowHint(const QString& HintMsg, const QPoint& HintPoz)
{
    SetCaption(HintMsg);
    if (HintMsg.isEmpty())
        return;
    const QRect hint = CalcHintRect(FMaxWidth, HintMsg);
    const int w = hint.width();
    // Left and centre are measured against this window's own width before activation, as there is
    // no owner control here.
    const int left = FAlignToOwner == taRightJustify ? HintPoz.x() + hint.left() : AlignedLeft(HintPoz.x(), width(), w);
    ActivateHint(QRect(QPoint(left, HintPoz.y() + hint.top()), QSize(w, hint.height())), HintMsg);
}

void TMyHintWindow::ApplySettingsFromHintSettings(TBaseNotValidHintSettings* Settings)
{
    if (!Settings)
        return;
    SetColor(Settings->Color());
    Font().Assign(&Settings->Font());
    FMaxWidth = Settings->MaxWidth();
    FAlignToOwner = Settings->AlignTo();
    update();
}
