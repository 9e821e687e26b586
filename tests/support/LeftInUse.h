// A window as a user leaves it when it goes: a cell or a field in edit, holding the focus, and its status line
// holding a text longer than the line. The sweep that frees every kind of window hands each one here just before
// it goes, so that its going meets what a user's meets: the editor loses the focus as the window hides, the lists
// lay out their columns again, the status line gives its room back.
#pragma once

#include <QString>

class QWidget;

// The text every status line is given: longer than any window is wide.
QString LongStatusText();

struct TLeftInUse
{
    // Where the edit was left ("" when the window has nothing to edit): the object path of the list or field.
    QString Edited;
    // The status lines given the long text.
    int StatusLines = 0;
};

// Leaves Window in use: the window becomes the active one, dragged a little smaller; the first cell of its lists
// that opens an editor of its own (Qt's editor of an editable cell) is put in edit, or else the first field that
// takes typing gets the focus (on the first page of its tabs that has one); every status line (a status bar, and
// the labels of a panel whose name says it is one) shows the long text. The event loop does not turn after the
// edit and the texts: the window may go in the same turn.
TLeftInUse LeaveInUse(QWidget* Window);
