#include "shell/MainFormDocking.h"

#include "platform/IniFiles.h"
#include "platform/ui/FormPlacement.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <climits>

void TOneDockedSettingsPersistent::SetBoundsFromForm(const QWidget* aForm)
{
    if (!aForm)
        return;
    FTop = aForm->y();
    FLeft = aForm->x();
    FWidth = aForm->width();
    FHeight = aForm->height();
}

bool ReadDockPanelSettings(const TCustomIniFile* Ini, const QString& Section, TOneDockedSettingsPersistent* Record)
{
    if (!Ini || Section.isEmpty() || !Record || !Ini->SectionExists(Section))
        return false;
    auto has = [&](const char* key) { return Ini->ValueExists(Section, QString::fromLatin1(key)); };
    auto readInt = [&](const char* key, Integer def) {
        return Ini->ReadInteger(Section, QString::fromLatin1(key), def);
    };
    Record->FDockedStateIndex = has("Docked_State_Index") ? readInt("Docked_State_Index", 1) : -1;
    if (has("Auto_Hide")) {
        Record->FAutoHide = Ini->ReadBool(Section, QStringLiteral("Auto_Hide"), false);
        if (Record->FAutoHide)
            Record->FVisible = true;
    } else {
        Record->FAutoHide = false;
    }
    Record->FTop = readInt("Top", Record->FTop);
    Record->FLeft = readInt("Left", Record->FLeft);
    if (Record->FDockedStateIndex != 0) {
        Record->FWidth = readInt("Width", Record->FWidth);
        Record->FHeight = readInt("Height", Record->FHeight);
    } else {
        Record->FWidth = readInt("Original_Width", Record->FWidth);
        Record->FHeight = readInt("Original_Height", Record->FHeight);
        Record->FFloatTop = readInt("Float_Top", Record->FTop);
        Record->FFloatLeft = readInt("Float_Left", Record->FLeft);
    }
    Record->FVisible = Ini->ReadBool(Section, QStringLiteral("Visible"), Record->FVisible);
    return true;
}

Integer DockedStateIndexOf(QMainWindow* MainWindow, const QDockWidget* Panel)
{
    if (!Panel)
        return -1;
    if (Panel->isFloating())
        return 0;
    if (!MainWindow)
        return -1;
    switch (MainWindow->dockWidgetArea(const_cast<QDockWidget*>(Panel))) {
    case Qt::LeftDockWidgetArea: return 1;
    case Qt::RightDockWidgetArea: return 2;
    case Qt::BottomDockWidgetArea: return 3;
    default: return -1;
    }
}

bool WriteDockPanelSettings(TCustomIniFile* Ini, const QString& Section, QMainWindow* MainWindow,
                            const QDockWidget* Panel)
{
    if (!Ini || Section.isEmpty() || !Panel)
        return false;
    const Integer state = DockedStateIndexOf(MainWindow, Panel);
    Ini->WriteInteger(Section, QStringLiteral("Docked_State_Index"), state);
    // Panels here never slide away on their own.
    Ini->WriteBool(Section, QStringLiteral("Auto_Hide"), false);
    const QRect bounds = Panel->geometry();
    Ini->WriteInteger(Section, QStringLiteral("Top"), bounds.top());
    Ini->WriteInteger(Section, QStringLiteral("Left"), bounds.left());
    Ini->WriteInteger(Section, QStringLiteral("Width"), bounds.width());
    Ini->WriteInteger(Section, QStringLiteral("Height"), bounds.height());
    // The size a floating panel comes back with: its own while it floats (its window's inner size would make
    // it smaller by its title at every start), else its window's.
    const QWidget* inner = state == 0 ? nullptr : Panel->widget();
    Ini->WriteInteger(Section, QStringLiteral("Original_Width"), inner ? inner->width() : bounds.width());
    Ini->WriteInteger(Section, QStringLiteral("Original_Height"), inner ? inner->height() : bounds.height());
    if (state == 0) {
        const QRect frame = Panel->frameGeometry();
        Ini->WriteInteger(Section, QStringLiteral("Float_Top"), frame.top());
        Ini->WriteInteger(Section, QStringLiteral("Float_Left"), frame.left());
    } else {
        Ini->DeleteKey(Section, QStringLiteral("Float_Top"));
        Ini->DeleteKey(Section, QStringLiteral("Float_Left"));
    }
    Ini->WriteBool(Section, QStringLiteral("Visible"), !Panel->isHidden());
    return true;
}

namespace {
// A panel just floated is placed again each time the window system moves it, until the user takes it (a press on
// it) or docks it; a move while a mouse button is down is the user's drag. A window system busy placing the panel
// itself may drop the move asked for without a word: the place is looked at again a few times in the next two seconds.
class TFloatPlacementWatch : public QObject
{
public:
    explicit TFloatPlacementWatch(QDockWidget* Panel) : QObject(Panel), FPanel(Panel)
    {
        Panel->installEventFilter(this);
        FLookAgain.setSingleShot(true);
        FLookAgain.setInterval(LookAgainMs);
        connect(&FLookAgain, &QTimer::timeout, this, [this] {
            if (++FLooks < MostLooks)
                Place();
        });
    }
    void SetPlacing(bool Value)
    {
        FPlacing = Value;
        FLooks = 0;
        FLookAgain.stop();
        if (Value)
            PlaceLater();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FPanel && FPlacing) {
            switch (Event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::NonClientAreaMouseButtonPress:
                FPlacing = false;
                FLookAgain.stop();
                break;
            case QEvent::Move: PlaceLater(); break;
            default: break;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    static constexpr int LookAgainMs = 100;
    static constexpr int MostLooks = 20;

    void PlaceLater()
    {
        QTimer::singleShot(0, this, [this] { Place(); });
    }
    void Place()
    {
        if (!FPlacing || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        FitFloatingPanel(FPanel);
        FLookAgain.start();
    }

    QDockWidget* FPanel;
    QTimer FLookAgain;
    int FLooks = 0;
    bool FPlacing = false;
};

Qt::DockWidgetArea AreaOf(TDockSite Site)
{
    switch (Site) {
    case dsRight: return Qt::RightDockWidgetArea;
    case dsBottom: return Qt::BottomDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
    }
}

// The first panel already docked in the area, as the tab partner of a new one.
QDockWidget* FirstPanelIn(QMainWindow* MainWindow, Qt::DockWidgetArea Area, const QDockWidget* Except)
{
    for (QDockWidget* panel : MainWindow->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (panel != Except && !panel->isFloating() && MainWindow->dockWidgetArea(panel) == Area)
            return panel;
    return nullptr;
}
} // namespace

QDockWidget* CreateDockPanel(QMainWindow* MainWindow, QWidget* Form, TDockSite Site,
                             const TOneDockedSettingsPersistent* Record, bool UseDefaults, bool Visible)
{
    if (!MainWindow || !Form)
        return nullptr;
    auto* panel = new QDockWidget(Form->windowTitle(), MainWindow);
    panel->setObjectName(QStringLiteral("DockPanel_")
                         + (Form->objectName().isEmpty() ? Form->windowTitle() : Form->objectName()));
    panel->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                       | QDockWidget::DockWidgetFloatable);
    const bool useRecord = Record && !UseDefaults;
    QRect bounds = Form->geometry();
    if (useRecord)
        bounds = QRect(Record->FLeft, Record->FTop, Record->FWidth, Record->FHeight);

    TDockSite site = Site;
    bool visible = Visible;
    if (useRecord) {
        switch (Record->FDockedStateIndex) {
        case 0: site = dsNone; break;
        case 2: site = dsRight; break;
        case 3: site = dsBottom; break;
        default: site = dsLeft; break;
        }
        visible = Record->FVisible;
    }

    // The window loses its own frame and fills the panel, which takes its caption.
    Form->setWindowFlags(Qt::Widget);
    panel->setWidget(Form);
    panel->setWindowTitle(Form->windowTitle());
    QObject::connect(Form, &QWidget::windowTitleChanged, panel, &QDockWidget::setWindowTitle);

    if (site != dsNone) {
        const Qt::DockWidgetArea area = AreaOf(site);
        if (QDockWidget* partner = FirstPanelIn(MainWindow, area, panel))
            MainWindow->tabifyDockWidget(partner, panel);
        else
            MainWindow->addDockWidget(area, panel);
        if (bounds.width() > 0 && bounds.height() > 0)
            MainWindow->resizeDocks({panel}, {site == dsBottom ? bounds.height() : bounds.width()},
                                    site == dsBottom ? Qt::Vertical : Qt::Horizontal);
    } else {
        MainWindow->addDockWidget(Qt::LeftDockWidgetArea, panel);
        panel->setFloating(true);
        if (useRecord && Record->FDockedStateIndex == 0)
            panel->move(Record->FFloatLeft, Record->FFloatTop);
        if (bounds.width() > 0 && bounds.height() > 0)
            panel->resize(bounds.size());
    }
    Form->show();
    panel->setVisible(visible);
    // A stored floating place may lie off the screen, or be larger than it.
    if (site == dsNone && visible)
        QTimer::singleShot(0, panel, [panel] { TFormPlacementStorage::KeepOnScreen(panel); });
    // From now on a panel the user floats gets a floating size of its own, and a place clear of the main window's
    // bars, also where the window system puts it on a later turn of the event loop.
    auto* placing = new TFloatPlacementWatch(panel);
    QObject::connect(panel, &QDockWidget::topLevelChanged, placing, &TFloatPlacementWatch::SetPlacing);
    return panel;
}

namespace {
// The main window's menu bar and tool bars on the screen, where a panel floated from it would cover them.
QList<QRect> BarsOf(const QMainWindow* MainWindow)
{
    QList<QRect> bars;
    if (!MainWindow)
        return bars;
    const auto onScreen = [](const QWidget* Bar) { return QRect(Bar->mapToGlobal(QPoint(0, 0)), Bar->size()); };
    if (QWidget* menu = MainWindow->menuWidget(); menu && menu->isVisible())
        bars << onScreen(menu);
    for (const QToolBar* bar : MainWindow->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->isVisible() && !bar->isFloating())
            bars << onScreen(bar);
    return bars;
}
} // namespace

void FitFloatingPanel(QDockWidget* Panel)
{
    if (!Panel || !Panel->isFloating())
        return;
    const QScreen* screen = Panel->screen() ? Panel->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QSize most = screen->availableGeometry().size() * 2 / 3;
        const QSize size = Panel->size().boundedTo(most).expandedTo(Panel->minimumSizeHint());
        if (size != Panel->size())
            Panel->resize(size);
    }
    // Floated over the main window's menu bar or tool bars (the window system puts a panel floated a second time, or
    // by a double click on its title, where it likes), it stands just below them: they stay at hand.
    int below = INT_MIN;
    const QRect panel = Panel->frameGeometry();
    for (const QRect& bar : BarsOf(qobject_cast<QMainWindow*>(Panel->parentWidget())))
        if (bar.intersects(panel))
            below = std::max(below, bar.bottom() + 1);
    if (below != INT_MIN)
        Panel->move(panel.left(), below);
    TFormPlacementStorage::KeepOnScreen(Panel);
}

void ShowFloatingPanelsOverMainWindow(QMainWindow* MainWindow)
{
    if (!MainWindow || !MainWindow->windowHandle())
        return;
    for (QDockWidget* panel : MainWindow->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!panel->isFloating() || panel->isHidden())
            continue;
        // Shown before the main window had a window of its own, the panel stands on its own: shown again it
        // is the main window's.
        panel->hide();
        panel->winId();
        if (QWindow* window = panel->windowHandle())
            window->setTransientParent(MainWindow->windowHandle());
        panel->show();
        panel->raise();
        QTimer::singleShot(0, panel, [panel] { TFormPlacementStorage::KeepOnScreen(panel); });
    }
}

void KeepSubWindowsTabbed(QMdiArea* Area)
{
    if (!Area || Area->viewMode() != QMdiArea::TabbedView)
        return;
    const QList<QMdiSubWindow*> children = Area->subWindowList();
    if (children.isEmpty())
        return;
    QMdiSubWindow* current = Area->currentSubWindow();
    if (!current)
        current = children.last();
    for (QMdiSubWindow* child : children)
        if (!child->isMaximized())
            child->showMaximized();
    Area->setActiveSubWindow(current);
}
