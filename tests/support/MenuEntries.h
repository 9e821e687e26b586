// What a pop-up menu offers the user: the captions of its visible entries in order (separators left out), a
// sub-menu as its caption, ": " and its own entries joined by ", ".
#pragma once

#include <QAction>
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
