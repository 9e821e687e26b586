/*
 * Resolves the hint colour of a control and paints the frame that marks it as highlighted. A
 * control set to clDefault passes the question to its parent, whose own HintShow may come back to
 * ResolveHintColor, so the search climbs until a level settles the colour.
 */
#include "controls/MyControls.h"

#include "platform/ui/HintWindow.h"

#include <QPainter>

void ResolveHintColor(QWidget* Control, TColor HintColor, THintInfo& HintInfo)
{
    if (HintColor == clNone) {
        HintInfo.HintColor = ApplicationHintColor();
        return;
    }
    if (HintColor != clDefault) {
        HintInfo.HintColor = HintColor;
        return;
    }
    // The parent answers with a copy of the record, so that nothing else of it changes.
    TControlBase* parent = Control ? TControlBase::ControlOf(Control->parentWidget()) : nullptr;
    // With no parent control to ask, the record keeps its colour.
    if (!parent)
        return;
    THintInfo copy = HintInfo;
    parent->PerformHintShow(copy);
    HintInfo.HintColor = copy.HintColor;
}

void DrawHighlightFrame(QPainter& Painter, const QRect& Rect, bool Highlighted, TColor OwnColor)
{
    if (Rect.width() < 1 || Rect.height() < 1)
        return;
    TCanvas canvas(Painter);
    canvas.Brush().SetColor(Highlighted ? clMyHighlightFocused : clMyHighlightNormal);
    canvas.FrameRect(Rect);
    // While highlighted the brush stays as it is and both rings share one colour.
    if (!Highlighted)
        canvas.Brush().SetColor(ColorToRGB(OwnColor));
    // On a 20 by 10 control the inner ring follows an 18 by 8 rectangle.
    canvas.FrameRect(Rect.adjusted(1, 1, -1, -1));
}

void PaintHighlightFrame(QWidget* Control, bool Highlighted)
{
    QPainter painter(Control);
    DrawHighlightFrame(painter, Control->rect(), Highlighted,
                       QColorToColor(Control->palette().color(Control->backgroundRole())));
}

// ---------------------------------------------------------------------------------------------------------
TMyGraphicControlEx::TMyGraphicControlEx(TComponent* AOwner, QWidget* Parent) : TMyControlExT<QWidget>(AOwner, Parent)
{
}

TMyGraphicControlEx::TMyGraphicControlEx(QWidget* Parent) : TMyGraphicControlEx(nullptr, Parent) {}

TMyGraphicControlEx::~TMyGraphicControlEx() = default;
