#include "trends/ui/WindowCascade.h"

#include "platform/ui/Forms.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace {

// More steps than any screen holds spots along its diagonal; after them the first spot is as good as any.
constexpr int MaxCascadeSteps = 200;

std::vector<QPointer<QWidget>>& PlacedWindows()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

QScreen* ScreenFor(const QWidget* Window, const QPoint& Wanted)
{
    if (QScreen* screen = QGuiApplication::screenAt(Wanted))
        return screen;
    if (QScreen* screen = Window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

QPoint CascadeWindowPosition(const QRect& Available, const QSize& FrameSize, const QPoint& Wanted,
                             const std::vector<QPoint>& Taken)
{
    // The spots a corner may take along each side; 1 when the frame is as large as the area or larger.
    const int spotsX = std::max(0, Available.width() - FrameSize.width()) + 1;
    const int spotsY = std::max(0, Available.height() - FrameSize.height()) + 1;
    const int startX = std::clamp(Wanted.x() - Available.left(), 0, spotsX - 1);
    const int startY = std::clamp(Wanted.y() - Available.top(), 0, spotsY - 1);
    const auto taken = [&Taken](const QPoint& P) {
        return std::any_of(Taken.begin(), Taken.end(), [&P](const QPoint& T) {
            return std::abs(T.x() - P.x()) < WindowCascadeStep / 2 && std::abs(T.y() - P.y()) < WindowCascadeStep / 2;
        });
    };
    for (int i = 0; i < MaxCascadeSteps; ++i) {
        const QPoint spot(Available.left() + (startX + i * WindowCascadeStep) % spotsX,
                          Available.top() + (startY + i * WindowCascadeStep) % spotsY);
        if (!taken(spot))
            return spot;
    }
    return QPoint(Available.left() + startX, Available.top() + startY);
}

QRect MainFormFreeArea()
{
    const QWidget* main = ApplicationMainForm();
    if (!main)
        return {};
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(main))
        if (const QWidget* central = mainWindow->centralWidget(); central && central->isVisible())
            return QRect(central->mapToGlobal(QPoint(0, 0)), central->size());
    return OuterRect(main);
}

void PlaceDeviceWindow(QWidget* Window, const QPoint& Wanted)
{
    if (!Window)
        return;
    std::vector<QPointer<QWidget>>& placed = PlacedWindows();
    placed.erase(std::remove_if(placed.begin(), placed.end(),
                                [Window](const QPointer<QWidget>& W) { return !W || W == Window; }),
                 placed.end());
    std::vector<QPoint> taken;
    for (const QPointer<QWidget>& other : placed)
        taken.push_back(other->pos());
    // The frame the window manager draws round the window: as the platform tells once the window is made,
    // else (a window manager tells it only once the window shows) as it shows round the windows shown.
    QSize frame(0, 0);
    Window->winId();
    if (const QWindow* handle = Window->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        frame = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != Window && other->isVisible())
            frame = frame.expandedTo(other->frameGeometry().size() - other->size());
    QScreen* screen = ScreenFor(Window, Wanted);
    const QRect area = screen ? screen->availableGeometry() : QRect(Wanted, Window->size());

    QSize size = Window->size().expandedTo(Window->minimumSizeHint());
    size.setWidth(std::max(size.width(), WindowTitleWidth(Window)));
    size = size.boundedTo(area.size() - frame).expandedTo(Window->minimumSize().expandedTo(Window->minimumSizeHint()));
    if (size != Window->size())
        Window->resize(size);
    // Within the main window's free area where the frame fits in it; else from its top-left on; else the screen.
    QRect within = area;
    const QRect free = Window != ApplicationMainForm() ? MainFormFreeArea() & area : QRect();
    const QSize outer = size + frame;
    if (free.width() >= outer.width() && free.height() >= outer.height())
        within = free;
    else if (const QRect onward = QRect(free.topLeft(), area.bottomRight()) & area;
             free.isValid() && onward.width() >= outer.width() && onward.height() >= outer.height())
        within = onward;
    Window->move(CascadeWindowPosition(within, outer, Wanted, taken));
    placed.emplace_back(Window);
}
