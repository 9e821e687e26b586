// The extensions every own control shares, and the painted control base.
//
// An own control is a Qt widget with the control base of the window layer (Controls.h) plus:
// - its own hint colour (HintColor; clDefault asks the parent control, clNone takes the application's) and
//   an optional hint window class of its own;
// - a mouse-over state with OnMouseEnter (runs before the widget sees the enter) and OnMouseLeave (runs after
//   the widget has handled the leave), and OnParentColorChange;
// - on the labels, combo boxes, check boxes and edits: OnVisibleChanged and OnEnabledChanged, fired after the
//   widget's own handling;
// - on the combo boxes, check boxes and edits: an optional two-pixel highlight frame (DotNetHighlighting),
//   dark blue while the control has the focus or the mouse, otherwise a grey outer ring and an inner ring in
//   the control's own background colour.
#pragma once

#include "platform/ui/Controls.h"

#include <QWidget>
#include <utility>

class QPaintEvent;
class QPainter;

enum TMyClipboardCommand { mccCopy, mccCut, mccPaste, mccClear, mccUndo };
// One bit per command (bit 0 mccCopy ... bit 4 mccUndo).
using TMyClipboardCommands = unsigned;

constexpr TMyClipboardCommands MyClipboardCommands(std::initializer_list<TMyClipboardCommand> Commands)
{
    TMyClipboardCommands bits = 0;
    for (TMyClipboardCommand c : Commands)
        bits |= 1u << c;
    return bits;
}
inline constexpr TMyClipboardCommands AllMyClipboardCommands = 31;

// The highlight frame's colours.
inline constexpr TColor clMyHighlightFocused = TColorOf(0x00733800);
inline constexpr TColor clMyHighlightNormal = TColorOf(0x00808080);

// Puts into the hint record the colour a control with this HintColor shows: clNone the application's hint
// colour, clDefault the colour the nearest parent control of ours answers (a control without one keeps the
// colour already in the record), any other value itself.
void ResolveHintColor(QWidget* Control, TColor HintColor, THintInfo& HintInfo);

// Draws the two one-pixel rings along the inside of the rectangle.
void DrawHighlightFrame(QPainter& Painter, const QRect& Rect, bool Highlighted, TColor OwnColor);
// Draws them over the whole control, in its background colour when not highlighted.
void PaintHighlightFrame(QWidget* Control, bool Highlighted);

// ---------------------------------------------------------------------------------------------------------
// The shared extension over a Qt widget class.
template <class QtWidget>
class TMyControlExT : public TControlEx<QtWidget>
{
    using Inherited = TControlEx<QtWidget>;

public:
    template <class... Args>
    explicit TMyControlExT(TComponent* AOwner, Args&&... args) : Inherited(AOwner, std::forward<Args>(args)...)
    {
    }

    // Default clDefault: the parent's.
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    // Null: the application's hint window.
    THintWindowClass HintWindowClass() const { return FHintWindowClass; }
    void SetHintWindowClass(THintWindowClass Value) { FHintWindowClass = Value; }
    bool MouseOver() const { return FMouseOver; }

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnParentColorChange;

protected:
    void MouseEnter(QWidget* Control) override
    {
        FMouseOver = true;
        if (OnMouseEnter)
            OnMouseEnter(this);
        Inherited::MouseEnter(Control);
    }

    void MouseLeave(QWidget* Control) override
    {
        FMouseOver = false;
        Inherited::MouseLeave(Control);
        if (OnMouseLeave)
            OnMouseLeave(this);
    }

    void ParentColorChanged() override
    {
        Inherited::ParentColorChanged();
        if (OnParentColorChange)
            OnParentColorChange(this);
    }

    bool HintShow(THintInfo& HintInfo) override
    {
        ResolveHintColor(this, FHintColor, HintInfo);
        if (FHintWindowClass)
            HintInfo.HintWindowClass = FHintWindowClass;
        return Inherited::HintShow(HintInfo);
    }

private:
    TColor FHintColor = clDefault;
    THintWindowClass FHintWindowClass = nullptr;
    bool FMouseOver = false;
};

// Adds OnVisibleChanged and OnEnabledChanged.
template <class QtWidget>
class TMyNotifyControlExT : public TMyControlExT<QtWidget>
{
    using Inherited = TMyControlExT<QtWidget>;

public:
    using Inherited::Inherited;

    TNotifyEvent OnVisibleChanged;
    TNotifyEvent OnEnabledChanged;

protected:
    void VisibleChanged() override
    {
        Inherited::VisibleChanged();
        DoVisibleChanged();
    }
    void EnabledChanged() override
    {
        Inherited::EnabledChanged();
        DoEnabledChanged();
    }
    virtual void DoVisibleChanged()
    {
        if (OnVisibleChanged)
            OnVisibleChanged(this);
    }
    virtual void DoEnabledChanged()
    {
        if (OnEnabledChanged)
            OnEnabledChanged(this);
    }
};

// Adds the highlight frame of the windowed controls.
template <class QtWidget>
class TMyWinControlExT : public TMyNotifyControlExT<QtWidget>
{
    using Inherited = TMyNotifyControlExT<QtWidget>;

public:
    using Inherited::Inherited;

    bool DotNetHighlighting() const { return FDotNetHighlighting; }
    void SetDotNetHighlighting(bool Value)
    {
        if (Value == FDotNetHighlighting)
            return;
        FDotNetHighlighting = Value;
        this->update();
    }

protected:
    void FocusReceived(QWidget* PreviousWindow) override
    {
        Inherited::FocusReceived(PreviousWindow);
        HighlightChanged();
    }
    void FocusLost(QWidget* NextWindow) override
    {
        Inherited::FocusLost(NextWindow);
        HighlightChanged();
    }
    void MouseEnter(QWidget* Control) override
    {
        Inherited::MouseEnter(Control);
        HighlightChanged();
    }
    void MouseLeave(QWidget* Control) override
    {
        Inherited::MouseLeave(Control);
        HighlightChanged();
    }

    void paintEvent(QPaintEvent* Event) override
    {
        QtWidget::paintEvent(Event);
        PaintHighlighting();
    }

    // Draws the frame over what the widget painted, when it is asked for.
    void PaintHighlighting()
    {
        if (FDotNetHighlighting)
            PaintHighlightFrame(this, this->hasFocus() || this->MouseOver());
    }

private:
    void HighlightChanged()
    {
        if (FDotNetHighlighting)
            this->update();
    }

    bool FDotNetHighlighting = false;
};

// ---------------------------------------------------------------------------------------------------------
// The base of the painted controls (the spin button).
class TMyGraphicControlEx : public TMyControlExT<QWidget>
{
public:
    TMyGraphicControlEx(TComponent* AOwner, QWidget* Parent);
    explicit TMyGraphicControlEx(QWidget* Parent = nullptr);
    ~TMyGraphicControlEx() override;
};
