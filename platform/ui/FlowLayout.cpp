/*
 * Lays items out in rows that wrap at the available width. One routine, DoLayout, both measures
 * and places: heightForWidth runs it dry to learn the height, and setGeometry runs it again to
 * move the items, so the height promised and the rows drawn come from the same arithmetic. Items
 * that report themselves empty, such as hidden widgets, take neither room nor spacing. The layout
 * owns the items in its list until takeAt hands them out.
 */
#include "platform/ui/FlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(QWidget* Parent, int HorizontalSpacing, int VerticalSpacing)
    : QLayout(Parent), FHorizontalSpacing(HorizontalSpacing), FVerticalSpacing(VerticalSpacing)
{
}

TFlowLayout::~TFlowLayout()
{
    // takeAt answers null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* Item)
{
    FItems.append(Item);
}

int TFlowLayout::count() const
{
    return int(FItems.size());
}

QLayoutItem* TFlowLayout::itemAt(int Index) const
{
    return Index >= 0 && Index < FItems.size() ? FItems.at(Index) : nullptr;
}

// Removes the item without deleting it: from here on the caller owns it. An index out of range
// gives null and changes nothing.
QLayoutItem* TFlowLayout::takeAt(int Index)
{
    return Index >= 0 && Index < FItems.size() ? FItems.takeAt(Index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const
{
    // Asks for no room beyond the size hint in either direction.
    return {};
}

bool TFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TFlowLayout::heightForWidth(int Width) const
{
    // The rectangle's height can be 0, since DoLayout reads no more than its corner and width.
    return DoLayout(QRect(0, 0, Width, 0), true);
}

QSize TFlowLayout::minimumSize() const
{
    // As narrow as the widest item: every item shows whole, each in a row of its own if need be.
    QSize size;
    // An item counts with its preferred size, held under its maximum but never under its minimum:
    // hint 80, maximum 60, minimum 40 gives 60.
    for (const QLayoutItem* item : FItems)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint().boundedTo(item->maximumSize())));
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TFlowLayout::sizeHint() const
{
    // Everything in one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : FItems) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    // Spacing stands between shown items, not after the last: three items of 50 with a spacing of
    // 6 make 150 + 12 = 162.
    if (shown > 1)
        width += (shown - 1) * std::max(HorizontalSpacing(), 0);
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void TFlowLayout::setGeometry(const QRect& Rect)
{
    QLayout::setGeometry(Rect);
    DoLayout(Rect, false);
}

int TFlowLayout::HorizontalSpacing() const
{
    return FHorizontalSpacing >= 0 ? FHorizontalSpacing : StyleSpacing(true);
}

int TFlowLayout::VerticalSpacing() const
{
    return FVerticalSpacing >= 0 ? FVerticalSpacing : StyleSpacing(false);
}

int TFlowLayout::StyleSpacing(bool Horizontal) const
{
    const QObject* parent = this->parent();
    // Without a parent there is no style to ask. The -1 means "no spacing known", and the layout
    // code raises it to 0 before use.
    if (!parent)
        return -1;
    if (parent->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(parent);
        return widget->style()->pixelMetric(
            Horizontal ? QStyle::PM_LayoutHorizontalSpacing : QStyle::PM_LayoutVerticalSpacing, nullptr, widget);
    }
    // A layout inside another layout takes over the outer one's spacing.
    return static_cast<const QLayout*>(parent)->spacing();
}

int TFlowLayout::DoLayout(const QRect& Rect, bool DryRun) const
{
    const QMargins margins = contentsMargins();
    const QRect area = Rect.marginsRemoved(margins);
    const int hSpace = std::max(HorizontalSpacing(), 0);
    const int vSpace = std::max(VerticalSpacing(), 0);
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    // With an area 200 wide, a spacing of 6 and three items of 90 by 20, the first two start at 0
    // and 96; the third would end at 282, so it opens a row at y 26, and the height used is 46
    // without margins.
    for (QLayoutItem* item : FItems) {
        if (item->isEmpty())
            continue;
        // An item wider than the whole row gets the row; the others their preferred width.
        const QSize hint = item->sizeHint().boundedTo(item->maximumSize()).expandedTo(item->minimumSize());
        // A hint of 300 in an area of 200 is cut to 200, but an item whose minimum is 250 keeps
        // 250 and sticks out of the row.
        const int width = std::min(hint.width(), std::max(area.width(), item->minimumSize().width()));
        // The first item of a row never wraps, however wide it is; otherwise it would leave an
        // empty row above it.
        if (x > area.x() && x + width > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + vSpace;
            rowHeight = 0;
        }
        if (!DryRun)
            item->setGeometry(QRect(QPoint(x, y), QSize(width, hint.height())));
        x += width + hSpace;
        rowHeight = std::max(rowHeight, hint.height());
    }
    // y started below the top margin, so only the bottom margin is still to be added; taking off
    // Rect.y() turns the position into a height.
    return y + rowHeight - Rect.y() + margins.bottom();
}
