#include "platform/ui/OwnerPlacement.h"

void PlaceAgainstOwnerForm(QWidget* Window, TComponent* AOwnerForm, TFormPozType Poz)
{
    if (!Window)
        return;
    const QRect own = OuterRect(Window);
    QRect owner = own;
    if (auto* form = dynamic_cast<TCustomForm*>(AOwnerForm)) {
        owner = OuterRect(form);
        QPoint topLeft = form->isWindow() || !form->parentWidget() ? owner.topLeft()
                                                                   : form->parentWidget()->mapToGlobal(owner.topLeft());
        if (!Window->isWindow() && Window->parentWidget())
            topLeft = Window->parentWidget()->mapFromGlobal(topLeft);
        owner.moveTopLeft(topLeft);
    }
    const int w = own.width();
    const int h = own.height();
    const int dx = (owner.width() - w) / 2;
    const int dy = (owner.height() - h) / 2;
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
