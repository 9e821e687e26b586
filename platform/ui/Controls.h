// The control base: a Qt widget that is also a component (owned by its owner, placed in its widget parent;
// the two are separate) and a message receiver, and whose Qt events reach overridable hooks named after the
// class library's control notifications.
//
// A control class derives from TControlEx<SomeQtWidget>. Its event() runs every Qt event through
// DispatchControlEvent, which calls the hook of the notification; a hook's default is the "inherited
// handling": it passes the event on to the Qt widget (InheritedHandling). An override that wants the
// widget's normal behaviour calls the inherited hook; one that does not call it swallows the event.
//
//   notification            Qt event                           hook
//   mouse enter / leave     Enter / Leave                      MouseEnter(control) / MouseLeave(control)
//   visible changed         ShowToParent / HideToParent        VisibleChanged()  (the control's own
//                                                               visibility was set)
//   showing changed         Show / Hide (not spontaneous)       ShowingChanged()
//   enabled changed         EnabledChange, when the control's   EnabledChanged()
//                           own Enabled flipped (not its parent's)
//   colour changed          PaletteChange, palette set on the   ColorChanged()
//                           control itself
//   parent colour changed   PaletteChange, inherited palette     ParentColorChanged()
//   font changed            FontChange, font set on the control  FontChanged()
//   parent font changed     FontChange, inherited font           ParentFontChanged()
//   system colours changed  the application palette changed      SysColorChange()  (every control; default
//                                                               empty)
//   cursor changed          CursorChange                         CursorChanged()
//   show-hint changed       ToolTipChange                        ShowHintChanged()
//   hint show               ToolTip (with a non-empty toolTip)   HintShow(info); see below
//   focus                   FocusIn / FocusOut                   FocusReceived(previous) / FocusLost(next)
//   size or position        Resize / Move                        inherited first, then SizeOrPositionChanged()
//
// TextChanged() has no Qt event of its own: a control calls it when it changes its text.
//
// Hints: the control's hint is its toolTip. When Qt asks for it, the control fills a THintInfo (its hint,
// the application's hint colour, the position below the cursor, the application's hide pause) and calls
// HintShow; unless the hook answers true (no hint), the application's hint window shows it (HintWindow.h).
// QToolTip is never used for these controls.
//
// Going: a control's derived parts are gone before Qt's destructors of the widget run, and those hide the window,
// take the focus out of it and delete its children, which still signal meanwhile (a header lays itself out as its
// view hides, a selection moves as its list empties, an editor loses the focus). A slot or a handler of the
// control's own that ran then would read members already destroyed. So a control that goes falls silent while
// the whole control still stands: Free runs BeforeDestruction before any destructor, and there the objects inside
// the control stop signalling and the focus leaves it (SilenceWidgetTree). A control deleted with its Qt parent
// was silenced with the parent. A plain delete of a control skips BeforeDestruction: its destructor then
// silences it as early as the base can, once the derived destructors have run.
#pragma once

#include "platform/Classes.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Messages.h"

#include <QPoint>
#include <functional>
#include <initializer_list>
#include <QRect>
#include <QString>
#include <QtCore/qnamespace.h>

class QEvent;
class QWidget;
class THintWindow;

enum TShiftStateFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using TShiftState = unsigned;

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = Qt::NoButton);

// Makes the hint window of a control's hint; null stands for the application's hint window class.
using THintWindowClass = THintWindow* (*)(TComponent* AOwner);

template <class T>
THintWindow* HintWindowClassOf(TComponent* AOwner)
{
    return Create<T>(AOwner);
}

struct THintInfo
{
    QWidget* HintControl = nullptr;
    THintWindowClass HintWindowClass = nullptr;
    // Screen position of the hint window's top-left corner.
    QPoint HintPos;
    // Width limit of the wrapped hint text in pixels.
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    // In control coordinates: the hint goes when the mouse leaves this rectangle.
    QRect CursorRect;
    QPoint CursorPos;
    int ReshowTimeout = 0;
    // Milliseconds until the hint goes by itself; 0 keeps it.
    int HideTimeout = 0;
    QString HintStr;
    void* HintData = nullptr;
};

class TControlBase : public TComponent, public TMessageReceiver
{
public:
    explicit TControlBase(TComponent* AOwner);
    ~TControlBase() override;

    // The objects inside the control fall silent before any destructor runs (see "Going" above).
    void BeforeDestruction() override;

    virtual QWidget* Widget() = 0;

    // Asks this control the hint question: a child control asks its parent for its hint colour this way.
    // True means: show no hint.
    bool PerformHintShow(THintInfo& HintInfo) { return HintShow(HintInfo); }
    // The control under which a widget lies (the widget itself or its nearest parent of ours), or null.
    static TControlBase* ControlOf(QWidget* Widget);
    // Tells every control that the system colours changed; runs by itself when the application palette
    // changes.
    static void BroadcastSysColorChange();

protected:
    // The hooks; see the table above. Every default is the inherited handling, unless stated.
    virtual void MouseEnter(QWidget* Control);
    virtual void MouseLeave(QWidget* Control);
    virtual void VisibleChanged();
    virtual void ShowingChanged();
    virtual void EnabledChanged();
    virtual void ColorChanged();
    virtual void ParentColorChanged();
    virtual void FontChanged();
    virtual void ParentFontChanged();
    virtual void SysColorChange();
    virtual void CursorChanged();
    virtual void ShowHintChanged();
    // True: no hint. Default false (show the hint as the info stands).
    virtual bool HintShow(THintInfo& HintInfo);
    virtual void FocusReceived(QWidget* PreviousWindow);
    virtual void FocusLost(QWidget* NextWindow);
    // Default empty; runs after the inherited handling of a resize or move.
    virtual void SizeOrPositionChanged();
    // Default empty.
    virtual void TextChanged();

    // Passes the event being dispatched on to the Qt widget, once; later calls return the first result.
    bool InheritedHandling();

    // The control's event() override calls this with every event.
    bool DispatchControlEvent(QEvent* Event);
    // The control is going: its owned components are freed while the widget still stands (they may be its
    // child widgets), and from now on its events go straight to the Qt widget.
    void BeginControlDestruction();
    bool ControlDestroying() const { return FControlDestroying; }
    // The Qt widget's own event handling (QtWidget::event).
    virtual bool InheritedEvent(QEvent* Event) = 0;

private:
    bool DispatchHint(QEvent* Event);

    struct TDispatch
    {
        QEvent* Event = nullptr;
        bool Done = false;
        bool Result = false;
        TDispatch* Outer = nullptr;
        // The control was destroyed while this event was being handled (a deferred free ran in it): nothing
        // of the control may be touched on the way out.
        bool Destroyed = false;
    };
    TDispatch* FDispatch = nullptr;
    bool FExplicitEnabled = true;
    bool FControlDestroying = false;
};

// A Qt widget class extended with the control base. The constructor takes the owner first, then the Qt
// widget's own arguments (usually the parent widget).
template <class QtWidget>
class TControlEx : public QtWidget, public TControlBase
{
public:
    template <class... Args>
    explicit TControlEx(TComponent* AOwner, Args&&... args)
        : QtWidget(std::forward<Args>(args)...), TControlBase(AOwner)
    {
    }

    ~TControlEx() override { BeginControlDestruction(); }

    QWidget* Widget() override { return this; }

protected:
    bool event(QEvent* Event) override
    {
        return ControlDestroying() ? QtWidget::event(Event) : DispatchControlEvent(Event);
    }
    bool InheritedEvent(QEvent* Event) override { return QtWidget::event(Event); }
};

// The widget is going: no object inside it (its children, theirs, and windows it parents) signals any more, and the
// focus leaves it now, while the whole widget still stands, as the focus leaves a window that is no longer the
// active one (an editor in a list ends its edit; a field does not take, check or refuse what was typed into it, as
// it does when the user leaves it for another field). The widget's own signals stay. The windows that are not
// controls (a QMainWindow, a plain QWidget window) call it when they are freed, as the controls do.
void SilenceWidgetTree(QWidget* Widget);

class QTreeView;
// Widens the columns to their longest text, never narrower than they stand: captions and names show whole,
// and the view scrolls sideways when it is narrower than its columns.
void WidenColumnsToContents(QTreeView* View, std::initializer_list<int> Columns);
// Keeps the columns as wide as their longest text from now on: a text put into one of them later (a value read
// from the device, longer with the locale's digit grouping) widens its column when it would not fit, and the
// column is never narrowed.
void KeepColumnsWidenedToContents(QTreeView* View, std::initializer_list<int> Columns);
// Keeps Column no wider than the view leaves it beside its other columns (the last of them counted as wide as what
// it shows now), but never narrower than MinShare of the view's width: a longer text is cut short with an
// ellipsis, and the columns beside it stay in sight without scrolling. A width asked for beyond that (a widening to the column's longest text) is remembered and given back
// as far as the view grows wider or the other columns narrower.
void KeepColumnWithinView(QTreeView* View, int Column, double MinShare);
class QTableView;
class QLineEdit;

// A text field of at most MaxLength characters that cuts no text without a word: a text typed or pasted past the
// limit is cut there (the field holds the cut text) and Told hears of it, to tell the user. The field's own maximum,
// which drops what goes past it silently, is lifted.
void KeepTextWithin(QLineEdit* Edit, int MaxLength, std::function<void()> Told);
// The same for a table: every value put into one of the columns later, and every value once the table's font or
// style changes or it is shown, reads whole; the columns are never narrowed.
void KeepColumnsWidenedToContents(QTableView* View, std::initializer_list<int> Columns);

class QTabWidget;
// Shows or hides a page's tab, only when that changes it. The tab bar takes a call that changes nothing for "the
// tabs are laid out": tabs shown again while the window is hidden, after it laid them out without them, would keep
// no place in the bar, which then shows only the first tab for as long as their visibility stays.
void SetTabShown(QTabWidget* Tabs, QWidget* Page, bool Shown);

class QHeaderView;
// Keeps every caption of the header whole: a section narrower than its caption is widened now and again
// whenever the captions change (the user switches the language, and German or Hungarian captions are longer),
// never narrowed. A stretched last section is left to the header.
void KeepCaptionsWhole(QHeaderView* Header);

// The caption the user knows a field by, for the messages about what was typed into it: the field's
// "FieldCaption" property when set, else the text of the label whose buddy it is, else the label of its row
// in a form layout, else the label just before it in its row of a grid layout, else the title of the nearest
// titled group box around it; without the mnemonic marks and the closing colon. Empty when it has none.
QString FieldCaption(const QWidget* Field);
