// Colours, pens, brushes, fonts and a canvas, with the class library's meanings over Qt's painting.
//
// Colours are TColor values: $00BBGGRR for a plain colour (red in the low byte), $FF0000nn for the system
// colour number nn, which takes its value from the application palette when it is drawn, and the two
// markers clNone ($1FFFFFFF, nothing / transparent) and clDefault ($20000000, the owner decides).
//
// Rectangles are QRects that cover exactly their width x height pixels: a rectangle given as (Left, Top,
// Right, Bottom) with the right and bottom edges excluded is Rect(Left, Top, Right, Bottom).
#pragma once

#include "platform/Classes.h"

#include <QColor>
#include <QList>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

class QFont;
class QPainter;
class QPaintDevice;
class QPen;
class QBrush;
class QPixmap;
class QWidget;

using TColor = Integer;

constexpr TColor TColorOf(Cardinal Value)
{
    return static_cast<TColor>(Value);
}

// Plain colours.
inline constexpr TColor clBlack = TColorOf(0x000000);
inline constexpr TColor clMaroon = TColorOf(0x000080);
inline constexpr TColor clGreen = TColorOf(0x008000);
inline constexpr TColor clOlive = TColorOf(0x008080);
inline constexpr TColor clNavy = TColorOf(0x800000);
inline constexpr TColor clPurple = TColorOf(0x800080);
inline constexpr TColor clTeal = TColorOf(0x808000);
inline constexpr TColor clGray = TColorOf(0x808080);
inline constexpr TColor clSilver = TColorOf(0xC0C0C0);
inline constexpr TColor clRed = TColorOf(0x0000FF);
inline constexpr TColor clLime = TColorOf(0x00FF00);
inline constexpr TColor clYellow = TColorOf(0x00FFFF);
inline constexpr TColor clBlue = TColorOf(0xFF0000);
inline constexpr TColor clFuchsia = TColorOf(0xFF00FF);
inline constexpr TColor clAqua = TColorOf(0xFFFF00);
inline constexpr TColor clWhite = TColorOf(0xFFFFFF);
inline constexpr TColor clLtGray = TColorOf(0xC0C0C0);
inline constexpr TColor clDkGray = TColorOf(0x808080);
inline constexpr TColor clMoneyGreen = TColorOf(0xC0DCC0);
inline constexpr TColor clSkyBlue = TColorOf(0xF0CAA6);
inline constexpr TColor clCream = TColorOf(0xF0FBFF);
inline constexpr TColor clMedGray = TColorOf(0xA4A0A0);

// Markers.
inline constexpr TColor clNone = TColorOf(0x1FFFFFFF);
inline constexpr TColor clDefault = TColorOf(0x20000000);

// System colours: $FF000000 plus the system colour number.
inline constexpr TColor clSystemColor = TColorOf(0xFF000000);
inline constexpr TColor clScrollBar = TColorOf(0xFF000000);
inline constexpr TColor clBackground = TColorOf(0xFF000001);
inline constexpr TColor clActiveCaption = TColorOf(0xFF000002);
inline constexpr TColor clInactiveCaption = TColorOf(0xFF000003);
inline constexpr TColor clMenu = TColorOf(0xFF000004);
inline constexpr TColor clWindow = TColorOf(0xFF000005);
inline constexpr TColor clWindowFrame = TColorOf(0xFF000006);
inline constexpr TColor clMenuText = TColorOf(0xFF000007);
inline constexpr TColor clWindowText = TColorOf(0xFF000008);
inline constexpr TColor clCaptionText = TColorOf(0xFF000009);
inline constexpr TColor clActiveBorder = TColorOf(0xFF00000A);
inline constexpr TColor clInactiveBorder = TColorOf(0xFF00000B);
inline constexpr TColor clAppWorkSpace = TColorOf(0xFF00000C);
inline constexpr TColor clHighlight = TColorOf(0xFF00000D);
inline constexpr TColor clHighlightText = TColorOf(0xFF00000E);
inline constexpr TColor clBtnFace = TColorOf(0xFF00000F);
inline constexpr TColor clBtnShadow = TColorOf(0xFF000010);
inline constexpr TColor clGrayText = TColorOf(0xFF000011);
inline constexpr TColor clBtnText = TColorOf(0xFF000012);
inline constexpr TColor clInactiveCaptionText = TColorOf(0xFF000013);
inline constexpr TColor clBtnHighlight = TColorOf(0xFF000014);
inline constexpr TColor cl3DDkShadow = TColorOf(0xFF000015);
inline constexpr TColor cl3DLight = TColorOf(0xFF000016);
inline constexpr TColor clInfoText = TColorOf(0xFF000017);
inline constexpr TColor clInfoBk = TColorOf(0xFF000018);
inline constexpr TColor clHotLight = TColorOf(0xFF00001A);
inline constexpr TColor clGradientActiveCaption = TColorOf(0xFF00001B);
inline constexpr TColor clGradientInactiveCaption = TColorOf(0xFF00001C);
inline constexpr TColor clMenuHighlight = TColorOf(0xFF00001D);
inline constexpr TColor clMenuBar = TColorOf(0xFF00001E);

constexpr TColor RGB(Byte R, Byte G, Byte B)
{
    return TColorOf(Cardinal(R) | (Cardinal(G) << 8) | (Cardinal(B) << 16));
}
constexpr Byte GetRValue(TColor C)
{
    return static_cast<Byte>(Cardinal(C) & 0xFF);
}
constexpr Byte GetGValue(TColor C)
{
    return static_cast<Byte>((Cardinal(C) >> 8) & 0xFF);
}
constexpr Byte GetBValue(TColor C)
{
    return static_cast<Byte>((Cardinal(C) >> 16) & 0xFF);
}
constexpr bool IsSystemColor(TColor C)
{
    return (Cardinal(C) & 0xFF000000u) == 0xFF000000u;
}

// The palette entry a system colour stands for; false for any other value.
bool SysColorRole(TColor Color, QPalette::ColorGroup& Group, QPalette::ColorRole& Role);
// A system colour as $00BBGGRR from the application palette; any other value unchanged.
TColor ColorToRGB(TColor Color);
// The Qt colour of a TColor: system colours from the application palette, clNone transparent, clDefault
// an invalid QColor (the caller's default applies).
QColor ColorToQColor(TColor Color);
// The TColor of an opaque Qt colour (the alpha channel is dropped).
TColor QColorToColor(const QColor& Color);

// Sets one role of a widget's palette (all colour groups) to a TColor; clDefault gives the role back to
// the widget's parent. The Window role also turns on background filling.
void SetWidgetColor(QWidget* Widget, QPalette::ColorRole Role, TColor Color);

// (Left, Top, Right, Bottom) with the right and bottom edges excluded.
inline QRect Rect(int Left, int Top, int Right, int Bottom)
{
    return QRect(Left, Top, Right - Left, Bottom - Top);
}

// ---------------------------------------------------------------------------------------------------------
// Pens, brushes and fonts tell their owner about every change through OnChange, and copy each other with
// Assign.
class TGraphicsObject : public TPersistent
{
public:
    TNotifyEvent OnChange;

protected:
    void Changed();
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen : public TGraphicsObject
{
public:
    // Default colour clBlack, width 1, style psSolid.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);

    void Assign(TPersistent* Source) override;
    QPen ToQPen() const;

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject
{
public:
    // Default colour clWhite, style bsSolid.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

    void Assign(TPersistent* Source) override;
    QBrush ToQBrush() const;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };
using TFontStyles = unsigned;

class TFont : public TGraphicsObject
{
public:
    // Starts as the application's font in clWindowText.
    TFont();
    ~TFont() override;

    QString Name() const;
    void SetName(const QString& Value);
    // Points.
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const;
    void SetStyle(TFontStyles Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    void Assign(TPersistent* Source) override;
    const QFont& ToQFont() const { return *FFont; }
    // Takes family, size and styles of a Qt font (the colour stays).
    void SetQFont(const QFont& Value);

private:
    std::unique_ptr<QFont> FFont;
    TColor FColor = clWindowText;
};

// ---------------------------------------------------------------------------------------------------------
// A canvas draws with its pen, brush and font on a QPainter. Shapes are outlined with the pen and filled with
// the brush; rectangles cover exactly their pixels (see above); text positions name the text's top-left
// corner, and with a solid brush the text cell is filled first.
class TCanvas
{
public:
    // Draws through a painter the caller keeps active.
    explicit TCanvas(QPainter& Painter);
    // Opens a painter of its own on the device for the canvas's lifetime.
    explicit TCanvas(QPaintDevice* Device);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    TFont& Font() { return FFont; }
    QPainter& Painter() { return *FPainter; }

    QPoint PenPos() const { return FPenPos; }
    void MoveTo(int X, int Y);
    // A pen line from the pen position up to (excluding) the point, which becomes the pen position.
    void LineTo(int X, int Y);

    // The brush over the rectangle, no outline.
    void FillRect(const QRect& R);
    // A one-pixel frame along the inside of the rectangle in the brush colour.
    void FrameRect(const QRect& R);
    // Pen outline along the inside of the rectangle, brush inside it.
    void Rectangle(const QRect& R);
    void Ellipse(const QRect& R);
    // Filled with the brush, outlined with the pen.
    void Polygon(const QList<QPoint>& Points);
    void Polyline(const QList<QPoint>& Points);
    void SetPixel(int X, int Y, TColor Color);
    TColor Pixel(int X, int Y) const;

    // The text with its top-left corner at (X, Y); the pen position moves to (X + text width, Y).
    void TextOut(int X, int Y, const QString& Text);
    // As TextOut, clipped to the rectangle (which a solid brush fills first).
    void TextRect(const QRect& R, int X, int Y, const QString& Text);
    // Text laid out in the rectangle with Qt alignment and wrapping flags; with EndEllipsis a line that does
    // not fit ends in an ellipsis.
    void DrawText(const QRect& R, const QString& Text, int QtFlags, bool EndEllipsis = false);
    int TextWidth(const QString& Text) const;
    int TextHeight(const QString& Text) const;
    QSize TextExtent(const QString& Text) const;

    void Draw(int X, int Y, const QPixmap& Picture);
    void StretchDraw(const QRect& R, const QPixmap& Picture);

private:
    void UsePenAndBrush();
    void UseFont();

    std::unique_ptr<QPainter> FOwnPainter;
    QPainter* FPainter = nullptr;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    QPoint FPenPos;
};
