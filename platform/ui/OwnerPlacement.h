// Placing a window against its owner form: above, below, left or right of it, inside it at one of its edges,
// or centred over it.
#pragma once

#include "platform/ui/Forms.h"

// The plain names lie outside the owner (above, below, left, right), the doubled ones inside at that edge,
// each centred along that edge; fp_Center centres the window both ways.
enum TFormPozType {
    fp_Top,
    fp_TopTop,
    fp_Bottom,
    fp_BottomBottom,
    fp_Left,
    fp_LeftLeft,
    fp_Right,
    fp_RightRight,
    fp_Center
};

// Moves the window against the outer rectangle of the owner form (against its own when the owner is not a
// form); the size stays. Both rectangles are taken in the coordinates the window is placed in.
void PlaceAgainstOwnerForm(QWidget* Window, TComponent* AOwnerForm, TFormPozType Poz);

// Shows a form that is not modal in front of the window the user works in. While a modal window is open (a
// programming window, a dialog) a form shown as usual would stand behind it and take no input: the form then
// belongs to the modal window for as long as that lives (it stands over it, and the modal window does not
// block it), opening centred over it when it opens for the first time. Otherwise it is shown as Show does.
void ShowInFront(TCustomForm* Form);
