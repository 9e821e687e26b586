/*
 * Gives Qt's label, combo box, check box and line edit the event hooks and messages of the class
 * library. The check box sends clicks and program changes through SetState, which raises OnClick.
 * In the line edit a key press passes KeyDown, then the clipboard shortcuts, then KeyPress, and
 * reaches QLineEdit only if no step has consumed it. Clipboard shortcuts and the clipboard entries
 * of the context menu become messages, and WndProc checks such messages against FClipboardCommands
 * before ClipboardCommand carries them out.
 */
#include "controls/MyStdCtrls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

TMyCustomLabelEx::TMyCustomLabelEx(TComponent* AOwner, QWidget* Parent) : TMyNotifyControlExT<QLabel>(AOwner, Parent) {}

TMyCustomLabelEx::TMyCustomLabelEx(QWidget* Parent) : TMyCustomLabelEx(nullptr, Parent) {}

TMyCustomLabelEx::~TMyCustomLabelEx() = default;

// ---------------------------------------------------------------------------------------------------------
TMyCustomComboBoxEx::TMyCustomComboBoxEx(TComponent* AOwner, QWidget* Parent)
    : TMyWinControlExT<QComboBox>(AOwner, Parent)
{
}

TMyCustomComboBoxEx::TMyCustomComboBoxEx(QWidget* Parent) : TMyCustomComboBoxEx(nullptr, Parent) {}

TMyCustomComboBoxEx::~TMyCustomComboBoxEx() = default;

// ---------------------------------------------------------------------------------------------------------
namespace {

Qt::CheckState QtCheckState(TCheckBoxState State)
{
    switch (State) {
    case cbChecked: return Qt::Checked;
    case cbGrayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}

} // namespace

TMyCustomCheckBoxEx::TMyCustomCheckBoxEx(TComponent* AOwner, QWidget* Parent)
    : TMyWinControlExT<QCheckBox>(AOwner, Parent)
{
}

TMyCustomCheckBoxEx::TMyCustomCheckBoxEx(QWidget* Parent) : TMyCustomCheckBoxEx(nullptr, Parent) {}

TMyCustomCheckBoxEx::~TMyCustomCheckBoxEx() = default;

TCheckBoxState TMyCustomCheckBoxEx::State() const
{
    switch (checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TMyCustomCheckBoxEx::SetState(TCheckBoxState Value)
{
    // An unchanged state raises no OnClick, so a handler that sets the state already shown does
    // not call itself again.
    if (Value == State())
        return;
    setCheckState(QtCheckState(Value));
    Click();
}

void TMyCustomCheckBoxEx::SetChecked(bool Value)
{
    SetState(Value ? cbChecked : cbUnchecked);
}

void TMyCustomCheckBoxEx::Toggle()
{
    // With FAllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it the grayed
    // step is left out. A box that is already grayed still moves on to checked.
    switch (State()) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

void TMyCustomCheckBoxEx::Click()
{
    if (OnClick)
        OnClick(this);
}

// Qt calls this when the user clicks the box. Going through Toggle replaces Qt's own cycle, so
// FAllowGrayed decides the order and OnClick is raised by SetState.
void TMyCustomCheckBoxEx::nextCheckState()
{
    Toggle();
}

// ---------------------------------------------------------------------------------------------------------
bool ClipboardCommandOfMessage(Cardinal Msg, TMyClipboardCommand& Command)
{
    // Both undo messages share one command, so a single bit permits or blocks them together. For
    // any other message Command is left untouched.
    switch (Msg) {
    case WM_CUT: Command = mccCut; return true;
    case WM_COPY: Command = mccCopy; return true;
    case WM_PASTE: Command = mccPaste; return true;
    case WM_CLEAR: Command = mccClear; return true;
    case WM_UNDO:
    case EM_UNDO: Command = mccUndo; return true;
    default: return false;
    }
}

TMyCustomMaskEditEx::TMyCustomMaskEditEx(TComponent* AOwner, QWidget* Parent)
    : TMyWinControlExT<QLineEdit>(AOwner, Parent)
{
    // textChanged also fires when the program sets the text, so OnChange is not limited to typing.
    // The guard keeps handlers from being called while the control is being destroyed.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (!ControlDestroying())
            Change();
    });
}

TMyCustomMaskEditEx::TMyCustomMaskEditEx(QWidget* Parent) : TMyCustomMaskEditEx(nullptr, Parent) {}

TMyCustomMaskEditEx::~TMyCustomMaskEditEx() = default;

void TMyCustomMaskEditEx::SetClipboardCommands(TMyClipboardCommands Value)
{
    // Bits outside the known commands are dropped; a value of 0 blocks every clipboard command.
    FClipboardCommands = Value & AllMyClipboardCommands;
}

void TMyCustomMaskEditEx::SetBeepOnError(bool Value)
{
    FBeepOnError = Value;
}

void TMyCustomMaskEditEx::ErrorBeep()
{
    if (FBeepOnError)
        QApplication::beep();
}

void TMyCustomMaskEditEx::Change()
{
    if (OnChange)
        OnChange(this);
}

void TMyCustomMaskEditEx::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TMyCustomMaskEditEx::DoExit()
{
    if (OnExit)
        OnExit(this);
}

void TMyCustomMaskEditEx::KeyDown(int& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TMyCustomMaskEditEx::KeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TMyCustomMaskEditEx::KeyUp(int& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TMyCustomMaskEditEx::WndProc(TMessage& Message)
{
    TMyClipboardCommand command;
    if (ClipboardCommandOfMessage(Message.Msg, command)) {
        // Each command owns the bit at its enum position. A blocked message ends here with Result
        // 1 and reaches neither ClipboardCommand nor the inherited WndProc.
        if ((FClipboardCommands & (1u << command)) == 0) {
            Message.Result = 1;
            return;
        }
        ClipboardCommand(Message);
        return;
    }
    TMyWinControlExT<QLineEdit>::WndProc(Message);
}

void TMyCustomMaskEditEx::ClipboardCommand(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CUT: cut(); break;
    case WM_COPY: copy(); break;
    case WM_PASTE: paste(); break;
    case WM_CLEAR:
        // A read-only field keeps its text. With no selection, del() removes the character to the
        // right of the cursor.
        if (!isReadOnly())
            del();
        break;
    case WM_UNDO:
    case EM_UNDO:
        // The result must be read before undo() runs, since undoing the last step leaves nothing
        // more to undo.
        Message.Result = isUndoAvailable() ? 1 : 0;
        undo();
        break;
    default: break;
    }
}

namespace {

// The clipboard message of a key, 0 for any other key.
Cardinal ClipboardMessageOfKey(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Cut))
        return WM_CUT;
    if (Event->matches(QKeySequence::Copy))
        return WM_COPY;
    if (Event->matches(QKeySequence::Paste))
        return WM_PASTE;
    if (Event->matches(QKeySequence::Undo) || Event->matches(QKeySequence::Redo))
        return WM_UNDO;
    return 0;
}

// The character a key types in the class library's sense: printable characters and the control characters
// Backspace, Tab, Enter and Escape; null for the rest (Delete, arrows, function keys).
QChar TypedChar(QKeyEvent* Event)
{
    // A shortcut (Ctrl+A selects all) types nothing, whatever text the platform gives its key.
    if ((Event->modifiers() & Qt::ControlModifier) && !(Event->modifiers() & Qt::AltModifier))
        return QChar();
    const QString text = Event->text();
    // Keys without text end here, and so does text of several code units, such as a character
    // outside the basic plane; QLineEdit then receives it without a KeyPress step.
    if (text.size() != 1)
        return QChar();
    const QChar c = text.at(0);
    if (c.unicode() == 0x7F)
        return QChar();
    if (c.unicode() < 0x20 && c != QChar(0x08) && c != QChar(0x09) && c != QChar(0x0D) && c != QChar(0x1B))
        return QChar();
    return c;
}

} // namespace

void TMyCustomMaskEditEx::keyPressEvent(QKeyEvent* Event)
{
    const TShiftState shift = ShiftStateFromQt(Event->modifiers());
    int key = Event->key();
    // A handler gets the key by reference: setting it to 0 swallows the key, and setting another
    // code replaces it.
    KeyDown(key, shift);
    if (key == 0) {
        Event->accept();
        return;
    }
    if (key != Event->key()) {
        // The key step turned the key into another one (a caret move, for instance).
        QKeyEvent replaced(QEvent::KeyPress, key, Event->modifiers());
        // The new event carries no text, so it can move the caret or delete but not type a
        // character. It goes straight to QLineEdit, past the clipboard and KeyPress steps.
        QLineEdit::keyPressEvent(&replaced);
        Event->setAccepted(replaced.isAccepted());
        return;
    }
    // Shortcuts are taken before QLineEdit sees them; its own handling would act without
    // consulting FClipboardCommands.
    if (const Cardinal msg = ClipboardMessageOfKey(Event)) {
        Perform(msg);
        Event->accept();
        return;
    }
    const QChar typed = TypedChar(Event);
    if (!typed.isNull()) {
        QChar ch = typed;
        KeyPress(ch);
        // A handler rejects the character by setting it to null.
        if (ch.isNull()) {
            Event->accept();
            return;
        }
        if (ch != typed) {
            // QLineEdit inserts the text of the event, not its key code. If a handler turns ','
            // into '.', the key stays the comma key but the text is ".", and a point is inserted.
            QKeyEvent replaced(QEvent::KeyPress, Event->key(), Event->modifiers(), QString(ch), Event->isAutoRepeat());
            QLineEdit::keyPressEvent(&replaced);
            Event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TMyCustomMaskEditEx::keyReleaseEvent(QKeyEvent* Event)
{
    int key = Event->key();
    KeyUp(key, ShiftStateFromQt(Event->modifiers()));
    // Only zero matters on release: it swallows the event. Any other change to the key is ignored,
    // and QLineEdit gets the original event.
    if (key == 0) {
        Event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(Event);
}

namespace {

// The focus moves between controls, not with the window's activation.
bool IsControlFocusChange(const QFocusEvent* Event)
{
    // Switching to another window and back, or opening a popup such as the context menu, therefore
    // raises neither OnEnter nor OnExit.
    return Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason;
}

} // namespace

void TMyCustomMaskEditEx::focusInEvent(QFocusEvent* Event)
{
    // The inherited handler runs first, so OnEnter finds the line edit's own focus handling
    // already done.
    QLineEdit::focusInEvent(Event);
    if (IsControlFocusChange(Event))
        DoEnter();
}

void TMyCustomMaskEditEx::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    if (IsControlFocusChange(Event))
        DoExit();
}

void TMyCustomMaskEditEx::contextMenuEvent(QContextMenuEvent* Event)
{
    // Our own menu, so that its clipboard entries take the same road as the keys and the messages.
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu must outlive this method; it deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool writable = !isReadOnly();
    // Cut and Copy need normal echo, so that hidden text, as in a password field, is not offered
    // for the clipboard.
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    const auto add = [&](const char* Text, const char* Name, Cardinal Msg, bool Enabled) {
        QAction* action = menu->addAction(QCoreApplication::translate("TMyCustomMaskEditEx", Text));
        action->setObjectName(QLatin1String(Name));
        // The start value is overwritten, since each message passed to add below belongs to a
        // command.
        TMyClipboardCommand command = mccCopy;
        ClipboardCommandOfMessage(Msg, command);
        action->setEnabled(Enabled && (FClipboardCommands & (1u << command)) != 0);
        // Msg is captured by value because the action fires after this method has returned.
        QObject::connect(action, &QAction::triggered, this, [this, Msg] { Perform(Msg); });
    };
    add(QT_TRANSLATE_NOOP("TMyCustomMaskEditEx", "&Undo"), "edit-undo", WM_UNDO, writable && isUndoAvailable());
    menu->addSeparator();
    add(QT_TRANSLATE_NOOP("TMyCustomMaskEditEx", "Cu&t"), "edit-cut", WM_CUT, writable && selected);
    add(QT_TRANSLATE_NOOP("TMyCustomMaskEditEx", "&Copy"), "edit-copy", WM_COPY, selected);
    add(QT_TRANSLATE_NOOP("TMyCustomMaskEditEx", "&Paste"), "edit-paste", WM_PASTE,
        writable && !QGuiApplication::clipboard()->text().isEmpty());
    // Delete tests the selection alone, without the echo mode: it puts nothing on the clipboard,
    // so it stays available for hidden text.
    add(QT_TRANSLATE_NOOP("TMyCustomMaskEditEx", "Delete"), "edit-delete", WM_CLEAR, writable && hasSelectedText());
    menu->addSeparator();
    QAction* selectAllAction = menu->addAction(QCoreApplication::translate("TMyCustomMaskEditEx", "Select All"));
    selectAllAction->setObjectName(QStringLiteral("select-all"));
    selectAllAction->setEnabled(!text().isEmpty());
    QObject::connect(selectAllAction, &QAction::triggered, this, [this] { selectAll(); });
    menu->popup(Event->globalPos());
    Event->accept();
}
