// Where a device's measuring or trend window opens. The windows of several devices must neither stack on
// one spot nor hang off the screen: a window goes to the spot it asks for, moved onto the screen's available
// area; while another device window already stands on that spot, it steps down and to the right, and a step
// past the area's edge wraps round to the area's other side.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// The distance of one cascade step, in both directions.
constexpr int WindowCascadeStep = 30;

// The top-left corner for a window whose frame has FrameSize: Wanted moved onto Available (so the whole
// frame lies in it), then stepped on while a corner of Taken lies within half a step of it. A frame larger
// than the area goes to the area's top-left corner along that side.
QPoint CascadeWindowPosition(const QRect& Available, const QSize& FrameSize, const QPoint& Wanted,
                             const std::vector<QPoint>& Taken);

// The part of the main window that its tool bars, status bar and docked panels leave free (its central widget), in
// screen coordinates; the main window's outer rectangle when it has no such part; empty without a main window.
QRect MainFormFreeArea();

// Places a device window that is not shown yet: wide enough for its title (WindowTitleWidth), not larger than
// the available area of the screen that holds Wanted (nor smaller than its own minimum), at
// CascadeWindowPosition among the device windows placed before it that still exist. The cascade runs within the
// main window's free area where the window fits in it (so that it covers neither the main window's bars nor
// another device window's spot), else from that area's top-left to the screen's edges, else on the whole screen.
void PlaceDeviceWindow(QWidget* Window, const QPoint& Wanted);
