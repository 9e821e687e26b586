// Forms and frames.
//
// A form is a top-level window (a QDialog underneath, so that designer forms of either QWidget or QDialog
// can be set up on it) that is also a component: its owner frees it, whatever its widget parent. It is
// shown non-modally with Show or modally with ShowModal, which runs through the dialog service (Dialogs.h)
// and answers the modal result.
//
// Modal life: ShowModal shows the form and turns the event loop until ModalResult is set to something other
// than mrNone. Then the form asks CloseQuery (OnCloseQuery) and OnClose (action caHide); a refusal, or the
// action caNone, sets ModalResult back to mrNone and the form stays. Otherwise it hides and ShowModal answers
// the modal result; the action caFree frees it afterwards (Release). Closing a modal form (Close, the
// window's close button, Alt+F4: see WMClose) sets mrCancel. When the program ends, ShowModal answers mrCancel.
//
// Non-modal Close: CloseQuery, then OnClose with caHide; caHide hides, caFree releases, caMinimize minimises,
// caNone keeps the form. Closing the application's main form ends the program.
//
// Keys: Enter clicks the default button and Escape the cancel button, when they are visible and enabled
// and the focused control leaves the key alone (a focused push button takes Enter itself). The form's
// OnKeyDown, OnKeyPress and OnKeyUp see the keys sent to the form and the keys its controls leave alone;
// with KeyPreview they see every key of its controls before the control does, once per key. A handler that
// sets the key to 0 consumes it; OnKeyPress may also change the character the control gets.
//
// Life: made with Create<T>(Owner) and freed with Free, or by its owner.
//
// Position: applied when the form is first shown. The outer rectangle of a window (frame included) is
// OuterRect(); placements work on outer rectangles.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TranslatedTexts.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QEventLoop;
class QKeyEvent;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

enum TPosition {
    poDesigned, // where it stands
    poDefault,  // left to the window system (as poDesigned here)
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,    // centred on the screen it is on
    poDesktopCenter,   // centred on the primary screen
    poMainFormCenter,  // centred on the application's main form (screen centre without one)
    poOwnerFormCenter, // centred on the owner's window (main form centre when the owner is not a window)
};

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
// Key: a Qt::Key value.
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

class TCustomForm : public TControlEx<QDialog>
{
    Q_OBJECT

public:
    // Parent: a widget parent makes the form a child widget (an embedded form); null keeps it a window.
    explicit TCustomForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TCustomForm() override;

    void BeforeDestruction() override;

    // Shows the form modally through the dialog service and answers the modal result.
    int ShowModal();
    // The modal loop itself, without the dialog service (the service's normal answer).
    int ExecModal();
    // Shows the form non-modally and brings it to the front.
    void Show();
    // Hides the form; a modal form closes as with Close.
    void Hide();
    void Close();
    // Frees the form once the event loop turns again (safe from the form's own handlers).
    void Release();
    // OnCloseQuery's answer (true without a handler).
    virtual bool CloseQuery();

    // The form runs its modal loop.
    bool Modal() const { return FModalLoop != nullptr; }
    TModalResult ModalResult() const { return FModalResult; }
    // On a modal form, anything but mrNone starts its closing.
    void SetModalResult(TModalResult Value);

    QString Caption() const;
    void SetCaption(const QString& Value);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value);
    // A tool window of the application's main form (a device's measuring, status, trend, markers or
    // oscilloscope window, a viewer): shown while a main form exists it becomes that form's own window, so it
    // stays above it and goes with it; and it is kept whole on the screen's work area when it shows and when
    // it grows.
    bool OwnedByMainForm() const { return FOwnedByMainForm; }
    void SetOwnedByMainForm(bool Value) { FOwnedByMainForm = Value; }

    // Enter clicks the default button, Escape the cancel button.
    QAbstractButton* DefaultButton() const;
    void SetDefaultButton(QAbstractButton* Button);
    QAbstractButton* CancelButton() const;
    void SetCancelButton(QAbstractButton* Button);
    // A click on the button sets the form's modal result (mrNone takes the binding away).
    void SetButtonModalResult(QAbstractButton* Button, TModalResult Result);

    // A key that the focused control left alone: Enter and Escape go to the default and cancel buttons.
    // True when the key was used.
    virtual bool DialogKey(int Key, TShiftState Shift);
    // The user switched the language (QEvent::LanguageChange): the form sets its texts again, open as it
    // is. Default: nothing; a form whose texts are all built when it is shown needs none.
    virtual void Retranslate() {}

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // QDialog's own entry points lead to the form's: exec is ShowModal, accept sets mrOk, reject closes,
    // done sets the given result (Rejected closes).
    int exec() override;
    void done(int Result) override;
    void setVisible(bool Visible) override;
    void accept() override;
    void reject() override;

protected:
    // The window system asks the form to close (its close button, Alt+F4, QWidget::close). Default: Close.
    // A form that must not be closed that way overrides it.
    virtual void WMClose();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    // The key handlers of the form itself (and of its controls with KeyPreview); they fire the events.
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyUp(int& Key, TShiftState Shift);
    virtual void KeyPress(QChar& Key);

    // A window that is not modal opens as wide as its title needs too (a title that names what it shows whole).
    void SetOpensWideForTitle(bool Value) { FOpensWideForTitle = Value; }

    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TScriptedDialogs;
    class TKeyPreviewFilter;

    void CloseModal();
    void ApplyPosition();
    // A modal window at least as wide as its title needs in a window manager's title bar beside the bar's
    // buttons, so that the title stands whole ("VMT értékpár szerkesztése" in a pair's small dialog).
    void FitWidthToTitle();
    // Once the event loop turns (the frame's size is known then): the window moved, and cut as far as needed,
    // into the work area.
    void KeepOnScreenSoon();
    // The preview of one delivery of a key event; true when the key was consumed.
    bool PreviewKey(QWidget* Receiver, QKeyEvent* Event);
    // Runs the key events; true when the key was consumed.
    bool HandleKey(QObject* Receiver, QKeyEvent* Event);

    TModalResult FModalResult = mrNone;
    QEventLoop* FModalLoop = nullptr;
    bool FModalQuitRequested = false;
    int FModalSession = 0;
    bool FForceModalEnd = false;
    bool FReleaseAfterModal = false;
    bool* FDestroyedFlag = nullptr;
    bool FKeyPreview = false;
    TKeyPreviewFilter* FKeyPreviewFilter = nullptr;
    TPosition FPosition = poDesigned;
    bool FPositioned = false;
    bool FOpensWideForTitle = false;
    bool FOwnedByMainForm = false;
    bool FKeepOnScreenPending = false;
    QPointer<QAbstractButton> FDefaultButton;
    QPointer<QAbstractButton> FCancelButton;
    // The delivery the preview saw last: Qt hands an ignored key on to the parents as the same event.
    const QKeyEvent* FPreviewEvent = nullptr;
    QPointer<QWidget> FPreviewReceiver;
    bool FFormHopPreviewed = false;
    bool FReplacingKey = false;
};

class TForm : public TCustomForm
{
    Q_OBJECT

public:
    using TCustomForm::TCustomForm;
};

// An embeddable piece of a window with its own components: a widget placed in a parent, owned by a
// component (usually its form).
class TFrame : public TControlEx<QWidget>
{
    Q_OBJECT

public:
    explicit TFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TFrame() override;
};

// The nearest form among the widget and its parents, or null.
TCustomForm* GetParentForm(const QWidget* Control);
// Gives a key to the control's form as a dialog key (Enter, Escape); true when the form used it.
bool SendDialogKey(QWidget* Control, int Key, TShiftState Shift = 0);

// The window the program runs around; closing it ends the program; it centres poMainFormCenter forms and
// owns the tool windows (TCustomForm::OwnedByMainForm). Setting another one (or none) hands the tool windows
// of the former back to the desktop, hidden (the former is going).
QWidget* ApplicationMainForm();
void SetApplicationMainForm(QWidget* Form);

// Outer rectangle of a window in screen coordinates, frame included (a child widget: its geometry).
QRect OuterRect(const QWidget* Window);
// Moves a window so that its outer rectangle starts at the point; the size stays.
void MoveOuterTo(QWidget* Window, const QPoint& TopLeft);
// Gives a window its native window before it is placed, so that the window system takes every placement as the
// place of the window's client area. A window placed before it has one is placed by its frame, which the window
// manager forgets while the window is hidden: placed again and shown, the window would come up where it was placed
// and move by its frame a moment later, under the pointer of a user about to click it. For a window placed anew
// each time it shows (a progress over the window at work, whose Cancel the user clicks as it comes up).
void PlaceByClientArea(QWidget* Window);
// Sizes a window so that its outer rectangle has the size; the client area takes the rest. The frame of a
// window is known once it has been shown; before that the size goes to the client area.
void SetOuterSize(QWidget* Window, const QSize& Size);

// The width a window needs so that the window manager can show its whole title beside its buttons.
int WindowTitleWidth(const QWidget* Window);
int WindowTitleWidth(const QString& Title);

// Handles the events that are waiting, without blocking.
void ProcessMessages();
