/*
 * Checks how the triangle row and the rectangle paint and blink, by reading pixels from rendered
 * images and by moving a manual clock instead of waiting. The fixture puts a three-triangle
 * control on a shown form, and Lit() turns its picture into a string such as "..#" that a test
 * compares after a clock step. The corner test leaves the fixture's control alone: it calls a
 * static function with plain numbers.
 */
#include "controls/MyTriangle.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UITimers.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

struct MyTriangleTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(200, 100);
        triangle = Create<TTriangle>(form.get(), form.get());
        // Three triangles of 20 pixels each (16 drawn, 4 gap).
        triangle->setGeometry(10, 10, 60, 20);
        triangle->SetTriangleNCount(3);
        form->Show();
        QApplication::processEvents();
    }

    // Which triangles show the on colour, left to right, from the painted pixels.
    QString Lit()
    {
        const QImage image = triangle->grab().toImage();
        QString lit;
        for (int i = 0; i < 3; ++i) {
            // Samples x = 11, 31 and 51 at half height, inside the three 20-pixel cells. A colour
            // other than the two expected ones gives '?', so a missed triangle cannot pass as an
            // unlit one.
            const QColor c = image.pixelColor(20 * i + 11, 10);
            lit += c == ColorToQColor(clLime)    ? QLatin1Char('#')
                   : c == ColorToQColor(clGreen) ? QLatin1Char('.')
                                                 : QLatin1Char('?');
        }
        return lit;
    }

    // Declared before the form, so it exists before SetUp creates a control and is destroyed after
    // the form.
    TManualTimerClock clock;
    TOwnedPtr<TForm> form;
    TTriangle* triangle = nullptr;
};

} // namespace

TEST_F(MyTriangleTest, CountStaysWithinOneToFive)
{
    // Out-of-range counts are ignored, not clamped: 6 leaves the earlier 3 in place instead of
    // giving 5.
    triangle->SetTriangleNCount(0);
    EXPECT_EQ(triangle->TriangleNCount(), 3);
    triangle->SetTriangleNCount(6);
    EXPECT_EQ(triangle->TriangleNCount(), 3);
    triangle->SetTriangleNCount(5);
    EXPECT_EQ(triangle->TriangleNCount(), 5);
}

TEST_F(MyTriangleTest, CornersFollowTheDirection)
{
    struct Case
    {
        TTriangleDirection direction;
        int i;
        QList<QPoint> corners;
    } cases[] = {
        // W = 16, N = 3, S = 4: W div N = 5, bases at 0, 5, 10, tips one pixel on.
        {tdTriangleRight, 0, {{0, 0}, {1, 8}, {0, 16}}},    {tdTriangleRight, 1, {{5, 0}, {6, 8}, {5, 16}}},
        {tdTriangleRight, 2, {{10, 0}, {11, 8}, {10, 16}}}, {tdTriangleLeft, 1, {{5, 8}, {6, 0}, {6, 16}}},
        {tdTriangleUp, 1, {{8, 5}, {16, 6}, {0, 6}}},       {tdTriangleDown, 2, {{0, 10}, {16, 10}, {8, 11}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTriangle::TriangleCorners(c.direction, 16, 16, 3, 4, c.i), c.corners)
            << "direction " << c.direction << " triangle " << c.i;
}

TEST_F(MyTriangleTest, RunningLightRunsTheWayTheArrowsPoint)
{
    triangle->SetTriangleDirection(tdTriangleLeft);
    triangle->SetBlinkingType(tBlinkingOnRunningLight);
    EXPECT_EQ(Lit(), QStringLiteral("..."));
    QStringList steps;
    // The light fills from the right, stays full for one more tick, then clears, so three
    // triangles take five ticks to come round.
    for (int tick = 0; tick < 5; ++tick) {
        clock.Advance(1000);
        steps << Lit();
    }
    EXPECT_EQ(steps, (QStringList{"..#", ".##", "###", "###", "..."}));

    triangle->SetTriangleDirection(tdTriangleRight);
    clock.Advance(1000);
    EXPECT_EQ(Lit(), QStringLiteral("#.."));

    // Plain blinking instead: all triangles follow StateOn, which toggles every tick.
    triangle->SetBlinking(true);
    EXPECT_EQ(triangle->BlinkingType(), tBlinkingOnNormal);
    const QString before = Lit();
    clock.Advance(1000);
    EXPECT_NE(Lit(), before);
    EXPECT_TRUE(Lit() == QStringLiteral("###") || Lit() == QStringLiteral("..."));

    triangle->SetBlinking(false);
    const bool state = triangle->StateOn();
    // Five intervals is an odd number: a blink still running would end in the opposite state and
    // be noticed.
    clock.Advance(5000);
    EXPECT_EQ(triangle->StateOn(), state);
}

TEST_F(MyTriangleTest, RectangleBlinksItsState)
{
    TRectangle* rectangle = Create<TRectangle>(form.get(), form.get());
    rectangle->setGeometry(100, 10, 16, 16);
    rectangle->OnStateStyle()->Brush().SetColor(clRed);
    const auto colour = [&] { return rectangle->grab().toImage().pixelColor(8, 8); };
    EXPECT_EQ(colour(), ColorToQColor(clGreen));
    rectangle->SetBlinking(true);
    clock.Advance(1000);
    EXPECT_TRUE(rectangle->StateOn());
    EXPECT_EQ(colour(), ColorToQColor(clRed));
    clock.Advance(1000);
    EXPECT_FALSE(rectangle->StateOn());
    rectangle->SetBlinking(false);
    clock.Advance(3000);
    EXPECT_FALSE(rectangle->StateOn());
}
