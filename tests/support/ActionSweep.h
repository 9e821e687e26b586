// Every action a window offers, triggered once each and seen to do something the user can see.
//
// The actions are found from the window itself: its buttons and tool buttons that are shown and enabled, the
// entries of its menu bar, and the entries (also in sub-menus) of the pop-up menu of every control that opens one
// on a right click. Each is triggered as the user triggers it, and what it did is recorded: a dialog or message
// box (answered by the scripted dialogs: a question with its cancel button, a save dialog with a new file of the
// sweep's folder, an open dialog with the newest fitting file there, a form closed as by the user; a file dialog
// must say in its title what it opens or saves), a file
// written, a window opened or closed, a change of the window (what shows and is enabled, every text and value,
// the lists, the charts' ranges and series) or of what the caller adds to that (the device, the network). A tick
// (a check box, a checkable action) is no effect of its own: what it changes elsewhere is, and it is ticked back
// afterwards. Windows an action opened are closed again. An action that widens or undoes a zoom meets the charts
// zoomed in first with the window's own "Zoom +", as the user uses it.
//
// An action that raised a save dialog is a save: answered with a new file of the folder it must write that file,
// and it is then triggered again once for each way the system refuses a save (a folder that is a file, a folder
// under /proc, an existing file that cannot be replaced: the disk full under a file size limit, which binds the
// superuser too, the overwrite question answered Yes). Each refusal must be told with the file's name and the
// system's own reason (in a message, or in the window's texts), and leave the disk as it was.
#pragma once

#include "support/ScriptedDialogs.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QMenu;
class QWidget;

// A name of a control that stays the same from one opening of its window to the next: its object name, else its
// text, else its class.
QString SweepNameOf(QObject* Object);
// The buttons of Window a user can press now: shown, enabled, of this window, not the inner parts of another
// control (a tab bar's arrows, a spin box's or a list's own buttons) and not a radio button already chosen.
std::vector<QAbstractButton*> PressableButtons(QWidget* Window);
// The controls of Window that open a menu of their own on a right click, shown and enabled.
std::vector<QWidget*> PopupMenuOwners(QWidget* Window);
// A right click on the control (on its first row, for a list), as the user opens its menu; the menu shown, or
// nullptr. The menu stays open: the caller closes it.
QMenu* OpenPopupMenuOf(QWidget* Owner);
// Where the user clicks a button: a check box or a radio button on its box, any other in its middle.
QPoint ButtonClickPoint(QAbstractButton* Button);
// The window as the user sees it: what shows and is enabled, every value, text, list and page, and each chart's
// axis ranges and titles and its series with their points. OwnTick: buttons whose tick itself is left out;
// Restless: controls whose text changes by itself (what shows and is enabled of them is kept).
QString SweptWindowState(QWidget* Window, const std::set<QObject*>& OwnTick = {},
                         const std::set<const QWidget*>& Restless = {});
// The rows of a list or tree view, its current and selected cells.
QString SweptViewState(QAbstractItemView* View);
// The top-level windows shown now.
std::set<QWidget*> ShownTopLevelWindows();

// What one trigger of an action did.
struct TSweptAction
{
    QString Window; // the sweep's name of the window
    QString Name;   // the action's name: its object name, or its caption (a menu entry by its menu path)
    QStringList Effects;
};

// The ways the system refuses a save that the sweep walks for every save.
enum class TSaveRefusal { FolderIsAFile, UnderProc, ExistingFileKept };

// One save of a window and what became of it: the good file it wrote, and each refusal as it was told.
struct TSweptSave
{
    QString Window;
    QString Name;
    QString Kind;           // the kind of file (the dialog's extension)
    QString Written;        // the good path's fault, empty when it wrote the file answered
    struct TRefused
    {
        TSaveRefusal Refusal;
        QString File;   // the name answered, without the extension the program may change
        QString Reason; // the system's own words
        QString Fault;  // empty when the refusal was told and the disk kept
    };
    std::vector<TRefused> Refused;
};

class TActionSweep
{
public:
    // Dialogs answers the dialogs; Folder is where saved files go and whose files are watched.
    TActionSweep(TScriptedDialogs& Dialogs, const QString& Folder);
    // The dialogs are answered as before the sweep again.
    ~TActionSweep();
    TActionSweep(const TActionSweep&) = delete;
    TActionSweep& operator=(const TActionSweep&) = delete;

    // Waits until what an action started has ended (the line rests); false when it did not.
    std::function<bool()> WaitQuiet = [] { return true; };
    // More of what the user sees beyond the window (the device's values, the network's state).
    std::function<QString()> MoreState;
    // Called before each action is triggered (by its name), e.g. to give a dialog's answer of its own.
    std::function<void(const QString& Name)> BeforeTrigger;
    // Called just before the user's act (the window settled, a zoom done) and once its effects are recorded (before
    // a tick is taken back and the windows it opened are closed): Control is the button or action acted on.
    std::function<void(QWidget* Window, QObject* Control, const QString& Name)> BeforeAct;
    std::function<void(QWidget* Window, QObject* Control, const TSweptAction& Swept)> AfterAct;
    // Answers a form an action shows modally (it may sweep the form); unset, the form is closed as by the user.
    std::function<TModalResult(TCustomForm* Form)> OnModal;
    // Actions the sweep leaves alone, by name (closing the window, swept once on its own at the end, say).
    std::set<QString> LeftAlone;
    // When set, only the actions whose names it takes are swept (a window's saves, say).
    std::function<bool(const QString& Name)> Only;
    // Controls whose text changes by itself (the free space of the disk, which other programs fill): their
    // text is no effect of an action.
    std::set<const QWidget*> Restless;

    // Triggers every action Window offers that was not triggered yet, looking again after each (an action may
    // show or enable others); Label names the window in the report. False once the window closed. A sweep of a
    // window an action opened may run inside an action of another's.
    bool Sweep(QWidget* Window, const QString& Label);
    // Triggers one action of Window now (a button, or an action of a menu), as Sweep does.
    void Trigger(QWidget* Window, QObject* Control, const QString& Name, const std::function<void()>& Do);
    // Triggers the action of Window that a sweep named Name (a button, or a menu's entry by its path) again, as
    // Sweep does; false when the window offers no such action now.
    bool TriggerNamed(QWidget* Window, const QString& Label, const QString& Name);

    const std::vector<TSweptAction>& Swept() const { return FSwept; }
    // The saves found, each with its good path and its refusals walked.
    const std::vector<TSweptSave>& Saves() const { return FSaves; }
    // Saves are walked as above (good file written, each refusal told); off, a save dialog is one effect as any.
    // A sweep that answers the dialogs itself leaves it off.
    bool WalksSaves = false;
    // How many saves the sweep must reach (Faults names a sweep that reached fewer).
    int SavesAtLeast = 0;
    // Actions whose save dialog only chooses the file a later act writes (a recording's "Browse..."), by name: no
    // save of their own.
    std::set<QString> ChoosesAFile;
    // The actions that showed no effect and are not in WithoutEffect (name: the reason the window shows none),
    // the listed ones that showed one, those that raised a file dialog without a title, the saves that did not
    // write the good file or did not tell a refusal with the file and the system's reason, and fewer saves than
    // SavesAtLeast; empty when the sweep holds.
    QStringList Faults(const std::map<QString, QString>& WithoutEffect) const;
    // The windows and actions reached, one line each, with their effects.
    QString Report() const;
    // The saves reached, one line each, with their good path and their refusals, and how many there were.
    QString SavesReport() const;
    // Sweeps the window, prints the report and answers the faults against WithoutEffect; a window that closed
    // under the sweep is a fault of its own.
    QStringList Run(QWidget* Window, const QString& Label, const std::map<QString, QString>& WithoutEffect);

private:
    struct TMenuChoice
    {
        QWidget* Owner;
        QPointer<QAction> Action;
        QString Name;
    };
    std::vector<TMenuChoice> MenuChoices(QWidget* Window);
    void TriggerChoice(QWidget* Window, const TMenuChoice& Choice);
    QStringList Files() const;
    // The save just triggered (by Do) walked again with each refusal.
    void WalkRefusals(QWidget* Window, TSweptSave& Save, const std::function<void()>& Do);

    TScriptedDialogs& FDialogs;
    QString FFolder;
    int FSaved = 0;
    QString FLabel;
    std::set<QString> FDone;
    std::vector<TSweptAction> FSwept;
    std::vector<TSweptSave> FSaves;
    // While a refusal is walked: the name its save dialog answers (without extension), else empty.
    QString FRefusedBase;
    QStringList FChangingByItself;
    // The actions whose file dialog had no title.
    QStringList FUntitled;
};
