// A layout that sets its items in a row, left to right at their preferred sizes, and goes on in a next row
// where the width ends: a narrow window shows every control whole, one under the other, rather than
// squeezing them. Its height follows its width (hasHeightForWidth).
#pragma once

#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout
{
public:
    explicit TFlowLayout(QWidget* Parent = nullptr, int HorizontalSpacing = -1, int VerticalSpacing = -1);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* Item) override;
    int count() const override;
    QLayoutItem* itemAt(int Index) const override;
    QLayoutItem* takeAt(int Index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int Width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& Rect) override;

    // The room between items of a row and between rows: the given one, else the style's.
    int HorizontalSpacing() const;
    int VerticalSpacing() const;

private:
    // Places the items in Rect (only measures when DryRun); answers the height used.
    int DoLayout(const QRect& Rect, bool DryRun) const;
    int StyleSpacing(bool Horizontal) const;

    QList<QLayoutItem*> FItems;
    int FHorizontalSpacing;
    int FVerticalSpacing;
};
