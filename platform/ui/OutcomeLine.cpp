#include "platform/ui/OutcomeLine.h"

#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

TOutcomeLine::TOutcomeLine(QWidget* Parent, int Lines) : QLabel(Parent), FLines(std::max(1, Lines))
{
    setWordWrap(true);
    // As wide as the window gives it, never widening it; as high as its room.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

int TOutcomeLine::Room(int Width) const
{
    const QMargins margins = contentsMargins();
    const int lines = FLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin();
    // What the text needs at that width (QLabel's own wrapping); an empty text needs nothing.
    const int needed = text().isEmpty() || Width <= 0 ? 0 : QLabel::heightForWidth(Width);
    const int room = std::max({FRoom, lines, needed});
    // Only the width the line stands in widens the room for good: the layout also asks of other widths.
    if (Width == width())
        FRoom = room;
    return room;
}

QSize TOutcomeLine::sizeHint() const
{
    return {QLabel::minimumSizeHint().width(), Room(width())};
}

QSize TOutcomeLine::minimumSizeHint() const
{
    return {0, Room(width())};
}

int TOutcomeLine::heightForWidth(int Width) const
{
    return Room(Width);
}

void TOutcomeLine::resizeEvent(QResizeEvent* Event)
{
    QLabel::resizeEvent(Event);
    // A narrower line may wrap its text onto more lines than its room holds.
    const int before = FRoom;
    if (Room(width()) != before)
        updateGeometry();
}

void TOutcomeLine::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    // A larger font needs a larger room.
    if (Event->type() == QEvent::FontChange)
        updateGeometry();
}
