/*
 * Drives the controls of a window as a user would and notes what each press visibly does. An
 * action is run between two text snapshots of the window, the sweep's folder, the shown windows
 * and the list of dialogs, and whatever differs becomes its effects. Dialogs raised on the way are
 * answered by functions the sweep's constructor installs, so nothing waits for a person. An action
 * that saves is then run again with targets that must fail, to see whether the user is told and
 * the disk is left as it was. Sweep repeats this until no untried control is left, and Faults
 * turns the collected records into complaints.
 */
#include "support/ActionSweep.h"

#include "platform/ui/Charts.h"
#include "support/FileSizeLimit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <unistd.h>

// The name is the identity of a control in the whole sweep: the sets of done and skipped controls,
// the list of actions without effect and the reports go by it. The object name wins, then the
// text, then the class. A QToolButton with neither name nor text is called "QToolButton", so two
// of them in one window share a name and Sweep presses just the first it finds.
QString SweepNameOf(QObject* Object)
{
    if (!Object->objectName().isEmpty())
        return Object->objectName();
    if (auto* button = qobject_cast<QAbstractButton*>(Object); button && !button->text().isEmpty())
        return button->text();
    if (auto* action = qobject_cast<QAction*>(Object))
        return action->text();
    return QString::fromLatin1(Object->metaObject()->className());
}

namespace {

// The control belongs to the window itself: inside it, and not in another window of its own (a window shown
// inside another, as a node window in the main window, has its parent's window).
bool OfWindow(QWidget* Control, QWidget* Window)
{
    return Control->window() == Window->window() && (Control == Window || Window->isAncestorOf(Control));
}

} // namespace

// The list is a snapshot of the moment. Any press may delete, hide or disable a button in it, so
// callers act on one entry and ask for the list again.
std::vector<QAbstractButton*> PressableButtons(QWidget* Window)
{
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* button : Window->findChildren<QAbstractButton*>()) {
        if (!OfWindow(button, Window) || !button->isVisible() || !button->isEnabled())
            continue;
        // Buttons that are parts of a larger control, such as the scroll arrows of a tab bar or
        // the corner button of a table, are no actions of the window. They are recognised by
        // walking up the parents as far as Window, which is not tested itself.
        bool inner = false;
        for (QWidget* w = button->parentWidget(); w && w != Window; w = w->parentWidget())
            if (qobject_cast<QTabBar*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)
                || qobject_cast<QScrollBar*>(w) || qobject_cast<QAbstractItemView*>(w))
                inner = true;
        // A radio button already chosen does nothing when chosen again.
        if (auto* radio = qobject_cast<QRadioButton*>(button); radio && radio->isChecked())
            inner = true;
        // A tool bar's own extension arrow.
        if (button->objectName() == QLatin1String("qt_toolbar_ext_button"))
            inner = true;
        if (!inner)
            found.push_back(button);
    }
    return found;
}

// Just the two policies under which a widget offers a menu of its own are taken. A widget with the
// default policy is left out, even if it handles the context menu event itself.
std::vector<QWidget*> PopupMenuOwners(QWidget* Window)
{
    std::vector<QWidget*> found;
    for (QWidget* w : Window->findChildren<QWidget*>())
        if (OfWindow(w, Window) && w->isVisible() && w->isEnabled()
            && (w->contextMenuPolicy() == Qt::CustomContextMenu || w->contextMenuPolicy() == Qt::ActionsContextMenu))
            found.push_back(w);
    return found;
}

// Opens the context menu and returns it still open; the caller has to close it. The menu is found
// as the active popup once the event has been handled, so it must still be up when the owner's
// handler returns. The result is null when no menu appears after three tries.
QMenu* OpenPopupMenuOf(QWidget* Owner)
{
    QWidget* target = Owner;
    QPoint at = Owner->rect().center();
    // In an item view the menu usually depends on the cell below the mouse, so a real cell is
    // aimed at. With no current cell it is row 0, and column 1 if there is more than one column,
    // otherwise column 0. That cell is clicked first, so that handlers that ask for the current
    // index find one. The point is in viewport coordinates, which fits the target chosen next.
    if (auto* view = qobject_cast<QAbstractItemView*>(Owner); view && view->model() && view->model()->rowCount()) {
        QModelIndex cell = view->currentIndex();
        if (!cell.isValid())
            cell = view->model()->index(0, view->model()->columnCount() > 1 ? 1 : 0);
        at = view->visualRect(cell).center();
        if (!view->currentIndex().isValid())
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(Owner))
        target = area->viewport();
    // The right button goes down and up first, as the user's does.
    QTest::mousePress(target, Qt::RightButton, {}, at);
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
    // A window shown just now may let the first click pass: the user clicks again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return menu;
    }
    return nullptr;
}

// A check box or radio button reacts to clicks on its indicator and label, not on its whole
// rectangle. Stretched by a layout to 400 pixels with a short label, its centre at 200 would be
// empty space and the click would be lost. The indicator is hit instead.
QPoint ButtonClickPoint(QAbstractButton* Button)
{
    QStyleOptionButton option;
    option.initFrom(Button);
    if (qobject_cast<QCheckBox*>(Button))
        return Button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, Button).center();
    if (qobject_cast<QRadioButton*>(Button))
        return Button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, Button).center();
    return Button->rect().center();
}

namespace {

QString AxisState(const TChartAxis* Axis)
{
    if (!Axis)
        return {};
    // Seventeen significant digits tell any two doubles apart, so even the smallest shift of an
    // axis limit changes the text. 0.1 is written as 0.10000000000000001.
    return QStringLiteral("%1%2 %3..%4 %5")
        .arg(Axis->Title(), Axis->Visible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"))
        .arg(Axis->Minimum(), 0, 'g', 17)
        .arg(Axis->Maximum(), 0, 'g', 17)
        .arg(Axis->CustomLabelCount());
}

// Axes, series switches and all points go into the text, so a zoom, a hidden series and changed
// data each show up as a change of the window.
QString ChartState(const TChart* Chart)
{
    QStringList parts;
    for (const TChartAxis* axis : {Chart->LeftAxis(), Chart->RightAxis(), Chart->BottomAxis(), Chart->TopAxis()})
        parts << AxisState(axis);
    for (int a = 0; a < Chart->CustomAxisCount(); ++a)
        parts << AxisState(Chart->CustomAxis(a));
    for (int s = 0; s < Chart->SeriesCount(); ++s) {
        const TChartSeries* series = Chart->Series(s);
        QString points;
        for (int i = 0; i < series->Count(); ++i)
            points += QStringLiteral("(%1,%2)").arg(series->XValue(i), 0, 'g', 17).arg(series->YValue(i), 0, 'g', 17);
        parts << QStringLiteral("%1 %2 %3").arg(series->Title(), series->Active() ? QStringLiteral("on") : QStringLiteral("off"),
                                               points);
    }
    return parts.join('|');
}

} // namespace

QString SweptViewState(QAbstractItemView* View)
{
    QStringList cells;
    QAbstractItemModel* model = View->model();
    if (!model)
        return {};
    std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& Parent) {
        // The limit keeps a huge table from slowing down every snapshot. It is tested before a row
        // and not inside it, so a row once begun is completed: with 3 columns the list stops at
        // 20001 cells, after row 6667. What lies beyond is not compared, but the current cell and
        // the selection are added in any case.
        for (int r = 0; r < model->rowCount(Parent) && cells.size() < 20000; ++r)
            for (int c = 0; c < model->columnCount(Parent); ++c) {
                const QModelIndex index = model->index(r, c, Parent);
                cells << index.data(Qt::DisplayRole).toString() + '|' + index.data(Qt::CheckStateRole).toString();
                // Children hang below column 0 by the convention of Qt's models, so the descent is
                // made once per row. The rows of a branch follow directly after its parent's first
                // cell.
                if (c == 0 && model->hasChildren(index))
                    rows(index);
            }
    };
    rows(QModelIndex());
    const QModelIndex current = View->currentIndex();
    cells << QStringLiteral("current %1 %2").arg(current.row()).arg(current.column());
    if (View->selectionModel())
        for (const QModelIndex& selected : View->selectionModel()->selectedIndexes())
            cells << QStringLiteral("selected %1 %2").arg(selected.row()).arg(selected.column());
    return cells.join(';');
}

// Writes what the window shows as one line or more per widget, to be compared with another
// snapshot of the same run. It is no format to store: the lines begin with addresses. OwnTick
// holds the buttons whose check mark is not to count, and Restless the widgets whose contents
// change without an action.
QString SweptWindowState(QWidget* Window, const std::set<QObject*>& OwnTick, const std::set<const QWidget*>& Restless)
{
    QStringList parts{Window->windowTitle()};
    for (QWidget* w : Window->findChildren<QWidget*>()) {
        if (!OfWindow(w, Window))
            continue;
        // The address makes a widget that was replaced by another with the same text count as a
        // change. The letters tell visible from hidden and enabled from disabled, so "...ve"
        // turning into "...vd" is how a control that was greyed out is noticed.
        QString s = QString::number(quintptr(w), 16) + (w->isVisible() ? 'v' : 'h') + (w->isEnabled() ? 'e' : 'd');
        if (Restless.count(w)) {
            parts << s;
            continue;
        }
        // The first matching class decides, and what is nested in a widget is covered by its own
        // line, since findChildren goes down all levels. The tick of a button in OwnTick is
        // written as a fixed '-', so it cannot differ between two snapshots, while its text still
        // can.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            s += button->text() + (OwnTick.count(button) ? '-' : button->isChecked() ? '1' : '0');
        else if (auto* label = qobject_cast<QLabel*>(w))
            s += label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            s += edit->text();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            s += spin->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            s += combo->currentText() + '#' + QString::number(combo->count());
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            s += QString::number(tabs->currentIndex());
        else if (auto* stack = qobject_cast<QStackedWidget*>(w))
            s += QString::number(stack->currentIndex());
        else if (auto* text = qobject_cast<QTextEdit*>(w))
            s += text->toPlainText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            s += plain->toPlainText();
        else if (auto* view = qobject_cast<QAbstractItemView*>(w))
            s += SweptViewState(view);
        else if (auto* bar = qobject_cast<QStatusBar*>(w))
            s += bar->currentMessage();
        else if (auto* progress = qobject_cast<QProgressBar*>(w))
            s += QString::number(progress->value());
        else if (auto* chart = qobject_cast<TChart*>(w))
            s += ChartState(chart);
        parts << s;
    }
    return parts.join('\n');
}

// Menus are left out because opening and closing one is part of choosing from it, not an effect. A
// floating dock can be met twice, as a top-level window and as a child, and the set keeps it once.
std::set<QWidget*> ShownTopLevelWindows()
{
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w)) {
            shown.insert(w);
            // A window docked in another is a window of its own to the user.
            for (QDockWidget* dock : w->findChildren<QDockWidget*>())
                if (dock->isVisible())
                    shown.insert(dock);
        }
    return shown;
}

// Installs the answers for dialogs that come up during the sweep. The functions hold this object's
// address, so it must stay where it is while they are installed, and the dialogs object must
// outlive it, as the destructor uses it again.
TActionSweep::TActionSweep(TScriptedDialogs& Dialogs, const QString& Folder) : FDialogs(Dialogs), FFolder(Folder)
{
    TScriptedDialogs::TAnswersOfOthers answers;
    // A question is answered with its cancel button: the box itself is what the user is told. While a refused
    // save is walked, the user agrees to overwrite the file he chose.
    answers.Message = [this](const TMessageDlgRequest& Request) {
        // Only the first twelve characters of the question are compared, because the file name
        // further on differs from save to save. The answer is Yes solely while FRefusedBase is
        // set, that is while WalkRefusals runs; at other times the cancel button is taken.
        if (!FRefusedBase.isEmpty() && Request.Buttons.Contains(mbYes)
            && Request.Msg.startsWith(OverwriteFileQuestion(QString()).left(12)))
            return mrYes;
        return ModalResultOf(CancelMsgDlgButton(Request.Buttons));
    };
    // A save goes to a new file of the folder (or to the refused file walked); an open takes the newest file there
    // of the dialog's kind.
    answers.File = [this](const TFileDialogRequest& Request) -> QString {
        const QString ext = Request.DefaultExt.isEmpty() ? QStringLiteral("dat") : Request.DefaultExt;
        if (Request.Kind == fdkSave && !FRefusedBase.isEmpty())
            return FRefusedBase + QLatin1Char('.') + ext;
        // The running number gives each save a name of its own: the first with the extension csv
        // goes to swept1.csv, the next with txt to swept2.txt. So the file seen afterwards can be
        // matched to the save that wrote it by its base name alone.
        if (Request.Kind == fdkSave)
            return QDir(FFolder).filePath(QStringLiteral("swept%1.%2").arg(++FSaved).arg(ext));
        // QDir::Time sorts the newest first, so an open dialog tends to get what the sweep has
        // just saved. With no file of that extension the name returned is empty.
        const QFileInfoList files =
            QDir(FFolder).entryInfoList({QStringLiteral("*.") + ext}, QDir::Files, QDir::Time);
        return files.isEmpty() ? QString() : files.front().filePath();
    };
    // A form is closed as the user closes it, unless the sweep answers it itself.
    answers.Modal = [this](TCustomForm* Form) { return OnModal ? OnModal(Form) : mrCancel; };
    FDialogs.AnswerOthersWith(std::move(answers));
}

// The installed functions point into this object and must be withdrawn before it is gone; a dialog
// raised later would otherwise call into freed memory.
TActionSweep::~TActionSweep()
{
    FDialogs.AnswerOthersWith({});
}

// Size and time of change stand beside the name, so a file that is written again under its old
// name also counts as an effect. Subfolders are not listed, which keeps the files WalkRefusals
// puts in its own folder out of the comparison.
QStringList TActionSweep::Files() const
{
    QStringList files;
    for (const QFileInfo& file : QDir(FFolder).entryInfoList(QDir::Files, QDir::Name))
        files << file.fileName() + ' ' + QString::number(file.size()) + ' '
                     + QString::number(file.lastModified().toMSecsSinceEpoch());
    return files;
}

// Lists what can be chosen now from the menu bars and context menus, with the full path as name,
// such as "menu: File > Export". This is not a passive look: sub-menus are told that they open,
// and context menus are really opened and closed. Such a handler may rebuild its actions, so
// Action is tested again before use. Owner is null for a choice of the menu bar.
std::vector<TActionSweep::TMenuChoice> TActionSweep::MenuChoices(QWidget* Window)
{
    std::vector<TMenuChoice> found;
    std::function<void(QWidget*, const QList<QAction*>&, const QString&)> collect =
        [&](QWidget* Owner, const QList<QAction*>& Actions, const QString& Path) {
            for (QAction* action : Actions) {
                if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
                    continue;
                const QString name = Path + action->text();
                if (QMenu* sub = action->menu()) {
                    // A sub-menu fills itself as it opens, as it does for the user.
                    emit sub->aboutToShow();
                    collect(Owner, sub->actions(), name + QStringLiteral(" > "));
                } else {
                    found.push_back({Owner, action, name});
                }
            }
        };
    for (QMenuBar* bar : Window->findChildren<QMenuBar*>())
        if (OfWindow(bar, Window) && bar->isVisible())
            collect(nullptr, bar->actions(), QStringLiteral("menu: "));
    for (QWidget* owner : PopupMenuOwners(Window)) {
        const QString path = SweepNameOf(owner) + QStringLiteral(" menu: ");
        // Under this policy the entries are the widget's own actions and can be read directly. A
        // custom menu exists only once its handler has made it, so it has to be opened. It is
        // closed, and the events processed, before the next owner, or OpenPopupMenuOf could take
        // it for that owner's menu.
        if (owner->contextMenuPolicy() == Qt::ActionsContextMenu) {
            collect(owner, owner->actions(), path);
        } else if (QMenu* menu = OpenPopupMenuOf(owner)) {
            collect(owner, menu->actions(), path);
            menu->close();
            QApplication::processEvents();
        }
    }
    return found;
}

namespace {

// An action that widens or undoes a zoom, or lines the time axis up again: it is used on a zoomed chart.
bool UndoesAZoom(const QString& Name)
{
    for (const char* word : {"Zoom -", "ZoomOut", "Reset Zoom", "ResetZoom", "Auto Alignment"})
        if (Name.contains(QLatin1String(word)))
            return true;
    return false;
}

// The window's charts zoomed in with its own "Zoom +" until the distance or time axis of each starts above 0
// (a zoom out does nothing at 0).
void ZoomIn(QWidget* Window)
{
    // An enabled action is preferred, and a button is taken only when there is no such action.
    // With neither, the window stays as it is.
    QObject* zoomIn = nullptr;
    for (QAction* action : Window->findChildren<QAction*>())
        if (action->text() == QLatin1String("Zoom +") && action->isEnabled())
            zoomIn = action;
    for (QAbstractButton* button : Window->findChildren<QAbstractButton*>())
        if (!zoomIn && button->text() == QLatin1String("Zoom +") && button->isEnabled())
            zoomIn = button;
    const auto zoomed = [Window] {
        for (TChart* chart : Window->findChildren<TChart*>())
            if (chart->isVisible() && chart->BottomAxis()->Minimum() <= 0)
                return false;
        return true;
    };
    // One press is made even if the charts already start above 0, so there is a zoom step to undo.
    // After that it goes on until each visible chart's bottom axis starts above 0. The bound of 40
    // ends the loop for a chart that never gets there, such as one whose axis stays at 0.
    for (int i = 0; zoomIn && i < 40 && (i == 0 || !zoomed()); ++i) {
        if (auto* action = qobject_cast<QAction*>(zoomIn))
            action->trigger();
        else
            static_cast<QAbstractButton*>(zoomIn)->click();
        QApplication::processEvents();
    }
}

// The window drawn as the user sees it: what waits in the event queue done, and each chart drawn, which fits its
// automatic axes to its data.
void Settle(QWidget* Window)
{
    QApplication::processEvents();
    for (TChart* chart : Window->findChildren<TChart*>())
        if (chart->isVisible())
            chart->Replot();
    QApplication::processEvents();
}

} // namespace

// Runs Do once between two snapshots and records the differences under Name. Window and Control
// are guarded because Do may destroy both. Afterwards the traces are cleared away, the tick set
// back and opened windows closed, so that the next action starts from a comparable state. For an
// action that saves, Do is run again by WalkRefusals, so it has to be repeatable.
void TActionSweep::Trigger(QWidget* Window, QObject* Control, const QString& Name, const std::function<void()>& Do)
{
    QPointer<QWidget> window(Window);
    TSweptAction swept{FLabel, Name, {}};
    // A checkable control changes its own tick whenever it is pressed. Counted as an effect, that
    // would hide a check box that does nothing else, so the control's buttons are collected here
    // and their ticks left out of both snapshots.
    std::set<QObject*> ownTick;
    bool checkable = false;
    QPointer<QObject> control(Control);
    if (auto* button = qobject_cast<QAbstractButton*>(Control)) {
        checkable = button->isCheckable();
        ownTick.insert(button);
        // A tool button with a default action merely shows that action, so the action is followed
        // from here on, and all that displays it joins ownTick. The guard named control keeps
        // pointing at the button that was pressed.
        if (QToolButton* tool = qobject_cast<QToolButton*>(button); tool && tool->defaultAction())
            Control = tool->defaultAction();
    }
    if (auto* action = qobject_cast<QAction*>(Control)) {
        checkable = checkable || action->isCheckable();
        for (QObject* shown : action->associatedObjects())
            ownTick.insert(shown);
    }
    // This hook runs before the snapshot, so what it prepares is not counted as an effect.
    // BeforeAct runs after it, and a change made there does count.
    if (BeforeTrigger)
        BeforeTrigger(Name);
    if (UndoesAZoom(Name))
        ZoomIn(Window);
    Settle(Window);
    const QString state = SweptWindowState(Window, ownTick, Restless) + (MoreState ? MoreState() : QString());
    // The list of dialogs is only read here, never emptied: the entries from this index on were
    // raised by the action. With 5 shown before and 7 after, entries 5 and 6 are its own.
    const std::size_t dialogs = FDialogs.Shown().size();
    const QStringList files = Files();
    // The windows shown before, each with its name then: the action may close one and free it, and a window it
    // opens may then be given the freed one's place in memory. Only a window whose guard still holds is the same.
    struct TShownBefore
    {
        QPointer<QWidget> Window;
        QString Name;
        bool Swept;
    };
    std::vector<TShownBefore> windows;
    for (QWidget* w : ShownTopLevelWindows())
        windows.push_back({w, SweepNameOf(w), w == Window});
    if (BeforeAct)
        BeforeAct(Window, control, Name);
    Do();
    QApplication::processEvents();
    if (!WaitQuiet())
        swept.Effects << QStringLiteral("(the line did not rest)");
    if (window)
        Settle(window);
    for (std::size_t i = dialogs; i < FDialogs.Shown().size(); ++i) {
        const TShownDialog& shown = FDialogs.Shown()[i];
        // A missing title is noted apart from the effects, since the dialog itself is an effect
        // and the action would otherwise pass without complaint.
        if ((shown.Kind == sdkOpenFile || shown.Kind == sdkSaveFile) && shown.Caption.trimmed().isEmpty())
            FUntitled << FLabel + QStringLiteral(": ") + Name + QStringLiteral(" raises a file dialog without a title");
        swept.Effects << (shown.Kind == sdkMessage ? QStringLiteral("message \"%1\"").arg(shown.Msg)
                          : shown.Kind == sdkModalForm ? QStringLiteral("dialog %1").arg(shown.FormClassName)
                                                       : QStringLiteral("file dialog \"%1\"").arg(shown.Caption));
    }
    if (Files() != files)
        swept.Effects << QStringLiteral("file");
    const std::set<QWidget*> shownNow = ShownTopLevelWindows();
    // A window that is gone or hidden cannot be compared, so its closing stands in place of the
    // snapshot. The loop below then skips the swept window and does not report it a second time.
    if (!window || !window->isVisible()) {
        swept.Effects << QStringLiteral("window closed");
    } else if (SweptWindowState(window, ownTick, Restless) + (MoreState ? MoreState() : QString()) != state) {
        swept.Effects << QStringLiteral("window changed");
    }
    std::set<QWidget*> stillShown;
    for (const TShownBefore& before : windows) {
        if (before.Window && shownNow.count(before.Window))
            stillShown.insert(before.Window);
        else if (!before.Swept)
            swept.Effects << QStringLiteral("window closed: ") + before.Name;
    }
    std::vector<QPointer<QWidget>> opened;
    for (QWidget* w : shownNow)
        if (!stillShown.count(w)) {
            swept.Effects << QStringLiteral("window opened: ") + SweepNameOf(w);
            opened.emplace_back(w);
        }
    if (AfterAct)
        AfterAct(window, control, swept);
    // Ticked back, past any window the tick opened.
    if (checkable && window && window->isVisible() && control) {
        // A second trigger takes the tick from on back to off, or the reverse. It comes after the
        // comparison and AfterAct, so its own consequences are not recorded as effects of the
        // action.
        if (auto* action = qobject_cast<QAction*>(Control))
            action->trigger();
        else if (auto* button = qobject_cast<QAbstractButton*>(control.data()))
            button->click();
        QApplication::processEvents();
        WaitQuiet();
        QApplication::processEvents();
    }
    for (const QPointer<QWidget>& w : opened)
        if (w && w->isVisible() && w != Window) {
            w->close();
            QApplication::processEvents();
        }
    FSwept.push_back(swept);
    // A save dialog answered with a new file: the action is a save. Its file must be there, and each refusal is
    // walked.
    if (!WalksSaves || ChoosesAFile.count(Name))
        return;
    for (std::size_t i = dialogs; i < FDialogs.Shown().size(); ++i) {
        const TShownDialog shown = FDialogs.Shown()[i];
        if (shown.Kind != sdkSaveFile || shown.Answer != mrOk)
            continue;
        // The base name and extension are split so that a program which changes the extension is
        // still found: for the answer swept3.csv, a file swept3.txt counts as written too. Kind is
        // the extension of the answer, and WalkRefusals needs it to place the file to be kept.
        TSweptSave save{FLabel, Name, QFileInfo(shown.AnswerFileName).suffix(), {}, {}};
        const QString base = QFileInfo(shown.AnswerFileName).completeBaseName();
        bool written = false;
        for (const QFileInfo& file : QDir(FFolder).entryInfoList(QDir::Files))
            written = written || file.completeBaseName() == base;
        if (!written)
            save.Written = QStringLiteral("its save dialog answered \"%1\", and no such file was written").arg(shown.AnswerFileName);
        // The save is stored even if the window has closed and nothing can be walked; Faults then
        // sees fewer than three refusals and says so. The break below means that an action with
        // several save dialogs is walked once, for the first one accepted.
        if (window && window->isVisible())
            WalkRefusals(window, save, Do);
        FSaves.push_back(save);
        break;
    }
}

namespace {

const char* RefusalName(TSaveRefusal Refusal)
{
    switch (Refusal) {
    case TSaveRefusal::FolderIsAFile: return "a folder that is a file";
    case TSaveRefusal::UnderProc: return "a folder under /proc";
    case TSaveRefusal::ExistingFileKept: return "an existing file on a full disk";
    }
    return "";
}

QByteArray BytesOf(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool PutBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
}

// The files of a folder, each with its bytes.
QStringList FolderHolds(const QString& Folder)
{
    QStringList held;
    // Hidden files are included, so a temporary or backup file that a failed save leaves behind
    // under a name with a dot is noticed as well.
    for (const QFileInfo& file : QDir(Folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        held << file.fileName() + QLatin1Char('=') + QString::fromLatin1(BytesOf(file.filePath()).toHex());
    return held;
}

// The system's words for a file that cannot be made in Folder (a probe made and removed where it can).
QString ReasonNoFileIn(const QString& Folder)
{
    // The reason is asked of the system rather than fixed, since it can depend on the kernel and
    // the user's rights. O_EXCL makes sure that the probe never touches a file already there, and
    // errno is read before any other call can change it.
    const QByteArray probe = QFile::encodeName(Folder + QStringLiteral("/.sweep-probe-") + QString::number(::getpid()));
    const int fd = ::open(probe.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}

} // namespace

// Repeats a save with three targets that must fail and adds a record for each to Save. A refusal
// passes when the save dialog came again, one text named both the file and the system's reason,
// and the folder holds the same bytes as before. If the window closes on the way, the remaining
// targets are left out.
void TActionSweep::WalkRefusals(QWidget* Window, TSweptSave& Save, const std::function<void()>& Do)
{
    QPointer<QWidget> window(Window);
    const QString refusedIn = QDir(FFolder).filePath(QStringLiteral("refused"));
    QDir().mkpath(refusedIn);
    // Save is appended to FSaves only after this walk, so the number is that of the save being
    // walked: refused1 for the first, refused2 for the second. The files of earlier walks stay in
    // the folder and do not get in the way.
    const QString name = QStringLiteral("refused%1").arg(FSaves.size() + 1);
    const QByteArray oldBytes("the user's file, which a save that fails leaves as it was\n");
    for (TSaveRefusal refusal : {TSaveRefusal::FolderIsAFile, TSaveRefusal::UnderProc, TSaveRefusal::ExistingFileKept}) {
        if (!window || !window->isVisible())
            break;
        TSweptSave::TRefused refused{refusal, {}, {}, {}};
        switch (refusal) {
        // A plain file stands where the path needs a folder, as in
        // refused/refused1-plain/refused1.csv. Opening such a path fails with ENOTDIR, whatever
        // rights the user has.
        case TSaveRefusal::FolderIsAFile: {
            const QString plain = QDir(refusedIn).filePath(name + QStringLiteral("-plain"));
            PutBytes(plain, oldBytes);
            refused.File = plain + QLatin1Char('/') + name;
            refused.Reason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
            break;
        }
        case TSaveRefusal::UnderProc:
            refused.File = QStringLiteral("/proc/") + name;
            refused.Reason = ReasonNoFileIn(QStringLiteral("/proc"));
            break;
        case TSaveRefusal::ExistingFileKept:
            refused.File = QDir(refusedIn).filePath(name);
            // File is kept without extension, because the answer to the save dialog appends it.
            // Here the extension has to be added by hand, so that the old file lies exactly where
            // the save will go and the overwrite question comes up.
            PutBytes(refused.File + QLatin1Char('.') + Save.Kind, oldBytes);
            refused.Reason = QString::fromLocal8Bit(std::strerror(EFBIG));
            break;
        }
        // Taken after the target has been prepared, so that the files put there for the test do
        // not count as a change made by the save.
        const QStringList before = FolderHolds(refusedIn);
        const std::size_t mark = FDialogs.Shown().size();
        const std::set<QWidget*> shownBefore = ShownTopLevelWindows();
        FRefusedBase = refused.File;
        {
            // The disk is full only while the save runs: the file kept is written before.
            const std::unique_ptr<TFileSizeLimit> full =
                refusal == TSaveRefusal::ExistingFileKept ? std::make_unique<TFileSizeLimit>(16) : nullptr;
            Do();
            QApplication::processEvents();
            WaitQuiet();
            QApplication::processEvents();
        }
        // From here dialogs get their usual answers again. Left set, the name would send later
        // saves to the refused place and agree to overwrite there.
        FRefusedBase.clear();
        // What the user is told: the messages, the window's own texts and those of a window the save opened.
        QStringList texts;
        bool dialog = false;
        for (std::size_t i = mark; i < FDialogs.Shown().size(); ++i) {
            const TShownDialog& shown = FDialogs.Shown()[i];
            dialog = dialog || shown.Kind == sdkSaveFile;
            if (shown.Kind == sdkMessage)
                texts << shown.Msg;
        }
        std::vector<QPointer<QWidget>> opened;
        for (QWidget* w : ShownTopLevelWindows())
            if (!shownBefore.count(w))
                opened.emplace_back(w);
        QStringList windowTexts;
        if (window)
            windowTexts << SweptWindowState(window, {}, Restless).split(QLatin1Char('\n'));
        for (const QPointer<QWidget>& w : opened)
            if (w)
                windowTexts << SweptWindowState(w).split(QLatin1Char('\n'));
        bool told = false;
        // Path and reason must stand together in one text. A message is searched as a whole, but
        // the windows' contents were split at line breaks, so there both have to be on the same
        // line. The path is compared without extension.
        for (const QString& text : texts + windowTexts)
            told = told || (text.contains(refused.File) && text.contains(refused.Reason));
        QStringList faults;
        // Without a second save dialog the target was never offered, so the missing message is not
        // held against the save as well. The state of the folder is checked in either case.
        if (!dialog)
            faults << QStringLiteral("raised no save dialog again");
        else if (!told)
            faults << QStringLiteral("no text names \"%1.*\" with \"%2\"; the messages: %3")
                          .arg(refused.File, refused.Reason,
                               texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(" | ")));
        if (FolderHolds(refusedIn) != before)
            faults << QStringLiteral("the disk changed: %1 held\n%2\nand holds\n%3")
                          .arg(refusedIn, before.join(QLatin1Char('\n')), FolderHolds(refusedIn).join(QLatin1Char('\n')));
        refused.Fault = faults.join(QStringLiteral("; "));
        for (const QPointer<QWidget>& w : opened)
            if (w && w->isVisible() && w != Window) {
                w->close();
                QApplication::processEvents();
            }
        Save.Refused.push_back(refused);
    }
}

void TActionSweep::TriggerChoice(QWidget* Window, const TMenuChoice& Choice)
{
    QPointer<QAction> action = Choice.Action;
    QWidget* owner = Choice.Owner;
    // Chosen as the user chooses: the menu opens, and the choice closes it.
    Trigger(Window, action, Choice.Name, [action, owner] {
        // A context menu is opened again because its handler may prepare something for the cell
        // below the mouse that the action relies on. If the handler replaces its actions while
        // doing so, the guard turns null and nothing is triggered. This also happens afresh for
        // each refused save.
        if (owner && owner->contextMenuPolicy() == Qt::CustomContextMenu)
            if (QMenu* menu = OpenPopupMenuOf(owner))
                menu->close();
        if (action)
            action->trigger();
    });
}

// Triggers one control by name, buttons before menu choices, and returns false if none has it. It
// neither asks nor updates the set of done controls, so a later Sweep presses the control again.
// Label stays in force for the records that follow until it is set anew.
bool TActionSweep::TriggerNamed(QWidget* Window, const QString& Label, const QString& Name)
{
    FLabel = Label;
    for (QAbstractButton* b : PressableButtons(Window))
        if (SweepNameOf(b) == Name) {
            Trigger(Window, b, Name, [b] { QTest::mouseClick(b, Qt::LeftButton, {}, ButtonClickPoint(b)); });
            return true;
        }
    for (const TMenuChoice& choice : MenuChoices(Window))
        if (choice.Name == Name && choice.Action) {
            TriggerChoice(Window, choice);
            return true;
        }
    return false;
}

// Presses one untried control per round and then looks at the window afresh, since any action may
// add, remove or disable others. Buttons come first, and menus are opened only when no button is
// left. It returns true when nothing is left to try and false once the window is closed or hidden.
// What was done is remembered under the label between calls, so sweeping again under the same
// label tries just what is new.
bool TActionSweep::Sweep(QWidget* Window, const QString& Label)
{
    // The label of a sweep this one runs inside is its own again afterwards.
    struct TLabelKept
    {
        QString& Label;
        QString Kept;
        ~TLabelKept() { Label = Kept; }
    } kept{FLabel, FLabel};
    FLabel = Label;
    QPointer<QWidget> window(Window);
    // The sweep's eye first: the window left alone does not change, so that a change seen after an action is its.
    Settle(Window);
    const QString still = SweptWindowState(Window, {}, Restless) + (MoreState ? MoreState() : QString());
    Settle(Window);
    if (SweptWindowState(Window, {}, Restless) + (MoreState ? MoreState() : QString()) != still)
        FChangingByItself << Label;
    const auto key = [&](const QString& Name) { return Label + QStringLiteral(": ") + Name; };
    for (;;) {
        if (!window || !window->isVisible())
            return false;
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : PressableButtons(Window)) {
            const QString name = SweepNameOf(b);
            if (!FDone.count(key(name)) && !LeftAlone.count(name) && (!Only || Only(name))) {
                button = b;
                break;
            }
        }
        if (button) {
            // The name is taken before the press, as the press may change the text or delete the
            // button. An unnamed button that switches between "Start" and "Stop" is thus pressed
            // once under each text, and the loop still ends because both keys are then done.
            const QString name = SweepNameOf(button);
            Trigger(Window, button, name, [button] { QTest::mouseClick(button, Qt::LeftButton, {}, ButtonClickPoint(button)); });
            FDone.insert(key(name));
            continue;
        }
        bool any = false;
        for (const TMenuChoice& choice : MenuChoices(Window)) {
            if (FDone.count(key(choice.Name)) || LeftAlone.count(choice.Name) || !choice.Action
                || (Only && !Only(choice.Name)))
                continue;
            TriggerChoice(Window, choice);
            FDone.insert(key(choice.Name));
            any = true;
            // One choice per round: the list may be out of date after it, and a button it has
            // enabled is to be pressed before the next choice.
            break;
        }
        if (!any)
            return true;
    }
}

// The check goes both ways: an action without effect must be listed, and a listed one must have
// none, so the list cannot go stale unnoticed. It is looked up by the control's name without the
// window, so an entry covers that name in all windows swept. The records of all sweeps of this
// object are judged together.
QStringList TActionSweep::Faults(const std::map<QString, QString>& WithoutEffect) const
{
    QStringList faults;
    for (const QString& label : FChangingByItself)
        faults << label + QStringLiteral(" changes by itself: no change it shows can be told an action's");
    faults << FUntitled;
    for (const TSweptSave& save : FSaves) {
        const QString where = save.Window + QStringLiteral(": ") + save.Name + QStringLiteral(" (a save of .") + save.Kind
                              + QStringLiteral(")");
        if (!save.Written.isEmpty())
            faults << where + QStringLiteral(": ") + save.Written;
        // WalkRefusals tries three targets and stops early only when the window is gone, so a
        // smaller number means that the rest was not tested.
        if (save.Refused.size() < 3)
            faults << where + QStringLiteral(": its refusals were not all walked (the window closed)");
        for (const TSweptSave::TRefused& refused : save.Refused)
            if (!refused.Fault.isEmpty())
                faults << where + QStringLiteral(" into ") + QString::fromLatin1(RefusalName(refused.Refusal))
                              + QStringLiteral(": ") + refused.Fault;
    }
    if (int(FSaves.size()) < SavesAtLeast)
        faults << QStringLiteral("%1 saves reached, fewer than the %2 the sweep must reach").arg(FSaves.size()).arg(SavesAtLeast);
    for (const TSweptAction& swept : FSwept) {
        const bool listed = WithoutEffect.count(swept.Name) > 0;
        if (swept.Effects.isEmpty() && !listed)
            faults << swept.Window + QStringLiteral(": ") + swept.Name + QStringLiteral(" shows no effect");
        if (!swept.Effects.isEmpty() && listed)
            faults << swept.Window + QStringLiteral(": ") + swept.Name + QStringLiteral(" is listed without effect but ")
                          + swept.Effects.join(QStringLiteral(", "));
    }
    return faults;
}

QString TActionSweep::Report() const
{
    QStringList lines;
    for (const TSweptAction& swept : FSwept)
        lines << swept.Window + QStringLiteral(": ") + swept.Name + QStringLiteral(" -> ")
                     + (swept.Effects.isEmpty() ? QStringLiteral("nothing") : swept.Effects.join(QStringLiteral(", ")));
    return lines.join('\n');
}

// One line per save. "NOT told" stands for any fault of a refusal, including a changed folder or a
// save dialog that did not come again; Faults gives the details.
QString TActionSweep::SavesReport() const
{
    QStringList lines;
    for (const TSweptSave& save : FSaves) {
        QStringList refusals;
        for (const TSweptSave::TRefused& refused : save.Refused)
            refusals << QString::fromLatin1(RefusalName(refused.Refusal))
                            + (refused.Fault.isEmpty() ? QStringLiteral(" told") : QStringLiteral(" NOT told"));
        lines << QStringLiteral("save: %1: %2 -> .%3 %4; refused: %5")
                     .arg(save.Window, save.Name, save.Kind,
                          save.Written.isEmpty() ? QStringLiteral("written") : QStringLiteral("NOT written"),
                          refusals.join(QStringLiteral(", ")));
    }
    if (WalksSaves)
        lines << QStringLiteral("saves walked: %1 (at least %2)").arg(FSaves.size()).arg(SavesAtLeast);
    return lines.join('\n');
}

// Sweeps the window, prints the reports and returns the faults; an empty list means that it
// passed. Reports and faults cover everything this object has swept so far, so a second Run on the
// same object repeats those of the first.
QStringList TActionSweep::Run(QWidget* Window, const QString& Label, const std::map<QString, QString>& WithoutEffect)
{
    const bool open = Sweep(Window, Label);
    std::cout << Report().toStdString() << std::endl;
    if (WalksSaves)
        std::cout << SavesReport().toStdString() << std::endl;
    QStringList faults = Faults(WithoutEffect);
    if (!open)
        faults << Label + QStringLiteral(" closed under the sweep");
    return faults;
}
