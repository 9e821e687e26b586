// A display of a test program's own, with a real window manager, for the tests that need what the offscreen
// platform does not do: stacking, focus, modal windows over others, tabs and frames drawn by the window
// manager. The test main starts one when the environment asks for it (ctest's "x11" runs do); every such
// test program gets a fresh virtual display, so no two tests share windows or focus.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

// The variable that asks the test main for a display of its own.
inline constexpr char TestX11Variable[] = "TAROX_TEST_X11";

// Starts a virtual X server on a free display and a window manager on it, sets DISPLAY and the xcb platform
// for the QApplication to come, and ends both when the program ends (even when it is killed). Empty on success,
// else why it could not (the caller fails the run with it: a test meant for a window manager never runs
// silently without one).
QString StartOwnXSession();

// True when the program runs on an X display with a window manager managing its windows; the tests that only
// mean something there fail with a clear message otherwise.
bool UnderWindowManager();

// The windows the window manager manages, from the bottom to the top as it stacks them
// (_NET_CLIENT_LIST_STACKING); empty when it cannot be read.
QList<WId> ManagedStackingOrder();
// The window the window manager made the active one (_NET_ACTIVE_WINDOW); 0 for none.
WId ManagerActiveWindow();
// Where the X server has a window's client area on the screen, and whether it is mapped and seen there (its
// frame and parents mapped too); an empty area when it cannot be read.
struct TScreenArea
{
    QRect Area;
    bool Viewable = false;
};
TScreenArea WindowOnScreen(WId Window);
// The managed window a user sees at a point of the screen: the topmost one the window manager stacks whose client
// area, mapped, holds the point; 0 for none.
WId ManagedWindowAt(const QPoint& Global);
// A click of the left mouse button at a point of the screen, as the X server gets it from a mouse: it goes to the
// window that stands on top at that point, whatever the program thinks is in front. False when it could not be
// given.
bool ClickOnScreen(const QPoint& Global);

// For the first line of a test that means something only under a window manager: run by hand without
// TAROX_TEST_X11, it fails saying so rather than passing or failing for the offscreen platform's reasons.
#define ASSERT_UNDER_WINDOW_MANAGER()                                                                                  \
    ASSERT_TRUE(UnderWindowManager()) << "this test runs on a display with a window manager: "                         \
                                         "TAROX_TEST_X11=1 (ctest label x11)"
