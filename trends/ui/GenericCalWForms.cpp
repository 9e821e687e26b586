/*
 * Runs the life of a calibration dialog: a show raises its events and the descendant's hook, then
 * posts a message that brings the after-show event from the message queue, and destruction runs
 * the closing hook before the closed events.
 */
#include "trends/ui/GenericCalWForms.h"

#include "platform/ui/Messages.h"

TGenericCalWForm::TGenericCalWForm(TComponent* AOwner, TParameterHolder* aParameterHolder)
    : TForm(AOwner), FParameterHolder(aParameterHolder)
{
    SetPosition(poMainFormCenter);
}

TGenericCalWForm::~TGenericCalWForm() = default;

void TGenericCalWForm::BeforeDestruction()
{
    // Cleared first, so CalWindowClosing and the closed handlers get null from ParameterHolder().
    FParameterHolder = nullptr;
    CalWindowClosing();
    if (OnCalWindowClosed)
        OnCalWindowClosed(this);
    if (IDevCalWindow::OnClosed)
        IDevCalWindow::OnClosed(this);
    TForm::BeforeDestruction();
}

void TGenericCalWForm::FreeWindow()
{
    Free(this);
}

Integer TGenericCalWForm::ShowDeviceCalWindow(Byte dev_index)
{
    // Stored before ShowModal, because the show hooks run inside that call and may read
    // DevIndex().
    FDevIndex = dev_index;
    return ShowModal();
}

void TGenericCalWForm::DoShow()
{
    TForm::DoShow();
    if (OnCalWindowShow)
        OnCalWindowShow(this);
    if (IDevCalWindow::OnShow)
        IDevCalWindow::OnShow(this);
    CalWindowShowing();
    PostMessage(this, WM_CALWIN_AFTERSHOW, 0, 0);
}

void TGenericCalWForm::AfterShow()
{
    if (OnCalWindowAfterShow)
        OnCalWindowAfterShow(this);
}

void TGenericCalWForm::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_CALWIN_AFTERSHOW)
        AfterShow();
    else
        TForm::WndProc(Message);
}
