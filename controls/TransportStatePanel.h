// The transport's state word ("IDLE", "TX", "WAIT", "RX", "READY", "TIMEDOUT", "FAILED") in a status panel of
// a window: the busy and failed words stand out in bold on a colour of their own, the others on the
// button face.
#pragma once

class QLabel;
class QString;

// "WAIT" and "TX" on yellow, "RX" on green, "FAILED" on red, in bold button text; any other word plain on
// the button face. The panel fills its own background.
void ShowTransportStateWord(QLabel* Panel, const QString& Word);
