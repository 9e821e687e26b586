// What a pop-up menu offers the user: the captions of its visible entries in order (separators left out), a
// sub-menu as its caption, ": " and its own entries joined by ", ".
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>

inline QStringList VisibleMenuEntries(const QMenu* aMenu)
{
    QStringList entries;
    for (const QAction* action : aMenu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (action->menu())
            entries << action->text() + QStringLiteral(": ") + VisibleMenuEntries(action->menu()).join(QStringLiteral(", "));
        else
            entries << action->text();
    }
    return entries;
}

// The visible entry with this caption, also inside sub-menus; nullptr when there is none.
inline QAction* MenuEntry(const QMenu* aMenu, const QString& aCaption)
{
    for (QAction* action : aMenu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->text() == aCaption)
            return action;
        if (action->menu())
            if (QAction* found = MenuEntry(action->menu(), aCaption))
                return found;
    }
    return nullptr;
}

// A right click in the middle of Target and the entry of that caption taken, wherever in the pop-up menu it is;
// false (the menu closed) when no menu came or it has no such entry enabled, with what it offers in Offered.
inline bool PickFromContextMenu(QWidget* Target, const QString& Caption, QStringList* Offered = nullptr)
{
    const QPoint at = Target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Target->mapToGlobal(at));
    QApplication::sendEvent(Target, &event);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction* entry = MenuEntry(menu, Caption);
    if (Offered)
        *Offered = VisibleMenuEntries(menu);
    menu->close();
    if (!entry || !entry->isEnabled())
        return false;
    entry->trigger();
    QApplication::processEvents();
    return true;
}
