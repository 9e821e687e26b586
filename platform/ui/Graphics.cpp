/*
 * Turns TColor values into Qt colours and back, keeps pen, brush and font settings in small
 * objects, and paints with them through a QPainter. System colours go through a table to a palette
 * role and are looked up at each conversion, so a stored TColor follows the palette in force when
 * it is used. Pen, brush and font setters report real changes through Changed. The canvas does not
 * listen to those reports: its drawing methods convert the current settings just before they
 * paint, so shape and text calls may alternate freely.
 */
#include "platform/ui/Graphics.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QWidget>

namespace {

// One palette lookup per system colour. The position in SysColors is the system colour number, so
// entries can't be reordered or left out, even the unused one.
struct TSysColorEntry
{
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// By system colour number. Where the system has a colour Qt's palette lacks, the nearest role stands in.
constexpr TSysColorEntry SysColors[] = {
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Active, QPalette::Mid},             // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::WindowText},      // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Window},          // 10 active border
    {QPalette::Active, QPalette::Window},          // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application work space
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Disabled, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::Window},          // 25 (unused)
    {QPalette::Active, QPalette::Link},            // 26 hot light
    {QPalette::Active, QPalette::Highlight},       // 27 gradient active caption
    {QPalette::Active, QPalette::Mid},             // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
};

QPalette ApplicationPalette()
{
    return QGuiApplication::palette();
}

} // namespace

// The low byte of the colour is the table index: clBtnFace, $FF00000F, gives index 15 and so the
// active Button role. The table ends at 30, so $FF00001F is refused. On false, Group and Role are
// left untouched and must not be read.
bool SysColorRole(TColor Color, QPalette::ColorGroup& Group, QPalette::ColorRole& Role)
{
    if (!IsSystemColor(Color))
        return false;
    const Cardinal index = Cardinal(Color) & 0xFF;
    if (index >= std::size(SysColors))
        return false;
    Group = SysColors[index].Group;
    Role = SysColors[index].Role;
    return true;
}

TColor ColorToRGB(TColor Color)
{
    if (!IsSystemColor(Color))
        return Color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    // A system colour number beyond the table still has to give a plain colour, so it becomes
    // black.
    if (!SysColorRole(Color, group, role))
        return clBlack;
    return QColorToColor(ApplicationPalette().color(group, role));
}

QColor ColorToQColor(TColor Color)
{
    // Both markers must be caught before ColorToRGB. They are not system colours, so it would hand
    // them back unchanged and their low three bytes would be taken as a colour: white for clNone,
    // black for clDefault.
    if (Color == clNone)
        return QColor(Qt::transparent);
    if (Color == clDefault)
        return QColor();
    const TColor rgb = ColorToRGB(Color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor QColorToColor(const QColor& Color)
{
    const QColor c = Color.toRgb();
    return RGB(static_cast<Byte>(c.red()), static_cast<Byte>(c.green()), static_cast<Byte>(c.blue()));
}

// Works on a copy of the widget's palette, so the other roles keep their colours when it is set
// back. A null widget is ignored.
void SetWidgetColor(QWidget* Widget, QPalette::ColorRole Role, TColor Color)
{
    if (!Widget)
        return;
    QPalette palette = Widget->palette();
    if (Color == clDefault) {
        // clDefault copies the colours the parent has at this moment; a widget without a parent
        // takes them from the application palette. The copy goes group by group because a disabled
        // colour may differ from the active one.
        const QPalette inherited = Widget->parentWidget() ? Widget->parentWidget()->palette() : ApplicationPalette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, Role, inherited.color(group, Role));
    } else {
        palette.setColor(Role, ColorToQColor(Color));
    }
    Widget->setPalette(palette);
    // A child widget normally lets its parent's background show through, so a Window colour needs
    // filling turned on to be seen. For clDefault and clNone filling is turned off again.
    if (Role == QPalette::Window)
        Widget->setAutoFillBackground(Color != clDefault && Color != clNone);
}

// ---------------------------------------------------------------------------------------------------------
void TGraphicsObject::Changed()
{
    // The handler is optional, and it runs after the new value is stored, so it can read the
    // object's new state.
    if (OnChange)
        OnChange(this);
}

void TPen::SetColor(TColor Value)
{
    // Setting the present value is silent, so a handler that writes the same value back does not
    // set off another round of OnChange. The other setters here keep the same rule.
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TPen::SetWidth(int Value)
{
    // Clamped before the comparison, so a negative width on a pen already at 0 counts as no
    // change.
    if (Value < 0)
        Value = 0;
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed();
}

void TPen::SetStyle(TPenStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

// Fields are copied directly rather than through the setters, so the owner hears one OnChange
// instead of up to three, and hears it even when the values were equal. OnChange itself is not
// copied. A source that is not a TPen goes to the base class.
void TPen::Assign(TPersistent* Source)
{
    if (auto* pen = dynamic_cast<TPen*>(Source)) {
        if (pen == this)
            return;
        FColor = pen->FColor;
        FWidth = pen->FWidth;
        FStyle = pen->FStyle;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

QPen TPen::ToQPen() const
{
    if (FStyle == psClear || FColor == clNone)
        return QPen(Qt::NoPen);
    QPen pen(ColorToQColor(FColor));
    // Widths 0 and 1 become Qt's cosmetic pen, which stays one pixel wide under any painter
    // scaling. From 2 upwards the width scales with the painter.
    pen.setWidth(FWidth <= 1 ? 0 : FWidth);
    switch (FStyle) {
    case psDash: pen.setStyle(Qt::DashLine); break;
    case psDot: pen.setStyle(Qt::DotLine); break;
    case psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    // Takes psSolid and also psInsideFrame, which is drawn as a plain solid line.
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // LineTo relies on the flat cap to leave its end point out; the mitre join keeps the corners
    // of wide outlines square.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void TBrush::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TBrush::Assign(TPersistent* Source)
{
    if (auto* brush = dynamic_cast<TBrush*>(Source)) {
        if (brush == this)
            return;
        FColor = brush->FColor;
        FStyle = brush->FStyle;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

QBrush TBrush::ToQBrush() const
{
    if (FStyle == bsClear || FColor == clNone)
        return QBrush(Qt::NoBrush);
    Qt::BrushStyle style = Qt::SolidPattern;
    switch (FStyle) {
    case bsHorizontal: style = Qt::HorPattern; break;
    case bsVertical: style = Qt::VerPattern; break;
    case bsFDiagonal: style = Qt::FDiagPattern; break;
    case bsBDiagonal: style = Qt::BDiagPattern; break;
    case bsCross: style = Qt::CrossPattern; break;
    case bsDiagCross: style = Qt::DiagCrossPattern; break;
    // Only bsSolid arrives here, as bsClear has already returned.
    default: break;
    }
    return QBrush(ColorToQColor(FColor), style);
}

// The application font is copied once, at construction; a later change of it does not reach this
// object.
TFont::TFont() : FFont(std::make_unique<QFont>(QGuiApplication::font())) {}

// Defined here because the header only forward-declares QFont, and unique_ptr needs the full type
// to delete it.
TFont::~TFont() = default;

QString TFont::Name() const
{
    return FFont->family();
}

void TFont::SetName(const QString& Value)
{
    if (Value == FFont->family())
        return;
    FFont->setFamily(Value);
    Changed();
}

int TFont::Size() const
{
    return FFont->pointSize();
}

// Sizes of 0 and below are ignored. That includes the -1 that Size answers when the font was set
// in pixels, so writing Size back does no harm.
void TFont::SetSize(int Value)
{
    if (Value <= 0 || Value == FFont->pointSize())
        return;
    FFont->setPointSize(Value);
    Changed();
}

// The styles are read from the QFont itself, with no separate copy to keep in step. Bold and
// underlined gives 1 | 4 = 5.
TFontStyles TFont::Style() const
{
    TFontStyles s = 0;
    if (FFont->bold())
        s |= fsBold;
    if (FFont->italic())
        s |= fsItalic;
    if (FFont->underline())
        s |= fsUnderline;
    if (FFont->strikeOut())
        s |= fsStrikeOut;
    return s;
}

void TFont::SetStyle(TFontStyles Value)
{
    if (Value == Style())
        return;
    FFont->setBold((Value & fsBold) != 0);
    FFont->setItalic((Value & fsItalic) != 0);
    FFont->setUnderline((Value & fsUnderline) != 0);
    FFont->setStrikeOut((Value & fsStrikeOut) != 0);
    Changed();
}

void TFont::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

// Copies the QFont's value, not the pointer, so the two objects stay independent.
void TFont::Assign(TPersistent* Source)
{
    if (auto* font = dynamic_cast<TFont*>(Source)) {
        if (font == this)
            return;
        *FFont = *font->FFont;
        FColor = font->FColor;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TFont::SetQFont(const QFont& Value)
{
    if (Value == *FFont)
        return;
    *FFont = Value;
    Changed();
}

// ---------------------------------------------------------------------------------------------------------
TCanvas::TCanvas(QPainter& Painter) : FPainter(&Painter) {}

// FOwnPainter is declared before FPainter in the class and is therefore initialised first;
// swapping the two members would make get() run on an unset pointer.
TCanvas::TCanvas(QPaintDevice* Device) : FOwnPainter(std::make_unique<QPainter>(Device)), FPainter(FOwnPainter.get()) {}

// Ends painting on the device when the canvas opened its own painter; a painter passed in by the
// caller is left alone.
TCanvas::~TCanvas() = default;

// Needed before each outlined shape because UseFont replaces the painter's pen with the text
// colour. Antialiasing goes off so that edges fall on whole pixels, and it stays off on a caller's
// painter.
void TCanvas::UsePenAndBrush()
{
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    FPainter->setPen(FPen.ToQPen());
    FPainter->setBrush(FBrush.ToQBrush());
}

// Qt draws text in the pen's colour, so the font colour is set as the painter's pen. FPen itself
// is not touched.
void TCanvas::UseFont()
{
    FPainter->setFont(FFont.ToQFont());
    FPainter->setPen(ColorToQColor(FFont.Color()));
}

void TCanvas::MoveTo(int X, int Y)
{
    FPenPos = QPoint(X, Y);
}

void TCanvas::LineTo(int X, int Y)
{
    UsePenAndBrush();
    const QPoint to(X, Y);
    // With flat caps Qt leaves the end point out, as the line drawing of the class library does.
    if (FPenPos != to)
        FPainter->drawLine(FPenPos, to);
    // Moves even when nothing was drawn, so calls chain: MoveTo(0, 0), LineTo(10, 0), LineTo(10,
    // 5) draws two joined sides.
    FPenPos = to;
}

void TCanvas::FillRect(const QRect& R)
{
    if (R.isEmpty())
        return;
    FPainter->fillRect(R, FBrush.ToQBrush());
}

// QRect's right() and bottom() name the last pixel inside: Rect(0, 0, 10, 5) has its right strip
// at x = 9 and its bottom strip at y = 4.
void TCanvas::FrameRect(const QRect& R)
{
    if (R.isEmpty())
        return;
    const QBrush brush = FBrush.ToQBrush();
    FPainter->fillRect(QRect(R.left(), R.top(), R.width(), 1), brush);
    FPainter->fillRect(QRect(R.left(), R.bottom(), R.width(), 1), brush);
    FPainter->fillRect(QRect(R.left(), R.top(), 1, R.height()), brush);
    FPainter->fillRect(QRect(R.right(), R.top(), 1, R.height()), brush);
}

void TCanvas::Rectangle(const QRect& R)
{
    if (R.isEmpty())
        return;
    UsePenAndBrush();
    // Without an outline the brush must cover all of R; the shrunken rectangle used below would
    // leave part of the edge unpainted.
    if (FPen.Style() == psClear || FPen.Color() == clNone) {
        FPainter->fillRect(R, FBrush.ToQBrush());
        return;
    }
    // A pen of width w lies along the inside of the rectangle.
    const int w = std::max(1, FPen.Width());
    // Qt centres the pen on the path, so the path moves inwards by half the pen on each side. For
    // R 10 pixels wide from x = 0, w = 1 gives a path from 0 to 9, and w = 3 gives one from 1 to
    // 8; both strokes cover pixels 0 to 9.
    const QRect inner = R.adjusted(w / 2, w / 2, -(w - w / 2), -(w - w / 2));
    FPainter->drawRect(inner);
}

void TCanvas::Ellipse(const QRect& R)
{
    if (R.isEmpty())
        return;
    UsePenAndBrush();
    // A one-pixel outline makes Qt's ellipse one pixel larger than its rectangle, so a 10 x 10
    // area is passed as 9 x 9.
    FPainter->drawEllipse(R.adjusted(0, 0, -1, -1));
}

void TCanvas::Polygon(const QList<QPoint>& Points)
{
    if (Points.isEmpty())
        return;
    UsePenAndBrush();
    // Qt joins the last point to the first, so the caller need not repeat it. The pen position
    // does not move.
    FPainter->drawPolygon(Points.constData(), static_cast<int>(Points.size()));
}

void TCanvas::Polyline(const QList<QPoint>& Points)
{
    if (Points.size() < 2)
        return;
    UsePenAndBrush();
    // Unlike Polygon, the line stays open and nothing is filled.
    FPainter->drawPolyline(Points.constData(), static_cast<int>(Points.size()));
}

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    FPainter->fillRect(QRect(X, Y, 1, 1), ColorToQColor(Color));
}

TColor TCanvas::Pixel(int X, int Y) const
{
    // Only an image can be read back.
    auto* image = dynamic_cast<QImage*>(FPainter->device());
    // clNone answers both for a device that is not a QImage and for a point outside the image. X
    // and Y are the image's own pixels; a painter transform is not applied to them.
    if (!image || !image->valid(X, Y))
        return clNone;
    return QColorToColor(image->pixelColor(X, Y));
}

void TCanvas::TextOut(int X, int Y, const QString& Text)
{
    const QSize extent = TextExtent(Text);
    // The background goes down before the text, or it would cover it. Hatched brushes also fill
    // the cell, in their plain colour.
    if (FBrush.Style() != bsClear && FBrush.Color() != clNone)
        FPainter->fillRect(QRect(QPoint(X, Y), extent), ColorToQColor(FBrush.Color()));
    UseFont();
    const QFontMetrics metrics(FFont.ToQFont());
    // drawText wants the baseline, not the top edge: with Y = 20 and an ascent of 12 the baseline
    // is at 32.
    FPainter->drawText(X, Y + metrics.ascent(), Text);
    // Another TextOut at PenPos continues the same line of text.
    FPenPos = QPoint(X + extent.width(), Y);
}

void TCanvas::TextRect(const QRect& R, int X, int Y, const QString& Text)
{
    // The clip rectangle replaces any clip the painter had, so the state is saved first; restore
    // also brings back the former font and pen. The canvas's pen position stays as it was.
    FPainter->save();
    FPainter->setClipRect(R);
    if (FBrush.Style() != bsClear && FBrush.Color() != clNone)
        FPainter->fillRect(R, ColorToQColor(FBrush.Color()));
    UseFont();
    const QFontMetrics metrics(FFont.ToQFont());
    FPainter->drawText(X, Y + metrics.ascent(), Text);
    FPainter->restore();
}

void TCanvas::DrawText(const QRect& R, const QString& Text, int QtFlags, bool EndEllipsis)
{
    UseFont();
    QString shown = Text;
    if (EndEllipsis) {
        const QFontMetrics metrics(FFont.ToQFont());
        // The whole text is shortened to the width of R before it is laid out, so the ellipsis
        // suits text meant for one line. The brush plays no part here.
        shown = metrics.elidedText(Text, Qt::ElideRight, R.width());
    }
    FPainter->drawText(R, QtFlags, shown);
}

int TCanvas::TextWidth(const QString& Text) const
{
    return TextExtent(Text).width();
}

int TCanvas::TextHeight(const QString& Text) const
{
    return TextExtent(Text).height();
}

QSize TCanvas::TextExtent(const QString& Text) const
{
    const QFontMetrics metrics(FFont.ToQFont());
    // Width is the advance, so texts placed one after another join properly. Height comes from the
    // font alone: an empty text has width 0 but full height.
    return QSize(metrics.horizontalAdvance(Text), metrics.height());
}

void TCanvas::Draw(int X, int Y, const QPixmap& Picture)
{
    FPainter->drawPixmap(X, Y, Picture);
}

void TCanvas::StretchDraw(const QRect& R, const QPixmap& Picture)
{
    // Scales the picture to fill R without keeping its proportions, whereas Draw keeps its own
    // size.
    FPainter->drawPixmap(R, Picture);
}
