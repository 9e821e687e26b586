// The user's switch of the table-by-page transfers, the program's one "Fast page read/write mode" choice. The
// main window sets it from its Setup menu; the programming windows of the families whose drivers read and
// write tables by pages copy it into their driver's user switch when they open and again whenever it changes,
// so that the next table transfer of an open window follows the choice too. It is on until the main window
// says otherwise, and it is not stored.
#pragma once

#include <QObject>

class TFastPageRWModeSwitch : public QObject
{
    Q_OBJECT

public:
    static TFastPageRWModeSwitch& Instance();

    bool Enabled() const { return FEnabled; }
    // A differing value is stored, then Changed is emitted once.
    void SetEnabled(bool Value);

signals:
    void Changed(bool Enabled);

private:
    TFastPageRWModeSwitch() = default;

    bool FEnabled = true;
};
