// Two small painted state indicators: a row of one to five arrow triangles and a filled rectangle. Each has
// a look for the on and for the off state and can blink on a timer (BlinkingInterval, 1000 ms); the
// triangles can also run a light along the row in the way they point.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class TUITimer;

// A pen and a brush; OnChanged fires after every change of either.
class TStyleSettings : public TPersistent
{
public:
    TStyleSettings();
    ~TStyleSettings() override;

    TPen& Pen() { return FPen; }
    // Copies the pen.
    void SetPen(TPen* Value) { FPen.Assign(Value); }
    TBrush& Brush() { return FBrush; }
    // Copies the brush.
    void SetBrush(TBrush* Value) { FBrush.Assign(Value); }

    // From another style: pen and brush; anything else raises the assignment error.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChanged;

private:
    void Changed();

    TPen FPen;
    TBrush FBrush;
};

enum TTriangleDirection { tdTriangleRight, tdTriangleLeft, tdTriangleUp, tdTriangleDown };
enum TBlinkingType { tBlinkingOff, tBlinkingOnNormal, tBlinkingOnRunningLight };

class TTriangle : public TControlEx<QWidget>
{
public:
    TTriangle(TComponent* AOwner, QWidget* Parent);
    explicit TTriangle(QWidget* Parent = nullptr);
    ~TTriangle() override;

    // Default: pen clWindowText, brush clLime.
    TStyleSettings* OnStateStyle() { return &FOnStateStyle; }
    void SetOnStateStyle(TStyleSettings* Value) { FOnStateStyle.Assign(Value); }
    // Default: pen clWindowText, brush clGreen.
    TStyleSettings* OffStateStyle() { return &FOffStateStyle; }
    void SetOffStateStyle(TStyleSettings* Value) { FOffStateStyle.Assign(Value); }

    TTriangleDirection TriangleDirection() const { return FDirection; }
    void SetTriangleDirection(TTriangleDirection Value);
    bool StateOn() const { return FOnState; }
    void SetStateOn(bool Value);
    // Blinking is any blinking type; writing true sets normal blinking, false stops it.
    bool Blinking() const { return FBlinkingType != tBlinkingOff; }
    void SetBlinking(bool Value);
    TBlinkingType BlinkingType() const { return FBlinkingType; }
    void SetBlinkingType(TBlinkingType Value);
    Cardinal BlinkingInterval() const;
    void SetBlinkingInterval(Cardinal Value);
    // Gap in pixels after each triangle, default 4.
    int SpaceWidth() const { return FSpaceWidth; }
    void SetSpaceWidth(int Value);
    // 1 to 5; other values are ignored.
    int TriangleNCount() const { return FTriangleN; }
    void SetTriangleNCount(int Value);

    // The step of the running light: 0 all off, then one more triangle each step up to N + 1.
    int AktTriangleIndex() const { return FAktTriangleIndex; }
    // Triangle I (in drawing order: left to right, top to bottom) shows the on look now.
    bool TriangleLit(int I) const;
    // The three corners of triangle I of N in a W x H control with gap S.
    static QList<QPoint> TriangleCorners(TTriangleDirection Direction, int W, int H, int N, int S, int I);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void BlinkStep();

    TStyleSettings FOnStateStyle;
    TStyleSettings FOffStateStyle;
    TTriangleDirection FDirection = tdTriangleRight;
    bool FOnState = false;
    TUITimer* FBlinkingTimer = nullptr;
    TBlinkingType FBlinkingType = tBlinkingOff;
    int FAktTriangleIndex = 0;
    int FSpaceWidth = 4;
    int FTriangleN = 1;
};

class TRectangle : public TControlEx<QWidget>
{
public:
    TRectangle(TComponent* AOwner, QWidget* Parent);
    explicit TRectangle(QWidget* Parent = nullptr);
    ~TRectangle() override;

    TStyleSettings* OnStateStyle() { return &FOnStateStyle; }
    void SetOnStateStyle(TStyleSettings* Value) { FOnStateStyle.Assign(Value); }
    TStyleSettings* OffStateStyle() { return &FOffStateStyle; }
    void SetOffStateStyle(TStyleSettings* Value) { FOffStateStyle.Assign(Value); }

    bool StateOn() const { return FOnState; }
    void SetStateOn(bool Value);
    bool Blinking() const { return FBlinkingOn; }
    void SetBlinking(bool Value);
    Cardinal BlinkingInterval() const;
    void SetBlinkingInterval(Cardinal Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TStyleSettings FOnStateStyle;
    TStyleSettings FOffStateStyle;
    bool FOnState = false;
    TUITimer* FBlinkingTimer = nullptr;
    bool FBlinkingOn = false;
};
