// The extended bases of the standard controls: label, combo box, check box and edit (the spin edits' base),
// each with the shared extensions of MyControls.h, and the check-box base of the program.
#pragma once

#include "controls/MyControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The edit's clipboard messages.
inline constexpr Cardinal WM_CUT = 0x0300;
inline constexpr Cardinal WM_COPY = 0x0301;
inline constexpr Cardinal WM_PASTE = 0x0302;
inline constexpr Cardinal WM_CLEAR = 0x0303;
inline constexpr Cardinal WM_UNDO = 0x0304;
inline constexpr Cardinal EM_UNDO = 0x00C7;

// Key: a Qt::Key value; a handler that sets it to 0 consumes the key.
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
// A handler that sets the character to null consumes it; another character replaces it.
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

class TMyCustomLabelEx : public TMyNotifyControlExT<QLabel>
{
public:
    TMyCustomLabelEx(TComponent* AOwner, QWidget* Parent);
    explicit TMyCustomLabelEx(QWidget* Parent = nullptr);
    ~TMyCustomLabelEx() override;

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }
};

class TMyCustomComboBoxEx : public TMyWinControlExT<QComboBox>
{
public:
    TMyCustomComboBoxEx(TComponent* AOwner, QWidget* Parent);
    explicit TMyCustomComboBoxEx(QWidget* Parent = nullptr);
    ~TMyCustomComboBoxEx() override;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// The check box with the class library's state model: a user's click or space key runs Toggle, which sets
// the next State (unchecked -> grayed when allowed, else checked; checked -> unchecked; grayed -> checked);
// every change of State runs Click, which fires OnClick.
class TMyCustomCheckBoxEx : public TMyWinControlExT<QCheckBox>
{
public:
    TMyCustomCheckBoxEx(TComponent* AOwner, QWidget* Parent);
    explicit TMyCustomCheckBoxEx(QWidget* Parent = nullptr);
    ~TMyCustomCheckBoxEx() override;

    TCheckBoxState State() const;
    void SetState(TCheckBoxState Value);
    bool Checked() const { return State() == cbChecked; }
    virtual void SetChecked(bool Value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }

    TNotifyEvent OnClick;

protected:
    virtual void Toggle();
    virtual void Click();

    void nextCheckState() override;

private:
    bool FAllowGrayed = false;
};

// The system's check-box base; it adds nothing.
class TMyBaseCheckBox : public TMyCustomCheckBoxEx
{
public:
    using TMyCustomCheckBoxEx::TMyCustomCheckBoxEx;
};

// The edit base: the key steps of the class library (KeyDown, KeyPress, KeyUp with their events), the
// change step on every text change (OnChange), the enter and exit steps when the focus moves between
// controls (OnEnter, OnExit), a filter of the clipboard commands (keys, context menu and the clipboard
// messages alike) and the error beep.
class TMyCustomMaskEditEx : public TMyWinControlExT<QLineEdit>
{
public:
    TMyCustomMaskEditEx(TComponent* AOwner, QWidget* Parent);
    explicit TMyCustomMaskEditEx(QWidget* Parent = nullptr);
    ~TMyCustomMaskEditEx() override;

    // Default all five.
    TMyClipboardCommands ClipboardCommands() const { return FClipboardCommands; }
    virtual void SetClipboardCommands(TMyClipboardCommands Value);
    // Default true.
    bool BeepOnError() const { return FBeepOnError; }
    virtual void SetBeepOnError(bool Value);

    // The text accessors; descendants may filter the text.
    QString Text() const { return GetText(); }
    virtual QString GetText() const { return text(); }
    virtual void SetText(const QString& Value) { setText(Value); }
    bool Modified() const { return isModified(); }
    void SetModified(bool Value) { setModified(Value); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool Value) { setReadOnly(Value); }
    // Default true: the whole text is selected when the control is entered from the keyboard.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }

    // The clipboard messages: a command not in ClipboardCommands answers 1 and does nothing.
    void WndProc(TMessage& Message) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    // Sounds when BeepOnError is on.
    virtual void ErrorBeep();
    virtual void Change();
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyPress(QChar& Key);
    virtual void KeyUp(int& Key, TShiftState Shift);
    // A clipboard message that passed the filter; the default carries it out.
    virtual void ClipboardCommand(TMessage& Message);

    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    TMyClipboardCommands FClipboardCommands = AllMyClipboardCommands;
    bool FBeepOnError = true;
    bool FAutoSelect = true;
};

// The command a clipboard message stands for; false for any other message.
bool ClipboardCommandOfMessage(Cardinal Msg, TMyClipboardCommand& Command);
