// A window's outcome line that keeps its room: the room of two lines stands whether the line tells something or
// not, and a text that needs more widens the room once and keeps it, so that the buttons and fields around the line
// never move as an outcome comes or goes. The text wraps at the window's width and is read whole.
#pragma once

#include <QLabel>

class TOutcomeLine : public QLabel
{
public:
    explicit TOutcomeLine(QWidget* Parent, int Lines = 2);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int Width) const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    // The room the line keeps at Width: its lines in its font, widened to what the longest text shown so far
    // needed at the width it stood in.
    int Room(int Width) const;

    int FLines;
    mutable int FRoom = 0;
};
