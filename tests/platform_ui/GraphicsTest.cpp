/*
 * Tests colour conversion, palette-backed system colours, pens, brushes and canvas drawing by
 * painting into small in-memory images and reading single pixels back. WhiteImage supplies the
 * surface, a TCanvas paints on it with the pen, brush and font it holds at that moment, and At
 * turns a pixel into a TColor that compares directly with the colour constants. Pixels just inside
 * and just outside an edge are both read, so a shape one pixel too large fails too. The palette
 * belongs to the whole application, so a test changes it through a guard that puts the old one
 * back.
 */
#include "platform/Exceptions.h"
#include "platform/ui/Graphics.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// Sets one colour of the application palette for the scope.
class TScopedPaletteColor
{
public:
    TScopedPaletteColor(QPalette::ColorRole Role, const QColor& Color) : FSaved(QGuiApplication::palette())
    {
        // Starting from the saved palette keeps every other role as it was.
        QPalette p = FSaved;
        p.setColor(QPalette::All, Role, Color);
        QGuiApplication::setPalette(p);
    }
    ~TScopedPaletteColor() { QGuiApplication::setPalette(FSaved); }

private:
    QPalette FSaved;
};

QImage WhiteImage(int W, int H)
{
    // A QImage made from a size alone has undefined pixels, so the fill must come before any
    // comparison.
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TColor At(const QImage& Image, int X, int Y)
{
    return QColorToColor(Image.pixelColor(X, Y));
}

} // namespace

TEST(GraphicsTest, PlainColoursAreBlueGreenRedFromTheHighByteDown)
{
    // Red sits in the lowest byte: 0x00733800 splits into blue 0x73, green 0x38 and red 0, hence
    // QColor(0, 0x38, 0x73).
    struct Case
    {
        TColor color;
        QColor expected;
    } cases[] = {
        {clRed, QColor(255, 0, 0)},  {clBlue, QColor(0, 0, 255)},     {clLime, QColor(0, 255, 0)},
        {clNavy, QColor(0, 0, 128)}, {RGB(1, 2, 3), QColor(1, 2, 3)}, {TColorOf(0x00733800), QColor(0, 0x38, 0x73)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToQColor(c.color), c.expected) << std::hex << c.color;
        EXPECT_EQ(QColorToColor(c.expected), c.color);
        EXPECT_EQ(ColorToRGB(c.color), c.color) << "plain colours pass ColorToRGB unchanged";
    }
    // The two special values differ: clNone is fully transparent, while clDefault gives a QColor
    // that is not valid.
    EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
    EXPECT_FALSE(ColorToQColor(clDefault).isValid());
}

TEST(GraphicsTest, SystemColoursFollowTheApplicationPaletteWhenUsed)
{
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_FALSE(IsSystemColor(clNone));
    EXPECT_FALSE(IsSystemColor(clDefault));
    {
        TScopedPaletteColor highlight(QPalette::Highlight, QColor(10, 20, 30));
        EXPECT_EQ(ColorToQColor(clHighlight), QColor(10, 20, 30));
        EXPECT_EQ(ColorToRGB(clHighlight), RGB(10, 20, 30));
    }
    TScopedPaletteColor tip(QPalette::ToolTipBase, QColor(255, 255, 225));
    EXPECT_EQ(ColorToQColor(clInfoBk), QColor(255, 255, 225));
    // The grey text colour comes from the Disabled group of the Text role, not from a role of its
    // own.
    EXPECT_EQ(ColorToQColor(clGrayText), QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(ColorToRGB(TColorOf(0xFF0000FE)), clBlack) << "an unknown system colour number";
}

TEST(GraphicsTest, WidgetColourSetsAndGivesBackARole)
{
    QWidget parent;
    QWidget* child = new QWidget(&parent);
    SetWidgetColor(child, QPalette::Window, clRed);
    EXPECT_EQ(child->palette().color(QPalette::Window), QColor(Qt::red));
    // A child widget shows its parent's background unless it fills its own, so setting the colour
    // also turns the filling on and clDefault turns it off again.
    EXPECT_TRUE(child->autoFillBackground());
    SetWidgetColor(child, QPalette::Window, clDefault);
    EXPECT_EQ(child->palette().color(QPalette::Window), parent.palette().color(QPalette::Window));
    EXPECT_FALSE(child->autoFillBackground());
}

TEST(GraphicsTest, PenAndBrushReportRealChangesAndCopyByAssign)
{
    TPen pen;
    int changes = 0;
    pen.OnChange = [&](TObject*) { ++changes; };
    pen.SetColor(clBlack); // the default: no change
    pen.SetColor(clRed);
    pen.SetWidth(2);
    pen.SetStyle(psDot);
    EXPECT_EQ(changes, 3);

    TPen copy;
    copy.Assign(&pen);
    EXPECT_EQ(copy.Color(), clRed);
    EXPECT_EQ(copy.Width(), 2);
    EXPECT_EQ(copy.Style(), psDot);

    TBrush brush;
    // Assign between different kinds of object throws instead of copying the colour they have in
    // common.
    EXPECT_THROW(brush.Assign(&pen), EConvertError);
    EXPECT_EQ(TBrush().ToQBrush().style(), Qt::SolidPattern);
    brush.SetStyle(bsClear);
    EXPECT_EQ(brush.ToQBrush().style(), Qt::NoBrush);
}

TEST(GraphicsTest, RectanglesCoverExactlyTheirPixels)
{
    QImage image = WhiteImage(12, 12);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetColor(clBlack);
        canvas.Brush().SetColor(clRed);
        // Right and bottom are exclusive: the pen draws the border at 2 and 5, the brush fills
        // 3..4, and 6 stays white.
        canvas.Rectangle(Rect(2, 2, 6, 6)); // pixels 2..5
        canvas.Brush().SetColor(clBlue);
        canvas.FillRect(Rect(7, 7, 9, 9)); // pixels 7..8
        canvas.Brush().SetColor(clLime);
        // FrameRect takes the brush colour, not the black pen, and leaves the inside alone: (11,
        // 4) is lime, (9, 2) still white.
        canvas.FrameRect(Rect(7, 0, 12, 5));
    }
    struct Case
    {
        int x, y;
        TColor expected;
    } cases[] = {
        {2, 2, clBlack}, {5, 5, clBlack}, {5, 2, clBlack}, {3, 3, clRed},   {4, 4, clRed},
        {6, 6, clWhite}, {6, 3, clWhite}, {1, 1, clWhite}, {7, 7, clBlue},  {8, 8, clBlue},
        {9, 9, clWhite}, {7, 0, clLime},  {11, 4, clLime}, {9, 2, clWhite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(image, c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
}

TEST(GraphicsTest, PolygonsLinesAndTextUseThePenBrushAndFont)
{
    QImage image = WhiteImage(40, 30);
    TCanvas canvas(&image);
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetColor(clGreen);
    // The pen also closes the shape from the last point to the first, which is why (0, 5) is
    // black. At x = 3 the triangle spans y 1.5 to 8.5, so (3, 5) is filled.
    canvas.Polygon({QPoint(0, 0), QPoint(10, 5), QPoint(0, 10)});
    EXPECT_EQ(At(image, 3, 5), clGreen);
    EXPECT_EQ(At(image, 0, 5), clBlack);
    EXPECT_EQ(At(image, 9, 1), clWhite);

    canvas.MoveTo(20, 0);
    canvas.LineTo(25, 0);
    EXPECT_EQ(At(image, 20, 0), clBlack);
    EXPECT_EQ(At(image, 24, 0), clBlack);
    EXPECT_EQ(At(image, 25, 0), clWhite) << "the end point is not drawn";
    EXPECT_EQ(canvas.PenPos(), QPoint(25, 0));

    canvas.Brush().SetColor(clYellow);
    canvas.Font().SetColor(clBlue);
    // Writing moves the pen position right by the text's width and keeps y at the top of the cell.
    canvas.TextOut(2, 14, QStringLiteral("W"));
    const QSize extent = canvas.TextExtent(QStringLiteral("W"));
    EXPECT_EQ(canvas.PenPos(), QPoint(2 + extent.width(), 14));
    EXPECT_EQ(At(image, 2, 14), clYellow) << "a solid brush fills the text cell";
    // The glyph's pixels depend on the font, so any pixel in the cell that is not yellow counts as
    // drawn text.
    bool textDrawn = false;
    for (int y = 14; y < 14 + extent.height(); ++y)
        for (int x = 2; x < 2 + extent.width(); ++x)
            textDrawn = textDrawn || At(image, x, y) != clYellow;
    EXPECT_TRUE(textDrawn);
    EXPECT_EQ(At(image, 2 + extent.width(), 14), clWhite);
}
