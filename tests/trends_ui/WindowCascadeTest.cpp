// Where the device windows open: on the screen's available area, each one step on from the device window it
// would cover, wrapping round within the area; and wide enough for the whole title.
#include "trends/ui/WindowCascade.h"

#include "trends/ui/GenericMeasWForms.h"
#include "trends/ui/HARTGenTrendWinForms.h"

#include "platform/ui/Forms.h"

#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QCoreApplication>

#include <vector>

TEST(CascadeWindowPosition, OnTheAreaAndOffTheTakenSpots)
{
    const QRect area(100, 50, 800, 600); // spots for a 300 x 200 frame: x 100..600, y 50..450
    const QSize frame(300, 200);
    struct TCase
    {
        const char* Name;
        QPoint Wanted;
        std::vector<QPoint> Taken;
        QPoint Expected;
    };
    const TCase cases[] = {
        {"a free spot", {200, 100}, {}, {200, 100}},
        {"off the bottom right: moved on", {1000, 900}, {}, {600, 450}},
        {"off the top left: moved on", {-40, -300}, {}, {100, 50}},
        {"taken: one step on", {200, 100}, {{200, 100}}, {230, 130}},
        {"taken twice: two steps on", {200, 100}, {{200, 100}, {230, 130}}, {260, 160}},
        {"nearly the same spot counts as taken", {200, 100}, {{210, 92}}, {230, 130}},
        {"half a step away is free", {200, 100}, {{215, 100}}, {200, 100}},
        // 501 spots across and 401 down: one step from the last spot wraps to 100 + 530 % 501 and 50 + 430 % 401.
        {"a step past the bottom wraps to the top", {1000, 900}, {{600, 450}}, {129, 79}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CascadeWindowPosition(area, frame, c.Wanted, c.Taken), c.Expected) << c.Name;

    // A frame larger than the area along a side goes to that side's start; every spot taken: the first one.
    EXPECT_EQ(CascadeWindowPosition(area, QSize(900, 200), QPoint(400, 300), {}), QPoint(100, 300));
    EXPECT_EQ(CascadeWindowPosition(QRect(0, 0, 300, 200), frame, QPoint(10, 10), {{0, 0}}), QPoint(0, 0));
}

namespace {

class TPlacedMeasWForm : public THARTGenericMeasWForm
{
public:
    using THARTGenericMeasWForm::THARTGenericMeasWForm;
};

} // namespace

TEST(DeviceWindowPlacement, WindowsAskedForAtOneSpotOffTheScreenCascadeOnIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TOwnedPtr<THART_Generic> driver(Create<THART_Generic>(nullptr));
    // Three measuring windows asked for where the node window asks: below the screen's bottom edge.
    std::vector<TOwnedPtr<TPlacedMeasWForm>> windows;
    for (int i = 0; i < 3; ++i) {
        windows.emplace_back(Create<TPlacedMeasWForm>(driver.get(), 0, i, 20, area.bottom() + 200, 0, 0));
        windows.back()->Show();
    }
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_TRUE(area.contains(windows[i]->frameGeometry())) << i;
        for (size_t k = 0; k < i; ++k)
            EXPECT_NE(windows[i]->pos(), windows[k]->pos()) << i << " " << k;
    }
    // Each next one a step to the right of the one before.
    EXPECT_EQ(windows[1]->x(), windows[0]->x() + WindowCascadeStep);
    EXPECT_EQ(windows[2]->x(), windows[1]->x() + WindowCascadeStep);

    // A window that went leaves its spot to the next one.
    const QPoint first = windows[0]->pos();
    windows[0].reset();
    TOwnedPtr<TPlacedMeasWForm> next(Create<TPlacedMeasWForm>(driver.get(), 0, 3, 20, area.bottom() + 200, 0, 0));
    EXPECT_EQ(next->pos(), first);
}

TEST(DeviceWindowPlacement, ALongTitleIsKeptWholeAndTheWindowIsWideEnoughForIt)
{
    TOwnedPtr<THART_Generic> driver(Create<THART_Generic>(nullptr));
    TDevice identity;
    identity.DevFactID = 151;
    identity.DevTypeID = 4;
    identity.DevID = 0x100004;
    identity.DevHARTType = 5;
    driver->SetDeviceIDData(identity);
    driver->SetTag(QStringLiteral("LP330 NORTH TANK LEVEL SENSOR 12"));
    TOwnedPtr<TPlacedMeasWForm> window(Create<TPlacedMeasWForm>(driver.get(), 0, 0, 0, 0, 0, 0));
    const QString title = QStringLiteral("Node [00] - [97.04.100004] LP330 NORTH TANK LEVEL SENSOR 12");
    EXPECT_EQ(window->windowTitle(), title);
    // The title bar's bold text beside the window manager's buttons fits the window.
    QFont bold = window->font();
    bold.setBold(true);
    EXPECT_GT(window->width(), QFontMetrics(bold).horizontalAdvance(title) + 60);
}

// The main window with its tool bar and status bar: a device's trend windows open in the part they leave free, not
// over the tool bar, each one a step on from the last and on the screen; the measuring windows, asked for where the
// node window asks (the middle of the main window), cascade within that part too.
TEST(DeviceWindowPlacement, DeviceWindowsOpenInTheMainWindowsFreeAreaEachOnFromTheLast)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow main;
    QToolBar* bar = main.addToolBar(QStringLiteral("Tools"));
    bar->addAction(QStringLiteral("Add Network"));
    main.setCentralWidget(new QWidget(&main));
    main.statusBar()->showMessage(QStringLiteral("Ready"));
    main.setGeometry(screen.adjusted(10, 10, -10, -10));
    main.show();
    QCoreApplication::processEvents();
    SetApplicationMainForm(&main);
    const QRect free = MainFormFreeArea();
    const QRect toolBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    ASSERT_EQ(free, QRect(main.centralWidget()->mapToGlobal(QPoint(0, 0)), main.centralWidget()->size()));
    ASSERT_FALSE(free.intersects(toolBar));

    TOwnedPtr<THART_Generic> driver(Create<THART_Generic>(nullptr));
    std::vector<TOwnedPtr<THARTGenTrendWindow>> trends;
    for (int i = 0; i < 3; ++i)
        trends.emplace_back(Create<THARTGenTrendWindow>(driver.get(), i, 0));
    const QRect outer = OuterRect(&main);
    const QPoint asked(outer.left() + (outer.width() - 240) / 2, outer.top() + (outer.height() - 260) / 2);
    std::vector<TOwnedPtr<TPlacedMeasWForm>> measuring;
    for (int i = 0; i < 3; ++i)
        measuring.emplace_back(Create<TPlacedMeasWForm>(driver.get(), 0, i, asked.x(), asked.y(), 0, 0));

    std::vector<QWidget*> all;
    for (size_t i = 0; i < trends.size(); ++i) {
        QWidget* trend = trends[i].get();
        const QRect frame = trend->frameGeometry();
        EXPECT_TRUE(free.contains(frame.topLeft())) << "trend " << i;
        EXPECT_FALSE(frame.intersects(toolBar)) << "trend " << i << " covers the tool bar";
        EXPECT_TRUE(screen.contains(frame)) << "trend " << i;
        if (i > 0)
            EXPECT_EQ(trend->x(), trends[i - 1]->x() + WindowCascadeStep) << i;
        all.push_back(trend);
    }
    for (size_t i = 0; i < measuring.size(); ++i) {
        EXPECT_TRUE(free.contains(measuring[i]->frameGeometry())) << "measuring window " << i;
        all.push_back(measuring[i].get());
    }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            EXPECT_NE(all[i]->pos(), all[k]->pos()) << i << " " << k;
    measuring.clear();
    trends.clear();
    SetApplicationMainForm(nullptr);
}
