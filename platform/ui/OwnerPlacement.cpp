/*
 * Computes where a window goes relative to its owner form, and shows non-modal forms above an open
 * modal window. Placement brings both outer rectangles into one coordinate system before it picks
 * the target corner. Showing in front works on the native windows: it shows the form, ties it to
 * the modal window, centres it on a first showing, then raises it; the tie is undone when the
 * modal window is destroyed.
 */
#include "platform/ui/OwnerPlacement.h"

#include "platform/ui/FormPlacement.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

void PlaceAgainstOwnerForm(QWidget* Window, TComponent* AOwnerForm, TFormPozType Poz)
{
    if (!Window)
        return;
    const QRect own = OuterRect(Window);
    // Without an owner form the window is its own owner: fp_Center then leaves it where it is,
    // while fp_Top moves it up by its own height.
    QRect owner = own;
    if (auto* form = dynamic_cast<TCustomForm*>(AOwnerForm)) {
        owner = OuterRect(form);
        // An embedded form's rectangle is relative to its parent, so it goes to screen coordinates
        // first, and then into those of the window's parent if the window is embedded too.
        QPoint topLeft = form->isWindow() || !form->parentWidget() ? owner.topLeft()
                                                                   : form->parentWidget()->mapToGlobal(owner.topLeft());
        if (!Window->isWindow() && Window->parentWidget())
            topLeft = Window->parentWidget()->mapFromGlobal(topLeft);
        owner.moveTopLeft(topLeft);
    }
    const int w = own.width();
    const int h = own.height();
    // An owner 800 wide and a window 300 wide give dx = 250; a window 1000 wide gives -100 and
    // overhangs equally on both sides.
    const int dx = (owner.width() - w) / 2;
    const int dy = (owner.height() - h) / 2;
    // Left plus width, because QRect::right() is one pixel less.
    const int ownerRight = owner.left() + owner.width();
    const int ownerBottom = owner.top() + owner.height();
    QPoint target;
    switch (Poz) {
    case fp_Top: target = QPoint(owner.left() + dx, owner.top() - h); break;
    case fp_TopTop: target = QPoint(owner.left() + dx, owner.top()); break;
    case fp_Bottom: target = QPoint(owner.left() + dx, ownerBottom); break;
    case fp_BottomBottom: target = QPoint(owner.left() + dx, ownerBottom - h); break;
    case fp_Left: target = QPoint(owner.left() - w, owner.top() + dy); break;
    case fp_LeftLeft: target = QPoint(owner.left(), owner.top() + dy); break;
    case fp_Right: target = QPoint(ownerRight, owner.top() + dy); break;
    case fp_RightRight: target = QPoint(ownerRight - w, owner.top() + dy); break;
    case fp_Center:
    default: target = QPoint(owner.left() + dx, owner.top() + dy); break;
    }
    MoveOuterTo(Window, target);
}

void ShowInFront(TCustomForm* Form)
{
    if (!Form)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // No foreign modal window stands in the way here: there is none, it is the form itself or lies
    // inside it, or the form is modal.
    if (!modal || modal == Form || Form->Modal() || Form->isAncestorOf(modal)) {
        Form->Show();
        return;
    }
    modal = modal->window();
    // Must be read before Show, which changes both states. A form that was shown and hidden
    // earlier keeps its position.
    const bool firstShow = !Form->isVisible() && !Form->testAttribute(Qt::WA_WState_ExplicitShowHide);
    Form->Show();
    // The native window handles may not exist until the form has been shown.
    QWindow* own = Form->windowHandle();
    QWindow* over = modal->windowHandle();
    if (!own || !over)
        return;
    own->setTransientParent(over);
    if (firstShow) {
        const QRect outer = OuterRect(Form);
        const QRect area = OuterRect(modal);
        MoveOuterTo(Form, QPoint(area.left() + (area.width() - outer.width()) / 2,
                                 area.top() + (area.height() - outer.height()) / 2));
        TFormPlacementStorage::KeepOnScreen(Form);
    }
    Form->raise();
    Form->activateWindow();
    // When the modal window goes, the form stands over its own owner's window again.
    const QPointer<TCustomForm> form(Form);
    // Form is the connection's context, so the connection ends if the form is destroyed first.
    QObject::connect(modal, &QObject::destroyed, Form, [form] {
        if (!form || !form->windowHandle())
            return;
        QWidget* owner = dynamic_cast<QWidget*>(form->Owner());
        QWidget* ownerWindow = owner ? owner->window() : ApplicationMainForm();
        // A form that is its own owner window gets no transient parent, as a window cannot stand
        // over itself.
        form->windowHandle()->setTransientParent(ownerWindow && ownerWindow != form ? ownerWindow->windowHandle()
                                                                                    : nullptr);
    });
}
