/*
 * Tests the size a hint window works out for its text, and that it appears at the given rectangle
 * without activating itself. The expected size is measured separately with QFontMetrics in the
 * hint's own font, so the tests hold for whatever font the machine supplies.
 */
#include "platform/ui/HintWindow.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

namespace {

// The zero height does not limit the result: boundingRect wraps at MaxWidth and grows downwards as
// far as the text needs.
QRect TextBox(THintWindow& Hint, int MaxWidth, const QString& Text)
{
    const QFontMetrics metrics(Hint.Font().ToQFont());
    return metrics.boundingRect(QRect(0, 0, MaxWidth, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Text);
}

} // namespace

TEST(HintWindowTest, HintRectIsTheWrappedTextPlusItsMargins)
{
    TOwnedPtr<THintWindow> hint = CreateOwned<THintWindow>(nullptr);
    const QString oneLine = QStringLiteral("Value is Not Valid!");
    const QRect one = hint->CalcHintRect(200, oneLine);
    const QRect text = TextBox(*hint, 200, oneLine);
    EXPECT_EQ(one,
              QRect(0, 0, text.width() + 2 * THintWindow::TextMarginX, text.height() + 2 * THintWindow::TextMarginY));

    // "\r\n" breaks the line; a long text wraps at the width limit.
    const QString twoLines = QStringLiteral("Value is Not Valid!\r\nThe possible values is:");
    const QRect two = hint->CalcHintRect(200, twoLines);
    const int lineHeight = QFontMetrics(hint->Font().ToQFont()).height();
    EXPECT_EQ(two.height(), one.height() + lineHeight);

    const QString longText = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    const QRect wrapped = hint->CalcHintRect(100, longText);
    // The limit applies to the text alone; the margins on both sides come on top of it.
    EXPECT_LE(wrapped.width(), 100 + 2 * THintWindow::TextMarginX);
    EXPECT_GT(wrapped.height(), one.height());
    EXPECT_EQ(hint->CalcHintRect(0, longText).height(), one.height()) << "no limit: one line";

    // A bigger font gives a bigger rectangle.
    hint->Font().SetSize(hint->Font().Size() + 6);
    EXPECT_GT(hint->CalcHintRect(200, oneLine).height(), one.height());
}

TEST(HintWindowTest, ActivateHintShowsTheTextExactlyAtTheRectangleWithoutTakingTheFocus)
{
    QWidget active;
    active.show();
    active.activateWindow();
    QApplication::processEvents();
    // This may be null if the platform activated nothing; the test asks only that the hint leaves
    // it unchanged.
    QWidget* activeBefore = QApplication::activeWindow();

    TOwnedPtr<THintWindow> hint = CreateOwned<THintWindow>(nullptr);
    hint->SetColor(clRed);
    const QRect at(137, 211, 90, 31);
    hint->ActivateHint(at, QStringLiteral("[0.5 m..10 m]"));
    QApplication::processEvents();
    EXPECT_TRUE(hint->IsHintShowing());
    EXPECT_EQ(hint->geometry(), at);
    EXPECT_EQ(hint->frameGeometry(), at) << "no frame";
    EXPECT_TRUE(hint->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(hint->Caption(), QStringLiteral("[0.5 m..10 m]"));
    EXPECT_EQ(QApplication::activeWindow(), activeBefore);

    const QImage picture = hint->grab().toImage();
    // The border is one pixel wide, so x = 1 already shows the hint's own colour.
    EXPECT_EQ(picture.pixelColor(1, picture.height() / 2), QColor(Qt::red)) << "background inside the border";
    EXPECT_EQ(picture.pixelColor(0, 0), ColorToQColor(clWindowFrame)) << "border";

    // Releasing the handle takes the hint off the screen, but the object remains and can still be
    // asked.
    hint->ReleaseHandle();
    EXPECT_FALSE(hint->IsHintShowing());
}
