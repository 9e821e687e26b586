/*
 * Draws the two indicators from a stored state and two looks, and repaints them when either
 * changes. A style reports pen and brush changes through OnChanged, which InitStyle ties to the
 * control's update(). Setters store a value and request a repaint, while the blink timer flips the
 * state or advances the running light. Painting then picks the on or the off look for each shape.
 */
#include "controls/MyTriangle.h"

#include "platform/ui/UITimers.h"

#include <QPainter>

// Both handlers hold this, so a style must stay at its address for as long as its pen and brush
// can report changes.
TStyleSettings::TStyleSettings()
{
    FPen.OnChange = [this](TObject*) { Changed(); };
    FBrush.OnChange = [this](TObject*) { Changed(); };
}

TStyleSettings::~TStyleSettings() = default;

void TStyleSettings::Assign(TPersistent* Source)
{
    // A null source or one of another type fails the cast and is left to the base class.
    if (auto* source = dynamic_cast<TStyleSettings*>(Source)) {
        FPen.Assign(&source->FPen);
        FBrush.Assign(&source->FBrush);
        return;
    }
    TPersistent::Assign(Source);
}

void TStyleSettings::Changed()
{
    if (OnChanged)
        OnChanged(this);
}

namespace {

void InitStyle(TStyleSettings& Style, TColor BrushColor, QWidget* Control)
{
    Style.Pen().SetColor(clWindowText);
    Style.Brush().SetStyle(bsSolid);
    Style.Brush().SetColor(BrushColor);
    // Hooked up last: while the colours above are set OnChanged is still empty, so no repaint is
    // requested for a control under construction.
    Style.OnChanged = [Control](TObject*) { Control->update(); };
}

TUITimer* CreateBlinkTimer(TComponent* Owner, std::function<void()> Step)
{
    TUITimer* timer = Create<TUITimer>(Owner);
    // Stays off until a blinking setter enables it, so Step can't run on a half-built control.
    timer->SetEnabled(false);
    timer->SetInterval(1000);
    timer->OnTimer = [Step = std::move(Step)](TObject*) { Step(); };
    return timer;
}

void PaintStyle(TCanvas& Canvas, TStyleSettings& Style)
{
    Canvas.Pen().Assign(&Style.Pen());
    Canvas.Brush().Assign(&Style.Brush());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
TTriangle::TTriangle(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent)
{
    InitStyle(FOnStateStyle, clLime, this);
    InitStyle(FOffStateStyle, clGreen, this);
    FBlinkingTimer = CreateBlinkTimer(this, [this] { BlinkStep(); });
    resize(16, 16);
}

TTriangle::TTriangle(QWidget* Parent) : TTriangle(nullptr, Parent) {}

TTriangle::~TTriangle()
{
    // The timer's step calls into this object, so the timer goes while the state and the styles
    // still exist.
    FreeAndNil(FBlinkingTimer);
}

void TTriangle::SetTriangleDirection(TTriangleDirection Value)
{
    if (Value == FDirection)
        return;
    FDirection = Value;
    update();
}

void TTriangle::SetStateOn(bool Value)
{
    if (Value == FOnState)
        return;
    FOnState = Value;
    update();
}

void TTriangle::SetBlinking(bool Value)
{
    // An equal value is not skipped: writing true during a running light switches to normal
    // blinking. Writing false keeps FOnState as the last tick left it, so the triangles can stay
    // lit.
    const TBlinkingType type = Value ? tBlinkingOnNormal : tBlinkingOff;
    FBlinkingType = type;
    FBlinkingTimer->SetEnabled(type != tBlinkingOff);
    update();
}

void TTriangle::SetBlinkingType(TBlinkingType Value)
{
    if (Value == FBlinkingType)
        return;
    FBlinkingType = Value;
    FBlinkingTimer->SetEnabled(Value != tBlinkingOff);
    update();
}

Cardinal TTriangle::BlinkingInterval() const
{
    return FBlinkingTimer->Interval();
}

void TTriangle::SetBlinkingInterval(Cardinal Value)
{
    if (Value != FBlinkingTimer->Interval())
        FBlinkingTimer->SetInterval(Value);
}

void TTriangle::SetSpaceWidth(int Value)
{
    if (Value == FSpaceWidth)
        return;
    FSpaceWidth = Value;
    update();
}

void TTriangle::SetTriangleNCount(int Value)
{
    if (Value < 1 || Value > 5 || Value == FTriangleN)
        return;
    // With five triangles the index can reach 6. Cut to three, the limit is 4, so 5 or 6 restarts
    // at 0 and a lower index carries on.
    FTriangleN = Value;
    // A running light beyond the new row starts again.
    if (FAktTriangleIndex > FTriangleN + 1)
        FAktTriangleIndex = 0;
    update();
}

void TTriangle::BlinkStep()
{
    if (FBlinkingType == tBlinkingOnRunningLight) {
        // For three triangles the index runs 0, 1, 2, 3, 4 and back to 0, so the full row shows
        // for two ticks before it goes dark.
        FAktTriangleIndex = FAktTriangleIndex >= FTriangleN + 1 ? 0 : FAktTriangleIndex + 1;
        update();
        return;
    }
    SetStateOn(!FOnState);
}

bool TTriangle::TriangleLit(int I) const
{
    if (FBlinkingType != tBlinkingOnRunningLight)
        return FOnState;
    if (FAktTriangleIndex == 0)
        return false;
    // Counted in the way the arrows point.
    const bool forward = FDirection == tdTriangleRight || FDirection == tdTriangleDown;
    // With three triangles pointing left, triangle 2 gets k = 1 and lights first, while triangle 0
    // gets k = 3 and lights last.
    const int k = forward ? I + 1 : FTriangleN - I;
    return k <= FAktTriangleIndex;
}

QList<QPoint> TTriangle::TriangleCorners(TTriangleDirection Direction, int W, int H, int N, int S, int I)
{
    // Guards the divisions below against zero. The size is divided before it is multiplied by I,
    // so all cells are equal and the remainder stays free at the end: W = 16 with N = 3 gives
    // cells of 5 and one spare pixel.
    const int n = qMax(N, 1);
    switch (Direction) {
    case tdTriangleRight: return {QPoint(W / n * I, 0), QPoint(W / n * (I + 1) - S, H / 2), QPoint(W / n * I, H)};
    case tdTriangleLeft:
        return {QPoint(W / n * I, H / 2), QPoint(W / n * (I + 1) - S, 0), QPoint(W / n * (I + 1) - S, H)};
    case tdTriangleUp:
        return {QPoint(W / 2, H / n * I), QPoint(W, H / n * (I + 1) - S), QPoint(0, H / n * (I + 1) - S)};
    case tdTriangleDown:
    default: return {QPoint(0, H / n * I), QPoint(W, H / n * I), QPoint(W / 2, H / n * (I + 1) - S)};
    }
}

void TTriangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvas canvas(painter);
    for (int i = 0; i < FTriangleN; ++i) {
        PaintStyle(canvas, TriangleLit(i) ? FOnStateStyle : FOffStateStyle);
        canvas.Polygon(TriangleCorners(FDirection, width(), height(), FTriangleN, FSpaceWidth, i));
    }
}

// ---------------------------------------------------------------------------------------------------------
TRectangle::TRectangle(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent)
{
    InitStyle(FOnStateStyle, clLime, this);
    InitStyle(FOffStateStyle, clGreen, this);
    FBlinkingTimer = CreateBlinkTimer(this, [this] { SetStateOn(!FOnState); });
    resize(16, 16);
}

TRectangle::TRectangle(QWidget* Parent) : TRectangle(nullptr, Parent) {}

TRectangle::~TRectangle()
{
    // Cleared first, so no tick can reach SetStateOn while the timer is being freed.
    if (FBlinkingTimer)
        FBlinkingTimer->OnTimer = nullptr;
    FreeAndNil(FBlinkingTimer);
}

void TRectangle::SetStateOn(bool Value)
{
    if (Value == FOnState)
        return;
    FOnState = Value;
    update();
}

void TRectangle::SetBlinking(bool Value)
{
    FBlinkingOn = Value;
    // No repaint is needed: the look depends on FOnState alone, which keeps its last phase when
    // blinking stops.
    FBlinkingTimer->SetEnabled(Value);
}

Cardinal TRectangle::BlinkingInterval() const
{
    return FBlinkingTimer->Interval();
}

void TRectangle::SetBlinkingInterval(Cardinal Value)
{
    if (Value != FBlinkingTimer->Interval())
        FBlinkingTimer->SetInterval(Value);
}

void TRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvas canvas(painter);
    PaintStyle(canvas, FOnState ? FOnStateStyle : FOffStateStyle);
    canvas.Rectangle(rect());
}
