// The base of a device's own calibration window: a modal dialog centred on the main window, working on the
// device parameter list it is given (not owned). The descendants fill in what happens on show and on close.
#pragma once

#include "drivers/DevGeneric.h"
#include "platform/ui/Forms.h"

class TParameterHolder;

// Posted by the window to itself when it has been shown, to run the work that needs it on screen.
inline constexpr Cardinal WM_CALWIN_AFTERSHOW = 1589;

class TGenericCalWForm : public TForm, public IDevCalWindow
{
    Q_OBJECT

public:
    // AOwner: the device's driver.
    TGenericCalWForm(TComponent* AOwner, TParameterHolder* aParameterHolder);
    ~TGenericCalWForm() override;

    void BeforeDestruction() override;

    // ---- the window's hooks, in this order
    // Raises OnCalWindowAfterShow; runs on the message the window posts itself when shown.
    virtual void AfterShow();
    // Every show, after OnCalWindowShow.
    virtual void CalWindowShowing() = 0;
    // When the window is destroyed, before OnCalWindowClosed.
    virtual void CalWindowClosing() = 0;

    TParameterHolder* ParameterHolder() const { return FParameterHolder; }
    // The device's short address of the running modal show.
    Byte DevIndex() const { return FDevIndex; }

    // ---- IDevCalWindow
    Integer ShowDeviceCalWindow(Byte dev_index) override;
    bool IsModal() const override { return Modal(); }
    void SetModalResult(Integer Value) override { TCustomForm::SetModalResult(Value); }
    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsShowing() const override { return isVisible(); }
    void FreeWindow() override;

    void WndProc(TMessage& Message) override;

    TNotifyEvent OnCalWindowShow;
    TNotifyEvent OnCalWindowClosed;
    TNotifyEvent OnCalWindowAfterShow;

protected:
    void DoShow() override;

private:
    TParameterHolder* FParameterHolder = nullptr;
    Byte FDevIndex = 0;
};
