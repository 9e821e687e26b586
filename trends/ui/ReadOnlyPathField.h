// A field that only shows a path a button chose ("Browse...", "Open"): it takes no typing, Tab passes it over
// (a click still selects its text to copy), and it is drawn on the window's colour, so that it does not look
// as if it took a typed path that would then be dropped.
#pragma once

#include <QLineEdit>
#include <QPalette>

inline void ShowAsReadOnlyPath(QLineEdit* Edit)
{
    if (!Edit)
        return;
    Edit->setReadOnly(true);
    Edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = Edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    Edit->setPalette(palette);
}
