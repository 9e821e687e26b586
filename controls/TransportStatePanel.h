// The transport's state word ("IDLE", "TX", "WAIT", "RX", "READY", "TIMEDOUT", "FAILED") in a status panel of
// a window: the busy and failed words stand out in bold on a colour of their own, the others on the
// button face.
#pragma once

#include <initializer_list>

class QLabel;
class QString;
class QWidget;

// "WAIT" and "TX" on yellow, "RX" on green, "FAILED" on red, in bold button text; any other word plain on
// the button face. The panel fills its own background and shows the word in the language chosen.
void ShowTransportStateWord(QLabel* Panel, const QString& Word);

// One panel of a window's status row: its least width, whether it takes the width left over, and whether
// its text stands centred.
struct TStatusPanelLayout
{
    int MinWidth = 0;
    bool Stretch = false;
    bool Centred = false;
};

// A panel of a status row: at least Least pixels wide, and never narrower than its text, which may grow with
// a value or a switch of the language; the row's other panels give way.
QLabel* NewStatusPanel(QWidget* Parent, int Least);

// A panel of a status row that shows a message (a state, an outcome, a port's path): at least Least pixels wide,
// as wide as its text on one line where the row has the room. Where it has not, the text stays on its one line with
// its middle left out ("The communication port /tmp/…/modem is lost."), and the pointer over the panel shows it
// whole: a status row keeps its height, so that no line of it is cut off below and nothing above it moves. It never
// widens its window. Its property "elidesMiddle" says so to whoever measures its text.
QLabel* NewMessageStatusPanel(QWidget* Parent, int Least);
// The text such a panel shows now, its middle left out where the panel is narrower than the text (any other label:
// its text).
QString StatusPanelShownText(const QLabel* Panel);

// A row of sunken panels named "<RowName>Panel<n>", each at least as wide as its layout asks. A panel that takes the
// width left over wraps a longer text onto more lines, so that it never widens the window; the others grow with
// their text, so that every panel stands whole in the window's width. Panels[] receives the labels.
QWidget* CreateStatusPanelRow(QWidget* Parent, const QString& RowName,
                              std::initializer_list<TStatusPanelLayout> Layouts, QLabel** Panels);
