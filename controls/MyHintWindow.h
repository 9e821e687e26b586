// A hint window that places itself at its owner control (below it, aligned to its left edge, its right edge
// or its middle) or at a given point.
#pragma once

#include "controls/MyStdCtrls.h"
#include "platform/ui/HintWindow.h"

class TBaseNotValidHintSettings;

class TMyHintWindow : public THintWindow
{
public:
    explicit TMyHintWindow(TComponent* AOwner);

    // Maximum width in pixels of the wrapped text; default 200.
    Integer MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(Integer Value) { FMaxWidth = Value; }
    // Horizontal placement at the owner (or the given point); default right of it.
    TAlignment AlignToOwner() const { return FAlignToOwner; }
    void SetAlignToOwner(TAlignment Value) { FAlignToOwner = Value; }

    // Shows the owner's hint text (nothing for an empty one) at the owner.
    void ShowOwnerHint();
    void ReleaseOwnerHint() { ReleaseHandle(); }
    void ReleaseHint() { ReleaseHandle(); }
    // Shows the text at the screen point (nothing for an empty text).
    void ShowHint(const QString& HintMsg, const QPoint& HintPoz);
    // The screen rectangle of the caption at the owner; empty when the owner is no control.
    QRect CalcOwnerHintRect();
    // Colour, font, width and alignment of the settings; nothing for null.
    virtual void ApplySettingsFromHintSettings(TBaseNotValidHintSettings* Settings);

protected:
    virtual void GetOwnerHintText(QString& Text) { Text.clear(); }
    // A descendant that places the hint itself sets HintRect and answers true.
    virtual bool AdjustOwnerHintRect(const QPoint& OwnerCorner, QRect& HintRect) { return false; }
    // Left edge of a hint w wide at a corner point x, with W the width it is measured against.
    int AlignedLeft(int x, int W, int w) const;

private:
    Integer FMaxWidth = 200;
    TAlignment FAlignToOwner = taRightJustify;
};
