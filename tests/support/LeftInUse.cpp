#include "support/LeftInUse.h"

#include "support/FieldSweep.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

namespace {

bool Inside(const QWidget* Widget, const QWidget* Container)
{
    for (const QWidget* w = Widget; w; w = w->parentWidget())
        if (w == Container)
            return true;
    return false;
}

// The first cell of the view that opens an editor; true when one is open, with the focus.
bool EditACell(QAbstractItemView* View)
{
    const QAbstractItemModel* model = View->model();
    if (!model)
        return false;
    const QModelIndex root = View->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row)
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex index = model->index(row, column, root);
            if (!(model->flags(index) & Qt::ItemIsEditable) || View->visualRect(index).isEmpty())
                continue;
            View->setCurrentIndex(index);
            View->edit(index);
            if (QWidget* focus = QApplication::focusWidget(); focus && Inside(focus, View->viewport()))
                return true;
        }
    return false;
}

struct TFieldFound
{
    QWidget* Widget = nullptr;
    bool Typed = false; // typed into, not only chosen in
};

// The first field of the window's shown part that takes typing, else the first it chooses in.
TFieldFound FirstField(QWidget* Window)
{
    TFieldFound found;
    for (const FieldSweep::TField& field : FieldSweep::FieldsIn(Window)) {
        if (field.Kind == FieldSweep::fkTick)
            continue;
        if (field.Kind != FieldSweep::fkChoice)
            return {field.Widget, true};
        if (!found.Widget)
            found.Widget = field.Widget;
    }
    return found;
}

// A field the user types into; a page without one gives way to the next page of its tabs that has one, as the
// user brings it up.
TFieldFound FieldToEdit(QWidget* Window)
{
    TFieldFound chosen = FirstField(Window);
    for (QTabWidget* tabs : Window->findChildren<QTabWidget*>()) {
        if (chosen.Typed)
            break;
        if (tabs->window() != Window || !tabs->isVisible())
            continue;
        for (int page = 0; page < tabs->count() && !chosen.Typed; ++page) {
            if (!tabs->isTabVisible(page) || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            if (const TFieldFound field = FirstField(Window); field.Widget && (!chosen.Widget || field.Typed))
                chosen = field;
        }
    }
    return chosen;
}

bool IsStatusLine(const QWidget* Widget)
{
    return qobject_cast<const QStatusBar*>(Widget)
           || Widget->objectName().contains(QStringLiteral("StatusBar"), Qt::CaseInsensitive);
}

} // namespace

QString LongStatusText()
{
    return QStringLiteral("A status text far longer than the line that shows it, as a long outcome or a port's whole "
                          "name with its modem's description makes it, ")
        .repeated(4)
        .trimmed();
}

TLeftInUse LeaveInUse(QWidget* Window)
{
    TLeftInUse left;
    Window->raise();
    Window->activateWindow();
    QApplication::setActiveWindow(Window);
    // The user has dragged the window smaller: its lists are narrower than their columns.
    Window->resize(Window->width() * 7 / 8, Window->height() * 7 / 8);
    QApplication::processEvents();

    for (QAbstractItemView* view : Window->findChildren<QAbstractItemView*>())
        if (view->window() == Window && view->isVisible() && view->isEnabled() && EditACell(view)) {
            left.Edited = FieldSweep::KeyOf(view);
            break;
        }
    if (left.Edited.isEmpty())
        if (QWidget* field = FieldToEdit(Window).Widget) {
            field->setFocus(Qt::MouseFocusReason);
            left.Edited = FieldSweep::KeyOf(field);
        }

    const QString text = LongStatusText();
    for (QWidget* line : Window->findChildren<QWidget*>()) {
        if (line->window() != Window || !IsStatusLine(line))
            continue;
        if (auto* bar = qobject_cast<QStatusBar*>(line))
            bar->showMessage(text);
        for (QLabel* label : line->findChildren<QLabel*>())
            label->setText(text);
        ++left.StatusLines;
    }
    // The event loop does not turn again: the window goes before its lines have laid out the texts.
    return left;
}
