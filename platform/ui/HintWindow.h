// Hint windows: small frameless tool windows that show a text at an exact screen rectangle, sized by the
// font metrics of their font. They never take the focus. The application keeps one of them for the hints of
// the controls (Controls.h); a control that explains something itself owns its own.
#pragma once

#include "platform/ui/Controls.h"

#include <QWidget>

class QPaintEvent;
class TUITimer;

class THintWindow : public TControlEx<QWidget>
{
    Q_OBJECT

public:
    // The owner is usually the control the hint belongs to.
    explicit THintWindow(TComponent* AOwner);
    ~THintWindow() override;

    // The text shown; "\r\n" and "\n" break lines.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    // Background, default clInfoBk.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // Starts as the application's tool-tip font in clInfoText.
    TFont& Font() { return FFont; }

    // The rectangle at (0, 0) that shows the hint wrapped at MaxWidth pixels (no limit for 0 or less): the
    // text's bounding box plus TextMarginX pixels left and right and TextMarginY above and below, the
    // one-pixel border included.
    virtual QRect CalcHintRect(int MaxWidth, const QString& AHint, void* AData = nullptr);
    // Shows AHint at the screen rectangle, exactly (no adjustment to the screen).
    virtual void ActivateHint(const QRect& Rect, const QString& AHint);
    // Hides the window.
    void ReleaseHandle();
    bool IsHintShowing() const { return isVisible(); }

    static constexpr int TextMarginX = 3;
    static constexpr int TextMarginY = 2;

protected:
    void paintEvent(QPaintEvent* Event) override;
    // Draws the hint: background, border, text.
    virtual void Paint(TCanvas& Canvas);

private:
    QString FCaption;
    TColor FColor = clInfoBk;
    TFont FFont;
};

// ---------------------------------------------------------------------------------------------------------
// The application's hint: one window at a time, for the control that shows its hint.

// Default clInfoBk.
TColor ApplicationHintColor();
void SetApplicationHintColor(TColor Value);
// Milliseconds until a hint goes by itself, default 2500 (0 keeps it until the mouse leaves).
int ApplicationHintHidePause();
void SetApplicationHintHidePause(int Value);
// Vertical distance between the cursor and the hint's top edge.
inline constexpr int HintCursorOffset = 20;

// Shows the hint the info describes: its window class's window (the default class for null) with the
// info's colour, sized by CalcHintRect(HintMaxWidth, HintStr) and placed at HintPos.
void ShowApplicationHint(const THintInfo& Info);
void HideApplicationHint();
// The window that shows the application's hint now, and its control; null when none shows.
THintWindow* ApplicationHintWindow();
QWidget* ApplicationHintControl();
