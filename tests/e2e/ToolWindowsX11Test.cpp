// The tool windows the main window owns stay over it; minimised, one of them goes alone: the main window, and the
// other tool windows, stay where the user works with them. The window manager minimised the whole family of a window
// that stands over another: a measuring window minimised took the main window with it.
#include "platform/ui/Forms.h"
#include "support/TestSupport.h"
#include "support/XSession.h"

#include <gtest/gtest.h>

#include <QApplication>

TEST(ToolWindowsX11, AMinimisedToolWindowGoesAloneAndTheOthersStayOverTheMainWindow)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    TOwnedPtr<TForm> main = CreateOwned<TForm>(nullptr);
    main->resize(600, 400);
    MoveOuterTo(main.get(), QPoint(50, 50));
    main->Show();
    SetApplicationMainForm(main.get());
    TOwnedPtr<TForm> first = CreateOwned<TForm>(nullptr);
    TOwnedPtr<TForm> second = CreateOwned<TForm>(nullptr);
    for (TForm* tool : {first.get(), second.get()}) {
        tool->SetOwnedByMainForm(true);
        tool->resize(200, 150);
        MoveOuterTo(tool, QPoint(100 + (tool == second.get() ? 250 : 0), 120));
        tool->Show();
    }
    const auto viewable = [](QWidget* W) { return WindowOnScreen(W->internalWinId()).Viewable; };
    ASSERT_TRUE(WaitUntil([&] { return viewable(main.get()) && viewable(first.get()) && viewable(second.get()); }));

    // The user brings the main window to the front: the tool windows stay over it.
    main->raise();
    main->activateWindow();
    const auto above = [&](QWidget* Tool) {
        const QList<WId> stack = ManagedStackingOrder();
        return stack.indexOf(Tool->internalWinId()) > stack.indexOf(main->internalWinId());
    };
    EXPECT_TRUE(WaitUntil([&] { return above(first.get()) && above(second.get()); })) << "under the main window";

    first->showMinimized();
    // The window manager minimises a window and whatever it takes with it in one step.
    ASSERT_TRUE(WaitUntil([&] { return !viewable(first.get()); }));
    EXPECT_TRUE(viewable(main.get())) << "the main window went with the tool window";
    EXPECT_FALSE(main->isMinimized());
    EXPECT_TRUE(viewable(second.get())) << "the other tool window went with it";

    first->showNormal();
    EXPECT_TRUE(WaitUntil([&] { return viewable(first.get()); }));

    // The main window minimised takes its tool windows with it.
    main->showMinimized();
    EXPECT_TRUE(WaitUntil([&] { return !viewable(main.get()) && !viewable(first.get()) && !viewable(second.get()); }));
    SetApplicationMainForm(nullptr);
}
