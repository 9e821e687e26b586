#include "platform/ui/Forms.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

const char* const ModalResultProperty = "taroxModalResult";

QPointer<QWidget>& MainFormPointer()
{
    static QPointer<QWidget> mainForm;
    return mainForm;
}

QRect CenteredIn(const QRect& Outer, const QRect& Area)
{
    // Integer division truncates toward zero, as the placements of the windows expect.
    return QRect(
        QPoint(Area.left() + (Area.width() - Outer.width()) / 2, Area.top() + (Area.height() - Outer.height()) / 2),
        Outer.size());
}

} // namespace

// Sees the keys of the form's controls before they do.
class TCustomForm::TKeyPreviewFilter : public QObject
{
public:
    explicit TKeyPreviewFilter(TCustomForm* Form) : FForm(Form) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type type = Event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (!widget || (widget != FForm && !FForm->isAncestorOf(widget)))
            return false;
        return FForm->PreviewKey(widget, static_cast<QKeyEvent*>(Event));
    }

private:
    TCustomForm* FForm;
};

// ---------------------------------------------------------------------------------------------------------
TCustomForm::TCustomForm(TComponent* AOwner, QWidget* Parent) : TControlEx<QDialog>(AOwner, Parent)
{
    if (Parent)
        setWindowFlags(Qt::Widget);
}

TCustomForm::~TCustomForm()
{
    if (FDestroyedFlag)
        *FDestroyedFlag = true;
    if (FModalLoop)
        FModalLoop->quit();
    delete FKeyPreviewFilter;
    if (MainFormPointer() == this)
        SetApplicationMainForm(nullptr);
}

void TCustomForm::BeforeDestruction()
{
    if (FModalLoop)
        FModalLoop->quit();
    TControlEx<QDialog>::BeforeDestruction();
}

int TCustomForm::ShowModal()
{
    return DialogService().ShowModal(this);
}

int TCustomForm::ExecModal()
{
    if (Modal())
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    bool destroyed = false;
    FDestroyedFlag = &destroyed;
    if (isVisible())
        hide();
    FModalResult = mrNone;
    FForceModalEnd = false;
    FReleaseAfterModal = false;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    FModalLoop = &loop;
    ++FModalSession;
    show();
    if (destroyed)
        return mrCancel;
    raise();
    activateWindow();

    for (;;) {
        if (FModalResult == mrNone && !isVisible()) {
            // Hidden while it was being shown, or by a handler that then took the result back: nobody can
            // answer a window that cannot be seen, and its loop would hold the program for good.
            FForceModalEnd = true;
            FModalResult = mrCancel;
        }
        if (FModalResult == mrNone) {
            FModalQuitRequested = false;
            loop.exec(QEventLoop::DialogExec);
            if (destroyed)
                return mrCancel;
            if (FModalResult == mrNone) {
                if (FModalQuitRequested)
                    continue; // a handler took the result back
                // The loop was ended from outside: the program ends.
                FModalResult = mrCancel;
                break;
            }
        }
        if (IsApplicationTerminating()) {
            FModalResult = mrCancel;
            break;
        }
        CloseModal();
        if (destroyed)
            return mrCancel;
        if (FModalResult != mrNone)
            break;
    }

    FModalLoop = nullptr;
    FDestroyedFlag = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    const TModalResult result = FModalResult;
    if (FReleaseAfterModal) {
        FReleaseAfterModal = false;
        Release();
    }
    return result;
}

void TCustomForm::CloseModal()
{
    if (FForceModalEnd) {
        FForceModalEnd = false;
        return;
    }
    bool destroyed = false;
    bool* outerFlag = FDestroyedFlag;
    FDestroyedFlag = &destroyed;
    TCloseAction action = caNone;
    if (CloseQuery()) {
        if (destroyed) {
            if (outerFlag)
                *outerFlag = true;
            return;
        }
        action = caHide;
        DoClose(action);
    }
    if (destroyed) {
        if (outerFlag)
            *outerFlag = true;
        return;
    }
    FDestroyedFlag = outerFlag;
    if (action == caNone)
        FModalResult = mrNone;
    else if (action == caFree)
        FReleaseAfterModal = true;
}

void TCustomForm::Show()
{
    show();
    raise();
    if (isWindow())
        activateWindow();
}

void TCustomForm::Hide()
{
    if (Modal()) {
        SetModalResult(mrCancel);
        return;
    }
    hide();
}

void TCustomForm::Close()
{
    if (Modal()) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone)
        return;
    if (ApplicationMainForm() == this) {
        TerminateApplication();
        return;
    }
    switch (action) {
    case caHide: hide(); break;
    case caFree: Release(); break;
    case caMinimize: showMinimized(); break;
    default: break;
    }
}

void TCustomForm::Release()
{
    QMetaObject::invokeMethod(
        this, [this] { Free(this); }, Qt::QueuedConnection);
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::SetModalResult(TModalResult Value)
{
    FModalResult = Value;
    if (FModalLoop && Value != mrNone) {
        FModalQuitRequested = true;
        FModalLoop->quit();
    }
}

QString TCustomForm::Caption() const
{
    return windowTitle();
}

void TCustomForm::SetCaption(const QString& Value)
{
    setWindowTitle(Value);
}

void TCustomForm::SetKeyPreview(bool Value)
{
    if (Value == FKeyPreview)
        return;
    FKeyPreview = Value;
    if (Value) {
        FKeyPreviewFilter = new TKeyPreviewFilter(this);
        qApp->installEventFilter(FKeyPreviewFilter);
    } else {
        delete FKeyPreviewFilter;
        FKeyPreviewFilter = nullptr;
        FFormHopPreviewed = false;
    }
}

void TCustomForm::SetPosition(TPosition Value)
{
    FPosition = Value;
}

QAbstractButton* TCustomForm::DefaultButton() const
{
    return FDefaultButton;
}

void TCustomForm::SetDefaultButton(QAbstractButton* Button)
{
    FDefaultButton = Button;
}

QAbstractButton* TCustomForm::CancelButton() const
{
    return FCancelButton;
}

void TCustomForm::SetCancelButton(QAbstractButton* Button)
{
    FCancelButton = Button;
}

void TCustomForm::SetButtonModalResult(QAbstractButton* Button, TModalResult Result)
{
    if (!Button)
        return;
    if (!Button->property(ModalResultProperty).isValid()) {
        QPointer<QAbstractButton> button(Button);
        connect(Button, &QAbstractButton::clicked, this, [this, button] {
            if (!button)
                return;
            const TModalResult result = button->property(ModalResultProperty).toInt();
            if (result != mrNone)
                SetModalResult(result);
        });
    }
    Button->setProperty(ModalResultProperty, Result);
}

bool TCustomForm::DialogKey(int Key, TShiftState Shift)
{
    QAbstractButton* button = nullptr;
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && (Shift & (ssCtrl | ssAlt)) == 0)
        button = FDefaultButton;
    else if (Key == Qt::Key_Escape && Shift == 0)
        button = FCancelButton;
    if (!button || !button->isVisibleTo(this) || !button->isEnabled())
        return false;
    button->click();
    return true;
}

int TCustomForm::exec()
{
    return ShowModal();
}

void TCustomForm::done(int Result)
{
    if (Result == QDialog::Rejected)
        Close();
    else
        SetModalResult(Result);
}

void TCustomForm::accept()
{
    SetModalResult(mrOk);
}

void TCustomForm::reject()
{
    Close();
}

void TCustomForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    if (OnClose)
        OnClose(this, Action);
}

void TCustomForm::KeyDown(int& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TCustomForm::KeyUp(int& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TCustomForm::KeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

bool TCustomForm::PreviewKey(QWidget* Receiver, QKeyEvent* Event)
{
    const bool handedOn = Event == FPreviewEvent && FPreviewReceiver && FPreviewReceiver->parentWidget() == Receiver;
    FPreviewEvent = Event;
    FPreviewReceiver = Receiver;
    if (Receiver == this)
        FFormHopPreviewed = true;
    if (handedOn || FReplacingKey)
        return false;
    const bool consumed = HandleKey(Receiver, Event);
    if (consumed && Receiver == this)
        FFormHopPreviewed = false;
    return consumed;
}

bool TCustomForm::HandleKey(QObject* Receiver, QKeyEvent* Event)
{
    const TShiftState shift = ShiftStateFromQt(Event->modifiers());
    int key = Event->key();
    if (Event->type() == QEvent::KeyRelease) {
        KeyUp(key, shift);
        if (key == 0) {
            Event->accept();
            return true;
        }
        return false;
    }
    KeyDown(key, shift);
    if (key == 0) {
        Event->accept();
        return true;
    }
    const QString text = Event->text();
    if (text.isEmpty())
        return false;
    const QChar original = text.at(0);
    QChar ch = original;
    KeyPress(ch);
    if (ch.isNull()) {
        Event->accept();
        return true;
    }
    if (ch != original) {
        // The handler changed the character: the control gets the new one in place of the old.
        QKeyEvent replaced(QEvent::KeyPress, Event->key(), Event->modifiers(), QString(ch), Event->isAutoRepeat());
        replaced.setTimestamp(Event->timestamp());
        FReplacingKey = true;
        QCoreApplication::sendEvent(Receiver, &replaced);
        FReplacingKey = false;
        Event->accept();
        return true;
    }
    return false;
}

namespace {

// A tool window of the main window stands over every window of the program's group rather than over the main window
// alone: on an X display it is marked transient for the group (the root window, as the conventions allow), not for
// the main window. The window manager keeps it over the main window all the same, and minimises it alone: one
// marked transient for the main window was minimised with the main window and all its other tool windows.
void MarkTransientForTheGroup(QWidget* Window)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !Window->windowHandle())
        return;
    const xcb_window_t window = xcb_window_t(Window->winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return;
    const xcb_window_t root = geometry->root;
    free(geometry);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &root);
    xcb_flush(connection);
}

// Minimises its tool window with the main window whose events it watches: a tool window transient for the group is
// not minimised with the main window by the window manager.
class TMinimisedWithMainForm : public QObject
{
public:
    TMinimisedWithMainForm(QWidget* Tool, QWidget* Main) : QObject(Tool), FTool(Tool), FMain(Main)
    {
        setObjectName(QStringLiteral("MinimisedWithMainForm"));
        Main->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FMain && Event->type() == QEvent::WindowStateChange && FMain->isMinimized()
            && FTool->isVisible() && !FTool->isMinimized() && FTool->parentWidget() == FMain)
            FTool->showMinimized();
        return false;
    }

public:
    bool Watches(const QWidget* Main) const { return FMain == Main; }

private:
    QWidget* FTool;
    QPointer<QWidget> FMain;
};

} // namespace

void TCustomForm::setVisible(bool Visible)
{
    if (Visible && FOwnedByMainForm && isWindow() && !parentWidget()) {
        QWidget* main = ApplicationMainForm();
        if (main && main != this && main->window() == main && !ControlDestroying()) {
            // A parent makes a window hide: this happens before it shows. Its place and size stay.
            const QRect geometry = this->geometry();
            const bool moved = testAttribute(Qt::WA_Moved);
            setParent(main, windowFlags() | Qt::Window);
            setGeometry(geometry);
            setAttribute(Qt::WA_Moved, moved);
        }
    }
    TControlEx<QDialog>::setVisible(Visible);
    if (Visible && FOwnedByMainForm && isWindow() && isVisible() && windowModality() == Qt::NonModal
        && parentWidget() && parentWidget() == ApplicationMainForm()) {
        MarkTransientForTheGroup(this);
        auto* follower = findChild<TMinimisedWithMainForm*>(QStringLiteral("MinimisedWithMainForm"),
                                                            Qt::FindDirectChildrenOnly);
        if (follower && follower->parent() == this && !follower->Watches(parentWidget()))
            delete std::exchange(follower, nullptr);
        if (!follower)
            new TMinimisedWithMainForm(this, parentWidget());
    }
    // A handler of the show that hid the window (a lost port reported from inside it, say) ran before Qt mapped
    // the native window: the window would stay up, unpainted, and as a modal one it would take every click of
    // the program while nothing of it can be answered. It goes with the widget; the next show makes a new one.
    if (Visible && !isVisible() && isWindow() && windowHandle() && windowHandle()->isVisible())
        destroy();
}

void TCustomForm::KeepOnScreenSoon()
{
    if (FKeepOnScreenPending)
        return;
    FKeepOnScreenPending = true;
    QTimer::singleShot(0, this, [this] {
        FKeepOnScreenPending = false;
        if (isWindow() && isVisible())
            TFormPlacementStorage::KeepOnScreen(this);
    });
}

void TCustomForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (FOwnedByMainForm && isWindow())
        KeepOnScreenSoon();
    if (Event->spontaneous())
        return;
    if (isWindow()) {
        // The owner's window stays under the form; a modal form that no window owns (a device's window, owned by
        // its driver) stays above the main form, which a message box's closing may bring to the front.
        QWidget* ownerWindow = nullptr;
        if (auto* ownerWidget = dynamic_cast<QWidget*>(Owner()))
            ownerWindow = ownerWidget->window();
        else if (windowModality() != Qt::NonModal && ApplicationMainForm() && windowHandle()
                 && !windowHandle()->transientParent())
            ownerWindow = ApplicationMainForm()->window();
        if (ownerWindow && ownerWindow != this && windowHandle() && ownerWindow->windowHandle())
            windowHandle()->setTransientParent(ownerWindow->windowHandle());
        FitWidthToTitle();
        if (!FPositioned) {
            FPositioned = true;
            ApplyPosition();
        }
    }
    DoShow();
}

void TCustomForm::FitWidthToTitle()
{
    const bool modal = windowModality() != Qt::NonModal;
    if (!isWindow() || (!modal && !FOpensWideForTitle) || windowTitle().isEmpty()
        || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // Window managers draw titles in a bold face, beside the window's picture and its buttons.
    constexpr int TitleBarButtons = 110;
    QFont font = QApplication::font();
    font.setBold(true);
    // The frame's own width, once the window manager has told it.
    const int frame = std::clamp(frameGeometry().width() - width(), 0, 40);
    const int need = QFontMetrics(font).horizontalAdvance(windowTitle()) + TitleBarButtons - frame;
    if (!modal) {
        // A window the user works beside others opens wide enough, and may be made narrower.
        if (need > width())
            resize(std::min(need, maximumWidth()), height());
        return;
    }
    if (need > minimumWidth() && need <= maximumWidth())
        setMinimumWidth(need);
}

void TCustomForm::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    if (Event->spontaneous())
        return;
    if (Modal()) {
        // Hidden from outside while modal: the form ends as cancelled, without further questions.
        FForceModalEnd = true;
        SetModalResult(mrCancel);
    }
    DoHide();
}

void TCustomForm::closeEvent(QCloseEvent* Event)
{
    // The form decides itself; Qt never closes it behind its back.
    Event->ignore();
    WMClose();
}

void TCustomForm::WMClose()
{
    Close();
}

void TCustomForm::keyPressEvent(QKeyEvent* Event)
{
    // Keys the preview has seen already, and keys handed on by a control, run the key events once.
    const bool previewed = std::exchange(FFormHopPreviewed, false);
    if (!previewed && HandleKey(this, Event))
        return;
    if (DialogKey(Event->key(), ShiftStateFromQt(Event->modifiers()))) {
        Event->accept();
        return;
    }
    // Not QDialog's handling: Escape does not reject, Enter does not look for a default button of Qt's.
    QWidget::keyPressEvent(Event);
}

void TCustomForm::keyReleaseEvent(QKeyEvent* Event)
{
    const bool previewed = std::exchange(FFormHopPreviewed, false);
    if (!previewed && HandleKey(this, Event))
        return;
    QWidget::keyReleaseEvent(Event);
}

void TCustomForm::changeEvent(QEvent* Event)
{
    TControlEx<QDialog>::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        Retranslate();
        // A title that changes with the window's state leaves its width alone (its buttons stay under the
        // pointer); one in another language may widen it.
        if (isVisible())
            FitWidthToTitle();
    }
    if (Event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            if (OnActivate)
                OnActivate(this);
        } else if (OnDeactivate) {
            OnDeactivate(this);
        }
    }
}

void TCustomForm::resizeEvent(QResizeEvent* Event)
{
    TControlEx<QDialog>::resizeEvent(Event);
    // A tool window that grows (a box of it switched on) stays whole on the screen.
    const QSize before = Event->oldSize();
    if (FOwnedByMainForm && isWindow() && isVisible() && before.isValid()
        && (Event->size().width() > before.width() || Event->size().height() > before.height()))
        KeepOnScreenSoon();
    if (OnResize)
        OnResize(this);
}

void TCustomForm::ApplyPosition()
{
    const QRect outer = OuterRect(this);
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->availableGeometry() : QRect();
    QRect area;
    switch (FPosition) {
    case poScreenCenter: area = screenArea; break;
    case poDesktopCenter:
        area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : screenArea;
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        QWidget* reference = nullptr;
        if (FPosition == poOwnerFormCenter)
            if (auto* ownerWidget = dynamic_cast<QWidget*>(Owner()))
                reference = ownerWidget->window();
        if (!reference)
            reference = ApplicationMainForm();
        area = reference && reference != this ? OuterRect(reference) : screenArea;
        break;
    }
    default: {
        // Where it stands: not where QDialog would put it. A window that nobody placed has no place of its
        // own, though (it would stand in the screen's corner, over the main window's menu): one that belongs
        // to a window opens over it, centred and whole on the screen.
        QWidget* owner = nullptr;
        if (auto* ownerWidget = dynamic_cast<QWidget*>(Owner()))
            owner = ownerWidget->window();
        if (!owner && FOwnedByMainForm)
            owner = ApplicationMainForm();
        const bool placed = testAttribute(Qt::WA_Moved);
        setAttribute(Qt::WA_Moved);
        if (placed || !owner || owner == this || !owner->isVisible())
            return;
        MoveOuterTo(this, CenteredIn(outer, OuterRect(owner)).topLeft());
        KeepOnScreenSoon();
        return;
    }
    }
    if (area.isValid())
        MoveOuterTo(this, CenteredIn(outer, area).topLeft());
}

// ---------------------------------------------------------------------------------------------------------
TFrame::TFrame(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent) {}

TFrame::~TFrame() = default;

// ---------------------------------------------------------------------------------------------------------
TCustomForm* GetParentForm(const QWidget* Control)
{
    for (const QWidget* w = Control; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<const TCustomForm*>(w))
            return const_cast<TCustomForm*>(form);
    return nullptr;
}

bool SendDialogKey(QWidget* Control, int Key, TShiftState Shift)
{
    TCustomForm* form = GetParentForm(Control);
    return form && form->DialogKey(Key, Shift);
}

QWidget* ApplicationMainForm()
{
    return MainFormPointer();
}

void SetApplicationMainForm(QWidget* Form)
{
    QWidget* former = MainFormPointer();
    if (former && former != Form) {
        // Its tool windows must not go with it: they belong to their owners.
        for (QWidget* child : former->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            auto* form = dynamic_cast<TCustomForm*>(child);
            if (!form || !form->OwnedByMainForm() || !form->isWindow())
                continue;
            const QRect geometry = form->geometry();
            form->setParent(nullptr, form->windowFlags());
            form->setGeometry(geometry);
        }
    }
    MainFormPointer() = Form;
}

QRect OuterRect(const QWidget* Window)
{
    if (!Window)
        return QRect();
    return Window->isWindow() ? Window->frameGeometry() : Window->geometry();
}

void MoveOuterTo(QWidget* Window, const QPoint& TopLeft)
{
    if (Window)
        Window->move(TopLeft);
}

void PlaceByClientArea(QWidget* Window)
{
    if (Window && Window->isWindow() && !Window->testAttribute(Qt::WA_WState_Created))
        Window->winId();
}

void SetOuterSize(QWidget* Window, const QSize& Size)
{
    if (!Window)
        return;
    QSize frame(0, 0);
    if (Window->isWindow())
        frame = Window->frameGeometry().size() - Window->geometry().size();
    Window->resize(Size - frame);
}

int WindowTitleWidth(const QString& Title)
{
    // Title bars mostly set their text in bold; beside it stand the icon and the window manager's buttons.
    constexpr int TitleBarReserve = 120;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(Title) + TitleBarReserve;
}

int WindowTitleWidth(const QWidget* Window)
{
    return Window ? WindowTitleWidth(Window->windowTitle()) : 0;
}

void ProcessMessages()
{
    QCoreApplication::processEvents();
}
